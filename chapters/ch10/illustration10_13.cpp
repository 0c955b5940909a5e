// Illustration 10.13: the line of intersection of two cones with elliptic
// bases on one horizontal plane, by planes through both vertices.  Every
// such plane contains S1S2, so its horizontal trace turns about the point K
// where S1S2 meets the plane of the bases; between the two tangents from
// K' to the narrow cone's base each trace gives generators of both cones,
// which meet in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The plane of the bases (its front y); the vertices S1 and S2 (x, front
// y, plan y) and the semi-axes of their elliptic bases about their plumbs.
constexpr double BaseY = 241;
constexpr double S1X = 270, S1FrontY = 11, S1PlanY = 418;  // S1'' = (270, 11), S1' = (270, 418)
constexpr double S2X = 211, S2FrontY = 88, S2PlanY = 406;  // S2'' = (211, 88), S2' = (211, 406)
constexpr double Base1A = 83, Base1B = 112, Base2A = 179, Base2B = 148;
constexpr Pt S1Front = {S1X, S1FrontY}, S1Plan = {S1X, S1PlanY}, S2Front = {S2X, S2FrontY}, S2Plan = {S2X, S2PlanY};
// The five planes shown: their traces pass through guide points on the
// chord between the two tangent points, a step of 0.15 of the chord times
// these advances apart.
constexpr int PlanesShown = 5;
constexpr double ChordShare = 0.15;
constexpr double Advance[PlanesShown] = {1, 1, 2, 1.2, 0.9};
// The dense sweep: at most this many traces, their guide points a step of
// SweepStepShare of K''s offset from SweepStepFrom apart, as the figure
// steps them.
constexpr int SweepLines = 99;
constexpr double SweepStepShare = 0.01;
constexpr Pt SweepStepFrom = {0, 11};

// What a step paints over is drawn again in the erasing pen.
constexpr Pen ErasingPen = ThinPen(White);

// The drawing's free design points, scaled when drawn.
const View d(DesignUnits);
// The branches' marks stand centred on their points as drawn.
const View marks(CentredMarks);

// ---------------------------------------------------------- construction
// The line's two branches (A and B, on the generators of S1 through the
// trace's two points on its base), each in the plan and in the front view,
// design points.
constexpr int BranchRoom = SweepLines + 2;
using Branch = std::array<Pt, BranchRoom>;
struct Branches {
    Branch planA, frontA, planB, frontB;
};
// A trace through K': where it meets the base of S2 and the base of S1
// (a, b).
struct Trace {
    Pt on2, on1a, on1b;
};

struct Construction {
    // The crossings of the outline generators in the front view; K, where
    // S1S2 meets the plane of the bases (plan); the tangents from K' to the
    // base of S1 and where they meet the base of S2 (E1, E2).
    Pt outline1, outline2, k, tangent1, tangent2, limit1, limit2;
    // The points of the line on the two limiting planes (x, plan y, front
    // y as z).
    Pt3 firstLimit, secondLimit;
    // The traces of the five planes shown (from 1; 0 is unused); the
    // branches as the steps build them: point 0 on the first limiting plane,
    // points 1 to 5 on the planes shown, point 6 on the second limiting
    // plane.
    std::array<Trace, PlanesShown + 1> planes;
    Branches shown;
    // The branches of the dense sweep: point 0 on the first limiting plane,
    // points 1 to sweepCount on the traces that met both bases, and B closing
    // at sweepCount + 1 on A's last point.
    Branches swept;
    int sweepCount;
};

// The point of the curve on a limiting plane touching S1 along the
// generator to T, whose trace meets the base of S2 at E.
Pt3 TangentPoint(double tX, double eX, double eY) {
    const double frontSlope1 = Slope({tX, BaseY}, S1Front);
    const double frontSlope2 = Slope(S2Front, {eX, BaseY});
    const Pt limitPoint = Meet(S1Front, frontSlope1, S2Front, frontSlope2);
    const double planSlope2 = Slope({eX, eY}, S2Plan);
    return {limitPoint.x, PointAtX(S2Plan, planSlope2, limitPoint.x).y, limitPoint.y};
}
void StorePoint(Branches& branches, int j, const Pt3& p) {
    branches.planA[j] = branches.planB[j] = {p.x, p.y};
    branches.frontA[j] = branches.frontB[j] = {p.x, p.z};
}

// The points of the trace through K' and the guide point; F, G and H as
// chosen.  Returns false when the trace misses a base (its points are not
// computed: the trace keeps the points it had).
enum Choice { FirstF, SecondF, LargerF };
bool TracePoints(Pt k, Pt guide, Trace& t, Branches& branches, int j, Choice f, bool sortGH) {
    const double traceSlope = Slope(k, guide);
    const Crossings traceOnBase2 = LineMeetsEllipse({S2X, S2PlanY}, Base2A, Base2B, {k.x, k.y}, traceSlope);
    if (traceOnBase2.count == 0) return false;
    const bool first = f == FirstF || (f == LargerF && traceOnBase2.a.x > traceOnBase2.b.x);
    t.on2 = first ? traceOnBase2.a : traceOnBase2.b;
    const Crossings traceOnBase1 = LineMeetsEllipse({S1X, S1PlanY}, Base1A, Base1B, {t.on2.x, t.on2.y}, traceSlope);
    if (traceOnBase1.count == 0) return false;
    const bool gFirst = !sortGH || traceOnBase1.a.x < traceOnBase1.b.x;
    t.on1a = gFirst ? traceOnBase1.a : traceOnBase1.b;
    t.on1b = gFirst ? traceOnBase1.b : traceOnBase1.a;
    const double planSlope2 = Slope(t.on2, S2Plan);
    const double frontSlope2 = Slope({t.on2.x, BaseY}, S2Front);
    const double planSlope1a = Slope(t.on1a, S1Plan);
    const double planSlope1b = Slope(t.on1b, S1Plan);
    const Pt pointA = Meet(S2Plan, planSlope2, S1Plan, planSlope1b);
    const Pt pointB = Meet(S2Plan, planSlope2, S1Plan, planSlope1a);
    branches.planA[j] = pointA;
    branches.frontA[j] = PointAtX(S2Front, frontSlope2, pointA.x);
    branches.planB[j] = pointB;
    branches.frontB[j] = PointAtX(S2Front, frontSlope2, pointB.x);
    return true;
}

Construction Construct() {
    Construction f{};
    // The outline generators to the bases' ends on the base line.
    const double outline2Slope = Slope(S2Front, {S2X + Base2A, BaseY});
    f.outline1 = Meet(S2Front, outline2Slope, S1Front, Slope({S1X - Base1A, BaseY}, S1Front));
    f.outline2 = Meet(S2Front, outline2Slope, S1Front, Slope(S1Front, {S1X + Base1A, BaseY}));
    const double frontSlope = Slope(S2Front, S1Front);
    const double planSlope = Slope(S1Plan, S2Plan);
    f.k.x = PointAtY(S1Front, frontSlope, BaseY).x;
    f.k.y = PointAtX(S1Plan, planSlope, f.k.x).y;
    // The limiting traces touch the base of S1.
    const Crossings limitingTangents = EllipseTangentsFromPoint({S1X, S1PlanY}, Base1A, Base1B, {f.k.x, f.k.y});
    f.tangent1 = limitingTangents.a;
    f.tangent2 = limitingTangents.b;
    const double tangentSlope1 = Slope(f.k, f.tangent1);
    const double tangentSlope2 = Slope(f.k, f.tangent2);
    f.limit1 = LineMeetsEllipse({S2X, S2PlanY}, Base2A, Base2B, {f.tangent1.x, f.tangent1.y}, tangentSlope1).a;
    f.limit2 = LineMeetsEllipse({S2X, S2PlanY}, Base2A, Base2B, {f.tangent2.x, f.tangent2.y}, tangentSlope2).b;
    f.firstLimit = TangentPoint(f.tangent1.x, f.limit1.x, f.limit1.y);
    f.secondLimit = TangentPoint(f.tangent2.x, f.limit2.x, f.limit2.y);
    StorePoint(f.shown, 0, f.firstLimit);
    StorePoint(f.shown, PlanesShown + 1, f.secondLimit);
    // The planes shown, their guide points stepping along the chord.
    const Pt chordStep = ChordShare * (f.tangent2 - f.tangent1);
    Pt guide = f.tangent1;
    Trace t{f.limit1, {}, {}};
    for (int k = 1; k <= PlanesShown; ++k) {
        guide = guide + Advance[k - 1] * chordStep;
        TracePoints(f.k, guide, t, f.shown, k, k <= 2 ? FirstF : SecondF, false);
        f.planes[k] = t;
    }
    // The sweep of 99 traces from T1 by a step fixed by K'; the traces past
    // the second tangent miss the base of S1 and are not worked out.
    StorePoint(f.swept, 0, f.firstLimit);
    const Pt guideStep = {SweepStepShare * (f.k.x - SweepStepFrom.x), SweepStepShare * (f.k.y - SweepStepFrom.y)};
    guide = {f.tangent1.x + guideStep.x, f.tangent1.y + guideStep.y};
    for (int i = 1; i <= SweepLines; ++i) {
        if (!TracePoints(f.k, guide, t, f.swept, i, LargerF, true)) break;
        f.sweepCount = i;
        guide.x += guideStep.x;
        guide.y += guideStep.y;
    }
    const int n = f.sweepCount;
    f.swept.planB[n + 1] = f.swept.planA[n];
    f.swept.frontB[n + 1] = f.swept.frontA[n];
    return f;
}
const Construction Built = Construct();

// ------------------------------------------------------------- drawing
void DrawFigure();

void ConeBaseEllipse(double cx, double cy, double a, double b) { d.Arc({cx, cy}, a, b, 0, 0, FirstToFirst); }
// The dots of a point found (red), of a point on a base or a trace
// (hollow), of a vertex; a dot painted over.
void RedPointDot(Pt p) { d.Dots(ThinPen(Red), ColorBrush(Red), {p}); }
void HollowPointDot(Pt p) { d.Dots(ThinPen(Red), ColorBrush(White), {p}); }
void EraseDot(Pt p) { d.Dots(ErasingPen, ColorBrush(White), {p}); }
void ApexDot(Pt p) { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {p}, 2); }

void ConeApexLabels() {
    d.Labels(20, Times, Italic,
             {{{S2X, S2FrontY}, -17, -27, "S''"},
              {{S1X, S1FrontY}, 12, -5, "S''"},
              {{S2X, S2PlanY}, 5, -25, "S'"},
              {{S1X, S1PlanY}, 5, 5, "S'"}});
    d.Labels(14, Times, Regular,
             {{{S2X, S2FrontY}, -5, -17, "2"},
              {{S1X, S1FrontY}, 23, 5, "1"},
              {{S2X, S2PlanY}, 17, -15, "2"},
              {{S1X, S1PlanY}, 16, 15, "1"}});
}
void KLabels() { d.Labels(20, Times, Italic, {{{Built.k.x, BaseY}, -17, -22, "K''"}, {Built.k, -24, -12, "K'"}}); }
// The white erases may cross the labels of the vertices and of K: they are
// written again over their own ink.
void LabelsAgain() {
    SelectTextColour(BlackText);
    ConeApexLabels();
    KLabels();
}

// The steps of a limiting plane touching S1 along the generator to T,
// whose trace meets the base of S2 at E, and its point L of the line: 3-9
// for the first, 40-46 for the second.
void LimitingStep(int phase, Pt t, Pt e, const Pt3& limit) {
    switch (phase) {
    case 0:
        HollowPointDot(t);
        HollowPointDot(e);
        break;
    case 1:
        Select(ThinPen(Red));
        d.Line(Pt{S2X, S2PlanY}, Pt{e.x, e.y});
        HollowPointDot(e);
        ApexDot(S2Plan);
        break;
    case 2:
        d.Line(ThinPen(DarkGreen), Pt{e.x, e.y}, Pt{e.x, BaseY});
        Select(ThinPen(Red));
        d.Line(Pt{e.x, BaseY}, Pt{S2X, S2FrontY});
        HollowPointDot({e.x, BaseY});
        HollowPointDot(e);
        break;
    case 3:
        Select(ThinPen(Red));
        d.Line(Pt{S1X, S1PlanY}, Pt{t.x, t.y});
        HollowPointDot(t);
        ApexDot(S1Plan);
        break;
    case 4: RedPointDot({limit.x, limit.y}); break;
    case 5:
        Select(ThinPen(DarkGreen));
        d.Line(Pt{limit.x, limit.y}, Pt{limit.x, limit.z});
        RedPointDot({limit.x, limit.z});
        RedPointDot({limit.x, limit.y});
        break;
    default:
        Select(ErasingPen);
        d.Line(Pt{limit.x, limit.y}, Pt{limit.x, limit.z});
        d.Line(Pt{e.x, e.y}, Pt{e.x, BaseY});
        d.Line(Pt{e.x, BaseY}, Pt{S2X, S2FrontY});
        d.Line(Pt{S2X, S2PlanY}, Pt{e.x, e.y});
        d.Line(Pt{S1X, S1PlanY}, Pt{t.x, t.y});
        EraseDot({e.x, BaseY});
        EraseDot(t);
        EraseDot(e);
        EraseDot({limit.x, limit.z});
        EraseDot({limit.x, limit.y});
        DrawFigure();
        RedPointDot({Built.k.x, BaseY});
        RedPointDot(Built.k);
        RedPointDot({limit.x, limit.z});
        RedPointDot({limit.x, limit.y});
        LabelsAgain();
        break;
    }
}

// The red dots of point j of both branches in both views, and of points 0
// to last.
void SlotDotsOf(int j) {
    const Branches& shown = Built.shown;
    for (const Branch* branch : {&shown.planA, &shown.frontA, &shown.planB, &shown.frontB})
        marks.Dots(ThinPen(Red), ColorBrush(Red), {(*branch)[j]});
}
void SlotDots(int last) {
    for (int j = 0; j <= last; ++j) SlotDotsOf(j);
}

// The six steps of auxiliary plane k (1-5).
void PlaneStep(int k, int phase) {
    const Trace& t = Built.planes[k];
    const Branches& shown = Built.shown;
    const Pt kPlan = Built.k;
    switch (phase) {
    case 0:
        Select(ThinPen(Red));
        d.Line(kPlan, t.on2);
        HollowPointDot(t.on2);
        HollowPointDot(t.on1a);
        HollowPointDot(t.on1b);
        break;
    case 1:
        Select(ThinPen(Red));
        d.Line(Pt{S2X, S2PlanY}, t.on2);
        HollowPointDot(t.on2);
        break;
    case 2:
        d.Line(ThinPen(DarkGreen), t.on2, Pt{t.on2.x, BaseY});
        Select(ThinPen(Red));
        d.Line(Pt{t.on2.x, BaseY}, Pt{S2X, S2FrontY});
        HollowPointDot({t.on2.x, BaseY});
        HollowPointDot(t.on2);
        break;
    case 3:
        Select(ThinPen(Red));
        d.Line(Pt{S1X, S1PlanY}, t.on1a);
        d.Line(Pt{S1X, S1PlanY}, t.on1b);
        HollowPointDot(t.on1a);
        HollowPointDot(t.on1b);
        marks.Dots(ThinPen(Red), ColorBrush(Red), {shown.planA[k]});
        marks.Dots(ThinPen(Red), ColorBrush(Red), {shown.planB[k]});
        break;
    case 4:
        Select(ThinPen(DarkGreen));
        d.Line(shown.planA[k], shown.frontA[k]);
        d.Line(shown.planB[k], shown.frontB[k]);
        SlotDotsOf(k);
        break;
    default:
        Select(ErasingPen);
        d.Line(kPlan, t.on2);
        EraseDot(t.on2);
        EraseDot(t.on1a);
        EraseDot(t.on1b);
        Select(ErasingPen);
        d.Line(Pt{S2X, S2PlanY}, t.on2);
        d.Line(t.on2, Pt{t.on2.x, BaseY});
        d.Line(Pt{t.on2.x, BaseY}, Pt{S2X, S2FrontY});
        EraseDot({t.on2.x, BaseY});
        Select(ErasingPen);
        d.Line(Pt{S1X, S1PlanY}, t.on1a);
        d.Line(Pt{S1X, S1PlanY}, t.on1b);
        marks.Dots(ErasingPen, ColorBrush(White), {shown.planA[k]});
        marks.Dots(ErasingPen, ColorBrush(White), {shown.planB[k]});
        Select(ErasingPen);
        d.Line(shown.planA[k], shown.frontA[k]);
        d.Line(shown.planB[k], shown.frontB[k]);
        marks.Dots(ErasingPen, ColorBrush(White), {shown.frontA[k]});
        marks.Dots(ErasingPen, ColorBrush(White), {shown.frontB[k]});
        DrawFigure();
        RedPointDot({kPlan.x, BaseY});
        RedPointDot(kPlan);
        SlotDots(k);
        LabelsAgain();
        break;
    }
}

// The frontal curve is hidden from its point 0 to point 25.
constexpr int HiddenPoints = 25;

const TextLine MethodLines[] = {
    {492, 40, "Для  построения  линии  пересечения"},
    {460, 60, "конусов  используют  секущие  вспомога-"},
    {460, 80, "тельные  плоскости  общего  положения,"},
    {460, 100, "проходящие  через  вершины  конусов."},
};
const TextLine TracesLines[] = {
    {502, 130, "Горизонтальный след каждой плос-"},     {502, 150, "кости-посредника  проходит  через"},
    {502, 190, "и  пересекает  основания  обоих  ко-"}, {502, 210, "нусов.  Далее  находят  границы"},
    {502, 230, "возможного  положения  следов."},
};
// clang-format off
const TextLine PointsLines[] = {
    {501, 255, "Отмечаем точки пересечения  следа"},
    {501, 275, "вспомогательной  плоскости  с  ос-"},
    {501, 295, "нованиями  конусов  и  проводим"},
    {501, 315, "образующие,  по  которым  она"},
    {501, 335, "пересекает  конусы.  Точки  пере-"},
    {501, 355, "сечения  этих  образующих  –  точ-"},
    {501, 375, "ки  искомой  линии  пересечения."},
};
// clang-format on

const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true};
MORLIN_PAGE("10.13", MethodPage);

// The formula of the characteristic point, K = S1S2 (intersection) P1,
// a word space after "характерную  точку": each letter, sign and index
// after the ink before it, the indices close after their letters.  The
// Symbol face draws code page bytes: 0xC7 (written as the letter of that
// byte, "З") is the intersection sign, "P" the capital pi.
constexpr SetFont FormulaLetter = {FixedHeight(22), Times, Italic};
constexpr SetFont FormulaIndex = {FixedHeight(15), Times, Regular};
constexpr SetFont FormulaSign = {FixedHeight(24), Symbol, Regular};
// clang-format off
const SetLine TracesFormula[] = {
    {502, 170, BlackText, {{RunFont::Body, 0, "характерную  точку"},
                           {FormulaLetter, 5, "K = S"},
                           {FormulaIndex, 0.5, "1", 10},
                           {FormulaLetter, 3, "S"},
                           {FormulaIndex, 0.5, "2", 10},
                           {FormulaSign, 5, "З P", -3},
                           {FormulaIndex, 0.5, "1", 10}}},
};
// clang-format on

// The pages of the two steps: the item's number in blue, then its text in
// black.
const TextLine TracesNumber[] = {{480, 130, "1)"}};
const TextLine PointsNumber[] = {{480, 255, "2)"}};
const PageDescription TracesPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = TracesLines,
                                    .setsTextFontHeight = true,
                                    .heading = TracesNumber,
                                    .headingColour = BlueText,
                                    .setLines = TracesFormula};
const PageDescription PointsPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = PointsLines,
                                    .setsTextFontHeight = true,
                                    .heading = PointsNumber,
                                    .headingColour = BlueText};
MORLIN_PAGE("10.13", TracesPage);
MORLIN_PAGE("10.13", PointsPage);

}  // namespace

void Text10_13Page1() { PrintPage(MethodPage); }

void Text10_13Page2() { PrintPage(TracesPage); }

void Text10_13Page3() { PrintPage(PointsPage); }

namespace {

void DrawFigure() {
    Select(AxisPen);
    d.Line(Pt{12, S2PlanY}, Pt{395, S2PlanY});
    d.Line(Pt{S2X, 253}, Pt{S2X, 559});
    d.Line(Pt{182, S1PlanY}, Pt{S1X + Base1A, S1PlanY});
    d.Line(Pt{S1X, 301}, Pt{S1X, 535});
    Select(DashedPen(Blue));
    d.Line(Built.outline1, Built.outline2);
    d.Line(Built.outline1, Pt{S1X - Base1A, BaseY});
    d.Line(Built.outline2, Pt{S1X + Base1A, BaseY});
    ConeBaseEllipse(S1X, S1PlanY, Base1A, Base1B);
    Select(ThickPen(DarkBlue));
    d.Line(Built.outline1, Pt{S1X, S1FrontY});
    d.Line(Built.outline2, Pt{S1X, S1FrontY});
    d.Line(Pt{S2X, S2FrontY}, Built.outline1);
    d.Line(Built.outline2, Pt{S2X + Base2A, BaseY});
    d.Line(Pt{S2X - Base2A, BaseY}, Pt{S2X + Base2A, BaseY});
    d.Line(Pt{S2X - Base2A, BaseY}, Pt{S2X, S2FrontY});
    ConeBaseEllipse(S2X, S2PlanY, Base2A, Base2B);
    ApexDot(S2Plan);
    ApexDot(S1Plan);
}

void GivenCones() {
    SetCaption("10.13  Два  конуса");
    DrawFigure();
    SelectTextColour(BlackText);
    ConeApexLabels();
    Text10_13Page1();
    Text10_13Page2();
}

void PointK() {
    const Pt kPlan = Built.k;
    d.Line(ThinPen(DarkGreen), Pt{kPlan.x, BaseY}, kPlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(Pt{S1X, S1FrontY}, Pt{kPlan.x, BaseY});
    d.Line(Pt{S1X, S1PlanY}, kPlan);
    RedPointDot({kPlan.x, BaseY});
    RedPointDot(kPlan);
    ApexDot(S2Plan);
    ApexDot(S1Plan);
    KLabels();
}

void TangentsFromK() {
    const Pt kPlan = Built.k;
    d.Line(ErasingPen, Pt{kPlan.x, BaseY}, kPlan);
    Select(ThickPen(Teal));
    d.Line(kPlan, Built.limit1);
    d.Line(kPlan, Built.limit2);
    RedPointDot({kPlan.x, BaseY});
    RedPointDot(kPlan);
    LabelsAgain();
}

// Seven presses a limiting plane, LimitingStep's phases 0 to 6; six a
// plane shown, PlaneStep's phases 0 to 5.
constexpr int LimitingPhases = 7, PlanePhases = 6;

void FirstLimitingPlane() {
    const int phase = StepRepeat();
    LimitingStep(phase, Built.tangent1, Built.limit1, Built.firstLimit);
    if (phase == 0) Text10_13Page3();
}

void PlanesThroughVertices() {
    // PlanePhases presses a plane through a vertex, the planes from 1 on.
    const int press = StepRepeat();
    PlaneStep(press / PlanePhases + 1, press % PlanePhases);
}

void SecondLimitingPlane() {
    const int phase = StepRepeat();
    LimitingStep(phase, Built.tangent2, Built.limit2, Built.secondLimit);
    if (phase == LimitingPhases - 1) SlotDots(PlanesShown + 1);
}

void DenseSweep() {
    const Branches& swept = Built.swept;
    const int n = Built.sweepCount;
    Select(ThinPen(Red));
    d.Path(swept.planA.data(), n + 1);
    d.Path(swept.planB.data(), n + 2);
    d.Path(swept.frontA.data(), n + 1);
    d.Path(swept.frontB.data(), n + 2);
}

void CleanResult() {
    const Branches& swept = Built.swept;
    const int n = Built.sweepCount;
    ClearScreen();
    DrawFigure();
    Select(ThickPen(DarkBlue));
    d.Path(swept.planA.data(), n + 1);
    d.Path(swept.planB.data(), n + 2);
    d.Path(&swept.frontA[HiddenPoints], n + 1 - HiddenPoints);
    d.Path(&swept.frontB[HiddenPoints], n + 2 - HiddenPoints);
    Select(DashedPen(Blue));
    d.Path(swept.frontA.data(), HiddenPoints + 1);
    d.Path(swept.frontB.data(), HiddenPoints + 1);
    Select(AxisPen);
    d.Line(Pt{S2X, BaseY}, Pt{S2X, 81});
    d.Line(Pt{S1X, BaseY}, Pt{S1X, -4});
    SelectTextColour(BlackText);
    Text10_13Page1();
    Text10_13Page2();
    ConeApexLabels();
}

// The opening; the first limiting plane a phase a press; the planes
// shown, each PlanePhases presses; the second limiting plane; the sweep and
// the result.  Each group's first press closes the group before it.
constexpr StepRoutine Opening[] = {GivenCones, PointK, TangentsFromK};
constexpr StepRoutine FirstLimitingPhase[] = {FirstLimitingPlane};
constexpr StepRoutine PlanePhase[] = {PlanesThroughVertices};
constexpr StepRoutine SecondLimitingPhase[] = {SecondLimitingPlane};
constexpr StepRoutine Closing[] = {DenseSweep, CleanResult};
constexpr auto UpToPlanes = StepsWithRepeatedGroup<LimitingPhases>(Opening, FirstLimitingPhase, PlanePhase);
constexpr auto UpToSecondLimit = StepsWithRepeatedGroup<PlanesShown * PlanePhases - 1>(UpToPlanes, PlanePhase,
                                                                                       SecondLimitingPhase);
constexpr auto Drawn = StepsWithRepeatedGroup<LimitingPhases - 1>(UpToSecondLimit, SecondLimitingPhase, Closing);
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Illustration10_13() { RunStep(Steps); }

Pt3 cones_through_both_vertices::FirstLimitPoint() { return Built.firstLimit; }
Pt3 cones_through_both_vertices::SecondLimitPoint() { return Built.secondLimit; }
