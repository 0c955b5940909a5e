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
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The base ABC in the front view (the bases are frontal, the lateral edges
// horizontal); the base A1B1C1 the edges' length EdgeShiftX right of it.
// In the plan the base ABC stands on LowerPlanY, A1B1C1 on UpperPlanY.
constexpr Pt BaseFrontGiven[] = {{25, 35}, {65, 140}, {115, 75}};
constexpr double EdgeShiftX = 160, UpperPlanY = 185, LowerPlanY = 185 + 185;
// The slopes of the edges in the plan and of the paths the vertices roll
// along, across them.
constexpr double EdgeSlope = (UpperPlanY - LowerPlanY) / EdgeShiftX;
constexpr double PathSlope = -1 / EdgeSlope;

// ------------------------------------------------------------------ points
// The vertices A, B, C of a base; the points of the base ABC and of the base
// A1B1C1 in space, and their rolled-out places, which lie in the horizontal
// plane through the cut edge CC1 (drawn in the plan only).
enum : int { A, B, C, Vertices };
constexpr PointFamily Base{0, Vertices}, Base1{Base.End(), Vertices}, Rolled{Base1.End(), Vertices},
    Rolled1{Rolled.End(), Vertices};
PointTable<Rolled1.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The faces in the order they are rolled out, cut along CC1: each turns
// about the edge through the vertex laid out before, its moving vertex
// laid off the base side's length from it.
struct Face {
    int moving, before;
};
constexpr Face Faces[] = {{B, C}, {A, B}, {C, A}};

// A vertex's name in one of the views: an italic letter, and, for a vertex
// of the base A1B1C1, the index "1" in upright Times at its own offset.
struct VertexName {
    const View* in;
    int point;
    double dx, dy;
    const char* text;
    bool indexed;
    double ix, iy;
};
void VertexNames(std::span<const VertexName> names) {
    LabelFont(20, Times, Italic);
    for (const VertexName& l : names) l.in->Label(l.in->Stored(l.point), l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const VertexName& l : names)
        if (l.indexed) l.in->Label(l.in->Stored(l.point), l.ix, l.iy, "1");
    ReleaseFont();
}
// clang-format off
const VertexName PrismNames[] = {
    {&front, Base(A), -5, -23, "A''", false, 0, 0},   {&front, Base(B), -26, -10, "B''", false, 0, 0},
    {&front, Base(C), 0, -22, "C''", false, 0, 0},    {&plan, Base(A), -11, -22, "A'", false, 0, 0},
    {&plan, Base(B), -10, -22, "B'", false, 0, 0},    {&plan, Base(C), -11, -22, "C'", false, 0, 0},
    {&front, Base1(A), -5, -24, "A''", true, 7, -14}, {&front, Base1(B), 8, -10, "B''", true, 19, 0},
    {&front, Base1(C), 3, -22, "C''", true, 14, -12}, {&plan, Base1(A), -8, -26, "A'", true, 4, -14},
    {&plan, Base1(B), -8, -26, "B'", true, 3, -14},   {&plan, Base1(C), -8, -26, "C'", true, 3, -14},
};
// The rolled vertices' names, face by face: the upper one, the lower one.
const VertexName RolledNames[] = {
    {&plan, Rolled1(B), 8, -12, "B", true, 19, -2},   {&plan, Rolled(B), -9, 2, "B", false, 0, 0},
    {&plan, Rolled1(A), 1, -24, "A", true, 12, -14},  {&plan, Rolled(A), -9, 1, "A", false, 0, 0},
    {&plan, Rolled1(C), -7, -24, "C", true, 4, -14},  {&plan, Rolled(C), 9, -8, "C", false, 0, 0},
};
// clang-format on
void RolledNamesOf(int face) { VertexNames(std::span(RolledNames).subspan(2 * face, 2)); }

// ---------------------------------------------------------- construction
// The point with the larger x where the path of slope PathSlope through `on`
// meets the circle about `centre` of radius r.
Pt RolledOut(Pt centre, double r, Pt on) {
    const Crossings rimCrossings = LineMeetsCircle(centre, r, on, PathSlope);
    if (rimCrossings.count == 0) return on;
    return rimCrossings.b;
}
// The vertex of the upper and of the lower base laid out before face k:
// the cut edge's for the first face.
int LaidOut1(int k) { return k == 0 ? Base1(C) : Rolled1(Faces[k].before); }
int LaidOut(int k) { return k == 0 ? Base(C) : Rolled(Faces[k].before); }

// The prism from its base's front view; then face after face, each moving
// vertex rolled out along its path to the base side's true length (seen in
// the frontal bases) from the vertex laid out before.
void Construct() {
    for (int j = 0; j < Vertices; ++j) {
        const Pt f = BaseFrontGiven[j];
        P[Base(j)] = {f.x, LowerPlanY, f.y};
        P[Base1(j)] = {f.x + EdgeShiftX, UpperPlanY, f.y};
    }
    for (int k = 0; k < Vertices; ++k) {
        const int j = Faces[k].moving;
        const double side = Distance(front.Stored(Base(j)), front.Stored(Base(Faces[k].before)));
        plan.Set(Rolled1(j), RolledOut(plan.Stored(LaidOut1(k)), side, plan.Stored(Base1(j))));
        plan.Set(Rolled(j), RolledOut(plan.Stored(LaidOut(k)), side, plan.Stored(Base(j))));
        P[Rolled1(j)].z = P[Rolled(j)].z = P[Base(C)].z;
    }
}

// ----------------------------------------------------------------- figure
void Prism() {
    Select(DashedPen(Blue));
    plan.Line(Base(B), Base1(B));
    front.Line(Base1(A), Base1(B));
    Select(ThickPen(DarkBlue));
    front.PathTo(Base1(C));
    front.PathTo(Base1(A));
    front.Path({Base(A), Base(B), Base(C), Base(A)});
    for (int j = 0; j < Vertices; ++j) front.Line(Base(j), Base1(j));
    plan.Line(Base(A), Base1(A));
    plan.Line(Base(C), Base1(C));
    plan.Line(Base(A), Base(C));
    plan.Line(Base1(A), Base1(C));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Base(A), Base(B), Base(C), Base1(A), Base1(B), Base1(C)});
    plan.Dots({Base(A), Base(B), Base(C), Base1(A), Base1(B), Base1(C)});
    SelectTextColour(BlackText);
    VertexNames(PrismNames);
}

// Face k (0 to 2): the strip between the edge laid out before and the new
// one, filled and outlined.
void FaceFill(int k) {
    const int j = Faces[k].moving;
    const Pt corners[] = {plan.Stored(LaidOut1(k)), plan.Stored(Rolled1(j)), plan.Stored(Rolled(j)),
                          plan.Stored(LaidOut(k))};
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    plan.Polygon(corners, 4);
}

// The corners of the right-angle sign at v between the edge and the path.
RightAngleCorners CornersOnEdge(const Pt& v, bool edgeLarger) {
    const Pt p1 = OnMarkCircle(v, EdgeSlope, edgeLarger, MarkRadius), p2 = OnMarkCircle(v, PathSlope, true, MarkRadius),
             p3 = OnMarkCircle(p2, EdgeSlope, edgeLarger, MarkRadius);
    return {p1, p3, p2, PointAt(p1, p2, 0.5)};
}

// The marks of the base side face k is laid off by, in the front view and
// on both rolled edges: one stroke, two, three.
void EqualSideMarks(int k) {
    const int j = Faces[k].moving, i = Faces[k].before;
    const Pt up = plan.Stored(Rolled1(j)), low = plan.Stored(Rolled(j));
    const Pt up0 = plan.Stored(LaidOut1(k)), low0 = plan.Stored(LaidOut(k));
    const Pt fj = front.Stored(Base1(j)), fi = front.Stored(Base1(i));
    Select(ThinPen(Black));
    switch (k) {
    case 0:
        StrokesAbout(front, PointAt(fj, fi, 0.5), {3, 6, -3, -6});
        StrokesAbout(plan, PointAt(up, up0, 0.5), {7, 0, -7, 0});
        StrokesAbout(plan, PointAt(low, low0, 0.5), {7, 0, -7, 0});
        break;
    case 1:
        StrokesAbout(front, PointAt(fi, fj, 0.45), {7, 0, -7, 0, 4, -5, -10, -5});
        StrokesAbout(plan, PointAt(up, up0, 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        StrokesAbout(plan, PointAt(low, low0, 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        break;
    default:
        StrokesAbout(front, PointAt(fj, fi, 0.5), {0, 7, 0, -7, 5, 9, 5, -5, -5, 5, -5, -9});
        StrokesAbout(plan, PointAt(up, up0, 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        StrokesAbout(plan, PointAt(low, low0, 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        break;
    }
}

// One rolling step a press: face k turns about the edge laid out before it.
void RolledFace() {
    const int k = StepRepeat(), j = Faces[k].moving, i = Faces[k].before;
    FaceFill(k);
    Select(EmeraldPen);
    plan.Line(Base1(j), Rolled1(j));
    plan.Line(Base(j), Rolled(j));
    Select(ThickPen(Red));
    front.Line(Base1(j), Base1(i));
    plan.Line(Rolled1(j), LaidOut1(k));
    plan.Line(Rolled(j), LaidOut(k));
    // The sign at the moving vertex of the upper base, but for the last
    // face, where it stands at C of the lower one.
    if (k < Vertices - 1) plan.RightAngleSign(CornersOnEdge(plan.Stored(Base1(j)), false), 2);
    else plan.RightAngleSign(CornersOnEdge(plan.Stored(Base(j)), true), 2);
    EqualSideMarks(k);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {Base1(j), Base(j), LaidOut1(k), LaidOut(k), Rolled1(j), Rolled(j)});
    front.Dots({Base1(j), Base1(i)});
    RolledNamesOf(k);
}

void Development() {
    ClearScreen();
    for (int k = 0; k < Vertices; ++k) FaceFill(k);
    Prism();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {Rolled1(A), Rolled1(B), Rolled1(C), Rolled(A), Rolled(B), Rolled(C)});
    for (int k = 0; k < Vertices; ++k) RolledNamesOf(k);
    Text11_4Page1();
}

// -------------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    11.4   Способ  раскатки");
    Prism();
    Text11_4Page1();
}

void EdgeThroughC() {
    plan.Line(ThickPen(Red), Base(C), Base1(C));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Base(C), Base1(C)});
}

const StepRoutine Steps[] = {Given, EdgeThroughC, RolledFace, RolledFace, RolledFace, Development};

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
