// Illustration 3.12: a triangular pyramid cut by a plane (Σ) in general
// position given by its traces.  The edge SA is enclosed in a frontally
// projecting plane (point K); a second projecting plane through the apex
// cuts the faces SAB and SAC and the plane (Σ), whose crossings 7 and 8 lead
// to L on SC and M on SB.  The last step shows the pyramid with its top cut
// off.
#include <tuple>
#include <utility>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace pyramid_cut_by_traced_plane {
// The drawing's points in design units: x, the plan's y (Y) and the
// frontal view's (Z).
PointTable<PointCount> P;
}  // namespace pyramid_cut_by_traced_plane

namespace {

using namespace pyramid_cut_by_traced_plane;

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's design y, and the x where the plane's traces meet
// it.
constexpr double AxisY = 250;
constexpr double TracesMeetX = 30;
// The pyramid SABC and the plane's traces: h ends at HEnd, f at FEnd, as
// sheet points (x, the plan's y below the axis, the front's z above it).
constexpr Pt3 GivenA = {110, AxisY + 80, AxisY};
constexpr Pt3 GivenB = {300, AxisY + 270, AxisY};
constexpr Pt3 GivenC = {400, AxisY + 30, AxisY};
constexpr Pt3 GivenS = {255, AxisY + 140, AxisY - 220};
constexpr Pt3 GivenHEnd = {215, AxisY + 280, AxisY};
constexpr Pt3 GivenFEnd = {390, AxisY, AxisY - 230};
// The second projecting plane runs through the apex and crosses A'B' at
// ApexPlaneOnAB of the way from A'.
constexpr double ApexPlaneOnAB = 0.4;
// The axis runs to AxisEndX; a projecting plane's trace runs down the plan
// to ProjectingTraceEndY; K's leader rises KLeaderRise from K over
// KLeaderRun and runs on to KLeaderEnd.
constexpr double AxisEndX = 450, ProjectingTraceEndY = 530;
constexpr double KLeaderRise = 30, KLeaderRun = 50, KLeaderEnd = 75;


// The slopes of the plane's traces and of the front view of the edge SA.
double TraceSlopeInPlan() { return (P[HEnd].y - AxisY) / (P[HEnd].x - TracesMeetX); }
double TraceSlopeInFront() { return (P[FEnd].z - AxisY) / (P[FEnd].x - TracesMeetX); }
double FrontSlopeOfSA() { return front.Slope(A, S); }

constexpr Pen CommonPen = ThickPen(Olive);

constexpr FillColour LightFace = {248, 245, 245};
constexpr FillColour MiddleFace = {238, 235, 235};
constexpr FillColour DarkFace = {221, 218, 218};
constexpr COLORREF Blue = 16711680;

// A mark of radius 3 one design unit below entry i of the view (a point
// drawn on a line of the same colour).
void MarkLow(const View& view, int i) { view.Dots({view.Stored(i) + Pt{0, 1}}); }


// The faces, three corners to a face: SAB and SBC in the front view, SAB,
// SBC and SCA in the plan.
void FillFaces() {
    Select(ContourPen);
    FilledFaces(LightFace, {{front, {S, A, B}}});
    FilledFaces(LightFace, {{plan, {S, A, B}}});
    FilledFaces(MiddleFace, {{plan, {S, C, A}}});
    FilledFaces(DarkFace, {{plan, {S, B, C}}});
    FilledFaces(DarkFace, {{front, {S, B, C}}});
}

// The names f0(Σ) and h0(Σ) of the traces: the letter, the plane's sign
// and the index, each at its offset from the trace's end.
const TracePieces TraceF =
    {.text = "f", .textDx = 3, .textDy = 5, .sign = "(S)", .signDx = 18, .signDy = 2, .subDx = 9, .subDy = 14};
const TracePieces TraceH =
    {.text = "h", .textDx = 7, .textDy = 1, .sign = "(S)", .signDx = 26, .signDy = -3, .subDx = 18, .subDy = 9};

void TracePiecesFH() {
    TraceLabel(front, FEnd, TraceF, 19, 24, 14);
    TraceLabel(plan, HEnd, TraceH, 19, 24, 14);
}

// The base labels; A'' stands above the axis at the start and below it on
// the cut pyramid, at the offset (aDx, aDy).
void BaseLabelsOfPyramid(double aDx, double aDy) {
    LabelFont(21, Times, Italic);
    front.Label(front.Stored(A), aDx, aDy, "A''");
    plan.Label(plan.Stored(A), -19, -15, "A'");
    front.Label(front.Stored(B), -12, 2, "B''");
    plan.Label(plan.Stored(B), -5, 4, "B'");
    front.Label(front.Stored(C), 4, -22, "C''");
    plan.Label(plan.Stored(C), 5, -10, "C'");
    ReleaseFont();
}

// The leader of a label from entry K of the view, down (plan) or up.
void KLeader(const View& view, double dy) {
    const Pt k = view.Stored(K);
    view.Path(AxisPen, {k, k + Pt{-KLeaderRun, dy}, k + Pt{-KLeaderEnd, dy}});
}

// The pyramid and the traces; K where SA meets the plane, through the
// frontally projecting plane of SA (points 1 and 2); L on SC and M on SB,
// through the second projecting plane by the apex, which cuts the faces in
// S-4 and S-3 and the plane (Σ) in 5-6 (points 7 and 8).
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[S] = GivenS;
    P[HEnd] = GivenHEnd;
    P[FEnd] = GivenFEnd;
    const double traceSlopeInFront = TraceSlopeInFront();
    front.Meet(P1, FEnd, traceSlopeInFront, S, FrontSlopeOfSA());
    P[P1].y = AxisY;
    front.Meet(FC, FEnd, traceSlopeInFront, S, front.Slope(C, S));
    plan.Set(P2, P[A].x, PointAtX(plan.Stored(HEnd), TraceSlopeInPlan(), P[A].x).y);
    const double line2Plan = (P[P2].y - AxisY) / (P[A].x - P[P1].x);
    plan.Meet(K, P2, line2Plan, A, plan.Slope(A, S));
    P[K].z = PointAtX(front.Stored(S), FrontSlopeOfSA(), P[K].x).y;

    P[P4].x = (1 - ApexPlaneOnAB) * P[A].x + ApexPlaneOnAB * P[B].x;
    P[P4].y = PointAtX(plan.Stored(A), plan.Slope(A, B), P[P4].x).y;
    plan.Set(P3, P[P4].x, PointAtX(plan.Stored(A), plan.Slope(A, C), P[P4].x).y);
    const double line34Front = (P[S].z - AxisY) / (P[S].x - P[P4].x);
    front.Meet(P6, FEnd, TraceSlopeInFront(), S, line34Front);
    P[P6].y = AxisY;
    plan.Set(P5, P[P4].x, PointAtX(plan.Stored(HEnd), TraceSlopeInPlan(), P[P4].x).y);
    const double line6Plan = (P[P5].y - AxisY) / (P[P4].x - P[P6].x);
    plan.Meet(P7, P6, line6Plan, S, plan.Slope(S, P4));
    plan.Meet(P8, P6, line6Plan, S, plan.Slope(S, P3));
    plan.Meet(L, S, plan.Slope(S, C), K, plan.Slope(K, P8));
    plan.Meet(M, S, plan.Slope(S, B), K, plan.Slope(K, P7));
    P[L].z = PointAtX(front.Stored(S), front.Slope(S, C), P[L].x).y;
    P[M].z = PointAtX(front.Stored(S), front.Slope(S, B), P[M].x).y;
}

// Text pages: body lines, the blue item numbers and the lines with Σ.
const TextLine Page1Lines[] = {
    {535, 30, "Построим срез пирамиды  плос-"},
    {500, 53, "костью общего положения (секущая"},
    {500, 76, "плоскость  задана  следами)."},
};
const TextLine Page2Lines[] = {
    {520, 109, "найдем  точку встречи ребра  SA"},
    {520, 155, "SA  в проецирующую плоскость"},
};
// clang-format off
const TextLine Page3Lines[] = {
    {520, 183, "этим же  способом найти пересе-"},
    {520, 229, "удаётся,  так  как построение вы-"},
    {520, 252, "ходит за пределы чертежа."},
    {545, 275, "Для  решения  задачи  исполь-"},
    {520, 298, "зуем  вспомогательную секущую"},
    {520, 321, "проецирующую  плоскость,  про-"},
    {520, 344, "ходящую  через  вершину  S,  го-"},
    {520, 367, "ризонтальный  след  которой  пе-"},
    {520, 390, "ресекает   горизонтальный   след"},
    {520, 436, "Эта плоскость  пересекает  грани"},
    {520, 459, "пирамиды по прямым,  проходя-"},
    {520, 482, "щим через вершину  S."},
    {520, 510, "Дальнейшее ясно из построения."},
};
// clang-format on

// The lines that name the plane: its Σ a blank after the words before it,
// the comma or the words after it after its ink.
constexpr SetFont Sigma = SetFont(FixedHeight(26), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {520, 132, BlackText, {{RunFont::Body, 0, "с плоскостью"}, {Sigma, 5, "S", -4},
                           {RunFont::Body, 1, ", поместив ребро"}}},
};
const SetLine Page3SetLines[] = {
    {520, 206, BlackText, {{RunFont::Body, 0, "чение  рёбер  SB,  SC  с пл."}, {Sigma, 5, "S", -4},
                           {RunFont::Body, 5, "не"}}},
    {520, 413, BlackText, {{RunFont::Body, 0, "плоскости"}, {Sigma, 5, "S", -4},
                           {RunFont::Body, 5, "в пределах чертежа. "}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = Blue,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("3.12", Page1);
// The item number in blue, then the body in black.
const TextLine Page2Number[] = {{495, 109, "1)"}};
const PageDescription Page2 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Number,
                               .headingColour = Blue,
                               .setLines = Page2SetLines};
MORLIN_PAGE("3.12", Page2);
const TextLine Page3Number[] = {{495, 183, "2)"}};
const PageDescription Page3 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = Blue,
                               .setLines = Page3SetLines};
MORLIN_PAGE("3.12", Page3);

}  // namespace

// The page prints in blue and leaves black current, so that labels drawn
// while the text is hidden afterwards stay black.
void Text3_12Page1() { PrintPage(Page1); }

void Text3_12Page2() { PrintPage(Page2); }

void Text3_12Page3() { PrintPage(Page3); }

namespace {

void Given() {
    Construct();
    SetCaption("    3.12  Срез  пирамиды  плоскостью  общего  положения");
    FillFaces();
    front.ProjectionAxis(AxisY, AxisEndX, AxisPen);
    plan.Path(ContourPen, {plan.Stored(HEnd), Pt{TracesMeetX, AxisY}, front.Stored(P1)});
    front.Line(FC, FEnd);
    front.Line(HiddenPen, FC, P1);
    SelectTextColour(BlackText);
    LabelFont(21, Times, Italic);
    front.Label(front.Stored(S), -5, -22, "S''");
    plan.Label(plan.Stored(S), 8, -7, "S'");
    ReleaseFont();
    BaseLabelsOfPyramid(-15, -22);
    TracePiecesFH();
    Text3_12Page1();
}

// The trace of a frontally projecting plane: from S'' down to the axis at
// x and on down the plan.
void ProjectingPlane(double x) {
    front.Path(ThickPen(Teal), {front.Stored(S), Pt{x, AxisY}, Pt{x, ProjectingTraceEndY}});
}

void ProjectingPlaneThroughSA() {
    ProjectingPlane(P[A].x);
    Text3_12Page2();
}

void PlaneTracesMeetSA() {
    Select(PointPen);
    Select(ColorBrush(Red));
    MarkLow(front, P1);
    plan.Dots({P2});
    front.Labels(16, Times, Regular, {{P1, -15, -14, "1''"}});
    plan.Labels(16, Times, Regular, {{P2, -17, -4, "2'"}});
}

void PlanOfPointOne() {
    TwoViewLink(LinkPen, front, plan, P1);
    Select(PointPen);
    plan.Dots({P1});
    MarkLow(front, P1);
    plan.Labels(16, Times, Regular, {{P1, -15, -17, "1'"}});
}

void PlanOfK() {
    // The line 2'1' ends one screen step short of 1'.
    LineBetweenViews(CommonPen, plan, P2, MovedOnScreen(plan, {-1, 0}), P1);
    KLeader(plan, KLeaderRise);
    Select(PointPen);
    plan.Dots({P2, P1});
    Select(SoughtPen);
    Select(ColorBrush(White));
    MarkLow(plan, K);
    plan.Labels(16, Times, Regular, {{P1, -15, -17, "1'"}});
    plan.Labels(18, Times, Italic, {{K, -67, 12, "K'"}, {P1, -8, 20, "k'"}});
}

void FrontOfK() {
    TwoViewLink(LinkPen, plan, front, K);
    KLeader(front, -KLeaderRise);
    Select(SoughtPen);
    front.Dots({K});
    MarkLow(plan, K);
    front.Labels(18, Times, Italic, {{K, -67, -47, "K''"}});
    Text3_12Page3();
}

void ProjectingPlaneThroughApex() { ProjectingPlane(P[P4].x); }

void FacesAndPlaneCutInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {P4});
    MarkLow(plan, P3);
    plan.Dots({P5});
    plan.Labels(16, Times, Regular, {{P4, -18, -5, "4'"}, {P3, -15, -15, "3'"}, {P5, -18, -6, "5'"}});
}

void SectionLinesOfFaces() {
    Select(ThickPen(Teal));
    plan.Line(P4, S);
    plan.Line(P3, S);
    plan.Dots(PointPen, ColorBrush(Red), {P4});
    MarkLow(plan, P3);
}

void FrontOfPointSix() {
    Select(PointPen);
    front.Dots({P6});
    front.Labels(16, Times, Regular, {{P6, 9, -6, "6''"}});
}

void PlanOfPointSix() {
    TwoViewLink(LinkPen, front, plan, P6);
    Select(PointPen);
    plan.Dots({P6});
    front.Dots({P6});
    plan.Labels(16, Times, Regular, {{P6, 7, 3, "6'"}});
}

// The marks of 7' (one design unit right of and below its point) and 8'.
void MarksSevenAndEight() {
    plan.Dots({plan.Stored(P7) + Pt{1, 1}});
    plan.Dots({P8});
}

void PointsSevenAndEight() {
    plan.Line(CommonPen, P5, P6);
    Select(PointPen);
    MarksSevenAndEight();
    plan.Dots({P6, P5});
    plan.Labels(16, Times, Regular, {{P7, 7, -16, "7'"}, {P8, 8, -15, "8'"}});
}

void PlanOfLAndM() {
    Select(ContourPen);
    plan.Line(K, L);
    plan.Line(K, M);
    Select(PointPen);
    MarksSevenAndEight();
    plan.Dots(SoughtPen, ColorBrush(White), {L, M});
    MarkLow(plan, K);
    plan.Labels(18, Times, Italic, {{L, 5, -2, "L'"}, {M, 5, -11, "M'"}});
}

void SectionSideLM() {
    plan.Line(ContourPen, L, M);
    Select(SoughtPen);
    plan.Dots({L, M});
}

void FrontOfLAndM() {
    Select(LinkPen);
    TwoViewLink(plan, front, L);
    TwoViewLink(plan, front, M);
    Select(SoughtPen);
    front.Dots({L, M});
    plan.Dots({L, M});
    front.Labels(18, Times, Italic, {{L, 9, -10, "L''"}, {M, -29, 5, "M''"}});
}

void SectionInFront() {
    Select(ContourPen);
    front.Line(K, M);
    front.Line(M, L);
    front.Line(HiddenPen, L, K);
    Select(SoughtPen);
    front.Dots({L, M, K});
}

void CutPyramid() {
    ClearUpToPage(440, 0);
    FillFaces();
    front.Polygon(ThinErasePen, ColorBrush(White), {front.Stored(K), front.Stored(L), {P[L].x, 0}, {0, 0}});
    Select(ContourPen);
    Select(SectionBrush);
    plan.Polygon({K, L, M});
    front.Polygon({K, L, M});
    front.ProjectionAxis(AxisY, AxisEndX, AxisPen);
    plan.Path(ContourPen, {plan.Stored(HEnd), Pt{TracesMeetX, AxisY}, front.Stored(FEnd)});
    KLeader(plan, KLeaderRise);
    front.Dots(SoughtPen, ColorBrush(White), {L, M, K});
    MarkLow(plan, K);
    plan.Dots({L, M});
    BaseLabelsOfPyramid(-12, 2);
    TracePiecesFH();
    LabelFont(18, Times, Italic);
    for (const auto& [i, dx, dy, text] :
         {std::tuple{L, 9, -10, "L''"}, std::tuple{M, 8, -10, "M''"}, std::tuple{K, -12, -20, "K''"}})
        front.Label(front.Stored(i), dx, dy, text);
    for (const auto& [i, dx, dy, text] :
         {std::tuple{L, 5, -2, "L'"}, std::tuple{M, 5, -11, "M'"}, std::tuple{K, -67, 12, "K'"}})
        plan.Label(plan.Stored(i), dx, dy, text);
    ReleaseFont();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, ProjectingPlaneThroughSA, PlaneTracesMeetSA, PlanOfPointOne, PlanOfK, FrontOfK, ProjectingPlaneThroughApex, FacesAndPlaneCutInPlan, SectionLinesOfFaces, FrontOfPointSix, PlanOfPointSix,
                              PointsSevenAndEight, PlanOfLAndM, SectionSideLM, FrontOfLAndM, SectionInFront, CutPyramid,
};
// clang-format on
// The drawing stands for 11 presses more.
constexpr auto Steps = StepsThenIdlePresses<11>(Drawn);

}  // namespace

void Illustration3_12() { RunStep(Steps); }
