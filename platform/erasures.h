// A recorder for tests: which texts on a window's screen a later erase has
// left partly wiped.  Program code never includes this header.
//
// While it is on, the drawing core keeps every text drawn on a window DC
// with the pixels of its ink, and follows every later pixel write onto those
// pixels: a write in white (the screen's background) wipes an ink pixel, a
// write in any other colour covers it.  A text ends when none of its ink is
// left as drawn (wiped or covered wholly, as by the clearing of the screen)
// and when the same string is printed again in the same font at the same
// place.  What is left are the texts whose ink is partly wiped: some of it
// white, some still as drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

namespace plat {

struct WipedText {
    std::string text;  // UTF-8, as printed
    std::string face;
    int x = 0, y = 0;  // where it was printed, client pixels
    int height = 0;
    COLORREF colour = 0;
    RECT ink{};         // the box of its ink, right and bottom exclusive
    int inkPixels = 0;  // pixels of ink it drew
    int wiped = 0;      // of those, now white
};

// Switches the recorder on or off; either way it forgets what it recorded.
void RecordErasures(bool on);
// The texts that are partly wiped now.  Each is given once and then
// forgotten.
std::vector<WipedText> TakePartlyWiped();
// Texts recorded since the recorder was switched on (for a check that it
// sees the program's texts at all).
long RecordedTexts();

}  // namespace plat
