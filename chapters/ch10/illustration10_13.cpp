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

namespace ill10_13 {
double LimitX = 0, LimitPlanY = 0, LimitFrontY = 0;
}  // namespace ill10_13

using namespace ill10_13;

namespace {

void SetUpFigure();
void DrawFigure();

// The drawing's free design points, scaled when drawn.
const View d(DesignUnits);
// The branches' marks stand about the whole device pixels of their points.
const View OnPixels(DesignUnitsOnPixels);

// E1, where the first limiting trace meets the base of S2.
Pt Limit1{};

// The semi-axes of the two bases (S1's, S2's); K, where S1S2 meets the
// plane of the bases (plan); the tangents from K' to the base of S1 and
// where the second of them meets the base of S2 (E2); the crossings of the
// outline generators in the front view.
double Base1A = 0, Base1B = 0, Base2A = 0, Base2B = 0;
Pt K{};
Pt Tangent1{}, Tangent2{}, Limit2{};
Pt Outline1{}, Outline2{};
// The trace of the plane shown last: the guide point it passes through
// (stepping along the chord between the tangent points), where it meets the
// base of S2 and the base of S1 (a, b).
Pt Guide{}, GuideStep{};
Pt TraceOn2{}, TraceOn1a{}, TraceOn1b{};

constexpr int SweepLines = 99;

constexpr double BaseY = 241;
constexpr double S1X = 270, S1FrontY = 11, S1PlanY = 418;  // S1'' = (270, 11), S1' = (270, 418)
constexpr double S2X = 211, S2FrontY = 88, S2PlanY = 406;  // S2'' = (211, 88), S2' = (211, 406)

// The line's two branches (A and B, on the generators of S1 through the
// trace's two points on its base), each in the plan and in the front view,
// design points drawn at their whole device pixels: point 0 on the first limiting plane, points 1 to 5
// on the five planes shown, point 6 on the second limiting plane; the sweep
// then writes points 1 to its count n, and B closes at n + 1 on A's last
// point.
constexpr int BranchRoom = SweepLines + 2;
using Branch = std::array<Pt, BranchRoom>;
Branch PlanA, FrontA, PlanB, FrontB;

Pt ChordStep{};       // d, the step between chord points
int SweepCount = 78;  // sweep lines that found their points

void ConeBaseEllipse(double cx, double cy, double a, double b) { d.EllipseArc({cx, cy}, a, b, 0, 0, FirstToFirst); }
void DotIn(double x, double y, Pen pen, Brush brush, double r) { d.Dots(pen, brush, {{x, y}}, r); }
void RedPointDot(double x, double y) { DotIn(x, y, ThinPen(Red), ColorBrush(Red), 3); }
void HollowPointDot(double x, double y) { DotIn(x, y, ThinPen(Red), ColorBrush(White), 3); }
void EraseDot(double x, double y) { DotIn(x, y, ThinPen(White), ColorBrush(White), 3); }
void ApexDot(double x, double y) { DotIn(x, y, ThinPen(DarkBlue), ColorBrush(DarkBlue), 2); }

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
void KLabels() { d.Labels(20, Times, Italic, {{{K.x, BaseY}, -17, -22, "K''"}, {K, -24, -12, "K'"}}); }
// The white erases may cross the labels of the vertices and of K: they are
// written again over their own ink.
void LabelsAgain() {
    SelectTextColour(BlackText);
    ConeApexLabels();
    KLabels();
}

void StorePoint(Branch& branch, int j, double x, double y) { branch[j] = {x, y}; }

// The point of the curve on a limiting plane touching S1 along the
// generator to T, whose trace meets the base of S2 at E.
void TangentPoint(double tX, double eX, double eY) {
    const double frontSlope1 = (S1FrontY - BaseY) / (S1X - tX);
    const double frontSlope2 = (BaseY - S2FrontY) / (eX - S2X);
    const Pt limitPoint = IntersectLines({S1X, S1FrontY}, frontSlope1, {S2X, S2FrontY}, frontSlope2);
    LimitX = limitPoint.x;
    LimitFrontY = limitPoint.y;
    const double planSlope2 = (S2PlanY - eY) / (S2X - eX);
    LimitPlanY = (LimitX - S2X) * planSlope2 + S2PlanY;
}
void StoreTangentPoint(int j) {
    StorePoint(PlanA, j, LimitX, LimitPlanY);
    StorePoint(FrontA, j, LimitX, LimitFrontY);
    StorePoint(PlanB, j, LimitX, LimitPlanY);
    StorePoint(FrontB, j, LimitX, LimitFrontY);
}

// The points of the trace through K' and P; F, G and H as chosen.  Returns
// false when the trace misses a base (its points are not computed).
enum Choice { FirstF, SecondF, LargerF };
bool TracePoints(int j, Choice f, bool sortGH) {
    const double traceSlope = (Guide.y - K.y) / (Guide.x - K.x);
    const Crossings traceOnBase2 = IntersectLineEllipse(S2X, S2PlanY, Base2A, Base2B, K.x, K.y, traceSlope);
    if (traceOnBase2.count == 0) return false;
    const bool first = f == FirstF || (f == LargerF && traceOnBase2.a.x > traceOnBase2.b.x);
    TraceOn2 = first ? traceOnBase2.a : traceOnBase2.b;
    const Crossings traceOnBase1 = IntersectLineEllipse(S1X, S1PlanY, Base1A, Base1B, TraceOn2.x, TraceOn2.y,
                                                        traceSlope);
    if (traceOnBase1.count == 0) return false;
    const bool gFirst = !sortGH || traceOnBase1.a.x < traceOnBase1.b.x;
    TraceOn1a = gFirst ? traceOnBase1.a : traceOnBase1.b;
    TraceOn1b = gFirst ? traceOnBase1.b : traceOnBase1.a;
    const double planSlope2 = (S2PlanY - TraceOn2.y) / (S2X - TraceOn2.x);
    const double frontSlope2 = (S2FrontY - BaseY) / (S2X - TraceOn2.x);
    const double planSlope1a = (S1PlanY - TraceOn1a.y) / (S1X - TraceOn1a.x);
    const double planSlope1b = (S1PlanY - TraceOn1b.y) / (S1X - TraceOn1b.x);
    const Pt pointA = IntersectLines({S2X, S2PlanY}, planSlope2, {S1X, S1PlanY}, planSlope1b);
    const double ax = pointA.x, ay = pointA.y;
    const Pt pointB = IntersectLines({S2X, S2PlanY}, planSlope2, {S1X, S1PlanY}, planSlope1a);
    const double bx = pointB.x, by = pointB.y;
    StorePoint(PlanA, j, ax, ay);
    StorePoint(FrontA, j, ax, S2FrontY + (ax - S2X) * frontSlope2);
    StorePoint(PlanB, j, bx, by);
    StorePoint(FrontB, j, bx, S2FrontY + (bx - S2X) * frontSlope2);
    return true;
}

// The steps of a limiting plane (T, E): 3-9 for the first, 40-46 for the
// second.
void LimitingStep(int phase, double tX, double tY, double eX, double eY) {
    switch (phase) {
    case 0:
        HollowPointDot(tX, tY);
        HollowPointDot(eX, eY);
        break;
    case 1:
        TangentPoint(tX, eX, eY);
        Select(ThinPen(Red));
        d.Line(Pt{S2X, S2PlanY}, Pt{eX, eY});
        HollowPointDot(eX, eY);
        ApexDot(S2X, S2PlanY);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        d.Line(Pt{eX, eY}, Pt{eX, BaseY});
        Select(ThinPen(Red));
        d.Line(Pt{eX, BaseY}, Pt{S2X, S2FrontY});
        HollowPointDot(eX, BaseY);
        HollowPointDot(eX, eY);
        break;
    case 3:
        Select(ThinPen(Red));
        d.Line(Pt{S1X, S1PlanY}, Pt{tX, tY});
        HollowPointDot(tX, tY);
        ApexDot(S1X, S1PlanY);
        break;
    case 4: RedPointDot(LimitX, LimitPlanY); break;
    case 5:
        Select(ThinPen(DarkGreen));
        d.Line(Pt{LimitX, LimitPlanY}, Pt{LimitX, LimitFrontY});
        RedPointDot(LimitX, LimitFrontY);
        RedPointDot(LimitX, LimitPlanY);
        break;
    default:
        Select(ThinPen(White));
        d.Line(Pt{LimitX, LimitPlanY}, Pt{LimitX, LimitFrontY});
        d.Line(Pt{eX, eY}, Pt{eX, BaseY});
        d.Line(Pt{eX, BaseY}, Pt{S2X, S2FrontY});
        d.Line(Pt{S2X, S2PlanY}, Pt{eX, eY});
        d.Line(Pt{S1X, S1PlanY}, Pt{tX, tY});
        EraseDot(eX, BaseY);
        EraseDot(tX, tY);
        EraseDot(eX, eY);
        EraseDot(LimitX, LimitFrontY);
        EraseDot(LimitX, LimitPlanY);
        DrawFigure();
        RedPointDot(K.x, BaseY);
        RedPointDot(K.x, K.y);
        RedPointDot(LimitX, LimitFrontY);
        RedPointDot(LimitX, LimitPlanY);
        LabelsAgain();
        break;
    }
}

void SlotDots(int last) {
    for (int j = 0; j <= last; ++j)
        for (const Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB})
            OnPixels.Dots(ThinPen(Red), ColorBrush(Red), {(*branch)[j]});
}

// The six steps of auxiliary plane k (1-5).
void PlaneStep(int k, int phase) {
    static const double Advance[5] = {1, 1, 2, 1.2, 0.9};
    switch (phase) {
    case 0:
        if (k == 1) {
            ChordStep = 0.15 * (Tangent2 - Tangent1);
            Guide = Tangent1;
        }
        Guide = Guide + Advance[k - 1] * ChordStep;
        TracePoints(k, k <= 2 ? FirstF : SecondF, false);
        Select(ThinPen(Red));
        d.Line(K, TraceOn2);
        HollowPointDot(TraceOn2.x, TraceOn2.y);
        HollowPointDot(TraceOn1a.x, TraceOn1a.y);
        HollowPointDot(TraceOn1b.x, TraceOn1b.y);
        break;
    case 1:
        Select(ThinPen(Red));
        d.Line(Pt{S2X, S2PlanY}, TraceOn2);
        HollowPointDot(TraceOn2.x, TraceOn2.y);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        d.Line(TraceOn2, Pt{TraceOn2.x, BaseY});
        Select(ThinPen(Red));
        d.Line(Pt{TraceOn2.x, BaseY}, Pt{S2X, S2FrontY});
        HollowPointDot(TraceOn2.x, BaseY);
        HollowPointDot(TraceOn2.x, TraceOn2.y);
        break;
    case 3:
        Select(ThinPen(Red));
        d.Line(Pt{S1X, S1PlanY}, TraceOn1a);
        d.Line(Pt{S1X, S1PlanY}, TraceOn1b);
        HollowPointDot(TraceOn1a.x, TraceOn1a.y);
        HollowPointDot(TraceOn1b.x, TraceOn1b.y);
        OnPixels.Dots(ThinPen(Red), ColorBrush(Red), {PlanA[k]});
        OnPixels.Dots(ThinPen(Red), ColorBrush(Red), {PlanB[k]});
        break;
    case 4:
        Select(ThinPen(DarkGreen));
        d.Line(PlanA[k], FrontA[k]);
        d.Line(PlanB[k], FrontB[k]);
        for (const Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB})
            OnPixels.Dots(ThinPen(Red), ColorBrush(Red), {(*branch)[k]});
        break;
    default:
        Select(ThinPen(White));
        d.Line(K, TraceOn2);
        EraseDot(TraceOn2.x, TraceOn2.y);
        EraseDot(TraceOn1a.x, TraceOn1a.y);
        EraseDot(TraceOn1b.x, TraceOn1b.y);
        Select(ThinPen(White));
        d.Line(Pt{S2X, S2PlanY}, TraceOn2);
        d.Line(TraceOn2, Pt{TraceOn2.x, BaseY});
        d.Line(Pt{TraceOn2.x, BaseY}, Pt{S2X, S2FrontY});
        EraseDot(TraceOn2.x, BaseY);
        Select(ThinPen(White));
        d.Line(Pt{S1X, S1PlanY}, TraceOn1a);
        d.Line(Pt{S1X, S1PlanY}, TraceOn1b);
        OnPixels.Dots(ThinPen(White), ColorBrush(White), {PlanA[k]});
        OnPixels.Dots(ThinPen(White), ColorBrush(White), {PlanB[k]});
        Select(ThinPen(White));
        d.Line(PlanA[k], FrontA[k]);
        d.Line(PlanB[k], FrontB[k]);
        OnPixels.Dots(ThinPen(White), ColorBrush(White), {FrontA[k]});
        OnPixels.Dots(ThinPen(White), ColorBrush(White), {FrontB[k]});
        DrawFigure();
        RedPointDot(K.x, BaseY);
        RedPointDot(K.x, K.y);
        SlotDots(k);
        LabelsAgain();
        break;
    }
}

// The sweep of 99 traces from T1 by a step fixed by K'; the traces past
// the second tangent miss the base of S1 and are not worked out.
void Sweep() {
    GuideStep.x = 0.01 * K.x;
    GuideStep.y = 0.01 * (K.y - 11);
    Guide.x = Tangent1.x + GuideStep.x;
    Guide.y = Tangent1.y + GuideStep.y;
    SweepCount = 0;
    for (int i = 1; i <= SweepLines; ++i) {
        if (!TracePoints(i, LargerF, true)) break;
        SweepCount = i;
        Guide.x += GuideStep.x;
        Guide.y += GuideStep.y;
    }
    const int n = SweepCount;
    PlanB[n + 1] = PlanA[n];
    FrontB[n + 1] = FrontA[n];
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
    {502, 502, 170, BlackText, {{RunFont::Body, 0, "характерную  точку"},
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

void SetUpFigure() {
    Base1A = 83, Base1B = 112;
    Base2A = 179, Base2B = 148;
    const Pt outline1 = IntersectLines({S2X, S2FrontY}, (BaseY - S2FrontY) / Base2A, {S1X, S1FrontY},
                                       (S1FrontY - BaseY) / Base1A);
    Outline1 = outline1;
    const Pt outline2 = IntersectLines({S2X, S2FrontY}, (BaseY - S2FrontY) / Base2A, {S1X, S1FrontY},
                                       -(S1FrontY - BaseY) / Base1A);
    Outline2 = outline2;
}

void DrawFigure() {
    Select(AxisPen);
    d.Line(Pt{12, 406}, Pt{395, 406});
    d.Line(Pt{211, 253}, Pt{211, 559});
    d.Line(Pt{182, 418}, Pt{353, 418});
    d.Line(Pt{270, 301}, Pt{270, 535});
    Select(DashedPen(Blue));
    d.Line(Outline1, Outline2);
    d.Line(Outline1, Pt{187, BaseY});
    d.Line(Outline2, Pt{353, BaseY});
    ConeBaseEllipse(S1X, S1PlanY, Base1A, Base1B);
    Select(ThickPen(DarkBlue));
    d.Line(Outline1, Pt{S1X, S1FrontY});
    d.Line(Outline2, Pt{S1X, S1FrontY});
    d.Line(Pt{S2X, S2FrontY}, Outline1);
    d.Line(Outline2, Pt{390, BaseY});
    d.Line(Pt{32, BaseY}, Pt{390, BaseY});
    d.Line(Pt{32, BaseY}, Pt{S2X, S2FrontY});
    ConeBaseEllipse(S2X, S2PlanY, Base2A, Base2B);
    ApexDot(S2X, S2PlanY);
    ApexDot(S1X, S1PlanY);
}

void GivenCones() {
    SetCaption("10.13  Два  конуса");
    for (Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB}) branch->fill({0, 0});
    SweepCount = 78;
    SetUpFigure();
    DrawFigure();
    SelectTextColour(BlackText);
    ConeApexLabels();
    Text10_13Page1();
    Text10_13Page2();
}

void PointK() {
    const double frontSlope = (S1FrontY - S2FrontY) / (S1X - S2X);
    const double planSlope = (S2PlanY - S1PlanY) / (S2X - S1X);
    K.x = (BaseY - S1FrontY) / frontSlope + S1X;
    K.y = (K.x - S1X) * planSlope + S1PlanY;
    Select(ThinPen(DarkGreen));
    d.Line(Pt{K.x, BaseY}, K);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(Pt{S1X, S1FrontY}, Pt{K.x, BaseY});
    d.Line(Pt{S1X, S1PlanY}, K);
    RedPointDot(K.x, BaseY);
    RedPointDot(K.x, K.y);
    ApexDot(S2X, S2PlanY);
    ApexDot(S1X, S1PlanY);
    KLabels();
}

void TangentsFromK() {
    const Crossings limitingTangents = EllipseTangentsFromPoint(S1X, S1PlanY, Base1A, Base1B, K.x, K.y);
    Tangent1 = limitingTangents.a;
    Tangent2 = limitingTangents.b;
    const double tangentSlope1 = (Tangent1.y - K.y) / (Tangent1.x - K.x);
    const double tangentSlope2 = (Tangent2.y - K.y) / (Tangent2.x - K.x);
    const Crossings limit1OnBase2 = IntersectLineEllipse(S2X, S2PlanY, Base2A, Base2B, Tangent1.x, Tangent1.y,
                                                         tangentSlope1);
    TraceOn2 = limit1OnBase2.a;
    const Crossings limit2OnBase2 = IntersectLineEllipse(S2X, S2PlanY, Base2A, Base2B, Tangent2.x, Tangent2.y,
                                                         tangentSlope2);
    Limit2 = limit2OnBase2.b;
    Select(ThinPen(White));
    d.Line(Pt{K.x, BaseY}, K);
    Select(ThickPen(Teal));
    d.Line(K, TraceOn2);
    d.Line(K, Limit2);
    RedPointDot(K.x, BaseY);
    RedPointDot(K.x, K.y);
    LabelsAgain();
    // E1 is kept apart: TraceOn2.x serves the planes' far points.
    Limit1 = TraceOn2;
}

// Seven presses a limiting plane, LimitingStep's phases 0 to 6.
constexpr int LimitingPhases = 7;

void FirstLimitingPlane() {
    const int phase = StepRepeat();
    LimitingStep(phase, Tangent1.x, Tangent1.y, Limit1.x, Limit1.y);
    if (phase == 0) Text10_13Page3();
    if (phase == LimitingPhases - 1) StoreTangentPoint(0);
}

void PlanesThroughVertices() {
    // Six presses a plane through a vertex, the planes from 1 on.
    const int press = StepRepeat();
    PlaneStep(press / 6 + 1, press % 6);
}

void SecondLimitingPlane() {
    const int phase = StepRepeat();
    LimitingStep(phase, Tangent2.x, Tangent2.y, Limit2.x, Limit2.y);
    if (phase == LimitingPhases - 1) {
        StoreTangentPoint(6);
        SlotDots(6);
    }
}

void DenseSweep() {
    Sweep();
    const int n = SweepCount;
    Select(ThinPen(Red));
    d.PointPath(PlanA.data(), n + 1);
    d.PointPath(PlanB.data(), n + 2);
    d.PointPath(FrontA.data(), n + 1);
    d.PointPath(FrontB.data(), n + 2);
}

void CleanResult() {
    const int n = SweepCount;
    ClearScreen();
    DrawFigure();
    Select(ThickPen(DarkBlue));
    d.PointPath(PlanA.data(), n + 1);
    d.PointPath(PlanB.data(), n + 2);
    d.PointPath(&FrontA[HiddenPoints], n + 1 - HiddenPoints);
    d.PointPath(&FrontB[HiddenPoints], n + 2 - HiddenPoints);
    Select(DashedPen(Blue));
    d.PointPath(FrontA.data(), HiddenPoints + 1);
    d.PointPath(FrontB.data(), HiddenPoints + 1);
    Select(AxisPen);
    d.Line(Pt{S2X, BaseY}, Pt{S2X, 81});
    d.Line(Pt{S1X, BaseY}, Pt{S1X, -4});
    SelectTextColour(BlackText);
    Text10_13Page1();
    Text10_13Page2();
    ConeApexLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCones, PointK, TangentsFromK, FirstLimitingPlane, FirstLimitingPlane, FirstLimitingPlane,
    FirstLimitingPlane, FirstLimitingPlane, FirstLimitingPlane, FirstLimitingPlane, PlanesThroughVertices, PlanesThroughVertices,
    PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices,
    PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices,
    PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices,
    PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices,
    PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, PlanesThroughVertices, SecondLimitingPlane, SecondLimitingPlane,
    SecondLimitingPlane, SecondLimitingPlane, SecondLimitingPlane, SecondLimitingPlane, SecondLimitingPlane, DenseSweep,
    CleanResult, nullptr
};
// clang-format on

}  // namespace

void Illustration10_13() { RunStep(Steps); }
