// Exercise 11.18, "Вопросы и упражнения": five questions on developments and
// a final page with the grade.  What its question pages, click handler,
// score panel and drawings share.
//
// The answers live in AnswerFlags:
//   1-8    question 1, entry k = 1 when statement k is ticked
//   9-12   question 2, entry 8 + k = 1 when option k is ticked
//   13-17  question 3, entry 12 + p = the stage (1-5) shown at card p
//   18-26  question 4, entry 18 + 3f + o - 1 = 1 when name o (1-3) is
//          ticked under drawing f (0-2)
//   27-30  question 5, entry 26 + k = 1 when picture k is ticked
// While question q is on the screen QuestionOnScreen() is q.
#pragma once

#include "browser/browser.h"
#include "chapters/ch11/ch11.h"
#include "kit/kit.h"

#include "platform/win.h"

extern short ExerciseMode11_18;

// The card positions (1-5) picked on question 3, 0 for none.
extern short StagePickFirst, StagePickSecond;

void Illustration11_18();
void Quiz11_18Click(LPARAM position);
namespace developments_quiz {
void Score();

// Stage card p (1-5) of question 3 with the stage its entry names: white
// (highlight 0), pale yellow (1), or in the brush in force (any other).
void DrawStageCard(int highlight, int position);

// The rights and wrongs of question q (1-5) and its points.
double Points(int question, int* right, int* wrong);
// The grade of the whole test by right - wrong (thresholds 4, 6, 8, 10, 12).
int Grade(int right, int wrong);
// The final page: totals, points and grade over the whole screen; the
// exercise goes to ExerciseOff.
void FinalPage();

// The drawings of questions 2 to 5.
void DrawRollingDrawing();
void DrawNormalSectionDrawing();
void DrawMethodDrawings();
void DrawSpherePictures();
}  // namespace developments_quiz
