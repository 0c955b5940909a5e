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
                                {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) < | R"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 5, "- R"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 5, "|,  решений нет,"}}},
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
                 {{AFront, -23, -12, "A''"}, {APlan, -18, -12, "A'"}, {BFront, -17, -16, "B''"}, {BPlan, -6, 3, "B'"}});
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
    AFront = {70, 155};
    APlan = {70, 395};
    BFront = {175, 75};
    BPlan = {175, 455};
    R1 = 105;
    R2 = 65;
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    LabelsOfAB();
    Text6_17Page1();
}

void SegmentAB() {
    Views.Line(ThickPen(Teal), AFront, BFront);
    Views.Line(ThickPen(Teal), APlan, BPlan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    Text6_17Page2();
}

void FirstDisplacement() {
    A1B1PlanLength = 1.01 * Distance(APlan, BPlan);
    A1Plan = {285, 290};
    B1Plan = {A1Plan.x + A1B1PlanLength, A1Plan.y};
    A1Front = {A1Plan.x, AFront.y};
    B1Front = {B1Plan.x, BFront.y};
    Views.Line(ThickPen(Teal), A1Plan, B1Plan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1Plan, B1Plan});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{A1Plan, -3, 3, "A'"}, {B1Plan, -5, 3, "B'"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{A1Plan, 7, 13, "1"}, {B1Plan, 5, 13, "1"}});
}

void DisplacedAB() {
    Views.Line(LinkPen, AFront, A1Front);
    Views.Line(LinkPen, BFront, B1Front);
    Views.Line(LinkPen, A1Plan, A1Front);
    Views.Line(LinkPen, B1Plan, B1Front);
    Views.Line(ThickPen(Teal), A1Front, B1Front);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, BFront, A1Plan, B1Plan, A1Front, B1Front});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{A1Front, 7, -4, "A''"}, {B1Front, 7, -10, "B''"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{A1Front, 17, 6, "1"}, {B1Front, 17, 0, "1"}});
}

void SpheresInDisplacedFront() {
    Select(ThickPen(Teal));
    Views.EllipseOutline(A1Front, R1);
    Views.EllipseOutline(B1Front, R2);
    const Pt radius1Mark = {A1Front.x + R1 * std::cos(Radians(120)), A1Front.y + R1 * std::sin(Radians(120))};
    const Pt radius2Mark = {B1Front.x + R2 * std::cos(Radians(145)), B1Front.y - R2 * std::sin(Radians(145))};
    Select(ThinPen(Black));
    ShelfLeaderInPen(radius1Mark, -30, 30, -20);
    ShelfLeaderInPen(radius2Mark, -30, -10, -20);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{radius1Mark, -47, 7, "R"}, {radius2Mark, -47, -33, "R"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{radius1Mark, -36, 16, "1"}, {radius2Mark, -36, -24, "2"}});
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
    ShelfLeaderInPen(OFront, -50, -15, -23);
    ShelfLeaderInPen(OPlan, 50, -15, 23);
    Views.Path(LinkPen, {FirstCentreFront, OFront, OPlan});
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {FirstCentreFront, OFront, OPlan});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{OFront, -72, -33, "O''"}, {OPlan, 53, -33, "O'"}});
}

void RadiusOfTheCircle() {
    PlanMinorSemiAxis = FirstCentreFront.x - FirstCircleEdgeEnd1.x;
    FirstRadiusLeader = PointAt(FirstCentreFront, FirstCircleEdgeEnd2, 0.5);
    const Pt m = {FirstCentreFront.x, A1Plan.y + RadiusOfCircle / 2};
    Select(ThinPen(DarkBlue));
    ShelfLeaderInPen(FirstRadiusLeader, -10, 30, -17);
    ShelfLeaderInPen(m, -20, 35, -17);
    Views.Line(LinkPen, Pt{FirstCircleEdgeEnd1.x, A1Plan.y}, FirstCircleEdgeEnd1);
    Views.Line(LinkPen, Pt{FirstCircleEdgeEnd2.x, A1Plan.y}, FirstCircleEdgeEnd2);
    Views.Line(ThickPen(Red), {FirstCentreFront.x, A1Plan.y - RadiusOfCircle},
               {FirstCentreFront.x, A1Plan.y + RadiusOfCircle});
    Views.Line(ThickPen(Red), Pt{FirstCircleEdgeEnd1.x, A1Plan.y}, Pt{FirstCircleEdgeEnd2.x, A1Plan.y});
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {{FirstCentreFront.x, A1Plan.y}});
    Views.Dots(ThinPen(Red), ColorBrush(White),
               {FirstCircleEdgeEnd1,
                FirstCircleEdgeEnd2,
                {FirstCircleEdgeEnd1.x, A1Plan.y},
                {FirstCircleEdgeEnd2.x, A1Plan.y}},
               2);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{FirstRadiusLeader, -25, 12, "R"}, {m, -35, 17, "R"}});
}

void EllipseInDisplacedPlan() {
    Select(ThickPen(Red));
    Views.EllipseOutline(Pt{FirstCentreFront.x, A1Plan.y}, PlanMinorSemiAxis, RadiusOfCircle);
    Views.Dots(ThinPen(Red), ColorBrush(White), {{FirstCircleEdgeEnd1.x, A1Plan.y}, {FirstCircleEdgeEnd2.x, A1Plan.y}},
               2);
}

void EllipseInPlan() {
    PlanMajorAxisEnd1 = LineCircleCrossing(OPlan, RadiusOfCircle, OPlan, -1 / SlopeABPlan, false);
    PlanMajorAxisEnd2 = LineCircleCrossing(OPlan, RadiusOfCircle, OPlan, -1 / SlopeABPlan, true);
    PlanMinorAxisEnd1 = LineCircleCrossing(OPlan, PlanMinorSemiAxis, OPlan, SlopeABPlan, false);
    PlanMinorAxisEnd2 = LineCircleCrossing(OPlan, PlanMinorSemiAxis, OPlan, SlopeABPlan, true);
    PlanRadiusLeader = PointAt(OPlan, PlanMajorAxisEnd1, 0.5);
    Views.Line(ThickPen(White), APlan, BPlan);
    Views.Line(ThickPen(Teal), APlan, PlanMinorAxisEnd1);
    Views.Line(ThickPen(Teal), BPlan, PlanMinorAxisEnd2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan});
    Select(ThinPen(Black));
    ShelfLeaderInPen(PlanRadiusLeader, 10, 50, 17);
    Views.Line(ThickPen(Red), PlanMajorAxisEnd1, PlanMajorAxisEnd2);
    Views.Line(ThickPen(Red), PlanMinorAxisEnd1, PlanMinorAxisEnd2);
    TiltedEllipse(OPlan, PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {OPlan});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{PlanRadiusLeader, 14, 32, "R"}});
}

void SecondDisplacement() {
    A2B2FrontLength = Distance(AFront, BFront);
    A2Front = {540, 55};
    B2Front = {A2Front.x + A2B2FrontLength, A2Front.y};
    A2Plan = {A2Front.x, APlan.y - 240};
    B2Plan = {B2Front.x, BPlan.y - 240};
    Views.Line(ThickPen(Teal), A2Front, B2Front);
    Views.Line(ThickPen(Teal), A2Plan, B2Plan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A2Front, B2Front, A2Plan, B2Plan});
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{A2Front, -3, 3, "A''"}, {B2Front, -5, 3, "B''"}, {A2Plan, -3, 5, "A'"}, {B2Plan, -5, 3, "B'"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular,
                 {{A2Front, 7, 13, "2"}, {B2Front, 5, 13, "2"}, {A2Plan, 7, 15, "2"}, {B2Plan, 5, 13, "2"}});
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
    Views.Line(LinkPen, SecondCircleEdgeEnd2, Pt{SecondCircleEdgeEnd2.x, A2Front.y});
    Views.Line(LinkPen, SecondCircleEdgeEnd1, Pt{SecondCircleEdgeEnd1.x, A2Front.y});
    Views.Line(ThickPen(Red), {SecondCentrePlan.x, A2Front.y - RadiusOfCircle},
               {SecondCentrePlan.x, A2Front.y + RadiusOfCircle});
    Views.Line(ThickPen(Red), Pt{SecondCircleEdgeEnd2.x, A2Front.y}, Pt{SecondCircleEdgeEnd1.x, A2Front.y});
    Views.EllipseOutline(Pt{SecondCentrePlan.x, A2Front.y}, FrontMinorSemiAxis, RadiusOfCircle);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {{SecondCentrePlan.x, A2Front.y}});
    Views.Dots(ThinPen(Red), ColorBrush(White),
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
    Views.Line(ThickPen(Red), FrontMajorAxisEnd1, FrontMajorAxisEnd2);
    Views.Line(ThickPen(Red), FrontMinorAxisEnd1, FrontMinorAxisEnd2);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {OFront});
    Text6_17Page3();
}

void Answer() {
    const Pt mark1516Start = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.57),
             mark1516End = PointAt(FrontMajorAxisEnd1, FrontMajorAxisEnd2, 0.43);
    const Pt mark89Start = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.57),
             mark89End = PointAt(PlanMajorAxisEnd1, PlanMajorAxisEnd2, 0.43);
    ClearScreen();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront, BPlan});
    Select(DottedPen(Blue));
    Views.EllipseOutline(AFront, R1);
    Views.EllipseOutline(BFront, R2);
    Views.EllipseOutline(APlan, R1);
    Views.EllipseOutline(BPlan, R2);
    Views.Line(AFront, BFront);
    Views.Line(APlan, BPlan);
    Views.Line(ThinPen(Black), mark1516Start, mark1516End);
    Views.Line(ThinPen(Black), mark89Start, mark89End);
    Select(ThickPen(DarkBlue));
    TiltedEllipse(OPlan, PlanMinorSemiAxis, RadiusOfCircle, SlopeABPlan);
    TiltedEllipse(OFront, FrontMinorSemiAxis, RadiusOfCircle, SlopeABFront);
    LabelsOfAB();
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{AFront - Pt{0, R1}, -20, -8, "R"},
                  {BFront - Pt{0, R2}, 45, 10, "R"},
                  {APlan + Pt{0, R1}, -20, -8, "R"},
                  {BPlan - Pt{0, R2}, 45, 10, "R"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular,
                 {{AFront - Pt{0, R1}, -9, 2, "1"},
                  {BFront - Pt{0, R2}, 56, 20, "2"},
                  {APlan + Pt{0, R1}, -9, 2, "1"},
                  {BPlan - Pt{0, R2}, 56, 20, "2"}});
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
