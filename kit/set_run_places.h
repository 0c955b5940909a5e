// Kit-internal: what the run constructors of kit/text_page.h ("lines of
// runs") fill into a SetRun beside its font, gap, text, offset and colour:
// how the run is placed (SetPlace), the pen of a mark drawn in a pen of its
// own (InPen), and the measures of its placement, one struct a placement.
// Only those constructors set them and only the page's printing
// (kit/text_page.cpp) and the tests read them; a chapter writes a run by its
// constructor and never names them.  kit/text_page.h includes this header.
#pragma once

#include <optional>

#include "kit/palette.h"

// The two shapes a mark's measures hold, named with the runs that take them
// (the rings and SignRun in kit/text_page.h).
enum class RingFill : unsigned char;
enum class SignShape : unsigned char;

// How a run is placed: a text after the ink before, or otherwise; a ring; a
// sign; a bar.
// clang-format off
enum class SetPlace : unsigned char {
    AfterInk, CellAfter, OwnX, WithinBlanks, UnderRun,
    RingAfterNumber, RingAfterInk,
    SignRun,
    BarOverRuns, BarOverLetters, BarOverText
};
// clang-format on

// The measures of a run placed otherwise than after the ink before, one
// struct a placement, each set by its placement's constructor.
struct NoMeasures {};  // a text after the ink before, CellAfter, WithinBlanks
struct OwnXMeasures {  // OwnX
    double at;         // the run's design x in the line
};
struct TextBackMeasures {  // UnderRun
    short texts;           // the text that many texts back (1: the last)
};
// RingAfterInk, RingAfterNumber: its fill; after a number (after the ink
// before, its left edge is the run's gap), how many of the number's first
// bytes it follows (0: all) and how far its centre stands after their ink.
struct RingMeasures {
    RingFill fill;
    short numberBytes;
    double centreAfterNumber;  // design units
};
struct SignMeasures {  // SignRun
    SignShape shape;
    double size;  // its width (design units, scaled as the page's y)
};
struct BarBackMeasures {  // BarOverRuns
    short texts;          // the bar starts at the ink left of the text that many texts back
    double beyond;        // and ends so many design units after the ink before it
};
struct LettersMeasures {     // BarOverLetters
    short fromByte, toByte;  // the bytes [fromByte, toByte) of the text before
    double inside;           // design units the bar stops short of their ink's right
};
// BarOverText: its ends, each so many design units right of the ink of so
// many first bytes of the text before (of the x the text is written at for
// none).
struct BarTextMeasures {
    short fromBytes, toBytes;
    double fromUnits, toUnits;
};
// A run's measures: those of the placement its place names.
union PlaceMeasures {
    NoMeasures none = {};
    OwnXMeasures ownX;
    TextBackMeasures back;
    RingMeasures ring;
    SignMeasures sign;
    BarBackMeasures barBack;
    LettersMeasures letters;
    BarTextMeasures barText;
};

// What a run's constructor fills: its placement, the pen of a mark drawn in
// a pen of its own (InPen; none: the pen of its colour) and its measures.
struct RunPlacing {
    SetPlace place = SetPlace::AfterInk;
    std::optional<Pen> pen = {};
    PlaceMeasures measures = {};
};
