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

constexpr Brush SectionBrush = PlaneQuadBrush;

// The cutting plane of either scene: O'', where its frontal trace meets the
// axis (the centre of rotation), the trace's far end and its slope.
double PivotX, TraceEndX, TraceEndY, TraceSlope;
double CylinderPlanY;   // scene 2: the y of the base circle's centre in the plan
// Scene 1: the corners of the section (0..5) and of the cut-off part of the
// front view (10..14), then of the section turned into the plan (10..15).
POINT SectionCorners[16];
// The pyramid's faces in both views (0..10 and 20..28), kept for the redraw;
// scene 2 stores the cut-off triangle of the cylinder at 0..2.
POINT Corners[29];

// A point mark: red ring, white inside, lift units above the point.
void PointMark(double x, double y, double lift = 0) {
    Dots(ThinPen(9), ColorBrush(14), {{x, y - lift * ScaleY}}, FloatScaled{3});
}
void AxisMark(double x, double r) {
    Dots(ThinPen(10), ColorBrush(10), {{x, OriginY}}, r);
}
void OMark(double dx, double dy) {
    Dots(ThinPen(4), ColorBrush(14), {{PivotX, OriginY}}, FloatScaled{3});
    Labels(20, 0, 3, {{PivotX, OriginY, dx, dy, "O''"}});
}
// The numbers of the points, upright, 16 units high, in black.
void PointNumbers(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, 0, labels);
}
// A label with its bar (the rotated points' labels).
struct BarredLabel {
    double x, y, dx, dy, barFrom, barTo;
    const char* text;
};
void BarredLabels(std::initializer_list<BarredLabel> labels) {
    for (const BarredLabel& l : labels) LabelBar({l.x, l.y}, l.barFrom, l.barTo, l.dy);
    SelectTextColour(BlackText);
    LabelFont(16, 0, 0);
    for (const BarredLabel& l : labels) Label(l.x, l.y, l.dx, l.dy, l.text);
    ReleaseFont();
}
// A leader from a point to (dx1, dy1) and on to (dx2, dy2), thin black.
void LeaderAt(double x, double y, double dx1, double dy1, double dx2, double dy2) {
    Line(ThinPen(0), x, y, x + dx1 * ScaleX, y + dy1 * ScaleY);
    PathTo({x + dx2 * ScaleX, y + dy2 * ScaleY});
}
void StoreCorner(int i, double x, double y) { Corners[i] = {Trunc(x), Trunc(y)}; }
// The arc of rotation about O'' from the frontal projection (along the
// trace of slope k) down to the axis, radius r.
void RotationArc(double r, double k) {
    Select(ThinPen(2));
    DrawCircleArcBetweenSlopes(PivotX, OriginY, r, k, 0, FirstToSecond);
}

// ------------------------------------------------------------ scene 1
// Section point k (1..5): frontal (tx[10+k], tz[10+k]), horizontal
// (tx[10+k], ty[10+k]); rotated: x tx[20+k].
double SecX(int k) { return tx[10 + k]; }
double SecF(int k) { return tz[10 + k]; }
double SecH(int k) { return ty[10 + k]; }
double RotX(int k) { return tx[20 + k]; }

}  // namespace

void DrawPyramid5_5() {
    ProjectionAxis(tx[5] + Sx(25));
    Select(ThickPen(4));
    FillFacesTemp(16119288, Corners, {0, 20}, 3);
    FillFacesTemp(15461358, Corners, {2, 8, 22}, 3);
    FillFacesTemp(14342877, Corners, {4, 24}, 3);
    FillFacesTemp(14145497, Corners, {6, 26}, 3);
    Select(ThickPen(4));
    plan.Line(5, 1);
    plan.Line(5, 0);
    DrawLine(TraceEndX, TraceEndY, PivotX, OriginY);
    PathTo({PivotX, Sy(540)});
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[1], OriginY, -6, 2, "A''"}, {tx[1], ty[1], -6, -20, "A'"},
                      {tx[2], OriginY, -10, 2, "B''"}, {tx[2], ty[2], -12, 5, "B'"},
                      {tx[3], OriginY, -3, 2, "C ''"}, {tx[3], ty[3], 0, -2, "C '"},
                      {tx[4], OriginY, -10, 2, "D ''"}, {tx[4], ty[4], 0, -3, "D '"},
                      {tx[5], OriginY, -5, 2, "E ''"}, {tx[5], ty[5], 2, -3, "E '"},
                      {tx[0], tz[0], 2, -20, "S ''"}, {tx[0], ty[0], -3, -22, "S '"}});
}

void LabelFrontalSection5_5() {
    LeaderAt(SecX(3), SecF(3), 52, 27, 70, 27);
    LeaderAt(SecX(4), SecF(4), 36, 18, 54, 18);
    LeaderAt(SecX(5), SecF(5), 28, -8, 46, -8);
    LabelFont(16, 0, 0);
    Label(SecX(1), SecF(1), 5, -2, "1''");
    TextAt(Trunc(tx[2] + 26 * ScaleX), Trunc(SecF(2)), "2''");
    Label(SecX(3), SecF(3), 54, 11, "3''");
    Label(SecX(4), SecF(4), 38, 2, "4''");
    Label(SecX(5), SecF(5), 31, -24, "5''");
    ReleaseFont();
}

void LabelHorizontalSection5_5() {
    LeaderAt(SecX(1), SecH(1), 30, -20, 45, -20);
    LabelFont(16, 0, 0);
    Label(SecX(1), SecH(1), 32, -36, "1'");
    TextAt(Trunc(tx[2] + 22 * ScaleX), Trunc(SecH(2) + 3 * ScaleY), "2'");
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
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawPolygon(&SectionCorners[10], 5);
    Select(ThickPen(9));
    DrawLine(SecX(1), SecF(1), SecX(5), SecF(5));
    Select(SectionBrush);
    DrawPolygon(&SectionCorners[0], 6);
}

// The rotated point of scene 1, its table row, bar and leader.
struct Scene1Rotation {
    double dx, dy, barFrom, barTo;
    const char* text;
};
const Scene1Rotation Rotations1[] = {
    {6, -19, 6, 18, "1'"}, {28, 16, 28, 40, "2'"}, {-8, 7, -8, 4, "3'"}, {-13, 6, -13, 1, "4'"},
    {-14, -8, -14, -2, "5'"},
};

// ------------------------------------------------------------ scene 2
// Band shading of the cylinder's frontal view.
void ShadeCylinder() {
    const double step = Pi * 0.0091;
    double left = CylinderX - CylinderRadius, right = CylinderX + CylinderRadius;
    int c = 128;
    for (int n = 1; n * step < 1.58; ++n) {
        const double xl = CylinderX - std::cos(n * step) * CylinderRadius;
        const double xr = 2 * CylinderX - xl;
        const COLORREF colour = RGB((c + 5) % 256, c % 256, (c + 4) % 256);
        TemporaryBrush.Handle() = CreateSolidBrush(colour);
        TemporaryPen.Handle() = CreatePen(PS_SOLID, 1, colour);
        Select(TemporaryBrush);
        Select(TemporaryPen);
        DrawRectangle(Trunc(left), Trunc(OriginY), Trunc(xl), Trunc(tz[0]));
        DrawRectangle(Trunc(right), Trunc(OriginY), Trunc(xr), Trunc(tz[0]));
        Select(ColorBrush(14));
        Select(ThinPen(14));
        DeleteSlot(TemporaryBrush);
        DeleteSlot(TemporaryPen);
        left = xl;
        right = xr;
        c += 2;
    }
}

// Points of scene 2: x and the horizontal view's y.
double P1x() { return tx[0]; }
double H1Of5_5() { return CylinderPlanY + ty[0]; }
double H2Of5_5() { return CylinderPlanY - ty[0]; }

// The true shape's ellipse and its outline from 1-bar to 2-bar.
void TrueShapeArc() {
    const double cx = PivotX - Radius5, rx = Radius5 - Radius3, ry = CylinderRadius;
    DrawArc(CurveBox::AboutDevice({cx, CylinderPlanY}, rx, ry), {PivotX - Radius1, H1Of5_5()}, {PivotX - Radius1, H2Of5_5()});
}

// The marks of the points of the section's true shape, on the arc and on
// the chord at PivotX - Radius1.
void TrueShapeMarks() {
    PointMark(PivotX - Radius9, CylinderPlanY - ty[4]);
    PointMark(PivotX - Radius9, CylinderPlanY + ty[4], 1);
    PointMark(PivotX - Radius7, CylinderPlanY - ty[3]);
    PointMark(PivotX - Radius7, CylinderPlanY + ty[3], 1);
    PointMark(PivotX - Radius5, CylinderPlanY - CylinderRadius);
    PointMark(PivotX - Radius5, CylinderPlanY + CylinderRadius, 1);
    PointMark(PivotX - Radius3, CylinderPlanY);
    PointMark(PivotX - Radius1, H2Of5_5());
    PointMark(PivotX - Radius1, H1Of5_5());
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
    Select(ThinPen(2));
    DrawLine(x, CylinderPlanY + half - lift * ScaleY, rx, CylinderPlanY + half - lift * ScaleY);
    if (pair) DrawLine(x, CylinderPlanY - half, rx, CylinderPlanY - half);
    Line(ThinPen(10), rx, OriginY, rx, CylinderPlanY + half);
    AxisMark(rx, axisR);
}

// The lines of the rotated points of scene 2 parallel to the axis, again.
void Scene2RotationLines() {
    Select(ThinPen(2));
    // x, half chord, distance from O'' and the lift of the front line.
    const double rows[][4] = {
        {tx[4], ty[4], Radius9, 0}, {tx[3], ty[3], Radius7, 1}, {P1x(), ty[0], Radius1, 0}};
    for (const auto& r : rows) {
        DrawLine(r[0], CylinderPlanY - r[1], PivotX - r[2], CylinderPlanY - r[1]);
        const double y = CylinderPlanY + r[1] - r[3] * ScaleY;
        DrawLine(r[0], y, PivotX - r[2], y);
    }
}

// ------------------------------------------------------------- text page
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

const PageDescription Page1 = {TwoLevelHeight(21.5, 20.5), BlackText, Page1Lines};
MORLIN_PAGE("5.5", Page1);

}  // namespace

void Text5_5Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.5  Поворот  вокруг  следа  проецирующей  плоскости");
    OriginY = Sy(285);
    tx[0] = Sx(425);
    ty[0] = OriginY + Sy(160);
    tz[0] = OriginY - Sy(255);
    const double base[5][2] = {{300, 60}, {380, 210}, {460, 255}, {505, 205}, {535, 105}};
    for (int k = 1; k <= 5; ++k) {
        tx[k] = Sx(base[k - 1][0]);
        ty[k] = OriginY + Sy(base[k - 1][1]);
        tz[k] = OriginY;
    }
    PivotX = tx[1] - Sx(20);
    TraceEndX = tx[4] - Sx(15);
    TraceEndY = OriginY - Sy(220);
    const int order[] = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 1};
    for (int i = 0; i < 11; ++i) StoreCorner(i, tx[order[i]], ty[order[i]]);
    for (int i = 0; i < 9; ++i) StoreCorner(20 + i, tx[order[i]], tz[order[i]]);
    DrawPyramid5_5();
    Text5_5Page1();
}

void Step1() {
    TraceSlope = (TraceEndY - OriginY) / (TraceEndX - PivotX);
    for (int k = 1; k <= 5; ++k) {
        const double slopeEdgeF = (tz[0] - OriginY) / (tx[0] - tx[k]);
        const double slopeEdgeH = plan.Slope(k, 0);
        front.Set(10 + k, Meet({PivotX, OriginY}, TraceSlope, {tx[0], tz[0]}, slopeEdgeF));
        ty[10 + k] = ty[0] + (tx[10 + k] - tx[0]) * slopeEdgeH;
    }
    Line(ThickPen(14), TraceEndX, TraceEndY, PivotX, OriginY);
    Line(ThickPen(4), SecX(1), SecF(1), PivotX, OriginY);
    Line(ThickPen(4), TraceEndX, TraceEndY, SecX(5), SecF(5));
    Line(ThickPen(9), SecX(1), SecF(1), SecX(5), SecF(5));
    LabelFrontalSection5_5();
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecF(k));
    OMark(-20, -22);
}

void Step2() {
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecF(k), SecX(k), SecH(k));
    Select(ThickPen(9));
    DrawLine(SecX(1), SecH(1), SecX(2), SecH(2));
    for (int k = 3; k <= 5; ++k) PathTo({SecX(k), SecH(k)});
    PathTo({SecX(1), SecH(1)});
    LabelHorizontalSection5_5();
    Scene1SectionMarks();
}

void Step3() {
    const int ring[] = {1, 2, 3, 4, 4, 5};
    for (int i = 0; i < 6; ++i) SectionCorners[i] = {Trunc(SecX(ring[i])), Trunc(SecH(ring[i]))};
    SectionCorners[10] = {Trunc(tx[0]), 0};
    SectionCorners[11] = {Trunc(SecX(1)), Trunc(SecF(1) - ScaleY)};
    SectionCorners[12] = {Trunc(SecX(5)), Trunc(SecF(5))};
    SectionCorners[13] = {Trunc(SecX(5)), 0};
    SectionCorners[14] = {0, 0};
    Scene1CutAndSection();
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecF(k), SecX(k), SecH(k));
    Scene1SectionMarks();
}

void Step4() {
    WhiteRectPx(0, 0, tx[5] + Sx(5), ScreenHeight);
    DrawPyramid5_5();
    LabelFrontalSection5_5();
    LabelHorizontalSection5_5();
    Scene1CutAndSection();
    Scene1SectionMarks();
    OMark(-20, -22);
}

void Step5() {
    const int k = StepIndex - 4;
    const double radius = std::hypot(SecF(k) - OriginY, SecX(k) - PivotX);
    tx[20 + k] = PivotX - radius;
    RotationArc(radius, TraceSlope);
    DrawLine(SecX(k), SecH(k), RotX(k), SecH(k));
    Line(ThinPen(10), RotX(k), OriginY, RotX(k), SecH(k));
    AxisMark(RotX(k), 2);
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

void Step10() {
    Select(ThickPen(9));
    DrawLine(RotX(1), SecH(1), RotX(2), SecH(2));
    for (int k = 3; k <= 5; ++k) PathTo({RotX(k), SecH(k)});
    PathTo({RotX(1), SecH(1)});
    for (int k = 1; k <= 5; ++k) PointMark(RotX(k), SecH(k));
}

void Step11() {
    const int ring[] = {1, 2, 3, 4, 4, 5};
    for (int i = 0; i < 6; ++i) SectionCorners[10 + i] = {Trunc(RotX(ring[i])), Trunc(SecH(ring[i]))};
    Select(ThickPen(9));
    Select(SectionBrush);
    DrawPolygon(&SectionCorners[10], 6);
    Select(ThinPen(2));
    for (int k = 1; k <= 5; ++k) DrawLine(SecX(k), SecH(k), RotX(k), SecH(k));
    Select(ThinPen(10));
    for (int k = 1; k <= 5; ++k) DrawLine(RotX(k), OriginY, RotX(k), SecH(k));
    for (int k = 1; k <= 5; ++k) PointMark(RotX(k), SecH(k));
    for (int k = 1; k <= 5; ++k) PointMark(SecX(k), SecH(k));
}

void Step12() {
    CylinderRadius = 90 * ScaleY;
    tz[0] = OriginY - Sy(220);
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
    Select(ThinPen(0));
    Select(TemporaryBrush);
    DrawCircle(CylinderX, CylinderPlanY, CylinderRadius);
    Select(ColorBrush(14));
    DeleteSlot(TemporaryBrush);
    Select(ThickPen(4));
    DrawLine(TraceEndX, TraceEndY, PivotX, OriginY);
    PathTo({PivotX, Sy(540)});
    OMark(-17, -20);
    Text5_5Page1();
}

void Step13() {
    tx[0] = (tz[0] - OriginY) / TraceSlope + PivotX;
    tz[1] = (CylinderX - CylinderRadius - PivotX) * TraceSlope + OriginY;
    Line(ThickPen(14), TraceEndX, TraceEndY, PivotX, OriginY);
    Line(ThickPen(4), TraceEndX, TraceEndY, tx[0], tz[0]);
    Line(ThickPen(4), CylinderX - CylinderRadius, tz[1], PivotX, OriginY);
    Line(ThickPen(9), CylinderX - CylinderRadius, tz[1], tx[0], tz[0]);
    Select(ThinPen(4));
    Dot(PivotX, OriginY, FloatScaled{3});
}

void Step14() {
    ty[0] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[0]) * (CylinderX - tx[0]));
    const double slopeChordEnd = ty[0] / (CylinderX - tx[0]);
    StoreCorner(0, CylinderX - CylinderRadius, tz[1]);
    StoreCorner(1, tx[0], tz[0]);
    StoreCorner(2, CylinderX - CylinderRadius, tz[0]);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawPolygon(Corners, 3);
    Line(ThickPen(9), CylinderX - CylinderRadius, tz[1], tx[0], tz[0]);
    Line(LinkPen, tx[0], tz[0], tx[0], H2Of5_5());
    BeginClipPath();
    DrawLine(tx[0], H1Of5_5(), tx[0], H2Of5_5());
    DrawCircleArcBetweenSlopes(CylinderX, CylinderPlanY, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    FillSectionPath();
    Select(ThickPen(9));
    DrawLine(tx[0], H1Of5_5(), tx[0], H2Of5_5());
    DrawCircleArcBetweenSlopes(CylinderX, CylinderPlanY, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    PointMark(tx[0], tz[0]);
    PointMark(tx[0], H1Of5_5(), 1);
    PointMark(tx[0], H2Of5_5());
    PointNumbers({{tx[0], H1Of5_5(), 5, 0, "1'"}, {tx[0], H2Of5_5(), 5, -17, "2'"}, {tx[0], tz[0], 14, -16, "1''"}});
}

void Step15() {
    Radius1 = std::hypot(PivotX - tx[0], OriginY - tz[0]);
    const double rx = PivotX - Radius1;
    RotatePair(Radius1, tx[0], ty[0], true, 0, 2);
    PointMark(rx, H2Of5_5());
    PointMark(rx, H1Of5_5());
    PointMark(tx[0], tz[0]);
    PointMark(tx[0], H1Of5_5(), 1);
    PointMark(tx[0], H2Of5_5());
    BarredLabels({{rx, H1Of5_5(), 4, -19, 4, 16, "1'"}, {rx, H2Of5_5(), 4, 5, 4, 16, "2'"},
                  {rx, OriginY, 7, -18, 7, 20, "1''"}});
}

void Step16() {
    Line(LinkPen, CylinderX - CylinderRadius, tz[1], CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, tz[1]);
    PointNumbers({{CylinderX - CylinderRadius, CylinderPlanY, 5, -7, "3'"}, {CylinderX - CylinderRadius, tz[1], -8, -21, "3''"}});
}

void Step17() {
    Radius3 = std::hypot(PivotX - CylinderX + CylinderRadius, OriginY - tz[1]);
    const double rx = PivotX - Radius3;
    RotatePair(Radius3, CylinderX - CylinderRadius, 0, false, 0, 2);
    PointMark(rx, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, CylinderPlanY);
    PointMark(CylinderX - CylinderRadius, tz[1]);
    BarredLabels({{rx, CylinderPlanY, 4, -18, 4, 16, "3'"}, {rx, OriginY, -15, -18, -15, -2, "3''"}});
}

void Step18() {
    tz[2] = (CylinderX - tx[0]) * TraceSlope + tz[0];
    Radius5 = std::hypot(PivotX - CylinderX, OriginY - tz[2]);
    Line(LinkPen, CylinderX, CylinderPlanY + CylinderRadius, CylinderX, tz[2]);
    PointMark(CylinderX, CylinderPlanY - CylinderRadius);
    PointMark(CylinderX, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, tz[2]);
    PointNumbers({{CylinderX, CylinderPlanY + CylinderRadius, 1, 2, "5'"}, {CylinderX, CylinderPlanY - CylinderRadius, 4, -17, "6'"},
            {CylinderX, tz[2], -8, -21, "5''"}});
}

void Step19() {
    const double rx = PivotX - Radius5;
    RotatePair(Radius5, CylinderX, CylinderRadius, true, 1, 3);
    PointMark(rx, CylinderPlanY - CylinderRadius);
    PointMark(rx, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, CylinderPlanY - CylinderRadius);
    PointMark(CylinderX, CylinderPlanY + CylinderRadius, 1);
    PointMark(CylinderX, tz[2]);
    BarredLabels({{rx, CylinderPlanY + CylinderRadius, 1, 4, 1, 13, "5'"},
                  {rx, CylinderPlanY - CylinderRadius, 4, -17, 4, 16, "6'"},
                  {rx, OriginY, -17, -18, -17, -4, "5''"}});
}

void Step20() {
    tx[3] = (CylinderX + tx[0]) / 2;
    tz[3] = (tz[2] + tz[0]) / 2;
    ty[3] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[3]) * (CylinderX - tx[3]));
    Radius7 = std::hypot(PivotX - tx[3], OriginY - tz[3]);
    Line(ThinPen(10), tx[3], CylinderPlanY + ty[3], tx[3], tz[3]);
    PointMark(tx[3], CylinderPlanY - ty[3]);
    PointMark(tx[3], CylinderPlanY + ty[3], 1);
    PointMark(tx[3], tz[3]);
    PointNumbers({{tx[3], CylinderPlanY + ty[3], 1, 2, "7'"},
                  {tx[3], CylinderPlanY - ty[3], 4, -16, "8'"},
                  {tx[3], tz[3], -8, -21, "7''"}});
}

void Step21() {
    const double rx = PivotX - Radius7;
    RotatePair(Radius7, tx[3], ty[3], true, 1, 2);
    PointMark(rx, CylinderPlanY - ty[3]);
    PointMark(rx, CylinderPlanY + ty[3], 1);
    PointMark(tx[3], CylinderPlanY - ty[3]);
    PointMark(tx[3], CylinderPlanY + ty[3], 1);
    PointMark(tx[3], tz[3]);
    BarredLabels({{rx, CylinderPlanY + ty[3], 0, 6, 0, 12, "7'"},
                  {rx, CylinderPlanY - ty[3], 4, -16, 4, 16, "8'"},
                  {rx, OriginY, -16, -18, -16, -3, "7''"}});
}

void Step22() {
    tx[4] = CylinderX - CylinderRadius / 2;
    tz[4] = (tz[2] + tz[1]) / 2;
    ty[4] = ClampedRoot(CylinderRadius * CylinderRadius - (CylinderX - tx[4]) * (CylinderX - tx[4]));
    Radius9 = std::hypot(PivotX - tx[4], OriginY - tz[4]);
    if (StepIndex == 22) {
        Line(ThinPen(10), tx[4], CylinderPlanY + ty[4], tx[4], tz[4]);
        PointMark(tx[4], CylinderPlanY - ty[4]);
        PointMark(tx[4], CylinderPlanY + ty[4], 1);
        PointMark(tx[4], tz[4]);
        PointNumbers({{tx[4], CylinderPlanY + ty[4], 5, -13, "9'"}, {tx[4], CylinderPlanY - ty[4], 4, -3, "10'"},
                {tx[4], tz[4], -8, -22, "9''"}});
        return;
    }
    const double rx = PivotX - Radius9;
    RotatePair(Radius9, tx[4], ty[4], true, 0, 2);
    LeaderAt(rx, CylinderPlanY + ty[4], 25, 35, 40, 35);
    LeaderAt(rx, CylinderPlanY - ty[4], 25, -25, 44, -25);
    LabelBar({rx, CylinderPlanY + ty[4]}, 27, 38, 19);
    LabelBar({rx, CylinderPlanY - ty[4]}, 27, 45, -41);
    LabelBar({rx, OriginY}, -16, -3, -18);
    PointMark(rx, CylinderPlanY - ty[4]);
    PointMark(rx, CylinderPlanY + ty[4], 1);
    PointMark(tx[4], CylinderPlanY - ty[4]);
    PointMark(tx[4], CylinderPlanY + ty[4], 1);
    PointMark(tx[4], tz[4]);
    PointNumbers({{rx, CylinderPlanY + ty[4], 27, 19, "9'"},
                  {rx, CylinderPlanY - ty[4], 27, -41, "10'"},
                  {rx, OriginY, -16, -18, "9''"}});
}

void Step24() {
    Select(ThickPen(9));
    TrueShapeArc();
    TrueShapeMarks();
}

void Step25() {
    const double rx = PivotX - Radius1;
    BeginClipPath();
    TrueShapeArc();
    DrawLine(rx, H2Of5_5(), rx, H1Of5_5());
    FillSectionPath();
    Select(ThickPen(9));
    TrueShapeArc();
    DrawLine(rx, H2Of5_5(), rx, H1Of5_5());
    Scene2RotationLines();
    Select(ThinPen(10));
    DrawLine(PivotX - Radius9, OriginY, PivotX - Radius9, CylinderPlanY + ty[4]);
    DrawLine(PivotX - Radius7, OriginY, PivotX - Radius7, CylinderPlanY + ty[3]);
    DrawLine(PivotX - Radius5, OriginY, PivotX - Radius5, CylinderPlanY + CylinderRadius);
    TrueShapeMarks();
    PointMark(tx[4], CylinderPlanY - ty[4]);
    PointMark(tx[4], CylinderPlanY + ty[4], 1);
    PointMark(tx[3], CylinderPlanY - ty[3]);
    PointMark(tx[3], CylinderPlanY + ty[3], 1);
    PointMark(tx[0], H1Of5_5(), 1);
    PointMark(tx[0], H2Of5_5());
    BarredLabels({{rx, H1Of5_5(), 4, -19, 4, 16, "1'"}, {rx, H2Of5_5(), 4, 5, 4, 16, "2'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step5, Step5, Step5, Step5, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, Step22, Step24, Step25};

}  // namespace

void Illustration5_5() { RunStep(Steps); }
