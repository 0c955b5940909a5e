// 14.109: the contour of the cone of revolution with the vertex S2 and the
// axis i2 that has one point in common with the given cone (vertex S1, at
// the same height).  On a plane П4 perpendicular to S1S2 both vertices
// coincide and a plane through S1S2 tangent to the given cone is an edge:
// the common generator.  A sphere about a point O of i2 tangent to that
// generator is inscribed in the sought cone, whose contours are the
// tangents from the vertex to the sphere's outlines.  The point table is
// in design units: x, the horizontal projection's y as y, the frontal one's as
// z; the points of П4 are points of the sheet, set through the plan.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views, then points of one view (C on).
enum {
    S1,
    S2,
    I,
    O,
    C,
    E1,
    E2,
    S4,
    N1,
    N2,
    K,
    O4,
    J,
    T,
    T2,
    W,
    W2,
    G1,
    G2,
    G1e,
    G2e,
    Q1,
    Q2,
    Q1e,
    Q2e,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view
const View breakLines(CentredMarks);              // the break lines, their marks centred on their points

// ------------------------------------------------------------- givens
// The given cone: its vertex S1 over the centre of its base on the axis x
// at AxisY, the base's radius L (50 units of 1.35 design units), its
// height 2L; S2 and the axis i2's end I off S1 in multiples of L.  O lies
// at OShare of the way from S2 to I.
constexpr double Unit = 1.35, L = 50 * Unit, S1X = 180, AxisY = 170, OShare = 0.75;
constexpr Pt3 S1At = {S1X, AxisY + L + 5 * Unit, AxisY - 2 * L};
constexpr Pt3 S2At = {S1At.x + 1.5 * L, S1At.y + 1.35 * L, S1At.z};
constexpr Pt3 IAt = {S1At.x - 1.1 * L, S1At.y + 1.075 * L, S1At.z + 0.67 * L};
// How far the drawing carries its lines on П4: x1 past S2' by X1Off, each
// way by X1Reach; i2 from S̄ by I2Reach.
constexpr double X1Off = 40, X1Reach = 150, I2Reach = 190;
// The lines drawn on past their points, as shares of the way from the
// first point named to the second: the radius O4T to T2, the tangent S4W to
// W2, the contours S2G1, S2G2 (plan) and S2Q1, S2Q2 (front) to their ends.
constexpr double T2Reach = 1.4, W2Reach = 1.75, G1Reach = 1.8, G2Reach = 1.7, Q1Reach = 1.6, Q2Reach = 1.5;
// The contour's closing curves bend about a corner on i2 a fifth of S2I
// beyond I, CornerOff above it in the plan and below it in the front.
constexpr double CornerBeyondI = 0.2, CornerOff = 3;
// The axis x from AxisFromX to AxisPastS2 past S2, its name at XName; the
// centre line of the base's plan CentreLinePast the circle; the stubs of
// S2's link lines LinkStub long.
constexpr double AxisFromX = 10, AxisPastS2 = 20, CentreLinePast = 10, LinkStub = 40;

// The pens of the figure's roles.
constexpr Pen AxesPen = ThinPen(Black);             // the axes x and x1
constexpr Pen ConeOutlinePen = ThickPen(DarkBlue);  // the cones' outlines and generators
constexpr Pen BreakLinePen = ThinPen(DarkBlue);     // the break lines closing them
constexpr Pen SpherePen = ThickPen(Red);            // the sphere inscribed in the cone
constexpr Pen TangencyRadiusPen = ThinPen(Red);     // its radius to the point of contact
constexpr Pen FoundDotPen = ThinPen(Red);           // the points of contact found
constexpr Pt XName = {15, AxisY + 3};

// S1'S2', square to П4; the sphere's radius ρ, tangent to the common
// generator on П4.
double PlanSlopeS1S2() { return h.Slope(S1, S2); }
double Rho() { return std::hypot(P[O4].x - P[T].x, P[O4].y - P[T].y); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[S1] = S1At;
    P[S2] = S2At;
    P[I] = IAt;

    // П4 square to S1S2: both vertices at S̄, the given cone's outline.
    const double planSlopeS1S2 = PlanSlopeS1S2();
    h.Set(C, PointAlong(h.Stored(S2), planSlopeS1S2, X1Off, LargerX));
    const Crossings pointsE1And2 = PointsAlong({P[C].x, P[C].y}, -1 / planSlopeS1S2, X1Reach);
    h.Set(E1, pointsE1And2.a);
    h.Set(E2, pointsE1And2.b);
    h.Set(S4, PointAlong(h.Stored(C), planSlopeS1S2, 2 * L, LargerX));
    const Crossings pointsN1And2 = PointsAlong({P[C].x, P[C].y}, -1 / planSlopeS1S2, L);
    h.Set(N1, pointsN1And2.a);
    h.Set(N2, pointsN1And2.b);

    // O on i2 and Ō at its height above П1; the sphere about Ō tangent to
    // the common generator S̄N1 at T.
    P[O] = PointAt(P[S2], P[I], OShare);
    h.Meet(K, O, planSlopeS1S2, C, -1 / planSlopeS1S2);
    h.Set(O4, PointAlong(h.Stored(K), planSlopeS1S2, AxisY - P[O].z, LargerX));
    h.Set(J, PointAlong(h.Stored(S4), h.Slope(O4, S4), I2Reach, SmallerX));
    const double generatorSlope = h.Slope(S4, N1);
    h.Meet(T, O4, -1 / generatorSlope, S4, generatorSlope);
    h.PointAt(T2, O4, T, T2Reach);
    const double rho = Rho();
    h.Set(W, EllipseTangentsFromPoint({P[O4].x, P[O4].y}, rho, rho, {P[S4].x, P[S4].y}).a);
    h.PointAt(W2, S4, W, W2Reach);

    // The sought cone's contours: the tangents from S2 to the sphere's
    // outlines in both views.
    const Crossings contact = EllipseTangentsFromPoint({P[O].x, P[O].y}, rho, rho, {P[S2].x, P[S2].y});
    h.Set(G1, contact.a);
    h.Set(G2, contact.b);
    h.PointAt(G1e, S2, G1, G1Reach);
    h.PointAt(G2e, S2, G2, G2Reach);
    const Crossings contact2 = EllipseTangentsFromPoint({P[O].x, P[O].z}, rho, rho, {P[S2].x, P[S2].z});
    v.Set(Q1, contact2.a);
    v.Set(Q2, contact2.b);
    v.PointAt(Q1e, S2, Q1, Q1Reach);
    v.PointAt(Q2e, S2, Q2, Q2Reach);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{S1, -25, -12, "S''"}, {S2, -5, -25, "S''"}, {S2, -70, -7, "i''"}};
constexpr TableLabel GivenHNames[] = {{S1, 7, -22, "S'"}, {S2, 9, -13, "S'"}, {S2, -70, -4, "i'"}};
constexpr TableLabel GivenVIndices[] = {{S1, -15, -2, "1"}, {S2, 5, -15, "2"}, {S2, -64, 2, "2"}};
constexpr TableLabel GivenHIndices[] = {{S1, 17, -13, "1"}, {S2, 19, -3, "2"}, {S2, -65, 5, "2"}};
constexpr TableLabel ViewOnPi4Names[] = {{S4, 7, -12, "S''"}, {S4, 27, -12, "= S''"}};
constexpr TableLabel ViewOnPi4Names2[] = {{E1, -5, 3, "X"}};
constexpr TableLabel ViewOnPi4Indices[] = {{E1, 8, 13, "1"}};
constexpr TableLabel ViewOnPi4Indices2[] = {{S4, 16, -2, "1"}, {S4, 52, -2, "2"}};
constexpr TableLabel PointOOnAxisHNames[] = {{J, -20, -5, "i''"}, {O, -14, 3, "O'"}, {O4, -7, 7, "O''"}};
constexpr TableLabel PointOOnAxisVNames[] = {{O, -12, -19, "O''"}};
constexpr TableLabel PointOOnAxisHIndices[] = {{J, -12, 5, "2"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.109  Построить  очерк  конуса");
    h.Line(AxesPen, Pt{AxisFromX, AxisY}, Pt{P[S2].x + AxisPastS2, AxisY});
    h.Path(ConeOutlinePen, {Pt{P[S1].x - L, AxisY}, Pt{P[S1].x + L, AxisY}});
    v.PathTo(S1);
    h.PathTo(Pt{P[S1].x - L, AxisY});
    h.Circle(ConeOutlinePen, h.Stored(S1), L);
    LineBetweenViews(CentreLine, h, Pt{P[S1].x, P[S1].y + L}, v, v.Stored(S1));
    h.Line(CentreLine, Pt{P[S1].x - L - CentreLinePast, P[S1].y}, Pt{P[S1].x + L + CentreLinePast, P[S1].y});
    v.Line(CentreLine, S2, I);
    h.Line(CentreLine, S2, I);
    v.Line(LinkPen, v.Stored(S2), v.Stored(S2) + Pt{0, LinkStub});
    h.Line(LinkPen, h.Stored(S2), h.Stored(S2) - Pt{0, LinkStub});
    v.Dots(DotPen, ColorBrush(White), {S1}, 3);
    h.Dots(DotPen, ColorBrush(White), {S1}, 3);
    v.Dots(DotPen, ColorBrush(White), {S2}, 3);
    h.Dots(DotPen, ColorBrush(White), {S2}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(14, Times, Regular, GivenVIndices);
    h.Labels(14, Times, Regular, GivenHIndices);
    h.Labels(19, Times, Regular, {{XName, 0, 0, "X"}});
    Text14_109Page1();
}

void ViewOnPi4() {
    h.Line(AxesPen, E1, E2);
    h.LabelBar(S4, 7, 25, -12);
    h.LabelBar(S4, 42, 60, -12);
    h.Line(CentreLine, S1, S4);
    h.Path(ConeOutlinePen, {S4, N1, N2, S4});
    h.Dots(DotPen, ColorBrush(White), {S1, S4}, 3);
    h.Labels(19, Times, Italic, ViewOnPi4Names);
    h.Labels(19, Times, Regular, ViewOnPi4Names2);
    h.Labels(15, Times, Regular, ViewOnPi4Indices);
    h.Labels(14, Times, Regular, ViewOnPi4Indices2);
    Text14_109Page2();
}

void PointOOnAxis() {
    h.Path(LinkPen, {Pt{P[O].x, AxisY}, h.Stored(O), h.Stored(K)});
    LineBetweenViews(ThickLinkPen, h, Pt{P[O].x, AxisY}, v, v.Stored(O));
    h.Line(ThickLinkPen, K, O4);
    h.Line(CentreLine, S4, J);
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {O, O4, S4}, 3);
    h.LabelBar(J, -20, -4, -5);
    h.LabelBar(O4, -6, 12, 7);
    h.Labels(19, Times, Italic, PointOOnAxisHNames);
    v.Labels(19, Times, Italic, PointOOnAxisVNames);
    h.Labels(14, Times, Regular, PointOOnAxisHIndices);
}

void InscribedSphereOnPi4() {
    const double slope = h.Slope(S4, N1);
    h.RightAngleSign(SignOnRoots{h.Stored(T), slope, -1 / slope, 11, {SmallerX, LargerX, LargerX}}, 2);
    h.Line(TangencyRadiusPen, O4, T2);
    h.Circle(SpherePen, h.Stored(O4), Rho());
    h.Dots(DotPen, ColorBrush(White), {O4}, 3);
    h.Dots(FoundDotPen, NoBrush, {T}, 2);
}

// How a break line bends: its control points off its start, before and
// after its corner, and before its end.
struct Bend {
    Pt afterStart, beforeCorner, pastCorner, beforeEnd;
};
constexpr Bend GeneratorBend = {{12, 30}, {-10, 60}, {20, 25}, {-20, 5}};
constexpr Bend ContourBend = {{8, 30}, {-10, 50}, {20, 30}, {-20, -8}};

// A break line in a view, from the point `from` to the point `to`, bent
// about the corner m.
void BreakLine(const View& view, int from, int to, Pt m, const Bend& bend) {
    const Pt a = view.Stored(from), b = view.Stored(to);
    breakLines.Bezier({{a, 0, 0},
                       {a + bend.afterStart, 0, 0},
                       {a + bend.beforeCorner, 0, 0},
                       {m, 0, 0},
                       {m, bend.pastCorner.x, bend.pastCorner.y},
                       {b + bend.beforeEnd, 0, 0},
                       {b, 0, 0}});
}

void TangentGenerator() {
    h.Line(ConeOutlinePen, S4, W2);
    h.Dots(FoundDotPen, NoBrush, {W}, 2);
    Select(BreakLinePen);
    // The break line from N1 to W2, bent about m on i2's new view.
    const Pt m = {0.2 * P[S4].x + 0.8 * P[J].x, 0.2 * P[S4].y + 0.8 * P[J].y};
    BreakLine(h, N1, W2, m, GeneratorBend);
    h.Dots({S4}, 3);
}

void SphereAboutO() {
    h.Circle(SpherePen, h.Stored(O), Rho());
    v.Circle(SpherePen, v.Stored(O), Rho());
}

void ContourOfCone() {
    h.Line(ConeOutlinePen, S2, G1e);
    h.Line(ConeOutlinePen, S2, G2e);
    v.Line(ConeOutlinePen, S2, Q1e);
    v.Line(ConeOutlinePen, S2, Q2e);
    Select(BreakLinePen);
    // The closing curves of the contour in the plan (G1e to G2e) and in the
    // frontal view (Q2e to Q1e).
    const Pt3 corner = PointAt(P[I], P[S2], -CornerBeyondI);
    BreakLine(h, G1e, G2e, {corner.x, corner.y - CornerOff}, ContourBend);
    BreakLine(v, Q2e, Q1e, {corner.x, corner.z + CornerOff}, ContourBend);
    h.Dots({S2}, 3);
    v.Dots({S2}, 3);
    h.Dots(FoundDotPen, NoBrush, {G1}, 2);
    v.Dots(FoundDotPen, NoBrush, {Q1, Q2}, 2);
    breakLines.Dot(v.Stored(Q2e), 3);
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, ViewOnPi4, PointOOnAxis, InscribedSphereOnPi4, TangentGenerator, SphereAboutO, ContourOfCone,
};
// clang-format on
// The drawing stands for 11 presses more.
constexpr auto Steps = StepsThenIdlePresses<11>(Drawn);

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.44"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {470, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Построить  очерк  конической"}}},
    {475, 45, GivenBlue, {{RunFont::Body, 0, "поверхности  вращения  с  вершиной", 0, BlackText},
                          {RunFont::Italic, 5, "S"},
                          {RunFont::Small, 0, "2", 10}}},
    {475, 65, BlackText, {{RunFont::Body, 0, "и  осью"},
                          {RunFont::Italic, 5, "i", 0, GivenBlue},
                          {RunFont::Small, 0, "2", 10, GivenBlue},
                          {RunFont::Body, 1, ",  имеющей  одну  общую"}}},
    {475, 85, BlackText, {{RunFont::Body, 0, "точку  с  заданным  конусом."}}},
    {490, 105, BlackText, {{RunFont::Body, 0, "Учесть,  что  вершины  заданного"}}},
    {475, 125, BlackText, {{RunFont::Body, 0, "и  искомого  конусов  одинаково"}}},
    {475, 145, BlackText, {{RunFont::Body, 0, "удалены  от  горизонтальной"}}},
    {475, 165, BlackText, {{RunFont::Body, 0, "плоскости  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(470, 192),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.109", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 200, BlackText, {{RunFont::Body, 0, "Искомый конус описан вокруг  сфе-"}}},
    {475, 220, BlackText, {{RunFont::Body, 0, "ры,  касательной  к  данному  конусу."}}},
    {490, 240, BlackText, {{RunFont::Body, 0, "Выбрав  плоскость  проекций,  пер-"}}},
    {475, 260, BlackText, {{RunFont::Body, 0, "пендикулярную  прямой"},
                           {RunFont::Italic, 5, "S"},
                           {RunFont::Small, 0, "1", 10},
                           {RunFont::Italic, 1, "S"},
                           {RunFont::Small, 0, "2", 10},
                           {RunFont::Body, 1, ",  полу-"}}},
    {475, 280, BlackText, {{RunFont::Body, 0, "чим  изображение  плоскости,  каса-"}}},
    {475, 300, BlackText, {{RunFont::Body, 0, "тельной  к  обоим  конусам,  в  виде"}}},
    {475, 320, BlackText, {{RunFont::Body, 0, "их  общей  образующей."}}},
    {490, 340, BlackText, {{RunFont::Body, 0, "Дальнейшее  ясно  из  построения."}}},
    {490, 360, BlackText, {{RunFont::Body, 0, "Количество  решений  –  одно."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.109", Page2);

}  // namespace

void Illustration14_109() { RunStep(Steps); }

// The statement, under its source box: the vertex S2 and the axis i2
// given.
void Text14_109Page1() { PrintPage(Page1); }

// The idea: the sought cone is circumscribed about a sphere tangent to
// the given one; one solution.
void Text14_109Page2() { PrintPage(Page2); }

ProblemPoints cone_contour_one_common_point::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
