// The illustrations registered in the chapter tables and how each takes its
// input, for the tests that run every one of them (found when the tests
// run, so a chapter that registers its table gets its cases).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "tools/morlin_driver.h"

namespace illustrations {

struct Item {
    int chapter;
    int item;
};

inline void PrintTo(const Item& it, std::ostream* os) { *os << it.chapter << "." << it.item; }

inline std::string Number(const Item& it) { return std::to_string(it.chapter) + "." + std::to_string(it.item); }

// "1_5", for a test case's name.
inline std::string CaseName(const Item& it) { return std::to_string(it.chapter) + "_" + std::to_string(it.item); }

// How an illustration takes its input.
enum Kind { Steps, Cycles, Game };

struct Special {
    int chapter, item;
    Kind kind;
};
// 1.15 turns its pages round and round; the games play with the mouse.
inline constexpr Special Specials[] = {{1, 15, Cycles}, {3, 18, Game}, {10, 22, Game}, {10, 23, Game}};

inline Kind KindOf(const Item& it) {
    for (const Special& s : Specials)
        if (s.chapter == it.chapter && s.item == it.item) return s.kind;
    return Steps;
}

inline std::vector<Item> Registered() {
    std::vector<Item> items;
    for (int c = 1; c <= ChapterCount; ++c)
        for (int i = 1; i <= ChapterItems(c); ++i) {
            const IllustrationEntry* e = FindIllustration(c, i);
            if (e && e->step && morlin_driver::CardReachable(c, i)) items.push_back({c, i});
        }
    return items;
}

}  // namespace illustrations
