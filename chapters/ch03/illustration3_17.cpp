// Illustration 3.17, "Вопросы  и  упражнения": five questions on the
// positional problems of the chapter, and a summary with the mark.
//
// The steps draw the questions in order: question 1 (six statements to
// tick) when the item opens, questions 2 and 3 six small drawings each,
// questions 4 and 5 four drawings each (see illustration3_17_drawings*.cpp),
// then the summary.
// After the page of question q is drawn QuestionOnScreen() is q, which is how the
// click handler and the score panel know the question on the screen.
#include <iterator>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

short ExerciseMode3_17 = ExerciseOff;

// Each question's number of entries and its divisor, question 1 first, their
// entries following one another from entry 0.
const TickQuestions<5> positional_quiz::Questions = LayTickQuestions(0, {{6, 3}, {6, 3}, {6, 3}, {4, 2}, {4, 2}});

namespace {

// Questions 2 to 5: each its board of answer slots and its drawings.
struct DrawingQuestion {
    SlotBoardOf board;
    void (*draw)();
};
constexpr DrawingQuestion DrawingQuestions[] = {{SlotBoardOf::Six, positional_quiz::DrawQuestion2},
                                                {SlotBoardOf::Six, positional_quiz::DrawQuestion3},
                                                {SlotBoardOf::Four, positional_quiz::DrawQuestion4},
                                                {SlotBoardOf::Four, positional_quiz::DrawQuestion5}};
// The steps: question 1, the questions of drawings, the summary.
constexpr int FirstDrawingQuestion = 2;
constexpr int LastDrawingQuestion = FirstDrawingQuestion + int(std::size(DrawingQuestions)) - 1;
constexpr int StepCount = LastDrawingQuestion + 1;

// The right entries of the five questions.
// clang-format off
constexpr int RightEntries[] = {
    2,  3,  4,    // question 1
    7,  8,  9,    // 2
    13, 15, 17,   // 3
    18, 21,       // 4
    22, 24,       // 5
};
// clang-format on

// ------------------------------------------------------ the statement page
// The statement rows as tables of pieces (PieceFont and PiecePlace in the kit).
using enum PieceFont;
using enum PiecePlace;

constexpr StatementPiece Row1[] = {{101, 0, Plain, "Если прямые скрещиваются,  то они лежат в одной плоскости"}};
constexpr StatementPiece Row2[] = {{99, 0, Plain, "Если прямые лежат в одной плоскости,  то  они  пересекаются"}};
constexpr StatementPiece Row3[] = {{100, 0, Plain, "Линию пересечения плоскостей"},
                                   {325, 23, Plain, "однозначно определяют две её точки"}};
constexpr StatementPiece Row4[] = {{100, 0, Plain, "Плоскости параллельны,  если параллельны"},
                                   {230, 23, Plain, "инцидентные им пары пересекающихся прямых"}};
constexpr StatementPiece Row5[] = {{100, 0, Plain, "Чтобы найти пересечение прямой с плоскостью, достаточно"},
                                   {199, 23, Plain, "поместить эту прямую в проецирующую плоскость"}};
// h0(Σ) ⊄ Π1: the Symbol face shows "S" as Σ, "Л" as ⊄ and "P" as Π; the
// bracket follows the ink of the index before it.
constexpr StatementPiece Row6[] = {{100, 0, Letter, "h"},
                                   {115, 11, Sub, "0", AtLetter},
                                   {123, -3, Sign, "(S)  Л  P", ClearOfBefore},
                                   {209, 11, Sub, "1", AfterPi}};

// clang-format off
const StatementRow Question1[7] = {
    {},           MakeStatementRow(Row1), MakeStatementRow(Row2), MakeStatementRow(Row3),
    MakeStatementRow(Row4), MakeStatementRow(Row5), MakeStatementRow(Row6)};
// clang-format on

void DrawQuestion1() {
    SetCaption("    3.17  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode3_17 = ExerciseAnswering;
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop6, 6);
    SelectTextColour(BlackText);
    View(DesignUnits)
        .Labels(25, Times, Regular, {{Pt{40, 10}, 0, 0, "1. Какие  из  утверждений  являются  правильными?"}});
    for (int k = 1; k <= 6; ++k) DrawStatementRow(Question1[k], AnswerLayout().rowTop6[k]);
}

void DrawSummary() {
    int totalRight = 0, totalWrong = 0;
    const double points = SumQuizPoints(positional_quiz::Questions.count, positional_quiz::Points, &totalRight,
                                        &totalWrong);
    const short mark = (short)positional_quiz::Mark(points);
    // The outline is the black 2-pixel pen that a press of the done button
    // leaves; a key press that reaches the summary gets the same outline.
    DrawExerciseSummary(ThickPen(Black), totalRight, totalWrong, points, mark);
    ExerciseMode3_17 = ExerciseOff;
}

}  // namespace

bool positional_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

double positional_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > Questions.count) return 0;
    return ScoreTicks(positional_quiz::Questions[question], positional_quiz::IsRight, right, wrong);
}

int positional_quiz::Mark(double points) { return MarkOf(points, {1.9, 2.85, 3.85, 4.7}); }

void Illustration3_17() {
    const int q = QuestionDue();
    if (q > StepCount) return;
    // A question drawn while a score panel is shown (a key press with its score shown)
    // takes answers again: drawing a question puts the exercise back in
    // answering mode.
    const bool drawings = q >= FirstDrawingQuestion && q <= LastDrawingQuestion;
    if (drawings && ExerciseMode3_17 != ExerciseOff) ExerciseMode3_17 = ExerciseAnswering;
    // An exercise keeps its own steps: what a step draws depends on the answering mode the clicks left.
    if (q == 1) {
        DrawQuestion1();
    } else if (drawings) {
        const DrawingQuestion& question = DrawingQuestions[q - FirstDrawingQuestion];
        ClearScreen();
        DrawAnswerSlots(question.board);
        question.draw();
    } else if (q == StepCount) {
        DrawSummary();
    }
    AdvanceStep();
}
