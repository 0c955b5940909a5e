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

// ---------------------------------------------------------------- givens
// The form in both views: the rectangle's sides in the top view, the
// circle's centre (above the rectangle's middle) and radius, the y of the
// rectangle and of the circle in the front view.
constexpr double RectangleLeftX = 102, RectangleRightX = 318, RectangleBackY = 207,
                 RectangleFrontY = RectangleBackY + 124;
constexpr double CircleCentreX = (RectangleLeftX + RectangleRightX) / 2,
                 CircleCentreY = (RectangleBackY + RectangleFrontY) / 2, RadiusOfCircle = 46;
constexpr double FrontRectangleY = RectangleBackY - 31, FrontCircleY = FrontRectangleY - 155;
// The development starts at the right face's apex (the circle's rightmost
// point) laid here; the quarter of the circle is cut in this many points
// (its ends included), each division a tenth of a half turn.
constexpr Pt RightFaceApex = {580, 255};
constexpr int QuarterPoints = 6;
constexpr double DivisionAngle = 0.1 * Pi;
// The tick on a developed generator stands TickShare of the way along it.
constexpr double TickShare = 0.75;
// The pens by role: the part's views, the development and the generators
// being developed, the rotation's arc, the compass arcs and ticks, the fans
// of the finished development; white whitens what a step takes back.
constexpr Pen PartPen = ThickPen(DarkBlue), DevelopmentPen = ThickPen(Red), RotationPen = ThickPen(Magenta);
constexpr Pen CompassPen = ThinPen(Black), FanPen = ThinPen(DarkBlue), ErasePen = ThickPen(White);
using Quarter = std::array<Pt, QuarterPoints>;

// ---------------------------------------------------------- construction
// The development, built once from the givens.
struct DevelopedForm {
    // The squared height of the form, the true length of the right face's
    // altitude; the developed corners of the rectangle: the front right one
    // (the apex of the first fan), the back right one, the front left one,
    // and the back left one twice, where the left face and where the back
    // face reach it.
    double heightSquared, altitudeTrueLength;
    Pt frontRightCorner, backRightCorner, frontLeftCorner, leftFaceBackCorner, backFaceLeftCorner;
    // The middles the right face's ticks mark: of its altitude in the front
    // view and developed (on the apex's level), of the rectangle's half side
    // and of the developed one (their y).
    Pt altitudeMiddle, developedAltitudeMiddle;
    double sideMiddleY, developedSideMiddleY;
    // The chord of one division of the circle.  By division of the front
    // right quarter: the circle point reached in the top view and its
    // generator's true length.
    double chordLength;
    Quarter circlePoint;
    std::array<double, QuarterPoints> generatorTrueLength;
    // The developed points of each quarter of the circle, one per division:
    // the front right quarter from the right face's apex to the front point,
    // the front left one from the front point to the left point, the back
    // right one from the apex to the back point, the back left one from the
    // back point to the left point.
    Quarter frontRight, frontLeft, backRight, backLeft;
    // The front face: the middle of its front side (its axis passes through
    // it), the ticks at the middle of its slanting side and at three
    // quarters of the last generator; its axis's slope and its two ends.
    Pt frontSideMiddle, frontSideTick, lastGeneratorTick;
    double slopeOfFrontAxis;
    Pt axisA, axisB;
};

// The last generator of the front right quarter, which the front face
// shares.
constexpr int LastDivision = QuarterPoints - 1;

// The mirror image of p across the right face's axis (the apex's level).
Pt AcrossRightAxis(const Pt& p) { return {p.x, 2 * RightFaceApex.y - p.y}; }
// The mirror image of p across the front face's axis.
Pt AcrossFrontAxis(const DevelopedForm& f, const Pt& p) {
    const Pt footOnAxis = Meet(f.frontSideMiddle, f.slopeOfFrontAxis, p, -1 / f.slopeOfFrontAxis);
    return {2 * footOnAxis.x - p.x, 2 * footOnAxis.y - p.y};
}

// The length in the top view of the generator from the front right corner
// to the circle point q.
double GeneratorPlanLength(const Pt& q) { return std::hypot(q.x - RectangleRightX, q.y - RectangleFrontY); }

DevelopedForm Construct() {
    DevelopedForm f{};
    f.heightSquared = (FrontCircleY - FrontRectangleY) * (FrontCircleY - FrontRectangleY);
    f.altitudeTrueLength = std::sqrt((CircleCentreX + RadiusOfCircle - RectangleRightX) *
                                         (CircleCentreX + RadiusOfCircle - RectangleRightX) +
                                     f.heightSquared);
    // The developed right face: its front and back corners the half side
    // either side of the apex's level.
    const double backCornerY = RightFaceApex.y - CircleCentreY + RectangleBackY;
    f.frontRightCorner = {RightFaceApex.x + f.altitudeTrueLength, 2 * RightFaceApex.y - backCornerY};
    f.backRightCorner = {f.frontRightCorner.x, backCornerY};
    f.frontRight[0] = RightFaceApex;
    f.altitudeMiddle = Midpoint({CircleCentreX + RadiusOfCircle, FrontRectangleY}, {RectangleRightX, FrontCircleY});
    f.developedAltitudeMiddle = {RightFaceApex.x + f.altitudeTrueLength / 2, RightFaceApex.y};
    f.sideMiddleY = (CircleCentreY + RectangleBackY) / 2;
    f.developedSideMiddleY = (RightFaceApex.y + backCornerY) / 2;
    // The front right quarter, triangle by triangle: each generator's true
    // length by rotation about the vertical through the corner, its circle
    // point a chord from the last one.
    f.chordLength = RadiusOfCircle * std::sqrt(2 - 2 * std::cos(DivisionAngle));
    double angle = DivisionAngle;
    for (int j = 1; j <= LastDivision; ++j) {
        const Pt q = {CircleCentreX + RadiusOfCircle * std::cos(angle),
                      CircleCentreY + RadiusOfCircle * std::sin(angle)};
        f.circlePoint[j] = q;
        const double planLength = GeneratorPlanLength(q);
        f.generatorTrueLength[j] = std::sqrt(planLength * planLength + f.heightSquared);
        f.frontRight[j] = f.frontRight[j - 1];
        const Crossings circleCrossings = CircleMeetsCircle(f.frontRight[j - 1], f.chordLength, f.frontRightCorner,
                                                            f.generatorTrueLength[j]);
        if (circleCrossings.count > 0) f.frontRight[j] = circleCrossings.a;
        angle += DivisionAngle;
    }
    // The front face: its left corner the rectangle's side from the right
    // one and the last generator from the quarter's end.
    const Pt quarterEnd = f.frontRight[LastDivision];
    f.frontLeftCorner = f.frontRightCorner;
    const Crossings circleCrossings = CircleMeetsCircle(f.frontRightCorner, RectangleRightX - RectangleLeftX,
                                                        quarterEnd, f.generatorTrueLength[LastDivision]);
    if (circleCrossings.count > 0) f.frontLeftCorner = circleCrossings.b;
    f.frontSideTick = Midpoint(quarterEnd, f.frontLeftCorner);
    f.frontSideMiddle = Midpoint(f.frontRightCorner, f.frontLeftCorner);
    f.lastGeneratorTick = PointAt(f.frontRightCorner, quarterEnd, TickShare);
    // Its axis, from the quarter's end through the front side's middle.
    f.slopeOfFrontAxis = Slope(f.frontSideMiddle, quarterEnd);
    f.axisA = {quarterEnd.x - 30, f.frontSideMiddle.y + f.slopeOfFrontAxis * (quarterEnd.x - 30 - f.frontSideMiddle.x)};
    f.axisB = {f.frontSideMiddle.x + 20, f.frontSideMiddle.y + f.slopeOfFrontAxis * 20};
    // The rest by mirroring: the front left quarter across the front axis
    // (its points run opposite ways), the back ones across the right axis.
    f.frontLeft[0] = quarterEnd;
    f.backRight[0] = f.frontRight[0];
    for (int j = 1; j <= LastDivision; ++j) {
        f.frontLeft[j] = AcrossFrontAxis(f, f.frontRight[LastDivision - j]);
        f.backRight[j] = AcrossRightAxis(f.frontRight[j]);
    }
    f.leftFaceBackCorner = AcrossFrontAxis(f, f.backRightCorner);
    f.backFaceLeftCorner = AcrossRightAxis(f.frontLeftCorner);
    f.backLeft[0] = f.backRight[LastDivision];
    for (int j = 1; j <= LastDivision; ++j) f.backLeft[j] = AcrossRightAxis(f.frontLeft[j]);
    return f;
}
const DevelopedForm F = Construct();

// ------------------------------------------------------------- the steps
// The division the running step of a quarter's group develops (1 to
// LastDivision): the group runs once a division.
int Division() { return StepRepeat() + 1; }
bool LastDivisionOfQuarter() { return Division() == LastDivision; }
// How many divisions of a quarter are developed, for the redraws after a
// white erase: none before the quarter's step `next`, the running one
// while its group runs, all from the step `after` its group on.
int DivisionsDone(StepRoutine next, StepRoutine after) {
    return StepReached(after) ? LastDivision : StepReached(next) ? Division() : 0;
}

// The triangle abc as one path, in the pen in force.
void Closed(Pt a, Pt b, Pt c) { d.Path({a, b, c, a}); }
void DoubleTick(const Pt& p) {
    d.Tick(p, -6, 7, 6, -3);
    d.Tick(p, -6, 1, 6, -9);
}
void ArcQuarter(double x1, double y1, double x2, double y2) {
    d.Arc({CircleCentreX, CircleCentreY}, RadiusOfCircle, RadiusOfCircle, {x1, y1}, {x2, y2});
}

// One painter for both views; `filled` draws the circle with DrawCircle in
// the brush in force, otherwise as an outline (for the redraws after an
// erase, which must not paint over the centre lines inside it).
void ViewsOfPart(bool filled) {
    if (filled) {
        d.Dot({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    } else {
        d.Circle({CircleCentreX, CircleCentreY}, RadiusOfCircle);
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
// The steps that begin each part of the development: the redraws read from
// them how far it has come.
void NextPointA();
void ChordOfRectangle();
void FrontAxisOfRotation();
void NextPointAcrossFrontAxis();
void BackCornerAcrossAxis();
void FrontAxisRemoved();
void RightAxisOfRotation();
void NextPointAcrossRightAxis();
void CornerAcrossRightAxis();
void NextPointOfSecondSide();
void Development();

// The lines of the development built so far, in the selected pen: the
// redraw after a white erase has crossed them.
void DevelopmentSoFar() {
    Closed(F.frontRight[0], F.backRightCorner, F.frontRightCorner);
    Fan(F.frontRightCorner, F.frontRight, DivisionsDone(NextPointA, ChordOfRectangle));
    if (StepReached(ChordOfRectangle)) {
        d.Line(F.frontRightCorner, F.frontLeftCorner);
        d.Line(F.frontRight[LastDivision], F.frontLeftCorner);
    }
    Fan(F.frontLeftCorner, F.frontLeft, DivisionsDone(NextPointAcrossFrontAxis, BackCornerAcrossAxis));
    if (StepReached(BackCornerAcrossAxis)) {
        d.Line(F.frontLeft[LastDivision], F.leftFaceBackCorner);
        d.Line(F.frontLeftCorner, F.leftFaceBackCorner);
    }
    Fan(F.backRightCorner, F.backRight, DivisionsDone(NextPointAcrossRightAxis, CornerAcrossRightAxis));
    if (StepReached(CornerAcrossRightAxis)) {
        d.Line(F.backRightCorner, F.backFaceLeftCorner);
        d.Line(F.backRight[LastDivision], F.backFaceLeftCorner);
    }
    Fan(F.backFaceLeftCorner, F.backLeft, DivisionsDone(NextPointOfSecondSide, Development));
}
void RightAxis() { d.Line(Pt{RightFaceApex.x - 50, RightFaceApex.y}, Pt{F.frontRightCorner.x + 20, RightFaceApex.y}); }
// After a white erase on the development: its axes, then its lines in red.
void RestoreDevelopment() {
    Select(AxisPen);
    if (StepReached(FrontAxisOfRotation) && !StepReached(FrontAxisRemoved)) d.Line(F.axisA, F.axisB);
    if (StepReached(RightAxisOfRotation)) RightAxis();
    Select(DevelopmentPen);
    DevelopmentSoFar();
}

// The rotation of the current division's generator, in the pens given
// (colour, or white to erase).
void RotationOfPoint(Pen arcPen, Pen linkPen, Pen redPen) {
    const Pt q = F.circlePoint[Division()];
    const double planLength = GeneratorPlanLength(q);
    Select(arcPen);
    d.Arc(Pt{RectangleRightX, RectangleFrontY}, planLength, 0, (q.y - RectangleFrontY) / (q.x - RectangleRightX),
          FirstToSecond);
    d.Line(Pt{RectangleRightX + planLength, FrontCircleY}, Pt{q.x, FrontCircleY});
    d.Line(linkPen, Pt{RectangleRightX + planLength, RectangleFrontY}, Pt{RectangleRightX + planLength, FrontCircleY});
    Select(redPen);
    d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{q.x, q.y});
    d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{RectangleRightX + planLength, RectangleFrontY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{RectangleRightX + planLength, FrontCircleY});
    d.Tick(Midpoint({RectangleRightX, FrontRectangleY}, {RectangleRightX + planLength, FrontCircleY}), -7, 0, 7, 0);
}
// The compass arcs that find the current division's developed point, and
// the tick at three quarters of its generator.
void Compasses() {
    const int j = Division();
    d.Arc(F.frontRightCorner, F.generatorTrueLength[j], std::tan(Radians(200)), std::tan(Radians(150)), SecondToSecond);
    d.Circle(F.frontRight[j - 1], F.chordLength);
    d.Tick(PointAt(F.frontRightCorner, F.frontRight[j], TickShare), 0, -6, 0, 6);
}

// The ticks and compass arcs of ChordOfRectangle, in the selected pen
// (FrontFaceCleared draws them again in white).
void FrontFaceMarks() {
    d.Tick(F.frontSideMiddle, -5, -3, 8, -2);
    d.Tick(F.frontSideMiddle, -7, 3, 6, 4);
    d.Line(Pt{CircleCentreX - 12, RectangleFrontY - 6}, Pt{CircleCentreX - 14, RectangleFrontY + 6});
    d.Line(Pt{CircleCentreX - 6, RectangleFrontY - 6}, Pt{CircleCentreX - 8, RectangleFrontY + 6});
    d.Tick(F.lastGeneratorTick, -6, -5, 5, 6);
    d.Tick(F.frontSideTick, -6, 5, 5, -6);
    d.Arc(F.frontRightCorner, RectangleRightX - RectangleLeftX, std::tan(Radians(150)), std::tan(Radians(269)),
          SecondToFirst);
    d.Arc(F.frontRight[LastDivision], F.generatorTrueLength[LastDivision], std::tan(Radians(273)),
          std::tan(Radians(30)), SecondToFirst);
}

void DrawFormViews() { ViewsOfPart(true); }

void DrawRightFaceSize() {
    d.Line(Pt{CircleCentreX + RadiusOfCircle, CircleCentreY}, Pt{RectangleRightX, CircleCentreY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    d.Line(RightFaceApex, Pt{RightFaceApex.x + F.altitudeTrueLength, RightFaceApex.y});
    d.Tick(F.altitudeMiddle, -6, 5, 6, -5);
    d.Tick(F.developedAltitudeMiddle, -6, 5, 6, -5);
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{RectangleRightX, RectangleFrontY});
    d.Line(Pt{RightFaceApex.x + F.altitudeTrueLength, RightFaceApex.y - CircleCentreY + RectangleBackY},
           Pt{RightFaceApex.x + F.altitudeTrueLength, RightFaceApex.y + CircleCentreY - RectangleBackY});
    DoubleTick({RectangleRightX, F.sideMiddleY});
    DoubleTick({RightFaceApex.x + F.altitudeTrueLength, F.developedSideMiddleY});
}

void DrawRightFace() {
    Closed(RightFaceApex, F.backRightCorner, F.frontRightCorner);
    Closed(Pt{RectangleRightX, RectangleFrontY}, Pt{CircleCentreX + RadiusOfCircle, CircleCentreY},
           Pt{RectangleRightX, RectangleBackY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
}


void Given() {
    SetCaption("    11.15  Развёртка  технической  формы");
    Select(PartPen);
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
}

void ApexOfRightFace() {
    Select(DevelopmentPen);
    DrawRightFaceSize();
}

void RightFaceDrawn() { DrawRightFace(); }

void PartInViews() {
    Select(ErasePen);
    DrawRightFaceSize();
    Select(PartPen);
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(DevelopmentPen);
    DrawRightFace();
}

void RotatedPointA() { RotationOfPoint(RotationPen, EmeraldPen, DevelopmentPen); }

void DevelopedPointA() {
    Select(CompassPen);
    Compasses();
    Select(DevelopmentPen);
    d.Line(F.frontRightCorner, F.frontRight[Division()]);
    d.Line(F.frontRight[Division() - 1], F.frontRight[Division()]);
}

void NextPointA() {
    RotationOfPoint(ErasePen, ErasePen, ErasePen);
    Compasses();
    // The erase crossed the views, the centre lines and the lines of
    // the development: all of them are drawn again.
    Select(PartPen);
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(DevelopmentPen);
    DrawRightFace();
    for (int j = 1; j <= Division(); ++j)
        d.Line(Pt{RectangleRightX, RectangleFrontY}, Pt{F.circlePoint[j].x, F.circlePoint[j].y});
    DevelopmentSoFar();
    Select(PartPen);
    d.Circle({CircleCentreX, CircleCentreY}, RadiusOfCircle);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    if (!LastDivisionOfQuarter()) return;
    Select(DevelopmentPen);
    ArcQuarter(CircleCentreX, CircleCentreY + RadiusOfCircle, CircleCentreX + RadiusOfCircle, CircleCentreY);
    d.Line(Pt{CircleCentreX, FrontCircleY}, Pt{CircleCentreX + RadiusOfCircle, FrontCircleY});
    d.Line(Pt{RectangleRightX, FrontRectangleY}, Pt{CircleCentreX, FrontCircleY});
}

void ChordOfRectangle() {
    Select(CompassPen);
    FrontFaceMarks();
    Select(DevelopmentPen);
    d.Line(F.frontRightCorner, F.frontLeftCorner);
    d.Line(F.frontRight[LastDivision], F.frontLeftCorner);
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{CircleCentreX, CircleCentreY + RadiusOfCircle});
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{RectangleRightX, RectangleFrontY});
    d.Line(Pt{RectangleLeftX, FrontRectangleY}, Pt{RectangleRightX, FrontRectangleY});
    d.Line(Pt{RectangleLeftX, FrontRectangleY}, Pt{CircleCentreX, FrontCircleY});
}

void FrontFaceCleared() {
    Select(ErasePen);
    FrontFaceMarks();
    RestoreDevelopment();
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{RectangleRightX, RectangleFrontY});
}

void FrontAxisOfRotation() {
    Select(AxisPen);
    d.Line(F.axisA, F.axisB);
}

// The point of the front right quarter whose image across the front axis
// is the current division of the front left one: they run opposite ways.
const Pt& MirroredOnFrontLeft() { return F.frontRight[LastDivision - Division()]; }

void PointAcrossFrontAxis() {
    d.Line(EmeraldPen, MirroredOnFrontLeft(), F.frontLeft[Division()]);
    d.Line(DevelopmentPen, F.frontLeftCorner, F.frontLeft[Division()]);
}

void NextPointAcrossFrontAxis() {
    Select(ErasePen);
    d.Line(MirroredOnFrontLeft(), F.frontLeft[Division()]);
    RestoreDevelopment();
    if (!LastDivisionOfQuarter()) return;
    Select(DevelopmentPen);
    d.Path({{RectangleLeftX, FrontRectangleY},
            {CircleCentreX - RadiusOfCircle, FrontCircleY},
            {CircleCentreX, FrontCircleY}});
    ArcQuarter(CircleCentreX - RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY + RadiusOfCircle);
    d.Line(Pt{RectangleLeftX, RectangleFrontY}, Pt{CircleCentreX - RadiusOfCircle, CircleCentreY});
}

void BackCornerAcrossAxis() {
    d.Line(EmeraldPen, F.backRightCorner, F.leftFaceBackCorner);
    Select(DevelopmentPen);
    d.Line(F.frontLeft[LastDivision], F.leftFaceBackCorner);
    d.Line(F.frontLeftCorner, F.leftFaceBackCorner);
    d.Path({{RectangleLeftX, RectangleFrontY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX - RadiusOfCircle, CircleCentreY}});
}

void FrontAxisRemoved() {
    Select(ErasePen);
    d.Line(F.backRightCorner, F.leftFaceBackCorner);
    d.Line(F.axisA, F.axisB);
    RestoreDevelopment();
}

void RightAxisOfRotation() {
    Select(AxisPen);
    RightAxis();
}

void PointAcrossRightAxis() {
    d.Line(EmeraldPen, F.frontRight[Division()], F.backRight[Division()]);
    d.Line(DevelopmentPen, F.backRightCorner, F.backRight[Division()]);
}

void NextPointAcrossRightAxis() {
    Select(ErasePen);
    d.Line(F.frontRight[Division()], F.backRight[Division()]);
    RestoreDevelopment();
    if (!LastDivisionOfQuarter()) return;
    Select(DevelopmentPen);
    d.Line(Pt{RectangleRightX, RectangleBackY}, Pt{CircleCentreX, CircleCentreY - RadiusOfCircle});
    ArcQuarter(CircleCentreX + RadiusOfCircle, CircleCentreY, CircleCentreX, CircleCentreY - RadiusOfCircle);
}

void CornerAcrossRightAxis() {
    d.Line(EmeraldPen, F.frontLeftCorner, F.backFaceLeftCorner);
    Select(DevelopmentPen);
    d.Line(F.backRightCorner, F.backFaceLeftCorner);
    d.Line(F.backRight[LastDivision], F.backFaceLeftCorner);
    d.Path({{RectangleRightX, RectangleBackY},
            {RectangleLeftX, RectangleBackY},
            {CircleCentreX, CircleCentreY - RadiusOfCircle}});
}

void SecondSideBegins() {
    Select(ErasePen);
    d.Line(F.frontLeftCorner, F.backFaceLeftCorner);
    RestoreDevelopment();
}

void PointOfSecondSide() {
    d.Line(EmeraldPen, F.frontLeft[Division()], F.backLeft[Division()]);
    d.Line(DevelopmentPen, F.backFaceLeftCorner, F.backLeft[Division()]);
}

void NextPointOfSecondSide() {
    Select(ErasePen);
    d.Line(F.frontLeft[Division()], F.backLeft[Division()]);
    RestoreDevelopment();
    if (!LastDivisionOfQuarter()) return;
    d.Circle({CircleCentreX, CircleCentreY}, RadiusOfCircle);
}

void Development() {
    // The outline: the right face's corners, the back face's left corner,
    // the back quarters back to the apex, the front quarters on to the left
    // point, the left face's back corner and the front left corner.
    Pt development[3 + 4 * LastDivision + 3];
    int n = 0;
    const auto add = [&](const Pt& p) { development[n++] = p; };
    add(F.frontRightCorner);
    add(F.backRightCorner);
    add(F.backFaceLeftCorner);
    for (int k = LastDivision; k >= 1; --k) add(F.backLeft[k]);
    for (int k = LastDivision; k >= 1; --k) add(F.backRight[k]);
    for (const Pt& p : F.frontRight) add(p);
    for (int k = 1; k <= LastDivision; ++k) add(F.frontLeft[k]);
    add(F.leftFaceBackCorner);
    add(F.frontLeftCorner);
    ClearScreen();
    Select(PartPen);
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
    Select(PartPen);
    Select(MistBrush);
    d.Polygon(development, n);
    Select(FanPen);
    for (const Pt& p : F.frontRight) d.Line(F.frontRightCorner, p);
    for (const Pt& p : F.frontLeft) d.Line(F.frontLeftCorner, p);
    for (int k = LastDivision; k >= 0; --k) d.Line(F.backRightCorner, F.backRight[k]);
    for (int k = LastDivision; k >= 0; --k) d.Line(F.backFaceLeftCorner, F.backLeft[k]);
}

// The opening, then each quarter's group once a division, between the
// steps that close one quarter and open the next.
constexpr StepRoutine Opening[] = {Given, ApexOfRightFace, RightFaceDrawn, PartInViews};
constexpr StepRoutine EachPointA[] = {RotatedPointA, DevelopedPointA, NextPointA};
constexpr StepRoutine FrontFace[] = {ChordOfRectangle, FrontFaceCleared, FrontAxisOfRotation};
constexpr StepRoutine EachPointAcrossFrontAxis[] = {PointAcrossFrontAxis, NextPointAcrossFrontAxis};
constexpr StepRoutine LeftFace[] = {BackCornerAcrossAxis, FrontAxisRemoved, RightAxisOfRotation};
constexpr StepRoutine EachPointAcrossRightAxis[] = {PointAcrossRightAxis, NextPointAcrossRightAxis};
constexpr StepRoutine BackFace[] = {CornerAcrossRightAxis, SecondSideBegins};
constexpr StepRoutine EachPointOfSecondSide[] = {PointOfSecondSide, NextPointOfSecondSide};
constexpr StepRoutine Closing[] = {Development};
constexpr auto FrontRightQuarter = StepsWithRepeatedGroup<LastDivision>(Opening, EachPointA, FrontFace);
constexpr auto FrontLeftQuarter = StepsWithRepeatedGroup<LastDivision>(FrontRightQuarter, EachPointAcrossFrontAxis,
                                                                       LeftFace);
constexpr auto BackRightQuarter = StepsWithRepeatedGroup<LastDivision>(FrontLeftQuarter, EachPointAcrossRightAxis,
                                                                       BackFace);
constexpr auto Steps = StepsWithRepeatedGroup<LastDivision>(BackRightQuarter, EachPointOfSecondSide, Closing);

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
