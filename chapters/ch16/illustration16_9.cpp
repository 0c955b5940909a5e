// Illustration 16.9: the shadows of a house in a pictorial view, a block
// with an overhanging gable roof and a chimney on the front slope, lit
// along s with its horizontal secondary projection s'.  The steps find the
// shadow of the roof edges on the ground (A*, B*, C*, the eaves' shadows
// parallel to them), the shadow of the corner edge d along s', the break D*
// and by a reverse ray the point D on the wall; the gable wall's own
// shadow; the chimney's shadow on the roof by the vertical ray plane
// through its edge EE' (L on the ridge, E* and F*); the own shadows of the
// chimney and its flue; and a final picture.
#include "chapters/ch16/ch16_6.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries by the numbers of the construction (see the comments of
// ComputeHouse); FlueLow is the flue opening's lower corner below P43,
// FlueDown the end of the line drawn down from P43.
// clang-format off
enum : int {
    P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14,
    B, A, C, P18, P19, P20, P21, P22, P23, P24, Ep, P26, P27, P28, P29, P30,
    P31, P32, P33, P34, F, P36, P37, E, P39, P40, P41, P42, P43, P44, P45, P46, P47, P48, P49, P50,
    P51, P52, P53, FlueLow, FlueDown,
    P60 = 60, Ap, P62, Cp, Bp, P65, P66,
    AStar = 70, BStar, CStar, P73, DStar, D, P76, P77, P78, Lp, L, EStar, P82, FStar, P84, P85, P86,
};
// clang-format on

// Slopes on the drawing: of P9P6, across the building and along it, of the
// rafter, of the ray s and of the roof's section by the ray plane.
double SlopeP9P6, AcrossSlope, AlongSlope, RafterSlope, RaySlope, RoofSectionSlope;

Pt PointAtAngle(Pt p, double length, double degrees) {
    const double t = Radians(degrees);
    return {p.x + length * std::cos(t), p.y + length * std::sin(t)};
}
void WeightedEntry(int into, double wa, int a, double wb, int b) {
    d.Set(into, wa * tx[a] + wb * tx[b], wa * ty[a] + wb * ty[b]);
}
// The shadow on the ground of a point with its foot: the ray s
// through the point meets the horizontal through the foot.
void Shadow(int into, int point, int foot) { d.Meet(into, point, RaySlope, foot, 0); }

void ComputeHouse() {
    const double s = 3.1;
    d.Set(P0, 70, 340);
    d.Set(P1, PointAtAngle(d.Stored(P0), 95 * s, 35));
    d.Set(P2, PointAtAngle(d.Stored(P1), 65 * s, -25));
    d.Set(P3, PointAtAngle(d.Stored(P0), 65 * s, -25));
    for (int i = P0; i <= P3; ++i) d.Set(i + 4, tx[i], ty[i] - 50 * s);
    Lerp(d, P8, P1, P2, 0.5);
    d.Set(P9, tx[P8], ty[P8] - 80 * s);
    Lerp(d, P10, P9, P5, 1.2);
    Lerp(d, P11, P9, P6, 1.2);
    const double bx = 95 * s * std::cos(Radians(35)), by = 95 * s * std::sin(Radians(35));
    d.Set(P12, tx[P11] - bx, ty[P11] - by);
    d.Set(P13, tx[P10] - bx, ty[P10] - by);
    d.Set(P14, tx[P9] - bx, ty[P9] - by);
    // The ridge and the eaves, a tenth longer than the house at both ends.
    Lerp(d, B, P14, P9, 1.1);
    Lerp(d, A, P13, P10, 1.1);
    Lerp(d, C, P12, P11, 1.1);
    Lerp(d, P18, P11, P12, 1.1);
    Lerp(d, P19, P10, P13, 1.1);
    Lerp(d, P20, P9, P14, 1.1);
    SlopeP9P6 = d.Slope(P9, P6);
    AcrossSlope = d.Slope(P5, P6);
    AlongSlope = d.Slope(P0, P1);
    RafterSlope = d.Slope(P5, P9);
    // The chimney's footprint about the centre line of the roof's plan.
    WeightedEntry(P21, 0.575, P1, 0.435, P0);
    WeightedEntry(P23, 0.425, P1, 0.575, P0);
    d.Meet(P22, P21, AcrossSlope, P8, AlongSlope);
    d.Meet(P24, P23, AcrossSlope, P8, AlongSlope);
    WeightedEntry(Ep, 0.7, P21, 0.3, P22);
    WeightedEntry(P26, 0.7, P23, 0.3, P24);
    WeightedEntry(P27, 0.2, P21, 0.8, P22);
    WeightedEntry(P28, 0.2, P23, 0.8, P24);
    d.Set(P29, tx[P22], ty[P22] - 80 * s);
    d.Set(P30, tx[P24], ty[P24] - 80 * s);
    PointAtX(d, P31, P29, RafterSlope, tx[Ep]);
    PointAtX(d, P32, P29, RafterSlope, tx[P27]);
    PointAtX(d, P33, P30, RafterSlope, tx[P26]);
    PointAtX(d, P34, P30, RafterSlope, tx[P28]);
    d.Set(F, tx[P32], ty[P32] - 14 * s);
    d.Set(P36, tx[P34], ty[P34] - 14 * s);
    PointAtX(d, P37, P36, AcrossSlope, tx[P33]);
    PointAtX(d, E, F, AcrossSlope, tx[P31]);
    // The flue opening, 3s inside the chimney's top.
    const Crossings acrossFromF = PointsAlong({tx[F], ty[F]}, AcrossSlope, 3 * s);
    d.Set(P39, acrossFromF.a);
    const Crossings alongFromF = PointsAlong({tx[F], ty[F]}, AlongSlope, 3 * s);
    d.Set(P40, alongFromF.a);
    const Crossings acrossFromP37 = PointsAlong({tx[P37], ty[P37]}, AcrossSlope, 3 * s);
    d.Set(P41, acrossFromP37.b);
    const Crossings alongFromP37 = PointsAlong({tx[P37], ty[P37]}, AlongSlope, 3 * s);
    d.Set(P42, alongFromP37.b);
    d.Meet(P43, P39, AlongSlope, P42, AcrossSlope);
    d.Meet(P44, P41, AlongSlope, P43, AcrossSlope);
    d.Meet(P45, P41, AlongSlope, P40, AcrossSlope);
    d.Meet(P46, P43, AlongSlope, P40, AcrossSlope);
    d.Set(FlueLow, tx[P43], ty[P43] + 9.5 * s);
    d.Set(FlueDown, tx[P43], ty[P43] + 11.9 * s);
    PointAtX(d, P47, A, AlongSlope, tx[P0]);
    PointAtX(d, P48, A, AlongSlope, tx[P1]);
    PointAtX(d, P49, B, AlongSlope, tx[P32]);
    d.Meet(P50, B, AlongSlope, P36, AcrossSlope);
    d.Set(P51, tx[P0] - 10, ty[P0] + 100);
    d.Set(P52, PointAtAngle(d.Stored(P51), 60, 50));
    RaySlope = d.Slope(P51, P52);
    PointAtX(d, P53, B, SlopeP9P6, tx[P2]);
    // The feet of the roof's points on the ground.
    PointAtX(d, P60, P2, AcrossSlope, tx[P10]);
    PointAtX(d, Ap, P60, AlongSlope, tx[A]);
    PointAtX(d, P62, P60, AlongSlope, tx[P19]);
    PointAtX(d, Cp, Ap, AcrossSlope, tx[C]);
    d.Set(Bp, tx[B], (ty[Ap] + ty[Cp]) / 2);
    PointAtX(d, P65, P62, AcrossSlope, tx[P0]);
    PointAtX(d, P66, Cp, AlongSlope, tx[P2]);
    // The shadows on the ground, the break D* and the reverse ray to D.
    Shadow(AStar, A, Ap);
    Shadow(BStar, B, Bp);
    Shadow(CStar, C, Cp);
    PointAtX(d, P73, CStar, AlongSlope, tx[P2]);
    d.Meet(DStar, AStar, AlongSlope, P1, 0);
    PointAtX(d, D, DStar, RaySlope, tx[P1]);
    PointAtX(d, P76, D, AlongSlope, tx[P0]);
    d.Meet(P77, P31, RafterSlope, A, AlongSlope);
    PointAtX(d, P78, Ap, AlongSlope, tx[P77]);
    // The chimney's shadow on the roof by the ray plane through EE'.
    d.Meet(Lp, Ep, 0, P8, AlongSlope);
    PointAtX(d, L, P9, AlongSlope, tx[Lp]);
    RoofSectionSlope = d.Slope(P31, L);
    d.Meet(EStar, L, RoofSectionSlope, E, RaySlope);
    d.Meet(P82, P32, RoofSectionSlope, P9, AlongSlope);
    d.Meet(FStar, P32, RoofSectionSlope, F, RaySlope);
    PointAtX(d, P84, FStar, AlongSlope, tx[P32]);
    d.Meet(P85, P43, 2.2, P45, AcrossSlope);
    d.Meet(P86, P19, RaySlope, P76, AlongSlope);
    CopyTableToDevice(0, 99);
}

void GableWall() { PolygonOf({DevicePt(P1), DevicePt(P48), DevicePt(A), DevicePt(B), DevicePt(P53), DevicePt(P2)}); }
void Ground() {
    PolygonOf({DevicePt(P1), DevicePt(P2), DevicePt(P73), DevicePt(CStar), DevicePt(BStar), DevicePt(AStar),
               DevicePt(DStar)});
}
void FrontWall() { PolygonOf({DevicePt(D), DevicePt(P76), DevicePt(P47), DevicePt(P48)}); }
void ChimneyFace() { PolygonOf({DevicePt(P31), DevicePt(E), DevicePt(F), DevicePt(P32)}); }
void Roof() { PolygonOf({DevicePt(P31), DevicePt(P32), DevicePt(P84), DevicePt(FStar), DevicePt(EStar)}); }
void FlueOwn() { PolygonOf({DevicePt(P44), DevicePt(P45), DevicePt(FlueLow), DevicePt(P43)}); }
void FlueCast() { PolygonOf({DevicePt(P43), DevicePt(P85), DevicePt(FlueLow)}); }

void HouseOutline(Pen pen) {
    Path(pen, {DevicePt(P0), DevicePt(P1), DevicePt(P2)});
    Line(DevicePt(P0), DevicePt(P47));
    Line(DevicePt(P1), DevicePt(P48));
    Line(DevicePt(P2), DevicePt(P53));
    Line(DevicePt(P49), DevicePt(B));
    Line(DevicePt(P50), DevicePt(P20));
    Line(DevicePt(P19), DevicePt(A));
    Path({DevicePt(P19), DevicePt(P20), DevicePt(P18), DevicePt(C), DevicePt(B), DevicePt(A)});
    Line(DevicePt(P31), DevicePt(P32));
    Line(DevicePt(P31), DevicePt(P33));
    Line(DevicePt(P32), DevicePt(F));
    Line(DevicePt(P33), DevicePt(P37));
    Line(DevicePt(P31), DevicePt(E));
    Path({DevicePt(F), DevicePt(P36), DevicePt(P37), DevicePt(E), DevicePt(F)});
    Path({DevicePt(P43), DevicePt(P44), DevicePt(P45), DevicePt(P46), DevicePt(P43)});
    Line(DevicePt(P43), DevicePt(FlueDown));
}
void HouseLightSign() {
    Path(SignPen, {DevicePt(P51), DevicePt(P52), DeviceXY(P51, P52)});
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P51), 2, -17, "s"), {DevicePt(P51).x, DevicePt(P52).y, 2, 3, "s'"}});
}

void HouseAndLight() {
    SetCaption("    16.9   Тень  здания");
    ComputeHouse();
    HouseOutline(OutlinePen);
    HouseLightSign();
    Text16_9Page1();
}
void RoofEdgesMarked() {
    Select(BuildPen);
    Select(ColorBrush(White));
    Path({DevicePt(B), DevicePt(Bp), DevicePt(P8)});
    Dots({DevicePt(B), DevicePt(P8), DevicePt(Bp)}, 2.5);
}
void SecondaryProjectionsOfRoof() {
    Path({DevicePt(A), DevicePt(Ap), DevicePt(Cp), DevicePt(C)});
    Dots({DevicePt(A), DevicePt(C), DevicePt(Ap), DevicePt(Cp), DevicePt(Bp)}, 2.5);
}
void CornerEdgeProjection() {
    Path({DevicePt(Ap), DevicePt(P62), DevicePt(P19)});
    Dots({DevicePt(P19), DevicePt(Ap), DevicePt(P62)}, 2.5);
}
void EavesProjections() {
    Line(DevicePt(P62), DevicePt(P65));
    Line(DevicePt(Cp), DevicePt(P66));
    Dots({DevicePt(P62), DevicePt(Cp)}, 2.5);
}
// Steps 5-7: the shadow of a roof point by its ray and its foot's
// horizontal.
void ShadowStep(int point, int foot, int star, std::initializer_list<OffsetLabel> labels) {
    Line(RayPen, DevicePt(point), DevicePt(star));
    Line(DevicePt(foot), DevicePt(star));
    Select(BuildPen);
    Dots({DevicePt(star), DevicePt(point), DevicePt(foot)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, labels);
}
void ShadowOfA() {
    ShadowStep(A, Ap, AStar,
               {LabelNear(DevicePt(A), -6, -24, "A"), LabelNear(DevicePt(Ap), -4, 4, "A'"),
                LabelNear(DevicePt(AStar), -2, 3, "A*")});
}
void ShadowOfB() {
    ShadowStep(B, Bp, BStar,
               {LabelNear(DevicePt(B), -18, -6, "B"), LabelNear(DevicePt(Bp), -4, 4, "B'"),
                LabelNear(DevicePt(BStar), -2, 3, "B*")});
}
void ShadowOfC() {
    ShadowStep(C, Cp, CStar,
               {LabelNear(DevicePt(C), -16, 0, "C"), LabelNear(DevicePt(Cp), -4, 4, "C'"),
                LabelNear(DevicePt(CStar), 4, 3, "C*")});
}
void RoofEdgesShadow() {
    Path(BuildPen, {DevicePt(AStar), DevicePt(BStar), DevicePt(CStar)});
    Dots({DevicePt(AStar), DevicePt(BStar), DevicePt(CStar)}, 2.5);
}
void EavesShadowFromC() {
    Line(DevicePt(CStar), DevicePt(P73));
    Dots({DevicePt(CStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P10), -20, -35, "a"),
              LabelNear(DevicePt(P11), -42, -50, "b"),
              {DevicePt(A).x, DevicePt(P1).y, -20, -50, "d"},
              LabelNear(DevicePt(CStar), -90, -83, "b*")});
}
void CornerEdgeShadowToD() {
    Line(RayPen, DevicePt(P1), DevicePt(DStar));
    Line(BuildPen, DevicePt(AStar), DevicePt(DStar));
    Dots({DevicePt(AStar), DevicePt(DStar), DevicePt(P1)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(DStar), -14, 4, "D*"), LabelNear(DevicePt(AStar), -18, -29, "a*"),
              LabelNear(DevicePt(P1), 40, -17, "d*")});
}
void GroundShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    Ground();
    Select(ColorBrush(White));
    Line(RayPen, DevicePt(A), DevicePt(AStar));
    Line(DevicePt(B), DevicePt(BStar));
    Line(DevicePt(Bp), DevicePt(BStar));
    Line(DevicePt(Cp), DevicePt(CStar));
    Path(BuildPen, {DevicePt(A), DevicePt(Ap), DevicePt(Cp), DevicePt(C)});
    Path({DevicePt(B), DevicePt(Bp), DevicePt(P8)});
    Line(DevicePt(Cp), DevicePt(P66));
    Dots({DevicePt(AStar), DevicePt(DStar), DevicePt(P1), DevicePt(BStar), DevicePt(CStar), DevicePt(B), DevicePt(P8),
          DevicePt(Bp), DevicePt(Cp), DevicePt(C), DevicePt(Ap)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(Bp), -4, 4, "B'"), LabelNear(DevicePt(Cp), -4, 4, "C'"),
              LabelNear(DevicePt(AStar), -18, -29, "a*"), LabelNear(DevicePt(P1), 40, -17, "d*")});
}
void ReverseRayToD() {
    Line(RayPen, DevicePt(DStar), DevicePt(D));
    Select(BuildPen);
    Dots({DevicePt(D), DevicePt(DStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(D), -18, -3, "D")});
}
void ShadowOnWallFromD() {
    Line(RayPen, DevicePt(P19), DevicePt(P86));
    Line(BuildPen, DevicePt(D), DevicePt(P86));
    Dots({DevicePt(D), DevicePt(P86), DevicePt(P19)}, 2.5);
}
void WallShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontWall();
    Select(BuildPen);
    Select(ColorBrush(White));
    Dots({DevicePt(D)}, 2.5);
}
void GableOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    GableWall();
    Line(OutlinePen, DevicePt(P1), DevicePt(P2));
    Path({DevicePt(A), DevicePt(B), DevicePt(C)});
    Line(DevicePt(P1), DevicePt(P48));
    Line(DevicePt(P2), DevicePt(P53));
    Line(DevicePt(A), DevicePt(P19));
    Line(RayPen, DevicePt(DStar), DevicePt(D));
    Line(DevicePt(A), DevicePt(AStar));
    Line(DevicePt(B), DevicePt(BStar));
    Select(ColorBrush(White));
    Path(BuildPen, {DevicePt(B), DevicePt(Bp), DevicePt(P8)});
    Line(DevicePt(A), DevicePt(Ap));
    Dots({DevicePt(D), DevicePt(A), DevicePt(Ap), DevicePt(Bp), DevicePt(P8), DevicePt(B), DevicePt(AStar),
          DevicePt(BStar), DevicePt(DStar), DevicePt(P1), DevicePt(P2), DevicePt(P19), DevicePt(C)},
         2.5);
    WhiteRectPx(Sx(320), 0, ScreenWidth, Sy(130));
    Text16_9Page2();
}
void ChimneyBase() {
    Path(BuildPen, {DevicePt(P31), DevicePt(P77), DevicePt(P78)});
    Dots({DevicePt(P31), DevicePt(P77), DevicePt(P78)}, 2.5);
}
void ChimneyEdgeE() {
    Path({DevicePt(P78), DevicePt(Ep), DevicePt(P31)});
    Dots({DevicePt(P31), DevicePt(Ep), DevicePt(P78), DevicePt(E)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(Ep), -4, 3, "E'"), LabelNear(DevicePt(E), -15, -1, "E")});
}
void RayPlaneThroughEdge() {
    Line(RayPen, DevicePt(Ep), DevicePt(Lp));
    Line(BuildPen, DevicePt(Lp), DevicePt(P8));
    Dots({DevicePt(Lp), DevicePt(Ep), DevicePt(P8)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(Lp), 7, -15, "L'")});
}
void RidgePointL() {
    Line(DevicePt(Lp), DevicePt(L));
    Dots({DevicePt(L), DevicePt(Lp)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(L), 4, 12, "L")});
}
void LineToL() {
    Line(DevicePt(P31), DevicePt(L));
    Dots({DevicePt(L), DevicePt(P31)}, 2.5);
}
void ShadowOfE() {
    Line(RayPen, DevicePt(E), DevicePt(EStar));
    Select(BuildPen);
    Dots({DevicePt(E), DevicePt(EStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(EStar), -4, 4, "E*")});
}
void ChimneyEdgeShadow() {
    Line(DevicePt(P32), DevicePt(P82));
    Dots({DevicePt(P32)}, 2.5);
    Dots({DevicePt(P82)}, 1.8);
}
void ShadowOfF() {
    Line(RayPen, DevicePt(F), DevicePt(FStar));
    Line(AxisPen, DevicePt(FStar), DevicePt(FStar, 60, 0));
    Select(BuildPen);
    Dots({DevicePt(F), DevicePt(FStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(F), -15, 8, "F"), LabelNear(DevicePt(FStar), 43, -17, "F*")});
}
void ShadowEF() {
    Line(DevicePt(EStar), DevicePt(FStar));
    Dots({DevicePt(EStar), DevicePt(FStar)}, 2.5);
}
void ShadowFromF() {
    Line(DevicePt(FStar), DevicePt(P84));
    Dots({DevicePt(FStar)}, 2.5);
}
void ChimneyShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    Roof();
    Line(RayPen, DevicePt(E), DevicePt(EStar));
    Select(ColorBrush(White));
    Line(BuildPen, DevicePt(P32), DevicePt(P82));
    Dots({DevicePt(P82)}, 1.8);
    Dots({DevicePt(FStar), DevicePt(EStar), DevicePt(P31), DevicePt(P32), DevicePt(E)}, 2.5);
}
void ChimneyOwnShadow() {
    Select(OutlinePen);
    Select(OwnBrush);
    ChimneyFace();
    Line(RayPen, DevicePt(E), DevicePt(EStar));
    Select(BuildPen);
    Select(ColorBrush(White));
    Dots({DevicePt(P31), DevicePt(P32), DevicePt(E), DevicePt(F), DevicePt(EStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(F), -15, 8, "F")});
}
void FlueOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    FlueOwn();
}
void FlueShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FlueCast();
    Line(OutlinePen, DevicePt(P45), DevicePt(P46));
}
// Steps 30-31: the shadows alone, their outlines in their own colours, then
// the house's outline in black and the light sign.
void ShadowsAlone() {
    ClearScreen();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    Ground();
    FlueCast();
    Roof();
    FrontWall();
    Select(ThinPen(Grey));
    Select(OwnBrush);
    FlueOwn();
    ChimneyFace();
    GableWall();
    Select(OutlinePen);
    Select(ColorBrush(White));
}
void FinalPicture() {
    HouseOutline(ThickPen(Black));
    HouseLightSign();
}

const StepRoutine Steps[] = {
    HouseAndLight,
    RoofEdgesMarked,
    SecondaryProjectionsOfRoof,
    CornerEdgeProjection,
    EavesProjections,
    ShadowOfA,
    ShadowOfB,
    ShadowOfC,
    RoofEdgesShadow,
    EavesShadowFromC,
    CornerEdgeShadowToD,
    GroundShadowPainted,
    ReverseRayToD,
    ShadowOnWallFromD,
    WallShadowPainted,
    GableOwnShadow,
    ChimneyBase,
    ChimneyEdgeE,
    RayPlaneThroughEdge,
    RidgePointL,
    LineToL,
    ShadowOfE,
    ChimneyEdgeShadow,
    ShadowOfF,
    ShadowEF,
    ShadowFromF,
    ChimneyShadowPainted,
    ChimneyOwnShadow,
    FlueOwnShadow,
    FlueShadowPainted,
    ShadowsAlone,
    FinalPicture,
};

}  // namespace

void Illustration16_9() { RunStep(Steps); }
