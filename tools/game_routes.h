// The routes by which morlin-bench walks the three games to their ends, as
// a player would: 3.18's tiles slid into order, 10.22's cube scrambled and
// turned back by its own hint, 10.23's hunter steered onto the prey.  Keys
// alone walk the other illustrations and the exercises; a game answers
// clicks and pointer moves.
#pragma once

#include <string>

#include "platform/win.h"

namespace game_routes {

// Whether item C.I is walked by a route of its own.
bool HasRoute(const std::string& item);

// The next input of the route of `item` on the screen as it stands: posts it
// and returns true, or returns false once the game has ended (or the route
// gives up after its limit of inputs).  `inputs` is the number of inputs the
// route has posted since the item opened.
bool PostNextInput(const std::string& item, int inputs);

// The routes' shared words and the routes themselves (one file a chapter,
// since each chapter's header names its own pens).
LPARAM At(double x, double y);   // a design point as client pixels, truncated
void Click(double x, double y);  // a move there, a press and a release
bool TileRoute(int inputs);      // 3.18
bool CubeRoute(int inputs);      // 10.22
bool ChaseRoute(int inputs);     // 10.23

}  // namespace game_routes
