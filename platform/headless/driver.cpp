// The generic headless driver: command line, script file, WinMain.
//
// Every driver shares this parser.  A command may be given as one argument
// ("shot a.png") or as several words (shot a.png); the words are gathered
// into commands here, a new command starting at each command name.  Every
// number is read strictly, and the whole script is checked before the
// program starts: anything malformed ends the driver with a message and
// exit status 2.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/common/backend.h"
#include "platform/headless.h"
#include "platform/headless/script.h"

namespace headless {
namespace {

// The largest script file read: far more than any script needs, and a
// device or a runaway file is refused before it fills the memory.
constexpr size_t MaxScriptBytes = 4 << 20;
// How long a script source may give no byte before it is refused: a pipe
// that delivers takes far less, and a FIFO nobody writes does not hang the
// driver.
constexpr int ScriptWaitSeconds = 5;

void PrintUsage(std::FILE* out, const std::string& program) {
    std::fprintf(out, "usage: %s [--size WxH] [--time YYYY-MM-DDTHH:MM:SS] [--seed N] [-f SCRIPT] [COMMAND ...]\n",
                 program.c_str());
}

int Usage(const std::string& program, const std::string& complaint) {
    Tell(complaint);
    PrintUsage(stderr, program);
    return 2;
}

bool IsOption(const std::string& a) { return a == "--size" || a == "--time" || a == "--seed" || a == "-f"; }

SeedHook& TheSeedHook() {
    static SeedHook hook;
    return hook;
}

// Whether the command being gathered is a dialog text, which takes every
// word up to the end.
bool GathersText(const std::vector<std::string>& line) {
    return line.size() > 2 && line[0] == "dialog" && line[2] == "text";
}

// Whether the word w goes on the command being gathered rather than
// starting a new one.
bool Continues(const std::set<std::string>& names, const std::vector<std::string>& line, const std::string& w) {
    if (line.empty()) return false;
    const std::string& head = line[0];
    if (w == "px") {
        // "click px 10 10" goes on; "px click 10 10" starts a command.
        static const std::set<std::string> mouse = {"move", "down", "up", "click", "rdown", "rup", "drag"};
        return line.size() == 1 && mouse.count(head);
    }
    if (!names.count(w)) return true;
    // A command name as the argument: the character "up", the scroll bar's
    // "up" and "down", the mouse command after "px".
    if (line.size() == 1 && (head == "px" || head == "scroll" || head == "char")) return true;
    // dialog ID press|check|text CONTROL ...: the text runs to the end.
    if (head == "dialog") return line.size() < 4 || GathersText(line);
    return false;
}

// The arguments as options and whole commands: an argument holding a blank
// is a command of its own, a word starting with "--" an option (a '-' and a
// letter too, where no command is being gathered: "-5" may be a coordinate);
// other words are gathered.
std::vector<std::string> Regroup(int argc, char** argv) {
    std::set<std::string> names;
    for (const std::string& n : CommandNames()) names.insert(n);
    std::vector<std::string> out;
    std::vector<std::string> line;
    auto flush = [&] {
        if (line.empty()) return;
        std::string joined;
        for (const std::string& w : line) joined += (joined.empty() ? "" : " ") + w;
        out.push_back(joined);
        line.clear();
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (IsOption(a)) {
            flush();
            out.push_back(a);
            if (i + 1 < argc) out.push_back(argv[++i]);
        } else if (a.find_first_of(" \t") != std::string::npos || (a.size() > 1 && a[0] == '-' && line.empty()) ||
                   (a.compare(0, 2, "--") == 0 && !GathersText(line))) {
            flush();
            out.push_back(a);
        } else if (a.empty() && !GathersText(line)) {
            // An empty argument is no word: it stays a command of its own,
            // which the check refuses (a dialog text may be empty).
            flush();
            out.push_back(a);
        } else if (Continues(names, line, a)) {
            line.push_back(a);
        } else {
            flush();
            line.push_back(a);
        }
    }
    flush();
    return out;
}

// YYYY-MM-DDTHH:MM:SS exactly: digits where the digits go, and a real date.
bool ParseStart(const std::string& v) {
    static const char pattern[] = "dddd-dd-ddTdd:dd:dd";
    if (v.size() != sizeof pattern - 1) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (pattern[i] == 'd' ? (v[i] < '0' || v[i] > '9') : v[i] != pattern[i]) return false;
    }
    int64_t ms;
    return plat::ParseTime(v, &ms);
}

// The first control character of a line other than the blank's kin the
// words are split at (space and tab), or npos.
size_t StrayControl(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return i;
    }
    return std::string::npos;
}

std::string ControlName(unsigned char c) {
    switch (c) {
    case 0: return "a NUL byte";
    case '\r': return "a carriage return";
    case '\n': return "a line end";
    case '\v': return "a vertical tab";
    case '\f': return "a form feed";
    default: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "the control character \\x%02X", c);
        return buf;
    }
    }
}

// Reads the whole of a script source into *text.  The source is opened
// without blocking (the open of a FIFO waits for a writer otherwise) and
// read as its bytes come: a pipe or FIFO whose writer delivers and closes is
// read to its end, one that gives no byte for ScriptWaitSeconds (no writer,
// or a writer that neither writes nor closes) is refused, and so is anything
// that passes MaxScriptBytes.  The complaint is empty on success.
std::string ReadSource(const std::string& path, std::string* text) {
    const std::string refused = "cannot read script " + Echo(path) + ": ";
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refused + std::strerror(errno);
    auto fail = [&](const std::string& why) {
        close(fd);
        return refused + why;
    };
    struct stat st;
    if (fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail("it is a directory");
    using Clock = std::chrono::steady_clock;
    const auto wait = std::chrono::seconds(ScriptWaitSeconds);
    auto lastByte = Clock::now();
    char buf[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(lastByte + wait - Clock::now());
        if (left.count() <= 0)
            return fail("no byte came for " + std::to_string(ScriptWaitSeconds) +
                        " seconds and it did not end (a pipe or FIFO that nobody writes or closes?)");
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno != EINTR) return fail(std::strerror(errno));
        if (polled <= 0) continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
        if (n == 0) break;
        lastByte = Clock::now();
        text->append(buf, static_cast<size_t>(n));
        if (text->size() > MaxScriptBytes)
            return fail("it is larger than " + std::to_string(MaxScriptBytes >> 20) + " MiB");
    }
    close(fd);
    return "";
}

// Reads a script file: one command a line; blank lines and lines starting
// with '#' are skipped, a byte-order mark before the first line and the CR of
// a CRLF ending are dropped.  The complaint is empty on success.
std::string ReadScript(const std::string& path, std::vector<std::string>* lines) {
    std::string text;
    if (std::string complaint = ReadSource(path, &text); !complaint.empty()) return complaint;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (size_t at = StrayControl(line); at != std::string::npos)
            return "script " + Echo(path) + ", line " + std::to_string(number) + ": " +
                   ControlName(static_cast<unsigned char>(line[at])) + " inside the line ('" + Echo(line) +
                   "'); words are separated by blanks";
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        lines->push_back(line);
    }
    return "";
}

}  // namespace

bool ParseSize(const std::string& text, int* w, int* h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long long a, b;
    if (!ParseWhole(text.substr(0, x), 1, MaxScreenSide, &a) || !ParseWhole(text.substr(x + 1), 1, MaxScreenSide, &b))
        return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

std::string SizeComplaint(const std::string& text) {
    return "--size takes WxH (whole numbers 1-" + std::to_string(MaxScreenSide) + "), got '" + Echo(text) + "'";
}

bool ParseSeed(const std::string& text, uint32_t* seed) {
    long long v;
    if (!ParseWhole(text, 0, UINT32_MAX, &v)) return false;
    *seed = static_cast<uint32_t>(v);
    return true;
}

std::string SeedComplaint(const std::string& text) {
    return "--seed takes a whole number 0-" + std::to_string(UINT32_MAX) + ", got '" + Echo(text) + "'";
}

void SetSeedHook(SeedHook hook) { TheSeedHook() = std::move(hook); }

int RunDriver(int argc, char** argv) {
    // Before anything is written: a reader that leaves or the file-size
    // limit is then a failed write, reported, never a silent end, and a
    // signal that ends the run leaves no temporary behind.
    GuardOutputs();
    const std::string program = Printable(argc > 0 ? argv[0] : "driver");
    SetProgramName(program);
    std::vector<std::string> args = Regroup(argc, argv);
    Config config;
    bool seeded = false;
    uint32_t seed = 0;
    std::vector<std::string> fileLines, argLines;
    // Each option once: a second value would silently win over the first.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (IsOption(a) && !given.insert(a).second) return Usage(program, a + " is given twice");
        const std::string* v = IsOption(a) && i + 1 < args.size() ? &args[++i] : nullptr;
        if (a == "--size") {
            if (!v || !ParseSize(*v, &config.width, &config.height)) return Usage(program, SizeComplaint(v ? *v : ""));
        } else if (a == "--seed") {
            if (!v || !ParseSeed(*v, &seed)) return Usage(program, SeedComplaint(v ? *v : ""));
            if (!TheSeedHook()) return Usage(program, "--seed: this program deals nothing at random");
            seeded = true;
        } else if (a == "--time") {
            if (!v || !ParseStart(*v))
                return Usage(program,
                             "--time takes a date and time YYYY-MM-DDTHH:MM:SS, a real date of the years "
                             "1601 to 9999, got '" +
                                 Echo(v ? *v : "") + "'");
            config.startTime = *v;
        } else if (a == "-f") {
            if (!v) return Usage(program, "-f takes a script file");
            std::string complaint = ReadScript(*v, &fileLines);
            if (!complaint.empty()) return Usage(program, complaint);
        } else if (a == "--help" || a == "-h") {
            // Asked for, the usage is the output.
            PrintUsage(stdout, program);
            std::printf("runs the program over a script of input commands (see the README)\n");
            const std::string failure = CloseStandardOutput();
            if (!failure.empty()) Tell(failure);
            return failure.empty() ? 0 : 1;
        } else if (a.size() > 1 && a[0] == '-' && a.find(' ') == std::string::npos) {
            return Usage(program, "unknown option " + Echo(a));
        } else {
            argLines.push_back(a);
        }
    }
    for (size_t i = 0; i < argLines.size(); ++i) {
        const std::string& line = argLines[i];
        // An argument of blanks only holds no word, as an empty one does.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            Tell("malformed command '" + Echo(line) + "': " + (line.empty() ? "an empty argument" : "blanks only") +
                 (i > 0 ? " after '" + Echo(argLines[i - 1]) + "'" : std::string()) +
                 "; a command is one or more words");
            return 2;
        }
        if (size_t at = StrayControl(line); at != std::string::npos)
            return Usage(program, ControlName(static_cast<unsigned char>(line[at])) + " inside the command '" +
                                      Echo(line) + "'; words are separated by blanks");
    }
    std::vector<std::string> script = fileLines;
    script.insert(script.end(), argLines.begin(), argLines.end());

    // The configuration first, so that the checks below know the client's
    // size (positions scaled from design units are checked against it).
    if (!Configure(config)) return Usage(program, "bad configuration");
    // Refuse a malformed or unknown command before the program starts.
    for (const std::string& line : script) {
        bool known = false;
        std::vector<std::string> words = SplitWords(line);
        std::string complaint = CheckCommand(words, &known);
        if (!known) complaint = "unknown command";
        if (!complaint.empty()) {
            Tell("malformed command '" + Echo(line) + "': " + complaint);
            return 2;
        }
    }

    SetScript(script);
    if (seeded) TheSeedHook()(seed);
    // The pictures are put in place when the run ends, all of them or,
    // after a failed write, none.
    HoldOutputs();
    static char commandLine[] = "";
    HINSTANCE instance = plat::NewHandle(plat::KindInstance, nullptr);
    // A program that refuses to start (or ends with a status of its own)
    // gives the driver its status.
    int status = WinMain(instance, nullptr, commandLine, SW_SHOWNORMAL);
    if (status == 0 && HadScriptError()) status = 2;
    if (status == 0) {
        if (size_t left = RemainingCommands())
            Tell("note: the program ended with " + std::to_string(left) + " command(s) of the script left");
        for (const std::string& note : UnusedDialogAnswers()) Tell("note: " + note);
    }
    // What the script printed (records, reports, texts) is the driver's
    // output: one that did not all go out fails the run.
    const std::string failure = CloseStandardOutput();
    if (!failure.empty()) {
        Tell(failure);
        if (status == 0) status = 1;
    }
    if (!failure.empty() || AnyHeldOutputFailed()) {
        DiscardHeldOutputs();
    } else if (const std::string unplaced = CommitHeldOutputs(); !unplaced.empty()) {
        Tell(unplaced);
        if (status == 0) status = 1;
    }
    return status;
}

}  // namespace headless
