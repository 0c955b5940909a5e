#include "chapters/ch16/frame.h"

#include <vector>

// ===================================== shadows of points, figures, 16.1-16.5
void PageSeparator(double x, double y0, double y1, double nudge) {
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(x) + nudge, Sy(y0), Sx(x) + nudge, Sy(y1));
}

bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const ShiftRule& shift) {
    std::vector<RunLine> lines(page.flow.items, page.flow.items + page.flow.count);
    for (RunLine& line : lines) {
        line.x += dx;
        line.y += dy;
    }
    TextFontHeight = static_cast<short>(page.height.Pixels());
    return PrintPageRuns(lines.data(), static_cast<int>(lines.size()), PageBodyFont(page), page.flowFonts,
                         shift.Pixels());
}

// ----------------------------- the patch and the segment of 16.2 and 16.3
namespace patch {

namespace {
const Drawing Table(DesignUnits);
}  // namespace

void BuildPatchGiven(double eLift) {
    const double s = 1.16, axis = 320;
    Table.Set(AxisStart, 10, axis);
    Table.Set(AxisEnd, 500, axis);
    Table.Set(SignTip, tx[AxisStart] + 40, axis);
    Table.Set(SignUpper, tx[AxisStart] + 10, axis - 30);
    Table.Set(SignLower, tx[AxisStart] + 10, axis + 30);
    Table.Set(Ah, tx[AxisStart] + 120 * s, axis + 130 * s);
    Table.Set(Bh, tx[Ah] + 80 * s, axis + 155 * s);
    Table.Set(Ch, tx[Bh] + 60 * s, axis + 62 * s);
    Table.Set(Af, tx[Ah], axis - 100 * s);
    Table.Set(Bf, tx[Bh], axis - 200 * s);
    Table.Set(Cf, tx[Ch], axis - 25 * s);
    Table.Set(Dh, tx[Ah] - 30 * s, ty[Ah] + 20 * s);
    Table.Set(Eh, tx[Dh] + 45 * s, ty[Ah] + 50 * s);
    Table.Set(Df, tx[Dh], ty[Af] + 5 * s);
    Table.Set(Ef, tx[Eh], ty[Df] - eLift * s);
}

void ShadowOnHorizontal(int into, int onAxis, int h, int f) {
    const double height = ty[AxisStart] - ty[f];
    Table.Set(into, tx[h] + height, ty[h] - height);
    Table.Set(onAxis, tx[into], ty[AxisStart]);
}

void ShadowOnFrontal(int into, int onAxis, int h, int f) {
    const double depth = ty[h] - ty[AxisStart];
    Table.Set(into, tx[h] + depth, ty[f] + depth);
    Table.Set(onAxis, tx[into], ty[AxisStart]);
}

void DrawPatchGiven(bool marks) {
    Select(ThickPen(Red));
    Line(DevicePt(SignTip), DevicePt(SignUpper));
    Line(DevicePt(SignTip), DevicePt(SignLower));
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(Ah), DevicePt(Bh), DevicePt(Ch)});
    PolygonOf({DevicePt(Af), DevicePt(Bf), DevicePt(Cf)});
    Line(DevicePt(Dh), DevicePt(Eh));
    Line(DevicePt(Df), DevicePt(Ef));
    if (marks)
        Dots(ThinPen(DarkBlue), ColorBrush(White),
             {DevicePt(Ah), DevicePt(Bh), DevicePt(Ch), DevicePt(Af), DevicePt(Bf), DevicePt(Cf), DevicePt(Dh),
              DevicePt(Eh), DevicePt(Df), DevicePt(Ef)});
}

void PatchGivenLabels(Pt cp, Pt cpp, double sy) {
    SelectTextColour(BlackText);
    Labels(17, Italic,
           {LabelNear(DevicePt(Ef), -4, -22, "E''"), LabelNear(DevicePt(Df), -13, 6, "D''"),
            LabelNear(DevicePt(Dh), -14, 4, "D'"), LabelNear(DevicePt(Eh), -4, 5, "E'"),
            LabelNear(DevicePt(Ah), -6, 4, "A'"), LabelNear(DevicePt(Bh), -2, 4, "B'"),
            LabelNear(DevicePt(Ch), cp.x, cp.y, "C'"), LabelNear(DevicePt(Af), 12, -12, "A''"),
            LabelNear(DevicePt(Bf), -4, -20, "B''"), LabelNear(DevicePt(Cf), cpp.x, cpp.y, "C''")});
    Labels(18, Italic, {LabelNear(DevicePt(SignUpper), 2, -19, "s''"), LabelNear(DevicePt(SignLower), 2, sy, "s'")});
    Labels(16, Regular, {LabelNear(DevicePt(AxisStart), 2, 3, "X")});
}

}  // namespace patch

// ============================================ illustration 16.14
namespace practice {

double RadiusR;
TracedRay LastRay;

void UseRays() {
    Select(RayPen);
    Select(ColorBrush(Red));
}


void Hatch(void (*trace)()) {
    BeginClipPath();
    trace();
    ClipToPath();
    Select(BuildPen);
    for (int i = 0; i < 100; ++i) DrawLine(Sx(10.0 * i), 0, Sx(10.0 * i - 300), ScreenHeight);
    RemoveClip();
}

void TraceClosed(std::initializer_list<Pt> corners) {
    bool first = true;
    for (const Pt& p : corners) {
        if (first) PathFrom(p);
        else PathTo(p);
        first = false;
    }
}

}  // namespace practice

// ========================================== illustrations 16.21 to 16.23
namespace {
const Drawing SceneTable(DesignUnits);
}

void SceneLines(Pen pen, std::initializer_list<SceneSegment> segments) {
    Select(pen);
    for (const SceneSegment& s : segments) Line(DevicePt(s.from), DevicePt(s.to));
}

void ScenePath(Pen pen, std::initializer_list<int> points) {
    POINT p[32];
    int n = 0;
    for (int i : points)
        if (n < 32) p[n++] = PixelPoint(DevicePt(i));
    Select(pen);
    DrawPolyline(p, n);
}

void PointShadow(int into, int light, int a, int light1, int a1) {
    const Drawing& d = SceneTable;
    d.Meet(into, light, d.Slope(light, a), light1, d.Slope(light1, a1));
}

void LinkTick(int i, int dir) {
    Select(ThinPen(DarkGreen));
    const Pt p = DevicePt(i);
    DrawLine(p.x, p.y, p.x, p.y + dir * Sy(15));
}

// ============================== the older words of 16.11 and 16.22
void SceneLabels(double h, FontStyle style, std::initializer_list<TableLabel> labels) {
    LabelFont(h, Times, style);
    for (const TableLabel& l : labels) Label(DevicePt(l.point).x, DevicePt(l.point).y, l.dx, l.dy, l.text);
    ReleaseFont();
}

void ScenePolygon(Pen pen, Brush brush, std::initializer_list<int> corners) {
    POINT p[32];
    int n = 0;
    for (int i : corners)
        if (n < 32) p[n++] = PixelPoint(DevicePt(i));
    Select(pen);
    Select(brush);
    DrawPolygon(p, n);
}

void SceneMarks(Pen pen, Brush brush, std::initializer_list<int> points, double r) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    for (int i : points) DrawCircle(DevicePt(i).x, DevicePt(i).y, Sy(r));
}
