// Illustration 7.1: curves and their projections.  A space curve in a
// spatial picture of the two projection planes, with a point running along
// it (animated); a curve on the two-view drawing, its point and sense of
// travel, and the chord test for a plane curve; a plane curve with the
// tangent as the limit of a secant (animated), the circle through three
// points and the circle of curvature.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {


// ---------------------------------------------------------- scene 1
// P_j of m' in Curve[j] (401 points of an ellipse, whole device pixels); the
// space curve's points over its first 80 written into Curve[150 + p].
std::vector<POINT> Curve;
Pt O, SpatialMPlanCentre, SpatialMFrontCentre, SpatialBPlan, SpatialAPlan, SpatialBFront, SpatialAFront;
double AxisXLength, AxisZLength, SlopeAxisY, BFootX, AFootX, SpatialMFrontSemiAxisX, SpatialMFrontSemiAxisY;

Pt PolyPoint(int j) { return {static_cast<double>(Curve[j].x), static_cast<double>(Curve[j].y)}; }
// The upper point of the frontal ellipse above x.
Pt SpatialMFrontAbove(double x) {
    return {x, SpatialMFrontCentre.y - (SpatialMFrontSemiAxisY / SpatialMFrontSemiAxisX) *
                                           ClampedRoot(SpatialMFrontSemiAxisX * SpatialMFrontSemiAxisX -
                                                       (x - SpatialMFrontCentre.x) * (x - SpatialMFrontCentre.x))};
}
double FootX(Pt p) { return Meet(p, SlopeAxisY, O, 0).x; }

void SpatialAxes() {
    Select(ThinPen(Black));
    DrawLine(O.x, O.y, O.x - AxisXLength, O.y);
    DrawLine(O.x, O.y, O.x, O.y - AxisZLength);
    DrawLine(O.x, O.y, O.x + 0.45 * AxisXLength, O.y + 0.45 * AxisZLength);
}
void Projections() {
    Select(ThickPen(DarkBlue));
    DrawPointPath(Curve.data(), 81);
    DrawEllipseArcBetweenSlopes(SpatialMFrontCentre.x, SpatialMFrontCentre.y, SpatialMFrontSemiAxisX,
                                SpatialMFrontSemiAxisY, Slope(SpatialMFrontCentre, SpatialBFront),
                                Slope(SpatialMFrontCentre, SpatialAFront), FirstToFirst);
}
void ProjectionLinks() {
    Select(ThinPen(DarkGreen));
    DrawLine(SpatialBPlan.x, SpatialBPlan.y, BFootX, O.y);
    DrawLine(SpatialAPlan.x, SpatialAPlan.y, AFootX, O.y);
    DrawLine(SpatialAFront.x, SpatialAFront.y, AFootX, O.y);
    DrawLine(SpatialBFront.x, SpatialBFront.y, BFootX, O.y);
}
void FourMarkers() {
    for (Pt p : {SpatialBFront, SpatialAFront, SpatialBPlan, SpatialAPlan})
        Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}
void LabelSpatialBFront() { Labels(19, Times, Italic, {{BFootX, SpatialBFront.y, 2, -22, "B''"}}); }

// ---------------------------------------------------------- scene 2
Pt FrontCentre, PlanCentre, ArrowFrontCentre, ArrowPlanCentre, ReversedArrowPlanCentre, AFront, APlan, ArrowTailFront,
    ArrowHeadFront, ArrowTailPlan, ArrowHeadPlan;
double SemiAxisX, FrontSemiAxisY, PlanSemiAxisY;
Pt ChordFront[5], ChordPlan[5], PFront, PPlan;

Pt OnEllipse(Pt centre, double a, double b, double t) {
    return {centre.x + a * std::cos(Radians(t)), centre.y + b * std::sin(Radians(t))};
}
// The point of the horizontal ellipse about centre above or below x.
Pt OnPlanEllipse(Pt centre, double x, bool lower) {
    const double h = PlanSemiAxisY * ClampedRoot(1 - ((x - centre.x) / SemiAxisX) * ((x - centre.x) / SemiAxisX));
    return {x, lower ? centre.y + h : centre.y - h};
}

void TwoViews() {
    Select(ThinPen(Black));
    DrawLine(0, 300 * ScaleY, 350 * ScaleX, 300 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({FrontCentre.x, FrontCentre.y}, SemiAxisX, FrontSemiAxisY);
    EllipseOutline({PlanCentre.x, PlanCentre.y}, SemiAxisX, PlanSemiAxisY);
}
void CurveProjectionLabels() {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{155 * ScaleX, 473 * ScaleY, 0, 0, "m'"}, {155 * ScaleX, 148 * ScaleY, 0, 0, "m''"}});
}
void PointADots() { Dots(ThinPen(Red), ColorBrush(Red), {AFront, APlan}); }
void PointALabels() {
    Labels(19, Times, Italic, {{AFront.x, AFront.y, -5, -22, "A''"}});
    Labels(19, Times, Italic, {{APlan.x, APlan.y, -5, 3, "A'"}});
}
void FrontalArrow() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawEllipseArcBetweenSlopes(ArrowFrontCentre.x, ArrowFrontCentre.y, SemiAxisX, FrontSemiAxisY,
                                Slope(ArrowFrontCentre, ArrowTailFront), Slope(ArrowFrontCentre, ArrowHeadFront),
                                FirstToFirst);
    DrawArrowHead(ArrowHeadFront.x, ArrowHeadFront.y, -1.1, 12 * ScaleX, 1, 2);
}
void EraseDrawingSide() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(350 * ScaleX), ScreenHeight);
}

// ---------------------------------------------------------- scene 3
Pt CurveCentre, M, M1, M2, SecantEnd1, SecantEnd2, TangentEnd1, TangentEnd2, MidMM1, MidMM2, CentreO, MLeaderStart;
double CurveSemiAxisX, CurveSemiAxisY, SlopeNormalAtM;
int Box[8];

Pt OnCurve(double t) { return OnEllipse(CurveCentre, CurveSemiAxisX, CurveSemiAxisY, t); }
void CurveArc() {
    DrawArc(CurveBox::Pixels(Box[0], Box[1], Box[2], Box[3]), PixelPt(Box[4], Box[5]), PixelPt(Box[6], Box[7]));
}

// The circle through M, M1 and M2 of parameters t1 and t2.
void ThreePointCircle(double t1, double t2, double side, bool secondTowardsLarger, double tick) {
    M1 = OnCurve(t1);
    M2 = OnCurve(t2);
    MidMM1 = Midpoint(M, M1);
    MidMM2 = Midpoint(M, M2);
    const double slopeMM1 = Slope(M, M1), slopeMM2 = Slope(M, M2);
    CentreO = Meet(MidMM1, Quotient(-1, slopeMM1), MidMM2, Quotient(-1, slopeMM2));
    const double r = std::hypot(M.x - CentreO.x, M.y - CentreO.y);
    MLeaderStart = OnCurve(200);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    EllipseOutline({CentreO.x, CentreO.y}, r);
    Select(ThinPen(Red));
    Path({M1, M, M2});
    Path({MidMM1, CentreO, MidMM2});
    Dots(ThinPen(Red), ColorBrush(White), {CentreO});
    for (Pt p : {M, M1, M2}) Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
    // The right-angle marks, opening towards O.
    const double s = side * ScaleY;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt r1 = PointAlong(MidMM1, slopeMM1, s, SmallerX),
             r2 = PointAlong(MidMM1, Quotient(-1, slopeMM1), s, LargerX);
    const Pt r3 = PointAlong(r2, slopeMM1, s, SmallerX);
    Path({r1, r3, r2});
    const Pt d1 = Midpoint(MidMM1, r3);
    DrawCircle(d1.x, d1.y, 2 * ScaleY);
    const Pt q1 = PointAlong(MidMM2, slopeMM2, s, LargerX),
             q2 = PointAlong(MidMM2, Quotient(-1, slopeMM2), s, secondTowardsLarger);
    const Pt q3 = PointAlong(q2, slopeMM2, s, LargerX);
    Path({q1, q3, q2});
    const Pt d2 = Midpoint(q1, q2);
    DrawCircle(d2.x, d2.y, 2 * ScaleY);
    // Ticks of equal halves.
    for (Pt p : {Midpoint(MidMM1, M1), Midpoint(MidMM1, M)}) {
        DrawLine(p.x - 7 * ScaleX, p.y, p.x + 7 * ScaleX, p.y);
        DrawLine(p.x - 10 * ScaleX, p.y + 5 * ScaleY, p.x + 4 * ScaleX, p.y + 5 * ScaleY);
    }
    const double tx1 = tick == 0 ? 5 : 4, ty1 = tick == 0 ? -5 : -3, tx2 = tick == 0 ? -5 : -4, ty2 = tick == 0 ? 6 : 5;
    for (Pt p : {Midpoint(MidMM2, M), Midpoint(MidMM2, M2)})
        DrawLine(p.x + tx1 * ScaleX, p.y + ty1 * ScaleY, p.x + tx2 * ScaleX, p.y + ty2 * ScaleY);
    Path({MLeaderStart,
          {MLeaderStart.x - 40 * ScaleX, MLeaderStart.y - 40 * ScaleY},
          {MLeaderStart.x - 60 * ScaleX, MLeaderStart.y - 40 * ScaleY}});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{M.x, M.y, -12, -22, "M"},
            {M1.x, M1.y, 8, -8, "M"},
            {M2.x, M2.y, -3, -22, "M"},
            {CentreO.x, CentreO.y, -3, 3, "O"}});
    Labels(15, Times, Regular, {{M1.x, M1.y, 23, 1, "1"}, {M2.x, M2.y, 13, -13, "2"}});
    Labels(21, Times, Italic, {{MLeaderStart.x, MLeaderStart.y, -55, -60, "m"}});
    Text7_1Page9();
}

}  // namespace

namespace {

void CurveAndItsEquations() {
    SetCaption("    7.1  Кривые  и  свойства  их проекций");
    O = {250 * ScaleX, 250 * ScaleY};
    AxisXLength = 220 * ScaleX;
    AxisZLength = 220 * ScaleY;
    SpatialMPlanCentre = {O.x - 0.4 * AxisXLength, O.y - 0.15 * AxisZLength};
    Curve = EllipsePoints(SpatialMPlanCentre.x, SpatialMPlanCentre.y, 160 * ScaleX, 110 * ScaleY, 1, 200);
    SpatialBPlan = PolyPoint(0);
    SpatialAPlan = PolyPoint(80);
    SlopeAxisY = AxisZLength / AxisXLength;
    BFootX = FootX(SpatialBPlan);
    AFootX = FootX(SpatialAPlan);
    SpatialMFrontCentre = {0.35 * BFootX + 0.65 * AFootX, O.y - 0.1 * AxisZLength};
    SpatialMFrontSemiAxisX = 110 * ScaleX;
    SpatialMFrontSemiAxisY = 160 * ScaleY;
    SpatialBFront = SpatialMFrontAbove(BFootX);
    SpatialAFront = SpatialMFrontAbove(AFootX);
    SpatialAxes();
    Projections();
    ProjectionLinks();
    FourMarkers();
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    Label(SpatialAPlan.x, SpatialAPlan.y, -12, 4, "A'");
    Label(AFootX, SpatialAFront.y, -10, -22, "A''");
    Label(SpatialBPlan.x, SpatialBPlan.y, 0, 4, "B'");
    Label(BFootX, SpatialBFront.y, 2, -22, "B''");
    ReleaseFont();
    LabelFont(21, Times, Italic);
    Label(SpatialMFrontCentre.x, SpatialBFront.y + (ScaleY > 1.65 ? Trunc(-20 * ScaleY) : 0), 0, -105, "m''");
    Label(SpatialMFrontCentre.x, O.y, 110, 105, "m'");
    ReleaseFont();
    Text7_1Page1();
    Text7_1Page2();
}

void ProjectionsOfTheCurve() {
    SelectTextColour(BlackText);
    for (int p = 79; p >= 1; --p) {
        const Pt pp = PolyPoint(p);
        const Pt mpp = SpatialMFrontAbove(FootX(pp));
        const Pt mp = {pp.x, pp.y - (O.y - mpp.y)};
        Curve[150 + p] = {Trunc(pp.x), Trunc(mp.y)};
        Select(ThinPen(Red));
        Path({pp, mp, mpp});
        Sleep(10);
        Select(ThinPen(White));
        Path({pp, mp, mpp});
        SpatialAxes();
        Projections();
        FourMarkers();
        LabelSpatialBFront();
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(Curve.data() + 151, 79);
    ProjectionLinks();
    const Pt m1 = {static_cast<double>(Curve[151].x), static_cast<double>(Curve[151].y)};
    const Pt aStar = {SpatialAPlan.x, static_cast<double>(Curve[228].y)};
    Select(ThinPen(Red));
    Path({PolyPoint(1), m1, SpatialBFront});
    Path({SpatialAPlan, aStar, SpatialAFront});
    for (Pt p : {SpatialBFront, SpatialAFront, SpatialBPlan, SpatialAPlan, m1, aStar})
        Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
    Labels(19, Times, Italic, {{SpatialAPlan.x, aStar.y, -17, -6, "A"}});
    Labels(19, Times, Italic, {{m1.x, m1.y, 6, -10, "B"}});
    Labels(21, Times, Italic, {{SpatialMFrontCentre.x, O.y, 65, -80, "m"}});
    Text7_1Page3();
}

void CurveInTwoViews() {
    FrontCentre = {150 * ScaleX, 220 * ScaleY};
    PlanCentre = {150 * ScaleX, 400 * ScaleY};
    SemiAxisX = 100 * ScaleX;
    FrontSemiAxisY = 50 * ScaleY;
    PlanSemiAxisY = 70 * ScaleY;
    ClearScreen();
    TwoViews();
    CurveProjectionLabels();
    Text7_1Page4();
}

void PointAOnTheCurve() {
    AFront = OnEllipse(FrontCentre, SemiAxisX, FrontSemiAxisY, -125);
    APlan = OnPlanEllipse(PlanCentre, AFront.x, false);
    Select(ThinPen(DarkGreen));
    Line(APlan, AFront);
    PointADots();
    PointALabels();
}

void DirectionArrows() {
    ArrowFrontCentre = {140 * ScaleX, 210 * ScaleY};
    ArrowPlanCentre = {140 * ScaleX, 390 * ScaleY};
    ArrowTailFront = OnEllipse(ArrowFrontCentre, SemiAxisX, FrontSemiAxisY, -135);
    ArrowHeadFront = OnEllipse(ArrowFrontCentre, SemiAxisX, FrontSemiAxisY, -160);
    ArrowTailPlan = OnPlanEllipse(ArrowPlanCentre, ArrowTailFront.x, false);
    ArrowHeadPlan = OnPlanEllipse(ArrowPlanCentre, ArrowHeadFront.x, false);
    FrontalArrow();
    DrawEllipseArcBetweenSlopes(ArrowPlanCentre.x, ArrowPlanCentre.y, SemiAxisX, PlanSemiAxisY,
                                Slope(ArrowPlanCentre, ArrowTailPlan), Slope(ArrowPlanCentre, ArrowHeadPlan),
                                FirstToFirst);
    DrawArrowHead(ArrowHeadPlan.x, ArrowHeadPlan.y - ScaleY, -1.35, 12 * ScaleX, 1, 2);
}

void ReversedDirection() {
    APlan = OnPlanEllipse(PlanCentre, AFront.x, true);
    ReversedArrowPlanCentre = {140 * ScaleX, 410 * ScaleY};
    ArrowTailPlan = OnPlanEllipse(ReversedArrowPlanCentre, ArrowTailFront.x, true);
    ArrowHeadPlan = OnPlanEllipse(ReversedArrowPlanCentre, ArrowHeadFront.x, true);
    EraseDrawingSide();
    TwoViews();
    Select(ThinPen(DarkGreen));
    Line(APlan, AFront);
    PointADots();
    FrontalArrow();
    DrawEllipseArcBetweenSlopes(ReversedArrowPlanCentre.x, ReversedArrowPlanCentre.y, SemiAxisX, PlanSemiAxisY,
                                Slope(ReversedArrowPlanCentre, ArrowHeadPlan),
                                Slope(ReversedArrowPlanCentre, ArrowTailPlan), SecondToSecond);
    DrawArrowHead(ArrowHeadPlan.x, ArrowHeadPlan.y, 1.45, 12 * ScaleX, 1, 2);
    CurveProjectionLabels();
    PointALabels();
}

void ViewsRestated() {
    EraseDrawingSide();
    TwoViews();
    PointADots();
    CurveProjectionLabels();
    PointALabels();
    Text7_1Page5();
}

void ChordsOfTheCurve() {
    const double params[5] = {0, 50, 200, -40, 120};
    const bool lower[5] = {false, false, true, true, false};
    for (int i = 1; i <= 4; ++i) {
        ChordFront[i] = OnEllipse(FrontCentre, SemiAxisX, FrontSemiAxisY, params[i]);
        ChordPlan[i] = OnPlanEllipse(PlanCentre, ChordFront[i].x, lower[i]);
    }
    PFront = Meet(ChordFront[1], Slope(ChordFront[1], ChordFront[2]), ChordFront[3],
                  Slope(ChordFront[3], ChordFront[4]));
    PPlan = Meet(ChordPlan[1], Slope(ChordPlan[1], ChordPlan[2]), ChordPlan[3], Slope(ChordPlan[3], ChordPlan[4]));
    Select(ThinPen(DarkGreen));
    for (int i = 1; i <= 4; ++i) {
        DrawLine(ChordFront[i].x, ChordFront[i].y, ChordFront[i].x, ChordFront[i].y + 20 * ScaleY);
        DrawLine(ChordPlan[i].x, ChordPlan[i].y, ChordPlan[i].x, ChordPlan[i].y - (i == 2 ? 25 : 20) * ScaleY);
    }
    Select(ThickPen(Teal));
    Line(ChordFront[1], ChordFront[2]);
    Line(ChordPlan[1], ChordPlan[2]);
    Line(ChordFront[3], ChordFront[4]);
    Line(ChordPlan[3], ChordPlan[4]);
    for (int i = 1; i <= 4; ++i) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {ChordFront[i]});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {ChordPlan[i]});
    }
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{ChordFront[1].x, ChordFront[1].y, -6, -21, "1''"},
            {ChordPlan[1].x, ChordPlan[1].y, -5, 5, "1'"},
            {ChordFront[2].x, ChordFront[2].y, -16, -12, "2''"},
            {ChordPlan[2].x, ChordPlan[2].y, -14, 1, "2'"},
            {ChordFront[3].x, ChordFront[3].y, -2, -20, "3''"},
            {ChordPlan[3].x, ChordPlan[3].y, 4, -3, "3'"},
            {ChordFront[4].x, ChordFront[4].y, -5, -20, "4''"},
            {ChordPlan[4].x, ChordPlan[4].y, -6, 4, "4'"}});
}

void PointPOfTheCurve() {
    Select(ThinPen(DarkGreen));
    Line(PFront, PPlan);
    Dots(ThinPen(Red), ColorBrush(Red), {PFront, PPlan});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{PFront.x, PFront.y, -6, -21, "P''"}});
    Labels(19, Times, Italic, {{PPlan.x, PPlan.y, -8, 5, "P'"}});
    Text7_1Page6();
}

void TangentAndNormal() {
    // The box (70, 60)-(250, 200) of the card, 2.8 times and moved.
    const double design[8] = {70, 60, 250, 200, 205, 69, 82, 165};
    for (int i = 0; i < 8; ++i)
        Box[i] = Trunc(i % 2 == 0 ? (2.8 * design[i] - 40) * ScaleX : (2.8 * design[i] + 50) * ScaleY);
    CurveCentre = {(Box[0] + Box[2]) / 2.0, (Box[1] + Box[3]) / 2.0};
    CurveSemiAxisX = (Box[2] - Box[0]) / 2.0;
    CurveSemiAxisY = (Box[3] - Box[1]) / 2.0;
    M = OnCurve(250);
    M1 = OnCurve(170);
    SecantEnd1 = {M1.x + 0.3 * (M1.x - M.x), M1.y + 0.3 * (M1.y - M.y)};
    SecantEnd2 = {M.x + 0.3 * (M.x - M1.x), M.y + 0.3 * (M.y - M1.y)};
    // The normal at M bisects the focal radii, each taken on from M away
    // from its focus.  The foci lie on the longer axis: on a tall client
    // the ellipse stands upright, and they meet in the centre of a circle.
    const double focalDistance = ClampedRoot(
        std::fabs(CurveSemiAxisX * CurveSemiAxisX - CurveSemiAxisY * CurveSemiAxisY));
    const bool wide = CurveSemiAxisX >= CurveSemiAxisY;
    const Pt f1 = wide ? Pt{CurveCentre.x - focalDistance, CurveCentre.y}
                       : Pt{CurveCentre.x, CurveCentre.y - focalDistance},
             f2 = wide ? Pt{CurveCentre.x + focalDistance, CurveCentre.y}
                       : Pt{CurveCentre.x, CurveCentre.y + focalDistance};
    const Pt u1 = PointAlong(M, Slope(f1, M), 50 * ScaleX, f1.x < M.x);
    const Pt u2 = PointAlong(M, Slope(f2, M), 50 * ScaleX, f2.x < M.x);
    SlopeNormalAtM = Slope(M, Midpoint(u1, u2));
    TangentEnd1 = PointAlong(M, Quotient(-1, SlopeNormalAtM), 250 * ScaleX, SmallerX);
    TangentEnd2 = PointAlong(M, Quotient(-1, SlopeNormalAtM), 250 * ScaleX, LargerX);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Line(SecantEnd1, SecantEnd2);
    Line(TangentEnd1, TangentEnd2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M, M1});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{M.x, M.y, 3, 3, "M"}});
    Labels(19, Times, Italic, {{M1.x, M1.y, 8, -8, "M"}});
    Labels(15, Times, Regular, {{M1.x, M1.y, 23, 1, "1"}});
    Labels(21, Times, Italic, {{M.x, M.y, 150, -3, "m"}});
    Labels(21, Times, Italic, {{TangentEnd2.x, TangentEnd2.y, -15, 6, "q"}});
    Text7_1Page7();
}

void SecantsTurnToTheTangent() {
    const double k1 = Slope(SecantEnd1, TangentEnd1), k2 = Slope(SecantEnd2, TangentEnd2);
    for (int i = 1; i <= 19; ++i) {
        const Pt p = OnCurve(170 + i * 4.0);
        const double k = Slope(M, p);
        const Pt q1 = Meet(M, k, SecantEnd1, k1), q2 = Meet(M, k, SecantEnd2, k2);
        Select(ThinPen(DarkBlue));
        Line(q1, q2);
        Dot(p, FloatScaled{3});
        Sleep(100);
        Select(ThinPen(White));
        Line(q1, q2);
        Dot(p, FloatScaled{3});
        Select(ThickPen(DarkBlue));
        CurveArc();
        Line(TangentEnd1, TangentEnd2);
        Select(ThinPen(DarkBlue));
        Dot(M, FloatScaled{3});
        Dot(M1, FloatScaled{3});
    }
    Text7_1Page8();
}

void CircleThroughThreePoints() { ThreePointCircle(170, 295, 13, false, 0); }

void CircleThroughNearerPoints() { ThreePointCircle(190, 285, 11, true, 1); }

void CircleOfCurvature() {
    const double t = Radians(250), st = std::sin(t), ct = std::cos(t);
    // A client a pixel wide truncates both edges of the box to 0: the
    // ellipse is a point, and so is its circle of curvature.
    const double ab = CurveSemiAxisX * CurveSemiAxisY;
    const double rc =
        ab != 0
            ? std::pow(CurveSemiAxisX * CurveSemiAxisX * st * st + CurveSemiAxisY * CurveSemiAxisY * ct * ct, 1.5) / ab
            : 0;
    const Pt k = PointAlong(M, SlopeNormalAtM, rc, LargerX);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    EllipseOutline({k.x, k.y}, rc);
    Line(M, k);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Dots(ThinPen(Red), ColorBrush(White), {k});
    Select(ThinPen(Black));
    Path({MLeaderStart,
          {MLeaderStart.x - 40 * ScaleX, MLeaderStart.y - 40 * ScaleY},
          {MLeaderStart.x - 60 * ScaleX, MLeaderStart.y - 40 * ScaleY}});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{M.x, M.y, -12, -22, "M"},
            {k.x, k.y, -3, 3, "O"},
            {k.x, k.y, -35, -160, "R"},
            {k.x, k.y, -10, -160, "="},
            {k.x, k.y, 10, -150, "k"}});
    Labels(19, Times, Regular, {{k.x, k.y, 10, -170, "1"}});
    Labels(21, Times, Italic, {{MLeaderStart.x, MLeaderStart.y, -55, -60, "m"}});
    Labels(14, Times, Italic, {{k.x, k.y, -24, -150, "M"}, {k.x, k.y, 20, -140, "M"}});
    Select(ThinPen(Black));
    DrawLine(k.x + 9 * ScaleX, k.y - 152 * ScaleY, k.x + 21 * ScaleX, k.y - 152 * ScaleY);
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
