// What the illustrations of chapter 16, shadows, share.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/text_page.h"

// ===================================== shadows of points, figures, 16.1-16.5
// Palette slots by role: ThinPen k, ThickPen k, ColorBrush k.
constexpr int ThinSlot(int k) { return 181 + k; }
constexpr int ThickSlot(int k) { return 201 + k; }
constexpr int BrushSlot(int k) { return 71 + k; }
// The 3-pixel black pen of the resulting shadow of a segment, the grey of
// a shadow area and the planes' tints.
constexpr int ShadowPen = 162;
constexpr int DashedBlue = 220;
constexpr int PenumbraBrush = 50;
constexpr int UmbraBrush = 51;
constexpr int HorizontalPlaneBrush = 18;
constexpr int FrontalPlaneBrush = 20;

// The running text of the pages: 19 pixels up to ScaleY 1.2, then
// trunc(19 * TextScaleY), and trunc(18 * TextScaleY) above 1.65.
constexpr HeightRule ShadowBody = Banded12Height(19, 19, 19, 18);
// The letters set into the lines are the body's italic; the Π of a plane
// and the ∩ sign the Symbol face of 19 on the line; indices
// Times of 13, ten units lower; degree rings of radius 2.8.
constexpr RunFonts ShadowRunFonts = {19, 0, 13, 13, 10, 2.8, 185};

// A vertical separator of a page: ThinPen 4 (left selected) from design
// (x, y0) down to (x, y1), x moved by `nudge` device pixels.
void PageSeparator(double x, double y0, double y1, double nudge = 0);

// The runs of a page printed a design distance (dx, dy) away from where
// they stand (a page that moves an earlier page's text into its own band),
// in the page's body and fonts, the lines' starts shifted by the rule of
// the page that moves them; false while the text is hidden.
bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const ShiftRule& shift);

// Point marks of radius r design units (times ScaleY) in ThinPen 4, filled
// white: the marks of given and found points.
void OpenMarks(std::initializer_list<Pt> points, double r = 3);
// Red marks (ThinPen 9, ColorBrush 9) of the points a step constructs.
void RedMarks(std::initializer_list<Pt> points, double r = 3);

// Labels in Times italic (the letters of points) and upright (numbers,
// indices) of height h, at device points plus design offsets.
void ItalicLabels(double h, std::initializer_list<OffsetLabel> labels);
void UprightLabels(double h, std::initializer_list<OffsetLabel> labels);

// ----------------------------- the patch and the segment of 16.2 and 16.3
// The given data of both illustrations: the axis X (y 320), the light sign,
// the triangle ABC and the segment DE in two views (scale 1.16), as entries
// of the point table in design units.
enum PatchPoint {
    AxisStart, AxisEnd, SignTip, SignUpper, SignLower, Ah, Bh, Ch, Af, Bf, Cf, Dh, Eh, Df, Ef, PatchGiven,
};
// The given points; E'' lies eLift times the scale above D''.
void BuildPatchGiven(double eLift);
// Where a ray meets the planes: the shadow on П1 of the point with plan h
// and frontal projection f into entry `into`, its frontal projection on the
// axis into `onAxis`; the same on П2 (its plan on the axis).
void ShadowOnHorizontal(int into, int onAxis, int h, int f);
void ShadowOnFrontal(int into, int onAxis, int h, int f);
// The light sign (ThickPen 9), the triangle's two views filled white and
// the segment's (ThickPen 4), then, when `marks`, the marks of the ten
// given points (ThinPen 4, white).
void DrawPatchGiven(bool marks);
// The labels of the given points (italic 17), "s''", "s'" (italic 18) and
// "X" (16): C' at C' + cp, C'' at C'' + cpp, s' at the lower stroke's end
// + (2, sy); the text colour black.
void PatchGivenLabels(Pt cp, Pt cpp, double sy);
