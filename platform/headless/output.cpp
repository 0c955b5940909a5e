// The files the drivers write and their standard output, every write and
// close checked: a full disk, a missing directory, a device that refuses
// bytes or a reader that leaves is a message naming the file, never a
// silent success or a silent end.
//
// A file is written to a temporary beside it and renamed over its name only
// once it is whole, so that a failed write leaves no file, partial or empty,
// where it was asked for (and an earlier file of that name stays as it
// was).  A file that cannot be replaced by a rename (a FIFO, a device such
// as /dev/null, a terminal, the standard output itself) is written in
// place, and its failures are reported all the same.  A run ended by a
// signal from outside removes its temporaries before it ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace headless {
namespace {

// The signals that end a run from outside, each of which leaves no
// temporary behind.
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The names of the temporaries that exist, for the handler of the ending
// signals: blocks of slots, each slot a temporary's name (the string its
// OutputFile holds) or null.  A block is never freed, and a slot is set and
// cleared only with the ending signals blocked, so that the handler, which
// only reads, never meets a name half made or a block half linked.  Plain
// data, so that the handler finds it whole at any moment of the run, its
// start and its end included.
struct TemporarySlots {
    static constexpr size_t Size = 256;
    const char* names[Size];
    TemporarySlots* next;
};
TemporarySlots FirstSlots;

// Holds the ending signals back while it lives: a temporary is made and
// noted, or put away and forgotten, as one step as far as the handler sees.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int s : EndingSignals) sigaddset(&ending, s);
        sigprocmask(SIG_BLOCK, &ending, &before_);
    }
    ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// A free slot for a temporary's name, a new block where every one is taken.
// Called with the ending signals held back.
const char** FreeTemporarySlot() {
    TemporarySlots* block = &FirstSlots;
    for (;;) {
        for (const char*& name : block->names)
            if (!name) return &name;
        if (!block->next) block->next = new TemporarySlots{};
        block = block->next;
    }
}

// Removes every temporary, then ends the program by the signal, as it
// would have ended without the handler (its exit status names the signal).
// Only what a signal handler may call: unlink, sigaction, raise.
extern "C" void RemoveTemporariesAndEnd(int signal) {
    for (const TemporarySlots* block = &FirstSlots; block; block = block->next)
        for (const char* name : block->names)
            if (name) unlink(name);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    // Blocked while the handler runs: it ends the program as the handler
    // returns.
    raise(signal);
}

// Whether st is the file the standard output or error already writes: one
// the program writes through another descriptor too, so it is written in
// place.
bool IsStandardStream(const struct stat& st) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat s;
        if (fstat(fd, &s) == 0 && s.st_dev == st.st_dev && s.st_ino == st.st_ino) return true;
    }
    return false;
}

// The mode a new file gets, as creating it directly would give it.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// What the temporary's name adds to its file's: the dot that hides it and
// mkostemp's ".XXXXXX".
constexpr size_t TemporaryExtraBytes = 8;
// The longest file name whose temporary is named after it.
constexpr size_t LongestStem = 200;

// The directory a name stands in, as a path ("." for a bare name).
std::string DirectoryOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
}

// The temporary's name beside `target`: hidden, named after the file where
// that name is short enough.
std::string TemporaryBeside(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string dir = DirectoryOf(target);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string stem = base.empty() || base.size() > LongestStem ? "output" : base;
    return dir + (dir == "/" ? "" : "/") + "." + stem + ".XXXXXX";
}

// The name a path writes: the path itself, or, where it is a symbolic link,
// the name at the end of its links (a name that may not exist yet).  False
// for links that go round (ELOOP) or cannot be read, with the errno in
// *error.
bool FollowLinks(const std::string& path, std::string* name, int* error) {
    *name = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (lstat(name->c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        // As many links as the system follows in one name.
        if (hops == 40) {
            *error = ELOOP;
            return false;
        }
        char linked[PATH_MAX];
        const ssize_t n = readlink(name->c_str(), linked, sizeof linked);
        if (n < 0 || static_cast<size_t>(n) >= sizeof linked) {
            *error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        // A relative link names a file beside the link.
        const std::string text(linked, static_cast<size_t>(n));
        const size_t slash = name->rfind('/');
        *name = text[0] == '/' || slash == std::string::npos ? text : name->substr(0, slash + 1) + text;
    }
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Why a write failed, as the messages give it.
std::string Reason(int error) {
    if (error == EPIPE) return "its reader closed it before the end (Broken pipe)";
    return error ? std::strerror(error) : "the write failed";
}

}  // namespace

void GuardOutputs() {
    static bool guarded = false;
    if (guarded) return;
    guarded = true;
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    for (int s : EndingSignals) {
        struct sigaction was;
        if (sigaction(s, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction removing = {};
        removing.sa_handler = RemoveTemporariesAndEnd;
        sigemptyset(&removing.sa_mask);
        for (int other : EndingSignals) sigaddset(&removing.sa_mask, other);
        sigaction(s, &removing, nullptr);
    }
}

std::string OutputNameComplaint(const std::string& path) {
    const size_t longest = PATH_MAX - 1 - TemporaryExtraBytes;
    if (path.size() > longest)
        return "the name is " + std::to_string(path.size()) + " bytes long, more than the " + std::to_string(longest) +
               " a path may have here";
    for (size_t start = 0; start < path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash - start > NAME_MAX)
            return "its part '" + Echo(path.substr(start, slash - start)) + "' is " + std::to_string(slash - start) +
                   " bytes long, more than the " + std::to_string(NAME_MAX) + " a file name may have";
        start = slash + 1;
    }
    return "";
}

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(const std::string& path) {
    Discard();
    GuardOutputs();
    path_ = path;
    target_ = path;
    failure_.clear();
    // Through a symbolic link the file it names is written, and the link
    // stays as it is.
    int error = 0;
    if (!FollowLinks(path, &target_, &error)) {
        Fail(error);
        return false;
    }
    struct stat st;
    const bool exists = stat(target_.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || IsStandardStream(st))) return OpenInPlace(S_ISFIFO(st.st_mode));
    if (!exists && target_ != path && !IsDirectory(DirectoryOf(target_))) {
        failure_ = "cannot write " + Echo(path_) + ": it is a symbolic link to " + Echo(target_) +
                   ", whose directory does not exist";
        return false;
    }
    mode_t mode = NewFileMode();
    if (exists) {
        // A file that may not be written is not replaced either.
        if (access(target_.c_str(), W_OK) != 0) {
            Fail(errno);
            return false;
        }
        mode = st.st_mode & 07777;
        if (char* real = realpath(target_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
    const EndingSignalsHeld held;
    std::string temporary = TemporaryBeside(target_);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail(errno);
        return false;
    }
    SetTemporary(temporary);
    if (fchmod(fd, mode) != 0 || !(file_ = fdopen(fd, "w"))) {
        Fail(errno);
        close(fd);
        Discard();
        return false;
    }
    return true;
}

void OutputFile::SetTemporary(const std::string& name) {
    temporary_ = name;
    temporarySlot_ = FreeTemporarySlot();
    *temporarySlot_ = temporary_.c_str();
}

void OutputFile::ClearTemporary() {
    if (temporarySlot_) *temporarySlot_ = nullptr;
    temporarySlot_ = nullptr;
    temporary_.clear();
}

bool OutputFile::OpenInPlace(bool fifo) {
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    int fd;
    if (fifo) {
        // Opened without waiting: a FIFO that no process reads is refused at
        // once rather than holding the program until one does.
        fd = open(path_.c_str(), flags | O_NONBLOCK);
        if (fd < 0 && errno == ENXIO) {
            failure_ = "cannot write " + Echo(path_) + ": it is a FIFO that no process reads";
            return false;
        }
        if (fd >= 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            Fail(errno);
            close(fd);
            return false;
        }
    } else {
        fd = open(path_.c_str(), flags | O_TRUNC);
    }
    if (fd < 0 || !(file_ = fdopen(fd, "w"))) {
        Fail(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    return true;
}

void OutputFile::Fail(int error) {
    if (failure_.empty()) failure_ = "cannot write " + Echo(path_) + ": " + Reason(error);
}

void OutputFile::Print(const char* format, ...) {
    if (!file_ || Failed()) return;
    va_list args;
    va_start(args, format);
    errno = 0;
    const int written = std::vfprintf(file_, format, args);
    va_end(args);
    if (written < 0 || std::ferror(file_)) Fail(errno);
}

void OutputFile::Write(const void* data, size_t size) {
    if (!file_ || Failed() || size == 0) return;
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size) Fail(errno);
}

bool OutputFile::Close() {
    if (file_) {
        errno = 0;
        if (std::fflush(file_) != 0 || std::ferror(file_)) Fail(errno);
        errno = 0;
        if (std::fclose(file_) != 0) Fail(errno);
        file_ = nullptr;
    }
    if (Failed()) Discard();
    return !Failed();
}

bool OutputFile::Commit() {
    if (!Close()) return false;
    if (temporary_.empty()) return true;
    const EndingSignalsHeld held;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    ClearTemporary();
    return true;
}

void OutputFile::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (temporary_.empty()) return;
    const EndingSignalsHeld held;
    unlink(temporary_.c_str());
    ClearTemporary();
}

namespace {

// The pictures of a run that holds its outputs, closed and whole, waiting
// to be put in place; whether one of them failed.
struct Held {
    bool holding = false;
    bool failed = false;
    std::vector<std::unique_ptr<OutputFile>> files;
};

Held& TheHeld() {
    static Held held;
    return held;
}

}  // namespace

void HoldOutputs() { TheHeld().holding = true; }

bool HoldingOutputs() { return TheHeld().holding; }

void HoldOutput(std::unique_ptr<OutputFile> file) {
    if (!file->Close()) {
        TheHeld().failed = true;
        return;
    }
    // A name written again (a screen met twice) keeps only its last file.
    std::vector<std::unique_ptr<OutputFile>>& files = TheHeld().files;
    for (std::unique_ptr<OutputFile>& held : files)
        if (held->Target() == file->Target()) {
            held = std::move(file);
            return;
        }
    files.push_back(std::move(file));
}

void HeldOutputFailed() { TheHeld().failed = true; }

bool AnyHeldOutputFailed() { return TheHeld().failed; }

std::string CommitHeldOutputs() {
    std::string failure;
    for (const std::unique_ptr<OutputFile>& file : TheHeld().files)
        if (!file->Commit() && failure.empty()) failure = file->Failure();
    TheHeld().files.clear();
    return failure;
}

void DiscardHeldOutputs() { TheHeld().files.clear(); }

namespace {

// Why the first write to the standard output failed (an errno), 0 while
// none has.
int& StandardOutputError() {
    static int error = 0;
    return error;
}

}  // namespace

void FlushStandardOutput() {
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && StandardOutputError() == 0)
        StandardOutputError() = errno ? errno : EIO;
}

std::string CloseStandardOutput() {
    // A write that failed earlier leaves the stream's error flag set, even
    // where the flush here has nothing left to write.
    FlushStandardOutput();
    errno = 0;
    if (std::fclose(stdout) != 0 && StandardOutputError() == 0) StandardOutputError() = errno ? errno : EIO;
    if (StandardOutputError() == 0) return "";
    return "cannot write the standard output: " + Reason(StandardOutputError());
}

}  // namespace headless
