// Illustration 6.17: the points at distance R1 from A and R2 from B, the
// circle in which the two spheres meet.  Its plane is perpendicular to AB,
// so both views show it as an ellipse.  A first plane-parallel displacement
// puts AB parallel to the frontal plane, where the spheres' outlines cut in
// the circle seen edge-on (its radius and centre) and the horizontal ellipse
// follows; a second one puts AB parallel to the horizontal plane and gives
// the frontal ellipse.
#include "chapters/ch06/ch06.h"

#include <algorithm>
#include <cmath>
#include "kit/space.h"

namespace {

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);

double R1, R2, A1B1PlanLength, PlanMinorSemiAxis, A2B2FrontLength, FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront,
    SlopeABPlan, SlopeA2B2Plan;
// The centres A and B of the spheres, their places A1, B1 after the first
// displacement and A2, B2 after the second, and the circle's centre O,
// seen through the plan and the front.
enum { A, B, A1, B1, A2, B2, O, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
Pt FirstCircleEdgeEnd1, FirstCircleEdgeEnd2, FirstCentreFront, FirstRadiusLeader, PlanMajorAxisEnd1, PlanMajorAxisEnd2,
    PlanMinorAxisEnd1, PlanMinorAxisEnd2, PlanRadiusLeader;
Pt SecondCentrePlan, SecondCircleEdgeEnd1, SecondCircleEdgeEnd2, SecondRadiusLeader, FrontMajorAxisEnd1,
    FrontMajorAxisEnd2, FrontMinorAxisEnd1, FrontMinorAxisEnd2;

const TextLine Page1Lines[] = {
    {515, 250, "Найти множество точек, удалённых"},
};
const TextLine Page2Lines[] = {
    {472, 320, "Искомое  множество  —  пересечение"},
    {438, 360, "в  точках  A  и  B.  Это  окружность,  плос-"},
    {438, 380, "кость  которой  перпендикулярна  отрез-"},
    {285, 405, "ку  AB.  На  плоскостях  проекций  она  видна"},
    {275, 425, "искажённой.  Для  построения  её  проекций  (эллип-"},
    {275, 445, "сов)  применяем  плоскопараллельное  перемещение."},
};
const TextLine Page3Lines[] = {
    {275, 490, "то  есть  сферы  не  пересекаются."},
};

// The pages; the subscripts of the radii are runs of set lines: there each
// run follows the ink of the run before, a word space after a word, the ρ
// of a distance touched by its bracket, a subscript touching its R and a
// comma or a full stop touching the subscript; the signs of a formula a
// blank after the subscript before them.
constexpr SetFont Sub = SetFont(FixedHeight(15), Times, Regular);
constexpr SetFont RhoFont = SetFont(FixedHeight(21), Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {450, 450, 270, BlackText, {{RunFont::Body, 0, "от точки  A  на расстояние  R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 10, "и от точки  B"}}},
    {450, 450, 290, BlackText, {{RunFont::Body, 0, "–  на  расстояние  R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 1, "."}}},
};
const SetLine Page2SetLines[] = {
    {438, 438, 340, BlackText, {{RunFont::Body, 0, "сфер  радиусов  R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 1, ", R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 10, "с  центрами"}}},
};
const SetLine Page3SetLines[] = {
    {295, 295, 470, BlackText, {{RunFont::Body, 0, "Если"},
                                {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) > R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 5, "+ R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 10, "или"},
                                {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) < |R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 5, "− R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 1, "|,  решений нет,"}}},
};
// clang-format on
const TextLine Page1Heading[] = {{450, 250, "Задача:"}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("6.17", Page1);
MORLIN_PAGE("6.17", Page2);
MORLIN_PAGE("6.17", Page3);

// A leader from p by (dx1, dy1) and then (dx2, 0) further, in the pen in force.
void ShelfLeaderInPen(Pt p, double dx1, double dy1, double dx2) {
    const Pt q = p + Pt{dx1, dy1};
    Views.Line(p, q);
    Views.PathTo(q + Pt{dx2, 0});
}
void LabelsOfAB() {
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{front.Stored(A), -23, -12, "A''"},
                  {plan.Stored(A), -18, -12, "A'"},
                  {front.Stored(B), -17, -16, "B''"},
                  {plan.Stored(B), -6, 3, "B'"}});
}
void TiltedEllipse(Pt centre, double a, double b, double k) { Views.TiltedEllipse(centre, a, b, k, 100); }

// The ends of the common chord of the circles about a (r1) and b (r2), the
// one of smaller x first.  Where the circles miss, the half chord is taken
// as 0: both ends are the foot of the radical line on the line of centres.
void CommonChord(Pt a, double r1, Pt b, double r2) {
    const Crossings cross = IntersectCircles(a, r1, b, r2);
    if (cross.count == 2) {
        FirstCircleEdgeEnd1 = cross.a;
        FirstCircleEdgeEnd2 = cross.b;
        return;
    }
    const double d = std::max(Distance(a, b), 1e-9);
    const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double half = ClampedRoot(r1 * r1 - along * along);
    const double ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
    const Pt foot = {a.x + along * ux, a.y + along * uy};
    FirstCircleEdgeEnd1 = {foot.x - half * uy, foot.y + half * ux};
    FirstCircleEdgeEnd2 = {foot.x + half * uy, foot.y - half * ux};
    if (FirstCircleEdgeEnd2.x < FirstCircleEdgeEnd1.x) std::swap(FirstCircleEdgeEnd1, FirstCircleEdgeEnd2);
}

}  // namespace

void Text6_17Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    Views.LineToRightEdge(Pt{450, 315});
}
void Text6_17Page2() { PrintPage(Page2); }
void Text6_17Page3() { PrintPage(Page3); }

namespace {

void GivenPoints() {
    SetCaption("   6.17  Дистантные  точки  относительно  двух  точек");
    P[A] = {70, 395, 155};
    P[B] = {175, 455, 75};
    R1 = 105;
    R2 = 65;
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    LabelsOfAB();
    Text6_17Page1();
}

void SegmentAB() {
    front.Line(ThickPen(Teal), A, B);
    plan.Line(ThickPen(Teal), A, B);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    Text6_17Page2();
}

void FirstDisplacement() {
    A1B1PlanLength = 1.01 * Distance(plan.Stored(A), plan.Stored(B));
    P[A1] = {285, 290, P[A].z};
    P[B1] = {P[A1].x + A1B1PlanLength, P[A1].y, P[B].z};
    plan.Line(ThickPen(Teal), A1, B1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1, B1});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{A1, -3, 3, "A'"}, {B1, -5, 3, "B'"}});
    SelectTextColour(BlackText);
    plan.Labels(14, Times, Regular, {{A1, 7, 13, "1"}, {B1, 5, 13, "1"}});
}

void DisplacedAB() {
    Views.Line(LinkPen, front.Stored(A), front.Stored(A1));
    Views.Line(LinkPen, front.Stored(B), front.Stored(B1));
    Views.Line(LinkPen, plan.Stored(A1), front.Stored(A1));
    Views.Line(LinkPen, plan.Stored(B1), front.Stored(B1));
    front.Line(ThickPen(Teal), A1, B1);
    Views.Dots(
        ThinPen(DarkBlue), ColorBrush(DarkBlue),
        {front.Stored(A), front.Stored(B), plan.Stored(A1), plan.Stored(B1), front.Stored(A1), front.Stored(B1)});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{A1, 7, -4, "A''"}, {B1, 7, -10, "B''"}});
    SelectTextColour(BlackText);
    front.Labels(14, Times, Regular, {{A1, 17, 6, "1"}, {B1, 17, 0, "1"}});
}

void SpheresInDisplacedFront() {
    Select(ThickPen(Teal));
    Views.EllipseOutline(front.Stored(A1), R1);
    Views.EllipseOutline(front.Stored(B1), R2);
    const Pt radius1Mark = {P[A1].x + R1 * std::cos(Radians(120)), P[A1].z + R1 * std::sin(Radians(120))};
    const Pt radius2Mark = {P[B1].x + R2 * std::cos(Radians(145)), P[B1].z - R2 * std::sin(Radians(145))};
    Select(ThinPen(Black));
    ShelfLeaderInPen(radius1Mark, -30, 30, -20);
    ShelfLeaderInPen(radius2Mark, -30, -10, -20);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{radius1Mark, -47, 7, "R"}, {radius2Mark, -47, -33, "R"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{radius1Mark, -36, 16, "1"}, {radius2Mark, -36, -24, "2"}});
}

void SpheresMeet() {
    CommonChord(front.Stored(A1), R1, front.Stored(B1), R2);
    RadiusOfCircle = Distance(FirstCircleEdgeEnd1, FirstCircleEdgeEnd2) / 2;
    FirstCentreFront = PointAt(FirstCircleEdgeEnd1, FirstCircleEdgeEnd2, 0.5);
    SlopeABFront = Slope(front.Stored(A), front.Stored(B));
    SlopeABPlan = Slope(plan.Stored(A), plan.Stored(B));
    front.Set(O, {P[A].x + (FirstCentreFront.y - P[A].z) / SlopeABFront, FirstCentreFront.y});
    plan.Set(O, {P[O].x, P[A].y + (P[O].x - P[A].x) * SlopeABPlan});
    Select(ThinPen(Black));
    ShelfLeaderInPen(FirstCentreFront, 20, -50, 20);
    Views.Line(ThickPen(Red), FirstCircleEdgeEnd1, FirstCircleEdgeEnd2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {FirstCentreFront});
    Views.Dots(ThinPen(Red), ColorBrush(White), {FirstCircleEdgeEnd1, FirstCircleEdgeEnd2}, 2);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{FirstCentreFront, 22, -75, "O''"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{FirstCentreFront, 34, -64, "1"}});
}

void CentreO() {
    Select(ThinPen(Black));
    ShelfLeaderInPen(front.Stored(O), -50, -15, -23);
    ShelfLeaderInPen(plan.Stored(O), 50, -15, 23);
    Views.Path(LinkPen, {FirstCentreFront, front.Stored(O), plan.Stored(O)});
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {FirstCentreFront, front.Stored(O), plan.Stored(O)});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{front.Stored(O), -72, -33, "O''"}, {plan.Stored(O), 53, -33, "O'"}});
}

void RadiusOfTheCircle() {
    PlanMinorSemiAxis = FirstCentreFront.x - FirstCircleEdgeEnd1.x;
    FirstRadiusLeader = PointAt(FirstCentreFront, FirstCircleEdgeEnd2, 0.5);
    const Pt m = {FirstCentreFront.x, P[A1].y + RadiusOfCircle / 2};
    Select(ThinPen(DarkBlue));
    ShelfLeaderInPen(FirstRadiusLeader, -10, 30, -17);
    ShelfLeaderInPen(m, -20, 35, -17);
    Views.Line(LinkPen, Pt{FirstCircleEdgeEnd1.x, P[A1].y}, FirstCircleEdgeEnd1);
    Views.Line(LinkPen, Pt{FirstCircleEdgeEnd2.x, P[A1].y}, FirstCircleEdgeEnd2);
    Views.Line(ThickPen(Red), {FirstCentreFront.x, P[A1].y - RadiusOfCircle},
               {FirstCentreFront.x, P[A1].y + RadiusOfCircle});
    Views.Line(ThickPen(Red), Pt{FirstCircleEdgeEnd1.x, P[A1].y}, Pt{FirstCircleEdgeEnd2.x, P[A1].y});
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {{FirstCentreFront.x, P[A1].y}});
    Views.Dots(
        ThinPen(Red), ColorBrush(White),
        {FirstCircleEdgeEnd1, FirstCircleEdgeEnd2, {FirstCircleEdgeEnd1.x, P[A1].y}, {FirstCircleEdgeEnd2.x, P[A1].y}},
        2);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{FirstRadiusLeader, -25, 12, "R"}, {m, -35, 17, "R"}});
}

void EllipseInDisplacedPlan() {
    Select(ThickPen(Red));
    Views.EllipseOutline(Pt{FirstCentreFront.x, P[A1].y}, PlanMinorSemiAxis, RadiusOfCircle);
    Views.Dots(ThinPen(Red), ColorBrush(White), {{FirstCircleEdgeEnd1.x, P[A1].y}, {FirstCircleEdgeEnd2.x, P[A1].y}},
               2);
}

void EllipseInPlan() {
    PlanMajorAxisEnd1 = LineCircleCrossing(plan.Stored(O), RadiusOfCircle, plan.Stored(O), -1 / SlopeABPlan, false);
    PlanMajorAxisEnd2 = LineCircleCrossing(plan.Stored(O), RadiusOfCircle, plan.Stored(O), -1 / SlopeABPlan, true);
    PlanMinorAxisEnd1 = LineCircleCrossing(plan.Stored(O), PlanMinorSemiAxis, plan.Stored(O), SlopeABPlan, false);
    PlanMinorAxisEnd2 = LineCircleCrossing(plan.Stored(O), PlanMinorSemiAxis, plan.Stored(O), SlopeABPlan, true);
    PlanRadiusLeader = PointAt(plan.Stored(O), PlanMajorAxisEnd1, 0.5);
    plan.Line(ThickPen(White), A, B);
    Views.Line(ThickPen(Teal), plan.Stored(A), PlanMinorAxisEnd1);
    Views.Line(ThickPen(Teal), plan.Stored(B), PlanMinorAxisEnd2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A), plan.Stored(A)});
    Select(ThinPen(Black));
    ShelfLeaderInPen(PlanRadiusLeader, 10, 50, 17);
    Views.Line(ThickPen(Red), PlanMajorAxisEnd1, PlanMajorAxisEnd2);
    Views.Line(ThickPen(Red), PlanMinorAxisEnd1, PlanMinorAxisEnd2);
    TiltedEllipse(plan.Stored(O), PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{PlanRadiusLeader, 14, 32, "R"}});
}

void SecondDisplacement() {
    A2B2FrontLength = Distance(front.Stored(A), front.Stored(B));
    P[A2] = {540, P[A].y - 240, 55};
    P[B2] = {P[A2].x + A2B2FrontLength, P[B].y - 240, P[A2].z};
    front.Line(ThickPen(Teal), A2, B2);
    plan.Line(ThickPen(Teal), A2, B2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A2), front.Stored(B2), plan.Stored(A2), plan.Stored(B2)});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{front.Stored(A2), -3, 3, "A''"},
                  {front.Stored(B2), -5, 3, "B''"},
                  {plan.Stored(A2), -3, 5, "A'"},
                  {plan.Stored(B2), -5, 3, "B'"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular,
                 {{front.Stored(A2), 7, 13, "2"},
                  {front.Stored(B2), 5, 13, "2"},
                  {plan.Stored(A2), 7, 15, "2"},
                  {plan.Stored(B2), 5, 13, "2"}});
}

void CircleInSecondDisplacement() {
    SlopeA2B2Plan = Slope(plan.Stored(A2), plan.Stored(B2));
    SecondCentrePlan = PointAt(plan.Stored(A2), plan.Stored(B2), 0.5);
    SecondCircleEdgeEnd1 = LineCircleCrossing(SecondCentrePlan, RadiusOfCircle, SecondCentrePlan, -1 / SlopeA2B2Plan,
                                              false);
    SecondCircleEdgeEnd2 = LineCircleCrossing(SecondCentrePlan, RadiusOfCircle, SecondCentrePlan, -1 / SlopeA2B2Plan,
                                              true);
    SecondRadiusLeader = PointAt(SecondCentrePlan, SecondCircleEdgeEnd2, 0.5);
    Select(ThinPen(Black));
    ShelfLeaderInPen(SecondRadiusLeader, 30, -10, 17);
    Views.Line(ThickPen(Red), SecondCircleEdgeEnd1, SecondCircleEdgeEnd2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {SecondCentrePlan});
    SelectTextColour(BlackText);
    Views.Labels(16, Times, Regular, {{SecondCentrePlan, 0, 6, "1''"}});
    SelectTextColour(BlackText);
    Views.Labels(13, Times, Regular, {{SecondCentrePlan, 7, 15, "2"}});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{SecondRadiusLeader, 33, -28, "R"}});
}

void EllipseInDisplacedFront() {
    FrontMinorSemiAxis = SecondCentrePlan.x - SecondCircleEdgeEnd1.x;
    Views.Line(LinkPen, SecondCircleEdgeEnd2, Pt{SecondCircleEdgeEnd2.x, P[A2].z});
    Views.Line(LinkPen, SecondCircleEdgeEnd1, Pt{SecondCircleEdgeEnd1.x, P[A2].z});
    Views.Line(ThickPen(Red), {SecondCentrePlan.x, P[A2].z - RadiusOfCircle},
               {SecondCentrePlan.x, P[A2].z + RadiusOfCircle});
    Views.Line(ThickPen(Red), Pt{SecondCircleEdgeEnd2.x, P[A2].z}, Pt{SecondCircleEdgeEnd1.x, P[A2].z});
    Views.EllipseOutline(Pt{SecondCentrePlan.x, P[A2].z}, FrontMinorSemiAxis, RadiusOfCircle);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {{SecondCentrePlan.x, P[A2].z}});
    Views.Dots(ThinPen(Red), ColorBrush(White),
               {SecondCircleEdgeEnd1,
                SecondCircleEdgeEnd2,
                {SecondCircleEdgeEnd1.x, P[A2].z},
                {SecondCircleEdgeEnd2.x, P[A2].z}},
               2);
}

void EllipseInFront() {
    FrontMajorAxisEnd1 = LineCircleCrossing(front.Stored(O), RadiusOfCircle, front.Stored(O), -1 / SlopeABFront, false);
    FrontMajorAxisEnd2 = LineCircleCrossing(front.Stored(O), RadiusOfCircle, front.Stored(O), -1 / SlopeABFront, true);
    FrontMinorAxisEnd1 = LineCircleCrossing(front.Stored(O), FrontMinorSemiAxis, front.Stored(O), SlopeABFront, false);
    FrontMinorAxisEnd2 = LineCircleCrossing(front.Stored(O), FrontMinorSemiAxis, front.Stored(O), SlopeABFront, true);
    Select(ThickPen(Red));
    TiltedEllipse(front.Stored(O), FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront);
    Views.Line(ThickPen(Red), FrontMajorAxisEnd1, FrontMajorAxisEnd2);
    Views.Line(ThickPen(Red), FrontMinorAxisEnd1, FrontMinorAxisEnd2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    Text6_17Page3();
}

void Answer() {
    const Pt mark1516Start = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.57),
             mark1516End = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.43);
    const Pt mark89Start = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.57),
             mark89End = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.43);
    ClearScreen();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    Select(DottedPen(Blue));
    Views.EllipseOutline(front.Stored(A), R1);
    Views.EllipseOutline(front.Stored(B), R2);
    Views.EllipseOutline(plan.Stored(A), R1);
    Views.EllipseOutline(plan.Stored(B), R2);
    front.Line(A, B);
    plan.Line(A, B);
    Views.Line(ThinPen(Black), mark1516Start, mark1516End);
    Views.Line(ThinPen(Black), mark89Start, mark89End);
    Select(ThickPen(DarkBlue));
    TiltedEllipse(plan.Stored(O), PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    TiltedEllipse(front.Stored(O), FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront);
    LabelsOfAB();
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{front.Stored(A) - Pt{0, R1}, -20, -8, "R"},
                  {front.Stored(B) - Pt{0, R2}, 45, 10, "R"},
                  {plan.Stored(A) + Pt{0, R1}, -20, -8, "R"},
                  {plan.Stored(B) - Pt{0, R2}, 45, 10, "R"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular,
                 {{front.Stored(A) - Pt{0, R1}, -9, 2, "1"},
                  {front.Stored(B) - Pt{0, R2}, 56, 20, "2"},
                  {plan.Stored(A) + Pt{0, R1}, -9, 2, "1"},
                  {plan.Stored(B) - Pt{0, R2}, 56, 20, "2"}});
    Text6_17Page1();
    Text6_17Page2();
    Text6_17Page3();
}

const StepRoutine Steps[] = {
    GivenPoints,
    SegmentAB,
    FirstDisplacement,
    DisplacedAB,
    SpheresInDisplacedFront,
    SpheresMeet,
    CentreO,
    RadiusOfTheCircle,
    EllipseInDisplacedPlan,
    EllipseInPlan,
    SecondDisplacement,
    CircleInSecondDisplacement,
    EllipseInDisplacedFront,
    EllipseInFront,
    Answer,
};

}  // namespace

void Illustration6_17() { RunStep(Steps); }
