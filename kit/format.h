// Number formatting for score panels, grades and titles.
//
// FormatText is snprintf with one difference: a floating value that lies
// exactly halfway between two results of the requested precision rounds away
// from zero ("%2.1f" of 1.25 gives "1.3", of -0.25 "-0.3"), the same on every
// C library.  Every panel and grade formats its numbers with it.
//
// A result that does not fit the buffer is cut the same way in every build:
// the buffer gets the longest prefix of whole UTF-8 letters that fits with
// its terminator, and FormatText returns the length the whole result needed
// (as snprintf does), so a caller can tell a cut string by a return value of
// `size` or more and size a larger buffer from it.  A size of 0 writes
// nothing and only returns that length.  Size buffers for UTF-8: a Cyrillic
// letter takes two bytes.
#pragma once

#include <cstddef>
#include <string>

#include "kit/checked.h"

int FormatText(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The whole result of FormatText as a string (UTF-8, never cut): how the
// panels, summaries and captions format their numbers.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How many results FormatText has cut since the program started.  The
// program sizes its buffers so that none is: the tests hold it to 0.
long FormatTextCuts();

template <std::size_t N, class... Args>
int FormatText(CheckedArray<char, N>& buffer, const char* format, Args... args) {
    return FormatText(buffer.data(), N, format, args...);
}
template <std::size_t N, class... Args>
int FormatText(char (&buffer)[N], const char* format, Args... args) {
    return FormatText(static_cast<char*>(buffer), N, format, args...);
}
