// Illustration 13.4: the principal directions of an affinity given by its
// axis m and the pair A, A'.  The circle through A and A' centred on the
// axis meets it in 1 and 2; A1, A2 and A'1, A'2 are the perpendicular pairs
// n, k and n', k' that correspond to each other.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {530, 10, "Углы при родственном отобра-"},
    {510, 30, "жении  в  общем  случае  не  со-"},
    {510, 50, "храняются."},
    {530, 70, "Однако  для  всякого  родства"},
    {510, 90, "существуют  так  называемые"},
    {510, 110, "главные  направления:  они  вза-"},
    {510, 130, "имно  перпендикулярны  и  пере-"},
    {510, 150, "ходят  в  направления,  также"},
    {510, 170, "перпендикулярные  друг  другу."},
};
const PageDescription Page1 = {.height = Body13B, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.4", Page1);

// The points in device pixels: the axis m from its left end, A and A', P
// the midpoint of AA' (with the ticks of its halves) and O where the
// perpendicular at P meets m, 1 and 2 where the circle about O through A
// and A' meets m; the leader of the radius's name with its arrowhead; the
// right-angle signs at P, A and A' (four corners each); where the names n,
// k, n' and k' stand.
const Drawing d(DevicePixels);
// clang-format off
enum : int {
    AxisStart = 0, AxisEnd = 1, A = 2, A1 = 3, P = 4, O = 5, One = 6, Two = 7, TickAP = 10, TickPA1 = 11,
    SignAtP = 12, Leader = 16, LeaderBend = 17, ArrowBase = 18, ArrowBarb1 = 19, ArrowBarb2 = 20, SignAtA = 21,
    SignAtA1 = 25, NameN = 30, NameK = 31, NameN1 = 32, NameK1 = 33,
};
// clang-format on

void DotsAA() { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, FloatScaled{3}); }
void DotsOneTwo() { d.Dots(ThinPen(Red), ColorBrush(White), {One, Two}, FloatScaled{3}); }
// The corners of the right-angle sign at vertex v between a line of slope s
// and its perpendicular, kept from index `at` (E1 across the line, E2 along
// it, the corner from E1 along it, the dot's centre), 13 units each, the
// crossings `picks` names (E1 the sign's first end, the corner, E2 its other
// end).
RightAngleCorners CornersInto(int v, double s, SignCornerPicks picks, double dotDx, double dotDy, int at) {
    const double r = 13 * ScaleY;
    PointAlong(d, at, v, -1 / s, r, picks.from);
    PointAlong(d, at + 1, v, s, r, picks.to);
    PointAlong(d, at + 2, at, s, r, picks.corner);
    tx[at + 3] = (tx[v] + tx[at + 2]) / 2 + dotDx * ScaleX;
    ty[at + 3] = (ty[v] + ty[at + 2]) / 2 + dotDy * ScaleY;
    return {{tx[at], ty[at]}, {tx[at + 2], ty[at + 2]}, {tx[at + 1], ty[at + 1]}, {tx[at + 3], ty[at + 3]}};
}

// A tick across a segment: a stroke from (-7, -2) to (8, 2) about i.
void TickAcross(int i) { Tick(d.At(i), FloatScaled{-7}, FloatScaled{-2}, FloatScaled{8}, FloatScaled{2}); }

// The slope of the axis of affinity m and the radius R = |OA| of the circle
// about O (device pixels), found in steps 3 and 4 and read by step 5.
double AxisSlope, CircleRadius;

void CircleThroughPair() {
    CircleRadius = std::hypot(tx[A1] - tx[O], ty[A1] - ty[O]);
    tx[Leader] = tx[O] + CircleRadius * std::cos(Pi * 70 / 180);
    ty[Leader] = ty[O] - CircleRadius * std::sin(Pi * 70 / 180);
    tx[LeaderBend] = tx[Leader] + 26 * ScaleX;
    ty[LeaderBend] = ty[Leader] - 40 * ScaleY;
    const double leaderSlope = d.Slope(Leader, LeaderBend);
    tx[ArrowBase] = tx[Leader] + 6 * ScaleX;
    ty[ArrowBase] = ty[Leader] + 6 * ScaleX * leaderSlope;
    const Crossings arrowBarb1And2 = PointsAlong({tx[ArrowBase], ty[ArrowBase]}, -1 / leaderSlope, 4 * ScaleY);
    d.Set(ArrowBarb1, arrowBarb1And2.a);
    d.Set(ArrowBarb2, arrowBarb1And2.b);
    ty[ArrowBarb2] -= ScaleY;
    Select(ThickPen(Teal));
    EllipseOutline({tx[O], ty[O]}, CircleRadius);
    Select(ThinPen(Black));
    Path({{tx[Leader], ty[Leader]}, {tx[LeaderBend], ty[LeaderBend]}, {tx[Leader] + 115 * ScaleX, ty[LeaderBend]}});
    DrawLine(tx[Leader], ty[Leader], tx[ArrowBarb1], ty[ArrowBarb1]);
    DrawLine(tx[Leader], ty[Leader], tx[ArrowBarb2], ty[ArrowBarb2]);
    DotsAA();
    Labels(21, Times, Italic, {{tx[Leader], ty[Leader], 30, -64, "R = | OA |"}});
}

}  // namespace

void Text13_4Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("    13.4  Главные  направления");
    OriginY = 260 * ScaleY;
    tx[AxisStart] = 59 * ScaleX;
    ty[AxisStart] = OriginY - 171 * ScaleY;
    tx[AxisEnd] = 423 * ScaleX;
    ty[AxisEnd] = OriginY + 217 * ScaleY;
    tx[A] = 36 * ScaleX;
    ty[A] = OriginY + 125 * ScaleY;
    tx[A1] = 196 * ScaleX;
    ty[A1] = OriginY - 194 * ScaleY;
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    DotsAA();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A1], ty[A1], -5, -25, "A'"}, {tx[A], ty[A], -15, 2, "A"}, {tx[AxisEnd], ty[AxisEnd], -100, -90, "m"}});
    Text13_4Page1();
}

void PairJoined() {
    d.Line(ThickPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {A, A1}, FloatScaled{3});
}

void MidpointP() {
    SetMidpoint(d, P, A, A1);
    SetMidpoint(d, TickAP, A, P);
    SetMidpoint(d, TickPA1, P, A1);
    Select(ThickPen(Black));
    TickAcross(TickAP);
    TickAcross(TickPA1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {P}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[P], ty[P], -21, -13, "P"}});
}

void CentreO() {
    const double pairSlope = d.Slope(A, A1);
    AxisSlope = d.Slope(AxisStart, AxisEnd);
    const Pt pointO = IntersectLines({tx[P], ty[P]}, -1 / pairSlope, {tx[AxisStart], ty[AxisStart]}, AxisSlope);
    tx[O] = pointO.x;
    ty[O] = pointO.y;
    RightAngleSign(CornersInto(P, pairSlope, {LargerX, SmallerX, SmallerX}, 1, 0, SignAtP), 2 * ScaleY);
    d.Line(ThickPen(Teal), P, O);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O, P}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[O], ty[O], -15, 3, "O"}});
}

void PointsOneTwo() {
    const Crossings oneAndTwo = IntersectLineCircle({tx[O], ty[O]}, CircleRadius, {tx[AxisStart], ty[AxisStart]},
                                                    AxisSlope);
    d.Set(One, oneAndTwo.a);
    d.Set(Two, oneAndTwo.b);
    DotsOneTwo();
    Labels(18, Times, Regular, {{tx[One], ty[One], -3, -22, "1"}, {tx[Two], ty[Two], 12, -9, "2"}});
}

void LinesNK() {
    SetMidpoint(d, NameN, One, A);
    SetMidpoint(d, NameK, A, Two);
    Select(ThickPen(Red));
    Path({{tx[One], ty[One]}, {tx[A], ty[A]}, {tx[Two], ty[Two]}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A}, FloatScaled{3});
    DotsOneTwo();
    SelectTextColour(RedText);
    Labels(22, Times, Italic, {{tx[NameN], ty[NameN], -17, 0, "n"}, {tx[NameK], ty[NameK], 0, 4, "k"}});
}

void ImagesNK() {
    SetMidpoint(d, NameN1, One, A1);
    SetMidpoint(d, NameK1, A1, Two);
    Select(ThickPen(Red));
    Path({{tx[One], ty[One]}, {tx[A1], ty[A1]}, {tx[Two], ty[Two]}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1}, FloatScaled{3});
    DotsOneTwo();
    Labels(22, Times, Italic, {{tx[NameN1], ty[NameN1], -1, 0, "n'"}, {tx[NameK1], ty[NameK1], 0, -27, "k'"}});
}

void RightAngleAtA() {
    const double nSlope = d.Slope(A, One);
    RightAngleSign(CornersInto(A, nSlope, {LargerX, LargerX, LargerX}, 1, 1, SignAtA), 2 * ScaleY);
}

void RightAngleAtA1() {
    const double nImageSlope = d.Slope(A1, One);
    RightAngleSign(CornersInto(A1, nImageSlope, {LargerX, SmallerX, SmallerX}, 1, 1, SignAtA1), 2 * ScaleY);
}

const StepRoutine Steps[] = {Given,        PairJoined, MidpointP, CentreO,       CircleThroughPair,
                             PointsOneTwo, LinesNK,    ImagesNK,  RightAngleAtA, RightAngleAtA1};

}  // namespace

void Illustration13_4() { RunStep(Steps); }
