// Illustration 8.6: cones and cylinders, ruled surfaces with one directrix.
// A cone in a dimetric picture with a sweeping generator and a fan of
// generators; a general cylinder over a wavy directrix likewise; then in
// Monge's drawing a cone (A' found from A'' through a generator) and beside
// it a cylinder (A'' found from A').
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The dimetric axes: the origin, the axes' angles below level (x to the
// left, y to the right) and their lengths.
constexpr Pt AxesOrigin = {305, 310};
constexpr double AxisXDegrees = 7.166666666666667, AxisYDegrees = 41.416666666666664;
constexpr double AxisXLength = 300, AxisYLength = 210, AxisZLength = 280;
// Scene 1: the cone's directrix m, an ellipse about its centre, the
// directions of its outline generators' feet, and the apex S.
constexpr Pt ConeDirectrixCentre = {200, 420};
constexpr double ConeDirectrixHalfWidth = 175, ConeDirectrixHalfHeight = 115;
constexpr double M1Degrees = 175, M2Degrees = 355;
constexpr Pt GivenS = {160, 50};
// Scene 2: the cylinder's directrix, two half ellipses along the axis x
// (the second 0.7 the size of the first, Ellipse2Along units further on),
// the slope of the line through their ends N1 and N2 above the axis's, the
// top T1 of the generator through N1, and the arrow s of the generators'
// direction: its tail, its tip's x and where its head crosses it.
constexpr double Unit = 95;
constexpr Pt Ellipse1Centre = {140, 450};
constexpr double Ellipse1HalfWidth = 1.07 * Unit, Ellipse1HalfHeight = 0.37 * Unit;
constexpr double Ellipse2HalfWidth = 0.7 * Ellipse1HalfWidth, Ellipse2HalfHeight = 0.7 * Ellipse1HalfHeight;
constexpr double Ellipse2Along = 1.7 * Unit, EndsSlopeAboveAxis = 0.12;
constexpr Pt GivenT1 = {110, 50}, ArrowSTail = {70, 40};
constexpr double ArrowSTipX = 63, ArrowSHeadAt = 0.68;
// An arrow's head: its barbs stand BarbHalfWidth off the shaft.
constexpr double BarbHalfWidth = 3;
// Scenes 3 and 4: the cone's directrix in Monge's drawing, the ellipses of
// its plan and front and the x of its outline generators' feet; the apex S
// and A''; the cylinder's directrix moved from the cone's, the x of its
// feet, the ends E of its first outline generator off S, A' moved from the
// cone's; the arrows s of the generators' direction: their tails, their
// tips' run back, where their heads cross them.
struct MongeDirectrix {
    Pt planCentre, frontCentre;
    double planHalfWidth, planHalfHeight, frontHalfWidth, frontHalfHeight;
};
constexpr MongeDirectrix ConeDirectrix = {{120, 400}, {140, 160}, 100, 80, 110, 130};
constexpr double ConeEnd2X = 40, ConeEnd3X = 200;
constexpr Pt3 GivenSMonge = {250, 530, 30};
constexpr Pt AFrontOfCone = {130, 190};
constexpr Pt CylinderPlanShift = {200, 30}, CylinderFrontShift = {200, 0};
constexpr MongeDirectrix CylinderDirectrix = {ConeDirectrix.planCentre + CylinderPlanShift,
                                              ConeDirectrix.frontCentre + CylinderFrontShift,
                                              ConeDirectrix.planHalfWidth,
                                              ConeDirectrix.planHalfHeight,
                                              ConeDirectrix.frontHalfWidth,
                                              ConeDirectrix.frontHalfHeight};
constexpr double CylinderEnd2X = 240, CylinderEnd3X = 400;
constexpr Pt EPlanFromS = {90, -30}, EFrontFromS = {90, 30}, ACylinderFromCone = {210, 50};
constexpr Pt ArrowSFrontTail = {450, 30}, ArrowSPlanTail = {450, 520};
constexpr double ArrowSTipBack = 15, ArrowSMongeHeadAt = 0.65;
// The marks of the points 1 stand a unit right of them, in the plan a unit
// lower too.
constexpr Pt OneMarkInFront = {1, 0}, OneMarkInPlan = {1, 1};

// ------------------------------------------------------------ the points
// Scenes 1 and 2, points of the picture: the axes' origin and ends, the
// cone's m1, m2 and S; the cylinder's second ellipse's centre, N1 and N2,
// the tops T1 and T2 of their generators, the arrow s's tip.
enum : int { O, XEnd, YEnd, ZEnd, M1, M2, S, Ellipse2Centre, N1, N2, T1, T2, ArrowSTip, PictureCount };
PointTable<PictureCount> Picture;
const View d(DesignUnits, Picture, Projection::Plan);
// Scenes 3 and 4, points in space: the cone's directrix's ends 2 and 3, its
// apex S, A and the point 1 of its generator through A; the cylinder's ends
// 2 and 3, the ends E and G3 of their generators, A, the point 1 of its
// generator through A and that generator's end G1.
enum : int {
    ConeEnd2,
    ConeEnd3,
    SMonge,
    ACone,
    OneOfCone,
    CylinderEnd2,
    CylinderEnd3,
    E,
    G3,
    ACylinder,
    OneOfCylinder,
    G1,
    MongeCount
};
PointTable<MongeCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The directrix's plan above and its front below its centres, at x.
double UpperY(const MongeDirectrix& m, double x) {
    return m.planCentre.y - (m.planHalfHeight / m.planHalfWidth) * HalfChordAt(m.planHalfWidth, m.planCentre.x - x);
}
double LowerY(const MongeDirectrix& m, double x) {
    return m.frontCentre.y +
           (m.frontHalfHeight / m.frontHalfWidth) * HalfChordAt(m.frontHalfWidth, m.frontCentre.x - x);
}
// The point of the directrix at x, in both views.
Pt3 OnDirectrix(const MongeDirectrix& m, double x) { return {x, UpperY(m, x), LowerY(m, x)}; }

// The cone's directrix at the angle deg about its centre.
Pt OnConeDirectrix(double deg) {
    const double t = Radians(deg);
    return {ConeDirectrixCentre.x + ConeDirectrixHalfWidth * std::cos(t),
            ConeDirectrixCentre.y + ConeDirectrixHalfHeight * std::sin(t)};
}
// The cylinder's two half ellipses at the angle deg about their centres.
Pt OnEllipse1(double deg) {
    const double t = Radians(deg);
    return {Ellipse1Centre.x + Ellipse1HalfWidth * std::cos(t), Ellipse1Centre.y + Ellipse1HalfHeight * std::sin(t)};
}
Pt OnEllipse2(double deg) {
    const double t = Radians(deg);
    const Pt c = d.Stored(Ellipse2Centre);
    return {c.x + Ellipse2HalfWidth * std::cos(t), c.y - Ellipse2HalfHeight * std::sin(t)};
}

// The cylinder's axis x, its line of the ellipses' ends, its generators'
// direction s and length.
double SlopeOfAxisX() { return d.Slope(O, XEnd); }
double SlopeC2N2() { return d.Slope(Ellipse2Centre, N2); }
double SlopeOfS() { return d.Slope(N1, T1); }
double GeneratorLength() { return Distance(d, N1, T1); }
// The Monge cylinder's generators' direction in the plan and the front.
double SlopeOfSPlan() { return plan.Slope(CylinderEnd2, E); }
double SlopeOfSFront() { return front.Slope(CylinderEnd2, E); }

// The construction from the givens.
void Construct() {
    const double angleOfAxisX = Radians(AxisXDegrees), angleOfAxisY = Radians(AxisYDegrees);
    const Pt o = AxesOrigin;
    Picture[O] = {o.x, o.y};
    Picture[XEnd] = {o.x - (AxisXLength * std::cos(angleOfAxisX)), o.y + (AxisXLength * std::sin(angleOfAxisX))};
    Picture[YEnd] = {o.x + (AxisYLength * std::cos(angleOfAxisY)), o.y + (AxisYLength * std::sin(angleOfAxisY))};
    Picture[ZEnd] = {o.x, o.y - AxisZLength};
    d.Set(M1, OnConeDirectrix(M1Degrees));
    d.Set(M2, OnConeDirectrix(M2Degrees));
    d.Set(S, GivenS);
    // The cylinder: the second ellipse along the axis x, the ends N1 and N2
    // on the line of slope above the axis's through their centres, the
    // generator N1T1 carried to N2.
    d.Set(Ellipse2Centre, PointsAlong(Ellipse1Centre, SlopeOfAxisX(), Ellipse2Along).b);
    const double slopeC1N1 = SlopeOfAxisX() + EndsSlopeAboveAxis;
    const Pt c2 = d.Stored(Ellipse2Centre);
    d.Set(N1, LineMeetsEllipse({Ellipse1Centre.x, Ellipse1Centre.y}, Ellipse1HalfWidth, Ellipse1HalfHeight,
                               {Ellipse1Centre.x, Ellipse1Centre.y}, slopeC1N1)
                  .b);
    d.Set(N2, LineMeetsEllipse({c2.x, c2.y}, Ellipse2HalfWidth, Ellipse2HalfHeight, {c2.x, c2.y}, slopeC1N1).a);
    d.Set(T1, GivenT1);
    d.Set(T2, PointsAlong(d.Stored(N2), SlopeOfS(), GeneratorLength()).b);
    d.Set(ArrowSTip, ArrowSTipX, ArrowSTail.y + SlopeOfS() * (ArrowSTipX - ArrowSTail.x));

    // The cone in Monge's drawing: 1'' where S''A'' meets the directrix's
    // front, 1' on its plan, A' on S'1'.
    P[ConeEnd2] = OnDirectrix(ConeDirectrix, ConeEnd2X);
    P[ConeEnd3] = OnDirectrix(ConeDirectrix, ConeEnd3X);
    P[SMonge] = GivenSMonge;
    const MongeDirectrix& m3 = ConeDirectrix;
    const Pt s = front.Stored(SMonge);
    const Pt oneFront = LineMeetsEllipse({m3.frontCentre.x, m3.frontCentre.y}, m3.frontHalfWidth, m3.frontHalfHeight,
                                         {s.x, s.y}, Slope(s, AFrontOfCone))
                            .b;
    P[OneOfCone] = {oneFront.x, UpperY(m3, oneFront.x), oneFront.y};
    P[ACone] = {AFrontOfCone.x, P[SMonge].y + plan.Slope(SMonge, OneOfCone) * (AFrontOfCone.x - P[SMonge].x),
                AFrontOfCone.y};

    // The cylinder: its generators parallel to End2 E; the generator
    // through A' meets the plan of the directrix at 1', 1'' on its front, A''
    // on the front of that generator.
    const MongeDirectrix& m4 = CylinderDirectrix;
    P[CylinderEnd2] = OnDirectrix(m4, CylinderEnd2X);
    P[CylinderEnd3] = OnDirectrix(m4, CylinderEnd3X);
    const Pt ePlan = plan.Stored(SMonge) + EPlanFromS, eFront = front.Stored(SMonge) + EFrontFromS;
    P[E] = {ePlan.x, ePlan.y, eFront.y};
    const Pt3 e = P[E], end2 = P[CylinderEnd2], end3 = P[CylinderEnd3];
    P[G3] = {end3.x + e.x - end2.x, end3.y + e.y - end2.y, end3.z + e.z - end2.z};
    const Pt aPlan = plan.Stored(ACone) + ACylinderFromCone;
    const Pt onePlan = LineMeetsEllipse({m4.planCentre.x, m4.planCentre.y}, m4.planHalfWidth, m4.planHalfHeight,
                                        {aPlan.x, aPlan.y}, SlopeOfSPlan())
                           .a;
    P[OneOfCylinder] = {onePlan.x, onePlan.y, LowerY(m4, onePlan.x)};
    const Pt3 p1 = P[OneOfCylinder];
    const double g1x = p1.x + e.x - end2.x;
    P[G1] = {g1x, p1.y + e.y - end2.y, p1.z + SlopeOfSFront() * (g1x - p1.x)};
    P[ACylinder] = {aPlan.x, aPlan.y, p1.z + SlopeOfSFront() * (aPlan.x - p1.x)};
}

// ------------------------------------------------------------- drawing
void DimetricAxes() {
    Select(ThinPen(Black));
    d.Line(O, XEnd);
    d.Line(O, YEnd);
    d.Line(O, ZEnd);
}

// ---------------------------------------------------------------- scene 1
void VisibleHalfOfM() {
    Select(ThickPen(DarkBlue));
    const double k = d.Slope(M1, M2);
    d.Arc(ConeDirectrixCentre, ConeDirectrixHalfWidth, ConeDirectrixHalfHeight, k, k, SecondToFirst);
}

// What stands in scene 1 besides the sweeping line.
void ConeStanding() {
    DimetricAxes();
    VisibleHalfOfM();
    Select(ThinPen(DarkBlue));
    d.Line(M1, S);
    d.Line(M2, S);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S}, 2);
    d.Labels(22, Times, Italic, {TableLabel{M2, -50, 95, "m"}, {S, -5, -25, "S"}, {S, -73, 150, "n"}});
}

// ---------------------------------------------------------------- scene 2
// The top of the generator through p.
Pt GeneratorEnd(Pt p, double slopeOfS, double length) { return PointsAlong(p, slopeOfS, length).b; }

// An arrow from tail to tip along slope k: its shaft, and its head, whose
// barbs stand on the perpendicular to the shaft through the point at
// fraction f from the tail, the far barb's end moved by `farBarbShift`.
void Arrow(Pt tail, Pt tip, double f, double k, Pt farBarbShift) {
    const Crossings barbs = PointsAlong(PointAt(tail, tip, f), -1 / k, BarbHalfWidth);
    d.Line(tail, tip);
    d.Path({barbs.a, tip, barbs.b + farBarbShift});
}

void Directrix2() {
    Select(ThickPen(DarkBlue));
    const double k1 = SlopeOfAxisX(), k2 = SlopeC2N2();
    d.Arc(Ellipse1Centre, Ellipse1HalfWidth, Ellipse1HalfHeight, k1, k2, FirstToSecond);
    d.Arc(d.Stored(Ellipse2Centre), Ellipse2HalfWidth, Ellipse2HalfHeight, k1, k2, SecondToFirst);
}

// The arrow s's bar over its name, off the top T1.
constexpr Pt SBarFrom = {-60, -11}, SBarTo = {-50, -11};

void CylinderStanding(bool second) {
    Select(ThinPen(Black));
    Arrow(ArrowSTail, d.Stored(ArrowSTip), ArrowSHeadAt, SlopeOfS(), {1, -1});
    d.Line(d.Stored(T1) + SBarFrom, d.Stored(T1) + SBarTo);
    DimetricAxes();
    Directrix2();
    Select(ThinPen(DarkBlue));
    d.Line(N1, T1);
    if (second) d.Line(N2, T2);
    d.Labels(22, Times, Italic, {TableLabel{N2, -50, 43, "m"}, {T1, -60, -15, "s"}, {T1, -48, 150, "n"}});
}

// ----------------------------------------------------------- scenes 3 and 4
// The directrix's plan and front between its ends.
void DrawDirectrix(const MongeDirectrix& m, int end2, int end3) {
    Select(ThickPen(DarkBlue));
    d.Arc(m.planCentre, m.planHalfWidth, m.planHalfHeight, Slope(m.planCentre, plan.Stored(end3)),
          Slope(m.planCentre, plan.Stored(end2)), FirstToFirst);
    d.Arc(m.frontCentre, m.frontHalfWidth, m.frontHalfHeight, Slope(m.frontCentre, front.Stored(end2)),
          Slope(m.frontCentre, front.Stored(end3)), SecondToSecond);
}

}  // namespace

namespace {

void GivenConeDirectrix() {
    SetCaption("    8.6  Конусы,  цилиндры");
    Construct();
    SelectTextColour(BlackText);
    ConeStanding();
    Text8_6Page1();
}

void ConeGenerator() { d.Line(ThinPen(DarkBlue), M2, S); }

void SweepingConeGenerator() {
    for (int i = 0; i <= 34; ++i) {
        const Pt p = OnConeDirectrix(170 - 5 * i);
        Select(ThinPen(DarkBlue));
        d.Line(p, d.Stored(S));
        d.Line(M1, S);
        Sleep(30);
        Select(ThinPen(White));
        d.Line(p, d.Stored(S));
        // The white line cut the axes it crossed.
        DimetricAxes();
    }
    ConeStanding();
}

void ConeFan() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) {
        d.Line(OnConeDirectrix(155 - 20 * i), d.Stored(S));
        Sleep(45);
    }
}

void GivenCylinderDirectrix() {
    WhiteToBottomEdge(0, 0, d.Stored(YEnd).x);
    SelectTextColour(BlackText);
    CylinderStanding(false);
    Text8_6Page2();
}

void CylinderGenerator() { d.Line(ThinPen(DarkBlue), N2, T2); }

void SweepingCylinderGenerator() {
    const double slopeOfS = SlopeOfS(), length = GeneratorLength();
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i <= 29; ++i) {
            const Pt p = run == 0 ? OnEllipse1(185 + 5 * i) : OnEllipse2(195 + 5 * i);
            const Pt q = GeneratorEnd(p, slopeOfS, length);
            Select(ThinPen(DarkBlue));
            d.Line(p, q);
            if (run == 0) d.Line(N1, T1);
            else d.Line(N2, T2);
            DimetricAxes();
            Sleep(25);
            Select(ThinPen(White));
            d.Line(p, q);
            // The white line cut what it crossed: the axes (O-X too),
            // the directrix, the generators and the labels.
            CylinderStanding(true);
        }
    d.Line(ThinPen(DarkBlue), N2, T2);
}

void CylinderFan() {
    const double slopeOfS = SlopeOfS(), length = GeneratorLength();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 13; ++i) {
        const Pt p = OnEllipse1(191 + 10 * i);
        d.Line(p, GeneratorEnd(p, slopeOfS, length));
        Sleep(25);
    }
    for (int i = 0; i <= 12; ++i) {
        const Pt p = OnEllipse2(195 + 12 * i);
        d.Line(p, GeneratorEnd(p, slopeOfS, length));
        Sleep(25);
    }
    d.Line(ThinPen(Black), O, ZEnd);
}

// The projection axis of the Monge scenes, across the left of the window.
constexpr double MongeAxisY = 300, MongeAxisEnd = 450;

void ConeInMonge() {
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(Pt{0, MongeAxisY}, Pt{MongeAxisEnd, MongeAxisY});
    DrawDirectrix(ConeDirectrix, ConeEnd2, ConeEnd3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {plan.Stored(SMonge), front.Stored(SMonge)}, 2);
    plan.Line(ConeEnd2, SMonge);
    plan.Line(ConeEnd3, SMonge);
    front.Line(ConeEnd2, SMonge);
    front.Line(ConeEnd3, SMonge);
    front.Dot(ACone, Red);
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {TableLabel{ConeEnd3, -40, -12, "m'"}, {SMonge, 0, 4, "S'"}});
    front.Labels(22, Times, Italic,
                 {TableLabel{ACone, -20, -22, "A''"}, {ConeEnd3, -40, -10, "m''"}, {SMonge, -6, -23, "S''"}});
    Text8_6Page3();
}

void ConeGeneratorThroughAFront() {
    front.Line(ThinPen(DarkBlue), SMonge, OneOfCone);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {front.Stored(OneOfCone) + OneMarkInFront}, 2);
    front.Labels(19, Times, Regular, {TableLabel{OneOfCone, -25, -4, "1''"}});
}

void ConePoint1Plan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, OneOfCone);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {plan.Stored(OneOfCone) + OneMarkInPlan}, 2);
    plan.Labels(19, Times, Regular, {TableLabel{OneOfCone, -18, -14, "1'"}});
}

void ConeGeneratorPlan() { plan.Line(ThinPen(DarkBlue), OneOfCone, SMonge); }

void ConePointAPlan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, ACone);
    d.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(ACone), front.Stored(ACone)});
    plan.Labels(22, Times, Italic, {TableLabel{ACone, 12, -12, "A'"}});
}

// The arrow s in one view of the Monge cylinder: from its tail, its tip
// ArrowSTipBack to the left along slope k; the bar over its name from
// `bar` off the tail, SBarLength long.
constexpr double SBarLength = 10;
constexpr Pt SFrontBar = {10, -6}, SPlanBar = {10, 1};
void MongeArrowS(Pt tail, double k) {
    Arrow(tail, {tail.x - ArrowSTipBack, tail.y - ArrowSTipBack * k}, ArrowSMongeHeadAt, k, {2, 0});
}
void SBar(Pt tail, Pt bar) { d.Line(tail + bar, tail + bar + Pt{SBarLength, 0}); }

void CylinderInMonge() {
    const double slopeOfSPlan = SlopeOfSPlan(), slopeOfSFront = SlopeOfSFront();
    Select(ThinPen(Black));
    MongeArrowS(ArrowSFrontTail, slopeOfSFront);
    MongeArrowS(ArrowSPlanTail, slopeOfSPlan);
    SBar(ArrowSFrontTail, SFrontBar);
    SBar(ArrowSPlanTail, SPlanBar);
    DrawDirectrix(CylinderDirectrix, CylinderEnd2, CylinderEnd3);
    Select(ThinPen(DarkBlue));
    plan.Line(CylinderEnd2, E);
    front.Line(CylinderEnd2, E);
    plan.Line(CylinderEnd3, G3);
    front.Line(CylinderEnd3, G3);
    Select(ThinPen(Red));
    plan.Dots({ACylinder}, 3);
    plan.Labels(22, Times, Italic, {TableLabel{CylinderEnd3, -38, -12, "m'"}, {ACylinder, 12, -14, "A'"}});
    front.Labels(22, Times, Italic, {TableLabel{CylinderEnd3, -38, -10, "m''"}});
    d.Labels(22, Times, Italic, {FreeLabel{ArrowSFrontTail, 10, -10, "s''"}, {ArrowSPlanTail, 10, -3, "s'"}});
}

void CylinderGeneratorThroughAPlan() {
    plan.Line(ThinPen(DarkBlue), OneOfCylinder, G1);
    Select(ThinPen(Magenta));
    d.Dots({plan.Stored(OneOfCylinder) + OneMarkInPlan}, 2);
    plan.Labels(19, Times, Regular, {TableLabel{OneOfCylinder, -17, -14, "1'"}});
}

void CylinderPoint1Front() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, OneOfCylinder);
    Select(ThinPen(Magenta));
    d.Dots({front.Stored(OneOfCylinder) + OneMarkInFront}, 2);
    front.Labels(19, Times, Regular, {TableLabel{OneOfCylinder, -25, -4, "1''"}});
}

void CylinderGeneratorFront() { front.Line(ThinPen(DarkBlue), OneOfCylinder, G1); }

void CylinderPointAFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, ACylinder);
    Select(ThinPen(Red));
    front.Dots({ACylinder}, 3);
    plan.Dots({ACylinder}, 3);
    front.Labels(22, Times, Italic, {TableLabel{ACylinder, 12, -14, "A''"}});
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeDirectrix, ConeGenerator, SweepingConeGenerator, ConeFan, GivenCylinderDirectrix, CylinderGenerator, SweepingCylinderGenerator, CylinderFan, ConeInMonge, ConeGeneratorThroughAFront, ConePoint1Plan, ConeGeneratorPlan, ConePointAPlan, CylinderInMonge, CylinderGeneratorThroughAPlan,
    CylinderPoint1Front, CylinderGeneratorFront, CylinderPointAFront,
};
// clang-format on

}  // namespace

void Illustration8_6() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {505, 12, "Поверхность  называют  линейчатой,"},
    {488, 30, "если  она  образована  движением"},
    {488, 48, "прямой  линии  –  образующей.  Закон"},
    {488, 66, "движения  образующей  обычно  за-"},
    {488, 84, "дают  неподвижными  линиями  или"},
    {488, 102, "поверхностями  –  направляющими."},
    {505, 120, "В  общем  случае  для  того,  чтобы"},
    {488, 138, "прямые  образовали  поверхность,  не-"},
    {488, 156, "обходимы  три  направляющие.  Но"},
    {488, 174, "есть  поверхности  и  с  одной  на-"},
    {488, 192, "правляющей:  у  них  дополнитель-"},
    {488, 210, "ные  условия  подразумеваются."},
    {488, 228, "Это  конические  и  цилиндрические"},
    {488, 246, "поверхности,  а  также  поверхности"},
    {488, 264, "с  ребром  возврата  (торсы)."},
};
// clang-format on
// clang-format off
const TextLine ConeLines[] = {
    {508, 325, "Если  две  из  трёх  направляю-"},
    {488, 345, "щих  пересекаются,  то  образую-"},
    {488, 365, "щая  во  всех  положениях  про-"},
    {488, 385, "ходит  через  произвольную  на-"},
    {488, 405, "правляющую  и  точку  –  вершину"},
    {488, 425, "конической  поверхности."},
};
// clang-format on
// clang-format off
const TextLine CylinderLines[] = {
    {508, 325, "Если  две  из  трёх  направляю-"},
    {488, 345, "щих  пересекаются  в  несобствен-"},
    {488, 365, "ной  точке,  то  получим  цилинд-"},
    {488, 385, "рическая  поверхность  общего  ви-"},
    {488, 405, "да.  Её  образующие  проходят  через"},
    {488, 425, "произвольную  направляющую  па-"},
    {488, 445, "раллельно  заданному  направлению."},
};
// clang-format on
const TextLine Page3Lines[] = {
    {522, 180, "Образующие  конуса  и  цилин-"},
    {500, 200, "дра  удобно  использовать  для"},
    {500, 220, "построения  недостающих  про-"},
    {500, 240, "екций  точек,  принадлежащих"},
    {500, 260, "этим  поверхностям."},
    {522, 280, "Если  направляющая  –  алге-"},
    {500, 300, "браическая  кривая  некоторого"},
    {522, 360, "Поэтому  направляющими  ко-"},
    {500, 380, "нусов  и  цилиндров  второго"},
    {500, 400, "порядка  служат  дуги  эллип-"},
    {500, 420, "сов,  парабол  или  гипербол."},
};

// The text of the cones' page is LightBlueText.
const TextLine ConesHeading[] = {{600, 302, "КОНУСЫ"}};
const PageBlock Page1Runs[] = {
    {.height = FixedHeight(22), .colour = NavyText, .lines = ConesHeading},
    {.height = Body8Tall21, .colour = BlackText, .lines = ConeLines},
};
const PageDescription Page1 = {.height = HeightAbove165(20, 19.5),
                               .colour = LightBlueText,
                               .lines = Page1Lines,
                               .blocks = Page1Runs};
MORLIN_PAGE("8.6", Page1);

// The heading over the white panel, then the black text.
const TextLine CylindersHeading[] = {{600, 302, "ЦИЛИНДРЫ"}};
const PageBlock Page2Runs[] = {{.height = Body8Tall21, .colour = BlackText, .lines = CylinderLines}};
const PageDescription Page2 = {.height = FixedHeight(22),
                               .colour = NavyText,
                               .lines = CylindersHeading,
                               .blocks = Page2Runs};
MORLIN_PAGE("8.6", Page2);

// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page3Orders[] = {
    {500, 320, BlackText, {{RunFont::Body, 0, "порядка"},
                           {OrderItalic, 5, "n"},
                           {RunFont::Body, 1, ",  то и порядок  поверх-"}}},
    {500, 340, BlackText, {{RunFont::Body, 0, "ности  также  равен"}, {OrderItalic, 5, "n."}}},
};
// clang-format on
const PageDescription Page3 = {.height = LargeBody8,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3Orders};
MORLIN_PAGE("8.6", Page3);

}  // namespace

void Text8_6Page1() {
    if (!PrintPage(Page1)) return;
    // The later labels take the height of the black text.
    TextFontHeight = static_cast<short>(Body8Tall21.Height());
}

void Text8_6Page2() {
    if (TextHidden) return;
    WhiteToBottomRight(450, 300);
    PrintPage(Page2);
    TextFontHeight = static_cast<short>(Body8Tall21.Height());
}

void Text8_6Page3() { PrintPage(Page3); }
