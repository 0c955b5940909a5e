// 14.102: through the line k a plane Σ that cuts the cone Ф in an ellipse
// with axes in the ratio 1 : 2.  Planes equally inclined to П1 cut the cone
// in ellipses of one shape, so the inclination α is found once: four
// frontal-projecting sections with one major axis a, the minor semi-axes
// from the cone's circles at the chords' midpoints, and the section whose
// minor axis is a/2.  A cone with its apex K on k and base angle α then
// gives the horizontal h through k's point T tangent to its base; Σ(k, h)
// is the plane sought.  The point table P is in design units: x, the
// horizontal projection's y as y, the frontal one's as z; the points and
// marks drawn in the front alone (the chords' midpoints, Q, N) keep x and z.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include <iterator>

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/steps.h"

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
// KOnK of the way from T to J.
constexpr double Base = 255, TX = 40, Unit = 5.8;
constexpr double R = 21 * Unit, OLeft = 20 * Unit, ODepth = 3 * Unit, TDepth = 2.4;
constexpr double JRight = 25 * Unit, JBehind = 20 * Unit, JRise = 22 * Unit;
constexpr double SectionShares[] = {0.025, 0.025 * 2.4, 0.025 * 5};
static_assert(std::size(SectionShares) == LowerEnd.count);
constexpr double KOnK = 0.6;
// The sought ellipse's axes stand as 1 : AxisRatio: its minor axis b is
// a / AxisRatio, its minor semi-axis half that.
constexpr double AxisRatio = 2;
// The first section's major axis leaves D1 at this slope; the outline's
// right generator rises at twice its run.
constexpr double FirstSectionSlope = -0.5, GeneratorSlope = 2;

// How far the drawn lines reach, as shares of the way along them: k' from
// T' towards J', the leader of a from D1 towards the first section's end,
// the tick on the first chord's upper half from its midpoint, the mark of α
// and the sought section's line past W from Z, h' past H from T'.
constexpr double KPlanDrawn = 0.75, ALeaderOnAxis = 0.72, UpperTickOnHalf = 0.65;
constexpr double AlphaMarkPastW = 1.4, SectionPastW = 1.45, HPast = 1.7;
// How far lines reach past the figure, in design units: the centre lines
// past the cone, the half-axis band past the base circle (its arrow a little
// short of its right end), the base line past the base and past K's and H's
// links, the auxiliary cone's centre lines past its apex and its base.
constexpr double CentreLinePast = 5, BandLeftInside = 5, BandRightPast = 50, BandArrowPast = 45;
constexpr double BaseLeftPast = 20, BaseRightPast = 50, BasePastK = 5, BasePastH = 6;
constexpr double ApexCentreLineRight = 10, ApexCentreLinePastN = 5, ApexCentreLinePastBase = 8;
// The leader of a: its bend past the first section's end and down from its
// foot, and its end past that end.
constexpr Pt ALeaderBend = {50, 23};
constexpr double ALeaderEnd = 67;
// The marks: an arrowhead's length, the radius of α's arc at N, the arc of
// the auxiliary cone's base from 80° above its level diameter to 30° below,
// the ticks on the first chord's halves.
constexpr double ArrowLength = 8, AlphaArcAtN = 20, ConeArcFrom = 80, ConeArcTo = 30;
constexpr TickStroke ChordTick = {-5, -3, 5, 3};
// The figure sets the tips of α's arrowheads a unit from the arc's ends
// (left of its foot on the base; left of Q1 and below it), and the head at
// the base along the arcs' steep slope UprightSlope rather than along the
// upright tangent there.
constexpr Pt AlphaTipAtBase = {-1, 0}, AlphaTipAtQ1 = {-1, 1};

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The major axis a of every section; the radius of the cone's circle
// through section i's chord midpoint; the sought ellipse's major axis and
// the auxiliary cone's base radius.
double MajorAxis() { return Distance(v.Stored(AEnd), v.Stored(D1)); }
constexpr double MinorSemiAxis(double majorAxis) { return majorAxis / AxisRatio / 2; }
double SectionRadius(int i) { return P[OutlinePoint(i)].x - P[S].x; }
double MajorAxisSlope() { return v.Slope(Z, W); }
double AuxiliaryBaseRadius() { return P[K].x - P[N].x; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.  A point
// of the cone's outline (D1, D2, the sections' ends on it) stands in the
// plan on the base's level diameter.
void Construct() {
    P[T] = {TX, Base + TDepth * R, Base};
    P[J] = {TX + JRight, P[T].y - JBehind, Base - JRise};
    P[O] = {TX + OLeft + R, Base + R + ODepth, Base};
    P[S] = {P[O].x, P[O].y, Base - 2 * R};
    P[D1] = {P[O].x - R, P[O].y, Base};
    P[D2] = {P[O].x + R, P[O].y, Base};
    h.PointAt(KPlanEnd, T, J, KPlanDrawn);

    // The first section through D1 and its major axis a; three more of the
    // same a, parallel to it; their chords' midpoints, the outline's points
    // at their levels, and the minor axes' rear ends on the cone's circles
    // (in the plan; in the front each stands at its chord's midpoint).
    v.Set(AEnd, Meet(v.Stored(D1), FirstSectionSlope, v.Stored(S), GeneratorSlope));
    P[AEnd].y = P[O].y;
    const double a = MajorAxis();
    for (int i = 0; i < LowerEnd.count; ++i) {
        v.PointAt(LowerEnd(i), D1, S, SectionShares[i]);
        P[LowerEnd(i)].y = P[O].y;
        v.Set(UpperEnd(i), LineMeetsCircle(v.Stored(LowerEnd(i)), a, v.Stored(S), GeneratorSlope).a);
        P[UpperEnd(i)].y = P[O].y;
    }
    v.Midpoint(ChordMidpoint(0), D1, AEnd);
    for (int i = 0; i < LowerEnd.count; ++i) v.Midpoint(ChordMidpoint(i + 1), LowerEnd(i), UpperEnd(i));
    for (int i = 0; i < ChordMidpoint.count; ++i) {
        const Pt m = v.Stored(ChordMidpoint(i));
        v.Set(OutlinePoint(i), PointAtY(v.Stored(S), GeneratorSlope, m.y));
        P[OutlinePoint(i)].y = P[O].y;
        const double r = SectionRadius(i), dx = m.x - P[O].x;
        P[MinorAxisEnd(i)] = {m.x, P[O].y - ClampedRoot(r * r - dx * dx), m.y};
    }
    v.PointAt(ALeaderFoot, D1, AEnd, ALeaderOnAxis);
    v.Midpoint(LowerChordTick, D1, ChordMidpoint(0));
    v.PointAt(UpperChordTick, ChordMidpoint(0), AEnd, UpperTickOnHalf);

    // Z, where the minor axis is a/2: on both curves' last spans, at the
    // plan's level of the half-axis band; W on the generator a/2 from Z.
    P[Z].y = P[O].y - MinorSemiAxis(a);
    P[Z].x = PointAtY(h.Stored(MinorAxisEnd(2)), h.Slope(MinorAxisEnd(2), MinorAxisEnd(3)), P[Z].y).x;
    P[Z].z = PointAtX(v.Stored(ChordMidpoint(2)), v.Slope(ChordMidpoint(2), ChordMidpoint(3)), P[Z].x).y;
    v.Set(W, LineMeetsCircle(v.Stored(Z), a / AxisRatio, v.Stored(S), GeneratorSlope).a);
    P[W].y = P[O].y;

    // The section's trace Q on the base and its inclination α.
    const double majorAxisSlope = MajorAxisSlope();
    v.Set(Q, Meet(v.Stored(Z), majorAxisSlope, {0, Base}, 0));
    v.PointAt(Q1, Z, W, AlphaMarkPastW);
    v.PointAt(Q2, Z, W, SectionPastW);

    // The auxiliary cone: apex K on k, its generator KN at α; the
    // horizontal h from T tangent to its base at H.
    P[K] = PointAt(P[T], P[J], KOnK);
    v.Set(N, PointAtY(v.Stored(K), majorAxisSlope, Base));
    const double base = AuxiliaryBaseRadius();
    h.Set(H, EllipseTangentsFromPoint(h.Stored(K), base, base, h.Stored(T)).a);
    P[H].z = Base;
    h.PointAt(HPlanEnd, T, H, HPast);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenNames[] = {{J, -23, -10, "k''"}};
constexpr TableLabel GivenNames2[] = {{S, -55, 40, "Ф''"}};
constexpr TableLabel ApexKOnLineKVNames[] = {{K, -10, -22, "K''"}};
constexpr TableLabel ApexKOnLineKHNames[] = {{K, 6, 4, "K'"}};
constexpr TableLabel HorizontalTangentFromTVNames[] = {{T, 60, 3, "h''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.102  Построить  секущую  конус  плоскость");
    const Pt kEnd = h.Stored(KPlanEnd);
    v.Line(ThickPen(DarkBlue), T, J);
    h.Line(ThickPen(DarkBlue), T, KPlanEnd);
    v.Path(ThickPen(DarkBlue), {D1, D2});
    v.PathTo(S);
    v.PathTo(D1);
    h.Circle(O, R);
    LineBetweenViews(CentreLine, v, v.Stored(S) - Pt{0, CentreLinePast}, h, Pt{P[O].x, P[O].y + R + CentreLinePast});
    h.Line(CentreLine, Pt{P[O].x - R - CentreLinePast, P[O].y}, Pt{P[O].x + R + CentreLinePast, P[O].y});
    LineBetweenViews(LinkPen, v, T, h, T);
    v.Dots(DotPen, NoBrush, {T}, 3);
    h.Dots(DotPen, NoBrush, {T}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenNames);
    h.Labels(19, Times, Italic, {{{kEnd.x - 10, P[J].y + 12}, 0, 0, "k'"}});
    v.Labels(20, Times, Regular, GivenNames2);
    h.Labels(20, Times, Regular, {{{P[O].x + R - 27, P[O].y + 80}, 0, 0, "Ф'"}});
    Text14_102Page1();
}

void FirstSectionAxisA() {
    const Pt lead = v.Stored(ALeaderFoot);
    v.Path(ThinPen(Black),
           {lead, Pt{P[AEnd].x, lead.y} + ALeaderBend, Pt{P[AEnd].x + ALeaderEnd, lead.y + ALeaderBend.y}});
    v.Line(ThickPen(DarkBlue), D1, AEnd);
    v.Dots(DotPen, NoBrush, {AEnd, D1}, 2);
    h.Labels(19, Times, Italic, {{{P[AEnd].x + 53, lead.y + 4}, 0, 0, "a"}});
    Text14_102Page2();
}

void ParallelSectionsOfAxisA() {
    for (int i = 0; i < LowerEnd.count; ++i) v.Line(ThickPen(DarkBlue), LowerEnd(i), UpperEnd(i));
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < LowerEnd.count; ++i) v.Dots({UpperEnd(i), LowerEnd(i)}, 2);
}

// The ticks that mark the first chord's two equal halves, and the
// chords' midpoints.
void ChordMidpoints() {
    Select(ThinPen(Black));
    v.Tick(LowerChordTick, ChordTick);
    v.Tick(UpperChordTick, ChordTick);
    Select(ThinPen(Red));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
}

// The band in the plan of the minor semi-axes a/4 either side of the base's
// level diameter, and its arrow.
void HalfAxisBand() {
    const double a = MajorAxis(), top = P[O].y - MinorSemiAxis(a), bottom = P[O].y + MinorSemiAxis(a);
    const double from = P[O].x - R + BandLeftInside, to = P[O].x + R + BandRightPast,
                 arrowX = P[O].x + R + BandArrowPast;
    h.Line(ThickPen(Teal), Pt{from, top}, Pt{to, top});
    h.Line(ThickPen(Teal), Pt{from, bottom}, Pt{to, bottom});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt topTip = Pt{arrowX, top}, bottomTip = Pt{arrowX, bottom};
    h.Line(ThinPen(Black), topTip, bottomTip);
    const double upright = Slope(topTip, bottomTip);
    h.ArrowHead(topTip, upright, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    h.ArrowHead(bottomTip, upright, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    h.TurnedLabel(19, Times, Italic, 90.0, Pt{to - 25, bottom - 20}, 0, 0, "b = a / 2");
}

void RadiiAtMidpoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < ChordMidpoint.count; ++i) v.Line(ThinPen(Red), ChordMidpoint(i), OutlinePoint(i));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
}

// One section's minor axis a press, the sections in turn: its rear end on
// the cone's circle at the level of the chord's midpoint.
void MinorAxis() {
    const int i = StepRepeat();
    LineBetweenViews(LinkPen, v, ChordMidpoint(i), h, MinorAxisEnd(i));
    LineBetweenViews(LinkPen, v, OutlinePoint(i), h, OutlinePoint(i));
    Select(ThinPen(Red));
    h.Circle(O, SectionRadius(i));
    h.Dots({MinorAxisEnd(i)}, 2);
    v.Dots({ChordMidpoint(i)}, 2);
}

void CurvesOfAxisEnds() {
    v.Path(ThickPen(Red), {ChordMidpoint(0), ChordMidpoint(1), ChordMidpoint(2), ChordMidpoint(3)});
    h.Path(ThickPen(Red), {MinorAxisEnd(0), MinorAxisEnd(1), MinorAxisEnd(2), MinorAxisEnd(3)});
    Select(ThinPen(Red));
    for (int m : ChordMidpoint) v.Dots({m}, 2);
    for (int b : MinorAxisEnd) h.Dots({b}, 2);
}

void SectionPointZ() {
    LineBetweenViews(LinkPen, v, Z, h, Z);
    v.Dots(ThinPen(Red), ColorBrush(Red), {Z}, 2);
    h.Dots(ThinPen(Red), ColorBrush(Red), {Z}, 2);
}

void SectionWithMinorAxisHalfA() {
    v.Line(ThickPen(Teal), Z, W);
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
}

void SectionTraceOnBase() {
    v.Line(ThickPen(Teal), Z, Q);
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
    v.Line(ThinPen(Black), v.Stored(D1) - Pt{BaseLeftPast, 0}, v.Stored(D1));
    v.Line(ThinPen(Black), v.Stored(D2), v.Stored(D2) + Pt{BaseRightPast, 0});
    v.Dots(DotPen, ColorBrush(White), {D1}, 2);
}

// The angle α at Q between the base and the section, its arc from the base
// to Q1 with an arrowhead at each end.
void InclinationAlpha() {
    const double r = Distance(v, Q1, Q);
    const Pt onBase = {P[Q].x + r, Base};
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    v.Arc(v.Stored(Q), r, r, onBase, v.Stored(Q1));
    v.Line(W, Q2);
    // Each head along the arc's tangent at its end, its tip as the figure
    // sets it.
    v.ArrowHead(onBase + AlphaTipAtBase, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    v.ArrowHead(v.Stored(Q1) + AlphaTipAtQ1, Quotient(-1, MajorAxisSlope()), ArrowLength, View::BackTowardsLargerX,
                View::WholeHead);
    v.Labels(20, Symbol, Italic, {{{P[Q1].x + 60, P[S].z + 61}, 0, 0, "a"}});
}

void ApexKOnLineK() {
    LineBetweenViews(LinkPen, v, K, h, K);
    v.Dots(DotPen, ColorBrush(White), {K}, 3);
    h.Dots(DotPen, ColorBrush(White), {K}, 3);
    v.Labels(19, Times, Italic, ApexKOnLineKVNames);
    h.Labels(19, Times, Italic, ApexKOnLineKHNames);
    Text14_102Page3();
}

void GeneratorAtAlpha() {
    const Pt arcEnd = PointAlong(v.Stored(N), MajorAxisSlope(), AlphaArcAtN, LargerX);
    Select(ThinPen(Black));
    v.Arc(v.Stored(N), AlphaArcAtN, AlphaArcAtN, v.Stored(N) + Pt{AlphaArcAtN, 0}, arcEnd);
    v.Line(v.Stored(T), Pt{P[K].x + BasePastK, Base});
    v.Line(ThickPen(Teal), K, N);
    v.Dots(DotPen, NoBrush, {K, T}, 3);
    h.Labels(20, Symbol, Italic, {{arcEnd, 9, -6, "a"}});
}

// The auxiliary cone's base in the plan: N' carried up to K's level, the
// centre lines through K', and the arc of its base about K'.
void AuxiliaryConeBase() {
    const double base = AuxiliaryBaseRadius();
    const Pt k = h.Stored(K);
    const Pt from = k + Pt{base * std::cos(Radians(ConeArcFrom)), -base * std::sin(Radians(ConeArcFrom))};
    const Pt to = k + Pt{base * std::cos(Radians(ConeArcTo)), base * std::sin(Radians(ConeArcTo))};
    LineBetweenViews(LinkPen, v, v.Stored(N), h, Pt{P[N].x, P[K].y});
    h.Line(CentreLine, k + Pt{ApexCentreLineRight, 0}, Pt{P[N].x - ApexCentreLinePastN, P[K].y});
    h.Line(CentreLine, k, k + Pt{0, base + ApexCentreLinePastBase});
    Select(ThickPen(Teal));
    h.Arc(k, base, base, from, to);
    h.Dots(DotPen, NoBrush, {K}, 3);
}

void HorizontalTangentFromT() {
    const Pt hEnd = h.Stored(HPlanEnd);
    h.Line(ThickPen(DarkBlue), T, HPlanEnd);
    v.Line(ThickPen(DarkBlue), v.Stored(T), Pt{P[H].x + BasePastH, Base});
    v.Dots(DotPen, NoBrush, {T}, 3);
    h.Dots(DotPen, NoBrush, {T, H}, 3);
    v.Labels(19, Times, Italic, HorizontalTangentFromTVNames);
    h.Labels(19, Times, Italic, {{hEnd, -15, 5, "h'"}});
}

constexpr StepRoutine Opening[] = {Given,          FirstSectionAxisA, ParallelSectionsOfAxisA,
                                   ChordMidpoints, HalfAxisBand,      RadiiAtMidpoints};
constexpr StepRoutine EachSection[] = {MinorAxis};
constexpr StepRoutine Closing[] = {CurvesOfAxisEnds,   SectionPointZ,     SectionWithMinorAxisHalfA,
                                   SectionTraceOnBase, InclinationAlpha,  ApexKOnLineK,
                                   GeneratorAtAlpha,   AuxiliaryConeBase, HorizontalTangentFromT};
constexpr auto Steps = StepsWithRepeatedGroup<ChordMidpoint.count>(Opening, EachSection, Closing);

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
