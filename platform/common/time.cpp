// Sleep, the clock and the conversions between milliseconds since
// 1601-01-01 and civil dates.
#include <cstdio>
#include <cstring>

#include "platform/common/backend.h"

namespace plat {
namespace {

// Days between 1601-01-01 and 1970-01-01.
constexpr int64_t kDays1601To1970 = 134774;
constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so that a leap day falls at the end of its year: January 1970
    // belongs to year 1969.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, 1 April 31, 1 January 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4, year 369 of the era, day 306
// of the year: 1970-01-01.
void CivilFromDays(int64_t z, int* year, unsigned* month, unsigned* day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *day = doy - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = static_cast<int>(y + (*month <= 2));
}

}  // namespace

void MillisecondsToSystemTime(int64_t ms, SYSTEMTIME* out) {
    int64_t days = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Division truncates towards zero, so times before 1601 need a borrowed day: -1 ms becomes day
    // -1 with 86399999 ms, the last millisecond of 1600.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    int year;
    unsigned month, day;
    CivilFromDays(days - kDays1601To1970, &year, &month, &day);
    out->wYear = static_cast<WORD>(year);
    out->wMonth = static_cast<WORD>(month);
    out->wDay = static_cast<WORD>(day);
    // 1601-01-01 was a Monday; Sunday is 0.
    out->wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 1) % 7);
    out->wHour = static_cast<WORD>(rest / 3600000);
    out->wMinute = static_cast<WORD>(rest / 60000 % 60);
    out->wSecond = static_cast<WORD>(rest / 1000 % 60);
    out->wMilliseconds = static_cast<WORD>(rest % 1000);
}

bool ParseTime(const std::string& text, int64_t* ms) {
    int y, mo, d, h, mi, s;
    char tail;
    // A seventh conversion means trailing characters, hence exactly 6.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    // The scan also accepts one-digit fields and leading blanks; the exact length rules these out.
    if (text.size() != 19) return false;
    if (y < 1601 || y > 30000 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return false;
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // February has 29 days in 2000 but 28 in 1900. On any failure *ms stays untouched.
    int last = kMonthDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
    if (d > last) return false;
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + kDays1601To1970;
    *ms = days * kMsPerDay + (static_cast<int64_t>(h) * 3600 + mi * 60 + s) * 1000;
    return true;
}

}  // namespace plat

using namespace plat;

void Sleep(DWORD milliseconds) { CurrentBackend()->Sleep(milliseconds); }

void GetSystemTime(LPSYSTEMTIME time) {
    if (time) MillisecondsToSystemTime(CurrentBackend()->Now(), time);
}

void GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    // Read once, so that the offset belongs to the same moment as the time it is added to.
    int64_t now = CurrentBackend()->Now();
    MillisecondsToSystemTime(now + CurrentBackend()->LocalOffset(now), time);
}

// Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
DWORD GetTickCount(void) { return static_cast<DWORD>(CurrentBackend()->Ticks()); }
