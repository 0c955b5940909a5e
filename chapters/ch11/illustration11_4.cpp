// Illustration 11.4: the development of a prism by rolling it out.  The
// lateral edges are horizontal lines and the bases frontal; cut along CC1,
// the faces are turned one after another about the edge they share with
// the part laid out, into the horizontal plane through the cut edge: in the
// top view each vertex moves perpendicular to the edges until it stands
// off the vertex laid out before by the base side's true length.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Both views and the development are drawn in design units through d.
const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// Vertices A, B, C of the base ABC and A1, B1, C1 of the base A1B1C1: their
// front views (the upper base the edges' length right of the lower) and
// their top views (on two levels of the plan).
enum { A, B, C };
constexpr double EdgeShiftX = 160, UpperPlanY = 185, LowerPlanY = 185 + 185;
constexpr Pt BaseFront[3] = {{25, 35}, {65, 140}, {115, 75}};
constexpr Pt Base1Front[3] = {{BaseFront[A].x + EdgeShiftX, BaseFront[A].y},
                              {BaseFront[B].x + EdgeShiftX, BaseFront[B].y},
                              {BaseFront[C].x + EdgeShiftX, BaseFront[C].y}};
constexpr Pt Base1Plan[3] = {{Base1Front[A].x, UpperPlanY},
                             {Base1Front[B].x, UpperPlanY},
                             {Base1Front[C].x, UpperPlanY}};
constexpr Pt BasePlan[3] = {{BaseFront[A].x, LowerPlanY}, {BaseFront[B].x, LowerPlanY}, {BaseFront[C].x, LowerPlanY}};
// The slopes s of the edges in the top view and p of the paths the
// vertices roll along, across them.
constexpr double EdgeSlope = (Base1Plan[C].y - BasePlan[C].y) / (Base1Plan[C].x - BasePlan[C].x);
constexpr double PathSlope = -1 / EdgeSlope;

// ---------------------------------------------------------- construction
// The sides b, a, c of the base, and the rolled points of the three faces:
// upper[j] and lower[j] for vertex j of the base A1B1C1 (the upper one in
// the top view) and of the base ABC (B, A, C in turn).
struct Rolling {
    double side[3];
    Pt upper[3], lower[3];
};
Rolling RollAll();
const Rolling Built = RollAll();
const auto& Side = Built.side;
const auto &Base1Rolled = Built.upper, &BaseRolled = Built.lower;

// A letter in italic, and, where it is a vertex of the upper base, the
// index "1" in upright Times at its own offset.
struct Lab {
    Pt at;
    double dx, dy;
    const char* text;
    bool indexed;
    double ix, iy;
};
void RolledVertexLabels(std::initializer_list<Lab> labels) {
    LabelFont(20, Times, Italic);
    for (const Lab& l : labels) d.Label(l.at, l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const Lab& l : labels)
        if (l.indexed) d.Label(l.at, l.ix, l.iy, "1");
    ReleaseFont();
}

void Prism() {
    Select(DashedPen(Blue));
    d.Line(BasePlan[B], Base1Plan[B]);
    d.Line(Base1Front[A], Base1Front[B]);
    Select(ThickPen(DarkBlue));
    d.PathTo(Base1Front[C]);
    d.PathTo(Base1Front[A]);
    d.Path({BaseFront[A], BaseFront[B], BaseFront[C], BaseFront[A]});
    for (int j = 0; j < 3; ++j) d.Line(BaseFront[j], Base1Front[j]);
    d.Line(BasePlan[A], Base1Plan[A]);
    d.Line(BasePlan[C], Base1Plan[C]);
    d.Line(BasePlan[A], BasePlan[C]);
    d.Line(Base1Plan[A], Base1Plan[C]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {BaseFront[A], BaseFront[B], BaseFront[C], Base1Front[A], Base1Front[B], Base1Front[C], BasePlan[A],
            BasePlan[B], BasePlan[C], Base1Plan[A], Base1Plan[B], Base1Plan[C]});
    SelectTextColour(BlackText);
    RolledVertexLabels({{BaseFront[A], -5, -23, "A''", false, 0, 0},
                        {BaseFront[B], -26, -10, "B''", false, 0, 0},
                        {BaseFront[C], 0, -22, "C''", false, 0, 0},
                        {BasePlan[A], -11, -22, "A'", false, 0, 0},
                        {BasePlan[B], -10, -22, "B'", false, 0, 0},
                        {BasePlan[C], -11, -22, "C'", false, 0, 0},
                        {Base1Front[A], -5, -24, "A''", true, 7, -14},
                        {Base1Front[B], 8, -10, "B''", true, 19, 0},
                        {Base1Front[C], 3, -22, "C''", true, 14, -12},
                        {Base1Plan[A], -8, -26, "A'", true, 4, -14},
                        {Base1Plan[B], -8, -26, "B'", true, 3, -14},
                        {Base1Plan[C], -8, -26, "C'", true, 3, -14}});
}

// The point with the larger x where the path of slope PathSlope through `on`
// meets the circle about `centre` of radius r.
Pt Rolled(const Pt& centre, double r, const Pt& on) {
    const Crossings rimCrossings = LineMeetsCircle(centre, r, on, PathSlope);
    if (rimCrossings.count == 0) return on;
    return {rimCrossings.b.x, rimCrossings.b.y};
}

Rolling RollAll() {
    Rolling f{};
    f.side[B] = Distance(BaseFront[B], BaseFront[C]);
    f.side[A] = Distance(BaseFront[A], BaseFront[B]);
    f.side[C] = Distance(BaseFront[C], BaseFront[A]);
    f.upper[B] = Rolled(Base1Plan[C], f.side[B], Base1Plan[B]);
    f.lower[B] = Rolled(BasePlan[C], f.side[B], BasePlan[B]);
    f.upper[A] = Rolled(f.upper[B], f.side[A], Base1Plan[A]);
    f.lower[A] = Rolled(f.lower[B], f.side[A], BasePlan[A]);
    f.upper[C] = Rolled(f.upper[A], f.side[C], Base1Plan[C]);
    f.lower[C] = Rolled(f.lower[A], f.side[C], BasePlan[C]);
    return f;
}

// Face k (1 to 3): the strip between the edge laid out before and the new
// one, filled and outlined.
void FaceFill(int k) {
    const Pt corners[3][4] = {{Base1Plan[C], Base1Rolled[B], BaseRolled[B], BasePlan[C]},
                              {Base1Rolled[B], Base1Rolled[A], BaseRolled[A], BaseRolled[B]},
                              {Base1Rolled[A], Base1Rolled[C], BaseRolled[C], BaseRolled[A]}};
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    d.Polygon(corners[k - 1], 4);
}

// The corners of the right-angle sign at v between the edge and the path.
RightAngleCorners CornersOnEdge(const Pt& v, bool edgeLarger) {
    const Pt p1 = OnMarkCircle(v, EdgeSlope, edgeLarger, MarkRadius), p2 = OnMarkCircle(v, PathSlope, true, MarkRadius),
             p3 = OnMarkCircle(p2, EdgeSlope, edgeLarger, MarkRadius);
    return {p1, p3, p2, PointAt(p1, p2, 0.5)};
}

// The labels of the rolled points of face k.
void RolledLabels(int k) {
    switch (k) {
    case 1:
        RolledVertexLabels({{Base1Rolled[B], 8, -12, "B", true, 19, -2}, {BaseRolled[B], -9, 2, "B", false, 0, 0}});
        break;
    case 2:
        RolledVertexLabels({{Base1Rolled[A], 1, -24, "A", true, 12, -14}, {BaseRolled[A], -9, 1, "A", false, 0, 0}});
        break;
    default:
        RolledVertexLabels({{Base1Rolled[C], -7, -24, "C", true, 4, -14}, {BaseRolled[C], 9, -8, "C", false, 0, 0}});
        break;
    }
}

// One rolling step: face k turns about the edge laid out before it.
void RolledFace(int k) {
    // The vertex that moves, the vertex laid out before, and the base side.
    static const int moving[] = {0, B, A, C}, before[] = {0, C, B, A};
    const int j = moving[k], i = before[k];
    const Pt prev1 = k == 1 ? Base1Plan[C] : Base1Rolled[i], prev0 = k == 1 ? BasePlan[C] : BaseRolled[i];
    FaceFill(k);
    Select(EmeraldPen);
    d.Line(Base1Plan[j], Base1Rolled[j]);
    d.Line(BasePlan[j], BaseRolled[j]);
    Select(ThickPen(Red));
    d.Line(Base1Front[j], Base1Front[i]);
    d.Line(Base1Rolled[j], prev1);
    d.Line(BaseRolled[j], prev0);
    if (k < 3) d.RightAngleSign(CornersOnEdge(k == 1 ? Base1Plan[B] : Base1Plan[A], false), 2);
    else d.RightAngleSign(CornersOnEdge(BasePlan[C], true), 2);
    Select(ThinPen(Black));
    switch (k) {
    case 1:
        StrokesAbout(d, PointAt(Base1Front[B], Base1Front[C], 0.5), {3, 6, -3, -6});
        StrokesAbout(d, PointAt(Base1Rolled[B], Base1Plan[C], 0.5), {7, 0, -7, 0});
        StrokesAbout(d, PointAt(BaseRolled[B], BasePlan[C], 0.5), {7, 0, -7, 0});
        break;
    case 2:
        StrokesAbout(d, PointAt(Base1Front[B], Base1Front[A], 0.45), {7, 0, -7, 0, 4, -5, -10, -5});
        StrokesAbout(d, PointAt(Base1Rolled[A], Base1Rolled[B], 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        StrokesAbout(d, PointAt(BaseRolled[A], BaseRolled[B], 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        break;
    default:
        StrokesAbout(d, PointAt(Base1Front[C], Base1Front[A], 0.5), {0, 7, 0, -7, 5, 9, 5, -5, -5, 5, -5, -9});
        StrokesAbout(d, PointAt(Base1Rolled[C], Base1Rolled[A], 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        StrokesAbout(d, PointAt(BaseRolled[C], BaseRolled[A], 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        break;
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Base1Plan[j], BasePlan[j], prev1, prev0, Base1Rolled[j], BaseRolled[j], Base1Front[j], Base1Front[i]});
    RolledLabels(k);
}

void FinishedRolledDevelopment() {
    ClearScreen();
    for (int k = 1; k <= 3; ++k) FaceFill(k);
    Prism();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Base1Rolled[A], Base1Rolled[B], Base1Rolled[C], BaseRolled[A], BaseRolled[B], BaseRolled[C]});
    for (int k = 1; k <= 3; ++k) RolledLabels(k);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.4   Способ  раскатки");
    Prism();
    Text11_4Page1();
}

void EdgeThroughC() {
    d.Line(ThickPen(Red), BasePlan[C], Base1Plan[C]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BasePlan[C], Base1Plan[C]});
}

void FirstFaceRolled() { RolledFace(1); }

void SecondFaceRolled() { RolledFace(2); }

void ThirdFaceRolled() { RolledFace(3); }

void Development() {
    FinishedRolledDevelopment();
    Text11_4Page1();
}

const StepRoutine Steps[] = {Given, EdgeThroughC, FirstFaceRolled, SecondFaceRolled, ThirdFaceRolled, Development};

}  // namespace

void Illustration11_4() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {418, 15, "Для развёртывания призмы способом раскатки"},
    {405, 35, "её сначала располагают так, чтобы боковые"},
    {407, 55, "рёбра стали линиями уровня относительно"},
    {407, 75, "одной плоскости проекций, а основание —"},
    {406, 95, "параллельным другой плоскости проекций."},
    {417, 120, "После разреза по одному из рёбер боковые"},
    {407, 140, "грани поворачивают одну за другой до сов-"},
    {407, 160, "мещения с плоскостью проекций (вращение"},
    {405, 180, "вокруг линий уровня)."},
    {520, 200, "Концы проекций рёбер при"},
    {509, 220, "этом перемещаются перпенди-"},
    {510, 240, "кулярно проекциям рёбер,"},
    {509, 260, "а когда грань совмещается"},
    {510, 280, "с плоскостью проекций, они"},
    {510, 300, "отстоят от концов предыду-"},
    {510, 320, "щего ребра на длину соот-"},
    {510, 340, "ветствующей стороны осно-"},
    {510, 360, "вания призмы."},
};
const PageDescription Page1 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.4", Page1);

}  // namespace

void Text11_4Page1() { PrintPage(Page1); }
