// Illustration 14.25: the square ABCD with the side AB on the line b and
// the side AD in the plane Σ(h, f).  A = b ∩ Σ by the frontally projecting
// plane Γ through b; through A the plane Ω(h1, f1) ⊥ b cuts Σ along AL,
// which carries AD; |AB| and |AL| by right triangles give D, and C follows
// from BC ∥ AD, CD ∥ AB.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <span>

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

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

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
double FrontSlopeB() { return front.Slope(K, SigmaEnd); }
double PlanSlopeB() { return plan.Slope(K, SigmaEnd); }
double FrontSlopeAL() { return front.Slope(A, L); }
double PlanSlopeAL() { return plan.Slope(A, L); }
double TrueAB() { return Distance(plan.Stored(A), plan.Stored(ABLegEnd)); }

// -------------------------------------------------------------- construction
// A = b ∩ Σ through Γ ⊥ П2 (1' on h' under B'); Ω ⊥ b through A by f1 (2 on
// f'') and h1 (3 on h1', at A's height); L = Ω ∩ h on 2'3'; the right
// triangles on A'B' and A'L' give |AB| on the hypotenuse of the second, and
// D on A'L'; C from BC ∥ AD, DC ∥ AB.
void Construct() {
    P[K] = Pt3{LeftX, KTop, AxisY};
    P[B] = Pt3{LeftX + BX * Unit, KTop, AxisY};
    P[SigmaEnd] = Pt3{LeftX + SigmaEndFromK.x * Unit, KTop + SigmaEndFromK.y * Unit, AxisY - SigmaEndFromK.z * Unit};
    P[GivenEnd] = Pt3{P[B].x + GivenEndX * Unit, KTop, AxisY};  // the ends of h'' and f'
    const double kf = FrontSlopeB(), kp = PlanSlopeB();
    const double bEndX = P[B].x + BEndX * Unit;
    front.PointAtX(BEnd, B, kf, bEndX);
    plan.PointAtX(BEnd, B, kp, bEndX);
    P[One] = Pt3{P[B].x, PointAtX(plan.Stored(K), kp, P[B].x).y, AxisY};  // 1' on h' under B'
    plan.Set(A, PointAtY(plan.Stored(B), kp, P[One].y));
    front.PointAtX(A, B, kf, P[A].x);
    P[AOnAxis] = Pt3{P[A].x, P[A].y, AxisY};
    front.Meet(Two, K, kf, A, -1 / kf);
    P[Two].y = P[A].y;  // 2' on the plan of f1, level with A'
    front.PointAt(F1End, A, Two, 1 + F1Beyond);
    plan.Meet(H1OnH, K, kp, A, -1 / kp);
    plan.PointAt(H1End, A, H1OnH, 1 + H1Beyond);
    P[Three] = Pt3{P[A].x - P[B].x + LeftX, 0, P[A].z};
    plan.PointAtX(Three, A, -1 / kp, P[Three].x);  // on h1', perpendicular to h'
    P[H1FrontEnd] = Pt3{P[Three].x - LevelPast3, 0, P[A].z};
    P[F1PlanEnd] = Pt3{P[Three].x - LevelPast3, P[A].y, 0};
    plan.Meet(L, K, kp, Three, plan.Slope(Two, Three));
    front.PointAtX(L, SigmaEnd, kf, P[L].x);  // L'' on f'' at the x of L'
    P[LAtHeightOfA] = Pt3{P[L].x, P[L].y, P[A].z};
    const double frontSlopeAL = FrontSlopeAL(), planSlopeAL = PlanSlopeAL();
    front.Set(ALFrontEnd, PointsAlong(front.Stored(A), frontSlopeAL, ALReach).a);
    plan.Set(ALPlanEnd, PointAlong(plan.Stored(A), planSlopeAL, ALReach, SmallerX));
    plan.PointAlong(ABLegEnd, B, -1 / kp, AxisY - P[A].z, LargerX);
    plan.Midpoint(LegTickAB, B, ABLegEnd);
    P[FrontTickAB] = PointAt(P[AOnAxis], P[A], TickShareAB);
    plan.Midpoint(ABLabelAnchor, A, ABLegEnd);
    plan.PointAlong(SignBOnLeg, B, -1 / kp, SignBOnLegSide, LargerX);
    plan.PointAlong(SignBOnAB, B, kp, SignBOnABSide, LargerX);
    plan.PointAlong(SignBCorner, SignBOnLeg, kp, SignBCornerSide, LargerX);
    plan.PointAlong(ALLegEnd, L, -1 / planSlopeAL, P[A].z - P[L].z, SmallerX);
    plan.PointAlong(SignLOnLeg, L, -1 / planSlopeAL, SignLSide, SmallerX);
    plan.PointAlong(SignLOnAL, L, planSlopeAL, SignLSide, LargerX);
    plan.PointAlong(SignLCorner, SignLOnLeg, planSlopeAL, SignLSide, LargerX);
    plan.Set(LegTickAL, PointAt(plan.Stored(L), plan.Stored(ALLegEnd), TickShareAL));
    P[FrontTickAL] = PointAt(P[L], P[LAtHeightOfA], 0.5);
    plan.PointAlong(ABOnHypotenuse, A, plan.Slope(ALLegEnd, A), TrueAB(), SmallerX);
    plan.Meet(D, A, planSlopeAL, ABOnHypotenuse, -1 / planSlopeAL);
    front.PointAtX(D, A, frontSlopeAL, P[D].x);
    front.Meet(C, D, kf, B, frontSlopeAL);  // C'', then C' in the plan, at the same x
    plan.Meet(C, D, kp, B, planSlopeAL);
}

// ------------------------------------------------------------------ labels
// The names of the given lines and of B as the item opens; B' and h' as the
// item opens and where they stand when AB is drawn again alone; the names
// of B once D' is found, moved clear of the white boxes that take back the
// first ones.
const TableLabel FrontNameB[] = {{B, -23, 3, "B''"}};
const LabelInView GivenNames[] = {
    {&front, {SigmaEnd, -133, 70, "f''"}}, {&plan, {BEnd, 8, -10, "b'"}},     {&front, {BEnd, 8, -10, "b''"}},
    {&front, {GivenEnd, -15, -22, "h''"}}, {&plan, {GivenEnd, -15, 3, "f'"}},
};
const TableLabel OpeningNames[] = {{B, -16, 3, "B'"}, {SigmaEnd, -133, -100, "h'"}};
const TableLabel AgainNames[] = {{B, -18, 3, "B'"}, {SigmaEnd, -128, -102, "h'"}};
const LabelInView NamesOfB[] = {{&front, {B, -15, 5, "B''"}}, {&plan, {B, -12, 8, "B'"}}};
const BoxSides UnderBFront = {-25, 3, -3, 23}, UnderBPlan = {-20, 3, 2, 23};

const TableLabel PlanNameA[] = {{A, 9, -22, "A'"}};
const TableLabel FrontNameA[] = {{A, 9, -8, "A''"}};
const TableLabel NameOne[] = {{One, -9, 4, "1'"}};
// f1 and h1: the letters, and the indices after them.
const LabelInView NamesOfF1[] = {{&front, {F1End, -25, -10, "f''"}}, {&plan, {F1PlanEnd, -20, -10, "f'"}}};
const LabelInView IndicesOfF1[] = {{&front, {F1End, -17, 0, "1"}}, {&plan, {F1PlanEnd, -12, 0, "1"}}};
const LabelInView NamesOfH1[] = {{&plan, {H1End, -25, -10, "h'"}}, {&front, {H1FrontEnd, -25, -10, "h''"}}};
const LabelInView IndicesOfH1[] = {{&plan, {H1End, -15, 0, "1"}}, {&front, {H1FrontEnd, -15, 0, "1"}}};
const TableLabel FrontNamesTwoThree[] = {{Two, -2, -22, "2''"}, {Three, -9, -20, "3''"}};
const TableLabel PlanNamesTwoThree[] = {{Two, -13, -19, "2'"}, {Three, 8, -5, "3'"}};
const TableLabel PlanNameL[] = {{L, -26, -9, "L'"}};
const TableLabel FrontNameL[] = {{L, -9, -25, "L''"}};
// The difference of heights zA - zB over the foot of A'' on the axis: the
// letters, then their indices.
const TableLabel HeightLetters[] = {{AOnAxis, 10, -55, "z"}, {AOnAxis, 30, -55, "−z"}};
const TableLabel HeightIndices[] = {{AOnAxis, 19, -44, "A"}, {AOnAxis, 49, -44, "B"}};
// |AB| at the end of a leader from the middle of the hypotenuse on A'B'.
constexpr Pt LeaderBend = {40, -50}, LeaderEnd = {85, -50};
const TableLabel NameAB[] = {{ABLabelAnchor, 45, -72, "|AB|"}};
const TableLabel NameDelta[] = {{L, 6, 9, "D"}};
const TableLabel PlanNameD[] = {{D, 1, 3, "D'"}};
const TableLabel FrontNameD[] = {{D, 1, -22, "D''"}};
const LabelInView NamesOfC[] = {{&plan, {C, -22, -12, "C'"}}, {&front, {C, -25, -12, "C''"}}};
// The strokes across the legs: one across each leg of the triangle on A'B'
// (in the plan, and on A'''s height in the front), two across each leg equal
// to Δ.
constexpr TickStroke PlanTickAB = {-7, -2, 7, 2}, FrontTickOfAB = {-7, -3, 7, 3};
constexpr TickStroke PlanTicksAL[] = {{-4, 0, 5, 0}, {-6, -3, 3, -3}};
constexpr TickStroke FrontTicksAL[] = {{-4, -2, 4, 2}, {-4, -6, 4, -2}};

// -------------------------------------------------------------------- steps

// The given lines h'', f', f'', h', b'' (from B) and b' (from B when the
// item opens, from A after it).
void GivenLinesFHB(int bFrom) {
    front.Line(GivenPen, K, GivenEnd);
    plan.Line(GivenPen, K, GivenEnd);
    front.Line(GivenPen, K, SigmaEnd);
    plan.Line(GivenPen, K, SigmaEnd);
    front.Line(GivenPen, bFrom, BEnd);
    plan.Line(GivenPen, bFrom, BEnd);
}

void LabelsOfPlaneAndB(std::span<const TableLabel> planNames) {
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, FrontNameB);
    plan.Labels(20, Times, Italic, planNames);
    LabelsInViews(20, Times, Italic, GivenNames);
}

// Each letter of names, then its index of height indexH.
void NamesWithIndices(std::span<const LabelInView> names, std::span<const LabelInView> indices, double indexH) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        LabelsInViews(20, Times, Italic, names.subspan(i, 1));
        LabelsInViews(indexH, Times, Regular, indices.subspan(i, 1));
    }
}

// Dots at entries in their front and their plan.
void DotsInBothViews(Pen pen, Brush brush, std::initializer_list<int> points) {
    for (int i : points) {
        front.Dots(pen, brush, {i});
        plan.Dots(pen, brush, {i});
    }
}

void BlueRingsK() { DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {K}); }
void RedDotsB() { DotsInBothViews(ThinPen(Red), ColorBrush(Red), {B}); }
void RedDotsA() { DotsInBothViews(ThinPen(Red), ColorBrush(Red), {A}); }

void Given() {
    Construct();
    SetCaption("    14.25  Построить  квадрат");
    GivenLinesFHB(B);
    BlueRingsK();
    RedDotsB();
    LabelsOfPlaneAndB(OpeningNames);
    Text14_25Page1();
}

void ProjectingPlaneGamma() {
    front.Line(GammaPen, B, BEnd);
    plan.Line(GammaPen, Pt{LeftX, P[One].y}, Pt{P[GivenEnd].x, P[One].y});
    LineBetweenViews(ThickLinkPen, front, B, plan, One);
    RedDotsB();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    plan.Labels(16, Times, Regular, NameOne);
    Text14_25Page2();
}

void PlanOfA() {
    plan.Dot(A, Red);
    plan.Labels(20, Times, Italic, PlanNameA);
}

void FrontOfA() {
    TwoViewLink(ThickLinkPen, front, plan, A);
    RedDotsA();
    front.Labels(20, Times, Italic, FrontNameA);
}

// AB in both views, red.
void SideAB() {
    plan.Line(ThickPen(Red), B, A);
    front.Line(ThickPen(Red), B, A);
}

void SideABAlone() {
    ClearScreen();
    GivenLinesFHB(A);
    SideAB();
    BlueRingsK();
    RedDotsB();
    RedDotsA();
    LabelsOfPlaneAndB(AgainNames);
    plan.Labels(20, Times, Italic, PlanNameA);
    front.Labels(20, Times, Italic, FrontNameA);
    Text14_25Page1();
    Text14_25Page2();
}

void PlaneOmega() {
    front.Line(GammaPen, A, F1End);
    plan.Line(GammaPen, A, F1PlanEnd);
    RedDotsA();
    NamesWithIndices(NamesOfF1, IndicesOfF1, 16);
    Text14_25Page3();
}

void H1Frontal() { front.Line(PurpleLevelPen, A, H1FrontEnd); }

void HorizontalH1() {
    H1Frontal();
    plan.Line(PurpleLevelPen, A, H1End);
    RedDotsA();
    NamesWithIndices(NamesOfH1, IndicesOfH1, 15);
}

void PointsTwoThreeFront() {
    front.Dots(ThinPen(Red), ColorBrush(White), {Two, Three});
    front.Labels(16, Times, Regular, FrontNamesTwoThree);
}

// The links from 2'' and 3'' down to the plan.
void LinksTwoThree(Pen pen) {
    LineBetweenViews(pen, front, Two, plan, Two);
    LineBetweenViews(pen, front, Three, plan, Three);
}

void RingsTwoThree() { DotsInBothViews(ThinPen(Red), ColorBrush(White), {Two, Three}); }

void PointsTwoThreePlan() {
    LinksTwoThree(ThickLinkPen);
    RingsTwoThree();
    RedDotsB();
    plan.Labels(16, Times, Regular, PlanNamesTwoThree);
}

void PointLPlan() {
    plan.Line(OlivePen, Two, Three);
    plan.Dot(L, Red);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Two, Three});
    plan.Labels(20, Times, Italic, PlanNameL);
}

void PointLFront() {
    TwoViewLink(ThickLinkPen, plan, front, L);
    DotsInBothViews(ThinPen(Red), ColorBrush(Red), {L});
    front.Labels(20, Times, Italic, FrontNameL);
}

void LinesAlongAL() {
    plan.Line(ThickPen(Red), A, ALPlanEnd);
    front.Line(ThickPen(Red), A, ALFrontEnd);
}

void LineAL() {
    LinesAlongAL();
    Text14_25Page4();
}

void HeightDifference() {
    TwoViewLink(WhiteThick, plan, front, L);
    LinksTwoThree(WhiteThick);
    // f'' and h', which the links crossed, and h1' and 2'3' over h'.
    front.Line(GivenPen, K, SigmaEnd);
    plan.Line(GivenPen, K, SigmaEnd);
    plan.Line(PurpleLevelPen, A, H1End);
    plan.Line(OlivePen, Two, Three);
    SideAB();
    LinesAlongAL();
    H1Frontal();
    front.Line(GivenPen, K, GivenEnd);
    plan.Line(GivenPen, K, GivenEnd);
    plan.Line(GammaPen, A, F1PlanEnd);
    front.Line(LegPen, A, AOnAxis);
    DotsInBothViews(ThinPen(Red), ColorBrush(Red), {L, B, A});
    RingsTwoThree();
    BlueRingsK();
    front.Labels(21, Times, Italic, HeightLetters);
    front.Labels(15, Times, Italic, HeightIndices);
}

void TrueLengthAB() {
    plan.Line(LegPen, B, ABLegEnd);
    plan.Line(ThickPen(Red), A, ABLegEnd);
    Select(ThinPen(Black));
    plan.Tick(LegTickAB, PlanTickAB);
    front.Tick(FrontTickAB, FrontTickOfAB);
    plan.Path(ThinPen(Black), {SignBOnLeg, SignBCorner, SignBOnAB});
    plan.Path(ThinPen(Black), plan.Stored(ABLabelAnchor), {{0, 0}, LeaderBend, LeaderEnd});
    plan.Dot(B, Red);
    plan.Labels(20, Times, Italic, NameAB);
}

void DeltaOfAL() {
    front.Line(LegPen, L, LAtHeightOfA);
    front.Dot(L, Red);
    front.Labels(20, Symbol, Regular, NameDelta);
}

void TrueLengthAL() {
    plan.Line(LegPen, L, ALLegEnd);
    plan.Line(ThickPen(Red), A, ALLegEnd);
    plan.Dot(L, Red);
    Select(ThinPen(Black));
    for (const TickStroke& s : PlanTicksAL) plan.Tick(LegTickAL, s);
    for (const TickStroke& s : FrontTicksAL) front.Tick(FrontTickAL, s);
    plan.Path(ThinPen(Black), {SignLOnLeg, SignLCorner, SignLOnAL});
}

void LengthABOnAL() {
    plan.Line(ThickPen(Red), A, ABOnHypotenuse);
    Select(ThinPen(Red));
    const double trueAB = TrueAB();
    plan.Arc(plan.Stored(A), trueAB, trueAB, plan.Stored(ABLegEnd), plan.Stored(ABOnHypotenuse), BoxCut::AtDesignSums);
}

void PointDPlan() {
    plan.Line(LegPen, ABOnHypotenuse, D);
    plan.Dot(D, Red);
    front.WhiteBox(B, UnderBFront);
    plan.WhiteBox(B, UnderBPlan);
    plan.Labels(20, Times, Italic, PlanNameD);
    LabelsInViews(20, Times, Italic, NamesOfB);
}

void PointDFront() {
    TwoViewLink(ThickLinkPen, plan, front, D);
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {D});
    front.Labels(20, Times, Italic, FrontNameD);
}

void VertexC() {
    front.Path(ThickPen(Red), {D, C, B});
    plan.Path(ThickPen(Red), {D, C, B});
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {C, D});
    LabelsInViews(20, Times, Italic, NamesOfC);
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
