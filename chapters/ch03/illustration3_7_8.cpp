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

constexpr Pen TracePen = ThickPen(4);
constexpr Pen LinkPen3_7 = ThinPen(2);
constexpr Pen LinkPen3_8 = EmeraldPen;
constexpr Pen InvisiblePen = DashedPen(12);
constexpr Pen FinalMarkPen = ThinPen(4);

// ---------------------------------------------------------------- 3.7
const TracePieces Frontal3_7S = {"f ''", 0, -27, "(S)", 21, -30, 8, -15};
const TracePieces Horizontal3_7S = {"h'", -20, 5, "(S)", -1, 2, -9, 16};
const TracePieces Frontal3_7W = {"f ''", 0, -27, "(W)", 21, -30, 8, -15};
const TracePieces Horizontal3_7W = {"h'", -20, 5, "(W)", -1, 2, -9, 16};

// M'' (6) and N' (7); M' and N'' lie on the axis.
void MarksMN() {
    RedDot({tx[7], OriginY});
    Dot(tx[7], ty[7], 3);
    Dot(tx[6], OriginY, 3);
    Dot(tx[6], tz[6], 3);
}

// ---------------------------------------------------------------- 3.8
const TracePieces Frontal3_8S = {"f '' (     )", 30, -27, "S", 65, -32, 40, -15};
const TracePieces Horizontal3_8S = {"h'  (     )", 15, -7, "S", 48, -12, 29, 4};
const TracePieces Frontal3_8W = {"f '' (     )", -88, 3, "W", -56, -2, -78, 15};
const TracePieces Horizontal3_8W = {"h'  (     )", -73, -7, "W", -43, -12, -59, 4};

// The end k of the line through (cx, cy) of slope s at distance r, on the
// side of smaller x (first) or larger x.
void EndAlongLine(int k, double cx, double cy, double s, double r, bool first) {
    const Crossings cut = IntersectLineCircle(cx, cy, r, cx, cy, s);
    tx[k] = first ? cut.a.x : cut.b.x;
    ty[k] = first ? cut.a.y : cut.b.y;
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

void Step0() {
    SetCaption("    3.7  Пересечение  плоскостей,  заданных  следами");
    OriginY = 259 * ScaleY;
    StoreAxisPoint(0, 70, 0, 0);
    StoreAxisPoint(1, 290, 150, 0);
    StoreAxisPoint(2, 370, 0, 200);
    StoreAxisPoint(3, 310, 0, 0);
    StoreAxisPoint(4, 170, 200, 0);
    StoreAxisPoint(5, 70, 0, 120);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    Path({{tx[4], tz[4]}, {tx[3], OriginY}, {tx[5], ty[5]}});
    SelectTextColour(BlackText);
    DrawTracePieces(tx[1], tz[1], Frontal3_7S, 20, 25, 14);
    DrawTracePieces(tx[2], ty[2], Horizontal3_7S, 20, 25, 14);
    DrawTracePieces(tx[4], tz[4], Frontal3_7W, 20, 25, 14);
    DrawTracePieces(tx[5], ty[5], Horizontal3_7W, 20, 25, 14);
    Text3_7Page1();
}

void Step1() {
    const double frontalTraceP = (tz[1] - OriginY) / (tx[1] - tx[0]);
    const double horizontalTraceP = (ty[2] - OriginY) / (tx[2] - tx[0]);
    const double frontalTraceQ = (tz[4] - OriginY) / (tx[4] - tx[3]);
    const double horizontalTraceQ = (ty[5] - OriginY) / (tx[5] - tx[3]);
    const Pt meet = IntersectLines(tx[0], OriginY, frontalTraceP, tx[3], OriginY, frontalTraceQ);
    tx[6] = meet.x;
    tz[6] = meet.y;
    const Pt meet2 = IntersectLines(tx[0], OriginY, horizontalTraceP, tx[3], OriginY, horizontalTraceQ);
    tx[7] = meet2.x;
    ty[7] = meet2.y;
    RedDot({tx[6], tz[6]});
    Labels(20, 0, 3, {{tx[6], tz[6], 14, -8, "M ''"}});
}

void Step2() {
    Line(LinkPen3_7, tx[6], tz[6], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    Dot(tx[6], tz[6], 3);
    Labels(20, 0, 3, {{tx[6], OriginY, -2, 4, "M '"}});
}

void Step3() {
    RedDot({tx[7], ty[7]});
    Labels(20, 0, 3, {{tx[7], ty[7], -11, 8, "N '"}});
}

void Step4() {
    Line(LinkPen3_7, tx[7], ty[7], tx[7], OriginY);
    RedDot({tx[7], OriginY});
    Dot(tx[7], ty[7], 3);
    Labels(20, 0, 3, {{tx[7], OriginY, -25, -20, "N ''"}});
}

void Step5() {
    Select(ResultPen);
    DrawLine(tx[6], OriginY, tx[7], ty[7]);
    DrawLine(tx[7], OriginY, tx[6], tz[6]);
    MarksMN();
}

void Step6() {
    Select(ThinErasePen);
    DrawLine(tx[6], tz[6], tx[6], OriginY);
    DrawLine(tx[7], ty[7], tx[7], OriginY);
    RedDot({tx[7], ty[7]});
    Dot(tx[6], OriginY, 3);
    Dot(tx[7], OriginY, 3);
    Dot(tx[6], tz[6], 3);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, nullptr};

}  // namespace
}  // namespace ill3_7

void Illustration3_7() { RunStep(ill3_7::Steps); }

namespace ill3_8 {
namespace {

void Step0() {
    SetCaption("    3.8  Пересечение  плоскостей,  заданных  следами");
    OriginY = 290 * ScaleY;
    tx[3] = 30 * ScaleX;
    ty[3] = 80 * ScaleY;
    tx[4] = 240 * ScaleX;
    tx[7] = 608 * ScaleX;
    ty[7] = 518 * ScaleY;
    tx[5] = 520 * ScaleX;
    ty[5] = 115 * ScaleY;
    tx[6] = 345 * ScaleX;
    tx[8] = 485 * ScaleX;
    ty[8] = 518 * ScaleY;
    const double firstTrace3 = (ty[3] - OriginY) / (tx[3] - tx[4]);
    const double firstTrace7 = (ty[7] - OriginY) / (tx[7] - tx[4]);
    const double secondTrace5 = (ty[5] - OriginY) / (tx[5] - tx[6]);
    const double secondTrace8 = (ty[8] - OriginY) / (tx[8] - tx[6]);
    const Pt meet = IntersectLines(tx[3], ty[3], firstTrace3, tx[5], ty[5], secondTrace5);
    tx[9] = meet.x;
    ty[9] = meet.y;
    const Pt meet2 = IntersectLines(tx[7], ty[7], firstTrace7, tx[8], ty[8], secondTrace8);
    tx[10] = meet2.x;
    ty[10] = meet2.y;
    const double resultPlan = (ty[10] - OriginY) / (tx[10] - tx[9]);
    const double resultBack = (ty[9] - OriginY) / (tx[9] - tx[10]);
    EndAlongLine(11, tx[10], ty[10], resultPlan, 430 * ScaleY, true);
    EndAlongLine(12, tx[10], ty[10], resultPlan, 230 * ScaleY, false);
    EndAlongLine(13, tx[10], OriginY, resultBack, 400 * ScaleY, true);
    EndAlongLine(14, tx[10], OriginY, resultBack, 210 * ScaleY, false);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[3], ty[3]}, {tx[4], OriginY}, {tx[7], ty[7]}});
    Path({{tx[5], ty[5]}, {tx[6], OriginY}, {tx[8], ty[8]}});
    SelectTextColour(BlackText);
    DrawTracePieces(0, ty[3], Frontal3_8S, 22, 30, 14);
    DrawTracePieces(tx[7], ty[7], Horizontal3_8S, 22, 30, 14);
    DrawTracePieces(tx[5], ty[5], Frontal3_8W, 22, 30, 14);
    DrawTracePieces(tx[8], ty[8], Horizontal3_8W, 22, 30, 14);
    Text3_8Page1();
}

void Step1() {
    RedDot({tx[10], ty[10]});
    Labels(16, 0, 0, {{tx[10], ty[10], -16, 0, "1'"}});
}

void Step2() {
    Line(LinkPen3_8, tx[10], ty[10], tx[10], OriginY);
    RedDot({tx[10], ty[10]});
    Dot(tx[10], OriginY, 3);
    Labels(16, 0, 0, {{tx[10], OriginY, -9, -19, "1''"}});
}

void Step3() {
    Select(InvisiblePen);
    DrawLine(tx[6], OriginY, tx[9], ty[9]);
    DrawLine(tx[4], OriginY, tx[9], ty[9]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[9], ty[9]}});
    Labels(16, 0, 0, {{tx[9], ty[9], -6, 6, "2''"}});
}

void Step4() {
    Line(LinkPen3_8, tx[9], ty[9], tx[9], OriginY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[9], ty[9]}});
    Dot(tx[9], OriginY, 3);
    Labels(16, 0, 0, {{tx[9], OriginY, 0, -19, "2'"}});
}

void Step5() {
    Select(ResultPen);
    DrawLine(tx[11], ty[11], tx[12], ty[12]);
    DrawLine(tx[13], ty[13], tx[14], ty[14]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[9], ty[9]}});
    Dot(tx[9], OriginY, 3);
    RedDot({tx[10], ty[10]});
    Dot(tx[10], OriginY, 3);
    Labels(22, 0, 3, {{tx[12], ty[12], -42, -20, "a'"}, {tx[14], ty[14], -10, -22, "a''"}});
}

void Step6() {
    Select(ErasePen);
    DrawLine(tx[11], ty[11], tx[12], ty[12]);
    DrawLine(tx[13], ty[13], tx[14], ty[14]);
    Select(ResultPen);
    DrawLine(tx[12], ty[12], tx[10], ty[10]);
    DrawLine(tx[10], OriginY, tx[14], ty[14]);
    Select(DashedPen(3));
    DrawLine(tx[11], ty[11], tx[10], ty[10]);
    DrawLine(tx[10], OriginY, tx[13], ty[13]);
    RedDot({tx[10], ty[10]});
    Dot(tx[10], OriginY, 3);
    Dots(ThinPen(9), ColorBrush(14), {{tx[9], ty[9]}});
    Dot(tx[9], OriginY, 3);
}

void Step7() {
    Select(ErasePen);
    DrawLine(tx[10], ty[10], tx[10], OriginY);
    DrawLine(tx[9], ty[9], tx[9], OriginY);
    Dots(FinalMarkPen, ColorBrush(14), {{tx[10], ty[10]}});
    Dot(tx[10], OriginY, 3);
    Dot(tx[9], ty[9], 3);
    Dot(tx[9], OriginY, 3);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr};

}  // namespace
}  // namespace ill3_8

void Illustration3_8() { RunStep(ill3_8::Steps); }
