// Illustration 11.15: the development of a transition piece from a
// rectangle below to a circle above, by triangulation.  Four plane
// triangles join the rectangle's sides to the nearest circle points; four
// oblique conical pieces join its corners to the quarters of the circle and
// are replaced by fans of triangles.  The right face is developed from the
// true length of its altitude, the front right conical piece triangle by
// triangle (true lengths by rotation about the vertical through the corner),
// then the front face; the rest follows by mirroring across the axes of the
// front face and of the right face.  Four cycles of steps repeat once per
// division.  Everything is kept in device pixels.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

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

void Closed(std::initializer_list<Pt> pts) {
    const Pt* first = pts.begin();
    DrawLine(first->x, first->y, (first + 1)->x, (first + 1)->y);
    for (const Pt* p = first + 2; p != pts.end(); ++p) PathTo({p->x, p->y});
    PathTo({first->x, first->y});
}
void DoubleTick(const Pt& p) {
    Tick(p, -6, 7, 6, -3);
    Tick(p, -6, 1, 6, -9);
}
Pt AcrossOY(const Pt& p) { return {p.x, 2 * RightFaceApexY - p.y}; }
// The mirror image of p across the front face's axis.
Pt AcrossAxis(const Pt& p) {
    const Pt footOnAxis = IntersectLines(N, SlopeOfFrontAxis, p, -1 / SlopeOfFrontAxis);
    return {2 * footOnAxis.x - p.x, 2 * footOnAxis.y - p.y};
}
void ArcQuarter(double x1, double y1, double x2, double y2) {
    DrawArc(CurveBox::AboutDevice({CircleCentreX, CircleCentreY}, RadiusOfCircle, RadiusOfCircle), {x1, y1}, {x2, y2});
}

// One painter for both views; `filled` draws the circle with DrawCircle in
// the brush in force, otherwise as an outline (for the redraws after an
// erase, which must not paint over the centre lines inside it).
void ViewsOfPart(bool filled) {
    if (filled) DrawCircle(CircleCentreX, CircleCentreY, RadiusOfCircle);
    else EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    DrawLine(RectangleLeftX, FrontRectangleY, RectangleRightX, FrontRectangleY);
    Closed({{RectangleLeftX, RectangleBackY},
            {CircleCentreX - RadiusOfCircle, CircleCentreY},
            {RectangleLeftX, RectangleFrontY}});
    Closed({{RectangleLeftX, RectangleBackY},
            {CircleCentreX, CircleCentreY - RadiusOfCircle},
            {RectangleRightX, RectangleBackY}});
    Closed({{RectangleRightX, RectangleBackY},
            {CircleCentreX + RadiusOfCircle, CircleCentreY},
            {RectangleRightX, RectangleFrontY}});
    Closed({{RectangleRightX, RectangleFrontY},
            {CircleCentreX, CircleCentreY + RadiusOfCircle},
            {RectangleLeftX, RectangleFrontY}});
    Closed({{RectangleLeftX, FrontRectangleY},
            {CircleCentreX - RadiusOfCircle, FrontCircleY},
            {CircleCentreX, FrontCircleY}});
    Closed({{RectangleRightX, FrontRectangleY},
            {CircleCentreX + RadiusOfCircle, FrontCircleY},
            {CircleCentreX, FrontCircleY}});
}

void CentreLinesOfPart() {
    Select(AxisPen);
    DrawLine(CircleCentreX, Sy(5), CircleCentreX, RectangleFrontY + Sy(10));
    DrawLine(RectangleLeftX - Sx(30), CircleCentreY, RectangleRightX + Sx(30), CircleCentreY);
}

// The lines of the development built so far, in the selected pen: the
// redraw after a white erase has crossed them.
void DevelopmentSoFar() {
    const Pt& D = P[0];
    Closed({P[1], BackCorner, D});
    for (int j = 2; j <= LastA; ++j) {
        Line(D, P[j]);
        Line(P[j - 1], P[j]);
    }
    if (FrontFace) {
        Line(D, P[7]);
        Line(P[6], P[7]);
    }
    for (int k = 11; k <= LastB; ++k) {
        Line(P[7], P[k]);
        Line(P[k - 1], P[k]);
    }
    if (LeftFace) {
        Line(P[15], P[16]);
        Line(P[7], P[16]);
    }
    for (int k = 20; k <= LastC; ++k) {
        Line(BackCorner, P[k]);
        Line(P[k - 1], P[k]);
    }
    if (BackFace) {
        Line(BackCorner, P[27]);
        Line(P[24], P[27]);
    }
    for (int k = 30; k <= LastD; ++k) {
        Line(P[27], P[k]);
        Line(P[k - 1], P[k]);
    }
}
// After a white erase on the development: its axes, then its lines in red.
void RestoreDevelopment() {
    Select(AxisPen);
    if (FrontAxis) Line(AxisA, AxisB);
    if (RightAxis) DrawLine(RightFaceApexX - Sx(50), RightFaceApexY, P[0].x + Sx(20), RightFaceApexY);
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
    DrawCircleArcBetweenSlopes(RectangleRightX, RectangleFrontY, GeneratorPlanLength, 0, GeneratorPlanSlope,
                               FirstToSecond);
    DrawLine(RectangleRightX + GeneratorPlanLength, FrontCircleY, Q.x, FrontCircleY);
    Select(linkPen);
    DrawLine(RectangleRightX + GeneratorPlanLength, RectangleFrontY, RectangleRightX + GeneratorPlanLength,
             FrontCircleY);
    Select(redPen);
    DrawLine(RectangleRightX, RectangleFrontY, Q.x, Q.y);
    DrawLine(RectangleRightX, RectangleFrontY, RectangleRightX + GeneratorPlanLength, RectangleFrontY);
    DrawLine(RectangleRightX, FrontRectangleY, RectangleRightX + GeneratorPlanLength, FrontCircleY);
    Tick(Midpoint({RectangleRightX, FrontRectangleY}, {RectangleRightX + GeneratorPlanLength, FrontCircleY}), -7, 0, 7,
         0);
}
void Compasses() {
    DrawCircleArcBetweenSlopes(P[0].x, P[0].y, GeneratorTrueLength, std::tan(Radians(200)), std::tan(Radians(150)),
                               SecondToSecond);
    EllipseOutline({P[NewPointAC - 1].x, P[NewPointAC - 1].y}, ChordLength);
    Tick(T, 0, -6, 0, 6);
}

// Step 7's ticks and compass arcs, in the selected pen.
Pt T2;
void FrontFaceMarks() {
    Tick(N, -5, -3, 8, -2);
    Tick(N, -7, 3, 6, 4);
    DrawLine(CircleCentreX - Sx(12), RectangleFrontY - Sy(6), CircleCentreX - Sx(14), RectangleFrontY + Sy(6));
    DrawLine(CircleCentreX - Sx(6), RectangleFrontY - Sy(6), CircleCentreX - Sx(8), RectangleFrontY + Sy(6));
    Tick(T2, -6, -5, 5, 6);
    Tick(T, -6, 5, 5, -6);
    DrawCircleArcBetweenSlopes(P[0].x, P[0].y, RectangleRightX - RectangleLeftX, std::tan(Radians(150)),
                               std::tan(Radians(269)), SecondToFirst);
    DrawCircleArcBetweenSlopes(P[6].x, P[6].y, GeneratorTrueLength, std::tan(Radians(273)), std::tan(Radians(30)),
                               SecondToFirst);
}


// The middles the right face's ticks mark: of its altitude in the front view
// and developed (the developed one on the apex's level), of the rectangle's
// half side and of the developed one (their y).
Pt AltitudeMiddle{}, DevelopedAltitudeMiddle{};
double SideMiddleY = 0, DevelopedSideMiddleY = 0;

void DrawFormViews() { ViewsOfPart(true); }

void DrawRightFaceSize() {
    DrawLine(CircleCentreX + RadiusOfCircle, CircleCentreY, RectangleRightX, CircleCentreY);
    DrawLine(RectangleRightX, FrontRectangleY, CircleCentreX + RadiusOfCircle, FrontCircleY);
    DrawLine(RightFaceApexX, RightFaceApexY, RightFaceApexX + AltitudeTrueLength, RightFaceApexY);
    Tick(AltitudeMiddle, -6, 5, 6, -5);
    Tick(DevelopedAltitudeMiddle, -6, 5, 6, -5);
    DrawLine(RectangleRightX, RectangleBackY, RectangleRightX, RectangleFrontY);
    DrawLine(RightFaceApexX + AltitudeTrueLength, RightFaceApexY - CircleCentreY + RectangleBackY,
             RightFaceApexX + AltitudeTrueLength, RightFaceApexY + CircleCentreY - RectangleBackY);
    DoubleTick({RectangleRightX, SideMiddleY});
    DoubleTick({RightFaceApexX + AltitudeTrueLength, DevelopedSideMiddleY});
}

void DrawRightFace() {
    Closed({{RightFaceApexX, RightFaceApexY}, BackCorner, P[0]});
    Closed({{RectangleRightX, RectangleFrontY},
            {CircleCentreX + RadiusOfCircle, CircleCentreY},
            {RectangleRightX, RectangleBackY}});
    DrawLine(RectangleRightX, FrontRectangleY, CircleCentreX + RadiusOfCircle, FrontCircleY);
}


void Given() {
    SetCaption("    11.15  Развёртка  технической  формы");
    RectangleLeftX = Sx(102);
    RectangleRightX = Sx(318);
    RectangleBackY = Sy(207);
    RectangleFrontY = RectangleBackY + Sy(124);
    CircleCentreX = (RectangleLeftX + RectangleRightX) / 2;
    CircleCentreY = (RectangleBackY + RectangleFrontY) / 2;
    RadiusOfCircle = 46 * ScaleY;
    FrontRectangleY = RectangleBackY - Sy(31);
    FrontCircleY = FrontRectangleY - Sy(155);
    LastA = LastB = LastC = LastD = 0;
    FrontFace = LeftFace = BackFace = FrontAxis = RightAxis = false;
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
}

void ApexOfRightFace() {
    RightFaceApexX = Sx(580);
    RightFaceApexY = Sy(255);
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
    Line(D, P[NewPointAC]);
    Line(P[NewPointAC - 1], P[NewPointAC]);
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
        DrawLine(RectangleRightX, RectangleFrontY, CirclePointsReached[j].x, CirclePointsReached[j].y);
    DevelopmentSoFar();
    Select(ThickPen(DarkBlue));
    EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    DrawLine(CircleCentreX, FrontCircleY, CircleCentreX + RadiusOfCircle, FrontCircleY);
    CurrentAngle += DivisionAngle;
    ++NewPointAC;
    if (CurrentAngle < (Pi + DivisionAngle) / 2) {
        GoToStep(4);
        return;
    }
    Select(ThickPen(Red));
    ArcQuarter(CircleCentreX, CircleCentreY + RadiusOfCircle, CircleCentreX + RadiusOfCircle, CircleCentreY);
    DrawLine(CircleCentreX, FrontCircleY, CircleCentreX + RadiusOfCircle, FrontCircleY);
    DrawLine(RectangleRightX, FrontRectangleY, CircleCentreX, FrontCircleY);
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
    Line(D, P[7]);
    Line(P[6], P[7]);
    DrawLine(RectangleLeftX, RectangleFrontY, CircleCentreX, CircleCentreY + RadiusOfCircle);
    DrawLine(RectangleLeftX, RectangleFrontY, RectangleRightX, RectangleFrontY);
    DrawLine(RectangleLeftX, FrontRectangleY, RectangleRightX, FrontRectangleY);
    DrawLine(RectangleLeftX, FrontRectangleY, CircleCentreX, FrontCircleY);
    FrontFace = true;
}

void FrontFaceCleared() {
    Select(ThickPen(White));
    FrontFaceMarks();
    RestoreDevelopment();
    DrawLine(RectangleLeftX, RectangleFrontY, RectangleRightX, RectangleFrontY);
}

void FrontAxisOfRotation() {
    SlopeOfFrontAxis = (P[6].y - N.y) / (P[6].x - N.x);
    AxisA = {P[6].x - Sx(30), N.y + SlopeOfFrontAxis * (P[6].x - Sx(30) - N.x)};
    AxisB = {N.x + Sx(20), N.y + SlopeOfFrontAxis * Sx(20)};
    Select(AxisPen);
    Line(AxisA, AxisB);
    FrontAxis = true;
    SourceB = 5;
    NewPointBD = 11;
    P[10] = P[6];
    LastB = 10;
}

void PointAcrossFrontAxis() {
    P[NewPointBD] = AcrossAxis(P[SourceB]);
    Select(EmeraldPen);
    Line(P[SourceB], P[NewPointBD]);
    Select(ThickPen(Red));
    Line(P[7], P[NewPointBD]);
}

void NextPointAcrossFrontAxis() {
    Select(ThickPen(White));
    Line(P[SourceB], P[NewPointBD]);
    LastB = NewPointBD;
    RestoreDevelopment();
    ++NewPointBD;
    --SourceB;
    if (SourceB > 0) {
        GoToStep(10);
        return;
    }
    Select(ThickPen(Red));
    Path({{RectangleLeftX, FrontRectangleY},
          {CircleCentreX - RadiusOfCircle, FrontCircleY},
          {CircleCentreX, FrontCircleY}});
    ArcQuarter(CircleCentreX - RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY + RadiusOfCircle);
    DrawLine(RectangleLeftX, RectangleFrontY, CircleCentreX - RadiusOfCircle, CircleCentreY);
}

void BackCornerAcrossAxis() {
    P[16] = AcrossAxis(BackCorner);
    Select(EmeraldPen);
    Line(BackCorner, P[16]);
    Select(ThickPen(Red));
    Line(P[15], P[16]);
    Line(P[7], P[16]);
    Path({{RectangleLeftX, RectangleFrontY},
          {RectangleLeftX, RectangleBackY},
          {CircleCentreX - RadiusOfCircle, CircleCentreY}});
    LeftFace = true;
}

void FrontAxisRemoved() {
    Select(ThickPen(White));
    Line(BackCorner, P[16]);
    Line(AxisA, AxisB);
    FrontAxis = false;
    RestoreDevelopment();
}

void RightAxisOfRotation() {
    Select(AxisPen);
    DrawLine(RightFaceApexX - Sx(50), RightFaceApexY, P[0].x + Sx(20), RightFaceApexY);
    RightAxis = true;
    SourceCD = 2;
    NewPointAC = 20;
    P[19] = P[1];
    LastC = 19;
}

void PointAcrossRightAxis() {
    P[NewPointAC] = AcrossOY(P[SourceCD]);
    Select(EmeraldPen);
    Line(P[SourceCD], P[NewPointAC]);
    Select(ThickPen(Red));
    Line(BackCorner, P[NewPointAC]);
}

void NextPointAcrossRightAxis() {
    Select(ThickPen(White));
    Line(P[SourceCD], P[NewPointAC]);
    LastC = NewPointAC;
    RestoreDevelopment();
    ++SourceCD;
    ++NewPointAC;
    if (SourceCD < 7) {
        GoToStep(15);
        return;
    }
    Select(ThickPen(Red));
    DrawLine(RectangleRightX, RectangleBackY, CircleCentreX, CircleCentreY - RadiusOfCircle);
    ArcQuarter(CircleCentreX + RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY - RadiusOfCircle);
}

void CornerAcrossRightAxis() {
    P[27] = AcrossOY(P[7]);
    Select(EmeraldPen);
    Line(P[7], P[27]);
    Select(ThickPen(Red));
    Line(BackCorner, P[27]);
    Line(P[24], P[27]);
    Path({{RectangleRightX, RectangleBackY},
          {RectangleLeftX, RectangleBackY},
          {CircleCentreX, CircleCentreY - RadiusOfCircle}});
    BackFace = true;
}

void SecondSideBegins() {
    Select(ThickPen(White));
    Line(P[7], P[27]);
    RestoreDevelopment();
    SourceCD = 11;
    NewPointBD = 30;
    P[29] = P[24];
    LastD = 29;
}

void PointOfSecondSide() {
    P[NewPointBD] = AcrossOY(P[SourceCD]);
    Select(EmeraldPen);
    Line(P[SourceCD], P[NewPointBD]);
    Select(ThickPen(Red));
    Line(P[27], P[NewPointBD]);
}

void NextPointOfSecondSide() {
    Select(ThickPen(White));
    Line(P[SourceCD], P[NewPointBD]);
    LastD = NewPointBD;
    RestoreDevelopment();
    ++SourceCD;
    ++NewPointBD;
    if (SourceCD < 16) {
        GoToStep(19);
        return;
    }
    EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
}

void Development() {
    const Pt& D = P[0];
    // clang-format off
    static const int Outline[] = {27, 34, 33, 32, 31, 30, 24, 23, 22, 21, 20, 1,  2,
                                  3,  4,  5,  6,  11, 12, 13, 14, 15, 16, 7};
    // clang-format on
    POINT development[26];
    development[0] = {Trunc(D.x), Trunc(D.y)};
    development[1] = {Trunc(BackCorner.x), Trunc(BackCorner.y)};
    for (int k = 0; k < 24; ++k) development[2 + k] = {Trunc(P[Outline[k]].x), Trunc(P[Outline[k]].y)};
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    DrawPolygon(development, 26);
    Select(ThinPen(DarkBlue));
    for (int j = 1; j <= 6; ++j) Line(D, P[j]);
    for (int k : {6, 11, 12, 13, 14, 15}) Line(P[7], P[k]);
    for (int k : {24, 23, 22, 21, 20, 1}) Line(BackCorner, P[k]);
    for (int k : {34, 33, 32, 31, 30, 24}) Line(P[27], P[k]);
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
