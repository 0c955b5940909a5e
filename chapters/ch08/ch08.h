// Chapter 8, surfaces: the cards of items 1-18, the step functions and text
// pages of illustrations 8.1 to 8.17 and the exercise 8.18.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

#include "platform/win.h"

#include <array>

// ---------------------------------------------------------------- cards
void Card8_1();
void Card8_2();
void Card8_16();
void Card8_3();
void Card8_4();
void Card8_5();
void Card8_6();
void Card8_7();
void Card8_8();
void Card8_9();
void Card8_10();
void Card8_11();
void Card8_12();
void Card8_13();
void Card8_14();
void Card8_15();
void Card8_17();
void Card8_18();

// ------------------------------------------------------- step functions
void Illustration8_1();
void Illustration8_2();
void Illustration8_3();
void Illustration8_4();
void Illustration8_5();
void Illustration8_6();
void Illustration8_7();
void Illustration8_8();
void Illustration8_9();
void Illustration8_10();
void Illustration8_11();
void Illustration8_12();
void Illustration8_13();
void Illustration8_14();
void Illustration8_15();
void Illustration8_16();
void Illustration8_17();
void Illustration8_18();

// 8.2's answer, the half-meridian m'' in the frontal view, design units,
// from the top edge over the neck and the belly to the base: the neck's arc
// sampled at this many steps less one, 4'' and the mirror image of the arc,
// three points between, the belly's arc at this many steps, 1'' and the
// mirror image of that arc.
constexpr int MeridianSamplesOnAnArc = 40;
constexpr std::size_t FrontalHalfMeridianCount = 2 * MeridianSamplesOnAnArc + 3 + 2 * MeridianSamplesOnAnArc + 1;
extern const std::array<Pt, FrontalHalfMeridianCount> FrontalHalfMeridian;

// 8.13's base circle in the front or the plan, sampled on the device: the
// ellipse of 201 points (one whole turn) its steps draw from the minor axes
// they find, the frontal one with its contour generators to points 185 and
// 115, the horizontal one to points 10 and 90.
std::vector<SampledPoint> ConeBaseOutline(Projection seen);

// ------------------------------------------------------ the torus of 8.1, 8.5
// The torus both draw, design units: the top-view centre (centreX,
// centreY), the equator's y in the front view, the distance R of the
// generator's centre from the axis and the generator's radius r.  8.1 and
// 8.5 each give their own; the routines below draw the one they are given.
struct TorusFigure {
    double centreX, centreY, equatorY, R, r;
};

// The generator in the meridian plane at angle phi: its inner and outer
// points in the top view, the x of its centre and the signed horizontal
// semi-axis of its front view.
struct TorusGenerator {
    Pt inner, outer;
    double centreX, semiAxis;
};
TorusGenerator PlaceTorusGenerator(const TorusFigure& torus, double phi);
// The parallels cut by the horizontal planes at the front-view heights
// upperY and lowerY (mirror images about the equator): both front-view
// segments and the two top-view circles, in the current pen.  Returns their
// inner and outer radii.
struct TorusParallelRadii {
    double inner, outer;
};
TorusParallelRadii DrawTorusParallel(const TorusFigure& torus, double upperY, double lowerY);
// The surface lines of the torus in the current pen: twenty meridians (the
// front-view halves of the first two quarters), the front view of the axis,
// the parallels at r/2 and 0.86 r from the equator, the equator and the
// circle of the generator's centre.
void DrawTorusSurfaceLines(const TorusFigure& torus);
// The outline of the torus in the current pen: the outer and inner circles
// of the top view, the visible outer halves of the front view's generator
// circles and the top and bottom lines.
void DrawTorusOutline(const TorusFigure& torus);

// ------------------------------------------------------------ pen roles
// The centre lines and axes of the drawings.
constexpr Pen CentrePen = DashDotPen(Black);

// ------------------------------------------------------------ text pages
// The body heights of the chapter's pages (design units, times the text
// scale; the second above the scale 1.65).
constexpr Banded LargeBody8 = HeightAbove165(22, 21.5);
constexpr Banded LargeBody8Tall21 = HeightAbove165(22, 21);
constexpr Banded Body8Tall21 = HeightAbove165(21.5, 21);
// 21.5 up to the scale 1.15, 22 above, 20.5 above 1.65.
constexpr Banded SteppedBody8 = Height15Scaled(21.5, 22, 22, 22, 20.5);

void Text8_1Page1();
void Text8_1Page2();
void Text8_1Page3();
void Text8_1Page4();
void Text8_1Page5();
void Text8_1Page6();
void Text8_1Page7();
void Text8_1Page8();
void Text8_2Page1();
void Text8_2Page2();
void Text8_2Page3();
void Text8_3Page1();
void Text8_3Page2();
void Text8_3Page3();
void Text8_4Page1();
void Text8_4Page2();
void Text8_5Page1();
void Text8_6Page1();
void Text8_6Page2();
void Text8_6Page3();
void Text8_7Page1();
void Text8_7Page2();
void Text8_8Page1();
void Text8_8Page2();
void Text8_9Page1();
void Text8_10Page1();
void Text8_11Page1();
void Text8_11Page2();
void Text8_11Page3();
void Text8_11Page4();
void Text8_11Page5();
void Text8_11Page6();
void Text8_12Page1();
void Text8_12Page2();
void Text8_13Page1();
void Text8_13Page2();
void Text8_13Page3();
void Text8_13Page4();
void Text8_13Page5();
void Text8_13Page6();
void Text8_13Page7();
void Text8_14Page1();
void Text8_14Page2();
void Text8_15Page1();
void Text8_15Page2();
void Text8_16Page1();
void Text8_16Page2();
void Text8_17Page1();
void Text8_17Page2();

// --------------------------------------------- figures of the chapter
// A centre cross: strokes of half-length half design units across and down
// through a design point of a drawing, in the current pen.
void CentreCross(const View& view, Pt centre, double half);
// A leader in ThinPen(Black) of a drawing: from p to the elbow p + (ex, ey)
// and along the shelf to p + (sx, ey), in the drawing's units.
void LeaderToShelf(const View& view, Pt p, double ex, double ey, double sx);
