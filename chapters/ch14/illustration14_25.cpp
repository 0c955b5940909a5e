// Illustration 14.25: the square ABCD with the side AB on the line b and
// the side AD in the plane Σ(h, f).  A = b ∩ Σ by the frontally projecting
// plane Γ through b; through A the plane Ω(h1, f1) ⊥ b cuts Σ along AL,
// which carries AD; |AB| and |AL| by right triangles give D, and C follows
// from BC ∥ AD, CD ∥ AB.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace square_on_line {
PointTable<PointCount> P;
}  // namespace square_on_line
using namespace square_on_line;

namespace {

// ------------------------------------------------------------------ givens
// The axis X (design y), the x the given points are laid out from, the design
// units of a unit of the construction; K, the common point of h and f, on
// the axis in the frontal view, KDepth below it in the plan; B on the axis
// too, BX from K; the far end of h' and f'' by its offsets from K; the end
// of b by its x from B (b'' ∥ f'', b' ∥ h'), and the x at which h'' and f'
// end; all in units of the construction.
constexpr double AxisY = 217, LeftX = 90, Unit = 1.55;
constexpr double KDepth = 58, BX = 70, BEndX = 90, GivenEndX = 100;
constexpr Pt3 SigmaEndFromK = {120, 110, 90};
// The y of K', the horizontal projection of the common point K of h and f.
constexpr double KTop = AxisY + KDepth * Unit;
// How far the lines of Ω are drawn: f1'' and h1' beyond 2'' and h' by these
// shares of their lengths from A, h1'' and f1' this far past 3's x; the
// line AL this far from A.
constexpr double F1Beyond = 1.2, H1Beyond = 1.5, LevelPast3 = 70, ALReach = 200;
// The right-angle signs of the triangles: at B' its leg side, its side on
// A'B' and the corner's side; at L' all three.
constexpr double SignBOnLegSide = 11, SignBOnABSide = 15, SignBCornerSide = 14, SignLSide = 10;
// The ticks on the legs: on B''A'' this share of the way up to A'', on the
// leg of the triangle on A'L' this share of the way from L'.
constexpr double TickShareAB = 0.3, TickShareAL = 0.6;

constexpr Pen OlivePen = ThickPen(Olive);  // 2'3'
constexpr Pen WhiteThick = ThickPen(White);

const View h(DesignUnits, P, Projection::Plan);   // the horizontal view
const View f(DesignUnits, P, Projection::Front);  // the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"),
                          WithinBlanks(RunFont::Body, " со сто-", 0, BlackText)}},
    {461, 30, BlackText, {{RunFont::Body, 0, "роной"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " на прямой"),
                          WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и стороной"),
                          WithinBlanks(RunFont::Italic, " AD", 0, GivenBlue)}},
    {461, 50, BlackText, {{RunFont::Body, 0, "в плоскости"}, WithinBlanks(RunFont::Symbol, " S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.25", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 80, BlackText, {{RunFont::Body, 0, "1)  точка"}, WithinBlanks(RunFont::Italic, " A"),
                          WithinBlanks(RunFont::Body, " принадлежит как прямой"),
                          WithinBlanks(RunFont::Italic, " b,")}},
    {470, 100, BlackText, {{RunFont::Body, 0, "так и плоскости"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                           {RunFont::Italic, 1, "h,  f"}, {RunFont::Symbol, 1, "):", -2}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "находим"}, WithinBlanks(RunFont::Italic, " A = b"),
                           WithinBlanks(RunFont::Symbol, " З S", -2), {RunFont::Body, 1, ",  используя  вспо-"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "могательную  фронтально  проецирую-"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "щую  плоскость"}, WithinBlanks(RunFont::Symbol, " G Й", -2),
                           WithinBlanks(RunFont::Italic, " b")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.25", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 185, BlackText, {{RunFont::Body, 0, "2)  сторона"}, WithinBlanks(RunFont::Italic, " AD"),
                           WithinBlanks(RunFont::Body, " перпендикулярна"), WithinBlanks(RunFont::Italic, " AB"),
                           {RunFont::Body, 1, ":"}}},
    {470, 205, BlackText, {{RunFont::Body, 0, "через  точку"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " проводим  плоскость")}},
    {470, 225, BlackText, {{RunFont::Symbol, 0, "W (", -2}, {RunFont::Italic, 1, "h"},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  f"},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Symbol, 1, ") ^", -2},
                           WithinBlanks(RunFont::Italic, " b"),
                           WithinBlanks(RunFont::Body, " и находим линию  пе-")}},
    {470, 245, BlackText, {{RunFont::Body, 0, "ресечения"}, WithinBlanks(RunFont::Italic, " AL ="),
                           WithinBlanks(RunFont::Symbol, " S З W", -2)}},
    {470, 265, BlackText, {{RunFont::Symbol, 0, "-"}, WithinBlanks(RunFont::Body, " отрезок"),
                           WithinBlanks(RunFont::Italic, " AD"), WithinBlanks(RunFont::Body, " принадлежит"),
                           WithinBlanks(RunFont::Italic, " AL")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.25", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, 0, "3)  чтобы  найти  вершину  квадрата"},
                           WithinBlanks(RunFont::Italic, " D,")}},
    {470, 310, BlackText, {{RunFont::Body, 0, "получим  длину"}, WithinBlanks(RunFont::Italic, " |AB|"),
                           WithinBlanks(RunFont::Body, " и  отложим  её")}},
    {470, 330, BlackText, {{RunFont::Body, 0, "вдоль направления"}, WithinBlanks(RunFont::Italic, " AL")}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.25", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 355, BlackText, {{RunFont::Body, 0, "4)  вершина"}, WithinBlanks(RunFont::Italic, " C"),
                           WithinBlanks(RunFont::Body, " определится из условия")}},
    {500, 380, BlackText, {{RunFont::Italic, 0, "BC || AD,  CD || AB"}}},
};
// clang-format on
const PageDescription Page5 = ProblemPage(Page5Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.25", Page5);

// Read off the table: b'' ∥ f'' and b' ∥ h'; A''L'' and A'L'; |AB|, the
// hypotenuse of the right triangle on A'B'.
double FrontSlopeB() { return f.Slope(K, SigmaEnd); }
double PlanSlopeB() { return h.Slope(K, SigmaEnd); }
double FrontSlopeAL() { return f.Slope(A, L); }
double PlanSlopeAL() { return h.Slope(A, L); }
double TrueAB() { return std::hypot(P[A].x - P[ABLegEnd].x, P[A].y - P[ABLegEnd].y); }

// -------------------------------------------------------------- construction
// The point at distance d from entry p of the horizontal view along k.
void PlanPointAlong(int into, int p, double d, double k, bool a) {
    const Crossings bothWays = PointsAlong({P[p].x, P[p].y}, k, d);
    h.Set(into, a ? bothWays.a : bothWays.b);
}

// A = b ∩ Σ through Γ ⊥ П2 (1' on h' under B'); Ω ⊥ b through A by f1 (2 on
// f'') and h1 (3 on h1', at A's height); L = Ω ∩ h on 2'3'; the right
// triangles on A'B' and A'L' give |AB| on the hypotenuse of the second, and
// D on A'L'; C from BC ∥ AD, DC ∥ AB.
void Construct() {
    P[K] = {LeftX, KTop, AxisY};
    P[B] = {LeftX + BX * Unit, KTop, AxisY};
    P[SigmaEnd].x = LeftX + SigmaEndFromK.x * Unit;
    P[SigmaEnd].z = AxisY - SigmaEndFromK.z * Unit;
    P[SigmaEnd].y = KTop + SigmaEndFromK.y * Unit;
    const double kf = FrontSlopeB(), kp = PlanSlopeB();
    const double bEndX = P[B].x + BEndX * Unit;
    f.PointAtX(BEnd, B, kf, bEndX);
    h.PointAtX(BEnd, B, kp, bEndX);
    P[GivenEnd].x = P[B].x + GivenEndX * Unit;
    h.Set(One, P[GivenEnd].x, PointAtX(h.Stored(K), kp, P[B].x).y);
    h.Set(A, PointAtY(h.Stored(B), kp, P[One].y));
    f.PointAtX(A, B, kf, P[A].x);
    f.Meet(Two, K, kf, A, -1 / kf);
    P[Two].y = P[A].y;
    P[Three].x = P[A].x - P[B].x + LeftX;
    f.Set(F1End, (1 + F1Beyond) * P[Two].x - F1Beyond * P[A].x, (1 + F1Beyond) * P[Two].z - F1Beyond * P[A].z);
    P[H1FrontEnd].x = P[Three].x - LevelPast3;
    h.Meet(H1OnH, K, kp, A, -1 / kp);
    h.Set(H1End, (1 + H1Beyond) * P[H1OnH].x - H1Beyond * P[A].x, (1 + H1Beyond) * P[H1OnH].y - H1Beyond * P[A].y);
    P[F1PlanStart].x = P[Three].x;
    P[F1PlanEnd].x = P[F1PlanStart].x - LevelPast3;
    h.PointAtX(Three, A, -1 / kp, P[Three].x);  // on h1', perpendicular to h'
    P[Three].z = P[A].z;
    h.Meet(L, K, kp, Three, h.Slope(Two, Three));
    f.PointAtX(L, SigmaEnd, kf, P[L].x);  // L'' on f'' at the x of L'
    const double frontSlopeAL = FrontSlopeAL(), planSlopeAL = PlanSlopeAL();
    f.Set(ALFrontEnd, PointsAlong(f.Stored(A), frontSlopeAL, ALReach).a);
    h.Set(ALPlanEnd, PointAlong(h.Stored(A), planSlopeAL, ALReach, SmallerX));
    PlanPointAlong(ABLegEnd, B, AxisY - P[A].z, -1 / kp, false);
    h.Midpoint(LegTickAB, B, ABLegEnd);
    P[LegTickAB].z = (1 - TickShareAB) * AxisY + TickShareAB * P[A].z;
    h.Midpoint(ABLabelAnchor, A, ABLegEnd);
    PlanPointAlong(SignBOnLeg, B, SignBOnLegSide, -1 / kp, false);
    PlanPointAlong(SignBOnAB, B, SignBOnABSide, kp, false);
    PlanPointAlong(SignBCorner, SignBOnLeg, SignBCornerSide, kp, false);
    PlanPointAlong(ALLegEnd, L, P[A].z - P[L].z, -1 / planSlopeAL, true);
    PlanPointAlong(SignLOnLeg, L, SignLSide, -1 / planSlopeAL, true);
    PlanPointAlong(SignLOnAL, L, SignLSide, planSlopeAL, false);
    PlanPointAlong(SignLCorner, SignLOnLeg, SignLSide, planSlopeAL, false);
    h.Set(LegTickAL, PointAt(h.Stored(L), h.Stored(ALLegEnd), TickShareAL));
    P[LegTickAL].z = (P[A].z + P[L].z) / 2;
    PlanPointAlong(ABOnHypotenuse, A, TrueAB(), h.Slope(ALLegEnd, A), true);
    h.Meet(D, A, planSlopeAL, ABOnHypotenuse, -1 / planSlopeAL);
    f.PointAtX(D, A, frontSlopeAL, P[D].x);
    f.Meet(C, D, kf, B, frontSlopeAL);  // C'', then C' in the plan, at the same x
    h.Meet(C, D, kp, B, planSlopeAL);
}

// -------------------------------------------------------------------- steps

// The given lines h'', f', f'', h', b'' (from B) and b' (from B when the
// item opens, from A after it).
void GivenLinesFHB(int bFrom) {
    f.Line(GivenPen, f.Stored(K), Pt{P[GivenEnd].x, AxisY});
    h.Line(GivenPen, h.Stored(K), Pt{P[GivenEnd].x, KTop});
    f.Line(GivenPen, K, SigmaEnd);
    h.Line(GivenPen, K, SigmaEnd);
    f.Line(GivenPen, bFrom, BEnd);
    h.Line(GivenPen, bFrom, BEnd);
}

void LabelsOfPlaneAndB(bool again) {
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{Pt{P[B].x - 23, AxisY + 3}, 0, 0, "B''"}});
    h.Labels(20, Times, Italic, {{Pt{P[B].x - (again ? 18 : 16), KTop + 3}, 0, 0, "B'"}});
    if (again) h.Labels(20, Times, Italic, {{Pt{P[SigmaEnd].x - 128, P[SigmaEnd].y - 102}, 0, 0, "h'"}});
    else h.Labels(20, Times, Italic, {{Pt{P[SigmaEnd].x - 133, P[SigmaEnd].y - 100}, 0, 0, "h'"}});
    f.Labels(20, Times, Italic, {{Pt{P[SigmaEnd].x - 133, P[SigmaEnd].z + 70}, 0, 0, "f''"}});
    h.Labels(20, Times, Italic, {{Pt{P[BEnd].x + 8, P[BEnd].y - 10}, 0, 0, "b'"}});
    f.Labels(20, Times, Italic, {{Pt{P[BEnd].x + 8, P[BEnd].z - 10}, 0, 0, "b''"}});
    h.Labels(20, Times, Italic, {{Pt{P[GivenEnd].x - 15, AxisY - 22}, 0, 0, "h''"}});
    h.Labels(20, Times, Italic, {{Pt{P[GivenEnd].x - 15, KTop + 3}, 0, 0, "f'"}});
}

void BlueRingsK() { f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(K), h.Stored(K)}); }

void Given() {
    Construct();
    SetCaption("    14.25  Построить  квадрат");
    GivenLinesFHB(B);
    BlueRingsK();
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(B), h.Stored(B)});
    LabelsOfPlaneAndB(false);
    Text14_25Page1();
}

void ProjectingPlaneGamma() {
    f.Line(GammaPen, B, BEnd);
    h.Line(GammaPen, Pt{LeftX, P[One].y}, Pt{P[One].x, P[One].y});
    f.Line(ThickLinkPen, f.Stored(B), Pt{P[B].x, P[One].y});
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(B), h.Stored(B)});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {Pt{P[B].x, P[One].y}});
    h.Labels(16, Times, Regular, {{Pt{P[B].x - 9, P[One].y + 4}, 0, 0, "1'"}});
    Text14_25Page2();
}

void PlanOfA() {
    h.Dot(A, Red);
    h.Labels(20, Times, Italic, {{Pt{P[A].x + 9, P[A].y - 22}, 0, 0, "A'"}});
}

void FrontOfA() {
    TwoViewLink(ThickLinkPen, f, h, A);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(A), f.Stored(A)});
    f.Labels(20, Times, Italic, {{Pt{P[A].x + 9, P[A].z - 8}, 0, 0, "A''"}});
}

// AB in both views, red.
void SideAB() {
    h.Line(ThickPen(Red), B, A);
    f.Line(ThickPen(Red), B, A);
}

void SideABAlone() {
    ClearScreen();
    GivenLinesFHB(A);
    SideAB();
    BlueRingsK();
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(B), h.Stored(B), h.Stored(A), f.Stored(A)});
    LabelsOfPlaneAndB(true);
    h.Labels(20, Times, Italic, {{Pt{P[A].x + 9, P[A].y - 22}, 0, 0, "A'"}});
    f.Labels(20, Times, Italic, {{Pt{P[A].x + 9, P[A].z - 8}, 0, 0, "A''"}});
    Text14_25Page1();
    Text14_25Page2();
}

void PlaneOmega() {
    f.Line(GammaPen, A, F1End);
    h.Line(GammaPen, h.Stored(A), Pt{P[F1PlanEnd].x, P[A].y});
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(A), f.Stored(A)});
    f.Labels(20, Times, Italic, {{Pt{P[F1End].x - 25, P[F1End].z - 10}, 0, 0, "f''"}});
    f.Labels(16, Times, Regular, {{Pt{P[F1End].x - 17, P[F1End].z}, 0, 0, "1"}});
    h.Labels(20, Times, Italic, {{Pt{P[F1PlanEnd].x - 20, P[A].y - 10}, 0, 0, "f'"}});
    h.Labels(16, Times, Regular, {{Pt{P[F1PlanEnd].x - 12, P[A].y}, 0, 0, "1"}});
    Text14_25Page3();
}

void H1Frontal() { f.Line(PurpleLevelPen, f.Stored(A), Pt{P[H1FrontEnd].x, P[A].z}); }

void HorizontalH1() {
    H1Frontal();
    h.Line(A, H1End);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(A), f.Stored(A)});
    h.Labels(20, Times, Italic, {{Pt{P[H1End].x - 25, P[H1End].y - 10}, 0, 0, "h'"}});
    h.Labels(15, Times, Regular, {{Pt{P[H1End].x - 15, P[H1End].y}, 0, 0, "1"}});
    f.Labels(20, Times, Italic, {{Pt{P[H1FrontEnd].x - 25, P[A].z - 10}, 0, 0, "h''"}});
    f.Labels(15, Times, Regular, {{Pt{P[H1FrontEnd].x - 15, P[A].z}, 0, 0, "1"}});
}

void PointsTwoThreeFront() {
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(Two), f.Stored(Three)});
    f.Labels(16, Times, Regular, {{Pt{P[Two].x - 2, P[Two].z - 22}, 0, 0, "2''"}});
    f.Labels(16, Times, Regular, {{Pt{P[Three].x - 9, P[A].z - 20}, 0, 0, "3''"}});
}

void PointsTwoThreePlan() {
    f.Line(ThickLinkPen, f.Stored(Two), h.Stored(Two));
    LineBetweenViews(ThickLinkPen, f, f.Stored(Three), h, h.Stored(Three));
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(Two), f.Stored(Three), h.Stored(Two), h.Stored(Three)});
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(B), h.Stored(B)});
    h.Labels(16, Times, Regular, {{Pt{P[Two].x - 13, P[A].y - 19}, 0, 0, "2'"}});
    h.Labels(16, Times, Regular, {{Pt{P[Three].x + 8, P[Three].y - 5}, 0, 0, "3'"}});
}

void PointLPlan() {
    h.Line(OlivePen, h.Stored(Two), h.Stored(Three));
    h.Dot(L, Red);
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(Two), h.Stored(Three)});
    h.Labels(20, Times, Italic, {{Pt{P[L].x - 26, P[L].y - 9}, 0, 0, "L'"}});
}

void PointLFront() {
    TwoViewLink(ThickLinkPen, h, f, L);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(L), h.Stored(L)});
    f.Labels(20, Times, Italic, {{Pt{P[L].x - 9, P[L].z - 25}, 0, 0, "L''"}});
}

void LinesAlongAL() {
    h.Line(ThickPen(Red), A, ALPlanEnd);
    f.Line(ThickPen(Red), f.Stored(A), Pt{P[ALFrontEnd].x, P[ALFrontEnd].z});
}

void LineAL() {
    LinesAlongAL();
    Text14_25Page4();
}

void HeightDifference() {
    TwoViewLink(WhiteThick, h, f, L);
    f.Line(WhiteThick, f.Stored(Two), h.Stored(Two));
    LineBetweenViews(WhiteThick, f, f.Stored(Three), h, h.Stored(Three));
    // f'' and h', which the links crossed, and h1' and 2'3' over h'.
    f.Line(GivenPen, K, SigmaEnd);
    h.Line(GivenPen, K, SigmaEnd);
    h.Line(PurpleLevelPen, A, H1End);
    h.Line(OlivePen, h.Stored(Two), h.Stored(Three));
    SideAB();
    LinesAlongAL();
    H1Frontal();
    f.Line(GivenPen, f.Stored(K), Pt{P[GivenEnd].x, AxisY});
    h.Line(GivenPen, h.Stored(K), Pt{P[GivenEnd].x, KTop});
    h.Line(GammaPen, h.Stored(A), Pt{P[F1PlanEnd].x, P[A].y});
    f.Line(LegPen, f.Stored(A), Pt{P[A].x, AxisY});
    f.Dots(ThinPen(Red), ColorBrush(Red),
           {f.Stored(L), h.Stored(L), f.Stored(B), h.Stored(B), h.Stored(A), f.Stored(A)});
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(Two), f.Stored(Three), h.Stored(Two), h.Stored(Three)});
    BlueRingsK();
    h.Labels(21, Times, Italic, {{Pt{P[A].x + 10, AxisY - 55}, 0, 0, "z"}});
    h.Labels(21, Times, Italic, {{Pt{P[A].x + 30, AxisY - 55}, 0, 0, "−z"}});
    h.Labels(15, Times, Italic, {{Pt{P[A].x + 19, AxisY - 44}, 0, 0, "A"}});
    h.Labels(15, Times, Italic, {{Pt{P[A].x + 49, AxisY - 44}, 0, 0, "B"}});
}

void TrueLengthAB() {
    h.Line(LegPen, B, ABLegEnd);
    h.Line(ThickPen(Red), A, ABLegEnd);
    h.Line(ThinPen(Black), Pt{P[LegTickAB].x - 7, P[LegTickAB].y - 2}, Pt{P[LegTickAB].x + 7, P[LegTickAB].y + 2});
    f.Line(ThinPen(Black), Pt{P[A].x - 7, P[LegTickAB].z - 3}, Pt{P[A].x + 7, P[LegTickAB].z + 3});
    h.Path(ThinPen(Black), {SignBOnLeg, SignBCorner, SignBOnAB});
    h.Path(ThinPen(Black), {h.Stored(ABLabelAnchor), Pt{P[ABLabelAnchor].x + 40, P[ABLabelAnchor].y - 50},
                            Pt{P[ABLabelAnchor].x + 85, P[ABLabelAnchor].y - 50}});
    h.Dot(B, Red);
    h.Labels(20, Times, Italic, {{Pt{P[ABLabelAnchor].x + 45, P[ABLabelAnchor].y - 72}, 0, 0, "|AB|"}});
}

void DeltaOfAL() {
    f.Line(LegPen, f.Stored(L), Pt{P[L].x, P[A].z});
    f.Dot(L, Red);
    f.Labels(20, Symbol, Regular, {{Pt{P[L].x + 6, P[L].z + 9}, 0, 0, "D"}});
}

void TrueLengthAL() {
    h.Line(LegPen, L, ALLegEnd);
    h.Line(ThickPen(Red), A, ALLegEnd);
    h.Dot(L, Red);
    h.Line(ThinPen(Black), Pt{P[LegTickAL].x - 4, P[LegTickAL].y}, Pt{P[LegTickAL].x + 5, P[LegTickAL].y});
    h.Line(ThinPen(Black), Pt{P[LegTickAL].x - 6, P[LegTickAL].y - 3}, Pt{P[LegTickAL].x + 3, P[LegTickAL].y - 3});
    f.Line(ThinPen(Black), Pt{P[L].x - 4, P[LegTickAL].z - 2}, Pt{P[L].x + 4, P[LegTickAL].z + 2});
    f.Line(ThinPen(Black), Pt{P[L].x - 4, P[LegTickAL].z - 6}, Pt{P[L].x + 4, P[LegTickAL].z - 2});
    h.Path(ThinPen(Black), {SignLOnLeg, SignLCorner, SignLOnAL});
}

void LengthABOnAL() {
    h.Line(ThickPen(Red), A, ABOnHypotenuse);
    Select(ThinPen(Red));
    const double trueAB = TrueAB();
    h.Arc(h.Stored(A), trueAB, trueAB, h.Stored(ABLegEnd), h.Stored(ABOnHypotenuse), BoxCut::AtDesignSums);
}

void PointDPlan() {
    h.Line(LegPen, ABOnHypotenuse, D);
    h.Dot(D, Red);
    WhiteRect(P[B].x - 25, AxisY + 3, P[B].x - 3, AxisY + 23);
    WhiteRect(P[B].x - 20, KTop + 3, P[B].x + 2, KTop + 23);
    h.Labels(20, Times, Italic, {{Pt{P[D].x + 1, P[D].y + 3}, 0, 0, "D'"}});
    h.Labels(20, Times, Italic, {{Pt{P[B].x - 15, AxisY + 5}, 0, 0, "B''"}});
    h.Labels(20, Times, Italic, {{Pt{P[B].x - 12, KTop + 8}, 0, 0, "B'"}});
}

void PointDFront() {
    TwoViewLink(ThickLinkPen, h, f, D);
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(D), f.Stored(D)});
    f.Labels(20, Times, Italic, {{Pt{P[D].x + 1, P[D].z - 22}, 0, 0, "D''"}});
}

void VertexC() {
    f.Path(ThickPen(Red), {D, C, B});
    h.Path(ThickPen(Red), {D, C, B});
    f.Dots(ThinPen(Red), ColorBrush(White), {f.Stored(C), h.Stored(C), h.Stored(D), f.Stored(D)});
    h.Labels(20, Times, Italic, {{Pt{P[C].x - 22, P[C].y - 12}, 0, 0, "C'"}});
    f.Labels(20, Times, Italic, {{Pt{P[C].x - 25, P[C].z - 12}, 0, 0, "C''"}});
    Text14_25Page5();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given,  ProjectingPlaneGamma,  PlanOfA,  FrontOfA,  SideABAlone,  PlaneOmega,  HorizontalH1,
                             PointsTwoThreeFront,  PointsTwoThreePlan,  PointLPlan,  PointLFront, LineAL, HeightDifference, TrueLengthAB,
                             DeltaOfAL, TrueLengthAL, LengthABOnAL, PointDPlan, PointDFront, VertexC,
};
// clang-format on
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Text14_25Page1() { PrintPage(Page1); }
void Text14_25Page2() { PrintPage(Page2); }
void Text14_25Page3() { PrintPage(Page3); }
void Text14_25Page4() { PrintPage(Page4); }
void Text14_25Page5() { PrintPage(Page5); }

void Illustration14_25() { RunStep(Steps); }
