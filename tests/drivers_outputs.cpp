// What the drivers and the bench write: a command line they cannot honour
// is refused before any file is created, an output that cannot be written
// is named and fails the run, and a seed repeats a run's deals.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>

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
