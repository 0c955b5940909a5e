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
#include "kit/drawing.h"

namespace {

double R1, R2, A1B1PlanLength, PlanMinorSemiAxis, A2B2FrontLength, FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront,
    SlopeABPlan, SlopeA2B2Plan;
Pt AFront, APlan, BFront, BPlan, A1Plan, B1Plan, A1Front, B1Front, FirstCircleEdgeEnd1, FirstCircleEdgeEnd2,
    FirstCentreFront, OFront, OPlan, FirstRadiusLeader, PlanMajorAxisEnd1, PlanMajorAxisEnd2, PlanMinorAxisEnd1,
    PlanMinorAxisEnd2, PlanRadiusLeader;
Pt A2Front, B2Front, A2Plan, B2Plan, SecondCentrePlan, SecondCircleEdgeEnd1, SecondCircleEdgeEnd2, SecondRadiusLeader,
    FrontMajorAxisEnd1, FrontMajorAxisEnd2, FrontMinorAxisEnd1, FrontMinorAxisEnd2;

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
    {450, 450, 290, BlackText, {{RunFont::Body, 0, "-  на  расстояние  R"}, {Sub, 1, "2", 9},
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
                                {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) < | R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 5, "- R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 5, "| ,  решений нет,"}}},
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
    const Pt q = MovedBy(p, dx1, dy1);
    DrawLine(p.x, p.y, q.x, q.y);
    PathTo({q.x + dx2 * ScaleX, q.y});
}
void LabelsOfAB() {
    LabelsIn(BlackText, 19, Times, Italic,
             {{AFront.x, AFront.y, -23, -12, "A''"},
              {APlan.x, APlan.y, -18, -12, "A'"},
              {BFront.x, BFront.y, -17, -16, "B''"},
              {BPlan.x, BPlan.y, -6, 3, "B'"}});
}
void TiltedEllipse(Pt centre, double a, double b, double k) {
    DrawPointPath(EllipsePoints(centre.x, centre.y, a, b, k, 100));
}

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
    DrawLine(450 * ScaleX, 315 * ScaleY, ScreenWidth, 315 * ScaleY);
}
void Text6_17Page2() { PrintPage(Page2); }
void Text6_17Page3() { PrintPage(Page3); }

namespace {

void GivenPoints() {
    SetCaption("   6.17  Дистантные  точки  относительно  двух  точек");
    OriginY = 265 * ScaleY;
    AFront = {70 * ScaleX, 155 * ScaleY};
    APlan = {70 * ScaleX, 395 * ScaleY};
    BFront = {175 * ScaleX, 75 * ScaleY};
    BPlan = {175 * ScaleX, 455 * ScaleY};
    R1 = 105 * ScaleY;
    R2 = 65 * ScaleY;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    LabelsOfAB();
    Text6_17Page1();
}

void SegmentAB() {
    Line(ThickPen(Teal), AFront, BFront);
    Line(ThickPen(Teal), APlan, BPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    Text6_17Page2();
}

void FirstDisplacement() {
    A1B1PlanLength = 1.01 * Distance(APlan, BPlan);
    A1Plan = {285 * ScaleX, 290 * ScaleY};
    B1Plan = {A1Plan.x + A1B1PlanLength, A1Plan.y};
    A1Front = {A1Plan.x, AFront.y};
    B1Front = {B1Plan.x, BFront.y};
    Line(ThickPen(Teal), A1Plan, B1Plan);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1Plan, B1Plan});
    LabelsIn(BlackText, 19, Times, Italic, {{A1Plan.x, A1Plan.y, -3, 3, "A'"}, {B1Plan.x, B1Plan.y, -5, 3, "B'"}});
    LabelsIn(BlackText, 14, Times, Regular, {{A1Plan.x, A1Plan.y, 7, 13, "1"}, {B1Plan.x, B1Plan.y, 5, 13, "1"}});
}

void DisplacedAB() {
    Line(LinkPen, AFront, A1Front);
    Line(LinkPen, BFront, B1Front);
    Line(LinkPen, A1Plan, A1Front);
    Line(LinkPen, B1Plan, B1Front);
    Line(ThickPen(Teal), A1Front, B1Front);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, BFront, A1Plan, B1Plan, A1Front, B1Front});
    LabelsIn(BlackText, 19, Times, Italic,
             {{A1Front.x, A1Front.y, 7, -4, "A''"}, {B1Front.x, B1Front.y, 7, -10, "B''"}});
    LabelsIn(BlackText, 14, Times, Regular, {{A1Front.x, A1Front.y, 17, 6, "1"}, {B1Front.x, B1Front.y, 17, 0, "1"}});
}

void SpheresInDisplacedFront() {
    Select(ThickPen(Teal));
    EllipseOutline(A1Front, R1);
    EllipseOutline(B1Front, R2);
    const Pt radius1Mark = {A1Front.x + R1 * std::cos(Radians(120)), A1Front.y + R1 * std::sin(Radians(120))};
    const Pt radius2Mark = {B1Front.x + R2 * std::cos(Radians(145)), B1Front.y - R2 * std::sin(Radians(145))};
    Select(ThinPen(Black));
    ShelfLeaderInPen(radius1Mark, -30, 30, -20);
    ShelfLeaderInPen(radius2Mark, -30, -10, -20);
    LabelsIn(BlackText, 19, Times, Italic,
             {{radius1Mark.x, radius1Mark.y, -47, 7, "R"}, {radius2Mark.x, radius2Mark.y, -47, -33, "R"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{radius1Mark.x, radius1Mark.y, -36, 16, "1"}, {radius2Mark.x, radius2Mark.y, -36, -24, "2"}});
}

void SpheresMeet() {
    CommonChord(A1Front, R1, B1Front, R2);
    RadiusOfCircle = Distance(FirstCircleEdgeEnd1, FirstCircleEdgeEnd2) / 2;
    FirstCentreFront = PointAt(FirstCircleEdgeEnd1, FirstCircleEdgeEnd2, 0.5);
    SlopeABFront = Slope(AFront, BFront);
    SlopeABPlan = Slope(APlan, BPlan);
    OFront = {AFront.x + (FirstCentreFront.y - AFront.y) / SlopeABFront, FirstCentreFront.y};
    OPlan = {OFront.x, APlan.y + (OFront.x - APlan.x) * SlopeABPlan};
    Select(ThinPen(Black));
    ShelfLeaderInPen(FirstCentreFront, 20, -50, 20);
    Line(ThickPen(Red), FirstCircleEdgeEnd1, FirstCircleEdgeEnd2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FirstCentreFront});
    Dots(ThinPen(Red), ColorBrush(White), {FirstCircleEdgeEnd1, FirstCircleEdgeEnd2}, 2);
    LabelsIn(BlackText, 19, Times, Italic, {{FirstCentreFront.x, FirstCentreFront.y, 22, -75, "O''"}});
    LabelsIn(BlackText, 14, Times, Regular, {{FirstCentreFront.x, FirstCentreFront.y, 34, -64, "1"}});
}

void CentreO() {
    Select(ThinPen(Black));
    ShelfLeaderInPen(OFront, -50, -15, -23);
    ShelfLeaderInPen(OPlan, 50, -15, 23);
    Path(LinkPen, {FirstCentreFront, OFront, OPlan});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FirstCentreFront, OFront, OPlan});
    LabelsIn(BlackText, 19, Times, Italic, {{OFront.x, OFront.y, -72, -33, "O''"}, {OPlan.x, OPlan.y, 53, -33, "O'"}});
}

void RadiusOfTheCircle() {
    PlanMinorSemiAxis = FirstCentreFront.x - FirstCircleEdgeEnd1.x;
    FirstRadiusLeader = PointAt(FirstCentreFront, FirstCircleEdgeEnd2, 0.5);
    const Pt m = {FirstCentreFront.x, A1Plan.y + RadiusOfCircle / 2};
    Select(ThinPen(DarkBlue));
    ShelfLeaderInPen(FirstRadiusLeader, -10, 30, -17);
    ShelfLeaderInPen(m, -20, 35, -17);
    Line(LinkPen, {FirstCircleEdgeEnd1.x, A1Plan.y}, FirstCircleEdgeEnd1);
    Line(LinkPen, {FirstCircleEdgeEnd2.x, A1Plan.y}, FirstCircleEdgeEnd2);
    Line(ThickPen(Red), {FirstCentreFront.x, A1Plan.y - RadiusOfCircle},
         {FirstCentreFront.x, A1Plan.y + RadiusOfCircle});
    Line(ThickPen(Red), {FirstCircleEdgeEnd1.x, A1Plan.y}, {FirstCircleEdgeEnd2.x, A1Plan.y});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{FirstCentreFront.x, A1Plan.y}});
    Dots(ThinPen(Red), ColorBrush(White),
         {FirstCircleEdgeEnd1,
          FirstCircleEdgeEnd2,
          {FirstCircleEdgeEnd1.x, A1Plan.y},
          {FirstCircleEdgeEnd2.x, A1Plan.y}},
         2);
    LabelsIn(BlackText, 19, Times, Italic,
             {{FirstRadiusLeader.x, FirstRadiusLeader.y, -25, 12, "R"}, {m.x, m.y, -35, 17, "R"}});
}

void EllipseInDisplacedPlan() {
    Select(ThickPen(Red));
    EllipseOutline({FirstCentreFront.x, A1Plan.y}, PlanMinorSemiAxis, RadiusOfCircle);
    Dots(ThinPen(Red), ColorBrush(White), {{FirstCircleEdgeEnd1.x, A1Plan.y}, {FirstCircleEdgeEnd2.x, A1Plan.y}}, 2);
}

void EllipseInPlan() {
    PlanMajorAxisEnd1 = LineCircleCrossing(OPlan, RadiusOfCircle, OPlan, -1 / SlopeABPlan, false);
    PlanMajorAxisEnd2 = LineCircleCrossing(OPlan, RadiusOfCircle, OPlan, -1 / SlopeABPlan, true);
    PlanMinorAxisEnd1 = LineCircleCrossing(OPlan, PlanMinorSemiAxis, OPlan, SlopeABPlan, false);
    PlanMinorAxisEnd2 = LineCircleCrossing(OPlan, PlanMinorSemiAxis, OPlan, SlopeABPlan, true);
    PlanRadiusLeader = PointAt(OPlan, PlanMajorAxisEnd1, 0.5);
    Line(ThickPen(White), APlan, BPlan);
    Line(ThickPen(Teal), APlan, PlanMinorAxisEnd1);
    Line(ThickPen(Teal), BPlan, PlanMinorAxisEnd2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan});
    Select(ThinPen(Black));
    ShelfLeaderInPen(PlanRadiusLeader, 10, 50, 17);
    Line(ThickPen(Red), PlanMajorAxisEnd1, PlanMajorAxisEnd2);
    Line(ThickPen(Red), PlanMinorAxisEnd1, PlanMinorAxisEnd2);
    TiltedEllipse(OPlan, PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OPlan});
    LabelsIn(BlackText, 19, Times, Italic, {{PlanRadiusLeader.x, PlanRadiusLeader.y, 14, 32, "R"}});
}

void SecondDisplacement() {
    A2B2FrontLength = Distance(AFront, BFront);
    A2Front = {540 * ScaleX, 55 * ScaleY};
    B2Front = {A2Front.x + A2B2FrontLength, A2Front.y};
    A2Plan = {A2Front.x, APlan.y - 240 * ScaleY};
    B2Plan = {B2Front.x, BPlan.y - 240 * ScaleY};
    Line(ThickPen(Teal), A2Front, B2Front);
    Line(ThickPen(Teal), A2Plan, B2Plan);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A2Front, B2Front, A2Plan, B2Plan});
    LabelsIn(BlackText, 19, Times, Italic,
             {{A2Front.x, A2Front.y, -3, 3, "A''"},
              {B2Front.x, B2Front.y, -5, 3, "B''"},
              {A2Plan.x, A2Plan.y, -3, 5, "A'"},
              {B2Plan.x, B2Plan.y, -5, 3, "B'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{A2Front.x, A2Front.y, 7, 13, "2"},
              {B2Front.x, B2Front.y, 5, 13, "2"},
              {A2Plan.x, A2Plan.y, 7, 15, "2"},
              {B2Plan.x, B2Plan.y, 5, 13, "2"}});
}

void CircleInSecondDisplacement() {
    SlopeA2B2Plan = Slope(A2Plan, B2Plan);
    SecondCentrePlan = PointAt(A2Plan, B2Plan, 0.5);
    SecondCircleEdgeEnd1 = LineCircleCrossing(SecondCentrePlan, RadiusOfCircle, SecondCentrePlan, -1 / SlopeA2B2Plan,
                                              false);
    SecondCircleEdgeEnd2 = LineCircleCrossing(SecondCentrePlan, RadiusOfCircle, SecondCentrePlan, -1 / SlopeA2B2Plan,
                                              true);
    SecondRadiusLeader = PointAt(SecondCentrePlan, SecondCircleEdgeEnd2, 0.5);
    Select(ThinPen(Black));
    ShelfLeaderInPen(SecondRadiusLeader, 30, -10, 17);
    Line(ThickPen(Red), SecondCircleEdgeEnd1, SecondCircleEdgeEnd2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {SecondCentrePlan});
    LabelsIn(BlackText, 16, Times, Regular, {{SecondCentrePlan.x, SecondCentrePlan.y, 0, 6, "1''"}});
    LabelsIn(BlackText, 13, Times, Regular, {{SecondCentrePlan.x, SecondCentrePlan.y, 7, 15, "2"}});
    LabelsIn(BlackText, 19, Times, Italic, {{SecondRadiusLeader.x, SecondRadiusLeader.y, 33, -28, "R"}});
}

void EllipseInDisplacedFront() {
    FrontMinorSemiAxis = SecondCentrePlan.x - SecondCircleEdgeEnd1.x;
    Line(LinkPen, SecondCircleEdgeEnd2, {SecondCircleEdgeEnd2.x, A2Front.y});
    Line(LinkPen, SecondCircleEdgeEnd1, {SecondCircleEdgeEnd1.x, A2Front.y});
    Line(ThickPen(Red), {SecondCentrePlan.x, A2Front.y - RadiusOfCircle},
         {SecondCentrePlan.x, A2Front.y + RadiusOfCircle});
    Line(ThickPen(Red), {SecondCircleEdgeEnd2.x, A2Front.y}, {SecondCircleEdgeEnd1.x, A2Front.y});
    EllipseOutline({SecondCentrePlan.x, A2Front.y}, FrontMinorSemiAxis, RadiusOfCircle);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{SecondCentrePlan.x, A2Front.y}});
    Dots(ThinPen(Red), ColorBrush(White),
         {SecondCircleEdgeEnd1,
          SecondCircleEdgeEnd2,
          {SecondCircleEdgeEnd1.x, A2Front.y},
          {SecondCircleEdgeEnd2.x, A2Front.y}},
         2);
}

void EllipseInFront() {
    FrontMajorAxisEnd1 = LineCircleCrossing(OFront, RadiusOfCircle, OFront, -1 / SlopeABFront, false);
    FrontMajorAxisEnd2 = LineCircleCrossing(OFront, RadiusOfCircle, OFront, -1 / SlopeABFront, true);
    FrontMinorAxisEnd1 = LineCircleCrossing(OFront, FrontMinorSemiAxis, OFront, SlopeABFront, false);
    FrontMinorAxisEnd2 = LineCircleCrossing(OFront, FrontMinorSemiAxis, OFront, SlopeABFront, true);
    Select(ThickPen(Red));
    TiltedEllipse(OFront, FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront);
    Line(ThickPen(Red), FrontMajorAxisEnd1, FrontMajorAxisEnd2);
    Line(ThickPen(Red), FrontMinorAxisEnd1, FrontMinorAxisEnd2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OFront});
    Text6_17Page3();
}

void Answer() {
    const Pt mark1516Start = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.57),
             mark1516End = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.43);
    const Pt mark89Start = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.57),
             mark89End = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.43);
    ClearScreen();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    Select(DottedPen(Blue));
    EllipseOutline({AFront.x, AFront.y}, R1);
    EllipseOutline({BFront.x, BFront.y}, R2);
    EllipseOutline({APlan.x, APlan.y}, R1);
    EllipseOutline({BPlan.x, BPlan.y}, R2);
    DrawLine(AFront.x, AFront.y, BFront.x, BFront.y);
    DrawLine(APlan.x, APlan.y, BPlan.x, BPlan.y);
    Line(ThinPen(Black), mark1516Start, mark1516End);
    Line(ThinPen(Black), mark89Start, mark89End);
    Select(ThickPen(DarkBlue));
    TiltedEllipse(OPlan, PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    TiltedEllipse(OFront, FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront);
    LabelsOfAB();
    LabelsIn(BlackText, 19, Times, Italic,
             {{AFront.x, AFront.y - R1, -20, -8, "R"},
              {BFront.x, BFront.y - R2, 45, 10, "R"},
              {APlan.x, APlan.y + R1, -20, -8, "R"},
              {BPlan.x, BPlan.y - R2, 45, 10, "R"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{AFront.x, AFront.y - R1, -9, 2, "1"},
              {BFront.x, BFront.y - R2, 56, 20, "2"},
              {APlan.x, APlan.y + R1, -9, 2, "1"},
              {BPlan.x, BPlan.y - R2, 56, 20, "2"}});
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
