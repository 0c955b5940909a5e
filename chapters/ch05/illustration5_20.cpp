// Illustration 5.20: the inclination of a line to a plane by rotation about
// a horizontal.  From M of the line a perpendicular m to the plane ABC is
// dropped (by the plane's horizontal and frontal); N on m at the height of
// L makes LN a horizontal, and the triangle LMN turned about LN into a
// level position shows the angle between a and m, whose complement is the
// angle sought.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_20 {
double RadiusM;
}  // namespace ill5_20

using namespace ill5_20;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The triangle
// ABC, the line a from M to L; the point 1 where the horizontal h through C
// meets AB, the end of the perpendicular m in the plan, the point 2 where
// the frontal f through A meets BC, the end of m in the front view; N on m
// at L's height, the foot O of the perpendicular from M' on L'N', the end
// of the leg z laid off from M' along L'N' (the hypotenuse is the radius
// R), M turned into the level through LN, the end of a side of the angle
// there, the corners of the right-angle sign at the turned M; the foot of
// a perpendicular for its right-angle sign, whose corners follow it, and
// the end of f''.  Step 13 keeps the middles of the radius before and after
// the turn in the foot's entries.
// clang-format off
enum : int {
    A, B, C, M, L, One, PerpPlanEnd, Two, PerpFrontEnd, N, O, ZLegEnd, MTurned, AngleSideEnd, SignAtMTurned,
    Foot = 30, SignAtFoot, FEnd = 35, MidR = Foot, MidRTurned = SignAtFoot,
};
// clang-format on

// The corners of the right-angle sign at entry `foot` of the view on a base
// line of slope k, for RightAngleSign (a sign without a dot takes the radius
// 0): P across the line, Q along it, S = P moved along the line, 13 units
// each, the crossings `picks` names (P the sign's first end, S its corner, Q
// its other end).  Corners go to entries first..first + 2 (and the dot's
// centre to first + 3).
enum DotPlace { NoDot, DotAtMiddle, DotLower };
RightAngleCorners CornersInto(const Drawing& view, int foot, double k, SignCornerPicks picks, DotPlace dot, int first) {
    const double r = 13 * ScaleY;
    PointAlong(view, first, foot, -1 / k, r, picks.from);
    PointAlong(view, first + 1, foot, k, r, picks.to);
    PointAlong(view, first + 2, first, k, r, picks.corner);
    RightAngleCorners sign = {view.Stored(first), view.Stored(first + 2), view.Stored(first + 1), {}};
    if (dot == NoDot) return sign;
    const Pt f = view.Stored(foot), corner = view.Stored(first + 2);
    view.Set(first + 3, (f.x + corner.x) / 2, (f.y + corner.y) / 2 + (dot == DotLower ? ScaleY : 0));
    sign.dot = view.Stored(first + 3);
    return sign;
}

// The slopes of the plane's horizontal h' and frontal f'' and of the
// horizontal L'N' (the axis of the turn).
double SlopeH, SlopeF, SlopeLN;
// The corners of the triangles ABC (from 0 and 3) and LMN (from 10 and 13)
// in both views, whole pixels, kept for the redraws.
POINT PictureCorners[16];

void StoreCorners(int first, std::initializer_list<int> points, bool frontal) {
    int i = first;
    for (int p : points) PictureCorners[i++] = {Trunc(tx[p]), Trunc(frontal ? tz[p] : ty[p])};
}
void BoxTriangles() {
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(&PictureCorners[0], 3);
    DrawPolygon(&PictureCorners[3], 3);
}
void GivenLine() {
    Select(ThickPen(DarkBlue));
    front.Line(M, L);
    plan.Line(M, L);
}
void TriangleCircles() {
    for (int i = A; i <= C; ++i) {
        OpenPoint(tx[i], ty[i]);
        OpenPoint(tx[i], tz[i]);
    }
}
// The labels of the triangle's vertices; cy and cx nudge those of C.
void TriangleLabels(double cDy, double cDx) {
    Labels(21, Italic,
           {{tx[A], tz[A], -24, -10, "A''"},
            {tx[B], tz[B], -8, -21, "B''"},
            {tx[C], tz[C], -20, cDy, "C ''"},
            {tx[A], ty[A], -10, -22, "A'"},
            {tx[B], ty[B], -8, -21, "B'"},
            {tx[C], ty[C], cDx, -4, "C '"}});
}
void Perpendiculars() {
    Select(ThickPen(Red));
    front.Line(M, PerpFrontEnd);
    plan.Line(M, PerpPlanEnd);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{545, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {612, 30, "вращением  вокруг"},
    {545, 53, "горизонтали  найти  угол"},
};
// The names in italic and the words after them follow the words before
// them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {545, 545, 76, BlackText, {{RunFont::Body, 0, "прямой"}, {Name, 10, "a"}, {RunFont::Body, 10, "с  плоскостью"},
                               {Name, 10, "ABC."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {560, 110, "Из  любой  точки  пря-"},
    {545, 170, "по  фронтали  и  горизонтали"},
    {545, 210, "Угол  между  перпендикуляром"},
};
// clang-format off
// clang-format off
const SetLine Page2SetLines[] = {
    {545, 545, 130, BlackText, {{RunFont::Body, 0, "мой"}, {Name, 10, "a"}, {RunFont::Body, 10, "на  плоскость"}}},
    {545, 545, 150, BlackText, {{Name, 0, "ABC"}, {RunFont::Body, 10, "опущен  перпендикуляр"}}},
    {545, 545, 190, BlackText, {{RunFont::Body, 0, "плоскости"}, {Name, 10, "ABC"}, {RunFont::Body, 1, "."}}},
    {545, 545, 230, BlackText, {{RunFont::Body, 0, "и"}, {Name, 10, "a"}, {RunFont::Body, 10, "дополняет  угол"}}},
    {545, 545, 250, BlackText, {{RunFont::Body, 0, "наклона  данной  прямой"}, {Name, 10, "a"}}},
    {545, 545, 270, BlackText, {{RunFont::Body, 0, "к  плоскости"}, {Name, 10, "ABC"}, {RunFont::Body, 1, ":"}}},
};
// clang-format on
// clang-format on

const TextLine Page3Lines[] = {
    {560, 325, "Для  определения  угла"},   {545, 345, "между  прямой  и  перпенди-"},
    {545, 405, "-  горизонталь,  вращают"}, {545, 425, "до  положения  уровня"},
    {563, 467, "Дальнейшее  ясно  из"},     {545, 487, "построения."},
};
// The triangle's sign is a run of its line, between its word and its name.
constexpr double TriangleSignGap = 5, TriangleSignSize = 12;
// clang-format off
const SetLine Page3SetLines[] = {
    {545, 545, 365, BlackText, {{RunFont::Body, 0, "куляром  к  плоскости"}, {Name, 10, "ABC,"}}},
    {545, 545, 385, BlackText, {{RunFont::Body, 0, "треугольник"},
                                SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15), {Name, 4, "LMN"},
                                {RunFont::Body, 10, "где"}, {Name, 10, "LN"}}},
    {545, 545, 445, BlackText, {{RunFont::Body, 0, "вокруг"}, {Name, 10, "LN."}}},
};
// clang-format on
const TextPiece Page2Formula[] = {{545, 563, 295, "( a, ABC ) = 90"}};
const TextPiece Page2Rest[] = {{545, 702, 295, "-"}, {545, 731, 295, "( a, m )."}};
const TextPiece Page2Angle[] = {{545, 545, 293, "Р"}};
const TextPiece Page2Angle2[] = {{545, 714, 293, "Р"}};

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setLines = Page1SetLines};
MORLIN_PAGE("5.20", Page1);

// The formula's second half takes the band's corrections.
constexpr HeightRule NameHeight = FixedHeight(21);
constexpr ShiftRule RestShift = {0, -3, -5, -12, -1};
const PageBlock Page2Rows[] = {
    {.height = NameHeight, .colour = BlackText, .style = Italic, .pieces = Page2Formula},
    {.height = NameHeight, .colour = BlackText, .style = Italic, .shift = RestShift, .pieces = Page2Rest},
    {.height = FixedHeight(24), .colour = BlackText, .face = Symbol, .pieces = Page2Angle},
    {.height = FixedHeight(24), .colour = BlackText, .face = Symbol, .shift = RestShift, .pieces = Page2Angle2}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Rows,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.20", Page2);

const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines, .setLines = Page3SetLines};
MORLIN_PAGE("5.20", Page3);

}  // namespace

void Text5_20Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(545), Sy(105), ScreenWidth, Sy(105));
}

void Text5_20Page2() {
    if (TextHidden == 1) return;
    PrintPage(Page2);
    // The degree sign follows the ink of the "90" of the formula.
    const double r = 3 * ScaleY;
    SelectFont(0, ScaledFontHeight(21), Times, Italic);
    const double ringX = RingAfterNumberInLine(PageX(545, 563), Page2Formula[0].text, "90", r, 1);
    ReleaseFont();
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    PageDegreeRing({ScaledFontHeight(21), Times, Italic}, Sy(Page2Formula[0].y), ringX, Sy(302), r);
}

void Text5_20Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   5.20  Найти  наклон  прямой  к  плоскости");
    OriginY = Sy(245);
    StoreViewPoint(0, 45, 345, 220);
    StoreViewPoint(1, 200, 285, 30);
    StoreViewPoint(2, 310, 485, 170);
    StoreViewPoint(3, 350, 270, 180);
    StoreViewPoint(4, 515, 430, 85);
    StoreCorners(0, {A, B, C}, false);
    StoreCorners(3, {A, B, C}, true);
    BoxTriangles();
    GivenLine();
    TriangleCircles();
    SelectTextColour(BlackText);
    TriangleLabels(7, 6);
    Labels(21, Italic, {{tx[M], tz[M], 80, -45, "a''"}, {tx[M], ty[M], 80, 52, "a'"}});
    Text5_20Page1();
}

void HorizontalOfABC() {
    const double slopeABFront = front.Slope(A, B);
    const double slopeABPlan = plan.Slope(A, B);
    tz[One] = tz[C];
    tx[One] = tx[A] + (tz[C] - tz[A]) / slopeABFront;
    PointAtX(plan, One, A, slopeABPlan, tx[One]);
    Select(ThickPen(Teal));
    DrawLine(tx[C], tz[C], tx[One] - Sx(50), tz[C]);
    plan.Line(C, One);
    Line(ThinPen(Green), tx[One], ty[One], tx[One], tz[One]);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    OpenPoint(tx[C], tz[C]);
    OpenPoint(tx[C], ty[C]);
    Labels(21, Italic, {{tx[One], tz[One], -44, -22, "h''"}, {tx[One], ty[One], 100, 47, "h'"}});
    Labels(16, Regular, {{tx[One], tz[One], -13, -18, "1''"}, {tx[One], ty[One], -13, -16, "1'"}});
    Text5_20Page2();
}

void PerpendicularInPlan() {
    SlopeH = plan.Slope(C, One);
    PointAlong(plan, PerpPlanEnd, M, -1 / SlopeH, 260 * ScaleY, SmallerX);
    plan.Meet(Foot, C, SlopeH, M, -1 / SlopeH);
    plan.Line(ThickPen(Red), M, PerpPlanEnd);
    OpenPoint(tx[M], ty[M]);
    OpenPoint(tx[M], tz[M]);
    RightAngleSign(CornersInto(plan, Foot, SlopeH, {LargerX, SmallerX, SmallerX}, DotLower, SignAtFoot), Sy(2));
    Labels(21, Italic,
           {{tx[PerpPlanEnd], ty[PerpPlanEnd], -22, -17, "m'"},
            {tx[M], ty[M], -5, -22, "M '"},
            {tx[M], tz[M], -5, 3, "M ''"}});
}

void FrontalOfABC() {
    const double slopeBAPlan = plan.Slope(C, B);
    const double slopeBAFront = front.Slope(C, B);
    ty[Two] = ty[A];
    tx[Two] = tx[B] + (ty[A] - ty[B]) / slopeBAPlan;
    PointAtX(front, Two, B, slopeBAFront, tx[Two]);
    SlopeF = front.Slope(A, Two);
    tx[FEnd] = tx[Two] + Sx(60);
    PointAtX(front, FEnd, A, SlopeF, tx[FEnd]);
    Select(ThickPen(Olive));
    front.Line(A, FEnd);
    DrawLine(tx[A], ty[A], tx[Two] + Sx(40), ty[A]);
    Line(ThinPen(Green), tx[Two], ty[Two], tx[Two], tz[Two]);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Two}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Two}, 2);
    OpenPoint(tx[A], tz[A]);
    OpenPoint(tx[A], ty[A]);
    Labels(20, Italic, {{tx[Two], tz[Two], -60, 48, "f ''"}, {tx[Two], ty[A], -60, -25, "f '"}});
    Labels(16, Regular, {{tx[Two], tz[Two], -3, -20, "2''"}, {tx[Two], ty[Two], 4, -18, "2'"}});
}

void PerpendicularInFront() {
    PointAlong(front, PerpFrontEnd, M, -1 / SlopeF, 185 * ScaleY, SmallerX);
    front.Meet(Foot, A, SlopeF, M, -1 / SlopeF);
    front.Line(ThickPen(Red), M, PerpFrontEnd);
    OpenPoint(tx[M], tz[M]);
    RightAngleSign(CornersInto(front, Foot, SlopeF, {LargerX, LargerX, LargerX}, DotAtMiddle, SignAtFoot), Sy(2));
    front.Labels(21, Times, Italic, {{PerpFrontEnd, 3, -20, "m''"}});
}

void PerpendicularM() {
    WhiteRectPx(0, 0, tx[M] - Sx(5), ScreenHeight);
    BoxTriangles();
    GivenLine();
    Perpendiculars();
    TriangleCircles();
    OpenPoint(tx[M], ty[M]);
    OpenPoint(tx[M], tz[M]);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
    Labels(21, Italic,
           {{tx[PerpPlanEnd], ty[PerpPlanEnd], -22, -17, "m'"},
            {tx[PerpFrontEnd], tz[PerpFrontEnd], 3, -20, "m''"},
            {tx[M], ty[M], -5, -22, "M '"},
            {tx[M], tz[M], -5, 3, "M ''"}});
}

void HorizontalLN() {
    tz[N] = tz[L];
    tx[N] = tx[M] - (tz[L] - tz[M]) * SlopeF;
    ty[N] = ty[M] - (tx[N] - tx[M]) / SlopeH;
    Select(DashDotPen(Red));
    front.Line(L, N);
    plan.Line(L, N);
    Line(ThinPen(Green), tx[N], ty[N], tx[N], tz[N]);
    OpenPoint(tx[M], ty[M]);
    OpenPoint(tx[M], tz[M]);
    OpenPoint(tx[L], ty[L]);
    OpenPoint(tx[L], tz[L]);
    OpenPoint(tx[N], ty[N], ThinPen(Red));
    OpenPoint(tx[N], tz[N], ThinPen(Red));
    Labels(20, Italic,
           {{tx[L], tz[L], -16, -22, "L''"},
            {tx[N], tz[N], 3, -22, "N ''"},
            {tx[L], ty[L], -3, -25, "L'"},
            {tx[N], ty[N], -24, -22, "N '"}});
    Text5_20Page3();
}

void TriangleLMN() {
    StoreCorners(10, {M, L, N}, false);
    StoreCorners(13, {M, L, N}, true);
    Select(ThickPen(White));
    front.Line(M, PerpFrontEnd);
    plan.Line(M, PerpPlanEnd);
    WhiteRectPx(tx[PerpPlanEnd] - Sx(22), ty[PerpPlanEnd] - Sy(17), tx[PerpPlanEnd] + Sx(8), ty[PerpPlanEnd] + Sy(13));
    WhiteRectPx(tx[PerpFrontEnd] + Sx(3), tz[PerpFrontEnd] - Sy(20), tx[PerpFrontEnd] + Sx(33),
                tz[PerpFrontEnd] + Sy(10));
    DrawLine(tx[N], ty[N], tx[N], tz[N]);
    // The erased perpendiculars and link crossed the triangles ABC:
    // they are drawn again, the triangle LMN over them.
    BoxTriangles();
    TriangleCircles();
    Select(ThinPen(White));
    Select(MistBrush);
    DrawPolygon(&PictureCorners[10], 3);
    DrawPolygon(&PictureCorners[13], 3);
    Select(DashDotPen(Red));
    front.Line(L, N);
    plan.Line(L, N);
    Select(ThickPen(Red));
    front.Line(M, N);
    plan.Line(M, N);
    GivenLine();
    OpenPoint(tx[N], ty[N], ThinPen(Red));
    OpenPoint(tx[N], tz[N], ThinPen(Red));
    OpenPoint(tx[M], ty[M]);
    OpenPoint(tx[M], tz[M]);
    OpenPoint(tx[L], ty[L]);
    OpenPoint(tx[L], tz[L]);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
}

void TurnCentreInPlan() {
    SlopeLN = plan.Slope(L, N);
    plan.Meet(O, M, -1 / SlopeLN, L, SlopeLN);
    tz[O] = tz[L];
    RightAngleSign(CornersInto(plan, O, SlopeLN, {LargerX, SmallerX, SmallerX}, DotLower, SignAtFoot), Sy(2));
    Select(ThinPen(Red));
    plan.Line(M, O);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    OpenPoint(tx[M], ty[M]);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{O, 2, 5, "O '"}});
}

void TurnCentreInFront() {
    Line(ThinPen(Green), tx[O], tz[L], tx[O], ty[O]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[O], tz[L]}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    Labels(19, Italic, {{tx[O], tz[L], -2, -20, "O ''"}});
}

void TurnRadiusInFront() {
    front.Line(M, O);
    OpenPoint(tx[M], tz[M]);
}

void HeightDifferenceZ() {
    Line(ThinPen(Green), tx[M], tz[M], tx[L] - Sx(30), tz[M]);
    OpenPoint(tx[M], tz[M]);
    Line(ThickPen(Magenta), tx[L] - Sx(35), tz[M], tx[L] - Sx(35), tz[L]);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[L] - Sx(27)), Trunc(tz[M] - Sy(40)), Trunc(11 * ScaleY));
    Labels(21, Italic, {{tx[L], tz[M], -9, -55, "z"}});
}

void TurnRadiusR() {
    PointAlong(plan, ZLegEnd, M, SlopeLN, tz[M] - tz[O], LargerX);
    RadiusM = std::hypot(tx[ZLegEnd] - tx[O], ty[ZLegEnd] - ty[O]);
    plan.Line(ThickPen(Magenta), ZLegEnd, M);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Line(O, ZLegEnd);
    Dot(plan.At(O), FloatScaled{3});
    OpenPoint(tx[M], ty[M]);
    plan.Labels(21, Times, Italic, {{ZLegEnd, -70, 58, "R"}});
}

void TurnedM() {
    PointAlong(plan, MTurned, O, -1 / SlopeLN, RadiusM, SmallerX);
    const double slopeTurned = plan.Slope(O, ZLegEnd);
    tx[MidR] = (tx[O] + tx[ZLegEnd]) / 2;
    ty[MidR] = (ty[O] + ty[ZLegEnd]) / 2;
    tx[MidRTurned] = 0.6 * tx[O] + 0.4 * tx[MTurned];
    ty[MidRTurned] = 0.6 * ty[O] + 0.4 * ty[MTurned];
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Line(O, MTurned);
    DrawCircleArcBetweenSlopes(tx[O], ty[O], RadiusM, -1 / SlopeLN, slopeTurned, SecondToFirst);
    Dot(plan.At(O), FloatScaled{3});
    OpenPoint(tx[MTurned], ty[MTurned]);
    Select(ThinPen(Black));
    for (int p : {MidR, MidRTurned}) DrawLine(tx[p] - Sx(8), ty[p] - Sy(4), tx[p] + Sx(8), ty[p] + Sy(4));
    DrawLine(tx[MTurned] - Sx(27), ty[MTurned] + Sy(3), tx[MTurned] - Sx(7), ty[MTurned] + Sy(3));
    plan.Labels(20, Times, Italic, {{MTurned, -27, 3, "M '"}});
}

void TurnedTriangle() {
    plan.Line(ThickPen(Red), N, MTurned);
    Select(ThickPen(DarkBlue));
    PathTo({tx[L], ty[L]});
    OpenPoint(tx[MTurned], ty[MTurned]);
    OpenPoint(tx[L], ty[L]);
    OpenPoint(tx[N], ty[N]);
}

void AngleAlpha() {
    const double slopeToL = plan.Slope(MTurned, L);
    const double slopeToN = plan.Slope(MTurned, N);
    PointAlong(plan, AngleSideEnd, MTurned, -1 / slopeToL, 67 * ScaleY, SmallerX);
    Select(ThinPen(Black));
    plan.Line(MTurned, AngleSideEnd);
    DrawCircleArcBetweenSlopes(tx[MTurned], ty[MTurned], 50 * ScaleY, slopeToN, -1 / slopeToL, SecondToSecond);
    RightAngleSign(CornersInto(plan, MTurned, slopeToL, {SmallerX, LargerX, LargerX}, NoDot, SignAtMTurned), 0);
    Select(ThinPen(DarkBlue));
    plan.Dot(MTurned, 2);
    plan.Labels(20, Symbol, Regular, {{AngleSideEnd, 7, -9, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfABC, PerpendicularInPlan, FrontalOfABC, PerpendicularInFront, PerpendicularM, HorizontalLN, TriangleLMN, TurnCentreInPlan, TurnCentreInFront, TurnRadiusInFront,
                              HeightDifferenceZ, TurnRadiusR, TurnedM, TurnedTriangle, AngleAlpha};
// clang-format on

}  // namespace

void Illustration5_20() { RunStep(Steps); }
