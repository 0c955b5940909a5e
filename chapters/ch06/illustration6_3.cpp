// Illustration 6.3: the point equidistant from four given points, the centre
// of the sphere through them.  Points 2, 3, 4 are taken on a parallel of the
// sphere: two changes of the projection planes show its plane as an edge
// (view 1) and in true shape (view 2), where the circle's centre is found;
// the parallel through point 1 about the same axis gives with it the
// sphere's outline in view 1, so its centre and radius, and the centre is
// carried back to the plan and the elevation.
#include "chapters/ch06/ch06.h"

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-2, 3, 20, 11, 13};

// ---------------------------------------------------------------- givens
// The four given points (x, plan y, front z, in design units); the axis X
// at AxisY, drawn to AxisRight.
constexpr Pt3 GivenPoint1 = {30, 275, 75};
constexpr Pt3 GivenPoint2 = {70, 230, 90};
constexpr Pt3 GivenPoint3 = {150, 190, 40};
constexpr Pt3 GivenPoint4 = {190, 280, 120};
constexpr double AxisY = 160;
constexpr double AxisRight = 250;
// The horizontal h of the plane 2-3-4 is drawn to HBeyondK beyond K in x;
// the new axis X1, square to h', runs through its end, X1Before back and
// X1After on from it.
constexpr double HBeyondK = 40;
constexpr double X1Before = 180;
constexpr double X1After = 70;
// The new axis X2, parallel to the edge 3''1-4''1, through the point
// X2FromPoint4 from 4''1 across the edge, X2HalfLength to either side.
constexpr double X2FromPoint4 = 130;
constexpr double X2HalfLength = 180;
// The middle of the chord C''2D''2 is marked a unit down and right of it,
// clear of its right-angle sign; the compass arcs that find it stand at
// these shares of the chord, ArcMarkDrop below it, ArcMarkRadius wide,
// between the slopes ArcMarkFrom and ArcMarkTo.
constexpr Pt MidCD2DotOffset = {1, 1};
constexpr double ArcMarkNearC = 0.13;
constexpr double ArcMarkNearD = 0.6;
constexpr Pt ArcMarkDrop = {0, 2};
constexpr double ArcMarkRadius = 12;
constexpr double ArcMarkFrom = 1.0;
constexpr double ArcMarkTo = -0.5;
// The leader of the radius R leaves the sphere's outline at this angle,
// bends at RadiusLeaderBend from there and ends at RadiusLeaderEnd, with R
// named at RadiusNamePlace (all from where it leaves the outline).
constexpr double RadiusLeaderDegrees = 110;
constexpr Pt RadiusLeaderBend = {-30, -40};
constexpr Pt RadiusLeaderEnd = {-10, -40};
constexpr Pt RadiusNamePlace = {-25, -60};
// The sphere's outlines in the answer's plan and front are drawn this far
// outside its radius; the plan's arc ends where a circle this far outside
// meets X1.
constexpr double AnswerOutlineOutside = 2;
constexpr double AnswerArcCutOutside = 1;

// ---------------------------------------------------------- the points
// The given points 1-4, the point K where the horizontal h of the plane
// 2-3-4 meets the line 3-4, the end of h and the sought centre O; in the
// new systems, the middles of the chords 2-3 and 2-4 (view 2), the ends C1,
// C2 and D1, D2 of the diameters, parallel to X2, of the parallels through
// 2-3-4 and through 1, the middles of the chords C1D1 and C2D2 (view 1),
// and the new axes' ends and middle, kept with the feet on them.
enum : int {
    Point1,
    Point2,
    Point3,
    Point4,
    K,
    O,
    HEnd,
    Mid23,
    Mid24,
    ChordC1,
    ChordC2,
    ChordD1,
    ChordD2,
    MidCD1,
    MidCD2,
    X1From,
    X1To,
    X2Mid,
    X2From,
    X2To,
    Count
};
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane (i''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (i'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: links, arcs and labels between stored points.
const View sheet(DesignUnits);

// The slopes of h' (the links into view 1) and of the plane's edge in view
// 1 (into view 2); the radii of the parallels through 2-3-4 and through 1
// about the axis through O, and of the sphere.
double HPlanSlope() { return plan.Slope(K, Point2); }
double EdgeSlope() { return newFront.Slope(Point3, Point4); }
double Parallel234Radius() { return Distance(newPlan.Stored(O), newPlan.Stored(Point2)); }
double Parallel1Radius() { return Distance(newPlan.Stored(O), newPlan.Stored(Point1)); }
double SphereRadius() { return Distance(newFront.Stored(O), newFront.Stored(ChordD2)); }

// Every further point from the givens: K and h, X1 and view 1 (the plane
// 2-3-4 as an edge), X2 and view 2 (in true shape), the centre of the
// circle 2-3-4 there, the diameters of both parallels carried to view 1,
// the centre O where the perpendicular bisectors of their chords meet, and
// O carried back to the plan and the front.
void Construct() {
    P[Point1] = GivenPoint1;
    P[Point2] = GivenPoint2;
    P[Point3] = GivenPoint3;
    P[Point4] = GivenPoint4;
    front.Set(K, PointAtY(front.Stored(Point3), front.Slope(Point3, Point4), P[Point2].z));
    plan.Set(K, PointAtX(plan.Stored(Point3), plan.Slope(Point3, Point4), P[K].x));
    const double h = HPlanSlope();
    const Pt hEndPlan = PointAtX(plan.Stored(Point2), h, P[K].x + HBeyondK);
    P[HEnd] = Pt3{hEndPlan.x, hEndPlan.y, P[Point2].z};
    const Pt hEnd = plan.Stored(HEnd);
    footOnX1.Set(X1From, PointAlong(hEnd, -1 / h, X1Before, SmallerX));
    footOnX1.Set(X1To, PointAlong(hEnd, -1 / h, X1After, LargerX));
    for (int i : {Point1, Point2, Point3, Point4}) {
        footOnX1.Set(i, Meet(plan.Stored(i), h, hEnd, -1 / h));
        newFront.Set(i, LineCircleCrossing(footOnX1.Stored(i), AxisY - P[i].z, plan.Stored(i), h, true));
    }
    const double edge = EdgeSlope();
    footOnX2.Set(X2Mid, PointAlong(newFront.Stored(Point4), -1 / edge, X2FromPoint4, LargerX));
    const Pt x2Mid = footOnX2.Stored(X2Mid);
    footOnX2.Set(X2From, PointAlong(x2Mid, edge, X2HalfLength, SmallerX));
    footOnX2.Set(X2To, PointAlong(x2Mid, edge, X2HalfLength, LargerX));
    for (int i : {Point1, Point2, Point3, Point4}) {
        footOnX2.Set(i, Meet(newFront.Stored(i), -1 / edge, footOnX2.Stored(X2From), edge));
        newPlan.Set(i,
                    PointAlong(footOnX2.Stored(i), -1 / edge, Distance(plan.Stored(i), footOnX1.Stored(i)), LargerX));
    }
    newPlan.Set(Mid23, PointAt(newPlan.Stored(Point2), newPlan.Stored(Point3), 0.5));
    newPlan.Set(Mid24, PointAt(newPlan.Stored(Point2), newPlan.Stored(Point4), 0.5));
    newPlan.Set(O, Meet(newPlan.Stored(Mid23), -1 / newPlan.Slope(Point2, Point3), newPlan.Stored(Mid24),
                        -1 / newPlan.Slope(Point2, Point4)));
    const Pt o2 = newPlan.Stored(O);
    newPlan.Set(ChordC1, PointAlong(o2, edge, Parallel234Radius(), SmallerX));
    newPlan.Set(ChordC2, PointAlong(o2, edge, Parallel234Radius(), LargerX));
    newPlan.Set(ChordD1, PointAlong(o2, edge, Parallel1Radius(), SmallerX));
    newPlan.Set(ChordD2, PointAlong(o2, edge, Parallel1Radius(), LargerX));
    for (int i : {ChordC1, ChordC2}) newFront.Set(i, Meet(newPlan.Stored(i), -1 / edge, newFront.Stored(Point2), edge));
    for (int i : {ChordD1, ChordD2}) newFront.Set(i, Meet(newPlan.Stored(i), -1 / edge, newFront.Stored(Point1), edge));
    newFront.Set(MidCD2, PointAt(newFront.Stored(ChordC2), newFront.Stored(ChordD2), 0.5));
    newFront.Set(MidCD1, PointAt(newFront.Stored(ChordC1), newFront.Stored(ChordD1), 0.5));
    newFront.Set(O, Meet(newFront.Stored(MidCD2), -1 / newFront.Slope(ChordC2, ChordD2), newFront.Stored(MidCD1),
                         -1 / newFront.Slope(ChordC1, ChordD1)));
    footOnX2.Set(O, Meet(newFront.Stored(O), -1 / edge, footOnX2.Stored(X2From), edge));
    footOnX1.Set(O, Meet(newFront.Stored(O), h, hEnd, -1 / h));
    plan.Set(O, PointAlong(footOnX1.Stored(O), h, Distance(footOnX2.Stored(O), newPlan.Stored(O)), SmallerX));
    front.Set(O, {P[O].x, AxisY - Distance(newFront.Stored(O), footOnX1.Stored(O))});
}

// ------------------------------------------------------------ the pages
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

// ----------------------------------------------------- drawn by the steps
// The names of the given points: in the front, the plan and the two new
// views, each at its offset from its point (the new views' digit 8 units
// on and down, 1''1's 7 on); 3'2's name stands a unit further on where the
// views are drawn again.
struct GivenPointNames {
    int point;
    const char* frontal;
    const char* planName;
    Pt frontAt, planAt, view1At, view2At;
    double view1DigitDx;
    double view2RedrawnDx;
};
// clang-format off
const GivenPointNames Names[] = {
    {Point1, "1''", "1'", {-1, -20}, {-2, 3}, {-8, -25}, {-7, -24}, 7, 0},
    {Point2, "2''", "2'", {-5, -20}, {-15, -12}, {8, -6}, {5, -3}, 8, 0},
    {Point3, "3''", "3'", {7, -12}, {2, -18}, {-3, -21}, {5, -12}, 8, 1},
    {Point4, "4''", "4'", {4, 2}, {-2, 2}, {6, -6}, {-18, -2}, 8, 0},
};
// clang-format on
constexpr double ViewDigitDy = 8;
constexpr double View2DigitDx = 8;

void MarksOf(Pen pen, const View& view) {
    Select(pen);
    for (const GivenPointNames& n : Names) view.Dots({n.point}, 3);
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
    for (const GivenPointNames& n : Names) {
        sheet.Label(front.Stored(n.point), n.frontAt.x, n.frontAt.y, n.frontal);
        sheet.Label(plan.Stored(n.point), n.planAt.x, n.planAt.y, n.planName);
    }
    ReleaseFont();
}
// The names of view 1 with their digit.
void NewViewLabels1() {
    LabelFont(16, Times, Regular);
    for (const GivenPointNames& n : Names) sheet.Label(newFront.Stored(n.point), n.view1At.x, n.view1At.y, n.frontal);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const GivenPointNames& n : Names)
        sheet.Label(newFront.Stored(n.point), n.view1At.x + n.view1DigitDx, n.view1At.y + ViewDigitDy, "1");
    ReleaseFont();
}
// The names of view 2 with their digit, as first drawn or drawn again.
void NewViewLabels2(bool redrawn) {
    LabelFont(16, Times, Regular);
    for (const GivenPointNames& n : Names) {
        const double dx = n.view2At.x + (redrawn ? n.view2RedrawnDx : 0);
        sheet.Label(newPlan.Stored(n.point), dx, n.view2At.y, n.planName);
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const GivenPointNames& n : Names) {
        const double dx = n.view2At.x + (redrawn ? n.view2RedrawnDx : 0);
        sheet.Label(newPlan.Stored(n.point), dx + View2DigitDx, n.view2At.y + ViewDigitDy, "2");
    }
    ReleaseFont();
}

// Which new axis cuts an arc.
enum class CutBy { X1, X2 };
constexpr CutBy AlongX1 = CutBy::X1;
constexpr CutBy AlongX2 = CutBy::X2;
// The arc about `centre` of radius r (in the pen in force) between the
// points where the circle about it of radius `cut` meets the new axis, from
// the crossing of larger x to the smaller when fromLarger, as `which` takes
// it: the part of a circle on one side of the axis.
void ArcCutByAxis(Pt centre, double r, double cut, CutBy axis, bool fromLarger, ArcEnds which) {
    const Pt p = axis == AlongX1 ? footOnX1.Stored(X1From) : footOnX2.Stored(X2From);
    const double k = axis == AlongX1 ? -1 / HPlanSlope() : EdgeSlope();
    const Pt a = LineCircleCrossing(centre, cut, p, k, false);
    const Pt b = LineCircleCrossing(centre, cut, p, k, true);
    sheet.Arc(centre, r, Slope(centre, fromLarger ? b : a), Slope(centre, fromLarger ? a : b), which);
}

const LabelInView FinalLabelsNames[] = {{&plan, {O, -10, 3, "O'"}}, {&front, {O, -10, -20, "O''"}}};
void FinalLabels() { LabelsInViews(18, Times, Italic, FinalLabelsNames); }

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
                               .shift = Shift15(-20, -20, -10, -12, -15).Truncated()};
const PageDescription Page3 = {.height = HeightAbove165(21, 20), .colour = BlackText, .lines = Page3Lines};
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
    Construct();
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    sheet.ProjectionAxis(AxisY, AxisRight);
    LabelsOfPoints1To4();
    Text6_3Page1();
}

void TriangleOfPoints234() {
    OutlineOfTriangle234(ThickPen(DarkBlue), front);
    OutlineOfTriangle234(ThickPen(DarkBlue), plan);
    sheet.Dots(ThinPen(DarkBlue), NoBrush,
               {front.Stored(Point2), front.Stored(Point3), front.Stored(Point4), plan.Stored(Point2),
                plan.Stored(Point3), plan.Stored(Point4)},
               3);
    Text6_3Page2();
}

const LabelInView HorizontalOfThePlaneNames[] = {{&front, {Point2, 50, -20, "h''"}}, {&plan, {Point2, 50, -12, "h'"}}};
void HorizontalOfThePlane() {
    sheet.Line(LinkPen, front.Stored(K), plan.Stored(K));
    front.Line(ThickPen(Olive), Point2, HEnd);
    plan.Line(ThickPen(Olive), Point2, HEnd);
    sheet.Dots(ThinPen(DarkGreen), NoBrush, {plan.Stored(K), front.Stored(K)}, 2);
    sheet.Dots(ThinPen(DarkBlue), NoBrush, {front.Stored(Point2), plan.Stored(Point2)}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, HorizontalOfThePlaneNames);
    sheet.Labels(18, Times, Italic, {{front.Stored(K), 2, -18, "K''"}, {plan.Stored(K), 4, -17, "K'"}});
}

void FirstNewAxis() {
    footOnX1.Line(ThinPen(Black), X1From, X1To);
    AxisName(sheet, footOnX1.Stored(X1From), "1", AxisNames);
}

void NewFrontalViews() {
    sheet.Line(ErasingPen, front.Stored(K), plan.Stored(K));
    for (int i : {Point1, Point3, Point4}) sheet.Line(ThinPen(Green), plan.Stored(i), footOnX1.Stored(i));
    Select(ThickPen(Magenta));
    for (int i : {Point1, Point2, Point3, Point4}) {
        sheet.Line(front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(newFront.Stored(i), footOnX1.Stored(i));
    }
    newFront.Line(ThickPen(DarkBlue), Point4, Point3);
    MarksOf(ThinPen(DarkBlue), newFront);
    MarksOf(ThinPen(DarkBlue), front);
    MarksOf(ThinPen(DarkBlue), plan);
    NewViewLabels1();
}

void SecondNewAxis() {
    footOnX2.Line(ThinPen(Black), X2From, X2To);
    AxisName(sheet, footOnX2.Stored(X2From), "2", AxisNames);
}

void NewPlanViews() {
    for (int i : {Point1, Point2, Point3, Point4}) {
        sheet.Line(ThinPen(Green), footOnX2.Stored(i), newFront.Stored(i));
        sheet.Line(ThickPen(DarkGreen), plan.Stored(i), footOnX1.Stored(i));
        sheet.Line(ThickPen(DarkGreen), footOnX2.Stored(i), newPlan.Stored(i));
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
    sheet.ProjectionAxis(AxisY, AxisRight);
    sheet.Line(ThinPen(Black), footOnX2.Stored(X2From), footOnX2.Stored(X2To));
    sheet.Line(ThinPen(Black), footOnX1.Stored(X1From), footOnX1.Stored(X1To));
    SelectTextColour(BlackText);
    AxisName(sheet, footOnX1.Stored(X1From), "1", AxisNames);
    AxisName(sheet, footOnX2.Stored(X2From), "2", AxisNames);
    LabelsOfPoints1To4();
    NewViewLabels1();
    NewViewLabels2(true);
    Text6_3Page1();
    Text6_3Page2();
}

const TableLabel CentreOfTheCircleNames[] = {{O, -3, 3, "O'"}};
const TableLabel CentreOfTheCircleIndices[] = {{O, 9, 11, "2"}};
void CentreOfTheCircle() {
    const double k23 = newPlan.Slope(Point2, Point3);
    const double k24 = newPlan.Slope(Point2, Point4);
    sheet.Path(ThickPen(Red), {newPlan.Stored(Mid23), newPlan.Stored(O), newPlan.Stored(Mid24)});
    Select(ThickPen(Red));
    sheet.Circle(newPlan.Stored(O), Parallel234Radius());
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {O}, 3);
    sheet.Dots(ThinPen(DarkBlue), NoBrush, {newPlan.Stored(Mid23), newPlan.Stored(Mid24)}, 2);
    newPlan.Dots(ThinPen(DarkBlue), NoBrush, {Point2, Point3, Point4}, 3);
    Select(ThinPen(Black));
    for (double t : {0.75, 0.25}) sheet.Tick(PointAt(newPlan.Stored(Point2), newPlan.Stored(Point4), t), -7, 3, 7, -3);
    for (double t : {0.75, 0.25}) {
        const Pt s = PointAt(newPlan.Stored(Point2), newPlan.Stored(Point3), t);
        sheet.Tick(s, -7, 0, 7, -6);
        sheet.Tick(s, -7, 6, 7, 0);
    }
    sheet.RightAngleSign(SignCornersAlongNormal(newPlan.Stored(Mid24), k24, {SmallerX, SmallerX, LargerX}), 0);
    sheet.RightAngleSign(SignCornersAlongNormal(newPlan.Stored(Mid23), k23, {SmallerX, SmallerX, SmallerX}), 0);
    newPlan.Labels(18, Times, Italic, CentreOfTheCircleNames);
    newPlan.Labels(14, Times, Regular, CentreOfTheCircleIndices);
}

void ParallelOfPoint1() {
    Select(ThickPen(Teal));
    ArcCutByAxis(newPlan.Stored(O), Parallel1Radius(), Parallel1Radius(), AlongX2, false, SecondToFirst);
    newPlan.Dots(ThinPen(DarkBlue), NoBrush, {Point1}, 3);
}

void ChordsOfTheParallels() {
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(ChordC1), newFront.Stored(ChordC1));
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(ChordC2), newFront.Stored(ChordC2));
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(ChordD1), newFront.Stored(ChordD1));
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(ChordD2), newFront.Stored(ChordD2));
    sheet.Line(ThickPen(Red), newFront.Stored(ChordC1), newFront.Stored(ChordC2));
    sheet.Line(ThickPen(Teal), newFront.Stored(ChordD1), newFront.Stored(ChordD2));
    MarksOf(ThinPen(DarkBlue), newFront);
    newPlan.Dots({Point3}, 3);
    sheet.Dots({newFront.Stored(ChordD2), newFront.Stored(ChordC1), newFront.Stored(ChordD1)}, 2);
}

void ChordsInNewFront() {
    sheet.Line(ThickPen(Teal), newFront.Stored(ChordC1), newFront.Stored(ChordD1));
    sheet.Line(ThickPen(Teal), newFront.Stored(ChordC2), newFront.Stored(ChordD2));
    newFront.Dots(ThinPen(DarkBlue), NoBrush, {Point3}, 3);
    newPlan.Dots({Point3}, 3);
    sheet.Dots({newFront.Stored(ChordD2), newFront.Stored(ChordC1), newFront.Stored(ChordD1)}, 2);
}

const TableLabel CentreInNewFrontNames[] = {{O, 8, -10, "O''"}};
const TableLabel CentreInNewFrontIndices[] = {{O, 21, -2, "1"}};
void CentreInNewFront() {
    const double slopeChordCD2 = newFront.Slope(ChordC2, ChordD2);
    sheet.Line(ThickPen(Red), newFront.Stored(MidCD2), newFront.Stored(O));
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(O), newFront.Stored(O));
    sheet.Dots(ThinPen(Red), NoBrush, {newFront.Stored(O), newPlan.Stored(O)}, 3);
    sheet.Dots(ThinPen(DarkBlue), NoBrush, {newFront.Stored(MidCD2) + MidCD2DotOffset}, 2);
    Select(ThinPen(Black));
    for (double t : {ArcMarkNearC, ArcMarkNearD}) {
        sheet.Arc(PointAt(newFront.Stored(ChordC2), newFront.Stored(ChordD2), t) + ArcMarkDrop, ArcMarkRadius,
                  ArcMarkFrom, ArcMarkTo, FirstToFirst);
    }
    sheet.RightAngleSign(SignCornersAlongNormal(newFront.Stored(MidCD2), slopeChordCD2, {LargerX, LargerX, SmallerX}),
                         0);
    newFront.Labels(18, Times, Italic, CentreInNewFrontNames);
    newFront.Labels(14, Times, Regular, CentreInNewFrontIndices);
}

void SphereInNewFront() {
    const double r = SphereRadius();
    const Pt l = PolarPoint(newFront.Stored(O), r, r, RadiusLeaderDegrees);
    Select(ThickPen(DarkBlue));
    ArcCutByAxis(newFront.Stored(O), r, r, AlongX2, true, FirstToSecond);
    newFront.Dots(ThinPen(DarkBlue), NoBrush, {Point3}, 3);
    sheet.Dots({newFront.Stored(ChordD2), newFront.Stored(ChordC1), newFront.Stored(ChordD1)}, 2);
    sheet.Path(ThinPen(Black), {l, l + RadiusLeaderBend, l + RadiusLeaderEnd});
    sheet.Labels(18, Times, Italic, {{l, RadiusNamePlace.x, RadiusNamePlace.y, "R"}});
}

void SphereInNewPlan() {
    Select(ThickPen(DarkBlue));
    ArcCutByAxis(newPlan.Stored(O), SphereRadius(), SphereRadius(), AlongX2, false, SecondToFirst);
}

const TableLabel CentreInPlanNames[] = {{O, -10, 3, "O'"}};
void CentreInPlan() {
    sheet.Line(ThickPen(Magenta), footOnX2.Stored(O), newPlan.Stored(O));
    sheet.Line(ThickPen(Magenta), footOnX1.Stored(O), plan.Stored(O));
    sheet.Path(ThinPen(DarkGreen), {footOnX2.Stored(O), newFront.Stored(O), footOnX1.Stored(O)});
    sheet.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), newPlan.Stored(O), newFront.Stored(O)}, 3);
    plan.Labels(18, Times, Italic, CentreInPlanNames);
}

void LinksOfOWiped() {
    sheet.Line(ThickPen(White), footOnX2.Stored(O), newPlan.Stored(O));
    sheet.Line(ThickPen(White), footOnX1.Stored(O), plan.Stored(O));
    sheet.Path(ThickPen(White), {footOnX2.Stored(O), newFront.Stored(O), footOnX1.Stored(O)});
    sheet.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), newPlan.Stored(O), newFront.Stored(O)}, 3);
}

const TableLabel CentreInFrontNames[] = {{O, -10, -20, "O''"}};
void CentreInFront() {
    sheet.Line(ThinPen(Green), plan.Stored(O), OnLevel(plan.Stored(O), AxisY));
    sheet.Line(ThinPen(Green), plan.Stored(O), footOnX1.Stored(O));
    sheet.Line(ThickPen(Magenta), front.Stored(O), OnLevel(plan.Stored(O), AxisY));
    sheet.Line(ThickPen(Magenta), newFront.Stored(O), footOnX1.Stored(O));
    sheet.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O), newFront.Stored(O)}, 3);
    front.Labels(18, Times, Italic, CentreInFrontNames);
}

void LinksToFrontWiped() {
    sheet.Line(ThickPen(White), front.Stored(O), OnLevel(plan.Stored(O), AxisY));
    sheet.Line(ThickPen(White), newFront.Stored(O), footOnX1.Stored(O));
    sheet.Line(ThickPen(White), plan.Stored(O), OnLevel(plan.Stored(O), AxisY));
    sheet.Line(ThickPen(White), plan.Stored(O), footOnX1.Stored(O));
    sheet.Line(ErasingPen, newPlan.Stored(ChordC1), newFront.Stored(ChordC1));
    sheet.Line(ErasingPen, newPlan.Stored(ChordC2), newFront.Stored(ChordC2));
    sheet.Line(ErasingPen, newPlan.Stored(ChordD1), newFront.Stored(ChordD1));
    sheet.Line(ErasingPen, newPlan.Stored(ChordD2), newFront.Stored(ChordD2));
    sheet.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O), newFront.Stored(O)}, 3);
}

void SphereInPlan() {
    const double r = SphereRadius();
    Select(ThickPen(DarkBlue));
    ArcCutByAxis(plan.Stored(O), r + AnswerOutlineOutside, r + AnswerArcCutOutside, AlongX1, true, FirstToFirst);
    sheet.Circle(front.Stored(O), r + AnswerOutlineOutside);
}

void RadiiToThePoints() {
    Select(ThinPen(Red));
    for (int i : {Point1, Point2, Point3, Point4}) {
        plan.Line(O, i);
        front.Line(O, i);
    }
    sheet.Dots(ThinPen(Red), NoBrush, {front.Stored(O), plan.Stored(O)}, 3);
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
    sheet.ProjectionAxis(AxisY, AxisRight);
    sheet.Dots(ThinPen(Red), NoBrush, {plan.Stored(O), front.Stored(O)}, 3);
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

}  // namespace

void Illustration6_3() {
    // Every step starts on the white brush.
    if (StepDue(Steps)) Select(ColorBrush(White));
    RunStep(Steps);
}
