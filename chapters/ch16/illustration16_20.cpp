// Illustration 16.20: the shadow of a segment on stairs in perspective, the
// light source behind the viewer.  The steps from FirstRiser to
// StaircaseBack build the perspective of a staircase of three steps from
// the vanishing points F and E, line by line; StaircaseFinished shows it
// finished.  The steps from SegmentABAndSource to ShadowOfAC build the
// broken shadow of the vertical segment AB and that of the horizontal AC on
// the top tread; ShadowsOfABAndAC redraws everything so far; the steps from
// SegmentBC to ShadowOfBC build the shadow of the slanting BC, which lies
// in a plane parallel to the risers, with the two auxiliary vanishing
// points F-bar and F-double-bar.  From ObliqueSegmentGiven on, a
// segment AB not parallel to the risers on a staircase with a landing: the
// ray plane through the vertical AA1 gives the shadow of A on the landing,
// and the shadow on the lower treads follows by dividing two segments into
// three equal parts with the vanishing points U and F.
#include "chapters/ch16/ch16_18.h"

namespace stairs_in_perspective {
PointTable<PointCount> P;
}  // namespace stairs_in_perspective
using namespace stairs_in_perspective;

namespace {

constexpr Pen MeasurePen = ThickPen(Purple);
constexpr Pen HeightPen = ThickPen(Teal);
constexpr Pen VioletSegmentPen = ThickPen(Violet);
// The horizon's pen (construction lines, rays, links and the white that
// wipes take the chapter's); the division marks of the last scene; the
// light sources' red discs, and the open dots of the points.
constexpr Pen HorizonPen = ThinPen(Black);
constexpr Pen DivisionPen = ThinPen(Purple);
constexpr Brush DivisionBrush = ColorBrush(Purple);
constexpr Brush SourceBrush = ColorBrush(Red);
constexpr Brush OpenDot = ColorBrush(White);

const View d(CentredMarks, P, Projection::Plan);

double HorizonY() { return P[F].y; }

// Entry into := where the line p-q meets the horizon.
void OnHorizonOf(int into, int p, int q) { d.Meet(into, p, d.Slope(p, q), F, 0); }

// The staircase from F, E and P3: kSide places the left corners of riser 1
// on the way to F, kDepth the back of tread 1 on the way to E, topDepth the
// depth of the top tread in tread depths.
void ComputeStairs(double r, double kSide, double kDepth, double topDepth) {
    P[E].y = P[F].y;
    d.Set(P4, P[P3].x, P[P3].y - r);
    d.PointAt(P5, F, P3, 1 - kSide);
    d.PointAt(P6, F, P4, 1 - kSide);
    d.PointAt(P7, P4, E, kDepth);
    d.Meet(P8, F, d.Slope(F, P7), E, d.Slope(E, P6));
    d.Set(P9, P[P3].x, P[P3].y - 2 * r);
    d.PointAtX(P10, P9, d.Slope(E, P9), P[P7].x);
    d.PointAtX(P11, P10, d.Slope(F, P10), P[P8].x);
    d.Meet(P12, F, d.Slope(F, P7), P4, 0);
    const double treadDepth = P[P12].x - P[P4].x;
    d.Set(P13, P[P12].x + treadDepth, P[P12].y);
    d.Meet(P14, F, d.Slope(F, P13), E, d.Slope(E, P4));
    d.PointAtX(P15, P10, d.Slope(E, P10), P[P14].x);
    d.Meet(P16, F, d.Slope(F, P15), E, d.Slope(E, P11));
    d.Set(P17, P[P9].x, P[P9].y - r);
    d.PointAtX(P18, P17, d.Slope(E, P17), P[P15].x);
    d.PointAtX(P19, P18, d.Slope(F, P18), P[P16].x);
    d.Set(P20, P[P13].x + topDepth * treadDepth, P[P13].y);
    d.Meet(P21, F, d.Slope(F, P20), E, d.Slope(E, P4));
    d.PointAtX(P22, P18, d.Slope(E, P18), P[P21].x);
    d.Meet(P23, F, d.Slope(F, P22), E, d.Slope(E, P19));
    d.PointAtX(P24, P3, d.Slope(E, P3), P[P22].x);
    d.Set(L1, P[L].x, P[F].y);
}

// ------------------------------------------------------------------ givens
// A case's staircase, in units of its scale: the vanishing points F and E
// on the horizon at VanishingFX and VanishingEX, the light's perspective L
// at lightX, lightBelow under the horizon, the staircase's front corner P3
// midway between F and E, cornerBelow under the horizon; its riser height
// and the shares that place its corners (ComputeStairs).
struct StairGivens {
    double scale, horizonY, lightX, lightBelow, cornerBelow, riser, kSide, kDepth, topDepth;
};
constexpr double VanishingFX = 60, VanishingEX = 750;
constexpr StairGivens FirstStairs = {1.5, 255, 620, 180, 190, 33, 0.45, 0.14, 1};
constexpr StairGivens SecondStairs = {1.6, 240, 760, 172, 160, 34, 0.5, 0.12, 3};
// The first case's segments: B BFromP6 off the foot P6 of riser 1's left
// corner, A ABHeight above B, C on FA CBeyondA of FA beyond A (the figure's
// weights of A and F); the figure sets F-bar FBarLeft left of where N8 C*
// reaches the horizon.
constexpr Pt BFromP6 = {6, 65};
constexpr double ABHeight = 177, CWeightOfA = 1.56, CWeightOfF = 0.56, FBarLeft = 5;
// The second case's segment: A1 A1FromP6 off P6, A AA1Height above A1, B
// BFromP3 off the front corner P3.
constexpr Pt A1FromP6 = {16, 70}, BFromP3 = {-35, 25};
constexpr double AA1Height = 180;
// The steps of the second case's flight, whose rise 4-A1 is divided into
// as many equal parts.
constexpr int StepsOnFlight = 3;

// The vanishing points, the light and the staircase of a case.
void ComputeStaircase(const StairGivens& c) {
    const double s = c.scale;
    d.Set(F, VanishingFX, c.horizonY);
    d.Set(E, VanishingEX, c.horizonY);
    d.Set(L, c.lightX, c.horizonY + c.lightBelow * s);
    d.Set(P3, (VanishingFX + VanishingEX) / 2.0, c.horizonY + c.cornerBelow * s);
    ComputeStairs(c.riser * s, c.kSide, c.kDepth, c.topDepth);
}

void ComputeFirstCase() {
    const double s = FirstStairs.scale;
    ComputeStaircase(FirstStairs);
    d.Set(B, P[P6].x + BFromP6.x * s, P[P6].y + BFromP6.y * s);
    d.Set(A, P[B].x, P[B].y - ABHeight * s);
    d.Set(C, CWeightOfA * P[A].x - CWeightOfF * P[F].x, CWeightOfA * P[A].y - CWeightOfF * P[F].y);

    // The shadow of AB climbs the risers and runs over the treads to L1.
    d.Meet(N1, L1, d.Slope(L1, B), F, d.Slope(F, P3));
    d.PointAtX(N2, P4, d.Slope(F, P4), P[N1].x);
    d.Meet(N3, L1, d.Slope(L1, N2), F, d.Slope(F, P7));
    d.PointAtX(N4, P10, d.Slope(F, P10), P[N3].x);
    d.Meet(N5, L1, d.Slope(L1, N4), F, d.Slope(F, P15));
    d.PointAtX(N6, P19, d.Slope(F, P19), P[N5].x);
    d.Meet(AShadow, L1, d.Slope(L1, N6), L, d.Slope(L, A));
    d.Meet(CShadow, F, d.Slope(F, AShadow), L, d.Slope(L, C));
    // BC: its points at the heights of the treads are their own shadows
    // there; the shadows on the treads run to F-bar, on the risers to
    // F-double-bar.
    d.PointAtX(N7, AShadow, d.Slope(L1, AShadow), P[B].x);
    d.Meet(N8, F, d.Slope(F, N7), B, d.Slope(B, C));
    OnHorizonOf(FBar, N8, CShadow);
    P[FBar].x -= FBarLeft;
    d.Meet(N9, N8, d.Slope(N8, CShadow), F, d.Slope(F, P18));
    d.PointAtX(N10, N4, d.Slope(L1, N4), P[B].x);
    d.Meet(N11, F, d.Slope(F, N10), B, d.Slope(B, C));
    d.Meet(N12, FBar, d.Slope(FBar, N11), F, d.Slope(F, P15));
    d.Meet(N13, FBar, d.Slope(FBar, N11), F, d.Slope(F, P11));
    d.PointAtX(N14, N2, d.Slope(L1, N2), P[B].x);
    d.Meet(N15, F, d.Slope(F, N14), B, d.Slope(B, C));
    d.Meet(N16, FBar, d.Slope(FBar, N15), F, d.Slope(F, P7));
    d.Meet(N17, FBar, d.Slope(FBar, N15), F, d.Slope(F, P4));
    d.Meet(FBar2, N13, d.Slope(N13, N16), B, d.Slope(B, C));
    d.Meet(N18, N17, d.Slope(N17, FBar2), F, d.Slope(F, P3));
}

void ComputeSecondCase() {
    const double s = SecondStairs.scale;
    ComputeStaircase(SecondStairs);
    d.Set(A1s, P[P6].x + A1FromP6.x * s, P[P6].y + A1FromP6.y * s);
    d.Set(As, P[A1s].x, P[A1s].y - AA1Height * s);
    d.Set(Bs, P[P3].x + BFromP3.x * s, P[P3].y + BFromP3.y * s);

    // The ray plane through AA1 cuts the plane of the top riser in 1-2.
    d.PointAtX(Foot15, P3, d.Slope(E, P3), P[P15].x);
    d.Meet(M1, F, d.Slope(F, Foot15), L1, d.Slope(L1, A1s));
    d.PointAtX(M2, As, d.Slope(L, As), P[M1].x);
    d.PointAtX(M3, P18, d.Slope(F, P18), P[M1].x);
    d.Meet(MAShadow, L1, d.Slope(L1, M3), L, d.Slope(L, As));
    d.PointAtX(M4, M3, d.Slope(L1, M3), P[A1s].x);
    OnHorizonOf(U, Bs, A1s);
    d.Meet(M5, U, d.Slope(U, M4), As, d.Slope(As, Bs));
    d.Meet(M6, F, d.Slope(F, P18), M5, d.Slope(M5, MAShadow));
    d.Meet(M7, F, d.Slope(F, P15), M2, d.Slope(M2, M6));
    d.Meet(M8, F, d.Slope(F, M1), M2, d.Slope(M2, M6));
    d.Meet(M9, M8, d.Slope(M8, Bs), F, d.Slope(F, P3));
    // Three equal parts of 4-A1 (one per step), carried to AB through U.
    const double third = (P[A1s].y - P[M4].y) / StepsOnFlight;
    d.Set(M10, P[M4].x, P[M4].y + third);
    d.Set(M11, P[M4].x, P[M4].y + 2 * third);
    d.Meet(M13, U, d.Slope(U, M10), As, d.Slope(As, Bs));
    d.Meet(M14, U, d.Slope(U, M11), As, d.Slope(As, Bs));
    const double riserHeight = P[P15].y - P[P18].y;
    d.Set(M12, P[P15].x, P[P15].y + riserHeight);
    d.Meet(M15, F, d.Slope(F, M12), M2, d.Slope(M2, M7));
    OnHorizonOf(V, M6, MAShadow);
    d.Meet(S49, F, d.Slope(F, P10), M13, d.Slope(M13, M7));
    d.Meet(S50, F, d.Slope(F, P7), M14, d.Slope(M14, M15));
    d.Meet(S51, F, d.Slope(F, P4), M14, d.Slope(M14, M15));
}

// ------------------------------------------------------ drawing words
// A polyline through table entries in the pen given (0: the pen in force).
void PathThrough(Pen pen, std::initializer_list<int> points) {
    if (pen != NoPen) Select(pen);
    for (const int* p = points.begin(); p + 1 < points.end(); ++p) d.Line(p[0], p[1]);
}
// Dots of radius 3 in blue over white (or the brush given).
void Sources() { d.Dots(RayPen, SourceBrush, {L1, L}); }
// The mark of an entry set a design unit or two off it, in blue over white.
void MarkOff(int i, double dx, double dy) {
    Select(BuildPen);
    Select(OpenDot);
    d.Dot({i, dx, dy}, 3);
}

void HorizonName() { d.Labels(18, Times, Italic, {FreeLabel{{0, HorizonY()}, 10, 3, "h"}}); }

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
    d.Labels(18, Times, Italic, {{d.Stored(F), -3, -20, "F"}, {{P[E].x, HorizonY()}, -3, -20, "E"}});
}
void SourceNames() {
    d.Labels(18, Times, Italic, {{L1, 8, 3, "L"}, {L, 8, -8, "L"}});
    d.Labels(13, Times, Regular, {{L1, 18, 12, "1"}});
}

// ------------------------------------------------ the staircase, built
void FirstRiser() {
    SetCaption("    16.20   Тень  отрезка  на  лестнице  в  перспективе");
    SelectTextColour(BlackText);
    ComputeFirstCase();
    d.LineAcross(HorizonPen, HorizonY());
    PathThrough(OutlinePen, {P3, P4, P6, P5, P3});
    Select(OpenDot);
    PathThrough(BuildPen, {P5, F});
    PathThrough(NoPen, {P3, E});
    PathThrough(NoPen, {P6, F});
    PathThrough(NoPen, {P4, E});
    d.Dots(BuildPen, OpenDot, {F, E});
    HorizonName();
    d.Labels(18, Times, Italic, {{F, -3, -21, "F"}, {E, -3, -21, "E"}});
    Text16_20Page1();
}
void FirstTread() {
    PathThrough(OutlinePen, {P4, P7, P8, P6});
    PathThrough(BuildPen, {P8, F});
    PathThrough(NoPen, {P8, E});
    d.Dots(BuildPen, OpenDot, {F, E});
}
void SecondRiserHeight() {
    PathThrough(HeightPen, {P4, P9});
    d.Dots(BuildPen, OpenDot, {P9});
}
void SecondRiserEdge() {
    PathThrough(BuildPen, {P9, E});
    PathThrough(OutlinePen, {P7, P10});
    d.Dots(BuildPen, OpenDot, {P9, E});
}
void SecondRiser() {
    PathThrough(OutlinePen, {P10, P11, P8});
    PathThrough(BuildPen, {P11, F});
    d.Dots(BuildPen, OpenDot, {F});
}
void TreadDepth() {
    PathThrough(MeasurePen, {P4, P12});
    PathThrough(BuildPen, {P7, P12});
    d.Dots(BuildPen, OpenDot, {P12});
}
void SecondTreadDepth() {
    PathThrough(MeasurePen, {P12, P13});
    d.Dots(BuildPen, OpenDot, {P12, P13});
}
void SecondTreadBack() {
    PathThrough(BuildPen, {P13, P14, P7});
    d.Dots(BuildPen, OpenDot, {P13});
}
void SecondTreadSide() {
    PathThrough(NoPen, {P14, P15});
    PathThrough(OutlinePen, {P10, P15});
}
void SecondTread() {
    PathThrough(NoPen, {P15, P16, P11});
    PathThrough(BuildPen, {P16, F});
    PathThrough(NoPen, {P16, E});
    d.Dots(BuildPen, OpenDot, {F, E});
}
void ThirdRiserHeight() {
    PathThrough(HeightPen, {P9, P17});
    PathThrough(BuildPen, {P17, E});
    d.Dots(BuildPen, OpenDot, {E, P9, P17});
}
void ThirdRiserEdge() { PathThrough(OutlinePen, {P15, P18}); }
void ThirdRiser() {
    PathThrough(OutlinePen, {P18, P19, P16});
    PathThrough(BuildPen, {P19, F});
    d.Dots(BuildPen, OpenDot, {F});
}
void TopTreadDepth() {
    PathThrough(MeasurePen, {P13, P20});
    d.Dots(BuildPen, OpenDot, {P13, P20});
}
void TopTreadBack() {
    PathThrough(BuildPen, {P20, P21, P14});
    d.Dots(BuildPen, OpenDot, {P20});
}
void TopTreadBackVertical() { PathThrough(NoPen, {P21, P22}); }
void TopTreadSide() { PathThrough(OutlinePen, {P18, P22}); }
void TopTread() {
    PathThrough(OutlinePen, {P22, P23, P19});
    PathThrough(BuildPen, {P23, F});
    PathThrough(NoPen, {P23, E});
    d.Dots(BuildPen, OpenDot, {F, E});
}
void StaircaseBack() { PathThrough(OutlinePen, {P22, P24, P3}); }
void StaircaseFinished() {
    ClearScreen();
    d.LineAcross(HorizonPen, HorizonY());
    Staircase();
    d.Dots(BuildPen, OpenDot, {F, E});
    StairNames();
}

// --------------------------------------- the shadows of AB and AC
void SegmentABAndSource() {
    PathThrough(VioletSegmentPen, {B, A});
    Sources();
    d.Dots(BuildPen, OpenDot, {B, A});
    SourceNames();
    d.Labels(18, Times, Italic, {{A, -8, -22, "A"}, {B, -18, -8, "B"}});
    Text16_20Page2();
}
void ShadowOfABToPoint1() {
    PathThrough(ShadowLinePen, {B, N1});
    PathThrough(RayPen, {N1, L1});
    d.Dots(BuildPen, OpenDot, {B, N1});
    d.Labels(15, Times, Regular, {{N1, -16, -8, "1"}});
}
void ShadowUpFirstRiser() {
    PathThrough(ShadowLinePen, {N1, N2});
    d.Dots(BuildPen, OpenDot, {N2, N1});
    d.Labels(15, Times, Regular, {{N2, -2, -19, "2"}});
}
void ShadowOverFirstTread() {
    PathThrough(ShadowLinePen, {N2, N3});
    PathThrough(RayPen, {N3, L1});
    d.Dots(BuildPen, OpenDot, {N2, N3});
    d.Labels(15, Times, Regular, {{N3, -9, -20, "3"}});
}
void ShadowUpSecondRiser() {
    PathThrough(ShadowLinePen, {N3, N4});
    d.Dots(BuildPen, OpenDot, {N3, N4});
    d.Labels(15, Times, Regular, {{N4, -4, -19, "4"}});
}
void ShadowOverSecondTread() {
    PathThrough(ShadowLinePen, {N4, N5});
    PathThrough(RayPen, {N5, L1});
    d.Dots(BuildPen, OpenDot, {N4, N5});
    d.Labels(15, Times, Regular, {{N5, -9, -17, "5"}});
}
void ShadowUpThirdRiser() {
    PathThrough(ShadowLinePen, {N5, N6});
    d.Dots(BuildPen, OpenDot, {N5, N6});
    d.Labels(15, Times, Regular, {{N6, 5, 3, "6"}});
}
void ShadowOfA() {
    PathThrough(RayPen, {A, L});
    PathThrough(NoPen, {N6, L1});
    PathThrough(ShadowLinePen, {N6, AShadow});
    d.Dots(BuildPen, OpenDot, {AShadow, N6});
    d.Labels(18, Times, Italic, {{AShadow, -2, -23, "A*"}});
}
void SegmentAC() {
    PathThrough(VioletSegmentPen, {A, C});
    PathThrough(BuildPen, {F, A});
    d.Dots(BuildPen, OpenDot, {A, F, C});
    d.Labels(18, Times, Italic, {{C, 6, -15, "C"}});
}
void ShadowOfC() {
    PathThrough(RayPen, {L, C});
    PathThrough(BuildPen, {F, CShadow});
    d.Dots(BuildPen, OpenDot, {F, AShadow, CShadow});
}
void ShadowOfAC() {
    PathThrough(ShadowLinePen, {AShadow, CShadow});
    d.Dots(BuildPen, OpenDot, {AShadow, CShadow});
    d.Labels(18, Times, Italic, {{CShadow, -2, -23, "C*"}});
}
void ShadowsOfABAndAC() {
    ClearScreen();
    d.LineAcross(HorizonPen, HorizonY());
    Staircase();
    PathThrough(VioletSegmentPen, {B, A, C});
    PathThrough(ShadowLinePen, {B, N1, N2, N3, N4, N5, N6, AShadow, CShadow});
    Sources();
    d.Dots(BuildPen, OpenDot, {F, E, N1, N2, N3, N4, N5, N6, AShadow, CShadow, B, A, C});
    SourceNames();
    StairNames();
    d.Labels(
        18, Times, Italic,
        {{CShadow, -2, -23, "C*"}, {AShadow, -2, -23, "A*"}, {C, 6, -15, "C"}, {A, -8, -22, "A"}, {B, -18, -8, "B"}});
    d.Labels(15, Times, Regular,
             {{N1, 5, -10, "1"},
              {N2, -2, -19, "2"},
              {N3, -9, -20, "3"},
              {N4, -4, -19, "4"},
              {N5, -9, -17, "5"},
              {N6, 5, 3, "6"}});
    Text16_20Page3();
}

// ------------------------------------------------ the shadow of BC
// "к  F" with one or two bars over its F, where the vanishing point lies
// off the screen.
void SegmentBC() {
    PathThrough(VioletSegmentPen, {B, C});
    d.Dots(BuildPen, OpenDot, {B, C});
}
void Point7() {
    PathThrough(RayPen, {L1, AShadow});
    PathThrough(NoPen, {N6, N7});
    d.Dots(BuildPen, OpenDot, {N7, AShadow, N6});
    d.Labels(15, Times, Regular, {{N7, -12, -2, "7"}});
    Text16_20Page4();
}
void Point8() {
    PathThrough(BuildPen, {F, N8});
    d.Dots(BuildPen, OpenDot, {N7, N8});
    d.Labels(15, Times, Regular, {{N8, -15, -6, "8"}});
}
void VanishingPointFBar() {
    PathThrough(BuildPen, {N8, FBar});
    // the bar over F, 23 units under the horizon, and the name beside it
    const Pt onHorizon{0, HorizonY()};
    d.Tick(onHorizon, 717, 23, 728, 23);
    d.Dots(BuildPen, OpenDot, {CShadow, N8});
    d.Labels(18, Times, Italic, {FreeLabel{onHorizon, 700, 23, "к  F"}});
}
void ShadowOfBCOnTopTread() {
    PathThrough(ShadowLinePen, {CShadow, N9});
    d.Dots(BuildPen, OpenDot, {CShadow, N8, N9});
    d.Labels(15, Times, Regular, {{N9, 2, 3, "9"}});
}
void Point10() {
    PathThrough(RayPen, {N4, N10});
    d.Line(HorizonPen, {N10, 0, 0}, {N10, -35, 0});
    d.Dots(BuildPen, OpenDot, {N10, N4});
    d.Labels(15, Times, Regular, {{N10, -31, -15, "10"}});
}
void Point11() {
    PathThrough(BuildPen, {F, N11});
    d.Dots(BuildPen, OpenDot, {N10, N11});
    d.Labels(14, Times, Regular, {{N11, -15, -5, "11"}});
}
void Points12And13() {
    PathThrough(BuildPen, {N11, FBar});
    d.Dots(BuildPen, OpenDot, {N12, N13, N11});
    d.Labels(15, Times, Regular, {{N12, -4, 4, "12"}, {N13, -7, -18, "13"}});
}
void ShadowThrough12And13() {
    PathThrough(ShadowLinePen, {N9, N12, N13});
    d.Dots(BuildPen, OpenDot, {N9, N12, N13});
}
void Point14() {
    PathThrough(RayPen, {N2, N14});
    d.Dots(BuildPen, OpenDot, {N14, N2});
    d.Labels(14, Times, Regular, {{N14, -17, -5, "14"}});
}
void Point15() {
    PathThrough(BuildPen, {F, N15});
    d.Dots(BuildPen, OpenDot, {N14, N15, F});
    d.Labels(14, Times, Regular, {{N15, 4, 0, "15"}});
}
void Points16And17() {
    PathThrough(BuildPen, {N15, FBar});
    MarkOff(N16, 1, 0);
    MarkOff(N17, 1, 0);
    d.Dots(BuildPen, OpenDot, {N14});
    d.Labels(14, Times, Regular, {{N16, -2, 5, "16"}, {N17, -6, -17, "17"}});
}
void ShadowThrough16And17() {
    PathThrough(ShadowLinePen, {N13, N16, N17});
    d.Dots(BuildPen, OpenDot, {N13});
    MarkOff(N16, 1, 0);
    MarkOff(N17, 1, 0);
}
void VanishingPointFDoubleBar() {
    PathThrough(BuildPen, {N13, FBar2});
    PathThrough(NoPen, {B, FBar2});
    d.Tick(B, -32, 35, -21, 35);
    d.Tick(B, -32, 32, -21, 32);
    d.Dots(BuildPen, OpenDot, {N13, B});
    MarkOff(N16, 1, 0);
    d.Labels(18, Times, Italic, {{B, -50, 35, "к  F"}});
}
void Point18() {
    PathThrough(BuildPen, {FBar2, N17});
    d.Dots(BuildPen, OpenDot, {N18});
    MarkOff(N17, 1, 0);
    d.Labels(14, Times, Regular, {{N18, 7, -9, "18"}});
}
void ShadowTo18() {
    PathThrough(ShadowLinePen, {N17, N18});
    d.Dots(BuildPen, OpenDot, {N18});
    MarkOff(N17, 1, 0);
}
void ShadowOfBC() {
    PathThrough(ShadowLinePen, {B, N18});
    d.Dots(BuildPen, OpenDot, {N18, B});
}

// ------------------------------- a segment not parallel to the risers
void ObliqueSegmentGiven() {
    ComputeSecondCase();
    ClearScreen();
    d.LineAcross(HorizonPen, HorizonY());
    PathThrough(LinkPen, {As, A1s});
    d.Tick(L, 0, 0, 0, -20);
    d.Tick(L1, 0, 0, 0, 20);
    Select(SourceBrush);
    PathThrough(RayPen, {As, L});
    PathThrough(NoPen, {A1s, L1});
    StairSteps();
    PathThrough(NoPen, {P18, P22});
    PathThrough(NoPen, {P19, P23});
    PathThrough(NoPen, {P3, P24});
    PathThrough(VioletSegmentPen, {As, Bs});
    Select(OpenDot);
    PathThrough(BuildPen, {P5, F});
    Sources();
    d.Dots(BuildPen, OpenDot, {A1s, As, Bs, F});
    SourceNames();
    d.Labels(18, Times, Italic,
             {{F, -3, -20, "F"}, {A1s, -10, 3, "A"}, {As, -15, -8, "A"}, {Bs, 8, -8, "B = B  = B*"}});
    d.Labels(13, Times, Regular, {{A1s, 0, 12, "1"}, {Bs, 46, 1, "1"}});
    Text16_20Page5();
}
void ObliquePoint1() {
    PathThrough(NoPen, {P15, Foot15, M1});
    MarkOff(M1, 0, 1);
    d.Labels(15, Times, Regular, {{M1, -4, 3, "1"}});
    Text16_20Page6();
}
void ObliqueRayPlaneOnRiser() {
    PathThrough(NoPen, {M1, M2});
    MarkOff(M1, 0, 1);
    d.Dots(BuildPen, OpenDot, {M2});
    d.Labels(15, Times, Regular, {{M2, 2, -16, "2"}});
}
void ObliquePoint3() {
    d.Dots(BuildPen, OpenDot, {M3});
    d.Labels(15, Times, Regular, {{M3, -8, -17, "3"}});
}
void ObliqueShadowOfA() {
    PathThrough(RayPen, {M4, L1});
    d.Dots(BuildPen, OpenDot, {M3, L1, MAShadow, M4});
    d.Labels(18, Times, Italic, {{MAShadow, -3, -22, "A*"}});
    d.Labels(15, Times, Regular, {{M4, -8, 3, "4"}});
}
void ObliqueVanishingPointU() {
    PathThrough(BuildPen, {Bs, U});
    d.Dots(BuildPen, OpenDot, {Bs, A1s, U});
    d.Labels(18, Times, Italic, {{U, -3, -20, "U"}});
    Text16_20Page7();
}
void ObliquePoint5() {
    PathThrough(BuildPen, {U, M5});
    d.Dots(BuildPen, OpenDot, {M4, U, M5});
    d.Labels(15, Times, Regular, {{M5, 7, 3, "5"}});
}
void ObliqueShadowOnLanding() {
    PathThrough(ShadowLinePen, {M6, MAShadow});
    PathThrough(BuildPen, {M5, M6});
    PathThrough(NoPen, {MAShadow, V});
    d.Dots(BuildPen, OpenDot, {MAShadow, M6, M5, V});
    d.Labels(15, Times, Regular, {{M6, -6, 3, "6"}});
    d.Labels(18, Times, Italic, {{V, -2, -20, "V"}});
}
void ObliqueShadowTo7() {
    PathThrough(ShadowLinePen, {M6, M7});
    PathThrough(BuildPen, {M6, M2});
    PathThrough(NoPen, {M7, M8});
    d.Dots(BuildPen, OpenDot, {M2, M6, M7});
    MarkOff(M8, 1, 1);
    d.Labels(15, Times, Regular, {{M7, 7, -15, "7"}, {M8, -2, 4, "8"}});
}
void ObliqueShadowFrom9ToB() {
    PathThrough(ShadowLinePen, {M9, Bs});
    PathThrough(BuildPen, {M9, V});
    MarkOff(M8, 1, 1);
    d.Dots(BuildPen, OpenDot, {M9, Bs});
    d.Labels(15, Times, Regular, {{M9, -15, -5, "9"}});
}
void DivisionMarks() { d.Dots(DivisionPen, DivisionBrush, {M10, M11, M12}); }
void ObliqueDivisionMarks() {
    DivisionMarks();
    d.Labels(15, Times, Regular, {{M10, -15, -2, "10"}, {M11, -15, -2, "11"}, {M12, 8, -5, "12"}});
    Text16_20Page8();
}
void ObliquePoints13To15() {
    d.Dots(ErasePen, OpenDot, {M15}, 13);
    PathThrough(BuildPen, {U, M13});
    PathThrough(NoPen, {U, M14});
    PathThrough(NoPen, {M12, F});
    PathThrough(NoPen, {M7, M8});
    d.Dots(BuildPen, OpenDot, {F, U, M13, M14, M15, M5, M7});
    MarkOff(M8, 1, 1);
    DivisionMarks();
    d.Labels(15, Times, Regular, {{M13, -15, -2, "13"}, {M14, -15, -2, "14"}, {M15, -10, 5, "15"}});
}
void ObliqueLine13To7() {
    Select(OpenDot);
    PathThrough(BuildPen, {M13, M7});
    d.Dots(BuildPen, OpenDot, {M13, M7});
}
void ObliqueShadowDownRiser() {
    PathThrough(ShadowLinePen, {M7, S49});
    d.Dots(BuildPen, OpenDot, {M7, S49});
}
void ObliqueLine14To15() {
    PathThrough(BuildPen, {M14, M15});
    d.Dots(BuildPen, OpenDot, {M14, M15});
}
void ObliqueShadowPointsOnTreads() { d.Dots(BuildPen, OpenDot, {S50, S51}); }
void ObliqueShadowOnLowerTreads() {
    PathThrough(ShadowLinePen, {S49, S50, S51, M9});
    d.Dots(BuildPen, OpenDot, {S49, S50, S51, M9});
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
