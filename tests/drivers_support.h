// Running a headless driver as its own process: the arguments go to it
// unchanged (no shell), with the signals as a shell gives them, and its
// standard output and error come back whole.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace drivers {

struct Result {
    int status = -1;       // the exit status; -1 when killed by a signal
    int signal = 0;        // the signal that ended it, 0 when it exited
    bool overdue = false;  // killed at the deadline (Limits::deadline)
    std::string out, err;
    bool Has(const std::string& s) const { return out.find(s) != std::string::npos; }
    bool ErrHas(const std::string& s) const { return err.find(s) != std::string::npos; }
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A file of its own for this process and call (ctest runs cases in parallel).
inline std::string TempPath(const std::string& stem) {
    static std::atomic<int> serial = 0;
    return ::testing::TempDir() + "drivers_" + stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
}

// Standard input for the driver: none (/dev/null), or a pipe that gets
// `text` after `delay` and is then closed.
struct Input {
    bool piped = false;
    std::string text;
    std::chrono::milliseconds delay{0};
};

// What the driver may use: the largest file it may write (as `ulimit -f`
// sets it; 0 for no limit), and how long it may run before it is killed
// (0 for as long as it takes).
struct Limits {
    rlim_t fileBytes = 0;
    std::chrono::milliseconds deadline{0};
};

// A driver started and not yet waited for (Start, then Finish).
struct Started {
    pid_t pid = -1;
    std::string outPath, errPath;
    int inputEnd = -1;  // the writing end of a piped input, -1 for none
};

// Starts the driver.  `output`, when given, is where the standard output
// goes in place of a file read back into Result::out (a device such as
// /dev/full, a FIFO).
inline Started Start(const std::string& program, const std::vector<std::string>& args, const Input& input = {},
                     const std::string& output = "", const Limits& limits = {}) {
    Started run;
    run.outPath = TempPath("out");
    run.errPath = TempPath("err");
    int pipeEnds[2] = {-1, -1};
    if (input.piped) {
        // A driver that stops before reading its input must not kill the test.
        signal(SIGPIPE, SIG_IGN);
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
    }
    // Everything the child needs is made before the fork: the child of a
    // test that drives from several threads allocates nothing.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string& outPath = run.outPath;
    const std::string& errPath = run.errPath;
    run.pid = fork();
    if (run.pid == 0) {
        // The signals as a shell leaves them for a program it starts: none
        // blocked, none ignored (an ignored one would stay ignored across
        // the exec, and the test may ignore SIGPIPE itself).
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
        int out = output.empty() ? open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                 : open(output.c_str(), O_WRONLY);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = input.piped ? pipeEnds[0] : open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0) _exit(127);
        if (limits.fileBytes > 0) {
            // As a shell's limit leaves it: a write past it raises SIGXFSZ.
            const rlimit fileSize = {limits.fileBytes, limits.fileBytes};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(127);
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (input.piped) {
        close(pipeEnds[0]);
        run.inputEnd = pipeEnds[1];
    }
    return run;
}

// Gives the started driver its piped input, waits for its end (killing it
// at the deadline) and collects what it printed.
inline Result Finish(Started& run, const Input& input = {}, const Limits& limits = {}) {
    Result r;
    if (run.inputEnd >= 0) {
        std::this_thread::sleep_for(input.delay);
        for (size_t done = 0; done < input.text.size();) {
            ssize_t n = write(run.inputEnd, input.text.data() + done, input.text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(run.inputEnd);
        run.inputEnd = -1;
    }
    const pid_t pid = run.pid;
    int status = 0;
    bool reaped = false;
    if (pid > 0 && limits.deadline.count() > 0) {
        // Waits for the exit, looking every few milliseconds, until the deadline.
        const auto end = std::chrono::steady_clock::now() + limits.deadline;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            kill(pid, SIGKILL);
            r.overdue = true;
        }
        reaped = done == pid;
    }
    if (pid > 0 && !reaped) reaped = waitpid(pid, &status, 0) == pid;
    if (reaped) {
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    r.out = Slurp(run.outPath);
    r.err = Slurp(run.errPath);
    unlink(run.outPath.c_str());
    unlink(run.errPath.c_str());
    run.pid = -1;
    return r;
}

inline Result Drive(const std::string& program, const std::vector<std::string>& args, const Input& input = {},
                    const std::string& output = "", const Limits& limits = {}) {
    Started run = Start(program, args, input, output, limits);
    return Finish(run, input, limits);
}

inline std::string WriteFile(const std::string& stem, const std::string& text) {
    std::string path = TempPath(stem);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Whether a sanitizer reported anything.
inline bool SanitizerReport(const Result& r) {
    return r.ErrHas("runtime error:") || r.ErrHas("AddressSanitizer") || r.ErrHas("LeakSanitizer");
}

}  // namespace drivers
