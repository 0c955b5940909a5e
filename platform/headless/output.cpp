// The files the drivers write and their standard output, every write and
// close checked: a full disk, a missing directory or a device that refuses
// bytes is a message naming the file, never a silent success.
//
// A file is written to a temporary beside it and renamed over its name only
// once it is whole, so that a failed write leaves no file, partial or empty,
// where it was asked for (and an earlier file of that name stays as it
// was).  A file that cannot be replaced by a rename (a FIFO, a device such
// as /dev/null, a terminal, the standard output itself) is written in
// place, and its failures are reported all the same.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The temporary's name beside `target`: hidden, named after the file where
// that name is short enough.
std::string TemporaryBeside(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string stem = base.empty() || base.size() > 200 ? "output" : base;
    return dir + (dir == "/" ? "" : "/") + "." + stem + ".XXXXXX";
}

}  // namespace

void IgnoreFileSizeSignal() {
    // A write past the file-size limit then fails with EFBIG, which is
    // reported and cleaned up, instead of killing the program mid-file.
    signal(SIGXFSZ, SIG_IGN);
}

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(const std::string& path) {
    Discard();
    IgnoreFileSizeSignal();
    path_ = path;
    target_ = path;
    failure_.clear();
    struct stat st;
    const bool exists = stat(path.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || IsStandardStream(st))) return OpenInPlace(S_ISFIFO(st.st_mode));
    mode_t mode = NewFileMode();
    if (exists) {
        // A file that may not be written is not replaced either.
        if (access(path.c_str(), W_OK) != 0) {
            Fail(errno);
            return false;
        }
        mode = st.st_mode & 07777;
        // Through a symbolic link the file it names is replaced, not the link.
        if (char* real = realpath(path.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
    std::string temporary = TemporaryBeside(target_);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail(errno);
        return false;
    }
    temporary_ = temporary;
    if (fchmod(fd, mode) != 0 || !(file_ = fdopen(fd, "w"))) {
        Fail(errno);
        close(fd);
        Discard();
        return false;
    }
    return true;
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
    if (failure_.empty())
        failure_ = "cannot write " + Echo(path_) + ": " + (error ? std::strerror(error) : "the write failed");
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
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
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
    return std::string("cannot write the standard output: ") + std::strerror(StandardOutputError());
}

}  // namespace headless
