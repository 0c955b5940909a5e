// Number formatting for score panels, grades and titles.
//
// FormatText is snprintf with one difference: a floating value that lies
// exactly halfway between two results of the requested precision rounds away
// from zero ("%2.1f" of 1.25 gives "1.3", of -0.25 "-0.3"), the same on every
// C library.  Every panel and grade formats its numbers with it.
//
// A result that does not fit the buffer is a fault of the caller's buffer:
// in the checked (sanitizer) build FormatText aborts with a message naming
// the string, so that a test meets every cut string; otherwise it writes as
// much as fits without ending inside a UTF-8 letter.  Size buffers for UTF-8:
// a Cyrillic letter takes two bytes.
#pragma once

#include <cstddef>

#include "kit/checked.h"

int FormatText(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

template <std::size_t N, class... Args>
int FormatText(CheckedArray<char, N>& buffer, const char* format, Args... args) {
    return FormatText(buffer.data(), N, format, args...);
}
template <std::size_t N, class... Args>
int FormatText(char (&buffer)[N], const char* format, Args... args) {
    return FormatText(static_cast<char*>(buffer), N, format, args...);
}
