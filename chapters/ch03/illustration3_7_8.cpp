// Illustrations 3.7 and 3.8: the line of intersection of two planes given
// by their traces, through the meeting points of the like-named traces.
// 3.7: both meeting points lie on the drawing (M on the frontal traces, N on
// the horizontal ones).  3.8: the frontal traces diverge above the axis and
// meet below it, in their invisible parts; the found line is drawn long,
// visible on one side of its points and dashed on the other.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace illustration3_7 {
// The points of 3.7 in design units (x, the plan's y in Y, the frontal
// view's in Z): the traces of the plane Sigma meet the axis at SigmaMeet and
// end at SigmaFrontalEnd (f'') and SigmaHorizontalEnd (h'), those of Omega
// likewise; M'' is where the frontal traces meet, N' where the horizontal
// ones do (M' and N'' lie on the axis).
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace illustration3_7

namespace illustration3_8 {
// The points of 3.8 in design units, both views in one table (x and y): the
// traces of Sigma and Omega, Point1 (1') where the horizontal traces meet and
// Point1Front (1'') below it on the axis, Point2 (2'') where the frontal
// traces meet below the axis and Point2Plan (2') above it on the axis, and
// the ends of the found line a: APlanEnd and APlanHiddenEnd of a',
// AFrontEnd and AFrontHiddenEnd of a'', the hidden ones on the side of its
// dashed part.
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace illustration3_8

namespace {

constexpr Pen TracePen = ThickPen(DarkBlue);
constexpr Pen LinkPen3_7 = ThinPen(DarkGreen);
constexpr Pen LinkPen3_8 = EmeraldPen;
constexpr Pen InvisiblePen = DashedPen(Blue);
constexpr Pen FinalMarkPen = ThinPen(DarkBlue);
constexpr Pen FoundPen = ThinPen(Red);
constexpr Brush FoundBrush = ColorBrush(Red);

// ---------------------------------------------------------------- 3.7
const Drawing Plan3_7(DesignUnits, illustration3_7::X, illustration3_7::Y);
const Drawing Front3_7(DesignUnits, illustration3_7::X, illustration3_7::Z);
constexpr double AxisY3_7 = 259;

const TracePieces Frontal3_7S = {"f''", 0, -27, "(S)", 21, -30, 8, -15};
const TracePieces Horizontal3_7S = {"h'", -20, 5, "(S)", -1, 2, -9, 16};
const TracePieces Frontal3_7W = {"f''", 0, -27, "(W)", 21, -30, 8, -15};
const TracePieces Horizontal3_7W = {"h'", -20, 5, "(W)", -1, 2, -9, 16};

// M'' and N'; M' and N'' lie on the axis.
void MarksMN() {
    using namespace illustration3_7;
    Front3_7.Dots(FoundPen, FoundBrush, {N});
    Plan3_7.Dots({N, M});
    Front3_7.Dots({M});
}

// ---------------------------------------------------------------- 3.8
const Drawing Sheet3_8(DesignUnits, illustration3_8::X, illustration3_8::Y);
constexpr double AxisY3_8 = 290;

const TraceInBrackets Frontal3_8S = {"f", "''", "S", 30, -27, 12, -5};
const TraceInBrackets Horizontal3_8S = {"h", "'", "S", 15, -7, 11, -5};
const TraceInBrackets Frontal3_8W = {"f", "''", "W", -88, 3, 12, -5};
const TraceInBrackets Horizontal3_8W = {"h", "'", "W", -73, -7, 11, -5};

const TextLine Page3_7[] = {
    {440, 320, "Если плоскости заданы следами, то линию"},
    {416, 342, "пересечения  плоскостей получаем по точкам "},
    {416, 364, "пересечения одноимённых следов."},
};
const TextLine Page3_8[] = {
    {220, 10, "Чтобы найти линию пересечения плоскостей,  отметим точку"},
    {197, 30, "пересечения горизонтальных  и точку пересечения фронтальных"},
    {197, 50, "следов  (на рис.  использована невидимая часть  фр. следов)."},
};

const PageDescription Page3_7Body = {.height = PageBody3,
                                     .colour = BlackText,
                                     .lines = Page3_7,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("3.7", Page3_7Body);
const PageDescription Page3_8Body = {.height = PageBody3,
                                     .colour = BlackText,
                                     .lines = Page3_8,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("3.8", Page3_8Body);

}  // namespace

void Text3_7Page1() { PrintPage(Page3_7Body); }

void Text3_8Page1() { PrintPage(Page3_8Body); }

namespace ill3_7 {
namespace {

using namespace illustration3_7;
const Drawing& Plan = Plan3_7;
const Drawing& Front = Front3_7;
constexpr double AxisY = AxisY3_7;

void Given() {
    SetCaption("    3.7  Пересечение  плоскостей,  заданных  следами");
    SetAxisPoint(Plan, Front, AxisY, SigmaMeet, 70, 0, 0);
    SetAxisPoint(Plan, Front, AxisY, SigmaFrontalEnd, 290, 150, 0);
    SetAxisPoint(Plan, Front, AxisY, SigmaHorizontalEnd, 370, 0, 200);
    SetAxisPoint(Plan, Front, AxisY, OmegaMeet, 310, 0, 0);
    SetAxisPoint(Plan, Front, AxisY, OmegaFrontalEnd, 170, 200, 0);
    SetAxisPoint(Plan, Front, AxisY, OmegaHorizontalEnd, 70, 0, 120);
    Plan.LineAcross(AxisPen, AxisY);
    Plan.Path(TracePen, {Front.Stored(SigmaFrontalEnd), Plan.Stored(SigmaMeet), Plan.Stored(SigmaHorizontalEnd)});
    Plan.Path({Front.Stored(OmegaFrontalEnd), Plan.Stored(OmegaMeet), Plan.Stored(OmegaHorizontalEnd)});
    SelectTextColour(BlackText);
    DrawTracePieces(Front, SigmaFrontalEnd, Frontal3_7S, 20, 25, 14);
    DrawTracePieces(Plan, SigmaHorizontalEnd, Horizontal3_7S, 20, 25, 14);
    DrawTracePieces(Front, OmegaFrontalEnd, Frontal3_7W, 20, 25, 14);
    DrawTracePieces(Plan, OmegaHorizontalEnd, Horizontal3_7W, 20, 25, 14);
    Text3_7Page1();
}

void FrontOfM() {
    const double frontalTraceP = Front.Slope(SigmaMeet, SigmaFrontalEnd);
    const double horizontalTraceP = Plan.Slope(SigmaMeet, SigmaHorizontalEnd);
    const double frontalTraceQ = Front.Slope(OmegaMeet, OmegaFrontalEnd);
    const double horizontalTraceQ = Plan.Slope(OmegaMeet, OmegaHorizontalEnd);
    Front.Meet(M, SigmaMeet, frontalTraceP, OmegaMeet, frontalTraceQ);
    Y[M] = AxisY;
    Plan.Meet(N, SigmaMeet, horizontalTraceP, OmegaMeet, horizontalTraceQ);
    Z[N] = AxisY;
    Front.Dots(FoundPen, FoundBrush, {M});
    Front.Labels(20, Times, Italic, {{M, 14, -8, "M''"}});
}

void PlanOfM() {
    TwoViewLink(LinkPen3_7, Front, Plan, M);
    Plan.Dots(FoundPen, FoundBrush, {M});
    Front.Dots({M});
    Plan.Labels(20, Times, Italic, {{M, -2, 4, "M'"}});
}

void PlanOfN() {
    Plan.Dots(FoundPen, FoundBrush, {N});
    Plan.Labels(20, Times, Italic, {{N, -11, 8, "N'"}});
}

void FrontOfN() {
    TwoViewLink(LinkPen3_7, Plan, Front, N);
    Front.Dots(FoundPen, FoundBrush, {N});
    Plan.Dots({N});
    Front.Labels(20, Times, Italic, {{N, -25, -20, "N''"}});
}

void IntersectionLine() {
    Select(ResultPen);
    Plan.Line(M, N);
    Front.Line(N, M);
    MarksMN();
}

void LinksErased() {
    Select(ThinErasePen);
    TwoViewLink(Front, Plan, M);
    TwoViewLink(Plan, Front, N);
    Plan.Dots(FoundPen, FoundBrush, {N});
    Plan.Dots({M});
    Front.Dots({N, M});
}

const StepRoutine Steps[] = {Given, FrontOfM, PlanOfM, PlanOfN, FrontOfN, IntersectionLine, LinksErased, nullptr};

}  // namespace
}  // namespace ill3_7

void Illustration3_7() { RunStep(ill3_7::Steps); }

namespace ill3_8 {
namespace {

using namespace illustration3_8;
const Drawing& d = Sheet3_8;
constexpr double AxisY = AxisY3_8;
constexpr Brush HollowBrush = ColorBrush(White);

void Given() {
    SetCaption("    3.8  Пересечение  плоскостей,  заданных  следами");
    d.Set(SigmaFrontalEnd, 30, 80);
    d.Set(SigmaMeet, 240, AxisY);
    d.Set(SigmaHorizontalEnd, 608, 518);
    d.Set(OmegaFrontalEnd, 520, 115);
    d.Set(OmegaMeet, 345, AxisY);
    d.Set(OmegaHorizontalEnd, 485, 518);
    const double sigmaFrontal = d.Slope(SigmaMeet, SigmaFrontalEnd);
    const double sigmaHorizontal = d.Slope(SigmaMeet, SigmaHorizontalEnd);
    const double omegaFrontal = d.Slope(OmegaMeet, OmegaFrontalEnd);
    const double omegaHorizontal = d.Slope(OmegaMeet, OmegaHorizontalEnd);
    d.Meet(Point2, SigmaFrontalEnd, sigmaFrontal, OmegaFrontalEnd, omegaFrontal);
    d.Meet(Point1, SigmaHorizontalEnd, sigmaHorizontal, OmegaHorizontalEnd, omegaHorizontal);
    d.Set(Point1Front, X[Point1], AxisY);
    d.Set(Point2Plan, X[Point2], AxisY);
    const double resultPlan = d.Slope(Point2Plan, Point1);
    const double resultBack = d.Slope(Point1Front, Point2);
    PointAlong(d, APlanHiddenEnd, Point1, resultPlan, 430, SmallerX);
    PointAlong(d, APlanEnd, Point1, resultPlan, 230, LargerX);
    PointAlong(d, AFrontHiddenEnd, Point1Front, resultBack, 400, SmallerX);
    PointAlong(d, AFrontEnd, Point1Front, resultBack, 210, LargerX);
    d.LineAcross(AxisPen, AxisY);
    d.Path(TracePen, {SigmaFrontalEnd, SigmaMeet, SigmaHorizontalEnd});
    d.Path({OmegaFrontalEnd, OmegaMeet, OmegaHorizontalEnd});
    SelectTextColour(BlackText);
    // Sigma's frontal trace is named from the window's left edge.
    const Pt sigmaFrontalName = d.At({0, Y[SigmaFrontalEnd]});
    DrawTraceInBrackets(sigmaFrontalName, Frontal3_8S, 22, 30, 14);
    DrawTraceInBrackets(d.At(SigmaHorizontalEnd), Horizontal3_8S, 22, 30, 14);
    DrawTraceInBrackets(d.At(OmegaFrontalEnd), Frontal3_8W, 22, 30, 14);
    DrawTraceInBrackets(d.At(OmegaHorizontalEnd), Horizontal3_8W, 22, 30, 14);
    Text3_8Page1();
}

void PlanOfPointOne() {
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Labels(16, Times, Regular, {{Point1, -16, 0, "1'"}});
}

void FrontOfPointOne() {
    d.Line(LinkPen3_8, Point1, Point1Front);
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Labels(16, Times, Regular, {{Point1Front, -9, -19, "1''"}});
}

void FrontOfPointTwo() {
    Select(InvisiblePen);
    d.Line(OmegaMeet, Point2);
    d.Line(SigmaMeet, Point2);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Labels(16, Times, Regular, {{Point2, -6, 6, "2''"}});
}

void PlanOfPointTwo() {
    d.Line(LinkPen3_8, Point2, Point2Plan);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
    d.Labels(16, Times, Regular, {{Point2Plan, 0, -19, "2'"}});
}

void IntersectionLineLong() {
    Select(ResultPen);
    d.Line(APlanHiddenEnd, APlanEnd);
    d.Line(AFrontHiddenEnd, AFrontEnd);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Labels(22, Times, Italic, {{APlanEnd, -42, -20, "a'"}, {AFrontEnd, -10, -22, "a''"}});
}

void VisibleAndHiddenParts() {
    Select(ErasePen);
    d.Line(APlanHiddenEnd, APlanEnd);
    d.Line(AFrontHiddenEnd, AFrontEnd);
    Select(ResultPen);
    d.Line(APlanEnd, Point1);
    d.Line(Point1Front, AFrontEnd);
    Select(DashedPen(Olive));
    d.Line(APlanHiddenEnd, Point1);
    d.Line(Point1Front, AFrontHiddenEnd);
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
}

void LinksErased() {
    Select(ErasePen);
    d.Line(Point1, Point1Front);
    d.Line(Point2, Point2Plan);
    d.Dots(FinalMarkPen, HollowBrush, {Point1});
    d.Dots({Point1Front, Point2, Point2Plan});
}

// clang-format off
const StepRoutine Steps[] = {Given, PlanOfPointOne, FrontOfPointOne, FrontOfPointTwo, PlanOfPointTwo, IntersectionLineLong, VisibleAndHiddenParts, LinksErased, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr};
// clang-format on

}  // namespace
}  // namespace ill3_8

void Illustration3_8() { RunStep(ill3_8::Steps); }
