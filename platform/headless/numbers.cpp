// The strict numbers of scripts and of the drivers' command lines: ASCII
// digits only, an optional '-' where the range has negative values, an
// optional fraction for decimals, and nothing else (no blanks, no '+', no
// exponent, no hexadecimal, no digit grouping).  A value is refused, not
// wrapped or clamped, when it lies outside its range.
#include <cmath>
#include <string>

#include "platform/headless.h"

namespace headless {
namespace {

// Digits a number may have after its leading zeros: enough for every range
// the commands take, few enough to stay exact in a long long and a double.
constexpr int MaxSignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads [-]DIGITS[.DIGITS] from text as an exact integer mantissa and a count
// of fraction digits.  `fraction` false refuses a fraction part.
bool ReadNumber(const std::string& text, bool fraction, bool* negative, long long* mantissa, int* decimals) {
    size_t i = 0;
    *negative = false;
    if (i < text.size() && text[i] == '-') {
        *negative = true;
        ++i;
    }
    long long m = 0;
    int significant = 0, intDigits = 0, fracDigits = 0;
    auto take = [&](char c) {
        if (m == 0 && c == '0') return true;  // a leading zero adds nothing
        if (++significant > MaxSignificantDigits) return false;
        m = m * 10 + (c - '0');
        return true;
    };
    for (; i < text.size() && IsDigit(text[i]); ++i, ++intDigits)
        if (!take(text[i])) return false;
    if (intDigits == 0) return false;
    if (i < text.size() && text[i] == '.') {
        if (!fraction) return false;
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++fracDigits) {
            if (fracDigits >= MaxSignificantDigits) return false;
            if (!take(text[i])) return false;
        }
        if (fracDigits == 0) return false;
    }
    if (i != text.size()) return false;
    *mantissa = m;
    *decimals = fracDigits;
    return true;
}

}  // namespace

bool ParseWhole(const std::string& text, long long min, long long max, long long* value) {
    bool negative;
    long long m;
    int decimals;
    if (!ReadNumber(text, false, &negative, &m, &decimals)) return false;
    if (negative && min >= 0) return false;  // "-0" where no sign belongs
    long long v = negative ? -m : m;
    if (v < min || v > max) return false;
    *value = v;
    return true;
}

bool ParseDecimal(const std::string& text, double min, double max, double* value) {
    bool negative;
    long long m;
    int decimals;
    if (!ReadNumber(text, true, &negative, &m, &decimals)) return false;
    if (negative && min >= 0) return false;
    // An exact mantissa below 2^53 divided by an exact power of ten is the
    // correctly rounded value, whatever the locale says a decimal point is.
    double v = static_cast<double>(m) / std::pow(10.0, decimals);
    if (negative) v = -v;
    if (!(v >= min && v <= max)) return false;
    *value = v;
    return true;
}

}  // namespace headless
