// morlin-bench: opens every registered illustration headless (1600x1200 by
// default), presses on through all its steps and prints the distribution of
// the step times (p50, p90, p99, the maximum) with the ten slowest steps, the
// same for the steps of chapters 1-3 alone, and the times of the contents and
// chapter-grid screens met on the way; then, once a chapter, a hover change
// on its grid (the pointer from card 1 onto card 2), a scroll step down and
// up, and every return from an illustration to its grid.  The screens' times
// (not the steps') include writing the pixels left pending, as the window
// does when it shows them.  It measures; it checks nothing.
//
// The walk presses on as long as a press changes something, the step the
// illustration is at or its picture: through held steps (an animation that
// draws a frame a press, a construction that takes a vertex a press) and
// loops that repeat steps, until a press leaves both as they were; that last
// press is walked too.  Pages that cycle without end stop at the press that
// brings back the step and picture they opened with.  Exercises are walked by
// keys, which draw their questions one after another up to the grade; the
// three games by routes of their own (tools/game_routes.h), played to their
// ends, each input a picture, then pressed on as the rest.  An item that
// still changes after 500 presses (counted from a game's route's end) is
// left there with a note on stderr.  The items whose cards the grid never
// brings into view are opened straight on from the illustration before
// them.  The walk goes by the same evidence whatever the run writes: every
// picture of a step is hashed, its pixels and the texts its own command
// drew, so that a walk with no output takes the steps of one that records.
//
// Absolute times differ between machines and from one day to the next on
// the same one, so the run also measures the floor of its size: clearing a
// whole frame of that size and writing it out, as the window does for a
// screen drawn afresh (the fill leaves every tile pending; writing it out
// writes every pixel).  The floor is sampled before the first illustration
// and again before each one, and its median is the unit in which every
// summary line is printed a second time ("floors").
//
//   morlin-bench [--size WxH] [--shots DIR | --record FILE [--texts FILE [--shown]]
//                [--page-words FILE | --hidden-pages WORDS FAULTS]] [--chapters LIST]
//                [--seed N]
//
// Every argument is checked before any output is created: a size out of
// range, a chapter list naming no chapter or one that does not exist, an
// output without the record it goes beside, an option given twice are
// refused with a message and status 2.  Every write and close of an output
// is checked: one that fails is named, the walk stops, and the status is 1.
//
// --chapters LIST runs only the chapters listed ("4,7-9").
// --seed N starts the random generator the exercises deal from at N.
// --shots DIR saves the screen after every press as DIR/C.I-P.png, and the
// screens as DIR/contents-row-C.png and DIR/grid-C-scroll-S.png, outside the
// timed spans, so that two builds can be compared picture by picture.
// --record FILE writes, in place of the pictures, one line for each of them:
// its name, the hash of its pixels and the hash of the texts drawn for it
// (ScreenRecord).  A name says which screen it is, never where the walk met
// it, so that a new item adds only its own lines: C.I-P is item C.I after P
// presses (C.I-0 as it opens), contents-row-C the contents as ESC from
// chapter C's grid draws it (that chapter's row red), grid-C-scroll-0 the
// grid of chapter C as a click on its row draws it, grid-C-scroll-S the
// grid at every further scroll S that the walk reaches, as the line down
// that `open` scrolls to reach a card's row draws it (the pointer where the
// click on the contents left it).  A screen met again on the way is one
// line (drawn otherwise, the run fails).  tools/record.sh keeps these lines
// as the picture record.  The walk fails (and names the text) where a
// recorded picture prints a text, a page's or a drawing's, in a font that
// start-up did not make ready (PrepareFonts).
// --texts FILE writes, beside the record, what each recorded picture shows
// in words: its name and window title (a line "NAME title TITLE"), then a
// line for every text its command drew, "NAME page|drawing X Y COLOUR FACE
// HEIGHT STYLE INKLEFT INKTOP INKRIGHT INKBOTTOM: TEXT", tab-separated up
// to the text, which ends the line.  The spelling check and the tests of
// the pages' lines read it.
// --shown makes a step's texts in that file those its screen still shows:
// every text drawn since its illustration opened, by this press or an
// earlier one, whose ink is still on the screen as its own (most of its
// inked pixels keep its colour, and no more than half of them lie under the
// letters of a text a later press wrote), each once (a text written in
// its font on its row over it takes its place).  A text that inks nothing
// is left out.  So a line is read on every picture it stays on, with
// whatever was drawn onto it later.
// --page-words FILE writes, beside the record, the page texts each recorded
// picture of an item shows: every page text the item has drawn since it
// opened whose letters the picture still shows in its colour (at least
// half of their pixels), one line each, "NAME X Y COLOUR FACE HEIGHT STYLE:
// TEXT" tab-separated up to the text (tools/page_ink.h).
// --hidden-pages WORDS FAULTS walks with the text pages hidden (as the menu's
// "Текст" hides them) and writes to FAULTS every page text of WORDS (as
// --page-words wrote them with the pages shown) that the same picture,
// drawn without its pages, draws at: a pixel that is not the screen's white
// within one pixel of the ink box of one of the text's words (its
// blank-separated runs).  A page shown even while pages are hidden is left
// out, and so is a picture the walk does not meet again.
// tools/page_ink.sh runs the two walks.
//
// Each key press is posted by a script command; the time from that command
// to the next one (the queue has drained by then) is the time of the step.
// A step that animates draws its frames between sleeps (where the window
// shows them and waits; headless, a sleep only moves the clock on), so its
// time is that of all its frames: the frames are also timed one by one,
// from the step's start or a sleep to the next sleep or the step's end, and
// summed up as "frames" (a step that never sleeps is one frame); a slowest
// step that animates says how many frames it drew and the slowest of them.
//
// A client too small to point at a contents row or a card (1x1, 3x600) is
// walked all the same: `open` reaches such a row or card by keys, Enter on
// the chapter and the space bar on the card, with a note on stderr.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "platform/internal.h"
#include "platform/ready_fonts.h"
#include "tools/game_routes.h"
#include "tools/morlin_driver.h"
#include "tools/page_ink.h"

namespace {

using Clock = std::chrono::steady_clock;

// Presses after which an illustration that keeps changing is left, counted
// from its opening or, for a game, from the end of its route (a route has a
// limit of its own, and a long chase is no press that fails to settle).
constexpr int MaxPresses = 500;

// Stages of the driver's `open` command (morlin_driver.cpp) that draw a
// whole screen: ESC back from a grid gives the contents, the click on a
// contents row gives the chapter's grid.
constexpr int StageBack = 0, StageClickRow = 3, StageClickCard = 5;

enum Kind { StepKind, ContentsKind, GridKind, GridScrollKind, HoverKind, ScrollKind, ReturnKind };
constexpr int StageFindCard = 4;

// Whether a kind is a whole or partial screen of the browser, whose pending
// pixels are written before its time is taken, as the window writes them
// when it shows the screen.
bool IsScreen(int kind) { return kind != StepKind; }

struct Sample {
    double ms;
    std::string what;
    int frames = 1;           // a step's frames
    double slowestFrame = 0;  // and the slowest of them, ms, when more than one
};

// A text drawn on the screen and where its ink lies: a sample of the pixels
// it inks, in its colour as the screen holds it, and of the pixels of its
// ink box that it leaves to the paper.
struct ShownText {
    headless::TextRecord text;
    std::vector<std::pair<int, int>> ink, paper;
    uint32_t colour = 0;
    int press = 0;              // the press that drew it (0 as its illustration opened)
    std::vector<bool> covered;  // which ink samples the texts of later presses inked
};
// The page texts of each recorded picture, by its name.
using WordsByPicture = std::map<std::string, std::vector<page_ink::Word>>;

struct Bench {
    Clock::time_point mark = Clock::now();
    Kind kind = StepKind;
    std::string posted;  // what the last command started ("" for none)
    std::vector<Sample> steps, contents, grids, hovers, scrolls, returns;
    std::vector<bool> gridTried = std::vector<bool>(ChapterCount + 1, false);
    int presses = 0;                        // presses since the open illustration opened
    int routeInputs = 0;                    // of them, the inputs of its game's route
    short stepBeforePress = 0;              // StepIndex when the last press was posted
    std::string lastPixels, prevPixels;     // pixel hashes after the last press and before it
    std::string opening;                    // the open illustration's step and picture when it opened
    bool cycled = false;                    // the last press brought them back
    unsigned int generatorBeforeRoute = 0;  // RandomState when a game's route began
    int64_t clockBeforeRoute = 0;           // and the clock's reading
    std::string current;
    std::map<std::string, std::string> recorded;  // the record's lines by name
    std::string shots;                            // directory for pictures, "" for none
    std::string shotFailure;                      // the first picture that could not be written
    headless::OutputFile record;                  // the picture record's lines, if open
    headless::OutputFile texts;                   // the recorded pictures' texts, if open
    bool shownTexts = false;                      // --shown
    std::vector<ShownText> shown;                 // the open illustration's texts still on screen
    bool walkFault = false;                       // a screen of one name drawn two ways, a font not ready
    headless::OutputFile pageWords;               // the page texts each recorded picture shows, if open
    headless::OutputFile faults;                  // drawing on page texts, with the pages hidden, if open
    WordsByPicture shownWords;                    // as the walk with the pages shown found them
    page_ink::ShownWords onScreen;                // the open item's page texts its screen still shows
    std::set<headless::TextFont> ready;           // the fonts start-up made ready (PrepareFonts)
    plat::Framebuffer* floorFrame = nullptr;      // of the run's size
    std::vector<double> floors;                   // samples of the floor, ms
    std::vector<Sample> frames;                   // every step's frames
    std::vector<double> stepFrames;               // the open step's frames up to its last sleep
    Clock::time_point frameMark = mark;           // the start of the open step's frame
};

Bench& B() {
    static Bench bench;
    return bench;
}

// A sleep during a step ends one of its frames.
void EndFrame() {
    Bench& b = B();
    const Clock::time_point now = Clock::now();
    if (!b.posted.empty() && b.kind == StepKind)
        b.stepFrames.push_back(std::chrono::duration<double, std::milli>(now - b.frameMark).count());
    b.frameMark = now;
}

// The frames of the step just timed (those up to its last sleep and the one
// after it) into the frames' samples and their count and slowest into the
// step's.
void AccountFrames(const Clock::time_point& end, Sample* step) {
    Bench& b = B();
    b.stepFrames.push_back(std::chrono::duration<double, std::milli>(end - b.frameMark).count());
    const size_t count = b.stepFrames.size();
    for (size_t k = 0; k < count; ++k) {
        std::string what = b.posted;
        if (count > 1) what += " frame " + std::to_string(k + 1) + " of " + std::to_string(count);
        b.frames.push_back({b.stepFrames[k], what, 1, 0});
        step->slowestFrame = std::max(step->slowestFrame, b.stepFrames[k]);
    }
    step->frames = static_cast<int>(count);
    b.stepFrames.clear();
}

// The title and texts of a recorded picture (--texts).  The texts never
// hold a line break or a tab (a page writes one line per text).
void WriteTexts(headless::OutputFile& out, const std::string& name, const std::vector<headless::TextRecord>& drawn) {
    out.Print("%s\ttitle\t%s\n", name.c_str(), headless::WindowTitle().c_str());
    for (const headless::TextRecord& t : drawn)
        out.Print("%s\t%s\t%d\t%d\t%u\t%s\t%d\t%d\t%d\t%d\t%d\t%d: %s\n", name.c_str(), t.page ? "page" : "drawing",
                  t.x, t.y, static_cast<unsigned>(t.colour), t.face.c_str(), t.height, t.style, t.inkLeft, t.inkTop,
                  t.inkRight, t.inkBottom, t.text.c_str());
}

constexpr size_t InkSamples = 64, PaperSamples = 16;

// Every n-th of the points, so that at most `most` are kept, spread over
// the whole text.
std::vector<std::pair<int, int>> Spread(const std::vector<std::pair<int, int>>& points, size_t most) {
    if (points.size() <= most) return points;
    std::vector<std::pair<int, int>> out;
    for (size_t k = 0; k < most; ++k) out.push_back(points[k * points.size() / most]);
    return out;
}

// The text's ink, found by writing it alone in its font and colour on a new
// bitmap (white) of its ink box.  A sign drawn as a shape (face "sign") has no font:
// its ink is what the screen shows in its box now, where that differs from
// the paper's colour (the box's commonest, or a ring's or dot's round it).  Every inked pixel of the box goes to
// `inked` (one flag a pixel, row by row), the samples to the text.
ShownText SampleText(const headless::TextRecord& t, const plat::Framebuffer* screen, std::vector<bool>* inked) {
    ShownText s;
    s.text = t;
    const int w = t.inkRight - t.inkLeft, h = t.inkBottom - t.inkTop;
    inked->assign(static_cast<size_t>(w) * static_cast<size_t>(h), false);
    const auto mark = [&](int x, int y) {
        (*inked)[static_cast<size_t>(y - t.inkTop) * static_cast<size_t>(w) + static_cast<size_t>(x - t.inkLeft)] =
            true;
    };
    std::vector<std::pair<int, int>> ink, paper;
    if (t.face == "sign") {
        // The paper is the commonest colour of the box; for a ring or a dot,
        // of the pixels just outside its box (a small filled dot inks its
        // whole box).
        const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < screen->width && y < screen->height; };
        std::map<uint32_t, int> count;
        if (t.text == "°" || t.text == "·")
            for (int y = t.inkTop - 1; y <= t.inkBottom; ++y)
                for (int x = t.inkLeft - 1; x <= t.inkRight; ++x)
                    if ((y < t.inkTop || y == t.inkBottom || x < t.inkLeft || x == t.inkRight) && inside(x, y))
                        ++count[plat::PixelAt(screen, x, y)];
        if (count.empty())
            for (int y = t.inkTop; y < t.inkBottom; ++y)
                for (int x = t.inkLeft; x < t.inkRight; ++x)
                    if (inside(x, y)) ++count[plat::PixelAt(screen, x, y)];
        uint32_t common = 0;
        int most = -1;
        for (const auto& [colour, n] : count)
            if (n > most) common = colour, most = n;
        for (int y = t.inkTop; y < t.inkBottom; ++y)
            for (int x = t.inkLeft; x < t.inkRight; ++x)
                if (x >= 0 && y >= 0 && x < screen->width && y < screen->height) {
                    const bool inks = plat::PixelAt(screen, x, y) != common;
                    (inks ? ink : paper).push_back({x, y});
                    if (inks) mark(x, y);
                }
        if (!ink.empty()) s.colour = plat::PixelAt(screen, ink.front().first, ink.front().second);
        s.ink = Spread(ink, InkSamples);
        s.paper = Spread(paper, PaperSamples);
        return s;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const LOGFONTA spec = headless::FontOfText(t.height, t.style, t.face);
    HFONT font = CreateFontIndirectA(&spec);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, t.colour);
    TextOutA(dc, t.x - t.inkLeft, t.y - t.inkTop, t.text.c_str(), static_cast<int>(t.text.size()));
    const plat::Framebuffer* alone = plat::DcFramebuffer(dc);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = plat::PixelAt(alone, x, y) & 0xFFFFFFu;
            if (p != 0xFFFFFFu) {
                s.colour = p;
                ink.push_back({t.inkLeft + x, t.inkTop + y});
                mark(t.inkLeft + x, t.inkTop + y);
            } else {
                paper.push_back({t.inkLeft + x, t.inkTop + y});
            }
        }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    s.ink = Spread(ink, InkSamples);
    s.paper = Spread(paper, PaperSamples);
    return s;
}

// Marks the ink samples of an earlier press's text that the ink of the
// text `t` lies on (`inked` as SampleText gave it for `t`).
void MarkCovered(ShownText* s, const headless::TextRecord& t, const std::vector<bool>& inked) {
    const int w = t.inkRight - t.inkLeft;
    s->covered.resize(s->ink.size(), false);
    for (size_t k = 0; k < s->ink.size(); ++k) {
        const auto [x, y] = s->ink[k];
        if (x >= t.inkLeft && x < t.inkRight && y >= t.inkTop && y < t.inkBottom &&
            inked[static_cast<size_t>(y - t.inkTop) * static_cast<size_t>(w) + static_cast<size_t>(x - t.inkLeft)])
            s->covered[k] = true;
    }
}

// Whether the screen still shows the text as itself: most of its ink keeps
// its colour, that colour is not the paper's all round it (a text written
// in the colour of what lies under it, as an erasure writes it, shows
// nothing), and no more than half of its ink lies under the letters of
// texts a later press wrote (a page erased and printed over in its colour
// keeps its pixels inked, with the new page's letters).  Ink off the
// screen is neither kept nor lost: a text that runs off the window's edge
// still shows what lies inside it (and the page check finds it outside the
// client).
bool StillShown(const ShownText& s, const plat::Framebuffer* screen) {
    if (s.ink.empty()) return false;
    if (static_cast<size_t>(std::count(s.covered.begin(), s.covered.end(), true)) * 2 > s.ink.size()) return false;
    const auto onScreen = [&](const std::pair<int, int>& p) {
        return p.first >= 0 && p.second >= 0 && p.first < screen->width && p.second < screen->height;
    };
    const auto at = [&](const std::pair<int, int>& p) {
        return onScreen(p) ? plat::PixelAt(screen, p.first, p.second) & 0xFFFFFFu : 0xFFFFFFFFu;
    };
    size_t kept = 0, inside = 0;
    for (const auto& p : s.ink)
        if (onScreen(p)) {
            ++inside;
            kept += at(p) == s.colour;
        }
    if (kept * 10 < inside * 6) return false;
    if (s.paper.empty()) return true;
    for (const auto& p : s.paper)
        if (at(p) != s.colour) return true;
    return false;
}

// The texts a step's screen shows (--shown): those of the illustration's
// earlier pictures still on it, and this press's own, each once.
std::vector<headless::TextRecord> ShownTexts(const std::vector<headless::TextRecord>& drawn, bool opened) {
    Bench& b = B();
    if (opened) b.shown.clear();
    HWND window = headless::TopWindow();
    const plat::Framebuffer* screen = window ? plat::DcFramebuffer(GetDC(window)) : nullptr;
    if (!screen) return {};
    for (const headless::TextRecord& t : drawn) {
        if (t.inkRight <= t.inkLeft || t.inkBottom <= t.inkTop) continue;
        // A text written where one of its font stood on the same row (the
        // same text again, or a line set anew over the old one) takes its
        // place: the old one's ink that the new one covers would pass for
        // it.
        const auto replaced = [&](const ShownText& s) {
            const headless::TextRecord& o = s.text;
            const int shared = std::min(o.inkRight, t.inkRight) - std::max(o.inkLeft, t.inkLeft);
            return o.y == t.y && o.face == t.face && o.height == t.height && o.style == t.style &&
                   shared * 2 > std::min(o.inkRight - o.inkLeft, t.inkRight - t.inkLeft);
        };
        b.shown.erase(std::remove_if(b.shown.begin(), b.shown.end(), replaced), b.shown.end());
        std::vector<bool> inked;
        ShownText sample = SampleText(t, screen, &inked);
        sample.press = b.presses;
        // A text written onto the texts of earlier presses covers them; one
        // press's own texts stay apart, so that a page whose words overlap
        // one another, or a label drawn onto a word with its page, is read
        // as it is.
        for (ShownText& s : b.shown)
            if (s.press < sample.press) MarkCovered(&s, t, inked);
        b.shown.push_back(std::move(sample));
    }
    b.shown.erase(
        std::remove_if(b.shown.begin(), b.shown.end(), [&](const ShownText& s) { return !StillShown(s, screen); }),
        b.shown.end());
    std::vector<headless::TextRecord> out;
    for (const ShownText& s : b.shown) out.push_back(s.text);
    return out;
}

// The page texts the open item's screen still shows after a recorded step:
// those of the step added, each in place of the texts whose ink it meets
// (a page printed where another stood, or the same one again), and those
// whose letters no longer show (at least half of their pixels in the
// text's colour) dropped, a lone stop or comma with the text it follows
// (page_ink::FollowShown).
void FollowPageWords(const std::vector<headless::TextRecord>& drawn, const plat::Framebuffer* screen) {
    page_ink::ShownWords& shown = B().onScreen;
    if (B().presses == 0) shown.Clear();
    std::vector<page_ink::Word> printed;
    for (const headless::TextRecord& t : drawn)
        if (t.page && t.inkRight > t.inkLeft) printed.push_back(page_ink::FromRecord(t));
    page_ink::FollowShown(&shown, printed, screen);
}

// With the pages shown, writes the page texts the picture shows; with them
// hidden, every page text the picture showed then whose letters its drawing
// covers now.
void CheckPageWords(const std::string& name, const std::vector<headless::TextRecord>& drawn) {
    Bench& b = B();
    const plat::Framebuffer* screen = plat::DcFramebuffer(GetDC(headless::TopWindow()));
    FollowPageWords(drawn, screen);
    if (b.pageWords.IsOpen()) {
        for (const page_ink::Word& w : b.onScreen.words)
            b.pageWords.Print("%s\t%s\n", name.c_str(), page_ink::ToLine(w).c_str());
        return;
    }
    auto words = b.shownWords.find(name);
    if (words == b.shownWords.end()) return;
    for (const page_ink::Word& w : words->second) {
        // A page shown even with the pages hidden is in both pictures.
        if (std::find(b.onScreen.words.begin(), b.onScreen.words.end(), w) != b.onScreen.words.end()) continue;
        const page_ink::Covered c = page_ink::DrawingNearWords(screen, w);
        if (c.pixels > 0)
            b.faults.Print("%s: drawing on \"%s\" at %d %d: %d pixels at its words, the first at %d %d\n", name.c_str(),
                           w.text.c_str(), w.x, w.y, c.pixels, c.firstX, c.firstY);
    }
}

// The page texts of every recorded picture as --page-words wrote them.
bool ReadPageWords(const char* path) {
    std::FILE* in = std::fopen(path, "r");
    if (!in) return false;
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const size_t tab = line.find('\t');
        page_ink::Word w;
        if (tab != std::string::npos && page_ink::FromLine(line.substr(tab + 1), &w))
            B().shownWords[line.substr(0, tab)].push_back(w);
        line.clear();
    }
    const bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

// Every text of a recorded picture, page or drawing, is printed in a font
// that start-up made ready (PrepareFonts, given by PrepareTextFonts during
// the intro): one that is not waits for its matching in the step that
// first prints it.  Each font missed is named once, with the first text
// printed in it.  A sign drawn as a shape (face "sign") prints nothing.
void CheckFontsReady(const std::string& name, const std::vector<headless::TextRecord>& drawn) {
    Bench& b = B();
    if (b.ready.empty())
        for (const headless::TextFont& f : headless::FontsAskedReady()) b.ready.insert(f);
    static std::set<headless::TextFont> named;
    for (const headless::TextRecord& t : drawn) {
        if (t.face == "sign") continue;
        const headless::TextFont font{t.face, t.height, t.style};
        if (b.ready.count(font) || !named.insert(font).second) continue;
        std::fprintf(
            stderr, "morlin-bench: %s prints \"%s\" (a %s text) in %s %d style %d, which start-up did not make ready\n",
            name.c_str(), t.text.c_str(), t.page ? "page" : "drawing", t.face.c_str(), t.height, t.style);
        b.walkFault = true;
    }
}

void Account(double ms, const Clock::time_point& end) {
    Bench& b = B();
    if (b.posted.empty()) return;
    std::vector<Sample>& into = b.kind == ContentsKind                             ? b.contents
                                : b.kind == GridKind                               ? b.grids
                                : b.kind == HoverKind                              ? b.hovers
                                : b.kind == ScrollKind || b.kind == GridScrollKind ? b.scrolls
                                : b.kind == ReturnKind                             ? b.returns
                                                                                   : b.steps;
    into.push_back({ms, b.posted, 1, 0});
    if (b.kind == StepKind) AccountFrames(end, &into.back());
    // Pictures of the steps, the contents and the grids only: the measures
    // of the grid's changes leave the pictures alone.  Every picture of a
    // step is hashed (outside the timed span), so that the walk knows
    // whether a press changed the screen.
    if (b.kind != StepKind && b.kind != ContentsKind && b.kind != GridKind && b.kind != GridScrollKind) {
        b.posted.clear();
        return;
    }
    std::string name = b.posted;
    if (b.kind == GridKind || b.kind == GridScrollKind) name += "-scroll-" + std::to_string(ScrollPos);
    std::vector<headless::TextRecord> drawn;
    if (b.record.IsOpen()) drawn = headless::DrawnTexts();
    const std::string line = headless::ScreenRecord();
    if (b.record.IsOpen()) CheckFontsReady(name, drawn);
    if (b.kind == StepKind) {
        b.prevPixels = b.lastPixels;
        b.lastPixels = line.substr(0, line.find(' '));
        const std::string state = std::to_string(StepIndex) + " " + line;
        if (b.presses == 0) b.opening = state;
        b.cycled = b.presses > 0 && state == b.opening;
    }
    if (b.record.IsOpen()) {
        // A screen met again on the way (the contents, a grid) is one line;
        // the same screen drawn otherwise would be a fault of the walk.
        auto seen = b.recorded.find(name);
        if (seen == b.recorded.end()) {
            b.recorded[name] = line;
            b.record.Print("%s %s\n", name.c_str(), line.c_str());
            if (b.texts.IsOpen())
                WriteTexts(b.texts, name,
                           b.shownTexts && b.kind == StepKind ? ShownTexts(drawn, b.presses == 0) : drawn);
            if (b.kind == StepKind && (b.pageWords.IsOpen() || b.faults.IsOpen())) CheckPageWords(name, drawn);
        } else if (seen->second != line) {
            std::fprintf(stderr, "morlin-bench: %s was drawn as %s and as %s\n", name.c_str(), seen->second.c_str(),
                         line.c_str());
            B().walkFault = true;
        }
    } else if (!b.shots.empty() && b.shotFailure.empty()) {
        headless::SaveScreenPng((b.shots + "/" + name + ".png").c_str(), &b.shotFailure);
    }
    b.posted.clear();
}

// One sample of the floor: the whole frame cleared to white (every tile
// left pending, as a screen's first fill leaves it) and written out.
void SampleFloor() {
    Bench& b = B();
    plat::Framebuffer* fb = b.floorFrame;
    const Clock::time_point start = Clock::now();
    plat::FillTiles(fb, 0, 0, fb->width - 1, fb->height - 1, 0xFFFFFF);
    plat::SettleAll(fb);
    b.floors.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whether a write of the walk's outputs failed.
bool OutputFailed() {
    const Bench& b = B();
    return !b.shotFailure.empty() || b.record.Failed() || b.texts.Failed() || b.pageWords.Failed() || b.faults.Failed();
}

void Post(Kind kind, const std::string& what) {
    B().kind = kind;
    B().posted = what;
    // A picture's texts are those its own command draws, whether or not
    // the walk records them: their hash is part of the state that tells a
    // page that cycles back to its opening (the texts of the grid before
    // an item's first picture would keep it from ever matching).
    headless::TakeTexts();
}

// The device point of the centre of card `item` in the first rows of a grid.
LPARAM CardCentre(int item) {
    const int r = (item - 1) / 3, c = (item - 1) % 3;
    return MAKELPARAM(static_cast<int>((258 * c + 134) * ScaleX), static_cast<int>((180 * r + 95) * ScaleY));
}

bool Hook(const std::vector<std::string>& words) {
    Bench& b = B();
    if (!b.posted.empty() && IsScreen(b.kind)) headless::SettleScreen();
    const Clock::time_point end = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(end - b.mark).count();
    Account(ms, end);
    bool handled = false;
    if (words[0] == "open" && words.size() == 2 && ScreenLevel == 1 && ChapterView == 2) {
        // The first stage of `open` in an illustration: ESC draws its grid again.
        Post(ReturnKind, "return " + b.current);
    } else if (words[0] == "open" && words.size() > 2) {
        int stage = std::atoi(words[2].c_str());
        if (stage == StageClickCard) {
            // The click on the card: it draws step 0.  The floor is sampled
            // first, outside the timed spans.
            SampleFloor();
            Post(StepKind, words[1] + "-0");
            b.current = words[1];
            b.presses = b.routeInputs = 0;
        } else if (stage == StageBack && ScreenLevel == 1 && ChapterView != 2) {
            // The contents as ESC from chapter C's grid draws it: C's row red.
            Post(ContentsKind, "contents-row-" + std::to_string(CurrentChapter));
        } else if (stage == StageClickRow && ScreenLevel == 0) {
            int chapter = 0, item = 0;
            morlin_driver::ParseItem(words[1], &chapter, &item);
            Post(GridKind, "grid-" + std::to_string(chapter));
        } else if (stage == StageFindCard && ScreenLevel == 1 && ChapterView != 2 && CurrentChapter >= 1 &&
                   CurrentChapter <= ChapterCount && !b.gridTried[CurrentChapter] &&
                   ChapterItems(CurrentChapter) >= 2) {
            // Once a chapter: the pointer from card 1 onto card 2 (the two
            // cards redrawn), a line down and back up, then on with `open`.
            b.gridTried[CurrentChapter] = true;
            std::string again;
            for (const std::string& w : words) again += (again.empty() ? "" : " ") + w;
            headless::PushFrontCommands(
                {"bench-grid hover-from", "bench-grid hover", "bench-grid down", "bench-grid up", again});
            handled = true;
        } else if (stage == StageFindCard && ScreenLevel == 1 && ChapterView != 2 && CurrentChapter >= 1 &&
                   CurrentChapter <= ChapterCount) {
            // The card is below the view: `open` scrolls a line down; the
            // grid at the scroll it reaches is recorded as that line draws it.
            int chapter = 0, item = 0;
            morlin_driver::ParseItem(words[1], &chapter, &item);
            if (chapter == CurrentChapter && 10 * ((item - 1) / 3) > ScrollPos + 20 && ScrollPos < MaxScroll(chapter))
                Post(GridScrollKind, "grid-" + std::to_string(chapter));
        }
    } else if (words[0] == "bench-grid" && words.size() == 2) {
        handled = true;
        const std::string chapter = std::to_string(CurrentChapter);
        if (words[1] == "hover-from") {
            headless::PostInput(WM_MOUSEMOVE, 0, CardCentre(1));
        } else if (words[1] == "hover") {
            Post(HoverKind, "hover grid-" + chapter);
            headless::PostInput(WM_MOUSEMOVE, 0, CardCentre(2));
        } else if (MaxScroll(CurrentChapter) > 0) {
            Post(ScrollKind, "scroll " + words[1] + " grid-" + chapter);
            headless::PostInput(WM_VSCROLL, words[1] == "down" ? SB_LINEDOWN : SB_LINEUP, 0);
        }
    } else if (words[0] == "bench-alone" && words.size() == 2) {
        // An item without a reachable card, opened from the card before it
        // as a click on its own card would: the screen cleared, step 0.
        handled = true;
        int chapter = 0, item = 0;
        morlin_driver::ParseItem(words[1], &chapter, &item);
        CurrentItem = static_cast<short>(item);
        IllustrationOpen = 0;
        b.current = words[1];
        b.presses = b.routeInputs = 0;
        Post(StepKind, words[1] + "-0");
        headless::PostInput(WM_CHAR, ' ', 1);
    } else if (words[0] == "bench-route") {
        handled = true;
        // A game walked by its own route, an input at a time, to its end;
        // then on with the presses, which find nothing more to change.
        // The random generator and the clock are handed on to the items
        // after the game as the game found them, so that a route (which
        // draws its shuffles and jumps from the generator and sleeps through
        // its animations) leaves the exercises after it, which seed their
        // layouts from both, as a walk by keys finds them.
        if (b.presses == 0) {
            b.generatorBeforeRoute = RandomState;
            b.clockBeforeRoute = headless::ClockElapsedMs();
        }
        if (game_routes::PostNextInput(b.current, b.presses)) {
            ++b.presses;
            Post(StepKind, b.current + "-" + std::to_string(b.presses));
            headless::PushFrontCommands({"bench-route"});
        } else {
            b.stepBeforePress = -1;  // the first press after the route is walked
            b.routeInputs = b.presses;
            RandomState = b.generatorBeforeRoute;
            headless::PutClockBack(b.clockBeforeRoute);
        }
    } else if (words[0] == "bench-step") {
        handled = true;
        // Presses on while a press changes something, the step the
        // illustration is at or the picture: through held and animated steps
        // and loops that repeat steps, until a press leaves both as they were.
        // That last press is recorded too: it shows that the end holds.  Pages
        // that cycle without end (1.15) stop at the press that brings back
        // the step and the picture the illustration opened with.
        const bool changed = b.presses == 0 ||
                             ((StepIndex != b.stepBeforePress || b.lastPixels != b.prevPixels) && !b.cycled);
        if (changed && b.presses - b.routeInputs < MaxPresses) {
            b.stepBeforePress = StepIndex;
            ++b.presses;
            Post(StepKind, b.current + "-" + std::to_string(b.presses));
            headless::PostInput(WM_CHAR, ' ', 1);
            headless::PushFrontCommands({"bench-step"});
        } else if (changed) {
            std::fprintf(stderr, "morlin-bench: %s still changes after %d presses\n", b.current.c_str(), MaxPresses);
        }
    }
    b.mark = b.frameMark = Clock::now();  // pictures saved above are not timed
    b.stepFrames.clear();
    if (OutputFailed()) {
        // An output that cannot be written ends the walk: what follows
        // could not be written either.
        headless::SetScript({});
        return true;
    }
    return handled;
}

double Percentile(const std::vector<Sample>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t k = static_cast<size_t>(p / 100.0 * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(k, sorted.size() - 1)].ms;
}

// A summary line, then the same figures as multiples of the floor, then the
// slowest samples in both.
void Summary(const char* title, std::vector<Sample> samples, int slowest, double floorMs) {
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    double total = 0;
    for (const Sample& s : samples) total += s.ms;
    const double p50 = Percentile(samples, 50), p90 = Percentile(samples, 90), p99 = Percentile(samples, 99);
    const double max = samples.empty() ? 0.0 : samples.back().ms;
    std::printf("%s: %zu, total %.1f ms, p50 %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms\n", title, samples.size(),
                total, p50, p90, p99, max);
    std::printf("%s in floors: total %.1f, p50 %.4f, p90 %.3f, p99 %.3f, max %.3f\n", title, total / floorMs,
                p50 / floorMs, p90 / floorMs, p99 / floorMs, max / floorMs);
    for (int k = 0; k < slowest && k < static_cast<int>(samples.size()); ++k) {
        const Sample& s = samples[samples.size() - 1 - k];
        std::printf("  %8.3f ms  %7.3f floors  %s", s.ms, s.ms / floorMs, s.what.c_str());
        if (s.frames > 1)
            std::printf("  (%d frames, the slowest %.3f ms, %.3f floors)", s.frames, s.slowestFrame,
                        s.slowestFrame / floorMs);
        std::printf("\n");
    }
}

// The command line, every argument read and checked before any output is
// created.
struct Options {
    headless::Config config;
    std::vector<bool> wanted = std::vector<bool>(ChapterCount + 1, true);  // the chapters to run
    std::string shots, record, texts, pageWords, hiddenWords, faults;
    bool help = false;
    bool shown = false;
    bool seeded = false;
    uint32_t seed = 0;
};

constexpr const char* Usage =
    "usage: morlin-bench [--size WxH] [--shots DIR | --record FILE [--texts FILE [--shown]] "
    "[--page-words FILE | --hidden-pages WORDS FAULTS]] [--chapters LIST] [--seed N]\n";

// A refused command line: what is wrong on one line, then the usage on
// another.
int Refuse(const std::string& complaint) {
    headless::Tell(complaint);
    std::fputs(Usage, stderr);
    return 2;
}

// --help: the usage is the output.
int Help() {
    std::fputs(Usage, stdout);
    std::printf(
        "walks every reachable step of the chapters, times the steps and writes the pictures or their record "
        "(see the README)\n");
    const std::string failure = headless::CloseStandardOutput();
    if (!failure.empty()) headless::Tell(failure);
    return failure.empty() ? 0 : 1;
}

// The chapters of a list such as "4,7-9" into *wanted: each piece a chapter
// or a range FIRST-LAST of them, every number a chapter that exists.  The
// complaint, or "" for a sound list.
std::string ParseChapters(const std::string& list, std::vector<bool>* wanted) {
    const std::string takes = "--chapters takes chapters 1-" + std::to_string(ChapterCount) +
                              " as a list such as 4,7-9, got '" + headless::Echo(list) + "': ";
    if (list.empty()) return takes + "the list is empty";
    std::fill(wanted->begin(), wanted->end(), false);
    // A number of the piece: "" for a chapter, the complaint otherwise.
    const auto chapter = [](const std::string& piece, const std::string& text, long long* c) -> std::string {
        if (headless::ParseWhole(text, 1, ChapterCount, c)) return "";
        long long any;
        if (headless::ParseWhole(text, 0, 999999999, &any)) return "there is no chapter " + text;
        return "'" + headless::Echo(piece) + "' is neither a chapter nor a range FIRST-LAST";
    };
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        const std::string piece = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t dash = piece.find('-');
        long long first = 0, last = 0;
        std::string complaint = chapter(piece, piece.substr(0, dash), &first);
        if (complaint.empty() && dash != std::string::npos) complaint = chapter(piece, piece.substr(dash + 1), &last);
        else last = first;
        if (complaint.empty() && last < first) complaint = "the range " + piece + " runs backwards";
        if (!complaint.empty()) return takes + (piece.empty() ? "an empty piece" : complaint);
        for (long long c = first; c <= last; ++c) (*wanted)[static_cast<size_t>(c)] = true;
        if (comma == std::string::npos) return "";
        start = comma + 1;
    }
}

// Reads the command line into *o; the complaint, or "" when every argument
// can be honoured.
std::string ReadOptions(int argc, char** argv, Options* o) {
    // The options and how many values each takes.
    static const std::map<std::string, int> takes = {
        {"--size", 1},       {"--shots", 1},        {"--record", 1},   {"--texts", 1}, {"--shown", 0},
        {"--page-words", 1}, {"--hidden-pages", 2}, {"--chapters", 1}, {"--seed", 1},
    };
    std::set<std::string> given;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--help" || a == "-h") {
            o->help = true;
            return "";
        }
        const auto option = takes.find(a);
        if (option == takes.end()) return "unknown argument '" + headless::Echo(a) + "'";
        // A second value would silently win over the first.
        if (!given.insert(a).second) return a + " is given twice";
        if (k + option->second >= argc) {
            return a + (option->second == 2 ? " takes two values" : " takes a value");
        }
        const std::string v = option->second > 0 ? argv[k + 1] : "";
        if (a == "--size") {
            if (!headless::ParseSize(v, &o->config.width, &o->config.height)) return headless::SizeComplaint(v);
        } else if (a == "--seed") {
            if (!headless::ParseSeed(v, &o->seed)) return headless::SeedComplaint(v);
            o->seeded = true;
        } else if (a == "--chapters") {
            if (std::string complaint = ParseChapters(v, &o->wanted); !complaint.empty()) return complaint;
        } else if (a == "--shown") {
            o->shown = true;
        } else if (v.empty()) {
            return a + " takes a file name, got ''";
        } else if (a == "--shots") {
            o->shots = v;
        } else if (a == "--record") {
            o->record = v;
        } else if (a == "--texts") {
            o->texts = v;
        } else if (a == "--page-words") {
            o->pageWords = v;
        } else if (a == "--hidden-pages") {
            o->hiddenWords = v;
            o->faults = argv[k + 2];
            if (o->faults.empty()) return a + " takes a file name for its faults, got ''";
        }
        k += option->second;
    }
    // A name the system cannot hold is refused with the other faults of the
    // command line, not when the walk ends.
    for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"--shots", o->shots},
                                      {"--record", o->record},
                                      {"--texts", o->texts},
                                      {"--page-words", o->pageWords},
                                      {"--hidden-pages", o->faults}})
        if (const std::string complaint = headless::OutputNameComplaint(value); !complaint.empty())
            return std::string(name) + " " + headless::Echo(value) + ": " + complaint;
    if (!o->shots.empty() && !o->record.empty()) return "--shots and --record are two walks: give one of them";
    for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"--texts", o->texts},
                                      {"--page-words", o->pageWords},
                                      {"--hidden-pages", o->hiddenWords}})
        if (!value.empty() && o->record.empty())
            return std::string(name) + " writes beside the record: it needs --record FILE";
    if (o->shown && o->texts.empty()) return "--shown says which texts --texts writes: it needs --texts FILE";
    if (!o->pageWords.empty() && !o->hiddenWords.empty())
        return "--page-words and --hidden-pages are two walks: give one of them";
    return "";
}

// Starts the outputs; the failure (and none of them started), or "" when
// all of them are open.
std::string OpenOutputs(const Options& o) {
    Bench& b = B();
    const std::pair<headless::OutputFile*, const std::string*> outputs[] = {
        {&b.record, &o.record}, {&b.texts, &o.texts}, {&b.pageWords, &o.pageWords}, {&b.faults, &o.faults}};
    for (const auto& [file, path] : outputs)
        if (!path->empty() && !file->Open(*path)) {
            const std::string failure = file->Failure();
            for (const auto& [started, unused] : outputs) started->Discard();
            return failure;
        }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    headless::SetProgramName("morlin-bench");
    // Before anything is written: a reader that leaves or the file-size
    // limit is then a failed write, reported, never a silent end, and a
    // signal that ends the walk leaves no temporary behind.
    headless::GuardOutputs();
    Options options;
    options.config.width = 1600;
    options.config.height = 1200;
    // The steps are timed as the window runs them: with the page and label
    // fonts made ready at start-up, as the window does during its intro.
    options.config.prepareFontsAhead = true;
    if (std::string complaint = ReadOptions(argc, argv, &options); !complaint.empty()) return Refuse(complaint);
    if (options.help) return Help();
    if (!options.hiddenWords.empty() && !ReadPageWords(options.hiddenWords.c_str()))
        return Refuse("cannot read " + headless::Echo(options.hiddenWords));
    const headless::Config& config = options.config;
    const std::vector<bool>& wanted = options.wanted;
    B().shots = options.shots;
    B().shownTexts = options.shown;
    if (!options.hiddenWords.empty()) TextHidden = 1;

    std::vector<std::string> script;
    int illustrations = 0;
    for (int c = 1; c <= ChapterCount; ++c) {
        if (!wanted[c]) continue;
        int lastReachable = 0;
        for (int i = 1; i <= ChapterItems(c); ++i) {
            const IllustrationEntry* e = FindIllustration(c, i);
            if (!e || !e->step) continue;
            std::string item = std::to_string(c) + "." + std::to_string(i);
            if (morlin_driver::CardReachable(c, i)) {
                lastReachable = i;
                script.push_back("open " + item);
            } else if (lastReachable > 0) {
                // Straight on from the illustration before it, still open.
                script.push_back("bench-alone " + item);
            } else {
                continue;
            }
            if (game_routes::HasRoute(item)) script.push_back("bench-route");
            script.push_back("bench-step");
            ++illustrations;
        }
    }
    if (!headless::Configure(config)) return Refuse("the headless screen refuses its configuration");
    // The outputs are put in place when the walk ends, all of them or,
    // after any failed write, none.
    headless::HoldOutputs();
    if (std::string failure = OpenOutputs(options); !failure.empty()) {
        headless::Tell(failure);
        return 1;
    }
    // --seed: the generator every deal draws from starts at the seed.
    if (options.seeded) RandomState = options.seed;
    Bench& b = B();
    b.floorFrame = plat::NewFramebuffer(config.width, config.height);
    for (int k = 0; k < 50; ++k) SampleFloor();
    morlin_driver::InstallHooks(Hook);
    // Every item at every size: where the client is too small to point at a
    // row or a card, `open` reaches it by keys (and says so once).
    morlin_driver::ReachByKeysWhereTooSmall(true);
    headless::SetSleepHook([](DWORD) { EndFrame(); });
    headless::SetScript(script);
    static char commandLine[] = "";
    Clock::time_point start = Clock::now();
    WinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Every output written out and closed, and each that failed named.
    bool written = true;
    if (!b.shotFailure.empty()) {
        headless::Tell(b.shotFailure);
        written = false;
    }
    headless::OutputFile* const outputs[] = {&b.record, &b.texts, &b.pageWords, &b.faults};
    for (headless::OutputFile* out : outputs)
        if (!out->Close()) {
            headless::Tell(out->Failure());
            written = false;
        }
    for (int k = 0; k < 50; ++k) SampleFloor();
    plat::FreeFramebuffer(b.floorFrame);
    const double floorMs = std::max(1e-6, Median(b.floors));
    std::printf("illustrations: %d at %dx%d, run in %.1f s\n", illustrations, config.width, config.height,
                wallMs / 1000.0);
    std::printf("floor (a whole %dx%d frame cleared and written out): %.3f ms, the median of %zu samples\n",
                config.width, config.height, floorMs, b.floors.size());
    Summary("steps", b.steps, 10, floorMs);
    Summary("frames", b.frames, 10, floorMs);
    // The first three chapters on their own: the pages with the most text.
    std::vector<Sample> first;
    for (const Sample& s : b.steps) {
        int chapter = 0, item = 0;
        if (morlin_driver::ParseItem(s.what.substr(0, s.what.find('-')), &chapter, &item) && chapter <= 3)
            first.push_back(s);
    }
    Summary("steps of chapters 1-3", first, 3, floorMs);
    Summary("contents", b.contents, 1, floorMs);
    Summary("grids", b.grids, 3, floorMs);
    Summary("grid hover changes", b.hovers, 1, floorMs);
    Summary("grid scroll steps", b.scrolls, 1, floorMs);
    Summary("returns to the grid", b.returns, 1, floorMs);
    if (const std::string failure = headless::CloseStandardOutput(); !failure.empty()) {
        headless::Tell(failure);
        written = false;
    }
    if (written) {
        for (headless::OutputFile* out : outputs)
            if (!out->Commit()) {
                headless::Tell(out->Failure());
                written = false;
            }
        if (const std::string failure = headless::CommitHeldOutputs(); !failure.empty()) {
            headless::Tell(failure);
            written = false;
        }
    } else {
        for (headless::OutputFile* out : outputs) out->Discard();
        headless::DiscardHeldOutputs();
    }
    return headless::HadScriptError() || b.walkFault || !written ? 1 : 0;
}
