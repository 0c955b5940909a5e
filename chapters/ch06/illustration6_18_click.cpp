// Exercise 6.18: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz6_18Click while
// ExerciseMode6_18 is not ExerciseOff.  The "готово" button shows the task's score
// panel (ExerciseAnswering) or moves on to the next task (ExerciseScoreShown).  While answering a click on
// a statement selects its row (MatchSelectedRow, and in MatchSelectedAnswer
// the entry of the answer the row shows); a click on another row's answer
// then exchanges the two rows' answers, and the selection stays.  A click right of the lists,
// above them or below the last row clears the selection.  Every hit test is
// strict: a point on a border is outside.
#include "chapters/ch06/exercise6_18.h"
#include "kit/marks.h"

#include <utility>

namespace {

void DrawRowPair(int task, short highlight, int k) {
    loci_quiz::LeftRow(task, highlight, k);
    loci_quiz::RightRow(task, highlight, k);
}

void SelectRow(int task, int k) {
    loci_quiz::LeftRow(task, 1, k);
    MatchSelectedAnswer = static_cast<short>(loci_quiz::RightRow(task, 1, k));
    MatchSelectedRow = static_cast<short>(k);
}

void ClearSelection(int task) {
    if (MatchSelectedRow != 0) DrawRowPair(task, 0, MatchSelectedRow);
    MatchSelectedRow = 0;
    MatchSelectedAnswer = 0;
}

}  // namespace

void Quiz6_18Click(LPARAM position) {
    if (ExerciseMode6_18 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(position);
    const double x = pointer.x, y = pointer.y;
    // The dark top edge of the pressed look leaves the top right corner to
    // the white right edge.
    if (ClickDoneButton({x, y}, ExerciseMode6_18, loci_quiz::Score, Illustration6_18, DoneButtonCorner::BottomRight,
                        PressedTopCorner::White))
        return;
    const int task = QuestionOnScreen();
    if (ExerciseMode6_18 != ExerciseAnswering || task < 1 || task > 4) return;
    const int n = loci_quiz::Rows(task);
    const double bottomN = MatchBoxTop(n) + MatchRowHeight;
    Select(ThinPen(DarkRed));
    for (int k = 1; k <= n; ++k) {
        const double top = MatchBoxTop(k), bottom = top + MatchRowHeight;
        if (InsideStrict({x, y}, {MatchStatementLeft, top, MatchStatementRight, bottom})) {
            if (k == MatchSelectedRow) return;
            if (MatchSelectedRow != 0) DrawRowPair(task, 0, MatchSelectedRow);
            SelectRow(task, k);
            return;
        }
        if (InsideStrict({x, y}, {MatchAnswerLeft, top, MatchAnswerRight, bottom})) {
            const int s = MatchSelectedRow;
            if (s == 0 || k == s) return;
            const int a = loci_quiz::RightRow(task, 0, k);
            std::swap(AnswerFlags[a], AnswerFlags[MatchSelectedAnswer]);
            loci_quiz::RightRow(task, 0, k);
            MatchSelectedAnswer = static_cast<short>(loci_quiz::RightRow(task, 1, s));
            return;
        }
        if (x > MatchAnswerRight || y < AnswerLayout().top || y > bottomN) {
            ClearSelection(task);
            return;
        }
    }
}

// The score panel of the task on the screen: a red "?" between the columns
// of every row that shows a wrong answer, then right rows, wrong rows and
// points in one line at y 65; the exercise goes to ExerciseScoreShown.
void loci_quiz::Score() {
    const int task = QuestionOnScreen();
    const int n = loci_quiz::Rows(task), first = loci_quiz::First(task);
    if (n == 0) return;
    int wrong = 0;
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    for (int e = 0; e < n; ++e) {
        if (AnswerFlags[first + e] == e + 1) continue;
        ++wrong;
        WrongMarkAt({MatchStatementRight + 2, MatchRowTop(e + 1) + 15});
    }
    ReleaseFont();
    const int right = n - wrong;
    DrawExerciseScoreLine(right, wrong, static_cast<double>(right - wrong) / n);
    ExerciseMode6_18 = ExerciseScoreShown;
}
