// The shared layout of chapter 15: pages of fragments, the device copy of
// the scene's points.
#include "chapters/ch15/frame.h"

#include <cmath>
#include <cstring>
#include <vector>

bool PrintShiftedPage(const PageDescription& page) {
    if (TextHidden) return false;
    TextShiftX = Trunc(page.flowShift.Pixels());
    WorkD1 = page.height.Pixels();
    return PrintPage(page);
}

// ------------------------------------------------------ band values
double BandValues::Pixels() const {
    switch (ScaleBand12()) {
    case 2: return b2InPixels ? b2 : b2 * Sx();
    case 3: return b3 * Sx();
    case 4: return b4 * Sx();
    // Band 1's pixels correct the lines of the 800x600 client and of those
    // up to ScaleY 1.2; on a smaller client the lines are set in the fitted
    // heights and start at their design x, where the longest of them end
    // just inside the right margin.
    default: return Sx() < 1 ? 0 : b1;
    }
}

// ------------------------------------------------------ the device copy
void ToDevice15(int first, int last) {
    for (ScratchI = static_cast<short>(first); ScratchI <= last; ++ScratchI) {
        const POINT p = {DevX(tx[ScratchI]), DevY(ty[ScratchI])};
        if (ScratchI < 100)
            QuadPts[ScratchI] = p;
        else
            QuadPts2[ScratchI - 100] = p;
    }
}

Pt Slots::P(int i) const {
    const POINT p = i < 100 ? QuadPts[i] : QuadPts2[i - 100];
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

Pt Slots::Off(int i, double dx, double dy) const {
    const Pt p = P(i);
    return {p.x + Sx(dx), p.y + Sy(dy)};
}

void Slots::Line(int i, int j) const { ::Line(P(i), P(j)); }
void Slots::Line(Pen pen, int i, int j) const { ::Line(pen, P(i), P(j)); }

void Slots::Path(Pen pen, std::initializer_list<int> points) const {
    Select(pen);
    int k = 0;
    Pt last = {0, 0};
    for (int i : points) {
        const Pt p = P(i);
        if (k == 1)
            DrawLine(last.x, last.y, p.x, p.y);
        else if (k > 1)
            LineTo(ScreenDC, Trunc(p.x), Trunc(p.y));
        last = p;
        ++k;
    }
}

namespace {

// The polygon of up to 16 device corners in the pen and brush in force.
template <class Corners, class ToPoint>
void PolygonOf(const Corners& corners, ToPoint toPoint) {
    POINT pts[16];
    int n = 0;
    for (const auto& c : corners) {
        if (n == 16) break;
        const Pt p = toPoint(c);
        pts[n++] = {Trunc(p.x), Trunc(p.y)};
    }
    Polygon(ScreenDC, pts, n);
}

}  // namespace

void Slots::Polygon(std::initializer_list<int> corners) const {
    PolygonOf(corners, [this](int i) { return P(i); });
}

void Polygon15(std::initializer_list<Pt> corners) {
    PolygonOf(corners, [](const Pt& p) { return p; });
}

void Slots::Dots(Pen pen, Brush brush, std::initializer_list<int> points, double r) const {
    Select(pen);
    if (brush) Select(brush);
    Dots(points, r);
}

void Slots::Dots(std::initializer_list<int> points, double r) const {
    for (int i : points) ::Dot(P(i), r);
}

void Slots::Labels(double h, int face, int style, std::initializer_list<TableLabel> labels) const {
    LabelFont(h, face, style);
    for (const TableLabel& l : labels) {
        const Pt p = P(l.point);
        Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void RedDots(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(ThinPen(9), ColorBrush(9), points, r); }
void BlueDots(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(ThinPen(4), ColorBrush(4), points, r); }
void Rings(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(ThinPen(4), ColorBrush(14), points, r); }

void BuildApparatus(const Apparatus& a) {
    const auto set = [](int i, double x, double y) {
        tx[i] = x;
        ty[i] = y;
    };
    set(0, a.origin.x, a.origin.y);
    set(1, tx[0] + a.depth.x, ty[0] + a.depth.y);
    set(2, tx[1] + a.side.x, ty[1] + a.side.y);
    set(3, tx[2] - a.depth.x, ty[2] - a.depth.y);
    set(4, (1 - a.f) * tx[0] + a.f * tx[1], (1 - a.f) * ty[0] + a.f * ty[1]);
    set(5, (1 - a.f) * tx[3] + a.f * tx[2], (1 - a.f) * ty[3] + a.f * ty[2]);
    set(6, tx[5], ty[5] - a.height);
    set(7, tx[6] - a.side.x, ty[6] - a.side.y);
    set(8, tx[0] + a.stand.x, ty[0] + a.stand.y);
    set(9, tx[8], ty[8] - a.eye);
    IntersectLines(tx[4], ty[4], (ty[5] - ty[4]) / (tx[5] - tx[4]), tx[8], ty[8], a.depth.y / a.depth.x);
    set(10, LineIsectX, LineIsectY);
    set(11, tx[10], ty[10] - a.eye);
    set(12, tx[4], ty[4] - a.eye);
    set(13, tx[5], ty[5] - a.eye);
}

double YOnLine(int i, int j, double x) { return ty[i] + (ty[j] - ty[i]) / (tx[j] - tx[i]) * (x - tx[i]); }

void OnLineAtX(int into, int i, int j, double x) {
    const double y = YOnLine(i, j, x);
    tx[into] = x;
    ty[into] = y;
}

void MeetLevel(int into, int i, double k, double y) {
    IntersectLines(0, y, 0, tx[i], ty[i], k);
    tx[into] = LineIsectX;
    ty[into] = LineIsectY;
}

void Letters(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 3, labels); }
void Upright(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 0, labels); }

void PlaneName(Pt p, double dx, double dy, const char* index, double idx, double idy) {
    Labels(25, 1, 0, {L(p, dx, dy, "P")});
    Labels(14, 0, 0, {L(p, idx, idy, index)});
}

// ------------------------------------- erasing boxes (15.27, 15.28)
void WhiteBox(int x1, int y1, int x2, int y2) {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Rectangle(ScreenDC, x1, y1, x2, y2);
}

// ------------------------- arcs, planes and labels of items 32 and 33
void ArcAbout(Pt centre, double r, Pt from, Pt to) {
    Arc(ScreenDC, Trunc(centre.x - Sx(r)), Trunc(centre.y - Sy(r)), Trunc(centre.x + Sx(r)),
        Trunc(centre.y + Sy(r)), Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void PlaneFill(Brush brush, std::initializer_list<Pt> corners) {
    Select(ThinPen(14));
    Select(brush);
    Polygon15(corners);
}

void LabelWithIndex(Pt p, double dx, double dy, const char* text, double h, int face, int style, double ix,
                    double iy, const char* index, double ih) {
    Labels(h, face, style, {L(p, dx, dy, text)});
    const PageFont font = {Trunc(h * Sy()), face, style}, indexFont = {Trunc(ih * Sy()), 0, 0};
    const double right = TextInk(font, Trunc(p.x + Sx(dx)), text).right;
    double x = Trunc(p.x + Sx(ix));
    const double lead = TextInk(indexFont, 0, index).left;
    if (x + lead < right + Sx(1)) x = Trunc(right + Sx(1) - lead + 0.999);
    Labels(ih, 0, 0, {{x, p.y, 0, iy, index}});
}
