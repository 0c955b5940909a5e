// What the play-through tests of the exercises share: clicks on statement
// rows, answer boxes, tick squares and the "готово" button (in design
// units, as the layout keeps them and bt::Click takes them), and the text read back from panels and
// the summary.  The play-through fixture over them is in
// tests/exercise_fixture.h.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tests/browser_harness.h"

namespace exercise_test {

// The middle of the tick square of the statement row whose top is `rowTop`.
inline void ClickRow(double rowTop) { bt::Click(60 + 12.5, rowTop + Answers.tickHeight / 2); }

// The middle of answer box k of DrawAnswerSlots4 (DrawAnswerSlots6).
inline void ClickSlot4(int k) {
    bt::Click(Answers.board4.left[k] + Answers.board4.width / 2, Answers.board4.top[k] + Answers.board4.height / 2);
}
inline void ClickSlot6(int k) {
    bt::Click(Answers.board6.left[k] + Answers.board6.width / 2, Answers.board6.top[k] + Answers.board6.height / 2);
}

// The middle of the tick square beside box k of DrawAnswerSlots4, under
// box k of DrawAnswerSlots6.
inline void ClickSlot4Tick(int k) {
    bt::Click(Answers.board4.left[k] + Answers.board4.width + 15 + Answers.tickWidth / 2,
              Answers.board4.top[k] + 5 + Answers.tickHeight / 2);
}
inline void ClickSlot6Tick(int k) {
    bt::Click(Answers.board6.left[k] + 15 + Answers.tickWidth / 2,
              Answers.board6.top[k] + Answers.board6.height + 10 + Answers.tickHeight / 2);
}

inline void ClickDone() { bt::Click(745, 535); }

// The "готово" button of question q, for an exercise that moves it on some
// questions; nullptr means the bottom-right button everywhere.
using DoneClicker = void (*)(int question);
inline void ClickDoneOf(DoneClicker clickDone, int question) {
    if (clickDone) clickDone(question);
    else ClickDone();
}

// The red "?" marks printed since the texts were last taken.
inline int RedMarks() {
    int marks = 0;
    for (const headless::TextRecord& t : headless::TakeTexts()) {
        if (t.text == "?" && t.colour == 255) ++marks;
    }
    return marks;
}

// The four values the summary printed: right answers, errors, points, mark.
inline void ExpectSummary(const char* right, const char* wrong, const char* points, const char* mark) {
    EXPECT_EQ(ShownScore.right, right);
    EXPECT_EQ(ShownScore.wrong, wrong);
    EXPECT_EQ(ShownScore.points, points);
    EXPECT_EQ(ShownScore.mark, mark);
}

// One score panel: the question, the boxes ticked on it and what the panel
// prints (right answers, errors, points); every error gets one red "?".
struct PanelCase {
    int question;
    std::vector<int> ticks;
    const char *right, *wrong, *points;
};

}  // namespace exercise_test
