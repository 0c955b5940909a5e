// Illustration 1.12, the plane on the two-view drawing.
//
//   figure A: a plane by three points, by a line and a point, by two
//     parallel and by two intersecting lines, and as a tinted triangle;
//   figure B: the plane Σ by its traces, in a spatial sketch beside a
//     three-view and then a two-view drawing, the horizontal and frontal
//     traces singled out with a point on each;
//   figure C: the traces of a plane Ω in another position;
//   figure D: eight pairs of traces, on the last step.
//
// Each figure keeps its points in design units in a table of its own.  The
// sketch and the traces of figures B and C share the window's plane (X, Y);
// a point of the drawing with two projections keeps the y of its frontal
// projection as its z, seen through the front view.
#include <initializer_list>
#include <utility>
#include <iterator>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The origin of the drawing of figures B and C.
constexpr Pt DrawingOrigin{180, 340};
constexpr double DrawingAxisY = DrawingOrigin.y;

// Figure A: the triangle ABC, the line m through A and B (its ends past
// them and its middle for the name), n through C parallel to m (the ends of
// its plan and its front view), k through C and B; each point with its plan
// and front projections on the axis at design y 260.
namespace FigureA {
// clang-format off
enum : int { A, B, C, MPastA, MPastB, MMiddle, NPlanEnd1, NPlanEnd2, NFrontEnd1, NFrontEnd2, KPastC, KPastB,
             KMiddle, PointCount };
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 260;
// The lines' names in both views, 21-unit italics.
constexpr TableLabel MPlanName{MMiddle, 20, 2, "m'"}, MFrontName{MMiddle, 20, -10, "m''"};
constexpr TableLabel NPlanName{NPlanEnd1, 20, 2, "n'"}, NFrontName{NFrontEnd1, 20, -10, "n''"};
constexpr TableLabel KPlanName{KMiddle, 5, 2, "k'"}, KFrontName{KMiddle, 15, -10, "k''"};
// A, B and C in both views (21-unit italics), each point's plan and front.
const LabelInView TriangleNames[] = {{&plan, {A, -27, -5, "A'"}}, {&front, {A, -28, -15, "A''"}},
                                     {&plan, {B, -25, 0, "B'"}},  {&front, {B, 0, -25, "B''"}},
                                     {&plan, {C, 12, -12, "C'"}}, {&front, {C, 14, -5, "C''"}}};
}  // namespace FigureA
// Figure B: the plane Σ, in the sketch by its points on the axes X, Z and Y
// with the dotted runs of its traces past them, on the drawing by its traces
// through the points on Y, X, Z and the folded Y (the horizontal trace
// TraceOnY-TraceOnX, the frontal TraceOnX-TraceOnZ, the profile
// TraceOnZ-TraceOnProfileY) with their dotted runs, and the points A on the
// horizontal trace and B on the frontal (their other projections on the
// axis).
namespace FigureB {
// clang-format off
enum : int { SigmaOnX = SketchEntryCount, SigmaOnZ, SigmaOnY, SketchBeyondXFromZ, SketchBeyondXFromY,
             SketchBeyondZFromX, SketchBeyondZFromY, SketchBeyondYFromX, SketchBeyondYFromZ, TraceOnY, TraceOnX, TraceOnZ,
             TraceOnProfileY, BeyondYFromX, BeyondXFromY, BeyondXFromZ, BeyondZFromX, BeyondZFromProfileY,
             BeyondProfileYFromZ, TwoViewTraceOnY, TwoViewTraceOnX, TwoViewTraceOnZ, TwoViewBeyondXFromY,
             TwoViewBeyondXFromZ, B, A, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The names: the numbers of Σ's points on the sketch's axes (14 units
// upright), A and B in both views (21-unit italics).
constexpr TableLabel SigmaPointNumbers[] = {{SigmaOnX, -4, -17, "1"}, {SigmaOnY, 7, -15, "2"}, {SigmaOnZ, 8, -5, "3"}};
constexpr TableLabel APlanName{A, -25, -5, "A'"}, AFrontName{A, -12, -22, "A''"};
constexpr TableLabel BPlanName{B, -10, 5, "B'"}, BFrontName{B, -28, -12, "B''"};
}  // namespace FigureB
// Figure C: the plane Ω, in the sketch by its points on X and Y, its top
// corner and a fourth corner (the corners of its tinted quadrilateral) and
// where its letter stands; on the drawing by its traces (horizontal from the
// point on Y to the point on X, frontal from there to its end, profile from
// the folded Y to its end) and the points M and N.
namespace FigureC {
// clang-format off
enum : int { OmegaOnX = SketchEntryCount, OmegaOnY, OmegaTop, OmegaCorner, OmegaLetter, TraceOnY, TraceOnX, FTraceEnd,
             TraceOnProfileY, PTraceEnd, TwoViewTraceOnY, TwoViewTraceOnX, TwoViewFTraceEnd, M, N, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The numbers of Ω's points in the sketch (14 units) and of its traces'
// points on the drawing (16 units), upright.
constexpr TableLabel SketchNumbers[] = {{OmegaOnX, -2, 5, "1"}, {OmegaOnY, -3, 5, "2"}};
constexpr TableLabel TraceNumbers[] = {{TraceOnProfileY, -2, 4, "2"}, {TraceOnX, -3, 5, "1"}, {TraceOnY, -15, -8, "2"}};
// M and N in both views (20-unit italics).
const LabelInView MAndNNames[] = {{&d, {M, -25, 2, "M'"}},
                                  {&front, {M, -10, -22, "M''"}},
                                  {&d, {N, -5, 5, "N'"}},
                                  {&front, {N, 5, -20, "N''"}}};
}  // namespace FigureC

// ------------------------------------------------------------- figure A
// The triangle ABC: x, the plan's depth below the axis, the front's height
// above it.
constexpr Pt3 TriangleABC[] = {{80, 90, 120}, {200, 250, 170}, {270, 120, 60}};

// The line m runs past A and past B by these shares of AB, k past C and
// past B by this share of CB; n runs NHalfLength either way from C in each
// view.
constexpr double MPastAShare = 0.4, MPastBShare = 0.3, KPastShare = 0.3, NHalfLength = 100;

// Entry i on the line ab, the share t of ab past a.
void PastEntry(int i, int a, int b, double t) {
    using namespace FigureA;
    P[i] = P[a] + t * (P[a] - P[b]);
}
// Entry i halfway between a and b, in both projections.
void MiddleEntry(int i, int a, int b) {
    using namespace FigureA;
    P[i] = 0.5 * (P[a] + P[b]);
}

void ComputeFigureA() {
    using namespace FigureA;
    for (int k = A; k <= C; ++k) P[k] = {TriangleABC[k].x, AxisY + TriangleABC[k].y, AxisY - TriangleABC[k].z};
    PastEntry(MPastA, A, B, MPastAShare);
    PastEntry(MPastB, B, A, MPastBShare);
    MiddleEntry(MMiddle, MPastA, MPastB);
    // n through C parallel to m: its ends along the slope of A and B in each view.
    const Crossings nPlanEnds = PointsAlong(plan.Stored(C), plan.Slope(A, B), NHalfLength);
    plan.Set(NPlanEnd1, nPlanEnds.a);
    plan.Set(NPlanEnd2, nPlanEnds.b);
    const Crossings nFrontEnds = PointsAlong(front.Stored(C), front.Slope(A, B), NHalfLength);
    front.Set(NFrontEnd1, nFrontEnds.a);
    front.Set(NFrontEnd2, nFrontEnds.b);
    PastEntry(KPastC, C, B, KPastShare);
    PastEntry(KPastB, B, C, KPastShare);
    MiddleEntry(KMiddle, KPastC, KPastB);
}

void AxisA() { FigureA::plan.ProjectionAxis(FigureA::AxisY, 380); }

void MarksA() {
    using namespace FigureA;
    Select(ColorBrush(DarkBlue));
    for (int k : {A, B, C}) {
        plan.Dot(k);
        front.Dot(k);
    }
}

void LabelsOfTriangleABC() {
    using namespace FigureA;
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Regular, {FreeLabel{{0, AxisY}, 20, -25, "X"}});
    LabelsInViews(21, Times, Italic, TriangleNames);
}

// Both projections of the line from entry a to entry b.
void TwoViewLine(int a, int b) {
    FigureA::plan.Line(a, b);
    FigureA::front.Line(a, b);
}

void PlaneByThreePoints() {
    using namespace FigureA;
    SetCaption("   1.12  Плоскость  на  эпюре");
    ComputeFigureA();
    AxisA();
    Select(ThinPen(Green));
    for (int k = 0; k < 3; ++k) TwoViewLink(front, plan, k);
    Select(ThinPen(DarkBlue));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
}

void ThreePointsWithoutLinks() {
    ClearScreen();
    AxisA();
    Select(ThinPen(DarkBlue));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
    Text1_12Page2();
}

void LineMThroughAB() {
    using namespace FigureA;
    Select(ThickPen(DarkBlue));
    TwoViewLine(MPastA, MPastB);
    plan.Labels(21, Times, Italic, {MPlanName});
    front.Labels(21, Times, Italic, {MFrontName});
}

// n through C parallel to m (its slopes those of A and B), with the pen
// LineMThroughAB left selected.
void ParallelNThroughC() {
    using namespace FigureA;
    plan.Line(NPlanEnd1, NPlanEnd2);
    front.Line(NFrontEnd1, NFrontEnd2);
    plan.Labels(21, Times, Italic, {NPlanName});
    front.Labels(21, Times, Italic, {NFrontName});
}

// k through C and B, again with the pen of LineMThroughAB.
void IntersectingLineK() {
    using namespace FigureA;
    TwoViewLine(KPastC, KPastB);
    plan.Labels(21, Times, Italic, {KPlanName});
    front.Labels(21, Times, Italic, {KFrontName});
}

void TintedTriangle() {
    using namespace FigureA;
    ClearScreen();
    AxisA();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
    Text1_12Page3();
}

// ------------------------------------------------------ figures B and C
// The sketch's axes: Z SketchZLength up from O, Y 48 down and right.
constexpr double SketchZLength = 80;
void SetFrame(const View& d) {
    SetSketchOrigin(d);
    OffsetEntry(d, SketchZ, SketchO, 0, -SketchZLength);
    OffsetEntry(d, SketchY, SketchO, 48, 48);
}

// The distance of entry i from the sketch's origin.
double FromO(const View& d, int i) { return Distance(d.Stored(i), d.Stored(SketchO)); }

void SketchAxes(const View& d) {
    d.Line(ThinPen(Black), SketchO, SketchX);
    d.Line(ThinPen(Black), SketchO, SketchZ);
    d.Line(ThinPen(Black), SketchO, SketchY);
}
void DrawingAxisX(const View& d, double right) {
    d.Line(ThinPen(Black), DrawingOrigin - Pt{170, 0}, DrawingOrigin + Pt{right, 0});
}

void SketchLetters(const View& d) {
    SelectTextColour(BlackText);
    d.Labels(14, Times, Regular, {{SketchX, -10, -5, "X"}, {SketchZ, -3, -15, "Z"}, {SketchY, 2, 2, "Y"}});
}
void PlaneLetterAt(const View& d, int e, const char* name) { d.Labels(21, Symbol, Regular, {{e, -20, -30, name}}); }

// The triangle of Σ in the sketch, outlined thick dark blue and tinted.
void SketchTriangle() {
    using namespace FigureB;
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon({SigmaOnX, SigmaOnZ, SigmaOnY});
}

// Σ cuts the sketch's axes X, Z and Y at SigmaOnX, SigmaOnZ and SigmaOnY of
// their lengths; each of its traces runs TraceOverhang of its length past
// both ends.  On the drawing X and Z take the sketch's lengths DrawingScale
// times, Y (on the plan) PlanYScale times and on the profile ProfileYScale
// times.
constexpr double SigmaOnXAxis = 0.6, SigmaOnZAxis = 0.7, SigmaOnYAxis = 0.5, TraceOverhang = 0.25;
constexpr double DrawingScale = 2.5, PlanYScale = 4, ProfileYScale = 4.15;
// The two-view drawing stands TwoViewShift to the right of the three-view
// one; A stands this share of its horizontal trace from its point on X.
constexpr double TwoViewShift = 30, AOnHorizontalTrace = 0.8;

void ComputeSigma() {
    using namespace FigureB;
    SetFrame(d);
    d.PointAt(SigmaOnX, SketchO, SketchX, SigmaOnXAxis);
    d.PointAt(SigmaOnZ, SketchO, SketchZ, SigmaOnZAxis);
    d.PointAt(SigmaOnY, SketchO, SketchY, SigmaOnYAxis);
    d.PointAt(SketchBeyondXFromZ, SigmaOnX, SigmaOnZ, -TraceOverhang);
    d.PointAt(SketchBeyondXFromY, SigmaOnX, SigmaOnY, -TraceOverhang);
    d.PointAt(SketchBeyondZFromX, SigmaOnZ, SigmaOnX, -TraceOverhang);
    d.PointAt(SketchBeyondZFromY, SigmaOnZ, SigmaOnY, -TraceOverhang);
    d.PointAt(SketchBeyondYFromX, SigmaOnY, SigmaOnX, -TraceOverhang);
    d.PointAt(SketchBeyondYFromZ, SigmaOnY, SigmaOnZ, -TraceOverhang);
    const double reachY = FromO(d, SigmaOnY);
    const Pt o = d.Stored(SketchO);
    d.Set(TraceOnY, DrawingOrigin + Pt{0, PlanYScale * reachY});
    d.Set(TraceOnX, DrawingOrigin + Pt{DrawingScale * (P[SigmaOnX].x - o.x), 0});
    d.Set(TraceOnZ, DrawingOrigin + Pt{0, DrawingScale * (P[SigmaOnZ].y - o.y)});
    d.Set(TraceOnProfileY, DrawingOrigin + Pt{ProfileYScale * reachY, 0});
    d.PointAt(BeyondYFromX, TraceOnY, TraceOnX, -TraceOverhang);
    d.PointAt(BeyondXFromY, TraceOnX, TraceOnY, -TraceOverhang);
    d.PointAt(BeyondXFromZ, TraceOnX, TraceOnZ, -TraceOverhang);
    d.PointAt(BeyondZFromX, TraceOnZ, TraceOnX, -TraceOverhang);
    d.PointAt(BeyondZFromProfileY, TraceOnZ, TraceOnProfileY, -TraceOverhang);
    d.PointAt(BeyondProfileYFromZ, TraceOnProfileY, TraceOnZ, -TraceOverhang);
    // The two-view drawing: the three-view one's traces on the plan and the
    // front and their dotted runs past X, moved TwoViewShift to the right.
    for (auto [from, to] : {std::pair{TraceOnY, TwoViewTraceOnY},
                            {TraceOnX, TwoViewTraceOnX},
                            {TraceOnZ, TwoViewTraceOnZ},
                            {BeyondXFromY, TwoViewBeyondXFromY},
                            {BeyondXFromZ, TwoViewBeyondXFromZ}}) {
        P[to] = P[from] + Pt3{TwoViewShift, 0, 0};
    }
    // A on the horizontal trace, its front on the axis; B halfway along the
    // frontal trace, its plan on the axis.
    P[A] = FromProjection(PointAt(d.Stored(TwoViewTraceOnX), d.Stored(TwoViewTraceOnY), AOnHorizontalTrace),
                          Projection::Plan, DrawingAxisY);
    P[B] = FromProjection(Midpoint(d.Stored(TwoViewTraceOnX), d.Stored(TwoViewTraceOnZ)), Projection::Front,
                          DrawingAxisY);
}

void SigmaInSketchAndThreeViews() {
    using namespace FigureB;
    ComputeSigma();
    ClearScreen();
    SketchTriangle();
    d.Path({TraceOnY, TraceOnX, TraceOnZ, TraceOnProfileY});
    Select(DottedPen(Blue));
    for (auto [a, b] : {std::pair{SketchBeyondXFromZ, SigmaOnX},
                        {SketchBeyondXFromY, SigmaOnX},
                        {SketchBeyondZFromX, SigmaOnZ},
                        {SketchBeyondZFromY, SigmaOnZ},
                        {SketchBeyondYFromX, SigmaOnY},
                        {SketchBeyondYFromZ, SigmaOnY},
                        {BeyondYFromX, TraceOnY},
                        {BeyondXFromY, TraceOnX},
                        {BeyondXFromZ, TraceOnX},
                        {BeyondZFromX, TraceOnZ},
                        {BeyondZFromProfileY, TraceOnZ},
                        {BeyondProfileYFromZ, TraceOnProfileY}}) {
        d.Line(DottedPen(Blue), a, b);
    }
    DrawingAxes(d, DrawingOrigin);
    SketchAxes(d);
    d.Dots(ThinPen(Red), ColorBrush(Red), {SigmaOnX, SigmaOnZ, SigmaOnY, TraceOnY, TraceOnX, TraceOnZ, TraceOnProfileY},
           2);
    SketchLetters(d);
    DrawingAxisNames(d, DrawingOrigin, true);
    d.Labels(14, Times, Regular, SigmaPointNumbers);
    d.Labels(
        16, Times, Regular,
        {{TraceOnY, -13, -5, "2"}, {TraceOnZ, 10, -9, "3"}, {TraceOnX, -4, -21, "1"}, {TraceOnProfileY, 2, -18, "2"}});
    PlaneLetterAt(d, SigmaOnX, "S");
    Text1_12Page4();
}

// The marks of the two vanishing points, on the two-view drawing and in the
// sketch: the figure sets them VanishingMarkShift to the right of the points.
constexpr Pt VanishingMarkShift{1, 0};
void VanishingMarks(Pen pen, Brush brush) {
    using namespace FigureB;
    d.Dots(pen, brush, {d.Stored(TwoViewTraceOnX) + VanishingMarkShift, d.Stored(SigmaOnX) + VanishingMarkShift}, 2);
}

void SigmaOnTwoViews() {
    using namespace FigureB;
    ClearScreen();
    SketchTriangle();
    d.Path({TwoViewTraceOnY, TwoViewTraceOnX, TwoViewTraceOnZ});
    Select(DottedPen(Blue));
    d.Line(DottedPen(Blue), TwoViewBeyondXFromY, TwoViewTraceOnX);
    d.Line(DottedPen(Blue), TwoViewBeyondXFromZ, TwoViewTraceOnX);
    DrawingAxisX(d, 150);
    SketchAxes(d);
    VanishingMarks(ThinPen(Red), ColorBrush(Red));
    SketchLetters(d);
    DrawingAxisNames(d, DrawingOrigin, false);
    PlaneLetterAt(d, SigmaOnX, "S");
    Text1_12Page4();
}

// A trace of Σ (its end on the drawing, its end in the sketch, its dotted
// run past the axis X on the drawing): the horizontal or the frontal one.
struct SigmaTrace {
    int end, sketchEnd, dotted;
};
constexpr SigmaTrace HorizontalOfSigma{FigureB::TwoViewTraceOnY, FigureB::SigmaOnY, FigureB::TwoViewBeyondXFromY};
constexpr SigmaTrace FrontalOfSigma{FigureB::TwoViewTraceOnZ, FigureB::SigmaOnZ, FigureB::TwoViewBeyondXFromZ};

// A trace singled out in red, then its projection on the
// axis, then the highlight undone.
void SingleOut(const SigmaTrace& trace) {
    using namespace FigureB;
    d.Line(ThickPen(Red), trace.end, TwoViewTraceOnX);
    d.Line(ThickPen(Red), SigmaOnX, trace.sketchEnd);
    d.Line(DottedPen(Red), trace.dotted, TwoViewTraceOnX);
}
// The trace's projection on the axis X of the drawing runs from the
// vanishing point AxisRunPastTrace past the trace's end; its piece on the
// sketch's axis X from Σ's point to O.
constexpr double AxisRunPastTrace = 70;
void ProjectionOnAxis(const SigmaTrace& trace) {
    using namespace FigureB;
    d.Line(ThickPen(Red), d.Stored(TwoViewTraceOnX), Pt{P[trace.end].x + AxisRunPastTrace, DrawingAxisY});
    d.Line(ThickPen(Red), Pt{P[SigmaOnX].x, P[SketchO].y}, d.Stored(SketchO));
    d.Line(DottedPen(Red), Pt{P[trace.dotted].x, DrawingAxisY}, d.Stored(TwoViewTraceOnX));
}
// The red piece of the sketch's axis lies inside the sketch triangle, so
// refilling the triangle covers it; only the piece on the drawing's axis is
// painted white.
void UndoHighlight(const SigmaTrace& trace) {
    using namespace FigureB;
    SketchTriangle();
    d.Line(trace.end, TwoViewTraceOnX);
    d.Line(DottedPen(Blue), trace.dotted, TwoViewTraceOnX);
    d.Line(ThickPen(White), d.Stored(TwoViewTraceOnX), Pt{P[trace.end].x + AxisRunPastTrace, DrawingAxisY});
    Select(ThinPen(White));
    d.Line(ThinPen(White), Pt{P[trace.dotted].x, DrawingAxisY}, d.Stored(TwoViewTraceOnX));
    DrawingAxisX(d, 150);
    SketchAxes(d);
}

// A trace's name and the equal trace after it ("h'0(S) = h0(S)"): the
// second name's pieces move together until its ink stands a word space
// after the ink of the first name's plane.
constexpr InkRoom TraceNameSpace{5};

void HorizontalTrace() {
    using namespace FigureB;
    SingleOut(HorizontalOfSigma);
    SelectTextColour(BlackText);
    const Pt h = d.Stored(TwoViewTraceOnY);
    d.Labels(21, Times, Italic, {FreeLabel{h, -15, 5, "h'"}});
    d.Labels(15, Times, Regular, {FreeLabel{h, -5, 15, "0"}});
    const FontLabel planeAndEqual[] = {{{4, 5}, Symbol, Regular, 20, "(S)"},
                                       {{30, 5}, Times, Italic, 21, "= h"},
                                       {{58, 15}, Times, Regular, 15, "0"},
                                       {{66, 5}, Symbol, Regular, 20, "(S)"}};
    d.LabelsClearOfInk(h, planeAndEqual, TraceNameSpace);
    Text1_12Page5();
}

void HorizontalTraceOnTheAxis() {
    using namespace FigureB;
    ProjectionOnAxis(HorizontalOfSigma);
    const Pt onAxis{P[TwoViewTraceOnY].x, DrawingAxisY};
    d.Labels(21, Times, Italic, {FreeLabel{onAxis, 45, 5, "h''"}});
    d.Labels(15, Times, Regular, {FreeLabel{onAxis, 55, 15, "0"}});
}

void HorizontalTraceTakenBack() {
    UndoHighlight(HorizontalOfSigma);
    VanishingMarks(ThinPen(Red), ColorBrush(Red));
}

void PointAOnHorizontalTrace() {
    using namespace FigureB;
    d.Dot(A, Red);
    d.Labels(21, Times, Italic, {APlanName});
}

void LinkOfA() {
    using namespace FigureB;
    Select(ThinPen(Green));
    TwoViewLink(front, d, A);
    Select(ThinPen(Red));
    front.Dot(A);
    d.Dot(A);
    front.Labels(21, Times, Italic, {AFrontName});
}

void FrontalTrace() {
    using namespace FigureB;
    SingleOut(FrontalOfSigma);
    SelectTextColour(BlackText);
    const Pt f = d.Stored(TwoViewTraceOnZ);
    d.Labels(21, Times, Italic, {FreeLabel{f, 0, 5, "f''"}});
    d.Labels(15, Times, Regular, {FreeLabel{f, 6, 15, "0"}});
    const FontLabel planeAndEqual[] = {{{20, 5}, Symbol, Regular, 20, "(S)"},
                                       {{45, 5}, Times, Italic, 21, "= f"},
                                       {{69, 15}, Times, Regular, 15, "0"},
                                       {{78, 5}, Symbol, Regular, 20, "(S)"}};
    d.LabelsClearOfInk(f, planeAndEqual, TraceNameSpace);
    Text1_12Page6();
}

void FrontalTraceOnTheAxis() {
    using namespace FigureB;
    ProjectionOnAxis(FrontalOfSigma);
    const Pt onAxis{P[TwoViewTraceOnZ].x, DrawingAxisY};
    d.Labels(21, Times, Italic, {FreeLabel{onAxis, 69, 5, "= f'"}});
    d.Labels(15, Times, Regular, {FreeLabel{onAxis, 93, 15, "0"}});
}

void FrontalTraceTakenBack() {
    using namespace FigureB;
    UndoHighlight(FrontalOfSigma);
    VanishingMarks(ThinPen(DarkBlue), ColorBrush(DarkBlue));
    front.Dot(A, Red);
}

void PointBOnFrontalTrace() {
    using namespace FigureB;
    front.Dot(B, Red);
    front.Labels(21, Times, Italic, {BFrontName});
}

void LinkOfB() {
    using namespace FigureB;
    Select(ThinPen(Green));
    TwoViewLink(front, d, B);
    Select(ThinPen(Red));
    front.Dot(B);
    d.Dot(B);
    d.Labels(21, Times, Italic, {BPlanName});
}

// Ω in the sketch: its points on X and on Y these shares of the axes from
// O, its top this share of the rest of Y past its point on Y and raised
// OmegaTopRise, its fourth corner OmegaCornerFromOnX from its point on X,
// its letter this share of the way from its point on X to its top.  On the
// drawing its traces take the sketch's lengths OmegaEnlargement times (Y,
// shortened in the sketch, twice as much again).  The two-view drawing
// moves the plan and front traces OmegaTwoViewShift to the right and
// stretches them OmegaTwoViewStretch times from the point on X; M stands
// halfway along its horizontal trace, N the share NOnFrontalTrace along its
// frontal one.
constexpr double OmegaOnXShare = 0.6, OmegaOnYShare = 0.45, OmegaTopShare = 0.75, OmegaTopRise = 90,
                 OmegaLetterShare = 0.3;
constexpr Pt OmegaCornerFromOnX{-30, -60};
constexpr double OmegaEnlargement = 1.7, OmegaYStretch = 2;
constexpr double OmegaTwoViewShift = 60, OmegaTwoViewStretch = 1.3, NOnFrontalTrace = 0.6;

void ComputeOmega() {
    using namespace FigureC;
    constexpr double k = OmegaEnlargement;
    SetFrame(d);
    d.PointAt(OmegaOnX, SketchO, SketchX, OmegaOnXShare);
    d.PointAt(OmegaOnY, SketchO, SketchY, OmegaOnYShare);
    d.PointAt(OmegaTop, OmegaOnY, SketchY, OmegaTopShare);
    const double reachZ = FromO(d, OmegaTop);
    P[OmegaTop].y -= OmegaTopRise;
    OffsetEntry(d, OmegaCorner, OmegaOnX, OmegaCornerFromOnX.x, OmegaCornerFromOnX.y);
    d.PointAt(OmegaLetter, OmegaOnX, OmegaTop, OmegaLetterShare);
    const double reachY = FromO(d, OmegaOnY);
    const Pt o = d.Stored(SketchO);
    d.Set(TraceOnY, DrawingOrigin + Pt{0, OmegaYStretch * k * reachY});
    d.Set(TraceOnX, DrawingOrigin + Pt{k * (P[OmegaOnX].x - o.x), 0});
    d.Set(FTraceEnd, P[TraceOnX].x + k * OmegaCornerFromOnX.x, DrawingAxisY + k * (P[OmegaCorner].y - o.y));
    d.Set(TraceOnProfileY, DrawingOrigin + Pt{OmegaYStretch * k * reachY, 0});
    d.Set(PTraceEnd, DrawingOrigin + Pt{OmegaYStretch * k * reachZ, -k * SketchZLength});
    // The two-view drawing's traces.
    const Pt3 shift{OmegaTwoViewShift, 0, 0};
    P[TwoViewTraceOnX] = P[TraceOnX] + shift;
    P[TwoViewTraceOnY] = PointAt(P[TwoViewTraceOnX], P[TraceOnY] + shift, OmegaTwoViewStretch);
    P[TwoViewFTraceEnd] = PointAt(P[TwoViewTraceOnX], P[FTraceEnd] + shift, OmegaTwoViewStretch);
    // M on the horizontal trace, its front on the axis; N on the frontal
    // trace, its plan on the axis.
    P[M] = FromProjection(Midpoint(d.Stored(TwoViewTraceOnY), d.Stored(TwoViewTraceOnX)), Projection::Plan,
                          DrawingAxisY);
    P[N] = FromProjection(PointAt(d.Stored(TwoViewTraceOnX), d.Stored(TwoViewFTraceEnd), NOnFrontalTrace),
                          Projection::Front, DrawingAxisY);
}

// The drawing column cleared, the plane Ω filled pale lavender and drawn
// with its outline from its fourth corner through its points on X and Y to
// its top, and its traces through the entries onY, onX and fEnd.
void PlaneAndTraces(int onY, int onX, int fEnd) {
    using namespace FigureC;
    WhiteToBottomEdge(0, 0, 380);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    d.Polygon({OmegaOnX, OmegaOnY, OmegaTop, OmegaCorner});
    d.Path(ThickPen(DarkBlue), {OmegaCorner, OmegaOnX, OmegaOnY, OmegaTop});
    d.Path(ThickPen(DarkBlue), {onY, onX, fEnd});
}

void OmegaInSketch() {
    using namespace FigureC;
    ComputeOmega();
    PlaneAndTraces(TraceOnY, TraceOnX, FTraceEnd);
    d.Line(TraceOnProfileY, PTraceEnd);
    DrawingAxes(d, DrawingOrigin);
    SketchAxes(d);
    d.Dots(ThinPen(Red), ColorBrush(Red), {OmegaOnX, OmegaOnY, TraceOnY, TraceOnX, TraceOnProfileY}, 2);
    SketchLetters(d);
    DrawingAxisNames(d, DrawingOrigin, true);
    d.Labels(14, Times, Regular, SketchNumbers);
    d.Labels(16, Times, Regular, TraceNumbers);
    PlaneLetterAt(d, OmegaLetter, "W");
    Text1_12Page7();
}

void OmegaOnTwoViews() {
    using namespace FigureC;
    // The profile trace OmegaInSketch drew reaches past the cleared column: wipe it
    // along its own line first.
    Select(ThickPen(White));
    d.Line(ThickPen(White), TraceOnProfileY, PTraceEnd);
    PlaneAndTraces(TwoViewTraceOnY, TwoViewTraceOnX, TwoViewFTraceEnd);
    DrawingAxisX(d, 160);
    SketchAxes(d);
    SelectTextColour(BlackText);
    const Pt f = d.Stored(TwoViewFTraceEnd), h = d.Stored(TwoViewTraceOnY), hOnAxis{h.x, DrawingAxisY};
    // Each trace's name with its index under its primes; the plane and the
    // equal trace after their ink: "f₀''(Ω) = f₀(Ω)".
    d.Labels(21, Times, Italic,
             {FreeLabel{f, -30, -25, "f''"}, {h, -25, 5, "h'"}, {hOnAxis, 25, 5, "h''"}, {hOnAxis, 49, 5, "= f'"}});
    d.Labels(15, Times, Regular,
             {FreeLabel{f, -24, -15, "0"}, {h, -15, 15, "0"}, {hOnAxis, 35, 15, "0"}, {hOnAxis, 73, 15, "0"}});
    constexpr SetFont Name = LabelRunFont(21, Times, Italic), Index = LabelRunFont(15, Times, Regular),
                      Plane = LabelRunFont(20, Symbol, Regular);
    d.SetLabelAbout(f, -10, -25, {{Plane, 0, "(W)"}, {Name, 5, "= f"}, {Index, 1, "0", 10}, {Plane, 1, "(W)"}});
    d.SetLabelAbout(h, -6, 5, {{Plane, 0, "(W)"}, {Name, 5, "= h"}, {Index, 1, "0", 10}, {Plane, 1, "(W)"}});
    DrawingAxisNames(d, DrawingOrigin, false);
    PlaneLetterAt(d, OmegaLetter, "W");
}

void PointsOnOmegasTraces() {
    using namespace FigureC;
    Select(ThinPen(Green));
    TwoViewLink(front, d, M);
    TwoViewLink(front, d, N);
    for (int e : {M, N}) {
        d.Dot(e, Red);
        front.Dots({e});
    }
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, MAndNNames);
}

// Figure D: eight pairs of traces, each a broken line whose vertex lies on
// one of two axes.
void EightPairsOfTraces() {
    const View figure(DesignUnits);
    // Up to the page, which stands 10 units further left on tall screens.
    ClearUpToPage(400, -5);
    const double axes[2] = {150, 400};
    for (double y : axes) figure.Line(ThinPen(Black), Pt{0, y}, Pt{380, y});
    struct Broken {
        int axis;
        double x1, dy1, vertex, x2, dy2;
    };
    // clang-format off
    static const Broken Pairs[] = {
        {0, 40, -100, 90, 20, 40},    {0, 80, -50, 170, 100, 110}, {0, 130, -95, 210, 240, 110},
        {0, 190, -100, 250, 310, 100}, {0, 260, -100, 290, 375, 90}, {1, 110, -100, 40, 120, 60},
        {1, 210, -30, 120, 230, 80},  {1, 330, -100, 290, 250, 100},
    };
    // clang-format on
    Select(ThickPen(DarkBlue));
    for (const Broken& b : Pairs) {
        const double y = axes[b.axis];
        figure.Path(ThickPen(DarkBlue), {{b.x1, y + b.dy1}, {b.vertex, y}, {b.x2, y + b.dy2}});
    }
}

// clang-format off
const StepRoutine Steps[] = {
    PlaneByThreePoints, ThreePointsWithoutLinks, LineMThroughAB, ParallelNThroughC, IntersectingLineK, TintedTriangle,
    SigmaInSketchAndThreeViews, SigmaOnTwoViews, HorizontalTrace, HorizontalTraceOnTheAxis, HorizontalTraceTakenBack,
    PointAOnHorizontalTrace, LinkOfA, FrontalTrace, FrontalTraceOnTheAxis, FrontalTraceTakenBack,
    PointBOnFrontalTrace, LinkOfB, OmegaInSketch, OmegaOnTwoViews, PointsOnOmegasTraces, EightPairsOfTraces,
};
// clang-format on

}  // namespace

void Illustration1_12() { RunStep(Steps); }

plane_on_two_views::Findings plane_on_two_views::Found() {
    return {FigureB::d.Stored(SketchO), FigureB::d.Stored(FigureB::SigmaOnX), FigureC::d.Stored(FigureC::PTraceEnd)};
}

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Lines[] = {
    {425, 10, "Плоскость в пространстве можно определить:"},
    {405, 30, "1) тремя точками, не лежащими на одной прямой;"},
    {405, 50, "2) прямой и не лежащей на ней точкой;"},
    {405, 70, "3) двумя параллельными прямыми;"},
    {405, 90, "4) двумя пересекающимися прямыми;"},
    {405, 110, "5) следами (следы плоскости – это линии её пере-"},
    {425, 130, "сечения с плоскостями проекций)."},
    {425, 150, "На эпюре плоскость  представлена проекциями"},
    {405, 170, "определяющих  её  геометрических элементов."},
};
const TextLine Page2Lines[] = {
    {430, 220, "Вышеназванные  способы  задания плоскостей"},
    {405, 240, "эквивалентны.  От одного набора геометрических"},
    {405, 260, "элементов, определяющих плоскость легко перей-"},
};
const TextLine Page3Lines[] = {
    {430, 340, "Набор геометрических элементов, определяю-"},
    {405, 360, "щих плоскость, не всегда обеспечивает достаточ-"},
    {405, 380, "ную наглядность, так как плоскость простирается"},
    {405, 400, "бесконечно.  Для увеличения  наглядности  часто"},
    {405, 420, "используют  ограниченные  сегменты   плоскости"},
    {405, 440, "(например,  треугольный сегмент). Применяются"},
    {405, 460, "линии  обрыва,  тонирование."},
    {430, 480, "Двух плоскостей проекций достаточно для оп-"},
    {405, 500, "ределения плоскости в пространстве, если извест-"},
    {405, 520, "ны  три  определяющие  плоскость точки."},
};
const TextLine Page4Lines[] = {
    {430, 10, "Следы плоскости – это линии её пересечения c"},
    {405, 30, "плоскостями  проекций."},
    {430, 50, "Чтобы  задать плоскость,  достаточно двух  её"},
    {405, 70, "следов,  т.к.  это две пересекающиеся прямые."},
    {430, 90, "Заметим,  что следы плоскости  пересекаются"},
    {405, 110, "на  координатных  осях.  Эти  точки  называются"},
    {405, 130, "точками  схода  следов."},
    {430, 150, "Ещё  заметим,  что  следы  –  это бесконечные"},
    {405, 170, "прямые.  Невидимые части следов можно исполь-"},
    {405, 190, "зовать для решения задач  так же,  как и видимые"},
    {405, 210, "их  части."},
};
const TextLine Page5Lines[] = {
    {430, 240, "Горизонтальный след лежит в горизонтальной"},
    {405, 260, "плоскости  проекций.  Поэтому  он совпадает со"},
    {405, 280, "своей горизонтальной проекцией."},
    {421, 300, "Его фронтальная проекция совпадает с осью X."},
};
const TextLine Page6Lines[] = {
    {416, 330, "Фронтальный след лежит во фронтальной плос-"},
    {405, 350, "кости проекций.  Поэтому он  совпадает со сво-"},
    {405, 370, "ей фронтальной проекцией.  Его  горизонтальная"},
    {405, 390, "проекция  совпадает  с  осью  X."},
};
const TextLine Page7Lines[] = {
    {430, 420, "Расположение плоскостей в пространстве мо-"},
    {405, 440, "жет быть разнообразным.  Соответственно и сле-"},
    {405, 460, "ды их могут располагаться различным образом."},
};

// The formulas of page 2: the plane's letter and brackets in the Symbol
// face, the point and line names in italic, each two units after the ink
// before it (a name after the "(" before it, a closing bracket after the
// name inside it).  The first formula follows the words of its line two
// blanks after their ink; the words after the last bracket follow it a
// blank after.
constexpr SetFont PlaneSign = SetFont(FixedHeight(21), Symbol, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page2Formulas[] = {
    {405, 280, BlackText, {{RunFont::Body, 0, "ти к другому.  На рисунке"}, {PlaneSign, 8, "S ("},
                           {Name, 2, "A, B, C"}, {PlaneSign, 2, "),  S ("}, {Name, 2, "m, C"},
                           {PlaneSign, 2, "),"}}},
    {405, 300, BlackText, {{PlaneSign, 0, "S ("}, {Name, 2, "m || n"}, {PlaneSign, 2, "),  S ("},
                           {Name, 2, "m, k"}, {PlaneSign, 2, ")"}, {RunFont::Body, 5, "–  одна и та же плоскость."}}},
};
// clang-format on

// Every page's body in one height, 10 units left on very tall screens (whole
// pixels).
constexpr Banded Body = FixedHeight(20);
constexpr Banded Shift = Shift15(0, 0, 0, 0, -10).Truncated();

const PageDescription Page1 = {.height = Body, .colour = BlackText, .lines = Page1Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page1);
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = Shift,
                               .setLines = Page2Formulas};
MORLIN_PAGE("1.12", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page3);
const PageDescription Page4 = {.height = Body, .colour = BlackText, .lines = Page4Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page4);
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page5);
const PageDescription Page6 = {.height = Body, .colour = BlackText, .lines = Page6Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page6);
const PageDescription Page7 = {.height = Body, .colour = BlackText, .lines = Page7Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page7);

}  // namespace

void Text1_12Page1() { PrintPage(Page1); }
void Text1_12Page2() { PrintPage(Page2); }
void Text1_12Page3() { PrintPage(Page3); }
void Text1_12Page4() { PrintPage(Page4); }
void Text1_12Page5() { PrintPage(Page5); }
void Text1_12Page6() { PrintPage(Page6); }
void Text1_12Page7() { PrintPage(Page7); }
