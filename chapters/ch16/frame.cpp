/*
 * Draws and computes what the chapter's scenes share: separators, moved page text, rays with their
 * shadow marks, the given triangle and segment, hatching and perspective shadows. The routines
 * keep no points of their own; callers pass views, and points are named by their entries in the
 * table behind a view. A scene therefore has to set those entries before a drawing routine uses
 * them. Selected pens, brushes and text colour can outlive a call, so the order of calls affects
 * what is drawn next.
 */
#include "chapters/ch16/frame.h"

// ===================================== shadows of points, figures, 16.1-16.5
void PageSeparator(double x, double y0, double y1, double nudge) {
    const Pt corner{0, 0};  // the client's top left corner, design (0, 0)
    // The nudge is applied after the design move and equally to both ends, so the line stays
    // upright.
    DrawLine(ThinPen(DarkBlue), MovedByPixels(MovedBy(corner, x, y0), nudge, 0),
             MovedByPixels(MovedBy(corner, x, y1), nudge, 0));
}

bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const Banded& shift) {
    // Leaves before the font height or colour is touched, so a caller can skip its own additions
    // on false.
    if (TextHidden) return false;
    TextFontHeight = static_cast<short>(page.height.Height());
    PrintPage(page, PageMove::SetLinesBy(dx, dy, shift));
    SelectTextColour(BlackText);
    return true;
}

// ----------------------------- the patch and the segment of 16.2 and 16.3
void RayToShadow(const View& plan, const View& front, int from, int to, int shadow) {
    Select(ThinPen(Red));
    front.Line(from, to);
    plan.Line(from, to);
    LineBetweenViews(ThinPen(DarkGreen), plan, shadow, front, shadow);
    // The white marks come last, so they cover the ends of the ray and the link line.
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {shadow});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {shadow});
}

namespace patch {

// Later points are read back from earlier ones, so the order of the Set calls matters. With Scale
// 1.16, A' is (149.2, 470.8) and A'' has height 204, which is 116 above the axis;
// ShadowOnHorizontal then puts A* at (265.2, 354.8).
void BuildPatchGiven(const View& plan, const View& front, double eLift) {
    const double s = Scale, axis = AxisY;
    const auto x = [&plan](int i) { return plan.Stored(i).x; };
    const auto y = [&plan](int i) { return plan.Stored(i).y; };
    const auto z = [&front](int i) { return front.Stored(i).y; };
    for (const View* v : {&plan, &front}) {
        v->Set(AxisStart, AxisStartX, axis);
        v->Set(AxisEnd, AxisEndX, axis);
    }
    plan.Set(SignTip, x(AxisStart) + 40, axis);
    plan.Set(SignUpper, x(AxisStart) + 10, axis - 30);
    plan.Set(SignLower, x(AxisStart) + 10, axis + 30);
    plan.Set(A, x(AxisStart) + 120 * s, axis + 130 * s);
    plan.Set(B, x(A) + 80 * s, axis + 155 * s);
    plan.Set(C, x(B) + 60 * s, axis + 62 * s);
    front.Set(A, x(A), axis - 100 * s);
    front.Set(B, x(B), axis - 200 * s);
    front.Set(C, x(C), axis - 25 * s);
    plan.Set(D, x(A) - 30 * s, y(A) + 20 * s);
    plan.Set(E, x(D) + 45 * s, y(A) + 50 * s);
    front.Set(D, x(D), z(A) + 5 * s);
    // eLift is in figure units and y grows downward: a lift of 50 puts E'' 58 design units above
    // D''.
    front.Set(E, x(E), z(D) - eLift * s);
}

void DrawPatchGiven(const View& plan, const View& front, bool marks) {
    plan.Line(SignPen, SignTip, SignUpper);
    plan.Line(SignPen, SignTip, SignLower);
    Select(OutlinePen);
    Select(ColorBrush(White));
    // The polygons are filled, so the segment and the marks are drawn after them.
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
    plan.Line(OutlinePen, D, E);
    front.Line(OutlinePen, D, E);
    if (!marks) return;
    for (const View* view : {&plan, &front}) view->Dots(BuildPen, ColorBrush(White), {A, B, C});
    for (const View* view : {&plan, &front}) view->Dots(BuildPen, ColorBrush(White), {D, E});
}

void PatchGivenLabels(const View& plan, const View& front, Pt cp, Pt cpp, double sy) {
    SelectTextColour(BlackText);
    const LabelInView names[] = {
        {&front, {E, -4, -22, "E''"}},      {&front, {D, -13, 6, "D''"}},  {&plan, {D, -14, 4, "D'"}},
        {&plan, {E, -4, 5, "E'"}},          {&plan, {A, -6, 4, "A'"}},     {&plan, {B, -2, 4, "B'"}},
        {&plan, {C, cp.x, cp.y, "C'"}},     {&front, {A, 12, -12, "A''"}}, {&front, {B, -4, -20, "B''"}},
        {&front, {C, cpp.x, cpp.y, "C''"}},
    };
    LabelsInViews(17, Times, Italic, names);
    plan.Labels(18, Times, Italic, {{SignUpper, 2, -19, "s''"}, {SignLower, 2, sy, "s'"}});
    plan.Labels(16, Times, Regular, {{AxisStart, 2, 3, "X"}});
}

}  // namespace patch

// ============================================ illustration 16.14
namespace practice {

void UseRays() {
    Select(RayPen);
    Select(ColorBrush(Red));
}


void LabelsInTwoViews(const View& first, std::span<const TableLabel> inFirst, const View& second,
                      std::span<const TableLabel> inSecond, double h, FontStyle style) {
    first.Labels(h, Times, style, inFirst);
    second.Labels(h, Times, style, inSecond);
}

void Hatch(void (*trace)()) {
    BeginClipPath();
    trace();
    ClipToPath();
    // Selected after the trace, which may have chosen another pen.
    Select(BuildPen);
    // from the window's top edge down to its bottom edge, 300 units to the left
    const View window(DesignUnits);
    // The last line runs from x 990 at the top to 690 at the bottom; an outline reaching right of
    // it is not hatched there.
    for (int i = 0; i < 100; ++i)
        window.Line(WindowPoint{{0, 0}, {10.0 * i, 0}}, WindowPoint{{0, 1}, {10.0 * i - 300, 0}});
    // Without this, later drawing would stay confined to the outline.
    RemoveClip();
}

}  // namespace practice

// ========================================== illustrations 16.21 to 16.23
void SceneLines(const View& d, Pen pen, std::initializer_list<SceneSegment> segments) {
    Select(pen);
    for (const SceneSegment& s : segments) d.Line(s.from, s.to);
}

void ScenePath(const View& d, Pen pen, std::initializer_list<int> points) { d.Path(pen, points); }

void LinkTick(const View& d, int i, int dir) {
    Select(ThinPen(DarkGreen));
    d.Tick(i, 0, 0, 0, 15 * dir);
}

void PointShadow(const View& d, int into, int light, int a, int light1, int a1) {
    // With light (0, 0), light1 (0, 60), a (50, 50) and a1 (50, 70), the slopes are 1 and 0.2, and
    // the shadow falls at (75, 75).
    d.Meet(into, light, d.Slope(light, a), light1, d.Slope(light1, a1));
}
