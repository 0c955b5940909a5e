// Illustration 7.1: curves and their projections.  A space curve in a
// spatial picture of the two projection planes, with a point running along
// it (animated); a curve on the two-view drawing, its point and sense of
// travel, and the chord test for a plane curve; a plane curve with the
// tangent as the limit of a secant (animated), the circle through three
// points and the circle of curvature.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The drawing is kept in design units and drawn through its view; the
// curves are polylines through their design points.
const View d(DesignUnits);

// The polyline through `count` points of a curve from `first` on.
void CurvePath(const Pt* curve, int first, int count) { d.Path(curve + first, count); }

// ---------------------------------------------------------- scene 1
// The spatial picture: the origin O and the axes' lengths (x to the left, z
// up, y down to the right at the slope z / x); m' is the ellipse of 401
// points about its centre in the horizontal plane, the frontal projection
// m'' an ellipse about its own centre.
constexpr Pt O = {250, 250};
constexpr double AxisXLength = 220, AxisZLength = 220;
constexpr double SlopeAxisY = AxisZLength / AxisXLength;
constexpr Pt SpatialMPlanCentre = {O.x - 0.4 * AxisXLength, O.y - 0.15 * AxisZLength};
constexpr double SpatialMPlanA = 160, SpatialMPlanB = 110, SpatialMFrontSemiAxisX = 110, SpatialMFrontSemiAxisY = 160;
// m' is sampled in 2 * 200 + 1 points from B'; A' is its 80th point after
// B', the end of the arc AB the space curve runs over.
constexpr int PlanCurveHalfCount = 200, AOnPlanCurve = 80;
// m'''s centre lies between the feet of B and A, weighted 0.35 and 0.65
// (0.65 of the way from B's foot to A's), 0.1 of the z axis above O.
constexpr double FrontCentreShareOfB = 0.35, FrontCentreShareOfA = 0.65, FrontCentreRise = 0.1;

// The upper point of the frontal ellipse about `centre` above x.
Pt FrontAbove(Pt centre, double x) {
    return {x, centre.y - (SpatialMFrontSemiAxisY / SpatialMFrontSemiAxisX) *
                              HalfChordAt(SpatialMFrontSemiAxisX, x - centre.x)};
}
// Where the line through p parallel to the y axis meets the x axis.
double FootX(Pt p) { return Meet(p, SlopeAxisY, O, 0).x; }

// The spatial picture's construction: m', B' and A' on it, their feet on
// the x axis, m'''s centre, B'' and A'' above the feet, and the space
// curve's point over each point of m' from B' to A' (as high above m' as
// its front on m'' stands above the x axis).
struct SpatialFigure {
    std::array<Pt, 2 * PlanCurveHalfCount + 1> planCurve;
    std::array<Pt, AOnPlanCurve> spaceCurve, frontCurve;
    Pt frontCentre, bPlan, aPlan, bFront, aFront;
    double bFootX, aFootX;
};
SpatialFigure BuildSpatialFigure() {
    SpatialFigure s;
    EllipsePoints(SpatialMPlanCentre.x, SpatialMPlanCentre.y, SpatialMPlanA, SpatialMPlanB, 1, PlanCurveHalfCount,
                  s.planCurve.data());
    s.bPlan = s.planCurve[0];
    s.aPlan = s.planCurve[AOnPlanCurve];
    s.bFootX = FootX(s.bPlan);
    s.aFootX = FootX(s.aPlan);
    s.frontCentre = {FrontCentreShareOfB * s.bFootX + FrontCentreShareOfA * s.aFootX,
                     O.y - FrontCentreRise * AxisZLength};
    s.bFront = FrontAbove(s.frontCentre, s.bFootX);
    s.aFront = FrontAbove(s.frontCentre, s.aFootX);
    for (int p = 1; p < AOnPlanCurve; ++p) {
        const Pt pp = s.planCurve[p];
        const Pt mpp = FrontAbove(s.frontCentre, FootX(pp));
        s.frontCurve[p] = mpp;
        s.spaceCurve[p] = {pp.x, pp.y - (O.y - mpp.y)};
    }
    return s;
}
const SpatialFigure Spatial = BuildSpatialFigure();

void SpatialAxes() {
    Select(ThinPen(Black));
    d.Line(O, O - Pt{AxisXLength, 0});
    d.Line(O, O - Pt{0, AxisZLength});
    d.Line(O, O + 0.45 * Pt{AxisXLength, AxisZLength});
}
void Projections() {
    Select(ThickPen(DarkBlue));
    CurvePath(Spatial.planCurve.data(), 0, AOnPlanCurve + 1);
    d.Arc(Spatial.frontCentre, SpatialMFrontSemiAxisX, SpatialMFrontSemiAxisY,
          Slope(Spatial.frontCentre, Spatial.bFront), Slope(Spatial.frontCentre, Spatial.aFront), FirstToFirst);
}
void ProjectionLinks() {
    Select(ThinPen(DarkGreen));
    d.Line(Spatial.bPlan, {Spatial.bFootX, O.y});
    d.Line(Spatial.aPlan, {Spatial.aFootX, O.y});
    d.Line(Spatial.aFront, {Spatial.aFootX, O.y});
    d.Line(Spatial.bFront, {Spatial.bFootX, O.y});
}
void FourMarkers() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Spatial.bFront, Spatial.aFront, Spatial.bPlan, Spatial.aPlan});
}
void LabelSpatialBFront() { d.Labels(19, Times, Italic, {{{Spatial.bFootX, Spatial.bFront.y}, 2, -22, "B''"}}); }

// ---------------------------------------------------------- scene 2
// The two views of a curve: the ellipses' centres and semi-axes, the
// centres of the arcs of the arrows of travel.
constexpr Pt FrontCentre = {150, 220}, PlanCentre = {150, 400};
constexpr double SemiAxisX = 100, FrontSemiAxisY = 50, PlanSemiAxisY = 70;
constexpr Pt ArrowFrontCentre = {140, 210}, ArrowPlanCentre = {140, 390}, ReversedArrowPlanCentre = {140, 410};
// The projection axis's height and the drawing side's right edge.
constexpr double ViewsAxisY = 300, DrawingSideRight = 350;
// The arrows' heads are this long.
constexpr double ArrowLength = 12;
// The curve's points in space, (x, z) on the frontal and (x, y) on the
// horizontal view: A, the tail and head of the arrow of travel, the same
// three of the curve whose plan runs the other way (their plans on the
// other half of m'), the points 1 to 4 of the two chords and the point P
// where the chords meet.
namespace CurveInViews {
enum : int { A, ArrowTail, ArrowHead, ReversedA, ReversedTail, ReversedHead, SingleCount };
constexpr PointFamily ChordPoint{SingleCount, 4};
enum : int { ChordsMeet = ChordPoint.End(), PointCount };
PointTable<PointCount> P;
}  // namespace CurveInViews
const View plan(DesignUnits, CurveInViews::P, Projection::Plan), front(DesignUnits, CurveInViews::P, Projection::Front);

Pt OnEllipse(Pt centre, double a, double b, double t) {
    return {centre.x + a * std::cos(Radians(t)), centre.y + b * std::sin(Radians(t))};
}
// The point of the horizontal ellipse about centre above or below x.
Pt OnPlanEllipse(Pt centre, double x, bool lower) {
    const double h = PlanSemiAxisY * ClampedRoot(1 - ((x - centre.x) / SemiAxisX) * ((x - centre.x) / SemiAxisX));
    return {x, lower ? centre.y + h : centre.y - h};
}

void TwoViews() {
    d.Line(ThinPen(Black), Pt{0, ViewsAxisY}, Pt{DrawingSideRight, ViewsAxisY});
    Select(ThickPen(DarkBlue));
    d.Ellipse(FrontCentre, SemiAxisX, FrontSemiAxisY);
    d.Ellipse(PlanCentre, SemiAxisX, PlanSemiAxisY);
}
void CurveProjectionLabels() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{{155, 473}, 0, 0, "m'"}, {{155, 148}, 0, 0, "m''"}});
}
// The chord points' parameters on the frontal ellipse, whether each plan
// lies on the lower half, and the names' offsets on both views.
struct ChordPointOfCurve {
    double t;
    bool lower;
    double frontDx, frontDy;
    const char* frontName;
    double planDx, planDy;
    const char* planName;
};
const ChordPointOfCurve ChordPoints[4] = {
    {50, false, -6, -21, "1''", -5, 5, "1'"},
    {200, true, -16, -12, "2''", -14, 1, "2'"},
    {-40, true, -2, -20, "3''", 4, -3, "3'"},
    {120, false, -5, -20, "4''", -6, 4, "4'"},
};
// The parameters (degrees) of A and of the arrow's tail and head on their
// frontal ellipses.
constexpr double AParameter = -125, ArrowTailParameter = -135, ArrowHeadParameter = -160;

void ConstructCurveInViews() {
    using namespace CurveInViews;
    front.Set(A, OnEllipse(FrontCentre, SemiAxisX, FrontSemiAxisY, AParameter));
    plan.Set(A, OnPlanEllipse(PlanCentre, P[A].x, false));
    front.Set(ArrowTail, OnEllipse(ArrowFrontCentre, SemiAxisX, FrontSemiAxisY, ArrowTailParameter));
    front.Set(ArrowHead, OnEllipse(ArrowFrontCentre, SemiAxisX, FrontSemiAxisY, ArrowHeadParameter));
    plan.Set(ArrowTail, OnPlanEllipse(ArrowPlanCentre, P[ArrowTail].x, false));
    plan.Set(ArrowHead, OnPlanEllipse(ArrowPlanCentre, P[ArrowHead].x, false));
    front.Set(ReversedA, front.Stored(A));
    front.Set(ReversedTail, front.Stored(ArrowTail));
    front.Set(ReversedHead, front.Stored(ArrowHead));
    plan.Set(ReversedA, OnPlanEllipse(PlanCentre, P[A].x, true));
    plan.Set(ReversedTail, OnPlanEllipse(ReversedArrowPlanCentre, P[ArrowTail].x, true));
    plan.Set(ReversedHead, OnPlanEllipse(ReversedArrowPlanCentre, P[ArrowHead].x, true));
    for (int i = 0; i < ChordPoint.count; ++i) {
        front.Set(ChordPoint(i), OnEllipse(FrontCentre, SemiAxisX, FrontSemiAxisY, ChordPoints[i].t));
        plan.Set(ChordPoint(i), OnPlanEllipse(PlanCentre, P[ChordPoint(i)].x, ChordPoints[i].lower));
    }
    // P where the chords 12 and 34 meet, found on each view: its plan below
    // its front.
    front.Meet(ChordsMeet, ChordPoint(0), front.Slope(ChordPoint(0), ChordPoint(1)), ChordPoint(2),
               front.Slope(ChordPoint(2), ChordPoint(3)));
    P[ChordsMeet].y = Meet(plan.Stored(ChordPoint(0)), plan.Slope(ChordPoint(0), ChordPoint(1)),
                           plan.Stored(ChordPoint(2)), plan.Slope(ChordPoint(2), ChordPoint(3)))
                          .y;
}

// A (or A of the reversed curve) on both views.
void PointADots(int a) {
    front.Dot(a, Red);
    plan.Dots({a});
}
void PointALabels(int a) {
    front.Labels(19, Times, Italic, {{a, -5, -22, "A''"}});
    plan.Labels(19, Times, Italic, {{a, -5, 3, "A'"}});
}
void FrontalArrow() {
    using namespace CurveInViews;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.Arc(ArrowFrontCentre, SemiAxisX, FrontSemiAxisY, Slope(ArrowFrontCentre, front.Stored(ArrowTail)),
              Slope(ArrowFrontCentre, front.Stored(ArrowHead)), FirstToFirst);
    front.ArrowHead(front.Stored(ArrowHead), -1.1, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
}
void EraseDrawingSide() { WhiteToBottomEdge(0, 0, DrawingSideRight); }

// ---------------------------------------------------------- scene 3
// The plane curve: the box (70, 60)-(250, 200) of the card, 2.8 times and
// moved, and the ends of its arc (counterclockwise from the first).
constexpr double CardScale = 2.8;
constexpr Pt OnScene3(Pt card) { return {CardScale * card.x - 40, CardScale * card.y + 50}; }
constexpr Pt CurveBoxTopLeft = OnScene3({70, 60}), CurveBoxBottomRight = OnScene3({250, 200});
constexpr Pt CurveCentre = Midpoint(CurveBoxTopLeft, CurveBoxBottomRight);
constexpr double CurveSemiAxisX = (CurveBoxBottomRight.x - CurveBoxTopLeft.x) / 2,
                 CurveSemiAxisY = (CurveBoxBottomRight.y - CurveBoxTopLeft.y) / 2;
constexpr Pt CurveArcFrom = OnScene3({205, 69}), CurveArcTo = OnScene3({82, 165});
// The secant runs on 0.3 of MM1 beyond both points; the focal radii are
// taken on 50 units from M, the tangent 250 units both ways.
constexpr double SecantOverhang = 0.3, FocalRadiusTaken = 50, TangentHalf = 250;
// The parameters (degrees) on the curve of M, of M1 of the secant, and of
// the point the leader to the name m starts from.
constexpr double MParameter = 250, M1Parameter = 170, MLeaderParameter = 200;

Pt OnCurve(double t) { return OnEllipse(CurveCentre, CurveSemiAxisX, CurveSemiAxisY, t); }
void CurveArc() { d.Arc(CurveCentre, CurveSemiAxisX, CurveSemiAxisY, CurveArcFrom, CurveArcTo); }

// The tangent at M: the secant MM1 and its ends, the normal's slope (the
// bisector of the focal radii) and the tangent's ends.
struct TangentFigure {
    Pt m, m1, secantEnd1, secantEnd2, tangentEnd1, tangentEnd2, mLeaderStart;
    double slopeNormalAtM;
};
TangentFigure BuildTangentFigure() {
    TangentFigure t;
    t.m = OnCurve(MParameter);
    t.m1 = OnCurve(M1Parameter);
    t.secantEnd1 = t.m1 + SecantOverhang * (t.m1 - t.m);
    t.secantEnd2 = t.m + SecantOverhang * (t.m - t.m1);
    // The normal at M bisects the focal radii, each taken on from M away
    // from its focus; the foci lie on the longer, level axis.
    const double focalDistance = ClampedRoot(CurveSemiAxisX * CurveSemiAxisX - CurveSemiAxisY * CurveSemiAxisY);
    const Pt f1 = CurveCentre - Pt{focalDistance, 0}, f2 = CurveCentre + Pt{focalDistance, 0};
    const Pt u1 = PointAlong(t.m, Slope(f1, t.m), FocalRadiusTaken, f1.x < t.m.x);
    const Pt u2 = PointAlong(t.m, Slope(f2, t.m), FocalRadiusTaken, f2.x < t.m.x);
    t.slopeNormalAtM = Slope(t.m, Midpoint(u1, u2));
    t.tangentEnd1 = PointAlong(t.m, Quotient(-1, t.slopeNormalAtM), TangentHalf, SmallerX);
    t.tangentEnd2 = PointAlong(t.m, Quotient(-1, t.slopeNormalAtM), TangentHalf, LargerX);
    t.mLeaderStart = OnCurve(MLeaderParameter);
    return t;
}
const TangentFigure Tangent = BuildTangentFigure();
// The leader from the curve to its name m.
void MLeader() {
    const Pt from = Tangent.mLeaderStart;
    d.Path({from, from + Pt{-40, -40}, from + Pt{-60, -40}});
}

// The circle through M, M1 and M2 of parameters t1 and t2.
void ThreePointCircle(double t1, double t2, double side, bool secondTowardsLarger, double tick) {
    const Pt M = Tangent.m, M1 = OnCurve(t1), M2 = OnCurve(t2);
    const Pt MidMM1 = Midpoint(M, M1), MidMM2 = Midpoint(M, M2);
    const double slopeMM1 = Slope(M, M1), slopeMM2 = Slope(M, M2);
    const Pt CentreO = Meet(MidMM1, Quotient(-1, slopeMM1), MidMM2, Quotient(-1, slopeMM2));
    const double r = Distance(M, CentreO);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    d.Circle(CentreO, r);
    Select(ThinPen(Red));
    d.Path({M1, M, M2});
    d.Path({MidMM1, CentreO, MidMM2});
    d.Dots(ThinPen(Red), ColorBrush(White), {CentreO});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, M1, M2});
    // The right-angle marks, opening towards O.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt r1 = PointAlong(MidMM1, slopeMM1, side, SmallerX),
             r2 = PointAlong(MidMM1, Quotient(-1, slopeMM1), side, LargerX);
    const Pt r3 = PointAlong(r2, slopeMM1, side, SmallerX);
    d.Path({r1, r3, r2});
    d.Dots({Midpoint(MidMM1, r3)}, 2);
    const Pt q1 = PointAlong(MidMM2, slopeMM2, side, LargerX),
             q2 = PointAlong(MidMM2, Quotient(-1, slopeMM2), side, secondTowardsLarger);
    const Pt q3 = PointAlong(q2, slopeMM2, side, LargerX);
    d.Path({q1, q3, q2});
    d.Dots({Midpoint(q1, q2)}, 2);
    // Ticks of equal halves.
    for (Pt p : {Midpoint(MidMM1, M1), Midpoint(MidMM1, M)}) {
        d.Tick(p, -7, 0, 7, 0);
        d.Tick(p, -10, 5, 4, 5);
    }
    const double tx1 = tick == 0 ? 5 : 4, ty1 = tick == 0 ? -5 : -3, tx2 = tick == 0 ? -5 : -4, ty2 = tick == 0 ? 6 : 5;
    for (Pt p : {Midpoint(MidMM2, M), Midpoint(MidMM2, M2)}) d.Tick(p, tx1, ty1, tx2, ty2);
    MLeader();
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{M, -12, -22, "M"}, {M1, 8, -8, "M"}, {M2, -3, -22, "M"}, {CentreO, -3, 3, "O"}});
    d.Labels(15, Times, Regular, {{M1, 23, 1, "1"}, {M2, 13, -13, "2"}});
    d.Labels(21, Times, Italic, {{Tangent.mLeaderStart, -55, -60, "m"}});
    Text7_1Page9();
}

}  // namespace

namespace {

void CurveAndItsEquations() {
    SetCaption("    7.1  Кривые  и  свойства  их проекций");
    SpatialAxes();
    Projections();
    ProjectionLinks();
    FourMarkers();
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {{Spatial.aPlan, -12, 4, "A'"},
              {{Spatial.aFootX, Spatial.aFront.y}, -10, -22, "A''"},
              {Spatial.bPlan, 0, 4, "B'"},
              {{Spatial.bFootX, Spatial.bFront.y}, 2, -22, "B''"}});
    // On tall screens the name m'' stands 20 units higher, clear of B''.
    const double mFrontRaised = DesignBands1(0, 0, 20).Value();
    d.Labels(21, Times, Italic,
             {{{Spatial.frontCentre.x, Spatial.bFront.y - mFrontRaised}, 0, -105, "m''"},
              {{Spatial.frontCentre.x, O.y}, 110, 105, "m'"}});
    Text7_1Page1();
    Text7_1Page2();
}

void ProjectionsOfTheCurve() {
    SelectTextColour(BlackText);
    // The link from each point of m' up to the space curve and on to m''
    // runs back from A to B.
    for (int p = AOnPlanCurve - 1; p >= 1; --p) {
        const Pt pp = Spatial.planCurve[p], mp = Spatial.spaceCurve[p], mpp = Spatial.frontCurve[p];
        Select(ThinPen(Red));
        d.Path({pp, mp, mpp});
        Sleep(10);
        Select(ThinPen(White));
        d.Path({pp, mp, mpp});
        SpatialAxes();
        Projections();
        FourMarkers();
        LabelSpatialBFront();
    }
    Select(ThickPen(DarkBlue));
    CurvePath(Spatial.spaceCurve.data(), 1, AOnPlanCurve - 1);
    ProjectionLinks();
    // B and A in space: the curve's first point, and A' raised to the
    // height of the curve's point before its last.
    const Pt b = Spatial.spaceCurve[1];
    const Pt a = {Spatial.aPlan.x, Spatial.spaceCurve[AOnPlanCurve - 2].y};
    Select(ThinPen(Red));
    d.Path({Spatial.planCurve[1], b, Spatial.bFront});
    d.Path({Spatial.aPlan, a, Spatial.aFront});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Spatial.bFront, Spatial.aFront, Spatial.bPlan, Spatial.aPlan, b, a});
    d.Labels(19, Times, Italic, {{a, -17, -6, "A"}, {b, 6, -10, "B"}});
    d.Labels(21, Times, Italic, {{{Spatial.frontCentre.x, O.y}, 65, -80, "m"}});
    Text7_1Page3();
}

void CurveInTwoViews() {
    ConstructCurveInViews();
    ClearScreen();
    TwoViews();
    CurveProjectionLabels();
    Text7_1Page4();
}

void PointAOnTheCurve() {
    using namespace CurveInViews;
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    PointADots(A);
    PointALabels(A);
}

void DirectionArrows() {
    using namespace CurveInViews;
    FrontalArrow();
    plan.Arc(ArrowPlanCentre, SemiAxisX, PlanSemiAxisY, Slope(ArrowPlanCentre, plan.Stored(ArrowTail)),
             Slope(ArrowPlanCentre, plan.Stored(ArrowHead)), FirstToFirst);
    // The head stands a unit above its arc's end.
    plan.ArrowHead(plan.Stored(ArrowHead) - Pt{0, 1}, -1.35, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
}

void ReversedDirection() {
    using namespace CurveInViews;
    EraseDrawingSide();
    TwoViews();
    TwoViewLink(ThinPen(DarkGreen), plan, front, ReversedA);
    PointADots(ReversedA);
    FrontalArrow();
    plan.Arc(ReversedArrowPlanCentre, SemiAxisX, PlanSemiAxisY,
             Slope(ReversedArrowPlanCentre, plan.Stored(ReversedHead)),
             Slope(ReversedArrowPlanCentre, plan.Stored(ReversedTail)), SecondToSecond);
    plan.ArrowHead(plan.Stored(ReversedHead), 1.45, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    CurveProjectionLabels();
    PointALabels(ReversedA);
}

void ViewsRestated() {
    EraseDrawingSide();
    TwoViews();
    PointADots(CurveInViews::ReversedA);
    CurveProjectionLabels();
    PointALabels(CurveInViews::ReversedA);
    Text7_1Page5();
}

void ChordsOfTheCurve() {
    using namespace CurveInViews;
    Select(ThinPen(DarkGreen));
    for (int i = 0; i < 4; ++i) {
        const Pt f = front.Stored(ChordPoint(i)), h = plan.Stored(ChordPoint(i));
        front.Line(f, f + Pt{0, 20});
        plan.Line(h, h - Pt{0, i == 1 ? 25.0 : 20.0});
    }
    Select(ThickPen(Teal));
    front.Line(ChordPoint(0), ChordPoint(1));
    plan.Line(ChordPoint(0), ChordPoint(1));
    front.Line(ChordPoint(2), ChordPoint(3));
    plan.Line(ChordPoint(2), ChordPoint(3));
    for (int i : ChordPoint) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        plan.Dots({i});
    }
    SelectTextColour(BlackText);
    for (int i = 0; i < 4; ++i) {
        const ChordPointOfCurve& c = ChordPoints[i];
        front.Labels(16, Times, Regular, {{ChordPoint(i), c.frontDx, c.frontDy, c.frontName}});
        plan.Labels(16, Times, Regular, {{ChordPoint(i), c.planDx, c.planDy, c.planName}});
    }
}

void PointPOfTheCurve() {
    using namespace CurveInViews;
    TwoViewLink(ThinPen(DarkGreen), front, plan, ChordsMeet);
    front.Dot(ChordsMeet, Red);
    plan.Dots({ChordsMeet});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{ChordsMeet, -6, -21, "P''"}});
    plan.Labels(19, Times, Italic, {{ChordsMeet, -8, 5, "P'"}});
    Text7_1Page6();
}

void TangentAndNormal() {
    const TangentFigure& t = Tangent;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    d.Line(t.secantEnd1, t.secantEnd2);
    d.Line(t.tangentEnd1, t.tangentEnd2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {t.m, t.m1});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{t.m, 3, 3, "M"}, {t.m1, 8, -8, "M"}});
    d.Labels(15, Times, Regular, {{t.m1, 23, 1, "1"}});
    d.Labels(21, Times, Italic, {{t.m, 150, -3, "m"}, {t.tangentEnd2, -15, 6, "q"}});
    Text7_1Page7();
}

// The secant's second point runs from M1 towards M in 19 steps of 4
// degrees.
constexpr int SecantSteps = 19;
constexpr double SecantStep = 4.0;

void SecantsTurnToTheTangent() {
    const TangentFigure& t = Tangent;
    const Pt M = t.m;
    const double k1 = Slope(t.secantEnd1, t.tangentEnd1), k2 = Slope(t.secantEnd2, t.tangentEnd2);
    for (int i = 1; i <= SecantSteps; ++i) {
        const Pt p = OnCurve(M1Parameter + i * SecantStep);
        const double k = Slope(M, p);
        const Pt q1 = Meet(M, k, t.secantEnd1, k1), q2 = Meet(M, k, t.secantEnd2, k2);
        Select(ThinPen(DarkBlue));
        d.Line(q1, q2);
        d.Dots({p});
        Sleep(100);
        Select(ThinPen(White));
        d.Line(q1, q2);
        d.Dots({p});
        Select(ThickPen(DarkBlue));
        CurveArc();
        d.Line(t.tangentEnd1, t.tangentEnd2);
        Select(ThinPen(DarkBlue));
        d.Dots({M, t.m1});
    }
    Text7_1Page8();
}

void CircleThroughThreePoints() { ThreePointCircle(170, 295, 13, false, 0); }

void CircleThroughNearerPoints() { ThreePointCircle(190, 285, 11, true, 1); }

void CircleOfCurvature() {
    const Pt M = Tangent.m;
    const double t = Radians(MParameter), st = std::sin(t), ct = std::cos(t);
    const double rc = std::pow(CurveSemiAxisX * CurveSemiAxisX * st * st + CurveSemiAxisY * CurveSemiAxisY * ct * ct,
                               1.5) /
                      (CurveSemiAxisX * CurveSemiAxisY);
    const Pt k = PointAlong(M, Tangent.slopeNormalAtM, rc, LargerX);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    d.Circle(k, rc);
    d.Line(M, k);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    d.Dots(ThinPen(Red), ColorBrush(White), {k});
    Select(ThinPen(Black));
    MLeader();
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {{M, -12, -22, "M"}, {k, -3, 3, "O"}, {k, -35, -160, "R"}, {k, -10, -160, "="}, {k, 10, -150, "k"}});
    d.Labels(19, Times, Regular, {{k, 10, -170, "1"}});
    d.Labels(21, Times, Italic, {{Tangent.mLeaderStart, -55, -60, "m"}});
    d.Labels(14, Times, Italic, {{k, -24, -150, "M"}, {k, 20, -140, "M"}});
    // The fraction bar of 1 / k.
    d.Line(ThinPen(Black), k + Pt{9, -152}, k + Pt{21, -152});
    Text7_1Page9();
    Text7_1Page10();
}

const StepRoutine Steps[] = {
    CurveAndItsEquations,      ProjectionsOfTheCurve, CurveInTwoViews,         PointAOnTheCurve,
    DirectionArrows,           ReversedDirection,     ViewsRestated,           ChordsOfTheCurve,
    PointPOfTheCurve,          TangentAndNormal,      SecantsTurnToTheTangent, CircleThroughThreePoints,
    CircleThroughNearerPoints, CircleOfCurvature,
};

}  // namespace

void Illustration7_1() { RunStep(Steps); }
