// Illustration 3.5: the line of intersection of two planes by the second
// algorithm: two level (horizontal) planes cut the plane of the intersecting
// lines a, b and the plane of the parallel lines m, n; each pair of section
// lines meets in a point of the sought line (N, then M).
#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace planes_meet_by_level_planes {
PointTable<PointCount> P;
}  // namespace planes_meet_by_level_planes

namespace {


constexpr Pen LevelPen = ThickPen(Red);

using namespace planes_meet_by_level_planes;
// The table in its two views: the plan (X, Y) and the front view (X, Z).
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------------- givens
// The axis, and the level planes: their frontal traces run from LevelLeft
// to LevelRight at the heights Level1 and Level2.
constexpr double AxisY = 230, LevelLeft = 30, LevelRight = 780, Level1 = AxisY - 165, Level2 = AxisY - 80;
// The plane of the lines a and b, which meet at ABMeet, and the plane of the
// parallels n (NStart-NEnd) and m (from MStart to x MEndX), as sheet points:
// x, the plan's y below the axis, the front's z above it.
constexpr Pt3 GivenAEnd = {70, AxisY + 55, AxisY - 30};
constexpr Pt3 GivenABMeet = {180, AxisY + 175, AxisY - 200};
constexpr Pt3 GivenBEnd = {350, AxisY + 115, AxisY - 50};
constexpr Pt3 GivenNStart = {520, AxisY + 135, AxisY - 200};
constexpr Pt3 GivenNEnd = {670, AxisY + 95, AxisY - 10};
constexpr Pt3 GivenMStart = {620, AxisY + 55, AxisY - 210};
constexpr double MEndX = 770;
// The line MN is drawn past M and N along its front by PastMN device
// pixels at every size (the length is not scaled).
constexpr double PastMN = 80;

// Point k of the line through p and q at the level z.
void AtLevel(int k, int p, int q, double z) { P[k] = PointAtZ(P[p], P[q], z); }
// The four section points k..k+3 of a, b, n and m at the level z.
void SectionPointsAtLevel(int k, double z) {
    AtLevel(k, ABMeet, AEnd, z);
    AtLevel(k + 1, ABMeet, BEnd, z);
    AtLevel(k + 2, NStart, NEnd, z);
    AtLevel(k + 3, MStart, MEnd, z);
}
// The meeting point p of the section lines k'(k+1)' and (k+2)'(k+3)', at
// their level.
void SectionMeet(int p, int k) {
    const double firstPlan = plan.Slope(k, k + 1), secondPlan = plan.Slope(k + 2, k + 3);
    plan.Set(p, Meet(plan.Stored(k), firstPlan, plan.Stored(k + 3), secondPlan));
    P[p].z = P[k].z;
}

// The given planes, the section points of both levels, their meets N and M,
// and the ends of MN drawn past them.
void Construct() {
    P[AEnd] = GivenAEnd;
    P[ABMeet] = GivenABMeet;
    P[BEnd] = GivenBEnd;
    P[NStart] = GivenNStart;
    P[NEnd] = GivenNEnd;
    P[MStart] = GivenMStart;
    P[MEnd].x = MEndX;
    P[MEnd].z = LineYAt(P[MStart].x, P[MStart].z, front.Slope(NStart, NEnd), P[MEnd].x);
    P[MEnd].y = LineYAt(P[MStart].x, P[MStart].y, plan.Slope(NStart, NEnd), P[MEnd].x);
    SectionPointsAtLevel(Point1, Level1);
    SectionMeet(N, Point1);
    SectionPointsAtLevel(Point5, Level2);
    SectionMeet(M, Point5);
    const Pt step = SlopeVector(front.Slope(N, M), PastMN), past{DesignX(step.x), DesignY(step.y)};
    const double mnPlan = plan.Slope(N, M);
    front.Set(PastM, front.Stored(M) + past);
    front.Set(PastN, front.Stored(N) - past);
    P[PastM].y = LineYAt(P[M].x, P[M].y, mnPlan, P[PastM].x);
    P[PastN].y = LineYAt(P[M].x, P[M].y, mnPlan, P[PastN].x);
}

void LinksOfFour(int k) {
    Select(LinkPen);
    for (int i = k; i < k + 4; ++i) front.Line(front.Stored(i), plan.Stored(i));
}
// The section lines k'p' and (k+3)'p' that meet in p.
void SectionLinesTo(int p, int k) {
    Select(LevelPen);
    plan.Line(k, p);
    plan.Line(k + 3, p);
}

// clang-format off
const TextLine PageLines[] = {
    {45, 420, "Линию  пересечения  плоскостей  (пря-"},
    {20, 442, "мая)  можно  найти,  используя  вспомога-"},
    {20, 464, "тельные секущие  плоскости уровня."},
    {45, 486, "Плоскость уровня  пересекает  каждую"},
    {20, 508, "из двух плоскостей по некоторой  прямой."},
    {45, 530, "Пересечение  этих прямых  определяет"},
    {430, 464, "одну точку искомой линии пересечения."},
    {457, 486, "Используя  вторую секущую плоскость"},
    {430, 508, "уровня, получаем ещё одну точку искомой"},
    {430, 530, "линии пересечения."},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.5", Page1);

}  // namespace

void Text3_5Page1() { PrintPage(Page1); }

namespace {

void Given() {
    Construct();
    SetCaption("    3.5  Пересечение  плоскостей,  алгоритм  II");
    plan.LineAcross(AxisPen, AxisY);
    front.Path(GivenPen, {AEnd, ABMeet, BEnd});
    plan.Path({AEnd, ABMeet, BEnd});
    front.Line(NStart, NEnd);
    plan.Line(NStart, NEnd);
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    front.Dots(SoughtPen, NoBrush, {ABMeet});
    plan.Dots(SoughtPen, NoBrush, {ABMeet});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic,
                {{AEnd, -20, -15, "a'"}, {BEnd, 8, -12, "b'"}, {NEnd, 2, 2, "n'"}, {MEnd, -10, 5, "m'"}});
    front.Labels(22, Times, Italic,
                 {{AEnd, -25, -15, "a''"}, {BEnd, 8, -12, "b''"}, {NStart, -24, -15, "n''"}, {MStart, 12, -10, "m''"}});
    Text3_5Page1();
}

void FirstLevelPlane() { front.Line(LevelPen, Pt{LevelLeft, Level1}, Pt{LevelRight, Level1}); }

void FirstSectionOfPlaneAB() {
    Select(ColorBrush(White));
    front.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    front.Labels(
        16, Times, Regular,
        {{Point1, -16, -18, "1''"}, {Point2, 5, -18, "2''"}, {Point3, 5, -18, "3''"}, {Point4, 5, -18, "4''"}});
}

void FirstSectionOfPlaneMN() {
    LinksOfFour(Point1);
    plan.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    front.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    plan.Labels(16, Times, Regular,
                {{Point1, -14, 5, "1'"}, {Point2, 2, 5, "2'"}, {Point3, 3, 3, "3'"}, {Point4, 3, 3, "4'"}});
}

void PlanOfN() {
    SectionLinesTo(N, Point1);
    plan.Dots(SoughtPen, NoBrush, {N, Point1, Point2, Point3, Point4});
    plan.Labels(20, Times, Italic, {{N, 3, 5, "N'"}});
}

void FrontOfN() {
    plan.Line(LinkPen, plan.Stored(N), front.Stored(N));
    front.Dots(SoughtPen, NoBrush, {N});
    plan.Dots(SoughtPen, NoBrush, {N});
    front.Labels(20, Times, Italic, {{N, 4, -22, "N''"}});
}

void SecondLevelPlane() { front.Line(LevelPen, Pt{LevelLeft, Level2}, Pt{LevelRight, Level2}); }

void SecondSectionOfPlaneAB() {
    front.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    front.Labels(
        16, Times, Regular,
        {{Point5, -20, -18, "5''"}, {Point6, 5, -18, "6''"}, {Point7, 5, -18, "7''"}, {Point8, 5, -18, "8''"}});
}

void SecondSectionOfPlaneMN() {
    LinksOfFour(Point5);
    plan.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    front.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    plan.Labels(16, Times, Regular,
                {{Point5, -15, 5, "5'"}, {Point6, 2, 5, "6'"}, {Point7, 3, 3, "7'"}, {Point8, 3, 3, "8'"}});
}

void PlanOfM() {
    SectionLinesTo(M, Point5);
    plan.Dots(SoughtPen, NoBrush, {M, Point5, Point6, Point7, Point8});
    plan.Labels(20, Times, Italic, {{M, 3, 5, "M'"}});
}

void FrontOfM() {
    plan.Line(LinkPen, plan.Stored(M), front.Stored(M));
    front.Dots(SoughtPen, NoBrush, {M});
    plan.Dots(SoughtPen, NoBrush, {M});
    front.Labels(20, Times, Italic, {{M, -32, 3, "M''"}});
}

void IntersectionLineMN() {
    Select(ResultPen);
    front.Line(PastM, PastN);
    plan.Line(PastM, PastN);
    front.Dots(SoughtPen, NoBrush, {M, N});
    plan.Dots(SoughtPen, NoBrush, {M, N});
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, FirstLevelPlane, FirstSectionOfPlaneAB, FirstSectionOfPlaneMN, PlanOfN, FrontOfN, SecondLevelPlane, SecondSectionOfPlaneAB, SecondSectionOfPlaneMN, PlanOfM, FrontOfM,
                              IntersectionLineMN,
};
// clang-format on
// The drawing stands for six presses more.
constexpr auto Steps = StepsThenIdlePresses<6>(Drawn);

}  // namespace

void Illustration3_5() { RunStep(Steps); }
