// What the play-through tests of the exercises share: clicks on statement
// rows, answer boxes, tick squares and the "готово" button (in design
// units, as bt::Click takes them), the text read back from panels and the
// summary, and a table-driven check of the score panels.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tests/browser_harness.h"

namespace exercise_test {

// The middle of the tick square of the statement row whose top is `rowTop`.
inline void ClickRow(double rowTop) { bt::Click(60 + 12.5, (rowTop + TickHeight / 2) / ScaleY); }

// The middle of answer box k of DrawAnswerSlots4 (DrawAnswerSlots6).
inline void ClickSlot4(int k) {
    bt::Click((Slot4Left[k] + Slot4Width / 2) / ScaleX, (Slot4Top[k] + Slot4Height / 2) / ScaleY);
}
inline void ClickSlot6(int k) {
    bt::Click((Slot6Left[k] + Slot6Width / 2) / ScaleX, (Slot6Top[k] + Slot6Height / 2) / ScaleY);
}

// The middle of the tick square beside box k of DrawAnswerSlots4, under
// box k of DrawAnswerSlots6.
inline void ClickSlot4Tick(int k) {
    const double sx = ScaleX, sy = ScaleY;
    bt::Click((Slot4Left[k] + Slot4Width + 15 * sx + TickWidth / 2) / sx,
              (Slot4Top[k] + 5 * sy + TickHeight / 2) / sy);
}
inline void ClickSlot6Tick(int k) {
    const double sx = ScaleX, sy = ScaleY;
    bt::Click((Slot6Left[k] + 15 * sx + TickWidth / 2) / sx,
              (Slot6Top[k] + Slot6Height + 10 * sy + TickHeight / 2) / sy);
}

inline void ClickDone() { bt::Click(745, 535); }

// The "готово" button of question q, for an exercise that moves it on some
// questions; nullptr means the bottom-right button everywhere.
using DoneClicker = void (*)(int question);
inline void ClickDoneOf(DoneClicker clickDone, int question) {
    if (clickDone) clickDone(question);
    else ClickDone();
}

inline std::string Buf(const CheckedArray<char, 160>& b) { return b.data(); }

// The red "?" marks printed since the texts were last taken.
inline int RedMarks() {
    int marks = 0;
    for (const headless::TextRecord& t : headless::TakeTexts()) {
        if (t.text == "?" && t.colour == 255) ++marks;
    }
    return marks;
}

// The four values of a summary: right answers, errors, points, mark.
inline void ExpectSummary(const char* right, const char* wrong, const char* points, const char* mark) {
    EXPECT_EQ(Buf(FormatBuf1), right);
    EXPECT_EQ(Buf(FormatBuf2), wrong);
    EXPECT_EQ(Buf(FormatBuf3), points);
    EXPECT_EQ(Buf(FormatBuf4), mark);
}

// One score panel: the question, the boxes ticked on it and what the panel
// prints; every wrong tick gets one red "?".
struct PanelCase {
    int question;
    std::vector<int> ticks;
    const char *right, *wrong, *points;
};

// For each case: opens `item`, moves on to the case's question by pairs of
// "готово" presses, ticks its boxes by clickBox (question, box), presses
// "готово" and checks the panel and the exercise's mode (2).
inline void CheckPanels(const char* item, const short* mode, const std::vector<PanelCase>& cases,
                        void (*clickBox)(int, int), DoneClicker clickDone = nullptr) {
    for (const PanelCase& c : cases) {
        std::vector<bt::Step> steps;
        steps.push_back([item] { bt::Driver({std::string("open ") + item}); });
        for (int q = 1; q < c.question; ++q) {
            steps.push_back([clickDone, q] { ClickDoneOf(clickDone, q); });
            steps.push_back([clickDone, q] { ClickDoneOf(clickDone, q); });
        }
        steps.push_back([c, clickBox] {
            ASSERT_EQ(StepIndex, c.question);
            for (int k : c.ticks) clickBox(c.question, k);
        });
        steps.push_back([clickDone, c] {
            headless::TakeTexts();
            ClickDoneOf(clickDone, c.question);
        });
        steps.push_back([c, mode] {
            EXPECT_EQ(*mode, 2);
            EXPECT_EQ(Buf(FormatBuf1), c.right);
            EXPECT_EQ(Buf(FormatBuf2), c.wrong);
            EXPECT_EQ(Buf(FormatBuf3), c.points);
            EXPECT_EQ(std::to_string(RedMarks()), c.wrong) << "question " << c.question;
        });
        steps.push_back([] { bt::Key(27); });
        EXPECT_TRUE(bt::RunMorlin(steps)) << item << " question " << c.question;
    }
}

// Opens `item`, ticks the boxes ticks[q] of every question q = 1 ..
// `questions` by clickBox (question, box) and presses "готово" twice on
// each (the first shows the panel: mode 2, StepIndex q); checks the summary
// (mode 0, StepIndex questions + 1, its four values), and that keys and
// clicks after it change nothing.
inline void PlayThrough(const char* item, const short* mode, int questions, void (*clickBox)(int, int),
                        const std::vector<std::vector<int>>& ticks, const char* right, const char* wrong,
                        const char* points, const char* mark, const bt::Options& options = bt::Options(),
                        DoneClicker clickDone = nullptr) {
    std::vector<bt::Step> steps;
    steps.push_back([item] { bt::Driver({std::string("open ") + item}); });
    steps.push_back([mode] {
        EXPECT_EQ(*mode, 1);
        EXPECT_EQ(StepIndex, 1);
    });
    for (int q = 1; q <= questions; ++q) {
        const std::vector<int> t = ticks[q];
        steps.push_back([q, t, clickBox] {
            for (int k : t) clickBox(q, k);
        });
        steps.push_back([clickDone, q] { ClickDoneOf(clickDone, q); });
        steps.push_back([q, mode] {
            EXPECT_EQ(*mode, 2) << "panel of question " << q;
            EXPECT_EQ(StepIndex, q);
        });
        steps.push_back([clickDone, q] { ClickDoneOf(clickDone, q); });
    }
    steps.push_back([=] {
        EXPECT_EQ(*mode, 0);
        EXPECT_EQ(StepIndex, questions + 1);
        ExpectSummary(right, wrong, points, mark);
    });
    // After the summary keys and clicks change nothing.
    steps.push_back([] {
        bt::Key(' ');
        ClickDone();
    });
    steps.push_back([mode, questions] {
        EXPECT_EQ(StepIndex, questions + 1);
        EXPECT_EQ(*mode, 0);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps, options)) << item;
}

}  // namespace exercise_test
