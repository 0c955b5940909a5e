// Illustration 4.21: completing the horizontal projection of a triangle ABC
// whose plane is perpendicular to the plane of a triangle KLM.  The
// perpendicular n from B to KLM lies in ABC and meets AC at 3: n'' is drawn
// perpendicular to the frontal f'' of KLM, n' perpendicular to its
// horizontal h', and B' lies on n' on the link line of B''.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int K = 1, L = 2, M = 3, A = 4, B = 5, C = 6;
constexpr int P1 = 7, FEnd = 8, P2 = 9, HEnd = 10, P3 = 11, FootOnF = 12, NFrontEnd = 13;
constexpr int NPlanFarEnd = 14, NPlanEndPastB = 15, FootOnH = 16;
constexpr Brush PlaneBrush = PlaneQuadBrush;
// The slopes of KLM's frontal f'' and horizontal h', and of A'C'.
double SlopeF, SlopeH, SlopeACPlan;
constexpr Brush TriangleBrush = PaleGreenBrush;

const TextLine Page1Lines[] = {
    {495, 103, "проекцию треугольника ABC, плос-"},
    {495, 126, "кость которого перпендикулярна"},
    {495, 149, "плоскости треугольника KLM."},
};

const TextLine Page2Lines[] = {
    {573, 180, "Если из точки B опу-"},
    {495, 200, "стить перпендикуляр на плоскость"},
    {495, 220, "KLM, то он будет лежать в плос-"},
    {495, 240, "кости ABC и, следовательно, пере-"},
    {495, 260, "сечёт AC. Это позволяет найти"},
    {495, 280, "горизонтальную проекцию перпен-"},
    {495, 300, "дикуляра, а затем и проекцию B'."},
    {571, 325, "пл. KLM"},
    {515, 350, "B''"},
    {648, 420, "B'"},
};
const TextLine Page2Items[] = {
    {490, 325, "1)"},
    {490, 350, "2)"},
    {490, 420, "3)"},
};
// clang-format off
const TextLine Page2Italic[] = {
    {515, 325, "h,  f"},
    {559, 350, "n''"},
    {605, 350, "f ''  =>"},
    {515, 400, "=>  3'"},
    {515, 420, "3'"},
    {553, 420, "n'"},
    {596, 420, "h'  =>"},
};
// clang-format on
// clang-format off
const TextLine Page2Signs[] = {
    {548, 322, "М"},
    {538, 347, "О"},
    {580, 347, "^"},
    {532, 417, "О"},
    {571, 417, "^"},
};
// clang-format on
// The crossing of the lines in item 2: the sign of the crossing four units
// clear of the names on both sides of it, the arrow a word space after.
// In the Symbol face "З" is the sign of the intersection.
// clang-format off
const SetLine Page2SetLines[] = {
    {515, 515, 375, BlackText, {{SetFont(FixedHeight(21), Times, Italic), 0, "=>  3'' =  n''"},
                                {SetFont(FixedHeight(25), Symbol, Regular), 4, "З", -3},
                                {SetFont(PageBody, Times, Regular), 4, "A''C''"},
                                {SetFont(FixedHeight(21), Times, Italic), 8, "=>"}}},
};
// clang-format on

void FillTriangle(Brush brush, int a, int b, int c, bool frontal) {
    const POINT corners[3] = {{Trunc(tx[a]), Trunc(frontal ? tz[a] : ty[a])},
                              {Trunc(tx[b]), Trunc(frontal ? tz[b] : ty[b])},
                              {Trunc(tx[c]), Trunc(frontal ? tz[c] : ty[c])}};
    Select(ThickPen(DarkBlue));
    Select(brush);
    DrawPolygon(corners, 3);
}

// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
// The statement continues its heading a word space after its ink.
const SetLine Page1Heading[] = {
    {490,
     490,
     80,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, HeadingBlue}, {RunFont::Body, 5, "Достроить горизонтальную"}}},
};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .runs = Page1Text,
                               .setsTextFontHeight = true,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.21", Page1);

const TextLine Page2Heading[] = {{490, 180, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
    {PageBody, HeadingBlue, Page2Items},
    {FixedHeight(21), BlackText, Page2Italic, Times, Italic},
    {FixedHeight(25), BlackText, Page2Signs, Symbol, Regular},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.21", Page2);

}  // namespace

void Text4_21Page1() { PrintPage(Page1); }

void Text4_21Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.21  Достроить  проекцию  треугольника");
    OriginY = 275 * ScaleY;
    StoreAxisPoint(K, 25, 75, 145);
    StoreAxisPoint(L, 155, 235, 65);
    StoreAxisPoint(M, 285, 130, 220);
    StoreAxisPoint(A, 275, 200, 155);
    StoreAxisPoint(B, 390, 115, 0);
    StoreAxisPoint(C, 490, 255, 270);
    ProjectionAxis(450 * ScaleX);
    FillTriangle(PlaneBrush, K, L, M, true);
    FillTriangle(PlaneBrush, K, L, M, false);
    FillTriangle(TriangleBrush, A, B, C, true);
    plan.Line(ThickPen(DarkBlue), A, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, K, L, M});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, L, M, A, C});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{tx[K], tz[K], -10, 5, "K''"},
            {tx[L], tz[L], -5, -23, "L''"},
            {tx[M], tz[M], -5, 5, "M ''"},
            {tx[K], ty[K], -10, 5, "K'"},
            {tx[L], ty[L], -5, -23, "L'"},
            {tx[M], ty[M], -20, 5, "M '"},
            {tx[A], tz[A], -22, 5, "A''"},
            {tx[B], tz[B], 10, -8, "B''"},
            {tx[C], tz[C], 8, -10, "C ''"},
            {tx[A], ty[A], -20, -17, "A'"},
            {tx[C], ty[C], 8, -13, "C '"}});
    Text4_21Page1();
}

void HorizontalOfKLMOnPlan() {
    const double slopeLMPlan = Slope(tx[L], ty[L], tx[M], ty[M]);
    const double slopeLMFront = Slope(tx[L], tz[L], tx[M], tz[M]);
    tx[P1] = tx[L] + (ty[K] - ty[L]) / slopeLMPlan;
    ty[P1] = ty[K];
    PointAtX(front, P1, L, slopeLMFront, tx[P1]);
    SlopeF = Slope(tx[K], tz[K], tx[P1], tz[P1]);
    tx[FEnd] = tx[P1] + 150 * ScaleX;
    PointAtX(front, FEnd, K, SlopeF, tx[FEnd]);
    plan.Line(ThickPen(Olive), K, P1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, K});
    plan.Labels(16, Times, Regular, {{P1, 8, -13, "1'"}});
    Text4_21Page2();
}

void FrontalOfKLM() {
    Line(LinkPen, tx[P1], tz[P1], tx[P1], ty[P1]);
    front.Line(ThickPen(Olive), K, FEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Labels(16, Times, Regular, {{P1, -6, -22, "1''"}});
    front.Labels(21, Times, Italic, {{P1, -55, 2, "f ''"}});
}

void HorizontalOfKLMOnFrontal() {
    const double slopeKLFront = Slope(tx[K], tz[K], tx[L], tz[L]);
    const double slopeKLPlan = Slope(tx[K], ty[K], tx[L], ty[L]);
    tx[P2] = tx[L] + (tz[M] - tz[L]) / slopeKLFront;
    tz[P2] = tz[M];
    PointAtX(plan, P2, L, slopeKLPlan, tx[P2]);
    SlopeH = Slope(tx[P2], ty[P2], tx[M], ty[M]);
    tx[HEnd] = tx[M] + 100 * ScaleX;
    PointAtX(plan, HEnd, P2, SlopeH, tx[HEnd]);
    front.Line(ThickPen(Teal), M, P2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, M});
    front.Labels(16, Times, Regular, {{P2, -15, -15, "2''"}});
}

void HorizontalOfKLM() {
    Line(LinkPen, tx[P2], tz[P2], tx[P2], ty[P2]);
    plan.Line(ThickPen(Teal), HEnd, P2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, M});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    const double hMiddleX = Mid(tx[P2], tx[M]);
    const double hMiddleY = Mid(ty[P2], ty[M]);
    Select(ThinPen(Black));
    DrawLine(hMiddleX, hMiddleY, hMiddleX - 25 * ScaleX, hMiddleY + 60 * ScaleY);
    PathTo({hMiddleX - 50 * ScaleX, hMiddleY + 60 * ScaleY});
    plan.Labels(16, Times, Regular, {{P2, -20, -15, "2'"}});
    Labels(22, Times, Italic, {{hMiddleX, hMiddleY, -45, 38, "h'"}});
}

void PerpendicularNOnFrontal() {
    const double slopeACFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    const Pt p3Front = IntersectLines({tx[B], tz[B]}, -1 / SlopeF, {tx[A], tz[A]}, slopeACFront);
    tx[P3] = p3Front.x;
    tz[P3] = p3Front.y;
    const Pt footFront = IntersectLines({tx[B], tz[B]}, -1 / SlopeF, {tx[K], tz[K]}, SlopeF);
    tx[FootOnF] = footFront.x;
    tz[FootOnF] = footFront.y;
    tx[NFrontEnd] = tx[FootOnF] - 17 * ScaleX;
    tz[NFrontEnd] = tz[B] - (tx[NFrontEnd] - tx[B]) / SlopeF;
    RightAngleSign(CornersAlong(front.Stored(FootOnF), {-1 / SlopeF, -1}, {SlopeF, -1}, Sy(13)), Sy(2));
    front.Line(ThickPen(Red), B, NFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, B});
    front.Labels(16, Times, Regular, {{P3, 2, -19, "3''"}});
    front.Labels(21, Times, Italic, {{P3, 23, 20, "n''"}});
}

void PointThreeOnPlan() {
    PointAtX(plan, P3, A, SlopeACPlan, tx[P3]);
    Line(LinkPen, tx[P3], tz[P3], tx[P3], ty[P3]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Labels(16, Times, Regular, {{P3, 10, -12, "3'"}});
}

void PerpendicularNOnPlan() {
    plan.Set(NPlanFarEnd, AlongSide(plan.Stored(P3), -1 / SlopeH, 160 * ScaleY, 1));
    plan.Set(NPlanEndPastB, AlongSide(plan.Stored(P3), -1 / SlopeH, 90 * ScaleY, -1));
    const Pt footPlan = IntersectLines({tx[P3], ty[P3]}, -1 / SlopeH, {tx[M], ty[M]}, SlopeH);
    tx[FootOnH] = footPlan.x;
    ty[FootOnH] = footPlan.y;
    plan.Line(ThickPen(Red), NPlanFarEnd, NPlanEndPastB);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    RightAngleSign(CornersAlong(plan.Stored(FootOnH), {-1 / SlopeH, -1}, {SlopeH, 1}, Sy(13)), Sy(2));
    plan.Labels(21, Times, Italic, {{P3, 30, -60, "n'"}});
}

void BOnPlan() {
    ty[B] = ty[P3] - (tx[B] - tx[P3]) / SlopeH;
    Line(LinkPen, tx[B], tz[B], tx[B], ty[B]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(22, Times, Italic, {{B, 11, -13, "B'"}});
}

void TriangleOnPlan() {
    Select(ThickPen(DarkBlue));
    plan.Path({A, B, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
}

void FinishedDrawing() {
    FillTriangle(TriangleBrush, A, B, C, false);
    FillTriangle(TriangleBrush, A, B, C, true);
    Line(LinkPen, tx[P3], tz[P3], tx[P3], ty[P3]);
    plan.Line(ThickPen(Red), B, NPlanEndPastB);
    front.Line(ThickPen(Red), B, NFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, A, B, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, A, B, C});
    plan.Labels(16, Times, Regular, {{P3, 10, -12, "3'"}});
    Labels(21, Times, Italic, {{tx[P3], tz[P3], 23, 20, "n''"}, {tx[P3], ty[P3], 30, -60, "n'"}});
}

const StepRoutine Steps[] = {Given,           HorizontalOfKLMOnPlan,   FrontalOfKLM,     HorizontalOfKLMOnFrontal,
                             HorizontalOfKLM, PerpendicularNOnFrontal, PointThreeOnPlan, PerpendicularNOnPlan,
                             BOnPlan,         TriangleOnPlan,          FinishedDrawing};

}  // namespace

void Illustration4_21() { RunStep(Steps); }
