// Illustration 7.15: the hyperbola.  Its points by focal circles, both
// branches by symmetry, the axes, the rectangle and the asymptotes, and the
// tangent and normal at a point; the branch through a point with given
// asymptotes; the arc from the vertex, the direction of the real axis and a
// point.  Each construction keeps its points in a table of its own, drawn
// through the plan view of that table.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// Labels of points plus offsets: italic (the names) or upright (indices and
// axes) of the given height, black.
void HyperbolaLabels(const View& v, double h, FontStyle style, std::initializer_list<TableLabel> labels) {
    SelectTextColour(BlackText);
    v.Labels(h, Times, style, labels);
}
// A point's name with its index: the italic letter at its offset from the
// point, the upright index of IndexHeight (NoIndex for a letter alone)
// indexFromLetter after the letter's offset.
constexpr double IndexHeight = 14;
// The heights of the names and numerals: in the figures by the foci and by
// the vertex, in the pencil's figure, and of the vertex figure's divisions.
constexpr double NameHeight = 18;
constexpr double PencilNameHeight = 19;
constexpr double DivisionNumeralHeight = 17;
constexpr const char* NoIndex = nullptr;
struct IndexedLabel {
    int point;
    double dx, dy;
    const char* letter;
    const char* index;
    Pt indexFromLetter = {10, 10};
};
void IndexedLabels(const View& v, double h, std::span<const IndexedLabel> labels) {
    SelectTextColour(BlackText);
    for (const IndexedLabel& l : labels) v.Labels(h, Times, Italic, {{l.point, l.dx, l.dy, l.letter}});
    for (const IndexedLabel& l : labels)
        if (l.index)
            v.Labels(IndexHeight, Times, Regular,
                     {{l.point, l.dx + l.indexFromLetter.x, l.dy + l.indexFromLetter.y, l.index}});
}
// A point found or given, marked by a red ring, white inside.
constexpr double RingRadius = 3, SmallRingRadius = 2;
void Ring(const View& v, int i, double r = RingRadius) { v.Dots(ThinPen(Red), ColorBrush(White), {i}, r); }
// The centre of a pencil or of the axes: an olive ring, white inside.
void CentreRing(const View& v, int i) { v.Dots(ThinPen(Olive), ColorBrush(White), {i}, SmallRingRadius); }

// ---------------------------------------------------- construction 1
// The hyperbola of centre O, foci F1 and F2 at c either side of it and
// vertices A1 and A2 at a; b is the half of its imaginary axis.
constexpr Pt CentreO = {390, 385};
constexpr double HalfFocalDistance = 90;                                                            // c
constexpr double SemiAxisA = 72;                                                                    // a
const double SemiAxisB = std::sqrt(HalfFocalDistance * HalfFocalDistance - SemiAxisA * SemiAxisA);  // b
// The axes X and Y through O, to these distances either side of it; their
// names stand by the axes' right and top ends.
constexpr double XAxisHalf = 342, YAxisHalf = 150;
constexpr Pt XNameBeforeEnd = {-12, 4}, YNameBesideEnd = {-15, 4};

// The points of the right branch above the axis are found at distances d
// beyond the vertex.  The branches are first drawn through the points one
// press builds each (FocalSteps, below), then through denser points:
// FinePointCount of them FineStep apart, the last of them M, then
// CoarsePointCount more CoarseStep apart.
constexpr int FinePointCount = 18;
constexpr int CoarsePointCount = 9;
constexpr double FineStep = 2, CoarseStep = 19;
double DenseDistance(int n) {  // of the n-th denser point, from 1
    return n <= FinePointCount ? FineStep * n : FineStep * FinePointCount + CoarseStep * (n - FinePointCount);
}

// A focal point drawn one a press: its distance beyond the vertex, the
// radius of the arcs drawn across it, and the places of its labels ("R"
// at rFrom + rAt, "R − 2a" at F1 + r2aAt).
struct FocalStep {
    double d, arcRadius;
    Pt rAt;
    int rFrom;
    Pt r2aAt;
};

namespace ByFoci {
enum : int {
    O,
    F1,
    F2,
    V1,
    V2,
    B1,
    B2,
    XAxisLeft,
    XAxisRight,
    YAxisTop,
    YAxisBottom,
    TangentN,
    TangentNPrime,
    NormalEndA,
    NormalEndB,
    SignOnNormal,
    SignCorner,
    SignOnTangent,
    K1From,
    K1To,
    K2From,
    K2To,
    SingleCount
};
// clang-format off
constexpr FocalStep FocalSteps[] = {{6, 10, {70, -28}, F2, {0, -23}},
                                    {20, 19, {75, -36}, F2, {5, -30}},
                                    {35, 15, {77, -42}, F2, {8, -30}},
                                    {55, 10, {10, -55}, O, {19, -45}},
                                    {90, 10, {10, -64}, O, {32, -52}},
                                    {145, 10, {15, -74}, O, {50, -65}},
                                    {210, 10, {15, -82}, O, {75, -85}}};
// clang-format on
constexpr PointFamily Focal{SingleCount, static_cast<int>(std::size(FocalSteps))};
constexpr PointFamily Dense{Focal.End(), FinePointCount + CoarsePointCount};
// The rectangle of the axes 2a and 2b about O, from (A1, B1) round.
constexpr PointFamily AxesBox{Dense.End(), 4};
constexpr int M = Dense(FinePointCount - 1);
PointTable<AxesBox.End()> P;
}  // namespace ByFoci
const View fociPlane(DesignUnits, ByFoci::P, Projection::Plan);

// The focal radii of the branch's point at the distance d beyond the
// vertex: R from F2, R - 2a from F1.
struct FocalRadii {
    double fromF2, fromF1;
};
FocalRadii FocalRadiiAt(double d) {
    const double r2 = HalfFocalDistance + SemiAxisA + d;
    return {r2, r2 - 2 * SemiAxisA};
}
// The point of the right branch above the axis at the distance d beyond
// the vertex: the upper meeting point of the focal circles.
Pt FocalPoint(double d) {
    using namespace ByFoci;
    const FocalRadii r = FocalRadiiAt(d);
    return CircleMeetsCircle(fociPlane.Stored(F2), r.fromF2, fociPlane.Stored(F1), r.fromF1).b;
}

// Mirror images in the real axis X, in the imaginary axis Y and in both.
Pt MirrorX(Pt p) { return MirrorInLevel(p, CentreO.y); }
Pt MirrorY(Pt p) { return MirrorInUpright(p, CentreO.x); }
Pt Same(Pt p) { return p; }
Pt Both(Pt p) { return MirrorX(MirrorY(p)); }

// The tangent at M halves the angle between its focal radii: its ends N
// and N' lie about M, N halfway from F2 to the point at |MF2| along F1M.
// The normal at M is drawn NormalHalfLength each side of M; the sign of its
// right angle with the tangent has sides of RightAngleSide.
constexpr double NormalHalfLength = 90;
constexpr double RightAngleSide = 13;
// The asymptotes k1 and k2 of slopes -+b/a through O, drawn across the
// branches: from K1ShortOfLastPoint short of the last focal point's x (k1)
// and K2ShortOfLastPoint short of its mirror image's (k2) to their images
// in O.
constexpr double K1ShortOfLastPoint = 5;
constexpr double K2ShortOfLastPoint = 8;

void ConstructByFoci() {
    using namespace ByFoci;
    const Pt o = CentreO;
    fociPlane.Set(O, o);
    fociPlane.Set(F1, Pt{o.x + HalfFocalDistance, o.y});
    fociPlane.Set(F2, Pt{o.x - HalfFocalDistance, o.y});
    fociPlane.Set(V1, Pt{o.x + SemiAxisA, o.y});
    fociPlane.Set(V2, Pt{o.x - SemiAxisA, o.y});
    fociPlane.Set(B1, Pt{o.x, o.y - SemiAxisB});
    fociPlane.Set(B2, Pt{o.x, o.y + SemiAxisB});
    fociPlane.Set(XAxisLeft, Pt{o.x - XAxisHalf, o.y});
    fociPlane.Set(XAxisRight, Pt{o.x + XAxisHalf, o.y});
    fociPlane.Set(YAxisTop, Pt{o.x, o.y - YAxisHalf});
    fociPlane.Set(YAxisBottom, Pt{o.x, o.y + YAxisHalf});
    for (int k = 0; k < Focal.count; ++k) fociPlane.Set(Focal(k), FocalPoint(FocalSteps[k].d));
    for (int k = 0; k < Dense.count; ++k) fociPlane.Set(Dense(k), FocalPoint(DenseDistance(k + 1)));

    fociPlane.Set(AxesBox(0), {P[V1].x, P[B1].y});
    fociPlane.Set(AxesBox(1), {P[V1].x, P[B2].y});
    fociPlane.Set(AxesBox(2), {P[V2].x, P[B2].y});
    fociPlane.Set(AxesBox(3), {P[V2].x, P[B1].y});

    const Pt m = fociPlane.Stored(M), f2 = fociPlane.Stored(F2);
    const Pt t = PointsAlong(m, fociPlane.Slope(F1, M), Distance(m, f2)).a;
    const Pt n = Midpoint(f2, t);
    fociPlane.Set(TangentN, n);
    fociPlane.Set(TangentNPrime, MirrorInPoint(n, m));

    const double s = fociPlane.Slope(TangentN, TangentNPrime);
    const Crossings normalEnds = PointsAlong(m, -1 / s, NormalHalfLength);
    fociPlane.Set(NormalEndA, normalEnds.a);
    fociPlane.Set(NormalEndB, normalEnds.b);
    const Pt onNormal = PointsAlong(m, -1 / s, RightAngleSide).a;
    fociPlane.Set(SignOnNormal, onNormal);
    fociPlane.Set(SignOnTangent, PointsAlong(m, s, RightAngleSide).b);
    fociPlane.Set(SignCorner, PointsAlong(onNormal, s, RightAngleSide).b);

    const Pt last = fociPlane.Stored(Focal(Focal.count - 1));
    const double k = SemiAxisB / SemiAxisA;
    const Pt k1From = PointAtX(o, -k, last.x - K1ShortOfLastPoint);
    const Pt k2From = PointAtX(o, k, MirrorY(last).x + K2ShortOfLastPoint);
    fociPlane.Set(K1From, k1From);
    fociPlane.Set(K1To, Both(k1From));
    fociPlane.Set(K2From, k2From);
    fociPlane.Set(K2To, Both(k2From));
}

// The focal radii of a focal point and the arcs that find it are drawn in
// this pen.
constexpr Pen FocalRadiusPen = ThinPen(Red);

// The short arcs of both focal circles across the focal point k.
void FocalArcs(int k) {
    using namespace ByFoci;
    const FocalStep& s = FocalSteps[k];
    const FocalRadii r = FocalRadiiAt(s.d);
    const struct {
        int centre;
        double radius;
    } circles[] = {{F2, r.fromF2}, {F1, r.fromF1}};
    for (const auto& circle : circles) {
        const Pt centre = fociPlane.Stored(circle.centre);
        const Crossings arcEnds = CircleMeetsCircle(fociPlane.Stored(Focal(k)), s.arcRadius, centre, circle.radius);
        Pt a = arcEnds.a, b = arcEnds.b;
        if (b.x < a.x) std::swap(a, b);
        Select(FocalRadiusPen);
        fociPlane.Arc(centre, circle.radius, circle.radius, b, a, BoxCut::AtDesignSums);
    }
}

void Axes(Pen pen) {
    using namespace ByFoci;
    fociPlane.Line(pen, XAxisLeft, XAxisRight);
    fociPlane.Line(pen, YAxisTop, YAxisBottom);
}

// A dimension from the measured point down to the line at y (its extension
// line runs on past it) and across to the y axis, with a head at each end;
// its letter stands letterAlong right of O, LetterAboveDimension above the
// line.  The dimension lines of c (O to F1) and of a (O to V1), one above
// the other; the heads at their ends, whole notched ones along a nearly
// level slope, their backs inwards.
constexpr double ExtensionPastDimension = 5;
// The heads' slope, a hundredth off level: their barbs stand a hair off
// the upright through their backs.
constexpr double HeadSlope = 0.01;
constexpr double HeadLength = 10;
constexpr double LetterAboveDimension = 19;
struct DimensionLine {
    int measured;
    double y, letterAlong;
    const char* letter;
};
constexpr DimensionLine FocalDimension = {ByFoci::F1, 510, 45, "c"};
constexpr DimensionLine VertexDimension = {ByFoci::V1, 470, 35, "a"};
void Dimension(const DimensionLine& d) {
    using namespace ByFoci;
    const Pt from = fociPlane.Stored(d.measured);
    fociPlane.Line(ThinPen(Black), from, Pt{from.x, d.y + ExtensionPastDimension});
    fociPlane.Line(ThinPen(Black), Pt{from.x, d.y}, Pt{CentreO.x, d.y});
    // The heads outlined in the lines' pen and filled in black.
    Select(ColorBrush(Black));
    fociPlane.ArrowHead(Pt{from.x, d.y}, HeadSlope, HeadLength, View::BackTowardsSmallerX, View::WholeHead);
    fociPlane.ArrowHead(Pt{CentreO.x, d.y}, HeadSlope, HeadLength, View::BackTowardsLargerX, View::WholeHead);
}
void DimensionLetter(const DimensionLine& d) {
    HyperbolaLabels(fociPlane, NameHeight, Italic,
                    {{ByFoci::O, d.letterAlong, d.y - LetterAboveDimension - CentreO.y, d.letter}});
}

void FocalMarks() {
    using namespace ByFoci;
    fociPlane.Dot(F1, Red);
    fociPlane.Dot(F2, Red);
}
void VertexRings() {
    using namespace ByFoci;
    Ring(fociPlane, V1);
    Ring(fociPlane, V2);
}
void FociLabels() {
    using namespace ByFoci;
    static constexpr IndexedLabel Names[] = {{F1, 4, 4, "F", "1"}, {F2, -20, 4, "F", "2"}};
    IndexedLabels(fociPlane, NameHeight, Names);
}
void HyperbolaVertexLabels() {
    using namespace ByFoci;
    static constexpr IndexedLabel Names[] = {{V1, -18, 4, "A", "1"}, {V2, 4, 4, "A", "2"}};
    IndexedLabels(fociPlane, NameHeight, Names);
}
void AxisNames() {
    using namespace ByFoci;
    HyperbolaLabels(
        fociPlane, NameHeight, Regular,
        {{XAxisRight, XNameBeforeEnd.x, XNameBeforeEnd.y, "X"}, {YAxisTop, YNameBesideEnd.x, YNameBesideEnd.y, "Y"}});
}
void CentreLabel() { HyperbolaLabels(fociPlane, NameHeight, Italic, {{ByFoci::O, 6, 3, "O"}}); }

// The focal point k: its focal radii, its arcs and its labels.
void FocalConstruction(int k) {
    using namespace ByFoci;
    fociPlane.Line(FocalRadiusPen, F2, Focal(k));
    fociPlane.Line(FocalRadiusPen, F1, Focal(k));
    FocalArcs(k);
}
void FocalLabels(int k) {
    using namespace ByFoci;
    const FocalStep& s = FocalSteps[k];
    HyperbolaLabels(fociPlane, NameHeight, Italic,
                    {{s.rFrom, s.rAt.x, s.rAt.y, "R"}, {F1, s.r2aAt.x, s.r2aAt.y, "R − 2a"}});
}

// A quarter of the branches in the branch pen: from the vertex through a
// family of points, mirrored.
constexpr Pen BranchPen = ThickPen(DarkBlue);
void Quarter(PointFamily points, Pt (*mirror)(Pt)) {
    using namespace ByFoci;
    fociPlane.Line(BranchPen, mirror(fociPlane.Stored(V1)), mirror(fociPlane.Stored(points(0))));
    for (int k = 1; k < points.count; ++k) fociPlane.PathTo(mirror(fociPlane.Stored(points(k))));
}
void Branches(PointFamily points) {
    Quarter(points, Same);
    Quarter(points, MirrorX);
    Quarter(points, MirrorY);
    Quarter(points, Both);
}

// ---------------------------------------------------- construction 2
// The asymptotes k1 (level) and k2 (of slope K2Slope) through O, and the
// point M of the hyperbola.  The line l1 through M parallel to k1 runs from
// where it meets k2 to x L1RightX; k1 is drawn to x K1EndX, k2 back to x
// K2EndX; the line l2 through M parallel to k2 from the height of k2's end
// down to k1.  The rays of the pencil through O up to the third meet l1
// before l2 and are drawn to l1; M lies between their points and the rest.
constexpr Pt CentreO2 = {350, 510}, PointM2 = {380, 400};
constexpr double K2Slope = 13.0 / 15;
constexpr double L1RightX = 660;
constexpr double K1EndX = 750;
constexpr double K2EndX = 50;
constexpr int RaysDrawnToL1 = 3;

// The rays of the pencil through O: each where it meets l1, as a share of
// l1 from its right end, and the places of its labels (the numeral and
// index at its point on l1 and on l2, the numeral at the hyperbola's point).
struct RayRow {
    double share;
    Pt onL1Numeral, onL1Index, onL2Numeral, onL2Index, pointNumeral;
};
constexpr RayRow Rays[] = {{0.06, {-6, -25}, {1, -16}, {-5, 5}, {3, 14}, {-3, -24}},
                           {0.26, {-6, -25}, {3, -16}, {-26, -15}, {-16, -6}, {-3, -24}},
                           {0.5, {-6, -25}, {2, -16}, {-26, -12}, {-17, -3}, {-3, -24}},
                           {0.7, {4, 4}, {13, 13}, {3, -21}, {12, -12}, {-3, -20}},
                           {0.79, {9, 4}, {17, 13}, {3, -21}, {12, -12}, {-3, -22}},
                           {0.84, {-11, 4}, {-3, 13}, {-10, 4}, {0, 13}, {-3, -22}}};
// The numbers the rays' points and the divisions are named by, from 1.
constexpr const char* Numerals[] = {"1", "2", "3", "4", "5", "6"};
static_assert(std::size(Rays) <= std::size(Numerals));

// Ray k of the pencil through O meets l1 at OnL1(k) and l2 at OnL2(k); the
// hyperbola's point BranchPoint(k) is where the parallels to k2 through
// OnL1(k) and to k1 through OnL2(k) meet.
namespace ByAsymptotes {
enum : int { O, M, K1End, K2End, L1Left, L1Right, L2Top, L2Bottom, SingleCount };
constexpr PointFamily OnL1{SingleCount, static_cast<int>(std::size(Rays))};
constexpr PointFamily OnL2{OnL1.End(), OnL1.count};
constexpr PointFamily BranchPoint{OnL2.End(), OnL1.count};
PointTable<BranchPoint.End()> P;
}  // namespace ByAsymptotes
const View pencilPlane(DesignUnits, ByAsymptotes::P, Projection::Plan);
static_assert(RaysDrawnToL1 < ByAsymptotes::OnL1.count);

void ConstructByAsymptotes() {
    using namespace ByAsymptotes;
    const Pt o = CentreO2, m = PointM2;
    pencilPlane.Set(O, o);
    pencilPlane.Set(M, m);
    pencilPlane.Set(K1End, Pt{K1EndX, o.y});
    const Pt k2End = PointAtX(o, K2Slope, K2EndX);
    pencilPlane.Set(K2End, k2End);
    pencilPlane.Set(L1Left, PointAtY(o, K2Slope, m.y));
    pencilPlane.Set(L1Right, Pt{L1RightX, m.y});
    pencilPlane.Set(L2Top, PointAtY(m, K2Slope, k2End.y));
    pencilPlane.Set(L2Bottom, PointAtY(m, K2Slope, o.y));
    for (int k = 0; k < OnL1.count; ++k) {
        const double f = Rays[k].share;
        const Pt onL1 = PointAt(pencilPlane.Stored(L1Right), pencilPlane.Stored(L1Left), f);
        const Pt onL2 = Meet(m, K2Slope, o, Slope(o, onL1));
        pencilPlane.Set(OnL1(k), onL1);
        pencilPlane.Set(OnL2(k), onL2);
        pencilPlane.Set(BranchPoint(k), Meet(onL1, K2Slope, onL2, 0));
    }
}

void RayStep(int k) {
    using namespace ByAsymptotes;
    const RayRow& r = std::span(Rays)[k];
    pencilPlane.Line(ThickPen(Olive), O, k < RaysDrawnToL1 ? OnL1(k) : OnL2(k));
    CentreRing(pencilPlane, O);
    Ring(pencilPlane, OnL1(k));
    Ring(pencilPlane, OnL2(k));
    HyperbolaLabels(pencilPlane, NameHeight, Regular,
                    {{OnL1(k), r.onL1Numeral.x, r.onL1Numeral.y, Numerals[k]},
                     {OnL2(k), r.onL2Numeral.x, r.onL2Numeral.y, Numerals[k]}});
    HyperbolaLabels(pencilPlane, IndexHeight, Regular,
                    {{OnL1(k), r.onL1Index.x, r.onL1Index.y, "1"}, {OnL2(k), r.onL2Index.x, r.onL2Index.y, "2"}});
}
void PointStep(int k) {
    using namespace ByAsymptotes;
    pencilPlane.Path(ThinPen(Red), {OnL2(k), BranchPoint(k), OnL1(k)});
    Ring(pencilPlane, OnL1(k));
    Ring(pencilPlane, OnL2(k));
    Ring(pencilPlane, BranchPoint(k));
    const RayRow& r = std::span(Rays)[k];
    HyperbolaLabels(pencilPlane, NameHeight, Regular,
                    {{BranchPoint(k), r.pointNumeral.x, r.pointNumeral.y, Numerals[k]}});
}

// ---------------------------------------------------- construction 3
// The vertex A, the point M, and the hyperbola's other vertex on the real
// axis (A's level) at x OtherVertexX3, which the drawing names O and draws
// the coordinate axes through.  The page marks this vertex as B', at |BA|
// from A; the drawing keeps its own, given, nearer A.  The axes as drawn:
// the level one from x XAxis3Left to XAxis3Right, its name X before its
// right end; the upright one from YAxis3Below under the other vertex up to
// y YAxis3Top, its name Y beside its top.  MC and MB are each cut into
// Parts equal parts.
constexpr Pt VertexA3 = {350, 525}, PointM3 = {638, 327};
constexpr double OtherVertexX3 = 92;
constexpr double XAxis3Left = 40;
constexpr double XAxis3Right = 700;
constexpr double YAxis3Below = 20;
constexpr double YAxis3Top = 325;
constexpr Pt XName3BeforeEnd = {-18, 3}, YName3BesideTop = {-18, 10};
constexpr int Parts = 5;
static_assert(Parts <= static_cast<int>(std::size(Numerals)) + 1);

// The corners of the rectangle ABMC: B below M on A's level, C above A on
// M's; the divisions of MC and of MB between the ends; the hyperbola's
// point k where the lines from A through division k of MC and from the
// other vertex through division k of MB meet.
namespace ByVertex {
enum : int { A, M, OtherVertex, B, C, XAxisLeft, XAxisRight, YAxisBottom, YAxisTop, SingleCount };
constexpr PointFamily OnMC{SingleCount, Parts - 1};
constexpr PointFamily OnMB{OnMC.End(), Parts - 1};
constexpr PointFamily BranchPoint{OnMB.End(), Parts - 1};
PointTable<BranchPoint.End()> P;
}  // namespace ByVertex
const View vertexPlane(DesignUnits, ByVertex::P, Projection::Plan);

void ConstructByVertex() {
    using namespace ByVertex;
    const Pt a = VertexA3, m = PointM3, other = {OtherVertexX3, VertexA3.y};
    vertexPlane.Set(A, a);
    vertexPlane.Set(M, m);
    vertexPlane.Set(OtherVertex, other);
    const Pt b = {m.x, a.y}, c = {a.x, m.y};
    vertexPlane.Set(B, b);
    vertexPlane.Set(C, c);
    vertexPlane.Set(XAxisLeft, Pt{XAxis3Left, other.y});
    vertexPlane.Set(XAxisRight, Pt{XAxis3Right, other.y});
    vertexPlane.Set(YAxisBottom, Pt{other.x, other.y + YAxis3Below});
    vertexPlane.Set(YAxisTop, Pt{other.x, YAxis3Top});
    for (int k = 0; k < OnMC.count; ++k) {
        const double share = (k + 1.0) / Parts;
        vertexPlane.Set(OnMC(k), PointAt(m, c, share));
        vertexPlane.Set(OnMB(k), PointAt(m, b, share));
        vertexPlane.Set(BranchPoint(k),
                        Meet(a, vertexPlane.Slope(A, OnMC(k)), other, vertexPlane.Slope(OtherVertex, OnMB(k))));
    }
}

void Construct() {
    ConstructByFoci();
    ConstructByAsymptotes();
    ConstructByVertex();
}

// ---------------------------------------------------------- text pages
// The names (blue italic) stand 5 units after the words before them, their
// indices half a unit after them, 10 units lower (exponents 2 units
// higher); punctuation touches the run before.  The headings of the
// constructions are in this colour:
constexpr TextColour Heading = OrchidText;

// A page of set lines in black (the text colour it leaves selected) of
// the body height given, its indices of indexHeight, after the blocks
// `runs`.
constexpr PageDescription SetLinesPage(Banded height, double indexHeight, PageItems<SetLine> setLines,
                                       PageItems<PageBlock> runs = {}) {
    const RunStyle fonts = {.index = indexHeight};
    return {.height = height,
            .colour = BlackText,
            .lines = {},
            .blocks = runs,
            .setsTextFontHeight = true,
            .colourAfter = BlackText,
            .runStyle = fonts,
            .setLines = setLines};
}
// The body height of the pages but the third, and of the third; the
// height of the indices of the pages but the fourth, and of the fourth's.
constexpr Banded PageHeight = HeightAbove165(21, 19.5);
constexpr Banded Page3Height = HeightAbove165(21, 20);
constexpr double PageIndexHeight = 15;
constexpr double Page4IndexHeight = 14;

// The blue title and the plain lines of page 1, before its runs.
const TextLine Page1Title[] = {{300, 7, "Гипербола"}};
const TextLine Page1Lines[] = {
    {50, 30, "Гиперболой называется кривая, для которой разность расстояний от любой её точки"},
    {30, 50, "до двух данных точек (фокусов) есть величина постоянная. Если выбрать систему"},
};
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Title}, {PageHeight, BlackText, Page1Lines}};
// clang-format off
const SetLine Page1SetLines[] = {
    {50, 75, BlueText, {{RunFont::Body, 0, "координат  XOY  так, чтобы фокусы имели координаты", 0, BlackText},
                    {RunFont::Italic, 5, "F"},
                    {RunFont::Index, 0.5, "1", 10},
                    {RunFont::Italic, 1, "(c, 0),"},
                    {RunFont::Italic, 5, "F"},
                    {RunFont::Index, 0.5, "2", 10},
                    {RunFont::Italic, 1, "(−c, 0)"},
                    {RunFont::Body, 1, ",  вершины", 0, BlackText}}},
    {30, 97, BlueText, {{RunFont::Body, 0, "гиперболы будут в точках", 0, BlackText},
                    {RunFont::Italic, 5, "A"},
                    {RunFont::Index, 0.5, "1", 10},
                    {RunFont::Italic, 1, "(a, 0),"},
                    {RunFont::Italic, 5, "A"},
                    {RunFont::Index, 0.5, "2", 10},
                    {RunFont::Italic, 1, "(−a, 0)"},
                    {RunFont::Body, 1, ",  и для любой её точки", 0, BlackText},
                    {RunFont::Italic, 5, "M:"}}},
    {30, 119, BlueText, {{RunFont::Italic, 0, "|MF"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 5, "− MF"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Italic, 1, "| = 2a"},
                     {RunFont::Body, 1, ".  Её уравнение:", 0, BlackText},
                     {RunFont::Italic, 5, "x"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 1, "/"},
                     {RunFont::Italic, 1, "a"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 5, "− y"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 1, "/"},
                     {RunFont::Italic, 1, "b"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Body, 5, "= 1 ("},
                     {RunFont::Italic, 1, "b"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 5, "= c"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 5, "− a"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Body, 1, ")."}}},
};
// clang-format on
constexpr PageDescription Page1 = SetLinesPage(PageHeight, PageIndexHeight, Page1SetLines, Page1Runs);
MORLIN_PAGE("7.15", Page1);

// clang-format off
const SetLine Page2SetLines[] = {
    {50, 140, BlueText, {{RunFont::Italic, 0, "A"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, "A"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Body, 5, "– действительная ось гиперболы,", 0, BlackText},
                     {RunFont::Italic, 5, "|A"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, "A"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Italic, 1, "| = 2a,  a < c,"}}},
    {50, 162, BlueText, {{RunFont::Italic, 0, "B"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, "B"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Body, 5, "– мнимая ось гиперболы,", 0, BlackText},
                     {RunFont::Italic, 5, "|B"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, "B"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Italic, 1, "| = 2b."}}},
    {50, 185, BlueText, {{RunFont::Body, 0, "Диагонали", 0, BlackText},
                     {RunFont::Italic, 5, "k"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, ", k"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Body, 5, "являются асимптотами гиперболы.", 0, BlackText}}},
};
// clang-format on
constexpr PageDescription Page2 = SetLinesPage(PageHeight, PageIndexHeight, Page2SetLines);
MORLIN_PAGE("7.15", Page2);

// clang-format off
const SetLine Page3SetLines[] = {
    {50, 20, BlackText, {{RunFont::Body, 0, "Чтобы построить касательную в точке"},
                         {RunFont::Italic, 5, "M", 0, BlueText}}},
    {30, 40, BlackText, {{RunFont::Body, 0, "гиперболы, достаточно точку"}, {RunFont::Italic, 5, "M", 0, BlueText}}},
    {30, 60, BlueText, {{RunFont::Body, 0, "соединить с фокусами", 0, BlackText},
                    {RunFont::Italic, 5, "F"},
                    {RunFont::Index, 0.5, "1", 10},
                    {RunFont::Italic, 1, ", F"},
                    {RunFont::Index, 0.5, "2", 10},
                    {RunFont::Body, 1, ". Касательная", 0, BlackText}}},
    {30, 82, BlueText, {{RunFont::Body, 0, "– биссектриса угла между", 0, BlackText},
                    {RunFont::Italic, 5, "MF"},
                    {RunFont::Index, 0.5, "1", 10},
                    {RunFont::Body, 5, "и", 0, BlackText},
                    {RunFont::Italic, 5, "MF"},
                    {RunFont::Index, 0.5, "2", 10},
                    {RunFont::Body, 1, ".", 0, BlackText}}},
    {50, 102, BlackText, {{RunFont::Body, 0, "Нормаль перпендикулярна касательной."}}},
    {430, 20, BlueText, {{RunFont::Body, 0, "Уравнение касательной в точке", 0, BlackText},
                     {RunFont::Italic, 5, "M (x"},
                     {RunFont::Index, 0.5, "0", 10},
                     {RunFont::Italic, 1, ", y"},
                     {RunFont::Index, 0.5, "0", 10},
                     {RunFont::Italic, 1, ")"},
                     {RunFont::Body, 2, ":", 0, BlackText}}},
    {500, 42, BlueText, {{RunFont::Italic, 0, "x x"},
                     {RunFont::Index, 0.5, "0", 10},
                     {RunFont::Italic, 5, "/ a"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 5, "−  y y"},
                     {RunFont::Index, 0.5, "0", 10},
                     {RunFont::Italic, 5, "/ b"},
                     {RunFont::Index, 0.5, "2", -2},
                     {RunFont::Italic, 5, "="},
                     {RunFont::Body, 5, "1."}}},
};
// clang-format on
constexpr PageDescription Page3 = SetLinesPage(Page3Height, PageIndexHeight, Page3SetLines);
MORLIN_PAGE("7.15", Page3);

// clang-format off
const SetLine Page4SetLines[] = {
    {425, 10, BlueText, {{RunFont::Body, 0, "Построение гиперболы по её асимптотам", 0, Heading},
                     {RunFont::Italic, 5, "k"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, ", k"},
                     {RunFont::Index, 0.5, "2", 10}}},
    {410, 30, Heading, {{RunFont::Body, 0, "и точке гиперболы"}, {RunFont::Italic, 5, "M", 0, BlueText}}},
    {410, 60, BlueText, {{RunFont::Body, 0, "1)"}}},
    {410, 83, BlueText, {{RunFont::Body, 0, "2)"}}},
    {410, 126, BlueText, {{RunFont::Body, 0, "3)"}}},
    {410, 169, BlueText, {{RunFont::Body, 0, "4)"}}},
    {432, 60, BlueText, {{RunFont::Body, 0, "через", 0, BlackText},
                     {RunFont::Italic, 5, "M"},
                     {RunFont::Body, 5, "проводят", 0, BlackText},
                     {RunFont::Italic, 5, "l"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 5, "|| k"},
                     {RunFont::Index, 0.5, "1", 10},
                     {RunFont::Italic, 1, ", l"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Italic, 5, "|| k"},
                     {RunFont::Index, 0.5, "2", 10},
                     {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 83, BlackText, {{RunFont::Body, 0, "из центра"},
                          {RunFont::Italic, 5, "O", 0, BlueText},
                          {RunFont::Body, 5, "проводят пучок лучей,"}}},
    {432, 103, BlueText, {{RunFont::Body, 0, "пересекающих прямые", 0, BlackText},
                      {RunFont::Italic, 5, "l"},
                      {RunFont::Index, 0.5, "1", 10},
                      {RunFont::Italic, 1, ", l"},
                      {RunFont::Index, 0.5, "2", 10},
                      {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 126, BlueText, {{RunFont::Body, 0, "из точек", 0, BlackText},
                      {RunFont::Body, 5, "1"},
                      {RunFont::Index, 0.5, "1", 10},
                      {RunFont::Body, 1, ", 2"},
                      {RunFont::Index, 0.5, "1", 10},
                      {RunFont::Body, 1, "..."},
                      {RunFont::Body, 5, "и", 0, BlackText},
                      {RunFont::Body, 5, "1"},
                      {RunFont::Index, 0.5, "2", 10},
                      {RunFont::Body, 1, ", 2"},
                      {RunFont::Index, 0.5, "2", 10},
                      {RunFont::Body, 1, "..."}}},
    {432, 146, BlueText, {{RunFont::Body, 0, "проводят параллели асимптотам", 0, BlackText},
                      {RunFont::Italic, 5, "k"},
                      {RunFont::Index, 0.5, "1", 10},
                      {RunFont::Italic, 1, ", k"},
                      {RunFont::Index, 0.5, "2", 10},
                      {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 169, BlackText, {{RunFont::Body, 0, "точки пересечения этих прямых"}}},
    {432, 189, BlackText, {{RunFont::Body, 0, "принадлежат гиперболе."}}},
};
// clang-format on
constexpr PageDescription Page4 = SetLinesPage(PageHeight, Page4IndexHeight, Page4SetLines);
MORLIN_PAGE("7.15", Page4);

// clang-format off
const SetLine Page5SetLines[] = {
    {425, 10, Heading, {{RunFont::Body, 0, "Построение гиперболы по вершине"},
                        {RunFont::Italic, 5, "A", 0, BlueText},
                        {RunFont::Body, 1, ", направ-"}}},
    {410, 30, Heading, {{RunFont::Body, 0, "лению действительной оси и точке гиперболы"},
                        {RunFont::Italic, 5, "M", 0, BlueText}}},
    {410, 60, BlueText, {{RunFont::Body, 0, "1)"}}},
    {410, 123, BlueText, {{RunFont::Body, 0, "2)"}}},
    {410, 166, BlueText, {{RunFont::Body, 0, "3)"}}},
    {410, 209, BlueText, {{RunFont::Body, 0, "4)"}}},
    {410, 252, BlueText, {{RunFont::Body, 0, "5)"}}},
    {432, 60, BlackText, {{RunFont::Body, 0, "из точки"},
                          {RunFont::Italic, 5, "M", 0, BlueText},
                          {RunFont::Body, 5, "опускают перпендикуляр на"}}},
    {432, 100, BlackText, {{RunFont::Body, 0, "прямоугольник"},
                           {RunFont::Italic, 5, "MBAC", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
    {432, 123, BlackText, {{RunFont::Body, 0, "отрезки"},
                           {RunFont::Italic, 5, "MB", 0, BlueText},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "MC", 0, BlueText},
                           {RunFont::Body, 5, "делят на"}}},
    {432, 186, BlackText, {{RunFont::Body, 0, "точку"},
                           {RunFont::Italic, 5, "B',  |B'A| = |BA|", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
    {432, 209, BlackText, {{RunFont::Body, 0, "из"},
                           {RunFont::Italic, 5, "B'", 0, BlueText},
                           {RunFont::Body, 5, "проводят два пучка лучей"}}},
    {432, 229, BlackText, {{RunFont::Body, 0, "к точкам деления"},
                           {RunFont::Italic, 5, "MB", 0, BlueText},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "MC", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
    {432, 80, BlackText, {{RunFont::Body, 0, "действительную ось и строят"}}},
    {432, 143, BlackText, {{RunFont::Body, 0, "одинаковое число равных частей;"}}},
    {432, 166, BlackText, {{RunFont::Body, 0, "на действительной оси отмечают"}}},
    {432, 252, BlackText, {{RunFont::Body, 0, "точки пересечения соответствующих"}}},
    {432, 272, BlackText, {{RunFont::Body, 0, "лучей принадлежат гиперболе."}}},
};
// clang-format on
constexpr PageDescription Page5 = SetLinesPage(PageHeight, PageIndexHeight, Page5SetLines);
MORLIN_PAGE("7.15", Page5);

}  // namespace

void Text7_15Page1() { PrintPage(Page1); }

void Text7_15Page2() { PrintPage(Page2); }

void Text7_15Page3() { PrintPage(Page3); }

void Text7_15Page4() { PrintPage(Page4); }

void Text7_15Page5() { PrintPage(Page5); }

namespace {

void Foci() {
    Construct();
    SetCaption("    7.15  Гипербола");
    FocalMarks();
    FociLabels();
    Text7_15Page1();
}

// The axes and the focal distance c, the lines and marks then the names.
void FocalDistanceFigure() {
    Axes(DashDotPen(Black));
    Dimension(FocalDimension);
    FocalMarks();
}
void FocalDistance() {
    FocalDistanceFigure();
    CentreLabel();
    DimensionLetter(FocalDimension);
    AxisNames();
}

// The vertices and the semi-axis a, the lines and rings then the names.
void VerticesFigure() {
    Dimension(VertexDimension);
    VertexRings();
}
void Vertices() {
    VerticesFigure();
    DimensionLetter(VertexDimension);
    HyperbolaVertexLabels();
}

// The focal point k on a figure that holds the points before it.
void FocalPointOnFigure(int k) {
    FocalConstruction(k);
    for (int i = 0; i <= k; ++i) Ring(fociPlane, ByFoci::Focal(i));
    FocalLabels(k);
}
void FirstFocalPoint() { FocalPointOnFigure(0); }

// A press a FocalPoints: the figure of the three first presses again with
// the focal points up to one more than the press before, in one pass: its
// lines, marks and rings first, then its names.
void FocalPoints() {
    ClearScreen();
    FocalDistanceFigure();
    VerticesFigure();
    FociLabels();
    CentreLabel();
    DimensionLetter(FocalDimension);
    DimensionLetter(VertexDimension);
    AxisNames();
    HyperbolaVertexLabels();
    FocalPointOnFigure(StepRepeat() + 1);
    Text7_15Page1();
}

void FirstQuarter() {
    using namespace ByFoci;
    Quarter(Focal, Same);
    Ring(fociPlane, V1);
    for (int i : Focal) Ring(fociPlane, i);
}

void SecondQuarter() {
    Quarter(ByFoci::Focal, MirrorX);
    Ring(fociPlane, ByFoci::V1);
}

void OtherQuarters() {
    Quarter(ByFoci::Focal, MirrorY);
    Quarter(ByFoci::Focal, Both);
    Ring(fociPlane, ByFoci::V2);
}

// The semi-axes' letters a and b beside their halves of the axes, from O.
constexpr Pt SemiAxisALetter = {35, -20}, SemiAxisBLetter = {6, -42};

void Hyperbola() {
    using namespace ByFoci;
    ClearScreen();
    Axes(ThinPen(Black));
    Branches(Focal);
    fociPlane.Line(ThickPen(Teal), V1, V2);
    FocalMarks();
    VertexRings();
    FociLabels();
    HyperbolaVertexLabels();
    AxisNames();
    HyperbolaLabels(fociPlane, NameHeight, Italic, {{O, 5, 13, "O"}, {O, SemiAxisALetter.x, SemiAxisALetter.y, "a"}});
    Text7_15Page1();
    Text7_15Page2();
}

void ImaginaryAxis() {
    using namespace ByFoci;
    fociPlane.Circle(DottedPen(Red), fociPlane.Stored(O), HalfFocalDistance);
    fociPlane.Path(ThinPen(DarkBlue), {AxesBox(0), AxesBox(1), AxesBox(2), AxesBox(3), AxesBox(0)});
    fociPlane.Line(ThickPen(Teal), B1, B2);
    VertexRings();
    Ring(fociPlane, B1, SmallRingRadius);
    Ring(fociPlane, B2, SmallRingRadius);
    static constexpr IndexedLabel Names[] = {
        {B1, 6, -24, "B", "1"}, {B2, 6, 4, "B", "2"}, {O, SemiAxisBLetter.x, SemiAxisBLetter.y, "b", NoIndex}};
    IndexedLabels(fociPlane, NameHeight, Names);
}

void AsymptotesK1K2() {
    using namespace ByFoci;
    fociPlane.Line(ThickPen(Teal), K1From, K1To);
    fociPlane.Line(ThickPen(Teal), K2From, K2To);
    fociPlane.Dots(ThinPen(Teal), ColorBrush(White), {O}, SmallRingRadius);
    static constexpr IndexedLabel Names[] = {{K1From, -67, 15, "k", "1", {9, 9}}, {K2From, 48, 15, "k", "2", {7, 9}}};
    IndexedLabels(fociPlane, NameHeight, Names);
}

void BranchesAndPointM() {
    using namespace ByFoci;
    ClearScreen();
    Axes(DashDotPen(Black));
    FocalMarks();
    Branches(Dense);
    Ring(fociPlane, M);
    FociLabels();
    HyperbolaLabels(fociPlane, NameHeight, Italic, {{M, 12, -8, "M"}});
    AxisNames();
    Text7_15Page3();
}

void FocalRadiiOfM() {
    using namespace ByFoci;
    fociPlane.Path(ThinPen(Red), {F1, M, F2});
    Ring(fociPlane, M);
}

void TangentAtM() {
    using namespace ByFoci;
    fociPlane.Line(ThickPen(Teal), TangentN, TangentNPrime);
    Ring(fociPlane, M);
}

void Normal() {
    using namespace ByFoci;
    fociPlane.Line(ThickPen(Teal), NormalEndA, NormalEndB);
    Ring(fociPlane, M);
    const Pt onNormal = fociPlane.Stored(SignOnNormal), onTangent = fociPlane.Stored(SignOnTangent);
    fociPlane.RightAngleSign({onNormal, fociPlane.Stored(SignCorner), onTangent, Midpoint(onNormal, onTangent)},
                             SmallRingRadius);
}

void GivenAsymptotes() {
    using namespace ByAsymptotes;
    ClearScreen();
    pencilPlane.Line(ThinPen(Black), O, K1End);
    pencilPlane.Line(ThinPen(Black), O, K2End);
    pencilPlane.Dot(M, Red);
    CentreRing(pencilPlane, O);
    static constexpr IndexedLabel Names[] = {{K1End, -10, 4, "k", "1", {8, 10}},
                                             {K2End, -12, 5, "k", "2", {9, 10}},
                                             {M, 0, -22, "M", NoIndex},
                                             {O, -6, 4, "O", NoIndex}};
    IndexedLabels(pencilPlane, PencilNameHeight, Names);
    Text7_15Page4();
}

// The names of l1 and l2 stand above their right and top ends.
constexpr Pt L1NameAboveRight = {0, -25}, L2NameAboveTop = {10, -20};

void GivenLines() {
    using namespace ByAsymptotes;
    pencilPlane.Line(ThickPen(Teal), L1Left, L1Right);
    pencilPlane.Line(ThickPen(Teal), L2Top, L2Bottom);
    pencilPlane.Dot(M, Red);
    static constexpr IndexedLabel Names[] = {{L1Right, L1NameAboveRight.x, L1NameAboveRight.y, "l", "1", {6, 10}},
                                             {L2Top, L2NameAboveTop.x, L2NameAboveTop.y, "l", "2", {6, 10}}};
    IndexedLabels(pencilPlane, PencilNameHeight, Names);
}

void AsymptoteBranch() {
    using namespace ByAsymptotes;
    pencilPlane.Line(BranchPen, BranchPoint(0), BranchPoint(1));
    for (int k = 2; k < BranchPoint.count; ++k) {
        if (k == RaysDrawnToL1) pencilPlane.PathTo(M);
        pencilPlane.PathTo(BranchPoint(k));
    }
    for (int i : BranchPoint) Ring(pencilPlane, i);
    pencilPlane.Dot(M, Red);
}

void GivenPointAndAxes() {
    using namespace ByVertex;
    ClearScreen();
    vertexPlane.Line(DashDotPen(Black), XAxisLeft, XAxisRight);
    vertexPlane.Line(DashDotPen(Black), YAxisBottom, YAxisTop);
    vertexPlane.Dot(A, Red);
    vertexPlane.Dot(M, Red);
    HyperbolaLabels(vertexPlane, NameHeight, Italic, {{A, -3, 3, "A"}, {OtherVertex, 6, 3, "O"}, {M, 9, -10, "M"}});
    HyperbolaLabels(vertexPlane, NameHeight, Regular,
                    {{YAxisTop, YName3BesideTop.x, YName3BesideTop.y, "Y"},
                     {XAxisRight, XName3BeforeEnd.x, XName3BeforeEnd.y, "X"}});
    Text7_15Page5();
}

void RectangleMBAC() {
    using namespace ByVertex;
    vertexPlane.Line(ThickPen(Teal), M, B);
    vertexPlane.Line(ThickPen(Teal), M, C);
    // The dotted side on from where the solid one ends at C, down to A.
    Select(DottedPen(Blue));
    vertexPlane.PathTo(A);
    vertexPlane.Dot(A, Red);
    vertexPlane.Dot(M, Red);
    Ring(vertexPlane, B, SmallRingRadius);
    Ring(vertexPlane, C, SmallRingRadius);
    HyperbolaLabels(vertexPlane, NameHeight, Italic, {{B, -3, 3, "B"}, {C, -18, -10, "C"}});
}

void Divisions() {
    using namespace ByVertex;
    static const char* const Primed[] = {"1'", "2'", "3'", "4'"};
    static_assert(std::size(Primed) == OnMB.count);
    for (int k = 0; k < OnMC.count; ++k) {
        Ring(vertexPlane, OnMC(k));
        Ring(vertexPlane, OnMB(k));
    }
    for (int k = 0; k < OnMC.count; ++k)
        HyperbolaLabels(vertexPlane, DivisionNumeralHeight, Regular,
                        {{OnMB(k), 8, -9, Primed[k]}, {OnMC(k), -3, -20, Numerals[k]}});
}

void VertexBranch() {
    using namespace ByVertex;
    vertexPlane.Line(BranchPen, A, BranchPoint(BranchPoint.count - 1));
    for (int k = BranchPoint.count - 2; k >= 0; --k) vertexPlane.PathTo(BranchPoint(k));
    vertexPlane.PathTo(M);
    vertexPlane.Dot(A, Red);
    vertexPlane.Dot(M, Red);
    for (int i : BranchPoint) vertexPlane.Dot(i, Red);
}

// Presses in pairs, one pair a ray: the ray of the pencil through O, then
// its point.
void Ray() { RayStep(StepRepeat()); }
void RayPoint() { PointStep(StepRepeat()); }

// Presses in pairs, one pair a division: the lines from the two vertices
// through division k, then their meeting point.
void DivisionLines() {
    using namespace ByVertex;
    const int k = StepRepeat();
    vertexPlane.Line(ThickPen(Olive), A, OnMC(k));
    vertexPlane.Line(ThickPen(Olive), OtherVertex, OnMB(k));
    vertexPlane.Dot(A, Red);
    Ring(vertexPlane, OnMC(k));
    Ring(vertexPlane, OnMB(k));
}
void DivisionMeet() { vertexPlane.Dot(ByVertex::BranchPoint(StepRepeat()), Red); }

// clang-format off
constexpr StepRoutine Steps[] = {
    Foci, FocalDistance, Vertices, FirstFocalPoint, FocalPoints, FocalPoints, FocalPoints,
    FocalPoints, FocalPoints, FocalPoints, FirstQuarter, SecondQuarter, OtherQuarters,
    Hyperbola, ImaginaryAxis, AsymptotesK1K2, BranchesAndPointM, FocalRadiiOfM, TangentAtM, Normal, GivenAsymptotes,
    GivenLines, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray,
    RayPoint, AsymptoteBranch, GivenPointAndAxes, RectangleMBAC, Divisions, DivisionLines,
    DivisionMeet, DivisionLines, DivisionMeet, DivisionLines, DivisionMeet, DivisionLines,
    DivisionMeet, VertexBranch
};
// clang-format on

// The presses of the repeated steps are the entries of their families: one
// a focal point, a pair a ray, a pair a division.
constexpr int EntriesOf(StepRoutine step) {
    int n = 0;
    for (StepRoutine s : Steps) n += s == step;
    return n;
}
static_assert(EntriesOf(FirstFocalPoint) + EntriesOf(FocalPoints) == ByFoci::Focal.count);
static_assert(EntriesOf(Ray) == ByAsymptotes::OnL1.count && EntriesOf(RayPoint) == ByAsymptotes::OnL1.count);
static_assert(EntriesOf(DivisionLines) == ByVertex::OnMC.count && EntriesOf(DivisionMeet) == ByVertex::OnMC.count);

}  // namespace

void Illustration7_15() { RunStep(Steps); }
