// Illustration 3.14: where a line meets a surface of revolution with a
// vertical axis, in three problems on one layout.  The cylinder is
// horizontally projecting, so the points are read off its circle at once;
// for the truncated cone and the sphere the line is made horizontal and the
// horizontal plane through it cuts a circle whose radius comes from the
// frontal outline.  Each problem ends with the visibility of the line.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace line_meets_surface_of_revolution {
PointTable<PointCount> Points;
double SectionRadius() { return CentreX - Points[Point1].x; }
}  // namespace line_meets_surface_of_revolution
using namespace line_meets_surface_of_revolution;

namespace {

const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// The projection axis's right end; the height of the top of the cylinder
// and of the truncated cone in the frontal view (their bases stand on the
// axis).
constexpr double AxisRight = 450;
constexpr double SolidTopY = 40;

// The sphere's front-view centre, as far above the axis as the plan's
// centre is below it; the cone's top radius and its outline's corners on
// the axis and the top.
constexpr double SphereFrontY = 2 * AxisY - PlanCentreY;
constexpr double TopRadius = 30;
constexpr double BaseLeftX = CentreX - ConeBaseRadius, BaseRightX = CentreX + ConeBaseRadius;
constexpr double TopRightX = CentreX + TopRadius, TopLeftX = CentreX - TopRadius;
// The slopes of the line a's plan and front view.
double APlanSlope() { return plan.Slope(P, Q); }
double AFrontSlope() { return front.Slope(P, Q); }

Pt PlanCentre() { return {CentreX, PlanCentreY}; }

// The surfaces' axis and centre lines reach CentreLineOverhang beyond the
// solid's outline.
constexpr double CentreLineOverhang = 10;
void SurfaceAxis() {
    front.Line(CentrePen, Pt{CentreX, AxisY + CentreLineOverhang}, Pt{CentreX, SolidTopY - CentreLineOverhang});
}
// Centre lines of the circle of radius `radius` about (CentreX, cy).
void CentreLinesAt(double cy, double radius) {
    const double r = radius + CentreLineOverhang;
    front.Line(CentrePen, Pt{CentreX - r, cy}, Pt{CentreX + r, cy});
    front.Line(CentrePen, Pt{CentreX, cy - r}, Pt{CentreX, cy + r});
}

void LineNameLabels(double dy) {
    LabelFont(21, Times, Italic);
    front.Label(front.Stored(P), 20, dy, "a''");
    plan.Label(plan.Stored(P), 20, 27, "a'");
    ReleaseFont();
}

// The two points of a cut of a' as points a and b, their frontal
// projections on a''.
void StoreCuts(int a, int b, const Crossings& onA) {
    plan.Set(a, onA.a);
    plan.Set(b, onA.b);
    const double k = front.Slope(P, Q);
    for (int i : {a, b}) front.PointAtX(i, P, k, Points[i].x);
}

// A point on the circle about the centre of the horizontal views: a' cut
// with the circle of radius r gives points a and b, whose frontal
// projections lie on a''.
void CutLineWithCircle(int a, int b, double r) {
    StoreCuts(a, b, LineMeetsCircle(PlanCentre(), r, plan.Stored(P), APlanSlope()));
}

// The same with the ellipse of semi-axes r across and r down (the point of
// smaller y first, which on a' is also the one of smaller x).
void CutLineWithEllipse(int a, int b, double r) {
    StoreCuts(a, b, LineMeetsEllipse({CentreX, PlanCentreY}, r, r, {Points[P].x, Points[P].y}, APlanSlope()));
}

// ----------------------------------------------------------------- givens
// The line a through P and Q, as sheet points (x, the plan's y, the
// front's z); on the cone and the sphere it is made horizontal,
// LevelLineDrop below P's height on the cylinder.
constexpr Pt3 GivenP = {30, 310, 230};
constexpr Pt3 GivenQ = {380, 550, 110};
constexpr double LevelLineDrop = 20;

// The cylinder's problem: the line, its points A and B on the cylinder's
// circle, and where a'' passes behind the left contour generator.
void BuildCylinderScene() {
    Points[P] = GivenP;
    Points[Q] = GivenQ;
    CutLineWithEllipse(CylinderA, CylinderB, CylinderRadius);
    front.PointAtX(ContourPoint, P, AFrontSlope(), CentreX - CylinderRadius);
}

// The line of the cone's and the sphere's problems, horizontal at P's new
// height.
void LevelLine() {
    Points[P] = GivenP - Pt3{0, 0, LevelLineDrop};
    Points[Q] = {GivenQ.x, GivenQ.y, Points[P].z};
}

// The cone's problem: the level line, the point 1 where its level plane
// meets the left generator of the outline, and A and B on the circle that
// plane cuts.
void BuildConeScene() {
    LevelLine();
    const Pt generatorFoot{BaseLeftX, AxisY};
    const double generatorSlope = Slope(generatorFoot, {TopLeftX, SolidTopY});
    Points[Point1] = {PointAtY(generatorFoot, generatorSlope, Points[P].z).x, PlanCentreY, Points[P].z};
    CutLineWithEllipse(A, B, SectionRadius());
}

// The sphere's problem: the level line, the point 1 where its level plane
// meets the outline, A and B on the circle that plane cuts, and where a'
// crosses the equator.
void BuildSphereScene() {
    LevelLine();
    const Crossings onOutline = LineMeetsCircle({CentreX, SphereFrontY}, SphereRadius, {0, Points[P].z}, 0);
    Points[Point1] = {onOutline.a.x, PlanCentreY, Points[P].z};
    CutLineWithCircle(A, B, SectionRadius());
    CutLineWithCircle(Equator1, Equator2, SphereRadius);
}

// The horizontal views of the cylinder and the cone take their widths and
// depths from one radius in design units: circles, as wide as the outlines
// above them.
void CylinderBase() { plan.Ellipse(PlanCentre(), CylinderRadius, CylinderRadius); }
void ConeSection() { plan.Ellipse(PlanCentre(), SectionRadius(), SectionRadius()); }

void FourMarks(int a, int b) {
    plan.Dots({a, b});
    front.Dots({a, b});
}

void ConeOutline() {
    Select(OutlinePen);
    plan.Ellipse(PlanCentre(), ConeBaseRadius, ConeBaseRadius);
    plan.Ellipse(PlanCentre(), TopRadius, TopRadius);
    front.Path(
        {{BaseLeftX, AxisY}, {BaseRightX, AxisY}, {TopRightX, SolidTopY}, {TopLeftX, SolidTopY}, {BaseLeftX, AxisY}});
}
void SphereOutline() {
    Select(OutlinePen);
    plan.Circle(PlanCentre(), SphereRadius);
    front.Circle({CentreX, SphereFrontY}, SphereRadius);
}

// The visible pieces of a'' on the cone and the sphere: from P'' to 1'' and
// from Q'' to B''.
void VisibleFrontalPieces() {
    front.Line(OutlinePen, P, Point1);
    front.Line(OutlinePen, Q, B);
}

// clang-format off
const TextLine Page1Lines[] = {
    {470, 30, "Горизонтальные проекции точек встречи"},
    {450, 50, "прямой с поверхностью цилиндра вращения"},
    {448, 70, "получаем  сразу,  так как цилиндр занимает"},
    {450, 90, "горизонтально проецирующее положение."},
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
    {448, 70, BlackText, {{RunFont::Body, 0, "лучаем  сразу  на  плоскости  П"},
                          {SetFont(FixedHeight(14), Times, Regular), 1, "1", 10}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const TextLine Page3Lines[] = {
    {480, 30, "Для горизонтальной (или фронтальной)"},
    {450, 50, "прямой её пересечение с поверхностью сфе-"},
    {451, 70, "ры определяется сразу на одной из плоскос-"},
    {450, 90, "тей  проекций."},
};

// The pages are shifted 10 design units left above 1.65 (the product taken
// in float, truncated).
constexpr Banded PageShift = Shift15(0, 0, 0, 0, -10).Truncated();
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
    BuildCylinderScene();
    SetCaption("    3.14  Пересечение  прямой  с  цилиндром,  конусом,  сферой");
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY, CylinderRadius);
    Select(OutlinePen);
    CylinderBase();
    const double left = CentreX - CylinderRadius, right = CentreX + CylinderRadius;
    front.Path({{left, AxisY}, {left, SolidTopY}, {right, SolidTopY}, {right, AxisY}, {left, AxisY}});
    front.Line(P, Q);
    plan.Line(P, Q);
    SelectTextColour(BlackText);
    LineNameLabels(-30);
    Text3_14Page1();
}

void PointsOnCylinderInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {CylinderA, CylinderB});
    plan.Labels(19, Times, Italic, {{CylinderA, -24, -4, "A'"}, {CylinderB, -7, 8, "B'"}});
}

void PointsOnCylinderInFront() {
    TwoViewLink(EmeraldPen, plan, front, CylinderA);
    TwoViewLink(EmeraldPen, plan, front, CylinderB);
    Select(PointPen);
    FourMarks(CylinderA, CylinderB);
    front.Labels(19, Times, Italic, {{CylinderA, -4, -22, "A''"}, {CylinderB, -4, -22, "B''"}});
}

void VisibilityOnCylinderInFront() {
    front.Line(ErasePen, P, Q);
    front.Line(OutlinePen, P, ContourPoint);
    front.Line(OutlinePen, CylinderB, Q);
    front.Line(HiddenPen, ContourPoint, CylinderB);
    Select(PointPen);
    front.Dots({CylinderA, CylinderB});
}

void VisibilityOnCylinderInPlan() {
    plan.Line(ErasePen, P, Q);
    plan.Line(OutlinePen, P, CylinderA);
    plan.Line(OutlinePen, CylinderB, Q);
    plan.Line(HiddenPen, CylinderA, CylinderB);
    Select(PointPen);
    plan.Dots({CylinderA, CylinderB});
}

// ------------------------------------------------------------ the cone
void GivenCone() {
    BuildConeScene();
    ClearScreen();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    ConeOutline();
    front.Line(P, Q);
    plan.Line(P, Q);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY, ConeBaseRadius);
    LineNameLabels(-22);
    Text3_14Page2();
}

void ConeOutlineMeetsLevelPlane() {
    Select(PointPen);
    front.Dot(Point1);
    front.Labels(16, Times, Regular, {{Point1, -15, -18, "1''"}});
}

void PlanOfPointOne() {
    TwoViewLink(EmeraldPen, front, plan, Point1);
    Select(OutlinePen);
    ConeSection();
    Select(PointPen);
    front.Dot(Point1);
    plan.Dot(Point1);
    plan.Labels(16, Times, Regular, {{Point1, -14, -17, "1'"}});
}

void PointsOnConeInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {A, B});
    plan.Labels(19, Times, Italic, {{A, 10, -14, "A'"}, {B, 10, -13, "B'"}});
}

void PointsOnConeInFront() {
    TwoViewLink(EmeraldPen, plan, front, A);
    TwoViewLink(EmeraldPen, plan, front, B);
    Select(PointPen);
    FourMarks(A, B);
    front.Labels(19, Times, Italic, {{A, -2, -20, "A''"}, {B, -10, -20, "B''"}});
}

// The line drawn again through the solid it enters at a and leaves at b:
// its visible frontal pieces, its plan up to a and from b, the plan between
// them and the frontal piece from 1'' to B'' hidden (HiddenPen stays
// selected).
void LineThroughSolid(int a, int b) {
    VisibleFrontalPieces();
    plan.Line(P, a);
    plan.Line(Q, b);
    Select(HiddenPen);
    plan.Line(a, b);
    front.Line(Point1, B);
}

void VisibilityOnCone() {
    Select(ErasePen);
    plan.Line(P, Q);
    front.Line(P, Q);
    LineThroughSolid(A, B);
    Select(PointPen);
    FourMarks(A, B);
    Select(ColorBrush(White));
    front.Dot(Point1);
}

void ConeAnswer() {
    ClearScreen();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    ConeOutline();
    LineThroughSolid(A, B);
    Select(PointPen);
    Select(ColorBrush(Red));
    FourMarks(A, B);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY, ConeBaseRadius);
    LineNameLabels(-22);
    LabelFont(19, Times, Italic);
    front.Label(front.Stored(A), -2, -20, "A''");
    front.Label(front.Stored(B), -10, -20, "B''");
    plan.Label(plan.Stored(A), 10, -14, "A'");
    plan.Label(plan.Stored(B), 10, -13, "B'");
    ReleaseFont();
    Text3_14Page2();
}

// ---------------------------------------------------------- the sphere
void GivenSphere() {
    BuildSphereScene();
    ClearScreen();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    SphereOutline();
    front.Line(P, Q);
    plan.Line(P, Q);
    CentreLinesAt(SphereFrontY, SphereRadius);
    CentreLinesAt(PlanCentreY, SphereRadius);
    LineNameLabels(-30);
    Text3_14Page3();
}

void SectionCircleOfSphere() {
    TwoViewLink(EmeraldPen, front, plan, Point1);
    Select(OutlinePen);
    plan.Circle(PlanCentre(), SectionRadius());
    Select(PointPen);
    front.Dot(Point1);
    plan.Dot(Point1);
    LabelFont(16, Times, Regular);
    front.Label(front.Stored(Point1), -18, 2, "1''");
    plan.Label(plan.Stored(Point1), 5, 2, "1'");
    ReleaseFont();
}

void PointsOnSphereInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {A, B});
    plan.Labels(19, Times, Italic, {{A, 10, -14, "A'"}, {B, -23, -4, "B'"}});
}

void PointsOnSphereInFront() {
    TwoViewLink(EmeraldPen, front, plan, A);
    TwoViewLink(EmeraldPen, front, plan, B);
    Select(PointPen);
    FourMarks(A, B);
    front.Labels(19, Times, Italic, {{A, -5, -22, "A''"}, {B, -5, -22, "B''"}});
}

void VisibilityOnSphere() {
    Select(ErasePen);
    plan.Line(P, Q);
    front.Line(P, Q);
    LineThroughSolid(Equator1, Equator2);
    Select(PointPen);
    FourMarks(A, B);
    Select(ColorBrush(White));
    front.Dot(Point1);
}

void SphereAnswer() {
    ClearScreen();
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    SphereOutline();
    LineThroughSolid(Equator1, Equator2);
    CentreLinesAt(SphereFrontY, SphereRadius);
    CentreLinesAt(PlanCentreY, SphereRadius);
    Select(PointPen);
    Select(ColorBrush(Red));
    FourMarks(A, B);
    LineNameLabels(-22);
    LabelFont(19, Times, Italic);
    plan.Label(plan.Stored(A), 10, -14, "A'");
    plan.Label(plan.Stored(B), -23, -4, "B'");
    front.Label(front.Stored(A), -5, -22, "A''");
    front.Label(front.Stored(B), -5, -22, "B''");
    ReleaseFont();
    Text3_14Page3();
}

// clang-format off
const StepRoutine Steps[] = {GivenCylinder, PointsOnCylinderInPlan, PointsOnCylinderInFront, VisibilityOnCylinderInFront, VisibilityOnCylinderInPlan, GivenCone, ConeOutlineMeetsLevelPlane, PlanOfPointOne, PointsOnConeInPlan, PointsOnConeInFront, VisibilityOnCone,
                              ConeAnswer, GivenSphere, SectionCircleOfSphere, PointsOnSphereInPlan, PointsOnSphereInFront, VisibilityOnSphere, SphereAnswer};
// clang-format on

}  // namespace

void Illustration3_14() { RunStep(Steps); }
