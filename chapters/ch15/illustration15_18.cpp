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

constexpr int StepCount = 19;

const Drawing d(DesignUnits);
const Slots q;

constexpr Pen Link = EmeraldPen;
constexpr Pen Hidden = DashedPen(12);
constexpr Brush PlaneBrush = BoxFrontBrush;
constexpr Brush AuxiliaryBrush = MistBrush;

#define I19 19, 0, 3
#define I18 18, 0, 3
#define Sym19 19, 1, 0
#define R16 16, 0, 0
#define R13 13, 0, 0

// The point of the line through slot a towards slot b at the x of slot c.
Pt OnLineAt(int a, int b, int c) { return AtX(d.Stored(a), d.Slope(a, b), tx[c]); }

// A line with a hidden piece: drawn over whole in white, then its visible
// pieces in the thick blue pen and the hidden piece dashed.
void WithHiddenPiece(int from, int to, std::initializer_list<std::pair<int, int>> visible, int h1, int h2) {
    q.Line(ThickPen(14), from, to);
    Select(ThickPen(4));
    for (const auto& v : visible) q.Line(v.first, v.second);
    q.Line(Hidden, h1, h2);
}

// --------------------------------------- a line and a vertical plane
void ComputeVertical() {
    d.Set(0, 20, 280);
    d.Set(1, tx[0] + 400, ty[0]);
    d.Set(2, tx[0] + 50, ty[0]);
    d.Set(3, tx[0] + 320, ty[0] + 220);
    d.Set(4, 0.6 * tx[2] + 0.4 * tx[3], 0.6 * ty[2] + 0.4 * ty[3]);
    d.Set(5, tx[4], ty[4] - 140);
    d.Set(6, OnLineAt(2, 5, 3));
    d.Set(7, tx[5] - 10, ty[6] - 20);
    d.Set(8, tx[3] + 30, ty[3] - 90);
    d.Set(9, tx[7], ty[3] - 100);
    d.Set(10, tx[8], ty[3] - 30);
    d.Meet(11, 9, d.Slope(9, 10), 3, d.Slope(4, 3));
    d.Set(12, OnLineAt(7, 8, 11));
    d.Set(13, OnLineAt(9, 10, 3));
    d.Set(14, OnLineAt(7, 8, 3));
    ToDevice15(0, 99);
}

void Step0() {
    SetCaption("    15.18    Взаимное  положение  фигур");
    ComputeVertical();
    Select(ThickPen(0));
    Line(q.P(0), q.XY(1, 0));
    Select(ThickPen(4));
    Select(PlaneBrush);
    q.Polygon({3, 4, 5, 6});
    q.Line(7, 8);
    q.Line(9, 10);
    Select(ThinPen(0));
    Line(q.P(0), q.XY(1, 0));
    q.Line(ThinPen(4), 2, 4);
    q.Line(2, 5);
    SetTextColor(ScreenDC, 0);
    q.Labels(I19, {{0, 10, 3, "h"}, {7, -5, 15, "a'"}, {9, 5, 10, "a'"}, {2, -5, -20, "L"},
                   {6, -9, 14, "'"}, {4, 32, -6, "'"}});
    q.Labels(Sym19, {{6, -20, 15, "W"}, {4, 20, -5, "W"}});
    q.Labels(R13, {{9, 14, 20, "1"}, {4, 33, 5, "1"}});
    Text15_18Page1();
}

void Step1() {
    RedDots(q, {11});
    q.Labels(I18, {{11, -8, 7, "A'"}});
    q.Labels(R13, {{11, 2, 17, "1"}});
}

void Step2() {
    q.Line(Link, 11, 12);
    RedDots(q, {11, 12});
    q.Labels(I18, {{12, 2, -21, "A'"}});
}

void Step3() {
    WithHiddenPiece(9, 10, {{9, 11}, {10, 13}}, 11, 13);
    Rings(q, {11});
}

void Step4() {
    WithHiddenPiece(7, 8, {{7, 12}, {14, 8}}, 12, 14);
    Rings(q, {12});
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
    d.Set(14, OnLineAt(4, 2, 12));
    d.Set(15, OnLineAt(4, 3, 13));
    d.Meet(16, 8, d.Slope(8, 9), 14, d.Slope(14, 15));
    d.Set(17, OnLineAt(10, 11, 16));
    ToDevice15(0, 99);
}

void Triangles() {
    Select(ThickPen(4));
    Select(PlaneBrush);
    q.Polygon({2, 3, 4});
    q.Polygon({5, 6, 7});
}

void Step5() {
    ComputeInclined();
    ClearScreen();
    Select(ThickPen(0));
    Line(q.P(0), q.XY(1, 0));
    Line(q.XY(0, 1), q.P(1));
    Triangles();
    Select(ThinPen(0));
    Line(q.P(0), q.XY(1, 0));
    q.Line(ThickPen(4), 8, 9);
    q.Line(11, 10);
    const Pt k = q.XY(0, 1);
    q.Labels(I19, {{0, 10, 3, "h"}, {2, -18, -10, "A'"}, {3, 7, -10, "B'"}, {4, 9, -10, "C '"},
                   {5, -20, -10, "A'"}, {6, 7, -10, "B'"}, {7, 11, -8, "C '"}, {9, -35, -38, "a'"},
                   {10, -20, 4, "a'"}});
    Labels(I19, {{k.x, k.y, 10, -20, "k"}});
    q.Labels(R13, {{5, -10, 0, "1"}, {6, 17, 0, "1"}, {7, 21, 2, "1"}, {10, -10, 14, "1"}});
    Text15_18Page2();
}

void Step6() {
    Select(ThinPen(14));
    Select(AuxiliaryBrush);
    q.Polygon({8, 9, 10, 11});
    Triangles();
    q.Line(ThickPen(4), 8, 9);
    q.Line(11, 10);
    Select(ThinPen(0));
    Line(q.P(0), q.XY(1, 0));
    q.Labels(I19, {{2, -18, -10, "A'"}, {4, 9, -10, "C '"}, {5, -20, -10, "A'"}, {6, 7, -10, "B'"},
                   {9, -35, -38, "a'"}, {10, -20, 4, "a'"}});
    q.Labels(R13, {{5, -10, 0, "1"}, {6, 17, 0, "1"}, {10, -10, 14, "1"}});
}

void Step7() {
    RedDots(q, {12, 13});
    q.Labels(R16, {{12, -5, 5, "1'"}, {13, 2, 4, "2'"}});
    q.Labels(R13, {{12, 2, 13, "1"}, {13, 11, 12, "1"}});
}

void Step8() {
    q.Line(Link, 12, 14);
    q.Line(13, 15);
    RedDots(q, {12, 13, 14, 15});
    q.Labels(R16, {{14, -14, 2, "1'"}, {15, 6, -2, "2'"}});
}

void Step9() {
    q.Line(14, 15);
    RedDots(q, {16});
    q.Labels(I18, {{16, -5, -20, "N '"}});
}

void Step10() {
    q.Line(Link, 16, 17);
    RedDots(q, {16, 17});
    q.Labels(I18, {{17, -5, 4, "N '"}});
    q.Labels(R13, {{17, 5, 14, "1"}});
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
    ToDevice15(0, 99);
}

void VanishingDots() { BlueDots(q, {L, F, U, V}, 2); }

void Step11() {
    ComputeTwoPlanes();
    ClearScreen();
    Select(ThickPen(0));
    Line(q.P(0), q.XY(1, 0));
    VanishingDots();
    Select(ThinPen(4));
    const int toVanishing[][2] = {{L, E}, {V, E}, {F, H}, {U, H}, {C, L}, {A, V}, {G, F}, {K, U}};
    for (const auto& l : toVanishing) q.Line(l[0], l[1]);
    Select(ThickPen(4));
    const int sides[][2] = {{E, A}, {E, C}, {A, B}, {C, B}, {H, G}, {H, K}, {G, T}, {K, T}};
    for (const auto& l : sides) q.Line(l[0], l[1]);
    q.Labels(I18, {{0, 10, 3, "h"}, {H, -18, -7, "H"}, {G, 8, 1, "G"}, {K, 7, -2, "K"}, {T, -2, -20, "T"},
                   {A, -15, -5, "A"}, {B, -5, -20, "B"}, {C, 8, -7, "C"}, {E, 8, -6, "E"}, {L, -6, 4, "L"},
                   {F, -2, 4, "F"}, {U, -18, -4, "U"}, {V, 7, -4, "V"}});
    Text15_18Page3();
}

void Step12() {
    RedDots(q, {N});
    q.Labels(I18, {{N, -5, 7, "N"}});
}

void Step13() {
    q.Line(ThickPen(6), F, U);
    q.Line(L, V);
    VanishingDots();
}

void Step14() {
    RedDots(q, {Q});
    q.Labels(I18, {{Q, -5, -22, "Q"}});
}

void Step15() { q.Line(N, Q); }

void Step16() {
    q.Line(ThickPen(4), N, M);
    RedDots(q, {N});
    q.Labels(I18, {{M, 6, 2, "M"}});
}

void Step17() {
    q.Line(ThickPen(14), H, K);
    q.Line(G, T);
    q.Line(ThickPen(4), H, N);
    q.Line(KHxEC, K);
    q.Line(G, M);
    q.Line(GTxCB, T);
    q.Line(Hidden, N, KHxEC);
    q.Line(M, GTxCB);
    RedDots(q, {N});
}

void Step18() {
    WithHiddenPiece(E, A, {{E, N}, {EAxHG, A}}, N, EAxHG);
    RedDots(q, {N});
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                                      Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                                      Step14, Step15, Step16, Step17, Step18};

}  // namespace

void Illustration15_18() { RunStep(Steps); }
