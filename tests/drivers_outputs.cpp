// What the drivers and the bench write: a command line they cannot honour
// is refused before any file is created, an output that cannot be written
// is named with its reason and fails the run, leaving none of the run's
// outputs, a FIFO is written only when a process reads it, and a seed
// repeats a run's deals.
#include <dirent.h>
#include <poll.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "tests/drivers_support.h"

#ifndef MORLIN_BENCH
#error "MORLIN_BENCH must name morlin-bench"
#endif
#ifndef MORLIN_HEADLESS
#error "MORLIN_HEADLESS must name morlin-headless"
#endif
#ifndef HALLOR_HEADLESS
#error "HALLOR_HEADLESS must name hallor-headless"
#endif

namespace {

using drivers::Drive;
using drivers::Result;

// A directory of its own for a test's outputs, empty at the start.
struct Scratch {
    std::string dir = drivers::TempPath("outputs");
    Scratch() { mkdir(dir.c_str(), 0700); }
    ~Scratch() {
        for (const std::string& name : Names()) std::remove((dir + "/" + name).c_str());
        rmdir(dir.c_str());
    }
    std::string operator/(const std::string& name) const { return dir + "/" + name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (const dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
};

std::set<std::string> NamesIn(const Scratch& s) {
    const std::vector<std::string> names = s.Names();
    return {names.begin(), names.end()};
}

std::string Listed(const std::set<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += "[" + n + "] ";
    return list;
}

// Long enough for a driver that is slow on a loaded machine, short of the
// test's own timeout: a driver that waits for ever is killed at it.
constexpr std::chrono::seconds Deadline{40};

std::string Trace(const std::vector<std::string>& args) {
    std::string trace;
    for (const std::string& a : args) trace += "[" + a + "] ";
    return trace;
}

// Every argument the bench cannot honour is refused with a message and
// status 2 before it creates any of the outputs it was given.
TEST(BenchArguments, RefusedBeforeAnyOutputIsCreated) {
    Scratch s;
    const std::string record = s / "record", texts = s / "texts", words = s / "words";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--size", "99999999999x1"}, "--size takes WxH (whole numbers 1-16384), got '99999999999x1'"},
        {{"--size", "16385x600"}, "--size takes WxH (whole numbers 1-16384), got '16385x600'"},
        {{"--size", "0x600"}, "--size takes WxH (whole numbers 1-16384), got '0x600'"},
        {{"--size", "800x-1"}, "--size takes WxH (whole numbers 1-16384), got '800x-1'"},
        {{"--size", "800x0"}, "--size takes WxH (whole numbers 1-16384), got '800x0'"},
        {{"--size", "800x600", "--size", "800x600"}, "--size is given twice"},
        {{"--chapters", "99"}, "there is no chapter 99"},
        {{"--chapters", "3-1"}, "the range 3-1 runs backwards"},
        {{"--chapters", "-5"}, "'-5' is neither a chapter nor a range"},
        {{"--chapters", ""}, "the list is empty"},
        {{"--chapters", "1,"}, "an empty piece"},
        {{"--chapters", "1", "--chapters", "2"}, "--chapters is given twice"},
        {{"--record", record}, "--record is given twice"},
        {{"--seed", "1", "--seed", "1"}, "--seed is given twice"},
        {{"--seed", "-1"}, "--seed takes a whole number 0-4294967295, got '-1'"},
        {{"--shots", s / "shots"}, "--shots and --record are two walks"},
        {{"--page-words", words, "--hidden-pages", words, s / "faults"}, "two walks"},
        {{"--hidden-pages", s / "missing", s / "faults"}, "cannot read " + s / "missing"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--seed"}, "--seed takes a value"},
        // A name the system cannot hold.
        {{"--page-words", s / std::string(256, 'w')}, "its part '" + std::string(200, 'w') + "…' is 256 bytes long"},
        {{"--hidden-pages", words, std::string(4088, 'f')}, "the name is 4088 bytes long, more than the 4087"},
    };
    for (const Case& c : cases) {
        // Every case names the record and texts it would write.
        std::vector<std::string> args = {"--record", record, "--texts", texts};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(Trace(args));
        const Result r = Drive(MORLIN_BENCH, args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(r.ErrHas("morlin-bench: ")) << r.err;
        EXPECT_TRUE(r.ErrHas(c.message)) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(s.Names().empty()) << s.Names().front();
    }
    // An output that goes beside the record, or with another output, needs it.
    const std::vector<Case> alone = {
        {{"--texts", texts}, "--texts writes beside the record: it needs --record FILE"},
        {{"--page-words", words}, "--page-words writes beside the record"},
        {{"--record", record, "--shown"}, "--shown says which texts --texts writes"},
    };
    for (const Case& c : alone) {
        SCOPED_TRACE(Trace(c.args));
        const Result r = Drive(MORLIN_BENCH, c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(r.ErrHas(c.message)) << r.err;
        EXPECT_TRUE(s.Names().empty()) << s.Names().front();
    }
}

// A write or close that fails, of any output, is a message naming the file
// and status 1; the forms the tools use still write what they should.
TEST(BenchArguments, AFailedWriteIsNamedAndFailsTheRun) {
    Scratch s;
    struct Case {
        std::vector<std::string> args;
        std::string message;
        std::string output;  // where the standard output goes ("" for a file)
    };
    const std::vector<Case> cases = {
        {{"--record", "/dev/full"}, "cannot write /dev/full: No space left on device", ""},
        {{"--record", "/dev/null", "--texts", "/dev/full"}, "cannot write /dev/full", ""},
        {{"--record", "/dev/null", "--page-words", "/dev/full"}, "cannot write /dev/full", ""},
        {{"--record", "/nonexistent/record"}, "cannot write /nonexistent/record: No such file or directory", ""},
        {{"--shots", "/nonexistent/x"}, "cannot write /nonexistent/x/", ""},
        {{"--shots", "/dev/full"}, "cannot write /dev/full/", ""},
        {{}, "cannot write the standard output: No space left on device", "/dev/full"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--size", "800x600", "--chapters", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(Trace(args));
        const Result r = Drive(MORLIN_BENCH, args, {}, c.output);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(r.ErrHas("morlin-bench: " + c.message)) << r.err;
    }
    // The tools' own forms: the record to /dev/null beside texts or page
    // words, then the walk with the pages hidden over those words.
    const std::string texts = s / "texts", words = s / "words", faults = s / "faults";
    const std::vector<std::vector<std::string>> sound = {
        {"--record", "/dev/null", "--texts", texts, "--shown"},
        {"--record", "/dev/null", "--page-words", words},
        {"--record", "/dev/null", "--hidden-pages", words, faults},
        {"--shots", s.dir, "--seed", "7"},
    };
    for (const std::vector<std::string>& extra : sound) {
        std::vector<std::string> args = {"--size", "800x600", "--chapters", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        SCOPED_TRACE(Trace(args));
        const Result r = Drive(MORLIN_BENCH, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.Has("illustrations: ")) << r.out;
    }
    EXPECT_NE(drivers::Slurp(texts).find("1.1-0\ttitle\t"), std::string::npos);
    EXPECT_NE(drivers::Slurp(words), "");
    EXPECT_EQ(drivers::Slurp(faults), "");
    struct stat st;
    EXPECT_EQ(stat((s / "1.1-0.png").c_str(), &st), 0);
}

// The ways an output fails, each with the reason its message gives: a
// full disk (a name that leads to /dev/full), a missing directory, a
// directory the run may not write, a FIFO that no process reads, the
// file-size limit, and the standard output on a full disk.
struct FailureKind {
    std::string what;
    std::string reason;
    bool needsLimitedUser = false;  // the permission case means nothing to root
    drivers::Limits limits;
    std::string output;  // where the standard output goes ("" for a file)
};

// Sets up a scratch directory for the failure kinds: the fixtures (a
// FIFO, a directory without write permission, a link to /dev/full) whose
// names a run may leave; the failing name for `stem` under each kind.
struct FailingNames {
    const Scratch& s;
    explicit FailingNames(const Scratch& scratch) : s(scratch) {
        mkfifo((s / "fifo.png").c_str(), 0600);
        mkdir((s / "locked").c_str(), 0500);
        if (symlink("/dev/full", (s / "full.png").c_str()) != 0) ADD_FAILURE() << "no link to /dev/full";
    }
    std::set<std::string> Fixtures() const { return {"fifo.png", "locked", "full.png"}; }
    // The name that fails `kind` for an output called `stem`, or the
    // output's own name where the run's limits or standard output fail it.
    std::string For(const std::string& kind, const std::string& stem) const {
        if (kind == "full disk") return s / "full.png";
        if (kind == "missing directory") return s / ("missing/" + stem);
        if (kind == "no permission") return s / ("locked/" + stem);
        if (kind == "fifo") return s / "fifo.png";
        return s / stem;
    }
};

const std::vector<FailureKind>& FailureKinds() {
    static const std::vector<FailureKind> kinds = {
        {"full disk", "No space left on device", false, {}, ""},
        {"missing directory", "No such file or directory", false, {}, ""},
        {"no permission", "Permission denied", true, {}, ""},
        {"fifo", "it is a FIFO that no process reads", false, {}, ""},
        {"file-size limit", "File too large", false, {2048, {}}, ""},
        {"standard output", "", false, {}, "/dev/full"},
    };
    return kinds;
}

// What a directory holds, "." and ".." aside (temporaries included).
std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

// A walk of the bench and its outputs: the option each name follows and
// the name in the scratch directory.
struct BenchWalk {
    std::string name;
    std::vector<std::pair<std::string, std::string>> outputs;
    // What it walks: the pictures of --shots at a smaller size and of a
    // chapter without a game, whose first picture is `first`.
    std::vector<std::string> walk;
    std::string first;
};

const std::vector<std::string> ChapterOne = {"--size", "800x600", "--chapters", "1"};

void PrintTo(const BenchWalk& walk, std::ostream* os) { *os << walk.name; }

class BenchOutputs : public ::testing::TestWithParam<BenchWalk> {};


// Each output of the walk, failed each way: the run names the output and
// the reason, ends with status 1 and leaves none of its outputs (each is
// written to a temporary beside it and put in place only once all of them
// are whole); the fixtures alone stay.  The walk with the pages hidden is
// given page words that drawing covers, so that its fault output has lines
// to write.
TEST_P(BenchOutputs, AFailedOutputNamesItsReasonAndLeavesNoneOfTheRunsOutputs) {
    std::string covered;
    for (int k = 0; k < 60; ++k) {
        covered += "1.1-0\t10\t" + std::to_string(100 + k) + "\t0\tTimes New Roman\t60\t0: ";
        for (int letter = 0; letter < 30; ++letter) covered += "Ж";
        covered += "\n";
    }
    const std::string words = drivers::WriteFile("covered_words", covered);
    const BenchWalk& walk = GetParam();
    for (size_t failing = 0; failing < walk.outputs.size(); ++failing) {
        for (const FailureKind& kind : FailureKinds()) {
            if (kind.needsLimitedUser && geteuid() == 0) continue;
            // The standard output and the file-size limit fail every output
            // of the run, whichever is "failing": the walk ends at the first
            // failure, which the message names.
            const bool wholeRun = !kind.output.empty() || kind.limits.fileBytes > 0;
            if (wholeRun && failing > 0) continue;
            Scratch s;
            const FailingNames names(s);
            std::set<std::string> fixtures = names.Fixtures(), pictureFixtures;
            std::vector<std::string> args = walk.walk;
            std::string failed;
            for (size_t k = 0; k < walk.outputs.size(); ++k) {
                const auto& [option, stem] = walk.outputs[k];
                std::string name = k == failing ? names.For(kind.what, stem) : s / stem;
                if (k == failing) failed = name;
                args.push_back(option);
                if (option == "--hidden-pages") args.push_back(words);
                if (option == "--shots") {
                    // A directory of its own, whose first picture fails.
                    failed = (kind.what == "missing directory" ? name : s / stem) + "/" + walk.first;
                    if (kind.what != "missing directory") {
                        name = s / stem;
                        mkdir(name.c_str(), kind.what == "no permission" ? 0500 : 0700);
                        fixtures.insert(stem);
                    }
                    if (kind.what == "fifo") mkfifo(failed.c_str(), 0600);
                    if (kind.what == "full disk" && symlink("/dev/full", failed.c_str()) != 0) ADD_FAILURE();
                    if (kind.what == "fifo" || kind.what == "full disk") pictureFixtures.insert(walk.first);
                }
                args.push_back(name);
            }
            SCOPED_TRACE(kind.what + ": " + Trace(args));
            const Result r = Drive(MORLIN_BENCH, args, {}, kind.output, {kind.limits.fileBytes, Deadline});
            EXPECT_FALSE(r.overdue);
            EXPECT_EQ(r.status, 1) << r.err;
            const std::string message = !kind.output.empty() ? "cannot write the standard output: No space left"
                                        : wholeRun           ? ": " + kind.reason
                                                             : "cannot write " + failed + ": " + kind.reason;
            EXPECT_TRUE(r.ErrHas(message)) << r.err;
            EXPECT_TRUE(r.ErrHas("morlin-bench: cannot write ")) << r.err;
            EXPECT_EQ(NamesIn(s), fixtures) << Listed(NamesIn(s));
            for (const auto& [option, stem] : walk.outputs)
                if (option == "--shots" && fixtures.count(stem)) {
                    EXPECT_EQ(Entries(s / stem), pictureFixtures) << Listed(Entries(s / stem));
                    chmod((s / stem).c_str(), 0700);
                    for (const std::string& picture : Entries(s / stem))
                        std::remove((s / stem + "/" + picture).c_str());
                    rmdir((s / stem).c_str());
                }
            chmod((s / "locked").c_str(), 0700);
            rmdir((s / "locked").c_str());
        }
    }
    std::remove(words.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Walks, BenchOutputs,
    ::testing::Values(
        BenchWalk{"Texts", {{"--record", "record"}, {"--texts", "texts"}}, ChapterOne, ""},
        BenchWalk{"PageWords", {{"--record", "record"}, {"--page-words", "words"}}, ChapterOne, ""},
        BenchWalk{"HiddenPages", {{"--record", "record"}, {"--hidden-pages", "faults"}}, ChapterOne, ""},
        BenchWalk{"Shots", {{"--shots", "shots"}}, {"--size", "400x300", "--chapters", "13"}, "grid-13-scroll-0.png"}),
    [](const ::testing::TestParamInfo<BenchWalk>& info) { return info.param.name; });

// The shot command of each driver, failed each way, as the last of two
// pictures: the message gives the reason, and neither picture is left.
TEST(DriverOutputs, AFailedPictureNamesItsReasonAndLeavesNoPicture) {
    for (const std::string program : {MORLIN_HEADLESS, HALLOR_HEADLESS}) {
        for (const FailureKind& kind : FailureKinds()) {
            if (kind.needsLimitedUser && geteuid() == 0) continue;
            Scratch s;
            const FailingNames names(s);
            const std::string first = s / "first.png", last = names.For(kind.what, "last.png");
            // Under the file-size limit the first picture fails already.
            const std::string failed = kind.what == "file-size limit" ? first : last;
            std::vector<std::string> args = {"--size", "800x600"};
            if (program == MORLIN_HEADLESS) args.push_back("open 1.1");
            for (const std::string& command : {"shot " + first, std::string("record x"), "shot " + last})
                args.push_back(command);
            SCOPED_TRACE(kind.what + ": " + program + " " + Trace(args));
            const Result r = Drive(program, args, {}, kind.output, {kind.limits.fileBytes, Deadline});
            EXPECT_FALSE(r.overdue);
            EXPECT_NE(r.status, 0) << r.err;
            const std::string message = kind.output.empty()
                                            ? "script error: shot: cannot write " + failed + ": " + kind.reason
                                            : "cannot write the standard output: No space left";
            EXPECT_TRUE(r.ErrHas(program + ": " + message)) << r.err;
            std::set<std::string> left = NamesIn(s);
            EXPECT_EQ(left, names.Fixtures()) << Listed(left);
            chmod((s / "locked").c_str(), 0700);
            rmdir((s / "locked").c_str());
        }
    }
}

// A FIFO that no process reads is refused at once, with a message, by each
// driver and for each of the bench's outputs, rather than holding the run
// until a reader comes.  The cases run side by side, so that drivers that
// wait keep the test to the deadline once.
TEST(DriverOutputs, AFifoThatNoProcessReadsIsRefusedAtOnce) {
    Scratch s;
    const std::string fifo = s / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string program;
        std::vector<std::string> args;
        int status;
        Result result;
    };
    const std::vector<std::string> walk = {"--size", "800x600", "--chapters", "1"};
    auto bench = [&](std::vector<std::string> outputs) {
        outputs.insert(outputs.begin(), walk.begin(), walk.end());
        return outputs;
    };
    std::vector<Case> cases = {
        {MORLIN_HEADLESS, {"open 1.1", "shot " + fifo}, 2, {}},
        {HALLOR_HEADLESS, {"shot " + fifo}, 2, {}},
        {MORLIN_BENCH, bench({"--record", fifo}), 1, {}},
        {MORLIN_BENCH, bench({"--record", "/dev/null", "--texts", fifo}), 1, {}},
        {MORLIN_BENCH, bench({"--record", "/dev/null", "--page-words", fifo}), 1, {}},
    };
    std::vector<std::thread> runs;
    for (Case& c : cases) runs.emplace_back([&c] { c.result = Drive(c.program, c.args, {}, "", {0, Deadline}); });
    for (std::thread& t : runs) t.join();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + Trace(c.args));
        EXPECT_FALSE(c.result.overdue) << "it waited for a reader";
        EXPECT_EQ(c.result.status, c.status) << c.result.err;
        EXPECT_TRUE(c.result.ErrHas("cannot write " + fifo + ": it is a FIFO that no process reads")) << c.result.err;
    }
}

// One that a process reads is written as a file would be: the picture and
// the record arrive whole.
TEST(DriverOutputs, AFifoThatAProcessReadsIsWritten) {
    struct Case {
        std::string program;
        std::vector<std::string> args;  // the FIFO's name follows
        std::string begins;
    };
    const std::vector<Case> cases = {
        {MORLIN_HEADLESS, {"--size", "800x600", "open 1.1", "shot"}, "\x89PNG\r\n"},
        {HALLOR_HEADLESS, {"--size", "800x600", "shot"}, "\x89PNG\r\n"},
        {MORLIN_BENCH, {"--size", "800x600", "--chapters", "1", "--record"}, "grid-1-scroll-0 "},
    };
    for (const Case& c : cases) {
        Scratch s;
        const std::string fifo = s / "fifo.png";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Open for reading first, so that the driver finds its reader.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::vector<std::string> args = c.args;
        args.push_back(fifo);
        SCOPED_TRACE(c.program + " " + Trace(args));
        std::atomic<bool> done = false;
        Result r;
        std::thread run([&] {
            r = Drive(c.program, args, {}, "", {0, Deadline});
            done = true;
        });
        // Reads as the bytes come, until the driver has ended and all it
        // wrote is read.
        std::string got;
        for (;;) {
            const bool ended = done;
            pollfd p = {reader, POLLIN, 0};
            poll(&p, 1, 100);
            char buffer[65536];
            for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<size_t>(n));
            if (ended) break;
        }
        run.join();
        close(reader);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(got.rfind(c.begins, 0), 0u) << got.substr(0, 40);
        // The same run into a file writes the same bytes.
        std::vector<std::string> toFile = c.args;
        toFile.push_back(s / "file.png");
        EXPECT_EQ(Drive(c.program, toFile).status, 0);
        EXPECT_TRUE(got == drivers::Slurp(s / "file.png")) << got.size();
        std::remove((s / "file.png").c_str());
        EXPECT_EQ(NamesIn(s), std::set<std::string>{"fifo.png"});
    }
}

// The text with every `from` in it replaced by `to`.
std::string Put(std::string text, const std::string& from, const std::string& to) {
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return text;
}

// The same for every argument.
std::vector<std::string> Put(std::vector<std::string> args, const std::string& from, const std::string& to) {
    for (std::string& a : args) a = Put(a, from, to);
    return args;
}

// A reader that leaves early, of a FIFO a driver writes or of its standard
// output (as `head -c1` does), is an output failure like any other: a
// message naming the output and the reason, a failed run (not one ended by
// SIGPIPE), and none of the run's outputs nor any temporary left.  Each run
// writes far more than a pipe holds, so that a write after the reader left
// fails for certain.
TEST(DriverOutputs, AReaderThatLeavesEarlyFailsTheRunAndLeavesNothing) {
    std::string records;
    for (int k = 0; k < 4000; ++k) records += "record x\n";
    const std::string script = drivers::WriteFile("records", records);
    struct Case {
        std::string program;
        std::vector<std::string> args;  // FIFO and KEEP stand for the FIFO and a file beside it
        bool standardOutput;            // the FIFO is the standard output
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {MORLIN_HEADLESS,
         {"--size", "2880x2160", "open 8.14", "shot KEEP", "press 6", "shot FIFO"},
         false,
         2,
         "script error: shot: cannot write FIFO: its reader closed it before the end (Broken pipe)"},
        {MORLIN_BENCH,
         {"--size", "800x600", "--chapters", "1", "--record", "KEEP", "--texts", "FIFO"},
         false,
         1,
         "cannot write FIFO: its reader closed it before the end"},
        {MORLIN_HEADLESS,
         {"--size", "8x6", "-f", script, "shot KEEP"},
         true,
         1,
         "cannot write the standard output: its reader closed it before the end (Broken pipe)"},
        {HALLOR_HEADLESS,
         {"--size", "8x6", "-f", script, "shot KEEP"},
         true,
         1,
         "cannot write the standard output: its reader closed it before the end"},
    };
    for (const Case& c : cases) {
        Scratch s;
        const std::string fifo = s / "fifo.png";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const std::vector<std::string> args = Put(Put(c.args, "FIFO", fifo), "KEEP", s / "keep.png");
        SCOPED_TRACE(c.program + " " + Trace(args));
        // Open for reading first, so that the driver finds its reader.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::atomic<bool> done = false;
        Result r;
        std::thread run([&] {
            r = Drive(c.program, args, {}, c.standardOutput ? fifo : "", {0, Deadline});
            done = true;
        });
        // The first byte read, the reader leaves.
        for (bool read1 = false; !read1;) {
            const bool ended = done;
            pollfd p = {reader, POLLIN, 0};
            poll(&p, 1, 100);
            char byte;
            read1 = read(reader, &byte, 1) == 1 || ended;
        }
        close(reader);
        run.join();
        EXPECT_FALSE(r.overdue);
        EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal;
        EXPECT_EQ(r.status, c.status) << r.err;
        // The bench names itself; the drivers go by the name they were started by.
        const std::string name = c.program == MORLIN_BENCH ? "morlin-bench" : c.program;
        EXPECT_TRUE(r.ErrHas(name + ": " + Put(c.message, "FIFO", fifo))) << r.err;
        EXPECT_EQ(NamesIn(s), std::set<std::string>{"fifo.png"}) << Listed(NamesIn(s));
        EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
    }
    std::remove(script.c_str());
}

// A run ended by SIGTERM, SIGINT or SIGHUP removes its temporaries (the
// pictures held until the run's end, the bench's outputs) and still ends
// by that signal.  The signal comes once a temporary is there.
TEST(DriverOutputs, ASignalThatEndsTheRunLeavesNoTemporary) {
    // Far longer than the test waits: a picture after the other.
    std::vector<std::string> shots = {"--size", "2880x2160", "open 8.14"};
    for (int k = 0; k < 500; ++k) shots.push_back("shot KEEP");
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {MORLIN_HEADLESS, shots},
        {MORLIN_BENCH, {"--size", "800x600", "--record", "KEEP", "--texts", "TEXTS"}},
    };
    for (const auto& [program, plain] : runs) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            Scratch s;
            const std::vector<std::string> args = Put(Put(plain, "KEEP", s / "keep.png"), "TEXTS", s / "texts");
            SCOPED_TRACE(program + " " + strsignal(signal) + " " +
                         Trace(std::vector<std::string>(args.begin(), args.begin() + 4)));
            drivers::Started started = drivers::Start(program, args);
            const auto end = std::chrono::steady_clock::now() + Deadline;
            const auto holdsTemporary = [&] {
                for (const std::string& name : s.Names())
                    if (name[0] == '.') return true;
                return false;
            };
            while (!holdsTemporary() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_TRUE(holdsTemporary()) << "no temporary came";
            kill(started.pid, signal);
            const Result r = drivers::Finish(started, {}, {0, Deadline});
            EXPECT_FALSE(r.overdue);
            EXPECT_EQ(r.signal, signal) << r.err;
            EXPECT_TRUE(s.Names().empty()) << Listed(NamesIn(s));
        }
    }
}

// An output whose name is a symbolic link is written through: the file it
// names gets the picture or the record and the link stays as it was.  A
// link to a name that does not exist yet creates that file where its
// directory exists, and is refused with a message where it does not.
TEST(DriverOutputs, AnOutputThroughALinkWritesTheFileItNames) {
    struct Case {
        std::string linked;   // what the link holds (DIR/ for the scratch directory)
        std::string written;  // the file that gets the output, "" where it is refused
    };
    const std::vector<Case> cases = {
        {"named.png", "named.png"},          // dangling, beside the link
        {"sub/named.png", "sub/named.png"},  // dangling, into a directory that exists
        {"DIR/sub/named.png", "sub/named.png"},
        {"old.png", "old.png"},    // a file that exists, replaced whole
        {"hop.png", "named.png"},  // a link to a dangling link
        {"missing/named.png", ""},
    };
    struct Program {
        std::string path;
        std::vector<std::string> args;  // the output's name follows
        int refusedStatus;
        std::string begins;
    };
    const std::vector<Program> programs = {
        {MORLIN_HEADLESS, {"--size", "80x60", "shot"}, 2, "\x89PNG\r\n"},
        {MORLIN_BENCH, {"--size", "40x30", "--chapters", "1", "--record"}, 1, "grid-1-scroll-0 "},
    };
    for (const Program& program : programs) {
        for (const Case& c : cases) {
            Scratch s;
            const std::string link = s / "out.png", linked = Put(c.linked, "DIR/", s.dir + "/");
            mkdir((s / "sub").c_str(), 0700);
            ASSERT_EQ(symlink(linked.c_str(), link.c_str()), 0);
            ASSERT_EQ(symlink("named.png", (s / "hop.png").c_str()), 0);
            std::ofstream(s / "old.png") << "old";
            std::vector<std::string> args = program.args;
            args.push_back(link);
            SCOPED_TRACE(program.path + " " + Trace(args) + "-> " + c.linked);
            const Result r = Drive(program.path, args, {}, "", {0, Deadline});
            char held[PATH_MAX] = {};
            EXPECT_EQ(readlink(link.c_str(), held, sizeof held - 1), static_cast<ssize_t>(linked.size()));
            EXPECT_EQ(held, linked) << "the link was replaced";
            std::set<std::string> expected = {"out.png", "hop.png", "old.png", "sub"};
            if (c.written.empty()) {
                EXPECT_EQ(r.status, program.refusedStatus) << r.err;
                EXPECT_TRUE(r.ErrHas("cannot write " + link + ": it is a symbolic link to " + s.dir +
                                     "/missing/named.png, whose directory does not exist"))
                    << r.err;
            } else {
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(drivers::Slurp(s / c.written).rfind(program.begins, 0), 0u);
                expected.insert(c.written.substr(0, c.written.find('/')));
            }
            EXPECT_EQ(drivers::Slurp(s / "old.png") == "old", c.written != "old.png");
            EXPECT_EQ(NamesIn(s), expected) << Listed(NamesIn(s));
            EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err;
            const std::set<std::string> inSub = Entries(s / "sub");
            EXPECT_EQ(inSub.size(), c.written.rfind("sub/", 0) == 0 ? 1u : 0u) << Listed(inSub);
            for (const std::string& name : inSub) std::remove((s / ("sub/" + name)).c_str());
            rmdir((s / "sub").c_str());
        }
    }
}

// Asked for their usage, the three drivers print it on the standard output
// and end with status 0.
TEST(DriverOutputs, HelpIsTheUsageOnTheStandardOutput) {
    for (const std::string program : {MORLIN_HEADLESS, HALLOR_HEADLESS, MORLIN_BENCH}) {
        SCOPED_TRACE(program);
        const Result r = Drive(program, {"--help"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind("usage: ", 0), 0u) << r.out;
        EXPECT_TRUE(r.Has(" [--size WxH] ")) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

// The drivers' standard output is their record: one that did not all go
// out fails the run with a message.
TEST(DriverOutputs, AStandardOutputThatCannotBeWrittenFailsTheRun) {
    for (const std::string program : {MORLIN_HEADLESS, HALLOR_HEADLESS}) {
        SCOPED_TRACE(program);
        const Result r = Drive(program, {"record x", "report"}, {}, "/dev/full");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(r.ErrHas(program + ": cannot write the standard output: No space left on device")) << r.err;
    }
}

// A seed repeats a whole run from its start, every deal included; another
// seed deals otherwise, and each opening within a run deals afresh.
TEST(DriverSeed, TheSameSeedAndCommandsGiveTheSamePictures) {
    const std::vector<std::string> twice = {"open 9.15", "press", "record x", "open 9.15", "press", "record y"};
    auto run = [&](const std::string& program, const std::string& seed, const std::vector<std::string>& script) {
        std::vector<std::string> args = {"--seed", seed};
        args.insert(args.end(), script.begin(), script.end());
        const Result r = Drive(program, args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };
    const std::string first = run(MORLIN_HEADLESS, "7", twice);
    ASSERT_NE(first.find("\ny "), std::string::npos) << first;
    EXPECT_EQ(run(MORLIN_HEADLESS, "7", twice), first);
    const std::string x = first.substr(0, first.find('\n')), y = first.substr(first.find("\ny ") + 1);
    EXPECT_NE(x.substr(2, 16), y.substr(2, 16)) << "the second opening dealt the first deal again";
    EXPECT_NE(run(MORLIN_HEADLESS, "8", twice), first) << "the seed is not what the deal draws from";
    // Hallor's test: the answers it dealt.
    const std::vector<std::string> test = {"report"};
    const std::string dealt = run(HALLOR_HEADLESS, "7", test);
    ASSERT_NE(dealt.find("answers:"), std::string::npos) << dealt;
    EXPECT_EQ(run(HALLOR_HEADLESS, "7", test), dealt);
    EXPECT_NE(run(HALLOR_HEADLESS, "8", test), dealt);
}

}  // namespace
