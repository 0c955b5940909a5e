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
inline void ClickRow(double rowTop) { bt::Click(60 + 12.5, rowTop + AnswerLayout().tickHeight / 2); }

// The middle of answer box k of the board of four (of six), as
// DrawAnswerSlots draws it.
inline void ClickSlot4(int k) {
    bt::Click(AnswerLayout().board4.left[k] + AnswerLayout().board4.width / 2,
              AnswerLayout().board4.top[k] + AnswerLayout().board4.height / 2);
}
inline void ClickSlot6(int k) {
    bt::Click(AnswerLayout().board6.left[k] + AnswerLayout().board6.width / 2,
              AnswerLayout().board6.top[k] + AnswerLayout().board6.height / 2);
}

// The middle of the tick square beside box k of the board of four, under
// box k of the board of six.
inline void ClickSlot4Tick(int k) {
    bt::Click(AnswerLayout().board4.left[k] + AnswerLayout().board4.width + 15 + AnswerLayout().tickWidth / 2,
              AnswerLayout().board4.top[k] + 5 + AnswerLayout().tickHeight / 2);
}
inline void ClickSlot6Tick(int k) {
    bt::Click(AnswerLayout().board6.left[k] + 15 + AnswerLayout().tickWidth / 2,
              AnswerLayout().board6.top[k] + AnswerLayout().board6.height + 10 + AnswerLayout().tickHeight / 2);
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
    EXPECT_EQ(ShownScore().right, right);
    EXPECT_EQ(ShownScore().wrong, wrong);
    EXPECT_EQ(ShownScore().points, points);
    EXPECT_EQ(ShownScore().mark, mark);
}

// One score panel: the question, the boxes ticked on it and what the panel
// prints (right answers, errors, points); every error gets one red "?".
struct PanelCase {
    int question;
    std::vector<int> ticks;
    const char *right, *wrong, *points;
};

}  // namespace exercise_test
