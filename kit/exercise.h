// Exercise mechanics: what the exercises' click handlers, score panels and
// summaries share, in groups in this order: the exercise's mode and the
// question shown; the layout
// of the answer boxes and rows (AnswerLayout) and the boards drawn on it; the
// statement rows' texts; the pointer and the hit tests; the "готово"
// button; ticking answers (the tick squares and their ticks); scoring (the
// questions' entries, TickQuestion); the wrong answers; the score lines and
// the summary; the marks; last, what the tests read.  The layout and the
// score last shown are read through words (AnswerLayout, ShownScore), the
// layout written only by PrepareAnswerSlots and the words that set a part
// of it (SetNamingBoard, LayStatementRows, DealStatementRows).  The layout,
// the positions and the pointer of the hit tests are design units; the
// routines here scale them once, when they draw.  The one platform type is the
// LPARAM of a button message, which PointerInDesign turns into a design
// point.
// An index's places (PiecePlace below) say where it stands beside its
// letter or its sign; how far that moves it by screen band is the kit's
// (exercise.cpp).  Every hit test is strict: a point on a border
// is outside.
// A word that draws leaves the pen, brush and text colour of its last mark
// selected, as the kit's drawing words do; where a caller relies on one, its
// comment names it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/win.h"
#include "kit/banded.h"
#include "kit/palette.h"
#include "kit/point.h"
#include "kit/text_page.h"
#include "kit/widgets.h"

// ------------------------------------------------------- the question shown
// What an exercise's click handler does with a click, by the exercise's
// mode (the short its route's flag points at, ExerciseRoute of
// browser/chapter_table.h, which offers it clicks while it is not ExerciseOff):
// nothing while the exercise is off; a click answers the question on the
// screen, and "готово" shows its score panel, while ExerciseAnswering; with
// the score panel shown (ExerciseScoreShown), "готово" goes on to the next
// question.  A summary sets it back to ExerciseOff.
enum ExerciseMode : short { ExerciseOff, ExerciseAnswering, ExerciseScoreShown };

// An exercise's pages come a press each: the press n draws the page of
// question n + 1 (the first press question 1's), the press after the last
// question the summary, and moves StepIndex on by one.  So while a question
// is on the screen StepIndex is its number: a click and a score panel
// answer that question.
// QuestionDue(): the page the next press draws, by the number of its
// question (the summary's is one past the last question's).
// QuestionOnScreen(): the question on the screen (0 before the first page).
int QuestionDue();
int QuestionOnScreen();

// ---------------------------------------------------------- exercise layout
// Where an exercise page puts its answer boxes and pictures, in design
// units.  Every board counts its places from 1, as the exercises number
// their rows, boxes and frames: a board's N places are Places<N>, read and
// written as [1..N] and holding those N alone.  All but the naming frames
// are written by PrepareAnswerSlots (kit/random_layout.h), which shuffles
// the answer rows and boxes afresh for each run of the test; a question
// that lays and deals its statement rows itself writes rowTop8 again
// (LayStatementRows, DealStatementRows).

// N things numbered 1 to N, as the exercises number their questions, rows,
// boxes and frames: thing k is entry k - 1 of its storage, and a number
// outside 1..N is caught as CheckedArray catches an index past its end.
template <class T, int N>
struct Numbered {
    static constexpr int count = N;
    CheckedArray<T, N> items;
    T& operator[](int k) { return items[k - 1]; }
    const T& operator[](int k) const { return items[k - 1]; }
};
// N places of a board (design units), numbered 1 to N.
template <int N>
using Places = Numbered<double, N>;
// A view of a board's places of any count, numbered as they are: what a
// word keeps that reads a column of rows it does not own.
class PlacesSpan {
public:
    template <int N>
    constexpr PlacesSpan(const Places<N>& places) : items_(places.items.data()), count_(N) {}
    const double& operator[](int k) const { return kitdetail::CheckedAt(items_, count_, k - 1); }

private:
    const double* items_;
    std::size_t count_;
};

// A board of N answer boxes (slots): the size of its boxes, and each box's
// left edge, top and middle line.  The board of four has its tick squares
// right of its boxes, the board of six under them.
template <int N>
struct SlotBoard {
    double width, height;
    Places<N> left, top, midY;
};
// The naming board: three frames side by side, their tick squares under
// them.
struct NamingBoard {
    Places<3> left;                // each frame's left edge
    double width, height, bottom;  // a frame's size and the frames' bottom
};
// The tops of a column of N statement rows in this run's order.
template <int N>
using RowTops = Places<N>;
struct ExerciseLayout {
    double top;                         // the top of the answer column
    double tickWidth, tickHeight;       // a tick box
    Places<4> pictureLeft, pictureTop;  // the pictures' boxes
    // The statement rows in three layouts, each in an order of its own:
    RowTops<8> rowTop8;   // at uneven steps, for a page of up to eight: rows
                          // 1-6 shuffled, 7 and 8 trading places at random;
                          // or as a question lays and deals them
                          // (LayStatementRows, DealStatementRows)
    RowTops<7> rowTop7;   // 60 apart, for a page of seven: row 1 first, the
                          // rest shuffled
    RowTops<6> rowTop6;   // 60 apart, for a page of six: all shuffled
    SlotBoard<4> board4;  // the board of four slots
    SlotBoard<6> board6;  // the board of six slots
    NamingBoard naming;   // set by the exercise that draws it (SetNamingBoard)
};
// The layout of this run of the test.
const ExerciseLayout& AnswerLayout();
// The naming board of the question about to draw it (DrawNamingBoard).
void SetNamingBoard(const NamingBoard& naming);
// The rows 1 to count of rowTop8 as a question lays and deals them itself
// (count at most 8): laid `spacing` design units apart, row 1 at design y
// `top`; dealt into a random order, `keys` fresh keys drawn (RandomKey, row
// 1's first; at least count, a question that draws more leaves the rest
// unused) and the rows exchanged pairwise as the first count keys sort
// falling (row i before row j exchanged where its key is the smaller), so
// that equal keys keep their rows' order.
void LayStatementRows(int count, double top, double spacing);
void DealStatementRows(int count, int keys);
inline void DealStatementRows(int count) { DealStatementRows(count, count); }
// Which of the layout's two boards of answer boxes a word takes: board4 or
// board6.
enum class SlotBoardOf : unsigned char { Four, Six };
// The board that holds a question's `boxes` drawings: four, else six.
constexpr SlotBoardOf SlotBoardFor(std::size_t boxes) { return boxes == 4 ? SlotBoardOf::Four : SlotBoardOf::Six; }
// Where a drawing in box k (from 1) of `board` has its origin: the box's
// left edge on its middle line.
Pt SlotOrigin(SlotBoardOf board, int k);
// The answer band (DrawAnswerBand) with the boxes and tick squares of
// `board`, and the "готово" button at the bottom right; the naming board's,
// the button at the top right.
void DrawAnswerSlots(SlotBoardOf board);
void DrawNamingBoard();
// The answer band with the tick square of each statement row at design
// x 60, rows rowTop[1..count] of one of the layout's statement rows (a
// number past its rows is caught as Places catches it), and the "готово"
// button at the bottom right.
void DrawStatementBand(PlacesSpan rowTop, int count);

// ------------------------------------------------------------ statement rows
// A statement row of a question page takes one of two forms:
// - a table of pieces (StatementPiece), each at the design x its page gives
//  it and a design offset below the row top, at every size: a row of words
//  and formulas set at its page's places;
// - a label of runs (StatementRuns), each run placed as PrintSetLabel
//  places a label's runs: a formula whose every mark follows the mark
//  before it, wherever that one's ink ends.
// A piece moves off its x only where the fonts at some size would bring it
// onto the ink before it (PiecePlace::ClearOfBefore below), and only right.
// The forms differ there: a label's run at its own x (OwnX) moves right
// only as far as keeps its own gap clear of the ink before, where a piece
// keeps a word space beside a sign, and a label has no index places such
// as PiecePlace's.  The pieces are set in one of these fonts:
enum class PieceFont {
    Plain,   // Times 25 upright
    Italic,  // Times 25 italic
    Letter,  // Times 26 italic
    Sign,    // Symbol 28 upright
    Sub,     // Times 17 upright: an index
};
// Where a piece stands beside the pieces listed before it: the first two
// for any piece, the last two for an index (a Sub piece) beside what it
// indexes.
enum class PiecePlace : unsigned char {
    AtX,            // at its own x, whatever stands before it
    ClearOfBefore,  // at its own x where that leaves it a design unit clear
                    // of the ink of the piece listed before it (a blank of
                    // the term's font between a sign and a term, as a
                    // relation keeps a word space), otherwise moved right
                    // just clear of it; a piece that opens with a stop,
                    // comma or bracket follows that ink (after an index, its
                    // letter's too) a unit clear wherever its own x stands
    AtLetter,       // an index at its own x, drawn nearer its letter (on
                    // its left) on every client larger than 800x600, where
                    // the letter's font grows faster than the index's
    AfterPi,        // the index of the Π ending the nearest Sign piece
                    // before it: at its own x where that clears the Π's
                    // ink by a design unit, otherwise moved right just
                    // clear of it
};
struct StatementPiece {
    double x, dy;
    PieceFont font;
    const char* text;
    PiecePlace place = PiecePlace::AtX;
};
// A formula row set as a label of runs (PrintSetLabel of kit/set_label.h):
// its first run at design x, dy below the row top, each later one after the
// ink of the run before by its gap, so that its signs, indices and brackets
// keep to the letters beside them at every size.
struct StatementRuns {
    double x, dy;
    std::initializer_list<SetRun> runs;
};
// A row of a question's table of statements in either form, as
// MakeStatementRow makes it of a table of pieces or of a formula's runs
// ({} an empty row: none of either).
struct StatementRow {
    std::span<const StatementPiece> pieces;  // none in a formula's row
    const StatementRuns* runs = nullptr;     // a formula's runs, in place of the pieces
};
template <int N>
constexpr StatementRow MakeStatementRow(const StatementPiece (&pieces)[N]) {
    return {pieces};
}
constexpr StatementRow MakeStatementRow(const StatementRuns& runs) { return {{}, &runs}; }
// Prints the pieces of `row` (or its runs) below the design row top
// `rowTop`, each font released after its piece.
void DrawStatementRow(const StatementRow& row, double rowTop);

// --------------------------------------------------- pointer and hit tests
// The pointer of a button message in design units: its client pixel
// divided by the scale (DesignX, DesignY).  An exercise's click handler is
// the browser's entry point for the message and is handed the platform's
// LPARAM as it comes; it reads the pointer from it by this word, once, and
// every word after it takes the design point.
Pt PointerInDesign(LPARAM position);

// A rectangle of the page by its edges, in design units.
struct DesignBox {
    double left, top, right, bottom;
};
// Whether `at` lies strictly inside `box`.
bool InsideStrict(Pt at, const DesignBox& box);

// --------------------------------------------------------- the done button
// The "готово" button, at the bottom right of the screen (design 708-782 by
// 520-550) or at its top right (50-80): its raised look, white at the top
// and left, black at the bottom and right.
enum class DoneButtonCorner { BottomRight, TopRight };
void DrawDoneButton(DoneButtonCorner corner);

// Whether the design point `at` lies on the "готово" button at `corner`.
bool DoneButtonHit(Pt at, DoneButtonCorner corner = DoneButtonCorner::BottomRight);

// How the pressed look closes the button's top right corner: the dark top
// edge drawn over the white right edge's end (the corner dark), or stopping
// 5 units short of it (the corner left to the white right edge).
enum class PressedTopCorner { Dark, White };
// The pressed look of the "готово" button at `corner`, in the thick pens:
// the white bottom and right edges, then the dark top edge leftwards to the
// left edge (its right end as `topCorner` says), and the left edge down, in
// black at the bottom right, in dark blue at the top right.  That dark pen
// stays.  The look is held on the screen for DonePressHeldMs before the word
// returns, so that the press shows before the click is answered.
constexpr int DonePressHeldMs = 100;
void PressDoneButton(DoneButtonCorner corner = DoneButtonCorner::BottomRight,
                     PressedTopCorner topCorner = PressedTopCorner::Dark);

// The "готово" button as an exercise's click handler answers it: a click at
// `at` on the button at `corner` shows it pressed (PressDoneButton), then,
// while `mode` is ExerciseAnswering, the question's score panel (`score`,
// which sets ExerciseScoreShown); with the score shown, `mode` goes back to
// ExerciseAnswering and `next` draws the next page.  Returns whether the
// click was on the button; a click elsewhere is the question's.
bool ClickDoneButton(Pt at, short& mode, void (*score)(), void (*next)(),
                     DoneButtonCorner corner = DoneButtonCorner::BottomRight,
                     PressedTopCorner topCorner = PressedTopCorner::Dark);

// --------------------------------------------------------- ticking answers
// The tick square of an answer, tickWidth by tickHeight (AnswerLayout), and
// the point in it where its tick is drawn: a statement row's at design x 60
// from the row's top; a box's right of it on the board of four, under it on
// the board of six.  What the boards and bands draw and what a click hits.
DesignBox RowTickSquare(double rowTop);
Pt RowTickPlace(double rowTop);
DesignBox SlotTickSquare(SlotBoardOf board, int k);
Pt SlotTickPlace(SlotBoardOf board, int k);

// Ticks an unticked answer (AnswerFlags[entry] becomes 1) or erases the
// tick of a ticked one (0); the tick is drawn at the design point `at`.
void ToggleAnswer(int entry, Pt at);

// A click at the design point `at` on the tick square of statement row k
// (rowTop[1..count], as DrawStatementBand takes them) toggles entry
// firstEntry + k - 1.
void ClickStatementRows(Pt at, PlacesSpan rowTop, int count, int firstEntry);

// A line that strikes out a statement row: design offset dy below the row
// top, from design x1 to x2 (x2 0: no line).
struct StatementStrike {
    double dy, x1, x2;
};
// A strike-out question has six statement rows, AnswerLayout().rowTop8[1..6].
constexpr int StrikeRowCount = 6;
// A click at the design point `at` on the tick square of statement row k
// (at design x 60) of a strike-out question: an unstruck statement gets the
// red tick and its strike lines (strikes[k - 1]: the rows' lines in their
// order, one line or one under each of two lines), a struck one the white
// tick and is printed again by reprint(k); entry firstEntry + k - 1 becomes
// 1 or 0.
void ClickStrikeRows(Pt at, const StatementStrike (&strikes)[StrikeRowCount][2], int firstEntry, void (*reprint)(int));

// A click in answer box k of `board` (as DrawAnswerSlots draws it) or in
// its tick square toggles entry firstEntry + k - 1.
void ClickAnswerSlots(SlotBoardOf board, Pt at, int firstEntry);

// A tick at the design point `at` in pen (DrawCheckMark where the point
// is drawn): a tick drawn, or erased in the white pen.
void CheckMarkAt(Pt at, Pen pen);

// ----------------------------------------------------------------- scoring
// Whether `entry` is one of the right entries of an answer key.
bool InAnswerKey(std::span<const int> key, int entry);

// A question answered by ticks: its rows or boxes k = 1..count answer in
// the AnswerFlags entries first + k - 1 (Entry(k)), and its points are the
// right ticks less the wrong ones, over divisor.
struct TickQuestion {
    int first, count, divisor;
    constexpr int Entry(int k) const { return first + k - 1; }
};
// An exercise's questions, numbered from 1 as its pages are.
template <int N>
using TickQuestions = Numbered<TickQuestion, N>;
// The number of entries of a question and its divisor.
struct QuestionSize {
    int count, divisor;
};
// Questions of the sizes given, in order, their entries following one
// another from the entry `first`.
template <int N>
constexpr TickQuestions<N> LayTickQuestions(int first, const QuestionSize (&sizes)[N]) {
    TickQuestions<N> laid{};
    for (int i = 0; i < N; ++i) {
        laid.items.items[i] = {first, sizes[i].count, sizes[i].divisor};
        first += sizes[i].count;
    }
    return laid;
}

// Counts the ticked entries of `question`: a ticked entry adds its
// AnswerFlags word to *right when isRight(entry), else to *wrong.  Returns
// (*right - *wrong) / question.divisor.
double ScoreTicks(const TickQuestion& question, bool (*isRight)(int), int* right, int* wrong);

// The totals of questions 1..count: the sum of their points(q, &right,
// &wrong), in order, with the right and wrong answers summed into *right
// and *wrong.
double SumQuizPoints(int count, double (*points)(int, int*, int*), int* right, int* wrong);

// ------------------------------------------------------- the wrong answers
// Draws the "?" of a wrong answer at the design point `at`, in the font and
// text colour in force.
void WrongMarkAt(Pt at);

// The red "?" (Times 28 bold) of each wrongly ticked answer of question
// `question`, whose answers `ticks` are: answer k whose entry is ticked and
// not isRight, at place(question, k).  The text colour stays red.
void MarkWrongTicks(int question, const TickQuestion& ticks, bool (*isRight)(int), Pt (*place)(int question, int k));

// The place, in design units, where the red "?" of a wrong answer stands
// (they draw nothing): beside statement row `rowTop`; beside box k (from 1)
// of the board of four, under it on the board of six (as DrawAnswerSlots
// draws them).
Pt WrongMarkPlaceAtRow(double rowTop);
Pt WrongMarkPlaceAtSlot(SlotBoardOf board, int k);

// ------------------------------------------------- score lines and summary
// The numbers a score line or a summary prints, as it prints them: right
// answers, errors, points ("%2.1f") and the mark (empty on a score line,
// which has none).
struct ScoreTexts {
    std::string right, wrong, points, mark;
};
// The line of a score panel at design y 65: right answers, errors and
// points in red, their labels in dark blue; then the "готово" button at
// `buttonCorner`.  The text colour stays dark blue.  Returns what it printed
// (also kept for the tests, ShownScore below).
ScoreTexts DrawExerciseScoreLine(int right, int wrong, double points,
                                 DoneButtonCorner buttonCorner = DoneButtonCorner::BottomRight);

// The summary page: the whole screen in the band colour (outlined in
// `outlinePen`, or in the pen in force when it is NoPen), the totals and the
// mark under their labels.  Returns what it printed (also kept for the
// tests, ShownScore below).
ScoreTexts DrawExerciseSummary(Pen outlinePen, int right, int wrong, double points, int mark);

// ------------------------------------------------------------------- marks
// The points above which an exercise gives the marks 2, 3, 4 and 5; at or
// below the first it gives 0.
struct MarkScale {
    double two, three, four, five;
};
// The mark of the points on the scale: the highest whose threshold the
// points exceed, or 0.
int MarkOf(double points, const MarkScale& scale);

// ------------------------------------------------------- what tests read
// What the last score line or summary printed, kept for the tests that
// play an exercise through; no exercise reads it.
const ScoreTexts& ShownScore();
