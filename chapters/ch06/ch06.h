// Chapter 6, loci: the cards of items 1-18, the step functions and text
// pages of illustrations 6.1 to 6.17 (the exercise 6.18 has exercise6_18.h)
// and the helpers their constructions share.
#pragma once

#include "browser/browser.h"
#include "kit/space.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- roles
// The pens the chapter's drawings give a role; a drawing whose link is
// another pen names a role of its own.
constexpr Pen LinkPen = EmeraldPen;  // the link lines between the views
constexpr Pen CentrePen = DashDotPen(Black);

// The point of the level y plumb with p.
inline Pt OnLevel(Pt p, double y) { return {p.x, y}; }
// The axis of a drawing at the level y: ThinPen(Black) from the left edge to the
// device x `right`.
inline void LevelAxis(double y, double right) { DrawLine(ThinPen(Black), {0, y}, {right, y}); }

// ---------------------------------------------------------------- cards
void Card6_1();
void Card6_2();
void Card6_3();
void Card6_4();
void Card6_5();
void Card6_6();
void Card6_7();
void Card6_8();
void Card6_9();
void Card6_10();
void Card6_11();
void Card6_12();
void Card6_13();
void Card6_14();
void Card6_15();
void Card6_16();
void Card6_17();
void Card6_18();


// ------------------------------------------------------- step functions
void Illustration6_1();
void Illustration6_2();
void Illustration6_3();
void Illustration6_4();
void Illustration6_5();
void Illustration6_6();
void Illustration6_7();
void Illustration6_8();
void Illustration6_9();
void Illustration6_10();
void Illustration6_11();
void Illustration6_12();
void Illustration6_13();
void Illustration6_14();
void Illustration6_15();
void Illustration6_16();
void Illustration6_17();


// ------------------------------------------------------------ text pages
void Text6_1Page1();
void Text6_1Page2();
void Text6_1Page3();
void Text6_1Page4();
void Text6_1Page5();
void Text6_2Page1();
void Text6_2Page2();
void Text6_2Page3();
void Text6_2Page4();
void Text6_3Page1();
void Text6_3Page2();
void Text6_3Page3();
void Text6_4Page1();
void Text6_4Page2();
void Text6_4Page3();
void Text6_4Page4();
void Text6_5Page1();
void Text6_5Page2();
void Text6_6Page1();
void Text6_6Page2();
void Text6_6Page3();
void Text6_8Page1();
// Pages 2-4 of 6.8 and 6.9 print black for variant 0, grey otherwise.
void Text6_8Page2(int variant);
void Text6_8Page3(int variant);
void Text6_8Page4(int variant);
void Text6_8Page5();
void Text6_9Page1();
void Text6_9Page2(int flag);
void Text6_9Page3(int flag);
void Text6_9Page4(int flag);
void Text6_9Page5(int flag);
void Text6_9Page6();
void Text6_10Page1();
void Text6_10Page2();
void Text6_10Page3();
void Text6_10Page4();
void Text6_10Page5();
void Text6_11Page1();
void Text6_11Page2();
void Text6_11Page3();
void Text6_11Page4();
void Text6_12Page1();
void Text6_12Page2(bool dimmed);
void Text6_12Page3();
void Text6_12Page4();
void Text6_12Page5();
void Text6_13Page1();
void Text6_13Page2();
void Text6_14Page1();
void Text6_14Page2();
void Text6_14Page3();
void Text6_15Page1();
void Text6_15Page2();
void Text6_15Page3();
void Text6_16Page1();
void Text6_16Page2();
void Text6_16Page3();
void Text6_17Page1();
void Text6_17Page2();
void Text6_17Page3();

// --------------------------------------------- constructions of the chapter
// The points of the constructions are the kit's Pt, in design units.
// The point where the line through p of slope k meets the circle about centre of
// radius r: the one of larger x when larger, else the one of smaller x.
// Where they miss, the point of the line nearest the centre (the touching
// point of the radicand clamped at 0), so that no stale result is taken.
Pt LineCircleCrossing(Pt centre, double r, Pt p, double k, bool larger);
// The point at distances rx across and ry down from p in the direction of
// the angle given in degrees, y downwards: p + (rx cos a, -ry sin a).
Pt PolarPoint(Pt p, double rx, double ry, double degrees);

// The corners of the right-angle sign at v between the legs of slopes p and
// q, its side `side` design units: the first corner along p from v, the
// second along q from the first, the third along q from v, each the
// crossing `picks` names; the dot at the middle of the first and third
// corners, moved dx design units across (for a view's RightAngleSign).
RightAngleCorners SignCornersOnCircles(Pt v, double side, double p, double q, SignCornerPicks picks, double dx = 0);
// The corners of the right-angle sign of size 9 design units at m on the
// line of slope k: a1 along k and a2 along the normal from m, the corner a3
// from a2 along k, each the crossing `picks` names; the sign runs a1, a3, a2
// and has no dot.
RightAngleCorners SignCornersAlongNormal(Pt m, double k, SignCornerPicks picks);
// A leader from the point `inner` on a figure out to `outer`, continued
// 20 units to the right, with an arrow head at inner along the slope of the
// leader: ThinPen(Black) and ColorBrush(Black) (both stay selected).
void LeaderWithArrow(const View& view, Pt inner, Pt outer);
// Where a drawing sets the name of a new axis: "X" in Times of height h at
// (dx, dy) design units from the axis point p of the view, its digit in
// Times of height 15 at (digitDx, digitDy).
struct AxisNamePlace {
    double dx, dy, h, digitDx, digitDy;
};
void AxisName(const View& view, Pt p, const char* digit, const AxisNamePlace& place);
// A problem's page as the chapter sets it: its heading (the task's word, the
// solution's, an item's number) in blue, then its lines in the page body,
// black, and the lines whose names and signs are set after the ink before
// them.
constexpr PageDescription HeadedPage(PageItems<TextLine> heading, PageItems<TextLine> lines,
                                     PageItems<SetLine> setLines = {}) {
    return {.height = PageBody,
            .colour = BlackText,
            .lines = lines,
            .setsTextFontHeight = true,
            .heading = heading,
            .headingColour = BlueText,
            .setLines = setLines};
}
// The body of most pages of the chapter.
constexpr Banded Body6 = HeightAbove165(21.5, 20);
// The body of the pages of 6.14 to 6.17.
constexpr Banded Body6_14 = Height1Scaled(20.5, 21, 19.9);
