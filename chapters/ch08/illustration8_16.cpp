// Illustration 8.16: a cylindrical pipe joined to the conical funnel of a
// hopper along the plane curve 1-2.  The joint is an ellipse whose minor
// axis is the pipe's diameter: its centre C, the funnel's parallel through
// C and the folded half parallel give the minor semi-axis R1; a sphere of
// radius R1 about C fixes the pipe's outline generators, the tangents from
// 1 and 2.  The last step shows the clean result with its dimensions.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The funnel, the pipe and the curve of their joint are design points,
// drawn through this drawing.
const View d(DesignUnits);

Pt K, RimL, RimR, P1, P2, C, D1, D2, N, P, T1, T2, E1, E2, W1, W2, Z1, Z2;
double AxisX, RimY, RadiusOfParallelThroughC, R1, SlopeOfPipe;


// An arrowhead 9 units long at the tip, across the slope k, on the given
// side; the sign of a diameter, 6 units in radius, about its centre.
void ArrowHead(Pt tip, double k, int side) { d.ArrowHead(tip, k, 9, side, 2); }
void DiameterSign(Pt centre) { d.CircleWithDiameter(centre, 1, 6); }

void UpperPart() { d.Path({P2, RimR, RimL, P1, P2}); }
void LowerPart() { d.Path({P1, K, P2}); }
void FunnelAxis() {
    Select(CentrePen);
    d.Line(Pt{AxisX, RimY - 10}, Pt{AxisX, K.y + 10});
}

void RimDimensionLines() {
    d.Line(Pt{RimL.x, RimY}, Pt{RimL.x, RimY - 25});
    d.Line(Pt{RimR.x, RimY}, Pt{RimR.x, RimY - 25});
    d.Line(Pt{RimL.x, RimY - 22}, Pt{RimR.x, RimY - 22});
}
void RimArrows() {
    ArrowHead({RimR.x, RimY - 22}, 0.01, 0);
    ArrowHead({RimL.x, RimY - 22}, 0.01, 1);
}
void RimDimension() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    RimArrows();
    DiameterSign({AxisX, RimY - 33});
}
void PipeArrows() {
    ArrowHead(W1, -1 / SlopeOfPipe, 1);
    ArrowHead(W2, -1 / SlopeOfPipe, 0);
}

void PipeBreakLine() {
    const double h = E2.y - E1.y;
    const Pt corners[7] = {E1,
                           {E1.x - 8, E1.y + 0.15 * h},
                           {E1.x - 14, E1.y + 0.25 * h},
                           {E1.x - 8, E1.y + 0.5 * h},
                           {E1.x, E1.y + 0.75 * h},
                           {E1.x + 8, E1.y + 0.85 * h},
                           {E1.x, E2.y}};
    d.Bezier(corners, 7);
}

void JointPointLabels() {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{P1, 2, -20, "1''"}, {P2, -7, -27, "2''"}});
}

}  // namespace

namespace {

void GivenFunnelAndCurve() {
    SetCaption("    8.16  Конус  и  цилиндр");
    AxisX = 310;
    RimY = 50;
    K = {AxisX, 500};
    RimL = {90, RimY};
    RimR = {530, RimY};
    P1 = {0.25 * K.x + 0.75 * RimL.x, 0.25 * K.y + 0.75 * RimL.y};
    P2 = {0.78 * K.x + 0.22 * RimR.x, 0.78 * K.y + 0.22 * RimR.y};
    Select(ThickPen(DarkBlue));
    UpperPart();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LowerPart();
    d.Dots({P1}, 3);
    d.Dots({P2}, 3);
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
    d.Line(D1, D2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({C}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{C, 5, -20, "C''"}});
    Text8_16Page2();
}

// The name of the sphere's radius, R₁, at the point plus its offset: its
// index a unit after the R's ink and eight units below it.
void RadiusR1(Pt at, double dx, double dy) {
    d.SetLabelAbout(at, dx, dy,
                    {{LabelRunFont(19, Times, Italic), 0, "R"}, {LabelRunFont(15, Times, Regular), 1, "1", 8}});
}

void ParallelThroughC() {
    RadiusOfParallelThroughC = D1.x - AxisX;
    Select(ThinPen(DarkGreen));
    d.Line(D1, Pt{D1.x, RimY});
    Select(ThickPen(Red));
    d.CircleArc(Pt{AxisX, RimY}, RadiusOfParallelThroughC, 0, 0, SecondToFirst);
    d.Labels(19, Times, Italic, {FreeLabel{{AxisX, RimY}, 52, 65, "R"}});
}

void MinorSemiAxis() {
    R1 = ClampedRoot(RadiusOfParallelThroughC * RadiusOfParallelThroughC - (C.x - AxisX) * (C.x - AxisX));
    N = {C.x, RimY + R1};
    Select(ThinPen(DarkGreen));
    d.Line(C, N);
    Select(ThickPen(Red));
    d.Line(N, Pt{C.x, RimY});
    Select(ThinPen(Red));
    d.Dots({C}, 3);
    RadiusR1(Pt{C.x, RimY}, 6, 30);
}

void SphereAboutC() {
    const double a = Radians(40);
    P = {C.x - R1 * std::cos(a), C.y + R1 * std::sin(a)};
    Select(ThickPen(Red));
    d.EllipseOutline(C, R1);
    Select(ThinPen(Black));
    d.Path({P, {P.x - 25, P.y + 60}, {P.x - 107, P.y + 60}});
    d.Labels(19, Times, Italic, {FreeLabel{P, -100, 35, "Сфера"}});
    RadiusR1(P, -45, 35);
}

void OutlineTangents() {
    const Crossings tangents = EllipseTangentsFromPoint(C.x, C.y, R1, R1, P1.x, P1.y);
    T1 = {tangents.a.x, tangents.a.y};
    const Crossings tangents2 = EllipseTangentsFromPoint(C.x, C.y, R1, R1, P2.x, P2.y);
    T2 = {tangents2.b.x, tangents2.b.y};
    Select(ThickPen(DarkBlue));
    d.Line(P1, T1);
    d.Line(P2, T2);
    Select(ThinPen(DarkBlue));
    d.Dots({P1}, 3);
    d.Dots({P2}, 3);
}

void PipeOutline() {
    SlopeOfPipe = (T1.y - P1.y) / (T1.x - P1.x);
    E1 = {40, P1.y + SlopeOfPipe * (40 - P1.x)};
    E2 = {40, P2.y + SlopeOfPipe * (40 - P2.x)};
    W1 = {E2.x + 20, E2.y + 20 * SlopeOfPipe};
    const Pt foot = IntersectLines(E1, SlopeOfPipe, W1, -1 / SlopeOfPipe);
    W2 = foot;
    Select(ThickPen(DarkBlue));
    d.Line(P1, E1);
    d.Line(T2, E2);
    Select(ThinPen(DarkBlue));
    d.Dots({P1}, 3);
    PipeBreakLine();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(W1, W2);
    PipeArrows();
    DiameterSign({W1.x + 5, W1.y - 70});
}

void PipeAxis() {
    Z1 = {E1.x - 10, C.y + SlopeOfPipe * (E1.x - 10 - C.x)};
    Z2 = {AxisX + 10, C.y + SlopeOfPipe * (AxisX + 10 - C.x)};
    Select(CentrePen);
    d.Line(Z1, Z2);
    Select(ThinPen(Red));
    d.Dots({C}, 3);
}

void CleanResult() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    UpperPart();
    d.Line(P1, E1);
    d.Line(P2, E2);
    Select(ThinPen(DarkBlue));
    LowerPart();
    d.Dots({P1}, 3);
    d.Dots({P2}, 3);
    PipeBreakLine();
    Select(ThinPen(Red));
    d.Dots({C}, 3);
    FunnelAxis();
    Select(CentrePen);
    d.Line(Z1, Z2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    d.Line(W1, W2);
    RimArrows();
    PipeArrows();
    DiameterSign({AxisX, RimY - 33});
    DiameterSign({W1.x + 5, W1.y - 70});
    JointPointLabels();
    Text8_16Page1();
}

const StepRoutine Steps[] = {GivenFunnelAndCurve, CentreAndParallel, ParallelThroughC, MinorSemiAxis, SphereAboutC,
                             OutlineTangents,     PipeOutline,       PipeAxis,         CleanResult};

}  // namespace

void Illustration8_16() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The body: 20.5 design units up to the scale 1.15, 21 above, 19.5 above 1.65.
constexpr Banded Body = SteppedHeight(20.5, 21, 21, 21, 19.5);

const TextLine Page1Title[] = {{490, 160, "Задача:"}};
const TextLine Page1Lines[] = {
    {555, 160, "к  конической  воронке"},
    {480, 180, "бункера  требуется  пристыковать"},
    {480, 200, "цилиндрическую  трубу.  Стыковка"},
    {480, 220, "выполняется  по  плоской  кривой  1 – 2."},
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
    d.LineToRightEdge(Pt{480, 285});
}
