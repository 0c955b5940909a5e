// Chapter 10, the two games: the cube puzzle 10.22 (a cube of 2 x 2, 3 x 3
// or 4 x 4 stickers a face, drawn as a net, scrambled and turned back layer
// by layer with the mouse) and the chase game 10.23 (a hunter steered by
// hovering over arrow buttons).
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/ch10.h"
#include "kit/checked.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card10_22();
void Card10_23();

// ------------------------------------------------------ cube puzzle 10.22
// A reading of the clock: hour, minute and second of the universal time.
struct ClockReading {
    double hour, minute, second;
};
// One run of grid lines of the net, in design units: line k (0 to the
// cube's size) at start + k * step, from the run's outer edge.
struct GridRun {
    double start = 0, step = 0;
    double operator[](int k) const { return start + k * step; }
};
// The grid lines of the net while the game runs: x across faces 1-3
// (leftward) and of faces 4, 5 (rightward) and 6 (leftward); y down face 1,
// up face 3 and up the middle row.
struct CubeNetLines {
    GridRun acrossX, face4X, face5X, face6X, face1Y, face3Y, middleY;
};
// The puzzle's modes: solved or left, the sizes offered, the cube shown
// with its buttons answering, the game running (the browser's flag reads
// the mode as a number, above 0 while the puzzle takes clicks).
enum CubeMode : short { CubeAtRest, CubeSizesOffered, CubeShown, CubeRunning };
// What the puzzle's presses and clicks change, its one state.
struct CubeGameState {
    // A CubeMode.
    short mode = CubeAtRest;
    // The cube's size, 2 to 4 (0 until a sample is chosen on the size
    // page), and the number of turns made since "старт".
    short size = 0;
    short moves = 0;
    // The clock's reading at "старт".
    ClockReading start{};
    // The net's grid lines, set when the cube is built.
    CubeNetLines net;
    // The six faces of the cube, numbered 1 to 6 (entry 0 unused); a
    // sticker [i][j] holds the base colour index of its brush.  Only i, j
    // below the size are used.  The size page keeps its sample faces in
    // face 2; the net builds the solved cube.
    CheckedArray<CheckedArray<CheckedArray<int, 30>, 30>, 7> faces = {};
};
extern CubeGameState CubeGame;
// The base colour a sticker's number (its low four bits) stands for.
inline Colour StickerColour(int number) { return static_cast<Colour>(number); }

void Illustration10_22();
// Every left-button release while CubeGame.mode is above CubeAtRest; the
// browser then calls Illustration10_22 while the mode stays above it.
void CubeGameClick(LPARAM lParam);
// Every mouse move while CubeGame.mode is CubeRunning: the net again, with
// the layer a click there would turn hatched.
void CubeGameHover(LPARAM lParam);


// The cube model.  Builds the solved cube of size CubeGame.size: the grid lines
// of the net (CubeGame.net), the solved colours.
void BuildCube();
// The whole net in its current colours.
void DrawCubeNet();
// A sticker's rectangle in design units by two opposite corners, (x1, y1)
// and (x2, y2).
struct StickerRect {
    double x1, y1, x2, y2;
};
// The design rectangle of sticker [i][j] of face f (corners in the order
// of the grid lines i, j and i + 1, j + 1).
StickerRect CubeStickerRect(int face, int i, int j);
// A quarter turn of layer AnswerFlags[12] (1 to n) about axis AnswerFlags[2]
// (1 to 3), with the repainting of the stickers that moved.  A pair that
// names no layer changes and draws nothing.
void TurnCubeLayer();
// The same change of the faces, drawing nothing.
void TurnCubeFaces();
// 0 when every face shows one colour, else 1.
int CubeNotSolved();
// The hint of the last scramble, last move first: "A1(3) C2(1) ...", a
// letter for the axis, the layer and the clicks that undo the move.  A move
// word that holds no axis 1 to 3 adds nothing.
void FormatCubeHint(char* buffer, int size);

// ------------------------------------------------------- chase game 10.23
// 1 while the game runs, 0 once the prey is caught or the game was left.
extern short ExerciseMode10_23;
// What the game's moves change: the top-left corners of the hunter and of
// the prey, design units, set by the game's one step and moved by every
// mouse message.
struct ChaseState {
    Pt hunter, prey;
};
extern ChaseState Chase;
void Illustration10_23();
// Every mouse move while ExerciseMode10_23 is above 0: one move of the game.
void Game10_23MouseMove(LPARAM lParam);
