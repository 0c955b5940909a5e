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

// clang-format off
enum Point {
    As1 = PatchGiven, As2, Bs2, Bs1, Bi1, Bi2, Cs1, Cs2, K1, K2, Ds1, Ds2, Ei1, Ei2, M, P1f, P2f, P1h, P2h, Es1,
    Es2, Omega1, Omega2, P3f, P4f, Sigma1, P3h, P4h, Di1, Di2, Fs2, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void BuildRaySections() {
    BuildPatchGiven(d, 72);
    ShadowOnHorizontal(d, As1, As2, Ah, Af);
    ShadowOnFrontal(d, Bs2, Bs1, Bh, Bf);
    ShadowOnHorizontal(d, Bi1, Bi2, Bh, Bf);
    ShadowOnHorizontal(d, Cs1, Cs2, Ch, Cf);
    d.Meet(K1, As1, d.Slope(As1, Bi1), AxisStart, 0);
    d.Meet(K2, Cs1, d.Slope(Cs1, Bi1), AxisStart, 0);
    ShadowOnHorizontal(d, Ds1, Ds2, Dh, Df);
    ShadowOnHorizontal(d, Ei1, Ei2, Eh, Ef);
    d.Meet(M, Ds1, d.Slope(Ds1, Ei1), As1, d.Slope(As1, Cs1));
    d.Meet(P1f, Ef, 1, Bf, d.Slope(Af, Bf));
    d.Meet(P2f, Ef, 1, Bf, d.Slope(Bf, Cf));
    d.Set(P1h, P[P1f].x, P[Bh].y + (P[P1f].x - P[Bh].x) * d.Slope(Ah, Bh));
    d.Set(P2h, P[P2f].x, P[Bh].y + (P[P2f].x - P[Bh].x) * d.Slope(Bh, Ch));
    d.Meet(Es1, Eh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Es2, P[Es1].x, P[P1f].y + P[Es1].x - P[P1f].x);
    d.Set(Omega1, -0.2 * P[P1f].x + 1.2 * P[P2f].x, -0.2 * P[P1f].y + 1.2 * P[P2f].y);
    d.Set(Omega2, -1.5 * P[P1f].x + 2.5 * P[Ef].x, -1.5 * P[P1f].y + 2.5 * P[Ef].y);
    d.Meet(P3f, Af, d.Slope(Af, Bf), Df, 1);
    d.Meet(P4f, Af, d.Slope(Af, Cf), Df, 1);
    d.Set(Sigma1, -0.5 * P[Df].x + 1.5 * P[P4f].x, -0.5 * P[Df].y + 1.5 * P[P4f].y);
    d.Set(P3h, P[P3f].x, P[Ah].y + (P[P3f].x - P[Ah].x) * d.Slope(Ah, Bh));
    d.Set(P4h, P[P4f].x, P[Ah].y + (P[P4f].x - P[Ah].x) * d.Slope(Ah, Ch));
    d.Meet(Di1, P4h, d.Slope(P3h, P4h), Dh, -1);
    d.Set(Di2, P[Di1].x, P[P3f].y + P[Di1].x - P[P3f].x);
    d.Meet(Fs2, Di2, d.Slope(Di2, Es2), Af, d.Slope(Af, Cf));
}

// The shadow of the patch on the planes: grey with a black outline.
void PatchShadow() {
    Select(ThinPen(Black));
    Select(UmbraBrush);
    d.Polygon({K1, Bs2, K2, Cs1, As1});
}

void PatchAndSegmentGiven() {
    SetCaption("    16.2   Способ  лучевых  сечений");
    BuildRaySections();
    d.Line(ThinPen(Black), AxisStart, AxisEnd);
    DrawPatchGiven(d, true);
    PatchGivenLabels(d, {8, -5}, {-14, 4}, 3);
    Text16_2Page1();
}

void RayOfA() {
    Select(ThinPen(Red));
    d.Line(Af, As2);
    d.Line(Ah, As1);
    d.Line(ThinPen(DarkGreen), As1, As2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {As2, As1, Ah, Af});
    d.IndexedNames(17, 12, {{d.Stored(As2), -2, -23, "A*", "2", 9, -14}, {d.Stored(As1), -3, 5, "A*", "1", 8, 14}});
    Text16_2Page2();
}

void RayOfB() {
    Select(ThinPen(Red));
    d.Line(Bf, Bi2);
    d.Line(Bh, Bi1);
    Select(ThinPen(DarkGreen));
    d.Line(Bi1, Bi2);
    d.Line(Bs2, Bs1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bi2, Bi1, Bh, Bf, Bs1, Bs2});
    d.IndexedNames(17, 12,
                   {{d.Stored(Bs1), -4, 4, "B*", "1", 6, 14},
                    {d.Stored(Bs2), -4, -22, "B*", "2", 6, -13},
                    {d.Stored(Bi2), -4, 4, "(B*)", "2", 9, 14},
                    {d.Stored(Bi1), -4, -22, "(B*)", "1", 10, -13}});
}

void RayOfC() {
    Select(ThinPen(Red));
    d.Line(Cf, Cs2);
    d.Line(Ch, Cs1);
    d.Line(ThinPen(DarkGreen), Cs1, Cs2);
    Select(ThinPen(Black));
    d.Path(d.Stored(Cs2), {{0, 0}, {15, -35}, {35, -35}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Cs2, Cs1, Ch, Cf});
    d.IndexedNames(17, 12, {{d.Stored(Cs2), 17, -58, "C*", "2", 27, -49}, {d.Stored(Cs1), -3, 5, "C*", "1", 8, 14}});
}

void ShadowOnP1() {
    d.Path(ThinPen(DarkBlue), {As1, Bi1, Cs1, As1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, K2});
}

void BrokenOnTheAxis() {
    Select(ThinPen(DarkBlue));
    d.Line(K1, Bs2);
    d.Line(K2, Bs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, K2, Bs2});
}

void PatchShadowAndAxis() {
    PatchShadow();
    d.Line(AxisStart, AxisEnd);
    d.Line(ThinPen(DarkGreen), Cs1, Cs2);
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), K1, Bi1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, K2, As1, Cs1, Bs2, Bi1});
}

// Everything below the top band is drawn afresh: the patch's shadow, the
// shortened axis and the given data.
void PatchShadowAlone() {
    WhiteToBottomRight(0, 70);
    PatchShadow();
    Select(ColorBrush(White));
    d.Line({AxisStart, 0, 0}, {AxisEnd, -60, 0});
    DrawPatchGiven(d, true);
    PatchGivenLabels(d, {8, -5}, {-4, 4}, 3);
    Text16_2Page2();
}

void RayOfE() {
    Select(ThinPen(Red));
    d.Path({Ef, Ei2, Ei1});
    d.Line(Eh, Ei1);
    Select(ThinPen(Black));
    d.Path(d.Stored(Ei2), {{0, 0}, {10, -45}, {40, -45}});
    d.Path(d.Stored(Ei1), {{0, 0}, {20, 45}, {50, 45}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ei2, Ei1, Ef, Eh});
    d.IndexedNames(16, 12,
                   {{d.Stored(Ei2), 15, -68, "(E*)", "2", 29, -60}, {d.Stored(Ei1), 25, 22, "(E*)", "1", 39, 31}});
}

void RayOfD() {
    Select(ThinPen(Red));
    d.Line(Df, Ds2);
    d.Line(Dh, Ds1);
    d.Line(ThinPen(DarkGreen), Ds1, Ds2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Df, Dh, Ds2, Ds1});
    d.IndexedNames(16, 12, {{d.Stored(Ds2), -3, -23, "D*", "2", 8, -13}, {d.Stored(Ds1), -1, 3, "D*", "1", 10, 13}});
}

void ShadowOfDEOnP1() {
    d.Line(ShadowLinePen, Ds1, M);
    d.Line(ThinPen(Black), M, Ei1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ds1, Ei1, M});
}

void PlaneOmegaThroughE() {
    d.Line(ThickPen(Red), Omega1, Omega2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, P2f, Ef});
    d.Labels(16, Times, Regular, {{P1f, -3, -23, "1''"}, {P2f, 6, -12, "2''"}});
    d.Labels(20, Symbol, Regular, {{Omega2, -18, -10, "W"}});
    Text16_2Page3();
}

void OmegaCutsPatch() {
    Select(ThinPen(DarkGreen));
    d.Line(P1f, P1h);
    d.Line(P2f, P2h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, P2f, P1h, P2h});
    d.Labels(16, Times, Regular, {{P1h, -12, 3, "1'"}, {P2h, 7, -7, "2'"}});
}

void SectionLine12() {
    d.Line(ThickPen(Red), P1h, P2h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Es1});
    d.IndexedNames(16, 12, {{d.Stored(Es1), -5, 5, "E*", "1", 5, 14}});
}

void ShadowEOnPatch() {
    d.Line(ThinPen(DarkGreen), Es1, Es2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Es1, Es2});
    d.IndexedNames(16, 12, {{d.Stored(Es2), -2, -22, "E*", "2", 8, -12}});
}

void PlaneSigmaThroughD() {
    d.Line(ThickPen(Red), Ds2, Sigma1);
    Select(ThinPen(DarkBlue));
    d.Line(Af, P3f);
    d.Line(Af, P4f);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Af, P3f, P4f, Ds2, Df});
    d.Labels(20, Symbol, Regular, {{Sigma1, -12, -18, "S"}});
    d.Labels(16, Times, Regular, {{P3f, -3, -23, "3''"}, {P4f, 6, -12, "4''"}});
    Text16_2Page4();
}

void SigmaCutsPatch() {
    Select(ThinPen(DarkGreen));
    d.Line(P3f, P3h);
    d.Line(P4f, P4h);
    Select(ThinPen(DarkBlue));
    d.Line(Ah, P3h);
    d.Line(Ah, P4h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3f, P4f, P3h, P4h, Ah});
    d.Labels(16, Times, Regular, {{P3h, -15, -10, "3'"}, {P4h, -4, 3, "4'"}});
}

void ImaginaryShadowOfD() {
    d.Line(ThickPen(Red), P4h, Di1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3h, P4h, Di1});
    d.IndexedNames(16, 12, {{d.Stored(Di1), -30, -18, "(D*)", "1", -15, -9}});
}

void ImaginaryDOnPatch() {
    d.Line(ThinPen(DarkGreen), Di1, Di2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Di2, Di1});
    d.IndexedNames(16, 12, {{d.Stored(Di2), -30, 0, "(D*)", "2", -15, 9}});
}

void ShadowLineToF() {
    d.Line(ThinPen(DarkBlue), Di2, Es2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Fs2, Di2, Es2});
    d.IndexedNames(16, 12, {{d.Stored(Fs2), -10, 7, "F*", "2", 0, 16}});
}

void ShadowOfDEOnPatch() {
    d.Line(ShadowLinePen, Es2, Fs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Es2, Fs2});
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
