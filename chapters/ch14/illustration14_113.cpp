// 14.113, one of the chapter's unfinished problems: two segments and a red
// marker moved over their end points; while it is open every left click is
// marked with a small square.  It has no text pages.
#include "chapters/ch14/ch14_97.h"

short ExerciseMode14_113 = 0;

namespace {

// The segments and the marker with the end points.
constexpr Pen SegmentPen = ThickPen(DarkBlue), MarkerPen = ThinPen(Red);

// The places of the marker point M and of the three end points after each
// press: M trades places with E2 and then with E3.  The segments M E1 and
// E2 E3 are drawn at the start places.  They are free design points.
struct MarkerPlaces {
    Pt marker, end1, end2, end3;
};
constexpr MarkerPlaces AtStart = {{100, 100}, {200, 200}, {150, 100}, {300, 300}};
constexpr MarkerPlaces AtSecondEnd = {AtStart.end2, AtStart.end1, AtStart.marker, AtStart.end3};
constexpr MarkerPlaces AtThirdEnd = {AtSecondEnd.end3, AtSecondEnd.end1, AtSecondEnd.end2, AtSecondEnd.marker};
// The side of the square a click draws, fixed on the screen.
constexpr int ClickMarkSide = 3;

const View sheet(DesignUnits);

// The three end points, hollow, and the marker M, filled, all in red.
void EndPointsAndMarker(const MarkerPlaces& at) {
    sheet.Dots(MarkerPen, ColorBrush(White), {at.end1, at.end2, at.end3}, 3);
    sheet.Dots(MarkerPen, ColorBrush(Red), {at.marker}, 3);
}

void TwoSegments() {
    SetCaption("    14.113  Вариация  начальных  условий");
    ClearScreen();
    ExerciseMode14_113 = 1;
    sheet.Line(SegmentPen, AtStart.marker, AtStart.end1);
    sheet.Line(SegmentPen, AtStart.end2, AtStart.end3);
    EndPointsAndMarker(AtStart);
}

void MarkerAtSecondEnd() { EndPointsAndMarker(AtSecondEnd); }
void MarkerAtThirdEnd() { EndPointsAndMarker(AtThirdEnd); }

// clang-format off
const StepRoutine Steps[] = {TwoSegments, nullptr, MarkerAtSecondEnd, MarkerAtThirdEnd, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration14_113() { RunStep(Steps); }

// A left click while 14.113 is open: a square of ClickMarkSide pixels with its
// top-left corner at the pointer, in the pen and brush in use.
void UnfinishedProblemClick(LPARAM lParam) {
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
    DrawRectangle(MouseX, MouseY, MouseX + ClickMarkSide, MouseY + ClickMarkSide);
}
