// Illustration 8.16: a cylindrical pipe joined to the conical funnel of a
// hopper along the plane curve 1-2.  The joint is an ellipse whose minor
// axis is the pipe's diameter: its centre C, the funnel's parallel through
// C and the folded half parallel give the minor semi-axis R1; a sphere of
// radius R1 about C fixes the pipe's outline generators, the tangents from
// 1 and 2.  The last step shows the clean result with its dimensions.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


Pt K, RimL, RimR, P1, P2, C, D1, D2, N, P, T1, T2, E1, E2, W1, W2, Z1, Z2;
double AxisX, RimY, RadiusOfParallelThroughC, R1, SlopeOfPipe;


void UpperPart() { Path({P2, RimR, RimL, P1, P2}); }
void LowerPart() { Path({P1, K, P2}); }
void FunnelAxis() {
    Select(CentrePen);
    DrawLine(AxisX, RimY - Sy(10), AxisX, K.y + Sy(10));
}

void RimDimensionLines() {
    DrawLine(RimL.x, RimY, RimL.x, RimY - Sy(25));
    DrawLine(RimR.x, RimY, RimR.x, RimY - Sy(25));
    DrawLine(RimL.x, RimY - Sy(22), RimR.x, RimY - Sy(22));
}
void RimArrows() {
    DrawArrowHead(RimR.x, RimY - Sy(22), 0.01, 9 * ScaleY, 0, 2);
    DrawArrowHead(RimL.x, RimY - Sy(22), 0.01, 9 * ScaleY, 1, 2);
}
void RimDimension() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    RimArrows();
    DrawCircleWithDiameter(AxisX, RimY - Sy(33), 1, 6 * ScaleY);
}
void PipeArrows() {
    DrawArrowHead(W1.x, W1.y, -1 / SlopeOfPipe, 9 * ScaleY, 1, 2);
    DrawArrowHead(W2.x, W2.y, -1 / SlopeOfPipe, 9 * ScaleY, 0, 2);
}

void PipeBreakLine() {
    const double h = E2.y - E1.y;
    const double xy[7][2] = {{E1.x, E1.y},
                             {E1.x - Sx(8), E1.y + 0.15 * h},
                             {E1.x - Sx(14), E1.y + 0.25 * h},
                             {E1.x - Sx(8), E1.y + 0.5 * h},
                             {E1.x, E1.y + 0.75 * h},
                             {E1.x + Sx(8), E1.y + 0.85 * h},
                             {E1.x, E2.y}};
    POINT pts[7];
    for (int i = 0; i < 7; ++i) pts[i] = {Trunc(xy[i][0]), Trunc(xy[i][1])};
    DrawBezier(pts, 7);
}

void JointPointLabels() {
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {{P1.x, P1.y, 2, -20, "1''"}, {P2.x, P2.y, -7, -27, "2''"}});
}

}  // namespace

namespace {

void GivenFunnelAndCurve() {
    SetCaption("    8.16  Конус  и  цилиндр");
    AxisX = Sx(310);
    RimY = Sy(50);
    K = {AxisX, Sy(500)};
    RimL = {Sx(90), RimY};
    RimR = {Sx(530), RimY};
    P1 = {0.25 * K.x + 0.75 * RimL.x, 0.25 * K.y + 0.75 * RimL.y};
    P2 = {0.78 * K.x + 0.22 * RimR.x, 0.78 * K.y + 0.22 * RimR.y};
    Select(ThickPen(DarkBlue));
    UpperPart();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LowerPart();
    Dot(P1, FloatScaled{3});
    Dot(P2, FloatScaled{3});
    FunnelAxis();
    RimDimension();
    JointPointLabels();
    Text8_16Page1();
}

void CentreAndParallel() {
    C = {(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    const Pt onRimLine = IntersectLines(K, (RimR.y - K.y) / (RimR.x - K.x), C, 0);
    D1 = {onRimLine.x, C.y};
    D2 = {2 * AxisX - D1.x, C.y};
    Select(ThickPen(Red));
    Line(D1, D2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(C, FloatScaled{3});
    Labels(19, Times, Italic, {{C.x, C.y, 5, -20, "C ''"}});
    Text8_16Page2();
}

void ParallelThroughC() {
    RadiusOfParallelThroughC = D1.x - AxisX;
    Select(ThinPen(DarkGreen));
    DrawLine(D1.x, D1.y, D1.x, RimY);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(AxisX, RimY, RadiusOfParallelThroughC, 0, 0, SecondToFirst);
    Labels(19, Times, Italic, {{AxisX, RimY, 52, 65, "R"}});
}

void MinorSemiAxis() {
    R1 = ClampedRoot(RadiusOfParallelThroughC * RadiusOfParallelThroughC - (C.x - AxisX) * (C.x - AxisX));
    N = {C.x, RimY + R1};
    Select(ThinPen(DarkGreen));
    Line(C, N);
    Select(ThickPen(Red));
    DrawLine(N.x, N.y, C.x, RimY);
    Select(ThinPen(Red));
    Dot(C, FloatScaled{3});
    Labels(19, Times, Italic, {{C.x, RimY, 6, 30, "R"}});
    Labels(15, Times, Regular, {{C.x, RimY, 17, 38, "1"}});
}

void SphereAboutC() {
    const double a = Radians(40);
    P = {C.x - R1 * std::cos(a), C.y + R1 * std::sin(a)};
    Select(ThickPen(Red));
    EllipseOutline({C.x, C.y}, R1);
    Select(ThinPen(Black));
    Path({P, {P.x - Sx(25), P.y + Sy(60)}, {P.x - Sx(107), P.y + Sy(60)}});
    Labels(19, Times, Italic, {{P.x, P.y, -100, 35, "Сфера"}, {P.x, P.y, -45, 35, "R"}});
    Labels(15, Times, Regular, {{P.x, P.y, -34, 43, "1"}});
}

void OutlineTangents() {
    const Crossings tangents = EllipseTangentsFromPoint(C.x, C.y, R1, R1, P1.x, P1.y);
    T1 = {tangents.a.x, tangents.a.y};
    const Crossings tangents2 = EllipseTangentsFromPoint(C.x, C.y, R1, R1, P2.x, P2.y);
    T2 = {tangents2.b.x, tangents2.b.y};
    Select(ThickPen(DarkBlue));
    Line(P1, T1);
    Line(P2, T2);
    Select(ThinPen(DarkBlue));
    Dot(P1, FloatScaled{3});
    Dot(P2, FloatScaled{3});
}

void PipeOutline() {
    SlopeOfPipe = (T1.y - P1.y) / (T1.x - P1.x);
    E1 = {Sx(40), P1.y + SlopeOfPipe * (Sx(40) - P1.x)};
    E2 = {Sx(40), P2.y + SlopeOfPipe * (Sx(40) - P2.x)};
    W1 = {E2.x + Sx(20), E2.y + Sx(20) * SlopeOfPipe};
    const Pt foot = IntersectLines(E1, SlopeOfPipe, W1, -1 / SlopeOfPipe);
    W2 = {foot.x, foot.y};
    Select(ThickPen(DarkBlue));
    Line(P1, E1);
    Line(T2, E2);
    Select(ThinPen(DarkBlue));
    Dot(P1, FloatScaled{3});
    PipeBreakLine();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(W1, W2);
    PipeArrows();
    DrawCircleWithDiameter(W1.x + Sx(5), W1.y - Sy(70), 1, 6 * ScaleY);
}

void PipeAxis() {
    Z1 = {E1.x - Sx(10), C.y + SlopeOfPipe * (E1.x - Sx(10) - C.x)};
    Z2 = {AxisX + Sx(10), C.y + SlopeOfPipe * (AxisX + Sx(10) - C.x)};
    Select(CentrePen);
    Line(Z1, Z2);
    Select(ThinPen(Red));
    Dot(C, FloatScaled{3});
}

void CleanResult() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    UpperPart();
    Line(P1, E1);
    Line(P2, E2);
    Select(ThinPen(DarkBlue));
    LowerPart();
    Dot(P1, FloatScaled{3});
    Dot(P2, FloatScaled{3});
    PipeBreakLine();
    Select(ThinPen(Red));
    Dot(C, FloatScaled{3});
    FunnelAxis();
    Select(CentrePen);
    Line(Z1, Z2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    Line(W1, W2);
    RimArrows();
    PipeArrows();
    DrawCircleWithDiameter(AxisX, RimY - Sy(33), 1, 6 * ScaleY);
    DrawCircleWithDiameter(W1.x + Sx(5), W1.y - Sy(70), 1, 6 * ScaleY);
    JointPointLabels();
    Text8_16Page1();
}

const StepRoutine Steps[] = {GivenFunnelAndCurve, CentreAndParallel, ParallelThroughC, MinorSemiAxis, SphereAboutC,
                             OutlineTangents,     PipeOutline,       PipeAxis,         CleanResult};

}  // namespace

void Illustration8_16() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The body: 20.5 design units up to ScaleY 1.15, 21 above, 19.5 above 1.65.
constexpr HeightRule Body = SteppedHeight(20.5, 21, 21, 21, 19.5);

const TextLine Page1Title[] = {{490, 160, "Задача:"}};
const TextLine Page1Lines[] = {
    {555, 160, "к  конической  воронке"},
    {480, 180, "бункера  требуется  пристыковать"},
    {480, 200, "цилиндрическую  трубу.  Стыковка"},
    {480, 220, "выполняется  по  плоской  кривой  1-2."},
    {480, 240, "Подобрать  диаметр  трубы  и  её  поло-"},
    {480, 260, "жение  относительно  оси  воронки."},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.16", Page1);

const TextLine Page2Lines[] = {
    {480, 290, "Воронка  и  труба  пересекаются  по"},
    {450, 310, "эллипсу,  поэтому  диаметр  трубы  равен"},
    {450, 330, "малой  оси  этого  эллипса."},
    {480, 350, "Построение  выполняется  на  фронталь-"},
    {450, 370, "ной  плоскости  проекций:"},
    {445, 390, "1)  стандартным  способом  находим  ма-"},
    {467, 410, "лую  полуось  сечения  конуса;"},
    {445, 430, "2)  строим  сферу  этого  радиуса  с  цен-"},
    {467, 450, "тром  в  центре  эллипса;  она  опреде-"},
    {467, 470, "ляет  очерковые  образующие  искомого"},
    {467, 490, "цилиндра."},
};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("8.16", Page2);

}  // namespace

void Text8_16Page1() { PrintPage(Page1); }

void Text8_16Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(480 * ScaleX, 285 * ScaleY, ScreenWidth, 285 * ScaleY);
}
