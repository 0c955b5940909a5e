// Illustration 15.20: the perspective of a schematised building, a square
// tower with a pyramid roof and a lower wing with a hipped roof, from its
// plan and its front view.  Stage 1 (steps 0-7): the given views, the
// picture plane chosen so that the vanishing points L and F are distance
// points, the wing's base by the architects' method.  Stage 2 (steps 8-39):
// the tower's base, the heights carried onto the picture plane by gauges,
// the wing's front roof slope meeting the tower's walls by secondary
// projections, the visible outline alone and then enlarged twice.  The
// whole construction is computed at step 0 in design units (tx, ty) and
// drawn from its device copy (slots 0-99 in QuadPts, 100-149 in QuadPts2).
#include "chapters/ch15/ch15_20.h"

#include <cmath>

namespace {

constexpr int StepCount = 40;

const Drawing d(DesignUnits);
const Slots q;

// Pens and brushes of the palette.

// The slots of the point table.
enum : int {
    // front view
    O2, A2, C2, TowerTL, TowerTR, M2, V2, E2, H2, N2, K2, A2Foot, C2Foot,
    // plan
    T1, M1, Q1, U1, V1, C1, A1, B1, E1, N1, H1, K1, WingLeft, WingBack,
    // the picture plane in the plan
    G, K1Low, K1High, Pt1, P1, S1, L1, F1, Pt2, Pt3, Mark3, Pt4 = Mark3 + 4, Pt5, Pt6, Pt7, Pt8, Mark7,
    Mark8 = Mark7 + 4,
    // the picture
    KLeft = Mark8 + 4, KRight, HLeft, HRight, P1p, P, L, F, Base1,   // Base1 .. Base1 + 7: points 1-8 on k
    Ap = Base1 + 8, Cp, Bp, Dp, MidCD, MidAB, Ep, Hp, Mp, Tp, Up, Qp, Op,
    // heights by gauges
    EaveFoot, EaveTop, A, C, B, D, RidgeFoot, RidgeTop, E, H, TowerFoot, TowerTop, Mt, Tt, Qt, Ut,
    ApexFoot, ApexTop, V,
    // the roof meeting the tower
    Rp, Np, R, N, M, K, Qe, Te,
    // the gauges themselves and the front view's true heights
    Gauge1Foot, Gauge1Top, Gauge2Foot, Gauge2Top, Gauge3Top, Gauge4Top,
    True1Foot, True1Top, True2Foot, True2Top, True3Foot, True3Top, True4Foot, True4Top,
    SlotCount
};
static_assert(SlotCount <= 150, "the device copy holds slots 0-149");

// ------------------------------------------------------- the construction
void Set(int i, double x, double y) { d.Set(i, x, y); }
// Slot into := the point where the lines i-j and k-l meet.
void Cross(int into, int i, int j, int k, int l) { d.Meet(into, i, d.Slope(i, j), k, d.Slope(k, l)); }
// Slot into := the point of the line i-j at the abscissa of slot x.
void AtXOf(int into, int i, int j, int x) { OnLineAtX(into, i, j, tx[x]); }
// A right-angle mark at the foot: the corner 11 along k1 towards smaller
// or larger x, the fourth corner, the corner 11 along the perpendicular
// towards smaller x, then the square's centre.
void RightAngleMark(int into, int foot, bool towardsLargerX) {
    const double u = 11 / std::sqrt(2.0);
    const double sx = towardsLargerX ? u : -u, sy = towardsLargerX ? -u : u;
    const double x = tx[foot], y = ty[foot];
    Set(into, x + sx, y + sy);
    Set(into + 1, x + sx - u, y + sy - u);
    Set(into + 2, x - u, y - u);
    Set(into + 3, x + (sx - u) / 2, y + (sy - u) / 2);
}
// A height at a base point by a gauge: the horizontal through the base
// point meets the gauge's foot line (foot to the vanishing point) at meet;
// the top line at the same x gives the height (top), carried back to the
// base point's vertical (into).
void GaugeHeight(int meet, int top, int into, int base, int foot, int gaugeTop, int vanishing) {
    MeetLevel(meet, foot, d.Slope(foot, vanishing), ty[base]);
    OnLineAtX(top, gaugeTop, vanishing, tx[meet]);
    Set(into, tx[base], ty[top]);
}

void Compute() {
    const double m = 7.2;
    // the front view
    Set(O2, 30, 240);
    Set(A2, 30 + 27 * m, 240 - 9 * m);
    Set(C2, 30 + 5 * m, ty[A2]);
    Set(TowerTL, 30, 240 - (9 + 2 + 14) * m);
    Set(TowerTR, 30 + 12 * m, ty[TowerTL]);
    Set(M2, tx[TowerTR], ty[A2] - 2 * m);
    Set(V2, (tx[TowerTL] + tx[TowerTR]) / 2, ty[TowerTL] - 7.2 * m);
    Set(E2, tx[A2] - 5 * m, ty[A2] - 4 * m);
    Set(H2, tx[C2] + 5 * m, ty[E2]);
    Set(N2, tx[TowerTR], ty[E2]);
    MeetLevel(K2, C2, -0.8, ty[M2]);
    Set(A2Foot, tx[A2], 240);
    Set(C2Foot, tx[C2], 240);
    // the plan
    Set(T1, 30, 240 + 17 * m);
    Set(M1, tx[TowerTR], ty[T1]);
    Set(Q1, tx[M1], ty[T1] - 12 * m);
    Set(U1, tx[T1], ty[Q1]);
    Set(V1, (tx[T1] + tx[M1]) / 2, (ty[T1] + ty[Q1]) / 2);
    Set(C1, tx[C2], ty[T1] + 3 * m);
    Set(A1, tx[A2], ty[C1]);
    Set(B1, tx[A1], ty[A1] - 12.7 * m);
    const double ridge = (ty[A1] + ty[B1]) / 2;
    Set(E1, tx[E2], ridge);
    Set(N1, tx[M1], ridge);
    Set(H1, tx[H2], ridge);
    Set(K1, tx[K2], ty[T1]);
    Set(WingLeft, tx[C1], ty[T1]);
    Set(WingBack, tx[M1], ty[B1]);
    // the picture plane: k1 perpendicular to the wing's front wall's diagonal
    PointAlong(d, G, A1, 1, 3.5 * m, LargerX);
    PointAlong(d, K1Low, G, -1, 206, SmallerX);
    PointAlong(d, K1High, G, -1, 140, LargerX);
    MeetLevel(Pt1, G, -1, ty[A1]);
    OnLineAtX(P1, K1Low, K1High, tx[A1]);
    PointAlong(d, S1, P1, 1, 17 * m, LargerX);
    MeetLevel(L1, G, -1, ty[S1]);
    OnLineAtX(F1, K1Low, K1High, tx[S1]);
    Cross(Pt2, K1Low, K1High, C1, S1);
    d.Meet(Pt3, G, -1, B1, 1);
    RightAngleMark(Mark3, Pt3, false);
    // the picture's layout
    Set(KLeft, tx[K1High] + 20, 530);
    Set(KRight, 790, 530);
    Set(HLeft, tx[KLeft], 530 - 120);
    Set(HRight, 790, ty[HLeft]);
    Set(P1p, tx[KLeft] + 200, 530);
    Set(P, tx[P1p], ty[HLeft]);
    Set(L, tx[P] - Distance(d, P1, L1), ty[P]);
    Set(F, tx[P] + Distance(d, P1, F1), ty[P]);
    auto carry = [](int n, int planPoint, double side) {
        Set(Base1 + n - 1, tx[P1p] + side * Distance(d, P1, planPoint), 530);
    };
    carry(1, Pt1, 1);
    carry(2, Pt2, -1);
    carry(3, Pt3, 1);
    // the wing's base
    Cross(Ap, Base1, L, P1p, F);
    AtXOf(Cp, Base1, L, Base1 + 1);
    Cross(Bp, P1p, F, Base1 + 2, P);
    Cross(Dp, L, Bp, F, Cp);
    Lerp(d, MidCD, Cp, Dp, 0.5);
    Lerp(d, MidAB, Ap, Bp, 0.5);
    OnLineAtX(Pt4, K1Low, K1High, tx[E1]);
    OnLineAtX(Pt5, K1Low, K1High, tx[H1]);
    carry(4, Pt4, -1);
    carry(5, Pt5, -1);
    Cross(Ep, Base1 + 3, F, MidCD, MidAB);
    Cross(Hp, Base1 + 4, F, MidCD, MidAB);
    // the feet of the ridge, half a unit right and down (in design units)
    Set(Ep, tx[Ep] + 0.5 * Sx(), ty[Ep] + 0.5 * Sy());
    Set(Hp, tx[Hp] + 0.5 * Sx(), ty[Hp] + 0.5 * Sy());
    // the tower's base
    OnLineAtX(Pt6, K1Low, K1High, tx[M1]);
    d.Meet(Pt7, G, -1, T1, 1);
    RightAngleMark(Mark7, Pt7, true);
    d.Meet(Pt8, G, -1, U1, 1);
    RightAngleMark(Mark8, Pt8, false);
    carry(6, Pt6, -1);
    carry(7, Pt7, -1);
    carry(8, Pt8, -1);
    Cross(Mp, Base1 + 5, F, Base1 + 7, P);
    Cross(Tp, Base1 + 6, P, Mp, L);
    Cross(Up, Tp, F, Base1 + 7, P);
    Cross(Qp, Base1 + 5, F, Up, L);
    Cross(Op, Mp, Up, Tp, Qp);
    // the gauges
    Set(Gauge1Foot, tx[F] + 80, 530);
    Set(Gauge1Top, tx[Gauge1Foot], 530 - (240 - ty[A2]));
    Set(Gauge2Foot, tx[KLeft] + 30, 530);
    Set(Gauge2Top, tx[Gauge2Foot], 530 - 13 * m);
    Set(Gauge3Top, tx[Gauge1Foot], 530 - 25 * m);
    Set(Gauge4Top, tx[Gauge2Foot], 530 - (240 - ty[V2]));
    GaugeHeight(EaveFoot, EaveTop, A, Ap, Gauge1Foot, Gauge1Top, F);
    AtXOf(C, L, A, Cp);
    AtXOf(B, F, A, Bp);
    Cross(D, L, B, F, C);
    GaugeHeight(RidgeFoot, RidgeTop, E, Ep, Gauge2Foot, Gauge2Top, L);
    AtXOf(H, L, E, Hp);
    GaugeHeight(TowerFoot, TowerTop, Mt, Mp, Gauge1Foot, Gauge3Top, F);
    AtXOf(Tt, L, Mt, Tp);
    AtXOf(Qt, F, Mt, Qp);
    Cross(Ut, L, Qt, F, Tt);
    GaugeHeight(ApexFoot, ApexTop, V, Op, Gauge2Foot, Gauge4Top, L);
    // the front roof slope meeting the tower's walls
    Cross(Rp, Mp, Qp, Ap, Cp);
    Cross(Np, Ep, Hp, Mp, Qp);
    AtXOf(R, A, C, Rp);
    AtXOf(N, E, H, Np);
    AtXOf(M, R, N, Mp);
    Cross(K, C, H, L, M);
    AtXOf(Qe, E, H, Qp);
    Set(Qe, tx[Qe], ty[Qe] - Sy());
    AtXOf(Te, C, H, Tp);
    // the true heights beside the front view
    const double x0 = tx[A2];
    Set(True1Foot, x0 + 30, 240);
    Set(True1Top, x0 + 30, ty[A2]);
    Set(True2Foot, x0 + 50, 240);
    Set(True2Top, x0 + 50, ty[E2]);
    Set(True3Foot, x0 + 70, 240);
    Set(True3Top, x0 + 70, ty[TowerTL]);
    Set(True4Foot, x0 + 90, 240);
    Set(True4Top, x0 + 90, ty[V2]);
    ToDevice15(0, SlotCount - 1);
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
    LabelFont(16, 0, 3);
    for (const Named& n : table) {
        const Pt p = q.P(n.slot);
        Label(p.x, p.y, n.dx, n.dy, n.letter);
    }
    ReleaseFont();
    LabelFont(12, 0, 0);
    for (const Named& n : table) {
        if (!n.index) continue;
        const Pt p = q.P(n.slot);
        Label(p.x, p.y, n.ix, n.iy, n.index);
    }
    ReleaseFont();
}
// Texts of a table in one font, released after them.
template <int N>
void DrawNumbered(double h, int style, const Numbered (&table)[N]) {
    LabelFont(h, 0, style);
    for (const Numbered& n : table) {
        const Pt p = q.P(n.slot);
        Label(p.x, p.y, n.dx, n.dy, n.text);
    }
    ReleaseFont();
}

// The plan's and the front view's letters as step 0 writes them, and as
// step 8 writes them again.
const Named ViewLabels[] = {
    {A1, "A", -15, 2, "1", -7, 9},  {B1, "B", 5, -10, "1", 14, -3},  {C1, "C", -6, 2, "1", 4, 9},
    {E1, "E", 9, -9, "1", 18, -2},  {H1, "H", -12, -22, "1", -2, -15}, {K1, "K", -2, 1, "1", 8, 8},
    {M1, "M", 4, -2, "1", 16, 5},   {N1, "N", 4, 1, "1", 14, 8},     {V1, "V", -22, -8, "1", -15, -1},
    {A2, "A", -1, -21, "2", 8, -14}, {C2, "C", -18, -8, "2", -8, -1}, {E2, "E", -3, -19, "2", 6, -12},
    {H2, "H", -20, -15, "2", -10, -8}, {K2, "K", -20, -15, "2", -10, -8}, {M2, "M", 4, -6, "2", 16, 1},
    {N2, "N", 4, -20, "2", 14, -13}, {V2, "V", -5, 6, "2", 2, 13},
};
const Named ViewLabels8[] = {
    {A1, "A", -15, 2, "1", -7, 9},  {B1, "B", 5, -10, "1", 14, -3},  {C1, "C", 1, 2, "1", 11, 9},
    {E1, "E", 9, -9, "1", 18, -2},  {H1, "H", -12, -22, "1", -2, -15}, {K1, "K", -2, 1, "1", 8, 8},
    {M1, "M", 8, -7, "1", 20, 1},   {N1, "N", 4, 1, "1", 14, 8},     {V1, "V", -22, -8, "1", -15, -1},
    {A2, "A", -1, -21, "2", 8, -14}, {C2, "C", -18, -8, "2", -8, -1}, {E2, "E", -3, -19, "2", 6, -12},
    {H2, "H", -20, -15, "2", -10, -8}, {K2, "K", -20, -15, "2", -10, -8}, {M2, "M", 4, -6, "2", 15, 1},
    {N2, "N", 4, -20, "2", 14, -13}, {V2, "V", -5, 6, "2", 2, 13},
};
const Named SetUpLabels[] = {
    {L1, "L", -2, 2, "1", 6, 9}, {F1, "F", -18, -14, "1", -10, -7},
    {P1, "P", 9, -7, "1", 16, 0}, {S1, "S", -7, 2, "1", 1, 9},
};
const Named SetUpLabels8[] = {
    {L1, "L", 2, 2, "1", 11, 9}, {F1, "F", -18, -14, "1", -10, -7},
    {P1, "P", 9, -7, "1", 16, 0}, {S1, "S", -7, 2, "1", 1, 9},
};
const Named PictureLabels[] = {
    {L, "L", -2, -20, nullptr, 0, 0}, {F, "F", -2, -20, nullptr, 0, 0},
    {P, "P", -2, -18, nullptr, 0, 0}, {P1p, "P", -4, 3, "1", 5, 10},
};
const Named PictureLabels8[] = {
    {L, "L", 2, -20, nullptr, 0, 0}, {F, "F", -4, -20, nullptr, 0, 0},
    {P, "P", -2, -18, nullptr, 0, 0}, {P1p, "P", -4, 3, "1", 5, 10},
};
const Numbered PlanNumbers[] = {{Pt1, "1", 5, -2}, {Pt2, "2", -2, -18}, {Pt3, "3", 5, -2}};
const Numbered BaseNumbers[] = {
    {Base1, "1", -2, 4}, {Base1 + 1, "2", -3, 4}, {Base1 + 2, "3", -3, 4}, {L1, "45", 25, -18}};
const Numbered Numbers45[] = {{Pt4, "4", -2, 4}, {Pt5, "5", 6, -5}, {Base1 + 3, "4", -4, 4}, {Base1 + 4, "5", -3, 4}};
const Numbered Numbers678[] = {{Pt6, "6", 5, -2},       {Pt7, "7", 6, -4},       {Pt8, "8", 5, -2},
                               {Base1 + 5, "6", -2, 4}, {Base1 + 6, "7", -3, 4}, {Base1 + 7, "8", -3, 4}};
const Numbered LineLetterK1[] = {{K1High, "k", -18, -6}};
const Numbered LineLettersKH[] = {{KLeft, "k", 3, 3}, {HLeft, "h", 3, -19}};
const Numbered OutlineLetters[] = {{A, "A", 6, -2},  {C, "C", -15, -2}, {B, "B", 5, -2},  {E, "E", 4, -15},
                                   {N, "N", -2, -18}, {M, "M", -6, 1},  {K, "K", -4, -18}, {V, "V", 1, -16}};

// ----------------------------------------------------------- the figures
// Marks of radius 2 in the pen and brush in force.
void Marks(std::initializer_list<int> slots, double r = 2) { q.Dots(slots, r); }
void WhiteMarks(Pen pen, std::initializer_list<int> slots, double r = 2) { q.Dots(pen, ColorBrush(14), slots, r); }
void BlueMarks(std::initializer_list<int> slots) { q.Dots(ThinPen(4), ColorBrush(4), slots, 2); }

// The front view and the plan as step 0 draws them.
void DrawViews() {
    q.Path(ThickPen(4), {O2, A2Foot, A2, C2, C2Foot});
    q.Path(ThickPen(4), {O2, TowerTL, TowerTR, M2});
    q.Path(ThickPen(4), {TowerTL, V2, TowerTR});
    q.Path(ThickPen(4), {A2, E2, N2});
    q.Path(ThinPen(4), {N2, H2, K2});
    q.Line(ThickPen(4), K2, C2);
    q.Line(K2, M2);
    WhiteMarks(ThinPen(4), {A2, C2, E2, H2, N2, M2, K2, V2});
    q.Path(ThickPen(4), {T1, M1, Q1, U1, T1});
    q.Line(ThickPen(4), T1, Q1);
    q.Line(U1, M1);
    q.Path(ThickPen(4), {WingLeft, C1, A1, B1, WingBack});
    q.Line(ThickPen(4), A1, E1);
    q.Line(E1, B1);
    q.Line(C1, K1);
    q.Line(N1, E1);
    q.Path(ThinPen(4), {K1, H1, N1});
    WhiteMarks(ThinPen(4), {V1, C1, A1, B1, E1, K1, H1, N1, M1});
}
// A right-angle mark (its polyline and centre dot) in pen and dot brush.
void DrawRightAngle(int mark, Pen pen, Brush brush) {
    q.Path(pen, {mark, mark + 1, mark + 2});
    q.Dots(pen, brush, {mark + 3}, 1.5);
}
void DrawKH() {
    q.Line(ThickPen(0), KLeft, KRight);
    q.Line(HLeft, HRight);
}
Pt ScreenCorner() { return {static_cast<double>(ScreenWidth), static_cast<double>(ScreenHeight)}; }
// The area of the picture over the horizon (from rise above h) to k.
void ErasePicture(double rise) {
    const Pt from = q.Off(KLeft, 20, 0);
    WhiteRectPx({from.x, q.P(HLeft).y - Sy(rise)}, {static_cast<double>(ScreenWidth), q.P(KLeft).y + Sy(2)});
}
// The wing in perspective, hidden lines dotted.
void DrawWing() {
    q.Line(ThickPen(4), Ap, Cp);
    q.Path(DottedPen(12), {Cp, Dp, Bp});
    q.Line(ThickPen(4), Bp, Ap);
    q.Line(Ap, A);
    q.Line(Cp, C);
    q.Line(Bp, B);
    q.Line(DottedPen(12), Dp, D);
    q.Line(ThickPen(4), A, C);
    q.Path(DottedPen(12), {C, D, B});
    q.Line(ThickPen(4), B, A);
    q.Path(ThickPen(4), {A, E, B});
    q.Path(ThickPen(4), {C, H});
    q.Line(DottedPen(12), H, D);
    q.Line(ThickPen(4), E, H);
}
void DrawRidgeFeet() {
    q.Line(ThinPen(4), Ep, Hp);
    q.Path(ThinPen(4), {Ap, Ep, Bp});
    q.Path(ThinPen(4), {Cp, Hp, Dp});
}
void DrawPictureFrame() {
    DrawKH();
    WhiteMarks(ThinPen(4), {L, F});
    BlueMarks({P, P1p});
}
// The visible outline of the building.
void DrawOutline() {
    q.Path(ThickPen(4), {Ap, Cp, C, K, M, N, E, A, Ap, Bp, B, E});
    q.Path(ThickPen(4), {C, A, B});
    q.Line(ThickPen(4), Te, Tt);
    q.Line(M, Mt);
    q.Line(Qe, Qt);
    q.Path(ThickPen(4), {Tt, Mt, Qt, V, Tt});
    q.Line(ThickPen(4), V, Mt);
}

// --------------------------------------------------------------- stage 1
void Step0() {
    SetCaption("    15.20    Перспектиа  схематизированного  здания");
    Compute();
    SetTextColor(ScreenDC, 0);
    DrawViews();
    DrawNamed(ViewLabels);
    Text15_20Page1();
}

void Step1() {
    q.Line(ThickPen(0), K1Low, K1High);
    q.Line(ThinPen(4), A1, Pt1);
    q.Path(ThinPen(4), {A1, P1, S1, L1});
    q.Line(S1, F1);
    q.Line(C1, S1);
    q.Line(B1, Pt3);
    WhiteMarks(ThinPen(4), {B1, C1, A1});
    Dot(q.Off(Pt1, 1, 0), 2);
    Marks({L1, F1, Pt2, Pt3});
    BlueMarks({P1, S1});
    DrawRightAngle(Mark3, ThinPen(0), ColorBrush(0));
    DrawNamed(SetUpLabels);
    DrawNumbered(18, 3, LineLetterK1);
    DrawNumbered(15, 0, PlanNumbers);
}

void Step2() {
    DrawKH();
    Select(EmeraldPen);
    Line(q.P(P1p), q.Off(P1p, 0, -10));
    for (int i : {P, L, F}) Line(q.P(i), q.Off(i, 0, 10));
    BlueMarks({P1p, P});
    WhiteMarks(ThinPen(4), {L, F, Base1, Base1 + 1, Base1 + 2});
    Select(ThinPen(0));
    const Pt l1 = q.P(L1);
    DrawEllipseArcBetweenSlopes(l1.x, l1.y, Sx(20), Sy(20), 0, -1, 0);
    Select(ColorBrush(14));
    const Pt ring = q.Off(L1, 42, -16);
    DrawCircle(ring.x, ring.y, 2.3 * Sy());
    Line(q.Off(L1, 43, -35), q.Off(L1, 37, -45));
    Line(q.Off(S1, -52, -45), q.Off(S1, -48, -55));
    DrawNumbered(14, 0, BaseNumbers);
    DrawNumbered(18, 3, LineLettersKH);
    DrawNamed(PictureLabels);
    Text15_20Page2();
}

void Step3() {
    Select(ThinPen(0));
    q.Line(Base1 + 1, Cp);
    q.Line(Base1, L);
    q.Line(P1p, F);
    q.Line(Base1 + 2, P);
    WhiteMarks(ThinPen(0), {L, F, Base1 + 2, Ap, Cp, Bp, Base1 + 1, Base1});
}

void Step4() {
    q.Line(ThinPen(0), Cp, F);
    q.Line(Bp, L);
    WhiteMarks(ThinPen(0), {Bp, L, Cp, F, Dp});
}

void Step5() {
    q.Line(ThinPen(0), MidCD, MidAB);
    WhiteMarks(ThinPen(0), {MidCD, MidAB});
}

void Step6() {
    q.Line(ThinPen(4), E1, Pt4);
    q.Line(H1, Pt5);
    WhiteMarks(ThinPen(4), {H1, E1, N1, Pt4, Pt5, Base1 + 3, Base1 + 4});
    DrawNumbered(14, 0, Numbers45);
}

void Step7() {
    q.Line(ThinPen(4), Base1 + 3, F);
    q.Line(Base1 + 4, F);
    WhiteMarks(ThinPen(4), {F, Base1 + 3, Base1 + 4, Ep, Hp});
}

// --------------------------------------------------------------- stage 2
void Step8() {
    ClearScreen();
    SetTextColor(ScreenDC, 0);
    DrawViews();
    q.Path(ThickPen(4), {Ap, Cp, Dp, Bp, Ap});
    DrawRightAngle(Mark7, ThinPen(0), ColorBrush(0));
    DrawRightAngle(Mark8, ThinPen(0), ColorBrush(0));
    q.Line(ThickPen(0), K1Low, K1High);
    DrawKH();
    q.Path(ThinPen(4), {K1, H1, N1});
    q.Line(M1, Pt6);
    q.Line(T1, Pt7);
    q.Path(ThinPen(4), {P1, S1, L1});
    q.Line(S1, F1);
    q.Line(U1, Pt8);
    DrawRidgeFeet();
    WhiteMarks(ThinPen(4), {A2, C2, E2, H2, N2, M2, K2, V2, V1, C1, A1, B1, E1, K1, H1, N1, M1, Pt6, Pt7, U1,
                       Pt8, L1, F1, L, F, Ep, Hp, Base1 + 5, Base1 + 6, Base1 + 7});
    BlueMarks({P1, S1, P1p, P});
    DrawNamed(ViewLabels8);
    DrawNamed(SetUpLabels8);
    DrawNamed(PictureLabels8);
    DrawNumbered(18, 3, LineLetterK1);
    DrawNumbered(18, 3, LineLettersKH);
    DrawNumbered(14, 0, Numbers678);
    Text15_20Page1();
    Text15_20Page2();
}

void Step9() {
    q.Line(ThinPen(4), Base1 + 7, P);
    q.Line(Base1 + 5, F);
    WhiteMarks(ThinPen(4), {Mp});
}

void Step10() {
    q.Line(ThinPen(4), Base1 + 6, P);
    q.Line(Mp, L);
    WhiteMarks(ThinPen(4), {Tp, Mp, L, Base1 + 6});
}

void Step11() {
    q.Line(ThinPen(4), Tp, F);
    WhiteMarks(ThinPen(4), {Up, Tp, F});
}

void Step12() {
    q.Line(ThinPen(4), Qp, L);
    WhiteMarks(ThinPen(4), {Qp, Up, L});
}

void Step13() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    q.Line(Qp, L);
    q.Line(Tp, F);
    q.Line(Base1 + 6, P);
    q.Line(Mp, L);
    q.Line(Base1 + 7, P);
    q.Line(Base1 + 5, F);
    Marks({Qp, Up, Tp, Mp, Base1 + 7, Base1 + 6, Base1 + 5});
    WhiteRectPx(q.Off(Base1 + 5, -3, -3), q.Off(Base1 + 7, 5, 30));
    q.Line(ThickPen(0), KLeft, KRight);
    q.Path(ThickPen(4), {Mp, Tp, Up, Qp, Mp});
}

void Step14() {
    q.Line(ThinPen(4), Mp, Up);
    q.Line(Tp, Qp);
    WhiteMarks(ThinPen(4), {Op});
}

void Step15() {
    q.Line(ThinPen(14), Mp, Up);
    q.Line(Tp, Qp);
    q.Line(ThinPen(0), A2, True1Top);
    q.Line(A2Foot, True1Foot);
    q.Line(ThinPen(4), Gauge1Top, F);
    q.Line(Gauge1Foot, F);
    WhiteMarks(ThinPen(4), {Op, F, A2});
    q.Line(ThickPen(5), True1Foot, True1Top);
    q.Line(Gauge1Foot, Gauge1Top);
}

void Step16() {
    q.Line(ThinPen(4), Ap, EaveFoot);
    q.Line(ThickPen(5), EaveFoot, EaveTop);
}

void Step17() {
    q.Line(ThinPen(4), EaveTop, A);
    q.Line(ThickPen(5), Ap, A);
}

void Step18() {
    q.Line(ThinPen(4), A, F);
    q.Line(A, L);
    q.Line(ThickPen(5), Cp, C);
    q.Line(Bp, B);
}

void Step19() {
    q.Line(ThinPen(4), C, F);
    q.Line(B, L);
    q.Line(ThickPen(5), Dp, D);
}

void Step20() {
    q.Line(ThinPen(0), E2, True2Top);
    q.Line(True1Foot, True2Foot);
    WhiteMarks(ThinPen(4), {E2});
    q.Line(ThickPen(5), True2Foot, True2Top);
    q.Line(Gauge2Foot, Gauge2Top);
}

void Step21() {
    q.Line(ThickPen(5), RidgeFoot, RidgeTop);
    q.Line(ThinPen(4), Gauge2Foot, L);
    q.Line(Gauge2Top, L);
    q.Line(Ep, RidgeFoot);
    WhiteMarks(ThinPen(4), {Ep});
}

void Step22() {
    q.Line(ThinPen(4), RidgeTop, E);
    q.Line(ThickPen(5), Ep, E);
    WhiteMarks(ThinPen(4), {Ep});
}

void Step23() {
    q.Line(ThinPen(4), E, L);
    q.Line(ThickPen(5), Hp, H);
    WhiteMarks(ThinPen(4), {Hp});
}

void Step24() {
    ErasePicture(5);
    DrawPictureFrame();
    DrawWing();
    q.Path(DottedPen(12), {Mp, Tp, Up, Qp, Mp});
    DrawRidgeFeet();
    q.Line(ThinPen(4), Gauge1Foot, F);
    q.Line(Gauge3Top, F);
    WhiteMarks(ThinPen(4), {Op, F});
    q.Line(ThinPen(0), True2Foot, True3Foot);
    q.Line(TowerTR, True3Top);
    q.Line(ThickPen(5), True3Foot, True3Top);
    q.Line(Gauge1Foot, Gauge3Top);
}

void Step25() {
    q.Line(ThickPen(5), TowerFoot, TowerTop);
    q.Line(ThinPen(4), Mp, TowerFoot);
}

void Step26() {
    q.Line(ThinPen(4), TowerTop, Mt);
    q.Line(ThickPen(5), Mp, Mt);
}

void Step27() {
    q.Line(ThinPen(4), Mt, L);
    q.Line(Mt, F);
    WhiteMarks(ThinPen(4), {L, F});
    q.Line(ThickPen(5), Tp, Tt);
    q.Line(Qp, Qt);
}

void Step28() {
    q.Line(ThickPen(5), Up, Ut);
    q.Line(ThinPen(4), Tt, F);
    q.Line(Qt, L);
    WhiteMarks(ThinPen(4), {L, F});
}

void Step29() {
    q.Line(ThinPen(0), True3Foot, True4Foot);
    q.Line(V2, True4Top);
    q.Line(ThickPen(5), True4Foot, True4Top);
    q.Line(Gauge2Foot, Gauge4Top);
    q.Line(ThinPen(4), Gauge2Foot, L);
    q.Line(Gauge4Top, L);
    WhiteMarks(ThinPen(4), {L, V2});
}

void Step30() {
    q.Line(ThinPen(4), Op, ApexFoot);
    q.Line(ThickPen(5), ApexFoot, ApexTop);
    WhiteMarks(ThinPen(4), {Op});
}

void Step31() {
    q.Line(ThinPen(4), ApexTop, V);
    q.Line(ThickPen(5), Op, V);
    WhiteMarks(ThinPen(4), {Op});
}

void Step32() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawWing();
    q.Path(DottedPen(12), {Mp, Tp, Up, Qp, Mp});
    q.Line(ThinPen(4), Mp, Mt);
    q.Line(Tp, Tt);
    q.Line(Qp, Qt);
    q.Line(DottedPen(12), Up, Ut);
    q.Line(ThickPen(4), Mt, Tt);
    q.Path(DottedPen(12), {Tt, Ut, Qt});
    q.Line(ThickPen(4), Qt, Mt);
    q.Path(ThickPen(4), {Mt, V, Qt});
    q.Line(Tt, V);
    q.Line(DottedPen(12), V, Ut);
    DrawRidgeFeet();
    DrawNamed(PictureLabels);
}

void Step33() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    q.Line(M1, Pt6);
    q.Line(T1, Pt7);
    q.Line(U1, Pt8);
    DrawRightAngle(Mark7, ThinPen(14), ColorBrush(14));
    DrawRightAngle(Mark8, ThinPen(14), ColorBrush(14));
    Marks({Pt6, Pt7, Pt8});
    WhiteRectPx(q.Off(Pt6, 4, -3), q.Off(Pt6, 13, 11));
    WhiteRectPx(q.Off(Pt7, 6, -6), q.Off(Pt7, 16, 8));
    WhiteRectPx(q.Off(Pt8, 5, -3), q.Off(Pt8, 16, 11));
    q.Line(ThinPen(14), A2Foot, True4Foot);
    q.Line(A2, True1Top);
    q.Line(E2, True2Top);
    q.Line(TowerTR, True3Top);
    q.Line(V2, True4Top);
    q.Line(ThickPen(14), True1Foot, True1Top);
    q.Line(True2Foot, True2Top);
    q.Line(True3Foot, True3Top);
    q.Line(True4Foot, True4Top);
    q.Line(ThickPen(0), K1Low, K1High);
    WhiteMarks(ThinPen(4), {L1, F1});
}

void Step34() {
    q.Line(ThickPen(9), Mp, Rp);
    q.Line(Rp, R);
    q.Line(Np, N);
    Text15_20Page3();
}

void Step35() {
    q.Line(ThickPen(9), R, N);
    q.Line(M, L);
    WhiteMarks(ThinPen(4), {L});
}

void Step36() {
    q.Line(ThickPen(4), M, K);
    q.Line(M, N);
}

void Step37() {
    q.Line(ThickPen(14), C, H);
    q.Line(E, H);
    q.Line(ThinPen(14), Mp, Mt);
    q.Line(Tp, Tt);
    q.Line(Qp, Qt);
    q.Line(ThickPen(4), C, K);
    q.Line(E, N);
    q.Line(M, Mt);
    q.Line(Qe, Qt);
    q.Line(Te, Tt);
    q.Line(DottedPen(12), Te, Tp);
    q.Line(Qe, Qp);
}

void Step38() {
    ErasePicture(120);
    DrawPictureFrame();
    DrawOutline();
    DrawNamed(PictureLabels);
}

void Step39() {
    WhiteRectPx({q.Off(KLeft, -25, 0).x, 0}, ScreenCorner());
    for (int i : {Ap, Cp, Bp, A, C, B, K, M, N, E, Qe, Te, Mt, Tt, Qt, V}) {
        Set(i, 2 * tx[i] - 550, 2 * ty[i] - 600);
        ToDevice15(i, i);
    }
    DrawOutline();
    WhiteMarks(ThinPen(4), {A, C, B, E, N, M, K, V}, 1.5);
    DrawNumbered(16, 3, OutlineLetters);
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29,
    Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38, Step39,
};

}  // namespace

void Illustration15_20() { RunStep(Steps); }
