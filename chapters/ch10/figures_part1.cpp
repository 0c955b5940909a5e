// Figures that several illustrations of chapter 10 draw: runs of the
// sampled lines of intersection kept in PolyBuf.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

double SampleX10(int base, int k) { return PolyBuf[base + 2 * k]; }
double SampleY10(int base, int k) { return PolyBuf[base + 2 * k + 1]; }

namespace {
double RunY(int base, int k, bool mirror, double axis, double lift) {
    const double y = SampleY10(base, k);
    return mirror ? Trunc(2 * axis - y) - lift : y;
}
}  // namespace

void SampleRun10(int base, int first, int last, bool mirror, double axis, double lift, bool join) {
    const int step = last >= first ? 1 : -1;
    int k = first;
    if (!join) {
        if (first == last) return;
        DrawLine(SampleX10(base, k), RunY(base, k, mirror, axis, lift), SampleX10(base, k + step),
                 RunY(base, k + step, mirror, axis, lift));
        k += 2 * step;
    }
    for (; step > 0 ? k <= last : k >= last; k += step)
        PathTo({SampleX10(base, k), RunY(base, k, mirror, axis, lift)});
}
