// Illustration 16.24: the shadow of a balcony on a vertical wall, in linear
// perspective with the sun in front of the viewer.  The light source L and
// its secondary projection L1 lie far to the left of the drawing.  The
// shadows of the front corners A and B are found with the ray plane through
// the vertical edge AB (its trace from L1 through A1 meets the wall's foot
// in point 1, the vertical through 1 carries A* and B*), the shadow of the
// edge AH runs to the vanishing point of AH, and the last step fills the
// cast shadow and the faces in own shadow.  The points are kept in design
// units in the drawing's own table (ch16_24.h), each drawn at its whole
// device pixel.
#include "chapters/ch16/ch16_24.h"

namespace balcony {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace balcony
using namespace balcony;

namespace {

constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

const Drawing d(DesignUnitsOnPixels, X, Y);

// L1: the x of L on the horizon.
Pt L1() { return d.XOfYOf(L, Left); }

// The slope of the last arrow drawn: the trace's at first, then each ray's
// from L; step 3 draws its arrowhead again.
double ArrowSlope;

void ComputeBalcony() {
    const double s = 1.03;
    d.Set(Left, -100, 300);
    d.Set(Right, 900, 300);
    d.Set(WallNearLow, 350 * s, 300 + 200 * s);
    PointAtX(d, WallFarLow, Left, d.Slope(Left, WallNearLow), 100 * s);
    d.Set(WallFarHigh, X[WallFarLow], Y[WallFarLow] - 200 * s);
    PointAtX(d, WallNearHigh, Left, d.Slope(Left, WallFarHigh), X[WallNearLow]);
    PointAtX(d, EndLow, Right, d.Slope(Right, WallNearLow), X[WallNearLow] + 40 * s);
    PointAtX(d, EndHigh, Right, d.Slope(Right, WallNearHigh), X[EndLow]);

    Lerp(d, K1, WallNearLow, WallFarLow, 0.3);
    d.Set(K, X[K1], Y[K1] - 130 * s);
    PointAtX(d, N, Left, d.Slope(Left, K), X[K] - 110 * s);
    d.Set(AboveN, X[N], Y[N] - 80 * s);
    PointAtX(d, C, Left, d.Slope(Left, AboveN), X[K]);
    PointAtX(d, B, Right, d.Slope(Right, C), X[C] - 55 * s);
    PointAtX(d, A, Right, d.Slope(Right, K), X[B]);
    d.Meet(H, A, d.Slope(Left, A), N, d.Slope(Right, N));
    d.Meet(AboveH, B, d.Slope(Left, B), AboveN, d.Slope(Right, AboveN));

    d.Set(L, -1600, 300 - 1000);
    PointAtX(d, A1, Right, d.Slope(Right, K1), X[A]);
    // L1 stands on the horizon under L.
    const double l1x = X[L], l1y = Y[Left];
    const double trace = Slope(l1x, l1y, X[A1], Y[A1]);
    const Pt point1 = IntersectLines({l1x, l1y}, trace, {X[Left], Y[Left]}, d.Slope(Left, WallNearLow));
    d.Set(Point1, point1.x, point1.y);
    PointAtX(d, AStar, L, d.Slope(L, A), X[Point1]);
    PointAtX(d, BStar, L, d.Slope(L, B), X[Point1]);
    d.Meet(HStar, L, d.Slope(L, H), Left, d.Slope(Left, AStar));
    d.Meet(LeavesBalcony, HStar, d.Slope(N, HStar), H, d.Slope(A, H));
    ArrowSlope = trace;
    d.Set(Arrow1, 80, l1y + trace * (80 - l1x));
}

// ------------------------------------------------------------ marks, labels
// A label at design x on the level of entry i.
OffsetLabel Level(double x, int i, double dy, const char* text) { return {0, d.Y(i), x, dy, text}; }

// The ray from L through entry i, with its arrowhead at design x on it.
void Ray(int arrow, int to, double x) {
    ArrowSlope = d.Slope(L, to);
    PointAtX(d, arrow, L, d.Slope(L, to), x);
    Select(ThinPen(Red));
    DrawCircleNeedle(X[arrow], Y[arrow], 15, ArrowSlope, 0);  // the arrowhead, pointing away from L
    d.Line(L, to);
}

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.24  Тень  на  вертикальной  стене");
    ComputeBalcony();
    SelectTextColour(BlackText);
    Line(ThinPen(Black), {0, d.Y(Left)}, {d.X(WallFarLow), d.Y(Left)});
    Line(ThinPen(Black), d.XOfYOf(WallNearLow, Left), d.At(Pt{430, Y[Left]}));
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Path({WallNearLow, WallFarLow, WallFarHigh, WallNearHigh, WallNearLow});
    d.Line(WallNearLow, EndLow);
    d.Line(WallNearHigh, EndHigh);
    d.Line(C, B);
    d.Line(K, A);
    d.Path({B, A, H, AboveH, B});
    d.Line(C, K);
    d.Path(HiddenPen, {K, N, AboveN, C});
    d.Line(N, H);
    d.Line(AboveN, AboveH);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, N, C, B, A, H}, 2.5);
    Labels(17, Times, Italic,
           {Level(10, Left, 3, "h"), LabelNear(d.At(A), -14, 3, "A"), LabelNear(d.At(B), -4, -20, "B"),
            LabelNear(d.At(C), 2, -20, "C"), LabelNear(d.At(K), 7, -8, "K"), LabelNear(d.At(H), -8, 4, "H"),
            LabelNear(d.At(N), -17, -17, "N")});
    Text16_24Page1();
}

void EdgeKK1() {
    d.Line(ThinPen(DarkBlue), K, K1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, K1}, 2.5);
    d.Labels(17, Times, Italic, {{K1, 7, -18, "K"}});
    d.Labels(13, Times, Regular, {{K1, 18, -10, "1"}});
    Text16_24Page2();
}

void SecondaryProjectionA1() {
    d.Path(ThinPen(DarkBlue), {K1, A1, A});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, A1, A}, 2.5);
    d.Labels(17, Times, Italic, {{A1, -4, 4, "A"}});
    d.Labels(13, Times, Regular, {{A1, 6, 12, "1"}});
}

void TraceOfRayPlane() {
    Line(ThinPen(Red), L1(), d.At(Point1));
    DrawCircleNeedle(X[Arrow1], Y[Arrow1], 15, ArrowSlope, 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, Point1}, 2.5);
    d.Labels(16, Times, Regular, {{Point1, -2, 4, "1"}});
    // "от  L" with its index, which follows the measured letter at every
    // size, 7 units lower.
    const SetFont letters = LabelRunFont(17, Times, Italic), index = LabelRunFont(13, Times, Regular);
    PrintSetLabel(MovedBy(d.At(Pt{0, Y[Point1]}), 20, -10), {{letters, 0, "от  L"}, {index, 1, "1", 7}});
}

void ShadowOfA() {
    Ray(ArrowA, AStar, 70);
    d.Line(ThinPen(DarkBlue), AStar, Point1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AStar, A, Point1}, 2.5);
    Labels(17, Times, Italic, {Level(20, Left, -100, "от  L"), LabelNear(d.At(AStar), -20, 3, "A*")});
}

void ShadowOfB() {
    Ray(ArrowB, BStar, 70);
    d.Line(ThinPen(DarkBlue), BStar, AStar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AStar, BStar, B}, 2.5);
    d.Labels(17, Times, Italic, {{BStar, -7, -22, "B*"}});
}

void ShadowOfBC() {
    d.Line(ThinPen(DarkBlue), BStar, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BStar, C}, 2.5);
}

void ShadowOfH() {
    Ray(ArrowH, HStar, 50);
    d.Line(ThinPen(DarkBlue), AStar, HStar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HStar, BStar, AStar, H}, 2.5);
    d.Labels(17, Times, Italic, {{HStar, -5, 5, "H*"}});
}

void ShadowOfHN() {
    d.Line(ThinPen(DarkBlue), N, HStar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HStar, N}, 2.5);
}

void CastAndOwnShadow() {
    // The cast shadow on the wall, the balcony's side face turned from the
    // light and the wall's end face, as lists of device corners.
    auto at = [](int i) { return PixelPoint(d.At(i)); };
    const POINT cast[] = {at(C), at(BStar), at(AStar), at(HStar), at(LeavesBalcony), at(A), at(K)};
    const POINT own[] = {at(K), at(A), at(B), at(C)};
    const POINT end[] = {at(WallNearLow), at(WallNearHigh), at(EndHigh), at(EndLow)};

    // The part of N-H* behind the balcony goes first, along the very line
    // step 8 drew, so that no pixel of it stays; the fill and its outline
    // then give back the visible part from point 27 on.
    d.Line(ThinPen(White), N, HStar);
    Select(ThinPen(Black));
    Select(CastBrush);
    DrawPolygon(cast);
    Select(ThinPen(LightGrey));
    Select(OwnBrush);
    DrawPolygon(own);
    DrawPolygon(end);
    Select(ThickPen(DarkBlue));
    d.Path({B, A, H});
    d.Path({B, C, K, A});
    d.Path({EndHigh, WallNearHigh, WallNearLow, EndLow});
    d.Line(HiddenPen, K, N);
    d.Line(AboveN, C);
    d.Line(ThinPen(Red), L, BStar);
    d.Line(L, AStar);
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), K, K1);
    d.Line(A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {HStar, BStar, AStar, H, A, B, C, K, N}, 2.5);
    d.Labels(17, Times, Italic, {{K, 7, -8, "K"}});
}

const StepRoutine Steps[] = {
    Given,     EdgeKK1,    SecondaryProjectionA1, TraceOfRayPlane, ShadowOfA, ShadowOfB, ShadowOfBC,
    ShadowOfH, ShadowOfHN, CastAndOwnShadow};

}  // namespace

void Illustration16_24() { RunStep(Steps); }
