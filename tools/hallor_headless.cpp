// hallor-headless: Hallor without a window system, driven by a script.
//
// Besides the generic commands it knows:
//   solve      clicks, with real mouse messages, every answer element of
//              the page on the screen into its right place
//   report     (extended) the test state: page, styles, lock, answers and
//              what the final page showed
//   gauge      the number of striped rows of the time gauge on the screen
//   hash X1 Y1 X2 Y2   a hash of the screen's pixels in a design rectangle
//              (its part inside the client area)
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "hallor/hallor.h"
#include "platform/headless.h"

namespace {

std::string Click(double x, double y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "click %.1f %.1f", x, y);
    return buf;
}

double RowY(int row) { return 133 + 61 * (row - 1); }

// Moving column of a row task: the element shown in `row` of the slice.
int ElementInRow(const short* answers, int base, int row) {
    for (int k = 1; k <= 7; ++k)
        if (answers[base + k] == row) return k;
    return 0;
}

void PlanRows(std::vector<std::string>& out, short* a, double leftX,
              const std::vector<std::pair<int, double>>& columns) {
    for (int k = 1; k <= 7; ++k) {
        out.push_back(Click(leftX, RowY(k)));
        for (const auto& column : columns) {
            int base = column.first;
            int r = a[base + k];
            if (r == k) continue;
            int e = ElementInRow(a, base, k);
            out.push_back(Click(column.second, RowY(r)));
            a[base + e] = static_cast<short>(r);
            a[base + k] = static_cast<short>(k);
        }
    }
    out.push_back(Click(720, 300));  // beside the rows: withdraws the choice
}

void PlanPlaces(std::vector<std::string>& out, short* a, int base, int n, bool captions) {
    auto centre = [&](int p, double* x, double* y) {
        if (captions) {
            *x = 560;
            *y = 145 + 80 * (p - 1);
        } else {
            *x = p % 2 == 1 ? 180 : 525;
            *y = p <= 2 ? 191 : 419;
        }
    };
    for (int p = 1; p <= n; ++p) {
        if (a[base + p] == p) continue;
        int q = 0;
        for (int i = 1; i <= n; ++i)
            if (a[base + i] == p) q = i;
        if (q == 0) continue;
        double x, y;
        out.push_back(Click(350, 100));  // beside every place: clears the choice
        centre(p, &x, &y);
        out.push_back(Click(x, y));
        centre(q, &x, &y);
        out.push_back(Click(x, y));
        short t = a[base + p];
        a[base + p] = a[base + q];
        a[base + q] = t;
    }
    out.push_back(Click(350, 100));
}

bool Solve() {
    if (PageIndex < 1 || PageIndex > 15) return true;
    short a[51];
    for (int i = 0; i <= 50; ++i) a[i] = TaskAnswers[i];
    std::vector<std::string> clicks;
    int type = TaskOrder[PageIndex];
    switch (type) {
    case 0: PlanRows(clicks, a, 150, {{0, 490}}); break;
    case 1: PlanRows(clicks, a, 100, {{7, 270}, {14, 520}}); break;
    case 2: PlanPlaces(clicks, a, 21, 4, false); break;
    case 3: PlanPlaces(clicks, a, 25, 4, false); break;
    case 4: PlanPlaces(clicks, a, 29, 5, true); break;
    case 5: PlanPlaces(clicks, a, 34, 4, false); break;
    case 6: PlanPlaces(clicks, a, 38, 4, false); break;
    case 7: PlanPlaces(clicks, a, 42, 4, false); break;
    case 8: PlanPlaces(clicks, a, 46, 4, false); break;
    default: break;
    }
    headless::PushFrontCommands(clicks);
    return true;
}

// Rows of the gauge body (at its usual place) whose middle pixel is black.
void Gauge() {
    int x = Trunc(GaugeLeft + 7 * ScaleX);
    int top = Trunc(GaugeTop), bottom = Trunc(GaugeTop + GaugeHeight);
    int black = 0;
    for (int y = top + 1; y < bottom - 1; ++y)
        if (GetPixel(ScreenDC, x, y) == 0) ++black;
    std::printf("gauge: %d of %d\n", black, bottom - top - 2);
    headless::FlushStandardOutput();
}

// Design coordinates of `hash` lie within this many units of the origin.
constexpr double MaxHashCoordinate = 30000;

bool HashCorners(const std::vector<std::string>& w, double v[4]) {
    if (w.size() != 5) return false;
    for (int i = 0; i < 4; ++i)
        if (!headless::ParseDecimal(w[i + 1], -MaxHashCoordinate, MaxHashCoordinate, &v[i])) return false;
    return true;
}

std::string CheckCommand(const std::vector<std::string>& w) {
    if (w[0] == "solve" || w[0] == "gauge") return w.size() == 1 ? "" : w[0] + " takes nothing";
    double v[4];
    if (w[0] == "hash" && !HashCorners(w, v))
        return "hash takes X1 Y1 X2 Y2 (design units, decimals from -30000 to 30000)";
    return "";
}

void Hash(const std::vector<std::string>& w) {
    double v[4];
    HashCorners(w, v);
    // Only the client area has pixels: the rectangle is cut to it.
    int x1 = std::max(DevX(v[0]), 0), x2 = std::min(DevX(v[2]), headless::ClientWidth());
    int y1 = std::max(DevY(v[1]), 0), y2 = std::min(DevY(v[3]), headless::ClientHeight());
    unsigned long long h = 1469598103934665603ull;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            h ^= GetPixel(ScreenDC, x, y);
            h *= 1099511628211ull;
        }
    }
    std::printf("hash: %016llx\n", h);
    headless::FlushStandardOutput();
}

void Report(FILE* out) {
    std::fprintf(out, "page: %d\n", PageIndex);
    std::fprintf(out, "card: %d field %d dragging %d at %.1f %.1f\n", CardState, ActiveField, CardDragging, CardLeft,
                 CardTop);
    std::fprintf(out, "panel: %d hit %d\n", PanelState, InfoPanelHit);
    std::fprintf(out, "styles: default %d stepwise %d review %d manual %d difficulty %d timer %d\n", DefaultStyle,
                 StepwiseStyle, ReviewStyle, ManualStyle, NormalDifficulty, TimerCounts);
    std::fprintf(out, "limit: %d\n", TimeLimitSeconds);
    std::fprintf(out, "lock: %d nofinal %d final %d\n", SettingsLock, NoFinalScore, FinalPageShown);
    std::fprintf(out, "scale: %.4f %.4f\n", static_cast<double>(ScaleX), static_cast<double>(ScaleY));
    std::fprintf(out, "answers:");
    for (int i = 1; i <= 50; ++i) std::fprintf(out, " %d", TaskAnswers[i]);
    std::fprintf(out, "\nscores:");
    for (int p = 1; p <= 9; ++p) std::fprintf(out, " %d", PageScoreState[p]);
    std::fprintf(out, "\nmarks:");
    for (int p = 1; p <= 9; ++p) std::fprintf(out, " %d", ManualMarks[p]);
    char fields[4][256];
    Cp1251StringToUtf8(RegistrationFields.surname, fields[0], 256);
    Cp1251StringToUtf8(RegistrationFields.name, fields[1], 256);
    Cp1251StringToUtf8(RegistrationFields.patronymic, fields[2], 256);
    Cp1251StringToUtf8(RegistrationFields.group, fields[3], 256);
    std::fprintf(out, "\nfields: %s|%s|%s|%s\n", fields[0], fields[1], fields[2], fields[3]);
    std::fprintf(out, "grayed: 40005 %d 40006 %d 40013 %d 40016 %d\n", headless::MenuItemGrayed(40005),
                 headless::MenuItemGrayed(40006), headless::MenuItemGrayed(40013), headless::MenuItemGrayed(40016));
    if (FinalPageShown)
        std::fprintf(out, "final: right %d wrong %d points %s grade %s\n", FinalRecord.right, FinalRecord.wrong,
                     FinalRecord.points, FinalRecord.grade);
}

}  // namespace

int main(int argc, char** argv) {
    headless::SetProgramCommands({"solve", "gauge", "hash"}, CheckCommand);
    headless::SetCommandHook([](const std::vector<std::string>& words) {
        if (words.size() == 1 && words[0] == "solve") return Solve();
        if (words.size() == 1 && words[0] == "gauge") {
            Gauge();
            return true;
        }
        if (words.size() == 5 && words[0] == "hash") {
            Hash(words);
            return true;
        }
        return false;
    });
    headless::SetReportHook(Report);
    headless::SetScaleHook([](double* sx, double* sy) {
        *sx = ScaleX;
        *sy = ScaleY;
    });
    // --seed: the generator the test's deal draws from starts at the seed.
    headless::SetSeedHook([](uint32_t seed) { RandomState = seed; });
    return headless::RunDriver(argc, argv);
}
