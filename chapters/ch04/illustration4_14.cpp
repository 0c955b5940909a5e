// Illustration 4.14: the distance from a point M to a line a.  Through M
// the plane perpendicular to a is passed (its horizontal h and frontal f,
// h' perpendicular to a', f'' to a''); the line meets it at N, found with a
// horizontally projecting plane through a; |MN| by the right-triangle
// method with the depth difference.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, f, h;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint E1, E2, M, One, Two, N;
double SlopeAFront, SlopeAPlan, HEndX, HEndY, APlanMeetsAxisX, FEndX, FEndY, Slope12Front, Slope12Plan,
    DepthLegEndFrontX, DepthLegEndFrontY;

void MarksOfM(Colour brush) {
    Dots(ThinPen(DarkBlue), ColorBrush(brush), {{M.x, M.f}}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(brush), {{M.x, M.h}}, 3);
}

void LineA(Pen pen) {
    Select(pen);
    DrawLine(E1.x, E1.f, E2.x, E2.f);
    DrawLine(E1.x, E1.h, E2.x, E2.h);
}

void LevelLines() {
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.f, FEndX, FEndY);
    DrawLine(M.x, M.h, FEndX, M.h);
    DrawLine(M.x, M.h, HEndX, HEndY);
    DrawLine(M.x, M.f, HEndX, M.f);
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

void Step0() {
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
           {{E1.x, E1.h, -22, -15, "a'"},
            {E1.x, E1.f, -30, -15, "a''"},
            {M.x, M.h, -38, -10, "M '"},
            {M.x, M.f, -15, -24, "M ''"}});
    Text4_14Page1();
}

void Step1() {
    const double sy = Sy();
    SlopeAFront = (E2.f - E1.f) / (E2.x - E1.x);
    SlopeAPlan = (E2.h - E1.h) / (E2.x - E1.x);
    HEndY = OriginY + 10 * sy;
    HEndX = M.x - (HEndY - M.h) * SlopeAPlan;
    APlanMeetsAxisX = E1.x + (OriginY - E1.h) / SlopeAPlan;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.h, HEndX, HEndY);
    DrawLine(M.x, M.f, HEndX, M.f);
    MarksOfM(White);
    Labels(22, Italic, {{HEndX, M.f, 12, -23, "h''"}, {HEndX, HEndY, 12, 57, "h'"}});
}

void Step2() {
    const double sy = Sy();
    FEndY = OriginY - 40 * sy;
    FEndX = M.x - (FEndY - M.f) * SlopeAFront;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.f, FEndX, FEndY);
    DrawLine(M.x, M.h, FEndX, M.h);
    MarksOfM(White);
    Labels(19, Italic, {{FEndX, FEndY, -20, -52, "f ' '"}, {FEndX, M.h, -20, 5, "f '"}});
}

void Step3() {
    const POINT front[3] = {{Trunc(M.x), Trunc(M.f)}, {Trunc(HEndX), Trunc(M.f)}, {Trunc(FEndX), Trunc(FEndY)}};
    const POINT plan[3] = {{Trunc(M.x), Trunc(M.h)}, {Trunc(HEndX), Trunc(HEndY)}, {Trunc(FEndX), Trunc(M.h)}};
    Select(ThinPen(DarkBlue));
    Select(PaleGreenBrush);
    DrawPolygon(front, 3);
    DrawPolygon(plan, 3);
    LevelLines();
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
}

void Step4() {
    const double sy = Sy();
    Select(ThickPen(Red));
    DrawLine(E2.x, E2.h, APlanMeetsAxisX, OriginY);
    PathTo({APlanMeetsAxisX, OriginY - 20 * sy});
}

void Step5() {
    const double kH = (M.h - HEndY) / (FEndX - HEndX);
    const double kF = (FEndY - M.f) / (FEndX - HEndX);
    const Pt foot = IntersectLines({M.x, M.h}, -1 / SlopeAPlan, {E1.x, E1.h}, SlopeAPlan);
    One = {foot.x, M.f, foot.y};
    const Pt twoPlan = IntersectLines({HEndX, HEndY}, kH, {E1.x, E1.h}, SlopeAPlan);
    Two = {twoPlan.x, FEndY + (twoPlan.x - FEndX) * kF, twoPlan.y};
    Dots(ThinPen(Red), ColorBrush(Red), {{One.x, One.h}, {Two.x, Two.h}});
    Labels(16, Regular, {{One.x, One.h, -9, 8, "1'"}, {Two.x, Two.h, 15, -7, "2'"}});
}

void Step6() {
    const double sy = Sy();
    Line(LinkPen, One.x, One.h, One.x, One.f);
    Line(LinkPen, Two.x, Two.h, Two.x, Two.f + 25 * sy);
    Dots(ThinPen(Red), ColorBrush(Red), {{One.x, One.f}, {Two.x, Two.f}, {One.x, One.h}, {Two.x, Two.h}});
    Labels(16, Regular, {{One.x, One.f, -18, -18, "1''"}, {Two.x, Two.f, -7, 6, "2''"}});
}

void Step7() {
    Slope12Front = (Two.f - One.f) / (Two.x - One.x);
    Slope12Plan = (Two.h - One.h) / (Two.x - One.x);
    const Pt nFront = IntersectLines({E1.x, E1.f}, SlopeAFront, {One.x, One.f}, Slope12Front);
    N = {nFront.x, nFront.y, One.h + (nFront.x - One.x) * Slope12Plan};
    Select(ThickPen(Red));
    DrawLine(Two.x, Two.f, One.x, One.f);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.f}});
    Labels(21, Italic, {{N.x, N.f, 12, -8, "N ''"}});
}

void Step8() {
    Line(LinkPen, N.x, N.f, N.x, N.h);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.h}, {N.x, N.f}});
    Labels(21, Italic, {{N.x, N.h, -27, -15, "N '"}});
}

void Step9() {
    Select(ThickPen(Violet));
    DrawLine(N.x, N.f, M.x, M.f);
    DrawLine(N.x, N.h, M.x, M.h);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.h}, {N.x, N.f}});
    MarksOfM(White);
}

void Step10() {
    const double sx = Sx();
    WhiteRectPx(0, 0, 415 * sx, ScreenHeight);
    ProjectionAxis(Sx(400));
    LineA(ThickPen(Violet));
    DrawLine(N.x, N.f, M.x, M.f);
    DrawLine(N.x, N.h, M.x, M.h);
    MarksOfM(White);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.f}, {N.x, N.h}});
    SelectTextColour(BlackText);
    Labels(22, Italic, {{E1.x, E1.h, -22, -15, "a'"}, {E1.x, E1.f, -30, -15, "a''"}});
    Labels(20, Italic,
           {{M.x, M.h, -32, -10, "M '"},
            {M.x, M.f, -15, -24, "M ''"},
            {N.x, N.h, -10, -24, "N '"},
            {N.x, N.f, -10, 10, "N ''"}});
}

void Step11() {
    const double sx = Sx();
    const double sy = Sy();
    const double x = E2.x + 20 * sx;
    Select(EmeraldPen);
    DrawLine(N.x, N.h, x, N.h);
    DrawLine(M.x, M.h, x, M.h);
    Select(ThickPen(Magenta));
    DrawLine(x, M.h, x, N.h);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.h}, {N.x, N.h}});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(E2.x - 13 * sx), Trunc(M.h - 40 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{E2.x, M.h, 3, -55, "y"}});
}

void Step12() {
    const double sx = Sx();
    const double sy = Sy();
    const double slopeMNFront = (N.f - M.f) / (N.x - M.x);
    const Pt normal = SlopeVector(-1 / slopeMNFront, M.h - N.h);
    DepthLegEndFrontX = M.x - normal.x, DepthLegEndFrontY = M.f - normal.y;
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.f, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.f}});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(DepthLegEndFrontX + 17 * sx), Trunc(M.f - 5 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{DepthLegEndFrontX, M.f, 33, -20, "y"}});
}

void Step13() {
    Select(ThickPen(Teal));
    DrawLine(N.x, N.f, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.f}});
    Labels(19, Italic, {{DepthLegEndFrontX, DepthLegEndFrontY, 0, 27, "| M N |"}});
}

// clang-format off
const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13};
// clang-format on

}  // namespace

void Illustration4_14() { RunStep(Steps); }
