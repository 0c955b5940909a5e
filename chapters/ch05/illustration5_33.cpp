// Exercise 5.33: six questions on the ways of transforming a drawing, each
// one page with answer boxes, a score panel after each and the summary with
// its grade.  Question 1 (drawn when the item opens) and question 2 are
// statement rows in random order, questions 3-6 four pictures each in the
// random boxes of PrepareAnswerSlots; after question 6 comes the summary
// (DrawQuizSummary).
#include "chapters/ch05/quiz5_33.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

short ExerciseMode5_33 = ExerciseOff;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

using namespace transformations_quiz;

constexpr int StepCount = 10;

// The slots of the right answers: options 1, 2, 4, 6, 8 of question 1,
// 2 and 3 of question 2, then the right boxes of questions 3-6.
const int RightSlots[] = {1, 2, 4, 6, 8, 10, 11, 14, 16, 18, 20, 21, 24, 26, 27};

const char* const Question1 = "1. Отметьте  известные  способы  преобразования  чертежа";
const char* const Options1[9] = {
    nullptr,
    "Замена  плоскостей  проекций",
    "Поворот  вокруг  проецирующей  прямой",
    "Зеркальное  отражение",
    "Поворот  вокруг следа  плоскости",
    "Поворот  вокруг  прямой  общего  положения",
    "Плоскопараллельный  перенос",
    "Вращение  вокруг  плоскости",
    "Поворот  вокруг  прямой  уровня",
};
const char* const Options2[5] = {
    nullptr,
    "Плоскопараллельное перемещение",
    "Замена плоскостей проекций",
    "Поворот вокруг следа плоскости",
    "Поворот вокруг фронтали",
};

void DrawQuestion1() {
    LayStatementRows(8, AnswerLayout().top, 50);
    DealStatementRows(8);
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop8, 8);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({40, 10}, 0, 0, Question1);
    for (int k = 1; k <= 8; ++k) Page.Label({100, AnswerLayout().rowTop8[k]}, 0, 0, Options1[k]);
    ReleaseFont();
}

// The points of question 2 in design units: X in every view, Z in the
// frontal view, Y in the plan and the new view.  The point of X where the traces meet (its z is
// X's height), the top of f0, the end of h0; the base ABC and the apex S;
// the point where X1 crosses h0' and the ends of X1; the feet of A, B, C, S
// on X1 and the new view S1; a point 1 of f0 (1' on X), its foot on X1 and
// its new view; the section points 1-3 in the new view and in the plan;
// where their turns about h0 meet the line of X1, and the corners of the
// section's true shape; the middle of the link of 1 (z: of 1''1') for its
// ticks.
namespace Question2 {
// clang-format off
enum : int {
    TracesMeet, FTraceTop, HTraceEnd, A, B, C, S, X1OnH, X1End, X1Start, AOnX1, BOnX1, COnX1, SOnX1, S1, One, OneOnX1,
    One1, Section1New, Section2New, Section3New, Section1, Section2, Section3, Arc1OnX1, Arc2OnX1, Arc3OnX1,
    Section1True, Section2True, Section3True, PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
// A point of the plan (and of the new view), of the frontal view, and the
// frontal view's point on X below a point.
Pt InPlan(int i) { return {P[i].x, P[i].y}; }
Pt InFront(int i) { return {P[i].x, P[i].z}; }
Pt OnAxis(int i) { return {P[i].x, P[TracesMeet].z}; }
// The corners, their feet on X1 and the section points on their edges.
struct Edge {
    int corner, onX1, sectionNew, section, arcOnX1, sectionTrue;
};
const Edge Edges[] = {{A, AOnX1, Section1New, Section1, Arc1OnX1, Section1True},
                      {B, BOnX1, Section2New, Section2, Arc2OnX1, Section2True},
                      {C, COnX1, Section3New, Section3, Arc3OnX1, Section3True}};
// The slopes of the plane's horizontal trace (the new axis X1 runs across
// it) and of the plane's edge view in the new view; the radius of the turn
// of an edge's section point about the horizontal trace.
double SlopeNewAxis() { return Slope(OnAxis(TracesMeet), InPlan(HTraceEnd)); }
double SlopeEdge() { return Slope(InPlan(X1OnH), InPlan(One1)); }
double TurnRadius(const Edge& e) { return Distance(InPlan(X1OnH), InPlan(e.sectionNew)); }
}  // namespace Question2

// The pyramid cut by a plane given by its traces: the change of the frontal
// plane that shows the plane edge-on, and the turn of the plane about its
// horizontal trace into the horizontal plane with the true shape of the
// section.
void ComputeQuestion2() {
    using namespace Question2;
    P[TracesMeet].x = 45;
    P[TracesMeet].z = AnswerLayout().top + 170;
    P[FTraceTop].x = 350;
    P[FTraceTop].z = P[TracesMeet].z - 150;
    P[HTraceEnd].x = 300;
    P[HTraceEnd].y = P[TracesMeet].z + 200;
    const double baseX[3] = {132, 187, 262}, baseY[3] = {20, 85, 32};
    for (int i = 0; i < 3; ++i) plan.Set(Edges[i].corner, baseX[i], P[TracesMeet].z + baseY[i]);
    P[S] = {210, P[TracesMeet].z + 50, P[FTraceTop].z + 40};
    plan.Set(X1OnH, 0.35 * OnAxis(TracesMeet) + 0.65 * InPlan(HTraceEnd));
    const double slopeNewAxis = SlopeNewAxis();
    plan.Set(X1End, PointAlong(InPlan(X1OnH), -1 / slopeNewAxis, 150, LargerX));
    plan.Set(X1Start, PointAlong(InPlan(X1OnH), -1 / slopeNewAxis, 120, SmallerX));
    for (const Edge& e : Edges)
        plan.Set(e.onX1, Meet(InPlan(e.corner), slopeNewAxis, InPlan(X1OnH), -1 / slopeNewAxis));
    plan.Set(SOnX1, Meet(InPlan(S), slopeNewAxis, InPlan(X1OnH), -1 / slopeNewAxis));
    plan.Set(S1, PointAlong(InPlan(SOnX1), slopeNewAxis, P[TracesMeet].z - P[S].z, LargerX));
    const Pt one = 0.35 * InFront(TracesMeet) + 0.65 * InFront(FTraceTop);
    P[One].x = one.x;
    P[One].z = one.y;
    plan.Set(OneOnX1, Meet(OnAxis(One), slopeNewAxis, InPlan(X1OnH), -1 / slopeNewAxis));
    plan.Set(One1, PointAlong(InPlan(OneOnX1), slopeNewAxis, P[TracesMeet].z - P[One].z, LargerX));
    const double slopeEdge = SlopeEdge();
    for (const Edge& e : Edges)
        plan.Set(e.sectionNew, Meet(InPlan(X1OnH), slopeEdge, InPlan(S1), Slope(InPlan(S1), InPlan(e.onX1))));
    for (const Edge& e : Edges)
        plan.Set(e.section, Meet(InPlan(e.sectionNew), slopeNewAxis, InPlan(S), Slope(InPlan(S), InPlan(e.corner))));
    for (const Edge& e : Edges)
        plan.Set(e.arcOnX1, PointAlong(InPlan(X1OnH), -1 / slopeNewAxis, TurnRadius(e), SmallerX));
    for (const Edge& e : Edges)
        plan.Set(e.sectionTrue, Meet(InPlan(e.arcOnX1), slopeNewAxis, InPlan(e.section), -1 / slopeNewAxis));
}

void DrawQuestion2Picture() {
    using namespace Question2;
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    plan.Polygon({Section1True, Section2True, Section3True});
    Select(PaleLavenderBrush);
    plan.Polygon({Section1, Section2, Section3});
    Page.Path(ThickPen(Black), {InFront(FTraceTop), InFront(TracesMeet), InPlan(X1OnH)});
    for (const Edge& e : Edges) Page.Line(InFront(S), OnAxis(e.corner));
    Page.Line(OnAxis(A), OnAxis(C));
    plan.Path({A, B, C, A});
    for (const Edge& e : Edges) plan.Line(S, e.corner);
    for (const Edge& e : Edges) plan.Line(S1, e.onX1);
    plan.Line(COnX1, BOnX1);
    plan.Line(X1OnH, Section2New);
    plan.Line(One1, Section3New);
    plan.Line(ThickPen(DarkBlue), Section2New, Section3New);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    Page.Line(OnAxis(TracesMeet) + Pt{-10, 0}, OnAxis(FTraceTop) + Pt{20, 0});
    plan.Line(X1Start, X1End);
    Page.Path({InFront(One), OnAxis(One), InPlan(One1)});
    for (const Edge& e : Edges) plan.Line(e.sectionNew, e.section);
    for (const Edge& e : Edges) Page.Arc(InPlan(X1OnH), TurnRadius(e), -1 / SlopeNewAxis(), SlopeEdge(), SecondToFirst);
    for (const Edge& e : Edges) plan.Path({e.arcOnX1, e.sectionTrue, e.section});
    Page.Dots({InFront(One)});
    plan.Dots({Section1True, Section2True, Section3True});
    plan.Dots({One1, Section1New, Section2New, Section3New, Section1, Section2, Section3}, 2);
    // The ticks on the link of 1: at the middle of 1's new link and of 1''1'.
    const Pt midNewLink = Midpoint(InPlan(OneOnX1), InPlan(One1));
    const Pt midLink = Midpoint(InFront(One), OnAxis(One));
    Page.Line(midNewLink + Pt{-6, 2}, midNewLink + Pt{6, -2});
    SelectTextColour(BlackText);
    Page.Labels(19, Times, Italic,
                {{InFront(S), -5, -20, "S''"}, {InFront(FTraceTop), -5, 5, "f"}, {InPlan(S1), -2, 7, "S''"}});
    Page.LabelBar(InPlan(S1), -2, 13, 7);
    Page.Line(midLink + Pt{-6, 7}, midLink + Pt{6, 13});
    Page.Labels(15, Times, Regular, {{InFront(FTraceTop), 2, 15, "0"}});
    Page.Labels(16, Times, Regular, {{InFront(One), -5, -20, "1''"}, {InPlan(One1), -10, 10, "1''"}});
    Page.LabelBar(InPlan(One1), -10, 3, 10);
}

void DrawQuestion2() {
    LayStatementRows(4, 140, 60);
    DealStatementRows(4);
    ComputeQuestion2();
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    for (int k = 1; k <= 4; ++k)
        Page.Rectangle({415, AnswerLayout().rowTop8[k]},
                       {415 + AnswerLayout().tickWidth, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight});
    DrawPictureFrame(30, 385);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    DrawQuestion2Picture();
    Question({{40, 10, "2. Какие преобразования использованы для нахождения"},
              {220, 35, "натуральной формы плоского среза пирамиды?"}});
    LabelFont(21, Times, Regular);
    for (int k = 1; k <= 4; ++k) Page.Label({450, AnswerLayout().rowTop8[k]}, 0, 0, Options2[k]);
    ReleaseFont();
}

// The summary: the totals of the six questions, the points scaled to 5 and
// the grade.
void DrawQuizSummary() {
    short totalRight = 0, totalWrong = 0;
    double pointsTotal = 0;
    for (int q = 1; q <= 6; ++q) {
        int right = 0, wrong = 0;
        pointsTotal += transformations_quiz::Points(q, &right, &wrong);
        totalRight = (short)(totalRight + (short)right);
        totalWrong = (short)(totalWrong + (short)wrong);
    }
    const double pointsOutOfFive = pointsTotal * 5 / 6;
    const short grade = (short)transformations_quiz::Grade(pointsOutOfFive);
    DrawExerciseSummary(NoPen, totalRight, totalWrong, pointsOutOfFive, grade);
    ExerciseMode5_33 = ExerciseOff;
}

}  // namespace

bool transformations_quiz::IsRight(int slot) {
    for (int s : RightSlots)
        if (s == slot) return true;
    return false;
}

int transformations_quiz::First(int question) { return question == 1 ? 1 : question == 2 ? 9 : 4 * question + 1; }
int transformations_quiz::Count(int question) { return question == 1 ? 8 : 4; }

double transformations_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > 6) return 0;
    const int first = transformations_quiz::First(question);
    for (int slot = first; slot < first + transformations_quiz::Count(question); ++slot) {
        if (AnswerFlags[slot] == 0) continue;
        if (transformations_quiz::IsRight(slot)) ++*right;
        else ++*wrong;
    }
    return (*right - *wrong) / (question == 1 ? 5.0 : 2.0);
}

int transformations_quiz::Grade(double points) { return MarkOf(points, {1.9, 2.85, 3.85, 4.7}); }

void Illustration5_33() {
    const int q = QuestionDue();
    if (q > StepCount) return;
    // Every question is drawn in answering mode, however it was reached (a
    // key pressed while a score panel was shown included), so that its boxes
    // take ticks and its "готово" shows its panel.
    if (q <= 6) ExerciseMode5_33 = ExerciseAnswering;
    // An exercise keeps its own switch: what a step draws depends on the answering mode the clicks left.
    switch (q) {
    case 1:
        SetCaption("   5.33  Вопросы  и  упражнения");
        ClearScreen();
        PrepareAnswerSlots();
        ExerciseMode5_33 = ExerciseAnswering;
        DrawQuestion1();
        break;
    case 2: DrawQuestion2(); break;
    case 3: transformations_quiz::DrawQuestion3(); break;
    case 4: transformations_quiz::DrawQuestion4(); break;
    case 5: transformations_quiz::DrawQuestion5(); break;
    case 6: transformations_quiz::DrawQuestion6(); break;
    case 7: DrawQuizSummary(); break;
    default: break;
    }
    AdvanceStep();
}
