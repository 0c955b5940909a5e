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

// ---------------------------------------------------------------- givens
// The four given points (x, plan y, front z, in design units); the axis X
// at AxisY, drawn to AxisRight (to AxisRightRedrawn where a wipe crossed
// it, to AxisRightInAnswer in the answer).
constexpr Pt3 GivenA = {130, 407, 108};
constexpr Pt3 GivenB = {180, 318, 165};
constexpr Pt3 GivenC = {50, 282, 74};
constexpr Pt3 GivenD = {100, 438, 191};
constexpr double AxisY = 230;
constexpr double AxisRight = 210;
constexpr double AxisRightRedrawn = 220;
constexpr double AxisRightInAnswer = 250;
// The new axis X1, parallel to A'B': from the point X1Across off the point
// of A'B' X1BeforeA before A' in x, X1Length along it.
constexpr double X1BeforeA = 30;
constexpr double X1Across = 120;
constexpr double X1Length = 95;
// The new axis X2, square to A''1B''1: through the point of A''1B''1
// X2AboveB above B''1, X2Before back and X2After on from it.
constexpr double X2AboveB = 120;
constexpr double X2Before = 100;
constexpr double X2After = 90;
// The cylinder's outline in view 2 is drawn a unit outside the circle
// through B'2, C'2, D'2; its radius's leader leaves it at this angle.
constexpr double OutlineOutside = 1;
constexpr double RadiusLeaderDegrees = -40;
// The axis m is drawn in view 1 between these distances from its foot on X2.
constexpr double MNearX2 = 80;
constexpr double MFarX2 = 250;

// ---------------------------------------------------------- the points
// The given points A-D; the ends of the sought axis m as it is drawn (in
// the second new system m projects to a point, kept at MEnd1 with its foot
// on X2); the middles of B'2C'2 and B'2D'2.
enum : int { A, B, C, D, MEnd1, MEnd2, MidBC, MidBD, X1Start, X1End, X2Start, X2End, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane (P''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (P'2) with their feet on the axis X2.  A and B coincide in view 2, kept
// at B.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: links, the sketch and labels at free points.
const View sheet(DesignUnits);

// The slopes of A'B' (X1 parallel to it) and of A''1B''1 (X2 square to it);
// the radius of the cylinder's outline in view 2.
double ABPlanSlope() { return plan.Slope(A, B); }
double ABNewFrontSlope() { return newFront.Slope(A, B); }
double CylinderRadius() { return Distance(newPlan.Stored(MEnd1), newPlan.Stored(B)) + OutlineOutside; }

// Every further point from the givens: X1 and view 1, X2 and view 2 (AB a
// point), the centre m'2 of the circle through B'2, C'2, D'2, and m carried
// back to view 1, the plan and the front.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    const double k = ABPlanSlope();
    const Pt beforeA = PointAtX({P[A].x, P[A].y}, k, P[A].x - X1BeforeA);
    footOnX1.Set(X1Start, PointAlong(beforeA, -1 / k, X1Across, LargerX));
    footOnX1.Set(X1End, PointAtX(footOnX1.Stored(X1Start), k, footOnX1.Stored(X1Start).x + X1Length));
    for (int i : {A, B, C, D}) {
        footOnX1.Set(i, Meet(plan.Stored(i), -1 / k, footOnX1.Stored(X1Start), k));
        newFront.Set(i, PointAlong(footOnX1.Stored(i), -1 / k, AxisY - P[i].z, LargerX));
    }
    const double k1 = ABNewFrontSlope();
    const Pt aboveB = newFront.Stored(B) - Pt{X2AboveB / k1, X2AboveB};
    footOnX2.Set(X2Start, PointAlong(aboveB, -1 / k1, X2Before, SmallerX));
    footOnX2.Set(X2End, PointAlong(aboveB, -1 / k1, X2After, LargerX));
    for (int i : {B, C, D}) {
        footOnX2.Set(i, Meet(newFront.Stored(i), k1, footOnX2.Stored(X2Start), -1 / k1));
        newPlan.Set(i, PointAlong(footOnX2.Stored(i), k1, Distance(plan.Stored(i), footOnX1.Stored(i)), LargerX));
    }
    newPlan.Set(MidBC, PointAt(newPlan.Stored(B), newPlan.Stored(C), 0.5));
    newPlan.Set(MidBD, PointAt(newPlan.Stored(B), newPlan.Stored(D), 0.5));
    newPlan.Set(MEnd1,
                Meet(newPlan.Stored(MidBC), -1 / newPlan.Slope(B, C), newPlan.Stored(MidBD), -1 / newPlan.Slope(B, D)));
    footOnX2.Set(MEnd1, Meet(newPlan.Stored(MEnd1), k1, footOnX2.Stored(X2Start), -1 / k1));
    const Pt mFoot2 = footOnX2.Stored(MEnd1);
    newFront.Set(MEnd1, PointAlong(mFoot2, k1, MNearX2, SmallerX));
    newFront.Set(MEnd2, PointAlong(mFoot2, k1, MFarX2, SmallerX));
    const double toX2 = Distance(newPlan.Stored(MEnd1), mFoot2);
    for (int i : {MEnd1, MEnd2}) {
        footOnX1.Set(i, Meet(newFront.Stored(i), -1 / k, footOnX1.Stored(X1Start), k));
        plan.Set(i, PointAlong(footOnX1.Stored(i), -1 / k, toX2, SmallerX));
        front.Set(i, {P[i].x, AxisY - Distance(newFront.Stored(i), footOnX1.Stored(i))});
    }
}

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
// The third line: the triangle A'2C'2D'2, each point close after the
// subscript before it, a subscript touching its point, and the words after
// it a word space of the line's two blanks after its last subscript.
constexpr SetFont Page4Sub = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page4SetLines[] = {
    {490, 470, BlackText, {{RunFont::Body, 0, "A'"}, {Page4Sub, 1, "2", 9},
                           {RunFont::Body, 1, "C'"}, {Page4Sub, 1, "2", 9},
                           {RunFont::Body, 1, "D'"}, {Page4Sub, 1, "2", 9},
                           {RunFont::Body, 10, "и  параллельна  AB."}}},
};
// clang-format on

void GivenPoints() {
    for (int i : {A, B, C, D}) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        plan.Dots({i}, 3);
    }
}

const LabelInView LabelsOfABCDNames[] = {{&front, {A, 0, -22, "A''"}}, {&front, {B, 0, -22, "B''"}},
                                         {&front, {C, 0, -22, "C''"}}, {&front, {D, 4, -22, "D''"}},
                                         {&plan, {A, 10, -14, "A'"}},  {&plan, {B, -2, 9, "B'"}},
                                         {&plan, {C, -17, 4, "C'"}},   {&plan, {D, -8, 7, "D'"}}};
void LabelsOfABCD() { LabelsInViews(19, Times, Italic, LabelsOfABCDNames); }
void Edges() {
    newFront.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
}
void AxisX1() { sheet.Line(ThinPen(Black), footOnX1.Stored(X1Start), footOnX1.Stored(X1End)); }
void AxisX2() { sheet.Line(ThinPen(Black), footOnX2.Stored(X2Start), footOnX2.Stored(X2End)); }
void TrueTriangle() { newPlan.Path(ThickPen(Magenta), {B, C, D, B}); }
void MLabels() {
    sheet.Labels(20, Times, Italic, {{plan.Stored(MEnd2), 36, -55, "m'"}, {front.Stored(MEnd2), 25, 0, "m''"}});
}
// ------------------------------------------------------------ the sketch
// The spatial sketch of the cylinder through the four points, at the upper
// right: three of its sections, ellipses of semi-axes SketchRx, SketchRy
// tilted along SketchTilt (SketchSamples samples a half), about centres on
// its axis m; its outline generators; the triangle of three of the points
// on the lowest section (at three of its samples) and the fourth point on
// the middle one, with the generators through them drawn up the cylinder
// (along (-1, -1)) to the other sections.
constexpr Pt SketchTop = {570, 50};
constexpr Pt SketchMiddle = {630, 110};
constexpr Pt SketchBottom = {685, 165};
constexpr double SketchRx = 45;
constexpr double SketchRy = 25;
constexpr double SketchTilt = -1;
constexpr int SketchSamples = 150;
constexpr int SketchCorner1 = 30;
constexpr int SketchCorner2 = 108;
constexpr int SketchCorner3 = 240;
constexpr int SketchFourthPoint = 60;
struct SketchSegment {
    Pt from, to;
};
constexpr SketchSegment SketchOutlines[] = {
    {{662, 78}, {602, 18}},
    {{598, 142}, {538, 82}},
    {{740, 50}, {580, 210}},
    {{580, 210}, {608, 238}},
};
constexpr Pt SketchMLabel = {612, 105};
// How far up the cylinder each corner's generator is drawn (and, for the
// first, where its dots stand).
constexpr Pt UpToCorner3Link = {-90, -90};
constexpr Pt UpFromCorner1 = {-80, -80};
constexpr Pt UpFromCorner2 = {-60, -60};
constexpr Pt UpFromCorner2Far = {-100, -100};

// One of the sketch's sections about `centre`, drawn: its corners as
// drawn, which the sketch's lines start from.
std::vector<SampledPoint> SketchSection(Pt centre) {
    sheet.TiltedEllipse(centre, SketchRx, SketchRy, SketchTilt, SketchSamples);
    return sheet.TiltedEllipseCorners(centre, SketchRx, SketchRy, SketchTilt, SketchSamples);
}

// The sketch, in ThinPen(DarkBlue) but for its triangle, links and axis.
void Sketch() {
    Select(ThinPen(DarkBlue));
    const SampledPoint fourth = SketchSection(SketchMiddle)[SketchFourthPoint];
    SketchSection(SketchTop);
    const std::vector<SampledPoint> lowest = SketchSection(SketchBottom);
    const SampledPoint q1 = lowest[SketchCorner1], q2 = lowest[SketchCorner2], q3 = lowest[SketchCorner3];
    Select(ThinPen(DarkBlue));
    for (const SketchSegment& l : SketchOutlines) sheet.Line(l.from, l.to);
    sheet.Path(ThickPen(Magenta), {q1, q2, q3, q1});
    sheet.Line(DottedPen(Red), {q3, UpToCorner3Link}, fourth);
    sheet.Line(ThinPen(DarkGreen), q3, fourth);
    sheet.Line(ThinPen(DarkGreen), q1, {q1, UpFromCorner1});
    sheet.Line(ThinPen(DarkGreen), q2, {q2, UpFromCorner2});
    sheet.Line(ThickPen(DarkBlue), {q2, UpFromCorner2Far}, {q2, UpFromCorner2});
    sheet.Dots(ThinPen(DarkBlue), NoBrush,
               {q1, {q1, UpFromCorner1}, q2, {q2, UpFromCorner2}, {q2, UpFromCorner2Far}, q3, {q3, UpToCorner3Link}},
               3);
    sheet.Line(ThickPen(Red), SketchBottom, SketchTop);
    SelectTextColour(RedText);
    sheet.Labels(21, Times, Italic, {{SketchMLabel, 0, 0, "m"}});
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
    Construct();
    sheet.Line(ThinPen(Black), {0, AxisY}, {AxisRight, AxisY});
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
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, 3);
    plan.Dots({A, B}, 3);
}

void FirstNewAxis() {
    AxisX1();
    SelectTextColour(BlackText);
    AxisName(sheet, footOnX1.Stored(X1Start), "1", AxisNames);
    Text6_4Page3();
}

const TableLabel NewFrontalViewsNames[] = {{A, 0, 6, "A''"}, {B, 5, 0, "B''"}, {C, 0, 6, "C''"}, {D, 0, 6, "D''"}};
const TableLabel NewFrontalViewsIndices[] = {{A, 13, 14, "1"}, {B, 17, 8, "1"}, {C, 11, 14, "1"}, {D, 12, 14, "1"}};
void NewFrontalViews() {
    for (int i : {A, B, C, D}) {
        sheet.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(i), AxisY), plan.Stored(i), footOnX1.Stored(i)});
        sheet.Line(ThickPen(DarkGreen), front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(ThickPen(DarkGreen), footOnX1.Stored(i), newFront.Stored(i));
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        plan.Dots({i}, 3);
    }
    newFront.Line(ThickPen(DarkBlue), A, B);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 3);
    SelectTextColour(BlackText);
    newFront.Labels(19, Times, Italic, NewFrontalViewsNames);
    newFront.Labels(14, Times, Regular, NewFrontalViewsIndices);
}

void FirstLinksWiped() {
    for (int i : {A, B, C, D}) {
        sheet.Path(ThickPen(White), {OnLevel(plan.Stored(i), AxisY), plan.Stored(i), footOnX1.Stored(i)});
        sheet.Line(ThickPen(White), front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(ThickPen(White), footOnX1.Stored(i), newFront.Stored(i));
    }
    Edges();
    GivenPoints();
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 3);
    sheet.Line(ThinPen(Black), {0, AxisY}, {AxisRightRedrawn, AxisY});
    AxisX1();
}

void SecondNewAxis() {
    AxisX2();
    AxisName(sheet, footOnX2.Stored(X2End), "2", AxisNames);
}

const TableLabel NewPlanViewsNames[] = {{B, 8, 3, "A'"}, {C, 5, -20, "C'"}, {D, -9, -29, "D'"}};
const TableLabel NewPlanViewsIndices[] = {{B, 20, 12, "2"}, {C, 16, -11, "2"}, {D, 4, -20, "2"}};
void NewPlanViews() {
    for (int i : {B, C, D}) {
        sheet.Path(ThinPen(DarkGreen), {footOnX2.Stored(i), newFront.Stored(i), footOnX1.Stored(i)});
        sheet.Line(ThickPen(DarkGreen), footOnX2.Stored(i), newPlan.Stored(i));
        sheet.Line(ThickPen(DarkGreen), plan.Stored(i), footOnX1.Stored(i));
        sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {newPlan.Stored(i), newFront.Stored(i)}, 3);
        plan.Dots({i}, 3);
    }
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, NewPlanViewsNames);
    newPlan.Labels(14, Times, Regular, NewPlanViewsIndices);
}

const TableLabel SecondLinksWipedNames[] = {{B, 8, 3, "A' = B'"}};
const TableLabel SecondLinksWipedIndices[] = {{B, 50, 12, "2"}};
void SecondLinksWiped() {
    for (int i : {B, C, D}) {
        sheet.Path(ThickPen(White), {footOnX2.Stored(i), newFront.Stored(i), footOnX1.Stored(i)});
        sheet.Line(ThickPen(White), footOnX2.Stored(i), newPlan.Stored(i));
        sheet.Line(ThickPen(White), plan.Stored(i), footOnX1.Stored(i));
    }
    Edges();
    for (int i : {A, B, C, D}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3);
        newFront.Dots({i}, 3);
    }
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    AxisX1();
    AxisX2();
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, SecondLinksWipedNames);
    newPlan.Labels(14, Times, Regular, SecondLinksWipedIndices);
    Text6_4Page4();
}

void TriangleInNewPlan() {
    TrueTriangle();
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
}

const TableLabel CentreOfTheCircleNames[] = {{MEnd1, -4, -25, "m'"}};
const TableLabel CentreOfTheCircleIndices[] = {{MEnd1, 10, -15, "2"}};
void CentreOfTheCircle() {
    const double kbc = newPlan.Slope(B, C);
    const double kbd = newPlan.Slope(B, D);
    sheet.Line(ThinPen(Red), newPlan.Stored(MidBC), newPlan.Stored(MEnd1));
    sheet.Line(ThinPen(Red), newPlan.Stored(MidBD), newPlan.Stored(MEnd1));
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {MidBC, MidBD}, 2);
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) {
        const Pt p = PointAt(newPlan.Stored(B), newPlan.Stored(C), t);
        sheet.Tick(p, -5, -4, 5, 4);
        sheet.Tick(p, -8, 2, 2, 10);
    }
    for (double t : {0.2, 0.75}) sheet.Tick(PointAt(newPlan.Stored(B), newPlan.Stored(D), t), -3, 5, 3, -5);
    sheet.RightAngleSign(SignCornersAlongNormal(newPlan.Stored(MidBC), kbc, {SmallerX, SmallerX, SmallerX}), 0);
    sheet.RightAngleSign(SignCornersAlongNormal(newPlan.Stored(MidBD), kbd, {SmallerX, SmallerX, LargerX}), 0);
    SelectTextColour(BlackText);
    newPlan.Labels(20, Times, Italic, CentreOfTheCircleNames);
    newPlan.Labels(14, Times, Regular, CentreOfTheCircleIndices);
}

void CylinderInNewPlan() {
    Select(ThickPen(DarkBlue));
    sheet.Circle(newPlan.Stored(MEnd1), CylinderRadius());
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    const Pt l = PolarPoint(newPlan.Stored(MEnd1), CylinderRadius(), CylinderRadius(), RadiusLeaderDegrees);
    sheet.Path(ThinPen(Black), {l, l + Pt{40, 40}, l + Pt{60, 40}});
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Italic, {{l, 45, 20, "R"}});
}

const TableLabel AxisInNewFrontNames[] = {{MEnd2, -28, -75, "m''"}};
const TableLabel AxisInNewFrontIndices[] = {{MEnd2, -14, -65, "1"}};
void AxisInNewFront() {
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(MEnd1), newFront.Stored(MEnd1));
    newFront.Line(ThickPen(Red), MEnd1, MEnd2);
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    SelectTextColour(BlackText);
    newFront.Labels(20, Times, Italic, AxisInNewFrontNames);
    newFront.Labels(14, Times, Regular, AxisInNewFrontIndices);
}

void LinkOfMWiped() {
    sheet.Line(ThinPen(White), newPlan.Stored(MEnd1), newFront.Stored(MEnd1));
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
}

const TableLabel AxisInPlanNames[] = {{MEnd2, 36, -55, "m'"}};
void AxisInPlan() {
    sheet.Path(ThinPen(DarkGreen), {footOnX2.Stored(MEnd1), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    sheet.Line(ThinPen(DarkGreen), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    sheet.Line(ThickPen(DarkGreen), newPlan.Stored(MEnd1), footOnX2.Stored(MEnd1));
    sheet.Line(ThickPen(DarkGreen), footOnX1.Stored(MEnd2), plan.Stored(MEnd2));
    sheet.Line(ThickPen(DarkGreen), footOnX1.Stored(MEnd1), plan.Stored(MEnd1));
    plan.Line(ThickPen(Red), MEnd2, MEnd1);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, AxisInPlanNames);
}

void NewViewLinksWiped() {
    sheet.Path(ThickPen(White), {footOnX2.Stored(MEnd1), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    sheet.Line(ThickPen(White), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    sheet.Line(ThickPen(White), newPlan.Stored(MEnd1), footOnX2.Stored(MEnd1));
    sheet.Line(ThickPen(White), footOnX1.Stored(MEnd2), plan.Stored(MEnd2));
    sheet.Line(ThickPen(White), footOnX1.Stored(MEnd1), plan.Stored(MEnd1));
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {MEnd1}, 3);
    sheet.Line(ThinPen(Red), newPlan.Stored(MidBD), newPlan.Stored(MEnd1));
    TrueTriangle();
    AxisX2();
    AxisX1();
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D}, 3);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {MidBC, MidBD}, 2);
}

const TableLabel AxisInFrontNames[] = {{MEnd2, 25, 0, "m''"}};
void AxisInFront() {
    sheet.Line(ThickPen(DarkGreen), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    sheet.Line(ThickPen(DarkGreen), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1));
    sheet.Line(ThickPen(DarkGreen), OnLevel(plan.Stored(MEnd2), AxisY), front.Stored(MEnd2));
    sheet.Line(ThickPen(DarkGreen), OnLevel(plan.Stored(MEnd1), AxisY), front.Stored(MEnd1));
    sheet.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(MEnd2), AxisY), plan.Stored(MEnd2), footOnX1.Stored(MEnd2)});
    sheet.Path(ThinPen(DarkGreen), {OnLevel(plan.Stored(MEnd1), AxisY), plan.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    front.Line(ThickPen(Red), MEnd2, MEnd1);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, AxisInFrontNames);
}

void LinksOfTheAxisWiped() {
    sheet.Line(ThickPen(White), newFront.Stored(MEnd2), footOnX1.Stored(MEnd2));
    sheet.Line(ThickPen(White), newFront.Stored(MEnd1), footOnX1.Stored(MEnd1));
    sheet.Line(ThickPen(White), OnLevel(plan.Stored(MEnd2), AxisY), front.Stored(MEnd2));
    sheet.Line(ThickPen(White), OnLevel(plan.Stored(MEnd1), AxisY), front.Stored(MEnd1));
    sheet.Path(ThickPen(White), {OnLevel(plan.Stored(MEnd2), AxisY), plan.Stored(MEnd2), footOnX1.Stored(MEnd2)});
    sheet.Path(ThickPen(White), {OnLevel(plan.Stored(MEnd1), AxisY), plan.Stored(MEnd1), footOnX1.Stored(MEnd1)});
    AxisX2();
    AxisX1();
}

void Answer() {
    ClearUpToPage(460, 0);
    sheet.Line(ThinPen(Black), {0, AxisY}, {AxisRightInAnswer, AxisY});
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
