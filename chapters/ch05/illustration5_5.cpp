// Illustration 5.5: rotation about a trace of a projecting plane.  A
// frontally projecting plane cuts a pentagonal pyramid, then a shaded
// cylinder; the plane is turned about its horizontal trace into the
// horizontal plane, the section points following one step at a time, and
// the true shape of each section is outlined and filled.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace ill5_5 {
double CylinderX, CylinderRadius;
double Radius1, Radius3, Radius5, Radius7, Radius9;
}  // namespace ill5_5

using namespace ill5_5;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table, scene by scene: plans in tx/ty, front views in tx/tz.
// The pyramid (steps 0-11): its apex S and base ABCDE (on the horizontal
// plane), the section points 1-5 on the edges SA-SE, and their turned
// positions, of which only the x is kept (their y is the section point's).
namespace Pyramid {
enum : int { S, A, B, C, D, E, Section1 = 11, Turned1 = 21 };
}
// The cylinder (steps 12-25): the section points 1 (where the trace meets
// the top; 2 is its mirror), 3 (on the left generator; only z), 5 (on the
// axis' generator; only z), 7 and 9; for 1, 7 and 9 ty keeps half the
// chord of the base circle through them, so that their plans lie that far
// either side of the centre's y.
namespace Cylinder {
enum : int { One, Three, Five, Seven, Nine };
}

constexpr Brush SectionBrush = PlaneQuadBrush;

// The cutting plane of either scene: O'', where its frontal trace meets the
// axis (the centre of rotation), the trace's far end and its slope.
double PivotX, TraceEndX, TraceEndY, TraceSlope;
double CylinderPlanY;  // scene 2: the y of the base circle's centre in the plan
// Scene 1: the corners of the section (0..5) and of the cut-off part of the
// front view (10..14), then of the section turned into the plan (10..15).
POINT SectionCorners[16];
// The pyramid's faces in both views (0..10 and 20..28), kept for the redraw;
// scene 2 stores the cut-off triangle of the cylinder at 0..2.
POINT Corners[29];

// A point mark: red ring, white inside, lift units above the point.
void PointMark(double x, double y, double lift = 0) {
    Dots(ThinPen(Red), ColorBrush(White), {{x, y - lift * ScaleY}}, FloatScaled{3});
}
void OMark(double dx, double dy) {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{PivotX, OriginY}}, FloatScaled{3});
    Labels(20, Times, Italic, {{PivotX, OriginY, dx, dy, "O''"}});
}
// The numbers of the points, upright, 16 units high, in black.
void PointNumbers(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, Regular, labels);
}
// A label with its bar (the rotated points' labels).
struct BarredLabel {
    double x, y, dx, dy, barFrom, barTo;
    const char* text;
};
void BarredLabels(std::initializer_list<BarredLabel> labels) {
    for (const BarredLabel& l : labels) LabelBar({l.x, l.y}, l.barFrom, l.barTo, l.dy);
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (const BarredLabel& l : labels) Label(l.x, l.y, l.dx, l.dy, l.text);
    ReleaseFont();
}
// A leader from a point to (dx1, dy1) and on to (dx2, dy2), thin black.
void LeaderAt(double x, double y, double dx1, double dy1, double dx2, double dy2) {
    Line(ThinPen(Black), x, y, x + dx1 * ScaleX, y + dy1 * ScaleY);
    PathTo({x + dx2 * ScaleX, y + dy2 * ScaleY});
}
void StoreCorner(int i, double x, double y) { Corners[i] = {Trunc(x), Trunc(y)}; }
// The arc of rotation about O'' from the frontal projection (along the
// trace of slope k) down to the axis, radius r.
void RotationArc(double r, double k) {
    Select(ThinPen(DarkGreen));
    DrawCircleArcBetweenSlopes(PivotX, OriginY, r, k, 0, FirstToSecond);
}

// ------------------------------------------------------------ scene 1
// Section point k (1..5): its front view, its plan and the x of its
// turned position.
double SecX(int k) { return tx[Pyramid::Section1 + k - 1]; }
double SecF(int k) { return tz[Pyramid::Section1 + k - 1]; }
double SecH(int k) { return ty[Pyramid::Section1 + k - 1]; }
double RotX(int k) { return tx[Pyramid::Turned1 + k - 1]; }

}  // namespace

void DrawCutPyramid() {
    using namespace Pyramid;
    ProjectionAxis(tx[E] + Sx(25));
    Select(ThickPen(DarkBlue));
    FillFacesTemp(16119288, Corners, {0, 20}, 3);
    FillFacesTemp(15461358, Corners, {2, 8, 22}, 3);
    FillFacesTemp(14342877, Corners, {4, 24}, 3);
    FillFacesTemp(14145497, Corners, {6, 26}, 3);
    Select(ThickPen(DarkBlue));
    plan.Line(E, A);
    plan.Line(E, S);
    DrawLine(TraceEndX, TraceEndY, PivotX, OriginY);
    PathTo({PivotX, Sy(540)});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], OriginY, -6, 2, "A''"},
            {tx[A], ty[A], -6, -20, "A'"},
            {tx[B], OriginY, -10, 2, "B''"},
            {tx[B], ty[B], -12, 5, "B'"},
            {tx[C], OriginY, -3, 2, "C ''"},
            {tx[C], ty[C], 0, -2, "C '"},
            {tx[D], OriginY, -10, 2, "D ''"},
            {tx[D], ty[D], 0, -3, "D '"},
            {tx[E], OriginY, -5, 2, "E ''"},
            {tx[E], ty[E], 2, -3, "E '"},
            {tx[S], tz[S], 2, -20, "S ''"},
            {tx[S], ty[S], -3, -22, "S '"}});
}

void LabelFrontalSection() {
    using namespace Pyramid;
    LeaderAt(SecX(3), SecF(3), 52, 27, 70, 27);
    LeaderAt(SecX(4), SecF(4), 36, 18, 54, 18);
    LeaderAt(SecX(5), SecF(5), 28, -8, 46, -8);
    LabelFont(16, Times, Regular);
    Label(SecX(1), SecF(1), 5, -2, "1''");
    TextAt(Trunc(tx[B] + 26 * ScaleX), Trunc(SecF(2)), "2''");
    Label(SecX(3), SecF(3), 54, 11, "3''");
    Label(SecX(4), SecF(4), 38, 2, "4''");
    Label(SecX(5), SecF(5), 31, -24, "5''");
    ReleaseFont();
}

void LabelHorizontalSection() {
    using namespace Pyramid;
    LeaderAt(SecX(1), SecH(1), 30, -20, 45, -20);
    LabelFont(16, Times, Regular);
    Label(SecX(1), SecH(1), 32, -36, "1'");
    TextAt(Trunc(tx[B] + 22 * ScaleX), Trunc(SecH(2) + 3 * ScaleY), "2'");
    Label(SecX(3), SecH(3), 6, -4, "3'");
    Label(SecX(4), SecH(4), 7, -10, "4'");
    Label(SecX(5), SecH(5), 6, -2, "5'");
    ReleaseFont();
}

namespace {

void Scene1SectionMarks() {
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecF(k));
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecH(k));
}
void Scene1CutAndSection() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(&SectionCorners[10], 5);
    Select(ThickPen(Red));
    DrawLine(SecX(1), SecF(1), SecX(5), SecF(5));
    Select(SectionBrush);
    DrawPolygon(&SectionCorners[0], 6);
}

// The rotated point of scene 1, its table row, bar and leader.
struct Scene1Rotation {
    double dx, dy, barFrom, barTo;
    const char* text;
};
// clang-format off
const Scene1Rotation Rotations1[] = {
    {6, -19, 6, 18, "1'"}, {28, 16, 28, 40, "2'"}, {-8, 7, -8, 4, "3'"}, {-13, 6, -13, 1, "4'"},
    {-14, -8, -14, -2, "5'"},
};
// clang-format on

// ------------------------------------------------------------ scene 2
// Band shading of the cylinder's frontal view.
void ShadeCylinder() {
    using namespace Cylinder;
    const double step = Pi * 0.0091;
    double left = CylinderX - CylinderRadius, right = CylinderX + CylinderRadius;
    int shade = 128;
    for (int n = 1; n * step < 1.58; ++n) {
        const double xl = CylinderX - std::cos(n * step) * CylinderRadius;
        const double xr = 2 * CylinderX - xl;
        const COLORREF colour = RGB((shade + 5) % 256, shade % 256, (shade + 4) % 256);
        TemporaryBrush.Handle() = CreateSolidBrush(colour);
        TemporaryPen.Handle() = CreatePen(PS_SOLID, 1, colour);
        Select(TemporaryBrush);
        Select(TemporaryPen);
        DrawRectangle(Trunc(left), Trunc(OriginY), Trunc(xl), Trunc(tz[One]));
        DrawRectangle(Trunc(right), Trunc(OriginY), Trunc(xr), Trunc(tz[One]));
        Select(ColorBrush(White));
        Select(ThinPen(White));
        DeleteSlot(TemporaryBrush);
        DeleteSlot(TemporaryPen);
        left = xl;
        right = xr;
        shade += 2;
    }
}

// The x of the section point 1 of scene 2 and the plan y of 1 and 2.
double OneX() {
    using namespace Cylinder;
    return tx[One];
}
double OnePlanY() {
    using namespace Cylinder;
    return CylinderPlanY + ty[One];
}
double TwoPlanY() {
    using namespace Cylinder;
    return CylinderPlanY - ty[One];
}

// The true shape's ellipse and its outline from 1-bar to 2-bar.
void TrueShapeArc() {
    const double cx = PivotX - Radius5, rx = Radius5 - Radius3, ry = CylinderRadius;
    DrawArc(CurveBox::AboutDevice({cx, CylinderPlanY}, rx, ry), {PivotX - Radius1, OnePlanY()},
            {PivotX - Radius1, TwoPlanY()});
}

// The marks of the points of the section's true shape, on the arc and on
// the chord at PivotX - Radius1.
void TrueShapeMarks() {
    using namespace Cylinder;
    PointMark(PivotX - Radius9, CylinderPlanY - ty[Nine]);
    PointMark(PivotX - Radius9, CylinderPlanY + ty[Nine], 1);
    PointMark(PivotX - Radius7, CylinderPlanY - ty[Seven]);
    PointMark(PivotX - Radius7, CylinderPlanY + ty[Seven], 1);
    PointMark(PivotX - Radius5, CylinderPlanY - CylinderRadius);
    PointMark(PivotX - Radius5, CylinderPlanY + CylinderRadius, 1);
    PointMark(PivotX - Radius3, CylinderPlanY);
    PointMark(PivotX - Radius1, TwoPlanY());
    PointMark(PivotX - Radius1, OnePlanY());
}

// Ends the path the caller began and fills its inside with SectionBrush,
// through a clip that is released again.
void FillSectionPath() {
    ClipToPath();
    Select(SectionBrush);
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    RemoveClip();
}

// One rotation of scene 2 for the pair at distance l from O'' whose
// horizontal projections lie at x and CylinderPlanY +- half (a single point when
// !pair); the lines from projections at 5' or 7' run lift units higher.
void RotatePair(double l, double x, double half, bool pair, double lift, double axisR) {
    const double rx = PivotX - l;
    RotationArc(l, TraceSlope);
    Select(ThinPen(DarkGreen));
    DrawLine(x, CylinderPlanY + half - lift * ScaleY, rx, CylinderPlanY + half - lift * ScaleY);
    if (pair) DrawLine(x, CylinderPlanY - half, rx, CylinderPlanY - half);
    Line(ThinPen(Green), rx, OriginY, rx, CylinderPlanY + half);
    Dots(ThinPen(Green), ColorBrush(Green), {{rx, OriginY}}, axisR);
}

// The lines of the rotated points of scene 2 parallel to the axis, again.
void Scene2RotationLines() {
    using namespace Cylinder;
    Select(ThinPen(DarkGreen));
    // x, half chord, distance from O'' and the lift of the front line.
    const double rows[][4] = {
        {tx[Nine], ty[Nine], Radius9, 0}, {tx[Seven], ty[Seven], Radius7, 1}, {OneX(), ty[One], Radius1, 0}};
    for (const auto& r : rows) {
        DrawLine(r[0], CylinderPlanY - r[1], PivotX - r[2], CylinderPlanY - r[1]);
        const double y = CylinderPlanY + r[1] - r[3] * ScaleY;
        DrawLine(r[0], y, PivotX - r[2], y);
    }
}

// ------------------------------------------------------------- text page
// clang-format off
const TextLine Page1Lines[] = {
    {573, 20, "Вращение  вокруг  следа"},
    {540, 40, "проецирующей  плоскости"},
    {540, 60, "(вращение  с  совмещением)"},
    {540, 80, "подобно  вращению  вокруг"},
    {540, 100, "проецирующей  прямой:"},
    {540, 120, "осью  вращения  служит"},
    {540, 140, "след  плоскости,  а  точки"},
    {540, 160, "движутся  по  окружностям."},
    {573, 180, "Оно  позволяет  одним"},
    {540, 200, "преобразованием  найти"},
    {540, 220, "истинную  форму  сечения,"},
    {540, 240, "так  как  ось  вращения  -"},
    {560, 260, "и  проецирующая  прямая,"},
    {620, 280, "и  линия  уровня."},
};
// clang-format on

const PageDescription Page1 = {TwoLevelHeight(21.5, 20.5), BlackText, Page1Lines};
MORLIN_PAGE("5.5", Page1);

}  // namespace

void Text5_5Page1() { PrintPage(Page1); }

namespace {

void GivenPyramid() {
    using namespace Pyramid;
    SetCaption("   5.5  Поворот  вокруг  следа  проецирующей  плоскости");
    OriginY = Sy(285);
    tx[S] = Sx(425);
    ty[S] = OriginY + Sy(160);
    tz[S] = OriginY - Sy(255);
    const double base[5][2] = {{300, 60}, {380, 210}, {460, 255}, {505, 205}, {535, 105}};
    for (int k = A; k <= E; ++k) {
        tx[k] = Sx(base[k - A][0]);
        ty[k] = OriginY + Sy(base[k - A][1]);
        tz[k] = OriginY;
    }
    PivotX = tx[A] - Sx(20);
    TraceEndX = tx[D] - Sx(15);
    TraceEndY = OriginY - Sy(220);
    const int order[] = {A, S, B, S, C, S, D, S, E, S, A};
    for (int i = 0; i < 11; ++i) StoreCorner(i, tx[order[i]], ty[order[i]]);
    for (int i = 0; i < 9; ++i) StoreCorner(20 + i, tx[order[i]], tz[order[i]]);
    DrawCutPyramid();
    Text5_5Page1();
}

void SectionInFront() {
    using namespace Pyramid;
    TraceSlope = (TraceEndY - OriginY) / (TraceEndX - PivotX);
    for (int k = 1; k <= 5; ++k) {
        const int corner = A + k - 1, section = Section1 + k - 1;
        const double slopeEdgeF = (tz[S] - OriginY) / (tx[S] - tx[corner]);
        const double slopeEdgeH = plan.Slope(corner, S);
        front.Set(section, Meet({PivotX, OriginY}, TraceSlope, {tx[S], tz[S]}, slopeEdgeF));
        PointAtX(plan, section, S, slopeEdgeH, tx[section]);
    }
    Line(ThickPen(White), TraceEndX, TraceEndY, PivotX, OriginY);
    Line(ThickPen(DarkBlue), SecX(1), SecF(1), PivotX, OriginY);
    Line(ThickPen(DarkBlue), TraceEndX, TraceEndY, SecX(5), SecF(5));
    Line(ThickPen(Red), SecX(1), SecF(1), SecX(5), SecF(5));
    LabelFrontalSection();
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecF(k));
    OMark(-20, -22);
}

void SectionInPlan() {
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecF(k), SecX(k), SecH(k));
    Select(ThickPen(Red));
    DrawLine(SecX(1), SecH(1), SecX(2), SecH(2));
    for (int k = 3; k <= 5; ++k) PathTo({SecX(k), SecH(k)});
    PathTo({SecX(1), SecH(1)});
    LabelHorizontalSection();
    Scene1SectionMarks();
}

void CutAndSection() {
    using namespace Pyramid;
    const int ring[] = {1, 2, 3, 4, 4, 5};
    for (int i = 0; i < 6; ++i) SectionCorners[i] = {Trunc(SecX(ring[i])), Trunc(SecH(ring[i]))};
    SectionCorners[10] = {Trunc(tx[S]), 0};
    SectionCorners[11] = {Trunc(SecX(1)), Trunc(SecF(1) - ScaleY)};
    SectionCorners[12] = {Trunc(SecX(5)), Trunc(SecF(5))};
    SectionCorners[13] = {Trunc(SecX(5)), 0};
    SectionCorners[14] = {0, 0};
    Scene1CutAndSection();
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecF(k), SecX(k), SecH(k));
    Scene1SectionMarks();
}

void CutPyramid() {
    using namespace Pyramid;
    WhiteRectPx(0, 0, tx[E] + Sx(5), ScreenHeight);
    DrawCutPyramid();
    LabelFrontalSection();
    LabelHorizontalSection();
    Scene1CutAndSection();
    Scene1SectionMarks();
    OMark(-20, -22);
}

void TurnedSectionPoint() {
    using namespace Pyramid;
    const int k = StepIndex - 4;
    const double radius = std::hypot(SecF(k) - OriginY, SecX(k) - PivotX);
    tx[Turned1 + k - 1] = PivotX - radius;
    RotationArc(radius, TraceSlope);
    DrawLine(SecX(k), SecH(k), RotX(k), SecH(k));
    Line(ThinPen(Green), RotX(k), OriginY, RotX(k), SecH(k));
    Dots(ThinPen(Green), ColorBrush(Green), {{RotX(k), OriginY}}, 2);
    PointMark(RotX(k), SecH(k));
    PointMark(SecX(k), SecH(k));
    PointMark(SecX(k), SecF(k));
    if (k == 2) {
        LeaderAt(RotX(k), SecH(k), 25, 32, 40, 32);
        PointMark(RotX(k), SecH(k));
    }
    const Scene1Rotation& r = Rotations1[k - 1];
    BarredLabels({{RotX(k), SecH(k), r.dx, r.dy, r.barFrom, r.barTo, r.text}});
}

void TurnedSection() {
    Select(ThickPen(Red));
    DrawLine(RotX(1), SecH(1), RotX(2), SecH(2));
    for (int k = 3; k <= 5; ++k) PathTo({RotX(k), SecH(k)});
    PathTo({RotX(1), SecH(1)});
    for (int k = 1; k <= 5; ++k) PointMark(RotX(k), SecH(k));
}

void TrueShapeOfSection() {
    const int ring[] = {1, 2, 3, 4, 4, 5};
    for (int i = 0; i < 6; ++i) SectionCorners[10 + i] = {Trunc(RotX(ring[i])), Trunc(SecH(ring[i]))};
    Select(ThickPen(Red));
    Select(SectionBrush);
    DrawPolygon(&SectionCorners[10], 6);
    Select(ThinPen(DarkGreen));
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecH(k), RotX(k), SecH(k));
    Select(ThinPen(Green));
    for (int k = 1; k <= 5; ++k) DrawLine(RotX(k), OriginY, RotX(k), SecH(k));
    for (int k = 1; k <= 5; ++k) PointMark(RotX(k), SecH(k));
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecH(k));
}

void GivenCylinder() {
    using namespace Cylinder;
    CylinderRadius = 90 * ScaleY;
    tz[One] = OriginY - Sy(220);
    CylinderX = Sx(410);
    CylinderPlanY = OriginY + Sy(150);
    PivotX = CylinderX - CylinderRadius - Sx(20);
    TraceEndX = Sx(500);
    TraceEndY = OriginY - Sy(255);
    TraceSlope = (TraceEndY - OriginY) / (TraceEndX - PivotX);
    WhiteRectPx(0, 0, Sx(550), ScreenHeight);
    WhiteRectPx(Sx(550), OriginY - Sy(10), ScreenWidth, ScreenHeight);
    ProjectionAxis(CylinderX + CylinderRadius + Sx(20));
    ShadeCylinder();
    TemporaryBrush.Handle() = CreateSolidBrush(12631233);
    Select(ThinPen(Black));
    Select(TemporaryBrush);
    DrawCircle(CylinderX, CylinderPlanY, CylinderRadius);
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
    Select(ThickPen(DarkBlue));
    DrawLine(TraceEndX, TraceEndY, PivotX, OriginY);
    PathTo({PivotX, Sy(540)});
    OMark(-17, -20);
    Text5_5Page1();
}

void SectionOfCylinderInFront() {
    using namespace Cylinder;
    tx[One] = (tz[One] - OriginY) / TraceSlope + PivotX;
    tz[Three] = (CylinderX - CylinderRadius - PivotX) * TraceSlope + OriginY;
    Line(ThickPen(White), TraceEndX, TraceEndY, PivotX, OriginY);
    Line(ThickPen(DarkBlue), TraceEndX, TraceEndY, tx[One], tz[One]);
    Line(ThickPen(DarkBlue), CylinderX - CylinderRadius, tz[Three], PivotX, OriginY);
    Line(ThickPen(Red), CylinderX - CylinderRadius, tz[Three], tx[One], tz[One]);
    Select(ThinPen(DarkBlue));
    Dot(PivotX, OriginY, FloatScaled{3});
}

void SectionOfCylinderInPlan() {
    using namespace Cylinder;
    ty[One] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[One]) * (CylinderX - tx[One]));
    const double slopeChordEnd = ty[One] / (CylinderX - tx[One]);
    StoreCorner(0, CylinderX - CylinderRadius, tz[Three]);
    StoreCorner(1, tx[One], tz[One]);
    StoreCorner(2, CylinderX - CylinderRadius, tz[One]);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(Corners, 3);
    Line(ThickPen(Red), CylinderX - CylinderRadius, tz[Three], tx[One], tz[One]);
    Line(LinkPen, tx[One], tz[One], tx[One], TwoPlanY());
    BeginClipPath();
    DrawLine(tx[One], OnePlanY(), tx[One], TwoPlanY());
    DrawCircleArcBetweenSlopes(CylinderX, CylinderPlanY, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    FillSectionPath();
    Select(ThickPen(Red));
    DrawLine(tx[One], OnePlanY(), tx[One], TwoPlanY());
    DrawCircleArcBetweenSlopes(CylinderX, CylinderPlanY, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    PointMark(tx[One], tz[One]);
    PointMark(tx[One], OnePlanY(), 1);
    PointMark(tx[One], TwoPlanY());
    PointNumbers(
        {{tx[One], OnePlanY(), 5, 0, "1'"}, {tx[One], TwoPlanY(), 5, -17, "2'"}, {tx[One], tz[One], 14, -16, "1''"}});
}

void TurnedPointsOneAndTwo() {
    using namespace Cylinder;
    Radius1 = std::hypot(PivotX - tx[One], OriginY - tz[One]);
    const double rx = PivotX - Radius1;
    RotatePair(Radius1, tx[One], ty[One], true, 0, 2);
    PointMark(rx, TwoPlanY());
    PointMark(rx, OnePlanY());
    PointMark(tx[One], tz[One]);
    PointMark(tx[One], OnePlanY(), 1);
    PointMark(tx[One], TwoPlanY());
    BarredLabels({{rx, OnePlanY(), 4, -19, 4, 16, "1'"},
                  {rx, TwoPlanY(), 4, 5, 4, 16, "2'"},
                  {rx, OriginY, 7, -18, 7, 20, "1''"}});
}

void PointThree() {
    using namespace Cylinder;
    Line(LinkPen, CylinderX - CylinderRadius, tz[Three], CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, tz[Three]);
    PointNumbers({{CylinderX - CylinderRadius, CylinderPlanY, 5, -7, "3'"},
                  {CylinderX - CylinderRadius, tz[Three], -8, -21, "3''"}});
}

void TurnedPointThree() {
    using namespace Cylinder;
    Radius3 = std::hypot(PivotX - CylinderX + CylinderRadius, OriginY - tz[Three]);
    const double rx = PivotX - Radius3;
    RotatePair(Radius3, CylinderX - CylinderRadius, 0, false, 0, 2);
    PointMark(rx, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, tz[Three]);
    BarredLabels({{rx, CylinderPlanY, 4, -18, 4, 16, "3'"}, {rx, OriginY, -15, -18, -15, -2, "3''"}});
}

void PointsFiveAndSix() {
    using namespace Cylinder;
    tz[Five] = (CylinderX - tx[One]) * TraceSlope + tz[One];
    Radius5 = std::hypot(PivotX - CylinderX, OriginY - tz[Five]);
    Line(LinkPen, CylinderX, CylinderPlanY + CylinderRadius, CylinderX, tz[Five]);
    PointMark(CylinderX, CylinderPlanY - CylinderRadius);
    PointMark(CylinderX, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, tz[Five]);
    PointNumbers({{CylinderX, CylinderPlanY + CylinderRadius, 1, 2, "5'"},
                  {CylinderX, CylinderPlanY - CylinderRadius, 4, -17, "6'"},
                  {CylinderX, tz[Five], -8, -21, "5''"}});
}

void TurnedPointsFiveAndSix() {
    using namespace Cylinder;
    const double rx = PivotX - Radius5;
    RotatePair(Radius5, CylinderX, CylinderRadius, true, 1, 3);
    PointMark(rx, CylinderPlanY - CylinderRadius);
    PointMark(rx, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, CylinderPlanY - CylinderRadius);
    PointMark(CylinderX, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, tz[Five]);
    BarredLabels({{rx, CylinderPlanY + CylinderRadius, 1, 4, 1, 13, "5'"},
                  {rx, CylinderPlanY - CylinderRadius, 4, -17, 4, 16, "6'"},
                  {rx, OriginY, -17, -18, -17, -4, "5''"}});
}

void PointsSevenAndEight() {
    using namespace Cylinder;
    tx[Seven] = (CylinderX + tx[One]) / 2;
    tz[Seven] = (tz[Five] + tz[One]) / 2;
    ty[Seven] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[Seven]) * (CylinderX - tx[Seven]));
    Radius7 = std::hypot(PivotX - tx[Seven], OriginY - tz[Seven]);
    Line(ThinPen(Green), tx[Seven], CylinderPlanY + ty[Seven], tx[Seven], tz[Seven]);
    PointMark(tx[Seven], CylinderPlanY - ty[Seven]);
    PointMark(tx[Seven], CylinderPlanY + ty[Seven], 1);
    PointMark(tx[Seven], tz[Seven]);
    PointNumbers({{tx[Seven], CylinderPlanY + ty[Seven], 1, 2, "7'"},
                  {tx[Seven], CylinderPlanY - ty[Seven], 4, -16, "8'"},
                  {tx[Seven], tz[Seven], -8, -21, "7''"}});
}

void TurnedPointsSevenAndEight() {
    using namespace Cylinder;
    const double rx = PivotX - Radius7;
    RotatePair(Radius7, tx[Seven], ty[Seven], true, 1, 2);
    PointMark(rx, CylinderPlanY - ty[Seven]);
    PointMark(rx, CylinderPlanY + ty[Seven], 1);
    PointMark(tx[Seven], CylinderPlanY - ty[Seven]);
    PointMark(tx[Seven], CylinderPlanY + ty[Seven], 1);
    PointMark(tx[Seven], tz[Seven]);
    BarredLabels({{rx, CylinderPlanY + ty[Seven], 0, 6, 0, 12, "7'"},
                  {rx, CylinderPlanY - ty[Seven], 4, -16, 4, 16, "8'"},
                  {rx, OriginY, -16, -18, -16, -3, "7''"}});
}

void PointsNineAndTenThenTurned() {
    using namespace Cylinder;
    tx[Nine] = CylinderX - CylinderRadius / 2;
    tz[Nine] = (tz[Five] + tz[Three]) / 2;
    ty[Nine] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[Nine]) * (CylinderX - tx[Nine]));
    Radius9 = std::hypot(PivotX - tx[Nine], OriginY - tz[Nine]);
    if (StepIndex == 22) {
        Line(ThinPen(Green), tx[Nine], CylinderPlanY + ty[Nine], tx[Nine], tz[Nine]);
        PointMark(tx[Nine], CylinderPlanY - ty[Nine]);
        PointMark(tx[Nine], CylinderPlanY + ty[Nine], 1);
        PointMark(tx[Nine], tz[Nine]);
        PointNumbers({{tx[Nine], CylinderPlanY + ty[Nine], 5, -13, "9'"},
                      {tx[Nine], CylinderPlanY - ty[Nine], 4, -3, "10'"},
                      {tx[Nine], tz[Nine], -8, -22, "9''"}});
        return;
    }
    const double rx = PivotX - Radius9;
    RotatePair(Radius9, tx[Nine], ty[Nine], true, 0, 2);
    LeaderAt(rx, CylinderPlanY + ty[Nine], 25, 35, 40, 35);
    LeaderAt(rx, CylinderPlanY - ty[Nine], 25, -25, 44, -25);
    LabelBar({rx, CylinderPlanY + ty[Nine]}, 27, 38, 19);
    LabelBar({rx, CylinderPlanY - ty[Nine]}, 27, 45, -41);
    LabelBar({rx, OriginY}, -16, -3, -18);
    PointMark(rx, CylinderPlanY - ty[Nine]);
    PointMark(rx, CylinderPlanY + ty[Nine], 1);
    PointMark(tx[Nine], CylinderPlanY - ty[Nine]);
    PointMark(tx[Nine], CylinderPlanY + ty[Nine], 1);
    PointMark(tx[Nine], tz[Nine]);
    PointNumbers({{rx, CylinderPlanY + ty[Nine], 27, 19, "9'"},
                  {rx, CylinderPlanY - ty[Nine], 27, -41, "10'"},
                  {rx, OriginY, -16, -18, "9''"}});
}

void TrueShapeArcs() {
    Select(ThickPen(Red));
    TrueShapeArc();
    TrueShapeMarks();
}

void Answer() {
    using namespace Cylinder;
    const double rx = PivotX - Radius1;
    BeginClipPath();
    TrueShapeArc();
    DrawLine(rx, TwoPlanY(), rx, OnePlanY());
    FillSectionPath();
    Select(ThickPen(Red));
    TrueShapeArc();
    DrawLine(rx, TwoPlanY(), rx, OnePlanY());
    Scene2RotationLines();
    Select(ThinPen(Green));
    DrawLine(PivotX - Radius9, OriginY, PivotX - Radius9, CylinderPlanY + ty[Nine]);
    DrawLine(PivotX - Radius7, OriginY, PivotX - Radius7, CylinderPlanY + ty[Seven]);
    DrawLine(PivotX - Radius5, OriginY, PivotX - Radius5, CylinderPlanY + CylinderRadius);
    TrueShapeMarks();
    PointMark(tx[Nine], CylinderPlanY - ty[Nine]);
    PointMark(tx[Nine], CylinderPlanY + ty[Nine], 1);
    PointMark(tx[Seven], CylinderPlanY - ty[Seven]);
    PointMark(tx[Seven], CylinderPlanY + ty[Seven], 1);
    PointMark(tx[One], OnePlanY(), 1);
    PointMark(tx[One], TwoPlanY());
    BarredLabels({{rx, OnePlanY(), 4, -19, 4, 16, "1'"}, {rx, TwoPlanY(), 4, 5, 4, 16, "2'"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenPyramid, SectionInFront, SectionInPlan, CutAndSection, CutPyramid, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSection,
                              TrueShapeOfSection, GivenCylinder, SectionOfCylinderInFront, SectionOfCylinderInPlan, TurnedPointsOneAndTwo, PointThree, TurnedPointThree, PointsFiveAndSix, TurnedPointsFiveAndSix, PointsSevenAndEight,
                              TurnedPointsSevenAndEight, PointsNineAndTenThenTurned, PointsNineAndTenThenTurned, TrueShapeArcs, Answer};
// clang-format on

}  // namespace

void Illustration5_5() { RunStep(Steps); }
