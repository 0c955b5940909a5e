// Illustration 4.5: a segment of given length along a line a in general
// position.  An arbitrary segment AC of the line is taken, its true length
// found by the right-triangle method on the horizontal projection, the given
// length laid off on the hypotenuse from A', and B' follows by the
// preservation of proportions (the perpendicular from the laid-off end to
// a' is parallel to the second leg); B'' by a line of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

double LineAStartX, LineAFrontStartY, LineAEndX, LineAFrontEndY, LineAPlanStartY,
    LineAPlanEndY;                                        // a'' and a' (both over one x range)
double GivenLengthStartX, GivenLengthEndX, GivenLengthY;  // the given length in the text column
double SlopeF, SlopeH, SlopeTrueAC;
ViewPoint A, B, C;
// The height leg's end at C', B on the true-length hypotenuse, the leader
// points of |AC| and |AB|.
double HeightLegEndPlanX, HeightLegEndPlanY, BOnTrueACPlanX, BOnTrueACPlanY, TrueACLeaderX, TrueACLeaderY,
    TrueABLeaderX, TrueABLeaderY;

ViewPoint OnLineA(double x) {
    return {x, LineAFrontStartY + (x - LineAStartX) * SlopeF, LineAPlanStartY + (x - LineAStartX) * SlopeH};
}

void GivenLength() {
    Select(ThickPen(Red));
    DrawLine(GivenLengthStartX, GivenLengthY, GivenLengthEndX, GivenLengthY);
    Select(ThinPen(Red));
    DrawLine(GivenLengthStartX, GivenLengthY - Sy(3), GivenLengthStartX, GivenLengthY + Sy(3));
    DrawLine(GivenLengthEndX, GivenLengthY - Sy(3), GivenLengthEndX, GivenLengthY + Sy(3));
}

// The leader from its foot Q up and to the right, with its label.
void LeaderWithText(double qx, double qy, const char* text) {
    Select(ThinPen(Black));
    DrawLine(qx, qy, qx + Sx(30), qy - Sy(50));
    PathTo({qx + Sx(80), qy - Sy(50)});
    LabelsIn(BlackText, 22, Times, Italic, {{qx, qy, 35, -75, text}});
}

const TextLine Page1Lines[] = {{430, 223, "длиной  | AB | ."}};
// clang-format off
const TextLine Page2Lines[] = {
    {510, 255, "Чтобы построить отрезок  задан-"},
    {427, 278, "ной  длины  на  прямой,  возьмём  на"},
    {427, 301, "ней  произвольный  отрезок  AC,  най-"},
    {424, 324, "дём  его  длину  способом  прямоуголь-"},
    {425, 347, "ного  треугольника,  отложим  на  гипо-"},
    {425, 370, "тенузе  | AB |  и  воспользуемся  сохра-"},
    {425, 393, "нением  пропорций  при  проецировании."},
};
// clang-format on

// Each page opens with its heading in blue; the text follows in black, and
// its height is the one later labels read.  The statement continues the
// heading a word space after its ink, the line's name after the words
// before it.
constexpr SetFont Words = SetFont(TwoLevelHeight(22, 21), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {425, 425, 199, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, {Words, 5, "Вдоль прямой", 1},
                                {SetFont(FixedHeight(22), Times, Italic), 5, "а"}, {Words, 5, "отложить отрезок", 1}}},
};
// clang-format on
const PageBlock Page1Text[] = {{TwoLevelHeight(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = {},
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.5", Page1);

const TextLine Page2Heading[] = {{423, 254, "Решение:"}};
const PageBlock Page2Text[] = {{TwoLevelHeight(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.5", Page2);

}  // namespace

void Text4_5Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
}

void Text4_5Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
}

namespace {

void Given() {
    SetCaption("   4.5  Отрезок  вдоль  заданной  прямой");
    OriginY = Sy(280);
    LineAStartX = Sx(80), LineAEndX = Sx(340);
    LineAFrontStartY = OriginY - Sy(50), LineAFrontEndY = OriginY - Sy(200);
    LineAPlanStartY = OriginY + Sy(30), LineAPlanEndY = OriginY + Sy(260);
    GivenLengthStartX = Sx(70), GivenLengthEndX = Sx(240), GivenLengthY = OriginY - Sy(230);
    Select(ThickPen(Violet));
    DrawLine(LineAStartX, LineAFrontStartY, LineAEndX, LineAFrontEndY);
    DrawLine(LineAStartX, LineAPlanStartY, LineAEndX, LineAPlanEndY);
    GivenLength();
    LabelsIn(BlackText, 22, Times, Italic,
             {{LineAStartX, LineAPlanStartY, -22, -15, "a'"},
              {LineAStartX, LineAFrontStartY, -30, -15, "a''"},
              {GivenLengthStartX, GivenLengthY, 40, -27, "| AB |"}});
    Text4_5Page1();
}

void PointA() {
    SlopeF = (LineAFrontEndY - LineAFrontStartY) / (LineAEndX - LineAStartX);
    SlopeH = (LineAPlanEndY - LineAPlanStartY) / (LineAEndX - LineAStartX);
    A = OnLineA(Sx(120));
    Select(ThinPen(Green));
    DrawLine(A.x, A.frontY, A.x, A.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{A.x, A.frontY, -22, -18, "A''"}, {A.x, A.planY, -25, -3, "A'"}});
    Text4_5Page2();
}

void PointC() {
    C = OnLineA(Sx(290));
    Select(ThinPen(Green));
    DrawLine(C.x, C.frontY, C.x, C.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.frontY}, {C.x, C.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{C.x, C.frontY, -22, -18, "C ''"}, {C.x, C.planY, -27, 3, "C '"}});
}

void HeightDifference() {
    Select(ThinPen(Green));
    DrawLine(A.x, A.frontY, C.x, A.frontY);
    Select(ThickPen(Magenta));
    DrawLine(C.x, A.frontY, C.x, C.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.frontY}, {A.x, A.frontY}});
    Select(ThinPen(Black));
    DrawTriangleSign(DevX(297), Trunc(A.frontY - Sy(40)), Trunc(Sy(10)));
    LabelsIn(BlackText, 22, Times, Italic, {{0, A.frontY, 315, -56, "z"}});
}

void HeightLeg() {
    const Pt normal = SlopeVector(-1 / SlopeH, A.frontY - C.frontY);
    HeightLegEndPlanX = C.x + normal.x;
    HeightLegEndPlanY = C.planY + normal.y;
    Select(ThickPen(Magenta));
    DrawLine(C.x, C.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.planY}});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawTriangleSign(Trunc(HeightLegEndPlanX - Sx(25)), Trunc(HeightLegEndPlanY + Sy(40)), Trunc(Sy(10)));
    const Pt normal2 = SlopeVector(-1 / SlopeH, Sx(13));
    const double ux = normal2.x, uy = normal2.y;
    const Pt step = SlopeVector(SlopeH, Sx(13));
    RightAngleSign(CornersOfVectors({C.x, C.planY}, {ux, uy}, {step.x, step.y}, 0, 0), Sy(2));
    LabelsIn(BlackText, 22, Times, Italic, {{HeightLegEndPlanX, HeightLegEndPlanY, -7, 24, "z"}});
}

void TrueLengthAC() {
    SlopeTrueAC = (HeightLegEndPlanY - A.planY) / (HeightLegEndPlanX - A.x);
    const Pt step = SlopeVector(SlopeTrueAC, Sx(50));
    TrueACLeaderX = HeightLegEndPlanX - step.x;
    TrueACLeaderY = HeightLegEndPlanY - step.y;
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    LeaderWithText(TrueACLeaderX, TrueACLeaderY, "| AC |");
}

void GivenLengthOnHypotenuse() {
    const Pt step = SlopeVector(SlopeTrueAC, GivenLengthEndX - GivenLengthStartX);
    BOnTrueACPlanX = A.x + step.x;
    BOnTrueACPlanY = A.planY + step.y;
    TrueABLeaderX = 0.5 * (A.x + BOnTrueACPlanX);
    TrueABLeaderY = 0.5 * (A.planY + BOnTrueACPlanY);
    Select(ThickPen(White));
    DrawLine(A.x, A.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, BOnTrueACPlanX, BOnTrueACPlanY);
    Select(ThickPen(Teal));
    DrawLine(BOnTrueACPlanX, BOnTrueACPlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{BOnTrueACPlanX, BOnTrueACPlanY}});
    // The erased hypotenuse crossed a' at A'.
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    LeaderWithText(TrueABLeaderX, TrueABLeaderY, "| AB |");
}

void BOnPlan() {
    const Pt foot = IntersectLines({BOnTrueACPlanX, BOnTrueACPlanY}, -1 / SlopeH, {A.x, A.planY}, SlopeH);
    B = {foot.x, A.frontY + (foot.x - A.x) * SlopeF, foot.y};
    Select(ThickPen(Magenta));
    DrawLine(BOnTrueACPlanX, BOnTrueACPlanY, B.x, B.planY);
    Select(ThickPen(White));
    DrawLine(LineAStartX, LineAPlanStartY, LineAEndX, LineAPlanEndY);
    Select(ThickPen(DarkBlue));
    DrawLine(LineAStartX, LineAPlanStartY, A.x, A.planY);
    DrawLine(LineAEndX, LineAPlanEndY, B.x, B.planY);
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, B.x, B.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{BOnTrueACPlanX, BOnTrueACPlanY}, {B.x, B.planY}, {C.x, C.planY}, {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{B.x, B.planY, -18, 5, "B'"}});
}

void BOnFrontal() {
    Select(ThinPen(Green));
    DrawLine(B.x, B.planY, B.x, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.frontY}, {B.x, B.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{B.x, B.frontY, -10, -25, "B''"}});
}

void SegmentAB() {
    Select(ThickPen(White));
    DrawLine(LineAStartX, LineAFrontStartY, LineAEndX, LineAFrontEndY);
    Select(ThickPen(DarkBlue));
    DrawLine(LineAStartX, LineAFrontStartY, A.x, A.frontY);
    DrawLine(LineAEndX, LineAFrontEndY, B.x, B.frontY);
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, B.x, B.planY);
    DrawLine(A.x, A.frontY, B.x, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.frontY}, {C.x, C.frontY}, {A.x, A.frontY}});
}

void FinishedSegment() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    Select(ThickPen(Violet));
    DrawLine(LineAStartX, LineAFrontStartY, A.x, A.frontY);
    DrawLine(LineAStartX, LineAPlanStartY, A.x, A.planY);
    DrawLine(LineAEndX, LineAFrontEndY, B.x, B.frontY);
    DrawLine(LineAEndX, LineAPlanEndY, B.x, B.planY);
    GivenLength();
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, B.x, B.planY);
    DrawLine(A.x, A.frontY, B.x, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.planY}, {B.x, B.frontY}, {A.x, A.frontY}, {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{LineAStartX, LineAPlanStartY, -22, -15, "a'"},
              {LineAStartX, LineAFrontStartY, -30, -15, "a''"},
              {GivenLengthStartX, GivenLengthY, 50, -27, "| AB |"},
              {A.x, A.frontY, -22, -18, "A''"},
              {A.x, A.planY, -30, 3, "A'"},
              {B.x, B.planY, -18, 5, "B'"},
              {B.x, B.frontY, -10, -25, "B''"}});
}

const StepRoutine Steps[] = {
    Given,   PointA,     PointC,    HeightDifference, HeightLeg, TrueLengthAC, GivenLengthOnHypotenuse,
    BOnPlan, BOnFrontal, SegmentAB, FinishedSegment};

}  // namespace

void Illustration4_5() { RunStep(Steps); }
