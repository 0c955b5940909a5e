// The fonts the program asked the platform to make ready ahead, as the
// headless texts log names fonts: for the bench's walk and the tests, which
// check that every text is printed in a font made ready at start-up.
#pragma once
#include <string>
#include <vector>

#include "platform/win.h"

namespace plat {
// The fonts the program last gave PrepareFonts, whether or not the backend
// makes them ready ahead.
std::vector<LOGFONTA>& FontsAskedReady();
}  // namespace plat

namespace headless {
// A font as a text record names it: face, height and style.
struct TextFont {
    std::string face;
    int height, style;  // style as TextRecord's: 0 normal, 1 bold, 2 bold italic, 3 italic
    bool operator<(const TextFont& o) const {
        return face != o.face ? face < o.face : height != o.height ? height < o.height : style < o.style;
    }
};
// The fonts start-up asked to make ready (PrepareFonts), as text fonts.
std::vector<TextFont> FontsAskedReady();
}  // namespace headless
