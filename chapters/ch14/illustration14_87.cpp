// 14.87: the point A of the line a at distance 10 from the cone Ф(i, k),
// and through it the line b perpendicular to k at 30 degrees to the
// horizontal plane.  A is where a meets the coaxial cone Ф1 whose generators
// lie 10 inside those of Ф (by the plane through its apex and a); b lies in
// the plane Σ(h, f) through A perpendicular to k and is found by turning a
// frontal line at 30 degrees about the vertical j through A into Σ.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace cone_line_distance;

// ------------------------------------------------------------- givens
// The apex S of Ф (its axis i upright through S), a point K of its
// generator k, and the ends of the line a, each from S (K) in units of the
// construction of Unit design units; heights measured up from the axis x
// (not drawn) at AxisY, depths down from it, x from the drawing's left edge
// LeftX.
constexpr double AxisY = 220;
constexpr double LeftX = 190;
constexpr double Unit = 3.7;
constexpr Pt3 Origin = {LeftX, AxisY, AxisY};
constexpr Pt3 SFromOrigin = {0, 45, -50};
constexpr Pt3 KFromS = {40, -40, 50};
constexpr Pt3 AStartFromS = {-10, 5, 35};
// The end of a: its x from K's, its depth and height from a's start.
constexpr double AEndXFromK = 5;
constexpr double AEndYFromAStart = 30;
constexpr double AEndZFromAStart = -25;
// Ф's base plane cuts SK at E, EParts of SKParts equal parts from S.
constexpr double SKParts = 5;
constexpr double EParts = 4;
// The distance of A from Ф, 10, is drawn at DistanceScale design units to
// the unit (not at Unit), so that Ф1 stands clear of Ф: Ф1's generators lie
// InnerDistance inside Ф's.
constexpr double StatedDistance = 10;
constexpr double DistanceScale = 5;
constexpr double InnerDistance = StatedDistance * DistanceScale;
constexpr double Incline = 30;  // b's angle to the horizontal plane, in degrees

// How far the drawing carries its lines, in design units: the horizontal h
// and the frontal f of Σ from S's x, point 4 this share of A's frontal f,
// h1 from 4, b's ends as shares of A5 (and back from A), b̄ from A, the
// angle arc's arrowheads about A'' and the arc ArcOutsideArrows outside
// their tips, as the figure draws it.
constexpr double HReach = 140;
constexpr double FReach = 150;
constexpr double FourAlongF = 0.9;
constexpr double H1Reach = 90;
constexpr double BFrontReach = 1.15;
constexpr double BPlanReach = 1.3;
constexpr double BBackReach = 0.3;
constexpr double FrontalReach = 220;
constexpr double AngleArrowRadius = 95;
constexpr double ArcOutsideArrows = 1;
constexpr double AngleArcRadius = AngleArrowRadius + ArcOutsideArrows;
constexpr double CentreMarkHalf = 20;  // the short centre line through S'
// The axes i'' and j'' above the apex, the centre line of Ф' past its base
// circle, the trace of the base plane from the left of the drawing past the
// outline, and h'' past the h' that ends at HEnd.
constexpr double AxisOverhang = 5;
constexpr double BaseOverhang = 5;
constexpr double BasePlaneStart = 10;
constexpr double BasePlaneOverhang = 30;
constexpr double HFrontOverhang = 70;
constexpr double FootSignSide = 11;   // the right-angle signs at the feet on k
constexpr double FootMarkReach = 25;  // the perpendicular from A' and k' drawn past the foot on k'
// The arrowheads: of the dimension 10 across Ф and Ф1, of the angle's arc
// (its lower one where the arc leaves the horizontal, on its tangent
// there, upright: UprightSlope); the dots of the right-angle signs.
constexpr double DimensionArrow = 9;
constexpr double AngleArrow = 7;
constexpr double SignDotRadius = 2;

// The names that stand off the points they name, in design units from them:
// Ф'' inside Ф's outline from its left end, Ф' below S'; Ф1'' and Ф1' (the
// name and its index) from Ф1's left base end; h'' past h's end, f'' right
// of A'' at the height of f's end; the degree ring and the 30 of the angle
// from A''; h1'' (name and index) at the end of h1, j'' right of the top of j.
constexpr Pt ConeNameFront = {28, -60};
constexpr Pt ConeNamePlan = {-110, 142};
constexpr Pt InnerNamePlan = {15, 70};
constexpr Pt InnerIndexPlan = {29, 80};
constexpr Pt HNameFront = {80, -12};
constexpr Pt FNameFront = {73, 20};
constexpr Pt DegreeRingFromA = {119, -24};
constexpr Pt AngleValueFromA = {101, -28};
constexpr Pt H1NameFront = {-10, 3};
constexpr Pt H1IndexFront = {0, 14};
constexpr Pt JNameFront = {8, -5};
constexpr double DegreeRingSize = 2.5;
// The heights of the names (Times): letters of points, lines and surfaces,
// the numbers of points and of the angle, indices, the dimension's value.
constexpr double NameHeight = 20;
// A' where the generator meets a, a size smaller.
constexpr double APlanNameHeight = 19;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 14;
constexpr double DimensionValueHeight = 18;
// f' right of A'; b̄'' and b̄' past the end of b̄, each with its bar over it.
constexpr Pt FNamePlan = {60, -25};
constexpr Pt BNameFront = {10, -15};
constexpr Pt BNamePlan = {8, -22};
constexpr double BBarLength = 18;
// A'' and A' right of their points once A is found; a'' past a's end while
// A is sought, and before it once A stands on a; b'' and b' before the ends
// of b.
constexpr Pt ANameFront = {6, 2};
constexpr Pt ANameFrontInResult = {5, -1};  // beside b'' in the result
constexpr Pt ANamePlan = {5, -22};
constexpr Pt ALineNameWhileSought = {10, -12};
constexpr Pt ALineNameOnceFound = {-15, 5};
constexpr Pt BLineNameFront = {-17, -15};
constexpr Pt BLineNamePlan = {-15, -25};

// The pens of the construction's roles: the lines that find a point (a
// drawn to 1 and 2, 5̄'s turning arc), the trace 1-3 and the frontal b̄,
// the perpendicular from A' to k' and the mark of 3 on Ф1; the fill of
// the points' rings.
constexpr Pen FindingPen = ThinPen(Red);
constexpr Pen TracePen = ThickPen(Red);
constexpr Pen FrontalBPen = ThickPen(Red);
constexpr Pen PerpendicularPen = ThinPen(Teal);
constexpr Pen InnerMarkPen = ThinPen(Teal);
constexpr Brush MarkFill = ColorBrush(White);
// A line taken back, drawn over in white.
constexpr Pen WipePen = ThinPen(White);

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the construction reads off its table.
double BaseRadius() { return std::hypot(P[E].x - P[S].x, P[E].y - P[S].y); }
double InnerRadius() { return P[S1].x - P[InnerLeft].x; }
double GeneratorSlope() { return (P[S].z - P[E].z) / (P[S].x - P[ContourLeft].x); }  // Ф's, in front
double TurnRadius() { return P[FiveBar].x - P[A].x; }                                // 5̄'s circle about j

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[S] = Origin + Unit * SFromOrigin;
    P[K] = P[S] + Unit * KFromS;
    P[LineAStart] = P[S] + Unit * AStartFromS;
    P[LineAEnd] = {P[K].x + AEndXFromK * Unit, P[LineAStart].y + AEndYFromAStart * Unit,
                   P[LineAStart].z + AEndZFromAStart * Unit};

    // Ф: its base through E on k, its outline in front.
    P[E] = ((SKParts - EParts) / SKParts) * P[S] + (EParts / SKParts) * P[K];
    P[ContourRight] = {P[S].x + BaseRadius(), P[S].y, P[E].z};
    P[ContourLeft] = {P[S].x - BaseRadius(), P[S].y, P[E].z};

    // Ф1: its left generator InnerDistance inside Ф's, its apex S1 on i.
    const double generator = GeneratorSlope();
    front.Set(InsideLeft, PointAlong(front.Stored(S), -1 / generator, InnerDistance, LargerX));
    P[S1] = {P[S].x, P[S].y, PointAtX(front.Stored(InsideLeft), generator, P[S].x).y};
    front.Set(InnerLeft, PointAtY(front.Stored(S1), generator, P[E].z));
    P[InnerLeft].y = P[S].y;  // in the frontal plane of the axis
    P[InnerRight] = {P[S1].x + InnerRadius(), P[S1].y, P[InnerLeft].z};
    P[DimStart] = 0.5 * (P[S1] + P[InnerLeft]);
    front.Meet(DimEnd, DimStart, -1 / generator, S, generator);

    // A = a ∩ Ф1: a meets Ф1's base plane in 1 and the level of S1 in 2; the
    // trace 1-2 of the plane (S1, a) meets Ф1's base circle in 3; S1-3 meets a.
    const double frontSlopeA = front.Slope(LineAStart, LineAEnd), planSlopeA = plan.Slope(LineAStart, LineAEnd);
    const auto onAAtHeight = [&](double z) {  // on a'' at z, on a' at that x
        const double x = PointAtY(front.Stored(LineAEnd), frontSlopeA, z).x;
        return Pt3{x, PointAtX(plan.Stored(LineAStart), planSlopeA, x).y, z};
    };
    P[One] = onAAtHeight(P[InnerLeft].z);
    P[Two] = onAAtHeight(P[S1].z);
    plan.Set(Three, LineMeetsCircle(plan.Stored(S1), InnerRadius(), plan.Stored(One), plan.Slope(S1, Two)).b);
    plan.Meet(A, S1, plan.Slope(S1, Three), LineAEnd, planSlopeA);
    P[A].z = PointAtX(front.Stored(LineAEnd), frontSlopeA, P[A].x).y;

    // Σ(h, f) through A perpendicular to k: h' and f'' square to k' and k'';
    // and the feet of A's perpendiculars on k.
    const double frontSlopeK = front.Slope(S, K), planSlopeK = plan.Slope(S, K);
    const Pt hEnd = PointAtX(plan.Stored(A), -1 / planSlopeK, P[S].x + HReach);
    const Pt fEnd = PointAtX(front.Stored(A), -1 / frontSlopeK, P[S].x + FReach);
    P[HEnd] = {hEnd.x, hEnd.y, P[A].z};
    P[FEnd] = {fEnd.x, P[A].y, fEnd.y};
    front.Meet(FrontFootOnK, A, -1 / frontSlopeK, S, frontSlopeK);
    plan.Meet(PlanFootOnK, A, -1 / planSlopeK, S, planSlopeK);
    plan.Set(PerpendicularEnd, PointAlong(plan.Stored(PlanFootOnK), -1 / planSlopeK, FootMarkReach, SmallerX));
    plan.Set(KExtension, PointAlong(plan.Stored(PlanFootOnK), planSlopeK, FootMarkReach, SmallerX));

    // b̄: the frontal through A at Incline to the horizontal plane.
    const double incline = Radians(Incline);
    P[BBarEnd] = {P[A].x + FrontalReach * std::cos(incline), P[A].y, P[A].z - FrontalReach * std::sin(incline)};
    front.Set(ArcEnd30, P[A].x + AngleArrowRadius * std::cos(incline), P[A].z - AngleArrowRadius * std::sin(incline));

    // The horizontal h1 of Σ through 4 on f, and 5̄ of b̄ at its level.
    P[Four] = P[A] + FourAlongF * (P[FEnd] - P[A]);
    const Pt h1End = PointAtX(plan.Stored(Four), -1 / planSlopeK, P[Four].x + H1Reach);
    P[H1End] = {h1End.x, h1End.y, P[Four].z};
    P[FiveBar] = {PointAtY(front.Stored(A), front.Slope(A, BBarEnd), P[Four].z).x, P[A].y, P[Four].z};

    // 5̄ turned about the vertical j through A onto h1 at 5; b = A5.
    plan.Set(Five, LineMeetsCircle(plan.Stored(A), TurnRadius(), plan.Stored(Four), -1 / planSlopeK).b);
    P[Five].z = P[Four].z;
    P[BFrontEnd] = P[A] + BFrontReach * (P[Five] - P[A]);
    P[BPlanEnd] = P[A] + BPlanReach * (P[Five] - P[A]);
    P[BStart] = P[A] - BBackReach * (P[Five] - P[A]);
}

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Через  точку", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ",  находящуюся", 0, BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "на прямой"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и удалённую от поверх-")}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ности конуса"}, WithinBlanks(RunFont::Body, " Ф (", 0, GivenBlue),
                          {RunFont::Italic, 1, "i,  k", 0, GivenBlue}, {RunFont::Body, 1, ")", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " на"), WithinBlanks(RunFont::Body, " 10,", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " провес-")}},
    {470, 70, BlackText, {{RunFont::Body, 0, "ти прямую"}, WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                          WithinBlanks(RunFont::Symbol, " ^", -2, GivenBlue),
                          WithinBlanks(RunFont::Italic, " k", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и наклоне-")}},
    {470, 90, BlackText, {{RunFont::Body, 0, "на к горизонтальной плоскости  проек-"}}},
    {470, 110, BlackText, {{RunFont::Body, 0, "ций  под  углом"}, WithinBlanks(RunFont::Body, " 30", 0, GivenBlue),
                           RingAfterInk(RingFill::White, 1, 4, GivenBlue), {RunFont::Body, 1, ".", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 135)});
MORLIN_PAGE("14.87", Page1);

// Σ, ⊥, ∩ and Π in the Symbol face; Ф1 and Π1 with their indices.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 140, BlackText, {{RunFont::Body, 0, "Для  нахождения  точки"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " строим")}},
    {470, 160, BlackText, {{RunFont::Body, 0, "вспомогательный  конус,  образующие"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "которого удалены от  заданного  кону-"}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "са  на  10.   Через  точку"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " проводим")}},
    {470, 220, BlackText, {{RunFont::Body, 0, "плоскость"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                           {RunFont::Italic, 1, "h,  f"}, {RunFont::Symbol, 1, ") ^", -2},
                           WithinBlanks(RunFont::Italic, " k"), {RunFont::Body, 1, ".  В плоскости"}}},
    {470, 240, BlackText, {{RunFont::Symbol, 0, "S", -2}, WithinBlanks(RunFont::Body, " находится прямая"),
                           WithinBlanks(RunFont::Italic, " b"), {RunFont::Body, 1, ",  наклонённая"}}},
    {470, 260, BlackText, {{RunFont::Body, 0, "под углом  30"}, RingAfterInk(RingFill::White, 1, 4),
                           WithinBlanks(RunFont::Body, " к плоскости"), WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Index, 1, "1", PlaneIndexDrop}, {RunFont::Symbol, 1, ".", -2}}},
    {470, 285, BlackText, {{RunFont::Body, 0, "1)  Ф ("}, {RunFont::Italic, 1, "i,  k"},
                           {RunFont::Body, 1, ")  =>  Ф"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Italic, " =>  A = a"), WithinBlanks(RunFont::Symbol, " З", -2),
                           WithinBlanks(RunFont::Body, " Ф"), {RunFont::Index, 1, "1", 10}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.87", Page2);

// ∈, ⊥, ∠ and Π in the Symbol face; the bars mark the turned line b̄.
// clang-format off
const SetLine Page3Runs[] = {
    {470, 310, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Symbol, " О S (", -2), {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, ") ^", -2}, WithinBlanks(RunFont::Italic, " k,")}},
    {495, 335, BlackText, {{RunFont::Italic, 0, "A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                           {RunFont::Symbol, 1, ",  Р (P", -2}, {RunFont::Index, 1, "1", PlaneIndexDrop},
                           {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                           {RunFont::Symbol, 1, ") = 30", -2}, RingAfterInk(RingFill::White, 1, 4), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "' = f'"}}},
    {470, 360, BlackText, {{RunFont::Body, 0, "3)  поворачиваем  прямую"}, WithinBlanks(RunFont::Italic, " b"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " вокруг")}},
    {495, 385, BlackText, {{RunFont::Body, 0, "оси"}, WithinBlanks(RunFont::Italic, " j"),
                           WithinBlanks(RunFont::Symbol, " ^ P", -2), {RunFont::Index, 1, "1", PlaneIndexDrop},
                           {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " j"), WithinBlanks(RunFont::Body, " до совмещения")}},
    {495, 410, BlackText, {{RunFont::Body, 0, "с плоскостью"}, WithinBlanks(RunFont::Symbol, " S", -2),
                           WithinBlanks(RunFont::Body, " (используем  про-")}},
    {495, 435, BlackText, {{RunFont::Body, 0, "извольную горизонталь плоскости)"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs);
MORLIN_PAGE("14.87", Page3);

// ------------------------------------------------------------- steps

// An arrowhead of a dimension in ThinPen(Black) with the black brush: its tip at
// the design point of the view, on the line of slope k, its length l design
// units.
void SignArrowHead(const View& view, Pt tip, double k, double l, View::ArrowHeadSide side) {
    Select(SignPen);
    Select(ColorBrush(Black));
    view.ArrowHead(tip, k, l, side, View::WholeHead);
}

// A point marked in both views, as the drawing marks its points.
void MarkInBothViews(int i) {
    plan.Dots(MarkPen, MarkFill, {i});
    front.Dots(MarkPen, MarkFill, {i});
}

// The short centre mark through S', until the centre line across the base
// takes its place.
void CentreMarkThroughS(Pen pen) {
    plan.Line(pen, Pt{P[S].x - CentreMarkHalf, P[S].y}, Pt{P[S].x + CentreMarkHalf, P[S].y});
}

// The given k and a, the axis i'' and the short centre mark through S'.
void GivenLinesIKA() {
    front.Line(EdgePen, S, K);
    plan.Line(EdgePen, S, K);
    front.Line(EdgePen, LineAStart, LineAEnd);
    plan.Line(EdgePen, LineAStart, LineAEnd);
    LineBetweenViews(AxisPen, front, Pt{P[S].x, P[S].z - AxisOverhang}, plan, Pt{P[S].x, P[LineAEnd].y - AxisOverhang});
    CentreMarkThroughS(AxisPen);
}
// The points' names, a table for each view of a step that names them.
constexpr TableLabel LabelsOfLinesIKANames[] = {{S, -17, -22, "i'"}, {K, -2, 7, "k'"}, {LineAEnd, 10, -12, "a'"}};
constexpr TableLabel AuxiliaryConeIndices[] = {{DimStart, -10, -35, "10"}};
constexpr TableLabel AuxiliaryConeNames[] = {{InnerLeft, -18, -30, "Ф''"}};
constexpr TableLabel AuxiliaryConeIndices2[] = {{InnerLeft, -4, -20, "1"}};
constexpr TableLabel PointThreeNumbers[] = {{Three, -7, 3, "3'"}};
constexpr TableLabel PointAPlanNames[] = {{A, -14, 1, "A'"}};
constexpr TableLabel PlaneSigmaNames[] = {{HEnd, -5, -30, "h'"}};
constexpr TableLabel HorizontalH1AndAxisJNames[] = {{H1End, -10, 1, "h'"}};
constexpr TableLabel HorizontalH1AndAxisJIndices[] = {{H1End, 0, 12, "1"}};
constexpr TableLabel HorizontalH1AndAxisJNumbers[] = {{Four, -5, -19, "4''"}};
constexpr TableLabel HorizontalH1AndAxisJNumbers2[] = {{Four, 5, -19, "4'"}};
constexpr TableLabel PointFiveTurnedNumbers[] = {{Five, 6, -15, "5'"}};
constexpr TableLabel PointFiveOnH1Numbers[] = {{Five, -13, -17, "5''"}};

void LabelsOfLinesIKA(Pt aName) {
    front.Labels(NameHeight, Times, Italic,
                 {{S, -21, -12, "i''"}, {K, 0, -27, "k''"}, {LineAEnd, aName.x, aName.y, "a''"}});
    plan.Labels(NameHeight, Times, Italic, LabelsOfLinesIKANames);
}

void Given() {
    Construct();
    SetCaption("    14.87  Конус  и  прямая");
    GivenLinesIKA();
    SelectTextColour(BlackText);
    LabelsOfLinesIKA(ALineNameWhileSought);
    Text14_87Page1();
}

// The point E of k in the base plane of Ф.
void PointE() {
    TwoViewLink(LinkPen, plan, front, E);
    MarkInBothViews(E);
    Text14_87Page2();
}

// The outline of Ф: E turned about i into the frontal position; the centre
// line across Ф's base in place of the short mark through S'.
void OutlineOfCone() {
    const double r = BaseRadius();
    const Pt s = plan.Stored(S), right = plan.Stored(ContourRight);
    CentreMarkThroughS(WipePen);
    plan.Line(AxisPen, Pt{s.x - r - BaseOverhang, s.y}, Pt{s.x + r + BaseOverhang, s.y});
    front.Line(SignPen, Pt{BasePlaneStart, P[E].z}, Pt{P[ContourRight].x + BasePlaneOverhang, P[E].z});
    LineBetweenViews(LinkPen, plan, right, front, front.Stored(ContourRight));
    Select(AuxPen);
    plan.Arc(s, r, r, right, plan.Stored(E));
    front.Line(S, ContourRight);
    MarkInBothViews(E);
}

// The rest of Ф's base circle in the plan, the left generator in front, and
// the names of Ф.
void BaseCirclePlan() {
    const double r = BaseRadius();
    Select(AuxPen);
    plan.Arc(plan.Stored(S), r, r, plan.Stored(E), plan.Stored(ContourRight));
    front.Line(S, ContourLeft);
    plan.Dots(MarkPen, MarkFill, {E});
    front.Labels(NameHeight, Times, Regular, {{ContourLeft, ConeNameFront.x, ConeNameFront.y, "Ф''"}});
    plan.Labels(NameHeight, Times, Regular, {{S, ConeNamePlan.x, ConeNamePlan.y, "Ф'"}});
}

// The auxiliary cone Ф1, its generators 10 inside those of Ф.
void AuxiliaryCone() {
    const double normal = -1 / GeneratorSlope();
    front.Line(AuxPen, S1, InnerLeft);
    front.Line(AuxPen, S1, InnerRight);
    plan.Circle(S1, InnerRadius());
    front.Line(SignPen, DimStart, DimEnd);
    SignArrowHead(front, front.Stored(DimStart), normal, DimensionArrow, View::BackTowardsSmallerX);
    SignArrowHead(front, front.Stored(DimEnd), normal, DimensionArrow, View::BackTowardsLargerX);
    front.Labels(DimensionValueHeight, Times, Regular, AuxiliaryConeIndices);
    front.Labels(NameHeight, Times, Regular, AuxiliaryConeNames);
    plan.Labels(NameHeight, Times, Regular, {{InnerLeft, InnerNamePlan.x, InnerNamePlan.y, "Ф'"}});
    front.Labels(IndexHeight, Times, Regular, AuxiliaryConeIndices2);
    plan.Labels(IndexHeight, Times, Regular, {{InnerLeft, InnerIndexPlan.x, InnerIndexPlan.y, "1"}});
}

// A point of the line a found in the front view (a drawn to it from `from`,
// the point marked and named), then carried down to the plan.
void OnLineAInFront(int from, int point, const char* name) {
    front.Line(FindingPen, from, point);
    front.Dots(MarkPen, MarkFill, {point});
    front.Labels(NumberHeight, Times, Regular, {{point, 5, 2, name}});
}
void OnLineAInPlan(int from, int point, TableLabel name) {
    TwoViewLink(LinkPen, plan, front, point);
    plan.Line(FindingPen, from, point);
    MarkInBothViews(point);
    plan.Labels(NumberHeight, Times, Regular, {name});
}

// Point 1, where a meets the base plane of Ф1.
void PointOneFront() { OnLineAInFront(LineAStart, One, "1''"); }
void PointOnePlan() { OnLineAInPlan(LineAStart, One, {One, 5, -16, "1'"}); }

// Point 2, where a meets the horizontal plane through S1.
void PointTwoFront() { OnLineAInFront(S1, Two, "2''"); }
void PointTwoPlan() { OnLineAInPlan(S1, Two, {Two, -9, 3, "2'"}); }

// Point 3: the trace of the plane (S1, a) meets the base circle of Ф1.
void PointThree() {
    plan.Line(TracePen, One, Three);
    plan.Dots(MarkPen, MarkFill, {One});
    plan.Dots(InnerMarkPen, MarkFill, {Three});
    plan.Labels(NumberHeight, Times, Regular, PointThreeNumbers);
}

// A: the generator S1-3 meets a.
void PointAPlan() {
    plan.Line(AuxPen, Three, S1);
    plan.Dots(InnerMarkPen, MarkFill, {Three});
    plan.Dots(MarkPen, MarkFill, {A});
    plan.Labels(APlanNameHeight, Times, Italic, PointAPlanNames);
}

// A'' on a'' by its link.
void PointAFront() {
    TwoViewLink(LinkPen, plan, front, A);
    MarkInBothViews(A);
    front.Labels(NameHeight, Times, Italic, {{A, ANameFront.x, ANameFront.y, "A''"}});
}

void PrintPages1To3() {
    Text14_87Page1();
    Text14_87Page2();
    Text14_87Page3();
}

// The construction cleared away: the given lines and A found, the pages
// written again.
void GivenLinesAndPointA() {
    ClearScreen();
    GivenLinesIKA();
    MarkInBothViews(A);
    LabelsOfLinesIKA(ALineNameOnceFound);
    front.Labels(NameHeight, Times, Italic, {{A, ANameFront.x, ANameFront.y, "A''"}});
    plan.Labels(NameHeight, Times, Italic, {{A, ANamePlan.x, ANamePlan.y, "A'"}});
    PrintPages1To3();
}

// The plane Σ(h, f) through A perpendicular to k.
void PlaneSigma() {
    const double frontSlopeK = front.Slope(S, K), planSlopeK = plan.Slope(S, K);
    front.RightAngleSign(
        SignOnRoots{
            front.Stored(FrontFootOnK), -1 / frontSlopeK, frontSlopeK, FootSignSide, {LargerX, SmallerX, SmallerX}},
        SignDotRadius);
    plan.RightAngleSign(
        SignOnRoots{
            plan.Stored(PlanFootOnK), -1 / planSlopeK, planSlopeK, FootSignSide, {SmallerX, SmallerX, SmallerX}},
        SignDotRadius);
    front.Line(AuxPen, front.Stored(A), Pt{P[HEnd].x + HFrontOverhang, P[A].z});
    plan.Line(AuxPen, A, HEnd);
    plan.Line(FrontalPen, A, FEnd);
    front.Line(FrontalPen, A, FEnd);
    plan.Line(PerpendicularPen, A, PerpendicularEnd);
    plan.Line(MarkPen, S, KExtension);
    MarkInBothViews(A);
    front.Labels(NameHeight, Times, Italic, {{HEnd, HNameFront.x, HNameFront.y, "h''"}});
    plan.Labels(NameHeight, Times, Italic, PlaneSigmaNames);
    front.Labels(NameHeight, Times, Italic, {{Pt{P[A].x, P[FEnd].z}, FNameFront.x, FNameFront.y, "f''"}});
    plan.Labels(NameHeight, Times, Italic, {{A, FNamePlan.x, FNamePlan.y, "f'"}});
}

// The frontal b̄ through A at 30 degrees to the horizontal plane, and the
// dimension of its angle.
void FrontalAt30() {
    const Pt aFront = front.Stored(A);
    front.Line(FrontalBPen, A, BBarEnd);
    plan.Line(FrontalBPen, FEnd, BBarEnd);
    front.Dots(MarkPen, MarkFill, {A});
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Arc(aFront, AngleArcRadius, AngleArcRadius, Pt{aFront.x + AngleArcRadius, aFront.y}, front.Stored(ArcEnd30));
    SignArrowHead(front, front.Stored(ArcEnd30), 1 / std::tan(Radians(Incline)), AngleArrow, View::BackTowardsLargerX);
    SignArrowHead(front, {aFront.x + AngleArrowRadius, aFront.y}, UprightSlope, AngleArrow, View::BackTowardsSmallerX);
    const Pt ring = aFront + DegreeRingFromA;
    DegreeSign(ring.x, ring.y, DegreeRingSize);
    front.LabelBar(BBarEnd, BNameFront.x, BNameFront.x + BBarLength, BNameFront.y);
    plan.LabelBar(BBarEnd, BNamePlan.x, BNamePlan.x + BBarLength, BNamePlan.y);
    front.Labels(NumberHeight, Times, Regular, {{aFront, AngleValueFromA.x, AngleValueFromA.y, "30"}});
    front.Labels(NameHeight, Times, Italic, {{BBarEnd, BNameFront.x, BNameFront.y, "b''"}});
    plan.Labels(NameHeight, Times, Italic, {{BBarEnd, BNamePlan.x, BNamePlan.y, "b'"}});
}

// The second horizontal h1 of Σ through point 4 of f, and the axis j.
void HorizontalH1AndAxisJ() {
    TwoViewLink(LinkPen, plan, front, Four);
    front.Line(AuxPen, Four, H1End);
    plan.Line(AuxPen, Four, H1End);
    front.Line(AxisPen, Pt{P[A].x, P[S].z - AxisOverhang}, Pt{P[A].x, P[E].z});
    plan.Dots(MarkPen, MarkFill, {Four});
    front.Dots(MarkPen, MarkFill, {Four, A});
    front.Labels(NameHeight, Times, Italic, {{H1End, H1NameFront.x, H1NameFront.y, "h''"}});
    plan.Labels(NameHeight, Times, Italic, HorizontalH1AndAxisJNames);
    front.Labels(NameHeight, Times, Italic, {{Pt{P[A].x, P[S].z}, JNameFront.x, JNameFront.y, "j''"}});
    front.Labels(IndexHeight, Times, Regular, {{H1End, H1IndexFront.x, H1IndexFront.y, "1"}});
    plan.Labels(IndexHeight, Times, Regular, HorizontalH1AndAxisJIndices);
    front.Labels(NumberHeight, Times, Regular, HorizontalH1AndAxisJNumbers);
    plan.Labels(NumberHeight, Times, Regular, HorizontalH1AndAxisJNumbers2);
}

// The names of 5̄ off their point, each under a bar from its left, as long
// as the name is wide in the figure.
constexpr Pt FiveNameFront = {5, 5};
constexpr Pt FiveNamePlan = {5, -19};
constexpr double FiveBarFrontLength = 13;
constexpr double FiveBarPlanLength = 12;

// The point 5̄ of b̄ at the height of h1.
void PointFiveFront() {
    front.Dots(MarkPen, MarkFill, {FiveBar});
    front.LabelBar(FiveBar, FiveNameFront.x, FiveNameFront.x + FiveBarFrontLength, FiveNameFront.y);
    front.Labels(NumberHeight, Times, Regular, {{FiveBar, FiveNameFront.x, FiveNameFront.y, "5''"}});
}

// 5̄' on b̄' by its link.
void PointFivePlan() {
    TwoViewLink(LinkPen, plan, front, FiveBar);
    MarkInBothViews(FiveBar);
    plan.LabelBar(FiveBar, FiveNamePlan.x, FiveNamePlan.x + FiveBarPlanLength, FiveNamePlan.y);
    plan.Labels(NumberHeight, Times, Regular, {{FiveBar, FiveNamePlan.x, FiveNamePlan.y, "5'"}});
}

// 5̄ turned about j on its horizontal circle onto h1' at 5.
void PointFiveTurned() {
    Select(FindingPen);
    plan.Arc(plan.Stored(A), TurnRadius(), TurnRadius(), plan.Stored(Five), plan.Stored(FiveBar));
    plan.Dots(MarkPen, MarkFill, {Five, FiveBar});
    plan.Labels(NumberHeight, Times, Regular, PointFiveTurnedNumbers);
}

// 5'' on h1'' by its link.
void PointFiveOnH1() {
    TwoViewLink(LinkPen, plan, front, Five);
    MarkInBothViews(Five);
    front.Labels(NumberHeight, Times, Regular, PointFiveOnH1Numbers);
}

// b = A5.
void LineB() {
    plan.Line(EdgePen, A, BPlanEnd);
    front.Line(EdgePen, A, BFrontEnd);
    MarkInBothViews(Five);
    MarkInBothViews(A);
    front.Labels(NameHeight, Times, Italic, {{BFrontEnd, BLineNameFront.x, BLineNameFront.y, "b''"}});
    plan.Labels(NameHeight, Times, Italic, {{BPlanEnd, BLineNamePlan.x, BLineNamePlan.y, "b'"}});
}

// The result alone: the given lines, A and b through it.
void Result() {
    ClearScreen();
    GivenLinesIKA();
    plan.Line(EdgePen, BStart, BPlanEnd);
    front.Line(EdgePen, BStart, BFrontEnd);
    MarkInBothViews(A);
    LabelsOfLinesIKA(ALineNameOnceFound);
    front.Labels(NameHeight, Times, Italic,
                 {{A, ANameFrontInResult.x, ANameFrontInResult.y, "A''"},
                  {BFrontEnd, BLineNameFront.x, BLineNameFront.y, "b''"}});
    plan.Labels(NameHeight, Times, Italic,
                {{A, ANamePlan.x, ANamePlan.y, "A'"}, {BPlanEnd, BLineNamePlan.x, BLineNamePlan.y, "b'"}});
    PrintPages1To3();
}

// clang-format off
const StepRoutine Steps[] = {Given, PointE, OutlineOfCone, BaseCirclePlan, AuxiliaryCone, PointOneFront, PointOnePlan,
                             PointTwoFront, PointTwoPlan, PointThree, PointAPlan, PointAFront, GivenLinesAndPointA, PlaneSigma,
                             FrontalAt30, HorizontalH1AndAxisJ, PointFiveFront, PointFivePlan, PointFiveTurned,
                             PointFiveOnH1, LineB, Result};
// clang-format on

}  // namespace

void Text14_87Page1() { PrintPage(Page1); }
void Text14_87Page2() { PrintPage(Page2); }
void Text14_87Page3() { PrintPage(Page3); }

void Illustration14_87() { RunStep(Steps); }

ProblemPoints cone_line_distance::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
