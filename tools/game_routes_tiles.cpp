// The route of 3.18, the sliding-tile game.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "chapters/ch03/ch03_part3.h"
#include "tools/game_routes.h"

namespace game_routes {

namespace {

// ------------------------------------------------------------ 3.18 tiles
// The route chooses the 3 x 3 board and slides its tiles into order by the
// shortest sequence of moves (a search over the board's arrangements).
constexpr int TileSide = 3, Cells = TileSide * TileSide;
constexpr int EmptyMark = Cells - 1;  // the empty cell, among tiles 0 .. 7

using Board = std::array<int8_t, Cells>;  // the tile in each cell

uint64_t Key(const Board& b) {
    uint64_t k = 0;
    for (int8_t t : b) k = k * 16 + static_cast<uint64_t>(t);
    return k;
}

bool Solved(const Board& b) {
    // Reading order, or reading order with the last two tiles exchanged.
    bool inOrder = true, lastTwoExchanged = true;
    for (int p = 0; p < Cells - 1; ++p) {
        if (b[p] != p) inOrder = false;
        const int want = p == Cells - 3 ? Cells - 2 : p == Cells - 2 ? Cells - 3 : p;
        if (b[p] != want) lastTwoExchanged = false;
    }
    return inOrder || lastTwoExchanged;
}

// The cells to click, in order, that bring the board into order.
std::vector<int> TileMoves(Board start) {
    std::map<uint64_t, std::pair<uint64_t, int>> cameFrom;  // board -> (board before, cell clicked)
    std::vector<Board> queue = {start};
    cameFrom[Key(start)] = {0, -1};
    for (size_t head = 0; head < queue.size(); ++head) {
        const Board b = queue[head];
        if (Solved(b)) {
            std::vector<int> moves;
            for (uint64_t k = Key(b); cameFrom[k].second >= 0; k = cameFrom[k].first)
                moves.push_back(cameFrom[k].second);
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
        const int empty = static_cast<int>(std::find(b.begin(), b.end(), EmptyMark) - b.begin());
        const int row = empty / TileSide, column = empty % TileSide;
        const int neighbours[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& n : neighbours) {
            if (n[0] < 0 || n[0] >= TileSide || n[1] < 0 || n[1] >= TileSide) continue;
            const int cell = n[0] * TileSide + n[1];
            Board next = b;
            std::swap(next[cell], next[empty]);
            if (cameFrom.emplace(Key(next), std::make_pair(Key(b), cell)).second) queue.push_back(next);
        }
    }
    return {};
}

}  // namespace

bool TileRoute(int inputs) {
    static std::vector<int> moves;
    if (inputs == 0) {
        Click(342, 100 + 30);  // the button of the 3 x 3 board
        return true;
    }
    if (ExerciseMode3_18 != 2 || TileBoardSize != TileSide) return false;
    if (inputs == 1) {
        Board board;
        board.fill(EmptyMark);
        for (int k = 0; k < Cells - 1; ++k) board[TilePosition[k]] = static_cast<int8_t>(k);
        moves = TileMoves(board);
    }
    if (inputs - 1 >= static_cast<int>(moves.size())) return false;
    const int cell = moves[inputs - 1];
    // The design middle of the front face of the tile in that cell.
    Click(280 + 60 * (cell % TileSide) + 22.5, 140 + 55 * (cell / TileSide) + 20);
    return true;
}

}  // namespace game_routes
