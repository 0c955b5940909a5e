// Illustration 16.23: shadows of solids on a plane in linear perspective,
// the sun behind the viewer.  A square patch of an inclined plane stands on
// the ground with its lower edge 1-2; it is built from its secondary
// projection (GroundEdge12 to CentrePoint5), the footprint of a vertical
// parallelepiped is centred in it (FootprintToF1 to
// FootprintOnInclinedPlane) and the body raised on the inclined plane
// (BodyRaised to LineToF1Wiped).  The shadows follow by vertical ray
// planes: the plane through AB meets the ground in B1-L1 and the inclined
// plane in B-7 (GroundTraceOfRayPlaneAB to ShadowOfA), the one through CN
// gives C* (GroundTraceOfRayPlaneCN to ShadowOfC); CG is parallel to the
// inclined plane, so its shadow runs from C* to E1 (ShadowOfCG,
// ShadowFromG); the square's own shadow on the ground ends at 3*
// (OwnShadowPoint3, SquareShadowOnGround).  The last steps show the outline
// alone and fill the shadows.  Computed when the item opens, in design units, in the drawing's own table
// (ch16_21.h), each point drawn at its whole device pixel.
#include "chapters/ch16/ch16_21.h"

namespace solids_in_perspective {
PointTable<PointCount> P;
}  // namespace solids_in_perspective
using namespace solids_in_perspective;

namespace {

constexpr Brush OwnBrush = MidGreyBrush;

const View d(DesignUnitsMarksAboutDrawnPoints, P, Projection::Plan);

void ComputePatchAndSolids() {
    const double s = 1.2;
    d.Set(O, -15, 290);
    d.Set(P1, P[O].x + 80 * s, P[O].y + 150 * s);
    d.Set(P2, P[P1].x + 220 * s, P[P1].y + 60 * s);
    d.Set(P3, P[P2].x + 120 * s, P[P2].y - 185 * s);
    const Pt e1 = Meet({P[P1].x, P[P1].y}, d.Slope(P1, P2), {0, P[O].y}, 0);
    d.Set(E1, e1.x, e1.y);
    d.PointAtX(F, P2, d.Slope(P2, P3), P[O].x + 520 * s);
    d.Set(F1, P[F].x, P[O].y);
    d.Meet(P4, P1, d.Slope(P1, F), P3, d.Slope(P3, E1));
    d.PointAtX(P3_1, P2, d.Slope(P2, F1), P[P3].x);
    d.Meet(P4_1, P1, d.Slope(P1, F1), P3_1, d.Slope(P3_1, E1));
    d.PointAt(P5, P1, P2, 0.24);
    // The footprint of the base, centred in the ground quadrilateral.
    d.Meet(Q14, F1, d.Slope(F1, P5), P2, d.Slope(P2, P4_1));
    d.Meet(Q15, F1, d.Slope(F1, P5), P1, d.Slope(P1, P3_1));
    d.Meet(N1, E1, d.Slope(E1, Q14), P1, d.Slope(P1, P3_1));
    d.Meet(B1, E1, d.Slope(E1, Q15), P2, d.Slope(P2, P4_1));
    d.Meet(P6, F1, d.Slope(F1, B1), P2, d.Slope(P2, P1));
    // The base on the inclined plane, the top above it.
    d.PointAtX(Q20, F, d.Slope(F, P5), P[Q15].x);
    d.PointAtX(Q21, F, d.Slope(F, P5), P[Q14].x);
    d.PointAtX(N, F, d.Slope(F, P6), P[N1].x);
    d.PointAtX(B, F, d.Slope(F, P6), P[B1].x);
    const double height = 200 * s;
    d.Set(A, P[B].x, P[B].y - height);
    d.PointAtX(C, F1, d.Slope(F1, A), P[N].x);
    d.PointAtX(Q30, E1, d.Slope(E1, A), P[Q20].x);
    d.PointAtX(G, F1, d.Slope(F1, Q30), P[Q21].x);
    d.PointAtX(Q35, E1, d.Slope(E1, P3), P[N].x);
    d.PointAtX(Q36, F, d.Slope(F, P1), P[Q20].x);
    // The shadows by vertical ray planes.
    d.Set(L, 775, P[O].y + 800 * s);
    d.Set(L1, P[L].x, P[O].y);
    d.Meet(P7_1, L1, d.Slope(L1, B1), F1, d.Slope(F1, P2));
    d.PointAtX(P7, F, d.Slope(F, P2), P[P7_1].x);
    d.Meet(P8_1, L1, d.Slope(L1, N1), F1, d.Slope(F1, P2));
    d.PointAtX(P8, F, d.Slope(F, P2), P[P8_1].x);
    d.Meet(As, B, d.Slope(B, P7), L, d.Slope(L, A));
    d.Meet(Cs, N, d.Slope(N, P8), L, d.Slope(L, C));
    d.Meet(Gs, L, d.Slope(L, G), E1, d.Slope(E1, Cs));
    d.Meet(P3s, L, d.Slope(L, P3), L1, d.Slope(L1, P3_1));
    d.Meet(Q54, E1, d.Slope(E1, P3s), P2, d.Slope(P2, F));
    d.PointAtX(Q55, E1, d.Slope(E1, Cs), P[N].x);
}

// ------------------------------------------------------------ helpers
double HorizonY() { return P[O].y; }
// The point `share` of the way from entry `from` towards entry `toward`:
// where a construction line towards a vanishing point is drawn to.
Pt Partway(int from, int toward, double share) { return PointAt(d.Stored(from), d.Stored(toward), share); }
// The mark of a point set a design unit or two off its entry, in the
// points' pen and brush.
void MarkOff(int i, double dx, double dy) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot({i, dx, dy}, 2);
}
void LinkTicks(std::initializer_list<int> down, std::initializer_list<int> up) {
    for (int i : down) LinkTick(d, i, 1);
    for (int i : up) LinkTick(d, i, -1);
}
// Labels at design places of the window, relative to the horizon.
void AtHorizon(double h, FontStyle style, double x, double dy, const char* text) {
    LabelFont(h, Times, style);
    d.Label(Pt{0, HorizonY()}, x, dy, text);
    ReleaseFont();
}
void HorizonName() { AtHorizon(18, Italic, 10, -18, "h"); }
// The body and the visible outline of the square.
void VisibleOutline() {
    ScenePath(d, OutlinePen, {Q30, A, C, N, B, Q20, Q30});
    SceneLines(d, OutlinePen, {{B, A}});
    ScenePath(d, OutlinePen, {Q35, P3, P2, P1, Q36});
}

// ---------------------------------------------------------------- steps
void GroundEdge12() {
    SetCaption("    16.23   Тени  тел  на  плоскости");
    ComputePatchAndSolids();
    d.LineAcross(ThinPen(Black), HorizonY());
    Select(ColorBrush(White));
    ScenePath(d, ThinPen(DarkBlue), {E1, P2, F1, P1});
    SceneLines(d, ThinPen(DarkBlue), {{P3_1, E1}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, P2, P4_1}, 2);
    MarkOff(P3_1, 1, 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{P1, -8, 4, "1"}, {P2, 12, -6, "2"}, {P3_1, 12, -6, "3"}, {P4_1, -15, -25, "4"}});
    d.Labels(18, Times, Italic, {{F1, -2, 5, "F"}});
    AtHorizon(18, Italic, 20, 40, "к  E");
    HorizonName();
    d.Labels(13, Times, Regular,
             {{P1, -1, 13, "1"}, {P2, 20, 3, "1"}, {P3_1, 20, 3, "1"}, {P4_1, -8, -16, "1"}, {F1, 8, 15, "1"}});
    AtHorizon(13, Regular, 50, 49, "1");
    Text16_23Page1();
}

void PatchSide23() {
    ScenePath(d, OutlinePen, {P1, P2, P3});
    LinkTicks({F}, {F1});
    SceneLines(d, ThinPen(DarkGreen), {{P3_1, P3}});
    SceneLines(d, ThinPen(DarkBlue), {{P3, F}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, P2}, 2);
    MarkOff(P3_1, 1, 0);
    MarkOff(P3, 0, 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1, F}, 2.5);
    d.Labels(18, Times, Italic, {{F, 8, 2, "F"}});
    d.Labels(16, Times, Regular, {{P3, 10, -10, "3"}});
}

void PatchClosed() {
    ScenePath(d, OutlinePen, {P3, P4, P1});
    SceneLines(d, ThinPen(DarkBlue), {{P4, F}});
    d.Line(ThinPen(DarkBlue), d.Stored(P4), Partway(P4, E1, 0.3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1}, 2);
    MarkOff(P3, 0, 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F}, 2.5);
    d.Labels(16, Times, Regular, {{P4, -10, -17, "4"}});
}

void SecondaryProjectionOfPatch() {
    SceneLines(d, ThinPen(DarkBlue), {{P4_1, P2}, {P3_1, P1}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1}, 2);
    MarkOff(P3_1, 1, 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4_1, P2}, 2);
}

void CentrePoint5() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P5}, 2.5);
    d.Labels(16, Times, Regular, {{P5, -3, 4, "5"}, {P1, -30, 4, "1 ="}, {P2, 30, -6, "=  2"}});
}

void FootprintToF1() {
    SceneLines(d, ThinPen(DarkBlue), {{P5, F1}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q14, Q15, F1}, 2.5);
}

void FootprintSides() {
    d.Line(ThinPen(DarkBlue), d.Stored(N1), Partway(N1, E1, 0.36));
    d.Line(ThinPen(DarkBlue), d.Stored(B1), Partway(B1, E1, 0.35));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, B1}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q14, Q15}, 2.5);
}

void Footprint() {
    SceneLines(d, ThinPen(DarkBlue), {{P6, F1}});
    ScenePath(d, ThickPen(Teal), {Q14, Q15, B1, N1, Q14});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, B1, P6}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q14, Q15}, 2.5);
    d.Labels(16, Times, Regular, {{P6, -3, 4, "6"}});
}

void FootprintOnInclinedPlane() {
    SceneLines(d, ThinPen(DarkBlue), {{P5, F}, {P6, F}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P5, P6, F}, 3);
}

void BodyRaised() {
    SceneLines(d, ThinPen(DarkGreen), {{Q15, Q20}, {Q14, Q21}, {N1, N}, {B1, B}});
    ScenePath(d, OutlinePen, {Q20, Q21, N, B, Q20});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, B1}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q14, Q15}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q20, Q21}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, B}, 2.5);
}

void EdgeBA() {
    SceneLines(d, OutlinePen, {{B, A}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B}, 2.5);
}

void EdgesUpToC() {
    SceneLines(d, OutlinePen, {{Q20, Q30}, {N, C}});
    SceneLines(d, ThinPen(DarkBlue), {{A, F1}});
    d.Line(ThinPen(DarkBlue), d.Stored(A), Partway(A, E1, 0.32));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q20}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N}, 2.5);
}

void BackEdges() {
    SceneLines(d, ThinPen(DarkBlue), {{Q30, F1}});
    SceneLines(d, HiddenPen, {{Q21, G}});
}

void LineToF1Wiped() {
    SceneLines(d, ThinPen(White), {{Q30, F1}});
    // The white line crossed the edges BA and NC and the lines to F and F1
    // and ran into the lines that end at F1: they are drawn again in the
    // order they were drawn, with the marks at their ends.
    SceneLines(d, ThinPen(DarkBlue), {{P2, F1}, {F1, P1}, {P3, F}, {P4, F}, {P5, F1}, {P6, F1}, {P5, F}, {P6, F}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, P2}, 2);
    MarkOff(P3, 0, 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P5, P6, F}, 3);
    SceneLines(d, OutlinePen, {{B, A}, {N, C}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, N}, 2.5);
    SceneLines(d, ThinPen(DarkBlue), {{A, F1}});
    ScenePath(d, HiddenPen, {Q30, G, C});
    ScenePath(d, OutlinePen, {C, A, Q30});
    SceneLines(d, ThinPen(DarkBlue), {{G, F1}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1}, 2.5);
}

void OutlineAlone() {
    ClearScreen();
    VisibleOutline();
    ScenePath(d, HiddenPen, {Q20, Q21, N});
    ScenePath(d, HiddenPen, {Q30, G, C});
    SceneLines(d, HiddenPen, {{Q21, G}});
    LinkTicks({F}, {F1});
    SceneLines(d, ThinPen(DarkGreen), {{B, B1}, {N, N1}});
    LinkTicks({L1}, {});
    d.LineAcross(ThinPen(Black), HorizonY());
    SceneLines(d, ThinPen(DarkBlue), {{P6, F1}, {P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}, {N, F}, {B, P6}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, N}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1, N1, P6}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2}, 2);
    MarkOff(P3_1, 0, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, F1}, 2.5);
    d.Dots(ThinPen(Red), ColorBrush(Red), {L, L1}, 2.5);
    d.Labels(16, Times, Regular,
             {{P1, -8, 4, "1"}, {P2, 10, -6, "2"}, {P3_1, -4, 5, "3"}, {P3, -8, -17, "3"}, {P6, -5, 3, "6"}});
    d.Labels(18, Times, Italic, {{F, 8, 2, "F"}, {F1, -2, 5, "F"}});
    AtHorizon(18, Italic, 20, 130, "к  E");
    HorizonName();
    d.Labels(18, Times, Italic,
             {{A, -2, -20, "A"},
              {B, -15, -21, "B"},
              {B1, -4, 4, "B"},
              {C, -2, -20, "C"},
              {G, -16, 3, "G"},
              {N, -17, -20, "N"},
              {N1, -22, -19, "N"},
              {L1, -12, -27, "L"}});
    d.Labels(13, Times, Regular, {{P3_1, 3, 14, "1"}, {F1, 8, 15, "1"}, {N1, -11, -9, "1"}, {L1, -1, -17, "1"}});
    AtHorizon(13, Regular, 47, 139, "1");
    d.Labels(13, Times, Regular, {{B1, 6, 14, "1"}});
    Text16_23Page2();
}

void GroundTraceOfRayPlaneAB() {
    SceneLines(d, ThinPen(Red), {{B1, L1}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P7_1}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1}, 2.5);
    d.Labels(16, Times, Regular, {{P7_1, 1, 3, "7"}});
    d.Labels(13, Times, Regular, {{P7_1, 9, 12, "1"}});
    WhiteToRightEdge(0, 0, 50);
    Text16_23Page3();
}

void Point7OnInclinedPlane() {
    SceneLines(d, ThinPen(DarkGreen), {{P7_1, P7}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P7_1, P7}, 2);
    d.Labels(16, Times, Regular, {{P7, 6, 1, "7"}});
    SceneLines(d, ThinPen(Red), {{B, P7}});
    // The red line crosses the label of 3: wiped and written again.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dot({P3, -4, -8}, 6);
    d.Labels(16, Times, Regular, {{P3, -8, -17, "3"}});
}

void ShadowOfA() {
    SceneLines(d, ThinPen(Red), {{A, L}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {As}, 2.5);
    d.Labels(18, Times, Italic, {{P2, 80, -20, "к  L"}, {As, 8, -8, "A*"}});
}

void GroundTraceOfRayPlaneCN() {
    SceneLines(d, ThinPen(Red), {{N1, L1}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P8_1}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1}, 2.5);
    d.Labels(16, Times, Regular, {{P8_1, -14, -20, "8"}});
    d.Labels(13, Times, Regular, {{P8_1, -7, -12, "1"}});
}

void Point8OnInclinedPlane() {
    SceneLines(d, ThinPen(DarkGreen), {{P8_1, P8}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P8_1, P8}, 2);
    SceneLines(d, ThinPen(Red), {{P8, N}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N}, 2);
    d.Labels(16, Times, Regular, {{P8, -14, -13, "8"}});
}

void ShadowOfC() {
    d.Line(ThinPen(Red), d.Stored(C), Partway(C, L, 0.32));
    d.Dots(ThinPen(Red), ColorBrush(Red), {Cs}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C}, 2);
    d.Labels(18, Times, Italic, {{Cs, 4, -24, "C*"}});
}

void ShadowOfAC() { SceneLines(d, ThinPen(Red), {{As, Cs}}); }

void ShadowOfCG() {
    d.Line(ThinPen(Red), d.Stored(G), Partway(G, L, 0.32));
    d.Line(ThinPen(DarkBlue), d.Stored(Cs), Partway(Cs, E1, 0.4));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {G}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Gs}, 2.5);
    d.Labels(18, Times, Italic, {{Gs, -20, -24, "(G*)"}});
}

void ShadowFromG() {
    SceneLines(d, ThinPen(Red), {{Gs, Q21}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q21}, 2);
}

void OutlineAgain() {
    ClearScreen();
    VisibleOutline();
    LinkTicks({F, L1}, {F1});
    d.LineAcross(ThinPen(Black), HorizonY());
    SceneLines(d, ThinPen(DarkBlue), {{P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}});
    ScenePath(d, ThinPen(DarkBlue), {B, As, Cs, Q55});
    MarkOff(P3_1, 0, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, F1}, 2.5);
    d.Dots(ThinPen(Red), ColorBrush(Red), {L1}, 2.5);
    d.Labels(16, Times, Regular, {{P1, -8, 4, "1"}, {P2, 10, -6, "2"}, {P3_1, -18, -12, "3"}, {P3, -8, -17, "3"}});
    d.Labels(18, Times, Italic, {{F, 8, 2, "F"}, {F1, -2, 5, "F"}});
    AtHorizon(18, Italic, 20, 130, "к  E");
    HorizonName();
    d.Labels(18, Times, Italic,
             {{A, -2, -20, "A"},
              {B, -15, -21, "B"},
              {C, -2, -20, "C"},
              {N, -17, -20, "N"},
              {L1, -12, -27, "L"},
              {Cs, 6, -3, "C*"},
              {As, 7, -8, "A*"}});
    d.Labels(13, Times, Regular, {{P3_1, -12, -3, "1"}, {F1, 8, 15, "1"}, {L1, -1, -17, "1"}});
    AtHorizon(13, Regular, 47, 139, "1");
    Text16_23Page3();
}

void OwnShadowPoint3() {
    SceneLines(d, ThinPen(Red), {{P3, L}, {P3_1, L1}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P3s}, 2.5);
    MarkOff(P3_1, 0, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3}, 2);
    d.Labels(16, Times, Regular, {{P3s, 10, -3, "3*"}});
    d.Labels(18, Times, Italic, {{P2, 220, -20, "к  L"}});
}

void SquareShadowOnGround() {
    SceneLines(d, ThinPen(DarkBlue), {{P3s, E1}, {P2, P3s}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P3s}, 2.5);
}

void OutlineWithHorizon() {
    ClearScreen();
    // The body hides the horizon between its sides.
    Select(ThinPen(Black));
    d.Line(Pt{0, HorizonY()}, Pt{P[Q20].x, HorizonY()});
    d.Line(Pt{P[N].x, HorizonY()}, WindowEdge::Right);
    VisibleOutline();
    ScenePath(d, ThinPen(DarkBlue), {B, As, Cs, Q55});
    ScenePath(d, ThinPen(DarkBlue), {P2, P3s, Q54});
    HorizonName();
}

void ShadowsFilled() {
    Select(ThinPen(Black));
    Select(ColorBrush(Grey));
    d.Polygon({B, As, Cs, Q55, N});
    d.Polygon({P2, P3s, Q54});
    Select(OutlinePen);
    Select(OwnBrush);
    d.Polygon({B, A, C, N});
    SceneLines(d, OutlinePen, {{P2, P3}});
}

const StepRoutine Steps[] = {
    GroundEdge12,
    PatchSide23,
    PatchClosed,
    SecondaryProjectionOfPatch,
    CentrePoint5,
    FootprintToF1,
    FootprintSides,
    Footprint,
    FootprintOnInclinedPlane,
    BodyRaised,
    EdgeBA,
    EdgesUpToC,
    BackEdges,
    LineToF1Wiped,
    OutlineAlone,
    GroundTraceOfRayPlaneAB,
    Point7OnInclinedPlane,
    ShadowOfA,
    GroundTraceOfRayPlaneCN,
    Point8OnInclinedPlane,
    ShadowOfC,
    ShadowOfAC,
    ShadowOfCG,
    ShadowFromG,
    OutlineAgain,
    OwnShadowPoint3,
    SquareShadowOnGround,
    OutlineWithHorizon,
    ShadowsFilled,
};

}  // namespace

void Illustration16_23() { RunStep(Steps); }
