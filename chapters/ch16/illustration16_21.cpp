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

// The steps end at 56: the presses after the last construction draw
// nothing.
constexpr int StepCount = 56;

const View d(CentredMarks, P, Projection::Plan);

// The letter and the index of B1, written again when the cast shadow's
// edge has wiped them.
constexpr TableLabel B1Letter = {B1, -20, -25, "B"}, B1Index = {B1, -10, -16, "1"};

constexpr Brush ShadowBrush = MidGreyBrush;

// The shadow of a point on the ground: where the ray from L through it
// meets the ray's secondary projection from L1 through the point's own.
void PointShadow(Point into, Point point, Point projection) {
    d.Meet(into, L, d.Slope(L, point), L1, d.Slope(L1, projection));
}

// A vertical tick of 15 units from a point up (dir -1) or down (dir 1), in
// the link's green.
void LinkTick(Point i, int dir) {
    Select(ThinPen(DarkGreen));
    d.Tick(i, 0, 0, 0, 15 * dir);
}

// The givens (the figure's measures at the scale FigureScale): the
// horizon's height and its named point H; the light L below the horizon;
// the triangle's corners, A right of H and above the horizon, B right of A
// and above the horizon, C right of B and below A, each the corner shift
// left of its measure; the secondary projections A1 (B1 level with it) and
// C1 below the horizon.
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
    d.LineAcross(ThinPen(Black), P[H].y);
    d.Dots(ThinPen(Red), ColorBrush(Red), {L1, L}, 3);
    Select(OutlinePen);
    Select(ColorBrush(White));
    d.Polygon({A, B, C});
    d.Polygon({A1, B1, C1});
    for (Point i : {A, B, C, L1}) LinkTick(i, 1);
    for (Point i : {A1, B1, C1, L}) LinkTick(i, -1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, A1, B1, C1}, 3);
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
    d.Line(ThinPen(Red), L, vertex);
    d.Line(L1, projection);
    d.Dots(ThinPen(DarkBlue), NoBrush, {vertex, projection, shadow}, 3);
    d.Labels(18, Times, Italic, {label});
}

void ShadowOfC() { Ray(C, C1, Cs, {Cs, 12, -5, "C*"}); }
void ShadowOfB() { Ray(B, B1, Bs, {Bs, -11, 5, "B*"}); }
void ShadowOfA() { Ray(A, A1, As, {As, -2, -22, "A*"}); }

void CastShadow() {
    Select(ThinPen(Black));
    Select(ShadowBrush);
    d.Polygon({As, Bs, Cs});
    d.Line(ThinPen(Red), L, A);
    d.Line(L1, B1);
    // B1's label is wiped by a white disc: the shadow's edge ran through it.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dot(LabelPlace(B1, -20, -22), 20);
    // The disc also took a stretch of the projection L1-A1 of the ray and
    // the edge of B1's tick: drawn again.
    d.Line(ThinPen(Red), L1, A1);
    LinkTick(B1, -1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {As, Bs, Cs, A, B1}, 3);
    // The wiped label of B1 again, in the letters' own font.
    d.Labels(18, Times, Italic, {B1Letter});
    d.Labels(13, Times, Regular, {B1Index});
    Text16_21Page2();
}

void CompetingPoints() {
    d.Line(ThinPen(Red), Bs, P12);
    d.Line(ThinPen(DarkBlue), A, P12);
    d.Dots(ThinPen(DarkBlue), NoBrush, {Bs, A, P12}, 3);
    d.Labels(16, Times, Regular, {{P12, -15, -20, "1 = 2"}});
}

void SecondaryProjectionsOfCompetingPoints() {
    d.Line(ThinPen(Red), B1, P1_1);
    d.Line(ThinPen(DarkGreen), P12, P1_1);
    d.Line(ThinPen(DarkBlue), A1, P2_1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1_1, P2_1, B1, A1}, 3);
    d.Labels(16, Times, Regular, {{P1_1, -5, 4, "1"}, {P2_1, -16, -8, "2"}});
    d.Labels(12, Times, Regular, {{P1_1, 3, 11, "1"}, {P2_1, -8, -1, "1"}});
}

const StepRoutine Steps[StepCount] = {
    Given, ShadowOfC, ShadowOfB, ShadowOfA, CastShadow, CompetingPoints, SecondaryProjectionsOfCompetingPoints};

}  // namespace

void Illustration16_21() { RunStep(Steps); }
