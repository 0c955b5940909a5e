// Illustration 10.6, steps 18-21: the line of intersection of the torus and
// the cylinder from 65 further frontal level planes two units apart, as
// eight pieces (outer and inner branch, left and right generator, front
// and rear of the plane through the cylinder's axis), then its visibility
// in the front view, the corrected outlines and the final picture.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "chapters/ch10/illustration10_6.h"

#include <array>
#include <cmath>

using namespace ill10_6;

namespace {

// The drawing's design points, scaled when drawn.
const Drawing view(DesignUnits, X, Y);

// The sweeps: 21 planes in front of the cylinder's axis (plan y 487 down
// to 447) and 44 behind it (445 down to 359), counted.
constexpr int FrontSamples = 21;
constexpr int RearSamples = 44;

int FrontCount = 0;  // twice the number of front samples
int RearCount = 0;

// The line's pieces, sample k of a sweep at index k: outer and inner
// branch on the left generator, outer and inner on the right one, for the
// planes in front of the cylinder's axis and for those behind it.
enum : int { LeftOuter, LeftInner, RightOuter, RightInner };
using SweepPieces = std::array<std::array<POINT, RearSamples>, 4>;
SweepPieces FrontLine{}, RearLine{};

// Sample k of the four pieces at depth d.  A point
// whose generator misses its circle (the left inner ones inside the left
// foot) is not computed: nothing draws it.
void Sample(double d, int k, SweepPieces& pieces) {
    const Crossings innerCutAndOuterCut = IntersectLineCircle({TubeRightX, TubePlanY}, TubeRadius, {0, d}, 0);
    X[OuterCut] = innerCutAndOuterCut.b.x;
    X[InnerCut] = innerCutAndOuterCut.a.x;
    const double outerRadius = X[OuterCut] - TorusCentre.x;
    const double innerRadius = X[InnerCut] - TorusCentre.x;
    const Crossings cylinderCut1And2 = IntersectLineCircle(CylinderCentre, CylinderRadius, {0, d}, 0);
    X[CylinderCut1] = cylinderCut1And2.a.x;
    X[CylinderCut2] = cylinderCut1And2.b.x;
    const double x[4] = {X[CylinderCut1], X[CylinderCut1], X[CylinderCut2], X[CylinderCut2]};
    const double r[4] = {outerRadius, innerRadius, outerRadius, innerRadius};
    const int z[4] = {CylinderCut1, Inner1, CylinderCut2, Inner2};
    for (int i = 0; i < 4; ++i) {
        const double q = r[i] * r[i] - (x[i] - TorusCentre.x) * (x[i] - TorusCentre.x);
        if (q < 0) continue;
        Z[z[i]] = TorusCentre.y - std::sqrt(q);
        pieces[i][k] = view.PixelPoint({x[i], Z[z[i]]});
    }
}

void ComputeLine() {
    const double spacing = 2;
    FrontCount = 0;
    for (int k = 0; k < FrontSamples; ++k) {
        Sample(TubePlanY + TubeRadius - k * spacing, k, FrontLine);
        FrontCount += 2;
    }
    RearCount = 0;
    for (int k = 0; k < RearSamples; ++k) {
        Sample(CylinderCentre.y - k * spacing, k, RearLine);
        RearCount += 2;
    }
    FrontLine[LeftInner][7] = view.PixelPoint({X[Point3], TorusCentre.y});
    RearLine[LeftOuter][43] = view.PixelPoint({CylinderCentre.x, Z[Point11Second]});
    RearLine[LeftInner][31] = view.PixelPoint({X[Point9], TorusCentre.y});
    RearLine[LeftInner][43] = view.PixelPoint({CylinderCentre.x, Z[Point11]});
    RearLine[RightOuter][43] = view.PixelPoint({CylinderCentre.x, Z[Point11Second]});
    RearLine[RightInner][43] = view.PixelPoint({CylinderCentre.x, Z[Point11]});
}

void FrontPieces() {
    const int c = FrontCount / 2;
    DrawPointPath(FrontLine[LeftOuter].data(), c);
    DrawPointPath(FrontLine[LeftInner].data(), 8);
    DrawPointPath(FrontLine[RightOuter].data(), c);
    DrawPointPath(FrontLine[RightInner].data(), c);
}
void RearPieces() {
    DrawPointPath(RearLine[LeftOuter]);
    // The left inner branch behind the axis starts at point 9 (sample 31).
    DrawPointPath(RearLine[LeftInner].data() + 31, 13);
    DrawPointPath(RearLine[RightOuter]);
    DrawPointPath(RearLine[RightInner]);
}

// The pieces of the torus's front outline inside the cylinder.
void HiddenOutlineArcs() {
    view.Arc(TorusCentre, TorusOuterRadius, TorusOuterRadius, {X[Point8], Z[Point8Second]}, {X[Point7], Z[Point7]});
    view.Arc(TorusCentre, TorusInnerRadius, TorusInnerRadius, {X[Point8], Z[Point8]}, {X[Point9], TorusCentre.y});
}

// The outlines corrected where one solid hides the other; with `tubes`
// the plan circles of the tubes too, their outer halves solid.
void OutlineCorrections(bool tubes) {
    Select(ThickPen(White));
    view.Line(Pt{X[Point5], TorusCentre.y}, Pt{X[Point5], Y[Point5]});
    view.Line(Pt{X[Point6], Y[Point5]}, Pt{X[Point6], TorusCentre.y});
    HiddenOutlineArcs();
    if (tubes) {
        HalfCircle(TubeLeftX, TubePlanY, TubeRadius, 0);
        HalfCircle(TubeRightX, TubePlanY, TubeRadius, 0);
    }
    Select(ThickPen(DarkBlue));
    view.Line(Pt{X[Point5], Y[Point5]}, Pt{X[Point5], Z[Point5]});
    view.Line(Pt{X[Point6], Y[Point5]}, Pt{X[Point6], Z[Point6]});
    view.Line(Pt{X[Point6], Z[Point6Second]}, Pt{X[Point6], TorusCentre.y});
    const double top = TubePlanY - TubeRadius, bottom = TubePlanY + TubeRadius;
    if (tubes) {
        view.Arc({TubeLeftX, TubePlanY}, TubeRadius, TubeRadius, {TubeLeftX, top}, {TubeLeftX, bottom});
        view.Arc({TubeRightX, TubePlanY}, TubeRadius, TubeRadius, {TubeRightX, bottom}, {TubeRightX, top});
    }
    FrontPieces();
    Select(DashedPen(Blue));
    RearPieces();
    view.Line(Pt{X[Point5], TorusCentre.y}, Pt{X[Point5], Z[Point5]});
    view.Line(Pt{X[Point6], Z[Point6]}, Pt{X[Point6], Z[Point6Second]});
    HiddenOutlineArcs();
    if (tubes) {
        view.Arc({TubeLeftX, TubePlanY}, TubeRadius, TubeRadius, {TubeLeftX, bottom}, {TubeLeftX, top});
        view.Arc({TubeRightX, TubePlanY}, TubeRadius, TubeRadius, {TubeRightX, top}, {TubeRightX, bottom});
    }
}

}  // namespace

void ill10_6::DrawIntersectionLine() {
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
