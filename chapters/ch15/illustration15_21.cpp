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

// The entries of the point table: the horizon's ends, L, the first
// flight's outer side ABCE, L' and the rises 1-5 on CE (the fifth is E's
// height), the nosings 5, 6, 7 on the ascending line to L' and the tread
// corners between them; F and G, the inner side's profile (from its
// corner under C, the guide line from L' through G meeting CF); L'', the
// point 8 under G, H and the heights 9-12 over 8, the second flight's
// treads and nosings, the top landing HK and its inner corner; the second
// flight's width laid off on the base line (its corner, its top, its mark
// on the ray from L), B, the landing and the first landing carried to the
// base line, the first landing's corners; the scheme's vertices from A on
// (x, the second flight's y in ty, the first flight's in tz); the ticks of
// L L' and L L''.
// clang-format off
enum : int {
    H0, H1, L, C, E, A, B, LPrime, Rise1, N5 = 14, N6, N7, OuterTread1, OuterTread2, OuterTread3, OuterTread4,
    F, G, InnerGuideOnCF, InnerC, InnerRise1, InnerTread1, Inner5, InnerTread2, Inner6, InnerTread3, Inner7, InnerTread4,
    LDoublePrime, N8, H, Upper9, SecondTread1 = 40, SecondNosing1, SecondTread2, SecondNosing2, SecondTread3, SecondNosing3, SecondTread4,
    K, LandingInner, InnerOnBase, WidthOnBase, SecondWidthCorner, SecondWidthTop, BOnBase, LandingOnBase, FirstLandingOnBase,
    LandingCorner, LandingA, LandingG,
    Scheme0 = 70, Scheme1, Scheme2, Scheme3, Scheme4, Scheme5, Scheme6, TickLPrime = 80, TickLDoublePrime, WidthMark,
};
// clang-format on
// The staircase's lengths are drawn at 0.92 of their size.
constexpr double DrawingScale = 0.92;
// The heights 1 to 4 on CE, and 9 to 12 over 8.
constexpr int Rise(int i) { return Rise1 + i - 1; }
constexpr int Upper(int j) { return Upper9 + j - 9; }

void ComputeStaircase() {
    d.Set(H0, 20, 300);
    d.Set(H1, 790, 300);
    d.Set(L, tx[H0] + 210, 300);
    d.Set(C, tx[L] + 180 * DrawingScale, ty[L] + 250 * DrawingScale);
    d.Set(E, tx[C], ty[C] - 150 * DrawingScale);
    d.Set(A, 0.35 * tx[L] + 0.65 * tx[E], 0.35 * ty[L] + 0.65 * ty[E]);
    d.Set(B, 0.35 * tx[L] + 0.65 * tx[C], 0.35 * ty[L] + 0.65 * ty[C]);
    d.Set(F, tx[L] + 550 * DrawingScale, 300);
    d.Set(G, 0.8 * tx[A] + 0.2 * tx[F], 0.8 * ty[A] + 0.2 * ty[F]);
    const double r = 0.2 * (ty[C] - ty[E]);
    for (int i = Rise1; i <= Rise(5); ++i) d.Set(i, tx[C], ty[C] - (i - Rise1 + 1) * r);
    const double s1 = d.Slope(Rise(1), A);
    d.Set(LPrime, tx[L], ty[Rise(1)] + s1 * (tx[L] - tx[Rise(1)]));
    d.Meet(N5, L, d.Slope(L, Rise(2)), LPrime, s1);
    d.Meet(N6, L, d.Slope(L, Rise(3)), LPrime, s1);
    d.Meet(N7, L, d.Slope(L, Rise(4)), LPrime, s1);
    PointAtX(d, OuterTread1, L, d.Slope(L, Rise(1)), tx[N5]);
    PointAtX(d, OuterTread2, L, d.Slope(L, Rise(2)), tx[N6]);
    PointAtX(d, OuterTread3, L, d.Slope(L, Rise(3)), tx[N7]);
    PointAtX(d, OuterTread4, L, d.Slope(L, Rise(4)), tx[A]);
    // the inner side
    const double sG = d.Slope(LPrime, G);
    d.Meet(InnerGuideOnCF, LPrime, sG, C, d.Slope(C, F));
    d.Meet(InnerRise1, LPrime, sG, F, d.Slope(F, Rise(1)));
    PointAtX(d, InnerC, C, d.Slope(C, F), tx[InnerRise1]);
    d.Meet(InnerTread1, OuterTread1, d.Slope(OuterTread1, F), InnerRise1, d.Slope(L, InnerRise1));
    d.Meet(Inner5, LPrime, sG, F, d.Slope(F, N5));
    d.Meet(InnerTread2, OuterTread2, d.Slope(OuterTread2, F), Inner5, d.Slope(L, Inner5));
    d.Meet(Inner6, LPrime, sG, F, d.Slope(F, N6));
    d.Meet(InnerTread3, OuterTread3, d.Slope(OuterTread3, F), Inner6, d.Slope(L, Inner6));
    d.Meet(Inner7, LPrime, sG, F, d.Slope(F, N7));
    d.Meet(InnerTread4, OuterTread4, d.Slope(OuterTread4, F), Inner7, d.Slope(L, Inner7));
    // the second flight
    d.Set(LDoublePrime, tx[L], 2 * ty[H0] - ty[LPrime]);
    d.Set(N8, tx[G], 2 * ty[G] - ty[InnerTread4]);
    const double s2 = d.Slope(LDoublePrime, N8);
    d.Set(H, tx[InnerC], ty[LDoublePrime] + s2 * (tx[InnerC] - tx[LDoublePrime]));
    const double r2 = ty[G] - ty[N8];
    for (int j = 1; j <= 4; ++j) d.Set(Upper(8 + j), tx[N8], ty[N8] - j * r2);
    auto onDescent = [&](int into, double x) { d.Set(into, x, ty[LDoublePrime] + s2 * (x - tx[LDoublePrime])); };
    PointAtX(d, SecondTread1, L, d.Slope(L, N8), tx[Inner7]);
    onDescent(SecondNosing1, tx[SecondTread1]);
    PointAtX(d, SecondTread2, L, d.Slope(L, SecondNosing1), tx[Inner6]);
    onDescent(SecondNosing2, tx[SecondTread2]);
    PointAtX(d, SecondTread3, L, d.Slope(L, SecondNosing2), tx[Inner5]);
    onDescent(SecondNosing3, tx[SecondTread3]);
    PointAtX(d, SecondTread4, L, d.Slope(L, SecondNosing3), tx[InnerRise1]);
    // the landings and the second flight's width
    const Crossings kCrossings = PointsAlong({tx[H], ty[H]}, d.Slope(L, H), 50 * DrawingScale);
    d.Set(K, kCrossings.b.x, kCrossings.b.y);
    PointAtX(d, LandingInner, L, d.Slope(L, InnerC), tx[K]);
    MeetLevel(InnerOnBase, L, d.Slope(L, InnerC), ty[C]);
    d.Set(WidthOnBase, 2 * tx[InnerOnBase] - tx[C], ty[C]);
    const double widthRaySlope = Slope(d.Stored(L), {tx[WidthOnBase], ty[C]});
    d.Meet(SecondWidthCorner, L, widthRaySlope, F, d.Slope(F, LandingInner));
    d.Set(SecondWidthCorner, tx[SecondWidthCorner], ty[SecondWidthCorner] + Sy());
    d.Meet(WidthMark, L, widthRaySlope, F, d.Slope(F, InnerC));
    d.Set(WidthMark, tx[WidthMark], ty[WidthMark] + Sy());
    PointAtX(d, SecondWidthTop, F, d.Slope(F, K), tx[SecondWidthCorner]);
    MeetLevel(BOnBase, F, d.Slope(F, B), ty[C]);
    MeetLevel(LandingOnBase, F, d.Slope(F, LandingInner), ty[C]);
    d.Set(FirstLandingOnBase, tx[BOnBase] - (tx[LandingOnBase] - tx[C]), ty[C]);
    d.Meet(LandingCorner, F, Slope(d.Stored(F), {tx[FirstLandingOnBase], ty[C]}), L, d.Slope(L, C));
    d.Set(LandingCorner, tx[LandingCorner] + Sx(), ty[LandingCorner] + 0.5 * Sy());
    PointAtX(d, LandingA, L, d.Slope(L, A), tx[LandingCorner]);
    PointAtX(d, LandingG, F, d.Slope(F, LandingA), tx[G]);
    // the scheme
    const double m = 0.85;
    tx[Scheme0] = 15;
    ty[Scheme0] = 120;
    tz[Scheme0] = 120;
    tx[Scheme1] = tx[Scheme0] + 40 * m;
    ty[Scheme1] = ty[Scheme0] - 20 * m;
    tz[Scheme1] = tz[Scheme0] + 20 * m;
    for (int i = Scheme2; i <= Scheme5; ++i) {
        tx[i] = tx[i - 1] + 25 * m;
        ty[i] = ty[i - 1] - 20 * m;
        tz[i] = tz[i - 1] + 20 * m;
    }
    tx[Scheme6] = tx[Scheme5] + 40 * m;
    ty[Scheme6] = ty[Scheme5];
    d.Set(TickLPrime, tx[L], (ty[L] + ty[LPrime]) / 2);
    d.Set(TickLDoublePrime, tx[L], (ty[L] + ty[LDoublePrime]) / 2);
    CopyTableToDevice(0, 99);
}

// ----------------------------------------------------------- the scheme
// A scheme vertex: x of entry i, the second flight's y of entry j (ty) or
// the first flight's (tz).
Pt SecondFlightAt(int i, int j) { return {DevicePt(i).x, DevicePt(j).y}; }
Pt FirstFlightAt(int i, int j) { return {DevicePt(i).x, static_cast<double>(Trunc(tz[j] * Sy()))}; }

void DrawScheme() {
    Select(ThickPen(DarkBlue));
    Path({SecondFlightAt(Scheme0, Scheme0), SecondFlightAt(Scheme1, Scheme0), SecondFlightAt(Scheme1, Scheme1),
          SecondFlightAt(Scheme2, Scheme1), SecondFlightAt(Scheme2, Scheme2), SecondFlightAt(Scheme3, Scheme2),
          SecondFlightAt(Scheme3, Scheme3), SecondFlightAt(Scheme4, Scheme3), SecondFlightAt(Scheme4, Scheme4),
          SecondFlightAt(Scheme5, Scheme4), SecondFlightAt(Scheme5, Scheme5), SecondFlightAt(Scheme6, Scheme5)});
    Path({FirstFlightAt(Scheme1, Scheme0), FirstFlightAt(Scheme1, Scheme1), FirstFlightAt(Scheme2, Scheme1),
          FirstFlightAt(Scheme2, Scheme2), FirstFlightAt(Scheme3, Scheme2), FirstFlightAt(Scheme3, Scheme3),
          FirstFlightAt(Scheme4, Scheme3), FirstFlightAt(Scheme4, Scheme4), FirstFlightAt(Scheme5, Scheme4),
          FirstFlightAt(Scheme5, Scheme5), FirstFlightAt(Scheme6, Scheme5)});
    Select(ThinPen(DarkBlue));
    Path({FirstFlightAt(Scheme1, Scheme0), FirstFlightAt(Scheme5, Scheme4), FirstFlightAt(Scheme5, Scheme0),
          FirstFlightAt(Scheme1, Scheme0)});
    Path({FirstFlightAt(Scheme1, Scheme1), FirstFlightAt(Scheme1, Scheme5), FirstFlightAt(Scheme5, Scheme5)});
    Line(FirstFlightAt(Scheme5, Scheme3), FirstFlightAt(Scheme4, Scheme3));
    Line(FirstFlightAt(Scheme5, Scheme2), FirstFlightAt(Scheme3, Scheme2));
    Line(FirstFlightAt(Scheme5, Scheme1), FirstFlightAt(Scheme2, Scheme1));
    Path({FirstFlightAt(Scheme5, Scheme1), SecondFlightAt(Scheme5, Scheme5), SecondFlightAt(Scheme1, Scheme5),
          SecondFlightAt(Scheme1, Scheme1), SecondFlightAt(Scheme5, Scheme5)});
    Line(SecondFlightAt(Scheme1, Scheme2), SecondFlightAt(Scheme2, Scheme2));
    Line(SecondFlightAt(Scheme1, Scheme3), SecondFlightAt(Scheme3, Scheme3));
    Line(SecondFlightAt(Scheme1, Scheme4), SecondFlightAt(Scheme4, Scheme4));
    SelectTextColour(BlackText);
    auto at = [](Pt p, double dx, double dy, const char* text) { return OffsetLabel{p.x, p.y, dx, dy, text}; };
    Labels(16, Times, Italic,
           {at(SecondFlightAt(Scheme1, Scheme0), -13, 2, "A"), at(FirstFlightAt(Scheme5, Scheme0), 5, -8, "E"),
            at(FirstFlightAt(Scheme5, Scheme5), -4, 3, "C"), at(FirstFlightAt(Scheme1, Scheme5), -5, 3, "B"),
            at(SecondFlightAt(Scheme5, Scheme5), -3, -17, "H"), at(SecondFlightAt(Scheme5, Scheme5), 30, -17, "K")});
    Labels(14, Times, Regular,
           {at(FirstFlightAt(Scheme5, Scheme4), 5, -5, "1"), at(FirstFlightAt(Scheme5, Scheme3), 5, -5, "2"),
            at(FirstFlightAt(Scheme5, Scheme2), 5, -5, "3"), at(FirstFlightAt(Scheme5, Scheme1), 5, -5, "4"),
            at(SecondFlightAt(Scheme1, Scheme1), -10, -5, "8"), at(SecondFlightAt(Scheme1, Scheme2), -10, -5, "9"),
            at(SecondFlightAt(Scheme1, Scheme3), -16, -5, "10"), at(SecondFlightAt(Scheme1, Scheme4), -16, -5, "11"),
            at(SecondFlightAt(Scheme1, Scheme5), -16, -5, "12")});
}

// ------------------------------------------------------------- helpers
Pt LowerRightCorner() { return {static_cast<double>(ScreenWidth), static_cast<double>(ScreenHeight)}; }
void StaircaseHorizon() {
    Select(ThickPen(Black));
    Line(DevicePt(H0), {DevicePt(H1).x, DevicePt(H0).y});
}
void OuterProfile() {
    Path(ThickPen(DarkBlue),
         {DevicePt(C), DevicePt(Rise(1)), DevicePt(OuterTread1), DevicePt(N5), DevicePt(OuterTread2), DevicePt(N6),
          DevicePt(OuterTread3), DevicePt(N7), DevicePt(OuterTread4), DevicePt(A)});
}
void InnerProfile() {
    Path(ThickPen(DarkBlue),
         {DevicePt(InnerC), DevicePt(InnerRise1), DevicePt(InnerTread1), DevicePt(Inner5), DevicePt(InnerTread2),
          DevicePt(Inner6), DevicePt(InnerTread3), DevicePt(Inner7), DevicePt(InnerTread4), DevicePt(G)});
}
void SecondProfile() {
    Path(ThickPen(DarkBlue), {DevicePt(N8), DevicePt(SecondTread1), DevicePt(SecondNosing1), DevicePt(SecondTread2),
                              DevicePt(SecondNosing2), DevicePt(SecondTread3), DevicePt(SecondNosing3),
                              DevicePt(SecondTread4), DevicePt(H)});
}
void CrossEdges() {
    Select(ThickPen(DarkBlue));
    // clang-format off
    const int pairs[][2] = {{C, InnerC},  {Rise(1), InnerRise1}, {OuterTread1, InnerTread1}, {N5, Inner5}, {OuterTread2, InnerTread2},
                            {N6, Inner6}, {OuterTread3, InnerTread3},      {N7, Inner7}, {OuterTread4, InnerTread4}, {A, G}};
    // clang-format on
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
}
void LinesToF() {
    Select(ThinPen(DarkBlue));
    for (int i : {OuterTread4, N7, OuterTread3, N6, OuterTread2, N5, OuterTread1, Rise1})
        Line(DevicePt(i), DevicePt(F));
}
void SecondFlightLines() {
    Select(ThinPen(DarkBlue));
    const int pairs[][2] = {{L, SecondTread1}, {Inner7, SecondNosing1}, {L, SecondTread2}, {Inner6, SecondNosing2},
                            {L, SecondTread3}, {Inner5, SecondNosing3}, {L, SecondTread4}, {L, H}};
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
}

// --------------------------------------------------------------- steps
void SideElevationScheme() {
    SetCaption("    15.21    Перспектива  двухмаршевой  лестницы");
    ComputeStaircase();
    DrawScheme();
    Text15_21Page1();
}

void OuterSideABCE() {
    StaircaseHorizon();
    Path(ThickPen(DarkBlue), {DevicePt(C), DevicePt(E), DevicePt(A), DevicePt(B), DevicePt(C)});
    Line(ThinPen(DarkBlue), DevicePt(B), DevicePt(L));
    Line(DevicePt(A), DevicePt(L));
    Select(ColorBrush(White));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(C), DevicePt(E), DevicePt(A), DevicePt(B)}, 2);
    Labels(16, Times, Italic,
           {LabelNear(DevicePt(H0), 10, 2, "h"), LabelNear(DevicePt(A), 4, -18, "A"),
            LabelNear(DevicePt(E), 5, -8, "E"), LabelNear(DevicePt(C), -4, 3, "C"), LabelNear(DevicePt(B), -7, 4, "B"),
            LabelNear(DevicePt(L), -12, -19, "L")});
    Text15_21Page2();
}

void RisesOnCE() {
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(A), DevicePt(Rise(1)), DevicePt(Rise(2)), DevicePt(Rise(3)), DevicePt(Rise(4))}, 2);
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Rise(1)), 5, -5, "1"), LabelNear(DevicePt(Rise(2)), 5, -5, "2"),
            LabelNear(DevicePt(Rise(3)), 5, -5, "3"), LabelNear(DevicePt(Rise(4)), 5, -5, "4")});
}

void AscendingLineToLPrime() {
    Line(EmeraldPen, DevicePt(L), DevicePt(LPrime));
    Line(ThinPen(DarkBlue), DevicePt(Rise(1)), DevicePt(LPrime));
    Dots({DevicePt(A), DevicePt(Rise(1))}, 2);
    Dots({DevicePt(L), DevicePt(LPrime)}, 3);
    Labels(16, Times, Italic, {LabelNear(DevicePt(LPrime), -12, -19, "L'")});
}

void RiseLinesToL() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 4; ++i) Line(DevicePt(Rise(i)), DevicePt(L));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(Rise(1)), DevicePt(Rise(2)), DevicePt(Rise(3)), DevicePt(Rise(4)), DevicePt(N5), DevicePt(N6),
          DevicePt(N7)},
         2);
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(N5), 4, -9, "5"), LabelNear(DevicePt(N6), 4, -9, "6"),
            LabelNear(DevicePt(N7), 3, -10, "7")});
}

void FirstFlightProfile() {
    Path(ThickPen(DarkBlue), {DevicePt(Rise(1)), DevicePt(OuterTread1), DevicePt(N5), DevicePt(OuterTread2),
                              DevicePt(N6), DevicePt(OuterTread3), DevicePt(N7), DevicePt(OuterTread4)});
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(Rise(1)), DevicePt(N5), DevicePt(N6), DevicePt(N7)}, 2);
}

void SchemeCleared() {
    WhiteRectPx(Dev(0, ty[H0] - 50), LowerRightCorner());
    StaircaseHorizon();
    OuterProfile();
    Line(DevicePt(B), DevicePt(C));
    Line(EmeraldPen, DevicePt(L), DevicePt(LPrime));
    Line(ThinPen(DarkBlue), DevicePt(OuterTread4), DevicePt(B));
    Line(DevicePt(L), DevicePt(B));
    Line(DevicePt(LPrime), DevicePt(Rise(1)));
    Dots({DevicePt(L), DevicePt(LPrime)}, 3);
    Dots({DevicePt(A), DevicePt(C), DevicePt(B)}, 2);
    Labels(
        16, Times, Italic,
        {LabelNear(DevicePt(A), -13, -2, "A"), LabelNear(DevicePt(B), -7, 4, "B"), LabelNear(DevicePt(C), -4, 3, "C"),
         LabelNear(DevicePt(H0), 10, 2, "h"), LabelNear(DevicePt(L), -12, -19, "L")});
}

void EdgeAF() {
    WhiteRectPx(Dev(340, 0), {static_cast<double>(ScreenWidth), Sy(280)});
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(F));
    Line(DevicePt(C), DevicePt(F));
    Dots({DevicePt(F)}, 3);
    Dots({DevicePt(A), DevicePt(C), DevicePt(G)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(F), 4, -20, "F"), LabelNear(DevicePt(G), 4, -18, "G")});
    Text15_21Page3();
}

void RiseLinesToF() {
    LinesToF();
    Dots({DevicePt(F)}, 3);
}

void GuideLineThroughG() {
    Line(ThinPen(DarkBlue), DevicePt(LPrime), DevicePt(InnerGuideOnCF));
    Dots({DevicePt(G)}, 2);
    Dots({DevicePt(LPrime)}, 3);
    Text15_21Page4();
}

void InnerProfileDrawn() {
    InnerProfile();
    Select(ThinPen(DarkBlue));
    for (int i : {InnerTread1, InnerTread2, InnerTread3, InnerTread4}) Line(DevicePt(L), DevicePt(i));
    Dots({DevicePt(G), DevicePt(A)}, 2);
    Dots({DevicePt(L)}, 3);
}

void CrossEdgesDrawn() {
    CrossEdges();
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(G), DevicePt(A), DevicePt(C)}, 2);
}

void FlightEdgeG8() {
    WhiteRectPx(DevicePt(G, 3, -18), DevicePt(G, 15, -4));
    Line(ThickPen(DarkBlue), DevicePt(G), DevicePt(N8));
    Line(EmeraldPen, DevicePt(L), DevicePt(LDoublePrime));
    Select(ThinPen(Black));
    Line(DevicePt(G, -3, 8), DevicePt(G, 3, 8));
    Line(DevicePt(G, -3, -8), DevicePt(G, 3, -8));
    for (int mid : {TickLPrime, TickLDoublePrime}) {
        Line(DevicePt(mid, -5, -3), DevicePt(mid, 5, 3));
        Line(DevicePt(mid, -5, 2), DevicePt(mid, 5, 8));
    }
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(G)}, 2);
    Dots({DevicePt(LDoublePrime)}, 3);
    Dots({DevicePt(N8)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(LDoublePrime), 8, -5, "L''")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(N8), -7, -12, "8")});
    Text15_21Page5();
}

void LineToLDoublePrime() {
    Path(ThinPen(DarkBlue), {DevicePt(LDoublePrime), DevicePt(H), DevicePt(InnerRise1)});
    Dots({DevicePt(LDoublePrime)}, 3);
    Dots({DevicePt(H), DevicePt(N8)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(H), -4, -18, "H")});
}

void Label8Cleared() {
    const Pt p8 = DevicePt(N8), h = DevicePt(H0);
    WhiteRectPx({p8.x - Sx(15), h.y - Sy(3)}, {p8.x + Sx(20), h.y + Sy(3)});
    Line(ThinPen(DarkBlue), DevicePt(N8), DevicePt(Upper(12)));
    Dots({DevicePt(N8), DevicePt(Upper(9)), DevicePt(Upper(10)), DevicePt(Upper(11)), DevicePt(Upper(12))}, 2);
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(Upper(9)), -7, -12, "9"), LabelNear(DevicePt(Upper(10)), 3, -14, "10"),
            LabelNear(DevicePt(Upper(11)), 3, -14, "11"), LabelNear(DevicePt(Upper(12)), 3, -14, "12")});
}

void SecondFlight() {
    SecondProfile();
    SecondFlightLines();
    Dots({DevicePt(L)}, 3);
    Dots({DevicePt(N8), DevicePt(H), DevicePt(Upper(9)), DevicePt(Upper(10)), DevicePt(Upper(11)), DevicePt(Upper(12))},
         2);
}

void TopLandingHK() {
    WhiteRectPx(Dev(330, 0), {static_cast<double>(ScreenWidth), Sy(240)});
    Line(ThickPen(DarkBlue), DevicePt(H), DevicePt(K));
    // The dots in the construction pen, not the thick one of the edge.
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(H), DevicePt(K)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(K), -3, -18, "K")});
    Text15_21Page6();
}

void LandingLinesToF() {
    Line(ThinPen(DarkBlue), DevicePt(LandingInner), DevicePt(F));
    Line(DevicePt(K), DevicePt(F));
    Line(DevicePt(L), DevicePt(InnerC));
    Path(ThickPen(DarkBlue), {DevicePt(K), DevicePt(LandingInner), DevicePt(InnerC)});
    WhiteRectPx(DevicePt(A, -15, 0), DevicePt(A, -2, 15));
    // The erase left the white pen: the dots take the construction pen.
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(K)}, 2);
    Dots({DevicePt(L)}, 3);
    Labels(16, Times, Italic, {LabelNear(DevicePt(A), -13, -2, "A")});
}

void SecondFlightLabels() {
    const Pt p8 = DevicePt(N8), p12 = DevicePt(Upper(12));
    // The labels 9 to 12; the area stops above the label 8, which stays
    // whole.
    WhiteRectPx({p8.x - Sx(10), p8.y - Sy(12)}, {p8.x + Sx(16), p12.y - Sy(20)});
    Select(ThinPen(White));
    const int pairs[][2] = {{L, SecondTread1}, {Inner7, SecondNosing1}, {L, SecondTread2}, {Inner6, SecondNosing2},
                            {L, SecondTread3}, {Inner5, SecondNosing3}, {L, SecondTread4}, {L, H},
                            {H, InnerRise1},   {N8, Upper(12)}};
    for (const auto& p : pairs) Line(DevicePt(p[0]), DevicePt(p[1]));
    for (int i : {OuterTread4, N7, OuterTread3, N6, OuterTread2, N5, OuterTread1, Rise1})
        Line(DevicePt(i), DevicePt(F));
    for (int i : {InnerTread1, InnerTread2, InnerTread3, InnerTread4}) Line(DevicePt(L), DevicePt(i));
    SecondProfile();
    CrossEdges();
    StaircaseHorizon();
    Line(ThinPen(DarkBlue), DevicePt(LDoublePrime), DevicePt(H));
    Dots({DevicePt(N8), DevicePt(H), DevicePt(C), DevicePt(A), DevicePt(G)}, 2);
    Dots({DevicePt(L), DevicePt(F), DevicePt(LDoublePrime)}, 3);
}

void InnerCornerOnBase() {
    Line(ThinPen(DarkBlue), DevicePt(LandingInner), DevicePt(InnerOnBase));
    Line(ThickPen(Red), DevicePt(C), DevicePt(InnerOnBase));
}

void WidthOnBaseLine() {
    Line(ThickPen(DarkGreen), DevicePt(InnerOnBase), DevicePt(WidthOnBase));
    Select(ThickPen(Black));
    for (int i : {C, InnerOnBase}) Line(DevicePt(i, 98, -4), DevicePt(i, 102, 4));
}

void WidthRayToL() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(WidthOnBase));
    Select(ThinPen(DarkBlue));
    Dot({DevicePt(WidthMark).x, DevicePt(WidthMark).y - 0.5 * Sy()}, 2);
    Dots({DevicePt(L)}, 3);
}

void SecondFlightWidth() {
    Select(ThickPen(DarkBlue));
    Path({DevicePt(LandingInner),
          {DevicePt(SecondWidthCorner).x, DevicePt(SecondWidthCorner).y - 0.5 * Sy()},
          DevicePt(SecondWidthTop),
          DevicePt(K)});
}

void WidthRaysWiped() {
    Line(ThinPen(White), DevicePt(L), DevicePt(WidthOnBase));
    Line(DevicePt(LandingInner), DevicePt(InnerOnBase));
    Dot({DevicePt(WidthMark).x, DevicePt(WidthMark).y - 0.5 * Sy()}, 2);
    Line(ThickPen(White), DevicePt(InnerOnBase), DevicePt(WidthOnBase));
    Line(DevicePt(C), DevicePt(InnerOnBase));
    for (int i : {C, InnerOnBase}) Line(DevicePt(i, 98, -4), DevicePt(i, 102, 4));
    Line(ThinPen(DarkBlue), DevicePt(F), DevicePt(InnerC));
    Dots({DevicePt(F)}, 3);
}

void LandingOnBaseLine() {
    Line(ThickPen(Red), DevicePt(C), DevicePt(LandingOnBase));
    Line(ThinPen(DarkBlue), DevicePt(LandingInner), DevicePt(LandingOnBase));
    Dots({DevicePt(C)}, 2);
}

void BOnBaseLine() {
    Line(ThickPen(DarkGreen), DevicePt(C), DevicePt(BOnBase));
    Line(ThinPen(DarkBlue), DevicePt(F), DevicePt(BOnBase));
    Dots({DevicePt(C)}, 2);
    Dots({DevicePt(F)}, 3);
    Dots({DevicePt(B)}, 2);
}

void FirstLandingLaidOff() {
    Line(ThickPen(Red), DevicePt(BOnBase), DevicePt(FirstLandingOnBase));
    Select(ThickPen(Black));
    for (int i : {C, FirstLandingOnBase}) Line(DevicePt(i, 50, -4), DevicePt(i, 52, 4));
}

void FirstLandingToF() {
    Line(ThinPen(Red), DevicePt(FirstLandingOnBase), DevicePt(F));
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(LandingCorner)}, 2);
    Dots({DevicePt(F)}, 3);
}

void FirstLandingDrawn() {
    WhiteRectPx(DevicePt(A, -15, 0), DevicePt(A, -2, 15));
    Path(ThickPen(DarkBlue), {DevicePt(B), DevicePt(LandingCorner), DevicePt(LandingA), DevicePt(LandingG)});
    Line(DevicePt(A), DevicePt(LandingA));
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(LandingCorner)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(A), 7, -2, "A")});
}

void FinishedStaircase() {
    Select(ColorBrush(White));
    Line(ThinPen(White), DevicePt(B), DevicePt(A));
    Dots({DevicePt(LandingCorner)}, 2);
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(OuterTread4));
    Path(ThickPen(DarkBlue), {DevicePt(C), DevicePt(LandingCorner), DevicePt(LandingA)});
    Select(ThinPen(DarkBlue));
    Dots({DevicePt(A), DevicePt(C), DevicePt(B)}, 2);
}

const StepRoutine Steps[] = {
    SideElevationScheme, OuterSideABCE,      RisesOnCE,           AscendingLineToLPrime,
    RiseLinesToL,        FirstFlightProfile, SchemeCleared,       EdgeAF,
    RiseLinesToF,        GuideLineThroughG,  InnerProfileDrawn,   CrossEdgesDrawn,
    FlightEdgeG8,        LineToLDoublePrime, Label8Cleared,       SecondFlight,
    TopLandingHK,        LandingLinesToF,    SecondFlightLabels,  InnerCornerOnBase,
    WidthOnBaseLine,     WidthRayToL,        SecondFlightWidth,   WidthRaysWiped,
    LandingOnBaseLine,   BOnBaseLine,        FirstLandingLaidOff, FirstLandingToF,
    FirstLandingDrawn,   FinishedStaircase,
};

}  // namespace

void Illustration15_21() { RunStep(Steps); }
