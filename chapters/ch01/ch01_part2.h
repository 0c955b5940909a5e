// Chapter 1, illustrations 1.10 to 1.15: cards, step functions, text pages
// and the exercise 1.14 with its click handler, score panel and picture cells.
#pragma once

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
// Left-button releases while ExerciseMode1_14 is above 0.
void Quiz1_14Click(LPARAM lParam);
// The score panel of question StepIndex (1..10); sets the mode to 2.
void Quiz1_14Score();
// One picture cell of question 10: highlight 0 white, 1 light yellow, any
// other value keeps the selected brush; position 1..4.
void DrawAxesChoice(short highlight, short position);
// The drawings of the answer boxes of question q (2..9), drawing k in box k.
void DrawQuiz1_14Drawings(int question);
// The answer key: entry e of AnswerFlags is a right answer (questions 1..9).
bool Quiz1_14IsRight(int entry);
// First entry, number of entries and divisor of question q (1..10).
struct Quiz1_14Question {
    int firstEntry;
    int count;
    int divisor;
};
extern const Quiz1_14Question Quiz1_14Questions[11];   // [1..10]
// Points of question q from the answer words as they stand; right and
// wrong receive the counts.
double Quiz1_14Points(int question, int* right, int* wrong);

// ------------------------------------------------------------- text pages
void Page1_10_1();
void Page1_10_2();
void Page1_10_3();
void Page1_10_4();
void Page1_10_5();
void Page1_10_6();
void Page1_10_7();
void Page1_10_8();
void Page1_10_9();
void Page1_11_1();
void Page1_11_2();
void Page1_11_3();
void Page1_11_4();
void Page1_11_5();
void Page1_11_6();
void Page1_11_7();
void Page1_11_8();
void Page1_11_9();
void Page1_12_1();
void Page1_12_2();
void Page1_12_3();
void Page1_12_4();
void Page1_12_5();
void Page1_12_6();
void Page1_12_7();
void Page1_13_1();
void Page1_13_2();
void Page1_13_3();
void Page1_13_4();
void Page1_13_5();
void Page1_13_6();
void Page1_13_7();
void Page1_13_8();
void Page1_13_9();
void Page1_13_10();
void Page1_13_11();
void Page1_13_12();
void Page1_13_13();
