// The shared layout of chapter 15: pages of fragments, the device copy of
// the scene's points.
#include "chapters/ch15/frame.h"

#include <cmath>
#include <cstring>
#include <vector>

bool PrintShiftedPage(const PageDescription& page) {
    if (TextHidden) return false;
    TextShiftX = Trunc(page.flowShift.Pixels());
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
    const Pt crossing = IntersectLines(tx[4], ty[4], (ty[5] - ty[4]) / (tx[5] - tx[4]), tx[8], ty[8], a.depth.y / a.depth.x);
    set(10, crossing.x, crossing.y);
    set(11, tx[10], ty[10] - a.eye);
    set(12, tx[4], ty[4] - a.eye);
    set(13, tx[5], ty[5] - a.eye);
}

std::vector<POINT> DeviceCorners(int first, int n) {
    std::vector<POINT> corners;
    for (int i = first; i < first + n; ++i) corners.push_back(PixelPoint(DevicePt(i)));
    return corners;
}

void MeetLevel(int into, int i, double k, double y) {
    const Pt meet = IntersectLines(0, y, 0, tx[i], ty[i], k);
    tx[into] = meet.x;
    ty[into] = meet.y;
}

void PlaneName(Pt p, double dx, double dy, const char* index, double idx, double idy) {
    Labels(25, 1, 0, {LabelNear(p, dx, dy, "P")});
    Labels(14, 0, 0, {LabelNear(p, idx, idy, index)});
}

void PictureAndObjectPlaneNames(double dx1, double dy1, double idx1, double idy1) {
    PlaneName(DevicePt(7), -30, 0, "0", -12, 2);
    PlaneName(DevicePt(2), dx1, dy1, "1", idx1, idy1);
}

void PageRule(double x1, double y1, double x2, double y2) {
    Select(ThinPen(4));
    DrawLine(Sx(x1), Sy(y1), Sx(x2), Sy(y2));
}

void BaseLineAndHorizon() {
    Select(ThickPen(0));
    Line(DevicePt(0), DevicePt(1));
    Line(DevicePt(2), DevicePt(3));
}
