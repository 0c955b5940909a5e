// Illustration 6.4: a line equidistant from four given points A, B, C, D:
// the axis m of a cylinder of revolution through them, parallel to AB.  Two
// changes of the projection planes make AB a projecting line; in the second
// new view A and B coincide, the centre of the circle through B'2, C'2, D'2
// is the point view of m, and m is carried back into view 1, the plan and
// the elevation.  A spatial sketch of the cylinder stands at the upper right.
#include <vector>

#include "chapters/ch06/ch06.h"

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-10, 3, 21, 5, 11};

// The given points A-D; then the ends of the sought axis m as it is drawn
// (in the second new system m projects to a point, kept at MEnd1 with its
// foot on X2).
enum { A, B, C, D, Given, MEnd1 = Given, MEnd2, Count };

// The given points in space, seen through the plan and the front; the
// free points of the new views and axes through Views.
PointTable<Count> P{{130, 407, 108}, {180, 318, 165}, {50, 282, 74}, {100, 438, 191}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View Views(DesignUnits);

double Axis, SlopeABPlan, SlopeABNewFront, RadiusOfCylinder;
// The two new systems: the points on the first new frontal plane (P''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (P'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt ABPlanBeyondA, X1Start, X1End, ABNewFrontBeyondB, X2Start, X2End, MidBCNewPlan, MidBDNewPlan;


const TextLine Page1Lines[] = {
    {551, 237, "Построить прямую, равноуда-"},
    {492, 259, "лённую от четырёх данных точек."},
};
const TextLine Page2Lines[] = {
    {515, 294, "Решением  является  ось  цилиндра"},
    {490, 316, "вращения,  на  поверхности  которого"},
    {490, 338, "лежат  заданные  точки."},
};
const TextLine Page3Heading[] = {{490, 360, "1)"}};
const TextLine Page3Lines[] = {
    {515, 360, "Соединяем  две  любые  точки  от-"},
    {490, 382, "резком  и  заменой  плоскостей  про-"},
    {490, 404, "екций  делаем  его  проецирующим."},
};
const TextLine Page4Heading[] = {{490, 426, "2)"}};
// clang-format off
const TextLine Page4Lines[] = {
    {515, 426, "Ось  искомого  цилиндра  проеци-"},
    {490, 448, "руется  в  центр  окружности  около"},
    {490, 492, "R  —  расстояние  от  прямой  до"},
    {490, 514, "точек  A,  B,  C,  D.  Всего  задача"},
    {490, 534, "имеет  4!/2!/2!  =  6  решений."},
};
// clang-format on
// The third line: the points A'2, C'2 and D'2 and the words after them, each
// a word space of the line's two blanks after the subscript before it, a
// subscript touching its point.
constexpr SetFont Page4Sub = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page4SetLines[] = {
    {490, 490, 470, BlackText, {{RunFont::Body, 0, "A'"}, {Page4Sub, 1, "2", 9},
                                {RunFont::Body, 10, "C'"}, {Page4Sub, 1, "2", 9},
                                {RunFont::Body, 10, "D'"}, {Page4Sub, 1, "2", 9},
                                {RunFont::Body, 10, "и  параллельна  AB."}}},
};
// clang-format on

void GivenPoints() {
    for (int i = 0; i < Given; ++i) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        plan.Dots({i}, 3);
    }
}

void LabelsOfABCD() {
    front.Labels(19, Times, Italic, {{A, 0, -22, "A''"}, {B, 0, -22, "B''"}, {C, 0, -22, "C''"}, {D, 4, -22, "D''"}});
    plan.Labels(19, Times, Italic, {{A, 10, -14, "A'"}, {B, -2, 9, "B'"}, {C, -17, 4, "C'"}, {D, -8, 7, "D'"}});
}
void Edges() {
    newFront.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
}
void AxisX1() { Views.Line(ThinPen(Black), X1Start, X1End); }
void AxisX2() { Views.Line(ThinPen(Black), X2Start, X2End); }
void TrueTriangle() { newPlan.Path(ThickPen(Magenta), {B, C, D, B}); }
void MLabels() {
    Views.Labels(20, Times, Italic, {{plan.Stored(MEnd2), 36, -55, "m'"}, {front.Stored(MEnd2), 25, 0, "m''"}});
}
// One of the sketch's ellipses about the design point (x, y), drawn: its
// 301 corners in whole device pixels, which the sketch's lines start from.
std::vector<SampledPoint> SketchEllipse(double x, double y) {
    Views.TiltedEllipse(Pt{x, y}, 45, 25, -1, 150);
    return Views.TiltedEllipseCorners(Pt{x, y}, 45, 25, -1, 150);
}

// The spatial sketch of the cylinder through the four points: the points
// taken from the ellipses' outlines are their corners, moved by design
// offsets.
void Sketch() {
    Select(ThinPen(DarkBlue));
    const SampledPoint saved = SketchEllipse(630, 110)[60];
    SketchEllipse(570, 50);
    const std::vector<SampledPoint> last = SketchEllipse(685, 165);
    const SampledPoint q30 = last[30], q108 = last[108], q240 = last[240];
    Select(ThinPen(DarkBlue));
    const double lines[4][4] = {{662, 78, 602, 18}, {598, 142, 538, 82}, {740, 50, 580, 210}, {580, 210, 608, 238}};
    for (const auto& l : lines) Views.Line(Pt{l[0], l[1]}, Pt{l[2], l[3]});
    Views.Path(ThickPen(Magenta), {q30, q108, q240, q30});
    Views.Line(DottedPen(Red), {q240, {-90, -90}}, saved);
    Views.Line(ThinPen(DarkGreen), q240, saved);
    Views.Line(ThinPen(DarkGreen), q30, {q30, {-80, -80}});
    Views.Line(ThinPen(DarkGreen), q108, {q108, {-60, -60}});
    Views.Line(ThickPen(DarkBlue), {q108, {-100, -100}}, {q108, {-60, -60}});
    Select(ThinPen(DarkBlue));
    Views.Dots({q30, {q30, {-80, -80}}, q108, {q108, {-60, -60}}, {q108, {-100, -100}}, q240, {q240, {-90, -90}}}, 3);
    Views.Line(ThickPen(Red), Pt{685, 165}, Pt{570, 50});
    SelectTextColour(RedText);
    Views.Labels(21, Times, Italic, {{{612, 105}, 0, 0, "m"}});
}

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{490, 237, "Задача:"}};
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {500, 285, ThinPen(DarkBlue)}};
MORLIN_PAGE("6.4", Page1);
// In the red of the label m before it.
const PageDescription Page2 = {.height = Body6, .colour = RedText, .lines = Page2Lines};
MORLIN_PAGE("6.4", Page2);

const PageDescription Page3 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.4", Page3);

const PageDescription Page4 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .heading = Page4Heading,
                               .headingColour = BlueText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("6.4", Page4);

}  // namespace

void Text6_4Page1() { PrintPage(Page1); }
void Text6_4Page2() { PrintPage(Page2); }
void Text6_4Page3() { PrintPage(Page3); }
void Text6_4Page4() { PrintPage(Page4); }

namespace {

void GivenFourPoints() {
    SetCaption("    6.4   Прямая,  равноудалённая  от  четырёх  данных  точек");
    Axis = 230;
    Views.Line(ThinPen(Black), {0, Axis}, {210, Axis});
    GivenPoints();
    SelectTextColour(BlackText);
    LabelsOfABCD();
    Text6_4Page1();
}

void Method() {
    Select(ColorBrush(White));
    Sketch();
    Text6_4Page2();
}

void SegmentAB() {
    SlopeABPlan = plan.Slope(A, B);
    ABPlanBeyondA = {P[A].x - 30, P[A].y - 30 * SlopeABPlan};
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, 3);
    plan.Dots({A, B}, 3);
}

void FirstNewAxis() {
    X1Start = LineCircleCrossing(ABPlanBeyondA, 120, ABPlanBeyondA, -1 / SlopeABPlan, true);
    X1End = {X1Start.x + 95, X1Start.y + 95 * SlopeABPlan};
    AxisX1();
    SelectTextColour(BlackText);
    AxisName(Views, X1Start, "1", AxisNames);
    Text6_4Page3();
}

void NewFrontalViews() {
    for (int i = 0; i < Given; ++i) {
        footOnX1.Set(i, Meet(plan.Stored(i), -1 / SlopeABPlan, X1Start, SlopeABPlan));
        newFront.Set(i,
                     LineCircleCrossing(footOnX1.Stored(i), Axis - P[i].z, footOnX1.Stored(i), -1 / SlopeABPlan, true));
        Views.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(i), Axis), plan.Stored(i), footOnX1.Stored(i)});
        Views.Line(ThickPen(DarkGreen), front.Stored(i), OnLevel(front.Stored(i), Axis));
        Views.Line(ThickPen(DarkGreen), footOnX1.Stored(i), newFront.Stored(i));
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        plan.Dots({i}, 3);
    }
    newFront.Line(ThickPen(DarkBlue), A, B);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 3);
    newFront.Labels(19, Times, Italic, {{A, 0, 6, "A''"}, {B, 5, 0, "B''"}, {C, 0, 6, "C''"}, {D, 0, 6, "D''"}});
    newFront.Labels(14, Times, Regular, {{A, 13, 14, "1"}, {B, 17, 8, "1"}, {C, 11, 14, "1"}, {D, 12, 14, "1"}});
}

void FirstLinksWiped() {
    for (int i = 0; i < Given; ++i) {
        Views.Path(ThickPen(White), {OnLevel(plan.Stored(i), Axis), plan.Stored(i), footOnX1.Stored(i)});
        Views.Line(ThickPen(White), front.Stored(i), OnLevel(front.Stored(i), Axis));
        Views.Line(ThickPen(White), footOnX1.Stored(i), newFront.Stored(i));
    }
    Edges();
    GivenPoints();
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 3);
    Views.Line(ThinPen(Black), {0, Axis}, {220, Axis});
    AxisX1();
}

void SecondNewAxis() {
    SlopeABNewFront = Slope(newFront.Stored(A), newFront.Stored(B));
    ABNewFrontBeyondB = {newFront.Stored(B).x - 120 / SlopeABNewFront, newFront.Stored(B).y - 120};
    X2Start = LineCircleCrossing(ABNewFrontBeyondB, 100, ABNewFrontBeyondB, -1 / SlopeABNewFront, false);
    X2End = LineCircleCrossing(ABNewFrontBeyondB, 90, ABNewFrontBeyondB, -1 / SlopeABNewFront, true);
    AxisX2();
    AxisName(Views, X2End, "2", AxisNames);
}

void NewPlanViews() {
    for (int i : {B, C, D}) {
        footOnX2.Set(i, Meet(newFront.Stored(i), SlopeABNewFront, X2Start, -1 / SlopeABNewFront));
        newPlan.Set(i, LineCircleCrossing(footOnX2.Stored(i), Distance(plan.Stored(i), footOnX1.Stored(i)),
                                          footOnX2.Stored(i), SlopeABNewFront, true));
        Views.Path(ThinPen(DarkGreen), {footOnX2.Stored(i), newFront.Stored(i), footOnX1.Stored(i)});
        Views.Line(ThickPen(DarkGreen), footOnX2.Stored(i), newPlan.Stored(i));
        Views.Line(ThickPen(DarkGreen), plan.Stored(i), footOnX1.Stored(i));
        Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {newPlan.Stored(i), newFront.Stored(i)}, 3);
        plan.Dots({i}, 3);
    }
    newPlan.Labels(19, Times, Italic, {{B, 8, 3, "A'"}, {C, 5, -20, "C'"}, {D, -9, -29, "D'"}});
    newPlan.Labels(14, Times, Regular, {{B, 20, 12, "2"}, {C, 16, -11, "2"}, {D, 4, -20, "2"}});
}

void SecondLinksWiped() {
    for (int i : {B, C, D}) {
        Views.Path(ThickPen(White), {footOnX2.Stored(i), newFront.Stored(i), footOnX1.Stored(i)});
        Views.Line(ThickPen(White), footOnX2.Stored(i), newPlan.Stored(i));
        Views.Line(ThickPen(White), plan.Stored(i), footOnX1.Stored(i));
    }
    Edges();
    for (int i = 0; i < Given; ++i) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        newFront.Dots({i}, 3);
    }
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    AxisX1();
    AxisX2();
    newPlan.Labels(19, Times, Italic, {{B, 8, 3, "A' = B'"}});
    newPlan.Labels(14, Times, Regular, {{B, 50, 12, "2"}});
    Text6_4Page4();
}

void TriangleInNewPlan() {
    TrueTriangle();
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
}

void CentreOfTheCircle() {
    MidBCNewPlan = PointAt(newPlan.Stored(B), newPlan.Stored(C), 0.5);
    MidBDNewPlan = PointAt(newPlan.Stored(B), newPlan.Stored(D), 0.5);
    const double kbc = Slope(newPlan.Stored(B), newPlan.Stored(C));
    const double kbd = Slope(newPlan.Stored(B), newPlan.Stored(D));
    newPlan.Set(MEnd1, Meet(MidBCNewPlan, -1 / kbc, MidBDNewPlan, -1 / kbd));
    RadiusOfCylinder = Distance(newPlan.Stored(MEnd1), newPlan.Stored(B)) + 1;
    Views.Line(ThinPen(Red), MidBCNewPlan, newPlan.Stored(MEnd1));
    Views.Line(ThinPen(Red), MidBDNewPlan, newPlan.Stored(MEnd1));
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MidBCNewPlan}, 2);
    Views.Dots({MidBDNewPlan}, 2);
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) {
        const Pt p = PointAt(newPlan.Stored(B), newPlan.Stored(C), t);
        Views.Tick(p, -5, -4, 5, 4);
        Views.Tick(p, -8, 2, 2, 10);
    }
    for (double t : {0.2, 0.75}) Views.Tick(PointAt(newPlan.Stored(B), newPlan.Stored(D), t), -3, 5, 3, -5);
    Views.RightAngleSign(SignCornersAlongNormal(MidBCNewPlan, kbc, {SmallerX, SmallerX, SmallerX}), 0);
    Views.RightAngleSign(SignCornersAlongNormal(MidBDNewPlan, kbd, {SmallerX, SmallerX, LargerX}), 0);
    newPlan.Labels(20, Times, Italic, {{MEnd1, -4, -25, "m'"}});
    newPlan.Labels(14, Times, Regular, {{MEnd1, 10, -15, "2"}});
}

void CylinderInNewPlan() {
    Select(ThickPen(DarkBlue));
    Views.EllipseOutline(newPlan.Stored(MEnd1), RadiusOfCylinder);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    const Pt l = PolarPoint(newPlan.Stored(MEnd1), RadiusOfCylinder, RadiusOfCylinder, -40);
    Views.Path(ThinPen(Black), {l, l + Pt{40, 40}, l + Pt{60, 40}});
    Views.Labels(20, Times, Italic, {{l, 45, 20, "R"}});
}

void AxisInNewFront() {
    footOnX2.Set(MEnd1, Meet(newPlan.Stored(MEnd1), SlopeABNewFront, X2Start, -1 / SlopeABNewFront));
    newFront.Set(MEnd1, LineCircleCrossing(footOnX2.Stored(MEnd1), 80, footOnX2.Stored(MEnd1), SlopeABNewFront, false));
    newFront.Set(MEnd2,
                 LineCircleCrossing(footOnX2.Stored(MEnd1), 250, footOnX2.Stored(MEnd1), SlopeABNewFront, false));
    Views.Line(ThinPen(DarkGreen), newPlan.Stored(MEnd1), newFront.Stored(MEnd1));
    newFront.Line(ThickPen(Red), MEnd1, MEnd2);
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    newFront.Labels(20, Times, Italic, {{MEnd2, -28, -75, "m''"}});
    newFront.Labels(14, Times, Regular, {{MEnd2, -14, -65, "1"}});
}

void LinkOfMWiped() {
    Views.Line(ThinPen(White), newPlan.Stored(MEnd1), newFront.Stored(MEnd1));
    Select(ThinPen(Red));
    newPlan.Dots({MEnd1}, 3);
}

void AxisInPlan() {
    const double d = Distance(newPlan.Stored(MEnd1), footOnX2.Stored(MEnd1));
    footOnX1.Set(MEnd1, Meet(newFront.Stored(MEnd1), -1 / SlopeABPlan, X1Start, SlopeABPlan));
    footOnX1.Set(MEnd2, Meet(newFront.Stored(MEnd2), -1 / SlopeABPlan, X1Start, SlopeABPlan));
    plan.Set(MEnd1, LineCircleCrossing(footOnX1.Stored(MEnd1), d, footOnX1.Stored(MEnd1), -1 / SlopeABPlan, false));
    plan.Set(MEnd2, LineCircleCrossing(footOnX1.Stored(MEnd2), d, footOnX1.Stored(MEnd2), -1 / SlopeABPlan, false));
    Views.Path(ThinPen(DarkGreen), {footOnX2.Stored(MEnd1), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    Views.Line(ThinPen(DarkGreen), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    Views.Line(ThickPen(DarkGreen), newPlan.Stored(MEnd1), footOnX2.Stored(MEnd1));
    Views.Line(ThickPen(DarkGreen), footOnX1.Stored(MEnd2), plan.Stored(MEnd2));
    Views.Line(ThickPen(DarkGreen), footOnX1.Stored(MEnd1), plan.Stored(MEnd1));
    plan.Line(ThickPen(Red), MEnd2, MEnd1);
    plan.Labels(20, Times, Italic, {{MEnd2, 36, -55, "m'"}});
}

void NewViewLinksWiped() {
    Views.Path(ThickPen(White), {footOnX2.Stored(MEnd1), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    Views.Line(ThickPen(White), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    Views.Line(ThickPen(White), newPlan.Stored(MEnd1), footOnX2.Stored(MEnd1));
    Views.Line(ThickPen(White), footOnX1.Stored(MEnd2), plan.Stored(MEnd2));
    Views.Line(ThickPen(White), footOnX1.Stored(MEnd1), plan.Stored(MEnd1));
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    Views.Line(ThinPen(Red), MidBDNewPlan, newPlan.Stored(MEnd1));
    TrueTriangle();
    AxisX2();
    AxisX1();
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MidBCNewPlan}, 2);
    Views.Dots({MidBDNewPlan}, 2);
}

void AxisInFront() {
    for (int i : {MEnd1, MEnd2}) P[i].z = Axis - Distance(newFront.Stored(i), footOnX1.Stored(i));
    Views.Line(ThickPen(DarkGreen), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    Views.Line(ThickPen(DarkGreen), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1));
    Views.Line(ThickPen(DarkGreen), OnLevel(plan.Stored(MEnd2), Axis), front.Stored(MEnd2));
    Views.Line(ThickPen(DarkGreen), OnLevel(plan.Stored(MEnd1), Axis), front.Stored(MEnd1));
    Views.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(MEnd2), Axis), plan.Stored(MEnd2), footOnX1.Stored(MEnd2)});
    Views.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(MEnd1), Axis), plan.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    front.Line(ThickPen(Red), MEnd2, MEnd1);
    front.Labels(20, Times, Italic, {{MEnd2, 25, 0, "m''"}});
}

void LinksOfTheAxisWiped() {
    Views.Line(ThickPen(White), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    Views.Line(ThickPen(White), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1));
    Views.Line(ThickPen(White), OnLevel(plan.Stored(MEnd2), Axis), front.Stored(MEnd2));
    Views.Line(ThickPen(White), OnLevel(plan.Stored(MEnd1), Axis), front.Stored(MEnd1));
    Views.Path(ThickPen(White), {OnLevel(plan.Stored(MEnd2), Axis), plan.Stored(MEnd2), footOnX1.Stored(MEnd2)});
    Views.Path(ThickPen(White), {OnLevel(plan.Stored(MEnd1), Axis), plan.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    AxisX2();
    AxisX1();
}

void Answer() {
    ClearUpToPage(460, 0);
    Views.Line(ThinPen(Black), {0, Axis}, {250, Axis});
    GivenPoints();
    front.Line(ThickPen(Red), MEnd2, MEnd1);
    plan.Line(ThickPen(Red), MEnd2, MEnd1);
    SelectTextColour(BlackText);
    MLabels();
    LabelsOfABCD();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenFourPoints, Method, SegmentAB, FirstNewAxis, NewFrontalViews, FirstLinksWiped, SecondNewAxis, NewPlanViews, SecondLinksWiped, TriangleInNewPlan, CentreOfTheCircle, CylinderInNewPlan, AxisInNewFront, LinkOfMWiped, AxisInPlan,
    NewViewLinksWiped, AxisInFront, LinksOfTheAxisWiped, Answer,
};
// clang-format on

}  // namespace

void Illustration6_4() { RunStep(Steps); }
