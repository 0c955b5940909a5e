// Illustration 3.12: a triangular pyramid cut by a plane (Σ) in general
// position given by its traces.  The edge SA is enclosed in a frontally
// projecting plane (point K); a second projecting plane through the apex
// cuts the faces SAB and SAC and the plane (Σ), whose crossings 7 and 8 lead
// to L on SC and M on SB.  The last step shows the pyramid with its top cut
// off.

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
// The figure sets the dots of 1'', 3' and K' one unit below their points
// (each on a line of its dot's colour) and the dot of 7' a unit right of
// and below its point.
constexpr Pt DotBelowPoint = {0, 1}, DotOf7 = {1, 1};

// Where the traces meet on the axis; the slopes of the traces (h0 in the
// plan, f0 in the front) and of the front view of the edge SA.
constexpr Pt TracesMeet = {TracesMeetX, AxisY};
double TraceSlopeInPlan() { return Slope(TracesMeet, plan.Stored(HEnd)); }
double TraceSlopeInFront() { return Slope(TracesMeet, front.Stored(FEnd)); }
double FrontSlopeOfSA() { return front.Slope(A, S); }

constexpr Pen CommonPen = ThickPen(Olive);
constexpr Pen ProjectingTracePen = ThickPen(Teal);

constexpr FillColour LightFace = {248, 245, 245};
constexpr FillColour MiddleFace = {238, 235, 235};
constexpr FillColour DarkFace = {221, 218, 218};

// The label heights: the names of the pyramid's vertices (S'', A'), of the
// section's points (K', L''), and the numbers of the points found (1'', 4').
constexpr double VertexNameHeight = 21, SectionNameHeight = 18, NumberHeight = 16;
// The vertices' names: S and the base, A'' above the axis at the start and
// below it on the cut pyramid.
const LabelInView ApexNames[] = {{&front, {S, -5, -22, "S''"}}, {&plan, {S, 8, -7, "S'"}}};
constexpr TableLabel AInFrontAtStart = {A, -15, -22, "A''"}, AInFrontOnCut = {A, -12, 2, "A''"};
const LabelInView BaseNames[] = {{&plan, {A, -19, -15, "A'"}},
                                 {&front, {B, -12, 2, "B''"}},
                                 {&plan, {B, -5, 4, "B'"}},
                                 {&front, {C, 4, -22, "C''"}},
                                 {&plan, {C, 5, -10, "C'"}}};
// The section's names: in the plan (K' at the end of its leader, k' on the
// trace of the projecting plane through SA); in the front as K, L and M are
// found (K'' at its leader's end, M'' left of its point) and on the cut
// pyramid.
constexpr TableLabel NameOfKInPlan = {K, -67, 12, "K'"}, NameOfTraceThroughSA = {P1, -8, 20, "k'"};
constexpr TableLabel NamesOfLMInPlan[] = {{L, 5, -2, "L'"}, {M, 5, -11, "M'"}};
constexpr TableLabel NameOfKInFront = {K, -67, -47, "K''"};
constexpr TableLabel NamesOfLMInFront[] = {{L, 9, -10, "L''"}, {M, -29, 5, "M''"}};
constexpr TableLabel SectionNamesInPlanOnCut[] = {NamesOfLMInPlan[0], NamesOfLMInPlan[1], NameOfKInPlan};
constexpr TableLabel SectionNamesInFrontOnCut[] = {NamesOfLMInFront[0], {M, 8, -10, "M''"}, {K, -12, -20, "K''"}};
// The numbers of the points found.
constexpr TableLabel Number1InFront = {P1, -15, -14, "1''"}, Number6InFront = {P6, 9, -6, "6''"};
constexpr TableLabel Number1InPlan = {P1, -15, -17, "1'"}, Number2InPlan = {P2, -17, -4, "2'"};
constexpr TableLabel NumbersOfApexPlaneInPlan[] = {{P4, -18, -5, "4'"}, {P3, -15, -15, "3'"}, {P5, -18, -6, "5'"}};
constexpr TableLabel Number6InPlan = {P6, 7, 3, "6'"};
constexpr TableLabel Numbers7And8InPlan[] = {{P7, 7, -16, "7'"}, {P8, 8, -15, "8'"}};

// A dot one unit below entry i of the view (DotBelowPoint), in the pen and
// brush in force.
void DotBelow(const View& view, int i) { view.Dots({view.Stored(i) + DotBelowPoint}); }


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

// The base's names, A'' as `nameOfA` gives it.
void BaseLabelsOfPyramid(const TableLabel& nameOfA) {
    front.Labels(VertexNameHeight, Times, Italic, {nameOfA});
    LabelsInViews(VertexNameHeight, Times, Italic, BaseNames);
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
    plan.Meet(K, P2, plan.Slope(P1, P2), A, plan.Slope(A, S));
    P[K].z = PointAtX(front.Stored(S), FrontSlopeOfSA(), P[K].x).y;

    P[P4] = PointAt(P[A], P[B], ApexPlaneOnAB);
    plan.Set(P3, P[P4].x, PointAtX(plan.Stored(A), plan.Slope(A, C), P[P4].x).y);
    front.Meet(P6, FEnd, TraceSlopeInFront(), S, front.Slope(P4, S));
    P[P6].y = AxisY;
    plan.Set(P5, P[P4].x, PointAtX(plan.Stored(HEnd), TraceSlopeInPlan(), P[P4].x).y);
    const double line56InPlan = plan.Slope(P6, P5);
    plan.Meet(P7, P6, line56InPlan, S, plan.Slope(S, P4));
    plan.Meet(P8, P6, line56InPlan, S, plan.Slope(S, P3));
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
                               .colour = BlueText,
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
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("3.12", Page2);
const TextLine Page3Number[] = {{495, 183, "2)"}};
const PageDescription Page3 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = BlueText,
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
    plan.Path(ContourPen, {plan.Stored(HEnd), TracesMeet, front.Stored(P1)});
    front.Line(FC, FEnd);
    front.Line(HiddenPen, FC, P1);
    SelectTextColour(BlackText);
    LabelsInViews(VertexNameHeight, Times, Italic, ApexNames);
    BaseLabelsOfPyramid(AInFrontAtStart);
    TracePiecesFH();
    Text3_12Page1();
}

// The trace of a frontally projecting plane: from S'' down to the axis at
// x and on down the plan.
void ProjectingPlane(double x) {
    front.Path(ProjectingTracePen, {front.Stored(S), Pt{x, AxisY}, Pt{x, ProjectingTraceEndY}});
}

void ProjectingPlaneThroughSA() {
    ProjectingPlane(P[A].x);
    Text3_12Page2();
}

void PlaneTracesMeetSA() {
    Select(PointPen);
    Select(ColorBrush(Red));
    DotBelow(front, P1);
    plan.Dots({P2});
    front.Labels(NumberHeight, Times, Regular, {Number1InFront});
    plan.Labels(NumberHeight, Times, Regular, {Number2InPlan});
}

void PlanOfPointOne() {
    TwoViewLink(LinkPen, front, plan, P1);
    Select(PointPen);
    plan.Dots({P1});
    DotBelow(front, P1);
    plan.Labels(NumberHeight, Times, Regular, {Number1InPlan});
}

void PlanOfK() {
    // The line 2'1' ends one screen step short of 1'.
    LineBetweenViews(CommonPen, plan, P2, MovedOnScreen(plan, {-1, 0}), P1);
    KLeader(plan, KLeaderRise);
    Select(PointPen);
    plan.Dots({P2, P1});
    Select(SoughtPen);
    Select(ColorBrush(White));
    DotBelow(plan, K);
    plan.Labels(NumberHeight, Times, Regular, {Number1InPlan});
    plan.Labels(SectionNameHeight, Times, Italic, {NameOfKInPlan, NameOfTraceThroughSA});
}

void FrontOfK() {
    TwoViewLink(LinkPen, plan, front, K);
    KLeader(front, -KLeaderRise);
    Select(SoughtPen);
    front.Dots({K});
    DotBelow(plan, K);
    front.Labels(SectionNameHeight, Times, Italic, {NameOfKInFront});
    Text3_12Page3();
}

void ProjectingPlaneThroughApex() { ProjectingPlane(P[P4].x); }

void FacesAndPlaneCutInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {P4});
    DotBelow(plan, P3);
    plan.Dots({P5});
    plan.Labels(NumberHeight, Times, Regular, NumbersOfApexPlaneInPlan);
}

void SectionLinesOfFaces() {
    Select(ProjectingTracePen);
    plan.Line(P4, S);
    plan.Line(P3, S);
    plan.Dots(PointPen, ColorBrush(Red), {P4});
    DotBelow(plan, P3);
}

void FrontOfPointSix() {
    Select(PointPen);
    front.Dots({P6});
    front.Labels(NumberHeight, Times, Regular, {Number6InFront});
}

void PlanOfPointSix() {
    TwoViewLink(LinkPen, front, plan, P6);
    Select(PointPen);
    plan.Dots({P6});
    front.Dots({P6});
    plan.Labels(NumberHeight, Times, Regular, {Number6InPlan});
}

// The dots of 7' (DotOf7) and 8'.
void MarksSevenAndEight() {
    plan.Dots({plan.Stored(P7) + DotOf7});
    plan.Dots({P8});
}

void PointsSevenAndEight() {
    plan.Line(CommonPen, P5, P6);
    Select(PointPen);
    MarksSevenAndEight();
    plan.Dots({P6, P5});
    plan.Labels(NumberHeight, Times, Regular, Numbers7And8InPlan);
}

void PlanOfLAndM() {
    Select(ContourPen);
    plan.Line(K, L);
    plan.Line(K, M);
    Select(PointPen);
    MarksSevenAndEight();
    plan.Dots(SoughtPen, ColorBrush(White), {L, M});
    DotBelow(plan, K);
    plan.Labels(SectionNameHeight, Times, Italic, NamesOfLMInPlan);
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
    front.Labels(SectionNameHeight, Times, Italic, NamesOfLMInFront);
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
    plan.Path(ContourPen, {plan.Stored(HEnd), TracesMeet, front.Stored(FEnd)});
    KLeader(plan, KLeaderRise);
    front.Dots(SoughtPen, ColorBrush(White), {L, M, K});
    DotBelow(plan, K);
    plan.Dots({L, M});
    BaseLabelsOfPyramid(AInFrontOnCut);
    TracePiecesFH();
    front.Labels(SectionNameHeight, Times, Italic, SectionNamesInFrontOnCut);
    plan.Labels(SectionNameHeight, Times, Italic, SectionNamesInPlanOnCut);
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
