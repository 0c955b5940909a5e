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
    IntersectLineCircle(TubeRightX, TubePlanY, TubeRadius, 0, d, 0);
    tx[50] = IsectBX;
    tx[51] = IsectAX;
    const double outerRadius = tx[50] - TorusCentreX;
    const double innerRadius = tx[51] - TorusCentreX;
    IntersectLineCircle(CylinderX, CylinderY, CylinderRadius, 0, d, 0);
    tx[52] = IsectAX;
    tx[53] = IsectBX;
    const double x[4] = {tx[52], tx[52], tx[53], tx[53]};
    const double r[4] = {outerRadius, innerRadius, outerRadius, innerRadius};
    const int z[4] = {52, 54, 53, 55};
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
    StoreDesignSample(200, 7, tx[12], TorusCentreY);
    StoreDesignSample(800, 43, CylinderX, tz[22]);
    StoreDesignSample(1000, 31, tx[18], TorusCentreY);
    StoreDesignSample(1000, 43, CylinderX, tz[21]);
    StoreDesignSample(1200, 43, CylinderX, tz[22]);
    StoreDesignSample(1400, 43, CylinderX, tz[21]);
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
    DrawArc(CurveBox::AboutDevice(Dev(TorusCentreX, TorusCentreY), Sx(TorusOuterRadius), Sy(TorusOuterRadius)), Dev(tx[16], tz[17]),
            Dev(tx[15], tz[15]));
    DrawArc(CurveBox::AboutDevice(Dev(TorusCentreX, TorusCentreY), Sx(TorusInnerRadius), Sy(TorusInnerRadius)), Dev(tx[16], tz[16]),
            Dev(tx[18], TorusCentreY));
}

// The outlines corrected where one solid hides the other; with `tubes`
// the plan circles of the tubes too, their outer halves solid.
void OutlineCorrections(bool tubes) {
    Select(ThickPen(14));
    Line(Dev(tx[0], TorusCentreY), Dev(tx[0], ty[0]));
    Line(Dev(tx[1], ty[0]), Dev(tx[1], TorusCentreY));
    HiddenOutlineArcs();
    if (tubes) {
        HalfCircle10_6(TubeLeftX, TubePlanY, TubeRadius, 0);
        HalfCircle10_6(TubeRightX, TubePlanY, TubeRadius, 0);
    }
    Select(ThickPen(4));
    Line(Dev(tx[0], ty[0]), Dev(tx[0], tz[0]));
    Line(Dev(tx[1], ty[0]), Dev(tx[1], tz[1]));
    Line(Dev(tx[1], tz[2]), Dev(tx[1], TorusCentreY));
    const double top = TubePlanY - TubeRadius, bottom = TubePlanY + TubeRadius;
    if (tubes) {
        DrawArc(CurveBox::AboutDevice(Dev(TubeLeftX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)), Dev(TubeLeftX, top),
                Dev(TubeLeftX, bottom));
        DrawArc(CurveBox::AboutDevice(Dev(TubeRightX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)), Dev(TubeRightX, bottom),
                Dev(TubeRightX, top));
    }
    FrontPieces();
    Select(DashedPen(12));
    RearPieces();
    Line(Dev(tx[0], TorusCentreY), Dev(tx[0], tz[0]));
    Line(Dev(tx[1], tz[1]), Dev(tx[1], tz[2]));
    HiddenOutlineArcs();
    if (tubes) {
        DrawArc(CurveBox::AboutDevice(Dev(TubeLeftX, TubePlanY), Sx(TubeRadius), Sy(TubeRadius)), Dev(TubeLeftX, bottom),
                Dev(TubeLeftX, top));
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
        DrawFigure10_6();
        Select(ThickPen(4));
        FrontPieces();
        RearPieces();
        AllPoints10_6(true);
        break;
    case 19:
        ClearScreen();
        DrawFigure10_6();
        Select(ThickPen(4));
        FrontPieces();
        Select(DashedPen(12));
        RearPieces();
        AllPoints10_6(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    case 20:
        OutlineCorrections(false);
        AllDots10_6();
        break;
    case 21:
        ClearScreen();
        DrawFigure10_6();
        OutlineCorrections(true);
        Text10_6Page1();
        Text10_6Page2();
        break;
    default: break;
    }
}
