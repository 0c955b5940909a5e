// Chapter 7, curves: the cards, step functions and text pages of
// illustrations 7.1 to 7.10.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "chapters/ch07/curves.h"

#include "platform/win.h"

#include <array>
#include <vector>

// ---------------------------------------------------------------- cards
void Card7_1();
void Card7_2();
void Card7_3();
void Card7_4();
void Card7_5();
void Card7_6();
void Card7_7();
void Card7_8();
void Card7_9();
void Card7_10();

// ------------------------------------------------------- step functions
void Illustration7_1();
void Illustration7_2();
void Illustration7_3();
void Illustration7_4();
void Illustration7_5();
void Illustration7_6();
void Illustration7_7();
void Illustration7_8();
void Illustration7_9();
void Illustration7_10();

// ------------------------------------------------------------ pen roles
// The links that carry a point from one view to another (7.2, 7.6).
constexpr Pen LinkPen = EmeraldPen;

// ------------------------------------------------------------ text pages
// The body of the pages of 7.4 and 7.8: 21.5 design units times the text
// scale.
constexpr Banded FixedBody7 = FixedHeight(21.5);

void Text7_1Page1();
void Text7_1Page2();
void Text7_1Page3();
void Text7_1Page4();
void Text7_1Page5();
void Text7_1Page6();
void Text7_1Page7();
void Text7_1Page8();
void Text7_1Page9();
void Text7_1Page10();
void Text7_2Page1();
void Text7_2Page2();
void Text7_2Page3();
void Text7_2Page4();
void Text7_3Page1();
void Text7_3Page2();
void Text7_4Page1();
void Text7_4Page2();
void Text7_4Page3();
// Where 7.4 lays off division k of its circle along the base line (design
// units), for its tests.
namespace cycloid_by_divisions {
Pt DivisionOnLine(int k);
}  // namespace cycloid_by_divisions
void Text7_5Page1();
void Text7_5Page2();
void Text7_6Page1();
void Text7_6Page2();
void Text7_7Page1();
void Text7_8Page1();
void Text7_8Page2();
void Text7_9Page1();
void Text7_9Page2();
void Text7_9Page3();
void Text7_9Page4();
void Text7_9Page5();
void Text7_10Page1();

// The 42 points of the card's involute about the centre, radius r (design
// units of the chapter grid).
std::vector<Pt> InvoluteCardPoints(Pt centre, double r);

// ------------------------------------------------------ drawn curves
// 7.8: the horizontal projection of the curve on the torus in its three
// pieces (0: 1'-4', hidden below the equator; 1: 4'-2'; 2: 3'-2'), point i
// of 0 to 80 of a piece in design units, as the figure draws them from
// CurveInPlan on: what the tests read.
Pt TorusCurvePoint(int piece, int i);

// ------------------------------------------------- key-frame counters
// Each counts the frames of one illustration's repeated step.
extern short RollingFrame;  // 7.5: the position of the rolling circle
