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
                const double top = AnswerRowTop[i];
                AnswerRowTop[i] = AnswerRowTop[j];
                AnswerRowTop[j] = top;
            }
}

void DrawQuestion1Of5_33() {
    for (int k = 1; k <= 8; ++k) AnswerRowTop[k] = AnswerTop + 50 * (k - 1) * ScaleY;
    ShuffleRows(8);
    ClearScreen();
    DrawStatementBand(AnswerRowTop.data(), 8);
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(25 * ScaleY), 0, 0);
    TextAt(DevX(40), DevY(10), Question1);
    for (int k = 1; k <= 8; ++k) TextAt(DevX(100), Trunc(AnswerRowTop[k]), Options1[k]);
    ReleaseFont();
}

// Question 2: the slopes of the new axis and of the plane's edge view in the
// new view; the radii from 7 of the points 20, 21 and 22; the section's true
// shape and its plan in whole pixels.
double SlopeNewAxis, SlopeEdge, Radius20, Radius21, Radius22;
POINT SectionTrueShape[3], SectionPlan[3];

// The pyramid cut by a plane given by its traces: the change of the frontal
// plane that shows the plane edge-on, and the turn of the plane about its
// horizontal trace into the horizontal plane with the true shape of the
// section.  tx the x, tz the y of the frontal view, ty that of the
// horizontal and of the new view.
void ComputeQuestion2() {
    tx[0] = 45 * ScaleX;
    tz[0] = AnswerTop + 170 * ScaleY;
    tx[1] = 350 * ScaleX;
    tz[1] = tz[0] - 150 * ScaleY;
    tx[2] = 300 * ScaleX;
    ty[2] = tz[0] + 200 * ScaleY;
    const double baseX[3] = {132, 187, 262}, baseY[3] = {20, 85, 32};
    for (int i = 0; i < 3; ++i) {
        tx[3 + i] = baseX[i] * ScaleX;
        ty[3 + i] = tz[0] + baseY[i] * ScaleY;
    }
    tx[6] = 210 * ScaleX;
    tz[6] = tz[1] + 40 * ScaleY;
    ty[6] = tz[0] + 50 * ScaleY;
    auto set = [](int i, Pt p) {
        tx[i] = p.x;
        ty[i] = p.y;
    };
    auto h = [](int i) { return Pt{tx[i], ty[i]}; };
    tx[7] = 0.35 * tx[0] + 0.65 * tx[2];
    ty[7] = 0.35 * tz[0] + 0.65 * ty[2];
    SlopeNewAxis = (ty[2] - tz[0]) / (tx[2] - tx[0]);
    set(8, AlongFrom(h(7), -1 / SlopeNewAxis, 150 * ScaleY, true));
    set(9, AlongFrom(h(7), -1 / SlopeNewAxis, 120 * ScaleY, false));
    for (int i = 0; i < 4; ++i) set(10 + i, Meet(h(3 + i), SlopeNewAxis, h(7), -1 / SlopeNewAxis));
    set(14, AlongFrom(h(13), SlopeNewAxis, tz[0] - tz[6], true));
    tx[15] = 0.35 * tx[0] + 0.65 * tx[1];
    tz[15] = 0.35 * tz[0] + 0.65 * tz[1];
    set(16, Meet({tx[15], tz[0]}, SlopeNewAxis, h(7), -1 / SlopeNewAxis));
    set(17, AlongFrom(h(16), SlopeNewAxis, tz[0] - tz[15], true));
    SlopeEdge = Slope(h(7), h(17));
    const double newEdge10 = Slope(h(14), h(10));
    const double newEdge11 = Slope(h(14), h(11));
    const double newEdge12 = Slope(h(14), h(12));
    set(20, Meet(h(7), SlopeEdge, h(14), newEdge10));
    set(21, Meet(h(7), SlopeEdge, h(14), newEdge11));
    set(22, Meet(h(7), SlopeEdge, h(14), newEdge12));
    const double planEdge3 = Slope(h(6), h(3));
    const double planEdge4 = Slope(h(6), h(4));
    const double planEdge5 = Slope(h(6), h(5));
    set(25, Meet(h(20), SlopeNewAxis, h(6), planEdge3));
    set(26, Meet(h(21), SlopeNewAxis, h(6), planEdge4));
    set(27, Meet(h(22), SlopeNewAxis, h(6), planEdge5));
    Radius20 = Distance(h(7), h(20));
    Radius21 = Distance(h(7), h(21));
    Radius22 = Distance(h(7), h(22));
    set(28, AlongFrom(h(7), -1 / SlopeNewAxis, Radius20, false));
    set(29, AlongFrom(h(7), -1 / SlopeNewAxis, Radius21, false));
    set(30, AlongFrom(h(7), -1 / SlopeNewAxis, Radius22, false));
    for (int i = 0; i < 3; ++i) set(31 + i, Meet(h(28 + i), SlopeNewAxis, h(25 + i), -1 / SlopeNewAxis));
    for (int i = 0; i < 3; ++i) {
        SectionTrueShape[i] = {Trunc(tx[31 + i]), Trunc(ty[31 + i])};
        SectionPlan[i] = {Trunc(tx[25 + i]), Trunc(ty[25 + i])};
    }
    tx[34] = (tx[16] + tx[17]) / 2;
    ty[34] = (ty[16] + ty[17]) / 2;
    tz[34] = (tz[15] + tz[0]) / 2;
}

void DrawQuestion2Picture() {
    auto h = [](int i) { return Pt{tx[i], ty[i]}; };
    auto f = [](int i) { return Pt{tx[i], tz[i]}; };
    auto onAxis = [](int i) { return Pt{tx[i], tz[0]}; };
    Select(ThickPen(4));
    Select(ButtonBrush);
    DrawPolygon(SectionTrueShape, 3);
    Select(PaleLavenderBrush);
    DrawPolygon(SectionPlan, 3);
    Select(ThickPen(0));
    Path({f(1), f(0), h(7)});
    for (int i = 3; i <= 5; ++i) Line(f(6), onAxis(i));
    Line(onAxis(3), onAxis(5));
    Path({h(3), h(4), h(5), h(3)});
    for (int i = 3; i <= 5; ++i) Line(h(6), h(i));
    for (int i = 10; i <= 12; ++i) Line(h(14), h(i));
    Line(h(12), h(11));
    Line(h(7), h(21));
    Line(h(17), h(22));
    Select(ThickPen(4));
    Line(h(21), h(22));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Line({tx[0] - 10 * ScaleX, tz[0]}, {tx[1] + 20 * ScaleX, tz[0]});
    Line(h(9), h(8));
    Path({f(15), onAxis(15), h(17)});
    for (int i = 0; i < 3; ++i) Line(h(20 + i), h(25 + i));
    Arc(h(7), Radius20, -1 / SlopeNewAxis, SlopeEdge, 2);
    Arc(h(7), Radius21, -1 / SlopeNewAxis, SlopeEdge, 2);
    Arc(h(7), Radius22, -1 / SlopeNewAxis, SlopeEdge, 2);
    for (int i = 0; i < 3; ++i) Path({h(28 + i), h(31 + i), h(25 + i)});
    Dot(front.At(15), FloatScaled{3});
    for (int i = 31; i <= 33; ++i) Dot(plan.At(i), FloatScaled{3});
    plan.Dots({17, 20, 21, 22, 25, 26, 27}, 2);
    Line(OffOf5_33(h(34), -6, 2), OffOf5_33(h(34), 6, -2));
    SelectTextColour(BlackText);
    TagsOf5_33(19, 0, 3, {{f(6), -5, -20, "S''"}, {f(1), -5, 5, "f"}, {h(14), -2, 7, "S''"}});
    LabelBar(h(14), -2, 13, 7);
    Line(OffOf5_33({tx[15], tz[34]}, -6, 7), OffOf5_33({tx[15], tz[34]}, 6, 13));
    TagsOf5_33(15, 0, 0, {{f(1), 2, 15, "0"}});
    TagsOf5_33(16, 0, 0, {{f(15), -5, -20, "1''"}, {h(17), -10, 10, "1''"}});
    LabelBar(h(17), -10, 3, 10);
}

void DrawQuestion2Of5_33() {
    const double tops[5] = {0, 140, 200, 260, 320};
    for (int k = 1; k <= 4; ++k) AnswerRowTop[k] = tops[k] * ScaleY;
    ShuffleRows(4);
    ComputeQuestion2();
    ClearScreen();
    DrawAnswerBand(1);
    Select(ThinPen(1));
    Select(ColorBrush(14));
    for (int k = 1; k <= 4; ++k)
        DrawRectangle(DevX(415), Trunc(AnswerRowTop[k]), Trunc(415 * ScaleX + TickWidth), Trunc(AnswerRowTop[k] + TickHeight));
    DrawRectangle(DevX(30), Trunc(AnswerTop), DevX(385), Trunc(ScreenHeight - 30 * ScaleY));
    DrawDoneButton(0);
    DrawQuestion2Picture();
    Question({{40, 10, "2. Какие преобразования использованы для нахождения"},
              {220, 35, "натуральной формы плоского среза пирамиды ?"}});
    SelectFont(0, Trunc(21 * ScaleY), 0, 0);
    for (int k = 1; k <= 4; ++k) TextAt(DevX(450), Trunc(AnswerRowTop[k]), Options2[k]);
    ReleaseFont();
}

// The summary: the totals of the six questions, the points scaled to 5 and
// the grade.
void DrawQuizSummary() {
    short totalRight = 0, totalWrong = 0;
    tx[0] = 0;
    for (int q = 1; q <= 6; ++q) {
        int right = 0, wrong = 0;
        tx[0] += Quiz5_33Points(q, &right, &wrong);
        totalRight = (short)(totalRight + (short)right);
        totalWrong = (short)(totalWrong + (short)wrong);
    }
    tx[1] = tx[0] * 5 / 6;
    const short grade = (short)Quiz5_33Grade(tx[1]);
    DrawExerciseSummary(NoPen, totalRight, totalWrong, tx[1], grade);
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
        DrawQuestion1Of5_33();
        break;
    case 1: DrawQuestion2Of5_33(); break;
    case 2: DrawQuiz5_33Question3(); break;
    case 3: DrawQuiz5_33Question4(); break;
    case 4: DrawQuiz5_33Question5(); break;
    case 5: DrawQuiz5_33Question6(); break;
    case 6: DrawQuizSummary(); break;
    default: break;
    }
    AdvanceStep();
}
