// Illustration 15.21: the perspective of a two-flight staircase from its
// side-elevation scheme (drawn at step 0 in the upper left corner).  The
// first flight's outer side ABCE runs to L; its risers divide CE and its
// nosings lie on the ascending line to L' above L (steps 1-6); F carries
// the profile to the inner side from G (7-11); the second flight falls to
// L'', the mirror of L' in the horizon, from 8 up to H (12-15); the top
// landing HK, the second flight's width and the first landing are laid
// off on the base line (16-29).  Points in design units in tx, ty (tz for
// the first flight's heights in the scheme), drawn from their device copy.
#include "chapters/ch15/ch15_20.h"

namespace {

const Drawing d(DesignUnits);

// The entries of the point table.
constexpr int H0 = 0, H1 = 1, L = 2, C = 3, E = 4, A = 5, B = 6, Lp = 7, Rise1 = 8, F = 21, G = 22, Lpp = 33,
              N8 = 34, H = 35, K = 47;
constexpr int N5 = 14, N6 = 15, N7 = 16;
constexpr int Scheme0 = 70;
constexpr double Kp = 0.92;
// The heights 1 to 4 on CE, and 9 to 12 over 8.
constexpr int Rise(int i) { return Rise1 + i - 1; }
constexpr int Upper(int j) { return 36 + j - 9; }

void ComputeStaircase() {
    d.Set(H0, 20, 300);
    d.Set(H1, 790, 300);
    d.Set(L, tx[H0] + 210, 300);
    d.Set(C, tx[L] + 180 * Kp, ty[L] + 250 * Kp);
    d.Set(E, tx[C], ty[C] - 150 * Kp);
    d.Set(A, 0.35 * tx[L] + 0.65 * tx[E], 0.35 * ty[L] + 0.65 * ty[E]);
    d.Set(B, 0.35 * tx[L] + 0.65 * tx[C], 0.35 * ty[L] + 0.65 * ty[C]);
    d.Set(F, tx[L] + 550 * Kp, 300);
    d.Set(G, 0.8 * tx[A] + 0.2 * tx[F], 0.8 * ty[A] + 0.2 * ty[F]);
    const double r = 0.2 * (ty[C] - ty[E]);
    for (int i = 8; i <= 12; ++i) d.Set(i, tx[C], ty[C] - (i - 7) * r);
    const double s1 = d.Slope(Rise(1), A);
    d.Set(Lp, tx[L], ty[Rise(1)] + s1 * (tx[L] - tx[Rise(1)]));
    d.Meet(N5, L, d.Slope(L, Rise(2)), Lp, s1);
    d.Meet(N6, L, d.Slope(L, Rise(3)), Lp, s1);
    d.Meet(N7, L, d.Slope(L, Rise(4)), Lp, s1);
    PointAtX(d, 17, L, d.Slope(L, Rise(1)), tx[N5]);
    PointAtX(d, 18, L, d.Slope(L, Rise(2)), tx[N6]);
    PointAtX(d, 19, L, d.Slope(L, Rise(3)), tx[N7]);
    PointAtX(d, 20, L, d.Slope(L, Rise(4)), tx[A]);
    // the inner side
    const double sG = d.Slope(Lp, G);
    d.Meet(23, Lp, sG, C, d.Slope(C, F));
    d.Meet(25, Lp, sG, F, d.Slope(F, Rise(1)));
    PointAtX(d, 24, C, d.Slope(C, F), tx[25]);
    d.Meet(26, 17, d.Slope(17, F), 25, d.Slope(L, 25));
    d.Meet(27, Lp, sG, F, d.Slope(F, N5));
    d.Meet(28, 18, d.Slope(18, F), 27, d.Slope(L, 27));
    d.Meet(29, Lp, sG, F, d.Slope(F, N6));
    d.Meet(30, 19, d.Slope(19, F), 29, d.Slope(L, 29));
    d.Meet(31, Lp, sG, F, d.Slope(F, N7));
    d.Meet(32, 20, d.Slope(20, F), 31, d.Slope(L, 31));
    // the second flight
    d.Set(Lpp, tx[L], 2 * ty[H0] - ty[Lp]);
    d.Set(N8, tx[G], 2 * ty[G] - ty[32]);
    const double s2 = d.Slope(Lpp, N8);
    d.Set(H, tx[24], ty[Lpp] + s2 * (tx[24] - tx[Lpp]));
    const double r2 = ty[G] - ty[N8];
    for (int j = 1; j <= 4; ++j) d.Set(35 + j, tx[N8], ty[N8] - j * r2);
    auto onDescent = [&](int into, double x) { d.Set(into, x, ty[Lpp] + s2 * (x - tx[Lpp])); };
    PointAtX(d, 40, L, d.Slope(L, N8), tx[31]);
    onDescent(41, tx[40]);
    PointAtX(d, 42, L, d.Slope(L, 41), tx[29]);
    onDescent(43, tx[42]);
    PointAtX(d, 44, L, d.Slope(L, 43), tx[27]);
    onDescent(45, tx[44]);
    PointAtX(d, 46, L, d.Slope(L, 45), tx[25]);
    // the landings and the second flight's width
    const Crossings hits = IntersectLineCircle(tx[H], ty[H], 50 * Kp, tx[H], ty[H], d.Slope(L, H));
    d.Set(K, hits.b.x, hits.b.y);
    PointAtX(d, 48, L, d.Slope(L, 24), tx[K]);
    MeetLevel(49, L, d.Slope(L, 24), ty[C]);
    d.Set(50, 2 * tx[49] - tx[C], ty[C]);
    const double s50 = Slope(d.Stored(L), {tx[50], ty[C]});
    d.Meet(51, L, s50, F, d.Slope(F, 48));
    d.Set(51, tx[51], ty[51] + Sy());
    d.Meet(82, L, s50, F, d.Slope(F, 24));
    d.Set(82, tx[82], ty[82] + Sy());
    PointAtX(d, 52, F, d.Slope(F, K), tx[51]);
    MeetLevel(53, F, d.Slope(F, B), ty[C]);
    MeetLevel(54, F, d.Slope(F, 48), ty[C]);
    d.Set(55, tx[53] - (tx[54] - tx[C]), ty[C]);
    d.Meet(56, F, Slope(d.Stored(F), {tx[55], ty[C]}), L, d.Slope(L, C));
    d.Set(56, tx[56] + Sx(), ty[56] + 0.5 * Sy());
    PointAtX(d, 57, L, d.Slope(L, A), tx[56]);
    PointAtX(d, 58, F, d.Slope(F, 57), tx[G]);
    // the scheme
    const double m = 0.85;
    tx[70] = 15;
    ty[70] = 120;
    tz[70] = 120;
    tx[71] = tx[70] + 40 * m;
    ty[71] = ty[70] - 20 * m;
    tz[71] = tz[70] + 20 * m;
    for (int i = 72; i <= 75; ++i) {
        tx[i] = tx[i - 1] + 25 * m;
        ty[i] = ty[i - 1] - 20 * m;
        tz[i] = tz[i - 1] + 20 * m;
    }
    tx[76] = tx[75] + 40 * m;
    ty[76] = ty[75];
    d.Set(80, tx[L], (ty[L] + ty[Lp]) / 2);
    d.Set(81, tx[L], (ty[L] + ty[Lpp]) / 2);
    CopyTableToDevice(0, 99);
}

// ----------------------------------------------------------- the scheme
// A scheme vertex: x of entry i, the second flight's y of entry j (ty) or
// the first flight's (tz).
Pt SecondFlightAt(int i, int j) { return {DevicePt(i).x, DevicePt(j).y}; }
Pt FirstFlightAt(int i, int j) { return {DevicePt(i).x, static_cast<double>(Trunc(tz[j] * Sy()))}; }

void DrawScheme() {
    Select(ThickPen(4));
    Path({SecondFlightAt(70, 70), SecondFlightAt(71, 70), SecondFlightAt(71, 71), SecondFlightAt(72, 71), SecondFlightAt(72, 72), SecondFlightAt(73, 72), SecondFlightAt(73, 73), SecondFlightAt(74, 73),
          SecondFlightAt(74, 74), SecondFlightAt(75, 74), SecondFlightAt(75, 75), SecondFlightAt(76, 75)});
    Path({FirstFlightAt(71, 70), FirstFlightAt(71, 71), FirstFlightAt(72, 71), FirstFlightAt(72, 72), FirstFlightAt(73, 72), FirstFlightAt(73, 73), FirstFlightAt(74, 73),
          FirstFlightAt(74, 74), FirstFlightAt(75, 74), FirstFlightAt(75, 75), FirstFlightAt(76, 75)});
    Select(ThinPen(4));
    Path({FirstFlightAt(71, 70), FirstFlightAt(75, 74), FirstFlightAt(75, 70), FirstFlightAt(71, 70)});
    Path({FirstFlightAt(71, 71), FirstFlightAt(71, 75), FirstFlightAt(75, 75)});
    Line(FirstFlightAt(75, 73), FirstFlightAt(74, 73));
    Line(FirstFlightAt(75, 72), FirstFlightAt(73, 72));
    Line(FirstFlightAt(75, 71), FirstFlightAt(72, 71));
    Path({FirstFlightAt(75, 71), SecondFlightAt(75, 75), SecondFlightAt(71, 75), SecondFlightAt(71, 71), SecondFlightAt(75, 75)});
    Line(SecondFlightAt(71, 72), SecondFlightAt(72, 72));
    Line(SecondFlightAt(71, 73), SecondFlightAt(73, 73));
    Line(SecondFlightAt(71, 74), SecondFlightAt(74, 74));
    SelectTextColour(BlackText);
    auto at = [](Pt p, double dx, double dy, const char* text) { return OffsetLabel{p.x, p.y, dx, dy, text}; };
    Labels(16, 0, 3,
           {at(SecondFlightAt(71, 70), -13, 2, "A"), at(FirstFlightAt(75, 70), 5, -8, "E"), at(FirstFlightAt(75, 75), -4, 3, "C"),
            at(FirstFlightAt(71, 75), -5, 3, "B"), at(SecondFlightAt(75, 75), -3, -17, "H"), at(SecondFlightAt(75, 75), 30, -17, "K")});
    Labels(14, 0, 0,
           {at(FirstFlightAt(75, 74), 5, -5, "1"), at(FirstFlightAt(75, 73), 5, -5, "2"), at(FirstFlightAt(75, 72), 5, -5, "3"),
            at(FirstFlightAt(75, 71), 5, -5, "4"), at(SecondFlightAt(71, 71), -10, -5, "8"), at(SecondFlightAt(71, 72), -10, -5, "9"),
            at(SecondFlightAt(71, 73), -16, -5, "10"), at(SecondFlightAt(71, 74), -16, -5, "11"), at(SecondFlightAt(71, 75), -16, -5, "12")});
}

// ------------------------------------------------------------- helpers
Pt LowerRightCorner() { return {static_cast<double>(ScreenWidth), static_cast<double>(ScreenHeight)}; }
void StaircaseHorizon() {
    Select(ThickPen(0));
    Line(DevicePt(H0), {DevicePt(H1).x, DevicePt(H0).y});
}
void OuterProfile() { Path(ThickPen(4), {DevicePt(C), DevicePt(Rise(1)), DevicePt(17), DevicePt(N5), DevicePt(18), DevicePt(N6), DevicePt(19), DevicePt(N7), DevicePt(20), DevicePt(A)}); }
void InnerProfile() { Path(ThickPen(4), {DevicePt(24), DevicePt(25), DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29), DevicePt(30), DevicePt(31), DevicePt(32), DevicePt(G)}); }
void SecondProfile() { Path(ThickPen(4), {DevicePt(N8), DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43), DevicePt(44), DevicePt(45), DevicePt(46), DevicePt(H)}); }
void CrossEdges() {
    Select(ThickPen(4));
    const int pairs[][2] = {{C, 24},  {Rise(1), 25}, {17, 26}, {N5, 27}, {18, 28},
                            {N6, 29}, {19, 30},      {N7, 31}, {20, 32}, {A, G}};
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
}
void ToF() {
    Select(ThinPen(4));
    for (int i : {20, N7, 19, N6, 18, N5, 17, Rise(1)}) Line(DevicePt(i), DevicePt(F));
}
void SecondFlightLines() {
    Select(ThinPen(4));
    const int pairs[][2] = {{L, 40}, {31, 41}, {L, 42}, {29, 43}, {L, 44}, {27, 45}, {L, 46}, {L, H}};
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
}

// --------------------------------------------------------------- steps
void Step0() {
    SetCaption("    15.21    Перспектива  двухмаршевой  лестницы");
    ComputeStaircase();
    DrawScheme();
    Text15_21Page1();
}

void Step1() {
    StaircaseHorizon();
    Path(ThickPen(4), {DevicePt(C), DevicePt(E), DevicePt(A), DevicePt(B), DevicePt(C)});
    Line(ThinPen(4), DevicePt(B), DevicePt(L));
    Line(DevicePt(A), DevicePt(L));
    Select(ColorBrush(14));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(C), DevicePt(E), DevicePt(A), DevicePt(B)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(H0), 10, 2, "h"), LabelNear(DevicePt(A), 4, -18, "A"), LabelNear(DevicePt(E), 5, -8, "E"), LabelNear(DevicePt(C), -4, 3, "C"), LabelNear(DevicePt(B), -7, 4, "B"), LabelNear(DevicePt(L), -12, -19, "L")});
    Text15_21Page2();
}

void Step2() {
    Select(ThinPen(4));
    Dots({DevicePt(A), DevicePt(Rise(1)), DevicePt(Rise(2)), DevicePt(Rise(3)), DevicePt(Rise(4))}, 2);
    Labels(14, 0, 0, {LabelNear(DevicePt(Rise(1)), 5, -5, "1"), LabelNear(DevicePt(Rise(2)), 5, -5, "2"), LabelNear(DevicePt(Rise(3)), 5, -5, "3"), LabelNear(DevicePt(Rise(4)), 5, -5, "4")});
}

void Step3() {
    Line(EmeraldPen, DevicePt(L), DevicePt(Lp));
    Line(ThinPen(4), DevicePt(Rise(1)), DevicePt(Lp));
    Dots({DevicePt(A), DevicePt(Rise(1))}, 2);
    Dots({DevicePt(L), DevicePt(Lp)}, 3);
    Labels(16, 0, 3, {LabelNear(DevicePt(Lp), -12, -19, "L'")});
}

void Step4() {
    Select(ThinPen(4));
    for (int i = 1; i <= 4; ++i) Line(DevicePt(Rise(i)), DevicePt(L));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(Rise(1)), DevicePt(Rise(2)), DevicePt(Rise(3)), DevicePt(Rise(4)), DevicePt(N5), DevicePt(N6), DevicePt(N7)}, 2);
    Labels(14, 0, 0, {LabelNear(DevicePt(N5), 4, -9, "5"), LabelNear(DevicePt(N6), 4, -9, "6"), LabelNear(DevicePt(N7), 3, -10, "7")});
}

void Step5() {
    Path(ThickPen(4), {DevicePt(Rise(1)), DevicePt(17), DevicePt(N5), DevicePt(18), DevicePt(N6), DevicePt(19), DevicePt(N7), DevicePt(20)});
    Select(ThinPen(4));
    Dots({DevicePt(Rise(1)), DevicePt(N5), DevicePt(N6), DevicePt(N7)}, 2);
}

void Step6() {
    WhiteRectPx(Dev(0, ty[H0] - 50), LowerRightCorner());
    StaircaseHorizon();
    OuterProfile();
    Line(DevicePt(B), DevicePt(C));
    Line(EmeraldPen, DevicePt(L), DevicePt(Lp));
    Line(ThinPen(4), DevicePt(20), DevicePt(B));
    Line(DevicePt(L), DevicePt(B));
    Line(DevicePt(Lp), DevicePt(Rise(1)));
    Dots({DevicePt(L), DevicePt(Lp)}, 3);
    Dots({DevicePt(A), DevicePt(C), DevicePt(B)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(A), -13, -2, "A"), LabelNear(DevicePt(B), -7, 4, "B"), LabelNear(DevicePt(C), -4, 3, "C"), LabelNear(DevicePt(H0), 10, 2, "h"), LabelNear(DevicePt(L), -12, -19, "L")});
}

void Step7() {
    WhiteRectPx(Dev(340, 0), {static_cast<double>(ScreenWidth), Sy(280)});
    Line(ThinPen(4), DevicePt(A), DevicePt(F));
    Line(DevicePt(C), DevicePt(F));
    Dots({DevicePt(F)}, 3);
    Dots({DevicePt(A), DevicePt(C), DevicePt(G)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(F), 4, -20, "F"), LabelNear(DevicePt(G), 4, -18, "G")});
    Text15_21Page3();
}

void Step8() {
    ToF();
    Dots({DevicePt(F)}, 3);
}

void Step9() {
    Line(ThinPen(4), DevicePt(Lp), DevicePt(23));
    Dots({DevicePt(G)}, 2);
    Dots({DevicePt(Lp)}, 3);
    Text15_21Page4();
}

void Step10() {
    InnerProfile();
    Select(ThinPen(4));
    for (int i : {26, 28, 30, 32}) Line(DevicePt(L), DevicePt(i));
    Dots({DevicePt(G), DevicePt(A)}, 2);
    Dots({DevicePt(L)}, 3);
}

void Step11() {
    CrossEdges();
    Select(ThinPen(4));
    Dots({DevicePt(G), DevicePt(A), DevicePt(C)}, 2);
}

void Step12() {
    WhiteRectPx(DevicePt(G, 3, -18), DevicePt(G, 15, -4));
    Line(ThickPen(4), DevicePt(G), DevicePt(N8));
    Line(EmeraldPen, DevicePt(L), DevicePt(Lpp));
    Select(ThinPen(0));
    Line(DevicePt(G, -3, 8), DevicePt(G, 3, 8));
    Line(DevicePt(G, -3, -8), DevicePt(G, 3, -8));
    for (int mid : {80, 81}) {
        Line(DevicePt(mid, -5, -3), DevicePt(mid, 5, 3));
        Line(DevicePt(mid, -5, 2), DevicePt(mid, 5, 8));
    }
    Select(ThinPen(4));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(G)}, 2);
    Dots({DevicePt(Lpp)}, 3);
    Dots({DevicePt(N8)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(Lpp), 8, -5, "L''")});
    Labels(13, 0, 0, {LabelNear(DevicePt(N8), -7, -12, "8")});
    Text15_21Page5();
}

void Step13() {
    Path(ThinPen(4), {DevicePt(Lpp), DevicePt(H), DevicePt(25)});
    Dots({DevicePt(Lpp)}, 3);
    Dots({DevicePt(H), DevicePt(N8)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(H), -4, -18, "H")});
}

void Step14() {
    const Pt p8 = DevicePt(N8), h = DevicePt(H0);
    WhiteRectPx({p8.x - Sx(15), h.y - Sy(3)}, {p8.x + Sx(20), h.y + Sy(3)});
    Line(ThinPen(4), DevicePt(N8), DevicePt(Upper(12)));
    Dots({DevicePt(N8), DevicePt(Upper(9)), DevicePt(Upper(10)), DevicePt(Upper(11)), DevicePt(Upper(12))}, 2);
    Labels(13, 0, 0, {LabelNear(DevicePt(Upper(9)), -7, -12, "9"), LabelNear(DevicePt(Upper(10)), 3, -14, "10"), LabelNear(DevicePt(Upper(11)), 3, -14, "11"), LabelNear(DevicePt(Upper(12)), 3, -14, "12")});
}

void Step15() {
    SecondProfile();
    SecondFlightLines();
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(N8), DevicePt(H), DevicePt(Upper(9)), DevicePt(Upper(10)), DevicePt(Upper(11)), DevicePt(Upper(12))}, 2);
}

void Step16() {
    WhiteRectPx(Dev(330, 0), {static_cast<double>(ScreenWidth), Sy(240)});
    Line(ThickPen(4), DevicePt(H), DevicePt(K));
    // The dots in the construction pen, not the thick one of the edge.
    Select(ThinPen(4));
    Dots({DevicePt(H), DevicePt(K)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(K), -3, -18, "K")});
    Text15_21Page6();
}

void Step17() {
    Line(ThinPen(4), DevicePt(48), DevicePt(F));
    Line(DevicePt(K), DevicePt(F));
    Line(DevicePt(L), DevicePt(24));
    Path(ThickPen(4), {DevicePt(K), DevicePt(48), DevicePt(24)});
    WhiteRectPx(DevicePt(A, -15, 0), DevicePt(A, -2, 15));
    // The erase left the white pen: the dots take the construction pen.
    Select(ThinPen(4));
    Dots({DevicePt(K)}, 2);
    Dots({DevicePt(L)}, 3);
    Labels(16, 0, 3, {LabelNear(DevicePt(A), -13, -2, "A")});
}

void Step18() {
    const Pt p8 = DevicePt(N8), p12 = DevicePt(Upper(12));
    // The labels 9 to 12; the area stops above the label 8, which stays
    // whole.
    WhiteRectPx({p8.x - Sx(10), p8.y - Sy(12)}, {p8.x + Sx(16), p12.y - Sy(20)});
    Select(ThinPen(14));
    const int pairs[][2] = {{L, 40}, {31, 41}, {L, 42}, {29, 43}, {L, 44}, {27, 45}, {L, 46}, {L, H}, {H, 25}, {N8, Upper(12)}};
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
    for (int i : {20, N7, 19, N6, 18, N5, 17, Rise(1)}) Line(DevicePt(i), DevicePt(F));
    for (int i : {26, 28, 30, 32}) Line(DevicePt(L), DevicePt(i));
    SecondProfile();
    CrossEdges();
    StaircaseHorizon();
    Line(ThinPen(4), DevicePt(Lpp), DevicePt(H));
    Dots({DevicePt(N8), DevicePt(H), DevicePt(C), DevicePt(A), DevicePt(G)}, 2);
    Dots({DevicePt(L), DevicePt(F), DevicePt(Lpp)}, 3);
}

void Step19() {
    Line(ThinPen(4), DevicePt(48), DevicePt(49));
    Line(ThickPen(9), DevicePt(C), DevicePt(49));
}

void Step20() {
    Line(ThickPen(2), DevicePt(49), DevicePt(50));
    Select(ThickPen(0));
    for (int i : {C, 49}) Line(DevicePt(i, 98, -4), DevicePt(i, 102, 4));
}

void Step21() {
    Line(ThinPen(9), DevicePt(L), DevicePt(50));
    Select(ThinPen(4));
    Dot({DevicePt(82).x, DevicePt(82).y - 0.5 * Sy()}, 2);
    Dots({DevicePt(L)}, 3);
}

void Step22() {
    Select(ThickPen(4));
    Path({DevicePt(48), {DevicePt(51).x, DevicePt(51).y - 0.5 * Sy()}, DevicePt(52), DevicePt(K)});
}

void Step23() {
    Line(ThinPen(14), DevicePt(L), DevicePt(50));
    Line(DevicePt(48), DevicePt(49));
    Dot({DevicePt(82).x, DevicePt(82).y - 0.5 * Sy()}, 2);
    Line(ThickPen(14), DevicePt(49), DevicePt(50));
    Line(DevicePt(C), DevicePt(49));
    for (int i : {C, 49}) Line(DevicePt(i, 98, -4), DevicePt(i, 102, 4));
    Line(ThinPen(4), DevicePt(F), DevicePt(24));
    Dots({DevicePt(F)}, 3);
}

void Step24() {
    Line(ThickPen(9), DevicePt(C), DevicePt(54));
    Line(ThinPen(4), DevicePt(48), DevicePt(54));
    Dots({DevicePt(C)}, 2);
}

void Step25() {
    Line(ThickPen(2), DevicePt(C), DevicePt(53));
    Line(ThinPen(4), DevicePt(F), DevicePt(53));
    Dots({DevicePt(C)}, 2);
    Dots({DevicePt(F)}, 3);
    Dots({DevicePt(B)}, 2);
}

void Step26() {
    Line(ThickPen(9), DevicePt(53), DevicePt(55));
    Select(ThickPen(0));
    for (int i : {C, 55}) Line(DevicePt(i, 50, -4), DevicePt(i, 52, 4));
}

void Step27() {
    Line(ThinPen(9), DevicePt(55), DevicePt(F));
    Select(ThinPen(4));
    Dots({DevicePt(56)}, 2);
    Dots({DevicePt(F)}, 3);
}

void Step28() {
    WhiteRectPx(DevicePt(A, -15, 0), DevicePt(A, -2, 15));
    Path(ThickPen(4), {DevicePt(B), DevicePt(56), DevicePt(57), DevicePt(58)});
    Line(DevicePt(A), DevicePt(57));
    Select(ThinPen(4));
    Dots({DevicePt(56)}, 2);
    Labels(16, 0, 3, {LabelNear(DevicePt(A), 7, -2, "A")});
}

void Step29() {
    Select(ColorBrush(14));
    Line(ThinPen(14), DevicePt(B), DevicePt(A));
    Dots({DevicePt(56)}, 2);
    Line(ThickPen(4), DevicePt(A), DevicePt(20));
    Path(ThickPen(4), {DevicePt(C), DevicePt(56), DevicePt(57)});
    Select(ThinPen(4));
    Dots({DevicePt(A), DevicePt(C), DevicePt(B)}, 2);
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29,
};

}  // namespace

void Illustration15_21() { RunStep(Steps); }
