// Illustration 11.14: the geodesic line between two points on the front
// half of an oblique circular cylinder.  The front half of the lateral
// surface is developed by rolling, the right contour generator staying in
// place; the straight segment AB on the development is cut with the
// developed generators and the cut points are rolled back onto the
// generators of both views.  The steps from GeneratorAtDivision to
// NextDivision run once a division; the last step repeats the construction with sixteen divisions.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

// Both views and the development are drawn in design units through d.
const View d(DesignUnits);

double BaseFrontY, RadiusOfBase, GeneratorShiftX, GeneratorShiftY, BaseCentreX, BasePlanCentreY, TopFrontY, BaseLeftX,
    BaseRightX, SlopeOfGenerators, DivisionAngle, DivisionArc;
Pt BFront, AFront, BPlan, APlan, AxisEndBeyondTop, AxisEndBelowBase, BDeveloped;
Pt P[17], BaseDeveloped[17], GeodesicDeveloped[17], GeodesicFront[17];
int CurrentDivision, DivisionCount;

Pt FootOnAxis(int i) { return {P[i].x, BaseFrontY}; }

void GeodesicViews() {
    Select(ThickPen(DarkBlue));
    d.Path({{BaseLeftX, BaseFrontY},
            {BaseLeftX + GeneratorShiftX, TopFrontY},
            {BaseRightX + GeneratorShiftX, TopFrontY},
            {BaseRightX, BaseFrontY},
            {BaseLeftX, BaseFrontY}});
    d.EllipseOutline(Pt{BaseCentreX, BasePlanCentreY}, RadiusOfBase);
    d.EllipseOutline(Pt{BaseCentreX + GeneratorShiftX, BasePlanCentreY}, RadiusOfBase);
    d.Line(Pt{BaseCentreX, BasePlanCentreY - RadiusOfBase},
           Pt{BaseCentreX + GeneratorShiftX, BasePlanCentreY - RadiusOfBase});
    d.Line(Pt{BaseCentreX, BasePlanCentreY + RadiusOfBase},
           Pt{BaseCentreX + GeneratorShiftX, BasePlanCentreY + RadiusOfBase});
    Select(AxisPen);
    d.Line(Pt{BaseRightX + 20, BasePlanCentreY}, Pt{BaseLeftX + GeneratorShiftX - 20, BasePlanCentreY});
    d.Line(Pt{BaseCentreX, BasePlanCentreY - RadiusOfBase - 10}, Pt{BaseCentreX, BasePlanCentreY + RadiusOfBase + 10});
    d.Line(Pt{BaseCentreX + GeneratorShiftX, BasePlanCentreY - RadiusOfBase - 10},
           Pt{BaseCentreX + GeneratorShiftX, BasePlanCentreY + RadiusOfBase + 10});
    d.Line(AxisEndBeyondTop, AxisEndBelowBase);
}
void RedDotsOfAB() { d.Dots(ThinPen(Red), ColorBrush(Red), {BFront, AFront, BPlan, APlan}); }

void Divide(int n) {
    DivisionCount = n;
    DivisionAngle = Pi / n;
    DivisionArc = DivisionAngle * RadiusOfBase;
    for (int i = 0; i <= n; ++i)
        P[i] = {BaseCentreX + RadiusOfBase * std::cos(i * DivisionAngle),
                BasePlanCentreY + RadiusOfBase * std::sin(i * DivisionAngle)};
    BaseDeveloped[0] = {BaseRightX, BaseFrontY};
    for (int i = 1; i <= n; ++i) {
        BaseDeveloped[i] = BaseDeveloped[i - 1];
        const Crossings rolled = IntersectLineCircle({BaseDeveloped[i - 1].x, BaseDeveloped[i - 1].y}, DivisionArc,
                                                     {P[i].x, BaseFrontY}, -1 / SlopeOfGenerators);
        if (rolled.count > 0) BaseDeveloped[i] = rolled.b;
    }
}
void Geodesic(int n) {
    BDeveloped = {BaseDeveloped[n].x + 0.5 * GeneratorShiftX, BaseDeveloped[n].y + 0.5 * GeneratorShiftY};
    const double m = (BDeveloped.y - AFront.y) / (BDeveloped.x - AFront.x);
    const int last = n == 16 ? n : n - 1;
    for (int j = 1; j <= last; ++j) {
        GeodesicDeveloped[j] = Meet(AFront, m, BaseDeveloped[j], SlopeOfGenerators);
        GeodesicFront[j] = Meet(FootOnAxis(j), SlopeOfGenerators, GeodesicDeveloped[j], -1 / SlopeOfGenerators);
    }
}
Pt GeodesicPlan(int j) { return {GeodesicFront[j].x, P[j].y}; }
void DrawGeodesic(int n) {
    const int last = n == 16 ? n : n - 1;
    // The geodesic's points in the front view and in the plan; the plan's
    // second half lies behind the cylinder.
    std::vector<Pt> front = {AFront};
    for (int j = 1; j <= last; ++j) front.push_back(GeodesicFront[j]);
    front.push_back(BFront);
    std::vector<Pt> plan = {APlan};
    for (int j = 1; j <= last; ++j) plan.push_back(GeodesicPlan(j));
    plan.push_back(BPlan);
    const int visible = n / 2 + 1;
    Select(ThickPen(DarkBlue));
    d.PointPath(front);
    d.PointPath(plan.data(), visible);
    Select(DashedPen(Blue));
    d.PointPath(plan.data() + n / 2, static_cast<int>(plan.size()) - n / 2);
}

void RedrawRotation() {
    ClearScreen();
    GeodesicViews();
    for (int j = 0; j <= CurrentDivision; ++j) {
        Select(ThickPen(Teal));
        d.Line(BaseDeveloped[j], {BaseDeveloped[j].x + GeneratorShiftX, BaseDeveloped[j].y + GeneratorShiftY});
        d.Line(P[j], {P[j].x + GeneratorShiftX, P[j].y});
        d.Line(FootOnAxis(j), {P[j].x + GeneratorShiftX, TopFrontY});
    }
    Select(ThickPen(DarkBlue));
    for (int j = 1; j <= CurrentDivision; ++j) d.Line(BaseDeveloped[j - 1], BaseDeveloped[j]);
    RedDotsOfAB();
    for (int j = 0; j <= 8; ++j) d.Dots(ThinPen(Red), ColorBrush(White), {P[j]}, 2);
    for (int j = 0; j <= CurrentDivision; ++j) {
        d.Dots(ThinPen(Red), ColorBrush(White), {BaseDeveloped[j], FootOnAxis(j)}, 2);
    }
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{BFront, -29, -8, "B''"}, {APlan, -2, -20, "A'"}, {BPlan, 4, -20, "B'"}});
    if (CurrentDivision < 8) d.Labels(18, Times, Italic, {{AFront, 2, -20, "A''"}});
    else d.Labels(18, Times, Italic, {{AFront, 8, -10, "A''= A"}});
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.14  Геодезическая  линия  на  поверхности");
    BaseFrontY = 350;
    RadiusOfBase = 82;
    GeneratorShiftX = -190;
    GeneratorShiftY = -200;
    BaseCentreX = 295;
    BasePlanCentreY = BaseFrontY + RadiusOfBase + 25;
    TopFrontY = BaseFrontY + GeneratorShiftY;
    BaseLeftX = BaseCentreX - RadiusOfBase;
    BaseRightX = BaseCentreX + RadiusOfBase;
    BFront = {BaseLeftX + 0.5 * GeneratorShiftX, BaseFrontY + 0.5 * GeneratorShiftY};
    AFront = {BaseRightX + 0.1 * GeneratorShiftX, BaseFrontY + 0.1 * GeneratorShiftY};
    BPlan = {BFront.x, BasePlanCentreY};
    APlan = {AFront.x, BasePlanCentreY};
    SlopeOfGenerators = (TopFrontY - BaseFrontY) / GeneratorShiftX;
    AxisEndBeyondTop = {BaseCentreX + 1.05 * GeneratorShiftX, BaseFrontY + 1.05 * GeneratorShiftY};
    AxisEndBelowBase = {BaseCentreX - 0.05 * GeneratorShiftX, BaseFrontY - 0.05 * GeneratorShiftY};
    GeodesicViews();
    d.Dots(ThinPen(Red), ColorBrush(Red), {BFront, AFront}, 3);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{AFront, 2, -20, "A''"}, {BFront, -28, -8, "B''"}});
    Text11_14Page1();
}

void ProjectionsOfAB() {
    Select(EmeraldPen);
    d.Line(BFront, BPlan);
    d.Line(AFront, {APlan.x, BasePlanCentreY - 20});
    RedDotsOfAB();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{APlan, -2, -20, "A'"}, {BPlan, 4, -20, "B'"}});
}

// The ends A and B of the geodesic marked and named in both views.
void NamedEnds() {
    RedDotsOfAB();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{AFront, 2, -20, "A''"}, {BFront, -29, -8, "B''"}, {APlan, -2, -20, "A'"}, {BPlan, 4, -20, "B'"}});
}

void GeodesicProblem() {
    WhiteToBottomEdge(0, 0, BaseRightX + 10);
    GeodesicViews();
    NamedEnds();
    Text11_14Page2();
}

void Divisions() {
    Divide(8);
    for (int i = 0; i <= 8; ++i) d.Dots(ThinPen(Red), ColorBrush(White), {P[i]}, 3);
    CurrentDivision = 1;
}

void GeneratorAtDivision() {
    Select(EmeraldPen);
    d.Line(P[CurrentDivision], FootOnAxis(CurrentDivision));
    Select(ThickPen(Teal));
    d.Line(P[CurrentDivision], {P[CurrentDivision].x + GeneratorShiftX, P[CurrentDivision].y});
    d.Line(FootOnAxis(CurrentDivision), {P[CurrentDivision].x + GeneratorShiftX, TopFrontY});
    d.Dots(ThinPen(Red), ColorBrush(White), {P[CurrentDivision]}, 3);
    d.Dots(ThinPen(Red), ColorBrush(White), {FootOnAxis(CurrentDivision)}, 2);
}

void DevelopedDivision() {
    Select(ThinPen(DarkGreen));
    d.Line(FootOnAxis(CurrentDivision), BaseDeveloped[CurrentDivision]);
    d.EllipseOutline(BaseDeveloped[CurrentDivision - 1], DivisionArc);
    Select(ThickPen(Teal));
    d.Line(BaseDeveloped[CurrentDivision],
           {BaseDeveloped[CurrentDivision].x + GeneratorShiftX, BaseDeveloped[CurrentDivision].y + GeneratorShiftY});
    Select(ThickPen(DarkBlue));
    d.Line(BaseDeveloped[CurrentDivision - 1], BaseDeveloped[CurrentDivision]);
    d.Dots(ThinPen(Red), ColorBrush(White),
           {BaseDeveloped[CurrentDivision - 1], BaseDeveloped[CurrentDivision], FootOnAxis(CurrentDivision)}, 2);
}

void NextDivision() {
    RedrawRotation();
    Text11_14Page1();
    Text11_14Page2();
    if (CurrentDivision < 8) {
        ++CurrentDivision;
        GoToStep(GeneratorAtDivision);
    }
}

void DevelopedB() {
    Geodesic(8);
    Select(ThinPen(DarkGreen));
    d.Line(BFront, BDeveloped);
    d.Dots(ThinPen(Red), ColorBrush(Red), {BDeveloped}, 3);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{BDeveloped, 12, -12, "B"}});
}

void StraightAB() {
    Select(ThickPen(Red));
    d.Line(AFront, BDeveloped);
}

void DevelopedGeodesicPoints() {
    for (int j = 1; j <= 7; ++j) d.Dots(ThinPen(Red), ColorBrush(White), {GeodesicDeveloped[j]}, 3);
}

void GeodesicInFront() {
    for (int j = 1; j <= 7; ++j) {
        Select(ThinPen(DarkGreen));
        d.Line(GeodesicFront[j], GeodesicDeveloped[j]);
        d.Dots(ThinPen(Red), ColorBrush(White), {GeodesicDeveloped[j], GeodesicFront[j]}, 3);
    }
}

void GeodesicInPlan() {
    for (int j = 1; j <= 7; ++j) {
        Select(ThinPen(DarkGreen));
        d.Line(GeodesicPlan(j), GeodesicFront[j]);
        d.Dots(ThinPen(Red), ColorBrush(White), {GeodesicPlan(j), GeodesicFront[j]}, 3);
    }
}

void GeodesicDrawn() { DrawGeodesic(8); }

void FinerGeodesic() {
    Divide(16);
    Geodesic(16);
    ClearScreen();
    GeodesicViews();
    DrawGeodesic(16);
    NamedEnds();
    Text11_14Page1();
    Text11_14Page2();
}

const StepRoutine Steps[] = {
    Given,
    ProjectionsOfAB,
    GeodesicProblem,
    Divisions,
    GeneratorAtDivision,
    DevelopedDivision,
    NextDivision,
    DevelopedB,
    StraightAB,
    DevelopedGeodesicPoints,
    GeodesicInFront,
    GeodesicInPlan,
    GeodesicDrawn,
    FinerGeodesic,
};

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
