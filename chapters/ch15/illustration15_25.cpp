// Illustration 15.25: how the picture plane and the viewpoint are chosen.
// A block given by its plan and elevation is put into perspective under a
// normal and a low horizon (steps 0-19); the angle of view (20-27), the
// position of the picture plane (28-32) and a high horizon (33-39); the
// principal distance over a building with a V-shaped plan, four positions
// of the picture plane and the perspective for the last (40-69); a frontal
// perspective of a wall with two arched openings (70-78).  Points in design
// units in the file's own table, each drawn at its whole device pixel; each
// stage computes its own at its first step.
#include <cmath>

#include "chapters/ch15/ch15_20.h"

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

// The marks are of radius 2: solid at the viewpoint, the principal and the
// vanishing points (ColorBrush(DarkBlue)), open at the points the construction
// finds (ColorBrush(White)), red at the feet carried by perpendiculars.
constexpr double MarkR = 2;
// The degree sign of an angle's value: a ring of the marks' radius.
void DegreeRingMark(Pt p) { Dots(ThinPen(Black), ColorBrush(White), {p}, MarkR); }

// Labels: letters (italic 16), their index digits (12), the numbers of the
// points (14), the captions (20), the Greek and the angle values in the
// Symbol face (15).
void CaptionAt(double x, double y, const char* text) { Labels(20, Regular, {LabelNear({0, 0}, x, y, text)}); }
void SymbolAt(OffsetLabel label) { Labels(15, Symbol, Regular, {label}); }

// The upper half of the circle of radius r (design units) about a device
// point: an arch.
void Arch(Pt centre, double r) {
    DrawEllipseArcBetweenSlopes(centre.x, centre.y, d.Length(r), d.Length(r), 0, 0, FirstToSecond);
}
// The arc of radius r (design units, the box cut as the kit's
// CurveBox::AboutDevice cuts it) about a device point, counter-clockwise
// from one device point to another.
void SmoothArcAbout(Pt centre, double r, Pt from, Pt to) {
    DrawArc(CurveBox::AboutDevice(centre, d.Length(r), d.Length(r)), from, to);
}

// ======================================================================
// Steps 0-19: one block, a normal and a low horizon.
//   0 front corner of the plan (2 on k1), 1 left, 2 right, 3 back corner;
//   4, 5 the ends of k1; 6 P1; 7 S1; 8 the left end of k2 (the elevation's
//   bottom), 9 the right end (its top); 10 L1, 11 K1; 12 the trace 3 on k1;
//   13 the horizon h2 (y).  Normal horizon: 14, 15 the ends of k and h;
//   16 P, 17 K, 18 L; 19, 20, 21 the points 1, 2, 3 on k; 22 left, 23 back,
//   24 right foot; 25 front top (y), 26 left, 27 right, 28 back top.  Low
//   horizon: 30, 31 the ends of k and h; 32 P, 33 K, 34 L; 35, 36, 37 the
//   points 1, 2, 3; 38 left, 39 back, 40 right ground point; 45 the front
//   bottom (y), 41 the front top (y); 42 left, 43 right, 44 back top; 46
//   left, 47 right, 48 back bottom.  50-53 the raised block's elevation.
// ======================================================================
constexpr int Front = 0, LeftC = 1, RightC = 2, BackC = 3, K1LeftEnd = 4, K1RightEnd = 5, P1 = 6, S1 = 7, Ground = 8,
              Top = 9, L1 = 10, K1 = 11, T3 = 12, H2 = 13;
constexpr int NormalBaseLine = 14, NormalHorizon = 15, PNormalPerspective = 16, KNormalPerspective = 17,
              LNormalPerspective = 18, Point1NormalPerspective = 19, Point2NormalPerspective = 20,
              Point3NormalPerspective = 21, NormalLeftFoot = 22, NormalBackFoot = 23, NormalRightFoot = 24,
              NormalFrontTop = 25, NormalLeftTop = 26, NormalRightTop = 27, NormalBackTop = 28;
constexpr int LowBaseLine = 30, LowHorizon = 31, PLowPerspective = 32, KLowPerspective = 33, LLowPerspective = 34,
              Point1LowPerspective = 35, Point2LowPerspective = 36, Point3LowPerspective = 37, LowLeftGround = 38,
              LowBackGround = 39, LowRightGround = 40, LowFrontTop = 41, LowLeftTop = 42, LowRightTop = 43,
              LowBackTop = 44, LowFrontBottom = 45, LowLeftBottom = 46, LowRightBottom = 47, LowBackBottom = 48;
// The raised block's elevation beside the low horizon: its bottom (Ground
// raised), its top, its ground line and its horizon.
constexpr int LowGround = 50, LowTop = 51, RaisedGround = 52, LowH2 = 53;
// Both perspectives stand from x 400 to 690 (the plan's k1, from 10 to 300,
// carried by 390); the eye is 20 above the ground, the block 60 high.
constexpr double PerspectiveLeft = 400, PerspectiveRight = 300 - 10 + PerspectiveLeft;
constexpr double EyeHeight = 20, BlockHeight = 60;

void ComputeBlock() {
    d.Set(Front, 120, 445);
    d.Set(LeftC, X[Front] - 30, 400);
    const double m = d.Slope(Front, LeftC);
    d.Set(RightC, X[Front] + 80, Y[Front] - 80 / m);
    d.Meet(BackC, LeftC, -1 / m, RightC, m);
    d.Set(K1LeftEnd, 10, 445);
    d.Set(K1RightEnd, 300, 445);
    d.Set(P1, (X[Front] + X[LeftC]) / 2, 445);
    d.Set(S1, X[P1], 540);
    d.Set(Ground, 10, Y[BackC] - 30);
    d.Set(Top, 300, Y[Ground] - BlockHeight);
    d.Meet(L1, S1, -1 / m, K1LeftEnd, 0);
    d.Meet(K1, S1, m, K1LeftEnd, 0);
    d.Meet(T3, RightC, m, K1LeftEnd, 0);
    d.Set(H2, 10, Y[Ground] - EyeHeight);
    // The normal horizon: every plan x carried by 390.
    const double carry = PerspectiveLeft - 10;
    d.Set(NormalBaseLine, PerspectiveLeft, Y[K1LeftEnd] + 80);
    d.Set(NormalHorizon, PerspectiveRight, Y[NormalBaseLine] - EyeHeight);
    d.Set(PNormalPerspective, X[P1] + carry, Y[NormalHorizon]);
    d.Set(KNormalPerspective, X[K1] + carry, Y[NormalHorizon]);
    d.Set(LNormalPerspective, X[L1] + carry, Y[NormalHorizon]);
    d.Set(Point1NormalPerspective, X[LeftC] + carry, Y[NormalBaseLine]);
    d.Set(Point2NormalPerspective, X[Front] + carry, Y[NormalBaseLine]);
    d.Set(Point3NormalPerspective, X[T3] + carry, Y[NormalBaseLine]);
    d.Meet(NormalLeftFoot, Point2NormalPerspective, d.Slope(Point2NormalPerspective, KNormalPerspective),
           Point1NormalPerspective, d.Slope(Point1NormalPerspective, PNormalPerspective));
    d.Meet(NormalBackFoot, KNormalPerspective, d.Slope(KNormalPerspective, Point3NormalPerspective), LNormalPerspective,
           d.Slope(LNormalPerspective, NormalLeftFoot));
    d.Meet(NormalRightFoot, LNormalPerspective, d.Slope(LNormalPerspective, Point2NormalPerspective),
           KNormalPerspective, d.Slope(KNormalPerspective, Point3NormalPerspective));
    d.Set(NormalFrontTop, X[Point2NormalPerspective], Y[NormalBaseLine] - BlockHeight - 5);
    PointAtX(d, NormalLeftTop, KNormalPerspective, d.Slope(KNormalPerspective, NormalFrontTop), X[NormalLeftFoot]);
    PointAtX(d, NormalRightTop, LNormalPerspective, d.Slope(LNormalPerspective, NormalFrontTop), X[NormalRightFoot]);
    PointAtX(d, NormalBackTop, KNormalPerspective, d.Slope(KNormalPerspective, NormalRightTop), X[NormalBackFoot]);
    // The low horizon, the plan carried by the same 390.
    d.Set(LowBaseLine, PerspectiveLeft, Y[K1LeftEnd] - 40);
    d.Set(LowHorizon, PerspectiveRight, Y[LowBaseLine] - EyeHeight);
    d.Set(PLowPerspective, X[P1] + carry, Y[LowHorizon]);
    d.Set(KLowPerspective, X[K1] + carry, Y[LowHorizon]);
    d.Set(LLowPerspective, X[L1] + carry, Y[LowHorizon]);
    d.Set(Point1LowPerspective, X[LeftC] + carry, Y[LowBaseLine]);
    d.Set(Point2LowPerspective, X[Front] + carry, Y[LowBaseLine]);
    d.Set(Point3LowPerspective, X[T3] + carry, Y[LowBaseLine]);
    d.Meet(LowLeftGround, Point2LowPerspective, d.Slope(Point2LowPerspective, KLowPerspective), Point1LowPerspective,
           d.Slope(Point1LowPerspective, PLowPerspective));
    d.Meet(LowBackGround, KLowPerspective, d.Slope(KLowPerspective, Point3LowPerspective), LLowPerspective,
           d.Slope(LLowPerspective, LowLeftGround));
    d.Meet(LowRightGround, LLowPerspective, d.Slope(LLowPerspective, Point2LowPerspective), KLowPerspective,
           d.Slope(KLowPerspective, Point3LowPerspective));
    d.Set(LowFrontBottom, X[Point2LowPerspective], Y[LowHorizon] - 30);
    d.Set(LowFrontTop, X[Point2LowPerspective], Y[LowFrontBottom] - BlockHeight);
    PointAtX(d, LowLeftTop, KLowPerspective, d.Slope(KLowPerspective, LowFrontTop), X[LowLeftGround]);
    PointAtX(d, LowRightTop, LLowPerspective, d.Slope(LLowPerspective, LowFrontTop), X[LowRightGround]);
    PointAtX(d, LowBackTop, KLowPerspective, d.Slope(KLowPerspective, LowRightTop), X[LowBackGround]);
    PointAtX(d, LowLeftBottom, KLowPerspective, d.Slope(KLowPerspective, LowFrontBottom), X[LowLeftGround]);
    PointAtX(d, LowRightBottom, LLowPerspective, d.Slope(LLowPerspective, LowFrontBottom), X[LowRightGround]);
    PointAtX(d, LowBackBottom, KLowPerspective, d.Slope(KLowPerspective, LowRightBottom), X[LowBackGround]);
}

// The elevation's rectangle between the bottom (y of entry 8) and the top
// (y of 9), its front edge and its hidden back edge.
// The block's elevation between the levels of the entries ground and top.
void Elevation(int ground = Ground, int top = Top) {
    Path(ThickPen(DarkBlue), {d.XOfYOf(LeftC, ground), d.XOfYOf(RightC, ground), d.XOfYOf(RightC, top),
                              d.XOfYOf(LeftC, top), d.XOfYOf(LeftC, ground)});
    Line(d.XOfYOf(Front, ground), d.XOfYOf(Front, top));
    Line(DashedPen(Blue), d.XOfYOf(BackC, ground), d.XOfYOf(BackC, top));
}

void BlockGiven() {
    SetCaption("    15.25    Выбор  картинной  плоскости  и  точки  зрения");
    ComputeBlock();
    // The labels are black whether or not a page is printed.
    SelectTextColour(BlackText);
    d.Path(ThickPen(DarkBlue), {Front, LeftC, BackC, RightC, Front});
    Elevation();
    Line(ThinPen(Black), d.At(Ground), d.XOfYOf(Top, Ground));
    Text15_25Page1();
}

void PictureTraceAndViewpoint() {
    d.Line(ThickPen(Black), K1LeftEnd, K1RightEnd);
    Line(ThinPen(Black), d.At(Ground), d.XOfYOf(Top, Ground));
    Line(d.XOfYOf(Ground, H2), d.XOfYOf(Top, H2));
    Path({d.At(P1), MovedBy(d.At(P1), 20, 40), MovedBy(d.At(P1), 40, 40)});
    d.Line(ThinPen(DarkBlue), P1, S1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(P1), d.At(S1), d.XOfYOf(P1, H2)}, MarkR);
    Labels(16, Italic,
           {LabelNear(d.At(Ground), 3, 3, "k"), LabelNear(d.At(K1LeftEnd), 3, 3, "k"),
            LabelNear(d.At(S1), 12, -10, "S"), LabelNear(d.XOfYOf(Ground, H2), 3, -20, "h"),
            LabelNear(d.At(P1), 25, 20, "P"), LabelNear(d.XOfYOf(P1, H2), -5, -23, "P")});
    Labels(12, Regular,
           {LabelNear(d.At(Ground), 11, 11, "2"), LabelNear(d.At(K1LeftEnd), 11, 11, "1"),
            LabelNear(d.At(S1), 20, -2, "1"), LabelNear(d.XOfYOf(Ground, H2), 11, -12, "2"),
            LabelNear(d.At(P1), 33, 28, "1"), LabelNear(d.XOfYOf(P1, H2), 3, -15, "2")});
}

void VanishingPointsKL() {
    Select(EmeraldPen);
    Line(d.At(L1), MovedBy(d.At(L1), 0, -15));
    Line(d.At(K1), MovedBy(d.At(K1), 0, -15));
    Line(d.XOfYOf(L1, H2), ShiftedBy(d.XOfYOf(L1, H2), 0, 13));
    Line(d.XOfYOf(K1, H2), ShiftedBy(d.XOfYOf(K1, H2), 0, 13));
    d.Line(ThinPen(DarkBlue), S1, L1);
    d.Line(S1, K1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(L1), d.At(K1), d.XOfYOf(L1, H2), d.XOfYOf(K1, H2)}, MarkR);
    Line(d.At(LeftC), d.XOfYOf(LeftC, Front));
    d.Line(RightC, T3);
    Labels(16, Italic,
           {LabelNear(d.At(L1), 1, 2, "L"), LabelNear(d.At(K1), 5, -20, "K"), LabelNear(d.XOfYOf(L1, H2), -5, -23, "L"),
            LabelNear(d.XOfYOf(K1, H2), -5, -23, "K")});
    Labels(12, Regular,
           {LabelNear(d.At(L1), 9, 9, "1"), LabelNear(d.At(K1), 15, -13, "1"), LabelNear(d.XOfYOf(L1, H2), 4, -16, "2"),
            LabelNear(d.XOfYOf(K1, H2), 5, -16, "2")});
}

// The points 1, 2, 3 of the elevation's ground line at the y of entry g,
// with their numbers and index digits.
void ElevationPoints(int g) {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(Front, g), d.XOfYOf(LeftC, g), d.XOfYOf(T3, g)}, MarkR);
    Labels(14, Regular,
           {LabelNear(d.XOfYOf(Front, g), -5, 4, "2"), LabelNear(d.XOfYOf(LeftC, g), -5, 4, "1"),
            LabelNear(d.XOfYOf(T3, g), -5, 4, "3")});
    Labels(12, Regular,
           {LabelNear(d.XOfYOf(Front, g), 2, 9, "2"), LabelNear(d.XOfYOf(LeftC, g), 2, 9, "2"),
            LabelNear(d.XOfYOf(T3, g), 2, 9, "2")});
}

void BasePoints123() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(LeftC, Front), d.At(T3), d.At(Front), d.At(LeftC), d.At(RightC)}, MarkR);
    Labels(14, Regular,
           {LabelNear(d.XOfYOf(LeftC, Front), -5, 4, "1"), LabelNear(d.At(T3), -6, 4, "3"),
            LabelNear(d.At(Front), -4, 4, "2")});
    Labels(12, Regular,
           {LabelNear(d.XOfYOf(LeftC, Front), 1, 10, "1"), LabelNear(d.At(T3), 0, 10, "1"),
            LabelNear(d.At(Front), 2, 10, "1")});
    ElevationPoints(Ground);
}

// A perspective's base line k and horizon h (from x 400 to 690), its
// principal point P, its vanishing points K, L and the points 1, 2, 3, each
// by its entry; the letters' offsets from P, K and L differ a little between
// the two perspectives.
struct PerspectiveFrameEntries {
    int baseLine, horizon, principal, vanishingK, vanishingL, point1, point2, point3;
    Pt principalLabel, vanishingKLabel, vanishingLLabel;
};
void PerspectiveFrame(const PerspectiveFrameEntries& f) {
    Line(ThickPen(Black), d.At(f.baseLine), d.XOfYOf(f.horizon, f.baseLine));
    Line(d.XOfYOf(f.baseLine, f.horizon), d.At(f.horizon));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.principal, f.vanishingK, f.vanishingL}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.point1, f.point2, f.point3}, MarkR);
    Labels(16, Italic,
           {LabelNear(d.At(f.principal), f.principalLabel.x, f.principalLabel.y, "P"),
            LabelNear(d.At(f.vanishingK), f.vanishingKLabel.x, f.vanishingKLabel.y, "K"),
            LabelNear(d.At(f.vanishingL), f.vanishingLLabel.x, f.vanishingLLabel.y, "L"),
            LabelNear(d.At(f.horizon), -8, -18, "h"), LabelNear(d.XOfYOf(f.horizon, f.baseLine), -8, 3, "k")});
    d.Labels(14, Times, Regular, {{f.point1, -3, 4, "1"}, {f.point2, -3, 4, "2"}, {f.point3, -3, 4, "3"}});
}

void NormalFrame() {
    PerspectiveFrame({NormalBaseLine,
                      NormalHorizon,
                      PNormalPerspective,
                      KNormalPerspective,
                      LNormalPerspective,
                      Point1NormalPerspective,
                      Point2NormalPerspective,
                      Point3NormalPerspective,
                      {2, -17},
                      {-7, -18},
                      {-3, -18}});
    CaptionAt(300, 548, "нормальный  горизонт");
}

void NormalFeetLines() {
    Select(ThinPen(DarkBlue));
    const int lines[][2] = {{Point2NormalPerspective, KNormalPerspective},
                            {Point1NormalPerspective, PNormalPerspective},
                            {Point3NormalPerspective, KNormalPerspective},
                            {Point2NormalPerspective, LNormalPerspective},
                            {NormalLeftFoot, LNormalPerspective}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1NormalPerspective, Point2NormalPerspective, Point3NormalPerspective}, MarkR);
    d.Dots(ThickPen(DarkBlue), ColorBrush(White),
           {Point2NormalPerspective, NormalLeftFoot, NormalBackFoot, NormalRightFoot}, MarkR);
}

void NormalFrontEdge() {
    Line(ThickPen(DarkBlue), d.At(Point2NormalPerspective), d.XOfYOf(Point2NormalPerspective, NormalFrontTop));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2NormalPerspective}, MarkR);
}

void NormalFrontTopToKL() {
    Line(ThinPen(DarkBlue), d.XOfYOf(Point2NormalPerspective, NormalFrontTop), d.At(LNormalPerspective));
    Line(d.XOfYOf(Point2NormalPerspective, NormalFrontTop), d.At(KNormalPerspective));
}

void NormalSideEdges() {
    d.Line(ThickPen(DarkBlue), NormalLeftFoot, NormalLeftTop);
    d.Line(NormalRightFoot, NormalRightTop);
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
    d.Line(KNormalPerspective, NormalRightFoot);
    d.Line(LNormalPerspective, NormalLeftFoot);
    d.Line(DashedPen(Blue), NormalRightTop, NormalBackTop);
    d.Line(NormalLeftFoot, NormalBackFoot);
    d.Line(NormalRightFoot, NormalBackFoot);
    Path(ThickPen(DarkBlue),
         {d.At(NormalLeftTop), d.XOfYOf(Point2NormalPerspective, NormalFrontTop), d.At(NormalRightTop)});
    d.Path(ThickPen(DarkBlue), {NormalLeftFoot, Point2NormalPerspective, NormalRightFoot});
    d.Line(ThinPen(DarkBlue), NormalBackTop, KNormalPerspective);
    d.Line(KNormalPerspective, NormalBackFoot);
    d.Line(LNormalPerspective, NormalBackFoot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1NormalPerspective, Point2NormalPerspective, Point3NormalPerspective, NormalLeftFoot, NormalBackFoot,
            NormalRightFoot},
           MarkR);
}

// The red Δ of the raising height, or its erasing in white.
void Delta(Pt at, COLORREF colour) { LabelsIn(colour, 15, Symbol, Regular, {LabelNear(at, 6, 10, "D")}); }

void LowFrame() {
    // The elevation of the raised block: bottom 45 higher, 65 high, its
    // ground line 50 below the bottom and the horizon 20 above that line.
    d.Set(LowGround, d.Stored(Ground) - Pt{0, 45});
    d.Set(LowTop, X[Top], Y[LowGround] - 65);
    d.Set(RaisedGround, X[Ground], Y[LowGround] + 50);
    d.Set(LowH2, X[H2], Y[RaisedGround] - 20);
    // The first elevation goes with its labels; the rectangle ends above
    // the plan's back corner (y 346.667).
    WhiteRect(0, 190, 430, 345);
    Select(EmeraldPen);
    Line(d.XOfYOf(L1, LowH2), ShiftedBy(d.XOfYOf(L1, LowH2), 0, 13));
    Line(d.XOfYOf(K1, LowH2), ShiftedBy(d.XOfYOf(K1, LowH2), 0, 13));
    Line(ThickPen(Red), d.XOfYOf(Front, RaisedGround), d.XOfYOf(Front, LowGround));
    Elevation(LowGround, LowTop);
    Line(ThinPen(Black), d.At(LowGround), d.XOfYOf(Top, LowGround));
    Line(ThickPen(Black), d.XOfYOf(Ground, RaisedGround), d.XOfYOf(Top, RaisedGround));
    Line(d.XOfYOf(Ground, LowH2), d.XOfYOf(Top, LowH2));
    PerspectiveFrame({LowBaseLine,
                      LowHorizon,
                      PLowPerspective,
                      KLowPerspective,
                      LLowPerspective,
                      Point1LowPerspective,
                      Point2LowPerspective,
                      Point3LowPerspective,
                      {-2, -18},
                      {-8, -20},
                      {-2, -20}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.XOfYOf(P1, LowH2), d.XOfYOf(L1, LowH2), d.XOfYOf(K1, LowH2)},
         MarkR);
    Delta(d.XOfYOf(Front, LowGround), RedText);
    SelectTextColour(BlackText);
    ElevationPoints(RaisedGround);
    const Pt g = d.XOfYOf(Ground, RaisedGround), h = d.XOfYOf(Ground, LowH2);
    Labels(16, Italic,
           {LabelNear(g, 3, 3, "k"), LabelNear(h, 3, -20, "h"), LabelNear(d.XOfYOf(P1, LowH2), -5, -23, "P"),
            LabelNear(d.XOfYOf(L1, LowH2), -5, -23, "L"), LabelNear(d.XOfYOf(K1, LowH2), -5, -23, "K")});
    Labels(12, Regular,
           {LabelNear(g, 11, 12, "2"), LabelNear(h, 11, -12, "2"), LabelNear(d.XOfYOf(P1, LowH2), 3, -15, "2"),
            LabelNear(d.XOfYOf(L1, LowH2), 4, -16, "2"), LabelNear(d.XOfYOf(K1, LowH2), 5, -16, "2")});
    CaptionAt(335, 420, "низкий  горизонт");
}

void LowFeetLines() {
    Select(ThinPen(DarkBlue));
    const int lines[][2] = {{Point2LowPerspective, KLowPerspective},
                            {Point1LowPerspective, PLowPerspective},
                            {Point3LowPerspective, KLowPerspective},
                            {Point2LowPerspective, LLowPerspective},
                            {LowLeftGround, LLowPerspective}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2LowPerspective, LowLeftGround, LowBackGround, LowRightGround},
           MarkR);
}

void LowFrontEdge() {
    Line(ThickPen(Red), d.At(Point2LowPerspective), d.XOfYOf(Point2LowPerspective, LowFrontBottom));
    Line(ThickPen(DarkBlue), d.XOfYOf(Point2LowPerspective, LowFrontBottom),
         d.XOfYOf(Point2LowPerspective, LowFrontTop));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2LowPerspective}, MarkR);
    // The colour stays red: no text follows until LowBackEdge.
    Delta(d.XOfYOf(Point2LowPerspective, LowFrontBottom), RedText);
}

void LowFrontToKL() {
    Line(ThinPen(Red), d.XOfYOf(Point2LowPerspective, LowFrontBottom), d.At(KLowPerspective));
    Line(d.XOfYOf(Point2LowPerspective, LowFrontBottom), d.At(LLowPerspective));
    Line(ThinPen(DarkBlue), d.XOfYOf(Point2LowPerspective, LowFrontTop), d.At(KLowPerspective));
    Line(d.XOfYOf(Point2LowPerspective, LowFrontTop), d.At(LLowPerspective));
}

void LowSideEdges() {
    d.Line(ThickPen(Red), LowLeftGround, LowLeftBottom);
    d.Line(LowRightGround, LowRightBottom);
    d.Line(ThickPen(DarkBlue), LowLeftBottom, LowLeftTop);
    d.Line(LowRightBottom, LowRightTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LowLeftGround, LowRightGround}, MarkR);
}

void LowBackEdge() {
    // The Δ of the front edge goes first, printed again in white, so that
    // the line from the right bottom to K, which runs through it, stays
    // whole.
    Delta(d.XOfYOf(Point2LowPerspective, LowFrontBottom), RGB(255, 255, 255));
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
    d.Line(LowRightTop, LowBackTop);
    Path(ThickPen(DarkBlue), {d.At(LowBackBottom), d.At(LowLeftBottom), d.XOfYOf(Point2LowPerspective, LowFrontBottom),
                              d.At(LowRightBottom), d.At(LowBackBottom)});
    Path({d.At(LowLeftTop), d.XOfYOf(Point2LowPerspective, LowFrontTop), d.At(LowRightTop)});
}

// ======================================================================
// Steps 20-39: the angle of view, the position of the picture plane, a
// high horizon.
//   Stage 1: 0 the right end of the plan's k (y 370); 2 front, 3 left,
//   4 back, 5 right corner; 1 S1 of (а); 6 K (x; y the base line of (а)),
//   7 L (x; y the horizon of (а)); 9, 8 the traces of the rays to the left
//   and right corners; 10 the front top (y); 11 right top, 12 left top,
//   13 right bottom, 14 left bottom; 15, 16 the arc's ends at S1; 20 S1 of
//   (б); 21 its K (x; y its base line), 22 its L (x; y its horizon); 23, 24
//   the traces of its rays; 25 its front top (y); 26 left top, 27 right top,
//   28 left bottom, 29 right bottom; 30, 31 the arc's ends.
//   Stage 2: 0-16 again; 20 S1 of (б); 21-24 the copy's corners; 25 its K,
//   26 its L (x); 27, 28 its traces (x; y the base line and the horizon),
//   29 the front top (y); 30 left, 31 right top, 32 left, 33 right bottom;
//   40, 41 the arc's ends.
//   Stage 3: 20 the front bottom (y the base line), 21 (y the horizon), 22
//   the front top (y); 23 left, 24 right bottom, 25 left, 26 right top, 27
//   back top.
// ======================================================================
constexpr int PlanBaseLineRightEnd = 0, AS1 = 1, PlanFront = 2, PlanLeft = 3, PlanBack = 4, PlanRight = 5, AK = 6,
              AL = 7, ARightTrace = 8, ALeftTrace = 9, AFrontTop = 10, ARightTop = 11, ALeftTop = 12, ARightBottom = 13,
              ALeftBottom = 14, AArc1 = 15, AArc2 = 16;
constexpr int BS1 = 20, BK = 21, BL = 22, BLeftTrace = 23, BRightTrace = 24, BFrontTop = 25, BLeftTop = 26,
              BRightTop = 27, BLeftBottom = 28, BRightBottom = 29, BArc1 = 30, BArc2 = 31;
// Each perspective keeps its base line in its K's y and its horizon in its
// L's.
constexpr int ABaseLine = AK, AHorizon = AL, BBaseLine = BK, BHorizon = BL;
// The block's plan and heights are drawn at 0.58 of their size here; the
// plan's base line k is at y 370.  The block is 110 high, the horizons of
// (а) and (б) 35 above their base lines (both before the scale).
constexpr double PlanScale = 0.58;
constexpr double PlanBaseLineY = 370;
constexpr double StageBlockHeight = 110, StageEyeHeight = 35;
// The plan's k and the perspectives' lines end at x 790.
constexpr double LinesRight = 790;

// The line through a of slope k meets the plan's k: its x.
double OnTrace(Pt a, double k) { return (PlanBaseLineY - a.y) / k + a.x; }

// The entries and choices of a stage of the angle of view: the viewpoint
// S1 (its ray to the plan's far corner at viewDegrees), the vanishing points
// K and L (K kDrop below the base line), the traces of the rays to the
// plan's left and right corners, the block's front edge and its corners in
// perspective, and the ends of the angle's arc (radius arcRadius, at
// arcDegrees either side of upright).
struct AngleStage {
    int s1, k, l, baseLine, horizon, leftTrace, rightTrace, frontTop, leftTop, rightTop, leftBottom, rightBottom, arc1,
        arc2;
    double viewDegrees, kDrop, arcRadius, arcDegrees;
};
constexpr AngleStage StageA = {AS1,         AK,        AL,       ABaseLine, AHorizon,    ALeftTrace,
                               ARightTrace, AFrontTop, ALeftTop, ARightTop, ALeftBottom, ARightBottom,
                               AArc1,       AArc2,     105,      180,       60,          -77};
constexpr AngleStage StageB = {BS1,         BK,        BL,       BBaseLine, BHorizon,    BLeftTrace,
                               BRightTrace, BFrontTop, BLeftTop, BRightTop, BLeftBottom, BRightBottom,
                               BArc1,       BArc2,     125,      400,       25,          -67};

// A stage's construction, its viewpoint at x s1x.
void ComputeAngle(const AngleStage& st, double s1x) {
    const double m = d.Slope(PlanLeft, PlanFront);
    d.Set(st.s1, s1x, PlanBaseLineY + (s1x - X[PlanRight]) * std::tan(Radians(st.viewDegrees)));
    d.Set(st.k, OnTrace(d.Stored(st.s1), m), PlanBaseLineY - st.kDrop * PlanScale);
    d.Set(st.l, OnTrace(d.Stored(st.s1), -1 / m), Y[st.baseLine] - StageEyeHeight * PlanScale);
    d.Set(st.leftTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanLeft)), PlanBaseLineY);
    d.Set(st.rightTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanRight)), PlanBaseLineY);
    d.Set(st.frontTop, X[PlanFront], Y[st.baseLine] - StageBlockHeight * PlanScale);
    const Pt k = {X[st.k], Y[st.horizon]}, l = {X[st.l], Y[st.horizon]};
    const Pt top = {X[PlanFront], Y[st.frontTop]}, bottom = {X[PlanFront], Y[st.baseLine]};
    d.Set(st.leftTop, PointAtX(k, Slope(k, top), X[st.leftTrace]));
    d.Set(st.rightTop, PointAtX(l, Slope(l, top), X[st.rightTrace]));
    d.Set(st.leftBottom, PointAtX(k, Slope(k, bottom), X[st.leftTrace]));
    d.Set(st.rightBottom, PointAtX(l, Slope(l, bottom), X[st.rightTrace]));
    d.Set(st.arc1, X[st.s1] + st.arcRadius * std::cos(Radians(st.arcDegrees)),
          Y[st.s1] + st.arcRadius * std::sin(Radians(st.arcDegrees)));
    d.Set(st.arc2, 2 * X[st.s1] - X[st.arc1], Y[st.arc1]);
}

// Stage (а): the plan, then the normal angle of view.
void ComputeAngleA() {
    d.Set(PlanBaseLineRightEnd, LinesRight, PlanBaseLineY);
    d.Set(PlanFront, 670 + 25 * PlanScale, PlanBaseLineY);
    d.Set(PlanLeft, X[PlanFront] - 100 * PlanScale, Y[PlanFront] - 70 * PlanScale);
    const double m = d.Slope(PlanLeft, PlanFront);
    d.Set(PlanBack, X[PlanLeft] + 45 * PlanScale, Y[PlanLeft] - 45 * PlanScale / m);
    d.Meet(PlanRight, PlanBack, m, PlanFront, -1 / m);
    ComputeAngle(StageA, (X[PlanLeft] + X[PlanRight]) / 2);
}

// Stage (б): the wider angle, its viewpoint at the x of (а)'s.
void ComputeAngleB() { ComputeAngle(StageB, X[AS1]); }

// The letters K, L and P of a perspective's vanishing points and principal
// point on its horizon; L's letter stands ldx units right of its point (3
// for L̄, whose bar begins there, -3 for L).
void VanishingLetters(Pt k, Pt l, Pt p, double ldx) {
    Labels(16, Italic, {LabelNear(k, -5, -19, "K"), LabelNear(l, ldx, -19, "L"), LabelNear(p, -3, -19, "P")});
}

// Perspective (а) on the device: its base line k (y of 6), its horizon
// (y of 7) and its vanishing points there.
Pt AKOnHorizon() { return d.XOfYOf(AK, AHorizon); }
Pt APOnHorizon() { return d.XOfYOf(AS1, AHorizon); }
Pt AFoot() { return d.XOfYOf(PlanFront, ABaseLine); }
Pt ATop() { return d.XOfYOf(PlanFront, AFrontTop); }

// The plan with S1 of (а), its rays and its angle of view (AngleOfView30,
// PlacementGiven).
void AnglePlan(double left) {
    d.Line(ThickPen(Black), Pt{left, PlanBaseLineY}, d.Stored(PlanBaseLineRightEnd));
    d.Line(ThinPen(Black), Pt{left, Y[ABaseLine]}, Pt{LinesRight, Y[ABaseLine]});
    d.Line(Pt{left, Y[AHorizon]}, Pt{LinesRight, Y[AHorizon]});
    SmoothArcAbout(d.At(AS1), 60, d.At(AArc1), d.At(AArc2));
    d.Path(ThickPen(DarkBlue), {PlanFront, PlanLeft, PlanBack, PlanRight, PlanFront});
    d.Line(ThinPen(Red), AS1, PlanLeft);
    d.Line(AS1, PlanRight);
}

// The principal ray of (а) with its gap for the angle's value, and S1-K,
// S1-L on the plan's k.
void PrincipalRayA() {
    Select(ThinPen(DarkBlue));
    Line(d.At(AS1), MovedBy(d.At(AS1), 0, -55));
    Line(MovedBy(d.At(AS1), 0, -80), d.XOfYOf(AS1, PlanBaseLineRightEnd));
    Line(d.At(AS1), d.XOfYOf(AK, PlanBaseLineRightEnd));
    Line(d.At(AS1), d.XOfYOf(AL, PlanBaseLineRightEnd));
}

void AngleLabelsA() {
    DegreeRingMark(MovedBy(d.At(AS1), 9, -74));
    SymbolAt(LabelNear(d.At(AS1), -7, -79, "30"));
    Labels(16, Italic,
           {LabelNear(d.At(AS1), -5, 4, "S"), LabelNear(d.XOfYOf(AK, PlanBaseLineRightEnd), -5, -19, "K"),
            LabelNear(d.XOfYOf(AL, PlanBaseLineRightEnd), -3, -19, "L"),
            LabelNear(d.XOfYOf(AS1, PlanBaseLineRightEnd), -14, 2, "P"), LabelNear({0, 0}, 405, 374, "k"),
            LabelNear({0, 0}, 405, 269, "k"), LabelNear({0, 0}, 405, 227, "h")});
    d.Labels(12, Times, Regular, {{AS1, 3, 11, "1"}});
}

void AngleOfView30() {
    ClearScreen();
    ComputeAngleA();
    ComputeAngleB();
    AnglePlan(400);
    PrincipalRayA();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.At(AS1), d.XOfYOf(AS1, PlanBaseLineRightEnd), d.XOfYOf(AK, PlanBaseLineRightEnd),
          d.XOfYOf(AL, PlanBaseLineRightEnd)},
         MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ALeftTrace, ARightTrace, PlanFront}, MarkR);
    AngleLabelsA();
    Text15_25Page2();
}

void AngleAFrontEdge() {
    Select(ThinPen(Red));
    Line(d.XOfYOf(ARightTrace, ABaseLine), d.XOfYOf(ARightTrace, AHorizon));
    Line(d.XOfYOf(ALeftTrace, ABaseLine), d.XOfYOf(ALeftTrace, AHorizon));
    Line(ThickPen(DarkBlue), AFoot(), ATop());
    Line(ThinPen(DarkBlue), AFoot(), AKOnHorizon());
    Line(AFoot(), d.At(AL));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {APOnHorizon(), AKOnHorizon(), d.At(AL)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(ARightTrace, ABaseLine), d.XOfYOf(ALeftTrace, ABaseLine), AFoot()}, MarkR);
    VanishingLetters(AKOnHorizon(), d.At(AL), APOnHorizon(), -3);
    CaptionAt(520, 205, "(а)");
}

void AngleATopToKL() {
    Line(ThinPen(DarkBlue), ATop(), AKOnHorizon());
    Line(ATop(), d.At(AL));
}

// The outline of (а): front top, right top, right bottom, front bottom,
// left bottom, left top, front top.
void OutlineA() {
    Path(ThickPen(DarkBlue),
         {ATop(), d.At(ARightTop), d.At(ARightBottom), AFoot(), d.At(ALeftBottom), d.At(ALeftTop), ATop()});
}

void AngleABlock() {
    OutlineA();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {AFoot()}, MarkR);
}

// The bars of K̄ and L̄ at the height dy above the line through entry y.
void BarsKL(int y, double dy) {
    LabelBar(d.XOfYOf(BK, y), -5, 5, dy);
    LabelBar(d.XOfYOf(BL, y), 3, 13, dy);
}

void AngleOfView45() {
    Line(ThinPen(White), MovedBy(d.At(BS1), 0, -20), MovedBy(d.At(BS1), 0, -45));
    Select(ThinPen(Black));
    SmoothArcAbout(d.At(BS1), 25, d.At(BArc1), d.At(BArc2));
    d.Line(ThinPen(Red), BS1, PlanLeft);
    d.Line(BS1, PlanRight);
    Line(ThinPen(DarkBlue), d.At(BS1), d.XOfYOf(BK, PlanBaseLineRightEnd));
    Line(d.At(BS1), d.XOfYOf(BL, PlanBaseLineRightEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.At(BS1), d.XOfYOf(BK, PlanBaseLineRightEnd), d.XOfYOf(BL, PlanBaseLineRightEnd)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(BLeftTrace, PlanBaseLineRightEnd), d.XOfYOf(BRightTrace, PlanBaseLineRightEnd)}, MarkR);
    BarsKL(PlanBaseLineRightEnd, -19);
    Line(d.At(BS1), MovedBy(d.At(BS1), 50, 0));
    LabelBar(d.At(BS1), 35, 45, -20);
    DegreeRingMark(MovedBy(d.At(BS1), 10, -37));
    SymbolAt(LabelNear(d.At(BS1), -6, -42, "45"));
    Labels(16, Italic,
           {LabelNear(d.At(BS1), 35, -20, "S"), LabelNear(d.XOfYOf(BK, PlanBaseLineRightEnd), -5, -19, "K"),
            LabelNear(d.XOfYOf(BL, PlanBaseLineRightEnd), 3, -19, "L")});
    d.Labels(12, Times, Regular, {{BS1, 43, -12, "1"}});
    Text15_25Page3();
}

Pt BFoot() { return d.XOfYOf(PlanFront, BBaseLine); }
Pt BTop() { return d.XOfYOf(PlanFront, BFrontTop); }

void AngleBFrontEdge() {
    d.Line(ThinPen(Black), Pt{450, Y[BBaseLine]}, Pt{LinesRight, Y[BBaseLine]});
    d.Line(Pt{450, Y[BHorizon]}, Pt{LinesRight, Y[BHorizon]});
    Select(ThinPen(Red));
    Line(d.XOfYOf(BLeftTrace, BBaseLine), d.XOfYOf(BLeftTrace, BHorizon));
    Line(d.XOfYOf(BRightTrace, BBaseLine), d.XOfYOf(BRightTrace, BHorizon));
    Line(ThickPen(DarkBlue), BFoot(), BTop());
    Line(ThinPen(DarkBlue), BFoot(), d.XOfYOf(BK, BHorizon));
    Line(BFoot(), d.XOfYOf(BL, BHorizon));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.XOfYOf(BS1, BHorizon), d.XOfYOf(BK, BHorizon), d.XOfYOf(BL, BHorizon)}, MarkR);
    BarsKL(BHorizon, -19);
    Dots(ThinPen(Black), ColorBrush(White),
         {d.XOfYOf(BLeftTrace, BBaseLine), d.XOfYOf(BRightTrace, BBaseLine), BFoot()}, MarkR);
    VanishingLetters(d.XOfYOf(BK, BHorizon), d.XOfYOf(BL, BHorizon), d.XOfYOf(BS1, BHorizon), 3);
    Labels(16, Italic, {LabelNear({0, 0}, 455, 142, "k"), LabelNear({0, 0}, 455, 99, "h")});
    CaptionAt(520, 87, "(б)");
}

void AngleBTopToKL() {
    Line(ThinPen(DarkBlue), BTop(), d.XOfYOf(BK, BHorizon));
    Line(BTop(), d.XOfYOf(BL, BHorizon));
}

void AngleBBlock() {
    Path(ThickPen(DarkBlue),
         {BTop(), d.At(BLeftTop), d.At(BLeftBottom), BFoot(), d.At(BRightBottom), d.At(BRightTop), BTop()});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {BFoot()}, MarkR);
    Text15_25Page4();
}

// Stage 2: the copy of the plan 500 to the left, S1 of (б) 80 right of the
// copy's centre line.
constexpr double CopyShift = 500;
constexpr int CS1 = 20, CFront = 21, CLeft = 22, CBack = 23, CRight = 24, CK = 25, CL = 26, CLeftTrace = 27,
              CRightTrace = 28, CFrontTop = 29, CLeftTop = 30, CRightTop = 31, CLeftBottom = 32, CRightBottom = 33,
              CArcL = 40, CArcR = 41;
// The copy's perspective keeps its base line (that of (а)) in its left
// trace's y and its horizon in its right trace's.
constexpr int CBaseLine = CLeftTrace, CHorizon = CRightTrace;

void ComputePlacement() {
    ComputeAngleA();
    d.Set(CS1, X[AS1] - CopyShift + 80, Y[AS1]);
    for (int i = 0; i < 4; ++i) d.Set(CFront + i, X[PlanFront + i] - CopyShift, Y[PlanFront + i]);
    const double m = d.Slope(CLeft, CFront);
    d.Set(CK, OnTrace(d.Stored(CS1), m), PlanBaseLineY);
    d.Set(CL, OnTrace(d.Stored(CS1), -1 / m), PlanBaseLineY);
    d.Set(CLeftTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CLeft)), Y[ABaseLine]);
    d.Set(CRightTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CRight)), Y[AHorizon]);
    d.Set(CFrontTop, X[CFront], Y[AFrontTop]);
    const Crossings cArcLCrossings = PointsAlong({X[CS1], Y[CS1]}, d.Slope(CS1, CLeft), 60);
    d.Set(CArcL, cArcLCrossings.a);
    const Crossings cArcRCrossings = PointsAlong({X[CS1], Y[CS1]}, d.Slope(CS1, CRight), 60);
    d.Set(CArcR, cArcRCrossings.a);
    const Pt k = {X[CK], Y[CHorizon]}, l = {X[CL], Y[CHorizon]};
    const Pt top = {X[CFront], Y[CFrontTop]}, bottom = {X[CFront], Y[CBaseLine]};
    d.Set(CLeftTop, PointAtX(k, Slope(k, top), X[CLeftTrace]));
    d.Set(CRightTop, PointAtX(l, Slope(l, top), X[CRightTrace]));
    d.Set(CLeftBottom, PointAtX(k, Slope(k, bottom), X[CLeftTrace]));
    d.Set(CRightBottom, PointAtX(l, Slope(l, bottom), X[CRightTrace]));
}

Pt CFoot() { return d.XOfYOf(CFront, CBaseLine); }
Pt CTop() { return d.XOfYOf(CFront, CFrontTop); }

// Link ticks 15 long up from the plan's k and down from the perspective's
// k at the x of entry i.
void LinkTicks(int i) {
    Line(d.XOfYOf(i, PlanBaseLineRightEnd), ShiftedBy(d.XOfYOf(i, PlanBaseLineRightEnd), 0, -15));
    Line(d.XOfYOf(i, ABaseLine), ShiftedBy(d.XOfYOf(i, ABaseLine), 0, 15));
}

void PlacementGiven() {
    ClearScreen();
    ComputePlacement();
    AnglePlan(5);
    Select(ThinPen(Black));
    SmoothArcAbout(d.At(CS1), 60, d.At(CArcR), d.At(CArcL));
    Select(ThinPen(Red));
    Line(d.XOfYOf(ARightTrace, ABaseLine), d.XOfYOf(ARightTrace, AHorizon));
    Line(d.XOfYOf(ALeftTrace, ABaseLine), d.XOfYOf(ALeftTrace, AHorizon));
    d.Line(CS1, CLeft);
    d.Line(CS1, CRight);
    Select(ThickPen(DarkBlue));
    Path({AFoot(), ATop(), d.At(ARightTop), d.At(ARightBottom), AFoot(), d.At(ALeftBottom), d.At(ALeftTop), ATop()});
    d.Path(ThickPen(DarkBlue), {CFront, CLeft, CBack, CRight, CFront});
    Select(ThinPen(DarkGreen));
    for (int i : {PlanFront, ARightTrace, ALeftTrace, CFront, CLeftTrace, CRightTrace}) LinkTicks(i);
    PrincipalRayA();
    Line(ATop(), AKOnHorizon());
    Line(ATop(), d.At(AL));
    Line(AFoot(), AKOnHorizon());
    Line(AFoot(), d.At(AL));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.At(AS1), d.XOfYOf(AS1, PlanBaseLineRightEnd), d.XOfYOf(AK, PlanBaseLineRightEnd),
          d.XOfYOf(AL, PlanBaseLineRightEnd), AKOnHorizon(), d.At(AL), APOnHorizon()},
         MarkR);
    Select(ThinPen(DarkBlue));
    d.Line(CS1, CK);
    d.Line(CS1, CL);
    Line(d.At(CS1), d.XOfYOf(CS1, PlanBaseLineRightEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.XOfYOf(CS1, PlanBaseLineRightEnd), d.At(CK), d.At(CL), d.At(CS1), d.XOfYOf(CK, CHorizon),
          d.XOfYOf(CL, CHorizon), d.XOfYOf(CS1, CHorizon)},
         MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(ARightTrace, PlanBaseLineRightEnd), d.XOfYOf(ALeftTrace, PlanBaseLineRightEnd), d.At(PlanFront),
          d.XOfYOf(ARightTrace, ABaseLine), d.XOfYOf(ALeftTrace, ABaseLine), AFoot(),
          d.XOfYOf(CLeftTrace, PlanBaseLineRightEnd), d.XOfYOf(CRightTrace, PlanBaseLineRightEnd), d.At(CFront),
          d.XOfYOf(CLeftTrace, CBaseLine), d.XOfYOf(CRightTrace, CBaseLine), CFoot()},
         MarkR);
    AngleLabelsA();
    VanishingLetters(AKOnHorizon(), d.At(AL), APOnHorizon(), -3);
    VanishingLetters(d.XOfYOf(CK, CHorizon), d.XOfYOf(CL, CHorizon), d.XOfYOf(CS1, CHorizon), -3);
    Labels(16, Italic,
           {LabelNear(d.At(CS1), -5, 4, "S"), LabelNear(d.At(CK), -5, -19, "K"), LabelNear(d.At(CL), -3, -19, "L"),
            LabelNear(d.XOfYOf(CS1, PlanBaseLineRightEnd), -14, 2, "P")});
    d.Labels(12, Times, Regular, {{CS1, 3, 11, "1"}});
    CaptionAt(80, 200, "(б)");
    CaptionAt(520, 205, "(а)");
    Text15_25Page5();
}

void PlacementFrontEdge() {
    Line(ThickPen(DarkBlue), CFoot(), CTop());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {CFoot()}, MarkR);
}

void PlacementEdgesToKL() {
    Select(ThinPen(Red));
    Line(d.XOfYOf(CLeftTrace, CBaseLine), d.XOfYOf(CLeftTrace, CHorizon));
    Line(d.XOfYOf(CRightTrace, CBaseLine), d.XOfYOf(CRightTrace, CHorizon));
    Select(ThinPen(DarkBlue));
    for (Pt from : {CFoot(), CTop()}) {
        Line(from, d.XOfYOf(CK, CHorizon));
        Line(from, d.XOfYOf(CL, CHorizon));
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {CFoot(), d.XOfYOf(CLeftTrace, CBaseLine), d.XOfYOf(CRightTrace, CBaseLine)}, MarkR);
}

void PlacementSideEdges() {
    d.Line(ThickPen(DarkBlue), CLeftTop, CLeftBottom);
    d.Line(CRightTop, CRightBottom);
}

void PlacementBlock() {
    Path(ThickPen(DarkBlue), {d.At(CLeftTop), CTop(), d.At(CRightTop)});
    Path({d.At(CLeftBottom), CFoot(), d.At(CRightBottom)});
    Dots(ThickPen(DarkBlue), ColorBrush(White), {CFoot()}, MarkR);
}

// Stage 3: the high horizon, from stage 2's entries 0-16.
constexpr int HFoot = 20, HHorizon = 21, HFrontTop = 22, HLeftBottom = 23, HRightBottom = 24, HLeftTop = 25,
              HRightTop = 26, HBackTop = 27;
// The high horizon keeps the viewpoint and the picture plane of (а): its P,
// K, L and the boundary rays' traces stand at the x of those of (а).
constexpr int HPrincipal = AS1, HVanishingK = AK, HVanishingL = AL, HLeftTrace = ALeftTrace, HRightTrace = ARightTrace;

// Its base line at y 180, its horizon 150 above.
constexpr double HighBaseLineY = 180, HighEyeHeight = 150;

void ComputeHighHorizon() {
    d.Set(HFoot, X[PlanFront], HighBaseLineY);
    d.Set(HHorizon, X[PlanFront], Y[HFoot] - HighEyeHeight);
    d.Set(HFrontTop, X[PlanFront], Y[HFoot] - StageBlockHeight * PlanScale);
    const Pt k = {X[HVanishingK], Y[HHorizon]}, l = {X[HVanishingL], Y[HHorizon]};
    const Pt bottom = d.Stored(HFoot), top = d.Stored(HFrontTop);
    d.Set(HLeftBottom, PointAtX(k, Slope(k, bottom), X[HLeftTrace]));
    d.Set(HRightBottom, PointAtX(l, Slope(l, bottom), X[HRightTrace]));
    d.Set(HLeftTop, PointAtX(k, Slope(k, top), X[HLeftTrace]));
    d.Set(HRightTop, PointAtX(l, Slope(l, top), X[HRightTrace]));
    d.Meet(HBackTop, HLeftTop, Slope(d.Stored(HLeftTop), l), HRightTop, Slope(d.Stored(HRightTop), k));
}

Pt HK() { return d.XOfYOf(HVanishingK, HHorizon); }
Pt HL() { return d.XOfYOf(HVanishingL, HHorizon); }

void HighHorizonFrame() {
    ComputeHighHorizon();
    // Perspective (б), the copy of the plan and the page go.
    WhiteRect(0, 0, 400, 600);
    WhiteRect(0, 0, 800, 200);
    d.Line(ThinPen(Black), Pt{400, Y[HFoot]}, Pt{LinesRight, Y[HFoot]});
    d.Line(Pt{400, Y[HHorizon]}, Pt{LinesRight, Y[HHorizon]});
    Select(ThinPen(DarkGreen));
    for (int i : {HRightTrace, HLeftTrace, PlanFront}) Line(d.XOfYOf(i, HFoot), ShiftedBy(d.XOfYOf(i, HFoot), 0, 10));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HK(), HL(), d.XOfYOf(HPrincipal, HHorizon)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(HRightTrace, HFoot), d.XOfYOf(HLeftTrace, HFoot), d.At(HFoot)},
         MarkR);
    VanishingLetters(HK(), HL(), d.XOfYOf(HPrincipal, HHorizon), -3);
    Labels(16, Italic, {LabelNear({0, 0}, 405, 34, "h"), LabelNear({0, 0}, 405, 162, "k")});
    CaptionAt(520, 120, "(б)");
    Text15_25Page6();
}

void HighFrontEdge() {
    d.Line(ThickPen(DarkBlue), HFoot, HFrontTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

void HighFrontToKL() {
    Select(ThinPen(DarkBlue));
    for (int from : {HFrontTop, HFoot}) {
        Line(d.At(from), HK());
        Line(d.At(from), HL());
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

void HighTraces() {
    Select(ThinPen(Red));
    Line(d.XOfYOf(HRightTrace, HFoot), d.XOfYOf(HRightTrace, HHorizon));
    Line(d.XOfYOf(HLeftTrace, HFoot), d.XOfYOf(HLeftTrace, HHorizon));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(HRightTrace, HFoot), d.XOfYOf(HLeftTrace, HFoot)}, MarkR);
}

void HighSideEdges() {
    d.Line(ThickPen(DarkBlue), HLeftBottom, HLeftTop);
    d.Line(HRightBottom, HRightTop);
}

void HighTopsToKL() {
    Line(ThinPen(DarkBlue), d.At(HLeftTop), HL());
    Line(d.At(HRightTop), HK());
}

void HighBlock() {
    d.Path(ThickPen(DarkBlue), {HFrontTop, HLeftTop, HBackTop, HRightTop, HFrontTop});
    d.Path(ThickPen(DarkBlue), {HLeftBottom, HFoot, HRightBottom});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFoot}, MarkR);
}

// ======================================================================
// Steps 40-69: the principal distance.  The plan: 0 S1; 1, 2 the outer
// corners of the right and the left wing's end; 3 right, 5 left ridge end;
// 4, 6 the inner corners of the ends; 7 the inner corner of the V, 8 its
// apex (9 on k), 9 the ridge's apex; 10 the 60-degree line from 1 at x 0,
// whose y places k'''; 11-18 the ends of k''', k'', k', k;
// 19-26 the points 2, 1, 4, 3, 6, 5, 7, 8 on them.  The perspective for k:
// 30 the base line (y), 31 the horizon (y), 32 P; 33, 34, 35 the points 7,
// 8, 9 on the base line; 36, 37, 41, 42 the carried feet of e2, e1, e6, e4;
// 38, 39 the outer corners; 50 K, 51 L; 52, 53, 54 the inner corners; 40
// the eave over 9 (y); 55-59 the eaves over 38, 39, 52, 53, 54; 60, 61 the
// ridge ends' secondary projections; 62, 63 the left height scale, 64 the
// ridge height there; 65, 66, 67 the same on the right; 68 the ridges'
// apex.
// ======================================================================
constexpr int VS1 = 0, E1 = 1, E2 = 2, E3 = 3, E4 = 4, E5 = 5, E6 = 6, E7 = 7, E8 = 8, E9 = 9, TraceLevel = 10;
constexpr int KTriplePrimeLeft = 11, KTriplePrimeRight = 12, KDoublePrimeLeft = 13, KDoublePrimeRight = 14,
              KPrimeLeft = 15, KPrimeRight = 16, KLeft = 17, KRight = 18;
constexpr int Point2 = 19, Point1 = 20, Point4 = 21, Point3 = 22, Point6 = 23, Point5 = 24, Point7 = 25, Point8 = 26;
constexpr int VBase = 30, VHorizon = 31, VP = 32, B7 = 33, B8 = 34, B9 = 35, F2 = 36, F1 = 37, F6 = 41, F4 = 42;
constexpr int OuterLeft = 38, OuterRight = 39, VK = 50, VL = 51, InnerLeft = 52, InnerRight = 53, InnerV = 54,
              Eave9 = 40;
constexpr int EaveOuterLeft = 55, EaveOuterRight = 56, EaveInnerLeft = 57, EaveInnerRight = 58, EaveInnerV = 59,
              RidgeFootLeft = 60, RidgeFootRight = 61;
constexpr int LeftScaleTop = 62, LeftScaleVanish = 63, LeftRidgeHeight = 64, RightScaleTop = 65, RightScaleVanish = 66,
              RightRidgeHeight = 67, RidgeApex = 68;
// The building's eaves stand 110 high (written 2.2 times 50), its ridges
// 140.
constexpr double EaveHeight = 2.2 * 50, RidgeHeight = 140;

void ComputeBuilding() {
    const double t = std::tan(Radians(105));
    d.Set(VS1, 150, 397);
    MeetLevel(d, E1, VS1, t, Y[VS1] - 280);
    MeetLevel(d, E2, VS1, -t, Y[VS1] - 300);
    d.Set(E3, X[E1] - 50, Y[E1]);
    d.Set(E4, X[E3], Y[E3] + 50);
    d.Set(E5, X[E2] + 50, Y[E2]);
    d.Set(E6, X[E5], Y[E5] + 50);
    const double m1 = d.Slope(E2, E6), m2 = d.Slope(E1, E4);
    d.Meet(E7, E6, -1 / m1, E4, -1 / m2);
    d.Meet(E8, E2, -1 / m1, E1, -1 / m2);
    d.Meet(E9, E5, -1 / m1, E3, -1 / m2);
    d.Set(TraceLevel, 0, Y[E1] + std::tan(Radians(60)) * (X[E1] - X[VS1]));
    d.Set(KTriplePrimeLeft, X[E2] - 20, Y[TraceLevel] - 50);
    d.Set(KTriplePrimeRight, X[E1] + 20, Y[KTriplePrimeLeft]);
    d.Set(KDoublePrimeLeft, X[KTriplePrimeLeft], Y[E4]);
    d.Set(KDoublePrimeRight, X[KTriplePrimeRight], Y[E4]);
    d.Set(KPrimeLeft, X[KTriplePrimeLeft] - 20, Y[E5] + 13);
    d.Set(KPrimeRight, X[KTriplePrimeRight] + 20, Y[KPrimeLeft]);
    d.Set(KLeft, X[KPrimeLeft] - 10, Y[E8]);
    d.Set(KRight, X[KPrimeRight] + 10, Y[E8]);
    // The boundary rays cross each trace: the left one at the odd number,
    // the right one at the even.
    const int crossings[][3] = {{KTriplePrimeLeft, Point1, Point2},
                                {KDoublePrimeLeft, Point3, Point4},
                                {KPrimeLeft, Point5, Point6},
                                {KLeft, Point7, Point8}};
    for (const auto& c : crossings) {
        MeetLevel(d, c[1], VS1, -t, Y[c[0]]);
        MeetLevel(d, c[2], VS1, t, Y[c[0]]);
    }
    // The perspective for k: plan x carried onto the base line by P.
    d.Set(VBase, 200, 510);
    d.Set(VHorizon, (X[KRight] - X[KLeft]) + 200 + 140, 510 - 50);
    d.Set(VP, (X[VBase] + X[VHorizon]) / 2 + 15, Y[VHorizon]);
    const auto carry = [](int into, int from) { d.Set(into, X[VP] - (150 - X[from]), Y[VBase]); };
    carry(B7, Point7);
    carry(B8, Point8);
    carry(B9, E8);
    carry(F2, E2);
    carry(F1, E1);
    carry(F6, E6);
    carry(F4, E4);
    PointAtX(d, OuterLeft, VP, d.Slope(VP, F2), X[B7]);
    PointAtX(d, OuterRight, VP, d.Slope(VP, F1), X[B8]);
    MeetLevel(d, VK, OuterRight, d.Slope(OuterRight, B9), Y[VHorizon]);
    MeetLevel(d, VL, OuterLeft, d.Slope(OuterLeft, B9), Y[VHorizon]);
    d.Meet(InnerLeft, VK, d.Slope(VK, OuterLeft), VP, d.Slope(VP, F6));
    d.Meet(InnerRight, VL, d.Slope(VL, OuterRight), VP, d.Slope(VP, F4));
    d.Meet(InnerV, VK, d.Slope(VK, InnerRight), VL, d.Slope(VL, InnerLeft));
    // The eave height 110 on the apex edge, carried along lines to K and L.
    d.Set(Eave9, X[B9], Y[VBase] - EaveHeight);
    PointAtX(d, EaveOuterLeft, VL, d.Slope(VL, Eave9), X[OuterLeft]);
    PointAtX(d, EaveOuterRight, VK, d.Slope(VK, Eave9), X[OuterRight]);
    PointAtX(d, EaveInnerLeft, VK, d.Slope(VK, EaveOuterLeft), X[InnerLeft]);
    PointAtX(d, EaveInnerRight, VL, d.Slope(VL, EaveOuterRight), X[InnerRight]);
    PointAtX(d, EaveInnerV, VL, d.Slope(VL, EaveInnerLeft), X[InnerV]);
    MeetLevel(d, RidgeFootLeft, VP, d.Slope(VP, InnerLeft), Y[OuterLeft]);
    MeetLevel(d, RidgeFootRight, VP, d.Slope(VP, InnerRight), Y[OuterRight]);
    // The ridge height 140 by two height scales with their own points on
    // the horizon.
    d.Set(LeftScaleTop, X[VBase] + 20, Y[VBase] - RidgeHeight);
    d.Set(LeftScaleVanish, X[LeftScaleTop] + 60, Y[VHorizon]);
    const Pt leftScaleAtCorner = IntersectLines({X[LeftScaleVanish], Y[LeftScaleVanish]},
                                                Slope(d.Stored(LeftScaleVanish), {X[LeftScaleTop], Y[VBase]}),
                                                {0, Y[OuterLeft]}, 0);
    PointAtX(d, LeftRidgeHeight, LeftScaleVanish, d.Slope(LeftScaleVanish, LeftScaleTop), leftScaleAtCorner.x);
    d.Set(RightScaleTop, X[VHorizon] + 10, Y[VBase] - RidgeHeight);
    d.Set(RightScaleVanish, X[RightScaleTop] - 60, Y[VHorizon]);
    const Pt rightScaleAtCorner = IntersectLines({X[RightScaleVanish], Y[RightScaleVanish]},
                                                 Slope(d.Stored(RightScaleVanish), {X[RightScaleTop], Y[VBase]}),
                                                 {0, Y[OuterRight]}, 0);
    PointAtX(d, RightRidgeHeight, RightScaleVanish, d.Slope(RightScaleVanish, RightScaleTop), rightScaleAtCorner.x);
    const Pt left = {X[RidgeFootLeft], Y[LeftRidgeHeight]}, right = {X[RidgeFootRight], Y[RightRidgeHeight]};
    const Pt ridgeApex = IntersectLines({X[VL], Y[VL]}, Slope(d.Stored(VL), left), {X[VK], Y[VK]},
                                        Slope(d.Stored(VK), right));
    d.Set(RidgeApex, ridgeApex.x, ridgeApex.y);
}

// The plan of the building, its principal ray and its boundary rays.
void BuildingPlan() {
    d.Path(ThickPen(DarkBlue), {E1, E3, E4, E1});
    d.Path(ThickPen(DarkBlue), {E2, E5, E6, E2});
    d.Path(ThickPen(DarkBlue), {E4, E7, E6});
    d.Path(ThickPen(DarkBlue), {E1, E8, E2});
    d.Path(ThickPen(DarkBlue), {E3, E9, E5});
    d.Line(E7, E8);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(VS1, Point7);
    d.Line(VS1, Point8);
    Line(d.At(VS1), d.XOfYOf(VS1, KLeft));
}

void PicturePlanePositions() {
    ComputeBuilding();
    ClearScreen();
    Select(ThickPen(Black));
    d.Line(KTriplePrimeLeft, KTriplePrimeRight);
    d.Line(KDoublePrimeLeft, KDoublePrimeRight);
    d.Line(KPrimeLeft, KPrimeRight);
    d.Line(KLeft, KRight);
    BuildingPlan();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point1, Point4, Point3, Point6, Point5, Point7, Point8},
           MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.At(VS1), d.XOfYOf(VS1, KLeft), d.XOfYOf(VS1, KPrimeLeft), d.XOfYOf(VS1, KDoublePrimeLeft),
          d.XOfYOf(VS1, KTriplePrimeLeft)},
         MarkR);
    d.Labels(16, Times, Italic,
             {{KLeft, 2, 4, "k"},
              {KPrimeLeft, 2, 4, "k'"},
              {KDoublePrimeLeft, -2, 4, "k''"},
              {KTriplePrimeLeft, -2, 4, "k'''"},
              {VS1, -3, 4, "S"}});
    d.Labels(12, Times, Regular, {{VS1, 6, 12, "1"}});
    d.Labels(14, Times, Regular,
             {{Point1, -7, 3, "1"},
              {Point2, 2, 3, "2"},
              {Point3, -7, 3, "3"},
              {Point4, 2, 3, "4"},
              {Point5, -7, 3, "5"},
              {Point6, 2, 3, "6"},
              {Point7, -7, 3, "7"},
              {Point8, 2, 3, "8"}});
    Text15_25Page7();
}

void BuildingFrame() {
    ClearScreen();
    d.Line(ThickPen(Black), KLeft, KRight);
    Select(ThinPen(Black));
    LineAcross(d.At(VBase).y);
    LineAcross(d.At(VHorizon).y);
    BuildingPlan();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point7, Point8, E8, B7, B8, B9}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(VS1), d.XOfYOf(VS1, KLeft), d.At(VP)}, MarkR);
    Labels(16, Italic,
           {LabelNear(d.At(KLeft), 2, 4, "k"), LabelNear(d.At(VS1), -3, 4, "S"),
            LabelNear(d.XOfYOf(VS1, KLeft), -3, -19, "P"), LabelNear(d.At(VP), -3, -19, "P"),
            LabelNear(d.At(Pt{10, Y[VBase]}), 0, 3, "k"), LabelNear(d.At(Pt{10, Y[VHorizon]}), 0, -18, "h")});
    d.Labels(12, Times, Regular, {{VS1, 6, 12, "1"}});
    d.Labels(14, Times, Regular,
             {{Point7, -7, 3, "7"},
              {Point8, 2, 3, "8"},
              {B7, -12, -13, "7"},
              {B8, 6, -13, "8"},
              {B9, 0, 3, "9"},
              {E8, -5, -15, "9"}});
    Text15_25Page8();
}

void Points7And8() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {B7, B8}) Line(d.XOfYOf(i, VHorizon), MovedBy(d.At(i), 0, 30));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B7, B8}, MarkR);
}

// The perpendiculars from plan corners a, b up to k, and the red marks at
// their feet on k and on the base line (fa, fb).
void PerpendicularsToK(int a, int b, int fa, int fb) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(d.At(a), d.XOfYOf(a, KLeft));
    Line(d.At(b), d.XOfYOf(b, KLeft));
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(b, KLeft), d.XOfYOf(a, KLeft), d.At(fb), d.At(fa)}, MarkR);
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
    d.Line(B9, OuterRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight, B9}, MarkR);
}

void OuterCornersToKL() {
    Select(ColorBrush(DarkBlue));
    d.Line(ThinPen(DarkBlue), OuterRight, VK);
    d.Line(OuterLeft, VL);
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
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(E4, KLeft), d.At(F4)}, MarkR);
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), VL, InnerRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerRight, OuterRight}, MarkR);
}

void InnerGroundEdges() {
    d.Line(ThickPen(DarkBlue), InnerRight, InnerV);
    d.Line(InnerLeft, InnerV);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerRight, InnerLeft, InnerV}, MarkR);
}

void VerticalEdgeAt9() {
    d.Line(ThickPen(DarkBlue), B9, Eave9);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B9}, MarkR);
}

void OuterVerticalEdges() {
    d.Line(ThickPen(DarkBlue), OuterLeft, EaveOuterLeft);
    d.Line(OuterRight, EaveOuterRight);
    d.Line(ThinPen(DarkBlue), EaveOuterLeft, VL);
    d.Line(EaveOuterRight, VK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight}, MarkR);
}

void InnerVerticalEdges() {
    d.Line(ThickPen(DarkBlue), InnerLeft, EaveInnerLeft);
    d.Line(InnerRight, EaveInnerRight);
    d.Line(ThinPen(DarkBlue), EaveInnerRight, VL);
    d.Line(EaveInnerLeft, VK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InnerLeft, InnerRight}, MarkR);
}

void InnerEavesToKL() {
    d.Line(ThinPen(DarkBlue), EaveInnerLeft, VL);
    d.Line(EaveInnerRight, VK);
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
    d.Line(OuterRight, RidgeFootRight);
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootLeft, RidgeFootRight}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OuterLeft, OuterRight}, MarkR);
}

// The ridge ends on the device: the secondary projection's x, the height
// scale's y.
Pt RidgeL() { return d.XOfYOf(RidgeFootLeft, LeftRidgeHeight); }
Pt RidgeR() { return d.XOfYOf(RidgeFootRight, RightRidgeHeight); }

// A height scale standing on the base line at the x of entry top, its own
// point on the horizon, and the ridge height carried to the depth of
// corner c (LeftHeightScale and LeftRidgeHeightCarried on the left,
// RightHeightScale and RightRidgeHeightCarried on the right).
void HeightScale(int top, int point) {
    Line(ThickPen(DarkBlue), d.XOfYOf(top, VBase), d.At(top));
    Line(ThinPen(DarkBlue), d.XOfYOf(top, VBase), d.At(point));
    d.Line(top, point);
}
void CarriedHeight(int top, int found, int c) {
    Line(ThinPen(DarkBlue), d.XOfYOf(top, VBase), d.XOfYOf(found, c));
    d.Line(top, found);
    Line(ThinPen(Red), d.At(c), d.XOfYOf(found, c));
    Line(ThickPen(DarkBlue), d.XOfYOf(found, c), d.At(found));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {c}, MarkR);
}

void LeftHeightScale() { HeightScale(LeftScaleTop, LeftScaleVanish); }
void LeftRidgeHeightCarried() { CarriedHeight(LeftScaleTop, LeftRidgeHeight, OuterLeft); }

void LeftRidgeEnd() {
    Line(ThinPen(Red), d.At(LeftRidgeHeight), RidgeL());
    Line(ThinPen(DarkGreen), d.At(RidgeFootLeft), RidgeL());
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootLeft}, MarkR);
}

void LeftGable() { Path(ThickPen(DarkBlue), {d.At(EaveOuterLeft), RidgeL(), d.At(EaveInnerLeft)}); }
void RightHeightScale() { HeightScale(RightScaleTop, RightScaleVanish); }
void RightRidgeHeightCarried() { CarriedHeight(RightScaleTop, RightRidgeHeight, OuterRight); }

void RightRidgeEnd() {
    Line(ThinPen(Red), d.At(RightRidgeHeight), RidgeR());
    Line(ThinPen(DarkGreen), d.At(RidgeFootRight), RidgeR());
    d.Dots(ThinPen(DarkGreen), ColorBrush(White), {RidgeFootRight}, MarkR);
}

void RightGable() { Path(ThickPen(DarkBlue), {d.At(EaveOuterRight), RidgeR(), d.At(EaveInnerRight)}); }

void RidgesToKL() {
    Line(ThinPen(DarkBlue), d.At(VK), RidgeR());
    Line(d.At(VL), RidgeL());
}

void Ridges() { Path(ThickPen(DarkBlue), {RidgeR(), d.At(RidgeApex), RidgeL()}); }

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

// ======================================================================
// Steps 70-78: a frontal perspective.  0 P; 1 the left arch's centre; 2, 3
// the front feet of the left opening's jambs, 4, 5 their back feet; 6 the
// top of the back left jamb; 8 the wall's upper left corner, 9 its right
// side (x); 10 the right arch's centre; 11, 12 the front feet of the right
// opening's jambs, 13 the back foot of its right jamb; 14 the right back
// arch's centre; 15 where the right back arch passes behind the right front
// arch; 30 the base line (y, kept from PicturePlanePositions), 31 the
// horizon (y), 32 the wall's bottom (y).
// ======================================================================
constexpr int FrontalP = 0, LeftArchCentre = 1, LeftFrontJamb1 = 2, LeftFrontJamb2 = 3, LeftBackJamb1 = 4,
              LeftBackJamb2 = 5, LeftBackJambTop = 6, WallTopLeft = 8, WallRight = 9, RightArchCentre = 10,
              RightFrontJamb1 = 11, RightFrontJamb2 = 12, RightBackJamb = 13, RightBackArchCentre = 14,
              BackArchCrossing = 15, FrontalHorizon = 31, WallBottom = 32;
// The wall stands on the building's base line; its openings are a quarter
// of the way from the front plane to P deep.
constexpr int WallBaseLine = VBase;
constexpr double ArchR = 55, OpeningDepthShare = 0.25;
double BackR() { return X[LeftArchCentre] - X[LeftBackJambTop]; }

void ComputeWall() {
    d.Set(FrontalHorizon, 0, Y[WallBaseLine] - 90);
    d.Set(FrontalP, 400, Y[FrontalHorizon]);
    d.Set(LeftArchCentre, 400, Y[WallBaseLine] - 150);
    d.Set(LeftFrontJamb1, X[LeftArchCentre] - ArchR, Y[WallBaseLine]);
    d.Set(LeftFrontJamb2, X[LeftArchCentre] + ArchR, Y[WallBaseLine]);
    Lerp(d, LeftBackJamb1, LeftFrontJamb1, FrontalP, OpeningDepthShare);
    Lerp(d, LeftBackJamb2, LeftFrontJamb2, FrontalP, OpeningDepthShare);
    const Pt leftJambTop = {X[LeftFrontJamb1], Y[LeftArchCentre]};
    d.Set(LeftBackJambTop, PointAt(leftJambTop, d.Stored(FrontalP), OpeningDepthShare));
    d.Set(WallTopLeft, X[LeftArchCentre] - ArchR - 40, Y[LeftArchCentre] - ArchR - 30);
    d.Set(WallRight, X[LeftArchCentre] + 220, 0);
    d.Set(WallBottom, 0, Y[WallBaseLine] + 30);
    d.Set(RightArchCentre, X[LeftArchCentre] + 130, Y[LeftArchCentre]);
    d.Set(RightFrontJamb1, X[RightArchCentre] - ArchR, Y[WallBaseLine]);
    d.Set(RightFrontJamb2, X[RightArchCentre] + ArchR, Y[WallBaseLine]);
    Lerp(d, RightBackJamb, RightFrontJamb2, FrontalP, OpeningDepthShare);
    Lerp(d, RightBackArchCentre, RightArchCentre, FrontalP, OpeningDepthShare);
    const Crossings archCrossings = IntersectCircles({X[RightArchCentre], Y[RightArchCentre]}, ArchR,
                                                     {X[RightBackArchCentre], Y[RightBackArchCentre]}, BackR());
    d.Set(BackArchCrossing, archCrossings.a);
}

Pt BackLeftCentre() { return d.XOfYOf(LeftArchCentre, LeftBackJambTop); }

// The wall's openings as drawn at true size: the front arches, the jambs
// and the sills.
void FrontOpenings() {
    Select(ThickPen(DarkBlue));
    Arch(d.At(LeftArchCentre), ArchR);
    Arch(d.At(RightArchCentre), ArchR);
    for (int j : {LeftFrontJamb1, LeftFrontJamb2, RightFrontJamb1, RightFrontJamb2})
        Line(d.XOfYOf(j, LeftArchCentre), d.At(j));
    d.Line(LeftFrontJamb1, LeftFrontJamb2);
    d.Line(RightFrontJamb1, RightFrontJamb2);
}

// The floors of the openings, from the front feet to the back plane.
void Floors() {
    d.Path(ThickPen(DarkBlue), {LeftFrontJamb1, LeftBackJamb1, LeftBackJamb2, LeftFrontJamb2});
    Path({d.At(RightFrontJamb2), d.At(RightBackJamb), d.XOfYOf(RightFrontJamb1, RightBackJamb)});
}

void WallGiven() {
    ComputeWall();
    ClearScreen();
    Select(ThinPen(Black));
    LineAcross(d.At(WallBaseLine).y);
    LineAcross(d.At(FrontalHorizon).y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FrontalP}, MarkR);
    d.Dots({LeftArchCentre, RightArchCentre}, 1.4);
    Path(ThickPen(DarkBlue), {d.XOfYOf(WallTopLeft, WallBottom), d.At(WallTopLeft), d.XOfYOf(WallRight, WallTopLeft),
                              d.XOfYOf(WallRight, WallBottom), d.XOfYOf(WallTopLeft, WallBottom)});
    FrontOpenings();
    Labels(16, Italic,
           {LabelNear(d.At(Pt{20, Y[WallBaseLine]}), 0, 3, "k"),
            LabelNear(d.At(Pt{20, Y[FrontalHorizon]}), 0, -18, "h"), LabelNear(d.At(FrontalP), -4, 5, "P")});
    Text15_25Page10();
}

void RaysToP() {
    Select(ThinPen(DarkBlue));
    for (Pt from : {d.At(LeftFrontJamb1), d.At(LeftFrontJamb2), d.At(RightArchCentre), d.At(LeftArchCentre),
                    d.XOfYOf(LeftFrontJamb1, LeftArchCentre), d.At(RightFrontJamb2)})
        Line(from, d.At(FrontalP));
}

void BackPlaneTrace() {
    Line(ThinPen(DarkBlue), d.XOfYOf(LeftFrontJamb1, LeftBackJamb1), d.XOfYOf(RightFrontJamb2, LeftBackJamb1));
}

void LeftBackJamb() { d.Line(ThickPen(DarkBlue), LeftBackJamb1, LeftBackJambTop); }

void BackPlaneTop() {
    Line(ThinPen(DarkBlue), d.At(LeftBackJambTop), d.XOfYOf(RightBackJamb, LeftBackJambTop));
    Select(ThickPen(DarkBlue));
    PathTo(d.At(RightBackJamb));
}

void LeftInnerBackJamb() { Line(ThickPen(DarkBlue), d.At(LeftBackJamb2), d.XOfYOf(LeftBackJamb2, LeftBackJambTop)); }

void BackArches() {
    Select(ThickPen(DarkBlue));
    Arch(BackLeftCentre(), BackR());
    Arch(d.At(RightBackArchCentre), BackR());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BackLeftCentre(), d.At(RightBackArchCentre)}, 1.4);
}

void FrontalResult() {
    Select(ThickPen(White));
    Arch(d.At(RightBackArchCentre), BackR());
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(d.XOfYOf(LeftFrontJamb1, LeftBackJamb1), d.At(LeftBackJamb1));
    Line(d.XOfYOf(RightFrontJamb2, LeftBackJamb1), d.At(RightBackJamb));
    Line(d.At(LeftBackJamb2), d.XOfYOf(RightFrontJamb1, LeftBackJamb1));
    Line(d.XOfYOf(LeftFrontJamb1, LeftBackJambTop), d.XOfYOf(RightBackJamb, LeftBackJambTop));
    // The lines to P that run on from the back feet are erased whole, from
    // the front feet they were drawn from: their back parts alone would not
    // cover the same pixels and would leave crumbs.
    for (Pt from : {d.XOfYOf(LeftFrontJamb1, LeftArchCentre), d.At(LeftFrontJamb1), d.At(LeftFrontJamb2),
                    d.At(RightFrontJamb2), d.At(LeftArchCentre), d.At(RightArchCentre)})
        Line(from, d.At(FrontalP));
    Dots({d.At(LeftArchCentre), d.At(RightArchCentre), BackLeftCentre(), d.At(RightBackArchCentre)}, 1.4);
    // The edges the erasing crossed are drawn again, the part of the right
    // back arch that the wall leaves in sight, and the mark of P.
    FrontOpenings();
    Floors();
    d.Line(LeftBackJamb1, LeftBackJambTop);
    Line(d.XOfYOf(RightBackJamb, LeftBackJambTop), d.At(RightBackJamb));
    Line(d.At(LeftBackJamb2), d.XOfYOf(LeftBackJamb2, LeftBackJambTop));
    Arch(BackLeftCentre(), BackR());
    SmoothArcAbout(d.At(RightBackArchCentre), BackR(), MovedBy(d.At(RightBackArchCentre), BackR(), 0),
                   d.At(BackArchCrossing));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FrontalP}, MarkR);
}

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

const Drawing& ill15_25::Points() { return d; }

void Illustration15_25() { RunStep(Steps); }
