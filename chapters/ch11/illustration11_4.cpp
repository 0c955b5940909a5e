// Illustration 11.4: the development of a prism by rolling it out.  The
// lateral edges are horizontal lines and the bases frontal; cut along CC1,
// the faces are turned one after another about the edge they share with
// the part laid out, into the horizontal plane through the cut edge: in the
// top view each vertex moves perpendicular to the edges until it stands
// off the vertex laid out before by the base side's true length.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// Vertices A, B, C: front views of both bases, top views of both bases.
Pt F0[3], F1[3], T0[3], T1[3];
// The rolled points of the three faces: Roll1[j] and Roll0[j] for the upper
// base's and the lower base's vertex j (B, A, C in turn).
Pt Roll1[3], Roll0[3];
double EdgeSlope, PathSlope, Side[3];  // s, p, and b, a, c

enum { A, B, C };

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
    SelectFont(0, Trunc(20 * ScaleY), Times, Italic);
    for (const Lab& l : labels) TextAt(Trunc(l.at.x + Sx(l.dx)), Trunc(l.at.y + Sy(l.dy)), l.text);
    ReleaseFont();
    SelectFont(0, Trunc(14 * ScaleY), Times, Regular);
    for (const Lab& l : labels)
        if (l.indexed) TextAt(Trunc(l.at.x + Sx(l.ix)), Trunc(l.at.y + Sy(l.iy)), "1");
    ReleaseFont();
}

void GivenRolledPrism() {
    const double fx[] = {25, 65, 115}, fy[] = {35, 140, 75};
    const double yU = Sy(185), yL = Sy(185) + Sx(185);
    for (int j = 0; j < 3; ++j) {
        F0[j] = {Sx(fx[j]), Sy(fy[j])};
        F1[j] = {Sx(fx[j]) + Sx(160), Sy(fy[j])};
        T1[j] = {Sx(fx[j] + 160), yU};
        T0[j] = {Sx(fx[j]), yL};
    }
}

void Prism() {
    Select(DashedPen(Blue));
    Line(T0[B], T1[B]);
    Line(F1[A], F1[B]);
    Select(ThickPen(DarkBlue));
    PathTo({F1[C].x, F1[C].y});
    PathTo({F1[A].x, F1[A].y});
    Path({F0[A], F0[B], F0[C], F0[A]});
    for (int j = 0; j < 3; ++j) Line(F0[j], F1[j]);
    Line(T0[A], T1[A]);
    Line(T0[C], T1[C]);
    Line(T0[A], T0[C]);
    Line(T1[A], T1[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {F0[A], F0[B], F0[C], F1[A], F1[B], F1[C], T0[A], T0[B], T0[C], T1[A], T1[B], T1[C]}, FloatScaled{3});
    SelectTextColour(BlackText);
    RolledVertexLabels({{F0[A], -5, -23, "A''", false, 0, 0},
                        {F0[B], -26, -10, "B''", false, 0, 0},
                        {F0[C], 0, -22, "C''", false, 0, 0},
                        {T0[A], -11, -22, "A'", false, 0, 0},
                        {T0[B], -10, -22, "B'", false, 0, 0},
                        {T0[C], -11, -22, "C'", false, 0, 0},
                        {F1[A], -5, -24, "A''", true, 7, -14},
                        {F1[B], 8, -10, "B''", true, 19, 0},
                        {F1[C], 3, -22, "C''", true, 14, -12},
                        {T1[A], -8, -26, "A'", true, 4, -14},
                        {T1[B], -8, -26, "B'", true, 3, -14},
                        {T1[C], -8, -26, "C'", true, 3, -14}});
}

// The point with the larger x where the path of slope PathSlope through `on`
// meets the circle about `centre` of radius r.
Pt Rolled(const Pt& centre, double r, const Pt& on) {
    const Crossings rimCrossings = IntersectLineCircle(centre, r, on, PathSlope);
    if (rimCrossings.count == 0) return on;
    return {rimCrossings.b.x, rimCrossings.b.y};
}

void RollAll() {
    Side[B] = Distance(F0[B], F0[C]);
    Side[A] = Distance(F0[A], F0[B]);
    Side[C] = Distance(F0[C], F0[A]);
    PathSlope = -1 / EdgeSlope;
    Roll1[B] = Rolled(T1[C], Side[B], T1[B]);
    Roll0[B] = Rolled(T0[C], Side[B], T0[B]);
    Roll1[A] = Rolled(Roll1[B], Side[A], T1[A]);
    Roll0[A] = Rolled(Roll0[B], Side[A], T0[A]);
    Roll1[C] = Rolled(Roll1[A], Side[C], T1[C]);
    Roll0[C] = Rolled(Roll0[A], Side[C], T0[C]);
}

// Face k (1 to 3): the strip between the edge laid out before and the new
// one, filled and outlined.
void FaceFill(int k) {
    const Pt corners[3][4] = {{T1[C], Roll1[B], Roll0[B], T0[C]},
                              {Roll1[B], Roll1[A], Roll0[A], Roll0[B]},
                              {Roll1[A], Roll1[C], Roll0[C], Roll0[A]}};
    POINT face[4];
    for (int i = 0; i < 4; ++i) face[i] = {Trunc(corners[k - 1][i].x), Trunc(corners[k - 1][i].y)};
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    DrawPolygon(face, 4);
}

// The corners of the right-angle sign at v between the edge and the path.
RightAngleCorners CornersOnEdge(const Pt& v, bool edgeLarger) {
    const Pt p1 = OnMarkCircle(v, EdgeSlope, edgeLarger), p2 = OnMarkCircle(v, PathSlope, true),
             p3 = OnMarkCircle(p2, EdgeSlope, edgeLarger);
    return {p1, p3, p2, PointAt(p1, p2, 0.5)};
}

// The labels of the rolled points of face k.
void RolledLabels(int k) {
    switch (k) {
    case 1: RolledVertexLabels({{Roll1[B], 8, -12, "B", true, 19, -2}, {Roll0[B], -9, 2, "B", false, 0, 0}}); break;
    case 2: RolledVertexLabels({{Roll1[A], 1, -24, "A", true, 12, -14}, {Roll0[A], -9, 1, "A", false, 0, 0}}); break;
    default: RolledVertexLabels({{Roll1[C], -7, -24, "C", true, 4, -14}, {Roll0[C], 9, -8, "C", false, 0, 0}}); break;
    }
}

// One rolling step: face k turns about the edge laid out before it.
void RolledFace(int k) {
    // The vertex that moves, the vertex laid out before, and the base side.
    static const int moving[] = {0, B, A, C}, before[] = {0, C, B, A};
    const int j = moving[k], i = before[k];
    const Pt prev1 = k == 1 ? T1[C] : Roll1[i], prev0 = k == 1 ? T0[C] : Roll0[i];
    FaceFill(k);
    Select(EmeraldPen);
    Line(T1[j], Roll1[j]);
    Line(T0[j], Roll0[j]);
    Select(ThickPen(Red));
    Line(F1[j], F1[i]);
    Line(Roll1[j], prev1);
    Line(Roll0[j], prev0);
    if (k < 3) RightAngleSign(CornersOnEdge(k == 1 ? T1[B] : T1[A], false), 2 * ScaleY);
    else RightAngleSign(CornersOnEdge(T0[C], true), 2 * ScaleY);
    Select(ThinPen(Black));
    switch (k) {
    case 1:
        StrokesAbout(PointAt(F1[B], F1[C], 0.5), {3, 6, -3, -6});
        StrokesAbout(PointAt(Roll1[B], T1[C], 0.5), {7, 0, -7, 0});
        StrokesAbout(PointAt(Roll0[B], T0[C], 0.5), {7, 0, -7, 0});
        break;
    case 2:
        StrokesAbout(PointAt(F1[B], F1[A], 0.45), {7, 0, -7, 0, 4, -5, -10, -5});
        StrokesAbout(PointAt(Roll1[A], Roll1[B], 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        StrokesAbout(PointAt(Roll0[A], Roll0[B], 0.45), {7, 0, -7, 0, 3, -5, -11, -5});
        break;
    default:
        StrokesAbout(PointAt(F1[C], F1[A], 0.5), {0, 7, 0, -7, 5, 9, 5, -5, -5, 5, -5, -9});
        StrokesAbout(PointAt(Roll1[C], Roll1[A], 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        StrokesAbout(PointAt(Roll0[C], Roll0[A], 0.5), {0, 7, 0, -7, 6, 7, 6, -7, -5, 7, -5, -7});
        break;
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {T1[j], T0[j], prev1, prev0, Roll1[j], Roll0[j], F1[j], F1[i]},
         FloatScaled{3});
    RolledLabels(k);
}

void FinishedRolledDevelopment() {
    ClearScreen();
    for (int k = 1; k <= 3; ++k) FaceFill(k);
    Prism();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Roll1[A], Roll1[B], Roll1[C], Roll0[A], Roll0[B], Roll0[C]},
         FloatScaled{3});
    for (int k = 1; k <= 3; ++k) RolledLabels(k);
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    11.4   Способ  раскатки");
    GivenRolledPrism();
    Prism();
    Text11_4Page1();
}

void Step1() {
    EdgeSlope = (T1[C].y - T0[C].y) / (T1[C].x - T0[C].x);
    Select(ThickPen(Red));
    Line(T0[C], T1[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {T0[C], T1[C]}, FloatScaled{3});
}

void Step2() {
    RollAll();
    RolledFace(1);
}

void Step3() { RolledFace(2); }

void Step4() { RolledFace(3); }

void Step5() {
    FinishedRolledDevelopment();
    Text11_4Page1();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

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
