// Exercise 6.18, the matching test on the simplest loci: what its step
// function, row functions and click handler share.
#pragma once

#include "chapters/ch06/ch06.h"

extern short ExerciseMode6_18;

// The top of row k of the lists (design units), k from 1 to 9: the rows
// stand 65 units apart from the answers' top.
double MatchRowTop(int k);
// The height of a row's box (design units), and its top: 5 above the row's.
inline constexpr double MatchRowHeight = 60;
inline double MatchBoxTop(int k) { return MatchRowTop(k) - 5; }
// The boxes' edges (design x): a statement's box on the left, its answer's
// on the right.
inline constexpr double MatchStatementLeft = 20, MatchStatementRight = 400, MatchAnswerLeft = 415,
                        MatchAnswerRight = 780;
// The selected statement's row (0 for none) and the entry in AnswerFlags of
// the answer its right box shows; set by a click on a statement, cleared when
// a task is drawn.
extern short MatchSelectedRow, MatchSelectedAnswer;

void Illustration6_18();
void Quiz6_18Click(LPARAM position);
namespace loci_quiz {
void Score();

// A row k of task t (1..4), plain (highlight 0) or highlighted (1), in the
// pen in force: the left box with its statement, or the right box with the
// answer the answer table puts in row k.  The right row returns the
// answer's entry in AnswerFlags, or 50 when no answer stands in row k.
void LeftRow(int task, short highlight, int k);
int RightRow(int task, short highlight, int k);

// The rows of task t (6 for task 1, 4 for the others) and the first entry
// of its group in AnswerFlags.
int Rows(int task);
int First(int task);
}  // namespace loci_quiz
