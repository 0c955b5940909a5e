// Illustration 4.6: the bisector of the angle between a segment AB that
// starts on the axis and the axis itself.  The true length of AB (right-
// triangle method) is laid off along the axis from A to C, so that ABC is
// isosceles, and the bisector passes through A and the midpoint D of BC.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

double Ax, Bx, BFrontY, BPlanY;  // A on the axis; B
double SlopeAB, DepthLegEndFrontX, DepthLegEndFrontY, TrueLengthAB, Cx;
double Dx, DFrontY, DPlanY, SlopeADFront, SlopeADPlan, BisectorEndX, BisectorFrontEndY, BisectorPlanEndY;

void DepthSign() {
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(Bx - Sx(32)), Trunc(OriginY + Sy(120)), Trunc(Sy(10)));
}

const TextLine Page1Lines[] = {
    {505, 30, "Построить  биссектрису  угла"},
    {440, 53, "между  отрезком  AB  и  осью  X."},
};
const TextLine Page2Lines[] = {
    {522, 80, "Построим  равнобедренный  тре-"},
    {440, 103, "угольник,  боковыми  сторонами  кото-"},
    {438, 126, "рого  будут  отрезок  AB  и  равный  ему"},
    {441, 149, "отрезок  AC  на  оси  X.  Биссектриса"},
    {440, 172, "пройдёт  через  середину  основания."},
};

const TextLine Page1Heading[] = {{435, 28, "Задача:"}};
const PageBlock Page1Text[] = {{TwoLevelHeight(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.6", Page1);

const TextLine Page2Heading[] = {{435, 78, "Решение:"}};
const PageBlock Page2Text[] = {{TwoLevelHeight(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.6", Page2);

}  // namespace

void Text4_6Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
}
void Text4_6Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
}

namespace {

void Given() {
    SetCaption("   4.6  Биссектриса угла");
    OriginY = Sy(320);
    Ax = Sx(120);
    Bx = Sx(310), BFrontY = OriginY - Sy(115), BPlanY = OriginY + Sy(225);
    ProjectionAxis(Sx(520));
    Select(ThickPen(Violet));
    DrawLine(Ax, OriginY, Bx, BFrontY);
    DrawLine(Ax, OriginY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}, {Bx, BPlanY}, {Bx, BFrontY}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{Ax, OriginY, -75, 5, "A=A''=A'"}, {Bx, BFrontY, 10, -20, "B''"}, {Bx, BPlanY, 11, -10, "B'"}});
    Text4_6Page1();
}

void DepthDifference() {
    Select(ThickPen(Magenta));
    DrawLine(Bx, BPlanY, Bx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}});
    DepthSign();
    LabelsIn(BlackText, 22, Times, Italic, {{Bx, OriginY, -16, 105, "y"}});
    Text4_6Page2();
}

void DepthLegOnFrontal() {
    SlopeAB = (BFrontY - OriginY) / (Bx - Ax);
    const Pt normal = SlopeVector(-1 / SlopeAB, BPlanY - OriginY);
    DepthLegEndFrontX = Bx - normal.x;
    DepthLegEndFrontY = BFrontY - normal.y;
    Select(ThickPen(Magenta));
    DrawLine(Bx, BFrontY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawTriangleSign(Trunc(Bx - Sx(52)), Trunc(BFrontY - Sy(105)), Trunc(Sy(10)));
    LabelsIn(BlackText, 22, Times, Italic, {{Bx, BFrontY, -36, -120, "y"}});
    const Pt normal2 = SlopeVector(-1 / SlopeAB, Sy(13));
    const double ux = -normal2.x, uy = -normal2.y;
    const Pt step = SlopeVector(SlopeAB, Sy(13));
    RightAngleSign(CornersOfVectors({Bx, BFrontY}, {ux, uy}, {-step.x, -step.y}, 0, 0), Sy(2));
}

void TrueLength() {
    Select(ThickPen(Red));
    DrawLine(Ax, OriginY, DepthLegEndFrontX, DepthLegEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}});
    LabelsIn(RedText, 22, Times, Italic, {{DepthLegEndFrontX, DepthLegEndFrontY, -87, 130, "| AB |"}});
}

void TrueLengthAlongAxis() {
    TrueLengthAB = SegmentLength(Ax, OriginY, DepthLegEndFrontX, DepthLegEndFrontY);
    Cx = Ax + TrueLengthAB;
    Select(ThickPen(Red));
    DrawLine(Ax, OriginY, Cx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Cx, OriginY}, {Ax, OriginY}});
    LabelsIn(RedText, 22, Times, Italic, {{Cx, OriginY, -200, 5, "| AB |"}});
    LabelsIn(BlackText, 22, Times, Italic, {{Cx, OriginY, 5, 5, "C=C''=C'"}});
}

void SidesBC() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, BFrontY, Cx, OriginY);
    DrawLine(Bx, BPlanY, Cx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Cx, OriginY}, {Ax, OriginY}, {Bx, BPlanY}, {Bx, BFrontY}});
}

void Rhombus() {
    Select(ThickPen(DarkBlue));
    Select(FaintLavenderBrush);
    // clang-format off
    const POINT rhombus[4] = {{Trunc(Ax), Trunc(OriginY)}, {Trunc(Bx), Trunc(BFrontY)}, {Trunc(Cx), Trunc(OriginY)},
                              {Trunc(Bx), Trunc(BPlanY)}};
    // clang-format on
    DrawPolygon(rhombus, 4);
    Select(ThickPen(Red));
    DrawLine(Ax, OriginY, Cx, OriginY);
    Select(ThickPen(Violet));
    DrawLine(Ax, OriginY, Bx, BFrontY);
    DrawLine(Ax, OriginY, Bx, BPlanY);
    Select(ThickPen(Magenta));
    DrawLine(Bx, BPlanY, Bx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Cx, OriginY}, {Ax, OriginY}, {Bx, BPlanY}, {Bx, BFrontY}});
    DepthSign();
    LabelsIn(RedText, 22, Times, Italic, {{Cx, OriginY, -200, 5, "| AB |"}});
    LabelsIn(BlackText, 22, Times, Italic, {{Bx, OriginY, -16, 105, "y"}});
}

void MidpointOfBC() {
    Dx = 0.5 * (Bx + Cx);
    DFrontY = 0.5 * (BFrontY + OriginY);
    DPlanY = 0.5 * (BPlanY + OriginY);
    Select(ThickPen(Black));
    const double mids[2][2] = {{0.5 * (Bx + Dx), 0.5 * (BFrontY + DFrontY)},
                               {0.5 * (Dx + Cx), 0.5 * (DFrontY + OriginY)}};
    for (const auto& m : mids) DrawLine(m[0] - Sx(8), m[1] + Sy(2), m[0] + Sx(8), m[1] - Sy(2));
    Dots(ThinPen(Red), ColorBrush(White), {{Dx, DFrontY}});
    LabelsIn(BlackText, 22, Times, Italic, {{Dx, DFrontY, 0, -25, "D''"}});
}

void MidpointOnPlan() {
    SlopeADFront = (DFrontY - OriginY) / (Dx - Ax);
    SlopeADPlan = (DPlanY - OriginY) / (Dx - Ax);
    BisectorEndX = Sx(440);
    BisectorFrontEndY = DFrontY + (BisectorEndX - Dx) * SlopeADFront;
    BisectorPlanEndY = DPlanY + (BisectorEndX - Dx) * SlopeADPlan;
    Select(ThinPen(DarkGreen));
    DrawLine(Dx, DFrontY, Dx, DPlanY);
    Dots(ThinPen(Red), ColorBrush(White), {{Dx, DFrontY}, {Dx, DPlanY}});
    LabelsIn(BlackText, 22, Times, Italic, {{Dx, DPlanY, -2, 8, "D'"}});
}

void Bisector() {
    Select(ThickPen(Teal));
    DrawLine(Ax, OriginY, BisectorEndX, BisectorFrontEndY);
    DrawLine(Ax, OriginY, BisectorEndX, BisectorPlanEndY);
    Dots(ThinPen(Red), ColorBrush(White), {{Dx, DPlanY}, {Dx, DFrontY}});
    LabelsIn(BlackText, 22, Times, Italic,
             {{BisectorEndX, BisectorFrontEndY, -2, 8, "b''"}, {BisectorEndX, BisectorPlanEndY, -2, 8, "b'"}});
}

const StepRoutine Steps[] = {Given,   DepthDifference, DepthLegOnFrontal, TrueLength,     TrueLengthAlongAxis,
                             SidesBC, Rhombus,         MidpointOfBC,      MidpointOnPlan, Bisector};

}  // namespace

void Illustration4_6() { RunStep(Steps); }
