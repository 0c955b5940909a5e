// Illustration 4.23: on a line m, the point M equidistant from the sides of
// an angle BAC.  That locus is the plane through the bisector b of the angle
// perpendicular to the angle's plane: (1) b through the midpoint L of BK,
// where |AK| = |AB| is laid off on AC by true lengths; (2) the perpendicular
// a through A from a horizontal h and a frontal f; (3) the plane (b, a) cut
// with the horizontally projecting plane through m gives 3 and 4, and 3''4''
// crosses m'' at M''.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int B = 1, A = 2, C = 3, M1 = 4, M2 = 5, DepthLegEndAtB = 6, DepthLegEndAtC = 7, TrueACLabelPoint = 8,
              BOnTrueAC = 9, K = 10, L = 11;
constexpr int TildeOnBL = 12, TildeOnLC = 13, BisectorPlanEnd = 14, BisectorFrontEnd = 15, P1 = 16, H = 17, P2 = 18,
              F = 19;
constexpr int LineAFrontEnd = 20, FootOnF = 21, LineAPlanEnd = 22, FootOnH = 23, P3 = 24, P4 = 25, M = 26;
constexpr Brush TriangleBrush = BoxFrontBrush;

// The vertices of the triangles B''A''K'' and B'A'K', kept from step 9 to
// step 13, which fills them again.
POINT TriangleFront[3], TrianglePlan[3];
// Slopes (device pixels) of A''C'' and A'C', of the bisector b'' and b', of
// the perpendicular a' and a'', of the horizontal h' and the frontal f'', of
// m' and m''; the true length |AB|.
double SlopeACFront, SlopeACPlan, SlopeBisectorFront, SlopeBisectorPlan, SlopeLineAPlan, SlopeLineAFront, SlopeH,
    SlopeF, SlopeMPlan, SlopeMFront;
double TrueLengthAB;


// The angle and the line m with their markers.
void GivenTriangleAndM() {
    Select(ThickPen(DarkBlue));
    plan.Path({B, A, C});
    front.Path({B, A, C});
    front.Line(M1, M2);
    plan.Line(M1, M2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A, C});
}
// The labels of the given data; the label of A'' stands aDx right of it.
void LabelsOfMAndABC(double aDx) {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[M1], tz[M1], 10, -24, "m''"},
            {tx[M1], ty[M1], 10, 8, "m'"},
            {tx[B], tz[B], -14, 5, "B''"},
            {tx[A], tz[A], aDx, -22, "A''"},
            {tx[C], tz[C], 0, 2, "C ''"},
            {tx[B], ty[B], -11, 4, "B'"},
            {tx[A], ty[A], -15, -22, "A'"},
            {tx[C], ty[C], 0, 4, "C '"}});
}

void BisectorLabels(double h) {
    Labels(h, Times, Italic,
           {{tx[BisectorPlanEnd] - 16 * ScaleX, tz[BisectorFrontEnd], 0, -20, "b''"},
            {tx[BisectorFrontEnd] - 23 * ScaleX, ty[BisectorPlanEnd], 0, -12, "b'"}});
}

void Tildes() {
    SelectFont(320, Trunc(30 * ScaleY), Times, Italic);
    TextAt(Trunc(tx[TildeOnBL] - 15 * ScaleX), Trunc(tz[TildeOnBL] - 14 * ScaleY), "~");
    TextAt(Trunc(tx[TildeOnLC] - 30 * ScaleX), Trunc(tz[TildeOnLC] - 34 * ScaleY), "~");
    ReleaseFont();
}

void FillTriangles() {
    Select(ThickPen(DarkBlue));
    Select(TriangleBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
}

// The drawing area cleared to design x w and the axis drawn again to axisEnd.
void ClearWithAxis(double w, double axisEnd) {
    WhiteRectPx(0, 0, w * ScaleX, ScreenHeight);
    ProjectionAxis(axisEnd * ScaleX);
}

const TextLine Page1Lines[] = {
    {510, 20, "На прямой"},
    {619, 20, "найти точку,"},
    {445, 43, "равноудалённую от сторон угла ABC."},
};

const TextLine Page2Lines[] = {
    {519, 70, "Геометрическое место точек,"},          {441, 90, "равноудалённых от сторон угла, - плос-"},
    {441, 110, "кость, проходящая через биссектрису"}, {441, 130, "угла перпендикулярно плоскости угла."},
    {450, 150, "Пересечение этой биссекторной плос-"},
};

const TextLine Page3Lines[] = {
    {479, 200, "На сторонах угла откладываем один"},
    {478, 220, "и тот же отрезок | AB |. В полученном"},
    {478, 240, "равнобедренном треугольнике ABK"},
    {478, 260, "биссектриса проходит через середину"},
    {478, 280, "основания BK."},
};

const TextLine Page4Lines[] = {
    {480, 310, "В плоскости угла проводим фронталь"},
    {478, 330, "и горизонталь и по ним строим пер-"},
    {478, 350, "пендикуляр к плоскости угла:"},
    {478, 375, "A"},
    {529, 375, "("},
    {692, 375, ")."},
};
const TextLine Page4Italic[] = {
    {514, 373, "a"},
    {537, 373, "a''"},
    {585, 373, "f '' ,  a'"},
    {674, 373, "h'"},
};
const TextLine Page4Signs[] = {
    {494, 372, "О"},
    {561, 372, "^"},
    {650, 372, "^"},
};

const TextLine Page5Lines[] = {
    {475, 400, "Находим точку пересечения"},
};

const TextLine Page1Name[] = {{599, 18, "m"}};
// The names set into the lines, each after the ink of the run before: a
// name a word space after a word, a bracket touching what it encloses.
// In the Symbol face "S" is Σ.
constexpr SetFont Name = SetFont(FixedHeight(25), Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {441, 441, 170, BlackText, {{SetFont(FixedHeight(21.5), Times, Regular), 0, "кости с прямой"}, {Name, 5, "m", -2},
                                {SetFont(FixedHeight(21.5), Times, Regular), 5, "даёт искомую точку."}}},
};
const SetLine Page5SetLines[] = {
    {477, 477, 420, BlackText, {{SetFont(PageBody, Times, Regular), 0, "плоскости"},
                                {SetFont(FixedHeight(25), Symbol, Regular), 5, "S", -3},
                                {SetFont(PageBody, Times, Regular), 2, "("}, {Name, 1, "b , a", -2},
                                {SetFont(PageBody, Times, Regular), 1, ")"},
                                {SetFont(PageBody, Times, Regular), 5, "с  прямой"}, {Name, 5, "m.", -2}}},
};
// clang-format on
const TextLine Page3Number[] = {{455, 200, "1)"}};
const TextLine Page4Number[] = {{455, 310, "2)"}};
const TextLine Page5Number[] = {{455, 400, "3)"}};
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
// A step already done is shown again in grey.
const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {FixedHeight(25), BlackText, Page1Name, Times, Italic},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.23", Page1);

const TextLine Page2Heading[] = {{435, 70, "Решение:"}};
const PageBlock Page2Text[] = {
    {FixedHeight(21.5), BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.23", Page2);

const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page3Number,
                               .runs = Page3Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3);

const PageBlock Page3GreyText[] = {
    {PageBody, SilverText, Page3Lines},
};
const PageDescription Page3Grey = {.height = PageBody,
                                   .colour = HeadingBlue,
                                   .lines = Page3Number,
                                   .runs = Page3GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3Grey);

const PageBlock Page4Text[] = {
    {PageBody, BlackText, Page4Lines},
    {FixedHeight(25), BlackText, Page4Italic, Times, Italic},
    {FixedHeight(25), BlackText, Page4Signs, Symbol, Regular},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page4Number,
                               .runs = Page4Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page4);

const PageBlock Page4GreyText[] = {
    {PageBody, SilverText, Page4Lines},
    {FixedHeight(25), SilverText, Page4Italic, Times, Italic},
    {FixedHeight(25), SilverText, Page4Signs, Symbol, Regular},
};
const PageDescription Page4Grey = {.height = PageBody,
                                   .colour = HeadingBlue,
                                   .lines = Page4Number,
                                   .runs = Page4GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page4Grey);

const PageBlock Page5Text[] = {
    {PageBody, BlackText, Page5Lines},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page5Number,
                               .runs = Page5Text,
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("4.23", Page5);

}  // namespace

void Text4_23Page1() { PrintPage(Page1); }

void Text4_23Page2() {
    // The solution's text is a little larger than the heading.
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(ScaledFontHeight(21.5));
}

void Text4_23Page3(int variant) { PrintPage(variant == 0 ? Page3 : Page3Grey); }

void Text4_23Page4(int variant) { PrintPage(variant == 0 ? Page4 : Page4Grey); }

void Text4_23Page5() { PrintPage(Page5); }

namespace {

void Given() {
    SetCaption("   4.23   Равноудаленная  от  сторон  угла  точка  на  прямой");
    OriginY = 330 * ScaleY;
    StoreAxisPoint(B, 85, 145, 100);
    StoreAxisPoint(A, 235, 180, 40);
    StoreAxisPoint(C, 330, 25, 160);
    StoreAxisPoint(M1, 20, 230, 155);
    StoreAxisPoint(M2, 350, 255, 200);
    ProjectionAxis(390 * ScaleX);
    GivenTriangleAndM();
    LabelsOfMAndABC(10);
    Text4_23Page1();
}

void DepthDifferenceOfAB() {
    const double legBX = tx[B] - 35 * ScaleX;
    Line(LinkPen, tx[B], ty[B], legBX, ty[B]);
    Line(LinkPen, tx[A], ty[A], legBX, ty[A]);
    Line(ThickPen(Magenta), legBX, ty[A], legBX, ty[B]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Text4_23Page3(0);
}

void TrueLengthOfAB() {
    const double slopeABFront = Slope(tx[B], tz[B], tx[A], tz[A]);
    const Crossings depthLegEndsAtB = PointsAlong({tx[B], tz[B]}, -1 / slopeABFront, ty[B] - ty[A]);
    tx[DepthLegEndAtB] = depthLegEndsAtB.a.x;
    tz[DepthLegEndAtB] = depthLegEndsAtB.a.y;
    TrueLengthAB = std::hypot(tx[DepthLegEndAtB] - tx[A], tz[DepthLegEndAtB] - tz[A]);
    front.Line(ThickPen(Magenta), B, DepthLegEndAtB);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double legMiddleX = Mid(tx[B], tx[DepthLegEndAtB]);
    const double legMiddleY = Mid(tz[B], tz[DepthLegEndAtB]);
    DrawLine(legMiddleX - 7 * ScaleX, legMiddleY, legMiddleX + 7 * ScaleX, legMiddleY);
    const double linkLegMiddleY = Mid(ty[B], ty[A]);
    DrawLine(tx[B] - 42 * ScaleX, linkLegMiddleY - 2 * ScaleY, tx[B] - 28 * ScaleX, linkLegMiddleY + 2 * ScaleY);
    RightAngleSign(CornersAlong(front.Stored(B), {-1 / slopeABFront, -1}, {slopeABFront, 1}, Sy(13), {.dotDx = 1}),
                   Sy(2));
    front.Line(ThickPen(Olive), A, DepthLegEndAtB);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{DepthLegEndAtB, 50, -15, "| AB |"}});
}

void DepthDifferenceOfAC() {
    const double legCX = tx[C] + 30 * ScaleX;
    Line(LinkPen, tx[C], ty[C], legCX, ty[C]);
    Line(LinkPen, tx[A], ty[A], legCX, ty[A]);
    Line(ThickPen(Magenta), legCX, ty[A], legCX, ty[C]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
}

void TrueLengthOfAC() {
    SlopeACFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    const Crossings depthLegEndsAtC = PointsAlong({tx[C], tz[C]}, -1 / SlopeACFront, ty[C] - ty[A]);
    tx[DepthLegEndAtC] = depthLegEndsAtC.b.x;
    tz[DepthLegEndAtC] = depthLegEndsAtC.b.y;
    tx[TrueACLabelPoint] = 0.12 * tx[A] + 0.88 * tx[DepthLegEndAtC];
    tz[TrueACLabelPoint] = 0.12 * tz[A] + 0.88 * tz[DepthLegEndAtC];
    front.Line(ThickPen(Magenta), C, DepthLegEndAtC);
    front.Line(ThickPen(Teal), A, DepthLegEndAtC);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double legMiddleX = Mid(tx[C], tx[DepthLegEndAtC]);
    const double legMiddleY = Mid(tz[C], tz[DepthLegEndAtC]);
    DrawLine(legMiddleX - 4 * ScaleX, legMiddleY - 5 * ScaleY, legMiddleX + 10 * ScaleX, legMiddleY + 1 * ScaleY);
    DrawLine(legMiddleX - 10 * ScaleX, legMiddleY - 1 * ScaleY, legMiddleX + 4 * ScaleX, legMiddleY + 5 * ScaleY);
    const double linkLegMiddleY = Mid(ty[C], ty[A]);
    DrawLine(tx[C] + 23 * ScaleX, linkLegMiddleY - 5 * ScaleY, tx[C] + 37 * ScaleX, linkLegMiddleY - 1 * ScaleY);
    DrawLine(tx[C] + 23 * ScaleX, linkLegMiddleY + 1 * ScaleY, tx[C] + 37 * ScaleX, linkLegMiddleY + 5 * ScaleY);
    RightAngleSign(CornersAlong(front.Stored(C), {-1 / SlopeACFront, 1}, {SlopeACFront, -1}, Sy(13), {.dotDx = 1}),
                   Sy(2));
    Select(ThinPen(Black));
    DrawLine(tx[TrueACLabelPoint], tz[TrueACLabelPoint], tx[TrueACLabelPoint] - 50 * ScaleX,
             tz[TrueACLabelPoint] - 100 * ScaleY);
    PathTo({tx[TrueACLabelPoint] - 2 * ScaleX, tz[TrueACLabelPoint] - 100 * ScaleY});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    front.Labels(20, Times, Italic, {{TrueACLabelPoint, -47, -122, "| AC |"}});
}

void ABLaidOffOnAC() {
    const double slopeTrueAC = Slope(tx[A], tz[A], tx[DepthLegEndAtC], tz[DepthLegEndAtC]);
    const Crossings pointsAtTrueABFromA = PointsAlong({tx[A], tz[A]}, slopeTrueAC, TrueLengthAB);
    tx[BOnTrueAC] = pointsAtTrueABFromA.b.x;
    tz[BOnTrueAC] = pointsAtTrueABFromA.b.y;
    front.Line(ThickPen(Olive), A, BOnTrueAC);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{BOnTrueAC, -80, -63, "| AB |"}});
}

void PointKOnFrontal() {
    const Pt kFront = IntersectLines({tx[BOnTrueAC], tz[BOnTrueAC]}, -1 / SlopeACFront, {tx[A], tz[A]}, SlopeACFront);
    tx[K] = kFront.x;
    tz[K] = kFront.y;
    front.Line(ThickPen(Magenta), BOnTrueAC, K);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{K, -2, -24, "K''"}});
}

void PointKOnPlan() {
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    PointAtX(plan, K, A, SlopeACPlan, tx[K]);
    Line(LinkPen, tx[K], tz[K], tx[K], ty[K]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Labels(20, Times, Italic, {{K, 5, -20, "K'"}});
}

void IsoscelesTriangleABK() {
    const int ids[3] = {B, A, K};
    for (int k = 0; k < 3; ++k) {
        TriangleFront[k] = {Trunc(tx[ids[k]]), Trunc(tz[ids[k]])};
        TrianglePlan[k] = {Trunc(tx[ids[k]]), Trunc(ty[ids[k]])};
    }
    FillTriangles();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, B, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, B, A});
}

void MidpointLOnFrontal() {
    tx[L] = Mid(tx[B], tx[K]);
    tz[L] = Mid(tz[B], tz[K]);
    ty[L] = Mid(ty[B], ty[K]);
    SlopeBisectorFront = Slope(tx[A], tz[A], tx[L], tz[L]);
    SlopeBisectorPlan = Slope(tx[A], ty[A], tx[L], ty[L]);
    tx[TildeOnBL] = Mid(tx[B], tx[L]);
    tz[TildeOnBL] = Mid(tz[B], tz[L]);
    tx[TildeOnLC] = Mid(tx[L], tx[C]);
    tz[TildeOnLC] = Mid(tz[L], tz[C]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(20, Times, Italic, {{L, 4, 7, "L''"}});
    Tildes();
}

void MidpointLOnPlan() {
    Line(LinkPen, tx[L], tz[L], tx[L], ty[L]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Labels(20, Times, Italic, {{L, 0, 5, "L'"}});
}

void Bisector() {
    const Crossings bisectorPlanEnds = PointsAlong({tx[A], ty[A]}, SlopeBisectorPlan, 200 * ScaleY);
    tx[BisectorPlanEnd] = bisectorPlanEnds.a.x;
    ty[BisectorPlanEnd] = bisectorPlanEnds.a.y;
    const Crossings bisectorFrontEnds = PointsAlong({tx[A], tz[A]}, SlopeBisectorFront, 190 * ScaleY);
    tx[BisectorFrontEnd] = bisectorFrontEnds.a.x;
    tz[BisectorFrontEnd] = bisectorFrontEnds.a.y;
    SlopeLineAPlan = Slope(tx[A], ty[A], tx[BisectorPlanEnd], ty[BisectorPlanEnd]);
    SlopeLineAFront = Slope(tx[A], tz[A], tx[BisectorFrontEnd], tz[BisectorFrontEnd]);
    plan.Line(ThickPen(Red), A, BisectorPlanEnd);
    front.Line(ThickPen(Red), A, BisectorFrontEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, A});
    BisectorLabels(20);
}

void BisectorAlone() {
    ClearWithAxis(440, 390);
    FillTriangles();
    front.Line(ThickPen(DarkBlue), K, C);
    plan.Line(K, C);
    front.Line(M1, M2);
    plan.Line(M1, M2);
    plan.Line(ThickPen(Red), A, BisectorPlanEnd);
    front.Line(A, BisectorFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A, C, K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    LabelsOfMAndABC(10);
    BisectorLabels(21);
    Labels(21, Times, Italic,
           {{tx[K], ty[K], 5, -20, "K'"},
            {tx[K], tz[K], 0, -24, "K''"},
            {tx[L], tz[L], -4, 7, "L''"},
            {tx[L], ty[L], 0, 5, "L'"}});
    Tildes();
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(1);
    Text4_23Page4(0);
}

void HorizontalThroughB() {
    tz[P1] = tz[B];
    tx[P1] = tx[A] + (tz[B] - tz[A]) / SlopeACFront;
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    PointAtX(plan, P1, A, SlopeACPlan, tx[P1]);
    SlopeH = Slope(tx[B], ty[B], tx[P1], ty[P1]);
    tx[H] = tx[P1] + 80 * ScaleX;
    tz[H] = tz[B];
    PointAtX(plan, H, B, SlopeH, tx[H]);
    Line(LinkPen, tx[P1], tz[P1], tx[P1], ty[P1]);
    front.Line(ThinPen(DarkBlue), B, H);
    plan.Line(B, H);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, B});
    front.Labels(16, Times, Regular, {{P1, 4, -19, "1''"}});
    plan.Labels(16, Times, Regular, {{P1, 4, -20, "1'"}});
    Labels(20, Times, Italic, {{tx[H] - 10 * ScaleX, tz[B], 0, -22, "h''"}, {tx[H], ty[H], -5, 4, "h'"}});
}

void FrontalThroughB() {
    ty[P2] = ty[B];
    tx[P2] = tx[A] + (ty[B] - ty[A]) / SlopeACPlan;
    PointAtX(front, P2, A, SlopeACFront, tx[P2]);
    SlopeF = Slope(tx[B], tz[B], tx[P2], tz[P2]);
    tx[F] = tx[P2] + 90 * ScaleX;
    ty[F] = ty[B];
    PointAtX(front, F, B, SlopeF, tx[F]);
    Line(LinkPen, tx[P2], tz[P2], tx[P2], ty[P2]);
    plan.Line(ThinPen(DarkBlue), B, F);
    front.Line(B, F);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, B});
    front.Labels(16, Times, Regular, {{P2, 4, -18, "2''"}});
    plan.Labels(16, Times, Regular, {{P2, 4, -18, "2'"}});
    Labels(20, Times, Italic, {{tx[F] - 10 * ScaleX, ty[B], 0, 4, "f '"}, {tx[F], tz[F], -10, 3, "f ''"}});
}

void PerpendicularOnFrontal() {
    const Crossings lineAFrontEnds = PointsAlong({tx[A], tz[A]}, -1 / SlopeF, 170 * ScaleY);
    tx[LineAFrontEnd] = lineAFrontEnds.a.x;
    tz[LineAFrontEnd] = lineAFrontEnds.a.y;
    const Pt footOnFFront = IntersectLines({tx[A], tz[A]}, -1 / SlopeF, {tx[B], tz[B]}, SlopeF);
    tx[FootOnF] = footOnFFront.x;
    tz[FootOnF] = footOnFFront.y;
    RightAngleSign(CornersAlong(front.Stored(FootOnF), {-1 / SlopeF, 1}, {SlopeF, 1}, Sy(13), {.dotDx = 1}), Sy(2));
    front.Line(ThickPen(Red), A, LineAFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Labels(21, Times, Italic, {{LineAFrontEnd, 8, -15, "a''"}});
}

void PerpendicularOnPlan() {
    const Crossings lineAPlanEnds = PointsAlong({tx[A], ty[A]}, -1 / SlopeH, 185 * ScaleY);
    tx[LineAPlanEnd] = lineAPlanEnds.b.x;
    ty[LineAPlanEnd] = lineAPlanEnds.b.y;
    const Pt footOnHPlan = IntersectLines({tx[A], ty[A]}, -1 / SlopeH, {tx[B], ty[B]}, SlopeH);
    tx[FootOnH] = footOnHPlan.x;
    ty[FootOnH] = footOnHPlan.y;
    plan.Line(ThickPen(Red), A, LineAPlanEnd);
    RightAngleSign(CornersAlong(plan.Stored(FootOnH), {-1 / SlopeH, 1}, {SlopeH, -1}, Sy(13), {.dotDx = 1, .dotDy = 1}),
                   Sy(2));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Labels(21, Times, Italic, {{LineAPlanEnd, 8, -15, "a'"}});
}

void PlaneOfBisectorAndPerpendicular() {
    ClearWithAxis(450, 390);
    front.Line(ThickPen(Red), A, LineAFrontEnd);
    plan.Line(A, LineAPlanEnd);
    plan.Line(A, BisectorPlanEnd);
    front.Line(A, BisectorFrontEnd);
    GivenTriangleAndM();
    Labels(21, Times, Italic,
           {{tx[LineAPlanEnd], ty[LineAPlanEnd], 8, -15, "a'"}, {tx[LineAFrontEnd], tz[LineAFrontEnd], 8, -15, "a''"}});
    LabelsOfMAndABC(8);
    BisectorLabels(21);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page4(1);
    Text4_23Page5();
}

void PointsThreeFourOnPlan() {
    SlopeMPlan = Slope(tx[M1], ty[M1], tx[M2], ty[M2]);
    SlopeMFront = Slope(tx[M1], tz[M1], tx[M2], tz[M2]);
    const Pt p3Plan = IntersectLines({tx[A], ty[A]}, -1 / SlopeH, {tx[M1], ty[M1]}, SlopeMPlan);
    tx[P3] = p3Plan.x;
    ty[P3] = p3Plan.y;
    tz[P3] = tz[A] - (tx[P3] - tx[A]) / SlopeF;
    const Pt p4Plan = IntersectLines({tx[A], ty[A]}, SlopeLineAPlan, {tx[M1], ty[M1]}, SlopeMPlan);
    tx[P4] = p4Plan.x;
    ty[P4] = p4Plan.y;
    PointAtX(front, P4, A, SlopeLineAFront, tx[P4]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, P4});
    plan.Labels(16, Times, Regular, {{P3, 5, -18, "3'"}});
    plan.Labels(16, Times, Regular, {{P4, -16, -19, "4'"}});
}

void PointsThreeFourOnFrontal() {
    Line(LinkPen, tx[P3], tz[P3], tx[P3], ty[P3]);
    Line(LinkPen, tx[P4], tz[P4], tx[P4], ty[P4]);
    front.Line(ThickPen(Red), A, P3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, P4, A});
    front.Labels(16, Times, Regular, {{P3, 8, -10, "3''"}});
    front.Labels(16, Times, Regular, {{P4, 8, -8, "4''"}});
}

void PointMOnFrontal() {
    const double slope34 = Slope(tx[P4], tz[P4], tx[P3], tz[P3]);
    const Pt mFront = IntersectLines({tx[M1], tz[M1]}, SlopeMFront, {tx[P3], tz[P3]}, slope34);
    tx[M] = mFront.x;
    tz[M] = mFront.y;
    PointAtX(plan, M, M1, SlopeMPlan, tx[M]);
    front.Line(ThickPen(Magenta), P4, P3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    front.Labels(20, Times, Italic, {{M, -28, -21, "M ''"}});
}

void PointMOnPlan() {
    Line(LinkPen, tx[M], tz[M], tx[M], ty[M]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    plan.Labels(20, Times, Italic, {{M, -15, 4, "M '"}});
}

void FinishedDrawing() {
    ClearWithAxis(450, 400);
    GivenTriangleAndM();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {M});
    front.Dots(ThinPen(Red), ColorBrush(Red), {M});
    Labels(20, Times, Italic, {{tx[M], tz[M], -28, -21, "M ''"}, {tx[M], ty[M], -15, 4, "M '"}});
    LabelsOfMAndABC(8);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(0);
    Text4_23Page4(0);
}

// clang-format off
const StepRoutine Steps[] = {Given, Text4_23Page2, DepthDifferenceOfAB, TrueLengthOfAB, DepthDifferenceOfAC, TrueLengthOfAC, ABLaidOffOnAC, PointKOnFrontal, PointKOnPlan, IsoscelesTriangleABK,
                              MidpointLOnFrontal, MidpointLOnPlan, Bisector, BisectorAlone, HorizontalThroughB, FrontalThroughB, PerpendicularOnFrontal, PerpendicularOnPlan, PlaneOfBisectorAndPerpendicular, PointsThreeFourOnPlan,
                              PointsThreeFourOnFrontal, PointMOnFrontal, PointMOnPlan, FinishedDrawing};
// clang-format on

}  // namespace

void Illustration4_23() { RunStep(Steps); }
