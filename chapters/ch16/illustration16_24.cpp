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

// The slope of the trace of the ray plane, from L1 through A1, along which
// TraceOfRayPlane draws its arrowhead.
double TraceSlope() { return d.Slope(L1, A1); }

// The givens (the figure's measures at the scale FigureScale): the
// horizon's height and its vanishing points, Left and Right; the wall's
// near foot, its far foot's x, its height, the wall's end right of its
// near edge.  The balcony: K1 this share of the wall's foot from the near
// end, K this high above it, N this far left of K, the balcony's height
// over N, B this far left of C.  The light L, left of the drawing and
// above the horizon; the arrowhead on the trace of the ray plane at this x,
// those on the rays to A* and B* and to H* at these.
constexpr double FigureScale = 1.03;
constexpr double HorizonY = 300, LeftX = -100, RightX = 900;
constexpr double WallNearX = 350 * FigureScale, WallFootBelowHorizon = 200 * FigureScale;
constexpr double WallFarX = 100 * FigureScale, WallHeight = 200 * FigureScale, WallEndRight = 40 * FigureScale;
constexpr double K1Share = 0.3, KHeight = 130 * FigureScale, NLeftOfK = 110 * FigureScale;
constexpr double BalconyHeight = 80 * FigureScale, BLeftOfC = 55 * FigureScale;
constexpr double LX = -1600, LAboveHorizon = 1000;
constexpr double TraceArrowX = 80, RayArrowX = 70, RayToHArrowX = 50;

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
    d.Set(L1, P[L].x, P[Left].y);
    d.PointAtX(A1, Right, d.Slope(Right, K1), P[A].x);
    const double trace = TraceSlope();
    d.Set(Point1, Meet(d.Stored(L1), trace, d.Stored(Left), d.Slope(Left, WallNearLow)));
    d.PointAtX(AStar, L, d.Slope(L, A), P[Point1].x);
    d.PointAtX(BStar, L, d.Slope(L, B), P[Point1].x);
    d.Meet(HStar, L, d.Slope(L, H), Left, d.Slope(Left, AStar));
    d.Meet(LeavesBalcony, HStar, d.Slope(N, HStar), H, d.Slope(A, H));
    d.Set(Arrow1, PointAtX(d.Stored(L1), trace, TraceArrowX));
    d.PointAtX(ArrowA, L, d.Slope(L, AStar), RayArrowX);
    d.PointAtX(ArrowB, L, d.Slope(L, BStar), RayArrowX);
    d.PointAtX(ArrowH, L, d.Slope(L, HStar), RayToHArrowX);
}

// ------------------------------------------------------------ marks, labels
// The horizon in thin black, the rays and the trace in red with needles of
// radius NeedleRadius at their arrow points, the construction lines and
// the marks' outlines in the construction pen.
constexpr Pen HorizonPen = ThinPen(Black);
constexpr Brush MarkBrush = ColorBrush(White);
constexpr double NeedleRadius = 15, MarkRadius = 2.5;
constexpr double LetterHeight = 17, IndexHeight = 13, NumberHeight = 16;
// The horizon runs from the window's left edge to the wall's far foot and
// on from its near foot to HorizonEndX; its name h and the ray's "от  L"
// stand at design x on the horizon's level.
constexpr double HorizonEndX = 430;
constexpr Pt HorizonName = {10, 3}, RayName = {20, -100};

// K's name, written again over the shadows at the end.
constexpr TableLabel KName = {K, 7, -8, "K"};
const TableLabel GivenNames[] = {{A, -14, 3, "A"}, {B, -4, -20, "B"}, {C, 2, -20, "C"}, KName,
                                 {H, -8, 4, "H"},  {N, -17, -17, "N"}};
const TableLabel ShadowNames[] = {{AStar, -20, 3, "A*"}, {BStar, -7, -22, "B*"}, {HStar, -5, 5, "H*"}};
// The names with an index: K1 and A1.
const TableLabel K1Name[] = {{K1, 7, -18, "K"}}, K1Index[] = {{K1, 18, -10, "1"}};
const TableLabel A1Name[] = {{A1, -4, 4, "A"}}, A1Index[] = {{A1, 6, 12, "1"}};

// A label at design place `at` on the level of entry i.
FreeLabel Level(Pt at, int i, const char* text) { return {{0, P[i].y}, at.x, at.y, text}; }
void Marks(std::initializer_list<int> points) { d.Dots(BuildPen, MarkBrush, points, MarkRadius); }
void ShadowName(int shadow) { d.Labels(LetterHeight, Times, Italic, ShadowNames, {shadow}); }

// The ray from L to entry `to`, with its arrowhead, pointing away from L,
// about entry `arrow` on it.
void Ray(int arrow, int to) {
    Select(RayPen);
    DrawCircleNeedle(P[arrow].x, P[arrow].y, NeedleRadius, d.Slope(L, to), 0);
    d.Line(RayPen, L, to);
}

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.24  Тень  на  вертикальной  стене");
    ComputeBalcony();
    SelectTextColour(BlackText);
    d.Line(HorizonPen, Pt{0, P[Left].y}, Pt{P[WallFarLow].x, P[Left].y});
    d.Line(HorizonPen, Pt{P[WallNearLow].x, P[Left].y}, Pt{HorizonEndX, P[Left].y});
    d.Path(OutlinePen, {WallNearLow, WallFarLow, WallFarHigh, WallNearHigh, WallNearLow});
    d.Line(OutlinePen, WallNearLow, EndLow);
    d.Line(OutlinePen, WallNearHigh, EndHigh);
    d.Line(OutlinePen, C, B);
    d.Line(OutlinePen, K, A);
    d.Path(OutlinePen, {B, A, H, AboveH, B});
    d.Line(OutlinePen, C, K);
    d.Path(HiddenPen, {K, N, AboveN, C});
    d.Line(HiddenPen, N, H);
    d.Line(HiddenPen, AboveN, AboveH);
    Marks({K, N, C, B, A, H});
    d.Labels(LetterHeight, Times, Italic, {Level(HorizonName, Left, "h")});
    d.Labels(LetterHeight, Times, Italic, GivenNames);
    Text16_24Page1();
}

void EdgeKK1() {
    d.Line(BuildPen, K, K1);
    Marks({K, K1});
    d.Labels(LetterHeight, Times, Italic, K1Name);
    d.Labels(IndexHeight, Times, Regular, K1Index);
    Text16_24Page2();
}

void SecondaryProjectionA1() {
    d.Path(BuildPen, {K1, A1, A});
    Marks({K1, A1, A});
    d.Labels(LetterHeight, Times, Italic, A1Name);
    d.Labels(IndexHeight, Times, Regular, A1Index);
}

void TraceOfRayPlane() {
    d.Line(RayPen, L1, Point1);
    DrawCircleNeedle(P[Arrow1].x, P[Arrow1].y, NeedleRadius, TraceSlope(), 0);
    Marks({A1, Point1});
    d.Labels(NumberHeight, Times, Regular, {{Point1, -2, 4, "1"}});
    // "от  L" with its index, which follows the measured letter at every
    // size, 7 units lower.
    const SetFont letters = LabelRunFont(LetterHeight, Times, Italic),
                  index = LabelRunFont(IndexHeight, Times, Regular);
    d.SetLabelAbout(Pt{0, P[Point1].y}, 20, -10, {{letters, 0, "от  L"}, {index, 1, "1", 7}});
}

void ShadowOfA() {
    Ray(ArrowA, AStar);
    d.Line(BuildPen, AStar, Point1);
    Marks({AStar, A, Point1});
    d.Labels(LetterHeight, Times, Italic, {Level(RayName, Left, "от  L")});
    ShadowName(AStar);
}

void ShadowOfB() {
    Ray(ArrowB, BStar);
    d.Line(BuildPen, BStar, AStar);
    Marks({AStar, BStar, B});
    ShadowName(BStar);
}

void ShadowOfBC() {
    d.Line(BuildPen, BStar, C);
    Marks({BStar, C});
}

void ShadowOfH() {
    Ray(ArrowH, HStar);
    d.Line(BuildPen, AStar, HStar);
    Marks({HStar, BStar, AStar, H});
    ShadowName(HStar);
}

void ShadowOfHN() {
    d.Line(BuildPen, N, HStar);
    Marks({HStar, N});
}

void CastAndOwnShadow() {
    // The part of N-H* behind the balcony goes first, along the very line
    // ShadowOfHN drew, so that none of it stays; the fill and its outline
    // then give back the visible part from point 27 on.
    d.Line(ErasePen, N, HStar);
    // The cast shadow on the wall, then the balcony's side face turned from
    // the light and the wall's end face.
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({C, BStar, AStar, HStar, LeavesBalcony, A, K});
    Select(OwnPen);
    Select(OwnBrush);
    d.Polygon({K, A, B, C});
    d.Polygon({WallNearLow, WallNearHigh, EndHigh, EndLow});
    d.Path(OutlinePen, {B, A, H});
    d.Path(OutlinePen, {B, C, K, A});
    d.Path(OutlinePen, {EndHigh, WallNearHigh, WallNearLow, EndLow});
    d.Line(HiddenPen, K, N);
    d.Line(HiddenPen, AboveN, C);
    d.Line(RayPen, L, BStar);
    d.Line(RayPen, L, AStar);
    d.Line(BuildPen, K, K1);
    d.Line(BuildPen, A, A1);
    Marks({HStar, BStar, AStar, H, A, B, C, K, N});
    d.Labels(LetterHeight, Times, Italic, {KName});
}

const StepRoutine Steps[] = {
    Given,     EdgeKK1,    SecondaryProjectionA1, TraceOfRayPlane, ShadowOfA, ShadowOfB, ShadowOfBC,
    ShadowOfH, ShadowOfHN, CastAndOwnShadow};

}  // namespace

void Illustration16_24() { RunStep(Steps); }
