// Exercise 4.30, "Вопросы и упражнения": eight questions on the metric
// problems of the chapter and a summary with the grade.
//
// The steps draw the questions in order, question 1 (seven statements to
// tick) when the item opens, then questions 2 to 8 (four small drawings
// each, see illustration4_30_drawings.cpp), then the summary; the press
// after the summary draws nothing.  While question q is on the screen
// QuestionOnScreen() is q, which is how the click handler and the score panel
// know the question shown.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

short ExerciseMode4_30 = ExerciseOff;

// Each question's number of entries and its divisor, question 1 first,
// their entries following one another from entry 0.
const TickQuestions<8> metric_quiz::Questions = LayTickQuestions(
    0, {{7, 4}, {4, 2}, {4, 2}, {4, 3}, {4, 2}, {4, 2}, {4, 2}, {4, 2}});

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

// The page after the last question's: the summary; the press after it
// draws nothing.
constexpr int SummaryPage = metric_quiz::Questions.count + 1;

// The right entries of the eight questions.
// clang-format off
constexpr int RightEntries[] = {
    1,  3,  4, 6,   // question 1: statements 2, 4, 5, 7
    7,  8,          // 2
    11, 12,         // 3
    15, 16, 18,     // 4
    19, 20,         // 5
    24, 26,         // 6
    28, 29,         // 7
    32, 33,         // 8
};
// clang-format on

// ------------------------------------------------------ the statement page
// In the Symbol face "^" shows as the perpendicular sign, "P" as П, "S" as
// Σ, "W" as Ω and "М" as the subset sign.  The index "1" of row 5 would
// touch the П's right leg at its own x, so it keeps a design unit clear of
// it; the comma of every ",  то" follows the ink before it (a name, the
// index of row 5, the Ω of row 7), one unit clear.
using enum PieceFont;
using enum PiecePlace;

constexpr StatementPiece Row1[] = {{100, 0, Plain, "Если"},
                                   {157, 0, Italic, "AB"},
                                   {190, -3, Sign, "М", ClearOfBefore},
                                   {213, 0, Italic, "f", ClearOfBefore},
                                   {213, 0, Plain, ",  то", ClearOfBefore},
                                   {281, 0, Italic, "|A'B'| = |AB|"}};
// clang-format off
constexpr StatementPiece Row2[] = {{100, 0, Plain, "Если"},  {160, 0, Italic, "f''"}, {190, -2, Sign, "^"},
                                   {217, 0, Italic, "a''"},  {240, 0, Plain, ",  то", ClearOfBefore}, {292, 0, Italic, "f"},
                                   {307, -2, Sign, "^"},     {330, 0, Italic, "a"}};
// clang-format on
// clang-format off
constexpr StatementPiece Row3[] = {{100, 0, Plain, "Если"},  {160, 0, Italic, "b"},  {177, -3, Sign, "^"},
                                   {202, 0, Italic, "h"},    {202, 0, Plain, ",  то", ClearOfBefore}, {273, 0, Italic, "b''"},
                                   {298, -3, Sign, "^"},     {323, 0, Italic, "h''"}};
// clang-format on
// The formulas of rows 4 and 6, |AB|² = |A'B'|² + (z_A − z_B)², as labels
// of runs, each after the ink of the run before: the signs at the
// distances they have at 800x600, each exponent a unit after its bar or
// bracket, the opening bracket a
// word space after the "+", the letter inside a unit after it and the
// closing bracket a unit after the last index, so that the blanks of the
// face at a larger size pull no sign onto an index.
constexpr SetFont Term = LabelRunFont(25, Times, FontStyle::Italic), Script = LabelRunFont(17, Times, Regular);
// clang-format off
constexpr StatementRuns Row4 = {100, 0, {{Term, 0, "|AB|"}, {Script, 1, "2", -2}, {Term, 13, "="}, {Term, 17, "|A'B'|"},
                                         {Script, 1, "2", -2}, {Term, 13, "+"}, {Term, 6, "("}, {Term, 1, "z"},
                                         {Script, 2, "A", 12}, {Term, 6, "−"}, {Term, 7, "z"}, {Script, 2, "B", 12},
                                         {Term, 1, ")"}, {Script, 1, "2", -3}}};
// clang-format on
constexpr StatementPiece Row5[] = {{100, 0, Plain, "Если"},
                                   {157, 0, Italic, "AB  ||"},
                                   {220, -3, Sign, "P"},
                                   {239, 11, Sub, "1", ClearOfBefore},
                                   {249, 0, Plain, ",  то", ClearOfBefore},
                                   {300, 0, Italic, "|A'B'| = |AB|"}};
// clang-format off
constexpr StatementRuns Row6 = {100, 0, {{Term, 0, "|AB|"}, {Script, 1, "2", -2}, {Term, 13, "="}, {Term, 17, "|A'B'|"},
                                         {Script, 1, "2", -2}, {Term, 13, "+"}, {Term, 6, "("}, {Term, 1, "y"},
                                         {Script, 2, "A", 12}, {Term, 6, "−"}, {Term, 5, "y"}, {Script, 2, "B", 12},
                                         {Term, 1, ")"}, {Script, 1, "2", -3}}};
// clang-format on
// clang-format off
constexpr StatementPiece Row7[] = {{100, 0, Plain, "Если"}, {160, 0, Italic, "n"},  {182, -3, Sign, "^  S"},
                                   {240, 0, Plain, "и"},    {265, 0, Italic, "n"},  {287, -3, Sign, "М  W"},
                                   {340, 0, Plain, ",  то", ClearOfBefore}, {395, -3, Sign, "W  ^  S", ClearOfBefore}};
// clang-format on

const Numbered<StatementRow, 7> Statements = {
    {{MakeStatementRow(Row1), MakeStatementRow(Row2), MakeStatementRow(Row3), MakeStatementRow(Row4),
      MakeStatementRow(Row5), MakeStatementRow(Row6), MakeStatementRow(Row7)}}};

// The questions of drawings, from question 2 to the last, four each.
constexpr int FirstDrawingQuestion = 2;
// The two lines of their titles, Titles[k] question FirstDrawingQuestion +
// k - 1's: the first at (40, 10), the second at (x, 35).
struct Title {
    const char* first;
    const char* second;
    double secondX;
};
const Numbered<Title, 7> Titles = {{{
    {"2. Покажите чертежи, где длина представленного отрезка", "видна без искажения", 420},
    {"3. Покажите чертежи,  где расстояние между прямыми", "видно без искажения.", 450},
    {"4. Отметьте чертежи,  где изображённые прямые", "взаимно  перпендикулярны", 350},
    {"5. Укажите чертежи,  где заданная прямая", "перпендикулярна заданной плоскости", 270},
    {"6. На каком чертеже угол между представленными прямыми", "виден  без  искажения?", 430},
    {"7. Покажите чертежи,  где определена натуральная величина", "расстояния между точкой и прямой", 320},
    {"8. Покажите чертежи,  где представленные плоскости", "взаимно  перпендикулярны.", 400},
}}};
static_assert(Titles.count == metric_quiz::Questions.count - FirstDrawingQuestion + 1, "a title for every question");

void DrawStatementsQuestion() {
    SetCaption("   4.30  Вопросы и упражнения");
    PrepareAnswerSlots();
    ExerciseMode4_30 = ExerciseAnswering;
    // The statements over their rows in a random order.
    LayStatementRows(Statements.count, AnswerLayout().top, 60);
    DealStatementRows(Statements.count);
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop8, Statements.count);
    SelectTextColour(BlackText);
    Page.Labels(25, Times, Regular, {{{40, 10}, 0, 0, "1. Среди  приведённых  высказываний  отметьте  правильные"}});
    for (int k = 1; k <= Statements.count; ++k) DrawStatementRow(Statements[k], AnswerLayout().rowTop8[k]);
}

void DrawQuestion(int q) {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    for (int k = 1; k <= metric_quiz::Questions[q].count; ++k) metric_quiz::DrawDrawing(q, k);
    SelectTextColour(BlackText);
    const Title& title = Titles[q - FirstDrawingQuestion + 1];
    Page.Labels(25, Times, Regular, {{{40, 10}, 0, 0, title.first}, {{title.secondX, 35}, 0, 0, title.second}});
}

void DrawQuizSummary() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(metric_quiz::Questions.count, metric_quiz::Points, &totalRight, &totalWrong);
    // The points out of five: a point a question at most.
    const double score = points / metric_quiz::Questions.count * 5;
    // The screen turns the colour of the answer band, outlined in the pen in
    // force.
    DrawExerciseSummary(NoPen, totalRight, totalWrong, score, metric_quiz::Grade(score));
    ExerciseMode4_30 = ExerciseOff;
}

}  // namespace

bool metric_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

double metric_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > Questions.count) return 0;
    return ScoreTicks(metric_quiz::Questions[question], metric_quiz::IsRight, right, wrong);
}

int metric_quiz::Grade(double score) { return MarkOf(score, {1.9, 2.85, 3.85, 4.7}); }

void Illustration4_30() {
    const int q = QuestionDue();
    if (q > SummaryPage + 1) return;
    // A question drawn while a score panel is shown (a key press with its score shown)
    // takes answers again: drawing a question puts the exercise back in
    // answering mode.
    const bool drawings = q >= FirstDrawingQuestion && q <= metric_quiz::Questions.count;
    if (drawings && ExerciseMode4_30 != ExerciseOff) ExerciseMode4_30 = ExerciseAnswering;
    // An exercise keeps its own switch: what a step draws depends on the answering mode the clicks left.
    if (q == 1) DrawStatementsQuestion();
    else if (drawings) DrawQuestion(q);
    else if (q == SummaryPage) DrawQuizSummary();
    AdvanceStep();
}
