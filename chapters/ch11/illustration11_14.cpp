// Illustration 11.14: the geodesic line between two points on the front
// half of an oblique circular cylinder.  The front half of the lateral
// surface is developed by rolling, the right contour generator staying in
// place; the straight segment AB on the development is cut with the
// developed generators and the cut points are rolled back onto the
// generators of both views.  The steps from GeneratorAtDivision to
// NextDivision run once a division (EachDivision); the last step repeats
// the construction with sixteen divisions.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

// ------------------------------------------------------------------ givens
// The base circle: the front view's base line, the radius and the centre's
// x; the plan's circle this far below the base line past the radius.  A
// generator runs from its foot on the base by GeneratorShift to the top.
constexpr double BaseFrontY = 350, RadiusOfBase = 82, BaseCentreX = 295, PlanGapBelowFront = 25;
constexpr Pt GeneratorShift = {-190, -200};
constexpr double BasePlanCentreY = BaseFrontY + RadiusOfBase + PlanGapBelowFront;
constexpr double TopFrontY = BaseFrontY + GeneratorShift.y;
constexpr double BaseLeftX = BaseCentreX - RadiusOfBase, BaseRightX = BaseCentreX + RadiusOfBase;
constexpr double SlopeOfGenerators = GeneratorShift.y / GeneratorShift.x;
// A on the right contour generator and B on the left, at these shares of
// a generator up from the base; the axis runs on past the top and below
// the base by these shares.
constexpr double AShareUp = 0.1, BShareUp = 0.5, AxisEndBeyondTopShare = 1.05, AxisEndBelowBaseShare = -0.05;
// The front half of the base divided in eight for the construction, then
// in sixteen for the finer geodesic.
constexpr int CoarseDivisions = 8, FineDivisions = 16;
// The plan's centre lines run CentreLinePast beyond the circles, its level
// one AxisLinePast beyond them; the link of A stops LinkShortOfA above the
// plan's centre line; the problem's page clears the drawing up to
// ClearedPast right of the base.
constexpr double CentreLinePast = 10, AxisLinePast = 20, LinkShortOfA = 20, ClearedPast = 10;

// The points, design units (x, y the plan, x, z the front view): the ends
// A and B of the geodesic on the surface, B on the development, the ends
// of the cylinder's axis in the front view; the base's division points
// (their front views on the base line), the developed base's points (the
// development lies in the front view's plane), the geodesic's points on
// the development and on the surface; the tops of the generators through
// the division points and of the developed ones.
enum : int { A, B, BDeveloped, AxisEndBeyondTop, AxisEndBelowBase, SingleCount };
constexpr int MostPoints = FineDivisions + 1;
constexpr PointFamily Division{SingleCount, MostPoints}, DevelopedBase{Division.End(), MostPoints},
    DevelopedGeodesic{DevelopedBase.End(), MostPoints}, Geodesic{DevelopedGeodesic.End(), MostPoints},
    GeneratorTop{Geodesic.End(), MostPoints}, DevelopedTop{GeneratorTop.End(), MostPoints};

// The construction with eight divisions and with sixteen, each a table of
// its own seen in plan and front.
struct Rolling {
    int divisions;
    const View& plan;
    const View& front;
    // The last geodesic point found on a developed generator: the fine
    // rolling takes the one on the left contour generator too.
    int LastGeodesicPoint() const { return divisions == FineDivisions ? divisions : divisions - 1; }
    // The arc between two division points, laid off on the development.
    double DivisionArc() const { return Pi / divisions * RadiusOfBase; }
};
PointTable<DevelopedTop.End()> CoarsePoints, FinePoints;
const View coarsePlan(DesignUnits, CoarsePoints, Projection::Plan),
    coarseFront(DesignUnits, CoarsePoints, Projection::Front), finePlan(DesignUnits, FinePoints, Projection::Plan),
    fineFront(DesignUnits, FinePoints, Projection::Front);
const Rolling Coarse = {CoarseDivisions, coarsePlan, coarseFront}, Fine = {FineDivisions, finePlan, fineFront};

// -------------------------------------------------------------- construction
// A and B on their generators; the division points of the base's front
// half; the development rolled out from the right contour generator, each
// developed base point a division arc from the one before on the
// perpendicular to the generators through its division's foot; B on its
// developed generator; the straight AB there cuts the developed generators,
// and each cut goes back square to the generators onto its generator's
// front view, and down to its plan.
void Construct(const Rolling& r) {
    const View &plan = r.plan, &front = r.front;
    const double toA = AShareUp, toB = BShareUp;
    front.Set(A, BaseRightX + toA * GeneratorShift.x, BaseFrontY + toA * GeneratorShift.y);
    front.Set(B, BaseLeftX + toB * GeneratorShift.x, BaseFrontY + toB * GeneratorShift.y);
    plan.Set(A, front.Stored(A).x, BasePlanCentreY);
    plan.Set(B, front.Stored(B).x, BasePlanCentreY);
    front.Set(AxisEndBeyondTop, BaseCentreX + AxisEndBeyondTopShare * GeneratorShift.x,
              BaseFrontY + AxisEndBeyondTopShare * GeneratorShift.y);
    front.Set(AxisEndBelowBase, BaseCentreX + AxisEndBelowBaseShare * GeneratorShift.x,
              BaseFrontY + AxisEndBelowBaseShare * GeneratorShift.y);

    const double angle = Pi / r.divisions;
    for (int i = 0; i <= r.divisions; ++i) {
        plan.Set(Division(i), BaseCentreX + RadiusOfBase * std::cos(i * angle),
                 BasePlanCentreY + RadiusOfBase * std::sin(i * angle));
        front.Set(Division(i), plan.Stored(Division(i)).x, BaseFrontY);
        plan.Set(GeneratorTop(i), plan.Stored(Division(i)) + Pt{GeneratorShift.x, 0});
        front.Set(GeneratorTop(i), plan.Stored(GeneratorTop(i)).x, TopFrontY);
    }
    front.Set(DevelopedBase(0), BaseRightX, BaseFrontY);
    for (int i = 1; i <= r.divisions; ++i) {
        const Pt before = front.Stored(DevelopedBase(i - 1));
        const Crossings rolled = LineMeetsCircle(before, r.DivisionArc(), front.Stored(Division(i)),
                                                 -1 / SlopeOfGenerators);
        front.Set(DevelopedBase(i), rolled.count > 0 ? rolled.b : before);
    }
    for (int i = 0; i <= r.divisions; ++i) front.Set(DevelopedTop(i), front.Stored(DevelopedBase(i)) + GeneratorShift);

    const Pt lastDeveloped = front.Stored(DevelopedBase(r.divisions));
    front.Set(BDeveloped, lastDeveloped.x + BShareUp * GeneratorShift.x, lastDeveloped.y + BShareUp * GeneratorShift.y);
    const Pt a = front.Stored(A), b = front.Stored(BDeveloped);
    const double ab = Slope(a, b);
    for (int j = 1; j <= r.LastGeodesicPoint(); ++j) {
        front.Set(DevelopedGeodesic(j), Meet(a, ab, front.Stored(DevelopedBase(j)), SlopeOfGenerators));
        front.Set(Geodesic(j), Meet(front.Stored(Division(j)), SlopeOfGenerators, front.Stored(DevelopedGeodesic(j)),
                                    -1 / SlopeOfGenerators));
        plan.Set(Geodesic(j), front.Stored(Geodesic(j)).x, plan.Stored(Division(j)).y);
    }
}

// ------------------------------------------------------------------- steps
// Both views and the development are drawn through the coarse rolling's
// views, but for the finer geodesic at the end.
const View &plan = coarsePlan, &front = coarseFront;
// The division whose generator a step of the repeated group draws, 1 to
// CoarseDivisions: one more than the times the group has run before.
int RolledDivision() { return StepRepeat() + 1; }

// The names of A and B in each view, and of B on the development; once
// the rolling has come round to A's generator, A'' is named as A on the
// development too.
constexpr TableLabel PlanNames[] = {{A, -2, -20, "A'"}, {B, 4, -20, "B'"}};
constexpr TableLabel FrontNames[] = {{A, 2, -20, "A''"}, {B, -29, -8, "B''"}};
constexpr TableLabel FrontNamesRolledRound[] = {{A, 8, -10, "A''= A"}, {B, -29, -8, "B''"}};
constexpr TableLabel DevelopedBName[] = {{BDeveloped, 12, -12, "B"}};
void Names(const View& v, std::span<const TableLabel> names) {
    SelectTextColour(BlackText);
    v.Labels(18, Times, Italic, names);
}

// The generator through division k in both views, and the developed one,
// in the pen in force.
void Generator(int k) {
    plan.Line(Division(k), GeneratorTop(k));
    front.Line(Division(k), GeneratorTop(k));
}
void DevelopedGenerator(int k) { front.Line(DevelopedBase(k), DevelopedTop(k)); }

void GeodesicViews() {
    Select(ThickPen(DarkBlue));
    front.Path({{BaseLeftX, BaseFrontY},
                {BaseLeftX + GeneratorShift.x, TopFrontY},
                {BaseRightX + GeneratorShift.x, TopFrontY},
                {BaseRightX, BaseFrontY},
                {BaseLeftX, BaseFrontY}});
    plan.Circle(Pt{BaseCentreX, BasePlanCentreY}, RadiusOfBase);
    plan.Circle(Pt{BaseCentreX + GeneratorShift.x, BasePlanCentreY}, RadiusOfBase);
    plan.Line(Pt{BaseCentreX, BasePlanCentreY - RadiusOfBase},
              Pt{BaseCentreX + GeneratorShift.x, BasePlanCentreY - RadiusOfBase});
    plan.Line(Pt{BaseCentreX, BasePlanCentreY + RadiusOfBase},
              Pt{BaseCentreX + GeneratorShift.x, BasePlanCentreY + RadiusOfBase});
    Select(AxisPen);
    plan.Line(Pt{BaseRightX + AxisLinePast, BasePlanCentreY},
              Pt{BaseLeftX + GeneratorShift.x - AxisLinePast, BasePlanCentreY});
    plan.Line(Pt{BaseCentreX, BasePlanCentreY - RadiusOfBase - CentreLinePast},
              Pt{BaseCentreX, BasePlanCentreY + RadiusOfBase + CentreLinePast});
    plan.Line(Pt{BaseCentreX + GeneratorShift.x, BasePlanCentreY - RadiusOfBase - CentreLinePast},
              Pt{BaseCentreX + GeneratorShift.x, BasePlanCentreY + RadiusOfBase + CentreLinePast});
    front.Line(AxisEndBeyondTop, AxisEndBelowBase);
}
void RedDotsOfAB() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {B, A});
    plan.Dots({B, A});
}

// The geodesic of a rolling in the front view and in the plan; the plan's
// second half lies behind the cylinder.
void DrawGeodesic(const Rolling& r) {
    std::vector<Pt> inFront = {r.front.Stored(A)};
    for (int j = 1; j <= r.LastGeodesicPoint(); ++j) inFront.push_back(r.front.Stored(Geodesic(j)));
    inFront.push_back(r.front.Stored(B));
    std::vector<Pt> inPlan = {r.plan.Stored(A)};
    for (int j = 1; j <= r.LastGeodesicPoint(); ++j) inPlan.push_back(r.plan.Stored(Geodesic(j)));
    inPlan.push_back(r.plan.Stored(B));
    const int half = r.divisions / 2, visible = half + 1;
    Select(ThickPen(DarkBlue));
    r.front.Path(inFront);
    r.plan.Path(inPlan.data(), visible);
    Select(DashedPen(Blue));
    r.plan.Path(inPlan.data() + half, static_cast<int>(inPlan.size()) - half);
}

// The drawing as it stands after `division` divisions have been rolled.
void RedrawRotation(int division) {
    ClearScreen();
    GeodesicViews();
    for (int j = 0; j <= division; ++j) {
        Select(ThickPen(Teal));
        DevelopedGenerator(j);
        Generator(j);
    }
    Select(ThickPen(DarkBlue));
    for (int j = 1; j <= division; ++j) front.Line(DevelopedBase(j - 1), DevelopedBase(j));
    RedDotsOfAB();
    for (int j = 0; j <= CoarseDivisions; ++j) plan.Dots(ThinPen(Red), ColorBrush(White), {Division(j)}, 2);
    for (int j = 0; j <= division; ++j) {
        front.Dots(ThinPen(Red), ColorBrush(White), {DevelopedBase(j), Division(j)}, 2);
    }
    Names(front, division < CoarseDivisions ? FrontNames : FrontNamesRolledRound);
    Names(plan, PlanNames);
}

void Given() {
    SetCaption("    11.14  Геодезическая  линия  на  поверхности");
    Construct(Coarse);
    Construct(Fine);
    GeodesicViews();
    front.Dots(ThinPen(Red), ColorBrush(Red), {B, A}, 3);
    Names(front, FrontNames);
    Text11_14Page1();
}

void ProjectionsOfAB() {
    Select(EmeraldPen);
    LineBetweenViews(front, B, plan, B);
    LineBetweenViews(front, front.Stored(A), plan, plan.Stored(A) - Pt{0, LinkShortOfA});
    RedDotsOfAB();
    Names(plan, PlanNames);
}

// The ends A and B of the geodesic marked and named in both views.
void NamedEnds() {
    RedDotsOfAB();
    Names(front, FrontNames);
    Names(plan, PlanNames);
}

void GeodesicProblem() {
    WhiteToBottomEdge(0, 0, BaseRightX + ClearedPast);
    GeodesicViews();
    NamedEnds();
    Text11_14Page2();
}

void Divisions() {
    for (int i = 0; i <= CoarseDivisions; ++i) plan.Dots(ThinPen(Red), ColorBrush(White), {Division(i)}, 3);
}

void GeneratorAtDivision() {
    const int k = RolledDivision(), i = Division(k);
    Select(EmeraldPen);
    TwoViewLink(plan, front, i);
    Select(ThickPen(Teal));
    Generator(k);
    plan.Dots(ThinPen(Red), ColorBrush(White), {i}, 3);
    front.Dots(ThinPen(Red), ColorBrush(White), {i}, 2);
}

void DevelopedDivision() {
    const int k = RolledDivision();
    Select(ThinPen(DarkGreen));
    front.Line(Division(k), DevelopedBase(k));
    front.Circle(front.Stored(DevelopedBase(k - 1)), Coarse.DivisionArc());
    Select(ThickPen(Teal));
    DevelopedGenerator(k);
    front.Line(ThickPen(DarkBlue), DevelopedBase(k - 1), DevelopedBase(k));
    front.Dots(ThinPen(Red), ColorBrush(White), {DevelopedBase(k - 1), DevelopedBase(k), Division(k)}, 2);
}

void NextDivision() {
    RedrawRotation(RolledDivision());
    Text11_14Page1();
    Text11_14Page2();
}

void DevelopedB() {
    front.Line(ThinPen(DarkGreen), B, BDeveloped);
    front.Dots(ThinPen(Red), ColorBrush(Red), {BDeveloped}, 3);
    Names(front, DevelopedBName);
}

void StraightAB() { front.Line(ThickPen(Red), A, BDeveloped); }

void DevelopedGeodesicPoints() {
    for (int j = 1; j <= Coarse.LastGeodesicPoint(); ++j)
        front.Dots(ThinPen(Red), ColorBrush(White), {DevelopedGeodesic(j)}, 3);
}

void GeodesicInFront() {
    for (int j = 1; j <= Coarse.LastGeodesicPoint(); ++j) {
        front.Line(ThinPen(DarkGreen), Geodesic(j), DevelopedGeodesic(j));
        front.Dots(ThinPen(Red), ColorBrush(White), {DevelopedGeodesic(j), Geodesic(j)}, 3);
    }
}

void GeodesicInPlan() {
    for (int j = 1; j <= Coarse.LastGeodesicPoint(); ++j) {
        Select(ThinPen(DarkGreen));
        TwoViewLink(plan, front, Geodesic(j));
        plan.Dots(ThinPen(Red), ColorBrush(White), {Geodesic(j)}, 3);
        front.Dots({Geodesic(j)}, 3);
    }
}

void GeodesicDrawn() { DrawGeodesic(Coarse); }

void FinerGeodesic() {
    ClearScreen();
    GeodesicViews();
    DrawGeodesic(Fine);
    NamedEnds();
    Text11_14Page1();
    Text11_14Page2();
}

constexpr StepRoutine Opening[] = {Given, ProjectionsOfAB, GeodesicProblem, Divisions};
constexpr StepRoutine EachDivision[] = {GeneratorAtDivision, DevelopedDivision, NextDivision};
constexpr StepRoutine Closing[] = {
    DevelopedB, StraightAB, DevelopedGeodesicPoints, GeodesicInFront, GeodesicInPlan, GeodesicDrawn, FinerGeodesic,
};
constexpr auto Steps = StepsWithRepeatedGroup<CoarseDivisions>(Opening, EachDivision, Closing);

}  // namespace

void Illustration11_14() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{440, 320, "Задача:"}};
const TextLine Page1Lines[] = {
    {505, 320, "Построить проекции геодезической"},
    {445, 340, "линии на передней половине поверхности"},
    {445, 360, "цилиндра между точками A и B."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("11.14", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {451, 390, "Выполним развёртку требуемой половины"},
    {440, 410, "поверхности способом раскатки."},
    {452, 430, "Отметим на развёртке точки A и B и"},
    {440, 450, "соединим их отрезком прямой."},
    {451, 470, "Перенесённый на плоскости проекций,"},
    {440, 490, "он даёт линию на цилиндре, кратчайшим"},
    {440, 510, "путём соединяющую эти точки."},
};
// clang-format on
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {440, 385, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.14", Page2);

}  // namespace

void Text11_14Page1() { PrintPage(Page1); }

void Text11_14Page2() { PrintPage(Page2); }
