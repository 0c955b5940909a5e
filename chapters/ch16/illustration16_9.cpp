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

constexpr Brush CastBrush = ColorBrush(8);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries by the numbers of the construction (see the comments of
// ComputeHouse); FlueLow is the flue opening's lower corner below P43,
// FlueDown the end of the line drawn down from P43.
enum : int {
    P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14,
    B, A, C, P18, P19, P20, P21, P22, P23, P24, Ep, P26, P27, P28, P29, P30,
    P31, P32, P33, P34, F, P36, P37, E, P39, P40, P41, P42, P43, P44, P45, P46, P47, P48, P49, P50,
    P51, P52, P53, FlueLow, FlueDown,
    P60 = 60, Ap, P62, Cp, Bp, P65, P66,
    AStar = 70, BStar, CStar, P73, DStar, D, P76, P77, P78, Lp, L, EStar, P82, FStar, P84, P85, P86,
};

// Slopes on the drawing: k2 of P9P6, k3 across the building, k4 along it,
// k5 of the rafter, k6 of the ray s, k7 of the roof's section by the ray
// plane.
double K2, K3, K4, K5, K6, K7;

Pt Along(Pt p, double length, double degrees) {
    const double t = degrees * Pi / 180;
    return {p.x + length * std::cos(t), p.y + length * std::sin(t)};
}
void Blend(int into, double wa, int a, double wb, int b) {
    d.Set(into, wa * tx[a] + wb * tx[b], wa * ty[a] + wb * ty[b]);
}
// The shadow on the ground of a point with its foot: the ray of slope k6
// through the point meets the horizontal through the foot.
void Shadow(int into, int point, int foot) { d.Meet(into, point, K6, foot, 0); }

void ComputeHouse() {
    const double s = 3.1;
    d.Set(P0, 70, 340);
    d.Set(P1, Along(d.Stored(P0), 95 * s, 35));
    d.Set(P2, Along(d.Stored(P1), 65 * s, -25));
    d.Set(P3, Along(d.Stored(P0), 65 * s, -25));
    for (int i = P0; i <= P3; ++i) d.Set(i + 4, tx[i], ty[i] - 50 * s);
    Lerp(d, P8, P1, P2, 0.5);
    d.Set(P9, tx[P8], ty[P8] - 80 * s);
    Lerp(d, P10, P9, P5, 1.2);
    Lerp(d, P11, P9, P6, 1.2);
    const double bx = 95 * s * std::cos(35 * Pi / 180), by = 95 * s * std::sin(35 * Pi / 180);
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
    K2 = d.Slope(P9, P6);
    K3 = d.Slope(P5, P6);
    K4 = d.Slope(P0, P1);
    K5 = d.Slope(P5, P9);
    // The chimney's footprint about the centre line of the roof's plan.
    Blend(P21, 0.575, P1, 0.435, P0);
    Blend(P23, 0.425, P1, 0.575, P0);
    d.Meet(P22, P21, K3, P8, K4);
    d.Meet(P24, P23, K3, P8, K4);
    Blend(Ep, 0.7, P21, 0.3, P22);
    Blend(P26, 0.7, P23, 0.3, P24);
    Blend(P27, 0.2, P21, 0.8, P22);
    Blend(P28, 0.2, P23, 0.8, P24);
    d.Set(P29, tx[P22], ty[P22] - 80 * s);
    d.Set(P30, tx[P24], ty[P24] - 80 * s);
    PointAtX(d, P31, P29, K5, tx[Ep]);
    PointAtX(d, P32, P29, K5, tx[P27]);
    PointAtX(d, P33, P30, K5, tx[P26]);
    PointAtX(d, P34, P30, K5, tx[P28]);
    d.Set(F, tx[P32], ty[P32] - 14 * s);
    d.Set(P36, tx[P34], ty[P34] - 14 * s);
    PointAtX(d, P37, P36, K3, tx[P33]);
    PointAtX(d, E, F, K3, tx[P31]);
    // The flue opening, 3s inside the chimney's top.
    IntersectLineCircle(tx[F], ty[F], 3 * s, tx[F], ty[F], K3);
    d.TakeA(P39);
    IntersectLineCircle(tx[F], ty[F], 3 * s, tx[F], ty[F], K4);
    d.TakeA(P40);
    IntersectLineCircle(tx[P37], ty[P37], 3 * s, tx[P37], ty[P37], K3);
    d.TakeB(P41);
    IntersectLineCircle(tx[P37], ty[P37], 3 * s, tx[P37], ty[P37], K4);
    d.TakeB(P42);
    d.Meet(P43, P39, K4, P42, K3);
    d.Meet(P44, P41, K4, P43, K3);
    d.Meet(P45, P41, K4, P40, K3);
    d.Meet(P46, P43, K4, P40, K3);
    d.Set(FlueLow, tx[P43], ty[P43] + 9.5 * s);
    d.Set(FlueDown, tx[P43], ty[P43] + 11.9 * s);
    PointAtX(d, P47, A, K4, tx[P0]);
    PointAtX(d, P48, A, K4, tx[P1]);
    PointAtX(d, P49, B, K4, tx[P32]);
    d.Meet(P50, B, K4, P36, K3);
    d.Set(P51, tx[P0] - 10, ty[P0] + 100);
    d.Set(P52, Along(d.Stored(P51), 60, 50));
    K6 = d.Slope(P51, P52);
    PointAtX(d, P53, B, K2, tx[P2]);
    // The feet of the roof's points on the ground.
    PointAtX(d, P60, P2, K3, tx[P10]);
    PointAtX(d, Ap, P60, K4, tx[A]);
    PointAtX(d, P62, P60, K4, tx[P19]);
    PointAtX(d, Cp, Ap, K3, tx[C]);
    d.Set(Bp, tx[B], (ty[Ap] + ty[Cp]) / 2);
    PointAtX(d, P65, P62, K3, tx[P0]);
    PointAtX(d, P66, Cp, K4, tx[P2]);
    // The shadows on the ground, the break D* and the reverse ray to D.
    Shadow(AStar, A, Ap);
    Shadow(BStar, B, Bp);
    Shadow(CStar, C, Cp);
    PointAtX(d, P73, CStar, K4, tx[P2]);
    d.Meet(DStar, AStar, K4, P1, 0);
    PointAtX(d, D, DStar, K6, tx[P1]);
    PointAtX(d, P76, D, K4, tx[P0]);
    d.Meet(P77, P31, K5, A, K4);
    PointAtX(d, P78, Ap, K4, tx[P77]);
    // The chimney's shadow on the roof by the ray plane through EE'.
    d.Meet(Lp, Ep, 0, P8, K4);
    PointAtX(d, L, P9, K4, tx[Lp]);
    K7 = d.Slope(P31, L);
    d.Meet(EStar, L, K7, E, K6);
    d.Meet(P82, P32, K7, P9, K4);
    d.Meet(FStar, P32, K7, F, K6);
    PointAtX(d, P84, FStar, K4, tx[P32]);
    d.Meet(P85, P43, 2.2, P45, K3);
    d.Meet(P86, P19, K6, P76, K4);
    CopyTableToDevice(0, 99);
}

void GableWall() { PolygonOf({Q(P1), Q(P48), Q(A), Q(B), Q(P53), Q(P2)}); }
void Ground() { PolygonOf({Q(P1), Q(P2), Q(P73), Q(CStar), Q(BStar), Q(AStar), Q(DStar)}); }
void FrontWall() { PolygonOf({Q(D), Q(P76), Q(P47), Q(P48)}); }
void ChimneyFace() { PolygonOf({Q(P31), Q(E), Q(F), Q(P32)}); }
void Roof() { PolygonOf({Q(P31), Q(P32), Q(P84), Q(FStar), Q(EStar)}); }
void FlueOwn() { PolygonOf({Q(P44), Q(P45), Q(FlueLow), Q(P43)}); }
void FlueCast() { PolygonOf({Q(P43), Q(P85), Q(FlueLow)}); }

void Outline(Pen pen) {
    Path(pen, {Q(P0), Q(P1), Q(P2)});
    Line(Q(P0), Q(P47));
    Line(Q(P1), Q(P48));
    Line(Q(P2), Q(P53));
    Line(Q(P49), Q(B));
    Line(Q(P50), Q(P20));
    Line(Q(P19), Q(A));
    Path({Q(P19), Q(P20), Q(P18), Q(C), Q(B), Q(A)});
    Line(Q(P31), Q(P32));
    Line(Q(P31), Q(P33));
    Line(Q(P32), Q(F));
    Line(Q(P33), Q(P37));
    Line(Q(P31), Q(E));
    Path({Q(F), Q(P36), Q(P37), Q(E), Q(F)});
    Path({Q(P43), Q(P44), Q(P45), Q(P46), Q(P43)});
    Line(Q(P43), Q(FlueDown));
}
void LightSign() {
    Path(SignPen, {Q(P51), Q(P52), DeviceXY(P51, P52)});
    NameLabels({{Q(P51).x, Q(P51).y, 2, -17, "s"}, {Q(P51).x, Q(P52).y, 2, 3, "s'"}});
}

void Step0() {
    SetCaption("    16.9   Тень  здания");
    ComputeHouse();
    Outline(OutlinePen);
    LightSign();
    Text16_9Page1();
}
void Step1() {
    Select(BuildPen);
    Select(ColorBrush(14));
    Path({Q(B), Q(Bp), Q(P8)});
    Dots({Q(B), Q(P8), Q(Bp)}, 2.5);
}
void Step2() {
    Path({Q(A), Q(Ap), Q(Cp), Q(C)});
    Dots({Q(A), Q(C), Q(Ap), Q(Cp), Q(Bp)}, 2.5);
}
void Step3() {
    Path({Q(Ap), Q(P62), Q(P19)});
    Dots({Q(P19), Q(Ap), Q(P62)}, 2.5);
}
void Step4() {
    Line(Q(P62), Q(P65));
    Line(Q(Cp), Q(P66));
    Dots({Q(P62), Q(Cp)}, 2.5);
}
// Steps 5-7: the shadow of a roof point by its ray and its foot's
// horizontal.
void ShadowStep(int point, int foot, int star, std::initializer_list<OffsetLabel> labels) {
    Line(RayPen, Q(point), Q(star));
    Line(Q(foot), Q(star));
    Select(BuildPen);
    Dots({Q(star), Q(point), Q(foot)}, 2.5);
    NameLabels(labels);
}
void Step5() {
    ShadowStep(A, Ap, AStar,
               {{Q(A).x, Q(A).y, -6, -24, "A"}, {Q(Ap).x, Q(Ap).y, -4, 4, "A'"}, {Q(AStar).x, Q(AStar).y, -2, 3, "A*"}});
}
void Step6() {
    ShadowStep(B, Bp, BStar,
               {{Q(B).x, Q(B).y, -18, -6, "B"}, {Q(Bp).x, Q(Bp).y, -4, 4, "B'"}, {Q(BStar).x, Q(BStar).y, -2, 3, "B*"}});
}
void Step7() {
    ShadowStep(C, Cp, CStar,
               {{Q(C).x, Q(C).y, -16, 0, "C"}, {Q(Cp).x, Q(Cp).y, -4, 4, "C'"}, {Q(CStar).x, Q(CStar).y, 4, 3, "C*"}});
}
void Step8() {
    Path(BuildPen, {Q(AStar), Q(BStar), Q(CStar)});
    Dots({Q(AStar), Q(BStar), Q(CStar)}, 2.5);
}
void Step9() {
    Line(Q(CStar), Q(P73));
    Dots({Q(CStar)}, 2.5);
    NameLabels({{Q(P10).x, Q(P10).y, -20, -35, "a"},
                {Q(P11).x, Q(P11).y, -42, -50, "b"},
                {Q(A).x, Q(P1).y, -20, -50, "d"},
                {Q(CStar).x, Q(CStar).y, -90, -83, "b*"}});
}
void Step10() {
    Line(RayPen, Q(P1), Q(DStar));
    Line(BuildPen, Q(AStar), Q(DStar));
    Dots({Q(AStar), Q(DStar), Q(P1)}, 2.5);
    NameLabels({{Q(DStar).x, Q(DStar).y, -14, 4, "D*"},
                {Q(AStar).x, Q(AStar).y, -18, -29, "a*"},
                {Q(P1).x, Q(P1).y, 40, -17, "d*"}});
}
void Step11() {
    Select(AxisPen);
    Select(CastBrush);
    Ground();
    Select(ColorBrush(14));
    Line(RayPen, Q(A), Q(AStar));
    Line(Q(B), Q(BStar));
    Line(Q(Bp), Q(BStar));
    Line(Q(Cp), Q(CStar));
    Path(BuildPen, {Q(A), Q(Ap), Q(Cp), Q(C)});
    Path({Q(B), Q(Bp), Q(P8)});
    Line(Q(Cp), Q(P66));
    Dots({Q(AStar), Q(DStar), Q(P1), Q(BStar), Q(CStar), Q(B), Q(P8), Q(Bp), Q(Cp), Q(C), Q(Ap)}, 2.5);
    NameLabels({{Q(Bp).x, Q(Bp).y, -4, 4, "B'"},
                {Q(Cp).x, Q(Cp).y, -4, 4, "C'"},
                {Q(AStar).x, Q(AStar).y, -18, -29, "a*"},
                {Q(P1).x, Q(P1).y, 40, -17, "d*"}});
}
void Step12() {
    Line(RayPen, Q(DStar), Q(D));
    Select(BuildPen);
    Dots({Q(D), Q(DStar)}, 2.5);
    NameLabels({{Q(D).x, Q(D).y, -18, -3, "D"}});
}
void Step13() {
    Line(RayPen, Q(P19), Q(P86));
    Line(BuildPen, Q(D), Q(P86));
    Dots({Q(D), Q(P86), Q(P19)}, 2.5);
}
void Step14() {
    Select(AxisPen);
    Select(CastBrush);
    FrontWall();
    Select(BuildPen);
    Select(ColorBrush(14));
    Dots({Q(D)}, 2.5);
}
void Step15() {
    Select(AxisPen);
    Select(OwnBrush);
    GableWall();
    Line(OutlinePen, Q(P1), Q(P2));
    Path({Q(A), Q(B), Q(C)});
    Line(Q(P1), Q(P48));
    Line(Q(P2), Q(P53));
    Line(Q(A), Q(P19));
    Line(RayPen, Q(DStar), Q(D));
    Line(Q(A), Q(AStar));
    Line(Q(B), Q(BStar));
    Select(ColorBrush(14));
    Path(BuildPen, {Q(B), Q(Bp), Q(P8)});
    Line(Q(A), Q(Ap));
    Dots({Q(D), Q(A), Q(Ap), Q(Bp), Q(P8), Q(B), Q(AStar), Q(BStar), Q(DStar), Q(P1), Q(P2), Q(P19), Q(C)}, 2.5);
    WhiteRectPx(Sx(320), 0, ScreenWidth, Sy(130));
    Text16_9Page2();
}
void Step16() {
    Path(BuildPen, {Q(P31), Q(P77), Q(P78)});
    Dots({Q(P31), Q(P77), Q(P78)}, 2.5);
}
void Step17() {
    Path({Q(P78), Q(Ep), Q(P31)});
    Dots({Q(P31), Q(Ep), Q(P78), Q(E)}, 2.5);
    NameLabels({{Q(Ep).x, Q(Ep).y, -4, 3, "E'"}, {Q(E).x, Q(E).y, -15, -1, "E"}});
}
void Step18() {
    Line(RayPen, Q(Ep), Q(Lp));
    Line(BuildPen, Q(Lp), Q(P8));
    Dots({Q(Lp), Q(Ep), Q(P8)}, 2.5);
    NameLabels({{Q(Lp).x, Q(Lp).y, 7, -15, "L'"}});
}
void Step19() {
    Line(Q(Lp), Q(L));
    Dots({Q(L), Q(Lp)}, 2.5);
    NameLabels({{Q(L).x, Q(L).y, 4, 12, "L"}});
}
void Step20() {
    Line(Q(P31), Q(L));
    Dots({Q(L), Q(P31)}, 2.5);
}
void Step21() {
    Line(RayPen, Q(E), Q(EStar));
    Select(BuildPen);
    Dots({Q(E), Q(EStar)}, 2.5);
    NameLabels({{Q(EStar).x, Q(EStar).y, -4, 4, "E*"}});
}
void Step22() {
    Line(Q(P32), Q(P82));
    Dots({Q(P32)}, 2.5);
    Dots({Q(P82)}, 1.8);
}
void Step23() {
    Line(RayPen, Q(F), Q(FStar));
    Line(AxisPen, Q(FStar), Q(FStar, 60, 0));
    Select(BuildPen);
    Dots({Q(F), Q(FStar)}, 2.5);
    NameLabels({{Q(F).x, Q(F).y, -15, 8, "F"}, {Q(FStar).x, Q(FStar).y, 43, -17, "F*"}});
}
void Step24() {
    Line(Q(EStar), Q(FStar));
    Dots({Q(EStar), Q(FStar)}, 2.5);
}
void Step25() {
    Line(Q(FStar), Q(P84));
    Dots({Q(FStar)}, 2.5);
}
void Step26() {
    Select(AxisPen);
    Select(CastBrush);
    Roof();
    Line(RayPen, Q(E), Q(EStar));
    Select(ColorBrush(14));
    Line(BuildPen, Q(P32), Q(P82));
    Dots({Q(P82)}, 1.8);
    Dots({Q(FStar), Q(EStar), Q(P31), Q(P32), Q(E)}, 2.5);
}
void Step27() {
    Select(OutlinePen);
    Select(OwnBrush);
    ChimneyFace();
    Line(RayPen, Q(E), Q(EStar));
    Select(BuildPen);
    Select(ColorBrush(14));
    Dots({Q(P31), Q(P32), Q(E), Q(F), Q(EStar)}, 2.5);
    NameLabels({{Q(F).x, Q(F).y, -15, 8, "F"}});
}
void Step28() {
    Select(AxisPen);
    Select(OwnBrush);
    FlueOwn();
}
void Step29() {
    Select(AxisPen);
    Select(CastBrush);
    FlueCast();
    Line(OutlinePen, Q(P45), Q(P46));
}
// Steps 30-31: the shadows alone, their outlines in their own colours, then
// the house's outline in black and the light sign.
void Step30() {
    ClearScreen();
    Select(ThinPen(8));
    Select(CastBrush);
    Ground();
    FlueCast();
    Roof();
    FrontWall();
    Select(ThinPen(7));
    Select(OwnBrush);
    FlueOwn();
    ChimneyFace();
    GableWall();
    Select(OutlinePen);
    Select(ColorBrush(14));
}
void Step31() {
    Outline(ThickPen(0));
    LightSign();
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
    Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31,
};

}  // namespace

void Illustration16_9() { RunStep(Steps); }
