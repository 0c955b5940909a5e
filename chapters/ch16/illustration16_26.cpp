// Illustration 16.26: the shadow in a round arch.  A wall block with a
// niche is built in two-point perspective by measuring points, the niche
// gets its rounded top by a circle inscribed in a square, carried into the
// picture through the jambs and F2, and its back edge by lines to F1; then
// a distant light source behind the viewer, L with L1 on the horizon, casts
// the shadows of the block and of the arch, built point by point.  The
// named points (ch16_26.h) are kept in design units in the drawing's own
// table; the arches and the shadow outlines are the drawing's own
// polylines in whole design units, the faces its own polygons of design
// corners.
#include <algorithm>
#include <array>
#include <cmath>

#include "chapters/ch16/ch16_26.h"
#include "kit/drawing.h"

using namespace arch_in_block;

namespace {

// ------------------------------------------------------------ the givens
// The block's measures are drawn at this scale of the picture.
constexpr double BlockScale = 0.84;
// The horizon's height and its right end; F2 far to the left of that end,
// F1 just left of it.
constexpr double HorizonY = 340, HorizonRightX = 550;
constexpr double F2LeftOfRightEnd = 1400 * BlockScale, F1LeftOfRightEnd = 20;
// The block's front corner C3, left of the horizon's right end and below
// the horizon; the base line below C3; the corner C4 on C3-F1 to the
// right of C3, C5 on C3-F2 to its left.
constexpr double C3LeftOfRightEnd = 200 * BlockScale, C3BelowHorizon = 205 * BlockScale;
constexpr double BaseBelowC3 = 20 * BlockScale;
constexpr double C4RightOfC3 = 45 * BlockScale, C5LeftOfC3 = 240 * BlockScale;
// The station point S on the arc over F1 F2, right of C4; the distance
// point D left of S by this share of S's distance below the horizon.
constexpr double SRightOfC4 = 20 * BlockScale;
constexpr double DistanceShare = 0.95;
// The niche on the front face, measured on the base line between the
// measures of C5 and C3 from N2: each jamb this share of that width from
// its end; its depth this share of the way from the trace of C3-F2 to that
// of C3-F1.
constexpr double JambShare = 0.22, DepthShare = 0.1;
// The block's true height on the trace of C3-F1; the wall over the niche
// is this much thicker than the wall beside it.
constexpr double BlockHeight = 500 * BlockScale, WallOverNicheThicker = 6;
// Where the horizon and the base line are cut short, where their names
// and F2's name stand.
constexpr double LinesCutX = 600, LineNamesX = 10, F2NameX = 35;
// The light: L1 on the horizon, L this far below it.
constexpr double L1X = 650, LBelowL1 = 400;

// The named points: x and y in design units.  (Named Points: P is a
// point of the drawing.)
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
// The arches and the shadow curve, in whole design units, scaled.
const View scaled(DesignUnits, Points, Projection::Plan);

constexpr Brush OwnBrush = MidGreyBrush;
constexpr Brush CastBrush = ColorBrush(Grey);
// This file's own roles (the chapter's in frame.h): the red dots of the
// points found one by one (of the arch and of its shadow); the lines to the
// measuring points and their dots, and the lengths they lay off on the base
// line; the verticals that carry true heights into the picture; a wider
// white to erase a thick line; the white of a mark and of erasing; the
// dark blue fill of a filled dot.
constexpr Pen FoundPointPen = ThinPen(Red);
constexpr Brush FoundPointBrush = ColorBrush(Red);
constexpr Pen MeasurePen = ThinPen(Purple), MeasuredLengthPen = ThickPen(Purple);
constexpr Brush MeasureBrush = ColorBrush(Purple);
constexpr Pen HeightLinePen = ThickPen(Teal), WideErasePen = ThickPen(White);
constexpr Brush MarkBrush = ColorBrush(White), EraseBrush = ColorBrush(White), FilledDotBrush = ColorBrush(DarkBlue);
// A point's mark: a white dot of radius MarkRadius ringed in the
// construction pen.
constexpr double MarkRadius = 2.5;
void Marks(std::initializer_list<int> points) { d.Dots(BuildPen, MarkBrush, points, MarkRadius); }

// The point with the x of point i on the base line, on the horizon, and on
// the vertical through the true-size circle's centre (the trace of C3-F2)
// at the height of point i.
Pt OnBase(int i) { return {Points[i].x, Points[Base].y}; }
Pt OnHorizon(int i) { return {Points[i].x, Points[Right].y}; }
Pt OnCircleAxis(int i) { return {Points[TraceC3F2].x, Points[i].y}; }

// Slot into := the crossing of the line i-j with the horizontal through y.
void CrossLevel(int into, int i, int j, double y) {
    const Pt onLevel = Meet({Points[i].x, Points[i].y}, d.Slope(i, j), {0, y}, 0);
    d.Set(into, onLevel.x, onLevel.y);
}
// The y at x of the line through (px, py) and (qx, qy).
double YOnLineThrough(double px, double py, double qx, double qy, double x) {
    return py + (x - px) * (qy - py) / (qx - px);
}

// ------------------------------------------------------------ the geometry
// The radius of the arc over F1 F2 about ArcCentre.
double ArcRadius() { return (Points[F1].x - Points[F2].x) / 2; }
// The radius of the swing of S about the vanishing point f onto the
// horizon (N1 about F1, N2 about F2).
double SwingRadius(int f) {
    const double height = Points[Right].y - Points[S].y;
    return std::sqrt(height * height + (Points[f].x - Points[S].x) * (Points[f].x - Points[S].x));
}

void ComputeBlock() {
    d.Set(Right, HorizonRightX, HorizonY);
    d.Set(F2, HorizonRightX - F2LeftOfRightEnd, HorizonY);
    d.Set(F1, HorizonRightX - F1LeftOfRightEnd, HorizonY);
    d.Set(C3, HorizonRightX - C3LeftOfRightEnd, HorizonY + C3BelowHorizon);
    d.Set(Base, 0, Points[C3].y + BaseBelowC3);
    d.PointAtX(C4, C3, d.Slope(C3, F1), Points[C3].x + C4RightOfC3);
    d.PointAtX(C5, C3, d.Slope(C3, F2), Points[C3].x - C5LeftOfC3);
    const double base = Points[Base].y;
    CrossLevel(TraceC3F1, C3, F1, base);
    CrossLevel(TraceC3F2, C3, F2, base);
    d.Meet(C6, C4, d.Slope(C4, F2), C5, d.Slope(C5, F1));
    const double arcRadius = ArcRadius();
    d.Set(ArcCentre, Points[F1].x - arcRadius, HorizonY);
    const double dx = Points[C4].x + SRightOfC4 - Points[ArcCentre].x;
    d.Set(S, Points[C4].x + SRightOfC4, HorizonY - ClampedRoot(arcRadius * arcRadius - dx * dx));
    d.Set(D, Points[S].x - DistanceShare * (Points[Right].y - Points[S].y), HorizonY);
    d.Set(N1, Points[F1].x - SwingRadius(F1), HorizonY);
    d.Set(N2, Points[F2].x + SwingRadius(F2), HorizonY);
    CrossLevel(MeasureC4, N1, C4, base);
    CrossLevel(MeasureC3ByN1, N1, C3, base);
    CrossLevel(MeasureC5, N2, C5, base);
    CrossLevel(MeasureC3ByN2, N2, C3, base);
    d.Set(MeasureCentre, Midpoint(d.Stored(MeasureC5), d.Stored(MeasureC3ByN2)).x, base);
    d.Set(MeasureRightJamb, JambShare * Points[MeasureC5].x + (1 - JambShare) * Points[MeasureC3ByN2].x, base);
    d.Set(MeasureLeftJamb, (1 - JambShare) * Points[MeasureC5].x + JambShare * Points[MeasureC3ByN2].x, base);
    d.Meet(NicheCentre, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureCentre));
    d.Meet(RightJamb, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureRightJamb));
    d.Meet(LeftJamb, C3, d.Slope(C3, F2), N2, d.Slope(N2, MeasureLeftJamb));
    d.Set(MeasureDepth, DepthShare * Points[TraceC3F1].x + (1 - DepthShare) * Points[TraceC3F2].x, base);
    d.Meet(DepthRight, C3, d.Slope(C3, F1), N1, d.Slope(N1, MeasureDepth));
    d.Meet(DepthLeft, C5, d.Slope(C5, F1), DepthRight, d.Slope(DepthRight, F2));
    d.Meet(BackCentre, NicheCentre, d.Slope(NicheCentre, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    d.Meet(BackRightJamb, RightJamb, d.Slope(RightJamb, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    d.Meet(BackLeftJamb, LeftJamb, d.Slope(LeftJamb, F1), DepthRight, d.Slope(DepthRight, DepthLeft));
    CrossLevel(TraceC5F1, C5, F1, base);

    d.Set(HeightTop, Points[TraceC3F1].x, Points[TraceC3F1].y - BlockHeight);
    d.PointAtX(C3Top, F1, d.Slope(F1, HeightTop), Points[C3].x);
    d.PointAtX(C4Top, F1, d.Slope(F1, HeightTop), Points[C4].x);
    d.PointAtX(C5Top, F2, d.Slope(F2, C3Top), Points[C5].x);
    d.PointAtX(C6Top, F2, d.Slope(F2, C4Top), Points[C6].x);
    d.PointAtX(DepthRightTop, F1, d.Slope(F1, C3Top), Points[DepthRight].x);
    d.PointAtX(DepthLeftTop, F1, d.Slope(F1, C5Top), Points[DepthLeft].x);
    d.PointAtX(AboveBackRightJamb, F2, d.Slope(DepthRightTop, DepthLeftTop), Points[BackRightJamb].x);
    const double lift = std::abs(Points[MeasureRightJamb].x - Points[MeasureC3ByN2].x) + WallOverNicheThicker;
    d.Set(NicheHeight, Points[TraceC5F1].x, Points[HeightTop].y + lift);
    d.PointAtX(NicheHeightOnC5, F1, d.Slope(F1, NicheHeight), Points[C5].x);
    d.PointAtX(NicheHeightOnC3, F2, d.Slope(F2, NicheHeightOnC5), Points[C3].x);
    d.PointAtX(LeftJambTop, F2, d.Slope(F2, NicheHeightOnC5), Points[LeftJamb].x);
    d.PointAtX(RightJambTop, F2, d.Slope(F2, NicheHeightOnC5), Points[RightJamb].x);
    d.PointAtX(BackLeftJambTop, F1, d.Slope(F1, LeftJambTop), Points[BackLeftJamb].x);
    d.PointAtX(BackTopAtRightJamb, F2, d.Slope(F2, BackLeftJambTop), Points[RightJamb].x);
    d.PointAtX(BackFootAtRightJamb, F2, d.Slope(F2, BackLeftJamb), Points[RightJamb].x);
    d.PointAtX(BackRightJambTop, F1, d.Slope(F1, RightJambTop), Points[BackRightJamb].x);
    Points[TraceC5F1].y = Points[HeightTop].y;

    // Where the drawing's lines and names meet the horizon and the base line.
    const double horizon = Points[Right].y;
    d.Set(P, Points[S].x, horizon);
    d.Set(BaseRight, Points[Right].x, base);
    d.Set(HorizonLeft, 0, horizon);
    d.Set(BaseLeft, 0, base);
    d.Set(HorizonCut, LinesCutX, horizon);
    d.Set(BaseCut, LinesCutX, base);
    d.Set(HorizonName, LineNamesX, horizon);
    d.Set(BaseName, LineNamesX, base);
    d.Set(F2Name, F2NameX, horizon);
}

}  // namespace

// The radius of the arch: the true-size circle's, half the niche's width
// as the side's measures give it (design units).
double arch_in_block::ArchRadius() { return Points[MeasureRightJamb].x - Points[MeasureCentre].x; }

namespace {

// The front arch points for the angle a (radians, negative upwards) of the
// true-size circle: on the left and the right jamb.
void FrontPoints(double a, Pt* left, Pt* right) {
    const double r = ArchRadius(), cx = Points[TraceC3F2].x, cy = Points[CircleRight].y;
    const double yc = cy + r * std::sin(a), ys = cy + r * std::tan(a);
    const Pt f2 = d.Stored(F2);
    const Pt onLeftJamb = {Points[LeftJamb].x, YOnLineThrough(f2.x, f2.y, cx, ys, Points[LeftJamb].x)};
    const Pt onRightJamb = {Points[RightJamb].x, YOnLineThrough(f2.x, f2.y, cx, ys, Points[RightJamb].x)};
    *left = Meet(f2, Slope(f2, {cx, yc}), d.Stored(FrontArchCentre), Slope(d.Stored(FrontArchCentre), onLeftJamb));
    *right = Meet(f2, Slope(f2, {cx, yc}), d.Stored(FrontArchCentre), Slope(d.Stored(FrontArchCentre), onRightJamb));
}

// The foot of a front point on the front ground line (under it, on F2-LeftJamb).
Pt FrontFoot(Pt f) {
    return {f.x, YOnLineThrough(Points[F2].x, Points[F2].y, Points[LeftJamb].x, Points[LeftJamb].y, f.x)};
}
// The back point of a front point, carried to the back wall through F1.
Pt BackPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(F1), Slope(d.Stored(F1), g));
    return {b.x, YOnLineThrough(Points[F1].x, Points[F1].y, f.x, f.y, b.x)};
}
// The shadow of a front point on the back wall of the niche.
Pt ShadowPoint(Pt f) {
    const Pt g = FrontFoot(f);
    const Pt b = Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(L1), Slope(d.Stored(L1), g));
    return {b.x, YOnLineThrough(Points[L].x, Points[L].y, f.x, f.y, b.x)};
}

void CircleHit(int into, double x, double y) {
    const double cx = Points[TraceC3F2].x, cy = Points[CircleRight].y;
    const Crossings intoCrossings = PointsAlong({cx, cy}, Slope({cx, cy}, {x, y}), ArchRadius());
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

// The arch's sample heights on the true-size square's side, in ArchRise
// units above the circle's centre: the low point pair at one, the high pair
// at three and a half; for each its square point, circle point, the
// height on the jambs and the pair on the front arch.
constexpr double ArchRise = 45;
struct ArchLevel {
    double rises;
    int square, circle, onRightJamb, onLeftJamb, left, right;
};
constexpr ArchLevel ArchLevels[] = {
    {1, SquareLow, CircleLow, LowOnRightJamb, LowOnLeftJamb, LowLeft, LowRight},
    {3.5, SquareHigh, CircleHigh, HighOnRightJamb, HighOnLeftJamb, HighLeft, HighRight},
};

void ComputeArch() {
    // The key of the front arch.
    d.PointAtX(FrontKey, F2, d.Slope(F2, LeftJambTop), Points[NicheCentre].x);
    const double r = ArchRadius();
    d.Set(CircleRight, Points[TraceC3F2].x + r, Points[NicheHeight].y + r);
    d.Set(SquareTopRight, Points[CircleRight].x, Points[NicheHeight].y);
    d.Set(CircleCentre, Points[TraceC3F2].x, Points[CircleRight].y);
    const double cx = Points[TraceC3F2].x, cy = Points[CircleRight].y;
    const Pt f2 = d.Stored(F2);
    d.Set(FrontArchCentre, Points[NicheCentre].x, YOnLineThrough(f2.x, f2.y, cx, cy, Points[NicheCentre].x));
    d.Set(RightSpringing, Points[RightJamb].x, YOnLineThrough(f2.x, f2.y, cx, cy, Points[RightJamb].x));
    d.Set(LeftSpringing, Points[LeftJamb].x, YOnLineThrough(f2.x, f2.y, cx, cy, Points[LeftJamb].x));
    const Crossings circleDiagonalCrossings = PointsAlong(
        {cx, cy}, (cy - Points[NicheHeight].y) / (cx - Points[CircleRight].x), r);
    d.Set(CircleDiagonal, circleDiagonalCrossings.b);
    d.Set(DiagonalLeft, Meet(f2, Slope(f2, {cx, Points[CircleDiagonal].y}), d.Stored(FrontArchCentre),
                             Slope(d.Stored(FrontArchCentre), d.Stored(LeftJambTop))));
    d.Set(DiagonalRight, Meet(f2, Slope(f2, {cx, Points[CircleDiagonal].y}), d.Stored(FrontArchCentre),
                              Slope(d.Stored(FrontArchCentre), d.Stored(RightJambTop))));
    // the low and the high point pair: the square's side at its height
    // above the circle's centre, where the circle's radius to it meets the
    // circle, that height carried onto the jambs and the pair on the arch
    for (const ArchLevel& level : ArchLevels) {
        d.Set(level.square, Points[CircleRight].x, cy - level.rises * ArchRise);
        CircleHit(level.circle, Points[level.square].x, Points[level.square].y);
        d.Set(level.onRightJamb, Points[RightJamb].x,
              YOnLineThrough(f2.x, f2.y, cx, Points[level.square].y, Points[RightJamb].x));
        d.Set(level.onLeftJamb, Points[LeftJamb].x,
              YOnLineThrough(f2.x, f2.y, cx, Points[level.square].y, Points[LeftJamb].x));
        d.Set(level.left, Meet(f2, Slope(f2, {cx, Points[level.circle].y}), d.Stored(FrontArchCentre),
                               Slope(d.Stored(FrontArchCentre), d.Stored(level.onLeftJamb))));
        d.Set(level.right, Meet(f2, Slope(f2, {cx, Points[level.circle].y}), d.Stored(FrontArchCentre),
                                Slope(d.Stored(FrontArchCentre), d.Stored(level.onRightJamb))));
    }
    d.Meet(BackKey, F1, d.Slope(F1, FrontKey), F2, d.Slope(F2, BackLeftJambTop));
    d.PointAtX(BackLeftSpringing, F1, d.Slope(F1, LeftSpringing), Points[BackLeftJamb].x);
    d.PointAtX(BackRightSpringing, F1, d.Slope(F1, RightSpringing), Points[BackRightJamb].x);
    d.PointAtX(BackArchCentre, F1, d.Slope(F1, FrontArchCentre), Points[BackKey].x);

    // The feet and back points of the sample points.
    for (const BackSample& m : Samples) {
        d.Set(m.foot, FrontFoot(d.Stored(m.point)));
        d.Set(m.backFoot, Meet(d.Stored(F2), Slope(d.Stored(F2), d.Stored(BackRightJamb)), d.Stored(F1),
                               Slope(d.Stored(F1), d.Stored(m.foot))));
        d.Set(m.back, Points[m.backFoot].x,
              YOnLineThrough(Points[F1].x, Points[F1].y, Points[m.point].x, Points[m.point].y, Points[m.backFoot].x));
    }
}

// The halves of the front arch and of the back arch (design units,
// truncated): point 0 at the springing, point k at ArchStepDegrees k up
// from it, the last at the key; the back left half runs on to the front
// right half's point at 40 degrees.  The springings of the front and the
// back left half are taken a unit right, the back right half's half a
// unit, inside their jambs' lines.
constexpr int ArchSamples = 16;
constexpr double ArchStepDegrees = 5;
constexpr int ArchPoints = ArchSamples + 2;
constexpr int ArchSampleAt(int degrees) { return degrees / int(ArchStepDegrees); }
using ArchHalf = std::array<Pt, ArchPoints>;
struct Arch {
    ArchHalf frontLeft, frontRight, backRight;
    std::array<Pt, ArchPoints + 1> backLeft;
};
Arch TracedArch() {
    Arch arch;
    double a = 0;
    for (int k = 1; k <= ArchSamples; ++k) {
        a += Radians(-ArchStepDegrees);
        Pt left, right;
        FrontPoints(a, &left, &right);
        arch.frontLeft[k] = WholeDesignUnits(left);
        arch.frontRight[k] = WholeDesignUnits(right);
        arch.backLeft[k] = WholeDesignUnits(BackPoint(left));
        arch.backRight[k] = WholeDesignUnits(BackPoint(right));
    }
    arch.frontLeft.front() = WholeDesignUnits({Points[LeftSpringing].x + 1, Points[LeftSpringing].y});
    arch.frontLeft.back() = WholeDesignUnits(d.Stored(FrontKey));
    arch.frontRight.front() = WholeDesignUnits(d.Stored(RightSpringing));
    arch.frontRight.back() = WholeDesignUnits(d.Stored(FrontKey));
    arch.backLeft.front() = WholeDesignUnits({Points[BackLeftSpringing].x + 1, Points[BackLeftSpringing].y});
    arch.backLeft[ArchPoints - 1] = WholeDesignUnits(d.Stored(BackKey));
    arch.backLeft.back() = arch.frontRight[ArchSampleAt(40)];
    arch.backRight.front() = WholeDesignUnits({Points[BackRightSpringing].x + 0.5, Points[BackRightSpringing].y});
    arch.backRight.back() = WholeDesignUnits(d.Stored(BackKey));
    return arch;
}

void ComputeShadows() {
    d.Set(L1, L1X, Points[Right].y);
    d.Set(L, Points[L1].x, Points[L1].y + LBelowL1);
    d.Meet(ShadowFoot3, L1, d.Slope(L1, LeftJamb), F2, d.Slope(F2, BackLeftJamb));
    d.PointAtX(Shadow3, L, d.Slope(L, LeftSpringing), Points[ShadowFoot3].x);
    d.Meet(Shadow1, L, d.Slope(L, C3Top), L1, d.Slope(L1, C3));
    d.Meet(Shadow2, L, d.Slope(L, C4Top), F1, d.Slope(F1, Shadow1));
    d.PointAtX(Shadow2OnC4, F2, d.Slope(F2, Shadow2), Points[C4].x);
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
        d.PointAtX(c.shadow, L, d.Slope(L, c.point), Points[c.shadowFoot].x);
    }
}

// The shadow curve on the back wall of the niche: Shadow3, the shadows of
// the front left half's points, the key's shadow, a unit above the shadow
// of the right half's point at 80 degrees, the right springing.
constexpr int ShadowCurvePoints = ArchPoints + 2;
std::array<Pt, ShadowCurvePoints> ShadowCurve(const Arch& arch) {
    std::array<Pt, ShadowCurvePoints> curve;
    Pt rightShadow;
    double a = 0;
    for (int k = 1; k <= ArchSamples; ++k) {
        a += Radians(-ArchStepDegrees);
        Pt left, right;
        FrontPoints(a, &left, &right);
        curve[k] = WholeDesignUnits(ShadowPoint(left));
        rightShadow = WholeDesignUnits(ShadowPoint(right));
    }
    curve[0] = WholeDesignUnits(d.Stored(Shadow3));
    curve[ArchPoints - 1] = WholeDesignUnits(d.Stored(KeyShadow));
    curve[ArchPoints] = {rightShadow.x, rightShadow.y - 1};
    curve.back() = arch.frontRight.front();
    return curve;
}

// The soffit: the front left half from its springing to the key, the
// front right half from 80 down to 40 degrees, the back left half back to
// its springing.
constexpr int SoffitRightFirst = ArchPoints;
constexpr int SoffitBackFirst = SoffitRightFirst + ArchSampleAt(80) - ArchSampleAt(40) + 1;
constexpr int SoffitPoints = SoffitBackFirst + ArchPoints + 1;
std::array<Pt, SoffitPoints> Soffit(const Arch& arch) {
    std::array<Pt, SoffitPoints> soffit;
    auto v = std::copy(arch.frontLeft.begin(), arch.frontLeft.end(), soffit.begin());
    v = std::reverse_copy(&arch.frontRight[ArchSampleAt(40)], &arch.frontRight[ArchSampleAt(80) + 1], v);
    std::reverse_copy(arch.backLeft.begin(), arch.backLeft.end(), v);
    return soffit;
}
// The cast shadow of the arch: the shadow curve, the front right half up
// to 35 degrees, then the back left half back to its springing.
constexpr int CastOutlinePoints = ShadowCurvePoints + ArchSampleAt(35) + 1 + ArchPoints + 1;
std::array<Pt, CastOutlinePoints> CastOutline(const Arch& arch) {
    const auto curve = ShadowCurve(arch);
    std::array<Pt, CastOutlinePoints> outline;
    auto v = std::copy(curve.begin(), curve.end(), outline.begin());
    v = std::copy(&arch.frontRight[0], &arch.frontRight[ArchSampleAt(35) + 1], v);
    std::reverse_copy(arch.backLeft.begin(), arch.backLeft.end(), v);
    return outline;
}

// The faces, each a polygon in the pen and brush in force through its
// corners: the block's side turned from the
// light, the block's shadow on the ground and the shadow on the floor of
// the niche (the jamb's face is JambFace below).
void SideFace() { d.Polygon({C3, C4, C4Top, C3Top}); }
void GroundShadow() { d.Polygon({C3, Shadow1, Shadow2, Shadow2OnC4, C4}); }
void FloorShadow() {
    d.Polygon({d.Stored(LeftJamb), d.Stored(BackLeftJamb), Pt{Points[BackLeftJamb].x, Points[LeftSpringing].y},
               Pt{Points[ShadowFoot3].x, Points[LeftSpringing].y}, d.Stored(ShadowFoot3)});
}

// ------------------------------------------------------------ marks, labels

// "h" and "k" at the left end of the horizon and the base line.
void HorizonLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{HorizonName, 0, 5, "h"}, {BaseName, 0, -20, "k"}});
}

void HorizonAndBaseLines() {
    Select(ThinPen(Black));
    d.Line(HorizonLeft, Right);
    d.Line(BaseLeft, BaseRight);
}

// ------------------------------------------------------------- the block
void Given() {
    SetCaption("    16.26   Тень  в  круглой  арке");
    ComputeBlock();
    HorizonAndBaseLines();
    d.Path(OutlinePen, {C3, C4, C6, C5, C3});
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Line(C5, F2);
    d.Line(C4, F1);
    d.Line(d.Stored(C3), OnBase(TraceC3F1));
    d.Line(d.Stored(C3), OnBase(TraceC3F2));
    d.Dot(P, 2.5);
    d.Dot(F1, 2.5);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, 7, -20, "P"}});
    d.IndexedNames(17, 14, d.Stored(F1), 4, 4, {{"F", "1"}}, 8);
    d.IndexedNames(17, 14, d.Stored(BaseName), 0, -67, {{"к  F", "2"}}, 8);
    Text16_26Page1();
}

void ArcOverVanishingPoints() {
    d.Arc(d.Stored(ArcCentre), ArcRadius(), ArcRadius(), d.Stored(F1), d.Stored(F2), BoxCut::AtDesignSums);
    d.Dot(F1, 2.5);
    d.Labels(18, Times, Italic, {{F1, -37, -150, "m"}});
}

void StationPoint() {
    d.Line(LinkPen, S, P);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Dot(S, 2.5);
    Select(ThinPen(Black));
    d.Tick(S, 8, -10, 19, -10);
    d.Labels(18, Times, Italic, {{S, 7, -10, "S"}});
    d.Labels(18, Symbol, Regular, {{S, -15, 50, "D"}});
}

void DistancePoint() {
    Select(ThickPen(Black));
    d.Tick(P, -142, 5, -138, -5);
    d.Tick(S, -5, 142, 5, 138);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Dot(D, 2.5);
    d.Labels(18, Times, Italic, {{D, -5, -21, "D"}});
}

// The measuring point n: the swing of S about the vanishing point f onto
// the horizon (drawn from `from` to `to`), S again, n and its name with the
// index `index` at the design offset (dx, dy).
void MeasuringPoint(int f, int n, int from, int to, double dx, double dy, const char* index) {
    Select(ThinPen(Red));
    d.Arc(d.Stored(f), SwingRadius(f), SwingRadius(f), d.Stored(from), d.Stored(to), BoxCut::AtDesignSums);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Dot(S, 2.5);
    Select(MeasurePen);
    Select(MeasureBrush);
    d.Dot(n, 3);
    d.IndexedNames(17, 14, d.Stored(n), dx, dy, {{"N", index}}, 8);
}
void MeasuringPointN1() { MeasuringPoint(F1, N1, S, N1, -10, 6, "1"); }
void MeasuringPointN2() { MeasuringPoint(F2, N2, N2, S, 5, -18, "2"); }

void MeasuresOfFrontByN1() {
    d.Line(ErasePen, d.Stored(C3), OnBase(TraceC3F2));
    d.Line(MeasuredLengthPen, OnBase(MeasureC3ByN1), OnBase(MeasureC4));
    Select(MeasurePen);
    d.Line(N1, MeasureC4);
    d.Line(d.Stored(N1), OnBase(MeasureC3ByN1));
    d.Dot(N1, 3);
}

void DepthMeasure() {
    d.Line(MeasurePen, N1, MeasureDepth);
    d.Dot(N1, 3);
    Select(BuildPen);
    Select(MarkBrush);
    d.Dot(MeasureDepth, 2.5);
}

void DepthOnRightEdge() { d.Dot({DepthRight, 0.5, 0.5}, 2.5); }

void DepthOnLeftEdge() {
    d.Line(DepthRight, F2);
    d.Dot({DepthLeft, 1, 0}, 2.5);
    d.Dot({DepthRight, 0.5, 0.5}, 2.5);
}

void DepthCarriedDown() {
    Select(ErasePen);
    d.Line(N1, MeasureDepth);
    d.Line(d.Stored(N1), OnBase(MeasureC4));
    d.Line(d.Stored(N1), OnBase(MeasureC3ByN1));
    Select(MeasurePen);
    d.Line(DepthRight, MeasureDepth);
    d.Line(d.Stored(C3), OnBase(MeasureC3ByN1));
    d.Line(d.Stored(C4), OnBase(MeasureC4));
    Select(BuildPen);
    d.Dot({DepthLeft, 1, 0}, 2.5);
    d.Dot({DepthRight, 0.5, 0.5}, 2.5);
    d.Dot(MeasureDepth, 2.5);
}

void MeasuresOfSideByN2() {
    d.Line(MeasuredLengthPen, OnBase(MeasureC5), OnBase(MeasureC3ByN2));
    Select(MeasurePen);
    Select(MeasureBrush);
    d.Line(N2, MeasureC5);
    d.Line(N2, MeasureC3ByN2);
    d.Dot(N2, 3);
}

void NicheOnFront() {
    Select(MeasurePen);
    d.Line(MeasureCentre, N2);
    d.Line(MeasureRightJamb, N2);
    d.Line(MeasureLeftJamb, N2);
    d.Dot(N2, 3);
    Select(BuildPen);
    Select(MarkBrush);
    for (int i : {MeasureCentre, MeasureRightJamb, MeasureLeftJamb}) d.Dot(OnBase(i), 2.5);
    d.Dots({NicheCentre, RightJamb, LeftJamb}, 2.5);
}

void NicheOnBackWall() {
    d.Line(NicheCentre, F1);
    d.Line(RightJamb, F1);
    d.Line(LeftJamb, F1);
    d.Dots({NicheCentre, RightJamb, LeftJamb}, 2.5);
    d.Dot({BackCentre, 0.8, 0.8}, 2.5);
    d.Dot({BackRightJamb, 0.8, 0.8}, 2.5);
    d.Dot({BackLeftJamb, 1, 1}, 2.5);
}

void NicheMeasuresCarriedDown() {
    Select(ErasePen);
    d.Line(MeasureCentre, N2);
    d.Line(MeasureRightJamb, N2);
    d.Line(MeasureLeftJamb, N2);
    d.Line(N2, MeasureC5);
    d.Line(N2, MeasureC3ByN2);
    Select(MeasurePen);
    Select(MeasureBrush);
    d.Dot(N2, 3);
    d.Line(MeasureC5, C5);
    d.Line(MeasureLeftJamb, LeftJamb);
    d.Line(MeasureRightJamb, RightJamb);
    d.Line(MeasureCentre, NicheCentre);
    d.Line(MeasuredLengthPen, OnBase(MeasureC5), OnBase(MeasureC3ByN2));
    Select(BuildPen);
    Select(MarkBrush);
    for (int i : {MeasureCentre, MeasureRightJamb, MeasureLeftJamb}) d.Dot(OnBase(i), 2.5);
    d.Dots({NicheCentre, RightJamb, LeftJamb}, 2);
}

void NichePlan() {
    ClearScreen();
    HorizonAndBaseLines();
    d.Path(OutlinePen, {RightJamb, C3, C4, C6, C5, LeftJamb, BackLeftJamb, BackRightJamb, RightJamb});
    Select(MeasuredLengthPen);
    d.Line(OnBase(MeasureC5), OnBase(MeasureC3ByN2));
    d.Line(OnBase(MeasureC4), OnBase(MeasureC3ByN1));
    Select(MeasurePen);
    Select(MeasureBrush);
    d.Line(DepthRight, MeasureDepth);
    d.Line(d.Stored(C3), OnBase(MeasureC3ByN1));
    d.Line(d.Stored(C4), OnBase(MeasureC4));
    d.Line(MeasureC5, C5);
    d.Line(MeasureLeftJamb, LeftJamb);
    d.Line(MeasureRightJamb, RightJamb);
    d.Line(MeasureCentre, NicheCentre);
    d.Dot(N1, 3);
    d.Dot(N2, 3);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Line(C3, F2);
    d.Line(C4, F1);
    d.Line(C3, TraceC3F1);
    d.Line(NicheCentre, F1);
    d.Line(DepthRight, F2);
    d.Line(BackLeftJamb, F1);
    d.Line(BackRightJamb, F1);
    d.Dot(P, 2.5);
    d.Dot(D, 2.5);
    d.Dot(F1, 2.5);
    Select(MarkBrush);
    d.Dot(NicheCentre, 2.5);
    d.Dot({BackCentre, 0.8, 0.8}, 2.5);
    d.Dot({BackRightJamb, 0.8, 0.8}, 2.5);
    d.Dot({BackLeftJamb, 1, 1}, 2.5);
    d.Dot(TraceC3F1, 2.5);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, -5, 3, "P"}});
    d.Labels(17, Times, Italic, {{D, -5, -21, "D"}});
    d.IndexedNames(17, 14, d.Stored(F1), 4, 4, {{"F", "1"}}, 8);
    d.IndexedNames(17, 14, d.Stored(BaseName), 0, -67, {{"к  F", "2"}}, 8);
    d.IndexedNames(17, 14, d.Stored(N1), -10, -18, {{"N", "1"}}, 8);
    d.IndexedNames(17, 14, d.Stored(N2), -19, -17, {{"N", "2"}}, 8);
    Text16_26Page1();
}

void TrueHeight() {
    d.Line(HeightLinePen, TraceC3F1, HeightTop);
    Select(BuildPen);
    d.Dot(TraceC3F1, 2.5);
    Text16_26Page2();
}

void FrontEdges() {
    d.Line(BuildPen, HeightTop, F1);
    Select(OutlinePen);
    d.Line(C3, C3Top);
    d.Line(C4, C4Top);
}

void LeftEdge() {
    d.Line(BuildPen, C3Top, F2);
    d.Line(OutlinePen, C5, C5Top);
}

void BackEdge() {
    d.Line(BuildPen, C4Top, F2);
    d.Line(OutlinePen, C6, C6Top);
}

void TopFace() {
    d.Path({C3Top, C4Top, C6Top, C5Top});
    d.Line(C5Top, C3Top);
}

void NicheHeightTrace() {
    d.Line(WideErasePen, OnBase(HeightTop), d.Stored(HeightTop));
    Select(ErasePen);
    Select(EraseBrush);
    d.Line(HeightTop, F1);
    d.Dot(TraceC3F1, 2.5);
    d.Line(HeightLinePen, OnBase(TraceC5F1), d.Stored(TraceC5F1));
    d.Line(MeasuredLengthPen, OnBase(MeasureC5), OnBase(MeasureC3ByN2));
    Select(BuildPen);
    d.Line(d.Stored(F1), OnBase(TraceC5F1));
    d.Line(C3, TraceC3F1);
    d.Dot(OnBase(TraceC5F1), 2.5);
}

void NicheHeightMeasured() {
    Select(ThinPen(Black));
    const Pt measureC5 = OnBase(MeasureC5);
    d.Tick(measureC5, 0, 0, 0, 30);
    d.Tick(MeasureLeftJamb, 0, 0, 0, 30);
    d.Line({measureC5, 0, 25}, {d.Stored(MeasureLeftJamb), 0, 25});
    d.Tick(NicheHeight, 0, 0, -30, 0);
    d.Tick(TraceC5F1, 0, 0, -30, 0);
    d.Line({NicheHeight, -25, 0}, {TraceC5F1, -25, 0});
    d.Tick(TraceC5F1, -25, 40, -45, 40);
    d.Line(MeasuredLengthPen, NicheHeight, TraceC5F1);
    Select(BuildPen);
    d.Dot(OnBase(TraceC5F1), 2.5);
    d.Dot(NicheHeight, 2.5);
    d.Dot(MeasureLeftJamb, 2.5);
    d.Labels(18, Times, Italic, {{MeasureC5, 30, 6, "d"}, {TraceC5F1, -40, 20, "d"}});
}

void NicheHeightOnLeftEdge() {
    d.Line(BuildPen, NicheHeight, F1);
    d.Dot(OnBase(TraceC5F1), 2.5);
    d.Dot(NicheHeightOnC5, 2.5);
}

void NicheHeightAcrossFront() {
    d.Line(BuildPen, NicheHeightOnC3, F2);
    d.Dot(NicheHeightOnC5, 2.5);
}

void NicheOpening() {
    d.Path(OutlinePen, {LeftJamb, LeftJambTop, RightJambTop, RightJamb});
    d.Line(LeftJamb, BackLeftJamb);
}

void NicheCeiling() {
    Select(BuildPen);
    d.Line(LeftJambTop, F1);
    d.Line(RightJambTop, F1);
    d.Path(OutlinePen, {BackLeftJamb, BackLeftJambTop, LeftJambTop});
    Select(BuildPen);
    d.Dot(F1, 2);
}

void NicheBackWall() {
    Select(OutlinePen);
    d.Line(BackLeftJambTop, BackTopAtRightJamb);
    d.Line(BackLeftJamb, BackFootAtRightJamb);
    Select(ErasePen);
    d.Line(RightJamb, F1);
    d.Line(BackRightJamb, AboveBackRightJamb);
    d.Line(RightJambTop, F1);
    Select(BuildPen);
    d.Line(BackRightJamb, F1);
    d.Line(BackRightJambTop, F1);
    Select(HiddenPen);
    d.Line(BackTopAtRightJamb, BackRightJambTop);
    d.Line(RightJamb, BackRightJamb);
    d.Line(BackRightJamb, BackRightJambTop);
    d.Line(BackRightJambTop, RightJambTop);
}

void HiddenEdgesDashed() {
    Select(WideErasePen);
    d.Line(C3, C5);
    d.Path({C5, C6, C4});
    d.Path({C6, C6Top, C5Top});
    d.Line(C4Top, C6Top);
    Select(OutlinePen);
    d.Line(C3, RightJamb);
    d.Line(C5, LeftJamb);
    Select(HiddenPen);
    d.Path({C5, C6, C4});
    d.Path({C6, C6Top, C5Top});
    d.Line(C4Top, C6Top);
}

// ---------------------------------------------------- the rounded top
// The block with the niche's opening, the hidden edges dashed.
void BlockEdges() {
    Select(OutlinePen);
    d.Path({C5, LeftJamb, BackLeftJamb, BackFootAtRightJamb});
    d.Line(C3, RightJamb);
    d.Path({C3, C3Top, C4Top, C4, C3});
    d.Path({C3Top, C5Top, C5});
}
void HiddenBlockEdges() {
    Select(HiddenPen);
    d.Path({C5, C6, C4});
    d.Path({C5Top, C6Top, C6});
    d.Line(C4Top, C6Top);
    d.Line(BackTopAtRightJamb, BackRightJambTop);
    d.Line(RightJamb, BackRightJamb);
}

void QuarterCircle() {
    const Pt top = OnCircleAxis(NicheHeight);
    const double r = ArchRadius();
    d.Arc({top, -r, 0}, {CircleRight, 0, r}, d.Stored(CircleRight), top);
}
void FrontArches(const Arch& arch) {
    scaled.Path(arch.frontLeft);
    scaled.Path(arch.frontRight);
}

void ArchGiven() {
    ComputeArch();
    ClearScreen();
    HorizonAndBaseLines();
    BlockEdges();
    d.Path({LeftJamb, LeftJambTop, RightJambTop, RightJamb});
    d.Path({LeftJambTop, BackLeftJambTop, BackTopAtRightJamb});
    d.Line(BackLeftJambTop, BackLeftJamb);
    HiddenBlockEdges();
    d.Line(BackRightJambTop, RightJambTop);
    d.Path({BackFootAtRightJamb, BackRightJamb, BackRightJambTop});
    d.Line(MeasuredLengthPen, MeasureRightJamb, MeasureLeftJamb);
    Select(MeasurePen);
    d.Line(MeasureRightJamb, RightJamb);
    d.Line(MeasureLeftJamb, LeftJamb);
    d.Line(MeasureCentre, NicheCentre);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Line(RightJamb, LeftJamb);
    d.Dot(P, 2.5);
    d.Dot(F1, 2.5);
    Select(MarkBrush);
    d.Dots({MeasureCentre, NicheCentre}, 2.5);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, -5, 3, "P"}, {MeasureCentre, 30, 3, "R"}});
    d.IndexedNames(17, 14, d.Stored(F1), -4, 3, {{"F", "1"}}, 8);
    Text16_26Page3();
}

void TrueSizeCircle() {
    d.Line(HeightLinePen, OnBase(TraceC3F2), d.Stored(CircleCentre));
    Select(MeasuredLengthPen);
    d.Line(OnCircleAxis(NicheHeight), d.Stored(CircleCentre));
    d.Line(CircleCentre, CircleRight);
    Select(OutlinePen);
    QuarterCircle();
    Select(BuildPen);
    d.Line(NicheCentre, FrontKey);
    d.Line(d.Stored(C3), OnBase(TraceC3F2));
    d.Path({d.Stored(RightJambTop), OnCircleAxis(NicheHeight), d.Stored(SquareTopRight), d.Stored(CircleRight)});
    d.Dot(CircleCentre, 2.5);
    d.Labels(18, Times, Italic, {{CircleCentre, 35, 4, "R"}});
}

void ArchCentreAndSpringings() {
    Select(BuildPen);
    Select(MarkBrush);
    d.Line(NicheCentre, FrontKey);
    d.Line(CircleCentre, F2);
    d.Dot(CircleCentre, 2.5);
    d.Dot(NicheCentre, 2.5);
    d.Dots(FoundPointPen, FoundPointBrush, {FrontArchCentre, RightSpringing, LeftSpringing, FrontKey}, 2.5);
    d.IndexedNames(18, 14, d.Stored(F2Name), 0, -45, {{"к  F", "2"}}, 8);
}

void DiagonalLines() {
    d.Line(CircleCentre, SquareTopRight);
    d.Line(LeftJambTop, FrontArchCentre);
    d.Line(RightJambTop, FrontArchCentre);
    d.Path({d.Stored(CircleDiagonal), OnCircleAxis(CircleDiagonal), d.Stored(F2)});
}

void DiagonalPoints() {
    Select(BuildPen);
    DiagonalLines();
    d.Dot(CircleCentre, 2.5);
    Select(ThinPen(Red));
    d.Dots({FrontArchCentre, CircleDiagonal, DiagonalLeft, DiagonalRight}, 2.5);
}

void LowCirclePoint() {
    Select(ErasePen);
    Select(EraseBrush);
    DiagonalLines();
    d.Dot(CircleDiagonal, 2.5);
    Select(OutlinePen);
    QuarterCircle();
    Select(BuildPen);
    d.Line(CircleCentre, SquareLow);
    d.Dot(CircleCentre, 2.5);
    d.Dots(FoundPointPen, FoundPointBrush, {FrontArchCentre, DiagonalLeft, DiagonalRight, CircleLow}, 2.5);
}

void LowPointOnJambs() {
    Select(BuildPen);
    d.Path({d.Stored(SquareLow), OnCircleAxis(SquareLow), d.Stored(F2)});
    d.Path({LowOnRightJamb, FrontArchCentre, LowOnLeftJamb});
    Select(ThinPen(Red));
    d.Dot(FrontArchCentre, 2.5);
}

// The line from a point of the quarter circle over the circle's axis to F2,
// and the two points it gives on the jambs, marked.
void PointsFromCircle(int onCircle, int left, int right) {
    d.Path(BuildPen, {d.Stored(onCircle), OnCircleAxis(onCircle), d.Stored(F2)});
    Select(ThinPen(Red));
    d.Dots({left, right}, 2.5);
}

void LowPoints() { PointsFromCircle(CircleLow, LowLeft, LowRight); }

void HighCirclePoint() {
    Select(ErasePen);
    Select(EraseBrush);
    d.Path({d.Stored(SquareLow), OnCircleAxis(SquareLow), d.Stored(F2)});
    d.Path({LowOnRightJamb, FrontArchCentre, LowOnLeftJamb});
    d.Path({d.Stored(CircleLow), OnCircleAxis(CircleLow), d.Stored(F2)});
    d.Line(CircleCentre, SquareLow);
    d.Dot(CircleLow, 2.5);
    Select(OutlinePen);
    QuarterCircle();
    Select(BuildPen);
    d.Path({CircleCentre, SquareHigh, SquareTopRight});
    d.Dot(CircleCentre, 2.5);
    d.Dots(FoundPointPen, FoundPointBrush, {FrontArchCentre, LowLeft, LowRight, CircleHigh}, 2.5);
}

void HighPointLines() {
    d.Path({d.Stored(SquareHigh), OnCircleAxis(SquareHigh), d.Stored(F2)});
    d.Line(OnCircleAxis(NicheHeight), OnCircleAxis(SquareHigh));
    d.Path({HighOnRightJamb, FrontArchCentre, HighOnLeftJamb});
    d.Line(LeftJambTop, HighOnLeftJamb);
    d.Line(RightJambTop, HighOnRightJamb);
}

void HighPointOnJambs() {
    Select(BuildPen);
    HighPointLines();
    Select(ThinPen(Red));
    d.Dot(FrontArchCentre, 2.5);
}

void HighPoints() { PointsFromCircle(CircleHigh, HighLeft, HighRight); }

void FrontArch() {
    Select(ErasePen);
    Select(EraseBrush);
    d.Path({CircleCentre, SquareHigh, SquareTopRight});
    d.Path({d.Stored(CircleHigh), OnCircleAxis(CircleHigh), d.Stored(F2)});
    HighPointLines();
    d.Dot(CircleHigh, 2.5);
    Select(OutlinePen);
    FrontArches(TracedArch());
    d.Dots(
        FoundPointPen, FoundPointBrush,
        {LeftSpringing, LowLeft, DiagonalLeft, HighLeft, FrontKey, HighRight, DiagonalRight, LowRight, RightSpringing},
        2.5);
}

void BlockWithFrontArch() {
    ClearScreen();
    HorizonAndBaseLines();
    BlockEdges();
    d.Line(LeftJamb, LeftSpringing);
    d.Line(RightSpringing, RightJamb);
    d.Line(BackLeftJambTop, BackTopAtRightJamb);
    d.Line(BackLeftJambTop, BackLeftJamb);
    FrontArches(TracedArch());
    HiddenBlockEdges();
    d.Line(BackRightJamb, BackRightJambTop);
    d.Line(BackFootAtRightJamb, BackRightJamb);
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Line(RightJamb, LeftJamb);
    d.Dot(P, 2.5);
    Select(MarkBrush);
    d.Dot(F1, 2.5);
    d.Dots(FoundPointPen, FoundPointBrush,
           {FrontArchCentre, HighLeft, HighRight, LowLeft, LowRight, DiagonalLeft, DiagonalRight, RightSpringing,
            LeftSpringing, FrontKey},
           2.5);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, -5, 3, "P"}});
    d.IndexedNames(17, 14, d.Stored(F1), -4, 3, {{"F", "1"}}, 8);
    Text16_26Page3();
}

void BackArchLines() {
    d.Line(FrontKey, F1);
    d.Line(LeftSpringing, F1);
    d.Line(RightSpringing, F1);
    d.Line(FrontArchCentre, F1);
    d.Line(BackKey, BackArchCentre);
}

void BackArchCentreAndSpringings() {
    Select(BuildPen);
    Select(MarkBrush);
    BackArchLines();
    d.Dot(F1, 2.5);
    d.Dots(FoundPointPen, FoundPointBrush,
           {FrontKey, LeftSpringing, RightSpringing, FrontArchCentre, BackKey, BackLeftSpringing, BackArchCentre,
            BackRightSpringing},
           2.5);
}

// The construction of a sample point's back point: its line to F1, its foot
// and the foot's line to F1, the vertical at the back.
void SampleLines(const BackSample& s) {
    d.Line(s.point, F1);
    d.Path({s.point, s.foot, F1});
    d.Line(s.backFoot, s.back);
}
// The same for the pair n of sample points.
void PairLines(int n) {
    SampleLines(Samples[2 * n]);
    SampleLines(Samples[2 * n + 1]);
}
void PairBackDots(int n) {
    d.Dots(FoundPointPen, FoundPointBrush, {Samples[2 * n].back, Samples[2 * n + 1].back}, 2.5);
}

void ShowPair(int n) {
    Select(BuildPen);
    Select(MarkBrush);
    PairLines(n);
    d.Dot(F1, 2.5);
    PairBackDots(n);
}

void PutOutPair(int n) {
    Select(ErasePen);
    Select(EraseBrush);
    PairLines(n);
    Select(BuildPen);
    d.Dot(F1, 2.5);
    PairBackDots(n);
}

void DiagonalBackPoints() {
    Select(ErasePen);
    Select(EraseBrush);
    BackArchLines();
    ShowPair(0);
}
void DiagonalBackLinesPutOut() { PutOutPair(0); }
void LowBackPoints() { ShowPair(1); }
void LowBackLinesPutOut() { PutOutPair(1); }
void HighBackPoints() { ShowPair(2); }

void HighBackLinesPutOut() {
    Select(ErasePen);
    Select(EraseBrush);
    PairLines(2);
    d.Line(LeftJamb, RightJamb);
    d.Dots({FrontArchCentre, BackArchCentre}, 2.5);
    d.Line(OutlinePen, RightJamb, RightSpringing);
    Select(BuildPen);
    d.Dot(F1, 2.5);
    d.Dots({FrontArchCentre, BackArchCentre}, 2);
    d.Dots(FoundPointPen, FoundPointBrush, {HighLeftBack, HighRightBack}, 2.5);
}

void BackArch() {
    Select(WideErasePen);
    d.Line(BackLeftJamb, BackLeftJambTop);
    d.Line(BackLeftJambTop, BackTopAtRightJamb);
    Select(ErasePen);
    d.Line(BackRightJamb, BackRightJambTop);
    d.Line(BackTopAtRightJamb, BackRightJambTop);
    Select(OutlinePen);
    d.Line(BackLeftJamb, BackLeftSpringing);
    const Arch arch = TracedArch();
    scaled.Path(arch.backLeft.data(), ArchPoints);
    FrontArches(arch);
    Select(HiddenPen);
    d.Line(BackRightJamb, BackRightSpringing);
    scaled.Path(arch.backRight.data(), ArchPoints - 1);
    d.Dots(FoundPointPen, FoundPointBrush,
           {BackKey, BackLeftSpringing, BackRightSpringing, DiagonalLeftBack, DiagonalRightBack, LowLeftBack,
            LowRightBack, HighLeftBack, HighRightBack},
           2.5);
}

// ----------------------------------------------------------- the shadows
void Arches(const Arch& arch) {
    FrontArches(arch);
    scaled.Path(arch.backLeft);
}

// The jamb's face: from the jamb's foot up to the springing, across to the
// back jamb's line 5 units above the springing's level, down to the back
// jamb's foot.
void JambFace() {
    d.Polygon({{LeftJamb, 0, 0},
               {LeftSpringing, 0, 0},
               {Pt{Points[BackLeftJamb].x, Points[LeftSpringing].y}, 0, -5},
               {BackLeftJamb, 0, 0}});
}

// The soffit filled in the brush in force and outlined in the pen in
// force, and the arches over it.
void SoffitAndArches(const Arch& arch) {
    scaled.Polygon(Soffit(arch), PolygonOutline::NotDrawn);
    Arches(arch);
}

// The own shadows painted again: the jamb's face and the soffit, their
// edges, and the horizon over the niche.
void OwnShadowsAgain() {
    Select(ThinPen(LightGrey));
    Select(OwnBrush);
    JambFace();
    Select(OutlinePen);
    SoffitAndArches(TracedArch());
    d.Path({LeftSpringing, LeftJamb, BackLeftJamb, BackLeftSpringing});
}
// The horizon over the jamb's face and across the back wall of the niche,
// where the ray figures put out in white have crossed it.
void HorizonOverNiche() { d.Line(ThinPen(Black), OnHorizon(C5), OnHorizon(BackRightJamb)); }

void ShadowsGiven() {
    ComputeShadows();
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(HorizonLeft, HorizonCut);
    d.Line(BaseLeft, BaseCut);
    Select(OutlinePen);
    d.Path({C5, LeftJamb, BackLeftJamb, BackFootAtRightJamb});
    d.Line(C3, RightJamb);
    d.Path({C3, C3Top, C4Top, C4, C3});
    d.Path({C3Top, C5Top, C5});
    d.Line(LeftJamb, LeftSpringing);
    d.Line(RightSpringing, RightJamb);
    d.Line(BackLeftJamb, BackLeftSpringing);
    Arches(TracedArch());
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Dot(P, 2.5);
    d.Dot(F1, 2.5);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, -5, 3, "P"}});
    d.IndexedNames(17, 14, d.Stored(F1), -4, -20, {{"F", "1"}}, 8);
}

void LightAndOwnShadow() {
    Select(OutlinePen);
    Select(OwnBrush);
    SideFace();
    Select(ThinPen(Black));
    d.LineAcross(Points[Right].y);
    d.LineAcross(Points[Base].y);
    Select(LinkPen);
    d.PathFrom(L1);
    d.PathTo(AtWindowEdge(d.Stored(L1), WindowEdge::Bottom));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dot(L1, 2.5);
    Marks({LeftJamb, LeftSpringing, C3, C3Top, C4, C4Top});
    d.Labels(18, Times, Italic,
             {{d.Stored(LeftJamb), -20, -25, "A"},
              {d.Stored(LeftSpringing), -18, -8, "A"},
              {d.Stored(C3), -20, -25, "B"},
              {d.Stored(C3Top), -17, 8, "B"},
              {d.Stored(C4), -22, -18, "C"},
              {d.Stored(C4Top), -3, -25, "C"},
              {d.Stored(L1), -5, -22, "L"},
              {OnBase(L1), 9, -100, "к  L"}});
    d.Labels(14, Times, Regular,
             {{L1, 5, -14, "1"}, {LeftJamb, -9, -17, "1"}, {C3, -9, -17, "1"}, {C4, -11, -10, "1"}});
    Text16_26Page4();
}

void RayThroughFootOfB() {
    d.Line(ThinPen(Red), C3, L1);
    Select(ThickPen(Red));
    const Pt needle = 0.75 * d.Stored(L1) + 0.25 * d.Stored(C3);
    DrawCircleNeedle(needle.x, needle.y, 13, d.Slope(C3, L1), 0);
    Select(BuildPen);
    Select(MarkBrush);
    d.Dot(C3, 2.5);
}

void ShadowOfB() {
    Select(ThinPen(Red));
    d.Line(C3Top, L);
    d.Line(C3, L1);
    Select(ThickPen(Red));
    const Pt needle = 0.6 * d.Stored(L) + 0.4 * d.Stored(C3Top);
    DrawCircleNeedle(needle.x, needle.y, 13, d.Slope(C3Top, L), 0);
    Select(BuildPen);
    d.Dots({Shadow1, C3Top}, 2.5);
    d.Labels(16, Times, Regular, {{Shadow1, 9, -4, "1*"}});
}

void ShadowOfC() {
    Select(ThinPen(Red));
    d.Line(C4Top, Shadow2);
    d.Path({C4, Shadow2, Shadow1});
    Select(BuildPen);
    d.Dots({Shadow1, Shadow2, C4Top, C4}, 2.5);
    d.Labels(16, Times, Regular, {{Shadow2, 5, -15, "2*"}});
}

void ShadowOfTopEdge() {
    d.Line(ThinPen(Red), Shadow2, Shadow2OnC4);
    Select(BuildPen);
    d.Dot(Shadow2, 2.5);
}

void ShadowOnGround() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    GroundShadow();
    d.Path(OutlinePen, {C3, C4, C4Top});
    d.Line(ThinPen(Red), C4, Shadow2);
    Marks({C3, C4, C4Top, Shadow2, Shadow1});
}

void OwnShadowsOfNiche() {
    OwnShadowsAgain();
    Marks({LeftJamb, LeftSpringing});
    HorizonOverNiche();
}

// The name of the shadow of A on the back wall; written again after a ray
// figure through it is put out in white.
void Label3Star() { d.Labels(16, Times, Regular, {{Shadow3, 5, 4, "3*"}}); }

void RayFigureOfA() {
    d.Line(LeftJamb, ShadowFoot3);
    d.Path({LeftSpringing, Shadow3, ShadowFoot3});
}

void ShadowOfA() {
    Select(ThinPen(Red));
    RayFigureOfA();
    Marks({Shadow3, LeftJamb, LeftSpringing});
    Label3Star();
}

// The ray figure of one arch point: the point, its foot, the foot of its
// shadow, the shadow.
struct RayFigure {
    int f, g, b, t;
    void Draw() const { d.Path({f, g, b, t, f}); }
};
constexpr RayFigure Figures[] = {
    {LowLeft, LowLeftFoot, LowShadowFoot, LowShadow},
    {DiagonalLeft, DiagonalLeftFoot, DiagonalShadowFoot, DiagonalShadow},
    {HighLeft, HighLeftFoot, HighShadowFoot, HighShadow},
    {FrontKey, NicheCentre, KeyShadowFoot, KeyShadow},
};

void ShadowOfLowPoint() {
    Select(ErasePen);
    RayFigureOfA();
    OwnShadowsAgain();
    Select(BuildPen);
    Select(MarkBrush);
    d.Line(LeftJamb, RightJamb);
    Select(ThinPen(Red));
    Figures[0].Draw();
    HorizonOverNiche();
    Select(BuildPen);
    d.Dots({LeftJamb, LeftSpringing, LowShadow}, 2.5);
}

// The shadow of the next arch point: the figure before put out, the own
// shadows painted again, the next figure.
void NextFigure(int n, std::initializer_list<int> marks) {
    Select(ErasePen);
    Figures[n - 1].Draw();
    Label3Star();
    OwnShadowsAgain();
    Select(ThinPen(Red));
    Figures[n].Draw();
    HorizonOverNiche();
    Select(BuildPen);
    Select(MarkBrush);
    for (int i : marks) d.Dot(i, 2.5);
}

void ShadowOfDiagonalPoint() { NextFigure(1, {LeftJamb, LeftSpringing, LowShadow, DiagonalShadow}); }
void ShadowOfHighPoint() { NextFigure(2, {LeftJamb, LeftSpringing, DiagonalShadow, HighShadow}); }
void ShadowOfKey() { NextFigure(3, {LeftJamb, LeftSpringing, HighShadow, KeyShadow}); }

void ShadowCurveOnBackWall() {
    Select(ErasePen);
    Figures[3].Draw();
    d.Line(LeftJamb, RightJamb);
    Label3Star();
    OwnShadowsAgain();
    HorizonOverNiche();
    Select(BuildPen);
    Select(MarkBrush);
    scaled.Path(ShadowCurve(TracedArch()));
    d.Path({LeftJamb, ShadowFoot3, Shadow3});
    d.Path({C3, Shadow1, Shadow2, Shadow2OnC4});
    d.Dots({KeyShadow, HighShadow, DiagonalShadow, LowShadow, Shadow3, LeftJamb, LeftSpringing}, 2.5);
}

void CastShadows() {
    ClearScreen();
    Select(ThinPen(Grey));
    Select(CastBrush);
    GroundShadow();
    FloorShadow();
    const Arch arch = TracedArch();
    scaled.Polygon(CastOutline(arch), PolygonOutline::NotDrawn);
    Select(OutlinePen);
    Select(OwnBrush);
    SideFace();
    JambFace();
    SoffitAndArches(arch);
    d.Path({RightSpringing, RightJamb, C3});
    d.Line(BackLeftJamb, BackFootAtRightJamb);
    d.Path({C3Top, C5Top, C5, LeftJamb});
    Select(BuildPen);
    Select(FilledDotBrush);
    d.Dot(P, 2.5);
    Select(ThinPen(Black));
    d.Line(d.Stored(HorizonLeft), OnHorizon(C5));
    d.Line(OnHorizon(C4), d.Stored(Right));
    d.Line(BaseLeft, BaseRight);
    HorizonLabels();
    d.Labels(18, Times, Italic, {{P, -5, 3, "P"}});
    Text16_26Page4();
}

const StepRoutine Steps[] = {
    // The block: its plan, the measuring points, the niche, the heights.
    Given,
    ArcOverVanishingPoints,
    StationPoint,
    DistancePoint,
    MeasuringPointN1,
    MeasuringPointN2,
    MeasuresOfFrontByN1,
    DepthMeasure,
    DepthOnRightEdge,
    DepthOnLeftEdge,
    DepthCarriedDown,
    MeasuresOfSideByN2,
    NicheOnFront,
    NicheOnBackWall,
    NicheMeasuresCarriedDown,
    NichePlan,
    TrueHeight,
    FrontEdges,
    LeftEdge,
    BackEdge,
    TopFace,
    NicheHeightTrace,
    NicheHeightMeasured,
    NicheHeightOnLeftEdge,
    NicheHeightAcrossFront,
    NicheOpening,
    NicheCeiling,
    NicheBackWall,
    HiddenEdgesDashed,
    // The rounded top of the niche, front and back.
    ArchGiven,
    TrueSizeCircle,
    ArchCentreAndSpringings,
    DiagonalPoints,
    LowCirclePoint,
    LowPointOnJambs,
    LowPoints,
    HighCirclePoint,
    HighPointOnJambs,
    HighPoints,
    FrontArch,
    BlockWithFrontArch,
    BackArchCentreAndSpringings,
    DiagonalBackPoints,
    DiagonalBackLinesPutOut,
    LowBackPoints,
    LowBackLinesPutOut,
    HighBackPoints,
    HighBackLinesPutOut,
    BackArch,
    // The shadows of the block and of the arch.
    ShadowsGiven,
    LightAndOwnShadow,
    RayThroughFootOfB,
    ShadowOfB,
    ShadowOfC,
    ShadowOfTopEdge,
    ShadowOnGround,
    OwnShadowsOfNiche,
    ShadowOfA,
    ShadowOfLowPoint,
    ShadowOfDiagonalPoint,
    ShadowOfHighPoint,
    ShadowOfKey,
    ShadowCurveOnBackWall,
    CastShadows,
};

}  // namespace

Pt arch_in_block::Stored(Point p) { return d.Stored(p); }

void Illustration16_26() { RunStep(Steps); }
