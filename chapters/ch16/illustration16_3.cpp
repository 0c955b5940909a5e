// Illustration 16.3: the method of reverse rays.  From the shadows of a
// patch ABC and of a segment DE on the planes, rays drawn back from the
// points 1* and 2*, where the segment's shadow crosses those of the sides
// AC and BC, carry them onto the sides; the line 1'2' gives the shadow of
// DE on the patch.  Competing points L, N and P, T then show from which
// side the patch is seen lit, and its unlit plan is painted grey.
#include "chapters/ch16/ch16_1.h"

using namespace patch;

namespace {

// clang-format off
enum Point {
    As1 = PatchGiven, As2, Bs2, Bs1, Bi1, Bi2, Cs1, Cs2, K1, K2, Ds1, Ds2, Ei1, Ei2, S1, S1f, P1h, S2, P2h, Di1,
    Di2, Es1, Es2, P1f, R2, R1, Lf, Nh, Lh, Ph, Pf, Tf, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void BuildReverseRays() {
    BuildPatchGiven(d, 70);
    ShadowOnHorizontal(d, As1, As2, Ah, Af);
    ShadowOnFrontal(d, Bs2, Bs1, Bh, Bf);
    ShadowOnHorizontal(d, Bi1, Bi2, Bh, Bf);
    ShadowOnHorizontal(d, Cs1, Cs2, Ch, Cf);
    d.Meet(K1, As1, d.Slope(As1, Bi1), AxisStart, 0);
    d.Meet(K2, Cs1, d.Slope(Cs1, Bi1), AxisStart, 0);
    ShadowOnHorizontal(d, Ds1, Ds2, Dh, Df);
    ShadowOnHorizontal(d, Ei1, Ei2, Eh, Ef);
    d.Meet(S1, Ds1, d.Slope(Ds1, Ei1), As1, d.Slope(As1, Cs1));  // 1*
    d.Set(S1f, P[S1].x, P[AxisStart].y);
    d.Meet(P1h, S1, -1, Ah, d.Slope(Ah, Ch));
    d.Meet(S2, Ei1, d.Slope(Ei1, S1), Cs1, d.Slope(K2, Cs1));  // 2*
    d.Meet(P2h, S2, -1, Bh, d.Slope(Bh, Ch));
    d.Meet(Di1, Dh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Di2, P[Di1].x, P[Df].y + P[Di1].x - P[Df].x);
    d.Meet(Es1, Eh, -1, P1h, d.Slope(P1h, P2h));
    d.Set(Es2, P[Es1].x, P[Ef].y + P[Es1].x - P[Ef].x);
    d.Meet(P1f, Di2, d.Slope(Di2, Es2), Af, d.Slope(Af, Cf));
    d.Set(R2, 0.3 * P[Ef].x + 0.7 * P[Es2].x, 0.3 * P[Ef].y + 0.7 * P[Es2].y);
    d.Set(R1, 0.1 * P[Eh].x + 0.9 * P[Es1].x, 0.1 * P[Eh].y + 0.9 * P[Es1].y);
    d.Meet(Lf, Ef, 1, Af, d.Slope(Af, Bf));
    d.Set(Nh, P[Lf].x, P[Ah].y + (P[Lf].x - P[Ah].x) * d.Slope(Ah, Bh));
    d.Set(Lh, P[Lf].x, P[Eh].y - (P[Lf].x - P[Eh].x));
    d.Meet(Ph, Eh, -1, Ah, d.Slope(Ah, Bh));
    d.Set(Pf, P[Ph].x, P[Af].y + (P[Ph].x - P[Af].x) * d.Slope(Af, Bf));
    d.Set(Tf, P[Ph].x, P[Ef].y + P[Ph].x - P[Ef].x);
}

// The shadow of the patch, the shortened axis and the given data, as the
// illustration starts and again after the clear of ShadowOfDEOnPatch.
void GivenShadowAndData() {
    Select(ThinPen(Black));
    Select(UmbraBrush);
    d.Polygon({K1, Bs2, K2, Cs1, As1});
    Select(ColorBrush(White));
    d.Line({AxisStart, 0, 0}, {AxisEnd, -60, 0});
    DrawPatchGiven(d, false);
}

void GivenShadows() {
    SetCaption("    16.3   Способ  обратных  лучей");
    BuildReverseRays();
    GivenShadowAndData();
    d.Line(ThinPen(Red), Ef, Ei2);
    Select(ThinPen(DarkGreen));
    d.Line(Ei2, Ei1);
    d.Line(Ds1, Ds2);
    Select(ThinPen(Red));
    d.Line(Eh, Ei1);
    d.Line(Df, Ds2);
    d.Line(Dh, Ds1);
    d.Line(ShadowLinePen, Ds1, S1);
    Select(ThinPen(Black));
    d.Line(S1, Ei1);
    d.Path(d.Stored(Ei2), {{0, 0}, {10, -45}, {40, -45}});
    d.Path(d.Stored(Ei1), {{0, 0}, {20, 45}, {50, 45}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Dh, Eh, Df, Ef, Ei2, Ei1, Ds2, Ds1, S1});
    PatchGivenLabels(d, {3, -12}, {-14, 4}, 2);
    d.IndexedNames(17, 12,
                   {{d.Stored(Bs2), -12, -27, "B*", "2", -2, -18},
                    {d.Stored(Cs1), -11, 1, "C*", "1", -1, 9},
                    {d.Stored(As1), -23, -8, "A*", "1", -12, 1},
                    {d.Stored(Ei2), 15, -68, "(E*)", "2", 29, -60},
                    {d.Stored(Ei1), 25, 22, "(E*)", "1", 39, 31},
                    {d.Stored(Ds2), -3, -23, "D*", "2", 8, -13},
                    {d.Stored(Ds1), -1, 3, "D*", "1", 10, 13}});
    d.Labels(15, Times, Regular, {{S1, -2, 3, "1*"}});
    Text16_3Page1();
}

void ReverseRayFrom1() {
    d.Line(ThinPen(Red), S1, P1h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1, P1h});
    d.Labels(15, Times, Regular, {{P1h, -2, 4, "1'"}});
    Text16_3Page2();
}

void ReverseRayFrom2() {
    d.Line(ThinPen(Black), Ei1, S2);
    d.Line(ThinPen(Red), S2, P2h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S2, P2h, Ei1});
    d.Labels(15, Times, Regular, {{S2, 0, 3, "2*"}, {P2h, 2, 2, "2'"}});
}

void ImaginaryShadowOfDOnP1() {
    d.Line(ThinPen(DarkBlue), P2h, Di1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Di1, P2h, P1h});
    d.IndexedNames(16, 12, {{d.Stored(Di1), -30, -18, "(D*)", "1", -15, -9}});
}

void ImaginaryShadowOfDOnP2() {
    d.Line(ThinPen(DarkGreen), Di1, Di2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Di1, Di2});
    d.IndexedNames(16, 12, {{d.Stored(Di2), -30, 0, "(D*)", "2", -15, 9}});
}

void FrontalProjectionOf1() {
    d.Line(ThinPen(DarkGreen), S1, S1f);
    d.Line(ThinPen(Red), S1f, P1f);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, S1});
    d.Labels(15, Times, Regular, {{P1f, -8, 7, "1''"}});
}

void ShadowOfEOnP2() {
    d.Line(ShadowLinePen, P1f, Es2);
    d.Line(ThinPen(DarkBlue), P1f, Di2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, Di2, Es2});
    d.IndexedNames(16, 12, {{d.Stored(Es2), -2, -22, "E*", "2", 8, -12}});
}

void ShadowOfEOnP1() {
    d.Line(ThinPen(DarkGreen), Es2, Es1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Es2, Es1});
    d.IndexedNames(16, 12, {{d.Stored(Es1), -5, 5, "E*", "1", 4, 14}});
}

void ShadowOfDEOnPatch() {
    ClearScreen();
    GivenShadowAndData();
    Select(ShadowLinePen);
    d.Line(Ds1, S1);
    d.Line(P1f, Es2);
    PatchGivenLabels(d, {3, -12}, {-14, 4}, 2);
    Text16_3Page3();
}

// The head of a view arrow on a link line (ThickPen(DarkGreen)): its tip `tip`
// design units below the axis (above it when negative), its strokes 12
// units further from the axis and 5 units to either side.
void ViewArrow(double x, double tip) {
    const double back = tip + (tip > 0 ? 12 : -12);
    Select(ThickPen(DarkGreen));
    d.Path(Pt{x, P[AxisStart].y}, {{-5, back}, {0, tip}, {5, back}});
}

void CompetingPointsLN() {
    d.Line(ThinPen(Black), {Lf, 0, 0}, {Lf, -100, 0});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(Ef, R2);
    d.Line(Eh, R1);
    d.Dot(Lf);
    d.Labels(16, Times, Italic, {{Lf, -95, -17, "L'' = N''"}});
}

void LNSeenFromAbove() {
    d.Line(ThinPen(DarkGreen), Lf, Lh);
    ViewArrow(P[Lh].x, 50);
    Select(ThinPen(Red));
    d.Dots({Lf, Nh, Lh});
    d.Labels(16, Times, Italic, {{Pt{P[Lh].x, P[Nh].y}, -23, 1, "N'"}, {d.Stored(Lh), -3, 5, "L'"}});
}

void CompetingPointsPT() {
    Select(ThinPen(Black));
    d.Path(d.Stored(Ph), {{0, 0}, {25, 50}, {78, 50}});
    Select(ThinPen(Purple));
    Select(ColorBrush(Purple));
    d.Dot(Ph);
    d.Labels(16, Times, Italic, {{Ph, 30, 33, "P' = T'"}});
}

void PTSeenFromFront() {
    d.Line(ThinPen(DarkGreen), Ph, Pf);
    ViewArrow(P[Ph].x, -40);
    Select(ThinPen(Purple));
    d.Dots({Ph, Pf, Tf});
    d.Labels(16, Times, Italic, {{Pt{P[Ph].x, P[Pf].y}, 8, -8, "P''"}, {Pt{P[Ph].x, P[Tf].y}, 8, -8, "T''"}});
}

// The plan of the patch shows its unlit side: painted grey, with the links
// and the ray that cross it drawn again on top.
void UnlitPlan() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(LightGrey));
    d.Polygon({Ah, Bh, Ch});
    Select(ThinPen(DarkGreen));
    d.Line(Lf, Lh);
    d.Line(Ph, Pf);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(Eh, R1);
    d.Dots({Lf, Nh, Lh});
    d.Dots(ThinPen(Purple), ColorBrush(Purple), {Ph, Pf, Tf});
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
