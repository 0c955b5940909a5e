// The shared layout of chapter 15: pages of fragments, the apparatus sketch,
// the base line and horizon.
#include "chapters/ch15/frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

bool PrintShiftedPage(const PageDescription& page) {
    if (TextHidden) return false;
    ShiftTextPagesAcross(page.shift);
    return PrintPage(page);
}

void ShiftedPageRule(double x, double bottom) { ShiftedPageRule(View(DesignUnits).ShiftedWithTextPages(), x, bottom); }
void ShiftedPageRule(double x, const Banded& correction, double bottom) {
    ShiftedPageRule(View(DesignUnits).ShiftedWithTextPages(correction), x, bottom);
}
void ShiftedPageRule(const View& page, double x, double bottom) { page.Line(Pt{x, 0}, Pt{x, bottom}); }

void ClearShiftedPage(double x, double right, double bottom) {
    WhiteBoxBetweenViews(View(DesignUnits).ShiftedWithTextPages(), Pt{x, 0}, View(DesignUnits), Pt{right, bottom});
}

void BuildApparatus(const Drawing& d, const Apparatus& a) {
    using namespace ApparatusPoints;
    d.Set(PlaneOrigin, a.origin);
    d.Set(PlaneDepthEnd, d.Stored(PlaneOrigin) + a.depth);
    d.Set(PlaneFarCorner, d.Stored(PlaneDepthEnd) + a.side);
    d.Set(PlaneSideEnd, d.Stored(PlaneFarCorner) - a.depth);
    // the base at the fraction f along the depth edges, weighted as (1 - f) p + f q
    const auto along = [&](int p, int q) { return (1 - a.f) * d.Stored(p) + a.f * d.Stored(q); };
    d.Set(BaseStart, along(PlaneOrigin, PlaneDepthEnd));
    d.Set(BaseEnd, along(PlaneSideEnd, PlaneFarCorner));
    d.Set(PictureTopEnd, d.Stored(BaseEnd) - Pt{0, a.height});
    d.Set(PictureTopStart, d.Stored(PictureTopEnd) - a.side);
    d.Set(S1, d.Stored(PlaneOrigin) + a.stand);
    d.Set(S, d.Stored(S1) - Pt{0, a.eye});
    d.Meet(P1, BaseStart, d.Slope(BaseStart, BaseEnd), S1, a.depth.y / a.depth.x);
    d.Set(P, d.Stored(P1) - Pt{0, a.eye});
    d.Set(HorizonStart, d.Stored(BaseStart) - Pt{0, a.eye});
    d.Set(HorizonEnd, d.Stored(BaseEnd) - Pt{0, a.eye});
}

std::vector<Pt> EntryRun(const Drawing& d, int first, int n) {
    std::vector<Pt> points;
    for (int i = first; i < first + n; ++i) points.push_back(d.Stored(i));
    return points;
}

void MeetLevel(const Drawing& d, int into, int i, double k, double y) { d.Set(into, Meet({0, y}, 0, d.Stored(i), k)); }

void PlaneName(const View& d, Pt p, double dx, double dy, const char* index, double idx, double idy) {
    // The index at its offset, but never into the Π: where the letter's ink
    // reaches past it (its glyph grows faster than the places at a size),
    // just after that ink, as it stands at 800x600.
    d.LabelsClearOfInk(p, {{{dx, dy}, Symbol, Regular, 25, "P"}, {{idx, idy}, Times, Regular, 14, index}}, InkRoom{});
}

void PictureAndObjectPlaneNames(const View& d, double dx1, double dy1, double idx1, double idy1) {
    using namespace ApparatusPoints;
    PlaneName(d, d.Stored(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(d, d.Stored(PlaneFarCorner), dx1, dy1, "1", idx1, idy1);
}

void PageRule(double x1, double y1, double x2, double y2) {
    Drawing(DesignUnits).Line(ThinPen(DarkBlue), Pt{x1, y1}, Pt{x2, y2});
}


void BaseLineAndHorizon(const Drawing& d) {
    using namespace PictureFrame;
    Select(ThickPen(Black));
    d.Line(BaseLeft, BaseRight);
    d.Line(HorizonLeft, HorizonRight);
}

Pt AtLevelOf(const Drawing& d, int i, int j) { return {d.Stored(i).x, d.Stored(j).y}; }
