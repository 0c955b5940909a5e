// Illustrations 3.7 and 3.8: the line of intersection of two planes given
// by their traces, through the meeting points of the like-named traces.
// 3.7: both meeting points lie on the drawing (M on the frontal traces, N on
// the horizontal ones).  3.8: the frontal traces diverge above the axis and
// meet below it, in their invisible parts; the found line is drawn long,
// visible on one side of its points and dashed on the other.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace traced_planes_meet {
// The points of 3.7 in design units (x, the plan's y in Y, the frontal
// view's in Z): the traces of the plane Sigma meet the axis at SigmaMeet and
// end at SigmaFrontalEnd (f'') and SigmaHorizontalEnd (h'), those of Omega
// likewise; M'' is where the frontal traces meet, N' where the horizontal
// ones do (M' and N'' lie on the axis).
PointTable<PointCount> P;
}  // namespace traced_planes_meet

namespace traced_planes_meet_below_axis {
// The points of 3.8 in design units, both views in one table (x and y): the
// traces of Sigma and Omega, Point1 (1') where the horizontal traces meet and
// Point1Front (1'') below it on the axis, Point2 (2'') where the frontal
// traces meet below the axis and Point2Plan (2') above it on the axis, and
// the ends of the found line a: APlanEnd and APlanHiddenEnd of a',
// AFrontEnd and AFrontHiddenEnd of a'', the hidden ones on the side of its
// dashed part.
PointTable<PointCount> P;
}  // namespace traced_planes_meet_below_axis

namespace {

constexpr Pen TracePen = ThickPen(DarkBlue);
constexpr Pen InvisiblePen = DashedPen(Blue);
constexpr Pen FinalMarkPen = ThinPen(DarkBlue);
constexpr Pen FoundPen = ThinPen(Red);
constexpr Brush FoundBrush = ColorBrush(Red);

}  // namespace

namespace traced_planes_meet_steps {
namespace {
// ---------------------------------------------------------------- 3.7
constexpr Pen LinkPen = ThinPen(DarkGreen);
const View Plan(DesignUnits, traced_planes_meet::P, Projection::Plan);
const View Front(DesignUnits, traced_planes_meet::P, Projection::Front);
constexpr double AxisY = 259;
// The traces of Σ and Ω: each meets the axis at its Meet and ends at its
// FrontalEnd (f'') and HorizontalEnd (h'), as sheet points (x, the plan's y
// below the axis, the front's z above it).
constexpr Pt3 GivenSigmaMeet = {70, AxisY, AxisY};
constexpr Pt3 GivenSigmaFrontalEnd = {290, AxisY, AxisY - 150};
constexpr Pt3 GivenSigmaHorizontalEnd = {370, AxisY + 200, AxisY};
constexpr Pt3 GivenOmegaMeet = {310, AxisY, AxisY};
constexpr Pt3 GivenOmegaFrontalEnd = {170, AxisY, AxisY - 200};
constexpr Pt3 GivenOmegaHorizontalEnd = {70, AxisY + 120, AxisY};

// The traces; M where the frontal traces meet, N where the horizontal ones
// do, each with its other projection on the axis.
void Construct() {
    using namespace traced_planes_meet;
    P[SigmaMeet] = GivenSigmaMeet;
    P[SigmaFrontalEnd] = GivenSigmaFrontalEnd;
    P[SigmaHorizontalEnd] = GivenSigmaHorizontalEnd;
    P[OmegaMeet] = GivenOmegaMeet;
    P[OmegaFrontalEnd] = GivenOmegaFrontalEnd;
    P[OmegaHorizontalEnd] = GivenOmegaHorizontalEnd;
    Front.Meet(M, SigmaMeet, Front.Slope(SigmaMeet, SigmaFrontalEnd), OmegaMeet,
               Front.Slope(OmegaMeet, OmegaFrontalEnd));
    P[M].y = AxisY;
    Plan.Meet(N, SigmaMeet, Plan.Slope(SigmaMeet, SigmaHorizontalEnd), OmegaMeet,
              Plan.Slope(OmegaMeet, OmegaHorizontalEnd));
    P[N].z = AxisY;
}

const TracePieces FrontalS = {"f''", 0, -27, "(S)", 21, -30, 8, -15};
const TracePieces HorizontalS = {"h'", -20, 5, "(S)", -1, 2, -9, 16};
const TracePieces FrontalW = {"f''", 0, -27, "(W)", 21, -30, 8, -15};
const TracePieces HorizontalW = {"h'", -20, 5, "(W)", -1, 2, -9, 16};

// M'' and N'; M' and N'' lie on the axis.
void MarksMN() {
    using namespace traced_planes_meet;
    Front.Dots(FoundPen, FoundBrush, {N});
    Plan.Dots({N, M});
    Front.Dots({M});
}

const TextLine PageLines[] = {
    {440, 320, "Если плоскости заданы следами, то линию"},
    {416, 342, "пересечения  плоскостей получаем по точкам "},
    {416, 364, "пересечения одноимённых следов."},
};
const PageDescription Page = {.height = PageBody3, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("3.7", Page);
}  // namespace
}  // namespace traced_planes_meet_steps

namespace traced_planes_meet_below_axis_steps {
namespace {
// ---------------------------------------------------------------- 3.8
constexpr Pen LinkPen = EmeraldPen;
const View d(DesignUnits, traced_planes_meet_below_axis::P, Projection::Plan);
constexpr double AxisY = 290;
// The traces of Σ and Ω as sheet points: each meets the axis at its Meet,
// f'' ends at its FrontalEnd above the axis, h' at its HorizontalEnd below.
constexpr Pt GivenSigmaFrontalEnd = {30, 80};
constexpr double SigmaMeetX = 240;
constexpr Pt GivenSigmaHorizontalEnd = {608, 518};
constexpr Pt GivenOmegaFrontalEnd = {520, 115};
constexpr double OmegaMeetX = 345;
constexpr Pt GivenOmegaHorizontalEnd = {485, 518};
// The found line a is drawn long: a' from 1' PlanHiddenLength to the left
// (its dashed part) and PlanLength to the right, a'' from 1''
// FrontHiddenLength and FrontLength.
constexpr double PlanHiddenLength = 430, PlanLength = 230, FrontHiddenLength = 400, FrontLength = 210;

// The traces; 1' where the horizontal traces meet and 2'' where the
// frontal ones do (below the axis), each with its other projection on the
// axis; the ends of a' through 1' and 2', of a'' through 1'' and 2''.
void Construct() {
    using namespace traced_planes_meet_below_axis;
    d.Set(SigmaFrontalEnd, GivenSigmaFrontalEnd);
    d.Set(SigmaMeet, SigmaMeetX, AxisY);
    d.Set(SigmaHorizontalEnd, GivenSigmaHorizontalEnd);
    d.Set(OmegaFrontalEnd, GivenOmegaFrontalEnd);
    d.Set(OmegaMeet, OmegaMeetX, AxisY);
    d.Set(OmegaHorizontalEnd, GivenOmegaHorizontalEnd);
    const double sigmaFrontal = d.Slope(SigmaMeet, SigmaFrontalEnd);
    const double sigmaHorizontal = d.Slope(SigmaMeet, SigmaHorizontalEnd);
    const double omegaFrontal = d.Slope(OmegaMeet, OmegaFrontalEnd);
    const double omegaHorizontal = d.Slope(OmegaMeet, OmegaHorizontalEnd);
    d.Meet(Point2, SigmaFrontalEnd, sigmaFrontal, OmegaFrontalEnd, omegaFrontal);
    d.Meet(Point1, SigmaHorizontalEnd, sigmaHorizontal, OmegaHorizontalEnd, omegaHorizontal);
    d.Set(Point1Front, P[Point1].x, AxisY);
    d.Set(Point2Plan, P[Point2].x, AxisY);
    const double resultPlan = d.Slope(Point2Plan, Point1);
    const double resultBack = d.Slope(Point1Front, Point2);
    d.PointAlong(APlanHiddenEnd, Point1, resultPlan, PlanHiddenLength, SmallerX);
    d.PointAlong(APlanEnd, Point1, resultPlan, PlanLength, LargerX);
    d.PointAlong(AFrontHiddenEnd, Point1Front, resultBack, FrontHiddenLength, SmallerX);
    d.PointAlong(AFrontEnd, Point1Front, resultBack, FrontLength, LargerX);
}

const TraceInBrackets FrontalS = {"f", "''", "S", 30, -27, 12, -5};
const TraceInBrackets HorizontalS = {"h", "'", "S", 15, -7, 11, -5};
const TraceInBrackets FrontalW = {"f", "''", "W", -88, 3, 12, -5};
const TraceInBrackets HorizontalW = {"h", "'", "W", -73, -7, 11, -5};

const TextLine PageLines[] = {
    {220, 10, "Чтобы найти линию пересечения плоскостей,  отметим точку"},
    {197, 30, "пересечения горизонтальных  и точку пересечения фронтальных"},
    {197, 50, "следов  (на рис.  использована невидимая часть  фр. следов)."},
};

const PageDescription Page = {.height = PageBody3, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("3.8", Page);

}  // namespace
}  // namespace traced_planes_meet_below_axis_steps

void Text3_7Page1() { PrintPage(traced_planes_meet_steps::Page); }

void Text3_8Page1() { PrintPage(traced_planes_meet_below_axis_steps::Page); }

namespace traced_planes_meet_steps {
namespace {

using namespace traced_planes_meet;

void Given() {
    Construct();
    SetCaption("    3.7  Пересечение  плоскостей,  заданных  следами");
    Plan.LineAcross(AxisPen, AxisY);
    Plan.Path(TracePen, {Front.Stored(SigmaFrontalEnd), Plan.Stored(SigmaMeet), Plan.Stored(SigmaHorizontalEnd)});
    Plan.Path({Front.Stored(OmegaFrontalEnd), Plan.Stored(OmegaMeet), Plan.Stored(OmegaHorizontalEnd)});
    SelectTextColour(BlackText);
    TraceLabel(Front, SigmaFrontalEnd, FrontalS, 20, 25, 14);
    TraceLabel(Plan, SigmaHorizontalEnd, HorizontalS, 20, 25, 14);
    TraceLabel(Front, OmegaFrontalEnd, FrontalW, 20, 25, 14);
    TraceLabel(Plan, OmegaHorizontalEnd, HorizontalW, 20, 25, 14);
    Text3_7Page1();
}

void FrontOfM() {
    Front.Dots(FoundPen, FoundBrush, {M});
    Front.Labels(20, Times, Italic, {{M, 14, -8, "M''"}});
}

void PlanOfM() {
    TwoViewLink(LinkPen, Front, Plan, M);
    Plan.Dots(FoundPen, FoundBrush, {M});
    Front.Dots({M});
    Plan.Labels(20, Times, Italic, {{M, -2, 4, "M'"}});
}

void PlanOfN() {
    Plan.Dots(FoundPen, FoundBrush, {N});
    Plan.Labels(20, Times, Italic, {{N, -11, 8, "N'"}});
}

void FrontOfN() {
    TwoViewLink(LinkPen, Plan, Front, N);
    Front.Dots(FoundPen, FoundBrush, {N});
    Plan.Dots({N});
    Front.Labels(20, Times, Italic, {{N, -25, -20, "N''"}});
}

void IntersectionLine() {
    Plan.Line(ResultPen, M, N);
    Front.Line(ResultPen, N, M);
    MarksMN();
}

void LinksErased() {
    TwoViewLink(ThinErasePen, Front, Plan, M);
    TwoViewLink(ThinErasePen, Plan, Front, N);
    Plan.Dots(FoundPen, FoundBrush, {N});
    Plan.Dots({M});
    Front.Dots({N, M});
}

constexpr StepRoutine Drawn[] = {
    Given, FrontOfM, PlanOfM, PlanOfN, FrontOfN, IntersectionLine, LinksErased,
};
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace
}  // namespace traced_planes_meet_steps

void Illustration3_7() { RunStep(traced_planes_meet_steps::Steps); }

namespace traced_planes_meet_below_axis_steps {
namespace {

using namespace traced_planes_meet_below_axis;
constexpr Brush HollowBrush = ColorBrush(White);

void Given() {
    Construct();
    SetCaption("    3.8  Пересечение  плоскостей,  заданных  следами");
    d.LineAcross(AxisPen, AxisY);
    d.Path(TracePen, {SigmaFrontalEnd, SigmaMeet, SigmaHorizontalEnd});
    d.Path({OmegaFrontalEnd, OmegaMeet, OmegaHorizontalEnd});
    SelectTextColour(BlackText);
    // Sigma's frontal trace is named from the window's left edge.
    TraceLabel(d, Pt{0, P[SigmaFrontalEnd].y}, FrontalS, 22, 30, 14);
    TraceLabel(d, SigmaHorizontalEnd, HorizontalS, 22, 30, 14);
    TraceLabel(d, OmegaFrontalEnd, FrontalW, 22, 30, 14);
    TraceLabel(d, OmegaHorizontalEnd, HorizontalW, 22, 30, 14);
    Text3_8Page1();
}

void PlanOfPointOne() {
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Labels(16, Times, Regular, {{Point1, -16, 0, "1'"}});
}

void FrontOfPointOne() {
    d.Line(LinkPen, Point1, Point1Front);
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Labels(16, Times, Regular, {{Point1Front, -9, -19, "1''"}});
}

void FrontOfPointTwo() {
    d.Line(InvisiblePen, OmegaMeet, Point2);
    d.Line(InvisiblePen, SigmaMeet, Point2);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Labels(16, Times, Regular, {{Point2, -6, 6, "2''"}});
}

void PlanOfPointTwo() {
    d.Line(LinkPen, Point2, Point2Plan);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
    d.Labels(16, Times, Regular, {{Point2Plan, 0, -19, "2'"}});
}

void IntersectionLineLong() {
    d.Line(ResultPen, APlanHiddenEnd, APlanEnd);
    d.Line(ResultPen, AFrontHiddenEnd, AFrontEnd);
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Labels(22, Times, Italic, {{APlanEnd, -42, -20, "a'"}, {AFrontEnd, -10, -22, "a''"}});
}

void VisibleAndHiddenParts() {
    d.Line(ErasePen, APlanHiddenEnd, APlanEnd);
    d.Line(ErasePen, AFrontHiddenEnd, AFrontEnd);
    d.Line(ResultPen, APlanEnd, Point1);
    d.Line(ResultPen, Point1Front, AFrontEnd);
    Select(DashedPen(Olive));
    d.Line(APlanHiddenEnd, Point1);
    d.Line(Point1Front, AFrontHiddenEnd);
    d.Dots(FoundPen, FoundBrush, {Point1});
    d.Dots({Point1Front});
    d.Dots(FoundPen, HollowBrush, {Point2});
    d.Dots({Point2Plan});
}

void LinksErased() {
    d.Line(ErasePen, Point1, Point1Front);
    d.Line(ErasePen, Point2, Point2Plan);
    d.Dots(FinalMarkPen, HollowBrush, {Point1});
    d.Dots({Point1Front, Point2, Point2Plan});
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, PlanOfPointOne, FrontOfPointOne, FrontOfPointTwo, PlanOfPointTwo, IntersectionLineLong, VisibleAndHiddenParts, LinksErased,
};
// clang-format on
// The drawing stands for 11 presses more.
constexpr auto Steps = StepsThenIdlePresses<11>(Drawn);

}  // namespace
}  // namespace traced_planes_meet_below_axis_steps

void Illustration3_8() { RunStep(traced_planes_meet_below_axis_steps::Steps); }
