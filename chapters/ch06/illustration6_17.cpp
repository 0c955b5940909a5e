// Illustration 6.17: the points at distance R1 from A and R2 from B, the
// circle in which the two spheres meet.  Its plane is perpendicular to AB,
// so both views show it as an ellipse.  A first plane-parallel displacement
// puts AB parallel to the frontal plane, where the spheres' outlines cut in
// the circle seen edge-on (its radius and centre) and the horizontal ellipse
// follows; a second one puts AB parallel to the horizontal plane and gives
// the frontal ellipse.
#include "chapters/ch06/ch06.h"

#include <algorithm>
#include "kit/space.h"

namespace {

// ---------------------------------------------------------------- givens
// The centres A and B of the spheres (x, plan y, front z, in design units)
// and their radii R1 and R2.
constexpr Pt3 GivenA = {70, 395, 155};
constexpr Pt3 GivenB = {175, 455, 75};
constexpr double R1 = 105;
constexpr double R2 = 65;
// The first displacement takes A' to A1Place (A keeping its height) and
// lays A'1B'1 level, a hundredth longer than A'B'.
constexpr Pt A1Place = {285, 290};
constexpr double FirstLengthShare = 1.01;
// The second displacement takes A'' to A2X and the height A2Z (AB level)
// and moves the plan up by SecondShiftY.
constexpr double A2X = 540;
constexpr double A2Z = 55;
constexpr double SecondShiftY = 240;
// The marks of the radii on the displaced spheres' outlines, at these
// angles (degrees).
constexpr double R1MarkDegrees = -120;
constexpr double R2MarkDegrees = 145;
// The samples of a tilted ellipse's outline, and the shares of the major
// axes between which the answer marks them.
constexpr int EllipseSamples = 100;
constexpr double AxisMarkFrom = 0.57;
constexpr double AxisMarkTo = 0.43;

// ---------------------------------------------------------- the points
// The centres A and B of the spheres, their places A1, B1 after the first
// displacement and A2, B2 after the second, and the circle's centre O; the
// circle after the first displacement (its centre and the ends of its edge,
// as the front shows it) and after the second (the same, in the plan); the
// ends of the axes of the ellipses the plan and the front show it as.
enum : int {
    A,
    B,
    A1,
    B1,
    A2,
    B2,
    O,
    Centre1,
    Edge1From,
    Edge1To,
    Centre2,
    Edge2From,
    Edge2To,
    PlanMajorFrom,
    PlanMajorTo,
    PlanMinorFrom,
    PlanMinorTo,
    FrontMajorFrom,
    FrontMajorTo,
    FrontMinorFrom,
    FrontMinorTo,
    Count
};
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The sheet: the leaders and links between stored points.
const View sheet(DesignUnits);

// The ends of the common chord of the circles about a (r1) and b (r2), the
// one of smaller x first.  Where the circles miss, the half chord is taken
// as 0: both ends are the foot of the radical line on the line of centres.
struct ChordEnds {
    Pt first, second;
};
ChordEnds CommonChord(Pt a, double r1, Pt b, double r2) {
    const Crossings cross = CircleMeetsCircle(a, r1, b, r2);
    if (cross.count == 2) return {cross.a, cross.b};
    const double d = std::max(Distance(a, b), 1e-9);
    const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double half = HalfChordAt(r1, along);
    const double ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
    const Pt foot = {a.x + along * ux, a.y + along * uy};
    ChordEnds ends = {{foot.x - half * uy, foot.y + half * ux}, {foot.x + half * uy, foot.y - half * ux}};
    if (ends.second.x < ends.first.x) std::swap(ends.first, ends.second);
    return ends;
}

// The slopes of A''B'' and A'B'; the circle's radius (half its edge after
// the first displacement) and the minor semi-axes of its ellipses in the
// plan and the front (as the displaced views show them).
double ABFrontSlope() { return front.Slope(A, B); }
double ABPlanSlope() { return plan.Slope(A, B); }
double CircleRadius() { return Distance(front.Stored(Edge1From), front.Stored(Edge1To)) / 2; }
double PlanMinorSemiAxis() { return P[Centre1].x - P[Edge1From].x; }
double FrontMinorSemiAxis() { return P[Centre2].x - P[Edge2From].x; }

// Every further point from the givens: the first displacement and the
// circle where the spheres' outlines cut there, the centre O on AB, the
// plan's ellipse; the second displacement and the front's ellipse.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[A1] = Pt3{A1Place.x, A1Place.y, P[A].z};
    const double a1b1 = FirstLengthShare * Distance(plan.Stored(A), plan.Stored(B));
    P[B1] = Pt3{P[A1].x + a1b1, P[A1].y, P[B].z};
    const ChordEnds edge1 = CommonChord(front.Stored(A1), R1, front.Stored(B1), R2);
    const Pt centre1 = PointAt(edge1.first, edge1.second, 0.5);
    P[Edge1From] = Pt3{edge1.first.x, P[A1].y, edge1.first.y};
    P[Edge1To] = Pt3{edge1.second.x, P[A1].y, edge1.second.y};
    P[Centre1] = Pt3{centre1.x, P[A1].y, centre1.y};
    const double kFront = ABFrontSlope(), kPlan = ABPlanSlope();
    front.Set(O, PointAtY(front.Stored(A), kFront, centre1.y));
    plan.Set(O, PointAtX(plan.Stored(A), kPlan, P[O].x));
    const double r = CircleRadius();
    plan.Set(PlanMajorFrom, PointAlong(plan.Stored(O), -1 / kPlan, r, SmallerX));
    plan.Set(PlanMajorTo, PointAlong(plan.Stored(O), -1 / kPlan, r, LargerX));
    plan.Set(PlanMinorFrom, PointAlong(plan.Stored(O), kPlan, PlanMinorSemiAxis(), SmallerX));
    plan.Set(PlanMinorTo, PointAlong(plan.Stored(O), kPlan, PlanMinorSemiAxis(), LargerX));
    P[A2] = Pt3{A2X, P[A].y - SecondShiftY, A2Z};
    P[B2] = Pt3{P[A2].x + Distance(front.Stored(A), front.Stored(B)), P[B].y - SecondShiftY, P[A2].z};
    const double k2 = plan.Slope(A2, B2);
    const Pt centre2 = PointAt(plan.Stored(A2), plan.Stored(B2), 0.5);
    const Pt edge2From = PointAlong(centre2, -1 / k2, r, SmallerX);
    const Pt edge2To = PointAlong(centre2, -1 / k2, r, LargerX);
    P[Centre2] = Pt3{centre2.x, centre2.y, P[A2].z};
    P[Edge2From] = Pt3{edge2From.x, edge2From.y, P[A2].z};
    P[Edge2To] = Pt3{edge2To.x, edge2To.y, P[A2].z};
    front.Set(FrontMajorFrom, PointAlong(front.Stored(O), -1 / kFront, r, SmallerX));
    front.Set(FrontMajorTo, PointAlong(front.Stored(O), -1 / kFront, r, LargerX));
    front.Set(FrontMinorFrom, PointAlong(front.Stored(O), kFront, FrontMinorSemiAxis(), SmallerX));
    front.Set(FrontMinorTo, PointAlong(front.Stored(O), kFront, FrontMinorSemiAxis(), LargerX));
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {515, 250, "Найти множество точек, удалённых"},
};
const TextLine Page2Lines[] = {
    {472, 320, "Искомое  множество  —  пересечение"},
    {438, 360, "в  точках  A  и  B.  Это  окружность,  плос-"},
    {438, 380, "кость  которой  перпендикулярна  отрез-"},
    {285, 405, "ку  AB.  На  плоскостях  проекций  она  видна"},
    {275, 425, "искажённой.  Для  построения  её  проекций  (эллип-"},
    {275, 445, "сов)  применяем  плоскопараллельное  перемещение."},
};
const TextLine Page3Lines[] = {
    {275, 490, "то  есть  сферы  не  пересекаются."},
};

// The pages; the subscripts of the radii are runs of set lines: there each
// run follows the ink of the run before, a word space after a word, the ρ
// of a distance touched by its bracket, a subscript touching its R and a
// comma or a full stop touching the subscript; the signs of a formula a
// blank after the subscript before them.
constexpr SetFont Sub = SetFont(FixedHeight(15), Times, Regular);
constexpr SetFont RhoFont = SetFont(FixedHeight(21), Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {450, 270, BlackText, {{RunFont::Body, 0, "от точки  A  на расстояние  R"}, {Sub, 1, "1", 9},
                           {RunFont::Body, 10, "и от точки  B"}}},
    {450, 290, BlackText, {{RunFont::Body, 0, "–  на  расстояние  R"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 1, "."}}},
};
const SetLine Page2SetLines[] = {
    {438, 340, BlackText, {{RunFont::Body, 0, "сфер  радиусов  R"}, {Sub, 1, "1", 9},
                           {RunFont::Body, 1, ", R"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 10, "с  центрами"}}},
};
const SetLine Page3SetLines[] = {
    {295, 470, BlackText, {{RunFont::Body, 0, "Если"},
                           {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) > R"}, {Sub, 1, "1", 9},
                           {RunFont::Body, 5, "+ R"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 10, "или"},
                           {RhoFont, 10, "r"}, {RunFont::Body, 1, "(A, B) < |R"}, {Sub, 1, "1", 9},
                           {RunFont::Body, 5, "− R"}, {Sub, 1, "2", 9},
                           {RunFont::Body, 1, "|,  решений нет,"}}},
};
// clang-format on
const TextLine Page1Heading[] = {{450, 250, "Задача:"}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("6.17", Page1);
MORLIN_PAGE("6.17", Page2);
MORLIN_PAGE("6.17", Page3);

// ----------------------------------------------------- drawn by the steps
// A leader from p by (dx1, dy1) and then (dx2, 0) further, in the pen in force.
void ShelfLeaderInPen(Pt p, double dx1, double dy1, double dx2) {
    const Pt q = p + Pt{dx1, dy1};
    sheet.Line(p, q);
    sheet.PathTo(q + Pt{dx2, 0});
}
void LabelsOfAB() {
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic,
                 {{front.Stored(A), -23, -12, "A''"},
                  {plan.Stored(A), -18, -12, "A'"},
                  {front.Stored(B), -17, -16, "B''"},
                  {plan.Stored(B), -6, 3, "B'"}});
}
// The ellipse about the entry O of a view, its minor semi-axis along the
// slope k of A B, in the pen in force.
void EllipseAboutO(const View& v, double minor, double k) {
    sheet.TiltedEllipse(v.Stored(O), minor, CircleRadius(), k, EllipseSamples);
}

}  // namespace

void Text6_17Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    sheet.Line(Pt{450, 315}, WindowEdge::Right);
}
void Text6_17Page2() { PrintPage(Page2); }
void Text6_17Page3() { PrintPage(Page3); }

namespace {

void GivenPoints() {
    SetCaption("   6.17  Дистантные  точки  относительно  двух  точек");
    Construct();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    LabelsOfAB();
    Text6_17Page1();
}

void SegmentAB() {
    front.Line(ThickPen(Teal), A, B);
    plan.Line(ThickPen(Teal), A, B);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    PrintPage(Page2);
}

const TableLabel FirstDisplacementNames[] = {{A1, -3, 3, "A'"}, {B1, -5, 3, "B'"}};
const TableLabel FirstDisplacementIndices[] = {{A1, 7, 13, "1"}, {B1, 5, 13, "1"}};
void FirstDisplacement() {
    plan.Line(ThickPen(Teal), A1, B1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1, B1});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, FirstDisplacementNames);
    plan.Labels(14, Times, Regular, FirstDisplacementIndices);
}

const TableLabel DisplacedABNames[] = {{A1, 7, -4, "A''"}, {B1, 7, -10, "B''"}};
const TableLabel DisplacedABIndices[] = {{A1, 17, 6, "1"}, {B1, 17, 0, "1"}};
void DisplacedAB() {
    sheet.Line(LinkPen, front.Stored(A), front.Stored(A1));
    sheet.Line(LinkPen, front.Stored(B), front.Stored(B1));
    sheet.Line(LinkPen, plan.Stored(A1), front.Stored(A1));
    sheet.Line(LinkPen, plan.Stored(B1), front.Stored(B1));
    front.Line(ThickPen(Teal), A1, B1);
    sheet.Dots(
        ThinPen(DarkBlue), ColorBrush(DarkBlue),
        {front.Stored(A), front.Stored(B), plan.Stored(A1), plan.Stored(B1), front.Stored(A1), front.Stored(B1)});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, DisplacedABNames);
    front.Labels(14, Times, Regular, DisplacedABIndices);
}

void SpheresInDisplacedFront() {
    Select(ThickPen(Teal));
    sheet.Circle(front.Stored(A1), R1);
    sheet.Circle(front.Stored(B1), R2);
    const Pt radius1Mark = PolarPoint(front.Stored(A1), R1, R1, R1MarkDegrees);
    const Pt radius2Mark = PolarPoint(front.Stored(B1), R2, R2, R2MarkDegrees);
    Select(ThinPen(Black));
    ShelfLeaderInPen(radius1Mark, -30, 30, -20);
    ShelfLeaderInPen(radius2Mark, -30, -10, -20);
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{radius1Mark, -47, 7, "R"}, {radius2Mark, -47, -33, "R"}});
    sheet.Labels(14, Times, Regular, {{radius1Mark, -36, 16, "1"}, {radius2Mark, -36, -24, "2"}});
}

const TableLabel SpheresMeetNames[] = {{Centre1, 22, -75, "O''"}};
const TableLabel SpheresMeetIndices[] = {{Centre1, 34, -64, "1"}};
void SpheresMeet() {
    Select(ThinPen(Black));
    ShelfLeaderInPen(front.Stored(Centre1), 20, -50, 20);
    front.Line(ThickPen(Red), Edge1From, Edge1To);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Centre1});
    front.Dots(ThinPen(Red), ColorBrush(White), {Edge1From, Edge1To}, 2);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, SpheresMeetNames);
    front.Labels(14, Times, Regular, SpheresMeetIndices);
}

void CentreO() {
    Select(ThinPen(Black));
    ShelfLeaderInPen(front.Stored(O), -50, -15, -23);
    ShelfLeaderInPen(plan.Stored(O), 50, -15, 23);
    sheet.Path(LinkPen, {front.Stored(Centre1), front.Stored(O), plan.Stored(O)});
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(Centre1), front.Stored(O), plan.Stored(O)});
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{front.Stored(O), -72, -33, "O''"}, {plan.Stored(O), 53, -33, "O'"}});
}

void RadiusOfTheCircle() {
    const double r = CircleRadius();
    const Pt radiusLeader = PointAt(front.Stored(Centre1), front.Stored(Edge1To), 0.5);
    const Pt centre1 = plan.Stored(Centre1);
    const Pt planRadiusLeader = centre1 + Pt{0, r / 2};
    Select(ThinPen(DarkBlue));
    ShelfLeaderInPen(radiusLeader, -10, 30, -17);
    ShelfLeaderInPen(planRadiusLeader, -20, 35, -17);
    sheet.Line(LinkPen, plan.Stored(Edge1From), front.Stored(Edge1From));
    sheet.Line(LinkPen, plan.Stored(Edge1To), front.Stored(Edge1To));
    sheet.Line(ThickPen(Red), centre1 - Pt{0, r}, centre1 + Pt{0, r});
    plan.Line(ThickPen(Red), Edge1From, Edge1To);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Centre1});
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {front.Stored(Edge1From), front.Stored(Edge1To), plan.Stored(Edge1From), plan.Stored(Edge1To)}, 2);
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{radiusLeader, -25, 12, "R"}, {planRadiusLeader, -35, 17, "R"}});
}

void EllipseInDisplacedPlan() {
    Select(ThickPen(Red));
    sheet.Ellipse(plan.Stored(Centre1), PlanMinorSemiAxis(), CircleRadius());
    plan.Dots(ThinPen(Red), ColorBrush(White), {Edge1From, Edge1To}, 2);
}

// A'B' wiped and drawn again to the ends of the ellipse's minor axis, the
// ellipse in the plan with its axes.
void EllipseInPlanOverTheWipedAB() {
    const Pt radiusLeader = PointAt(plan.Stored(O), plan.Stored(PlanMajorFrom), 0.5);
    plan.Line(ThickPen(White), A, B);
    plan.Line(ThickPen(Teal), A, PlanMinorFrom);
    plan.Line(ThickPen(Teal), B, PlanMinorTo);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A), plan.Stored(A)});
    Select(ThinPen(Black));
    ShelfLeaderInPen(radiusLeader, 10, 50, 17);
    plan.Line(ThickPen(Red), PlanMajorFrom, PlanMajorTo);
    plan.Line(ThickPen(Red), PlanMinorFrom, PlanMinorTo);
    EllipseAboutO(plan, PlanMinorSemiAxis(), ABPlanSlope());
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{radiusLeader, 14, 32, "R"}});
}

void SecondDisplacement() {
    front.Line(ThickPen(Teal), A2, B2);
    plan.Line(ThickPen(Teal), A2, B2);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A2), front.Stored(B2), plan.Stored(A2), plan.Stored(B2)});
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic,
                 {{front.Stored(A2), -3, 3, "A''"},
                  {front.Stored(B2), -5, 3, "B''"},
                  {plan.Stored(A2), -3, 5, "A'"},
                  {plan.Stored(B2), -5, 3, "B'"}});
    sheet.Labels(14, Times, Regular,
                 {{front.Stored(A2), 7, 13, "2"},
                  {front.Stored(B2), 5, 13, "2"},
                  {plan.Stored(A2), 7, 15, "2"},
                  {plan.Stored(B2), 5, 13, "2"}});
}

const TableLabel CircleInSecondDisplacementLabels[] = {{Centre2, 0, 6, "1''"}};
const TableLabel CircleInSecondDisplacementIndices[] = {{Centre2, 7, 15, "2"}};
void CircleInSecondDisplacement() {
    const Pt radiusLeader = PointAt(plan.Stored(Centre2), plan.Stored(Edge2To), 0.5);
    Select(ThinPen(Black));
    ShelfLeaderInPen(radiusLeader, 30, -10, 17);
    plan.Line(ThickPen(Red), Edge2From, Edge2To);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Centre2});
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, CircleInSecondDisplacementLabels);
    plan.Labels(13, Times, Regular, CircleInSecondDisplacementIndices);
    sheet.Labels(19, Times, Italic, {{radiusLeader, 33, -28, "R"}});
}

void EllipseInDisplacedFront() {
    const double r = CircleRadius();
    const Pt centre2 = front.Stored(Centre2);
    sheet.Line(LinkPen, plan.Stored(Edge2To), front.Stored(Edge2To));
    sheet.Line(LinkPen, plan.Stored(Edge2From), front.Stored(Edge2From));
    sheet.Line(ThickPen(Red), centre2 - Pt{0, r}, centre2 + Pt{0, r});
    front.Line(ThickPen(Red), Edge2To, Edge2From);
    Select(ThickPen(Red));
    sheet.Ellipse(centre2, FrontMinorSemiAxis(), r);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Centre2});
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {plan.Stored(Edge2From), plan.Stored(Edge2To), front.Stored(Edge2From), front.Stored(Edge2To)}, 2);
}

void EllipseInFront() {
    Select(ThickPen(Red));
    EllipseAboutO(front, FrontMinorSemiAxis(), ABFrontSlope());
    front.Line(ThickPen(Red), FrontMajorFrom, FrontMajorTo);
    front.Line(ThickPen(Red), FrontMinorFrom, FrontMinorTo);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    PrintPage(Page3);
}

// The mark across the major axis of a view's ellipse, between the shares
// AxisMarkFrom and AxisMarkTo of it.
void MajorAxisMark(const View& v, int from, int to) {
    sheet.Line(ThinPen(Black), PointAt(v.Stored(from), v.Stored(to), AxisMarkFrom),
               PointAt(v.Stored(from), v.Stored(to), AxisMarkTo));
}

void Answer() {
    ClearScreen();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)});
    Select(DottedPen(Blue));
    sheet.Circle(front.Stored(A), R1);
    sheet.Circle(front.Stored(B), R2);
    sheet.Circle(plan.Stored(A), R1);
    sheet.Circle(plan.Stored(B), R2);
    front.Line(A, B);
    plan.Line(A, B);
    MajorAxisMark(front, FrontMajorFrom, FrontMajorTo);
    MajorAxisMark(plan, PlanMajorFrom, PlanMajorTo);
    Select(ThickPen(DarkBlue));
    EllipseAboutO(plan, PlanMinorSemiAxis(), ABPlanSlope());
    EllipseAboutO(front, FrontMinorSemiAxis(), ABFrontSlope());
    LabelsOfAB();
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic,
                 {{front.Stored(A) - Pt{0, R1}, -20, -8, "R"},
                  {front.Stored(B) - Pt{0, R2}, 45, 10, "R"},
                  {plan.Stored(A) + Pt{0, R1}, -20, -8, "R"},
                  {plan.Stored(B) - Pt{0, R2}, 45, 10, "R"}});
    sheet.Labels(14, Times, Regular,
                 {{front.Stored(A) - Pt{0, R1}, -9, 2, "1"},
                  {front.Stored(B) - Pt{0, R2}, 56, 20, "2"},
                  {plan.Stored(A) + Pt{0, R1}, -9, 2, "1"},
                  {plan.Stored(B) - Pt{0, R2}, 56, 20, "2"}});
    Text6_17Page1();
    PrintPage(Page2);
    PrintPage(Page3);
}

const StepRoutine Steps[] = {
    GivenPoints,
    SegmentAB,
    FirstDisplacement,
    DisplacedAB,
    SpheresInDisplacedFront,
    SpheresMeet,
    CentreO,
    RadiusOfTheCircle,
    EllipseInDisplacedPlan,
    EllipseInPlanOverTheWipedAB,
    SecondDisplacement,
    CircleInSecondDisplacement,
    EllipseInDisplacedFront,
    EllipseInFront,
    Answer,
};

}  // namespace

void Illustration6_17() { RunStep(Steps); }
