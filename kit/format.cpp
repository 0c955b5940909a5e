#include "kit/format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

long cuts = 0;

// True when value lies exactly halfway between two results of the floating
// conversion `conv` at `precision`.  The C library prints the exact binary
// value, so an exact tie shows as a 5 followed only by zeros when printed
// with many more digits.
bool IsExactTie(double value, char conv, int precision) {
    if (!std::isfinite(value) || value == 0) return false;
    char digits[1200];
    const int extra = 40;
    char lower = static_cast<char>(conv | 0x20);
    if (lower == 'f') {
        std::snprintf(digits, sizeof digits, "%.*f", precision + extra, std::fabs(value));
        const char* point = std::strchr(digits, '.');
        if (!point) return false;
        const char* tail = point + 1 + precision;
        if (*tail != '5') return false;
        for (const char* p = tail + 1; *p; ++p)
            if (*p != '0') return false;
        return true;
    }
    // e and g: `precision` counts the digits after the leading one (for g,
    // one less than the significant digits).
    int after = lower == 'e' ? precision : (precision == 0 ? 0 : precision - 1);
    std::snprintf(digits, sizeof digits, "%.*e", after + extra, std::fabs(value));
    const char* p = digits + 1;  // past the leading digit
    if (*p == '.') ++p;
    p += after;
    if (*p != '5') return false;
    for (++p; *p && *p != 'e'; ++p)
        if (*p != '0') return false;
    return true;
}

// The whole result of format, as FormatText formats it.
std::string FormatWhole(const char* format, va_list args) {
    std::string out;
    const char* f = format;
    while (*f) {
        if (*f != '%') {
            out += *f++;
            continue;
        }
        const char* start = f++;
        if (*f == '%') {
            out += '%';
            ++f;
            continue;
        }
        // flags, width, precision, length, conversion
        std::string directive(start, 1);
        while (*f && std::strchr("-+ #0'", *f)) directive += *f++;
        if (*f == '*') {
            directive += std::to_string(va_arg(args, int));
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') directive += *f++;
        }
        int precision = -1;
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                precision = va_arg(args, int);
                ++f;
            } else {
                precision = 0;
                while (*f >= '0' && *f <= '9') precision = precision * 10 + (*f++ - '0');
            }
            if (precision >= 0) {
                directive += '.';
                directive += std::to_string(precision);
            }
        }
        std::string length;
        while (*f && std::strchr("hlLqjzt", *f)) length += *f++;
        char conv = *f ? *f++ : '\0';
        char chunk[512];
        switch (conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'c': {
            std::string s = directive + length + conv;
            if (length == "l") std::snprintf(chunk, sizeof chunk, s.c_str(), va_arg(args, long));
            else if (length == "ll" || length == "j" || length == "q")
                std::snprintf(chunk, sizeof chunk, s.c_str(), va_arg(args, long long));
            else if (length == "z" || length == "t")
                std::snprintf(chunk, sizeof chunk, s.c_str(), va_arg(args, std::size_t));
            else std::snprintf(chunk, sizeof chunk, s.c_str(), va_arg(args, int));
            out += chunk;
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            double value = length == "L" ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            int p = precision < 0 ? 6 : precision;
            // An exact tie: move one step away from zero so the library
            // rounds it away from zero too.
            if (IsExactTie(value, conv, p)) value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
            std::string s = directive + conv;
            std::snprintf(chunk, sizeof chunk, s.c_str(), value);
            out += chunk;
            break;
        }
        case 's': {
            std::string s = directive + conv;
            const char* text = va_arg(args, const char*);
            std::vector<char> big(std::strlen(text ? text : "(null)") + 600);
            std::snprintf(big.data(), big.size(), s.c_str(), text ? text : "(null)");
            out += big.data();
            break;
        }
        case 'p': {
            std::string s = directive + conv;
            std::snprintf(chunk, sizeof chunk, s.c_str(), va_arg(args, void*));
            out += chunk;
            break;
        }
        default:  // unknown conversion: copied as written
            out.append(start, f);
            break;
        }
    }
    return out;
}

}  // namespace

std::string FormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatWhole(format, args);
    va_end(args);
    return out;
}

int FormatText(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatWhole(format, args);
    va_end(args);
    const int needed = static_cast<int>(out.size());
    if (size == 0) return needed;  // only the length asked
    if (out.size() >= size) {
        // Cut on a letter's first byte, never inside a UTF-8 letter.
        ++cuts;
        std::size_t n = size - 1;
        while (n > 0 && (static_cast<unsigned char>(out[n]) & 0xC0) == 0x80) --n;
        out.resize(n);
    }
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return needed;
}

long FormatTextCuts() { return cuts; }
