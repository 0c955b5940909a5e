// Chapter 3, items 16 to 18: the intersection of surfaces 3.16, the
// exercise 3.17 with its click handler and score panel, and the
// sliding-tile game 3.18.
#pragma once

#include "browser/browser.h"
#include "chapters/ch03/ch03.h"
#include "kit/kit.h"

#include "platform/win.h"

// ------------------------------------------------------------ illustration 3.16
void Illustration3_16();
void Text3_16Page1();
void Text3_16Page2();
void Text3_16Page3();
void Text3_16Page4();

// ------------------------------------------------------------ exercise 3.17
// 0 not running, 1 answering, 2 a score panel is shown.
extern short ExerciseMode3_17;
void Illustration3_17();
// Every left-button release while ExerciseMode3_17 is not ExerciseOff.
void Quiz3_17Click(LPARAM lParam);
namespace positional_quiz {
// The score panel of the question on the screen (1 to 5); sets the mode to 2.
void Score();
// Questions 1 to 5: their entries of AnswerFlags, answer k of question q
// (statement row or drawing k) being Questions[q].Entry(k), and divisors.
extern const TickQuestions<5> Questions;
bool IsRight(int entry);
// Ticked right and wrong entries of question q; returns the points
// (right - wrong) / divisor.
double Points(int question, int* right, int* wrong);
// The mark of a total of points: 0, or 2 above 1.9, 3 above 2.85, 4 above
// 3.85, 5 above 4.7.
int Mark(double points);
// The drawings of question 2, 3, 4 or 5 in their answer boxes and the
// question's heading (the boxes are drawn by the caller).
void DrawQuestion2();
void DrawQuestion3();
void DrawQuestion4();
void DrawQuestion5();
}  // namespace positional_quiz

// ------------------------------------------------------------------ game 3.18
// What a click does in 3.18: nothing (no game, or one solved), choose a
// board's size on the size page, or slide a tile of the game played.
enum TileGameMode : short { NoTileGame, ChoosingBoardSize, PlayingTiles };
extern short ExerciseMode3_18;
// Cells per side, 3 to 7; 0 until the first choice of the program's run.
extern short TileBoardSize;
// Tile k (showing k + 1) stands in cell TilePosition[k]; cell p is in
// row p / n and column p % n.
// The tiles of the largest board, 7 x 7 less the empty cell.
constexpr int MostTiles = 7 * 7 - 1;
extern short TilePosition[MostTiles];
extern short EmptyCellColumn, EmptyCellRow;
extern int TileGameStartSeconds, TileGameEndSeconds;
// The moves of the game so far.
extern short MoveCount;
void Illustration3_18();
void Game3_18Click(LPARAM lParam);
void DrawTileBoard(int n);
// Whether the tiles of a board of size n stand in reading order, or in
// reading order with the last two numbers exchanged.
bool TileBoardSolved(int n);
