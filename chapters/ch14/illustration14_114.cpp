// 14.114, one of the chapter's unfinished problems: two rows of coloured
// dots whose x positions follow two lists of primes (the first list keeps 49
// and 91 among them).  It has no text pages.
#include "chapters/ch14/ch14_97.h"

#include <iterator>

namespace {

// The two rows' numbers.
constexpr int FirstRow[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,
                            47, 49, 53, 59, 61, 67, 71, 73, 79, 83, 89, 91, 97, 101};
// The next primes; the row shows the first 28 of them (257 is left out).
constexpr int SecondRow[] = {103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173,
                             179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};
// The dots of the two rows, one a number: x = offset + 5 n for the row's
// numbers, y the row's.
constexpr int DotsPerRow = static_cast<int>(std::size(FirstRow));
static_assert(std::size(SecondRow) == std::size(FirstRow));
PointTable<2 * DotsPerRow> P;
const View d(DesignUnits, P, Projection::Plan);

// The seven colour groups of four dots: ThinPen k with ColorBrush k.
constexpr Colour Groups[] = {Black, Red, DarkBlue, DarkGreen, Olive, Purple, Red};

// Each row's x offset and y, and the spacing of the numbers along x.
constexpr double FirstRowOffset = 20, FirstRowY = 10, SecondRowOffset = -730, SecondRowY = 30, NumberSpacing = 5;

// The dots of both rows: the row's entries from `first` on at x = offset
// + NumberSpacing n for the row's numbers.
void BuildRow(int first, const int* numbers, double offset, double y) {
    for (int i = 0; i < DotsPerRow; ++i) d.Set(first + i, offset + NumberSpacing * numbers[i], y);
}
void Construct() {
    BuildRow(0, FirstRow, FirstRowOffset, FirstRowY);
    BuildRow(DotsPerRow, SecondRow, SecondRowOffset, SecondRowY);
}

// A row of dots from the entry `first` on, each group of four in its
// colour.
void DotRow(int first) {
    for (int i = 0; i < DotsPerRow; ++i) {
        const Colour k = Groups[i / 4];
        d.Dots(ThinPen(k), ColorBrush(k), {first + i}, 2.5);
    }
}

void FirstPrimesRow() {
    Construct();
    SetCaption("    14.114  ");
    DotRow(0);
}

void NextPrimesRow() { DotRow(DotsPerRow); }

// clang-format off
const StepRoutine Steps[] = {FirstPrimesRow, NextPrimesRow, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration14_114() { RunStep(Steps); }
double unfinished_problem::PrimeDotX(int i) { return P[i].x; }
