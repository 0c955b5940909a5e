// Illustration 11.17: the development of a transition piece from a large
// horizontal circular opening to a smaller vertical one.  The form is made
// of three fragments: two equal pieces of a bent pipe (elliptical cylinders
// cut by two planes in circles) and an elliptical cone between the base
// circle and the first joint.  Fragment I is developed by rolling out from
// its profile circle and copied for fragment II; fragment III by
// triangulation, the true lengths of its generators found by rotation about
// the cone's height; the last press shows the three developments together.
// Every point, length and offset is in design units, drawn through one
// Drawing.  The plan's outline, the rolling and the triangulation are built
// once from the givens; the steps draw them.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

const View d(DesignUnits);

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
constexpr Pt B1 = {B.x - RadiusOfBase, BaseFrontY};
constexpr Pt B2 = {B.x + RadiusOfBase, BaseFrontY};
constexpr Pt BendCentre = {B.x + 90 * FormScale, BaseFrontY - 60 * FormScale};
constexpr double RadiusOfPipe = 25 * FormScale;
constexpr double OuterRadiusOfBend = 75 * FormScale;
constexpr double InnerRadiusOfBend = 25 * FormScale;
constexpr Pt E = {BendCentre.x, BendCentre.y - 50 * FormScale};
constexpr Pt E1 = {BendCentre.x, E.y - RadiusOfPipe};
constexpr Pt E2 = {BendCentre.x, E.y + RadiusOfPipe};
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
const Pt ConeAxisBelowBase = PointAt(B, KFront, -0.05);
const Pt ConeAxisMidpoint = Midpoint(B, KFront);
const Pt AxisBeyondJoint1 = PointAt(E, J1, -0.2);
// The plan: its axis, the centres of the base and of the joints on it, the
// apex, the joints' half widths (ellipses about the axis).
constexpr double PlanAxisY = BaseFrontY + RadiusOfBase + 45;
constexpr Pt BasePlanCentre = {B.x, PlanAxisY};
const Pt Joint1PlanCentre = {J1.x, PlanAxisY}, Joint2PlanCentre = {J2.x, PlanAxisY};
const Pt KPlan = {KFront.x, PlanAxisY};
const double HalfWidthOfJoint2Plan = (N2.x - M2.x) / 2, HalfWidthOfJoint1Plan = (N1.x - M1.x) / 2;

// The plan's outline: the tangents from K to the base touch it at T1 and
// T2, those from T1 and T2 to joint 2 touch it at T3 and T4; the outlines
// from T1 and T2 meet the pipe's top and bottom edges.
struct PlanOutline {
    Pt t1, t2, t3, t4;
    Pt meetsPipeTop, meetsPipeBottom;
    double slopeOfBaseToT1;  // from the base's centre, the visible arc's ends
};
// A slope this near level stands for the level line where a line through
// T1 must still reach the pipe's outline.
constexpr double LeastSlope = 1e-12;
PlanOutline ConstructPlanOutline() {
    PlanOutline o;
    o.t1 = o.t2 = B2;
    const Crossings baseTangents = EllipseTangentsFromPoint({BasePlanCentre.x, BasePlanCentre.y}, RadiusOfBase,
                                                            RadiusOfBase, {KPlan.x, KPlan.y});
    if (baseTangents.count > 0) {
        o.t1 = {baseTangents.a.x, std::fmin(baseTangents.a.y, baseTangents.b.y)};
        o.t2 = {baseTangents.a.x, std::fmax(baseTangents.a.y, baseTangents.b.y)};
    }
    o.t3 = o.t4 = Joint2PlanCentre;
    const Crossings fromT1 = EllipseTangentsFromPoint({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, RadiusOfPipe,
                                                      {o.t1.x, o.t1.y});
    if (fromT1.count > 0) o.t3 = fromT1.a;
    const Crossings fromT2 = EllipseTangentsFromPoint({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, RadiusOfPipe,
                                                      {o.t2.x, o.t2.y});
    if (fromT2.count > 0) o.t4 = fromT2.a;
    const double k13 = SlopeOrUpright(o.t1, o.t3);
    o.meetsPipeTop = PointAtY(o.t1, std::fabs(k13) < LeastSlope ? LeastSlope : k13, PlanAxisY - RadiusOfPipe);
    o.meetsPipeBottom = {o.meetsPipeTop.x, PlanAxisY + RadiusOfPipe};
    o.slopeOfBaseToT1 = SlopeOrUpright(BasePlanCentre, o.t1);
    return o;
}
const PlanOutline Outline = ConstructPlanOutline();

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
constexpr int ProfileDivisionCount = 12;
constexpr double ProfileDivisionArc = RadiusOfProfile * 2 * Pi / ProfileDivisionCount;
// The rolling starts on the centre line of the fragment, a third of its
// length beyond S1; the development's centre line is its x turned by 15
// degrees; the development is raised 100 units; fragment II's development
// stands one unit clear of fragment I's.
const Pt RollingStart = PointAt(S2, S1, -0.35);
constexpr double DevelopmentTurn = 15;
const double DevelopmentCentreX = RollingStart.x * std::cos(Radians(DevelopmentTurn)) -
                                  RollingStart.y * std::sin(Radians(DevelopmentTurn));
constexpr double DevelopmentRise = 100;
constexpr double CopyGap = 1;

// The rolling: the profile's divisions from its top round (the last the
// first again), the generators through them from the opening to the joint,
// and each generator rolled out a division's arc beyond the one before, the
// first square to RollingStart.  A development of fragment I or II: the
// rolled ends on the opening turned, their mirror images about the centre
// line back to the first, and the first again.
using DivisionPoints = std::array<Pt, ProfileDivisionCount + 1>;
using FragmentDevelopment = std::array<Pt, 2 * (ProfileDivisionCount + 1) + 1>;
// In a development of fragment I or II: the index of the mirror image of
// rolled end i.
constexpr int MirrorIndex(int i) { return 2 * ProfileDivisionCount + 1 - i; }
constexpr int MiddleDivision = ProfileDivisionCount / 2;
struct Rolling {
    DivisionPoints profileDivision, onOpening, onJoint, rolledOnOpening, rolledOnJoint;
    FragmentDevelopment fragmentOne, fragmentTwo;
    double copyShift;  // fragment II's development from fragment I's
};
Rolling RollOut() {
    Rolling r;
    for (int i = 0; i <= ProfileDivisionCount; ++i) {
        const double a = Radians(90 + 30 * i);
        r.profileDivision[i] = {ProfileCentre.x + RadiusOfProfile * std::cos(a),
                                ProfileCentre.y + RadiusOfProfile * std::sin(a)};
        r.onOpening[i] = {E1Enlarged.x, r.profileDivision[i].y};
        r.onJoint[i] = Meet(M1Enlarged, SlopeM1N1Enlarged, r.onOpening[i], SlopeOfGenerators);
    }
    r.rolledOnOpening[0] = Meet(RollingStart, SlopeOfGenerators, r.onOpening[0], -1 / SlopeOfGenerators);
    r.rolledOnJoint[0] = RollingStart * 2 - r.rolledOnOpening[0];
    for (int n = 1; n <= ProfileDivisionCount; ++n) {
        r.rolledOnOpening[n] = r.rolledOnOpening[n - 1];
        const Crossings division = LineMeetsCircle(r.rolledOnOpening[n - 1], ProfileDivisionArc, r.onOpening[n],
                                                   -1 / SlopeOfGenerators);
        if (division.count > 0) r.rolledOnOpening[n] = division.b;
        r.rolledOnJoint[n] = r.rolledOnOpening[n] + (r.onJoint[n] - r.onOpening[n]);
    }
    const double cos15 = std::cos(Radians(DevelopmentTurn)), sin15 = std::sin(Radians(DevelopmentTurn));
    for (int i = 0; i <= ProfileDivisionCount; ++i) {
        const Pt& rolled = r.rolledOnOpening[i];
        const Pt turned = {rolled.x * cos15 - rolled.y * sin15, rolled.x * sin15 + rolled.y * cos15 - DevelopmentRise};
        r.fragmentOne[i] = turned;
        r.fragmentOne[MirrorIndex(i)] = MirrorInUpright(turned, DevelopmentCentreX);
    }
    r.fragmentOne.back() = r.fragmentOne[0];
    r.copyShift = r.fragmentOne[MiddleDivision].x - r.fragmentOne[MirrorIndex(MiddleDivision)].x + CopyGap;
    for (std::size_t i = 0; i < r.fragmentOne.size(); ++i) r.fragmentTwo[i] = r.fragmentOne[i] + Pt{r.copyShift, 0};
    return r;
}
const Rolling Rolled = RollOut();

// ------------------------------------------ fragment III (triangulation)
// Joint 2 seen in the plan 5 units taller for the cone; the base divided
// in twelve, the generators U_m D_m of the half form from the base's right
// end (m = 0) round to its left end.
constexpr double HalfHeightOfJoint2Plan = RadiusOfPipe + 5;
constexpr int BaseDivisionCount = 12;
constexpr double BaseDivisionArc = RadiusOfBase * 2 * Pi / BaseDivisionCount;
constexpr int LastGenerator = BaseDivisionCount / 2;
// The half development is U0..U6, then the base's half turn in steps of 15
// degrees (two a generator) D12..D0, then U0 again; D_i sits at DIndex(i).
constexpr int HalfBaseSteps = 2 * LastGenerator;
using HalfDevelopment = std::array<Pt, (LastGenerator + 1) + (HalfBaseSteps + 1) + 1>;
constexpr int DIndex(int i) { return LastGenerator + 1 + HalfBaseSteps - i; }
// A generator of the cone: its end U on joint 2 in plan and front, its foot
// D on the base turned about the cone's height into the front plane (the
// radius of that turn, its slope from K'' and U turned with it), its true
// lengths KD and DU, and its developed ends.
struct ConeGenerator {
    Pt uPlan, uFront;
    double rotationRadius, slopeOfRotated;
    Pt dRotated, uRotated;
    double trueLengthKD, trueLengthDU;
    Pt dDeveloped, uDeveloped;
};
// The triangulation: the tangents from T1 and T2 to the cone's joint
// ellipse touch it at T3 and T4; the joint meets the base circle; the base's
// divisions (the last the first again) and the generators through them;
// the half development, the mirror line through its U6 and D12 run on a
// tenth at both ends, its mirror image in that line, and both turned
// upright about the mirror line's end.
struct Triangulation {
    Pt t3, t4, jointMeetsBase;
    double slopeOfBaseToJointMeet;
    std::array<Pt, BaseDivisionCount + 1> baseDivision;
    std::array<ConeGenerator, LastGenerator + 1> generator;
    HalfDevelopment half, mirror, upright, uprightMirror;
    Pt mirrorLineStart, mirrorLineEnd, uprightMirrorLineStart;
};
// Reflection of p in the line from `start` to `end`.
Pt Reflect(const Pt& p, const Pt& start, const Pt& end) {
    const double k = SlopeOrUpright(start, end);
    const Pt q = Meet(p, std::fabs(k) < 1e-12 ? 1e12 : -1 / k, start, k);
    return 2 * q - p;
}
// Generator m from the one before: U where the plan's line from K through D
// meets the joint (U2 is T3), its front on joint 2, D turned about the
// height, the true lengths, D developed where the circle about K'' of KD
// meets the circle about the D before of a division's arc (the crossing to
// the right), U on K''D at DU from D.
ConeGenerator Generator(const Triangulation& t, int m, const ConeGenerator& before) {
    ConeGenerator g;
    const Pt& foot = t.baseDivision[m];
    g.uPlan = t.t3;
    if (m != 2) {
        const Crossings onJoint = LineMeetsEllipse({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                   {KPlan.x, KPlan.y}, SlopeOrUpright(KPlan, foot));
        if (onJoint.count > 0) g.uPlan = m == 1 || m == LastGenerator ? onJoint.b : onJoint.a;
    }
    g.uFront = PointAtX(N2, SlopeM2N2, g.uPlan.x);
    g.rotationRadius = Distance(KPlan, foot);
    g.slopeOfRotated = (BaseFrontY - KFront.y) / (g.rotationRadius > 0 ? -g.rotationRadius : -1e-9);
    g.dRotated = {KFront.x - g.rotationRadius, BaseFrontY};
    g.uRotated = PointAtY(KFront, g.slopeOfRotated, g.uFront.y);
    g.trueLengthKD = std::hypot(g.rotationRadius, KFront.y - BaseFrontY);
    g.trueLengthDU = Distance(g.dRotated, g.uRotated);
    g.dDeveloped = before.dDeveloped;
    const Crossings developed = CircleMeetsCircle(KFront, g.trueLengthKD, before.dDeveloped, BaseDivisionArc);
    if (developed.count > 0) g.dDeveloped = developed.a.x > developed.b.x ? developed.a : developed.b;
    g.uDeveloped = g.dDeveloped - (g.dDeveloped - KFront) * (g.trueLengthKD > 0 ? g.trueLengthDU / g.trueLengthKD : 0);
    return g;
}
// The half development: U0..U6, then the base's points every 15 degrees
// developed from B2 as the generators' feet are, back to U0.
void HalfDevelopmentOf(Triangulation& t) {
    const double arcOf15 = RadiusOfBase * Pi / HalfBaseSteps;
    std::array<Pt, HalfBaseSteps + 1> onBase;
    onBase[0] = B2;
    for (int i = 1; i <= HalfBaseSteps; ++i) {
        const Pt p = {B.x + RadiusOfBase * std::cos(Radians(15 * i)),
                      PlanAxisY - RadiusOfBase * std::sin(Radians(15 * i))};
        const double l = std::hypot(Distance(KPlan, p), KFront.y - BaseFrontY);
        onBase[i] = onBase[i - 1];
        const Crossings developed = CircleMeetsCircle(KFront, l, onBase[i - 1], arcOf15);
        if (developed.count > 0) onBase[i] = developed.a.x > developed.b.x ? developed.a : developed.b;
    }
    for (int j = 0; j <= LastGenerator; ++j) t.half[j] = t.generator[j].uDeveloped;
    for (int i = 0; i <= HalfBaseSteps; ++i) t.half[DIndex(i)] = onBase[i];
    t.half.back() = t.generator[0].uDeveloped;
}
// The mirror line, the mirror image and both halves turned upright: turned
// about the line's end until the line stands upright.
void MirroredAndTurned(Triangulation& t) {
    const Pt u6 = t.half[LastGenerator], d12 = t.half[DIndex(HalfBaseSteps)];
    t.mirrorLineStart = PointAt(u6, d12, -0.1);
    t.mirrorLineEnd = PointAt(d12, u6, -0.1);
    for (std::size_t i = 0; i < t.half.size(); ++i)
        t.mirror[i] = Reflect(t.half[i], t.mirrorLineStart, t.mirrorLineEnd);
    const Pt start = t.mirrorLineStart, end = t.mirrorLineEnd;
    const double l = Distance(start, end);
    const double ca = l > 0 ? (end.y - start.y) / l : 1, sa = l > 0 ? -(end.x - start.x) / l : 0;
    auto turn = [ca, sa, end](const Pt& p) {
        return Pt{end.x + (p.x - end.x) * ca + (p.y - end.y) * sa, end.y - (p.x - end.x) * sa + (p.y - end.y) * ca};
    };
    for (std::size_t i = 0; i < t.half.size(); ++i) {
        t.upright[i] = turn(t.half[i]);
        t.uprightMirror[i] = turn(t.mirror[i]);
    }
    t.uprightMirrorLineStart = turn(start);
}
Triangulation Triangulate() {
    Triangulation t;
    const Crossings fromT1 = EllipseTangentsFromPoint({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                      {Outline.t1.x, Outline.t1.y});
    t.t3 = fromT1.count > 0 ? fromT1.a : Outline.t3;
    const Crossings fromT2 = EllipseTangentsFromPoint({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                      {Outline.t2.x, Outline.t2.y});
    t.t4 = fromT2.count > 0 ? fromT2.a : Outline.t4;
    t.jointMeetsBase = {B.x, PlanAxisY - RadiusOfBase};
    const Crossings jointAndBase = EllipseMeetsCircle({J2.x, PlanAxisY}, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan,
                                                      B.x, RadiusOfBase);
    if (jointAndBase.count > 0) t.jointMeetsBase = jointAndBase.a;
    t.slopeOfBaseToJointMeet = SlopeOrUpright(BasePlanCentre, t.jointMeetsBase);
    for (int i = 0; i <= BaseDivisionCount; ++i)
        t.baseDivision[i] = {B.x + RadiusOfBase * std::cos(Radians(30 * i)),
                             PlanAxisY - RadiusOfBase * std::sin(Radians(30 * i))};
    t.generator[0] = {};
    t.generator[0].dDeveloped = B2;
    t.generator[0].uDeveloped = N2;
    for (int m = 1; m <= LastGenerator; ++m) t.generator[m] = Generator(t, m, t.generator[m - 1]);
    HalfDevelopmentOf(t);
    MirroredAndTurned(t);
    return t;
}
const Triangulation Cone = Triangulate();

// What a press changes: the generators of fragment I rolled out so far, and
// the generator of fragment III in hand.
struct State {
    int rolledGenerators;
    int currentGenerator;
};
State Current;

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
// The sign of a diameter: a small circle about `centre` struck through
// from centre - halfStroke to centre + halfStroke.
constexpr double DiameterSignRadius = 6;
// The compass's arcs are struck a unit wide of the point they find, clear of
// its dot.
constexpr double CompassClearance = 1;
void DiameterSign(const Pt& centre, const Pt& halfStroke) { d.DiameterSign(centre, DiameterSignRadius, halfStroke); }
// The dimensions: the bend's centre mark and its centre line up to short of
// the opening, the radii (stopping a tenth short of the joints), the end
// opening's and the base's dimension lines with their extension lines run
// on past them, joint 2's square to M2N2.
constexpr double CentreMarkArm = 8;
constexpr double CentreLineShortOfOpening = 5;
constexpr double ExtensionRunOn = 5;
constexpr double OpeningDimensionAt = 50;  // right of the opening
constexpr double BaseDimensionAt = 35;     // below the base
constexpr double Joint2DimensionAtM2 = 30, Joint2DimensionAtN2 = 27;
constexpr double ArrowLength = 12;
constexpr double UprightArrowSlope = 200, LevelArrowSlope = 0.01;
void Dimensions() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(BendCentre + Pt{0, CentreMarkArm}, E2 + Pt{0, CentreLineShortOfOpening});
    d.Line(BendCentre + Pt{-CentreMarkArm, 0}, BendCentre + Pt{CentreMarkArm, 0});
    auto shortOfJoint = [](const Pt& n) { return n * 0.9 + BendCentre * 0.1; };
    d.Line(BendCentre, shortOfJoint(N2));
    d.Line(BendCentre, shortOfJoint(N1));
    d.Line(PointAt(Midpoint(M2, M1), BendCentre, -0.05), BendCentre);
    d.Line(PointAt(Midpoint(M1, E1), BendCentre, -0.05), BendCentre);
    // The end opening.
    d.Line(E1, E1 + Pt{OpeningDimensionAt + ExtensionRunOn, 0});
    d.Line(E2, E2 + Pt{OpeningDimensionAt + ExtensionRunOn, 0});
    const Pt top = E1 + Pt{OpeningDimensionAt, 0}, bottom = E2 + Pt{OpeningDimensionAt, 0};
    d.Line(top, bottom);
    d.ArrowHead(top, UprightArrowSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(bottom, -UprightArrowSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    // The base.
    d.Line(B1, B1 + Pt{0, BaseDimensionAt + ExtensionRunOn});
    d.Line(B2, B2 + Pt{0, BaseDimensionAt + ExtensionRunOn});
    const Pt left = B1 + Pt{0, BaseDimensionAt}, right = B2 + Pt{0, BaseDimensionAt};
    d.Line(left, right);
    d.ArrowHead(left, LevelArrowSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(right, LevelArrowSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    // Joint 2: its extension lines square to M2N2, t design units down.
    auto off = [](const Pt& p, double t) { return p + Pt{-t * SlopeM2N2, t}; };
    d.Line(M2, off(M2, Joint2DimensionAtM2 + ExtensionRunOn));
    d.Line(N2, off(N2, Joint2DimensionAtN2 + ExtensionRunOn));
    const Pt d1 = off(M2, Joint2DimensionAtM2), d2 = off(N2, Joint2DimensionAtN2);
    d.Line(d1, d2);
    d.ArrowHead(d1, SlopeM2N2, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d2, SlopeM2N2, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    // The diameter signs beside the base's, the opening's and joint 2's
    // dimension lines.
    const Pt rising = {DiameterSignRadius, -DiameterSignRadius}, falling = {-DiameterSignRadius, -DiameterSignRadius};
    DiameterSign(B + Pt{0, 27}, rising);
    DiameterSign(E + Pt{40, 0}, falling);
    DiameterSign(J2 + Pt{-3, 25}, rising);
}
// An arc of the base's circle in the plan between two slopes from its
// centre (`which`: the ends it runs between).
void BasePlanArc(double fromSlope, double toSlope, ArcEnds which) {
    d.Arc(BasePlanCentre, RadiusOfBase, fromSlope, toSlope, which);
}
// A joint's ellipse in the plan, its left or right half by `which`.
void JointPlanArc(const Pt& centre, double halfWidth, ArcEnds which) {
    d.Arc(centre, halfWidth, RadiusOfPipe, UprightSlope, -UprightSlope, which);
}
void PlanOfForm() {
    const double k = Outline.slopeOfBaseToT1;
    Select(ThickPen(DarkBlue));
    BasePlanArc(k, -k, FirstToFirst);
    d.Line(Pt{BendCentre.x, PlanAxisY - RadiusOfPipe}, Pt{BendCentre.x, PlanAxisY + RadiusOfPipe});
    JointPlanArc(Joint2PlanCentre, HalfWidthOfJoint2Plan, FirstToSecond);
    JointPlanArc(Joint1PlanCentre, HalfWidthOfJoint1Plan, FirstToSecond);
    d.Line(Pt{BendCentre.x, PlanAxisY - RadiusOfPipe}, Pt{J2.x, PlanAxisY - RadiusOfPipe});
    d.Line(Pt{BendCentre.x, PlanAxisY + RadiusOfPipe}, Pt{J2.x, PlanAxisY + RadiusOfPipe});
    d.Line(Outline.t1, Outline.meetsPipeTop);
    d.Line(Outline.t2, Outline.meetsPipeBottom);
    Select(ThinPen(DarkBlue));
    d.Line(Outline.t3, Outline.meetsPipeTop);
    d.Line(Outline.t4, Outline.meetsPipeBottom);
    Select(DashedPen(Blue));
    JointPlanArc(Joint2PlanCentre, HalfWidthOfJoint2Plan, SecondToFirst);
    JointPlanArc(Joint1PlanCentre, HalfWidthOfJoint1Plan, SecondToFirst);
    BasePlanArc(k, -k, SecondToSecond);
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
              {Joint2PlanCentre, 60, -35, "I"},
              {Joint2PlanCentre, -18, -35, "II"},
              {BasePlanCentre, 10, -35, "III"}});
}

// ------------------------------------------- fragment I rolled out
// The enlarged fragment's outline, its profile circle when asked, and its
// centre line through S1 and S2.
void EnlargedFragment(bool withProfileCircle) {
    Select(ThickPen(DarkBlue));
    d.Path({E2Enlarged, E1Enlarged, M1Enlarged, N1Enlarged, E2Enlarged});
    if (withProfileCircle) d.Circle(ProfileCentre, RadiusOfProfile);
    d.Line(AxisPen, PointAt(S1, S2, -0.1), PointAt(S2, S1, -0.1));
}
void ProfileDots() {
    for (int i = 0; i < ProfileDivisionCount; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {Rolled.profileDivision[i]});
}
void DrawnGenerators(int last) {
    Select(ThickPen(Red));
    for (int i = 0; i <= last; ++i) d.Line(Rolled.onOpening[i], Rolled.onJoint[i]);
}
// The small white dots at generator k's ends: rolled out, and on the
// fragment.
void RolledGeneratorDots(int k) {
    for (const Pt& p : {Rolled.rolledOnOpening[k], Rolled.rolledOnJoint[k], Rolled.onOpening[k], Rolled.onJoint[k]})
        d.Dots({p}, 2);
}
// A development of fragment I or II, filled in the pale lavender brush and
// outlined in the thick dark-blue pen.
void DevelopmentPolygon(const FragmentDevelopment& polygon) {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon(polygon, PolygonOutline::NotDrawn);
    d.Path(polygon);
}
// Its inner generators, in the thin dark-blue pen.
void InnerGenerators(const FragmentDevelopment& polygon) {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i < ProfileDivisionCount; ++i) d.Line(polygon[i], polygon[MirrorIndex(i)]);
}
// The upright centre line of a development of fragment I or II at x, run
// on 10 design units above it and 15 below.
void CentreLine(double x) {
    Select(AxisPen);
    const double top = Rolled.fragmentOne[0].y, bottom = Rolled.fragmentOne[ProfileDivisionCount].y;
    d.Line(Pt{x, top - 10}, Pt{x, bottom + 15});
}

// ------------------------------------ fragment III by triangulation
void FragmentThreeFront() { d.Path(ThickPen(DarkBlue), {N2, M2, B1, B2, N2}); }
// The cone's plan: the base's visible arc (`exact`: also the arc of the
// base inside the joint, up to where the joint meets it), joint 2's ellipse
// and the outlines from T1 and T2.
void FragmentThreePlan(bool exact) {
    const double k = Outline.slopeOfBaseToT1, kc = Cone.slopeOfBaseToJointMeet;
    Select(ThickPen(DarkBlue));
    BasePlanArc(k, -k, FirstToFirst);
    if (exact) BasePlanArc(-kc, kc, FirstToFirst);
    d.Ellipse(Joint2PlanCentre, HalfWidthOfJoint2Plan, HalfHeightOfJoint2Plan);
    d.Line(Outline.t1, Cone.t3);
    d.Line(Outline.t2, Cone.t4);
    Select(DashedPen(Blue));
    if (exact) BasePlanArc(-k, k, FirstToFirst);
    else BasePlanArc(k, -k, SecondToSecond);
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
void LabelsOfK() { d.Labels(19, Times, Italic, {FreeLabel{KFront, -30, -5, "K''"}, {KPlan, 5, -5, "K'"}}); }
// Fragment III in both views with the apex's lines and dots, without the
// text pages.
void FragmentThree() {
    FragmentThreeFront();
    FragmentThreePlan(true);
    FragmentThreeCentreLines(10, KFront);
    Select(ThinPen(DarkBlue));
    d.Line(KPlan, Cone.t3);
    d.Line(KPlan, Cone.t4);
    d.Line(KFront, M2);
    d.Line(KFront, N2);
    Select(ColorBrush(White));
    d.Dots({KFront}, 2);
    d.Dots({KPlan}, 2);
    LabelsOfK();
}
void BaseDivisionDots() {
    for (int i = 0; i < BaseDivisionCount; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {Cone.baseDivision[i]});
}
void GeneratorZero() {
    Select(ThickPen(Red));
    d.Line(Cone.baseDivision[0], {J2.x + HalfWidthOfJoint2Plan, PlanAxisY});
    d.Line(B2, N2);
}
// The half development's inner generators, from the stretch.
void HalfGenerators(const HalfDevelopment& half) {
    Select(ThinPen(DarkBlue));
    for (int j = 1; j < LastGenerator; ++j) d.Line(half[j], half[DIndex(2 * j)]);
}
// Its upper curve and base curve, with the first generator edge D0U0
// or without it.
void HalfOutlineOfForm(const HalfDevelopment& half, bool firstEdge = true) {
    d.Path(&half[DIndex(HalfBaseSteps)], HalfBaseSteps + 1 + (firstEdge ? 1 : 0));
    d.Path(half.data(), LastGenerator + 1);
}
// Generator m in plan and front, in the thick red pen.
void PlanAndFront(int m) {
    const ConeGenerator& g = Cone.generator[m];
    Select(ThickPen(Red));
    d.Line(Cone.baseDivision[m], g.uPlan);
    d.Line({Cone.baseDivision[m].x, BaseFrontY}, g.uFront);
}

// ------------------------------------------------------------ presses
void GivenForm() {
    SetCaption("    11.17  Развёртка  технической  формы");
    FrontViewOfForm();
    Dimensions();
    Text11_17Page1();
}
void PlanOfTheForm() {
    PlanOfForm();
    Text11_17Page2();
}
void RollingMethod() { Text11_17Page3(); }
void FragmentOneEnlarged() {
    EraseDrawingArea();
    EnlargedFragment(false);
}
void ProfileCircle() {
    Select(ThickPen(DarkBlue));
    d.Circle(ProfileCentre, RadiusOfProfile);
}
void ProfileDivided() { ProfileDots(); }
void GeneratorsThroughDivisions() {
    Select(EmeraldPen);
    for (int i = 0; i < ProfileDivisionCount; ++i) d.Line(Rolled.profileDivision[i], Rolled.onOpening[i]);
    DrawnGenerators(ProfileDivisionCount);
}
void GeneratorsZeroToSix() {
    EraseDrawingArea();
    EnlargedFragment(true);
    ProfileDots();
    DrawnGenerators(MiddleDivision);
}
void FirstGeneratorRolled() {
    Select(EmeraldPen);
    d.Line(Rolled.onOpening[0], Rolled.rolledOnOpening[0]);
    d.Line(Rolled.onJoint[0], Rolled.rolledOnJoint[0]);
    d.Line(ThickPen(Red), Rolled.rolledOnOpening[0], Rolled.rolledOnJoint[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    RolledGeneratorDots(0);
    Current.rolledGenerators = 0;
}
void NextGeneratorRolled() {
    const int n = ++Current.rolledGenerators;
    Select(EmeraldPen);
    d.Line(Rolled.onOpening[n], Rolled.rolledOnOpening[n]);
    d.Line(Rolled.onJoint[n], Rolled.rolledOnJoint[n]);
    d.Circle(Rolled.rolledOnOpening[n - 1], ProfileDivisionArc + CompassClearance);
    d.Line(ThickPen(Red), Rolled.rolledOnOpening[n], Rolled.rolledOnJoint[n]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {Rolled.rolledOnOpening[0], Rolled.rolledOnJoint[0], Rolled.rolledOnOpening[n],
                        Rolled.rolledOnJoint[n], Rolled.onOpening[n], Rolled.onJoint[n]})
        d.Dots({p}, 2);
}
void RolledSoFar() {
    EraseDrawingArea();
    EnlargedFragment(true);
    ProfileDots();
    DrawnGenerators(MiddleDivision);
    for (int k = 0; k <= Current.rolledGenerators; ++k) d.Line(Rolled.rolledOnOpening[k], Rolled.rolledOnJoint[k]);
    Select(EmeraldPen);
    d.Line(Rolled.onOpening[0], Rolled.rolledOnOpening[0]);
    d.Line(Rolled.onJoint[0], Rolled.rolledOnJoint[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 0; k <= Current.rolledGenerators; ++k) RolledGeneratorDots(k);
    if (Current.rolledGenerators < ProfileDivisionCount) GoToStep(NextGeneratorRolled);
}
void RolledCurves() {
    Select(ThickPen(DarkBlue));
    d.Path(Rolled.rolledOnOpening);
    d.Path(Rolled.rolledOnJoint);
    const Pt mid = Rolled.rolledOnOpening[ProfileDivisionCount] +
                   (Rolled.onJoint[ProfileDivisionCount] - Rolled.onOpening[ProfileDivisionCount]) * 0.5;
    Select(AxisPen);
    d.Line(PointAt(RollingStart, mid, -0.01), PointAt(mid, RollingStart, -0.02));
    // The generators' white dots again, outlined in the axis pen.
    Select(ColorBrush(White));
    for (int k = 0; k <= ProfileDivisionCount; ++k) RolledGeneratorDots(k);
}
void FragmentOneDeveloped() {
    EraseDrawingArea();
    DevelopmentPolygon(Rolled.fragmentOne);
    InnerGenerators(Rolled.fragmentOne);
    CentreLine(DevelopmentCentreX);
}
void FragmentTwoCopied() {
    DevelopmentPolygon(Rolled.fragmentTwo);
    InnerGenerators(Rolled.fragmentTwo);
    CentreLine(DevelopmentCentreX + Rolled.copyShift);
}
void FragmentThreeGiven() {
    ClearScreen();
    FragmentThree();
    Text11_17Page1();
    Text11_17Page2();
    Text11_17Page4();
}
void BaseDivided() { BaseDivisionDots(); }
void FirstConeGenerator() {
    GeneratorZero();
    d.Dots(ThinPen(Red), ColorBrush(Red), {Cone.baseDivision[0]});
    Current.currentGenerator = 1;
}
void GeneratorDeveloped();
void ConeDevelopedSoFar();
void GeneratorInBothViews() {
    const int m = Current.currentGenerator;
    d.Line(ThinPen(DarkGreen), Cone.baseDivision[m], {Cone.baseDivision[m].x, BaseFrontY});
    d.Dots(ThinPen(Red), ColorBrush(Red), {Cone.baseDivision[m]});
    PlanAndFront(m);
    if (m == LastGenerator) {
        // The last generator done: the development follows in the same press.
        GoToStep(ConeDevelopedSoFar);
        GeneratorDeveloped();
    }
}
void GeneratorTurnedToTrueLength() {
    const int m = Current.currentGenerator;
    const ConeGenerator& g = Cone.generator[m];
    Select(ThinPen(DarkGreen));
    d.Arc(KPlan, g.rotationRadius, SlopeOrUpright(KPlan, Cone.baseDivision[m]), 0, SecondToSecond);
    d.Line(g.uRotated, g.uFront);
    d.Line(Pt{g.dRotated.x, PlanAxisY}, g.dRotated);
    d.Line(ThinPen(Red), g.uRotated, KFront);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Cone.baseDivision[m]});
    d.Line(ThickPen(Red), g.dRotated, g.uRotated);
}
void GeneratorDeveloped() {
    const int m = Current.currentGenerator;
    const ConeGenerator &g = Cone.generator[m], &before = Cone.generator[m - 1];
    Select(ThinPen(DarkGreen));
    d.Circle(before.dDeveloped, BaseDivisionArc);
    d.Arc(KFront, g.trueLengthKD + CompassClearance, g.slopeOfRotated, SlopeOrUpright(KFront, g.dDeveloped),
          m == 1 ? SecondToSecond : SecondToFirst);
    d.Line(ThinPen(Red), KFront, g.dDeveloped);
    d.Line(ThickPen(Red), g.dDeveloped, g.uDeveloped);
    Select(ThickPen(DarkBlue));
    d.Line(before.dDeveloped, g.dDeveloped);
    d.Line(before.uDeveloped, g.uDeveloped);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {g.dRotated, g.uRotated, g.uDeveloped, g.dDeveloped, before.uDeveloped, before.dDeveloped})
        d.Dots({p}, 2);
}
void ConeDevelopedSoFar() {
    const int m = Current.currentGenerator;
    if (m < LastGenerator - 1) {
        EraseDrawingArea();
    } else {
        ClearScreen();
        Text11_17Page5();
    }
    FragmentThree();
    BaseDivisionDots();
    GeneratorZero();
    for (int j = 1; j <= m; ++j) {
        const ConeGenerator &g = Cone.generator[j], &before = Cone.generator[j - 1];
        Select(ThickPen(Red));
        d.Line(g.dDeveloped, g.uDeveloped);
        PlanAndFront(j);
        Select(ThickPen(DarkBlue));
        d.Line(before.dDeveloped, g.dDeveloped);
        d.Line(before.uDeveloped, g.uDeveloped);
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j <= m; ++j) {
        d.Dots({Cone.generator[j].uDeveloped}, 2);
        d.Dots({Cone.generator[j].dDeveloped}, 2);
    }
    d.Dots({KFront}, 2);
    d.Dots({KPlan}, 2);
    LabelsOfK();
    if (m < LastGenerator) {
        ++Current.currentGenerator;
        GoToStep(GeneratorInBothViews);
    }
}
void HalfDevelopmentOfFragmentThree() {
    ClearScreen();
    FragmentThreeFront();
    Select(PaleLavenderBrush);
    d.Polygon(Cone.half, PolygonOutline::NotDrawn);
    d.Path(Cone.half);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(-10, ConeAxisMidpoint);
    HalfGenerators(Cone.half);
    Text11_17Page5();
}
void MirrorLine() {
    ClearScreen();
    Select(PaleLavenderBrush);
    d.Polygon(Cone.half, PolygonOutline::NotDrawn);
    FragmentThreeFront();
    HalfOutlineOfForm(Cone.half, false);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(10, ConeAxisMidpoint);
    HalfGenerators(Cone.half);
    Select(AxisPen);
    d.Line(Cone.mirrorLineStart, Cone.mirrorLineEnd);
    Text11_17Page5();
}
void MirroredHalf() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon(Cone.mirror, PolygonOutline::NotDrawn);
    HalfOutlineOfForm(Cone.mirror);
    Select(EmeraldPen);
    for (int j = 0; j < LastGenerator; ++j) {
        d.Line(Cone.half[j], Cone.mirror[j]);
        d.Line(Cone.half[DIndex(2 * j)], Cone.mirror[DIndex(2 * j)]);
    }
    HalfGenerators(Cone.mirror);
    d.Line(AxisPen, Cone.mirrorLineStart, Cone.mirrorLineEnd);
}
void DrawUpright() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon(Cone.upright, PolygonOutline::NotDrawn);
    d.Polygon(Cone.uprightMirror, PolygonOutline::NotDrawn);
    HalfOutlineOfForm(Cone.upright);
    HalfOutlineOfForm(Cone.uprightMirror);
    HalfGenerators(Cone.upright);
    HalfGenerators(Cone.uprightMirror);
    d.Line(AxisPen, Cone.uprightMirrorLineStart, Cone.mirrorLineEnd);
}
void TurnedUpright() {
    ClearScreen();
    DrawUpright();
    Text11_17Page5();
}
void AllThreeDevelopments() {
    ClearScreen();
    DrawUpright();
    DevelopmentPolygon(Rolled.fragmentOne);
    DevelopmentPolygon(Rolled.fragmentTwo);
    InnerGenerators(Rolled.fragmentOne);
    InnerGenerators(Rolled.fragmentTwo);
    CentreLine(DevelopmentCentreX + Rolled.copyShift);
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
