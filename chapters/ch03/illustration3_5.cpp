// Illustration 3.5: the line of intersection of two planes by the second
// algorithm: two level (horizontal) planes cut the plane of the intersecting
// lines a, b and the plane of the parallel lines m, n; each pair of section
// lines meets in a point of the sought line (N, then M).
#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"

namespace {

// The lines a and b of the first plane (step 2) and the parallels m, n of
// the second (step 0, one pair of slopes for both), in both views.
double SlopeAFront, SlopeAPlan, SlopeBFront, SlopeBPlan, SlopeMFront, SlopeMPlan;

constexpr Pen LevelPen = ThickPen(Red);

// The point table: the intersecting lines a (from AEnd) and b (to BEnd)
// through ABMeet, the parallels n (NStart to NEnd) and m (MStart to MEnd);
// the level lines run from the x of LevelLeft to that of LevelRight, at the
// heights kept in the z of Level1 (LevelLeft) and Level2 (LevelRight).
// Point1 to Point4 are where the first level cuts a, b, n and m, N where
// their section lines meet; Point5 to Point8 and M the same at the second
// level; PastM and PastN end the line MN beyond M and N.
// clang-format off
enum : int {
    AEnd = 1, ABMeet, BEnd, NStart, NEnd, MStart, MEnd, LevelLeft, LevelRight, Point1, Point2, Point3, Point4, N,
    Point5, Point6, Point7, Point8, M, PastM, PastN,
    Level1 = LevelLeft, Level2 = LevelRight,
};
// clang-format on

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Point k of the line through point p with the slopes slopeFront and slopePlan
// at the level z.
void AtLevel(int k, int p, double slopeFront, double slopePlan, double z) {
    tx[k] = tx[p] + (z - tz[p]) / slopeFront;
    tz[k] = z;
    ty[k] = LineYAt(tx[p], ty[p], slopePlan, tx[k]);
}
// The four section points k..k+3 of a, b, n and m at the level z.
void SectionPointsAtLevel(int k, double z) {
    AtLevel(k, ABMeet, SlopeAFront, SlopeAPlan, z);
    AtLevel(k + 1, ABMeet, SlopeBFront, SlopeBPlan, z);
    AtLevel(k + 2, NStart, SlopeMFront, SlopeMPlan, z);
    AtLevel(k + 3, MStart, SlopeMFront, SlopeMPlan, z);
}
void LinksOfFour(int k) {
    Select(LinkPen);
    for (int i = k; i < k + 4; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
}
// The meeting point p of the section lines k'(k+1)' and (k+2)'(k+3)'.
void SectionMeet(int p, int k) {
    const double firstPlan = Slope(tx[k], ty[k], tx[k + 1], ty[k + 1]);
    const double secondPlan = Slope(tx[k + 2], ty[k + 2], tx[k + 3], ty[k + 3]);
    const Pt pPlan = IntersectLines({tx[k], ty[k]}, firstPlan, {tx[k + 3], ty[k + 3]}, secondPlan);
    tx[p] = pPlan.x;
    ty[p] = pPlan.y;
    tz[p] = tz[k];
    Select(LevelPen);
    DrawLine(tx[k], ty[k], tx[p], ty[p]);
    DrawLine(tx[k + 3], ty[k + 3], tx[p], ty[p]);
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
    SetCaption("    3.5  Пересечение  плоскостей,  алгоритм  II");
    OriginY = 230 * ScaleY;
    StoreAxisPoint(AEnd, 70, 30, 55);
    StoreAxisPoint(ABMeet, 180, 200, 175);
    StoreAxisPoint(BEnd, 350, 50, 115);
    StoreAxisPoint(NStart, 520, 200, 135);
    StoreAxisPoint(NEnd, 670, 10, 95);
    StoreAxisPoint(MStart, 620, 210, 55);
    SlopeMFront = Slope(tx[NStart], tz[NStart], tx[NEnd], tz[NEnd]);
    SlopeMPlan = Slope(tx[NStart], ty[NStart], tx[NEnd], ty[NEnd]);
    tx[MEnd] = 770 * ScaleX;
    tz[MEnd] = LineYAt(tx[MStart], tz[MStart], SlopeMFront, tx[MEnd]);
    ty[MEnd] = LineYAt(tx[MStart], ty[MStart], SlopeMPlan, tx[MEnd]);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[AEnd], tz[AEnd]}, {tx[ABMeet], tz[ABMeet]}, {tx[BEnd], tz[BEnd]}});
    Path({{tx[AEnd], ty[AEnd]}, {tx[ABMeet], ty[ABMeet]}, {tx[BEnd], ty[BEnd]}});
    DrawLine(tx[NStart], tz[NStart], tx[NEnd], tz[NEnd]);
    DrawLine(tx[NStart], ty[NStart], tx[NEnd], ty[NEnd]);
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    front.Dots(SoughtPen, NoBrush, {ABMeet});
    plan.Dots(SoughtPen, NoBrush, {ABMeet});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{tx[AEnd], ty[AEnd], -20, -15, "a'"},
            {tx[BEnd], ty[BEnd], 8, -12, "b '"},
            {tx[AEnd], tz[AEnd], -25, -15, "a''"},
            {tx[BEnd], tz[BEnd], 8, -12, "b ''"},
            {tx[NEnd], ty[NEnd], 2, 2, "n'"},
            {tx[MEnd], ty[MEnd], -10, 5, "m'"},
            {tx[NStart], tz[NStart], -24, -15, "n''"},
            {tx[MStart], tz[MStart], 12, -10, "m''"}});
    Text3_5Page1();
}

void FirstLevelPlane() {
    tx[LevelLeft] = 30 * ScaleX;
    tx[LevelRight] = 780 * ScaleX;
    tz[Level1] = OriginY - 165 * ScaleY;
    tz[Level2] = OriginY - 80 * ScaleY;
    Line(LevelPen, tx[LevelLeft], tz[Level1], tx[LevelRight], tz[Level1]);
}

void FirstSectionOfPlaneAB() {
    SlopeAFront = Slope(tx[ABMeet], tz[ABMeet], tx[AEnd], tz[AEnd]);
    SlopeAPlan = Slope(tx[ABMeet], ty[ABMeet], tx[AEnd], ty[AEnd]);
    SlopeBFront = Slope(tx[ABMeet], tz[ABMeet], tx[BEnd], tz[BEnd]);
    SlopeBPlan = Slope(tx[ABMeet], ty[ABMeet], tx[BEnd], ty[BEnd]);
    SectionPointsAtLevel(Point1, tz[Level1]);
    Select(ColorBrush(White));
    front.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    Labels(16, Times, Regular,
           {{tx[Point1], tz[Point1], -16, -18, "1''"},
            {tx[Point2], tz[Point2], 5, -18, "2''"},
            {tx[Point3], tz[Point3], 5, -18, "3''"},
            {tx[Point4], tz[Point4], 5, -18, "4''"}});
}

void FirstSectionOfPlaneMN() {
    LinksOfFour(Point1);
    plan.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    front.Dots(SoughtPen, NoBrush, {Point1, Point2, Point3, Point4});
    Labels(16, Times, Regular,
           {{tx[Point1], ty[Point1], -14, 5, "1'"},
            {tx[Point2], ty[Point2], 2, 5, "2 '"},
            {tx[Point3], ty[Point3], 3, 3, "3 '"},
            {tx[Point4], ty[Point4], 3, 3, "4 '"}});
}

void PlanOfN() {
    SectionMeet(N, Point1);
    plan.Dots(SoughtPen, NoBrush, {N, Point1, Point2, Point3, Point4});
    Labels(20, Times, Italic, {{tx[N], ty[N], 3, 5, "N '"}});
}

void FrontOfN() {
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    front.Dots(SoughtPen, NoBrush, {N});
    plan.Dots(SoughtPen, NoBrush, {N});
    Labels(20, Times, Italic, {{tx[N], tz[N], 4, -22, "N ''"}});
}

void SecondLevelPlane() { Line(LevelPen, tx[LevelLeft], tz[Level2], tx[LevelRight], tz[Level2]); }

void SecondSectionOfPlaneAB() {
    SectionPointsAtLevel(Point5, tz[Level2]);
    front.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    Labels(16, Times, Regular,
           {{tx[Point5], tz[Point5], -20, -18, "5''"},
            {tx[Point6], tz[Point6], 5, -18, "6 ''"},
            {tx[Point7], tz[Point7], 5, -18, "7''"},
            {tx[Point8], tz[Point8], 5, -18, "8''"}});
}

void SecondSectionOfPlaneMN() {
    LinksOfFour(Point5);
    plan.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    front.Dots(SoughtPen, NoBrush, {Point5, Point6, Point7, Point8});
    Labels(16, Times, Regular,
           {{tx[Point5], ty[Point5], -15, 5, "5'"},
            {tx[Point6], ty[Point6], 2, 5, "6 '"},
            {tx[Point7], ty[Point7], 3, 3, "7'"},
            {tx[Point8], ty[Point8], 3, 3, "8'"}});
}

void PlanOfM() {
    SectionMeet(M, Point5);
    plan.Dots(SoughtPen, NoBrush, {M, Point5, Point6, Point7, Point8});
    Labels(20, Times, Italic, {{tx[M], ty[M], 3, 5, "M '"}});
}

void FrontOfM() {
    Line(LinkPen, tx[M], ty[M], tx[M], tz[M]);
    front.Dots(SoughtPen, NoBrush, {M});
    plan.Dots(SoughtPen, NoBrush, {M});
    Labels(20, Times, Italic, {{tx[M], tz[M], -32, 3, "M ''"}});
}

void IntersectionLineMN() {
    // The line MN, drawn 80 pixels past M and N along the frontal line.
    const double mnFront = (tz[Level2] - tz[Level1]) / (tx[M] - tx[N]);
    const double mnPlan = (ty[M] - ty[N]) / (tx[M] - tx[N]);
    const Pt step = SlopeVector(mnFront, 80);
    const double u = step.x;
    const double v = step.y;
    tx[PastM] = tx[M] + u;
    tz[PastM] = tz[M] + v;
    ty[PastM] = LineYAt(tx[M], ty[M], mnPlan, tx[PastM]);
    tx[PastN] = tx[N] - u;
    tz[PastN] = tz[N] - v;
    ty[PastN] = LineYAt(tx[M], ty[M], mnPlan, tx[PastN]);
    Select(ResultPen);
    DrawLine(tx[PastM], tz[PastM], tx[PastN], tz[PastN]);
    DrawLine(tx[PastM], ty[PastM], tx[PastN], ty[PastN]);
    front.Dots(SoughtPen, NoBrush, {M, N});
    plan.Dots(SoughtPen, NoBrush, {M, N});
}

// clang-format off
const StepRoutine Steps[] = {Given, FirstLevelPlane, FirstSectionOfPlaneAB, FirstSectionOfPlaneMN, PlanOfN, FrontOfN, SecondLevelPlane, SecondSectionOfPlaneAB, SecondSectionOfPlaneMN, PlanOfM, FrontOfM,
                              IntersectionLineMN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration3_5() { RunStep(Steps); }
