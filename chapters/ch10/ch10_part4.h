// Chapter 10, the exercise 10.24 "Вопросы и упражнения": its card, step
// function, click handler, score panel and the pages of its eight
// questions.
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/ch10.h"
#include "kit/kit.h"

#include "platform/win.h"

extern short ExerciseMode10_24;

void Card10_24();
void Illustration10_24();
void Quiz10_24Click(LPARAM lParam);
namespace surfaces_meet_quiz {
void Score();
// Statement k (1-6) of question 1 in its row, on its frame in the band's
// colour, which covers the statement's strike lines.
void DrawStatement(int k);

// Questions 1 to 8: their AnswerFlags words, box k of question q in word
// Questions[q].Entry(k) (words 1-42), and their divisors.
extern const TickQuestions<8> Questions;
bool IsRight(int slot);
double Points(int question, int* right, int* wrong);
// The mark of the final points: above 1.9 gives 2, above 2.9 3, above 3.9
// 4, above 4.75 5, else 0.
int Grade(double points);

// The pages of questions 2 and 5 (rows of options beside one drawing).
void DrawQuestion2();
void DrawQuestion5();
// Drawing k (1-4) of question 3, 4 or 8 in box k of the four-box layout,
// drawing k (1-6) of question 7 in box k of the six-box layout.
void DrawQuestion3(int k);
void DrawQuestion4(int k);
void DrawQuestion7(int k);
void DrawQuestion8(int k);
}  // namespace surfaces_meet_quiz
