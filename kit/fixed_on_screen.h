// Marks fixed on the screen: marks whose size or offset the drawing gives in
// steps of the screen, the same at every size of the window, not scaled with
// it (the dot and sides of a sign, the radius of an angle's mark, the head of
// an arrow, a dot or a link set a step beside the line it would sit on, a
// clip strip a few steps about a line), and the design length such a step
// spans.  Their lengths and offsets are ScreenLength and ScreenOffset, given
// as the design size (800 by 600) shows them.  Each word takes the view it
// draws through (kit/space.h) first and says by its name or by its
// argument's type that it keeps to the screen; every word of the view itself
// scales what it is given:
//
//   const View plan(DesignUnits);
//   void AngleMark() {
//       MovedOnScreen(plan, {1, 0}).Dot(Pt{400, 300});      // a step to the right
//       ArcFixedOnScreen(plan, {400, 300}, ScreenLength{25}, 0, 1, SecondToSecond);
//   }
//
// A chapter that draws such marks includes this header beside kit/space.h,
// so that its includes say it draws in steps of the screen.
#pragma once

#include <initializer_list>

#include "kit/space.h"

// A length fixed on the screen: `length` as the design size shows it, kept
// so at every size of the window.
struct ScreenLength {
    double length;
};
// An offset fixed on the screen, (dx, dy) as the design size shows it, kept
// so at every size of the window as ScreenLength keeps a length.
struct ScreenOffset {
    double dx, dy;
};
// A free point moved by an offset fixed on the screen (ClipToPolygonMovedOnScreen).
struct PointMovedOnScreen {
    Pt at;
    ScreenOffset move;
};

// The view with its points moved by an offset fixed on the screen (every
// word of the moved view places its entries and free points moved so): a
// dot or a link set a step beside the line it would sit on, a line that ends
// a step short of its point or inside an outline, a leader, a label, a sign
// or a centre line that keeps its place or its length on the screen.
View MovedOnScreen(const View& view, ScreenOffset move);
// Half a step of the screen across or down: a view moved so rounds each
// point's column or row to the nearest one, where the view itself takes the
// column or row that holds the point.
constexpr ScreenOffset ToNearestColumn{0.5, 0}, ToNearestRow{0, 0.5};
// The design length across that a length fixed on the screen spans in the
// view at this size of the window: a design length that keeps so many steps
// of the screen at every size, as a curve's radius kept a step less than an
// outline's, so that the curve stays inside the outline it touches.
double DesignLengthOf(const View& view, ScreenLength length);
// The design offset, across and down, that an offset fixed on the screen
// spans in the view at this size of the window: a line drawn on past its
// point by so many steps of the screen along its own slope.
Pt DesignOffsetOf(const View& view, ScreenOffset offset);
// The design length down that a length fixed on the screen spans in the
// view at this size of the window, as DesignLengthOf measures one across.
double DesignHeightOf(const View& view, ScreenLength length);
// The design y of the window's bottom edge in the view at this size of the
// window: where a line run down to the foot of the window ends.
double WindowBottomOf(const View& view);

// The arc of a circle between two slopes (as View::Arc), its radius fixed on
// the screen: the angle mark of a figure, the same size at every scale.
void ArcFixedOnScreen(const View& view, Pt centre, ScreenLength r, double k1, double k2, ArcEnds ends);
// The right-angle sign (as View::RightAngleSign) through its design corners,
// its dot's radius fixed on the screen; or along the vectors of two sides
// (SignOfSlopeVectors), its sides' length `side` and its dot's radius both
// fixed on the screen.
void RightAngleSignFixedOnScreen(const View& view, const RightAngleCorners& corners, ScreenLength dotR,
                                 Pen pen = ThinPen(Black), Brush brush = ColorBrush(Black));
void RightAngleSignFixedOnScreen(const View& view, const SignOfSlopeVectors& sign, ScreenLength dotR,
                                 Pen pen = ThinPen(Black), Brush brush = ColorBrush(Black));
// The arrowhead (as View::ArrowHead) at `tip` along the line from `tail` as
// drawn, `length` long on the screen, in the pen and brush in force.
void ArrowHeadFixedOnScreen(const View& view, Pt tail, Pt tip, ScreenLength length, View::ArrowHeadSide side,
                            View::ArrowHeadForm form);
// The clip region narrowed to the closed polygon through free points of the
// view, each moved by an offset fixed on the screen: a strip a few steps
// about a line, a box that takes in its far row and column, redrawn.
void ClipToPolygonMovedOnScreen(const View& view, std::initializer_list<PointMovedOnScreen> corners);
