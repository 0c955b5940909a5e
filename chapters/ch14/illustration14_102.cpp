// 14.102: through the line k a plane Σ that cuts the cone Ф in an ellipse
// with axes in the ratio 1 : 2.  Planes equally inclined to П1 cut the cone
// in ellipses of one shape, so the inclination α is found once: four
// frontal-projecting sections with one major axis a, the minor semi-axes
// from the cone's circles at the chords' midpoints, and the section whose
// minor axis is a/2.  A cone with its apex K on k and base angle α then
// gives the horizontal h through k's point T tangent to its base; Σ(k, h)
// is the plane sought.  The point table P is in design units: x, the
// horizontal projection's y as y, the frontal one's as z; points of a single
// view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <array>
#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The problem's points (ch14_97.h), named for the tests as well.
using namespace cone_section_ratio;

// ------------------------------------------------------------- givens
// The cone Ф: its base on the line Base (in both views), its radius R 21
// units of Unit design units, its height two radii, its axis OLeft units
// right of the line TX and its plan ODepth below the base's radius; the line
// k from T on TX, below the base by TDepth radii in the plan, to J.  The
// sections parallel to D1's generator start from it at the shares of
// SectionShares of the way to S; the apex K of the auxiliary cone lies
// 0.6 of the way from T to J.
constexpr double Base = 255, TX = 40, Unit = 5.8;
constexpr double R = 21 * Unit, OLeft = 20 * Unit, ODepth = 3 * Unit, TDepth = 2.4;
constexpr double JRight = 25 * Unit, JBehind = 20 * Unit, JRise = 22 * Unit;
constexpr double SectionShares[] = {0.025, 0.025 * 2.4, 0.025 * 5};
static_assert(std::size(SectionShares) == LowerEnd.count);
// The first section's major axis leaves D1 at this slope; the outline's
// right generator rises at twice its run.
constexpr double FirstSectionSlope = -0.5, GeneratorSlope = 2;

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The major axis a of every section; the radius of the cone's circle
// through section i's chord midpoint; the sought ellipse's major axis and
// the auxiliary cone's base radius.
double MajorAxis() { return std::hypot(P[AEnd].x - P[D1].x, P[AEnd].y - P[D1].y); }
double SectionRadius(int i) { return P[OutlinePoint(i)].x - P[S].x; }
double MajorAxisSlope() { return Slope({P[Z].x, P[Z].z}, {P[W].x, P[W].y}); }
double AuxiliaryBaseRadius() { return P[K].x - P[N].x; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    h.Set(T, TX, Base + TDepth * R);
    P[T].z = Base;
    h.Set(J, TX + JRight, P[T].y - JBehind);
    P[J].z = Base - JRise;
    h.Set(O, TX + OLeft + R, Base + R + ODepth);
    P[O].z = Base;
    P[S].x = P[O].x;
    P[S].z = Base - 2 * R;
    h.Set(D1, P[O].x - R, Base);
    h.Set(D2, P[O].x + R, Base);

    // The first section through D1 and its major axis a; three more of the
    // same a, parallel to it; their chords' midpoints, the outline's points
    // at their levels, and the minor axes' rear ends on the cone's circles.
    h.Set(AEnd, Meet({P[D1].x, P[D1].y}, FirstSectionSlope, {P[S].x, P[S].z}, GeneratorSlope));
    const double a = MajorAxis();
    for (int i = 0; i < LowerEnd.count; ++i) {
        const double t = SectionShares[i];
        v.Set(LowerEnd(i), P[D1].x + t * (P[S].x - P[D1].x), P[D1].y + t * (P[S].z - P[D1].y));
        v.Set(UpperEnd(i), LineMeetsCircle(v.Stored(LowerEnd(i)), a, {P[S].x, P[S].z}, GeneratorSlope).a);
    }
    v.Set(ChordMidpoint(0), Midpoint(h.Stored(D1), h.Stored(AEnd)));
    for (int i = 0; i < LowerEnd.count; ++i)
        v.Set(ChordMidpoint(i + 1), Midpoint(v.Stored(LowerEnd(i)), v.Stored(UpperEnd(i))));
    for (int i = 0; i < ChordMidpoint.count; ++i) {
        const Pt m = v.Stored(ChordMidpoint(i));
        v.Set(OutlinePoint(i), P[S].x + (m.y - P[S].z) / 2, m.y);
        const double r = SectionRadius(i), dx = m.x - P[O].x;
        v.Set(MinorAxisEnd(i), m.x, P[O].y - ClampedRoot(r * r - dx * dx));
    }

    // Z, where the minor axis is a/2: on both curves' last spans, at the
    // level of the half-axis band; W on the generator a/2 from Z.
    P[Z].y = P[O].y - a / 4;
    const Pt b2 = v.Stored(MinorAxisEnd(2)), m2 = v.Stored(ChordMidpoint(2));
    P[Z].x = b2.x + (P[Z].y - b2.y) / Slope(b2, v.Stored(MinorAxisEnd(3)));
    P[Z].z = m2.y + Slope(m2, v.Stored(ChordMidpoint(3))) * (P[Z].x - m2.x);
    h.Set(W, LineMeetsCircle({P[Z].x, P[Z].z}, a / 2, {P[S].x, P[S].z}, GeneratorSlope).a);

    // The section's trace Q on the base and its inclination α.
    const double majorAxisSlope = MajorAxisSlope();
    h.Set(Q, Meet({P[Z].x, P[Z].z}, majorAxisSlope, {0, Base}, 0));
    h.Set(Q1, 1.4 * P[W].x - 0.4 * P[Z].x, 1.4 * P[W].y - 0.4 * P[Z].z);
    h.Set(Q2, 1.45 * P[W].x - 0.45 * P[Z].x, 1.45 * P[W].y - 0.45 * P[Z].z);

    // The auxiliary cone: apex K on k, its generator KN at α; the
    // horizontal h from T tangent to its base at H.
    P[K].x = 0.4 * P[T].x + 0.6 * P[J].x;
    P[K].z = 0.4 * P[T].z + 0.6 * P[J].z;
    P[K].y = P[T].y + h.Slope(T, J) * (P[K].x - P[T].x);
    h.Set(N, P[K].x + (Base - P[K].z) / majorAxisSlope, Base);
    const double base = AuxiliaryBaseRadius();
    h.Set(H, EllipseTangentsFromPoint({P[K].x, P[K].y}, base, base, {P[T].x, P[T].y}).a);
    P[H].z = Base;
}

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.102  Построить  секущую  конус  плоскость");
    const Pt kEnd{0.75 * P[J].x + 0.25 * P[T].x, 0.75 * P[J].y + 0.25 * P[T].y};
    Select(ThickPen(DarkBlue));
    v.Line(T, J);
    h.Line(h.Stored(T), kEnd);
    h.Path({D1, D2});
    v.PathTo(S);
    h.PathTo(D1);
    h.Circle(O, R);
    Select(CentreLine);
    LineBetweenViews(v, Pt{P[O].x, P[S].z - 5}, h, Pt{P[O].x, P[O].y + R + 5});
    h.Line(Pt{P[O].x - R - 5, P[O].y}, Pt{P[O].x + R + 5, P[O].y});
    LineBetweenViews(LinkPen, v, T, h, T);
    Select(ThinPen(DarkBlue));
    v.Dots({T}, 3);
    h.Dots({T}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{J, -23, -10, "k''"}});
    h.Labels(19, Times, Italic, {{{kEnd.x - 10, P[J].y + 12}, 0, 0, "k'"}});
    v.Labels(20, Times, Regular, {{{P[S].x, P[S].z}, -55, 40, "Ф''"}});
    h.Labels(20, Times, Regular, {{{P[O].x + R - 27, P[O].y + 80}, 0, 0, "Ф'"}});
    Text14_102Page1();
}

void FirstSectionAxisA() {
    const Pt lead{0.28 * P[D1].x + 0.72 * P[AEnd].x, 0.28 * P[D1].y + 0.72 * P[AEnd].y};
    Select(ThinPen(Black));
    h.Path({lead, Pt{P[AEnd].x + 50, lead.y + 23}, Pt{P[AEnd].x + 67, lead.y + 23}});
    h.Line(ThickPen(DarkBlue), D1, AEnd);
    h.Dots(ThinPen(DarkBlue), NoBrush, {AEnd, D1}, 2);
    h.Labels(19, Times, Italic, {{{P[AEnd].x + 53, lead.y + 4}, 0, 0, "a"}});
    Text14_102Page2();
}

void ParallelSectionsOfAxisA() {
    Select(ThickPen(DarkBlue));
    for (int i = 0; i < LowerEnd.count; ++i) v.Line(LowerEnd(i), UpperEnd(i));
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < LowerEnd.count; ++i) v.Dots({UpperEnd(i), LowerEnd(i)}, 2);
}

void ChordMidpoints() {
    // The ticks that mark the first chord's two equal halves.
    const Pt firstMidpoint = v.Stored(ChordMidpoint(0));
    const Pt lowerTick = Midpoint(h.Stored(D1), firstMidpoint);
    const Pt upperTick = 0.65 * h.Stored(AEnd) + 0.35 * firstMidpoint;
    Select(ThinPen(Black));
    h.Tick(lowerTick, -5, -3, 5, 3);
    h.Tick(upperTick, -5, -3, 5, 3);
    Select(ThinPen(Red));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
}

void HalfAxisBand() {
    const double a = MajorAxis(), top = P[O].y - a / 4, bottom = P[O].y + a / 4;
    const double from = P[O].x - R + 5, to = P[O].x + R + 50, arrowX = P[O].x + R + 45;
    Select(ThickPen(Teal));
    h.Line(Pt{from, top}, Pt{to, top});
    h.Line(Pt{from, bottom}, Pt{to, bottom});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(Pt{arrowX, top}, Pt{arrowX, bottom});
    const Pt topTip = Pt{arrowX, top}, bottomTip = Pt{arrowX, bottom};
    h.ArrowHead(topTip, 200.0, 8, View::BackTowardsLargerX, View::WholeHead);
    h.ArrowHead(bottomTip, 200.0, 8, View::BackTowardsSmallerX, View::WholeHead);
    h.TurnedLabel(19, Times, Italic, 90.0, Pt{to - 25, bottom - 20}, 0, 0, "b = a / 2");
}

void RadiiAtMidpoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < ChordMidpoint.count; ++i) v.Line(ChordMidpoint(i), OutlinePoint(i));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
}

// One section's minor axis: its rear end B' on the cone's circle at the
// level of the chord's midpoint.
void MinorAxis(int i) {
    const Pt m = v.Stored(ChordMidpoint(i)), outline = v.Stored(OutlinePoint(i));
    Select(LinkPen);
    v.Line(ChordMidpoint(i), MinorAxisEnd(i));
    h.Line(outline, Pt{outline.x, P[O].y});
    Select(ThinPen(Red));
    h.Circle(O, SectionRadius(i));
    h.Dots({v.Stored(MinorAxisEnd(i)), m}, 2);
}

void FirstMinorAxis() { MinorAxis(0); }
void SecondMinorAxis() { MinorAxis(1); }
void ThirdMinorAxis() { MinorAxis(2); }
void FourthMinorAxis() { MinorAxis(3); }

void CurvesOfAxisEnds() {
    Select(ThickPen(Red));
    v.Path({ChordMidpoint(0), ChordMidpoint(1), ChordMidpoint(2), ChordMidpoint(3)});
    v.Path({MinorAxisEnd(0), MinorAxisEnd(1), MinorAxisEnd(2), MinorAxisEnd(3)});
    Select(ThinPen(Red));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
    for (int b : MinorAxisEnd) v.Dots({b}, 2);
}

void SectionPointZ() {
    LineBetweenViews(LinkPen, v, Z, h, Z);
    v.Dots(ThinPen(Red), ColorBrush(Red), {Z}, 2);
    h.Dots({Z}, 2);
}

void SectionWithMinorAxisHalfA() {
    LineBetweenViews(ThickPen(Teal), v, Z, h, W);
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
}

void SectionTraceOnBase() {
    LineBetweenViews(ThickPen(Teal), v, Z, h, Q);
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
    Select(ThinPen(Black));
    h.Line(Pt{P[O].x - R - 20, Base}, Pt{P[O].x - R, Base});
    h.Line(Pt{P[O].x + R, Base}, Pt{P[O].x + R + 50, Base});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {D1}, 2);
}

void InclinationAlpha() {
    const double r = std::hypot(P[Q1].x - P[Q].x, P[Q1].y - P[Q].y);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Arc(h.Stored(Q), r, r, Pt{P[Q].x + r, Base}, h.Stored(Q1));
    h.Line(W, Q2);
    h.ArrowHead(Pt{P[Q].x + r - 1, Base}, 200.0, 8, View::BackTowardsSmallerX, View::WholeHead);
    h.ArrowHead(Pt{P[Q1].x - 1, P[Q1].y + 1}, -1 / MajorAxisSlope(), 8, View::BackTowardsLargerX, View::WholeHead);
    v.Labels(20, Symbol, Italic, {{{P[Q1].x + 60, P[S].z + 61}, 0, 0, "a"}});
}

void ApexKOnLineK() {
    LineBetweenViews(LinkPen, v, K, h, K);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {K}, 3);
    h.Dots({K}, 3);
    v.Labels(19, Times, Italic, {{K, -10, -22, "K''"}});
    h.Labels(19, Times, Italic, {{K, 6, 4, "K'"}});
    Text14_102Page3();
}

void GeneratorAtAlpha() {
    const Pt arcEnd = PointAlong(h.Stored(N), MajorAxisSlope(), 20, LargerX);
    Select(ThinPen(Black));
    h.Arc(h.Stored(N), 20, 20, Pt{P[N].x + 20, Base}, arcEnd);
    LineBetweenViews(v, v.Stored(T), h, Pt{P[K].x + 5, Base});
    LineBetweenViews(ThickPen(Teal), v, K, h, N);
    Select(ThinPen(DarkBlue));
    v.Dots({K, T}, 3);
    h.Labels(20, Symbol, Italic, {{arcEnd, 9, -6, "a"}});
}

void AuxiliaryConeBase() {
    const double base = AuxiliaryBaseRadius();
    const double cos80 = std::cos(Radians(80)), sin80 = std::sin(Radians(80));
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    const Pt from{P[K].x + base * cos80, P[K].y - base * sin80};
    const Pt to{P[K].x + base * cos30, P[K].y + base * sin30};
    h.Line(LinkPen, h.Stored(N), Pt{P[N].x, P[K].y});
    Select(CentreLine);
    h.Line(Pt{P[K].x + 10, P[K].y}, Pt{P[N].x - 5, P[K].y});
    h.Line(h.Stored(K), Pt{P[K].x, P[K].y + base + 8});
    Select(ThickPen(Teal));
    h.Arc(h.Stored(K), base, base, from, to);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K}, 3);
}

void HorizontalTangentFromT() {
    const Pt hEnd{1.7 * P[H].x - 0.7 * P[T].x, 1.7 * P[H].y - 0.7 * P[T].y};
    Select(ThickPen(DarkBlue));
    h.Line(h.Stored(T), hEnd);
    LineBetweenViews(v, v.Stored(T), h, Pt{P[H].x + 6, Base});
    Select(ThinPen(DarkBlue));
    v.Dots({T}, 3);
    h.Dots({T, H}, 3);
    v.Labels(19, Times, Italic, {{T, 60, 3, "h''"}});
    h.Labels(19, Times, Italic, {{hEnd, -15, 5, "h'"}});
}

const StepRoutine Steps[] = {Given,
                             FirstSectionAxisA,
                             ParallelSectionsOfAxisA,
                             ChordMidpoints,
                             HalfAxisBand,
                             RadiiAtMidpoints,
                             FirstMinorAxis,
                             SecondMinorAxis,
                             ThirdMinorAxis,
                             FourthMinorAxis,
                             CurvesOfAxisEnds,
                             SectionPointZ,
                             SectionWithMinorAxisHalfA,
                             SectionTraceOnBase,
                             InclinationAlpha,
                             ApexKOnLineK,
                             GeneratorAtAlpha,
                             AuxiliaryConeBase,
                             HorizontalTangentFromT};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Через прямую"},
                          {RunFont::Italic, 5, "k", 0, GivenBlue},
                          {RunFont::Body, 5, "провести"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "плоскость"},
                          {RunFont::Symbol, 5, "S", -2, GivenBlue},
                          {RunFont::Body, 1, ", пересекающую конус"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 5, "по"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "эллипсу  с  отношением  осей"},
                          {RunFont::Body, 5, "1 : 2.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 77), .colourAfter = BlackText});
MORLIN_PAGE("14.102", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {493, 80, BlackText, {{RunFont::Body, 0, "Для построения искомой плоскости"}}},
    {470, 100, BlackText, {{RunFont::Body, 0, "построим  на  поверхности  конуса"},
                           {RunFont::Body, 5, "Ф"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "любой из эллипсов с заданным от-"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "ношением осей: он определит на-"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "клон секущей плоскости к плоско-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "сти  основания  конуса."}}},
    {475, 205, BlackText, {{RunFont::Body, 0, "1)  построим  фронтальные  проекции"}}},
    {486, 225, BlackText, {{RunFont::Body, 0, "эллипсов с равными большими полу-"}}},
    {486, 245, BlackText, {{RunFont::Body, 0, "осями, плоскости которых перпенди-"}}},
    {486, 265, BlackText, {{RunFont::Body, 0, "кулярны  П"},
                           {RunFont::Index, 0, "2", 10},
                           {RunFont::Body, 1, ";"}}},
    {475, 285, BlackText, {{RunFont::Body, 0, "2)  найдём фронтальные проекции ма-"}}},
    {486, 305, BlackText, {{RunFont::Body, 0, "лых осей и проведём линию через"}}},
    {486, 325, BlackText, {{RunFont::Body, 0, "их  концы;"}}},
    {475, 345, BlackText, {{RunFont::Body, 0, "3)  определим  положение  эллипса   с"}}},
    {486, 365, BlackText, {{RunFont::Body, 0, "отношением  осей  1 : 2,  угол"}, {RunFont::Symbol, 5, "a", -2}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.102", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {475, 390, BlackText, {{RunFont::Body, 0, "4)"},
                           {RunFont::Italic, 8, "K"},
                           {RunFont::Symbol, 5, "О", -2},
                           {RunFont::Italic, 5, "k"},
                           {RunFont::Body, 1, ", вершина конуса с углом"}}},
    {486, 410, BlackText, {{RunFont::Body, 0, "при  основании"},
                           {RunFont::Symbol, 5, "a", -2},
                           {RunFont::Italic, 1, ",  h"},
                           {RunFont::Body, 4, "– горизонталь,"}}},
    {486, 430, BlackText, {{RunFont::Body, 0, "касательная к данному конусу  =>"}}},
    {507, 450, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                           {RunFont::Italic, 2, "k,  h"},
                           {RunFont::Symbol, 2, ")", -2},
                           {RunFont::Body, 6, "–  искомая  плоскость."}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Lines);
MORLIN_PAGE("14.102", Page3);

}  // namespace

cone_section_ratio::Findings cone_section_ratio::Found() { return {MajorAxisSlope(), AuxiliaryBaseRadius()}; }

void Illustration14_102() { RunStep(Steps); }

// The statement: the line, the plane, the cone and the ratio given.
void Text14_102Page1() { PrintPage(Page1); }

// The solution, items 1 to 3: the inclination from one ellipse of the
// given shape.
void Text14_102Page2() { PrintPage(Page2); }

// Item 4: the cone with its apex on k and the horizontal tangent to it.
void Text14_102Page3() { PrintPage(Page3); }

ProblemPoints cone_section_ratio::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
