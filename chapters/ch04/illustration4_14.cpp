// Illustration 4.14: the distance from a point M to a line a.  Through M
// the plane perpendicular to a is passed (its horizontal h and frontal f,
// h' perpendicular to a', f'' to a''); the line meets it at N, found with a
// horizontally projecting plane through a; |MN| by the right-triangle
// method with the depth difference.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint E1, E2, M, One, Two, N;
double SlopeAFront, SlopeAPlan, HEndX, HEndY, APlanMeetsAxisX, FEndX, FEndY, Slope12Front, Slope12Plan,
    DepthLegEndFrontX, DepthLegEndFrontY;

void MarksOfM(Colour brush) { Dots(ThinPen(DarkBlue), ColorBrush(brush), {{M.x, M.frontY}, {M.x, M.planY}}, 3); }

void LineA(Pen pen) {
    Select(pen);
    DrawLine(E1.x, E1.frontY, E2.x, E2.frontY);
    DrawLine(E1.x, E1.planY, E2.x, E2.planY);
}

void LevelLines() {
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.frontY, FEndX, FEndY);
    DrawLine(M.x, M.planY, FEndX, M.planY);
    DrawLine(M.x, M.planY, HEndX, HEndY);
    DrawLine(M.x, M.frontY, HEndX, M.frontY);
}

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы  найти  расстояние  от  точки"},
    {435, 53, "до  прямой,  проводим  через  точку  пло-"},
    {435, 76, "скость,  перпендикулярную  прямой  (за-"},
    {435, 99, "дав  её  фронталью  и  горизонталью),"},
    {435, 122, "находим  точку  пересечения  этой  плос-"},
    {435, 145, "кости  с  прямой,  а  затем  длину  полу-"},
    {435, 168, "ченного  отрезка  способом  прямоуголь-"},
    {435, 191, "ного  треугольника."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = TallShift(10),
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.14", Page1);

}  // namespace

void Text4_14Page1() { PrintPage(Page1); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.14  Расстояние  от  точки  до  прямой");
    OriginY = 250 * sy;
    E1 = {80 * sx, OriginY - 40 * sy, OriginY + 185 * sy};
    E2 = {280 * sx, OriginY - 220 * sy, OriginY + 70 * sy};
    M = {165 * sx, OriginY - 190 * sy, OriginY + 215 * sy};
    ProjectionAxis(Sx(410));
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {{E1.x, E1.planY, -22, -15, "a'"},
            {E1.x, E1.frontY, -30, -15, "a''"},
            {M.x, M.planY, -38, -10, "M '"},
            {M.x, M.frontY, -15, -24, "M ''"}});
    Text4_14Page1();
}

void HorizontalThroughM() {
    const double sy = Sy();
    SlopeAFront = (E2.frontY - E1.frontY) / (E2.x - E1.x);
    SlopeAPlan = (E2.planY - E1.planY) / (E2.x - E1.x);
    HEndY = OriginY + 10 * sy;
    HEndX = M.x - (HEndY - M.planY) * SlopeAPlan;
    APlanMeetsAxisX = E1.x + (OriginY - E1.planY) / SlopeAPlan;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.planY, HEndX, HEndY);
    DrawLine(M.x, M.frontY, HEndX, M.frontY);
    MarksOfM(White);
    Labels(22, Italic, {{HEndX, M.frontY, 12, -23, "h''"}, {HEndX, HEndY, 12, 57, "h'"}});
}

void FrontalThroughM() {
    const double sy = Sy();
    FEndY = OriginY - 40 * sy;
    FEndX = M.x - (FEndY - M.frontY) * SlopeAFront;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.frontY, FEndX, FEndY);
    DrawLine(M.x, M.planY, FEndX, M.planY);
    MarksOfM(White);
    Labels(19, Italic, {{FEndX, FEndY, -20, -52, "f ' '"}, {FEndX, M.planY, -20, 5, "f '"}});
}

void PerpendicularPlane() {
    const POINT front[3] = {
        {Trunc(M.x), Trunc(M.frontY)}, {Trunc(HEndX), Trunc(M.frontY)}, {Trunc(FEndX), Trunc(FEndY)}};
    const POINT plan[3] = {{Trunc(M.x), Trunc(M.planY)}, {Trunc(HEndX), Trunc(HEndY)}, {Trunc(FEndX), Trunc(M.planY)}};
    Select(ThinPen(DarkBlue));
    Select(PaleGreenBrush);
    DrawPolygon(front, 3);
    DrawPolygon(plan, 3);
    LevelLines();
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
}

void ProjectingPlaneThroughA() {
    const double sy = Sy();
    Select(ThickPen(Red));
    DrawLine(E2.x, E2.planY, APlanMeetsAxisX, OriginY);
    PathTo({APlanMeetsAxisX, OriginY - 20 * sy});
}

void PointsOneTwoOnPlan() {
    const double kH = (M.planY - HEndY) / (FEndX - HEndX);
    const double kF = (FEndY - M.frontY) / (FEndX - HEndX);
    const Pt foot = IntersectLines({M.x, M.planY}, -1 / SlopeAPlan, {E1.x, E1.planY}, SlopeAPlan);
    One = {foot.x, M.frontY, foot.y};
    const Pt twoPlan = IntersectLines({HEndX, HEndY}, kH, {E1.x, E1.planY}, SlopeAPlan);
    Two = {twoPlan.x, FEndY + (twoPlan.x - FEndX) * kF, twoPlan.y};
    Dots(ThinPen(Red), ColorBrush(Red), {{One.x, One.planY}, {Two.x, Two.planY}});
    Labels(16, Regular, {{One.x, One.planY, -9, 8, "1'"}, {Two.x, Two.planY, 15, -7, "2'"}});
}

void PointsOneTwoOnFrontal() {
    const double sy = Sy();
    Line(LinkPen, One.x, One.planY, One.x, One.frontY);
    Line(LinkPen, Two.x, Two.planY, Two.x, Two.frontY + 25 * sy);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{One.x, One.frontY}, {Two.x, Two.frontY}, {One.x, One.planY}, {Two.x, Two.planY}});
    Labels(16, Regular, {{One.x, One.frontY, -18, -18, "1''"}, {Two.x, Two.frontY, -7, 6, "2''"}});
}

void MeetingPointN() {
    Slope12Front = (Two.frontY - One.frontY) / (Two.x - One.x);
    Slope12Plan = (Two.planY - One.planY) / (Two.x - One.x);
    const Pt nFront = IntersectLines({E1.x, E1.frontY}, SlopeAFront, {One.x, One.frontY}, Slope12Front);
    N = {nFront.x, nFront.y, One.planY + (nFront.x - One.x) * Slope12Plan};
    Select(ThickPen(Red));
    DrawLine(Two.x, Two.frontY, One.x, One.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.frontY}});
    Labels(21, Italic, {{N.x, N.frontY, 12, -8, "N ''"}});
}

void NOnPlan() {
    Line(LinkPen, N.x, N.frontY, N.x, N.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.planY}, {N.x, N.frontY}});
    Labels(21, Italic, {{N.x, N.planY, -27, -15, "N '"}});
}

void SegmentMN() {
    Select(ThickPen(Violet));
    DrawLine(N.x, N.frontY, M.x, M.frontY);
    DrawLine(N.x, N.planY, M.x, M.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.planY}, {N.x, N.frontY}});
    MarksOfM(White);
}

void SegmentMNAlone() {
    const double sx = Sx();
    WhiteRectPx(0, 0, 415 * sx, ScreenHeight);
    ProjectionAxis(Sx(400));
    LineA(ThickPen(Violet));
    DrawLine(N.x, N.frontY, M.x, M.frontY);
    DrawLine(N.x, N.planY, M.x, M.planY);
    MarksOfM(White);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.frontY}, {N.x, N.planY}});
    SelectTextColour(BlackText);
    Labels(22, Italic, {{E1.x, E1.planY, -22, -15, "a'"}, {E1.x, E1.frontY, -30, -15, "a''"}});
    Labels(20, Italic,
           {{M.x, M.planY, -32, -10, "M '"},
            {M.x, M.frontY, -15, -24, "M ''"},
            {N.x, N.planY, -10, -24, "N '"},
            {N.x, N.frontY, -10, 10, "N ''"}});
}

void DepthDifference() {
    const double sx = Sx();
    const double sy = Sy();
    const double x = E2.x + 20 * sx;
    Select(EmeraldPen);
    DrawLine(N.x, N.planY, x, N.planY);
    DrawLine(M.x, M.planY, x, M.planY);
    Select(ThickPen(Magenta));
    DrawLine(x, M.planY, x, N.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}, {N.x, N.planY}});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(E2.x - 13 * sx), Trunc(M.planY - 40 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{E2.x, M.planY, 3, -55, "y"}});
}

void DepthLeg() {
    const double sx = Sx();
    const double sy = Sy();
    const double slopeMNFront = (N.frontY - M.frontY) / (N.x - M.x);
    const Pt normal = SlopeVector(-1 / slopeMNFront, M.planY - N.planY);
    DepthLegEndFrontX = M.x - normal.x, DepthLegEndFrontY = M.frontY - normal.y;
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.frontY}});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(DepthLegEndFrontX + 17 * sx), Trunc(M.frontY - 5 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{DepthLegEndFrontX, M.frontY, 33, -20, "y"}});
}

void TrueLengthMN() {
    Select(ThickPen(Teal));
    DrawLine(N.x, N.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.frontY}});
    Labels(19, Italic, {{DepthLegEndFrontX, DepthLegEndFrontY, 0, 27, "| M N |"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalThroughM, FrontalThroughM, PerpendicularPlane, ProjectingPlaneThroughA, PointsOneTwoOnPlan, PointsOneTwoOnFrontal, MeetingPointN, NOnPlan, SegmentMN, SegmentMNAlone,
                              DepthDifference, DepthLeg, TrueLengthMN};
// clang-format on

}  // namespace

void Illustration4_14() { RunStep(Steps); }
