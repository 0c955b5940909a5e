// Chapter 2, incidence problems, items 10 to 18: cards, step functions and
// text pages of illustrations 2.10 to 2.17, and the exercise 2.18 with its
// click handler, score panel and the drawings of its questions 3 to 5.
#pragma once

#include "chapters/ch02/ch02.h"

// The body heights of the chapter's text pages: PageBody2 for 2.10 and
// 2.13-2.17, LargePageBody2 for 2.11 and 2.12.
constexpr Banded PageBody2 = Height1From(21, 22, 21);
constexpr Banded LargePageBody2 = Height1From(22, 23, 22);

// ---------------------------------------------------------------- cards
void Card2_10();
void Card2_11();
void Card2_12();
void Card2_13();
void Card2_14();
void Card2_15();
void Card2_16();
void Card2_17();
void Card2_18();

// ------------------------------------------------------- step functions
void Illustration2_10();
void Illustration2_11();
void Illustration2_12();
void Illustration2_13();
void Illustration2_14();
void Illustration2_15();
void Illustration2_16();
void Illustration2_17();
void Illustration2_18();

// ------------------------------------------------------------ text pages
void Text2_10Page1();
void Text2_10Page2();
void Text2_11Page1();
void Text2_11Page2();
void Text2_11Page3();
void Text2_11Page4();
void Text2_12Page1();
void Text2_12Page2();
void Text2_13Page1();
void Text2_14Page1();
// For 2.14's tests: the point M of problem 1-4 (design units: its x, its y
// in the plan, its z in the front view) and the projection axis's design y.
namespace line_meets_projecting_plane {
struct TwoViewPoint {
    double x, y, z;
};
TwoViewPoint PointM(int problem);
double ProjectionAxisY();
}  // namespace line_meets_projecting_plane
void Text2_15Page1(int variant);
void Text2_15Page2();
// What the first page of 2.16 shows in black: its paragraph on surfaces,
// its paragraph on drawings, or neither (both grey).
enum class PolyhedraFirstPage { Surfaces, Drawings, Neither };
void Text2_16Page1(PolyhedraFirstPage reading);
void Text2_16Page2();
void Text2_16Page3();
void Text2_16Page4();
void Text2_16Page5();
void Text2_16Page6();
// A page of 2.16 in black while it is read, or in grey once read.
enum class PolyhedraPageInk { Black, Grey };
void Text2_16Page7(PolyhedraPageInk ink);
void Text2_16Page8();
void Text2_16Page9(PolyhedraPageInk ink);
void Text2_16Page10();
void Text2_16Page11();
void Text2_16Page12();
void Text2_17Page1();
void Text2_17Page2();
void Text2_17Page3(int part);
void Text2_17Page4(int part);
void Text2_17Page5();
void Text2_17Page6(int part);
void Text2_17Page7();
void Text2_17Page8();
void Text2_17Page9();

// ------------------------------------------------------------ exercise 2.18
// The exercise's mode: not running, answering, or a score panel shown.
extern short ExerciseMode2_18;
// Every left-button release while the exercise is running.
void Quiz2_18Click(LPARAM lParam);
namespace incidence_quiz {
// The score panel of the question on the screen (1 to 5); sets the mode to 2.
void Score();
// The points the exercise showed last: those of the question just scored,
// and in the summary those of the whole exercise.
extern double ShownPoints;
// Questions 1 to 5: their entries of AnswerFlags and their divisors.
extern const TickQuestions<5> Questions;
bool IsRight(int entry);
// Ticked right and wrong entries of question q; returns the points
// (right - wrong) / divisor.
double Points(int question, int* right, int* wrong);
// The drawings of question 3, 4 or 5 in their answer boxes and the
// question's heading.
void DrawDrawings(int question);
}  // namespace incidence_quiz
