// The Morlin side of the headless driver: the `open C.I` command, the extra
// report lines and the scale of mouse commands.  Shared by morlin-headless,
// the benchmark and the tests.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"

namespace morlin_driver {

// Installs the command, report, scale and seed hooks and names the
// driver's own commands.  `extra` (if set) sees every
// command first; the driver's own commands come next.
void InstallHooks(headless::CommandHook extra = nullptr);

// Handles the driver's own commands (`open`); false for any other command.
bool HandleCommand(const std::vector<std::string>& words);

// Lets `open` reach a contents row or a card that the client is too small
// to point at by keys (the row or card made the highlighted one, then Enter
// or the space bar), saying so once on stderr; without it such a client
// is a script error.  For walks that must reach every item at every size.
void ReachByKeysWhereTooSmall(bool on);

// Parses "C.I"; false unless both are whole numbers (digits only).
bool ParseItem(const std::string& text, int* chapter, int* item);

// Checks a command of the driver's own before the script runs: the
// complaint, or an empty string for a sound command (and for any other).
std::string CheckCommand(const std::vector<std::string>& words);

// Whether the grid of chapter c lets card i come into view.
bool CardReachable(int chapter, int item);

// Where the pointer goes to reach item I of chapter C at a scale (the
// programs' ScaleX and ScaleY) and a scroll position of the grid: a pixel
// strictly inside the contents row's band and one inside the card's face
// (and inside the grid's own bounds), as the programs' hit tests judge
// them.  `row` and `card` say whether each has such a pixel; true when both
// have.  `open` points there at the scroll it scrolls to; at another scroll a
// card may have a pixel where it has none at that one.
struct Targets {
    int rowX, rowY, cardX, cardY;
    bool row, card;  // whether each has a pixel
};
bool FindTargets(int chapter, int item, float sx, float sy, int scroll, Targets* t);

}  // namespace morlin_driver
