// Illustration 16.23: shadows of solids on a plane in linear perspective,
// the sun behind the viewer.  A square patch 1-2-3-4 of an inclined plane
// stands on the ground on its lower edge 1-2; it is built from its
// secondary projection (GroundEdge12 to CentrePoint5), the footprint of a
// vertical parallelepiped is centred in that projection (FootprintToF1 to
// FootprintOnInclinedPlane) and the body raised on the inclined plane
// (BodyRaised to HiddenBackEdgesOfTop).  The shadows follow by vertical ray
// planes: the plane through AB meets the ground in B1-L1 and the inclined
// plane in B-7 (GroundTraceOfRayPlaneAB to ShadowOfA), the one through CN
// gives C* (GroundTraceOfRayPlaneCN to ShadowOfC); CG is parallel to the
// inclined plane, so its shadow runs from C* towards E1 (ShadowOfCG,
// ShadowFromG); the square's own shadow on the ground ends at 3*
// (OwnShadowPoint3, SquareShadowOnGround).  The last steps show the outline
// alone and fill the shadows.  The points are named in ch16_21.h.
#include "chapters/ch16/ch16_21.h"

namespace solids_in_perspective {
PointTable<PointCount> P;
}  // namespace solids_in_perspective
using namespace solids_in_perspective;

namespace {

// ---------------------------------------------------------------- givens
// The drawing's scale: the corners' offsets, F's distance from O, the
// body's height and the light's depth below the horizon are given at it.
constexpr double Scale = 1.2;
// O, the left end of the horizon: the horizon is the level line through it.
constexpr Pt HorizonLeft = {-15, 290};
// The square's corners 1, 2 and 3 in the picture, each set off the point
// before it (1 off O): the edge 1-2 on the ground, the side 2-3 rising.
constexpr Pt Corner1FromO = {80, 150}, Corner2From1 = {220, 60}, Corner3From2 = {120, -185};
// F, the vanishing point of the rising sides 2-3 and 1-4, stands this far
// right of O on the line 2-3.
constexpr double FRightOfO = 520;
// The footprint's side towards F1 leaves the edge 1-2 at 5, this share of
// the way from 1 to 2; the footprint is centred in the square's secondary
// projection.
constexpr double Point5Share = 0.24;
// The body's height at its front edge BA.
constexpr double BodyHeight = 200 * Scale;
// The light L, off the window below it: its x, and how far below the
// horizon it stands.
constexpr double LightX = 775, LightBelowHorizon = 800;

// The lines towards E1 and L, which lie off the window, are drawn this
// share of the way there from their points, on past the points they find:
// the line from 4 on past the side 3-4, the footprint's sides from N1 and
// B1, the top's side from A, the rays from C and G, the shadow of CG from C*.
constexpr double From4ToE1 = 0.3, FromN1ToE1 = 0.36, FromB1ToE1 = 0.35, FromAToE1 = 0.32;
constexpr double RayToL = 0.32, ShadowOfCGToE1 = 0.4;

// ------------------------------------------------------------ the marks
// The construction lines and the marks of its points, a white dot ringed
// in blue; the light, its rays and the points they find in red; the links
// between a point and its secondary projection in green.
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(White);
constexpr Pen RayPen = ThinPen(Red);
constexpr Pen LinkPen = ThinPen(DarkGreen);
constexpr Pen ErasingPen = ThinPen(White);
// The body's own shadow and the shadows it and the square cast.
constexpr Brush OwnBrush = MidGreyBrush;
constexpr Brush CastBrush = ColorBrush(Grey);
// The three radii of the points' dots.
constexpr double SmallDot = 2, MidDot = 2.5, LargeDot = 3;
// The white ground a name is written again on where a line crosses it.
constexpr double NameGround = 6;
// The foot of page 2's two lines, at the top of the window, cleared down
// to it for page 3.
constexpr double Page2Foot = 50;

const View d(CentredMarks, P, Projection::Plan);

void Construct() {
    // The square 1-2-3-4 and its secondary projection 1-2-3₁-4₁ on the
    // ground: 1-2 and 3-4 run to E1 on the horizon, 2-3 and 1-4 to F, and
    // their projections to F1 on the horizon under F.
    d.Set(O, HorizonLeft);
    d.Set(P1, d.Stored(O) + Scale * Corner1FromO);
    d.Set(P2, d.Stored(P1) + Scale * Corner2From1);
    d.Set(P3, d.Stored(P2) + Scale * Corner3From2);
    d.Meet(E1, P1, d.Slope(P1, P2), O, 0);
    d.PointAtX(F, P2, d.Slope(P2, P3), P[O].x + FRightOfO * Scale);
    d.Set(F1, P[F].x, P[O].y);
    d.Meet(P4, P1, d.Slope(P1, F), P3, d.Slope(P3, E1));
    d.PointAtX(P3_1, P2, d.Slope(P2, F1), P[P3].x);
    d.Meet(P4_1, P1, d.Slope(P1, F1), P3_1, d.Slope(P3_1, E1));
    d.PointAt(P5, P1, P2, Point5Share);
    // The footprint of the base: its corners on the diagonals 1-3₁ and
    // 2-4₁, its sides on the line 5-F1 and on lines to E1; its side B1-N1
    // meets the edge 1-2 at 6.
    d.Meet(BackFoot, F1, d.Slope(F1, P5), P2, d.Slope(P2, P4_1));
    d.Meet(LeftFoot, F1, d.Slope(F1, P5), P1, d.Slope(P1, P3_1));
    d.Meet(N1, E1, d.Slope(E1, BackFoot), P1, d.Slope(P1, P3_1));
    d.Meet(B1, E1, d.Slope(E1, LeftFoot), P2, d.Slope(P2, P4_1));
    d.Meet(P6, F1, d.Slope(F1, B1), P2, d.Slope(P2, P1));
    // The base on the inclined plane above the footprint, on the lines 5-F
    // and 6-F; the top above it, its sides running to F1 and E1.
    d.PointAtX(LeftBase, F, d.Slope(F, P5), P[LeftFoot].x);
    d.PointAtX(BackBase, F, d.Slope(F, P5), P[BackFoot].x);
    d.PointAtX(N, F, d.Slope(F, P6), P[N1].x);
    d.PointAtX(B, F, d.Slope(F, P6), P[B1].x);
    d.Set(A, P[B].x, P[B].y - BodyHeight);
    d.PointAtX(C, F1, d.Slope(F1, A), P[N].x);
    d.PointAtX(LeftTop, E1, d.Slope(E1, A), P[LeftBase].x);
    d.PointAtX(G, F1, d.Slope(F1, LeftTop), P[BackBase].x);
    // Where the square's sides 3-4 and 1-4 pass behind the body's edges NC
    // and LeftBase-LeftTop.
    d.PointAtX(Side34BehindBody, E1, d.Slope(E1, P3), P[N].x);
    d.PointAtX(Side14BehindBody, F, d.Slope(F, P1), P[LeftBase].x);
    // The shadows by vertical ray planes.  The plane through AB meets the
    // ground in B1-L1, which crosses 2-3₁ at 7₁ under 7 of the side 2-3, and
    // the inclined plane in B-7, which the ray from L through A meets at
    // A*; the plane through NC gives C* so.  The shadow of CG runs from C*
    // to E1, as CG does; that of 3 falls on the ground.
    d.Set(L, LightX, P[O].y + LightBelowHorizon * Scale);
    d.Set(L1, P[L].x, P[O].y);
    d.Meet(P7_1, L1, d.Slope(L1, B1), F1, d.Slope(F1, P2));
    d.PointAtX(P7, F, d.Slope(F, P2), P[P7_1].x);
    d.Meet(P8_1, L1, d.Slope(L1, N1), F1, d.Slope(F1, P2));
    d.PointAtX(P8, F, d.Slope(F, P2), P[P8_1].x);
    d.Meet(As, B, d.Slope(B, P7), L, d.Slope(L, A));
    d.Meet(Cs, N, d.Slope(N, P8), L, d.Slope(L, C));
    d.Meet(Gs, L, d.Slope(L, G), E1, d.Slope(E1, Cs));
    PointShadow(d, P3s, L, P3, L1, P3_1);
    // Where the shadow of 3-4 on the ground passes behind the side 2-3, and
    // where the shadow of CG passes behind the edge NC.
    d.Meet(Shadow34BehindSide23, E1, d.Slope(E1, P3s), P2, d.Slope(P2, F));
    d.PointAtX(ShadowOfCGBehindNC, E1, d.Slope(E1, Cs), P[N].x);
}

// ------------------------------------------------------------ helpers
double HorizonY() { return P[O].y; }
// The marks of construction points, and of the light and the points its
// rays find, of radius r.
void Marks(double r, std::initializer_list<int> points) { d.Dots(LinePen, PointBrush, points, r); }
void LightMarks(double r, std::initializer_list<int> points) { d.Dots(RayPen, ColorBrush(Red), points, r); }
// The marks of 3 and 3₁ stand a design unit or two off their points (3
// below it, 3₁ right of or below it).
void MarkOff(int i, double dx, double dy) { d.Dots(LinePen, PointBrush, {OffsetPoint{i, dx, dy}}, SmallDot); }
// A line from entry `from` towards entry `toward` (a point off the window),
// drawn the share `share` of the way there.
void LineToward(Pen pen, int from, int toward, double share) {
    d.Line(pen, d.Stored(from), PointAt(d.Stored(from), d.Stored(toward), share));
}
// The names of the numbered points, of the lettered points and their
// indices, in Times of these heights.
constexpr double NumberHeight = 16, NameHeight = 18, IndexHeight = 13;
void Numbers(std::initializer_list<TableLabel> labels) { d.Labels(NumberHeight, Times, Regular, labels); }
void Names(std::initializer_list<TableLabel> labels) { d.Labels(NameHeight, Times, Italic, labels); }
void Indices(std::initializer_list<TableLabel> labels) { d.Labels(IndexHeight, Times, Regular, labels); }
// "к L", the way to the light, written just above the level of the
// corner 2: left of the ray from A, and right of the ray from 3.
constexpr TableLabel TowardLLeftOfRayA = {P2, 80, -20, "к  L"}, TowardLRightOfRay3 = {P2, 220, -20, "к  L"};
// The green ticks of the links: down from the points `down`, up from `up`.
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
void HorizonName() { AtHorizon(NameHeight, Italic, 10, -18, "h"); }
// The body and the visible outline of the square.
void VisibleOutline() {
    ScenePath(d, OutlinePen, {LeftTop, A, C, N, B, LeftBase, LeftTop});
    SceneLines(d, OutlinePen, {{B, A}});
    ScenePath(d, OutlinePen, {Side34BehindBody, P3, P2, P1, Side14BehindBody});
}

// ---------------------------------------------------------------- steps
void GroundEdge12() {
    SetCaption("    16.23   Тени  тел  на  плоскости");
    Construct();
    d.LineAcross(ThinPen(Black), HorizonY());
    ScenePath(d, LinePen, {E1, P2, F1, P1});
    SceneLines(d, LinePen, {{P3_1, E1}});
    Marks(SmallDot, {P1, P2, P4_1});
    MarkOff(P3_1, 1, 0);
    Marks(MidDot, {F1});
    SelectTextColour(BlackText);
    Numbers({{P1, -8, 4, "1"}, {P2, 12, -6, "2"}, {P3_1, 12, -6, "3"}, {P4_1, -15, -25, "4"}});
    Names({{F1, -2, 5, "F"}});
    AtHorizon(NameHeight, Italic, 20, 40, "к  E");
    HorizonName();
    Indices({{P1, -1, 13, "1"}, {P2, 20, 3, "1"}, {P3_1, 20, 3, "1"}, {P4_1, -8, -16, "1"}, {F1, 8, 15, "1"}});
    AtHorizon(IndexHeight, Regular, 50, 49, "1");
    Text16_23Page1();
}

void PatchSide23() {
    ScenePath(d, OutlinePen, {P1, P2, P3});
    LinkTicks({F}, {F1});
    SceneLines(d, LinkPen, {{P3_1, P3}});
    SceneLines(d, LinePen, {{P3, F}});
    Marks(SmallDot, {P1, P2});
    MarkOff(P3_1, 1, 0);
    MarkOff(P3, 0, 1);
    Marks(MidDot, {F1, F});
    Names({{F, 8, 2, "F"}});
    Numbers({{P3, 10, -10, "3"}});
}

void PatchClosed() {
    ScenePath(d, OutlinePen, {P3, P4, P1});
    SceneLines(d, LinePen, {{P4, F}});
    LineToward(LinePen, P4, E1, From4ToE1);
    Marks(SmallDot, {P1});
    MarkOff(P3, 0, 1);
    Marks(SmallDot, {P4});
    Marks(MidDot, {F});
    Numbers({{P4, -10, -17, "4"}});
}

void SecondaryProjectionOfPatch() {
    SceneLines(d, LinePen, {{P4_1, P2}, {P3_1, P1}});
    Marks(SmallDot, {P1});
    MarkOff(P3_1, 1, 0);
    Marks(SmallDot, {P4_1, P2});
}

void CentrePoint5() {
    Marks(MidDot, {P5});
    Numbers({{P5, -3, 4, "5"}, {P1, -30, 4, "1 ="}, {P2, 30, -6, "=  2"}});
}

void FootprintToF1() {
    SceneLines(d, LinePen, {{P5, F1}});
    Marks(MidDot, {BackFoot, LeftFoot, F1});
}

void FootprintSides() {
    LineToward(LinePen, N1, E1, FromN1ToE1);
    LineToward(LinePen, B1, E1, FromB1ToE1);
    Marks(LargeDot, {N1, B1});
    Marks(MidDot, {BackFoot, LeftFoot});
}

void Footprint() {
    SceneLines(d, LinePen, {{P6, F1}});
    ScenePath(d, ThickPen(Teal), {BackFoot, LeftFoot, B1, N1, BackFoot});
    Marks(MidDot, {F1});
    Marks(LargeDot, {N1, B1, P6});
    Marks(MidDot, {BackFoot, LeftFoot});
    Numbers({{P6, -3, 4, "6"}});
}

void FootprintOnInclinedPlane() {
    SceneLines(d, LinePen, {{P5, F}, {P6, F}});
    Marks(LargeDot, {P5, P6, F});
}

void BodyRaised() {
    SceneLines(d, LinkPen, {{LeftFoot, LeftBase}, {BackFoot, BackBase}, {N1, N}, {B1, B}});
    ScenePath(d, OutlinePen, {LeftBase, BackBase, N, B, LeftBase});
    Marks(LargeDot, {N1, B1});
    Marks(MidDot, {BackFoot, LeftFoot});
    Marks(LargeDot, {LeftBase, BackBase});
    Marks(MidDot, {N, B});
}

void EdgeBA() {
    SceneLines(d, OutlinePen, {{B, A}});
    Marks(MidDot, {B});
}

void EdgesUpToC() {
    SceneLines(d, OutlinePen, {{LeftBase, LeftTop}, {N, C}});
    SceneLines(d, LinePen, {{A, F1}});
    LineToward(LinePen, A, E1, FromAToE1);
    Marks(MidDot, {F1});
    Marks(LargeDot, {LeftBase});
    Marks(MidDot, {N});
}

void BackEdges() {
    SceneLines(d, LinePen, {{LeftTop, F1}});
    SceneLines(d, HiddenPen, {{BackBase, G}});
}

// G found, the line from LeftTop to F1 that found it is erased: the top's
// back edges LeftTop-G and G-C are hidden, its front ones C-A-LeftTop seen,
// and the line stays from G on to F1.  What the erased line crossed (the
// lines into F, the edges BA and NC) or ran into at F1 (the lines into F1)
// is drawn again, with the points at their ends.
void HiddenBackEdgesOfTop() {
    SceneLines(d, ErasingPen, {{LeftTop, F1}});
    SceneLines(d, LinePen, {{P2, F1}, {F1, P1}, {P5, F1}, {P6, F1}});  // into F1
    SceneLines(d, LinePen, {{P3, F}, {P4, F}, {P5, F}, {P6, F}});      // into F
    Marks(SmallDot, {P1, P2});
    MarkOff(P3, 0, 1);
    Marks(SmallDot, {P4});
    Marks(LargeDot, {P5, P6, F});
    SceneLines(d, OutlinePen, {{B, A}, {N, C}});
    Marks(MidDot, {B, N});
    SceneLines(d, LinePen, {{A, F1}});
    ScenePath(d, HiddenPen, {LeftTop, G, C});
    ScenePath(d, OutlinePen, {C, A, LeftTop});
    SceneLines(d, LinePen, {{G, F1}});
    Marks(MidDot, {F1});
}

void OutlineAlone() {
    ClearScreen();
    VisibleOutline();
    ScenePath(d, HiddenPen, {LeftBase, BackBase, N});
    ScenePath(d, HiddenPen, {LeftTop, G, C});
    SceneLines(d, HiddenPen, {{BackBase, G}});
    LinkTicks({F}, {F1});
    SceneLines(d, LinkPen, {{B, B1}, {N, N1}});
    LinkTicks({L1}, {});
    d.LineAcross(ThinPen(Black), HorizonY());
    SceneLines(d, LinePen, {{P6, F1}, {P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}, {N, F}, {B, P6}});
    Marks(SmallDot, {A, B, C, N});
    Marks(MidDot, {B1, N1, P6});
    Marks(SmallDot, {P2});
    MarkOff(P3_1, 0, 2);
    Marks(SmallDot, {P3});
    Marks(MidDot, {F, F1});
    LightMarks(MidDot, {L, L1});
    Numbers({{P1, -8, 4, "1"}, {P2, 10, -6, "2"}, {P3_1, -4, 5, "3"}, {P3, -8, -17, "3"}, {P6, -5, 3, "6"}});
    Names({{F, 8, 2, "F"}, {F1, -2, 5, "F"}});
    AtHorizon(NameHeight, Italic, 20, 130, "к  E");
    HorizonName();
    Names({{A, -2, -20, "A"},
           {B, -15, -21, "B"},
           {B1, -4, 4, "B"},
           {C, -2, -20, "C"},
           {G, -16, 3, "G"},
           {N, -17, -20, "N"},
           {N1, -22, -19, "N"},
           {L1, -12, -27, "L"}});
    Indices({{P3_1, 3, 14, "1"}, {F1, 8, 15, "1"}, {N1, -11, -9, "1"}, {L1, -1, -17, "1"}});
    AtHorizon(IndexHeight, Regular, 47, 139, "1");
    Indices({{B1, 6, 14, "1"}});
    Text16_23Page2();
}

void GroundTraceOfRayPlaneAB() {
    SceneLines(d, RayPen, {{B1, L1}});
    LightMarks(SmallDot, {P7_1});
    Marks(MidDot, {B1});
    Numbers({{P7_1, 1, 3, "7"}});
    Indices({{P7_1, 9, 12, "1"}});
    WhiteToRightEdge(0, 0, Page2Foot);
    Text16_23Page3();
}

void Point7OnInclinedPlane() {
    SceneLines(d, LinkPen, {{P7_1, P7}});
    LightMarks(SmallDot, {P7_1, P7});
    Numbers({{P7, 6, 1, "7"}});
    SceneLines(d, RayPen, {{B, P7}});
    // The line B-7 crosses the name of 3, which is written again over it
    // on a white ground.
    d.Dots(ErasingPen, ColorBrush(White), {OffsetPoint{P3, -4, -8}}, NameGround);
    Numbers({{P3, -8, -17, "3"}});
}

void ShadowOfA() {
    SceneLines(d, RayPen, {{A, L}});
    LightMarks(MidDot, {As});
    Names({TowardLLeftOfRayA, {As, 8, -8, "A*"}});
}

void GroundTraceOfRayPlaneCN() {
    SceneLines(d, RayPen, {{N1, L1}});
    LightMarks(SmallDot, {P8_1});
    Marks(MidDot, {N1});
    Numbers({{P8_1, -14, -20, "8"}});
    Indices({{P8_1, -7, -12, "1"}});
}

void Point8OnInclinedPlane() {
    SceneLines(d, LinkPen, {{P8_1, P8}});
    LightMarks(SmallDot, {P8_1, P8});
    SceneLines(d, RayPen, {{P8, N}});
    Marks(SmallDot, {N});
    Numbers({{P8, -14, -13, "8"}});
}

void ShadowOfC() {
    LineToward(RayPen, C, L, RayToL);
    LightMarks(MidDot, {Cs});
    Marks(SmallDot, {C});
    Names({{Cs, 4, -24, "C*"}});
}

void ShadowOfAC() { SceneLines(d, RayPen, {{As, Cs}}); }

void ShadowOfCG() {
    LineToward(RayPen, G, L, RayToL);
    LineToward(LinePen, Cs, E1, ShadowOfCGToE1);
    Marks(SmallDot, {G});
    LightMarks(MidDot, {Gs});
    Names({{Gs, -20, -24, "(G*)"}});
}

void ShadowFromG() {
    SceneLines(d, RayPen, {{Gs, BackBase}});
    Marks(SmallDot, {BackBase});
}

void OutlineAgain() {
    ClearScreen();
    VisibleOutline();
    LinkTicks({F, L1}, {F1});
    d.LineAcross(ThinPen(Black), HorizonY());
    SceneLines(d, LinePen, {{P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}});
    ScenePath(d, LinePen, {B, As, Cs, ShadowOfCGBehindNC});
    MarkOff(P3_1, 0, 2);
    Marks(SmallDot, {P3});
    Marks(MidDot, {F, F1});
    LightMarks(MidDot, {L1});
    Numbers({{P1, -8, 4, "1"}, {P2, 10, -6, "2"}, {P3_1, -18, -12, "3"}, {P3, -8, -17, "3"}});
    Names({{F, 8, 2, "F"}, {F1, -2, 5, "F"}});
    AtHorizon(NameHeight, Italic, 20, 130, "к  E");
    HorizonName();
    Names({{A, -2, -20, "A"},
           {B, -15, -21, "B"},
           {C, -2, -20, "C"},
           {N, -17, -20, "N"},
           {L1, -12, -27, "L"},
           {Cs, 6, -3, "C*"},
           {As, 7, -8, "A*"}});
    Indices({{P3_1, -12, -3, "1"}, {F1, 8, 15, "1"}, {L1, -1, -17, "1"}});
    AtHorizon(IndexHeight, Regular, 47, 139, "1");
    Text16_23Page3();
}

void OwnShadowPoint3() {
    SceneLines(d, RayPen, {{P3, L}, {P3_1, L1}});
    LightMarks(MidDot, {P3s});
    MarkOff(P3_1, 0, 2);
    Marks(SmallDot, {P3});
    Numbers({{P3s, 10, -3, "3*"}});
    Names({TowardLRightOfRay3});
}

void SquareShadowOnGround() {
    SceneLines(d, LinePen, {{P3s, E1}, {P2, P3s}});
    LightMarks(MidDot, {P3s});
}

void OutlineWithHorizon() {
    ClearScreen();
    // The body hides the horizon between its sides.
    Select(ThinPen(Black));
    d.Line(Pt{0, HorizonY()}, Pt{P[LeftBase].x, HorizonY()});
    d.Line(Pt{P[N].x, HorizonY()}, WindowEdge::Right);
    VisibleOutline();
    ScenePath(d, LinePen, {B, As, Cs, ShadowOfCGBehindNC});
    ScenePath(d, LinePen, {P2, P3s, Shadow34BehindSide23});
    HorizonName();
}

void ShadowsFilled() {
    Select(ThinPen(Black));
    Select(CastBrush);
    d.Polygon({B, As, Cs, ShadowOfCGBehindNC, N});
    d.Polygon({P2, P3s, Shadow34BehindSide23});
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
    HiddenBackEdgesOfTop,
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
