#include "kit/steps.h"

#include <algorithm>
#include <string>

#include "kit/globals.h"
#include "platform/win.h"

// -------------------------------------------------------------------- caption
void SetCaption(const char* caption) { SetWindowTextA((HWND)(HANDLE)MainWindow, caption); }

void SetTitleCaption(const char* title) { SetCaption((std::string("    ") + title).c_str()); }

// ---------------------------------------------------------------------- steps
namespace {
bool StepHeld = false;   // set by HoldStep during the step RunStep runs
int RunStepDepth = 0;    // how many RunStep calls are running a step
bool StepGoing = false;  // set by GoToStep during the step RunStep runs
int StepGoal = 0;        // the step GoToStep named
// The table of the step RunStep runs and that step's entry in it (none
// outside RunStep), for the steps named by routine.
const StepRoutine* RunningSteps = nullptr;
int RunningCount = 0;
int RunningEntry = 0;
}  // namespace

void HoldStep() { StepHeld = true; }

namespace {
// The next press runs entry `step`: at the end of the step RunStep runs, or
// at once outside it.
void GoToEntry(int step) {
    if (RunStepDepth > 0) {
        StepGoing = true;
        StepGoal = step;
    } else {
        StepIndex = static_cast<short>(step);
    }
}
}  // namespace

void GoToStep(StepRoutine step) {
    if (!RunningSteps) return;
    int goal = RunningCount;
    for (int i = std::min(RunningEntry, RunningCount - 1); i >= 0; --i)
        if (RunningSteps[i] == step) {
            goal = i;
            break;
        }
    if (goal == RunningCount)
        for (int i = RunningEntry + 1; i < RunningCount; ++i)
            if (RunningSteps[i] == step) {
                goal = i;
                break;
            }
    GoToEntry(goal);
}

int StepRepeat() {
    if (!RunningSteps) return 0;
    int repeats = 0;
    for (int i = 0; i < RunningEntry; ++i)
        if (RunningSteps[i] == RunningSteps[RunningEntry]) ++repeats;
    return repeats;
}

bool StepReached(StepRoutine step) {
    if (!RunningSteps) return false;
    for (int i = 0; i <= RunningEntry; ++i)
        if (RunningSteps[i] == step) return true;
    return false;
}

void RestartSteps() { GoToEntry(0); }

void AdvanceStep() { ++StepIndex; }

void RunStep(const StepRoutine* steps, int count) {
    if (StepIndex == count) return;
    const bool outerHeld = StepHeld;
    const bool outerGoing = StepGoing;
    const int outerGoal = StepGoal;
    const StepRoutine* const outerSteps = RunningSteps;
    const int outerCount = RunningCount, outerEntry = RunningEntry;
    StepHeld = false;
    StepGoing = false;
    ++RunStepDepth;
    if (StepIndex >= 0 && StepIndex < count && steps[StepIndex]) {
        RunningSteps = steps;
        RunningCount = count;
        RunningEntry = StepIndex;
        steps[StepIndex]();
    }
    RunningSteps = outerSteps;
    RunningCount = outerCount;
    RunningEntry = outerEntry;
    --RunStepDepth;
    if (StepGoing) StepIndex = static_cast<short>(StepGoal);
    else if (!StepHeld) ++StepIndex;
    StepHeld = outerHeld;
    StepGoing = outerGoing;
    StepGoal = outerGoal;
}
