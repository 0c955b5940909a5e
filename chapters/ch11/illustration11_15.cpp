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
double X3, X4, Y3, Y4, X1, Y1, R, FrontRectangleY, FrontCircleY;
// The development: the right face's apex, the squared height, the true
// length of the right face's altitude.
double OX, OY, H2, A;
// Cycle A: the angle of one division, the current angle, the chord.
double Delta, Phi, C, G;
// The front face's axis on the development: slope and its two ends.
double M;
Pt AxisA, AxisB, N;
// The points of the development (D is P[0]) and the circle points of the
// top view that the fan of cycle A reached.
Pt P[35], Qv[7];
Pt BackCorner;  // the back right corner of the development
int I, L, K, J;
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
Pt AcrossOY(const Pt& p) { return {p.x, 2 * OY - p.y}; }
// The mirror image of p across the front face's axis.
Pt AcrossAxis(const Pt& p) {
    const Pt footOnAxis = IntersectLines(N, M, p, -1 / M);
    return {2 * footOnAxis.x - p.x, 2 * footOnAxis.y - p.y};
}
void ArcQuarter(double x1, double y1, double x2, double y2) {
    DrawArc(CurveBox::AboutDevice({X1, Y1}, R, R), {x1, y1}, {x2, y2});
}

// One painter for both views; `filled` draws the circle with DrawCircle in
// the brush in force, otherwise as an outline (for the redraws after an
// erase, which must not paint over the centre lines inside it).
void ViewsOfPart(bool filled) {
    if (filled) DrawCircle(X1, Y1, R);
    else EllipseOutline({X1, Y1}, R);
    DrawLine(X3, FrontRectangleY, X4, FrontRectangleY);
    Closed({{X3, Y3}, {X1 - R, Y1}, {X3, Y4}});
    Closed({{X3, Y3}, {X1, Y1 - R}, {X4, Y3}});
    Closed({{X4, Y3}, {X1 + R, Y1}, {X4, Y4}});
    Closed({{X4, Y4}, {X1, Y1 + R}, {X3, Y4}});
    Closed({{X3, FrontRectangleY}, {X1 - R, FrontCircleY}, {X1, FrontCircleY}});
    Closed({{X4, FrontRectangleY}, {X1 + R, FrontCircleY}, {X1, FrontCircleY}});
}

void CentreLinesOfPart() {
    Select(AxisPen);
    DrawLine(X1, Sy(5), X1, Y4 + Sy(10));
    DrawLine(X3 - Sx(30), Y1, X4 + Sx(30), Y1);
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
    if (RightAxis) DrawLine(OX - Sx(50), OY, P[0].x + Sx(20), OY);
    Select(ThickPen(Red));
    DevelopmentSoFar();
}

// Cycle A, pass i: the circle point, its generator's lengths and the new
// point of the development.
Pt Q;
double E, S;
Pt T;
void PassA() {
    C = R * std::sqrt(2 - 2 * std::cos(0.1 * Pi));
    Q = {X1 + R * std::cos(Phi), Y1 + R * std::sin(Phi)};
    E = std::hypot(Q.x - X4, Q.y - Y4);
    G = std::sqrt(E * E + H2);
    S = (Q.y - Y4) / (Q.x - X4);
    P[I] = P[I - 1];
    const Crossings circleCrossings = IntersectCircles({P[I - 1].x, P[I - 1].y}, C, P[0], G);
    if (circleCrossings.count > 0) P[I] = circleCrossings.a;
    T = PointAt(P[0], P[I], 0.75);
}
// The rotation of step 4, in the pens given (colour, or white to erase).
void RotationOfPoint(Pen arcPen, Pen linkPen, Pen redPen) {
    Select(arcPen);
    DrawCircleArcBetweenSlopes(X4, Y4, E, 0, S, FirstToSecond);
    DrawLine(X4 + E, FrontCircleY, Q.x, FrontCircleY);
    Select(linkPen);
    DrawLine(X4 + E, Y4, X4 + E, FrontCircleY);
    Select(redPen);
    DrawLine(X4, Y4, Q.x, Q.y);
    DrawLine(X4, Y4, X4 + E, Y4);
    DrawLine(X4, FrontRectangleY, X4 + E, FrontCircleY);
    Tick(Midpoint({X4, FrontRectangleY}, {X4 + E, FrontCircleY}), -7, 0, 7, 0);
}
void Compasses() {
    DrawCircleArcBetweenSlopes(P[0].x, P[0].y, G, std::tan(Radians(200)), std::tan(Radians(150)), SecondToSecond);
    EllipseOutline({P[I - 1].x, P[I - 1].y}, C);
    Tick(T, 0, -6, 0, 6);
}

// Step 7's ticks and compass arcs, in the selected pen.
Pt T2;
void FrontFaceMarks() {
    Tick(N, -5, -3, 8, -2);
    Tick(N, -7, 3, 6, 4);
    DrawLine(X1 - Sx(12), Y4 - Sy(6), X1 - Sx(14), Y4 + Sy(6));
    DrawLine(X1 - Sx(6), Y4 - Sy(6), X1 - Sx(8), Y4 + Sy(6));
    Tick(T2, -6, -5, 5, 6);
    Tick(T, -6, 5, 5, -6);
    DrawCircleArcBetweenSlopes(P[0].x, P[0].y, X4 - X3, std::tan(Radians(150)), std::tan(Radians(269)), SecondToFirst);
    DrawCircleArcBetweenSlopes(P[6].x, P[6].y, G, std::tan(Radians(273)), std::tan(Radians(30)), SecondToFirst);
}


// The entries of the point table kept here: D of the development (tz the
// back corner's y); the middles its ticks mark: of the right face's altitude
// in the front view and developed (tx only), of the rectangle's half side
// and of the developed one (ty only).
enum : int { DevelopedD = 0, AltitudeMiddle = 40, DevelopedAltitudeMiddle, SideMiddle, DevelopedSideMiddle };

void DrawFormViews() { ViewsOfPart(true); }

void DrawRightFaceSize() {
    DrawLine(X1 + R, Y1, X4, Y1);
    DrawLine(X4, FrontRectangleY, X1 + R, FrontCircleY);
    DrawLine(OX, OY, OX + A, OY);
    Tick({tx[AltitudeMiddle], ty[AltitudeMiddle]}, -6, 5, 6, -5);
    Tick({tx[DevelopedAltitudeMiddle], OY}, -6, 5, 6, -5);
    DrawLine(X4, Y3, X4, Y4);
    DrawLine(OX + A, OY - Y1 + Y3, OX + A, OY + Y1 - Y3);
    DoubleTick({X4, ty[SideMiddle]});
    DoubleTick({OX + A, ty[DevelopedSideMiddle]});
}

void DrawRightFace() {
    Closed({{OX, OY}, {OX + A, tz[DevelopedD]}, {OX + A, ty[DevelopedD]}});
    Closed({{X4, Y4}, {X1 + R, Y1}, {X4, Y3}});
    DrawLine(X4, FrontRectangleY, X1 + R, FrontCircleY);
}


void Step0() {
    SetCaption("    11.15  Развёртка  технической  формы");
    X3 = Sx(102);
    X4 = Sx(318);
    Y3 = Sy(207);
    Y4 = Y3 + Sy(124);
    X1 = (X3 + X4) / 2;
    Y1 = (Y3 + Y4) / 2;
    R = 46 * ScaleY;
    FrontRectangleY = Y3 - Sy(31);
    FrontCircleY = FrontRectangleY - Sy(155);
    LastA = LastB = LastC = LastD = 0;
    FrontFace = LeftFace = BackFace = FrontAxis = RightAxis = false;
    Select(ThickPen(DarkBlue));
    DrawFormViews();
    CentreLinesOfPart();
    Text11_15Page1();
}

void Step1() {
    OX = Sx(580);
    OY = Sy(255);
    H2 = (FrontCircleY - FrontRectangleY) * (FrontCircleY - FrontRectangleY);
    A = std::sqrt((X1 + R - X4) * (X1 + R - X4) + H2);
    tz[DevelopedD] = OY - Y1 + Y3;
    P[0] = {OX + A, 2 * OY - tz[DevelopedD]};
    tx[DevelopedD] = P[0].x;
    ty[DevelopedD] = P[0].y;
    BackCorner = {P[0].x, tz[DevelopedD]};
    P[1] = {OX, OY};
    tx[AltitudeMiddle] = (X1 + R + X4) / 2;
    ty[AltitudeMiddle] = (FrontRectangleY + FrontCircleY) / 2;
    tx[DevelopedAltitudeMiddle] = OX + A / 2;
    ty[SideMiddle] = (Y1 + Y3) / 2;
    ty[DevelopedSideMiddle] = (OY + tz[DevelopedD]) / 2;
    Select(ThickPen(Red));
    DrawRightFaceSize();
}

void Step2() {
    DrawRightFace();
    I = 2;
    Delta = Phi = 0.1 * Pi;
}

void Step3() {
    Select(ThickPen(White));
    DrawRightFaceSize();
    Select(ThickPen(DarkBlue));
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(ThickPen(Red));
    DrawRightFace();
    LastA = 1;
}

void Step4() {
    PassA();
    RotationOfPoint(ThickPen(Magenta), EmeraldPen, ThickPen(Red));
}

void Step5() {
    const Pt& D = P[0];
    Select(ThinPen(Black));
    Compasses();
    Select(ThickPen(Red));
    Line(D, P[I]);
    Line(P[I - 1], P[I]);
}

void Step6() {
    RotationOfPoint(ThickPen(White), ThickPen(White), ThickPen(White));
    Compasses();
    Qv[I] = Q;
    LastA = I;
    // The erase crossed the views, the centre lines and the lines of
    // the development: all of them are drawn again.
    Select(ThickPen(DarkBlue));
    ViewsOfPart(false);
    CentreLinesOfPart();
    Select(ThickPen(Red));
    DrawRightFace();
    for (int j = 2; j <= I; ++j) DrawLine(X4, Y4, Qv[j].x, Qv[j].y);
    DevelopmentSoFar();
    Select(ThickPen(DarkBlue));
    EllipseOutline({X1, Y1}, R);
    DrawLine(X1, FrontCircleY, X1 + R, FrontCircleY);
    Phi += Delta;
    ++I;
    if (Phi < (Pi + Delta) / 2) {
        GoToStep(4);
        return;
    }
    Select(ThickPen(Red));
    ArcQuarter(X1, Y1 + R, X1 + R, Y1);
    DrawLine(X1, FrontCircleY, X1 + R, FrontCircleY);
    DrawLine(X4, FrontRectangleY, X1, FrontCircleY);
}

void Step7() {
    const Pt& D = P[0];
    C = X4 - X3;
    P[7] = D;
    const Crossings circleCrossings = IntersectCircles(D, X4 - X3, P[6], G);
    if (circleCrossings.count > 0) P[7] = circleCrossings.b;
    T = Midpoint(P[6], P[7]);
    N = Midpoint(D, P[7]);
    T2 = PointAt(D, P[6], 0.75);
    Select(ThinPen(Black));
    FrontFaceMarks();
    Select(ThickPen(Red));
    Line(D, P[7]);
    Line(P[6], P[7]);
    DrawLine(X3, Y4, X1, Y1 + R);
    DrawLine(X3, Y4, X4, Y4);
    DrawLine(X3, FrontRectangleY, X4, FrontRectangleY);
    DrawLine(X3, FrontRectangleY, X1, FrontCircleY);
    FrontFace = true;
}

void Step8() {
    Select(ThickPen(White));
    FrontFaceMarks();
    RestoreDevelopment();
    DrawLine(X3, Y4, X4, Y4);
}

void Step9() {
    M = (P[6].y - N.y) / (P[6].x - N.x);
    AxisA = {P[6].x - Sx(30), N.y + M * (P[6].x - Sx(30) - N.x)};
    AxisB = {N.x + Sx(20), N.y + M * Sx(20)};
    Select(AxisPen);
    Line(AxisA, AxisB);
    FrontAxis = true;
    L = 5;
    K = 11;
    P[10] = P[6];
    LastB = 10;
}

void Step10() {
    P[K] = AcrossAxis(P[L]);
    Select(EmeraldPen);
    Line(P[L], P[K]);
    Select(ThickPen(Red));
    Line(P[7], P[K]);
}

void Step11() {
    Select(ThickPen(White));
    Line(P[L], P[K]);
    LastB = K;
    RestoreDevelopment();
    ++K;
    --L;
    if (L > 0) {
        GoToStep(10);
        return;
    }
    Select(ThickPen(Red));
    Path({{X3, FrontRectangleY}, {X1 - R, FrontCircleY}, {X1, FrontCircleY}});
    ArcQuarter(X1 - R, Y1, X1, Y1 + R);
    DrawLine(X3, Y4, X1 - R, Y1);
}

void Step12() {
    P[16] = AcrossAxis(BackCorner);
    Select(EmeraldPen);
    Line(BackCorner, P[16]);
    Select(ThickPen(Red));
    Line(P[15], P[16]);
    Line(P[7], P[16]);
    Path({{X3, Y4}, {X3, Y3}, {X1 - R, Y1}});
    LeftFace = true;
}

void Step13() {
    Select(ThickPen(White));
    Line(BackCorner, P[16]);
    Line(AxisA, AxisB);
    FrontAxis = false;
    RestoreDevelopment();
}

void Step14() {
    Select(AxisPen);
    DrawLine(OX - Sx(50), OY, P[0].x + Sx(20), OY);
    RightAxis = true;
    J = 2;
    I = 20;
    P[19] = P[1];
    LastC = 19;
}

void Step15() {
    P[I] = AcrossOY(P[J]);
    Select(EmeraldPen);
    Line(P[J], P[I]);
    Select(ThickPen(Red));
    Line(BackCorner, P[I]);
}

void Step16() {
    Select(ThickPen(White));
    Line(P[J], P[I]);
    LastC = I;
    RestoreDevelopment();
    ++J;
    ++I;
    if (J < 7) {
        GoToStep(15);
        return;
    }
    Select(ThickPen(Red));
    DrawLine(X4, Y3, X1, Y1 - R);
    ArcQuarter(X1 + R, Y1, X1, Y1 - R);
}

void Step17() {
    P[27] = AcrossOY(P[7]);
    Select(EmeraldPen);
    Line(P[7], P[27]);
    Select(ThickPen(Red));
    Line(BackCorner, P[27]);
    Line(P[24], P[27]);
    Path({{X4, Y3}, {X3, Y3}, {X1, Y1 - R}});
    BackFace = true;
}

void Step18() {
    Select(ThickPen(White));
    Line(P[7], P[27]);
    RestoreDevelopment();
    J = 11;
    K = 30;
    P[29] = P[24];
    LastD = 29;
}

void Step19() {
    P[K] = AcrossOY(P[J]);
    Select(EmeraldPen);
    Line(P[J], P[K]);
    Select(ThickPen(Red));
    Line(P[27], P[K]);
}

void Step20() {
    Select(ThickPen(White));
    Line(P[J], P[K]);
    LastD = K;
    RestoreDevelopment();
    ++J;
    ++K;
    if (J < 16) {
        GoToStep(19);
        return;
    }
    EllipseOutline({X1, Y1}, R);
}

void Step21() {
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
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21,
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
