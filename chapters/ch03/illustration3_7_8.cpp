// Illustrations 3.7 and 3.8: the line of intersection of two planes given
// by their traces, through the meeting points of the like-named traces.
// 3.7: both meeting points lie on the drawing (M on the frontal traces, N on
// the horizontal ones).  3.8: the frontal traces diverge above the axis and
// meet below it, in their invisible parts; the found line is drawn long,
// visible on one side of its points and dashed on the other.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace {

// The point table of 3.7: the traces of the plane Sigma meet the axis at
// SigmaMeet and end at SigmaFrontalEnd (f'') and SigmaHorizontalEnd (h'),
// those of Omega likewise; M'' is where the frontal traces meet, N' where
// the horizontal ones do (M' and N'' lie on the axis).
namespace TracesScene3_7 {
enum : int { SigmaMeet, SigmaFrontalEnd, SigmaHorizontalEnd, OmegaMeet, OmegaFrontalEnd, OmegaHorizontalEnd, M, N };
}
// The point table of 3.8, in x and y alone: the traces of Sigma and Omega
// (SigmaMeet and OmegaMeet keep the x where they meet the axis), Point1 (1')
// where the horizontal traces meet, Point2 (2'') where the frontal traces
// meet below the axis, and the ends of the found line a: APlanEnd and
// APlanHiddenEnd of a', AFrontEnd and AFrontHiddenEnd of a'', the hidden
// ones on the side of its dashed part.
namespace TracesScene3_8 {
// clang-format off
enum : int { SigmaFrontalEnd = 3, SigmaMeet, OmegaFrontalEnd, OmegaMeet, SigmaHorizontalEnd, OmegaHorizontalEnd, Point2,
             Point1, APlanHiddenEnd, APlanEnd, AFrontHiddenEnd, AFrontEnd };
// clang-format on
}  // namespace TracesScene3_8

constexpr Pen TracePen = ThickPen(DarkBlue);
constexpr Pen LinkPen3_7 = ThinPen(DarkGreen);
constexpr Pen LinkPen3_8 = EmeraldPen;
constexpr Pen InvisiblePen = DashedPen(Blue);
constexpr Pen FinalMarkPen = ThinPen(DarkBlue);

// ---------------------------------------------------------------- 3.7
const TracePieces Frontal3_7S = {"f ''", 0, -27, "(S)", 21, -30, 8, -15};
const TracePieces Horizontal3_7S = {"h'", -20, 5, "(S)", -1, 2, -9, 16};
const TracePieces Frontal3_7W = {"f ''", 0, -27, "(W)", 21, -30, 8, -15};
const TracePieces Horizontal3_7W = {"h'", -20, 5, "(W)", -1, 2, -9, 16};

// M'' and N'; M' and N'' lie on the axis.
void MarksMN() {
    using namespace TracesScene3_7;
    RedDot({tx[N], OriginY});
    Dot(tx[N], ty[N], 3);
    Dot(tx[M], OriginY, 3);
    Dot(tx[M], tz[M], 3);
}

// ---------------------------------------------------------------- 3.8
const TracePieces Frontal3_8S = {"f '' (     )", 30, -27, "S", 65, -32, 40, -15};
const TracePieces Horizontal3_8S = {"h'  (     )", 15, -7, "S", 48, -12, 29, 4};
const TracePieces Frontal3_8W = {"f '' (     )", -88, 3, "W", -56, -2, -78, 15};
const TracePieces Horizontal3_8W = {"h'  (     )", -73, -7, "W", -43, -12, -59, 4};

// The end k of the line through (cx, cy) of slope s at distance r, on the
// side of smaller x (first) or larger x.
void EndAlongLine(int k, double cx, double cy, double s, double r, bool first) {
    const Crossings alongLine = PointsAlong({cx, cy}, s, r);
    tx[k] = first ? alongLine.a.x : alongLine.b.x;
    ty[k] = first ? alongLine.a.y : alongLine.b.y;
}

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

void Given() {
    using namespace TracesScene3_7;
    SetCaption("    3.7  Пересечение  плоскостей,  заданных  следами");
    OriginY = 259 * ScaleY;
    StoreAxisPoint(SigmaMeet, 70, 0, 0);
    StoreAxisPoint(SigmaFrontalEnd, 290, 150, 0);
    StoreAxisPoint(SigmaHorizontalEnd, 370, 0, 200);
    StoreAxisPoint(OmegaMeet, 310, 0, 0);
    StoreAxisPoint(OmegaFrontalEnd, 170, 200, 0);
    StoreAxisPoint(OmegaHorizontalEnd, 70, 0, 120);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[SigmaFrontalEnd], tz[SigmaFrontalEnd]},
                    {tx[SigmaMeet], OriginY},
                    {tx[SigmaHorizontalEnd], ty[SigmaHorizontalEnd]}});
    Path({{tx[OmegaFrontalEnd], tz[OmegaFrontalEnd]},
          {tx[OmegaMeet], OriginY},
          {tx[OmegaHorizontalEnd], ty[OmegaHorizontalEnd]}});
    SelectTextColour(BlackText);
    DrawTracePieces(tx[SigmaFrontalEnd], tz[SigmaFrontalEnd], Frontal3_7S, 20, 25, 14);
    DrawTracePieces(tx[SigmaHorizontalEnd], ty[SigmaHorizontalEnd], Horizontal3_7S, 20, 25, 14);
    DrawTracePieces(tx[OmegaFrontalEnd], tz[OmegaFrontalEnd], Frontal3_7W, 20, 25, 14);
    DrawTracePieces(tx[OmegaHorizontalEnd], ty[OmegaHorizontalEnd], Horizontal3_7W, 20, 25, 14);
    Text3_7Page1();
}

void FrontOfM() {
    using namespace TracesScene3_7;
    const double frontalTraceP = (tz[SigmaFrontalEnd] - OriginY) / (tx[SigmaFrontalEnd] - tx[SigmaMeet]);
    const double horizontalTraceP = (ty[SigmaHorizontalEnd] - OriginY) / (tx[SigmaHorizontalEnd] - tx[SigmaMeet]);
    const double frontalTraceQ = (tz[OmegaFrontalEnd] - OriginY) / (tx[OmegaFrontalEnd] - tx[OmegaMeet]);
    const double horizontalTraceQ = (ty[OmegaHorizontalEnd] - OriginY) / (tx[OmegaHorizontalEnd] - tx[OmegaMeet]);
    const Pt mFront = IntersectLines({tx[SigmaMeet], OriginY}, frontalTraceP, {tx[OmegaMeet], OriginY}, frontalTraceQ);
    tx[M] = mFront.x;
    tz[M] = mFront.y;
    const Pt nPlan = IntersectLines({tx[SigmaMeet], OriginY}, horizontalTraceP, {tx[OmegaMeet], OriginY},
                                    horizontalTraceQ);
    tx[N] = nPlan.x;
    ty[N] = nPlan.y;
    RedDot({tx[M], tz[M]});
    Labels(20, Times, Italic, {{tx[M], tz[M], 14, -8, "M ''"}});
}

void PlanOfM() {
    using namespace TracesScene3_7;
    Line(LinkPen3_7, tx[M], tz[M], tx[M], OriginY);
    RedDot({tx[M], OriginY});
    Dot(tx[M], tz[M], 3);
    Labels(20, Times, Italic, {{tx[M], OriginY, -2, 4, "M '"}});
}

void PlanOfN() {
    using namespace TracesScene3_7;
    RedDot({tx[N], ty[N]});
    Labels(20, Times, Italic, {{tx[N], ty[N], -11, 8, "N '"}});
}

void FrontOfN() {
    using namespace TracesScene3_7;
    Line(LinkPen3_7, tx[N], ty[N], tx[N], OriginY);
    RedDot({tx[N], OriginY});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], OriginY, -25, -20, "N ''"}});
}

void IntersectionLine() {
    using namespace TracesScene3_7;
    Select(ResultPen);
    DrawLine(tx[M], OriginY, tx[N], ty[N]);
    DrawLine(tx[N], OriginY, tx[M], tz[M]);
    MarksMN();
}

void LinksErased() {
    using namespace TracesScene3_7;
    Select(ThinErasePen);
    DrawLine(tx[M], tz[M], tx[M], OriginY);
    DrawLine(tx[N], ty[N], tx[N], OriginY);
    RedDot({tx[N], ty[N]});
    Dot(tx[M], OriginY, 3);
    Dot(tx[N], OriginY, 3);
    Dot(tx[M], tz[M], 3);
}

const StepRoutine Steps[] = {Given, FrontOfM, PlanOfM, PlanOfN, FrontOfN, IntersectionLine, LinksErased, nullptr};

}  // namespace
}  // namespace ill3_7

void Illustration3_7() { RunStep(ill3_7::Steps); }

namespace ill3_8 {
namespace {

void Given() {
    using namespace TracesScene3_8;
    SetCaption("    3.8  Пересечение  плоскостей,  заданных  следами");
    OriginY = 290 * ScaleY;
    tx[SigmaFrontalEnd] = 30 * ScaleX;
    ty[SigmaFrontalEnd] = 80 * ScaleY;
    tx[SigmaMeet] = 240 * ScaleX;
    tx[SigmaHorizontalEnd] = 608 * ScaleX;
    ty[SigmaHorizontalEnd] = 518 * ScaleY;
    tx[OmegaFrontalEnd] = 520 * ScaleX;
    ty[OmegaFrontalEnd] = 115 * ScaleY;
    tx[OmegaMeet] = 345 * ScaleX;
    tx[OmegaHorizontalEnd] = 485 * ScaleX;
    ty[OmegaHorizontalEnd] = 518 * ScaleY;
    const double sigmaFrontal = (ty[SigmaFrontalEnd] - OriginY) / (tx[SigmaFrontalEnd] - tx[SigmaMeet]);
    const double sigmaHorizontal = (ty[SigmaHorizontalEnd] - OriginY) / (tx[SigmaHorizontalEnd] - tx[SigmaMeet]);
    const double omegaFrontal = (ty[OmegaFrontalEnd] - OriginY) / (tx[OmegaFrontalEnd] - tx[OmegaMeet]);
    const double omegaHorizontal = (ty[OmegaHorizontalEnd] - OriginY) / (tx[OmegaHorizontalEnd] - tx[OmegaMeet]);
    const Pt point2Plan = IntersectLines({tx[SigmaFrontalEnd], ty[SigmaFrontalEnd]}, sigmaFrontal,
                                         {tx[OmegaFrontalEnd], ty[OmegaFrontalEnd]}, omegaFrontal);
    tx[Point2] = point2Plan.x;
    ty[Point2] = point2Plan.y;
    const Pt point1Plan = IntersectLines({tx[SigmaHorizontalEnd], ty[SigmaHorizontalEnd]}, sigmaHorizontal,
                                         {tx[OmegaHorizontalEnd], ty[OmegaHorizontalEnd]}, omegaHorizontal);
    tx[Point1] = point1Plan.x;
    ty[Point1] = point1Plan.y;
    const double resultPlan = (ty[Point1] - OriginY) / (tx[Point1] - tx[Point2]);
    const double resultBack = (ty[Point2] - OriginY) / (tx[Point2] - tx[Point1]);
    EndAlongLine(APlanHiddenEnd, tx[Point1], ty[Point1], resultPlan, 430 * ScaleY, true);
    EndAlongLine(APlanEnd, tx[Point1], ty[Point1], resultPlan, 230 * ScaleY, false);
    EndAlongLine(AFrontHiddenEnd, tx[Point1], OriginY, resultBack, 400 * ScaleY, true);
    EndAlongLine(AFrontEnd, tx[Point1], OriginY, resultBack, 210 * ScaleY, false);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[SigmaFrontalEnd], ty[SigmaFrontalEnd]},
                    {tx[SigmaMeet], OriginY},
                    {tx[SigmaHorizontalEnd], ty[SigmaHorizontalEnd]}});
    Path({{tx[OmegaFrontalEnd], ty[OmegaFrontalEnd]},
          {tx[OmegaMeet], OriginY},
          {tx[OmegaHorizontalEnd], ty[OmegaHorizontalEnd]}});
    SelectTextColour(BlackText);
    DrawTracePieces(0, ty[SigmaFrontalEnd], Frontal3_8S, 22, 30, 14);
    DrawTracePieces(tx[SigmaHorizontalEnd], ty[SigmaHorizontalEnd], Horizontal3_8S, 22, 30, 14);
    DrawTracePieces(tx[OmegaFrontalEnd], ty[OmegaFrontalEnd], Frontal3_8W, 22, 30, 14);
    DrawTracePieces(tx[OmegaHorizontalEnd], ty[OmegaHorizontalEnd], Horizontal3_8W, 22, 30, 14);
    Text3_8Page1();
}

void PlanOfPointOne() {
    using namespace TracesScene3_8;
    RedDot({tx[Point1], ty[Point1]});
    Labels(16, Times, Regular, {{tx[Point1], ty[Point1], -16, 0, "1'"}});
}

void FrontOfPointOne() {
    using namespace TracesScene3_8;
    Line(LinkPen3_8, tx[Point1], ty[Point1], tx[Point1], OriginY);
    RedDot({tx[Point1], ty[Point1]});
    Dot(tx[Point1], OriginY, 3);
    Labels(16, Times, Regular, {{tx[Point1], OriginY, -9, -19, "1''"}});
}

void FrontOfPointTwo() {
    using namespace TracesScene3_8;
    Select(InvisiblePen);
    DrawLine(tx[OmegaMeet], OriginY, tx[Point2], ty[Point2]);
    DrawLine(tx[SigmaMeet], OriginY, tx[Point2], ty[Point2]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Labels(16, Times, Regular, {{tx[Point2], ty[Point2], -6, 6, "2''"}});
}

void PlanOfPointTwo() {
    using namespace TracesScene3_8;
    Line(LinkPen3_8, tx[Point2], ty[Point2], tx[Point2], OriginY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Dot(tx[Point2], OriginY, 3);
    Labels(16, Times, Regular, {{tx[Point2], OriginY, 0, -19, "2'"}});
}

void IntersectionLineLong() {
    using namespace TracesScene3_8;
    Select(ResultPen);
    DrawLine(tx[APlanHiddenEnd], ty[APlanHiddenEnd], tx[APlanEnd], ty[APlanEnd]);
    DrawLine(tx[AFrontHiddenEnd], ty[AFrontHiddenEnd], tx[AFrontEnd], ty[AFrontEnd]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Dot(tx[Point2], OriginY, 3);
    RedDot({tx[Point1], ty[Point1]});
    Dot(tx[Point1], OriginY, 3);
    Labels(22, Times, Italic,
           {{tx[APlanEnd], ty[APlanEnd], -42, -20, "a'"}, {tx[AFrontEnd], ty[AFrontEnd], -10, -22, "a''"}});
}

void VisibleAndHiddenParts() {
    using namespace TracesScene3_8;
    Select(ErasePen);
    DrawLine(tx[APlanHiddenEnd], ty[APlanHiddenEnd], tx[APlanEnd], ty[APlanEnd]);
    DrawLine(tx[AFrontHiddenEnd], ty[AFrontHiddenEnd], tx[AFrontEnd], ty[AFrontEnd]);
    Select(ResultPen);
    DrawLine(tx[APlanEnd], ty[APlanEnd], tx[Point1], ty[Point1]);
    DrawLine(tx[Point1], OriginY, tx[AFrontEnd], ty[AFrontEnd]);
    Select(DashedPen(Olive));
    DrawLine(tx[APlanHiddenEnd], ty[APlanHiddenEnd], tx[Point1], ty[Point1]);
    DrawLine(tx[Point1], OriginY, tx[AFrontHiddenEnd], ty[AFrontHiddenEnd]);
    RedDot({tx[Point1], ty[Point1]});
    Dot(tx[Point1], OriginY, 3);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Dot(tx[Point2], OriginY, 3);
}

void LinksErased() {
    using namespace TracesScene3_8;
    Select(ErasePen);
    DrawLine(tx[Point1], ty[Point1], tx[Point1], OriginY);
    DrawLine(tx[Point2], ty[Point2], tx[Point2], OriginY);
    Dots(FinalMarkPen, ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dot(tx[Point1], OriginY, 3);
    Dot(tx[Point2], ty[Point2], 3);
    Dot(tx[Point2], OriginY, 3);
}

// clang-format off
const StepRoutine Steps[] = {Given, PlanOfPointOne, FrontOfPointOne, FrontOfPointTwo, PlanOfPointTwo, IntersectionLineLong, VisibleAndHiddenParts, LinksErased, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr};
// clang-format on

}  // namespace
}  // namespace ill3_8

void Illustration3_8() { RunStep(ill3_8::Steps); }
