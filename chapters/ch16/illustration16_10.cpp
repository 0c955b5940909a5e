// Illustration 16.10: the shadow of a cone on a hexagonal prism lying
// beside it, in two views, by ray sections.  From ConeAndPrism to
// Point3OnLowerFace: the cone's shadow on the horizontal plane and its own
// shadow, and the point 3 where the shadow passes onto the prism's lower
// face.  From SectionCircleAtEdge10 to CastShadowOnPrism: horizontal planes
// through the prism's edges cut the cone in circles; the tangents to them
// parallel to the shadow's contour give the break points 4-7; the shadows
// are painted in the plan.  From Point3CarriedUp to FrontShadowPainted: the
// break points carried up to the front view.  From ShadowOfVertex7 to
// PrismShadowPainted: the prism's own cast shadow.  FinishedDrawing: the
// finished drawing alone with all three pages.
#include "chapters/ch16/ch16_6.h"

#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries by the numbers of the construction: P0 the left end of the axis
// X (y 225), P1, P2 the light sign, P3 = C' and P4 (P4.x the base's left
// end, P4.y the apex height), P5 (P5.x the base's right end), P6 the
// centre of the near hexagon P7-P12 in the front view, P13, P14 the cone's
// right contour at the heights of P10 and P11, P15-P18 the near base in
// plan and P19-P22 the far one, P25 = C*1, P27 = 1' and P26 = 2', P28 and
// P31 (their x) with P29, P30, P32, P33 on the two section circles, P34 =
// 3', P36 = 7', P37 = 4', P38 = 6', P39 = 5', P35 and P40-P46 the other
// meetings, P50-P54 the shadows of the prism's vertices, P60-P62 the
// corners of the prism's shadow.
// clang-format off
enum : int {
    P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20, P21, P22,
    P25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, P37, P38, P39, P40, P41, P42, P43, P44, P45,
    P46, P50, P51, P52, P53, P54, P60, P61, P62, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);


// The drawing's scale and the cone's base radius; the radii of the cone's
// sections by the horizontal planes through the prism's edges P10 and P11
// (design units).
constexpr double ConeScale = 1.2, Radius = 50 * ConeScale;
double SectionRadius10() { return P[P3].x - P[P28].x; }
double SectionRadius11() { return P[P3].x - P[P31].x; }

// The point at the x of entry i and the y of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }
Pt ApexFront() { return Plumb(P3, P4); }
// The shadow on the horizontal plane of a point with the front view (x,
// yFront) and the plan (x, yPlan).
void ShadowOnPlan(int into, double x, double yFront, double yPlan) {
    const double sx = x + (P[P0].y - yFront);
    d.Set(into, sx, yPlan - (sx - x));
}

// The givens (the figure's measures at the scale ConeScale): the axis X
// from P0, the light's sign from P0 to its tip P1 and its end P2; the
// cone's base centre P3 clear of P0 by a radius and this much, this many
// radii before the axis in plan, its apex this many radii high.  The
// hexagonal prism lying on the plane: its hexagon's side this share of
// the cone's radius, its axis this far right of the cone's; in plan its
// near base's P15 before the axis, its far base's P16 further, and P19
// on its edges' line left of the cone's centre (half way from the axis to
// the centre in plan).
constexpr Pt AxisStartPoint = {15, 225};
constexpr double SignTipRight = 35, SignTipAbove = 30, SignEndBelow = 30;
constexpr double ConeClearOfStart = 45 * ConeScale, ConeBeforeAxis = 4.25, ConeHeight = 3.5;
constexpr double HexSideShare = 0.8, PrismRightOfCone = 170 * ConeScale;
// The regular hexagon: its half-height is the side times the cosine of
// HexHalfHeightDegrees, its slanted sides reach out by the side times the
// cosine of HexSlantDegrees.
constexpr double HexHalfHeightDegrees = 30, HexSlantDegrees = 60;
constexpr double NearBaseBeforeAxis = 200 * ConeScale, FarBaseFurther = 10 * ConeScale;
constexpr double P19LeftOfCone = 15 * ConeScale;

void ComputeConeAndPrism() {
    const double hex = HexSideShare * Radius;
    d.Set(P0, AxisStartPoint);
    d.Set(P1, P[P0].x + SignTipRight, P[P0].y - SignTipAbove);
    d.Set(P2, P[P0].x, P[P0].y + SignEndBelow);
    d.Set(P3, P[P0].x + Radius + ConeClearOfStart, P[P0].y + ConeBeforeAxis * Radius);
    d.Set(P4, P[P3].x - Radius, P[P0].y - ConeHeight * Radius);
    d.Set(P5, P[P3].x + Radius, P[P0].y);
    // the hexagon's corners
    d.Set(P6, P[P3].x + PrismRightOfCone, P[P0].y - hex * std::cos(Radians(HexHalfHeightDegrees)));
    d.Set(P7, P[P6].x + hex, P[P6].y);
    d.Set(P8, P[P6].x + hex * std::cos(Radians(HexSlantDegrees)), P[P0].y);
    d.Set(P9, 2 * P[P6].x - P[P8].x, P[P0].y);
    d.Set(P10, P[P6].x - hex, P[P6].y);
    d.Set(P11, P[P9].x, 2 * P[P6].y - P[P9].y);
    d.Set(P12, P[P8].x, P[P11].y);
    const double contour = (P[P4].y - P[P0].y) / (P[P3].x - P[P5].x);
    d.Meet(P13, P5, contour, P10, 0);
    d.Meet(P14, P5, contour, P11, 0);
    d.Set(P15, P[P7].x, P[P0].y + NearBaseBeforeAxis);
    d.Set(P16, P[P8].x, P[P15].y + FarBaseFurther);
    // The slopes in plan of the prism's base and of its edges, and of the
    // shadow's contours 2'-C*1 and 1'-C*1.
    const double baseSlope = d.Slope(P16, P15);
    d.PointAtX(P17, P15, baseSlope, P[P9].x);
    d.PointAtX(P18, P15, baseSlope, P[P10].x);
    d.Set(P19, P[P3].x - P19LeftOfCone, (P[P3].y + P[P0].y) / 2);
    const double edgeSlope = d.Slope(P19, P18);
    d.Meet(P22, P15, edgeSlope, P19, baseSlope);
    d.Meet(P21, P16, edgeSlope, P19, baseSlope);
    d.Meet(P20, P17, edgeSlope, P19, baseSlope);
    const double cx = P[P3].x + (P[P0].y - P[P4].y);
    d.Set(P25, cx, P[P3].y - (cx - P[P3].x));
    const Crossings tangentPoints = CircleTangentsFromPoint({P[P3].x, P[P3].y}, Radius, {P[P25].x, P[P25].y});
    d.Set(P27, tangentPoints.a);
    d.Set(P26, tangentPoints.b);
    const double slope2CStar = d.Slope(P25, P26), slope1CStar = d.Slope(P25, P27);
    // The sections by the horizontal planes through the edges P10 and P11:
    // circles of the cone's radius at those heights, and on each the
    // contact points of the tangents parallel to 2'-C*1 and 1'-C*1.
    d.Set(P28, 2 * P[P3].x - P[P13].x, P[P10].y);
    const Crossings tangent2OnSection10 = PointsAlong({P[P3].x, P[P3].y}, -1 / slope2CStar, SectionRadius10());
    d.Set(P29, tangent2OnSection10.a);
    const Crossings tangent1OnSection10 = PointsAlong({P[P3].x, P[P3].y}, -1 / slope1CStar, SectionRadius10());
    d.Set(P30, tangent1OnSection10.b);
    d.Set(P31, 2 * P[P3].x - P[P14].x, P[P11].y);
    const Crossings tangent2OnSection11 = PointsAlong({P[P3].x, P[P3].y}, -1 / slope2CStar, SectionRadius11());
    d.Set(P32, tangent2OnSection11.a);
    const Crossings tangent1OnSection11 = PointsAlong({P[P3].x, P[P3].y}, -1 / slope1CStar, SectionRadius11());
    d.Set(P33, tangent1OnSection11.b);
    d.Meet(P34, P27, slope1CStar, P20, edgeSlope);
    d.Meet(P35, P26, slope2CStar, P20, edgeSlope);
    d.Meet(P36, P29, slope2CStar, P19, edgeSlope);
    d.Meet(P37, P30, slope1CStar, P19, edgeSlope);
    d.Meet(P38, P32, slope2CStar, P20, edgeSlope);
    d.Meet(P39, P33, slope1CStar, P20, edgeSlope);
    d.Meet(P40, P32, slope2CStar, P21, edgeSlope);
    d.Meet(P41, P33, slope1CStar, P21, edgeSlope);
    d.Meet(P42, P27, slope1CStar, P19, edgeSlope);
    d.Meet(P43, P26, slope2CStar, P19, edgeSlope);
    d.Meet(P44, P27, slope1CStar, P15, edgeSlope);
    d.Meet(P45, P26, slope2CStar, P15, edgeSlope);
    // 7''-6'' in the front view meets the cone's right contour.
    const Pt seven = {P[P36].x, P[P10].y};
    const Pt m = ::Meet(seven, (P[P10].y - P[P11].y) / (P[P36].x - P[P38].x), d.Stored(P5), contour);
    d.Set(P46, m);
    ShadowOnPlan(P50, P[P7].x, P[P7].y, P[P15].y);
    ShadowOnPlan(P51, P[P12].x, P[P12].y, P[P16].y);
    ShadowOnPlan(P52, P[P19].x, P[P10].y, P[P19].y);
    ShadowOnPlan(P53, P[P20].x, P[P11].y, P[P20].y);
    ShadowOnPlan(P54, P[P21].x, P[P11].y, P[P21].y);
    d.Meet(P60, P51, edgeSlope, P27, slope1CStar);
    d.Meet(P61, P51, edgeSlope, P26, slope2CStar);
    d.Meet(P62, P16, d.Slope(P16, P50), P15, edgeSlope);
}

// The front views of the break points: 3'' on the axis, 4'' and 7'' at the
// height of P10, 5'' and 6'' at that of P11.
Pt FrontOfBreak(int plan, int level) { return Plumb(plan, level); }
Pt Break3Front() { return Plumb(P34, P0); }
Pt Break4Front() { return FrontOfBreak(P37, P10); }
Pt Break5Front() { return FrontOfBreak(P39, P11); }
Pt Break6Front() { return FrontOfBreak(P38, P11); }
Pt Break7Front() { return FrontOfBreak(P36, P10); }

void CircleAboutApexPlan(double r) { d.Circle(P3, r); }
void BasePie() { d.Pie(d.Stored(P3), Radius, d.Stored(P27), d.Stored(P26), BoxCut::AtDesignSums); }
void ConePlanCentres() {
    d.Line(CentrePen, Pt{P[P3].x, P[P3].y + Radius + 5}, Pt{P[P3].x, P[P3].y - Radius - 5});
    d.Line(Pt{P[P4].x - 5, P[P3].y}, Pt{P[P5].x + 5, P[P3].y});
}
void ConeAxisAndCentreLines() {
    ConePlanCentres();
    d.Line(Pt{P[P3].x, P[P0].y + 20}, Pt{P[P3].x, P[P4].y - 5});
}
void RaySign() {
    d.Line(SignPen, Plumb(P1, P0), Plumb(P2, P1));
    d.Line(Plumb(P1, P0), d.Stored(P2));
}
void Hexagon() {
    Select(ColorBrush(White));
    d.Polygon({P7, P8, P9, P10, P11, P12});
}
void FrontEdges() {
    d.Line(Plumb(P9, P0), Plumb(P5, P0));
    d.Line(P10, P13);
    d.Line(P11, P14);
}
void ConeFront() { d.Path({Plumb(P4, P0), ApexFront(), Plumb(P5, P0), Plumb(P4, P0)}); }
void MainLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{ApexFront(), -27, -7, "C''"},
              {d.Stored(P3), -20, 3, "C'"},
              {Plumb(P2, P1), 2, -17, "s''"},
              {d.Stored(P2), 2, -2, "s'"}});
}
void StarLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Pt{P[P25].x, P[P0].y}, -7, -24, "C*"}, {d.Stored(P25), 7, -7, "C*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{Pt{P[P25].x, P[P0].y}, 4, -15, "2"}, {d.Stored(P25), 17, 3, "1"}});
}
// The numbers of the points in the plan and in the front view found so
// far, written again where a painted shadow or an erased line went over
// them.
void PlanNumbers(int upTo) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{P27, 8, -6, "1'"}, {P26, -17, -10, "2'"}});
    if (upTo >= 3) {
        SelectTextColour(BlackText);
        d.Labels(16, Times, Regular, {{P34, 10, -10, "3'"}});
    }
    if (upTo >= 4) {
        SelectTextColour(BlackText);
        d.Labels(16, Times, Regular, {{P37, 15, 28, "4'"}});
    }
    if (upTo >= 7) {
        SelectTextColour(BlackText);
        d.Labels(16, Times, Regular, {{P39, 6, -10, "5'"}, {P38, 3, -20, "6'"}, {P36, -35, -17, "7'"}});
    }
}
void FrontBaseNumbers() {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Pt{P[P27].x, P[P0].y}, -17, 3, "1''"}, {Pt{P[P26].x, P[P0].y}, -17, 3, "2''"}});
}
void LeaderLines() {
    Select(AxisPen);
    d.Path(d.Stored(P37), {{0, 0}, {10, 45}, {30, 45}});
    d.Tick(d.Stored(P36), 0, 0, -40, 0);
}

void ConeAndPrism() {
    SetCaption("    16.10   Тень  конуса  на  призме");
    ComputeConeAndPrism();
    Select(ColorBrush(White));
    d.Line(AxisPen, d.Stored(P0), Pt{455, P[P0].y});
    RaySign();
    Select(OutlinePen);
    CircleAboutApexPlan(Radius);
    ConeFront();
    Hexagon();
    FrontEdges();
    d.Path({P15, P16, P17, P18});
    d.Path({P18, P19, P22, P15});
    d.Line(P16, P21);
    d.Line(P17, P20);
    d.Path(HiddenPen, {Plumb(P20, P0), Plumb(P19, P10), Plumb(P20, P11), Plumb(P14, P11)});
    d.Line(Plumb(P19, P10), d.Stored(P13));
    ConeAxisAndCentreLines();
    d.Dots(BuildPen, ColorBrush(White), {ApexFront(), d.Stored(P3)}, 2.5);
    MainLabels();
    Text16_10Page1();
}
void ShadowOfApex() {
    d.Line(LinkPen, Plumb(P25, P0), d.Stored(P25));
    d.Line(RayPen, ApexFront(), Plumb(P25, P0));
    d.Line(P3, P25);
    d.Dots(BuildPen, NoBrush, {Plumb(P25, P0), d.Stored(P25), ApexFront(), d.Stored(P3)}, 2.5);
    StarLabels();
}
void ShadowTangents() {
    d.Line(BuildPen, P25, P26);
    d.Line(P25, P27);
    d.Dots(BuildPen, NoBrush, {P25, P26, P27}, 2.5);
    PlanNumbers(2);
}
void ShadowContour() {
    d.Line(P26, P3);
    d.Line(P27, P3);
    d.Dots(BuildPen, NoBrush, {P26, P27, P3}, 2.5);
}
void Links1And2(Pen pen) {
    d.Line(pen, d.Stored(P26), Plumb(P26, P0));
    d.Line(d.Stored(P27), Plumb(P27, P0));
}
void TangentPointsLinked() {
    Links1And2(LinkPen);
    d.Line(HiddenPen, Plumb(P26, P0), ApexFront());
    d.Line(BuildPen, Plumb(P27, P0), ApexFront());
    d.Dots(BuildPen, NoBrush, {d.Stored(P27), Plumb(P27, P0), d.Stored(P26), Plumb(P26, P0), ApexFront()}, 2.5);
    FrontBaseNumbers();
}
// LinksWiped: the two links painted out; the numbers beside them are written
// again so that no letter keeps a white cut.
void LinksWiped() {
    Links1And2(ErasePen);
    PlanNumbers(2);
    FrontBaseNumbers();
}
void OwnShadowsOfCone() {
    Select(AxisPen);
    Select(OwnBrush);
    BasePie();
    d.Polygon({ApexFront(), Plumb(P5, P0), Plumb(P27, P0)});
}
void OwnShadowOfCone() {
    OwnShadowsOfCone();
    d.Line(RayPen, P3, P25);
    ConePlanCentres();
    d.Line(OutlinePen, ApexFront(), Plumb(P5, P0));
    d.Dots(BuildPen, ColorBrush(White),
           {d.Stored(P3), d.Stored(P26), d.Stored(P27), ApexFront(), d.Stored(P25), Plumb(P27, P0)}, 2.5);
}
void Point3OnLowerFace() {
    d.Dots({P34, P35}, 2.5);
    PlanNumbers(3);
    Text16_10Page2();
}
void SectionCircleAtEdge10() {
    d.Line(SectionCirclePen, d.Stored(P13), Plumb(P28, P10));
    CircleAboutApexPlan(SectionRadius10());
    d.Dots(BuildPen, NoBrush, {P29, P30}, 2.5);
}
void TangentsAtEdge10() {
    d.Line(SectionPen, P29, P36);
    d.Line(P30, P37);
    d.Line(DottedPen(Blue), P35, P36);
    d.Line(P34, P37);
    Select(AxisPen);
    d.Path(d.Stored(P37), {{0, 0}, {10, 45}, {30, 45}});
    d.Dots(BuildPen, NoBrush, {P34, P35, P29, P30, P36, P37}, 2.5);
    PlanNumbers(4);
}
void SectionCircleAtEdge11() {
    d.Line(SectionCirclePen, d.Stored(P14), Plumb(P31, P11));
    CircleAboutApexPlan(SectionRadius11());
    d.Dots(BuildPen, NoBrush, {P32, P33}, 2.5);
}
void TangentsAtEdge11() {
    d.Line(SectionPen, P32, P40);
    d.Line(P33, P41);
    Select(AxisPen);
    d.Tick(d.Stored(P36), 0, 0, -40, 0);
    d.Line(BuildPen, P36, P38);
    d.Line(P37, P39);
    d.Dots(BuildPen, NoBrush, {P32, P33, P38, P39, P40, P41, P36}, 2.5);
    PlanNumbers(7);
}
void FacePolygon() { d.Polygon({P15, P16, P21, P22}); }
void OwnShadowPainted() {
    Select(AxisPen);
    Select(OwnBrush);
    FacePolygon();
    d.Dots(BuildPen, ColorBrush(White), {P40, P41}, 2.5);
}
void PlanShadow() { d.Polygon({P26, P27, P42, P37, P39, P41, P40, P38, P36, P43}); }
void CastShadowOnGround() {
    Select(AxisPen);
    Select(CastBrush);
    PlanShadow();
    Select(OwnBrush);
    BasePie();
    Select(OutlinePen);
    d.Arc(d.Stored(P3), Radius, Radius, d.Stored(P27), d.Stored(P26), BoxCut::AtDesignSums);
    d.Line(P19, P18);
    d.Line(P20, P17);
    d.Line(P21, P16);
    d.Line(P22, P15);
    Select(SectionCirclePen);
    CircleAboutApexPlan(SectionRadius10());
    CircleAboutApexPlan(SectionRadius11());
    d.Line(RayPen, P3, P25);
    ConePlanCentres();
    d.Line(SectionPen, P32, P40);
    d.Line(P33, P41);
    d.Line(P29, P36);
    d.Line(P30, P37);
    LeaderLines();
    d.Dots(BuildPen, ColorBrush(White),
           {P32, P33, P38, P39, P40, P41, P34, P35, P29, P30, P36, P37, P29, P30, P3, P26, P27}, 2.5);
    PlanNumbers(7);
}
void BeyondTriangle() { d.Polygon({P44, P25, P45}); }
void CastShadowOnPrism() {
    Select(AxisPen);
    Select(CastBrush);
    BeyondTriangle();
    d.Line(OutlinePen, P22, P15);
    d.Line(RayPen, P3, P25);
    d.Dots(BuildPen, ColorBrush(White), {P25, P3}, 2.5);
    StarLabels();
}
void Point3CarriedUp() {
    Select(LinkPen);
    d.Tick(d.Stored(P34), 0, 0, 0, -25);
    d.Tick(Break3Front(), 0, 0, 0, 20);
    d.Dots(BuildPen, NoBrush, {d.Stored(P34), Break3Front()}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{Break3Front(), 4, -18, "3''"}});
}
// A break point carried up from the plan by its link (Point4CarriedUp to
// Point7CarriedUp).
void CarryUp(int plan, Pt front, double above, double below) {
    Select(LinkPen);
    d.Tick(d.Stored(plan), 0, 0, 0, -above);
    d.Tick(front, 0, 0, 0, below);
    d.Dots(BuildPen, NoBrush, {front, d.Stored(plan)}, 2.5);
}
void Point4CarriedUp() {
    CarryUp(P37, Break4Front(), 75, 20);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{Break4Front(), -14, -17, "4''"}});
}
void Point5CarriedUp() {
    CarryUp(P39, Break5Front(), 50, 26);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{Break5Front(), -2, -18, "5''"}});
}
void Point6CarriedUp() {
    CarryUp(P38, Break6Front(), 50, 20);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{Break6Front(), -10, -18, "6''"}});
}
void Point7CarriedUp() {
    CarryUp(P36, Break7Front(), 50, 20);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{Break7Front(), -17, -17, "7''"}});
}
void ShadowInFrontView() {
    d.Line(Break7Front(), Break6Front());
    d.Path({Break5Front(), Break4Front(), Break3Front()});
    d.Dots({Break7Front(), Break6Front(), Break5Front(), Break4Front(), Break3Front()}, 2.5);
}
void FrontShadow() {
    d.Polygon({Break3Front(), Break4Front(), Break5Front(), Break6Front(), d.Stored(P46), Plumb(P5, P0)});
}
void FrontShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontShadow();
    d.Line(OutlinePen, Plumb(P9, P0), Plumb(P5, P0));
    d.Line(P10, P13);
    Select(LinkPen);
    d.Tick(Break6Front(), 0, 0, 0, 20);
    d.Dots(BuildPen, ColorBrush(White), {Break7Front(), Break6Front(), Break5Front(), Break4Front(), Break3Front()},
           2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular,
             {{Break3Front(), 4, -18, "3''"},
              {Break5Front(), -2, -18, "5''"},
              {Break6Front(), -10, -18, "6''"},
              {Break7Front(), -17, -17, "7''"},
              {Break4Front(), -15, -17, "4''"}});
}
// The shadow of a vertex of the prism by its two rays (ShadowOfVertex7 to
// ShadowOfVertex21).
void VertexShadow(int shadow, Pt front, int plan) {
    d.Line(LinkPen, Plumb(shadow, P0), d.Stored(shadow));
    d.Line(RayPen, front, Plumb(shadow, P0));
    d.Line(plan, shadow);
}
void ShadowOfVertex7() {
    VertexShadow(P50, d.Stored(P7), P15);
    d.Line(BuildPen, P16, P50);
    d.Dots(BuildPen, NoBrush, {Plumb(P50, P0), d.Stored(P50)}, 2.5);
    Text16_10Page3();
}
void ShadowOfVertex12() {
    VertexShadow(P51, d.Stored(P12), P16);
    d.Line(BuildPen, P50, P51);
    d.Dots(BuildPen, NoBrush, {d.Stored(P50), Plumb(P51, P0), d.Stored(P51)}, 2.5);
}
void ShadowOfVertex19() {
    VertexShadow(P52, Plumb(P19, P10), P19);
    d.Line(BuildPen, P20, P52);
    d.Dots(BuildPen, NoBrush, {Plumb(P52, P0), d.Stored(P52)}, 2.5);
}
void ShadowOfVertex20() {
    VertexShadow(P53, Plumb(P20, P11), P20);
    d.Line(BuildPen, P52, P53);
    d.Dots(BuildPen, NoBrush, {d.Stored(P52), Plumb(P53, P0), d.Stored(P53)}, 2.5);
}
void ShadowOfVertex21() {
    VertexShadow(P54, Plumb(P21, P11), P21);
    d.Line(BuildPen, P53, P54);
    d.Dots(BuildPen, NoBrush, {d.Stored(P53), Plumb(P54, P0), d.Stored(P54)}, 2.5);
}
void PrismShadowClosed() {
    d.Line(P54, P51);
    d.Dots({P51, P54}, 2.5);
}
void PrismShadow() { d.Polygon({P62, P50, P51, P60, P25, P61, P54, P53, P52, P20, P22}); }
void PrismShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    d.Path(OutlinePen, {P15, P22});
    d.Line(P18, P15);
    d.Line(P19, P22);
    d.Line(RayPen, P3, P25);
    d.Line(P21, P54);
    d.Line(P20, P53);
    d.Line(P19, P52);
    d.Line(P16, P51);
    d.Line(P15, P50);
    d.Line(LinkPen, Plumb(P50, P0), d.Stored(P50));
    d.Dots(BuildPen, ColorBrush(White), {P50, P52, P53, P51, P54}, 2.5);
    StarLabels();
    PlanNumbers(7);
}
// The finished drawing alone, with its three pages.
void FinishedDrawing() {
    ClearScreen();
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    FrontShadow();
    PlanShadow();
    d.Line(d.Stored(P0), Pt{455, P[P0].y});
    Select(OwnBrush);
    BasePie();
    FacePolygon();
    d.Polygon({ApexFront(), Plumb(P5, P0), Plumb(P27, P0)});
    Select(OutlinePen);
    Select(ColorBrush(White));
    CircleAboutApexPlan(Radius);
    d.Line(P15, P22);
    d.Line(P16, P21);
    d.Line(P17, P20);
    d.Line(P18, P19);
    d.Line(P18, P15);
    d.Line(P19, P22);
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
    ConeAndPrism,          ShadowOfApex,       ShadowTangents,        ShadowContour,
    TangentPointsLinked,   LinksWiped,         OwnShadowOfCone,       Point3OnLowerFace,
    SectionCircleAtEdge10, TangentsAtEdge10,   SectionCircleAtEdge11, TangentsAtEdge11,
    OwnShadowPainted,      CastShadowOnGround, CastShadowOnPrism,     Point3CarriedUp,
    Point4CarriedUp,       Point5CarriedUp,    Point6CarriedUp,       Point7CarriedUp,
    ShadowInFrontView,     FrontShadowPainted, ShadowOfVertex7,       ShadowOfVertex12,
    ShadowOfVertex19,      ShadowOfVertex20,   ShadowOfVertex21,      PrismShadowClosed,
    PrismShadowPainted,    FinishedDrawing,
};

}  // namespace

void Illustration16_10() { RunStep(Steps); }
