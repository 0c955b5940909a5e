// The headless driver, run as a program over the demo: its command line,
// the input messages its commands make, its pictures and its reports, and
// its refusal of malformed commands.
#include <gtest/gtest.h>
#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef DEMO_HEADLESS
#error "DEMO_HEADLESS must name the demo's headless driver"
#endif

namespace {

// Runs the demo's driver as a child process through the shell and checks what comes back. Drive
// quotes the arguments, starts the program and collects its exit status, its output lines and its
// error text in a Result. Handled cuts those lines down to the ones the demo printed while it
// processed input, which the tests compare with exact lists. The picture tests also have the
// driver write a PNG, then load it with cairo and examine single pixels.
struct Result {
    // Stays -1 when the program could not be started, and is -1 as well when it did not exit
    // normally, for example when a signal ended it.
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

// Nothing is special to a POSIX shell between single quotes except the quote itself. That one is
// written by closing the string, adding an escaped quote and opening it again, so it's becomes
// 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

Result Drive(const std::vector<std::string>& args) {
    // Each call its own file: ctest runs these cases in parallel processes.
    static int serial = 0;
    // The process id keeps parallel processes apart, the serial number keeps the calls within one
    // process apart.
    std::string errFile = ::testing::TempDir() + "driver_stderr_" + std::to_string(getpid()) + "_" +
                          std::to_string(++serial) + ".txt";
    std::string cmd = Quote(DEMO_HEADLESS);
    for (const std::string& a : args) {
        cmd += ' ';
        cmd += Quote(a);
    }
    // popen hands over standard output alone, so the shell sends standard error to a file that is
    // read afterwards.
    cmd += " 2>" + Quote(errFile);
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s = line;
        // The last line may come without a newline, hence the test before removing one.
        if (!s.empty() && s.back() == '\n') s.pop_back();
        r.out.push_back(s);
    }
    // Waits for the program to end, so the error file is complete before it is opened below.
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errFile);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::remove(errFile.c_str());
    return r;
}

// The demo's output lines between its start and its end, without the
// start-up lines.
std::vector<std::string> Handled(const Result& r) {
    std::vector<std::string> lines;
    bool on = false;
    for (const std::string& s : r.out) {
        if (s == "ready") {
            on = true;
            continue;
        }
        // rfind with position 0 tests for a prefix, so whatever follows "quit" on the line does
        // not matter. Output without a "ready" line gives an empty list.
        if (s.rfind("quit", 0) == 0) break;
        if (on) lines.push_back(s);
    }
    return lines;
}

TEST(HeadlessDriver, MalformedCommandsExitNonZeroWithAMessage) {
    // Each inner list holds the arguments of one run. "click 10" is a single argument, and Quote
    // keeps its space from splitting it.
    const std::vector<std::vector<std::string>> cases = {
        {"bogus"},
        {"click 10"},
        {"click 10 20 30"},
        {"move a b"},
        {"press x"},
        {"press 0"},
        {"char"},
        {"char ab"},
        {"scroll sideways"},
        {"scroll thumb"},
        {"dialog 300 poke 1"},
        {"dialog 300 check 1014 2"},
        {"clock -5"},
        {"wait soon"},
        {"shot"},
        {"menu 999"},  // well formed, but the window's menu has no such item
        {"--size", "10"},
        {"--size", "0x600"},
        {"--time", "2026-13-01T00:00:00"},
        {"--frobnicate"},
        {"-f", "/nonexistent/script.txt"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.back());
        Result r = Drive(args);
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(HeadlessDriver, CommandsBecomeTheInputARealUserMakes) {
    struct Case {
        std::vector<std::string> args;
        // The exact lines expected from Handled, in order; an extra or missing message fails the
        // case.
        std::vector<std::string> handled;
    };
    // Some numbers traced: at 1600x1200 a design unit is two pixels, so "move 100 50" arrives as
    // 200 100. The drag from 10 to 30 takes three steps, 10 + 20/3 and 10 + 40/3 cut to 16 and 23,
    // then 30. In the clock case a sleep lasts 800 ms: 1 to 801, plus the wait of 1000 makes 1801,
    // then 2601. In the last case the first "menu 200" yields no command between the two 202s, yet
    // the exit status is still 0, unlike for the unknown item 999.
    const std::vector<Case> cases = {
        {{"press 2", "enter", "esc"}, {"char 32", "char 32", "char 13", "char 27", "destroy"}},
        {{"tab", "backspace", "f2", "char Ж", "char 0 2"},
         {"char 9", "char 8", "keydown 113", "char 198", "char 48", "char 48"}},
        // A click elsewhere moves the pointer there first.
        {{"move 400 300", "click 100 100", "click 100 100"},
         {"move 400 300 0", "move 100 100 0", "down 100 100 1", "up 100 100 0", "down 100 100 1", "up 100 100 0"}},
        // Design units follow the client size; px gives raw pixels.
        {{"--size", "1600x1200", "move 100 50", "click px 7 9", "px rdown 7 9", "rup px 7 9"},
         {"move 200 100 0", "move 7 9 0", "down 7 9 1", "up 7 9 0", "rdown 7 9 2", "rup 7 9 0"}},
        {{"drag 10 10 30 10"},
         {"move 10 10 0", "down 10 10 1", "move 16 10 1", "move 23 10 1", "move 30 10 1", "up 30 10 0"}},
        {{"scroll down", "scroll down", "scroll up", "scroll thumb 6", "scroll thumb 60"},
         {"scroll 1 1", "scroll 1 2", "scroll 0 1", "scroll 5 6", "scroll 5 8"}},
        // SetCursorPos makes the move a real pointer would; a click there needs no move.
        {{"char c", "click px 80 60"}, {"char 99", "cursor 80 60", "move 80 60 0", "down 80 60 1", "up 80 60 0"}},
        // A sleep advances the virtual clock only; wait and clock add to it.
        {{"char s", "wait 1000", "char s"},
         {"char 115", "sleep 1", "slept 801", "char 115", "sleep 1801", "slept 2601"}},
        {{"dialog 300 check 1014 1", "dialog 300 press 1003", "dialog 300 text 1000 25", "dialog 300 press 1",
          "menu 200"},
         {"command 200", "en_change 10", "clicked 1014", "clicked 1003", "en_change 25",
          "dialog ok radio 1003 check 1 hard 0 normal 1 edit 25 changes 2", "dialog result 1"}},
        {{"menu 202", "menu 200", "menu 202", "dialog 300 press esc", "menu 200"},
         {"command 202", "command 202", "command 200", "en_change 10",
          "dialog cancel radio 1002 check 0 hard 0 normal 1 edit 10 changes 1", "dialog result 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Result r = Drive(c.args);
        // Prints the driver's own message when the run fails.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Handled(r), c.handled);
    }
}

TEST(HeadlessDriver, ScriptFileCommandsRunBeforeTheArguments) {
    std::string path = ::testing::TempDir() + "driver_script_" + std::to_string(getpid()) + ".txt";
    {
        // The inner block closes the file, and so writes it out, before the driver reads it.
        std::ofstream f(path);
        // Covers a comment, an empty line, leading spaces, a CR LF ending and a repeat count:
        // "char b 2" must give 98 twice.
        f << "# a comment\n\n  char a\r\nchar b 2\n";
    }
    Result r = Drive({"-f", path, "char d"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> expected = {"char 97", "char 98", "char 98", "char 100"};
    EXPECT_EQ(Handled(r), expected);
}

TEST(HeadlessDriver, ReportsTitleTextsAndWritesThePicture) {
    std::string png = ::testing::TempDir() + "demo_" + std::to_string(getpid()) + ".png";
    // A picture left by an earlier run must not pass for the one this run writes.
    std::remove(png.c_str());
    // "shot" comes after the click so that the red mark is already in the picture.
    Result r = Drive({"--size", "800x600", "report", "texts", "click 400 500", "shot " + png});
    ASSERT_EQ(r.status, 0) << r.err;
    bool title = false, text = false;
    // The colour is printed as a COLORREF in decimal: 16711830 is 0xFF0096, blue 255, green 0, red
    // 150.
    for (const std::string& s : r.out) {
        if (s == "title: Демо платформы") title = true;
        // 800x600: the demo prints its title at (40, 30), colour RGB(150, 0, 255), 50 pixels high, bold.
        if (s.rfind("text: 40 30 16711830 Times New Roman 50 1: Демо платформы", 0) == 0) text = true;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(text);

    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    // cairo returns a surface object even when loading fails, so the status has to be asked.
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(img), 800);
    ASSERT_EQ(cairo_image_surface_get_height(img), 600);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    auto pixel = [&](int x, int y) {
        // The stride counts bytes, so the row is found before the cast to 32-bit pixels. The mask
        // drops the top byte, which leaves 0xRRGGBB.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        return row[x] & 0xFFFFFF;
    };
    int coloured = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (pixel(x, y) != 0xFFFFFF) ++coloured;
    // Rough bounds: something was drawn, and less than half of the 480000 pixels are not white.
    EXPECT_GT(coloured, 5000);
    EXPECT_LT(coloured, 800 * 600 / 2);
    EXPECT_EQ(pixel(10, 300), 0x003CFFu) << "the blue frame's left edge";
    EXPECT_EQ(pixel(200, 300), 0xFFE650u) << "inside the yellow disk";
    // At 800x600 design units equal pixels, so the click at 400 500 is looked up at the same
    // numbers.
    EXPECT_EQ(pixel(400, 500), 0xFF0000u) << "the red mark of the click";
    EXPECT_EQ(pixel(400, 595), 0xFFFFFFu) << "below the frame";
    cairo_surface_destroy(img);
}

// `inks` gives the box of the pixels a text inks: the demo's title, in its
// own colour, fills its box to every edge and colours nothing outside it.
TEST(HeadlessDriver, InksGiveTheBoxOfATextsPixels) {
    std::string png = ::testing::TempDir() + "demo_inks_" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    Result r = Drive({"--size", "800x600", "inks", "shot " + png});
    ASSERT_EQ(r.status, 0) << r.err;
    // If no line matches, all four stay -1 and the check that left is less than right fails.
    int left = -1, top = -1, right = -1, bottom = -1;
    for (const std::string& s : r.out) {
        // Picks the title by its position 40 30 and its height 50, then by its text.
        if (s.rfind("ink: 40 30 50 ", 0) == 0 && s.find(": Демо платформы") != std::string::npos) {
            ASSERT_EQ(std::sscanf(s.c_str(), "ink: 40 30 50 %d %d %d %d", &left, &top, &right, &bottom), 4) << s;
        }
    }
    ASSERT_LT(left, right);
    ASSERT_LT(top, bottom);

    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    // Starts inside out so that the first matching pixel sets all four edges. With no match the
    // box stays impossible and the comparisons fail.
    int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) == 0x9600FFu) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                // The right and bottom edges are exclusive: a last coloured column 99 gives 100.
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    cairo_surface_destroy(img);
    EXPECT_EQ(x0, left);
    EXPECT_EQ(y0, top);
    EXPECT_EQ(x1, right);
    EXPECT_EQ(y1, bottom);
}

}  // namespace
