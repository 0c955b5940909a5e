// Illustration 15.13: the perspective of a circle of the object plane.
// Steps 0-1: an isometric sketch of the apparatus, the cone of visual rays
// and the truncated ellipse in which the picture plane cuts it.  Steps
// 2-25: the construction by the circumscribed square, plan on the left and
// picture on the right: the square's perspective as a trapezoid through P
// and the distance point D, four ellipse points where the circle touches
// the square, four more by a half-circle on the trapezoid's near side, four
// by an arbitrary line through the half-circle's centre, then the ellipse.
// Points in design units in tx, ty; each stage draws from its device copy.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Pen BlueAxisDashDot = DashDotPen(12);
constexpr Brush PlaneBrush = BoxTopBrush;
constexpr Brush StripBrush = TanBrush;
constexpr Brush ShadeBrush = PaleGreenBrush;

#define Sym25 25, 1, 0
#define T13 13, 0, 0
#define T14 14, 0, 0
#define T15 15, 0, 0
#define T16 16, 0, 0
#define T16i 16, 0, 3
#define T19i 19, 0, 3
#define T21i 21, 0, 3

// ------------------------------------------------- stage 1: the sketch
constexpr double EllA = 69 * 1.22, EllB = 69 * 0.71;   // the circle seen in isometry
// The perspective of the circle in the sketch, where the picture plane cuts
// the cone of visual rays: 37 points in whole design units.
std::array<POINT, 37> SectionCurve;

void ComputeSketch() {
    const double c30 = std::cos(Radians(30)), c60 = std::cos(Radians(60));
    d.Set(0, 20, 450);
    d.Set(1, tx[0] + 322 * c30, ty[0] - 322 * c60);
    d.Set(2, tx[1] + 161 * c30, ty[1] + 161 * c60);
    d.Set(3, tx[0] + 161 * c30, ty[0] + 161 * c60);
    d.Set(4, 0.55 * tx[0] + 0.45 * tx[1], 0.55 * ty[0] + 0.45 * ty[1]);
    d.Set(5, 0.55 * tx[3] + 0.45 * tx[2], 0.55 * ty[3] + 0.45 * ty[2]);
    d.Set(6, tx[5], ty[5] - 230);
    d.Set(7, tx[4], ty[4] - 230);
    d.Set(8, tx[4], ty[4] - 195.5);
    d.Set(9, tx[5], ty[5] - 195.5);
    d.Set(10, 0.87 * tx[0] + 0.13 * tx[1], 0.87 * ty[0] + 0.13 * ty[1]);
    d.Set(11, 0.87 * tx[3] + 0.13 * tx[2], 0.87 * ty[3] + 0.13 * ty[2]);
    Lerp(d, 12, 10, 11, 0.5);
    d.Set(13, tx[12], ty[12] - 195.5);
    Lerp(d, 14, 4, 5, 0.5);
    Lerp(d, 15, 1, 2, 0.5);
    d.Set(16, 0.75 * tx[14] + 0.25 * tx[15], 0.75 * ty[14] + 0.25 * ty[15]);
    const Crossings hits = EllipseTangentsFromPoint(tx[16], ty[16], EllA, EllB, tx[13], ty[13]);
    d.Set(17, hits.a);
    d.Set(18, (tx[8] + tx[9]) / 2, (ty[8] + ty[9]) / 2);
    const double k = std::tan(Radians(30));   // the base line
    const Crossings hits2 = IntersectLineEllipse(tx[16], ty[16], EllA, EllB, tx[4], ty[4], k);
    d.Set(19, hits2.a);
    d.Set(20, hits2.b);
    d.Set(22, tx[16] + EllA, ty[16]);
    d.Meet(23, 12, d.Slope(12, 22), 4, k);
    d.Set(24, tx[23], ty[13] + d.Slope(13, 22) * (tx[23] - tx[13]));
    // The perspective of the circle: the point of each visual ray above
    // where its plan crosses the base line.
    for (int i = 0; i <= 36; ++i) {
        const double a = (12 - i) * Pi / 25;
        const Pt w = {tx[16] + EllA * std::cos(a), ty[16] + EllB * std::sin(a)};
        const Pt x = Meet(d.Stored(12), Slope(d.Stored(12), w), d.Stored(4), k);
        SectionCurve[i] = {Trunc(x.x), Trunc(w.y + (x.x - w.x) * Slope(d.Stored(13), w))};
    }
    CopyTableToDevice(0, 49);
}

// The arc of the circle's ellipse from the end of the radius of slope k1
// counterclockwise to that of slope k2 (DrawEllipseArcBetweenSlopes).
void CircleArc(int from, int to, int which) {
    const Pt c = DevicePt(16);
    DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(EllA), Sy(EllB), d.Slope(16, from), d.Slope(16, to), which);
}

// Fills the region the path just made encloses with the brush: the path
// becomes the clip region of a rectangle that covers it (the box from lo
// to hi, widened by a pixel; nothing outside the clip is painted, so the
// whole client area would paint the same pixels, only slower).
void ShadePath(Brush brush, Pt lo, Pt hi) {
    ClipToPath();
    Select(brush);
    DrawRectangle(std::max(0, Trunc(lo.x) - 1), std::max(0, Trunc(lo.y) - 1), std::min(ScreenWidth, Trunc(hi.x) + 2), std::min(ScreenHeight, Trunc(hi.y) + 2));
    RemoveClip();
}

void Step0() {
    SetCaption("    15.13    Перспектива  окружности  в  предметной  плоскости");
    ComputeSketch();
    const Pt s10 = DevicePt(10), s11 = DevicePt(11);
    const Pt r10 = {s10.x, s10.y - Sy(55)}, r11 = {s11.x, s11.y - Sy(55)};
    ClearScreen();
    Select(ThinPen(14));
    Select(PlaneBrush);
    PolygonOf({DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3)});
    PolygonOf({DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7)});
    Select(StripBrush);
    const POINT strip[4] = {{Trunc(s10.x), Trunc(s10.y)},
                            {Trunc(r10.x), Trunc(r10.y)},
                            {Trunc(r11.x), Trunc(r11.y)},
                            {Trunc(s11.x), Trunc(s11.y)}};
    DrawPolygon(strip, 4);
    // The circle's part beyond the base line (the arc from 2 to 1 closed by
    // its chord), and the sector of the cone S-1-T.
    const Pt c = DevicePt(16);
    BeginClipPath();
    CircleArc(20, 19, 2);
    ShadePath(ShadeBrush, {c.x - Sx(EllA), c.y - Sy(EllB)}, {c.x + Sx(EllA), c.y + Sy(EllB)});
    BeginClipPath();
    Path(ThinPen(14), {DevicePt(13), DevicePt(19), DevicePt(17), DevicePt(13)});
    const Pt s = DevicePt(13), one = DevicePt(19), t = DevicePt(17);
    ShadePath(ShadeBrush, {std::min({s.x, one.x, t.x}), std::min({s.y, one.y, t.y})},
              {std::max({s.x, one.x, t.x}), std::max({s.y, one.y, t.y})});
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(10), DevicePt(11));
    CircleArc(20, 19, 2);
    DrawPointPathScaled(SectionCurve);
    Line(ThickPen(9), DevicePt(12), DevicePt(22));
    Line(DevicePt(13), DevicePt(22));
    Line(DevicePt(23), DevicePt(24));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    CircleArc(19, 20, 1);
    Path(ThinPen(4), {DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(0)});
    Path(ThinPen(4), {DevicePt(4), DevicePt(7), DevicePt(6), DevicePt(5)});
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(13), DevicePt(17));
    Line(DevicePt(13), DevicePt(19));
    Line(DevicePt(13), DevicePt(20));
    Line(DevicePt(13), DevicePt(18));
    Line(s10, r10);
    Line(r11, s11);
    Dots({DevicePt(12), DevicePt(13), DevicePt(18)});
    Select(ColorBrush(14));
    Dots({DevicePt(19), DevicePt(20), DevicePt(22), DevicePt(23), DevicePt(24)});
    SelectTextColour(BlackText);
    Labels(Sym25, {LabelNear(DevicePt(7), -30, 0, "P"), LabelNear(DevicePt(2), -25, 12, "P"), LabelNear(DevicePt(10), 7, -40, "S")});
    Labels(T14, {LabelNear(DevicePt(7), -12, 2, "0"), LabelNear(DevicePt(2), -8, 26, "1")});
    Labels(T21i, {LabelNear(DevicePt(18), -5, 4, "P"), LabelNear(DevicePt(9), -18, -5, "h"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), -18, -14, "S"), LabelNear(DevicePt(12), -5, 4, "S")});
    Labels(T13, {LabelNear(DevicePt(12), 5, 14, "1")});
    Labels(T15, {LabelNear(DevicePt(19), -10, 2, "1"), LabelNear(DevicePt(20), -10, 2, "2")});
    Text15_13Page1();
}

void Step1() { Text15_13Page2(); }

// ------------------------------------- stage 2: the circumscribed square
constexpr double Radius = 110;

// The point of the ray from P (slot 14) toward q at the height y.
Pt RayAtHeight(Pt toward, double y) {
    const Pt p = d.Stored(14);
    return {p.x + (y - p.y) / Slope(p, toward), y};
}
// The foot of slot n on the trapezoid's near side (the height of slot 31).
Pt FootOnNearSide(int n) { return {tx[n], ty[31]}; }
Pt FootOnNearSide(Pt p) { return {p.x, ty[31]}; }
// Where the ray from P toward q meets the line through a of slope k.
Pt RayMeet(Pt toward, Pt a, double k) { return Meet(d.Stored(14), Slope(d.Stored(14), toward), a, k); }

// The radius of the circle in the square, and the outer ends of the two
// visible pieces of the diagonal 5₁-D (design units).
double CircleRadius;
Pt DiagonalEnd1, DiagonalEnd2;

void ComputeSquare() {
    const double R = Radius;
    d.Set(0, 205, 330);
    d.Set(1, tx[0] - R, ty[0] - R);
    d.Set(2, tx[0] + R, ty[0] - R);
    d.Set(3, tx[0] + R, ty[0] + R);
    d.Set(4, tx[0] - R, ty[0] + R);
    d.Set(5, tx[1], ty[0]);
    d.Set(6, tx[0], ty[1]);
    d.Set(7, tx[2], ty[0]);
    d.Set(8, tx[0], ty[3]);
    d.Set(9, 10, 520);
    d.Set(10, 0.57 * tx[4] + 0.43 * tx[0], ty[9]);
    d.Set(11, tx[2] + 100, ty[9] - 260);
    d.Set(12, tx[11] + 370, ty[11]);
    d.Set(13, tx[11] + 150, ty[9]);
    d.Set(14, tx[13], ty[11]);
    d.Set(15, tx[14] + 160, ty[11]);
    d.Set(17, tx[13] - (tx[10] - tx[4]), ty[9]);
    d.Set(18, tx[13] + (tx[3] - tx[10]), ty[9]);
    d.Set(19, tx[13] + (tx[0] - tx[10]), ty[9]);
    d.Meet(20, 2, -1, 9, 0);
    d.Set(21, tx[13] - (tx[10] - tx[20]), ty[9]);
    const double diagonal = d.Slope(21, 15);   // 5₁-D
    d.Meet(22, 14, d.Slope(14, 17), 21, diagonal);
    d.Meet(23, 14, d.Slope(14, 18), 21, diagonal);
    d.Set(24, RayAtHeight(d.Stored(17), ty[23]));
    d.Set(25, RayAtHeight(d.Stored(18), ty[22]));
    d.Set(26, RayAtHeight(d.Stored(19), ty[23]));
    d.Set(27, RayAtHeight(d.Stored(19), ty[22]));
    d.Meet(28, 14, d.Slope(14, 19), 21, diagonal);
    d.Set(29, RayAtHeight(d.Stored(17), ty[28]));
    d.Set(30, RayAtHeight(d.Stored(18), ty[28]));
    d.Set(31, (tx[22] + tx[25]) / 2, ty[25]);
    const double r = tx[25] - tx[31];
    CircleRadius = r;
    d.Set(32, tx[31] - r, ty[31] + r);
    d.Set(33, tx[31] + r, ty[32]);
    const Crossings hits = IntersectLineCircle(tx[31], ty[31], r, tx[31], ty[31], 1);
    d.Set(34, hits.b);
    const Crossings hits2 = IntersectLineCircle(tx[31], ty[31], r, tx[31], ty[31], -1);
    d.Set(35, hits2.a);
    const double ac = d.Slope(24, 25);   // A'C'
    d.Set(36, RayMeet(FootOnNearSide(34), d.Stored(21), diagonal));
    d.Set(37, RayMeet(FootOnNearSide(34), d.Stored(24), ac));
    d.Set(38, RayMeet(FootOnNearSide(35), d.Stored(21), diagonal));
    d.Set(39, RayMeet(FootOnNearSide(35), d.Stored(24), ac));
    d.Set(40, tx[32], 0.6 * ty[32] + 0.4 * ty[31]);
    const double arbitrary = d.Slope(31, 40);
    d.Meet(41, 31, arbitrary, 32, 0);
    const Crossings hits3 = IntersectLineCircle(tx[31], ty[31], r, tx[31], ty[31], arbitrary);
    d.Set(42, hits3.a);
    d.Set(43, RayAtHeight(FootOnNearSide(41), ty[24]));
    d.Set(44, RayMeet(FootOnNearSide(42), d.Stored(28), d.Slope(28, 43)));
    d.Set(45, RayMeet(FootOnNearSide(42), d.Stored(28), Slope(d.Stored(28), FootOnNearSide(41))));
    d.Set(46, 2 * tx[31] - tx[42], ty[31]);
    d.Set(47, RayAtHeight(d.Stored(46), ty[45]));
    d.Set(48, RayAtHeight(d.Stored(46), ty[44]));
    // The outer ends of the two visible pieces of the diagonal 5₁-D.
    DiagonalEnd1 = {0.6 * tx[21] + 0.4 * tx[22], 0.6 * ty[21] + 0.4 * ty[22]};
    DiagonalEnd2 = {0.6 * tx[15] + 0.4 * tx[23], 0.6 * ty[15] + 0.4 * ty[23]};
    CopyTableToDevice(0, 59);
}

// The point (x of slot n, y of slot m) and its foot on the near side.
Pt BaseOf(int n) { return DeviceXY(n, 9); }
Pt FootOf(int n) { return DeviceXY(n, 31); }

void FrontHalfCircle() {
    const Pt c = DevicePt(31);
    DrawCircleArcBetweenSlopes(c.x, c.y, Sx(CircleRadius), 0, 0, SecondToFirst);
    Select(ThinPen(4));
    Path({FootOf(32), DevicePt(32), DevicePt(33), FootOf(33)});
}

void HalfCircleAxis() {
    Select(BlueAxisDashDot);
    Line(DevicePt(31), {DevicePt(31).x, DevicePt(32).y + Sy(5)});
}

void Step2() {
    ComputeSquare();
    ClearScreen();
    Select(ThickPen(0));
    Line({0, DevicePt(9).y}, {DevicePt(2).x + Sx(30), DevicePt(9).y});
    Line(DeviceXY(11, 9), DeviceXY(12, 9));
    Line(DevicePt(11), DevicePt(12));
    Select(ThickPen(4));
    const Pt o = DevicePt(0);
    EllipseOutline({o.x, o.y}, Sx(Radius), Sy(Radius));
    Line(ThinPen(4), DevicePt(5), DevicePt(7));
    Line(DevicePt(6), DevicePt(8));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10), DevicePt(13), DevicePt(14), DevicePt(15)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(27)});
    const double h = Sx(770);
    Labels(T19i, {{h, DevicePt(14).y, 0, 4, "h"}, {h, DevicePt(10).y, 0, 4, "k"}, {DevicePt(2).x, DevicePt(10).y, 20, 4, "k"}});
    Labels(T19i, {LabelNear(DevicePt(15), -3, -22, "D"), LabelNear(DevicePt(14), -3, -22, "P"), LabelNear(DevicePt(14), 62, -22, "| SP |"), LabelNear(DevicePt(13), -3, 4, "P"), LabelNear(DevicePt(10), -3, 4, "P")});
    Labels(T13, {LabelNear(DevicePt(13), 7, 14, "1"), LabelNear(DevicePt(10), 7, 14, "1")});
    Text15_13Page3();
}

void Step3() {
    Path(ThinPen(4), {DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(1)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8)});
    Labels(T16, {LabelNear(DevicePt(5), -12, -8, "1"), LabelNear(DevicePt(6), 2, -17, "2"), LabelNear(DevicePt(7), 7, -8, "3"), LabelNear(DevicePt(8), 4, 4, "4")});
    Labels(T19i, {LabelNear(DevicePt(1), -14, -13, "A"), LabelNear(DevicePt(2), 8, -13, "B"), LabelNear(DevicePt(3), 8, -13, "C"), LabelNear(DevicePt(4), -14, -13, "E")});
}

void Step4() {
    Select(LinkPen);
    for (int i : {4, 3, 8}) Line(DevicePt(i), BaseOf(i));
    Line(ThickPen(9), DevicePt(2), DevicePt(20));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    const Pt c = DevicePt(20);
    DrawCircleArcBetweenSlopes(c.x, c.y, Sy(20), 0, -1, FirstToFirst);
    DrawCircle(c.x + Sx(41), c.y - Sy(14), Sy(2.5));
    Select(ThinPen(4));
    for (int i : {3, 4, 8}) Dot(BaseOf(i));
    Dots({DevicePt(8), DevicePt(20), DevicePt(17), DevicePt(18), DevicePt(19), DevicePt(21)});
    const double y = DevicePt(9).y;
    Labels(T16, {{DevicePt(5).x, y, -10, 4, "1"},
                 {DevicePt(7).x, y, -10, 4, "3"},
                 {DevicePt(8).x, y, -10, 4, "4"},
                 {DevicePt(17).x, y, -10, 4, "1"},
                 {DevicePt(18).x, y, -10, 4, "3"},
                 {DevicePt(19).x, y, -10, 4, "4"},
                 {DevicePt(21).x, y, 4, 4, "5"},
                 LabelNear(c, 4, 4, "5"),
                 LabelNear(c, 23, -18, "45")});
    Labels(T13, {{DevicePt(5).x, y, -2, 11, "1"},
                 {DevicePt(7).x, y, -2, 11, "1"},
                 {DevicePt(8).x, y, -2, 11, "1"},
                 {DevicePt(17).x, y, -2, 11, "1"},
                 {DevicePt(18).x, y, -2, 11, "1"},
                 {DevicePt(19).x, y, -2, 11, "1"},
                 {DevicePt(21).x, y, 12, 11, "1"},
                 LabelNear(c, 12, 11, "1")});
}

void Step5() {
    Line(ThinPen(4), DevicePt(17), DevicePt(14));
    Line(DevicePt(18), DevicePt(14));
    Line(DevicePt(19), DevicePt(14));
    Dots({DevicePt(17), DevicePt(18), DevicePt(19)});
    Text15_13Page4();
}

void Step6() {
    Line(ThickPen(9), DevicePt(21), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(15)});
    Select(ColorBrush(14));
    Dots({DevicePt(21)});
    Labels(T16i, {LabelNear(DevicePt(23), 9, -8, "B'"), LabelNear(DevicePt(22), -13, -17, "E'")});
}

void Trapezoid() { Path(ThickPen(2), {DevicePt(23), DevicePt(24), DevicePt(22), DevicePt(25), DevicePt(23)}); }

void Step7() {
    Line(ThickPen(9), DevicePt(21), DevicePt(15));
    Line(DevicePt(2), DevicePt(20));
    Trapezoid();
    Path(ThickPen(2), {DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(1)});
    Dots(ThinPen(4), NoBrush, {DevicePt(20), DevicePt(21), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8)});
    Labels(T16i, {LabelNear(DevicePt(24), -13, -17, "A'"), LabelNear(DevicePt(25), 7, -13, "C'")});
}

void EllipseLabels() {
    Labels(T14, {LabelNear(DevicePt(29), -13, -7, "1'"), LabelNear(DevicePt(26), 3, -15, "2'"), LabelNear(DevicePt(30), 8, -7, "3'"), LabelNear(DevicePt(27), 8, 3, "4'")});
}

void Step8() {
    Line(ThinPen(4), DevicePt(29), DevicePt(30));
    Dots({DevicePt(26), DevicePt(27), DevicePt(29), DevicePt(30)}, 2.5);
    EllipseLabels();
}

void Step9() {
    HalfCircleAxis();
    Select(ThinPen(4));
    FrontHalfCircle();
    Dot(DeviceXY(31, 32), 2);
    Dots({DevicePt(31)}, 2.5);
    Text15_13Page5();
}

void Step10() {
    Line(ThinPen(4), DevicePt(31), DevicePt(32));
    Line(DevicePt(34), DevicePt(35));
    Dots({DevicePt(34), DevicePt(35), DevicePt(31)}, 2.5);
}

void Step11() {
    Select(LinkPen);
    Line(DevicePt(34), FootOf(34));
    Line(DevicePt(35), FootOf(35));
    Dots(ThinPen(4), NoBrush, {DevicePt(34), DevicePt(35)}, 2.5);
}

// A mark one design unit lower than slot i.
void LoweredDot(int i) { Dot(DevicePt(i, 0, 1), 2.5); }

void Step12() {
    Select(ThinPen(4));
    Line(FootOf(34), DevicePt(14));
    Line(FootOf(35), DevicePt(14));
    LoweredDot(36);
    LoweredDot(38);
}

void Step13() {
    Line(ThinPen(4), DevicePt(36), DevicePt(39));
    Line(DevicePt(38), DevicePt(37));
    LoweredDot(36);
    Dots({DevicePt(37)}, 2.5);
    LoweredDot(38);
    Dots({DevicePt(39)}, 2.5);
}

void Step14() {
    WhiteRectPx(DevicePt(11).x, DevicePt(9).y - Sy(3), DevicePt(12).x, DevicePt(14).y + Sy(2));
    Select(ThickPen(9));
    Line(DevicePt(21), Dev(DiagonalEnd1));
    Line(DevicePt(15), Dev(DiagonalEnd2));
    Trapezoid();
    HalfCircleAxis();
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(14), DevicePt(23));
    Line(DevicePt(14), DevicePt(24));
    Line(DevicePt(14), BaseOf(19));
    Line(DevicePt(22), DevicePt(17));
    Line(DevicePt(25), DevicePt(18));
    Dots({DevicePt(15)});
    Select(ColorBrush(14));
    Line(DevicePt(29), DevicePt(30));
    FrontHalfCircle();
    Dots({DevicePt(21), DevicePt(17), DevicePt(18), DevicePt(19)});
    Dots({DevicePt(26), DevicePt(27), DevicePt(29), DevicePt(30), DevicePt(36), DevicePt(37), DevicePt(38), DevicePt(39)}, 2.5);
    Dot(DeviceXY(31, 32), 2);
    EllipseLabels();
    Labels(T16i, {LabelNear(DevicePt(24), -13, -17, "A'"), LabelNear(DevicePt(23), 9, -8, "B'"), LabelNear(DevicePt(25), 7, -13, "C'"), LabelNear(DevicePt(22), -13, -17, "E'")});
    // The horizon's name stood inside the erased band.
    Labels(T19i, {{Sx(770), DevicePt(14).y, 0, 4, "h"}});
}

void Step15() {
    Line(DevicePt(32), DevicePt(41));
    Line(DevicePt(31), DevicePt(41));
    Dots({DevicePt(42), DevicePt(31)}, 2.5);
    Text15_13Page6();
}

void Step16() {
    Select(LinkPen);
    Line(DevicePt(41), FootOf(41));
    Select(ThinPen(4));
    PathTo(FootOf(32));
}

void Step17() {
    Select(ThinPen(4));
    Line(FootOf(41), DevicePt(14));
    Line(DevicePt(24), DevicePt(43));
}

void Step18() {
    Line(ThinPen(4), DevicePt(28), DevicePt(43));
    Line(DevicePt(28), FootOf(41));
}

void Step19() {
    Select(LinkPen);
    Line(DevicePt(42), FootOf(42));
    Dots(ThinPen(4), NoBrush, {DevicePt(42)}, 2.5);
}

void Step20() {
    Select(ThinPen(4));
    Line(FootOf(42), DevicePt(14));
    Dots({DevicePt(44), DevicePt(45)}, 2.5);
}

void Step21() {
    const Pt mirror = DeviceXY(46, 42);
    Select(ThinPen(4));
    Line(DevicePt(42), mirror);
    Dots({DevicePt(42)}, 2.5);
    Dot(mirror, 2.5);
}

void Step22() {
    const Pt mirror = DeviceXY(46, 42);
    Select(LinkPen);
    Line(mirror, DevicePt(46));
    Select(ThinPen(4));
    Dot(mirror, 2.5);
}

void Step23() { Line(ThinPen(4), DevicePt(46), DevicePt(14)); }

void Step24() {
    Line(ThinPen(4), DevicePt(44), DevicePt(48));
    Line(DevicePt(45), DevicePt(47));
    Dots({DevicePt(44), DevicePt(45), DevicePt(47), DevicePt(48)}, 2.5);
}

// The ellipse, quarter by quarter, from the half-circle's points at 9 to
// 72 degrees carried into the picture as the points 44 to 48 were: ten
// points of each quarter in whole design units, its two ends given.
using EllipseQuarter = std::array<POINT, 10>;
std::array<EllipseQuarter, 4> EllipseQuarters() {
    const double r = CircleRadius;
    const Pt o = d.Stored(28);
    std::array<EllipseQuarter, 4> quarters;
    const int ends[4][2] = {{29, 27}, {30, 27}, {29, 26}, {30, 26}};
    for (int j = 0; j < 4; ++j) {
        quarters[j][0] = {Trunc(tx[ends[j][0]]), Trunc(ty[ends[j][0]])};
        quarters[j][9] = {Trunc(tx[ends[j][1]]), Trunc(ty[ends[j][1]])};
    }
    for (int k = 1; k <= 8; ++k) {
        const double a = k * Pi / 20;
        const Pt w = {tx[31] - r * std::cos(a), ty[31] + r * std::sin(a)};
        const Pt g = Meet(w, Slope(d.Stored(31), w), {0, ty[32]}, 0);
        const Pt mirror = {2 * tx[31] - w.x, ty[31]};
        const Pt n = RayMeet(FootOnNearSide(w), o, Slope(o, FootOnNearSide(g)));
        const Pt n2 = RayAtHeight(mirror, n.y);
        const Pt h = RayAtHeight(FootOnNearSide(g), ty[23]);
        const Pt f = RayMeet(FootOnNearSide(w), o, Slope(o, h));
        const Pt f2 = RayAtHeight(mirror, f.y);
        const Pt quarter[4] = {n, n2, f, f2};
        for (int j = 0; j < 4; ++j) quarters[j][k] = {Trunc(quarter[j].x), Trunc(quarter[j].y)};
    }
    return quarters;
}

void Step25() {
    Select(ColorBrush(14));
    Dot(Dev(tx[14], ty[14]), 2);
    const std::array<EllipseQuarter, 4> quarters = EllipseQuarters();
    Select(ThickPen(4));
    for (const EllipseQuarter& quarter : quarters) DrawPointPathScaled(quarter);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(29), DevicePt(44), DevicePt(39), DevicePt(26), DevicePt(36), DevicePt(48), DevicePt(30), DevicePt(47), DevicePt(37), DevicePt(27), DevicePt(45), DevicePt(38)}, 2.5);
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                                      Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                                      Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                                      Step21, Step22, Step23, Step24, Step25};

}  // namespace

void Illustration15_13() { RunStep(Steps); }
