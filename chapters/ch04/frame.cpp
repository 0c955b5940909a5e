#include "chapters/ch04/frame.h"

#include "chapters/ch04/ch04.h"

#include "kit/drawing.h"
#include "kit/kit.h"

ViewPoint PointOfLineAt(const ViewPoint& a, const ViewPoint& c, double x) {
    const double t = (x - a.x) / (a.x - c.x);
    return {x, a.frontY + t * (a.frontY - c.frontY), a.planY + t * (a.planY - c.planY)};
}

ViewPoint FrontalPointOnAB(const ViewPoint& a, const ViewPoint& b, const ViewPoint& c) {
    const double slopeABPlan = (a.planY - b.planY) / (a.x - b.x);
    const double slopeABFront = (a.frontY - b.frontY) / (a.x - b.x);
    ViewPoint two;
    two.x = a.x + (c.planY - a.planY) / slopeABPlan;
    two.planY = c.planY;
    two.frontY = a.frontY + (two.x - a.x) * slopeABFront;
    return two;
}

void WipeLink(const ViewPoint& p, const ViewPoint& onAC) {
    Select(ThinPen(White));
    DrawLine(p.x, p.frontY, p.x, p.planY);
    Select(PlaneQuadPen);
    DrawLine(p.x, p.frontY, onAC.x, onAC.frontY);
    DrawLine(p.x, p.planY, onAC.x, onAC.planY);
    ProjectionAxis(Sx(400));
}

void WipeLink(const Drawing& plan, const Drawing& front, int p, int onAC, double axisY) {
    Select(ThinPen(White));
    TwoViewLink(front, plan, p);
    Select(PlaneQuadPen);
    front.Line(p, onAC);
    plan.Line(p, onAC);
    front.ProjectionAxis(axisY, 400);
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
