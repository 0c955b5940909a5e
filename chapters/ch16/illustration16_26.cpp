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
constexpr Brush CastBrush = ColorBrush(Grey);

// The point table (design units).  The horizon's right end, the vanishing
// points F2 and F1, the block's front corner C3 with the corners C4 (towards
// F1), C5 (towards F2) and the hidden back corner C6; the centre of the arc
// over F1 F2, the station point S, the measuring points N1, N2 and a point
// of the base line.  On the base line: the measures of C4 and C3 from N1,
// of C5 and C3 from N2, the traces of the lines C3-F1, C3-F2 and C5-F1 (the
// last raised to the block's height, its x the vertical measuring the
// niche), the measures of the niche's centre, jambs and depth.  HeightTop
// is the block's true height over the trace of C3-F1, NicheHeight the
// niche's over the trace of C5-F1; C3Top .. C6Top the block's top corners.
// On the front face: the niche's centre and jambs (the left jamb A), their
// tops, and the niche's height on the edges through C5 and C3; DepthRight,
// DepthLeft the niche's depth on the block's side edges, BackCentre and the
// back jambs with their tops where the back wall meets floor and ceiling.
// clang-format off
enum : int {
    Right = 0, F2, F1, C3, C4, C5, C6, ArcCentre, S, N1 = 10, N2, MeasureC4, MeasureC3ByN1, Base, MeasureC5,
    MeasureC3ByN2, TraceC3F1, TraceC3F2, HeightTop, C3Top, C4Top, C6Top, C5Top, MeasureCentre = 25, NicheCentre,
    MeasureRightJamb = 28, MeasureLeftJamb, RightJamb, LeftJamb = 32, NicheHeight = 34, MeasureDepth = 38,
    DepthRight, DepthLeft, DepthRightTop, DepthLeftTop, BackCentre = 45, BackRightJamb, BackLeftJamb,
    AboveBackRightJamb = 49, TraceC5F1 = 51, NicheHeightOnC5, NicheHeightOnC3, LeftJambTop, RightJambTop,
    BackLeftJambTop, BackTopAtRightJamb, BackFootAtRightJamb, BackRightJambTop, D,
    // The arch, once D is done with: its key in the picture (in D's slot);
    // the true-size circle's right end at its centre's height (its centre
    // is at the x of TraceC3F2); the front arch's centre and springings
    // (the left one A'); three sample points on the circle (at 45 degrees,
    // low and high), on the square around it and carried to both jambs and
    // onto both halves of the front arch; the back arch's key, springings
    // and centre; for each sample point of the front arch its foot on the
    // floor, that foot carried to the back wall and the point above it on
    // the back arch.
    FrontKey = D, CircleRight, FrontArchCentre, RightSpringing, LeftSpringing, CircleDiagonal, DiagonalLeft,
    DiagonalRight, SquareLow, CircleLow, LowOnRightJamb, LowOnLeftJamb, LowLeft, LowRight, SquareHigh, CircleHigh,
    HighOnRightJamb, HighOnLeftJamb, HighLeft, HighRight, BackKey, BackLeftSpringing, BackArchCentre,
    DiagonalLeftFoot, DiagonalLeftBackFoot, DiagonalLeftBack, LowLeftFoot, LowLeftBackFoot, LowLeftBack,
    HighLeftFoot, HighLeftBackFoot, HighLeftBack, BackRightSpringing = 101, DiagonalRightFoot = 103,
    DiagonalRightBackFoot, DiagonalRightBack, LowRightFoot, LowRightBackFoot, LowRightBack, HighRightFoot,
    HighRightBackFoot, HighRightBack,
    // The shadows: the light's foot L1 on the horizon and L; the ray of A's
    // foot meeting the back wall's foot line and the shadow of A' above it
    // (3*); the shadows of the top corners C3Top, C4Top on the ground (1*,
    // 2*) and where the shadow of the top edge from C4Top reaches the x of
    // C4; for three arch points and the key, the foot of the shadow on the
    // back wall and the shadow.
    L1 = 120, L, ShadowFoot3, Shadow3, Shadow1, Shadow2, Shadow2OnC4, DiagonalShadowFoot = 130, DiagonalShadow,
    LowShadowFoot, LowShadow, HighShadowFoot, HighShadow, KeyShadowFoot, KeyShadow,
};
// clang-format on

// The halves of the front arch and of the back arch (design units,
// truncated): point 0 at the springing, point k at 5k degrees up from it,
// point 17 at the key; the back left half runs on to the front right
// half's point at 40 degrees.
std::array<POINT, 18> FrontLeftArch, FrontRightArch, BackRightArch;
std::array<POINT, 19> BackLeftArch;
// The shadow curve on the back wall of the niche: Shadow3, the shadows of
// the front left half's points, the key's shadow, a unit above the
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
    const Pt onLevel = IntersectLines({tx[i], ty[i]}, d.Slope(i, j), {0, y}, 0);
    d.Set(into, onLevel.x, onLevel.y);
}
// The y at x of the line through (px, py) and (qx, qy).
double YOnLineThrough(double px, double py, double qx, double qy, double x) {
    return py + (x - px) * (qy - py) / (qx - px);
}

// ------------------------------------------------------------ the geometry
// The radius of the arc over F1 F2 about ArcCentre; the radii of the swings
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
    CrossLevel(TraceC3F1, C3, F1, base);
    CrossLevel(TraceC3F2, C3, F2, base);
    d.Meet(C6, C4, d.Slope(C4, F2), C5, d.Slope(C5, F1));
    ArcRadius = (tx[F1] - tx[F2]) / 2;
    d.Set(ArcCentre, tx[F1] - ArcRadius, 340);
    const double dx = tx[C4] + 20 * s - tx[ArcCentre];
    d.Set(S, tx[C4] + 20 * s, 340 - ClampedRoot(ArcRadius * ArcRadius - dx * dx));
    d.Set(D, tx[S] - 0.95 * (ty[Right] - ty[S]), 340);
    const double height = ty[Right] - ty[S];
    SwingRadius1 = std::sqrt(height * height + (tx[F1] - tx[S]) * (tx[F1] - tx[S]));
    d.Set(N1, tx[F1] - SwingRadius1, 340);
    SwingRadius2 = std::sqrt(height * height + (tx[F2] - tx[S]) * (tx[F2] - tx[S]));
    d.Set(N2, tx[F2] + SwingRadius2, 340);
    CrossLevel(MeasureC4, N1, C4, base);
    CrossLevel(MeasureC3ByN1, N1, C3, base);
    CrossLevel(MeasureC5, N2, C5, base);
    CrossLevel(MeasureC3ByN2, N2, C3, base);
    d.Set(MeasureCentre, (tx[MeasureC5] + tx[MeasureC3ByN2]) / 2, base);
    d.Set(MeasureRightJamb, 0.22 * tx[MeasureC5] + 0.78 * tx[MeasureC3ByN2], base);
    d.Set(MeasureLeftJamb, 0.78 * tx[MeasureC5] + 0.22 * tx[MeasureC3ByN2], base);
    d.Meet(NicheCentre, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureCentre));
    d.Meet(RightJamb, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureRightJamb));
    d.Meet(LeftJamb, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureLeftJamb));
    d.Set(MeasureDepth, 0.1 * tx[TraceC3F1] + 0.9 * tx[TraceC3F2], base);
    d.Meet(DepthRight, C3, d.Slope(C3, F1), N1, d.Slope(N1, MeasureDepth));
    d.Meet(DepthLeft, C5, d.Slope(C5, F1), DepthRight, d.Slope(DepthRight, F2));
    d.Meet(BackCentre, NicheCentre, d.Slope(NicheCentre, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    d.Meet(BackRightJamb, RightJamb, d.Slope(RightJamb, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    d.Meet(BackLeftJamb, LeftJamb, d.Slope(LeftJamb, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    CrossLevel(TraceC5F1, C5, F1, base);

    d.Set(HeightTop, tx[TraceC3F1], ty[TraceC3F1] - 500 * s);
    PointAtX(d, C3Top, F1, d.Slope(F1, HeightTop), tx[C3]);
    PointAtX(d, C4Top, F1, d.Slope(F1, HeightTop), tx[C4]);
    PointAtX(d, C5Top, F2, d.Slope(F2, C3Top), tx[C5]);
    PointAtX(d, C6Top, F2, d.Slope(F2, C4Top), tx[C6]);
    PointAtX(d, DepthRightTop, F1, d.Slope(F1, C3Top), tx[DepthRight]);
    PointAtX(d, DepthLeftTop, F1, d.Slope(F1, C5Top), tx[DepthLeft]);
    PointAtX(d, AboveBackRightJamb, F2, d.Slope(DepthRightTop, DepthLeftTop), tx[BackRightJamb]);
    const double lift = std::abs(tx[MeasureRightJamb] - tx[MeasureC3ByN2]) + 6;
    d.Set(NicheHeight, tx[TraceC5F1], ty[HeightTop] + lift);
    PointAtX(d, NicheHeightOnC5, F1, d.Slope(F1, NicheHeight), tx[C5]);
    PointAtX(d, NicheHeightOnC3, F2, d.Slope(F2, NicheHeightOnC5), tx[C3]);
    PointAtX(d, LeftJambTop, F2, d.Slope(F2, NicheHeightOnC5), tx[LeftJamb]);
    PointAtX(d, RightJambTop, F2, d.Slope(F2, NicheHeightOnC5), tx[RightJamb]);
    PointAtX(d, BackLeftJambTop, F1, d.Slope(F1, LeftJambTop), tx[BackLeftJamb]);
    PointAtX(d, BackTopAtRightJamb, F2, d.Slope(F2, BackLeftJambTop), tx[RightJamb]);
    PointAtX(d, BackFootAtRightJamb, F2, d.Slope(F2, BackLeftJamb), tx[RightJamb]);
    PointAtX(d, BackRightJambTop, F1, d.Slope(F1, RightJambTop), tx[BackRightJamb]);
    ty[TraceC5F1] = ty[HeightTop];
    CopyTableToDevice(0, 99);
}

// The front arch points for the angle a (radians, negative upwards) of the
// true-size circle: on the left and the right jamb.
void FrontPoints(double a, Pt* left, Pt* right) {
    const double r = ArchRadius, cx = tx[TraceC3F2], cy = ty[CircleRight];
    const double yc = cy + r * std::sin(a), ys = cy + r * std::tan(a);
    const Pt f2 = d.Stored(F2);
    const Pt onLeftJamb = {tx[LeftJamb], YOnLineThrough(f2.x, f2.y, cx, ys, tx[LeftJamb])};
    const Pt onRightJamb = {tx[RightJamb], YOnLineThrough(f2.x, f2.y, cx, ys, tx[RightJamb])};
    *left = Meet(f2, Slope(f2, {cx, yc}), d.Stored(FrontArchCentre), Slope(d.Stored(FrontArchCentre), onLeftJamb));
    *right = Meet(f2, Slope(f2, {cx, yc}), d.Stored(FrontArchCentre), Slope(d.Stored(FrontArchCentre), onRightJamb));
}

// The foot of a front point on the front ground line (under it, on F2-LeftJamb).
Pt FrontFoot(Pt f) { return {f.x, YOnLineThrough(tx[F2], ty[F2], tx[LeftJamb], ty[LeftJamb], f.x)}; }
// The back point of a front point, carried to the back wall through F1.
Pt BackPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(F1), Slope(d.Stored(F1), g));
    return {b.x, YOnLineThrough(tx[F1], ty[F1], f.x, f.y, b.x)};
}
// The shadow of a front point on the back wall of the niche.
Pt ShadowPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(L1), Slope(d.Stored(L1), g));
    return {b.x, YOnLineThrough(tx[L], ty[L], f.x, f.y, b.x)};
}

void CircleHit(int into, double x, double y) {
    const double cx = tx[TraceC3F2], cy = ty[CircleRight];
    const Crossings intoCrossings = PointsAlong({cx, cy}, Slope(cx, cy, x, y), ArchRadius);
    d.Set(into, intoCrossings.b);
}

// The sample points of the front arch in pairs, the left and the right
// half's point at the same height: each point, its foot on the floor, that
// foot carried to the back wall and the point above it on the back arch.
struct BackSample {
    int point, foot, backFoot, back;
};
constexpr BackSample Samples[] = {
    {DiagonalLeft, DiagonalLeftFoot, DiagonalLeftBackFoot, DiagonalLeftBack},
    {DiagonalRight, DiagonalRightFoot, DiagonalRightBackFoot, DiagonalRightBack},
    {LowLeft, LowLeftFoot, LowLeftBackFoot, LowLeftBack},
    {LowRight, LowRightFoot, LowRightBackFoot, LowRightBack},
    {HighLeft, HighLeftFoot, HighLeftBackFoot, HighLeftBack},
    {HighRight, HighRightFoot, HighRightBackFoot, HighRightBack},
};

void ComputeArch() {
    // The key of the front arch takes the slot of D.
    PointAtX(d, FrontKey, F2, d.Slope(F2, LeftJambTop), tx[NicheCentre]);
    ArchRadius = tx[MeasureRightJamb] - tx[MeasureCentre];
    const double r = ArchRadius;
    d.Set(CircleRight, tx[TraceC3F2] + r, ty[NicheHeight] + r);
    const double cx = tx[TraceC3F2], cy = ty[CircleRight];
    const Pt f2 = d.Stored(F2);
    d.Set(FrontArchCentre, tx[NicheCentre], YOnLineThrough(f2.x, f2.y, cx, cy, tx[NicheCentre]));
    d.Set(RightSpringing, tx[RightJamb], YOnLineThrough(f2.x, f2.y, cx, cy, tx[RightJamb]));
    d.Set(LeftSpringing, tx[LeftJamb], YOnLineThrough(f2.x, f2.y, cx, cy, tx[LeftJamb]));
    const Crossings circleDiagonalCrossings = PointsAlong({cx, cy}, (cy - ty[NicheHeight]) / (cx - tx[CircleRight]), r);
    d.Set(CircleDiagonal, circleDiagonalCrossings.b);
    d.Set(DiagonalLeft, Meet(f2, Slope(f2, {cx, ty[CircleDiagonal]}), d.Stored(FrontArchCentre),
                             Slope(d.Stored(FrontArchCentre), d.Stored(LeftJambTop))));
    d.Set(DiagonalRight, Meet(f2, Slope(f2, {cx, ty[CircleDiagonal]}), d.Stored(FrontArchCentre),
                              Slope(d.Stored(FrontArchCentre), d.Stored(RightJambTop))));
    const double rise = 45;
    d.Set(SquareLow, tx[CircleRight], cy - rise);
    CircleHit(CircleLow, tx[SquareLow], ty[SquareLow]);
    d.Set(LowOnRightJamb, tx[RightJamb], YOnLineThrough(f2.x, f2.y, cx, ty[SquareLow], tx[RightJamb]));
    d.Set(LowOnLeftJamb, tx[LeftJamb], YOnLineThrough(f2.x, f2.y, cx, ty[SquareLow], tx[LeftJamb]));
    d.Set(LowLeft, Meet(f2, Slope(f2, {cx, ty[CircleLow]}), d.Stored(FrontArchCentre),
                        Slope(d.Stored(FrontArchCentre), d.Stored(LowOnLeftJamb))));
    d.Set(LowRight, Meet(f2, Slope(f2, {cx, ty[CircleLow]}), d.Stored(FrontArchCentre),
                         Slope(d.Stored(FrontArchCentre), d.Stored(LowOnRightJamb))));
    d.Set(SquareHigh, tx[CircleRight], cy - 3.5 * rise);
    CircleHit(CircleHigh, tx[SquareHigh], ty[SquareHigh]);
    d.Set(HighOnRightJamb, tx[RightJamb], YOnLineThrough(f2.x, f2.y, cx, ty[SquareHigh], tx[RightJamb]));
    d.Set(HighOnLeftJamb, tx[LeftJamb], YOnLineThrough(f2.x, f2.y, cx, ty[SquareHigh], tx[LeftJamb]));
    d.Set(HighLeft, Meet(f2, Slope(f2, {cx, ty[CircleHigh]}), d.Stored(FrontArchCentre),
                         Slope(d.Stored(FrontArchCentre), d.Stored(HighOnLeftJamb))));
    d.Set(HighRight, Meet(f2, Slope(f2, {cx, ty[CircleHigh]}), d.Stored(FrontArchCentre),
                          Slope(d.Stored(FrontArchCentre), d.Stored(HighOnRightJamb))));
    d.Meet(BackKey, F1, d.Slope(F1, FrontKey), F2, d.Slope(F2, BackLeftJambTop));
    PointAtX(d, BackLeftSpringing, F1, d.Slope(F1, LeftSpringing), tx[BackLeftJamb]);
    PointAtX(d, BackRightSpringing, F1, d.Slope(F1, RightSpringing), tx[BackRightJamb]);
    PointAtX(d, BackArchCentre, F1, d.Slope(F1, FrontArchCentre), tx[BackKey]);

    // The feet and back points of the sample points.
    for (const BackSample& m : Samples) {
        d.Set(m.foot, FrontFoot(d.Stored(m.point)));
        d.Set(m.backFoot, Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(F1),
                               Slope(d.Stored(F1), d.Stored(m.foot))));
        d.Set(m.back, tx[m.backFoot], YOnLineThrough(tx[F1], ty[F1], tx[m.point], ty[m.point], tx[m.backFoot]));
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
    FrontLeftArch[0] = PixelPoint({tx[LeftSpringing] + 1, ty[LeftSpringing]});
    FrontLeftArch[17] = PixelPoint(d.Stored(FrontKey));
    FrontRightArch[0] = PixelPoint(d.Stored(RightSpringing));
    FrontRightArch[17] = PixelPoint(d.Stored(FrontKey));
    BackLeftArch[0] = PixelPoint({tx[BackLeftSpringing] + 1, ty[BackLeftSpringing]});
    BackLeftArch[17] = PixelPoint(d.Stored(BackKey));
    BackLeftArch[18] = FrontRightArch[8];
    BackRightArch[0] = PixelPoint({tx[BackRightSpringing] + 0.5, ty[BackRightSpringing]});
    BackRightArch[17] = PixelPoint(d.Stored(BackKey));
    CopyTableToDevice(60, 149);
}

void ComputeShadows() {
    d.Set(L1, 650, ty[Right]);
    d.Set(L, tx[L1], ty[L1] + 400);
    d.Meet(ShadowFoot3, L1, d.Slope(L1, LeftJamb), F2, d.Slope(F2, BackLeftJamb));
    PointAtX(d, Shadow3, L, d.Slope(L, LeftSpringing), tx[ShadowFoot3]);
    d.Meet(Shadow1, L, d.Slope(L, C3Top), L1, d.Slope(L1, C3));
    d.Meet(Shadow2, L, d.Slope(L, C4Top), F1, d.Slope(F1, Shadow1));
    PointAtX(d, Shadow2OnC4, F2, d.Slope(F2, Shadow2), tx[C4]);
    // The shadow on the back wall of an arch point: the foot of its
    // shadow where the ray through its foot meets the back wall, then the
    // shadow above it on the ray through the point.
    struct CastPoint {
        int shadowFoot, shadow, foot, point;
    };
    const CastPoint casts[] = {
        {DiagonalShadowFoot, DiagonalShadow, DiagonalLeftFoot, DiagonalLeft},
        {LowShadowFoot, LowShadow, LowLeftFoot, LowLeft},
        {HighShadowFoot, HighShadow, HighLeftFoot, HighLeft},
        {KeyShadowFoot, KeyShadow, NicheCentre, FrontKey},
    };
    for (const CastPoint& c : casts) {
        d.Meet(c.shadowFoot, L1, d.Slope(L1, c.foot), F2, d.Slope(F2, BackLeftJamb));
        PointAtX(d, c.shadow, L, d.Slope(L, c.point), tx[c.shadowFoot]);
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
    ShadowCurve[0] = PixelPoint(d.Stored(Shadow3));
    ShadowCurve[17] = PixelPoint(d.Stored(KeyShadow));
    ShadowCurve[18] = PixelPoint({static_cast<double>(rightShadows[16].x), rightShadows[16].y - 1.0});
    ShadowCurve[19] = FrontRightArch[0];
    CopyTableToDevice(120, 199);

    auto at = [](int i) { return PixelPoint(DevicePt(i)); };
    SideFace = {at(C3), at(C4), at(C4Top), at(C3Top)};
    GroundShadow = {at(C3), at(Shadow1), at(Shadow2), at(Shadow2OnC4), at(C4)};
    JambFace = {at(LeftJamb), at(LeftSpringing), POINT{at(BackLeftJamb).x, Trunc(at(LeftSpringing).y - 5 * Sy())},
                at(BackLeftJamb)};
    FloorShadow = {at(LeftJamb), at(BackLeftJamb), POINT{at(BackLeftJamb).x, at(LeftSpringing).y},
                   POINT{at(ShadowFoot3).x, at(LeftSpringing).y}, at(ShadowFoot3)};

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
    Labels(18, Times, Italic, {{Sx(10), DevicePt(Right).y, 0, 5, "h"}, {Sx(10), DevicePt(Base).y, 0, -20, "k"}});
}

void HorizonAndBaseLines() {
    Select(ThinPen(Black));
    Line({0, DevicePt(Right).y}, DevicePt(Right));
    Line({0, DevicePt(Base).y}, DeviceXY(Right, Base));
}

// ---------------------------------------------------- steps 0-28: the block
void Step0() {
    SetCaption("    16.26   Тень  в  круглой  арке");
    ComputeBlock();
    HorizonAndBaseLines();
    Path(ThickPen(DarkBlue), {DevicePt(C3), DevicePt(C4), DevicePt(C6), DevicePt(C5), DevicePt(C3)});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(C5), DevicePt(F2));
    Line(DevicePt(C4), DevicePt(F1));
    Line(DevicePt(C3), DeviceXY(TraceC3F1, Base));
    Line(DevicePt(C3), DeviceXY(TraceC3F2, Base));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    HorizonLabels();
    Labels(18, Times, Italic, {LabelNear(DeviceXY(S, Right), 7, -20, "P")});
    Labels(17, Times, Italic, {LabelNear(DevicePt(F1), 4, 4, "F1"), {Sx(10), DevicePt(Base).y, 0, -67, "к  F2"}});
    Text16_26Page1();
}

void Step1() {
    DrawArc(CurveBox::AboutDesign(d.Stored(ArcCentre), ArcRadius, ArcRadius), DevicePt(F1), DevicePt(F2));
    Dot(DevicePt(F1), 2.5);
    Labels(18, Times, Italic, {LabelNear(DevicePt(F1), -37, -150, "m")});
}

void Step2() {
    Line(ThinPen(DarkGreen), DevicePt(S), DeviceXY(S, Right));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DevicePt(S), 2.5);
    Line(ThinPen(Black), DevicePt(S, 8, -10), DevicePt(S, 19, -10));
    Labels(18, Times, Italic, {LabelNear(DevicePt(S), 7, -10, "S")});
    Labels(18, Symbol, Regular, {LabelNear(DevicePt(S), -15, 50, "D")});
}

void Step3() {
    Select(ThickPen(Black));
    const Pt p = DeviceXY(S, Right);
    Line({p.x - Sx(142), p.y + Sy(5)}, {p.x - Sx(138), p.y - Sy(5)});
    Line(DevicePt(S, -5, 142), DevicePt(S, 5, 138));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DevicePt(D), 2.5);
    Labels(18, Times, Italic, {LabelNear(DevicePt(D), -5, -21, "D")});
}

void Step4() {
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign(d.Stored(F1), SwingRadius1, SwingRadius1), DevicePt(S), DevicePt(N1));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DevicePt(S), 2.5);
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Dot(DevicePt(N1), 3);
    Labels(17, Times, Italic, {LabelNear(DevicePt(N1), -10, 6, "N1")});
}

void Step5() {
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign(d.Stored(F2), SwingRadius2, SwingRadius2), DevicePt(N2), DevicePt(S));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DevicePt(S), 2.5);
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Dot(DevicePt(N2), 3);
    Labels(17, Times, Italic, {LabelNear(DevicePt(N2), 5, -18, "N2")});
}

void Step6() {
    Line(ThinPen(White), DevicePt(C3), DeviceXY(TraceC3F2, Base));
    Line(ThickPen(Purple), DeviceXY(MeasureC3ByN1, Base), DeviceXY(MeasureC4, Base));
    Select(ThinPen(Purple));
    Line(DevicePt(N1), DevicePt(MeasureC4));
    Line(DevicePt(N1), DeviceXY(MeasureC3ByN1, Base));
    Dot(DevicePt(N1), 3);
}

void Step7() {
    Select(ThinPen(Purple));
    Line(DevicePt(N1), DevicePt(MeasureDepth));
    Dot(DevicePt(N1), 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DevicePt(MeasureDepth), 2.5);
}

void Step8() { Dot(DevicePt(DepthRight, 0.5, 0.5), 2.5); }

void Step9() {
    Line(DevicePt(DepthRight), DevicePt(F2));
    Dot(DevicePt(DepthLeft, 1, 0), 2.5);
    Dot(DevicePt(DepthRight, 0.5, 0.5), 2.5);
}

void Step10() {
    Select(ThinPen(White));
    Line(DevicePt(N1), DevicePt(MeasureDepth));
    Line(DevicePt(N1), DeviceXY(MeasureC4, Base));
    Line(DevicePt(N1), DeviceXY(MeasureC3ByN1, Base));
    Select(ThinPen(Purple));
    Line(DevicePt(DepthRight), DevicePt(MeasureDepth));
    Line(DevicePt(C3), DeviceXY(MeasureC3ByN1, Base));
    Line(DevicePt(C4), DeviceXY(MeasureC4, Base));
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(DepthLeft, 1, 0), 2.5);
    Dot(DevicePt(DepthRight, 0.5, 0.5), 2.5);
    Dot(DevicePt(MeasureDepth), 2.5);
}

void Step11() {
    Line(ThickPen(Purple), DeviceXY(MeasureC5, Base), DeviceXY(MeasureC3ByN2, Base));
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Line(DevicePt(N2), DevicePt(MeasureC5));
    Line(DevicePt(N2), DevicePt(MeasureC3ByN2));
    Dot(DevicePt(N2), 3);
}

void Step12() {
    Select(ThinPen(Purple));
    Line(DeviceXY(MeasureCentre, Base), DevicePt(N2));
    Line(DeviceXY(MeasureRightJamb, Base), DevicePt(N2));
    Line(DeviceXY(MeasureLeftJamb, Base), DevicePt(N2));
    Dot(DevicePt(N2), 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {MeasureCentre, MeasureRightJamb, MeasureLeftJamb}) Dot(DeviceXY(i, Base), 2.5);
    Dots({DevicePt(NicheCentre), DevicePt(RightJamb), DevicePt(LeftJamb)}, 2.5);
}

void Step13() {
    Line(DevicePt(NicheCentre), DevicePt(F1));
    Line(DevicePt(RightJamb), DevicePt(F1));
    Line(DevicePt(LeftJamb), DevicePt(F1));
    Dots({DevicePt(NicheCentre), DevicePt(RightJamb), DevicePt(LeftJamb)}, 2.5);
    Dot(DevicePt(BackCentre, 0.8, 0.8), 2.5);
    Dot(DevicePt(BackRightJamb, 0.8, 0.8), 2.5);
    Dot(DevicePt(BackLeftJamb, 1, 1), 2.5);
}

void Step14() {
    Select(ThinPen(White));
    Line(DeviceXY(MeasureCentre, Base), DevicePt(N2));
    Line(DeviceXY(MeasureRightJamb, Base), DevicePt(N2));
    Line(DeviceXY(MeasureLeftJamb, Base), DevicePt(N2));
    Line(DevicePt(N2), DevicePt(MeasureC5));
    Line(DevicePt(N2), DevicePt(MeasureC3ByN2));
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Dot(DevicePt(N2), 3);
    Line(DevicePt(MeasureC5), DevicePt(C5));
    Line(DevicePt(MeasureLeftJamb), DevicePt(LeftJamb));
    Line(DevicePt(MeasureRightJamb), DevicePt(RightJamb));
    Line(DevicePt(MeasureCentre), DevicePt(NicheCentre));
    Line(ThickPen(Purple), DeviceXY(MeasureC5, Base), DeviceXY(MeasureC3ByN2, Base));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {MeasureCentre, MeasureRightJamb, MeasureLeftJamb}) Dot(DeviceXY(i, Base), 2.5);
    Dots({DevicePt(NicheCentre), DevicePt(RightJamb), DevicePt(LeftJamb)}, 2);
}

void Step15() {
    ClearScreen();
    HorizonAndBaseLines();
    Path(ThickPen(DarkBlue),
         {DevicePt(RightJamb), DevicePt(C3), DevicePt(C4), DevicePt(C6), DevicePt(C5), DevicePt(LeftJamb),
          DevicePt(BackLeftJamb), DevicePt(BackRightJamb), DevicePt(RightJamb)});
    Select(ThickPen(Purple));
    Line(DeviceXY(MeasureC5, Base), DeviceXY(MeasureC3ByN2, Base));
    Line(DeviceXY(MeasureC4, Base), DeviceXY(MeasureC3ByN1, Base));
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Line(DevicePt(DepthRight), DevicePt(MeasureDepth));
    Line(DevicePt(C3), DeviceXY(MeasureC3ByN1, Base));
    Line(DevicePt(C4), DeviceXY(MeasureC4, Base));
    Line(DevicePt(MeasureC5), DevicePt(C5));
    Line(DevicePt(MeasureLeftJamb), DevicePt(LeftJamb));
    Line(DevicePt(MeasureRightJamb), DevicePt(RightJamb));
    Line(DevicePt(MeasureCentre), DevicePt(NicheCentre));
    Dot(DevicePt(N1), 3);
    Dot(DevicePt(N2), 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(C3), DevicePt(F2));
    Line(DevicePt(C4), DevicePt(F1));
    Line(DevicePt(C3), DevicePt(TraceC3F1));
    Line(DevicePt(NicheCentre), DevicePt(F1));
    Line(DevicePt(DepthRight), DevicePt(F2));
    Line(DevicePt(BackLeftJamb), DevicePt(F1));
    Line(DevicePt(BackRightJamb), DevicePt(F1));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(D), 2.5);
    Dot(DevicePt(F1), 2.5);
    Select(ColorBrush(White));
    Dot(DevicePt(NicheCentre), 2.5);
    Dot(DevicePt(BackCentre, 0.8, 0.8), 2.5);
    Dot(DevicePt(BackRightJamb, 0.8, 0.8), 2.5);
    Dot(DevicePt(BackLeftJamb, 1, 1), 2.5);
    Dot(DevicePt(TraceC3F1), 2.5);
    HorizonLabels();
    Labels(18, Times, Italic, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, Times, Italic,
           {LabelNear(DevicePt(F1), 4, 4, "F1"),
            {Sx(10), DevicePt(Base).y, 0, -67, "к  F2"},
            LabelNear(DevicePt(N1), -10, -18, "N1"),
            LabelNear(DevicePt(N2), -19, -17, "N2"),
            LabelNear(DevicePt(D), -5, -21, "D")});
    Text16_26Page1();
}

void Step16() {
    Line(ThickPen(Teal), DevicePt(TraceC3F1), DevicePt(HeightTop));
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(TraceC3F1), 2.5);
    Text16_26Page2();
}

void Step17() {
    Line(ThinPen(DarkBlue), DevicePt(HeightTop), DevicePt(F1));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(C3), DevicePt(C3Top));
    Line(DevicePt(C4), DevicePt(C4Top));
}

void Step18() {
    Line(ThinPen(DarkBlue), DevicePt(C3Top), DevicePt(F2));
    Line(ThickPen(DarkBlue), DevicePt(C5), DevicePt(C5Top));
}

void Step19() {
    Line(ThinPen(DarkBlue), DevicePt(C4Top), DevicePt(F2));
    Line(ThickPen(DarkBlue), DevicePt(C6), DevicePt(C6Top));
}

void Step20() {
    Path({DevicePt(C3Top), DevicePt(C4Top), DevicePt(C6Top), DevicePt(C5Top)});
    Line(DevicePt(C5Top), DevicePt(C3Top));
}

void Step21() {
    Line(ThickPen(White), DeviceXY(HeightTop, Base), DevicePt(HeightTop));
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(DevicePt(HeightTop), DevicePt(F1));
    Dot(DevicePt(TraceC3F1), 2.5);
    Line(ThickPen(Teal), DeviceXY(TraceC5F1, Base), DevicePt(TraceC5F1));
    Line(ThickPen(Purple), DeviceXY(MeasureC5, Base), DeviceXY(MeasureC3ByN2, Base));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(F1), DeviceXY(TraceC5F1, Base));
    Line(DevicePt(C3), DevicePt(TraceC3F1));
    Dot(DeviceXY(TraceC5F1, Base), 2.5);
}

void Step22() {
    Select(ThinPen(Black));
    const Pt measureC5 = DeviceXY(MeasureC5, Base), measureLeftJamb = DeviceXY(MeasureLeftJamb, Base);
    Line(measureC5, {measureC5.x, measureC5.y + Sy(30)});
    Line(measureLeftJamb, {measureLeftJamb.x, measureLeftJamb.y + Sy(30)});
    Line({measureC5.x, measureC5.y + Sy(25)}, {measureLeftJamb.x, measureLeftJamb.y + Sy(25)});
    const Pt top = DeviceXY(TraceC5F1, NicheHeight), q = DevicePt(TraceC5F1);
    Line(top, {top.x - Sx(30), top.y});
    Line(q, {q.x - Sx(30), q.y});
    Line({top.x - Sx(25), top.y}, {q.x - Sx(25), q.y});
    Line({q.x - Sx(25), q.y + Sy(40)}, {q.x - Sx(45), q.y + Sy(40)});
    Line(ThickPen(Purple), top, q);
    Select(ThinPen(DarkBlue));
    Dot(DeviceXY(TraceC5F1, Base), 2.5);
    Dot(top, 2.5);
    Dot(DeviceXY(MeasureLeftJamb, Base), 2.5);
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(MeasureC5), 30, 6, "d"), LabelNear(DevicePt(TraceC5F1), -40, 20, "d")});
}

void Step23() {
    Line(ThinPen(DarkBlue), DeviceXY(TraceC5F1, NicheHeight), DevicePt(F1));
    Dot(DeviceXY(TraceC5F1, Base), 2.5);
    Dot(DevicePt(NicheHeightOnC5), 2.5);
}

void Step24() {
    Line(ThinPen(DarkBlue), DevicePt(NicheHeightOnC3), DevicePt(F2));
    Dot(DevicePt(NicheHeightOnC5), 2.5);
}

void Step25() {
    Path(ThickPen(DarkBlue), {DevicePt(LeftJamb), DevicePt(LeftJambTop), DevicePt(RightJambTop), DevicePt(RightJamb)});
    Line(DevicePt(LeftJamb), DevicePt(BackLeftJamb));
}

void Step26() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(LeftJambTop), DevicePt(F1));
    Line(DevicePt(RightJambTop), DevicePt(F1));
    Path(ThickPen(DarkBlue), {DevicePt(BackLeftJamb), DevicePt(BackLeftJambTop), DevicePt(LeftJambTop)});
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(F1), 2);
}

void Step27() {
    Select(ThickPen(DarkBlue));
    Line(DevicePt(BackLeftJambTop), DevicePt(BackTopAtRightJamb));
    Line(DevicePt(BackLeftJamb), DevicePt(BackFootAtRightJamb));
    Select(ThinPen(White));
    Line(DevicePt(RightJamb), DevicePt(F1));
    Line(DevicePt(BackRightJamb), DevicePt(AboveBackRightJamb));
    Line(DevicePt(RightJambTop), DevicePt(F1));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(BackRightJamb), DevicePt(F1));
    Line(DevicePt(BackRightJambTop), DevicePt(F1));
    Select(HiddenPen);
    Line(DevicePt(BackTopAtRightJamb), DevicePt(BackRightJambTop));
    Line(DevicePt(RightJamb), DevicePt(BackRightJamb));
    Line(DevicePt(BackRightJamb), DevicePt(BackRightJambTop));
    Line(DevicePt(BackRightJambTop), DevicePt(RightJambTop));
}

void Step28() {
    Select(ThickPen(White));
    Line(DevicePt(C3), DevicePt(C5));
    Path({DevicePt(C5), DevicePt(C6), DevicePt(C4)});
    Path({DevicePt(C6), DevicePt(C6Top), DevicePt(C5Top)});
    Line(DevicePt(C4Top), DevicePt(C6Top));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(C3), DevicePt(RightJamb));
    Line(DevicePt(C5), DevicePt(LeftJamb));
    Select(HiddenPen);
    Path({DevicePt(C5), DevicePt(C6), DevicePt(C4)});
    Path({DevicePt(C6), DevicePt(C6Top), DevicePt(C5Top)});
    Line(DevicePt(C4Top), DevicePt(C6Top));
}

// ------------------------------------------- steps 29-48: the rounded top
// The block with the niche's opening, the hidden edges dashed.
void BlockEdges() {
    Select(ThickPen(DarkBlue));
    Path({DevicePt(C5), DevicePt(LeftJamb), DevicePt(BackLeftJamb), DevicePt(BackFootAtRightJamb)});
    Line(DevicePt(C3), DevicePt(RightJamb));
    Path({DevicePt(C3), DevicePt(C3Top), DevicePt(C4Top), DevicePt(C4), DevicePt(C3)});
    Path({DevicePt(C3Top), DevicePt(C5Top), DevicePt(C5)});
}
void HiddenBlockEdges() {
    Select(HiddenPen);
    Path({DevicePt(C5), DevicePt(C6), DevicePt(C4)});
    Path({DevicePt(C5Top), DevicePt(C6Top), DevicePt(C6)});
    Line(DevicePt(C4Top), DevicePt(C6Top));
    Line(DevicePt(BackTopAtRightJamb), DevicePt(BackRightJambTop));
    Line(DevicePt(RightJamb), DevicePt(BackRightJamb));
}

Pt Centre() { return DeviceXY(TraceC3F2, CircleRight); }
void QuarterCircle() {
    const Pt circleRight = DevicePt(CircleRight);
    DrawArc(CurveBox::Pixels(Trunc(DevicePt(TraceC3F2).x - Sx(ArchRadius)), Trunc(DevicePt(NicheHeight).y),
                             Trunc(circleRight.x), Trunc(circleRight.y + Sy(ArchRadius))),
            circleRight, DeviceXY(TraceC3F2, NicheHeight));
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
    Path({DevicePt(LeftJamb), DevicePt(LeftJambTop), DevicePt(RightJambTop), DevicePt(RightJamb)});
    Path({DevicePt(LeftJambTop), DevicePt(BackLeftJambTop), DevicePt(BackTopAtRightJamb)});
    Line(DevicePt(BackLeftJambTop), DevicePt(BackLeftJamb));
    HiddenBlockEdges();
    Line(DevicePt(BackRightJambTop), DevicePt(RightJambTop));
    Path({DevicePt(BackFootAtRightJamb), DevicePt(BackRightJamb), DevicePt(BackRightJambTop)});
    Line(ThickPen(Purple), DevicePt(MeasureRightJamb), DevicePt(MeasureLeftJamb));
    Select(ThinPen(Purple));
    Line(DevicePt(MeasureRightJamb), DevicePt(RightJamb));
    Line(DevicePt(MeasureLeftJamb), DevicePt(LeftJamb));
    Line(DevicePt(MeasureCentre), DevicePt(NicheCentre));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(RightJamb), DevicePt(LeftJamb));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    Select(ColorBrush(White));
    Dots({DevicePt(MeasureCentre), DevicePt(NicheCentre)}, 2.5);
    HorizonLabels();
    Labels(18, Times, Italic,
           {LabelNear(DeviceXY(S, Right), -5, 3, "P"), LabelNear(DevicePt(MeasureCentre), 30, 3, "R")});
    Labels(17, Times, Italic, {LabelNear(DevicePt(F1), -4, 3, "F1")});
    Text16_26Page3();
}

void Step30() {
    Line(ThickPen(Teal), DeviceXY(TraceC3F2, Base), Centre());
    Select(ThickPen(Purple));
    Line(DeviceXY(TraceC3F2, NicheHeight), Centre());
    Line(Centre(), DevicePt(CircleRight));
    Select(ThickPen(DarkBlue));
    QuarterCircle();
    Select(ThinPen(DarkBlue));
    Line(DevicePt(NicheCentre), DeviceXY(NicheCentre, FrontKey));
    Line(DevicePt(C3), DeviceXY(TraceC3F2, Base));
    Path({DevicePt(RightJambTop), DeviceXY(TraceC3F2, NicheHeight), DeviceXY(CircleRight, NicheHeight),
          DevicePt(CircleRight)});
    Dot(Centre(), 2.5);
    Labels(18, Times, Italic, {LabelNear(Centre(), 35, 4, "R")});
}

void Step31() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(NicheCentre), DeviceXY(NicheCentre, FrontKey));
    Line(Centre(), DevicePt(F2));
    Dot(Centre(), 2.5);
    Dot(DevicePt(NicheCentre), 2.5);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FrontArchCentre), DevicePt(RightSpringing), DevicePt(LeftSpringing), DevicePt(FrontKey)}, 2.5);
    Labels(18, Times, Italic, {{Sx(35), DevicePt(Right).y, 0, -45, "к  F2"}});
}

void Step32Lines() {
    Line(Centre(), DeviceXY(CircleRight, NicheHeight));
    Line(DevicePt(LeftJambTop), DevicePt(FrontArchCentre));
    Line(DevicePt(RightJambTop), DevicePt(FrontArchCentre));
    Path({DevicePt(CircleDiagonal), DeviceXY(TraceC3F2, CircleDiagonal), DevicePt(F2)});
}

void Step32() {
    Select(ThinPen(DarkBlue));
    Step32Lines();
    Dot(Centre(), 2.5);
    Select(ThinPen(Red));
    Dots({DevicePt(FrontArchCentre), DevicePt(CircleDiagonal), DevicePt(DiagonalLeft), DevicePt(DiagonalRight)}, 2.5);
}

void Step33() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Step32Lines();
    Dot(DevicePt(CircleDiagonal), 2.5);
    Select(ThickPen(DarkBlue));
    QuarterCircle();
    Select(ThinPen(DarkBlue));
    Line(Centre(), DeviceXY(CircleRight, SquareLow));
    Dot(Centre(), 2.5);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FrontArchCentre), DevicePt(DiagonalLeft), DevicePt(DiagonalRight), DevicePt(CircleLow)}, 2.5);
}

void Step34() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(SquareLow), DeviceXY(TraceC3F2, SquareLow), DevicePt(F2)});
    Path({DevicePt(LowOnRightJamb), DevicePt(FrontArchCentre), DevicePt(LowOnLeftJamb)});
    Select(ThinPen(Red));
    Dot(DevicePt(FrontArchCentre), 2.5);
}

void Step35() {
    Path(ThinPen(DarkBlue), {DevicePt(CircleLow), DeviceXY(TraceC3F2, CircleLow), DevicePt(F2)});
    Select(ThinPen(Red));
    Dots({DevicePt(LowLeft), DevicePt(LowRight)}, 2.5);
}

void Step36() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Path({DevicePt(SquareLow), DeviceXY(TraceC3F2, SquareLow), DevicePt(F2)});
    Path({DevicePt(LowOnRightJamb), DevicePt(FrontArchCentre), DevicePt(LowOnLeftJamb)});
    Path({DevicePt(CircleLow), DeviceXY(TraceC3F2, CircleLow), DevicePt(F2)});
    Line(Centre(), DevicePt(SquareLow));
    Dot(DevicePt(CircleLow), 2.5);
    Select(ThickPen(DarkBlue));
    QuarterCircle();
    Select(ThinPen(DarkBlue));
    Path({Centre(), DeviceXY(CircleRight, SquareHigh), DeviceXY(CircleRight, NicheHeight)});
    Dot(Centre(), 2.5);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FrontArchCentre), DevicePt(LowLeft), DevicePt(LowRight), DevicePt(CircleHigh)}, 2.5);
}

void Step37Lines() {
    Path({DevicePt(SquareHigh), DeviceXY(TraceC3F2, SquareHigh), DevicePt(F2)});
    Line(DeviceXY(TraceC3F2, NicheHeight), DeviceXY(TraceC3F2, SquareHigh));
    Path({DevicePt(HighOnRightJamb), DevicePt(FrontArchCentre), DevicePt(HighOnLeftJamb)});
    Line(DevicePt(LeftJambTop), DevicePt(HighOnLeftJamb));
    Line(DevicePt(RightJambTop), DevicePt(HighOnRightJamb));
}

void Step37() {
    Select(ThinPen(DarkBlue));
    Step37Lines();
    Select(ThinPen(Red));
    Dot(DevicePt(FrontArchCentre), 2.5);
}

void Step38() {
    Path(ThinPen(DarkBlue), {DevicePt(CircleHigh), DeviceXY(TraceC3F2, CircleHigh), DevicePt(F2)});
    Select(ThinPen(Red));
    Dots({DevicePt(HighLeft), DevicePt(HighRight)}, 2.5);
}

void Step39() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Path({Centre(), DeviceXY(CircleRight, SquareHigh), DeviceXY(CircleRight, NicheHeight)});
    Path({DevicePt(CircleHigh), DeviceXY(TraceC3F2, CircleHigh), DevicePt(F2)});
    Step37Lines();
    Dot(DevicePt(CircleHigh), 2.5);
    Select(ThickPen(DarkBlue));
    FrontArches();
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(LeftSpringing), DevicePt(LowLeft), DevicePt(DiagonalLeft), DevicePt(HighLeft), DevicePt(FrontKey),
          DevicePt(HighRight), DevicePt(DiagonalRight), DevicePt(LowRight), DevicePt(RightSpringing)},
         2.5);
}

void Step40() {
    ClearScreen();
    HorizonAndBaseLines();
    BlockEdges();
    Line(DevicePt(LeftJamb), DevicePt(LeftSpringing));
    Line(DevicePt(RightSpringing), DevicePt(RightJamb));
    Line(DevicePt(BackLeftJambTop), DevicePt(BackTopAtRightJamb));
    Line(DevicePt(BackLeftJambTop), DevicePt(BackLeftJamb));
    FrontArches();
    HiddenBlockEdges();
    Line(DevicePt(BackRightJamb), DevicePt(BackRightJambTop));
    Line(DevicePt(BackFootAtRightJamb), DevicePt(BackRightJamb));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(RightJamb), DevicePt(LeftJamb));
    Dot(DeviceXY(S, Right), 2.5);
    Select(ColorBrush(White));
    Dot(DeviceXY(F1, Right), 2.5);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FrontArchCentre), DevicePt(HighLeft), DevicePt(HighRight), DevicePt(LowLeft), DevicePt(LowRight),
          DevicePt(DiagonalLeft), DevicePt(DiagonalRight), DevicePt(RightSpringing), DevicePt(LeftSpringing),
          DevicePt(FrontKey)},
         2.5);
    HorizonLabels();
    Labels(18, Times, Italic, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, Times, Italic, {LabelNear(DevicePt(F1), -4, 3, "F1")});
    Text16_26Page3();
}

void Step41Lines() {
    Line(DevicePt(FrontKey), DevicePt(F1));
    Line(DevicePt(LeftSpringing), DevicePt(F1));
    Line(DevicePt(RightSpringing), DevicePt(F1));
    Line(DevicePt(FrontArchCentre), DevicePt(F1));
    Line(DevicePt(BackKey), DevicePt(BackArchCentre));
}

void Step41() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Step41Lines();
    Dot(DevicePt(F1), 2.5);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FrontKey), DevicePt(LeftSpringing), DevicePt(RightSpringing), DevicePt(FrontArchCentre),
          DevicePt(BackKey), DevicePt(BackLeftSpringing), DevicePt(BackArchCentre), DevicePt(BackRightSpringing)},
         2.5);
}

// The construction of a sample point's back point: its line to F1, its foot
// and the foot's line to F1, the vertical at the back.
void SampleLines(const BackSample& s) {
    Line(DevicePt(s.point), DevicePt(F1));
    Path({DevicePt(s.point), DevicePt(s.foot), DevicePt(F1)});
    Line(DevicePt(s.backFoot), DevicePt(s.back));
}
// The same for the pair n of sample points.
void PairLines(int n) {
    SampleLines(Samples[2 * n]);
    SampleLines(Samples[2 * n + 1]);
}
void PairBackDots(int n) {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Samples[2 * n].back), DevicePt(Samples[2 * n + 1].back)}, 2.5);
}

void ShowPair(int n) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    PairLines(n);
    Dot(DevicePt(F1), 2.5);
    PairBackDots(n);
}

void PutOutPair(int n) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    PairLines(n);
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(F1), 2.5);
    PairBackDots(n);
}

void Step42() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Step41Lines();
    ShowPair(0);
}
void Step43() { PutOutPair(0); }
void Step44() { ShowPair(1); }
void Step45() { PutOutPair(1); }
void Step46() { ShowPair(2); }

void Step47() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    PairLines(2);
    Line(DevicePt(LeftJamb), DevicePt(RightJamb));
    Dots({DevicePt(FrontArchCentre), DevicePt(BackArchCentre)}, 2.5);
    Line(ThickPen(DarkBlue), DevicePt(RightJamb), DevicePt(RightSpringing));
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(F1), 2.5);
    Dots({DevicePt(FrontArchCentre), DevicePt(BackArchCentre)}, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(HighLeftBack), DevicePt(HighRightBack)}, 2.5);
}

void Step48() {
    Select(ThickPen(White));
    Line(DevicePt(BackLeftJamb), DevicePt(BackLeftJambTop));
    Line(DevicePt(BackLeftJambTop), DevicePt(BackTopAtRightJamb));
    Select(ThinPen(White));
    Line(DevicePt(BackRightJamb), DevicePt(BackRightJambTop));
    Line(DevicePt(BackTopAtRightJamb), DevicePt(BackRightJambTop));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(BackLeftJamb), DevicePt(BackLeftSpringing));
    DrawPointPathScaled(BackLeftArch.data(), 18);
    FrontArches();
    Select(HiddenPen);
    Line(DevicePt(BackRightJamb), DevicePt(BackRightSpringing));
    DrawPointPathScaled(BackRightArch.data(), 17);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(BackKey), DevicePt(BackLeftSpringing), DevicePt(BackRightSpringing), DevicePt(DiagonalLeftBack),
          DevicePt(DiagonalRightBack), DevicePt(LowLeftBack), DevicePt(LowRightBack), DevicePt(HighLeftBack),
          DevicePt(HighRightBack)},
         2.5);
}

// --------------------------------------------- steps 49-63: the shadows
void Arches() {
    FrontArches();
    DrawPointPathScaled(BackLeftArch);
}

// The own shadows painted again: the jamb's face and the soffit, their
// edges, and the horizon over the niche.
void OwnShadowsAgain() {
    Select(ThinPen(LightGrey));
    Select(OwnBrush);
    DrawPolygon(JambFace);
    Select(ThickPen(DarkBlue));
    FillPointPathScaled(Soffit);
    Arches();
    Path({DevicePt(LeftSpringing), DevicePt(LeftJamb), DevicePt(BackLeftJamb), DevicePt(BackLeftSpringing)});
}
// The horizon over the jamb's face and across the back wall of the niche,
// where the ray figures put out in white have crossed it.
void HorizonOverNiche() { Line(ThinPen(Black), DeviceXY(C5, Right), DeviceXY(BackRightJamb, Right)); }

void Step49() {
    ComputeShadows();
    ClearScreen();
    Select(ThinPen(Black));
    Line({0, DevicePt(Right).y}, {Sx(600), DevicePt(Right).y});
    Line({0, DevicePt(Base).y}, {Sx(600), DevicePt(Base).y});
    Select(ThickPen(DarkBlue));
    Path({DevicePt(C5), DevicePt(LeftJamb), DevicePt(BackLeftJamb), DevicePt(BackFootAtRightJamb)});
    Line(DevicePt(C3), DevicePt(RightJamb));
    Path({DevicePt(C3), DevicePt(C3Top), DevicePt(C4Top), DevicePt(C4), DevicePt(C3)});
    Path({DevicePt(C3Top), DevicePt(C5Top), DevicePt(C5)});
    Line(DevicePt(LeftJamb), DevicePt(LeftSpringing));
    Line(DevicePt(RightSpringing), DevicePt(RightJamb));
    Line(DevicePt(BackLeftJamb), DevicePt(BackLeftSpringing));
    Arches();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DeviceXY(S, Right), 2.5);
    Dot(DevicePt(F1), 2.5);
    HorizonLabels();
    Labels(18, Times, Italic, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
    Labels(17, Times, Italic, {LabelNear(DevicePt(F1), -4, -20, "F1")});
}

void Step50() {
    Select(ThickPen(DarkBlue));
    Select(OwnBrush);
    DrawPolygon(SideFace);
    Select(ThinPen(Black));
    LineAcross(DevicePt(Right).y);
    LineAcross(DevicePt(Base).y);
    Line(ThinPen(DarkGreen), DeviceXY(L1, Right), {DeviceXY(L1, Right).x, static_cast<double>(ScreenHeight)});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(DeviceXY(L1, Right), 2.5);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({DevicePt(LeftJamb), DevicePt(LeftSpringing), DevicePt(C3), DevicePt(C3Top), DevicePt(C4), DevicePt(C4Top)},
         2.5);
    const Pt a = {DevicePt(LeftJamb).x - Sx(18), DevicePt(LeftSpringing).y - Sy(8)};
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(LeftJamb), -20, -25, "A"),
            LabelNear(a, 0, 0, "A"),
            LabelNear(DevicePt(C3), -20, -25, "B"),
            LabelNear(DevicePt(C3Top), -17, 8, "B"),
            LabelNear(DevicePt(C4), -22, -18, "C"),
            LabelNear(DevicePt(C4Top), -3, -25, "C"),
            LabelNear(DeviceXY(L1, Right), -5, -22, "L"),
            {DevicePt(L1).x, DevicePt(Base).y, 9, -100, "к  L"}});
    Labels(14, Times, Regular,
           {LabelNear(DeviceXY(L1, Right), 5, -14, "1"), LabelNear(DevicePt(LeftJamb), -9, -17, "1"),
            LabelNear(DevicePt(C3), -9, -17, "1"), LabelNear(DevicePt(C4), -11, -10, "1")});
    Text16_26Page4();
}

void Step51() {
    Line(ThinPen(Red), DevicePt(C3), DeviceXY(L1, Right));
    Select(ThickPen(Red));
    DrawCircleNeedle(0.75 * tx[L1] + 0.25 * tx[C3], 0.75 * ty[Right] + 0.25 * ty[C3], 13, d.Slope(C3, L1), 0);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DevicePt(C3), 2.5);
}

void Step52() {
    Select(ThinPen(Red));
    Line(DevicePt(C3Top), DevicePt(L));
    Line(DevicePt(C3), DeviceXY(L1, Right));
    Select(ThickPen(Red));
    DrawCircleNeedle(0.6 * tx[L] + 0.4 * tx[C3Top], 0.6 * ty[L] + 0.4 * ty[C3Top], 13, d.Slope(C3Top, L), 0);
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(Shadow1), DevicePt(C3Top)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(Shadow1), 9, -4, "1*")});
}

void Step53() {
    Select(ThinPen(Red));
    Line(DevicePt(C4Top), DevicePt(Shadow2));
    Path({DevicePt(C4), DevicePt(Shadow2), DevicePt(Shadow1)});
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(Shadow1), DevicePt(Shadow2), DevicePt(C4Top), DevicePt(C4)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(Shadow2), 5, -15, "2*")});
}

void Step54() {
    Line(ThinPen(Red), DevicePt(Shadow2), DevicePt(Shadow2OnC4));
    Select(ThinPen(DarkBlue));
    Dot(DevicePt(Shadow2), 2.5);
}

void Step55() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawPolygon(GroundShadow);
    Path(ThickPen(DarkBlue), {DevicePt(C3), DevicePt(C4), DevicePt(C4Top)});
    Line(ThinPen(Red), DevicePt(C4), DevicePt(Shadow2));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({DevicePt(C3), DevicePt(C4), DevicePt(C4Top), DevicePt(Shadow2), DevicePt(Shadow1)}, 2.5);
}

void Step56() {
    OwnShadowsAgain();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({DevicePt(LeftJamb), DevicePt(LeftSpringing)}, 2.5);
    HorizonOverNiche();
}

// The name of the shadow of A on the back wall; written again after a ray
// figure through it is put out in white.
void Label3Star() { Labels(16, Times, Regular, {LabelNear(DevicePt(Shadow3), 5, 4, "3*")}); }

void Step57Lines() {
    Line(DevicePt(LeftJamb), DevicePt(ShadowFoot3));
    Path({DevicePt(LeftSpringing), DevicePt(Shadow3), DevicePt(ShadowFoot3)});
}

void Step57() {
    Select(ThinPen(Red));
    Step57Lines();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({DevicePt(Shadow3), DevicePt(LeftJamb), DevicePt(LeftSpringing)}, 2.5);
    Label3Star();
}

// The ray figure of one arch point: the point, its foot, the foot of its
// shadow, the shadow.
struct RayFigure {
    int f, g, b, t;
    void Draw() const { Path({DevicePt(f), DevicePt(g), DevicePt(b), DevicePt(t), DevicePt(f)}); }
};
constexpr RayFigure Figures[] = {
    {LowLeft, LowLeftFoot, LowShadowFoot, LowShadow},
    {DiagonalLeft, DiagonalLeftFoot, DiagonalShadowFoot, DiagonalShadow},
    {HighLeft, HighLeftFoot, HighShadowFoot, HighShadow},
    {FrontKey, NicheCentre, KeyShadowFoot, KeyShadow},
};

void Step58() {
    Select(ThinPen(White));
    Step57Lines();
    OwnShadowsAgain();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(LeftJamb), DevicePt(RightJamb));
    Select(ThinPen(Red));
    Figures[0].Draw();
    HorizonOverNiche();
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(LeftJamb), DevicePt(LeftSpringing), DevicePt(LowShadow)}, 2.5);
}

// Steps 59-61: the figure before put out, the own shadows painted again,
// the next figure.
void NextFigure(int n, std::initializer_list<int> marks) {
    Select(ThinPen(White));
    Figures[n - 1].Draw();
    Label3Star();
    OwnShadowsAgain();
    Select(ThinPen(Red));
    Figures[n].Draw();
    HorizonOverNiche();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : marks) Dot(DevicePt(i), 2.5);
}

void Step59() { NextFigure(1, {LeftJamb, LeftSpringing, LowShadow, DiagonalShadow}); }
void Step60() { NextFigure(2, {LeftJamb, LeftSpringing, DiagonalShadow, HighShadow}); }
void Step61() { NextFigure(3, {LeftJamb, LeftSpringing, HighShadow, KeyShadow}); }

void Step62() {
    Select(ThinPen(White));
    Figures[3].Draw();
    Line(DevicePt(LeftJamb), DevicePt(RightJamb));
    Label3Star();
    OwnShadowsAgain();
    HorizonOverNiche();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawPointPathScaled(ShadowCurve);
    Path({DevicePt(LeftJamb), DevicePt(ShadowFoot3), DevicePt(Shadow3)});
    Path({DevicePt(C3), DevicePt(Shadow1), DevicePt(Shadow2), DevicePt(Shadow2OnC4)});
    Dots({DevicePt(KeyShadow), DevicePt(HighShadow), DevicePt(DiagonalShadow), DevicePt(LowShadow), DevicePt(Shadow3),
          DevicePt(LeftJamb), DevicePt(LeftSpringing)},
         2.5);
}

void Step63() {
    ClearScreen();
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawPolygon(GroundShadow);
    DrawPolygon(FloorShadow);
    FillPointPathScaled(CastOutline);
    Select(ThickPen(DarkBlue));
    Select(OwnBrush);
    DrawPolygon(SideFace);
    DrawPolygon(JambFace);
    FillPointPathScaled(Soffit);
    Arches();
    Path({DevicePt(RightSpringing), DevicePt(RightJamb), DevicePt(C3)});
    Line(DevicePt(BackLeftJamb), DevicePt(BackFootAtRightJamb));
    Path({DevicePt(C3Top), DevicePt(C5Top), DevicePt(C5), DevicePt(LeftJamb)});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DeviceXY(S, Right), 2.5);
    Select(ThinPen(Black));
    Line({0, DevicePt(Right).y}, DeviceXY(C5, Right));
    Line(DeviceXY(C4, Right), DevicePt(Right));
    Line({0, DevicePt(Base).y}, DeviceXY(Right, Base));
    HorizonLabels();
    Labels(18, Times, Italic, {LabelNear(DeviceXY(S, Right), -5, 3, "P")});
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
