// Illustrations 3.10 and 3.11: a pyramid standing on the horizontal plane
// cut by a frontally projecting plane.  3.10 cuts a pentagonal pyramid by the
// plane (Σ) given by its traces and shows the pyramid with its top cut off;
// 3.11 finds where a line m meets a triangular pyramid by enclosing m in a
// frontally projecting plane and crossing m with that plane's section.
#include <cstddef>
#include <iterator>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/fixed_on_screen.h"
#include "kit/space.h"

namespace pentagonal_pyramid_cut {
PointTable<PointCount> P;
}  // namespace pentagonal_pyramid_cut
namespace line_meets_pyramid {
PointTable<PointCount> P;
}  // namespace line_meets_pyramid

namespace {

// The greys of the pyramids' faces, lighter as a face turns to the light.
constexpr FillColour LightFace = {248, 245, 245};
constexpr FillColour MiddleFaceColour = {233, 230, 230};
constexpr FillColour DarkFace = {221, 218, 218};

// The figure of 3.10 sets the marks of the section points MarkOffset to
// the right of the points, off the edges through them.
constexpr Pt MarkOffset{1, 0};
void MarkRight(const View& view, int i) { view.Dots({view.Stored(i) + MarkOffset}); }

// The section of a pyramid of apex s by a frontally projecting plane, whose
// frontal view is the line through p of slope k: the point sections[i]
// where the plane cuts the edge from s to bases[i], found on the edge's
// frontal view, its plan on the edge's plan (the views share their x).
template <std::size_t N>
void SectionOnEdges(const View& plan, const View& front, int s, const int (&bases)[N], const int (&sections)[N], int p,
                    double k) {
    for (std::size_t i = 0; i < N; ++i) {
        front.Meet(sections[i], s, front.Slope(bases[i], s), p, k);
        plan.PointAtX(sections[i], s, plan.Slope(bases[i], s), front.Stored(sections[i]).x);
    }
}

// ================================================================ 3.10

// The points in design units (x, the plan's y and the frontal view's): the
// base corners A to E, the apex S10, the traces' ends (H0End stands below
// the point where the traces meet the axis, F0End ends f0'') and Section1
// to Section5 where the plane cuts the edges SA to SE.  The faces are
// filled three corners to a face.
namespace PentagonScene {
using namespace pentagonal_pyramid_cut;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 245;
constexpr double AxisRight = 410;
constexpr int Bases[] = {A, B, C, D, E};
constexpr int Sections[] = {Section1, Section2, Section3, Section4, Section5};
// The pyramid's base A-E and apex S10, and the traces' ends: h0 runs down
// to H0End below where the traces meet the axis, f0'' up to F0EndZ over E,
// as sheet points (x, the plan's y below the axis, the front's z above it).
constexpr Pt3 GivenA = {90, AxisY + 170, AxisY};
constexpr Pt3 GivenB = {175, AxisY + 290, AxisY};
constexpr Pt3 GivenC = {250, AxisY + 50, AxisY};
constexpr Pt3 GivenD = {325, AxisY + 240, AxisY};
constexpr Pt3 GivenE = {375, AxisY + 130, AxisY};
constexpr Pt3 GivenS10 = {225, AxisY + 195, AxisY - 220};
constexpr Pt3 GivenH0End = {60, AxisY + 300, AxisY};
constexpr double F0EndZ = AxisY - 230;

// The pyramid, the traces, and the section points 1-5 where f0'' cuts the
// edges' front views, carried down their plans.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    P[E] = GivenE;
    P[S10] = GivenS10;
    P[H0End] = GivenH0End;
    front.Set(F0End, P[E].x, F0EndZ);
    SectionOnEdges(plan, front, S10, Bases, Sections, H0End, front.Slope(H0End, F0End));
}
}  // namespace PentagonScene

}  // namespace

namespace pentagonal_pyramid_cut_steps {
namespace {
// clang-format off
const TextLine PageLines[] = {
    {480, 280, "Найдем сечение пирамиды проециру-"},
    {455, 302, "ющей плоскостью."},
    {485, 324, "Фронтальную проекцию сечения  по-"},
    {455, 346, "лучаем  сразу,  так как она  принадлежит"},
    {455, 368, "фронтальному следу секущей плоскости."},
    {485, 390, "Горизонтальную  проекцию  сечения"},
    {455, 412, "находим с помощью линий связи."},
};
// clang-format on
const PageDescription Page = {.height = PageBody3, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("3.10", Page);
}  // namespace
}  // namespace pentagonal_pyramid_cut_steps

namespace {

// The lower end of h0 is kept in H0End, below the point where the traces
// meet the axis.
void FillPentagonalFaces() {
    using namespace PentagonScene;
    Select(ContourPen);
    FilledFaces(LightFace, {{front, {S10, A, B}}, {plan, {S10, A, B}}, {plan, {S10, A, C}}});
    FilledFaces(MiddleFaceColour, {{front, {S10, B, D}}, {plan, {S10, B, D}}, {plan, {S10, C, E}}});
    FilledFaces(DarkFace, {{front, {S10, D, E}}, {plan, {S10, D, E}}});
}

// The names f0(Σ) and h0(Σ) of the traces: the letter, the plane's sign
// and the index, each at its offset from the trace's end.
const TracePieces TraceF =
    {.text = "f", .textDx = 5, .textDy = 5, .sign = "(S)", .signDx = 20, .signDy = 2, .subDx = 11, .subDy = 14};
const TracePieces TraceH =
    {.text = "h", .textDx = 12, .textDy = -17, .sign = "(S)", .signDx = 31, .signDy = -21, .subDx = 23, .subDy = -9};

// The base labels, the trace names and, at the start, the apex labels.
void PentagonalPyramidLabels(bool apex) {
    using namespace PentagonScene;
    if (apex) {
        LabelFont(19, Times, Italic);
        front.Label(front.Stored(S10), 7, -17, "S''");
        plan.Label(plan.Stored(S10), -17, -20, "S'");
        ReleaseFont();
    }
    plan.Labels(19, Times, Italic,
                {{A, -15, -10, "A'"}, {B, -3, 3, "B'"}, {C, -11, -18, "C'"}, {D, 6, -7, "D'"}, {E, 5, -10, "E'"}});
    front.Labels(19, Times, Italic,
                 {{A, -5, 3, "A''"}, {B, -6, 3, "B''"}, {C, -12, 3, "C''"}, {D, -7, 3, "D''"}, {E, -7, 3, "E''"}});
    TraceLabel(front, F0End, TraceF, 19, 24, 14);
    TraceLabel(plan, H0End, TraceH, 19, 24, 14);
}

// The labels of the section points: in the plan; in the front, while the
// pyramid stands whole and once its top is cut off (1'' a unit higher, 4''
// clear of the cut's edge).
const TableLabel SectionPlanNumbers[] = {{PentagonScene::Section1, -6, 3, "1'"},
                                         {PentagonScene::Section2, 5, 1, "2'"},
                                         {PentagonScene::Section3, -13, -15, "3'"},
                                         {PentagonScene::Section4, -5, 4, "4'"},
                                         {PentagonScene::Section5, 5, 0, "5'"}};
const TableLabel SectionFrontNumbers[] = {{PentagonScene::Section1, 6, 1, "1''"},
                                          {PentagonScene::Section2, 6, 1, "2''"},
                                          {PentagonScene::Section3, 6, 1, "3''"},
                                          {PentagonScene::Section4, -20, -10, "4''"},
                                          {PentagonScene::Section5, 11, -5, "5''"}};
const TableLabel CutSectionFrontNumbers[] = {{PentagonScene::Section1, 6, 0, "1''"},
                                             {PentagonScene::Section2, 6, 1, "2''"},
                                             {PentagonScene::Section3, 6, 1, "3''"},
                                             {PentagonScene::Section4, -11, -16, "4''"},
                                             {PentagonScene::Section5, 11, -5, "5''"}};

void DrawF0Whole() {
    using namespace PentagonScene;
    front.Line(ContourPen, F0End, H0End);
}

}  // namespace

void Text3_10Page1() { PrintPage(pentagonal_pyramid_cut_steps::Page); }

namespace pentagonal_pyramid_cut_steps {
namespace {

void Given() {
    using namespace PentagonScene;
    Construct();
    SetCaption("    3.10  Сечение  многогранника  проецирующей  плоскостью");
    FillPentagonalFaces();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    front.Path(ContourPen, {front.Stored(Section1), front.Stored(H0End), plan.Stored(H0End)});
    front.Line(F0End, Section5);
    front.Line(HiddenPen, S10, C);
    front.Line(HiddenPen, Section1, Section5);
    SelectTextColour(BlackText);
    PentagonalPyramidLabels(true);
    Text3_10Page1();
}

void SectionPointsInFront() {
    using namespace PentagonScene;
    DrawF0Whole();
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k : Sections) MarkRight(front, k);
    front.Labels(16, Times, Regular, SectionFrontNumbers);
}

void SectionPointInPlan() {
    using namespace PentagonScene;
    const int k = Sections[StepRepeat()];
    // The link stands one screen step right of the section point.
    TwoViewLink(LinkPen, MovedOnScreen(front, {1, 0}), MovedOnScreen(plan, {1, 0}), k);
    Select(PointPen);
    MarkRight(plan, k);
    MarkRight(front, k);
    plan.Labels(16, Times, Regular, {SectionPlanNumbers[StepRepeat()]});
}

void SectionInPlan() {
    using namespace PentagonScene;
    plan.Line(ContourPen, Section1, Section2);
    plan.Line(ContourPen, Section1, Section3);
    plan.Line(ContourPen, Section2, Section4);
    plan.Line(ContourPen, Section5, Section4);
    plan.Line(ContourPen, Section5, Section3);
    Select(PointPen);
    for (int k : Sections) MarkRight(plan, k);
}

void CutPyramid() {
    using namespace PentagonScene;
    ClearScreen();
    FillPentagonalFaces();
    // The top cut off: white from the window's top down to the section's
    // front view.
    Select(ThinErasePen);
    Select(ColorBrush(White));
    front.Polygon({{0, 0}, front.Stored(Section1), front.Stored(Section5), {P[Section5].x, 0}});
    Select(ContourPen);
    Select(SectionBrush);
    plan.Polygon({Section1, Section2, Section4, Section5, Section3});
    DrawF0Whole();
    plan.PathTo(H0End);
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    front.Line(HiddenPen, Section3, C);
    Select(SoughtPen);
    Select(ColorBrush(White));
    for (int k : Sections) MarkRight(front, k);
    for (int k : Sections) MarkRight(plan, k);
    PentagonalPyramidLabels(false);
    front.Labels(16, Times, Regular, CutSectionFrontNumbers);
    plan.Labels(16, Times, Regular, SectionPlanNumbers);
    Text3_10Page1();
}

// One press a section point carried down to the plan.
constexpr StepRoutine Opening[] = {Given, SectionPointsInFront};
constexpr StepRoutine EachSectionPoint[] = {SectionPointInPlan};
constexpr StepRoutine Closing[] = {SectionInPlan, CutPyramid};
// The drawing stands for nine presses more.
constexpr auto Steps = StepsThenIdlePresses<9>(
    StepsWithRepeatedGroup<std::size(PentagonScene::Sections)>(Opening, EachSectionPoint, Closing));

}  // namespace
}  // namespace pentagonal_pyramid_cut_steps

void Illustration3_10() { RunStep(pentagonal_pyramid_cut_steps::Steps); }

// ================================================================ 3.11

namespace {

// The points in design units (x, the plan's y and the frontal view's): the
// apex S11, the base corners A to C, the ends M1 and M2 of the line m,
// TraceEnd where the frontal trace of the plane through m meets the axis
// (its plan the end of the plan trace), Section1 to Section3 where that
// plane cuts the edges SA to SC, and PM, PN the points M and N where m
// meets the faces.  The faces are filled three corners to a face.
namespace TriangleScene {
using namespace line_meets_pyramid;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 250;
constexpr double AxisRight = 450;
constexpr int Bases[] = {A, B, C};
constexpr int Sections[] = {Section1, Section2, Section3};
constexpr FillColour MiddleFace = {238, 235, 235};
// The slopes of the line m, on which its meeting points with the pyramid's
// faces lie, in the two views.
double FrontSlopeOfM() { return front.Slope(M1, M2); }
double PlanSlopeOfM() { return plan.Slope(M1, M2); }
// The pyramid's base A-C and apex S11 and the line m through M1 and M2, as
// sheet points (x, the plan's y below the axis, the front's z above it);
// the plan trace of the plane through m ends at the plan's depth
// TraceEndY.
constexpr Pt3 GivenA = {70, AxisY + 100, AxisY};
constexpr Pt3 GivenB = {260, AxisY + 270, AxisY};
constexpr Pt3 GivenC = {360, AxisY + 50, AxisY};
constexpr Pt3 GivenS11 = {210, AxisY + 150, AxisY - 210};
constexpr Pt3 GivenM1 = {80, AxisY + 240, AxisY - 180};
constexpr Pt3 GivenM2 = {360, AxisY + 110, AxisY - 30};
constexpr double TraceEndY = 550;

// The pyramid and m; the frontally projecting plane through m, its section
// 1-2-3 of the pyramid, and M and N where m crosses the section's sides
// 1-2 and 2-3.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[S11] = GivenS11;
    P[M1] = GivenM1;
    P[M2] = GivenM2;
    SectionOnEdges(plan, front, S11, Bases, Sections, M1, FrontSlopeOfM());
    P[TraceEnd] = {PointAtY(front.Stored(M1), FrontSlopeOfM(), AxisY).x, TraceEndY, AxisY};
    MeetInBothViews(plan, front, PM, {M1, PlanSlopeOfM()}, {Section2, plan.Slope(Section1, Section2)},
                    {M1, FrontSlopeOfM()});
    MeetInBothViews(plan, front, PN, {M1, PlanSlopeOfM()}, {Section2, plan.Slope(Section2, Section3)},
                    {M1, FrontSlopeOfM()});
}
}  // namespace TriangleScene

}  // namespace

namespace line_meets_pyramid_steps {
namespace {
// clang-format off
const TextLine PageLines[] = {
    {485, 280, "Чтобы найти точки встречи прямой с"},
    {455, 302, "поверхностью  многогранника,  заключа-"},
    {455, 324, "ем  прямую в проецирующую плоскость."},
    {485, 346, "Получив контур  сечения многогран-"},
    {455, 368, "ника этой плоскостью (что несложно вы-"},
    {455, 390, "полнить, используя  линии  связи), опре-"},
    {455, 412, "деляем искомые точки встречи как пере-"},
    {455, 434, "сечение прямой с контуром сечения."},
};
// clang-format on
const PageDescription Page = {.height = PageBody3, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("3.11", Page);
}  // namespace
}  // namespace line_meets_pyramid_steps

namespace {

void FillTriangularFaces() {
    using namespace TriangleScene;
    Select(ContourPen);
    FilledFaces(LightFace, {{front, {S11, A, B}}, {plan, {S11, A, B}}});
    FilledFaces(MiddleFace, {{plan, {S11, C, A}}});
    FilledFaces(DarkFace, {{plan, {S11, B, C}}, {front, {S11, B, C}}});
}

void TriangularPyramidLabels() {
    using namespace TriangleScene;
    plan.Labels(19, Times, Italic,
                {{M1, 5, -3, "m'"}, {A, -15, -10, "A'"}, {B, -3, 3, "B'"}, {C, -11, -18, "C'"}, {S11, 7, -7, "S'"}});
    front.Labels(
        19, Times, Italic,
        {{M1, 5, -17, "m''"}, {A, -5, 3, "A''"}, {B, -6, 3, "B''"}, {C, -12, 3, "C''"}, {S11, -7, -18, "S''"}});
}

void HorizontalMeetLabels() {
    using namespace TriangleScene;
    plan.Labels(18, Times, Italic, {{PM, -17, 8, "M'"}, {PN, 0, 3, "N'"}});
}
void FrontalMeetLabels() {
    using namespace TriangleScene;
    front.Labels(18, Times, Italic, {{PM, -30, 0, "M''"}, {PN, -27, 0, "N''"}});
}
void TriangleSectionLabels() {
    using namespace TriangleScene;
    plan.Labels(16, Times, Regular, {{Section1, -8, 3, "1'"}, {Section2, 7, -6, "2'"}, {Section3, 5, 1, "3'"}});
}

// The four marks of M and N, dark blue on white.
void MeetMarks() {
    using namespace TriangleScene;
    front.Dots(SoughtPen, ColorBrush(White), {PM, PN});
    plan.Dots({PM, PN});
}

void SectionTriangle() {
    using namespace TriangleScene;
    Select(AuxPen);
    plan.Line(Section1, Section2);
    plan.PathTo(Section3);
    plan.PathTo(Section1);
}

// The pieces of m outside the pyramid, frontal first when frontalFirst.
void OuterPieces(bool frontalFirst) {
    using namespace TriangleScene;
    Select(ContourPen);
    auto frontal = [] {
        front.Line(M1, PM);
        front.Line(M2, PN);
    };
    auto horizontal = [] {
        plan.Line(M1, PM);
        plan.Line(M2, PN);
    };
    if (frontalFirst) {
        frontal();
        horizontal();
    } else {
        horizontal();
        frontal();
    }
}

}  // namespace

void Text3_11Page1() { PrintPage(line_meets_pyramid_steps::Page); }

namespace line_meets_pyramid_steps {
namespace {

void Given() {
    using namespace TriangleScene;
    Construct();
    SetCaption("    3.11  Многогранник  и  прямая");
    FillTriangularFaces();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    plan.Line(ContourPen, M1, M2);
    front.Line(ContourPen, M1, M2);
    SelectTextColour(BlackText);
    TriangularPyramidLabels();
    Text3_11Page1();
}

void ProjectingPlaneThroughM() {
    using namespace TriangleScene;
    front.Path(AuxPen, {front.Stored(M2), front.Stored(TraceEnd), plan.Stored(TraceEnd)});
}

void SectionPointsInFront() {
    using namespace TriangleScene;
    front.Dots(PointPen, ColorBrush(Red), {Section1, Section2, Section3});
    front.Labels(16, Times, Regular,
                 {{Section1, -6, -20, "1''"}, {Section2, 5, -16, "2''"}, {Section3, -1, -20, "3''"}});
}

void SectionPointsInPlan() {
    using namespace TriangleScene;
    for (int k : Sections) {
        Select(LinkPen);
        TwoViewLink(front, plan, k);
        Select(PointPen);
        front.Dot(k);
        plan.Dot(k);
    }
    TriangleSectionLabels();
}

void MeetingPointsInPlan() {
    using namespace TriangleScene;
    plan.Dots(SoughtPen, ColorBrush(White), {PM, PN});
    HorizontalMeetLabels();
}

void MeetingPointsInFront() {
    using namespace TriangleScene;
    Select(LinkPen);
    TwoViewLink(plan, front, PM);
    TwoViewLink(plan, front, PN);
    MeetMarks();
    FrontalMeetLabels();
}

void VisibilityOfM() {
    using namespace TriangleScene;
    FillTriangularFaces();
    OuterPieces(false);
    Select(LinkPen);
    for (int k : Sections) TwoViewLink(front, plan, k);
    TwoViewLink(plan, front, PM);
    TwoViewLink(plan, front, PN);
    front.Line(HiddenPen, PM, PN);
    plan.Line(HiddenPen, PM, PN);
    SectionTriangle();
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k : Sections) {
        front.Dot(k);
        plan.Dot(k);
    }
    MeetMarks();
    FrontalMeetLabels();
    HorizontalMeetLabels();
    TriangleSectionLabels();
    front.Labels(16, Times, Regular, {{Section2, 5, -16, "2''"}});
    plan.Labels(19, Times, Italic, {{S11, 7, -7, "S'"}});
}

void Answer() {
    using namespace TriangleScene;
    ClearScreen();
    FillTriangularFaces();
    OuterPieces(true);
    MeetMarks();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    TriangularPyramidLabels();
    HorizontalMeetLabels();
    FrontalMeetLabels();
    Text3_11Page1();
}

const StepRoutine Steps[] = {Given,           ProjectingPlaneThroughM, SectionPointsInFront, SectionPointsInPlan,
                             SectionTriangle, MeetingPointsInPlan,     MeetingPointsInFront, VisibilityOfM,
                             Answer};

}  // namespace
}  // namespace line_meets_pyramid_steps

void Illustration3_11() { RunStep(line_meets_pyramid_steps::Steps); }
