// Illustration 3.14: where a line meets a surface of revolution with a
// vertical axis, in three problems on one layout.  The cylinder is
// horizontally projecting, so the points are read off its circle at once;
// for the truncated cone and the sphere the line is made horizontal and the
// horizontal plane through it cuts a circle whose radius comes from the
// frontal outline.  Each problem ends with the visibility of the line.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_14 {
double CentreX = 0, PlanCentreY = 0, Radius = 0, SectionRadius = 0;
}  // namespace ill3_14
using namespace ill3_14;

namespace {

// The sphere's front-view centre (step 12); the cone's top radius (design
// units) and its outline's corners on the axis and the top (step 5); the
// plan and front view of the line a.
double SphereFrontY, TopRadius, BaseLeftX, BaseRightX, TopRightX, TopLeftX, APlanSlope, AFrontSlope;
// The height of the top of the cylinder and of the truncated cone in the
// frontal view (their bases stand on the axis at OriginY), set at step 0.
double SolidTopY;

// The point table: the ends P and Q of the line a, kept by all three
// problems, then the constructed points of each problem.
enum : int { P = 1, Q = 2 };
// The cylinder: A and B where a meets it, and ContourPoint where a''
// passes behind the left contour generator.
namespace CylinderScene {
enum : int { A = 3, B, ContourPoint };
}
// The cone and the sphere: the point 1 where the horizontal plane through
// a cuts the left outline (1'') and the axis plane (1'), A and B where a
// meets the surface, and Equator1, Equator2 where a' crosses the sphere's
// equator.
namespace SolidScene {
enum : int { Point1 = 3, A, B, Equator1, Equator2 };
}

void SurfaceAxis() {
    Select(CentrePen);
    DrawLine(CentreX, OriginY + 10 * ScaleY, CentreX, SolidTopY - 10 * ScaleY);
}
// Centre lines reaching 10 units beyond the circle of radius Radius.
void CentreLinesAt(double cy) {
    const double r = Radius + 10;
    Select(CentrePen);
    DrawLine(CentreX - r * ScaleX, cy, CentreX + r * ScaleX, cy);
    DrawLine(CentreX, cy - r * ScaleY, CentreX, cy + r * ScaleY);
}

void LineNameLabels(double dy) {
    Labels(21, Times, Italic, {{tx[P], tz[P], 20, dy, "a''"}, {tx[P], ty[P], 20, 27, "a'"}});
}

// The two points of a cut of a' as points first and first + 1, their
// frontal projections on a''.
void StoreCuts(int first, const Crossings& onA) {
    tx[first] = onA.a.x;
    ty[first] = onA.a.y;
    tx[first + 1] = onA.b.x;
    ty[first + 1] = onA.b.y;
    const double k = Slope(tx[P], tz[P], tx[Q], tz[Q]);
    tz[first] = tz[P] + (tx[first] - tx[P]) * k;
    tz[first + 1] = tz[P] + (tx[first + 1] - tx[P]) * k;
}

// A point on the circle about the centre of the horizontal views: a' cut
// with the circle of radius r gives points first and first + 1, whose
// frontal projections lie on a''.
void CutLineWithCircle(int first, double r) {
    StoreCuts(first, IntersectLineCircle({CentreX, PlanCentreY}, r, {tx[P], ty[P]}, APlanSlope));
}

// The same with the ellipse of semi-axes a across and b down (the point of
// smaller y first, which on a' is also the one of smaller x).
void CutLineWithEllipse(int first, double a, double b) {
    StoreCuts(first, IntersectLineEllipse(CentreX, PlanCentreY, a, b, tx[P], ty[P], APlanSlope));
}

// The horizontal views of the cylinder and the cone take their widths in
// ScaleX, like the frontal outlines above them, and their depths in ScaleY:
// circles on a 4:3 window, ellipses on a wider one, where a circle would
// come out narrower than the outline and the cone's section as wide as its
// base.
double DepthFactor() { return static_cast<double>(ScaleY) / ScaleX; }
void CylinderBase() { EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleX, Radius * ScaleY); }
void ConeSection() { EllipseOutline({CentreX, PlanCentreY}, SectionRadius, SectionRadius * DepthFactor()); }

void FourMarks(int a, int b) {
    Dot(tx[a], ty[a]);
    Dot(tx[b], ty[b]);
    Dot(tx[a], tz[a]);
    Dot(tx[b], tz[b]);
}

void ConeOutline() {
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleX, Radius * ScaleY);
    EllipseOutline({CentreX, PlanCentreY}, TopRadius * ScaleX, TopRadius * ScaleY);
    Path({{BaseLeftX, OriginY},
          {BaseRightX, OriginY},
          {TopRightX, SolidTopY},
          {TopLeftX, SolidTopY},
          {BaseLeftX, OriginY}});
}
void SphereOutline() {
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleY);
    EllipseOutline({CentreX, SphereFrontY}, Radius * ScaleY);
}

// The visible pieces of a'' on the cone and the sphere: from P'' to 1'' and
// from Q'' to B''.
void VisibleFrontalPieces() {
    using namespace SolidScene;
    Select(OutlinePen);
    FrontalSegment(P, Point1);
    FrontalSegment(Q, B);
}

// clang-format off
const TextLine Page1Lines[] = {
    {470, 30, "Горизонтальные проекции точек встречи"},
    {450, 50, "прямой с поверхностью цилиндра вращения"},
    {448, 70, "получаем  сразу,  так как цилиндр занимает"},
    {450, 90, "горизонтально-проецирующее положение."},
    {478, 110, "Фронтальные проекции  упомянутых то-"},
    {450, 130, "чек  встречи  получаем  линиями связи."},
    {478, 160, "Видимость прямой на плоскостях проек-"},
    {448, 180, "ций зависит от того, представляет ли собой "},
    {448, 200, "цилиндр твёрдое тело или тонкую оболочку."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {480, 30, "Для горизонтальной  прямой её пересе-"},    {449, 50, "чение с поверхностью конуса вращения по-"},
    {482, 90, "Фронтальные проекции точек  пересече-"},    {450, 110, "ния  получаем  линиями  связи."},
    {478, 140, "Видимость прямой на плоскостях проек-"},   {448, 160, "ций зависит от того, представляет ли собой"},
    {450, 180, "конус твёрдое тело или тонкую оболочку."},
};
// The plane's П with its index after it and the full stop after the index.
// clang-format off
const SetLine Page2SetLines[] = {
    {448, 448, 70, BlackText, {{RunFont::Body, 0, "лучаем  сразу  на  плоскости  П"},
                               {SetFont(FixedHeight(14), Times, Regular), 1, "1", 10}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const TextLine Page3Lines[] = {
    {480, 30, "Для горизонтальной (или фронтальной)"},
    {450, 50, "прямой её пересечение с поверхностью сфе-"},
    {451, 70, "ры определяется сразу на одной из плоскос-"},
    {450, 90, "тей  проекций."},
};

// The pages are shifted by -10 * ScaleX (the float product, truncated)
// above 1.65.
constexpr ShiftRule PageShift = {.v165 = -10, .floatProduct = true, .whole = true};
const PageDescription Page1 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.14", Page1);
const PageDescription Page2 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("3.14", Page2);
const PageDescription Page3 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.14", Page3);

}  // namespace

void Text3_14Page1() { PrintPage(Page1); }

void Text3_14Page2() { PrintPage(Page2); }

void Text3_14Page3() { PrintPage(Page3); }

namespace {

// ------------------------------------------------------- the cylinder
void GivenCylinder() {
    using namespace CylinderScene;
    SetCaption("    3.14  Пересечение  прямой  с  цилиндром,  конусом,  сферой");
    OriginX = 450 * ScaleX;
    OriginY = 290 * ScaleY;
    SolidTopY = 40 * ScaleY;
    CentreX = 220 * ScaleX;
    PlanCentreY = OriginY + 140 * ScaleY;
    Radius = 105;
    tx[P] = 30 * ScaleX;
    tz[P] = 230 * ScaleY;
    ty[P] = 310 * ScaleY;
    tx[Q] = 380 * ScaleX;
    tz[Q] = 110 * ScaleY;
    ty[Q] = 550 * ScaleY;
    ProjectionAxis(OriginX, AxisPen);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    Select(OutlinePen);
    CylinderBase();
    Path({{CentreX - Radius * ScaleX, OriginY},
          {CentreX - Radius * ScaleX, SolidTopY},
          {CentreX + Radius * ScaleX, SolidTopY},
          {CentreX + Radius * ScaleX, OriginY},
          {CentreX - Radius * ScaleX, OriginY}});
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    SelectTextColour(BlackText);
    LineNameLabels(-30);
    Text3_14Page1();
}

void PointsOnCylinderInPlan() {
    using namespace CylinderScene;
    APlanSlope = Slope(tx[P], ty[P], tx[Q], ty[Q]);
    AFrontSlope = Slope(tx[P], tz[P], tx[Q], tz[Q]);
    CutLineWithEllipse(A, Radius * ScaleX, Radius * ScaleY);
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A]);
    Dot(tx[B], ty[B]);
    Labels(19, Times, Italic, {{tx[A], ty[A], -24, -4, "A'"}, {tx[B], ty[B], -7, 8, "B'"}});
}

void PointsOnCylinderInFront() {
    using namespace CylinderScene;
    Select(EmeraldPen);
    DrawLine(tx[A], ty[A], tx[A], tz[A]);
    DrawLine(tx[B], ty[B], tx[B], tz[B]);
    Select(PointPen);
    FourMarks(A, B);
    Labels(19, Times, Italic, {{tx[A], tz[A], -4, -22, "A''"}, {tx[B], tz[B], -4, -22, "B''"}});
}

void VisibilityOnCylinderInFront() {
    using namespace CylinderScene;
    tx[ContourPoint] = CentreX - Radius * ScaleX;
    tz[ContourPoint] = tz[P] + (tx[ContourPoint] - tx[P]) * AFrontSlope;
    Select(ErasePen);
    FrontalSegment(P, Q);
    Select(OutlinePen);
    FrontalSegment(P, ContourPoint);
    FrontalSegment(B, Q);
    Select(HiddenPen);
    FrontalSegment(ContourPoint, B);
    Select(PointPen);
    Dot(tx[A], tz[A]);
    Dot(tx[B], tz[B]);
}

void VisibilityOnCylinderInPlan() {
    using namespace CylinderScene;
    Select(ErasePen);
    HorizontalSegment(P, Q);
    Select(OutlinePen);
    HorizontalSegment(P, A);
    HorizontalSegment(B, Q);
    Select(HiddenPen);
    HorizontalSegment(A, B);
    Select(PointPen);
    Dot(tx[A], ty[A]);
    Dot(tx[B], ty[B]);
}

// ------------------------------------------------------------ the cone
void GivenCone() {
    using namespace SolidScene;
    Radius += 15;
    TopRadius = 30;
    BaseLeftX = CentreX - Radius * ScaleX;
    BaseRightX = CentreX + Radius * ScaleX;
    TopRightX = CentreX + TopRadius * ScaleX;
    TopLeftX = CentreX - TopRadius * ScaleX;
    tz[P] = tz[P] - 20 * ScaleY;
    tz[Q] = tz[P];
    APlanSlope = Slope(tx[P], ty[P], tx[Q], ty[Q]);
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    ConeOutline();
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-22);
    Text3_14Page2();
}

void ConeOutlineMeetsLevelPlane() {
    using namespace SolidScene;
    const double generatorSlope = (SolidTopY - OriginY) / (TopLeftX - BaseLeftX);
    tx[Point1] = BaseLeftX + (tz[P] - OriginY) / generatorSlope;
    tz[Point1] = tz[P];
    ty[Point1] = PlanCentreY;
    Select(PointPen);
    Dot(tx[Point1], tz[Point1]);
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], -15, -18, "1''"}});
}

void PlanOfPointOne() {
    using namespace SolidScene;
    SectionRadius = CentreX - tx[Point1];
    Select(EmeraldPen);
    DrawLine(tx[Point1], tz[Point1], tx[Point1], ty[Point1]);
    Select(OutlinePen);
    ConeSection();
    Select(PointPen);
    Dot(tx[Point1], tz[Point1]);
    Dot(tx[Point1], ty[Point1]);
    Labels(16, Times, Regular, {{tx[Point1], ty[Point1], -14, -17, "1'"}});
}

void PointsOnConeInPlan() {
    using namespace SolidScene;
    CutLineWithEllipse(A, SectionRadius, SectionRadius * DepthFactor());
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A]);
    Dot(tx[B], ty[B]);
    Labels(19, Times, Italic, {{tx[A], ty[A], 10, -14, "A'"}, {tx[B], ty[B], 10, -13, "B'"}});
}

void PointsOnConeInFront() {
    using namespace SolidScene;
    Select(EmeraldPen);
    DrawLine(tx[A], ty[A], tx[A], tz[A]);
    DrawLine(tx[B], ty[B], tx[B], tz[B]);
    Select(PointPen);
    FourMarks(A, B);
    Labels(19, Times, Italic, {{tx[A], tz[A], -2, -20, "A''"}, {tx[B], tz[B], -10, -20, "B''"}});
}

// The line drawn again through the solid it enters at a and leaves at b:
// its visible frontal pieces, its plan up to a and from b, the plan between
// them and the frontal piece from 1'' to B'' hidden (HiddenPen stays
// selected).
void LineThroughSolid(int a, int b) {
    using namespace SolidScene;
    VisibleFrontalPieces();
    HorizontalSegment(P, a);
    HorizontalSegment(Q, b);
    Select(HiddenPen);
    HorizontalSegment(a, b);
    FrontalSegment(Point1, B);
}

void VisibilityOnCone() {
    using namespace SolidScene;
    Select(ErasePen);
    HorizontalSegment(P, Q);
    FrontalSegment(P, Q);
    LineThroughSolid(A, B);
    Select(PointPen);
    FourMarks(A, B);
    Select(ColorBrush(White));
    Dot(tx[Point1], tz[Point1]);
}

void ConeAnswer() {
    using namespace SolidScene;
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    ConeOutline();
    LineThroughSolid(A, B);
    Select(PointPen);
    Select(ColorBrush(Red));
    FourMarks(A, B);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-22);
    Labels(19, Times, Italic,
           {{tx[A], tz[A], -2, -20, "A''"},
            {tx[B], tz[B], -10, -20, "B''"},
            {tx[A], ty[A], 10, -14, "A'"},
            {tx[B], ty[B], 10, -13, "B'"}});
    Text3_14Page2();
}

// ---------------------------------------------------------- the sphere
void GivenSphere() {
    using namespace SolidScene;
    SphereFrontY = 2 * OriginY - PlanCentreY;
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    SphereOutline();
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    CentreLinesAt(SphereFrontY);
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-30);
    Text3_14Page3();
}

void SectionCircleOfSphere() {
    using namespace SolidScene;
    const Crossings onOutline = IntersectLineCircle({CentreX, SphereFrontY}, Radius * ScaleY, {0, tz[P]}, 0);
    tx[Point1] = onOutline.a.x;
    tz[Point1] = tz[P];
    ty[Point1] = PlanCentreY;
    SectionRadius = CentreX - tx[Point1];
    Select(EmeraldPen);
    DrawLine(tx[Point1], tz[Point1], tx[Point1], ty[Point1]);
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, SectionRadius);
    Select(PointPen);
    Dot(tx[Point1], tz[Point1]);
    Dot(tx[Point1], ty[Point1]);
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], -18, 2, "1''"}, {tx[Point1], ty[Point1], 5, 2, "1'"}});
}

void PointsOnSphereInPlan() {
    using namespace SolidScene;
    CutLineWithCircle(A, SectionRadius);
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A]);
    Dot(tx[B], ty[B]);
    Labels(19, Times, Italic, {{tx[A], ty[A], 10, -14, "A'"}, {tx[B], ty[B], -23, -4, "B'"}});
}

void PointsOnSphereInFront() {
    using namespace SolidScene;
    Select(EmeraldPen);
    DrawLine(tx[A], tz[A], tx[A], ty[A]);
    DrawLine(tx[B], tz[B], tx[B], ty[B]);
    Select(PointPen);
    FourMarks(A, B);
    Labels(19, Times, Italic, {{tx[A], tz[A], -5, -22, "A''"}, {tx[B], tz[B], -5, -22, "B''"}});
}

void VisibilityOnSphere() {
    using namespace SolidScene;
    CutLineWithCircle(Equator1, Radius * ScaleY);
    Select(ErasePen);
    HorizontalSegment(P, Q);
    FrontalSegment(P, Q);
    LineThroughSolid(Equator1, Equator2);
    Select(PointPen);
    FourMarks(A, B);
    Select(ColorBrush(White));
    Dot(tx[Point1], tz[Point1]);
}

void SphereAnswer() {
    using namespace SolidScene;
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    SphereOutline();
    LineThroughSolid(Equator1, Equator2);
    CentreLinesAt(SphereFrontY);
    CentreLinesAt(PlanCentreY);
    Select(PointPen);
    Select(ColorBrush(Red));
    FourMarks(A, B);
    LineNameLabels(-22);
    Labels(19, Times, Italic,
           {{tx[A], ty[A], 10, -14, "A'"},
            {tx[B], ty[B], -23, -4, "B'"},
            {tx[A], tz[A], -5, -22, "A''"},
            {tx[B], tz[B], -5, -22, "B''"}});
    Text3_14Page3();
}

// clang-format off
const StepRoutine Steps[] = {GivenCylinder, PointsOnCylinderInPlan, PointsOnCylinderInFront, VisibilityOnCylinderInFront, VisibilityOnCylinderInPlan, GivenCone, ConeOutlineMeetsLevelPlane, PlanOfPointOne, PointsOnConeInPlan, PointsOnConeInFront, VisibilityOnCone,
                              ConeAnswer, GivenSphere, SectionCircleOfSphere, PointsOnSphereInPlan, PointsOnSphereInFront, VisibilityOnSphere, SphereAnswer};
// clang-format on

}  // namespace

void Illustration3_14() { RunStep(Steps); }
