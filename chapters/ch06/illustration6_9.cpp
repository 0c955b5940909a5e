// Illustration 6.9: through a point M, a horizontal inclined at 45 degrees to
// the plane of triangle ABC.  Every such line is a generator of the right
// circular cone with apex M, base in ABC and axis perpendicular to it.  A new
// frontal plane perpendicular to the horizontal AB shows ABC as an edge and
// the cone as an isosceles triangle; a new horizontal plane parallel to ABC
// shows its base as a circle about M.  The horizontal of ABC at the height
// of M meets that circle in 1 and 2: M1 and M2 are the answers.
#include "chapters/ch06/ch06.h"


namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

constexpr Pen DottedLinkPen = DottedPen(Red);
constexpr Brush FaceBrush = MistBrush;

// ---------------------------------------------------------------- givens
// The triangle ABC (x, plan y, front z, in design units) and the front of
// the point M, whose plan lies on B'C'; the axis X at AxisY, drawn to
// AxisRight.
constexpr Pt3 GivenA = {30, 210, 70};
constexpr Pt3 GivenB = {140, 250, 70};
constexpr Pt3 GivenC = {75, 280, 150};
constexpr Pt GivenMFront = {105, 30};
constexpr double AxisY = 180;
constexpr double AxisRight = 300;
// The new axis X1, square to the horizontal AB's plan, through the point of
// B'C' X1FromB beyond B' in x, X1HalfLength to either side of it.
constexpr double X1FromB = 50;
constexpr double X1HalfLength = 110;
// The new axis X2, parallel to the edge B''1C''1, through the point
// X2FromB from B''1 across the edge, X2HalfLength to either side of it.
constexpr double X2FromB = 75;
constexpr double X2HalfLength = 100;
// The arc that marks alpha at the cone's base in view 1, its radius.
constexpr double AngleArcRadius = 11;
// The base's circle in view 2 is drawn between the directions from M'2 to
// these offsets from B'2.
constexpr Pt BaseArcFromB = {-25, 0};
constexpr Pt BaseArcToB = {7, 0};
// The horizontal through M: its front drawn from HorizontalBeforeA before
// A'' to HorizontalBeyondB beyond B'' in x, its view 1 HorizontalLength1
// long from M''1.
constexpr double HorizontalBeforeA = 10;
constexpr double HorizontalBeyondB = 40;
constexpr double HorizontalLength1 = 180;
// The answers are drawn from M: in view 2 this far beyond the base's
// circle, in the plan to these lengths (through 1 towards the smaller x,
// through 2 towards the larger).
constexpr double AnswerBeyondBase = 30;
constexpr double AnswerThrough1InPlan = 80;
constexpr double AnswerThrough2InPlan = 100;

// ---------------------------------------------------------- the points
// The points A, B, C and M; the answers 1 and 2, which share their view
// 1''1 on the first new frontal plane and their feet on X1 and X2 (kept at
// Point1); in the new systems, the cone's base centre and the ends of its
// diameter in the plane, the end of the horizontal's view 1, and the
// middles and ends of the new axes, kept with the feet on them.
enum : int {
    A,
    B,
    C,
    M,
    Point1,
    Point2,
    BaseCentre,
    BaseEnd1,
    BaseEnd2,
    HorizontalEnd,
    X1Middle,
    X1Start,
    X1End,
    X2Middle,
    X2Start,
    X2End,
    Count
};
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane (A''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (A'2) with their feet on the axis X2.  AB projects to the point
// A''1 = B''1 on the first.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The drawing: links, arcs and labels between stored points.
const View d(DesignUnits);

// The slopes of A'B' (the links into view 1) and of the edge B''1C''1 (into
// view 2); the radius of the cone's base.
double ABPlanSlope() { return plan.Slope(A, B); }
double EdgeSlope() { return newFront.Slope(C, B); }
double BaseRadius() { return Distance(newFront.Stored(M), newFront.Stored(BaseCentre)); }

// Every further point from the givens: M's plan; X1 and view 1 (ABC as an
// edge, the cone as a triangle); X2 and view 2 (ABC in true shape, the
// cone's base a circle about M'2); the horizontal through M and its
// crossings 1 and 2 with the base, carried back to the plan.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    front.Set(M, GivenMFront);
    const double bcPlan = plan.Slope(B, C);
    plan.Set(M, PointAtX(plan.Stored(B), bcPlan, P[M].x));
    const double ab = ABPlanSlope();
    footOnX1.Set(X1Middle, PointAtX(plan.Stored(B), bcPlan, P[B].x + X1FromB));
    footOnX1.Set(X1Start, PointAlong(footOnX1.Stored(X1Middle), -1 / ab, X1HalfLength, SmallerX));
    footOnX1.Set(X1End, PointAlong(footOnX1.Stored(X1Middle), -1 / ab, X1HalfLength, LargerX));
    for (int i : {B, C, M}) {
        footOnX1.Set(i, Meet(plan.Stored(i), ab, footOnX1.Stored(X1Middle), -1 / ab));
        newFront.Set(i, LineCircleCrossing(footOnX1.Stored(i), AxisY - P[i].z, plan.Stored(i), ab, true));
    }
    newFront.Set(A, newFront.Stored(B));
    footOnX1.Set(A, footOnX1.Stored(B));
    const double edge = EdgeSlope();
    footOnX2.Set(X2Middle, PointAlong(newFront.Stored(B), -1 / edge, X2FromB, LargerX));
    footOnX2.Set(X2Start, PointAlong(footOnX2.Stored(X2Middle), edge, X2HalfLength, SmallerX));
    footOnX2.Set(X2End, PointAlong(footOnX2.Stored(X2Middle), edge, X2HalfLength, LargerX));
    newFront.Set(BaseCentre, Meet(newFront.Stored(M), -1 / edge, newFront.Stored(A), edge));
    const double r = BaseRadius();
    newFront.Set(BaseEnd1, PointAlong(newFront.Stored(BaseCentre), edge, r, SmallerX));
    newFront.Set(BaseEnd2, PointAlong(newFront.Stored(BaseCentre), edge, r, LargerX));
    for (int i : {A, B, C, M}) {
        footOnX2.Set(i, Meet(newFront.Stored(i), -1 / edge, footOnX2.Stored(X2End), edge));
        newPlan.Set(i,
                    PointAlong(footOnX2.Stored(i), -1 / edge, Distance(plan.Stored(i), footOnX1.Stored(i)), LargerX));
    }
    newPlan.Set(BaseEnd1, PointAlong(newPlan.Stored(M), edge, r, SmallerX));
    newPlan.Set(BaseEnd2, PointAlong(newPlan.Stored(M), edge, r, LargerX));
    newFront.Set(Point1, Meet(newFront.Stored(M), -1 / ab, newFront.Stored(BaseEnd1), edge));
    newFront.Set(HorizontalEnd, PointAlong(newFront.Stored(M), -1 / ab, HorizontalLength1, LargerX));
    newPlan.Set(Point2, LineCircleCrossing(newPlan.Stored(M), r, newFront.Stored(Point1), -1 / edge, false));
    newPlan.Set(Point1, LineCircleCrossing(newPlan.Stored(M), r, newFront.Stored(Point1), -1 / edge, true));
    footOnX2.Set(Point1, Meet(newFront.Stored(Point1), -1 / edge, footOnX2.Stored(X2Start), edge));
    footOnX1.Set(Point1, Meet(newFront.Stored(Point1), ab, footOnX1.Stored(X1Start), -1 / ab));
    for (int i : {Point1, Point2})
        plan.Set(
            i, PointAlong(footOnX1.Stored(Point1), ab, Distance(footOnX2.Stored(Point1), newPlan.Stored(i)), SmallerX));
}

// The far end of an answer as a view draws it: on the line from M through
// the entry `through`, `reach` from M, the crossing of larger x or smaller.
Pt AnswerEnd(const View& v, int through, double reach, bool larger) {
    return PointAlong(v.Stored(M), v.Slope(M, through), reach, larger);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {490, 60, "Через точку M провести горизонталь,"},
};
// The angle α in red, a run of its line in the Symbol face of the labels.
constexpr SetFont Alpha = LabelRunFont(23, Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {435, 83, BlackText, {{RunFont::Body, 0, "наклонённую к плоскости ABC на угол"},
                          {Alpha, 5, "a", -3, RedText}}},
};
// clang-format on
const TextLine Page2Lines[] = {
    {457, 120, "Искомая  горизонталь  является  обра-"},
    {430, 143, "зующей  конуса  с  вершиной  в  точке  M,"},
    {430, 166, "основанием  в  плоскости  ABC  и  осью,"},
    {430, 189, "перпендикулярной  к  плоскости  ABC."},
};
// clang-format off
const TextLine Page3Lines[] = {
    {452, 215, "Выбираем  новую  фронтальную  плос-"},
    {430, 238, "кость,  перпендикулярную  к  ABC,  с  по-"},
    {430, 261, "мощью  горизонтали  AB.  На  ней  конус"},
    {430, 284, "проецируется  в  виде  равнобедренного"},
};
// The α a word space after the words before it, the words after it a word
// space after its ink.
const SetLine Page3SetLines[] = {
    {430, 307, PageColour, {{RunFont::Body, 0, "треугольника с углом"}, {Alpha, 5, "a", -3, RedText},
                            {RunFont::Body, 5, "при основании."}}},
};
// clang-format on
const TextLine Page4Lines[] = {
    {452, 333, "Выбираем  новую  горизонтальную  плос-"},
    {430, 356, "кость,  параллельную  плоскости  ABC;"},
    {430, 379, "конус  на  ней  —  круг  с  центром  M."},
};
const TextLine Page5Lines[] = {
    {452, 405, "Через  M  проводим  фронтальные  проек-"},
    {430, 428, "ции  искомой  горизонтали  параллельно  X"},
};
// X's index after its letter, the word after the index a word space on.
constexpr SetFont AxisIndex = LabelRunFont(15, Times, Regular);
const SetLine Page5SetLines[] = {
    {430, 451, PageColour, {{RunFont::Body, 0, "и  X"}, {AxisIndex, 1, "1", 9}, {RunFont::Body, 7, "соответственно."}}},
};
const TextLine Page6Lines[] = {
    {452, 477, "Находим  точки  пересечения  горизон-"},
    {430, 500, "талей  (их  две)  с  плоскостью  ABC,  что"},
    {430, 523, "и  даёт  решение  задачи."},
};

// The steps whose names the labels drawn again ask for.
void NewFrontalViews();
void SecondNewAxis();
void NewPlanViews();
void HorizontalsInNewPlan();
void AnswersInNewPlan();

// Labels in black at free points of the drawing.
void BlackLabels(double h, FontStyle style, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, style, labels);
}

// ---------------------------------------------------------- the drawing
void FaceOfTriangle(const View& v) {
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    v.Polygon({A, B, C});
}
// The link lines that carry B, C and M into view 1, in one pen pair.
void View1Links(Pen dotted, Pen green) {
    for (int i : {B, C, M}) {
        d.Line(dotted, plan.Stored(i), footOnX1.Stored(i));
        d.Line(dotted, plan.Stored(i), OnLevel(plan.Stored(i), AxisY));
        d.Line(green, newFront.Stored(i), footOnX1.Stored(i));
        d.Line(green, front.Stored(i), OnLevel(front.Stored(i), AxisY));
    }
}
// The link lines that carry B, C and M into view 2.
void View2Links(Pen dotted, Pen green) {
    for (int i : {B, C, M}) {
        d.Line(dotted, newFront.Stored(i), footOnX1.Stored(i));
        d.Line(dotted, newFront.Stored(i), footOnX2.Stored(i));
    }
    for (int i : {B, C, M}) {
        d.Line(green, plan.Stored(i), footOnX1.Stored(i));
        d.Line(green, newPlan.Stored(i), footOnX2.Stored(i));
    }
}
void View2Dots() {
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, 3);
    plan.Dots({M}, 3);
    newFront.Dots({M}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {newPlan.Stored(A), newPlan.Stored(B), newPlan.Stored(C), plan.Stored(A), plan.Stored(B), plan.Stored(C),
            newFront.Stored(B), newFront.Stored(C)});
}
void BaseCircle() {
    const Pt m2 = newPlan.Stored(M), b2 = newPlan.Stored(B);
    Select(ThickPen(Magenta));
    d.Arc(m2, BaseRadius(), Slope(m2, b2 + BaseArcFromB), Slope(m2, b2 + BaseArcToB), SecondToSecond);
}
// The given plane and axes as the wipes leave them to be drawn again.
void AxisX() { d.Line(ThinPen(Black), {0, AxisY}, {AxisRight, AxisY}); }
void AxisX1() { footOnX1.Line(ThinPen(Black), X1Start, X1End); }
void AxisX2() { footOnX2.Line(ThinPen(Black), X2Start, X2End); }

void LabelsOfABCWithM() {
    BlackLabels(19, Italic,
                {{front.Stored(A), -5, -20, "A''"},
                 {plan.Stored(A), -16, -12, "A'"},
                 {front.Stored(B), 0, -20, "B''"},
                 {plan.Stored(B), -5, 4, "B'"},
                 {front.Stored(C), -31, -3, "C''"},
                 {plan.Stored(C), -12, 2, "C'"},
                 {front.Stored(M), -5, -22, "M''"},
                 {plan.Stored(M), -8, 3, "M'"}});
}
void AxisLabels(bool second) {
    BlackLabels(21, Regular, {{footOnX1.Stored(X1Start), -15, 1, "X"}});
    BlackLabels(15, Regular, {{footOnX1.Stored(X1Start), 0, 9, "1"}});
    if (!second) return;
    BlackLabels(21, Regular, {{footOnX2.Stored(X2Start), -26, -9, "X"}});
    BlackLabels(15, Regular, {{footOnX2.Stored(X2Start), -12, -1, "2"}});
}
void LabelsOfView1ABC() {
    BlackLabels(
        19, Italic,
        {{newFront.Stored(B), 6, -2, "A''"}, {newFront.Stored(C), 4, -1, "C''"}, {newFront.Stored(M), -5, 3, "M''"}});
    BlackLabels(15, Regular,
                {{newFront.Stored(C), 15, 7, "1"}, {newFront.Stored(B), 17, 6, "1"}, {newFront.Stored(M), 9, 11, "1"}});
}
void LabelsOfView2ABC() {
    BlackLabels(19, Italic,
                {{newPlan.Stored(A), 9, -11, "A'"},
                 {newPlan.Stored(B), -23, -19, "B'"},
                 {newPlan.Stored(C), -26, -10, "C'"},
                 {newPlan.Stored(M), -13, 4, "M'"}});
    BlackLabels(15, Regular,
                {{newPlan.Stored(A), 20, -2, "2"},
                 {newPlan.Stored(B), -12, -12, "2"},
                 {newPlan.Stored(C), -14, -2, "2"},
                 {newPlan.Stored(M), 1, 12, "2"}});
}
void NLabel() {
    BlackLabels(16, Regular, {{newFront.Stored(Point1), -12, -24, "1''"}});
    BlackLabels(14, Regular, {{newFront.Stored(Point1), -5, -16, "1"}});
}
void View2AnswerLabels() {
    BlackLabels(16, Regular, {{newPlan.Stored(Point1), -5, 4, "1'"}, {newPlan.Stored(Point2), 8, -10, "2'"}});
    BlackLabels(14, Regular, {{newPlan.Stored(Point1), 2, 12, "2"}, {newPlan.Stored(Point2), 16, -2, "2"}});
}
// The labels the steps so far have written, again after a wipe has crossed
// them.
void LabelsAgain() {
    LabelsOfABCWithM();
    AxisLabels(StepReached(SecondNewAxis));
    if (StepReached(NewFrontalViews)) LabelsOfView1ABC();
    if (StepReached(NewPlanViews)) LabelsOfView2ABC();
    if (StepReached(HorizontalsInNewPlan)) NLabel();
    if (StepReached(AnswersInNewPlan)) View2AnswerLabels();
}

const TextLine Page6Number[] = {{430, 477, "4)"}};
const PageDescription Page6 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true,
                               .heading = Page6Number,
                               .headingColour = BlueText};
MORLIN_PAGE("6.9", Page6);

// The task: the heading in blue, the lines in black; its red α follows
// (Text6_9Page1).  Pages 2 to 5 in black or, with the flag, in grey, each
// item under its number in blue; the text colour is black after each.
const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = RedText,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
const PageDescription Page2Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = Page2Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
const TextLine Page3Number[] = {{430, 215, "1)"}};
const TextLine Page4Number[] = {{430, 333, "2)"}};
const TextLine Page5Number[] = {{430, 405, "3)"}};
constexpr PageDescription Item(const TextLine (&number)[1], PageItems<TextLine> lines, TextColour colour,
                               TableColour after, PageItems<SetLine> setLines = {}) {
    return {.height = PageBody,
            .colour = colour,
            .lines = lines,
            .setsTextFontHeight = true,
            .colourAfter = after,
            .heading = number,
            .headingColour = BlueText,
            .setLines = setLines};
}
// Pages 3 and 5 leave the text colour black.
const PageDescription Page3 = Item(Page3Number, Page3Lines, BlackText, BlackText, Page3SetLines);
const PageDescription Page3Grey = Item(Page3Number, Page3Lines, GreyText, BlackText, Page3SetLines);
const PageDescription Page4 = Item(Page4Number, Page4Lines, BlackText, KeepColour);
const PageDescription Page4Grey = Item(Page4Number, Page4Lines, GreyText, BlackText);
const PageDescription Page5 = Item(Page5Number, Page5Lines, BlackText, BlackText, Page5SetLines);
const PageDescription Page5Grey = Item(Page5Number, Page5Lines, GreyText, BlackText, Page5SetLines);
MORLIN_PAGE("6.9", Page1);
MORLIN_PAGE("6.9", Page2);
MORLIN_PAGE("6.9", Page2Grey);
MORLIN_PAGE("6.9", Page3);
MORLIN_PAGE("6.9", Page3Grey);
MORLIN_PAGE("6.9", Page4);
MORLIN_PAGE("6.9", Page4Grey);
MORLIN_PAGE("6.9", Page5);
MORLIN_PAGE("6.9", Page5Grey);

}  // namespace

// Leaves the red of its α.
void Text6_9Page1() {
    if (TextHidden) return;
    d.Line(ThinPen(DarkBlue), Pt{430, 110}, WindowEdge::Right);
    PrintPage(Page1);
}
void Text6_9Page2(int flag) { PrintPage(flag == 0 ? Page2 : Page2Grey); }
void Text6_9Page3(int flag) { PrintPage(flag == 0 ? Page3 : Page3Grey); }
void Text6_9Page4(int flag) { PrintPage(flag == 0 ? Page4 : Page4Grey); }
void Text6_9Page5(int flag) { PrintPage(flag == 0 ? Page5 : Page5Grey); }
void Text6_9Page6() { PrintPage(Page6); }

namespace {

void GivenPlaneAndPoint() {
    SetCaption("    6.9  Горизонталь  под  углом  к  плоскости");
    Construct();
    AxisX();
    FaceOfTriangle(plan);
    FaceOfTriangle(front);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(M), plan.Stored(M)}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    plan.Dots({A, B, C});
    LabelsOfABCWithM();
    Text6_9Page1();
}

void Method() { Text6_9Page2(0); }

void FirstNewAxis() {
    AxisX1();
    AxisLabels(false);
    Text6_9Page2(1);
    Text6_9Page3(0);
}

void NewFrontalViews() {
    View1Links(DottedLinkPen, ThinPen(DarkGreen));
    newFront.Line(ThickPen(DarkBlue), B, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(M), plan.Stored(M), newFront.Stored(M)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(A), front.Stored(B), front.Stored(C), plan.Stored(B), plan.Stored(C), newFront.Stored(B),
            newFront.Stored(C)});
    LabelsOfView1ABC();
}

void FirstLinksWiped() {
    View1Links(ErasingPen, ErasingPen);
    AxisX();
    AxisX1();
    FaceOfTriangle(plan);
    FaceOfTriangle(front);
    newFront.Line(ThickPen(DarkBlue), B, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(M), plan.Stored(M), newFront.Stored(M)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(A), front.Stored(B), front.Stored(C), plan.Stored(A), plan.Stored(B), plan.Stored(C),
            newFront.Stored(B), newFront.Stored(C)});
    LabelsAgain();
}

void ConeOfTheAngleInNewFront() {
    newFront.Line(ThickPen(Magenta), M, BaseEnd1);
    newFront.Line(M, BaseEnd2);
    newFront.PathTo(A);
    newFront.Dots(ThinPen(Magenta), ColorBrush(White), {BaseEnd1, BaseEnd2}, 2);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, 3);
    Select(ThinPen(Black));
    d.Arc(newFront.Stored(BaseEnd1), AngleArcRadius, newFront.Slope(M, BaseEnd1), EdgeSlope(), FirstToFirst);
    SelectTextColour(BlackText);
    LabelFont(17, Symbol, Regular);
    d.Label(newFront.Stored(BaseEnd1), 13, -7, "a");
    ReleaseFont();
}

void SecondNewAxis() {
    AxisX2();
    AxisLabels(true);
    Text6_9Page3(1);
    Text6_9Page4(0);
}

void NewPlanViews() {
    View2Links(DottedLinkPen, ThinPen(DarkGreen));
    FaceOfTriangle(newPlan);
    View2Dots();
    LabelsOfView2ABC();
}

void SecondLinksWiped() {
    View2Links(ErasingPen, ErasingPen);
    AxisX2();
    AxisX1();
    FaceOfTriangle(newPlan);
    View2Dots();
    LabelsAgain();
}

void ConeBaseInNewPlan() {
    d.Line(ThinPen(DarkGreen), newFront.Stored(BaseEnd1), newPlan.Stored(BaseEnd1));
    d.Line(ThinPen(DarkGreen), newFront.Stored(BaseEnd2), newPlan.Stored(BaseEnd2));
    BaseCircle();
    d.Dots(ThinPen(Magenta), ColorBrush(White),
           {newPlan.Stored(BaseEnd1), newPlan.Stored(BaseEnd2), newFront.Stored(BaseEnd1), newFront.Stored(BaseEnd2)},
           2);
}

void ConeBaseLinksWiped() {
    d.Line(ErasingPen, newFront.Stored(BaseEnd1), newPlan.Stored(BaseEnd1));
    d.Line(ErasingPen, newFront.Stored(BaseEnd2), newPlan.Stored(BaseEnd2));
    AxisX2();
    BaseCircle();
    newFront.Line(ThickPen(Magenta), BaseEnd1, M);
    d.Dots(ThinPen(Magenta), ColorBrush(White),
           {newPlan.Stored(BaseEnd1), newPlan.Stored(BaseEnd2), newFront.Stored(BaseEnd1), newFront.Stored(BaseEnd2)},
           2);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, 3);
    LabelsAgain();
}

void HorizontalInNewFront() {
    d.Line(ThickPen(Red), {P[A].x - HorizontalBeforeA, P[M].z}, {P[B].x + HorizontalBeyondB, P[M].z});
    newFront.Line(ThickPen(Red), M, HorizontalEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {newFront.Stored(M), front.Stored(M)}, 3);
    Text6_9Page4(1);
    Text6_9Page5(0);
}

void HorizontalsInNewPlan() {
    newFront.Dots(ThinPen(Red), ColorBrush(White), {Point1}, 3);
    NLabel();
    Text6_9Page5(1);
    Text6_9Page6();
}

void AnswersInNewPlan() {
    const double reach = BaseRadius() + AnswerBeyondBase;
    d.Line(ThinPen(DarkGreen), newFront.Stored(Point1), newPlan.Stored(Point1));
    d.Line(ThickPen(Red), newPlan.Stored(M), AnswerEnd(newPlan, Point2, reach, true));
    d.Line(ThickPen(Red), newPlan.Stored(M), AnswerEnd(newPlan, Point1, reach, true));
    d.Dots(ThinPen(Red), ColorBrush(White), {newFront.Stored(Point1), newPlan.Stored(Point1), newPlan.Stored(Point2)},
           3);
    View2AnswerLabels();
    Text6_9Page5(1);
    Text6_9Page6();
}

// The link from 1''1 to view 2 wiped, and 1 and 2 carried to the plan.
void LinkWipedPointsInPlan() {
    d.Line(ErasingPen, newFront.Stored(Point1), newPlan.Stored(Point1));
    d.Line(DottedLinkPen, footOnX1.Stored(Point1), newFront.Stored(Point1));
    d.Line(DottedLinkPen, footOnX2.Stored(Point1), newFront.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX1.Stored(Point1), plan.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX2.Stored(Point1), newPlan.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX1.Stored(Point1), plan.Stored(Point2));
    d.Line(ThinPen(DarkGreen), footOnX2.Stored(Point1), newPlan.Stored(Point2));
    d.Dots(ThinPen(Red), ColorBrush(White),
           {newFront.Stored(Point1), newPlan.Stored(Point1), newPlan.Stored(Point2), plan.Stored(Point1),
            plan.Stored(Point2)},
           3);
    BlackLabels(16, Regular, {{plan.Stored(Point1), -15, -10, "1'"}, {plan.Stored(Point2), -9, -20, "2'"}});
    LabelsAgain();
}

void AnswersInPlan() {
    d.Line(ThickPen(Red), plan.Stored(M), AnswerEnd(plan, Point1, AnswerThrough1InPlan, false));
    d.Line(ThickPen(Red), plan.Stored(M), AnswerEnd(plan, Point2, AnswerThrough2InPlan, true));
    plan.Dots(ThinPen(Red), ColorBrush(White), {Point1, Point2}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, 3);
    Text6_9Page2(0);
    Text6_9Page3(0);
    Text6_9Page4(0);
    Text6_9Page5(0);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPlaneAndPoint, Method, FirstNewAxis, NewFrontalViews, FirstLinksWiped, ConeOfTheAngleInNewFront, SecondNewAxis, NewPlanViews, SecondLinksWiped, ConeBaseInNewPlan, ConeBaseLinksWiped, HorizontalInNewFront, HorizontalsInNewPlan, AnswersInNewPlan, LinkWipedPointsInPlan,
    AnswersInPlan,
};
// clang-format on

}  // namespace

void Illustration6_9() { RunStep(Steps); }
