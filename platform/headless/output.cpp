// The files the drivers write and their standard output, every write and
// close checked: a full disk, a missing directory or a device that refuses
// bytes is a message naming the file, never a silent success.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/headless.h"

namespace headless {

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
}

bool OutputFile::Open(const std::string& path) {
    if (file_) Close();
    path_ = path;
    failure_.clear();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) Fail(errno);
    return file_ != nullptr;
}

void OutputFile::Fail(int error) {
    if (failure_.empty())
        failure_ = "cannot write " + path_ + ": " + (error ? std::strerror(error) : "the write failed");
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
    if (!file_) return !Failed();
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_)) Fail(errno);
    errno = 0;
    if (std::fclose(file_) != 0) Fail(errno);
    file_ = nullptr;
    return !Failed();
}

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
