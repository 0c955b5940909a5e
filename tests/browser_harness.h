// Runs Morlin headless inside a test: the program runs in a child process
// (each run needs a fresh program), over a script of steps.  Each step is a
// function that runs when the program has handled everything posted before
// it; it may post input or push driver commands, and checks the state with
// the usual EXPECT macros.  The child's failures make the run fail.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/browser.h"
#include "kit/drawing.h"
#include "platform/headless.h"

namespace bt {

using Step = std::function<void()>;

struct Options {
    int width = 800;
    int height = 600;
    int timeoutSeconds = 900;
    // Runs in the child after the program has ended (or its script ran out).
    std::function<void()> after;
};
// Options for a client of the given size, everything else as by default.
inline Options Size(int width, int height) {
    Options o;
    o.width = width;
    o.height = height;
    return o;
}

// Runs the steps in a child process; true when it ended normally with every
// expectation held (the child's messages are on the test's output).
bool RunMorlin(const std::vector<Step>& steps, const Options& options = Options());

// Input as a user gives it; positions in design units (800 by 600).
void Key(int ch);
void Move(double x, double y);
void Press(double x, double y);    // button down
void Release(double x, double y);  // button up
void Click(double x, double y);    // move, down, up
void Command(int id);              // a menu command
void Scroll(int action, int position = 0);
// Driver commands (open C.I, press N, dialog ...), run before the next step.
void Driver(const std::vector<std::string>& commands);

// Design position of the middle of contents row k, and of card k on the
// grid as it is scrolled now.
inline double RowY(int k) { return 30.0 * k + 52; }
inline double CardX(int k) { return 258 * ((k - 1) % 3) + 134; }
inline double CardY(int k) { return 180 * ((k - 1) / 3) + 95 - 18 * ScrollPos; }

// Whether the program's main window is still there.
bool ProgramRunning();
// Pixels of the screen that are not white, counted on every second pixel of
// every second row.
long InkPixels();
// The screen as PNG bytes, for comparing two pictures.
std::string ScreenBytes();
// Where the texts stand one right after the other in a text log: the index
// of the first, or -1.
int FindTexts(const std::vector<headless::TextRecord>& log, const std::vector<std::string>& texts);

}  // namespace bt

// Where a drawing put entry i on the device: the place whose pixels a test
// looks at.  A device value no chapter reads, so the Drawing keeps it to its
// own words and names this reader of the tests its friend.
inline Pt DrawnAt(const Drawing& drawing, int i) { return drawing.At(i); }
// The same for a free point of the drawing's units.
inline Pt DrawnAt(const Drawing& drawing, Pt p) { return drawing.At(p); }
