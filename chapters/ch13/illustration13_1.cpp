// Illustration 13.1: the notion of affinity.  Two intersecting planes, the
// parallel projection of one onto the other and its axis m; then the same
// affinity inside one plane; then the construction of the point B' that
// corresponds to a point B, given the axis and one pair A, A'.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------------------------ givens
// Figure 1, in design units.  The plane P: its corner P0, then each further
// corner turned from the one before by a length at an angle above the level
// (below it for a negative angle); its edge P0P1 is the axis m.  The plane S
// from P0 and from its corner S0 the same way.
struct Turn {
    double length, degrees;
};
constexpr Pt PlaneCorner0 = {25, 400};
constexpr Turn AxisEdge = {350, 10}, PRightEdge = {250, -30}, PBackEdge = {-375, 12};
constexpr Turn SLeftEdge = {220, 50}, SBackEdge = {350, 10};
// The point A, its projection A' on S (they give the direction s), and B.
constexpr Pt GivenA = {400, 230}, GivenAImage = {490, 450}, GivenB = {300, 290};
// The arrow of s: its tail this far back from A, its tip 30 units further in
// x, its barbs 6 units across it at its base, 0.8 of the way to the tip.
constexpr Pt ArrowTailBackFromA = {335, 30};
constexpr double ArrowReach = 30, ArrowBarbHalf = 6;
// The arrowhead's base stands four fifths of the way from the arrow's tail
// to its tip; the head on BB' three fifths of the way from B; L's mark
// stands LMarkOffset off L in the figure.  The heads on AA' and BB': their
// base ArrowHeadBack back along the line, the barbs ArrowHeadHalf across.
constexpr double ArrowBaseAtTip = 0.8, HeadOnBBAtImage = 0.6, ArrowHeadBack = 5, ArrowHeadHalf = 5;
constexpr Pt LMarkOffset = {2, 0};
// The thumbnail of figure 1 beside figure 2: each point p at 0.4 p + (545, 290).
constexpr double ThumbScale = 0.4;
constexpr Pt ThumbOrigin = {545, 290};

// Figure 2: its axis from 20 units above P0 to 120 past P1 in x, along m;
// L 115 along it from its start; A' and A about L, B and C on LA and LA'
// at these shares from L (C on the far side of L).
constexpr double OnePlaneAxisAbove = 20, OnePlaneAxisPastP1 = 120, LAlongAxis = 115;
constexpr Pt AImageFromL = {260, 140}, AFromL = {320, -175};
constexpr double BShareFromL = 0.6, CShareFromL = -0.2;

// Figure 3: figure 2's axis, its start 40 units higher and its end 10 lower;
// A, A' and B about its start.
constexpr Pt AxisStartMoved = {0, -40}, AxisEndMoved = {0, 10};
constexpr Pt AFromAxisStart = {240, 80}, AImageFromA = {-40, -50}, BFromA = {-120, 85};
// The line MA' runs 20 units past B' in x.
constexpr double ImageLinePastB = 20;

// Figure 1: the plane P (corners P0 to P3, its edge P0P1 the
// axis m) and the plane S (S0, S1, P1, P0); the arrow of s from ArrowTail
// to ArrowTip, its barbs about ArrowBase; the point A of the plane P and its
// projection A' on S, the point B and B', and the point L where the line AB
// meets m.
namespace Planes {
// clang-format off
enum : int { P0, P1, P2, P3, S0, S1, ArrowTail, ArrowTip, ArrowBase, Barb1, Barb2, A, AImage, B, BImage, L,
             PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The same points with marks centred on them as drawn: the names of the
// planes, of the axis and of s stand about the corners they name.
const View centred(CentredMarks, P, Projection::Plan);
// The same figure as the thumbnail beside figure 2.
PointTable<PointCount> Thumb;
const View thumb(DesignUnits, Thumb, Projection::Plan);
const View thumbCentred(CentredMarks, Thumb, Projection::Plan);
// The slopes of the direction s (from A to A') and of the axis m.
double DirectionSlope() { return d.Slope(A, AImage); }
double AxisSlope() { return d.Slope(P0, P1); }
// The names of figure 1 (the axis m, the direction s, the planes S and P)
// and of its thumbnail (those and its points).
const TableLabel AxisName[] = {{P0, 35, -8, "m"}}, DirectionName[] = {{ArrowTail, -13, 20, "s"}};
const TableLabel PlaneNames[] = {{S0, 30, -36, "S"}, {P3, 80, -17, "P"}};
const TableLabel ThumbAxisName[] = {{P0, 20, -21, "m"}}, ThumbLName[] = {{L, -2, 4, "L"}};
const TableLabel ThumbNames[] = {{A, 7, -15, "A"}, {AImage, -18, -1, "A'"}, {B, -8, -20, "B"}, {BImage, -8, 4, "B'"}};
const TableLabel ThumbPlaneNames[] = {{S0, 10, -26, "S"}, {P3, 20, -5, "P"}};
}  // namespace Planes

// Figure 2: the affinity inside one plane, the axis m from
// AxisStart to AxisEnd, the point L of m and the pairs A, A'; B, B'; C, C'
// on lines through it.
namespace OnePlane {
enum : int { AxisStart, AxisEnd, L, AImage, A, BImage, B, CImage, C, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The figure's names.
const TableLabel AxisName[] = {{AxisStart, 10, -25, "m"}};
const TableLabel Names[] = {{A, 5, 5, "A"}, {AImage, -15, 5, "A'"},   {B, 5, 5, "B"}, {BImage, -15, 5, "B'"},
                            {C, 5, 5, "C"}, {CImage, -10, -24, "C'"}, {L, -5, 6, "L"}};
}  // namespace OnePlane

// Figure 3: the axis of figure 2 moved, the pair A, A', the
// point B, the point M where the line AB meets m, the point B' and the end
// of the line MA' past it.
namespace Construction {
enum : int { AxisStart, AxisEnd, A, AImage, B, M, BImage, ImageLineEnd, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
double AxisSlope() { return d.Slope(AxisStart, AxisEnd); }
double DirectionSlope() { return d.Slope(A, AImage); }
// The figure's names, and its plane's name PlaneNameRight right of the
// axis's start at PlaneNameY; the figure is drawn below ClearedAbove.
const TableLabel Names[] = {{AxisStart, 15, -27, "m"}, {A, 5, 5, "A"}, {AImage, -15, 5, "A'"}, {B, 5, 5, "B"}};
const TableLabel MName[] = {{M, -20, -23, "M = M'"}}, BImageFoundName[] = {{BImage, -15, 5, "B'"}};
constexpr double PlaneNameRight = 20, PlaneNameY = 160, ClearedAbove = 155;
}  // namespace Construction

// The corner `from` turned by `turn`: moved its length at its angle above
// the level (below it for a negative angle) towards the larger x, or the
// smaller for a negative length.
Pt Turned(Pt from, Turn turn) {
    return from + Pt{turn.length * std::cos(Radians(turn.degrees)), -turn.length * std::sin(Radians(turn.degrees))};
}

// -------------------------------------------------------------- construction
// Figure 1: the planes from their turns; L where AB meets m, B' where the
// line through B along s meets A'L; the arrow of s.  The thumbnail scales
// it.  Figure 2 from figure 1's axis; figure 3 from figure 2's, with M where
// AB meets m and B' where the line through B along s meets MA'.
void Construct() {
    {
        using namespace Planes;
        d.Set(P0, PlaneCorner0);
        d.Set(P1, Turned(d.Stored(P0), AxisEdge));
        d.Set(P2, Turned(d.Stored(P1), PRightEdge));
        d.Set(P3, Turned(d.Stored(P2), PBackEdge));
        d.Set(S0, Turned(d.Stored(P0), SLeftEdge));
        d.Set(S1, Turned(d.Stored(S0), SBackEdge));
        d.Set(A, GivenA);
        d.Set(AImage, GivenAImage);
        d.Set(B, GivenB);
        d.Meet(L, A, d.Slope(A, B), P0, AxisSlope());
        d.Meet(BImage, B, DirectionSlope(), L, d.Slope(AImage, L));
        d.Set(ArrowTail, d.Stored(A) - ArrowTailBackFromA);
        d.PointAtX(ArrowTip, ArrowTail, DirectionSlope(), P[ArrowTail].x + ArrowReach);
        d.Set(ArrowBase, PointAt(d.Stored(ArrowTail), d.Stored(ArrowTip), ArrowBaseAtTip));
        const Crossings barbs = PointsAlong(d.Stored(ArrowBase), -1 / DirectionSlope(), ArrowBarbHalf);
        d.Set(Barb1, barbs.a);
        d.Set(Barb2, barbs.b);
        for (int i = 0; i < PointCount; ++i) thumb.Set(i, ThumbScale * d.Stored(i) + ThumbOrigin);
    }
    {
        using namespace OnePlane;
        d.Set(AxisStart, Planes::d.Stored(Planes::P0) - Pt{0, OnePlaneAxisAbove});
        d.PointAtX(AxisEnd, AxisStart, Planes::AxisSlope(), Planes::P[Planes::P1].x + OnePlaneAxisPastP1);
        d.PointAtX(L, AxisStart, Planes::AxisSlope(), P[AxisStart].x + LAlongAxis);
        const Pt l = d.Stored(L);
        d.Set(AImage, l + AImageFromL);
        d.Set(A, l + AFromL);
        d.Set(BImage, PointAt(l, d.Stored(AImage), BShareFromL));
        d.Set(B, PointAt(l, d.Stored(A), BShareFromL));
        d.Set(CImage, PointAt(l, d.Stored(AImage), CShareFromL));
        d.Set(C, PointAt(l, d.Stored(A), CShareFromL));
    }
    {
        using namespace Construction;
        d.Set(AxisStart, OnePlane::d.Stored(OnePlane::AxisStart) + AxisStartMoved);
        d.Set(AxisEnd, OnePlane::d.Stored(OnePlane::AxisEnd) + AxisEndMoved);
        d.Set(A, d.Stored(AxisStart) + AFromAxisStart);
        d.Set(AImage, d.Stored(A) + AImageFromA);
        d.Set(B, d.Stored(A) + BFromA);
        d.Meet(M, B, d.Slope(A, B), AxisStart, AxisSlope());
        d.Meet(BImage, B, DirectionSlope(), M, d.Slope(M, AImage));
        d.PointAtX(ImageLineEnd, M, d.Slope(M, AImage), P[BImage].x - ImageLinePastB);
    }
}

// ------------------------------------------------------------------- steps
// The head of an arrow on a segment of slope k, its tip at `tip` (design
// units): the base centre ArrowHeadBack across back towards the smaller x,
// the barbs ArrowHeadHalf across it.
void ArrowHeadAt(Pt tip, double k) {
    const Pt base = tip - Pt{ArrowHeadBack, ArrowHeadBack * k};
    const Crossings barbs = PointsAlong(base, -1 / k, ArrowHeadHalf);
    Planes::d.Path({barbs.b, tip, barbs.a});
}

// The plane rectangle of figures 2 and 3, between the x of figure 2's axis
// ends, from PlaneTop to PlaneBottom; figure 2 is drawn below PlaneTop, its
// plane's name at OnePlaneNameAt from its axis's start across and down.
constexpr double PlaneTop = 160, PlaneBottom = 580;
constexpr Pt OnePlaneNameAt = {20, 174};
void PlaneRectangle(double left, double right) {
    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    OnePlane::d.Rectangle({left, PlaneTop}, {right, PlaneBottom});
}
// The points' rings, red; in figure 2 filled as the plane under them, in
// the thumbnail as the plane S drawn last.
constexpr Pen PointPen = ThinPen(Red);
// The lines by role: the segments and their images, the directions of
// affinity, the axis m (red while it is the line of the two planes).
constexpr Pen SegmentPen = ThickPen(DarkBlue), DirectionPen = ThickPen(DarkGreen), AxisLinePen = ThickPen(Red);
constexpr Brush PointBrush = ColorBrush(Red), OnPlaneBrush = BoxFrontBrush, ThumbPointBrush = DoneButtonBrush;

// The name of the plane of figures 2 and 3, its top-left corner at `at`.
void PlaneName(Pt at) { OnePlane::d.Labels(26, Symbol, Regular, {{at, 0, 0, "S(P)"}}); }

void Given() {
    using namespace Planes;
    SetCaption("    13.1   Понятие  родства");
    Construct();
    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    d.Polygon({P0, P1, P2, P3});
    Select(DoneButtonBrush);
    d.Polygon({S0, S1, P1, P0});
    Select(DirectionPen);
    d.Line(ArrowTail, ArrowTip);
    d.Path({Barb1, ArrowTip, Barb2});
    d.Line(AxisLinePen, P0, P1);

    SelectTextColour(RedText);
    centred.Labels(21, Times, Italic, AxisName);
    SelectTextColour(BlackText);
    centred.Labels(24, Times, Italic, DirectionName);
    centred.LabelBar(ArrowTail, -14, -2, 23);
    centred.Labels(28, Symbol, Regular, PlaneNames);
    Text13_1Page1();
}

// The thumbnail of figure 1 beside figure 2.
void Figure1Thumbnail() {
    using namespace Planes;
    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    thumb.Polygon({P0, P1, P2, P3});
    Select(DoneButtonBrush);
    thumb.Polygon({S0, S1, P1, P0});
    thumb.Line(AxisLinePen, P0, P1);
    thumb.Line(SegmentPen, A, L);
    thumb.Line(SegmentPen, AImage, L);
    thumb.Line(DirectionPen, A, AImage);
    thumb.Line(DirectionPen, B, BImage);
    // L's mark stands 2 units right of L.
    thumb.Dots(
        PointPen, ThumbPointBrush,
        {thumb.Stored(A), thumb.Stored(AImage), thumb.Stored(B), thumb.Stored(BImage), thumb.Stored(L) + Pt{2, 0}});
    SelectTextColour(RedText);
    thumbCentred.Labels(17, Times, Italic, ThumbAxisName);
    thumb.Labels(17, Times, Italic, ThumbLName);
    SelectTextColour(BlackText);
    thumb.Labels(17, Times, Italic, ThumbNames);
    thumbCentred.Labels(21, Symbol, Regular, ThumbPlaneNames);
}

// Figure 2: the affinity inside one plane, then the thumbnail of figure 1.
void AffinityInOnePlane() {
    using namespace OnePlane;
    WhiteToBottomRight(0, PlaneTop);
    PlaneRectangle(P[AxisStart].x, P[AxisEnd].x);
    d.Line(AxisLinePen, AxisStart, AxisEnd);
    d.Line(SegmentPen, CImage, AImage);
    d.Line(SegmentPen, C, A);
    d.Line(DirectionPen, AImage, A);
    d.Line(DirectionPen, BImage, B);
    d.Line(DirectionPen, CImage, C);
    d.Dots(PointPen, OnPlaneBrush, {L, AImage, A, BImage, B, CImage, C});
    SelectTextColour(RedText);
    d.Labels(21, Times, Italic, AxisName);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, Names);
    PlaneName({P[AxisStart].x + OnePlaneNameAt.x, OnePlaneNameAt.y});

    Figure1Thumbnail();
}

// Figure 3: the axis moved up, the pair A, A' and the point B.
void ConstructionGiven() {
    using namespace Construction;
    WhiteToBottomRight(0, ClearedAbove);
    PlaneRectangle(P[AxisStart].x, P[AxisEnd].x);
    d.Line(ThickPen(Black), AxisStart, AxisEnd);
    d.Dots(PointPen, PointBrush, {AImage, A, B});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, Names);
    PlaneName({P[AxisStart].x + PlaneNameRight, PlaneNameY});
    Text13_1Page7();
}

// The names of figure 1's points as they are found.
const TableLabel AName[] = {{Planes::A, -6, -26, "A"}}, AImageName[] = {{Planes::AImage, -5, 6, "A'"}},
                 BName[] = {{Planes::B, -7, -27, "B"}}, BImageName[] = {{Planes::BImage, -7, 6, "B'"}};
const TableLabel LName[] = {{Planes::L, -25, 10, "L = L'"}};

void PointA() {
    using namespace Planes;
    d.Dots(PointPen, PointBrush, {A});
    d.Labels(21, Times, Italic, AName);
}

void ImageOfA() {
    using namespace Planes;
    Select(DirectionPen);
    d.Line(A, AImage);
    ArrowHeadAt(Midpoint(d.Stored(A), d.Stored(AImage)), DirectionSlope());
    d.Dots(PointPen, PointBrush, {AImage, A});
    d.Labels(21, Times, Italic, AImageName);
}

void PointB() {
    using namespace Planes;
    d.Dots(PointPen, PointBrush, {B});
    d.Labels(21, Times, Italic, BName);
}

void ImageOfB() {
    using namespace Planes;
    Select(DirectionPen);
    d.Line(B, BImage);
    ArrowHeadAt(PointAt(d.Stored(B), d.Stored(BImage), HeadOnBBAtImage), DirectionSlope());
    d.Dots(PointPen, PointBrush, {BImage, B});
    d.Labels(21, Times, Italic, BImageName);
}

void SegmentAB() {
    using namespace Planes;
    d.Line(SegmentPen, B, A);
    d.Line(SegmentPen, AImage, BImage);
    d.Dots(PointPen, PointBrush, {A, AImage, B, BImage});
    Text13_1Page2();
}

void LinesMeetOnAxis() {
    using namespace Planes;
    d.Line(SegmentPen, A, L);
    d.Line(SegmentPen, AImage, L);
    d.Dots(PointPen, PointBrush,
           {d.Stored(A), d.Stored(AImage), d.Stored(B), d.Stored(BImage), d.Stored(L) + LMarkOffset});
    SelectTextColour(RedText);
    d.Labels(21, Times, Italic, LName);
    Text13_1Page3();
}

void ParallelismKept() { Text13_1Page4(); }

void PlaneTurned() { Text13_1Page5(); }

void AxisAndPairGiven() { Text13_1Page6(); }

void PointM() {
    using namespace Construction;
    d.Line(SegmentPen, B, M);
    d.Dots(PointPen, PointBrush, {M, A, B});
    d.Labels(20, Times, Italic, MName);
}

void ImageOfBFound() {
    using namespace Construction;
    d.Line(SegmentPen, ImageLineEnd, M);
    d.Dots(PointPen, PointBrush, {AImage, M});
}

void DirectionAA() {
    using namespace Construction;
    d.Line(ThickPen(Green), A, AImage);
    d.Dots(PointPen, PointBrush, {A, AImage});
}

void DirectionBB() {
    using namespace Construction;
    d.Line(ThickPen(Green), B, BImage);
    d.Dots(PointPen, PointBrush, {BImage, B});
    d.Labels(21, Times, Italic, BImageFoundName);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PointA, ImageOfA, PointB, ImageOfB, SegmentAB, LinesMeetOnAxis, ParallelismKept, PlaneTurned, AffinityInOnePlane, AxisAndPairGiven, ConstructionGiven, PointM, ImageOfBFound, DirectionAA,
    DirectionBB,
};
// clang-format on

}  // namespace

void Illustration13_1() { RunStep(Steps); }
