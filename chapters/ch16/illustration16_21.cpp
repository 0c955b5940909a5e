// Illustration 16.21: whether a plane figure turns its lit or its unlit
// side to the viewer, in linear perspective with the sun behind the viewer.
// The triangle ABC above the ground is given with its secondary projection
// A1B1C1; three presses cast the shadows of its vertices, the fourth fills
// its cast shadow A*B*C*, the last two find the competing points 1 (on the
// ray through B) and 2 (on the side AC) and their secondary projections: 1
// lies farther from the horizon, nearer to the viewer, so the lit side
// faces the viewer.  The points (ch16_21.h) are kept in design units in the
// drawing's own table.
#include "chapters/ch16/ch16_21.h"

namespace lit_triangle {
PointTable<PointCount> P;
}  // namespace lit_triangle
using namespace lit_triangle;

namespace {

// The presses after the last construction draw nothing: the item runs on
// to its 56th press.
constexpr int IdlePresses = 49;

const View d(CentredMarks, P, Projection::Plan);

// The letter and the index of B1, written again when the cast shadow's
// edge has wiped them.
constexpr TableLabel B1Letter = {B1, -20, -25, "B"}, B1Index = {B1, -10, -16, "1"};

constexpr Brush ShadowBrush = MidGreyBrush;
// The horizon's pen, also the cast shadow's edge (the links, rays,
// construction lines and the white that wipes take the chapter's pens);
// the marks' radius.
constexpr Pen HorizonPen = ThinPen(Black);
constexpr double MarkRadius = 3;

// The shadow of a point on the ground: where the ray from L through it
// meets the ray's secondary projection from L1 through the point's own.
void PointShadow(Point into, Point point, Point projection) {
    d.Meet(into, L, d.Slope(L, point), L1, d.Slope(L1, projection));
}

// A vertical tick of LinkTickLength from a point up (dir -1) or down (dir
// 1), in the link's green.
constexpr double LinkTickLength = 15;
void LinkTick(Point i, int dir) {
    Select(LinkPen);
    d.Tick(i, 0, 0, 0, LinkTickLength * dir);
}

// The givens: in design units, the horizon's height and its named point
// H, the light L below the horizon and the shift CornerShiftLeft; at the
// figure's scale FigureScale, the triangle's measures: its corners, A
// right of H and above the horizon, B right of A and above the horizon, C
// right of B and below A, each then moved CornerShiftLeft to the left; the
// secondary projections A1 (B1 level with it) and C1 below the horizon.
constexpr double FigureScale = 1.25;
constexpr double HorizonY = 335, HX = 30, LX = 665, LBelowHorizon = 200;
constexpr double ARightOfH = 200 * FigureScale, AAboveHorizon = 150 * FigureScale;
constexpr double BRightOfA = 70 * FigureScale, BAboveHorizon = 40 * FigureScale;
constexpr double CRightOfB = 150 * FigureScale, CBelowA = 40 * FigureScale, CornerShiftLeft = 25;
constexpr double A1BelowHorizon = 80 * FigureScale, C1BelowHorizon = 140 * FigureScale;

void ComputeTriangle() {
    d.Set(H, HX, HorizonY);
    d.Set(L, LX, HorizonY + LBelowHorizon);
    d.Set(L1, P[L].x, HorizonY);
    d.Set(A, P[H].x + ARightOfH - CornerShiftLeft, HorizonY - AAboveHorizon);
    d.Set(B, P[A].x + BRightOfA - CornerShiftLeft, HorizonY - BAboveHorizon);
    d.Set(C, P[B].x + CRightOfB - CornerShiftLeft, P[A].y + CBelowA);
    d.Set(A1, P[A].x, HorizonY + A1BelowHorizon);
    d.Set(B1, P[B].x, P[A1].y);
    d.Set(C1, P[C].x, HorizonY + C1BelowHorizon);
    PointShadow(As, A, A1);
    PointShadow(Bs, B, B1);
    PointShadow(Cs, C, C1);
    // The competing points: the ray L-B crossed with the side AC; their
    // secondary projections on the vertical through them.
    d.Meet(P12, L, d.Slope(L, B), A, d.Slope(A, C));
    d.PointAtX(P1_1, L1, d.Slope(L1, B1), P[P12].x);
    d.PointAtX(P2_1, A1, d.Slope(A1, C1), P[P12].x);
}

void Given() {
    SetCaption("    16.21   Освещённость  плоской  фигуры");
    ComputeTriangle();
    SelectTextColour(BlackText);
    d.LineAcross(HorizonPen, P[H].y);
    d.Dots(RayPen, ColorBrush(Red), {L1, L}, MarkRadius);
    Select(OutlinePen);
    Select(ColorBrush(White));
    d.Polygon({A, B, C});
    d.Polygon({A1, B1, C1});
    for (Point i : {A, B, C, L1}) LinkTick(i, 1);
    for (Point i : {A1, B1, C1, L}) LinkTick(i, -1);
    d.Dots(BuildPen, NoBrush, {A, B, C, A1, B1, C1}, MarkRadius);
    d.Labels(18, Times, Italic, {FreeLabel{{0, P[H].y}, 20, -17, "h"}});
    d.Labels(18, Times, Italic,
             {{L, 8, -7, "L"},
              {L1, -5, -22, "L"},
              {A, -15, 3, "A"},
              {B, -15, 3, "B"},
              {C, 8, -8, "C"},
              {A1, -20, -24, "A"},
              B1Letter,
              {C1, -5, 5, "C"}});
    d.Labels(13, Times, Regular, {{L1, 5, -13, "1"}, {A1, -10, -15, "1"}, B1Index, {C1, 5, 14, "1"}});
    Text16_21Page1();
}

// One ray of the sun through a vertex and its secondary projection, with
// the marks of the vertex, its projection and its shadow.
void Ray(Point vertex, Point projection, Point shadow, TableLabel label) {
    d.Line(RayPen, L, vertex);
    d.Line(L1, projection);
    d.Dots(BuildPen, NoBrush, {vertex, projection, shadow}, MarkRadius);
    d.Labels(18, Times, Italic, {label});
}

void ShadowOfC() { Ray(C, C1, Cs, {Cs, 12, -5, "C*"}); }
void ShadowOfB() { Ray(B, B1, Bs, {Bs, -11, 5, "B*"}); }
void ShadowOfA() { Ray(A, A1, As, {As, -2, -22, "A*"}); }

void CastShadow() {
    Select(HorizonPen);
    Select(ShadowBrush);
    d.Polygon({As, Bs, Cs});
    d.Line(RayPen, L, A);
    d.Line(L1, B1);
    // B1's label is wiped by a white disc: the shadow's edge ran through it.
    Select(ErasePen);
    Select(ColorBrush(White));
    d.Dot(LabelPlace(B1, -20, -22), 20);
    // The disc also took a stretch of the projection L1-A1 of the ray and
    // the edge of B1's tick: drawn again.
    d.Line(RayPen, L1, A1);
    LinkTick(B1, -1);
    d.Dots(BuildPen, NoBrush, {As, Bs, Cs, A, B1}, MarkRadius);
    // The wiped label of B1 again, in the letters' own font.
    d.Labels(18, Times, Italic, {B1Letter});
    d.Labels(13, Times, Regular, {B1Index});
    Text16_21Page2();
}

void CompetingPoints() {
    d.Line(RayPen, Bs, P12);
    d.Line(BuildPen, A, P12);
    d.Dots(BuildPen, NoBrush, {Bs, A, P12}, MarkRadius);
    d.Labels(16, Times, Regular, {{P12, -15, -20, "1 = 2"}});
}

void SecondaryProjectionsOfCompetingPoints() {
    d.Line(RayPen, B1, P1_1);
    d.Line(LinkPen, P12, P1_1);
    d.Line(BuildPen, A1, P2_1);
    d.Dots(BuildPen, NoBrush, {P1_1, P2_1, B1, A1}, MarkRadius);
    d.Labels(16, Times, Regular, {{P1_1, -5, 4, "1"}, {P2_1, -16, -8, "2"}});
    d.Labels(12, Times, Regular, {{P1_1, 3, 11, "1"}, {P2_1, -8, -1, "1"}});
}

const StepRoutine Drawn[] = {
    Given, ShadowOfC, ShadowOfB, ShadowOfA, CastShadow, CompetingPoints, SecondaryProjectionsOfCompetingPoints};
constexpr auto Steps = StepsThenIdlePresses<IdlePresses>(Drawn);

}  // namespace

void Illustration16_21() { RunStep(Steps); }
