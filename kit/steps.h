// An illustration's caption (set whole, or from its title) and its steps:
// the table of step routines a press runs one at a time (RunStep), the
// words a running step asks that table by (hold, go to, repeat, reached),
// starting again at the first step, the builders of a table (idle presses
// after the drawing steps, a group of steps run again and again), the step
// due before RunStep runs, and AdvanceStep, the one word of the items that
// keep their own switch over the step in place of a table.  The step an
// illustration draws next is StepIndex (kit/globals.h), which RunStep moves
// on a press at a time.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "kit/globals.h"

// -------------------------------------------------------------------- caption
// The main window's caption (UTF-8, set whole).
void SetCaption(const char* caption);
// The caption of an illustration from its title as its card shows it
// ("1.16  Горизонтальный след прямой"), set off by the four blanks a
// caption begins with.
void SetTitleCaption(const char* title);

// ---------------------------------------------------------------------- steps
// One step of an illustration whose steps are a table of functions: nothing
// when StepIndex equals the step count (a press past the table's end),
// otherwise the step StepIndex names (none when it names no entry, as an
// index past the count does), then StepIndex moves on by one, unless the
// step held it or sent it elsewhere by the words below; no step writes
// StepIndex itself.
//
// A step that is to run again at the next press (an animation that draws a
// frame a press, a construction that takes one vertex a press) calls
// HoldStep: RunStep then leaves StepIndex where it was.
//
// Inside a step RunStep runs, the table is asked by the step's routines:
// GoToStep(routine): the next press runs the entry of the running table
// that holds `routine` (GoToStep(TrueLength)): the nearest one at or before
// the running entry, a press that goes back to repeat a group of steps;
// where none is, the first after it, a press that skips ahead (it wins over
// HoldStep).  A routine the table lacks runs no step next; outside RunStep
// it does nothing.
// StepRepeat(): how many entries before the running one hold the running
// routine, 0 at its first: which frame of an animation, which vertex of a
// construction drawn one a press, a repeated entry draws.
// StepReached(routine): whether an entry at or before the running one holds
// `routine`: the construction has come to the part that starts with it.
//
// RestartSteps(): the next press runs the first step again (pages that run
// round, a game dealt anew).  Inside a step RunStep runs, StepIndex becomes
// 0 when the step returns (it wins over HoldStep); outside RunStep (before
// it, or where an item drives its own switch) StepIndex becomes 0 at once.
//
// AdvanceStep(): the step of an item driven by its own switch over
// StepIndex in place of a table moves on by one, as RunStep moves a
// table's.
using StepRoutine = void (*)();
void RunStep(const StepRoutine* steps, int count);
void HoldStep();
void GoToStep(StepRoutine step);
int StepRepeat();
bool StepReached(StepRoutine step);
void RestartSteps();
void AdvanceStep();
// A table of steps, a C array or a std::array built by the words below,
// as RunStep and the words that ask a table take it.
using StepTable = std::span<const StepRoutine>;
inline void RunStep(StepTable steps) { RunStep(steps.data(), static_cast<int>(steps.size())); }
// An item whose last presses draw nothing (its count of presses runs on
// past its drawing): its step table, then `Idle` empty entries, a press
// each, run by RunStep as any table:
//
//   void Given();
//   void Foot();
//   constexpr StepRoutine Drawn[] = {Given, Foot};
//   constexpr auto Steps = StepsThenIdlePresses<3>(Drawn);
//   void Illustration() { RunStep(Steps); }
//
// takes five presses, the last three drawing nothing.  The table may be
// one the words below made (StepsWithRepeatedGroup).
template <int Idle, std::size_t N>
constexpr std::array<StepRoutine, N + Idle> StepsThenIdlePresses(const std::array<StepRoutine, N>& steps) {
    std::array<StepRoutine, N + Idle> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = steps[i];
    return all;
}
template <int Idle, std::size_t N>
constexpr std::array<StepRoutine, N + Idle> StepsThenIdlePresses(const StepRoutine (&steps)[N]) {
    return StepsThenIdlePresses<Idle>(std::to_array(steps));
}
// An item that runs one group of steps again and again (a construction
// that takes one plane a press group, for each of its planes): its opening,
// the group `Times` times over, its closing, as one table run by RunStep;
// inside the group StepRepeat tells which time a step of it is run.
//
//   void Given();
//   void Plane();
//   void PlaneErased();
//   void Result();
//   constexpr StepRoutine Opening[] = {Given};
//   constexpr StepRoutine EachPlane[] = {Plane, PlaneErased};
//   constexpr StepRoutine Closing[] = {Result};
//   constexpr auto Steps = StepsWithRepeatedGroup<7>(Opening, EachPlane, Closing);
//   void Illustration() { RunStep(Steps); }
//
// An opening that is itself such a table gives an item two repeated groups,
// one after the other.
template <int Times, std::size_t A, std::size_t G, std::size_t C>
constexpr std::array<StepRoutine, A + Times * G + C> StepsWithRepeatedGroup(const std::array<StepRoutine, A>& opening,
                                                                            const StepRoutine (&group)[G],
                                                                            const StepRoutine (&closing)[C]) {
    std::array<StepRoutine, A + Times * G + C> all{};
    std::size_t i = 0;
    for (StepRoutine s : opening) all[i++] = s;
    for (int time = 0; time < Times; ++time)
        for (StepRoutine s : group) all[i++] = s;
    for (StepRoutine s : closing) all[i++] = s;
    return all;
}
template <int Times, std::size_t A, std::size_t G, std::size_t C>
constexpr std::array<StepRoutine, A + Times * G + C> StepsWithRepeatedGroup(const StepRoutine (&opening)[A],
                                                                            const StepRoutine (&group)[G],
                                                                            const StepRoutine (&closing)[C]) {
    return StepsWithRepeatedGroup<Times>(std::to_array(opening), group, closing);
}
// How many entries of a step table hold `step`: a step drawn once a press
// for each ray or sample of a construction stands in the table once for
// each, and the table is checked against their count:
//
//   void Given() {}
//   void Ray() {}
//   void Shadow() {}
//   constexpr int RayCount = 3;
//   constexpr StepRoutine Steps[] = {Given, Ray, Ray, Ray, Shadow};
//   STEP_TABLE_CHECK(StepEntries(Steps, Ray) == RayCount);
constexpr int StepEntries(StepTable steps, StepRoutine step) {
    int entries = 0;
    for (StepRoutine s : steps) entries += s == step;
    return entries;
}
// A step table's check at compile time.  Built with UBSan, GCC does not
// fold the comparison of two functions' addresses when one of them is only
// declared in the file (a step another file of the item defines), so the
// sanitizer build, which always pairs UBSan with AddressSanitizer, leaves
// the check to the plain build of the same sources.
#ifdef __SANITIZE_ADDRESS__
#define STEP_TABLE_CHECK(condition) static_assert(true)
#else
#define STEP_TABLE_CHECK(condition) static_assert(condition)
#endif
// The routine the next press runs (StepIndex's entry of the table), nullptr
// once the table's steps are done: what an illustration does before RunStep
// (clear the screen or not) is told by the step due.
inline StepRoutine StepDue(StepTable steps) {
    return StepIndex >= 0 && StepIndex < static_cast<int>(steps.size()) ? steps[StepIndex] : nullptr;
}
// Which time of its repeated group the step due is run: how many entries
// before it hold the same routine (StepRepeat for the next press), 0 for a
// step the table holds once and once the table's steps are done.
inline int RepeatOfStepDue(StepTable steps) {
    if (StepIndex < 0 || StepIndex >= static_cast<int>(steps.size())) return 0;
    int repeats = 0;
    for (int i = 0; i < StepIndex; ++i) repeats += steps[i] == steps[StepIndex];
    return repeats;
}
