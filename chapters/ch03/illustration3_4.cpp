// Illustration 3.4: the line of intersection of two planes given by the
// triangles ABC and DEF, by the first algorithm: the lines AB and AC of the
// first plane are each met with the second plane through a frontally
// projecting plane (points L and N); visibility by competing points 5 and 6;
// the final picture with both triangles filled.
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace {

// The line of the first plane being met (AB, then AC) in both views; the
// sides DF and EF of the second plane in both views (step 1).
double SlopeLineFront, SlopeLinePlan, SlopeDFFront, SlopeDFPlan, SlopeEFFront, SlopeEFPlan;
// The plans of AC (step 15) and AB (step 16) for the competing points.
double SlopeACPlan, SlopeABPlan;

constexpr Pen SectionPen = ThickPen(Red);
constexpr Brush FirstBrush = PlaneQuadBrush;
constexpr Brush SecondBrush = CreamBrush;

enum { A = 1, B, C, D, E, F };
constexpr int P1 = 10, P2 = 11, L = 12, P3 = 13, P4 = 14, N = 15, P6 = 21;
// The visibility steps: P5OnAB (in y alone) is the competing point 5' of AB
// under 5'', P6OnAC (in z alone) the competing point 6'' of AC over 6';
// ABMeetsDF, ABMeetsDE and ACMeetsDE are where the plans of those sides
// cross.
enum : int { P5OnAB = 20, P6OnAC = 22, ABMeetsDF, ABMeetsDE, ACMeetsDE };

void TriangleLabels() {
    Labels(20, Times, Italic,
           {{tx[A], ty[A], -20, -15, "A'"},
            {tx[B], ty[B], 5, -22, "B'"},
            {tx[C], ty[C], 8, -12, "C '"},
            {tx[A], tz[A], -22, -15, "A''"},
            {tx[B], tz[B], 5, -23, "B''"},
            {tx[C], tz[C], 8, -12, "C ''"},
            {tx[D], ty[D], -20, -15, "D'"},
            {tx[E], ty[E], -7, 5, "E'"},
            {tx[F], ty[F], 8, -10, "F '"},
            {tx[D], tz[D], -24, -15, "D''"},
            {tx[E], tz[E], -5, -23, "E''"},
            {tx[F], tz[F], 8, -10, "F ''"}});
}

void ClearLeftHalf() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(400 * ScaleX), ScreenHeight);
}

// The plan (tx, ty) and the front view (tx, tz) of the table, in pixels.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

const TextLine PageLines[] = {
    {468, 30, "Линию пересечения плоскостей  можно"},
    {440, 53, "найти, выбрав какие-либо две прямые в од-"},
    {440, 76, "ной  плоскости и определив  точки  пересе-"},
    {440, 99, "чения этих прямых со второй плоскостью."},
    {468, 122, "Прямая, проходящая через две получен-"},
    {440, 145, "ные точки, и есть искомая линия  пересече-"},
    {440, 168, "ния  плоскостей."},
    {510, 200, "1)"},
    {510, 230, "2)"},
    {510, 260, "3)"},
};
// The formula of three lines after the items "1)" to "3)" at x 510, in
// runs of three fonts: each run follows the ink of the one before, each Σ's
// subscript one unit after the Σ.
constexpr SetFont Letters = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont Signs = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Subscript = SetFont(FixedHeight(18), Times, Regular);
// clang-format off
const SetLine Formula[] = {
    {510, 538, 198, BlackText, {{Letters, 0, "a"}, {Signs, 13, "М е", -2}, {Subscript, 1, "1", 10},
                                {Letters, 12, "=>"}, {Letters, 13, "M = a"}, {Signs, 12, "З е", -2},
                                {Subscript, 1, "2", 10}}},
    {510, 538, 228, BlackText, {{Letters, 0, "b"}, {Signs, 13, "М е", -2}, {Subscript, 1, "1", 10},
                                {Letters, 12, "=>"}, {Letters, 13, "N = b"}, {Signs, 12, "З е", -2},
                                {Subscript, 1, "2", 10}}},
    {510, 540, 258, BlackText, {{Letters, 0, "M N  ="}, {Signs, 11, "е", -2}, {Subscript, 1, "1", 10},
                                {Signs, 10, "З е", -2}, {Subscript, 1, "2", 10}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .setLines = Formula};
MORLIN_PAGE("3.4", Page1);

}  // namespace

void Text3_4Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("    3.4  Пересечение  плоскостей,  алгоритм  I");
    OriginY = 260 * ScaleY;
    StoreAxisPoint(A, 70, 50, 180);
    StoreAxisPoint(B, 240, 150, 95);
    StoreAxisPoint(C, 340, 90, 200);
    StoreAxisPoint(D, 50, 80, 75);
    StoreAxisPoint(E, 200, 160, 240);
    StoreAxisPoint(F, 350, 30, 220);
    GivenTriangles(A, B, C, D, E, F);
    SelectTextColour(BlackText);
    TriangleLabels();
    Text3_4Page1();
}

void FirstAuxiliaryPlaneInFront() {
    SlopeLineFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    SlopeLinePlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    SlopeDFFront = Slope(tx[D], tz[D], tx[F], tz[F]);
    SlopeDFPlan = Slope(tx[D], ty[D], tx[F], ty[F]);
    SlopeEFFront = Slope(tx[E], tz[E], tx[F], tz[F]);
    SlopeEFPlan = Slope(tx[E], ty[E], tx[F], ty[F]);
    MeetInBothViews(front, plan, P1, {A, SlopeLineFront}, {F, SlopeDFFront}, {F, SlopeDFPlan});
    MeetInBothViews(front, plan, P2, {A, SlopeLineFront}, {F, SlopeEFFront}, {F, SlopeEFPlan});
    RedDot({tx[P1], tz[P1]});
    Dot(tx[P2], tz[P2], 3);
    Labels(16, Times, Regular, {{tx[P1], tz[P1], -7, -18, "1''"}, {tx[P2], tz[P2], -27, -6, "2''"}});
}

void PointsOneAndTwoInPlan() {
    Select(LinkPen);
    DrawLine(tx[P1], tz[P1], tx[P1], ty[P1]);
    DrawLine(tx[P2], tz[P2], tx[P2], ty[P2]);
    RedDot({tx[P1], ty[P1]});
    Dot(tx[P2], ty[P2], 3);
    Dot(tx[P1], tz[P1], 3);
    Dot(tx[P2], tz[P2], 3);
    Labels(16, Times, Regular, {{tx[P1], ty[P1], 5, -18, "1'"}, {tx[P2], ty[P2], 5, -18, "2'"}});
}

void PlanOfL() {
    const double line12Plan = Slope(tx[P1], ty[P1], tx[P2], ty[P2]);
    MeetInBothViews(plan, front, L, {A, SlopeLinePlan}, {P1, line12Plan}, {A, SlopeLineFront});
    Select(SectionPen);
    HorizontalSegment(P1, P2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Labels(18, Times, Italic, {{tx[L], ty[L], -24, -10, "L'"}});
}

void FrontOfL() {
    Line(LinkPen, tx[L], ty[L], tx[L], tz[L]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[L], tz[L], 3);
    Labels(18, Times, Italic, {{tx[L], tz[L], -8, -22, "L''"}});
}

void PointLFound() {
    ClearLeftHalf();
    GivenTriangles(A, B, C, D, E, F);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[L], tz[L], 3);
    TriangleLabels();
    Labels(18, Times, Italic, {{tx[L], ty[L], -24, -10, "L'"}, {tx[L], tz[L], -8, -22, "L''"}});
}

void SecondAuxiliaryPlaneInFront() {
    SlopeLineFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    SlopeLinePlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    MeetInBothViews(front, plan, P3, {A, SlopeLineFront}, {F, SlopeDFFront}, {F, SlopeDFPlan});
    MeetInBothViews(front, plan, P4, {A, SlopeLineFront}, {F, SlopeEFFront}, {F, SlopeEFPlan});
    RedDot({tx[P3], tz[P3]});
    Dot(tx[P4], tz[P4], 3);
    Labels(16, Times, Regular, {{tx[P3], tz[P3], -2, -18, "3''"}, {tx[P4], tz[P4], -2, -19, "4''"}});
}

void PointsThreeAndFourInPlan() {
    Select(LinkPen);
    DrawLine(tx[P3], tz[P3], tx[P3], ty[P3]);
    DrawLine(tx[P4], tz[P4], tx[P4], ty[P4]);
    RedDot({tx[P3], ty[P3]});
    Dot(tx[P4], ty[P4], 3);
    Dot(tx[P3], tz[P3], 3);
    Dot(tx[P4], tz[P4], 3);
    Labels(16, Times, Regular, {{tx[P3], ty[P3], 4, -18, "3'"}, {tx[P4], ty[P4], -2, 5, "4'"}});
}

void PlanOfN() {
    const double line34Plan = Slope(tx[P3], ty[P3], tx[P4], ty[P4]);
    MeetInBothViews(plan, front, N, {A, SlopeLinePlan}, {P3, line34Plan}, {A, SlopeLineFront});
    Select(SectionPen);
    HorizontalSegment(P3, P4);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(18, Times, Italic, {{tx[N], ty[N], -12, 5, "N '"}});
}

void FrontOfN() {
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(18, Times, Italic, {{tx[N], tz[N], 6, 2, "N ''"}});
}

void PointsLAndNFound() {
    ClearLeftHalf();
    GivenTriangles(A, B, C, D, E, F);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[L], tz[L], 3);
    Dot(tx[N], tz[N], 3);
    Dot(tx[N], ty[N], 3);
    TriangleLabels();
    Labels(18, Times, Italic,
           {{tx[L], ty[L], -24, -10, "L'"},
            {tx[L], tz[L], -8, -22, "L''"},
            {tx[N], tz[N], 6, 2, "N ''"},
            {tx[N], ty[N], -12, 5, "N '"}});
}

void IntersectionLineLN() {
    Select(GivenPen);
    HorizontalSegment(L, N);
    FrontalSegment(L, N);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[L], tz[L], 3);
    Dot(tx[N], tz[N], 3);
    Dot(tx[N], ty[N], 3);
}

void CompetingPointsFive() {
    // Competing points 5 on AB and DF: one frontal projection, point 1''.
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double x1 = tx[P1];
    ty[P5OnAB] = LineYAt(tx[A], ty[A], abPlan, x1);
    Line(LinkPen, x1, tz[P1], x1, ty[P5OnAB]);
    Select(PointPen);
    DrawLine(x1, ty[P1] + 120 * ScaleY, x1, ty[P1] + 95 * ScaleY);
    Path({{x1 - 4 * ScaleX, ty[P1] + 107 * ScaleY},
          {x1, ty[P1] + 95 * ScaleY},
          {x1 + 4 * ScaleX, ty[P1] + 108 * ScaleY}});
    Dots(ThinPen(Red), ColorBrush(White), {{x1, ty[P1]}});
    RedDot({x1, tz[P1]});
    Dot(x1, ty[P5OnAB], 3);
    Labels(16, Times, Regular,
           {{x1, tz[P1], -7, -20, "5''"}, {x1, ty[P1], 7, -16, "5'"}, {x1, ty[P5OnAB], -20, -16, "5'"}});
    Labels(13, Times, Regular, {{x1, ty[P1], 15, -9, "2"}, {x1, ty[P5OnAB], -12, -9, "1"}});
}

void VisibilityOfDFInFront() {
    Line(ErasePen, tx[D], tz[D], tx[F], tz[F]);
    Select(GivenPen);
    FrontalSegment(D, P1);
    FrontalSegment(P3, F);
    FrontalSegment(A, C);
    Line(HiddenPen, tx[P3], tz[P3], tx[P1], tz[P1]);
    RedDot({tx[P1], tz[P1]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
}

void VisibilityOfABAndACInFront() {
    Select(ErasePen);
    FrontalSegment(A, B);
    FrontalSegment(A, C);
    Select(GivenPen);
    FrontalSegment(A, L);
    FrontalSegment(A, N);
    FrontalSegment(B, P2);
    FrontalSegment(C, P4);
    Select(HiddenPen);
    FrontalSegment(P2, L);
    FrontalSegment(P4, N);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[L], tz[L], 3);
    RedDot({tx[P1], tz[P1]});
}

void CompetingPointsSix() {
    // Competing points 6 on AC and DF: one horizontal projection, 6'.
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    SlopeDFPlan = Slope(tx[D], ty[D], tx[F], ty[F]);
    const double acFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    const double dfFront = Slope(tx[D], tz[D], tx[F], tz[F]);
    MeetInBothViews(plan, front, P6, {A, SlopeACPlan}, {D, SlopeDFPlan}, {D, dfFront});
    tz[P6OnAC] = LineYAt(tx[A], tz[A], acFront, tx[P6]);
    const double x1 = tx[P1];
    const double x6 = tx[P6];
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(x1 + 5 * ScaleX), Trunc(ty[P1] + 94 * ScaleY), Trunc(x1 - 5 * ScaleX),
                  Trunc(ty[P1] + 121 * ScaleY));
    Line(LinkPen, x6, ty[P6], x6, tz[P6OnAC]);
    Select(PointPen);
    DrawLine(x6, tz[P6OnAC] - 70 * ScaleY, x6, tz[P6OnAC] - 45 * ScaleY);
    Path({{x6 - 4 * ScaleX, tz[P6OnAC] - 57 * ScaleY},
          {x6, tz[P6OnAC] - 45 * ScaleY},
          {x6 + 4 * ScaleX, tz[P6OnAC] - 58 * ScaleY}});
    Dots(ThinPen(Red), ColorBrush(White), {{x6, tz[P6]}});
    RedDot({x6, ty[P6]});
    Dot(x6, tz[P6OnAC], 3);
    Labels(16, Times, Regular,
           {{x6, tz[P6], -28, 1, "6 ''"}, {x6, tz[P6OnAC], -20, -20, "6 ''"}, {x6, ty[P6], -10, 5, "6 '"}});
    Labels(13, Times, Regular, {{x6, tz[P6], -19, 8, "2"}, {x6, tz[P6OnAC], -12, -12, "1"}});
}

void VisibilityOfDFInPlan() {
    SlopeABPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const Pt abMeetsDFPlan = IntersectLines({tx[A], ty[A]}, SlopeABPlan, {tx[D], ty[D]}, SlopeDFPlan);
    tx[ABMeetsDF] = abMeetsDFPlan.x;
    ty[ABMeetsDF] = abMeetsDFPlan.y;
    Line(ErasePen, tx[D], ty[D], tx[F], ty[F]);
    Select(GivenPen);
    HorizontalSegment(F, P6);
    HorizontalSegment(D, ABMeetsDF);
    Line(HiddenPen, tx[P6], ty[P6], tx[ABMeetsDF], ty[ABMeetsDF]);
    RedDot({tx[P6], ty[P6]});
}

void VisibilityOfABAndACInPlan() {
    const double dePlan = Slope(tx[D], ty[D], tx[E], ty[E]);
    const Pt abMeetsDEPlan = IntersectLines({tx[A], ty[A]}, SlopeABPlan, {tx[D], ty[D]}, dePlan);
    tx[ABMeetsDE] = abMeetsDEPlan.x;
    ty[ABMeetsDE] = abMeetsDEPlan.y;
    const Pt acMeetsDEPlan = IntersectLines({tx[A], ty[A]}, SlopeACPlan, {tx[D], ty[D]}, dePlan);
    tx[ACMeetsDE] = acMeetsDEPlan.x;
    ty[ACMeetsDE] = acMeetsDEPlan.y;
    Select(ErasePen);
    HorizontalSegment(A, B);
    HorizontalSegment(A, C);
    Select(GivenPen);
    HorizontalSegment(A, ABMeetsDE);
    HorizontalSegment(A, ACMeetsDE);
    HorizontalSegment(B, L);
    HorizontalSegment(C, N);
    Select(HiddenPen);
    HorizontalSegment(L, ABMeetsDE);
    HorizontalSegment(N, ACMeetsDE);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[N], ty[N], 3);
}

void Answer() {
    ClearLeftHalf();
    Select(GivenPen);
    Select(FirstBrush);
    auto corners = [](std::initializer_list<int> ids, bool frontal) {
        std::vector<POINT> outline;
        for (int i : ids) outline.push_back({Trunc(tx[i]), Trunc(frontal ? tz[i] : ty[i])});
        DrawPolygon(outline.data(), static_cast<int>(outline.size()));
    };
    corners({A, B, C}, true);
    corners({A, B, C}, false);
    Select(SecondBrush);
    corners({D, P1, L, N, P3, F, E}, true);
    corners({D, E, F}, false);
    Select(FirstBrush);
    corners({B, L, N, C}, false);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[L], ty[L]}});
    Dot(tx[N], ty[N], 3);
    Dot(tx[L], tz[L], 3);
    Dot(tx[N], tz[N], 3);
    TriangleLabels();
    Labels(18, Times, Italic,
           {{tx[L], ty[L], -22, -15, "L'"},
            {tx[L], tz[L], -8, -22, "L''"},
            {tx[N], tz[N], 6, 2, "N ''"},
            {tx[N], ty[N], -12, 5, "N '"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, FirstAuxiliaryPlaneInFront, PointsOneAndTwoInPlan, PlanOfL, FrontOfL, PointLFound, SecondAuxiliaryPlaneInFront, PointsThreeAndFourInPlan, PlanOfN, FrontOfN, PointsLAndNFound,
                              IntersectionLineLN, CompetingPointsFive, VisibilityOfDFInFront, VisibilityOfABAndACInFront, CompetingPointsSix, VisibilityOfDFInPlan, VisibilityOfABAndACInPlan, Answer};
// clang-format on

}  // namespace

void Illustration3_4() { RunStep(Steps); }
