// Chapter 1, illustrations 1.10 to 1.15: cards, step functions, text pages
// and the exercise 1.14 with its click handler, score panel and picture cells.
#pragma once

#include "kit/exercise.h"
#include "kit/point.h"
#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card1_10();
void Card1_11();
void Card1_12();
void Card1_13();
void Card1_14();
void Card1_15();

// ------------------------------------------------------- step functions
void Illustration1_10();
void Illustration1_11();
void Illustration1_12();
void Illustration1_13();
void Illustration1_14();
void Illustration1_15();

// ------------------------------------------------------------ exercise 1.14
// 0 off, 1 answering, 2 a score panel is shown.
extern short ExerciseMode1_14;
// Left-button releases while ExerciseMode1_14 is not ExerciseOff.
void Quiz1_14Click(LPARAM lParam);
// One picture cell of question 10: highlight 0 white, 1 light yellow, any
// other value keeps the selected brush; position 1..4.
void DrawAxesChoice(short highlight, short position);
namespace projection_quiz {
// Question 10's selection: the place clicked first (0 for none) and the
// place it was swapped with (0 before a swap); the clicks on the pictures
// set them, a new page of question 10 and its score panel clear them.
extern short Selected, Partner;
// The score panel of the question on the screen (1..10); sets the mode to 2.
void Score();
// The drawings of the answer boxes of question q (2..9), drawing k in box k.
void DrawDrawings(int question);
// The answer key: entry e of AnswerFlags is a right answer (questions 1..9).
bool IsRight(int entry);
// Question q's entries in AnswerFlags and its divisor (the number of its
// right options), q from 1 to 10.
const TickQuestion& QuestionOf(int question);
// Points of question q from the answer words as they stand; right and
// wrong receive the counts.
double Points(int question, int* right, int* wrong);
}  // namespace projection_quiz

namespace intersecting_and_skew_segments {
// What the tests read of the drawing as it stands.
struct Findings {
    double axisY;  // the axis X's design y
};
Findings Found();
}  // namespace intersecting_and_skew_segments
namespace plane_on_two_views {
// What the tests read of the drawing, in design units.
struct Findings {
    Pt sketchOrigin;     // the sketch's origin
    Pt sigmaOnX;         // Σ's point on the sketch's X axis (figure B)
    Pt profileTraceEnd;  // the end of Ω's profile trace (figure C)
};
Findings Found();
}  // namespace plane_on_two_views

// ------------------------------------------------------------- text pages
void Text1_10Page1();
void Text1_10Page2();
void Text1_10Page3();
void Text1_10Page4();
void Text1_10Page5();
void Text1_10Page6();
void Text1_10Page7();
void Text1_10Page8();
void Text1_10Page9();
void Text1_11Page1();
void Text1_11Page2();
void Text1_11Page3();
void Text1_11Page4();
void Text1_11Page5();
void Text1_11Page6();
void Text1_11Page7();
void Text1_11Page8();
void Text1_11Page9();
void Text1_12Page1();
void Text1_12Page2();
void Text1_12Page3();
void Text1_12Page4();
void Text1_12Page5();
void Text1_12Page6();
void Text1_12Page7();
void Text1_13Page1();
void Text1_13Page2();
void Text1_13Page3();
void Text1_13Page4();
void Text1_13Page5();
void Text1_13Page6();
void Text1_13Page7();
void Text1_13Page8();
void Text1_13Page9();
void Text1_13Page10();
void Text1_13Page11();
void Text1_13Page12();
void Text1_13Page13();
