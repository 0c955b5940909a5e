// Illustration 14.18: the cone of revolution from its outline generators.
// A sphere inscribed in the cone touches a' and c' in the horizontal view
// (its centre O' on the bisector of their angle, b' = K'O') and b'' in the
// frontal one (O'' lies R above b''); the second tangent from K'' to its
// frontal outline is d'', and the tangency points on the sphere's great
// circles give d', c'' and a''.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace cone_from_outline {
PointTable<PointCount> P;
}  // namespace cone_from_outline
using namespace cone_from_outline;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from and the design units of a unit of the construction; K by
// its x (K'' on b'', at GroundY) and its depth, the x of b's end from K, the
// ends of c' and a' from that x and from K' (all in units of the
// construction).
constexpr double GroundY = 230, Unit = 2.5;
constexpr double KX = 40, KDepth = 120, BEndFromK = 150;
constexpr Pt CEndFromBEnd = {-35, -25}, AEndFromBEnd = {-20, -105};
// 1' and 2' at this distance from K' on c' and a' (|K'1'| = |K'2'|); R's
// leaders this far past the outline, at these angles in the plan and in the
// front, their shelves this long; the centre lines this far past the
// outline; the right-angle signs at 1' and 2': their sides and dots.
constexpr double OneTwoFromK = 220, LeaderPast = 35, PlanLeaderAngle = 18, FrontLeaderAngle = 25, ShelfLength = 20;
constexpr double CentreLinePast = 5, SignSide = 11, SignDot = 2;
// The ticks that mark |K'1'| = |K'2'| at the middles of K'1' and K'2'.
constexpr TickStroke EqualTick = {-8, -4, 8, 4};

// X, Y: the horizontal view; X, Z: the frontal view.

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen DarkBlueLinePen = ThickPen(DarkBlue);  // the lines of the cone
constexpr Pen OutlinePen = ThickPen(Teal);           // the sphere's outlines

// clang-format off
const SetLine Page1Runs[] = {
    {445, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти недостающие проекции пря-", 0, BlackText)}},
    {450, 30, BlackText, {{RunFont::Body, 0, "мых"}, WithinBlanks(RunFont::Italic, " a,  b,  c", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и проекции прямой"),
                          WithinBlanks(RunFont::Italic, " d", 0, GivenBlue), {RunFont::Body, 1, ",  если"}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "это очерковые образующие  конуса враще-"}}},
    {450, 70, BlackText, {{RunFont::Body, 0, "ния,  причём"}, WithinBlanks(RunFont::Italic, " d", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " – верхняя  из  них.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(445, 95), .runStyle = Ch14Runs});
MORLIN_PAGE("14.18", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 105, BlackText, {{RunFont::Body, 0, "В построении используем произвольную"}}},
    {450, 125, BlackText, {{RunFont::Body, 0, "сферу, вписанную в искомый конус."}}},
    {470, 145, BlackText, {{RunFont::Body, 0, "За горизонтальную проекцию  её центра"}}},
    {450, 165, BlackText, {{RunFont::Body, 0, "можно взять любую точку биссектрисы уг-"}}},
    {450, 185, BlackText, {{RunFont::Body, 0, "ла между"}, WithinBlanks(RunFont::NameItalic, " a'"),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::NameItalic, " c'"),
                           WithinBlanks(RunFont::Body, " (т.к. это горизонтальные")}},
    {450, 205, BlackText, {{RunFont::Body, 0, "очерковые  образующие  конуса)."}}},
    {470, 225, BlackText, {{RunFont::Body, 0, "Так как прямая"}, WithinBlanks(RunFont::NameItalic, " b"),
                           WithinBlanks(RunFont::Body, " – горизонталь,  её го-")}},
    {450, 245, BlackText, {{RunFont::Body, 0, "ризонтальная проекция,  как проекция ни-"}}},
    {451, 265, BlackText, {{RunFont::Body, 0, "жней  образующей  конуса,  является бис-"}}},
    {450, 285, BlackText, {{RunFont::Body, 0, "сектрисой  указанного  угла."}}},
    {470, 305, BlackText, {{RunFont::Body, 0, "Верхнюю  очерковую  образующую  ко-"}}},
    {450, 325, BlackText, {{RunFont::Body, 0, "нуса"}, {RunFont::NameItalic, 1, ", d (d', d''),"},
                           WithinBlanks(RunFont::Body, " строим,  определив ради-")}},
    {450, 345, BlackText, {{RunFont::Body, 0, "ус  вписанной  сферы."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.18", Page2);

// Read off the table: R, the inscribed sphere, |O'1'|.
double SphereRadius() { return Distance(plan, One, O); }

// -------------------------------------------------------------- construction
// The ends of the radius leader at the angle a (degrees, turning down the
// screen) in a view: its arrow's tip on the outline of radius r about O and
// its far end.
void RadiusLeader(const View& v, int near, int far, double a, double r) {
    v.Set(near, PointOnEllipse(v.Stored(O), r, r, a));
    v.Set(far, PointOnEllipse(v.Stored(O), r + LeaderPast, r + LeaderPast, a));
}

// 1' and 2' where the sphere touches c' and a', O' on their normals there;
// b' through O' (b level at K's height), O'' R above b''; 3'' under O'' on
// b''; 4'' where the tangent from K'' touches the outline, d from K through
// 4 as far again (symmetric to b about KO); 1'' and
// 2'' on the level great circle through O'', c'' and a'' through them.
void Construct() {
    P[K] = {KX, GroundY + KDepth * Unit, GroundY};
    P[BEnd].x = P[K].x + BEndFromK * Unit;
    plan.Set(CEnd, P[BEnd].x + CEndFromBEnd.x * Unit, P[K].y + CEndFromBEnd.y * Unit);
    plan.Set(AEnd, P[BEnd].x + AEndFromBEnd.x * Unit, P[K].y + AEndFromBEnd.y * Unit);
    const double planSlopeC = plan.Slope(K, CEnd), planSlopeA = plan.Slope(K, AEnd);
    plan.Set(One, PointAlong(plan.Stored(K), planSlopeC, OneTwoFromK, LargerX));
    plan.Set(Two, PointAlong(plan.Stored(K), planSlopeA, OneTwoFromK, LargerX));
    plan.Midpoint(TickKOne, K, One);
    plan.Midpoint(TickKTwo, K, Two);
    plan.Meet(O, One, -1 / planSlopeC, Two, -1 / planSlopeA);
    plan.PointAtX(BEnd, K, plan.Slope(K, O), P[BEnd].x);
    P[BEnd].z = P[K].z;
    const double r = SphereRadius();
    RadiusLeader(plan, RPlanArrowTip, RPlanLeaderEnd, PlanLeaderAngle, r);
    P[O].z = P[K].z - r;
    front.Set(Three, P[O].x, P[K].z);
    RadiusLeader(front, RFrontArrowTip, RFrontLeaderEnd, FrontLeaderAngle, r);
    front.Set(Four,
              EllipseTangentsFromPoint(front.Stored(O), r, r, front.Stored(K)).b);  // the tangent point of smaller x
    P[Four].y = P[O].y;
    P[DEnd] = 2 * P[Four] - P[K];
    P[One].z = P[O].z;
    P[Two].z = P[O].z;
    front.PointAtX(CEnd, K, front.Slope(K, One), P[CEnd].x);
    front.PointAtX(AEnd, K, front.Slope(K, Two), P[AEnd].x);
}

// The signs of the right angles at 1' (c' and O'1') and 2' (a' and O'2').
RightAngleCorners SignAt(int touch, int end, bool side) {
    const double k = plan.Slope(K, end);
    return SignCornersAt(plan, touch, {k, SmallerX}, {-1 / k, side}, SignSide);
}

// -------------------------------------------------------------------- steps
// The radius leader of a view with its arrowhead on the outline and its
// shelf, and the outline itself.
void RadiusAndOutline(const View& v, int near, int far, double a) {
    const Pt shelf = {v.Stored(far).x + ShelfLength, v.Stored(far).y};
    v.Path(ThinPen(Black), {v.Stored(near), v.Stored(far), shelf});
    Select(ColorBrush(Black));
    v.ArrowHead(v.Stored(near), std::tan(Radians(a)), 9, View::BackTowardsLargerX, View::WholeHead);
    v.Circle(OutlinePen, v.Stored(O), SphereRadius());
}

// The dash-dot centre line through the centre of a view, taken across.
void CentreLineThrough(const View& v) {
    Select(CentreLine);
    const double r = SphereRadius();
    v.Tick(O, -(r + CentreLinePast), 0, r + CentreLinePast, 0);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {BEnd, -20, -22, "b''"}},
                                  {&plan, {CEnd, -20, 5, "c'"}},
                                  {&plan, {AEnd, -25, -13, "a'"}}};
const LabelInView PointsOneTwoNames[] = {{&plan, {One, -2, 5, "1'"}}, {&plan, {Two, -20, -12, "2'"}}};
const LabelInView PlanOfBNames[] = {{&plan, {BEnd, -20, 12, "b'"}}};
const LabelInView RadiusPlanNames[] = {{&plan, {O, -20, 8, "O'"}}};
const LabelInView RadiusPlanR[] = {{&plan, {RPlanLeaderEnd, 5, -20, "R"}}};
const LabelInView CentreFrontNames[] = {{&front, {O, -22, 5, "O''"}}};
const LabelInView CentreFrontIndices[] = {{&front, {Three, -17, 4, "3''"}}};
const LabelInView RadiusFrontNames[] = {{&front, {RFrontLeaderEnd, 5, -20, "R"}}};
const LabelInView GeneratorDFrontNames[] = {{&front, {DEnd, -20, 10, "d''"}}};
const LabelInView GeneratorDFrontIndices[] = {{&front, {Four, -10, -21, "4''"}}};
const LabelInView GeneratorDFrontKNames[] = {{&front, {K, -10, -22, "K''"}}, {&plan, {K, -10, 5, "K'"}}};
const LabelInView PointFourPlanNames[] = {{&plan, {Four, -14, -20, "4'"}}};
const LabelInView GeneratorDPlanNames[] = {{&plan, {DEnd, -20, -15, "d'"}}};

void Given() {
    Construct();
    SetCaption("    14.18   Построить  конус  по  образующим");
    front.Line(DarkBlueLinePen, K, BEnd);  // b''
    plan.Line(DarkBlueLinePen, K, CEnd);   // c'
    plan.Line(DarkBlueLinePen, K, AEnd);   // a'
    TwoViewLink(ThinLink, front, plan, K);
    front.Dots(PointPen, ColorBrush(White), {K});
    plan.Dots(PointPen, ColorBrush(White), {K});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, GivenNames);
    Text14_18Page1();
}

void PointsOneTwo() {
    plan.Dots(PointPen, ColorBrush(White), {One, Two});
    Select(TickPen);
    plan.Tick(TickKOne, EqualTick);
    plan.Tick(TickKTwo, EqualTick);
    LabelsInViews(16, Times, Regular, PointsOneTwoNames);
    Text14_18Page2();
}

void CentrePlan() {
    plan.RightAngleSign(SignAt(One, CEnd, SmallerX), SignDot);
    plan.RightAngleSign(SignAt(Two, AEnd, LargerX), SignDot);
    plan.Line(ThinPen(Red), One, O);
    plan.Line(ThinPen(Red), Two, O);
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    plan.Dots(PointPen, ColorBrush(White), {One, Two});
}

void PlanOfB() {
    plan.Line(DarkBlueLinePen, K, BEnd);  // b'
    plan.Dots(PointPen, ColorBrush(White), {K});
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    LabelsInViews(22, Times, Italic, PlanOfBNames);
}

void RadiusPlan() {
    RadiusAndOutline(plan, RPlanArrowTip, RPlanLeaderEnd, PlanLeaderAngle);
    plan.Dots(PointPen, ColorBrush(White), {One, Two});
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, RadiusPlanNames);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, RadiusPlanR);
}

void CentreFront() {
    TwoViewLink(ThinLink, plan, front, O);
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    front.Dots(ThinPen(Red), ColorBrush(White), {O});
    front.Dots(PointPen, ColorBrush(White), {Three});
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, CentreFrontNames);
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, CentreFrontIndices);
}

void RadiusFront() {
    RadiusAndOutline(front, RFrontArrowTip, RFrontLeaderEnd, FrontLeaderAngle);
    front.Dots(PointPen, ColorBrush(White), {Three});
    LabelsInViews(19, Times, Italic, RadiusFrontNames);
}

void GeneratorDFront() {
    front.Line(DarkBlueLinePen, K, DEnd);  // d''
    front.Dots(PointPen, ColorBrush(White), {K, Four});
    LabelsInViews(22, Times, Italic, GeneratorDFrontNames);
    LabelsInViews(16, Times, Regular, GeneratorDFrontIndices);
    LabelsInViews(19, Times, Italic, GeneratorDFrontKNames);
}

void PointFourPlan() {
    TwoViewLink(ThinLink, front, plan, Four);
    CentreLineThrough(plan);
    plan.Dots(PointPen, ColorBrush(White), {Four});
    front.Dots(PointPen, ColorBrush(White), {Four});
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    LabelsInViews(16, Times, Regular, PointFourPlanNames);
}

void GeneratorDPlan() {
    plan.Line(DarkBlueLinePen, K, DEnd);  // d'
    plan.Dots(PointPen, ColorBrush(White), {K, Four});
    LabelsInViews(22, Times, Italic, GeneratorDPlanNames);
}

// c'' (a'') through K'' and 1'' (2''), which lie on the horizontal great
// circle through O''; its far end at the x of the given end of c' (a').
void SecondView(int end, int touch, const char* line, const PointLabel& point) {
    front.Line(DarkBlueLinePen, K, end);
    if (end == CEnd) CentreLineThrough(front);
    TwoViewLink(ThinLink, plan, front, touch);
    plan.Dots(PointPen, ColorBrush(White), {touch});
    front.Dots(PointPen, ColorBrush(White), {touch, K});
    front.Labels(22, Times, Italic, {{end, 5, -15, line}});
    front.Labels(16, Times, Regular, {{touch, point.dx, point.dy, point.text}});
}

void FrontOfC() { SecondView(CEnd, One, "c''", {6, 3, "1''"}); }
void FrontOfA() { SecondView(AEnd, Two, "a''", {-12, -20, "2''"}); }

// clang-format off
const StepRoutine Steps[] = {Given, PointsOneTwo, CentrePlan, PlanOfB, RadiusPlan, CentreFront,
                             RadiusFront, GeneratorDFront, PointFourPlan, GeneratorDPlan, FrontOfC, FrontOfA};
// clang-format on

}  // namespace

cone_from_outline::Findings cone_from_outline::Found() { return {SphereRadius()}; }

void Text14_18Page1() { PrintPage(Page1); }
void Text14_18Page2() { PrintPage(Page2); }

void Illustration14_18() { RunStep(Steps); }
