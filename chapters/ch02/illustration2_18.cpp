// Illustration 2.18, "Вопросы и упражнения": five questions on the incidence
// of points, lines and planes, and a summary with the mark.
//
// The item opens on question 1 (eight statements to tick); then come
// question 2 (seven statements), questions 3-5 (four or six small drawings
// in answer boxes, see illustration2_18_drawings.cpp) and the summary.
// After the page of question q is drawn QuestionOnScreen() is q, which is how the
// click handler and the score panel know the question on the screen.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

short ExerciseMode2_18 = ExerciseOff;
double incidence_quiz::ShownPoints = 0;

// Each question's number of entries and its divisor, question 1 first, their
// entries following one another from entry 0.
const TickQuestions<5> incidence_quiz::Questions = LayTickQuestions(0, {{8, 5}, {7, 4}, {4, 2}, {6, 3}, {6, 3}});

namespace {

constexpr int StepCount = 6;

// The right entries of the five questions.
// clang-format off
constexpr int RightEntries[] = {
    0,  3,  5,  6, 7,   // question 1
    10, 11, 12, 13,     // 2
    16, 18,             // 3
    20, 21, 23,         // 4
    25, 27, 29,         // 5
};
// clang-format on

// ------------------------------------------------------ the statement pages
// The statement rows as tables of pieces (PieceFont and PiecePlace in the kit).
using enum PieceFont;
using enum PiecePlace;

// Question 1, rows 1 to 8.
constexpr StatementPiece Q1Row1[] = {{100, 0, Plain, "Если прямые скрещиваются, то они не лежат в одной плоскости"}};
constexpr StatementPiece Q1Row2[] = {{100, 0, Plain, "Если прямые лежат в одной плоскости, то они пересекаются"}};
// clang-format off
constexpr StatementPiece Q1Row3[] = {
    {100, 0, Italic, "f"}, {110, 11, Sub, "0", AtLetter}, {120, -3, Sign, "(S)  Л  P", ClearOfBefore}, {209, 11, Sub, "2", AfterPi}};
// clang-format on
// clang-format off
constexpr StatementPiece Q1Row4[] = {
    {100, -2, Sign, "Р"}, {123, 0, Italic, "(A'A'', OX) ="}, {270, 0, Italic, "90"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q1Row5[] = {
    {100, 0, Plain, "Если"}, {157, 0, Italic, "a  ||  b"}, {200, 0, Plain, ",  то", ClearOfBefore},
    {270, 0, Italic, "a"}, {323, 0, Italic, "b"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q1Row6[] = {
    {100, 0, Plain, "Если"}, {157, 0, Italic, "AB"}, {190, -3, Sign, "М", ClearOfBefore}, {213, 0, Italic, "h", ClearOfBefore},
    {200, 0, Plain, ",  то", ClearOfBefore}, {274, 0, Italic, "|A'B'| = |AB|"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q1Row7[] = {
    {100, 0, Plain, "Если прямая параллельна какой-либо прямой плоскости,"},
    {360, 25, Plain, "то она параллельна этой плоскости"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q1Row8[] = {
    {100, 0, Plain, "Через две параллельные прямые"}, {370, 25, Plain, "проходит единственная плоскость"}};
// clang-format on

// Question 2, rows 1 to 7.
constexpr StatementPiece Q2Row1[] = {{100, 0, Plain, "Не всякую прямую можно поместить в проецирующую плоскость"}};
constexpr StatementPiece Q2Row2[] = {{100, 0, Plain, "Не через всякую точку плоскости можно провести фронталь"}};
// clang-format off
constexpr StatementPiece Q2Row3[] = {
    {100, 0, Plain, "Все горизонтали плоскости общего положения"}, {410, 25, Plain, "параллельны между собой"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q2Row4[] = {
    {100, 0, Plain, "Если"}, {160, 0, Italic, "f"}, {170, 12, Sub, "0", AtLetter}, {179, -3, Sign, "(S)", ClearOfBefore},
    {216, 0, Italic, "|| h"}, {240, 12, Sub, "0", ClearOfBefore}, {257, -3, Sign, "(S)", ClearOfBefore}, {294, 0, Italic, "|| OX"},
    {340, 0, Plain, ",  то", ClearOfBefore}, {399, -3, Sign, "S  ^  P"}, {471, 12, Sub, "3", AfterPi}};
// clang-format on
constexpr StatementPiece Q2Row5[] = {{100, 0, Plain, "Все прямые горизонтальной плоскости уровня – горизонтали"}};
// clang-format off
constexpr StatementPiece Q2Row6[] = {
    {100, 0, Italic, "f'"}, {110, 12, Sub, "0", AtLetter}, {120, -3, Sign, "(S)", ClearOfBefore}, {159, 0, Italic, "= h''"},
    {194, 12, Sub, "0", AtLetter}, {204, -3, Sign, "(S)", ClearOfBefore}, {241, 0, Italic, "= OX"}};
// clang-format on
// clang-format off
constexpr StatementPiece Q2Row7[] = {
    {100, 0, Plain, "Не все фронтали плоскости общего положения"}, {410, 25, Plain, "параллельны между собой"}};
// clang-format on

// clang-format off
const StatementRow Question1[9] = {
    {},             MakeStatementRow(Q1Row1), MakeStatementRow(Q1Row2),
    MakeStatementRow(Q1Row3), MakeStatementRow(Q1Row4), MakeStatementRow(Q1Row5),
    MakeStatementRow(Q1Row6), MakeStatementRow(Q1Row7), MakeStatementRow(Q1Row8)};
// clang-format on
// clang-format off
const StatementRow Question2[8] = {
    {},             MakeStatementRow(Q2Row1), MakeStatementRow(Q2Row2),
    MakeStatementRow(Q2Row3), MakeStatementRow(Q2Row4), MakeStatementRow(Q2Row5),
    MakeStatementRow(Q2Row6), MakeStatementRow(Q2Row7)};
// clang-format on

void DrawHeading(const char* text) { View(DesignUnits).Labels(25, Times, Regular, {{Pt{40, 10}, 0, 0, text}}); }

void DrawFirstQuestion() {
    SetCaption("    2.18  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode2_18 = ExerciseAnswering;
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop8, 8);
    SelectTextColour(BlackText);
    DrawHeading("1. Какие  из  утверждений  являются  правильными?");
    for (int k = 1; k <= 8; ++k) DrawStatementRow(Question1[k], AnswerLayout().rowTop8[k]);

    // Row 4: the degree ring of "90"; row 5: the stroke across the parallel
    // sign and the sign of skew lines.  The rows in the layout's design units.
    const View layout(DesignUnits);
    const Pt row4 = {0, AnswerLayout().rowTop8[4]}, row5 = {0, AnswerLayout().rowTop8[5]};
    layout.Dots(ThinPen(Black), AnswerBandBrush, {row4 + Pt{301, 6}}, 4);
    Select(ColorBrush(Black));
    layout.Line(row5 + Pt{177, 19}, row5 + Pt{203, 8});
    layout.Line(row5 + Pt{293, 16}, row5 + Pt{313, 16});
    layout.Dots({row5 + Pt{303, 12}}, 2);
}

void DrawSecondQuestion() {
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop7, 7);
    SelectTextColour(BlackText);
    DrawHeading("2. Какие  из  утверждений  являются  правильными?");
    for (int k = 1; k <= 7; ++k) DrawStatementRow(Question2[k], AnswerLayout().rowTop7[k]);
}

void DrawSummary() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(incidence_quiz::Questions.count, incidence_quiz::Points, &totalRight, &totalWrong);
    incidence_quiz::ShownPoints = points;
    const short mark = (short)MarkOf(points, {1.9, 2.85, 3.85, 4.7});
    // The outline takes the pen in force (the black pen of the done button
    // after a press).
    DrawExerciseSummary(NoPen, totalRight, totalWrong, points, mark);
    ExerciseMode2_18 = ExerciseOff;
}

}  // namespace

bool incidence_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

double incidence_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > Questions.count) return 0;
    return ScoreTicks(incidence_quiz::Questions[question], incidence_quiz::IsRight, right, wrong);
}

// The card: the questions' numbered form; its digits in the title's font
// and colour.
void Card2_18() {
    if (!DrawCard(18, 535, 912, "2.18  Вопросы и упражнения", 0, 0, nullptr, QuestionsFormSketch)) return;
    static const char* const Digits[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) CardTextAt(577, 963 + 20 * i, Digits[i]);
}

void Illustration2_18() {
    const int q = QuestionDue();
    if (q > StepCount) return;
    // A question drawn while a score panel is shown (a key press) takes
    // answers again: drawing a question puts the exercise back in answering
    // mode.
    if (q >= 2 && q <= 5 && ExerciseMode2_18 != ExerciseOff) ExerciseMode2_18 = ExerciseAnswering;
    // An exercise keeps its own switch: what a step draws depends on the answering mode the clicks left.
    switch (q) {
    case 1: DrawFirstQuestion(); break;
    case 2: DrawSecondQuestion(); break;
    case 3:
        ClearScreen();
        DrawAnswerSlots(SlotBoardOf::Four);
        incidence_quiz::DrawDrawings(3);
        break;
    case 4:
        ClearScreen();
        DrawAnswerSlots(SlotBoardOf::Six);
        incidence_quiz::DrawDrawings(4);
        break;
    case 5:
        ClearScreen();
        DrawAnswerSlots(SlotBoardOf::Six);
        incidence_quiz::DrawDrawings(5);
        break;
    case 6: DrawSummary(); break;
    }
    AdvanceStep();
}
