// Exercise 10.24, "Вопросы и упражнения": eight questions on the
// intersection of surfaces and a closing page with the totals and the mark.
//
// The steps draw the questions in order, question 1 (strike out the false
// statements) when the item opens, then questions 2 to 8, then the totals
// page; the press after it draws nothing.  While
// question q is on the screen QuestionOnScreen() is q, which is how the click
// handler and the score panel know the question shown.  Box k of question
// q is the AnswerFlags word surfaces_meet_quiz::Questions[q].Entry(k) (words 1-42); the
// mouse side is in illustration10_24_click.cpp, the pages of questions 2
// and 5 in illustration10_24_options.cpp, the drawings of questions 3, 4,
// 7 and 8 in the other illustration10_24_*.cpp files.
#include "chapters/ch10/illustration10_24.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

short ExerciseMode10_24 = ExerciseOff;

// Words 1-6, 7-11, 12-15, 16-19, 20-25, 26-32, 33-38, 39-42.
// Each question divides by its number of right boxes, so that it is worth
// one point; question 2 has one right option among five.
const TickQuestions<8> surfaces_meet_quiz::Questions = LayTickQuestions(
    1, {{6, 3}, {5, 1}, {4, 2}, {4, 2}, {6, 3}, {7, 4}, {6, 3}, {4, 2}});

using namespace surfaces_meet_quiz;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

constexpr int StepCount = 10;

// The right words of the eight questions.  In question 1 they are the
// false statements, which the student strikes out.
// clang-format off
constexpr int RightSlots[] = {
    1,  3,  5,        // question 1: statements 1, 3, 5
    8,                // 2: "окружность"
    13, 14,           // 3
    17, 18,           // 4
    20, 23, 25,       // 5
    26, 28, 30, 31,   // 6
    33, 35, 38,       // 7
    40, 42,           // 8
};
// clang-format on

// ------------------------------------------------------ statement rows
// One line of a statement: design x and its offset below the row top.
struct StatementLine {
    double x, dy;
    const char* text;
};
struct Statement {
    StatementLine lines[2];        // a null text: one line only
    double frameTop, frameBottom;  // the frame's offsets from the row top
};

// clang-format off
const Statement Question1[7] = {
    {},
    {{{100, 0, "Поверхности второго порядка  между собой  не  пересекаются"}, {}}, 0, 27},
    {{{100, -10, "Два  конуса  с  общей  вершиной  пересекаются"}, {357, 15, "по  прямолинейным  образующим"}},
     -10, 42},
    {{{100, 0, "Линия пересечения двух сфер – эллипс или парабола"}, {}}, 0, 27},
    {{{100, -10, "Соосные поверхности  вращения  пересекаются"}, {285, 15, "по  одной  или  нескольким  окружностям"}},
     -10, 42},
    {{{100, -10, "Цилиндры с параллельными образующими"}, {285, 15, "пересекаются по окружностям"}}, -10, 42},
    {{{100, -10, "Для  нахождения  линии  пересечения  поверхностей"},
      {120, 15, "используют секущие посредники: плоскости, сферы, конусы"}},
     -10, 42},
};
// clang-format on

// Statements 5 and 6 share their second line.
const char* const CommonConics = "линия их пересечения распадается на две коники";
const StatementLine Question6[8][2] = {
    {},
    {{100, 0, "Две квадрики пересекаются по кривой четвёртого порядка"}, {}},
    {{100, 0, "Гексаэдр  является  квадрикой"}, {}},
    {{100, -12, "На общую плоскость симметрии линия пересечения квадрик"},
     {335, 12, "ортогонально проецируется в конику"}},
    {{101, 0, "Коника  –  это эллипс,  гипербола или кубическая парабола"}, {}},
    {{100, -12, "Если квадрики имеют две точки соприкосновения,  то"}, {230, 12, CommonConics}},
    {{100, -12, "Если две квадрики описаны вокруг третьей,  то"}, {230, 12, CommonConics}},
    {{100, 0, "Две квадрики не могут иметь одну точку соприкосновения"}, {}},
};

void PrintLine(const StatementLine& line, int k) {
    if (line.text) Page.Label({line.x, AnswerLayout().rowTop8[k] + line.dy}, 0, 0, line.text);
}

// The row page of the statement questions: n rows from `first` design
// units below the top of the answer area, 60 apart, dealt to the rows in
// a random order, with their tick squares at design x 60.
void StatementPage(int n, double first) {
    LayStatementRows(n, AnswerLayout().top + first, 60);
    DealStatementRows(n);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ColorBrush(White));
    Select(ThinPen(DarkRed));
    for (int k = 1; k <= n; ++k)
        Page.Rectangle({60, AnswerLayout().rowTop8[k]},
                       {60 + AnswerLayout().tickWidth, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight});
}

void DrawQuestion1() {
    SetCaption("  10.24   Вопросы  и  упражнения");
    PrepareAnswerSlots();
    StatementPage(6, 10);
    for (int k = 1; k <= 6; ++k) surfaces_meet_quiz::DrawStatement(k);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    QuestionLines("1. Зачеркните  ошибочные  утверждения", 0, nullptr);
}

void DrawQuestion6() {
    StatementPage(7, 10);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    QuestionLines("6. Отметьте  правильные  утверждения", 0, nullptr);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    for (int k = 1; k <= 7; ++k)
        for (const StatementLine& line : Question6[k]) PrintLine(line, k);
    ReleaseFont();
}

// A question of drawings in the boxes of the four- or six-box layout.
struct DrawingPage {
    void (*drawing)(int k);
    int boxes;
    const char* first;
    double secondX;
    const char* second;
};
const char* const PlaneCurves1 = "3.  На каких чертежах линия пересечения поверхностей";
const char* const PlaneCurves2 = "состоит  из  плоских  кривых?";
const DrawingPage DrawingPages[9] = {
    {},
    {},
    {},
    {surfaces_meet_quiz::DrawQuestion3, 4, PlaneCurves1, 330, PlaneCurves2},
    {surfaces_meet_quiz::DrawQuestion4, 4, "4.  На каких чертежах линия пересечения поверхностей", 330, PlaneCurves2},
    {},
    {},
    {surfaces_meet_quiz::DrawQuestion7, 6, "7. Укажите чертежи,  где пересечение поверхностей", 250,
     "получено без использования посредников"},
    {surfaces_meet_quiz::DrawQuestion8, 4, "8.  Укажите чертежи,  где пересечение поверхностей", 250,
     "получено способом плоскостей уровня"},
};

void DrawPictureQuestion(int q) {
    const DrawingPage& page = DrawingPages[q];
    ClearScreen();
    if (page.boxes == 4) DrawAnswerSlots(SlotBoardOf::Four);
    else DrawAnswerSlots(SlotBoardOf::Six);
    for (int k = 1; k <= page.boxes; ++k) page.drawing(k);
    QuestionLines(page.first, page.secondX, page.second);
}

void DrawTotals() {
    short rightAnswers = 0;
    short wrongAnswers = 0;
    double points = 0;
    for (int q = 1; q <= 8; ++q) {
        int right = 0, wrong = 0;
        points += surfaces_meet_quiz::Points(q, &right, &wrong);
        rightAnswers = static_cast<short>(rightAnswers + right);
        wrongAnswers = static_cast<short>(wrongAnswers + wrong);
    }
    // Eight questions of one point each on the five-point scale.
    const double scaled = points * 5 / 8;
    const short grade = static_cast<short>(surfaces_meet_quiz::Grade(scaled));
    // The whole screen in the band's colour, outlined in the pen in force.
    DrawExerciseSummary(NoPen, rightAnswers, wrongAnswers, scaled, grade);
    ExerciseMode10_24 = ExerciseOff;
}

}  // namespace

bool surfaces_meet_quiz::IsRight(int slot) { return InAnswerKey(RightSlots, slot); }

double surfaces_meet_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > Questions.count) return 0;
    return ScoreTicks(surfaces_meet_quiz::Questions[question], surfaces_meet_quiz::IsRight, right, wrong);
}

int surfaces_meet_quiz::Grade(double points) { return MarkOf(points, {1.9, 2.9, 3.9, 4.75}); }

void surfaces_meet_quiz::DrawStatement(int k) {
    Select(AnswerBandPen);
    Select(AnswerBandBrush);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    if (k >= 1 && k <= 6) {
        const Statement& s = Question1[k];
        Page.Rectangle({95, AnswerLayout().rowTop8[k] + s.frameTop}, {700, AnswerLayout().rowTop8[k] + s.frameBottom});
        for (const StatementLine& line : s.lines) PrintLine(line, k);
    }
    ReleaseFont();
}

void Illustration10_24() {
    const int q = QuestionDue();
    if (q > StepCount) return;
    // Drawing a question puts the exercise in answering mode, also when a
    // key was pressed while the last question's panel was shown.
    if (q <= 8) ExerciseMode10_24 = ExerciseAnswering;
    // An exercise: each question step first puts it back in answering mode.
    switch (q) {
    case 1: DrawQuestion1(); break;
    case 2: surfaces_meet_quiz::DrawQuestion2(); break;
    case 5: surfaces_meet_quiz::DrawQuestion5(); break;
    case 6: DrawQuestion6(); break;
    case 9: DrawTotals(); break;
    case 10: break;
    default: DrawPictureQuestion(q); break;
    }
    AdvanceStep();
}
