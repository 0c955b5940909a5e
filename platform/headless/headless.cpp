// The headless backend: a screen of the configured size whose maximised
// windows have the client a window has there (its largest 4:3 rectangle,
// centred in the margin's grey), a virtual clock that Sleep advances, and input taken from a script of
// commands whenever the program's message queue runs empty.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/common/backend.h"
#include "platform/ready_fonts.h"
#include "platform/headless.h"
#include "platform/headless/script.h"
#include "platform/internal.h"

namespace headless {
namespace {

using plat::DialogState;
using plat::Window;

// One process-wide object, reached through S(), holds what the backend, the commands and the
// public functions share. Configure resets the settings, clock, script, dialog answers, texts and
// error flag, but leaves the hooks and the program's own commands in place.
struct State {
    Config config;
    // Milliseconds on ParseTime's scale. Kept apart from nowMs so that Now can give a date while
    // Ticks counts from zero.
    int64_t startMs = 0;
    int64_t nowMs = 0;  // since startMs
    // Commands still to run, each already split into words, the next at the front. A running
    // command may put follow-ups there, so this is a work list and not just the text that was
    // loaded.
    std::deque<std::vector<std::string>> script;
    CommandHook commandHook;
    ReportHook reportHook;
    ScaleHook scaleHook;
    SleepHook sleepHook;
    // Answers by dialog number, used in the order they were queued. What one opening of a dialog
    // leaves over waits for its next opening.
    std::map<int, std::deque<std::vector<std::string>>> answers;
    std::set<int> openedDialogs;
    // Consulted when a command is checked or the names are listed; running such a command is up to
    // commandHook.
    std::vector<std::string> programCommands;
    CommandCheck programCheck;
    // Texts drawn since the last `texts` or TakeTexts: the most recent
    // kMaxTexts only, so that a long run that never asks keeps no more.
    std::deque<TextRecord> texts;
    // Goes back to zero whenever the texts are taken, so it has to be printed before TakeTexts is
    // called.
    long droppedTexts = 0;
    // Set by ScriptError and cleared only by Configure. While it is set, no further command or
    // dialog answer is run.
    bool error = false;
};

constexpr size_t kMaxTexts = 10000;

// A function-local static is built on first use, so Install can run during static initialisation
// whatever order the globals are set up in.
State& S() {
    static State state;
    return state;
}

void Install();
bool AdvanceMs(int64_t ms);
int64_t ClockEndMs();

// Holds no data of its own; its methods work on S(), so the commands and the public functions see
// the same clock and script.
class HeadlessBackend : public plat::Backend {
public:
    // Nobody waits on an intro: each font is made ready at its first use,
    // unless the driver asks for the window's start-up.
    bool PreparesFontsAhead() override { return S().config.prepareFontsAhead; }
    // A maximised window's client is the picture a window gives on a
    // screen of the configured size: its largest 4:3 rectangle.
    void MaximizedClientSize(DWORD, bool, int* width, int* height) override {
        plat::FitPicture(S().config.width, S().config.height, width, height);
    }
    bool WaitForInput() override;
    // A sleep that would pass the clock's end stops it there.
    void Sleep(DWORD milliseconds) override {
        // The hook gets the full requested time and runs before the clock moves, so the clock
        // still shows the start of the sleep.
        if (S().sleepHook) S().sleepHook(milliseconds);
        // A DWORD cannot be negative, so AdvanceMs refuses here only for lack of room. nowMs
        // counts from startMs, hence the subtraction.
        if (!AdvanceMs(milliseconds)) S().nowMs = ClockEndMs() - S().startMs;
    }
    int64_t Now() override { return S().startMs + S().nowMs; }
    int64_t Ticks() override { return S().nowMs; }
    void RunDialog(DialogState* dialog) override;
};

// Static for the same reason as S(): SetBackend is given its address, which has to stay valid for
// the whole run.
HeadlessBackend& Backend() {
    static HeadlessBackend backend;
    return backend;
}

// Reached from the static initialiser, Configure and SetScript; the flag makes later calls do
// nothing, so the observer is registered once.
void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    plat::SetBackend(&Backend());
    // Gives the clock the default start time for a program that never calls Configure. A start
    // that is already set is kept.
    if (S().startMs == 0) plat::ParseTime(S().config.startTime, &S().startMs);
    plat::SetTextObserver([](HDC, const TextRecord& record) {
        State& s = S();
        // At the limit the oldest record makes room for the new one, and the loss is counted so
        // that `texts` and `inks` can report it.
        if (s.texts.size() >= kMaxTexts) {
            s.texts.pop_front();
            ++s.droppedTexts;
        }
        s.texts.push_back(record);
    });
}

// Installed as soon as this backend is linked into a program.
const bool g_installedAtStart = (Install(), true);

// Splits at white space with no quoting, so runs of blanks are lost: `dialog 5 text 7 a  b` later
// sets the text "a b".
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The end of the virtual clock: the last millisecond of the year 9999, the
// last year a four-digit date shows.  No advance may carry the clock past it.
int64_t ClockEndMs() {
    // Parsed once, on the first call, then reused.
    static const int64_t end = [] {
        int64_t ms = 0;
        plat::ParseTime("9999-12-31T23:59:59", &ms);
        // The parsed time has whole seconds, so 999 more reach the last millisecond of that
        // second.
        return ms + 999;
    }();
    return end;
}

// Moves the clock on by ms; false (the clock unchanged) when that would
// carry it past its end.
bool AdvanceMs(int64_t ms) {
    // Comparing ms with the room left, rather than adding first, keeps a huge ms from overflowing
    // the sum. Negative steps are refused too; PutClockBack is the way to an earlier time.
    int64_t room = ClockEndMs() - S().startMs - S().nowMs;
    if (ms < 0 || ms > room) return false;
    S().nowMs += ms;
    return true;
}

// A control or dialog number, a menu command: a WORD.
bool ParseId(const std::string& s, long* out) {
    long long v;
    if (!ParseWhole(s, 0, 0xFFFF, &v)) return false;
    *out = static_cast<long>(v);
    return true;
}

// Puts words back together with single blanks. With `from` at or past the end it gives an empty
// string, which is how a dialog text without words empties its field.
std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) s += ' ';
        s += words[i];
    }
    return s;
}

// ------------------------------------------------------------ the commands
//
// Every command is parsed by the same routine twice: once before the
// program starts, to reject a malformed script early, and once when it
// runs.  `run` false only checks.

enum class Outcome { Ran, Unknown, Malformed };

// Passed through the command routines: `run` tells them whether to act, and `error` brings the
// message back when the outcome is Malformed.
struct Ctx {
    bool run;
    std::string error;
};

// Stores the message and returns the outcome in one step, so a parser can write `return
// Fail(...)`.
Outcome Fail(Ctx& c, const std::string& message) {
    c.error = message;
    return Outcome::Malformed;
}

// The program's hook decides when there is one. Otherwise the scale follows the present client, so
// a 1600 by 1200 client gives 2 both ways.
void Scale(double* sx, double* sy) {
    if (S().scaleHook) {
        S().scaleHook(sx, sy);
        return;
    }
    *sx = ClientWidth() / 800.0;
    *sy = ClientHeight() / 600.0;
}

// The scale a design position will have once the program runs, known before
// it starts from the configured client (client / 800 across, / 600 down, as
// the programs' float scale): positions are checked against it before the
// start.  A program may only narrow its scale later (Hallor's zoom).
void PlannedScale(double* sx, double* sy) {
    // Serves only the range check before the start. The coordinates worked out with it are
    // dropped, because Mouse returns before using them when it is only checking.
    int width, height;
    plat::FitPicture(S().config.width, S().config.height, &width, &height);
    *sx = static_cast<float>(width / 800.0);
    *sy = static_cast<float>(height / 600.0);
}

// Positions, in design units and in pixels, lie within this many of the
// origin (client pixels travel as shorts), and so do design positions once
// scaled.
constexpr double MaxPosition = 30000;

// Reads `count` coordinates from words[at...], honouring a leading "px".
// A running script scales by the program's scale, the check before the start
// by the planned one.
bool Coordinates(const std::vector<std::string>& words, size_t at, int count, bool rawAlready, bool run,
                 std::vector<int>* out) {
    bool raw = rawAlready;
    if (at < words.size() && words[at] == "px") {
        raw = true;
        ++at;
    }
    // Exactly `count` words must remain, so both missing and surplus arguments are refused.
    if (words.size() != at + count) return false;
    double sx = 1, sy = 1;
    // Raw pixels keep the scale of 1 set above.
    if (!raw) run ? Scale(&sx, &sy) : PlannedScale(&sx, &sy);
    out->clear();
    for (int i = 0; i < count; ++i) {
        double v;
        if (!ParseDecimal(words[at + i], -MaxPosition, MaxPosition, &v)) return false;
        // Even places are x and odd ones y, which also fits the four values of `drag`.
        double scaled = v * (i % 2 == 0 ? sx : sy);
        // The typed value was checked above, but scaling can push it out of range: 20000 at a
        // scale of 2 gives 40000 and is refused.
        if (!std::isfinite(scaled) || std::fabs(scaled) > MaxPosition) return false;
        // Cuts toward zero. At a scale of 2, `10.6 20` becomes the pixel 21, 40.
        out->push_back(static_cast<int>(std::trunc(scaled)));
    }
    return true;
}

std::string PositionRange() { return " (each within 30000 of the origin, in pixels once scaled)"; }

// Writes a follow-up command in pixels. The `px` keeps a position that is already scaled from
// being scaled again when the command is parsed.
std::string PxCommand(const char* name, int x, int y) {
    return std::string(name) + " px " + std::to_string(x) + " " + std::to_string(y);
}

// The low word of lParam is the repeat count, 1. F2 also carries its scan code, 0x3C, in bits 16
// to 23, where Windows puts it for key messages.
void PostKey(UINT message, WPARAM key) {
    LPARAM lParam = 1;
    if (message == WM_KEYDOWN && key == VK_F2) lParam |= 0x3C << 16;
    PostInput(message, key, lParam);
}

// Moves the pointer first when a button command happens elsewhere, as a real
// pointer would; returns true when it posted that move (the command then runs
// again from the front of the script).
bool MoveFirst(const std::vector<std::string>& again, int x, int y) {
    plat::PointerState& p = plat::Pointer();
    // An unknown pointer position counts as elsewhere, so the first button command after Configure
    // starts with a move.
    if (p.known && p.x == x && p.y == y) return false;
    PostInput(WM_MOUSEMOVE, p.buttons, MAKELPARAM(x, y));
    // The command goes back to the front, so it runs again once the program has taken the move. It
    // gets past the test above only when the pointer state has come to hold x, y.
    PushFrontCommands({Join(again, 0)});
    return true;
}

// Handles the mouse commands in both passes. The arguments are parsed first, and nothing is posted
// or queued unless c.run is set.
Outcome Mouse(Ctx& c, const std::vector<std::string>& w, bool raw) {
    const std::string& name = w[0];
    // Pixels are said once: before the command's name or after it.
    if (raw && w.size() > 1 && w[1] == "px")
        return Fail(c, "px once per command ('px " + name + " X Y' or '" + name + " px X Y')");
    // A drag posts nothing itself. It unfolds into `down`, some `move` and an `up`, which then run
    // as ordinary commands.
    if (name == "drag") {
        std::vector<int> p;
        if (!Coordinates(w, 1, 4, raw, c.run, &p)) return Fail(c, "drag takes X1 Y1 X2 Y2" + PositionRange());
        if (!c.run) return Outcome::Ran;
        std::vector<std::string> seq;
        seq.push_back(PxCommand("down", p[0], p[1]));
        int dx = p[2] - p[0], dy = p[3] - p[1];
        // One step for every 8 pixels of distance, rounded up, and at least one, so a drag that
        // goes nowhere still sends a move.
        int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / 8.0)));
        // From 0 0 to 20 0 there are 3 steps, at x 6, 13 and 20. Multiplying before dividing lands
        // the last one exactly on the end. The product fits an int: a difference is at most 60000
        // and the steps about 10600.
        for (int i = 1; i <= steps; ++i) seq.push_back(PxCommand("move", p[0] + dx * i / steps, p[1] + dy * i / steps));
        seq.push_back(PxCommand("up", p[2], p[3]));
        PushFrontCommands(seq);
        return Outcome::Ran;
    }
    std::vector<int> p;
    if (!Coordinates(w, 1, 2, raw, c.run, &p)) return Fail(c, name + " takes X Y" + PositionRange());
    if (!c.run) return Outcome::Ran;
    int x = p[0], y = p[1];
    // Kept in pixels, so the second run hits the same pixel even if the program's scale changes in
    // between.
    std::vector<std::string> again = {PxCommand(name.c_str(), x, y)};
    plat::PointerState& ptr = plat::Pointer();
    LPARAM at = MAKELPARAM(x, y);
    if (name == "move") {
        PostInput(WM_MOUSEMOVE, ptr.buttons, at);
        return Outcome::Ran;
    }
    // A move was posted and the command queued again, so this run is over. `move` itself returned
    // earlier and never comes here.
    if (MoveFirst(Words(again[0]), x, y)) return Outcome::Ran;
    if (name == "down" || name == "click") {
        // The button is marked before posting because the wParam of a button-down message includes
        // the button just pressed.
        ptr.buttons |= MK_LBUTTON;
        PostInput(WM_LBUTTONDOWN, ptr.buttons, at);
        // The release is a command of its own, so the program handles the press before the release
        // is posted.
        if (name == "click") PushFrontCommands({PxCommand("up", x, y)});
    } else if (name == "up") {
        // Cleared before posting: a button-up message no longer lists the button that was let go.
        ptr.buttons &= ~static_cast<WPARAM>(MK_LBUTTON);
        PostInput(WM_LBUTTONUP, ptr.buttons, at);
    } else if (name == "rdown") {
        ptr.buttons |= MK_RBUTTON;
        PostInput(WM_RBUTTONDOWN, ptr.buttons, at);
    } else if (name == "rup") {
        ptr.buttons &= ~static_cast<WPARAM>(MK_RBUTTON);
        PostInput(WM_RBUTTONUP, ptr.buttons, at);
    }
    return Outcome::Ran;
}

// The code page 1251 byte of `char`'s argument: one UTF-8 character the code
// page has, or a code of two or three digits.  A character the code page
// lacks, or bytes that are no UTF-8, are refused rather than sent as '?'.
bool CharByte(const std::string& ch, unsigned char* byte) {
    if (ch.empty()) return false;
    // Two or three bytes are tried as a number first, so `char 65` sends the letter A. A single
    // digit is not, so `char 7` types the digit 7. A letter of two or three UTF-8 bytes is no
    // number and goes on below.
    if (ch.size() >= 2 && ch.size() <= 3) {
        long long code;
        if (ParseWhole(ch, 0, 255, &code)) {
            *byte = static_cast<unsigned char>(code);
            return true;
        }
    }
    const char* p = ch.c_str();
    unsigned char b = Utf8ToCp1251(&p);
    // Utf8ToCp1251 moves p past the character it read. Anything left means the argument held more
    // than one character, and a zero byte is refused as well.
    if (*p != 0 || b == 0) return false;
    // The byte must stand for exactly the character given.
    char back[4];
    // Converting back catches the substitute: a character outside the code page returns as
    // something else and so differs from the argument.
    Cp1251ToUtf8(b, back);
    if (ch != back) return false;
    *byte = b;
    return true;
}

// Whether a file name ends in ".png" after a name of at least one character.
bool NamesPng(const std::string& file) {
    static const std::string suffix = ".png";
    // The strict `>` refuses a bare ".png". The comparison is exact, so "a.PNG" is refused too.
    return file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The names that may follow a leading `px`, and the ones Generic hands to Mouse. A name added here
// needs a branch in Mouse as well, or it would at most move the pointer and still count as run.
bool IsMouseCommand(const std::string& s) {
    return s == "move" || s == "down" || s == "up" || s == "click" || s == "rdown" || s == "rup" || s == "drag";
}

// The largest count of a repeated key.
constexpr long MaxCount = 100000;

// A count argument at words[at], default 1.
bool Count(const std::vector<std::string>& w, size_t at, long* n) {
    *n = 1;
    // No word at this place means the count was left out, and the default of 1 stands.
    if (w.size() == at) return true;
    long long v;
    if (w.size() != at + 1 || !ParseWhole(w[at], 1, MaxCount, &v)) return false;
    *n = static_cast<long>(v);
    return true;
}

// Posts one key for each run and queues the rest as a new command, so the program handles a key
// before the next one comes. `press 3` posts a blank and leaves `press 2`, then `press 1`, which
// leaves nothing.
Outcome Repeat(Ctx& c, const std::vector<std::string>& w, size_t countAt, UINT message, WPARAM key) {
    long n;
    if (!Count(w, countAt, &n))
        return Fail(c, w[0] + ": the count must be a whole number from 1 to " + std::to_string(MaxCount));
    if (!c.run) return Outcome::Ran;
    PostKey(message, key);
    if (n > 1) {
        // Keeps the words before the count, so `char a 3` continues as `char a 2` with its
        // character.
        std::vector<std::string> rest(w.begin(), w.begin() + countAt);
        rest.push_back(std::to_string(n - 1));
        PushFrontCommands({Join(rest, 0)});
    }
    return Outcome::Ran;
}

// Checks the shape of an answer and queues it. Nothing touches a dialog here; RunDialog applies
// the answer when a dialog of that number opens, so this command must come before the one that
// opens it.
Outcome DialogCommand(Ctx& c, const std::vector<std::string>& w) {
    long number, id;
    if (w.size() < 3 || !ParseId(w[1], &number))
        return Fail(c, "dialog takes ID press|check|text ... (ID a dialog number 0-65535)");
    const std::string& what = w[2];
    if (what == "press") {
        // `enter` and `esc` stand for the keys; any other word has to be a control number.
        if (w.size() != 4 || (w[3] != "enter" && w[3] != "esc" && !ParseId(w[3], &id)))
            return Fail(c, "dialog ID press takes a control id 0-65535, enter or esc");
    } else if (what == "check") {
        if (w.size() != 5 || !ParseId(w[3], &id) || (w[4] != "0" && w[4] != "1"))
            return Fail(c, "dialog ID check takes a control id 0-65535 and 0 or 1");
    } else if (what == "text") {
        // The string may be missing, in which case the field is set to empty text.
        if (w.size() < 4 || !ParseId(w[3], &id))
            return Fail(c, "dialog ID text takes a control id 0-65535 and a string");
    } else {
        return Fail(c, "dialog: unknown action '" + Echo(what) + "' (press, check or text)");
    }
    // The first two words are dropped: `dialog 12 check 5 1` is stored under 12 as `check 5 1`.
    // ApplyAnswer relies on this layout and does not check the number of words again.
    if (c.run) QueueDialogAnswer(static_cast<int>(number), std::vector<std::string>(w.begin() + 2, w.end()));
    return Outcome::Ran;
}

// Takes the words by value because a leading `px` is removed from them. Parsing comes before the
// test of c.run in each branch, so the check before the start and the real run accept the same
// syntax.
Outcome Generic(Ctx& c, std::vector<std::string> w) {
    if (w.empty()) return Outcome::Ran;
    bool raw = false;
    // `px` is stripped only in front of a mouse command. Before anything else it stays as the name
    // and ends up as Unknown.
    if (w[0] == "px" && w.size() > 1 && IsMouseCommand(w[1])) {
        w.erase(w.begin());
        raw = true;
    }
    const std::string& name = w[0];
    if (IsMouseCommand(name)) return Mouse(c, w, raw);
    if (name == "press") return Repeat(c, w, 1, WM_CHAR, ' ');
    if (name == "enter") return Repeat(c, w, 1, WM_CHAR, 13);
    if (name == "esc") return Repeat(c, w, 1, WM_CHAR, 27);
    if (name == "tab") return Repeat(c, w, 1, WM_CHAR, 9);
    if (name == "backspace") return Repeat(c, w, 1, WM_CHAR, 8);
    // F2 yields no character, so it goes as a key press, while the keys above go as WM_CHAR.
    if (name == "f2") return Repeat(c, w, 1, WM_KEYDOWN, VK_F2);
    if (name == "char") {
        if (w.size() < 2 || w.size() > 3) return Fail(c, "char takes C [N]");
        const std::string& ch = w[1];
        unsigned char byte;
        if (!CharByte(ch, &byte))
            return Fail(c,
                        "char takes one character that code page 1251 has (or a code of two or three digits, "
                        "0-255), got '" +
                            Echo(ch) + "'");
        // The count is the third word here, after the character.
        return Repeat(c, w, 2, WM_CHAR, byte);
    }
    if (name == "menu") {
        long id;
        if (w.size() != 2 || !ParseId(w[1], &id)) return Fail(c, "menu takes a command ID 0-65535");
        // Whether the item exists depends on the window shown at that moment, so the early check
        // ends with the number's syntax.
        if (!c.run) return Outcome::Ran;
        Window* top = plat::TopWindow();
        bool found = false, grayed = false;
        if (top && top->menu)
            for (const plat::MenuEntryState& e : top->menu->entries)
                if (e.kind == MenuItem && e.id == static_cast<UINT>(id)) {
                    found = true;
                    grayed = e.grayed;
                }
        // A missing item is a script error, but a greyed one gives just a note, as choosing it
        // would do nothing for a user either.
        if (!found) return Fail(c, "menu " + Echo(w[1]) + ": the window's menu has no such item");
        if (grayed) Tell("note: menu " + std::to_string(id) + " is greyed; nothing happens");
        else PostInput(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return Outcome::Ran;
    }
    if (name == "scroll") {
        long n = 0;
        WPARAM wp;
        // ParseId fills n as part of the test. The thumb position travels in the high word of
        // wParam, hence the limit of 65535.
        bool thumb = w.size() == 3 && w[1] == "thumb" && ParseId(w[2], &n);
        if (w.size() == 2 && w[1] == "up") wp = MAKEWPARAM(SB_LINEUP, 0);
        else if (w.size() == 2 && w[1] == "down") wp = MAKEWPARAM(SB_LINEDOWN, 0);
        else if (thumb) wp = MAKEWPARAM(SB_THUMBTRACK, n);
        else return Fail(c, "scroll takes up, down or thumb N (N 0-65535)");
        if (!c.run) return Outcome::Ran;
        // A hidden bar cannot be used, so the command is reported and passed over without stopping
        // the script.
        if (!ScrollBarVisible()) Tell("note: the scroll bar is hidden; '" + Echo(Join(w, 0)) + "' does nothing");
        else PostInput(WM_VSCROLL, wp, 0);
        return Outcome::Ran;
    }
    if (name == "dialog") return DialogCommand(c, w);
    if (name == "clock") {
        // Whole or decimal seconds, rounded to the millisecond.
        double s;
        const std::string arg = w.size() == 2 ? w[1] : "";
        // The plus sign is required and a bare `+` is refused. The upper limit also keeps the
        // conversion to milliseconds below well within 64 bits.
        if (w.size() != 2 || arg.size() < 2 || arg[0] != '+' ||
            !ParseDecimal(arg.substr(1), 0, static_cast<double>(ClockEndMs() / 1000), &s))
            return Fail(c, "clock takes +SECONDS (a decimal number of seconds, at most " +
                               std::to_string(ClockEndMs() / 1000) + ")");
        // `+1.5` advances 1500 ms and `+0.0004` rounds to none. The limit in the parse is only a
        // rough one; AdvanceMs knows the room really left.
        if (c.run && !AdvanceMs(static_cast<int64_t>(std::llround(s * 1000.0))))
            return Fail(c, "clock: the clock would pass the end of the year 9999");
        return Outcome::Ran;
    }
    if (name == "wait") {
        long long ms;
        if (w.size() != 2 || !ParseWhole(w[1], 0, ClockEndMs(), &ms))
            return Fail(c, "wait takes MS (whole milliseconds, at most " + std::to_string(ClockEndMs()) + ")");
        // Unlike Sleep, which stops at the clock's end, `wait` and `clock` fail there and leave
        // the clock as it was. Neither calls the sleep hook.
        if (c.run && !AdvanceMs(ms)) return Fail(c, "wait: the clock would pass the end of the year 9999");
        return Outcome::Ran;
    }
    if (name == "shot") {
        // The picture is a PNG, and its name says so.
        if (w.size() != 2 || !NamesPng(w[1])) return Fail(c, "shot takes FILE.png");
        // The name is judged in both passes, so a bad one is reported before the program starts;
        // the picture is made only in the run.
        if (const std::string complaint = OutputNameComplaint(w[1]); !complaint.empty())
            return Fail(c, "shot: " + complaint);
        std::string failure;
        if (c.run && !SaveScreenPng(w[1].c_str(), &failure)) return Fail(c, "shot: " + failure);
        return Outcome::Ran;
    }
    if (name == "record") {
        if (w.size() != 2) return Fail(c, "record takes NAME");
        if (!c.run) return Outcome::Ran;
        // ScreenRecord takes the texts, so a following `texts` or `inks` shows only what was drawn
        // after this command.
        std::printf("%s %s\n", Printable(w[1]).c_str(), ScreenRecord().c_str());
        FlushStandardOutput();
        return Outcome::Ran;
    }
    if (name == "texts") {
        if (w.size() != 1) return Fail(c, "texts takes nothing");
        if (!c.run) return Outcome::Ran;
        // Has to come before TakeTexts, which sets the count back to zero.
        if (S().droppedTexts > 0) std::printf("texts: %ld earlier texts not kept\n", S().droppedTexts);
        for (const TextRecord& t : TakeTexts())
            std::printf("text: %d %d %u %s %d %d: %s\n", t.x, t.y, static_cast<unsigned>(t.colour), t.face.c_str(),
                        t.height, t.style, t.text.c_str());
        FlushStandardOutput();
        return Outcome::Ran;
    }
    if (name == "inks") {
        if (w.size() != 1) return Fail(c, "inks takes nothing");
        if (!c.run) return Outcome::Ran;
        // `inks` and `texts` empty the same list, so whichever runs first leaves nothing for the
        // other.
        if (S().droppedTexts > 0) std::printf("inks: %ld earlier texts not kept\n", S().droppedTexts);
        for (const TextRecord& t : TakeTexts())
            std::printf("ink: %d %d %d %d %d %d %d: %s\n", t.x, t.y, t.height, t.inkLeft, t.inkTop, t.inkRight,
                        t.inkBottom, t.text.c_str());
        FlushStandardOutput();
        return Outcome::Ran;
    }
    if (name == "report") {
        if (w.size() != 1) return Fail(c, "report takes nothing");
        if (!c.run) return Outcome::Ran;
        std::printf("title: %s\n", WindowTitle().c_str());
        // The program's own lines follow the title, written to the same stream before it is
        // flushed.
        if (S().reportHook) S().reportHook(stdout);
        FlushStandardOutput();
        return Outcome::Ran;
    }
    // Kept apart from Malformed so that CheckCommand can tell its caller that the name itself is
    // not known.
    return Outcome::Unknown;
}

// Runs commands until one leaves a message in the queue, then returns true so that the program can
// handle it. Commands that post nothing, such as `clock` or `shot`, run straight on to the next.
// False means that the script has ended or failed with nothing queued.
bool HeadlessBackend::WaitForInput() {
    while (!S().error && !S().script.empty()) {
        // Copied and removed before it runs, because the command may put its follow-ups at the
        // front or an error may clear the script.
        std::vector<std::string> words = S().script.front();
        S().script.pop_front();
        if (words.empty()) continue;
        // The program's hook comes first, so it can take over a built-in name. When it returns
        // false the words go to Generic.
        if (S().commandHook && S().commandHook(words)) {
            if (!plat::QueueEmpty()) return true;
            continue;
        }
        Ctx c{true, ""};
        Outcome o = Generic(c, words);
        // ScriptError clears the script, so the loop ends after this command, though a message
        // already queued is still delivered.
        if (o == Outcome::Unknown) ScriptError("unknown command '" + Echo(Join(words, 0)) + "'");
        else if (o == Outcome::Malformed) ScriptError(c.error + " (in '" + Echo(Join(words, 0)) + "')");
        if (!plat::QueueEmpty()) return true;
    }
    return false;
}

// One queued dialog answer, done as the user would do it.
void ApplyAnswer(DialogState* d, const std::vector<std::string>& a) {
    int number = d->tmpl->number;
    // Finds the control for a number in the answer. It reports a missing one itself and returns a
    // negative index, so callers just stop.
    auto control = [&](const std::string& idText) -> int {
        long id = 0;
        ParseId(idText, &id);
        int index = plat::DialogControlIndex(d, static_cast<int>(id));
        if (index < 0) ScriptError("dialog " + std::to_string(number) + " has no control " + Echo(idText));
        return index;
    };
    if (a[0] == "press") {
        if (a[1] == "enter") {
            plat::DialogPressEnter(d);
            return;
        }
        if (a[1] == "esc") {
            plat::DialogPressEscape(d);
            return;
        }
        int index = control(a[1]);
        if (index < 0) return;
        int kind = d->controls[index].tmpl->kind;
        if (kind != CtlPushButton && kind != CtlCheckBox && kind != CtlRadioButton) {
            ScriptError("dialog " + std::to_string(number) + ": control " + a[1] +
                        " is not a push button, check box or radio button");
            return;
        }
        // Pressing a disabled control is a note and not an error, the same treatment as a greyed
        // menu item.
        if (!d->controls[index].enabled) {
            Tell("note: control " + a[1] + " of dialog " + std::to_string(number) +
                 " is disabled; the press does nothing");
            return;
        }
        plat::DialogUserClick(d, index);
    } else if (a[0] == "check") {
        int index = control(a[1]);
        if (index < 0) return;
        plat::DialogControlState& c = d->controls[index];
        int want = a[2] == "1" ? BST_CHECKED : BST_UNCHECKED;
        if (c.tmpl->kind == CtlCheckBox) {
            // Clicks only when the box is not yet in the wanted state, so asking for the state it
            // already has does nothing.
            if (c.check != want) plat::DialogUserClick(d, index);
        } else if (c.tmpl->kind == CtlRadioButton) {
            // A radio button is only ever switched on by a click, so a request for 0 ends the
            // script with an explanation.
            if (want == BST_UNCHECKED)
                ScriptError("dialog " + std::to_string(number) + ": radio button " + a[1] +
                            " is unchecked by checking another of its group");
            else plat::DialogUserClick(d, index);
        } else {
            ScriptError("dialog " + std::to_string(number) + ": control " + a[1] +
                        " is not a check box or radio button");
        }
    } else if (a[0] == "text") {
        int index = control(a[1]);
        if (index < 0) return;
        if (d->controls[index].tmpl->kind != CtlEdit) {
            ScriptError("dialog " + std::to_string(number) + ": control " + a[1] + " is not an edit field");
            return;
        }
        // The words from the third on are the text, joined by single blanks.
        plat::DialogUserSetText(d, index, Join(a, 2));
    }
}

// Runs a dialog to its end within this call: initialise it, apply the queued answers, then close
// it if they have not.
void HeadlessBackend::RunDialog(DialogState* d) {
    S().openedDialogs.insert(d->tmpl->number);
    // Comes before the answers, so they act on the controls as the initialisation left them.
    plat::SendInitDialog(d);
    // The [] creates an empty queue for a dialog nobody prepared. The reference stays valid if
    // answers for other dialogs are added meanwhile, as a std::map does not move its elements.
    std::deque<std::vector<std::string>>& q = S().answers[d->tmpl->number];
    // Stops as soon as the dialog ends, leaving later answers for its next opening, and also after
    // a script error.
    while (!d->ended && !q.empty() && !S().error) {
        std::vector<std::string> a = q.front();
        q.pop_front();
        ApplyAnswer(d, a);
    }
    // With no answers left, ENTER is tried and then ESC. If neither ends the dialog it is closed
    // as cancelled, so the program is not left waiting in it.
    if (!d->ended) plat::DialogPressEnter(d);
    if (!d->ended) plat::DialogPressEscape(d);
    if (!d->ended) {
        Tell("note: dialog " + std::to_string(d->tmpl->number) + " stayed open after ENTER and ESC; closed");
        d->ended = true;
        d->result = IDCANCEL;
    }
}

}  // namespace

// ----------------------------------------------------------- the public API
bool Configure(const Config& config) {
    int64_t start;
    // Size and start time are both tested before anything changes, so a false return leaves the
    // earlier settings and script intact.
    if (config.width < 1 || config.height < 1 || config.width > 16384 || config.height > 16384) return false;
    if (!plat::ParseTime(config.startTime, &start)) return false;
    Install();
    State& s = S();
    s.config = config;
    s.startMs = start;
    s.nowMs = 0;
    // The script and the answers are dropped here, so Configure has to be called before SetScript
    // and QueueDialogAnswer.
    s.script.clear();
    s.answers.clear();
    s.openedDialogs.clear();
    s.texts.clear();
    s.droppedTexts = 0;
    s.error = false;
    // The message queue and the pointer live outside State and are reset separately, so no old
    // message or held button reaches the new run.
    plat::ClearQueue();
    plat::Pointer() = plat::PointerState{};
    return true;
}

// Replaces the commands still waiting. It does not clear an earlier error, and until Configure
// does, WaitForInput will not run the new script.
void SetScript(std::vector<std::string> commands) {
    Install();
    S().script.clear();
    for (const std::string& line : commands) S().script.push_back(Words(line));
}

void PushFrontCommands(const std::vector<std::string>& commands) {
    // Goes backwards because each push lands in front of the last: for A, B it pushes B and then
    // A, so A runs first.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) S().script.push_front(Words(*it));
}

void SetCommandHook(CommandHook hook) { S().commandHook = std::move(hook); }

// CheckCommand accepts these names ahead of the built-in ones and passes them to `check`, if there
// is one. Running them is left to the command hook.
void SetProgramCommands(std::vector<std::string> names, CommandCheck check) {
    S().programCommands = std::move(names);
    S().programCheck = std::move(check);
}
void SetReportHook(ReportHook hook) { S().reportHook = std::move(hook); }
void SetSleepHook(SleepHook hook) { S().sleepHook = std::move(hook); }
void SetScaleHook(ScaleHook hook) { S().scaleHook = std::move(hook); }

void PostInput(UINT message, WPARAM wParam, LPARAM lParam) {
    Window* top = plat::TopWindow();
    // Input without a window is dropped with a note; it does not count as a script error.
    if (!top) {
        Tell("note: no window is shown; input dropped");
        return;
    }
    plat::PostInputMessage(top->handle, message, wParam, lParam);
}

// Ends the script at the first error: the flag stops the loops and the remaining commands are
// thrown away.
void ScriptError(const std::string& message) {
    Tell("script error: " + message);
    S().error = true;
    S().script.clear();
}

bool HadScriptError() { return S().error; }

HWND TopWindow() {
    Window* w = plat::TopWindow();
    return w ? w->handle : nullptr;
}

int ClientWidth() {
    Window* w = plat::TopWindow();
    int width, height;
    plat::FitPicture(S().config.width, S().config.height, &width, &height);
    // Before a window is shown, the size a maximised one would have stands in for it.
    return w ? w->width : width;
}

int ClientHeight() {
    Window* w = plat::TopWindow();
    int width, height;
    plat::FitPicture(S().config.width, S().config.height, &width, &height);
    return w ? w->height : height;
}

namespace {

// The screen as a window shows it: the configured size in the margin's
// grey, the top window's client centred on it (cut where the screen is
// narrower than the smallest client).  Calls `row(y, pixels)` for every
// row of the screen, top to bottom.
template <typename Row>
void ForEachScreenRow(const plat::Framebuffer* fb, Row row) {
    const int width = S().config.width, height = S().config.height;
    // When the client fills the screen, its rows are handed over directly without a copy.
    if (fb->width == width && fb->height == height) {
        for (int y = 0; y < height; ++y) row(y, fb->pixels + static_cast<size_t>(y) * fb->stride);
        return;
    }
    // On a 1920 by 1080 screen a 1440 by 1080 client gets left 240 and top 0, so columns 240 to
    // 1679 show it. A client larger than the screen makes these negative, and its outer part is
    // cut off.
    const int left = (width - fb->width) / 2, top = (height - fb->height) / 2;
    // One buffer serves for every row, so `row` must use the pixels during the call and not keep
    // the pointer.
    std::vector<uint32_t> line(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        // Refilled for each row, since the last one left client pixels in it.
        std::fill(line.begin(), line.end(), plat::MarginGrey);
        const int fy = y - top;
        if (fy >= 0 && fy < fb->height) {
            const uint32_t* from = fb->pixels + static_cast<size_t>(fy) * fb->stride;
            for (int x = std::max(0, left); x < width && x - left < fb->width; ++x) line[x] = from[x - left];
        }
        row(y, line.data());
    }
}

}  // namespace

bool SaveScreenPng(const char* path, std::string* failure) {
    // Common exit for failures: it fills in the message if the caller wants one and, when outputs
    // are being held, records that one of them failed.
    const auto fail = [&](const std::string& message) {
        if (failure) *failure = message;
        if (HoldingOutputs()) HeldOutputFailed();
        return false;
    };
    Window* w = plat::TopWindow();
    if (!w || !w->fb || !path) return fail("cannot write " + Echo(path ? path : "") + ": no window is shown");
    plat::SettleAll(w->fb);
    const int width = S().config.width, height = S().config.height;
    // RGB24 uses a 32-bit word for each pixel with the top byte unused, so framebuffer words can
    // be copied as they are.
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(screen) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo returns an error surface and not null, and it can be destroyed like any
        // other.
        cairo_surface_destroy(screen);
        return fail("cannot write " + Echo(path) + ": no memory for the picture");
    }
    // Cairo asks for a flush before its pixels are touched directly, and for mark_dirty
    // afterwards.
    cairo_surface_flush(screen);
    unsigned char* data = cairo_image_surface_get_data(screen);
    const int stride = cairo_image_surface_get_stride(screen);
    ForEachScreenRow(w->fb, [&](int y, const uint32_t* pixels) {
        // Cairo's stride counts bytes, while the framebuffer's counts pixels; that is why the
        // offset is added before the cast.
        std::copy(pixels, pixels + width, reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride));
    });
    cairo_surface_mark_dirty(screen);
    // Written through a checked file, so that a failed write or close (a
    // full disk) fails the picture too, and put in place only when whole.
    auto out = std::make_unique<OutputFile>();
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (out->Open(path)) {
        // Captures nothing, so that it converts to the plain function pointer cairo wants; the
        // file comes in through `closure`.
        const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
            OutputFile* file = static_cast<OutputFile*>(closure);
            file->Write(data, length);
            return file->Failed() ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
        };
        status = cairo_surface_write_to_png_stream(screen, write, out.get());
    }
    // Released before the results are looked at, so none of the returns below can leak it.
    cairo_surface_destroy(screen);
    // The file's own message goes first, as it says more than cairo's general write error.
    if (out->Failed()) return fail(out->Failure());
    if (status != CAIRO_STATUS_SUCCESS)
        return fail("cannot write " + Echo(path) + ": " + cairo_status_to_string(status));
    // A run that holds its outputs puts its pictures in place at its end.
    if (!out->Close()) return fail(out->Failure());
    // Ownership passes to the holder, which is why the file lives on the heap. Otherwise Commit
    // puts it in place now.
    if (HoldingOutputs()) HoldOutput(std::move(out));
    else if (!out->Commit()) return fail(out->Failure());
    return true;
}

void SettleScreen() {
    Window* w = plat::TopWindow();
    if (w && w->fb) plat::SettleAll(w->fb);
}

namespace {

// 64-bit FNV-1a, fed whole words: the record compares builds, it guards
// against nothing adversarial.
struct RecordHash {
    uint64_t h = 1469598103934665603ull;
    // Each value is mixed in before the multiplication, so the result depends on the order of the
    // values as well as on what they are.
    void Add(uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    }
    void Add(const std::string& text) {
        // The length goes in first, so "ab" followed by "c" does not give the same input as "a"
        // followed by "bc".
        Add(text.size());
        for (unsigned char ch : text) Add(ch);
    }
};

}  // namespace

// Gives two hashes in hexadecimal, the screen's and then that of the texts drawn since they were
// last taken. Taking them here means a second call covers only newer texts. Without a window the
// first hash is just the starting value.
std::string ScreenRecord() {
    RecordHash pixels, texts;
    Window* w = plat::TopWindow();
    if (w && w->fb) {
        plat::SettleAll(w->fb);
        const int width = S().config.width, height = S().config.height;
        // The size is part of the hash, so a plain grey screen of 2 by 3 differs from one of 3 by
        // 2.
        pixels.Add((static_cast<uint64_t>(width) << 32) | static_cast<uint32_t>(height));
        ForEachScreenRow(w->fb, [&](int, const uint32_t* row) {
            int x = 0;
            // Two pixels a word; only the colour bytes count.
            for (; x + 1 < width; x += 2)
                pixels.Add((static_cast<uint64_t>(row[x] & 0xFFFFFFu) << 32) | (row[x + 1] & 0xFFFFFFu));
            // With an odd width the last pixel has no partner and is added alone.
            if (x < width) pixels.Add(row[x] & 0xFFFFFFu);
        });
    }
    for (const TextRecord& t : TakeTexts()) {
        for (long v : {long{t.x}, long{t.y}, static_cast<long>(t.colour), long{t.height}, long{t.style},
                       long{t.inkLeft}, long{t.inkTop}, long{t.inkRight}, long{t.inkBottom}})
            texts.Add(static_cast<uint64_t>(v));
        texts.Add(t.face);
        texts.Add(t.text);
    }
    // Two numbers of 16 digits, a blank and the final zero need 34 bytes.
    char line[40];
    std::snprintf(line, sizeof line, "%016llx %016llx", static_cast<unsigned long long>(pixels.h),
                  static_cast<unsigned long long>(texts.h));
    return line;
}

// A copy that leaves the list and the dropped count as they are, unlike TakeTexts.
std::vector<TextRecord> DrawnTexts() { return {S().texts.begin(), S().texts.end()}; }

std::vector<TextFont> FontsAskedReady() {
    std::vector<TextFont> out;
    for (const LOGFONTA& lf : plat::FontsAskedReady()) {
        // Weights from 600 up count as bold. The style is then 0 for plain, 1 for bold, 2 for bold
        // italic and 3 for italic.
        const bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
        out.push_back({lf.lfFaceName, static_cast<int>(lf.lfHeight), bold ? (italic ? 2 : 1) : (italic ? 3 : 0)});
    }
    return out;
}

// Moves the records out and starts afresh, resetting the dropped count with them.
std::vector<TextRecord> TakeTexts() {
    State& s = S();
    std::vector<TextRecord> out(std::make_move_iterator(s.texts.begin()), std::make_move_iterator(s.texts.end()));
    s.texts.clear();
    s.droppedTexts = 0;
    return out;
}

std::string WindowTitle() {
    Window* w = plat::TopWindow();
    return w ? w->title : "";
}

int ScrollPos() {
    Window* w = plat::TopWindow();
    return w ? w->scrollPos : 0;
}

bool ScrollBarVisible() {
    Window* w = plat::TopWindow();
    return w && w->scrollVisible;
}

bool AdvanceClock(double seconds) {
    // Written as a negated test so that NaN is refused as well. The upper limit keeps llround
    // within range, and AdvanceMs then checks the room really left.
    if (!(seconds >= 0) || seconds * 1000.0 > static_cast<double>(ClockEndMs())) return false;
    return AdvanceMs(static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

int64_t ClockElapsedMs() { return S().nowMs; }

bool PutClockBack(int64_t elapsedMs) {
    // Only goes back, or stays put; moving forward has to pass AdvanceMs and its check of the
    // clock's end.
    if (elapsedMs < 0 || elapsedMs > S().nowMs) return false;
    S().nowMs = elapsedMs;
    return true;
}

// False also when there is no window, no menu or no such item, so it cannot be used to learn
// whether an item exists.
bool MenuItemGrayed(UINT id) {
    Window* w = plat::TopWindow();
    if (!w || !w->menu) return false;
    for (const plat::MenuEntryState& e : w->menu->entries)
        if (e.kind == MenuItem && e.id == id) return e.grayed;
    return false;
}

// Takes the words after the dialog number, such as `press enter`. They are not checked here, so a
// direct caller must keep to the forms that DialogCommand accepts.
void QueueDialogAnswer(int dialogNumber, const std::vector<std::string>& action) {
    S().answers[dialogNumber].push_back(action);
}

// Used by the driver: checks a command without running it.
std::string CheckCommand(const std::vector<std::string>& words, bool* known) {
    *known = true;
    if (words.empty()) return "no word; a command is one or more words";
    // The program's names are looked up first and so hide a built-in command of the same name.
    // Without a check function they count as correct.
    for (const std::string& name : S().programCommands)
        if (words[0] == name) return S().programCheck ? S().programCheck(words) : "";
    // With `run` false Generic only parses. An unknown name also returns an empty string, so the
    // caller has to look at `known` too.
    Ctx c{false, ""};
    Outcome o = Generic(c, words);
    *known = o != Outcome::Unknown;
    return o == Outcome::Malformed ? c.error : "";
}

// The built-in list is written out by hand and has to follow the branches in Generic. `px` is
// missing because it is a prefix and not a command.
std::vector<std::string> CommandNames() {
    std::vector<std::string> names = {"press",  "char",  "enter", "esc",   "tab",    "backspace", "f2",   "move",
                                      "down",   "up",    "click", "rdown", "rup",    "drag",      "menu", "scroll",
                                      "dialog", "clock", "wait",  "shot",  "record", "texts",     "inks", "report"};
    names.insert(names.end(), S().programCommands.begin(), S().programCommands.end());
    return names;
}

std::vector<std::string> UnusedDialogAnswers() {
    std::vector<std::string> notes;
    for (const auto& [number, queue] : S().answers) {
        // RunDialog leaves an empty queue behind for a dialog it opened without answers, and such
        // entries are no cause for a note.
        if (queue.empty()) continue;
        std::string n = std::to_string(queue.size());
        if (S().openedDialogs.count(number))
            notes.push_back("dialog " + std::to_string(number) + " did not open again: " + n +
                            " queued answer(s) left unused");
        else
            notes.push_back("dialog " + std::to_string(number) + " never opened: its " + n +
                            " queued answer(s) were not used");
    }
    return notes;
}

std::vector<std::string> SplitWords(const std::string& line) { return Words(line); }

// Counts follow-ups as well, so the number can rise while the script runs, for example when a drag
// unfolds.
size_t RemainingCommands() { return S().script.size(); }

}  // namespace headless
