// Chapter 10, the exercise 10.24 "Вопросы и упражнения": its card, step
// function, click handler, score panel and the pages of its eight
// questions.
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/ch10.h"
#include "kit/kit.h"

#include "platform/win.h"

extern short ExerciseMode10_24;  // 0 off, 1 answering, 2 score panel shown

void Card10_24();
void Illustration10_24();
void Quiz10_24Click(LPARAM lParam);
void Quiz10_24Score();
// Statement k (1-6) of question 1 in its row, on its frame in the band's
// colour, which covers the statement's strike lines.
void Quiz10_24Statement(int k);

// The answer key: question q (1-8) has the AnswerFlags words
// Quiz10_24First[q] .. Quiz10_24First[q] + Quiz10_24Count[q] - 1, box k
// in word first + k - 1, and its points are (right - wrong) / divisor.
extern const int Quiz10_24First[9];
extern const int Quiz10_24Count[9];
extern const int Quiz10_24Divisor[9];
bool Quiz10_24IsRight(int slot);
double Quiz10_24Points(int question, int* right, int* wrong);
// The mark of the final points: above 1.9 gives 2, above 2.9 3, above 3.9
// 4, above 4.75 5, else 0.
int Quiz10_24Grade(double points);

// The pages of questions 2 and 5 (rows of options beside one drawing).
void Quiz10_24Question2();
void Quiz10_24Question5();
// Drawing k (1-4) of question 3, 4 or 8 in box k of the four-box layout,
// drawing k (1-6) of question 7 in box k of the six-box layout.
void Quiz10_24Drawing3(int k);
void Quiz10_24Drawing4(int k);
void Quiz10_24Drawing7(int k);
void Quiz10_24Drawing8(int k);
