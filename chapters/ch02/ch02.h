// Chapter 2, incidence problems: cards, step functions and text pages of
// illustrations 2.1 to 2.9, and the small helpers that the chapter's cards
// and text pages share.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"
#include "kit/drawing.h"

// The pen roles of the chapter: the projection axis, linking lines (thin,
// or thick where a drawing links its views boldly), hidden lines, point
// marks, traces, given lines and outlines, and painting over in white.
constexpr Pen AxisPen = ThinPen(Black);
constexpr Pen LinkPen = ThinPen(DarkGreen);
constexpr Pen ThickLinkPen = ThickPen(Green);
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen MarkPen = ThinPen(DarkBlue);
constexpr Pen TracePen = ThickPen(DarkBlue);
constexpr Pen LinePen = ThickPen(DarkBlue);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen ErasePen = ThickPen(White);
constexpr Brush PlaneBrush = PlaneQuadBrush;

// ---------------------------------------------------------------- cards
void Card2_1();
void Card2_2();
void Card2_3();
void Card2_4();
void Card2_5();
void Card2_6();
void Card2_7();
void Card2_8();
void Card2_9();

// ------------------------------------------------------- step functions
void Illustration2_1();
void Illustration2_2();
void Illustration2_3();
void Illustration2_4();
void Illustration2_5();
void Illustration2_6();
void Illustration2_7();
void Illustration2_8();
void Illustration2_9();

// ------------------------------------------------------------ text pages
void Text2_1Page1();
void Text2_1Page2();
void Text2_1Page3();
void Text2_1Page4();
void Text2_2Page1();
void Text2_2Page2();
void Text2_2Page3();
void Text2_2Page4();
void Text2_2Page5();
void Text2_2Page6();
void Text2_3Page1();
void Text2_3Page2();
void Text2_3Page3();
namespace point_and_line_in_traced_plane {
// What the tests read of the drawing as it stands.
struct Findings {
    double axisY;  // the projection axis's design y
};
Findings Found();
}  // namespace point_and_line_in_traced_plane
void Text2_4Page1();
void Text2_4Page2();
void Text2_5Page1();
void Text2_5Page2();
void Text2_5Page3();
void Text2_5Page4();
void Text2_5Page5();
void Text2_5Page6();
void Text2_5Page7();
void Text2_5Page8();
void Text2_5Page9();
void Text2_6Page1();
void Text2_6Page2();
void Text2_6Page3();
void Text2_6Page4();
void Text2_6Page5();
void Text2_6Page6(int paragraph);
void Text2_6Page7();
void Text2_6Page8();
void Text2_6Page9();
void Text2_6Page10();
void Text2_7Page1();
void Text2_8Page1();
void Text2_8Page2();
void Text2_9Page1();
void Text2_9Page2(int stage);
void Text2_9Page3();
void Text2_9Page4(int stage);
void Text2_9Page5();
void Text2_9Page6(int stage);

// ------------------------------------------------------ chapter helpers
// The body height of the text pages of 2.1, 2.2 and 2.7: 22 units up to
// 800x600, 23 above and 22 units of the text's scale above 1.65.
constexpr Banded PageBody2_1 = Height1Unfitted(22, 23, 22);
