// Illustration 3.17, questions 2 to 5: what the drawings of the answer
// boxes are made of.
//
// A drawing stands in one answer box; its origin O is the box's left edge
// on the box's middle line, which is the projection axis of the drawing
// (drawn only where a drawing says so).  Positions are design offsets from
// O: BoxPt(x, y) is the design point O + (x, y), drawn through the boxes'
// view, which scales it.  A point of space (x; y''; y') has its frontal
// projection at BoxPt(x, y'') above the axis and its horizontal projection
// at BoxPt(x, y') below it.  Constructed points (crossings, points of
// lines at an x or a y) are computed from the drawn points in design units.
#pragma once

#include <initializer_list>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace positional_quiz {

// The origin of the drawing being drawn, design units: its box's left edge
// and middle line, as the answers' layout places the box.
inline double BoxLeft = 0, BoxMiddleY = 0;
// The boxes' view: their free design points, scaled when drawn.
inline const View box(DesignUnits);

inline void UseBox6(int k) {
    BoxLeft = AnswerLayout().board6.left[k];
    BoxMiddleY = AnswerLayout().board6.midY[k];
}
inline void UseBox4(int k) {
    BoxLeft = AnswerLayout().board4.left[k];
    BoxMiddleY = AnswerLayout().board4.midY[k];
}

inline Pt BoxPt(double x, double y) { return {BoxLeft + x, BoxMiddleY + y}; }
inline Pt BoxOrigin() { return BoxPt(0, 0); }
// A point of space: its frontal (f) and horizontal (h) projections.
struct Sp {
    Pt f, h;
};
inline Sp S3(double x, double yf, double yh) { return {BoxPt(x, yf), BoxPt(x, yh)}; }

// The points are the kit's Pt; slopes and crossings of lines through them
// are the kit's Slope and Meet.
using ::Meet;
// Line a1a2 (through a1) meets line b1b2 (through b1).
inline Pt Meet(Pt a1, Pt a2, Pt b1, Pt b2) { return Meet(a1, Slope(a1, a2), b1, Slope(b1, b2)); }
// The point at design x of the line ab (of the line through p of slope k:
// the kit's PointAtX).
inline Pt OnLineAtX(Pt a, Pt b, double x) { return PointAtX(a, Slope(a, b), x); }
// The point at design y of the line ab (of the line through p of slope k:
// the kit's PointAtY).
inline Pt OnLineAtY(Pt a, Pt b, double y) { return PointAtY(a, Slope(a, b), y); }
// The point of the axis below or above p.
inline Pt AxisFoot(Pt p) { return {p.x, BoxOrigin().y}; }

// The pens and brushes of the drawings' roles.  Traces, lines, edges and
// outlines are ThickPen(Black); axis, linking and construction lines and marks
// ThinPen(Black); point marks are filled with ColorBrush(White), the one filled mark
// with ColorBrush(Black).
constexpr Pen Result = ThickPen(DarkBlue);   // lines of intersection
constexpr Pen Extension = DashedPen(Blue);   // extensions of lines of intersection
constexpr Brush Figure = PaleLavenderBrush;  // brush of plane figures
constexpr Brush Section = ButtonBrush;       // brush of sections and overlaps

// The axis of the drawing from design x1 to x2, in the pen in force or
// after selecting pen.
inline void BoxAxis(double x1, double x2) { box.Line(BoxPt(x1, 0), BoxPt(x2, 0)); }
inline void BoxAxis(Pen pen, double x1, double x2) { box.Line(pen, BoxPt(x1, 0), BoxPt(x2, 0)); }

// A label at a point plus a design offset.
inline FreeLabel BoxLabel(Pt p, double dx, double dy, const char* text) { return {p, dx, dy, text}; }

// A trace name of three pieces, each at its own design offset from the
// point p: the letter ("f" or "h") in italic, the subscript "0" in Times
// upright and the plane's name ("(S)" or "(W)", shown as (Σ) and (Ω)) in
// the Symbol face, its bracket moved right by whole pixels where the
// index's ink would come within a unit of it, so that it follows the index
// at every size.
struct TraceName {
    Pt p;
    const char* letter;
    double lx, ly, zx, zy;
    const char* plane;
    double px, py;
};
constexpr InkRoom PlaneAfterIndexGap{1};
inline void TraceNameLabels(double letterH, double subH, double planeH, std::initializer_list<TraceName> names) {
    for (const TraceName& n : names) {
        box.Labels(letterH, Times, Italic, {BoxLabel(n.p, n.lx, n.ly, n.letter)});
        const FontLabel indexAndPlane[] = {{{n.zx, n.zy}, Times, Regular, subH, "0"},
                                           {{n.px, n.py}, Symbol, Regular, planeH, n.plane}};
        box.LabelsClearOfInk(n.p, indexAndPlane, PlaneAfterIndexGap);
    }
}

// A heading line at a design position of the window, Times 25 of the given
// style, in black.
inline void HeadingText(double x, double y, const char* text, FontStyle style = Regular) {
    SelectTextColour(BlackText);
    box.Labels(25, Times, style, {FreeLabel{{x, y}, 0, 0, text}});
}

}  // namespace positional_quiz
