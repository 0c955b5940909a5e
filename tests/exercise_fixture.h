// One play-through fixture for the exercises.  Each exercise describes
// itself in a table: its item, its questions, where its boxes and its
// "готово" are clicked, its right answers, whole runs with the summary each
// gives (the grade thresholds, what wrong answers cost) and its score
// panels.  The cases below play it through real clicks from that table:
//
//   const ex::Exercise Exercise4_30 = {"4.30", &ExerciseMode4_30, 8, ClickBox, nullptr,
//                                      {AllRight(), "19", "0", "5.0", "5"}, {bt::Size(1384, 1038)},
//                                      {runs...}, {panels...}, {"kk", 10}};
//   INSTANTIATE_TEST_SUITE_P(Chapter4, ExercisePlay, testing::Values(&Exercise4_30), ex::ParamName);
//
// which gives cases named Chapter4/ExercisePlay.AllRightAnswersGiveTheTopMark/4_30.  What is
// particular to one exercise stays a case of its own beside it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"
#include "tests/exercise_support.h"

namespace ex {

using Ticks = std::vector<std::vector<int>>;  // boxes clicked on question q, q from 1

// A whole run: the boxes clicked on each question and the summary it ends
// on (right answers, errors, points, mark).
struct Run {
    Ticks ticks;
    const char *right, *wrong, *points, *mark;
};

// What the presses after the summary do: `presses` names them in order, k a
// key and d a click on "готово"; StepIndex then stands at `stepIndex` (they
// count on, or not, as the exercise has it) and the summary stays as it was.
struct AfterSummary {
    const char* presses = "kd";
    int stepIndex = 0;  // 0: questions + 1, the presses do not count
};

struct Exercise {
    const char* item;   // "4.30"
    const short* mode;  // the exercise's mode: 1 answering, 2 a panel, 0 the summary
    int questions;
    void (*clickBox)(int question, int box);  // may be nullptr with answerSteps
    exercise_test::DoneClicker clickDone;     // nullptr: the bottom-right button
    // The right answers in boxes, and the summary they give.
    Run allRight;
    // Further clients the right answers are played on (800x600 always).
    std::vector<bt::Options> otherSizes;
    // Runs of partly right, wrong and missing answers and their summaries.
    std::vector<Run> runs;
    // The score panels: every wrong tick gets one red "?".
    std::vector<exercise_test::PanelCase> panels;
    AfterSummary afterSummary = {};
    // Answers question q with the boxes of a run or a panel by steps of its
    // own, for answers whose clicks depend on what the clicks before them
    // did; nullptr: clickBox on each box, in one step.
    void (*answerSteps)(std::vector<bt::Step>& steps, int question, const std::vector<int>& boxes) = nullptr;
    // The questions whose boxes a second click unticks.
    std::vector<int> toggling = {};
};

// Plays the run: opens the item, clicks the boxes of each question q =
// 1 .. questions (ExerciseAnswering, StepIndex q), presses "готово" for its
// panel (ExerciseScoreShown, StepIndex q) and again for the next question; checks the
// summary (ExerciseOff, StepIndex questions + 1, its four values) and what the
// presses after it leave.
void PlayThrough(const Exercise& exercise, const Run& run, const bt::Options& options = bt::Options());

// How CheckPanels reaches and answers each panel's question.
enum class Route {
    Done,     // a second "готово" on each panel before it
    Keys,     // a key on each panel before it
    Toggles,  // as Done, on a toggling question each box clicked three
              // times, and boxes clicked again while the panel is shown
              // (only with clickBox)
};

// Checks each score panel: opens the item, reaches the panel's question from
// question 1 by "готово" on each question and then the route's press on its
// panel, clicks its boxes, presses "готово" and checks the panel (ExerciseScoreShown,
// its three values, one red "?" per error).  By Toggles the boxes of the
// question, its right ones and the panel's, are then clicked on the panel,
// which must leave the screen as it was.
void CheckPanels(const Exercise& exercise, Route route);

void PrintTo(const Exercise* exercise, std::ostream* os);
// "4_30": the name of a case over exercises.
std::string ParamName(const testing::TestParamInfo<const Exercise*>& info);

}  // namespace ex

class ExercisePlay : public testing::TestWithParam<const ex::Exercise*> {};
