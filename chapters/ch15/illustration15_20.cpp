// Illustration 15.20: the perspective of a schematised building, a square
// tower with a pyramid roof and a lower wing with a hipped roof, from its
// plan and its front view.  Stage 1 (ViewsGiven to RidgeFeetEH): the given
// views, the picture plane chosen so that the vanishing points L and F are
// distance points, the wing's base by the architects' method.  Stage 2
// (TowerGiven to OutlineEnlarged):
// the tower's base, the heights carried onto the picture plane by gauges,
// the wing's front roof slope meeting the tower's walls by secondary
// projections, the visible outline alone and then enlarged twice.  The
// whole construction is computed when the item opens, from the givens
// below, into the table of its own points.
#include "chapters/ch15/ch15_20.h"

#include <cmath>

namespace {

// The points of the construction.
// clang-format off
enum : int {
    // front view
    O2, A2, C2, TowerTL, TowerTR, M2, V2, E2, H2, N2, K2, A2Foot, C2Foot,
    // plan
    T1, M1, Q1, U1, V1, C1, A1, B1, E1, N1, H1, K1, WingLeft, WingBack,
    // the picture plane in the plan
    G, K1Low, K1High, Point1, P1, S1, L1, F1, Point2, Point3, Point4, Point5, Point6, Point7, Point8,
    // the points 1 to 8 carried onto k
    OnK1, OnK2, OnK3, OnK4, OnK5, OnK6, OnK7, OnK8,
    // the picture
    KLeft, KRight, HLeft, HRight, P1Image, P, L, F,
    A1Image, C1Image, B1Image, D1Image, MidCD, MidAB, E1Image, H1Image, M1Image, T1Image, U1Image, Q1Image,
    O1Image,
    // heights by gauges
    EaveFoot, EaveTop, A, C, B, D, RidgeFoot, RidgeTop, E, H, TowerFoot, TowerTop, MTop, TTop, QTop, UTop,
    ApexFoot, ApexTop, V,
    // the roof meeting the tower
    R1Image, N1Image, R, N, M, K, QOnEH, TOnCH,
    // the gauges themselves and the front view's true heights
    Gauge1Foot, Gauge1Top, Gauge2Foot, Gauge2Top, Gauge3Top, Gauge4Top,
    True1Foot, True1Top, True2Foot, True2Top, True3Foot, True3Top, True4Foot, True4Top,
    SingleCount
};
// clang-format on
// The corners of the right-angle signs at the points 3, 7 and 8 (see
// SetRightAngleCorners).
constexpr PointFamily SignAt3{SingleCount, 4}, SignAt7{SignAt3.End(), 4}, SignAt8{SignAt7.End(), 4};
constexpr int PointCount = SignAt8.End();
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
// The visible outline enlarged (OutlineEnlarged): each entry's image in
// the enlargement of the sheet about EnlargementCentre.
PointTable<PointCount> EnlargedPoints;
const View enlarged(CentredMarks, EnlargedPoints, Projection::Plan);

// ------------------------------------------------------------- the givens
// The front view, in modules of 7.2 design units from O'' at (30, 240) on
// its ground line: the wing's eaves 9 high, its corners A'' 27 and C'' 5
// right of O''; its ridge 4 above the eaves and 5 in from either end; the
// tower's wall meets the wing's roof, of slope 0.8, 2 above the eaves (M'');
// the tower 12 wide and 25 high, its pyramid 7.2 high.
constexpr double Module = 7.2;
constexpr Pt FrontOrigin = {30, 240};
constexpr double WingEave = 9, WingRightX = 27, WingLeftX = 5, RidgeAboveEave = 4, RidgeInset = 5;
constexpr double RoofSlope = 0.8, TowerWallOnRoof = 2, TowerWidth = 12, TowerAboveWall = 14, PyramidHeight = 7.2;
// The plan, in modules: the tower's front corner T1 17 below O'', the tower
// 12 deep; the wing's front 3 before the tower's, the wing 12.7 deep.
constexpr double PlanBelowFront = 17, TowerDepth = 12, WingBeforeTower = 3, WingDepth = 12.7;
// The picture plane: its trace k1 through G, 3.5 modules from A1 on the
// diagonal of the wing's corner, drawn 206 towards smaller x and 140
// towards larger (design units); S1 17 modules from P1 on the diagonal.
constexpr double GFromA1 = 3.5, TraceTowardsSmallerX = 206, TraceTowardsLargerX = 140, ViewingDistance = 17;
// The picture: k at y 530 from 20 right of k1's upper end to x 790, h 120
// above it, P1 200 right of k's start; the gauges 80 right of F and 30
// right of k's start, the ridge's gauge 13 modules high (the eaves' 9 and
// the ridge's 4) and the tower's 25.
constexpr double PictureBaseY = 530, PictureRight = 790, PictureLeftGap = 20, PictureEyeHeight = 120;
constexpr double P1ImageAlongK = 200, RightGaugeBeyondF = 80, LeftGaugeAlongK = 30;
// The figure sets the ridge's feet E1 and H1 half a unit right of and below
// the crossings that give them, and the point of the tower's edge on EH a
// unit above it.
constexpr Pt RidgeFootShift = {0.5, 0.5};
constexpr double QOnEHLift = 1;
// The true heights beside the front view, from 30 right of A'' at every 20.
constexpr double TrueHeightsRight = 30, TrueHeightsApart = 20;
// The right-angle signs' side.
constexpr double SignSide = 11;
// The last step shows the visible outline enlarged twice about this point.
constexpr Pt EnlargementCentre = {550, 600};
constexpr double Enlargement = 2;

// ------------------------------------------------------- the construction
// A right-angle mark at the foot: the corner a sign's side along k1
// towards smaller or larger x, the fourth corner, the corner along the
// perpendicular towards smaller x, then the square's centre.
void SetRightAngleCorners(PointFamily into, int foot, bool towardsLargerX) {
    const double u = SignSide / std::sqrt(2.0);
    const double sx = towardsLargerX ? u : -u, sy = towardsLargerX ? -u : u;
    const double x = Points[foot].x, y = Points[foot].y;
    d.Set(into(0), x + sx, y + sy);
    d.Set(into(1), x + sx - u, y + sy - u);
    d.Set(into(2), x - u, y - u);
    d.Set(into(3), x + (sx - u) / 2, y + (sy - u) / 2);
}
// A height at a base point by a gauge: the horizontal through the base
// point meets the gauge's foot line (foot to the vanishing point) at meet;
// the top line at the same x gives the height (top), carried back to the
// base point's vertical (into).
void GaugeHeight(int meet, int top, int into, int base, int foot, int gaugeTop, int vanishing) {
    MeetLevel(d, meet, foot, d.Slope(foot, vanishing), Points[base].y);
    d.PointAtX(top, gaugeTop, d.Slope(gaugeTop, vanishing), Points[meet].x);
    d.Set(into, Points[base].x, Points[top].y);
}

void ComputeBuilding() {
    const double m = Module, x0 = FrontOrigin.x, ground = FrontOrigin.y;
    // the front view
    d.Set(O2, FrontOrigin);
    d.Set(A2, x0 + WingRightX * m, ground - WingEave * m);
    d.Set(C2, x0 + WingLeftX * m, Points[A2].y);
    d.Set(TowerTL, x0, ground - (WingEave + TowerWallOnRoof + TowerAboveWall) * m);
    d.Set(TowerTR, x0 + TowerWidth * m, Points[TowerTL].y);
    d.Set(M2, Points[TowerTR].x, Points[A2].y - TowerWallOnRoof * m);
    d.Set(V2, Midpoint(d.Stored(TowerTL), d.Stored(TowerTR)).x, Points[TowerTL].y - PyramidHeight * m);
    d.Set(E2, Points[A2].x - RidgeInset * m, Points[A2].y - RidgeAboveEave * m);
    d.Set(H2, Points[C2].x + RidgeInset * m, Points[E2].y);
    d.Set(N2, Points[TowerTR].x, Points[E2].y);
    MeetLevel(d, K2, C2, -RoofSlope, Points[M2].y);
    d.Set(A2Foot, Points[A2].x, ground);
    d.Set(C2Foot, Points[C2].x, ground);
    // the plan
    d.Set(T1, x0, ground + PlanBelowFront * m);
    d.Set(M1, Points[TowerTR].x, Points[T1].y);
    d.Set(Q1, Points[M1].x, Points[T1].y - TowerDepth * m);
    d.Set(U1, Points[T1].x, Points[Q1].y);
    d.Midpoint(V1, T1, Q1);  // the middle of the tower's square
    d.Set(C1, Points[C2].x, Points[T1].y + WingBeforeTower * m);
    d.Set(A1, Points[A2].x, Points[C1].y);
    d.Set(B1, Points[A1].x, Points[A1].y - WingDepth * m);
    const double ridge = Midpoint(d.Stored(A1), d.Stored(B1)).y;
    d.Set(E1, Points[E2].x, ridge);
    d.Set(N1, Points[M1].x, ridge);
    d.Set(H1, Points[H2].x, ridge);
    d.Set(K1, Points[K2].x, Points[T1].y);
    d.Set(WingLeft, Points[C1].x, Points[T1].y);
    d.Set(WingBack, Points[M1].x, Points[B1].y);
    // the picture plane: k1 perpendicular to the wing's front wall's diagonal
    d.PointAlong(G, A1, 1, GFromA1 * m, LargerX);
    d.PointAlong(K1Low, G, -1, TraceTowardsSmallerX, SmallerX);
    d.PointAlong(K1High, G, -1, TraceTowardsLargerX, LargerX);
    const double k1 = d.Slope(K1Low, K1High);
    MeetLevel(d, Point1, G, -1, Points[A1].y);
    d.PointAtX(P1, K1Low, k1, Points[A1].x);
    d.PointAlong(S1, P1, 1, ViewingDistance * m, LargerX);
    MeetLevel(d, L1, G, -1, Points[S1].y);
    d.PointAtX(F1, K1Low, k1, Points[S1].x);
    d.Meet(Point2, K1Low, k1, C1, d.Slope(C1, S1));
    d.Meet(Point3, G, -1, B1, 1);
    SetRightAngleCorners(SignAt3, Point3, false);
    // the picture's layout
    d.Set(KLeft, Points[K1High].x + PictureLeftGap, PictureBaseY);
    d.Set(KRight, PictureRight, PictureBaseY);
    d.Set(HLeft, Points[KLeft].x, PictureBaseY - PictureEyeHeight);
    d.Set(HRight, PictureRight, Points[HLeft].y);
    d.Set(P1Image, Points[KLeft].x + P1ImageAlongK, PictureBaseY);
    d.Set(P, Points[P1Image].x, Points[HLeft].y);
    d.Set(L, Points[P].x - Distance(d, P1, L1), Points[P].y);
    d.Set(F, Points[P].x + Distance(d, P1, F1), Points[P].y);
    // a point of k1 carried onto k: its distance from P1, to the side given
    auto carry = [](int onK, int planPoint, double side) {
        d.Set(onK, Points[P1Image].x + side * Distance(d, P1, planPoint), PictureBaseY);
    };
    carry(OnK1, Point1, 1);
    carry(OnK2, Point2, -1);
    carry(OnK3, Point3, 1);
    // the wing's base
    d.Meet(A1Image, OnK1, d.Slope(OnK1, L), P1Image, d.Slope(P1Image, F));
    d.PointAtX(C1Image, OnK1, d.Slope(OnK1, L), Points[OnK2].x);
    d.Meet(B1Image, P1Image, d.Slope(P1Image, F), OnK3, d.Slope(OnK3, P));
    d.Meet(D1Image, L, d.Slope(L, B1Image), F, d.Slope(F, C1Image));
    d.PointAt(MidCD, C1Image, D1Image, 0.5);
    d.PointAt(MidAB, A1Image, B1Image, 0.5);
    d.PointAtX(Point4, K1Low, k1, Points[E1].x);
    d.PointAtX(Point5, K1Low, k1, Points[H1].x);
    carry(OnK4, Point4, -1);
    carry(OnK5, Point5, -1);
    d.Meet(E1Image, OnK4, d.Slope(OnK4, F), MidCD, d.Slope(MidCD, MidAB));
    d.Meet(H1Image, OnK5, d.Slope(OnK5, F), MidCD, d.Slope(MidCD, MidAB));
    d.Set(E1Image, d.Stored(E1Image) + RidgeFootShift);
    d.Set(H1Image, d.Stored(H1Image) + RidgeFootShift);
    // the tower's base
    d.PointAtX(Point6, K1Low, k1, Points[M1].x);
    d.Meet(Point7, G, -1, T1, 1);
    SetRightAngleCorners(SignAt7, Point7, true);
    d.Meet(Point8, G, -1, U1, 1);
    SetRightAngleCorners(SignAt8, Point8, false);
    carry(OnK6, Point6, -1);
    carry(OnK7, Point7, -1);
    carry(OnK8, Point8, -1);
    d.Meet(M1Image, OnK6, d.Slope(OnK6, F), OnK8, d.Slope(OnK8, P));
    d.Meet(T1Image, OnK7, d.Slope(OnK7, P), M1Image, d.Slope(M1Image, L));
    d.Meet(U1Image, T1Image, d.Slope(T1Image, F), OnK8, d.Slope(OnK8, P));
    d.Meet(Q1Image, OnK6, d.Slope(OnK6, F), U1Image, d.Slope(U1Image, L));
    d.Meet(O1Image, M1Image, d.Slope(M1Image, U1Image), T1Image, d.Slope(T1Image, Q1Image));
    // the gauges
    d.Set(Gauge1Foot, Points[F].x + RightGaugeBeyondF, PictureBaseY);
    d.Set(Gauge1Top, Points[Gauge1Foot].x, PictureBaseY - (ground - Points[A2].y));
    d.Set(Gauge2Foot, Points[KLeft].x + LeftGaugeAlongK, PictureBaseY);
    d.Set(Gauge2Top, Points[Gauge2Foot].x, PictureBaseY - (WingEave + RidgeAboveEave) * m);
    d.Set(Gauge3Top, Points[Gauge1Foot].x, PictureBaseY - (WingEave + TowerWallOnRoof + TowerAboveWall) * m);
    d.Set(Gauge4Top, Points[Gauge2Foot].x, PictureBaseY - (ground - Points[V2].y));
    GaugeHeight(EaveFoot, EaveTop, A, A1Image, Gauge1Foot, Gauge1Top, F);
    d.PointAtX(C, L, d.Slope(L, A), Points[C1Image].x);
    d.PointAtX(B, F, d.Slope(F, A), Points[B1Image].x);
    d.Meet(D, L, d.Slope(L, B), F, d.Slope(F, C));
    GaugeHeight(RidgeFoot, RidgeTop, E, E1Image, Gauge2Foot, Gauge2Top, L);
    d.PointAtX(H, L, d.Slope(L, E), Points[H1Image].x);
    GaugeHeight(TowerFoot, TowerTop, MTop, M1Image, Gauge1Foot, Gauge3Top, F);
    d.PointAtX(TTop, L, d.Slope(L, MTop), Points[T1Image].x);
    d.PointAtX(QTop, F, d.Slope(F, MTop), Points[Q1Image].x);
    d.Meet(UTop, L, d.Slope(L, QTop), F, d.Slope(F, TTop));
    GaugeHeight(ApexFoot, ApexTop, V, O1Image, Gauge2Foot, Gauge4Top, L);
    // the front roof slope meeting the tower's walls
    d.Meet(R1Image, M1Image, d.Slope(M1Image, Q1Image), A1Image, d.Slope(A1Image, C1Image));
    d.Meet(N1Image, E1Image, d.Slope(E1Image, H1Image), M1Image, d.Slope(M1Image, Q1Image));
    d.PointAtX(R, A, d.Slope(A, C), Points[R1Image].x);
    d.PointAtX(N, E, d.Slope(E, H), Points[N1Image].x);
    d.PointAtX(M, R, d.Slope(R, N), Points[M1Image].x);
    d.Meet(K, C, d.Slope(C, H), L, d.Slope(L, M));
    d.PointAtX(QOnEH, E, d.Slope(E, H), Points[Q1Image].x);
    d.Set(QOnEH, Points[QOnEH].x, Points[QOnEH].y - QOnEHLift);
    d.PointAtX(TOnCH, C, d.Slope(C, H), Points[T1Image].x);
    // the true heights beside the front view
    const int trueHeights[][3] = {{True1Foot, True1Top, A2},
                                  {True2Foot, True2Top, E2},
                                  {True3Foot, True3Top, TowerTL},
                                  {True4Foot, True4Top, V2}};
    double x = Points[A2].x + TrueHeightsRight;
    for (const auto& [foot, top, level] : trueHeights) {
        d.Set(foot, x, ground);
        d.Set(top, x, Points[level].y);
        x += TrueHeightsApart;
    }
    // the outline enlarged: p taken to c + Enlargement (p - c)
    for (int i = 0; i < PointCount; ++i)
        enlarged.Set(i, Enlargement * Points[i].x - (Enlargement - 1) * EnlargementCentre.x,
                     Enlargement * Points[i].y - (Enlargement - 1) * EnlargementCentre.y);
}

// ------------------------------------------------------------- the labels
// A letter at its point with its index (offsets from the device point to
// the text's top-left corner, design units).
struct Named {
    int entry;
    const char* letter;
    double dx, dy;
    const char* index;
    double ix, iy;
};
// A plain number or word at its point.
struct Numbered {
    int entry;
    const char* text;
    double dx, dy;
};

// The letters of a table: italic of 16, then their indices upright of 12.
template <int N>
void DrawNamed(const Named (&table)[N]) {
    LabelFont(16, Times, Italic);
    for (const Named& n : table) {
        d.Label(d.Stored(n.entry), n.dx, n.dy, n.letter);
    }
    ReleaseFont();
    LabelFont(12, Times, Regular);
    for (const Named& n : table) {
        if (!n.index) continue;
        d.Label(d.Stored(n.entry), n.ix, n.iy, n.index);
    }
    ReleaseFont();
}
// Texts of a table in one font, released after them.
template <int N>
void DrawNumbered(double h, FontStyle style, const Numbered (&table)[N], const View& v = d) {
    LabelFont(h, Times, style);
    for (const Numbered& n : table) {
        v.Label(v.Stored(n.entry), n.dx, n.dy, n.text);
    }
    ReleaseFont();
}

// The plan's and the front view's letters as ViewsGiven writes them, and
// as TowerGiven writes them again.
// clang-format off
const Named ViewLabels[] = {
    {A1, "A", -15, 2, "1", -7, 9},  {B1, "B", 5, -10, "1", 14, -3},  {C1, "C", -6, 2, "1", 4, 9},
    {E1, "E", 9, -9, "1", 18, -2},  {H1, "H", -12, -22, "1", -2, -15}, {K1, "K", -2, 1, "1", 8, 8},
    {M1, "M", 4, -2, "1", 16, 5},   {N1, "N", 4, 1, "1", 14, 8},     {V1, "V", -22, -8, "1", -15, -1},
    {A2, "A", -1, -21, "2", 8, -14}, {C2, "C", -18, -8, "2", -8, -1}, {E2, "E", -3, -19, "2", 6, -12},
    {H2, "H", -20, -15, "2", -10, -8}, {K2, "K", -20, -15, "2", -10, -8}, {M2, "M", 4, -6, "2", 16, 1},
    {N2, "N", 4, -20, "2", 14, -13}, {V2, "V", -5, 6, "2", 2, 13},
};
// clang-format on
// clang-format off
const Named ViewLabels8[] = {
    {A1, "A", -15, 2, "1", -7, 9},  {B1, "B", 5, -10, "1", 14, -3},  {C1, "C", 1, 2, "1", 11, 9},
    {E1, "E", 9, -9, "1", 18, -2},  {H1, "H", -12, -22, "1", -2, -15}, {K1, "K", -2, 1, "1", 8, 8},
    {M1, "M", 8, -7, "1", 20, 1},   {N1, "N", 4, 1, "1", 14, 8},     {V1, "V", -22, -8, "1", -15, -1},
    {A2, "A", -1, -21, "2", 8, -14}, {C2, "C", -18, -8, "2", -8, -1}, {E2, "E", -3, -19, "2", 6, -12},
    {H2, "H", -20, -15, "2", -10, -8}, {K2, "K", -20, -15, "2", -10, -8}, {M2, "M", 4, -6, "2", 15, 1},
    {N2, "N", 4, -20, "2", 14, -13}, {V2, "V", -5, 6, "2", 2, 13},
};
// clang-format on
// clang-format off
const Named SetUpLabels[] = {
    {L1, "L", -2, 2, "1", 6, 9}, {F1, "F", -18, -14, "1", -10, -7},
    {P1, "P", 9, -7, "1", 16, 0}, {S1, "S", -7, 2, "1", 1, 9},
};
// clang-format on
// clang-format off
const Named SetUpLabels8[] = {
    {L1, "L", 2, 2, "1", 11, 9}, {F1, "F", -18, -14, "1", -10, -7},
    {P1, "P", 9, -7, "1", 16, 0}, {S1, "S", -7, 2, "1", 1, 9},
};
// clang-format on
// clang-format off
const Named PictureLabels[] = {
    {L, "L", -2, -20, nullptr, 0, 0}, {F, "F", -2, -20, nullptr, 0, 0},
    {P, "P", -2, -18, nullptr, 0, 0}, {P1Image, "P", -4, 3, "1", 5, 10},
};
// clang-format on
// clang-format off
const Named PictureLabels8[] = {
    {L, "L", 2, -20, nullptr, 0, 0}, {F, "F", -4, -20, nullptr, 0, 0},
    {P, "P", -2, -18, nullptr, 0, 0}, {P1Image, "P", -4, 3, "1", 5, 10},
};
// clang-format on
const Numbered PlanNumbers[] = {{Point1, "1", 5, -2}, {Point2, "2", -2, -18}, {Point3, "3", 5, -2}};
// clang-format off
const Numbered BaseNumbers[] = {
    {OnK1, "1", -2, 4}, {OnK2, "2", -3, 4}, {OnK3, "3", -3, 4}, {L1, "45", 25, -18}};
// clang-format on
const Numbered Numbers45[] = {{Point4, "4", -2, 4}, {Point5, "5", 6, -5}, {OnK4, "4", -4, 4}, {OnK5, "5", -3, 4}};
const Numbered Numbers678[] = {{Point6, "6", 5, -2}, {Point7, "7", 6, -4}, {Point8, "8", 5, -2},
                               {OnK6, "6", -2, 4},   {OnK7, "7", -3, 4},   {OnK8, "8", -3, 4}};
const Numbered LineLetterK1[] = {{K1High, "k", -18, -6}};
const Numbered LineLettersKH[] = {{KLeft, "k", 3, 3}, {HLeft, "h", 3, -19}};
// clang-format off
const Numbered OutlineLetters[] = {{A, "A", 6, -2},  {C, "C", -15, -2}, {B, "B", 5, -2},  {E, "E", 4, -15},
                                   {N, "N", -2, -18}, {M, "M", -6, 1},  {K, "K", -4, -18}, {V, "V", 1, -16}};
// clang-format on

// ----------------------------------------------------------- the figures
// The front view and the plan as ViewsGiven draws them.
void DrawViews() {
    d.Path(ThickPen(DarkBlue), {O2, A2Foot, A2, C2, C2Foot});
    d.Path(ThickPen(DarkBlue), {O2, TowerTL, TowerTR, M2});
    d.Path(ThickPen(DarkBlue), {TowerTL, V2, TowerTR});
    d.Path(ThickPen(DarkBlue), {A2, E2, N2});
    d.Path(ThinPen(DarkBlue), {N2, H2, K2});
    d.Line(ThickPen(DarkBlue), K2, C2);
    d.Line(ThickPen(DarkBlue), K2, M2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A2, C2, E2, H2, N2, M2, K2, V2}, 2);
    d.Path(ThickPen(DarkBlue), {T1, M1, Q1, U1, T1});
    d.Line(ThickPen(DarkBlue), T1, Q1);
    d.Line(ThickPen(DarkBlue), U1, M1);
    d.Path(ThickPen(DarkBlue), {WingLeft, C1, A1, B1, WingBack});
    d.Line(ThickPen(DarkBlue), A1, E1);
    d.Line(ThickPen(DarkBlue), E1, B1);
    d.Line(ThickPen(DarkBlue), C1, K1);
    d.Line(ThickPen(DarkBlue), N1, E1);
    d.Path(ThinPen(DarkBlue), {K1, H1, N1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V1, C1, A1, B1, E1, K1, H1, N1, M1}, 2);
}
// The right-angle sign whose corners SetRightAngleCorners computed into sign.
void DrawRightAngleSign(PointFamily sign, Pen pen = ThinPen(Black), Brush brush = ColorBrush(Black)) {
    d.RightAngleSign({d.Stored(sign(0)), d.Stored(sign(1)), d.Stored(sign(2)), d.Stored(sign(3))}, 1.5, pen, brush);
}
void DrawKH() {
    d.Line(ThickPen(Black), KLeft, KRight);
    d.Line(ThickPen(Black), HLeft, HRight);
}
// The area of the picture over the horizon (from rise above h) to k.
void ErasePicture(double rise) {
    d.WhiteBox(OffsetPoint(Pt{Points[KLeft].x, Points[HLeft].y}, 20, -rise),
               AtWindowEdge(OffsetPoint(KLeft, 0, 2), WindowEdge::Right));
}
// The wing in perspective, hidden lines dotted.
void DrawWing() {
    d.Line(ThickPen(DarkBlue), A1Image, C1Image);
    d.Path(DottedPen(Blue), {C1Image, D1Image, B1Image});
    d.Line(ThickPen(DarkBlue), B1Image, A1Image);
    d.Line(ThickPen(DarkBlue), A1Image, A);
    d.Line(ThickPen(DarkBlue), C1Image, C);
    d.Line(ThickPen(DarkBlue), B1Image, B);
    d.Line(DottedPen(Blue), D1Image, D);
    d.Line(ThickPen(DarkBlue), A, C);
    d.Path(DottedPen(Blue), {C, D, B});
    d.Line(ThickPen(DarkBlue), B, A);
    d.Path(ThickPen(DarkBlue), {A, E, B});
    d.Path(ThickPen(DarkBlue), {C, H});
    d.Line(DottedPen(Blue), H, D);
    d.Line(ThickPen(DarkBlue), E, H);
}
void DrawRidgeFeet() {
    d.Line(ThinPen(DarkBlue), E1Image, H1Image);
    d.Path(ThinPen(DarkBlue), {A1Image, E1Image, B1Image});
    d.Path(ThinPen(DarkBlue), {C1Image, H1Image, D1Image});
}
void DrawPictureFrame() {
    DrawKH();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, F}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, P1Image}, 2);
}
// The visible outline of the building.
void DrawOutline(const View& v = d) {
    v.Path(ThickPen(DarkBlue), {A1Image, C1Image, C, K, M, N, E, A, A1Image, B1Image, B, E});
    v.Path(ThickPen(DarkBlue), {C, A, B});
    v.Line(ThickPen(DarkBlue), TOnCH, TTop);
    v.Line(ThickPen(DarkBlue), M, MTop);
    v.Line(ThickPen(DarkBlue), QOnEH, QTop);
    v.Path(ThickPen(DarkBlue), {TTop, MTop, QTop, V, TTop});
    v.Line(ThickPen(DarkBlue), V, MTop);
}

// --------------------------------------------------------------- stage 1
void ViewsGiven() {
    SetCaption("    15.20    Перспектива  схематизированного  здания");
    ComputeBuilding();
    SelectTextColour(BlackText);
    DrawViews();
    DrawNamed(ViewLabels);
    Text15_20Page1();
}

void PicturePlaneInPlan() {
    d.Line(ThickPen(Black), K1Low, K1High);
    d.Line(ThinPen(DarkBlue), A1, Point1);
    d.Path(ThinPen(DarkBlue), {A1, P1, S1, L1});
    d.Line(ThinPen(DarkBlue), S1, F1);
    d.Line(ThinPen(DarkBlue), C1, S1);
    d.Line(ThinPen(DarkBlue), B1, Point3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1, C1, A1}, 2);
    d.Dot(OffsetPoint(Point1, 1, 0), 2);
    d.Dots({L1, F1, Point2, Point3}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P1, S1}, 2);
    DrawRightAngleSign(SignAt3);
    DrawNamed(SetUpLabels);
    DrawNumbered(18, Italic, LineLetterK1);
    DrawNumbered(15, Regular, PlanNumbers);
}

void PictureAndVanishingPoints() {
    DrawKH();
    Select(EmeraldPen);
    d.Tick(P1Image, 0, 0, 0, -10);
    for (int i : {P, L, F}) d.Tick(i, 0, 0, 0, 10);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P1Image, P}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, F, OnK1, OnK2, OnK3}, 2);
    Select(ThinPen(Black));
    d.Arc(d.Stored(L1), 20, 20, 0, -1, FirstToFirst);
    Select(ColorBrush(White));
    d.Dot(OffsetPoint(L1, 42, -16), 2.3);
    d.Tick(L1, 43, -35, 37, -45);
    d.Tick(S1, -52, -45, -48, -55);
    DrawNumbered(14, Regular, BaseNumbers);
    DrawNumbered(18, Italic, LineLettersKH);
    DrawNamed(PictureLabels);
    Text15_20Page2();
}

void WingCornersACB() {
    d.Line(ThinPen(Black), OnK2, C1Image);
    d.Line(ThinPen(Black), OnK1, L);
    d.Line(ThinPen(Black), P1Image, F);
    d.Line(ThinPen(Black), OnK3, P);
    d.Dots(ThinPen(Black), ColorBrush(White), {L, F, OnK3, A1Image, C1Image, B1Image, OnK2, OnK1}, 2);
}

void WingCornerD() {
    d.Line(ThinPen(Black), C1Image, F);
    d.Line(ThinPen(Black), B1Image, L);
    d.Dots(ThinPen(Black), ColorBrush(White), {B1Image, L, C1Image, F, D1Image}, 2);
}

void WingMidline() {
    d.Line(ThinPen(Black), MidCD, MidAB);
    d.Dots(ThinPen(Black), ColorBrush(White), {MidCD, MidAB}, 2);
}

void RidgeRaysToK() {
    d.Line(ThinPen(DarkBlue), E1, Point4);
    d.Line(ThinPen(DarkBlue), H1, Point5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {H1, E1, N1, Point4, Point5, OnK4, OnK5}, 2);
    DrawNumbered(14, Regular, Numbers45);
}

void RidgeFeetEH() {
    d.Line(ThinPen(DarkBlue), OnK4, F);
    d.Line(ThinPen(DarkBlue), OnK5, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, OnK4, OnK5, E1Image, H1Image}, 2);
}

// --------------------------------------------------------------- stage 2
void TowerGiven() {
    ClearScreen();
    SelectTextColour(BlackText);
    DrawViews();
    d.Path(ThickPen(DarkBlue), {A1Image, C1Image, D1Image, B1Image, A1Image});
    DrawRightAngleSign(SignAt7);
    DrawRightAngleSign(SignAt8);
    d.Line(ThickPen(Black), K1Low, K1High);
    DrawKH();
    d.Path(ThinPen(DarkBlue), {K1, H1, N1});
    d.Line(ThinPen(DarkBlue), M1, Point6);
    d.Line(ThinPen(DarkBlue), T1, Point7);
    d.Path(ThinPen(DarkBlue), {P1, S1, L1});
    d.Line(ThinPen(DarkBlue), S1, F1);
    d.Line(ThinPen(DarkBlue), U1, Point8);
    DrawRidgeFeet();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {A2, C2, E2,     H2,     N2, M2,     K2, V2, V1, C1, A1,      B1,      E1,   K1,   H1,
            N1, M1, Point6, Point7, U1, Point8, L1, F1, L,  F,  E1Image, H1Image, OnK6, OnK7, OnK8},
           2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P1, S1, P1Image, P}, 2);
    DrawNamed(ViewLabels8);
    DrawNamed(SetUpLabels8);
    DrawNamed(PictureLabels8);
    DrawNumbered(18, Italic, LineLetterK1);
    DrawNumbered(18, Italic, LineLettersKH);
    DrawNumbered(14, Regular, Numbers678);
    Text15_20Page1();
    Text15_20Page2();
}

void TowerCornerM() {
    d.Line(ThinPen(DarkBlue), OnK8, P);
    d.Line(ThinPen(DarkBlue), OnK6, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M1Image}, 2);
}

void TowerCornerT() {
    d.Line(ThinPen(DarkBlue), OnK7, P);
    d.Line(ThinPen(DarkBlue), M1Image, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {T1Image, M1Image, L, OnK7}, 2);
}

void TowerCornerU() {
    d.Line(ThinPen(DarkBlue), T1Image, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {U1Image, T1Image, F}, 2);
}

void TowerCornerQ() {
    d.Line(ThinPen(DarkBlue), Q1Image, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Q1Image, U1Image, L}, 2);
}

void TowerBase() {
    d.Line(ThinPen(White), Q1Image, L);
    d.Line(ThinPen(White), T1Image, F);
    d.Line(ThinPen(White), OnK7, P);
    d.Line(ThinPen(White), M1Image, L);
    d.Line(ThinPen(White), OnK8, P);
    d.Line(ThinPen(White), OnK6, F);
    d.Dots(ThinPen(White), ColorBrush(White), {Q1Image, U1Image, T1Image, M1Image, OnK8, OnK7, OnK6}, 2);
    d.WhiteBox(OffsetPoint(OnK6, -3, -3), OffsetPoint(OnK8, 5, 30));
    d.Line(ThickPen(Black), KLeft, KRight);
    d.Path(ThickPen(DarkBlue), {M1Image, T1Image, U1Image, Q1Image, M1Image});
}

void TowerCentre() {
    d.Line(ThinPen(DarkBlue), M1Image, U1Image);
    d.Line(ThinPen(DarkBlue), T1Image, Q1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1Image}, 2);
}

void FirstGauge() {
    d.Line(ThinPen(White), M1Image, U1Image);
    d.Line(ThinPen(White), T1Image, Q1Image);
    d.Line(ThinPen(Black), A2, True1Top);
    d.Line(ThinPen(Black), A2Foot, True1Foot);
    d.Line(ThinPen(DarkBlue), Gauge1Top, F);
    d.Line(ThinPen(DarkBlue), Gauge1Foot, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1Image, F, A2}, 2);
    d.Line(ThickPen(Purple), True1Foot, True1Top);
    d.Line(ThickPen(Purple), Gauge1Foot, Gauge1Top);
}

void EaveHeightCarried() {
    d.Line(ThinPen(DarkBlue), A1Image, EaveFoot);
    d.Line(ThickPen(Purple), EaveFoot, EaveTop);
}

void HeightOfA() {
    d.Line(ThinPen(DarkBlue), EaveTop, A);
    d.Line(ThickPen(Purple), A1Image, A);
}

void HeightsOfCAndB() {
    d.Line(ThinPen(DarkBlue), A, F);
    d.Line(ThinPen(DarkBlue), A, L);
    d.Line(ThickPen(Purple), C1Image, C);
    d.Line(ThickPen(Purple), B1Image, B);
}

void HeightOfD() {
    d.Line(ThinPen(DarkBlue), C, F);
    d.Line(ThinPen(DarkBlue), B, L);
    d.Line(ThickPen(Purple), D1Image, D);
}

void SecondGauge() {
    d.Line(ThinPen(Black), E2, True2Top);
    d.Line(ThinPen(Black), True1Foot, True2Foot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E2}, 2);
    d.Line(ThickPen(Purple), True2Foot, True2Top);
    d.Line(ThickPen(Purple), Gauge2Foot, Gauge2Top);
}

void RidgeHeightCarried() {
    d.Line(ThickPen(Purple), RidgeFoot, RidgeTop);
    d.Line(ThinPen(DarkBlue), Gauge2Foot, L);
    d.Line(ThinPen(DarkBlue), Gauge2Top, L);
    d.Line(ThinPen(DarkBlue), E1Image, RidgeFoot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1Image}, 2);
}

void HeightOfE() {
    d.Line(ThinPen(DarkBlue), RidgeTop, E);
    d.Line(ThickPen(Purple), E1Image, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1Image}, 2);
}

void HeightOfH() {
    d.Line(ThinPen(DarkBlue), E, L);
    d.Line(ThickPen(Purple), H1Image, H);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {H1Image}, 2);
}

void ThirdGauge() {
    ErasePicture(5);
    DrawPictureFrame();
    DrawWing();
    d.Path(DottedPen(Blue), {M1Image, T1Image, U1Image, Q1Image, M1Image});
    DrawRidgeFeet();
    d.Line(ThinPen(DarkBlue), Gauge1Foot, F);
    d.Line(ThinPen(DarkBlue), Gauge3Top, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1Image, F}, 2);
    d.Line(ThinPen(Black), True2Foot, True3Foot);
    d.Line(ThinPen(Black), TowerTR, True3Top);
    d.Line(ThickPen(Purple), True3Foot, True3Top);
    d.Line(ThickPen(Purple), Gauge1Foot, Gauge3Top);
}

void TowerHeightCarried() {
    d.Line(ThickPen(Purple), TowerFoot, TowerTop);
    d.Line(ThinPen(DarkBlue), M1Image, TowerFoot);
}

void HeightOfM() {
    d.Line(ThinPen(DarkBlue), TowerTop, MTop);
    d.Line(ThickPen(Purple), M1Image, MTop);
}

void HeightsOfTAndQ() {
    d.Line(ThinPen(DarkBlue), MTop, L);
    d.Line(ThinPen(DarkBlue), MTop, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, F}, 2);
    d.Line(ThickPen(Purple), T1Image, TTop);
    d.Line(ThickPen(Purple), Q1Image, QTop);
}

void HeightOfU() {
    d.Line(ThickPen(Purple), U1Image, UTop);
    d.Line(ThinPen(DarkBlue), TTop, F);
    d.Line(ThinPen(DarkBlue), QTop, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, F}, 2);
}

void FourthGauge() {
    d.Line(ThinPen(Black), True3Foot, True4Foot);
    d.Line(ThinPen(Black), V2, True4Top);
    d.Line(ThickPen(Purple), True4Foot, True4Top);
    d.Line(ThickPen(Purple), Gauge2Foot, Gauge4Top);
    d.Line(ThinPen(DarkBlue), Gauge2Foot, L);
    d.Line(ThinPen(DarkBlue), Gauge4Top, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, V2}, 2);
}

void ApexHeightCarried() {
    d.Line(ThinPen(DarkBlue), O1Image, ApexFoot);
    d.Line(ThickPen(Purple), ApexFoot, ApexTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1Image}, 2);
}

void ApexV() {
    d.Line(ThinPen(DarkBlue), ApexTop, V);
    d.Line(ThickPen(Purple), O1Image, V);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1Image}, 2);
}

void TowerAndWingInPerspective() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawWing();
    d.Path(DottedPen(Blue), {M1Image, T1Image, U1Image, Q1Image, M1Image});
    d.Line(ThinPen(DarkBlue), M1Image, MTop);
    d.Line(ThinPen(DarkBlue), T1Image, TTop);
    d.Line(ThinPen(DarkBlue), Q1Image, QTop);
    d.Line(DottedPen(Blue), U1Image, UTop);
    d.Line(ThickPen(DarkBlue), MTop, TTop);
    d.Path(DottedPen(Blue), {TTop, UTop, QTop});
    d.Line(ThickPen(DarkBlue), QTop, MTop);
    d.Path(ThickPen(DarkBlue), {MTop, V, QTop});
    d.Line(ThickPen(DarkBlue), TTop, V);
    d.Line(DottedPen(Blue), V, UTop);
    DrawRidgeFeet();
    DrawNamed(PictureLabels);
}

void AuxiliaryLinesWiped() {
    d.Line(ThinPen(White), M1, Point6);
    d.Line(ThinPen(White), T1, Point7);
    d.Line(ThinPen(White), U1, Point8);
    DrawRightAngleSign(SignAt7, ThinPen(White), ColorBrush(White));
    DrawRightAngleSign(SignAt8, ThinPen(White), ColorBrush(White));
    d.Dots(ThinPen(White), ColorBrush(White), {Point6, Point7, Point8}, 2);
    d.WhiteBox(Point6, {4, -3, 13, 11});
    d.WhiteBox(Point7, {6, -6, 16, 8});
    d.WhiteBox(Point8, {5, -3, 16, 11});
    d.Line(ThinPen(White), A2Foot, True4Foot);
    d.Line(ThinPen(White), A2, True1Top);
    d.Line(ThinPen(White), E2, True2Top);
    d.Line(ThinPen(White), TowerTR, True3Top);
    d.Line(ThinPen(White), V2, True4Top);
    d.Line(ThickPen(White), True1Foot, True1Top);
    d.Line(ThickPen(White), True2Foot, True2Top);
    d.Line(ThickPen(White), True3Foot, True3Top);
    d.Line(ThickPen(White), True4Foot, True4Top);
    d.Line(ThickPen(Black), K1Low, K1High);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1, F1}, 2);
}

void RoofSecondaryProjections() {
    d.Line(ThickPen(Red), M1Image, R1Image);
    d.Line(ThickPen(Red), R1Image, R);
    d.Line(ThickPen(Red), N1Image, N);
    Text15_20Page3();
}

void RoofMeetsWalls() {
    d.Line(ThickPen(Red), R, N);
    d.Line(ThickPen(Red), M, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L}, 2);
}

void RoofMeetingLines() {
    d.Line(ThickPen(DarkBlue), M, K);
    d.Line(ThickPen(DarkBlue), M, N);
}

void VisibleEdges() {
    d.Line(ThickPen(White), C, H);
    d.Line(ThickPen(White), E, H);
    d.Line(ThinPen(White), M1Image, MTop);
    d.Line(ThinPen(White), T1Image, TTop);
    d.Line(ThinPen(White), Q1Image, QTop);
    d.Line(ThickPen(DarkBlue), C, K);
    d.Line(ThickPen(DarkBlue), E, N);
    d.Line(ThickPen(DarkBlue), M, MTop);
    d.Line(ThickPen(DarkBlue), QOnEH, QTop);
    d.Line(ThickPen(DarkBlue), TOnCH, TTop);
    d.Line(DottedPen(Blue), TOnCH, T1Image);
    d.Line(DottedPen(Blue), QOnEH, Q1Image);
}

void VisibleOutline() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawOutline();
    DrawNamed(PictureLabels);
}

void OutlineEnlarged() {
    d.WhiteBox(OffsetPoint(Pt{Points[KLeft].x, 0}, -25, 0), AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    DrawOutline(enlarged);
    enlarged.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B, E, N, M, K, V}, 1.5);
    DrawNumbered(16, Italic, OutlineLetters, enlarged);
}

// clang-format off
const StepRoutine Steps[] = {
    // The wing's base by the architects' method.
    ViewsGiven, PicturePlaneInPlan, PictureAndVanishingPoints, WingCornersACB, WingCornerD,
    WingMidline, RidgeRaysToK, RidgeFeetEH,
    // The tower's base, the heights by gauges, the roofs meeting.
    TowerGiven, TowerCornerM, TowerCornerT, TowerCornerU, TowerCornerQ, TowerBase, TowerCentre,
    FirstGauge, EaveHeightCarried, HeightOfA, HeightsOfCAndB, HeightOfD,
    SecondGauge, RidgeHeightCarried, HeightOfE, HeightOfH,
    ThirdGauge, TowerHeightCarried, HeightOfM, HeightsOfTAndQ, HeightOfU,
    FourthGauge, ApexHeightCarried, ApexV, TowerAndWingInPerspective, AuxiliaryLinesWiped,
    RoofSecondaryProjections, RoofMeetsWalls, RoofMeetingLines, VisibleEdges, VisibleOutline, OutlineEnlarged,
};
// clang-format on

}  // namespace

void Illustration15_20() { RunStep(Steps); }
