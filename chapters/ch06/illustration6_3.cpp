// Illustration 6.3: the point equidistant from four given points, the centre
// of the sphere through them.  Points 2, 3, 4 are taken on a parallel of the
// sphere: two changes of the projection planes show its plane as an edge
// (view 1) and in true shape (view 2), where the circle's centre is found;
// the parallel through point 1 about the same axis gives with it the
// sphere's outline in view 1, so its centre and radius, and the centre is
// carried back to the plan and the elevation.
#include <iterator>

#include "chapters/ch06/ch06.h"

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-2, 3, 20, 11, 13};

constexpr int StepCount = 22;

// The given points 1-4, the point K where the horizontal h of the plane
// 2-3-4 meets the line 3-4, and the sought centre O.
enum { Point1, Point2, Point3, Point4, K, O, Count };

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);
// The given points in space, seen through the plan and the front.
PointTable<Count> P{{30, 275, 75}, {70, 230, 90}, {150, 190, 40}, {190, 280, 120}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// Points of the construction, kept from step to step.
double Axis, SlopeHPlan, SlopeEdgeNewFront, RadiusOfParallel234, RadiusOfParallel1, RadiusOfSphere;
// The two new systems: the points on the first new frontal plane (i''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (i'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt HPlanEnd, X1Start, X1End, X2Middle, X2Start, X2End, M23, M24, C1, C2, D1, D2, C1NewFront, C2NewFront, D1NewFront,
    D2NewFront, MidChordCD2, MidChordCD1;


const char* const FrontalNames[] = {"1''", "2''", "3''", "4''"};
const char* const PlanNames[] = {"1'", "2'", "3'", "4'"};
const PointLabel FrontalOffsets[] = {{-1, -20, nullptr}, {-5, -20, nullptr}, {7, -12, nullptr}, {4, 2, nullptr}};
const PointLabel PlanOffsets[] = {{-2, 3, nullptr}, {-15, -12, nullptr}, {2, -18, nullptr}, {-2, 2, nullptr}};
const PointLabel View1Offsets[] = {{-8, -25, nullptr}, {8, -6, nullptr}, {-3, -21, nullptr}, {6, -6, nullptr}};
const PointLabel View2Offsets[] = {{-7, -24, nullptr}, {5, -3, nullptr}, {5, -12, nullptr}, {-18, -2, nullptr}};

const TextLine Page1Lines[] = {
    {520, 20, "Найти точку,  равноудалённую  от"},
    {450, 43, "четырёх заданных точек."},
};
const TextLine Page2Lines[] = {
    {455, 80, "Решением  является  центр  сферы,  на"},
    {430, 100, "которой  лежат  заданные  точки."},
    {455, 120, "Считая,  что  три  точки  лежат  на  па-"},
    {430, 140, "раллели  искомой  сферы,  двумя  заменами"},
    {430, 160, "плоскостей  проекций  находят  её  центр."},
    {455, 180, "По  четвёртой  точке  находят  центр"},
    {430, 200, "сферы  и  её  радиус,  как  показано  на  рис."},
};
const TextLine Page3Lines[] = {
    {520, 230, "Задача  имеет  четыре  решения:"},
    {500, 250, "три  точки  из  четырёх  можно"},
    {500, 270, "выбрать  четырьмя  способами."},
};

void MarksOf(Pen pen, const View& view) {
    Select(pen);
    for (int i = Point1; i <= Point4; ++i) view.Dots({i}, 3);
}
void OutlineOfTriangle234(Pen pen, const View& view) {
    Select(pen);
    view.Line(Point2, Point3);
    view.PathTo(Point4);
    view.PathTo(Point2);
}

void LabelsOfPoints1To4() {
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (int i = Point1; i <= Point4; ++i) {
        Views.Label(front.Stored(i), FrontalOffsets[i].dx, FrontalOffsets[i].dy, FrontalNames[i]);
        Views.Label(plan.Stored(i), PlanOffsets[i].dx, PlanOffsets[i].dy, PlanNames[i]);
    }
    ReleaseFont();
}
// The names of a new view with their view digit.
void ViewLabels(const View& view, const PointLabel* offsets, const char* const* names, const char* digit, bool redraw) {
    LabelFont(16, Times, Regular);
    for (int i = Point1; i <= Point4; ++i) {
        const double dx = (redraw && offsets == View2Offsets && i == Point3) ? 6 : offsets[i].dx;
        Views.Label(view.Stored(i), dx, offsets[i].dy, names[i]);
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (int i = Point1; i <= Point4; ++i) {
        const double dx = (redraw && offsets == View2Offsets && i == Point3) ? 6 : offsets[i].dx;
        const double ix = (offsets == View1Offsets && i == Point1) ? 7 : 8;
        Views.Label(view.Stored(i), dx + ix, offsets[i].dy + 8, digit);
    }
    ReleaseFont();
}
void NewViewLabels1() { ViewLabels(newFront, View1Offsets, FrontalNames, "1", false); }
void NewViewLabels2(bool redraw) { ViewLabels(newPlan, View2Offsets, PlanNames, "2", redraw); }


void FinalLabels() {
    plan.Labels(18, Times, Italic, {{O, -10, 3, "O'"}});
    front.Labels(18, Times, Italic, {{O, -10, -20, "O''"}});
}

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {445, 70, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = ShiftBy(-20, -20, -10, -12, -15).Truncated()};
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20), .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("6.3", Page1);
MORLIN_PAGE("6.3", Page2);
MORLIN_PAGE("6.3", Page3);

}  // namespace

void Text6_3Page1() { PrintPage(Page1); }
void Text6_3Page2() { PrintPage(Page2); }
void Text6_3Page3() { PrintPage(Page3); }

namespace {

void GivenPoints() {
    SetCaption("    6.3   Точка,  равноудалённая  от  четырёх  данных  точек");
    Axis = 160;
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    Views.ProjectionAxis(Axis, 250);
    LabelsOfPoints1To4();
    Text6_3Page1();
}

void TriangleOfPoints234() {
    OutlineOfTriangle234(ThickPen(DarkBlue), front);
    OutlineOfTriangle234(ThickPen(DarkBlue), plan);
    Views.Dots(ThinPen(DarkBlue), NoBrush,
               {front.Stored(Point2), front.Stored(Point3), front.Stored(Point4), plan.Stored(Point2),
                plan.Stored(Point3), plan.Stored(Point4)},
               3);
    Text6_3Page2();
}

void HorizontalOfThePlane() {
    const double xK = P[Point3].x + (P[Point2].z - P[Point3].z) / front.Slope(Point3, Point4);
    front.Set(K, {xK, P[Point2].z});
    plan.Set(K, {xK, P[Point3].y + (xK - P[Point3].x) * plan.Slope(Point3, Point4)});
    SlopeHPlan = (P[Point2].y - P[K].y) / (P[Point2].x - xK);
    HPlanEnd = {xK + 40, 0};
    HPlanEnd.y = P[Point2].y + (HPlanEnd.x - P[Point2].x) * SlopeHPlan;
    Views.Line(LinkPen, front.Stored(K), plan.Stored(K));
    Views.Line(ThickPen(Olive), front.Stored(Point2), Pt{HPlanEnd.x, P[Point2].z});
    Views.Line(ThickPen(Olive), plan.Stored(Point2), HPlanEnd);
    Views.Dots(ThinPen(DarkGreen), NoBrush, {plan.Stored(K), front.Stored(K)}, 2);
    Views.Dots(ThinPen(DarkBlue), NoBrush, {front.Stored(Point2), plan.Stored(Point2)}, 3);
    front.Labels(20, Times, Italic, {{Point2, 50, -20, "h''"}});
    plan.Labels(20, Times, Italic, {{Point2, 50, -12, "h'"}});
    Views.Labels(18, Times, Italic, {{front.Stored(K), 2, -18, "K''"}, {plan.Stored(K), 4, -17, "K'"}});
}

void FirstNewAxis() {
    X1Start = LineCircleCrossing(HPlanEnd, 180, HPlanEnd, -1 / SlopeHPlan, false);
    X1End = LineCircleCrossing(HPlanEnd, 70, HPlanEnd, -1 / SlopeHPlan, true);
    for (int i = Point1; i <= Point4; ++i) {
        footOnX1.Set(i, Meet(plan.Stored(i), SlopeHPlan, HPlanEnd, -1 / SlopeHPlan));
        newFront.Set(i, LineCircleCrossing(footOnX1.Stored(i), Axis - P[i].z, plan.Stored(i), SlopeHPlan, true));
    }
    Views.Line(ThinPen(Black), X1Start, X1End);
    AxisName(Views, X1Start, "1", AxisNames);
}

void NewFrontalViews() {
    Views.Line(ThinPen(White), front.Stored(K), plan.Stored(K));
    for (int i : {Point1, Point3, Point4}) Views.Line(ThinPen(Green), plan.Stored(i), footOnX1.Stored(i));
    Select(ThickPen(Magenta));
    for (int i = Point1; i <= Point4; ++i) {
        Views.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, Axis});
        Views.Line(newFront.Stored(i), footOnX1.Stored(i));
    }
    newFront.Line(ThickPen(DarkBlue), Point4, Point3);
    MarksOf(ThinPen(DarkBlue), newFront);
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    NewViewLabels1();
}

void SecondNewAxis() {
    SlopeEdgeNewFront = Slope(newFront.Stored(Point3), newFront.Stored(Point4));
    X2Middle = LineCircleCrossing(newFront.Stored(Point4), 130, newFront.Stored(Point4), -1 / SlopeEdgeNewFront, true);
    X2Start = LineCircleCrossing(X2Middle, 180, X2Middle, SlopeEdgeNewFront, false);
    X2End = LineCircleCrossing(X2Middle, 180, X2Middle, SlopeEdgeNewFront, true);
    for (int i = Point1; i <= Point4; ++i) {
        footOnX2.Set(i, Meet(newFront.Stored(i), -1 / SlopeEdgeNewFront, X2Start, SlopeEdgeNewFront));
        newPlan.Set(i, LineCircleCrossing(footOnX2.Stored(i), Distance(plan.Stored(i), footOnX1.Stored(i)),
                                          footOnX2.Stored(i), -1 / SlopeEdgeNewFront, true));
    }
    Views.Line(ThinPen(Black), X2Start, X2End);
    AxisName(Views, X2Start, "2", AxisNames);
}

void NewPlanViews() {
    for (int i = Point1; i <= Point4; ++i) {
        Views.Line(ThinPen(Green), footOnX2.Stored(i), newFront.Stored(i));
        Views.Line(ThickPen(DarkGreen), plan.Stored(i), footOnX1.Stored(i));
        Views.Line(ThickPen(DarkGreen), footOnX2.Stored(i), newPlan.Stored(i));
    }
    OutlineOfTriangle234(ThickPen(DarkBlue), newPlan);
    MarksOf(ThinPen(DarkBlue), plan);
    MarksOf(ThinPen(DarkBlue), newFront);
    MarksOf(ThinPen(DarkBlue), newPlan);
    plan.Dots({K}, 2);
    NewViewLabels2(false);
}

void ViewsOnNewPlanes() {
    ClearScreen();
    newFront.Line(ThickPen(DarkBlue), Point4, Point3);
    OutlineOfTriangle234(ThickPen(DarkBlue), newPlan);
    OutlineOfTriangle234(ThickPen(DarkBlue), front);
    OutlineOfTriangle234(ThickPen(DarkBlue), plan);
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    MarksOf(ThinPen(DarkBlue), newFront);
    MarksOf(ThinPen(DarkBlue), newPlan);
    Views.ProjectionAxis(Axis, 250);
    Views.Line(ThinPen(Black), X2Start, X2End);
    Views.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    AxisName(Views, X1Start, "1", AxisNames);
    AxisName(Views, X2Start, "2", AxisNames);
    LabelsOfPoints1To4();
    NewViewLabels1();
    NewViewLabels2(true);
    Text6_3Page1();
    Text6_3Page2();
}

void CentreOfTheCircle() {
    M23 = PointAt(newPlan.Stored(Point2), newPlan.Stored(Point3), 0.5);
    M24 = PointAt(newPlan.Stored(Point2), newPlan.Stored(Point4), 0.5);
    const double k23 = Slope(newPlan.Stored(Point2), newPlan.Stored(Point3));
    const double k24 = Slope(newPlan.Stored(Point2), newPlan.Stored(Point4));
    newPlan.Set(O, Meet(M23, -1 / k23, M24, -1 / k24));
    RadiusOfParallel234 = Distance(newPlan.Stored(O), newPlan.Stored(Point2));
    Views.Path(ThickPen(Red), {M23, newPlan.Stored(O), M24});
    Select(ThickPen(Red));
    Views.EllipseOutline(newPlan.Stored(O), RadiusOfParallel234);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {O}, 3);
    Views.Dots(ThinPen(DarkBlue), NoBrush, {M23, M24}, 2);
    newPlan.Dots(ThinPen(DarkBlue), NoBrush, {Point2, Point3, Point4}, 3);
    Select(ThinPen(Black));
    for (double t : {0.75, 0.25}) Views.Tick(PointAt(newPlan.Stored(Point2), newPlan.Stored(Point4), t), -7, 3, 7, -3);
    for (double t : {0.75, 0.25}) {
        const Pt s = PointAt(newPlan.Stored(Point2), newPlan.Stored(Point3), t);
        Views.Tick(s, -7, 0, 7, -6);
        Views.Tick(s, -7, 6, 7, 0);
    }
    Views.RightAngleSign(SignCornersAlongNormal(M24, k24, {SmallerX, SmallerX, LargerX}), 0);
    Views.RightAngleSign(SignCornersAlongNormal(M23, k23, {SmallerX, SmallerX, SmallerX}), 0);
    newPlan.Labels(18, Times, Italic, {{O, -3, 3, "O'"}});
    newPlan.Labels(14, Times, Regular, {{O, 9, 11, "2"}});
}

void ParallelOfPoint1() {
    RadiusOfParallel1 = Distance(newPlan.Stored(O), newPlan.Stored(Point1));
    const Pt w1 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel1, X2Start, SlopeEdgeNewFront, false);
    const Pt w2 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel1, X2Start, SlopeEdgeNewFront, true);
    Select(ThickPen(Teal));
    Views.CircleArc(newPlan.Stored(O), RadiusOfParallel1, Slope(newPlan.Stored(O), w1), Slope(newPlan.Stored(O), w2),
                    SecondToFirst);
    newPlan.Dots(ThinPen(DarkBlue), NoBrush, {Point1}, 3);
}

void ChordsOfTheParallels() {
    C1 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel234, newPlan.Stored(O), SlopeEdgeNewFront, false);
    C2 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel234, newPlan.Stored(O), SlopeEdgeNewFront, true);
    D1 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel1, newPlan.Stored(O), SlopeEdgeNewFront, false);
    D2 = LineCircleCrossing(newPlan.Stored(O), RadiusOfParallel1, newPlan.Stored(O), SlopeEdgeNewFront, true);
    C1NewFront = Meet(C1, -1 / SlopeEdgeNewFront, newFront.Stored(Point2), SlopeEdgeNewFront);
    C2NewFront = Meet(C2, -1 / SlopeEdgeNewFront, newFront.Stored(Point2), SlopeEdgeNewFront);
    D1NewFront = Meet(D1, -1 / SlopeEdgeNewFront, newFront.Stored(Point1), SlopeEdgeNewFront);
    D2NewFront = Meet(D2, -1 / SlopeEdgeNewFront, newFront.Stored(Point1), SlopeEdgeNewFront);
    Views.Line(ThinPen(DarkGreen), C1, C1NewFront);
    Views.Line(ThinPen(DarkGreen), C2, C2NewFront);
    Views.Line(ThinPen(DarkGreen), D1, D1NewFront);
    Views.Line(ThinPen(DarkGreen), D2, D2NewFront);
    Views.Line(ThickPen(Red), C1NewFront, C2NewFront);
    Views.Line(ThickPen(Teal), D1NewFront, D2NewFront);
    MarksOf(ThinPen(DarkBlue), newFront);
    newPlan.Dots({Point3}, 3);
    Views.Dots({D2NewFront, C1NewFront, D1NewFront}, 2);
}

void ChordsInNewFront() {
    Views.Line(ThickPen(Teal), C1NewFront, D1NewFront);
    Views.Line(ThickPen(Teal), C2NewFront, D2NewFront);
    newFront.Dots(ThinPen(DarkBlue), NoBrush, {Point3}, 3);
    newPlan.Dots({Point3}, 3);
    Views.Dots({D2NewFront, C1NewFront, D1NewFront}, 2);
}

void CentreInNewFront() {
    MidChordCD2 = PointAt(C2NewFront, D2NewFront, 0.5);
    MidChordCD1 = PointAt(C1NewFront, D1NewFront, 0.5);
    const double slopeChordCD2 = Slope(C2NewFront, D2NewFront);
    const double slopeChordCD1 = Slope(C1NewFront, D1NewFront);
    newFront.Set(O, Meet(MidChordCD2, -1 / slopeChordCD2, MidChordCD1, -1 / slopeChordCD1));
    Views.Line(ThickPen(Red), MidChordCD2, newFront.Stored(O));
    Views.Line(ThinPen(DarkGreen), newPlan.Stored(O), newFront.Stored(O));
    Views.Dots(ThinPen(Red), NoBrush, {newFront.Stored(O), newPlan.Stored(O)}, 3);
    Views.Dots(ThinPen(DarkBlue), NoBrush, {MidChordCD2 + Pt{1, 1}}, 2);
    Select(ThinPen(Black));
    for (double t : {0.13, 0.6}) {
        Views.CircleArc(PointAt(C2NewFront, D2NewFront, t) + Pt{0, 2}, 12, 1.0, -0.5, FirstToFirst);
    }
    Views.RightAngleSign(SignCornersAlongNormal(MidChordCD2, slopeChordCD2, {LargerX, LargerX, SmallerX}), 0);
    newFront.Labels(18, Times, Italic, {{O, 8, -10, "O''"}});
    newFront.Labels(14, Times, Regular, {{O, 21, -2, "1"}});
}

void SphereInNewFront() {
    RadiusOfSphere = Distance(newFront.Stored(O), D2NewFront);
    const Pt v1 = LineCircleCrossing(newFront.Stored(O), RadiusOfSphere, X2Start, SlopeEdgeNewFront, false);
    const Pt v2 = LineCircleCrossing(newFront.Stored(O), RadiusOfSphere, X2Start, SlopeEdgeNewFront, true);
    const Pt l = PolarPoint(newFront.Stored(O), RadiusOfSphere, RadiusOfSphere, 110);
    Select(ThickPen(DarkBlue));
    Views.CircleArc(newFront.Stored(O), RadiusOfSphere, Slope(newFront.Stored(O), v2), Slope(newFront.Stored(O), v1),
                    FirstToSecond);
    newFront.Dots(ThinPen(DarkBlue), NoBrush, {Point3}, 3);
    Views.Dots({D2NewFront, C1NewFront, D1NewFront}, 2);
    Views.Path(ThinPen(Black), {l, l + Pt{-30, -40}, l + Pt{-10, -40}});
    Views.Labels(18, Times, Italic, {{l, -25, -60, "R"}});
}

void SphereInNewPlan() {
    const Pt j1 = LineCircleCrossing(newPlan.Stored(O), RadiusOfSphere, X2Start, SlopeEdgeNewFront, false);
    const Pt j2 = LineCircleCrossing(newPlan.Stored(O), RadiusOfSphere, X2Start, SlopeEdgeNewFront, true);
    Select(ThickPen(DarkBlue));
    Views.CircleArc(newPlan.Stored(O), RadiusOfSphere, Slope(newPlan.Stored(O), j1), Slope(newPlan.Stored(O), j2),
                    SecondToFirst);
}

void CentreInPlan() {
    footOnX2.Set(O, Meet(newFront.Stored(O), -1 / SlopeEdgeNewFront, X2Start, SlopeEdgeNewFront));
    footOnX1.Set(O, Meet(newFront.Stored(O), SlopeHPlan, HPlanEnd, -1 / SlopeHPlan));
    plan.Set(O, LineCircleCrossing(footOnX1.Stored(O), Distance(footOnX2.Stored(O), newPlan.Stored(O)),
                                   footOnX1.Stored(O), SlopeHPlan, false));
    Views.Line(ThickPen(Magenta), footOnX2.Stored(O), newPlan.Stored(O));
    Views.Line(ThickPen(Magenta), footOnX1.Stored(O), plan.Stored(O));
    Views.Path(ThinPen(DarkGreen), {footOnX2.Stored(O), newFront.Stored(O), footOnX1.Stored(O)});
    Views.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), newPlan.Stored(O), newFront.Stored(O)}, 3);
    plan.Labels(18, Times, Italic, {{O, -10, 3, "O'"}});
}

void LinksOfOWiped() {
    Views.Line(ThickPen(White), footOnX2.Stored(O), newPlan.Stored(O));
    Views.Line(ThickPen(White), footOnX1.Stored(O), plan.Stored(O));
    Views.Path(ThickPen(White), {footOnX2.Stored(O), newFront.Stored(O), footOnX1.Stored(O)});
    Views.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), newPlan.Stored(O), newFront.Stored(O)}, 3);
}

void CentreInFront() {
    front.Set(O, {P[O].x, Axis - Distance(newFront.Stored(O), footOnX1.Stored(O))});
    Views.Line(ThinPen(Green), plan.Stored(O), OnLevel(plan.Stored(O), Axis));
    Views.Line(ThinPen(Green), plan.Stored(O), footOnX1.Stored(O));
    Views.Line(ThickPen(Magenta), front.Stored(O), OnLevel(plan.Stored(O), Axis));
    Views.Line(ThickPen(Magenta), newFront.Stored(O), footOnX1.Stored(O));
    Views.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O), newFront.Stored(O)}, 3);
    front.Labels(18, Times, Italic, {{O, -10, -20, "O''"}});
}

void LinksToFrontWiped() {
    Views.Line(ThickPen(White), front.Stored(O), OnLevel(plan.Stored(O), Axis));
    Views.Line(ThickPen(White), newFront.Stored(O), footOnX1.Stored(O));
    Views.Line(ThickPen(White), plan.Stored(O), OnLevel(plan.Stored(O), Axis));
    Views.Line(ThickPen(White), plan.Stored(O), footOnX1.Stored(O));
    Views.Line(ThinPen(White), C1, C1NewFront);
    Views.Line(ThinPen(White), C2, C2NewFront);
    Views.Line(ThinPen(White), D1, D1NewFront);
    Views.Line(ThinPen(White), D2, D2NewFront);
    Views.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O), newFront.Stored(O)}, 3);
}

void SphereInPlan() {
    const Pt u1 = LineCircleCrossing(plan.Stored(O), RadiusOfSphere + 1, X1Start, -1 / SlopeHPlan, false);
    const Pt u2 = LineCircleCrossing(plan.Stored(O), RadiusOfSphere + 1, X1Start, -1 / SlopeHPlan, true);
    Select(ThickPen(DarkBlue));
    Views.CircleArc(plan.Stored(O), RadiusOfSphere + 2, Slope(plan.Stored(O), u2), Slope(plan.Stored(O), u1),
                    FirstToFirst);
    Views.EllipseOutline(front.Stored(O), RadiusOfSphere + 2);
}

void RadiiToThePoints() {
    Select(ThinPen(Red));
    for (int i = Point1; i <= Point4; ++i) {
        plan.Line(O, i);
        front.Line(O, i);
    }
    Views.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O)}, 3);
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    Text6_3Page3();
}

void Answer() {
    ClearScreen();
    Select(ColorBrush(DarkBlue));
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    Select(ColorBrush(Red));
    Views.ProjectionAxis(Axis, 250);
    Views.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), front.Stored(O)}, 3);
    LabelsOfPoints1To4();
    FinalLabels();
    Text6_3Page1();
    Text6_3Page2();
    Text6_3Page3();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPoints, TriangleOfPoints234, HorizontalOfThePlane, FirstNewAxis, NewFrontalViews, SecondNewAxis, NewPlanViews, ViewsOnNewPlanes, CentreOfTheCircle, ParallelOfPoint1, ChordsOfTheParallels, ChordsInNewFront, CentreInNewFront, SphereInNewFront, SphereInNewPlan,
    CentreInPlan, LinksOfOWiped, CentreInFront, LinksToFrontWiped, SphereInPlan, RadiiToThePoints, Answer,
};
// clang-format on
static_assert(StepCount == std::size(Steps));

}  // namespace

void Illustration6_3() {
    // Every step starts on the white brush.
    if (StepDue(Steps)) Select(ColorBrush(White));
    RunStep(Steps);
}
