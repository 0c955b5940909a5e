// Illustration 8.6: cones and cylinders, ruled surfaces with one directrix.
// A cone in a dimetric picture with a sweeping generator and a fan of
// generators; a general cylinder over a wavy directrix likewise; then in
// Monge's drawing a cone (A' found from A'' through a generator) and beside
// it a cylinder (A'' found from A').
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The dimetric axes.
Pt O, XEnd, YEnd, ZEnd;

void DimetricAxes() {
    Select(ThinPen(Black));
    Line(O, XEnd);
    Line(O, YEnd);
    Line(O, ZEnd);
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
    DrawEllipseArcBetweenSlopes(ConeDirectrixCentre.x, ConeDirectrixCentre.y, ConeDirectrixHalfWidth,
                                ConeDirectrixHalfHeight, k, k, SecondToFirst);
}

// What stands in scene 1 besides the sweeping line.
void ConeStanding() {
    DimetricAxes();
    VisibleHalfOfM();
    Select(ThinPen(DarkBlue));
    Line(M1, S);
    Line(M2, S);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S}, 2);
    Labels(22, Italic, {{M2.x, M2.y, -50, 95, "m"}, {S.x, S.y, -5, -25, "S"}, {S.x, S.y, -73, 150, "n"}});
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
    const Crossings headCrossings = PointsAlong(m, -1 / k, 3 * ScaleY);
    *h1 = {headCrossings.a.x, headCrossings.a.y};
    *h2 = {headCrossings.b.x, headCrossings.b.y};
}

void DrawArrow(Pt tail, Pt tip, Pt h1, Pt h2, double dx, double dy) {
    Line(tail, tip);
    Path({h1, tip, {h2.x + dx * ScaleX, h2.y + dy * ScaleY}});
}

void Directrix2() {
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(Ellipse1Centre.x, Ellipse1Centre.y, Ellipse1HalfWidth, Ellipse1HalfHeight, SlopeOfAxisX,
                                SlopeC2N2, FirstToSecond);
    DrawEllipseArcBetweenSlopes(Ellipse2Centre.x, Ellipse2Centre.y, Ellipse2HalfWidth, Ellipse2HalfHeight, SlopeOfAxisX,
                                SlopeC2N2, SecondToFirst);
}

void CylinderStanding(bool second) {
    Select(ThinPen(Black));
    DrawArrow(ArrowSTail, ArrowSTip, ArrowSBarb1, ArrowSBarb2, 1, -1);
    DrawLine(T1.x - Sx(60), T1.y - Sy(11), T1.x - Sx(50), T1.y - Sy(11));
    DimetricAxes();
    Directrix2();
    Select(ThinPen(DarkBlue));
    Line(N1, T1);
    if (second) Line(N2, T2);
    Labels(22, Italic, {{N2.x, N2.y, -50, 43, "m"}, {T1.x, T1.y, -60, -15, "s"}, {T1.x, T1.y, -48, 150, "n"}});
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

double UpperY(const MongeDirectrix& d, double x) {
    return d.planCentre.y -
           (d.planHalfHeight / d.planHalfWidth) *
               ClampedRoot(d.planHalfWidth * d.planHalfWidth - (d.planCentre.x - x) * (d.planCentre.x - x));
}
double LowerY(const MongeDirectrix& d, double x) {
    return d.frontCentre.y +
           (d.frontHalfHeight / d.frontHalfWidth) *
               ClampedRoot(d.frontHalfWidth * d.frontHalfWidth - (d.frontCentre.x - x) * (d.frontCentre.x - x));
}

void SetEnds(MongeDirectrix& d, double x2, double x3) {
    d.end2Plan = {x2, UpperY(d, x2)};
    d.end3Plan = {x3, UpperY(d, x3)};
    d.end2Front = {x2, LowerY(d, x2)};
    d.end3Front = {x3, LowerY(d, x3)};
}

void DrawDirectrix(const MongeDirectrix& d) {
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(d.planCentre.x, d.planCentre.y, d.planHalfWidth, d.planHalfHeight,
                                Slope(d.planCentre.x, d.planCentre.y, d.end3Plan.x, d.end3Plan.y),
                                Slope(d.planCentre.x, d.planCentre.y, d.end2Plan.x, d.end2Plan.y), FirstToFirst);
    DrawEllipseArcBetweenSlopes(d.frontCentre.x, d.frontCentre.y, d.frontHalfWidth, d.frontHalfHeight,
                                Slope(d.frontCentre.x, d.frontCentre.y, d.end2Front.x, d.end2Front.y),
                                Slope(d.frontCentre.x, d.frontCentre.y, d.end3Front.x, d.end3Front.y), SecondToSecond);
}

}  // namespace

namespace {

void GivenConeDirectrix() {
    SetCaption("    8.6  Конусы,  цилиндры");
    O = Dev(305, 310);
    const double angleOfAxisX = Radians(7.166666666666667), angleOfAxisY = Radians(41.416666666666664);
    XEnd = {O.x - Sx(300 * std::cos(angleOfAxisX)), O.y + Sy(300 * std::sin(angleOfAxisX))};
    YEnd = {O.x + Sx(210 * std::cos(angleOfAxisY)), O.y + Sy(210 * std::sin(angleOfAxisY))};
    ZEnd = {O.x, O.y - Sy(280)};
    ConeDirectrixCentre = Dev(200, 420);
    ConeDirectrixHalfWidth = Sx(175);
    ConeDirectrixHalfHeight = Sy(115);
    M1 = OnDirectrix(175);
    M2 = OnDirectrix(355);
    S = Dev(160, 50);
    SelectTextColour(BlackText);
    ConeStanding();
    Text8_6Page1();
}

void ConeGenerator() {
    Select(ThinPen(DarkBlue));
    Line(M2, S);
}

void SweepingConeGenerator() {
    for (int i = 0; i <= 34; ++i) {
        const Pt p = OnDirectrix(170 - 5 * i);
        Select(ThinPen(DarkBlue));
        Line(p, S);
        Line(M1, S);
        Sleep(30);
        Select(ThinPen(White));
        Line(p, S);
        // The white line cut the axes it crossed.
        DimetricAxes();
    }
    ConeStanding();
}

void ConeFan() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) {
        Line(OnDirectrix(155 - 20 * i), S);
        Sleep(45);
    }
}

void GivenCylinderDirectrix() {
    Unit = 95 * ScaleY;
    Ellipse1Centre = Dev(140, 450);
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
    T1 = Dev(110, 50);
    SlopeOfS = Slope(N1.x, N1.y, T1.x, T1.y);
    GeneratorLength = std::hypot(T1.x - N1.x, T1.y - N1.y);
    const Crossings t2Crossings = PointsAlong(N2, SlopeOfS, GeneratorLength);
    T2 = {t2Crossings.b.x, t2Crossings.b.y};
    ArrowSTail = Dev(70, 40);
    ArrowSTip = {Sx(63), ArrowSTail.y + SlopeOfS * (Sx(63) - ArrowSTail.x)};
    ArrowHeadPoints(ArrowSTail, ArrowSTip, 0.68, SlopeOfS, &ArrowSBarb1, &ArrowSBarb2);
    WhiteRectPx(0, 0, Trunc(YEnd.x), ScreenHeight);
    SelectTextColour(BlackText);
    CylinderStanding(false);
    Text8_6Page2();
}

void CylinderGenerator() {
    Select(ThinPen(DarkBlue));
    Line(N2, T2);
}

void SweepingCylinderGenerator() {
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i <= 29; ++i) {
            const Pt p = run == 0 ? OnEllipse1(185 + 5 * i) : OnEllipse2(195 + 5 * i);
            const Pt q = GeneratorEnd(p);
            Select(ThinPen(DarkBlue));
            Line(p, q);
            if (run == 0) Line(N1, T1);
            else Line(N2, T2);
            DimetricAxes();
            Sleep(25);
            Select(ThinPen(White));
            Line(p, q);
            // The white line cut what it crossed: the axes (O-X too),
            // the directrix, the generators and the labels.
            CylinderStanding(true);
        }
    Select(ThinPen(DarkBlue));
    Line(N2, T2);
}

void CylinderFan() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 13; ++i) {
        const Pt p = OnEllipse1(191 + 10 * i);
        Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    for (int i = 0; i <= 12; ++i) {
        const Pt p = OnEllipse2(195 + 12 * i);
        Line(p, GeneratorEnd(p));
        Sleep(25);
    }
    Select(ThinPen(Black));
    Line(O, ZEnd);
}

void ConeInMonge() {
    D3 = {Dev(120, 400), Dev(140, 160), Sx(100), Sy(80), Sx(110), Sy(130), {}, {}, {}, {}};
    SetEnds(D3, Sx(40), Sx(200));
    SPlan = Dev(250, 530);
    SFront = Dev(250, 30);
    AFrontCone = Dev(130, 190);
    ClearScreen();
    Select(ThinPen(Black));
    DrawLine(0, Sy(300), Sx(450), Sy(300));
    DrawDirectrix(D3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {SPlan, SFront}, 2);
    Line(D3.end2Plan, SPlan);
    Line(D3.end3Plan, SPlan);
    Line(D3.end2Front, SFront);
    Line(D3.end3Front, SFront);
    Dots(ThinPen(Red), ColorBrush(Red), {AFrontCone});
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {{D3.end3Plan.x, D3.end3Plan.y, -40, -12, "m'"},
            {SPlan.x, SPlan.y, 0, 4, "S '"},
            {AFrontCone.x, AFrontCone.y, -20, -22, "A''"},
            {D3.end3Front.x, D3.end3Front.y, -40, -10, "m''"},
            {SFront.x, SFront.y, -6, -23, "S ''"}});
    Text8_6Page3();
}

void ConeGeneratorThroughAFront() {
    const Crossings p1FrontConeCrossings = IntersectLineEllipse(D3.frontCentre.x, D3.frontCentre.y, D3.frontHalfWidth,
                                                                D3.frontHalfHeight, SFront.x, SFront.y,
                                                                Slope(SFront.x, SFront.y, AFrontCone.x, AFrontCone.y));
    P1FrontCone = {p1FrontConeCrossings.b.x, p1FrontConeCrossings.b.y};
    Select(ThinPen(DarkBlue));
    Line(SFront, P1FrontCone);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {{P1FrontCone.x + ScaleX, P1FrontCone.y}}, 2);
    Labels(19, Regular, {{P1FrontCone.x, P1FrontCone.y, -25, -4, "1' '"}});
}

void ConePoint1Plan() {
    P1PlanCone = {P1FrontCone.x, UpperY(D3, P1FrontCone.x)};
    Select(ThinPen(DarkGreen));
    Line(P1FrontCone, P1PlanCone);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {{P1PlanCone.x + ScaleX, P1PlanCone.y + ScaleY}}, 2);
    Labels(19, Regular, {{P1PlanCone.x, P1PlanCone.y, -18, -14, "1'"}});
}

void ConeGeneratorPlan() {
    Select(ThinPen(DarkBlue));
    Line(P1PlanCone, SPlan);
}

void ConePointAPlan() {
    APlanCone = {AFrontCone.x,
                 SPlan.y + Slope(SPlan.x, SPlan.y, P1PlanCone.x, P1PlanCone.y) * (AFrontCone.x - SPlan.x)};
    Select(ThinPen(DarkGreen));
    Line(AFrontCone, APlanCone);
    Dots(ThinPen(Red), ColorBrush(Red), {APlanCone, AFrontCone});
    Labels(22, Italic, {{APlanCone.x, APlanCone.y, 12, -12, "A'"}});
}

void CylinderInMonge() {
    D4 = D3;
    D4.planCentre = MovedBy(D3.planCentre, 200, 30);
    D4.frontCentre = MovedBy(D3.frontCentre, 200, 0);
    SetEnds(D4, Sx(240), Sx(400));
    EPlan = MovedBy(SPlan, 90, -30);
    EFront = MovedBy(SFront, 90, 30);
    SlopeOfSPlan = Slope(D4.end2Plan.x, D4.end2Plan.y, EPlan.x, EPlan.y);
    SlopeOfSFront = Slope(D4.end2Front.x, D4.end2Front.y, EFront.x, EFront.y);
    Generator3EndPlan = {D4.end3Plan.x + EPlan.x - D4.end2Plan.x, D4.end3Plan.y + EPlan.y - D4.end2Plan.y};
    Generator3EndFront = {D4.end3Front.x + EFront.x - D4.end2Front.x, D4.end3Front.y + EFront.y - D4.end2Front.y};
    APlanCylinder = MovedBy(APlanCone, 210, 50);
    ArrowSFrontTail = Dev(450, 30);
    ArrowSFrontTip = {Sx(435), ArrowSFrontTail.y - Sx(15) * SlopeOfSFront};
    ArrowSPlanTail = Dev(450, 520);
    ArrowSPlanTip = {Sx(435), ArrowSPlanTail.y - Sx(15) * SlopeOfSPlan};
    ArrowHeadPoints(ArrowSFrontTail, ArrowSFrontTip, 0.65, SlopeOfSFront, &ArrowSFrontBarb1, &ArrowSFrontBarb2);
    ArrowHeadPoints(ArrowSPlanTail, ArrowSPlanTip, 0.65, SlopeOfSPlan, &ArrowSPlanBarb1, &ArrowSPlanBarb2);
    Select(ThinPen(Black));
    DrawArrow(ArrowSFrontTail, ArrowSFrontTip, ArrowSFrontBarb1, ArrowSFrontBarb2, 2, 0);
    DrawArrow(ArrowSPlanTail, ArrowSPlanTip, ArrowSPlanBarb1, ArrowSPlanBarb2, 2, 0);
    DrawLine(ArrowSFrontTail.x + Sx(10), ArrowSFrontTail.y - Sy(6), ArrowSFrontTail.x + Sx(20),
             ArrowSFrontTail.y - Sy(6));
    DrawLine(ArrowSPlanTail.x + Sx(10), ArrowSPlanTail.y + Sy(1), ArrowSPlanTail.x + Sx(20), ArrowSPlanTail.y + Sy(1));
    DrawDirectrix(D4);
    Select(ThinPen(DarkBlue));
    Line(D4.end2Plan, EPlan);
    Line(D4.end2Front, EFront);
    Line(D4.end3Plan, Generator3EndPlan);
    Line(D4.end3Front, Generator3EndFront);
    Select(ThinPen(Red));
    DrawCircle(APlanCylinder.x, APlanCylinder.y, 3 * ScaleY);
    Labels(22, Italic,
           {{D4.end3Plan.x, D4.end3Plan.y, -38, -12, "m'"},
            {APlanCylinder.x, APlanCylinder.y, 12, -14, "A'"},
            {D4.end3Front.x, D4.end3Front.y, -38, -10, "m''"},
            {ArrowSFrontTail.x, ArrowSFrontTail.y, 10, -10, "s ''"},
            {ArrowSPlanTail.x, ArrowSPlanTail.y, 10, -3, "s '"}});
}

void CylinderGeneratorThroughAPlan() {
    const Crossings p1PlanCylinderCrossings = IntersectLineEllipse(D4.planCentre.x, D4.planCentre.y, D4.planHalfWidth,
                                                                   D4.planHalfHeight, APlanCylinder.x, APlanCylinder.y,
                                                                   SlopeOfSPlan);
    P1PlanCylinder = {p1PlanCylinderCrossings.a.x, p1PlanCylinderCrossings.a.y};
    Generator1EndPlan = {P1PlanCylinder.x + EPlan.x - D4.end2Plan.x, P1PlanCylinder.y + EPlan.y - D4.end2Plan.y};
    Select(ThinPen(DarkBlue));
    Line(P1PlanCylinder, Generator1EndPlan);
    Select(ThinPen(Magenta));
    DrawCircle(P1PlanCylinder.x + ScaleX, P1PlanCylinder.y + ScaleY, 2 * ScaleY);
    Labels(19, Regular, {{P1PlanCylinder.x, P1PlanCylinder.y, -17, -14, "1'"}});
}

void CylinderPoint1Front() {
    P1FrontCylinder = {P1PlanCylinder.x, LowerY(D4, P1PlanCylinder.x)};
    Select(ThinPen(DarkGreen));
    Line(P1PlanCylinder, P1FrontCylinder);
    Select(ThinPen(Magenta));
    DrawCircle(P1FrontCylinder.x + ScaleX, P1FrontCylinder.y, 2 * ScaleY);
    Labels(19, Regular, {{P1FrontCylinder.x, P1FrontCylinder.y, -25, -4, "1' '"}});
}

void CylinderGeneratorFront() {
    Generator1EndFront = {Generator1EndPlan.x,
                          P1FrontCylinder.y + SlopeOfSFront * (Generator1EndPlan.x - P1FrontCylinder.x)};
    Select(ThinPen(DarkBlue));
    Line(P1FrontCylinder, Generator1EndFront);
}

void CylinderPointAFront() {
    AFrontCylinder = {APlanCylinder.x, P1FrontCylinder.y + SlopeOfSFront * (APlanCylinder.x - P1FrontCylinder.x)};
    Select(ThinPen(DarkGreen));
    Line(APlanCylinder, AFrontCylinder);
    Select(ThinPen(Red));
    DrawCircle(AFrontCylinder.x, AFrontCylinder.y, 3 * ScaleY);
    DrawCircle(APlanCylinder.x, APlanCylinder.y, 3 * ScaleY);
    Labels(22, Italic, {{AFrontCylinder.x, AFrontCylinder.y, 12, -14, "A''"}});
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
    {488, 48, "прямой  линии  -  образующей.  Закон"},
    {488, 66, "движения  образующей  обычно  за-"},
    {488, 84, "дают  неподвижными  линиями  или"},
    {488, 102, "поверхностями  -  направляющими."},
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
    {488, 405, "правляющую  и  точку  -  вершину"},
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
    {522, 280, "Если  направляющая  -  алге-"},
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
    TextFontHeight = static_cast<short>(Body8Tall21.Pixels());
}

void Text8_6Page2() {
    if (TextHidden) return;
    WhiteRectPx(450 * ScaleX, 300 * ScaleY, ScreenWidth, ScreenHeight);
    PrintPage(Page2);
    TextFontHeight = static_cast<short>(Body8Tall21.Pixels());
}

void Text8_6Page3() { PrintPage(Page3); }
