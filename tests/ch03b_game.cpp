// Chapter 3, the sliding-tile game 3.18 played through real clicks on its
// size buttons and tiles.
#include <string>
#include <vector>

#include "chapters/ch03/ch03_part3.h"
#include "tests/browser_harness.h"

namespace {

// The design middle of the front face of the tile standing in cell p.
void ClickCell(int n, int p) { bt::Click(280 + 60 * (p % n) + 22.5, 140 + 55 * (p / n) + 20); }

// The size button of a board of n cells per side.
void ClickSize(int n) { bt::Click(342, 100 + 85 * (n - 3) + 30); }

std::vector<short> Board(int n) { return std::vector<short>(TilePosition, TilePosition + n * n - 1); }

// The cell that no tile of the board stands in.
int EmptyCell(const std::vector<short>& board, int n) {
    std::vector<bool> used(n * n, false);
    for (short p : board) used[p] = true;
    for (int p = 0; p < n * n; ++p) {
        if (!used[p]) return p;
    }
    return -1;
}

// Puts the tiles where the given cells say and shows that board.
void SetBoard(int n, const std::vector<short>& cells) {
    for (int k = 0; k < n * n - 1; ++k) TilePosition[k] = cells[k];
    const int empty = EmptyCell(cells, n);
    EmptyCellColumn = (short)(empty % n);
    EmptyCellRow = (short)(empty / n);
    DrawTileBoard(n);
}

std::vector<short> Ordered(int n) {
    std::vector<short> cells(n * n - 1);
    for (int k = 0; k < n * n - 1; ++k) cells[k] = (short)k;
    return cells;
}

bool Printed(const std::vector<headless::TextRecord>& texts, const std::string& text) {
    for (const headless::TextRecord& t : texts) {
        if (t.text == text) return true;
    }
    return false;
}

// A key on the size page before any size was chosen starts nothing; the
// page then still takes the choice of a size, which starts a shuffled game
// of that size with the empty cell at the bottom right.
TEST(Game3_18, KeyBeforeASizeIsChosenIsIgnored) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 3.18"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(ExerciseMode3_18, ChoosingBoardSize);
        EXPECT_EQ(TileBoardSize, 0);
        headless::TakeTexts();
        bt::Key(' ');
        bt::Key('x');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(ExerciseMode3_18, ChoosingBoardSize);
        EXPECT_TRUE(headless::TakeTexts().empty()) << "the size page stays as it is";
        bt::Click(342, 92);   // above the first button
        bt::Click(310, 130);  // on its left edge
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(TileBoardSize, 0);
        ClickSize(3);
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode3_18, PlayingTiles);
        EXPECT_EQ(TileBoardSize, 3);
        EXPECT_EQ(MoveCount, 0);
        EXPECT_EQ(EmptyCellColumn, 2);
        EXPECT_EQ(EmptyCellRow, 2);
        std::vector<short> board = Board(3);
        EXPECT_EQ(EmptyCell(board, 3), 8);
        EXPECT_NE(board, Ordered(3)) << "the tiles are shuffled";
        bt::Key(27);
    });
    // The size stays chosen: back on the size page a key starts a game of
    // that size.
    steps.push_back([] { bt::Driver({"open 3.18"}); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode3_18, ChoosingBoardSize);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode3_18, PlayingTiles);
        EXPECT_EQ(EmptyCell(Board(3), 3), 8);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Clicks on every cell of the board in turn: a tile directly left, right,
// above or below the empty cell slides into it and counts a move; a tile
// diagonal to it or farther away, and the empty cell itself, change
// nothing.
void PlayEveryCell(int n, const bt::Options& options = bt::Options()) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 3.18"}); });
    steps.push_back([n] { ClickSize(n); });
    // The clicked cells: a walk over the board that passes every cell
    // several times.
    std::vector<int> clicks;
    for (int round = 0; round < 3; ++round) {
        for (int p = 0; p < n * n; ++p) clicks.push_back((p * 7 + round * 5) % (n * n));
    }
    // What a click should do, kept from the click's step for the next.
    struct Expected {
        std::vector<short> tiles;
        int moves = 0, empty = 0;
    } expected;
    for (int p : clicks) {
        steps.push_back([n, p, &expected] {
            ASSERT_EQ(ExerciseMode3_18, PlayingTiles);
            std::vector<short> before = Board(n);
            const int empty = EmptyCell(before, n);
            const int moves = MoveCount;
            ClickCell(n, p);
            const int dr = p / n - empty / n, dc = p % n - empty % n;
            const bool beside = (dr == 0 && (dc == 1 || dc == -1)) || (dc == 0 && (dr == 1 || dr == -1));
            if (beside) {
                for (short& cell : before) {
                    if (cell == p) cell = (short)empty;
                }
            }
            expected = {before, moves + (beside ? 1 : 0), beside ? p : empty};
        });
        steps.push_back([n, &expected] {
            for (int k = 0; k < n * n - 1; ++k) EXPECT_EQ(TilePosition[k], expected.tiles[k]) << "tile " << k + 1;
            EXPECT_EQ(MoveCount, expected.moves);
            EXPECT_EQ(EmptyCellColumn + n * EmptyCellRow, expected.empty);
        });
    }
    steps.push_back([] {
        EXPECT_GT(MoveCount, 2) << "the walk made moves";
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps, options));
}

TEST(Game3_18, OnlyTilesBesideTheEmptyCellMove) {
    PlayEveryCell(3);
    PlayEveryCell(4);
}

// The largest board on a wide screen: the hit tests scale with the tiles.
TEST(Game3_18, OnlyTilesBesideTheEmptyCellMoveOnAWideScreen) {
    bt::Options wide;
    wide.width = 1920;
    wide.height = 1080;
    PlayEveryCell(7, wide);
}

// The game ends when the tiles stand in reading order, or in reading order
// with the last two numbers exchanged, and then shows the moves and the
// time; any other arrangement plays on.
TEST(Game3_18, SolvedBoardsAreRecognised) {
    struct Case {
        int n;
        std::vector<short> cells;  // where each tile stands before the click
        int click;                 // the cell clicked
        bool solved;
        const char* moves;
    };
    // 3 x 3: tile 8 at the bottom right, the empty cell left of it.
    const std::vector<short> last = {0, 1, 2, 3, 4, 5, 6, 8};
    // Tile 8 left of the empty cell, tile 7 right of it: the numbers 7 and
    // 8 stand exchanged once tile 7 slides left.
    const std::vector<short> swapped = {0, 1, 2, 3, 4, 5, 8, 6};
    // Tiles 1 and 2 exchanged: not an end.
    const std::vector<short> early = {1, 0, 2, 3, 4, 5, 6, 8};
    // 4 x 4: tile 12 above the empty bottom right cell.
    std::vector<short> column = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 12, 13, 14};
    const Case cases[] = {
        {3, last, 8, true, "1"},
        {3, swapped, 8, true, "1"},
        {3, early, 8, false, ""},
        {4, column, 15, true, "1"},
        // Already solved: the first hit on any tile ends the game, even one
        // that cannot move.
        {4, Ordered(4), 0, true, "0"},
        // A click beside the tiles is no hit and ends nothing.
        {4, Ordered(4), -1, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<bt::Step> steps;
        steps.push_back([] { bt::Driver({"open 3.18"}); });
        steps.push_back([c] { ClickSize(c.n); });
        steps.push_back([c] {
            SetBoard(c.n, c.cells);
            headless::TakeTexts();
            if (c.click >= 0) {
                ClickCell(c.n, c.click);
            } else {
                bt::Click(100, 300);
            }
        });
        steps.push_back([c] {
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            if (c.click >= 0) {
                EXPECT_EQ(TileBoardSolved(c.n), c.solved);
            }
            EXPECT_EQ(ExerciseMode3_18, c.solved ? NoTileGame : PlayingTiles);
            EXPECT_EQ(Printed(texts, "ИГРА  ЗАКОНЧЕНА"), c.solved);
            if (c.solved) {
                EXPECT_TRUE(Printed(texts, "количество ходов"));
                EXPECT_TRUE(Printed(texts, c.moves));
                EXPECT_TRUE(Printed(texts, "0 c")) << "no time passed on the test clock";
            }
            // Once solved, clicks reach no handler and keys draw nothing.
            bt::Key(' ');
            ClickCell(c.n, 0);
        });
        steps.push_back([c] {
            EXPECT_EQ(StepIndex, 2);
            if (c.solved) {
                EXPECT_EQ(ExerciseMode3_18, NoTileGame);
            }
            bt::Key(27);
        });
        EXPECT_TRUE(bt::RunMorlin(steps)) << "board of " << c.n << ", click " << c.click;
    }
}

// The time shown is the difference of the two clock readings in seconds.
TEST(Game3_18, TheTimeSpentIsShownInSeconds) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 3.18"}); });
    steps.push_back([] { ClickSize(3); });
    steps.push_back([] {
        SetBoard(3, {0, 1, 2, 3, 4, 5, 6, 8});
        headless::AdvanceClock(75);
        headless::TakeTexts();
        ClickCell(3, 8);
    });
    steps.push_back([] {
        EXPECT_TRUE(Printed(headless::TakeTexts(), "75 c"));
        EXPECT_EQ(TileGameEndSeconds - TileGameStartSeconds, 75);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
