// Illustration 16.2: the method of ray sections.  The shadow of a
// triangular patch on the two planes (broken on the axis through the
// imaginary point (B*)1), the shadow of a segment DE on the horizontal
// plane, and its shadow on the patch: the ray of E is enclosed in a
// frontally projecting plane Ω, which cuts the patch along 1-2 and gives
// E*; a plane Σ through the ray of D gives the imaginary (D*); the shadow
// on the patch runs from E* to F* on the side AC.
#include "chapters/ch16/ch16_1.h"

using namespace patch;

namespace {

const Drawing d(DesignUnits);

// clang-format off
enum Point {
    As1 = PatchGiven, As2, Bs2, Bs1, Bi1, Bi2, Cs1, Cs2, K1, K2, Ds1, Ds2, Ei1, Ei2, M, P1f, P2f, P1h, P2h, Es1,
    Es2, Omega1, Omega2, P3f, P4f, Sigma1, P3h, P4h, Di1, Di2, Fs2,
};
// clang-format on

void BuildRaySections() {
    BuildPatchGiven(72);
    ShadowOnHorizontal(As1, As2, Ah, Af);
    ShadowOnFrontal(Bs2, Bs1, Bh, Bf);
    ShadowOnHorizontal(Bi1, Bi2, Bh, Bf);
    ShadowOnHorizontal(Cs1, Cs2, Ch, Cf);
    d.Meet(K1, As1, d.Slope(As1, Bi1), AxisStart, 0);
    d.Meet(K2, Cs1, d.Slope(Cs1, Bi1), AxisStart, 0);
    ShadowOnHorizontal(Ds1, Ds2, Dh, Df);
    ShadowOnHorizontal(Ei1, Ei2, Eh, Ef);
    d.Meet(M, Ds1, d.Slope(Ds1, Ei1), As1, d.Slope(As1, Cs1));
    d.Meet(P1f, Ef, 1, Bf, d.Slope(Af, Bf));
    d.Meet(P2f, Ef, 1, Bf, d.Slope(Bf, Cf));
    d.Set(P1h, tx[P1f], ty[Bh] + (tx[P1f] - tx[Bh]) * d.Slope(Ah, Bh));
    d.Set(P2h, tx[P2f], ty[Bh] + (tx[P2f] - tx[Bh]) * d.Slope(Bh, Ch));
    d.Meet(Es1, Eh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Es2, tx[Es1], ty[P1f] + tx[Es1] - tx[P1f]);
    d.Set(Omega1, -0.2 * tx[P1f] + 1.2 * tx[P2f], -0.2 * ty[P1f] + 1.2 * ty[P2f]);
    d.Set(Omega2, -1.5 * tx[P1f] + 2.5 * tx[Ef], -1.5 * ty[P1f] + 2.5 * ty[Ef]);
    d.Meet(P3f, Af, d.Slope(Af, Bf), Df, 1);
    d.Meet(P4f, Af, d.Slope(Af, Cf), Df, 1);
    d.Set(Sigma1, -0.5 * tx[Df] + 1.5 * tx[P4f], -0.5 * ty[Df] + 1.5 * ty[P4f]);
    d.Set(P3h, tx[P3f], ty[Ah] + (tx[P3f] - tx[Ah]) * d.Slope(Ah, Bh));
    d.Set(P4h, tx[P4f], ty[Ah] + (tx[P4f] - tx[Ah]) * d.Slope(Ah, Ch));
    d.Meet(Di1, P4h, d.Slope(P3h, P4h), Dh, -1);
    d.Set(Di2, tx[Di1], ty[P3f] + tx[Di1] - tx[P3f]);
    d.Meet(Fs2, Di2, d.Slope(Di2, Es2), Af, d.Slope(Af, Cf));
}

// The shadow of the patch on the planes: grey with a black outline.
void PatchShadow() {
    Select(ThinPen(Black));
    Select(UmbraBrush);
    PolygonOf({DevicePt(K1), DevicePt(Bs2), DevicePt(K2), DevicePt(Cs1), DevicePt(As1)});
}

void PatchAndSegmentGiven() {
    SetCaption("    16.2   Способ  лучевых  сечений");
    BuildRaySections();
    CopyTableToDevice(0, 99);
    Line(ThinPen(Black), DevicePt(AxisStart), DevicePt(AxisEnd));
    DrawPatchGiven(true);
    PatchGivenLabels({8, -5}, {-14, 4}, 3);
    Text16_2Page1();
}

void RayOfA() {
    Select(ThinPen(Red));
    Line(DevicePt(Af), DevicePt(As2));
    Line(DevicePt(Ah), DevicePt(As1));
    Line(ThinPen(DarkGreen), DevicePt(As1), DevicePt(As2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(As2), DevicePt(As1), DevicePt(Ah), DevicePt(Af)});
    ShadowNames(17, 12, {{DevicePt(As2), -2, -23, "A*", "2", 9, -14}, {DevicePt(As1), -3, 5, "A*", "1", 8, 14}});
    Text16_2Page2();
}

void RayOfB() {
    Select(ThinPen(Red));
    Line(DevicePt(Bf), DevicePt(Bi2));
    Line(DevicePt(Bh), DevicePt(Bi1));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(Bi1), DevicePt(Bi2));
    Line(DevicePt(Bs2), DevicePt(Bs1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Bi2), DevicePt(Bi1), DevicePt(Bh), DevicePt(Bf), DevicePt(Bs1), DevicePt(Bs2)});
    ShadowNames(17, 12,
                {{DevicePt(Bs1), -4, 4, "B*", "1", 6, 14},
                 {DevicePt(Bs2), -4, -22, "B*", "2", 6, -13},
                 {DevicePt(Bi2), -4, 4, "(B*)", "2", 9, 14},
                 {DevicePt(Bi1), -4, -22, "(B*)", "1", 10, -13}});
}

void RayOfC() {
    Select(ThinPen(Red));
    Line(DevicePt(Cf), DevicePt(Cs2));
    Line(DevicePt(Ch), DevicePt(Cs1));
    Line(ThinPen(DarkGreen), DevicePt(Cs1), DevicePt(Cs2));
    Path(ThinPen(Black), {DevicePt(Cs2), ShiftedBy(DevicePt(Cs2), 15, -35), ShiftedBy(DevicePt(Cs2), 35, -35)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Cs2), DevicePt(Cs1), DevicePt(Ch), DevicePt(Cf)});
    ShadowNames(17, 12, {{DevicePt(Cs2), 17, -58, "C*", "2", 27, -49}, {DevicePt(Cs1), -3, 5, "C*", "1", 8, 14}});
}

void ShadowOnP1() {
    ClosedPath(ThinPen(DarkBlue), {DevicePt(As1), DevicePt(Bi1), DevicePt(Cs1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K1), DevicePt(K2)});
}

void BrokenOnTheAxis() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(K1), DevicePt(Bs2));
    Line(DevicePt(K2), DevicePt(Bs2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K1), DevicePt(K2), DevicePt(Bs2)});
}

void PatchShadowAndAxis() {
    PatchShadow();
    Line(DevicePt(AxisStart), DevicePt(AxisEnd));
    Line(ThinPen(DarkGreen), DevicePt(Cs1), DevicePt(Cs2));
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(K1), DevicePt(Bi1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(K1), DevicePt(K2), DevicePt(As1), DevicePt(Cs1), DevicePt(Bs2), DevicePt(Bi1)});
}

// Everything below the top band is drawn afresh: the patch's shadow, the
// shortened axis and the given data.
void PatchShadowAlone() {
    WhiteRectPx(0, Sy(70), ScreenWidth, ScreenHeight);
    PatchShadow();
    Select(ColorBrush(White));
    Line(DevicePt(AxisStart), ShiftedBy(DevicePt(AxisEnd), -60, 0));
    DrawPatchGiven(true);
    PatchGivenLabels({8, -5}, {-4, 4}, 3);
    Text16_2Page2();
}

void RayOfE() {
    Select(ThinPen(Red));
    Path({DevicePt(Ef), DevicePt(Ei2), DevicePt(Ei1)});
    Line(DevicePt(Eh), DevicePt(Ei1));
    Select(ThinPen(Black));
    Path({DevicePt(Ei2), ShiftedBy(DevicePt(Ei2), 10, -45), ShiftedBy(DevicePt(Ei2), 40, -45)});
    Path({DevicePt(Ei1), ShiftedBy(DevicePt(Ei1), 20, 45), ShiftedBy(DevicePt(Ei1), 50, 45)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ei2), DevicePt(Ei1), DevicePt(Ef), DevicePt(Eh)});
    ShadowNames(16, 12, {{DevicePt(Ei2), 15, -68, "(E*)", "2", 29, -60}, {DevicePt(Ei1), 25, 22, "(E*)", "1", 39, 31}});
}

void RayOfD() {
    Select(ThinPen(Red));
    Line(DevicePt(Df), DevicePt(Ds2));
    Line(DevicePt(Dh), DevicePt(Ds1));
    Line(ThinPen(DarkGreen), DevicePt(Ds1), DevicePt(Ds2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Df), DevicePt(Dh), DevicePt(Ds2), DevicePt(Ds1)});
    ShadowNames(16, 12, {{DevicePt(Ds2), -3, -23, "D*", "2", 8, -13}, {DevicePt(Ds1), -1, 3, "D*", "1", 10, 13}});
}

void ShadowOfDEOnP1() {
    Line(ShadowLinePen, DevicePt(Ds1), DevicePt(M));
    Line(ThinPen(Black), DevicePt(M), DevicePt(Ei1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ds1), DevicePt(Ei1), DevicePt(M)});
}

void PlaneOmegaThroughE() {
    Line(ThickPen(Red), DevicePt(Omega1), DevicePt(Omega2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(P2f), DevicePt(Ef)});
    Labels(16, Regular, {LabelNear(DevicePt(P1f), -3, -23, "1''"), LabelNear(DevicePt(P2f), 6, -12, "2''")});
    Labels(20, Symbol, Regular, {LabelNear(DevicePt(Omega2), -18, -10, "W")});
    Text16_2Page3();
}

void OmegaCutsPatch() {
    Select(ThinPen(DarkGreen));
    Line(DevicePt(P1f), DevicePt(P1h));
    Line(DevicePt(P2f), DevicePt(P2h));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(P2f), DevicePt(P1h), DevicePt(P2h)});
    Labels(16, Regular, {LabelNear(DevicePt(P1h), -12, 3, "1'"), LabelNear(DevicePt(P2h), 7, -7, "2'")});
}

void SectionLine12() {
    Line(ThickPen(Red), DevicePt(P1h), DevicePt(P2h));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Es1)});
    ShadowNames(16, 12, {{DevicePt(Es1), -5, 5, "E*", "1", 5, 14}});
}

void ShadowEOnPatch() {
    Line(ThinPen(DarkGreen), DevicePt(Es1), DevicePt(Es2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Es1), DevicePt(Es2)});
    ShadowNames(16, 12, {{DevicePt(Es2), -2, -22, "E*", "2", 8, -12}});
}

void PlaneSigmaThroughD() {
    Line(ThickPen(Red), DevicePt(Ds2), DevicePt(Sigma1));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(Af), DevicePt(P3f));
    Line(DevicePt(Af), DevicePt(P4f));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Af), DevicePt(P3f), DevicePt(P4f), DevicePt(Ds2), DevicePt(Df)});
    Labels(20, Symbol, Regular, {LabelNear(DevicePt(Sigma1), -12, -18, "S")});
    Labels(16, Regular, {LabelNear(DevicePt(P3f), -3, -23, "3''"), LabelNear(DevicePt(P4f), 6, -12, "4''")});
    Text16_2Page4();
}

void SigmaCutsPatch() {
    Select(ThinPen(DarkGreen));
    Line(DevicePt(P3f), DevicePt(P3h));
    Line(DevicePt(P4f), DevicePt(P4h));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(Ah), DevicePt(P3h));
    Line(DevicePt(Ah), DevicePt(P4h));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(P3f), DevicePt(P4f), DevicePt(P3h), DevicePt(P4h), DevicePt(Ah)});
    Labels(16, Regular, {LabelNear(DevicePt(P3h), -15, -10, "3'"), LabelNear(DevicePt(P4h), -4, 3, "4'")});
}

void ImaginaryShadowOfD() {
    Line(ThickPen(Red), DevicePt(P4h), DevicePt(Di1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3h), DevicePt(P4h), DevicePt(Di1)});
    ShadowNames(16, 12, {{DevicePt(Di1), -30, -18, "(D*)", "1", -15, -9}});
}

void ImaginaryDOnPatch() {
    Line(ThinPen(DarkGreen), DevicePt(Di1), DevicePt(Di2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Di2), DevicePt(Di1)});
    ShadowNames(16, 12, {{DevicePt(Di2), -30, 0, "(D*)", "2", -15, 9}});
}

void ShadowLineToF() {
    Line(ThinPen(DarkBlue), DevicePt(Di2), DevicePt(Es2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Fs2), DevicePt(Di2), DevicePt(Es2)});
    ShadowNames(16, 12, {{DevicePt(Fs2), -10, 7, "F*", "2", 0, 16}});
}

void ShadowOfDEOnPatch() {
    Line(ShadowLinePen, DevicePt(Es2), DevicePt(Fs2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Es2), DevicePt(Fs2)});
}

const StepRoutine Steps[] = {
    PatchAndSegmentGiven,
    RayOfA,
    RayOfB,
    RayOfC,
    ShadowOnP1,
    BrokenOnTheAxis,
    PatchShadowAndAxis,
    PatchShadowAlone,
    RayOfE,
    RayOfD,
    ShadowOfDEOnP1,
    PlaneOmegaThroughE,
    OmegaCutsPatch,
    SectionLine12,
    ShadowEOnPatch,
    PlaneSigmaThroughD,
    SigmaCutsPatch,
    ImaginaryShadowOfD,
    ImaginaryDOnPatch,
    ShadowLineToF,
    ShadowOfDEOnPatch,
};

}  // namespace

void Illustration16_2() { RunStep(Steps); }
