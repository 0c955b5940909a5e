// Illustration 11.2: the development of a pyramid by triangulation.  The
// true lengths of the lateral edges are found by moving their top views
// parallel to the frontal plane; the development is then built face by
// face, each new vertex where a circle about S of the edge's true length
// meets a circle about the previous vertex of the base edge's length.
// Nothing is erased: every press adds to the picture.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The drawing's free design points, scaled when drawn.
const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The axis x; the apex S in both views; the base's corners A to D in the
// plan (on the axis in the front view); the displaced apex S̄'' and the
// first developed vertex S, where the development starts.
constexpr double AxisY = 230;
constexpr Pt SFront = {135, 30}, SPlan = {135, 340};
constexpr Pt Top[4] = {{50, 270}, {110, 400}, {230, 360}, {195, 290}};
constexpr Pt Front[4] = {{Top[0].x, AxisY}, {Top[1].x, AxisY}, {Top[2].x, AxisY}, {Top[3].x, AxisY}};
constexpr Pt SMoved = {270, 30}, DevelopedApex = {500, 240};
// The development's first edge SA leaves S along the slope 5.
constexpr double FirstEdgeSlope = 5;

// ---------------------------------------------------------- construction
// The top-view and true lengths of the edges SA..SD, and the development:
// S, A, B, C, D and the closing A.
struct Pyramid {
    double planLength[4], trueLength[4];
    Pt developed[6];
};
Pyramid Triangulate() {
    Pyramid f{};
    for (int j = 0; j < 4; ++j) {
        f.planLength[j] = Distance(SPlan, Top[j]);
        f.trueLength[j] = Distance(SMoved, Pt{SMoved.x + f.planLength[j], AxisY});
    }
    Pt* developed = f.developed;
    developed[0] = DevelopedApex;
    developed[1] = {developed[0].x + f.trueLength[0] / std::sqrt(26.0),
                    developed[0].y + 5 * f.trueLength[0] / std::sqrt(26.0)};
    const Crossings edge = PointsAlong(developed[0], FirstEdgeSlope, f.trueLength[0]);
    if (edge.count == 2) developed[1] = edge.b;
    // Face k (1 to 4): the vertex k + 1 from the previous one, k.
    for (int k = 1; k <= 4; ++k) {
        const int edgeEnd = k % 4;  // B, C, D, then A again
        const double base = Distance(Top[k - 1], Top[edgeEnd]);
        Pt& x = developed[k + 1];
        x = developed[k];
        const Crossings apexAndBase = CircleMeetsCircle(developed[0], f.trueLength[edgeEnd], developed[k], base);
        if (apexAndBase.count > 0) {
            const bool greater = k < 4;
            const bool aFirst = (apexAndBase.a.x > apexAndBase.b.x) == greater;
            x = aFirst ? apexAndBase.a : apexAndBase.b;
        }
    }
    return f;
}
const Pyramid Built = Triangulate();
const auto& PlanLength = Built.planLength;
const auto& Developed = Built.developed;

// The displaced top view of edge j (its end Ē_j') and its displaced front
// view on the axis.
Pt Moved(int j) { return {SMoved.x + PlanLength[j], AxisY + 30.0 * (j + 1)}; }
Pt MovedAxis(int j) { return {SMoved.x + PlanLength[j], AxisY}; }

void TwoViews() {
    SelectTextColour(BlackText);
    d.Line(ThinPen(Black), Pt{0, AxisY}, Pt{420, AxisY});
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < 3; ++j) d.Line(SFront, Front[j]);
    d.Line(Front[0], Front[2]);
    for (int j = 0; j < 4; ++j) d.Line(SPlan, Top[j]);
    d.Line(Top[0], Top[1]);
    for (int j = 2; j <= 4; ++j) d.PathTo(Top[j % 4]);
    d.Line(DashedPen(Blue), SFront, Front[3]);
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {SFront, Front[0], Front[1], Front[2], Front[3], SPlan, Top[0] + Pt{1, 1}, Top[1], Top[2], Top[3]}, 2);
    d.Labels(19, Times, Italic,
             {{SFront, 2, -20, "S''"},
              {SPlan, -5, -22, "S'"},
              {Front[0], -5, 2, "A''"},
              {Front[1], -5, 2, "B''"},
              {Front[2], -5, 2, "C''"},
              {Front[3], -5, 2, "D''"},
              {Top[0], -20, -10, "A'"},
              {Top[1], -5, 2, "B'"},
              {Top[2], -5, 2, "C'"},
              {Top[3], -5, -20, "D'"}});
}

void TrueLengths() {
    // Where the leaders of the true lengths leave them.
    Pt m[4];
    static const double f[] = {0.5, 0.6, 0.7, 0.9};
    for (int j = 0; j < 4; ++j) {
        const Pt e = MovedAxis(j);
        m[j] = {SMoved.x + f[j] * (e.x - SMoved.x), SMoved.y + f[j] * (e.y - SMoved.y)};
    }
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < 4; ++j) d.Line(Pt{270, Moved(j).y}, Moved(j));
    Select(EmeraldPen);
    d.Line(Pt{270, 350}, Pt{270, 30});
    d.Line(SFront, SMoved);
    for (int j = 0; j < 3; ++j) d.Line(Moved(j), MovedAxis(j));
    // The link line of D is broken where the label of B̄' stands.
    const double xd = Moved(3).x;
    d.Line(Pt{xd, 350}, Pt{xd, 300});
    d.Line(Pt{xd, 274}, Pt{xd, AxisY});
    Select(ThickPen(Red));
    for (int j = 0; j < 4; ++j) d.Line(SMoved, MovedAxis(j));
    d.Dots(ThinPen(DarkBlue), NoBrush, {SFront, SMoved}, 2);
    for (int j = 0; j < 4; ++j) d.Dots(ThinPen(DarkBlue), NoBrush, {{270, Moved(j).y}, Moved(j), MovedAxis(j)}, 2);

    Select(ThinPen(Black));
    d.Line(SMoved + Pt{-2, -20}, SMoved + Pt{16, -20});
    d.Line(Pt{265, 357}, Pt{279, 357});
    d.Line(Moved(0) + Pt{9, -10}, Moved(0) + Pt{23, -10});
    for (int j = 1; j < 4; ++j) d.Line(Moved(j) + Pt{8, -10}, Moved(j) + Pt{22, -10});
    for (int j = 0; j < 4; ++j) {
        const double dx = j == 1 ? -50 : 20, dy = j == 1 ? -30 : -40, shelf = j == 1 ? -80 : 50;
        d.Path({m[j], m[j] + Pt{dx, dy}, m[j] + Pt{shelf, dy}});
    }
    d.Labels(19, Times, Italic,
             {{SMoved, -2, -20, "S''"},
              {{265, 357}, 0, 0, "S'"},
              {Moved(0), 8, -10, "A'"},
              {Moved(1), 7, -10, "B'"},
              {Moved(2), 7, -10, "C'"},
              {Moved(3), 7, -10, "D'"},
              {m[0], 22, -60, "|SA|"},
              {m[1], -78, -50, "|SB|"},
              {m[2], 22, -60, "|SC|"},
              {m[3], 22, -60, "|SD|"}});
}

void FirstEdge() {
    d.Line(ThickPen(Red), Developed[0], Developed[1]);
    d.Dots(ThinPen(DarkBlue), NoBrush, {Developed[0], Developed[1]}, 3);
    d.Labels(19, Times, Italic, {{Developed[0], -15, -8, "S"}, {Developed[1], -16, -8, "A"}});
}

// Face k (1 to 4): the vertex Developed[k + 1] from the previous one Developed[k].
void TriangulatedFace(int k) {
    const Pt& s = Developed[0];
    const Pt& p = Developed[k];
    const Pt& x = Developed[k + 1];
    Select(ThickPen(Red));
    d.Line(s, x);
    // Face S B C puts its dots down before its base edge; the dots do not
    // move the end point the red edge left.
    if (k == 2) d.Dots(ThinPen(DarkBlue), NoBrush, {s, p, x}, 3);
    Select(ThickPen(DarkBlue));
    d.PathTo(p);
    if (k != 2) d.Dots(ThinPen(DarkBlue), NoBrush, {s, p, x}, 3);
    static const char* const names[] = {"", "B", "C", "D", "A"};
    static const double dx[] = {0, 4, 4, 6, -18}, dy[] = {0, -5, -5, -8, -10};
    d.Labels(19, Times, Italic, {{x, dx[k], dy[k], names[k]}});
}

void Finished() {
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    d.Polygon(Developed, 6);
    Select(DashDotDotPen(Black));
    for (int i = 2; i <= 4; ++i) d.Line(Developed[0], Developed[i]);
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {Developed[0], Developed[1], Developed[2], Developed[3], Developed[4], Developed[5]}, 3);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.2  Способ  триангуляции");
    TwoViews();
    Text11_2Page1();
}

void NextFace() { TriangulatedFace(StepRepeat() + 1); }

const StepRoutine Steps[] = {
    Given, TrueLengths, FirstEdge, NextFace, NextFace, NextFace, NextFace, Finished,
};

}  // namespace

void Illustration11_2() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {40, 427, "Для развёртывания пирамиды способом триангуляции"},
    {20, 447, "её ставят основанием на горизонтальную плоскость"},
    {20, 467, "и находят длины боковых рёбер способом плоско-"},
    {20, 487, "параллельного перемещения."},
    {40, 507, "Затем строят боковые грани одну за другой:"},
    {20, 527, "каждая грань — треугольник по трём сторонам."},
};
const PageDescription Page1 = {.height = LargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.2", Page1);

}  // namespace

void Text11_2Page1() { PrintPage(Page1); }
