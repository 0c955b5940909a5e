// Illustration 16.24: the shadow of a balcony on a vertical wall, in linear
// perspective with the sun in front of the viewer.  The light source L and
// its secondary projection L1 lie far to the left of the drawing.  The
// shadows of the front corners A and B are found with the ray plane through
// the vertical edge AB (its trace from L1 through A1 meets the wall's foot
// in point 1, the vertical through 1 carries A* and B*), the shadow of the
// edge AH runs to the vanishing point of AH, and the last step fills the
// cast shadow and the faces in own shadow.  Points in design units in tx,
// ty, drawn from their device copy.
#include "chapters/ch16/ch16_24.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

// The slots of the point table.
// clang-format off
enum : int {
    Left = 0,        // the left vanishing point on the horizon h
    Right = 1,       // the right vanishing point
    WallNearLow = 2, WallFarLow, WallFarHigh, WallNearHigh,
    EndLow = 6, EndHigh,
    K1 = 8, K, N, AboveN, C, B, A, H, AboveH,
    L = 20,
    A1 = 22, Point1, AStar, BStar, HStar, LeavesBalcony,
    Arrow1 = 28, ArrowA, ArrowB, ArrowH,
    SlotCount = 32
};
// clang-format on

// L1: the x of L on the horizon.
Pt L1() { return DeviceXY(L, Left); }

// The slope of the last arrow drawn: the trace's at first, then each ray's
// from L; step 3 draws its arrowhead again.
double ArrowSlope;

void ComputeBalcony() {
    const double s = 1.03;
    d.Set(Left, -100, 300);
    d.Set(Right, 900, 300);
    d.Set(WallNearLow, 350 * s, 300 + 200 * s);
    PointAtX(d, WallFarLow, Left, d.Slope(Left, WallNearLow), 100 * s);
    d.Set(WallFarHigh, tx[WallFarLow], ty[WallFarLow] - 200 * s);
    PointAtX(d, WallNearHigh, Left, d.Slope(Left, WallFarHigh), tx[WallNearLow]);
    PointAtX(d, EndLow, Right, d.Slope(Right, WallNearLow), tx[WallNearLow] + 40 * s);
    PointAtX(d, EndHigh, Right, d.Slope(Right, WallNearHigh), tx[EndLow]);

    Lerp(d, K1, WallNearLow, WallFarLow, 0.3);
    d.Set(K, tx[K1], ty[K1] - 130 * s);
    PointAtX(d, N, Left, d.Slope(Left, K), tx[K] - 110 * s);
    d.Set(AboveN, tx[N], ty[N] - 80 * s);
    PointAtX(d, C, Left, d.Slope(Left, AboveN), tx[K]);
    PointAtX(d, B, Right, d.Slope(Right, C), tx[C] - 55 * s);
    PointAtX(d, A, Right, d.Slope(Right, K), tx[B]);
    d.Meet(H, A, d.Slope(Left, A), N, d.Slope(Right, N));
    d.Meet(AboveH, B, d.Slope(Left, B), AboveN, d.Slope(Right, AboveN));

    d.Set(L, -1600, 300 - 1000);
    PointAtX(d, A1, Right, d.Slope(Right, K1), tx[A]);
    // L1 stands on the horizon under L.
    const double l1x = tx[L], l1y = ty[Left];
    const double trace = Slope(l1x, l1y, tx[A1], ty[A1]);
    const Pt point1 = IntersectLines({l1x, l1y}, trace, {tx[Left], ty[Left]}, d.Slope(Left, WallNearLow));
    d.Set(Point1, point1.x, point1.y);
    PointAtX(d, AStar, L, d.Slope(L, A), tx[Point1]);
    PointAtX(d, BStar, L, d.Slope(L, B), tx[Point1]);
    d.Meet(HStar, L, d.Slope(L, H), Left, d.Slope(Left, AStar));
    d.Meet(LeavesBalcony, HStar, d.Slope(N, HStar), H, d.Slope(A, H));
    ArrowSlope = trace;
    d.Set(Arrow1, 80, l1y + trace * (80 - l1x));

    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ marks, labels
// A label at design x on the level of entry i.
OffsetLabel Level(double x, int i, double dy, const char* text) { return {0, DevicePt(i).y, x, dy, text}; }

// The ray from L through entry i, with its arrowhead at design x on it.
void Ray(int arrow, int to, double x) {
    ArrowSlope = d.Slope(L, to);
    PointAtX(d, arrow, L, d.Slope(L, to), x);
    Select(ThinPen(Red));
    DrawCircleNeedle(tx[arrow], ty[arrow], 15, ArrowSlope, 0);  // the arrowhead, pointing away from L
    Line(DevicePt(L), DevicePt(to));
}

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.24  Тень  на  вертикальной  стене");
    ComputeBalcony();
    SelectTextColour(BlackText);
    Line(ThinPen(Black), {0, DevicePt(Left).y}, {DevicePt(WallFarLow).x, DevicePt(Left).y});
    Line(ThinPen(Black), {DevicePt(WallNearLow).x, DevicePt(Left).y}, {Sx(430), DevicePt(Left).y});
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Path({DevicePt(WallNearLow), DevicePt(WallFarLow), DevicePt(WallFarHigh), DevicePt(WallNearHigh),
          DevicePt(WallNearLow)});
    Line(DevicePt(WallNearLow), DevicePt(EndLow));
    Line(DevicePt(WallNearHigh), DevicePt(EndHigh));
    Line(DevicePt(C), DevicePt(B));
    Line(DevicePt(K), DevicePt(A));
    Path({DevicePt(B), DevicePt(A), DevicePt(H), DevicePt(AboveH), DevicePt(B)});
    Line(DevicePt(C), DevicePt(K));
    Path(HiddenPen, {DevicePt(K), DevicePt(N), DevicePt(AboveN), DevicePt(C)});
    Line(DevicePt(N), DevicePt(H));
    Line(DevicePt(AboveN), DevicePt(AboveH));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(K), DevicePt(N), DevicePt(C), DevicePt(B), DevicePt(A), DevicePt(H)}, 2.5);
    Labels(17, Times, Italic,
           {Level(10, Left, 3, "h"), LabelNear(DevicePt(A), -14, 3, "A"), LabelNear(DevicePt(B), -4, -20, "B"),
            LabelNear(DevicePt(C), 2, -20, "C"), LabelNear(DevicePt(K), 7, -8, "K"), LabelNear(DevicePt(H), -8, 4, "H"),
            LabelNear(DevicePt(N), -17, -17, "N")});
    Text16_24Page1();
}

void EdgeKK1() {
    Line(ThinPen(DarkBlue), DevicePt(K), DevicePt(K1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K), DevicePt(K1)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(K1), 7, -18, "K")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(K1), 18, -10, "1")});
    Text16_24Page2();
}

void SecondaryProjectionA1() {
    Path(ThinPen(DarkBlue), {DevicePt(K1), DevicePt(A1), DevicePt(A)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K1), DevicePt(A1), DevicePt(A)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(A1), -4, 4, "A")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(A1), 6, 12, "1")});
}

void TraceOfRayPlane() {
    Line(ThinPen(Red), L1(), DevicePt(Point1));
    DrawCircleNeedle(tx[Arrow1], ty[Arrow1], 15, ArrowSlope, 0);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(Point1)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point1), -2, 4, "1")});
    // "от  L" with its index, which follows the measured letter at every
    // size, 7 units lower.
    const PageFont letters{Trunc(17 * Sy()), Times, Italic}, index{Trunc(13 * Sy()), Times, Regular};
    PrintRuns(Sx(20), DevicePt(Point1).y - Sy(10), {{letters, 0, "от  L"}, {index, 1, "1", 7}});
}

void ShadowOfA() {
    Ray(ArrowA, AStar, 70);
    Line(ThinPen(DarkBlue), DevicePt(AStar), DevicePt(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AStar), DevicePt(A), DevicePt(Point1)}, 2.5);
    Labels(17, Times, Italic, {Level(20, Left, -100, "от  L"), LabelNear(DevicePt(AStar), -20, 3, "A*")});
}

void ShadowOfB() {
    Ray(ArrowB, BStar, 70);
    Line(ThinPen(DarkBlue), DevicePt(BStar), DevicePt(AStar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AStar), DevicePt(BStar), DevicePt(B)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(BStar), -7, -22, "B*")});
}

void ShadowOfBC() {
    Line(ThinPen(DarkBlue), DevicePt(BStar), DevicePt(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BStar), DevicePt(C)}, 2.5);
}

void ShadowOfH() {
    Ray(ArrowH, HStar, 50);
    Line(ThinPen(DarkBlue), DevicePt(AStar), DevicePt(HStar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HStar), DevicePt(BStar), DevicePt(AStar), DevicePt(H)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(HStar), -5, 5, "H*")});
}

void ShadowOfHN() {
    Line(ThinPen(DarkBlue), DevicePt(N), DevicePt(HStar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(HStar), DevicePt(N)}, 2.5);
}

void CastAndOwnShadow() {
    // The cast shadow on the wall, the balcony's side face turned from the
    // light and the wall's end face, as lists of device corners.
    auto at = [](int i) { return PixelPoint(DevicePt(i)); };
    const POINT cast[] = {at(C), at(BStar), at(AStar), at(HStar), at(LeavesBalcony), at(A), at(K)};
    const POINT own[] = {at(K), at(A), at(B), at(C)};
    const POINT end[] = {at(WallNearLow), at(WallNearHigh), at(EndHigh), at(EndLow)};

    // The part of N-H* behind the balcony goes first, along the very line
    // step 8 drew, so that no pixel of it stays; the fill and its outline
    // then give back the visible part from point 27 on.
    Line(ThinPen(White), DevicePt(N), DevicePt(HStar));
    Select(ThinPen(Black));
    Select(CastBrush);
    DrawPolygon(cast);
    Select(ThinPen(LightGrey));
    Select(OwnBrush);
    DrawPolygon(own);
    DrawPolygon(end);
    Select(ThickPen(DarkBlue));
    Path({DevicePt(B), DevicePt(A), DevicePt(H)});
    Path({DevicePt(B), DevicePt(C), DevicePt(K), DevicePt(A)});
    Path({DevicePt(EndHigh), DevicePt(WallNearHigh), DevicePt(WallNearLow), DevicePt(EndLow)});
    Line(HiddenPen, DevicePt(K), DevicePt(N));
    Line(DevicePt(AboveN), DevicePt(C));
    Line(ThinPen(Red), DevicePt(L), DevicePt(BStar));
    Line(DevicePt(L), DevicePt(AStar));
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(K), DevicePt(K1));
    Line(DevicePt(A), DevicePt(A1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(HStar), DevicePt(BStar), DevicePt(AStar), DevicePt(H), DevicePt(A), DevicePt(B), DevicePt(C),
          DevicePt(K), DevicePt(N)},
         2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(K), 7, -8, "K")});
}

const StepRoutine Steps[] = {
    Given,     EdgeKK1,    SecondaryProjectionA1, TraceOfRayPlane, ShadowOfA, ShadowOfB, ShadowOfBC,
    ShadowOfH, ShadowOfHN, CastAndOwnShadow};

}  // namespace

void Illustration16_24() { RunStep(Steps); }
