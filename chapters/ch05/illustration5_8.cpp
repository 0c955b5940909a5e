// Illustration 5.8: coincidence used backwards.  The plane of the traces is
// turned about h0 into the horizontal plane; a circle drawn there is carried
// back point by point with horizontal lines of the plane, giving its two
// projections, ellipses.  Seven cycles restore twelve points, each cycle
// ending with a redraw of what has been restored; then 251 points give the
// ellipses and the final picture.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace coincidence_backwards {
PointTable<PointCount> P;
}  // namespace coincidence_backwards

using namespace coincidence_backwards;

namespace {

// Plans and the coincided plane in X/Y, front views in X/Z; the restored
// points' marks centred on their points as drawn (CentredMarks).
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View planCentred(CentredMarks, P, Projection::Plan);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 210, AxisRight = 420;
// The radius of the circle drawn in the coincided plane.
constexpr double CircleRadius = 66;

constexpr Pen HorizontalPen = ThickPen(Magenta);
constexpr Pen PathPen = ThickPen(Green);
constexpr Pen CirclePen = ThickPen(DarkBlue);
constexpr Brush CircleBrush = KhakiBrush;

// The given traces: where they meet on the axis, the end of h0' and the
// top of f0''; A on f0'' lies this far left of where the traces meet.
constexpr double TracesMeetX = 320;
constexpr double HTraceEndX = 110;
constexpr double HTraceEndBelow = 308;
constexpr double FTraceTopX = 100;
constexpr double FTraceTopAbove = 165;
constexpr double ALeftOfMeet = 66;
// The coincided f0 is drawn on 140 units past the coincided A; the circle's
// centre and the line the ends of the horizontals lie on stand under where
// the traces meet, this far below the axis.
constexpr double FTraceCoincidedRun = 140;
constexpr double CircleCentreBelow = 200;
constexpr double HEndsLineBelow = 385;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace.
double SlopeH0() { return plan.Slope(TracesMeet, HTraceEnd); }
double SlopeF0() { return front.Slope(TracesMeet, FTraceTop); }
double SlopeF0Turned() { return plan.Slope(TracesMeet, ACoincided); }
// The radius of A's turn into the horizontal plane about h0.
double RadiusOfA() { return Distance(Pt{P[A].x, P[A].z}, plan.Stored(TracesMeet)); }

// The traces, A on f0'', A turned into the horizontal plane, the turned
// f0 through it, and the circle's centre.
void Construct() {
    P[TracesMeet] = Pt3{TracesMeetX, AxisY, AxisY};
    P[HTraceEnd] = {HTraceEndX, AxisY + HTraceEndBelow, AxisY};
    P[FTraceTop] = {FTraceTopX, AxisY, AxisY - FTraceTopAbove};
    P[A].x = P[TracesMeet].x - ALeftOfMeet;
    P[A].y = AxisY;
    P[A].z = AxisY + (P[A].x - P[TracesMeet].x) * SlopeF0();
    plan.Set(ACoincided, LineMeetsCircle(plan.Stored(TracesMeet), RadiusOfA(), plan.Stored(A), -1 / SlopeH0()).b);
    plan.PointAtX(FTraceCoincidedEnd, TracesMeet, SlopeF0Turned(), P[ACoincided].x + FTraceCoincidedRun);
    plan.Set(CircleCentre, P[TracesMeet].x, AxisY + CircleCentreBelow);
    plan.Set(HEndsLine, P[TracesMeet].x, AxisY + HEndsLineBelow);
}

void RedDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(Red), ColorBrush(Red), points, 3);
}
void OpenDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points, 3);
}

void FrontalBarTrace() { plan.Line(ThickPen(Teal), TracesMeet, FTraceCoincidedEnd); }
void FrontalBarLabel() {
    plan.LabelBar(FTraceCoincidedEnd, -40, -27, -27);
    plan.Labels(21, Times, Italic, {{FTraceCoincidedEnd, -40, -27, "f"}});
    plan.Labels(15, Times, Regular, {{FTraceCoincidedEnd, -32, -17, "0"}});
}
void TraceLines() {
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Line(FTraceTop, TracesMeet);
    plan.PathTo(HTraceEnd);
}
void FilledCircle() {
    Select(CirclePen);
    Select(CircleBrush);
    plan.FilledEllipse(plan.Stored(CircleCentre), CircleRadius, CircleRadius);
}

// The axis and the traces of the plane with their names.
void DrawPlaneTraces() {
    TraceLines();
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic,
                {{front.Stored(FTraceTop), -40, -27, "f''"}, {plan.Stored(HTraceEnd), -35, 6, "h'"}});
    plan.Labels(15, Times, Regular, {{front.Stored(FTraceTop), -32, -17, "0"}, {plan.Stored(HTraceEnd), -23, 17, "0"}});
}

// Carries the coincided point k back: the coincided N, N (N' on the axis,
// N'' at K's height), the end of h' (h'' at K's height) and K itself.
void Restore(Pt k) {
    const double slopeH0 = SlopeH0();
    plan.Set(NCoincided, Meet(plan.Stored(TracesMeet), SlopeF0Turned(), k, slopeH0));
    P[N].x = P[NCoincided].x - (AxisY - P[NCoincided].y) * slopeH0;
    P[N].y = AxisY;
    P[K].z = P[N].z = AxisY + (P[N].x - P[TracesMeet].x) * SlopeF0();
    plan.Set(HEnd, Meet({P[N].x, AxisY}, slopeH0, plan.Stored(HEndsLine), -1 / slopeH0));
    P[HEnd].z = P[K].z;
    plan.Set(K, Meet(k, -1 / slopeH0, plan.Stored(HEnd), slopeH0));
}

// The cycles: whether they carry a pair, and the angle of the first point
// (in units of Pi; 0 for the ends of the diameters).
struct Cycle {
    bool pair;
    double angle;
};
// clang-format off
constexpr Cycle Cycles[] = {{false, 0}, {false, 0}, {true, 0}, {true, 0.4},
                            {true, 0.55}, {true, 0.825}, {true, 0.975}};
// clang-format on
// The number of points the cycles before cycle c restore.
constexpr int RestoredBefore(int c) {
    int n = 0;
    for (int i = 0; i < c; ++i) n += Cycles[i].pair ? 2 : 1;
    return n;
}
constexpr int CycleCount = sizeof Cycles / sizeof Cycles[0];

// Finds the coincided point(s) of the cycle and carries them back.
void ComputeCycle(int cycle) {
    const Cycle& cy = Cycles[cycle];
    const Pt centre = plan.Stored(CircleCentre);
    if (cycle < 2) {
        const Crossings ends = PointsAlong(centre, -1 / SlopeH0(), CircleRadius);
        plan.Set(KCoincided, cycle == 0 ? ends.b : ends.a);
    } else if (cycle == 2) {
        const Crossings ends = PointsAlong(centre, SlopeH0(), CircleRadius);
        plan.Set(KCoincided, ends.a);
        plan.Set(MateCoincided, ends.b);
    } else {
        plan.Set(KCoincided, centre + CircleRadius * Pt{std::cos(cy.angle * Pi), std::sin(cy.angle * Pi)});
        plan.Set(MateCoincided, LineMeetsCircle(centre, CircleRadius, plan.Stored(KCoincided), SlopeH0()).b);
    }
    if (cy.pair) {
        Restore(plan.Stored(MateCoincided));
        P[Mate] = P[K];
    }
    Restore(plan.Stored(KCoincided));
}

// Each restored point: on the circle, then its horizontal and frontal
// projections.
struct RestoredPoint {
    Pt coincided, plan, front;
};
// The circle's samples for the ellipses, 0.008 Pi apart round the whole
// circle.
constexpr int EllipseSamples = 251;
constexpr double EllipseAngleStep = 0.008 * Pi;
// What the cycles restore, for the redraws of later cycles, and the
// ellipses of the circle's projections, for the final picture.
struct Restoration {
    RestoredPoint points[RestoredBefore(CycleCount)];
    Pt planEllipse[EllipseSamples], frontEllipse[EllipseSamples];
};
// Carries every cycle's points and the ellipses' samples back once; the
// working entries K, N, HEnd and their coincided points are left as the
// last sample put them (each cycle computes its own again).
Restoration CarriedBack() {
    Restoration r;
    auto keep = [&](int j, int coincided, int restored) {
        r.points[j] = {plan.Stored(coincided), plan.Stored(restored), front.Stored(restored)};
    };
    for (int c = 0; c < CycleCount; ++c) {
        ComputeCycle(c);
        keep(RestoredBefore(c), KCoincided, K);
        if (Cycles[c].pair) keep(RestoredBefore(c) + 1, MateCoincided, Mate);
    }
    const Pt centre = plan.Stored(CircleCentre);
    for (int i = 0; i < EllipseSamples; ++i) {
        const double t = i * EllipseAngleStep;
        Restore(centre + CircleRadius * Pt{std::cos(t), std::sin(t)});
        r.planEllipse[i] = plan.Stored(K);
        r.frontEllipse[i] = front.Stored(K);
    }
    return r;
}
const Restoration& Restored() {
    static const Restoration restored = CarriedBack();
    return restored;
}

void DrawHorizontalBar(int cycle) {
    plan.Line(HorizontalPen, KCoincided, NCoincided);
    RedDots(plan, {KCoincided});
    if (Cycles[cycle].pair) RedDots(plan, {MateCoincided});
    OpenDots(plan, {NCoincided});
}

// Phase 1-5 of cycle c: the coincided horizontal, N's path, h' and h'', K's
// path, and the redraw with every point restored so far.
void CyclePhase(int cycle, int phase) {
    const bool pair = Cycles[cycle].pair;
    switch (phase) {
    case 1: DrawHorizontalBar(cycle); break;
    case 2:
        Select(PathPen);
        plan.Line(NCoincided, N);
        TwoViewLink(plan, front, N);
        OpenDots(plan, {N});
        OpenDots(front, {N});
        OpenDots(plan, {NCoincided});
        break;
    case 3:
        Select(HorizontalPen);
        plan.Line(N, HEnd);
        front.Line(N, HEnd);
        OpenDots(plan, {N});
        OpenDots(front, {N});
        break;
    case 4:
        Select(PathPen);
        plan.Line(KCoincided, K);
        TwoViewLink(plan, front, K);
        if (pair) {
            plan.Line(MateCoincided, Mate);
            TwoViewLink(plan, front, Mate);
        }
        RedDots(plan, {K});
        RedDots(front, {K});
        if (pair) {
            RedDots(plan, {Mate});
            RedDots(front, {Mate});
        }
        RedDots(plan, {KCoincided});
        if (pair) RedDots(plan, {MateCoincided});
        break;
    case 5: {
        ClearUpToPage(440, 0);
        DrawPlaneTraces();
        FilledCircle();
        FrontalBarTrace();
        for (int k = 0; k < RestoredBefore(cycle + 1); ++k) {
            const RestoredPoint& r = Restored().points[k];
            planCentred.Dots(ThinPen(Red), ColorBrush(Red), {r.coincided, r.plan, r.front}, 3);
        }
        FrontalBarLabel();
        break;
    }
    default: break;
    }
}

// The ellipses through the restored points, filled, then outlined.
void DrawEllipses() {
    Select(CirclePen);
    Select(CircleBrush);
    plan.Polygon(Restored().planEllipse, PolygonOutline::NotDrawn);
    front.Polygon(Restored().frontEllipse, PolygonOutline::NotDrawn);
    Select(CirclePen);
    plan.PointPath(Restored().planEllipse);
    front.PointPath(Restored().frontEllipse);
}

const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {525, 30, "Восстановить  проекции"},
    {460, 50, "окружности,  которая  принадле-"},
};
// The plane's Σ follows the words before it, the comma its ink.
// clang-format off
const SetLine Page1SetLines[] = {
    {460, 70, BlackText, {{RunFont::Body, 0, "жит плоскости"}, {SetFont(FixedHeight(23), Symbol, Regular), 5, "S", -2},
                          {RunFont::Body, 1, ",  заданной  следами."}}},
};
// clang-format on

const TextLine Page2Heading[] = {{460, 98, "Решение:"}, {465, 118, "1)"}};
const TextLine Page2Lines[] = {
    {488, 118, "Строим  совмещённое  положение"},
    {465, 138, "одного  из  следов  (например,  фрон-"},
    {465, 158, "тального)  по  любой  его  точке."},
};

const TextLine Page3Heading[] = {{465, 180, "2)"}};
// clang-format off
const TextLine Page3Lines[] = {
    {488, 180, "По  совмещённому  положению  фи-"},
    {465, 200, "гуры  (здесь  –  окружности)  восста-"},
    {465, 220, "навливаем  её  проекции  по  точкам"},
    {465, 240, "с  помощью  горизонталей  плоскости"},
    {465, 260, "(можно  было  бы  воспользоваться"},
    {465, 280, "и  фронталями)."},
};
// clang-format on

// The heading pieces in blue, then the rows in black.
constexpr COLORREF HeadingBlue = BlueText;

const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = HeadingBlue};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = HeadingBlue};
MORLIN_PAGE("5.8", Page1);
MORLIN_PAGE("5.8", Page2);
MORLIN_PAGE("5.8", Page3);

}  // namespace

void Text5_8Page1() { PrintPage(Page1); }
void Text5_8Page2() { PrintPage(Page2); }
void Text5_8Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   5.8  Способ  совмещения");
    Construct();
    DrawPlaneTraces();
    Text5_8Page1();
}

void PointAOfFrontalTrace() {
    TwoViewLink(PathPen, front, plan, A);
    RedDots(front, {A});
    RedDots(plan, {A});
    plan.Labels(21, Times, Italic, {{front.Stored(A), -6, -27, "A''"}, {plan.Stored(A), 10, -22, "A'"}});
    Text5_8Page2();
}

void CoincidedA() {
    Select(PathPen);
    plan.Arc(plan.Stored(TracesMeet), RadiusOfA(), SlopeF0Turned(), SlopeF0(), FirstToSecond);
    plan.Line(A, ACoincided);
    RedDots(plan, {ACoincided});
    RedDots(front, {A});
    RedDots(plan, {A});
    plan.LabelBar(ACoincided, 14, 25, -7);
    plan.Labels(21, Times, Italic, {{ACoincided, 13, -8, "A"}});
}

void CoincidedFrontalTrace() {
    FrontalBarTrace();
    RedDots(plan, {ACoincided});
    FrontalBarLabel();
}

void TracesAgain() {
    WhiteRect(P[A].x - 20, P[A].z - 40, P[ACoincided].x + 50, P[ACoincided].y + 20);
    TraceLines();
    FrontalBarTrace();
}

void GivenCircle() {
    FilledCircle();
    Text5_8Page3();
}

// The restoring cycles, a press a phase: six phases of the first (its
// phase 0 the coincided point alone), then five of each further cycle.
constexpr int FirstCyclePresses = 6;
constexpr int CyclePresses = FirstCyclePresses + 5 * (CycleCount - 1);
void CycleStep() {
    const int press = StepRepeat();
    const bool first = press < FirstCyclePresses;
    const int cycle = first ? 0 : 1 + (press - FirstCyclePresses) / 5;
    const int phase = first ? press : (press - FirstCyclePresses) % 5 + 1;
    if (press == 0 || (!first && phase == 1)) ComputeCycle(cycle);
    if (press == 0) RedDots(plan, {KCoincided});
    else CyclePhase(cycle, phase);
}

void Ellipses() {
    DrawEllipses();
    for (const RestoredPoint& r : Restored().points)
        planCentred.Dots(ThinPen(Red), ColorBrush(Red), {r.coincided, r.plan, r.front}, 3);
}

void Answer() {
    ClearUpToPage(440, 0);
    DrawPlaneTraces();
    FrontalBarTrace();
    DrawEllipses();
    FilledCircle();
    FrontalBarLabel();
}

const StepRoutine Steps[] = {
    Given,       PointAOfFrontalTrace,
    CoincidedA,  CoincidedFrontalTrace,
    TracesAgain, GivenCircle,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    Ellipses,    Answer,
};
static_assert(sizeof Steps / sizeof Steps[0] == 6 + CyclePresses + 2,
              "six steps, the cycles' presses, two closing ones");

}  // namespace

void Illustration5_8() { RunStep(Steps); }
