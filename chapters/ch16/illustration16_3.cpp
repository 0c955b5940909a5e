// Illustration 16.3: the method of reverse rays.  From the shadows of a
// patch ABC and of a segment DE on the planes, rays drawn back from the
// points 1* and 2*, where the segment's shadow crosses those of the sides
// AC and BC, carry them onto the sides; the line 1'2' gives the shadow of
// DE on the patch.  Competing points L, N and P, T then show from which
// side the patch is seen lit, and its unlit plan is painted grey.
#include "chapters/ch16/ch16_1.h"

using namespace patch;

namespace {

const Drawing d(DesignUnits);

// clang-format off
enum Point {
    As1 = PatchGiven, As2, Bs2, Bs1, Bi1, Bi2, Cs1, Cs2, K1, K2, Ds1, Ds2, Ei1, Ei2, S1, S1f, P1h, S2, P2h, Di1,
    Di2, Es1, Es2, P1f, R2, R1, Lf, Nh, Lh, Ph, Pf, Tf,
};
// clang-format on

void BuildReverseRays() {
    BuildPatchGiven(70);
    ShadowOnHorizontal(As1, As2, Ah, Af);
    ShadowOnFrontal(Bs2, Bs1, Bh, Bf);
    ShadowOnHorizontal(Bi1, Bi2, Bh, Bf);
    ShadowOnHorizontal(Cs1, Cs2, Ch, Cf);
    d.Meet(K1, As1, d.Slope(As1, Bi1), AxisStart, 0);
    d.Meet(K2, Cs1, d.Slope(Cs1, Bi1), AxisStart, 0);
    ShadowOnHorizontal(Ds1, Ds2, Dh, Df);
    ShadowOnHorizontal(Ei1, Ei2, Eh, Ef);
    d.Meet(S1, Ds1, d.Slope(Ds1, Ei1), As1, d.Slope(As1, Cs1));  // 1*
    d.Set(S1f, tx[S1], ty[AxisStart]);
    d.Meet(P1h, S1, -1, Ah, d.Slope(Ah, Ch));
    d.Meet(S2, Ei1, d.Slope(Ei1, S1), Cs1, d.Slope(K2, Cs1));  // 2*
    d.Meet(P2h, S2, -1, Bh, d.Slope(Bh, Ch));
    d.Meet(Di1, Dh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Di2, tx[Di1], ty[Df] + tx[Di1] - tx[Df]);
    d.Meet(Es1, Eh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Es2, tx[Es1], ty[Ef] + tx[Es1] - tx[Ef]);
    d.Meet(P1f, Di2, d.Slope(Di2, Es2), Af, d.Slope(Af, Cf));
    d.Set(R2, 0.3 * tx[Ef] + 0.7 * tx[Es2], 0.3 * ty[Ef] + 0.7 * ty[Es2]);
    d.Set(R1, 0.1 * tx[Eh] + 0.9 * tx[Es1], 0.1 * ty[Eh] + 0.9 * ty[Es1]);
    d.Meet(Lf, Ef, 1, Af, d.Slope(Af, Bf));
    d.Set(Nh, tx[Lf], ty[Ah] + (tx[Lf] - tx[Ah]) * d.Slope(Ah, Bh));
    d.Set(Lh, tx[Lf], ty[Eh] - (tx[Lf] - tx[Eh]));
    d.Meet(Ph, Eh, -1, Ah, d.Slope(Ah, Bh));
    d.Set(Pf, tx[Ph], ty[Af] + (tx[Ph] - tx[Af]) * d.Slope(Af, Bf));
    d.Set(Tf, tx[Ph], ty[Ef] + tx[Ph] - tx[Ef]);
}

// The shadow of the patch, the shortened axis and the given data, as the
// illustration starts and again after the clear of step 8.
void GivenShadowAndData() {
    Select(ThinPen(Black));
    Select(UmbraBrush);
    PolygonOf({DevicePt(K1), DevicePt(Bs2), DevicePt(K2), DevicePt(Cs1), DevicePt(As1)});
    Select(ColorBrush(White));
    Line(DevicePt(AxisStart), ShiftedBy(DevicePt(AxisEnd), -60, 0));
    DrawPatchGiven(false);
}

void GivenShadows() {
    SetCaption("    16.3   Способ  обратных  лучей");
    BuildReverseRays();
    CopyTableToDevice(0, 99);
    GivenShadowAndData();
    Line(ThinPen(Red), DevicePt(Ef), DevicePt(Ei2));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(Ei2), DevicePt(Ei1));
    Line(DevicePt(Ds1), DevicePt(Ds2));
    Select(ThinPen(Red));
    Line(DevicePt(Eh), DevicePt(Ei1));
    Line(DevicePt(Df), DevicePt(Ds2));
    Line(DevicePt(Dh), DevicePt(Ds1));
    Line(ShadowLinePen, DevicePt(Ds1), DevicePt(S1));
    Select(ThinPen(Black));
    Line(DevicePt(S1), DevicePt(Ei1));
    Path({DevicePt(Ei2), ShiftedBy(DevicePt(Ei2), 10, -45), ShiftedBy(DevicePt(Ei2), 40, -45)});
    Path({DevicePt(Ei1), ShiftedBy(DevicePt(Ei1), 20, 45), ShiftedBy(DevicePt(Ei1), 50, 45)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Dh), DevicePt(Eh), DevicePt(Df), DevicePt(Ef), DevicePt(Ei2), DevicePt(Ei1), DevicePt(Ds2),
          DevicePt(Ds1), DevicePt(S1)});
    PatchGivenLabels({3, -12}, {-14, 4}, 2);
    ShadowNames(17, 12,
                {{DevicePt(Bs2), -12, -27, "B*", "2", -2, -18},
                 {DevicePt(Cs1), -11, 1, "C*", "1", -1, 9},
                 {DevicePt(As1), -23, -8, "A*", "1", -12, 1},
                 {DevicePt(Ei2), 15, -68, "(E*)", "2", 29, -60},
                 {DevicePt(Ei1), 25, 22, "(E*)", "1", 39, 31},
                 {DevicePt(Ds2), -3, -23, "D*", "2", 8, -13},
                 {DevicePt(Ds1), -1, 3, "D*", "1", 10, 13}});
    Labels(15, Regular, {LabelNear(DevicePt(S1), -2, 3, "1*")});
    Text16_3Page1();
}

void ReverseRayFrom1() {
    Line(ThinPen(Red), DevicePt(S1), DevicePt(P1h));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S1), DevicePt(P1h)});
    Labels(15, Regular, {LabelNear(DevicePt(P1h), -2, 4, "1 '")});
    Text16_3Page2();
}

void ReverseRayFrom2() {
    Line(ThinPen(Black), DevicePt(Ei1), DevicePt(S2));
    Line(ThinPen(Red), DevicePt(S2), DevicePt(P2h));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S2), DevicePt(P2h), DevicePt(Ei1)});
    Labels(15, Regular, {LabelNear(DevicePt(S2), 0, 3, "2*"), LabelNear(DevicePt(P2h), 2, 2, "2 '")});
}

void ImaginaryShadowOfDOnP1() {
    Line(ThinPen(DarkBlue), DevicePt(P2h), DevicePt(Di1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Di1), DevicePt(P2h), DevicePt(P1h)});
    ShadowNames(16, 12, {{DevicePt(Di1), -30, -18, "(D*)", "1", -15, -9}});
}

void ImaginaryShadowOfDOnP2() {
    Line(ThinPen(DarkGreen), DevicePt(Di1), DevicePt(Di2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Di1), DevicePt(Di2)});
    ShadowNames(16, 12, {{DevicePt(Di2), -30, 0, "(D*)", "2", -15, 9}});
}

void FrontalProjectionOf1() {
    Line(ThinPen(DarkGreen), DevicePt(S1), DevicePt(S1f));
    Line(ThinPen(Red), DevicePt(S1f), DevicePt(P1f));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(S1)});
    Labels(15, Regular, {LabelNear(DevicePt(P1f), -8, 7, "1 ''")});
}

void ShadowOfEOnP2() {
    Line(ShadowLinePen, DevicePt(P1f), DevicePt(Es2));
    Line(ThinPen(DarkBlue), DevicePt(P1f), DevicePt(Di2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(Di2), DevicePt(Es2)});
    ShadowNames(16, 12, {{DevicePt(Es2), -2, -22, "E*", "2", 8, -12}});
}

void ShadowOfEOnP1() {
    Line(ThinPen(DarkGreen), DevicePt(Es2), DevicePt(Es1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Es2), DevicePt(Es1)});
    ShadowNames(16, 12, {{DevicePt(Es1), -5, 5, "E*", "1", 4, 14}});
}

void ShadowOfDEOnPatch() {
    ClearScreen();
    GivenShadowAndData();
    Select(ShadowLinePen);
    Line(DevicePt(Ds1), DevicePt(S1));
    Line(DevicePt(P1f), DevicePt(Es2));
    PatchGivenLabels({3, -12}, {-14, 4}, 2);
    Text16_3Page3();
}

// The head of a view arrow on a link line (ThickPen(DarkGreen)): its tip `tip`
// design units below the axis (above it when negative), its strokes 12
// units further from the axis and 5 units to either side.
void ViewArrow(double x, double tip) {
    const double axis = DevicePt(AxisStart).y, back = tip + (tip > 0 ? 12 : -12);
    Path(ThickPen(DarkGreen), {{x - Sx(5), axis + Sy(back)}, {x, axis + Sy(tip)}, {x + Sx(5), axis + Sy(back)}});
}

void CompetingPointsLN() {
    Line(ThinPen(Black), DevicePt(Lf), ShiftedBy(DevicePt(Lf), -100, 0));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(DevicePt(Ef), DevicePt(R2));
    Line(DevicePt(Eh), DevicePt(R1));
    Dot(DevicePt(Lf));
    Labels(16, Italic, {LabelNear(DevicePt(Lf), -95, -17, "L'' = N ''")});
}

void LNSeenFromAbove() {
    Line(ThinPen(DarkGreen), DevicePt(Lf), DevicePt(Lh));
    ViewArrow(DevicePt(Lh).x, 50);
    Select(ThinPen(Red));
    Dots({DevicePt(Lf), DevicePt(Nh), DevicePt(Lh)});
    Labels(16, Italic,
           {LabelNear(XOfYOf(DevicePt(Lh), DevicePt(Nh)), -23, 1, "N '"), LabelNear(DevicePt(Lh), -3, 5, "L '")});
}

void CompetingPointsPT() {
    Path(ThinPen(Black), {DevicePt(Ph), ShiftedBy(DevicePt(Ph), 25, 50), ShiftedBy(DevicePt(Ph), 78, 50)});
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Dot(DevicePt(Ph));
    Labels(16, Italic, {LabelNear(DevicePt(Ph), 30, 33, "P ' = T '")});
}

void PTSeenFromFront() {
    Line(ThinPen(DarkGreen), DevicePt(Ph), DevicePt(Pf));
    ViewArrow(DevicePt(Ph).x, -40);
    Select(ThinPen(Purple));
    Dots({DevicePt(Ph), DevicePt(Pf), DevicePt(Tf)});
    const Pt p = DevicePt(Ph);
    Labels(16, Italic,
           {LabelNear(XOfYOf(p, DevicePt(Pf)), 8, -8, "P ''"), LabelNear(XOfYOf(p, DevicePt(Tf)), 8, -8, "T ''")});
}

// The plan of the patch shows its unlit side: painted grey, with the links
// and the ray that cross it drawn again on top.
void UnlitPlan() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(LightGrey));
    PolygonOf({DevicePt(Ah), DevicePt(Bh), DevicePt(Ch)});
    Select(ThinPen(DarkGreen));
    Line(DevicePt(Lf), DevicePt(Lh));
    Line(DevicePt(Ph), DevicePt(Pf));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(DevicePt(Eh), DevicePt(R1));
    Dots({DevicePt(Lf), DevicePt(Nh), DevicePt(Lh)});
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    Dots({DevicePt(Ph), DevicePt(Pf), DevicePt(Tf)});
}

const StepRoutine Steps[] = {
    GivenShadows,           ReverseRayFrom1,
    ReverseRayFrom2,        ImaginaryShadowOfDOnP1,
    ImaginaryShadowOfDOnP2, FrontalProjectionOf1,
    ShadowOfEOnP2,          ShadowOfEOnP1,
    ShadowOfDEOnPatch,      CompetingPointsLN,
    LNSeenFromAbove,        CompetingPointsPT,
    PTSeenFromFront,        UnlitPlan,
};

}  // namespace

void Illustration16_3() { RunStep(Steps); }
