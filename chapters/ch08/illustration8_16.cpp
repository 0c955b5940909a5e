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

// The givens: the funnel's axis, its rim's height and ends, its apex K;
// the joint's ends 1 and 2 on its generators, shares of the way from the
// rim's ends to K; the pipe cut off at PipeEndX; the point P where the
// sphere is named, at PDegrees on it.
constexpr double AxisX = 310, RimY = 50, ApexY = 500, RimLeftX = 90, RimRightX = 530;
constexpr double ShareOf1FromRim = 0.25, ShareOf2FromRim = 0.78;
constexpr double PipeEndX = 40, PDegrees = 40;
// The dimensions: the rim's extension lines run RimExtension above it, its
// dimension line RimDimensionAbove; the pipe's dimension line crosses it
// PipeDimensionAlong from its cut end; the signs of the diameters; the
// centre lines' overhangs.
constexpr double RimExtension = 25, RimDimensionAbove = 22, RimSignAbove = 33, PipeDimensionAlong = 20;
constexpr Pt PipeSignFromW1 = {5, -70};
constexpr double AxisOverhang = 10;

// The points of the funnel, the pipe and the curve of their joint, in the
// front: the apex K, the rim's ends, the joint's ends 1 and 2 and its centre
// C, the parallel D1 D2 through C, N over C on the folded half parallel, P
// on the sphere, the outline's tangent points T1 and T2 and its cut ends E1
// and E2, the pipe's dimension W1 W2 and its axis Z1 Z2.
enum : int { K, RimL, RimR, P1, P2, C, D1, D2, N, P, T1, T2, E1, E2, W1, W2, Z1, Z2, PointCount };
PointTable<PointCount> Points;
const View d(DesignUnits, Points, Projection::Plan);

// The parallel through C, the sphere's radius R1 (the minor semi-axis) and
// the pipe's slope.
double RadiusOfParallelThroughC() { return Points[D1].x - AxisX; }
double R1() { return HalfChordAt(RadiusOfParallelThroughC(), Points[C].x - AxisX); }
double SlopeOfPipe() { return d.Slope(P1, T1); }

void Construct() {
    Points[K] = {AxisX, ApexY};
    Points[RimL] = {RimLeftX, RimY};
    Points[RimR] = {RimRightX, RimY};
    const Pt k = d.Stored(K);
    d.PointAt(P1, RimL, K, ShareOf1FromRim);
    d.PointAt(P2, RimR, K, ShareOf2FromRim);
    d.Midpoint(C, P1, P2);
    const Pt c = d.Stored(C);
    const Pt onRimLine = Meet(k, d.Slope(K, RimR), c, 0);
    Points[D1] = {onRimLine.x, c.y};
    d.Set(D2, MirrorInUpright(d.Stored(D1), AxisX));
    const double r1 = R1(), a = Radians(PDegrees);
    Points[N] = {c.x, RimY + r1};
    Points[P] = {c.x - r1 * std::cos(a), c.y + r1 * std::sin(a)};
    const Pt p1 = d.Stored(P1), p2 = d.Stored(P2);
    d.Set(T1, CircleTangentsFromPoint(c, r1, p1).a);
    d.Set(T2, CircleTangentsFromPoint(c, r1, p2).b);
    const double k1 = SlopeOfPipe();
    d.Set(E1, PointAtX(p1, k1, PipeEndX));
    d.Set(E2, PointAtX(p2, k1, PipeEndX));
    Points[W1] = {PipeEndX + PipeDimensionAlong, Points[E2].y + PipeDimensionAlong * k1};
    d.Set(W2, Meet(d.Stored(E1), k1, d.Stored(W1), -1 / k1));
    const double z1 = PipeEndX - AxisOverhang, z2 = AxisX + AxisOverhang;
    d.Set(Z1, PointAtX(c, k1, z1));
    d.Set(Z2, PointAtX(c, k1, z2));
}


// An arrowhead 9 units long at the tip, across the slope k, on the given
// side; the sign of a diameter, 6 units in radius, about its centre, its
// stroke down to the right and a quarter of the radius past the circle at
// each end.
constexpr double DiameterSignRadius = 6, DiameterStrokeOverhang = DiameterSignRadius / 4;
void ArrowHead(Pt tip, double k, View::ArrowHeadSide side) { d.ArrowHead(tip, k, 9, side, View::WholeHead); }
void DiameterSign(Pt centre) {
    d.DiameterSign(centre, DiameterSignRadius, SlopeVector(1, DiameterSignRadius + DiameterStrokeOverhang));
}

void UpperPart() { d.Path({P2, RimR, RimL, P1, P2}); }
void LowerPart() { d.Path({P1, K, P2}); }
void FunnelAxis() { d.Line(CentrePen, Pt{AxisX, RimY - AxisOverhang}, Pt{AxisX, ApexY + AxisOverhang}); }

void RimDimensionLines() {
    d.Line(Pt{RimLeftX, RimY}, Pt{RimLeftX, RimY - RimExtension});
    d.Line(Pt{RimRightX, RimY}, Pt{RimRightX, RimY - RimExtension});
    d.Line(Pt{RimLeftX, RimY - RimDimensionAbove}, Pt{RimRightX, RimY - RimDimensionAbove});
}
void RimArrows() {
    ArrowHead({RimRightX, RimY - RimDimensionAbove}, 0.01, View::BackTowardsSmallerX);
    ArrowHead({RimLeftX, RimY - RimDimensionAbove}, 0.01, View::BackTowardsLargerX);
}
void RimDimension() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    RimArrows();
    DiameterSign({AxisX, RimY - RimSignAbove});
}
void PipeArrows() {
    const double k = SlopeOfPipe();
    ArrowHead(d.Stored(W1), -1 / k, View::BackTowardsLargerX);
    ArrowHead(d.Stored(W2), -1 / k, View::BackTowardsSmallerX);
}

void PipeBreakLine() {
    const Pt e1 = d.Stored(E1), e2 = d.Stored(E2);
    const double h = e2.y - e1.y;
    const Pt corners[7] = {e1,
                           {e1.x - 8, e1.y + 0.15 * h},
                           {e1.x - 14, e1.y + 0.25 * h},
                           {e1.x - 8, e1.y + 0.5 * h},
                           {e1.x, e1.y + 0.75 * h},
                           {e1.x + 8, e1.y + 0.85 * h},
                           {e1.x, e2.y}};
    d.Bezier(corners, 7);
}

void JointPointLabels() {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {TableLabel{P1, 2, -20, "1''"}, {P2, -7, -27, "2''"}});
}

}  // namespace

namespace {

void GivenFunnelAndCurve() {
    SetCaption("    8.16  Конус  и  цилиндр");
    Construct();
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
    d.Line(ThickPen(Red), D1, D2);
    d.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    d.Labels(19, Times, Italic, {TableLabel{C, 5, -20, "C''"}});
    Text8_16Page2();
}

// The name of the sphere's radius, R₁, at the point plus its offset: its
// index a unit after the R's ink and eight units below it.
void RadiusR1(Pt at, double dx, double dy) {
    d.SetLabelAbout(at, dx, dy,
                    {{LabelRunFont(19, Times, Italic), 0, "R"}, {LabelRunFont(15, Times, Regular), 1, "1", 8}});
}

void ParallelThroughC() {
    d.Line(ThinPen(DarkGreen), d.Stored(D1), Pt{Points[D1].x, RimY});
    Select(ThickPen(Red));
    d.Arc(Pt{AxisX, RimY}, RadiusOfParallelThroughC(), 0, 0, SecondToFirst);
    d.Labels(19, Times, Italic, {FreeLabel{{AxisX, RimY}, 52, 65, "R"}});
}

void MinorSemiAxis() {
    d.Line(ThinPen(DarkGreen), C, N);
    d.Line(ThickPen(Red), d.Stored(N), Pt{Points[C].x, RimY});
    Select(ThinPen(Red));
    d.Dots({C}, 3);
    RadiusR1(Pt{Points[C].x, RimY}, 6, 30);
}

void SphereAboutC() {
    const Pt p = d.Stored(P);
    Select(ThickPen(Red));
    d.Circle(d.Stored(C), R1());
    Select(ThinPen(Black));
    d.Path({p, {p.x - 25, p.y + 60}, {p.x - 107, p.y + 60}});
    d.Labels(19, Times, Italic, {TableLabel{P, -100, 35, "Сфера"}});
    RadiusR1(p, -45, 35);
}

void OutlineTangents() {
    Select(ThickPen(DarkBlue));
    d.Line(P1, T1);
    d.Line(P2, T2);
    Select(ThinPen(DarkBlue));
    d.Dots({P1}, 3);
    d.Dots({P2}, 3);
}

void PipeOutline() {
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
    DiameterSign(d.Stored(W1) + PipeSignFromW1);
}

void PipeAxis() {
    d.Line(CentrePen, Z1, Z2);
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
    d.Line(CentrePen, Z1, Z2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RimDimensionLines();
    d.Line(W1, W2);
    RimArrows();
    PipeArrows();
    DiameterSign({AxisX, RimY - RimSignAbove});
    DiameterSign(d.Stored(W1) + PipeSignFromW1);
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
constexpr Banded Body = Height15Scaled(20.5, 21, 21, 21, 19.5);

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
    d.Line(Pt{480, 285}, WindowEdge::Right);
}
