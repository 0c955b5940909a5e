// The routes of chapter 10's two games, the cube puzzle 10.22 and the chase
// 10.23.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch10/ch10_part3.h"
#include "platform/headless.h"
#include "tools/game_routes.h"

namespace game_routes {

namespace {

// ------------------------------------------------------------ 10.22 cube
// The route takes the cube of two stickers a side, scrambles it, asks for
// the hint, starts the clock and plays the hint's moves back.
constexpr int CubeSide = 2;

// A design point inside the strip a click turns as layer `layer` of `axis`.
std::pair<double, double> StripPoint(int axis, int layer) {
    const double c = 172.0 / CubeSide, middle = (layer - 0.5) * c;
    if (axis == 1) return {402 - middle, 466};
    if (axis == 2) return {316, 370 - middle};
    return {412 + middle, 284};
}

}  // namespace

bool CubeRoute(int inputs) {
    static std::vector<std::pair<int, int>> turns;  // axis, layer
    switch (inputs) {
    case 0: Click(120, 330); return true;                       // the sample cube of two a side
    case 1: headless::PostInput(WM_CHAR, ' ', 1); return true;  // the scramble
    case 2: Click(100, 415); return true;                       // "подсказка"
    case 3: {
        char hint[400] = {};
        FormatCubeHint(hint, sizeof hint);
        turns.clear();
        const std::regex word("([ABC])([1-4])\\(([1-3])\\)");
        const std::string text = hint;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), word); m != std::sregex_iterator(); ++m) {
            for (int k = 0; k < std::stoi((*m)[3].str()); ++k)
                turns.push_back({(*m)[1].str()[0] - 'A' + 1, std::stoi((*m)[2].str())});
        }
        Click(90, 515);  // "старт"
        return true;
    }
    default: {
        if (CubeGame.mode != 3 || inputs - 4 >= static_cast<int>(turns.size())) return false;
        const auto p = StripPoint(turns[inputs - 4].first, turns[inputs - 4].second);
        Click(p.first, p.second);
        return true;
    }
    }
}

// ----------------------------------------------------------- 10.23 chase
// The route steers the hunter towards the prey, along the axis on which
// they lie further apart, finding both by their colours on the field.
namespace {

constexpr int ChaseLimit = 3000;  // pointer moves before the route gives up

struct Found {
    double x = 0, y = 0;
    int n = 0;
};

// The middles of the red hunter and the green prey, client pixels.
void FindSquares(Found* hunter, Found* prey) {
    const int step = std::max(1, static_cast<int>(2 * ScaleX));
    for (int y = static_cast<int>(50 * ScaleY); y < static_cast<int>(510 * ScaleY); y += step) {
        for (int x = static_cast<int>(100 * ScaleX); x < static_cast<int>(700 * ScaleX); x += step) {
            const COLORREF c = GetPixel(ScreenDC, x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            Found* f = r > 200 && g < 80 && b < 80 ? hunter : g > 100 && r < 80 && b < 80 ? prey : nullptr;
            if (!f) continue;
            f->x += x;
            f->y += y;
            ++f->n;
        }
    }
}

}  // namespace

bool ChaseRoute(int inputs) {
    if (inputs > 0 && ExerciseMode10_23 != 1) return false;
    if (inputs >= ChaseLimit) return false;
    Found hunter, prey;
    FindSquares(&hunter, &prey);
    if (!hunter.n || !prey.n) return false;
    const double dx = prey.x / prey.n - hunter.x / hunter.n, dy = prey.y / prey.n - hunter.y / hunter.n;
    // The buttons' middles: left, right, up, down.
    const double buttonY[4] = {205, 235, 265, 295};
    const int button = std::fabs(dx) >= std::fabs(dy) ? (dx < 0 ? 0 : 1) : (dy < 0 ? 2 : 3);
    // A pointer move a pixel aside every other time, as a hand never rests.
    headless::PostInput(
        WM_MOUSEMOVE, 0,
        MAKELPARAM(static_cast<int>(75 * ScaleX) + inputs % 2, static_cast<int>(buttonY[button] * ScaleY)));
    return true;
}

}  // namespace game_routes
