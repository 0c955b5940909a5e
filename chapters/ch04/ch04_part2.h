// Chapter 4, items 18-30: the cards, step functions and text pages of the
// illustrations 4.18 to 4.29 (completing projections, lines at a given
// angle, equidistant points, symmetry and reflection) and the exercise 4.30.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card4_18();
void Card4_19();
void Card4_20();
void Card4_21();
void Card4_22();
void Card4_23();
void Card4_24();
void Card4_25();
void Card4_26();
void Card4_27();
void Card4_28();
void Card4_29();
void Card4_30();

// ------------------------------------------------------- step functions
void Illustration4_18();
void Illustration4_19();
void Illustration4_20();
void Illustration4_21();
void Illustration4_22();
void Illustration4_23();
void Illustration4_24();
void Illustration4_25();
void Illustration4_26();
void Illustration4_27();
void Illustration4_28();
void Illustration4_29();
void Illustration4_30();

// ------------------------------------------------------------ text pages
void Text4_18Page1();
void Text4_18Page2();
void Text4_19Page1();
void Text4_19Page2();
void Text4_20Page1();
void Text4_20Page2();
void Text4_20Page3();
void Text4_21Page1();
void Text4_21Page2();
void Text4_22Page1();
void Text4_22Page2();
void Text4_23Page1();
void Text4_23Page2();
void Text4_23Page3(int variant);
void Text4_23Page4(int variant);
void Text4_23Page5();
void Text4_24Page1();
void Text4_24Page2();
void Text4_25Page1();
void Text4_25Page2();
void Text4_25Page3();
void Text4_25Page4();
void Text4_26Page1();
void Text4_26Page2();
void Text4_26Page3();
void Text4_27Page1();
void Text4_27Page2();
void Text4_28Page1();
void Text4_28Page2();
void Text4_29Page1();
void Text4_29Page2();

// ------------------------------------------------------------ exercise 4.30
extern short ExerciseMode4_30;
void Quiz4_30Click(LPARAM position);
namespace metric_quiz {
void Score();
// Questions 1 to 8: their entries in AnswerFlags and their divisors.
extern const TickQuestions<8> Questions;
bool IsRight(int entry);
// The points of question q; the right and wrong ticks counted.
double Points(int question, int* right, int* wrong);
// The grade of a score (points * 0.125 * 5): 0, or 2 to 5 above 1.9, 2.85,
// 3.85 and 4.7.
int Grade(double score);
// Drawing k (1-4) of question 2-8 in answer box k.
void DrawDrawing(int question, int k);
}  // namespace metric_quiz

// ----------------------------------------- figures of the drawings 4.18-4.29
// Points as the views place them; offsets and sizes in design units (scaled as
// the drawing's points are) unless said.  Nothing is restored: what a routine selects
// stays selected, as the steps rely on.
namespace ch04b {

// The linking lines' pen.
constexpr Pen LinkPen = EmeraldPen;
// The link line of entry i of a drawing's own two views, from the front
// view down to the plan, moved dx across (the views' units).
void Connect(const View& front, const View& plan, int i, double dx = 0);

// The point at distance r from p along slope k, on the side of larger x
// (towards > 0) or smaller x (towards < 0), in p's units.
Pt AlongSide(Pt p, double k, double r, int towards);
// How a sign's dot and corner are moved off their places, design units.
struct SignOffsets {
    double dotDx = 0, dotDy = 0, cornerDx = 0, cornerDy = 0;
};
// The corners of a right-angle sign at the design vertex v, for a view's
// RightAngleSign: sides of `side` design units along its two sides, each
// given by its slope and the way it runs from the vertex (see AlongSide),
// the corner at their sum less the vertex, moved by the corner's offset; the
// dot midway between the vertex and the unmoved corner, moved by the dot's.
RightAngleCorners CornersAlong(Pt v, SideOnSlope first, SideOnSlope second, double side, SignOffsets offsets = {});
// The midpoint of two points.
inline double Mid(double a, double b) { return (a + b) / 2; }

// The blue of the pages' headings and item numbers.
constexpr COLORREF HeadingBlue = BlueText;
// A separator rule in ThinPen(DarkBlue) at design y from design x to the right edge.
void RuleToRightEdge(double x, double y);

}  // namespace ch04b
