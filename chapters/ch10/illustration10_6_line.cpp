// Illustration 10.6, the four LineStep presses: the line of intersection of
// the torus and
// the cylinder from 65 further frontal level planes two units apart, as
// eight pieces (outer and inner branch, left and right generator, front
// and rear of the plane through the cylinder's axis), then its visibility
// in the front view, the corrected outlines and the final picture.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "chapters/ch10/illustration10_6.h"

#include <array>
#include <cmath>

using namespace torus_and_cylinder;

namespace {

// The drawing's design points, scaled when drawn.
const View view(DesignUnits, P, Projection::Plan);

// The sweeps: 21 planes in front of the cylinder's axis (plan y 487 down
// to 447) and 44 behind it (445 down to 359), counted.
constexpr int FrontSamples = 21;
constexpr int RearSamples = 44;

// The line's pieces, sample k of a sweep at index k: outer and inner
// branch on the left generator, outer and inner on the right one, for the
// planes in front of the cylinder's axis and for those behind it; the line
// press sweeps them from the points the steps before it found.
enum : int { LeftOuter, LeftInner, RightOuter, RightInner };
using SweepPieces = std::array<std::array<Pt, RearSamples>, 4>;
struct SweptLine {
    SweepPieces front, rear;
};
SweptLine Swept;

// Sample k of the four pieces at depth d.  A point
// whose generator misses its circle (the left inner ones inside the left
// foot) is not computed: nothing draws it.
void Sample(double d, int k, SweepPieces& pieces) {
    const Crossings innerCutAndOuterCut = LineMeetsCircle({TubeRightX, TubePlanY}, TubeRadius, {0, d}, 0);
    P[OuterCut].x = innerCutAndOuterCut.b.x;
    P[InnerCut].x = innerCutAndOuterCut.a.x;
    const double outerRadius = P[OuterCut].x - TorusCentre.x;
    const double innerRadius = P[InnerCut].x - TorusCentre.x;
    const Crossings cylinderCut1And2 = LineMeetsCircle(CylinderCentre, CylinderRadius, {0, d}, 0);
    P[CylinderCut1].x = cylinderCut1And2.a.x;
    P[CylinderCut2].x = cylinderCut1And2.b.x;
    const double x[4] = {P[CylinderCut1].x, P[CylinderCut1].x, P[CylinderCut2].x, P[CylinderCut2].x};
    const double r[4] = {outerRadius, innerRadius, outerRadius, innerRadius};
    const int z[4] = {CylinderCut1, Inner1, CylinderCut2, Inner2};
    for (int i = 0; i < 4; ++i) {
        const double q = r[i] * r[i] - (x[i] - TorusCentre.x) * (x[i] - TorusCentre.x);
        if (q < 0) continue;
        P[z[i]].z = TorusCentre.y - std::sqrt(q);
        pieces[i][k] = {x[i], P[z[i]].z};
    }
}

// The planes stand this far apart.
constexpr double SweepSpacing = 2;

void ComputeLine() {
    SweepPieces &FrontLine = Swept.front, &RearLine = Swept.rear;
    for (int k = 0; k < FrontSamples; ++k) Sample(TubePlanY + TubeRadius - k * SweepSpacing, k, FrontLine);
    for (int k = 0; k < RearSamples; ++k) Sample(CylinderCentre.y - k * SweepSpacing, k, RearLine);
    FrontLine[LeftInner][7] = {P[Point3].x, TorusCentre.y};
    RearLine[LeftOuter][43] = {CylinderCentre.x, P[Point11Second].z};
    RearLine[LeftInner][31] = {P[Point9].x, TorusCentre.y};
    RearLine[LeftInner][43] = {CylinderCentre.x, P[Point11].z};
    RearLine[RightOuter][43] = {CylinderCentre.x, P[Point11Second].z};
    RearLine[RightInner][43] = {CylinderCentre.x, P[Point11].z};
}

// The left inner branch in front of the axis ends at point 3 (sample 7).
constexpr int FrontLeftInnerSamples = 8;
void FrontPieces() {
    const SweepPieces& FrontLine = Swept.front;
    view.Path(FrontLine[LeftOuter].data(), FrontSamples);
    view.Path(FrontLine[LeftInner].data(), FrontLeftInnerSamples);
    view.Path(FrontLine[RightOuter].data(), FrontSamples);
    view.Path(FrontLine[RightInner].data(), FrontSamples);
}
void RearPieces() {
    const SweepPieces& RearLine = Swept.rear;
    view.Path(RearLine[LeftOuter]);
    // The left inner branch behind the axis starts at point 9 (sample 31).
    view.Path(RearLine[LeftInner].data() + 31, 13);
    view.Path(RearLine[RightOuter]);
    view.Path(RearLine[RightInner]);
}

// The pieces of the torus's front outline inside the cylinder.
void HiddenOutlineArcs() {
    view.Arc(TorusCentre, TorusOuterRadius, TorusOuterRadius, {P[Point8].x, P[Point8Second].z},
             {P[Point7].x, P[Point7].z});
    view.Arc(TorusCentre, TorusInnerRadius, TorusInnerRadius, {P[Point8].x, P[Point8].z}, {P[Point9].x, TorusCentre.y});
}

// The outlines corrected where one solid hides the other; with `tubes`
// the plan circles of the tubes too, their outer halves solid.
void OutlineCorrections(bool tubes) {
    Select(ThickPen(White));
    view.Line(Pt{P[Point5].x, TorusCentre.y}, Pt{P[Point5].x, P[Point5].y});
    view.Line(Pt{P[Point6].x, P[Point5].y}, Pt{P[Point6].x, TorusCentre.y});
    HiddenOutlineArcs();
    if (tubes) {
        HalfCircle(TubeLeftX, TubePlanY, TubeRadius, FirstToFirst);
        HalfCircle(TubeRightX, TubePlanY, TubeRadius, FirstToFirst);
    }
    Select(ThickPen(DarkBlue));
    view.Line(Pt{P[Point5].x, P[Point5].y}, Pt{P[Point5].x, P[Point5].z});
    view.Line(Pt{P[Point6].x, P[Point5].y}, Pt{P[Point6].x, P[Point6].z});
    view.Line(Pt{P[Point6].x, P[Point6Second].z}, Pt{P[Point6].x, TorusCentre.y});
    const double top = TubePlanY - TubeRadius, bottom = TubePlanY + TubeRadius;
    if (tubes) {
        view.Arc({TubeLeftX, TubePlanY}, TubeRadius, TubeRadius, {TubeLeftX, top}, {TubeLeftX, bottom});
        view.Arc({TubeRightX, TubePlanY}, TubeRadius, TubeRadius, {TubeRightX, bottom}, {TubeRightX, top});
    }
    FrontPieces();
    Select(DashedPen(Blue));
    RearPieces();
    view.Line(Pt{P[Point5].x, TorusCentre.y}, Pt{P[Point5].x, P[Point5].z});
    view.Line(Pt{P[Point6].x, P[Point6].z}, Pt{P[Point6].x, P[Point6Second].z});
    HiddenOutlineArcs();
    if (tubes) {
        view.Arc({TubeLeftX, TubePlanY}, TubeRadius, TubeRadius, {TubeLeftX, bottom}, {TubeLeftX, top});
        view.Arc({TubeRightX, TubePlanY}, TubeRadius, TubeRadius, {TubeRightX, top}, {TubeRightX, bottom});
    }
}

}  // namespace

void torus_and_cylinder::DrawIntersectionLine() {
    enum Press { Line, Visibility, Corrections, FinalPicture };
    switch (StepRepeat()) {
    case Line:
        ComputeLine();
        ClearScreen();
        DrawFigure();
        Select(ThickPen(DarkBlue));
        FrontPieces();
        RearPieces();
        AllPoints(true);
        break;
    case Visibility:
        ClearScreen();
        DrawFigure();
        Select(ThickPen(DarkBlue));
        FrontPieces();
        Select(DashedPen(Blue));
        RearPieces();
        AllPoints(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    case Corrections:
        OutlineCorrections(false);
        AllDots();
        break;
    case FinalPicture:
        ClearScreen();
        DrawFigure();
        OutlineCorrections(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    default: break;
    }
}
