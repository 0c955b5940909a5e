#include "kit/random_layout.h"

#include <utility>

#include "kit/globals.h"
#include "kit/exercise.h"

int RandomDraw() {
    RandomState = RandomState * 214013u + 2531011u;
    return static_cast<int>((RandomState >> 16) & 32767u);
}

double RandomKey() { return RandomDraw() / 32767.0; }

int ClockSkipCount(int hour, int minute, int second) {
    // The hour is shifted by three and not reduced modulo 24.
    int n = (hour + 3) * 3600 + minute * 60 + second;
    if (n > 65534) n -= 65534;
    if (n > 32767) n -= 32767;
    return n;
}

double SeedRandomFromClock() {
    GetSystemTime(&ClockTime);
    int n = ClockSkipCount(ClockTime.wHour, ClockTime.wMinute, ClockTime.wSecond);
    for (int i = 0; i < n; ++i) RandomDraw();
    ClockKey = RandomKey();
    return ClockKey;
}

namespace {

// The exercise layout of this run of the test, written here and by
// SetNamingBoard, read through AnswerLayout.
ExerciseLayout Layout{};

// The sort keys of one layout, numbered 1 to 8 as the rows they deal: each
// shuffle draws fresh keys for its entries and sorts them, and a key it does
// not draw stays as the shuffle before left it.
using SortKeys = Places<8>;

// Exchange sort on keys[first..last] into descending order; every exchange
// of two keys also exchanges the entries i and j through swap.  With orEqual
// the keys are exchanged also when equal.
template <class Swap>
void SortByKeys(SortKeys& keys, int first, int last, bool orEqual, Swap swap) {
    for (int i = first; i < last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            bool exchange = orEqual ? keys[i] <= keys[j] : keys[i] < keys[j];
            if (!exchange) continue;
            std::swap(keys[i], keys[j]);
            swap(i, j);
        }
    }
}

void DrawKeys(SortKeys& keys, int first, int last) {
    for (int i = first; i <= last; ++i) keys[i] = RandomKey();
}

template <class A>
void SwapDoubles(A& a, int i, int j) {
    std::swap(a[i], a[j]);
}

}  // namespace

const ExerciseLayout& AnswerLayout() { return Layout; }

void SetNamingBoard(const NamingBoard& naming) { Layout.naming = naming; }

void LayStatementRows(int count, double top, double spacing) {
    for (int k = 1; k <= count; ++k) Layout.rowTop8[k] = top + spacing * (k - 1);
}

void DealStatementRows(int count, int keys) {
    SortKeys drawn{};
    DrawKeys(drawn, 1, keys);
    SortByKeys(drawn, 1, count, false, [](int i, int j) { SwapDoubles(Layout.rowTop8, i, j); });
}

void PrepareAnswerSlots() {
    SortKeys keys{};

    // 1. Answer area, tick square, picture cells.
    Layout.top = 115;
    Layout.tickWidth = 25;
    Layout.tickHeight = 25;
    static const double pictureLeft[4] = {25, 365, 25, 365};
    static const double pictureTop[4] = {105, 105, 330, 330};
    for (int k = 1; k <= 4; ++k) {
        Layout.pictureLeft[k] = pictureLeft[k - 1];
        Layout.pictureTop[k] = pictureTop[k - 1];
    }

    // 2.
    SeedRandomFromClock();

    // 3. Eight statement rows: 7 and 8 change places at random, 1-6 shuffled.
    static const double rows8[8] = {0, 50, 225, 275, 325, 375, 100, 160};
    for (int k = 1; k <= 8; ++k) Layout.rowTop8[k] = Layout.top + rows8[k - 1];
    keys[1] = RandomKey();
    if (keys[1] < 0.5) SwapDoubles(Layout.rowTop8, 7, 8);
    DrawKeys(keys, 1, 6);
    SortByKeys(keys, 1, 6, false, [](int i, int j) { SwapDoubles(Layout.rowTop8, i, j); });

    // 4. Seven rows: row 1 stays first.
    for (int k = 1; k <= 7; ++k) Layout.rowTop7[k] = Layout.top + 60.0 * (k - 1);
    DrawKeys(keys, 2, 7);
    SortByKeys(keys, 2, 7, false, [](int i, int j) { SwapDoubles(Layout.rowTop7, i, j); });

    // 5. Six rows: key 1 keeps the largest key of step 3.
    for (int k = 1; k <= 6; ++k) Layout.rowTop6[k] = Layout.top + 60.0 * (k - 1);
    DrawKeys(keys, 2, 6);
    SortByKeys(keys, 1, 6, false, [](int i, int j) { SwapDoubles(Layout.rowTop6, i, j); });

    // 6. Four boxes.
    Layout.board4.width = 240;
    Layout.board4.height = 195;
    static const double left4[4] = {30, 350, 30, 350};
    static const double top4[4] = {115, 115, 340, 340};
    for (int k = 1; k <= 4; ++k) {
        Layout.board4.left[k] = left4[k - 1];
        Layout.board4.top[k] = top4[k - 1];
    }
    DrawKeys(keys, 1, 4);
    SortByKeys(keys, 1, 4, false, [](int i, int j) {
        SwapDoubles(Layout.board4.left, i, j);
        SwapDoubles(Layout.board4.top, i, j);
    });
    for (int k = 1; k <= 4; ++k) Layout.board4.midY[k] = Layout.board4.top[k] + 0.5 * Layout.board4.height;

    // 7. Six boxes.
    Layout.board6.width = 0.85 * Layout.board4.width;
    Layout.board6.height = 0.8 * Layout.board4.height;
    static const double left6[6] = {30, 275, 520, 30, 275, 520};
    static const double top6[6] = {115, 115, 115, 330, 330, 330};
    for (int k = 1; k <= 6; ++k) {
        Layout.board6.left[k] = left6[k - 1];
        Layout.board6.top[k] = top6[k - 1];
    }
    DrawKeys(keys, 1, 6);
    SortByKeys(keys, 1, 6, true, [](int i, int j) {
        SwapDoubles(Layout.board6.left, i, j);
        SwapDoubles(Layout.board6.top, i, j);
    });
    for (int k = 1; k <= 6; ++k) Layout.board6.midY[k] = Layout.board6.top[k] + 0.5 * Layout.board6.height;

    // 8.
    for (int i = 0; i < 300; ++i) AnswerFlags[i] = 0;

    // 9. The picture order of the axis-picture question: a derangement.
    do {
        for (int v = 1; v <= 4; ++v) AnswerFlags[51 + v] = static_cast<short>(v);
        DrawKeys(keys, 1, 4);
        SortByKeys(keys, 1, 4, true, [](int i, int j) { std::swap(AnswerFlags[51 + i], AnswerFlags[51 + j]); });
    } while (AnswerFlags[52] == 1 || AnswerFlags[53] == 2 || AnswerFlags[54] == 3 || AnswerFlags[55] == 4);
}
