// Illustration 10.6, steps 18-21: the line of intersection of the torus and
// the cylinder from 65 further frontal level planes two units apart, as
// eight pieces (outer and inner branch, left and right generator, front
// and rear of the plane through the cylinder's axis), then its visibility
// in the front view, the corrected outlines and the final picture.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "chapters/ch10/illustration10_6.h"

#include <cmath>

using namespace ill10_6;

namespace {

// The point table's entries of a sweep's sample: where the depth's line
// meets the right tube's outer and inner circle (x), the cylinder's
// generators (x, and tz the outer point above each), and the inner points
// above them (tz).
enum : int { OuterCut = 50, InnerCut, CylinderCut1, CylinderCut2, Inner1, Inner2 };

// The sweeps: 21 planes in front of the cylinder's axis (plan y 487 down
// to 447) and 44 behind it (445 down to 359), counted.
constexpr int FrontSamples = 21;
constexpr int RearSamples = 44;

int FrontCount = 0;   // twice the number of front samples
int RearCount = 0;

// One sample at depth d into the stretches of starts[0..3]: outer and
// inner on the left generator, outer and inner on the right one.  A point
// whose generator misses its circle (the left inner ones inside the left
// foot) is not computed: nothing draws it.
void Sample(double d, int k, const int starts[4]) {
    const Crossings lineCircle = IntersectLineCircle(TubeRightX, TubePlanY, TubeRadius, 0, d, 0);
    tx[OuterCut] = lineCircle.b.x;
    tx[InnerCut] = lineCircle.a.x;
    const double outerRadius = tx[OuterCut] - TorusCentreX;
    const double innerRadius = tx[InnerCut] - TorusCentreX;
    const Crossings lineCircle2 = IntersectLineCircle(CylinderX, CylinderY, CylinderRadius, 0, d, 0);
    tx[CylinderCut1] = lineCircle2.a.x;
    tx[CylinderCut2] = lineCircle2.b.x;
    const double x[4] = {tx[CylinderCut1], tx[CylinderCut1], tx[CylinderCut2], tx[CylinderCut2]};
    const double r[4] = {outerRadius, innerRadius, outerRadius, innerRadius};
    const int z[4] = {CylinderCut1, Inner1, CylinderCut2, Inner2};
    for (int i = 0; i < 4; ++i) {
        const double q = r[i] * r[i] - (x[i] - TorusCentreX) * (x[i] - TorusCentreX);
        if (q < 0) continue;
        tz[z[i]] = TorusCentreY - std::sqrt(q);
        StoreDesignSample(starts[i], k, x[i], tz[z[i]]);
    }
}

void ComputeLine() {
    const int front[4] = {0, 200, 400, 600};
    const int rear[4] = {800, 1000, 1200, 1400};
    const double spacing = 2;
    FrontCount = 0;
    for (int k = 0; k < FrontSamples; ++k) {
        OriginY = TubePlanY + TubeRadius - k * spacing;
        Sample(OriginY, k, front);
        FrontCount += 2;
    }
    RearCount = 0;
    for (int k = 0; k < RearSamples; ++k) {
        OriginY = CylinderY - k * spacing;
        Sample(OriginY, k, rear);
        RearCount += 2;
    }
    StoreDesignSample(200, 7, tx[Point3], TorusCentreY);
    StoreDesignSample(800, 43, CylinderX, tz[Point11Second]);
    StoreDesignSample(1000, 31, tx[Point9], TorusCentreY);
    StoreDesignSample(1000, 43, CylinderX, tz[Point11]);
    StoreDesignSample(1200, 43, CylinderX, tz[Point11Second]);
    StoreDesignSample(1400, 43, CylinderX, tz[Point11]);
}

void FrontPieces() {
    const int c = FrontCount / 2;
    DrawPolyBuf(c - 1, 0);
    DrawPolyBuf(7, 200);
    DrawPolyBuf(c - 1, 400);
    DrawPolyBuf(c - 1, 600);
}
void RearPieces() {
    DrawPolyBuf(43, 800);
    DrawPolyBuf(12, 1062);
    DrawPolyBuf(43, 1200);
    DrawPolyBuf(43, 1400);
}

// The pieces of the torus's front outline inside the cylinder.
void HiddenOutlineArcs() {
    DrawArc(CurveBox::AboutDevice(Dev(TorusCentreX, TorusCentreY), Sx(TorusOuterRadius), Sy(TorusOuterRadius)),
            Dev(tx[Point8], tz[Point8Second]), Dev(tx[Point7], tz[Point7]));
    DrawArc(CurveBox::AboutDevice(Dev(TorusCentreX, TorusCentreY), Sx(TorusInnerRadius), Sy(TorusInnerRadius)),
            Dev(tx[Point8], tz[Point8]), Dev(tx[Point9], TorusCentreY));
}

// The outlines corrected where one solid hides the other; with `tubes`
// the plan circles of the tubes too, their outer halves solid.
void OutlineCorrections(bool tubes) {
    Select(ThickPen(14));
    Line(Dev(tx[Point5], TorusCentreY), Dev(tx[Point5], ty[Point5]));
    Line(Dev(tx[Point6], ty[Point5]), Dev(tx[Point6], TorusCentreY));
    HiddenOutlineArcs();
    if (tubes) {
        HalfCircle(TubeLeftX, TubePlanY, TubeRadius, 0);
        HalfCircle(TubeRightX, TubePlanY, TubeRadius, 0);
    }
    Select(ThickPen(4));
    Line(Dev(tx[Point5], ty[Point5]), Dev(tx[Point5], tz[Point5]));
    Line(Dev(tx[Point6], ty[Point5]), Dev(tx[Point6], tz[Point6]));
    Line(Dev(tx[Point6], tz[Point6Second]), Dev(tx[Point6], TorusCentreY));
    const double top = TubePlanY - TubeRadius, bottom = TubePlanY + TubeRadius;
    if (tubes) {
        DrawArc(CurveBox::AboutDevice(Dev(TubeLeftX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)), Dev(TubeLeftX, top),
                Dev(TubeLeftX, bottom));
        DrawArc(CurveBox::AboutDevice(Dev(TubeRightX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)),
                Dev(TubeRightX, bottom), Dev(TubeRightX, top));
    }
    FrontPieces();
    Select(DashedPen(12));
    RearPieces();
    Line(Dev(tx[Point5], TorusCentreY), Dev(tx[Point5], tz[Point5]));
    Line(Dev(tx[Point6], tz[Point6]), Dev(tx[Point6], tz[Point6Second]));
    HiddenOutlineArcs();
    if (tubes) {
        DrawArc(CurveBox::AboutDevice(Dev(TubeLeftX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)),
                Dev(TubeLeftX, bottom), Dev(TubeLeftX, top));
        DrawArc(CurveBox::AboutDevice(Dev(TubeRightX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)), Dev(TubeRightX, top),
                Dev(TubeRightX, bottom));
    }
}

}  // namespace

void Illustration10_6Line(int step) {
    switch (step) {
    case 18:
        ComputeLine();
        ClearScreen();
        DrawFigure();
        Select(ThickPen(4));
        FrontPieces();
        RearPieces();
        AllPoints(true);
        break;
    case 19:
        ClearScreen();
        DrawFigure();
        Select(ThickPen(4));
        FrontPieces();
        Select(DashedPen(12));
        RearPieces();
        AllPoints(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    case 20:
        OutlineCorrections(false);
        AllDots();
        break;
    case 21:
        ClearScreen();
        DrawFigure();
        OutlineCorrections(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    default: break;
    }
}
