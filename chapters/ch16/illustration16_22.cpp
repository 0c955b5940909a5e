// Illustration 16.22: shadows of simple solids in linear perspective.
// Scene 1 (steps 0-5): a right parallelepiped with two vanishing points and
// the sun behind the viewer, its cast shadow found point by point by the
// rays from L and their secondary projections from L1.  Scene 2 (steps
// 6-11): the same solid 460 units to the right, lit by rays parallel to the
// picture plane from the left.  Scene 3 (steps 12-16): a right circular
// cylinder about the principal point P built from its circumscribed prism.
// Scene 4 (steps 17-25): its own and cast shadows with the sun behind the
// viewer; the curved stretch of the cast shadow is the shadow of the top
// circle, traced point by point.  Each scene is computed in design units
// and drawn from its device copy.
#include "chapters/ch16/ch16_21.h"

#include <array>
#include <cmath>

namespace cylinder_about_p {
double TopMinorAxis;
std::array<POINT, ShadowContourPoints> ShadowContour;
}  // namespace cylinder_about_p
using namespace cylinder_about_p;

namespace {

const Drawing d(DesignUnits);

constexpr Pen TealEdge = ThickPen(Teal);
constexpr Pen GreyEdge = ThickPen(Grey);
constexpr Pen RedEdge = ThickPen(Red);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries shared by the scenes: the horizon's base, the light source and
// its secondary projection.
constexpr int H = 0, L = 1, L1 = 19;

void Indices(std::initializer_list<TableLabel> labels) { SceneLabels(13, Regular, labels); }
void Marks(std::initializer_list<int> points, double r) { SceneMarks(ThinPen(DarkBlue), ColorBrush(White), points, r); }
void HorizonBetween(double fromX, double toX) {
    Select(ThinPen(Black));
    DrawLine(fromX, DevicePt(H).y, toX, DevicePt(H).y);
}
void SourceTicks() {
    LinkTick(L, -1);
    LinkTick(L1, 1);
}

// ================================================= scene 1: the sun behind
// The vanishing points F1 (left) and F; the parallelepiped's base corners
// (the near one, the ones towards F1 and F, the hidden back one) and the
// top corners above them; the shadows of three top corners and where the
// shadow of the top edge from RightTop passes behind the edge RightBase-
// RightTop.
namespace Sun {
// clang-format off
enum : int {
    F1 = 2, F, Near, LeftBase, BackBase, RightBase, NearTop, LeftTop, BackTop, RightTop, NearShadow, RightShadow,
    BackShadow, ShadowBehindEdge,
};
// clang-format on
}  // namespace Sun

// The slope of the last ray found (the sun's through the solid's corners,
// the sign's arrow, a ray of the cylinder's shadow); the semi-axes of the
// cylinder's base ellipse (design units).
double RaySlope, BaseA, BaseB;

void ComputeParallelepiped() {
    using namespace Sun;
    const double s = 1.1;
    d.Set(H, 10, 300);
    d.Set(L, tx[H] + 310 * s, ty[H] + 210 * s);
    d.Set(L1, tx[L], ty[H]);
    d.Set(F1, tx[H] - 40 * s, ty[H]);
    d.Set(F, tx[L] - 50 * s, ty[H]);
    d.Set(Near, tx[H] + 150 * s, ty[L] - 50 * s);
    Lerp(d, LeftBase, F1, Near, 0.7);
    Lerp(d, RightBase, F, Near, 0.65);
    double secondarySlope = d.Slope(F1, RightBase);
    double raySlope = d.Slope(F, LeftBase);
    d.Meet(BackBase, F1, secondarySlope, F, raySlope);
    d.Set(NearTop, tx[Near], ty[Near] - 120 * s);
    Lerp(d, LeftTop, F1, NearTop, 0.7);
    Lerp(d, RightTop, F, NearTop, 0.65);
    secondarySlope = d.Slope(F1, RightTop);
    raySlope = d.Slope(F, LeftTop);
    d.Meet(BackTop, F1, secondarySlope, F, raySlope);
    PointShadow(NearShadow, L, NearTop, L1, Near);
    PointShadow(RightShadow, L, RightTop, L1, RightBase);
    PointShadow(BackShadow, L, BackTop, L1, BackBase);
    // Where the shadow of the top edge 11-10 passes behind the edge 7-11.
    RaySlope = d.Slope(F1, RightShadow);
    d.Set(ShadowBehindEdge, tx[RightBase], ty[F1] + RaySlope * (tx[RightBase] - tx[F1]));
    CopyTableToDevice(0, 99);
}

void Solid1() {
    using namespace Sun;
    ScenePath(OutlinePen, {Near, LeftBase, LeftTop, BackTop, RightTop, RightBase, Near, NearTop, LeftTop});
    SceneLines(OutlinePen, {{NearTop, RightTop}});
    ScenePath(HiddenPen, {LeftBase, BackBase, RightBase});
    SceneLines(HiddenPen, {{BackBase, BackTop}});
}

void Labels1(double l1dx, double l1sub) {
    using namespace Sun;
    SceneLabels(18, Italic, {{H, 0, 3, "h"}, {L, 8, -7, "L"}, {L1, l1dx, 3, "L"}, {F, 4, -20, "F"}});
    Indices({{L1, l1sub, 12, "1"}});
}

void ParallelepipedInSun() {
    using namespace Sun;
    SetCaption("    16.22   Тени  простых  тел");
    ComputeParallelepiped();
    SelectTextColour(BlackText);
    HorizonBetween(0, Sx(370));
    SourceTicks();
    SceneMarks(ThinPen(Red), ColorBrush(Red), {L1, L}, 3);
    Select(ColorBrush(White));
    Solid1();
    SceneLines(ThinPen(DarkBlue), {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks({F}, 3);
    Labels1(5, 15);
    Text16_22Page1();
}

void ShadowOfNearTop() {
    using namespace Sun;
    SceneLines(ThinPen(Red), {{L, NearTop}, {L1, Near}});
    Marks({NearShadow}, 2);
}
void ShadowOfRightTop() {
    using namespace Sun;
    SceneLines(ThinPen(Red), {{L, RightTop}, {L1, RightBase}});
    Marks({RightShadow}, 2);
}
void ShadowOfBackTop() {
    using namespace Sun;
    SceneLines(ThinPen(Red), {{L, BackTop}, {L1, BackBase}});
    Marks({BackShadow}, 2);
}
void CastShadowOutline() {
    using namespace Sun;
    ScenePath(ThinPen(DarkBlue), {BackBase, BackShadow, RightShadow, NearShadow, Near});
}

void ShadowsFilled() {
    using namespace Sun;
    ClearScreen();
    ScenePolygon(ThinPen(Grey), OwnBrush, {RightTop, RightBase, Near, NearTop});
    ScenePolygon(ThinPen(Black), CastBrush, {Near, RightBase, ShadowBehindEdge, RightShadow, NearShadow});
    Solid1();
    HorizonBetween(0, Sx(370));
    SourceTicks();
    SceneLines(ThinPen(Red), {{L, NearTop}, {L1, Near}, {L, RightTop}, {L1, RightBase}});
    SceneMarks(ThinPen(Red), ColorBrush(Red), {L1, L}, 3);
    SceneLines(ThinPen(DarkBlue), {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks({F}, 3);
    Marks({NearShadow, RightShadow}, 2);
    Labels1(2, 12);
    Text16_22Page1();
}

// ======================================= scene 2: rays parallel to the picture
// The sign of the light's direction (its foot, its top and the arrows on
// its two lines); the solid of scene 1 moved to the right, corner for
// corner; the shadows of its top corners and the corner of the shadow under
// the right base corner.
namespace SideLit {
// clang-format off
enum : int {
    SignLow = 35, SignHigh, SignArrow1, SignArrow, Near = 44, LeftBase, BackBase, RightBase, NearTop, LeftTop, BackTop,
    RightTop, NearShadow, RightShadow, BackShadow, ShadowCorner,
};
// clang-format on
}  // namespace SideLit

// Entry into := where the ray through entry i (slope RaySlope) meets the
// horizontal through entry base.
void ParallelShadow(int into, int i, int base) {
    const Pt shadow = IntersectLines({tx[i], ty[i]}, RaySlope, {0, ty[base]}, 0);
    d.Set(into, shadow.x, shadow.y);
}

void ComputeSideLitSolid() {
    using namespace SideLit;
    for (int i = Sun::F1; i <= Sun::NearShadow; ++i) d.Set(Near + (i - Sun::Near), tx[i] + 460, ty[i]);
    d.Set(SignLow, 510, ty[L] - 20);
    d.Set(SignHigh, 460, ty[SignLow] - 50);
    RaySlope = d.Slope(SignHigh, SignLow);
    d.Set(SignArrow1, 0.65 * tx[SignLow] + 0.35 * tx[SignHigh], ty[SignLow]);
    d.Set(SignArrow, 0.65 * tx[SignLow] + 0.35 * tx[SignHigh] - 0.5, 0.65 * ty[SignLow] + 0.35 * ty[SignHigh]);
    ParallelShadow(NearShadow, NearTop, Near);
    ParallelShadow(RightShadow, RightTop, RightBase);
    ParallelShadow(BackShadow, BackTop, BackBase);
    d.Set(ShadowCorner, tx[RightBase], ty[BackShadow]);
    CopyTableToDevice(0, 99);
}

void Solid2() {
    using namespace SideLit;
    ScenePath(OutlinePen, {Near, LeftBase, LeftTop, BackTop, RightTop, RightBase, Near, NearTop, LeftTop});
    SceneLines(OutlinePen, {{NearTop, RightTop}});
    ScenePath(HiddenPen, {LeftBase, BackBase, RightBase});
    SceneLines(HiddenPen, {{BackBase, BackTop}});
}

void ParallelepipedLitFromLeft() {
    using namespace SideLit;
    ComputeSideLitSolid();
    SceneLines(RedEdge, {{SignHigh, SignLow}});
    Line(DeviceXY(SignHigh, SignLow), DevicePt(SignLow));
    Select(ThinPen(Red));
    DrawCircleNeedle(tx[SignArrow1], ty[SignArrow1], 12, 0, 0);
    DrawCircleNeedle(tx[SignArrow], ty[SignArrow], 12, RaySlope, 0);
    HorizonBetween(Sx(440), ScreenWidth);
    Select(ColorBrush(White));
    Solid2();
    const Pt foot = DeviceXY(SignHigh, SignLow);
    LabelFont(18, Times, Italic);
    Label(Sx(450), DevicePt(H).y, 0, 3, "h");
    Label(DevicePt(SignHigh).x, DevicePt(SignHigh).y, 10, -15, "l");
    Label(foot.x, foot.y, 8, 5, "l");
    ReleaseFont();
    LabelFont(13, Times, Regular);
    Label(foot.x, foot.y, 17, 14, "l");
    ReleaseFont();
    Text16_22Page2();
}

void SideLitNearShadow() {
    using namespace SideLit;
    SceneLines(ThinPen(Red), {{Near, NearShadow}, {NearTop, NearShadow}});
    Marks({NearShadow}, 2);
}
void SideLitRightShadow() {
    using namespace SideLit;
    SceneLines(ThinPen(Red), {{RightBase, RightShadow}, {RightTop, RightShadow}});
    Marks({RightShadow}, 2);
}
void SideLitBackShadow() {
    using namespace SideLit;
    SceneLines(ThinPen(Red), {{BackBase, BackShadow}, {BackTop, BackShadow}});
    Marks({BackShadow}, 2);
}
void SideLitShadowOutline() {
    using namespace SideLit;
    ScenePath(ThinPen(DarkBlue), {Near, NearShadow, RightShadow, BackShadow, BackBase});
    Marks({NearShadow, RightShadow, BackShadow}, 2);
}

void SideLitShadowsFilled() {
    using namespace SideLit;
    ScenePolygon(ThinPen(White), ColorBrush(White), {Near, LeftBase, LeftTop, BackTop, RightTop, RightBase});
    ScenePolygon(ThinPen(Black), CastBrush, {Near, RightBase, ShadowCorner, BackShadow, RightShadow, NearShadow});
    ScenePolygon(ThinPen(Grey), OwnBrush, {RightTop, RightBase, Near, NearTop});
    Solid2();
    SceneLines(ThinPen(Red), {{Near, NearShadow},
                              {NearTop, NearShadow},
                              {RightBase, RightShadow},
                              {RightTop, RightShadow},
                              {BackBase, BackShadow},
                              {BackTop, BackShadow}});
    Marks({NearShadow, RightShadow, BackShadow}, 2);
}

// ======================================================== the cylinder
// The base's centre O and the principal point P; the tangent points from P
// to the base, the circumscribed square's front and back corners on the
// tangents through them, and the prism's top corners above them; the top
// ellipse's centre and the contour generators' x (the right one's y where
// the shadow's contour meets it).  The generators of the shadow's contour
// through T1, T2 with their top points and shadows 1*, 2*, a third
// generator with its shadow 3*; the base's and the top's front and back
// points at the x of T1; the tangent points from P to the top ellipse.
namespace Cylinder {
// clang-format off
enum : int {
    O = 2, P, BaseTangent1, BaseTangent2, SquareFront1, SquareFront2, SquareBack1, SquareBack2, PrismFront1,
    PrismFront2, PrismBack1, PrismBack2, TopCentre, LeftContour, RightContour, T1 = 20, T2, Top1, Top2, Shadow1,
    Shadow2, Base3, Top3, Shadow3, BaseFrontAtT1 = 30, BaseBackAtT1, TopFrontAtT1, TopBackAtT1, TopTangent1,
    TopTangent2,
};
// clang-format on
}  // namespace Cylinder

// The half-height of the ellipse (semi-axes a, b) at abscissa x, its
// radicand clamped at 0 so that a point just off the ellipse never turns
// into a NaN.
double Half(double x, double b) {
    using namespace Cylinder;
    return ClampedRoot(BaseA * BaseA - (x - tx[O]) * (x - tx[O])) * b / BaseA;
}
// The point of the top ellipse on the generator through a base point at x:
// the front rule for a base point on the front half, the back rule otherwise.
double TopEllipseY(double x, bool front) {
    using namespace Cylinder;
    return front ? ty[TopCentre] + Half(x, TopMinorAxis) : ty[TopCentre] - Half(x, TopMinorAxis);
}

void ComputeCylinderAboutP() {
    using namespace Cylinder;
    const double s = 1;
    d.Set(H, 10, 250);
    d.Set(L, tx[H] + 600 * s, ty[H] + 280 * s);
    d.Set(L1, tx[L], ty[H]);
    d.Set(O, tx[H] + 200 * s, ty[H] + 200 * s);
    d.Set(P, tx[O], ty[H]);
    BaseA = 80 * s;
    BaseB = 60 * s;
    const double a = BaseA, b = BaseB;
    const Crossings baseTangent1And2 = EllipseTangentsFromPoint(tx[O], ty[O], a, b, tx[P], ty[P]);
    d.Set(BaseTangent1, baseTangent1And2.a);
    d.Set(BaseTangent2, baseTangent1And2.b);
    // The circumscribed square: the sides through P and the tangent points.
    auto level = [](int into, int through, double y) {
        const Pt corner = IntersectLines({tx[P], ty[P]}, d.Slope(P, through), {0, y}, 0);
        d.Set(into, corner.x, corner.y);
    };
    level(SquareFront1, BaseTangent1, ty[O] + b);
    level(SquareFront2, BaseTangent2, ty[O] + b);
    level(SquareBack1, BaseTangent1, ty[O] - b);
    level(SquareBack2, BaseTangent2, ty[O] - b);
    d.Set(PrismFront1, tx[SquareFront1], ty[SquareFront1] - 350 * s);
    d.Set(PrismFront2, tx[SquareFront2], ty[SquareFront1] - 350 * s);
    d.Set(PrismBack1, tx[SquareBack1], ty[P] + d.Slope(P, PrismFront1) * (tx[SquareBack1] - tx[P]));
    d.Set(PrismBack2, tx[SquareBack2], ty[P] + d.Slope(P, PrismFront2) * (tx[SquareBack2] - tx[P]));
    TopMinorAxis = (ty[PrismFront2] - ty[PrismBack1]) / 2;
    d.Set(TopCentre, tx[O], (ty[PrismBack1] + ty[PrismFront2]) / 2);
    d.Set(LeftContour, tx[O] - a, ty[O]);
    tx[RightContour] = tx[O] + a - 0.6;
    // The tangents from L1 to the base: the generators of the shadow contour.
    const Crossings pointsToT2 = EllipseTangentsFromPoint(tx[O], ty[O], a, b, tx[L1], ty[L1]);
    d.Set(T1, pointsToT2.a.x, pointsToT2.a.y - 1);
    d.Set(T2, pointsToT2.b);
    d.Set(Top1, tx[T1], TopEllipseY(tx[T1], true));
    d.Set(Top2, tx[T2], TopEllipseY(tx[T2], false));
    PointShadow(Shadow1, L, Top1, L1, T1);
    PointShadow(Shadow2, L, Top2, L1, T2);
    const double t = Radians(58);
    d.Set(Base3, tx[O] + a * std::cos(t), ty[O] - b * std::sin(t));
    d.Set(Top3, tx[Base3], TopEllipseY(tx[Base3], false));
    PointShadow(Shadow3, L, Top3, L1, Base3);
    ty[RightContour] = ty[L1] + d.Slope(L1, Shadow2) * (tx[RightContour] - tx[L1]);
    d.Set(BaseFrontAtT1, tx[T1], ty[O] + Half(tx[T1], b));
    d.Set(BaseBackAtT1, tx[T1], ty[O] - Half(tx[T1], b));
    d.Set(TopFrontAtT1, tx[T1], TopEllipseY(tx[T1], true));
    d.Set(TopBackAtT1, tx[T1], TopEllipseY(tx[T1], false));
    const Crossings topTangent1And2 = EllipseTangentsFromPoint(tx[O], ty[TopCentre], a, TopMinorAxis, tx[P], ty[P]);
    d.Set(TopTangent1, topTangent1And2.a);
    d.Set(TopTangent2, topTangent1And2.b);
    CopyTableToDevice(0, 99);
}

// The device centres and radii of the two ellipses.
Pt BaseCentre() {
    using namespace Cylinder;
    return DevicePt(O);
}
Pt TopCentreAt() {
    using namespace Cylinder;
    return DeviceXY(O, TopCentre);
}
double RadiusX() { return Sx(BaseA); }

void EllipseAbout(Pt centre, double ry) { EllipseOutline({centre.x, centre.y}, RadiusX(), ry); }
void BaseEllipse() { EllipseAbout(BaseCentre(), Sy(BaseB)); }
void TopEllipse() { EllipseAbout(TopCentreAt(), Sy(TopMinorAxis)); }

// The halves of an ellipse between its contour ends at the x of the two
// contour generators.
void FrontHalf(Pt centre, double ry, bool upper) {
    using namespace Cylinder;
    const Pt right = {DevicePt(RightContour).x, centre.y}, left = {DevicePt(LeftContour).x, centre.y};
    if (upper) DrawArc(CurveBox::AboutDevice(centre, std::fabs(RadiusX()), std::fabs(ry)), right, left);
    else DrawArc(CurveBox::AboutDevice(centre, std::fabs(RadiusX()), std::fabs(ry)), left, right);
}

void ContourGenerators() {
    using namespace Cylinder;
    Select(OutlinePen);
    for (int g : {LeftContour, RightContour}) Line(DeviceXY(g, O), DeviceXY(g, TopCentre));
}

// The cylinder's outline: visible halves and contour generators, then the
// hidden halves dashed.
void CylinderContour() {
    Select(OutlinePen);
    FrontHalf(TopCentreAt(), Sy(TopMinorAxis), true);
    FrontHalf(BaseCentre(), Sy(BaseB), false);
    ContourGenerators();
    Select(HiddenPen);
    FrontHalf(TopCentreAt(), Sy(TopMinorAxis), false);
    FrontHalf(BaseCentre(), Sy(BaseB), true);
}

void AxisTicks() {
    using namespace Cylinder;
    Select(ThinPen(DarkBlue));
    for (int i : {TopTangent1, BaseTangent1})
        Line(Pt{DevicePt(O).x - Sx(5), DevicePt(i).y}, Pt{DevicePt(O).x + Sx(5), DevicePt(i).y});
}

void CentreMarks(std::initializer_list<int> levels, double r) {
    using namespace Cylinder;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : levels) DrawCircle(DevicePt(O).x, DevicePt(i).y, Sy(r));
}

void NumberIndices(std::initializer_list<TableLabel> labels) { SceneLabels(12, Regular, labels); }

void CylinderAboutP() {
    using namespace Cylinder;
    ComputeCylinderAboutP();
    ClearScreen();
    HorizonBetween(0, ScreenWidth);
    Select(OutlinePen);
    BaseEllipse();
    SceneMarks(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P}, 3);
    SceneMarks(ThinPen(DarkBlue), ColorBrush(White), {O}, 2.5);
    SceneLabels(18, Italic, {{H, 0, 3, "h"}, {P, 10, 3, "P"}});
    Text16_22Page3();
}

void CircumscribedSquare() {
    using namespace Cylinder;
    ScenePath(TealEdge, {SquareBack1, SquareFront1, SquareFront2, SquareBack2, SquareBack1});
    Select(OutlinePen);
    BaseEllipse();
    SceneLines(ThinPen(Teal), {{P, BaseTangent1}, {P, BaseTangent2}});
    Marks({BaseTangent1, BaseTangent2}, 2.5);
    CentreMarks({SquareFront1, SquareBack1}, 2.5);
    Marks({O}, 3);
}

void PrismEdges() {
    using namespace Cylinder;
    SceneLines(TealEdge, {{SquareFront1, PrismFront1}, {SquareFront2, PrismFront2}});
    ScenePath(TealEdge, {PrismFront1, PrismBack1, SquareBack1});
    ScenePath(TealEdge, {PrismFront2, PrismBack2, SquareBack2});
    SceneLines(TealEdge, {{PrismFront1, PrismFront2}, {PrismBack1, PrismBack2}});
    SceneLines(ThinPen(Teal), {{PrismBack1, P}, {PrismBack2, P}});
}

void CylinderOutline() {
    using namespace Cylinder;
    Select(OutlinePen);
    TopEllipse();
    CentreMarks({TopCentre}, 2.5);
    Marks({TopTangent1, TopTangent2}, 2.5);
    CentreMarks({PrismFront1, PrismBack2}, 2.5);
}

void PrismWiped() {
    using namespace Cylinder;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // The two centre marks wiped: the top one of radius 2.5, the base one of 3.
    DrawCircle(DevicePt(O).x, DevicePt(TopCentre).y, Sy(2.5));
    DrawCircle(DevicePt(O).x, DevicePt(O).y, Sy(3));
    ContourGenerators();
    Select(CentrePen);
    Line(DevicePt(O), {DevicePt(O).x, DevicePt(TopCentre).y - Sy(10)});
    AxisTicks();
    CentreMarks({PrismBack1, SquareBack1}, 2.5);
}

void CylinderInSun() {
    using namespace Cylinder;
    ClearScreen();
    HorizonBetween(0, ScreenWidth);
    SourceTicks();
    SceneMarks(ThinPen(Red), ColorBrush(Red), {L, L1}, 3);
    CylinderContour();
    Select(CentrePen);
    Line(DevicePt(O), DeviceXY(O, TopCentre));
    AxisTicks();
    SceneLabels(18, Italic, {{H, 0, 3, "h"}, {L, 10, -8, "L"}, {L1, 10, 3, "L"}});
    Indices({{L1, 22, 11, "1"}});
    Text16_22Page4();
}

void TangentRaysFromL1() {
    using namespace Cylinder;
    SceneLines(ThinPen(Red), {{L1, T1}, {L1, T2}});
    Marks({T1, T2}, 2.5);
    SceneLabels(16, Regular, {{T1, 2, 5, "1"}, {T2, 2, 5, "2"}});
    NumberIndices({{T1, 9, 13, "1"}, {T2, 11, 13, "1"}});
}

void ShadowGeneratorT1() {
    using namespace Cylinder;
    SceneLines(ThinPen(DarkBlue), {{T1, Top1}});
    SceneLines(HiddenPen, {{T2, Top2}});
    Marks({T1, T2, Top1, Top2}, 2.5);
    SceneLabels(16, Regular, {{Top1, -2, -20, "1"}, {Top2, -4, -20, "2"}});
}

void RaysToTopTangents() {
    using namespace Cylinder;
    SceneLines(ThinPen(Red), {{L, Top1}, {L, Top2}});
    Marks({Top1, Top2, Shadow1, Shadow2}, 2.5);
    SceneLabels(16, Regular, {{Shadow1, 12, -5, "1*"}, {Shadow2, -4, -20, "2*"}});
}

void RayFromL1To3() {
    using namespace Cylinder;
    SceneLines(ThinPen(Red), {{L1, Base3}});
    Marks({Base3}, 2.5);
    SceneLabels(16, Regular, {{Base3, -4, 4, "3"}});
    NumberIndices({{Base3, 5, 12, "1"}});
}

void Generator3() {
    using namespace Cylinder;
    SceneLines(ThinPen(DarkBlue), {{Base3, Top3}});
    Marks({Top3, Base3}, 2.5);
    SceneLabels(16, Regular, {{Top3, -4, -20, "3"}});
}

void RayFromLTo3() {
    using namespace Cylinder;
    SceneLines(ThinPen(Red), {{L, Top3}});
    Marks({Top3, Shadow3}, 2.5);
    SceneLabels(16, Regular, {{Shadow3, -7, 5, "3*"}});
}

// The shadow of the top circle from 1* to 2*, point by point: lines from L1
// through the points of the chord 1_1-2_1 meet the base in the points of
// the generators facing L1; the rays through their top points fall on
// those lines.  Then the straight stretches of the contour close the region.
void ShadowOfTopCircle() {
    using namespace Cylinder;
    const double stepX = (tx[T1] - tx[T2]) * 0.00625;
    const double stepY = (ty[T1] - ty[T2]) * 0.00625;
    ShadowContour[0] = PixelPoint(d.Stored(Shadow1));
    for (int k = 1; k <= 159; ++k) {
        const double chordX = tx[T1] - k * stepX;
        const double chordY = ty[T1] - k * stepY;
        RaySlope = Slope(tx[L1], ty[L1], chordX, chordY);
        const Crossings baseCrossings = IntersectLineEllipse(tx[O], ty[O], BaseA, BaseB, tx[L1], ty[L1], RaySlope);
        const double baseX = baseCrossings.a.x;
        const double baseY = baseCrossings.a.y;
        const double topY = TopEllipseY(baseX, baseY >= ty[O]);
        const double topRaySlope = Slope(tx[L], ty[L], baseX, topY);
        const Pt shadow = IntersectLines({tx[L1], ty[L1]}, RaySlope, {tx[L], ty[L]}, topRaySlope);
        const double shadowX = shadow.x;
        const double shadowY = shadow.y;
        ShadowContour[k] = PixelPoint({shadowX, shadowY});
    }
    const Pt tail[] = {d.Stored(Shadow2), d.Stored(RightContour), {tx[RightContour], ty[O]}, d.Stored(T1)};
    for (int i = 0; i < 4; ++i) ShadowContour[TopCircleShadowEnd + i] = PixelPoint(tail[i]);
}

void TopCircleShadowTraced() {
    using namespace Cylinder;
    ShadowOfTopCircle();
    Select(ThinPen(DarkBlue));
    DrawPointPathScaled(ShadowContour.data(), TopCircleShadowEnd + 1);
    Line(DevicePt(Shadow2), DevicePt(RightContour));
    Line(DevicePt(T1), DevicePt(Shadow1));
    Marks({Shadow3, Shadow1, Shadow2}, 2.5);
}

void CylinderShadowsFilled() {
    using namespace Cylinder;
    Select(ThinPen(Black));
    Select(OwnBrush);
    FillPointPathScaled(ShadowContour);
    Select(GreyEdge);
    Line(DevicePt(T1), {DevicePt(Shadow1).x - Sx(), DevicePt(Shadow1).y});
    Line(DevicePt(T1), DevicePt(Top1));
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawChord(CurveBox::AboutDevice(BaseCentre(), std::fabs(RadiusX()), std::fabs(Sy(BaseB))), DevicePt(BaseFrontAtT1),
              DevicePt(BaseBackAtT1));
    DrawChord(CurveBox::AboutDevice(TopCentreAt(), std::fabs(RadiusX()), std::fabs(Sy(TopMinorAxis))),
              DevicePt(TopBackAtT1), DevicePt(TopFrontAtT1));
    DrawRectangle(Trunc(DevicePt(T1).x + 0.25 * Sx()), Trunc(DevicePt(O).y), Trunc(DevicePt(RightContour).x),
                  Trunc(DevicePt(TopCentre).y));
    CylinderContour();
    SceneLines(ThinPen(Red), {{L, Top3}, {L, Top1}, {L, Top2}, {L1, T1}, {L1, T2}, {L1, Base3}});
    HorizonBetween(0, ScreenWidth);
    Marks({Shadow3, Top3, Base3, Shadow2, Shadow1, Top2, Top1, T2, T1}, 2.5);
    SceneLabels(16, Regular, {{Shadow3, -7, 5, "3*"}});
}

const StepRoutine Steps[] = {
    ParallelepipedInSun,
    ShadowOfNearTop,
    ShadowOfRightTop,
    ShadowOfBackTop,
    CastShadowOutline,
    ShadowsFilled,
    ParallelepipedLitFromLeft,
    SideLitNearShadow,
    SideLitRightShadow,
    SideLitBackShadow,
    SideLitShadowOutline,
    SideLitShadowsFilled,
    CylinderAboutP,
    CircumscribedSquare,
    PrismEdges,
    CylinderOutline,
    PrismWiped,
    CylinderInSun,
    TangentRaysFromL1,
    ShadowGeneratorT1,
    RaysToTopTangents,
    RayFromL1To3,
    Generator3,
    RayFromLTo3,
    TopCircleShadowTraced,
    CylinderShadowsFilled,
};

}  // namespace

void Illustration16_22() { RunStep(Steps); }
