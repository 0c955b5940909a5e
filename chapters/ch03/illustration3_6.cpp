// Illustration 3.6: the line of intersection of the planes of the triangles
// ABC and DEF by the combined method: BC is met with DEF (point 3 = N) and
// DF with ABC (point 6), each through a frontally projecting plane.  The
// common segment NM blinks, visibility follows by skew lines, and the last
// step fills both triangles.
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

short SegmentBlinks3_6 = 0;

namespace {

// The sides of the triangles in both views, set by the steps that first
// meet them (BC, EF, DF by step 1, AC by step 6), and the plan of the
// line through 1 and 2 (step 1).
double SlopeBCFront, SlopeBCPlan, SlopeEFFront, SlopeEFPlan, SlopeDFFront, SlopeDFPlan, SlopeACFront, SlopeACPlan,
    Slope12Plan;

constexpr Pen FirstAuxPen = ThickPen(Magenta);
constexpr Pen FirstAuxMarkPen = ThinPen(Magenta);
constexpr Pen SecondAuxPen = ThickPen(Teal);
constexpr Pen SecondAuxMarkPen = ThinPen(Teal);

enum { A = 1, B, C, D, E, F };
constexpr int P1 = 10, P2 = 11, N = 12, P5 = 15, P4 = 16, P6 = 17, M = 18;
// The visibility steps: ABFrontAtD, ACFrontAtD (in z alone) and ACPlanAtD,
// ABPlanAtD (in y alone) keep where the views of AB and AC cross the
// linking line through D; ACMeetsEF and BCMeetsEF are where A'C' and B'C'
// cross E'F'; NMStart and NMEnd end the long line through N and M.
enum : int { ABFrontAtD = 20, ACFrontAtD, ACPlanAtD, ACMeetsEF, BCMeetsEF, ABPlanAtD, NMStart = 31, NMEnd };

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);
void RedViewMark(int i, bool frontal) {
    Select(ColorBrush(Red));
    (frontal ? front : plan).Dots(PointPen, NoBrush, {i});
    Select(ColorBrush(White));
}
// N and M in both views, blue on white.
void SegmentMarks() {
    Select(ColorBrush(White));
    plan.Dots(SoughtPen, NoBrush, {N, M});
    front.Dots(SoughtPen, NoBrush, {N, M});
}

void TriangleNames() {
    Labels(19, Times, Italic,
           {{tx[A], tz[A], -23, -10, "A''"},
            {tx[B], tz[B], -26, -7, "B''"},
            {tx[C], tz[C], -18, 3, "C''"},
            {tx[A], ty[A], -23, -10, "A'"},
            {tx[B], ty[B], -22, -14, "B'"},
            {tx[C], ty[C], -8, 3, "C'"},
            {tx[D], tz[D], -27, -10, "D''"},
            {tx[E], tz[E], -26, -10, "E''"},
            {tx[F], tz[F], -5, 4, "F''"},
            {tx[D], ty[D], -25, -10, "D'"},
            {tx[E], ty[E], -26, -10, "E'"},
            {tx[F], ty[F], 5, -15, "F'"}});
}
void SegmentLabels() {
    Labels(17, Times, Italic,
           {{tx[M], tz[M], 5, 1, "M ''"},
            {tx[M], ty[M], 5, 7, "M '"},
            {tx[N], tz[N], 7, -12, "N ''"},
            {tx[N], ty[N], 7, -12, "N '"}});
}
void DrawSegment(Pen pen) {
    Select(pen);
    HorizontalSegment(N, M);
    FrontalSegment(N, M);
}

// Points on the vertical through D: frontal or horizontal y of the line
// through point p with slope k.
double AtD(int p, double k, bool frontal) { return LineYAt(tx[p], frontal ? tz[p] : ty[p], k, tx[D]); }

void PolygonOfCorners(std::initializer_list<POINT> pts) {
    const std::vector<POINT> outline(pts);
    DrawPolygon(outline.data(), static_cast<int>(outline.size()));
}
POINT F2(int i) { return {Trunc(tx[i]), Trunc(tz[i])}; }
POINT PlanCorner(int i) { return {Trunc(tx[i]), Trunc(ty[i])}; }

// clang-format off
const TextLine Page1Lines[] = {
    {455, 20, "На рис. для нахождения линии пересечения"},
    {440, 40, "плоскостей используем прямую BC плоскос-"},
    {440, 60, "ти  ABC  и прямую  DF  плоскости DEF."},
    {460, 80, "Вообще говоря,  можно  использовать лю-"},
    {440, 100, "бые прямые двух плоскостей.  Важно только,"},
    {440, 120, "чтобы  построение  не  выходило  за пределы"},
    {440, 140, "чертежа и было бы максимально простым."},
    {460, 160, "Следует также иметь в виду,  что точность"},
    {440, 180, "падает,  если  расстояния или углы малы."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {462, 220, "Пересечением отсеков  ABC  и  DEF  явля-"},
    {440, 240, "ется отрезок линии пересечения соответству-"},
    {442, 260, "ющих плоскостей,  лежащий как в  ABC,  так"},
    {442, 280, "и  в  DEF."},
};
const TextLine Page3Lines[] = {
    {458, 320, "Видимость определяем по скрещивающим-"},
    {440, 340, "ся  прямым."},
};

const PageDescription Page1 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page1);
const PageDescription Page2 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page2);
const PageDescription Page3 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page3);

}  // namespace

void Text3_6Page1() { PrintPage(Page1); }
void Text3_6Page2() { PrintPage(Page2); }
void Text3_6Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("    3.6  Пересечение  плоскостей,  комбинированный способ");
    OriginY = 276 * ScaleY;
    StoreAxisPoint(A, 70, 90, 110);
    StoreAxisPoint(B, 190, 210, 74);
    StoreAxisPoint(C, 370, 25, 254);
    StoreAxisPoint(D, 130, 30, 26);
    StoreAxisPoint(E, 130, 258, 230);
    StoreAxisPoint(F, 346, 150, 150);
    GivenTriangles(A, B, C, D, E, F);
    SelectTextColour(BlackText);
    TriangleNames();
    Text3_6Page1();
}

void AuxiliaryPlaneThroughBCInFront() {
    SlopeBCFront = Slope(tx[B], tz[B], tx[C], tz[C]);
    SlopeBCPlan = Slope(tx[B], ty[B], tx[C], ty[C]);
    SlopeEFFront = Slope(tx[E], tz[E], tx[F], tz[F]);
    SlopeEFPlan = Slope(tx[E], ty[E], tx[F], ty[F]);
    SlopeDFFront = Slope(tx[D], tz[D], tx[F], tz[F]);
    SlopeDFPlan = Slope(tx[D], ty[D], tx[F], ty[F]);
    MeetInBothViews(front, plan, P1, {C, SlopeBCFront}, {F, SlopeEFFront}, {F, SlopeEFPlan});
    MeetInBothViews(front, plan, P2, {C, SlopeBCFront}, {F, SlopeDFFront}, {F, SlopeDFPlan});
    Slope12Plan = Slope(tx[P1], ty[P1], tx[P2], ty[P2]);
    Line(FirstAuxPen, tx[C], tz[C], tx[P1], tz[P1]);
    front.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    Labels(16, Times, Regular, {{tx[P1], tz[P1], 3, -17, "1''"}, {tx[P2], tz[P2], 12, -5, "2''"}});
}

void PointsOneAndTwoInPlan() {
    Select(LinkPen);
    DrawLine(tx[P1], tz[P1], tx[P1], ty[P1]);
    DrawLine(tx[P2], tz[P2], tx[P2], ty[P2]);
    front.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    plan.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    Labels(16, Times, Regular, {{tx[P1], ty[P1], -3, 4, "1'"}, {tx[P2], ty[P2], 8, -15, "2'"}});
}

void LineOneTwoInPlan() {
    Select(FirstAuxPen);
    HorizontalSegment(P1, P2);
    plan.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
}

void PlanOfN() {
    MeetInBothViews(plan, front, N, {C, SlopeBCPlan}, {P1, Slope12Plan}, {C, SlopeBCFront});
    Select(ColorBrush(Red));
    plan.Dots(PointPen, NoBrush, {N});
    Labels(16, Times, Regular, {{tx[N], ty[N], -6, 5, "3'"}});
}

void FrontOfN() {
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Select(ColorBrush(Red));
    plan.Dots(PointPen, NoBrush, {N});
    front.Dots(PointPen, NoBrush, {N});
    Labels(16, Times, Regular, {{tx[N], tz[N], -16, 4, "3''"}});
}

void AuxiliaryPlaneThroughDFInFront() {
    SlopeACFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    MeetInBothViews(front, plan, P5, {F, SlopeDFFront}, {C, SlopeBCFront}, {C, SlopeBCPlan});
    MeetInBothViews(front, plan, P4, {F, SlopeDFFront}, {C, SlopeACFront}, {C, SlopeACPlan});
    Select(SecondAuxPen);
    FrontalSegment(D, F);
    Select(ColorBrush(White));
    front.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    Labels(16, Times, Regular, {{tx[P2], tz[P2], 31, -5, "= 5''"}, {tx[P4], tz[P4], -6, -20, "4''"}});
}

void PointsFourAndFiveInPlan() {
    Select(LinkPen);
    DrawLine(tx[P5], tz[P5], tx[P5], ty[P5]);
    DrawLine(tx[P4], tz[P4], tx[P4], ty[P4]);
    front.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    plan.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    Labels(16, Times, Regular, {{tx[P5], ty[P5], 5, -17, "5'"}, {tx[P4], ty[P4], -6, 3, "4'"}});
}

void PlanOfPointSix() {
    const double line54Plan = Slope(tx[P5], ty[P5], tx[P4], ty[P4]);
    MeetInBothViews(plan, front, P6, {P5, line54Plan}, {F, SlopeDFPlan}, {F, SlopeDFFront});
    Select(GivenPen);
    HorizontalSegment(F, P6);
    Select(SecondAuxPen);
    HorizontalSegment(P4, P6);
    plan.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    RedViewMark(P6, false);
    Labels(16, Times, Regular, {{tx[P6], ty[P6], -5, 4, "6'"}});
}

void FrontOfPointSix() {
    Select(GivenPen);
    FrontalSegment(F, P6);
    Line(LinkPen, tx[P6], ty[P6], tx[P6], tz[P6]);
    RedViewMark(P6, false);
    RedViewMark(P6, true);
    Labels(16, Times, Regular, {{tx[P6], tz[P6], -5, -19, "6''"}});
}

void IntersectionLineNM() {
    const double nmPlan = Slope(tx[P6], ty[P6], tx[N], ty[N]);
    const double nmFront = Slope(tx[P6], tz[P6], tx[N], tz[N]);
    tx[M] = tx[D];
    ty[M] = LineYAt(tx[P6], ty[P6], nmPlan, tx[M]);
    tz[M] = LineYAt(tx[P6], tz[P6], nmFront, tx[M]);
    const double ends[2] = {tx[A] - 30 * ScaleX, tx[P6] + 40 * ScaleX};
    for (int k = 0; k < 2; ++k) {
        tx[NMStart + k] = ends[k];
        ty[NMStart + k] = LineYAt(tx[P6], ty[P6], nmPlan, ends[k]);
        tz[NMStart + k] = LineYAt(tx[P6], tz[P6], nmFront, ends[k]);
    }
    Select(ThickPen(Red));
    HorizontalSegment(NMStart, NMEnd);
    FrontalSegment(NMStart, NMEnd);
    Text3_6Page2();
}

void CommonSegmentBlinks() {
    // The common segment NM blinks fifteen times: white for 70 ms, dark
    // blue for 180 ms.
    Select(ColorBrush(White));
    for (SegmentBlinks3_6 = 0; SegmentBlinks3_6 < 15; SegmentBlinks3_6++) {
        DrawSegment(ErasePen);
        SegmentMarks();
        Sleep(70);
        DrawSegment(GivenPen);
        SegmentMarks();
        Sleep(180);
    }
}

void CommonSegment() {
    ClearScreen();
    GivenTriangles(A, B, C, D, E, F);
    DrawSegment(GivenPen);
    SegmentMarks();
    TriangleNames();
    SegmentLabels();
    Text3_6Page1();
    Text3_6Page2();
}

void VisibilityOfDFInFront() {
    Line(ErasePen, tx[D], tz[D], tx[F], tz[F]);
    Select(GivenPen);
    FrontalSegment(P5, F);
    FrontalSegment(P4, D);
    Line(HiddenPen, tx[P5], tz[P5], tx[P4], tz[P4]);
    Text3_6Page3();
}

void VisibilityOfABInFront() {
    const double abFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    tz[ABFrontAtD] = AtD(A, abFront, true);
    Select(ErasePen);
    FrontalSegment(C, B);
    FrontalSegment(A, B);
    Select(GivenPen);
    FrontalSegment(C, N);
    DrawLine(tx[A], tz[A], tx[D], tz[ABFrontAtD]);
    Select(HiddenPen);
    FrontalSegment(N, B);
    DrawLine(tx[D], tz[ABFrontAtD], tx[B], tz[B]);
    front.Dots(SoughtPen, NoBrush, {N});
}

void VisibilityOfDEInFront() {
    tz[ACFrontAtD] = AtD(A, SlopeACFront, true);
    Line(ErasePen, tx[D], tz[D], tx[E], tz[E]);
    Select(GivenPen);
    DrawLine(tx[D], tz[D], tx[D], tz[ACFrontAtD]);
    FrontalSegment(E, M);
    Line(HiddenPen, tx[D], tz[ACFrontAtD], tx[D], tz[ABFrontAtD]);
    front.Dots(SoughtPen, NoBrush, {M});
}

void VisibilityOfBCInPlan() {
    ty[ACPlanAtD] = AtD(A, SlopeACPlan, false);
    const Pt acMeetsEFPlan = IntersectLines({tx[A], ty[A]}, SlopeACPlan, {tx[E], ty[E]}, SlopeEFPlan);
    tx[ACMeetsEF] = acMeetsEFPlan.x;
    ty[ACMeetsEF] = acMeetsEFPlan.y;
    const Pt bcMeetsEFPlan = IntersectLines({tx[C], ty[C]}, SlopeBCPlan, {tx[E], ty[E]}, SlopeEFPlan);
    tx[BCMeetsEF] = bcMeetsEFPlan.x;
    ty[BCMeetsEF] = bcMeetsEFPlan.y;
    Select(ErasePen);
    HorizontalSegment(B, C);
    HorizontalSegment(A, C);
    Select(GivenPen);
    HorizontalSegment(B, N);
    DrawLine(tx[A], ty[A], tx[D], ty[ACPlanAtD]);
    HorizontalSegment(C, ACMeetsEF);
    HorizontalSegment(C, BCMeetsEF);
    Select(HiddenPen);
    DrawLine(tx[D], ty[ACPlanAtD], tx[ACMeetsEF], ty[ACMeetsEF]);
    HorizontalSegment(BCMeetsEF, N);
    plan.Dots(SoughtPen, NoBrush, {N});
}

void VisibilityOfDEInPlan() {
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    ty[ABPlanAtD] = AtD(A, abPlan, false);
    Line(ErasePen, tx[D], ty[D], tx[E], ty[E]);
    Select(GivenPen);
    HorizontalSegment(E, M);
    DrawLine(tx[D], ty[D], tx[D], ty[ABPlanAtD]);
    Line(HiddenPen, tx[M], ty[M], tx[D], ty[ABPlanAtD]);
    plan.Dots(SoughtPen, NoBrush, {M});
}

void Answer() {
    ClearScreen();
    const POINT abFrontAtD = {Trunc(tx[D]), Trunc(tz[ABFrontAtD])};
    const POINT abPlanAtD = {Trunc(tx[D]), Trunc(ty[ABPlanAtD])};
    Select(GivenPen);
    Select(LavenderGreyBrush);
    PolygonOfCorners({F2(D), F2(E), F2(F)});
    Select(BoxFrontBrush);
    PolygonOfCorners({F2(A), F2(C), F2(N), F2(M), abFrontAtD});
    PolygonOfCorners({PlanCorner(A), PlanCorner(B), PlanCorner(C)});
    Select(LavenderGreyBrush);
    PolygonOfCorners(
        {PlanCorner(D), PlanCorner(F), PlanCorner(E), PlanCorner(M), PlanCorner(N), PlanCorner(B), abPlanAtD});
    Select(HiddenPen);
    DrawLine(tx[M], ty[M], tx[D], ty[ABPlanAtD]);
    DrawLine(tx[D], ty[ACPlanAtD], tx[ACMeetsEF], ty[ACMeetsEF]);
    HorizontalSegment(BCMeetsEF, N);
    DrawLine(tx[D], tz[ACFrontAtD], tx[D], tz[ABFrontAtD]);
    FrontalSegment(N, B);
    DrawLine(tx[D], tz[ABFrontAtD], tx[B], tz[B]);
    FrontalSegment(P5, P4);
    SegmentMarks();
    TriangleNames();
    SegmentLabels();
    Text3_6Page1();
    Text3_6Page2();
    Text3_6Page3();
}

// clang-format off
const StepRoutine Steps[] = {Given, AuxiliaryPlaneThroughBCInFront, PointsOneAndTwoInPlan, LineOneTwoInPlan, PlanOfN, FrontOfN, AuxiliaryPlaneThroughDFInFront, PointsFourAndFiveInPlan, PlanOfPointSix, FrontOfPointSix, IntersectionLineNM,
                              CommonSegmentBlinks, CommonSegment, VisibilityOfDFInFront, VisibilityOfABInFront, VisibilityOfDEInFront, VisibilityOfBCInPlan, VisibilityOfDEInPlan, Answer};
// clang-format on

}  // namespace

void Illustration3_6() { RunStep(Steps); }
