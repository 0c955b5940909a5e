// Illustration 8.7: torses.  Over a pair of axonometric axes the tangents of
// a space curve m, drawn forward to one limiting curve and backward to
// another, build the sheet of a torse with its visible and hidden parts
// (steps 0-5); then in Monge's drawing the missing view A' of a point of the
// torse is found with the generator a through A (steps 6-10).
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction's points, lengths and ellipses are design values, drawn
// through this drawing.
const View d(DesignUnits);

struct Ellipse {
    double cx, cy, a, b;
};
Ellipse CurveMEllipse, ForwardLimitEllipse, BackwardLimitEllipse, MFrontEllipse, MPlanEllipse;
double SheetPointX[50], SheetPointY[50];

// The slope of the tangent of an ellipse at its point (x, y).
double TangentSlope(const Ellipse& e, double x, double y) { return -(x - e.cx) * e.b * e.b / ((y - e.cy) * e.a * e.a); }

// Point i := where the line through (x, y) of slope k meets the ellipse:
// the second result of the solve (lower) or the first.
void MeetEllipse(int i, const Ellipse& e, double x, double y, double k, bool lower) {
    const Crossings crossings = IntersectLineEllipse(e.cx, e.cy, e.a, e.b, x, y, k);
    SheetPointX[i] = lower ? crossings.b.x : crossings.a.x;
    SheetPointY[i] = lower ? crossings.b.y : crossings.a.y;
}
void MeetOfLines(int i, int a, int a2, int b, int b2) {
    const Pt crossing = IntersectLines(
        {SheetPointX[a], SheetPointY[a]}, Slope(SheetPointX[a], SheetPointY[a], SheetPointX[a2], SheetPointY[a2]),
        {SheetPointX[b], SheetPointY[b]}, Slope(SheetPointX[b], SheetPointY[b], SheetPointX[b2], SheetPointY[b2]));
    SheetPointX[i] = crossing.x;
    SheetPointY[i] = crossing.y;
}
void SegmentBetween(int i, int j) { d.Line(Pt{SheetPointX[i], SheetPointY[i]}, Pt{SheetPointX[j], SheetPointY[j]}); }

void ArcBetween(const Ellipse& e, int i, int j, int which) {
    d.EllipseArc(Pt{e.cx, e.cy}, e.a, e.b, Slope(e.cx, e.cy, SheetPointX[i], SheetPointY[i]),
                 Slope(e.cx, e.cy, SheetPointX[j], SheetPointY[j]), which);
}

void ComputeSheet() {
    CurveMEllipse = {400, 264, 160, 172};
    ForwardLimitEllipse = {340, 264, 320, 275};
    BackwardLimitEllipse = {340, 264, 300, 255};
    for (int i = 0; i <= 9; ++i) {
        const double t = Radians(105 + 20 * i);
        SheetPointX[i] = CurveMEllipse.cx + CurveMEllipse.a * std::cos(t);
        SheetPointY[i] = CurveMEllipse.cy - CurveMEllipse.b * std::sin(t);
        const double k = TangentSlope(CurveMEllipse, SheetPointX[i], SheetPointY[i]);
        MeetEllipse(10 + i, ForwardLimitEllipse, SheetPointX[i], SheetPointY[i], k, true);
        MeetEllipse(20 + i, BackwardLimitEllipse, SheetPointX[i], SheetPointY[i], k, i == 9);
    }
    MeetEllipse(30, BackwardLimitEllipse, SheetPointX[0], SheetPointY[0],
                Slope(SheetPointX[0], SheetPointY[0], SheetPointX[10], SheetPointY[10]), true);
    MeetOfLines(31, 8, 18, 9, 29);
    for (int i = 1; i <= 6; ++i) MeetOfLines(40 + i, i, 20 + i, 0, 10);
}

// The three axes of the first picture (ThinPen(Black)) and the curve m
// (ThickPen(DarkBlue), left selected).
void AxesAndCurveM() {
    Select(ThinPen(Black));
    d.Line(Pt{330, 300}, Pt{330, 40});
    d.Line(Pt{330, 300}, Pt{13, 340});
    d.Line(Pt{330, 300}, Pt{555, 498});
    Select(ThickPen(DarkBlue));
    const double t = Radians(290);
    d.EllipseArc(Pt{CurveMEllipse.cx, CurveMEllipse.cy}, CurveMEllipse.a, CurveMEllipse.b, 100,
                 Slope(CurveMEllipse.cx, CurveMEllipse.cy, CurveMEllipse.cx + CurveMEllipse.a * std::cos(t),
                       CurveMEllipse.cy - CurveMEllipse.b * std::sin(t)),
                 FirstToSecond);
}

// What stands in the first picture under the backward halves: the axes,
// the curve m with its label, the forward halves and the points.  Drawn
// again after each white erase cut through it.
void SheetStanding(bool edge) {
    AxesAndCurveM();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) SegmentBetween(i, 10 + i);
    if (edge) ArcBetween(ForwardLimitEllipse, 10, 18, 1);
    for (int i = 0; i <= 9; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {{SheetPointX[i], SheetPointY[i]}});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {FreeLabel{{0, 0}, 255, 244, "m"}});
}

// The second picture.
double MFrontLeftEndY, MFrontRightEndY, MPlanLeftEndY, MPlanRightEndY, AFrontX, AFrontY, P1FrontX, P1FrontY, APlanX,
    APlanY, P1PlanX, P1PlanY, LineAFrontEndX, LineAFrontEndY, SlopeOfLineAPlan;

}  // namespace

namespace {

void GivenCurveM() {
    SetCaption("    8.7  Торсы");
    ComputeSheet();
    AxesAndCurveM();
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {FreeLabel{{0, 0}, 255, 244, "m"}});
    Text8_7Page1();
}

void SheetPoints() {
    for (int i = 0; i <= 9; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {{SheetPointX[i], SheetPointY[i]}});
}

void ForwardAndBackwardTangents() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 8; ++i) SegmentBetween(i, 10 + i);
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
}

void LyingSheet() {
    Select(ThinPen(White));
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
    SheetStanding(false);
    Select(DashedPen(Blue));
    for (int i = 0; i <= 9; ++i) SegmentBetween(i, 20 + i);
}

void LimitingCurves() {
    Select(ThinPen(DarkBlue));
    ArcBetween(ForwardLimitEllipse, 10, 18, 1);
    ArcBetween(BackwardLimitEllipse, 20, 29, 1);
}

void StandingSheet() {
    Select(ThinPen(White));
    ArcBetween(BackwardLimitEllipse, 20, 29, 1);
    SegmentBetween(20, 0);
    SegmentBetween(29, 9);
    for (int i = 1; i <= 6; ++i) SegmentBetween(20 + i, i);
    SheetStanding(true);
    Select(DashedPen(Blue));
    for (int i = 7; i <= 8; ++i) SegmentBetween(i, 20 + i);
    ArcBetween(BackwardLimitEllipse, 30, 29, 1);
    SegmentBetween(31, 29);
    for (int i = 1; i <= 6; ++i) SegmentBetween(40 + i, i);
    Select(ThinPen(DarkBlue));
    ArcBetween(BackwardLimitEllipse, 20, 30, 0);
    SegmentBetween(20, 0);
    SegmentBetween(31, 9);
    for (int i = 1; i <= 6; ++i) SegmentBetween(20 + i, 40 + i);
}

void MongeDrawing() {
    MFrontEllipse = {95, 40, 260, 220};
    MPlanEllipse = {80, 520, 280, 185};
    auto lowerMFrontY = [](double x) {
        return MFrontEllipse.cy +
               (MFrontEllipse.b / MFrontEllipse.a) *
                   ClampedRoot(MFrontEllipse.a * MFrontEllipse.a - (x - MFrontEllipse.cx) * (x - MFrontEllipse.cx));
    };
    auto upperMPlanY = [](double x) {
        return MPlanEllipse.cy -
               (MPlanEllipse.b / MPlanEllipse.a) *
                   ClampedRoot(MPlanEllipse.a * MPlanEllipse.a - (x - MPlanEllipse.cx) * (x - MPlanEllipse.cx));
    };
    MFrontLeftEndY = lowerMFrontY(70);
    MFrontRightEndY = lowerMFrontY(350);
    MPlanLeftEndY = upperMPlanY(70);
    MPlanRightEndY = upperMPlanY(350);
    AFrontX = 410;
    AFrontY = 140;
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(Pt{0, 300}, Pt{500, 300});
    Select(ThickPen(DarkBlue));
    d.EllipseArc(Pt{MFrontEllipse.cx, MFrontEllipse.cy}, MFrontEllipse.a, MFrontEllipse.b,
                 Slope(MFrontEllipse.cx, MFrontEllipse.cy, 70, MFrontLeftEndY),
                 Slope(MFrontEllipse.cx, MFrontEllipse.cy, 350, MFrontRightEndY), SecondToSecond);
    d.EllipseArc(Pt{MPlanEllipse.cx, MPlanEllipse.cy}, MPlanEllipse.a, MPlanEllipse.b,
                 Slope(MPlanEllipse.cx, MPlanEllipse.cy, 350, MPlanRightEndY),
                 Slope(MPlanEllipse.cx, MPlanEllipse.cy, 70, MPlanLeftEndY), FirstToFirst);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{AFrontX, AFrontY}});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic,
             {FreeLabel{{350, MFrontRightEndY}, -50, 30, "m''"},
              {{AFrontX, AFrontY}, -5, -25, "A''"},
              {{350, MPlanRightEndY}, -53, -40, "m'"}});
    Text8_7Page2();
}

void GeneratorFront() {
    const Crossings tangents = EllipseTangentsFromPoint(MFrontEllipse.cx, MFrontEllipse.cy, MFrontEllipse.a,
                                                        MFrontEllipse.b, AFrontX, AFrontY);
    P1FrontX = tangents.b.x;
    P1FrontY = tangents.b.y;
    LineAFrontEndX = P1FrontX - 100;
    LineAFrontEndY = AFrontY + Slope(AFrontX, AFrontY, P1FrontX, P1FrontY) * (LineAFrontEndX - AFrontX);
    Select(ThinPen(DarkBlue));
    d.Line(Pt{AFrontX, AFrontY}, Pt{LineAFrontEndX, LineAFrontEndY});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{P1FrontX, P1FrontY}});
    d.Labels(22, Times, Italic, {FreeLabel{{AFrontX, AFrontY}, -50, 25, "a''"}});
    d.Labels(19, Times, Regular, {FreeLabel{{P1FrontX, P1FrontY}, -8, -25, "1''"}});
}

void TangencyPointPlan() {
    P1PlanX = P1FrontX;
    P1PlanY = MPlanEllipse.cy - (MPlanEllipse.b / MPlanEllipse.a) *
                                    ClampedRoot(MPlanEllipse.a * MPlanEllipse.a -
                                                (P1PlanX - MPlanEllipse.cx) * (P1PlanX - MPlanEllipse.cx));
    Select(ThinPen(DarkGreen));
    d.Line(Pt{P1FrontX, P1FrontY}, Pt{P1PlanX, P1PlanY});
    Select(ThinPen(Red));
    d.Dots({Pt{P1FrontX, P1FrontY}}, 3);
    d.Dots({Pt{P1PlanX, P1PlanY + 1}}, 3);
    d.Labels(19, Times, Regular, {FreeLabel{{P1PlanX, P1PlanY}, -8, 5, "1'"}});
}

void GeneratorPlan() {
    SlopeOfLineAPlan = TangentSlope(MPlanEllipse, P1PlanX, P1PlanY);
    const double x1 = P1FrontX - 100, x2 = AFrontX + 50;
    APlanX = AFrontX;
    APlanY = P1PlanY + SlopeOfLineAPlan * (APlanX - P1PlanX);
    Select(ThinPen(DarkBlue));
    d.Line(Pt{x1, P1PlanY + SlopeOfLineAPlan * (x1 - P1PlanX)}, Pt{x2, P1PlanY + SlopeOfLineAPlan * (x2 - P1PlanX)});
    Select(ThinPen(Red));
    d.Dots({Pt{P1FrontX, P1FrontY}}, 3);
    d.Dots({Pt{P1PlanX, P1PlanY + 1}}, 3);
    d.Labels(22, Times, Italic, {FreeLabel{{AFrontX, APlanY}, -45, -42, "a'"}});
}

void PointAPlan() {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{AFrontX, AFrontY}, Pt{APlanX, APlanY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{APlanX, APlanY}});
    d.Labels(22, Times, Italic, {FreeLabel{{APlanX, APlanY}, -6, 7, "A'"}});
}

const StepRoutine Steps[] = {
    GivenCurveM,  SheetPoints,    ForwardAndBackwardTangents, LyingSheet,    LimitingCurves, StandingSheet,
    MongeDrawing, GeneratorFront, TangencyPointPlan,          GeneratorPlan, PointAPlan};

}  // namespace

void Illustration8_7() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Heading[] = {{600, 100, "ТОРСЫ"}};
// clang-format off
const TextLine Page1Lines[] = {
    {480, 125, "Линейчатую  поверхность,  образо-"},
    {452, 145, "ванную  касательными  к  простран-"},
    {452, 165, "ственной  кривой,  называют  торсом"},
    {452, 185, "(поверхностью  с  ребром  возврата)."},
    {480, 205, "Направляющая  торса  является"},
    {452, 225, "его  ребром  возврата.  Торс  полу-"},
    {452, 245, "чается  в  пределе,  когда  три  на-"},
    {452, 265, "правляющие  сближаются."},
    {480, 285, "Если  ребро  возврата  –  кривая  по-"},
};
// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
const SetLine Page1Orders[] = {
    {452, 452, 305, BlackText, {{RunFont::Body, 0, "рядка"},
                                {OrderItalic, 5, "n"},
                                {RunFont::Body, 1, ",  то  и  торс  имеет  тот  же"}}},
    {452, 452, 325, BlackText, {{RunFont::Body, 0, "порядок"}, {OrderItalic, 5, "n."}}},
};
// clang-format on
const PageBlock Page1Runs[] = {{.height = LargeBody8Tall21, .colour = BlackText, .lines = Page1Lines}};
const PageDescription Page1 = {.height = LargeBody8Tall21,
                               .colour = NavyText,
                               .lines = Page1Heading,
                               .runs = Page1Runs,
                               .setLines = Page1Orders};
MORLIN_PAGE("8.7", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {545, 20, "Линейчатая  поверхность,"},
    {530, 40, "образованная  касательными"},
    {530, 60, "к  пространственной  кривой,"},
    {530, 80, "называется  торсом."},
    {545, 105, "Образующие  торса  удобно"},
    {530, 125, "использовать  для  построе-"},
    {530, 145, "ния  недостающих  проекций"},
    {530, 165, "его  точек."},
};
// clang-format on
const PageDescription Page2 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("8.7", Page2);

}  // namespace

void Text8_7Page1() { PrintPage(Page1); }

void Text8_7Page2() { PrintPage(Page2); }
