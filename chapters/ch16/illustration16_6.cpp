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

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// ---------------------------------------------------------- the pyramid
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
    Break1, Break2, K,
};
// clang-format on

void ComputePyramid() {
    const double s = 1.8;
    d.Set(AxisL, 20, 340);
    d.Set(AxisR, 400, 340);
    d.Set(A1, 60 + 20 * s, 340 + 50 * s);
    d.Set(B1, tx[A1] + 25 * s, 340 + 110 * s);
    d.Set(D1, tx[B1] + 30 * s, 340 + 30 * s);
    d.Set(C1, tx[D1] + 40 * s, ty[A1] + 30 * s);
    for (int base : {A1, B1, D1, C1}) d.Set(base + 4, tx[base], 340);
    d.Meet(S1, A1, d.Slope(A1, C1), B1, d.Slope(B1, D1));
    d.Set(S2, tx[S1], 340 - 115 * s);
    d.Meet(SImag2, S2, 1, AxisL, 0);
    d.Set(SImag1, tx[SImag2], ty[S1] - (tx[SImag2] - tx[S1]));
    d.Meet(SReal1, S1, -1, AxisL, 0);
    d.Set(SReal2, tx[SReal1], ty[S2] + (tx[SReal1] - tx[S1]));
    d.Meet(Break1, A1, d.Slope(A1, SImag1), AxisL, 0);
    d.Meet(Break2, C1, d.Slope(C1, SImag1), AxisL, 0);
    d.Meet(K, S2, d.Slope(S2, C2), Break1, d.Slope(Break1, SReal2));
    CopyTableToDevice(0, 99);
}

// Step 0: the pyramid, the axis and the light sign.
void Pyramid0() {
    SetCaption("    16.6   Тень  пирамиды,  призмы");
    ComputePyramid();
    Line(AxisPen, DevicePt(AxisL), DevicePt(AxisR));
    Line(SignPen, Dev(60, 340), Dev(30, 310));
    Line(Dev(60, 340), Dev(30, 370));
    ClosedPath(OutlinePen, {DevicePt(A1), DevicePt(B1), DevicePt(C1), DevicePt(D1)});
    Line(DevicePt(A1), DevicePt(C1));
    Line(DevicePt(B1), DevicePt(D1));
    Path({DevicePt(A2), DevicePt(S2), DevicePt(C2), DevicePt(A2)});
    Line(DevicePt(S2), DevicePt(B2));
    Line(HiddenPen, DevicePt(S2), DevicePt(D2));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(A1), DevicePt(B1), DevicePt(D1), DevicePt(C1), DevicePt(S1), DevicePt(A2), DevicePt(B2),
          DevicePt(D2), DevicePt(C2), DevicePt(S2)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {{0, 0, 32, 293, "s''"},
              {0, 0, 32, 368, "s'"},
              LabelNear(DevicePt(A1), -20, -7, "A'"),
              LabelNear(DevicePt(B1), -22, -8, "B'"),
              LabelNear(DevicePt(C1), 4, -2, "C'"),
              LabelNear(DevicePt(D1), 6, -14, "D'"),
              LabelNear(DevicePt(S1), -1, 5, "S'"),
              {DevicePt(A2).x, 0, -8, 343, "A''"},
              {DevicePt(B2).x, 0, -8, 343, "B''"},
              {DevicePt(D2).x, 0, -8, 343, "D''"},
              {DevicePt(C1).x, 0, -14, 343, "C''"},
              LabelNear(DevicePt(S2), -25, -10, "S''")});
    Text16_6Page1();
}

// Step 1: the apex's shadows on both planes, (S*) imaginary on the plan.
void Pyramid1() {
    Line(RayPen, DevicePt(S2), DevicePt(SImag2));
    Line(DevicePt(S1), DevicePt(SImag1));
    Line(LinkPen, DevicePt(SImag1), DevicePt(SImag2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(SImag1), DevicePt(SImag2), DevicePt(S1), DevicePt(S2)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(SImag1), -12, -26, "(S*)"), LabelNear(DevicePt(SImag2), -12, 4, "(S*)")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(SImag1), 2, -16, "1"), LabelNear(DevicePt(SImag2), 2, 14, "2")});
}

// Step 2: the shadows of SC and SA on the horizontal plane alone.
void Pyramid2() {
    Line(RayPen, DevicePt(C1), DevicePt(SImag1));
    Line(DevicePt(A1), DevicePt(SImag1));
    Dots(BuildPen, ColorBrush(White), {DevicePt(C1), DevicePt(A1), DevicePt(SImag1)}, 2.5);
}

// Step 3: the real shadow S* of the apex on the frontal plane.
void Pyramid3() {
    Line(LinkPen, DevicePt(SReal1), DevicePt(SReal2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(SReal1), DevicePt(SReal2)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(SReal2), -1, -24, "S*"), LabelNear(DevicePt(SReal1), -1, 4, "S*")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(SReal2), 8, -14, "2"), LabelNear(DevicePt(SReal1), 8, 14, "1")});
}

// Step 4: the shadows of SA and SC on the frontal plane from the breaks.
void Pyramid4() {
    Line(RayPen, DevicePt(Break1), DevicePt(SReal2));
    Line(DevicePt(Break2), DevicePt(SReal2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(SReal2), DevicePt(Break1), DevicePt(Break2)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(Break1), -6, -18, "1"), LabelNear(DevicePt(Break2), 2, 4, "2")});
}

// Step 5: the cast shadow, broken on the axis; the pyramid hides 1-K.
void Pyramid5() {
    PolygonOf(ErasePen, CastBrush,
              {DevicePt(A1), DevicePt(Break1), DevicePt(C2), DevicePt(K), DevicePt(SReal2), DevicePt(Break2),
               DevicePt(C1), DevicePt(D1)});
    Line(DevicePt(Break1), DevicePt(SReal2));
    Line(RayPen, DevicePt(A1), DevicePt(SImag1));
    Line(DevicePt(C1), DevicePt(Break2));
    Line(DevicePt(S1), DevicePt(SImag1));
    Line(LinkPen, DevicePt(SReal1), DevicePt(SReal2));
    Path(AxisPen, {DevicePt(K), DevicePt(SReal2), DevicePt(Break2)});
    Line(DevicePt(C2), DevicePt(AxisR));
    Path(OutlinePen, {DevicePt(S2), DevicePt(C2), DevicePt(A2)});
    Path({DevicePt(A1), DevicePt(D1), DevicePt(C1)});
    Line(HiddenPen, DevicePt(Break1), DevicePt(K));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(A1), DevicePt(Break1), DevicePt(C2), DevicePt(SReal2), DevicePt(Break2), DevicePt(C1), DevicePt(D1),
          DevicePt(SImag1), DevicePt(SImag2), DevicePt(S2), DevicePt(D2), DevicePt(B2), DevicePt(A2), DevicePt(SReal1)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(D1), 6, -14, "D'"),
              LabelNear(DevicePt(SReal1), -1, 4, "S*"),
              {DevicePt(C1).x, 0, -14, 343, "C''"}});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(SReal1), 8, 14, "1")});
}

// Step 6: the own shadow, the face ADC seen in the plan.
void Pyramid6() {
    PolygonOf(ErasePen, OwnBrush, {DevicePt(A1), DevicePt(D1), DevicePt(C1)});
    Line(OutlinePen, DevicePt(S1), DevicePt(D1));
    ClosedPath(OutlinePen, {DevicePt(A1), DevicePt(D1), DevicePt(C1)});
    Line(RayPen, DevicePt(S1), DevicePt(SImag1));
    Dots(BuildPen, ColorBrush(White), {DevicePt(A1), DevicePt(C1), DevicePt(D1), DevicePt(S1)}, 2.5);
}

// ------------------------------------------------------------ the prism
// O-F1 is the axis where the horizontal plane meets the vertical one; "1"
// the break of the shadow of BC on that axis.
// clang-format off
enum : int {
    O, F1, F2, F3, F4, F5, SignP, SignS, SignS1, PA1, PB1, PC1, PA, PB, PC, BStar, CImag, CStar1, CStar2, Break,
};
// clang-format on

void ComputePrism() {
    const double s = 1.3, t = 1.56;
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    d.Set(O, 550, 320);
    d.Set(F1, tx[O] + 200 * s * cos30, ty[O] + 200 * s * sin30);
    d.Set(F2, tx[O], ty[O] - 120 * s);
    d.Set(F3, tx[F1], ty[F1] - 120 * s);
    d.Set(F4, tx[F1] - 120 * s * cos30, ty[F1] + 120 * s * sin30);
    d.Set(F5, tx[O] - 120 * s * cos30, ty[O] + 120 * s * sin30);
    d.Set(SignP, tx[F2] + 150, ty[F2] + 30 * s);
    d.Set(SignS, tx[SignP] - 30 * s, ty[SignP] - 30 * s);
    d.Set(SignS1, tx[SignP] - 30 * s, ty[SignP]);
    d.Set(PA1, tx[O] - 40 * t, ty[F5] + 5 * t);
    d.Set(PB1, tx[PA1] + 50 * t, ty[PA1] + 15 * t);
    d.Set(PC1, tx[PB1] + 25 * t, ty[PB1] - 30 * t);
    for (int foot : {PA1, PB1, PC1}) d.Set(foot + 3, tx[foot], ty[foot] - 115 * s);
    // The shadow on the horizontal plane of a point with its secondary
    // projection: the horizontal through the foot meets the ray of slope +1.
    d.Meet(BStar, PB1, 0, PB, 1);
    d.Meet(CImag, PC1, 0, PC, 1);
    d.Meet(CStar1, PC1, 0, O, d.Slope(O, F1));
    d.Set(CStar2, tx[CStar1], ty[PC] + (tx[CStar1] - tx[PC]));
    d.Meet(Break, BStar, d.Slope(BStar, CImag), O, d.Slope(O, F1));
    CopyTableToDevice(0, 99);
}

// Step 7: the prism beside the vertical plane, the light s and s'.
void Prism7() {
    ComputePrism();
    Line(AxisPen, DevicePt(O), DevicePt(F1));
    Path({DevicePt(O), DevicePt(F2), DevicePt(F3), DevicePt(F1), DevicePt(F4), DevicePt(F5), DevicePt(O)});
    Line(SignPen, DevicePt(SignP), DevicePt(SignS));
    Line(DevicePt(SignP), DevicePt(SignS1));
    Line(OutlinePen, DevicePt(PA1), DevicePt(PA));
    Line(DevicePt(PB1), DevicePt(PB));
    Path({DevicePt(PC1), DevicePt(PC), DevicePt(PA), DevicePt(PB), DevicePt(PC)});
    Path({DevicePt(PA1), DevicePt(PB1), DevicePt(PC1)});
    Line(HiddenPen, DevicePt(PC1), DevicePt(PA1));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(PA1), DevicePt(PB1), DevicePt(PC1), DevicePt(PA), DevicePt(PB), DevicePt(PC)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(PA1), -21, -9, "A'"),
              LabelNear(DevicePt(PB1), -4, 3, "B'"),
              LabelNear(DevicePt(PC1), -2, 4, "C'"),
              LabelNear(DevicePt(PA), -15, -10, "A"),
              LabelNear(DevicePt(PB), -8, -21, "B"),
              LabelNear(DevicePt(PC), -8, -21, "C"),
              {0, 0, 661, 203, "s'"},
              {0, 0, 661, 169, "s"}});
    Text16_6Page2();
}

// Step 8: the shadow B* of B on the horizontal plane.
void Prism8() {
    Line(RayPen, DevicePt(PB1), DevicePt(BStar));
    Line(DevicePt(PB), DevicePt(BStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(PB1), DevicePt(PB), DevicePt(BStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(BStar), -4, 4, "B*")});
}

// Step 9: the imaginary shadow (C*) beyond the axis, and B*-(C*).
void Prism9() {
    Line(RayPen, DevicePt(PC1), DevicePt(CImag));
    Line(DevicePt(PC), DevicePt(CImag));
    Line(BuildPen, DevicePt(BStar), DevicePt(CImag));
    Dots(BuildPen, ColorBrush(White), {DevicePt(PC1), DevicePt(PC), DevicePt(CImag)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(CImag), -10, -30, "(C*)")});
}

// Step 10: the real shadow of C on the vertical plane above C*1.
void Prism10() {
    Line(LinkPen, DevicePt(CStar1), DevicePt(CStar2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(CStar1), DevicePt(CStar2)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(CStar1), -12, 4, "C*"), LabelNear(DevicePt(CStar2), -9, -27, "C*")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(CStar1), -2, 14, "1"), LabelNear(DevicePt(CStar2), 1, -17, "2")});
}

// Step 11: the shadow of BC on the vertical plane, from the break 1, in
// the pen step 10 left (ThinPen(DarkBlue), the marks' outline).
void Prism11() {
    Line(DevicePt(Break), DevicePt(CStar2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(Break), DevicePt(CStar2)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(DevicePt(Break), 11, -8, "1")});
}

// Step 12: the cast shadow, partly on the vertical plane.
void Prism12() {
    PolygonOf(AxisPen, CastBrush,
              {DevicePt(PC1), DevicePt(CStar1), DevicePt(CStar2), DevicePt(Break), DevicePt(BStar), DevicePt(PB1)});
    Line(DevicePt(O), DevicePt(F1));
    Line(RayPen, DevicePt(PB), DevicePt(BStar));
    Line(DevicePt(CStar1), DevicePt(CImag));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(Break), DevicePt(CStar2), DevicePt(BStar), DevicePt(PB1), DevicePt(PC1), DevicePt(CStar1),
          DevicePt(CImag)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(PC1), -2, 4, "C'"), LabelNear(DevicePt(CStar1), -12, 4, "C*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(CStar1), -2, 14, "1")});
}

// Step 13: the own shadow, the face CBB'C'; its outline and the axis again
// in the pen the marks of step 12 left (ThinPen(DarkBlue)).
void Prism13() {
    Select(OwnBrush);
    PolygonOf({DevicePt(PC1), DevicePt(PC), DevicePt(PB), DevicePt(PB1)});
    Line(DevicePt(O), DevicePt(F1));
    Line(RayPen, DevicePt(PB), DevicePt(BStar));
    Line(HiddenPen, DevicePt(PC1), DevicePt(PA1));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(PC1), DevicePt(PC), DevicePt(PB), DevicePt(PB1), DevicePt(BStar), DevicePt(CStar1), DevicePt(PA1),
          DevicePt(Break)},
         2.5);
}

// clang-format off
const StepRoutine Steps[] = {
    Pyramid0, Pyramid1, Pyramid2, Pyramid3, Pyramid4, Pyramid5, Pyramid6,
    Prism7, Prism8, Prism9, Prism10, Prism11, Prism12, Prism13,
};
// clang-format on

}  // namespace

void Illustration16_6() { RunStep(Steps); }
