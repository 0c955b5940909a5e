// Chapter 7, curves, items 11-18: the cards of 7.11 to 7.18, the step
// functions and text pages of the conchoid, strophoid, cissoid, parabola,
// hyperbola, the division of segments, the regular polygons and the
// exercise 7.18.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

#include <array>
#include <vector>

// ---------------------------------------------------------------- cards
void Card7_11();
void Card7_12();
void Card7_13();
void Card7_14();
void Card7_15();
void Card7_16();
void Card7_17();
void Card7_18();

// ------------------------------------------------------- step functions
void Illustration7_11();
void Illustration7_12();
void Illustration7_13();
void Illustration7_14();
void Illustration7_15();
void Illustration7_16();
void Illustration7_17();
void Illustration7_18();

// ------------------------------------------------------ computed points
// 7.13, findings a test reads: point n (0 to 14) found on ray n below the
// axis (n = 0 at O), design units: the curve's lower branch, and the
// circle's point there (the other end of the segment the ray lays off).
Pt CissoidLowerBranchPoint(int n);
Pt CissoidMirroredCirclePoint(int n);

// 7.11's card at the card's place in the grid, device pixels, in the order
// drawn: the conchoid's branch of the near points over the rays at 0 to 89
// degrees and its mirror image below the axis, then the same of the far
// points; each branch is closed by the last point of the other's mirror
// image (91 points against 90).
std::array<std::vector<POINT>, 4> ConchoidCardPieces();

// ------------------------------------------------------------ text pages
void Text7_11Page1();
void Text7_11Page2();
void Text7_12Page1();
void Text7_13Page1();
void Text7_14Page1();
void Text7_14Page2();
void Text7_14Page3();
void Text7_14Page4();
void Text7_14Page5();
void Text7_14Page6();
void Text7_14Page7();
void Text7_15Page1();
void Text7_15Page2();
void Text7_15Page3();
void Text7_15Page4();
void Text7_15Page5();
void Text7_16Page1();
void Text7_16Page2();
void Text7_16Page3();
void Text7_17Page1();
void Text7_17Page2();
void Text7_17Page3();
void Text7_17Page4();
void Text7_17Page5();
void Text7_17Page6();

// ------------------------------------------------------- exercise 7.18
extern short ExerciseMode7_18;
void Quiz7_18Click(LPARAM lParam);
namespace curves_quiz {
void Score();
void DrawStatement(int k);
// The points of question q (1 to 4) from the answers as they stand, with
// its right and wrong ticks counted; 0 for any other q.
double Points(int question, int* right, int* wrong);
// Whether the entry is one of the right answers.
bool IsRight(int entry);
// The grade of the summary for the points (-5 to 5).
int Grade(double points);
// The pictures of questions 3 and 4, picture k in answer box k.
void DrawPicture(int question, int k);
}  // namespace curves_quiz
