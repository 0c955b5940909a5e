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

constexpr int StepCount = 21;

enum Point {
    As1 = PatchGiven, As2, Bs2, Bs1, Bi1, Bi2, Cs1, Cs2, K1, K2, Ds1, Ds2, Ei1, Ei2, M, P1f, P2f, P1h, P2h, Es1,
    Es2, Omega1, Omega2, P3f, P4f, Sigma1, P3h, P4h, Di1, Di2, Fs2,
};

void Build() {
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
    UseThinPen(0);
    SelectSlot(UmbraBrush);
    PolygonThrough({QuadPt(K1), QuadPt(Bs2), QuadPt(K2), QuadPt(Cs1), QuadPt(As1)});
}

void Step0() {
    SetCaption("    16.2   Способ  лучевых  сечений");
    Build();
    TableToQuadPts(0, 99);
    Line(ThinSlot(0), QuadPt(AxisStart), QuadPt(AxisEnd));
    DrawPatchGiven(true);
    PatchGivenLabels({8, -5}, {-14, 4}, 3);
    Text16_2Page1();
}

void Step1() {
    UseThinPen(9);
    Line(QuadPt(Af), QuadPt(As2));
    Line(QuadPt(Ah), QuadPt(As1));
    Line(ThinSlot(2), QuadPt(As1), QuadPt(As2));
    OpenMarks({QuadPt(As2), QuadPt(As1), QuadPt(Ah), QuadPt(Af)});
    ShadowNames(17, 12, {{QuadPt(As2), -2, -23, "A*", "2", 9, -14}, {QuadPt(As1), -3, 5, "A*", "1", 8, 14}});
    Text16_2Page2();
}

void Step2() {
    UseThinPen(9);
    Line(QuadPt(Bf), QuadPt(Bi2));
    Line(QuadPt(Bh), QuadPt(Bi1));
    UseThinPen(2);
    Line(QuadPt(Bi1), QuadPt(Bi2));
    Line(QuadPt(Bs2), QuadPt(Bs1));
    OpenMarks({QuadPt(Bi2), QuadPt(Bi1), QuadPt(Bh), QuadPt(Bf), QuadPt(Bs1), QuadPt(Bs2)});
    ShadowNames(17, 12, {{QuadPt(Bs1), -4, 4, "B*", "1", 6, 14}, {QuadPt(Bs2), -4, -22, "B*", "2", 6, -13},
                         {QuadPt(Bi2), -4, 4, "(B*)", "2", 9, 14}, {QuadPt(Bi1), -4, -22, "(B*)", "1", 10, -13}});
}

void Step3() {
    UseThinPen(9);
    Line(QuadPt(Cf), QuadPt(Cs2));
    Line(QuadPt(Ch), QuadPt(Cs1));
    Line(ThinSlot(2), QuadPt(Cs1), QuadPt(Cs2));
    Path(ThinSlot(0), {QuadPt(Cs2), ShiftedBy(QuadPt(Cs2), 15, -35), ShiftedBy(QuadPt(Cs2), 35, -35)});
    OpenMarks({QuadPt(Cs2), QuadPt(Cs1), QuadPt(Ch), QuadPt(Cf)});
    ShadowNames(17, 12, {{QuadPt(Cs2), 17, -58, "C*", "2", 27, -49}, {QuadPt(Cs1), -3, 5, "C*", "1", 8, 14}});
}

void Step4() {
    ClosedPath(ThinSlot(4), {QuadPt(As1), QuadPt(Bi1), QuadPt(Cs1)});
    OpenMarks({QuadPt(K1), QuadPt(K2)});
}

void Step5() {
    UseThinPen(4);
    Line(QuadPt(K1), QuadPt(Bs2));
    Line(QuadPt(K2), QuadPt(Bs2));
    OpenMarks({QuadPt(K1), QuadPt(K2), QuadPt(Bs2)});
}

void Step6() {
    PatchShadow();
    Line(QuadPt(AxisStart), QuadPt(AxisEnd));
    Line(ThinSlot(2), QuadPt(Cs1), QuadPt(Cs2));
    UseBrush(14);
    Line(ThinSlot(4), QuadPt(K1), QuadPt(Bi1));
    OpenMarks({QuadPt(K1), QuadPt(K2), QuadPt(As1), QuadPt(Cs1), QuadPt(Bs2), QuadPt(Bi1)});
}

// Everything below the top band is drawn afresh: the patch's shadow, the
// shortened axis and the given data.
void Step7() {
    WhiteRectPx(0, Sy(70), ScreenWidth, ScreenHeight);
    PatchShadow();
    UseBrush(14);
    Line(QuadPt(AxisStart), ShiftedBy(QuadPt(AxisEnd), -60, 0));
    DrawPatchGiven(true);
    PatchGivenLabels({8, -5}, {-4, 4}, 3);
    Text16_2Page2();
}

void Step8() {
    UseThinPen(9);
    Path({QuadPt(Ef), QuadPt(Ei2), QuadPt(Ei1)});
    Line(QuadPt(Eh), QuadPt(Ei1));
    UseThinPen(0);
    Path({QuadPt(Ei2), ShiftedBy(QuadPt(Ei2), 10, -45), ShiftedBy(QuadPt(Ei2), 40, -45)});
    Path({QuadPt(Ei1), ShiftedBy(QuadPt(Ei1), 20, 45), ShiftedBy(QuadPt(Ei1), 50, 45)});
    OpenMarks({QuadPt(Ei2), QuadPt(Ei1), QuadPt(Ef), QuadPt(Eh)});
    ShadowNames(16, 12, {{QuadPt(Ei2), 15, -68, "(E*)", "2", 29, -60}, {QuadPt(Ei1), 25, 22, "(E*)", "1", 39, 31}});
}

void Step9() {
    UseThinPen(9);
    Line(QuadPt(Df), QuadPt(Ds2));
    Line(QuadPt(Dh), QuadPt(Ds1));
    Line(ThinSlot(2), QuadPt(Ds1), QuadPt(Ds2));
    OpenMarks({QuadPt(Df), QuadPt(Dh), QuadPt(Ds2), QuadPt(Ds1)});
    ShadowNames(16, 12, {{QuadPt(Ds2), -3, -23, "D*", "2", 8, -13}, {QuadPt(Ds1), -1, 3, "D*", "1", 10, 13}});
}

void Step10() {
    Line(ShadowPen, QuadPt(Ds1), QuadPt(M));
    Line(ThinSlot(0), QuadPt(M), QuadPt(Ei1));
    OpenMarks({QuadPt(Ds1), QuadPt(Ei1), QuadPt(M)});
}

void Step11() {
    Line(ThickSlot(9), QuadPt(Omega1), QuadPt(Omega2));
    OpenMarks({QuadPt(P1f), QuadPt(P2f), QuadPt(Ef)});
    UprightLabels(16, {QuadLabel(P1f, -3, -23, "1''"), QuadLabel(P2f, 6, -12, "2''")});
    Labels(20, 1, 0, {QuadLabel(Omega2, -18, -10, "W")});
    Text16_2Page3();
}

void Step12() {
    UseThinPen(2);
    Line(QuadPt(P1f), QuadPt(P1h));
    Line(QuadPt(P2f), QuadPt(P2h));
    OpenMarks({QuadPt(P1f), QuadPt(P2f), QuadPt(P1h), QuadPt(P2h)});
    UprightLabels(16, {QuadLabel(P1h, -12, 3, "1'"), QuadLabel(P2h, 7, -7, "2'")});
}

void Step13() {
    Line(ThickSlot(9), QuadPt(P1h), QuadPt(P2h));
    OpenMarks({QuadPt(Es1)});
    ShadowNames(16, 12, {{QuadPt(Es1), -5, 5, "E*", "1", 5, 14}});
}

void Step14() {
    Line(ThinSlot(2), QuadPt(Es1), QuadPt(Es2));
    OpenMarks({QuadPt(Es1), QuadPt(Es2)});
    ShadowNames(16, 12, {{QuadPt(Es2), -2, -22, "E*", "2", 8, -12}});
}

void Step15() {
    Line(ThickSlot(9), QuadPt(Ds2), QuadPt(Sigma1));
    UseThinPen(4);
    Line(QuadPt(Af), QuadPt(P3f));
    Line(QuadPt(Af), QuadPt(P4f));
    OpenMarks({QuadPt(Af), QuadPt(P3f), QuadPt(P4f), QuadPt(Ds2), QuadPt(Df)});
    Labels(20, 1, 0, {QuadLabel(Sigma1, -12, -18, "S")});
    UprightLabels(16, {QuadLabel(P3f, -3, -23, "3''"), QuadLabel(P4f, 6, -12, "4''")});
    Text16_2Page4();
}

void Step16() {
    UseThinPen(2);
    Line(QuadPt(P3f), QuadPt(P3h));
    Line(QuadPt(P4f), QuadPt(P4h));
    UseThinPen(4);
    Line(QuadPt(Ah), QuadPt(P3h));
    Line(QuadPt(Ah), QuadPt(P4h));
    OpenMarks({QuadPt(P3f), QuadPt(P4f), QuadPt(P3h), QuadPt(P4h), QuadPt(Ah)});
    UprightLabels(16, {QuadLabel(P3h, -15, -10, "3'"), QuadLabel(P4h, -4, 3, "4'")});
}

void Step17() {
    Line(ThickSlot(9), QuadPt(P4h), QuadPt(Di1));
    OpenMarks({QuadPt(P3h), QuadPt(P4h), QuadPt(Di1)});
    ShadowNames(16, 12, {{QuadPt(Di1), -30, -18, "(D*)", "1", -15, -9}});
}

void Step18() {
    Line(ThinSlot(2), QuadPt(Di1), QuadPt(Di2));
    OpenMarks({QuadPt(Di2), QuadPt(Di1)});
    ShadowNames(16, 12, {{QuadPt(Di2), -30, 0, "(D*)", "2", -15, 9}});
}

void Step19() {
    Line(ThinSlot(4), QuadPt(Di2), QuadPt(Es2));
    OpenMarks({QuadPt(Fs2), QuadPt(Di2), QuadPt(Es2)});
    ShadowNames(16, 12, {{QuadPt(Fs2), -10, 7, "F*", "2", 0, 16}});
}

void Step20() {
    Line(ShadowPen, QuadPt(Es2), QuadPt(Fs2));
    OpenMarks({QuadPt(Es2), QuadPt(Fs2)});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
};

}  // namespace

void Illustration16_2() { RunStep(Steps); }
