// Chapter 10, the intersection of surfaces: the cards, step functions and
// text pages of illustrations 10.1 to 10.13, and the few figures several of
// them draw.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card10_1();
void Card10_2();
void Card10_3();
void Card10_4();
void Card10_5();
void Card10_6();
void Card10_7();
void Card10_8();
void Card10_9();
void Card10_10();
void Card10_11();
void Card10_12();
void Card10_13();

// ------------------------------------------------------- step functions
void Illustration10_1();
void Illustration10_2();
void Illustration10_3();
void Illustration10_4();
void Illustration10_5();
void Illustration10_6();
void Illustration10_7();
void Illustration10_8();
void Illustration10_9();
void Illustration10_10();
void Illustration10_11();
void Illustration10_12();
void Illustration10_13();

// ------------------------------------------------------------ text pages
// The body of the pages of 10.1 and 10.2: trunc(TextScaleY * 22), 21 above
// ScaleY 1.65.
constexpr HeightRule LargeBody10 = TwoLevelHeight(22, 21);

void Text10_1Page1();
void Text10_2Page1();
void Text10_3Page1();
void Text10_4Page1();
void Text10_5Page1();
void Text10_6Page1();
void Text10_6Page2();
void Text10_7Page1();
void Text10_8Page1();
void Text10_9Page1();
void Text10_9Page2();
void Text10_9Page3();
void Text10_10Page1();
void Text10_11Page1();
void Text10_11Page2();
void Text10_11Page3();
void Text10_11Page4();
void Text10_12Page1();
void Text10_12Page2();
void Text10_13Page1();
void Text10_13Page2();
void Text10_13Page3();

// ------------------------------------------------- figures of the chapter
// The samples first..last (in either direction) of a PolyBuf stretch that
// starts at element `base` (sample k at base + 2k).
struct SampleRun10 {
    int base, first, last;
};
// How a run's y are taken: as stored, or mirrored about the level `axis`
// (each y taken as trunc(2 * axis - y) - lift).
struct SampleView10 {
    bool mirror;
    double axis, lift;
};
constexpr SampleView10 AsStored10 = {false, 0, 0};
// The polyline through a run in the current pen: starting at its first
// sample (DrawSampleRun10), or continuing from the pen's position
// (ContinueSampleRun10).
void DrawSampleRun10(SampleRun10 run, SampleView10 view = AsStored10);
void ContinueSampleRun10(SampleRun10 run, SampleView10 view = AsStored10);
// The x and y of sample k of the stretch at `base`.
double SampleX10(int base, int k);
double SampleY10(int base, int k);

// ------------------------------------------------------------ pen roles
// Axes and centre lines.
constexpr Pen AxisPen = DashDotPen(0);

// Illustration 10.12: the values its steps set and read.
namespace ill10_12 {
// The vertical elliptic cylinder: its plan ellipse and its top in the front
// view.
extern double CylinderCentreX, CylinderCentreY, CylinderA, CylinderB, CylinderTopY;
// A'' (its front y), B (plan, its mirror image, front) with the slope to B'
// from the base centre, and C', where the first plane touches the cylinder.
extern double PointAFrontY, PointBX, PointBPlanY, PointBMirrorY, PointBFrontY, SlopeToB;
extern double PointCX, PointCY;
}  // namespace ill10_12

// Illustration 10.2: the values its steps set and read.
namespace ill10_2 {
// The points of the shown planes, device pixels (two per plane: the plan
// point and its mirror image; the right branch's pair at 20, 21).
extern CheckedArray<POINT, 22> SectionPoints;
}  // namespace ill10_2

// Illustration 10.10: the points of the line's two branches, device pixels
// (x at even, y at odd entries): the first branch from entry 0, the second
// from entry 300.
namespace ill10_10 {
extern CheckedArray<int, 600> BranchSamples;
}  // namespace ill10_10
