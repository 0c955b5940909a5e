// Illustration 16.6: the shadows of a pyramid and of a prism.  Steps 0-6,
// the left half: a pyramid ABCDS on the horizontal plane in two views; the
// apex casts an imaginary shadow on the horizontal plane and a real one on
// the frontal plane, so the cast shadow breaks on the axis; then the own
// shadow.  Steps 7-13, the right half: a right triangular prism in
// axonometry beside a vertical plane, lit along s with its secondary
// projection s'; its shadow falls partly on the vertical plane.  The screen
// is never cleared; step 7 replaces the point table.
#include "chapters/ch16/ch16_6.h"

#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// ---------------------------------------------------------- the pyramid
namespace pyramid {

// The axis X is y = 340; "1" and "2" are the breaks of the cast shadow on
// the axis, K the point where the pyramid begins to hide its shadow on the
// frontal plane.
// clang-format off
enum : int {
    AxisL, AxisR, A1, B1, D1, C1, A2, B2, D2, C2, S1, S2,
    SImag2,   // (S*) on the frontal plane, on the axis
    SImag1,   // (S*) on the horizontal plane, above the axis
    SReal1,   // S* in the plan, on the axis
    SReal2,   // S* on the frontal plane
    Break1, Break2, K, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

void ComputePyramid() {
    const double s = 1.8;
    d.Set(AxisL, 20, 340);
    d.Set(AxisR, 400, 340);
    d.Set(A1, 60 + 20 * s, 340 + 50 * s);
    d.Set(B1, P[A1].x + 25 * s, 340 + 110 * s);
    d.Set(D1, P[B1].x + 30 * s, 340 + 30 * s);
    d.Set(C1, P[D1].x + 40 * s, P[A1].y + 30 * s);
    for (int base : {A1, B1, D1, C1}) d.Set(base + 4, P[base].x, 340);
    d.Meet(S1, A1, d.Slope(A1, C1), B1, d.Slope(B1, D1));
    d.Set(S2, P[S1].x, 340 - 115 * s);
    d.Meet(SImag2, S2, 1, AxisL, 0);
    d.Set(SImag1, P[SImag2].x, P[S1].y - (P[SImag2].x - P[S1].x));
    d.Meet(SReal1, S1, -1, AxisL, 0);
    d.Set(SReal2, P[SReal1].x, P[S2].y + (P[SReal1].x - P[S1].x));
    d.Meet(Break1, A1, d.Slope(A1, SImag1), AxisL, 0);
    d.Meet(Break2, C1, d.Slope(C1, SImag1), AxisL, 0);
    d.Meet(K, S2, d.Slope(S2, C2), Break1, d.Slope(Break1, SReal2));
}

// Step 0: the pyramid, the axis and the light sign.
void Pyramid0() {
    SetCaption("    16.6   Тень  пирамиды,  призмы");
    ComputePyramid();
    d.Line(AxisPen, AxisL, AxisR);
    d.Line(SignPen, Pt{60, 340}, Pt{30, 310});
    d.Line(Pt{60, 340}, Pt{30, 370});
    d.Path(OutlinePen, {A1, B1, C1, D1, A1});
    d.Line(A1, C1);
    d.Line(B1, D1);
    d.Path({A2, S2, C2, A2});
    d.Line(S2, B2);
    d.Line(HiddenPen, S2, D2);
    d.Dots(BuildPen, ColorBrush(White), {A1, B1, D1, C1, S1, A2, B2, D2, C2, S2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{0, 0}, 32, 293, "s''"},
              {Pt{0, 0}, 32, 368, "s'"},
              {d.Stored(A1), -20, -7, "A'"},
              {d.Stored(B1), -22, -8, "B'"},
              {d.Stored(C1), 4, -2, "C'"},
              {d.Stored(D1), 6, -14, "D'"},
              {d.Stored(S1), -1, 5, "S'"},
              {Pt{P[A2].x, 0}, -8, 343, "A''"},
              {Pt{P[B2].x, 0}, -8, 343, "B''"},
              {Pt{P[D2].x, 0}, -8, 343, "D''"},
              {Pt{P[C1].x, 0}, -14, 343, "C''"},
              {d.Stored(S2), -25, -10, "S''"}});
    Text16_6Page1();
}

// Step 1: the apex's shadows on both planes, (S*) imaginary on the plan.
void Pyramid1() {
    d.Line(RayPen, S2, SImag2);
    d.Line(S1, SImag1);
    d.Line(LinkPen, SImag1, SImag2);
    d.Dots(BuildPen, ColorBrush(White), {SImag1, SImag2, S1, S2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{SImag1, -12, -26, "(S*)"}, {SImag2, -12, 4, "(S*)"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{SImag1, 2, -16, "1"}, {SImag2, 2, 14, "2"}});
}

// Step 2: the shadows of SC and SA on the horizontal plane alone.
void Pyramid2() {
    d.Line(RayPen, C1, SImag1);
    d.Line(A1, SImag1);
    d.Dots(BuildPen, ColorBrush(White), {C1, A1, SImag1}, 2.5);
}

// Step 3: the real shadow S* of the apex on the frontal plane.
void Pyramid3() {
    d.Line(LinkPen, SReal1, SReal2);
    d.Dots(BuildPen, ColorBrush(White), {SReal1, SReal2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{SReal2, -1, -24, "S*"}, {SReal1, -1, 4, "S*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{SReal2, 8, -14, "2"}, {SReal1, 8, 14, "1"}});
}

// Step 4: the shadows of SA and SC on the frontal plane from the breaks.
void Pyramid4() {
    d.Line(RayPen, Break1, SReal2);
    d.Line(Break2, SReal2);
    d.Dots(BuildPen, ColorBrush(White), {SReal2, Break1, Break2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Break1, -6, -18, "1"}, {Break2, 2, 4, "2"}});
}

// Step 5: the cast shadow, broken on the axis; the pyramid hides 1-K.
void Pyramid5() {
    Select(ErasePen);
    Select(CastBrush);
    d.Polygon({A1, Break1, C2, K, SReal2, Break2, C1, D1});
    d.Line(Break1, SReal2);
    d.Line(RayPen, A1, SImag1);
    d.Line(C1, Break2);
    d.Line(S1, SImag1);
    d.Line(LinkPen, SReal1, SReal2);
    d.Path(AxisPen, {K, SReal2, Break2});
    d.Line(C2, AxisR);
    d.Path(OutlinePen, {S2, C2, A2});
    d.Path({A1, D1, C1});
    d.Line(HiddenPen, Break1, K);
    d.Dots(BuildPen, ColorBrush(White),
           {A1, Break1, C2, SReal2, Break2, C1, D1, SImag1, SImag2, S2, D2, B2, A2, SReal1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(D1), 6, -14, "D'"}, {d.Stored(SReal1), -1, 4, "S*"}, {Pt{P[C1].x, 0}, -14, 343, "C''"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{SReal1, 8, 14, "1"}});
}

// Step 6: the own shadow, the face ADC seen in the plan.
void Pyramid6() {
    Select(ErasePen);
    Select(OwnBrush);
    d.Polygon({A1, D1, C1});
    d.Line(OutlinePen, S1, D1);
    d.Path(OutlinePen, {A1, D1, C1, A1});
    d.Line(RayPen, S1, SImag1);
    d.Dots(BuildPen, ColorBrush(White), {A1, C1, D1, S1}, 2.5);
}

}  // namespace pyramid

// ------------------------------------------------------------ the prism
namespace prism {

// O-F1 is the axis where the horizontal plane meets the vertical one; "1"
// the break of the shadow of BC on that axis.
// clang-format off
enum : int {
    O, F1, F2, F3, F4, F5, SignP, SignS, SignS1, PA1, PB1, PC1, PA, PB, PC, BStar, CImag, CStar1, CStar2, Break, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

void ComputePrism() {
    const double s = 1.3, t = 1.56;
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    d.Set(O, 550, 320);
    d.Set(F1, P[O].x + 200 * s * cos30, P[O].y + 200 * s * sin30);
    d.Set(F2, P[O].x, P[O].y - 120 * s);
    d.Set(F3, P[F1].x, P[F1].y - 120 * s);
    d.Set(F4, P[F1].x - 120 * s * cos30, P[F1].y + 120 * s * sin30);
    d.Set(F5, P[O].x - 120 * s * cos30, P[O].y + 120 * s * sin30);
    d.Set(SignP, P[F2].x + 150, P[F2].y + 30 * s);
    d.Set(SignS, P[SignP].x - 30 * s, P[SignP].y - 30 * s);
    d.Set(SignS1, P[SignP].x - 30 * s, P[SignP].y);
    d.Set(PA1, P[O].x - 40 * t, P[F5].y + 5 * t);
    d.Set(PB1, P[PA1].x + 50 * t, P[PA1].y + 15 * t);
    d.Set(PC1, P[PB1].x + 25 * t, P[PB1].y - 30 * t);
    for (int foot : {PA1, PB1, PC1}) d.Set(foot + 3, P[foot].x, P[foot].y - 115 * s);
    // The shadow on the horizontal plane of a point with its secondary
    // projection: the horizontal through the foot meets the ray of slope +1.
    d.Meet(BStar, PB1, 0, PB, 1);
    d.Meet(CImag, PC1, 0, PC, 1);
    d.Meet(CStar1, PC1, 0, O, d.Slope(O, F1));
    d.Set(CStar2, P[CStar1].x, P[PC].y + (P[CStar1].x - P[PC].x));
    d.Meet(Break, BStar, d.Slope(BStar, CImag), O, d.Slope(O, F1));
}

// Step 7: the prism beside the vertical plane, the light s and s'.
void Prism7() {
    ComputePrism();
    d.Line(AxisPen, O, F1);
    d.Path({O, F2, F3, F1, F4, F5, O});
    d.Line(SignPen, SignP, SignS);
    d.Line(SignP, SignS1);
    d.Line(OutlinePen, PA1, PA);
    d.Line(PB1, PB);
    d.Path({PC1, PC, PA, PB, PC});
    d.Path({PA1, PB1, PC1});
    d.Line(HiddenPen, PC1, PA1);
    d.Dots(BuildPen, ColorBrush(White), {PA1, PB1, PC1, PA, PB, PC}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(PA1), -21, -9, "A'"},
              {d.Stored(PB1), -4, 3, "B'"},
              {d.Stored(PC1), -2, 4, "C'"},
              {d.Stored(PA), -15, -10, "A"},
              {d.Stored(PB), -8, -21, "B"},
              {d.Stored(PC), -8, -21, "C"},
              {Pt{0, 0}, 661, 203, "s'"},
              {Pt{0, 0}, 661, 169, "s"}});
    Text16_6Page2();
}

// Step 8: the shadow B* of B on the horizontal plane.
void Prism8() {
    d.Line(RayPen, PB1, BStar);
    d.Line(PB, BStar);
    d.Dots(BuildPen, ColorBrush(White), {PB1, PB, BStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{BStar, -4, 4, "B*"}});
}

// Step 9: the imaginary shadow (C*) beyond the axis, and B*-(C*).
void Prism9() {
    d.Line(RayPen, PC1, CImag);
    d.Line(PC, CImag);
    d.Line(BuildPen, BStar, CImag);
    d.Dots(BuildPen, ColorBrush(White), {PC1, PC, CImag}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{CImag, -10, -30, "(C*)"}});
}

// Step 10: the real shadow of C on the vertical plane above C*1.
void Prism10() {
    d.Line(LinkPen, CStar1, CStar2);
    d.Dots(BuildPen, ColorBrush(White), {CStar1, CStar2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{CStar1, -12, 4, "C*"}, {CStar2, -9, -27, "C*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{CStar1, -2, 14, "1"}, {CStar2, 1, -17, "2"}});
}

// Step 11: the shadow of BC on the vertical plane, from the break 1, in
// the pen step 10 left (ThinPen(DarkBlue), the marks' outline).
void Prism11() {
    d.Line(Break, CStar2);
    d.Dots(BuildPen, ColorBrush(White), {Break, CStar2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Break, 11, -8, "1"}});
}

// Step 12: the cast shadow, partly on the vertical plane.
void Prism12() {
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({PC1, CStar1, CStar2, Break, BStar, PB1});
    d.Line(O, F1);
    d.Line(RayPen, PB, BStar);
    d.Line(CStar1, CImag);
    d.Dots(BuildPen, ColorBrush(White), {Break, CStar2, BStar, PB1, PC1, CStar1, CImag}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{PC1, -2, 4, "C'"}, {CStar1, -12, 4, "C*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{CStar1, -2, 14, "1"}});
}

// Step 13: the own shadow, the face CBB'C'; its outline and the axis again
// in the pen the marks of step 12 left (ThinPen(DarkBlue)).
void Prism13() {
    Select(OwnBrush);
    d.Polygon({PC1, PC, PB, PB1});
    d.Line(O, F1);
    d.Line(RayPen, PB, BStar);
    d.Line(HiddenPen, PC1, PA1);
    d.Dots(BuildPen, ColorBrush(White), {PC1, PC, PB, PB1, BStar, CStar1, PA1, Break}, 2.5);
}

}  // namespace prism

using namespace pyramid;
using namespace prism;

// clang-format off
const StepRoutine Steps[] = {
    Pyramid0, Pyramid1, Pyramid2, Pyramid3, Pyramid4, Pyramid5, Pyramid6,
    Prism7, Prism8, Prism9, Prism10, Prism11, Prism12, Prism13,
};
// clang-format on

}  // namespace

void Illustration16_6() { RunStep(Steps); }
