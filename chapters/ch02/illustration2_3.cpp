// Illustration 2.3: point and line in a plane given by its traces.
// Problem 1: m' given in the plane Σ, m'' found through the
// points where m meets the traces, with a spatial picture (SpatialPicture).
// Problem 2: m'' given in the plane Ω, m' found with the hidden
// part of the horizontal trace.  Problem 3: M'' given, M'
// found with an auxiliary line of the plane.
#include <iterator>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The problems in design units, each with its own table (an entry's x
// in both views, its y in the top view, its z in the front view), the point of the axis where
// the plane's traces meet its first entry.  Problem 1: the ends of the
// traces of Σ, the points A (on the horizontal trace) and B (on the frontal
// trace) where m meets them, the ends and middle of m' and of m'' past A
// and B.
namespace SigmaScene {
enum : int {
    TracesMeet,
    FTraceEnd,
    HTraceEnd,
    A,
    B,
    MPlanPastA,
    MPlanPastB,
    MPlanMiddle,
    MFrontPastA,
    MFrontPastB,
    MFrontMiddle,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace SigmaScene
// The picture in space, one view: the corner of Σ on the axis,
// the ends of its traces, B and A on them, the feet of A and B on the axis
// and the middle of m, where m's leader starts.
namespace SpaceScene {
enum : int { SigmaCorner, FTraceEnd, HTraceEnd, B, A, AOnAxis, BOnAxis, MMiddle, PointCount };
PointTable<PointCount> P;
const View space(DesignUnits, P, Projection::Plan);
// The axis from its left end at AxisLeft, at the height AxisY.
constexpr double AxisLeft = 410, SpaceAxisY = 190;
}  // namespace SpaceScene
// Problem 2: the ends of the traces of Ω, A on the frontal trace, the given
// m'' from MPastA to MEnd with its middle (m' through the same two ends,
// found later), the point B (B'' on the axis) and the hidden part of the
// horizontal trace up to HTracePastB.
namespace OmegaScene {
enum : int { TracesMeet, FTraceEnd, HTraceEnd, A, MEnd, MPastA, MMiddle, B, HTracePastB, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace OmegaScene
// Problem 3: the point M, the ends of the traces and the points 1 and 2
// where the auxiliary line through M meets the frontal and horizontal
// traces.
namespace PointScene {
enum : int { TracesMeet, M, FTraceEnd, HTraceEnd, AuxOnFTrace, AuxOnHTrace, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace PointScene

// The axis of the three two-view drawings.
constexpr double AxisY = 300;

// ----------------------------------------------------------------- givens
// Each problem's plane by its traces: where they meet the axis, the end of
// f'' on the front and the end of h' on the plan.
// Problem 1 (Σ): m' through A' on h', SigmaAOnH of the way from the axis,
// and B' on the axis at SigmaBX; m' drawn from SigmaMPlanFrom to
// SigmaMPlanTo of A'B', m'' from SigmaMFrontFrom to SigmaMFrontTo of A''B''.
constexpr double SigmaTracesMeetX = 50;
constexpr Pt SigmaFTraceEnd = {250, 100}, SigmaHTraceEnd = {300, 490};
constexpr double SigmaAOnH = 0.35, SigmaBX = 220;
constexpr double SigmaMPlanFrom = -0.5, SigmaMPlanTo = 1.4, SigmaMFrontFrom = -0.4, SigmaMFrontTo = 1.5;
// The picture in space: the corner of Σ on the axis and its traces' ends;
// B on the frontal trace and A on the horizontal one at their fractions;
// the frontal and horizontal planes as drawn; m's leader from its middle.
constexpr Pt SpaceSigmaCorner = {460, 190}, SpaceFTraceEnd = {610, 65}, SpaceHTraceEnd = {660, 270};
constexpr double SpaceBOnF = 0.85, SpaceAOnH = 0.4;
constexpr Pt FrontalPlaneCorners[] = {{410, 190}, {690, 30}};
constexpr Pt HorizontalPlaneCorners[] = {{410, 190}, {500, 280}, {780, 280}, {690, 190}};
constexpr Pt SpaceLeaderBend = {70, -40}, SpaceLeaderEnd = {90, -40};
// Problem 2 (Ω): m'' from A'' on f'', OmegaAOnF of the way from the axis,
// to OmegaMEnd, drawn back past A'' to OmegaMFrom of A''M''.
constexpr double OmegaTracesMeetX = 170;
constexpr Pt OmegaFTraceEnd = {50, 80}, OmegaHTraceEnd = {370, 450};
constexpr double OmegaAOnF = 0.35;
constexpr Pt OmegaMEnd = {320, 30};
constexpr double OmegaMFrom = -0.6, OmegaHTracePastB = 1.2;
// Problem 3: the plane and M'' given; the auxiliary line through M'' starts
// at the middle of f''.
constexpr double PointTracesMeetX = 370;
constexpr Pt PointFTraceEnd = {100, 100}, PointHTraceEnd = {50, 520};
constexpr Pt GivenMFront = {170, 240};

// A plane's traces: their meet on the axis, f'' and h' ending at their ends.
template <std::size_t N>
void SetTraces(PointTable<N>& P, int meet, int fEnd, int hEnd, double meetX, Pt fTraceEnd, Pt hTraceEnd) {
    P[meet] = {meetX, AxisY, AxisY};
    P[fEnd] = {fTraceEnd.x, 0, fTraceEnd.y};
    P[hEnd] = {hTraceEnd.x, hTraceEnd.y, 0};
}

// Problem 1: m' given by A' on h' and B' on the axis; A'' on the axis, B''
// on f''; the ends and middles of both views of m.
void BuildSigmaScene() {
    using namespace SigmaScene;
    SetTraces(P, TracesMeet, FTraceEnd, HTraceEnd, SigmaTracesMeetX, SigmaFTraceEnd, SigmaHTraceEnd);
    P[A].z = AxisY;
    plan.PointAt(A, TracesMeet, HTraceEnd, SigmaAOnH);
    P[B] = {SigmaBX, AxisY, 0};
    plan.PointAt(MPlanPastA, A, B, SigmaMPlanFrom);
    plan.PointAt(MPlanPastB, A, B, SigmaMPlanTo);
    plan.Midpoint(MPlanMiddle, A, B);
    front.PointAtX(B, FTraceEnd, front.Slope(TracesMeet, FTraceEnd), P[B].x);
    front.PointAt(MFrontPastA, A, B, SigmaMFrontFrom);
    front.PointAt(MFrontPastB, A, B, SigmaMFrontTo);
    front.Midpoint(MFrontMiddle, A, B);
}

// The same line m in space: B and A on the traces of Σ, their feet on the
// axis (the depth runs at 45 degrees) and m's middle.
void BuildSpaceScene() {
    using namespace SpaceScene;
    space.Set(SigmaCorner, SpaceSigmaCorner);
    space.Set(FTraceEnd, SpaceFTraceEnd);
    space.Set(HTraceEnd, SpaceHTraceEnd);
    space.PointAt(B, SigmaCorner, FTraceEnd, SpaceBOnF);
    space.PointAt(A, SigmaCorner, HTraceEnd, SpaceAOnH);
    space.Meet(AOnAxis, SigmaCorner, 0, A, 1);
    space.Set(BOnAxis, P[B].x, SpaceAxisY);
    space.Midpoint(MMiddle, B, A);
}

// Problem 2: m'' given by A'' on f'' and its end; B'' where it crosses the
// axis, B' on h'; m' from B' through A', its ends under those of m''; the
// hidden part of h' past B'.
void BuildOmegaScene() {
    using namespace OmegaScene;
    SetTraces(P, TracesMeet, FTraceEnd, HTraceEnd, OmegaTracesMeetX, OmegaFTraceEnd, OmegaHTraceEnd);
    P[A].y = AxisY;
    front.PointAt(A, TracesMeet, FTraceEnd, OmegaAOnF);
    P[MEnd] = {OmegaMEnd.x, 0, OmegaMEnd.y};
    front.Set(B, PointAtY(front.Stored(MEnd), front.Slope(MEnd, A), AxisY));
    plan.PointAtX(B, TracesMeet, plan.Slope(TracesMeet, HTraceEnd), P[B].x);
    front.PointAt(MPastA, A, MEnd, OmegaMFrom);
    front.Midpoint(MMiddle, A, MEnd);
    plan.PointAt(HTracePastB, TracesMeet, B, OmegaHTracePastB);
    const double mPlan = plan.Slope(B, A);
    for (int end : {MPastA, MEnd}) plan.PointAtX(end, A, mPlan, P[end].x);
}

// Problem 3: M'' given; the auxiliary line of the plane through it from
// the middle 1 of f'' to the point 2 where it reaches the axis (on h'),
// and M' on the line's plan.
void BuildPointScene() {
    using namespace PointScene;
    SetTraces(P, TracesMeet, FTraceEnd, HTraceEnd, PointTracesMeetX, PointFTraceEnd, PointHTraceEnd);
    P[M] = {GivenMFront.x, 0, GivenMFront.y};
    P[AuxOnFTrace].y = AxisY;
    front.Midpoint(AuxOnFTrace, FTraceEnd, TracesMeet);
    front.Set(AuxOnHTrace, PointAtY(front.Stored(M), front.Slope(M, AuxOnFTrace), AxisY));
    plan.PointAtX(AuxOnHTrace, TracesMeet, plan.Slope(TracesMeet, HTraceEnd), P[AuxOnHTrace].x);
    plan.PointAtX(M, AuxOnFTrace, plan.Slope(AuxOnHTrace, AuxOnFTrace), P[M].x);
}

constexpr Brush PlanesBrush = PaleLavenderBrush;
constexpr Brush SigmaBrush = MistBrush;
constexpr Pen SpaceLinePen = ThickPen(Magenta);
constexpr Pen SpaceLinkPen = ThinPen(Green);
// A point's open disc; the planes of the space picture have no outline of
// their own: their edges are drawn in the paper's white.
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Pen PlaneEdgePen = ThinPen(White);

// A trace name of problem 1 at an absolute design position: the base, the
// subscript "0" subDx further right and 10 units lower and, if any, "(S)"
// in the Symbol face planeDx further right.
struct TraceName {
    double x, y;
    const char* base;
    double subDx;
    const char* plane;
    double planeDx;
};

// How far the second name of a pair stands after the first one's ink: a
// word space.
constexpr InkRoom TraceNameSpace{5};

// clang-format off
const TraceName Sigma[] = {
    {70, 155, "f''", 6, "(S)", 20},  {115, 155, "= f", 24, "(S)", 33},
    {225, 495, "h'", 10, "(S)", 19},  {270, 495, "= h", 28, "(S)", 36},
    {305, 305, "h''", 10, nullptr, 0}, {329, 305, "= f'", 24, nullptr, 0},
};
// clang-format on

// Problem 3's final picture: M'' and M' with their labels.
void DrawPointM(bool withM1) {
    using namespace PointScene;
    front.Dots(PointPen, ColorBrush(White), {M});
    if (withM1) plan.Dots(PointPen, ColorBrush(White), {M});
    front.Labels(20, Times, Italic, {{M, 8, -5, "M''"}});
    if (withM1) plan.Labels(20, Times, Italic, {{M, 8, -8, "M'"}});
}

}  // namespace

// The card: the plane's traces and a line of it through a point, in the
// thick pen; the axis and the points in the thin pen.
void Card2_3() {
    // clang-format off
    static const CardStroke Sketch[] = {
        {'T', 'L', 2, {730, 30, 600, 95}},  {0, 'L', 2, {600, 95, 680, 175}},
        {0, 'L', 2, {628, 123, 670, 95}},   {'t', 'L', 2, {537, 95, 767, 95}},
        {0, 'M', 3, {690, 128, 671, 95, 629, 123}},
    };
    // clang-format on
    DrawCard(3, 535, 12, "2.3  Точка и прямая в плоскости", 0, 0, nullptr, Sketch);
}

namespace {

// ------------------------------------------- problem 1: plane Σ
void FirstProblem() {
    using namespace SigmaScene;
    BuildSigmaScene();
    SetCaption("    2.3  Точка  и  прямая  в  плоскости");
    SelectTextColour(BlackText);
    plan.ProjectionAxis(AxisY, 380, AxisPen);
    plan.Path(LinePen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    plan.Line(LinePen, MPlanPastA, MPlanPastB);
    plan.Labels(20, Times, Italic, {{MPlanMiddle, -2, 4, "m'"}});
    // The second name of a pair ("= f0(S)") a word space clear of the ink
    // of the first one's last piece, its pieces moved together.
    const int n = static_cast<int>(std::size(Sigma));
    for (int k = 0; k < n; ++k) {
        const TraceName& t = Sigma[k];
        const bool paired = k + 1 < n && Sigma[k + 1].base[0] == '=';
        if (t.base[0] == '=') continue;
        const FontLabel base{{t.x, t.y}, Times, Italic, 20, t.base};
        const FontLabel sub{{t.x + t.subDx, t.y + 10}, Times, Regular, 15, "0"};
        const FontLabel plane{{t.x + t.planeDx, t.y}, Symbol, Regular, 20, t.plane};
        plan.LabelsClearOfInk(Pt{0, 0}, {base}, TraceNameSpace);
        if (t.plane) plan.LabelsClearOfInk(Pt{0, 0}, {sub}, TraceNameSpace);
        const FontLabel& last = t.plane ? plane : sub;
        if (!paired) {
            plan.LabelsClearOfInk(Pt{0, 0}, {last}, TraceNameSpace);
            continue;
        }
        const TraceName& u = Sigma[k + 1];
        const FontLabel second{{u.x, u.y}, Times, Italic, 20, u.base};
        const FontLabel secondSub{{u.x + u.subDx, u.y + 10}, Times, Regular, 15, "0"};
        const FontLabel secondPlane{{u.x + u.planeDx, u.y}, Symbol, Regular, 20, u.plane};
        if (u.plane) plan.LabelsClearOfInk(Pt{0, 0}, {last, second, secondSub, secondPlane}, TraceNameSpace);
        else plan.LabelsClearOfInk(Pt{0, 0}, {last, second, secondSub}, TraceNameSpace);
    }
    plan.Labels(20, Times, Regular, {{Pt{10, 278}, 0, 0, "X"}});
    Text2_3Page1();
}

void PointsOnTracesInPlan() {
    using namespace SigmaScene;
    plan.Line(ErasePen, MPlanPastA, MPlanPastB);
    plan.Line(LinePen, A, B);
    plan.Line(HiddenPen, A, MPlanPastA);
    plan.Line(HiddenPen, MPlanPastB, B);
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    plan.Labels(20, Times, Italic, {{A, -10, 6, "A'"}, {B, -2, 5, "B'"}});
}

void PointsOnTracesInFront() {
    using namespace SigmaScene;
    for (int k : {A, B}) plan.Line(ThickLinkPen, plan.Stored(k), front.Stored(k));
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    front.Dots({A, B});
    front.Labels(20, Times, Italic, {{A, -15, -22, "A''"}, {B, 6, 3, "B''"}});
}

void FrontOfM() {
    using namespace SigmaScene;
    front.Line(LinePen, A, B);
    front.Line(HiddenPen, A, MFrontPastA);
    front.Line(HiddenPen, MFrontPastB, B);
    front.Dots(PointPen, ColorBrush(White), {A, B});
    front.Labels(20, Times, Italic, {{MFrontMiddle, 0, 4, "m''"}});
}

void SpatialPicture() {
    using namespace SpaceScene;
    // The same line m in space: the frontal and horizontal planes, the
    // plane Σ by its traces, and m with its two projections; the depth
    // runs at 45 degrees.
    BuildSpaceScene();
    Select(PlaneEdgePen);
    Select(PlanesBrush);
    space.Rectangle(FrontalPlaneCorners[0], FrontalPlaneCorners[1]);
    space.Polygon(HorizontalPlaneCorners, PolygonOutline::Drawn);
    Select(SigmaBrush);
    space.Polygon({SigmaCorner, FTraceEnd, HTraceEnd});
    space.Line(AxisPen, Pt{AxisLeft, SpaceAxisY}, Pt{FrontalPlaneCorners[1].x, SpaceAxisY});
    const Pt middle = space.Stored(MMiddle);
    space.Path({middle, middle + SpaceLeaderBend, middle + SpaceLeaderEnd});
    space.Path(LinePen, {FTraceEnd, SigmaCorner, HTraceEnd});
    space.Line(AOnAxis, B);
    space.Line(BOnAxis, A);
    space.Line(SpaceLinePen, B, A);
    space.Line(SpaceLinkPen, B, BOnAxis);
    space.Line(A, AOnAxis);
    space.Dots(PointPen, ColorBrush(White), {B, A, AOnAxis, BOnAxis}, 2);
    space.Labels(20, Times, Italic, {{MMiddle, 75, -62, "m"}, {A, -39, 3, "A' = A"}, {B, -45, -22, "B'' = B"}});
    space.Labels(20, Symbol, Regular, {{SigmaCorner, 150, 25, "S"}});
}

// ------------------------------------------- problem 2: plane Ω
void SecondProblem() {
    using namespace OmegaScene;
    BuildOmegaScene();
    ClearScreen();
    plan.ProjectionAxis(AxisY, 380, AxisPen);
    plan.Path(LinePen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    front.Line(LinePen, MPastA, MEnd);
    front.Labels(20, Times, Italic, {{MMiddle, -15, -22, "m''"}});
    // Each trace's name, its index "0" and its plane's name (W), shown as Ω.
    front.Labels(20, Times, Italic, {{FTraceEnd, -15, -30, "f''"}});
    front.Labels(15, Times, Regular, {{FTraceEnd, -6, -20, "0"}});
    front.Labels(20, Symbol, Regular, {{FTraceEnd, 6, -30, "(W)"}});
    plan.Labels(20, Times, Italic, {{HTraceEnd, -30, 5, "h'"}});
    plan.Labels(15, Times, Regular, {{HTraceEnd, -19, 15, "0"}});
    plan.Labels(20, Symbol, Regular, {{HTraceEnd, -11, 5, "(W)"}});
    Text2_3Page2();
}

void FrontOfMAcrossTheAxis() {
    using namespace OmegaScene;
    front.Line(ErasePen, MPastA, MEnd);
    // The white line cut the axis where m'' crosses it (at B'', which is
    // not marked until FrontOfB) and the frontal trace at A'': draw them
    // again before the two parts of m''.
    plan.ProjectionAxis(AxisY, 380, AxisPen);
    plan.Path(LinePen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    front.Line(LinePen, A, MEnd);
    front.Line(HiddenPen, A, MPastA);
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{A, -2, -32, "A''"}});
}

void PlanOfA() {
    using namespace OmegaScene;
    plan.Line(ThickLinkPen, front.Stored(A), plan.Stored(A));
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots({A});
    plan.Labels(20, Times, Italic, {{A, -10, 5, "A'"}});
}

void FrontOfB() {
    using namespace OmegaScene;
    // Drawn with the pen and brush that PlanOfA left selected.
    front.Dot(B);
    front.Labels(20, Times, Italic, {{B, -5, 5, "B''"}});
}

void PlanOfB() {
    using namespace OmegaScene;
    plan.Line(ThickLinkPen, front.Stored(B), plan.Stored(B));
    plan.Line(HiddenPen, TracesMeet, HTracePastB);
    plan.Dots(PointPen, ColorBrush(White), {B});
    front.Dots({B});
    plan.Labels(20, Times, Italic, {{B, -20, 2, "B'"}});
}

void PlanOfM() {
    using namespace OmegaScene;
    // m' runs from B' through A', its ends under those of m''.
    plan.Line(LinePen, A, MEnd);
    plan.Line(HiddenPen, A, MPastA);
    plan.Dots(PointPen, ColorBrush(White), {B, A});
    plan.Labels(20, Times, Italic, {{Pt{P[MMiddle].x, P[MEnd].y}, -5, -90, "m'"}});
}

// -------------------------------- problem 3: point of a plane
void ThirdProblem() {
    using namespace PointScene;
    BuildPointScene();
    ClearScreen();
    plan.ProjectionAxis(AxisY, 400, AxisPen);
    plan.Path(LinePen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    DrawPointM(false);
    Text2_3Page3();
}

void AuxiliaryLineInFront() {
    using namespace PointScene;
    front.Line(LinePen, AuxOnFTrace, AuxOnHTrace);
    front.Dots(PointPen, ColorBrush(White), {M, AuxOnFTrace, AuxOnHTrace});
    front.Labels(17, Times, Regular, {{AuxOnFTrace, 6, -17, "1''"}, {AuxOnHTrace, -12, -20, "2''"}});
}

void AuxiliaryLineOnTraces() {
    using namespace PointScene;
    for (int k : {AuxOnFTrace, AuxOnHTrace}) plan.Line(ThickLinkPen, front.Stored(k), plan.Stored(k));
    front.Dots(PointPen, ColorBrush(White), {AuxOnFTrace, AuxOnHTrace});
    plan.Dots({AuxOnFTrace, AuxOnHTrace});
    plan.Labels(17, Times, Regular, {{AuxOnFTrace, 6, -20, "1'"}, {AuxOnHTrace, -5, 5, "2'"}});
}

void AuxiliaryLineInPlan() {
    using namespace PointScene;
    plan.Line(LinePen, AuxOnFTrace, AuxOnHTrace);
    plan.Dots(PointPen, ColorBrush(White), {AuxOnFTrace, AuxOnHTrace});
}

void PlanOfPointM() {
    using namespace PointScene;
    plan.Line(ThickLinkPen, front.Stored(M), plan.Stored(M));
    DrawPointM(true);
}

void ThirdProblemAnswer() {
    using namespace PointScene;
    // Blank the drawing half; the text of page 3 (x 400 on) stays.
    ClearUpToPage(400, 0);
    plan.ProjectionAxis(AxisY, 400, AxisPen);
    plan.Path(LinePen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    DrawPointM(true);
}

// clang-format off
const StepRoutine Steps[] = {FirstProblem, PointsOnTracesInPlan, PointsOnTracesInFront, FrontOfM, SpatialPicture, SecondProblem, FrontOfMAcrossTheAxis, PlanOfA, FrontOfB, PlanOfB, PlanOfM,
                              ThirdProblem, AuxiliaryLineInFront, AuxiliaryLineOnTraces, AuxiliaryLineInPlan, PlanOfPointM, ThirdProblemAnswer};
// clang-format on

}  // namespace

void Illustration2_3() { RunStep(Steps); }
point_and_line_in_traced_plane::Findings point_and_line_in_traced_plane::Found() { return {AxisY}; }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own (black from FirstProblem); paragraphs
// start at x 425, other lines at x 400.  Page 2 begins with the first
// paragraph of page 1, higher up.

namespace {

// Page 1 21.5 units high and pages 2 and 3 21; 22 above scale 1.0 and 21
// units of the text's scale above 1.65.
constexpr Banded Page1Height = Height1Unfitted(21.5, 22, 21);
constexpr Banded PageHeight = Height1Unfitted(21, 22, 21);

const TextLine Page1Lines[] = {
    {425, 320, "Если известна одна проекция прямой"},
    {400, 340, "плоскости, заданной следами, то"},
    {400, 360, "вторую находят с помощью линий"},
    {400, 380, "связи, так как вторые проекции"},
    {400, 400, "следов лежат на оси X."},
    {425, 420, "Прямая плоскости, пересекая след,"},
    {400, 440, "уходит за плоскость проекций и"},
    {400, 460, "становится невидимой; эту ее часть"},
    {400, 480, "показывают штриховой линией."},
    {425, 500, "То же происходит с ее проекциями."},
};
const PageDescription Page1 = {.height = Page1Height,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page1);

const TextLine Page2Lines[] = {
    {425, 20, "Если известна одна проекция прямой"},
    {400, 40, "плоскости, заданной следами, то"},
    {400, 60, "вторую находят с помощью линий"},
    {400, 80, "связи, так как вторые проекции"},
    {400, 100, "следов лежат на оси X."},
    {425, 130, "На чертеже для построения второй"},
    {400, 150, "проекции прямой m, лежащей в"},
    {401, 170, "плоскости, использована невидимая"},
    {400, 190, "часть горизонтального следа."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page2);

const TextLine Page3Lines[] = {
    {425, 50, "Вторую проекцию точки, лежащей"},
    {400, 70, "в плоскости, заданной следами,"},
    {400, 90, "находят с помощью любой прямой"},
    {400, 110, "этой плоскости, проходящей через"},
    {400, 130, "данную точку."},
};
const PageDescription Page3 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page3);

}  // namespace

void Text2_3Page1() { PrintPage(Page1); }
void Text2_3Page2() { PrintPage(Page2); }
void Text2_3Page3() { PrintPage(Page3); }
