// Illustration 16.10: the shadow of a cone on a hexagonal prism lying
// beside it, in two views, by ray sections.  From ConeAndPrism to
// Point3OnLowerFace: the cone's shadow on the horizontal plane and its own
// shadow, and the point 3 where the shadow passes onto the prism's lower
// face.  From LeftEdgeSection to CastShadowOnPrism: horizontal planes
// through the prism's left and top left edges cut the cone in circles; the tangents to them
// parallel to the shadow's contour give the break points 4-7; the shadows
// are painted in the plan.  From Point3CarriedUp to FrontShadowPainted: the
// break points carried up to the front view.  From ShadowOfNearRightVertex
// to PrismShadowPainted: the prism's own cast shadow.  FinishedDrawing: the
// finished drawing alone with all three pages.
#include "chapters/ch16/ch16_6.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
constexpr Brush OpenDot = ColorBrush(White);

// The figure's points, each one entry seen in the plan (x, y) and the front
// (x, z), both in the sheet's design coordinates, the axis X at the height
// of AxisStart in both.  The axis's ends and the light's sign (its tip on
// the axis, its end s' in the plan and s'' in the front); the cone: its
// apex C over the base's centre, the base's left and right ends.  The
// hexagonal prism lying on the ground, its near base seen true in the front
// view about HexCentre: its corners right, low right, low left, left, top
// left and top right; the edges from the left and the top left corners
// meet the cone's right contour behind it; the far base's corners (its low
// left one plumb under its top left).  C*, the apex's shadow on the ground,
// and the base's points 1 and 2 where the shadow's contours from C* touch
// it.  The cone's sections at the heights of the prism's left and top left
// edges: each circle's left end in the front view and its points where the
// tangents parallel to C*-2 and C*-1 touch it.  The break points 3 to 7 of
// the shadow and the other meetings of the contours and tangents with the
// prism's edges in the plan; where the shadow 7''-6'' on the prism meets the
// cone's right contour; the shadows on the ground of the prism's vertices
// and the corners of the prism's shadow.
// clang-format off
enum : int {
    AxisStart, AxisEnd, SignTip, SignEnd,
    Apex, BaseLeft, BaseRight,
    HexCentre, NearRight, NearLowRight, NearLowLeft, NearLeft, NearTopLeft, NearTopRight,
    LeftEdgeOnCone, TopLeftEdgeOnCone,
    FarLeft, FarTopLeft, FarLowLeft, FarTopRight, FarRight,
    ApexShadow, Tangent2, Tangent1,
    LeftSectionLeft, LeftSectionTouch2, LeftSectionTouch1, TopSectionLeft, TopSectionTouch2, TopSectionTouch1,
    Break3, Contour2OnLowLeftEdge, Break7, Break4, Break6, Break5,
    Tangent2OnTopRightEdge, Tangent1OnTopRightEdge, Contour1OnLeftEdge, Contour2OnLeftEdge,
    Contour1OnRightEdge, Contour2OnRightEdge,
    ShadowMeetsContour,
    ShadowOfNearRight, ShadowOfNearTopRight, ShadowOfFarLeft, ShadowOfFarTopLeft, ShadowOfFarTopRight,
    EdgeShadowOnContour1, EdgeShadowOnContour2, BaseShadowOnRightEdge,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);

// The givens (the figure's measures at the scale ConeScale): the axis X
// from AxisStartPoint to AxisEndX, the light's sign from its tip
// SignTipRight right of the axis's start to its end above the start in the
// front view and below it in the plan; the cone's base radius, its centre
// clear of the axis's start by a radius and this much, this many radii
// before the axis in plan, its apex this many radii high.  The hexagonal
// prism lying on the plane: its hexagon's side this share of the cone's
// radius, its axis this far right of the cone's; in plan its near base's
// right corner before the axis, its low right corner further, and its far
// left corner left of the cone's centre (half way from the axis to the
// centre in plan).
constexpr double ConeScale = 1.2, Radius = 50 * ConeScale;
constexpr Pt AxisStartPoint = {15, 225};
constexpr double AxisEndX = 455;
constexpr double SignTipRight = 35, SignEndAbove = 30, SignEndBelow = 30;
constexpr double ConeClearOfStart = 45 * ConeScale, ConeBeforeAxis = 4.25, ConeHeight = 3.5;
constexpr double HexSideShare = 0.8, PrismRightOfCone = 170 * ConeScale;
// The regular hexagon: its half-height is the side times the cosine of
// HexHalfHeightDegrees, its slanted sides reach out by the side times the
// cosine of HexSlantDegrees.
constexpr double HexHalfHeightDegrees = 30, HexSlantDegrees = 60;
constexpr double NearBaseBeforeAxis = 200 * ConeScale, FarBaseFurther = 10 * ConeScale;
constexpr double FarLeftLeftOfCone = 15 * ConeScale;
// The drawing's measures: the cone's centre lines run this far past its
// base, its axis this far below the axis X and above the apex; the marks'
// radius.
constexpr double CentreLineOverhang = 5, ConeAxisBelowX = 20, ConeAxisAboveApex = 5, DotRadius = 2.5;

// The radii of the cone's sections by the horizontal planes through the
// prism's left and top left edges.
double LeftSectionRadius() { return P[Apex].x - P[LeftSectionLeft].x; }
double TopSectionRadius() { return P[Apex].x - P[TopSectionLeft].x; }

// Entry `into` the shadow on the ground of entry `of`.
void ShadowOnGround(int into, int of) { P[into] = ShadowOnHorizontal(P[of], P[AxisStart].y); }

void Construct() {
    const double hex = HexSideShare * Radius;
    const double axis = AxisStartPoint.y;
    P[AxisStart] = {AxisStartPoint.x, axis, axis};
    P[AxisEnd] = {AxisEndX, axis, axis};
    P[SignTip] = {AxisStartPoint.x + SignTipRight, axis, axis};
    P[SignEnd] = {AxisStartPoint.x, axis + SignEndBelow, axis - SignEndAbove};
    P[Apex] = {AxisStartPoint.x + Radius + ConeClearOfStart, axis + ConeBeforeAxis * Radius,
               axis - ConeHeight * Radius};
    P[BaseLeft] = {P[Apex].x - Radius, P[Apex].y, axis};
    P[BaseRight] = {P[Apex].x + Radius, P[Apex].y, axis};
    // the near base's hexagon in the front view
    front.Set(HexCentre, P[Apex].x + PrismRightOfCone, axis - hex * std::cos(Radians(HexHalfHeightDegrees)));
    front.Set(NearRight, P[HexCentre].x + hex, P[HexCentre].z);
    front.Set(NearLowRight, P[HexCentre].x + hex * std::cos(Radians(HexSlantDegrees)), axis);
    front.Set(NearLowLeft, 2 * P[HexCentre].x - P[NearLowRight].x, axis);
    front.Set(NearLeft, P[HexCentre].x - hex, P[HexCentre].z);
    front.Set(NearTopLeft, P[NearLowLeft].x, 2 * P[HexCentre].z - P[NearLowLeft].z);
    front.Set(NearTopRight, P[NearLowRight].x, P[NearTopLeft].z);
    const double contour = front.Slope(BaseRight, Apex);
    front.Meet(LeftEdgeOnCone, BaseRight, contour, NearLeft, 0);
    front.Meet(TopLeftEdgeOnCone, BaseRight, contour, NearTopLeft, 0);
    // the near base in plan, and the far base along the edges
    plan.Set(NearRight, P[NearRight].x, axis + NearBaseBeforeAxis);
    plan.Set(NearLowRight, P[NearLowRight].x, P[NearRight].y + FarBaseFurther);
    P[NearTopRight].y = P[NearLowRight].y;
    const double baseSlope = plan.Slope(NearLowRight, NearRight);
    plan.PointAtX(NearLowLeft, NearRight, baseSlope, P[NearLowLeft].x);
    P[NearTopLeft].y = P[NearLowLeft].y;
    plan.PointAtX(NearLeft, NearRight, baseSlope, P[NearLeft].x);
    P[FarLeft] = {P[Apex].x - FarLeftLeftOfCone, (P[Apex].y + axis) / 2, P[NearLeft].z};
    const double edgeSlope = plan.Slope(FarLeft, NearLeft);
    plan.Meet(FarRight, NearRight, edgeSlope, FarLeft, baseSlope);
    plan.Meet(FarTopRight, NearTopRight, edgeSlope, FarLeft, baseSlope);
    plan.Meet(FarTopLeft, NearTopLeft, edgeSlope, FarLeft, baseSlope);
    P[FarRight].z = P[NearRight].z;
    P[FarTopRight].z = P[NearTopRight].z;
    P[FarTopLeft].z = P[NearTopLeft].z;
    P[FarLowLeft] = {P[FarTopLeft].x, P[FarTopLeft].y, axis};
    // C*, and the contours of the shadow from it touching the base at 1 and 2
    ShadowOnGround(ApexShadow, Apex);
    const Crossings tangentPoints = CircleTangentsFromPoint(plan.Stored(Apex), Radius, plan.Stored(ApexShadow));
    P[Tangent1] = FromProjection(tangentPoints.a, Projection::Plan, axis);
    P[Tangent2] = FromProjection(tangentPoints.b, Projection::Plan, axis);
    const double slope2CStar = plan.Slope(ApexShadow, Tangent2), slope1CStar = plan.Slope(ApexShadow, Tangent1);
    // The sections by the horizontal planes through the left and top left
    // edges: circles of the cone's radius at those heights, and on each the
    // contact points of the tangents parallel to 2'-C* and 1'-C*.
    front.Set(LeftSectionLeft, 2 * P[Apex].x - P[LeftEdgeOnCone].x, P[NearLeft].z);
    front.Set(TopSectionLeft, 2 * P[Apex].x - P[TopLeftEdgeOnCone].x, P[NearTopLeft].z);
    const auto touch = [&](int into, double slope, double r, bool first, int level) {
        const Crossings c = PointsAlong(plan.Stored(Apex), -1 / slope, r);
        P[into] = FromProjection(first ? c.a : c.b, Projection::Plan, P[level].z);
    };
    touch(LeftSectionTouch2, slope2CStar, LeftSectionRadius(), true, NearLeft);
    touch(LeftSectionTouch1, slope1CStar, LeftSectionRadius(), false, NearLeft);
    touch(TopSectionTouch2, slope2CStar, TopSectionRadius(), true, NearTopLeft);
    touch(TopSectionTouch1, slope1CStar, TopSectionRadius(), false, NearTopLeft);
    // Where the contours and the sections' tangents meet the prism's edges
    // in plan, each break point at the height of its edge.
    const auto onEdge = [&](int into, int from, double slope, int edge, double z) {
        plan.Meet(into, from, slope, edge, edgeSlope);
        P[into].z = z;
    };
    onEdge(Break3, Tangent1, slope1CStar, FarTopLeft, axis);
    onEdge(Contour2OnLowLeftEdge, Tangent2, slope2CStar, FarTopLeft, axis);
    onEdge(Break7, LeftSectionTouch2, slope2CStar, FarLeft, P[NearLeft].z);
    onEdge(Break4, LeftSectionTouch1, slope1CStar, FarLeft, P[NearLeft].z);
    onEdge(Break6, TopSectionTouch2, slope2CStar, FarTopLeft, P[NearTopLeft].z);
    onEdge(Break5, TopSectionTouch1, slope1CStar, FarTopLeft, P[NearTopLeft].z);
    onEdge(Tangent2OnTopRightEdge, TopSectionTouch2, slope2CStar, FarTopRight, P[NearTopLeft].z);
    onEdge(Tangent1OnTopRightEdge, TopSectionTouch1, slope1CStar, FarTopRight, P[NearTopLeft].z);
    onEdge(Contour1OnLeftEdge, Tangent1, slope1CStar, FarLeft, axis);
    onEdge(Contour2OnLeftEdge, Tangent2, slope2CStar, FarLeft, axis);
    onEdge(Contour1OnRightEdge, Tangent1, slope1CStar, NearRight, axis);
    onEdge(Contour2OnRightEdge, Tangent2, slope2CStar, NearRight, axis);
    // 7''-6'' in the front view meets the cone's right contour.
    front.Meet(ShadowMeetsContour, Break7, front.Slope(Break6, Break7), BaseRight, contour);
    // the shadows of the prism's vertices and the corners of its shadow
    ShadowOnGround(ShadowOfNearRight, NearRight);
    ShadowOnGround(ShadowOfNearTopRight, NearTopRight);
    ShadowOnGround(ShadowOfFarLeft, FarLeft);
    ShadowOnGround(ShadowOfFarTopLeft, FarTopLeft);
    ShadowOnGround(ShadowOfFarTopRight, FarTopRight);
    plan.Meet(EdgeShadowOnContour1, ShadowOfNearTopRight, edgeSlope, Tangent1, slope1CStar);
    plan.Meet(EdgeShadowOnContour2, ShadowOfNearTopRight, edgeSlope, Tangent2, slope2CStar);
    plan.Meet(BaseShadowOnRightEdge, NearLowRight, plan.Slope(NearLowRight, ShadowOfNearRight), NearRight, edgeSlope);
}

// ------------------------------------------------------------ labels
// The names of the cone and of the sign (Times italic of NameHeight), of C*
// and its indices, the numbers of the points in the plan (their first n
// found so far) and in the front view (Times of NumberHeight).
constexpr double NameHeight = 18, StarIndexHeight = 13, NumberHeight = 16;
const LabelInView MainNames[] = {{&front, {Apex, -27, -7, "C''"}},
                                 {&plan, {Apex, -20, 3, "C'"}},
                                 {&front, {SignEnd, 2, -17, "s''"}},
                                 {&plan, {SignEnd, 2, -2, "s'"}}};
const LabelInView StarNames[] = {{&front, {ApexShadow, -7, -24, "C*"}}, {&plan, {ApexShadow, 7, -7, "C*"}}};
const LabelInView StarIndices[] = {{&front, {ApexShadow, 4, -15, "2"}}, {&plan, {ApexShadow, 17, 3, "1"}}};
constexpr TableLabel PlanNumberLabels[] = {{Tangent1, 8, -6, "1'"}, {Tangent2, -17, -10, "2'"}, {Break3, 10, -10, "3'"},
                                           {Break4, 15, 28, "4'"},  {Break5, 6, -10, "5'"},     {Break6, 3, -20, "6'"},
                                           {Break7, -35, -17, "7'"}};
constexpr TableLabel FrontBaseNumbers[] = {{Tangent1, -17, 3, "1''"}, {Tangent2, -17, 3, "2''"}};
// The front numbers of the breaks 3 to 7; over the painted front shadow
// the figure writes 4'' again a unit further left.
constexpr TableLabel FrontBreakNumbers[] = {{Break3, 4, -18, "3''"},
                                            {Break4, -14, -17, "4''"},
                                            {Break5, -2, -18, "5''"},
                                            {Break6, -10, -18, "6''"},
                                            {Break7, -17, -17, "7''"}};
constexpr TableLabel Break4FrontNumberOverShadow = {Break4, -15, -17, "4''"};

void MainLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, MainNames);
}
void StarLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, StarNames);
    LabelsInViews(StarIndexHeight, Times, Regular, StarIndices);
}
// The numbers of the points in the plan found so far, written again where
// a painted shadow or an erased line went over them.
void PlanNumbers(std::size_t found) {
    SelectTextColour(BlackText);
    plan.Labels(NumberHeight, Times, Regular, std::span(PlanNumberLabels).first(found));
}
void FrontBaseNumberLabels() {
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular, FrontBaseNumbers);
}
// The front number of break point k (3 to 7).
void FrontBreakNumber(int k) {
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular, std::span(FrontBreakNumbers).subspan(k - 3, 1));
}

// ------------------------------------------------------------ drawing
// Marks at entries of one view: open dots.
void Marks(const View& v, std::initializer_list<int> points) { v.Dots(BuildPen, OpenDot, points, DotRadius); }

void CircleAboutApexPlan(double r) { plan.Circle(Apex, r); }
void BasePie() {
    plan.Pie(plan.Stored(Apex), Radius, plan.Stored(Tangent1), plan.Stored(Tangent2), BoxCut::AtDesignSums);
}
void ConePlanCentres() {
    plan.Line(CentrePen, Pt{P[Apex].x, P[Apex].y + Radius + CentreLineOverhang},
              Pt{P[Apex].x, P[Apex].y - Radius - CentreLineOverhang});
    plan.Line(Pt{P[BaseLeft].x - CentreLineOverhang, P[Apex].y}, Pt{P[BaseRight].x + CentreLineOverhang, P[Apex].y});
}
void ConeAxisAndCentreLines() {
    ConePlanCentres();
    front.Line(Pt{P[Apex].x, P[AxisStart].z + ConeAxisBelowX}, Pt{P[Apex].x, P[Apex].z - ConeAxisAboveApex});
}
void RaySign() {
    front.Line(SignPen, SignTip, SignEnd);
    plan.Line(SignTip, SignEnd);
}
void Hexagon() {
    Select(OpenDot);
    front.Polygon({NearRight, NearLowRight, NearLowLeft, NearLeft, NearTopLeft, NearTopRight});
}
void FrontEdges() {
    front.Line(NearLowLeft, BaseRight);
    front.Line(NearLeft, LeftEdgeOnCone);
    front.Line(NearTopLeft, TopLeftEdgeOnCone);
}
void ConeFront() { front.Path({BaseLeft, Apex, BaseRight, BaseLeft}); }
// The leaders from 4' and 7' to their numbers.
void LeaderTo4() {
    Select(AxisPen);
    plan.Path(plan.Stored(Break4), {{0, 0}, {10, 45}, {30, 45}});
}
void LeaderTo7() {
    Select(AxisPen);
    plan.Tick(Break7, 0, 0, -40, 0);
}
void LeaderLines() {
    LeaderTo4();
    LeaderTo7();
}

void ConeAndPrism() {
    SetCaption("    16.10   Тень  конуса  на  призме");
    Construct();
    Select(OpenDot);
    front.Line(AxisPen, AxisStart, AxisEnd);
    RaySign();
    Select(OutlinePen);
    CircleAboutApexPlan(Radius);
    ConeFront();
    Hexagon();
    FrontEdges();
    plan.Path({NearRight, NearTopRight, NearTopLeft, NearLeft});
    plan.Path({NearLeft, FarLeft, FarRight, NearRight});
    plan.Line(NearTopRight, FarTopRight);
    plan.Line(NearTopLeft, FarTopLeft);
    front.Path(HiddenPen, {FarLowLeft, FarLeft, FarTopLeft, TopLeftEdgeOnCone});
    front.Line(FarLeft, LeftEdgeOnCone);
    ConeAxisAndCentreLines();
    Marks(front, {Apex});
    Marks(plan, {Apex});
    MainLabels();
    Text16_10Page1();
}
void ShadowOfApex() {
    TwoViewLink(LinkPen, front, plan, ApexShadow);
    front.Line(RayPen, Apex, ApexShadow);
    plan.Line(Apex, ApexShadow);
    Marks(front, {ApexShadow});
    Marks(plan, {ApexShadow});
    Marks(front, {Apex});
    Marks(plan, {Apex});
    StarLabels();
}
void ShadowTangents() {
    plan.Line(BuildPen, ApexShadow, Tangent2);
    plan.Line(ApexShadow, Tangent1);
    Marks(plan, {ApexShadow, Tangent2, Tangent1});
    PlanNumbers(2);
}
void ShadowContour() {
    plan.Line(Tangent2, Apex);
    plan.Line(Tangent1, Apex);
    Marks(plan, {Tangent2, Tangent1, Apex});
}
void Links1And2(Pen pen) {
    TwoViewLink(pen, plan, front, Tangent2);
    TwoViewLink(pen, plan, front, Tangent1);
}
void TangentPointsLinked() {
    Links1And2(LinkPen);
    front.Line(HiddenPen, Tangent2, Apex);
    front.Line(BuildPen, Tangent1, Apex);
    Marks(plan, {Tangent1});
    Marks(front, {Tangent1});
    Marks(plan, {Tangent2});
    Marks(front, {Tangent2, Apex});
    FrontBaseNumberLabels();
}
// LinksWiped: the two links painted out; the numbers beside them are written
// again so that no letter keeps a white cut.
void LinksWiped() {
    Links1And2(ErasePen);
    PlanNumbers(2);
    FrontBaseNumberLabels();
}
void OwnShadowsOfCone() {
    Select(AxisPen);
    Select(OwnBrush);
    BasePie();
    front.Polygon({Apex, BaseRight, Tangent1});
}
void OwnShadowOfCone() {
    OwnShadowsOfCone();
    plan.Line(RayPen, Apex, ApexShadow);
    ConePlanCentres();
    front.Line(OutlinePen, Apex, BaseRight);
    Marks(plan, {Apex, Tangent2, Tangent1});
    Marks(front, {Apex});
    Marks(plan, {ApexShadow});
    Marks(front, {Tangent1});
}
void Point3OnLowerFace() {
    Marks(plan, {Break3, Contour2OnLowLeftEdge});
    PlanNumbers(3);
    Text16_10Page2();
}
void LeftEdgeSection() {
    front.Line(SectionCirclePen, LeftEdgeOnCone, LeftSectionLeft);
    CircleAboutApexPlan(LeftSectionRadius());
    Marks(plan, {LeftSectionTouch2, LeftSectionTouch1});
}
void TangentsAtLeftEdge() {
    plan.Line(SectionPen, LeftSectionTouch2, Break7);
    plan.Line(LeftSectionTouch1, Break4);
    plan.Line(DottedPen(Blue), Contour2OnLowLeftEdge, Break7);
    plan.Line(Break3, Break4);
    LeaderTo4();
    Marks(plan, {Break3, Contour2OnLowLeftEdge, LeftSectionTouch2, LeftSectionTouch1, Break7, Break4});
    PlanNumbers(4);
}
void TopLeftEdgeSection() {
    front.Line(SectionCirclePen, TopLeftEdgeOnCone, TopSectionLeft);
    CircleAboutApexPlan(TopSectionRadius());
    Marks(plan, {TopSectionTouch2, TopSectionTouch1});
}
void TangentsAtTopLeftEdge() {
    plan.Line(SectionPen, TopSectionTouch2, Tangent2OnTopRightEdge);
    plan.Line(TopSectionTouch1, Tangent1OnTopRightEdge);
    LeaderTo7();
    plan.Line(BuildPen, Break7, Break6);
    plan.Line(Break4, Break5);
    Marks(plan,
          {TopSectionTouch2, TopSectionTouch1, Break6, Break5, Tangent2OnTopRightEdge, Tangent1OnTopRightEdge, Break7});
    PlanNumbers(7);
}
void FacePolygon() { plan.Polygon({NearRight, NearTopRight, FarTopRight, FarRight}); }
void OwnShadowPainted() {
    Select(AxisPen);
    Select(OwnBrush);
    FacePolygon();
    Marks(plan, {Tangent2OnTopRightEdge, Tangent1OnTopRightEdge});
}
void PlanShadow() {
    plan.Polygon({Tangent2, Tangent1, Contour1OnLeftEdge, Break4, Break5, Tangent1OnTopRightEdge,
                  Tangent2OnTopRightEdge, Break6, Break7, Contour2OnLeftEdge});
}
void CastShadowOnGround() {
    Select(AxisPen);
    Select(CastBrush);
    PlanShadow();
    Select(OwnBrush);
    BasePie();
    Select(OutlinePen);
    plan.Arc(plan.Stored(Apex), Radius, Radius, plan.Stored(Tangent1), plan.Stored(Tangent2), BoxCut::AtDesignSums);
    plan.Line(FarLeft, NearLeft);
    plan.Line(FarTopLeft, NearTopLeft);
    plan.Line(FarTopRight, NearTopRight);
    plan.Line(FarRight, NearRight);
    Select(SectionCirclePen);
    CircleAboutApexPlan(LeftSectionRadius());
    CircleAboutApexPlan(TopSectionRadius());
    plan.Line(RayPen, Apex, ApexShadow);
    ConePlanCentres();
    plan.Line(SectionPen, TopSectionTouch2, Tangent2OnTopRightEdge);
    plan.Line(TopSectionTouch1, Tangent1OnTopRightEdge);
    plan.Line(LeftSectionTouch2, Break7);
    plan.Line(LeftSectionTouch1, Break4);
    LeaderLines();
    Marks(plan,
          {TopSectionTouch2, TopSectionTouch1, Break6, Break5, Tangent2OnTopRightEdge, Tangent1OnTopRightEdge, Break3,
           Contour2OnLowLeftEdge, LeftSectionTouch2, LeftSectionTouch1, Break7, Break4, Apex, Tangent2, Tangent1});
    PlanNumbers(7);
}
void BeyondTriangle() { plan.Polygon({Contour1OnRightEdge, ApexShadow, Contour2OnRightEdge}); }
void CastShadowOnPrism() {
    Select(AxisPen);
    Select(CastBrush);
    BeyondTriangle();
    plan.Line(OutlinePen, FarRight, NearRight);
    plan.Line(RayPen, Apex, ApexShadow);
    Marks(plan, {ApexShadow, Apex});
    StarLabels();
}
// A break point carried up from the plan by its link, `above` the plan's
// mark and `below` the front's (Point3CarriedUp to Point7CarriedUp), and
// its front number.
void CarryUp(int point, int k, double above, double below) {
    Select(LinkPen);
    plan.Tick(point, 0, 0, 0, -above);
    front.Tick(point, 0, 0, 0, below);
    Marks(front, {point});
    Marks(plan, {point});
    FrontBreakNumber(k);
}
void Point3CarriedUp() { CarryUp(Break3, 3, 25, 20); }
void Point4CarriedUp() { CarryUp(Break4, 4, 75, 20); }
void Point5CarriedUp() { CarryUp(Break5, 5, 50, 26); }
void Point6CarriedUp() { CarryUp(Break6, 6, 50, 20); }
void Point7CarriedUp() { CarryUp(Break7, 7, 50, 20); }
void ShadowInFrontView() {
    front.Line(BuildPen, Break7, Break6);
    front.Path({Break5, Break4, Break3});
    Marks(front, {Break7, Break6, Break5, Break4, Break3});
}
void FrontShadow() { front.Polygon({Break3, Break4, Break5, Break6, ShadowMeetsContour, BaseRight}); }
void FrontShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontShadow();
    front.Line(OutlinePen, NearLowLeft, BaseRight);
    front.Line(NearLeft, LeftEdgeOnCone);
    Select(LinkPen);
    front.Tick(Break6, 0, 0, 0, 20);
    Marks(front, {Break7, Break6, Break5, Break4, Break3});
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular,
                 {FrontBreakNumbers[0], FrontBreakNumbers[2], FrontBreakNumbers[3], FrontBreakNumbers[4],
                  Break4FrontNumberOverShadow});
}
// The shadow of a vertex of the prism by its two rays (ShadowOfNearRightVertex
// to ShadowOfFarTopRightVertex), and the line to it from the shadow before.
void VertexShadow(int shadow, int vertex, int from) {
    TwoViewLink(LinkPen, front, plan, shadow);
    front.Line(RayPen, vertex, shadow);
    plan.Line(vertex, shadow);
    plan.Line(BuildPen, from, shadow);
}
// The shadow's marks in both views; a shadow found from the shadow before
// marks that one again, where its line starts.
void ShadowMarks(int shadow) {
    Marks(front, {shadow});
    Marks(plan, {shadow});
}
void ShadowFromShadow(int shadow, int vertex, int from) {
    VertexShadow(shadow, vertex, from);
    Marks(plan, {from});
    ShadowMarks(shadow);
}
void ShadowOfNearRightVertex() {
    VertexShadow(ShadowOfNearRight, NearRight, NearLowRight);
    ShadowMarks(ShadowOfNearRight);
    Text16_10Page3();
}
void ShadowOfNearTopRightVertex() { ShadowFromShadow(ShadowOfNearTopRight, NearTopRight, ShadowOfNearRight); }
void ShadowOfFarLeftVertex() {
    VertexShadow(ShadowOfFarLeft, FarLeft, FarTopLeft);
    ShadowMarks(ShadowOfFarLeft);
}
void ShadowOfFarTopLeftVertex() { ShadowFromShadow(ShadowOfFarTopLeft, FarTopLeft, ShadowOfFarLeft); }
void ShadowOfFarTopRightVertex() { ShadowFromShadow(ShadowOfFarTopRight, FarTopRight, ShadowOfFarTopLeft); }
void PrismShadowClosed() {
    plan.Line(BuildPen, ShadowOfFarTopRight, ShadowOfNearTopRight);
    Marks(plan, {ShadowOfNearTopRight, ShadowOfFarTopRight});
}
void PrismShadow() {
    plan.Polygon({BaseShadowOnRightEdge, ShadowOfNearRight, ShadowOfNearTopRight, EdgeShadowOnContour1, ApexShadow,
                  EdgeShadowOnContour2, ShadowOfFarTopRight, ShadowOfFarTopLeft, ShadowOfFarLeft, FarTopLeft,
                  FarRight});
}
void PrismShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    plan.Path(OutlinePen, {NearRight, FarRight});
    plan.Line(NearLeft, NearRight);
    plan.Line(FarLeft, FarRight);
    plan.Line(RayPen, Apex, ApexShadow);
    plan.Line(FarTopRight, ShadowOfFarTopRight);
    plan.Line(FarTopLeft, ShadowOfFarTopLeft);
    plan.Line(FarLeft, ShadowOfFarLeft);
    plan.Line(NearTopRight, ShadowOfNearTopRight);
    plan.Line(NearRight, ShadowOfNearRight);
    TwoViewLink(LinkPen, front, plan, ShadowOfNearRight);
    Marks(plan, {ShadowOfNearRight, ShadowOfFarLeft, ShadowOfFarTopLeft, ShadowOfNearTopRight, ShadowOfFarTopRight});
    StarLabels();
    PlanNumbers(std::size(PlanNumberLabels));
}
// The finished drawing alone, with its three pages.
void FinishedDrawing() {
    ClearScreen();
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    FrontShadow();
    PlanShadow();
    front.Line(AxisStart, AxisEnd);
    Select(OwnBrush);
    BasePie();
    FacePolygon();
    front.Polygon({Apex, BaseRight, Tangent1});
    Select(OutlinePen);
    Select(OpenDot);
    CircleAboutApexPlan(Radius);
    plan.Line(NearRight, FarRight);
    plan.Line(NearTopRight, FarTopRight);
    plan.Line(NearTopLeft, FarTopLeft);
    plan.Line(NearLeft, FarLeft);
    plan.Line(NearLeft, NearRight);
    plan.Line(FarLeft, FarRight);
    ConeFront();
    Hexagon();
    FrontEdges();
    ConeAxisAndCentreLines();
    RaySign();
    MainLabels();
    Text16_10Page1();
    Text16_10Page2();
    Text16_10Page3();
}

const StepRoutine Steps[] = {
    ConeAndPrism,
    ShadowOfApex,
    ShadowTangents,
    ShadowContour,
    TangentPointsLinked,
    LinksWiped,
    OwnShadowOfCone,
    Point3OnLowerFace,
    LeftEdgeSection,
    TangentsAtLeftEdge,
    TopLeftEdgeSection,
    TangentsAtTopLeftEdge,
    OwnShadowPainted,
    CastShadowOnGround,
    CastShadowOnPrism,
    Point3CarriedUp,
    Point4CarriedUp,
    Point5CarriedUp,
    Point6CarriedUp,
    Point7CarriedUp,
    ShadowInFrontView,
    FrontShadowPainted,
    ShadowOfNearRightVertex,
    ShadowOfNearTopRightVertex,
    ShadowOfFarLeftVertex,
    ShadowOfFarTopLeftVertex,
    ShadowOfFarTopRightVertex,
    PrismShadowClosed,
    PrismShadowPainted,
    FinishedDrawing,
};

}  // namespace

void Illustration16_10() { RunStep(Steps); }
