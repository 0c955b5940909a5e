// Illustration 16.10: the shadow of a cone on a hexagonal prism lying
// beside it, in two views, by ray sections.  Steps 0-7: the cone's shadow
// on the horizontal plane and its own shadow, and the point 3 where the
// shadow passes onto the prism's lower face.  Steps 8-14: horizontal planes
// through the prism's edges cut the cone in circles; the tangents to them
// parallel to the shadow's contour give the break points 4-7; the shadows
// are painted in the plan.  Steps 15-21: the break points carried up to the
// front view.  Steps 22-28: the prism's own cast shadow.  Step 29: the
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
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);


// The cone's base radius; the slopes in plan of the prism's base and of its
// edges, and of the shadow's contours 2'-C*1 and 1'-C*1; the radii of the
// cone's sections by the horizontal planes through the prism's edges P10
// and P11 (design units).
double Radius;
double BaseSlope, EdgeSlope, Slope2CStar, Slope1CStar;
double SectionRadius10, SectionRadius11;

Pt ApexFront() { return d.XOfYOf(P3, P4); }
// The shadow on the horizontal plane of a point with the front view (x,
// yFront) and the plan (x, yPlan).
void ShadowOnPlan(int into, double x, double yFront, double yPlan) {
    const double sx = x + (Y[P0] - yFront);
    d.Set(into, sx, yPlan - (sx - x));
}

void ComputeConeAndPrism() {
    const double s = 1.2;
    Radius = 50 * s;
    const double hex = 0.8 * Radius;
    d.Set(P0, 15, 225);
    d.Set(P1, X[P0] + 35, Y[P0] - 30);
    d.Set(P2, X[P0], Y[P0] + 30);
    d.Set(P3, X[P0] + Radius + 45 * s, Y[P0] + 4.25 * Radius);
    d.Set(P4, X[P3] - Radius, Y[P0] - 3.5 * Radius);
    d.Set(P5, X[P3] + Radius, Y[P0]);
    d.Set(P6, X[P3] + 170 * s, Y[P0] - hex * std::cos(Radians(30)));
    d.Set(P7, X[P6] + hex, Y[P6]);
    d.Set(P8, X[P6] + hex * std::cos(Radians(60)), Y[P0]);
    d.Set(P9, 2 * X[P6] - X[P8], Y[P0]);
    d.Set(P10, X[P6] - hex, Y[P6]);
    d.Set(P11, X[P9], 2 * Y[P6] - Y[P9]);
    d.Set(P12, X[P8], Y[P11]);
    const double contour = (Y[P4] - Y[P0]) / (X[P3] - X[P5]);
    d.Meet(P13, P5, contour, P10, 0);
    d.Meet(P14, P5, contour, P11, 0);
    d.Set(P15, X[P7], Y[P0] + 200 * s);
    d.Set(P16, X[P8], Y[P15] + 10 * s);
    BaseSlope = d.Slope(P16, P15);
    PointAtX(d, P17, P15, BaseSlope, X[P9]);
    PointAtX(d, P18, P15, BaseSlope, X[P10]);
    d.Set(P19, X[P3] - 15 * s, (Y[P3] + Y[P0]) / 2);
    EdgeSlope = d.Slope(P19, P18);
    d.Meet(P22, P15, EdgeSlope, P19, BaseSlope);
    d.Meet(P21, P16, EdgeSlope, P19, BaseSlope);
    d.Meet(P20, P17, EdgeSlope, P19, BaseSlope);
    const double cx = X[P3] + (Y[P0] - Y[P4]);
    d.Set(P25, cx, Y[P3] - (cx - X[P3]));
    const Crossings tangentPoints = TangentPointsFromPoint({X[P3], Y[P3]}, Radius, {X[P25], Y[P25]});
    d.Set(P27, tangentPoints.a);
    d.Set(P26, tangentPoints.b);
    Slope2CStar = d.Slope(P25, P26);
    Slope1CStar = d.Slope(P25, P27);
    // The sections by the horizontal planes through the edges P10 and P11:
    // circles of the cone's radius at those heights, and on each the
    // contact points of the tangents parallel to 2'-C*1 and 1'-C*1.
    d.Set(P28, 2 * X[P3] - X[P13], Y[P10]);
    SectionRadius10 = X[P3] - X[P28];
    const Crossings tangent2OnSection10 = PointsAlong({X[P3], Y[P3]}, -1 / Slope2CStar, SectionRadius10);
    d.Set(P29, tangent2OnSection10.a);
    const Crossings tangent1OnSection10 = PointsAlong({X[P3], Y[P3]}, -1 / Slope1CStar, SectionRadius10);
    d.Set(P30, tangent1OnSection10.b);
    d.Set(P31, 2 * X[P3] - X[P14], Y[P11]);
    SectionRadius11 = X[P3] - X[P31];
    const Crossings tangent2OnSection11 = PointsAlong({X[P3], Y[P3]}, -1 / Slope2CStar, SectionRadius11);
    d.Set(P32, tangent2OnSection11.a);
    const Crossings tangent1OnSection11 = PointsAlong({X[P3], Y[P3]}, -1 / Slope1CStar, SectionRadius11);
    d.Set(P33, tangent1OnSection11.b);
    d.Meet(P34, P27, Slope1CStar, P20, EdgeSlope);
    d.Meet(P35, P26, Slope2CStar, P20, EdgeSlope);
    d.Meet(P36, P29, Slope2CStar, P19, EdgeSlope);
    d.Meet(P37, P30, Slope1CStar, P19, EdgeSlope);
    d.Meet(P38, P32, Slope2CStar, P20, EdgeSlope);
    d.Meet(P39, P33, Slope1CStar, P20, EdgeSlope);
    d.Meet(P40, P32, Slope2CStar, P21, EdgeSlope);
    d.Meet(P41, P33, Slope1CStar, P21, EdgeSlope);
    d.Meet(P42, P27, Slope1CStar, P19, EdgeSlope);
    d.Meet(P43, P26, Slope2CStar, P19, EdgeSlope);
    d.Meet(P44, P27, Slope1CStar, P15, EdgeSlope);
    d.Meet(P45, P26, Slope2CStar, P15, EdgeSlope);
    // 7''-6'' in the front view meets the cone's right contour.
    const Pt seven = {X[P36], Y[P10]};
    const Pt m = ::Meet(seven, (Y[P10] - Y[P11]) / (X[P36] - X[P38]), d.Stored(P5), contour);
    d.Set(P46, m);
    ShadowOnPlan(P50, X[P7], Y[P7], Y[P15]);
    ShadowOnPlan(P51, X[P12], Y[P12], Y[P16]);
    ShadowOnPlan(P52, X[P19], Y[P10], Y[P19]);
    ShadowOnPlan(P53, X[P20], Y[P11], Y[P20]);
    ShadowOnPlan(P54, X[P21], Y[P11], Y[P21]);
    d.Meet(P60, P51, EdgeSlope, P27, Slope1CStar);
    d.Meet(P61, P51, EdgeSlope, P26, Slope2CStar);
    d.Meet(P62, P16, d.Slope(P16, P50), P15, EdgeSlope);
}

// The front views of the break points: 3'' on the axis, 4'' and 7'' at the
// height of P10, 5'' and 6'' at that of P11.
Pt FrontOfBreak(int plan, int level) { return d.XOfYOf(plan, level); }
Pt Break3Front() { return d.XOfYOf(P34, P0); }
Pt Break4Front() { return FrontOfBreak(P37, P10); }
Pt Break5Front() { return FrontOfBreak(P39, P11); }
Pt Break6Front() { return FrontOfBreak(P38, P11); }
Pt Break7Front() { return FrontOfBreak(P36, P10); }

void CircleAboutApexPlan(double r) { d.Circle(P3, r); }
void BasePie() { DrawPie(CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius), d.At(P27), d.At(P26)); }
void ConePlanCentres() {
    d.Line(CentrePen, Pt{X[P3], Y[P3] + Radius + 5}, Pt{X[P3], Y[P3] - Radius - 5});
    d.Line(Pt{X[P4] - 5, Y[P3]}, Pt{X[P5] + 5, Y[P3]});
}
void ConeAxisAndCentreLines() {
    ConePlanCentres();
    d.Line(Pt{X[P3], Y[P0] + 20}, Pt{X[P3], Y[P4] - 5});
}
void RaySign() {
    Line(SignPen, d.XOfYOf(P1, P0), d.XOfYOf(P2, P1));
    Line(d.XOfYOf(P1, P0), d.At(P2));
}
void Hexagon() {
    Select(ColorBrush(White));
    d.Polygon({P7, P8, P9, P10, P11, P12});
}
void FrontEdges() {
    Line(d.XOfYOf(P9, P0), d.XOfYOf(P5, P0));
    d.Line(P10, P13);
    d.Line(P11, P14);
}
void ConeFront() { Path({d.XOfYOf(P4, P0), ApexFront(), d.XOfYOf(P5, P0), d.XOfYOf(P4, P0)}); }
void MainLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{ApexFront().x, ApexFront().y, -27, -7, "C''"},
              LabelNear(d.At(P3), -20, 3, "C'"),
              {d.X(P2), d.Y(P1), 2, -17, "s''"},
              LabelNear(d.At(P2), 2, -2, "s'")});
}
void StarLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {{d.X(P25), d.Y(P0), -7, -24, "C*"}, LabelNear(d.At(P25), 7, -7, "C*")});
    LabelsIn(BlackText, 13, Times, Regular, {{d.X(P25), d.Y(P0), 4, -15, "2"}, LabelNear(d.At(P25), 17, 3, "1")});
}
// The numbers of the points in the plan and in the front view found so
// far, written again where a painted shadow or an erased line went over
// them.
void PlanNumbers(int upTo) {
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(P27), 8, -6, "1'"), LabelNear(d.At(P26), -17, -10, "2'")});
    if (upTo >= 3) LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(P34), 10, -10, "3'")});
    if (upTo >= 4) LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(P37), 15, 28, "4'")});
    if (upTo >= 7)
        LabelsIn(BlackText, 16, Times, Regular,
                 {LabelNear(d.At(P39), 6, -10, "5'"), LabelNear(d.At(P38), 3, -20, "6'"),
                  LabelNear(d.At(P36), -35, -17, "7'")});
}
void FrontBaseNumbers() {
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P27), d.Y(P0), -17, 3, "1''"}, {d.X(P26), d.Y(P0), -17, 3, "2''"}});
}
void LeaderLines() {
    Path(AxisPen, {d.At(P37), MovedBy(d.At(P37), 10, 45), MovedBy(d.At(P37), 30, 45)});
    Line(d.At(P36), MovedBy(d.At(P36), -40, 0));
}

void ConeAndPrism() {
    SetCaption("    16.10   Тень  конуса  на  призме");
    ComputeConeAndPrism();
    Select(ColorBrush(White));
    d.Line(AxisPen, d.Stored(P0), Pt{455, Y[P0]});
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
    Path(HiddenPen, {d.XOfYOf(P20, P0), d.XOfYOf(P19, P10), d.XOfYOf(P20, P11), d.XOfYOf(P14, P11)});
    Line(d.XOfYOf(P19, P10), d.At(P13));
    ConeAxisAndCentreLines();
    Dots(BuildPen, ColorBrush(White), {ApexFront(), d.At(P3)}, 2.5);
    MainLabels();
    Text16_10Page1();
}
void ShadowOfApex() {
    Line(LinkPen, d.XOfYOf(P25, P0), d.At(P25));
    Line(RayPen, ApexFront(), d.XOfYOf(P25, P0));
    d.Line(P3, P25);
    Dots(BuildPen, NoBrush, {d.XOfYOf(P25, P0), d.At(P25), ApexFront(), d.At(P3)}, 2.5);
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
    Line(pen, d.At(P26), d.XOfYOf(P26, P0));
    Line(d.At(P27), d.XOfYOf(P27, P0));
}
void TangentPointsLinked() {
    Links1And2(LinkPen);
    Line(HiddenPen, d.XOfYOf(P26, P0), ApexFront());
    Line(BuildPen, d.XOfYOf(P27, P0), ApexFront());
    Dots(BuildPen, NoBrush, {d.At(P27), d.XOfYOf(P27, P0), d.At(P26), d.XOfYOf(P26, P0), ApexFront()}, 2.5);
    FrontBaseNumbers();
}
// Step 5: the two links painted out; the numbers beside them are written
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
    PolygonOf({ApexFront(), d.XOfYOf(P5, P0), d.XOfYOf(P27, P0)});
}
void OwnShadowOfCone() {
    OwnShadowsOfCone();
    d.Line(RayPen, P3, P25);
    ConePlanCentres();
    Line(OutlinePen, ApexFront(), d.XOfYOf(P5, P0));
    Dots(BuildPen, ColorBrush(White), {d.At(P3), d.At(P26), d.At(P27), ApexFront(), d.At(P25), d.XOfYOf(P27, P0)}, 2.5);
}
void Point3OnLowerFace() {
    d.Dots({P34, P35}, 2.5);
    PlanNumbers(3);
    Text16_10Page2();
}
void SectionCircleAtEdge10() {
    Line(SectionCirclePen, d.At(P13), d.XOfYOf(P28, P10));
    CircleAboutApexPlan(SectionRadius10);
    d.Dots(BuildPen, NoBrush, {P29, P30}, 2.5);
}
void TangentsAtEdge10() {
    d.Line(SectionPen, P29, P36);
    d.Line(P30, P37);
    d.Line(DottedPen(Blue), P35, P36);
    d.Line(P34, P37);
    Path(AxisPen, {d.At(P37), MovedBy(d.At(P37), 10, 45), MovedBy(d.At(P37), 30, 45)});
    d.Dots(BuildPen, NoBrush, {P34, P35, P29, P30, P36, P37}, 2.5);
    PlanNumbers(4);
}
void SectionCircleAtEdge11() {
    Line(SectionCirclePen, d.At(P14), d.XOfYOf(P31, P11));
    CircleAboutApexPlan(SectionRadius11);
    d.Dots(BuildPen, NoBrush, {P32, P33}, 2.5);
}
void TangentsAtEdge11() {
    d.Line(SectionPen, P32, P40);
    d.Line(P33, P41);
    Line(AxisPen, d.At(P36), MovedBy(d.At(P36), -40, 0));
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
    DrawArc(CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius), d.At(P27), d.At(P26));
    d.Line(P19, P18);
    d.Line(P20, P17);
    d.Line(P21, P16);
    d.Line(P22, P15);
    Select(SectionCirclePen);
    CircleAboutApexPlan(SectionRadius10);
    CircleAboutApexPlan(SectionRadius11);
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
    Line(LinkPen, d.At(P34), MovedBy(d.At(P34), 0, -25));
    Line(Break3Front(), MovedBy(Break3Front(), 0, 20));
    Dots(BuildPen, NoBrush, {d.At(P34), Break3Front()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{Break3Front().x, Break3Front().y, 4, -18, "3''"}});
}
// Steps 16-19: a break point carried up from the plan by its link.
void CarryUp(int plan, Pt front, double above, double below) {
    Line(LinkPen, d.At(plan), MovedBy(d.At(plan), 0, -above));
    Line(front, MovedBy(front, 0, below));
    Dots(BuildPen, NoBrush, {front, d.At(plan)}, 2.5);
}
void Point4CarriedUp() {
    CarryUp(P37, Break4Front(), 75, 20);
    LabelsIn(BlackText, 16, Times, Regular, {{Break4Front().x, Break4Front().y, -14, -17, "4''"}});
}
void Point5CarriedUp() {
    CarryUp(P39, Break5Front(), 50, 26);
    LabelsIn(BlackText, 16, Times, Regular, {{Break5Front().x, Break5Front().y, -2, -18, "5''"}});
}
void Point6CarriedUp() {
    CarryUp(P38, Break6Front(), 50, 20);
    LabelsIn(BlackText, 16, Times, Regular, {{Break6Front().x, Break6Front().y, -10, -18, "6''"}});
}
void Point7CarriedUp() {
    CarryUp(P36, Break7Front(), 50, 20);
    LabelsIn(BlackText, 16, Times, Regular, {{Break7Front().x, Break7Front().y, -17, -17, "7''"}});
}
void ShadowInFrontView() {
    Line(Break7Front(), Break6Front());
    Path({Break5Front(), Break4Front(), Break3Front()});
    Dots({Break7Front(), Break6Front(), Break5Front(), Break4Front(), Break3Front()}, 2.5);
}
void FrontShadow() {
    PolygonOf({Break3Front(), Break4Front(), Break5Front(), Break6Front(), d.At(P46), d.XOfYOf(P5, P0)});
}
void FrontShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontShadow();
    Line(OutlinePen, d.XOfYOf(P9, P0), d.XOfYOf(P5, P0));
    d.Line(P10, P13);
    Line(LinkPen, Break6Front(), MovedBy(Break6Front(), 0, 20));
    Dots(BuildPen, ColorBrush(White), {Break7Front(), Break6Front(), Break5Front(), Break4Front(), Break3Front()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{Break3Front().x, Break3Front().y, 4, -18, "3''"},
              {Break5Front().x, Break5Front().y, -2, -18, "5''"},
              {Break6Front().x, Break6Front().y, -10, -18, "6''"},
              {Break7Front().x, Break7Front().y, -17, -17, "7''"},
              {Break4Front().x, Break4Front().y, -15, -17, "4''"}});
}
// Steps 22-26: the shadow of a vertex of the prism by its two rays.
void VertexShadow(int shadow, Pt front, int plan) {
    Line(LinkPen, d.XOfYOf(shadow, P0), d.At(shadow));
    Line(RayPen, front, d.XOfYOf(shadow, P0));
    d.Line(plan, shadow);
}
void ShadowOfVertex7() {
    VertexShadow(P50, d.At(P7), P15);
    d.Line(BuildPen, P16, P50);
    Dots(BuildPen, NoBrush, {d.XOfYOf(P50, P0), d.At(P50)}, 2.5);
    Text16_10Page3();
}
void ShadowOfVertex12() {
    VertexShadow(P51, d.At(P12), P16);
    d.Line(BuildPen, P50, P51);
    Dots(BuildPen, NoBrush, {d.At(P50), d.XOfYOf(P51, P0), d.At(P51)}, 2.5);
}
void ShadowOfVertex19() {
    VertexShadow(P52, d.XOfYOf(P19, P10), P19);
    d.Line(BuildPen, P20, P52);
    Dots(BuildPen, NoBrush, {d.XOfYOf(P52, P0), d.At(P52)}, 2.5);
}
void ShadowOfVertex20() {
    VertexShadow(P53, d.XOfYOf(P20, P11), P20);
    d.Line(BuildPen, P52, P53);
    Dots(BuildPen, NoBrush, {d.At(P52), d.XOfYOf(P53, P0), d.At(P53)}, 2.5);
}
void ShadowOfVertex21() {
    VertexShadow(P54, d.XOfYOf(P21, P11), P21);
    d.Line(BuildPen, P53, P54);
    Dots(BuildPen, NoBrush, {d.At(P53), d.XOfYOf(P54, P0), d.At(P54)}, 2.5);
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
    Line(LinkPen, d.XOfYOf(P50, P0), d.At(P50));
    d.Dots(BuildPen, ColorBrush(White), {P50, P52, P53, P51, P54}, 2.5);
    StarLabels();
    PlanNumbers(7);
}
// Step 29: the finished drawing alone, with its three pages.
void FinishedDrawing() {
    ClearScreen();
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    FrontShadow();
    PlanShadow();
    d.Line(d.Stored(P0), Pt{455, Y[P0]});
    Select(OwnBrush);
    BasePie();
    FacePolygon();
    PolygonOf({ApexFront(), d.XOfYOf(P5, P0), d.XOfYOf(P27, P0)});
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
