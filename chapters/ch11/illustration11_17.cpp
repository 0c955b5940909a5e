// Illustration 11.17: the development of a transition piece from a large
// horizontal circular opening to a smaller vertical one.  The form is made
// of three fragments: two equal pieces of a bent pipe (elliptical cylinders
// cut by two planes in circles) and an elliptical cone between the base
// circle and the first joint.  Fragment I is developed by rolling out from
// its profile circle and copied for fragment II; fragment III by
// triangulation, the true lengths of its generators found by rotation about
// the cone's height; the last press shows the three developments together.
// Every point, length and offset is in design units, drawn through one
// Drawing; the developments' outlines take each point's whole pixel when
// drawn.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

const View d(DesignUnits);

// (1 + t) p - t q: p moved away from q by t times their distance.
Pt ExtendedBeyond(const Pt& p, const Pt& q, double t) { return {(1 + t) * p.x - t * q.x, (1 + t) * p.y - t * q.y}; }
// The slope from p to q, 1e9 for an upright line.
double SlopeOrUpright(const Pt& p, const Pt& q) {
    const double dx = q.x - p.x;
    return std::fabs(dx) < 1e-9 ? 1e9 : (q.y - p.y) / dx;
}
// The drawing's half of the screen whitened, up to design x 410.
void EraseDrawingArea() { WhiteToBottomEdge(0, 0, 410); }

// ------------------------------------------------------------ the form
// The form is drawn 1.7 times its dimensions: the base circle about B on
// the front view's base line, the bend about its centre (the pipe's radius,
// the bend's outer and inner radii), the end opening about E.
constexpr double FormScale = 1.7;
constexpr double BaseFrontY = 335;
constexpr Pt B = {130, BaseFrontY};
constexpr double RadiusOfBase = 50 * FormScale;
constexpr Pt B1 = {B.x - RadiusOfBase, BaseFrontY}, B2 = {B.x + RadiusOfBase, BaseFrontY};
constexpr Pt BendCentre = {B.x + 90 * FormScale, BaseFrontY - 60 * FormScale};
constexpr double RadiusOfPipe = 25 * FormScale, OuterRadiusOfBend = 75 * FormScale, InnerRadiusOfBend = 25 * FormScale;
constexpr Pt E = {BendCentre.x, BendCentre.y - 50 * FormScale};
constexpr Pt E1 = {BendCentre.x, E.y - RadiusOfPipe}, E2 = {BendCentre.x, E.y + RadiusOfPipe};
// The point `degrees` round the bend's centre at `radius` from it.
Pt OnBend(double radius, double degrees) {
    return {BendCentre.x + radius * std::cos(Radians(degrees)), BendCentre.y + radius * std::sin(Radians(degrees))};
}
// The joints M1N1 and M2N2 of the bend's pieces, their midpoints, the
// cone's apex K where the outlines from the base meet.
const Pt M1 = OnBend(OuterRadiusOfBend, -120), N1 = OnBend(InnerRadiusOfBend, -120);
const Pt M2 = OnBend(OuterRadiusOfBend, -150), N2 = OnBend(InnerRadiusOfBend, -150);
const Pt J1 = Midpoint(N1, M1), J2 = Midpoint(M2, N2);
const double SlopeM2N2 = SlopeOrUpright(N2, M2);
const Pt KFront = Meet(B1, SlopeOrUpright(B1, M2), B2, SlopeOrUpright(B2, N2));
const Pt ConeAxisBelowBase = ExtendedBeyond(B, KFront, 0.05);
const Pt ConeAxisMidpoint = Midpoint(B, KFront);
const Pt AxisBeyondJoint1 = ExtendedBeyond(E, J1, 0.2);
// The plan: its axis, the apex, the joints' half widths (ellipses about
// the axis).
constexpr double PlanAxisY = BaseFrontY + RadiusOfBase + 45;
const Pt KPlan = {KFront.x, PlanAxisY};
const double HalfWidthOfJoint2Plan = (N2.x - M2.x) / 2, HalfWidthOfJoint1Plan = (N1.x - M1.x) / 2;
// The plan's outline, solved at its press: the tangents from K to the base
// touch it at T1 and T2, those from T1 and T2 to joint 2 touch it at T3 and
// T4; the upper outline meets the pipe's top edge.
double SlopeOfBaseToT1;
Pt T1, T2, T3, T4, OutlineMeetsPipeTop;

// ------------------------------------------------ fragment I (rolling)
// Fragment I enlarged 1.43 times and moved up and left: its joint, its
// end opening, the midpoints of its long sides, its profile circle beside
// it (divided in twelve) and the generators' slope.
constexpr double EnlargementOfFragmentOne = 1.43;
constexpr Pt EnlargedOrigin = {-240, -130};
Pt Enlarged(Pt p) { return p * EnlargementOfFragmentOne + EnlargedOrigin; }
const Pt M1Enlarged = Enlarged(M1), N1Enlarged = Enlarged(N1), E1Enlarged = Enlarged(E1), E2Enlarged = Enlarged(E2);
const Pt S1 = Midpoint(M1Enlarged, E1Enlarged), S2 = Midpoint(N1Enlarged, E2Enlarged);
constexpr double RadiusOfProfile = EnlargementOfFragmentOne * RadiusOfPipe;
const double SlopeM1N1Enlarged = SlopeOrUpright(N1Enlarged, M1Enlarged);
const double SlopeOfGenerators = SlopeOrUpright(M1Enlarged, E1Enlarged);
const Pt ProfileCentre = Enlarged(E) + Pt{RadiusOfProfile + 60 * EnlargementOfFragmentOne, 0};
constexpr double ProfileDivisionArc = RadiusOfProfile * 2 * Pi / 12;
// The rolling starts on the centre line of the fragment, a third of its
// length beyond S1; the development's centre line is its x turned by 15
// degrees.
const Pt RollingStart = ExtendedBeyond(S2, S1, 0.35);
const double DevelopmentCentreX = RollingStart.x * std::cos(Radians(15)) - RollingStart.y * std::sin(Radians(15));
Pt ProfileDivisions[13], GeneratorOnOpening[13], GeneratorOnJoint[13], RolledOnOpening[13], RolledOnJoint[13];
int RolledGenerators;

// ------------------------------------------ fragment III (triangulation)
// Joint 2 seen in the plan 5 units taller for the cone; the base divided
// in twelve.  Its tangents from T1 and T2 touch it at T3OnCone and
// T4OnCone; it meets the base circle at JointMeetsBase.
constexpr double HalfHeightOfJoint2Plan = RadiusOfPipe + 5;
constexpr double BaseDivisionArc = RadiusOfBase * 2 * Pi / 12;
double SlopeOfBaseToXc;
Pt T3OnCone, T4OnCone, JointMeetsBase, BasePlanDivisions[13], UDeveloped[7], DDeveloped[7], UPlan[7];
double UFrontY[7], RotationRadius[7], SlopeOfRotatedGenerator[7], RotatedUFrontX[7], TrueLengthKD[7], TrueLengthDU[7];
Pt MirrorLineStart, MirrorLineEnd, UprightMirrorLineStart;
int CurrentGenerator;

// The developments' outlines, design points.  Fragment I rolled out:
// the curves through the rolled ends on the opening and on the joint; its
// development polygon (the ends on the opening turned by 15 degrees, their
// mirror images about the centre line x = DevelopmentCentreX back to the
// first, the first again) and the same moved by CopyShift for fragment II.
// Fragment III: the half development U0..U6, D12..D0, U0, its mirror image in
// the mirror line and both turned upright about MirrorLineEnd.
using RolledCurve = std::array<Pt, 13>;
using FragmentDevelopment = std::array<Pt, 27>;
using HalfDevelopment = std::array<Pt, 21>;
RolledCurve RolledOpeningCurve, RolledJointCurve;
FragmentDevelopment FragmentOne, FragmentTwo;
HalfDevelopment FragmentThreeHalf, FragmentThreeMirror, FragmentThreeUpright, FragmentThreeUprightMirror;
// In a half polygon U0..U6, D12..D0, U0: the index of D_i.
int DIndex(int i) { return 19 - i; }

void SolvePlan() {
    T1 = T2 = B2;
    const Crossings baseTangents = EllipseTangentsFromPoint(B.x, PlanAxisY, RadiusOfBase, RadiusOfBase, KPlan.x,
                                                            KPlan.y);
    if (baseTangents.count > 0) {
        T1 = {baseTangents.a.x, std::fmin(baseTangents.a.y, baseTangents.b.y)};
        T2 = {baseTangents.a.x, std::fmax(baseTangents.a.y, baseTangents.b.y)};
    }
    T3 = T4 = {J2.x, PlanAxisY};
    const Crossings joint1 = EllipseTangentsFromPoint(J2.x, PlanAxisY, HalfWidthOfJoint2Plan, RadiusOfPipe, T1.x, T1.y);
    if (joint1.count > 0) T3 = joint1.a;
    const Crossings joint2 = EllipseTangentsFromPoint(J2.x, PlanAxisY, HalfWidthOfJoint2Plan, RadiusOfPipe, T2.x, T2.y);
    if (joint2.count > 0) T4 = joint2.a;
    const double k13 = SlopeOrUpright(T1, T3);
    OutlineMeetsPipeTop = {T1.x + (PlanAxisY - RadiusOfPipe - T1.y) / (std::fabs(k13) < 1e-12 ? 1e-12 : k13),
                           PlanAxisY - RadiusOfPipe};
    SlopeOfBaseToT1 = SlopeOrUpright({B.x, PlanAxisY}, T1);
}

// ------------------------------------------------ the form in two views
void FrontViewOfForm() {
    Select(ThickPen(DarkBlue));
    d.Line(B1, B2);
    d.Path({E2, E1, M1, M2, B1});
    d.Path({E2, N1, N2, B2});
    d.Line(N1, M1);
    d.Line(N2, M2);
    Select(AxisPen);
    d.Line(ConeAxisBelowBase, ConeAxisMidpoint);
    d.Path({J2, J1, AxisBeyondJoint1});
}
// A centre line level at y from `left` to `right`, run on by design
// lengths before and after; an upright one at x from `bottom` up to `top`,
// run on below and above.
void LevelCentreLine(double y, double left, double right, double before, double after) {
    d.Line(Pt{left - before, y}, Pt{right + after, y});
}
void UprightCentreLine(double x, double bottom, double top, double below, double above) {
    d.Line(Pt{x, bottom + below}, Pt{x, top - above});
}
void DiameterSign(const Pt& centre, const Pt& a, const Pt& b) {
    d.EllipseOutline(centre, 6);
    d.Line(a, b);
}
void Dimensions() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double l = 12;  // the arrowheads' length
    d.Line(BendCentre + Pt{0, 8}, E2 + Pt{0, 5});
    d.Line(BendCentre + Pt{-8, 0}, BendCentre + Pt{8, 0});
    d.Line(BendCentre, N2 * 0.9 + BendCentre * 0.1);
    d.Line(BendCentre, N1 * 0.9 + BendCentre * 0.1);
    d.Line(ExtendedBeyond(Midpoint(M2, M1), BendCentre, 0.05), BendCentre);
    d.Line(ExtendedBeyond(Midpoint(M1, E1), BendCentre, 0.05), BendCentre);
    // The end opening.
    d.Line(E1, E1 + Pt{55, 0});
    d.Line(E2, E2 + Pt{55, 0});
    const Pt top = E1 + Pt{50, 0}, bottom = E2 + Pt{50, 0};
    d.Line(top, bottom);
    d.ArrowHead(top, 200, l, 1, 2);
    d.ArrowHead(bottom, -200, l, 1, 2);
    // The base.
    d.Line(B1, B1 + Pt{0, 40});
    d.Line(B2, B2 + Pt{0, 40});
    const Pt left = B1 + Pt{0, 35}, right = B2 + Pt{0, 35};
    d.Line(left, right);
    d.ArrowHead(left, 0.01, l, 1, 2);
    d.ArrowHead(right, 0.01, l, 0, 2);
    // Joint 2: its extension lines square to M2N2, t design units down.
    auto off = [](const Pt& p, double t) { return p + Pt{-t * SlopeM2N2, t}; };
    d.Line(M2, off(M2, 35));
    d.Line(N2, off(N2, 32));
    const Pt d1 = off(M2, 30), d2 = off(N2, 27);
    d.Line(d1, d2);
    d.ArrowHead(d1, SlopeM2N2, l, 1, 2);
    d.ArrowHead(d2, SlopeM2N2, l, 0, 2);
    // The diameter signs.
    DiameterSign(B + Pt{0, 27}, B + Pt{-6, 33}, B + Pt{6, 21});
    DiameterSign(E + Pt{40, 0}, E + Pt{46, 6}, E + Pt{34, -6});
    DiameterSign(J2 + Pt{-3, 25}, J2 + Pt{-9, 31}, J2 + Pt{3, 19});
}
void PlanOfForm() {
    Select(ThickPen(DarkBlue));
    d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, SlopeOfBaseToT1, -SlopeOfBaseToT1, FirstToFirst);
    d.Line(Pt{BendCentre.x, PlanAxisY - RadiusOfPipe}, Pt{BendCentre.x, PlanAxisY + RadiusOfPipe});
    d.EllipseArc(Pt{J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, RadiusOfPipe, UprightSlope, -UprightSlope, FirstToSecond);
    d.EllipseArc(Pt{J1.x, PlanAxisY}, HalfWidthOfJoint1Plan, RadiusOfPipe, UprightSlope, -UprightSlope, FirstToSecond);
    d.Line(Pt{BendCentre.x, PlanAxisY - RadiusOfPipe}, Pt{J2.x, PlanAxisY - RadiusOfPipe});
    d.Line(Pt{BendCentre.x, PlanAxisY + RadiusOfPipe}, Pt{J2.x, PlanAxisY + RadiusOfPipe});
    d.Line(T1, OutlineMeetsPipeTop);
    d.Line(T2, {OutlineMeetsPipeTop.x, PlanAxisY + RadiusOfPipe});
    Select(ThinPen(DarkBlue));
    d.Line(T3, OutlineMeetsPipeTop);
    d.Line(T4, {OutlineMeetsPipeTop.x, PlanAxisY + RadiusOfPipe});
    Select(DashedPen(Blue));
    d.EllipseArc(Pt{J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, RadiusOfPipe, UprightSlope, -UprightSlope, SecondToFirst);
    d.EllipseArc(Pt{J1.x, PlanAxisY}, HalfWidthOfJoint1Plan, RadiusOfPipe, UprightSlope, -UprightSlope, SecondToFirst);
    d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, SlopeOfBaseToT1, -SlopeOfBaseToT1, SecondToSecond);
    Select(AxisPen);
    LevelCentreLine(PlanAxisY, B.x - RadiusOfBase, BendCentre.x, 10, 10);
    UprightCentreLine(B.x, PlanAxisY + RadiusOfBase, PlanAxisY - RadiusOfBase, 8, 10);
    UprightCentreLine(J2.x, PlanAxisY + RadiusOfPipe, PlanAxisY - RadiusOfPipe, 10, 15);
    UprightCentreLine(J1.x, PlanAxisY + RadiusOfPipe, PlanAxisY - RadiusOfPipe, 10, 15);
    // The fragments' numbers in both views.
    d.Labels(25, Times, Regular,
             {FreeLabel{J2, 60, -78, "I"},
              {J2, 0, -55, "II"},
              {J2, -30, 80, "III"},
              {{J2.x, PlanAxisY}, 60, -35, "I"},
              {{J2.x, PlanAxisY}, -18, -35, "II"},
              {{B.x, PlanAxisY}, 10, -35, "III"}});
}

// ------------------------------------------- fragment I rolled out
void EnlargedFragment() {
    Select(ThickPen(DarkBlue));
    d.Path({E2Enlarged, E1Enlarged, M1Enlarged, N1Enlarged, E2Enlarged});
    d.EllipseOutline(ProfileCentre, RadiusOfProfile);
    Select(AxisPen);
    d.Line(ExtendedBeyond(S1, S2, 0.1), ExtendedBeyond(S2, S1, 0.1));
}
void ProfileDots() {
    for (int i = 0; i <= 11; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {ProfileDivisions[i]});
}
void DrawnGenerators(int last) {
    Select(ThickPen(Red));
    for (int i = 0; i <= last; ++i) d.Line(GeneratorOnOpening[i], GeneratorOnJoint[i]);
}
// A development of fragment I or II: its polygon of 27 points, filled and
// outlined in the pen and brush in force.
void DevelopmentPolygon(const FragmentDevelopment& polygon) {
    d.FilledPointPath(polygon);
    d.PointPath(polygon);
}
// Its inner generators, in the thin dark-blue pen.
void InnerGenerators(const FragmentDevelopment& polygon) {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 11; ++i) d.Line(polygon[i], polygon[25 - i]);
}
// The upright centre line of a development of fragment I or II at x, run
// on 10 design units above it and 15 below.
void CentreLine(double x) {
    Select(AxisPen);
    const double top = FragmentOne[0].y, bottom = FragmentOne[12].y;
    d.Line(Pt{x, top - 10}, Pt{x, bottom + 15});
}
// Fragment II's development stands one unit clear of fragment I's.
double CopyShift() { return FragmentOne[6].x - FragmentOne[19].x + 1; }

// ------------------------------------ fragment III by triangulation
void FragmentThreeFront() {
    Select(ThickPen(DarkBlue));
    d.Path({N2, M2, B1, B2, N2});
}
void FragmentThreePlan(bool exact) {
    Select(ThickPen(DarkBlue));
    d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, SlopeOfBaseToT1, -SlopeOfBaseToT1, FirstToFirst);
    if (exact) d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, -SlopeOfBaseToXc, SlopeOfBaseToXc, FirstToFirst);
    d.EllipseOutline({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan);
    d.Line(T1, T3OnCone);
    d.Line(T2, T4OnCone);
    Select(DashedPen(Blue));
    if (exact) d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, -SlopeOfBaseToT1, SlopeOfBaseToT1, FirstToFirst);
    else d.CircleArc(Pt{B.x, PlanAxisY}, RadiusOfBase, SlopeOfBaseToT1, -SlopeOfBaseToT1, SecondToSecond);
}
// The plan's centre lines, the level one run on `planRunOn` design units
// past the bend's centre (short of it when negative), and the cone's axis.
void FragmentThreeCentreLines(double planRunOn, const Pt& axisEnd) {
    Select(AxisPen);
    LevelCentreLine(PlanAxisY, B.x - RadiusOfBase, BendCentre.x, 10, planRunOn);
    UprightCentreLine(B.x, PlanAxisY + RadiusOfBase, PlanAxisY - RadiusOfBase, 8, 10);
    UprightCentreLine(J2.x, PlanAxisY + HalfHeightOfJoint2Plan, PlanAxisY - HalfHeightOfJoint2Plan, 10, 15);
    d.Line(ConeAxisBelowBase, axisEnd);
}
void LabelsOfK() {
    d.Labels(19, Times, Italic, {FreeLabel{KFront, -30, -5, "K''"}, {{KPlan.x, PlanAxisY}, 5, -5, "K'"}});
}
// The picture of step 14 without its text pages.
void FragmentThree() {
    FragmentThreeFront();
    FragmentThreePlan(true);
    FragmentThreeCentreLines(10, KFront);
    Select(ThinPen(DarkBlue));
    d.Line(KPlan, T3OnCone);
    d.Line(KPlan, T4OnCone);
    d.Line(KFront, M2);
    d.Line(KFront, N2);
    Select(ColorBrush(White));
    d.Dots({KFront}, 2);
    d.Dots({KPlan}, 2);
    LabelsOfK();
}
void GeneratorZero() {
    Select(ThickPen(Red));
    d.Line(BasePlanDivisions[0], {J2.x + HalfWidthOfJoint2Plan, PlanAxisY});
    d.Line(B2, N2);
}
// The half development's inner generators, from the stretch.
void HalfGenerators(const HalfDevelopment& half) {
    Select(ThinPen(DarkBlue));
    for (int j = 1; j <= 5; ++j) d.Line(half[j], half[DIndex(2 * j)]);
}
// Its upper curve and base curve, with the first generator edge D0U0
// or without it.
void HalfOutlineOfForm(const HalfDevelopment& half, bool firstEdge = true) {
    d.PointPath(&half[7], firstEdge ? 14 : 13);
    d.PointPath(half.data(), 7);
}
// Reflection of p in the mirror line.
Pt Reflect(const Pt& p) {
    const double k = SlopeOrUpright(MirrorLineStart, MirrorLineEnd);
    const Pt q = Meet(p, std::fabs(k) < 1e-12 ? 1e12 : -1 / k, MirrorLineStart, k);
    return 2 * q - p;
}

// ------------------------------------------------------------ presses
void GivenForm() {
    SetCaption("    11.17  Развёртка  технической  формы");
    FrontViewOfForm();
    Dimensions();
    Text11_17Page1();
}
void PlanOfTheForm() {
    SolvePlan();
    PlanOfForm();
    Text11_17Page2();
}
void RollingMethod() { Text11_17Page3(); }
void FragmentOneEnlarged() {
    EraseDrawingArea();
    Select(ThickPen(DarkBlue));
    d.Path({E2Enlarged, E1Enlarged, M1Enlarged, N1Enlarged, E2Enlarged});
    Select(AxisPen);
    d.Line(ExtendedBeyond(S1, S2, 0.1), ExtendedBeyond(S2, S1, 0.1));
}
void ProfileCircle() {
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(ProfileCentre, RadiusOfProfile);
}
void ProfileDivided() {
    for (int i = 0; i <= 12; ++i) {
        const double a = Radians(90 + 30 * i);
        ProfileDivisions[i] = {ProfileCentre.x + RadiusOfProfile * std::cos(a),
                               ProfileCentre.y + RadiusOfProfile * std::sin(a)};
    }
    ProfileDots();
}
void GeneratorsThroughDivisions() {
    Select(EmeraldPen);
    for (int i = 0; i <= 11; ++i) d.Line(ProfileDivisions[i], {E1Enlarged.x, ProfileDivisions[i].y});
    for (int i = 0; i <= 12; ++i) {
        GeneratorOnOpening[i] = {E1Enlarged.x, ProfileDivisions[i].y};
        GeneratorOnJoint[i] = Meet(M1Enlarged, SlopeM1N1Enlarged, GeneratorOnOpening[i], SlopeOfGenerators);
    }
    DrawnGenerators(12);
}
void GeneratorsZeroToSix() {
    EraseDrawingArea();
    EnlargedFragment();
    ProfileDots();
    DrawnGenerators(6);
}
void FirstGeneratorRolled() {
    RolledOnOpening[0] = Meet(RollingStart, SlopeOfGenerators, GeneratorOnOpening[0], -1 / SlopeOfGenerators);
    RolledOnJoint[0] = RollingStart * 2 - RolledOnOpening[0];
    RolledOpeningCurve[0] = RolledOnOpening[0];
    RolledJointCurve[0] = RolledOnJoint[0];
    Select(EmeraldPen);
    d.Line(GeneratorOnOpening[0], RolledOnOpening[0]);
    d.Line(GeneratorOnJoint[0], RolledOnJoint[0]);
    Select(ThickPen(Red));
    d.Line(RolledOnOpening[0], RolledOnJoint[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {RolledOnOpening[0], RolledOnJoint[0], GeneratorOnOpening[0], GeneratorOnJoint[0]})
        d.Dots({p}, 2);
    RolledGenerators = 0;
}
void NextGeneratorRolled() {
    ++RolledGenerators;
    const int n = RolledGenerators;
    RolledOnOpening[n] = RolledOnOpening[n - 1];
    const Crossings division = IntersectLineCircle(RolledOnOpening[n - 1], ProfileDivisionArc, GeneratorOnOpening[n],
                                                   -1 / SlopeOfGenerators);
    if (division.count > 0) RolledOnOpening[n] = division.b;
    RolledOnJoint[n] = RolledOnOpening[n] + (GeneratorOnJoint[n] - GeneratorOnOpening[n]);
    RolledOpeningCurve[n] = RolledOnOpening[n];
    RolledJointCurve[n] = RolledOnJoint[n];
    Select(EmeraldPen);
    d.Line(GeneratorOnOpening[n], RolledOnOpening[n]);
    d.Line(GeneratorOnJoint[n], RolledOnJoint[n]);
    d.EllipseOutline(RolledOnOpening[n - 1], ProfileDivisionArc + 1);
    Select(ThickPen(Red));
    d.Line(RolledOnOpening[n], RolledOnJoint[n]);
    Select(ThinPen(DarkBlue));
    for (const Pt& p : {RolledOnOpening[0], RolledOnJoint[0], RolledOnOpening[n], RolledOnJoint[n],
                        GeneratorOnOpening[n], GeneratorOnJoint[n]})
        d.Dots({p}, 2);
}
void RolledSoFar() {
    EraseDrawingArea();
    EnlargedFragment();
    ProfileDots();
    DrawnGenerators(6);
    for (int k = 0; k <= RolledGenerators; ++k) d.Line(RolledOnOpening[k], RolledOnJoint[k]);
    Select(EmeraldPen);
    d.Line(GeneratorOnOpening[0], RolledOnOpening[0]);
    d.Line(GeneratorOnJoint[0], RolledOnJoint[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 0; k <= RolledGenerators; ++k)
        for (const Pt& p : {RolledOnOpening[k], RolledOnJoint[k], GeneratorOnOpening[k], GeneratorOnJoint[k]})
            d.Dots({p}, 2);
    if (RolledGenerators < 12) GoToStep(NextGeneratorRolled);
}
void RolledCurves() {
    Select(ThickPen(DarkBlue));
    d.PointPath(RolledOpeningCurve);
    d.PointPath(RolledJointCurve);
    const Pt mid = RolledOnOpening[12] + (GeneratorOnJoint[12] - GeneratorOnOpening[12]) * 0.5;
    Select(AxisPen);
    d.Line(ExtendedBeyond(RollingStart, mid, 0.01), ExtendedBeyond(mid, RollingStart, 0.02));
    Select(ColorBrush(White));
    for (int k = 0; k <= 12; ++k)
        for (const Pt& p : {RolledOnOpening[k], RolledOnJoint[k], GeneratorOnOpening[k], GeneratorOnJoint[k]})
            d.Dots({p}, 2);
}
void FragmentOneDeveloped() {
    EraseDrawingArea();
    const double cos15 = std::cos(Radians(15)), sin15 = std::sin(Radians(15));
    for (int i = 0; i <= 12; ++i) {
        // The rolled end turned by 15 degrees and raised 100 units, and its
        // mirror image about the centre line.
        const Pt r = {RolledOnOpening[i].x * cos15 - RolledOnOpening[i].y * sin15,
                      RolledOnOpening[i].x * sin15 + RolledOnOpening[i].y * cos15 - 100};
        FragmentOne[i] = r;
        FragmentOne[25 - i] = {2 * DevelopmentCentreX - r.x, r.y};
    }
    FragmentOne[26] = FragmentOne[0];
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DevelopmentPolygon(FragmentOne);
    InnerGenerators(FragmentOne);
    CentreLine(DevelopmentCentreX);
}
void FragmentTwoCopied() {
    const double shift = CopyShift();
    for (int i = 0; i <= 26; ++i) FragmentTwo[i] = FragmentOne[i] + Pt{shift, 0};
    Select(ThickPen(DarkBlue));
    DevelopmentPolygon(FragmentTwo);
    InnerGenerators(FragmentTwo);
    CentreLine(DevelopmentCentreX + shift);
}
void FragmentThreeGiven() {
    const Crossings joint1 = EllipseTangentsFromPoint(J2.x, PlanAxisY, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                      T1.x, T1.y);
    T3OnCone = joint1.count > 0 ? joint1.a : T3;
    const Crossings joint2 = EllipseTangentsFromPoint(J2.x, PlanAxisY, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                      T2.x, T2.y);
    T4OnCone = joint2.count > 0 ? joint2.a : T4;
    JointMeetsBase = {B.x, PlanAxisY - RadiusOfBase};
    const Crossings jointAndBase = IntersectEllipseCircle(J2.x, PlanAxisY, HalfWidthOfJoint2Plan,
                                                          HalfHeightOfJoint2Plan, B.x, RadiusOfBase);
    if (jointAndBase.count > 0) JointMeetsBase = jointAndBase.a;
    SlopeOfBaseToXc = SlopeOrUpright({B.x, PlanAxisY}, JointMeetsBase);
    ClearScreen();
    FragmentThree();
    Text11_17Page1();
    Text11_17Page2();
    Text11_17Page4();
}
void BaseDivided() {
    for (int i = 0; i <= 12; ++i)
        BasePlanDivisions[i] = {B.x + RadiusOfBase * std::cos(Radians(30 * i)),
                                PlanAxisY - RadiusOfBase * std::sin(Radians(30 * i))};
    for (int i = 0; i <= 11; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlanDivisions[i]});
}
void FirstConeGenerator() {
    DDeveloped[0] = B2;
    UDeveloped[0] = N2;
    GeneratorZero();
    d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlanDivisions[0]});
    CurrentGenerator = 1;
}
void PlanAndFront(int m) {
    Select(ThickPen(Red));
    d.Line(BasePlanDivisions[m], UPlan[m]);
    d.Line({BasePlanDivisions[m].x, BaseFrontY}, {UPlan[m].x, UFrontY[m]});
}
void GeneratorDeveloped();
void ConeDevelopedSoFar();
void GeneratorInBothViews() {
    const int m = CurrentGenerator;
    UPlan[m] = T3OnCone;
    if (m != 2) {
        const Crossings onJoint = IntersectLineEllipse(J2.x, PlanAxisY, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                       KPlan.x, KPlan.y, SlopeOrUpright(KPlan, BasePlanDivisions[m]));
        if (onJoint.count > 0) UPlan[m] = m == 1 || m == 6 ? onJoint.b : onJoint.a;
    }
    UFrontY[m] = (UPlan[m].x - N2.x) * SlopeM2N2 + N2.y;
    RotationRadius[m] = Distance(KPlan, BasePlanDivisions[m]);
    SlopeOfRotatedGenerator[m] = (BaseFrontY - KFront.y) / (RotationRadius[m] > 0 ? -RotationRadius[m] : -1e-9);
    RotatedUFrontX[m] = KFront.x + (UFrontY[m] - KFront.y) / SlopeOfRotatedGenerator[m];
    TrueLengthKD[m] = std::hypot(RotationRadius[m], KFront.y - BaseFrontY);
    TrueLengthDU[m] = Distance({KFront.x - RotationRadius[m], BaseFrontY}, {RotatedUFrontX[m], UFrontY[m]});
    Select(ThinPen(DarkGreen));
    d.Line(BasePlanDivisions[m], {BasePlanDivisions[m].x, BaseFrontY});
    d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlanDivisions[m]});
    PlanAndFront(m);
    if (m == 6) {
        // The last generator done: the development follows in the same press.
        GoToStep(ConeDevelopedSoFar);
        GeneratorDeveloped();
    }
}
void GeneratorTurnedToTrueLength() {
    const int m = CurrentGenerator;
    Select(ThinPen(DarkGreen));
    d.CircleArc(KPlan, RotationRadius[m], SlopeOrUpright(KPlan, BasePlanDivisions[m]), 0, SecondToSecond);
    d.Line(Pt{RotatedUFrontX[m], UFrontY[m]}, Pt{UPlan[m].x, UFrontY[m]});
    d.Line(Pt{KFront.x - RotationRadius[m], PlanAxisY}, Pt{KFront.x - RotationRadius[m], BaseFrontY});
    Select(ThinPen(Red));
    d.Line(Pt{RotatedUFrontX[m], UFrontY[m]}, KFront);
    d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlanDivisions[m]});
    Select(ThickPen(Red));
    d.Line(Pt{KFront.x - RotationRadius[m], BaseFrontY}, Pt{RotatedUFrontX[m], UFrontY[m]});
}
void GeneratorDeveloped() {
    const int m = CurrentGenerator;
    DDeveloped[m] = DDeveloped[m - 1];
    const Crossings developed = IntersectCircles(KFront, TrueLengthKD[m], DDeveloped[m - 1], BaseDivisionArc);
    if (developed.count > 0) DDeveloped[m] = developed.a.x > developed.b.x ? developed.a : developed.b;
    UDeveloped[m] = DDeveloped[m] -
                    (DDeveloped[m] - KFront) * (TrueLengthKD[m] > 0 ? TrueLengthDU[m] / TrueLengthKD[m] : 0);
    Select(ThinPen(DarkGreen));
    d.EllipseOutline(DDeveloped[m - 1], BaseDivisionArc);
    d.CircleArc(KFront, TrueLengthKD[m] + 1, SlopeOfRotatedGenerator[m], SlopeOrUpright(KFront, DDeveloped[m]),
                m == 1 ? 3 : 2);
    Select(ThinPen(Red));
    d.Line(KFront, DDeveloped[m]);
    Select(ThickPen(Red));
    d.Line(DDeveloped[m], UDeveloped[m]);
    Select(ThickPen(DarkBlue));
    d.Line(DDeveloped[m - 1], DDeveloped[m]);
    d.Line(UDeveloped[m - 1], UDeveloped[m]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {Pt{KFront.x - RotationRadius[m], BaseFrontY}, Pt{RotatedUFrontX[m], UFrontY[m]}, UDeveloped[m],
                        DDeveloped[m], UDeveloped[m - 1], DDeveloped[m - 1]})
        d.Dots({p}, 2);
}
void ConeDevelopedSoFar() {
    const int m = CurrentGenerator;
    if (m < 5) {
        EraseDrawingArea();
    } else {
        ClearScreen();
        Text11_17Page5();
    }
    FragmentThree();
    for (int i = 0; i <= 11; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlanDivisions[i]});
    GeneratorZero();
    for (int j = 1; j <= m; ++j) {
        Select(ThickPen(Red));
        d.Line(DDeveloped[j], UDeveloped[j]);
        PlanAndFront(j);
        Select(ThickPen(DarkBlue));
        d.Line(DDeveloped[j - 1], DDeveloped[j]);
        d.Line(UDeveloped[j - 1], UDeveloped[j]);
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j <= m; ++j) {
        d.Dots({UDeveloped[j]}, 2);
        d.Dots({DDeveloped[j]}, 2);
    }
    d.Dots({KFront}, 2);
    d.Dots({KPlan}, 2);
    LabelsOfK();
    if (m < 6) {
        ++CurrentGenerator;
        GoToStep(GeneratorInBothViews);
    }
}
void HalfDevelopmentOfFragmentThree() {
    const double arcOf15 = RadiusOfBase * Pi / 12;
    Pt onBase[13];
    onBase[0] = B2;
    for (int i = 1; i <= 12; ++i) {
        const Pt p = {B.x + RadiusOfBase * std::cos(Radians(15 * i)),
                      PlanAxisY - RadiusOfBase * std::sin(Radians(15 * i))};
        const double l = std::hypot(Distance(KPlan, p), KFront.y - BaseFrontY);
        onBase[i] = onBase[i - 1];
        const Crossings developed = IntersectCircles(KFront, l, onBase[i - 1], arcOf15);
        if (developed.count > 0) onBase[i] = developed.a.x > developed.b.x ? developed.a : developed.b;
    }
    for (int j = 0; j <= 6; ++j) FragmentThreeHalf[j] = UDeveloped[j];
    for (int i = 0; i <= 12; ++i) FragmentThreeHalf[DIndex(i)] = onBase[i];
    FragmentThreeHalf[20] = UDeveloped[0];
    ClearScreen();
    Select(ThickPen(DarkBlue));
    FragmentThreeFront();
    Select(PaleLavenderBrush);
    d.FilledPointPath(FragmentThreeHalf);
    d.PointPath(FragmentThreeHalf);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(-10, ConeAxisMidpoint);
    HalfGenerators(FragmentThreeHalf);
    Text11_17Page5();
}
void MirrorLine() {
    const Pt u6 = FragmentThreeHalf[6], d12 = FragmentThreeHalf[DIndex(12)];
    MirrorLineStart = ExtendedBeyond(u6, d12, 0.1);
    MirrorLineEnd = ExtendedBeyond(d12, u6, 0.1);
    ClearScreen();
    Select(PaleLavenderBrush);
    d.FilledPointPath(FragmentThreeHalf);
    Select(ThickPen(DarkBlue));
    FragmentThreeFront();
    HalfOutlineOfForm(FragmentThreeHalf, false);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(10, ConeAxisMidpoint);
    HalfGenerators(FragmentThreeHalf);
    Select(AxisPen);
    d.Line(MirrorLineStart, MirrorLineEnd);
    Text11_17Page5();
}
void MirroredHalf() {
    for (int i = 0; i <= 20; ++i) FragmentThreeMirror[i] = Reflect(FragmentThreeHalf[i]);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.FilledPointPath(FragmentThreeMirror);
    HalfOutlineOfForm(FragmentThreeMirror);
    Select(EmeraldPen);
    for (int j = 0; j <= 5; ++j) {
        d.Line(FragmentThreeHalf[j], FragmentThreeMirror[j]);
        d.Line(FragmentThreeHalf[DIndex(2 * j)], FragmentThreeMirror[DIndex(2 * j)]);
    }
    HalfGenerators(FragmentThreeMirror);
    Select(AxisPen);
    d.Line(MirrorLineStart, MirrorLineEnd);
}
void DrawUpright() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.FilledPointPath(FragmentThreeUpright);
    d.FilledPointPath(FragmentThreeUprightMirror);
    HalfOutlineOfForm(FragmentThreeUpright);
    HalfOutlineOfForm(FragmentThreeUprightMirror);
    HalfGenerators(FragmentThreeUpright);
    HalfGenerators(FragmentThreeUprightMirror);
    Select(AxisPen);
    d.Line(UprightMirrorLineStart, MirrorLineEnd);
}
void TurnedUpright() {
    const double l = Distance(MirrorLineStart, MirrorLineEnd);
    const double ca = l > 0 ? (MirrorLineEnd.y - MirrorLineStart.y) / l : 1,
                 sa = l > 0 ? -(MirrorLineEnd.x - MirrorLineStart.x) / l : 0;
    auto turn = [ca, sa](const Pt& p) {
        return Pt{MirrorLineEnd.x + (p.x - MirrorLineEnd.x) * ca + (p.y - MirrorLineEnd.y) * sa,
                  MirrorLineEnd.y - (p.x - MirrorLineEnd.x) * sa + (p.y - MirrorLineEnd.y) * ca};
    };
    for (int i = 0; i <= 20; ++i) {
        FragmentThreeUpright[i] = turn(FragmentThreeHalf[i]);
        FragmentThreeUprightMirror[i] = turn(FragmentThreeMirror[i]);
    }
    UprightMirrorLineStart = turn(MirrorLineStart);
    ClearScreen();
    DrawUpright();
    Text11_17Page5();
}
void AllThreeDevelopments() {
    ClearScreen();
    DrawUpright();
    const double shift = CopyShift();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DevelopmentPolygon(FragmentOne);
    DevelopmentPolygon(FragmentTwo);
    InnerGenerators(FragmentOne);
    InnerGenerators(FragmentTwo);
    CentreLine(DevelopmentCentreX + shift);
    CentreLine(DevelopmentCentreX);
}

// The construction's outline, a press a line.
const StepRoutine Steps[] = {
    // The form: its front view with dimensions, its plan, the method of fragment I.
    GivenForm, PlanOfTheForm, RollingMethod,
    // Fragment I enlarged, its profile circle divided, the generators through the divisions.
    FragmentOneEnlarged, ProfileCircle, ProfileDivided, GeneratorsThroughDivisions, GeneratorsZeroToSix,
    // The generators rolled out one a press (NextGeneratorRolled and RolledSoFar repeated until
    // all twelve are).
    FirstGeneratorRolled, NextGeneratorRolled, RolledSoFar, RolledCurves,
    // The developments of fragments I and II.
    FragmentOneDeveloped, FragmentTwoCopied,
    // Fragment III: its base divided, each generator in both views, turned to its true length and
    // developed (GeneratorInBothViews to ConeDevelopedSoFar repeated for generators 1 to 6).
    FragmentThreeGiven, BaseDivided, FirstConeGenerator, GeneratorInBothViews, GeneratorTurnedToTrueLength,
    GeneratorDeveloped, ConeDevelopedSoFar,
    // Its half development, mirrored and turned upright; the three developments together.
    HalfDevelopmentOfFragmentThree, MirrorLine, MirroredHalf, TurnedUpright, AllThreeDevelopments};

}  // namespace

void Illustration11_17() { RunStep(Steps); }

namespace {

// The rule above pages 3 and 4.
constexpr SeparatorRule Rule17 = {430, 250, ThinPen(DarkBlue)};

const TextLine Page1Lines[] = {
    {448, 15, "Дана техническая форма, составленная"},
    {430, 35, "из переходов от кругового сечения"},
    {430, 55, "одного диаметра к круговому сечению"},
    {430, 75, "другого диаметра; плоскости сечений"},
    {430, 95, "не параллельны."},
    {448, 115, "Требуется построить развёртку формы."},
};
const PageDescription Page1 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.17", Page1);

const TextLine Page2Lines[] = {
    {448, 145, "Фрагмент  I – эллиптический цилиндр,"},  {430, 165, "усечённый двумя круговыми сечениями."},
    {448, 185, "Фрагмент  II тождествен фрагменту  I."}, {448, 205, "Фрагмент  III – эллиптический конус"},
    {430, 225, "между двумя круговыми сечениями."},
};
const PageDescription Page2 = {.height = SteppedBody11,
                               .colour = SlateText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.17", Page2);


// clang-format off
const TextLine Page3Lines[] = {
    {445, 255, "Развёртку фрагмента I выполним способом"},
    {430, 275, "раскатки: его нормальное сечение –"},
    {430, 295, "эллипс, а профильное – окружность."},
    {430, 315, "Начиная построение от профильного"},
    {430, 335, "сечения, можно откладывать длины дуг"},
    {430, 355, "вместо хорд, что повышает точность."},
};
// clang-format on
const PageDescription Page3 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule17};
MORLIN_PAGE("11.17", Page3);

// Fragment III's method: page 4 and, 195 units lower, page 5.
const TextLine Page4Lines[] = {
    {440, 255, "Развёртку фрагмента III выполним методом"},
    {430, 275, "триангуляции, заменив конус вписанной"},
    {430, 295, "в него пирамидой. Натуральные длины"},
    {430, 315, "образующих найдём вращением вокруг"},
    {430, 335, "высоты конуса."},
};
const PageDescription Page4 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule17};
MORLIN_PAGE("11.17", Page4);

const TextLine Page5Lines[] = {
    {440, 450, "Развёртку фрагмента III выполним методом"},
    {430, 470, "триангуляции, заменив конус вписанной"},
    {430, 490, "в него пирамидой. Натуральные длины"},
    {430, 510, "образующих найдём вращением вокруг"},
    {430, 530, "высоты конуса."},
};
const PageDescription Page5 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.17", Page5);

}  // namespace

void Text11_17Page1() { PrintPage(Page1); }

void Text11_17Page2() { PrintPage(Page2); }

void Text11_17Page3() { PrintPage(Page3); }

void Text11_17Page4() { PrintPage(Page4); }

void Text11_17Page5() { PrintPage(Page5); }
