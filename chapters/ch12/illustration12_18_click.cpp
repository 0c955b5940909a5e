// Exercise 12.18: the mouse side and the scoring.
//
// The browser hands every left-button release to Quiz12_18Click while
// ExerciseMode12_18 is not ExerciseOff.  The "готово" button (at the top right on
// question 2, where the naming board puts it) shows the question's score
// panel while answering and moves on to the next page with its score shown.  While answering a
// click ticks a statement, chooses one option per drawing and per row on
// question 2, or selects and swaps pictures on questions 3 and 4.  Every
// hit test is strict: a point on a border is outside.
#include "chapters/ch12/ch12_part3.h"

#include <utility>
#include "kit/drawing.h"

namespace {

// The option rows under the naming frames, below AnswerLayout().naming.bottom.
constexpr double OptionTop[3] = {30, 95, 160};
constexpr double OptionTickY[3] = {384, 449, 514};
constexpr double WrongMarkDy[3] = {28, 93, 158};

// The "готово" button stands at the top right on question 2, over its
// naming board, at the bottom right on the others.
DoneButtonCorner DoneCorner(int q) { return q == 2 ? DoneButtonCorner::TopRight : DoneButtonCorner::BottomRight; }

void OptionTick(int f, int r, Pen pen) { CheckMarkAt({AnswerLayout().naming.left[f + 1] + 5, OptionTickY[r]}, pen); }

void ClickOptions(double x, double y) {
    for (int f = 0; f < 3; ++f)
        for (int r = 0; r < 3; ++r) {
            const double top = AnswerLayout().naming.bottom + OptionTop[r];
            if (!InsideStrict({x, y}, {AnswerLayout().naming.left[f + 1], top,
                                       AnswerLayout().naming.left[f + 1] + AnswerLayout().tickWidth,
                                       top + AnswerLayout().tickHeight}))
                continue;
            OptionTick(f, r, ThickPen(DarkBlue));
            for (int g = 0; g < 3; ++g)
                for (int s = 0; s < 3; ++s) {
                    if ((g == f) == (s == r)) continue;  // the box itself, or neither its frame nor its row
                    OptionTick(g, s, ThickPen(White));
                    AnswerFlags[8 + 3 * g + s] = 0;
                }
            AnswerFlags[8 + 3 * f + r] = 1;
            return;
        }
}

void DrawCell(int q, short mode, int cell) {
    if (q == 3) axonometry_quiz::PartView(mode, static_cast<short>(cell));
    else axonometry_quiz::MethodPicture(mode, static_cast<short>(cell));
}

void ClickPictures(int q, double x, double y) {
    const double w = q == 3 ? 300 : 320, h = q == 3 ? 195 : 150;
    const int base = q == 3 ? 16 : 20;
    for (int c = 1; c <= 4; ++c) {
        if (!InsideStrict({x, y}, {AnswerLayout().pictureLeft[c], AnswerLayout().pictureTop[c],
                                   AnswerLayout().pictureLeft[c] + w, AnswerLayout().pictureTop[c] + h}))
            continue;
        const int s = SelectedCell, p = PartnerCell;
        auto swapBoth = [&] {
            std::swap(AnswerFlags[base + SelectedCell], AnswerFlags[base + PartnerCell]);
            DrawCell(q, 1, SelectedCell);
            DrawCell(q, 1, PartnerCell);
        };
        if (s == 0) {
            SelectedCell = static_cast<short>(c);
            PartnerCell = 0;
            DrawCell(q, 1, c);
        } else if (s == c && p == 0) {
            DrawCell(q, 0, c);
            SelectedCell = 0;
        } else if ((s == c && p > 0) || p == c) {
            swapBoth();
        } else if (p == 0) {
            PartnerCell = static_cast<short>(c);
            swapBoth();
        } else {
            for (int k = 1; k <= 4; ++k) DrawCell(q, 0, k);
            SelectedCell = static_cast<short>(c);
            PartnerCell = 0;
            DrawCell(q, 1, c);
        }
        return;
    }
}

}  // namespace

void Quiz12_18Click(LPARAM position) {
    if (ExerciseMode12_18 == ExerciseOff) return;
    const int q = QuestionOnScreen();
    if (q < 1 || q > 4) return;
    const Pt pointer = PointerInDesign(position);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode12_18, axonometry_quiz::Score, Illustration12_18, DoneCorner(q))) return;
    if (ExerciseMode12_18 != ExerciseAnswering) return;
    if (q == 1) {
        for (int k = 1; k <= 8; ++k)
            if (InsideStrict({x, y}, {60, AnswerLayout().rowTop8[k], 60 + AnswerLayout().tickWidth,
                                      AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight}))
                ToggleAnswer(k - 1, {65, AnswerLayout().rowTop8[k] + 9});
    } else if (q == 2) {
        ClickOptions(x, y);
    } else {
        ClickPictures(q, x, y);
    }
}

double axonometry_quiz::Count(int q, int* right, int* wrong) {
    int r = 0, w = 0;
    double points = 0;
    if (q == 1) {
        for (int e = 0; e < 8; ++e)
            if (AnswerFlags[e] != 0) (e < 4 ? r : w)++;
        points = (r - w) / 4.0;
    } else if (q == 2) {
        for (int e = 8; e <= 16; ++e)
            if (AnswerFlags[e] != 0) ((e == 8 || e == 12 || e == 16) ? r : w)++;
        points = (r - w) / 3.0;
    } else if (q == 3 || q == 4) {
        const int base = q == 3 ? 16 : 20;
        for (int c = 1; c <= 4; ++c)
            if (AnswerFlags[base + c] != c) ++w;
        r = 4 - w;
        points = r / 4.0;
    }
    *right = r;
    *wrong = w;
    return points;
}

// The score panel of the question on the screen: a red "?" at every wrong
// answer, then right answers, errors and points in one line at y 65; the
// exercise goes to ExerciseScoreShown.
void axonometry_quiz::Score() {
    const int q = QuestionOnScreen();
    if (q < 1 || q > 4) return;
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    if (q == 1) {
        for (int k = 5; k <= 8; ++k)
            if (AnswerFlags[k - 1] != 0) WrongMarkAt({35, AnswerLayout().rowTop8[k] - 2});
    } else if (q == 2) {
        for (int f = 0; f < 3; ++f)
            for (int r = 0; r < 3; ++r)
                if (r != f && AnswerFlags[8 + 3 * f + r] != 0)
                    WrongMarkAt(
                        {AnswerLayout().naming.left[f + 1] - 15, AnswerLayout().naming.bottom + WrongMarkDy[r]});
    } else {
        const int base = q == 3 ? 16 : 20;
        ReleaseFont();
        for (short c = 1; c <= 4; ++c) {
            if (q == 3) axonometry_quiz::PartView(0, c);
            else axonometry_quiz::MethodPicture(0, c);
        }
        SelectedCell = PartnerCell = 0;
        SelectTextColour(RedText);
        LabelFont(28, Times, Regular);
        for (int c = 1; c <= 4; ++c)
            if (AnswerFlags[base + c] != c)
                WrongMarkAt({AnswerLayout().pictureLeft[c] + 20, AnswerLayout().pictureTop[c] + 5});
    }
    ReleaseFont();
    int right = 0, wrong = 0;
    const double points = axonometry_quiz::Count(q, &right, &wrong);
    DrawExerciseScoreLine(right, wrong, points, DoneCorner(q));
    ExerciseMode12_18 = ExerciseScoreShown;
}
