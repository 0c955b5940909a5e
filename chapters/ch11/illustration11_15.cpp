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
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

const View d(DesignUnits);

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
// The front face's axis on the development: its slope, its two ends and
// the middle of the front side it passes through.
double SlopeOfFrontAxis;
Pt AxisA, AxisB, FrontSideMiddle;
// The developed corners of the rectangle: the front right one (the apex of
// the first fan), the back right one, the front left one, and the back left
// one twice, where the left face and where the back face reach it.
Pt FrontRightCorner, BackRightCorner, FrontLeftCorner, LeftFaceBackCorner, BackFaceLeftCorner;
// The developed points of each quarter of the circle, one per division:
// the front right quarter from the right face's apex to the front point,
// the front left one from the front point to the left point, the back
// right one from the apex to the back point, the back left one from the
// back point to the left point.
constexpr int QuarterPoints = 6;
using Quarter = std::array<Pt, QuarterPoints>;
Quarter FrontRight, FrontLeft, BackRight, BackLeft;
// The circle points of the top view that the fan of the front right
// quarter reached, by division.
Quarter CirclePointsReached;
// The division of the quarter being developed (1 to 5).
int Division;
// How far the development is built, for the redraws after a white erase:
// the divisions of each quarter developed (0 before it begins) and the
// three faces.
int FrontRightDone, FrontLeftDone, BackRightDone, BackLeftDone;
bool FrontFace, LeftFace, BackFace, FrontAxis, RightAxis;

// The triangle abc as one path, in the pen in force.
void Closed(Pt a, Pt b, Pt c) { d.Path({a, b, c, a}); }
void DoubleTick(const Pt& p) {
    d.Tick(p, -6, 7, 6, -3);
    d.Tick(p, -6, 1, 6, -9);
}
Pt AcrossOY(const Pt& p) { return {p.x, 2 * RightFaceApexY - p.y}; }
// The mirror image of p across the front face's axis.
Pt AcrossAxis(const Pt& p) {
    const Pt footOnAxis = IntersectLines(FrontSideMiddle, SlopeOfFrontAxis, p, -1 / SlopeOfFrontAxis);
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
        d.FilledCircle({CircleCentreX, CircleCentreY}, RadiusOfCircle);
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

// The triangles of a quarter's fan about its corner, up to division done.
void Fan(const Pt& corner, const Quarter& quarter, int done) {
    for (int j = 1; j <= done; ++j) {
        d.Line(corner, quarter[j]);
        d.Line(quarter[j - 1], quarter[j]);
    }
}
// The lines of the development built so far, in the selected pen: the
// redraw after a white erase has crossed them.
void DevelopmentSoFar() {
    Closed(FrontRight[0], BackRightCorner, FrontRightCorner);
    Fan(FrontRightCorner, FrontRight, FrontRightDone);
    if (FrontFace) {
        d.Line(FrontRightCorner, FrontLeftCorner);
        d.Line(FrontRight[5], FrontLeftCorner);
    }
    Fan(FrontLeftCorner, FrontLeft, FrontLeftDone);
    if (LeftFace) {
        d.Line(FrontLeft[5], LeftFaceBackCorner);
        d.Line(FrontLeftCorner, LeftFaceBackCorner);
    }
    Fan(BackRightCorner, BackRight, BackRightDone);
    if (BackFace) {
        d.Line(BackRightCorner, BackFaceLeftCorner);
        d.Line(BackRight[5], BackFaceLeftCorner);
    }
    Fan(BackFaceLeftCorner, BackLeft, BackLeftDone);
}
// After a white erase on the development: its axes, then its lines in red.
void RestoreDevelopment() {
    Select(AxisPen);
    if (FrontAxis) d.Line(AxisA, AxisB);
    if (RightAxis) d.Line(Pt{RightFaceApexX - 50, RightFaceApexY}, Pt{FrontRightCorner.x + 20, RightFaceApexY});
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
    FrontRight[Division] = FrontRight[Division - 1];
    const Crossings circleCrossings = IntersectCircles(FrontRight[Division - 1], ChordLength, FrontRightCorner,
                                                       GeneratorTrueLength);
    if (circleCrossings.count > 0) FrontRight[Division] = circleCrossings.a;
    T = PointAt(FrontRightCorner, FrontRight[Division], 0.75);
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
    d.Tick(Midpoint({RectangleRightX, FrontRectangleY}, {RectangleRightX + GeneratorPlanLength, FrontCircleY}), -7, 0,
           7, 0);
}
void Compasses() {
    d.CircleArc(FrontRightCorner, GeneratorTrueLength, std::tan(Radians(200)), std::tan(Radians(150)), SecondToSecond);
    d.EllipseOutline(FrontRight[Division - 1], ChordLength);
    d.Tick(T, 0, -6, 0, 6);
}

// Step 7's ticks and compass arcs, in the selected pen.
Pt T2;
void FrontFaceMarks() {
    d.Tick(FrontSideMiddle, -5, -3, 8, -2);
    d.Tick(FrontSideMiddle, -7, 3, 6, 4);
    d.Line(Pt{CircleCentreX - 12, RectangleFrontY - 6}, Pt{CircleCentreX - 14, RectangleFrontY + 6});
    d.Line(Pt{CircleCentreX - 6, RectangleFrontY - 6}, Pt{CircleCentreX - 8, RectangleFrontY + 6});
    d.Tick(T2, -6, -5, 5, 6);
    d.Tick(T, -6, 5, 5, -6);
    d.CircleArc(FrontRightCorner, RectangleRightX - RectangleLeftX, std::tan(Radians(150)), std::tan(Radians(269)),
                SecondToFirst);
    d.CircleArc(FrontRight[5], GeneratorTrueLength, std::tan(Radians(273)), std::tan(Radians(30)), SecondToFirst);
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
    d.Tick(AltitudeMiddle, -6, 5, 6, -5);
    d.Tick(DevelopedAltitudeMiddle, -6, 5, 6, -5);
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{RectangleRightX, RectangleFrontY});
    d.Line(Pt{RightFaceApexX + AltitudeTrueLength, RightFaceApexY - CircleCentreY + RectangleBackY},
           Pt{RightFaceApexX + AltitudeTrueLength, RightFaceApexY + CircleCentreY - RectangleBackY});
    DoubleTick({RectangleRightX, SideMiddleY});
    DoubleTick({RightFaceApexX + AltitudeTrueLength, DevelopedSideMiddleY});
}

void DrawRightFace() {
    Closed(Pt{RightFaceApexX, RightFaceApexY}, BackRightCorner, FrontRightCorner);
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
    FrontRightDone = FrontLeftDone = BackRightDone = BackLeftDone = 0;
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
    // The developed face: its front and back corners the half side either
    // side of the apex's level.
    const double backCornerY = RightFaceApexY - CircleCentreY + RectangleBackY;
    FrontRightCorner = {RightFaceApexX + AltitudeTrueLength, 2 * RightFaceApexY - backCornerY};
    BackRightCorner = {FrontRightCorner.x, backCornerY};
    FrontRight[0] = {RightFaceApexX, RightFaceApexY};
    AltitudeMiddle = {(CircleCentreX + RadiusOfCircle + RectangleRightX) / 2, (FrontRectangleY + FrontCircleY) / 2};
    DevelopedAltitudeMiddle = {RightFaceApexX + AltitudeTrueLength / 2, RightFaceApexY};
    SideMiddleY = (CircleCentreY + RectangleBackY) / 2;
    DevelopedSideMiddleY = (RightFaceApexY + backCornerY) / 2;
    Select(ThickPen(Red));
    DrawRightFaceSize();
}

void RightFaceDrawn() {
    DrawRightFace();
    Division = 1;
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
}

void RotatedPointA() {
    PassA();
    RotationOfPoint(ThickPen(Magenta), EmeraldPen, ThickPen(Red));
}

void DevelopedPointA() {
    Select(ThinPen(Black));
    Compasses();
    Select(ThickPen(Red));
    d.Line(FrontRightCorner, FrontRight[Division]);
    d.Line(FrontRight[Division - 1], FrontRight[Division]);
}

void NextPointA() {
    RotationOfPoint(ThickPen(White), ThickPen(White), ThickPen(White));
    Compasses();
    CirclePointsReached[Division] = Q;
    FrontRightDone = Division;
    // The erase crossed the views, the centre lines and the lines of
    // the development: all of them are drawn again.
    Select(ThickPen(DarkBlue));
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(ThickPen(Red));
    DrawRightFace();
    for (int j = 1; j <= Division; ++j)
        d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{CirclePointsReached[j].x, CirclePointsReached[j].y});
    DevelopmentSoFar();
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    CurrentAngle += DivisionAngle;
    ++Division;
    if (CurrentAngle < (Pi + DivisionAngle) / 2) {
        GoToStep(RotatedPointA);
        return;
    }
    Select(ThickPen(Red));
    ArcQuarter(CircleCentreX, CircleCentreY + RadiusOfCircle, CircleCentreX + RadiusOfCircle, CircleCentreY);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX, FrontCircleY});
}

void ChordOfRectangle() {
    ChordLength = RectangleRightX - RectangleLeftX;
    FrontLeftCorner = FrontRightCorner;
    const Crossings circleCrossings = IntersectCircles(FrontRightCorner, RectangleRightX - RectangleLeftX,
                                                       FrontRight[5], GeneratorTrueLength);
    if (circleCrossings.count > 0) FrontLeftCorner = circleCrossings.b;
    T = Midpoint(FrontRight[5], FrontLeftCorner);
    FrontSideMiddle = Midpoint(FrontRightCorner, FrontLeftCorner);
    T2 = PointAt(FrontRightCorner, FrontRight[5], 0.75);
    Select(ThinPen(Black));
    FrontFaceMarks();
    Select(ThickPen(Red));
    d.Line(FrontRightCorner, FrontLeftCorner);
    d.Line(FrontRight[5], FrontLeftCorner);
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
    SlopeOfFrontAxis = (FrontRight[5].y - FrontSideMiddle.y) / (FrontRight[5].x - FrontSideMiddle.x);
    AxisA = {FrontRight[5].x - 30, FrontSideMiddle.y + SlopeOfFrontAxis * (FrontRight[5].x - 30 - FrontSideMiddle.x)};
    AxisB = {FrontSideMiddle.x + 20, FrontSideMiddle.y + SlopeOfFrontAxis * 20};
    Select(AxisPen);
    d.Line(AxisA, AxisB);
    FrontAxis = true;
    Division = 1;
    FrontLeft[0] = FrontRight[5];
}

// The point of the front right quarter whose image across the front axis
// is the current division of the front left one: they run opposite ways.
const Pt& MirroredOnFrontLeft() { return FrontRight[QuarterPoints - 1 - Division]; }

void PointAcrossFrontAxis() {
    FrontLeft[Division] = AcrossAxis(MirroredOnFrontLeft());
    Select(EmeraldPen);
    d.Line(MirroredOnFrontLeft(), FrontLeft[Division]);
    Select(ThickPen(Red));
    d.Line(FrontLeftCorner, FrontLeft[Division]);
}

void NextPointAcrossFrontAxis() {
    Select(ThickPen(White));
    d.Line(MirroredOnFrontLeft(), FrontLeft[Division]);
    FrontLeftDone = Division;
    RestoreDevelopment();
    ++Division;
    if (Division < QuarterPoints) {
        GoToStep(PointAcrossFrontAxis);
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
    LeftFaceBackCorner = AcrossAxis(BackRightCorner);
    Select(EmeraldPen);
    d.Line(BackRightCorner, LeftFaceBackCorner);
    Select(ThickPen(Red));
    d.Line(FrontLeft[5], LeftFaceBackCorner);
    d.Line(FrontLeftCorner, LeftFaceBackCorner);
    d.Path({{RectangleLeftX, RectangleFrontY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX - RadiusOfCircle, CircleCentreY}});
    LeftFace = true;
}

void FrontAxisRemoved() {
    Select(ThickPen(White));
    d.Line(BackRightCorner, LeftFaceBackCorner);
    d.Line(AxisA, AxisB);
    FrontAxis = false;
    RestoreDevelopment();
}

void RightAxisOfRotation() {
    Select(AxisPen);
    d.Line(Pt{RightFaceApexX - 50, RightFaceApexY}, Pt{FrontRightCorner.x + 20, RightFaceApexY});
    RightAxis = true;
    Division = 1;
    BackRight[0] = FrontRight[0];
}

void PointAcrossRightAxis() {
    BackRight[Division] = AcrossOY(FrontRight[Division]);
    Select(EmeraldPen);
    d.Line(FrontRight[Division], BackRight[Division]);
    Select(ThickPen(Red));
    d.Line(BackRightCorner, BackRight[Division]);
}

void NextPointAcrossRightAxis() {
    Select(ThickPen(White));
    d.Line(FrontRight[Division], BackRight[Division]);
    BackRightDone = Division;
    RestoreDevelopment();
    ++Division;
    if (Division < QuarterPoints) {
        GoToStep(PointAcrossRightAxis);
        return;
    }
    Select(ThickPen(Red));
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{CircleCentreX, CircleCentreY - RadiusOfCircle});
    ArcQuarter(CircleCentreX + RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY - RadiusOfCircle);
}

void CornerAcrossRightAxis() {
    BackFaceLeftCorner = AcrossOY(FrontLeftCorner);
    Select(EmeraldPen);
    d.Line(FrontLeftCorner, BackFaceLeftCorner);
    Select(ThickPen(Red));
    d.Line(BackRightCorner, BackFaceLeftCorner);
    d.Line(BackRight[5], BackFaceLeftCorner);
    d.Path({{RectangleRightX, RectangleBackY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX, CircleCentreY - RadiusOfCircle}});
    BackFace = true;
}

void SecondSideBegins() {
    Select(ThickPen(White));
    d.Line(FrontLeftCorner, BackFaceLeftCorner);
    RestoreDevelopment();
    Division = 1;
    BackLeft[0] = BackRight[5];
}

void PointOfSecondSide() {
    BackLeft[Division] = AcrossOY(FrontLeft[Division]);
    Select(EmeraldPen);
    d.Line(FrontLeft[Division], BackLeft[Division]);
    Select(ThickPen(Red));
    d.Line(BackFaceLeftCorner, BackLeft[Division]);
}

void NextPointOfSecondSide() {
    Select(ThickPen(White));
    d.Line(FrontLeft[Division], BackLeft[Division]);
    BackLeftDone = Division;
    RestoreDevelopment();
    ++Division;
    if (Division < QuarterPoints) {
        GoToStep(PointOfSecondSide);
        return;
    }
    d.EllipseOutline({CircleCentreX, CircleCentreY}, RadiusOfCircle);
}

void Development() {
    // The outline: the right face's corners, the back face's left corner,
    // the back quarters back to the apex, the front quarters on to the left
    // point, the left face's back corner and the front left corner.
    Pt development[26];
    int n = 0;
    const auto add = [&](const Pt& p) { development[n++] = p; };
    add(FrontRightCorner);
    add(BackRightCorner);
    add(BackFaceLeftCorner);
    for (int k = 5; k >= 1; --k) add(BackLeft[k]);
    for (int k = 5; k >= 1; --k) add(BackRight[k]);
    for (const Pt& p : FrontRight) add(p);
    for (int k = 1; k <= 5; ++k) add(FrontLeft[k]);
    add(LeftFaceBackCorner);
    add(FrontLeftCorner);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    d.Polygon(development, 26);
    Select(ThinPen(DarkBlue));
    for (const Pt& p : FrontRight) d.Line(FrontRightCorner, p);
    for (const Pt& p : FrontLeft) d.Line(FrontLeftCorner, p);
    for (int k = 5; k >= 0; --k) d.Line(BackRightCorner, BackRight[k]);
    for (int k = 5; k >= 0; --k) d.Line(BackFaceLeftCorner, BackLeft[k]);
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
