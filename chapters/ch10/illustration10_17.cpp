// Illustration 10.17: two quadrics that share one conic meet in a second
// one.  Two inclined circular cones stand on the common base circle a; their
// second common conic b lies in a plane perpendicular to the front plane, so
// b'' is the straight line through the crossings 1'' and 2'' of the outline
// generators, and its plan b' is an ellipse found with one auxiliary
// generator k of the second cone.  Fifteen steps, no cycle; the last one
// redraws the finished picture.
//
// Design units; every drawing call scales them.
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

const View d(DesignUnits, P, Projection::Plan);

void DrawFigure();
// The conic a that both quadrics of 10.17 share, with its leader and
// labels: in red pens when it is first found, in the final pens after.
void DrawCommonConic(bool inRed);

// The common base circle a: its ends and line in the front view, its centre
// and radius in the plan (the plan's centre line at PlanCentreY, where the
// vertices' plans lie too).
constexpr double BaseLeft = 145, BaseRight = 330, BaseY = 224, PlanCentreY = 448;
constexpr double BaseRadius = (BaseRight - BaseLeft) / 2, BaseCentreX = (BaseRight + BaseLeft) / 2;
// The vertices S1'' and S2''; the name of a leads from its point
// NameOfAAngle round the base circle; the leader of b'' leaves 1''2''
// LeaderShare of the way from 1'' (FinishedLeaderShare in the finished
// picture), rises to LeaderBend and runs back to LeaderShelfX, the name
// standing at NameOfBOffset from its foot.
constexpr Pt Apex1Given = {40, 126}, Apex2Given = {370, 11};
constexpr double NameOfAAngle = Pi / 9, LeaderShare = 0.32, FinishedLeaderShare = 0.15;
constexpr Pt LeaderBend = {15, -140}, NameOfBOffset = {-6, -161};
constexpr double LeaderShelfX = -10;
// A vertex's plan.
Pt PlanOf(int apex) { return {P[apex].x, PlanCentreY}; }

}  // namespace

// The plan b' of the second conic about the plan of 3'': its semi-axes
// (half of 1''2'', and 3''s depth in the plan), and the slope from its
// centre to the second of its common points with the base circle.
double quadrics_sharing_a_conic::ConicA() { return (P[Point2].x - P[Point1].x) / 2; }
double quadrics_sharing_a_conic::ConicB() { return PlanCentreY - P[Point3].y; }
double quadrics_sharing_a_conic::ConicEndSlope() { return (P[Common2].y - PlanCentreY) / (P[Common2].x - P[Point3].x); }

namespace {

// Labels: point names (normal 21), names of lines (italic 22), each at its
// point plus a design offset.
void PointName(double x, double y, double dx, double dy, const char* text) {
    d.Labels(21, Times, Regular, {{{x, y}, dx, dy, text}});
}
void LineName(double x, double y, const char* text) { d.Labels(22, Times, Italic, {{{x, y}, 0, 0, text}}); }

// The vertices' labels: S'' and S' with subscripts, of the first vertex
// only or of both.
void ApexLabelsOfCones(bool both) {
    if (both)
        d.Labels(20, Times, Italic,
                 {{d.Stored(Apex1), 0, -25, "S''"},
                  {PlanOf(Apex1), -5, 9, "S'"},
                  {d.Stored(Apex2), 8, -5, "S''"},
                  {PlanOf(Apex2), 0, 7, "S'"}});
    else d.Labels(20, Times, Italic, {{d.Stored(Apex1), 0, -25, "S''"}, {PlanOf(Apex1), -5, 9, "S'"}});
    if (both)
        d.Labels(16, Times, Regular,
                 {{d.Stored(Apex1), 10, -16, "1"},
                  {PlanOf(Apex1), 5, 18, "1"},
                  {d.Stored(Apex2), 19, 4, "2"},
                  {PlanOf(Apex2), 11, 16, "2"}});
    else d.Labels(16, Times, Regular, {{d.Stored(Apex1), 10, -16, "1"}, {PlanOf(Apex1), 5, 18, "1"}});
}

// The two visible arcs of a': between the cones' outlines, below and above
// the centre line.
void VisibleArcsOfA() {
    const Pt centre = {BaseCentreX, PlanCentreY};
    d.Arc(centre, BaseRadius, BaseRadius, {P[Tangent1a].x, P[Tangent1b].y}, {P[Tangent2a].x, P[Tangent2b].y});
    d.Arc(centre, BaseRadius, BaseRadius, d.Stored(Tangent2a), d.Stored(Tangent1a));
}
void WholeA() { d.Arc({BaseCentreX, PlanCentreY}, BaseRadius, BaseRadius, 0, 0, FirstToFirst); }

void LinkLines() {
    d.Line(d.Stored(Point1), Pt{P[Point1].x, PlanCentreY});
    d.Line(d.Stored(Point2), Pt{P[Point2].x, PlanCentreY});
}
void PointsOneTwo() {
    d.Dot(Point1, Red);
    d.Dot(d.Stored(Point2), Red);
    d.Dot(Pt{P[Point1].x, PlanCentreY}, Red);
    d.Dot(Pt{P[Point2].x, PlanCentreY}, Red);
}

// The leader of "b''" from its point on 1''2'' (LeaderOnB or
// LeaderOnBFinished).
void LeaderOfB(int from) {
    Select(ThinPen(Black));
    const Pt leader = d.Stored(from);
    d.Path({leader, leader + LeaderBend, {leader.x + LeaderShelfX, leader.y + LeaderBend.y}});
    LineName(P[from].x + NameOfBOffset.x, P[from].y + NameOfBOffset.y, "b''");
}

void VisibleArcOfB() {
    d.Arc({P[Point3].x, PlanCentreY}, ConicA(), ConicB(), 1 - ConicEndSlope(), ConicEndSlope() - 1, FirstToSecond);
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

// The cones' vertices and their plans' outline tangents; 1'' and 2'' where
// the outline generators cross; b'' through them to its trace on the base
// line; 3'' on b'' at the middle, the auxiliary generator k of the second
// cone through it to 4'' on the base, 4' on a', and 3' on k' as 3'' on k'';
// the common points of a' and b'; the points the names of a and b lead
// from.
void Construct() {
    d.Set(Apex1, Apex1Given);
    d.Set(Apex2, Apex2Given);
    for (const auto [apex, a, b] : {std::array{Apex1, Tangent1a, Tangent1b}, std::array{Apex2, Tangent2a, Tangent2b}}) {
        const Crossings contacts = EllipseTangentsFromPoint({BaseCentreX, PlanCentreY}, BaseRadius, BaseRadius,
                                                            {P[apex].x, PlanCentreY});
        d.Set(a, contacts.a);
        d.Set(b, contacts.b);
    }
    // The outline generators in the front view: from each vertex to the
    // far end of the base; 1'' where the two to the right end and the left
    // end meet, 2'' where the other two do.
    const Pt baseLeft{BaseLeft, BaseY}, baseRight{BaseRight, BaseY};
    d.Set(Point1, Meet(baseRight, Slope(baseRight, d.Stored(Apex1)), baseLeft, Slope(baseLeft, d.Stored(Apex2))));
    d.Set(LabelOnA, BaseCentreX + BaseRadius * std::cos(NameOfAAngle),
          PlanCentreY + BaseRadius * std::sin(NameOfAAngle));
    d.Set(Point2, Meet(baseLeft, Slope(baseLeft, d.Stored(Apex1)), baseRight, Slope(baseRight, d.Stored(Apex2))));
    // b'' through 1'' and 2'' to the base line; 3'' its middle (kept in
    // Point3's z, its plan in Point3's y); k'' from S2'' through 3'' to 4''
    // on the base line, 4' on the near half of a'; 3' on k' below 3''.
    const double slopeB = d.Slope(Point1, Point2);
    P[TraceB].x = PointAtY(d.Stored(Point1), slopeB, BaseY).x;
    const Pt point3Front = Midpoint(d.Stored(Point1), d.Stored(Point2));
    P[Point3].x = point3Front.x;
    P[Point3].z = point3Front.y;
    P[Point4].x = PointAtY(d.Stored(Apex2), Slope(d.Stored(Apex2), point3Front), BaseY).x;
    P[Point4].y = PlanCentreY -
                  ClampedRoot(BaseRadius * BaseRadius - (P[Point4].x - BaseCentreX) * (P[Point4].x - BaseCentreX));
    P[Point3].y = PointAtX(PlanOf(Apex2), Slope(PlanOf(Apex2), d.Stored(Point4)), P[Point3].x).y;
    const Crossings commonPoints = EllipseMeetsCircle({P[Point3].x, PlanCentreY}, ConicA(), ConicB(), BaseCentreX,
                                                      BaseRadius);
    d.Set(Common1, commonPoints.a);
    d.Set(Common2, commonPoints.b);
    for (const auto& [leader, f] :
         {std::pair{LeaderOnB, LeaderShare}, std::pair{LeaderOnBFinished, FinishedLeaderShare}})
        d.Set(leader, PointAt(d.Stored(Point1), d.Stored(Point2), f));
}

void DrawFigure() {
    Select(AxisPen);
    d.Line(Pt{25, PlanCentreY}, Pt{P[Apex2].x + 20, PlanCentreY});
    d.Line(Pt{BaseCentreX, PlanCentreY - BaseRadius - 10}, Pt{BaseCentreX, PlanCentreY + BaseRadius + 10});
    Select(DashedPen(Blue));
    WholeA();
    d.Line(d.Stored(Point1), Pt{BaseRight, BaseY});
    d.Line(d.Stored(Point1), Pt{BaseLeft, BaseY});
    Select(ThickPen(DarkBlue));
    d.Line(Pt{BaseLeft, BaseY}, d.Stored(Apex1));
    d.Line(Apex1, Point1);
    d.Line(Pt{BaseLeft, BaseY}, Pt{BaseRight, BaseY});
    d.Line(Pt{BaseRight, BaseY}, d.Stored(Apex2));
    d.Line(Apex2, Point1);
    VisibleArcsOfA();
    d.Line(PlanOf(Apex1), d.Stored(Tangent1a));
    d.Line(PlanOf(Apex1), d.Stored(Tangent1b));
    d.Line(PlanOf(Apex2), d.Stored(Tangent2a));
    d.Line(PlanOf(Apex2), d.Stored(Tangent2b));
}

void DrawCommonConic(bool inRed) {
    Select(ThinPen(Black));
    const Pt leader = d.Stored(LabelOnA);
    d.Path({leader, {leader.x + 35, leader.y + 50}, {leader.x + 60, leader.y + 50}});
    Select(inRed ? DashedPen(Red) : DashedPen(Blue));
    WholeA();
    Select(inRed ? ThickPen(Red) : ThickPen(DarkBlue));
    d.Line(Pt{BaseLeft, BaseY}, Pt{BaseRight, BaseY});
    VisibleArcsOfA();
    d.Labels(22, Times, Italic,
             {{{BaseRight - 30, BaseY + 2}, 0, 0, "a''"}, {{P[LabelOnA].x + 42, P[LabelOnA].y + 28}, 0, 0, "a'"}});
}

}  // namespace

void Text10_17Page1() { PrintPage(Page1); }

void Text10_17Page2() { PrintPage(Page2); }

namespace {

void GivenCones() {
    SetCaption("10.17  Пересечение  квадрик");
    Construct();
    DrawFigure();
    Select(ThinPen(Black));
    d.Line(Pt{0, BaseY}, Pt{P[Apex2].x, BaseY});
    SelectTextColour(BlackText);
    ApexLabelsOfCones(true);
    Text10_17Page1();
}

void CommonConicA() { DrawCommonConic(true); }

void OutlineGenerators() {
    Select(DashedPen(Blue));
    d.Line(Pt{BaseLeft, BaseY}, d.Stored(Point2));
    d.Line(Pt{BaseRight, BaseY}, d.Stored(Point2));
}

void Points1And2Front() {
    d.Dot(Point1, Red);
    d.Dot(d.Stored(Point2), Red);
    PointName(P[Point1].x, P[Point1].y, -8, -23, "1''");
    PointName(P[Point2].x, P[Point2].y, 9, -6, "2''");
}

void ConicBFront() {
    d.Line(DashedPen(Red), d.Stored(Point2), Pt{P[TraceB].x, BaseY});
    Select(ThickPen(Red));
    d.Line(d.Stored(Point1), Pt{P[TraceB].x, BaseY});
    LeaderOfB(LeaderOnB);
}

void Points1And2Plan() {
    Select(ThickPen(Green));
    LinkLines();
    PointsOneTwo();
    PointName(P[Point1].x - 17, PlanCentreY + 3, 0, 0, "1'");
    PointName(P[Tangent2b].x + 4, PlanCentreY + 3, 0, 0, "2'");
    Text10_17Page2();
}

void LinksErased() {
    Select(ThickPen(White));
    LinkLines();
    PointsOneTwo();
}

void Point3Front() {
    d.Dot(Pt{P[Point3].x, P[Point3].z}, Red);
    PointName(P[Point3].x, P[Point3].z, -25, -6, "3''");
}

void AuxiliaryGeneratorFront() {
    Select(ThickPen(Teal));
    d.Line(d.Stored(Apex2), Pt{P[Point3].x, P[Point3].z});
    d.Dot(Pt{P[Point3].x, P[Point3].z}, Red);
    LineName(P[Apex2].x - 75, P[Apex2].y + 100, "k''");
}

void Point4Front() {
    d.Dot(Pt{P[Point4].x, BaseY}, Red);
    PointName(P[Point4].x, BaseY, -17, -20, "4''");
}

void Point4Plan() {
    Select(ThickPen(Green));
    d.Line(Pt{P[Point4].x, BaseY}, Pt{P[Point4].x, P[Point4].y});
    d.Dot(Pt{P[Point4].x, BaseY}, Red);
    d.Dot(Pt{P[Point4].x, P[Point4].y}, Red);
    PointName(P[Point4].x, P[Point4].y, -9, 3, "4'");
}

void AuxiliaryGeneratorPlan() {
    Select(ThickPen(Teal));
    d.Line(PlanOf(Apex2), Pt{P[Point4].x, P[Point4].y});
    d.Dot(Pt{P[Point4].x, P[Point4].y}, Red);
    LineName(P[Apex2].x - 26, PlanCentreY - 47, "k'");
}

void Point3Plan() {
    d.Line(ThickPen(Teal), Pt{P[Point3].x, P[Point3].y}, Pt{P[Point4].x, P[Point4].y});
    Select(ThickPen(Green));
    d.Line(Pt{P[Point3].x, P[Point3].z}, Pt{P[Point3].x, P[Point3].y});
    d.Dot(Pt{P[Point4].x, P[Point4].y}, Red);
    d.Dot(Pt{P[Point3].x, P[Point3].y}, Red);
    PointName(P[Point3].x, P[Point3].y, -19, -17, "3'");
}

void ConicBPlan() {
    Select(DashedPen(Red));
    d.Arc({P[Point3].x, PlanCentreY}, ConicA(), ConicB(), 0, 0, FirstToFirst);
    Select(ThickPen(Red));
    VisibleArcOfB();
    LineName(P[Point1].x + 11, PlanCentreY + 25, "b'");
}

void DefaultStep() {
    // The finished picture: the drawing side cleared up to the second
    // vertex, whose labels and the pages stay.
    WhiteToBottomEdge(0, 0, P[Apex2].x);
    LeaderOfB(LeaderOnBFinished);
    Select(ThinPen(Black));
    d.Line(Pt{0, BaseY}, Pt{P[Apex2].x, BaseY});
    DrawFigure();
    DrawCommonConic(false);
    d.Line(d.Stored(Point1), Pt{P[Common1].x, BaseY});
    VisibleArcOfB();
    LineName(P[Point1].x + 11, PlanCentreY + 25, "b'");
    ApexLabelsOfCones(false);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCones, CommonConicA, OutlineGenerators, Points1And2Front, ConicBFront, Points1And2Plan, LinksErased, Point3Front, AuxiliaryGeneratorFront, Point4Front, Point4Plan, AuxiliaryGeneratorPlan, Point3Plan, ConicBPlan,
    DefaultStep,
};
// clang-format on

}  // namespace

void Illustration10_17() { RunStep(Steps); }
