// Illustration 11.15: the development of a transition piece from a
// rectangle below to a circle above, by triangulation.  Four plane
// triangles join the rectangle's sides to the nearest circle points; four
// oblique conical pieces join its corners to the quarters of the circle and
// are replaced by fans of triangles.  The right face is developed from the
// true length of its altitude, the front right conical piece triangle by
// triangle (true lengths by rotation about the vertical through the corner),
// then the front face; the rest follows by mirroring across the axes of the
// front face and of the right face.  Four cycles of steps repeat once per
// division.  Everything is kept in design units.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// Both views of the form, the right face (development, top view and
// front-view outline) and the marks of its true size, in the pen in force.
void DrawFormViews();
void DrawRightFaceSize();
void DrawRightFace();

// The given form: the rectangle's sides, the circle's centre and radius,
// the y of the rectangle and of the circle in the front view.
double RectangleLeftX, RectangleRightX, RectangleBackY, RectangleFrontY, CircleCentreX, CircleCentreY, RadiusOfCircle,
    FrontRectangleY, FrontCircleY;
// The development: the right face's apex, the squared height, the true
// length of the right face's altitude.
double RightFaceApexX, RightFaceApexY, HeightSquared, AltitudeTrueLength;
// Cycle A: the angle of one division, the current angle, the chord.
double DivisionAngle, CurrentAngle, ChordLength, GeneratorTrueLength;
// The front face's axis on the development: slope and its two ends.
double SlopeOfFrontAxis;
Pt AxisA, AxisB, N;
// The points of the development (D is P[0]) and the circle points of the
// top view that the fan of cycle A reached.
Pt P[35], CirclePointsReached[7];
Pt BackCorner;  // the back right corner of the development
int NewPointAC, SourceB, NewPointBD, SourceCD;
// How far the development is built, for the redraws after a white erase:
// the last point of each fan (0 before it begins) and the three faces.
int LastA, LastB, LastC, LastD;
bool FrontFace, LeftFace, BackFace, FrontAxis, RightAxis;

// The triangle abc as one path, in the pen in force.
void Closed(Pt a, Pt b, Pt c) { d.Path({a, b, c, a}); }
void DoubleTick(const Pt& p) {
    Tick(d.At(p), -6, 7, 6, -3);
    Tick(d.At(p), -6, 1, 6, -9);
}
Pt AcrossOY(const Pt& p) { return {p.x, 2 * RightFaceApexY - p.y}; }
// The mirror image of p across the front face's axis.
Pt AcrossAxis(const Pt& p) {
    const Pt footOnAxis = IntersectLines(N, SlopeOfFrontAxis, p, -1 / SlopeOfFrontAxis);
    return {2 * footOnAxis.x - p.x, 2 * footOnAxis.y - p.y};
}
void ArcQuarter(double x1, double y1, double x2, double y2) {
    d.Arc({CircleCentreX, CircleCentreY}, RadiusOfCircle, RadiusOfCircle, {x1, y1}, {x2, y2});
}

// One painter for both views; `filled` draws the circle with DrawCircle in
// the brush in force, otherwise as an outline (for the redraws after an
// erase, which must not paint over the centre lines inside it).
void ViewsOfPart(bool filled) {
    if (filled) {
        const Pt centre = d.At(Pt{CircleCentreX, CircleCentreY});
        DrawCircle(centre.x, centre.y, d.Length(RadiusOfCircle));
    } else {
        d.EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    }
    d.Line(Pt{RectangleLeftX, FrontRectangleY}, Pt{RectangleRightX, FrontRectangleY});
    Closed(Pt{RectangleLeftX, RectangleBackY}, Pt{CircleCentreX - RadiusOfCircle, CircleCentreY},
           Pt{RectangleLeftX, RectangleFrontY});
    Closed(Pt{RectangleLeftX, RectangleBackY}, Pt{CircleCentreX, CircleCentreY - RadiusOfCircle},
           Pt{RectangleRightX, RectangleBackY});
    Closed(Pt{RectangleRightX, RectangleBackY}, Pt{CircleCentreX + RadiusOfCircle, CircleCentreY},
           Pt{RectangleRightX, RectangleFrontY});
    Closed(Pt{RectangleRightX, RectangleFrontY}, Pt{CircleCentreX, CircleCentreY + RadiusOfCircle},
           Pt{RectangleLeftX, RectangleFrontY});
    Closed(Pt{RectangleLeftX, FrontRectangleY}, Pt{CircleCentreX - RadiusOfCircle, FrontCircleY},
           Pt{CircleCentreX, FrontCircleY});
    Closed(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY},
           Pt{CircleCentreX, FrontCircleY});
}

void CentreLinesOfPart() {
    Select(AxisPen);
    d.Line(Pt{CircleCentreX, 5}, Pt{CircleCentreX, RectangleFrontY + 10});
    d.Line(Pt{RectangleLeftX - 30, CircleCentreY}, Pt{RectangleRightX + 30, CircleCentreY});
}

// The lines of the development built so far, in the selected pen: the
// redraw after a white erase has crossed them.
void DevelopmentSoFar() {
    const Pt& D = P[0];
    Closed(P[1], BackCorner, D);
    for (int j = 2; j <= LastA; ++j) {
        d.Line(D, P[j]);
        d.Line(P[j - 1], P[j]);
    }
    if (FrontFace) {
        d.Line(D, P[7]);
        d.Line(P[6], P[7]);
    }
    for (int k = 11; k <= LastB; ++k) {
        d.Line(P[7], P[k]);
        d.Line(P[k - 1], P[k]);
    }
    if (LeftFace) {
        d.Line(P[15], P[16]);
        d.Line(P[7], P[16]);
    }
    for (int k = 20; k <= LastC; ++k) {
        d.Line(BackCorner, P[k]);
        d.Line(P[k - 1], P[k]);
    }
    if (BackFace) {
        d.Line(BackCorner, P[27]);
        d.Line(P[24], P[27]);
    }
    for (int k = 30; k <= LastD; ++k) {
        d.Line(P[27], P[k]);
        d.Line(P[k - 1], P[k]);
    }
}
// After a white erase on the development: its axes, then its lines in red.
void RestoreDevelopment() {
    Select(AxisPen);
    if (FrontAxis) d.Line(AxisA, AxisB);
    if (RightAxis) d.Line(Pt{RightFaceApexX - 50, RightFaceApexY}, Pt{P[0].x + 20, RightFaceApexY});
    Select(ThickPen(Red));
    DevelopmentSoFar();
}

// Cycle A, pass i: the circle point, its generator's lengths and the new
// point of the development.
Pt Q;
double GeneratorPlanLength, GeneratorPlanSlope;
Pt T;
void PassA() {
    ChordLength = RadiusOfCircle * std::sqrt(2 - 2 * std::cos(0.1 * Pi));
    Q = {CircleCentreX + RadiusOfCircle * std::cos(CurrentAngle),
         CircleCentreY + RadiusOfCircle * std::sin(CurrentAngle)};
    GeneratorPlanLength = std::hypot(Q.x - RectangleRightX, Q.y - RectangleFrontY);
    GeneratorTrueLength = std::sqrt(GeneratorPlanLength * GeneratorPlanLength + HeightSquared);
    GeneratorPlanSlope = (Q.y - RectangleFrontY) / (Q.x - RectangleRightX);
    P[NewPointAC] = P[NewPointAC - 1];
    const Crossings circleCrossings = IntersectCircles({P[NewPointAC - 1].x, P[NewPointAC - 1].y}, ChordLength, P[0],
                                                       GeneratorTrueLength);
    if (circleCrossings.count > 0) P[NewPointAC] = circleCrossings.a;
    T = PointAt(P[0], P[NewPointAC], 0.75);
}
// The rotation of step 4, in the pens given (colour, or white to erase).
void RotationOfPoint(Pen arcPen, Pen linkPen, Pen redPen) {
    Select(arcPen);
    d.CircleArc(Pt{RectangleRightX, RectangleFrontY}, GeneratorPlanLength, 0, GeneratorPlanSlope, FirstToSecond);
    d.Line(Pt{RectangleRightX + GeneratorPlanLength, FrontCircleY}, Pt{Q.x, FrontCircleY});
    Select(linkPen);
    d.Line(Pt{RectangleRightX + GeneratorPlanLength, RectangleFrontY},
           Pt{RectangleRightX + GeneratorPlanLength, FrontCircleY});
    Select(redPen);
    d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{Q.x, Q.y});
    d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{RectangleRightX + GeneratorPlanLength, RectangleFrontY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{RectangleRightX + GeneratorPlanLength, FrontCircleY});
    Tick(d.At(Midpoint({RectangleRightX, FrontRectangleY}, {RectangleRightX + GeneratorPlanLength, FrontCircleY})), -7,
         0, 7, 0);
}
void Compasses() {
    d.CircleArc(Pt{P[0].x, P[0].y}, GeneratorTrueLength, std::tan(Radians(200)), std::tan(Radians(150)),
                SecondToSecond);
    d.EllipseOutline({P[NewPointAC - 1].x, P[NewPointAC - 1].y}, ChordLength);
    Tick(d.At(T), 0, -6, 0, 6);
}

// Step 7's ticks and compass arcs, in the selected pen.
Pt T2;
void FrontFaceMarks() {
    Tick(d.At(N), -5, -3, 8, -2);
    Tick(d.At(N), -7, 3, 6, 4);
    d.Line(Pt{CircleCentreX - 12, RectangleFrontY - 6}, Pt{CircleCentreX - 14, RectangleFrontY + 6});
    d.Line(Pt{CircleCentreX - 6, RectangleFrontY - 6}, Pt{CircleCentreX - 8, RectangleFrontY + 6});
    Tick(d.At(T2), -6, -5, 5, 6);
    Tick(d.At(T), -6, 5, 5, -6);
    d.CircleArc(Pt{P[0].x, P[0].y}, RectangleRightX - RectangleLeftX, std::tan(Radians(150)), std::tan(Radians(269)),
                SecondToFirst);
    d.CircleArc(Pt{P[6].x, P[6].y}, GeneratorTrueLength, std::tan(Radians(273)), std::tan(Radians(30)), SecondToFirst);
}


// The middles the right face's ticks mark: of its altitude in the front view
// and developed (the developed one on the apex's level), of the rectangle's
// half side and of the developed one (their y).
Pt AltitudeMiddle{}, DevelopedAltitudeMiddle{};
double SideMiddleY = 0, DevelopedSideMiddleY = 0;

void DrawFormViews() { ViewsOfPart(true); }

void DrawRightFaceSize() {
    d.Line(Pt{CircleCentreX + RadiusOfCircle, CircleCentreY}, Pt{RectangleRightX, CircleCentreY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    d.Line(Pt{RightFaceApexX, RightFaceApexY}, Pt{RightFaceApexX + AltitudeTrueLength, RightFaceApexY});
    Tick(d.At(AltitudeMiddle), -6, 5, 6, -5);
    Tick(d.At(DevelopedAltitudeMiddle), -6, 5, 6, -5);
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{RectangleRightX, RectangleFrontY});
    d.Line(Pt{RightFaceApexX + AltitudeTrueLength, RightFaceApexY - CircleCentreY + RectangleBackY},
           Pt{RightFaceApexX + AltitudeTrueLength, RightFaceApexY + CircleCentreY - RectangleBackY});
    DoubleTick({RectangleRightX, SideMiddleY});
    DoubleTick({RightFaceApexX + AltitudeTrueLength, DevelopedSideMiddleY});
}

void DrawRightFace() {
    Closed(Pt{RightFaceApexX, RightFaceApexY}, BackCorner, P[0]);
    Closed(Pt{RectangleRightX, RectangleFrontY}, Pt{CircleCentreX + RadiusOfCircle, CircleCentreY},
           Pt{RectangleRightX, RectangleBackY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
}


void Given() {
    SetCaption("    11.15  Развёртка  технической  формы");
    RectangleLeftX = 102;
    RectangleRightX = 318;
    RectangleBackY = 207;
    RectangleFrontY = RectangleBackY + 124;
    CircleCentreX = (RectangleLeftX + RectangleRightX) / 2;
    CircleCentreY = (RectangleBackY + RectangleFrontY) / 2;
    RadiusOfCircle = 46;
    FrontRectangleY = RectangleBackY - 31;
    FrontCircleY = FrontRectangleY - 155;
    LastA = LastB = LastC = LastD = 0;
    FrontFace = LeftFace = BackFace = FrontAxis = RightAxis = false;
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
}

void ApexOfRightFace() {
    RightFaceApexX = 580;
    RightFaceApexY = 255;
    HeightSquared = (FrontCircleY - FrontRectangleY) * (FrontCircleY - FrontRectangleY);
    AltitudeTrueLength = std::sqrt((CircleCentreX + RadiusOfCircle - RectangleRightX) *
                                       (CircleCentreX + RadiusOfCircle - RectangleRightX) +
                                   HeightSquared);
    // The developed face: D and the back corner the half side either side of
    // the apex's level.
    const double backCornerY = RightFaceApexY - CircleCentreY + RectangleBackY;
    P[0] = {RightFaceApexX + AltitudeTrueLength, 2 * RightFaceApexY - backCornerY};
    BackCorner = {P[0].x, backCornerY};
    P[1] = {RightFaceApexX, RightFaceApexY};
    AltitudeMiddle = {(CircleCentreX + RadiusOfCircle + RectangleRightX) / 2, (FrontRectangleY + FrontCircleY) / 2};
    DevelopedAltitudeMiddle = {RightFaceApexX + AltitudeTrueLength / 2, RightFaceApexY};
    SideMiddleY = (CircleCentreY + RectangleBackY) / 2;
    DevelopedSideMiddleY = (RightFaceApexY + backCornerY) / 2;
    Select(ThickPen(Red));
    DrawRightFaceSize();
}

void RightFaceDrawn() {
    DrawRightFace();
    NewPointAC = 2;
    DivisionAngle = CurrentAngle = 0.1 * Pi;
}

void PartInViews() {
    Select(ThickPen(White));
    DrawRightFaceSize();
    Select(ThickPen(DarkBlue));
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(ThickPen(Red));
    DrawRightFace();
    LastA = 1;
}

void RotatedPointA() {
    PassA();
    RotationOfPoint(ThickPen(Magenta), EmeraldPen, ThickPen(Red));
}

void DevelopedPointA() {
    const Pt& D = P[0];
    Select(ThinPen(Black));
    Compasses();
    Select(ThickPen(Red));
    d.Line(D, P[NewPointAC]);
    d.Line(P[NewPointAC - 1], P[NewPointAC]);
}

void NextPointA() {
    RotationOfPoint(ThickPen(White), ThickPen(White), ThickPen(White));
    Compasses();
    CirclePointsReached[NewPointAC] = Q;
    LastA = NewPointAC;
    // The erase crossed the views, the centre lines and the lines of
    // the development: all of them are drawn again.
    Select(ThickPen(DarkBlue));
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(ThickPen(Red));
    DrawRightFace();
    for (int j = 2; j <= NewPointAC; ++j)
        d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{CirclePointsReached[j].x, CirclePointsReached[j].y});
    DevelopmentSoFar();
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    CurrentAngle += DivisionAngle;
    ++NewPointAC;
    if (CurrentAngle < (Pi + DivisionAngle) / 2) {
        GoToStep(4);
        return;
    }
    Select(ThickPen(Red));
    ArcQuarter(CircleCentreX, CircleCentreY + RadiusOfCircle, CircleCentreX + RadiusOfCircle, CircleCentreY);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX, FrontCircleY});
}

void ChordOfRectangle() {
    const Pt& D = P[0];
    ChordLength = RectangleRightX - RectangleLeftX;
    P[7] = D;
    const Crossings circleCrossings = IntersectCircles(D, RectangleRightX - RectangleLeftX, P[6], GeneratorTrueLength);
    if (circleCrossings.count > 0) P[7] = circleCrossings.b;
    T = Midpoint(P[6], P[7]);
    N = Midpoint(D, P[7]);
    T2 = PointAt(D, P[6], 0.75);
    Select(ThinPen(Black));
    FrontFaceMarks();
    Select(ThickPen(Red));
    d.Line(D, P[7]);
    d.Line(P[6], P[7]);
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{CircleCentreX, CircleCentreY + RadiusOfCircle});
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{RectangleRightX, RectangleFrontY});
    d.Line(Pt{RectangleLeftX, FrontRectangleY}, Pt{RectangleRightX, FrontRectangleY});
    d.Line(Pt{RectangleLeftX, FrontRectangleY}, Pt{CircleCentreX, FrontCircleY});
    FrontFace = true;
}

void FrontFaceCleared() {
    Select(ThickPen(White));
    FrontFaceMarks();
    RestoreDevelopment();
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{RectangleRightX, RectangleFrontY});
}

void FrontAxisOfRotation() {
    SlopeOfFrontAxis = (P[6].y - N.y) / (P[6].x - N.x);
    AxisA = {P[6].x - 30, N.y + SlopeOfFrontAxis * (P[6].x - 30 - N.x)};
    AxisB = {N.x + 20, N.y + SlopeOfFrontAxis * 20};
    Select(AxisPen);
    d.Line(AxisA, AxisB);
    FrontAxis = true;
    SourceB = 5;
    NewPointBD = 11;
    P[10] = P[6];
    LastB = 10;
}

void PointAcrossFrontAxis() {
    P[NewPointBD] = AcrossAxis(P[SourceB]);
    Select(EmeraldPen);
    d.Line(P[SourceB], P[NewPointBD]);
    Select(ThickPen(Red));
    d.Line(P[7], P[NewPointBD]);
}

void NextPointAcrossFrontAxis() {
    Select(ThickPen(White));
    d.Line(P[SourceB], P[NewPointBD]);
    LastB = NewPointBD;
    RestoreDevelopment();
    ++NewPointBD;
    --SourceB;
    if (SourceB > 0) {
        GoToStep(10);
        return;
    }
    Select(ThickPen(Red));
    d.Path({{RectangleLeftX, FrontRectangleY},
            {CircleCentreX - RadiusOfCircle, FrontCircleY},
            {CircleCentreX, FrontCircleY}});
    ArcQuarter(CircleCentreX - RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY + RadiusOfCircle);
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{CircleCentreX - RadiusOfCircle, CircleCentreY});
}

void BackCornerAcrossAxis() {
    P[16] = AcrossAxis(BackCorner);
    Select(EmeraldPen);
    d.Line(BackCorner, P[16]);
    Select(ThickPen(Red));
    d.Line(P[15], P[16]);
    d.Line(P[7], P[16]);
    d.Path({{RectangleLeftX, RectangleFrontY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX - RadiusOfCircle, CircleCentreY}});
    LeftFace = true;
}

void FrontAxisRemoved() {
    Select(ThickPen(White));
    d.Line(BackCorner, P[16]);
    d.Line(AxisA, AxisB);
    FrontAxis = false;
    RestoreDevelopment();
}

void RightAxisOfRotation() {
    Select(AxisPen);
    d.Line(Pt{RightFaceApexX - 50, RightFaceApexY}, Pt{P[0].x + 20, RightFaceApexY});
    RightAxis = true;
    SourceCD = 2;
    NewPointAC = 20;
    P[19] = P[1];
    LastC = 19;
}

void PointAcrossRightAxis() {
    P[NewPointAC] = AcrossOY(P[SourceCD]);
    Select(EmeraldPen);
    d.Line(P[SourceCD], P[NewPointAC]);
    Select(ThickPen(Red));
    d.Line(BackCorner, P[NewPointAC]);
}

void NextPointAcrossRightAxis() {
    Select(ThickPen(White));
    d.Line(P[SourceCD], P[NewPointAC]);
    LastC = NewPointAC;
    RestoreDevelopment();
    ++SourceCD;
    ++NewPointAC;
    if (SourceCD < 7) {
        GoToStep(15);
        return;
    }
    Select(ThickPen(Red));
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{CircleCentreX, CircleCentreY - RadiusOfCircle});
    ArcQuarter(CircleCentreX + RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY - RadiusOfCircle);
}

void CornerAcrossRightAxis() {
    P[27] = AcrossOY(P[7]);
    Select(EmeraldPen);
    d.Line(P[7], P[27]);
    Select(ThickPen(Red));
    d.Line(BackCorner, P[27]);
    d.Line(P[24], P[27]);
    d.Path({{RectangleRightX, RectangleBackY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX, CircleCentreY - RadiusOfCircle}});
    BackFace = true;
}

void SecondSideBegins() {
    Select(ThickPen(White));
    d.Line(P[7], P[27]);
    RestoreDevelopment();
    SourceCD = 11;
    NewPointBD = 30;
    P[29] = P[24];
    LastD = 29;
}

void PointOfSecondSide() {
    P[NewPointBD] = AcrossOY(P[SourceCD]);
    Select(EmeraldPen);
    d.Line(P[SourceCD], P[NewPointBD]);
    Select(ThickPen(Red));
    d.Line(P[27], P[NewPointBD]);
}

void NextPointOfSecondSide() {
    Select(ThickPen(White));
    d.Line(P[SourceCD], P[NewPointBD]);
    LastD = NewPointBD;
    RestoreDevelopment();
    ++SourceCD;
    ++NewPointBD;
    if (SourceCD < 16) {
        GoToStep(19);
        return;
    }
    d.EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
}

void Development() {
    const Pt& D = P[0];
    // clang-format off
    static const int Outline[] = {27, 34, 33, 32, 31, 30, 24, 23, 22, 21, 20, 1,  2,
                                  3,  4,  5,  6,  11, 12, 13, 14, 15, 16, 7};
    // clang-format on
    POINT development[26];
    development[0] = d.PixelPoint(D);
    development[1] = d.PixelPoint(BackCorner);
    for (int k = 0; k < 24; ++k) development[2 + k] = d.PixelPoint(P[Outline[k]]);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    DrawPolygon(development, 26);
    Select(ThinPen(DarkBlue));
    for (int j = 1; j <= 6; ++j) d.Line(D, P[j]);
    for (int k : {6, 11, 12, 13, 14, 15}) d.Line(P[7], P[k]);
    for (int k : {24, 23, 22, 21, 20, 1}) d.Line(BackCorner, P[k]);
    for (int k : {34, 33, 32, 31, 30, 24}) d.Line(P[27], P[k]);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ApexOfRightFace, RightFaceDrawn, PartInViews, RotatedPointA, DevelopedPointA, NextPointA, ChordOfRectangle, FrontFaceCleared, FrontAxisOfRotation, PointAcrossFrontAxis, NextPointAcrossFrontAxis, BackCornerAcrossAxis, FrontAxisRemoved, RightAxisOfRotation,
    PointAcrossRightAxis, NextPointAcrossRightAxis, CornerAcrossRightAxis, SecondSideBegins, PointOfSecondSide, NextPointOfSecondSide, Development,
};
// clang-format on

}  // namespace

void Illustration11_15() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {50, 345, "Для построения развёртки боковой"},
    {20, 365, "поверхности этой составной технической формы"},
    {20, 385, "применим способ триангуляции, приближённо"},
    {20, 405, "заменив участки наклонных круговых конусов"},
    {20, 425, "пирамидальными поверхностями. Натуральные"},
    {20, 445, "величины образующих найдём вращением вокруг"},
    {20, 465, "проецирующей прямой."},
    {50, 485, "Форма симметрична, поэтому достаточно"},
    {20, 505, "построить развёртку её части; полную развёртку"},
    {20, 525, "получим, сохраняя симметрию."},
};
const PageDescription Page1 = {.height = FixedHeight(21), .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("11.15", Page1);

}  // namespace

void Text11_15Page1() { PrintPage(Page1); }
