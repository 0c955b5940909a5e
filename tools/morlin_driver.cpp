// `open C.I`: reaches item I of chapter C from any screen through real
// messages only, as a user would: ESC back to the contents, a pointer move
// onto row C, a click on it, line-downs until the card is in view, a move
// onto the card and a click on it.  Each stage posts its messages and puts
// the command back at the front of the script with the next stage, so it
// goes on only after the program has handled what was posted.
//
// Where the client is too small to point at the row or the card (a band
// thinner than a pixel), a walk that asks for it (ReachByKeysWhereTooSmall)
// goes by keys there instead: the chapter made the highlighted row, as a
// pointer on it would leave it, and Enter; the item made the highlighted
// card, and the space bar.  Otherwise such a client is refused.
#include "tools/morlin_driver.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <string>

#include "browser/browser.h"

namespace morlin_driver {

namespace {

// Stages of `open`, carried as a third word.
enum Stage { Back = 0, EnterContents, MoveToRow, ClickRow, FindCard, ClickCard, Verify };

// A script that goes round in circles stops with an error.
constexpr int MaxRounds = 400;

// Whether `open` goes by keys where it cannot point, and whether it has
// said so yet.
bool ByKeys = false;
bool ByKeysTold = false;

// Says once that a row or a card is reached by keys.
void TellByKeys() {
    if (ByKeysTold) return;
    ByKeysTold = true;
    headless::Tell("note: a client of " + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) +
                   " is too small to point at every contents row and card: open reaches those by keys");
}

LPARAM At(double designX, double designY) {
    int x = static_cast<int>(designX * ScaleX);
    int y = static_cast<int>(designY * ScaleY);
    return MAKELPARAM(x, y);
}

// A whole pixel strictly between lo and hi (the open bounds a hit test
// compares the pointer with), as near the design target as may be; false
// when the band holds none (a client so small that the band is thinner than
// a pixel).
bool PixelInside(double lo, double hi, double target, int* pixel) {
    int p = static_cast<int>(target);
    if (!(lo < p && p < hi)) p = static_cast<int>(std::floor(lo)) + 1;
    if (!(lo < p && p < hi)) return false;
    *pixel = p;
    return true;
}

}  // namespace

bool FindTargets(int chapter, int item, float sx, float sy, int scroll, Targets* t) {
    const int r = (item - 1) / 3, c = (item - 1) % 3;
    // The bands in the program's own float products, so that a pixel on the
    // edge of a band is judged as the program judges it.
    t->rowX = static_cast<int>(200 * sx);
    t->row = PixelInside((30 * chapter + 40) * sy, (30 * chapter + 65) * sy, (30.0 * chapter + 52) * sy, &t->rowY);
    // The grid takes the pointer from 10 to 770 across and 10 to 540 down,
    // both ends included: as open bounds, one pixel further out.
    const double left = std::max<double>((258 * c + 10) * sx, std::ceil(10 * sx) - 1);
    const double right = std::min<double>((258 * c + 258) * sx, std::floor(770 * sx) + 1);
    const double top = std::max<double>((180 * r + 10 - 18 * scroll) * sy, std::ceil(10 * sy) - 1);
    const double bottom = std::min<double>((180 * r + 180 - 18 * scroll) * sy, std::floor(540 * sy) + 1);
    t->card = PixelInside(left, right, (258.0 * c + 134) * sx, &t->cardX) &&
              PixelInside(top, bottom, (180.0 * r + 95 - 18.0 * scroll) * sy, &t->cardY);
    return t->row && t->card;
}

namespace {

// The scroll position the grid reaches for a card of row r: line-downs of 10
// from the top while the row lies below the view.
int ScrollFor(int chapter, int r) {
    int s = 0;
    while (10 * r > s + 20 && s < MaxScroll(chapter)) s += 10;
    return s;
}

void Post(UINT message, WPARAM wParam, LPARAM lParam) { headless::PostInput(message, wParam, lParam); }

void Continue(const std::string& target, int stage, int round) {
    headless::PushFrontCommands({"open " + target + " " + std::to_string(stage) + " " + std::to_string(round)});
}

bool Open(const std::vector<std::string>& words) {
    int chapter = 0, item = 0;
    if (words.size() < 2 || !ParseItem(words[1], &chapter, &item)) {
        headless::ScriptError("open: expected C.I, for example open 4.13");
        return true;
    }
    if (chapter < 1 || chapter > ChapterCount || item < 1 || item > ChapterItems(chapter)) {
        headless::ScriptError("open: no item " + words[1]);
        return true;
    }
    if (!CardReachable(chapter, item)) {
        headless::ScriptError("open: the card of " + words[1] + " never comes into view");
        return true;
    }
    const std::string& target = words[1];
    int stage = words.size() > 2 ? std::atoi(words[2].c_str()) : Back;
    int round = words.size() > 3 ? std::atoi(words[3].c_str()) : 0;
    if (round > MaxRounds) {
        headless::ScriptError("open " + target + ": the program does not follow");
        return true;
    }
    ++round;
    const int r = (item - 1) / 3;
    Targets at{};
    FindTargets(chapter, item, ScaleX, ScaleY, ScrollPos, &at);
    auto tooSmall = [&] {
        headless::ScriptError("open " + target + ": the client is too small to point at its row and card");
        return true;
    };
    switch (stage) {
    case Back:
        if (!headless::TopWindow()) {
            headless::ScriptError("open: the program has no window");
            return true;
        }
        if (ScreenLevel != 0) {
            // From an illustration back to its grid, from a grid to the contents.
            Post(WM_CHAR, 27, 0);
            Continue(target, Back, round);
        } else {
            Continue(target, EnterContents, round);
        }
        return true;
    case EnterContents:
        // Any move on the contents screen draws it the first time.
        Post(WM_MOUSEMOVE, 0, At(600, 20));
        Continue(target, MoveToRow, round);
        return true;
    case MoveToRow:
        if (!at.row) {
            if (!ByKeys) return tooSmall();
            // The row highlighted, as a pointer on it leaves the contents.
            TellByKeys();
            if (ScreenLevel == 0) CurrentChapter = static_cast<short>(chapter);
        } else {
            Post(WM_MOUSEMOVE, 0, MAKELPARAM(at.rowX, at.rowY));
        }
        Continue(target, ClickRow, round);
        return true;
    case ClickRow:
        if (ScreenLevel != 0 || CurrentChapter != chapter) {
            Continue(target, Back, round);
            return true;
        }
        if (at.row) {
            Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.rowX, at.rowY));
            Post(WM_LBUTTONUP, 0, MAKELPARAM(at.rowX, at.rowY));
        } else {
            Post(WM_CHAR, 13, 1);
        }
        Continue(target, FindCard, round);
        return true;
    case FindCard:
        if (ScreenLevel != 1 || ChapterView == 2 || CurrentChapter != chapter) {
            Continue(target, Back, round);
            return true;
        }
        if (10 * r > ScrollPos + 20 && ScrollPos < MaxScroll(chapter)) {
            // The card is below the view: one line down.
            Post(WM_VSCROLL, SB_LINEDOWN, 0);
            Continue(target, FindCard, round);
            return true;
        }
        if (!at.card) {
            if (!ByKeys) return tooSmall();
            // The card highlighted, as a pointer on it leaves the grid.
            TellByKeys();
            CurrentItem = HoverItem = static_cast<short>(item);
            ChapterView = 1;
        } else {
            Post(WM_MOUSEMOVE, 0, MAKELPARAM(at.cardX, at.cardY));
        }
        Continue(target, ClickCard, round);
        return true;
    case ClickCard:
        if (ScreenLevel != 1 || ChapterView == 2 || HoverItem != item) {
            Continue(target, FindCard, round);
            return true;
        }
        if (at.card) {
            Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.cardX, at.cardY));
            Post(WM_LBUTTONUP, 0, MAKELPARAM(at.cardX, at.cardY));
        } else {
            Post(WM_CHAR, ' ', 1);
        }
        Continue(target, Verify, round);
        return true;
    case Verify:
        if (ChapterView != 2 || CurrentChapter != chapter || CurrentItem != item)
            headless::ScriptError("open " + target + ": the illustration did not open");
        return true;
    default: headless::ScriptError("open: bad stage"); return true;
    }
}

}  // namespace

bool ParseItem(const std::string& text, int* chapter, int* item) {
    size_t dot = text.find('.');
    long long c, i;
    if (dot == std::string::npos || !headless::ParseWhole(text.substr(0, dot), 0, 9999, &c) ||
        !headless::ParseWhole(text.substr(dot + 1), 0, 9999, &i))
        return false;
    *chapter = static_cast<int>(c);
    *item = static_cast<int>(i);
    return true;
}

std::string CheckCommand(const std::vector<std::string>& words) {
    if (words.empty() || words[0] != "open") return "";
    int chapter = 0, item = 0;
    if (words.size() != 2 || !ParseItem(words[1], &chapter, &item)) return "open takes C.I, for example open 4.13";
    if (chapter < 1 || chapter > ChapterCount || item < 1 || item > ChapterItems(chapter))
        return "open: no item " + words[1];
    if (!CardReachable(chapter, item)) return "open: the card of " + words[1] + " never comes into view";
    // The client's size is known before the start: the programs' scale is
    // client / 800 and / 600 as floats.
    const int w = headless::ClientWidth(), h = headless::ClientHeight();
    Targets at{};
    if (!FindTargets(chapter, item, static_cast<float>(w / 800.0), static_cast<float>(h / 600.0),
                     ScrollFor(chapter, (item - 1) / 3), &at))
        return "open: a client of " + std::to_string(w) + "x" + std::to_string(h) +
               " is too small to point at the row and the card of " + words[1];
    return "";
}

bool CardReachable(int chapter, int item) {
    if (chapter < 1 || chapter > ChapterCount || item < 1 || item > ChapterItems(chapter)) return false;
    int row = (item - 1) / 3;
    return 10 * (row - 2) <= MaxScroll(chapter);
}

void ReachByKeysWhereTooSmall(bool on) { ByKeys = on; }

bool HandleCommand(const std::vector<std::string>& words) {
    if (words.empty()) return false;
    if (words[0] == "open") return Open(words);
    return false;
}

void InstallHooks(headless::CommandHook extra) {
    headless::SetProgramCommands({"open"}, CheckCommand);
    headless::SetCommandHook([extra](const std::vector<std::string>& words) {
        if (extra && extra(words)) return true;
        return HandleCommand(words);
    });
    headless::SetReportHook([](FILE* out) {
        std::fprintf(out, "step: %d\n", StepIndex);
        std::fprintf(out, "chapter: %d\n", CurrentChapter);
        std::fprintf(out, "item: %d\n", CurrentItem);
    });
    headless::SetScaleHook([](double* sx, double* sy) {
        *sx = ScaleX;
        *sy = ScaleY;
    });
    // --seed: the generator every deal draws from starts at the seed.
    headless::SetSeedHook([](uint32_t seed) { RandomState = seed; });
}

}  // namespace morlin_driver
