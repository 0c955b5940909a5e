// Illustration 14.21: two points A and B that start together at equal
// speeds meet at C, so ABC is isosceles on the base AB and C lies in the
// plane S through the midpoint M perpendicular to AB, given by its frontal
// f and horizontal h.  C is where the path s1 pierces S, found through the
// horizontally projecting plane of s1 (the line 1-2); arrowheads show the
// motion.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace meeting_point {
PointTable<PointCount> P;
}  // namespace meeting_point
using namespace meeting_point;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a unit
// of the construction.  A' at (LeftX, GroundY), A'' AHeight above; B' by its
// offset from A', B'' its height above B''s depth; the end of s1' from A',
// that of s2'' from B''; all in units of the construction.
constexpr double GroundY = 440, LeftX = 155, Unit = 1.75;
constexpr double AHeight = 40, BHeightOverDepth = 240;
constexpr Pt BFromA = {140, 55}, S1EndFromA = {100, -45}, S2EndFromB = {-140, 20};
// How far f and h are drawn from M (level in f' and h'', along f'' and h');
// the arrowheads on the paths: their wings off the path, their tips along it.
constexpr double LevelLineReach = 100, ArrowWing = 4, ArrowLength = 14;
// The arrows of the rays S1 and S2 stand at these shares of the way from A
// (S1) and from B (S2) to C, in the plan and in the front.
constexpr double ArrowS1Share = 0.45, ArrowS2PlanShare = 0.65, ArrowS2FrontShare = 0.35;
// The right-angle signs at M'' and M': their sides and dots.
constexpr double SignSide = 13, SignDot = 2;

constexpr Pen OliveLevelPen = ThickPen(Olive);  // h

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Body, " Точки", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"), WithinBlanks(RunFont::Body, " и", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " B"),
                          {RunFont::Body, 1, ",  начав движение", 0, BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "одновременно  с  равными скоростями,"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "встречаются в точке"},
                          WithinBlanks(RunFont::Italic, " C.", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " По одной про-")}},
    {470, 70, BlackText, {{RunFont::Body, 0, "екции направленного  движения  точек"}}},
    {470, 90, BlackText, {{RunFont::Body, 0, "найти  точку  встречи."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 115), .runStyle = Ch14Runs});
MORLIN_PAGE("14.21", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {480, 125, BlackText, {{RunFont::Body, 0, "Направленное  движение  точек"},
                           WithinBlanks(RunFont::Italic, " A, B")}},
    {460, 145, BlackText, {{RunFont::Body, 0, "можно представить  боковыми  сторона-"}}},
    {460, 165, BlackText, {{RunFont::Body, 0, "ми равнобедренного треугольника"},
                           WithinBlanks(RunFont::Italic, " ABC")}},
    {460, 185, BlackText, {{RunFont::Body, 0, "с основанием"}, WithinBlanks(RunFont::Italic, " AB.")}},
    {480, 205, BlackText, {{RunFont::Body, 0, "Точка встречи"}, WithinBlanks(RunFont::Italic, " C"),
                           WithinBlanks(RunFont::Body, " как вершина равно-")}},
    {460, 225, BlackText, {{RunFont::Body, 0, "бедренного треугольника"}, WithinBlanks(RunFont::Italic, " ABC"),
                           WithinBlanks(RunFont::Body, " находит-")}},
    {460, 245, BlackText, {{RunFont::Body, 0, "ся  в  срединной  плоскости"},
                           WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Body, 1, ",  перпен-"}}},
    {460, 265, BlackText, {{RunFont::Body, 0, "дикулярной  основанию"}, WithinBlanks(RunFont::Italic, " AB.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.21", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, 0, "1) "}, WithinBlanks(RunFont::Italic, "M"),
                           WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " AB, |AM| = |MB|")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.21", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 315, BlackText, {{RunFont::Body, 0, "2) "}, WithinBlanks(RunFont::Symbol, "S", -1),
                           {RunFont::Italic, 1, "(h,  f)"}, {RunFont::Symbol, 1, ":  S ^", -1},
                           WithinBlanks(RunFont::Italic, " AB,  M"), WithinBlanks(RunFont::Symbol, " О S", -1)}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = {.sign = 23, .space = RunSpace::OneBlank},
                               .setLines = Page4Runs};
MORLIN_PAGE("14.21", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 340, BlackText, {{RunFont::Body, 0, "3) "}, WithinBlanks(RunFont::Italic, "C = s"),
                           {RunFont::Small, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " З S")}},
    {500, 365, BlackText, {{RunFont::Body, 0, "("}, {RunFont::Symbol, 1, "G ^ P"}, {RunFont::Small, 1, "1", 10},
                           {RunFont::Symbol, 1, ",  G Й"}, WithinBlanks(RunFont::Italic, " s"),
                           {RunFont::Small, 1, "1", 10}, WithinBlanks(RunFont::Italic, " =>")}},
    {550, 395, BlackText, {{RunFont::Body, 0, "=>  1', 2' => 1'', 2'' => C'', C')"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = {.sign = 23, .space = RunSpace::OneBlank},
                               .setLines = Page5Runs};
MORLIN_PAGE("14.21", Page5);

// The path letter with its index digit 10 right of and 12 below it.
void PathName(Pt p, double dx, double dy, const char* letter, const char* index) {
    plan.Labels(25, Times, Italic, {{p, dx, dy, letter}});
    plan.Labels(14, Times, Regular, {{p, dx + 10, dy + 12, index}});
}

void RedMidpoints() {
    front.Dot(M, Red);
    plan.Dot(M, Red);
}

// -------------------------------------------------------------- construction
// The arrowhead on a path from entry s towards entry c of a view, along the
// path's slope k: its base at the share t of the way, its wings' ends, its
// tip towards c or back towards s, into the four entries of `into`.
struct PlaceBetween {
    int p, q;
    double t;
};
void ArrowHeadOnLine(const View& v, PlaceBetween at, double k, bool tipBack, PointFamily into) {
    v.PointAt(into(0), at.p, at.q, at.t);
    v.PointAlong(into(1), into(0), -1 / k, ArrowWing, SmallerX);
    v.PointAlong(into(2), into(0), -1 / k, ArrowWing, LargerX);
    v.PointAlong(into(3), into(0), k, ArrowLength, !tipBack);
}

// M the midpoint of AB; S through M ⊥ AB by its frontal f and horizontal h;
// the horizontally projecting plane of s1 cuts h in 1 and f in 2 (2' on s1'
// at M's depth, 2'' on f''); C'' where 1''2'' meets s2'', C' on s1'; the
// arrowheads on the paths.
void Construct() {
    P[A] = {LeftX, GroundY, GroundY - AHeight * Unit};
    P[B].x = P[A].x + BFromA.x * Unit;
    P[B].y = P[A].y + BFromA.y * Unit;
    P[B].z = P[B].y - BHeightOverDepth * Unit;
    plan.Set(S1PlanEnd, P[A].x + S1EndFromA.x * Unit, P[A].y + S1EndFromA.y * Unit);
    front.Set(S2FrontEnd, P[B].x + S2EndFromB.x * Unit, P[B].z + S2EndFromB.y * Unit);
    front.Midpoint(M, A, B);
    plan.Midpoint(M, A, B);
    const double frontSlopeAB = front.Slope(A, B), planSlopeAB = plan.Slope(A, B),
                 planSlopeS1 = plan.Slope(A, S1PlanEnd);
    plan.Set(FPlanEnd, P[M].x + LevelLineReach, P[M].y);
    front.PointAlong(FFrontEnd, M, -1 / frontSlopeAB, LevelLineReach, LargerX);
    front.Set(HFrontEnd, P[M].x + LevelLineReach, P[M].z);
    plan.PointAlong(HPlanEnd, M, -1 / planSlopeAB, LevelLineReach, LargerX);
    plan.Meet(One, A, planSlopeS1, M, -1 / planSlopeAB);
    P[One].z = P[M].z;
    plan.Set(Two, PointAtY(plan.Stored(A), planSlopeS1, P[M].y));
    front.PointAtX(Two, M, -1 / frontSlopeAB, P[Two].x);  // on f'', perpendicular to A''B''
    const double frontSlopeS2 = front.Slope(B, S2FrontEnd);
    front.Meet(C, Two, front.Slope(One, Two), B, frontSlopeS2);
    plan.PointAtX(C, A, planSlopeS1, P[C].x);
    ArrowHeadOnLine(plan, {A, C, ArrowS1Share}, planSlopeS1, false, ArrowS1Plan);
    ArrowHeadOnLine(plan, {B, C, ArrowS2PlanShare}, plan.Slope(B, C), true, ArrowS2Plan);
    ArrowHeadOnLine(front, {A, C, ArrowS1Share}, front.Slope(A, C), false, ArrowS1Front);
    ArrowHeadOnLine(front, {B, C, ArrowS2FrontShare}, frontSlopeS2, true, ArrowS2Front);
}

// The right-angle signs at M'' (f'' and A''B'') and at M' (h' and A'B').
RightAngleCorners FrontSignAtM() {
    const double k = front.Slope(A, B);
    return SignCornersAt(front, M, {-1 / k, LargerX}, {k, SmallerX}, SignSide);
}
RightAngleCorners PlanSignAtM() {
    const double k = plan.Slope(A, B);
    return SignCornersAt(plan, M, {-1 / k, LargerX}, {k, SmallerX}, SignSide);
}

// -------------------------------------------------------------------- steps
// An arrowhead kept in the table: its wings through its tip.
void ArrowHead(const View& v, PointFamily arrow) { v.Path(ThinPen(Black), {arrow(1), arrow(3), arrow(2)}); }

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {B, 8, -10, "B'"}},
                                  {&plan, {A, -7, 4, "A'"}},
                                  {&front, {B, -2, -26, "B''"}},
                                  {&front, {A, -25, 0, "A''"}}};
const LabelInView MidpointMNames[] = {{&plan, {M, -14, 5, "M'"}}, {&front, {M, -35, -6, "M''"}}};
const LabelInView FrontalThroughMNames[] = {{&plan, {FPlanEnd, -4, -25, "f'"}}, {&front, {FFrontEnd, 8, -6, "f''"}}};
const LabelInView HorizontalThroughMNames[] = {{&front, {HFrontEnd, -4, -22, "h''"}}, {&plan, {HPlanEnd, 8, -6, "h'"}}};
const LabelInView PointsOneTwoPlanNames[] = {{&plan, {One, 8, -10, "1'"}}};
const LabelInView PointTwoFrontNames[] = {{&front, {Two, -18, -10, "2''"}}};
const LabelInView FrontOfCNames[] = {{&front, {C, 0, -23, "C''"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, -22, -16, "C'"}}};

void Given() {
    Construct();
    SetCaption("    14.21  Подвижные  точки");
    TwoViewLink(ThickLinkPen, plan, front, A);
    TwoViewLink(ThickLinkPen, plan, front, B);
    plan.Line(GivenPen, A, S1PlanEnd);    // s1'
    front.Line(GivenPen, B, S2FrontEnd);  // s2''
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    front.Dots(PointPen, ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    PathName(plan.Stored(A), 90, -75, "s'", "1");
    PathName(front.Stored(B), -120, -14, "s''", "2");
    Text14_21Page1();
}

void Idea() {
    plan.Line(GivenPen, A, B);
    front.Line(GivenPen, A, B);
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    front.Dots(PointPen, ColorBrush(White), {A, B});
    Text14_21Page2();
}

void MidpointM() {
    RedMidpoints();
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, MidpointMNames);
    Text14_21Page3();
}

void FrontalThroughM() {
    plan.Line(TealFrontalPen, M, FPlanEnd);
    front.Line(TealFrontalPen, M, FFrontEnd);
    RedMidpoints();
    front.RightAngleSign(FrontSignAtM(), SignDot);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, FrontalThroughMNames);
    Text14_21Page4();
}

void HorizontalThroughM() {
    front.Line(OliveLevelPen, M, HFrontEnd);
    plan.Line(OliveLevelPen, M, HPlanEnd);
    RedMidpoints();
    plan.RightAngleSign(PlanSignAtM(), SignDot);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, HorizontalThroughMNames);
}

const TableLabel PointsOneTwoPlanLabels[] = {{Two, -5, 4, "2'"}};
void PointsOneTwoPlan() {
    plan.Line(OliveLevelPen, M, One);
    plan.Line(TealFrontalPen, plan.Stored(M), plan.Stored(Two));
    plan.Line(GivenPen, plan.Stored(Two), plan.Stored(One));
    plan.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, M, Two});
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, PointsOneTwoPlanNames);
    plan.Labels(16, Times, Regular, PointsOneTwoPlanLabels);
    Text14_21Page5();
}

const TableLabel PointOneFrontLabels[] = {{One, 7, 3, "1''"}};
void PointOneFront() {
    plan.Line(ThickLinkPen, plan.Stored(One), front.Stored(One));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One});
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, PointOneFrontLabels);
}

void PointTwoFront() {
    plan.Line(ThickLinkPen, plan.Stored(Two), front.Stored(Two));
    front.Line(TealFrontalPen, M, Two);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Two, M});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Two});
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, PointTwoFrontNames);
}

void LineOneTwoFront() { front.Line(ThickPen(Red), front.Stored(Two), front.Stored(One)); }

void FrontOfC() {
    front.Dots(PointPen, ColorBrush(White), {C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, FrontOfCNames);
}

void PlanOfC() {
    TwoViewLink(ThickLinkPen, front, plan, C);
    Select(PointPen);
    front.Dots({C});
    plan.Dots({C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, PlanOfCNames);
}

void SidesThroughC() {
    front.Line(GivenPen, C, A);
    plan.Line(GivenPen, C, B);
    Select(PointPen);
    front.Dots({C});
    plan.Dots({C, B});
    front.Dots({A});
}

void Triangle() {
    ArrowHead(plan, ArrowS1Plan);
    ArrowHead(plan, ArrowS2Plan);
    ArrowHead(front, ArrowS1Front);
    ArrowHead(front, ArrowS2Front);
    SelectTextColour(BlackText);
    PathName(front.Stored(A), -14, -75, "s''", "1");
    PathName(plan.Stored(ArrowS2Plan(3)), -15, -34, "s'", "2");
}

const StepRoutine Steps[] = {Given,
                             Idea,
                             MidpointM,
                             FrontalThroughM,
                             HorizontalThroughM,
                             PointsOneTwoPlan,
                             PointOneFront,
                             PointTwoFront,
                             LineOneTwoFront,
                             FrontOfC,
                             PlanOfC,
                             SidesThroughC,
                             Triangle};

}  // namespace

void Text14_21Page1() { PrintPage(Page1); }
void Text14_21Page2() { PrintPage(Page2); }
void Text14_21Page3() { PrintPage(Page3); }
void Text14_21Page4() { PrintPage(Page4); }
void Text14_21Page5() { PrintPage(Page5); }

void Illustration14_21() { RunStep(Steps); }
