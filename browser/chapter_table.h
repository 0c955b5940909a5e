// The contract between the browser and the chapters.
//
// Each chapter folder (chapters/chNN/) fills one ChapterTable: for every item
// its card function and step function, and for exercises and games the click
// (and mouse-move) handlers with the ExerciseMode flag that routes input to
// them.  It registers the table with MORLIN_CHAPTER(table); the browser finds
// every registered table at start-up and takes from them each chapter's
// number of cards and the reach of its grid (ChapterItems, MaxScroll), so
// adding a chapter or an item touches nothing outside its own folder.  A chapter built in several parts may register one
// table per part (each with the same `chapter` and its own items): the
// registry merges them, and FindIllustration looks through all of them.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

typedef void (*CardFunction)();
typedef void (*StepFunction)();
typedef void (*InputHandler)(LPARAM lParam);

// An exercise or game: the browser offers a left-button release to the first
// handler, in ascending `order`, whose flag is above 0 (order 1 is 1.14, 2 is
// 2.18, ... as the browser's routing table fixes; see ExerciseOrder).  Mouse
// moves go to `mouseMove` while the flag is above `mouseMoveAbove`; a route
// without a click handler (10.23) is offered them before the others (10.22).
// ESC from an illustration and the contents command set every flag to 0.
struct ExerciseRoute {
    int order;                         // position in the fixed routing order
    short* flag;                       // the illustration's ExerciseMode flag
    InputHandler click;                // nullptr: the flag routes mouse moves only
    bool stepAfterClick = false;       // call the step function while the flag stays above 0
    InputHandler mouseMove = nullptr;  // nullptr: none
    int mouseMoveAbove = 0;            // threshold for mouse moves (0 or 2)
};

// The fixed order in which a button release is offered to the exercises and
// games.  The unfinished problem of chapter 14 comes last.
enum ExerciseOrder {
    Order1_14 = 1,
    Order2_18,
    Order3_17,
    Order3_18,
    Order4_30,
    Order5_33,
    Order6_18,
    Order7_18,
    Order8_18,
    Order9_15,
    Order10_22,
    Order10_24,
    Order11_18,
    Order12_18,
    Order13_9,
    Order14_113,
    // 10.23 takes no clicks; its order only places it among the routes.
    Order10_23 = Order10_22,
};

struct IllustrationEntry {
    int item;                    // 1-based item number within the chapter
    CardFunction card;           // nullptr: the grid shows an empty frame
    StepFunction step;           // nullptr: the card opens nothing
    const ExerciseRoute* route;  // nullptr for plain illustrations
};

struct ChapterTable {
    int chapter;  // 1 to 16
    const IllustrationEntry* items;
    int count;
};

// Called by the static registrar below; the browser keeps the tables.
// `source` names the table in messages (MORLIN_CHAPTER gives its file and
// name); it must outlive the registry.
void RegisterChapterTable(const ChapterTable* table, const char* source = nullptr);
const ChapterTable* FindChapterTable(int chapter);
const IllustrationEntry* FindIllustration(int chapter, int item);
// What the registry could not take, one message each, naming the table: a
// table past the registry's room (MaxChapterTables), a chapter outside
// 1-16, an item numbered outside 1 to MaxChapterItem; and every field of an
// item (card, step function, route) that a second table gives again, naming
// both tables (the first one's stands).  What is named is left out of the
// lookups; the program refuses to start while there is any.
std::vector<std::string> ChapterTableFaults();
constexpr int MaxChapterTables = 128;
constexpr int MaxChapterItem = 119;  // chapter 14 has 114 cards

struct ChapterRegistrar {
    ChapterRegistrar(const ChapterTable* table, const char* source) { RegisterChapterTable(table, source); }
};
#define MORLIN_CHAPTER_CAT2(a, b) a##b
#define MORLIN_CHAPTER_CAT(a, b) MORLIN_CHAPTER_CAT2(a, b)
#define MORLIN_CHAPTER(table) \
    static ChapterRegistrar MORLIN_CHAPTER_CAT(chapterRegistrar_, __LINE__)(&(table), __FILE__ ": " #table)
