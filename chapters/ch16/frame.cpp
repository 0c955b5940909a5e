#include "chapters/ch16/frame.h"

// ===================================== shadows of points, figures, 16.1-16.5
void PageSeparator(double x, double y0, double y1, double nudge) {
    const Pt corner{0, 0};  // the client's top left corner, design (0, 0)
    DrawLine(ThinPen(DarkBlue), MovedByPixels(MovedBy(corner, x, y0), nudge, 0),
             MovedByPixels(MovedBy(corner, x, y1), nudge, 0));
}

bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const Banded& shift) {
    if (TextHidden) return false;
    TextFontHeight = static_cast<short>(page.height.Height());
    PrintPage(page, PageMove::SetLinesBy(dx, dy, shift));
    SelectTextColour(BlackText);
    return true;
}

// ----------------------------- the patch and the segment of 16.2 and 16.3
namespace patch {

void BuildPatchGiven(const View& d, double eLift) {
    const double s = 1.16, axis = 320;
    const auto x = [&d](int i) { return d.Stored(i).x; };
    const auto y = [&d](int i) { return d.Stored(i).y; };
    d.Set(AxisStart, 10, axis);
    d.Set(AxisEnd, 500, axis);
    d.Set(SignTip, x(AxisStart) + 40, axis);
    d.Set(SignUpper, x(AxisStart) + 10, axis - 30);
    d.Set(SignLower, x(AxisStart) + 10, axis + 30);
    d.Set(Ah, x(AxisStart) + 120 * s, axis + 130 * s);
    d.Set(Bh, x(Ah) + 80 * s, axis + 155 * s);
    d.Set(Ch, x(Bh) + 60 * s, axis + 62 * s);
    d.Set(Af, x(Ah), axis - 100 * s);
    d.Set(Bf, x(Bh), axis - 200 * s);
    d.Set(Cf, x(Ch), axis - 25 * s);
    d.Set(Dh, x(Ah) - 30 * s, y(Ah) + 20 * s);
    d.Set(Eh, x(Dh) + 45 * s, y(Ah) + 50 * s);
    d.Set(Df, x(Dh), y(Af) + 5 * s);
    d.Set(Ef, x(Eh), y(Df) - eLift * s);
}

void ShadowOnHorizontal(const View& d, int into, int onAxis, int h, int f) {
    const double axis = d.Stored(AxisStart).y, height = axis - d.Stored(f).y;
    d.Set(into, d.Stored(h).x + height, d.Stored(h).y - height);
    d.Set(onAxis, d.Stored(into).x, axis);
}

void ShadowOnFrontal(const View& d, int into, int onAxis, int h, int f) {
    const double axis = d.Stored(AxisStart).y, depth = d.Stored(h).y - axis;
    d.Set(into, d.Stored(h).x + depth, d.Stored(f).y + depth);
    d.Set(onAxis, d.Stored(into).x, axis);
}

void DrawPatchGiven(const View& d, bool marks) {
    Select(ThickPen(Red));
    d.Line(SignTip, SignUpper);
    d.Line(SignTip, SignLower);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({Ah, Bh, Ch});
    d.Polygon({Af, Bf, Cf});
    d.Line(Dh, Eh);
    d.Line(Df, Ef);
    if (marks) d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ah, Bh, Ch, Af, Bf, Cf, Dh, Eh, Df, Ef});
}

void PatchGivenLabels(const View& d, Pt cp, Pt cpp, double sy) {
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic,
             {{Ef, -4, -22, "E''"},
              {Df, -13, 6, "D''"},
              {Dh, -14, 4, "D'"},
              {Eh, -4, 5, "E'"},
              {Ah, -6, 4, "A'"},
              {Bh, -2, 4, "B'"},
              {Ch, cp.x, cp.y, "C'"},
              {Af, 12, -12, "A''"},
              {Bf, -4, -20, "B''"},
              {Cf, cpp.x, cpp.y, "C''"}});
    d.Labels(18, Times, Italic, {{SignUpper, 2, -19, "s''"}, {SignLower, 2, sy, "s'"}});
    d.Labels(16, Times, Regular, {{AxisStart, 2, 3, "X"}});
}

}  // namespace patch

// ============================================ illustration 16.14
namespace practice {

void UseRays() {
    Select(RayPen);
    Select(ColorBrush(Red));
}


void Hatch(void (*trace)()) {
    BeginClipPath();
    trace();
    ClipToPath();
    Select(BuildPen);
    // from the window's top edge down to its bottom edge, 300 units to the left
    const View window(DesignUnits);
    for (int i = 0; i < 100; ++i)
        window.Line(WindowPoint{{0, 0}, {10.0 * i, 0}}, WindowPoint{{0, 1}, {10.0 * i - 300, 0}});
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
    d.Meet(into, light, d.Slope(light, a), light1, d.Slope(light1, a1));
}
