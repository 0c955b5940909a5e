// Illustration 5.1: change of projection planes.  First a segment AB in
// general position becomes a frontal line (new frontal plane parallel to AB,
// axis X1 parallel to A'B') and then a projecting line (axis X2 perpendicular
// to A1''B1''); then a triangle ABC becomes projecting by a new frontal plane
// perpendicular to its horizontal h, and shows its true shape on a second,
// new horizontal plane parallel to it.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace change_of_projection_planes {
namespace Segment {
PointTable<PointCount> P;
}  // namespace Segment
namespace Triangle {
PointTable<PointCount> P;
}  // namespace Triangle
}  // namespace change_of_projection_planes

using namespace change_of_projection_planes;

namespace {

// Each problem draws its own table: plans and the new views drawn over the
// plan in X/Y, front views in X/Z.
const View segmentPlan(DesignUnits, Segment::P, Projection::Plan),
    segmentFront(DesignUnits, Segment::P, Projection::Front);
const View trianglePlan(DesignUnits, Triangle::P, Projection::Plan),
    triangleFront(DesignUnits, Triangle::P, Projection::Front);
// The heights of the projection axis X in the two problems.
constexpr double SegmentAxisY = 200;
constexpr double TriangleAxisY = 220;

// The segment AB: each end by its x and its distances above and below X.
struct AxisGiven {
    double x, above, below;
};
constexpr AxisGiven SegmentA = {60, 170, 190};
constexpr AxisGiven SegmentB = {150, 85, 60};
// X1 runs parallel to A'B' from a start right of A' and far below X up to an
// end just below X; X2 is centred below X, right of the plan, and has a
// half-length either side.
constexpr double X1StartRightOfA = 25;
constexpr double X1StartBelowAxis = 260;
constexpr double X1EndBelowAxis = 60;
constexpr double X2CentreX = 300;
constexpr double X2CentreBelowAxis = 40;
constexpr double X2HalfLength = 80;

// The triangle ABC, each vertex as for the segment.
constexpr AxisGiven TriangleA = {60, 0, 95};
constexpr AxisGiven TriangleB = {160, 135, 65};
constexpr AxisGiven TriangleC = {210, 40, 175};
// The horizontal h runs from C through AB on to its end at x = HEndX.  The
// point where it leaves AB stands, as the figure draws it, HOnABShift right
// of and below the exact crossing of A''B'' with the height of C: h' and
// the axis X1 square to it are drawn through that point.
constexpr double HEndX = 40;
constexpr double HOnABShift = 1;
// X1 crosses h' at COnX1Distance from C' and runs X1HalfLength either side;
// X2 stands EdgeToX2 from the edge view, past A1'' and B1'' by one and two
// X2Overhangs.
constexpr double COnX1Distance = 65;
constexpr double X1HalfLength = 90;
constexpr double EdgeToX2 = 180;
constexpr double X2Overhang = 13;

// The axis X of each problem is drawn from AxisLeftX to its right end; the
// segment's X is named a little in from that end.
constexpr double AxisLeftX = 10;
constexpr double SegmentAxisRightX = 220;
constexpr double TriangleAxisRightX = 250;
constexpr double SegmentAxisNameX = 15;
// The right-angle signs at the feet on the new axes: on the side of the
// line's normal (not flipped), not lifted, their dot of radius SignDot.
constexpr bool SignNotFlipped = false;
constexpr double SignNotLifted = 0;
constexpr double SignDot = 2;
// The sign at X2 stands with its first corner SignAtX2Lift higher, as the
// figure draws it.
constexpr double SignAtX2Lift = 1;

// The heights of the names: of the segment's points, of the triangle's
// points, of the line h and of the axes, and of the indices of the axes, of
// the new views and of the edge view's crowded ones.
constexpr double SegmentPointNameHeight = 22;
constexpr double TrianglePointNameHeight = 21;
constexpr double LineNameHeight = 20;
constexpr double AxisNameHeight = 20;
constexpr double AxisIndexHeight = 14;
constexpr double ViewIndexHeight = 15;
constexpr double EdgeViewIndexHeight = 14;

// The pens of the given figures and of the links to new views; of the
// lines carried to the second new view at their true length (ticked
// equal); of the triangle's links between its views; of the horizontal h
// and of C's line to X1 normal to it.
constexpr Pen GivenPen = ThickPen(DarkBlue);
constexpr Pen NewLinkPen = ThinPen(Red);
constexpr Pen EqualLengthPen = ThinPen(Teal);
constexpr Pen TriangleLinkPen = ThinPen(DarkGreen);
constexpr Pen HorizontalPen = ThickPen(Teal);
constexpr Brush FaceBrush = PlaneQuadBrush;

// The segment: the slope of A'B' (X1 runs parallel to it) and of A1''B1''
// (X2 runs perpendicular to it).
double SegmentPlanSlope() { return segmentPlan.Slope(Segment::A, Segment::B); }
double SegmentNewSlope() { return segmentPlan.Slope(Segment::A1, Segment::B1); }
// The triangle: the slope of its horizontal h' (X1 runs perpendicular to it)
// and of its edge view on the new frontal plane (X2 runs parallel to it).
double HorizontalPlanSlope() { return trianglePlan.Slope(Triangle::HOnAB, Triangle::C); }
double EdgeSlope() { return trianglePlan.Slope(Triangle::A1, Triangle::B1); }

// Each vertex of the triangle with its foot on X1, its view on the new
// frontal plane, that view's foot on X2 and its view in the true shape.
struct VertexViews {
    int given, onX1, edgeView, onX2, trueShape;
};
const VertexViews TriangleVertices[] = {
    {Triangle::A, Triangle::AOnX1, Triangle::A1, Triangle::A1OnX2, Triangle::A2},
    {Triangle::B, Triangle::BOnX1, Triangle::B1, Triangle::B1OnX2, Triangle::B2},
    {Triangle::C, Triangle::COnX1, Triangle::C1, Triangle::C1OnX2, Triangle::C2},
};

// ------------------------------------------------------------------ names
// The names of the points and axes, a table per step that names them: the
// segment's, then the triangle's.  The point view's indices 2 stand after
// the primes of A' and of B'.
// clang-format off
const LabelInView SegmentNames[] = {
    {&segmentPlan, {Segment::A, -25, -8, "A'"}}, {&segmentFront, {Segment::A, -23, -15, "A''"}},
    {&segmentPlan, {Segment::B, 9, -18, "B'"}}, {&segmentFront, {Segment::B, 9, -12, "B''"}},
};
constexpr FreeLabel SegmentAxisName = {Pt{SegmentAxisNameX, SegmentAxisY}, 0, -22, "X"};
constexpr TableLabel SegmentX1Name[] = {{Segment::X1Start, -11, 6, "X"}}, SegmentX1Index[] = {{Segment::X1Start, 3, 16, "1"}};
constexpr TableLabel SegmentX2Name[] = {{Segment::X2End, -11, -29, "X"}}, SegmentX2Index[] = {{Segment::X2End, 3, -19, "2"}};
constexpr TableLabel PointViewName[] = {{Segment::A2, 14, -12, "A'  =  B'"}};
constexpr TableLabel PointViewIndices[] = {{Segment::A2, 27, -2, "2"}, {Segment::A2, 73, -2, "2"}};
constexpr FreeLabel TriangleAxisName = {Pt{AxisLeftX, TriangleAxisY}, 0, 4, "X"};
const LabelInView TriangleNames[] = {
    {&trianglePlan, {Triangle::A, -23, -12, "A'"}}, {&trianglePlan, {Triangle::B, 5, -17, "B'"}},
    {&trianglePlan, {Triangle::C, 5, -17, "C'"}}, {&triangleFront, {Triangle::A, -20, -22, "A''"}},
    {&triangleFront, {Triangle::B, 5, -18, "B''"}}, {&triangleFront, {Triangle::C, 6, -17, "C''"}},
};
const LabelInView HorizontalNames[] = {
    {&triangleFront, {Triangle::HEnd, 1, -22, "h''"}}, {&trianglePlan, {Triangle::HEnd, -17, -12, "h'"}},
};
constexpr TableLabel TriangleX1Name[] = {{Triangle::X1End, -25, -5, "X"}}, TriangleX1Index[] = {{Triangle::X1End, -12, 5, "1"}};
constexpr TableLabel TriangleX2Name[] = {{Triangle::X2End, -15, -27, "X"}}, TriangleX2Index[] = {{Triangle::X2End, 0, -17, "2"}};
constexpr TableLabel TrueShapeNames[] = {{Triangle::A2, -2, -24, "A'"}, {Triangle::B2, -3, -24, "B'"}, {Triangle::C2, 7, 0, "C'"}};
constexpr TableLabel TrueShapeIndices[] = {{Triangle::A2, 11, -14, "2"}, {Triangle::B2, 10, -14, "2"}, {Triangle::C2, 20, 10, "2"}};
// clang-format on

void OpenDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points, 3);
}
// Where the link of entry i of a front view meets the axis X at height
// axisY.
Pt FootOnAxis(const View& front, int i, double axisY) { return {front.Stored(i).x, axisY}; }

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {430, 268, "Одна  замена  плоскости  проекций"},
    {410, 291, "позволяет  перевести  отрезок  общего"},
    {410, 314, "положения  в  положение  прямой  уров-"},
    {410, 337, "ня,  а  вторая  замена  –  в  положение"},
    {410, 360, "проецирующей  прямой."},
    {430, 383, "На  чертеже  новая  фронтальная  плос-"},
    {410, 452, "а  координата  z  точек  сохраняется."},
    {430, 475, "Затем  новая  горизонтальная  плос-"},
    {410, 498, "кость  взята  перпендикулярной  AB,"},
    {410, 521, "при  этом  сохраняется  координата  y."},
};
// The new axis with its subscript and the words after it follow the words
// before them.
constexpr SetFont Sub = SetFont(FixedHeight(17), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 406, BlackText, {{RunFont::Body, 0, "кость  ||  AB"}, {RunFont::Body, 10, "(X"}, {Sub, 1, "1", 7},
                           {RunFont::Body, 10, "||  A'B'),  линии  связи"}}},
    {410, 429, BlackText, {{RunFont::Body, 0, "перпендикулярны  к  новой  оси"}, {RunFont::Body, 10, "X"},
                           {Sub, 1, "1", 7}, {RunFont::Body, 1, ","}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {490, 283, "Одна  замена  переводит  плоскость"}, {465, 306, "общего  положения  в  проецирующую,"},
    {465, 329, "вторая  –  в  плоскость  уровня."},   {490, 352, "На  чертеже  новая  фронтальная"},
    {465, 375, "плоскость  взята  перпендикулярной"}, {465, 398, "плоскости  ABC."},
    {490, 421, "Для  этого  использована  гори-"},    {465, 444, "зонталь  плоскости:  новая  ось"},
    {465, 467, "проведена  перпендикулярно  h'"},     {465, 513, "Вторая  новая  плоскость  ||  ABC."},
};
// "( X₁ ⊥ h' ) .": the index after its X, the sign of the perpendicular
// after the index and the words after the sign.
// clang-format off
const SetLine Page2SetLines[] = {
    {465, 490, BlackText, {{RunFont::Body, 0, "(X"}, {Sub, 1, "1", 10},
                           SignRun(SignShape::Perpendicular, 4, 12, 15), {RunFont::Body, 4, "h')."}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {475, 240, "Замена плоскостей проекций", 24, BlueText},
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.1", Page1);
MORLIN_PAGE("5.1", Page2);

}  // namespace

void Text5_1Page1() { PrintPage(Page1); }

void Text5_1Page2() { PrintPage(Page2); }

namespace {

// The segment's two changes of plane: its ends' feet on X1 and their new
// frontal views at their heights from it, then X2 square to A1''B1'' and A's
// second new view, B's, at its distance from X1.
void ConstructSegment() {
    using namespace Segment;
    const View& plan = segmentPlan;
    segmentFront.Set(A, SegmentA.x, SegmentAxisY - SegmentA.above);
    plan.Set(A, SegmentA.x, SegmentAxisY + SegmentA.below);
    segmentFront.Set(B, SegmentB.x, SegmentAxisY - SegmentB.above);
    plan.Set(B, SegmentB.x, SegmentAxisY + SegmentB.below);
    const double slopeH = SegmentPlanSlope();
    P[X1Start].x = P[A].x + X1StartRightOfA;
    P[X1Start].y = SegmentAxisY + X1StartBelowAxis;
    P[X1End].y = SegmentAxisY + X1EndBelowAxis;
    P[X1End].x = PointAtY(plan.Stored(X1Start), slopeH, P[X1End].y).x;
    plan.Meet(AOnX1, A, -1 / slopeH, X1Start, slopeH);
    plan.Meet(BOnX1, B, -1 / slopeH, X1Start, slopeH);
    plan.PointAlong(A1, AOnX1, -1 / slopeH, SegmentAxisY - P[A].z, LargerX);
    plan.PointAlong(B1, BOnX1, -1 / slopeH, SegmentAxisY - P[B].z, LargerX);
    const double slopeNew = SegmentNewSlope();
    plan.Set(X2Centre, X2CentreX, SegmentAxisY + X2CentreBelowAxis);
    plan.PointAlong(X2Start, X2Centre, -1 / slopeNew, X2HalfLength, SmallerX);
    plan.PointAlong(X2End, X2Centre, -1 / slopeNew, X2HalfLength, LargerX);
    plan.Meet(B1OnX2, X2Start, -1 / slopeNew, B1, slopeNew);
    const double lengthA1 = Distance(plan, A, AOnX1);
    plan.PointAlong(A2, B1OnX2, slopeNew, lengthA1, LargerX);
}

// The triangle's two changes of plane: its horizontal h, X1 square to h',
// the vertices' feet on X1 and their edge view at their heights, X2 along the
// edge view, and the true shape at the vertices' distances from X1.
void ConstructTriangle() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    triangleFront.Set(A, TriangleA.x, TriangleAxisY - TriangleA.above);
    plan.Set(A, TriangleA.x, TriangleAxisY + TriangleA.below);
    triangleFront.Set(B, TriangleB.x, TriangleAxisY - TriangleB.above);
    plan.Set(B, TriangleB.x, TriangleAxisY + TriangleB.below);
    triangleFront.Set(C, TriangleC.x, TriangleAxisY - TriangleC.above);
    plan.Set(C, TriangleC.x, TriangleAxisY + TriangleC.below);
    const double slopeABFront = triangleFront.Slope(A, B), slopeABPlan = plan.Slope(A, B);
    // Where A''B'' reaches C's height, shifted; its plan on A'B' there, shifted.
    P[HOnAB].x = PointAtY(triangleFront.Stored(A), slopeABFront, P[C].z).x + HOnABShift;
    P[HOnAB].y = PointAtX(plan.Stored(A), slopeABPlan, P[HOnAB].x).y + HOnABShift;
    P[HOnAB].z = P[HEnd].z = P[C].z;
    const double slopeH = HorizontalPlanSlope();
    plan.Set(HEnd, PointAtX(plan.Stored(C), slopeH, HEndX));

    plan.Set(COnX1, plan.Stored(C) + SlopeVector(slopeH, COnX1Distance));
    const Pt normal = SlopeVector(-1 / slopeH, X1HalfLength);
    plan.Set(X1Start, plan.Stored(COnX1) + normal);
    plan.Set(X1End, plan.Stored(COnX1) - normal);
    plan.Meet(AOnX1, A, slopeH, X1Start, -1 / slopeH);
    plan.Meet(BOnX1, B, slopeH, X1Start, -1 / slopeH);
    for (const VertexViews& v : TriangleVertices)
        plan.Set(v.edgeView, plan.Stored(v.onX1) + SlopeVector(slopeH, TriangleAxisY - P[v.given].z));

    const double slopeEdge = EdgeSlope();
    const Pt toX2 = UpwardNormal(slopeEdge, EdgeToX2);
    for (const VertexViews& v : TriangleVertices) plan.Set(v.onX2, plan.Stored(v.edgeView) + toX2);
    const Pt overhang = SlopeVector(slopeEdge, X2Overhang);
    plan.Set(X2Start, plan.Stored(A1OnX2) - overhang);
    plan.Set(X2End, plan.Stored(B1OnX2) + 2 * overhang);
    for (const VertexViews& v : TriangleVertices)
        plan.Set(v.trueShape, plan.Stored(v.onX2) + UpwardNormal(slopeEdge, Distance(plan, v.given, v.onX1)));
}

void GivenSegment() {
    using namespace Segment;
    const View &plan = segmentPlan, &front = segmentFront;
    SetCaption("   5.1  Замена  плоскостей  проекций");
    ConstructSegment();
    SelectTextColour(BlackText);
    plan.Line(AxisPen, Pt{AxisLeftX, SegmentAxisY}, Pt{SegmentAxisRightX, SegmentAxisY});
    front.Line(GivenPen, A, B);
    plan.Line(GivenPen, A, B);
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(LinkPen, front, plan, B);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    LabelsInViews(SegmentPointNameHeight, Times, Italic, SegmentNames);
    plan.Labels(AxisNameHeight, Times, Regular, {SegmentAxisName});
    Text5_1Page1();
}

void FirstNewAxis() {
    using namespace Segment;
    const View& plan = segmentPlan;
    plan.Line(AxisPen, X1Start, X1End);
    plan.Labels(AxisNameHeight, Times, Regular, SegmentX1Name);
    plan.Labels(AxisIndexHeight, Times, Regular, SegmentX1Index);
}

// The names of the segment's ends in the first new view, right of them, and
// their indices after the primes.
constexpr Pt NewFrontalName = {10, -12}, NewFrontalIndex = {23, -2};

void SegmentAsFrontal() {
    using namespace Segment;
    const View &plan = segmentPlan, &front = segmentFront;
    const Pt aOnX = FootOnAxis(front, A, SegmentAxisY), bOnX = FootOnAxis(front, B, SegmentAxisY);
    plan.Line(LinkPen, A, AOnX1);
    plan.Line(LinkPen, B, BOnX1);
    plan.Line(NewLinkPen, AOnX1, A1);
    plan.Line(NewLinkPen, BOnX1, B1);
    front.Line(NewLinkPen, front.Stored(A), aOnX);
    front.Line(NewLinkPen, front.Stored(B), bOnX);
    // The heights carried to the new view ticked equal in the new links' pen.
    Select(NewLinkPen);
    EqualLengthTicks(front, front.Stored(A), aOnX, 2, TickStrokes::ForUpright);
    EqualLengthTicks(plan, plan.Stored(AOnX1), plan.Stored(A1), 2, TickStrokes::Slanted);
    EqualLengthTicks(front, front.Stored(B), bOnX, 1, TickStrokes::ForUpright);
    EqualLengthTicks(plan, plan.Stored(BOnX1), plan.Stored(B1), 1, TickStrokes::Slanted);
    plan.Line(GivenPen, A1, B1);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    OpenDots(plan, {A1, B1});
    plan.RightAngleSign(RightAngleCornersAtFoot(plan.Stored(BOnX1), SegmentPlanSlope(), SignNotFlipped, SignNotLifted),
                        SignDot);
    plan.Labels(SegmentPointNameHeight, Times, Italic,
                {LabelAt(A1, NewFrontalName, "A''"), LabelAt(B1, NewFrontalName, "B''")});
    plan.Labels(ViewIndexHeight, Times, Regular,
                {LabelAt(A1, NewFrontalIndex, "1"), LabelAt(B1, NewFrontalIndex, "1")});
}

void SecondNewAxis() {
    using namespace Segment;
    const View& plan = segmentPlan;
    plan.Line(AxisPen, X2Start, X2End);
    plan.Labels(AxisNameHeight, Times, Regular, SegmentX2Name);
    plan.Labels(AxisIndexHeight, Times, Regular, SegmentX2Index);
}

void SegmentAsPoint() {
    using namespace Segment;
    const View& plan = segmentPlan;
    plan.Line(LinkPen, B1, B1OnX2);
    Select(EqualLengthPen);
    EqualLengthTicks(plan, plan.Stored(A), plan.Stored(AOnX1), 3, TickStrokes::Slanted);
    EqualLengthTicks(plan, plan.Stored(B), plan.Stored(BOnX1), 3, TickStrokes::Slanted);
    EqualLengthTicks(plan, plan.Stored(B1OnX2), plan.Stored(A2), 3, TickStrokes::Level);
    plan.Line(EqualLengthPen, A, AOnX1);
    plan.Line(EqualLengthPen, B, BOnX1);
    plan.Line(EqualLengthPen, B1OnX2, A2);
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    plan.RightAngleSign(RightAngleCornersAtFoot(plan.Stored(B1OnX2), SegmentNewSlope(), SignNotFlipped, SignNotLifted),
                        SignDot);
    plan.Labels(SegmentPointNameHeight, Times, Italic, PointViewName);
    plan.Labels(ViewIndexHeight, Times, Regular, PointViewIndices);
}

void GivenTriangle() {
    using namespace Triangle;
    const View &plan = trianglePlan, &front = triangleFront;
    ConstructTriangle();
    ClearScreen();
    plan.Line(AxisPen, Pt{AxisLeftX, TriangleAxisY}, Pt{TriangleAxisRightX, TriangleAxisY});
    Select(GivenPen);
    Select(FaceBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    for (int i : {A, B, C}) TwoViewLink(TriangleLinkPen, front, plan, i);
    OpenDots(front, {A, B, C});
    OpenDots(plan, {A, B, C});
    plan.Labels(AxisNameHeight, Times, Regular, {TriangleAxisName});
    LabelsInViews(TrianglePointNameHeight, Times, Italic, TriangleNames);
    Text5_1Page2();
}

void HorizontalOfTriangle() {
    using namespace Triangle;
    const View &plan = trianglePlan, &front = triangleFront;
    TwoViewLink(LinkPen, front, plan, HOnAB);
    front.Line(HorizontalPen, C, HEnd);
    plan.Line(HorizontalPen, C, HEnd);
    OpenDots(front, {C});
    OpenDots(plan, {C});
    OpenDots(front, {HOnAB});
    OpenDots(plan, {HOnAB});
    LabelsInViews(LineNameHeight, Times, Italic, HorizontalNames);
}

void NewAxisNormalToH() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    plan.Line(AxisPen, X1Start, X1End);
    plan.RightAngleSign(
        RightAngleCornersAtFoot(plan.Stored(COnX1), HorizontalPlanSlope(), SignNotFlipped, SignNotLifted), SignDot);
    plan.Line(HorizontalPen, C, COnX1);
    OpenDots(plan, {C});
    plan.Labels(AxisNameHeight, Times, Regular, TriangleX1Name);
    plan.Labels(AxisIndexHeight, Times, Regular, TriangleX1Index);
}

void LinksToNewAxis() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    plan.Line(LinkPen, A, AOnX1);
    plan.Line(LinkPen, B, BOnX1);
    OpenDots(plan, {A, B});
}

// The heights carried to the edge view are drawn in this pen; the names of
// the edge view's points stand under them, their indices after the primes.
constexpr Pen EdgeLinkPen = ThickPen(Red);
constexpr Pt EdgeViewName = {-3, 5}, EdgeViewIndex = {10, 15};

void TriangleOnEdge() {
    using namespace Triangle;
    const View &plan = trianglePlan, &front = triangleFront;
    for (const VertexViews& v : TriangleVertices) plan.Line(EdgeLinkPen, v.onX1, v.edgeView);
    for (int i : {A, B, C}) front.Line(EdgeLinkPen, front.Stored(i), FootOnAxis(front, i, TriangleAxisY));
    plan.Line(GivenPen, A1, B1);
    OpenDots(plan, {A1, B1, C1});
    OpenDots(front, {B, C});
    plan.Labels(TrianglePointNameHeight, Times, Italic,
                {LabelAt(A1, EdgeViewName, "A''"), LabelAt(B1, EdgeViewName, "B''"), LabelAt(C1, EdgeViewName, "C''")});
    plan.Labels(EdgeViewIndexHeight, Times, Regular,
                {LabelAt(A1, EdgeViewIndex, "1"), LabelAt(B1, EdgeViewIndex, "1"), LabelAt(C1, EdgeViewIndex, "1")});
}

void AxisAlongEdge() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    plan.Line(AxisPen, X2Start, X2End);
    plan.Labels(AxisNameHeight, Times, Regular, TriangleX2Name);
    plan.Labels(AxisIndexHeight, Times, Regular, TriangleX2Index);
}

void LinksToSecondAxis() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    for (const VertexViews& v : TriangleVertices) plan.Line(LinkPen, v.edgeView, v.onX2);
    // The sign stands on the side of X2 away from the edge's upward normal:
    // flipped when the normal it is built on points up too.
    const double slopeEdge = EdgeSlope();
    const Pt up = UpwardNormal(slopeEdge, 1);
    const Pt normal = SlopeVector(-1 / slopeEdge, 1);
    const bool normalPointsUp = (normal.y > 0) == (up.y > 0);
    plan.RightAngleSign(RightAngleCornersAtFoot(plan.Stored(B1OnX2), slopeEdge, normalPointsUp, SignAtX2Lift), SignDot);
}

// The distances from X1 carried to the true shape are drawn in this pen.
constexpr Pen TrueShapeLinkPen = ThickPen(Purple);

void TrueShape() {
    using namespace Triangle;
    const View& plan = trianglePlan;
    for (const VertexViews& v : TriangleVertices) plan.Line(TrueShapeLinkPen, v.onX2, v.trueShape);
    plan.Line(TrueShapeLinkPen, A, AOnX1);
    plan.Line(TrueShapeLinkPen, B, BOnX1);
    plan.Line(TrueShapeLinkPen, C, COnX1);
    Select(GivenPen);
    Select(FaceBrush);
    plan.Polygon({A2, B2, C2});
    OpenDots(plan, {A2, B2, C2, A, B, C, A1, B1, C1});
    plan.Labels(TrianglePointNameHeight, Times, Italic, TrueShapeNames);
    plan.Labels(ViewIndexHeight, Times, Regular, TrueShapeIndices);
}

// clang-format off
const StepRoutine Steps[] = {GivenSegment, FirstNewAxis, SegmentAsFrontal, SecondNewAxis, SegmentAsPoint, GivenTriangle, HorizontalOfTriangle, NewAxisNormalToH, LinksToNewAxis, TriangleOnEdge, AxisAlongEdge,
                              LinksToSecondAxis, TrueShape};
// clang-format on

}  // namespace

void Illustration5_1() { RunStep(Steps); }
