// Illustration 16.20: the shadow of a segment on stairs in perspective, the
// light source behind the viewer.  Steps 0-18 build the perspective of a
// staircase of three steps from the vanishing points F and E, line by
// line; step 19 shows it finished.  Steps 20-30 build the broken shadow of
// the vertical segment AB and that of the horizontal AC on the top tread;
// step 31 redraws everything so far; steps 32-48 build the shadow of the
// slanting BC, which lies in a plane parallel to the risers, with the two
// auxiliary vanishing points F-bar and F-double-bar.  From step 49 on, a
// segment AB not parallel to the risers on a staircase with a landing: the
// ray plane through the vertical AA1 gives the shadow of A on the landing,
// and the shadow on the lower treads follows by dividing two segments into
// three equal parts with the vanishing points U and F.
#include "chapters/ch16/ch16_18.h"

namespace {

const Drawing d(DesignUnits);

constexpr Pen MeasurePen = ThickPen(Purple);
constexpr Pen HeightPen = ThickPen(Teal);
constexpr Pen VioletSegmentPen = ThickPen(Violet);

// The staircase (both cases): slot k holds the corner Pk; F and E the
// vanishing points (E keeps the horizon's y as well), L the source; L1,
// the x of L on the horizon, is kept in slot 99 for the constructions.
// clang-format off
enum : int {
    F = 0, E = 1, L = 2, P3 = 3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20,
    P21, P22, P23, P24, L1 = 99,
};
// clang-format on
// The first case: the vertical AB, the horizontal AC and the slanting BC.
// clang-format off
enum : int {
    B = 25, A = 26, C = 27, N7 = 28, N8 = 29, FBar = 30, N10 = 31, N11 = 32, N14 = 33, N15 = 34, FBar2 = 35,
    N1 = 40, N2 = 41, N3 = 42, N4 = 43, N5 = 44, N6 = 45, AShadow = 46, CShadow = 47, N9 = 48, N12 = 49,
    N13 = 50, N16 = 51, N17 = 52, N18 = 53,
};
// clang-format on
// The second case: AB not parallel to the risers, a landing on top.
// clang-format off
enum : int {
    A1s = 25, As = 26, Bs = 27, Foot15 = 30, M1 = 31, M2 = 32, M3 = 33, MAShadow = 34, M4 = 35, U = 36, M5 = 37,
    M6 = 38, M7 = 39, M8 = 40, M9 = 41, M10 = 42, M11 = 43, M13 = 44, M14 = 45, M12 = 46, M15 = 47, V = 48,
    S49 = 49, S50 = 50, S51 = 51,
};
// clang-format on

double HorizonY() { return DevicePt(F).y; }

// Entry into := where the line p-q meets the horizon.
void OnHorizonOf(int into, int p, int q) { d.Meet(into, p, d.Slope(p, q), F, 0); }

// The staircase from F, E and P3: kSide places the left corners of riser 1
// on the way to F, kDepth the back of tread 1 on the way to E, topDepth the
// depth of the top tread in tread depths.
void ComputeStairs(double r, double kSide, double kDepth, double topDepth) {
    ty[E] = ty[F];
    d.Set(P4, tx[P3], ty[P3] - r);
    Lerp(d, P5, F, P3, 1 - kSide);
    Lerp(d, P6, F, P4, 1 - kSide);
    Lerp(d, P7, P4, E, kDepth);
    d.Meet(P8, F, d.Slope(F, P7), E, d.Slope(E, P6));
    d.Set(P9, tx[P3], ty[P3] - 2 * r);
    PointAtX(d, P10, P9, d.Slope(E, P9), tx[P7]);
    PointAtX(d, P11, P10, d.Slope(F, P10), tx[P8]);
    d.Meet(P12, F, d.Slope(F, P7), P4, 0);
    const double treadDepth = tx[P12] - tx[P4];
    d.Set(P13, tx[P12] + treadDepth, ty[P12]);
    d.Meet(P14, F, d.Slope(F, P13), E, d.Slope(E, P4));
    PointAtX(d, P15, P10, d.Slope(E, P10), tx[P14]);
    d.Meet(P16, F, d.Slope(F, P15), E, d.Slope(E, P11));
    d.Set(P17, tx[P9], ty[P9] - r);
    PointAtX(d, P18, P17, d.Slope(E, P17), tx[P15]);
    PointAtX(d, P19, P18, d.Slope(F, P18), tx[P16]);
    d.Set(P20, tx[P13] + topDepth * treadDepth, ty[P13]);
    d.Meet(P21, F, d.Slope(F, P20), E, d.Slope(E, P4));
    PointAtX(d, P22, P18, d.Slope(E, P18), tx[P21]);
    d.Meet(P23, F, d.Slope(F, P22), E, d.Slope(E, P19));
    PointAtX(d, P24, P3, d.Slope(E, P3), tx[P22]);
    d.Set(L1, tx[L], ty[F]);
}

void ComputeFirstCase() {
    const double s = 1.5;
    d.Set(F, 60, 255);
    d.Set(E, 750, 255);
    d.Set(L, 620, 255 + 180 * s);
    d.Set(P3, (60 + 750) / 2.0, 255 + 190 * s);
    ComputeStairs(33 * s, 0.45, 0.14, 1);
    d.Set(B, tx[P6] + 6 * s, ty[P6] + 65 * s);
    d.Set(A, tx[B], ty[B] - 177 * s);
    d.Set(C, 1.56 * tx[A] - 0.56 * tx[F], 1.56 * ty[A] - 0.56 * ty[F]);

    // The shadow of AB climbs the risers and runs over the treads to L1.
    d.Meet(N1, L1, d.Slope(L1, B), F, d.Slope(F, P3));
    PointAtX(d, N2, P4, d.Slope(F, P4), tx[N1]);
    d.Meet(N3, L1, d.Slope(L1, N2), F, d.Slope(F, P7));
    PointAtX(d, N4, P10, d.Slope(F, P10), tx[N3]);
    d.Meet(N5, L1, d.Slope(L1, N4), F, d.Slope(F, P15));
    PointAtX(d, N6, P19, d.Slope(F, P19), tx[N5]);
    d.Meet(AShadow, L1, d.Slope(L1, N6), L, d.Slope(L, A));
    d.Meet(CShadow, F, d.Slope(F, AShadow), L, d.Slope(L, C));
    // BC: its points at the heights of the treads are their own shadows
    // there; the shadows on the treads run to F-bar, on the risers to
    // F-double-bar.
    PointAtX(d, N7, AShadow, d.Slope(L1, AShadow), tx[B]);
    d.Meet(N8, F, d.Slope(F, N7), B, d.Slope(B, C));
    OnHorizonOf(FBar, N8, CShadow);
    tx[FBar] -= 5;
    d.Meet(N9, N8, d.Slope(N8, CShadow), F, d.Slope(F, P18));
    PointAtX(d, N10, N4, d.Slope(L1, N4), tx[B]);
    d.Meet(N11, F, d.Slope(F, N10), B, d.Slope(B, C));
    d.Meet(N12, FBar, d.Slope(FBar, N11), F, d.Slope(F, P15));
    d.Meet(N13, FBar, d.Slope(FBar, N11), F, d.Slope(F, P11));
    PointAtX(d, N14, N2, d.Slope(L1, N2), tx[B]);
    d.Meet(N15, F, d.Slope(F, N14), B, d.Slope(B, C));
    d.Meet(N16, FBar, d.Slope(FBar, N15), F, d.Slope(F, P7));
    d.Meet(N17, FBar, d.Slope(FBar, N15), F, d.Slope(F, P4));
    d.Meet(FBar2, N13, d.Slope(N13, N16), B, d.Slope(B, C));
    d.Meet(N18, N17, d.Slope(N17, FBar2), F, d.Slope(F, P3));
    CopyTableToDevice(0, 99);
}

void ComputeSecondCase() {
    const double s = 1.6;
    d.Set(F, 60, 240);
    d.Set(E, 750, 240);
    d.Set(L, 760, 240 + 172 * s);
    d.Set(P3, (60 + 750) / 2.0, 240 + 160 * s);
    ComputeStairs(34 * s, 0.5, 0.12, 3);
    d.Set(A1s, tx[P6] + 16 * s, ty[P6] + 70 * s);
    d.Set(As, tx[A1s], ty[A1s] - 180 * s);
    d.Set(Bs, tx[P3] - 35 * s, ty[P3] + 25 * s);

    // The ray plane through AA1 cuts the plane of the top riser in 1-2.
    PointAtX(d, Foot15, P3, d.Slope(E, P3), tx[P15]);
    d.Meet(M1, F, d.Slope(F, Foot15), L1, d.Slope(L1, A1s));
    PointAtX(d, M2, As, d.Slope(L, As), tx[M1]);
    PointAtX(d, M3, P18, d.Slope(F, P18), tx[M1]);
    d.Meet(MAShadow, L1, d.Slope(L1, M3), L, d.Slope(L, As));
    PointAtX(d, M4, M3, d.Slope(L1, M3), tx[A1s]);
    OnHorizonOf(U, Bs, A1s);
    d.Meet(M5, U, d.Slope(U, M4), As, d.Slope(As, Bs));
    d.Meet(M6, F, d.Slope(F, P18), M5, d.Slope(M5, MAShadow));
    d.Meet(M7, F, d.Slope(F, P15), M2, d.Slope(M2, M6));
    d.Meet(M8, F, d.Slope(F, M1), M2, d.Slope(M2, M6));
    d.Meet(M9, M8, d.Slope(M8, Bs), F, d.Slope(F, P3));
    // Three equal parts of 4-A1 (one per step), carried to AB through U.
    const double third = (ty[A1s] - ty[M4]) / 3;
    d.Set(M10, tx[M4], ty[M4] + third);
    d.Set(M11, tx[M4], ty[M4] + 2 * third);
    d.Meet(M13, U, d.Slope(U, M10), As, d.Slope(As, Bs));
    d.Meet(M14, U, d.Slope(U, M11), As, d.Slope(As, Bs));
    const double riserHeight = ty[P15] - ty[P18];
    d.Set(M12, tx[P15], ty[P15] + riserHeight);
    d.Meet(M15, F, d.Slope(F, M12), M2, d.Slope(M2, M7));
    OnHorizonOf(V, M6, MAShadow);
    d.Meet(S49, F, d.Slope(F, P10), M13, d.Slope(M13, M7));
    d.Meet(S50, F, d.Slope(F, P7), M14, d.Slope(M14, M15));
    d.Meet(S51, F, d.Slope(F, P4), M14, d.Slope(M14, M15));
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------ drawing words
// A polyline through table entries in the pen given (0: the pen in force).
void PathThrough(Pen pen, std::initializer_list<int> points) {
    if (pen != NoPen) Select(pen);
    bool first = true;
    Pt last{};
    for (int p : points) {
        if (!first) Line(last, DevicePt(p));
        last = DevicePt(p);
        first = false;
    }
}
// Dots of radius 3 in blue over white (or the brush given).
void Sources() { Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L1), DevicePt(L)}); }
// One unit right (and down) of an entry.
Pt OneRightOf(int i) { return DevicePt(i, 1, 0); }
Pt RightDown(int i) { return DevicePt(i, 1, 1); }

void HorizonName() { Labels(18, Italic, {{0, HorizonY(), 10, 3, "h"}}); }

// The staircase's steps from P3 to P19 in EdgePen, left selected; both
// cases draw its top from there.
void StairSteps() {
    Select(OutlinePen);
    PathThrough(NoPen, {P3, P4, P6, P5, P3});
    PathThrough(NoPen, {P4, P7, P8, P6});
    PathThrough(NoPen, {P8, P11, P10, P7});
    PathThrough(NoPen, {P10, P15, P16, P11});
    PathThrough(NoPen, {P16, P19, P18, P15});
}

// The finished staircase of the first case.
void Staircase() {
    StairSteps();
    PathThrough(NoPen, {P18, P22, P23, P19});
    PathThrough(NoPen, {P22, P24, P3});
}
void StairNames() {
    HorizonName();
    Labels(18, Italic, {LabelNear(DevicePt(F), -3, -20, "F"), {DeviceXY(E, F).x, HorizonY(), -3, -20, "E"}});
}
void SourceNames() {
    Labels(18, Italic, {LabelNear(DevicePt(L1), 8, 3, "L"), LabelNear(DevicePt(L), 8, -8, "L")});
    Labels(13, Regular, {LabelNear(DevicePt(L1), 18, 12, "1")});
}

// ------------------------------------------------ the staircase, built
void FirstRiser() {
    SetCaption("    16.20   Тень  отрезка  на  лестнице  в  перспективе");
    SelectTextColour(BlackText);
    ComputeFirstCase();
    LineAcross(ThinPen(Black), HorizonY());
    PathThrough(OutlinePen, {P3, P4, P6, P5, P3});
    Select(ColorBrush(White));
    PathThrough(ThinPen(DarkBlue), {P5, F});
    PathThrough(NoPen, {P3, E});
    PathThrough(NoPen, {P6, F});
    PathThrough(NoPen, {P4, E});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E)});
    HorizonName();
    Labels(18, Italic, {LabelNear(DevicePt(F), -3, -21, "F"), LabelNear(DevicePt(E), -3, -21, "E")});
    Text16_20Page1();
}
void FirstTread() {
    PathThrough(OutlinePen, {P4, P7, P8, P6});
    PathThrough(ThinPen(DarkBlue), {P8, F});
    PathThrough(NoPen, {P8, E});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E)});
}
void SecondRiserHeight() {
    PathThrough(HeightPen, {P4, P9});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P9)});
}
void SecondRiserEdge() {
    PathThrough(ThinPen(DarkBlue), {P9, E});
    PathThrough(OutlinePen, {P7, P10});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P9), DevicePt(E)});
}
void SecondRiser() {
    PathThrough(OutlinePen, {P10, P11, P8});
    PathThrough(ThinPen(DarkBlue), {P11, F});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)});
}
void TreadDepth() {
    PathThrough(MeasurePen, {P4, P12});
    PathThrough(ThinPen(DarkBlue), {P7, P12});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P12)});
}
void SecondTreadDepth() {
    PathThrough(MeasurePen, {P12, P13});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P12), DevicePt(P13)});
}
void SecondTreadBack() {
    PathThrough(ThinPen(DarkBlue), {P13, P14, P7});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P13)});
}
void SecondTreadSide() {
    PathThrough(NoPen, {P14, P15});
    PathThrough(OutlinePen, {P10, P15});
}
void SecondTread() {
    PathThrough(NoPen, {P15, P16, P11});
    PathThrough(ThinPen(DarkBlue), {P16, F});
    PathThrough(NoPen, {P16, E});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E)});
}
void ThirdRiserHeight() {
    PathThrough(HeightPen, {P9, P17});
    PathThrough(ThinPen(DarkBlue), {P17, E});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(P9), DevicePt(P17)});
}
void ThirdRiserEdge() { PathThrough(OutlinePen, {P15, P18}); }
void ThirdRiser() {
    PathThrough(OutlinePen, {P18, P19, P16});
    PathThrough(ThinPen(DarkBlue), {P19, F});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)});
}
void TopTreadDepth() {
    PathThrough(MeasurePen, {P13, P20});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P13), DevicePt(P20)});
}
void TopTreadBack() {
    PathThrough(ThinPen(DarkBlue), {P20, P21, P14});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P20)});
}
void TopTreadBackVertical() { PathThrough(NoPen, {P21, P22}); }
void TopTreadSide() { PathThrough(OutlinePen, {P18, P22}); }
void TopTread() {
    PathThrough(OutlinePen, {P22, P23, P19});
    PathThrough(ThinPen(DarkBlue), {P23, F});
    PathThrough(NoPen, {P23, E});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E)});
}
void StaircaseBack() { PathThrough(OutlinePen, {P22, P24, P3}); }
void StaircaseFinished() {
    ClearScreen();
    LineAcross(ThinPen(Black), HorizonY());
    Staircase();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(E)});
    StairNames();
}

// --------------------------------------- the shadows of AB and AC
void SegmentABAndSource() {
    PathThrough(VioletSegmentPen, {B, A});
    Sources();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(A)});
    SourceNames();
    Labels(18, Italic, {LabelNear(DevicePt(A), -8, -22, "A"), LabelNear(DevicePt(B), -18, -8, "B")});
    Text16_20Page2();
}
void ShadowOfABToPoint1() {
    PathThrough(ShadowLinePen, {B, N1});
    PathThrough(ThinPen(Red), {N1, L1});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(N1)});
    Labels(15, Regular, {LabelNear(DevicePt(N1), -16, -8, "1")});
}
void ShadowUpFirstRiser() {
    PathThrough(ShadowLinePen, {N1, N2});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N2), DevicePt(N1)});
    Labels(15, Regular, {LabelNear(DevicePt(N2), -2, -19, "2")});
}
void ShadowOverFirstTread() {
    PathThrough(ShadowLinePen, {N2, N3});
    PathThrough(ThinPen(Red), {N3, L1});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N2), DevicePt(N3)});
    Labels(15, Regular, {LabelNear(DevicePt(N3), -9, -20, "3")});
}
void ShadowUpSecondRiser() {
    PathThrough(ShadowLinePen, {N3, N4});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N3), DevicePt(N4)});
    Labels(15, Regular, {LabelNear(DevicePt(N4), -4, -19, "4")});
}
void ShadowOverSecondTread() {
    PathThrough(ShadowLinePen, {N4, N5});
    PathThrough(ThinPen(Red), {N5, L1});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N4), DevicePt(N5)});
    Labels(15, Regular, {LabelNear(DevicePt(N5), -9, -17, "5")});
}
void ShadowUpThirdRiser() {
    PathThrough(ShadowLinePen, {N5, N6});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N5), DevicePt(N6)});
    Labels(15, Regular, {LabelNear(DevicePt(N6), 5, 3, "6")});
}
void ShadowOfA() {
    PathThrough(ThinPen(Red), {A, L});
    PathThrough(NoPen, {N6, L1});
    PathThrough(ShadowLinePen, {N6, AShadow});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AShadow), DevicePt(N6)});
    Labels(18, Italic, {LabelNear(DevicePt(AShadow), -2, -23, "A*")});
}
void SegmentAC() {
    PathThrough(VioletSegmentPen, {A, C});
    PathThrough(ThinPen(DarkBlue), {F, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(F), DevicePt(C)});
    Labels(18, Italic, {LabelNear(DevicePt(C), 6, -15, "C")});
}
void ShadowOfC() {
    PathThrough(ThinPen(Red), {L, C});
    PathThrough(ThinPen(DarkBlue), {F, CShadow});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(AShadow), DevicePt(CShadow)});
}
void ShadowOfAC() {
    PathThrough(ShadowLinePen, {AShadow, CShadow});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AShadow), DevicePt(CShadow)});
    Labels(18, Italic, {LabelNear(DevicePt(CShadow), -2, -23, "C*")});
}
void ShadowsOfABAndAC() {
    ClearScreen();
    LineAcross(ThinPen(Black), HorizonY());
    Staircase();
    PathThrough(VioletSegmentPen, {B, A, C});
    PathThrough(ShadowLinePen, {B, N1, N2, N3, N4, N5, N6, AShadow, CShadow});
    Sources();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(F), DevicePt(E), DevicePt(N1), DevicePt(N2), DevicePt(N3), DevicePt(N4), DevicePt(N5), DevicePt(N6),
          DevicePt(AShadow), DevicePt(CShadow), DevicePt(B), DevicePt(A), DevicePt(C)});
    SourceNames();
    StairNames();
    Labels(18, Italic,
           {LabelNear(DevicePt(CShadow), -2, -23, "C*"), LabelNear(DevicePt(AShadow), -2, -23, "A*"),
            LabelNear(DevicePt(C), 6, -15, "C"), LabelNear(DevicePt(A), -8, -22, "A"),
            LabelNear(DevicePt(B), -18, -8, "B")});
    Labels(15, Regular,
           {LabelNear(DevicePt(N1), 5, -10, "1"), LabelNear(DevicePt(N2), -2, -19, "2"),
            LabelNear(DevicePt(N3), -9, -20, "3"), LabelNear(DevicePt(N4), -4, -19, "4"),
            LabelNear(DevicePt(N5), -9, -17, "5"), LabelNear(DevicePt(N6), 5, 3, "6")});
    Text16_20Page3();
}

// ------------------------------------------------ the shadow of BC
// "к  F" with one or two bars over its F, where the vanishing point lies
// off the screen.
void SegmentBC() {
    PathThrough(VioletSegmentPen, {B, C});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(C)});
}
void Point7() {
    PathThrough(ThinPen(Red), {L1, AShadow});
    PathThrough(NoPen, {N6, N7});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N7), DevicePt(AShadow), DevicePt(N6)});
    Labels(15, Regular, {LabelNear(DevicePt(N7), -12, -2, "7")});
    Text16_20Page4();
}
void Point8() {
    PathThrough(ThinPen(DarkBlue), {F, N8});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N7), DevicePt(N8)});
    Labels(15, Regular, {LabelNear(DevicePt(N8), -15, -6, "8")});
}
void VanishingPointFBar() {
    PathThrough(ThinPen(DarkBlue), {N8, FBar});
    const double y = HorizonY() + Sy(23);
    Line(Pt{Sx(717), y}, Pt{Sx(728), y});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CShadow), DevicePt(N8)});
    Labels(18, Italic, {{0, y, 700, 0, "к  F"}});
}
void ShadowOfBCOnTopTread() {
    PathThrough(ShadowLinePen, {CShadow, N9});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CShadow), DevicePt(N8), DevicePt(N9)});
    Labels(15, Regular, {LabelNear(DevicePt(N9), 2, 3, "9")});
}
void Point10() {
    PathThrough(ThinPen(Red), {N4, N10});
    Line(ThinPen(Black), DevicePt(N10), DevicePt(N10, -35, 0));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N10), DevicePt(N4)});
    Labels(15, Regular, {LabelNear(DevicePt(N10), -31, -15, "10")});
}
void Point11() {
    PathThrough(ThinPen(DarkBlue), {F, N11});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N10), DevicePt(N11)});
    Labels(14, Regular, {LabelNear(DevicePt(N11), -15, -5, "11")});
}
void Points12And13() {
    PathThrough(ThinPen(DarkBlue), {N11, FBar});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N12), DevicePt(N13), DevicePt(N11)});
    Labels(15, Regular, {LabelNear(DevicePt(N12), -4, 4, "12"), LabelNear(DevicePt(N13), -7, -18, "13")});
}
void ShadowThrough12And13() {
    PathThrough(ShadowLinePen, {N9, N12, N13});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N9), DevicePt(N12), DevicePt(N13)});
}
void Point14() {
    PathThrough(ThinPen(Red), {N2, N14});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N14), DevicePt(N2)});
    Labels(14, Regular, {LabelNear(DevicePt(N14), -17, -5, "14")});
}
void Point15() {
    PathThrough(ThinPen(DarkBlue), {F, N15});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N14), DevicePt(N15), DevicePt(F)});
    Labels(14, Regular, {LabelNear(DevicePt(N15), 4, 0, "15")});
}
void Points16And17() {
    PathThrough(ThinPen(DarkBlue), {N15, FBar});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OneRightOf(N16), OneRightOf(N17)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N14)});
    Labels(14, Regular, {LabelNear(DevicePt(N16), -2, 5, "16"), LabelNear(DevicePt(N17), -6, -17, "17")});
}
void ShadowThrough16And17() {
    PathThrough(ShadowLinePen, {N13, N16, N17});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N13)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OneRightOf(N16), OneRightOf(N17)});
}
void VanishingPointFDoubleBar() {
    PathThrough(ThinPen(DarkBlue), {N13, FBar2});
    PathThrough(NoPen, {B, FBar2});
    Line(DevicePt(B, -32, 35), DevicePt(B, -21, 35));
    Line(DevicePt(B, -32, 32), DevicePt(B, -21, 32));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N13), DevicePt(B)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OneRightOf(N16)});
    Labels(18, Italic, {LabelNear(DevicePt(B), -50, 35, "к  F")});
}
void Point18() {
    PathThrough(ThinPen(DarkBlue), {FBar2, N17});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N18)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OneRightOf(N17)});
    Labels(14, Regular, {LabelNear(DevicePt(N18), 7, -9, "18")});
}
void ShadowTo18() {
    PathThrough(ShadowLinePen, {N17, N18});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N18)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OneRightOf(N17)});
}
void ShadowOfBC() {
    PathThrough(ShadowLinePen, {B, N18});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N18), DevicePt(B)});
}

// ------------------------------- a segment not parallel to the risers
void ObliqueSegmentGiven() {
    ComputeSecondCase();
    ClearScreen();
    LineAcross(ThinPen(Black), HorizonY());
    PathThrough(ThinPen(DarkGreen), {As, A1s});
    Line(DevicePt(L), DevicePt(L, 0, -20));
    Line(DevicePt(L1), DevicePt(L1, 0, 20));
    Select(ColorBrush(Red));
    PathThrough(ThinPen(Red), {As, L});
    PathThrough(NoPen, {A1s, L1});
    StairSteps();
    PathThrough(NoPen, {P18, P22});
    PathThrough(NoPen, {P19, P23});
    PathThrough(NoPen, {P3, P24});
    PathThrough(VioletSegmentPen, {As, Bs});
    Select(ColorBrush(White));
    PathThrough(ThinPen(DarkBlue), {P5, F});
    Sources();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1s), DevicePt(As), DevicePt(Bs), DevicePt(F)});
    SourceNames();
    Labels(18, Italic,
           {LabelNear(DevicePt(F), -3, -20, "F"), LabelNear(DevicePt(A1s), -10, 3, "A"),
            LabelNear(DevicePt(As), -15, -8, "A"), LabelNear(DevicePt(Bs), 8, -8, "B = B  = B*")});
    Labels(13, Regular, {LabelNear(DevicePt(A1s), 0, 12, "1"), LabelNear(DevicePt(Bs), 46, 1, "1")});
    Text16_20Page5();
}
void ObliquePoint1() {
    PathThrough(NoPen, {P15, Foot15, M1});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M1, 0, 1)});
    Labels(15, Regular, {LabelNear(DevicePt(M1), -4, 3, "1")});
    Text16_20Page6();
}
void ObliqueRayPlaneOnRiser() {
    PathThrough(NoPen, {M1, M2});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M1, 0, 1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M2)});
    Labels(15, Regular, {LabelNear(DevicePt(M2), 2, -16, "2")});
}
void ObliquePoint3() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M3)});
    Labels(15, Regular, {LabelNear(DevicePt(M3), -8, -17, "3")});
}
void ObliqueShadowOfA() {
    PathThrough(ThinPen(Red), {M4, L1});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M3), DevicePt(L1), DevicePt(MAShadow), DevicePt(M4)});
    Labels(18, Italic, {LabelNear(DevicePt(MAShadow), -3, -22, "A*")});
    Labels(15, Regular, {LabelNear(DevicePt(M4), -8, 3, "4")});
}
void ObliqueVanishingPointU() {
    PathThrough(ThinPen(DarkBlue), {Bs, U});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Bs), DevicePt(A1s), DevicePt(U)});
    Labels(18, Italic, {LabelNear(DevicePt(U), -3, -20, "U")});
    Text16_20Page7();
}
void ObliquePoint5() {
    PathThrough(ThinPen(DarkBlue), {U, M5});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M4), DevicePt(U), DevicePt(M5)});
    Labels(15, Regular, {LabelNear(DevicePt(M5), 7, 3, "5")});
}
void ObliqueShadowOnLanding() {
    PathThrough(ShadowLinePen, {M6, MAShadow});
    PathThrough(ThinPen(DarkBlue), {M5, M6});
    PathThrough(NoPen, {MAShadow, V});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(MAShadow), DevicePt(M6), DevicePt(M5), DevicePt(V)});
    Labels(15, Regular, {LabelNear(DevicePt(M6), -6, 3, "6")});
    Labels(18, Italic, {LabelNear(DevicePt(V), -2, -20, "V")});
}
void ObliqueShadowTo7() {
    PathThrough(ShadowLinePen, {M6, M7});
    PathThrough(ThinPen(DarkBlue), {M6, M2});
    PathThrough(NoPen, {M7, M8});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M2), DevicePt(M6), DevicePt(M7)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {RightDown(M8)});
    Labels(15, Regular, {LabelNear(DevicePt(M7), 7, -15, "7"), LabelNear(DevicePt(M8), -2, 4, "8")});
}
void ObliqueShadowFrom9ToB() {
    PathThrough(ShadowLinePen, {M9, Bs});
    PathThrough(ThinPen(DarkBlue), {M9, V});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {RightDown(M8)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M9), DevicePt(Bs)});
    Labels(15, Regular, {LabelNear(DevicePt(M9), -15, -5, "9")});
}
void DivisionMarks() { Dots(ThinPen(Purple), ColorBrush(Purple), {DevicePt(M10), DevicePt(M11), DevicePt(M12)}); }
void ObliqueDivisionMarks() {
    DivisionMarks();
    Labels(15, Regular,
           {LabelNear(DevicePt(M10), -15, -2, "10"), LabelNear(DevicePt(M11), -15, -2, "11"),
            LabelNear(DevicePt(M12), 8, -5, "12")});
    Text16_20Page8();
}
void ObliquePoints13To15() {
    Dots(ThinPen(White), ColorBrush(White), {DevicePt(M15)}, 13);
    PathThrough(ThinPen(DarkBlue), {U, M13});
    PathThrough(NoPen, {U, M14});
    PathThrough(NoPen, {M12, F});
    PathThrough(NoPen, {M7, M8});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(F), DevicePt(U), DevicePt(M13), DevicePt(M14), DevicePt(M15), DevicePt(M5), DevicePt(M7)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {RightDown(M8)});
    DivisionMarks();
    Labels(15, Regular,
           {LabelNear(DevicePt(M13), -15, -2, "13"), LabelNear(DevicePt(M14), -15, -2, "14"),
            LabelNear(DevicePt(M15), -10, 5, "15")});
}
void ObliqueLine13To7() {
    Select(ColorBrush(White));
    PathThrough(ThinPen(DarkBlue), {M13, M7});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M13), DevicePt(M7)});
}
void ObliqueShadowDownRiser() {
    PathThrough(ShadowLinePen, {M7, S49});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M7), DevicePt(S49)});
}
void ObliqueLine14To15() {
    PathThrough(ThinPen(DarkBlue), {M14, M15});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M14), DevicePt(M15)});
}
void ObliqueShadowPointsOnTreads() { Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S50), DevicePt(S51)}); }
void ObliqueShadowOnLowerTreads() {
    PathThrough(ShadowLinePen, {S49, S50, S51, M9});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S49), DevicePt(S50), DevicePt(S51), DevicePt(M9)});
}

// clang-format off
const StepRoutine Steps[] = {
    // the staircase, built
    FirstRiser, FirstTread, SecondRiserHeight, SecondRiserEdge, SecondRiser, TreadDepth, SecondTreadDepth,
    SecondTreadBack, SecondTreadSide, SecondTread, ThirdRiserHeight, ThirdRiserEdge, ThirdRiser, TopTreadDepth,
    TopTreadBack, TopTreadBackVertical, TopTreadSide, TopTread, StaircaseBack, StaircaseFinished,
    // the shadows of AB and AC
    SegmentABAndSource, ShadowOfABToPoint1, ShadowUpFirstRiser, ShadowOverFirstTread, ShadowUpSecondRiser,
    ShadowOverSecondTread, ShadowUpThirdRiser, ShadowOfA, SegmentAC, ShadowOfC, ShadowOfAC, ShadowsOfABAndAC,
    // the shadow of BC
    SegmentBC, Point7, Point8, VanishingPointFBar, ShadowOfBCOnTopTread, Point10, Point11, Points12And13,
    ShadowThrough12And13, Point14, Point15, Points16And17, ShadowThrough16And17, VanishingPointFDoubleBar, Point18,
    ShadowTo18, ShadowOfBC,
    // a segment not parallel to the risers
    ObliqueSegmentGiven, ObliquePoint1, ObliqueRayPlaneOnRiser, ObliquePoint3, ObliqueShadowOfA, ObliqueVanishingPointU,
    ObliquePoint5, ObliqueShadowOnLanding, ObliqueShadowTo7, ObliqueShadowFrom9ToB, ObliqueDivisionMarks,
    ObliquePoints13To15, ObliqueLine13To7, ObliqueShadowDownRiser, ObliqueLine14To15, ObliqueShadowPointsOnTreads,
    ObliqueShadowOnLowerTreads,
};
// clang-format on

}  // namespace

void Illustration16_20() { RunStep(Steps); }
