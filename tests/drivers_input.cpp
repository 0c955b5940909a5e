// What the two program drivers take: malformed command lines, numbers and
// scripts are refused with a message naming what is wrong and exit status 2
// (before the program starts, where the fault shows in the script itself);
// the edge forms that are sound still run.
#include <sys/stat.h>

#include <cstdio>
#include <thread>

#include "tests/drivers_support.h"

#ifndef MORLIN_HEADLESS
#error "MORLIN_HEADLESS must name morlin-headless"
#endif
#ifndef HALLOR_HEADLESS
#error "HALLOR_HEADLESS must name hallor-headless"
#endif

namespace {

using namespace std::string_literals;
using drivers::Drive;
using drivers::Result;

const std::vector<std::string> Drivers = {MORLIN_HEADLESS, HALLOR_HEADLESS};

struct Refused {
    std::vector<std::string> args;
    std::string message;      // a part of the message on stderr
    bool beforeStart = true;  // nothing ran: `report` printed nothing
};

// The characters a message must not print raw though they are valid: the
// format characters it most often meets (a soft hyphen, the zero-width
// ones, the marks that turn the text's direction round, the byte-order
// mark) and the line and paragraph separators, which break its line.
bool IsHiddenCharacter(unsigned cp) {
    return cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

// Whether a message is fit for a terminal: valid UTF-8 with no control
// character but the line end (no ESC, no C1 control, no stray byte), no
// format character and no line separator.
bool PrintableMessage(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
            ++i;
            continue;
        }
        size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        unsigned cp = c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (cp <= 0x9F || (cp >= 0xD800 && cp <= 0xDFFF) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) ||
            IsHiddenCharacter(cp))
            return false;
        i += n;
    }
    return true;
}

// Whether every line of a driver's messages starts with its name, as the
// driver was started (the usage line that follows a refused command line
// names it after "usage: ").
bool EveryLineNamesTheProgram(const std::string& program, const std::string& err) {
    size_t start = 0;
    while (start < err.size()) {
        size_t end = err.find('\n', start);
        if (end == std::string::npos) end = err.size();
        const std::string line = err.substr(start, end - start);
        // What a sanitised build's runtime adds when the program ends is
        // not the program's message.
        if (line.rfind("-----------------------------------------------------", 0) == 0) return true;
        if (line.rfind(program + ": ", 0) != 0 && line.rfind("usage: " + program + " ", 0) != 0) return false;
        start = end + 1;
    }
    return true;
}

std::string Repeat(const std::string& s, size_t times) {
    std::string out;
    out.reserve(s.size() * times);
    for (size_t i = 0; i < times; ++i) out += s;
    return out;
}

void ExpectRefused(const std::string& program, const Refused& c) {
    std::string trace;
    for (const std::string& a : c.args) trace += "[" + a + "] ";
    SCOPED_TRACE(program + " " + trace);
    std::vector<std::string> args = {"report"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r = Drive(program, args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(r.ErrHas(c.message)) << r.err;
    EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
    EXPECT_TRUE(PrintableMessage(r.err)) << r.err;
    EXPECT_TRUE(EveryLineNamesTheProgram(program, r.err)) << r.err;
    if (c.beforeStart) {
        EXPECT_EQ(r.out, "");
    }
}

TEST(DriverInput, MalformedCommandLinesAndCommandsAreRefusedWithExitTwo) {
    const std::string dir = ::testing::TempDir();
    const std::string nul = drivers::WriteFile("nul", "report\nchar \0a\n"s);
    const std::string vt = drivers::WriteFile("vt", "report\npress\v2\n");
    const std::string ff = drivers::WriteFile("ff", "press\f2\n");
    const std::string cr = drivers::WriteFile("cr", "press\r2\r\n");
    const std::string del = drivers::WriteFile("del", "report\npress\x7F\n");
    const std::vector<Refused> cases = {
        // Numbers that overflowed, wrapped or were read loosely.
        {{"wait 9223372036854775807"}, "wait takes MS"},
        {{"wait -1"}, "wait takes MS"},
        {{"wait 1.5"}, "wait takes MS"},
        {{"clock +9e15", "clock +9e15"}, "clock takes +SECONDS"},
        {{"clock +1e300"}, "clock takes +SECONDS"},
        {{"clock ++5"}, "clock takes +SECONDS"},
        {{"clock 5"}, "clock takes +SECONDS"},
        {{"clock +"}, "clock takes +SECONDS"},
        {{"clock +-1"}, "clock takes +SECONDS"},
        {{"clock +0x10"}, "clock takes +SECONDS"},
        {{"clock +.5"}, "clock takes +SECONDS"},
        {{"clock +5."}, "clock takes +SECONDS"},
        {{"clock +inf"}, "clock takes +SECONDS"},
        {{"dialog 4294967402 check 4294968301 1"}, "dialog takes ID"},
        {{"dialog 106 check 65536 1"}, "a control id 0-65535"},
        {{"dialog 106 press -1"}, "a control id 0-65535"},
        {{"move 0x10 0x10"}, "move takes X Y"},
        {{"move 1e2 5"}, "move takes X Y"},
        {{"move +10 5"}, "move takes X Y"},
        {{"move 10 nan"}, "move takes X Y"},
        {{"move 30001 5"}, "move takes X Y"},
        {{"click 10 20 30"}, "click takes X Y"},
        {{"drag 1 2 3 4,5"}, "drag takes X1 Y1 X2 Y2"},
        {{"press -1"}, "the count must be a whole number"},
        {{"press 100001"}, "the count must be a whole number"},
        {{"press 2x"}, "the count must be a whole number"},
        {{"menu 65536"}, "menu takes a command ID"},
        {{"menu -0"}, "menu takes a command ID"},
        {{"scroll thumb 65536"}, "scroll takes up, down or thumb N"},
        // Characters code page 1251 has no byte for, and codes out of range.
        {{"char 中"}, "char takes one character that code page 1251 has"},
        {{"char \xD0"}, "char takes one character"},
        {{"char \xD0\xD0"}, "char takes one character"},
        {{"char 256"}, "char takes one character"},
        {{"char ab"}, "char takes one character"},
        {{"shot"}, "shot takes FILE.png"},
        // A picture's name says it is a PNG.
        {{"shot a.txt"}, "shot takes FILE.png"},
        {{"shot a.png.txt"}, "shot takes FILE.png"},
        {{"shot apng"}, "shot takes FILE.png"},
        {{"shot .png"}, "shot takes FILE.png"},
        // Pixels are said once per command.
        {{"px click px 10 10"}, "px once per command"},
        {{"px drag px 1 2 3 4"}, "px once per command"},
        {{"click px px 10 10"}, "click takes X Y"},
        {{"bogus 1 2"}, "unknown command"},
        // The options.
        {{"--size", "4294968096x600"}, "--size takes WxH"},
        {{"--size", "4294967297x4294967297"}, "--size takes WxH"},
        {{"--size", " 10x10"}, "--size takes WxH"},
        {{"--size", "10x10 "}, "--size takes WxH"},
        {{"--size", "+10x10"}, "--size takes WxH"},
        {{"--size", "10X10"}, "--size takes WxH"},
        {{"--size", "0x600"}, "--size takes WxH"},
        // A zero or negative side is the size parser's to refuse, with its
        // own message (not a later check's).
        {{"--size", "800x0"}, "--size takes WxH (whole numbers 1-16384), got '800x0'"},
        {{"--size", "800x-1"}, "--size takes WxH (whole numbers 1-16384), got '800x-1'"},
        {{"--size", "-5x600"}, "--size takes WxH (whole numbers 1-16384), got '-5x600'"},
        // Each option once: a second value does not silently win.
        {{"--size", "800x600", "--size", "640x480"}, "--size is given twice"},
        {{"--time", "2026-09-01T09:00:00", "--time", "2026-09-01T10:00:00"}, "--time is given twice"},
        {{"--seed", "7", "--seed", "7"}, "--seed is given twice"},
        {{"-f", "/dev/null", "-f", "/dev/null"}, "-f is given twice"},
        {{"--seed", "-1"}, "--seed takes a whole number 0-4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number 0-4294967295"},
        {{"--seed", "7x"}, "--seed takes a whole number"},
        {{"--seed"}, "--seed takes a whole number"},
        {{"--size", "16385x10"}, "--size takes WxH"},
        {{"--size"}, "--size takes WxH"},
        {{"--time", "2026-09-01T09:00:-0"}, "--time takes"},
        {{"--time", "2026-9-01T09:00:00"}, "--time takes"},
        {{"--time", "2026-02-29T09:00:00"}, "--time takes"},
        {{"--time", "+026-09-01T09:00:00"}, "--time takes"},
        // The clock's years are 1601 to 9999, and the message says so.
        {{"--time", "1600-12-31T23:59:59"}, "a real date of the years 1601 to 9999, got '1600-12-31T23:59:59'"},
        // An empty argument is no word: refused, not dropped.
        {{"press", ""}, "malformed command '': an empty argument after 'press'"},
        {{"", "press"}, "malformed command '': an empty argument after 'report'"},
        // Nor is an argument of blanks only.
        {{" "}, "malformed command ' ': blanks only after 'report'"},
        {{"press", "\t"}, "malformed command '\\x09': blanks only after 'press'"},
        {{" \t ", "press"}, "malformed command ' \\x09 ': blanks only after 'report'"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        // Scripts that cannot be read, or hold a NUL.
        {{"-f", dir}, "it is a directory"},
        {{"-f", "/nonexistent/script.txt"}, "cannot read script"},
        {{"-f", "/proc/self/mem"}, "cannot read script /proc/self/mem"},  // open, but every read fails
        {{"-f", nul}, "line 2: a NUL byte inside the line ('char \\x00a')"},
        {{"-f"}, "-f takes a script file"},
        // A device or a runaway file is refused once it passes the limit.
        {{"-f", "/dev/zero"}, "it is larger than 4 MiB"},
        {{"-f", "/dev/urandom"}, "it is larger than 4 MiB"},
        // Control characters other than the CR of CRLF do not pass for blanks.
        {{"-f", vt}, "line 2: a vertical tab inside the line ('press\\x0B2')"},
        {{"-f", ff}, "line 1: a form feed inside the line"},
        {{"-f", cr}, "line 1: a carriage return inside the line ('press\\x0D2')"},
        {{"press\n2"}, "press\\x0A2'; words are separated by blanks"},
        {{"press\v2"}, "a vertical tab inside the command"},
        // DEL is a control character too, and echoed as one.
        {{"press\x7F"}, "the control character \\x7F inside the command 'report press\\x7F'"},
        {{"-f", del}, "line 2: the control character \\x7F inside the line ('press\\x7F')"},
        // Messages show every byte that is no printable UTF-8 as \xNN: C1
        // controls, broken sequences; letters stay letters.
        {{"bogus \xC2\x85 \xFF \xD0 ё"}, "'bogus \\xC2\\x85 \\xFF \\xD0 ё': unknown command"},
        // Format characters too: a byte-order mark, a zero-width space, the
        // mark that turns the rest of the line round, a soft hyphen, an
        // isolate.
        {{"\xEF\xBB\xBFpress"}, "'report \\xEF\\xBB\\xBFpress': report takes nothing"},
        {{"clock +1\xE2\x80\x8B"}, "'clock +1\\xE2\\x80\\x8B': clock takes +SECONDS"},
        {{"bogus\xE2\x80\xAE"
          "abc \xC2\xAD \xE2\x81\xA6"},
         "'bogus\\xE2\\x80\\xAEabc \\xC2\\xAD \\xE2\\x81\\xA6': unknown"},
        // The line and paragraph separators, which would break the message's line.
        {{"bogus \xE2\x80\xA8line\xE2\x80\xA9paragraph"},
         "'bogus \\xE2\\x80\\xA8line\\xE2\\x80\\xA9paragraph': unknown"},
        {{"shot /missing/a\xE2\x80\xA8"
          "b.png"},
         "cannot write /missing/a\\xE2\\x80\\xA8b.png",
         false},
        // So is every argument a message echoes: a path, a character, an action, a file.
        {{"-f", dir + "x\xFF\x1B[31m"}, "cannot read script " + dir + "x\\xFF\\x1B[31m: No such file or directory"},
        {{"char \xFF"}, "got '\\xFF'"},
        {{"dialog", "1", "\xFF\xFE", "1"}, "dialog: unknown action '\\xFF\\xFE'"},
        {{"shot /missing/\xFF\xC2\x85.png"},
         "shot: cannot write /missing/\\xFF\\xC2\\x85.png: No such file or directory (in 'shot "
         "/missing/\\xFF\\xC2\\x85.png')",
         false},
        // A design position is checked against the client it scales to.
        {{"--size", "963x1931", "click -29999 25"}, "click takes X Y"},
        {{"--size", "1600x1200", "drag 0 0 15001 10"}, "drag takes X1 Y1 X2 Y2"},
        // Faults that only show while the script runs stop it there.
        {{"--time", "9999-12-31T00:00:00", "clock +90000"}, "the clock would pass the end of the year 9999", false},
        {{"clock +200000000000", "clock +200000000000"}, "the clock would pass the end of the year 9999", false},
        {{"menu 65535"}, "script error: menu 65535: the window's menu has no such item", false},
        {{"shot /proc/unwritable.png"}, "script error: shot: cannot write /proc/unwritable.png", false},
        // A name the system cannot hold is refused at its command, before
        // the start: a part longer than a file name may be, a whole longer
        // than a path may be (with the temporary beside it).
        {{"shot " + Repeat("n", 252) + ".png"},
         "shot: its part '" + Repeat("n", 200) + "…' is 256 bytes long, more than the 255 a file name may have"},
        {{"shot " + Repeat("d/", 2042) + "x.png"},
         "shot: the name is 4089 bytes long, more than the 4087 a path may have here"},
    };
    for (const std::string& program : Drivers)
        for (const Refused& c : cases) ExpectRefused(program, c);
    for (const std::string& f : {nul, vt, ff, cr, del}) std::remove(f.c_str());
}

TEST(DriverInput, EachProgramsOwnCommandsAreCheckedBeforeTheStart) {
    const std::vector<Refused> hallor = {
        {{"hash -1e9 -1e9 1e9 1e9"}, "hash takes X1 Y1 X2 Y2"},
        {{"hash 0 0 30001 10"}, "hash takes X1 Y1 X2 Y2"},
        {{"hash 1 2 3"}, "hash takes X1 Y1 X2 Y2"},
        {{"solve 1"}, "solve takes nothing"},
        {{"gauge x"}, "gauge takes nothing"},
        {{"open 1.1"}, "unknown command"},
        // Pressing what is no button is refused, as checking it is.
        {{"dialog 106 press 1000", "menu 40006"},
         "control 1000 is not a push button, check box or radio button",
         false},
    };
    const std::vector<Refused> morlin = {
        {{"open 1.x"}, "open takes C.I"},
        {{"open 0x1.1"}, "open takes C.I"},
        {{"open +1.1"}, "open takes C.I"},
        {{"open 1.1 2 3"}, "open takes C.I"},
        {{"open 1.99"}, "open: no item 1.99"},
        {{"open 17.1"}, "open: no item 17.1"},
        // A client too small for a pixel inside the row or the card (the
        // client is the screen's largest 4:3 rectangle, at least 4x3).
        {{"--size", "1x1", "open 1.1"}, "open: a client of 4x3 is too small to point at the row and the card of 1.1"},
        {{"--size", "8x6", "open 2.13"}, "a client of 8x6 is too small"},
        {{"--size", "8x6", "open 12.1"}, "a client of 8x6 is too small"},
        {{"--size", "13x10", "open 13.9"}, "a client of 12x9 is too small"},
        {{"solve now"}, "unknown command"},
    };
    for (const Refused& c : hallor) ExpectRefused(HALLOR_HEADLESS, c);
    for (const Refused& c : morlin) ExpectRefused(MORLIN_HEADLESS, c);
}

TEST(DriverInput, SoundEdgeFormsStillRun) {
    const std::string bom = drivers::WriteFile("bom", "\xEF\xBB\xBFreport\r\n# a comment\r\n\r\n  press 2\r\n");
    // A name of its own, its file name of 255 bytes, the most one may have.
    std::string longest = drivers::TempPath("longest");
    longest += Repeat("n", 255 - (longest.size() - ::testing::TempDir().size()) - 4) + ".png";
    struct Case {
        std::vector<std::string> args;
        std::string err;  // a part of standard error ("" for none expected)
        int status;
    };
    const std::vector<Case> cases = {
        {{"--size", "1x1", "report"}, "", 0},
        {{"--size", "16384x1", "report"}, "", 0},
        {{"--size", "0001x01", "report"}, "", 0},
        {{"--time", "9999-12-31T00:00:00", "clock +80000", "report"}, "", 0},
        {{"--time", "2024-02-29T23:59:59", "report"}, "", 0},
        {{"wait 0", "clock +0", "clock +1.5", "clock +0.001", "report"}, "", 0},
        {{"move -20 -20", "move 820.5 620.25", "click px 0 0", "px click 0 0", "move -0 -0.0", "report"}, "", 0},
        {{"char 255", "char 32", "char 00", "char 5", "char ?", "char ё", "char №", "report"}, "", 0},
        {{"-f", bom}, "", 0},
        // The longest file name the system holds is written.
        {{"shot " + longest, "report"}, "", 0},
        // A menu item the window lacks is well formed: it stops the script when it runs.
        {{"scroll thumb 65535", "report", "menu 65535"}, "the window's menu has no such item", 2},
        // An answer for a dialog that never opens is reported when the script ends.
        {{"dialog 65535 press esc", "report"}, "dialog 65535 never opened: its 1 queued answer(s) were not used", 0},
    };
    for (const std::string& program : Drivers) {
        for (const Case& c : cases) {
            std::string trace;
            for (const std::string& a : c.args) trace += "[" + a + "] ";
            SCOPED_TRACE(program + " " + trace);
            Result r = Drive(program, c.args);
            EXPECT_EQ(r.status, c.status) << r.err;
            EXPECT_TRUE(r.Has("title:")) << r.out;
            if (!c.err.empty()) {
                EXPECT_TRUE(r.ErrHas(c.err)) << r.err;
            }
            EXPECT_TRUE(EveryLineNamesTheProgram(program, r.err)) << r.err;
            EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
        }
    }
    std::remove(bom.c_str());
    struct stat st;
    EXPECT_EQ(stat(longest.c_str(), &st), 0);
    std::remove(longest.c_str());
}

TEST(DriverInput, BothDriversTakeACommandAsOneArgumentOrAsWords) {
    struct Case {
        std::string program;
        std::vector<std::string> words, quoted;
        std::string line;  // the report line both must print
    };
    const std::vector<Case> cases = {
        {MORLIN_HEADLESS, {"open", "1.2", "press", "3", "report"}, {"open 1.2", "press 3", "report"}, "step: 4"},
        {MORLIN_HEADLESS,
         {"move", "px", "10", "20", "px", "move", "400", "300", "scroll", "up", "report"},
         {"move px 10 20", "px move 400 300", "scroll up", "report"},
         "chapter: 8"},
        {HALLOR_HEADLESS,
         {"--size", "800x600", "move", "400", "300", "enter", "char", "Ж", "2", "report"},
         {"--size", "800x600", "move 400 300", "enter", "char Ж 2", "report"},
         "fields: ЖЖ|||"},
        {HALLOR_HEADLESS,
         {"move", "400", "300", "dialog", "106", "check", "1004", "1", "dialog", "106", "press", "1", "esc", "menu",
          "40006", "report"},
         {"move 400 300", "dialog 106 check 1004 1", "dialog 106 press 1", "esc", "menu 40006", "report"},
         "styles: default 0 stepwise 0 review 1 manual 0 difficulty 0 timer 0"},
        // A dialog text takes every word to the end, a word starting with "--" too.
        {HALLOR_HEADLESS, {"dialog", "106", "text", "1000", "--", "8"}, {"dialog 106 text 1000 -- 8"}, ""},
        // ... and an empty one, the empty text.
        {HALLOR_HEADLESS, {"dialog", "106", "text", "1000", ""}, {"dialog 106 text 1000"}, ""},
        {HALLOR_HEADLESS,
         {"move", "400", "300", "hash", "0", "0", "100", "100", "gauge", "report"},
         {"move 400 300", "hash 0 0 100 100", "gauge", "report"},
         "page: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + c.line);
        Result words = Drive(c.program, c.words), quoted = Drive(c.program, c.quoted);
        EXPECT_EQ(words.status, 0) << words.err;
        EXPECT_EQ(quoted.status, 0) << quoted.err;
        EXPECT_TRUE(words.Has(c.line)) << words.out;
        EXPECT_EQ(words.out, quoted.out);
    }
    // A record's name is echoed as every argument is: a C1 control and a
    // stray byte as \xNN.
    for (const std::string& program : Drivers) {
        Result named = Drive(program, {"record a\xC2\x85\xFF"
                                       "b"});
        EXPECT_EQ(named.status, 0) << named.err;
        EXPECT_EQ(named.out.rfind("a\\xC2\\x85\\xFF"
                                  "b ",
                                  0),
                  0u)
            << named.out;
        EXPECT_TRUE(PrintableMessage(named.out)) << named.out;
    }
    // A picture by two words, the form that Hallor's driver once refused.
    std::string png = drivers::TempPath("shot") + ".png";
    Result r = Drive(HALLOR_HEADLESS, {"--size", "800x600", "enter", "shot", png});
    EXPECT_EQ(r.status, 0) << r.err;
    struct stat st;
    EXPECT_EQ(stat(png.c_str(), &st), 0);
    std::remove(png.c_str());
}

}  // namespace

namespace {

// An argument echoed in a message is cut after 200 of its bytes, at a
// letter's boundary, and the cut is marked: a megabyte of a bad line makes a
// message of a line, not of a megabyte.
TEST(DriverInput, LongArgumentsAreEchoedCut) {
    // "bogus! " is 7 bytes: the 200th byte is the first half of a letter.
    const std::string letters = Repeat("я", 500000);
    const std::string command = drivers::WriteFile("long_command", "bogus! " + letters + "\n");
    const std::string control = drivers::WriteFile("long_control", "press! " + letters + "\v\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"-f", command}, "malformed command 'bogus! " + Repeat("я", 96) + "…': unknown command"},
        {{"-f", control}, "line 1: a vertical tab inside the line ('press! " + Repeat("я", 96) + "…'); words"},
        {{"press\v" + Repeat("x", 100000)}, "a vertical tab inside the command 'press\\x0B" + Repeat("x", 194) + "…'"},
        {{"-f", "/nonexistent/" + Repeat("ж", 150)}, "cannot read script /nonexistent/" + Repeat("ж", 93) + "…: "},
    };
    for (const std::string& program : Drivers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(program + " " + c.args.back().substr(0, 40));
            Result r = Drive(program, c.args);
            EXPECT_EQ(r.status, 2) << r.err.substr(0, 2000);
            EXPECT_TRUE(r.ErrHas(c.message)) << r.err.substr(0, 2000);
            EXPECT_LT(r.err.size(), 1000u);
            EXPECT_TRUE(PrintableMessage(r.err)) << r.err.substr(0, 2000);
        }
    }
    std::remove(command.c_str());
    std::remove(control.c_str());
}

// A script source is opened without blocking and read as its bytes come: a
// pipe or FIFO that delivers and closes runs, however late its writer
// starts; one that gives no byte for five seconds (a FIFO nobody writes, a
// writer that neither writes nor closes) is refused with exit status 2.
// The cases run side by side, so the test waits the five seconds once.
TEST(DriverInput, ScriptSourcesThatDeliverRunAndOnesThatGiveNothingAreRefused) {
    struct Case {
        std::string program;
        std::string source;  // fifo, held fifo, written fifo, pipe, late pipe
        Result result;
    };
    std::vector<Case> cases;
    for (const std::string& program : Drivers)
        for (const char* source : {"fifo", "held fifo", "written fifo", "pipe", "late pipe"})
            cases.push_back({program, source, {}});
    std::vector<std::string> fifos;
    for (size_t i = 0; i < cases.size(); ++i) {
        fifos.push_back(drivers::TempPath("fifo"));
        ASSERT_EQ(mkfifo(fifos.back().c_str(), 0600), 0);
    }
    std::vector<std::thread> runs;
    for (size_t i = 0; i < cases.size(); ++i) {
        runs.emplace_back([&c = cases[i], fifo = fifos[i]] {
            if (c.source == "pipe" || c.source == "late pipe") {
                drivers::Input input{true, "report\n", std::chrono::milliseconds(c.source == "pipe" ? 0 : 1500)};
                c.result = Drive(c.program, {"-f", "/dev/stdin"}, input);
            } else if (c.source == "held fifo") {
                // A writer that writes a line and holds the FIFO open.
                const int held = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
                if (held < 0 || write(held, "report\n", 7) != 7) return;
                c.result = Drive(c.program, {"-f", fifo});
                close(held);
            } else if (c.source == "written fifo") {
                // A writer that opens (waiting for the driver), writes and closes.
                std::thread writer([fifo] {
                    const int w = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
                    if (w < 0) return;
                    if (write(w, "report\n", 7) != 7) {
                    }
                    close(w);
                });
                c.result = Drive(c.program, {"-f", fifo});
                // Releases the writer if the driver never opened the FIFO.
                const int r = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                writer.join();
                if (r >= 0) close(r);
            } else {
                c.result = Drive(c.program, {"-f", fifo});
            }
        });
    }
    for (std::thread& t : runs) t.join();
    for (const std::string& f : fifos) std::remove(f.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + c.source);
        const Result& r = c.result;
        EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
        if (c.source == "fifo" || c.source == "held fifo") {
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_TRUE(r.ErrHas("no byte came for 5 seconds and it did not end")) << r.err;
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.Has("title:")) << r.out;
        }
    }
}

// Fonts scaled to a tiny client come out 1 pixel high, never 0 (which
// would draw them at the platform's default size): every text a page or a
// screen writes inks inside the client.
TEST(DriverInput, TextsOnATinyClientInkInsideIt) {
    struct Case {
        std::string program;
        int width, height;
        std::vector<std::string> script;
    };
    const std::vector<Case> cases = {
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 1.1", "press 20", "inks"}},
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 4.1", "press 20", "inks"}},
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 10.1", "press 20", "inks"}},
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 14.3", "press 20", "inks"}},
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 15.2", "press 20", "inks"}},
        {MORLIN_HEADLESS, 160, 120, {"move 400 300", "open 16.22", "press 30", "inks"}},
        {HALLOR_HEADLESS, 24, 18, {"move 400 300", "enter", "enter", "solve", "enter", "inks"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--size", std::to_string(c.width) + "x" + std::to_string(c.height)};
        args.insert(args.end(), c.script.begin(), c.script.end());
        SCOPED_TRACE(c.program + " " + args[1] + " " + c.script[1]);
        Result r = Drive(c.program, args);
        ASSERT_EQ(r.status, 0) << r.err;
        std::istringstream lines(r.out);
        std::string line;
        int texts = 0;
        while (std::getline(lines, line)) {
            int x, y, height, left, top, right, bottom;
            if (std::sscanf(line.c_str(), "ink: %d %d %d %d %d %d %d:", &x, &y, &height, &left, &top, &right,
                            &bottom) != 7)
                continue;
            ++texts;
            EXPECT_NE(height, 0) << line;
            if (left == right) continue;  // inks nothing
            EXPECT_TRUE(left >= 0 && top >= 0 && right <= c.width && bottom <= c.height) << line;
        }
        EXPECT_GT(texts, 0) << r.out;
    }
}

}  // namespace

namespace {

// Where a client has a pixel inside the contents row and the card, `open`
// reaches the illustration, however small or odd the client.
TEST(DriverInput, OpenReachesItsIllustrationOnEveryClientWithRoomToPoint) {
    struct Case {
        const char* size;
        const char* item;
        const char* chapter;
        const char* number;
    };
    // clang-format off
    const Case cases[] = {
        {"4x3", "5.12", "chapter: 5", "item: 12"},
        {"40x30", "10.22", "chapter: 10", "item: 22"}, {"33x25", "13.9", "chapter: 13", "item: 9"},
        {"40x4000", "4.30", "chapter: 4", "item: 30"}, {"800x1800", "10.3", "chapter: 10", "item: 3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.item);
        Result r = Drive(MORLIN_HEADLESS, {"--size", c.size, "move 400 300", std::string("open ") + c.item, "report"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.Has(c.chapter) && r.Has(c.number)) << r.out;
        EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
    }
}

}  // namespace

namespace {

// Illustrations that draw runs of their own point arrays from a computed
// start, played through on clients of shapes the window never gives (tall,
// wide, tiny): nothing may read outside an array (the checked build stops
// on it).
TEST(DriverInput, ComputedStretchesStayInsideTheBufferOnEveryShape) {
    const char* const items[] = {"10.3", "10.4", "10.7", "10.15", "11.14", "11.17"};
    const char* const shapes[] = {"1217x2400", "800x1800", "3x4000", "4000x3", "40x30"};
    for (const char* shape : shapes) {
        for (const char* item : items) {
            SCOPED_TRACE(std::string(shape) + " " + item);
            Result r = Drive(MORLIN_HEADLESS,
                             {"--size", shape, "move 400 300", std::string("open ") + item, "press 60", "report"});
            // A client too small to point at the card is refused before the start.
            if (r.status == 2 && r.ErrHas("too small")) continue;
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.Has("item:")) << r.out;
            EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
        }
    }
}

}  // namespace
