// Illustration 15.18: the relative position of figures in perspective, in
// three problems: a line meeting a vertical plane (steps 0-4, by the
// secondary projections), a line meeting an inclined plane (steps 5-10, by
// a vertical auxiliary plane through the line), and the line of
// intersection of two planes (steps 11-18, by the common point of their
// traces and the meet Q of their vanishing lines).  Hidden pieces are drawn
// over in white and again dashed.  Points in design units in tx, ty; each
// problem draws from the device copy of its first step.
#include "chapters/ch15/ch15_10.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = BoxFrontBrush;
constexpr Brush AuxiliaryBrush = MistBrush;

#define I19 19, 0, 3
#define I18 18, 0, 3
#define Sym19 19, 1, 0
#define R16 16, 0, 0
#define R13 13, 0, 0

// A line with a hidden piece: drawn over whole in white, then its visible
// pieces in the thick blue pen and the hidden piece dashed.
void WithHiddenPiece(int from, int to, std::initializer_list<std::pair<int, int>> visible, int h1, int h2) {
    Line(ThickPen(14), DevicePt(from), DevicePt(to));
    Select(ThickPen(4));
    for (const auto& v : visible) Line(DevicePt(v.first), DevicePt(v.second));
    Line(HiddenPen, DevicePt(h1), DevicePt(h2));
}

// --------------------------------------- a line and a vertical plane
void ComputeVertical() {
    d.Set(0, 20, 280);
    d.Set(1, tx[0] + 400, ty[0]);
    d.Set(2, tx[0] + 50, ty[0]);
    d.Set(3, tx[0] + 320, ty[0] + 220);
    d.Set(4, 0.6 * tx[2] + 0.4 * tx[3], 0.6 * ty[2] + 0.4 * ty[3]);
    d.Set(5, tx[4], ty[4] - 140);
    PointAtX(d, 6, 2, d.Slope(2, 5), tx[3]);
    d.Set(7, tx[5] - 10, ty[6] - 20);
    d.Set(8, tx[3] + 30, ty[3] - 90);
    d.Set(9, tx[7], ty[3] - 100);
    d.Set(10, tx[8], ty[3] - 30);
    d.Meet(11, 9, d.Slope(9, 10), 3, d.Slope(4, 3));
    PointAtX(d, 12, 7, d.Slope(7, 8), tx[11]);
    PointAtX(d, 13, 9, d.Slope(9, 10), tx[3]);
    PointAtX(d, 14, 7, d.Slope(7, 8), tx[3]);
    CopyTableToDevice(0, 99);
}

void Step0() {
    SetCaption("    15.18    Взаимное  положение  фигур");
    ComputeVertical();
    Select(ThickPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Select(ThickPen(4));
    Select(PlaneBrush);
    PolygonOf({DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6)});
    Line(DevicePt(7), DevicePt(8));
    Line(DevicePt(9), DevicePt(10));
    Select(ThinPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Line(ThinPen(4), DevicePt(2), DevicePt(4));
    Line(DevicePt(2), DevicePt(5));
    SelectTextColour(BlackText);
    Labels(I19, {LabelNear(DevicePt(0), 10, 3, "h"), LabelNear(DevicePt(7), -5, 15, "a'"), LabelNear(DevicePt(9), 5, 10, "a'"), LabelNear(DevicePt(2), -5, -20, "L"),
                   LabelNear(DevicePt(6), -9, 14, "'"), LabelNear(DevicePt(4), 32, -6, "'")});
    Labels(Sym19, {LabelNear(DevicePt(6), -20, 15, "W"), LabelNear(DevicePt(4), 20, -5, "W")});
    Labels(R13, {LabelNear(DevicePt(9), 14, 20, "1"), LabelNear(DevicePt(4), 33, 5, "1")});
    Text15_18Page1();
}

void Step1() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(11)});
    Labels(I18, {LabelNear(DevicePt(11), -8, 7, "A'")});
    Labels(R13, {LabelNear(DevicePt(11), 2, 17, "1")});
}

void Step2() {
    Line(LinkPen, DevicePt(11), DevicePt(12));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(11), DevicePt(12)});
    Labels(I18, {LabelNear(DevicePt(12), 2, -21, "A'")});
}

void Step3() {
    WithHiddenPiece(9, 10, {{9, 11}, {10, 13}}, 11, 13);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11)});
}

void Step4() {
    WithHiddenPiece(7, 8, {{7, 12}, {14, 8}}, 12, 14);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(12)});
}

// -------------------------------------- a line and an inclined plane
void ComputeInclined() {
    d.Set(0, 20, 240);
    d.Set(1, tx[0] + 450, ty[0] + 300);
    d.Set(2, tx[0] + 120, ty[0] + 90);
    d.Set(3, tx[2] + 200, ty[0] - 40);
    d.Set(4, tx[2] + 85, ty[2] + 80);
    d.Set(5, tx[2], ty[2] + 130);
    d.Set(6, tx[3], ty[3] + 205);
    d.Set(7, tx[4], ty[4] + 112);
    d.Set(8, tx[2] - 30, ty[0] + 20);
    d.Set(9, tx[3] + 40, ty[4] - 20);
    d.Set(10, tx[9], ty[6] + 22);
    d.Set(11, tx[8], ty[5] + 20);
    d.Meet(12, 7, d.Slope(5, 7), 10, d.Slope(10, 11));
    d.Meet(13, 7, d.Slope(6, 7), 10, d.Slope(10, 11));
    PointAtX(d, 14, 4, d.Slope(4, 2), tx[12]);
    PointAtX(d, 15, 4, d.Slope(4, 3), tx[13]);
    d.Meet(16, 8, d.Slope(8, 9), 14, d.Slope(14, 15));
    PointAtX(d, 17, 10, d.Slope(10, 11), tx[16]);
    CopyTableToDevice(0, 99);
}

void PlaneTriangles() {
    Select(ThickPen(4));
    Select(PlaneBrush);
    PolygonOf({DevicePt(2), DevicePt(3), DevicePt(4)});
    PolygonOf({DevicePt(5), DevicePt(6), DevicePt(7)});
}

void Step5() {
    ComputeInclined();
    ClearScreen();
    Select(ThickPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Line(DeviceXY(0, 1), DevicePt(1));
    PlaneTriangles();
    Select(ThinPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Line(ThickPen(4), DevicePt(8), DevicePt(9));
    Line(DevicePt(11), DevicePt(10));
    const Pt k = DeviceXY(0, 1);
    Labels(I19, {LabelNear(DevicePt(0), 10, 3, "h"), LabelNear(DevicePt(2), -18, -10, "A'"), LabelNear(DevicePt(3), 7, -10, "B'"), LabelNear(DevicePt(4), 9, -10, "C '"),
                   LabelNear(DevicePt(5), -20, -10, "A'"), LabelNear(DevicePt(6), 7, -10, "B'"), LabelNear(DevicePt(7), 11, -8, "C '"), LabelNear(DevicePt(9), -35, -38, "a'"),
                   LabelNear(DevicePt(10), -20, 4, "a'")});
    Labels(I19, {LabelNear(k, 10, -20, "k")});
    Labels(R13, {LabelNear(DevicePt(5), -10, 0, "1"), LabelNear(DevicePt(6), 17, 0, "1"), LabelNear(DevicePt(7), 21, 2, "1"), LabelNear(DevicePt(10), -10, 14, "1")});
    Text15_18Page2();
}

void Step6() {
    Select(ThinPen(14));
    Select(AuxiliaryBrush);
    PolygonOf({DevicePt(8), DevicePt(9), DevicePt(10), DevicePt(11)});
    PlaneTriangles();
    Line(ThickPen(4), DevicePt(8), DevicePt(9));
    Line(DevicePt(11), DevicePt(10));
    Select(ThinPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Labels(I19, {LabelNear(DevicePt(2), -18, -10, "A'"), LabelNear(DevicePt(4), 9, -10, "C '"), LabelNear(DevicePt(5), -20, -10, "A'"), LabelNear(DevicePt(6), 7, -10, "B'"),
                   LabelNear(DevicePt(9), -35, -38, "a'"), LabelNear(DevicePt(10), -20, 4, "a'")});
    Labels(R13, {LabelNear(DevicePt(5), -10, 0, "1"), LabelNear(DevicePt(6), 17, 0, "1"), LabelNear(DevicePt(10), -10, 14, "1")});
}

void Step7() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(12), DevicePt(13)});
    Labels(R16, {LabelNear(DevicePt(12), -5, 5, "1'"), LabelNear(DevicePt(13), 2, 4, "2'")});
    Labels(R13, {LabelNear(DevicePt(12), 2, 13, "1"), LabelNear(DevicePt(13), 11, 12, "1")});
}

void Step8() {
    Line(LinkPen, DevicePt(12), DevicePt(14));
    Line(DevicePt(13), DevicePt(15));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(12), DevicePt(13), DevicePt(14), DevicePt(15)});
    Labels(R16, {LabelNear(DevicePt(14), -14, 2, "1'"), LabelNear(DevicePt(15), 6, -2, "2'")});
}

void Step9() {
    Line(DevicePt(14), DevicePt(15));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(16)});
    Labels(I18, {LabelNear(DevicePt(16), -5, -20, "N '")});
}

void Step10() {
    Line(LinkPen, DevicePt(16), DevicePt(17));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(16), DevicePt(17)});
    Labels(I18, {LabelNear(DevicePt(17), -5, 4, "N '")});
    Labels(R13, {LabelNear(DevicePt(17), 5, 14, "1")});
}

// ------------------------------------------------------- two planes
enum TwoPlanes { L = 2, F, U, V, E, H, A, G, C, K, B, T, N, Q, M = 17, KHxEC, GTxCB, EAxHG };

void ComputeTwoPlanes() {
    d.Set(0, 20, 310);
    d.Set(1, tx[0] + 600, ty[0]);
    d.Set(L, tx[0] + 60, ty[0]);
    d.Set(F, tx[1] - 90, ty[0]);
    d.Set(U, tx[L] + 120, ty[0] - 90);
    d.Set(V, tx[F] - 100, ty[0] - 110);
    d.Set(E, tx[0] + 290, 540);
    d.Set(H, tx[E] - 80, 520);
    Lerp(d, A, E, L, 0.5);
    d.Set(C, 0.6 * tx[E] + 0.4 * tx[V], 0.6 * ty[E] + 0.4 * ty[V]);
    d.Meet(B, L, d.Slope(L, C), V, d.Slope(V, A));
    d.Set(G, 0.65 * tx[H] + 0.35 * tx[U], 0.65 * ty[H] + 0.35 * ty[U]);
    d.Set(K, 0.43 * tx[H] + 0.57 * tx[F], 0.43 * ty[H] + 0.57 * ty[F]);
    d.Meet(T, F, d.Slope(F, G), U, d.Slope(U, K));
    d.Meet(N, L, d.Slope(L, E), F, d.Slope(F, H));
    d.Meet(Q, L, d.Slope(L, V), F, d.Slope(F, U));
    d.Meet(M, N, d.Slope(N, Q), F, d.Slope(F, G));
    d.Meet(KHxEC, F, d.Slope(F, H), V, d.Slope(V, E));
    d.Meet(GTxCB, F, d.Slope(F, G), L, d.Slope(L, C));
    d.Meet(EAxHG, L, d.Slope(L, E), U, d.Slope(U, H));
    CopyTableToDevice(0, 99);
}

void VanishingDots() { Dots(ThinPen(4), ColorBrush(4), {DevicePt(L), DevicePt(F), DevicePt(U), DevicePt(V)}, 2); }

void Step11() {
    ComputeTwoPlanes();
    ClearScreen();
    Select(ThickPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    VanishingDots();
    Select(ThinPen(4));
    const int toVanishing[][2] = {{L, E}, {V, E}, {F, H}, {U, H}, {C, L}, {A, V}, {G, F}, {K, U}};
    for (const auto& l : toVanishing) Line(DevicePt(l[0]), DevicePt(l[1]));
    Select(ThickPen(4));
    const int sides[][2] = {{E, A}, {E, C}, {A, B}, {C, B}, {H, G}, {H, K}, {G, T}, {K, T}};
    for (const auto& l : sides) Line(DevicePt(l[0]), DevicePt(l[1]));
    Labels(I18, {LabelNear(DevicePt(0), 10, 3, "h"), LabelNear(DevicePt(H), -18, -7, "H"), LabelNear(DevicePt(G), 8, 1, "G"), LabelNear(DevicePt(K), 7, -2, "K"), LabelNear(DevicePt(T), -2, -20, "T"),
                   LabelNear(DevicePt(A), -15, -5, "A"), LabelNear(DevicePt(B), -5, -20, "B"), LabelNear(DevicePt(C), 8, -7, "C"), LabelNear(DevicePt(E), 8, -6, "E"), LabelNear(DevicePt(L), -6, 4, "L"),
                   LabelNear(DevicePt(F), -2, 4, "F"), LabelNear(DevicePt(U), -18, -4, "U"), LabelNear(DevicePt(V), 7, -4, "V")});
    Text15_18Page3();
}

void Step12() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(N)});
    Labels(I18, {LabelNear(DevicePt(N), -5, 7, "N")});
}

void Step13() {
    Line(ThickPen(6), DevicePt(F), DevicePt(U));
    Line(DevicePt(L), DevicePt(V));
    VanishingDots();
}

void Step14() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(Q)});
    Labels(I18, {LabelNear(DevicePt(Q), -5, -22, "Q")});
}

void Step15() { Line(DevicePt(N), DevicePt(Q)); }

void Step16() {
    Line(ThickPen(4), DevicePt(N), DevicePt(M));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(N)});
    Labels(I18, {LabelNear(DevicePt(M), 6, 2, "M")});
}

void Step17() {
    Line(ThickPen(14), DevicePt(H), DevicePt(K));
    Line(DevicePt(G), DevicePt(T));
    Line(ThickPen(4), DevicePt(H), DevicePt(N));
    Line(DevicePt(KHxEC), DevicePt(K));
    Line(DevicePt(G), DevicePt(M));
    Line(DevicePt(GTxCB), DevicePt(T));
    Line(HiddenPen, DevicePt(N), DevicePt(KHxEC));
    Line(DevicePt(M), DevicePt(GTxCB));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(N)});
}

void Step18() {
    WithHiddenPiece(E, A, {{E, N}, {EAxHG, A}}, N, EAxHG);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(N)});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                                      Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                                      Step14, Step15, Step16, Step17, Step18};

}  // namespace

void Illustration15_18() { RunStep(Steps); }
