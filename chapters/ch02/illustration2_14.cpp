// Illustration 2.14: the simplest positional problems, the point M where a
// line m meets a projecting plane.  One projection of M is read off where
// the projection of m crosses the plane's main trace, the other lies on the
// other projection of m; then the direction of sight shows which part of m
// the plane hides.  Four problems: a frontally projecting plane (steps
// 0-5), a horizontally projecting one (6-11), a horizontal level plane
// (12-16) and a frontally projecting triangle (17-22).
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <vector>

namespace {

// The point table, problem by problem: each problem sets its entries
// afresh over the line m, given from MStart to MEnd.  The sight arrow of
// each problem keeps its tail (x and z) and only the z of its tip.
namespace LineM {
enum : int { MStart = 1, MEnd };
}
// Problem 1: the frontally projecting plane by its traces (f'' up to
// FTraceEnd, h' down to HTraceEnd) and the point M.
namespace FrontalPlaneScene {
enum : int { HTraceEnd, MStart, MEnd, FTraceEnd, M, SightTail = 10, SightTip };
}
// Problem 2: the horizontally projecting plane by its traces and the
// point M.
namespace HorizontalPlaneScene {
enum : int { FTraceEnd, MStart, MEnd, HTraceEnd, M, SightTail = 10, SightTip };
}
// Problem 3: the horizontal level plane and the point M, whose z is first
// set as the height of the plane's frontal trace.
namespace LevelPlaneScene {
enum : int { MStart = 1, MEnd, M = 11, SightTail, SightTip };
}
// Problem 4: the frontally projecting triangle ABC, the point M and the
// point where m' crosses B'C', which bounds the hidden part of m'.
namespace TriangleScene {
enum : int { MStart = 1, MEnd, A = 4, B, C, M, MOnBC, SightTail = 10, SightTip };
}

// The views of the line m, set where each problem gives it; the line of
// the given plane that m meets in the view where the plane projects into
// a line (the frontal or horizontal trace, or A''B'' in problem 4); and
// B'C' (problem 4), on which the competing point of the plan is found.
double SlopeOfMFront, SlopeOfMPlan, CuttingLineSlope, SlopeOfBCPlan;

constexpr Brush RegionBrush = PaleLavenderBrush;
constexpr COLORREF RegionColour = 16772075;  // of PaleLavenderBrush
constexpr Pen ShaftPen = ThickPen(Red);

void DrawLineM() {
    using namespace LineM;
    Line(LinePen, tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    Line(LinePen, tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
}
void Region(double x1, double y1, double x2, double y2) {
    Select(ThinPen(White));
    Select(RegionBrush);
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

// Labels in black.
void Label20(double x, double y, double dx, double dy, const char* text) {
    LabelsIn(BlackText, 20, Times, Italic, {{x, y, dx, dy, text}});
}

// The sight arrow: a vertical shaft from (x, y0) to the tip (x, tip) and a
// full head whose base lies 12 units from the tip, above it (side 0) or
// below it (side 1).
void SightArrowWithShaft(double x, double y0, double tip, int side) {
    Line(ShaftPen, x, y0, x, tip);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawArrowHead(x, tip, 200, 12 * Sy(), side, 2);
}

void EraseSightArrow(double x, double y0, double tip, int side) {
    Line(ErasePen, x, y0, x, tip);
    Select(ColorBrush(White));
    DrawArrowHead(x, tip, 200, 12 * Sy(), side, 2);
}
// The link M''M' of the point k, and its erasure.  The link is erased by
// drawing it again in white; where it ran over the shaded plane that would
// leave a white stripe across the shade, so the link first notes which of
// its pixels showed the shade, and the erasure gives those back (the lines
// it crossed keep their white gaps).
std::vector<int> ShadeUnderLink;
int LinkColumn(int k) { return Trunc(tx[k]); }
void LinkKeepingShade(int k) {
    ShadeUnderLink.clear();
    const int x = LinkColumn(k);
    for (int y = Trunc(std::min(tz[k], ty[k])); y <= Trunc(std::max(tz[k], ty[k])); ++y) {
        if ((PixelColour(x, y) & 0xFFFFFF) == RegionColour) ShadeUnderLink.push_back(y);
    }
    Select(LinkPen);
    TwoViewLink(k);
}
void EraseLink(int k) {
    Select(ThinPen(White));
    TwoViewLink(k);
    const int x = LinkColumn(k);
    for (int y : ShadeUnderLink) PaintPixel(x, y, RegionColour);
    ShadeUnderLink.clear();
}
void MarksM(int k) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    TwoViewMarks(k, 3);
}

const TextLine PageLines[] = {
    {470, 300, "Пересечение прямой  с проецирующей"},
    {440, 320, "плоскостью  находим  по  пересечению её"},
    {440, 340, "проекции  с  главным  следом плоскости."},
};

// ------------------------------------------------------------ problem 1
void FirstProblem() {
    using namespace FrontalPlaneScene;
    SetCaption("    2.14  Простейшие позиционные задачи");
    OriginY = 260 * Sy();
    StoreViewPoint(MStart, 80, 360, 210);
    StoreViewPoint(MEnd, 280, 410, 80);
    tx[FTraceEnd] = 120 * Sx();
    tz[FTraceEnd] = 40 * Sy();
    tx[HTraceEnd] = 310 * Sx();
    ty[HTraceEnd] = 540 * Sy();
    SlopeOfMFront = (tz[MEnd] - tz[MStart]) / (tx[MEnd] - tx[MStart]);
    SlopeOfMPlan = (ty[MEnd] - ty[MStart]) / (tx[MEnd] - tx[MStart]);
    CuttingLineSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[HTraceEnd]);
    Region(tx[HTraceEnd], OriginY, 0, ty[HTraceEnd]);
    ProjectionAxis(400 * Sx(), AxisPen);
    DrawLineM();
    Path({{tx[FTraceEnd], tz[FTraceEnd]}, {tx[HTraceEnd], OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[MStart], ty[MStart], -5, -24, "m '"}, {tx[MStart], tz[MStart], 8, -2, "m ''"}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{tx[FTraceEnd], tz[FTraceEnd], 20, -17, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], 12, -25, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[FTraceEnd], tz[FTraceEnd], 30, -5, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 26, -14, "0"}});
    Text2_14Page1();
}

void FrontOfMOnTrace() {
    using namespace FrontalPlaneScene;
    const Pt mFront = IntersectLines({tx[MStart], tz[MStart]}, SlopeOfMFront, {tx[FTraceEnd], tz[FTraceEnd]},
                                     CuttingLineSlope);
    tx[M] = mFront.x;
    tz[M] = mFront.y;
    ty[M] = ty[MStart] + (tx[M] - tx[MStart]) * SlopeOfMPlan;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}});
    Label20(tx[M], tz[M], 15, -7, "M ''");
}

void PlanOfM() {
    using namespace FrontalPlaneScene;
    LinkKeepingShade(M);
    MarksM(M);
    Label20(tx[M], ty[M], 10, -18, "M '");
}

void SightInPlan() {
    using namespace FrontalPlaneScene;
    tx[SightTail] = 250 * Sx();
    tz[SightTail] = 20 * Sy();
    tz[SightTip] = 60 * Sy();
    SightArrowWithShaft(tx[SightTail], tz[SightTail], tz[SightTip], 0);
}

void VisibilityInPlan() {
    using namespace FrontalPlaneScene;
    Line(ErasePen, tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    Line(LinePen, tx[MEnd], ty[MEnd], tx[M], ty[M]);
    Line(HiddenPen, tx[MStart], ty[MStart], tx[M], ty[M]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
}

void FirstProblemAnswer() {
    using namespace FrontalPlaneScene;
    EraseSightArrow(tx[SightTail], tz[SightTail], tz[SightTip], 0);
    EraseLink(M);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}, {tx[M], tz[M]}});
}

// ------------------------------------------------------------ problem 2
void SecondProblem() {
    using namespace HorizontalPlaneScene;
    tx[HTraceEnd] = 270 * Sx();
    ty[HTraceEnd] = 510 * Sy();
    tx[FTraceEnd] = 50 * Sx();
    tz[FTraceEnd] = 30 * Sy();
    CuttingLineSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[FTraceEnd]);
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    Region(tx[FTraceEnd], OriginY, 400 * Sx(), tz[FTraceEnd]);
    ProjectionAxis(400 * Sx(), AxisPen);
    DrawLineM();
    Path({{tx[HTraceEnd], ty[HTraceEnd]}, {tx[FTraceEnd], OriginY}, {tx[FTraceEnd], tz[FTraceEnd]}});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[MEnd], ty[MEnd], -5, -24, "m '"}, {tx[MEnd], tz[MEnd], 8, -2, "m ''"}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{tx[FTraceEnd], tz[FTraceEnd], 12, 3, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], 12, -15, "h'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{tx[FTraceEnd], tz[FTraceEnd], 22, 15, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 26, -4, "0"}});
}

void PlanOfMOnTrace() {
    using namespace HorizontalPlaneScene;
    const Pt mPlan = IntersectLines({tx[MStart], ty[MStart]}, SlopeOfMPlan, {tx[HTraceEnd], ty[HTraceEnd]},
                                    CuttingLineSlope);
    tx[M] = mPlan.x;
    ty[M] = mPlan.y;
    tz[M] = tz[MStart] + (tx[M] - tx[MStart]) * SlopeOfMFront;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
    Label20(tx[M], ty[M], 9, -18, "M '");
}

void FrontOfM() {
    using namespace HorizontalPlaneScene;
    LinkKeepingShade(M);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}, {tx[M], tz[M]}});
    Label20(tx[M], tz[M], 10, -5, "M ''");
}

void SightInFront() {
    using namespace HorizontalPlaneScene;
    tx[SightTail] = 100 * Sx();
    tz[SightTail] = 500 * Sy();
    tz[SightTip] = 460 * Sy();
    SightArrowWithShaft(tx[SightTail], tz[SightTail], tz[SightTip], 1);
}

void VisibilityInFront() {
    using namespace HorizontalPlaneScene;
    Line(ErasePen, tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    Line(LinePen, tx[MStart], tz[MStart], tx[M], tz[M]);
    Line(HiddenPen, tx[MEnd], tz[MEnd], tx[M], tz[M]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}});
}

void SecondProblemAnswer() {
    using namespace HorizontalPlaneScene;
    Line(ErasePen, tx[SightTail], tz[SightTail], tx[SightTail], tz[SightTip]);
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[SightTail] - 8 * Sx()), Trunc(tz[SightTip] - 2 * Sy()), Trunc(tx[SightTail] + 8 * Sx()),
                  Trunc(tz[SightTip] + 15 * Sy()));
    EraseLink(M);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}, {tx[M], ty[M]}});
}

// ------------------------------------------------------------ problem 3
void ThirdProblem() {
    using namespace LevelPlaneScene;
    StoreViewPoint(MStart, 80, 310, 210);
    StoreViewPoint(MEnd, 310, 510, 50);
    SlopeOfMFront = (tz[MEnd] - tz[MStart]) / (tx[MEnd] - tx[MStart]);
    SlopeOfMPlan = (ty[MEnd] - ty[MStart]) / (tx[MEnd] - tx[MStart]);
    tz[M] = OriginY - 120 * Sy();
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    Region(0, OriginY, 400 * Sx(), ScreenHeight);
    ProjectionAxis(400 * Sx(), AxisPen);
    Line(LinePen, 0, tz[M], 400 * Sx(), tz[M]);
    DrawLineM();
    LabelsIn(BlackText, 20, Times, Italic, {{tx[MEnd], ty[MEnd], -5, -27, "m '"}, {tx[MEnd], tz[MEnd], 4, -2, "m ''"}});
    LabelsIn(BlackText, 22, Times, Italic, {{362 * Sx(), tz[M], 0, -27, "f ''"}});
    LabelsIn(BlackText, 14, Times, Regular, {{372 * Sx(), tz[M], 0, -17, "0"}});
}

void FrontOfMOnLevelPlane() {
    using namespace LevelPlaneScene;
    tx[M] = tx[MStart] + (tz[M] - tz[MStart]) / SlopeOfMFront;
    ty[M] = ty[MStart] + (tx[M] - tx[MStart]) * SlopeOfMPlan;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}});
    Label20(tx[M], tz[M], -20, -22, "M ''");
}

void PlanOfMOnLevelPlane() {
    using namespace LevelPlaneScene;
    LinkKeepingShade(M);
    MarksM(M);
    Label20(tx[M], ty[M], -20, 5, "M '");
}

void VisibilityUnderLevelPlane() {
    using namespace LevelPlaneScene;
    tx[SightTail] = 100 * Sx();
    tz[SightTail] = 20 * Sy();
    tz[SightTip] = 60 * Sy();
    SightArrowWithShaft(tx[SightTail], tz[SightTail], tz[SightTip], 0);
    Line(ErasePen, tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    Line(LinePen, tx[M], ty[M], tx[MEnd], ty[MEnd]);
    Line(HiddenPen, tx[M], ty[M], tx[MStart], ty[MStart]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
}

void ThirdProblemAnswer() {
    using namespace LevelPlaneScene;
    EraseSightArrow(tx[SightTail], tz[SightTail], tz[SightTip], 0);
    EraseLink(M);
    MarksM(M);
}

// ------------------------------------------------------------ problem 4
void FourthProblem() {
    using namespace TriangleScene;
    StoreViewPoint(MStart, 80, 310, 80);
    StoreViewPoint(MEnd, 310, 510, 180);
    SlopeOfMFront = (tz[MEnd] - tz[MStart]) / (tx[MEnd] - tx[MStart]);
    SlopeOfMPlan = (ty[MEnd] - ty[MStart]) / (tx[MEnd] - tx[MStart]);
    StoreViewPoint(A, 60, 380, 140);
    StoreViewPoint(B, 250, 510, 110);
    CuttingLineSlope = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    tx[C] = 340 * Sx();
    tz[C] = tz[A] + (340 * Sx() - tx[A]) * CuttingLineSlope;
    ty[C] = 340 * Sy();
    SlopeOfBCPlan = (ty[B] - ty[C]) / (tx[B] - tx[C]);
    POINT planABC[3];
    for (int i = 0; i < 3; ++i) planABC[i] = {Trunc(tx[A + i]), Trunc(ty[A + i])};
    ClearScreen();
    Select(LinePen);
    Select(RegionBrush);
    DrawLine(tx[A], tz[A], tx[C], tz[C]);
    DrawPolygon(planABC, 3);
    DrawLineM();
    for (int k = A; k <= C; ++k) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    for (int k = A; k <= C; ++k) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[A], ty[A], -20, -12, "A'"},
              {tx[B], ty[B], -5, 4, "B'"},
              {tx[C], ty[C], 8, -14, "C '"},
              {tx[A], tz[A], -10, 4, "A''"},
              {tx[B], tz[B], -8, -22, "B''"},
              {tx[C], tz[C], 8, -14, "C ''"},
              {tx[MStart], ty[MStart], 5, -22, "m '"},
              {tx[MStart], tz[MStart], 5, -22, "m ''"}});
    Text2_14Page1();
}

void FrontOfMOnTriangle() {
    using namespace TriangleScene;
    const Pt mFront = IntersectLines({tx[MStart], tz[MStart]}, SlopeOfMFront, {tx[A], tz[A]}, CuttingLineSlope);
    tx[M] = mFront.x;
    tz[M] = mFront.y;
    ty[M] = ty[MStart] + (tx[M] - tx[MStart]) * SlopeOfMPlan;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[M]}});
    Label20(tx[M], tz[M], -2, -24, "M ''");
}

void PlanOfMOnTriangle() {
    using namespace TriangleScene;
    LinkKeepingShade(M);
    MarksM(M);
    Label20(tx[M], ty[M], 9, -18, "M '");
}

void SightOnTriangle() {
    using namespace TriangleScene;
    tx[SightTail] = 290 * Sx();
    tz[SightTail] = 20 * Sy();
    tz[SightTip] = 60 * Sy();
    SightArrowWithShaft(tx[SightTail], tz[SightTail], tz[SightTip], 0);
}

void VisibilityUnderTriangle() {
    using namespace TriangleScene;
    const Pt mOnBCPlan = IntersectLines({tx[B], ty[B]}, SlopeOfBCPlan, {tx[MStart], ty[MStart]}, SlopeOfMPlan);
    tx[MOnBC] = mOnBCPlan.x;
    ty[MOnBC] = mOnBCPlan.y;
    Line(ErasePen, tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    Line(LinePen, tx[MStart], ty[MStart], tx[M], ty[M]);
    Line(LinePen, tx[MEnd], ty[MEnd], tx[MOnBC], ty[MOnBC]);
    Line(HiddenPen, tx[MOnBC], ty[MOnBC], tx[M], ty[M]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
}

void FourthProblemAnswer() {
    using namespace TriangleScene;
    EraseSightArrow(tx[SightTail], tz[SightTail], tz[SightTip], 0);
    EraseLink(M);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}, {tx[M], tz[M]}});
}

const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.14", Page1);

// clang-format off
const StepRoutine Steps[] = {
    FirstProblem, FrontOfMOnTrace, PlanOfM, SightInPlan, VisibilityInPlan, FirstProblemAnswer, SecondProblem, PlanOfMOnTrace, FrontOfM, SightInFront, VisibilityInFront, SecondProblemAnswer, ThirdProblem, FrontOfMOnLevelPlane,
    PlanOfMOnLevelPlane, VisibilityUnderLevelPlane, ThirdProblemAnswer, FourthProblem, FrontOfMOnTriangle, PlanOfMOnTriangle, SightOnTriangle, VisibilityUnderTriangle, FourthProblemAnswer,
};
// clang-format on

}  // namespace

void Text2_14Page1() { PrintPage(Page1); }

void Card2_14() {
    if (!CardShown(14)) return;
    DrawCardFrame(4, 1);
    CardTextAt(274, 732, "2.14  Простейшие  позиционные");
    CardTextAt(455, 749, "задачи");
    static const CardPoint Upper[] = {{385, 760}, {412, 780}, {360, 810}};
    Select(ColorBrush(White));
    Select(ThinPen(White));
    POINT upper[3];
    for (int i = 0; i < 3; ++i) upper[i] = {DevX(Upper[i].x), Trunc(CardY2(Upper[i].y))};
    DrawPolygon(upper, 3);
    Select(CardThinPen2(14));
    static const CardSegment Axis[] = {{280, 815, 510, 815}};
    DrawCardSegments(Axis);
    Select(CardThickPen2(14));
    static const CardSegment Segments[] = {{398, 788, 375, 779}, {398, 838, 375, 862}};
    DrawCardSegments(Segments);
    static const CardPoint Lower[] = {{385, 880}, {412, 840}, {360, 830}};
    DrawCardPolygon(Lower);
    Path({{385 * Sx(), CardY2(760)}, {412 * Sx(), CardY2(780)}, PixelPt(DevX(398), Trunc(CardY2(788)))});
    DrawLine(375 * Sx(), CardY2(779), 385 * Sx(), CardY2(760));
    Path({{355 * Sx(), CardY2(882)}, {420 * Sx(), CardY2(815)}, PixelPt(DevX(420), Trunc(CardY2(755)))});
    Select(HoverItem == 14 ? DottedPen(Red) : DottedPen(Blue));
    Path({{398 * Sx(), CardY2(788)}, {360 * Sx(), CardY2(810)}, PixelPt(DevX(375), Trunc(CardY2(779)))});
}

void Illustration2_14() { RunStep(Steps); }
