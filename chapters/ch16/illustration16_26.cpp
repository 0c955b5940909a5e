// Illustration 16.26: the shadow in a round arch.  A wall block with a
// niche is built in two-point perspective by measuring points (steps 0-28),
// the niche gets its rounded top by a circle inscribed in a square, carried
// into the picture through the jambs and F2, and its back edge by lines to
// F1 (steps 29-48); then a distant light source behind the viewer, L with
// L1 on the horizon, casts the shadows of the block and of the arch, built
// point by point (steps 49-63).  Points in design units in tx, ty (0-199),
// drawn from their device copy; the arches and the shadow outlines are the
// drawing's own polylines in design units, the faces its own polygons of
// device corners.
#include <array>
#include <cmath>

#include "chapters/ch16/ch16_26.h"
#include "kit/drawing.h"

namespace arch_in_block {
double ArchRadius;
}  // namespace arch_in_block
using namespace arch_in_block;

namespace {

const Drawing d(DesignUnits);

constexpr Brush OwnBrush = MidGreyBrush;
constexpr Brush CastBrush = ColorBrush(7);

// The slots of the point table named in the construction.
enum : int {
    Right = 0, F2 = 1, F1 = 2, C3 = 3, C4, C5, C6, Centre7 = 7, S = 8, N1 = 10, N2 = 11, Base = 14,
    D = 60, L1 = 120, L = 121,
};

// The halves of the front arch and of the back arch (design units,
// truncated): point 0 at the springing, point k at 5k degrees up from it,
// point 17 at the key; the back left half runs on to the front right
// half's point at 40 degrees.
std::array<POINT, 18> FrontLeftArch, FrontRightArch, BackRightArch;
std::array<POINT, 19> BackLeftArch;
// The shadow curve on the back wall of the niche: point 123, the shadows of
// the front left half's points, the key's shadow 137, a unit above the
// shadow of the right half's point at 80 degrees, the right springing.
// The soffit: the front left half from its springing to the key, the front
// right half from 80 down to 40 degrees, the back left half back to its
// springing.  The cast shadow of the arch: the shadow curve, the front
// right half up to 35 degrees, the soffit's outline from its vertex 27 on.
std::array<POINT, 20> ShadowCurve;
std::array<POINT, 46> Soffit;
std::array<POINT, 47> CastOutline;
// The faces in device corners: the block's side turned from the light,
// the block's shadow on the ground, the jamb's face and the shadow on the
// floor of the niche.
std::array<POINT, 4> SideFace, JambFace;
std::array<POINT, 5> GroundShadow, FloorShadow;

// Slot into := the crossing of the line i-j with the horizontal through y.
void CrossLevel(int into, int i, int j, double y) {
    const Pt meet = IntersectLines(tx[i], ty[i], d.Slope(i, j), 0, y, 0);
    d.Set(into, meet.x, meet.y);
}
// The y at x of the line through (px, py) and (qx, qy).
double YOnLineThrough(double px, double py, double qx, double qy, double x) { return py + (x - px) * (qy - py) / (qx - px); }

// ------------------------------------------------------------ the geometry
// The radius of the arc over F1 F2 about centre 7; the radii of the swings
// of S about F1 and F2 onto the horizon (N1, N2).
double ArcRadius, SwingRadius1, SwingRadius2;

void ComputeBlock() {
    const double s = 0.84;
    d.Set(Right, 550, 340);
    d.Set(F2, 550 - 1400 * s, 340);
    d.Set(F1, 550 - 20, 340);
    d.Set(C3, 550 - 200 * s, 340 + 205 * s);
    d.Set(Base, 0, ty[C3] + 20 * s);
    PointAtX(d, C4, C3, d.Slope(C3, F1), tx[C3] + 45 * s);
    PointAtX(d, C5, C3, d.Slope(C3, F2), tx[C3] - 240 * s);
    const double base = ty[Base];
    CrossLevel(17, C3, F1, base);
    CrossLevel(18, C3, F2, base);
    d.Meet(C6, C4, d.Slope(C4, F2), C5, d.Slope(C5, F1));
    ArcRadius = (tx[F1] - tx[F2]) / 2;
    d.Set(Centre7, tx[F1] - ArcRadius, 340);
    const double dx = tx[C4] + 20 * s - tx[Centre7];
    d.Set(S, tx[C4] + 20 * s, 340 - ClampedRoot(ArcRadius * ArcRadius - dx * dx));
    d.Set(D, tx[S] - 0.95 * (ty[Right] - ty[S]), 340);
    const double height = ty[Right] - ty[S];
    SwingRadius1 = std::sqrt(height * height + (tx[F1] - tx[S]) * (tx[F1] - tx[S]));
    d.Set(N1, tx[F1] - SwingRadius1, 340);
    SwingRadius2 = std::sqrt(height * height + (tx[F2] - tx[S]) * (tx[F2] - tx[S]));
    d.Set(N2, tx[F2] + SwingRadius2, 340);
    CrossLevel(12, N1, C4, base);
    CrossLevel(13, N1, C3, base);
    CrossLevel(15, N2, C5, base);
    CrossLevel(16, N2, C3, base);
    d.Set(25, (tx[15] + tx[16]) / 2, base);
    d.Set(28, 0.22 * tx[15] + 0.78 * tx[16], base);
    d.Set(29, 0.78 * tx[15] + 0.22 * tx[16], base);
    d.Meet(26, C3, d.Slope(C3, F2), N2, d.Slope(N2, 25));
    d.Meet(30, C3, d.Slope(C3, F2), N2, d.Slope(N2, 28));
    d.Meet(32, C3, d.Slope(C3, F2), N2, d.Slope(N2, 29));
    d.Set(38, 0.1 * tx[17] + 0.9 * tx[18], base);
    d.Meet(39, C3, d.Slope(C3, F1), N1, d.Slope(N1, 38));
    d.Meet(40, C5, d.Slope(C5, F1), 39, d.Slope(39, F2));
    d.Meet(45, 26, d.Slope(26, F1), 39, d.Slope(39, 40));
    d.Meet(46, 30, d.Slope(30, F1), 39, d.Slope(39, 40));
    d.Meet(47, 32, d.Slope(32, F1), 39, d.Slope(39, 40));
    CrossLevel(51, C5, F1, base);

    d.Set(19, tx[17], ty[17] - 500 * s);
    PointAtX(d, 20, F1, d.Slope(F1, 19), tx[C3]);
    PointAtX(d, 21, F1, d.Slope(F1, 19), tx[C4]);
    PointAtX(d, 23, F2, d.Slope(F2, 20), tx[C5]);
    PointAtX(d, 22, F2, d.Slope(F2, 21), tx[C6]);
    PointAtX(d, 41, F1, d.Slope(F1, 20), tx[39]);
    PointAtX(d, 42, F1, d.Slope(F1, 23), tx[40]);
    PointAtX(d, 49, F2, d.Slope(41, 42), tx[46]);
    const double lift = std::abs(tx[28] - tx[16]) + 6;
    d.Set(34, tx[51], ty[19] + lift);
    PointAtX(d, 52, F1, d.Slope(F1, 34), tx[C5]);
    PointAtX(d, 53, F2, d.Slope(F2, 52), tx[C3]);
    PointAtX(d, 54, F2, d.Slope(F2, 52), tx[32]);
    PointAtX(d, 55, F2, d.Slope(F2, 52), tx[30]);
    PointAtX(d, 56, F1, d.Slope(F1, 54), tx[47]);
    PointAtX(d, 57, F2, d.Slope(F2, 56), tx[30]);
    PointAtX(d, 58, F2, d.Slope(F2, 47), tx[30]);
    PointAtX(d, 59, F1, d.Slope(F1, 55), tx[46]);
    ty[51] = ty[19];
    CopyTableToDevice(0, 99);
}

// The front arch points for the angle a (radians, negative upwards) of the
// true-size circle: on the left and the right jamb.
void FrontPoints(double a, Pt* left, Pt* right) {
    const double r = ArchRadius, cx = tx[18], cy = ty[61];
    const double yc = cy + r * std::sin(a), ys = cy + r * std::tan(a);
    const Pt f2 = d.Stored(F2);
    const Pt jl = {tx[32], YOnLineThrough(f2.x, f2.y, cx, ys, tx[32])};
    const Pt jr = {tx[30], YOnLineThrough(f2.x, f2.y, cx, ys, tx[30])};
    *left = Meet(f2, Slope(f2, {cx, yc}), d.Stored(62), Slope(d.Stored(62), jl));
    *right = Meet(f2, Slope(f2, {cx, yc}), d.Stored(62), Slope(d.Stored(62), jr));
}

// The foot of a front point on the front ground line (under it, on F2-32).
Pt FrontFoot(Pt f) { return {f.x, YOnLineThrough(tx[F2], ty[F2], tx[32], ty[32], f.x)}; }
// The back point of a front point, carried to the back wall through F1.
Pt BackPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(46)), d.Stored(F1), Slope(d.Stored(F1), g));
    return {b.x, YOnLineThrough(tx[F1], ty[F1], f.x, f.y, b.x)};
}
// The shadow of a front point on the back wall of the niche.
Pt ShadowPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(46)), d.Stored(L1), Slope(d.Stored(L1), g));
    return {b.x, YOnLineThrough(tx[L], ty[L], f.x, f.y, b.x)};
}

void CircleHit(int into, double x, double y) {
    const double cx = tx[18], cy = ty[61];
    const Crossings hits = IntersectLineCircle(cx, cy, ArchRadius, cx, cy, Slope(cx, cy, x, y));
    d.Set(into, hits.b);
}

void ComputeArch() {
    // The key of the front arch takes the slot of D.
    PointAtX(d, 60, F2, d.Slope(F2, 54), tx[26]);
    ArchRadius = tx[28] - tx[25];
    const double r = ArchRadius;
    d.Set(61, tx[18] + r, ty[34] + r);
    const double cx = tx[18], cy = ty[61];
    const Pt f2 = d.Stored(F2);
    d.Set(62, tx[26], YOnLineThrough(f2.x, f2.y, cx, cy, tx[26]));
    d.Set(63, tx[30], YOnLineThrough(f2.x, f2.y, cx, cy, tx[30]));
    d.Set(64, tx[32], YOnLineThrough(f2.x, f2.y, cx, cy, tx[32]));
    const Crossings hits = IntersectLineCircle(cx, cy, r, cx, cy, (cy - ty[34]) / (cx - tx[61]));
    d.Set(65, hits.b);
    d.Set(66, Meet(f2, Slope(f2, {cx, ty[65]}), d.Stored(62), Slope(d.Stored(62), d.Stored(54))));
    d.Set(67, Meet(f2, Slope(f2, {cx, ty[65]}), d.Stored(62), Slope(d.Stored(62), d.Stored(55))));
    const double rise = 45;
    d.Set(68, tx[61], cy - rise);
    CircleHit(69, tx[68], ty[68]);
    d.Set(70, tx[30], YOnLineThrough(f2.x, f2.y, cx, ty[68], tx[30]));
    d.Set(71, tx[32], YOnLineThrough(f2.x, f2.y, cx, ty[68], tx[32]));
    d.Set(72, Meet(f2, Slope(f2, {cx, ty[69]}), d.Stored(62), Slope(d.Stored(62), d.Stored(71))));
    d.Set(73, Meet(f2, Slope(f2, {cx, ty[69]}), d.Stored(62), Slope(d.Stored(62), d.Stored(70))));
    d.Set(74, tx[61], cy - 3.5 * rise);
    CircleHit(75, tx[74], ty[74]);
    d.Set(76, tx[30], YOnLineThrough(f2.x, f2.y, cx, ty[74], tx[30]));
    d.Set(77, tx[32], YOnLineThrough(f2.x, f2.y, cx, ty[74], tx[32]));
    d.Set(78, Meet(f2, Slope(f2, {cx, ty[75]}), d.Stored(62), Slope(d.Stored(62), d.Stored(77))));
    d.Set(79, Meet(f2, Slope(f2, {cx, ty[75]}), d.Stored(62), Slope(d.Stored(62), d.Stored(76))));
    d.Meet(80, F1, d.Slope(F1, 60), F2, d.Slope(F2, 56));
    PointAtX(d, 81, F1, d.Slope(F1, 64), tx[47]);
    PointAtX(d, 101, F1, d.Slope(F1, 63), tx[46]);
    PointAtX(d, 82, F1, d.Slope(F1, 62), tx[80]);

    // The feet and back points of the sample points.
    struct Sample {
        int f, g, b, t;
    };
    const Sample samples[] = {{66, 83, 84, 85}, {67, 103, 104, 105}, {72, 86, 87, 88},
                              {73, 106, 107, 108}, {78, 89, 90, 91}, {79, 109, 110, 111}};
    for (const Sample& m : samples) {
        d.Set(m.g, FrontFoot(d.Stored(m.f)));
        d.Set(m.b, Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(46)), d.Stored(F1), Slope(d.Stored(F1), d.Stored(m.g))));
        d.Set(m.t, tx[m.b], YOnLineThrough(tx[F1], ty[F1], tx[m.f], ty[m.f], tx[m.b]));
    }

    double a = 0;
    for (int k = 1; k <= 16; ++k) {
        a += Radians(-5);
        Pt left, right;
        FrontPoints(a, &left, &right);
        FrontLeftArch[k] = PixelPoint(left);
        FrontRightArch[k] = PixelPoint(right);
        BackLeftArch[k] = PixelPoint(BackPoint(left));
        BackRightArch[k] = PixelPoint(BackPoint(right));
    }
    FrontLeftArch[0] = PixelPoint({tx[64] + 1, ty[64]});
    FrontLeftArch[17] = PixelPoint(d.Stored(60));
    FrontRightArch[0] = PixelPoint(d.Stored(63));
    FrontRightArch[17] = PixelPoint(d.Stored(60));
    BackLeftArch[0] = PixelPoint({tx[81] + 1, ty[81]});
    BackLeftArch[17] = PixelPoint(d.Stored(80));
    BackLeftArch[18] = FrontRightArch[8];
    BackRightArch[0] = PixelPoint({tx[101] + 0.5, ty[101]});
    BackRightArch[17] = PixelPoint(d.Stored(80));
    CopyTableToDevice(60, 149);
}

void ComputeShadows() {
    d.Set(L1, 650, ty[Right]);
    d.Set(L, tx[L1], ty[L1] + 400);
    d.Meet(122, L1, d.Slope(L1, 32), F2, d.Slope(F2, 47));
    PointAtX(d, 123, L, d.Slope(L, 64), tx[122]);
    d.Meet(124, L, d.Slope(L, 20), L1, d.Slope(L1, C3));
    d.Meet(125, L, d.Slope(L, 21), F1, d.Slope(F1, 124));
    PointAtX(d, 126, F2, d.Slope(F2, 125), tx[C4]);
    const int pairs[][3] = {{130, 83, 66}, {132, 86, 72}, {134, 89, 78}, {136, 26, 60}};
    for (const auto& p : pairs) {
        d.Meet(p[0], L1, d.Slope(L1, p[1]), F2, d.Slope(F2, 47));
        PointAtX(d, p[0] + 1, L, d.Slope(L, p[2]), tx[p[0]]);
    }
    // The shadows of the right half's points k = 1 .. 16 (entry 0 unused).
    std::array<POINT, 17> rightShadows;
    double a = 0;
    for (int k = 1; k <= 16; ++k) {
        a += Radians(-5);
        Pt left, right;
        FrontPoints(a, &left, &right);
        ShadowCurve[k] = PixelPoint(ShadowPoint(left));
        rightShadows[k] = PixelPoint(ShadowPoint(right));
    }
    ShadowCurve[0] = PixelPoint(d.Stored(123));
    ShadowCurve[17] = PixelPoint(d.Stored(137));
    ShadowCurve[18] = PixelPoint({static_cast<double>(rightShadows[16].x), rightShadows[16].y - 1.0});
    ShadowCurve[19] = FrontRightArch[0];
    CopyTableToDevice(120, 199);

    auto at = [](int i) { return PixelPoint(DevicePt(i)); };
    SideFace = {at(3), at(4), at(21), at(20)};
    GroundShadow = {at(3), at(124), at(125), at(126), at(4)};
    JambFace = {at(32), at(64), POINT{at(47).x, Trunc(at(64).y - 5 * Sy())}, at(47)};
    FloorShadow = {at(32), at(47), POINT{at(47).x, at(64).y}, POINT{at(122).x, at(64).y}, at(122)};

    // The soffit: the front left half from its springing to the key, the
    // front right half from 80 down to 40 degrees, the back left half back
    // to its springing.
    int v = 0;
    for (int k = 0; k <= 17; ++k) Soffit[v++] = FrontLeftArch[k];
    for (int k = 16; k >= 8; --k) Soffit[v++] = FrontRightArch[k];
    for (int k = 18; k >= 0; --k) Soffit[v++] = BackLeftArch[k];
    // The cast shadow of the arch: the shadow curve, the front right half up
    // to 35 degrees, then the soffit's outline from its vertex 27 on.
    v = 0;
    for (int k = 0; k <= 19; ++k) CastOutline[v++] = ShadowCurve[k];
    for (int k = 0; k <= 7; ++k) CastOutline[v++] = FrontRightArch[k];
    for (int k = 27; k <= 45; ++k) CastOutline[v++] = Soffit[k];
}

// ------------------------------------------------------------ marks, labels

// "h" and "k" at the left end of the horizon and the base line.
void HorizonLabels() {
    SelectTextColour(BlackText);
    Labels(18, 0, 3, {{Sx(10), DevicePt(Right).y, 0, 5, "h"}, {Sx(10), DevicePt(Base).y, 0, -20, "k"}});
}

void HorizonAndBaseLines() {
    Select(ThinPen(0));
    Line({0, DevicePt(Right).y}, DevicePt(Right));
    Line({0, DevicePt(Base).y}, DeviceXY(Right, Base));
}

// ---------------------------------------------------- steps 0-28: the block
void Step0() {
    SetCaption("    16.26   Тень  в  круглой  арке");
    ComputeBlock();
    HorizonAndBaseLines();
    Path(ThickPen(4), {DevicePt(3), DevicePt(4), DevicePt(6), DevicePt(5), DevicePt(3)});
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(5), DevicePt(F2));
    Line(DevicePt(4), DevicePt(F1));
    Line(DevicePt(3), DeviceXY(17, Base));
    Line(DevicePt(3), DeviceXY(18, Base));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), 7, -20, "P")});
    Labels(17, 0, 3, {LabelNear(DevicePt(F1), 4, 4, "F1"), {Sx(10), DevicePt(Base).y, 0, -67, "к  F2"}});
    Text16_26Page1();
}

void Step1() {
    DrawArc(CurveBox::AboutDesign(d.Stored(Centre7), ArcRadius, ArcRadius), DevicePt(F1), DevicePt(F2));
    Dot(DevicePt(F1), 2.5);
    Labels(18, 0, 3, {LabelNear(DevicePt(F1), -37, -150, "m")});
}

void Step2() {
    Line(ThinPen(2), DevicePt(S), DeviceXY(S, Right));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DevicePt(S), 2.5);
    Line(ThinPen(0), DevicePt(S, 8, -10), DevicePt(S, 19, -10));
    Labels(18, 0, 3, {LabelNear(DevicePt(S), 7, -10, "S")});
    Labels(18, 1, 0, {LabelNear(DevicePt(S), -15, 50, "D")});
}

void Step3() {
    Select(ThickPen(0));
    const Pt p = DeviceXY(S, Right);
    Line({p.x - Sx(142), p.y + Sy(5)}, {p.x - Sx(138), p.y - Sy(5)});
    Line(DevicePt(S, -5, 142), DevicePt(S, 5, 138));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DevicePt(D), 2.5);
    Labels(18, 0, 3, {LabelNear(DevicePt(D), -5, -21, "D")});
}

void Step4() {
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDesign(d.Stored(F1), SwingRadius1, SwingRadius1), DevicePt(S), DevicePt(N1));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DevicePt(S), 2.5);
    Select(ThinPen(5));
    Select(ColorBrush(5));
    Dot(DevicePt(N1), 3);
    Labels(17, 0, 3, {LabelNear(DevicePt(N1), -10, 6, "N1")});
}

void Step5() {
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDesign(d.Stored(F2), SwingRadius2, SwingRadius2), DevicePt(N2), DevicePt(S));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DevicePt(S), 2.5);
    Select(ThinPen(5));
    Select(ColorBrush(5));
    Dot(DevicePt(N2), 3);
    Labels(17, 0, 3, {LabelNear(DevicePt(N2), 5, -18, "N2")});
}

void Step6() {
    Line(ThinPen(14), DevicePt(3), DeviceXY(18, Base));
    Line(ThickPen(5), DeviceXY(13, Base), DeviceXY(12, Base));
    Select(ThinPen(5));
    Line(DevicePt(N1), DevicePt(12));
    Line(DevicePt(N1), DeviceXY(13, Base));
    Dot(DevicePt(N1), 3);
}

void Step7() {
    Select(ThinPen(5));
    Line(DevicePt(N1), DevicePt(38));
    Dot(DevicePt(N1), 3);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(DevicePt(38), 2.5);
}

void Step8() { Dot(DevicePt(39, 0.5, 0.5), 2.5); }

void Step9() {
    Line(DevicePt(39), DevicePt(F2));
    Dot(DevicePt(40, 1, 0), 2.5);
    Dot(DevicePt(39, 0.5, 0.5), 2.5);
}

void Step10() {
    Select(ThinPen(14));
    Line(DevicePt(N1), DevicePt(38));
    Line(DevicePt(N1), DeviceXY(12, Base));
    Line(DevicePt(N1), DeviceXY(13, Base));
    Select(ThinPen(5));
    Line(DevicePt(39), DevicePt(38));
    Line(DevicePt(3), DeviceXY(13, Base));
    Line(DevicePt(4), DeviceXY(12, Base));
    Select(ThinPen(4));
    Dot(DevicePt(40, 1, 0), 2.5);
    Dot(DevicePt(39, 0.5, 0.5), 2.5);
    Dot(DevicePt(38), 2.5);
}

void Step11() {
    Line(ThickPen(5), DeviceXY(15, Base), DeviceXY(16, Base));
    Select(ThinPen(5));
    Select(ColorBrush(5));
    Line(DevicePt(N2), DevicePt(15));
    Line(DevicePt(N2), DevicePt(16));
    Dot(DevicePt(N2), 3);
}

void Step12() {
    Select(ThinPen(5));
    Line(DeviceXY(25, Base), DevicePt(N2));
    Line(DeviceXY(28, Base), DevicePt(N2));
    Line(DeviceXY(29, Base), DevicePt(N2));
    Dot(DevicePt(N2), 3);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : {25, 28, 29}) Dot(DeviceXY(i, Base), 2.5);
    Dots({DevicePt(26), DevicePt(30), DevicePt(32)}, 2.5);
}

void Step13() {
    Line(DevicePt(26), DevicePt(F1));
    Line(DevicePt(30), DevicePt(F1));
    Line(DevicePt(32), DevicePt(F1));
    Dots({DevicePt(26), DevicePt(30), DevicePt(32)}, 2.5);
    Dot(DevicePt(45, 0.8, 0.8), 2.5);
    Dot(DevicePt(46, 0.8, 0.8), 2.5);
    Dot(DevicePt(47, 1, 1), 2.5);
}

void Step14() {
    Select(ThinPen(14));
    Line(DeviceXY(25, Base), DevicePt(N2));
    Line(DeviceXY(28, Base), DevicePt(N2));
    Line(DeviceXY(29, Base), DevicePt(N2));
    Line(DevicePt(N2), DevicePt(15));
    Line(DevicePt(N2), DevicePt(16));
    Select(ThinPen(5));
    Select(ColorBrush(5));
    Dot(DevicePt(N2), 3);
    Line(DevicePt(15), DevicePt(5));
    Line(DevicePt(29), DevicePt(32));
    Line(DevicePt(28), DevicePt(30));
    Line(DevicePt(25), DevicePt(26));
    Line(ThickPen(5), DeviceXY(15, Base), DeviceXY(16, Base));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : {25, 28, 29}) Dot(DeviceXY(i, Base), 2.5);
    Dots({DevicePt(26), DevicePt(30), DevicePt(32)}, 2);
}

void Step15() {
    ClearScreen();
    HorizonAndBaseLines();
    Path(ThickPen(4), {DevicePt(30), DevicePt(3), DevicePt(4), DevicePt(6), DevicePt(5), DevicePt(32), DevicePt(47), DevicePt(46), DevicePt(30)});
    Select(ThickPen(5));
    Line(DeviceXY(15, Base), DeviceXY(16, Base));
    Line(DeviceXY(12, Base), DeviceXY(13, Base));
    Select(ThinPen(5));
    Select(ColorBrush(5));
    Line(DevicePt(39), DevicePt(38));
    Line(DevicePt(3), DeviceXY(13, Base));
    Line(DevicePt(4), DeviceXY(12, Base));
    Line(DevicePt(15), DevicePt(5));
    Line(DevicePt(29), DevicePt(32));
    Line(DevicePt(28), DevicePt(30));
    Line(DevicePt(25), DevicePt(26));
    Dot(DevicePt(N1), 3);
    Dot(DevicePt(N2), 3);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(3), DevicePt(F2));
    Line(DevicePt(4), DevicePt(F1));
    Line(DevicePt(3), DevicePt(17));
    Line(DevicePt(26), DevicePt(F1));
    Line(DevicePt(39), DevicePt(F2));
    Line(DevicePt(47), DevicePt(F1));
    Line(DevicePt(46), DevicePt(F1));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(D), 2.5);
    Dot(DevicePt(F1), 2.5);
    Select(ColorBrush(14));
    Dot(DevicePt(26), 2.5);
    Dot(DevicePt(45, 0.8, 0.8), 2.5);
    Dot(DevicePt(46, 0.8, 0.8), 2.5);
    Dot(DevicePt(47, 1, 1), 2.5);
    Dot(DevicePt(17), 2.5);
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, 0, 3, {LabelNear(DevicePt(F1), 4, 4, "F1"),
              {Sx(10), DevicePt(Base).y, 0, -67, "к  F2"},
              LabelNear(DevicePt(N1), -10, -18, "N1"),
              LabelNear(DevicePt(N2), -19, -17, "N2"),
              LabelNear(DevicePt(D), -5, -21, "D")});
    Text16_26Page1();
}

void Step16() {
    Line(ThickPen(6), DevicePt(17), DevicePt(19));
    Select(ThinPen(4));
    Dot(DevicePt(17), 2.5);
    Text16_26Page2();
}

void Step17() {
    Line(ThinPen(4), DevicePt(19), DevicePt(F1));
    Select(ThickPen(4));
    Line(DevicePt(3), DevicePt(20));
    Line(DevicePt(4), DevicePt(21));
}

void Step18() {
    Line(ThinPen(4), DevicePt(20), DevicePt(F2));
    Line(ThickPen(4), DevicePt(5), DevicePt(23));
}

void Step19() {
    Line(ThinPen(4), DevicePt(21), DevicePt(F2));
    Line(ThickPen(4), DevicePt(6), DevicePt(22));
}

void Step20() {
    Path({DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23)});
    Line(DevicePt(23), DevicePt(20));
}

void Step21() {
    Line(ThickPen(14), DeviceXY(19, Base), DevicePt(19));
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Line(DevicePt(19), DevicePt(F1));
    Dot(DevicePt(17), 2.5);
    Line(ThickPen(6), DeviceXY(51, Base), DevicePt(51));
    Line(ThickPen(5), DeviceXY(15, Base), DeviceXY(16, Base));
    Select(ThinPen(4));
    Line(DevicePt(F1), DeviceXY(51, Base));
    Line(DevicePt(3), DevicePt(17));
    Dot(DeviceXY(51, Base), 2.5);
}

void Step22() {
    Select(ThinPen(0));
    const Pt b15 = DeviceXY(15, Base), b29 = DeviceXY(29, Base);
    Line(b15, {b15.x, b15.y + Sy(30)});
    Line(b29, {b29.x, b29.y + Sy(30)});
    Line({b15.x, b15.y + Sy(25)}, {b29.x, b29.y + Sy(25)});
    const Pt top = DeviceXY(51, 34), q = DevicePt(51);
    Line(top, {top.x - Sx(30), top.y});
    Line(q, {q.x - Sx(30), q.y});
    Line({top.x - Sx(25), top.y}, {q.x - Sx(25), q.y});
    Line({q.x - Sx(25), q.y + Sy(40)}, {q.x - Sx(45), q.y + Sy(40)});
    Line(ThickPen(5), top, q);
    Select(ThinPen(4));
    Dot(DeviceXY(51, Base), 2.5);
    Dot(top, 2.5);
    Dot(DeviceXY(29, Base), 2.5);
    Labels(18, 0, 3, {LabelNear(DevicePt(15), 30, 6, "d"), LabelNear(DevicePt(51), -40, 20, "d")});
}

void Step23() {
    Line(ThinPen(4), DeviceXY(51, 34), DevicePt(F1));
    Dot(DeviceXY(51, Base), 2.5);
    Dot(DevicePt(52), 2.5);
}

void Step24() {
    Line(ThinPen(4), DevicePt(53), DevicePt(F2));
    Dot(DevicePt(52), 2.5);
}

void Step25() {
    Path(ThickPen(4), {DevicePt(32), DevicePt(54), DevicePt(55), DevicePt(30)});
    Line(DevicePt(32), DevicePt(47));
}

void Step26() {
    Select(ThinPen(4));
    Line(DevicePt(54), DevicePt(F1));
    Line(DevicePt(55), DevicePt(F1));
    Path(ThickPen(4), {DevicePt(47), DevicePt(56), DevicePt(54)});
    Select(ThinPen(4));
    Dot(DevicePt(F1), 2);
}

void Step27() {
    Select(ThickPen(4));
    Line(DevicePt(56), DevicePt(57));
    Line(DevicePt(47), DevicePt(58));
    Select(ThinPen(14));
    Line(DevicePt(30), DevicePt(F1));
    Line(DevicePt(46), DevicePt(49));
    Line(DevicePt(55), DevicePt(F1));
    Select(ThinPen(4));
    Line(DevicePt(46), DevicePt(F1));
    Line(DevicePt(59), DevicePt(F1));
    Select(HiddenPen);
    Line(DevicePt(57), DevicePt(59));
    Line(DevicePt(30), DevicePt(46));
    Line(DevicePt(46), DevicePt(59));
    Line(DevicePt(59), DevicePt(55));
}

void Step28() {
    Select(ThickPen(14));
    Line(DevicePt(3), DevicePt(5));
    Path({DevicePt(5), DevicePt(6), DevicePt(4)});
    Path({DevicePt(6), DevicePt(22), DevicePt(23)});
    Line(DevicePt(21), DevicePt(22));
    Select(ThickPen(4));
    Line(DevicePt(3), DevicePt(30));
    Line(DevicePt(5), DevicePt(32));
    Select(HiddenPen);
    Path({DevicePt(5), DevicePt(6), DevicePt(4)});
    Path({DevicePt(6), DevicePt(22), DevicePt(23)});
    Line(DevicePt(21), DevicePt(22));
}

// ------------------------------------------- steps 29-48: the rounded top
// The block with the niche's opening, the hidden edges dashed.
void BlockEdges() {
    Select(ThickPen(4));
    Path({DevicePt(5), DevicePt(32), DevicePt(47), DevicePt(58)});
    Line(DevicePt(3), DevicePt(30));
    Path({DevicePt(3), DevicePt(20), DevicePt(21), DevicePt(4), DevicePt(3)});
    Path({DevicePt(20), DevicePt(23), DevicePt(5)});
}
void HiddenBlockEdges() {
    Select(HiddenPen);
    Path({DevicePt(5), DevicePt(6), DevicePt(4)});
    Path({DevicePt(23), DevicePt(22), DevicePt(6)});
    Line(DevicePt(21), DevicePt(22));
    Line(DevicePt(57), DevicePt(59));
    Line(DevicePt(30), DevicePt(46));
}

Pt Centre() { return DeviceXY(18, 61); }
void QuarterCircle() {
    const Pt q61 = DevicePt(61);
    DrawArc(CurveBox::Pixels(Trunc(DevicePt(18).x - Sx(ArchRadius)), Trunc(DevicePt(34).y), Trunc(q61.x),
                             Trunc(q61.y + Sy(ArchRadius))),
            q61, DeviceXY(18, 34));
}
void FrontArches() {
    DrawPointPathScaled(FrontLeftArch);
    DrawPointPathScaled(FrontRightArch);
}

void Step29() {
    ComputeArch();
    ClearScreen();
    HorizonAndBaseLines();
    BlockEdges();
    Path({DevicePt(32), DevicePt(54), DevicePt(55), DevicePt(30)});
    Path({DevicePt(54), DevicePt(56), DevicePt(57)});
    Line(DevicePt(56), DevicePt(47));
    HiddenBlockEdges();
    Line(DevicePt(59), DevicePt(55));
    Path({DevicePt(58), DevicePt(46), DevicePt(59)});
    Line(ThickPen(5), DevicePt(28), DevicePt(29));
    Select(ThinPen(5));
    Line(DevicePt(28), DevicePt(30));
    Line(DevicePt(29), DevicePt(32));
    Line(DevicePt(25), DevicePt(26));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(30), DevicePt(32));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    Select(ColorBrush(14));
    Dots({DevicePt(25), DevicePt(26)}, 2.5);
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), -5, 3, "P"), LabelNear(DevicePt(25), 30, 3, "R")});
    Labels(17, 0, 3, {LabelNear(DevicePt(F1), -4, 3, "F1")});
    Text16_26Page3();
}

void Step30() {
    Line(ThickPen(6), DeviceXY(18, Base), Centre());
    Select(ThickPen(5));
    Line(DeviceXY(18, 34), Centre());
    Line(Centre(), DevicePt(61));
    Select(ThickPen(4));
    QuarterCircle();
    Select(ThinPen(4));
    Line(DevicePt(26), DeviceXY(26, 60));
    Line(DevicePt(3), DeviceXY(18, Base));
    Path({DevicePt(55), DeviceXY(18, 34), DeviceXY(61, 34), DevicePt(61)});
    Dot(Centre(), 2.5);
    Labels(18, 0, 3, {LabelNear(Centre(), 35, 4, "R")});
}

void Step31() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(DevicePt(26), DeviceXY(26, 60));
    Line(Centre(), DevicePt(F2));
    Dot(Centre(), 2.5);
    Dot(DevicePt(26), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(62), DevicePt(63), DevicePt(64), DevicePt(60)}, 2.5);
    Labels(18, 0, 3, {{Sx(35), DevicePt(Right).y, 0, -45, "к  F2"}});
}

void Step32Lines() {
    Line(Centre(), DeviceXY(61, 34));
    Line(DevicePt(54), DevicePt(62));
    Line(DevicePt(55), DevicePt(62));
    Path({DevicePt(65), DeviceXY(18, 65), DevicePt(F2)});
}

void Step32() {
    Select(ThinPen(4));
    Step32Lines();
    Dot(Centre(), 2.5);
    Select(ThinPen(9));
    Dots({DevicePt(62), DevicePt(65), DevicePt(66), DevicePt(67)}, 2.5);
}

void Step33() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Step32Lines();
    Dot(DevicePt(65), 2.5);
    Select(ThickPen(4));
    QuarterCircle();
    Select(ThinPen(4));
    Line(Centre(), DeviceXY(61, 68));
    Dot(Centre(), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(62), DevicePt(66), DevicePt(67), DevicePt(69)}, 2.5);
}

void Step34() {
    Select(ThinPen(4));
    Path({DevicePt(68), DeviceXY(18, 68), DevicePt(F2)});
    Path({DevicePt(70), DevicePt(62), DevicePt(71)});
    Select(ThinPen(9));
    Dot(DevicePt(62), 2.5);
}

void Step35() {
    Path(ThinPen(4), {DevicePt(69), DeviceXY(18, 69), DevicePt(F2)});
    Select(ThinPen(9));
    Dots({DevicePt(72), DevicePt(73)}, 2.5);
}

void Step36() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Path({DevicePt(68), DeviceXY(18, 68), DevicePt(F2)});
    Path({DevicePt(70), DevicePt(62), DevicePt(71)});
    Path({DevicePt(69), DeviceXY(18, 69), DevicePt(F2)});
    Line(Centre(), DevicePt(68));
    Dot(DevicePt(69), 2.5);
    Select(ThickPen(4));
    QuarterCircle();
    Select(ThinPen(4));
    Path({Centre(), DeviceXY(61, 74), DeviceXY(61, 34)});
    Dot(Centre(), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(62), DevicePt(72), DevicePt(73), DevicePt(75)}, 2.5);
}

void Step37Lines() {
    Path({DevicePt(74), DeviceXY(18, 74), DevicePt(F2)});
    Line(DeviceXY(18, 34), DeviceXY(18, 74));
    Path({DevicePt(76), DevicePt(62), DevicePt(77)});
    Line(DevicePt(54), DevicePt(77));
    Line(DevicePt(55), DevicePt(76));
}

void Step37() {
    Select(ThinPen(4));
    Step37Lines();
    Select(ThinPen(9));
    Dot(DevicePt(62), 2.5);
}

void Step38() {
    Path(ThinPen(4), {DevicePt(75), DeviceXY(18, 75), DevicePt(F2)});
    Select(ThinPen(9));
    Dots({DevicePt(78), DevicePt(79)}, 2.5);
}

void Step39() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Path({Centre(), DeviceXY(61, 74), DeviceXY(61, 34)});
    Path({DevicePt(75), DeviceXY(18, 75), DevicePt(F2)});
    Step37Lines();
    Dot(DevicePt(75), 2.5);
    Select(ThickPen(4));
    FrontArches();
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(64), DevicePt(72), DevicePt(66), DevicePt(78), DevicePt(60), DevicePt(79), DevicePt(67), DevicePt(73), DevicePt(63)}, 2.5);
}

void Step40() {
    ClearScreen();
    HorizonAndBaseLines();
    BlockEdges();
    Line(DevicePt(32), DevicePt(64));
    Line(DevicePt(63), DevicePt(30));
    Line(DevicePt(56), DevicePt(57));
    Line(DevicePt(56), DevicePt(47));
    FrontArches();
    HiddenBlockEdges();
    Line(DevicePt(46), DevicePt(59));
    Line(DevicePt(58), DevicePt(46));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(30), DevicePt(32));
    Dot(DeviceXY(S, Right), 2.5);
    Select(ColorBrush(14));
    Dot(DeviceXY(F1, Right), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(62), DevicePt(78), DevicePt(79), DevicePt(72), DevicePt(73), DevicePt(66), DevicePt(67), DevicePt(63), DevicePt(64), DevicePt(60)}, 2.5);
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, 0, 3, {LabelNear(DevicePt(F1), -4, 3, "F1")});
    Text16_26Page3();
}

void Step41Lines() {
    Line(DevicePt(60), DevicePt(F1));
    Line(DevicePt(64), DevicePt(F1));
    Line(DevicePt(63), DevicePt(F1));
    Line(DevicePt(62), DevicePt(F1));
    Line(DevicePt(80), DevicePt(82));
}

void Step41() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Step41Lines();
    Dot(DevicePt(F1), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(60), DevicePt(64), DevicePt(63), DevicePt(62), DevicePt(80), DevicePt(81), DevicePt(82), DevicePt(101)}, 2.5);
}

// The construction of the back points of a pair of sample points: the lines
// to F1, the feet and their lines to F1, the verticals at the back.
void SampleLines(int f1, int g1, int b1, int t1, int f2, int g2, int b2, int t2) {
    Line(DevicePt(f1), DevicePt(F1));
    Path({DevicePt(f1), DevicePt(g1), DevicePt(F1)});
    Line(DevicePt(b1), DevicePt(t1));
    Line(DevicePt(f2), DevicePt(F1));
    Path({DevicePt(f2), DevicePt(g2), DevicePt(F1)});
    Line(DevicePt(b2), DevicePt(t2));
}

struct SamplePair {
    int f1, g1, b1, t1, f2, g2, b2, t2;
    void Draw() const { SampleLines(f1, g1, b1, t1, f2, g2, b2, t2); }
};
constexpr SamplePair Pairs[] = {
    {66, 83, 84, 85, 67, 103, 104, 105},
    {72, 86, 87, 88, 73, 106, 107, 108},
    {78, 89, 90, 91, 79, 109, 110, 111},
};

void ShowPair(int n) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Pairs[n].Draw();
    Dot(DevicePt(F1), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(Pairs[n].t1), DevicePt(Pairs[n].t2)}, 2.5);
}

void PutOutPair(int n) {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Pairs[n].Draw();
    Select(ThinPen(4));
    Dot(DevicePt(F1), 2.5);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(Pairs[n].t1), DevicePt(Pairs[n].t2)}, 2.5);
}

void Step42() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Step41Lines();
    ShowPair(0);
}
void Step43() { PutOutPair(0); }
void Step44() { ShowPair(1); }
void Step45() { PutOutPair(1); }
void Step46() { ShowPair(2); }

void Step47() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Pairs[2].Draw();
    Line(DevicePt(32), DevicePt(30));
    Dots({DevicePt(62), DevicePt(82)}, 2.5);
    Line(ThickPen(4), DevicePt(30), DevicePt(63));
    Select(ThinPen(4));
    Dot(DevicePt(F1), 2.5);
    Dots({DevicePt(62), DevicePt(82)}, 2);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(91), DevicePt(111)}, 2.5);
}

void Step48() {
    Select(ThickPen(14));
    Line(DevicePt(47), DevicePt(56));
    Line(DevicePt(56), DevicePt(57));
    Select(ThinPen(14));
    Line(DevicePt(46), DevicePt(59));
    Line(DevicePt(57), DevicePt(59));
    Select(ThickPen(4));
    Line(DevicePt(47), DevicePt(81));
    DrawPointPathScaled(BackLeftArch.data(), 18);
    FrontArches();
    Select(HiddenPen);
    Line(DevicePt(46), DevicePt(101));
    DrawPointPathScaled(BackRightArch.data(), 17);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(80), DevicePt(81), DevicePt(101), DevicePt(85), DevicePt(105), DevicePt(88), DevicePt(108), DevicePt(91), DevicePt(111)}, 2.5);
}

// --------------------------------------------- steps 49-63: the shadows
void Arches() {
    FrontArches();
    DrawPointPathScaled(BackLeftArch);
}

// The own shadows painted again: the jamb's face and the soffit, their
// edges, and the horizon over the niche.
void OwnShadowsAgain() {
    Select(ThinPen(8));
    Select(OwnBrush);
    DrawPolygon(JambFace);
    Select(ThickPen(4));
    FillPointPathScaled(Soffit);
    Arches();
    Path({DevicePt(64), DevicePt(32), DevicePt(47), DevicePt(81)});
}
// The horizon over the jamb's face and across the back wall of the niche,
// where the ray figures put out in white have crossed it.
void HorizonOverNiche() { Line(ThinPen(0), DeviceXY(5, Right), DeviceXY(46, Right)); }

void Step49() {
    ComputeShadows();
    ClearScreen();
    Select(ThinPen(0));
    Line({0, DevicePt(Right).y}, {Sx(600), DevicePt(Right).y});
    Line({0, DevicePt(Base).y}, {Sx(600), DevicePt(Base).y});
    Select(ThickPen(4));
    Path({DevicePt(5), DevicePt(32), DevicePt(47), DevicePt(58)});
    Line(DevicePt(3), DevicePt(30));
    Path({DevicePt(3), DevicePt(20), DevicePt(21), DevicePt(4), DevicePt(3)});
    Path({DevicePt(20), DevicePt(23), DevicePt(5)});
    Line(DevicePt(32), DevicePt(64));
    Line(DevicePt(63), DevicePt(30));
    Line(DevicePt(47), DevicePt(81));
    Arches();
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, 0, 3, {LabelNear(DevicePt(F1), -4, -20, "F1")});
}

void Step50() {
    Select(ThickPen(4));
    Select(OwnBrush);
    DrawPolygon(SideFace);
    Select(ThinPen(0));
    LineAcross(DevicePt(Right).y);
    LineAcross(DevicePt(Base).y);
    Line(ThinPen(2), DeviceXY(L1, Right), {DeviceXY(L1, Right).x, static_cast<double>(ScreenHeight)});
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(DeviceXY(L1, Right), 2.5);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({DevicePt(32), DevicePt(64), DevicePt(3), DevicePt(20), DevicePt(4), DevicePt(21)}, 2.5);
    const Pt a = {DevicePt(32).x - Sx(18), DevicePt(64).y - Sy(8)};
    Labels(18, 0, 3, {LabelNear(DevicePt(32), -20, -25, "A"),
              LabelNear(a, 0, 0, "A"),
              LabelNear(DevicePt(3), -20, -25, "B"),
              LabelNear(DevicePt(20), -17, 8, "B"),
              LabelNear(DevicePt(4), -22, -18, "C"),
              LabelNear(DevicePt(21), -3, -25, "C"),
              LabelNear(DeviceXY(L1, Right), -5, -22, "L"),
              {DevicePt(L1).x, DevicePt(Base).y, 9, -100, "к  L"}});
    Labels(14, 0, 0,
           {LabelNear(DeviceXY(L1, Right), 5, -14, "1"), LabelNear(DevicePt(32), -9, -17, "1"), LabelNear(DevicePt(3), -9, -17, "1"),
            LabelNear(DevicePt(4), -11, -10, "1")});
    Text16_26Page4();
}

void Step51() {
    Line(ThinPen(9), DevicePt(3), DeviceXY(L1, Right));
    Select(ThickPen(9));
    DrawCircleNeedle(0.75 * tx[L1] + 0.25 * tx[3], 0.75 * ty[Right] + 0.25 * ty[3], 13, d.Slope(3, L1), 0);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(DevicePt(3), 2.5);
}

void Step52() {
    Select(ThinPen(9));
    Line(DevicePt(20), DevicePt(L));
    Line(DevicePt(3), DeviceXY(L1, Right));
    Select(ThickPen(9));
    DrawCircleNeedle(0.6 * tx[L] + 0.4 * tx[20], 0.6 * ty[L] + 0.4 * ty[20], 13, d.Slope(20, L), 0);
    Select(ThinPen(4));
    Dots({DevicePt(124), DevicePt(20)}, 2.5);
    Labels(16, 0, 0, {LabelNear(DevicePt(124), 9, -4, "1*")});
}

void Step53() {
    Select(ThinPen(9));
    Line(DevicePt(21), DevicePt(125));
    Path({DevicePt(4), DevicePt(125), DevicePt(124)});
    Select(ThinPen(4));
    Dots({DevicePt(124), DevicePt(125), DevicePt(21), DevicePt(4)}, 2.5);
    Labels(16, 0, 0, {LabelNear(DevicePt(125), 5, -15, "2*")});
}

void Step54() {
    Line(ThinPen(9), DevicePt(125), DevicePt(126));
    Select(ThinPen(4));
    Dot(DevicePt(125), 2.5);
}

void Step55() {
    Select(ThinPen(7));
    Select(CastBrush);
    DrawPolygon(GroundShadow);
    Path(ThickPen(4), {DevicePt(3), DevicePt(4), DevicePt(21)});
    Line(ThinPen(9), DevicePt(4), DevicePt(125));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({DevicePt(3), DevicePt(4), DevicePt(21), DevicePt(125), DevicePt(124)}, 2.5);
}

void Step56() {
    OwnShadowsAgain();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({DevicePt(32), DevicePt(64)}, 2.5);
    HorizonOverNiche();
}

// The name of the shadow of A on the back wall; written again after a ray
// figure through it is put out in white.
void Label3Star() { Labels(16, 0, 0, {LabelNear(DevicePt(123), 5, 4, "3*")}); }

void Step57Lines() {
    Line(DevicePt(32), DevicePt(122));
    Path({DevicePt(64), DevicePt(123), DevicePt(122)});
}

void Step57() {
    Select(ThinPen(9));
    Step57Lines();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({DevicePt(123), DevicePt(32), DevicePt(64)}, 2.5);
    Label3Star();
}

// The ray figure of one arch point: the point, its foot, the foot of its
// shadow, the shadow.
struct RayFigure {
    int f, g, b, t;
    void Draw() const { Path({DevicePt(f), DevicePt(g), DevicePt(b), DevicePt(t), DevicePt(f)}); }
};
constexpr RayFigure Figures[] = {{72, 86, 132, 133}, {66, 83, 130, 131}, {78, 89, 134, 135}, {60, 26, 136, 137}};

void Step58() {
    Select(ThinPen(14));
    Step57Lines();
    OwnShadowsAgain();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(DevicePt(32), DevicePt(30));
    Select(ThinPen(9));
    Figures[0].Draw();
    HorizonOverNiche();
    Select(ThinPen(4));
    Dots({DevicePt(32), DevicePt(64), DevicePt(133)}, 2.5);
}

// Steps 59-61: the figure before put out, the own shadows painted again,
// the next figure.
void NextFigure(int n, std::initializer_list<int> marks) {
    Select(ThinPen(14));
    Figures[n - 1].Draw();
    Label3Star();
    OwnShadowsAgain();
    Select(ThinPen(9));
    Figures[n].Draw();
    HorizonOverNiche();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : marks) Dot(DevicePt(i), 2.5);
}

void Step59() { NextFigure(1, {32, 64, 133, 131}); }
void Step60() { NextFigure(2, {32, 64, 131, 135}); }
void Step61() { NextFigure(3, {32, 64, 135, 137}); }

void Step62() {
    Select(ThinPen(14));
    Figures[3].Draw();
    Line(DevicePt(32), DevicePt(30));
    Label3Star();
    OwnShadowsAgain();
    HorizonOverNiche();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    DrawPointPathScaled(ShadowCurve);
    Path({DevicePt(32), DevicePt(122), DevicePt(123)});
    Path({DevicePt(3), DevicePt(124), DevicePt(125), DevicePt(126)});
    Dots({DevicePt(137), DevicePt(135), DevicePt(131), DevicePt(133), DevicePt(123), DevicePt(32), DevicePt(64)}, 2.5);
}

void Step63() {
    ClearScreen();
    Select(ThinPen(7));
    Select(CastBrush);
    DrawPolygon(GroundShadow);
    DrawPolygon(FloorShadow);
    FillPointPathScaled(CastOutline);
    Select(ThickPen(4));
    Select(OwnBrush);
    DrawPolygon(SideFace);
    DrawPolygon(JambFace);
    FillPointPathScaled(Soffit);
    Arches();
    Path({DevicePt(63), DevicePt(30), DevicePt(3)});
    Line(DevicePt(47), DevicePt(58));
    Path({DevicePt(20), DevicePt(23), DevicePt(5), DevicePt(32)});
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(DeviceXY(S, Right), 2.5);
    Select(ThinPen(0));
    Line({0, DevicePt(Right).y}, DeviceXY(5, Right));
    Line(DeviceXY(4, Right), DevicePt(Right));
    Line({0, DevicePt(Base).y}, DeviceXY(Right, Base));
    HorizonLabels();
    Labels(18, 0, 3, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Text16_26Page4();
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12,
    Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25,
    Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38,
    Step39, Step40, Step41, Step42, Step43, Step44, Step45, Step46, Step47, Step48, Step49, Step50, Step51,
    Step52, Step53, Step54, Step55, Step56, Step57, Step58, Step59, Step60, Step61, Step62, Step63,
};

}  // namespace

void Illustration16_26() { RunStep(Steps); }
