// Illustration 7.8: the second projection of a curve on a torus.  The
// frontal view of a quarter torus carries the curve's given projection, a
// broken line 1''2''3''; its horizontal projection is found point by point,
// first the characteristic points, then intermediate ones by the torus's
// parallels, and drawn at last as three polylines, hidden below the equator.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

std::array<TorusCurvePiece, 3> TorusCurvePieces;

namespace {

// The construction in design units, drawn through one Drawing.
const View Torus(DesignUnits);

// The geometry of step 0: the generating circle's radius and centre, the
// axis, the centre of the horizontal view; the points of the curve in both
// views (FrontOf frontal, PlanOf horizontal), indexed by their numbers 1..10.
double RadiusOfGeneratingCircle, GeneratingCentreX, GeneratingCentreY, AxisX, PlanCentreX, PlanCentreY, Slope12Front,
    Slope23Front;
Pt FrontOf[11], PlanOf[11];

// The left and right points of the generating circle at the level z.
double LeftAt(double z) {
    return GeneratingCentreX - ClampedRoot(RadiusOfGeneratingCircle * RadiusOfGeneratingCircle -
                                           (z - GeneratingCentreY) * (z - GeneratingCentreY));
}
double RightAt(double z) { return 2 * GeneratingCentreX - LeftAt(z); }
// The front point of the parallel of radius rho above x.
double TorusFrontY(double rho, double x) { return PlanCentreY + ClampedRoot(rho * rho - (x - AxisX) * (x - AxisX)); }
// The points on the pieces 1''2'' and 2''3'' at the level z.
double OnOuter(double z) { return FrontOf[1].x + (z - FrontOf[1].y) / Slope12Front; }
double OnInner(double z) { return FrontOf[2].x + (z - FrontOf[2].y) / Slope23Front; }

// clang-format off
const PointLabel FrontLabels[11] = {
    {0, 0, ""},        {-15, 2, "1''"},   {-4, -18, "2''"},  {6, 3, "3''"},    {-11, -18, "4''"},
    {-11, -18, "5''"}, {-12, -17, "6''"}, {2, -17, "7''"},   {-10, -18, "8''"}, {-10, -18, "9''"},
    {2, -18, "10''"},
};
// clang-format on
// clang-format off
const PointLabel TopLabels[11] = {
    {0, 0, ""},      {-14, -18, "1'"}, {6, -16, "2'"}, {8, -8, "3'"},  {-7, 4, "4'"},  {6, -12, "5'"},
    {-32, 13, "6'"}, {0, 3, "7'"},     {6, -12, "8'"}, {-2, 3, "9'"},  {-2, 5, "10'"},
};
// clang-format on

void CurvePointLabels(int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) {
        Torus.Label(FrontOf[i], FrontLabels[i].dx, FrontLabels[i].dy, FrontLabels[i].text);
        Torus.Label(PlanOf[i], TopLabels[i].dx, TopLabels[i].dy, TopLabels[i].text);
    }
    ReleaseFont();
}
void FrontLabelsOnly(int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) Torus.Label(FrontOf[i], FrontLabels[i].dx, FrontLabels[i].dy, FrontLabels[i].text);
    ReleaseFont();
}

// The quarter of the horizontal view from the leftmost point to the front.
void LowerLeftQuarter(double r) { Torus.CircleArc(Pt{PlanCentreX, PlanCentreY}, r, 0, -UprightSlope, SecondToSecond); }

void QuarterTorusOutline() {
    Select(DashedPen(Blue));
    Torus.CircleArc(Pt{GeneratingCentreX, GeneratingCentreY}, RadiusOfGeneratingCircle, -UprightSlope, UprightSlope,
                    SecondToSecond);
    Torus.Line(FrontOf[2], FrontOf[3]);
    Select(DashDotPen(Black));
    Torus.Line(Pt{GeneratingCentreX, GeneratingCentreY - RadiusOfGeneratingCircle - 10},
               Pt{GeneratingCentreX, GeneratingCentreY + RadiusOfGeneratingCircle + 10});
    Torus.Line(Pt{GeneratingCentreX - RadiusOfGeneratingCircle - 10, GeneratingCentreY},
               Pt{AxisX + 10, GeneratingCentreY});
    LowerLeftQuarter(2 * RadiusOfGeneratingCircle);
    Select(ThickPen(DarkBlue));
    Torus.CircleArc(Pt{GeneratingCentreX, GeneratingCentreY}, RadiusOfGeneratingCircle, -UprightSlope, UprightSlope,
                    FirstToFirst);
    Torus.Path({{GeneratingCentreX, GeneratingCentreY - RadiusOfGeneratingCircle},
                {AxisX, GeneratingCentreY - RadiusOfGeneratingCircle},
                {AxisX, GeneratingCentreY + RadiusOfGeneratingCircle},
                {GeneratingCentreX, GeneratingCentreY + RadiusOfGeneratingCircle}});
    Torus.Line(FrontOf[2], FrontOf[1]);
    LowerLeftQuarter(3 * RadiusOfGeneratingCircle);
    LowerLeftQuarter(RadiusOfGeneratingCircle);
    Torus.Line(Pt{AxisX - 3 * RadiusOfGeneratingCircle, PlanCentreY},
               Pt{AxisX - RadiusOfGeneratingCircle, PlanCentreY});
    Torus.Line(Pt{AxisX, PlanCentreY + RadiusOfGeneratingCircle},
               Pt{AxisX, PlanCentreY + 3 * RadiusOfGeneratingCircle});
}

// The pair of parallels at the levels Cy + d and Cy - d with the points
// a (on 1''2'' below), b (on 1''2'' above) and c (on 2''3'' above); the
// link of the inner parallel starts at the lower or the upper level.
void TorusParallels(double d, int a, int b, int c, Pen outerLinkPen, bool innerFromBelow) {
    const double zl = GeneratingCentreY + d, zu = GeneratingCentreY - d;
    const double xl = LeftAt(zl), xr = RightAt(zl);
    const double ro = AxisX - xl, ri = AxisX - xr;
    FrontOf[a] = {OnOuter(zl), zl};
    FrontOf[b] = {OnOuter(zu), zu};
    FrontOf[c] = {OnInner(zu), zu};
    PlanOf[a] = {FrontOf[a].x, TorusFrontY(ro, FrontOf[a].x)};
    PlanOf[b] = {FrontOf[b].x, TorusFrontY(ro, FrontOf[b].x)};
    PlanOf[c] = {FrontOf[c].x, TorusFrontY(ri, FrontOf[c].x)};
    Select(outerLinkPen);
    Torus.Line(Pt{xl, zl}, Pt{xl, PlanCentreY});
    Select(ThinPen(DarkGreen));
    Torus.Line(Pt{xr, innerFromBelow ? zl : zu}, Pt{xr, PlanCentreY});
    for (int i : {a, b, c}) Torus.Line(FrontOf[i], PlanOf[i]);
    Select(ThickPen(Teal));
    Torus.Line(Pt{xl, zl}, Pt{AxisX, zl});
    Torus.Line(Pt{xl, zu}, Pt{AxisX, zu});
    LowerLeftQuarter(ro);
    LowerLeftQuarter(ri);
    Select(ThinPen(Red));
    for (int i : {a, b, c}) Torus.Dots({PlanOf[i]}, 3);
    for (int i : {a, b, c}) Torus.Dots({FrontOf[i]}, 3);
    CurvePointLabels(a, c);
}

// Each piece runs in CurveSteps equal level steps, the first one's a share
// of its height (1 / 80, the double 0.0125).
constexpr int CurveSteps = 80;
constexpr double CurveStepShare = 1.0 / CurveSteps;

// The three pieces of the horizontal projection, 81 points each: 1'-4',
// 4'-2' and 3'-2'.  Every level is taken from its index, so the last one is
// exactly the equator or the top line.
void SampleCurve() {
    const double step1 = (FrontOf[1].y - GeneratingCentreY) * CurveStepShare,
                 step2 = RadiusOfGeneratingCircle / CurveSteps;
    const Pt starts[3] = {PlanOf[1], PlanOf[4], PlanOf[3]};
    for (int piece = 0; piece < 3; ++piece) {
        TorusCurvePiece& points = TorusCurvePieces[piece];
        points[0] = starts[piece];
        for (int i = 1; i <= CurveSteps; ++i) {
            const double z = piece == 0 ? FrontOf[1].y - i * step1 : GeneratingCentreY - i * step2;
            const double x = piece == 2 ? OnInner(z) : OnOuter(z);
            const double rho = piece == 2 ? AxisX - RightAt(z) : AxisX - LeftAt(z);
            points[i] = {x, TorusFrontY(rho, x)};
        }
    }
}

void FinalMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {2, 1, 3}) Torus.Dots({FrontOf[i]}, 3);
    Torus.Dots({PlanOf[1]}, 3);
    Torus.Dots({PlanOf[2]}, 3);
    Torus.Dots({FrontOf[4]}, 3);
    Torus.Dots({PlanOf[3]}, 3);
    Torus.Dots({PlanOf[4]}, 3);
}

const TextLine Page1Lines[] = {
    {435, 20, "Построим вторую проекцию кривой, рас-"},
    {410, 40, "положенной  на  поверхности  тора."},
};
const TextLine Page2Lines[] = {
    {438, 70, "Начнём с того, что отметим характерные"},
    {411, 90, "точки кривой: её крайние точки и точку"},
    {411, 110, "смены видимости."},
    {430, 130, "Затем отметим несколько промежуточ-"},
    {411, 150, "ных точек с помощью проходящих через"},
    {411, 170, "них параллелей тора (окружностей)."},
    {438, 190, "На рисунке применён приём, делающий"},
    {411, 210, "построение более экономичным."},
};

const PageDescription Page1 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.8", Page1);
const PageDescription Page2 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.8", Page2);

}  // namespace

// The separator under the statement.
void Text7_8Page1() {
    if (!PrintPage(Page1)) return;
    Torus.LineToRightEdge(ThinPen(DarkBlue), Pt{410, 65});
}
void Text7_8Page2() { PrintPage(Page2); }

namespace {

void GivenTorusAndCurve() {
    SetCaption("    7.8  Построить  кривую  на  торе");
    RadiusOfGeneratingCircle = 90;
    GeneratingCentreX = 160;
    GeneratingCentreY = 220 - RadiusOfGeneratingCircle;
    AxisX = GeneratingCentreX + 2 * RadiusOfGeneratingCircle;
    PlanCentreX = AxisX;
    PlanCentreY = GeneratingCentreY + RadiusOfGeneratingCircle + 40;
    FrontOf[1] = {GeneratingCentreX - 0.5 * RadiusOfGeneratingCircle,
                  GeneratingCentreY + std::sqrt(RadiusOfGeneratingCircle * RadiusOfGeneratingCircle -
                                                0.25 * RadiusOfGeneratingCircle * RadiusOfGeneratingCircle)};
    FrontOf[2] = {GeneratingCentreX + 1.25 * RadiusOfGeneratingCircle, GeneratingCentreY - RadiusOfGeneratingCircle};
    FrontOf[3] = {AxisX, GeneratingCentreY};
    QuarterTorusOutline();
    Select(ThinPen(DarkBlue));
    for (int i : {2, 1, 3}) Torus.Dots({FrontOf[i]}, 3);
    SelectTextColour(BlackText);
    FrontLabelsOnly(1, 3);
    Text7_8Page1();
}

void PlansOfGivenPoints() {
    PlanOf[1] = {FrontOf[1].x, PlanCentreY};
    PlanOf[2] = {FrontOf[2].x, TorusFrontY(2 * RadiusOfGeneratingCircle, FrontOf[2].x)};
    PlanOf[3] = {AxisX, PlanCentreY + RadiusOfGeneratingCircle};
    Select(ThinPen(DarkGreen));
    Torus.Line(FrontOf[1], PlanOf[1]);
    Torus.Line(FrontOf[2], PlanOf[2]);
    Select(ThinPen(DarkBlue));
    Torus.Dots({FrontOf[1]}, 3);
    Torus.Dots({FrontOf[2]}, 3);
    Select(ThinPen(Red));
    for (int i = 1; i <= 3; ++i) Torus.Dots({PlanOf[i]}, 3);
    LabelFont(16, Times, Regular);
    for (int i = 1; i <= 3; ++i) Torus.Label(PlanOf[i], TopLabels[i].dx, TopLabels[i].dy, TopLabels[i].text);
    ReleaseFont();
    Text7_8Page2();
}

void PointOnTheOutline() {
    Slope12Front = (FrontOf[2].y - FrontOf[1].y) / (FrontOf[2].x - FrontOf[1].x);
    Slope23Front = (FrontOf[2].y - GeneratingCentreY) / (FrontOf[2].x - AxisX);
    FrontOf[4] = {OnOuter(GeneratingCentreY), GeneratingCentreY};
    PlanOf[4] = {FrontOf[4].x, TorusFrontY(3 * RadiusOfGeneratingCircle, FrontOf[4].x)};
    Select(ThinPen(DarkGreen));
    Torus.Line(FrontOf[4], PlanOf[4]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Torus.Dots({PlanOf[4]}, 3);
    Torus.Dots({FrontOf[4]}, 3);
    CurvePointLabels(4, 4);
}

void PointsOnFirstParallel() {
    TorusParallels(0.45 * RadiusOfGeneratingCircle, 5, 6, 7, ThinPen(DarkGreen), false);
    Select(ThinPen(Black));
    Torus.Path({PlanOf[6], PlanOf[6] + Pt{-20, 30}, PlanOf[6] + Pt{-40, 30}});
}

void PointsOnSecondParallel() { TorusParallels(0.75 * RadiusOfGeneratingCircle, 8, 9, 10, ThinPen(Green), true); }

void CurveInPlan() {
    SampleCurve();
    Select(DashedPen(Red));
    Torus.PointPath(TorusCurvePieces[0]);
    Select(ThickPen(Red));
    Torus.PointPath(TorusCurvePieces[1]);
    Torus.PointPath(TorusCurvePieces[2]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i <= 3; ++i) Torus.Dots({PlanOf[i]}, 3);
}

void Answer() {
    ClearScreen();
    QuarterTorusOutline();
    Select(DashedPen(Blue));
    Torus.PointPath(TorusCurvePieces[0]);
    Select(ThickPen(DarkBlue));
    Torus.PointPath(TorusCurvePieces[1]);
    Torus.PointPath(TorusCurvePieces[2]);
    FinalMarks();
    CurvePointLabels(1, 4);
    Text7_8Page1();
    Text7_8Page2();
}

const StepRoutine Steps[] = {GivenTorusAndCurve,
                             PlansOfGivenPoints,
                             PointOnTheOutline,
                             PointsOnFirstParallel,
                             PointsOnSecondParallel,
                             CurveInPlan,
                             Answer};

}  // namespace

void Illustration7_8() { RunStep(Steps); }
