// Illustration 1.14: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz1_14Click while
// ExerciseMode1_14 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on to the next page (ExerciseScoreShown); on questions 1-9 a click
// in a box or its tick square toggles the box's tick; on question 10 clicks
// select pictures and swap them between their places.  Every hit test is
// strict: a point on a border is outside.
#include "browser/browser.h"
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

void ClickBoxes(double x, double y) {
    const int q = QuestionOnScreen();
    if (q == 1) {
        ClickStatementRows({x, y}, AnswerLayout().rowTop8, 8, 0);
    } else if (q == 2 || q == 3) {
        ClickAnswerSlots(SlotBoardOf::Four, {x, y}, projection_quiz::QuestionOf(q).first);
    } else if (q >= 4 && q <= 9) {
        ClickAnswerSlots(SlotBoardOf::Six, {x, y}, projection_quiz::QuestionOf(q).first);
    }
}

void SwapPictures(short a, short b) {
    short keep = AnswerFlags[51 + a];
    AnswerFlags[51 + a] = AnswerFlags[51 + b];
    AnswerFlags[51 + b] = keep;
    DrawAxesChoice(1, a);
    DrawAxesChoice(1, b);
}

// Question 10: a first click selects a picture, a click on another place
// swaps the two and keeps both highlighted, further clicks on either swap
// them back and forth, a click on a third place starts a new selection.
void ClickPictures(double x, double y) {
    for (short p = 1; p <= 4; ++p) {
        // The picture's place: 320 by 150 design units from its top-left
        // corner.
        const Pt corner{AnswerLayout().pictureLeft[p], AnswerLayout().pictureTop[p]};
        const Pt farCorner = corner + Pt{320, 150};
        if (!InsideStrict({x, y}, {corner.x, corner.y, farCorner.x, farCorner.y})) continue;
        short& k = projection_quiz::Selected;
        short& l = projection_quiz::Partner;
        if (k == 0) {
            k = p;
            l = 0;
            DrawAxesChoice(1, p);
        } else if (k == p && l == 0) {
            DrawAxesChoice(0, p);
            k = 0;
        } else if (k == p && l > 0) {
            SwapPictures(k, l);
        } else if (l == p) {
            SwapPictures(k, l);
        } else if (k > 0 && l == 0) {
            l = p;
            SwapPictures(k, l);
        } else {
            for (short choice = 1; choice <= 4; ++choice) DrawAxesChoice(0, choice);
            k = p;
            l = 0;
            DrawAxesChoice(1, p);
        }
        return;
    }
}

}  // namespace

void Quiz1_14Click(LPARAM lParam) {
    if (ExerciseMode1_14 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    // The dark top edge of the pressed look leaves the top right corner to
    // the white right edge.
    if (ClickDoneButton({x, y}, ExerciseMode1_14, projection_quiz::Score, Illustration1_14,
                        DoneButtonCorner::BottomRight, PressedTopCorner::White))
        return;
    if (ExerciseMode1_14 != ExerciseAnswering) return;
    if (QuestionOnScreen() == 10) {
        ClickPictures(x, y);
    } else {
        ClickBoxes(x, y);
    }
}
