/*
 * Hands each game's item number, with the count of inputs already posted, to that game's route,
 * and gives the routes a click built from design points scaled to client pixels.
 */
#include "tools/game_routes.h"

#include "platform/headless.h"
#include "platform/win.h"
#include "kit/globals.h"

namespace game_routes {

LPARAM At(double x, double y) { return MAKELPARAM(static_cast<int>(x * ScaleX), static_cast<int>(y * ScaleY)); }

void Click(double x, double y) {
    const LPARAM at = At(x, y);
    headless::PostInput(WM_MOUSEMOVE, 0, at);
    headless::PostInput(WM_LBUTTONDOWN, MK_LBUTTON, at);
    headless::PostInput(WM_LBUTTONUP, 0, at);
}

bool HasRoute(const std::string& item) { return item == "3.18" || item == "10.22" || item == "10.23"; }

// Keep these branches in step with HasRoute: an item listed only there gets false at once, just as
// if its game had ended.
bool PostNextInput(const std::string& item, int inputs) {
    if (item == "3.18") return TileRoute(inputs);
    if (item == "10.22") return CubeRoute(inputs);
    if (item == "10.23") return ChaseRoute(inputs);
    return false;
}

}  // namespace game_routes
