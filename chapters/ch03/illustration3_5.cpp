// Illustration 3.5: the line of intersection of two planes by the second
// algorithm: two level (horizontal) planes cut the plane of the intersecting
// lines a, b and the plane of the parallel lines m, n; each pair of section
// lines meets in a point of the sought line (N, then M).
#include <iterator>

#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"
#include "kit/fixed_on_screen.h"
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
// The line MN is drawn on past M and N along its front by PastMN, a length
// fixed on the screen (the same at every size of the window).
constexpr ScreenLength PastMN{80};

// Each level plane cuts a, b, n and m in its four section points (in that
// order, a family of the table); its section lines, the plans of 1-2 (of
// the plane ab) and 3-4 (of the plane mn), meet in a point of MN.
enum : int { OnA, OnB, OnN, OnM, SectionPoints };
struct LevelPlane {
    double z;
    PointFamily section;
    int meet;
    // The labels of its section points in the front and the plan, and of
    // its meeting point in the plan and the front.
    TableLabel frontNumbers[SectionPoints], planNumbers[SectionPoints], meetInPlan, meetInFront;
};
// clang-format off
constexpr LevelPlane Levels[] = {
    {Level1, {Point1, SectionPoints}, N,
     {{Point1, -16, -18, "1''"}, {Point2, 5, -18, "2''"}, {Point3, 5, -18, "3''"}, {Point4, 5, -18, "4''"}},
     {{Point1, -14, 5, "1'"}, {Point2, 2, 5, "2'"}, {Point3, 3, 3, "3'"}, {Point4, 3, 3, "4'"}},
     {N, 3, 5, "N'"}, {N, 4, -22, "N''"}},
    {Level2, {Point5, SectionPoints}, M,
     {{Point5, -20, -18, "5''"}, {Point6, 5, -18, "6''"}, {Point7, 5, -18, "7''"}, {Point8, 5, -18, "8''"}},
     {{Point5, -15, 5, "5'"}, {Point6, 2, 5, "6'"}, {Point7, 3, 3, "7'"}, {Point8, 3, 3, "8'"}},
     {M, 3, 5, "M'"}, {M, -32, 3, "M''"}},
};
// clang-format on

// The given planes, the section points of both levels, their meets N and M,
// and the ends of MN drawn past them.
void Construct() {
    P[AEnd] = GivenAEnd;
    P[ABMeet] = GivenABMeet;
    P[BEnd] = GivenBEnd;
    P[NStart] = GivenNStart;
    P[NEnd] = GivenNEnd;
    P[MStart] = GivenMStart;
    // m is parallel to n.
    P[MEnd].x = MEndX;
    P[MEnd].z = PointAtX(front.Stored(MStart), front.Slope(NStart, NEnd), MEndX).y;
    P[MEnd].y = PointAtX(plan.Stored(MStart), plan.Slope(NStart, NEnd), MEndX).y;
    for (const LevelPlane& level : Levels) {
        const PointFamily s = level.section;
        P[s(OnA)] = PointAtZ(P[ABMeet], P[AEnd], level.z);
        P[s(OnB)] = PointAtZ(P[ABMeet], P[BEnd], level.z);
        P[s(OnN)] = PointAtZ(P[NStart], P[NEnd], level.z);
        P[s(OnM)] = PointAtZ(P[MStart], P[MEnd], level.z);
        plan.Set(level.meet, Meet(plan.Stored(s(OnA)), plan.Slope(s(OnA), s(OnB)), plan.Stored(s(OnM)),
                                  plan.Slope(s(OnN), s(OnM))));
        P[level.meet].z = P[s(OnA)].z;
    }
    const Pt along = SlopeVector(front.Slope(N, M), PastMN.length);
    const Pt past = DesignOffsetOf(front, {along.x, along.y});
    const double mnPlan = plan.Slope(N, M);
    front.Set(PastM, front.Stored(M) + past);
    front.Set(PastN, front.Stored(N) - past);
    P[PastM].y = PointAtX(plan.Stored(M), mnPlan, P[PastM].x).y;
    P[PastN].y = PointAtX(plan.Stored(M), mnPlan, P[PastN].x).y;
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

// Each level plane a group of presses (StepRepeat tells which): its
// frontal trace, its section points in the front, then in the plan, the
// plan of their section lines' meeting point, then its front.
const LevelPlane& LevelOfStep() { return Levels[StepRepeat()]; }

void LevelPlaneTrace() {
    const double z = LevelOfStep().z;
    front.Line(LevelPen, Pt{LevelLeft, z}, Pt{LevelRight, z});
}

void SectionPointsInFront() {
    const LevelPlane& level = LevelOfStep();
    const PointFamily s = level.section;
    Select(ColorBrush(White));
    front.Dots(SoughtPen, NoBrush, {s(OnA), s(OnB), s(OnN), s(OnM)});
    front.Labels(16, Times, Regular, level.frontNumbers);
}

void SectionPointsInPlan() {
    const LevelPlane& level = LevelOfStep();
    const PointFamily s = level.section;
    for (int i : s) front.Line(LinkPen, front.Stored(i), plan.Stored(i));
    plan.Dots(SoughtPen, NoBrush, {s(OnA), s(OnB), s(OnN), s(OnM)});
    front.Dots(SoughtPen, NoBrush, {s(OnA), s(OnB), s(OnN), s(OnM)});
    plan.Labels(16, Times, Regular, level.planNumbers);
}

void PlanOfMeet() {
    const LevelPlane& level = LevelOfStep();
    const PointFamily s = level.section;
    plan.Line(LevelPen, s(OnA), level.meet);
    plan.Line(LevelPen, s(OnM), level.meet);
    plan.Dots(SoughtPen, NoBrush, {level.meet, s(OnA), s(OnB), s(OnN), s(OnM)});
    plan.Labels(20, Times, Italic, {level.meetInPlan});
}

void FrontOfMeet() {
    const LevelPlane& level = LevelOfStep();
    plan.Line(LinkPen, plan.Stored(level.meet), front.Stored(level.meet));
    front.Dots(SoughtPen, NoBrush, {level.meet});
    plan.Dots(SoughtPen, NoBrush, {level.meet});
    front.Labels(20, Times, Italic, {level.meetInFront});
}

void IntersectionLineMN() {
    front.Line(ResultPen, PastM, PastN);
    plan.Line(ResultPen, PastM, PastN);
    front.Dots(SoughtPen, NoBrush, {M, N});
    plan.Dots(SoughtPen, NoBrush, {M, N});
}

constexpr StepRoutine Opening[] = {Given};
constexpr StepRoutine EachLevelPlane[] = {LevelPlaneTrace, SectionPointsInFront, SectionPointsInPlan, PlanOfMeet,
                                          FrontOfMeet};
constexpr StepRoutine Closing[] = {IntersectionLineMN};
// The drawing stands for six presses more.
constexpr auto Steps = StepsThenIdlePresses<6>(
    StepsWithRepeatedGroup<std::size(Levels)>(Opening, EachLevelPlane, Closing));

}  // namespace

void Illustration3_5() { RunStep(Steps); }
