// Illustration 15.20: the perspective of a schematised building, a square
// tower with a pyramid roof and a lower wing with a hipped roof, from its
// plan and its front view.  Stage 1 (steps 0-7): the given views, the
// picture plane chosen so that the vanishing points L and F are distance
// points, the wing's base by the architects' method.  Stage 2 (steps 8-39):
// the tower's base, the heights carried onto the picture plane by gauges,
// the wing's front roof slope meeting the tower's walls by secondary
// projections, the visible outline alone and then enlarged twice.  The
// whole construction is computed at step 0 in design units (tx, ty) and
// drawn from its device copy (slots 0-149).
#include "chapters/ch15/ch15_20.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// Pens and brushes of the palette.

// The slots of the point table.
// clang-format off
enum : int {
    // front view
    O2, A2, C2, TowerTL, TowerTR, M2, V2, E2, H2, N2, K2, A2Foot, C2Foot,
    // plan
    T1, M1, Q1, U1, V1, C1, A1, B1, E1, N1, H1, K1, WingLeft, WingBack,
    // the picture plane in the plan
    G, K1Low, K1High, Point1, P1, S1, L1, F1, Point2, Point3, Mark3, Point4 = Mark3 + 4, Point5, Point6, Point7, Point8,
    Mark7, Mark8 = Mark7 + 4,
    // the picture
    KLeft = Mark8 + 4, KRight, HLeft, HRight, P1Image, P, L, F, Base1,   // Base1 .. Base1 + 7: points 1-8 on k
    A1Image = Base1 + 8, C1Image, B1Image, D1Image, MidCD, MidAB, E1Image, H1Image, M1Image, T1Image, U1Image, Q1Image,
    O1Image,
    // heights by gauges
    EaveFoot, EaveTop, A, C, B, D, RidgeFoot, RidgeTop, E, H, TowerFoot, TowerTop, MTop, TTop, QTop, UTop,
    ApexFoot, ApexTop, V,
    // the roof meeting the tower
    R1Image, N1Image, R, N, M, K, QOnEH, TOnCH,
    // the gauges themselves and the front view's true heights
    Gauge1Foot, Gauge1Top, Gauge2Foot, Gauge2Top, Gauge3Top, Gauge4Top,
    True1Foot, True1Top, True2Foot, True2Top, True3Foot, True3Top, True4Foot, True4Top,
    SlotCount
};
// clang-format on
static_assert(SlotCount <= 150, "the device copy holds slots 0-149");

// ------------------------------------------------------- the construction
// A right-angle mark at the foot: the corner 11 along k1 towards smaller
// or larger x, the fourth corner, the corner 11 along the perpendicular
// towards smaller x, then the square's centre.
void SetRightAngleCorners(int into, int foot, bool towardsLargerX) {
    const double u = 11 / std::sqrt(2.0);
    const double sx = towardsLargerX ? u : -u, sy = towardsLargerX ? -u : u;
    const double x = tx[foot], y = ty[foot];
    d.Set(into, x + sx, y + sy);
    d.Set(into + 1, x + sx - u, y + sy - u);
    d.Set(into + 2, x - u, y - u);
    d.Set(into + 3, x + (sx - u) / 2, y + (sy - u) / 2);
}
// A height at a base point by a gauge: the horizontal through the base
// point meets the gauge's foot line (foot to the vanishing point) at meet;
// the top line at the same x gives the height (top), carried back to the
// base point's vertical (into).
void GaugeHeight(int meet, int top, int into, int base, int foot, int gaugeTop, int vanishing) {
    MeetLevel(meet, foot, d.Slope(foot, vanishing), ty[base]);
    PointAtX(d, top, gaugeTop, d.Slope(gaugeTop, vanishing), tx[meet]);
    d.Set(into, tx[base], ty[top]);
}

void ComputeBuilding() {
    const double m = 7.2;
    // the front view
    d.Set(O2, 30, 240);
    d.Set(A2, 30 + 27 * m, 240 - 9 * m);
    d.Set(C2, 30 + 5 * m, ty[A2]);
    d.Set(TowerTL, 30, 240 - (9 + 2 + 14) * m);
    d.Set(TowerTR, 30 + 12 * m, ty[TowerTL]);
    d.Set(M2, tx[TowerTR], ty[A2] - 2 * m);
    d.Set(V2, (tx[TowerTL] + tx[TowerTR]) / 2, ty[TowerTL] - 7.2 * m);
    d.Set(E2, tx[A2] - 5 * m, ty[A2] - 4 * m);
    d.Set(H2, tx[C2] + 5 * m, ty[E2]);
    d.Set(N2, tx[TowerTR], ty[E2]);
    MeetLevel(K2, C2, -0.8, ty[M2]);
    d.Set(A2Foot, tx[A2], 240);
    d.Set(C2Foot, tx[C2], 240);
    // the plan
    d.Set(T1, 30, 240 + 17 * m);
    d.Set(M1, tx[TowerTR], ty[T1]);
    d.Set(Q1, tx[M1], ty[T1] - 12 * m);
    d.Set(U1, tx[T1], ty[Q1]);
    d.Set(V1, (tx[T1] + tx[M1]) / 2, (ty[T1] + ty[Q1]) / 2);
    d.Set(C1, tx[C2], ty[T1] + 3 * m);
    d.Set(A1, tx[A2], ty[C1]);
    d.Set(B1, tx[A1], ty[A1] - 12.7 * m);
    const double ridge = (ty[A1] + ty[B1]) / 2;
    d.Set(E1, tx[E2], ridge);
    d.Set(N1, tx[M1], ridge);
    d.Set(H1, tx[H2], ridge);
    d.Set(K1, tx[K2], ty[T1]);
    d.Set(WingLeft, tx[C1], ty[T1]);
    d.Set(WingBack, tx[M1], ty[B1]);
    // the picture plane: k1 perpendicular to the wing's front wall's diagonal
    PointAlong(d, G, A1, 1, 3.5 * m, LargerX);
    PointAlong(d, K1Low, G, -1, 206, SmallerX);
    PointAlong(d, K1High, G, -1, 140, LargerX);
    MeetLevel(Point1, G, -1, ty[A1]);
    PointAtX(d, P1, K1Low, d.Slope(K1Low, K1High), tx[A1]);
    PointAlong(d, S1, P1, 1, 17 * m, LargerX);
    MeetLevel(L1, G, -1, ty[S1]);
    PointAtX(d, F1, K1Low, d.Slope(K1Low, K1High), tx[S1]);
    d.Meet(Point2, K1Low, d.Slope(K1Low, K1High), C1, d.Slope(C1, S1));
    d.Meet(Point3, G, -1, B1, 1);
    SetRightAngleCorners(Mark3, Point3, false);
    // the picture's layout
    d.Set(KLeft, tx[K1High] + 20, 530);
    d.Set(KRight, 790, 530);
    d.Set(HLeft, tx[KLeft], 530 - 120);
    d.Set(HRight, 790, ty[HLeft]);
    d.Set(P1Image, tx[KLeft] + 200, 530);
    d.Set(P, tx[P1Image], ty[HLeft]);
    d.Set(L, tx[P] - Distance(d, P1, L1), ty[P]);
    d.Set(F, tx[P] + Distance(d, P1, F1), ty[P]);
    auto carry = [](int n, int planPoint, double side) {
        d.Set(Base1 + n - 1, tx[P1Image] + side * Distance(d, P1, planPoint), 530);
    };
    carry(1, Point1, 1);
    carry(2, Point2, -1);
    carry(3, Point3, 1);
    // the wing's base
    d.Meet(A1Image, Base1, d.Slope(Base1, L), P1Image, d.Slope(P1Image, F));
    PointAtX(d, C1Image, Base1, d.Slope(Base1, L), tx[Base1 + 1]);
    d.Meet(B1Image, P1Image, d.Slope(P1Image, F), Base1 + 2, d.Slope(Base1 + 2, P));
    d.Meet(D1Image, L, d.Slope(L, B1Image), F, d.Slope(F, C1Image));
    Lerp(d, MidCD, C1Image, D1Image, 0.5);
    Lerp(d, MidAB, A1Image, B1Image, 0.5);
    PointAtX(d, Point4, K1Low, d.Slope(K1Low, K1High), tx[E1]);
    PointAtX(d, Point5, K1Low, d.Slope(K1Low, K1High), tx[H1]);
    carry(4, Point4, -1);
    carry(5, Point5, -1);
    d.Meet(E1Image, Base1 + 3, d.Slope(Base1 + 3, F), MidCD, d.Slope(MidCD, MidAB));
    d.Meet(H1Image, Base1 + 4, d.Slope(Base1 + 4, F), MidCD, d.Slope(MidCD, MidAB));
    // the feet of the ridge, half a unit right and down (in design units)
    d.Set(E1Image, tx[E1Image] + 0.5 * Sx(), ty[E1Image] + 0.5 * Sy());
    d.Set(H1Image, tx[H1Image] + 0.5 * Sx(), ty[H1Image] + 0.5 * Sy());
    // the tower's base
    PointAtX(d, Point6, K1Low, d.Slope(K1Low, K1High), tx[M1]);
    d.Meet(Point7, G, -1, T1, 1);
    SetRightAngleCorners(Mark7, Point7, true);
    d.Meet(Point8, G, -1, U1, 1);
    SetRightAngleCorners(Mark8, Point8, false);
    carry(6, Point6, -1);
    carry(7, Point7, -1);
    carry(8, Point8, -1);
    d.Meet(M1Image, Base1 + 5, d.Slope(Base1 + 5, F), Base1 + 7, d.Slope(Base1 + 7, P));
    d.Meet(T1Image, Base1 + 6, d.Slope(Base1 + 6, P), M1Image, d.Slope(M1Image, L));
    d.Meet(U1Image, T1Image, d.Slope(T1Image, F), Base1 + 7, d.Slope(Base1 + 7, P));
    d.Meet(Q1Image, Base1 + 5, d.Slope(Base1 + 5, F), U1Image, d.Slope(U1Image, L));
    d.Meet(O1Image, M1Image, d.Slope(M1Image, U1Image), T1Image, d.Slope(T1Image, Q1Image));
    // the gauges
    d.Set(Gauge1Foot, tx[F] + 80, 530);
    d.Set(Gauge1Top, tx[Gauge1Foot], 530 - (240 - ty[A2]));
    d.Set(Gauge2Foot, tx[KLeft] + 30, 530);
    d.Set(Gauge2Top, tx[Gauge2Foot], 530 - 13 * m);
    d.Set(Gauge3Top, tx[Gauge1Foot], 530 - 25 * m);
    d.Set(Gauge4Top, tx[Gauge2Foot], 530 - (240 - ty[V2]));
    GaugeHeight(EaveFoot, EaveTop, A, A1Image, Gauge1Foot, Gauge1Top, F);
    PointAtX(d, C, L, d.Slope(L, A), tx[C1Image]);
    PointAtX(d, B, F, d.Slope(F, A), tx[B1Image]);
    d.Meet(D, L, d.Slope(L, B), F, d.Slope(F, C));
    GaugeHeight(RidgeFoot, RidgeTop, E, E1Image, Gauge2Foot, Gauge2Top, L);
    PointAtX(d, H, L, d.Slope(L, E), tx[H1Image]);
    GaugeHeight(TowerFoot, TowerTop, MTop, M1Image, Gauge1Foot, Gauge3Top, F);
    PointAtX(d, TTop, L, d.Slope(L, MTop), tx[T1Image]);
    PointAtX(d, QTop, F, d.Slope(F, MTop), tx[Q1Image]);
    d.Meet(UTop, L, d.Slope(L, QTop), F, d.Slope(F, TTop));
    GaugeHeight(ApexFoot, ApexTop, V, O1Image, Gauge2Foot, Gauge4Top, L);
    // the front roof slope meeting the tower's walls
    d.Meet(R1Image, M1Image, d.Slope(M1Image, Q1Image), A1Image, d.Slope(A1Image, C1Image));
    d.Meet(N1Image, E1Image, d.Slope(E1Image, H1Image), M1Image, d.Slope(M1Image, Q1Image));
    PointAtX(d, R, A, d.Slope(A, C), tx[R1Image]);
    PointAtX(d, N, E, d.Slope(E, H), tx[N1Image]);
    PointAtX(d, M, R, d.Slope(R, N), tx[M1Image]);
    d.Meet(K, C, d.Slope(C, H), L, d.Slope(L, M));
    PointAtX(d, QOnEH, E, d.Slope(E, H), tx[Q1Image]);
    d.Set(QOnEH, tx[QOnEH], ty[QOnEH] - Sy());
    PointAtX(d, TOnCH, C, d.Slope(C, H), tx[T1Image]);
    // the true heights beside the front view
    const double x0 = tx[A2];
    d.Set(True1Foot, x0 + 30, 240);
    d.Set(True1Top, x0 + 30, ty[A2]);
    d.Set(True2Foot, x0 + 50, 240);
    d.Set(True2Top, x0 + 50, ty[E2]);
    d.Set(True3Foot, x0 + 70, 240);
    d.Set(True3Top, x0 + 70, ty[TowerTL]);
    d.Set(True4Foot, x0 + 90, 240);
    d.Set(True4Top, x0 + 90, ty[V2]);
    CopyTableToDevice(0, SlotCount - 1);
}

// ------------------------------------------------------------- the labels
// A letter at its slot with its index (offsets from the device point to
// the text's top-left corner, design units).
struct Named {
    int slot;
    const char* letter;
    double dx, dy;
    const char* index;
    double ix, iy;
};
// A plain number or word at its slot.
struct Numbered {
    int slot;
    const char* text;
    double dx, dy;
};

// The letters of a table: italic of 16, then their indices upright of 12.
template <int N>
void DrawNamed(const Named (&table)[N]) {
    LabelFont(16, Times, Italic);
    for (const Named& n : table) {
        const Pt p = DevicePt(n.slot);
        Label(p.x, p.y, n.dx, n.dy, n.letter);
    }
    ReleaseFont();
    LabelFont(12, Times, Regular);
    for (const Named& n : table) {
        if (!n.index) continue;
        const Pt p = DevicePt(n.slot);
        Label(p.x, p.y, n.ix, n.iy, n.index);
    }
    ReleaseFont();
}
// Texts of a table in one font, released after them.
template <int N>
void DrawNumbered(double h, FontStyle style, const Numbered (&table)[N]) {
    LabelFont(h, Times, style);
    for (const Numbered& n : table) {
        const Pt p = DevicePt(n.slot);
        Label(p.x, p.y, n.dx, n.dy, n.text);
    }
    ReleaseFont();
}

// The plan's and the front view's letters as step 0 writes them, and as
// step 8 writes them again.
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
    {Base1, "1", -2, 4}, {Base1 + 1, "2", -3, 4}, {Base1 + 2, "3", -3, 4}, {L1, "45", 25, -18}};
// clang-format on
const Numbered Numbers45[] = {{Point4, "4", -2, 4},
                              {Point5, "5", 6, -5},
                              {Base1 + 3, "4", -4, 4},
                              {Base1 + 4, "5", -3, 4}};
const Numbered Numbers678[] = {{Point6, "6", 5, -2},    {Point7, "7", 6, -4},    {Point8, "8", 5, -2},
                               {Base1 + 5, "6", -2, 4}, {Base1 + 6, "7", -3, 4}, {Base1 + 7, "8", -3, 4}};
const Numbered LineLetterK1[] = {{K1High, "k", -18, -6}};
const Numbered LineLettersKH[] = {{KLeft, "k", 3, 3}, {HLeft, "h", 3, -19}};
// clang-format off
const Numbered OutlineLetters[] = {{A, "A", 6, -2},  {C, "C", -15, -2}, {B, "B", 5, -2},  {E, "E", 4, -15},
                                   {N, "N", -2, -18}, {M, "M", -6, 1},  {K, "K", -4, -18}, {V, "V", 1, -16}};
// clang-format on

// ----------------------------------------------------------- the figures
// Marks of radius 2 in the pen and brush in force.

// The front view and the plan as step 0 draws them.
void DrawViews() {
    Path(ThickPen(DarkBlue), {DevicePt(O2), DevicePt(A2Foot), DevicePt(A2), DevicePt(C2), DevicePt(C2Foot)});
    Path(ThickPen(DarkBlue), {DevicePt(O2), DevicePt(TowerTL), DevicePt(TowerTR), DevicePt(M2)});
    Path(ThickPen(DarkBlue), {DevicePt(TowerTL), DevicePt(V2), DevicePt(TowerTR)});
    Path(ThickPen(DarkBlue), {DevicePt(A2), DevicePt(E2), DevicePt(N2)});
    Path(ThinPen(DarkBlue), {DevicePt(N2), DevicePt(H2), DevicePt(K2)});
    Line(ThickPen(DarkBlue), DevicePt(K2), DevicePt(C2));
    Line(DevicePt(K2), DevicePt(M2));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A2), DevicePt(C2), DevicePt(E2), DevicePt(H2), DevicePt(N2), DevicePt(M2), DevicePt(K2),
          DevicePt(V2)},
         2);
    Path(ThickPen(DarkBlue), {DevicePt(T1), DevicePt(M1), DevicePt(Q1), DevicePt(U1), DevicePt(T1)});
    Line(ThickPen(DarkBlue), DevicePt(T1), DevicePt(Q1));
    Line(DevicePt(U1), DevicePt(M1));
    Path(ThickPen(DarkBlue), {DevicePt(WingLeft), DevicePt(C1), DevicePt(A1), DevicePt(B1), DevicePt(WingBack)});
    Line(ThickPen(DarkBlue), DevicePt(A1), DevicePt(E1));
    Line(DevicePt(E1), DevicePt(B1));
    Line(DevicePt(C1), DevicePt(K1));
    Line(DevicePt(N1), DevicePt(E1));
    Path(ThinPen(DarkBlue), {DevicePt(K1), DevicePt(H1), DevicePt(N1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(V1), DevicePt(C1), DevicePt(A1), DevicePt(B1), DevicePt(E1), DevicePt(K1), DevicePt(H1),
          DevicePt(N1), DevicePt(M1)},
         2);
}
void DrawKH() {
    Line(ThickPen(Black), DevicePt(KLeft), DevicePt(KRight));
    Line(DevicePt(HLeft), DevicePt(HRight));
}
Pt ScreenCorner() { return {static_cast<double>(ScreenWidth), static_cast<double>(ScreenHeight)}; }
// The area of the picture over the horizon (from rise above h) to k.
void ErasePicture(double rise) {
    const Pt from = DevicePt(KLeft, 20, 0);
    WhiteRectPx({from.x, DevicePt(HLeft).y - Sy(rise)}, {static_cast<double>(ScreenWidth), DevicePt(KLeft).y + Sy(2)});
}
// The wing in perspective, hidden lines dotted.
void DrawWing() {
    Line(ThickPen(DarkBlue), DevicePt(A1Image), DevicePt(C1Image));
    Path(DottedPen(Blue), {DevicePt(C1Image), DevicePt(D1Image), DevicePt(B1Image)});
    Line(ThickPen(DarkBlue), DevicePt(B1Image), DevicePt(A1Image));
    Line(DevicePt(A1Image), DevicePt(A));
    Line(DevicePt(C1Image), DevicePt(C));
    Line(DevicePt(B1Image), DevicePt(B));
    Line(DottedPen(Blue), DevicePt(D1Image), DevicePt(D));
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(C));
    Path(DottedPen(Blue), {DevicePt(C), DevicePt(D), DevicePt(B)});
    Line(ThickPen(DarkBlue), DevicePt(B), DevicePt(A));
    Path(ThickPen(DarkBlue), {DevicePt(A), DevicePt(E), DevicePt(B)});
    Path(ThickPen(DarkBlue), {DevicePt(C), DevicePt(H)});
    Line(DottedPen(Blue), DevicePt(H), DevicePt(D));
    Line(ThickPen(DarkBlue), DevicePt(E), DevicePt(H));
}
void DrawRidgeFeet() {
    Line(ThinPen(DarkBlue), DevicePt(E1Image), DevicePt(H1Image));
    Path(ThinPen(DarkBlue), {DevicePt(A1Image), DevicePt(E1Image), DevicePt(B1Image)});
    Path(ThinPen(DarkBlue), {DevicePt(C1Image), DevicePt(H1Image), DevicePt(D1Image)});
}
void DrawPictureFrame() {
    DrawKH();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(F)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(P1Image)}, 2);
}
// The visible outline of the building.
void DrawOutline() {
    Path(ThickPen(DarkBlue),
         {DevicePt(A1Image), DevicePt(C1Image), DevicePt(C), DevicePt(K), DevicePt(M), DevicePt(N), DevicePt(E),
          DevicePt(A), DevicePt(A1Image), DevicePt(B1Image), DevicePt(B), DevicePt(E)});
    Path(ThickPen(DarkBlue), {DevicePt(C), DevicePt(A), DevicePt(B)});
    Line(ThickPen(DarkBlue), DevicePt(TOnCH), DevicePt(TTop));
    Line(DevicePt(M), DevicePt(MTop));
    Line(DevicePt(QOnEH), DevicePt(QTop));
    Path(ThickPen(DarkBlue), {DevicePt(TTop), DevicePt(MTop), DevicePt(QTop), DevicePt(V), DevicePt(TTop)});
    Line(ThickPen(DarkBlue), DevicePt(V), DevicePt(MTop));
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
    Line(ThickPen(Black), DevicePt(K1Low), DevicePt(K1High));
    Line(ThinPen(DarkBlue), DevicePt(A1), DevicePt(Point1));
    Path(ThinPen(DarkBlue), {DevicePt(A1), DevicePt(P1), DevicePt(S1), DevicePt(L1)});
    Line(DevicePt(S1), DevicePt(F1));
    Line(DevicePt(C1), DevicePt(S1));
    Line(DevicePt(B1), DevicePt(Point3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(C1), DevicePt(A1)}, 2);
    Dot(DevicePt(Point1, 1, 0), 2);
    Dots({DevicePt(L1), DevicePt(F1), DevicePt(Point2), DevicePt(Point3)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(S1)}, 2);
    RightAngleSign({DevicePt(Mark3), DevicePt(Mark3 + 1), DevicePt(Mark3 + 2), DevicePt(Mark3 + 3)}, Sy(1.5));
    DrawNamed(SetUpLabels);
    DrawNumbered(18, Italic, LineLetterK1);
    DrawNumbered(15, Regular, PlanNumbers);
}

void PictureAndVanishingPoints() {
    DrawKH();
    Select(EmeraldPen);
    Line(DevicePt(P1Image), DevicePt(P1Image, 0, -10));
    for (int i : {P, L, F}) Line(DevicePt(i), DevicePt(i, 0, 10));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1Image), DevicePt(P)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(L), DevicePt(F), DevicePt(Base1), DevicePt(Base1 + 1), DevicePt(Base1 + 2)}, 2);
    Select(ThinPen(Black));
    const Pt l1 = DevicePt(L1);
    DrawEllipseArcBetweenSlopes(l1.x, l1.y, Sx(20), Sy(20), 0, -1, FirstToFirst);
    Select(ColorBrush(White));
    const Pt ring = DevicePt(L1, 42, -16);
    DrawCircle(ring.x, ring.y, 2.3 * Sy());
    Line(DevicePt(L1, 43, -35), DevicePt(L1, 37, -45));
    Line(DevicePt(S1, -52, -45), DevicePt(S1, -48, -55));
    DrawNumbered(14, Regular, BaseNumbers);
    DrawNumbered(18, Italic, LineLettersKH);
    DrawNamed(PictureLabels);
    Text15_20Page2();
}

void WingCornersACB() {
    Select(ThinPen(Black));
    Line(DevicePt(Base1 + 1), DevicePt(C1Image));
    Line(DevicePt(Base1), DevicePt(L));
    Line(DevicePt(P1Image), DevicePt(F));
    Line(DevicePt(Base1 + 2), DevicePt(P));
    Dots(ThinPen(Black), ColorBrush(White),
         {DevicePt(L), DevicePt(F), DevicePt(Base1 + 2), DevicePt(A1Image), DevicePt(C1Image), DevicePt(B1Image),
          DevicePt(Base1 + 1), DevicePt(Base1)},
         2);
}

void WingCornerD() {
    Line(ThinPen(Black), DevicePt(C1Image), DevicePt(F));
    Line(DevicePt(B1Image), DevicePt(L));
    Dots(ThinPen(Black), ColorBrush(White),
         {DevicePt(B1Image), DevicePt(L), DevicePt(C1Image), DevicePt(F), DevicePt(D1Image)}, 2);
}

void WingMidline() {
    Line(ThinPen(Black), DevicePt(MidCD), DevicePt(MidAB));
    Dots(ThinPen(Black), ColorBrush(White), {DevicePt(MidCD), DevicePt(MidAB)}, 2);
}

void RidgeRaysToK() {
    Line(ThinPen(DarkBlue), DevicePt(E1), DevicePt(Point4));
    Line(DevicePt(H1), DevicePt(Point5));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(H1), DevicePt(E1), DevicePt(N1), DevicePt(Point4), DevicePt(Point5), DevicePt(Base1 + 3),
          DevicePt(Base1 + 4)},
         2);
    DrawNumbered(14, Regular, Numbers45);
}

void RidgeFeetEH() {
    Line(ThinPen(DarkBlue), DevicePt(Base1 + 3), DevicePt(F));
    Line(DevicePt(Base1 + 4), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(F), DevicePt(Base1 + 3), DevicePt(Base1 + 4), DevicePt(E1Image), DevicePt(H1Image)}, 2);
}

// --------------------------------------------------------------- stage 2
void TowerGiven() {
    ClearScreen();
    SelectTextColour(BlackText);
    DrawViews();
    Path(ThickPen(DarkBlue),
         {DevicePt(A1Image), DevicePt(C1Image), DevicePt(D1Image), DevicePt(B1Image), DevicePt(A1Image)});
    RightAngleSign({DevicePt(Mark7), DevicePt(Mark7 + 1), DevicePt(Mark7 + 2), DevicePt(Mark7 + 3)}, Sy(1.5));
    RightAngleSign({DevicePt(Mark8), DevicePt(Mark8 + 1), DevicePt(Mark8 + 2), DevicePt(Mark8 + 3)}, Sy(1.5));
    Line(ThickPen(Black), DevicePt(K1Low), DevicePt(K1High));
    DrawKH();
    Path(ThinPen(DarkBlue), {DevicePt(K1), DevicePt(H1), DevicePt(N1)});
    Line(DevicePt(M1), DevicePt(Point6));
    Line(DevicePt(T1), DevicePt(Point7));
    Path(ThinPen(DarkBlue), {DevicePt(P1), DevicePt(S1), DevicePt(L1)});
    Line(DevicePt(S1), DevicePt(F1));
    Line(DevicePt(U1), DevicePt(Point8));
    DrawRidgeFeet();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A2),      DevicePt(C2),      DevicePt(E2),        DevicePt(H2),        DevicePt(N2),
          DevicePt(M2),      DevicePt(K2),      DevicePt(V2),        DevicePt(V1),        DevicePt(C1),
          DevicePt(A1),      DevicePt(B1),      DevicePt(E1),        DevicePt(K1),        DevicePt(H1),
          DevicePt(N1),      DevicePt(M1),      DevicePt(Point6),    DevicePt(Point7),    DevicePt(U1),
          DevicePt(Point8),  DevicePt(L1),      DevicePt(F1),        DevicePt(L),         DevicePt(F),
          DevicePt(E1Image), DevicePt(H1Image), DevicePt(Base1 + 5), DevicePt(Base1 + 6), DevicePt(Base1 + 7)},
         2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(S1), DevicePt(P1Image), DevicePt(P)}, 2);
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
    Line(ThinPen(DarkBlue), DevicePt(Base1 + 7), DevicePt(P));
    Line(DevicePt(Base1 + 5), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M1Image)}, 2);
}

void TowerCornerT() {
    Line(ThinPen(DarkBlue), DevicePt(Base1 + 6), DevicePt(P));
    Line(DevicePt(M1Image), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T1Image), DevicePt(M1Image), DevicePt(L), DevicePt(Base1 + 6)},
         2);
}

void TowerCornerU() {
    Line(ThinPen(DarkBlue), DevicePt(T1Image), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(U1Image), DevicePt(T1Image), DevicePt(F)}, 2);
}

void TowerCornerQ() {
    Line(ThinPen(DarkBlue), DevicePt(Q1Image), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q1Image), DevicePt(U1Image), DevicePt(L)}, 2);
}

void TowerBase() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(DevicePt(Q1Image), DevicePt(L));
    Line(DevicePt(T1Image), DevicePt(F));
    Line(DevicePt(Base1 + 6), DevicePt(P));
    Line(DevicePt(M1Image), DevicePt(L));
    Line(DevicePt(Base1 + 7), DevicePt(P));
    Line(DevicePt(Base1 + 5), DevicePt(F));
    Dots({DevicePt(Q1Image), DevicePt(U1Image), DevicePt(T1Image), DevicePt(M1Image), DevicePt(Base1 + 7),
          DevicePt(Base1 + 6), DevicePt(Base1 + 5)},
         2);
    WhiteRectPx(DevicePt(Base1 + 5, -3, -3), DevicePt(Base1 + 7, 5, 30));
    Line(ThickPen(Black), DevicePt(KLeft), DevicePt(KRight));
    Path(ThickPen(DarkBlue),
         {DevicePt(M1Image), DevicePt(T1Image), DevicePt(U1Image), DevicePt(Q1Image), DevicePt(M1Image)});
}

void TowerCentre() {
    Line(ThinPen(DarkBlue), DevicePt(M1Image), DevicePt(U1Image));
    Line(DevicePt(T1Image), DevicePt(Q1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1Image)}, 2);
}

void FirstGauge() {
    Line(ThinPen(White), DevicePt(M1Image), DevicePt(U1Image));
    Line(DevicePt(T1Image), DevicePt(Q1Image));
    Line(ThinPen(Black), DevicePt(A2), DevicePt(True1Top));
    Line(DevicePt(A2Foot), DevicePt(True1Foot));
    Line(ThinPen(DarkBlue), DevicePt(Gauge1Top), DevicePt(F));
    Line(DevicePt(Gauge1Foot), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1Image), DevicePt(F), DevicePt(A2)}, 2);
    Line(ThickPen(Purple), DevicePt(True1Foot), DevicePt(True1Top));
    Line(DevicePt(Gauge1Foot), DevicePt(Gauge1Top));
}

void EaveHeightCarried() {
    Line(ThinPen(DarkBlue), DevicePt(A1Image), DevicePt(EaveFoot));
    Line(ThickPen(Purple), DevicePt(EaveFoot), DevicePt(EaveTop));
}

void HeightOfA() {
    Line(ThinPen(DarkBlue), DevicePt(EaveTop), DevicePt(A));
    Line(ThickPen(Purple), DevicePt(A1Image), DevicePt(A));
}

void HeightsOfCAndB() {
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(F));
    Line(DevicePt(A), DevicePt(L));
    Line(ThickPen(Purple), DevicePt(C1Image), DevicePt(C));
    Line(DevicePt(B1Image), DevicePt(B));
}

void HeightOfD() {
    Line(ThinPen(DarkBlue), DevicePt(C), DevicePt(F));
    Line(DevicePt(B), DevicePt(L));
    Line(ThickPen(Purple), DevicePt(D1Image), DevicePt(D));
}

void SecondGauge() {
    Line(ThinPen(Black), DevicePt(E2), DevicePt(True2Top));
    Line(DevicePt(True1Foot), DevicePt(True2Foot));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E2)}, 2);
    Line(ThickPen(Purple), DevicePt(True2Foot), DevicePt(True2Top));
    Line(DevicePt(Gauge2Foot), DevicePt(Gauge2Top));
}

void RidgeHeightCarried() {
    Line(ThickPen(Purple), DevicePt(RidgeFoot), DevicePt(RidgeTop));
    Line(ThinPen(DarkBlue), DevicePt(Gauge2Foot), DevicePt(L));
    Line(DevicePt(Gauge2Top), DevicePt(L));
    Line(DevicePt(E1Image), DevicePt(RidgeFoot));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E1Image)}, 2);
}

void HeightOfE() {
    Line(ThinPen(DarkBlue), DevicePt(RidgeTop), DevicePt(E));
    Line(ThickPen(Purple), DevicePt(E1Image), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E1Image)}, 2);
}

void HeightOfH() {
    Line(ThinPen(DarkBlue), DevicePt(E), DevicePt(L));
    Line(ThickPen(Purple), DevicePt(H1Image), DevicePt(H));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(H1Image)}, 2);
}

void ThirdGauge() {
    ErasePicture(5);
    DrawPictureFrame();
    DrawWing();
    Path(DottedPen(Blue),
         {DevicePt(M1Image), DevicePt(T1Image), DevicePt(U1Image), DevicePt(Q1Image), DevicePt(M1Image)});
    DrawRidgeFeet();
    Line(ThinPen(DarkBlue), DevicePt(Gauge1Foot), DevicePt(F));
    Line(DevicePt(Gauge3Top), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1Image), DevicePt(F)}, 2);
    Line(ThinPen(Black), DevicePt(True2Foot), DevicePt(True3Foot));
    Line(DevicePt(TowerTR), DevicePt(True3Top));
    Line(ThickPen(Purple), DevicePt(True3Foot), DevicePt(True3Top));
    Line(DevicePt(Gauge1Foot), DevicePt(Gauge3Top));
}

void TowerHeightCarried() {
    Line(ThickPen(Purple), DevicePt(TowerFoot), DevicePt(TowerTop));
    Line(ThinPen(DarkBlue), DevicePt(M1Image), DevicePt(TowerFoot));
}

void HeightOfM() {
    Line(ThinPen(DarkBlue), DevicePt(TowerTop), DevicePt(MTop));
    Line(ThickPen(Purple), DevicePt(M1Image), DevicePt(MTop));
}

void HeightsOfTAndQ() {
    Line(ThinPen(DarkBlue), DevicePt(MTop), DevicePt(L));
    Line(DevicePt(MTop), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(F)}, 2);
    Line(ThickPen(Purple), DevicePt(T1Image), DevicePt(TTop));
    Line(DevicePt(Q1Image), DevicePt(QTop));
}

void HeightOfU() {
    Line(ThickPen(Purple), DevicePt(U1Image), DevicePt(UTop));
    Line(ThinPen(DarkBlue), DevicePt(TTop), DevicePt(F));
    Line(DevicePt(QTop), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(F)}, 2);
}

void FourthGauge() {
    Line(ThinPen(Black), DevicePt(True3Foot), DevicePt(True4Foot));
    Line(DevicePt(V2), DevicePt(True4Top));
    Line(ThickPen(Purple), DevicePt(True4Foot), DevicePt(True4Top));
    Line(DevicePt(Gauge2Foot), DevicePt(Gauge4Top));
    Line(ThinPen(DarkBlue), DevicePt(Gauge2Foot), DevicePt(L));
    Line(DevicePt(Gauge4Top), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(V2)}, 2);
}

void ApexHeightCarried() {
    Line(ThinPen(DarkBlue), DevicePt(O1Image), DevicePt(ApexFoot));
    Line(ThickPen(Purple), DevicePt(ApexFoot), DevicePt(ApexTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1Image)}, 2);
}

void ApexV() {
    Line(ThinPen(DarkBlue), DevicePt(ApexTop), DevicePt(V));
    Line(ThickPen(Purple), DevicePt(O1Image), DevicePt(V));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1Image)}, 2);
}

void TowerAndWingInPerspective() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawWing();
    Path(DottedPen(Blue),
         {DevicePt(M1Image), DevicePt(T1Image), DevicePt(U1Image), DevicePt(Q1Image), DevicePt(M1Image)});
    Line(ThinPen(DarkBlue), DevicePt(M1Image), DevicePt(MTop));
    Line(DevicePt(T1Image), DevicePt(TTop));
    Line(DevicePt(Q1Image), DevicePt(QTop));
    Line(DottedPen(Blue), DevicePt(U1Image), DevicePt(UTop));
    Line(ThickPen(DarkBlue), DevicePt(MTop), DevicePt(TTop));
    Path(DottedPen(Blue), {DevicePt(TTop), DevicePt(UTop), DevicePt(QTop)});
    Line(ThickPen(DarkBlue), DevicePt(QTop), DevicePt(MTop));
    Path(ThickPen(DarkBlue), {DevicePt(MTop), DevicePt(V), DevicePt(QTop)});
    Line(DevicePt(TTop), DevicePt(V));
    Line(DottedPen(Blue), DevicePt(V), DevicePt(UTop));
    DrawRidgeFeet();
    DrawNamed(PictureLabels);
}

void AuxiliaryLinesWiped() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(DevicePt(M1), DevicePt(Point6));
    Line(DevicePt(T1), DevicePt(Point7));
    Line(DevicePt(U1), DevicePt(Point8));
    RightAngleSign({DevicePt(Mark7), DevicePt(Mark7 + 1), DevicePt(Mark7 + 2), DevicePt(Mark7 + 3)}, Sy(1.5),
                   ThinPen(White), ColorBrush(White));
    RightAngleSign({DevicePt(Mark8), DevicePt(Mark8 + 1), DevicePt(Mark8 + 2), DevicePt(Mark8 + 3)}, Sy(1.5),
                   ThinPen(White), ColorBrush(White));
    Dots({DevicePt(Point6), DevicePt(Point7), DevicePt(Point8)}, 2);
    WhiteRectPx(DevicePt(Point6, 4, -3), DevicePt(Point6, 13, 11));
    WhiteRectPx(DevicePt(Point7, 6, -6), DevicePt(Point7, 16, 8));
    WhiteRectPx(DevicePt(Point8, 5, -3), DevicePt(Point8, 16, 11));
    Line(ThinPen(White), DevicePt(A2Foot), DevicePt(True4Foot));
    Line(DevicePt(A2), DevicePt(True1Top));
    Line(DevicePt(E2), DevicePt(True2Top));
    Line(DevicePt(TowerTR), DevicePt(True3Top));
    Line(DevicePt(V2), DevicePt(True4Top));
    Line(ThickPen(White), DevicePt(True1Foot), DevicePt(True1Top));
    Line(DevicePt(True2Foot), DevicePt(True2Top));
    Line(DevicePt(True3Foot), DevicePt(True3Top));
    Line(DevicePt(True4Foot), DevicePt(True4Top));
    Line(ThickPen(Black), DevicePt(K1Low), DevicePt(K1High));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1), DevicePt(F1)}, 2);
}

void RoofSecondaryProjections() {
    Line(ThickPen(Red), DevicePt(M1Image), DevicePt(R1Image));
    Line(DevicePt(R1Image), DevicePt(R));
    Line(DevicePt(N1Image), DevicePt(N));
    Text15_20Page3();
}

void RoofMeetsWalls() {
    Line(ThickPen(Red), DevicePt(R), DevicePt(N));
    Line(DevicePt(M), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L)}, 2);
}

void RoofMeetingLines() {
    Line(ThickPen(DarkBlue), DevicePt(M), DevicePt(K));
    Line(DevicePt(M), DevicePt(N));
}

void VisibleEdges() {
    Line(ThickPen(White), DevicePt(C), DevicePt(H));
    Line(DevicePt(E), DevicePt(H));
    Line(ThinPen(White), DevicePt(M1Image), DevicePt(MTop));
    Line(DevicePt(T1Image), DevicePt(TTop));
    Line(DevicePt(Q1Image), DevicePt(QTop));
    Line(ThickPen(DarkBlue), DevicePt(C), DevicePt(K));
    Line(DevicePt(E), DevicePt(N));
    Line(DevicePt(M), DevicePt(MTop));
    Line(DevicePt(QOnEH), DevicePt(QTop));
    Line(DevicePt(TOnCH), DevicePt(TTop));
    Line(DottedPen(Blue), DevicePt(TOnCH), DevicePt(T1Image));
    Line(DevicePt(QOnEH), DevicePt(Q1Image));
}

void VisibleOutline() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawOutline();
    DrawNamed(PictureLabels);
}

void OutlineEnlarged() {
    WhiteRectPx({DevicePt(KLeft, -25, 0).x, 0}, ScreenCorner());
    for (int i : {A1Image, C1Image, B1Image, A, C, B, K, M, N, E, QOnEH, TOnCH, MTop, TTop, QTop, V}) {
        d.Set(i, 2 * tx[i] - 550, 2 * ty[i] - 600);
        CopyTableToDevice(i, i);
    }
    DrawOutline();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(C), DevicePt(B), DevicePt(E), DevicePt(N), DevicePt(M), DevicePt(K), DevicePt(V)}, 1.5);
    DrawNumbered(16, Italic, OutlineLetters);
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
