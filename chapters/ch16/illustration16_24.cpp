// Illustration 16.24: the shadow of a balcony on a vertical wall, in linear
// perspective with the sun in front of the viewer.  The light source L and
// its secondary projection L1 lie far to the left of the drawing.  The
// shadows of the front corners A and B are found with the ray plane through
// the vertical edge AB (its trace from L1 through A1 meets the wall's foot
// in point 1, the vertical through 1 carries A* and B*), the shadow of the
// edge AH runs to the vanishing point of AH, and the last step fills the
// cast shadow and the faces in own shadow.  The points are kept in design
// units in the drawing's own table (ch16_24.h).
#include "chapters/ch16/ch16_24.h"

namespace balcony {
PointTable<PointCount> P;
}  // namespace balcony
using namespace balcony;

namespace {

constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

const View d(CentredMarks, P, Projection::Plan);

// L1: the x of L on the horizon.
Pt L1() { return {P[L].x, P[Left].y}; }

// The slope of the trace of the ray plane, from L1 through A1, along which
// TraceOfRayPlane draws its arrowhead.
double TraceSlope() { return Slope(L1(), d.Stored(A1)); }

// The givens (the figure's measures at the scale FigureScale): the
// horizon's height and its vanishing points, Left and Right; the wall's
// near foot, its far foot's x, its height, the wall's end right of its
// near edge.  The balcony: K1 this share of the wall's foot from the near
// end, K this high above it, N this far left of K, the balcony's height
// over N, B this far left of C.  The light L, left of the drawing and
// above the horizon; the arrowhead on the trace of the ray plane at this x.
constexpr double FigureScale = 1.03;
constexpr double HorizonY = 300, LeftX = -100, RightX = 900;
constexpr double WallNearX = 350 * FigureScale, WallFootBelowHorizon = 200 * FigureScale;
constexpr double WallFarX = 100 * FigureScale, WallHeight = 200 * FigureScale, WallEndRight = 40 * FigureScale;
constexpr double K1Share = 0.3, KHeight = 130 * FigureScale, NLeftOfK = 110 * FigureScale;
constexpr double BalconyHeight = 80 * FigureScale, BLeftOfC = 55 * FigureScale;
constexpr double LX = -1600, LAboveHorizon = 1000;
constexpr double TraceArrowX = 80;

void ComputeBalcony() {
    d.Set(Left, LeftX, HorizonY);
    d.Set(Right, RightX, HorizonY);
    d.Set(WallNearLow, WallNearX, HorizonY + WallFootBelowHorizon);
    d.PointAtX(WallFarLow, Left, d.Slope(Left, WallNearLow), WallFarX);
    d.Set(WallFarHigh, P[WallFarLow].x, P[WallFarLow].y - WallHeight);
    d.PointAtX(WallNearHigh, Left, d.Slope(Left, WallFarHigh), P[WallNearLow].x);
    d.PointAtX(EndLow, Right, d.Slope(Right, WallNearLow), P[WallNearLow].x + WallEndRight);
    d.PointAtX(EndHigh, Right, d.Slope(Right, WallNearHigh), P[EndLow].x);

    d.PointAt(K1, WallNearLow, WallFarLow, K1Share);
    d.Set(K, P[K1].x, P[K1].y - KHeight);
    d.PointAtX(N, Left, d.Slope(Left, K), P[K].x - NLeftOfK);
    d.Set(AboveN, P[N].x, P[N].y - BalconyHeight);
    d.PointAtX(C, Left, d.Slope(Left, AboveN), P[K].x);
    d.PointAtX(B, Right, d.Slope(Right, C), P[C].x - BLeftOfC);
    d.PointAtX(A, Right, d.Slope(Right, K), P[B].x);
    d.Meet(H, A, d.Slope(Left, A), N, d.Slope(Right, N));
    d.Meet(AboveH, B, d.Slope(Left, B), AboveN, d.Slope(Right, AboveN));

    d.Set(L, LX, HorizonY - LAboveHorizon);
    d.PointAtX(A1, Right, d.Slope(Right, K1), P[A].x);
    const double trace = TraceSlope();
    d.Set(Point1, Meet(L1(), trace, d.Stored(Left), d.Slope(Left, WallNearLow)));
    d.PointAtX(AStar, L, d.Slope(L, A), P[Point1].x);
    d.PointAtX(BStar, L, d.Slope(L, B), P[Point1].x);
    d.Meet(HStar, L, d.Slope(L, H), Left, d.Slope(Left, AStar));
    d.Meet(LeavesBalcony, HStar, d.Slope(N, HStar), H, d.Slope(A, H));
    d.Set(Arrow1, PointAtX(L1(), trace, TraceArrowX));
}

// ------------------------------------------------------------ marks, labels
// A label at design x on the level of entry i.
FreeLabel Level(double x, int i, double dy, const char* text) { return {{0, P[i].y}, x, dy, text}; }

// The ray from L through entry i, with its arrowhead at design x on it.
void Ray(int arrow, int to, double x) {
    d.PointAtX(arrow, L, d.Slope(L, to), x);
    Select(ThinPen(Red));
    DrawCircleNeedle(P[arrow].x, P[arrow].y, 15, d.Slope(L, to), 0);  // the arrowhead, pointing away from L
    d.Line(L, to);
}

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.24  Тень  на  вертикальной  стене");
    ComputeBalcony();
    SelectTextColour(BlackText);
    d.Line(ThinPen(Black), Pt{0, P[Left].y}, Pt{P[WallFarLow].x, P[Left].y});
    d.Line(ThinPen(Black), Pt{P[WallNearLow].x, P[Left].y}, Pt{430, P[Left].y});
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
    d.Labels(17, Times, Italic, {Level(10, Left, 3, "h")});
    d.Labels(
        17, Times, Italic,
        {{A, -14, 3, "A"}, {B, -4, -20, "B"}, {C, 2, -20, "C"}, {K, 7, -8, "K"}, {H, -8, 4, "H"}, {N, -17, -17, "N"}});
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
    d.Line(ThinPen(Red), L1(), d.Stored(Point1));
    DrawCircleNeedle(P[Arrow1].x, P[Arrow1].y, 15, TraceSlope(), 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, Point1}, 2.5);
    d.Labels(16, Times, Regular, {{Point1, -2, 4, "1"}});
    // "от  L" with its index, which follows the measured letter at every
    // size, 7 units lower.
    const SetFont letters = LabelRunFont(17, Times, Italic), index = LabelRunFont(13, Times, Regular);
    d.SetLabelAbout(Pt{0, P[Point1].y}, 20, -10, {{letters, 0, "от  L"}, {index, 1, "1", 7}});
}

void ShadowOfA() {
    Ray(ArrowA, AStar, 70);
    d.Line(ThinPen(DarkBlue), AStar, Point1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AStar, A, Point1}, 2.5);
    d.Labels(17, Times, Italic, {Level(20, Left, -100, "от  L")});
    d.Labels(17, Times, Italic, {{AStar, -20, 3, "A*"}});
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
    // The part of N-H* behind the balcony goes first, along the very line
    // ShadowOfHN drew, so that none of it stays; the fill and its outline
    // then give back the visible part from point 27 on.
    d.Line(ThinPen(White), N, HStar);
    // The cast shadow on the wall, then the balcony's side face turned from
    // the light and the wall's end face.
    Select(ThinPen(Black));
    Select(CastBrush);
    d.Polygon({C, BStar, AStar, HStar, LeavesBalcony, A, K});
    Select(ThinPen(LightGrey));
    Select(OwnBrush);
    d.Polygon({K, A, B, C});
    d.Polygon({WallNearLow, WallNearHigh, EndHigh, EndLow});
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
