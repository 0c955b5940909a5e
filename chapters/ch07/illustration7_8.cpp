// Illustration 7.8: the second projection of a curve on a torus.  The
// frontal view of a quarter torus carries the curve's given projection, a
// broken line 1''2''3''; its horizontal projection is found point by point,
// first the characteristic points, then intermediate ones by the torus's
// parallels, and drawn at last as three polylines, hidden below the equator.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction in design units: the curve's points in space, x across,
// y the plan's, z the front's, seen through the front and the plan; free
// points through Torus.
const View Torus(DesignUnits);

// The generating circle's radius and centre (its lowest point on the base
// line at 220), the axis two radii to its right, the centre of the
// horizontal view a gap of 40 below the base line.
constexpr double RadiusOfGeneratingCircle = 90, BaseLineY = 220, PlanGap = 40;
constexpr double GeneratingCentreX = 160, GeneratingCentreY = BaseLineY - RadiusOfGeneratingCircle;
constexpr double AxisX = GeneratingCentreX + 2 * RadiusOfGeneratingCircle, PlanCentreX = AxisX,
                 PlanCentreY = GeneratingCentreY + RadiusOfGeneratingCircle + PlanGap;
// The given 1'' lies on the generating circle half a radius left of its
// centre, below it; 2'' on the top line 1.25 radii right of the centre; 3''
// on the axis at the equator.  The parallels of 5, 6, 7 and of 8, 9, 10 lie
// 0.45 and 0.75 of the radius above and below the equator.
constexpr double Point1Share = 0.5, Point2Share = 1.25, FirstParallelShare = 0.45, SecondParallelShare = 0.75;
// The centre lines of the generating circle run this far past it; the
// leader from 6' bends down-left to its name at these offsets.
constexpr double AxisOverhang = 10;
constexpr Pt LeaderBendOf6 = {-20, 30}, LeaderEndOf6 = {-40, 30};

// The left and right points of the generating circle at the level z.
double LeftAt(double z) { return GeneratingCentreX - HalfChordAt(RadiusOfGeneratingCircle, z - GeneratingCentreY); }
double RightAt(double z) { return 2 * GeneratingCentreX - LeftAt(z); }
// The front point of the parallel of radius rho above x.
double TorusFrontY(double rho, double x) { return PlanCentreY + HalfChordAt(rho, x - AxisX); }

// The given points 1, 2 and 3 in space, and the slopes of 1''2'' and
// 2''3''.
const Pt3 Given1 = {GeneratingCentreX - Point1Share * RadiusOfGeneratingCircle, PlanCentreY,
                    GeneratingCentreY + HalfChordAt(RadiusOfGeneratingCircle, Point1Share* RadiusOfGeneratingCircle)};
constexpr double Given2X = GeneratingCentreX + Point2Share * RadiusOfGeneratingCircle;
const Pt3 Given2 = {Given2X, TorusFrontY(2 * RadiusOfGeneratingCircle, Given2X),
                    GeneratingCentreY - RadiusOfGeneratingCircle};
constexpr Pt3 Given3 = {AxisX, PlanCentreY + RadiusOfGeneratingCircle, GeneratingCentreY};
const double Slope12Front = Slope({Given1.x, Given1.z}, {Given2.x, Given2.z});
const double Slope23Front = Slope({Given3.x, Given3.z}, {Given2.x, Given2.z});
// The points on the pieces 1''2'' and 2''3'' at the level z.
double OnOuter(double z) { return PointAtY({Given1.x, Given1.z}, Slope12Front, z).x; }
double OnInner(double z) { return PointAtY({Given2.x, Given2.z}, Slope23Front, z).x; }
// The curve's point at the level z on 1''2'' (its parallel of radius rho
// about the axis) or on 2''3''.
Pt3 OuterAt(double z, double rho) {
    const double x = OnOuter(z);
    return {x, TorusFrontY(rho, x), z};
}
Pt3 InnerAt(double z, double rho) {
    const double x = OnInner(z);
    return {x, TorusFrontY(rho, x), z};
}
// 4 where 1''2'' crosses the equator, on the outline of the plan.
const Pt3 Point4At = OuterAt(GeneratingCentreY, 3 * RadiusOfGeneratingCircle);

// The points of the curve, by their numbers: 1, 2, 3 given, 4 on the
// outline, 5 to 10 on the parallels; then the horizontal projection's
// three pieces, each sampled in CurveSteps equal level steps: 1'-4'
// (hidden, below the equator), 4'-2' and 3'-2'.
enum : int { Point1, Point2, Point3, Point4, Point5, Point6, Point7, Point8, Point9, Point10, PointCount };
constexpr int CurveSteps = 80;
constexpr double CurveStepShare = 1.0 / CurveSteps;
constexpr PointFamily HiddenPiece{PointCount, CurveSteps + 1}, OuterPiece{HiddenPiece.End(), CurveSteps + 1},
    InnerPiece{OuterPiece.End(), CurveSteps + 1};
constexpr PointFamily CurvePieces[] = {HiddenPiece, OuterPiece, InnerPiece};
PointTable<InnerPiece.End()> P;
const View Front(DesignUnits, P, Projection::Front), Plan(DesignUnits, P, Projection::Plan);

// The parallels at the levels Cy + d and Cy - d: the point a on 1''2''
// below, b on 1''2'' above and c on 2''3'' above.
void SetParallels(double d, int a, int b, int c) {
    const double zl = GeneratingCentreY + d, zu = GeneratingCentreY - d;
    const double ro = AxisX - LeftAt(zl), ri = AxisX - RightAt(zl);
    P[a] = OuterAt(zl, ro);
    P[b] = OuterAt(zu, ro);
    P[c] = InnerAt(zu, ri);
}

void Construct() {
    P[Point1] = Given1;
    P[Point2] = Given2;
    P[Point3] = Given3;
    P[Point4] = Point4At;
    SetParallels(FirstParallelShare * RadiusOfGeneratingCircle, Point5, Point6, Point7);
    SetParallels(SecondParallelShare * RadiusOfGeneratingCircle, Point8, Point9, Point10);
    // Each piece from its first point level by level, each level taken
    // from its index, so that the last is exactly the equator (1'-4') or the
    // top line (4'-2', 3'-2'); 1'-4''s level step a share of its height.
    const double hiddenStep = (Given1.z - GeneratingCentreY) * CurveStepShare,
                 upperStep = RadiusOfGeneratingCircle / CurveSteps;
    for (int i = 0; i <= CurveSteps; ++i) {
        const double zHidden = Given1.z - i * hiddenStep, z = GeneratingCentreY - i * upperStep;
        P[HiddenPiece(i)] = OuterAt(zHidden, AxisX - LeftAt(zHidden));
        P[OuterPiece(i)] = OuterAt(z, AxisX - LeftAt(z));
        P[InnerPiece(i)] = InnerAt(z, AxisX - RightAt(z));
    }
    P[HiddenPiece(0)] = Given1;
    P[OuterPiece(0)] = Point4At;
    P[InnerPiece(0)] = Given3;
}

// clang-format off
const PointLabel FrontLabels[PointCount] = {
    {-15, 2, "1''"},   {-4, -18, "2''"},  {6, 3, "3''"},    {-11, -18, "4''"},
    {-11, -18, "5''"}, {-12, -17, "6''"}, {2, -17, "7''"},   {-10, -18, "8''"}, {-10, -18, "9''"},
    {2, -18, "10''"},
};
// clang-format on
// clang-format off
const PointLabel TopLabels[PointCount] = {
    {-14, -18, "1'"}, {6, -16, "2'"}, {8, -8, "3'"},  {-7, 4, "4'"},  {6, -12, "5'"},
    {-32, 13, "6'"}, {0, 3, "7'"},     {6, -12, "8'"}, {-2, 3, "9'"},  {-2, 5, "10'"},
};
// clang-format on

// The names of the points from..to in the front and the plan, or in one
// view alone.
void NameInView(const View& view, const PointLabel (&labels)[PointCount], int i) {
    view.Label(view.Stored(i), labels[i].dx, labels[i].dy, labels[i].text);
}
void CurvePointLabels(int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) {
        NameInView(Front, FrontLabels, i);
        NameInView(Plan, TopLabels, i);
    }
    ReleaseFont();
}
void LabelsInOneView(const View& view, const PointLabel (&labels)[PointCount], int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) NameInView(view, labels, i);
    ReleaseFont();
}

// The quarter of the horizontal view from the leftmost point to the front.
void LowerLeftQuarter(double r) { Torus.Arc(Pt{PlanCentreX, PlanCentreY}, r, 0, -UprightSlope, SecondToSecond); }

void QuarterTorusOutline() {
    Select(DashedPen(Blue));
    Torus.Arc(Pt{GeneratingCentreX, GeneratingCentreY}, RadiusOfGeneratingCircle, -UprightSlope, UprightSlope,
              SecondToSecond);
    Front.Line(Point2, Point3);
    Select(DashDotPen(Black));
    Torus.Line(Pt{GeneratingCentreX, GeneratingCentreY - RadiusOfGeneratingCircle - AxisOverhang},
               Pt{GeneratingCentreX, GeneratingCentreY + RadiusOfGeneratingCircle + AxisOverhang});
    Torus.Line(Pt{GeneratingCentreX - RadiusOfGeneratingCircle - AxisOverhang, GeneratingCentreY},
               Pt{AxisX + AxisOverhang, GeneratingCentreY});
    LowerLeftQuarter(2 * RadiusOfGeneratingCircle);
    Select(ThickPen(DarkBlue));
    Torus.Arc(Pt{GeneratingCentreX, GeneratingCentreY}, RadiusOfGeneratingCircle, -UprightSlope, UprightSlope,
              FirstToFirst);
    Torus.Path({{GeneratingCentreX, GeneratingCentreY - RadiusOfGeneratingCircle},
                {AxisX, GeneratingCentreY - RadiusOfGeneratingCircle},
                {AxisX, GeneratingCentreY + RadiusOfGeneratingCircle},
                {GeneratingCentreX, GeneratingCentreY + RadiusOfGeneratingCircle}});
    Front.Line(Point2, Point1);
    LowerLeftQuarter(3 * RadiusOfGeneratingCircle);
    LowerLeftQuarter(RadiusOfGeneratingCircle);
    Torus.Line(Pt{AxisX - 3 * RadiusOfGeneratingCircle, PlanCentreY},
               Pt{AxisX - RadiusOfGeneratingCircle, PlanCentreY});
    Torus.Line(Pt{AxisX, PlanCentreY + RadiusOfGeneratingCircle},
               Pt{AxisX, PlanCentreY + 3 * RadiusOfGeneratingCircle});
}

// The link from a point's front to its plan.
constexpr Pen LinkPen = ThinPen(DarkGreen);
void Link(int i) { LineBetweenViews(LinkPen, Front, i, Plan, i); }

// The pair of parallels at the levels Cy + d and Cy - d with the points
// a (on 1''2'' below), b (on 1''2'' above) and c (on 2''3'' above); the
// link of the inner parallel starts at the lower or the upper level.
void TorusParallels(double d, int a, int b, int c, Pen outerLinkPen, bool innerFromBelow) {
    const double zl = GeneratingCentreY + d, zu = GeneratingCentreY - d;
    const double xl = LeftAt(zl), xr = RightAt(zl);
    const double ro = AxisX - xl, ri = AxisX - xr;
    Torus.Line(outerLinkPen, Pt{xl, zl}, Pt{xl, PlanCentreY});
    Torus.Line(LinkPen, Pt{xr, innerFromBelow ? zl : zu}, Pt{xr, PlanCentreY});
    for (int i : {a, b, c}) Link(i);
    Select(ThickPen(Teal));
    Torus.Line(Pt{xl, zl}, Pt{AxisX, zl});
    Torus.Line(Pt{xl, zu}, Pt{AxisX, zu});
    LowerLeftQuarter(ro);
    LowerLeftQuarter(ri);
    Select(ThinPen(Red));
    Plan.Dots({a, b, c}, 3);
    Front.Dots({a, b, c}, 3);
    CurvePointLabels(a, c);
}

// The horizontal projection through its samples, the piece below the
// equator in the hidden pen.
void CurveThroughSamples(Pen hidden, Pen seen) {
    Select(hidden);
    Plan.Path(HiddenPiece);
    Select(seen);
    Plan.Path(OuterPiece);
    Plan.Path(InnerPiece);
}

void FinalMarks() {
    Front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point2, Point1, Point3}, 3);
    Plan.Dots({Point1, Point2}, 3);
    Front.Dots({Point4}, 3);
    Plan.Dots({Point3, Point4}, 3);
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


Pt TorusCurvePoint(int piece, int i) { return Plan.Stored(CurvePieces[piece](i)); }

// The separator under the statement.
void Text7_8Page1() {
    if (!PrintPage(Page1)) return;
    Torus.Line(ThinPen(DarkBlue), Pt{410, 65}, WindowEdge::Right);
}
void Text7_8Page2() { PrintPage(Page2); }

namespace {

void GivenTorusAndCurve() {
    Construct();
    SetCaption("    7.8  Построить  кривую  на  торе");
    QuarterTorusOutline();
    Select(ThinPen(DarkBlue));
    Front.Dots({Point2, Point1, Point3}, 3);
    SelectTextColour(BlackText);
    LabelsInOneView(Front, FrontLabels, Point1, Point3);
    Text7_8Page1();
}

void PlansOfGivenPoints() {
    Link(Point1);
    Link(Point2);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point1, Point2}, 3);
    Select(ThinPen(Red));
    Plan.Dots({Point1, Point2, Point3}, 3);
    LabelsInOneView(Plan, TopLabels, Point1, Point3);
    Text7_8Page2();
}

void PointOnTheOutline() {
    Link(Point4);
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {Point4}, 3);
    Front.Dots({Point4}, 3);
    CurvePointLabels(Point4, Point4);
}

void PointsOnFirstParallel() {
    TorusParallels(FirstParallelShare * RadiusOfGeneratingCircle, Point5, Point6, Point7, LinkPen, false);
    Select(ThinPen(Black));
    const Pt p6 = Plan.Stored(Point6);
    Torus.Path({p6, p6 + LeaderBendOf6, p6 + LeaderEndOf6});
}

void PointsOnSecondParallel() {
    TorusParallels(SecondParallelShare * RadiusOfGeneratingCircle, Point8, Point9, Point10, ThinPen(Green), true);
}

void CurveInPlan() {
    CurveThroughSamples(DashedPen(Red), ThickPen(Red));
    Plan.Dots(ThinPen(Red), ColorBrush(White), {Point1, Point2, Point3}, 3);
}

void Answer() {
    ClearScreen();
    QuarterTorusOutline();
    CurveThroughSamples(DashedPen(Blue), ThickPen(DarkBlue));
    FinalMarks();
    CurvePointLabels(Point1, Point4);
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
