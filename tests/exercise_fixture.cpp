#include "tests/exercise_fixture.h"

#include <algorithm>
#include <memory>

namespace ex {

using namespace exercise_test;

void PlayThrough(const Exercise& exercise, const Run& run, const bt::Options& options) {
    const Exercise* e = &exercise;
    const Run* r = &run;
    std::vector<bt::Step> steps;
    steps.push_back([e] { bt::Driver({std::string("open ") + e->item}); });
    for (int q = 1; q <= e->questions; ++q) {
        steps.push_back([e, q] {
            EXPECT_EQ(*e->mode, 1) << "question " << q;
            EXPECT_EQ(StepIndex, q);
        });
        const std::vector<int> boxes = q < static_cast<int>(r->ticks.size()) ? r->ticks[q] : std::vector<int>();
        if (e->answerSteps) {
            e->answerSteps(steps, q, boxes);
        } else {
            steps.push_back([e, q, boxes] {
                for (int k : boxes) e->clickBox(q, k);
            });
        }
        steps.push_back([e, q] { ClickDoneOf(e->clickDone, q); });
        steps.push_back([e, q] {
            EXPECT_EQ(*e->mode, 2) << "panel of question " << q;
            EXPECT_EQ(StepIndex, q);
            ClickDoneOf(e->clickDone, q);
        });
    }
    steps.push_back([e, r] {
        EXPECT_EQ(*e->mode, 0);
        EXPECT_EQ(StepIndex, e->questions + 1);
        ExpectSummary(r->right, r->wrong, r->points, r->mark);
        for (const char* p = e->afterSummary.presses; *p; ++p) {
            if (*p == 'k') bt::Key(' ');
            else ClickDone();
        }
    });
    steps.push_back([e, r] {
        const int after = e->afterSummary.stepIndex ? e->afterSummary.stepIndex : e->questions + 1;
        EXPECT_EQ(StepIndex, after) << "after the summary";
        EXPECT_EQ(*e->mode, 0) << "after the summary";
        ExpectSummary(r->right, r->wrong, r->points, r->mark);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps, options)) << e->item << " at " << options.width << "x" << options.height;
}

void CheckPanels(const Exercise& exercise, Route route) {
    const Exercise* e = &exercise;
    for (const PanelCase& panel : e->panels) {
        const bool toggles = std::find(e->toggling.begin(), e->toggling.end(), panel.question) != e->toggling.end();
        if (route == Route::Keys && panel.question == 1) continue;  // no panel before it
        if (route == Route::Toggles && !e->clickBox) continue;
        const PanelCase* c = &panel;
        std::vector<int> boxes;
        for (int k : c->ticks) boxes.insert(boxes.end(), route == Route::Toggles && toggles ? 3 : 1, k);
        std::vector<bt::Step> steps;
        steps.push_back([e] { bt::Driver({std::string("open ") + e->item}); });
        for (int q = 1; q < c->question; ++q) {
            steps.push_back([e, q] { ClickDoneOf(e->clickDone, q); });
            steps.push_back([e, q, route] {
                EXPECT_EQ(*e->mode, 2) << "panel of question " << q;
                if (route == Route::Keys) bt::Key(' ');
                else ClickDoneOf(e->clickDone, q);
            });
        }
        steps.push_back([e, c] {
            ASSERT_EQ(StepIndex, c->question);
            EXPECT_EQ(*e->mode, 1) << "question " << c->question << " takes answers";
        });
        if (e->answerSteps) {
            e->answerSteps(steps, c->question, boxes);
        } else {
            steps.push_back([e, c, boxes] {
                for (int k : boxes) e->clickBox(c->question, k);
            });
        }
        steps.push_back([e, c] {
            headless::TakeTexts();
            ClickDoneOf(e->clickDone, c->question);
        });
        steps.push_back([e, c] {
            EXPECT_EQ(*e->mode, 2);
            EXPECT_EQ(StepIndex, c->question);
            EXPECT_EQ(ShownScore().right, c->right);
            EXPECT_EQ(ShownScore().wrong, c->wrong);
            EXPECT_EQ(ShownScore().points, c->points);
            EXPECT_EQ(std::to_string(RedMarks()), c->wrong) << "question " << c->question;
        });
        if (route == Route::Toggles) {
            auto shown = std::make_shared<std::string>();
            steps.push_back([e, c, shown] {
                *shown = bt::ScreenBytes();
                std::vector<int> again = c->ticks;
                if (c->question < static_cast<int>(e->allRight.ticks.size()))
                    again.insert(again.end(), e->allRight.ticks[c->question].begin(),
                                 e->allRight.ticks[c->question].end());
                for (int k : again) e->clickBox(c->question, k);
            });
            steps.push_back([e, c, shown] {
                EXPECT_EQ(*e->mode, 2);
                EXPECT_TRUE(bt::ScreenBytes() == *shown)
                    << "a click on the panel of question " << c->question << " changed the screen";
            });
        }
        steps.push_back([] { bt::Key(27); });
        EXPECT_TRUE(bt::RunMorlin(steps)) << e->item << " question " << c->question;
    }
}

void PrintTo(const Exercise* exercise, std::ostream* os) { *os << exercise->item; }

std::string ParamName(const testing::TestParamInfo<const Exercise*>& info) {
    std::string name = info.param->item;
    for (char& ch : name)
        if (ch == '.') ch = '_';
    return name;
}

}  // namespace ex

// The right answers give the summary of the table (the top mark), at 800x600
// and on the further clients, where the layout and the hit tests scale.
TEST_P(ExercisePlay, AllRightAnswersGiveTheTopMark) {
    const ex::Exercise& e = *GetParam();
    ex::PlayThrough(e, e.allRight);
    for (const bt::Options& size : e.otherSizes) ex::PlayThrough(e, e.allRight, size);
}

// Partly right, wrong and missing answers: each run ends on its summary, the
// points and the mark its answers give.
TEST_P(ExercisePlay, MarkFollowsTheThresholds) {
    const ex::Exercise& e = *GetParam();
    for (const ex::Run& run : e.runs) ex::PlayThrough(e, run);
}

// A wrong tick costs its share of the question's point and gets a red "?";
// a right one never does.
TEST_P(ExercisePlay, WrongAnswersCostPointsAndAreMarked) { ex::CheckPanels(*GetParam(), ex::Route::Done); }

// A key pressed while a panel is shown draws the next question ready for
// answers: its boxes take ticks and its "готово" shows its own panel.
TEST_P(ExercisePlay, KeyAfterAPanelDrawsAQuestionThatTakesAnswers) { ex::CheckPanels(*GetParam(), ex::Route::Keys); }

// On the questions whose boxes toggle, a box clicked three times counts as
// once: each panel as when its boxes were clicked once.  While a panel is
// shown its question's boxes take no clicks: the screen stays as it is.
TEST_P(ExercisePlay, TicksToggleAndPanelsTakeNoTicks) {
    if (!GetParam()->clickBox) GTEST_SKIP() << "answered by steps only";
    ex::CheckPanels(*GetParam(), ex::Route::Toggles);
}
