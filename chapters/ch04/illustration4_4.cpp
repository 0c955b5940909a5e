// Illustration 4.4: a square ABCD with the vertex A given and the side BC on
// a horizontal h.  B' is the foot of the perpendicular from A' to h' (the
// right angle keeps its size on the horizontal projection), |AB| is found
// by the right-triangle method on the frontal projection and laid off on h'
// from B' to give C', and D follows from the parallel sides.  Step 11 draws
// the finished square on a cleared drawing.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

double HStartX, HPlanStartY, HEndX, HPlanEndY, HFrontY;  // ends of h' and the height of h''
ViewPoint A, B, C, D;
double SlopeH, SlopeAB, DepthLegEndFrontX, DepthLegEndFrontY, TrueLengthAB;

void TrueLengthLabel(double x, double y, double dx, double dy) {
    Labels(20, Times, Italic, {{x, y, dx, dy, "| AB |"}});
}

void RightAngleAtB() { RightAngleSign(CornersAlongSlopes({B.x, B.planY}, -1 / SlopeH, SlopeH, 1, 1, 15), Sy(2)); }

const TextLine Page1Lines[] = {
    {513, 292, "Построить квадрат  ABCD,  сто-"},
    {445, 315, "рона  BC  которого  лежит  на  заданной"},
};
const TextLine Page2Lines[] = {
    {445, 388, "угол  между  AB  и  горизонталью  h"},  {445, 411, "проецируется  без  искажения."},
    {470, 434, "Найдя  точку  B,  определяем  сто-"},   {445, 457, "рону  квадрата  | AB |  способом  прямо-"},
    {445, 480, "угольного  треугольника.  Остальные"},  {445, 503, "вершины  строим,  пользуясь  тем,  что"},
    {445, 526, "параллельность  сторон  сохраняется."},
};

// Each page opens with its heading in blue; the text follows in black, the
// names in italic and the perpendicular's sign after the ink of the words
// before them.
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr double PerpSignGap = 3, PerpSignSize = 14;
const TextLine Page1Heading[] = {{445, 292, "Задача:"}};
const SetLine Page1SetLines[] = {{445, 445, 338, BlackText, {{RunFont::Body, 0, "горизонтали"}, {Name, 10, "h ."}}}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.4", Page1);

// The solution's first names continue its heading, a word space after it.
constexpr double HeadingGap = 8;
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 445, 365, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText}, {RunFont::Body, HeadingGap, "A' B'"},
                                SignRun(SignShape::Perpendicular, PerpSignGap, PerpSignSize, 16, BlackText),
                                {Name, PerpSignGap, "h'"},
                                {RunFont::Body, 1, ",  так  как   прямой"}}},
};
// clang-format on
const PageBlock Page2Text[] = {{FixedHeight(21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = {},
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.4", Page2);

}  // namespace

void Text4_4Page1() { PrintPage(Page1); }

void Text4_4Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.4  Построить  квадрат");
    OriginY = Sy(240);
    HStartX = Sx(60), HPlanStartY = OriginY + Sy(45);
    HEndX = Sx(350), HPlanEndY = OriginY + Sy(300);
    HFrontY = OriginY - Sy(60);
    A = {Sx(240), OriginY - Sy(190), OriginY + Sy(35)};
    ProjectionAxis(Sx(420));
    Select(ThickPen(DarkBlue));
    DrawLine(HStartX, HFrontY, HEndX, HFrontY);
    DrawLine(HStartX, HPlanStartY, HEndX, HPlanEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{HStartX, HPlanStartY, 1, 20, "h'"},
              {HStartX, HFrontY, 5, 5, "h''"},
              {A.x, A.planY, 11, -21, "A'"},
              {A.x, A.frontY, -4, -25, "A''"}});
    Text4_4Page1();
}

void FootBOnPlan() {
    SlopeH = (HPlanEndY - HPlanStartY) / (HEndX - HStartX);
    const Pt foot = IntersectLines({A.x, A.planY}, -1 / SlopeH, {HStartX, HPlanStartY}, SlopeH);
    B = {foot.x, HFrontY, foot.y};
    Select(ThickPen(DarkBlue));
    DrawLine(A.x, A.planY, B.x, B.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {B.x, B.planY}});
    RightAngleAtB();
    LabelsIn(BlackText, 22, Times, Italic, {{B.x, B.planY, -22, 7, "B'"}});
    Text4_4Page2();
}

void BOnFrontal() {
    Select(ThinPen(Green));
    DrawLine(B.x, B.frontY, B.x, B.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.planY}, {B.x, B.frontY}});
    LabelsIn(BlackText, 22, Times, Italic, {{B.x, B.frontY, 9, 4, "B''"}});
}

void SideABOnFrontal() {
    Select(ThickPen(DarkBlue));
    DrawLine(B.x, B.frontY, A.x, A.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {B.x, B.frontY}});
}

void DepthDifference() {
    Select(ThinPen(Green));
    DrawLine(A.x, A.planY, B.x, A.planY);
    Select(ThickPen(Red));
    DrawLine(B.x, B.planY, B.x, A.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {B.x, B.planY}});
    DeltaLabel(B.x - Sx(31), A.planY + Sy(45), "y", 22);
}

void DepthLeg() {
    SlopeAB = (A.frontY - B.frontY) / (A.x - B.x);
    const Pt normal = SlopeVector(-1 / SlopeAB, B.planY - A.planY);
    DepthLegEndFrontX = B.x - normal.x;
    DepthLegEndFrontY = B.frontY - normal.y;
    Select(ThickPen(Red));
    DrawLine(B.x, B.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x, B.frontY}});
    RightAngleSign(CornersAlongSlopes({B.x, B.frontY}, -1 / SlopeAB, SlopeAB, -1, 1, 15), Sy(2));
    DeltaLabel(DepthLegEndFrontX + Sx(11), DepthLegEndFrontY + Sy(37), "y", 22);
}

void TrueLengthOfSide() {
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {B.x, B.frontY}});
    TrueLengthLabel(DepthLegEndFrontX, DepthLegEndFrontY, 35, -62);
}

void SideBCOnPlan() {
    TrueLengthAB = SegmentLength(A.x, A.frontY, DepthLegEndFrontX, DepthLegEndFrontY);
    const Pt step = SlopeVector(SlopeH, TrueLengthAB);
    C = {B.x + step.x, HFrontY, B.planY + step.y};
    Select(ThickPen(White));
    DrawLine(HStartX, HPlanStartY, HEndX, HPlanEndY);
    Select(ThickPen(DarkBlue));
    DrawLine(HStartX, HPlanStartY, B.x, B.planY);
    DrawLine(HEndX, HPlanEndY, C.x, C.planY);
    Select(ThickPen(Teal));
    DrawLine(B.x, B.planY, C.x, C.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.planY}, {B.x, B.planY}});
    TrueLengthLabel(B.x, B.planY, 20, 60);
    LabelsIn(BlackText, 22, Times, Italic, {{C.x, C.planY, -22, 7, "C '"}});
}

void COnFrontal() {
    Select(ThinPen(Green));
    DrawLine(C.x, C.planY, C.x, C.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.frontY}, {C.x, C.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{C.x, C.frontY, 9, 4, "C ''"}});
}

void SideCDOnPlan() {
    const Pt foot = IntersectLines({C.x, C.planY}, -1 / SlopeH, {A.x, A.planY}, SlopeH);
    D = {foot.x, A.frontY, foot.y};
    Select(ThickPen(DarkBlue));
    DrawLine(C.x, C.planY, D.x, D.planY);
    PathTo({A.x, A.planY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{D.x, D.planY}, {C.x, C.planY}, {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{D.x, D.planY, -5, 5, "D '"}});
}

void DOnFrontal() {
    Select(ThickPen(DarkBlue));
    DrawLine(C.x, C.frontY, D.x, D.frontY);
    PathTo({A.x, A.frontY});
    Select(ThinPen(Green));
    DrawLine(D.x, D.planY, D.x, D.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {D.x, D.frontY}, {C.x, C.frontY}, {D.x, D.planY}});
    LabelsIn(BlackText, 22, Times, Italic, {{D.x, D.frontY, -4, -25, "D ''"}});
}

void FinishedSquare() {
    WhiteRectPx(0, 0, Sx(420), ScreenHeight);
    ProjectionAxis(Sx(420));
    Select(ThickPen(DarkBlue));
    DrawLine(HStartX, HFrontY, HEndX, HFrontY);
    DrawLine(HStartX, HPlanStartY, HEndX, HPlanEndY);
    Select(PlaneQuadBrush);
    const ViewPoint* corners[] = {&A, &B, &C, &D};
    POINT plan[4], front[4];
    for (int k = 0; k < 4; ++k) {
        plan[k] = {Trunc(corners[k]->x), Trunc(corners[k]->planY)};
        front[k] = {Trunc(corners[k]->x), Trunc(corners[k]->frontY)};
    }
    DrawPolygon(plan, 4);
    DrawPolygon(front, 4);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{A.x, A.frontY},
          {D.x, D.frontY},
          {C.x, C.frontY},
          {B.x, B.frontY},
          {D.x, D.planY},
          {B.x, B.planY},
          {C.x, C.planY},
          {A.x, A.planY}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{HStartX, HPlanStartY, 1, 20, "h'"},
              {HStartX, HFrontY, 5, 5, "h''"},
              {A.x, A.planY, 11, -21, "A'"},
              {B.x, B.planY, -22, 7, "B'"},
              {C.x, C.planY, -22, 7, "C '"},
              {D.x, D.planY, -5, 5, "D '"},
              {A.x, A.frontY, -4, -25, "A''"},
              {D.x, D.frontY, -4, -25, "D ''"},
              {B.x - 10, B.frontY, 9, 4, "B''"},
              {C.x - 20, C.frontY, 9, 4, "C ''"}});
    TrueLengthLabel(B.x, B.planY, 20, 60);
    RightAngleAtB();
    Labels(21, Times, Regular, {{Sx(10), OriginY, 0, -22, "X"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, FootBOnPlan, BOnFrontal, SideABOnFrontal, DepthDifference, DepthLeg, TrueLengthOfSide, SideBCOnPlan, COnFrontal, SideCDOnPlan, DOnFrontal,
                              FinishedSquare};
// clang-format on

}  // namespace

void Illustration4_4() { RunStep(Steps); }
