// Exercise 5.33: six questions on the ways of transforming a drawing, each
// one page with answer boxes, a score panel after each and the summary with
// its grade.  Question 1 (step 0) and question 2 (step 1) are statement
// rows in random order, questions 3-6 (steps 2-5) four pictures each in the
// random boxes of PrepareAnswerSlots; step 6 is the summary.
#include "chapters/ch05/quiz5_33.h"
#include "kit/drawing.h"

#include <cmath>

short ExerciseMode5_33 = 0;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const Drawing Page(DesignUnits);

using namespace quiz5_33;

constexpr int StepCount = 10;

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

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

// Draws n keys and sorts them downwards, carrying the row tops along: the
// rows come in a random order while option k keeps its slot.
void ShuffleRows(int n) {
    for (int k = 1; k <= n; ++k) tx[k] = RandomKey();
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (tx[i] < tx[j]) {
                const double key = tx[i];
                tx[i] = tx[j];
                tx[j] = key;
                const double top = Answers.rowTop[i];
                Answers.rowTop[i] = Answers.rowTop[j];
                Answers.rowTop[j] = top;
            }
}

void DrawQuestion1() {
    for (int k = 1; k <= 8; ++k) Answers.rowTop[k] = Answers.top + 50 * (k - 1);
    ShuffleRows(8);
    ClearScreen();
    DrawStatementBand(Answers.rowTop.data(), 8);
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(25 * ScaleY), Times, Regular);
    Page.Label({40, 10}, 0, 0, Question1);
    for (int k = 1; k <= 8; ++k) Page.Label({100, Answers.rowTop[k]}, 0, 0, Options1[k]);
    ReleaseFont();
}

// Question 2: the slopes of the new axis and of the plane's edge view in the
// new view; the radii of the turns of the section points about the plane's
// horizontal trace; the section's true shape and its plan in whole pixels.
double SlopeNewAxis, SlopeEdge, RadiusOf1, RadiusOf2, RadiusOf3;
POINT SectionTrueShape[3], SectionPlan[3];

// The point table of question 2: the frontal view in tx/tz, the plan and
// the new view in tx/ty.  The point of X where the traces meet (its z is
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
    One1, Section1New = 20, Section2New, Section3New, Section1 = 25, Section2, Section3, Arc1OnX1, Arc2OnX1, Arc3OnX1,
    Section1True, Section2True, Section3True, MidOneLink,
};
// clang-format on
}  // namespace Question2
// The summary keeps the total of the points and that total scaled to 5 in
// the table's first two x entries.
namespace Summary {
enum : int { PointsTotal, PointsOutOfFive };
}

// The pyramid cut by a plane given by its traces: the change of the frontal
// plane that shows the plane edge-on, and the turn of the plane about its
// horizontal trace into the horizontal plane with the true shape of the
// section.  tx the x, tz the y of the frontal view, ty that of the
// horizontal and of the new view.
void ComputeQuestion2() {
    using namespace Question2;
    tx[TracesMeet] = 45 * ScaleX;
    tz[TracesMeet] = Sy(Answers.top + 170);
    tx[FTraceTop] = 350 * ScaleX;
    tz[FTraceTop] = tz[TracesMeet] - 150 * ScaleY;
    tx[HTraceEnd] = 300 * ScaleX;
    ty[HTraceEnd] = tz[TracesMeet] + 200 * ScaleY;
    const double baseX[3] = {132, 187, 262}, baseY[3] = {20, 85, 32};
    for (int i = 0; i < 3; ++i) {
        tx[A + i] = baseX[i] * ScaleX;
        ty[A + i] = tz[TracesMeet] + baseY[i] * ScaleY;
    }
    tx[S] = 210 * ScaleX;
    tz[S] = tz[FTraceTop] + 40 * ScaleY;
    ty[S] = tz[TracesMeet] + 50 * ScaleY;
    auto set = [](int i, Pt p) {
        tx[i] = p.x;
        ty[i] = p.y;
    };
    auto h = [](int i) { return Pt{tx[i], ty[i]}; };
    tx[X1OnH] = 0.35 * tx[TracesMeet] + 0.65 * tx[HTraceEnd];
    ty[X1OnH] = 0.35 * tz[TracesMeet] + 0.65 * ty[HTraceEnd];
    SlopeNewAxis = (ty[HTraceEnd] - tz[TracesMeet]) / (tx[HTraceEnd] - tx[TracesMeet]);
    set(X1End, AlongFrom(h(X1OnH), -1 / SlopeNewAxis, 150 * ScaleY, true));
    set(X1Start, AlongFrom(h(X1OnH), -1 / SlopeNewAxis, 120 * ScaleY, false));
    for (int i = 0; i < 4; ++i) set(AOnX1 + i, Meet(h(A + i), SlopeNewAxis, h(X1OnH), -1 / SlopeNewAxis));
    set(S1, AlongFrom(h(SOnX1), SlopeNewAxis, tz[TracesMeet] - tz[S], true));
    tx[One] = 0.35 * tx[TracesMeet] + 0.65 * tx[FTraceTop];
    tz[One] = 0.35 * tz[TracesMeet] + 0.65 * tz[FTraceTop];
    set(OneOnX1, Meet({tx[One], tz[TracesMeet]}, SlopeNewAxis, h(X1OnH), -1 / SlopeNewAxis));
    set(One1, AlongFrom(h(OneOnX1), SlopeNewAxis, tz[TracesMeet] - tz[One], true));
    SlopeEdge = Slope(h(X1OnH), h(One1));
    const double newEdgeA = Slope(h(S1), h(AOnX1));
    const double newEdgeB = Slope(h(S1), h(BOnX1));
    const double newEdgeC = Slope(h(S1), h(COnX1));
    set(Section1New, Meet(h(X1OnH), SlopeEdge, h(S1), newEdgeA));
    set(Section2New, Meet(h(X1OnH), SlopeEdge, h(S1), newEdgeB));
    set(Section3New, Meet(h(X1OnH), SlopeEdge, h(S1), newEdgeC));
    const double planEdgeA = Slope(h(S), h(A));
    const double planEdgeB = Slope(h(S), h(B));
    const double planEdgeC = Slope(h(S), h(C));
    set(Section1, Meet(h(Section1New), SlopeNewAxis, h(S), planEdgeA));
    set(Section2, Meet(h(Section2New), SlopeNewAxis, h(S), planEdgeB));
    set(Section3, Meet(h(Section3New), SlopeNewAxis, h(S), planEdgeC));
    RadiusOf1 = Distance(h(X1OnH), h(Section1New));
    RadiusOf2 = Distance(h(X1OnH), h(Section2New));
    RadiusOf3 = Distance(h(X1OnH), h(Section3New));
    set(Arc1OnX1, AlongFrom(h(X1OnH), -1 / SlopeNewAxis, RadiusOf1, false));
    set(Arc2OnX1, AlongFrom(h(X1OnH), -1 / SlopeNewAxis, RadiusOf2, false));
    set(Arc3OnX1, AlongFrom(h(X1OnH), -1 / SlopeNewAxis, RadiusOf3, false));
    for (int i = 0; i < 3; ++i)
        set(Section1True + i, Meet(h(Arc1OnX1 + i), SlopeNewAxis, h(Section1 + i), -1 / SlopeNewAxis));
    for (int i = 0; i < 3; ++i) {
        SectionTrueShape[i] = {Trunc(tx[Section1True + i]), Trunc(ty[Section1True + i])};
        SectionPlan[i] = {Trunc(tx[Section1 + i]), Trunc(ty[Section1 + i])};
    }
    tx[MidOneLink] = (tx[OneOnX1] + tx[One1]) / 2;
    ty[MidOneLink] = (ty[OneOnX1] + ty[One1]) / 2;
    tz[MidOneLink] = (tz[One] + tz[TracesMeet]) / 2;
}

void DrawQuestion2Picture() {
    using namespace Question2;
    auto h = [](int i) { return Pt{tx[i], ty[i]}; };
    auto f = [](int i) { return Pt{tx[i], tz[i]}; };
    auto onAxis = [](int i) { return Pt{tx[i], tz[TracesMeet]}; };
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    DrawPolygon(SectionTrueShape, 3);
    Select(PaleLavenderBrush);
    DrawPolygon(SectionPlan, 3);
    Select(ThickPen(Black));
    Path({f(FTraceTop), f(TracesMeet), h(X1OnH)});
    for (int i = A; i <= C; ++i) Line(f(S), onAxis(i));
    Line(onAxis(A), onAxis(C));
    Path({h(A), h(B), h(C), h(A)});
    for (int i = A; i <= C; ++i) Line(h(S), h(i));
    for (int i = AOnX1; i <= COnX1; ++i) Line(h(S1), h(i));
    Line(h(COnX1), h(BOnX1));
    Line(h(X1OnH), h(Section2New));
    Line(h(One1), h(Section3New));
    Select(ThickPen(DarkBlue));
    Line(h(Section2New), h(Section3New));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    Line({tx[TracesMeet] - 10 * ScaleX, tz[TracesMeet]}, {tx[FTraceTop] + 20 * ScaleX, tz[TracesMeet]});
    Line(h(X1Start), h(X1End));
    Path({f(One), onAxis(One), h(One1)});
    for (int i = 0; i < 3; ++i) Line(h(Section1New + i), h(Section1 + i));
    Arc(h(X1OnH), RadiusOf1, -1 / SlopeNewAxis, SlopeEdge, 2);
    Arc(h(X1OnH), RadiusOf2, -1 / SlopeNewAxis, SlopeEdge, 2);
    Arc(h(X1OnH), RadiusOf3, -1 / SlopeNewAxis, SlopeEdge, 2);
    for (int i = 0; i < 3; ++i) Path({h(Arc1OnX1 + i), h(Section1True + i), h(Section1 + i)});
    Dot(front.At(One), FloatScaled{3});
    for (int i = Section1True; i <= Section3True; ++i) Dot(plan.At(i), FloatScaled{3});
    plan.Dots({One1, Section1New, Section2New, Section3New, Section1, Section2, Section3}, 2);
    Line(MovedBy(h(MidOneLink), -6, 2), MovedBy(h(MidOneLink), 6, -2));
    SelectTextColour(BlackText);
    Tags(19, Times, Italic, {{f(S), -5, -20, "S''"}, {f(FTraceTop), -5, 5, "f"}, {h(S1), -2, 7, "S''"}});
    LabelBar(h(S1), -2, 13, 7);
    Line(MovedBy({tx[One], tz[MidOneLink]}, -6, 7), MovedBy({tx[One], tz[MidOneLink]}, 6, 13));
    Tags(15, Times, Regular, {{f(FTraceTop), 2, 15, "0"}});
    Tags(16, Times, Regular, {{f(One), -5, -20, "1''"}, {h(One1), -10, 10, "1''"}});
    LabelBar(h(One1), -10, 3, 10);
}

void DrawQuestion2() {
    const double tops[5] = {0, 140, 200, 260, 320};
    for (int k = 1; k <= 4; ++k) Answers.rowTop[k] = tops[k];
    ShuffleRows(4);
    ComputeQuestion2();
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    for (int k = 1; k <= 4; ++k)
        Page.Rectangle({415, Answers.rowTop[k]}, {415 + Answers.tickWidth, Answers.rowTop[k] + Answers.tickHeight});
    DrawPictureFrame(30, 385);
    DrawDoneButton(0);
    DrawQuestion2Picture();
    Question({{40, 10, "2. Какие преобразования использованы для нахождения"},
              {220, 35, "натуральной формы плоского среза пирамиды ?"}});
    SelectFont(0, Trunc(21 * ScaleY), Times, Regular);
    for (int k = 1; k <= 4; ++k) Page.Label({450, Answers.rowTop[k]}, 0, 0, Options2[k]);
    ReleaseFont();
}

// The summary: the totals of the six questions, the points scaled to 5 and
// the grade.
void DrawQuizSummary() {
    short totalRight = 0, totalWrong = 0;
    using namespace Summary;
    tx[PointsTotal] = 0;
    for (int q = 1; q <= 6; ++q) {
        int right = 0, wrong = 0;
        tx[PointsTotal] += Quiz5_33Points(q, &right, &wrong);
        totalRight = (short)(totalRight + (short)right);
        totalWrong = (short)(totalWrong + (short)wrong);
    }
    tx[PointsOutOfFive] = tx[PointsTotal] * 5 / 6;
    const short grade = (short)Quiz5_33Grade(tx[PointsOutOfFive]);
    DrawExerciseSummary(NoPen, totalRight, totalWrong, tx[PointsOutOfFive], grade);
    ExerciseMode5_33 = 0;
}

}  // namespace

bool Quiz5_33IsRight(int slot) {
    for (int s : RightSlots)
        if (s == slot) return true;
    return false;
}

int Quiz5_33First(int question) { return question == 1 ? 1 : question == 2 ? 9 : 4 * question + 1; }
int Quiz5_33Count(int question) { return question == 1 ? 8 : 4; }

double Quiz5_33Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > 6) return 0;
    const int first = Quiz5_33First(question);
    for (int slot = first; slot < first + Quiz5_33Count(question); ++slot) {
        if (AnswerFlags[slot] == 0) continue;
        if (Quiz5_33IsRight(slot)) ++*right;
        else ++*wrong;
    }
    return (*right - *wrong) / (question == 1 ? 5.0 : 2.0);
}

int Quiz5_33Grade(double points) { return MarkOf(points, {1.9, 2.85, 3.85, 4.7}); }

void Illustration5_33() {
    if (StepIndex == StepCount) return;
    // Every question is drawn in answering mode, however it was reached (a
    // key pressed while a score panel was shown included), so that its boxes
    // take ticks and its "готово" shows its panel.
    if (StepIndex <= 5) ExerciseMode5_33 = 1;
    // An exercise keeps its own switch: what a step draws depends on the answering mode the clicks left.
    switch (StepIndex) {
    case 0:
        SetCaption("   5.33  Вопросы  и  упражнения");
        ClearScreen();
        PrepareAnswerSlots();
        ExerciseMode5_33 = 1;
        DrawQuestion1();
        break;
    case 1: DrawQuestion2(); break;
    case 2: DrawQuiz5_33Question3(); break;
    case 3: DrawQuiz5_33Question4(); break;
    case 4: DrawQuiz5_33Question5(); break;
    case 5: DrawQuiz5_33Question6(); break;
    case 6: DrawQuizSummary(); break;
    default: break;
    }
    AdvanceStep();
}
