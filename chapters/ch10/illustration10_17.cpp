// Illustration 10.17: two quadrics that share one conic meet in a second
// one.  Two inclined circular cones stand on the common base circle a; their
// second common conic b lies in a plane perpendicular to the front plane, so
// b'' is the straight line through the crossings 1'' and 2'' of the outline
// generators, and its plan b' is an ellipse found with one auxiliary
// generator k of the second cone.  Fifteen steps, no cycle; the last one
// redraws the finished picture.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <utility>

namespace quadrics_sharing_a_conic {
PointTable<PointCount> P;
}  // namespace quadrics_sharing_a_conic

using namespace quadrics_sharing_a_conic;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The common base circle a: its ends and line in the front view, its centre
// and radius in the plan (the plan's centre line at PlanCentreY, where the
// vertices' plans lie too).
constexpr double BaseLeft = 145, BaseRight = 330, BaseY = 224, PlanCentreY = 448;
constexpr double BaseRadius = (BaseRight - BaseLeft) / 2, BaseCentreX = (BaseRight + BaseLeft) / 2;
constexpr Pt BaseLeftEnd = {BaseLeft, BaseY}, BaseRightEnd = {BaseRight, BaseY},
             BaseCentrePlan = {BaseCentreX, PlanCentreY};
// The vertices S1'' and S2''; the name of a leads from its point
// NameOfAAngle round the base circle; the leader of b'' leaves 1''2''
// LeaderShare of the way from 1'' (FinishedLeaderShare in the finished
// picture), rises to LeaderBend and runs back to LeaderShelfX.
constexpr Pt Apex1Given = {40, 126}, Apex2Given = {370, 11};
constexpr double NameOfAAngle = Pi / 9, LeaderShare = 0.32, FinishedLeaderShare = 0.15;
constexpr Pt LeaderBend = {15, -140};
constexpr double LeaderShelfX = -10;
// The leader of a' runs down to NameOfABend from its point and on to
// NameOfAShelfX.
constexpr Pt NameOfABend = {35, 50};
constexpr double NameOfAShelfX = 60;
// The plan's centre lines: the level one from CentreLineLeft to CentreLineBeyond
// past S2', the upright one CentreLineBeyondA past a' either side.
constexpr double CentreLineLeft = 25, CentreLineBeyond = 20, CentreLineBeyondA = 10;
// The thick white pen that paints the links of 1 and 2 out.
constexpr Pen ErasePen = ThickPen(White);

// ----------------------------------------------------------------- labels
// The names of points (Times 21), of lines (italic 22) and of the
// vertices (italic 20, their indices 16), each at its design offset from
// its point in its view.
const LabelInView FirstApexNames[] = {{&front, {Apex1, 0, -25, "S''"}}, {&plan, {Apex1, -5, 9, "S'"}}};
const LabelInView FirstApexIndices[] = {{&front, {Apex1, 10, -16, "1"}}, {&plan, {Apex1, 5, 18, "1"}}};
const LabelInView BothApexNames[] = {{&front, {Apex1, 0, -25, "S''"}},
                                     {&plan, {Apex1, -5, 9, "S'"}},
                                     {&front, {Apex2, 8, -5, "S''"}},
                                     {&plan, {Apex2, 0, 7, "S'"}}};
const LabelInView BothApexIndices[] = {{&front, {Apex1, 10, -16, "1"}},
                                       {&plan, {Apex1, 5, 18, "1"}},
                                       {&front, {Apex2, 19, 4, "2"}},
                                       {&plan, {Apex2, 11, 16, "2"}}};
const TableLabel Points1And2Names[] = {{Point1, -8, -23, "1''"}, {Point2, 9, -6, "2''"}};
const TableLabel Point1PlanName[] = {{Point1, -17, 3, "1'"}};
const TableLabel Point3FrontName[] = {{Point3, -25, -6, "3''"}};
const TableLabel Point4FrontName[] = {{Point4, -17, -20, "4''"}};
const TableLabel Point4PlanName[] = {{Point4, -9, 3, "4'"}};
const TableLabel Point3PlanName[] = {{Point3, -19, -17, "3'"}};
const TableLabel KFrontName[] = {{Apex2, -75, 100, "k''"}};
const TableLabel KPlanName[] = {{Apex2, -26, -47, "k'"}};
const TableLabel BPlanName[] = {{Point1, 11, 25, "b'"}};
constexpr Pt NameOfBOffset = {-6, -161};

// The vertices' labels: of the first vertex only or of both.
void ApexLabelsOfCones(bool both) {
    LabelsInViews(20, Times, Italic, both ? std::span<const LabelInView>(BothApexNames) : FirstApexNames);
    LabelsInViews(16, Times, Regular, both ? std::span<const LabelInView>(BothApexIndices) : FirstApexIndices);
}

// ----------------------------------------------------------- construction
// The cones' vertices and their plans' outline tangents; 1'' and 2'' where
// the outline generators cross; b'' through them to its trace on the base
// line; 3'' on b'' at the middle, the auxiliary generator k of the second
// cone through it to 4'' on the base, 4' on a', and 3' on k' as 3'' on k'';
// the common points of a' and b'; the points the names of a and b lead
// from.
void Construct() {
    P[Apex1] = {Apex1Given.x, PlanCentreY, Apex1Given.y};
    P[Apex2] = {Apex2Given.x, PlanCentreY, Apex2Given.y};
    for (const auto [apex, a, b] : {std::array{Apex1, Tangent1a, Tangent1b}, std::array{Apex2, Tangent2a, Tangent2b}}) {
        const Crossings contacts = EllipseTangentsFromPoint(BaseCentrePlan, BaseRadius, BaseRadius, plan.Stored(apex));
        plan.Set(a, contacts.a);
        plan.Set(b, contacts.b);
    }
    // The outline generators in the front view: from each vertex to the
    // far end of the base; 1'' where the two to the right end and the left
    // end meet, 2'' where the other two do; their plans on the centre line.
    front.Set(Point1, Meet(BaseRightEnd, Slope(BaseRightEnd, front.Stored(Apex1)), BaseLeftEnd,
                           Slope(BaseLeftEnd, front.Stored(Apex2))));
    front.Set(Point2, Meet(BaseLeftEnd, Slope(BaseLeftEnd, front.Stored(Apex1)), BaseRightEnd,
                           Slope(BaseRightEnd, front.Stored(Apex2))));
    P[Point1].y = P[Point2].y = PlanCentreY;
    plan.Set(LabelOnA, BaseCentreX + BaseRadius * std::cos(NameOfAAngle),
             PlanCentreY + BaseRadius * std::sin(NameOfAAngle));
    // b'' through 1'' and 2'' to the base line; 3'' its middle; k'' from
    // S2'' through 3'' to 4'' on the base line, 4' on the near half of a';
    // 3' on k' below 3''.
    const double slopeB = front.Slope(Point1, Point2);
    front.Set(TraceB, PointAtY(front.Stored(Point1), slopeB, BaseY));
    front.Set(Point3, Midpoint(front.Stored(Point1), front.Stored(Point2)));
    front.Set(Point4, PointAtY(front.Stored(Apex2), front.Slope(Apex2, Point3), BaseY));
    P[Point4].y = PlanCentreY - HalfChordAt(BaseRadius, P[Point4].x - BaseCentreX);
    P[Point3].y = PointAtX(plan.Stored(Apex2), plan.Slope(Apex2, Point4), P[Point3].x).y;
    const Crossings commonPoints = EllipseMeetsCircle({P[Point3].x, PlanCentreY}, ConicA(), ConicB(), BaseCentreX,
                                                      BaseRadius);
    plan.Set(Common1, commonPoints.a);
    plan.Set(Common2, commonPoints.b);
    P[Common1].z = P[Common2].z = BaseY;
    for (const auto& [leader, f] :
         {std::pair{LeaderOnB, LeaderShare}, std::pair{LeaderOnBFinished, FinishedLeaderShare}})
        front.Set(leader, PointAt(front.Stored(Point1), front.Stored(Point2), f));
}

}  // namespace

// The plan b' of the second conic about the plan of 3'' on the centre
// line: its semi-axes (half of 1''2'', and 3''s depth in the plan), and the
// slope from its centre to the second of its common points with the base
// circle.
double quadrics_sharing_a_conic::ConicA() { return (P[Point2].x - P[Point1].x) / 2; }
double quadrics_sharing_a_conic::ConicB() { return PlanCentreY - P[Point3].y; }
double quadrics_sharing_a_conic::ConicEndSlope() { return (P[Common2].y - PlanCentreY) / (P[Common2].x - P[Point3].x); }

namespace {

// ---------------------------------------------------------------- drawing
// The centre of b' in the plan: 3'' taken down to the centre line.
Pt ConicBCentre() { return {P[Point3].x, PlanCentreY}; }

// The two visible arcs of a': between the cones' outlines, below and above
// the centre line.
void VisibleArcsOfA() {
    plan.Arc(BaseCentrePlan, BaseRadius, BaseRadius, {P[Tangent1a].x, P[Tangent1b].y},
             {P[Tangent2a].x, P[Tangent2b].y});
    plan.Arc(BaseCentrePlan, BaseRadius, BaseRadius, plan.Stored(Tangent2a), plan.Stored(Tangent1a));
}
void WholeA() { plan.Arc(BaseCentrePlan, BaseRadius, BaseRadius, 0, 0, FirstToFirst); }

void LinkLines() {
    for (int i : {Point1, Point2}) front.Line(front.Stored(i), plan.Stored(i));
}
void PointsOneTwo() {
    front.Dot(Point1, Red);
    front.Dot(front.Stored(Point2), Red);
    plan.Dot(plan.Stored(Point1), Red);
    plan.Dot(plan.Stored(Point2), Red);
}

// The leader of "b''" from its point on 1''2'' (LeaderOnB or
// LeaderOnBFinished).
void LeaderOfB(int from) {
    Select(ThinPen(Black));
    const Pt leader = front.Stored(from);
    front.Path({leader, leader + LeaderBend, {leader.x + LeaderShelfX, leader.y + LeaderBend.y}});
    front.Labels(22, Times, Italic, {{from, NameOfBOffset.x, NameOfBOffset.y, "b''"}});
}

void VisibleArcOfB() {
    plan.Arc(ConicBCentre(), ConicA(), ConicB(), 1 - ConicEndSlope(), ConicEndSlope() - 1, FirstToSecond);
}

const TextLine Page1Lines[] = {
    {488, 40, "Если две квадрики пересекаются  по"},   {460, 63, "одной  кривой  второго  порядка,  то"},
    {460, 86, "они  пересекаются  ещё  по  одной."},   {488, 120, "Два  наклонных  круговых  конуса"},
    {460, 140, "с  общим  основанием  –  окружно-"},   {460, 180, "одной  конике."},
    {489, 200, "Её  фронтальная  проекция  –  пря-"},  {461, 240, "пересечения  очерковых  образующих:"},
    {460, 260, "плоскость  симметрии  –  параллель-"},
};
// The lines with names: each name two blanks after the ink of the words
// before it, the words after it two blanks on, as the page spaces its words.
constexpr SetFont PageLetter = {FixedHeight(23), Times, Italic}, PlaneSign = {FixedHeight(24), Symbol, Regular},
                  PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {460, 160, BlackText, {{RunFont::Body, 0, "стью"},
                           {PageLetter, 8, "a", -1},
                           {RunFont::Body, 8, "–  пересекаются  ещё  по"}}},
    {460, 220, BlackText, {{RunFont::Body, 0, "мая"},
                           {PageLetter, 8, "b''", -1},
                           {RunFont::Body, 8, "–  проходит  через  точки"}}},
    // The plane of symmetry, Π₂, at its own place after the last words, its
    // index close after the Π and the full stop close after the index.
    {460, 280, BlackText, {{RunFont::Body, 0, "ная"},
                           OwnX(520, PlaneSign, 5, "P", -3),
                           {PlaneIndex, 1, "2", 9},
                           {PlaneSign, 1, ".", -3}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Named};
MORLIN_PAGE("10.17", Page1);
const TextLine Page2Lines[] = {
    {460, 335, "как  не  имеет  бесконечно  удалён-"},
    {460, 375, "пользуя  вспомогательную  образующую"},
};
const TextLine Page2Letters[] = {{460, 395, "k  (k'', k')."}};
// clang-format off
const SetLine Page2Named[] = {
    {{460, 489}, 315, BlackText, {{RunFont::Body, 0, "Коника"},
                                  {PageLetter, 8, "b", -1},
                                  {RunFont::Body, 8, "является  эллипсом,  так"}}},
    {460, 355, BlackText, {{RunFont::Body, 0, "ных  точек.  Проекцию"},
                           {PageLetter, 8, "b'", -1},
                           {RunFont::Body, 8, "находим, ис-"}}},
};
// clang-format on
const PageBlock Page2Runs[] = {{FixedHeight(23), BlackText, Page2Letters, Times, Italic}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Named};
MORLIN_PAGE("10.17", Page2);

void DrawFigure() {
    Select(AxisPen);
    plan.Line(Pt{CentreLineLeft, PlanCentreY}, Pt{P[Apex2].x + CentreLineBeyond, PlanCentreY});
    plan.Line(BaseCentrePlan - Pt{0, BaseRadius + CentreLineBeyondA},
              BaseCentrePlan + Pt{0, BaseRadius + CentreLineBeyondA});
    Select(DashedPen(Blue));
    WholeA();
    front.Line(front.Stored(Point1), BaseRightEnd);
    front.Line(front.Stored(Point1), BaseLeftEnd);
    Select(ThickPen(DarkBlue));
    front.Line(BaseLeftEnd, front.Stored(Apex1));
    front.Line(Apex1, Point1);
    front.Line(BaseLeftEnd, BaseRightEnd);
    front.Line(BaseRightEnd, front.Stored(Apex2));
    front.Line(Apex2, Point1);
    VisibleArcsOfA();
    for (int apex : {Apex1, Apex2})
        for (int t : {apex == Apex1 ? Tangent1a : Tangent2a, apex == Apex1 ? Tangent1b : Tangent2b})
            plan.Line(plan.Stored(apex), plan.Stored(t));
}

const TableLabel DrawCommonConicNames[] = {{LabelOnA, 42, 28, "a'"}};
void DrawCommonConic(bool inRed) {
    Select(ThinPen(Black));
    const Pt leader = plan.Stored(LabelOnA);
    plan.Path({leader, leader + NameOfABend, {leader.x + NameOfAShelfX, leader.y + NameOfABend.y}});
    Select(inRed ? DashedPen(Red) : DashedPen(Blue));
    WholeA();
    Select(inRed ? ThickPen(Red) : ThickPen(DarkBlue));
    front.Line(BaseLeftEnd, BaseRightEnd);
    VisibleArcsOfA();
    front.Labels(22, Times, Italic, {FreeLabel{BaseRightEnd + Pt{-30, 2}, 0, 0, "a''"}});
    plan.Labels(22, Times, Italic, DrawCommonConicNames);
}

}  // namespace

void Text10_17Page1() { PrintPage(Page1); }

void Text10_17Page2() { PrintPage(Page2); }

namespace {

void GivenCones() {
    SetCaption("10.17  Пересечение  квадрик");
    Construct();
    DrawFigure();
    front.Line(ThinPen(Black), Pt{0, BaseY}, Pt{P[Apex2].x, BaseY});
    SelectTextColour(BlackText);
    ApexLabelsOfCones(true);
    Text10_17Page1();
}

void CommonConicA() { DrawCommonConic(true); }

void OutlineGenerators() {
    Select(DashedPen(Blue));
    front.Line(BaseLeftEnd, front.Stored(Point2));
    front.Line(BaseRightEnd, front.Stored(Point2));
}

void Points1And2Front() {
    front.Dot(Point1, Red);
    front.Dot(front.Stored(Point2), Red);
    front.Labels(21, Times, Regular, Points1And2Names);
}

void ConicBFront() {
    front.Line(DashedPen(Red), front.Stored(Point2), front.Stored(TraceB));
    front.Line(ThickPen(Red), front.Stored(Point1), front.Stored(TraceB));
    LeaderOfB(LeaderOnB);
}

void Points1And2Plan() {
    Select(ThickPen(Green));
    LinkLines();
    PointsOneTwo();
    plan.Labels(21, Times, Regular, Point1PlanName);
    // 2' stands by the second cone's plan tangent points, which lie a third
    // of a unit left of it.
    plan.Labels(21, Times, Regular, {FreeLabel{{P[Tangent2b].x + 4, PlanCentreY + 3}, 0, 0, "2'"}});
    Text10_17Page2();
}

void LinksErased() {
    Select(ErasePen);
    LinkLines();
    PointsOneTwo();
}

void Point3Front() {
    front.Dot(front.Stored(Point3), Red);
    front.Labels(21, Times, Regular, Point3FrontName);
}

void AuxiliaryGeneratorFront() {
    front.Line(ThickPen(Teal), front.Stored(Apex2), front.Stored(Point3));
    front.Dot(front.Stored(Point3), Red);
    front.Labels(22, Times, Italic, KFrontName);
}

void Point4Front() {
    front.Dot(front.Stored(Point4), Red);
    front.Labels(21, Times, Regular, Point4FrontName);
}

void Point4Plan() {
    front.Line(ThickPen(Green), front.Stored(Point4), plan.Stored(Point4));
    front.Dot(front.Stored(Point4), Red);
    plan.Dot(plan.Stored(Point4), Red);
    plan.Labels(21, Times, Regular, Point4PlanName);
}

void AuxiliaryGeneratorPlan() {
    plan.Line(ThickPen(Teal), plan.Stored(Apex2), plan.Stored(Point4));
    plan.Dot(plan.Stored(Point4), Red);
    plan.Labels(22, Times, Italic, KPlanName);
}

void Point3Plan() {
    plan.Line(ThickPen(Teal), plan.Stored(Point3), plan.Stored(Point4));
    front.Line(ThickPen(Green), front.Stored(Point3), plan.Stored(Point3));
    plan.Dot(plan.Stored(Point4), Red);
    plan.Dot(plan.Stored(Point3), Red);
    plan.Labels(21, Times, Regular, Point3PlanName);
}

void ConicBPlan() {
    Select(DashedPen(Red));
    plan.Arc(ConicBCentre(), ConicA(), ConicB(), 0, 0, FirstToFirst);
    Select(ThickPen(Red));
    VisibleArcOfB();
    plan.Labels(22, Times, Italic, BPlanName);
}

void DefaultStep() {
    // The finished picture: the drawing side cleared up to the second
    // vertex, whose labels and the pages stay.
    WhiteToBottomEdge(0, 0, P[Apex2].x);
    LeaderOfB(LeaderOnBFinished);
    front.Line(ThinPen(Black), Pt{0, BaseY}, Pt{P[Apex2].x, BaseY});
    DrawFigure();
    DrawCommonConic(false);
    front.Line(front.Stored(Point1), front.Stored(Common1));
    VisibleArcOfB();
    plan.Labels(22, Times, Italic, BPlanName);
    ApexLabelsOfCones(false);
}

const StepRoutine Steps[] = {
    GivenCones,       CommonConicA, OutlineGenerators,
    Points1And2Front, ConicBFront,  Points1And2Plan,
    LinksErased,      Point3Front,  AuxiliaryGeneratorFront,
    Point4Front,      Point4Plan,   AuxiliaryGeneratorPlan,
    Point3Plan,       ConicBPlan,   DefaultStep,
};

}  // namespace

void Illustration10_17() { RunStep(Steps); }
