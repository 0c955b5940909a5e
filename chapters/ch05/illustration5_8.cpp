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
const View planCentred(CentredMarks, P, Projection::Plan), frontCentred(CentredMarks, P, Projection::Front);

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
// The redraws clear the picture up to the page, which begins this far
// right; the traces drawn again clear a box from this far left of and above
// A'' to this far right of and below the coincided A.
constexpr double PageX = 440;
constexpr double ClearLeftOfA = 20, ClearAboveA = 40, ClearRightOfACoincided = 50, ClearBelowACoincided = 20;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace.
double SlopeH0() { return plan.Slope(TracesMeet, HTraceEnd); }
double SlopeF0() { return front.Slope(TracesMeet, FTraceTop); }
double SlopeF0Turned() { return plan.Slope(TracesMeet, ACoincided); }
// The radius of A's turn into the horizontal plane about h0.
double RadiusOfA() { return Distance(Pt{P[A].x, P[A].z}, plan.Stored(TracesMeet)); }

// A point of the coincided plane carried back with the horizontal through
// it: the coincided N where the horizontal meets the coincided f0, N (N' on
// the axis, N'' at the point's height), the end of the horizontal (h' on
// the line of ends, h'' at the point's height) and the point restored.
struct CarriedPoint {
    Pt nCoincided;
    Pt3 n, hEnd, restored;
};
CarriedPoint CarriedBack(Pt coincided) {
    const double slopeH0 = SlopeH0();
    const Pt nCoincided = Meet(plan.Stored(TracesMeet), SlopeF0Turned(), coincided, slopeH0);
    // N' where the perpendicular to h0 through the coincided N meets the
    // axis; N'' above it on f0''.
    const double nX = PointAtY(nCoincided, -1 / slopeH0, AxisY).x;
    const double z = PointAtX(front.Stored(TracesMeet), SlopeF0(), nX).y;
    const Pt hEnd = Meet({nX, AxisY}, slopeH0, plan.Stored(HEndsLine), -1 / slopeH0);
    const Pt restored = Meet(coincided, -1 / slopeH0, hEnd, slopeH0);
    return {nCoincided, {nX, AxisY, z}, {hEnd.x, hEnd.y, z}, {restored.x, restored.y, z}};
}

// The cycles: whether they carry a pair, and the angle of the first point
// (in units of Pi; 0 for the ends of the diameters).
struct Cycle {
    bool pair;
    double angle;
};
// clang-format off
constexpr Cycle Cycles[CycleCount] = {{false, 0}, {false, 0}, {true, 0}, {true, 0.4},
                                      {true, 0.55}, {true, 0.825}, {true, 0.975}};
// clang-format on

// Cycle c's coincided point(s) on the circle, each carried back: the first
// two cycles take the ends of the diameter square to h0, the third the
// ends of the one along h0, the others a point at the cycle's angle and its
// mate on the horizontal through it.
void ConstructCycle(int c) {
    const Pt centre = plan.Stored(CircleCentre);
    if (c < 2) {
        const Crossings ends = PointsAlong(centre, -1 / SlopeH0(), CircleRadius);
        plan.Set(KCoincided(c), c == 0 ? ends.b : ends.a);
    } else if (c == 2) {
        const Crossings ends = PointsAlong(centre, SlopeH0(), CircleRadius);
        plan.Set(KCoincided(c), ends.a);
        plan.Set(MateCoincided(c), ends.b);
    } else {
        const double angle = Cycles[c].angle * Pi;
        plan.Set(KCoincided(c), centre + CircleRadius * Pt{std::cos(angle), std::sin(angle)});
        plan.Set(MateCoincided(c), LineMeetsCircle(centre, CircleRadius, plan.Stored(KCoincided(c)), SlopeH0()).b);
    }
    if (Cycles[c].pair) P[Mate(c)] = CarriedBack(plan.Stored(MateCoincided(c))).restored;
    const CarriedPoint k = CarriedBack(plan.Stored(KCoincided(c)));
    plan.Set(NCoincided(c), k.nCoincided);
    P[N(c)] = k.n;
    P[HEnd(c)] = k.hEnd;
    P[K(c)] = k.restored;
}

// The traces, A on f0'', A turned into the horizontal plane, the turned
// f0 through it, the circle's centre, and every cycle's points.
void Construct() {
    P[TracesMeet] = Pt3{TracesMeetX, AxisY, AxisY};
    P[HTraceEnd] = {HTraceEndX, AxisY + HTraceEndBelow, AxisY};
    P[FTraceTop] = {FTraceTopX, AxisY, AxisY - FTraceTopAbove};
    front.PointAtX(A, TracesMeet, SlopeF0(), P[TracesMeet].x - ALeftOfMeet);
    P[A].y = AxisY;
    plan.Set(ACoincided, LineMeetsCircle(plan.Stored(TracesMeet), RadiusOfA(), plan.Stored(A), -1 / SlopeH0()).b);
    plan.PointAtX(FTraceCoincidedEnd, TracesMeet, SlopeF0Turned(), P[ACoincided].x + FTraceCoincidedRun);
    plan.Set(CircleCentre, P[TracesMeet].x, AxisY + CircleCentreBelow);
    plan.Set(HEndsLine, P[TracesMeet].x, AxisY + HEndsLineBelow);
    for (int c = 0; c < CycleCount; ++c) ConstructCycle(c);
}

// The circle's samples for the ellipses, 0.008 Pi apart round the whole
// circle, each carried back: the ellipses of the circle's projections.
constexpr int EllipseSamples = 251;
constexpr double EllipseAngleStep = 0.008 * Pi;
struct Projections {
    Pt plan[EllipseSamples], front[EllipseSamples];
};
Projections CircleCarriedBack() {
    Projections r;
    const Pt centre = plan.Stored(CircleCentre);
    for (int i = 0; i < EllipseSamples; ++i) {
        const double t = i * EllipseAngleStep;
        const Pt3 k = CarriedBack(centre + CircleRadius * Pt{std::cos(t), std::sin(t)}).restored;
        r.plan[i] = {k.x, k.y};
        r.front[i] = {k.x, k.z};
    }
    return r;
}
const Projections& Ellipses() {
    static const Projections ellipses = CircleCarriedBack();
    return ellipses;
}

// The names: the traces' letters in italics with their index 0 below right,
// A in both views, A coincided and the coincided f0, each of these two with
// its bar.
const LabelInView TraceNames[] = {{&front, {FTraceTop, -40, -27, "f''"}}, {&plan, {HTraceEnd, -35, 6, "h'"}}};
const LabelInView TraceIndices[] = {{&front, {FTraceTop, -32, -17, "0"}}, {&plan, {HTraceEnd, -23, 17, "0"}}};
const LabelInView ANames[] = {{&front, {A, -6, -27, "A''"}}, {&plan, {A, 10, -22, "A'"}}};
const TableLabel ACoincidedName[] = {{ACoincided, 13, -8, "A"}};
const TableLabel FCoincidedName[] = {{FTraceCoincidedEnd, -40, -27, "f"}};
const TableLabel FCoincidedIndex[] = {{FTraceCoincidedEnd, -32, -17, "0"}};
// A bar over a name: its point, where it begins and ends across and how far
// down from the point it stands.
struct NameBar {
    int point;
    double from, to, down;
};
constexpr NameBar ACoincidedBar{ACoincided, 14, 25, -7}, FCoincidedBar{FTraceCoincidedEnd, -40, -27, -27};
void DrawBar(const NameBar& bar) { plan.LabelBar(bar.point, bar.from, bar.to, bar.down); }

void RedDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(Red), ColorBrush(Red), points, 3);
}
void OpenDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points, 3);
}

void FrontalBarTrace() { plan.Line(ThickPen(Teal), TracesMeet, FTraceCoincidedEnd); }
void FrontalBarLabel() {
    DrawBar(FCoincidedBar);
    plan.Labels(21, Times, Italic, FCoincidedName);
    plan.Labels(15, Times, Regular, FCoincidedIndex);
}
void TraceLines() {
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(DarkBlue), FTraceTop, TracesMeet);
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
    LabelsInViews(21, Times, Italic, TraceNames);
    LabelsInViews(15, Times, Regular, TraceIndices);
}

// The points cycle c restores (K, and its mate where the cycle carries a
// pair), red in the view, and their coincided points red in the plan.
void RestoredDots(int c, const View& planView, const View& frontView) {
    RedDots(planView, {K(c)});
    RedDots(frontView, {K(c)});
    if (Cycles[c].pair) {
        RedDots(planView, {Mate(c)});
        RedDots(frontView, {Mate(c)});
    }
    RedDots(planView, {KCoincided(c)});
    if (Cycles[c].pair) RedDots(planView, {MateCoincided(c)});
}

// The phases of a restoring cycle, a press each, the cycle being the time
// its group is run (StepRepeat): the coincided horizontal through K-bar to
// N-bar; N carried back from N-bar, and its link; h' and h'' through N; K
// (and its mate) carried back, and their links; the figure again with every
// point restored so far.
void CoincidedHorizontal() {
    const int c = StepRepeat();
    const bool pair = Cycles[c].pair;
    plan.Line(HorizontalPen, KCoincided(c), NCoincided(c));
    RedDots(plan, {KCoincided(c)});
    if (pair) RedDots(plan, {MateCoincided(c)});
    OpenDots(plan, {NCoincided(c)});
}
void PathOfN() {
    const int c = StepRepeat();
    plan.Line(PathPen, NCoincided(c), N(c));
    TwoViewLink(plan, front, N(c));
    OpenDots(plan, {N(c)});
    OpenDots(front, {N(c)});
    OpenDots(plan, {NCoincided(c)});
}
void HorizontalRestored() {
    const int c = StepRepeat();
    plan.Line(HorizontalPen, N(c), HEnd(c));
    front.Line(HorizontalPen, N(c), HEnd(c));
    OpenDots(plan, {N(c)});
    OpenDots(front, {N(c)});
}
void PathOfK() {
    const int c = StepRepeat();
    const bool pair = Cycles[c].pair;
    plan.Line(PathPen, KCoincided(c), K(c));
    TwoViewLink(plan, front, K(c));
    if (pair) {
        plan.Line(MateCoincided(c), Mate(c));
        TwoViewLink(plan, front, Mate(c));
    }
    RestoredDots(c, plan, front);
}
void RestoredSoFar() {
    const int c = StepRepeat();
    ClearUpToPage(PageX, 0);
    DrawPlaneTraces();
    FilledCircle();
    FrontalBarTrace();
    for (int restored = 0; restored <= c; ++restored) RestoredDots(restored, planCentred, frontCentred);
    FrontalBarLabel();
}

// The ellipses through the restored points, filled, then outlined.
void DrawEllipses() {
    Select(CirclePen);
    Select(CircleBrush);
    plan.Polygon(Ellipses().plan, PolygonOutline::NotDrawn);
    front.Polygon(Ellipses().front, PolygonOutline::NotDrawn);
    Select(CirclePen);
    plan.Path(Ellipses().plan);
    front.Path(Ellipses().front);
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
    LabelsInViews(21, Times, Italic, ANames);
    Text5_8Page2();
}

void CoincidedA() {
    Select(PathPen);
    plan.Arc(plan.Stored(TracesMeet), RadiusOfA(), SlopeF0Turned(), SlopeF0(), FirstToSecond);
    plan.Line(A, ACoincided);
    RedDots(plan, {ACoincided});
    RedDots(front, {A});
    RedDots(plan, {A});
    DrawBar(ACoincidedBar);
    plan.Labels(21, Times, Italic, ACoincidedName);
}

void CoincidedFrontalTrace() {
    FrontalBarTrace();
    RedDots(plan, {ACoincided});
    FrontalBarLabel();
}

void TracesAgain() {
    WhiteRect(P[A].x - ClearLeftOfA, P[A].z - ClearAboveA, P[ACoincided].x + ClearRightOfACoincided,
              P[ACoincided].y + ClearBelowACoincided);
    TraceLines();
    FrontalBarTrace();
}

void GivenCircle() {
    FilledCircle();
    Text5_8Page3();
}

// The coincided point that the first cycle starts from, alone.
void FirstCoincidedPoint() { RedDots(plan, {KCoincided(0)}); }

void EllipsesThroughPoints() {
    DrawEllipses();
    for (int c = 0; c < CycleCount; ++c) RestoredDots(c, planCentred, frontCentred);
}

void Answer() {
    ClearUpToPage(PageX, 0);
    DrawPlaneTraces();
    FrontalBarTrace();
    DrawEllipses();
    FilledCircle();
    FrontalBarLabel();
}

constexpr StepRoutine Opening[] = {Given,       PointAOfFrontalTrace, CoincidedA,         CoincidedFrontalTrace,
                                   TracesAgain, GivenCircle,          FirstCoincidedPoint};
constexpr StepRoutine EachCycle[] = {CoincidedHorizontal, PathOfN, HorizontalRestored, PathOfK, RestoredSoFar};
constexpr StepRoutine Closing[] = {EllipsesThroughPoints, Answer};
constexpr auto Steps = StepsWithRepeatedGroup<CycleCount>(Opening, EachCycle, Closing);

}  // namespace

void Illustration5_8() { RunStep(Steps); }
