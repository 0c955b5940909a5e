// Illustration 15.25: how the picture plane and the viewpoint are chosen.
// A block given by its plan and elevation is put into perspective under a
// normal and a low horizon (steps 0-19); the angle of view (20-27), the
// position of the picture plane (28-32) and a high horizon (33-39); the
// principal distance over a building with a V-shaped plan, four positions
// of the picture plane and the perspective for the last (40-69); a frontal
// perspective of a wall with two arched openings (70-78).  Points in design
// units in tx, ty, drawn from their device copy; each stage computes its
// own at its first step.
#include <cmath>

#include "chapters/ch15/ch15_20.h"

namespace {

const Drawing d(DesignUnits);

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

// The upper half of the ellipse of semi-axes r * ScaleX, r * ScaleY about a
// device point: an arch.
void Arch(Pt centre, double r) { DrawEllipseArcBetweenSlopes(centre.x, centre.y, Sx(r), Sy(r), 0, 0, FirstToSecond); }
// The arc of radius r (times ScaleX across, ScaleY down, not truncated
// as the kit's CurveBox::AboutDevice truncates its box) about a device
// point, counter-clockwise from one device point to another.
void SmoothArcAbout(Pt centre, double r, Pt from, Pt to) {
    DrawArc(CurveBox::AboutDevice({centre.x, centre.y}, Sx(r), Sy(r)), {from.x, from.y}, {to.x, to.y});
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
//   left, 47 right, 48 back bottom.  50 the raised elevation's ground line
//   (y, device only).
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
constexpr int RaisedGround = 50;
// Both perspectives stand from x 400 to 690 (the plan's k1, from 10 to 300,
// carried by 390); the eye is 20 above the ground, the block 60 high.
constexpr double PerspectiveLeft = 400, PerspectiveRight = 300 - 10 + PerspectiveLeft;
constexpr double EyeHeight = 20, BlockHeight = 60;

void ComputeBlock() {
    d.Set(Front, 120, 445);
    d.Set(LeftC, tx[Front] - 30, 400);
    const double m = d.Slope(Front, LeftC);
    d.Set(RightC, tx[Front] + 80, ty[Front] - 80 / m);
    d.Meet(BackC, LeftC, -1 / m, RightC, m);
    d.Set(K1LeftEnd, 10, 445);
    d.Set(K1RightEnd, 300, 445);
    d.Set(P1, (tx[Front] + tx[LeftC]) / 2, 445);
    d.Set(S1, tx[P1], 540);
    d.Set(Ground, 10, ty[BackC] - 30);
    d.Set(Top, 300, ty[Ground] - BlockHeight);
    d.Meet(L1, S1, -1 / m, K1LeftEnd, 0);
    d.Meet(K1, S1, m, K1LeftEnd, 0);
    d.Meet(T3, RightC, m, K1LeftEnd, 0);
    d.Set(H2, 10, ty[Ground] - EyeHeight);
    // The normal horizon: every plan x carried by 390.
    const double carry = PerspectiveLeft - 10;
    d.Set(NormalBaseLine, PerspectiveLeft, ty[K1LeftEnd] + 80);
    d.Set(NormalHorizon, PerspectiveRight, ty[NormalBaseLine] - EyeHeight);
    d.Set(PNormalPerspective, tx[P1] + carry, ty[NormalHorizon]);
    d.Set(KNormalPerspective, tx[K1] + carry, ty[NormalHorizon]);
    d.Set(LNormalPerspective, tx[L1] + carry, ty[NormalHorizon]);
    d.Set(Point1NormalPerspective, tx[LeftC] + carry, ty[NormalBaseLine]);
    d.Set(Point2NormalPerspective, tx[Front] + carry, ty[NormalBaseLine]);
    d.Set(Point3NormalPerspective, tx[T3] + carry, ty[NormalBaseLine]);
    d.Meet(NormalLeftFoot, Point2NormalPerspective, d.Slope(Point2NormalPerspective, KNormalPerspective),
           Point1NormalPerspective, d.Slope(Point1NormalPerspective, PNormalPerspective));
    d.Meet(NormalBackFoot, KNormalPerspective, d.Slope(KNormalPerspective, Point3NormalPerspective), LNormalPerspective,
           d.Slope(LNormalPerspective, NormalLeftFoot));
    d.Meet(NormalRightFoot, LNormalPerspective, d.Slope(LNormalPerspective, Point2NormalPerspective),
           KNormalPerspective, d.Slope(KNormalPerspective, Point3NormalPerspective));
    d.Set(NormalFrontTop, tx[Point2NormalPerspective], ty[NormalBaseLine] - BlockHeight - 5);
    PointAtX(d, NormalLeftTop, KNormalPerspective, d.Slope(KNormalPerspective, NormalFrontTop), tx[NormalLeftFoot]);
    PointAtX(d, NormalRightTop, LNormalPerspective, d.Slope(LNormalPerspective, NormalFrontTop), tx[NormalRightFoot]);
    PointAtX(d, NormalBackTop, KNormalPerspective, d.Slope(KNormalPerspective, NormalRightTop), tx[NormalBackFoot]);
    // The low horizon, the plan carried by the same 390.
    d.Set(LowBaseLine, PerspectiveLeft, ty[K1LeftEnd] - 40);
    d.Set(LowHorizon, PerspectiveRight, ty[LowBaseLine] - EyeHeight);
    d.Set(PLowPerspective, tx[P1] + carry, ty[LowHorizon]);
    d.Set(KLowPerspective, tx[K1] + carry, ty[LowHorizon]);
    d.Set(LLowPerspective, tx[L1] + carry, ty[LowHorizon]);
    d.Set(Point1LowPerspective, tx[LeftC] + carry, ty[LowBaseLine]);
    d.Set(Point2LowPerspective, tx[Front] + carry, ty[LowBaseLine]);
    d.Set(Point3LowPerspective, tx[T3] + carry, ty[LowBaseLine]);
    d.Meet(LowLeftGround, Point2LowPerspective, d.Slope(Point2LowPerspective, KLowPerspective), Point1LowPerspective,
           d.Slope(Point1LowPerspective, PLowPerspective));
    d.Meet(LowBackGround, KLowPerspective, d.Slope(KLowPerspective, Point3LowPerspective), LLowPerspective,
           d.Slope(LLowPerspective, LowLeftGround));
    d.Meet(LowRightGround, LLowPerspective, d.Slope(LLowPerspective, Point2LowPerspective), KLowPerspective,
           d.Slope(KLowPerspective, Point3LowPerspective));
    d.Set(LowFrontBottom, tx[Point2LowPerspective], ty[LowHorizon] - 30);
    d.Set(LowFrontTop, tx[Point2LowPerspective], ty[LowFrontBottom] - BlockHeight);
    PointAtX(d, LowLeftTop, KLowPerspective, d.Slope(KLowPerspective, LowFrontTop), tx[LowLeftGround]);
    PointAtX(d, LowRightTop, LLowPerspective, d.Slope(LLowPerspective, LowFrontTop), tx[LowRightGround]);
    PointAtX(d, LowBackTop, KLowPerspective, d.Slope(KLowPerspective, LowRightTop), tx[LowBackGround]);
    PointAtX(d, LowLeftBottom, KLowPerspective, d.Slope(KLowPerspective, LowFrontBottom), tx[LowLeftGround]);
    PointAtX(d, LowRightBottom, LLowPerspective, d.Slope(LLowPerspective, LowFrontBottom), tx[LowRightGround]);
    PointAtX(d, LowBackBottom, KLowPerspective, d.Slope(KLowPerspective, LowRightBottom), tx[LowBackGround]);
    CopyTableToDevice(0, 99);
}

// The elevation's rectangle between the bottom (y of entry 8) and the top
// (y of 9), its front edge and its hidden back edge.
void Elevation() {
    Path(ThickPen(DarkBlue), {DeviceXY(LeftC, Ground), DeviceXY(RightC, Ground), DeviceXY(RightC, Top),
                              DeviceXY(LeftC, Top), DeviceXY(LeftC, Ground)});
    Line(DeviceXY(Front, Ground), DeviceXY(Front, Top));
    Line(DashedPen(Blue), DeviceXY(BackC, Ground), DeviceXY(BackC, Top));
}

void BlockGiven() {
    SetCaption("    15.25    Выбор  картинной  плоскости  и  точки  зрения");
    ComputeBlock();
    // The labels are black whether or not a page is printed.
    SelectTextColour(BlackText);
    Path(ThickPen(DarkBlue), {DevicePt(Front), DevicePt(LeftC), DevicePt(BackC), DevicePt(RightC), DevicePt(Front)});
    Elevation();
    Line(ThinPen(Black), DevicePt(Ground), DeviceXY(Top, Ground));
    Text15_25Page1();
}

void PictureTraceAndViewpoint() {
    Line(ThickPen(Black), DevicePt(K1LeftEnd), DevicePt(K1RightEnd));
    Line(ThinPen(Black), DevicePt(Ground), DeviceXY(Top, Ground));
    Line(DeviceXY(Ground, H2), DeviceXY(Top, H2));
    Path({DevicePt(P1), DevicePt(P1, 20, 40), DevicePt(P1, 40, 40)});
    Line(ThinPen(DarkBlue), DevicePt(P1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(S1), DeviceXY(P1, H2)}, MarkR);
    Labels(16, Italic,
           {LabelNear(DevicePt(Ground), 3, 3, "k"), LabelNear(DevicePt(K1LeftEnd), 3, 3, "k"),
            LabelNear(DevicePt(S1), 12, -10, "S"), LabelNear(DeviceXY(Ground, H2), 3, -20, "h"),
            LabelNear(DevicePt(P1), 25, 20, "P"), LabelNear(DeviceXY(P1, H2), -5, -23, "P")});
    Labels(12, Regular,
           {LabelNear(DevicePt(Ground), 11, 11, "2"), LabelNear(DevicePt(K1LeftEnd), 11, 11, "1"),
            LabelNear(DevicePt(S1), 20, -2, "1"), LabelNear(DeviceXY(Ground, H2), 11, -12, "2"),
            LabelNear(DevicePt(P1), 33, 28, "1"), LabelNear(DeviceXY(P1, H2), 3, -15, "2")});
}

void VanishingPointsKL() {
    Select(EmeraldPen);
    Line(DevicePt(L1), DevicePt(L1, 0, -15));
    Line(DevicePt(K1), DevicePt(K1, 0, -15));
    Line(DeviceXY(L1, H2), ShiftedBy(DeviceXY(L1, H2), 0, 13));
    Line(DeviceXY(K1, H2), ShiftedBy(DeviceXY(K1, H2), 0, 13));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(L1));
    Line(DevicePt(S1), DevicePt(K1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L1), DevicePt(K1), DeviceXY(L1, H2), DeviceXY(K1, H2)},
         MarkR);
    Line(DevicePt(LeftC), DeviceXY(LeftC, Front));
    Line(DevicePt(RightC), DevicePt(T3));
    Labels(16, Italic,
           {LabelNear(DevicePt(L1), 1, 2, "L"), LabelNear(DevicePt(K1), 5, -20, "K"),
            LabelNear(DeviceXY(L1, H2), -5, -23, "L"), LabelNear(DeviceXY(K1, H2), -5, -23, "K")});
    Labels(12, Regular,
           {LabelNear(DevicePt(L1), 9, 9, "1"), LabelNear(DevicePt(K1), 15, -13, "1"),
            LabelNear(DeviceXY(L1, H2), 4, -16, "2"), LabelNear(DeviceXY(K1, H2), 5, -16, "2")});
}

// The points 1, 2, 3 of the elevation's ground line at the y of entry g,
// with their numbers and index digits.
void ElevationPoints(int g) {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(Front, g), DeviceXY(LeftC, g), DeviceXY(T3, g)}, MarkR);
    Labels(14, Regular,
           {LabelNear(DeviceXY(Front, g), -5, 4, "2"), LabelNear(DeviceXY(LeftC, g), -5, 4, "1"),
            LabelNear(DeviceXY(T3, g), -5, 4, "3")});
    Labels(12, Regular,
           {LabelNear(DeviceXY(Front, g), 2, 9, "2"), LabelNear(DeviceXY(LeftC, g), 2, 9, "2"),
            LabelNear(DeviceXY(T3, g), 2, 9, "2")});
}

void BasePoints123() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(LeftC, Front), DevicePt(T3), DevicePt(Front), DevicePt(LeftC), DevicePt(RightC)}, MarkR);
    Labels(14, Regular,
           {LabelNear(DeviceXY(LeftC, Front), -5, 4, "1"), LabelNear(DevicePt(T3), -6, 4, "3"),
            LabelNear(DevicePt(Front), -4, 4, "2")});
    Labels(12, Regular,
           {LabelNear(DeviceXY(LeftC, Front), 1, 10, "1"), LabelNear(DevicePt(T3), 0, 10, "1"),
            LabelNear(DevicePt(Front), 2, 10, "1")});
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
    Line(ThickPen(Black), DevicePt(f.baseLine), DeviceXY(f.horizon, f.baseLine));
    Line(DeviceXY(f.baseLine, f.horizon), DevicePt(f.horizon));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(f.principal), DevicePt(f.vanishingK), DevicePt(f.vanishingL)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(f.point1), DevicePt(f.point2), DevicePt(f.point3)}, MarkR);
    Labels(16, Italic,
           {LabelNear(DevicePt(f.principal), f.principalLabel.x, f.principalLabel.y, "P"),
            LabelNear(DevicePt(f.vanishingK), f.vanishingKLabel.x, f.vanishingKLabel.y, "K"),
            LabelNear(DevicePt(f.vanishingL), f.vanishingLLabel.x, f.vanishingLLabel.y, "L"),
            LabelNear(DevicePt(f.horizon), -8, -18, "h"), LabelNear(DeviceXY(f.horizon, f.baseLine), -8, 3, "k")});
    Labels(14, Regular,
           {LabelNear(DevicePt(f.point1), -3, 4, "1"), LabelNear(DevicePt(f.point2), -3, 4, "2"),
            LabelNear(DevicePt(f.point3), -3, 4, "3")});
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
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point1NormalPerspective), DevicePt(Point2NormalPerspective), DevicePt(Point3NormalPerspective)},
         MarkR);
    Dots(ThickPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point2NormalPerspective), DevicePt(NormalLeftFoot), DevicePt(NormalBackFoot),
          DevicePt(NormalRightFoot)},
         MarkR);
}

void NormalFrontEdge() {
    Line(ThickPen(DarkBlue), DevicePt(Point2NormalPerspective), DeviceXY(Point2NormalPerspective, NormalFrontTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point2NormalPerspective)}, MarkR);
}

void NormalFrontTopToKL() {
    Line(ThinPen(DarkBlue), DeviceXY(Point2NormalPerspective, NormalFrontTop), DevicePt(LNormalPerspective));
    Line(DeviceXY(Point2NormalPerspective, NormalFrontTop), DevicePt(KNormalPerspective));
}

void NormalSideEdges() {
    Line(ThickPen(DarkBlue), DevicePt(NormalLeftFoot), DevicePt(NormalLeftTop));
    Line(DevicePt(NormalRightFoot), DevicePt(NormalRightTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NormalLeftFoot), DevicePt(NormalRightFoot)}, MarkR);
}

void NormalRightTopToK() { Line(ThinPen(DarkBlue), DevicePt(NormalRightTop), DevicePt(KNormalPerspective)); }

void NormalBackEdge() {
    Line(DashedPen(Blue), DevicePt(NormalBackFoot), DevicePt(NormalBackTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NormalBackFoot)}, MarkR);
}

void NormalLeftTopToBack() { Line(DashedPen(Blue), DevicePt(NormalLeftTop), DevicePt(NormalBackTop)); }

void NormalBlock() {
    // The construction lines that would cross the block's faces go.
    Line(ThinPen(White), DevicePt(NormalRightTop), DevicePt(KNormalPerspective));
    Line(DevicePt(KNormalPerspective), DevicePt(NormalRightFoot));
    Line(DevicePt(LNormalPerspective), DevicePt(NormalLeftFoot));
    Line(DashedPen(Blue), DevicePt(NormalRightTop), DevicePt(NormalBackTop));
    Line(DevicePt(NormalLeftFoot), DevicePt(NormalBackFoot));
    Line(DevicePt(NormalRightFoot), DevicePt(NormalBackFoot));
    Path(ThickPen(DarkBlue),
         {DevicePt(NormalLeftTop), DeviceXY(Point2NormalPerspective, NormalFrontTop), DevicePt(NormalRightTop)});
    Path(ThickPen(DarkBlue), {DevicePt(NormalLeftFoot), DevicePt(Point2NormalPerspective), DevicePt(NormalRightFoot)});
    Line(ThinPen(DarkBlue), DevicePt(NormalBackTop), DevicePt(KNormalPerspective));
    Line(DevicePt(KNormalPerspective), DevicePt(NormalBackFoot));
    Line(DevicePt(LNormalPerspective), DevicePt(NormalBackFoot));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point1NormalPerspective), DevicePt(Point2NormalPerspective), DevicePt(Point3NormalPerspective),
          DevicePt(NormalLeftFoot), DevicePt(NormalBackFoot), DevicePt(NormalRightFoot)},
         MarkR);
}

// The red Δ of the raising height, or its erasing in white.
void Delta(Pt at, COLORREF colour) { LabelsIn(colour, 15, Symbol, Regular, {LabelNear(at, 6, 10, "D")}); }

void LowFrame() {
    // The elevation of the raised block: bottom 45 higher, 65 high, its
    // ground line 50 below the bottom and the horizon 20 above that line.
    MoveDevicePt(Ground, {DevicePt(Ground).x, DevicePt(Ground).y - Sy(45)});
    MoveDevicePt(Top, {DevicePt(Top).x, DevicePt(Ground).y - Sy(65)});
    MoveDevicePt(RaisedGround, {DevicePt(RaisedGround).x, DevicePt(Ground).y + Sy(50)});
    MoveDevicePt(H2, {DevicePt(H2).x, DevicePt(RaisedGround).y - Sy(20)});
    // The first elevation goes with its labels; the rectangle ends above
    // the plan's back corner (y 346.667).
    WhiteRect(0, 190, 430, 345);
    Select(EmeraldPen);
    Line(DeviceXY(L1, H2), ShiftedBy(DeviceXY(L1, H2), 0, 13));
    Line(DeviceXY(K1, H2), ShiftedBy(DeviceXY(K1, H2), 0, 13));
    Line(ThickPen(Red), DeviceXY(Front, RaisedGround), DeviceXY(Front, Ground));
    Elevation();
    Line(ThinPen(Black), DevicePt(Ground), DeviceXY(Top, Ground));
    Line(ThickPen(Black), DeviceXY(Ground, RaisedGround), DeviceXY(Top, RaisedGround));
    Line(DeviceXY(Ground, H2), DeviceXY(Top, H2));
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
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DeviceXY(P1, H2), DeviceXY(L1, H2), DeviceXY(K1, H2)}, MarkR);
    Delta(DeviceXY(Front, Ground), RedText);
    SelectTextColour(BlackText);
    ElevationPoints(RaisedGround);
    const Pt g = DeviceXY(Ground, RaisedGround), h = DeviceXY(Ground, H2);
    Labels(16, Italic,
           {LabelNear(g, 3, 3, "k"), LabelNear(h, 3, -20, "h"), LabelNear(DeviceXY(P1, H2), -5, -23, "P"),
            LabelNear(DeviceXY(L1, H2), -5, -23, "L"), LabelNear(DeviceXY(K1, H2), -5, -23, "K")});
    Labels(12, Regular,
           {LabelNear(g, 11, 12, "2"), LabelNear(h, 11, -12, "2"), LabelNear(DeviceXY(P1, H2), 3, -15, "2"),
            LabelNear(DeviceXY(L1, H2), 4, -16, "2"), LabelNear(DeviceXY(K1, H2), 5, -16, "2")});
    CaptionAt(335, 420, "низкий  горизонт");
}

void LowFeetLines() {
    Select(ThinPen(DarkBlue));
    const int lines[][2] = {{Point2LowPerspective, KLowPerspective},
                            {Point1LowPerspective, PLowPerspective},
                            {Point3LowPerspective, KLowPerspective},
                            {Point2LowPerspective, LLowPerspective},
                            {LowLeftGround, LLowPerspective}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point2LowPerspective), DevicePt(LowLeftGround), DevicePt(LowBackGround), DevicePt(LowRightGround)},
         MarkR);
}

void LowFrontEdge() {
    Line(ThickPen(Red), DevicePt(Point2LowPerspective), DeviceXY(Point2LowPerspective, LowFrontBottom));
    Line(ThickPen(DarkBlue), DeviceXY(Point2LowPerspective, LowFrontBottom),
         DeviceXY(Point2LowPerspective, LowFrontTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point2LowPerspective)}, MarkR);
    // The colour stays red: no text follows until LowBackEdge.
    Delta(DeviceXY(Point2LowPerspective, LowFrontBottom), RedText);
}

void LowFrontToKL() {
    Line(ThinPen(Red), DeviceXY(Point2LowPerspective, LowFrontBottom), DevicePt(KLowPerspective));
    Line(DeviceXY(Point2LowPerspective, LowFrontBottom), DevicePt(LLowPerspective));
    Line(ThinPen(DarkBlue), DeviceXY(Point2LowPerspective, LowFrontTop), DevicePt(KLowPerspective));
    Line(DeviceXY(Point2LowPerspective, LowFrontTop), DevicePt(LLowPerspective));
}

void LowSideEdges() {
    Line(ThickPen(Red), DevicePt(LowLeftGround), DevicePt(LowLeftBottom));
    Line(DevicePt(LowRightGround), DevicePt(LowRightBottom));
    Line(ThickPen(DarkBlue), DevicePt(LowLeftBottom), DevicePt(LowLeftTop));
    Line(DevicePt(LowRightBottom), DevicePt(LowRightTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LowLeftGround), DevicePt(LowRightGround)}, MarkR);
}

void LowBackEdge() {
    // The Δ of the front edge goes first, printed again in white, so that
    // the line from the right bottom to K, which runs through it, stays
    // whole.
    Delta(DeviceXY(Point2LowPerspective, LowFrontBottom), RGB(255, 255, 255));
    SelectTextColour(BlackText);
    Line(ThinPen(Red), DevicePt(LowRightBottom), DevicePt(KLowPerspective));
    Line(ThinPen(DarkBlue), DevicePt(LowRightTop), DevicePt(KLowPerspective));
    Line(ThickPen(Red), DevicePt(LowBackGround), DevicePt(LowBackBottom));
    Line(DashedPen(Blue), DevicePt(LowBackBottom), DevicePt(LowBackTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LowBackGround)}, MarkR);
}

void LowBlock() {
    Line(ThinPen(White), DevicePt(LowRightTop), DevicePt(KLowPerspective));
    Line(ThinPen(DarkBlue), DevicePt(LowBackTop), DevicePt(KLowPerspective));
    Line(DashedPen(Blue), DevicePt(LowBackTop), DevicePt(LowLeftTop));
    Line(DevicePt(LowRightTop), DevicePt(LowBackTop));
    Path(ThickPen(DarkBlue),
         {DevicePt(LowBackBottom), DevicePt(LowLeftBottom), DeviceXY(Point2LowPerspective, LowFrontBottom),
          DevicePt(LowRightBottom), DevicePt(LowBackBottom)});
    Path({DevicePt(LowLeftTop), DeviceXY(Point2LowPerspective, LowFrontTop), DevicePt(LowRightTop)});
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
    d.Set(st.s1, s1x, PlanBaseLineY + (s1x - tx[PlanRight]) * std::tan(Radians(st.viewDegrees)));
    d.Set(st.k, OnTrace(d.Stored(st.s1), m), PlanBaseLineY - st.kDrop * PlanScale);
    d.Set(st.l, OnTrace(d.Stored(st.s1), -1 / m), ty[st.baseLine] - StageEyeHeight * PlanScale);
    d.Set(st.leftTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanLeft)), PlanBaseLineY);
    d.Set(st.rightTrace, OnTrace(d.Stored(st.s1), d.Slope(st.s1, PlanRight)), PlanBaseLineY);
    d.Set(st.frontTop, tx[PlanFront], ty[st.baseLine] - StageBlockHeight * PlanScale);
    const Pt k = {tx[st.k], ty[st.horizon]}, l = {tx[st.l], ty[st.horizon]};
    const Pt top = {tx[PlanFront], ty[st.frontTop]}, bottom = {tx[PlanFront], ty[st.baseLine]};
    d.Set(st.leftTop, PointAtX(k, Slope(k, top), tx[st.leftTrace]));
    d.Set(st.rightTop, PointAtX(l, Slope(l, top), tx[st.rightTrace]));
    d.Set(st.leftBottom, PointAtX(k, Slope(k, bottom), tx[st.leftTrace]));
    d.Set(st.rightBottom, PointAtX(l, Slope(l, bottom), tx[st.rightTrace]));
    d.Set(st.arc1, tx[st.s1] + st.arcRadius * std::cos(Radians(st.arcDegrees)),
          ty[st.s1] + st.arcRadius * std::sin(Radians(st.arcDegrees)));
    d.Set(st.arc2, 2 * tx[st.s1] - tx[st.arc1], ty[st.arc1]);
}

// Stage (а): the plan, then the normal angle of view.
void ComputeAngleA() {
    d.Set(PlanBaseLineRightEnd, LinesRight, PlanBaseLineY);
    d.Set(PlanFront, 670 + 25 * PlanScale, PlanBaseLineY);
    d.Set(PlanLeft, tx[PlanFront] - 100 * PlanScale, ty[PlanFront] - 70 * PlanScale);
    const double m = d.Slope(PlanLeft, PlanFront);
    d.Set(PlanBack, tx[PlanLeft] + 45 * PlanScale, ty[PlanLeft] - 45 * PlanScale / m);
    d.Meet(PlanRight, PlanBack, m, PlanFront, -1 / m);
    ComputeAngle(StageA, (tx[PlanLeft] + tx[PlanRight]) / 2);
}

// Stage (б): the wider angle, its viewpoint at the x of (а)'s.
void ComputeAngleB() {
    ComputeAngle(StageB, tx[AS1]);
    CopyTableToDevice(0, 99);
}

// The letters K, L and P of a perspective's vanishing points and principal
// point on its horizon; L's letter stands ldx units right of its point (3
// for L̄, whose bar begins there, -3 for L).
void VanishingLetters(Pt k, Pt l, Pt p, double ldx) {
    Labels(16, Italic, {LabelNear(k, -5, -19, "K"), LabelNear(l, ldx, -19, "L"), LabelNear(p, -3, -19, "P")});
}

// Perspective (а) on the device: its base line k (y of 6), its horizon
// (y of 7) and its vanishing points there.
Pt AKOnHorizon() { return DeviceXY(AK, AHorizon); }
Pt APOnHorizon() { return DeviceXY(AS1, AHorizon); }
Pt AFoot() { return DeviceXY(PlanFront, ABaseLine); }
Pt ATop() { return DeviceXY(PlanFront, AFrontTop); }

// The plan with S1 of (а), its rays and its angle of view (AngleOfView30,
// PlacementGiven).
void AnglePlan(double left) {
    Line(ThickPen(Black), Dev(left, PlanBaseLineY), DevicePt(PlanBaseLineRightEnd));
    Line(ThinPen(Black), Dev(left, ty[ABaseLine]), Dev(LinesRight, ty[ABaseLine]));
    Line(Dev(left, ty[AHorizon]), Dev(LinesRight, ty[AHorizon]));
    SmoothArcAbout(DevicePt(AS1), 60, DevicePt(AArc1), DevicePt(AArc2));
    Path(ThickPen(DarkBlue),
         {DevicePt(PlanFront), DevicePt(PlanLeft), DevicePt(PlanBack), DevicePt(PlanRight), DevicePt(PlanFront)});
    Line(ThinPen(Red), DevicePt(AS1), DevicePt(PlanLeft));
    Line(DevicePt(AS1), DevicePt(PlanRight));
}

// The principal ray of (а) with its gap for the angle's value, and S1-K,
// S1-L on the plan's k.
void PrincipalRayA() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(AS1), DevicePt(AS1, 0, -55));
    Line(DevicePt(AS1, 0, -80), DeviceXY(AS1, PlanBaseLineRightEnd));
    Line(DevicePt(AS1), DeviceXY(AK, PlanBaseLineRightEnd));
    Line(DevicePt(AS1), DeviceXY(AL, PlanBaseLineRightEnd));
}

void AngleLabelsA() {
    DegreeRingMark(DevicePt(AS1, 9, -74));
    SymbolAt(LabelNear(DevicePt(AS1), -7, -79, "30"));
    Labels(16, Italic,
           {LabelNear(DevicePt(AS1), -5, 4, "S"), LabelNear(DeviceXY(AK, PlanBaseLineRightEnd), -5, -19, "K"),
            LabelNear(DeviceXY(AL, PlanBaseLineRightEnd), -3, -19, "L"),
            LabelNear(DeviceXY(AS1, PlanBaseLineRightEnd), -14, 2, "P"), LabelNear({0, 0}, 405, 374, "k"),
            LabelNear({0, 0}, 405, 269, "k"), LabelNear({0, 0}, 405, 227, "h")});
    Labels(12, Regular, {LabelNear(DevicePt(AS1), 3, 11, "1")});
}

void AngleOfView30() {
    ClearScreen();
    ComputeAngleA();
    ComputeAngleB();
    AnglePlan(400);
    PrincipalRayA();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(AS1), DeviceXY(AS1, PlanBaseLineRightEnd), DeviceXY(AK, PlanBaseLineRightEnd),
          DeviceXY(AL, PlanBaseLineRightEnd)},
         MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(ALeftTrace), DevicePt(ARightTrace), DevicePt(PlanFront)},
         MarkR);
    AngleLabelsA();
    Text15_25Page2();
}

void AngleAFrontEdge() {
    Select(ThinPen(Red));
    Line(DeviceXY(ARightTrace, ABaseLine), DeviceXY(ARightTrace, AHorizon));
    Line(DeviceXY(ALeftTrace, ABaseLine), DeviceXY(ALeftTrace, AHorizon));
    Line(ThickPen(DarkBlue), AFoot(), ATop());
    Line(ThinPen(DarkBlue), AFoot(), AKOnHorizon());
    Line(AFoot(), DevicePt(AL));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {APOnHorizon(), AKOnHorizon(), DevicePt(AL)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(ARightTrace, ABaseLine), DeviceXY(ALeftTrace, ABaseLine), AFoot()}, MarkR);
    VanishingLetters(AKOnHorizon(), DevicePt(AL), APOnHorizon(), -3);
    CaptionAt(520, 205, "(а)");
}

void AngleATopToKL() {
    Line(ThinPen(DarkBlue), ATop(), AKOnHorizon());
    Line(ATop(), DevicePt(AL));
}

// The outline of (а): front top, right top, right bottom, front bottom,
// left bottom, left top, front top.
void OutlineA() {
    Path(ThickPen(DarkBlue), {ATop(), DevicePt(ARightTop), DevicePt(ARightBottom), AFoot(), DevicePt(ALeftBottom),
                              DevicePt(ALeftTop), ATop()});
}

void AngleABlock() {
    OutlineA();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {AFoot()}, MarkR);
}

// The bars of K̄ and L̄ at the height dy above the line through entry y.
void BarsKL(int y, double dy) {
    LabelBar(DeviceXY(BK, y), -5, 5, dy);
    LabelBar(DeviceXY(BL, y), 3, 13, dy);
}

void AngleOfView45() {
    Line(ThinPen(White), DevicePt(BS1, 0, -20), DevicePt(BS1, 0, -45));
    Select(ThinPen(Black));
    SmoothArcAbout(DevicePt(BS1), 25, DevicePt(BArc1), DevicePt(BArc2));
    Line(ThinPen(Red), DevicePt(BS1), DevicePt(PlanLeft));
    Line(DevicePt(BS1), DevicePt(PlanRight));
    Line(ThinPen(DarkBlue), DevicePt(BS1), DeviceXY(BK, PlanBaseLineRightEnd));
    Line(DevicePt(BS1), DeviceXY(BL, PlanBaseLineRightEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(BS1), DeviceXY(BK, PlanBaseLineRightEnd), DeviceXY(BL, PlanBaseLineRightEnd)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(BLeftTrace, PlanBaseLineRightEnd), DeviceXY(BRightTrace, PlanBaseLineRightEnd)}, MarkR);
    BarsKL(PlanBaseLineRightEnd, -19);
    Line(DevicePt(BS1), DevicePt(BS1, 50, 0));
    LabelBar(DevicePt(BS1), 35, 45, -20);
    DegreeRingMark(DevicePt(BS1, 10, -37));
    SymbolAt(LabelNear(DevicePt(BS1), -6, -42, "45"));
    Labels(16, Italic,
           {LabelNear(DevicePt(BS1), 35, -20, "S"), LabelNear(DeviceXY(BK, PlanBaseLineRightEnd), -5, -19, "K"),
            LabelNear(DeviceXY(BL, PlanBaseLineRightEnd), 3, -19, "L")});
    Labels(12, Regular, {LabelNear(DevicePt(BS1), 43, -12, "1")});
    Text15_25Page3();
}

Pt BFoot() { return DeviceXY(PlanFront, BBaseLine); }
Pt BTop() { return DeviceXY(PlanFront, BFrontTop); }

void AngleBFrontEdge() {
    Line(ThinPen(Black), Dev(450, ty[BBaseLine]), Dev(LinesRight, ty[BBaseLine]));
    Line(Dev(450, ty[BHorizon]), Dev(LinesRight, ty[BHorizon]));
    Select(ThinPen(Red));
    Line(DeviceXY(BLeftTrace, BBaseLine), DeviceXY(BLeftTrace, BHorizon));
    Line(DeviceXY(BRightTrace, BBaseLine), DeviceXY(BRightTrace, BHorizon));
    Line(ThickPen(DarkBlue), BFoot(), BTop());
    Line(ThinPen(DarkBlue), BFoot(), DeviceXY(BK, BHorizon));
    Line(BFoot(), DeviceXY(BL, BHorizon));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DeviceXY(BS1, BHorizon), DeviceXY(BK, BHorizon), DeviceXY(BL, BHorizon)}, MarkR);
    BarsKL(BHorizon, -19);
    Dots(ThinPen(Black), ColorBrush(White),
         {DeviceXY(BLeftTrace, BBaseLine), DeviceXY(BRightTrace, BBaseLine), BFoot()}, MarkR);
    VanishingLetters(DeviceXY(BK, BHorizon), DeviceXY(BL, BHorizon), DeviceXY(BS1, BHorizon), 3);
    Labels(16, Italic, {LabelNear({0, 0}, 455, 142, "k"), LabelNear({0, 0}, 455, 99, "h")});
    CaptionAt(520, 87, "(б)");
}

void AngleBTopToKL() {
    Line(ThinPen(DarkBlue), BTop(), DeviceXY(BK, BHorizon));
    Line(BTop(), DeviceXY(BL, BHorizon));
}

void AngleBBlock() {
    Path(ThickPen(DarkBlue), {BTop(), DevicePt(BLeftTop), DevicePt(BLeftBottom), BFoot(), DevicePt(BRightBottom),
                              DevicePt(BRightTop), BTop()});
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
    d.Set(CS1, tx[AS1] - CopyShift + 80, ty[AS1]);
    for (int i = 0; i < 4; ++i) d.Set(CFront + i, tx[PlanFront + i] - CopyShift, ty[PlanFront + i]);
    const double m = d.Slope(CLeft, CFront);
    d.Set(CK, OnTrace(d.Stored(CS1), m), PlanBaseLineY);
    d.Set(CL, OnTrace(d.Stored(CS1), -1 / m), PlanBaseLineY);
    d.Set(CLeftTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CLeft)), ty[ABaseLine]);
    d.Set(CRightTrace, OnTrace(d.Stored(CS1), d.Slope(CS1, CRight)), ty[AHorizon]);
    d.Set(CFrontTop, tx[CFront], ty[AFrontTop]);
    const Crossings cArcLCrossings = PointsAlong({tx[CS1], ty[CS1]}, d.Slope(CS1, CLeft), 60);
    d.Set(CArcL, cArcLCrossings.a);
    const Crossings cArcRCrossings = PointsAlong({tx[CS1], ty[CS1]}, d.Slope(CS1, CRight), 60);
    d.Set(CArcR, cArcRCrossings.a);
    const Pt k = {tx[CK], ty[CHorizon]}, l = {tx[CL], ty[CHorizon]};
    const Pt top = {tx[CFront], ty[CFrontTop]}, bottom = {tx[CFront], ty[CBaseLine]};
    d.Set(CLeftTop, PointAtX(k, Slope(k, top), tx[CLeftTrace]));
    d.Set(CRightTop, PointAtX(l, Slope(l, top), tx[CRightTrace]));
    d.Set(CLeftBottom, PointAtX(k, Slope(k, bottom), tx[CLeftTrace]));
    d.Set(CRightBottom, PointAtX(l, Slope(l, bottom), tx[CRightTrace]));
    CopyTableToDevice(0, 99);
}

Pt CFoot() { return DeviceXY(CFront, CBaseLine); }
Pt CTop() { return DeviceXY(CFront, CFrontTop); }

// Link ticks 15 long up from the plan's k and down from the perspective's
// k at the x of entry i.
void LinkTicks(int i) {
    Line(DeviceXY(i, PlanBaseLineRightEnd), ShiftedBy(DeviceXY(i, PlanBaseLineRightEnd), 0, -15));
    Line(DeviceXY(i, ABaseLine), ShiftedBy(DeviceXY(i, ABaseLine), 0, 15));
}

void PlacementGiven() {
    ClearScreen();
    ComputePlacement();
    AnglePlan(5);
    Select(ThinPen(Black));
    SmoothArcAbout(DevicePt(CS1), 60, DevicePt(CArcR), DevicePt(CArcL));
    Select(ThinPen(Red));
    Line(DeviceXY(ARightTrace, ABaseLine), DeviceXY(ARightTrace, AHorizon));
    Line(DeviceXY(ALeftTrace, ABaseLine), DeviceXY(ALeftTrace, AHorizon));
    Line(DevicePt(CS1), DevicePt(CLeft));
    Line(DevicePt(CS1), DevicePt(CRight));
    Select(ThickPen(DarkBlue));
    Path({AFoot(), ATop(), DevicePt(ARightTop), DevicePt(ARightBottom), AFoot(), DevicePt(ALeftBottom),
          DevicePt(ALeftTop), ATop()});
    Path(ThickPen(DarkBlue), {DevicePt(CFront), DevicePt(CLeft), DevicePt(CBack), DevicePt(CRight), DevicePt(CFront)});
    Select(ThinPen(DarkGreen));
    for (int i : {PlanFront, ARightTrace, ALeftTrace, CFront, CLeftTrace, CRightTrace}) LinkTicks(i);
    PrincipalRayA();
    Line(ATop(), AKOnHorizon());
    Line(ATop(), DevicePt(AL));
    Line(AFoot(), AKOnHorizon());
    Line(AFoot(), DevicePt(AL));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(AS1), DeviceXY(AS1, PlanBaseLineRightEnd), DeviceXY(AK, PlanBaseLineRightEnd),
          DeviceXY(AL, PlanBaseLineRightEnd), AKOnHorizon(), DevicePt(AL), APOnHorizon()},
         MarkR);
    Select(ThinPen(DarkBlue));
    Line(DevicePt(CS1), DevicePt(CK));
    Line(DevicePt(CS1), DevicePt(CL));
    Line(DevicePt(CS1), DeviceXY(CS1, PlanBaseLineRightEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DeviceXY(CS1, PlanBaseLineRightEnd), DevicePt(CK), DevicePt(CL), DevicePt(CS1), DeviceXY(CK, CHorizon),
          DeviceXY(CL, CHorizon), DeviceXY(CS1, CHorizon)},
         MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(ARightTrace, PlanBaseLineRightEnd), DeviceXY(ALeftTrace, PlanBaseLineRightEnd), DevicePt(PlanFront),
          DeviceXY(ARightTrace, ABaseLine), DeviceXY(ALeftTrace, ABaseLine), AFoot(),
          DeviceXY(CLeftTrace, PlanBaseLineRightEnd), DeviceXY(CRightTrace, PlanBaseLineRightEnd), DevicePt(CFront),
          DeviceXY(CLeftTrace, CBaseLine), DeviceXY(CRightTrace, CBaseLine), CFoot()},
         MarkR);
    AngleLabelsA();
    VanishingLetters(AKOnHorizon(), DevicePt(AL), APOnHorizon(), -3);
    VanishingLetters(DeviceXY(CK, CHorizon), DeviceXY(CL, CHorizon), DeviceXY(CS1, CHorizon), -3);
    Labels(16, Italic,
           {LabelNear(DevicePt(CS1), -5, 4, "S"), LabelNear(DevicePt(CK), -5, -19, "K"),
            LabelNear(DevicePt(CL), -3, -19, "L"), LabelNear(DeviceXY(CS1, PlanBaseLineRightEnd), -14, 2, "P")});
    Labels(12, Regular, {LabelNear(DevicePt(CS1), 3, 11, "1")});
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
    Line(DeviceXY(CLeftTrace, CBaseLine), DeviceXY(CLeftTrace, CHorizon));
    Line(DeviceXY(CRightTrace, CBaseLine), DeviceXY(CRightTrace, CHorizon));
    Select(ThinPen(DarkBlue));
    for (Pt from : {CFoot(), CTop()}) {
        Line(from, DeviceXY(CK, CHorizon));
        Line(from, DeviceXY(CL, CHorizon));
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {CFoot(), DeviceXY(CLeftTrace, CBaseLine), DeviceXY(CRightTrace, CBaseLine)}, MarkR);
}

void PlacementSideEdges() {
    Line(ThickPen(DarkBlue), DevicePt(CLeftTop), DevicePt(CLeftBottom));
    Line(DevicePt(CRightTop), DevicePt(CRightBottom));
}

void PlacementBlock() {
    Path(ThickPen(DarkBlue), {DevicePt(CLeftTop), CTop(), DevicePt(CRightTop)});
    Path({DevicePt(CLeftBottom), CFoot(), DevicePt(CRightBottom)});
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
    d.Set(HFoot, tx[PlanFront], HighBaseLineY);
    d.Set(HHorizon, tx[PlanFront], ty[HFoot] - HighEyeHeight);
    d.Set(HFrontTop, tx[PlanFront], ty[HFoot] - StageBlockHeight * PlanScale);
    const Pt k = {tx[HVanishingK], ty[HHorizon]}, l = {tx[HVanishingL], ty[HHorizon]};
    const Pt bottom = d.Stored(HFoot), top = d.Stored(HFrontTop);
    d.Set(HLeftBottom, PointAtX(k, Slope(k, bottom), tx[HLeftTrace]));
    d.Set(HRightBottom, PointAtX(l, Slope(l, bottom), tx[HRightTrace]));
    d.Set(HLeftTop, PointAtX(k, Slope(k, top), tx[HLeftTrace]));
    d.Set(HRightTop, PointAtX(l, Slope(l, top), tx[HRightTrace]));
    d.Meet(HBackTop, HLeftTop, Slope(d.Stored(HLeftTop), l), HRightTop, Slope(d.Stored(HRightTop), k));
    CopyTableToDevice(0, 99);
}

Pt HK() { return DeviceXY(HVanishingK, HHorizon); }
Pt HL() { return DeviceXY(HVanishingL, HHorizon); }

void HighHorizonFrame() {
    ComputeHighHorizon();
    // Perspective (б), the copy of the plan and the page go.
    WhiteRect(0, 0, 400, 600);
    WhiteRect(0, 0, 800, 200);
    Line(ThinPen(Black), Dev(400, ty[HFoot]), Dev(LinesRight, ty[HFoot]));
    Line(Dev(400, ty[HHorizon]), Dev(LinesRight, ty[HHorizon]));
    Select(ThinPen(DarkGreen));
    for (int i : {HRightTrace, HLeftTrace, PlanFront}) Line(DeviceXY(i, HFoot), ShiftedBy(DeviceXY(i, HFoot), 0, 10));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HK(), HL(), DeviceXY(HPrincipal, HHorizon)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(HRightTrace, HFoot), DeviceXY(HLeftTrace, HFoot), DevicePt(HFoot)}, MarkR);
    VanishingLetters(HK(), HL(), DeviceXY(HPrincipal, HHorizon), -3);
    Labels(16, Italic, {LabelNear({0, 0}, 405, 34, "h"), LabelNear({0, 0}, 405, 162, "k")});
    CaptionAt(520, 120, "(б)");
    Text15_25Page6();
}

void HighFrontEdge() {
    Line(ThickPen(DarkBlue), DevicePt(HFoot), DevicePt(HFrontTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HFoot)}, MarkR);
}

void HighFrontToKL() {
    Select(ThinPen(DarkBlue));
    for (int from : {HFrontTop, HFoot}) {
        Line(DevicePt(from), HK());
        Line(DevicePt(from), HL());
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HFoot)}, MarkR);
}

void HighTraces() {
    Select(ThinPen(Red));
    Line(DeviceXY(HRightTrace, HFoot), DeviceXY(HRightTrace, HHorizon));
    Line(DeviceXY(HLeftTrace, HFoot), DeviceXY(HLeftTrace, HHorizon));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(HRightTrace, HFoot), DeviceXY(HLeftTrace, HFoot)}, MarkR);
}

void HighSideEdges() {
    Line(ThickPen(DarkBlue), DevicePt(HLeftBottom), DevicePt(HLeftTop));
    Line(DevicePt(HRightBottom), DevicePt(HRightTop));
}

void HighTopsToKL() {
    Line(ThinPen(DarkBlue), DevicePt(HLeftTop), HL());
    Line(DevicePt(HRightTop), HK());
}

void HighBlock() {
    Path(ThickPen(DarkBlue),
         {DevicePt(HFrontTop), DevicePt(HLeftTop), DevicePt(HBackTop), DevicePt(HRightTop), DevicePt(HFrontTop)});
    Path(ThickPen(DarkBlue), {DevicePt(HLeftBottom), DevicePt(HFoot), DevicePt(HRightBottom)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HFoot)}, MarkR);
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
    MeetLevel(E1, VS1, t, ty[VS1] - 280);
    MeetLevel(E2, VS1, -t, ty[VS1] - 300);
    d.Set(E3, tx[E1] - 50, ty[E1]);
    d.Set(E4, tx[E3], ty[E3] + 50);
    d.Set(E5, tx[E2] + 50, ty[E2]);
    d.Set(E6, tx[E5], ty[E5] + 50);
    const double m1 = d.Slope(E2, E6), m2 = d.Slope(E1, E4);
    d.Meet(E7, E6, -1 / m1, E4, -1 / m2);
    d.Meet(E8, E2, -1 / m1, E1, -1 / m2);
    d.Meet(E9, E5, -1 / m1, E3, -1 / m2);
    d.Set(TraceLevel, 0, ty[E1] + std::tan(Radians(60)) * (tx[E1] - tx[VS1]));
    d.Set(KTriplePrimeLeft, tx[E2] - 20, ty[TraceLevel] - 50);
    d.Set(KTriplePrimeRight, tx[E1] + 20, ty[KTriplePrimeLeft]);
    d.Set(KDoublePrimeLeft, tx[KTriplePrimeLeft], ty[E4]);
    d.Set(KDoublePrimeRight, tx[KTriplePrimeRight], ty[E4]);
    d.Set(KPrimeLeft, tx[KTriplePrimeLeft] - 20, ty[E5] + 13);
    d.Set(KPrimeRight, tx[KTriplePrimeRight] + 20, ty[KPrimeLeft]);
    d.Set(KLeft, tx[KPrimeLeft] - 10, ty[E8]);
    d.Set(KRight, tx[KPrimeRight] + 10, ty[E8]);
    // The boundary rays cross each trace: the left one at the odd number,
    // the right one at the even.
    const int crossings[][3] = {{KTriplePrimeLeft, Point1, Point2},
                                {KDoublePrimeLeft, Point3, Point4},
                                {KPrimeLeft, Point5, Point6},
                                {KLeft, Point7, Point8}};
    for (const auto& c : crossings) {
        MeetLevel(c[1], VS1, -t, ty[c[0]]);
        MeetLevel(c[2], VS1, t, ty[c[0]]);
    }
    // The perspective for k: plan x carried onto the base line by P.
    d.Set(VBase, 200, 510);
    d.Set(VHorizon, (tx[KRight] - tx[KLeft]) + 200 + 140, 510 - 50);
    d.Set(VP, (tx[VBase] + tx[VHorizon]) / 2 + 15, ty[VHorizon]);
    const auto carry = [](int into, int from) { d.Set(into, tx[VP] - (150 - tx[from]), ty[VBase]); };
    carry(B7, Point7);
    carry(B8, Point8);
    carry(B9, E8);
    carry(F2, E2);
    carry(F1, E1);
    carry(F6, E6);
    carry(F4, E4);
    PointAtX(d, OuterLeft, VP, d.Slope(VP, F2), tx[B7]);
    PointAtX(d, OuterRight, VP, d.Slope(VP, F1), tx[B8]);
    MeetLevel(VK, OuterRight, d.Slope(OuterRight, B9), ty[VHorizon]);
    MeetLevel(VL, OuterLeft, d.Slope(OuterLeft, B9), ty[VHorizon]);
    d.Meet(InnerLeft, VK, d.Slope(VK, OuterLeft), VP, d.Slope(VP, F6));
    d.Meet(InnerRight, VL, d.Slope(VL, OuterRight), VP, d.Slope(VP, F4));
    d.Meet(InnerV, VK, d.Slope(VK, InnerRight), VL, d.Slope(VL, InnerLeft));
    // The eave height 110 on the apex edge, carried along lines to K and L.
    d.Set(Eave9, tx[B9], ty[VBase] - EaveHeight);
    PointAtX(d, EaveOuterLeft, VL, d.Slope(VL, Eave9), tx[OuterLeft]);
    PointAtX(d, EaveOuterRight, VK, d.Slope(VK, Eave9), tx[OuterRight]);
    PointAtX(d, EaveInnerLeft, VK, d.Slope(VK, EaveOuterLeft), tx[InnerLeft]);
    PointAtX(d, EaveInnerRight, VL, d.Slope(VL, EaveOuterRight), tx[InnerRight]);
    PointAtX(d, EaveInnerV, VL, d.Slope(VL, EaveInnerLeft), tx[InnerV]);
    MeetLevel(RidgeFootLeft, VP, d.Slope(VP, InnerLeft), ty[OuterLeft]);
    MeetLevel(RidgeFootRight, VP, d.Slope(VP, InnerRight), ty[OuterRight]);
    // The ridge height 140 by two height scales with their own points on
    // the horizon.
    d.Set(LeftScaleTop, tx[VBase] + 20, ty[VBase] - RidgeHeight);
    d.Set(LeftScaleVanish, tx[LeftScaleTop] + 60, ty[VHorizon]);
    const Pt leftScaleAtCorner = IntersectLines({tx[LeftScaleVanish], ty[LeftScaleVanish]},
                                                Slope(d.Stored(LeftScaleVanish), {tx[LeftScaleTop], ty[VBase]}),
                                                {0, ty[OuterLeft]}, 0);
    PointAtX(d, LeftRidgeHeight, LeftScaleVanish, d.Slope(LeftScaleVanish, LeftScaleTop), leftScaleAtCorner.x);
    d.Set(RightScaleTop, tx[VHorizon] + 10, ty[VBase] - RidgeHeight);
    d.Set(RightScaleVanish, tx[RightScaleTop] - 60, ty[VHorizon]);
    const Pt rightScaleAtCorner = IntersectLines({tx[RightScaleVanish], ty[RightScaleVanish]},
                                                 Slope(d.Stored(RightScaleVanish), {tx[RightScaleTop], ty[VBase]}),
                                                 {0, ty[OuterRight]}, 0);
    PointAtX(d, RightRidgeHeight, RightScaleVanish, d.Slope(RightScaleVanish, RightScaleTop), rightScaleAtCorner.x);
    const Pt left = {tx[RidgeFootLeft], ty[LeftRidgeHeight]}, right = {tx[RidgeFootRight], ty[RightRidgeHeight]};
    const Pt ridgeApex = IntersectLines({tx[VL], ty[VL]}, Slope(d.Stored(VL), left), {tx[VK], ty[VK]},
                                        Slope(d.Stored(VK), right));
    d.Set(RidgeApex, ridgeApex.x, ridgeApex.y);
    CopyTableToDevice(0, 99);
}

// The plan of the building, its principal ray and its boundary rays.
void BuildingPlan() {
    Path(ThickPen(DarkBlue), {DevicePt(E1), DevicePt(E3), DevicePt(E4), DevicePt(E1)});
    Path(ThickPen(DarkBlue), {DevicePt(E2), DevicePt(E5), DevicePt(E6), DevicePt(E2)});
    Path(ThickPen(DarkBlue), {DevicePt(E4), DevicePt(E7), DevicePt(E6)});
    Path(ThickPen(DarkBlue), {DevicePt(E1), DevicePt(E8), DevicePt(E2)});
    Path(ThickPen(DarkBlue), {DevicePt(E3), DevicePt(E9), DevicePt(E5)});
    Line(DevicePt(E7), DevicePt(E8));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(VS1), DevicePt(Point7));
    Line(DevicePt(VS1), DevicePt(Point8));
    Line(DevicePt(VS1), DeviceXY(VS1, KLeft));
}

void PicturePlanePositions() {
    ComputeBuilding();
    ClearScreen();
    Select(ThickPen(Black));
    Line(DevicePt(KTriplePrimeLeft), DevicePt(KTriplePrimeRight));
    Line(DevicePt(KDoublePrimeLeft), DevicePt(KDoublePrimeRight));
    Line(DevicePt(KPrimeLeft), DevicePt(KPrimeRight));
    Line(DevicePt(KLeft), DevicePt(KRight));
    BuildingPlan();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point2), DevicePt(Point1), DevicePt(Point4), DevicePt(Point3), DevicePt(Point6), DevicePt(Point5),
          DevicePt(Point7), DevicePt(Point8)},
         MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(VS1), DeviceXY(VS1, KLeft), DeviceXY(VS1, KPrimeLeft), DeviceXY(VS1, KDoublePrimeLeft),
          DeviceXY(VS1, KTriplePrimeLeft)},
         MarkR);
    Labels(16, Italic,
           {LabelNear(DevicePt(KLeft), 2, 4, "k"), LabelNear(DevicePt(KPrimeLeft), 2, 4, "k'"),
            LabelNear(DevicePt(KDoublePrimeLeft), -2, 4, "k''"), LabelNear(DevicePt(KTriplePrimeLeft), -2, 4, "k'''"),
            LabelNear(DevicePt(VS1), -3, 4, "S")});
    Labels(12, Regular, {LabelNear(DevicePt(VS1), 6, 12, "1")});
    Labels(14, Regular,
           {LabelNear(DevicePt(Point1), -7, 3, "1"), LabelNear(DevicePt(Point2), 2, 3, "2"),
            LabelNear(DevicePt(Point3), -7, 3, "3"), LabelNear(DevicePt(Point4), 2, 3, "4"),
            LabelNear(DevicePt(Point5), -7, 3, "5"), LabelNear(DevicePt(Point6), 2, 3, "6"),
            LabelNear(DevicePt(Point7), -7, 3, "7"), LabelNear(DevicePt(Point8), 2, 3, "8")});
    Text15_25Page7();
}

void BuildingFrame() {
    ClearScreen();
    Line(ThickPen(Black), DevicePt(KLeft), DevicePt(KRight));
    Select(ThinPen(Black));
    LineAcross(DevicePt(VBase).y);
    LineAcross(DevicePt(VHorizon).y);
    BuildingPlan();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point7), DevicePt(Point8), DevicePt(E8), DevicePt(B7), DevicePt(B8), DevicePt(B9)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(VS1), DeviceXY(VS1, KLeft), DevicePt(VP)}, MarkR);
    Labels(16, Italic,
           {LabelNear(DevicePt(KLeft), 2, 4, "k"), LabelNear(DevicePt(VS1), -3, 4, "S"),
            LabelNear(DeviceXY(VS1, KLeft), -3, -19, "P"), LabelNear(DevicePt(VP), -3, -19, "P"),
            LabelNear({Sx(10), DevicePt(VBase).y}, 0, 3, "k"), LabelNear({Sx(10), DevicePt(VHorizon).y}, 0, -18, "h")});
    Labels(12, Regular, {LabelNear(DevicePt(VS1), 6, 12, "1")});
    Labels(14, Regular,
           {LabelNear(DevicePt(Point7), -7, 3, "7"), LabelNear(DevicePt(Point8), 2, 3, "8"),
            LabelNear(DevicePt(B7), -12, -13, "7"), LabelNear(DevicePt(B8), 6, -13, "8"),
            LabelNear(DevicePt(B9), 0, 3, "9"), LabelNear(DevicePt(E8), -5, -15, "9")});
    Text15_25Page8();
}

void Points7And8() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {B7, B8}) Line(DeviceXY(i, VHorizon), DevicePt(i, 0, 30));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B7), DevicePt(B8)}, MarkR);
}

// The perpendiculars from plan corners a, b up to k, and the red marks at
// their feet on k and on the base line (fa, fb).
void PerpendicularsToK(int a, int b, int fa, int fb) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(DevicePt(a), DeviceXY(a, KLeft));
    Line(DevicePt(b), DeviceXY(b, KLeft));
    Dots(ThinPen(Red), ColorBrush(Red), {DeviceXY(b, KLeft), DeviceXY(a, KLeft), DevicePt(fb), DevicePt(fa)}, MarkR);
}

void OuterCornersToK() { PerpendicularsToK(E2, E1, F2, F1); }

void OuterCornerRays() {
    Line(DevicePt(VP), DevicePt(OuterLeft));
    Line(DevicePt(VP), DevicePt(OuterRight));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(VP)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OuterLeft), DevicePt(OuterRight)}, MarkR);
}

void GroundEdgesAt9() {
    Line(ThickPen(DarkBlue), DevicePt(B9), DevicePt(OuterLeft));
    Line(DevicePt(B9), DevicePt(OuterRight));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OuterLeft), DevicePt(OuterRight), DevicePt(B9)}, MarkR);
}

void OuterCornersToKL() {
    Select(ColorBrush(DarkBlue));
    Line(ThinPen(DarkBlue), DevicePt(OuterRight), DevicePt(VK));
    Line(DevicePt(OuterLeft), DevicePt(VL));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(VK), DevicePt(VL)}, MarkR);
    Labels(16, Italic, {LabelNear(DevicePt(VK), -3, -19, "K"), LabelNear(DevicePt(VL), -3, -19, "L")});
}

void InnerCornersToK() { PerpendicularsToK(E6, E4, F6, F4); }

void InnerLeftCorner() {
    Select(ColorBrush(Red));
    Line(ThinPen(Red), DevicePt(VP), DevicePt(InnerLeft));
    Line(ThickPen(DarkBlue), DevicePt(OuterLeft), DevicePt(InnerLeft));
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(VK), DevicePt(InnerLeft));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(InnerLeft), DevicePt(OuterLeft)}, MarkR);
}

void InnerRightCorner() {
    Line(ThickPen(DarkBlue), DevicePt(OuterRight), DevicePt(InnerRight));
    Select(ColorBrush(Red));
    Line(ThinPen(Red), DevicePt(VP), DevicePt(InnerRight));
    Dots(ThinPen(Red), ColorBrush(Red), {DeviceXY(E4, KLeft), DevicePt(F4)}, MarkR);
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(VL), DevicePt(InnerRight));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(InnerRight), DevicePt(OuterRight)}, MarkR);
}

void InnerGroundEdges() {
    Line(ThickPen(DarkBlue), DevicePt(InnerRight), DevicePt(InnerV));
    Line(DevicePt(InnerLeft), DevicePt(InnerV));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(InnerRight), DevicePt(InnerLeft), DevicePt(InnerV)}, MarkR);
}

void VerticalEdgeAt9() {
    Line(ThickPen(DarkBlue), DevicePt(B9), DevicePt(Eave9));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B9)}, MarkR);
}

void OuterVerticalEdges() {
    Line(ThickPen(DarkBlue), DevicePt(OuterLeft), DevicePt(EaveOuterLeft));
    Line(DevicePt(OuterRight), DevicePt(EaveOuterRight));
    Line(ThinPen(DarkBlue), DevicePt(EaveOuterLeft), DevicePt(VL));
    Line(DevicePt(EaveOuterRight), DevicePt(VK));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OuterLeft), DevicePt(OuterRight)}, MarkR);
}

void InnerVerticalEdges() {
    Line(ThickPen(DarkBlue), DevicePt(InnerLeft), DevicePt(EaveInnerLeft));
    Line(DevicePt(InnerRight), DevicePt(EaveInnerRight));
    Line(ThinPen(DarkBlue), DevicePt(EaveInnerRight), DevicePt(VL));
    Line(DevicePt(EaveInnerLeft), DevicePt(VK));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(InnerLeft), DevicePt(InnerRight)}, MarkR);
}

void InnerEavesToKL() {
    Line(ThinPen(DarkBlue), DevicePt(EaveInnerLeft), DevicePt(VL));
    Line(DevicePt(EaveInnerRight), DevicePt(VK));
}

void VerticalEdgeAtV() {
    Line(ThickPen(DarkBlue), DevicePt(InnerV), DevicePt(EaveInnerV));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(InnerV)}, MarkR);
}

void Eaves() {
    Path(ThickPen(DarkBlue),
         {DevicePt(EaveOuterLeft), DevicePt(EaveInnerLeft), DevicePt(EaveInnerV), DevicePt(EaveInnerRight),
          DevicePt(EaveOuterRight), DevicePt(Eave9), DevicePt(EaveOuterLeft)});
}

void RidgeFeet() {
    Line(ThickPen(DarkGreen), DevicePt(OuterLeft), DevicePt(RidgeFootLeft));
    Line(DevicePt(OuterRight), DevicePt(RidgeFootRight));
    Dots(ThinPen(DarkGreen), ColorBrush(White), {DevicePt(RidgeFootLeft), DevicePt(RidgeFootRight)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OuterLeft), DevicePt(OuterRight)}, MarkR);
}

// The ridge ends on the device: the secondary projection's x, the height
// scale's y.
Pt RidgeL() { return DeviceXY(RidgeFootLeft, LeftRidgeHeight); }
Pt RidgeR() { return DeviceXY(RidgeFootRight, RightRidgeHeight); }

// A height scale standing on the base line at the x of entry top, its own
// point on the horizon, and the ridge height carried to the depth of
// corner c (LeftHeightScale and LeftRidgeHeightCarried on the left,
// RightHeightScale and RightRidgeHeightCarried on the right).
void HeightScale(int top, int point) {
    Line(ThickPen(DarkBlue), DeviceXY(top, VBase), DevicePt(top));
    Line(ThinPen(DarkBlue), DeviceXY(top, VBase), DevicePt(point));
    Line(DevicePt(top), DevicePt(point));
}
void CarriedHeight(int top, int found, int c) {
    Line(ThinPen(DarkBlue), DeviceXY(top, VBase), DeviceXY(found, c));
    Line(DevicePt(top), DevicePt(found));
    Line(ThinPen(Red), DevicePt(c), DeviceXY(found, c));
    Line(ThickPen(DarkBlue), DeviceXY(found, c), DevicePt(found));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(c)}, MarkR);
}

void LeftHeightScale() { HeightScale(LeftScaleTop, LeftScaleVanish); }
void LeftRidgeHeightCarried() { CarriedHeight(LeftScaleTop, LeftRidgeHeight, OuterLeft); }

void LeftRidgeEnd() {
    Line(ThinPen(Red), DevicePt(LeftRidgeHeight), RidgeL());
    Line(ThinPen(DarkGreen), DevicePt(RidgeFootLeft), RidgeL());
    Dots(ThinPen(DarkGreen), ColorBrush(White), {DevicePt(RidgeFootLeft)}, MarkR);
}

void LeftGable() { Path(ThickPen(DarkBlue), {DevicePt(EaveOuterLeft), RidgeL(), DevicePt(EaveInnerLeft)}); }
void RightHeightScale() { HeightScale(RightScaleTop, RightScaleVanish); }
void RightRidgeHeightCarried() { CarriedHeight(RightScaleTop, RightRidgeHeight, OuterRight); }

void RightRidgeEnd() {
    Line(ThinPen(Red), DevicePt(RightRidgeHeight), RidgeR());
    Line(ThinPen(DarkGreen), DevicePt(RidgeFootRight), RidgeR());
    Dots(ThinPen(DarkGreen), ColorBrush(White), {DevicePt(RidgeFootRight)}, MarkR);
}

void RightGable() { Path(ThickPen(DarkBlue), {DevicePt(EaveOuterRight), RidgeR(), DevicePt(EaveInnerRight)}); }

void RidgesToKL() {
    Line(ThinPen(DarkBlue), DevicePt(VK), RidgeR());
    Line(DevicePt(VL), RidgeL());
}

void Ridges() { Path(ThickPen(DarkBlue), {RidgeR(), DevicePt(RidgeApex), RidgeL()}); }

void RidgeApexEdges() { Path(ThickPen(DarkBlue), {DevicePt(Eave9), DevicePt(RidgeApex), DevicePt(EaveInnerV)}); }

// The edges hidden behind the building's near walls.
void HiddenBuildingEdges(Pen pen) {
    Path(pen, {DevicePt(OuterLeft), DevicePt(B9), DevicePt(OuterRight)});
    Path(pen, {DevicePt(B9), DevicePt(Eave9), DevicePt(RidgeApex)});
    Path(pen, {DevicePt(EaveOuterLeft), DevicePt(Eave9), DevicePt(EaveOuterRight)});
}

void HiddenEdges() {
    HiddenBuildingEdges(ThickPen(White));
    HiddenBuildingEdges(DashedPen(Blue));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OuterLeft), DevicePt(OuterRight), DevicePt(B9)}, MarkR);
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
double BackR() { return tx[LeftArchCentre] - tx[LeftBackJambTop]; }

void ComputeWall() {
    d.Set(FrontalHorizon, 0, ty[WallBaseLine] - 90);
    d.Set(FrontalP, 400, ty[FrontalHorizon]);
    d.Set(LeftArchCentre, 400, ty[WallBaseLine] - 150);
    d.Set(LeftFrontJamb1, tx[LeftArchCentre] - ArchR, ty[WallBaseLine]);
    d.Set(LeftFrontJamb2, tx[LeftArchCentre] + ArchR, ty[WallBaseLine]);
    Lerp(d, LeftBackJamb1, LeftFrontJamb1, FrontalP, OpeningDepthShare);
    Lerp(d, LeftBackJamb2, LeftFrontJamb2, FrontalP, OpeningDepthShare);
    const Pt leftJambTop = {tx[LeftFrontJamb1], ty[LeftArchCentre]};
    d.Set(LeftBackJambTop, PointAt(leftJambTop, d.Stored(FrontalP), OpeningDepthShare));
    d.Set(WallTopLeft, tx[LeftArchCentre] - ArchR - 40, ty[LeftArchCentre] - ArchR - 30);
    d.Set(WallRight, tx[LeftArchCentre] + 220, 0);
    d.Set(WallBottom, 0, ty[WallBaseLine] + 30);
    d.Set(RightArchCentre, tx[LeftArchCentre] + 130, ty[LeftArchCentre]);
    d.Set(RightFrontJamb1, tx[RightArchCentre] - ArchR, ty[WallBaseLine]);
    d.Set(RightFrontJamb2, tx[RightArchCentre] + ArchR, ty[WallBaseLine]);
    Lerp(d, RightBackJamb, RightFrontJamb2, FrontalP, OpeningDepthShare);
    Lerp(d, RightBackArchCentre, RightArchCentre, FrontalP, OpeningDepthShare);
    const Crossings archCrossings = IntersectCircles({tx[RightArchCentre], ty[RightArchCentre]}, ArchR,
                                                     {tx[RightBackArchCentre], ty[RightBackArchCentre]}, BackR());
    d.Set(BackArchCrossing, archCrossings.a);
    CopyTableToDevice(0, 99);
}

Pt BackLeftCentre() { return DeviceXY(LeftArchCentre, LeftBackJambTop); }

// The wall's openings as drawn at true size: the front arches, the jambs
// and the sills.
void FrontOpenings() {
    Select(ThickPen(DarkBlue));
    Arch(DevicePt(LeftArchCentre), ArchR);
    Arch(DevicePt(RightArchCentre), ArchR);
    for (int j : {LeftFrontJamb1, LeftFrontJamb2, RightFrontJamb1, RightFrontJamb2})
        Line(DeviceXY(j, LeftArchCentre), DevicePt(j));
    Line(DevicePt(LeftFrontJamb1), DevicePt(LeftFrontJamb2));
    Line(DevicePt(RightFrontJamb1), DevicePt(RightFrontJamb2));
}

// The floors of the openings, from the front feet to the back plane.
void Floors() {
    Path(ThickPen(DarkBlue),
         {DevicePt(LeftFrontJamb1), DevicePt(LeftBackJamb1), DevicePt(LeftBackJamb2), DevicePt(LeftFrontJamb2)});
    Path({DevicePt(RightFrontJamb2), DevicePt(RightBackJamb), DeviceXY(RightFrontJamb1, RightBackJamb)});
}

void WallGiven() {
    ComputeWall();
    ClearScreen();
    Select(ThinPen(Black));
    LineAcross(DevicePt(WallBaseLine).y);
    LineAcross(DevicePt(FrontalHorizon).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(FrontalP)}, MarkR);
    Dots({DevicePt(LeftArchCentre), DevicePt(RightArchCentre)}, 1.4);
    Path(ThickPen(DarkBlue),
         {DeviceXY(WallTopLeft, WallBottom), DevicePt(WallTopLeft), DeviceXY(WallRight, WallTopLeft),
          DeviceXY(WallRight, WallBottom), DeviceXY(WallTopLeft, WallBottom)});
    FrontOpenings();
    Labels(16, Italic,
           {LabelNear({Sx(20), DevicePt(WallBaseLine).y}, 0, 3, "k"),
            LabelNear({Sx(20), DevicePt(FrontalHorizon).y}, 0, -18, "h"), LabelNear(DevicePt(FrontalP), -4, 5, "P")});
    Text15_25Page10();
}

void RaysToP() {
    Select(ThinPen(DarkBlue));
    for (Pt from : {DevicePt(LeftFrontJamb1), DevicePt(LeftFrontJamb2), DevicePt(RightArchCentre),
                    DevicePt(LeftArchCentre), DeviceXY(LeftFrontJamb1, LeftArchCentre), DevicePt(RightFrontJamb2)})
        Line(from, DevicePt(FrontalP));
}

void BackPlaneTrace() {
    Line(ThinPen(DarkBlue), DeviceXY(LeftFrontJamb1, LeftBackJamb1), DeviceXY(RightFrontJamb2, LeftBackJamb1));
}

void LeftBackJamb() { Line(ThickPen(DarkBlue), DevicePt(LeftBackJamb1), DevicePt(LeftBackJambTop)); }

void BackPlaneTop() {
    Line(ThinPen(DarkBlue), DevicePt(LeftBackJambTop), DeviceXY(RightBackJamb, LeftBackJambTop));
    Select(ThickPen(DarkBlue));
    PathTo(DevicePt(RightBackJamb));
}

void LeftInnerBackJamb() {
    Line(ThickPen(DarkBlue), DevicePt(LeftBackJamb2), DeviceXY(LeftBackJamb2, LeftBackJambTop));
}

void BackArches() {
    Select(ThickPen(DarkBlue));
    Arch(BackLeftCentre(), BackR());
    Arch(DevicePt(RightBackArchCentre), BackR());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BackLeftCentre(), DevicePt(RightBackArchCentre)}, 1.4);
}

void FrontalResult() {
    Select(ThickPen(White));
    Arch(DevicePt(RightBackArchCentre), BackR());
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(DeviceXY(LeftFrontJamb1, LeftBackJamb1), DevicePt(LeftBackJamb1));
    Line(DeviceXY(RightFrontJamb2, LeftBackJamb1), DevicePt(RightBackJamb));
    Line(DevicePt(LeftBackJamb2), DeviceXY(RightFrontJamb1, LeftBackJamb1));
    Line(DeviceXY(LeftFrontJamb1, LeftBackJambTop), DeviceXY(RightBackJamb, LeftBackJambTop));
    // The lines to P that run on from the back feet are erased whole, from
    // the front feet they were drawn from: their back parts alone would not
    // cover the same pixels and would leave crumbs.
    for (Pt from : {DeviceXY(LeftFrontJamb1, LeftArchCentre), DevicePt(LeftFrontJamb1), DevicePt(LeftFrontJamb2),
                    DevicePt(RightFrontJamb2), DevicePt(LeftArchCentre), DevicePt(RightArchCentre)})
        Line(from, DevicePt(FrontalP));
    Dots({DevicePt(LeftArchCentre), DevicePt(RightArchCentre), BackLeftCentre(), DevicePt(RightBackArchCentre)}, 1.4);
    // The edges the erasing crossed are drawn again, the part of the right
    // back arch that the wall leaves in sight, and the mark of P.
    FrontOpenings();
    Floors();
    Line(DevicePt(LeftBackJamb1), DevicePt(LeftBackJambTop));
    Line(DeviceXY(RightBackJamb, LeftBackJambTop), DevicePt(RightBackJamb));
    Line(DevicePt(LeftBackJamb2), DeviceXY(LeftBackJamb2, LeftBackJambTop));
    Arch(BackLeftCentre(), BackR());
    SmoothArcAbout(DevicePt(RightBackArchCentre), BackR(), DevicePt(RightBackArchCentre, BackR(), 0),
                   DevicePt(BackArchCrossing));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(FrontalP)}, MarkR);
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

void Illustration15_25() { RunStep(Steps); }
