#include "chapters/ch04/frame.h"

#include "chapters/ch04/ch04.h"

#include "kit/drawing.h"
#include "kit/kit.h"

ViewPoint PointOfLineAt(const ViewPoint& a, const ViewPoint& c, double x) {
    const double t = (x - a.x) / (a.x - c.x);
    return {x, a.f + t * (a.f - c.f), a.h + t * (a.h - c.h)};
}

ViewPoint FrontalPointOnAB(const ViewPoint& a, const ViewPoint& b, const ViewPoint& c) {
    const double kABh = (a.h - b.h) / (a.x - b.x);
    const double kABf = (a.f - b.f) / (a.x - b.x);
    ViewPoint two;
    two.x = a.x + (c.h - a.h) / kABh;
    two.h = c.h;
    two.f = a.f + (two.x - a.x) * kABf;
    return two;
}

void WipeLink(const ViewPoint& p, const ViewPoint& onAC) {
    Select(ThinPen(White));
    DrawLine(p.x, p.f, p.x, p.h);
    Select(PlaneQuadPen);
    DrawLine(p.x, p.f, onAC.x, onAC.f);
    DrawLine(p.x, p.h, onAC.x, onAC.h);
    ProjectionAxis(Sx(400));
}

RightAngleCorners CornersOfSlopeVectors(Pt v, SideOnSlope uSide, SideOnSlope wSide, double side, double dotDx,
                                        double dotDy) {
    const double ku = uSide.slope, kw = wSide.slope;
    const int su = uSide.sense, sw = wSide.sense;
    const Pt step = SlopeVector(ku, Sy(side));
    const Pt u = {su * step.x, su * step.y};
    const Pt step2 = SlopeVector(kw, Sy(side));
    return CornersOfVectors(v, u, {sw * step2.x, sw * step2.y}, dotDx, dotDy);
}
