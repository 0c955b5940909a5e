// Exercise 8.18, the questions on surfaces: what its step function, its
// drawings and its click handler share.
//
// The answers are the words of AnswerFlags: option k of question q owns the
// entry surfaces_quiz::First[q] + k - 1 (0 nothing, 1 ticked, or struck out in
// question 1).  While question q is on the screen QuestionOnScreen() is q.
#pragma once

#include "chapters/ch08/ch08.h"

extern short ExerciseMode8_18;

void Quiz8_18Click(LPARAM lParam);
namespace surfaces_quiz {
// Questions 1 to 6: their entries in AnswerFlags (one an option) and their
// divisors.
extern const TickQuestions<6> Questions;

void Score();

// Statement k (1..6) of question 1 on its row over a rectangle of the band's
// colour, so that drawing it again wipes a strike line.
void DrawStatement(int k);

// Whether an entry is one of the right answers.
bool IsRight(int entry);
// The right and wrong answers given on question q and its points.
double Points(int question, int* right, int* wrong);
// The grade of the summary's points.
int Grade(double points);

// The drawing k (1..4) of question 2, 4 or 5 in answer box k.
void DrawDrawing(int question, int k);
// The hyperbolic paraboloid spanned on a cube (question 3) and the turned
// part (question 6), in their white frames.
void DrawCube();
void DrawPart();
}  // namespace surfaces_quiz
