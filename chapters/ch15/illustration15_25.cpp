// Illustration 15.25: how the picture plane and the viewpoint are chosen.
// A block given by its plan and elevation is put into perspective under a
// normal and a low horizon (BlockGiven to LowBlock); the angle of view
// (AngleOfView30 to AngleBBlock), the position of the picture plane
// (PlacementGiven to PlacementBlock) and a high horizon (HighHorizonFrame
// to HighBlock); the principal distance over a building with a V-shaped
// plan, four positions of the picture plane and the perspective for the
// last (PicturePlanePositions to HiddenEdges); a frontal perspective of a
// wall with two arched openings (WallGiven to FrontalResult).  Each stage
// keeps its points in a table of its own, computed from its givens by its
// Compute routine at its first step.
#include <cmath>

#include "chapters/ch15/ch15_20.h"

namespace {

// Its four constructions keep their points each in a table of its own,
// seen through a view of its own (in their namespaces below); the words
// here draw through the view they are given.

// The building's base line, where the frontal perspective's wall stands too.
constexpr Pt BuildingBase = {200, 510};

// The marks are of radius 2: solid at the viewpoint, the principal and the
// vanishing points (ColorBrush(DarkBlue)), open at the points the construction
// finds (ColorBrush(White)), red at the feet carried by perpendiculars.
constexpr double MarkR = 2;
// The degree sign of an angle's value: a ring of the marks' radius.
void DegreeRingMark(const View& d, OffsetPoint p) { d.Dots(ThinPen(Black), ColorBrush(White), {p}, MarkR); }

// Labels: letters (italic 16), their index digits (12), the numbers of the
// points (14), the captions (20), the Greek and the angle values in the
// Symbol face (15).
void CaptionAt(const View& d, double x, double y, const char* text) {
    d.Labels(20, Times, Regular, {{Pt{0, 0}, x, y, text}});
}
void SymbolAt(const View& d, FreeLabel label) { d.Labels(15, Symbol, Regular, {label}); }

// The upper half of the circle of radius r (design units) about a point:
// an arch.
void Arch(const View& d, Pt centre, double r) { d.Arc(centre, r, r, 0, 0, FirstToSecond); }

namespace block_stage {
using namespace PictureAndViewpoint::block;
PointTable<BlockPointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// ======================================================================
// From BlockGiven to LowBlock: one block, a normal and a low horizon. Its points are
// named in PictureAndViewpoint::block (the chapter's header), a table of its own.
// ======================================================================
// The plan: the trace k1 of the picture plane, from x 10 to 300 at y 445,
// through the block's front corner; the left corner 30 left of the front
// and 45 behind it, the right corner 80 right of the front on the
// perpendicular to the front-left edge; the viewpoint S1 at y 540, below the
// middle of the front and left corners.
constexpr double K1Y = 445, K1LeftX = 10, K1RightX = 300;
constexpr Pt FrontCorner = {120, K1Y}, LeftCornerFromFront = {-30, -45};
constexpr double RightCornerDx = 80, ViewpointY = 540;
// The elevation's ground line k2 stands 30 above the plan's back corner; the
// eye is 20 above the ground, the block 60 high.
constexpr double ElevationAboveBack = 30, EyeHeight = 20, BlockHeight = 60;
// Both perspectives stand from x 400, the plan's k1 carried onto their base
// lines, the normal one's 80 below k1, the low one's 40 above it.
constexpr double PerspectiveLeft = 400, NormalBelowK1 = 80, LowAboveK1 = 40;
// The figure draws the normal perspective's front edge, which stands in the
// picture plane, 5 higher than the block's elevation.
constexpr double NormalFrontEdgeHeight = BlockHeight + 5;
// The raised block of the low horizon: its elevation 45 above the first and
// drawn 65 high, its ground line 50 below its bottom.
constexpr double RaisedBy = 45, RaisedHeight = 65, RaisedAboveGround = 50;
// Before the low horizon is drawn the first elevation goes with its labels:
// the white box from the window's left edge and FirstElevationTop down to
// FirstElevationBottom, just above the plan's back corner (y 346.667), and
// across to FirstElevationRight.
constexpr double FirstElevationTop = 190, FirstElevationRight = 430, FirstElevationBottom = 345;
// The captions of the two perspectives, at their top-left corners.
constexpr Pt NormalCaption = {300, 548}, LowCaption = {335, 420};

// A perspective of the block, by its entries: its base line k (its left
// end) and horizon h (its right end), its principal point P, its vanishing
// points K and L, the points 1, 2, 3 of k carried from the plan, and the
// block's left, back and right corners on its ground.
struct Perspective {
    int baseLine, horizon, principal, vanishingK, vanishingL, point1, point2, point3, leftFoot, backFoot, rightFoot;
};
constexpr Perspective NormalPerspective = {NormalBaseLine,          NormalHorizon,           PNormalPerspective,
                                           KNormalPerspective,      LNormalPerspective,      Point1NormalPerspective,
                                           Point2NormalPerspective, Point3NormalPerspective, NormalLeftFoot,
                                           NormalBackFoot,          NormalRightFoot};
constexpr Perspective LowPerspective = {
    LowBaseLine,          LowHorizon,           PLowPerspective, KLowPerspective, LLowPerspective, Point1LowPerspective,
    Point2LowPerspective, Point3LowPerspective, LowLeftGround,   LowBackGround,   LowRightGround};
// A level of the block's edges in a perspective: the point of its front
// edge (on the upright through 2), and its left, right and back corners.
struct EdgeLevel {
    int front, left, right, back;
};

// The perspective whose base line stands at baseY: every plan x carried
// from k1 to it (P, K and L onto its horizon, EyeHeight above k; the points
// 1, 2, 3 onto k), then the block's ground corners where the lines from 1,
// 2 and 3 to P, K and L meet.
void ComputePerspective(const Perspective& e, double baseY) {
    const double carry = PerspectiveLeft - K1LeftX, perspectiveRight = K1RightX + carry;
    d.Set(e.baseLine, PerspectiveLeft, baseY);
    d.Set(e.horizon, perspectiveRight, P[e.baseLine].y - EyeHeight);
    d.Set(e.principal, P[P1].x + carry, P[e.horizon].y);
    d.Set(e.vanishingK, P[K1].x + carry, P[e.horizon].y);
    d.Set(e.vanishingL, P[L1].x + carry, P[e.horizon].y);
    d.Set(e.point1, P[LeftC].x + carry, P[e.baseLine].y);
    d.Set(e.point2, P[Front].x + carry, P[e.baseLine].y);
    d.Set(e.point3, P[T3].x + carry, P[e.baseLine].y);
    d.Meet(e.leftFoot, e.point2, d.Slope(e.point2, e.vanishingK), e.point1, d.Slope(e.point1, e.principal));
    d.Meet(e.backFoot, e.vanishingK, d.Slope(e.vanishingK, e.point3), e.vanishingL, d.Slope(e.vanishingL, e.leftFoot));
    d.Meet(e.rightFoot, e.vanishingL, d.Slope(e.vanishingL, e.point2), e.vanishingK, d.Slope(e.vanishingK, e.point3));
}

// The corners of one level over the perspective's ground corners: from the
// front edge's point at that level to K over the left corner and to L over
// the right, and from the right one to K over the back corner.
void ComputeEdgeLevel(const Perspective& e, const EdgeLevel& l) {
    d.PointAtX(l.left, e.vanishingK, d.Slope(e.vanishingK, l.front), P[e.leftFoot].x);
    d.PointAtX(l.right, e.vanishingL, d.Slope(e.vanishingL, l.front), P[e.rightFoot].x);
    d.PointAtX(l.back, e.vanishingK, d.Slope(e.vanishingK, l.right), P[e.backFoot].x);
}

void ComputeBlock() {
    d.Set(Front, FrontCorner);
    d.Set(LeftC, FrontCorner + LeftCornerFromFront);
    const double m = d.Slope(Front, LeftC);
    d.Set(RightC, P[Front].x + RightCornerDx, P[Front].y - RightCornerDx / m);
    d.Meet(BackC, LeftC, -1 / m, RightC, m);
    d.Set(K1LeftEnd, K1LeftX, K1Y);
    d.Set(K1RightEnd, K1RightX, K1Y);
    d.Set(P1, Midpoint(d.Stored(Front), d.Stored(LeftC)).x, K1Y);
    d.Set(S1, P[P1].x, ViewpointY);
    d.Set(Ground, K1LeftX, P[BackC].y - ElevationAboveBack);
    d.Set(Top, K1RightX, P[Ground].y - BlockHeight);
    d.Meet(L1, S1, -1 / m, K1LeftEnd, 0);
    d.Meet(K1, S1, m, K1LeftEnd, 0);
    d.Meet(T3, RightC, m, K1LeftEnd, 0);
    d.Set(H2, K1LeftX, P[Ground].y - EyeHeight);
    // The normal horizon: the block on the ground, its front edge in the
    // picture plane.
    ComputePerspective(NormalPerspective, P[K1LeftEnd].y + NormalBelowK1);
    d.Set(NormalFrontTop, P[Point2NormalPerspective].x, P[NormalBaseLine].y - NormalFrontEdgeHeight);
    ComputeEdgeLevel(NormalPerspective, {NormalFrontTop, NormalLeftTop, NormalRightTop, NormalBackTop});
    // The raised block's elevation beside the low horizon: its bottom, its
    // top, its ground line and its horizon.
    d.Set(LowGround, d.Stored(Ground) - Pt{0, RaisedBy});
    d.Set(LowTop, P[Top].x, P[LowGround].y - RaisedHeight);
    d.Set(RaisedGround, P[Ground].x, P[LowGround].y + RaisedAboveGround);
    d.Set(LowH2, P[H2].x, P[RaisedGround].y - EyeHeight);
    // The low horizon: the raised block's bottom stands above the horizon
    // by its height above the ground less the eye's, its top BlockHeight
    // above that.
    ComputePerspective(LowPerspective, P[K1LeftEnd].y - LowAboveK1);
    d.Set(LowFrontBottom, P[Point2LowPerspective].x, P[LowHorizon].y - (RaisedAboveGround - EyeHeight));
    d.Set(LowFrontTop, P[Point2LowPerspective].x, P[LowFrontBottom].y - BlockHeight);
    ComputeEdgeLevel(LowPerspective, {LowFrontTop, LowLeftTop, LowRightTop, LowBackTop});
    ComputeEdgeLevel(LowPerspective, {LowFrontBottom, LowLeftBottom, LowRightBottom, LowBackBottom});
}

// The block's elevation between the levels of the entries ground and top:
// its rectangle, its front edge and its hidden back edge.
void Elevation(int ground = Ground, int top = Top) {
    d.Path(ThickPen(DarkBlue), {AtLevelOf(d, LeftC, ground), AtLevelOf(d, RightC, ground), AtLevelOf(d, RightC, top),
                                AtLevelOf(d, LeftC, top), AtLevelOf(d, LeftC, ground)});
    d.Line(AtLevelOf(d, Front, ground), AtLevelOf(d, Front, top));
    d.Line(DashedPen(Blue), AtLevelOf(d, BackC, ground), AtLevelOf(d, BackC, top));
}

void BlockGiven() {
    SetCaption("    15.25    Выбор  картинной  плоскости  и  точки  зрения");
    ComputeBlock();
    // The labels are black whether or not a page is printed.
    SelectTextColour(BlackText);
    d.Path(ThickPen(DarkBlue), {Front, LeftC, BackC, RightC, Front});
    Elevation();
    d.Line(ThinPen(Black), d.Stored(Ground), AtLevelOf(d, Top, Ground));
    Text15_25Page1();
}

void PictureTraceAndViewpoint() {
    d.Line(ThickPen(Black), K1LeftEnd, K1RightEnd);
    d.Line(ThinPen(Black), d.Stored(Ground), AtLevelOf(d, Top, Ground));
    d.Line(ThinPen(Black), AtLevelOf(d, Ground, H2), AtLevelOf(d, Top, H2));
    d.Path(ThinPen(Black), {OffsetPoint{P1, 0, 0}, OffsetPoint{P1, 20, 40}, OffsetPoint{P1, 40, 40}});
    d.Line(ThinPen(DarkBlue), P1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(P1), d.Stored(S1), AtLevelOf(d, P1, H2)}, MarkR);
    d.Labels(16, Times, Italic,
             {{d.Stored(Ground), 3, 3, "k"},
              {d.Stored(K1LeftEnd), 3, 3, "k"},
              {d.Stored(S1), 12, -10, "S"},
              {AtLevelOf(d, Ground, H2), 3, -20, "h"},
              {d.Stored(P1), 25, 20, "P"},
              {AtLevelOf(d, P1, H2), -5, -23, "P"}});
    d.Labels(12, Times, Regular,
             {{d.Stored(Ground), 11, 11, "2"},
              {d.Stored(K1LeftEnd), 11, 11, "1"},
              {d.Stored(S1), 20, -2, "1"},
              {AtLevelOf(d, Ground, H2), 11, -12, "2"},
              {d.Stored(P1), 33, 28, "1"},
              {AtLevelOf(d, P1, H2), 3, -15, "2"}});
}

void VanishingPointsKL() {
    d.Line(EmeraldPen, OffsetPoint{L1, 0, 0}, OffsetPoint{L1, 0, -15});
    d.Line(EmeraldPen, OffsetPoint{K1, 0, 0}, OffsetPoint{K1, 0, -15});
    d.Line(EmeraldPen, OffsetPoint{AtLevelOf(d, L1, H2), 0, 0}, OffsetPoint{AtLevelOf(d, L1, H2), 0, 13});
    d.Line(EmeraldPen, OffsetPoint{AtLevelOf(d, K1, H2), 0, 0}, OffsetPoint{AtLevelOf(d, K1, H2), 0, 13});
    d.Line(ThinPen(DarkBlue), S1, L1);
    d.Line(ThinPen(DarkBlue), S1, K1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {d.Stored(L1), d.Stored(K1), AtLevelOf(d, L1, H2), AtLevelOf(d, K1, H2)}, MarkR);
    d.Line(d.Stored(LeftC), AtLevelOf(d, LeftC, Front));
    d.Line(RightC, T3);
    d.Labels(16, Times, Italic, {{AtLevelOf(d, L1, H2), -5, -23, "L"}, {AtLevelOf(d, K1, H2), -5, -23, "K"}});
    // K₁ and L₁ of the plan: each letter with its index a unit after the
    // letter's ink and 7 units lower, one label of runs.
    d.SetLabelAbout(d.Stored(K1), 5, -20,
                    {{LabelRunFont(16, Times, Italic), 0, "K"}, {LabelRunFont(12, Times, Regular), 1, "1", 7}});
    d.SetLabelAbout(d.Stored(L1), 1, 2,
                    {{LabelRunFont(16, Times, Italic), 0, "L"}, {LabelRunFont(12, Times, Regular), 1, "1", 7}});
    d.Labels(12, Times, Regular, {{AtLevelOf(d, L1, H2), 4, -16, "2"}, {AtLevelOf(d, K1, H2), 5, -16, "2"}});
}

// The points 1, 2, 3 of the elevation's ground line at the y of entry g,
// with their numbers and index digits.
void ElevationPoints(int g) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AtLevelOf(d, Front, g), AtLevelOf(d, LeftC, g), AtLevelOf(d, T3, g)},
           MarkR);
    d.Labels(14, Times, Regular,
             {{AtLevelOf(d, Front, g), -5, 4, "2"},
              {AtLevelOf(d, LeftC, g), -5, 4, "1"},
              {AtLevelOf(d, T3, g), -5, 4, "3"}});
    d.Labels(
        12, Times, Regular,
        {{AtLevelOf(d, Front, g), 2, 9, "2"}, {AtLevelOf(d, LeftC, g), 2, 9, "2"}, {AtLevelOf(d, T3, g), 2, 9, "2"}});
}

void BasePoints123() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AtLevelOf(d, LeftC, Front), d.Stored(T3), d.Stored(Front), d.Stored(LeftC), d.Stored(RightC)}, MarkR);
    d.Labels(14, Times, Regular,
             {{AtLevelOf(d, LeftC, Front), -5, 4, "1"}, {d.Stored(T3), -6, 4, "3"}, {d.Stored(Front), -4, 4, "2"}});
    d.Labels(12, Times, Regular,
             {{AtLevelOf(d, LeftC, Front), 1, 10, "1"}, {d.Stored(T3), 0, 10, "1"}, {d.Stored(Front), 2, 10, "1"}});
    ElevationPoints(Ground);
}

// A perspective's base line k and horizon h, its principal point P, its
// vanishing points K, L and the points 1, 2, 3; the letters' offsets from P,
// K and L differ a little between the two perspectives.
struct FrameLetters {
    Pt principalLabel, vanishingKLabel, vanishingLLabel;
};
constexpr FrameLetters NormalLetters = {{2, -17}, {-7, -18}, {-3, -18}};
constexpr FrameLetters LowLetters = {{-2, -18}, {-8, -20}, {-2, -20}};
void PerspectiveFrame(const Perspective& f, const FrameLetters& letters) {
    d.Line(ThickPen(Black), d.Stored(f.baseLine), AtLevelOf(d, f.horizon, f.baseLine));
    d.Line(ThickPen(Black), AtLevelOf(d, f.baseLine, f.horizon), d.Stored(f.horizon));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.principal, f.vanishingK, f.vanishingL}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.point1, f.point2, f.point3}, MarkR);
    d.Labels(16, Times, Italic,
             {{d.Stored(f.principal), letters.principalLabel.x, letters.principalLabel.y, "P"},
              {d.Stored(f.vanishingK), letters.vanishingKLabel.x, letters.vanishingKLabel.y, "K"},
              {d.Stored(f.vanishingL), letters.vanishingLLabel.x, letters.vanishingLLabel.y, "L"},
              {d.Stored(f.horizon), -8, -18, "h"},
              {AtLevelOf(d, f.horizon, f.baseLine), -8, 3, "k"}});
    d.Labels(14, Times, Regular, {{f.point1, -3, 4, "1"}, {f.point2, -3, 4, "2"}, {f.point3, -3, 4, "3"}});
}

void NormalFrame() {
    PerspectiveFrame(NormalPerspective, NormalLetters);
    CaptionAt(d, NormalCaption.x, NormalCaption.y, "нормальный  горизонт");
}

// The lines from 1, 2 and 3 to P, K and L that find the block's ground
// corners.
void FeetLines(const Perspective& e) {
    Select(ThinPen(DarkBlue));
    const int lines[][2] = {{e.point2, e.vanishingK},
                            {e.point1, e.principal},
                            {e.point3, e.vanishingK},
                            {e.point2, e.vanishingL},
                            {e.leftFoot, e.vanishingL}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
}

void NormalFeetLines() {
    FeetLines(NormalPerspective);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1NormalPerspective, Point2NormalPerspective, Point3NormalPerspective}, MarkR);
    d.Dots(ThickPen(DarkBlue), ColorBrush(White),
           {Point2NormalPerspective, NormalLeftFoot, NormalBackFoot, NormalRightFoot}, MarkR);
}

void NormalFrontEdge() {
    d.Line(ThickPen(DarkBlue), d.Stored(Point2NormalPerspective),
           AtLevelOf(d, Point2NormalPerspective, NormalFrontTop));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2NormalPerspective}, MarkR);
}

void NormalFrontTopToKL() {
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, Point2NormalPerspective, NormalFrontTop), d.Stored(LNormalPerspective));
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, Point2NormalPerspective, NormalFrontTop), d.Stored(KNormalPerspective));
}

void NormalSideEdges() {
    d.Line(ThickPen(DarkBlue), NormalLeftFoot, NormalLeftTop);
    d.Line(ThickPen(DarkBlue), NormalRightFoot, NormalRightTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NormalLeftFoot, NormalRightFoot}, MarkR);
}

void NormalRightTopToK() { d.Line(ThinPen(DarkBlue), NormalRightTop, KNormalPerspective); }

void NormalBackEdge() {
    d.Line(DashedPen(Blue), NormalBackFoot, NormalBackTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NormalBackFoot}, MarkR);
}

void NormalLeftTopToBack() { d.Line(DashedPen(Blue), NormalLeftTop, NormalBackTop); }

void NormalBlock() {
    // The construction lines that would cross the block's faces go.
    d.Line(ThinPen(White), NormalRightTop, KNormalPerspective);
    d.Line(ThinPen(White), KNormalPerspective, NormalRightFoot);
    d.Line(ThinPen(White), LNormalPerspective, NormalLeftFoot);
    d.Line(DashedPen(Blue), NormalRightTop, NormalBackTop);
    d.Line(DashedPen(Blue), NormalLeftFoot, NormalBackFoot);
    d.Line(DashedPen(Blue), NormalRightFoot, NormalBackFoot);
    d.Path(ThickPen(DarkBlue),
           {d.Stored(NormalLeftTop), AtLevelOf(d, Point2NormalPerspective, NormalFrontTop), d.Stored(NormalRightTop)});
    d.Path(ThickPen(DarkBlue), {NormalLeftFoot, Point2NormalPerspective, NormalRightFoot});
    d.Line(ThinPen(DarkBlue), NormalBackTop, KNormalPerspective);
    d.Line(ThinPen(DarkBlue), KNormalPerspective, NormalBackFoot);
    d.Line(ThinPen(DarkBlue), LNormalPerspective, NormalBackFoot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1NormalPerspective, Point2NormalPerspective, Point3NormalPerspective, NormalLeftFoot, NormalBackFoot,
            NormalRightFoot},
           MarkR);
}

// The red Δ of the raising height, or its erasing in white.
void Delta(Pt at, COLORREF colour) {
    SelectTextColour(colour);
    d.Labels(15, Symbol, Regular, {{at, 6, 10, "D"}});
}

void LowFrame() {
    WhiteRect(0, FirstElevationTop, FirstElevationRight, FirstElevationBottom);
    d.Line(EmeraldPen, OffsetPoint{AtLevelOf(d, L1, LowH2), 0, 0}, OffsetPoint{AtLevelOf(d, L1, LowH2), 0, 13});
    d.Line(EmeraldPen, OffsetPoint{AtLevelOf(d, K1, LowH2), 0, 0}, OffsetPoint{AtLevelOf(d, K1, LowH2), 0, 13});
    d.Line(ThickPen(Red), AtLevelOf(d, Front, RaisedGround), AtLevelOf(d, Front, LowGround));
    Elevation(LowGround, LowTop);
    d.Line(ThinPen(Black), d.Stored(LowGround), AtLevelOf(d, Top, LowGround));
    d.Line(ThickPen(Black), AtLevelOf(d, Ground, RaisedGround), AtLevelOf(d, Top, RaisedGround));
    d.Line(ThickPen(Black), AtLevelOf(d, Ground, LowH2), AtLevelOf(d, Top, LowH2));
    PerspectiveFrame(LowPerspective, LowLetters);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {AtLevelOf(d, P1, LowH2), AtLevelOf(d, L1, LowH2), AtLevelOf(d, K1, LowH2)}, MarkR);
    Delta(AtLevelOf(d, Front, LowGround), RedText);
    SelectTextColour(BlackText);
    ElevationPoints(RaisedGround);
    const Pt g = AtLevelOf(d, Ground, RaisedGround), h = AtLevelOf(d, Ground, LowH2);
    d.Labels(16, Times, Italic,
             {{g, 3, 3, "k"},
              {h, 3, -20, "h"},
              {AtLevelOf(d, P1, LowH2), -5, -23, "P"},
              {AtLevelOf(d, L1, LowH2), -5, -23, "L"},
              {AtLevelOf(d, K1, LowH2), -5, -23, "K"}});
    d.Labels(12, Times, Regular,
             {{g, 11, 12, "2"},
              {h, 11, -12, "2"},
              {AtLevelOf(d, P1, LowH2), 3, -15, "2"},
              {AtLevelOf(d, L1, LowH2), 4, -16, "2"},
              {AtLevelOf(d, K1, LowH2), 5, -16, "2"}});
    CaptionAt(d, LowCaption.x, LowCaption.y, "низкий  горизонт");
}

void LowFeetLines() {
    FeetLines(LowPerspective);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2LowPerspective, LowLeftGround, LowBackGround, LowRightGround},
           MarkR);
}

void LowFrontEdge() {
    d.Line(ThickPen(Red), d.Stored(Point2LowPerspective), AtLevelOf(d, Point2LowPerspective, LowFrontBottom));
    d.Line(ThickPen(DarkBlue), AtLevelOf(d, Point2LowPerspective, LowFrontBottom),
           AtLevelOf(d, Point2LowPerspective, LowFrontTop));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2LowPerspective}, MarkR);
    // The colour stays red: no text follows until LowBackEdge.
    Delta(AtLevelOf(d, Point2LowPerspective, LowFrontBottom), RedText);
}

void LowFrontToKL() {
    d.Line(ThinPen(Red), AtLevelOf(d, Point2LowPerspective, LowFrontBottom), d.Stored(KLowPerspective));
    d.Line(ThinPen(Red), AtLevelOf(d, Point2LowPerspective, LowFrontBottom), d.Stored(LLowPerspective));
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, Point2LowPerspective, LowFrontTop), d.Stored(KLowPerspective));
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, Point2LowPerspective, LowFrontTop), d.Stored(LLowPerspective));
}

void LowSideEdges() {
    d.Line(ThickPen(Red), LowLeftGround, LowLeftBottom);
    d.Line(ThickPen(Red), LowRightGround, LowRightBottom);
    d.Line(ThickPen(DarkBlue), LowLeftBottom, LowLeftTop);
    d.Line(ThickPen(DarkBlue), LowRightBottom, LowRightTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LowLeftGround, LowRightGround}, MarkR);
}

void LowBackEdge() {
    // The Δ of the front edge goes first, printed again in white, so that
    // the line from the right bottom to K, which runs through it, stays
    // whole.
    Delta(AtLevelOf(d, Point2LowPerspective, LowFrontBottom), WhiteText);
    SelectTextColour(BlackText);
    d.Line(ThinPen(Red), LowRightBottom, KLowPerspective);
    d.Line(ThinPen(DarkBlue), LowRightTop, KLowPerspective);
    d.Line(ThickPen(Red), LowBackGround, LowBackBottom);
    d.Line(DashedPen(Blue), LowBackBottom, LowBackTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LowBackGround}, MarkR);
}

void LowBlock() {
    d.Line(ThinPen(White), LowRightTop, KLowPerspective);
    d.Line(ThinPen(DarkBlue), LowBackTop, KLowPerspective);
    d.Line(DashedPen(Blue), LowBackTop, LowLeftTop);
    d.Line(DashedPen(Blue), LowRightTop, LowBackTop);
    d.Path(ThickPen(DarkBlue),
           {d.Stored(LowBackBottom), d.Stored(LowLeftBottom), AtLevelOf(d, Point2LowPerspective, LowFrontBottom),
            d.Stored(LowRightBottom), d.Stored(LowBackBottom)});
    d.Path({d.Stored(LowLeftTop), AtLevelOf(d, Point2LowPerspective, LowFrontTop), d.Stored(LowRightTop)});
}

}  // namespace block_stage

namespace angle_stage {
using namespace PictureAndViewpoint::angle;
PointTable<AnglePointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// ======================================================================
// From AngleOfView30 to HighBlock: the angle of view, the position of the picture plane, a
// high horizon.  Its points are
// named in PictureAndViewpoint::angle (the chapter's header), a table of its own.
// ======================================================================
// The block's plan and heights are drawn at 0.58 of their size here; the
// plan's base line k is at y 370.  The block is 110 high, the horizons of
// (а) and (б) 35 above their base lines (both before the scale).
constexpr double PlanScale = 0.58;
constexpr double PlanBaseLineY = 370;
constexpr double StageBlockHeight = 110, StageEyeHeight = 35;
// The plan's k and the perspectives' lines run from x 400 (the plan's k
// from x 5 where the placement stage draws it, the lines of (б) from x 450)
// to x 790.
constexpr double LinesLeft = 400, BLinesLeft = 450, LinesRight = 790;
// The letters k and h of those lines stand 5 right of their left end, 4
// below a line or 18 above it; the figure places (а)'s k and h at y 269 and
// 227, about that far from its base line (y 265.6) and horizon (y 245.3),
// and (б)'s h at y 99, about 18 above its horizon (y 117.7).
constexpr double LineLetterDx = 5, LetterBelowLine = 4, LetterAboveLine = 18;
constexpr double ALetterKY = 269, ALetterHY = 227, BLetterHY = 99;

// The line through a of slope k meets the plan's k: its x.
double OnTrace(Pt a, double k) { return (PlanBaseLineY - a.y) / k + a.x; }

// The plan of (а): its front corner on k, 25 right of x 670, its left
// corner 100 left of the front and 70 behind it, the block 45 deep (all
// before the scale).
constexpr double PlanFrontX = 670 + 25 * PlanScale;
constexpr Pt PlanLeftFromFront = {-100 * PlanScale, -70 * PlanScale};
constexpr double PlanDepth = 45 * PlanScale;

// The entries and choices of a stage of the angle of view: the viewpoint
// S1 (below the middle of the plan's left and right corners, where its line
// to the point of k at the right corner's x runs at viewDegrees), the right
// ends of its base line (kDrop above the plan's k) and its horizon, the
// vanishing points K and L on the horizon, the traces of the
// rays to the plan's left and right corners, the block's front edge and its
// corners in perspective, and the ends of the angle's arc (radius arcRadius,
// from arcDegrees to its mirror about the upright through S1).  The figure
// writes its angles of view 30° for (а) and 45° for (б), a normal and a wide
// one; its viewpoints see the plan's corners under some 24° and 46°, and its
// arcs span 26° and 46°.  The perspective of a stage: the letters of its
// vanishing points, barred (K̄, L̄) in (б), L's letter lDx right of its
// point; the pen of the marks on its base line; the angle it writes.
struct AngleStage {
    int s1, k, l, baseLine, horizon, leftTrace, rightTrace, frontTop, leftTop, rightTop, leftBottom, rightBottom, arc1,
        arc2;
    double viewDegrees, kDrop, arcRadius, arcDegrees;
    bool barredLetters;
    double lDx;
    Pen baseMarkPen;
    const char* writtenDegrees;  // the angle of view the figure writes
};
constexpr AngleStage StageA = {AS1,       AK,       AL,        ABaseLine,   AHorizon,     ALeftTrace, ARightTrace,
                               AFrontTop, ALeftTop, ARightTop, ALeftBottom, ARightBottom, AArc1,      AArc2,
                               105,       180,      60,        -77,         false,        -3,         ThinPen(DarkBlue),
                               "30"};
constexpr AngleStage StageB = {BS1,       BK,       BL,        BBaseLine,   BHorizon,     BLeftTrace, BRightTrace,
                               BFrontTop, BLeftTop, BRightTop, BLeftBottom, BRightBottom, BArc1,      BArc2,
                               125,       400,      25,        -67,         true,         3,          ThinPen(Black),
                               "45"};

// A stage's construction, its viewpoint at x s1x.
void ComputeAngle(const AngleStage& st, double s1x) {
    const double m = d.Slope(PlanLeft, PlanFront);
    d.Set(st.s1, s1x, PlanBaseLineY + (s1x - P[PlanRight].x) * std::tan(Radians(st.viewDegrees)));
    d.Set(st.baseLine, LinesRight, PlanBaseLineY - st.kDrop * PlanScale);
    d.Set(st.horizon, LinesRight, P[st.baseLine].y - StageEyeHeight * PlanScale);
    d.Set(st.k, OnTrace(d.Stored(st.s1), m), P[st.horizon].y);
    d.Set(st.l, OnTrace(d.Stored(st.s1), -1 / m), P[st.horizon].y);
    d.Set(st.leftTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanLeft)), PlanBaseLineY);
    d.Set(st.rightTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanRight)), PlanBaseLineY);
    d.Set(st.frontTop, P[PlanFront].x, P[st.baseLine].y - StageBlockHeight * PlanScale);
    const Pt k = {P[st.k].x, P[st.horizon].y}, l = {P[st.l].x, P[st.horizon].y};
    const Pt top = {P[PlanFront].x, P[st.frontTop].y}, bottom = {P[PlanFront].x, P[st.baseLine].y};
    d.Set(st.leftTop, PointAtX(k, Slope(k, top), P[st.leftTrace].x));
    d.Set(st.rightTop, PointAtX(l, Slope(l, top), P[st.rightTrace].x));
    d.Set(st.leftBottom, PointAtX(k, Slope(k, bottom), P[st.leftTrace].x));
    d.Set(st.rightBottom, PointAtX(l, Slope(l, bottom), P[st.rightTrace].x));
    d.Set(st.arc1, PointOnEllipse(d.Stored(st.s1), st.arcRadius, st.arcRadius, st.arcDegrees));
    d.Set(st.arc2, MirrorInUpright(d.Stored(st.arc1), P[st.s1].x));
}

// Stage (а): the plan, then the normal angle of view.
void ComputeAngleA() {
    d.Set(PlanBaseLineRightEnd, LinesRight, PlanBaseLineY);
    d.Set(PlanFront, PlanFrontX, PlanBaseLineY);
    d.Set(PlanLeft, d.Stored(PlanFront) + PlanLeftFromFront);
    const double m = d.Slope(PlanLeft, PlanFront);
    d.Set(PlanBack, P[PlanLeft].x + PlanDepth, P[PlanLeft].y - PlanDepth / m);
    d.Meet(PlanRight, PlanBack, m, PlanFront, -1 / m);
    ComputeAngle(StageA, Midpoint(d.Stored(PlanLeft), d.Stored(PlanRight)).x);
}

// Stage (б): the wider angle, its viewpoint at the x of (а)'s.
void ComputeAngleB() { ComputeAngle(StageB, P[AS1].x); }

// The letters K, L and P of a perspective's vanishing points and principal
// point on its horizon; L's letter stands ldx units right of its point (3
// for L̄, whose bar begins there, -3 for L).
void VanishingLetters(Pt k, Pt l, Pt p, double ldx) {
    d.Labels(16, Times, Italic, {{k, -5, -19, "K"}, {l, ldx, -19, "L"}, {p, -3, -19, "P"}});
}

// A stage's perspective: its front edge's foot on its base line and its
// top.
Pt FrontFoot(const AngleStage& st) { return AtLevelOf(d, PlanFront, st.baseLine); }
Pt FrontTop(const AngleStage& st) { return AtLevelOf(d, PlanFront, st.frontTop); }
Pt AFoot() { return FrontFoot(StageA); }
Pt ATop() { return FrontTop(StageA); }

// The plan with S1 of (а), its rays and its angle of view (AngleOfView30,
// PlacementGiven).
void AnglePlan(double left) {
    d.Line(ThickPen(Black), Pt{left, PlanBaseLineY}, d.Stored(PlanBaseLineRightEnd));
    d.Line(ThinPen(Black), Pt{left, P[ABaseLine].y}, Pt{LinesRight, P[ABaseLine].y});
    d.Line(ThinPen(Black), Pt{left, P[AHorizon].y}, Pt{LinesRight, P[AHorizon].y});
    d.Arc(d.Stored(AS1), StageA.arcRadius, StageA.arcRadius, {AArc1, 0, 0}, {AArc2, 0, 0});
    d.Path(ThickPen(DarkBlue), {PlanFront, PlanLeft, PlanBack, PlanRight, PlanFront});
    d.Line(ThinPen(Red), AS1, PlanLeft);
    d.Line(ThinPen(Red), AS1, PlanRight);
}

// The principal ray of (а) with its gap for the angle's value, and S1-K,
// S1-L on the plan's k.
void PrincipalRayA() {
    d.Line(ThinPen(DarkBlue), OffsetPoint{AS1, 0, 0}, OffsetPoint{AS1, 0, -55});
    d.Line(ThinPen(DarkBlue), OffsetPoint{AS1, 0, -80}, OffsetPoint{AtLevelOf(d, AS1, PlanBaseLineRightEnd), 0, 0});
    d.Line(ThinPen(DarkBlue), d.Stored(AS1), AtLevelOf(d, AK, PlanBaseLineRightEnd));
    d.Line(ThinPen(DarkBlue), d.Stored(AS1), AtLevelOf(d, AL, PlanBaseLineRightEnd));
}

void AngleLabelsA() {
    DegreeRingMark(d, OffsetPoint{AS1, 9, -74});
    SymbolAt(d, {d.Stored(AS1), -7, -79, StageA.writtenDegrees});
    d.Labels(16, Times, Italic,
             {{d.Stored(AS1), -5, 4, "S"},
              {AtLevelOf(d, AK, PlanBaseLineRightEnd), -5, -19, "K"},
              {AtLevelOf(d, AL, PlanBaseLineRightEnd), -3, -19, "L"},
              {AtLevelOf(d, AS1, PlanBaseLineRightEnd), -14, 2, "P"},
              {Pt{LinesLeft + LineLetterDx, PlanBaseLineY + LetterBelowLine}, 0, 0, "k"},
              {Pt{LinesLeft + LineLetterDx, ALetterKY}, 0, 0, "k"},
              {Pt{LinesLeft + LineLetterDx, ALetterHY}, 0, 0, "h"}});
    d.Labels(12, Times, Regular, {{AS1, 3, 11, "1"}});
}

void AngleOfView30() {
    ClearScreen();
    ComputeAngleA();
    ComputeAngleB();
    AnglePlan(LinesLeft);
    PrincipalRayA();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {d.Stored(AS1), AtLevelOf(d, AS1, PlanBaseLineRightEnd), AtLevelOf(d, AK, PlanBaseLineRightEnd),
            AtLevelOf(d, AL, PlanBaseLineRightEnd)},
           MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ALeftTrace, ARightTrace, PlanFront}, MarkR);
    AngleLabelsA();
    Text15_25Page2();
}

// The bars of K̄ and L̄ at the height dy above the line through entry y.
void BarsKL(int y, double dy) {
    d.LabelBar(AtLevelOf(d, BK, y), -5, 5, dy);
    d.LabelBar(AtLevelOf(d, BL, y), 3, 13, dy);
}

// A stage's perspective from its base line: the traces of the rays to the
// plan's corners carried up to the horizon, the front edge and its foot's
// lines to K and L, the marks and the letters of K, L and P.
void FrontEdge(const AngleStage& st) {
    const Pt p = AtLevelOf(d, st.s1, st.horizon);
    Select(ThinPen(Red));
    for (int trace : {st.rightTrace, st.leftTrace})
        d.Line(AtLevelOf(d, trace, st.baseLine), AtLevelOf(d, trace, st.horizon));
    d.Line(ThickPen(DarkBlue), FrontFoot(st), FrontTop(st));
    d.Line(ThinPen(DarkBlue), FrontFoot(st), d.Stored(st.k));
    d.Line(ThinPen(DarkBlue), FrontFoot(st), d.Stored(st.l));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {p, d.Stored(st.k), d.Stored(st.l)}, MarkR);
    if (st.barredLetters) BarsKL(st.horizon, -19);
    d.Dots(st.baseMarkPen, ColorBrush(White),
           {AtLevelOf(d, st.rightTrace, st.baseLine), AtLevelOf(d, st.leftTrace, st.baseLine), FrontFoot(st)}, MarkR);
    VanishingLetters(d.Stored(st.k), d.Stored(st.l), p, st.lDx);
}

// The lines from a stage's front top to K and L.
void TopToKL(const AngleStage& st) {
    d.Line(ThinPen(DarkBlue), FrontTop(st), d.Stored(st.k));
    d.Line(ThinPen(DarkBlue), FrontTop(st), d.Stored(st.l));
}

void AngleAFrontEdge() {
    FrontEdge(StageA);
    CaptionAt(d, 520, 205, "(а)");
}

void AngleATopToKL() { TopToKL(StageA); }

// The outline of (а): front top, right top, right bottom, front bottom,
// left bottom, left top, front top.
void OutlineA() {
    d.Path(ThickPen(DarkBlue), {ATop(), d.Stored(ARightTop), d.Stored(ARightBottom), AFoot(), d.Stored(ALeftBottom),
                                d.Stored(ALeftTop), ATop()});
}

void AngleABlock() {
    OutlineA();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AFoot()}, MarkR);
}

void AngleOfView45() {
    d.Line(ThinPen(White), OffsetPoint{BS1, 0, -20}, OffsetPoint{BS1, 0, -45});
    Select(ThinPen(Black));
    d.Arc(d.Stored(BS1), StageB.arcRadius, StageB.arcRadius, {BArc1, 0, 0}, {BArc2, 0, 0});
    d.Line(ThinPen(Red), BS1, PlanLeft);
    d.Line(ThinPen(Red), BS1, PlanRight);
    d.Line(ThinPen(DarkBlue), d.Stored(BS1), AtLevelOf(d, BK, PlanBaseLineRightEnd));
    d.Line(ThinPen(DarkBlue), d.Stored(BS1), AtLevelOf(d, BL, PlanBaseLineRightEnd));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {d.Stored(BS1), AtLevelOf(d, BK, PlanBaseLineRightEnd), AtLevelOf(d, BL, PlanBaseLineRightEnd)}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AtLevelOf(d, BLeftTrace, PlanBaseLineRightEnd), AtLevelOf(d, BRightTrace, PlanBaseLineRightEnd)}, MarkR);
    BarsKL(PlanBaseLineRightEnd, -19);
    d.Line(OffsetPoint{BS1, 0, 0}, OffsetPoint{BS1, 50, 0});
    d.LabelBar(d.Stored(BS1), 35, 45, -20);
    DegreeRingMark(d, OffsetPoint{BS1, 10, -37});
    SymbolAt(d, {d.Stored(BS1), -6, -42, StageB.writtenDegrees});
    d.Labels(16, Times, Italic,
             {{d.Stored(BS1), 35, -20, "S"},
              {AtLevelOf(d, BK, PlanBaseLineRightEnd), -5, -19, "K"},
              {AtLevelOf(d, BL, PlanBaseLineRightEnd), 3, -19, "L"}});
    d.Labels(12, Times, Regular, {{BS1, 43, -12, "1"}});
    Text15_25Page3();
}

void AngleBFrontEdge() {
    d.Line(ThinPen(Black), Pt{BLinesLeft, P[BBaseLine].y}, Pt{LinesRight, P[BBaseLine].y});
    d.Line(ThinPen(Black), Pt{BLinesLeft, P[BHorizon].y}, Pt{LinesRight, P[BHorizon].y});
    FrontEdge(StageB);
    d.Labels(16, Times, Italic,
             {{Pt{BLinesLeft + LineLetterDx, P[BBaseLine].y + LetterBelowLine}, 0, 0, "k"},
              {Pt{BLinesLeft + LineLetterDx, BLetterHY}, 0, 0, "h"}});
    CaptionAt(d, 520, 87, "(б)");
}

void AngleBTopToKL() { TopToKL(StageB); }

void AngleBBlock() {
    const Pt top = FrontTop(StageB), foot = FrontFoot(StageB);
    d.Path(ThickPen(DarkBlue),
           {top, d.Stored(BLeftTop), d.Stored(BLeftBottom), foot, d.Stored(BRightBottom), d.Stored(BRightTop), top});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {foot}, MarkR);
    Text15_25Page4();
}

// Stage 2: the copy of the plan 500 to the left, S1 of (б) 80 right of the
// copy's centre line (the x of (а)'s S1 carried with the copy), its arc of
// (а)'s radius.
constexpr double CopyShift = 500, CopyViewpointDx = 80;
// The copy's perspective stands on the base line and horizon of (а).

void ComputePlacement() {
    ComputeAngleA();
    d.Set(CS1, P[AS1].x - CopyShift + CopyViewpointDx, P[AS1].y);
    const int copies[][2] = {{CFront, PlanFront}, {CLeft, PlanLeft}, {CBack, PlanBack}, {CRight, PlanRight}};
    for (const auto& c : copies) d.Set(c[0], P[c[1]].x - CopyShift, P[c[1]].y);
    const double m = d.Slope(CLeft, CFront);
    d.Set(CK, OnTrace(d.Stored(CS1), m), PlanBaseLineY);
    d.Set(CL, OnTrace(d.Stored(CS1), -1 / m), PlanBaseLineY);
    d.Set(CLeftTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CLeft)), PlanBaseLineY);
    d.Set(CRightTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CRight)), PlanBaseLineY);
    d.Set(CFrontTop, P[CFront].x, P[AFrontTop].y);
    d.Set(CArcL, PointsAlong(d.Stored(CS1), d.Slope(CS1, CLeft), StageA.arcRadius).a);
    d.Set(CArcR, PointsAlong(d.Stored(CS1), d.Slope(CS1, CRight), StageA.arcRadius).a);
    const Pt k = {P[CK].x, P[AHorizon].y}, l = {P[CL].x, P[AHorizon].y};
    const Pt top = {P[CFront].x, P[CFrontTop].y}, bottom = {P[CFront].x, P[ABaseLine].y};
    d.Set(CLeftTop, PointAtX(k, Slope(k, top), P[CLeftTrace].x));
    d.Set(CRightTop, PointAtX(l, Slope(l, top), P[CRightTrace].x));
    d.Set(CLeftBottom, PointAtX(k, Slope(k, bottom), P[CLeftTrace].x));
    d.Set(CRightBottom, PointAtX(l, Slope(l, bottom), P[CRightTrace].x));
}

Pt CFoot() { return AtLevelOf(d, CFront, ABaseLine); }
Pt CTop() { return AtLevelOf(d, CFront, CFrontTop); }

// Link ticks 15 long up from the plan's k and down from the perspective's
// k at the x of entry i.
void LinkTicks(int i) {
    d.Line(OffsetPoint{AtLevelOf(d, i, PlanBaseLineRightEnd), 0, 0},
           OffsetPoint{AtLevelOf(d, i, PlanBaseLineRightEnd), 0, -15});
    d.Line(OffsetPoint{AtLevelOf(d, i, ABaseLine), 0, 0}, OffsetPoint{AtLevelOf(d, i, ABaseLine), 0, 15});
}

void PlacementGiven() {
    ClearScreen();
    ComputePlacement();
    AnglePlan(5);
    Select(ThinPen(Black));
    d.Arc(d.Stored(CS1), StageA.arcRadius, StageA.arcRadius, {CArcR, 0, 0}, {CArcL, 0, 0});
    d.Line(ThinPen(Red), AtLevelOf(d, ARightTrace, ABaseLine), AtLevelOf(d, ARightTrace, AHorizon));
    d.Line(ThinPen(Red), AtLevelOf(d, ALeftTrace, ABaseLine), AtLevelOf(d, ALeftTrace, AHorizon));
    d.Line(ThinPen(Red), CS1, CLeft);
    d.Line(ThinPen(Red), CS1, CRight);
    Select(ThickPen(DarkBlue));
    d.Path({AFoot(), ATop(), d.Stored(ARightTop), d.Stored(ARightBottom), AFoot(), d.Stored(ALeftBottom),
            d.Stored(ALeftTop), ATop()});
    d.Path(ThickPen(DarkBlue), {CFront, CLeft, CBack, CRight, CFront});
    Select(ThinPen(DarkGreen));
    for (int i : {PlanFront, ARightTrace, ALeftTrace, CFront, CLeftTrace, CRightTrace}) LinkTicks(i);
    PrincipalRayA();
    d.Line(ATop(), d.Stored(AK));
    d.Line(ATop(), d.Stored(AL));
    d.Line(AFoot(), d.Stored(AK));
    d.Line(AFoot(), d.Stored(AL));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {d.Stored(AS1), AtLevelOf(d, AS1, PlanBaseLineRightEnd), AtLevelOf(d, AK, PlanBaseLineRightEnd),
            AtLevelOf(d, AL, PlanBaseLineRightEnd), d.Stored(AK), d.Stored(AL), AtLevelOf(d, AS1, AHorizon)},
           MarkR);
    d.Line(ThinPen(DarkBlue), CS1, CK);
    d.Line(ThinPen(DarkBlue), CS1, CL);
    d.Line(ThinPen(DarkBlue), d.Stored(CS1), AtLevelOf(d, CS1, PlanBaseLineRightEnd));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {AtLevelOf(d, CS1, PlanBaseLineRightEnd), d.Stored(CK), d.Stored(CL), d.Stored(CS1),
            AtLevelOf(d, CK, AHorizon), AtLevelOf(d, CL, AHorizon), AtLevelOf(d, CS1, AHorizon)},
           MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AtLevelOf(d, ARightTrace, PlanBaseLineRightEnd), AtLevelOf(d, ALeftTrace, PlanBaseLineRightEnd),
            d.Stored(PlanFront), AtLevelOf(d, ARightTrace, ABaseLine), AtLevelOf(d, ALeftTrace, ABaseLine), AFoot(),
            AtLevelOf(d, CLeftTrace, PlanBaseLineRightEnd), AtLevelOf(d, CRightTrace, PlanBaseLineRightEnd),
            d.Stored(CFront), AtLevelOf(d, CLeftTrace, ABaseLine), AtLevelOf(d, CRightTrace, ABaseLine), CFoot()},
           MarkR);
    AngleLabelsA();
    VanishingLetters(d.Stored(AK), d.Stored(AL), AtLevelOf(d, AS1, AHorizon), -3);
    VanishingLetters(AtLevelOf(d, CK, AHorizon), AtLevelOf(d, CL, AHorizon), AtLevelOf(d, CS1, AHorizon), -3);
    d.Labels(16, Times, Italic,
             {{d.Stored(CS1), -5, 4, "S"},
              {d.Stored(CK), -5, -19, "K"},
              {d.Stored(CL), -3, -19, "L"},
              {AtLevelOf(d, CS1, PlanBaseLineRightEnd), -14, 2, "P"}});
    d.Labels(12, Times, Regular, {{CS1, 3, 11, "1"}});
    CaptionAt(d, 80, 200, "(б)");
    CaptionAt(d, 520, 205, "(а)");
    Text15_25Page5();
}

void PlacementFrontEdge() {
    d.Line(ThickPen(DarkBlue), CFoot(), CTop());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CFoot()}, MarkR);
}

void PlacementEdgesToKL() {
    d.Line(ThinPen(Red), AtLevelOf(d, CLeftTrace, ABaseLine), AtLevelOf(d, CLeftTrace, AHorizon));
    d.Line(ThinPen(Red), AtLevelOf(d, CRightTrace, ABaseLine), AtLevelOf(d, CRightTrace, AHorizon));
    Select(ThinPen(DarkBlue));
    for (Pt from : {CFoot(), CTop()}) {
        d.Line(from, AtLevelOf(d, CK, AHorizon));
        d.Line(from, AtLevelOf(d, CL, AHorizon));
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {CFoot(), AtLevelOf(d, CLeftTrace, ABaseLine), AtLevelOf(d, CRightTrace, ABaseLine)}, MarkR);
}

void PlacementSideEdges() {
    d.Line(ThickPen(DarkBlue), CLeftTop, CLeftBottom);
    d.Line(ThickPen(DarkBlue), CRightTop, CRightBottom);
}

void PlacementBlock() {
    d.Path(ThickPen(DarkBlue), {d.Stored(CLeftTop), CTop(), d.Stored(CRightTop)});
    d.Path(ThickPen(DarkBlue), {d.Stored(CLeftBottom), CFoot(), d.Stored(CRightBottom)});
    d.Dots(ThickPen(DarkBlue), ColorBrush(White), {CFoot()}, MarkR);
}

// Stage 3: the high horizon, over the plan and the angle (а) of stage 2.
// The high horizon keeps the viewpoint and the picture plane of (а): its P,
// K, L and the boundary rays' traces stand at the x of those of (а) (AS1,
// AK, AL, ALeftTrace, ARightTrace).

// Its base line at y 180, its horizon 150 above.
constexpr double HighBaseLineY = 180, HighEyeHeight = 150;

void ComputeHighHorizon() {
    d.Set(HFoot, P[PlanFront].x, HighBaseLineY);
    d.Set(HHorizon, P[PlanFront].x, P[HFoot].y - HighEyeHeight);
    d.Set(HFrontTop, P[PlanFront].x, P[HFoot].y - StageBlockHeight * PlanScale);
    const Pt k = {P[AK].x, P[HHorizon].y}, l = {P[AL].x, P[HHorizon].y};
    const Pt bottom = d.Stored(HFoot), top = d.Stored(HFrontTop);
    d.Set(HLeftBottom, PointAtX(k, Slope(k, bottom), P[ALeftTrace].x));
    d.Set(HRightBottom, PointAtX(l, Slope(l, bottom), P[ARightTrace].x));
    d.Set(HLeftTop, PointAtX(k, Slope(k, top), P[ALeftTrace].x));
    d.Set(HRightTop, PointAtX(l, Slope(l, top), P[ARightTrace].x));
    d.Meet(HBackTop, HLeftTop, Slope(d.Stored(HLeftTop), l), HRightTop, Slope(d.Stored(HRightTop), k));
}

Pt HK() { return AtLevelOf(d, AK, HHorizon); }
Pt HL() { return AtLevelOf(d, AL, HHorizon); }

void HighHorizonFrame() {
    ComputeHighHorizon();
    // Perspective (б), the copy of the plan and the page go.
    WhiteRect(0, 0, LinesLeft, 600);
    WhiteRect(0, 0, 800, 200);
    d.Line(ThinPen(Black), Pt{LinesLeft, P[HFoot].y}, Pt{LinesRight, P[HFoot].y});
    d.Line(ThinPen(Black), Pt{LinesLeft, P[HHorizon].y}, Pt{LinesRight, P[HHorizon].y});
    Select(ThinPen(DarkGreen));
    for (int i : {ARightTrace, ALeftTrace, PlanFront})
        d.Line(OffsetPoint{AtLevelOf(d, i, HFoot), 0, 0}, OffsetPoint{AtLevelOf(d, i, HFoot), 0, 10});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HK(), HL(), AtLevelOf(d, AS1, HHorizon)}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AtLevelOf(d, ARightTrace, HFoot), AtLevelOf(d, ALeftTrace, HFoot), d.Stored(HFoot)}, MarkR);
    VanishingLetters(HK(), HL(), AtLevelOf(d, AS1, HHorizon), -3);
    d.Labels(16, Times, Italic,
             {{Pt{LinesLeft + LineLetterDx, P[HHorizon].y + LetterBelowLine}, 0, 0, "h"},
              {Pt{LinesLeft + LineLetterDx, P[HFoot].y - LetterAboveLine}, 0, 0, "k"}});
    CaptionAt(d, 520, 120, "(б)");
    Text15_25Page6();
}

void HighFrontEdge() {
    d.Line(ThickPen(DarkBlue), HFoot, HFrontTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

void HighFrontToKL() {
    Select(ThinPen(DarkBlue));
    for (int from : {HFrontTop, HFoot}) {
        d.Line(d.Stored(from), HK());
        d.Line(d.Stored(from), HL());
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

void HighTraces() {
    d.Line(ThinPen(Red), AtLevelOf(d, ARightTrace, HFoot), AtLevelOf(d, ARightTrace, HHorizon));
    d.Line(ThinPen(Red), AtLevelOf(d, ALeftTrace, HFoot), AtLevelOf(d, ALeftTrace, HHorizon));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AtLevelOf(d, ARightTrace, HFoot), AtLevelOf(d, ALeftTrace, HFoot)},
           MarkR);
}

void HighSideEdges() {
    d.Line(ThickPen(DarkBlue), HLeftBottom, HLeftTop);
    d.Line(ThickPen(DarkBlue), HRightBottom, HRightTop);
}

void HighTopsToKL() {
    d.Line(ThinPen(DarkBlue), d.Stored(HLeftTop), HL());
    d.Line(ThinPen(DarkBlue), d.Stored(HRightTop), HK());
}

void HighBlock() {
    d.Path(ThickPen(DarkBlue), {HFrontTop, HLeftTop, HBackTop, HRightTop, HFrontTop});
    d.Path(ThickPen(DarkBlue), {HLeftBottom, HFoot, HRightBottom});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

}  // namespace angle_stage

namespace building_stage {
using namespace PictureAndViewpoint::building;
PointTable<BuildingPointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// ======================================================================
// From PicturePlanePositions to HiddenEdges: the principal distance. Its points are
// named in PictureAndViewpoint::building (the chapter's header), a table of its own.
// ======================================================================
// The plan: the viewpoint S1, its boundary rays at 105° and 75° to k (a
// 30° angle of view about the upright principal ray), the wings' outer
// corners E1 and E2 on them 280 and 300 above S1, each wing 50 wide.
constexpr Pt ViewpointS1 = {150, 397};
constexpr double BoundaryRayDegrees = 105, RightCornerAboveS1 = 280, LeftCornerAboveS1 = 300, WingWidth = 50;
// The four traces of the picture plane: k''' 50 above the level where the
// line from E1 at 60° meets the principal ray, 20 beyond the outer corners
// on either side; k'' at the wings' inner corners; k' 13 below E2's level
// and 20 longer each side; k through the V's corner and 10 longer still.
constexpr double TraceLevelDegrees = 60, FirstTraceAboveLevel = 50, FirstTraceOverhang = 20;
constexpr double KPrimeBelowE2 = 13, KPrimeOverhang = 20, KOverhang = 10;
// The perspective for k: its base line the building's, 140 longer on the
// right than k; its horizon 50 above the base line, P 15 right of the
// middle of the two.
constexpr double PerspectiveBeyondK = 140, BuildingEyeHeight = 50, PrincipalRightOfMiddle = 15;
// The building's eaves stand 110 high (written 2.2 times 50), its ridges
// 140, carried by height scales 20 right of the base line's start and 10
// right of the horizon's end, each with its point on the horizon 60 inward.
constexpr double EaveHeight = 2.2 * 50, RidgeHeight = 140;
constexpr double LeftScaleInset = 20, RightScaleBeyond = 10, ScaleVanishInward = 60;

void ComputeBuilding() {
    const double t = std::tan(Radians(BoundaryRayDegrees));
    d.Set(VS1, ViewpointS1);
    MeetLevel(d, E1, VS1, t, P[VS1].y - RightCornerAboveS1);
    MeetLevel(d, E2, VS1, -t, P[VS1].y - LeftCornerAboveS1);
    d.Set(E3, P[E1].x - WingWidth, P[E1].y);
    d.Set(E4, P[E3].x, P[E3].y + WingWidth);
    d.Set(E5, P[E2].x + WingWidth, P[E2].y);
    d.Set(E6, P[E5].x, P[E5].y + WingWidth);
    const double m1 = d.Slope(E2, E6), m2 = d.Slope(E1, E4);
    d.Meet(E7, E6, -1 / m1, E4, -1 / m2);
    d.Meet(E8, E2, -1 / m1, E1, -1 / m2);
    d.Meet(E9, E5, -1 / m1, E3, -1 / m2);
    d.Set(TraceLevel, 0, P[E1].y + std::tan(Radians(TraceLevelDegrees)) * (P[E1].x - P[VS1].x));
    d.Set(KTriplePrimeLeft, P[E2].x - FirstTraceOverhang, P[TraceLevel].y - FirstTraceAboveLevel);
    d.Set(KTriplePrimeRight, P[E1].x + FirstTraceOverhang, P[KTriplePrimeLeft].y);
    d.Set(KDoublePrimeLeft, P[KTriplePrimeLeft].x, P[E4].y);
    d.Set(KDoublePrimeRight, P[KTriplePrimeRight].x, P[E4].y);
    d.Set(KPrimeLeft, P[KTriplePrimeLeft].x - KPrimeOverhang, P[E5].y + KPrimeBelowE2);
    d.Set(KPrimeRight, P[KTriplePrimeRight].x + KPrimeOverhang, P[KPrimeLeft].y);
    d.Set(KLeft, P[KPrimeLeft].x - KOverhang, P[E8].y);
    d.Set(KRight, P[KPrimeRight].x + KOverhang, P[E8].y);
    // The boundary rays cross each trace: the left one at the odd number,
    // the right one at the even.
    const int crossings[][3] = {{KTriplePrimeLeft, Point1, Point2},
                                {KDoublePrimeLeft, Point3, Point4},
                                {KPrimeLeft, Point5, Point6},
                                {KLeft, Point7, Point8}};
    for (const auto& c : crossings) {
        MeetLevel(d, c[1], VS1, -t, P[c[0]].y);
        MeetLevel(d, c[2], VS1, t, P[c[0]].y);
    }
    // The perspective for k: plan x carried onto the base line by P.
    d.Set(VBase, BuildingBase);
    d.Set(VHorizon, P[VBase].x + (P[KRight].x - P[KLeft].x) + PerspectiveBeyondK, P[VBase].y - BuildingEyeHeight);
    d.Set(VP, Midpoint(d.Stored(VBase), d.Stored(VHorizon)).x + PrincipalRightOfMiddle, P[VHorizon].y);
    const auto carry = [](int into, int from) { d.Set(into, P[VP].x - (P[VS1].x - P[from].x), P[VBase].y); };
    carry(B7, Point7);
    carry(B8, Point8);
    carry(B9, E8);
    carry(F2, E2);
    carry(F1, E1);
    carry(F6, E6);
    carry(F4, E4);
    d.PointAtX(OuterLeft, VP, d.Slope(VP, F2), P[B7].x);
    d.PointAtX(OuterRight, VP, d.Slope(VP, F1), P[B8].x);
    MeetLevel(d, VK, OuterRight, d.Slope(OuterRight, B9), P[VHorizon].y);
    MeetLevel(d, VL, OuterLeft, d.Slope(OuterLeft, B9), P[VHorizon].y);
    d.Meet(InnerLeft, VK, d.Slope(VK, OuterLeft), VP, d.Slope(VP, F6));
    d.Meet(InnerRight, VL, d.Slope(VL, OuterRight), VP, d.Slope(VP, F4));
    d.Meet(InnerV, VK, d.Slope(VK, InnerRight), VL, d.Slope(VL, InnerLeft));
    // The eave height on the apex edge, carried along lines to K and L.
    d.Set(Eave9, P[B9].x, P[VBase].y - EaveHeight);
    d.PointAtX(EaveOuterLeft, VL, d.Slope(VL, Eave9), P[OuterLeft].x);
    d.PointAtX(EaveOuterRight, VK, d.Slope(VK, Eave9), P[OuterRight].x);
    d.PointAtX(EaveInnerLeft, VK, d.Slope(VK, EaveOuterLeft), P[InnerLeft].x);
    d.PointAtX(EaveInnerRight, VL, d.Slope(VL, EaveOuterRight), P[InnerRight].x);
    d.PointAtX(EaveInnerV, VL, d.Slope(VL, EaveInnerLeft), P[InnerV].x);
    MeetLevel(d, RidgeFootLeft, VP, d.Slope(VP, InnerLeft), P[OuterLeft].y);
    MeetLevel(d, RidgeFootRight, VP, d.Slope(VP, InnerRight), P[OuterRight].y);
    // The ridge height by two height scales with their own points on the
    // horizon.
    d.Set(LeftScaleTop, P[VBase].x + LeftScaleInset, P[VBase].y - RidgeHeight);
    d.Set(LeftScaleVanish, P[LeftScaleTop].x + ScaleVanishInward, P[VHorizon].y);
    const Pt leftScaleAtCorner = Meet(d.Stored(LeftScaleVanish),
                                      Slope(d.Stored(LeftScaleVanish), AtLevelOf(d, LeftScaleTop, VBase)),
                                      {0, P[OuterLeft].y}, 0);
    d.PointAtX(LeftRidgeHeight, LeftScaleVanish, d.Slope(LeftScaleVanish, LeftScaleTop), leftScaleAtCorner.x);
    d.Set(RightScaleTop, P[VHorizon].x + RightScaleBeyond, P[VBase].y - RidgeHeight);
    d.Set(RightScaleVanish, P[RightScaleTop].x - ScaleVanishInward, P[VHorizon].y);
    const Pt rightScaleAtCorner = Meet(d.Stored(RightScaleVanish),
                                       Slope(d.Stored(RightScaleVanish), AtLevelOf(d, RightScaleTop, VBase)),
                                       {0, P[OuterRight].y}, 0);
    d.PointAtX(RightRidgeHeight, RightScaleVanish, d.Slope(RightScaleVanish, RightScaleTop), rightScaleAtCorner.x);
    const Pt left = {P[RidgeFootLeft].x, P[LeftRidgeHeight].y}, right = {P[RidgeFootRight].x, P[RightRidgeHeight].y};
    d.Meet(RidgeApex, VL, Slope(d.Stored(VL), left), VK, Slope(d.Stored(VK), right));
}

// The labels of the plan: the four positions of the picture plane's trace
// and the viewpoint (italic), the viewpoint's index, the points 1 to 8 where
// the boundary rays meet the traces (14), and those of the frame kept for
// the perspective: 7 and 8 on k, the building's feet 7, 8 and 9.
const TableLabel TraceLetters[] = {{KLeft, 2, 4, "k"},
                                   {KPrimeLeft, 2, 4, "k'"},
                                   {KDoublePrimeLeft, -2, 4, "k''"},
                                   {KTriplePrimeLeft, -2, 4, "k'''"},
                                   {VS1, -3, 4, "S"}};
const TableLabel ViewpointIndex[] = {{VS1, 6, 12, "1"}};
const TableLabel TraceNumbers[] = {{Point1, -7, 3, "1"}, {Point2, 2, 3, "2"},  {Point3, -7, 3, "3"},
                                   {Point4, 2, 3, "4"},  {Point5, -7, 3, "5"}, {Point6, 2, 3, "6"},
                                   {Point7, -7, 3, "7"}, {Point8, 2, 3, "8"}};
const TableLabel FrameNumbers[] = {{Point7, -7, 3, "7"}, {Point8, 2, 3, "8"}, {B7, -12, -13, "7"},
                                   {B8, 6, -13, "8"},    {B9, 0, 3, "9"},     {E8, -5, -15, "9"}};

// The plan of the building, its principal ray and its boundary rays.
void BuildingPlan() {
    d.Path(ThickPen(DarkBlue), {E1, E3, E4, E1});
    d.Path(ThickPen(DarkBlue), {E2, E5, E6, E2});
    d.Path(ThickPen(DarkBlue), {E4, E7, E6});
    d.Path(ThickPen(DarkBlue), {E1, E8, E2});
    d.Path(ThickPen(DarkBlue), {E3, E9, E5});
    d.Line(ThickPen(DarkBlue), E7, E8);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(VS1, Point7);
    d.Line(VS1, Point8);
    d.Line(d.Stored(VS1), AtLevelOf(d, VS1, KLeft));
}

void PicturePlanePositions() {
    ComputeBuilding();
    ClearScreen();
    d.Line(ThickPen(Black), KTriplePrimeLeft, KTriplePrimeRight);
    d.Line(ThickPen(Black), KDoublePrimeLeft, KDoublePrimeRight);
    d.Line(ThickPen(Black), KPrimeLeft, KPrimeRight);
    d.Line(ThickPen(Black), KLeft, KRight);
    BuildingPlan();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point1, Point4, Point3, Point6, Point5, Point7, Point8},
           MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {d.Stored(VS1), AtLevelOf(d, VS1, KLeft), AtLevelOf(d, VS1, KPrimeLeft), AtLevelOf(d, VS1, KDoublePrimeLeft),
            AtLevelOf(d, VS1, KTriplePrimeLeft)},
           MarkR);
    d.Labels(16, Times, Italic, TraceLetters);
    d.Labels(12, Times, Regular, ViewpointIndex);
    d.Labels(14, Times, Regular, TraceNumbers);
    Text15_25Page7();
}

void BuildingFrame() {
    ClearScreen();
    d.Line(ThickPen(Black), KLeft, KRight);
    Select(ThinPen(Black));
    d.LineAcross(P[VBase].y);
    d.LineAcross(P[VHorizon].y);
    BuildingPlan();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point7, Point8, E8, B7, B8, B9}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(VS1), AtLevelOf(d, VS1, KLeft), d.Stored(VP)}, MarkR);
    d.Labels(16, Times, Italic,
             {{d.Stored(KLeft), 2, 4, "k"},
              {d.Stored(VS1), -3, 4, "S"},
              {AtLevelOf(d, VS1, KLeft), -3, -19, "P"},
              {d.Stored(VP), -3, -19, "P"},
              {Pt{10, P[VBase].y}, 0, 3, "k"},
              {Pt{10, P[VHorizon].y}, 0, -18, "h"}});
    d.Labels(12, Times, Regular, ViewpointIndex);
    d.Labels(14, Times, Regular, FrameNumbers);
    Text15_25Page8();
}

void Points7And8() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {B7, B8}) d.Line(OffsetPoint{AtLevelOf(d, i, VHorizon), 0, 0}, OffsetPoint{i, 0, 30});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B7, B8}, MarkR);
}

// The perpendiculars from plan corners a, b up to k, and the red marks at
// their feet on k and on the base line (fa, fb).
void PerpendicularsToK(int a, int b, int fa, int fb) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(d.Stored(a), AtLevelOf(d, a, KLeft));
    d.Line(d.Stored(b), AtLevelOf(d, b, KLeft));
    d.Dots(ThinPen(Red), ColorBrush(Red), {AtLevelOf(d, b, KLeft), AtLevelOf(d, a, KLeft), d.Stored(fb), d.Stored(fa)},
           MarkR);
}

void OuterCornersToK() { PerpendicularsToK(E2, E1, F2, F1); }

void OuterCornerRays() {
    d.Line(VP, OuterLeft);
    d.Line(VP, OuterRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {VP}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight}, MarkR);
}

void GroundEdgesAt9() {
    d.Line(ThickPen(DarkBlue), B9, OuterLeft);
    d.Line(ThickPen(DarkBlue), B9, OuterRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight, B9}, MarkR);
}

void OuterCornersToKL() {
    Select(ColorBrush(DarkBlue));
    d.Line(ThinPen(DarkBlue), OuterRight, VK);
    d.Line(ThinPen(DarkBlue), OuterLeft, VL);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {VK, VL}, MarkR);
    d.Labels(16, Times, Italic, {{VK, -3, -19, "K"}, {VL, -3, -19, "L"}});
}

void InnerCornersToK() { PerpendicularsToK(E6, E4, F6, F4); }

void InnerLeftCorner() {
    Select(ColorBrush(Red));
    d.Line(ThinPen(Red), VP, InnerLeft);
    d.Line(ThickPen(DarkBlue), OuterLeft, InnerLeft);
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), VK, InnerLeft);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerLeft, OuterLeft}, MarkR);
}

void InnerRightCorner() {
    d.Line(ThickPen(DarkBlue), OuterRight, InnerRight);
    Select(ColorBrush(Red));
    d.Line(ThinPen(Red), VP, InnerRight);
    d.Dots(ThinPen(Red), ColorBrush(Red), {AtLevelOf(d, E4, KLeft), d.Stored(F4)}, MarkR);
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), VL, InnerRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerRight, OuterRight}, MarkR);
}

void InnerGroundEdges() {
    d.Line(ThickPen(DarkBlue), InnerRight, InnerV);
    d.Line(ThickPen(DarkBlue), InnerLeft, InnerV);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerRight, InnerLeft, InnerV}, MarkR);
}

void VerticalEdgeAt9() {
    d.Line(ThickPen(DarkBlue), B9, Eave9);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B9}, MarkR);
}

void OuterVerticalEdges() {
    d.Line(ThickPen(DarkBlue), OuterLeft, EaveOuterLeft);
    d.Line(ThickPen(DarkBlue), OuterRight, EaveOuterRight);
    d.Line(ThinPen(DarkBlue), EaveOuterLeft, VL);
    d.Line(ThinPen(DarkBlue), EaveOuterRight, VK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight}, MarkR);
}

void InnerVerticalEdges() {
    d.Line(ThickPen(DarkBlue), InnerLeft, EaveInnerLeft);
    d.Line(ThickPen(DarkBlue), InnerRight, EaveInnerRight);
    d.Line(ThinPen(DarkBlue), EaveInnerRight, VL);
    d.Line(ThinPen(DarkBlue), EaveInnerLeft, VK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerLeft, InnerRight}, MarkR);
}

void InnerEavesToKL() {
    d.Line(ThinPen(DarkBlue), EaveInnerLeft, VL);
    d.Line(ThinPen(DarkBlue), EaveInnerRight, VK);
}

void VerticalEdgeAtV() {
    d.Line(ThickPen(DarkBlue), InnerV, EaveInnerV);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerV}, MarkR);
}

void Eaves() {
    d.Path(ThickPen(DarkBlue),
           {EaveOuterLeft, EaveInnerLeft, EaveInnerV, EaveInnerRight, EaveOuterRight, Eave9, EaveOuterLeft});
}

void RidgeFeet() {
    d.Line(ThickPen(DarkGreen), OuterLeft, RidgeFootLeft);
    d.Line(ThickPen(DarkGreen), OuterRight, RidgeFootRight);
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootLeft, RidgeFootRight}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight}, MarkR);
}

// The ridge ends: the secondary projection's x, the height
// scale's y.
Pt RidgeL() { return AtLevelOf(d, RidgeFootLeft, LeftRidgeHeight); }
Pt RidgeR() { return AtLevelOf(d, RidgeFootRight, RightRidgeHeight); }

// A height scale standing on the base line at the x of entry top, its own
// point on the horizon, and the ridge height carried to the depth of
// corner c (LeftHeightScale and LeftRidgeHeightCarried on the left,
// RightHeightScale and RightRidgeHeightCarried on the right).
void HeightScale(int top, int point) {
    d.Line(ThickPen(DarkBlue), AtLevelOf(d, top, VBase), d.Stored(top));
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, top, VBase), d.Stored(point));
    d.Line(ThinPen(DarkBlue), top, point);
}
void CarriedHeight(int top, int found, int c) {
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, top, VBase), AtLevelOf(d, found, c));
    d.Line(ThinPen(DarkBlue), top, found);
    d.Line(ThinPen(Red), d.Stored(c), AtLevelOf(d, found, c));
    d.Line(ThickPen(DarkBlue), AtLevelOf(d, found, c), d.Stored(found));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {c}, MarkR);
}

void LeftHeightScale() { HeightScale(LeftScaleTop, LeftScaleVanish); }
void LeftRidgeHeightCarried() { CarriedHeight(LeftScaleTop, LeftRidgeHeight, OuterLeft); }

void LeftRidgeEnd() {
    d.Line(ThinPen(Red), d.Stored(LeftRidgeHeight), RidgeL());
    d.Line(ThinPen(DarkGreen), d.Stored(RidgeFootLeft), RidgeL());
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootLeft}, MarkR);
}

void LeftGable() { d.Path(ThickPen(DarkBlue), {d.Stored(EaveOuterLeft), RidgeL(), d.Stored(EaveInnerLeft)}); }
void RightHeightScale() { HeightScale(RightScaleTop, RightScaleVanish); }
void RightRidgeHeightCarried() { CarriedHeight(RightScaleTop, RightRidgeHeight, OuterRight); }

void RightRidgeEnd() {
    d.Line(ThinPen(Red), d.Stored(RightRidgeHeight), RidgeR());
    d.Line(ThinPen(DarkGreen), d.Stored(RidgeFootRight), RidgeR());
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootRight}, MarkR);
}

void RightGable() { d.Path(ThickPen(DarkBlue), {d.Stored(EaveOuterRight), RidgeR(), d.Stored(EaveInnerRight)}); }

void RidgesToKL() {
    d.Line(ThinPen(DarkBlue), d.Stored(VK), RidgeR());
    d.Line(ThinPen(DarkBlue), d.Stored(VL), RidgeL());
}

void Ridges() { d.Path(ThickPen(DarkBlue), {RidgeR(), d.Stored(RidgeApex), RidgeL()}); }

void RidgeApexEdges() { d.Path(ThickPen(DarkBlue), {Eave9, RidgeApex, EaveInnerV}); }

// The edges hidden behind the building's near walls.
void HiddenBuildingEdges(Pen pen) {
    d.Path(pen, {OuterLeft, B9, OuterRight});
    d.Path(pen, {B9, Eave9, RidgeApex});
    d.Path(pen, {EaveOuterLeft, Eave9, EaveOuterRight});
}

void HiddenEdges() {
    HiddenBuildingEdges(ThickPen(White));
    HiddenBuildingEdges(DashedPen(Blue));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight, B9}, MarkR);
    Text15_25Page9();
}

}  // namespace building_stage

namespace frontal_stage {
using namespace PictureAndViewpoint::frontal;
PointTable<FrontalPointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// ======================================================================
// From WallGiven to FrontalResult: a frontal perspective. Its points are
// named in PictureAndViewpoint::frontal (the chapter's header), a table of its own.
// ======================================================================
// The wall stands on the building's base line, the eye 90 above it.  Its
// openings are 110 wide (arches of radius 55) with their arches springing
// 150 above the base line, the left one under P and the right one 130
// further; they are a quarter of the way from the front plane to P deep.
// The wall reaches 40 left of the left opening, 220 right of its centre,
// 30 above its arch and 30 below the base line.  The arches' centres are
// marked by dots of radius 1.4.
constexpr double FrontalEyeHeight = 90, FrontalPX = 400;
constexpr double ArchR = 55, SpringHeight = 150, OpeningSpacing = 130, OpeningDepthShare = 0.25;
constexpr double WallLeftOfOpening = 40, WallRightOfCentre = 220, WallAboveArch = 30, WallBelowBase = 30;
constexpr double CentreMarkR = 1.4;
double BackR() { return P[LeftArchCentre].x - P[LeftBackJambTop].x; }

void ComputeWall() {
    d.Set(WallBaseLine, BuildingBase);
    d.Set(FrontalHorizon, 0, P[WallBaseLine].y - FrontalEyeHeight);
    d.Set(FrontalP, FrontalPX, P[FrontalHorizon].y);
    d.Set(LeftArchCentre, P[FrontalP].x, P[WallBaseLine].y - SpringHeight);
    d.Set(LeftFrontJamb1, P[LeftArchCentre].x - ArchR, P[WallBaseLine].y);
    d.Set(LeftFrontJamb2, P[LeftArchCentre].x + ArchR, P[WallBaseLine].y);
    d.PointAt(LeftBackJamb1, LeftFrontJamb1, FrontalP, OpeningDepthShare);
    d.PointAt(LeftBackJamb2, LeftFrontJamb2, FrontalP, OpeningDepthShare);
    const Pt leftJambTop = {P[LeftFrontJamb1].x, P[LeftArchCentre].y};
    d.Set(LeftBackJambTop, PointAt(leftJambTop, d.Stored(FrontalP), OpeningDepthShare));
    d.Set(WallTopLeft, P[LeftArchCentre].x - ArchR - WallLeftOfOpening, P[LeftArchCentre].y - ArchR - WallAboveArch);
    d.Set(WallRight, P[LeftArchCentre].x + WallRightOfCentre, 0);
    d.Set(WallBottom, 0, P[WallBaseLine].y + WallBelowBase);
    d.Set(RightArchCentre, P[LeftArchCentre].x + OpeningSpacing, P[LeftArchCentre].y);
    d.Set(RightFrontJamb1, P[RightArchCentre].x - ArchR, P[WallBaseLine].y);
    d.Set(RightFrontJamb2, P[RightArchCentre].x + ArchR, P[WallBaseLine].y);
    d.PointAt(RightBackJamb, RightFrontJamb2, FrontalP, OpeningDepthShare);
    d.PointAt(RightBackArchCentre, RightArchCentre, FrontalP, OpeningDepthShare);
    d.Set(BackArchCrossing,
          CircleMeetsCircle(d.Stored(RightArchCentre), ArchR, d.Stored(RightBackArchCentre), BackR()).a);
}

Pt BackLeftCentre() { return AtLevelOf(d, LeftArchCentre, LeftBackJambTop); }

// The wall's openings as drawn at true size: the front arches, the jambs
// and the sills.
void FrontOpenings() {
    Select(ThickPen(DarkBlue));
    Arch(d, d.Stored(LeftArchCentre), ArchR);
    Arch(d, d.Stored(RightArchCentre), ArchR);
    for (int j : {LeftFrontJamb1, LeftFrontJamb2, RightFrontJamb1, RightFrontJamb2})
        d.Line(AtLevelOf(d, j, LeftArchCentre), d.Stored(j));
    d.Line(LeftFrontJamb1, LeftFrontJamb2);
    d.Line(RightFrontJamb1, RightFrontJamb2);
}

// The floors of the openings, from the front feet to the back plane.
void Floors() {
    d.Path(ThickPen(DarkBlue), {LeftFrontJamb1, LeftBackJamb1, LeftBackJamb2, LeftFrontJamb2});
    d.Path(ThickPen(DarkBlue),
           {d.Stored(RightFrontJamb2), d.Stored(RightBackJamb), AtLevelOf(d, RightFrontJamb1, RightBackJamb)});
}

void WallGiven() {
    ComputeWall();
    ClearScreen();
    Select(ThinPen(Black));
    d.LineAcross(P[WallBaseLine].y);
    d.LineAcross(P[FrontalHorizon].y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FrontalP}, MarkR);
    d.Dots({LeftArchCentre, RightArchCentre}, CentreMarkR);
    d.Path(ThickPen(DarkBlue),
           {AtLevelOf(d, WallTopLeft, WallBottom), d.Stored(WallTopLeft), AtLevelOf(d, WallRight, WallTopLeft),
            AtLevelOf(d, WallRight, WallBottom), AtLevelOf(d, WallTopLeft, WallBottom)});
    FrontOpenings();
    d.Labels(16, Times, Italic,
             {{Pt{20, P[WallBaseLine].y}, 0, 3, "k"},
              {Pt{20, P[FrontalHorizon].y}, 0, -18, "h"},
              {d.Stored(FrontalP), -4, 5, "P"}});
    Text15_25Page10();
}

void RaysToP() {
    Select(ThinPen(DarkBlue));
    for (Pt from : {d.Stored(LeftFrontJamb1), d.Stored(LeftFrontJamb2), d.Stored(RightArchCentre),
                    d.Stored(LeftArchCentre), AtLevelOf(d, LeftFrontJamb1, LeftArchCentre), d.Stored(RightFrontJamb2)})
        d.Line(from, d.Stored(FrontalP));
}

void BackPlaneTrace() {
    d.Line(ThinPen(DarkBlue), AtLevelOf(d, LeftFrontJamb1, LeftBackJamb1),
           AtLevelOf(d, RightFrontJamb2, LeftBackJamb1));
}

void LeftBackJamb() { d.Line(ThickPen(DarkBlue), LeftBackJamb1, LeftBackJambTop); }

void BackPlaneTop() {
    d.Line(ThinPen(DarkBlue), d.Stored(LeftBackJambTop), AtLevelOf(d, RightBackJamb, LeftBackJambTop));
    Select(ThickPen(DarkBlue));
    d.PathTo(d.Stored(RightBackJamb));
}

void LeftInnerBackJamb() {
    d.Line(ThickPen(DarkBlue), d.Stored(LeftBackJamb2), AtLevelOf(d, LeftBackJamb2, LeftBackJambTop));
}

void BackArches() {
    Select(ThickPen(DarkBlue));
    Arch(d, BackLeftCentre(), BackR());
    Arch(d, d.Stored(RightBackArchCentre), BackR());
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BackLeftCentre(), d.Stored(RightBackArchCentre)}, CentreMarkR);
}

void FrontalResult() {
    Select(ThickPen(White));
    Arch(d, d.Stored(RightBackArchCentre), BackR());
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Line(AtLevelOf(d, LeftFrontJamb1, LeftBackJamb1), d.Stored(LeftBackJamb1));
    d.Line(AtLevelOf(d, RightFrontJamb2, LeftBackJamb1), d.Stored(RightBackJamb));
    d.Line(d.Stored(LeftBackJamb2), AtLevelOf(d, RightFrontJamb1, LeftBackJamb1));
    d.Line(AtLevelOf(d, LeftFrontJamb1, LeftBackJambTop), AtLevelOf(d, RightBackJamb, LeftBackJambTop));
    // The lines to P that run on from the back feet are erased whole, from
    // the front feet they were drawn from, so that the erasing follows each
    // line as it was drawn.
    for (Pt from : {AtLevelOf(d, LeftFrontJamb1, LeftArchCentre), d.Stored(LeftFrontJamb1), d.Stored(LeftFrontJamb2),
                    d.Stored(RightFrontJamb2), d.Stored(LeftArchCentre), d.Stored(RightArchCentre)})
        d.Line(from, d.Stored(FrontalP));
    d.Dots({d.Stored(LeftArchCentre), d.Stored(RightArchCentre), BackLeftCentre(), d.Stored(RightBackArchCentre)},
           CentreMarkR);
    // The edges the erasing crossed are drawn again, the part of the right
    // back arch that the wall leaves in sight, and the mark of P.
    FrontOpenings();
    Floors();
    d.Line(LeftBackJamb1, LeftBackJambTop);
    d.Line(AtLevelOf(d, RightBackJamb, LeftBackJambTop), d.Stored(RightBackJamb));
    d.Line(d.Stored(LeftBackJamb2), AtLevelOf(d, LeftBackJamb2, LeftBackJambTop));
    Arch(d, BackLeftCentre(), BackR());
    d.Arc(d.Stored(RightBackArchCentre), BackR(), BackR(), {RightBackArchCentre, BackR(), 0}, {BackArchCrossing, 0, 0});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FrontalP}, MarkR);
}

}  // namespace frontal_stage

using namespace block_stage;
using namespace angle_stage;
using namespace building_stage;
using namespace frontal_stage;

// clang-format off
const StepRoutine Steps[] = {
    BlockGiven, PictureTraceAndViewpoint, VanishingPointsKL, BasePoints123, NormalFrame, NormalFeetLines,
    NormalFrontEdge, NormalFrontTopToKL, NormalSideEdges, NormalRightTopToK, NormalBackEdge, NormalLeftTopToBack,
    NormalBlock, LowFrame, LowFeetLines, LowFrontEdge, LowFrontToKL, LowSideEdges, LowBackEdge, LowBlock, AngleOfView30,
    AngleAFrontEdge, AngleATopToKL, AngleABlock, AngleOfView45, AngleBFrontEdge, AngleBTopToKL, AngleBBlock,
    PlacementGiven, PlacementFrontEdge, PlacementEdgesToKL, PlacementSideEdges, PlacementBlock, HighHorizonFrame,
    HighFrontEdge, HighFrontToKL, HighTraces, HighSideEdges, HighTopsToKL, HighBlock, PicturePlanePositions,
    BuildingFrame, Points7And8, OuterCornersToK, OuterCornerRays, GroundEdgesAt9, OuterCornersToKL, InnerCornersToK,
    InnerLeftCorner, InnerRightCorner, InnerGroundEdges, VerticalEdgeAt9, OuterVerticalEdges, InnerVerticalEdges,
    InnerEavesToKL, VerticalEdgeAtV, Eaves, RidgeFeet, LeftHeightScale, LeftRidgeHeightCarried, LeftRidgeEnd, LeftGable,
    RightHeightScale, RightRidgeHeightCarried, RightRidgeEnd, RightGable, RidgesToKL, Ridges, RidgeApexEdges,
    HiddenEdges, WallGiven, RaysToP, BackPlaneTrace, Floors, LeftBackJamb, BackPlaneTop, LeftInnerBackJamb, BackArches,
    FrontalResult};
// clang-format on

}  // namespace

const Drawing& PictureAndViewpoint::BlockPoints() { return block_stage::d; }
const Drawing& PictureAndViewpoint::AnglePoints() { return angle_stage::d; }
const Drawing& PictureAndViewpoint::BuildingPoints() { return building_stage::d; }
const Drawing& PictureAndViewpoint::FrontalPoints() { return frontal_stage::d; }

void Illustration15_25() { RunStep(Steps); }
