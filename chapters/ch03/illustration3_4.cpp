// Illustration 3.4: the line of intersection of two planes given by the
// triangles ABC and DEF, by the first algorithm: the lines AB and AC of the
// first plane are each met with the second plane through a frontally
// projecting plane (points L and N); visibility by competing points 5 and 6;
// the final picture with both triangles filled.
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace planes_meet_first_algorithm {
// The drawing's points in design units: x, the plan's y (Y) and the
// frontal view's (Z).
PointTable<PointCount> P;
}  // namespace planes_meet_first_algorithm

namespace {

using namespace planes_meet_first_algorithm;


constexpr Pen SectionPen = ThickPen(Red);
constexpr Brush FirstBrush = PlaneQuadBrush;
constexpr Brush SecondBrush = CreamBrush;

// ----------------------------------------------------------------- givens
// The projection axis's design y.
constexpr double AxisY = 260;
// The triangles ABC and DEF as sheet points: x, the plan's y below the
// axis, the front's z above it.
constexpr Pt3 GivenA = {70, AxisY + 180, AxisY - 50};
constexpr Pt3 GivenB = {240, AxisY + 95, AxisY - 150};
constexpr Pt3 GivenC = {340, AxisY + 200, AxisY - 90};
constexpr Pt3 GivenD = {50, AxisY + 75, AxisY - 80};
constexpr Pt3 GivenE = {200, AxisY + 240, AxisY - 160};
constexpr Pt3 GivenF = {350, AxisY + 220, AxisY - 30};
// The sight arrow of the points 5 looks up from SightTail below 1' to its
// tip SightTip below it, its wings SightWingHalf either side reaching back
// to WingLeft and WingRight; that of the points 6 looks down from the
// heights of the same names ending in 6 above 6''.  The arrow of the points
// 5 is wiped by a box WipeMargin wider than it all round.
constexpr double SightTail = 120, SightTip = 95, WingLeft = 107, WingRight = 108, SightWingHalf = 4;
constexpr double WipeMargin = 1;
constexpr double SightTail6 = 70, SightTip6 = 45, WingLeft6 = 57, WingRight6 = 58;

// The plan (x, y) and the front view (x, z) of the drawing's points.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of the sides AB and AC of the first plane, each met in its
// turn, and of the sides DF and EF of the second plane, in both views.
double FrontSlopeOfAB() { return front.Slope(A, B); }
double PlanSlopeOfAB() { return plan.Slope(A, B); }
double FrontSlopeOfAC() { return front.Slope(A, C); }
double PlanSlopeOfAC() { return plan.Slope(A, C); }
double FrontSlopeOfDF() { return front.Slope(D, F); }
double PlanSlopeOfDF() { return plan.Slope(D, F); }
double FrontSlopeOfEF() { return front.Slope(E, F); }
double PlanSlopeOfEF() { return plan.Slope(E, F); }

// Where the side of ABC from A of the slopes (front, plan) meets the plane
// DEF: the frontally projecting plane through the side cuts DF and EF in
// onDF and onEF, and the plan of the line between them crosses the side's
// plan in `meet`.
void SideMeetsDEF(double frontSlope, double planSlope, int onDF, int onEF, int meet) {
    MeetInBothViews(front, plan, onDF, {A, frontSlope}, {F, FrontSlopeOfDF()}, {F, PlanSlopeOfDF()});
    MeetInBothViews(front, plan, onEF, {A, frontSlope}, {F, FrontSlopeOfEF()}, {F, PlanSlopeOfEF()});
    MeetInBothViews(plan, front, meet, {A, planSlope}, {onDF, plan.Slope(onDF, onEF)}, {A, frontSlope});
}

// The triangles; L on AB and N on AC, each where a frontally projecting
// plane through the side cuts DF and EF (points 1, 2 and 3, 4); the
// competing points 5 (on AB under 1) and 6 (DF over AC); and where AB and
// AC cross the sides of DEF in the plan, for visibility.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    P[E] = GivenE;
    P[F] = GivenF;
    SideMeetsDEF(FrontSlopeOfAB(), PlanSlopeOfAB(), P1, P2, L);
    SideMeetsDEF(FrontSlopeOfAC(), PlanSlopeOfAC(), P3, P4, N);
    // 5 on AB under 1 on DF (one front, 1''); 6 on DF over a point of AC
    // (one plan, 6').
    plan.PointAtX(P5OnAB, A, plan.Slope(A, B), P[P1].x);
    P[P5OnAB].z = P[P1].z;
    MeetInBothViews(plan, front, P6, {A, PlanSlopeOfAC()}, {D, PlanSlopeOfDF()}, {D, front.Slope(D, F)});
    front.PointAtX(P6OnAC, A, front.Slope(A, C), P[P6].x);
    P[P6OnAC].y = P[P6].y;
    plan.Meet(ABMeetsDE, A, PlanSlopeOfAB(), D, plan.Slope(D, E));
    plan.Meet(ACMeetsDE, A, PlanSlopeOfAC(), D, plan.Slope(D, E));
    plan.Meet(ABMeetsDF, A, PlanSlopeOfAB(), D, PlanSlopeOfDF());
}

// The names of L and N (18 italic), in the plan and the front; the plan's
// L' stands higher in the answer, clear of the filled triangles.
constexpr TableLabel LPlanName = {L, -24, -10, "L'"}, LFrontName = {L, -8, -22, "L''"};
constexpr TableLabel NPlanName = {N, -12, 5, "N'"}, NFrontName = {N, 6, 2, "N''"};
constexpr TableLabel LPlanNameInAnswer = {L, -22, -15, "L'"};
constexpr double MeetNameHeight = 18;
void MeetName(const View& view, const TableLabel& name) { view.Labels(MeetNameHeight, Times, Italic, {name}); }
// L and N named in both views, L' at its place `lInPlan`.
void NamesOfLAndN(const TableLabel& lInPlan) {
    MeetName(plan, lInPlan);
    front.Labels(MeetNameHeight, Times, Italic, {LFrontName, NFrontName});
    MeetName(plan, NPlanName);
}

// The names of the triangles' vertices (20 italic).
const LabelInView TriangleNames[] = {
    {&plan, {A, -20, -15, "A'"}},   {&plan, {B, 5, -22, "B'"}},    {&plan, {C, 8, -12, "C'"}},
    {&front, {A, -22, -15, "A''"}}, {&front, {B, 5, -23, "B''"}},  {&front, {C, 8, -12, "C''"}},
    {&plan, {D, -20, -15, "D'"}},   {&plan, {E, -7, 5, "E'"}},     {&plan, {F, 8, -10, "F'"}},
    {&front, {D, -24, -15, "D''"}}, {&front, {E, -5, -23, "E''"}}, {&front, {F, 8, -10, "F''"}},
};
void TriangleLabels() { LabelsInViews(20, Times, Italic, TriangleNames); }

// The numbers of the points where the auxiliary planes cut DF and EF (16
// regular), and those of the competing points 5 and 6 with their indices
// (13 regular: 1 on the first plane's side, 2 on the second's).
constexpr double NumberHeight = 16, IndexHeight = 13;
constexpr TableLabel Numbers1And2InFront[] = {{P1, -7, -18, "1''"}, {P2, -27, -6, "2''"}};
constexpr TableLabel Numbers1And2InPlan[] = {{P1, 5, -18, "1'"}, {P2, 5, -18, "2'"}};
constexpr TableLabel Numbers3And4InFront[] = {{P3, -2, -18, "3''"}, {P4, -2, -19, "4''"}};
constexpr TableLabel Numbers3And4InPlan[] = {{P3, 4, -18, "3'"}, {P4, -2, 5, "4'"}};
constexpr TableLabel Number5InFront = {P1, -7, -20, "5''"};
constexpr TableLabel Numbers5InPlan[] = {{P1, 7, -16, "5'"}, {P5OnAB, -20, -16, "5'"}};
constexpr TableLabel Indices5InPlan[] = {{P1, 15, -9, "2"}, {P5OnAB, -12, -9, "1"}};
constexpr TableLabel Numbers6InFront[] = {{P6, -28, 1, "6''"}, {P6OnAC, -20, -20, "6''"}};
constexpr TableLabel Number6InPlan = {P6, -10, 5, "6'"};
constexpr TableLabel Indices6InFront[] = {{P6, -19, 8, "2"}, {P6OnAC, -12, -12, "1"}};

// The left half cleared and the given triangles drawn again, for a picture
// that sums up the points found so far.
void ClearLeftHalf() { ClearUpToPage(400, 0); }
void GivenTrianglesAgain() {
    ClearLeftHalf();
    GivenTriangles(plan, front, A, B, C, D, E, F);
}

// A found point hollow in DarkBlue in a view; a competing point hollow in
// red.
constexpr Pen FoundOutline = ThinPen(DarkBlue), CompetingOutline = ThinPen(Red);
void HollowMark(const View& view, int i) { view.Dots(FoundOutline, ColorBrush(White), {i}); }
// A given point red in a view.
void RedMark(const View& view, int i) { view.Dot(i, Red); }
// L and N as found: hollow in the plan and the front.
void MarksOfLAndN() {
    HollowMark(plan, L);
    plan.Dots({N});
    front.Dots({L, N});
}

const TextLine PageLines[] = {
    {468, 30, "Линию пересечения плоскостей  можно"},
    {440, 53, "найти, выбрав какие-либо две прямые в од-"},
    {440, 76, "ной  плоскости и определив  точки  пересе-"},
    {440, 99, "чения этих прямых со второй плоскостью."},
    {468, 122, "Прямая, проходящая через две получен-"},
    {440, 145, "ные точки, и есть искомая линия  пересече-"},
    {440, 168, "ния  плоскостей."},
    {510, 200, "1)"},
    {510, 230, "2)"},
    {510, 260, "3)"},
};
// The formula of three lines after the items "1)" to "3)" at x 510, in
// runs of three fonts: each run follows the ink of the one before, each Σ's
// subscript one unit after the Σ.
constexpr SetFont Letters = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont Signs = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Subscript = SetFont(FixedHeight(18), Times, Regular);
// clang-format off
const SetLine Formula[] = {
    {{510, 538}, 198, BlackText, {{Letters, 0, "a"}, {Signs, 13, "М е", -2}, {Subscript, 1, "1", 10},
                                  {Letters, 12, "=>"}, {Letters, 13, "M = a"}, {Signs, 12, "З е", -2},
                                  {Subscript, 1, "2", 10}}},
    {{510, 538}, 228, BlackText, {{Letters, 0, "b"}, {Signs, 13, "М е", -2}, {Subscript, 1, "1", 10},
                                  {Letters, 12, "=>"}, {Letters, 13, "N = b"}, {Signs, 12, "З е", -2},
                                  {Subscript, 1, "2", 10}}},
    {{510, 540}, 258, BlackText, {{Letters, 0, "MN  ="}, {Signs, 11, "е", -2}, {Subscript, 1, "1", 10},
                                  {Signs, 10, "З е", -2}, {Subscript, 1, "2", 10}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .setLines = Formula};
MORLIN_PAGE("3.4", Page1);

}  // namespace

void Text3_4Page1() { PrintPage(Page1); }

namespace {

void Given() {
    Construct();
    SetCaption("    3.4  Пересечение  плоскостей,  алгоритм  I");
    GivenTriangles(plan, front, A, B, C, D, E, F);
    SelectTextColour(BlackText);
    TriangleLabels();
    Text3_4Page1();
}

void FirstAuxiliaryPlaneInFront() {
    RedMark(front, P1);
    front.Dots({P2});
    front.Labels(NumberHeight, Times, Regular, Numbers1And2InFront);
}

void PointsOneAndTwoInPlan() {
    Select(LinkPen);
    TwoViewLink(front, plan, P1);
    TwoViewLink(front, plan, P2);
    RedMark(plan, P1);
    plan.Dots({P2});
    front.Dots({P1, P2});
    plan.Labels(NumberHeight, Times, Regular, Numbers1And2InPlan);
}

void PlanOfL() {
    plan.Line(SectionPen, P1, P2);
    HollowMark(plan, L);
    MeetName(plan, LPlanName);
}

void FrontOfL() {
    TwoViewLink(LinkPen, plan, front, L);
    HollowMark(plan, L);
    front.Dots({L});
    MeetName(front, LFrontName);
}

void PointLFound() {
    GivenTrianglesAgain();
    HollowMark(plan, L);
    front.Dots({L});
    TriangleLabels();
    MeetName(plan, LPlanName);
    MeetName(front, LFrontName);
}

void SecondAuxiliaryPlaneInFront() {
    RedMark(front, P3);
    front.Dots({P4});
    front.Labels(NumberHeight, Times, Regular, Numbers3And4InFront);
}

void PointsThreeAndFourInPlan() {
    Select(LinkPen);
    TwoViewLink(front, plan, P3);
    TwoViewLink(front, plan, P4);
    RedMark(plan, P3);
    plan.Dots({P4});
    front.Dots({P3, P4});
    plan.Labels(NumberHeight, Times, Regular, Numbers3And4InPlan);
}

void PlanOfN() {
    plan.Line(SectionPen, P3, P4);
    HollowMark(plan, N);
    MeetName(plan, NPlanName);
}

void FrontOfN() {
    TwoViewLink(LinkPen, plan, front, N);
    HollowMark(front, N);
    plan.Dots({N});
    MeetName(front, NFrontName);
}

void PointsLAndNFound() {
    GivenTrianglesAgain();
    MarksOfLAndN();
    TriangleLabels();
    NamesOfLAndN(LPlanName);
}

void IntersectionLineLN() {
    Select(GivenPen);
    plan.Line(L, N);
    front.Line(L, N);
    MarksOfLAndN();
}

// The sight arrow up (from below the plan) or down (from above the front
// view) at x, from the design y `tail` to its tip at `tip`, its wings
// reaching back to the heights given.
void SightArrow(double x, double tail, double tip, double leftWing, double rightWing) {
    Select(PointPen);
    plan.Line(Pt{x, tail}, Pt{x, tip});
    plan.Path({{x - SightWingHalf, leftWing}, {x, tip}, {x + SightWingHalf, rightWing}});
}

void CompetingPointsFive() {
    // Competing points 5 on AB and DF: one frontal projection, point 1''.
    TwoViewLink(LinkPen, front, plan, P5OnAB);
    SightArrow(P[P1].x, P[P1].y + SightTail, P[P1].y + SightTip, P[P1].y + WingLeft, P[P1].y + WingRight);
    plan.Dots(CompetingOutline, ColorBrush(White), {P1});
    RedMark(front, P1);
    plan.Dots({P5OnAB});
    front.Labels(NumberHeight, Times, Regular, {Number5InFront});
    plan.Labels(NumberHeight, Times, Regular, Numbers5InPlan);
    plan.Labels(IndexHeight, Times, Regular, Indices5InPlan);
}

void VisibilityOfDFInFront() {
    front.Line(ErasePen, D, F);
    Select(GivenPen);
    front.Line(D, P1);
    front.Line(P3, F);
    front.Line(A, C);
    front.Line(HiddenPen, P3, P1);
    RedMark(front, P1);
    HollowMark(front, N);
}

void VisibilityOfABAndACInFront() {
    Select(ErasePen);
    front.Line(A, B);
    front.Line(A, C);
    Select(GivenPen);
    front.Line(A, L);
    front.Line(A, N);
    front.Line(B, P2);
    front.Line(C, P4);
    Select(HiddenPen);
    front.Line(P2, L);
    front.Line(P4, N);
    HollowMark(front, N);
    front.Dots({L});
    RedMark(front, P1);
}

void CompetingPointsSix() {
    // Competing points 6 on AC and DF: one horizontal projection, 6'.
    // The sight arrow of the points 5 is wiped.
    plan.WhiteBox(P1, BoxSides(SightWingHalf + WipeMargin, SightTip - WipeMargin, -SightWingHalf - WipeMargin,
                               SightTail + WipeMargin));
    TwoViewLink(LinkPen, plan, front, P6OnAC);
    const double z = P[P6OnAC].z;
    SightArrow(P[P6].x, z - SightTail6, z - SightTip6, z - WingLeft6, z - WingRight6);
    front.Dots(CompetingOutline, ColorBrush(White), {P6});
    RedMark(plan, P6);
    front.Dots({P6OnAC});
    front.Labels(NumberHeight, Times, Regular, Numbers6InFront);
    plan.Labels(NumberHeight, Times, Regular, {Number6InPlan});
    front.Labels(IndexHeight, Times, Regular, Indices6InFront);
}

void VisibilityOfDFInPlan() {
    plan.Line(ErasePen, D, F);
    Select(GivenPen);
    plan.Line(F, P6);
    plan.Line(D, ABMeetsDF);
    plan.Line(HiddenPen, P6, ABMeetsDF);
    RedMark(plan, P6);
}

void VisibilityOfABAndACInPlan() {
    Select(ErasePen);
    plan.Line(A, B);
    plan.Line(A, C);
    Select(GivenPen);
    plan.Line(A, ABMeetsDE);
    plan.Line(A, ACMeetsDE);
    plan.Line(B, L);
    plan.Line(C, N);
    Select(HiddenPen);
    plan.Line(L, ABMeetsDE);
    plan.Line(N, ACMeetsDE);
    HollowMark(plan, L);
    plan.Dots({N});
}

void Answer() {
    ClearLeftHalf();
    Select(GivenPen);
    Select(FirstBrush);
    auto corners = [](std::initializer_list<int> ids, const View& view) { view.Polygon(ids); };
    corners({A, B, C}, front);
    corners({A, B, C}, plan);
    Select(SecondBrush);
    corners({D, P1, L, N, P3, F, E}, front);
    corners({D, E, F}, plan);
    Select(FirstBrush);
    corners({B, L, N, C}, plan);
    MarksOfLAndN();
    TriangleLabels();
    NamesOfLAndN(LPlanNameInAnswer);
}

// clang-format off
const StepRoutine Steps[] = {Given, FirstAuxiliaryPlaneInFront, PointsOneAndTwoInPlan, PlanOfL, FrontOfL, PointLFound, SecondAuxiliaryPlaneInFront, PointsThreeAndFourInPlan, PlanOfN, FrontOfN, PointsLAndNFound,
                              IntersectionLineLN, CompetingPointsFive, VisibilityOfDFInFront, VisibilityOfABAndACInFront, CompetingPointsSix, VisibilityOfDFInPlan, VisibilityOfABAndACInPlan, Answer};
// clang-format on

}  // namespace

void Illustration3_4() { RunStep(Steps); }
