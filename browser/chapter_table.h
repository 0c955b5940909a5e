// The contract between the browser and the chapters.
//
// Each chapter folder (chapters/chNN/) fills one ChapterTable: for every item
// its card function and step function, and for exercises and games the click
// (and mouse-move) handlers with the ExerciseMode flag that routes input to
// them.  It registers the table with MORLIN_CHAPTER(table); the browser finds
// every registered table at start-up, so adding a chapter touches nothing
// outside its own folder.  A chapter built in several parts may register one
// table per part (each with the same `chapter` and its own items): the
// registry merges them, and FindIllustration looks through all of them.
#pragma once

#include "platform/win.h"

typedef void (*CardFunction)();
typedef void (*StepFunction)();
typedef void (*InputHandler)(LPARAM lParam);

// An exercise or game: the browser offers a left-button release to the first
// handler, in ascending `order`, whose flag is above 0 (order 1 is 1.14, 2 is
// 2.18, ... as the browser's routing table fixes).  Mouse moves go to
// `mouseMove` while the flag is above `mouseMoveAbove`.
struct ExerciseRoute {
    int order;                 // position in the fixed routing order
    short* flag;               // the illustration's ExerciseMode flag
    InputHandler click;        // nullptr: the flag routes mouse moves only
    bool stepAfterClick;       // call the step function while the flag stays above 0
    InputHandler mouseMove;    // nullptr: none
    int mouseMoveAbove;        // threshold for mouse moves (0 or 2)
};

struct IllustrationEntry {
    int item;                  // 1-based item number within the chapter
    CardFunction card;         // nullptr: the grid shows an empty frame
    StepFunction step;         // nullptr: the card opens nothing
    const ExerciseRoute* route;   // nullptr for plain illustrations
};

struct ChapterTable {
    int chapter;               // 1 to 16
    const IllustrationEntry* items;
    int count;
};

// Called by the static registrar below; the browser keeps the tables.
void RegisterChapterTable(const ChapterTable* table);
const ChapterTable* FindChapterTable(int chapter);
const IllustrationEntry* FindIllustration(int chapter, int item);

struct ChapterRegistrar {
    explicit ChapterRegistrar(const ChapterTable* table) { RegisterChapterTable(table); }
};
#define MORLIN_CHAPTER_CAT2(a, b) a##b
#define MORLIN_CHAPTER_CAT(a, b) MORLIN_CHAPTER_CAT2(a, b)
#define MORLIN_CHAPTER(table) \
    static ChapterRegistrar MORLIN_CHAPTER_CAT(chapterRegistrar_, __LINE__)(&(table))
