// Exercise 13.9, the questions on affine correspondence: what its step
// function, its click handler and its pictures share.
//
// The answers are the words of AnswerFlags: [0..7] whether statement k + 1
// of question 1 is ticked; [8..12], [13..18] and [19..23] the stage that
// each box of questions 2, 3 and 4 shows.  While question q is on the
// screen QuestionOnScreen() is q.
#pragma once

#include "chapters/ch13/ch13.h"

#include <initializer_list>
#include <span>

extern short ExerciseMode13_9;

void Illustration13_9();
void Quiz13_9Click(LPARAM lParam);
namespace affinity_quiz {
void Score();

// Question 1 ticks statements: how many it has, and whether statement k
// (1-based) is true.
int StatementsAsked();
bool IsTrueStatement(int statement);

// The boxes of an ordering question chosen by the clicks (1-based, 0 for
// none): the one a first click highlighted and the one a second click
// exchanges with it.  The question's step clears both; the click handler
// sets them.
struct BoxSelection {
    short chosen = 0;
    short paired = 0;
};
extern BoxSelection Selection;

// The stages a box may hold, a bit per stage number, and what each box of
// the ordering questions may hold (from box 1 on): the questions' step deals
// and scores by them, the click handler has a stage text for each box.
using StageSet = unsigned;
constexpr StageSet Stages(std::initializer_list<int> stages) {
    StageSet set = 0;
    for (int s : stages) set |= 1u << s;
    return set;
}
// Question 2: the first two projected vertices may come in either order.
constexpr StageSet PolygonBoxes[] = {Stages({1}), Stages({2, 3}), Stages({2, 3}), Stages({4}), Stages({5})};
// Question 3: one order only.
constexpr StageSet DirectionBoxes[] = {Stages({1}), Stages({2}), Stages({3}), Stages({4}), Stages({5}), Stages({6})};
// Question 4: the first two stages in either order.
constexpr StageSet SectionBoxes[] = {Stages({1, 2}), Stages({1, 2}), Stages({3}), Stages({4}), Stages({5})};
// The box sets of the ordering questions, from FirstOrderingQuestion on.
constexpr std::span<const StageSet> OrderingBoxes[] = {PolygonBoxes, DirectionBoxes, SectionBoxes};

// The ordering questions, from FirstOrderingQuestion on: the number of
// boxes (0 for a question without boxes), the first entry of a question's
// answers in AnswerFlags (question 1's ticks from 0, then each ordering
// question's stages), and whether box b may hold stage s.
constexpr int FirstOrderingQuestion = 2;
int Boxes(int question);
int First(int question);
bool IsAcceptable(int question, int b, int s);
// One stage box b of question 2, 3 or 4 with the text of the stage it
// holds, in one of these looks; every box of the question in one look.
enum BoxLook { BoxWhite, BoxHighlighted };
void StageBox(int question, BoxLook look, int b);
void StageBoxes(int question, BoxLook look);

// The right and wrong answers of question q (1..4) as AnswerFlags stand,
// and its score.
double Points(int question, int* right, int* wrong);
// The mark of the summary from the right answers less the wrong ones.
int Mark(int difference);

// Deals the stages of question q (2..4) so that no box holds a stage it
// may hold: fresh random orders until none does, at most `maxTries` of
// them, then a fixed order that leaves every box wrong.  Returns the number
// of orders drawn.
int Deal(int question, int maxTries = 1000);

// The finished constructions of questions 2 (the pentagon's second
// projection), 3 (the principal directions) and 4 (the cylinder's section).
void DrawPicture(int question);
}  // namespace affinity_quiz
