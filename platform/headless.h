// Control of the headless backend, for the drivers in tools/ and for tests.
// Program code never includes this header.
//
// The headless backend has no window system: the configured size is the
// screen's, and the client area of every maximised window is the largest
// 4:3 rectangle of it, as a window's is (the screen's pictures show it
// centred, the rest in the margin's grey; pointer positions in pixels are
// the client's), Sleep advances the clock
// instead of waiting, and input comes from a script.  GetMessageA takes the
// next script command whenever the message queue is empty, turns it into
// input messages or carries it out (pictures, reports, clock), and returns
// WM_QUIT once the script is exhausted.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win.h"

namespace headless {

// The generic driver: parses `[--size WxH] [--time T] [-f SCRIPT] [COMMAND...]`,
// configures the backend, runs WinMain over the script and returns the exit
// code (2 after a malformed command line, script or command).  A command is
// one argument ("shot a.png") or several words (shot a.png): the words are
// gathered into commands, a new one starting at each command name.  A
// program's driver in tools/ installs its hooks and names its own commands
// (SetProgramCommands) first and then calls this from main.
int RunDriver(int argc, char** argv);

// The largest side of a screen the drivers take, in pixels.
constexpr int MaxScreenSide = 16384;
// A screen size as the drivers' --size takes it: WxH, each side a whole
// number 1 to MaxScreenSide and nothing else.  False (*w and *h untouched)
// for anything else; SizeComplaint is the message that refuses it.
bool ParseSize(const std::string& text, int* w, int* h);
std::string SizeComplaint(const std::string& text);
// A seed as --seed takes it: a whole number 0 to 4294967295.
bool ParseSeed(const std::string& text, uint32_t* seed);
std::string SeedComplaint(const std::string& text);
// Gives the program's random generator its state before the program
// starts: --seed N calls it with N, so that the same seed and the same
// script deal the same layouts.  A driver without one refuses --seed.
using SeedHook = std::function<void(uint32_t seed)>;
void SetSeedHook(SeedHook hook);

// A file a driver writes: every write and the close are checked, and the
// first failure is kept, naming the file ("cannot write PATH: REASON"), so
// that the driver can say what it could not write and end with status 1.
// After a failure the later writes do nothing.  The bytes go to a
// temporary file beside PATH, which Commit renames over it once it is
// whole: a failed or abandoned file leaves nothing behind (and an earlier
// file of that name as it was).  A file a rename cannot replace (a FIFO, a
// device, a terminal, the standard output) is written in place; a FIFO
// that no process reads is refused at once, and one whose reader leaves
// before the end fails as a full disk does.  Through a symbolic link the
// file it names is written, the link kept; a link to a name that does not
// exist yet creates that file where its directory exists and is refused
// otherwise.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary of a file never committed.
    ~OutputFile();
    // Starts the file; false, with the failure kept, when it cannot.
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const void* data, size_t size);
    // Writes out what is buffered and closes the file: false when that or
    // any write before it failed (the temporary is then removed).
    bool Close();
    // Closes the file and puts it in place under its name: false when it
    // or any write before it failed, or the rename did.
    bool Commit();
    // Closes the file and removes its temporary: a run that failed leaves
    // none of its files.
    void Discard();
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // The file it puts in place (through a symbolic link, the file linked to).
    const std::string& Target() const { return target_; }

private:
    bool OpenInPlace(bool fifo);
    void Fail(int error);
    void SetTemporary(const std::string& name);
    void ClearTemporary();
    std::FILE* file_ = nullptr;
    std::string path_;                      // as given, for the messages
    std::string target_;                    // what the temporary replaces
    std::string temporary_;                 // "" for a file written in place
    const char** temporarySlot_ = nullptr;  // where the signal handler finds it
    std::string failure_;
};
// Keeps the signals that would end the program in the middle of an output
// from leaving it broken: SIGXFSZ (the file-size limit) and SIGPIPE (a
// reader that left) are ignored, so that the write fails instead (EFBIG,
// EPIPE) and the failure is reported and cleaned up; SIGTERM, SIGINT and
// SIGHUP remove every temporary before they end the program as they would
// have (a signal the program was started to ignore stays ignored).  A
// driver does this as it starts, every OutputFile as it opens.
void GuardOutputs();
// Why a name cannot be an output's, or "" when it can: a part of it longer
// than a file name may be (NAME_MAX), or the whole longer than a path may
// be (PATH_MAX, less what the temporary beside it adds).  The drivers
// refuse such a name with their other malformed commands and options.
std::string OutputNameComplaint(const std::string& path);
// A run's outputs all or none.  After HoldOutputs the pictures
// SaveScreenPng writes wait, whole, as temporaries (HoldOutput), until the
// run ends: CommitHeldOutputs puts every one in place (the first failure,
// or "" when all are), DiscardHeldOutputs removes them all.  A picture
// that failed marks the run (AnyHeldOutputFailed).
void HoldOutputs();
bool HoldingOutputs();
void HoldOutput(std::unique_ptr<OutputFile> file);
void HeldOutputFailed();
bool AnyHeldOutputFailed();
std::string CommitHeldOutputs();
void DiscardHeldOutputs();
// Writes out what the standard output holds, keeping the reason of a
// failure for CloseStandardOutput: every command that prints calls it.
void FlushStandardOutput();
// Writes out and closes the standard output: the complaint ("cannot write
// the standard output: REASON") when that or any write to it failed, empty
// when all went out.  A driver calls it last, after its final output.
std::string CloseStandardOutput();

struct Config {
    int width = 800;
    int height = 600;
    // Universal time the clock starts at, "YYYY-MM-DDTHH:MM:SS".
    std::string startTime = "2026-09-01T09:00:00";
    // Make the fonts ready at start-up, as the window does during its intro
    // (otherwise each font is made at its first use, which nobody waits on
    // headless but which a timing of the steps would count).
    bool prepareFontsAhead = false;
};
// Call before WinMain.  Returns false on a malformed start time.
bool Configure(const Config& config);

// One text drawn on a window's screen device context.
struct TextRecord {
    int x, y;
    COLORREF colour;
    std::string face;
    int height;
    int style;         // 0 normal, 1 bold, 2 bold italic, 3 italic
    std::string text;  // UTF-8
    // The box of the pixels the text inks on the surface (right and bottom
    // exclusive); empty (inkLeft == inkRight) for a text that inks nothing
    // or is written turned.
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    // Written as part of a text page (MarkPageText); not in the record's
    // hash.
    bool page = false;
};

// The font a logged text was written in: its height, its face and its style
// as TextRecord gives them (0 normal, 1 bold, 2 bold italic, 3 italic).
inline LOGFONTA FontOfText(int height, int style, const std::string& face) {
    LOGFONTA spec{};
    spec.lfHeight = height;
    spec.lfWeight = style == 1 || style == 2 ? FW_BOLD : FW_NORMAL;
    spec.lfItalic = style == 2 || style == 3;
    std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", face.c_str());
    return spec;
}

// Script: commands are lines of blank-separated words (see the README for the
// list).  Program drivers extend it with a hook that sees every command
// first and returns true when it handled it.
void SetScript(std::vector<std::string> commands);
// Inserts commands at the front of the remaining script (a hook uses this to
// continue a command after the messages it posted have been handled).
void PushFrontCommands(const std::vector<std::string>& commands);
using CommandHook = std::function<bool(const std::vector<std::string>& words)>;
void SetCommandHook(CommandHook hook);
// The program's own commands: their names (so that the command line's words
// gather into them and the check before the start knows them) and the check
// of one such command's words, which returns the complaint about a malformed
// command and an empty string for a sound one.
using CommandCheck = std::function<std::string(const std::vector<std::string>& words)>;
void SetProgramCommands(std::vector<std::string> names, CommandCheck check);
// Extra lines for the `report` command (after "title: ...").
using ReportHook = std::function<void(FILE* out)>;
void SetReportHook(ReportHook hook);
// The scale from design units (800x600) to client pixels that mouse commands
// use; by default the client size divided by 800 and 600.
using ScaleHook = std::function<void(double* sx, double* sy)>;
void SetScaleHook(ScaleHook hook);
// Called at every Sleep, before the clock moves on: where the window would
// show what was drawn and wait, so that a driver can time an animation's
// frames one by one.
using SleepHook = std::function<void(DWORD milliseconds)>;
void SetSleepHook(SleepHook hook);

// Posts input to the program's top window as a real pointer or key would.
// Mouse positions here are client pixels.
void PostInput(UINT message, WPARAM wParam, LPARAM lParam);

// An error in the script: printed to stderr; the driver exits non-zero.
void ScriptError(const std::string& message);
bool HadScriptError();

// Inspection.
HWND TopWindow();  // the window shown last and not destroyed
int ClientWidth();
int ClientHeight();
// The top window's screen as a PNG file; false when it cannot be written
// (the reason in *failure, "cannot write PATH: REASON", when given).
bool SaveScreenPng(const char* path, std::string* failure = nullptr);
// Writes every pixel the top window's screen holds pending, as showing it in
// a window would (the bench counts that work in a screen's time).
void SettleScreen();
// The picture record's line for the top window's screen: a hash of its
// pixels (settled first) and a hash of the texts drawn since the last
// TakeTexts (which this takes), as "PIXELS TEXTS", sixteen hex digits each.
std::string ScreenRecord();
// Texts drawn since the last call (or the last `texts`): the most recent
// 10000 of them, so that a run that never asks does not grow.
std::vector<TextRecord> TakeTexts();
// The same texts, left in place for the next TakeTexts.
std::vector<TextRecord> DrawnTexts();
std::string WindowTitle();  // UTF-8
int ScrollPos();
bool ScrollBarVisible();
// Moves the clock on; false (the clock unchanged) for a negative advance or
// one that would carry it past the end of the year 9999.
bool AdvanceClock(double seconds);
// The clock's reading as milliseconds since it started, and the clock put
// back to an earlier reading (false, the clock unchanged, for a reading
// before its start or after now): morlin-bench hands the items after a game
// the clock the game found, however long its route slept.
int64_t ClockElapsedMs();
bool PutClockBack(int64_t elapsedMs);
bool MenuItemGrayed(UINT id);

// Answers for the next time a dialog opens (see the README's `dialog` command).
void QueueDialogAnswer(int dialogNumber, const std::vector<std::string>& action);

// Messages.  Printable shows every byte of s that is not part of a
// printable UTF-8 character as \xNN (a message never writes a control, a
// format character such as U+FEFF or U+202E, the line or paragraph
// separator U+2028 or U+2029, or a broken sequence to the terminal); Echo does the same for an argument
// quoted in a message and cuts it after MaxEchoBytes of its bytes (never
// inside a character), marking the cut with "…".  Every message, the
// script's errors and notes included, is printed by Tell, which starts it
// with the program's name and passes it through Printable.
constexpr size_t MaxEchoBytes = 200;
std::string Printable(const std::string& s);
std::string Echo(const std::string& s);
// The name every message starts with: the driver's as it was started
// (RunDriver sets it from argv[0]); "headless" until a driver names itself.
void SetProgramName(const std::string& name);
// Prints "NAME: MESSAGE" on standard error, the message made printable.
void Tell(const std::string& message);

// The strict numbers that scripts and command lines take: ASCII digits, a
// leading '-' only where min is negative, for a decimal an optional fraction
// ".DIGITS"; no blanks, '+', exponent or hexadecimal, at most 15 significant
// digits, and the value within [min, max].  False (and *value untouched)
// for anything else.
bool ParseWhole(const std::string& text, long long min, long long max, long long* value);
bool ParseDecimal(const std::string& text, double min, double max, double* value);

}  // namespace headless
