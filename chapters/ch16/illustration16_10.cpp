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

const Drawing d(DesignUnits);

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
    P25 = 25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, P37, P38, P39, P40, P41, P42, P43, P44, P45,
    P46, P50 = 50, P51, P52, P53, P54, P60 = 60, P61, P62,
};
// clang-format on

// The cone's base radius; the slopes in plan of the prism's base and of its
// edges, and of the shadow's contours 2'-C*1 and 1'-C*1; the radii of the
// cone's sections by the horizontal planes through the prism's edges P10
// and P11 (design units).
double Radius;
double BaseSlope, EdgeSlope, Slope2CStar, Slope1CStar;
double SectionRadius10, SectionRadius11;

Pt ApexFront() { return DeviceXY(P3, P4); }
// The shadow on the horizontal plane of a point with the front view (x,
// yFront) and the plan (x, yPlan).
void ShadowOnPlan(int into, double x, double yFront, double yPlan) {
    const double sx = x + (ty[P0] - yFront);
    d.Set(into, sx, yPlan - (sx - x));
}

void ComputeConeAndPrism() {
    const double s = 1.2;
    Radius = 50 * s;
    const double hex = 0.8 * Radius;
    d.Set(P0, 15, 225);
    d.Set(P1, tx[P0] + 35, ty[P0] - 30);
    d.Set(P2, tx[P0], ty[P0] + 30);
    d.Set(P3, tx[P0] + Radius + 45 * s, ty[P0] + 4.25 * Radius);
    d.Set(P4, tx[P3] - Radius, ty[P0] - 3.5 * Radius);
    d.Set(P5, tx[P3] + Radius, ty[P0]);
    d.Set(P6, tx[P3] + 170 * s, ty[P0] - hex * std::cos(Radians(30)));
    d.Set(P7, tx[P6] + hex, ty[P6]);
    d.Set(P8, tx[P6] + hex * std::cos(Radians(60)), ty[P0]);
    d.Set(P9, 2 * tx[P6] - tx[P8], ty[P0]);
    d.Set(P10, tx[P6] - hex, ty[P6]);
    d.Set(P11, tx[P9], 2 * ty[P6] - ty[P9]);
    d.Set(P12, tx[P8], ty[P11]);
    const double contour = (ty[P4] - ty[P0]) / (tx[P3] - tx[P5]);
    d.Meet(P13, P5, contour, P10, 0);
    d.Meet(P14, P5, contour, P11, 0);
    d.Set(P15, tx[P7], ty[P0] + 200 * s);
    d.Set(P16, tx[P8], ty[P15] + 10 * s);
    BaseSlope = d.Slope(P16, P15);
    PointAtX(d, P17, P15, BaseSlope, tx[P9]);
    PointAtX(d, P18, P15, BaseSlope, tx[P10]);
    d.Set(P19, tx[P3] - 15 * s, (ty[P3] + ty[P0]) / 2);
    EdgeSlope = d.Slope(P19, P18);
    d.Meet(P22, P15, EdgeSlope, P19, BaseSlope);
    d.Meet(P21, P16, EdgeSlope, P19, BaseSlope);
    d.Meet(P20, P17, EdgeSlope, P19, BaseSlope);
    const double cx = tx[P3] + (ty[P0] - ty[P4]);
    d.Set(P25, cx, ty[P3] - (cx - tx[P3]));
    const Crossings tangentPoints = TangentPointsFromPoint({tx[P3], ty[P3]}, Radius, {tx[P25], ty[P25]});
    d.Set(P27, tangentPoints.a);
    d.Set(P26, tangentPoints.b);
    Slope2CStar = d.Slope(P25, P26);
    Slope1CStar = d.Slope(P25, P27);
    // The sections by the horizontal planes through the edges P10 and P11:
    // circles of the cone's radius at those heights, and on each the
    // contact points of the tangents parallel to 2'-C*1 and 1'-C*1.
    d.Set(P28, 2 * tx[P3] - tx[P13], ty[P10]);
    SectionRadius10 = tx[P3] - tx[P28];
    const Crossings tangent2OnSection10 = PointsAlong({tx[P3], ty[P3]}, -1 / Slope2CStar, SectionRadius10);
    d.Set(P29, tangent2OnSection10.a);
    const Crossings tangent1OnSection10 = PointsAlong({tx[P3], ty[P3]}, -1 / Slope1CStar, SectionRadius10);
    d.Set(P30, tangent1OnSection10.b);
    d.Set(P31, 2 * tx[P3] - tx[P14], ty[P11]);
    SectionRadius11 = tx[P3] - tx[P31];
    const Crossings tangent2OnSection11 = PointsAlong({tx[P3], ty[P3]}, -1 / Slope2CStar, SectionRadius11);
    d.Set(P32, tangent2OnSection11.a);
    const Crossings tangent1OnSection11 = PointsAlong({tx[P3], ty[P3]}, -1 / Slope1CStar, SectionRadius11);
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
    const Pt seven = {tx[P36], ty[P10]};
    const Pt m = ::Meet(seven, (ty[P10] - ty[P11]) / (tx[P36] - tx[P38]), d.Stored(P5), contour);
    d.Set(P46, m);
    ShadowOnPlan(P50, tx[P7], ty[P7], ty[P15]);
    ShadowOnPlan(P51, tx[P12], ty[P12], ty[P16]);
    ShadowOnPlan(P52, tx[P19], ty[P10], ty[P19]);
    ShadowOnPlan(P53, tx[P20], ty[P11], ty[P20]);
    ShadowOnPlan(P54, tx[P21], ty[P11], ty[P21]);
    d.Meet(P60, P51, EdgeSlope, P27, Slope1CStar);
    d.Meet(P61, P51, EdgeSlope, P26, Slope2CStar);
    d.Meet(P62, P16, d.Slope(P16, P50), P15, EdgeSlope);
    CopyTableToDevice(0, 99);
}

// The front views of the break points: 3'' on the axis, 4'' and 7'' at the
// height of P10, 5'' and 6'' at that of P11.
Pt FrontOfBreak(int plan, int level) { return DeviceXY(plan, level); }
Pt Break3Front() { return DeviceXY(P34, P0); }
Pt Break4Front() { return FrontOfBreak(P37, P10); }
Pt Break5Front() { return FrontOfBreak(P39, P11); }
Pt Break6Front() { return FrontOfBreak(P38, P11); }
Pt Break7Front() { return FrontOfBreak(P36, P10); }

void CircleAboutApexPlan(double r) { EllipseOutline(DevicePt(P3), Sx(r), Sy(r)); }
void BasePie() { DrawPie(CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius), DevicePt(P27), DevicePt(P26)); }
void ConePlanCentres() {
    Line(CentrePen, Dev(tx[P3], ty[P3] + Radius + 5), Dev(tx[P3], ty[P3] - Radius - 5));
    Line(Dev(tx[P4] - 5, ty[P3]), Dev(tx[P5] + 5, ty[P3]));
}
void ConeAxisAndCentreLines() {
    ConePlanCentres();
    Line(Dev(tx[P3], ty[P0] + 20), Dev(tx[P3], ty[P4] - 5));
}
void RaySign() {
    Line(SignPen, DeviceXY(P1, P0), DeviceXY(P2, P1));
    Line(DeviceXY(P1, P0), DevicePt(P2));
}
void Hexagon() {
    Select(ColorBrush(White));
    PolygonOf({DevicePt(P7), DevicePt(P8), DevicePt(P9), DevicePt(P10), DevicePt(P11), DevicePt(P12)});
}
void FrontEdges() {
    Line(DeviceXY(P9, P0), DeviceXY(P5, P0));
    Line(DevicePt(P10), DevicePt(P13));
    Line(DevicePt(P11), DevicePt(P14));
}
void ConeFront() { Path({DeviceXY(P4, P0), ApexFront(), DeviceXY(P5, P0), DeviceXY(P4, P0)}); }
void MainLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{ApexFront().x, ApexFront().y, -27, -7, "C''"},
              LabelNear(DevicePt(P3), -20, 3, "C'"),
              {DevicePt(P2).x, DevicePt(P1).y, 2, -17, "s''"},
              LabelNear(DevicePt(P2), 2, -2, "s'")});
}
void StarLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(P25).x, DevicePt(P0).y, -7, -24, "C*"}, LabelNear(DevicePt(P25), 7, -7, "C*")});
    LabelsIn(BlackText, 13, Times, Regular,
             {{DevicePt(P25).x, DevicePt(P0).y, 4, -15, "2"}, LabelNear(DevicePt(P25), 17, 3, "1")});
}
// The numbers of the points in the plan and in the front view found so
// far, written again where a painted shadow or an erased line went over
// them.
void PlanNumbers(int upTo) {
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(P27), 8, -6, "1'"), LabelNear(DevicePt(P26), -17, -10, "2'")});
    if (upTo >= 3) LabelsIn(BlackText, 16, Times, Regular, {LabelNear(DevicePt(P34), 10, -10, "3'")});
    if (upTo >= 4) LabelsIn(BlackText, 16, Times, Regular, {LabelNear(DevicePt(P37), 15, 28, "4'")});
    if (upTo >= 7)
        LabelsIn(BlackText, 16, Times, Regular,
                 {LabelNear(DevicePt(P39), 6, -10, "5'"), LabelNear(DevicePt(P38), 3, -20, "6'"),
                  LabelNear(DevicePt(P36), -35, -17, "7'")});
}
void FrontBaseNumbers() {
    LabelsIn(BlackText, 16, Times, Regular,
             {{DevicePt(P27).x, DevicePt(P0).y, -17, 3, "1''"}, {DevicePt(P26).x, DevicePt(P0).y, -17, 3, "2''"}});
}
void LeaderLines() {
    Path(AxisPen, {DevicePt(P37), DevicePt(P37, 10, 45), DevicePt(P37, 30, 45)});
    Line(DevicePt(P36), DevicePt(P36, -40, 0));
}

void ConeAndPrism() {
    SetCaption("    16.10   Тень  конуса  на  призме");
    ComputeConeAndPrism();
    Select(ColorBrush(White));
    Line(AxisPen, DevicePt(P0), Dev(455, ty[P0]));
    RaySign();
    Select(OutlinePen);
    CircleAboutApexPlan(Radius);
    ConeFront();
    Hexagon();
    FrontEdges();
    Path({DevicePt(P15), DevicePt(P16), DevicePt(P17), DevicePt(P18)});
    Path({DevicePt(P18), DevicePt(P19), DevicePt(P22), DevicePt(P15)});
    Line(DevicePt(P16), DevicePt(P21));
    Line(DevicePt(P17), DevicePt(P20));
    Path(HiddenPen, {DeviceXY(P20, P0), DeviceXY(P19, P10), DeviceXY(P20, P11), DeviceXY(P14, P11)});
    Line(DeviceXY(P19, P10), DevicePt(P13));
    ConeAxisAndCentreLines();
    Dots(BuildPen, ColorBrush(White), {ApexFront(), DevicePt(P3)}, 2.5);
    MainLabels();
    Text16_10Page1();
}
void ShadowOfApex() {
    Line(LinkPen, DeviceXY(P25, P0), DevicePt(P25));
    Line(RayPen, ApexFront(), DeviceXY(P25, P0));
    Line(DevicePt(P3), DevicePt(P25));
    Dots(BuildPen, NoBrush, {DeviceXY(P25, P0), DevicePt(P25), ApexFront(), DevicePt(P3)}, 2.5);
    StarLabels();
}
void ShadowTangents() {
    Line(BuildPen, DevicePt(P25), DevicePt(P26));
    Line(DevicePt(P25), DevicePt(P27));
    Dots(BuildPen, NoBrush, {DevicePt(P25), DevicePt(P26), DevicePt(P27)}, 2.5);
    PlanNumbers(2);
}
void ShadowContour() {
    Line(DevicePt(P26), DevicePt(P3));
    Line(DevicePt(P27), DevicePt(P3));
    Dots(BuildPen, NoBrush, {DevicePt(P26), DevicePt(P27), DevicePt(P3)}, 2.5);
}
void Links1And2(Pen pen) {
    Line(pen, DevicePt(P26), DeviceXY(P26, P0));
    Line(DevicePt(P27), DeviceXY(P27, P0));
}
void TangentPointsLinked() {
    Links1And2(LinkPen);
    Line(HiddenPen, DeviceXY(P26, P0), ApexFront());
    Line(BuildPen, DeviceXY(P27, P0), ApexFront());
    Dots(BuildPen, NoBrush, {DevicePt(P27), DeviceXY(P27, P0), DevicePt(P26), DeviceXY(P26, P0), ApexFront()}, 2.5);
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
    PolygonOf({ApexFront(), DeviceXY(P5, P0), DeviceXY(P27, P0)});
}
void OwnShadowOfCone() {
    OwnShadowsOfCone();
    Line(RayPen, DevicePt(P3), DevicePt(P25));
    ConePlanCentres();
    Line(OutlinePen, ApexFront(), DeviceXY(P5, P0));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P3), DevicePt(P26), DevicePt(P27), ApexFront(), DevicePt(P25), DeviceXY(P27, P0)}, 2.5);
}
void Point3OnLowerFace() {
    Dots({DevicePt(P34), DevicePt(P35)}, 2.5);
    PlanNumbers(3);
    Text16_10Page2();
}
void SectionCircleAtEdge10() {
    Line(SectionCirclePen, DevicePt(P13), DeviceXY(P28, P10));
    CircleAboutApexPlan(SectionRadius10);
    Dots(BuildPen, NoBrush, {DevicePt(P29), DevicePt(P30)}, 2.5);
}
void TangentsAtEdge10() {
    Line(SectionPen, DevicePt(P29), DevicePt(P36));
    Line(DevicePt(P30), DevicePt(P37));
    Line(DottedPen(Blue), DevicePt(P35), DevicePt(P36));
    Line(DevicePt(P34), DevicePt(P37));
    Path(AxisPen, {DevicePt(P37), DevicePt(P37, 10, 45), DevicePt(P37, 30, 45)});
    Dots(BuildPen, NoBrush, {DevicePt(P34), DevicePt(P35), DevicePt(P29), DevicePt(P30), DevicePt(P36), DevicePt(P37)},
         2.5);
    PlanNumbers(4);
}
void SectionCircleAtEdge11() {
    Line(SectionCirclePen, DevicePt(P14), DeviceXY(P31, P11));
    CircleAboutApexPlan(SectionRadius11);
    Dots(BuildPen, NoBrush, {DevicePt(P32), DevicePt(P33)}, 2.5);
}
void TangentsAtEdge11() {
    Line(SectionPen, DevicePt(P32), DevicePt(P40));
    Line(DevicePt(P33), DevicePt(P41));
    Line(AxisPen, DevicePt(P36), DevicePt(P36, -40, 0));
    Line(BuildPen, DevicePt(P36), DevicePt(P38));
    Line(DevicePt(P37), DevicePt(P39));
    Dots(BuildPen, NoBrush,
         {DevicePt(P32), DevicePt(P33), DevicePt(P38), DevicePt(P39), DevicePt(P40), DevicePt(P41), DevicePt(P36)},
         2.5);
    PlanNumbers(7);
}
void FacePolygon() { PolygonOf({DevicePt(P15), DevicePt(P16), DevicePt(P21), DevicePt(P22)}); }
void OwnShadowPainted() {
    Select(AxisPen);
    Select(OwnBrush);
    FacePolygon();
    Dots(BuildPen, ColorBrush(White), {DevicePt(P40), DevicePt(P41)}, 2.5);
}
void PlanShadow() {
    PolygonOf({DevicePt(P26), DevicePt(P27), DevicePt(P42), DevicePt(P37), DevicePt(P39), DevicePt(P41), DevicePt(P40),
               DevicePt(P38), DevicePt(P36), DevicePt(P43)});
}
void CastShadowOnGround() {
    Select(AxisPen);
    Select(CastBrush);
    PlanShadow();
    Select(OwnBrush);
    BasePie();
    Select(OutlinePen);
    DrawArc(CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius), DevicePt(P27), DevicePt(P26));
    Line(DevicePt(P19), DevicePt(P18));
    Line(DevicePt(P20), DevicePt(P17));
    Line(DevicePt(P21), DevicePt(P16));
    Line(DevicePt(P22), DevicePt(P15));
    Select(SectionCirclePen);
    CircleAboutApexPlan(SectionRadius10);
    CircleAboutApexPlan(SectionRadius11);
    Line(RayPen, DevicePt(P3), DevicePt(P25));
    ConePlanCentres();
    Line(SectionPen, DevicePt(P32), DevicePt(P40));
    Line(DevicePt(P33), DevicePt(P41));
    Line(DevicePt(P29), DevicePt(P36));
    Line(DevicePt(P30), DevicePt(P37));
    LeaderLines();
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P32), DevicePt(P33), DevicePt(P38), DevicePt(P39), DevicePt(P40), DevicePt(P41), DevicePt(P34),
          DevicePt(P35), DevicePt(P29), DevicePt(P30), DevicePt(P36), DevicePt(P37), DevicePt(P29), DevicePt(P30),
          DevicePt(P3), DevicePt(P26), DevicePt(P27)},
         2.5);
    PlanNumbers(7);
}
void BeyondTriangle() { PolygonOf({DevicePt(P44), DevicePt(P25), DevicePt(P45)}); }
void CastShadowOnPrism() {
    Select(AxisPen);
    Select(CastBrush);
    BeyondTriangle();
    Line(OutlinePen, DevicePt(P22), DevicePt(P15));
    Line(RayPen, DevicePt(P3), DevicePt(P25));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P25), DevicePt(P3)}, 2.5);
    StarLabels();
}
void Point3CarriedUp() {
    Line(LinkPen, DevicePt(P34), DevicePt(P34, 0, -25));
    Line(Break3Front(), {Break3Front().x, Break3Front().y + Sy(20)});
    Dots(BuildPen, NoBrush, {DevicePt(P34), Break3Front()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{Break3Front().x, Break3Front().y, 4, -18, "3''"}});
}
// Steps 16-19: a break point carried up from the plan by its link.
void CarryUp(int plan, Pt front, double above, double below) {
    Line(LinkPen, DevicePt(plan), DevicePt(plan, 0, -above));
    Line(front, {front.x, front.y + Sy(below)});
    Dots(BuildPen, NoBrush, {front, DevicePt(plan)}, 2.5);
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
    PolygonOf({Break3Front(), Break4Front(), Break5Front(), Break6Front(), DevicePt(P46), DeviceXY(P5, P0)});
}
void FrontShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontShadow();
    Line(OutlinePen, DeviceXY(P9, P0), DeviceXY(P5, P0));
    Line(DevicePt(P10), DevicePt(P13));
    Line(LinkPen, Break6Front(), {Break6Front().x, Break6Front().y + Sy(20)});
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
    Line(LinkPen, DeviceXY(shadow, P0), DevicePt(shadow));
    Line(RayPen, front, DeviceXY(shadow, P0));
    Line(DevicePt(plan), DevicePt(shadow));
}
void ShadowOfVertex7() {
    VertexShadow(P50, DevicePt(P7), P15);
    Line(BuildPen, DevicePt(P16), DevicePt(P50));
    Dots(BuildPen, NoBrush, {DeviceXY(P50, P0), DevicePt(P50)}, 2.5);
    Text16_10Page3();
}
void ShadowOfVertex12() {
    VertexShadow(P51, DevicePt(P12), P16);
    Line(BuildPen, DevicePt(P50), DevicePt(P51));
    Dots(BuildPen, NoBrush, {DevicePt(P50), DeviceXY(P51, P0), DevicePt(P51)}, 2.5);
}
void ShadowOfVertex19() {
    VertexShadow(P52, DeviceXY(P19, P10), P19);
    Line(BuildPen, DevicePt(P20), DevicePt(P52));
    Dots(BuildPen, NoBrush, {DeviceXY(P52, P0), DevicePt(P52)}, 2.5);
}
void ShadowOfVertex20() {
    VertexShadow(P53, DeviceXY(P20, P11), P20);
    Line(BuildPen, DevicePt(P52), DevicePt(P53));
    Dots(BuildPen, NoBrush, {DevicePt(P52), DeviceXY(P53, P0), DevicePt(P53)}, 2.5);
}
void ShadowOfVertex21() {
    VertexShadow(P54, DeviceXY(P21, P11), P21);
    Line(BuildPen, DevicePt(P53), DevicePt(P54));
    Dots(BuildPen, NoBrush, {DevicePt(P53), DeviceXY(P54, P0), DevicePt(P54)}, 2.5);
}
void PrismShadowClosed() {
    Line(DevicePt(P54), DevicePt(P51));
    Dots({DevicePt(P51), DevicePt(P54)}, 2.5);
}
void PrismShadow() {
    PolygonOf({DevicePt(P62), DevicePt(P50), DevicePt(P51), DevicePt(P60), DevicePt(P25), DevicePt(P61), DevicePt(P54),
               DevicePt(P53), DevicePt(P52), DevicePt(P20), DevicePt(P22)});
}
void PrismShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    PrismShadow();
    Path(OutlinePen, {DevicePt(P15), DevicePt(P22)});
    Line(DevicePt(P18), DevicePt(P15));
    Line(DevicePt(P19), DevicePt(P22));
    Line(RayPen, DevicePt(P3), DevicePt(P25));
    Line(DevicePt(P21), DevicePt(P54));
    Line(DevicePt(P20), DevicePt(P53));
    Line(DevicePt(P19), DevicePt(P52));
    Line(DevicePt(P16), DevicePt(P51));
    Line(DevicePt(P15), DevicePt(P50));
    Line(LinkPen, DeviceXY(P50, P0), DevicePt(P50));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P50), DevicePt(P52), DevicePt(P53), DevicePt(P51), DevicePt(P54)}, 2.5);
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
    Line(DevicePt(P0), Dev(455, ty[P0]));
    Select(OwnBrush);
    BasePie();
    FacePolygon();
    PolygonOf({ApexFront(), DeviceXY(P5, P0), DeviceXY(P27, P0)});
    Select(OutlinePen);
    Select(ColorBrush(White));
    CircleAboutApexPlan(Radius);
    Line(DevicePt(P15), DevicePt(P22));
    Line(DevicePt(P16), DevicePt(P21));
    Line(DevicePt(P17), DevicePt(P20));
    Line(DevicePt(P18), DevicePt(P19));
    Line(DevicePt(P18), DevicePt(P15));
    Line(DevicePt(P19), DevicePt(P22));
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
