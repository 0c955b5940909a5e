// Illustration 6.9: through a point M, a horizontal inclined at 45 degrees to
// the plane of triangle ABC.  Every such line is a generator of the right
// circular cone with apex M, base in ABC and axis perpendicular to it.  A new
// frontal plane perpendicular to the horizontal AB shows ABC as an edge and
// the cone as an isosceles triangle; a new horizontal plane parallel to ABC
// shows its base as a circle about M.  The horizontal of ABC at the height
// of M meets that circle in 1 and 2: M1 and M2 are the answers.
#include "chapters/ch06/ch06.h"


namespace {

constexpr Pen DottedLinkPen = DottedPen(Red);
constexpr Brush FaceBrush = MistBrush;

// The points A, B, C and M; then the answers 1 and 2, which share their
// view 1''1 on the first new frontal plane and their feet on X1 and X2
// (kept at Point1).
enum { A, B, C, Mm, Given, Point1 = Given, Point2, Count };

double Axis, SlopeABPlan, SlopeABCNewFront, SlopeGeneratorNewFront, RadiusOfBase;
// The two new systems: the points on the first new frontal plane (A''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (A'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt X1Middle, X1Start, X1End, X2Middle, X2Start, X2End, BaseCentreNewFront, BaseEndNewFront1, BaseEndNewFront2,
    BaseEndNewPlan1, BaseEndNewPlan2, HorizontalNewFrontEnd, Answer1NewPlanEnd, Answer2NewPlanEnd, Answer1PlanEnd,
    Answer2PlanEnd;
double SlopeBaseArcStart, SlopeBaseArcEnd;


// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {490, 60, "Через точку M провести горизонталь,"},
};
// The angle α in red, a run of its line in the Symbol face of the labels.
constexpr SetFont Alpha = LabelRunFont(23, Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {435, 435, 83, BlackText, {{RunFont::Body, 0, "наклонённую к плоскости ABC на угол"},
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
    {430, 430, 307, PageColour, {{RunFont::Body, 0, "треугольника с углом"}, {Alpha, 5, "a", -3, RedText},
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
    {430,
     430,
     451,
     PageColour,
     {{RunFont::Body, 0, "и  X"}, {AxisIndex, 1, "1", 9}, {RunFont::Body, 7, "соответственно."}}},
};
const TextLine Page6Lines[] = {
    {452, 477, "Находим  точки  пересечения  горизон-"},
    {430, 500, "талей  (их  две)  с  плоскостью  ABC,  что"},
    {430, 523, "и  даёт  решение  задачи."},
};

// The drawing: every view's points in design units, drawn as free points.
const View d(DesignUnits);
// The given points in space, seen through the plan and the front.
PointTable<Count> P{{30, 210, 70}, {140, 250, 70}, {75, 280, 150}, {105, 0, 30}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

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
// The link lines of step 3 (B, C and M into view 1) in one pen pair.
void View1Links(Pen dotted, Pen green) {
    for (int i : {B, C, Mm}) {
        d.Line(dotted, plan.Stored(i), footOnX1.Stored(i));
        d.Line(dotted, plan.Stored(i), OnLevel(plan.Stored(i), Axis));
        d.Line(green, newFront.Stored(i), footOnX1.Stored(i));
        d.Line(green, front.Stored(i), OnLevel(front.Stored(i), Axis));
    }
}
// The link lines of step 7 (B, C and M into view 2).
void View2Links(Pen dotted, Pen green) {
    for (int i : {B, C, Mm}) {
        d.Line(dotted, newFront.Stored(i), footOnX1.Stored(i));
        d.Line(dotted, newFront.Stored(i), footOnX2.Stored(i));
    }
    for (int i : {B, C, Mm}) {
        d.Line(green, plan.Stored(i), footOnX1.Stored(i));
        d.Line(green, newPlan.Stored(i), footOnX2.Stored(i));
    }
}
void View2Dots() {
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    plan.Dots({Mm}, 3);
    newFront.Dots({Mm}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {newPlan.Stored(A), newPlan.Stored(B), newPlan.Stored(C), plan.Stored(A), plan.Stored(B), plan.Stored(C),
            newFront.Stored(B), newFront.Stored(C)});
}
void BaseCircle() {
    Select(ThickPen(Magenta));
    d.CircleArc(newPlan.Stored(Mm), RadiusOfBase, SlopeBaseArcStart, SlopeBaseArcEnd, SecondToSecond);
}

void LabelsOfABCWithM() {
    BlackLabels(19, Italic,
                {{{P[A].x, P[A].z}, -5, -20, "A''"},
                 {{P[A].x, P[A].y}, -16, -12, "A'"},
                 {{P[B].x, P[B].z}, 0, -20, "B''"},
                 {{P[B].x, P[B].y}, -5, 4, "B'"},
                 {{P[C].x, P[C].z}, -31, -3, "C''"},
                 {{P[C].x, P[C].y}, -12, 2, "C'"},
                 {{P[Mm].x, P[Mm].z}, -5, -22, "M''"},
                 {{P[Mm].x, P[Mm].y}, -8, 3, "M'"}});
}
void AxisLabels(bool second) {
    BlackLabels(21, Regular, {{{X1Start.x, X1Start.y}, -15, 1, "X"}});
    BlackLabels(15, Regular, {{{X1Start.x, X1Start.y}, 0, 9, "1"}});
    if (!second) return;
    BlackLabels(21, Regular, {{{X2Start.x, X2Start.y}, -26, -9, "X"}});
    BlackLabels(15, Regular, {{{X2Start.x, X2Start.y}, -12, -1, "2"}});
}
void LabelsOfView1ABC() {
    BlackLabels(
        19, Italic,
        {{newFront.Stored(B), 6, -2, "A''"}, {newFront.Stored(C), 4, -1, "C''"}, {newFront.Stored(Mm), -5, 3, "M''"}});
    BlackLabels(
        15, Regular,
        {{newFront.Stored(C), 15, 7, "1"}, {newFront.Stored(B), 17, 6, "1"}, {newFront.Stored(Mm), 9, 11, "1"}});
}
void LabelsOfView2ABC() {
    BlackLabels(19, Italic,
                {{newPlan.Stored(A), 9, -11, "A'"},
                 {newPlan.Stored(B), -23, -19, "B'"},
                 {newPlan.Stored(C), -26, -10, "C'"},
                 {newPlan.Stored(Mm), -13, 4, "M'"}});
    BlackLabels(15, Regular,
                {{newPlan.Stored(A), 20, -2, "2"},
                 {newPlan.Stored(B), -12, -12, "2"},
                 {newPlan.Stored(C), -14, -2, "2"},
                 {newPlan.Stored(Mm), 1, 12, "2"}});
}
void NLabel() {
    BlackLabels(16, Regular, {{newFront.Stored(Point1), -12, -24, "1''"}});
    BlackLabels(14, Regular, {{newFront.Stored(Point1), -5, -16, "1"}});
}
void View2AnswerLabels() {
    BlackLabels(16, Regular, {{newPlan.Stored(Point1), -5, 4, "1'"}, {newPlan.Stored(Point2), 8, -10, "2'"}});
    BlackLabels(14, Regular, {{newPlan.Stored(Point1), 2, 12, "2"}, {newPlan.Stored(Point2), 16, -2, "2"}});
}
// The labels written so far, again after an erase has crossed them.
void LabelsAgain(int step) {
    LabelsOfABCWithM();
    AxisLabels(step >= 6);
    if (step >= 3) LabelsOfView1ABC();
    if (step >= 7) LabelsOfView2ABC();
    if (step >= 12) NLabel();
    if (step >= 13) View2AnswerLabels();
}

const TextLine Page6Number[] = {{430, 477, "4)"}};
const PageDescription Page6 = {.height = TwoLevelHeight(21.5, 20.5),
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
constexpr PageDescription Item(const TextLine (&number)[1], PageItems<TextLine> lines, COLORREF colour, COLORREF after,
                               PageItems<SetLine> setLines = {}) {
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
    d.LineToRightEdge(ThinPen(DarkBlue), Pt{430, 110});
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
    Axis = 180;
    const double kbc = plan.Slope(B, C);
    P[Mm].y = P[B].y + (P[Mm].x - P[B].x) * kbc;
    d.Line(ThinPen(Black), {0, Axis}, {300, Axis});
    FaceOfTriangle(plan);
    FaceOfTriangle(front);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    plan.Dots({Mm}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    plan.Dots({A, B, C});
    LabelsOfABCWithM();
    Text6_9Page1();
}

void Method() { Text6_9Page2(0); }

void FirstNewAxis() {
    SlopeABPlan = plan.Slope(A, B);
    const double kbc = plan.Slope(B, C);
    X1Middle = {P[B].x + 50, P[B].y + 50 * kbc};
    X1Start = LineCircleCrossing(X1Middle, 110, X1Middle, -1 / SlopeABPlan, false);
    X1End = LineCircleCrossing(X1Middle, 110, X1Middle, -1 / SlopeABPlan, true);
    d.Line(ThinPen(Black), X1Start, X1End);
    AxisLabels(false);
    Text6_9Page2(1);
    Text6_9Page3(0);
}

void NewFrontalViews() {
    for (int i : {B, C, Mm}) {
        footOnX1.Set(i, Meet(plan.Stored(i), SlopeABPlan, X1Middle, -1 / SlopeABPlan));
        newFront.Set(i, LineCircleCrossing(footOnX1.Stored(i), Axis - P[i].z, plan.Stored(i), SlopeABPlan, true));
    }
    newFront.Set(A, newFront.Stored(B));
    footOnX1.Set(A, footOnX1.Stored(B));
    SlopeABCNewFront = Slope(newFront.Stored(C), newFront.Stored(B));
    X2Middle = LineCircleCrossing(newFront.Stored(B), 75, newFront.Stored(B), -1 / SlopeABCNewFront, true);
    X2Start = LineCircleCrossing(X2Middle, 100, X2Middle, SlopeABCNewFront, false);
    X2End = LineCircleCrossing(X2Middle, 100, X2Middle, SlopeABCNewFront, true);
    View1Links(DottedLinkPen, ThinPen(DarkGreen));
    newFront.Line(ThickPen(DarkBlue), B, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    plan.Dots({Mm}, 3);
    newFront.Dots({Mm}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(A), front.Stored(B), front.Stored(C), plan.Stored(B), plan.Stored(C), newFront.Stored(B),
            newFront.Stored(C)});
    LabelsOfView1ABC();
}

void FirstLinksWiped() {
    View1Links(ThinPen(White), ThinPen(White));
    d.Line(ThinPen(Black), {0, Axis}, {300, Axis});
    d.Line(ThinPen(Black), X1Start, X1End);
    FaceOfTriangle(plan);
    FaceOfTriangle(front);
    newFront.Line(ThickPen(DarkBlue), B, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    plan.Dots({Mm}, 3);
    newFront.Dots({Mm}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(A), front.Stored(B), front.Stored(C), plan.Stored(A), plan.Stored(B), plan.Stored(C),
            newFront.Stored(B), newFront.Stored(C)});
    LabelsAgain(4);
}

void ConeOfTheAngleInNewFront() {
    BaseCentreNewFront = Meet(newFront.Stored(Mm), -1 / SlopeABCNewFront, newFront.Stored(A), SlopeABCNewFront);
    RadiusOfBase = Distance(newFront.Stored(Mm), BaseCentreNewFront);
    BaseEndNewFront1 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeABCNewFront,
                                          false);
    BaseEndNewFront2 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeABCNewFront, true);
    SlopeGeneratorNewFront = Slope(newFront.Stored(Mm), BaseEndNewFront1);
    d.Line(ThickPen(Magenta), newFront.Stored(Mm), BaseEndNewFront1);
    d.Line(newFront.Stored(Mm), Pt{BaseEndNewFront2.x, BaseEndNewFront2.y});
    d.PathTo(newFront.Stored(A));
    d.Dots(ThinPen(Magenta), ColorBrush(White), {BaseEndNewFront1, BaseEndNewFront2}, 2);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    Select(ThinPen(Black));
    d.CircleArc(BaseEndNewFront1, 11, SlopeGeneratorNewFront, SlopeABCNewFront, FirstToFirst);
    SelectTextColour(BlackText);
    LabelFont(17, Symbol, Regular);
    d.Label(Pt{BaseEndNewFront1.x, BaseEndNewFront1.y}, 13, -7, "a");
    ReleaseFont();
}

void SecondNewAxis() {
    d.Line(ThinPen(Black), X2Start, X2End);
    AxisLabels(true);
    Text6_9Page3(1);
    Text6_9Page4(0);
}

void NewPlanViews() {
    for (int i = 0; i < Given; ++i) {
        footOnX2.Set(i, Meet(newFront.Stored(i), -1 / SlopeABCNewFront, X2End, SlopeABCNewFront));
        newPlan.Set(i, LineCircleCrossing(footOnX2.Stored(i), Distance(plan.Stored(i), footOnX1.Stored(i)),
                                          footOnX2.Stored(i), -1 / SlopeABCNewFront, true));
    }
    View2Links(DottedLinkPen, ThinPen(DarkGreen));
    FaceOfTriangle(newPlan);
    View2Dots();
    LabelsOfView2ABC();
}

void SecondLinksWiped() {
    View2Links(ThinPen(White), ThinPen(White));
    d.Line(ThinPen(Black), X2Start, X2End);
    d.Line(ThinPen(Black), X1Start, X1End);
    FaceOfTriangle(newPlan);
    View2Dots();
    LabelsAgain(8);
}

void ConeBaseInNewPlan() {
    BaseEndNewPlan1 = LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase, newPlan.Stored(Mm), SlopeABCNewFront, false);
    BaseEndNewPlan2 = LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase, newPlan.Stored(Mm), SlopeABCNewFront, true);
    SlopeBaseArcStart = Slope(newPlan.Stored(Mm), newPlan.Stored(B) + Pt{-25, 0});
    SlopeBaseArcEnd = Slope(newPlan.Stored(Mm), newPlan.Stored(B) + Pt{7, 0});
    d.Line(ThinPen(DarkGreen), BaseEndNewFront1, BaseEndNewPlan1);
    d.Line(ThinPen(DarkGreen), BaseEndNewFront2, BaseEndNewPlan2);
    BaseCircle();
    d.Dots(ThinPen(Magenta), ColorBrush(White), {BaseEndNewPlan1, BaseEndNewPlan2, BaseEndNewFront1, BaseEndNewFront2},
           2);
}

void ConeBaseLinksWiped() {
    d.Line(ThinPen(White), BaseEndNewFront1, BaseEndNewPlan1);
    d.Line(ThinPen(White), BaseEndNewFront2, BaseEndNewPlan2);
    d.Line(ThinPen(Black), X2Start, X2End);
    BaseCircle();
    d.Line(ThickPen(Magenta), BaseEndNewFront1, newFront.Stored(Mm));
    d.Dots(ThinPen(Magenta), ColorBrush(White), {BaseEndNewPlan1, BaseEndNewPlan2, BaseEndNewFront1, BaseEndNewFront2},
           2);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    LabelsAgain(10);
}

void HorizontalInNewFront() {
    newFront.Set(Point1, Meet(newFront.Stored(Mm), -1 / SlopeABPlan, BaseEndNewFront1, SlopeABCNewFront));
    HorizontalNewFrontEnd = LineCircleCrossing(newFront.Stored(Mm), 180, newFront.Stored(Mm), -1 / SlopeABPlan, true);
    d.Line(ThickPen(Red), {P[A].x - 10, P[Mm].z}, {P[B].x + 40, P[Mm].z});
    d.Line(ThickPen(Red), newFront.Stored(Mm), HorizontalNewFrontEnd);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    front.Dots({Mm}, 3);
    Text6_9Page4(1);
    Text6_9Page5(0);
}

void HorizontalsInNewPlan() {
    newPlan.Set(Point2, LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase, newFront.Stored(Point1),
                                           -1 / SlopeABCNewFront, false));
    newPlan.Set(Point1, LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase, newFront.Stored(Point1),
                                           -1 / SlopeABCNewFront, true));
    Answer1NewPlanEnd = LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase + 30, newPlan.Stored(Mm),
                                           Slope(newPlan.Stored(Mm), newPlan.Stored(Point2)), true);
    Answer2NewPlanEnd = LineCircleCrossing(newPlan.Stored(Mm), RadiusOfBase + 30, newPlan.Stored(Mm),
                                           Slope(newPlan.Stored(Mm), newPlan.Stored(Point1)), true);
    newFront.Dots(ThinPen(Red), ColorBrush(White), {Point1}, 3);
    NLabel();
    Text6_9Page5(1);
    Text6_9Page6();
}

void AnswersInNewPlan() {
    d.Line(ThinPen(DarkGreen), newFront.Stored(Point1), newPlan.Stored(Point1));
    d.Line(ThickPen(Red), newPlan.Stored(Mm), Answer1NewPlanEnd);
    d.Line(ThickPen(Red), newPlan.Stored(Mm), Answer2NewPlanEnd);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (const Pt& p : {newFront.Stored(Point1), newPlan.Stored(Point1), newPlan.Stored(Point2)}) d.Dots({p}, 3);
    View2AnswerLabels();
    Text6_9Page5(1);
    Text6_9Page6();
}

void PointsInPlan() {
    footOnX2.Set(Point1, Meet(newFront.Stored(Point1), -1 / SlopeABCNewFront, X2Start, SlopeABCNewFront));
    footOnX1.Set(Point1, Meet(newFront.Stored(Point1), SlopeABPlan, X1Start, -1 / SlopeABPlan));
    plan.Set(Point1,
             LineCircleCrossing(footOnX1.Stored(Point1), Distance(footOnX2.Stored(Point1), newPlan.Stored(Point1)),
                                footOnX1.Stored(Point1), SlopeABPlan, false));
    plan.Set(Point2,
             LineCircleCrossing(footOnX1.Stored(Point1), Distance(footOnX2.Stored(Point1), newPlan.Stored(Point2)),
                                footOnX1.Stored(Point1), SlopeABPlan, false));
    Answer1PlanEnd = LineCircleCrossing(plan.Stored(Mm), 80, plan.Stored(Mm),
                                        Slope(plan.Stored(Mm), plan.Stored(Point1)), false);
    Answer2PlanEnd = LineCircleCrossing(plan.Stored(Mm), 100, plan.Stored(Mm),
                                        Slope(plan.Stored(Mm), plan.Stored(Point2)), true);
    d.Line(ThinPen(White), newFront.Stored(Point1), newPlan.Stored(Point1));
    d.Line(DottedLinkPen, footOnX1.Stored(Point1), newFront.Stored(Point1));
    d.Line(DottedLinkPen, footOnX2.Stored(Point1), newFront.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX1.Stored(Point1), plan.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX2.Stored(Point1), newPlan.Stored(Point1));
    d.Line(ThinPen(DarkGreen), footOnX1.Stored(Point1), plan.Stored(Point2));
    d.Line(ThinPen(DarkGreen), footOnX2.Stored(Point1), newPlan.Stored(Point2));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (const Pt& p : {newFront.Stored(Point1), newPlan.Stored(Point1), newPlan.Stored(Point2), plan.Stored(Point1),
                        plan.Stored(Point2)})
        d.Dots({p}, 3);
    BlackLabels(16, Regular, {{plan.Stored(Point1), -15, -10, "1'"}, {plan.Stored(Point2), -9, -20, "2'"}});
    LabelsAgain(14);
}

void AnswersInPlan() {
    d.Line(ThickPen(Red), plan.Stored(Mm), Answer1PlanEnd);
    d.Line(ThickPen(Red), plan.Stored(Mm), Answer2PlanEnd);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({Point1}, 3);
    plan.Dots({Point2}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Mm}, 3);
    Text6_9Page2(0);
    Text6_9Page3(0);
    Text6_9Page4(0);
    Text6_9Page5(0);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPlaneAndPoint, Method, FirstNewAxis, NewFrontalViews, FirstLinksWiped, ConeOfTheAngleInNewFront, SecondNewAxis, NewPlanViews, SecondLinksWiped, ConeBaseInNewPlan, ConeBaseLinksWiped, HorizontalInNewFront, HorizontalsInNewPlan, AnswersInNewPlan, PointsInPlan,
    AnswersInPlan,
};
// clang-format on

}  // namespace

void Illustration6_9() { RunStep(Steps); }
