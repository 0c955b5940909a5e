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

// The construction's points and lengths are design values, drawn through
// this drawing.
const View d(DesignUnits);

// The dimetric axes.
Pt O, XEnd, YEnd, ZEnd;

void DimetricAxes() {
    Select(ThinPen(Black));
    d.Line(O, XEnd);
    d.Line(O, YEnd);
    d.Line(O, ZEnd);
}

// ---------------------------------------------------------------- scene 1
Pt ConeDirectrixCentre, M1, M2, S;
double ConeDirectrixHalfWidth, ConeDirectrixHalfHeight;

Pt OnDirectrix(double deg) {
    const double t = Radians(deg);
    return {ConeDirectrixCentre.x + ConeDirectrixHalfWidth * std::cos(t),
            ConeDirectrixCentre.y + ConeDirectrixHalfHeight * std::sin(t)};
}

void VisibleHalfOfM() {
    Select(ThickPen(DarkBlue));
    const double k = Slope(M1.x, M1.y, M2.x, M2.y);
    d.EllipseArc(Pt{ConeDirectrixCentre.x, ConeDirectrixCentre.y}, ConeDirectrixHalfWidth, ConeDirectrixHalfHeight, k,
                 k, SecondToFirst);
}

// What stands in scene 1 besides the sweeping line.
void ConeStanding() {
    DimetricAxes();
    VisibleHalfOfM();
    Select(ThinPen(DarkBlue));
    d.Line(M1, S);
    d.Line(M2, S);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S}, 2);
    d.Labels(22, Times, Italic, {FreeLabel{M2, -50, 95, "m"}, {S, -5, -25, "S"}, {S, -73, 150, "n"}});
}

// ---------------------------------------------------------------- scene 2
Pt Ellipse1Centre, Ellipse2Centre, N1, N2, T1, T2, ArrowSTail, ArrowSTip, ArrowSBarb1, ArrowSBarb2;
double Unit, Ellipse1HalfWidth, Ellipse1HalfHeight, Ellipse2HalfWidth, Ellipse2HalfHeight, SlopeOfAxisX, SlopeC2N2,
    SlopeOfS, GeneratorLength;

Pt OnEllipse1(double deg) {
    const double t = Radians(deg);
    return {Ellipse1Centre.x + Ellipse1HalfWidth * std::cos(t), Ellipse1Centre.y + Ellipse1HalfHeight * std::sin(t)};
}
Pt OnEllipse2(double deg) {
    const double t = Radians(deg);
    return {Ellipse2Centre.x + Ellipse2HalfWidth * std::cos(t), Ellipse2Centre.y - Ellipse2HalfHeight * std::sin(t)};
}
Pt GeneratorEnd(Pt p) {
    const Crossings generatorCrossings = PointsAlong(p, SlopeOfS, GeneratorLength);
    return {generatorCrossings.b.x, generatorCrossings.b.y};
}

// The head of an arrow: the perpendicular to the shaft through the point
// at fraction f from the tail meets the circle of radius 3 about it.
void ArrowHeadPoints(Pt tail, Pt tip, double f, double k, Pt* h1, Pt* h2) {
    const Pt m = {(1 - f) * tail.x + f * tip.x, (1 - f) * tail.y + f * tip.y};
    const Crossings headCrossings = PointsAlong(m, -1 / k, 3);
    *h1 = {headCrossings.a.x, headCrossings.a.y};
    *h2 = {headCrossings.b.x, headCrossings.b.y};
}

void DrawArrow(Pt tail, Pt tip, Pt h1, Pt h2, double dx, double dy) {
    d.Line(tail, tip);
    d.Path({h1, tip, {h2.x + dx, h2.y + dy}});
}

void Directrix2() {
    Select(ThickPen(DarkBlue));
    d.EllipseArc(Pt{Ellipse1Centre.x, Ellipse1Centre.y}, Ellipse1HalfWidth, Ellipse1HalfHeight, SlopeOfAxisX, SlopeC2N2,
                 FirstToSecond);
    d.EllipseArc(Pt{Ellipse2Centre.x, Ellipse2Centre.y}, Ellipse2HalfWidth, Ellipse2HalfHeight, SlopeOfAxisX, SlopeC2N2,
                 SecondToFirst);
}

void CylinderStanding(bool second) {
    Select(ThinPen(Black));
    DrawArrow(ArrowSTail, ArrowSTip, ArrowSBarb1, ArrowSBarb2, 1, -1);
    d.Line(Pt{T1.x - 60, T1.y - 11}, Pt{T1.x - 50, T1.y - 11});
    DimetricAxes();
    Directrix2();
    Select(ThinPen(DarkBlue));
    d.Line(N1, T1);
    if (second) d.Line(N2, T2);
    d.Labels(22, Times, Italic, {FreeLabel{N2, -50, 43, "m"}, {T1, -60, -15, "s"}, {T1, -48, 150, "n"}});
}

// ----------------------------------------------------------- scenes 3 and 4
// A directrix in Monge's drawing: the horizontal and the frontal ellipse.
struct MongeDirectrix {
    Pt planCentre, frontCentre;
    double planHalfWidth, planHalfHeight, frontHalfWidth, frontHalfHeight;
    Pt end2Plan, end3Plan, end2Front, end3Front;
};
MongeDirectrix D3, D4;
Pt SPlan, SFront, AFrontCone, APlanCone, P1FrontCone, P1PlanCone;
Pt EPlan, EFront, Generator3EndPlan, Generator3EndFront, APlanCylinder, AFrontCylinder, P1PlanCylinder, P1FrontCylinder,
    Generator1EndPlan, Generator1EndFront;
Pt ArrowSFrontTail, ArrowSFrontTip, ArrowSPlanTail, ArrowSPlanTip, ArrowSFrontBarb1, ArrowSFrontBarb2, ArrowSPlanBarb1,
    ArrowSPlanBarb2;
double SlopeOfSPlan, SlopeOfSFront;

double UpperY(const MongeDirectrix& m, double x) {
    return m.planCentre.y -
           (m.planHalfHeight / m.planHalfWidth) *
               ClampedRoot(m.planHalfWidth * m.planHalfWidth - (m.planCentre.x - x) * (m.planCentre.x - x));
}
double LowerY(const MongeDirectrix& m, double x) {
    return m.frontCentre.y +
           (m.frontHalfHeight / m.frontHalfWidth) *
               ClampedRoot(m.frontHalfWidth * m.frontHalfWidth - (m.frontCentre.x - x) * (m.frontCentre.x - x));
}

void SetEnds(MongeDirectrix& m, double x2, double x3) {
    m.end2Plan = {x2, UpperY(m, x2)};
    m.end3Plan = {x3, UpperY(m, x3)};
    m.end2Front = {x2, LowerY(m, x2)};
    m.end3Front = {x3, LowerY(m, x3)};
}

void DrawDirectrix(const MongeDirectrix& m) {
    Select(ThickPen(DarkBlue));
    d.EllipseArc(Pt{m.planCentre.x, m.planCentre.y}, m.planHalfWidth, m.planHalfHeight,
                 Slope(m.planCentre.x, m.planCentre.y, m.end3Plan.x, m.end3Plan.y),
                 Slope(m.planCentre.x, m.planCentre.y, m.end2Plan.x, m.end2Plan.y), FirstToFirst);
    d.EllipseArc(Pt{m.frontCentre.x, m.frontCentre.y}, m.frontHalfWidth, m.frontHalfHeight,
                 Slope(m.frontCentre.x, m.frontCentre.y, m.end2Front.x, m.end2Front.y),
                 Slope(m.frontCentre.x, m.frontCentre.y, m.end3Front.x, m.end3Front.y), SecondToSecond);
}

}  // namespace

namespace {

void GivenConeDirectrix() {
    SetCaption("    8.6  Конусы,  цилиндры");
    O = Pt{305, 310};
    const double angleOfAxisX = Radians(7.166666666666667), angleOfAxisY = Radians(41.416666666666664);
    XEnd = {O.x - (300 * std::cos(angleOfAxisX)), O.y + (300 * std::sin(angleOfAxisX))};
    YEnd = {O.x + (210 * std::cos(angleOfAxisY)), O.y + (210 * std::sin(angleOfAxisY))};
    ZEnd = {O.x, O.y - 280};
    ConeDirectrixCentre = Pt{200, 420};
    ConeDirectrixHalfWidth = 175;
    ConeDirectrixHalfHeight = 115;
    M1 = OnDirectrix(175);
    M2 = OnDirectrix(355);
    S = Pt{160, 50};
    SelectTextColour(BlackText);
    ConeStanding();
    Text8_6Page1();
}

void ConeGenerator() {
    Select(ThinPen(DarkBlue));
    d.Line(M2, S);
}

void SweepingConeGenerator() {
    for (int i = 0; i <= 34; ++i) {
        const Pt p = OnDirectrix(170 - 5 * i);
        Select(ThinPen(DarkBlue));
        d.Line(p, S);
        d.Line(M1, S);
        Sleep(30);
        Select(ThinPen(White));
        d.Line(p, S);
        // The white line cut the axes it crossed.
        DimetricAxes();
    }
    ConeStanding();
}

void ConeFan() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) {
        d.Line(OnDirectrix(155 - 20 * i), S);
        Sleep(45);
    }
}

void GivenCylinderDirectrix() {
    Unit = 95;
    Ellipse1Centre = Pt{140, 450};
    Ellipse1HalfWidth = 1.07 * Unit;
    Ellipse1HalfHeight = 0.37 * Unit;
    Ellipse2HalfWidth = 0.7 * Ellipse1HalfWidth;
    Ellipse2HalfHeight = 0.7 * Ellipse1HalfHeight;
    SlopeOfAxisX = Slope(O.x, O.y, XEnd.x, XEnd.y);
    const Crossings c2Crossings = PointsAlong(Ellipse1Centre, SlopeOfAxisX, 1.7 * Unit);
    Ellipse2Centre = {c2Crossings.b.x, c2Crossings.b.y};
    const double slopeC1N1 = SlopeOfAxisX + 0.12;
    const Crossings n1Crossings = IntersectLineEllipse(Ellipse1Centre.x, Ellipse1Centre.y, Ellipse1HalfWidth,
                                                       Ellipse1HalfHeight, Ellipse1Centre.x, Ellipse1Centre.y,
                                                       slopeC1N1);
    N1 = {n1Crossings.b.x, n1Crossings.b.y};
    const Crossings n2Crossings = IntersectLineEllipse(Ellipse2Centre.x, Ellipse2Centre.y, Ellipse2HalfWidth,
                                                       Ellipse2HalfHeight, Ellipse2Centre.x, Ellipse2Centre.y,
                                                       slopeC1N1);
    N2 = {n2Crossings.a.x, n2Crossings.a.y};
    SlopeC2N2 = Slope(Ellipse2Centre.x, Ellipse2Centre.y, N2.x, N2.y);
    T1 = Pt{110, 50};
    SlopeOfS = Slope(N1.x, N1.y, T1.x, T1.y);
    GeneratorLength = std::hypot(T1.x - N1.x, T1.y - N1.y);
    const Crossings t2Crossings = PointsAlong(N2, SlopeOfS, GeneratorLength);
    T2 = {t2Crossings.b.x, t2Crossings.b.y};
    ArrowSTail = Pt{70, 40};
    ArrowSTip = {63, ArrowSTail.y + SlopeOfS * (63 - ArrowSTail.x)};
    ArrowHeadPoints(ArrowSTail, ArrowSTip, 0.68, SlopeOfS, &ArrowSBarb1, &ArrowSBarb2);
    WhiteToBottomEdge(0, 0, YEnd.x);
    SelectTextColour(BlackText);
    CylinderStanding(false);
    Text8_6Page2();
}

void CylinderGenerator() {
    Select(ThinPen(DarkBlue));
    d.Line(N2, T2);
}

void SweepingCylinderGenerator() {
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i <= 29; ++i) {
            const Pt p = run == 0 ? OnEllipse1(185 + 5 * i) : OnEllipse2(195 + 5 * i);
            const Pt q = GeneratorEnd(p);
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
    Select(ThinPen(DarkBlue));
    d.Line(N2, T2);
}

void CylinderFan() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 13; ++i) {
        const Pt p = OnEllipse1(191 + 10 * i);
        d.Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    for (int i = 0; i <= 12; ++i) {
        const Pt p = OnEllipse2(195 + 12 * i);
        d.Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    Select(ThinPen(Black));
    d.Line(O, ZEnd);
}

void ConeInMonge() {
    D3 = {Pt{120, 400}, Pt{140, 160}, 100, 80, 110, 130, {}, {}, {}, {}};
    SetEnds(D3, 40, 200);
    SPlan = Pt{250, 530};
    SFront = Pt{250, 30};
    AFrontCone = Pt{130, 190};
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(Pt{0, 300}, Pt{450, 300});
    DrawDirectrix(D3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {SPlan, SFront}, 2);
    d.Line(D3.end2Plan, SPlan);
    d.Line(D3.end3Plan, SPlan);
    d.Line(D3.end2Front, SFront);
    d.Line(D3.end3Front, SFront);
    d.Dots(ThinPen(Red), ColorBrush(Red), {AFrontCone});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic,
             {FreeLabel{{D3.end3Plan.x, D3.end3Plan.y}, -40, -12, "m'"},
              {SPlan, 0, 4, "S'"},
              {AFrontCone, -20, -22, "A''"},
              {{D3.end3Front.x, D3.end3Front.y}, -40, -10, "m''"},
              {SFront, -6, -23, "S''"}});
    Text8_6Page3();
}

void ConeGeneratorThroughAFront() {
    const Crossings p1FrontConeCrossings = IntersectLineEllipse(D3.frontCentre.x, D3.frontCentre.y, D3.frontHalfWidth,
                                                                D3.frontHalfHeight, SFront.x, SFront.y,
                                                                Slope(SFront.x, SFront.y, AFrontCone.x, AFrontCone.y));
    P1FrontCone = {p1FrontConeCrossings.b.x, p1FrontConeCrossings.b.y};
    Select(ThinPen(DarkBlue));
    d.Line(SFront, P1FrontCone);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {{P1FrontCone.x + 1, P1FrontCone.y}}, 2);
    d.Labels(19, Times, Regular, {FreeLabel{P1FrontCone, -25, -4, "1''"}});
}

void ConePoint1Plan() {
    P1PlanCone = {P1FrontCone.x, UpperY(D3, P1FrontCone.x)};
    Select(ThinPen(DarkGreen));
    d.Line(P1FrontCone, P1PlanCone);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {{P1PlanCone.x + 1, P1PlanCone.y + 1}}, 2);
    d.Labels(19, Times, Regular, {FreeLabel{P1PlanCone, -18, -14, "1'"}});
}

void ConeGeneratorPlan() {
    Select(ThinPen(DarkBlue));
    d.Line(P1PlanCone, SPlan);
}

void ConePointAPlan() {
    APlanCone = {AFrontCone.x,
                 SPlan.y + Slope(SPlan.x, SPlan.y, P1PlanCone.x, P1PlanCone.y) * (AFrontCone.x - SPlan.x)};
    Select(ThinPen(DarkGreen));
    d.Line(AFrontCone, APlanCone);
    d.Dots(ThinPen(Red), ColorBrush(Red), {APlanCone, AFrontCone});
    d.Labels(22, Times, Italic, {FreeLabel{APlanCone, 12, -12, "A'"}});
}

void CylinderInMonge() {
    D4 = D3;
    D4.planCentre = D3.planCentre + Pt{200, 30};
    D4.frontCentre = D3.frontCentre + Pt{200, 0};
    SetEnds(D4, 240, 400);
    EPlan = SPlan + Pt{90, -30};
    EFront = SFront + Pt{90, 30};
    SlopeOfSPlan = Slope(D4.end2Plan.x, D4.end2Plan.y, EPlan.x, EPlan.y);
    SlopeOfSFront = Slope(D4.end2Front.x, D4.end2Front.y, EFront.x, EFront.y);
    Generator3EndPlan = {D4.end3Plan.x + EPlan.x - D4.end2Plan.x, D4.end3Plan.y + EPlan.y - D4.end2Plan.y};
    Generator3EndFront = {D4.end3Front.x + EFront.x - D4.end2Front.x, D4.end3Front.y + EFront.y - D4.end2Front.y};
    APlanCylinder = APlanCone + Pt{210, 50};
    ArrowSFrontTail = Pt{450, 30};
    ArrowSFrontTip = {435, ArrowSFrontTail.y - 15 * SlopeOfSFront};
    ArrowSPlanTail = Pt{450, 520};
    ArrowSPlanTip = {435, ArrowSPlanTail.y - 15 * SlopeOfSPlan};
    ArrowHeadPoints(ArrowSFrontTail, ArrowSFrontTip, 0.65, SlopeOfSFront, &ArrowSFrontBarb1, &ArrowSFrontBarb2);
    ArrowHeadPoints(ArrowSPlanTail, ArrowSPlanTip, 0.65, SlopeOfSPlan, &ArrowSPlanBarb1, &ArrowSPlanBarb2);
    Select(ThinPen(Black));
    DrawArrow(ArrowSFrontTail, ArrowSFrontTip, ArrowSFrontBarb1, ArrowSFrontBarb2, 2, 0);
    DrawArrow(ArrowSPlanTail, ArrowSPlanTip, ArrowSPlanBarb1, ArrowSPlanBarb2, 2, 0);
    d.Line(Pt{ArrowSFrontTail.x + 10, ArrowSFrontTail.y - 6}, Pt{ArrowSFrontTail.x + 20, ArrowSFrontTail.y - 6});
    d.Line(Pt{ArrowSPlanTail.x + 10, ArrowSPlanTail.y + 1}, Pt{ArrowSPlanTail.x + 20, ArrowSPlanTail.y + 1});
    DrawDirectrix(D4);
    Select(ThinPen(DarkBlue));
    d.Line(D4.end2Plan, EPlan);
    d.Line(D4.end2Front, EFront);
    d.Line(D4.end3Plan, Generator3EndPlan);
    d.Line(D4.end3Front, Generator3EndFront);
    Select(ThinPen(Red));
    d.Dots({Pt{APlanCylinder.x, APlanCylinder.y}}, 3);
    d.Labels(22, Times, Italic,
             {FreeLabel{{D4.end3Plan.x, D4.end3Plan.y}, -38, -12, "m'"},
              {APlanCylinder, 12, -14, "A'"},
              {{D4.end3Front.x, D4.end3Front.y}, -38, -10, "m''"},
              {ArrowSFrontTail, 10, -10, "s''"},
              {ArrowSPlanTail, 10, -3, "s'"}});
}

void CylinderGeneratorThroughAPlan() {
    const Crossings p1PlanCylinderCrossings = IntersectLineEllipse(D4.planCentre.x, D4.planCentre.y, D4.planHalfWidth,
                                                                   D4.planHalfHeight, APlanCylinder.x, APlanCylinder.y,
                                                                   SlopeOfSPlan);
    P1PlanCylinder = {p1PlanCylinderCrossings.a.x, p1PlanCylinderCrossings.a.y};
    Generator1EndPlan = {P1PlanCylinder.x + EPlan.x - D4.end2Plan.x, P1PlanCylinder.y + EPlan.y - D4.end2Plan.y};
    Select(ThinPen(DarkBlue));
    d.Line(P1PlanCylinder, Generator1EndPlan);
    Select(ThinPen(Magenta));
    d.Dots({Pt{P1PlanCylinder.x + 1, P1PlanCylinder.y + 1}}, 2);
    d.Labels(19, Times, Regular, {FreeLabel{P1PlanCylinder, -17, -14, "1'"}});
}

void CylinderPoint1Front() {
    P1FrontCylinder = {P1PlanCylinder.x, LowerY(D4, P1PlanCylinder.x)};
    Select(ThinPen(DarkGreen));
    d.Line(P1PlanCylinder, P1FrontCylinder);
    Select(ThinPen(Magenta));
    d.Dots({Pt{P1FrontCylinder.x + 1, P1FrontCylinder.y}}, 2);
    d.Labels(19, Times, Regular, {FreeLabel{P1FrontCylinder, -25, -4, "1''"}});
}

void CylinderGeneratorFront() {
    Generator1EndFront = {Generator1EndPlan.x,
                          P1FrontCylinder.y + SlopeOfSFront * (Generator1EndPlan.x - P1FrontCylinder.x)};
    Select(ThinPen(DarkBlue));
    d.Line(P1FrontCylinder, Generator1EndFront);
}

void CylinderPointAFront() {
    AFrontCylinder = {APlanCylinder.x, P1FrontCylinder.y + SlopeOfSFront * (APlanCylinder.x - P1FrontCylinder.x)};
    Select(ThinPen(DarkGreen));
    d.Line(APlanCylinder, AFrontCylinder);
    Select(ThinPen(Red));
    d.Dots({Pt{AFrontCylinder.x, AFrontCylinder.y}}, 3);
    d.Dots({Pt{APlanCylinder.x, APlanCylinder.y}}, 3);
    d.Labels(22, Times, Italic, {FreeLabel{AFrontCylinder, 12, -14, "A''"}});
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

// The text of the cones' page: light blue (100, 100, 255).
constexpr COLORREF LightBlueText = 16737380;

const TextLine ConesHeading[] = {{600, 302, "КОНУСЫ"}};
const PageBlock Page1Runs[] = {
    {.height = FixedHeight(22), .colour = NavyText, .lines = ConesHeading},
    {.height = Body8Tall21, .colour = BlackText, .lines = ConeLines},
};
const PageDescription Page1 = {.height = TwoLevelHeight(20, 19.5),
                               .colour = LightBlueText,
                               .lines = Page1Lines,
                               .runs = Page1Runs};
MORLIN_PAGE("8.6", Page1);

// The heading over the white panel, then the black text.
const TextLine CylindersHeading[] = {{600, 302, "ЦИЛИНДРЫ"}};
const PageBlock Page2Runs[] = {{.height = Body8Tall21, .colour = BlackText, .lines = CylinderLines}};
const PageDescription Page2 = {.height = FixedHeight(22),
                               .colour = NavyText,
                               .lines = CylindersHeading,
                               .runs = Page2Runs};
MORLIN_PAGE("8.6", Page2);

// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page3Orders[] = {
    {500, 500, 320, BlackText, {{RunFont::Body, 0, "порядка"},
                                {OrderItalic, 5, "n"},
                                {RunFont::Body, 1, ",  то и порядок  поверх-"}}},
    {500, 500, 340, BlackText, {{RunFont::Body, 0, "ности  также  равен"}, {OrderItalic, 5, "n."}}},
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
