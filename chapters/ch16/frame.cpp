#include "chapters/ch16/frame.h"

// ========================================== illustrations 16.21 to 16.23
namespace {
const Drawing SceneTable(DesignUnits);
}

void CopyScene(int first, int last) {
    for (ScratchI = first; ScratchI <= last; ++ScratchI) {
        QuadPts[ScratchI].x = DevX(tx[ScratchI]);
        QuadPts[ScratchI].y = DevY(ty[ScratchI]);
    }
}

Pt Sp(int i) { return {static_cast<double>(QuadPts[i].x), static_cast<double>(QuadPts[i].y)}; }

Pt Sp(int i, double dx, double dy) {
    const Pt p = Sp(i);
    return {static_cast<double>(Trunc(p.x + Sx(dx))), static_cast<double>(Trunc(p.y + Sy(dy)))};
}

void SceneLines(int pen, std::initializer_list<SceneSegment> segments) {
    SelectSlot(pen);
    for (const SceneSegment& s : segments) Line(Sp(s.from), Sp(s.to));
}

void ScenePath(int pen, std::initializer_list<int> points) {
    POINT p[32];
    int n = 0;
    for (int i : points)
        if (n < 32) p[n++] = QuadPts[i];
    SelectSlot(pen);
    Polyline(ScreenDC, p, n);
}

void ScenePolygon(int pen, int brush, std::initializer_list<int> corners) {
    POINT p[32];
    int n = 0;
    for (int i : corners)
        if (n < 32) p[n++] = QuadPts[i];
    SelectSlot(pen);
    SelectSlot(brush);
    Polygon(ScreenDC, p, n);
}

void SceneMarks(int pen, int brush, std::initializer_list<int> points, double r) {
    SelectSlot(pen);
    if (brush) SelectSlot(brush);
    for (int i : points) DrawCircle(Sp(i).x, Sp(i).y, Sy(r));
}

void SceneLabels(double h, int style, std::initializer_list<TableLabel> labels) {
    LabelFont(h, 0, style);
    for (const TableLabel& l : labels) Label(Sp(l.point).x, Sp(l.point).y, l.dx, l.dy, l.text);
    ReleaseFont();
}

void PointShadow(int into, int light, int a, int light1, int a1) {
    const Drawing& d = SceneTable;
    d.Meet(into, light, d.Slope(light, a), light1, d.Slope(light1, a1));
}

void LinkTick(int i, int dir) {
    SelectSlot(ThinPenSlot(2));
    const Pt p = Sp(i);
    DrawLine(p.x, p.y, p.x, p.y + dir * Sy(15));
}

void SceneEllipseArc(int kind, Pt centre, double rx, double ry, Pt from, Pt to) {
    rx = rx < 0 ? -rx : rx;
    ry = ry < 0 ? -ry : ry;
    const int l = Trunc(centre.x - rx), t = Trunc(centre.y - ry), r = Trunc(centre.x + rx), b = Trunc(centre.y + ry);
    const int x1 = Trunc(from.x), y1 = Trunc(from.y), x2 = Trunc(to.x), y2 = Trunc(to.y);
    if (kind == 1)
        Chord(ScreenDC, l, t, r, b, x1, y1, x2, y2);
    else
        Arc(ScreenDC, l, t, r, b, x1, y1, x2, y2);
}
