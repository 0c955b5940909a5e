// 14.113 and 14.114, the chapter's unfinished problems.  14.113 draws two
// segments and moves a red marker over their end points; while it is open
// every left click is marked with a small square.  14.114 draws two rows of
// coloured dots whose x positions follow two lists of primes (the first
// list keeps 49 and 91 among them).  Neither has text pages.
#include "chapters/ch14/ch14_97.h"

short ExerciseMode14_113 = 0;

namespace {

// The dots of 14.114's two rows, 28 a row: x = offset + 5 n for the row's
// numbers, y the row's.
constexpr int DotsPerRow = 28;
PointTable<2 * DotsPerRow> P;
// 14.113's points are free design points of this view; 14.114's dots are
// its entries.
const View d(DesignUnits, P, Projection::Plan);

// The places of the marker point M and of the three end points after each
// press: M trades places with E2 and then with E3.  The segments M E1 and
// E2 E3 are drawn at the start places.
struct MarkerPlaces {
    Pt marker, end1, end2, end3;
};
constexpr MarkerPlaces AtStart = {{100, 100}, {200, 200}, {150, 100}, {300, 300}};
constexpr MarkerPlaces AtSecondEnd = {AtStart.end2, AtStart.end1, AtStart.marker, AtStart.end3};
constexpr MarkerPlaces AtThirdEnd = {AtSecondEnd.end3, AtSecondEnd.end1, AtSecondEnd.end2, AtSecondEnd.marker};
// The side of the square a click draws, fixed on the screen.
constexpr int ClickMarkSide = 3;

// The three end points, hollow, and the marker M, filled, all in red.
void EndPointsAndMarker(const MarkerPlaces& at) {
    d.Dots(ThinPen(Red), ColorBrush(White), {at.end1, at.end2, at.end3}, 3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {at.marker}, 3);
}

void TwoSegments() {
    SetCaption("    14.113  Вариация  начальных  условий");
    ClearScreen();
    ExerciseMode14_113 = 1;
    d.Line(ThickPen(DarkBlue), AtStart.marker, AtStart.end1);
    d.Line(ThickPen(DarkBlue), AtStart.end2, AtStart.end3);
    EndPointsAndMarker(AtStart);
}

void MarkerAtSecondEnd() { EndPointsAndMarker(AtSecondEnd); }
void MarkerAtThirdEnd() { EndPointsAndMarker(AtThirdEnd); }

// clang-format off
const StepRoutine Steps113[] = {TwoSegments, nullptr, MarkerAtSecondEnd, MarkerAtThirdEnd, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

// The seven colour groups of four dots: ThinPen k with ColorBrush k.
constexpr Colour Groups[] = {Black, Red, DarkBlue, DarkGreen, Olive, Purple, Red};

constexpr int FirstRow[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,
                            47, 49, 53, 59, 61, 67, 71, 73, 79, 83, 89, 91, 97, 101};
// The next primes; the row shows the first 28 of them (257 is left out).
constexpr int SecondRow[] = {103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173,
                             179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};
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

// A row of 28 dots from the entry `first` on, each group of four in its
// colour.
void DotRow(int first) {
    for (int i = 0; i < DotsPerRow; ++i) {
        const Colour k = Groups[i / 4];
        Select(ThinPen(k));
        Select(ColorBrush(k));
        d.Dot(first + i, 2.5);
    }
}

void FirstPrimesRow() {
    Construct();
    SetCaption("    14.114  ");
    DotRow(0);
}

void NextPrimesRow() { DotRow(DotsPerRow); }

// clang-format off
const StepRoutine Steps114[] = {FirstPrimesRow, NextPrimesRow, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration14_113() { RunStep(Steps113); }
void Illustration14_114() { RunStep(Steps114); }
double unfinished_problem::PrimeDotX(int i) { return P[i].x; }

// A left click while 14.113 is open: a square of ClickMarkSide pixels with its
// top-left corner at the pointer, in the pen and brush in use.
void UnfinishedProblemClick(LPARAM lParam) {
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
    DrawRectangle(MouseX, MouseY, MouseX + ClickMarkSide, MouseY + ClickMarkSide);
}
