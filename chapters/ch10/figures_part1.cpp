// Figures that several illustrations of chapter 10 draw: runs of the
// sampled lines of intersection.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

double SampleX10(std::span<const POINT> samples, int k) { return samples[k].x; }
double SampleY10(std::span<const POINT> samples, int k) { return samples[k].y; }

namespace {
double RunY(std::span<const POINT> samples, int k, SampleView10 view) {
    const double y = SampleY10(samples, k);
    return view.mirror ? MirroredPixel(y, view.axis) - view.lift : y;
}

// The polyline's points from sample k on, each joined to the one before.
void RunOn(SampleRun10 run, int k, SampleView10 view) {
    const int step = run.last >= run.first ? 1 : -1;
    for (; step > 0 ? k <= run.last : k >= run.last; k += step)
        PathTo({SampleX10(run.samples, k), RunY(run.samples, k, view)});
}
}  // namespace

Pt SamplePoint10(std::span<const POINT> samples, int k, SampleView10 view) {
    return {SampleX10(samples, k), RunY(samples, k, view)};
}

void DrawSampleRun(SampleRun10 run, SampleView10 view) {
    if (run.first == run.last) return;
    const int step = run.last >= run.first ? 1 : -1;
    const int k = run.first;
    DrawLine(SampleX10(run.samples, k), RunY(run.samples, k, view), SampleX10(run.samples, k + step),
             RunY(run.samples, k + step, view));
    RunOn(run, k + 2 * step, view);
}

void ContinueSampleRun(SampleRun10 run, SampleView10 view) { RunOn(run, run.first, view); }
