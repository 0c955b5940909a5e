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

constexpr Brush CastBrush = ColorBrush(8);
constexpr Brush OwnBrush = MidGreyBrush;

// ---------------------------------------------------------- the pyramid
// The axis X is y = 340; "1" and "2" are the breaks of the cast shadow on
// the axis, K the point where the pyramid begins to hide its shadow on the
// frontal plane.
enum : int {
    AxisL, AxisR, A1, B1, D1, C1, A2, B2, D2, C2, S1, S2,
    SImag2,   // (S*) on the frontal plane, on the axis
    SImag1,   // (S*) on the horizontal plane, above the axis
    SReal1,   // S* in the plan, on the axis
    SReal2,   // S* on the frontal plane
    Break1, Break2, K,
};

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
    Line(AxisPen, Q(AxisL), Q(AxisR));
    Line(SignPen, Dev(60, 340), Dev(30, 310));
    Line(Dev(60, 340), Dev(30, 370));
    ClosedPath(OutlinePen, {Q(A1), Q(B1), Q(C1), Q(D1)});
    Line(Q(A1), Q(C1));
    Line(Q(B1), Q(D1));
    Path({Q(A2), Q(S2), Q(C2), Q(A2)});
    Line(Q(S2), Q(B2));
    Line(HiddenPen, Q(S2), Q(D2));
    ShadowMarks(ColorBrush(14), {Q(A1), Q(B1), Q(D1), Q(C1), Q(S1), Q(A2), Q(B2), Q(D2), Q(C2), Q(S2)});
    NameLabels({{0, 0, 32, 293, "s''"},
                {0, 0, 32, 368, "s'"},
                {Q(A1).x, Q(A1).y, -20, -7, "A'"},
                {Q(B1).x, Q(B1).y, -22, -8, "B'"},
                {Q(C1).x, Q(C1).y, 4, -2, "C'"},
                {Q(D1).x, Q(D1).y, 6, -14, "D'"},
                {Q(S1).x, Q(S1).y, -1, 5, "S'"},
                {Q(A2).x, 0, -8, 343, "A''"},
                {Q(B2).x, 0, -8, 343, "B''"},
                {Q(D2).x, 0, -8, 343, "D''"},
                {Q(C1).x, 0, -14, 343, "C''"},
                {Q(S2).x, Q(S2).y, -25, -10, "S''"}});
    Text16_6Page1();
}

// Step 1: the apex's shadows on both planes, (S*) imaginary on the plan.
void Pyramid1() {
    Line(RayPen, Q(S2), Q(SImag2));
    Line(Q(S1), Q(SImag1));
    Line(LinkPen, Q(SImag1), Q(SImag2));
    ShadowMarks(ColorBrush(14), {Q(SImag1), Q(SImag2), Q(S1), Q(S2)});
    NameLabels({{Q(SImag1).x, Q(SImag1).y, -12, -26, "(S*)"}, {Q(SImag2).x, Q(SImag2).y, -12, 4, "(S*)"}});
    IndexLabels({{Q(SImag1).x, Q(SImag1).y, 2, -16, "1"}, {Q(SImag2).x, Q(SImag2).y, 2, 14, "2"}});
}

// Step 2: the shadows of SC and SA on the horizontal plane alone.
void Pyramid2() {
    Line(RayPen, Q(C1), Q(SImag1));
    Line(Q(A1), Q(SImag1));
    ShadowMarks(ColorBrush(14), {Q(C1), Q(A1), Q(SImag1)});
}

// Step 3: the real shadow S* of the apex on the frontal plane.
void Pyramid3() {
    Line(LinkPen, Q(SReal1), Q(SReal2));
    ShadowMarks(ColorBrush(14), {Q(SReal1), Q(SReal2)});
    NameLabels({{Q(SReal2).x, Q(SReal2).y, -1, -24, "S*"}, {Q(SReal1).x, Q(SReal1).y, -1, 4, "S*"}});
    IndexLabels({{Q(SReal2).x, Q(SReal2).y, 8, -14, "2"}, {Q(SReal1).x, Q(SReal1).y, 8, 14, "1"}});
}

// Step 4: the shadows of SA and SC on the frontal plane from the breaks.
void Pyramid4() {
    Line(RayPen, Q(Break1), Q(SReal2));
    Line(Q(Break2), Q(SReal2));
    ShadowMarks(ColorBrush(14), {Q(SReal2), Q(Break1), Q(Break2)});
    NumberLabels({{Q(Break1).x, Q(Break1).y, -6, -18, "1"}, {Q(Break2).x, Q(Break2).y, 2, 4, "2"}});
}

// Step 5: the cast shadow, broken on the axis; the pyramid hides 1-K.
void Pyramid5() {
    PolygonOf(ErasePen, CastBrush, {Q(A1), Q(Break1), Q(C2), Q(K), Q(SReal2), Q(Break2), Q(C1), Q(D1)});
    Line(Q(Break1), Q(SReal2));
    Line(RayPen, Q(A1), Q(SImag1));
    Line(Q(C1), Q(Break2));
    Line(Q(S1), Q(SImag1));
    Line(LinkPen, Q(SReal1), Q(SReal2));
    Path(AxisPen, {Q(K), Q(SReal2), Q(Break2)});
    Line(Q(C2), Q(AxisR));
    Path(OutlinePen, {Q(S2), Q(C2), Q(A2)});
    Path({Q(A1), Q(D1), Q(C1)});
    Line(HiddenPen, Q(Break1), Q(K));
    ShadowMarks(ColorBrush(14), {Q(A1), Q(Break1), Q(C2), Q(SReal2), Q(Break2), Q(C1), Q(D1), Q(SImag1),
                             Q(SImag2), Q(S2), Q(D2), Q(B2), Q(A2), Q(SReal1)});
    NameLabels({{Q(D1).x, Q(D1).y, 6, -14, "D'"},
                {Q(SReal1).x, Q(SReal1).y, -1, 4, "S*"},
                {Q(C1).x, 0, -14, 343, "C''"}});
    IndexLabels({{Q(SReal1).x, Q(SReal1).y, 8, 14, "1"}});
}

// Step 6: the own shadow, the face ADC seen in the plan.
void Pyramid6() {
    PolygonOf(ErasePen, OwnBrush, {Q(A1), Q(D1), Q(C1)});
    Line(OutlinePen, Q(S1), Q(D1));
    ClosedPath(OutlinePen, {Q(A1), Q(D1), Q(C1)});
    Line(RayPen, Q(S1), Q(SImag1));
    ShadowMarks(ColorBrush(14), {Q(A1), Q(C1), Q(D1), Q(S1)});
}

// ------------------------------------------------------------ the prism
// O-F1 is the axis where the horizontal plane meets the vertical one; "1"
// the break of the shadow of BC on that axis.
enum : int {
    O, F1, F2, F3, F4, F5, SignP, SignS, SignS1, PA1, PB1, PC1, PA, PB, PC, BStar, CImag, CStar1, CStar2, Break,
};

void ComputePrism() {
    const double s = 1.3, t = 1.56;
    const double c30 = std::cos(30 * Pi / 180), s30 = std::sin(30 * Pi / 180);
    d.Set(O, 550, 320);
    d.Set(F1, tx[O] + 200 * s * c30, ty[O] + 200 * s * s30);
    d.Set(F2, tx[O], ty[O] - 120 * s);
    d.Set(F3, tx[F1], ty[F1] - 120 * s);
    d.Set(F4, tx[F1] - 120 * s * c30, ty[F1] + 120 * s * s30);
    d.Set(F5, tx[O] - 120 * s * c30, ty[O] + 120 * s * s30);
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
    Line(AxisPen, Q(O), Q(F1));
    Path({Q(O), Q(F2), Q(F3), Q(F1), Q(F4), Q(F5), Q(O)});
    Line(SignPen, Q(SignP), Q(SignS));
    Line(Q(SignP), Q(SignS1));
    Line(OutlinePen, Q(PA1), Q(PA));
    Line(Q(PB1), Q(PB));
    Path({Q(PC1), Q(PC), Q(PA), Q(PB), Q(PC)});
    Path({Q(PA1), Q(PB1), Q(PC1)});
    Line(HiddenPen, Q(PC1), Q(PA1));
    ShadowMarks(ColorBrush(14), {Q(PA1), Q(PB1), Q(PC1), Q(PA), Q(PB), Q(PC)});
    NameLabels({{Q(PA1).x, Q(PA1).y, -21, -9, "A'"},
                {Q(PB1).x, Q(PB1).y, -4, 3, "B'"},
                {Q(PC1).x, Q(PC1).y, -2, 4, "C'"},
                {Q(PA).x, Q(PA).y, -15, -10, "A"},
                {Q(PB).x, Q(PB).y, -8, -21, "B"},
                {Q(PC).x, Q(PC).y, -8, -21, "C"},
                {0, 0, 661, 203, "s'"},
                {0, 0, 661, 169, "s"}});
    Text16_6Page2();
}

// Step 8: the shadow B* of B on the horizontal plane.
void Prism8() {
    Line(RayPen, Q(PB1), Q(BStar));
    Line(Q(PB), Q(BStar));
    ShadowMarks(ColorBrush(14), {Q(PB1), Q(PB), Q(BStar)});
    NameLabels({{Q(BStar).x, Q(BStar).y, -4, 4, "B*"}});
}

// Step 9: the imaginary shadow (C*) beyond the axis, and B*-(C*).
void Prism9() {
    Line(RayPen, Q(PC1), Q(CImag));
    Line(Q(PC), Q(CImag));
    Line(BuildPen, Q(BStar), Q(CImag));
    ShadowMarks(ColorBrush(14), {Q(PC1), Q(PC), Q(CImag)});
    NameLabels({{Q(CImag).x, Q(CImag).y, -10, -30, "(C*)"}});
}

// Step 10: the real shadow of C on the vertical plane above C*1.
void Prism10() {
    Line(LinkPen, Q(CStar1), Q(CStar2));
    ShadowMarks(ColorBrush(14), {Q(CStar1), Q(CStar2)});
    NameLabels({{Q(CStar1).x, Q(CStar1).y, -12, 4, "C*"}, {Q(CStar2).x, Q(CStar2).y, -9, -27, "C*"}});
    IndexLabels({{Q(CStar1).x, Q(CStar1).y, -2, 14, "1"}, {Q(CStar2).x, Q(CStar2).y, 1, -17, "2"}});
}

// Step 11: the shadow of BC on the vertical plane, from the break 1, in
// the pen step 10 left (ThinPen 4, the marks' outline).
void Prism11() {
    Line(Q(Break), Q(CStar2));
    ShadowMarks(ColorBrush(14), {Q(Break), Q(CStar2)});
    NumberLabels({{Q(Break).x, Q(Break).y, 11, -8, "1"}});
}

// Step 12: the cast shadow, partly on the vertical plane.
void Prism12() {
    PolygonOf(AxisPen, CastBrush, {Q(PC1), Q(CStar1), Q(CStar2), Q(Break), Q(BStar), Q(PB1)});
    Line(Q(O), Q(F1));
    Line(RayPen, Q(PB), Q(BStar));
    Line(Q(CStar1), Q(CImag));
    ShadowMarks(ColorBrush(14), {Q(Break), Q(CStar2), Q(BStar), Q(PB1), Q(PC1), Q(CStar1), Q(CImag)});
    NameLabels({{Q(PC1).x, Q(PC1).y, -2, 4, "C'"}, {Q(CStar1).x, Q(CStar1).y, -12, 4, "C*"}});
    IndexLabels({{Q(CStar1).x, Q(CStar1).y, -2, 14, "1"}});
}

// Step 13: the own shadow, the face CBB'C'; its outline and the axis again
// in the pen the marks of step 12 left (ThinPen 4).
void Prism13() {
    Select(OwnBrush);
    PolygonOf({Q(PC1), Q(PC), Q(PB), Q(PB1)});
    Line(Q(O), Q(F1));
    Line(RayPen, Q(PB), Q(BStar));
    Line(HiddenPen, Q(PC1), Q(PA1));
    ShadowMarks(ColorBrush(14), {Q(PC1), Q(PC), Q(PB), Q(PB1), Q(BStar), Q(CStar1), Q(PA1), Q(Break)});
}

const StepRoutine Steps[] = {
    Pyramid0, Pyramid1, Pyramid2, Pyramid3, Pyramid4, Pyramid5, Pyramid6,
    Prism7, Prism8, Prism9, Prism10, Prism11, Prism12, Prism13,
};

}  // namespace

void Illustration16_6() { RunStep(Steps); }
