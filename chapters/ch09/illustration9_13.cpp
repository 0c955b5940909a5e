// Illustration 9.13: completing the views of solids with compound cut-outs.
// First a right circular cone with a slot at the bottom (a profile plane, a
// horizontal plane and the profile plane through the axis) and a V-notch of
// two frontal-projecting planes: the circle, the hyperbola, the parabola and
// the ellipse of the cuts are built from their characteristic points and the
// cone's parallels.  Then a sphere with a cut-out of an inclined, a
// horizontal and a profile plane, whose sections show as arcs of circles and
// of ellipses.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {500, 10, "Проекции  вырезов  конуса"},
    {491, 30, "строят,  отмечая  сначала"},
    {491, 50, "крайние  и  характерные"},
    {547, 70, "точки,  а  затем,  если"},
    {539, 90, "нужно,  промежуточные"},
    {537, 110, "точки  на  параллелях"},
    {650, 130, "конуса."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {405, 340, "Проекции  вырезов  сферы  строят,"},
    {380, 360, "отмечая  крайние  и  характерные  точки."},
    {405, 380, "Проекции  плоских  сечений  сферы  –"},
    {379, 400, "дуги  эллипсов,  их  строят  по  большой"},
    {379, 420, "и  малой  полуосям  обычным  способом."},
};
// clang-format on

// ------------------------------------------------------------------ cone
// The cut cone in three views, design units.  An entry's X is its x in the
// frontal and horizontal views (or, for the Profile entries, in the profile
// view), its Z its height in the frontal and profile views and its Y its y
// in the horizontal view.  Apex to BaseRight are the corners of the frontal
// outline: the apex, the notch's upper plane from NotchTop on the left
// generator to NotchCorner, its lower plane from there to NotchBottom, the
// base's left end, the slot's profile wall from WallFoot on the base up to
// WallTop, its floor to FloorAtAxis and the axis plane down to BaseAtAxis,
// and the base's right end.  Apex's Y is the horizontal view's centre.
// ProfileAxis and the base's ends in the profile view; the floor's height on
// the outline generators and in the profile view; the profile view's ends of
// the wall's top and foot (the hyperbola's ends); the parallel through
// NotchCorner and its points in the profile view; where the upper and the
// lower plane of the notch cross the profile outline generators (their Y,
// for the upper plane, in the horizontal view), the lower plane's end on the
// right generator, the centre of its ellipse and the parallel through that
// centre.  The last entries hold only a Y in the horizontal view: the ends
// of the parabola at NotchCorner's x, nearer and farther than the centre;
// the wall's ends on the base circle and on the floor's circle, farther and
// nearer; the ends of the line that carries y's from the horizontal view to
// the profile one.
namespace ConeCut {
// clang-format off
enum : int {
    Apex, NotchTop, NotchCorner, NotchBottom, BaseLeft, WallFoot, WallTop, FloorAtAxis, BaseAtAxis, BaseRight,
    ProfileAxis, ProfileBaseLeft, ProfileBaseRight,
    FloorOnLeftGenerator, FloorOnRightGenerator, ProfileFloorLeft, ProfileFloorRight, ProfileWallTopLeft,
    ProfileWallTopRight, ProfileWallFootLeft, ProfileWallFootRight, CornerParallelRight, ProfileCornerParallelLeft,
    ProfileCornerParallelRight, ProfileCornerLeft, ProfileCornerRight, UpperCutOnOutlineLeft, UpperCutOnOutlineRight,
    LowerCutOnOutlineLeft, LowerCutOnOutlineRight, LowerCutOnRightGenerator,
    NotchEllipseCentre, CentreParallelLeft, CentreParallelRight,
    CornerPlanNear, CornerPlanFar, WallBaseFar, WallFloorFar, WallBaseNear, WallFloorNear, MitreStart, MitreEnd, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X, Y, Z;
}  // namespace ConeCut
// The frontal view (X, Z) and the horizontal view (X, Y) of the cone's
// entries; points of the profile view are drawn through the frontal one.
const Drawing ConeFront(DesignUnits, ConeCut::X, ConeCut::Z);
const Drawing ConePlan(DesignUnits, ConeCut::X, ConeCut::Y);

// The cone, design units: its base radius and the slope of its left
// outline generator in the frontal view; the radius of the slot's floor
// circle and the slopes from the horizontal view's centre to where the
// slot's profile wall meets that circle and the base; the radius of the
// parallel in use; the slope of the notch's lower plane, the semi-axes of
// its ellipse in the horizontal view and its half-height in the profile one.
double BaseRadius, GeneratorSlope, FloorRadius, SlotFloorSlope, SlotBaseSlope, ParallelRadius;
double NotchSlope, NotchSemiX, NotchSemiY, NotchProfileSemi;

// The curves of the cuts, whole device pixels: the hyperbola of the slot's
// profile wall in the profile view, left and right of the axis (21 points
// each); the parabola of the notch's upper plane in the horizontal view,
// above and below the centre line, and in the profile view, left and right
// of the axis (41 points each).
std::array<POINT, 21> HyperbolaLeft, HyperbolaRight;
std::array<POINT, 41> ParabolaPlanAbove, ParabolaPlanBelow, ParabolaProfileLeft, ParabolaProfileRight;

void FrontalPolygon() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    ConeFront.Polygon(
        {Apex, NotchTop, NotchCorner, NotchBottom, BaseLeft, WallFoot, WallTop, FloorAtAxis, BaseAtAxis, BaseRight});
}
// The removed parts of the outline, the base circle and the profile triangle.
void RemovedOutline() {
    using namespace ConeCut;
    Select(ThinPen(Teal));
    ConeFront.Line(NotchTop, NotchBottom);
    ConeFront.Line(WallFoot, BaseAtAxis);
    ConeFront.EllipseOutline({X[Apex], Y[Apex]}, BaseRadius);
    ConeFront.Path({{X[ProfileAxis], Z[Apex]},
                    {X[ProfileBaseLeft], Z[BaseLeft]},
                    {X[ProfileBaseRight], Z[BaseLeft]},
                    {X[ProfileAxis], Z[Apex]}});
}
void SolidAxes(bool vertical) {
    using namespace ConeCut;
    Select(DashDotPen(Black));
    ConeFront.Line({X[Apex], Z[Apex] - 5}, {X[Apex], Z[BaseLeft] + 5});
    ConeFront.Line({X[ProfileAxis], Z[Apex] - 5}, {X[ProfileAxis], Z[BaseLeft] + 5});
    if (vertical) ConeFront.Line({X[Apex], Y[Apex] - BaseRadius - 5}, {X[Apex], Y[Apex] + BaseRadius + 5});
    ConeFront.Line({X[Apex] - BaseRadius - 5, Y[Apex]}, {X[Apex] + BaseRadius + 5, Y[Apex]});
}
// The horizontal view of the slot: solid arcs and walls with the current
// pen, the wall parts inside the floor's circle dashed.
void SlotSolid() {
    using namespace ConeCut;
    ConeFront.CircleArc({X[Apex], Y[Apex]}, BaseRadius, -UprightSlope, UprightSlope, SecondToSecond);
    ConeFront.CircleArc({X[Apex], Y[Apex]}, BaseRadius, SlotBaseSlope, -SlotBaseSlope, SecondToSecond);
    ConeFront.CircleArc({X[Apex], Y[Apex]}, FloorRadius, UprightSlope, SlotFloorSlope, SecondToSecond);
    ConeFront.CircleArc({X[Apex], Y[Apex]}, FloorRadius, -SlotFloorSlope, -UprightSlope, SecondToSecond);
    ConeFront.Line({X[Apex], Y[Apex] - FloorRadius}, {X[Apex], Y[Apex] - BaseRadius});
    ConeFront.Line({X[Apex], Y[Apex] + FloorRadius}, {X[Apex], Y[Apex] + BaseRadius});
    ConeFront.Line({X[WallFoot], Y[WallFloorFar]}, {X[WallFoot], Y[WallBaseFar]});
    ConeFront.Line({X[WallFoot], Y[WallFloorNear]}, {X[WallFoot], Y[WallBaseNear]});
}
void SlotDashed() {
    using namespace ConeCut;
    Select(DashedPen(Blue));
    ConeFront.Line({X[Apex], Y[Apex] - FloorRadius}, {X[Apex], Y[Apex] + FloorRadius});
    ConeFront.Line({X[WallFoot], Y[WallFloorFar]}, {X[WallFoot], Y[WallFloorNear]});
}
void Hyperbola() {
    DrawPointPath(HyperbolaLeft);
    DrawPointPath(HyperbolaRight);
}
void ProfileBelowFloor() {
    using namespace ConeCut;
    ConeFront.Line({X[ProfileFloorLeft], Z[FloorAtAxis]}, {X[ProfileBaseLeft], Z[BaseLeft]});
    ConeFront.Line({X[ProfileFloorRight], Z[FloorAtAxis]}, {X[ProfileBaseRight], Z[BaseLeft]});
    ConeFront.Line({X[ProfileFloorLeft], Z[FloorAtAxis]}, {X[ProfileWallTopLeft], Z[FloorAtAxis]});
    ConeFront.Line({X[ProfileFloorRight], Z[FloorAtAxis]}, {X[ProfileWallTopRight], Z[FloorAtAxis]});
}
// The finished slot in its finished pens (without its link lines).
void SlotFinished(bool removed) {
    using namespace ConeCut;
    FrontalPolygon();
    Hyperbola();
    SlotSolid();
    ConeFront.Line({X[ProfileBaseLeft], Z[BaseLeft]}, {X[ProfileBaseRight], Z[BaseLeft]});
    ProfileBelowFloor();
    SlotDashed();
    Select(DashedPen(Blue));
    ConeFront.Line({X[ProfileWallTopLeft], Z[FloorAtAxis]}, {X[ProfileWallTopRight], Z[FloorAtAxis]});
    if (removed) RemovedOutline();
    SolidAxes(false);
}
void Parabola() {
    for (const auto* half : {&ParabolaPlanAbove, &ParabolaPlanBelow, &ParabolaProfileLeft, &ParabolaProfileRight})
        DrawPointPath(*half);
}
// The notch's upper plane in its finished pens, on top of SlotFinished.
void ParabolaFinished() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    Parabola();
    ConeFront.Line({X[ProfileCornerLeft], Z[NotchCorner]}, {X[ProfileCornerRight], Z[NotchCorner]});
    ConeFront.Line({X[ProfileAxis], Z[Apex]}, {X[UpperCutOnOutlineLeft], Z[UpperCutOnOutlineLeft]});
    ConeFront.Line({X[ProfileAxis], Z[Apex]}, {X[UpperCutOnOutlineRight], Z[UpperCutOnOutlineLeft]});
    Select(DashedPen(Blue));
    ConeFront.Line({X[NotchCorner], Y[CornerPlanNear]}, {X[NotchCorner], Y[CornerPlanFar]});
}
void EllipseHorizontal() {
    using namespace ConeCut;
    ConeFront.Arc({X[NotchEllipseCentre], Y[Apex]}, NotchSemiX, NotchSemiY, {X[NotchCorner], Y[CornerPlanFar]},
                  {X[NotchCorner], Y[CornerPlanNear]});
}
// The ellipse's box is one unit narrower on each side than its semi-axis,
// so that its ends meet the parabola's, drawn one unit inside the corners.
void EllipseProfile() {
    using namespace ConeCut;
    ConeFront.Arc({X[ProfileAxis], Z[NotchEllipseCentre]}, NotchSemiY - 1, NotchProfileSemi,
                  {X[ProfileCornerLeft], Z[NotchCorner]}, {X[ProfileCornerRight], Z[NotchCorner]});
}

void SetUpCone() {
    using namespace ConeCut;
    ConeFront.Set(Apex, 176, 22);
    ConeFront.Set(NotchTop, 158, 57);
    ConeFront.Set(NotchCorner, 198, 143);
    ConeFront.Set(NotchBottom, 92, 191);
    ConeFront.Set(BaseLeft, 55, 264);
    ConeFront.Set(WallFoot, 110, 264);
    ConeFront.Set(WallTop, 110, 220);
    ConeFront.Set(FloorAtAxis, 176, 220);
    ConeFront.Set(BaseAtAxis, 176, 264);
    ConeFront.Set(BaseRight, 297, 264);
    BaseRadius = X[Apex] - X[BaseLeft];
    // The horizontal view lies gapY below the base, the profile view gapX
    // right of the frontal one.
    const double gapX = 40;
    const double gapY = 35;
    Y[Apex] = Z[BaseLeft] + BaseRadius + gapY;
    X[ProfileAxis] = X[Apex] + 2 * BaseRadius + gapX;
    X[ProfileBaseLeft] = X[ProfileAxis] - BaseRadius;
    X[ProfileBaseRight] = X[ProfileAxis] + BaseRadius;
    Y[MitreStart] = Y[Apex] - BaseRadius;
    Y[MitreEnd] = Y[Apex] + BaseRadius;
    GeneratorSlope = ConeFront.Slope(BaseLeft, Apex);
}

void ConeGiven() {
    SetCaption("    9.13  Комплексные  вырезы  плоскостями");
    SetUpCone();
    Select(ColorBrush(White));
    FrontalPolygon();
    RemovedOutline();
    SolidAxes(true);
    Text9_13Page1();
}

void SlotFloorCircle() {
    using namespace ConeCut;
    X[FloorOnLeftGenerator] = (Z[WallTop] - Z[BaseLeft]) / GeneratorSlope + X[BaseLeft];
    X[FloorOnRightGenerator] = 2 * X[Apex] - X[FloorOnLeftGenerator];
    X[ProfileFloorLeft] = X[FloorOnLeftGenerator] - X[Apex] + X[ProfileAxis];
    X[ProfileFloorRight] = 2 * X[ProfileAxis] - X[ProfileFloorLeft];
    FloorRadius = X[Apex] - X[FloorOnLeftGenerator];
    Select(ThinPen(DarkGreen));
    ConeFront.Line({X[FloorOnRightGenerator], Z[FloorAtAxis]}, {X[FloorOnRightGenerator], Y[Apex]});
    ConeFront.Line({X[FloorOnRightGenerator], Z[FloorAtAxis]}, {X[ProfileFloorLeft], Z[FloorAtAxis]});
    Select(ThickPen(Red));
    ConeFront.Line({X[FloorOnLeftGenerator], Z[WallTop]}, {X[WallTop], Z[WallTop]});
    ConeFront.Line({X[FloorOnRightGenerator], Z[FloorAtAxis]}, {X[FloorAtAxis], Z[FloorAtAxis]});
    ConeFront.Line({X[ProfileFloorLeft], Z[FloorAtAxis]}, {X[ProfileFloorRight], Z[FloorAtAxis]});
    ConeFront.EllipseOutline({X[Apex], Y[Apex]}, FloorRadius);
}

void SlotInPlan() {
    using namespace ConeCut;
    Y[WallBaseFar] = Y[Apex] - HalfChordAt(BaseRadius, X[WallFoot] - X[Apex]);
    Y[WallFloorFar] = Y[Apex] - HalfChordAt(FloorRadius, X[WallFoot] - X[Apex]);
    Y[WallBaseNear] = 2 * Y[Apex] - Y[WallBaseFar];
    Y[WallFloorNear] = 2 * Y[Apex] - Y[WallFloorFar];
    SlotFloorSlope = (Y[WallFloorFar] - Y[Apex]) / (X[WallFoot] - X[Apex]);
    SlotBaseSlope = (Y[WallBaseFar] - Y[Apex]) / (X[WallFoot] - X[Apex]);
    // The slot removes the horizontal view's vertical centre line.
    Select(ThickPen(White));
    ConeFront.Line({X[Apex], Y[Apex] - BaseRadius - 5}, {X[Apex], Y[Apex] + BaseRadius + 5});
    Select(ThickPen(DarkBlue));
    SlotSolid();
    SlotDashed();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[Apex], Y[Apex] - FloorRadius},
                    {X[Apex], Y[Apex] + FloorRadius},
                    {X[WallFoot], Y[WallFloorFar]},
                    {X[WallFoot], Y[WallFloorNear]},
                    {X[WallTop], Z[WallTop]},
                    {X[FloorAtAxis], Z[FloorAtAxis]}});
}

void FloorInProfile() {
    using namespace ConeCut;
    X[ProfileWallTopLeft] = X[ProfileAxis] - (Y[Apex] - Y[WallFloorFar]);
    X[ProfileWallTopRight] = X[ProfileAxis] + (Y[WallFloorNear] - Y[Apex]);
    Select(ThinPen(Black));
    ConeFront.Line({X[ProfileBaseLeft], Y[MitreStart]}, {X[ProfileBaseRight], Y[MitreEnd]});
    Select(EmeraldPen);
    ConeFront.Path({{X[WallFoot], Y[WallFloorFar]},
                    {X[ProfileWallTopLeft], Y[WallFloorFar]},
                    {X[ProfileWallTopLeft], Z[FloorAtAxis]}});
    ConeFront.Path({{X[WallFoot], Y[WallFloorNear]},
                    {X[ProfileWallTopRight], Y[WallFloorNear]},
                    {X[ProfileWallTopRight], Z[FloorAtAxis]}});
    Select(ThickPen(DarkBlue));
    ProfileBelowFloor();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[ProfileFloorLeft], Z[FloorAtAxis]},
                    {X[ProfileFloorRight], Z[FloorAtAxis]},
                    {X[ProfileWallTopLeft], Z[FloorAtAxis]},
                    {X[ProfileWallTopRight], Z[FloorAtAxis]}});
}

void WallFootInProfile() {
    using namespace ConeCut;
    X[ProfileWallFootLeft] = X[ProfileAxis] - (Y[Apex] - Y[WallBaseFar]);
    X[ProfileWallFootRight] = X[ProfileAxis] + (Y[WallBaseNear] - Y[Apex]);
    Select(EmeraldPen);
    ConeFront.Path({{X[WallFoot], Y[WallBaseFar]},
                    {X[ProfileWallFootLeft], Y[WallBaseFar]},
                    {X[ProfileWallFootLeft], Z[BaseLeft]}});
    ConeFront.Path({{X[WallFoot], Y[WallBaseNear]},
                    {X[ProfileWallFootRight], Y[WallBaseNear]},
                    {X[ProfileWallFootRight], Z[BaseLeft]}});
    Select(ThickPen(DarkBlue));
    ConeFront.Line({X[ProfileBaseLeft], Z[BaseLeft]}, {X[ProfileBaseRight], Z[BaseLeft]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[ProfileWallFootLeft], Z[BaseLeft]},
                    {X[ProfileWallFootRight], Z[BaseLeft]},
                    {X[WallFoot], Y[WallBaseFar]},
                    {X[WallFoot], Y[WallFloorFar]},
                    {X[WallFoot], Z[WallFoot]}});
}

void WallHyperbola() {
    using namespace ConeCut;
    const double levelStep = (Z[BaseLeft] - Z[FloorAtAxis]) * 0.025;
    HyperbolaLeft[0] = ConeFront.PixelPoint({X[ProfileWallFootLeft], Z[BaseLeft]});
    HyperbolaRight[0] = ConeFront.PixelPoint({X[ProfileWallFootRight], Z[BaseLeft]});
    for (int k = 1; k <= 19; ++k) {
        const double y = Z[BaseLeft] - 2 * k * levelStep;
        const double rho = X[Apex] - ((y - Z[BaseLeft]) / GeneratorSlope + X[BaseLeft]);
        const double w = HalfChordAt(rho, X[WallFoot] - X[Apex]);
        HyperbolaLeft[k] = ConeFront.PixelPoint({X[ProfileAxis] - w, y});
        HyperbolaRight[k] = ConeFront.PixelPoint({X[ProfileAxis] + w, y});
    }
    HyperbolaLeft[20] = ConeFront.PixelPoint({X[ProfileWallTopLeft], Z[FloorAtAxis]});
    HyperbolaRight[20] = ConeFront.PixelPoint({X[ProfileWallTopRight], Z[FloorAtAxis]});
    Select(ThickPen(DarkBlue));
    Hyperbola();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[ProfileWallFootLeft], Z[BaseLeft]},
                    {X[ProfileWallFootRight], Z[BaseLeft]},
                    {X[ProfileWallTopLeft], Z[FloorAtAxis]},
                    {X[ProfileWallTopRight], Z[FloorAtAxis]}});
}

void NotchTopPoint() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(true);
    Select(EmeraldPen);
    ConeFront.Line({X[NotchTop], Z[NotchTop]}, {X[NotchTop], Y[Apex]});
    ConeFront.Line({X[NotchTop], Z[NotchTop]}, {X[ProfileAxis], Z[NotchTop]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[NotchTop], Z[NotchTop]}, {X[NotchTop], Y[Apex]}, {X[ProfileAxis], Z[NotchTop]}});
    Text9_13Page1();
}

void CornerParallel() {
    using namespace ConeCut;
    X[CornerParallelRight] = (Z[Apex] - Z[NotchCorner]) / GeneratorSlope + X[Apex];
    ParallelRadius = X[CornerParallelRight] - X[Apex];
    X[ProfileCornerParallelLeft] = X[ProfileAxis] - ParallelRadius;
    X[ProfileCornerParallelRight] = X[ProfileAxis] + ParallelRadius;
    Select(ThickPen(Red));
    ConeFront.Line({X[NotchCorner], Z[NotchCorner]}, {X[CornerParallelRight], Z[NotchCorner]});
    ConeFront.Line({X[ProfileCornerParallelLeft], Z[NotchCorner]}, {X[ProfileCornerParallelRight], Z[NotchCorner]});
    ConeFront.EllipseOutline({X[Apex], Y[Apex]}, ParallelRadius);
    Select(ThinPen(Red));
    ConeFront.Line({X[NotchCorner], Z[NotchCorner]}, {2 * X[Apex] - X[CornerParallelRight], Z[NotchCorner]});
    Select(EmeraldPen);
    ConeFront.Line({X[CornerParallelRight], Z[NotchCorner]}, {X[CornerParallelRight], Y[Apex]});
    ConeFront.Line({X[CornerParallelRight], Z[NotchCorner]}, {X[ProfileCornerParallelLeft], Z[NotchCorner]});
}

void CornerInPlan() {
    using namespace ConeCut;
    Y[CornerPlanNear] = Y[Apex] + HalfChordAt(ParallelRadius, X[NotchCorner] - X[Apex]);
    Y[CornerPlanFar] = 2 * Y[Apex] - Y[CornerPlanNear];
    Select(EmeraldPen);
    ConeFront.Line({X[NotchCorner], Z[NotchCorner]}, {X[NotchCorner], Y[CornerPlanNear]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots(
        {{X[NotchCorner], Z[NotchCorner]}, {X[NotchCorner], Y[CornerPlanNear]}, {X[NotchCorner], Y[CornerPlanFar]}});
}

void CornerInProfile() {
    using namespace ConeCut;
    X[ProfileCornerLeft] = X[ProfileAxis] - (Y[Apex] - Y[CornerPlanFar]);
    X[ProfileCornerRight] = X[ProfileAxis] + (Y[CornerPlanNear] - Y[Apex]);
    Select(ThinPen(Black));
    ConeFront.Line({X[ProfileBaseLeft], Y[MitreStart]}, {X[ProfileBaseRight], Y[MitreEnd]});
    Select(EmeraldPen);
    ConeFront.Path({{X[NotchCorner], Y[CornerPlanFar]},
                    {X[ProfileCornerLeft], Y[CornerPlanFar]},
                    {X[ProfileCornerLeft], Z[NotchCorner]}});
    ConeFront.Path({{X[NotchCorner], Y[CornerPlanNear]},
                    {X[ProfileCornerRight], Y[CornerPlanNear]},
                    {X[ProfileCornerRight], Z[NotchCorner]}});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[NotchCorner], Y[CornerPlanNear]},
                    {X[NotchCorner], Y[CornerPlanFar]},
                    {X[ProfileCornerLeft] + 1, Z[NotchCorner]},
                    {X[ProfileCornerRight] - 1, Z[NotchCorner]}});
}

void UpperCutOnOutline() {
    using namespace ConeCut;
    Z[UpperCutOnOutlineLeft] = Z[NotchTop] - (X[Apex] - X[NotchTop]) * GeneratorSlope;
    X[UpperCutOnOutlineLeft] = (Z[UpperCutOnOutlineLeft] - Z[Apex]) / GeneratorSlope + X[ProfileAxis];
    X[UpperCutOnOutlineRight] = 2 * X[ProfileAxis] - X[UpperCutOnOutlineLeft];
    Select(EmeraldPen);
    ConeFront.Line({X[Apex], Z[UpperCutOnOutlineLeft]}, {X[UpperCutOnOutlineRight], Z[UpperCutOnOutlineLeft]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[Apex], Z[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineLeft], Z[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineRight], Z[UpperCutOnOutlineLeft]}});
}

void UpperCutInPlan() {
    using namespace ConeCut;
    Y[UpperCutOnOutlineLeft] = Y[Apex] - (X[ProfileAxis] - X[UpperCutOnOutlineLeft]);
    Y[UpperCutOnOutlineRight] = 2 * Y[Apex] - Y[UpperCutOnOutlineLeft];
    Select(EmeraldPen);
    ConeFront.Path({{X[UpperCutOnOutlineLeft], Z[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineLeft], Y[UpperCutOnOutlineLeft]},
                    {X[Apex], Y[UpperCutOnOutlineLeft]}});
    ConeFront.Path({{X[UpperCutOnOutlineRight], Z[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineRight], Y[UpperCutOnOutlineRight]},
                    {X[Apex], Y[UpperCutOnOutlineRight]}});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[UpperCutOnOutlineLeft], Y[UpperCutOnOutlineLeft]},
                    {X[Apex], Y[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineRight], Y[UpperCutOnOutlineRight]},
                    {X[Apex], Y[UpperCutOnOutlineRight]}});
}

// The parabola's levels lie two half steps apart, a half step this share of
// the notch's height (1 / 80, the double 0.0125).
constexpr double ParabolaHalfStepShare = 1.0 / 80;

void NotchParabola() {
    using namespace ConeCut;
    const double levelStep = (Z[NotchCorner] - Z[NotchTop]) * ParabolaHalfStepShare;
    ParabolaPlanAbove[0] = ConeFront.PixelPoint({X[NotchTop], Y[Apex]});
    ParabolaPlanBelow[0] = ConeFront.PixelPoint({X[NotchTop], Y[Apex]});
    ParabolaProfileLeft[0] = ConeFront.PixelPoint({X[ProfileAxis], Z[NotchTop]});
    ParabolaProfileRight[0] = ConeFront.PixelPoint({X[ProfileAxis], Z[NotchTop]});
    for (int k = 1; k <= 39; ++k) {
        const double y = Z[NotchTop] + 2 * k * levelStep;
        const double g = (y - Z[Apex]) / GeneratorSlope + X[Apex];
        const double u = X[NotchTop] - (y - Z[NotchTop]) / GeneratorSlope;
        const double w = HalfChordAt(X[Apex] - g, u - X[Apex]);
        ParabolaPlanAbove[k] = ConeFront.PixelPoint({u, Y[Apex] - w});
        ParabolaPlanBelow[k] = ConeFront.PixelPoint({u, Y[Apex] + w});
        ParabolaProfileLeft[k] = ConeFront.PixelPoint({X[ProfileAxis] - w, y});
        ParabolaProfileRight[k] = ConeFront.PixelPoint({X[ProfileAxis] + w, y});
    }
    ParabolaPlanAbove[40] = ConeFront.PixelPoint({X[NotchCorner], Y[CornerPlanFar]});
    ParabolaPlanBelow[40] = ConeFront.PixelPoint({X[NotchCorner], Y[CornerPlanNear]});
    ParabolaProfileLeft[40] = ConeFront.PixelPoint({X[ProfileCornerLeft] + 1, Z[NotchCorner]});
    ParabolaProfileRight[40] = ConeFront.PixelPoint({X[ProfileCornerRight] - 1, Z[NotchCorner]});
    Select(ThickPen(DarkBlue));
    Parabola();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[UpperCutOnOutlineLeft], Z[UpperCutOnOutlineLeft]},
                    {X[UpperCutOnOutlineRight], Z[UpperCutOnOutlineLeft]},
                    {X[Apex], Y[UpperCutOnOutlineLeft]},
                    {X[Apex], Y[UpperCutOnOutlineRight]},
                    {X[NotchCorner], Y[CornerPlanNear]},
                    {X[NotchCorner], Y[CornerPlanFar]},
                    {X[ProfileCornerLeft] + 1, Z[NotchCorner]},
                    {X[ProfileCornerRight] - 1, Z[NotchCorner]},
                    {X[NotchTop], Y[Apex]},
                    {X[ProfileAxis], Z[NotchTop]}});
}

void LowerPlanePoints() {
    using namespace ConeCut;
    NotchSlope = (Z[NotchCorner] - Z[NotchBottom]) / (X[NotchCorner] - X[NotchBottom]);
    Z[LowerCutOnOutlineLeft] = (X[Apex] - X[NotchBottom]) * NotchSlope + Z[NotchBottom];
    X[LowerCutOnOutlineLeft] = (Z[LowerCutOnOutlineLeft] - Z[Apex]) / GeneratorSlope + X[ProfileAxis];
    X[LowerCutOnOutlineRight] = 2 * X[ProfileAxis] - X[LowerCutOnOutlineLeft];
    ClearScreen();
    SlotFinished(true);
    ParabolaFinished();
    Select(EmeraldPen);
    ConeFront.Line({X[NotchBottom], Z[NotchBottom]}, {X[NotchBottom], Y[Apex]});
    ConeFront.Line({X[NotchBottom], Z[NotchBottom]}, {X[ProfileAxis], Z[NotchBottom]});
    ConeFront.Line({X[Apex], Z[LowerCutOnOutlineLeft]}, {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[NotchBottom], Z[NotchBottom]},
                    {X[NotchBottom], Y[Apex]},
                    {X[ProfileAxis], Z[NotchBottom]},
                    {X[LowerCutOnOutlineLeft], Z[LowerCutOnOutlineLeft]},
                    {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]},
                    {X[Apex], Z[LowerCutOnOutlineLeft]}});
    Text9_13Page1();
}

void LowerCutCentre() {
    using namespace ConeCut;
    const Pt lowerCutOnRightGenerator = IntersectLines({X[Apex], Z[Apex]}, -GeneratorSlope,
                                                       {X[NotchBottom], Z[NotchBottom]}, NotchSlope);
    X[LowerCutOnRightGenerator] = lowerCutOnRightGenerator.x;
    Z[LowerCutOnRightGenerator] = lowerCutOnRightGenerator.y;
    X[NotchEllipseCentre] = (X[NotchBottom] + X[LowerCutOnRightGenerator]) / 2;
    Z[NotchEllipseCentre] = (Z[NotchBottom] + Z[LowerCutOnRightGenerator]) / 2;
    X[CentreParallelLeft] = (Z[NotchEllipseCentre] - Z[Apex]) / GeneratorSlope + X[Apex];
    X[CentreParallelRight] = 2 * X[Apex] - X[CentreParallelLeft];
    ParallelRadius = X[Apex] - X[CentreParallelLeft];
    NotchSemiX = X[NotchEllipseCentre] - X[NotchBottom];
    NotchSemiY = HalfChordAt(ParallelRadius, X[NotchEllipseCentre] - X[Apex]);
    Select(ThinPen(Red));
    ConeFront.Line(NotchCorner, LowerCutOnRightGenerator);
    ConeFront.Dots({NotchEllipseCentre});
}

void NotchEllipseAxes() {
    using namespace ConeCut;
    Select(EmeraldPen);
    ConeFront.Line({X[NotchEllipseCentre], Z[NotchEllipseCentre]}, {X[NotchEllipseCentre], Y[Apex]});
    ConeFront.Line({X[CentreParallelRight], Z[NotchEllipseCentre]}, {X[ProfileAxis], Z[NotchEllipseCentre]});
    ConeFront.Line({X[CentreParallelRight], Z[NotchEllipseCentre]}, {X[CentreParallelRight], Y[Apex]});
    Select(ThickPen(Red));
    ConeFront.Line({X[NotchEllipseCentre], Y[Apex]}, {X[NotchEllipseCentre], Y[Apex] - NotchSemiY});
    ConeFront.Line({X[NotchEllipseCentre], Y[Apex]}, {X[NotchEllipseCentre] - NotchSemiX, Y[Apex]});
    Select(ThinPen(Red));
    ConeFront.Line({X[CentreParallelLeft], Z[NotchEllipseCentre]}, {X[CentreParallelRight], Z[NotchEllipseCentre]});
    ConeFront.EllipseOutline({X[Apex], Y[Apex]}, ParallelRadius);
    ConeFront.Dots({{X[NotchEllipseCentre], Y[Apex]},
                    {X[NotchEllipseCentre], Z[NotchEllipseCentre]},
                    {X[ProfileAxis], Z[NotchEllipseCentre]}});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[NotchBottom], Y[Apex]}});
}

void NotchEllipseInPlan() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    EllipseHorizontal();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[NotchBottom], Y[Apex]}});
}

void NotchEllipseInProfile() {
    using namespace ConeCut;
    NotchProfileSemi = Z[NotchBottom] - Z[NotchEllipseCentre];
    Select(ThickPen(DarkBlue));
    EllipseProfile();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{X[ProfileAxis], Z[NotchBottom]},
                    {X[LowerCutOnOutlineLeft], Z[LowerCutOnOutlineLeft]},
                    {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]}});
}

void LowerCutOutline() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    ConeFront.Line({X[ProfileBaseLeft], Z[BaseLeft]}, {X[LowerCutOnOutlineLeft], Z[LowerCutOnOutlineLeft]});
    ConeFront.Line({X[ProfileBaseRight], Z[BaseLeft]}, {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots(
        {{X[LowerCutOnOutlineLeft], Z[LowerCutOnOutlineLeft]}, {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]}});
}

void ConeFinished() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(false);
    ParabolaFinished();
    Select(ThickPen(DarkBlue));
    ConeFront.Line({X[ProfileBaseLeft], Z[BaseLeft]}, {X[LowerCutOnOutlineLeft], Z[LowerCutOnOutlineLeft]});
    ConeFront.Line({X[ProfileBaseRight], Z[BaseLeft]}, {X[LowerCutOnOutlineRight], Z[LowerCutOnOutlineLeft]});
    EllipseHorizontal();
    EllipseProfile();
    Text9_13Page1();
}


// The pages' body height: 21 design pixels, or 19.5 (page 1) or 20.5
// (page 2) above a scale of 1.65.
const PageDescription Page1 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page1);

const PageDescription Page2 = {.height = TwoLevelHeight(21, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page2);

}  // namespace

void Text9_13Page1() { PrintPage(Page1); }

void Text9_13Page2() { PrintPage(Page2); }

namespace {

// ---------------------------------------------------------------- sphere
// The sphere with its cut-out, in design units.  Its frontal view's centre,
// the horizontal view's below it and the profile view's to the right, all of
// one radius; the cut-out's corners K1-K4 in the frontal view: the inclined
// plane from K1 on the outline up to K2, the horizontal plane from K2 to K3
// and the profile plane from K3 down to K4 on the outline.
struct SphereCut {
    double radius;
    Pt front, plan, profile;
    Pt k1, k2, k3, k4;
    // The slopes from the frontal centre to K1 and K4, the ends of the
    // outline that remains.
    double k1Slope, k4Slope;
    // The horizontal plane: its circle's radius; the left end of its chord
    // in the profile view and the slope from the profile centre to it; the
    // far points of its circle at K2's and K4's x in the horizontal view and
    // the slopes from the centre to them.
    double levelRadius;
    Pt levelChordLeft;
    double levelProfileSlope;
    Pt k2Plan, k4Plan;
    double levelArcK2Slope, levelArcK4Slope;
    // The profile plane: its far point on the outline in the horizontal view
    // and the slope from the centre to it; its arc's radius in the profile
    // view and the slopes to that arc's ends under the horizontal plane and
    // where it comes into sight.
    Pt wallOnOutline;
    double profileWallSlope;
    double profileRadius, profileArcUnderSlope, profileArcVisibleSlope;
    // The inclined plane: its slope; its near point on the equator in the
    // horizontal view and the slope from the centre to it; its second point
    // on the outline, its circle's centre and radius in the frontal view,
    // the semi-axis x of its ellipse in the horizontal view and the slopes
    // of that ellipse's visible arcs' ends; K2's x in the profile view and
    // the semi-axis y of the ellipse there.
    double inclinedSlope;
    Pt inclinedOnEquator;
    double inclinedArcSlope;
    Pt inclinedOnOutline, inclinedCentre;
    double inclinedRadius, inclinedSemiX, inclinedArcFrom, inclinedArcTo;
    double profileK2X, profileSemiY;
};
SphereCut Sphere;
const Drawing SphereView(DesignUnits);

// The point of the sphere's nearer half that p of the farther half mirrors
// in the horizontal view; the point right of the profile view's axis that p
// left of it mirrors.
Pt NearSide(Pt p) { return {p.x, 2 * Sphere.plan.y - p.y}; }
Pt ProfileMirror(Pt p) { return {2 * Sphere.profile.x - p.x, p.y}; }
// Where the horizontal plane's trace meets K2's arc in the profile view
// (left of the axis).
Pt ProfileK2AtLevel() { return {Sphere.profileK2X, Sphere.k3.y}; }

void SetUpSphere() {
    SphereCut& s = Sphere;
    s.radius = 130;
    const double r = s.radius;
    s.front = {170, 280 - r - 10};
    s.plan = {170, 280 + r + 10};
    s.profile = {s.front.x + 2 * r + 30, s.front.y};
    s.k1 = {s.front.x - HalfChordAt(r, 0.4 * r), s.front.y + 0.4 * r};
    s.k2 = {s.front.x - 0.35 * r, s.front.y - 0.6 * r};
    s.k3 = {s.front.x + 0.5 * r, s.k2.y};
    s.k4 = {s.k3.x, s.front.y + HalfChordAt(r, 0.5 * r)};
    s.k1Slope = Slope(s.front, s.k1);
    s.k4Slope = Slope(s.front, s.k4);
}

// The frontal outline that remains: the arc from K4 over the top to K1 and
// the polyline K1-K2-K3-K4.
void SphereFrontal() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.front, s.radius, s.k4Slope, s.k1Slope, FirstToSecond);
    SphereView.Path({s.k1, s.k2, s.k3, s.k4});
}
// The centre lines of the three views, 5 units beyond the outline.
void SphereCentreLines() {
    const SphereCut& s = Sphere;
    const double e = s.radius + 5;
    Select(DashDotPen(Black));
    for (const Pt c : {s.front, s.profile, s.plan}) SphereView.Line({c.x, c.y - e}, {c.x, c.y + e});
    for (const Pt c : {s.front, s.profile, s.plan}) SphereView.Line({c.x - e, c.y}, {c.x + e, c.y});
}
void HorizontalCircleArcs() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.plan, s.levelRadius, s.levelArcK4Slope, s.levelArcK2Slope, FirstToSecond);
    SphereView.CircleArc(s.plan, s.levelRadius, -s.levelArcK2Slope, -s.levelArcK4Slope, SecondToFirst);
}
void HorizontalEdges() {
    SphereView.Line(Sphere.k2Plan, NearSide(Sphere.k2Plan));
    SphereView.Line(Sphere.k4Plan, NearSide(Sphere.k4Plan));
}
void ProfilePlaneSegments() {
    SphereView.Line(Sphere.k4Plan, Sphere.wallOnOutline);
    SphereView.Line(NearSide(Sphere.k4Plan), NearSide(Sphere.wallOnOutline));
}
void ProfilePlaneOutlineArc() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.plan, s.radius, -s.profileWallSlope, s.profileWallSlope, FirstToFirst);
}
void InclinedOutlineArcInPlan() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.plan, s.radius, -s.inclinedArcSlope, s.inclinedArcSlope, SecondToSecond);
}
// The inclined plane's ellipse in the horizontal view: its visible arcs and
// the one hidden under the horizontal plane.
void EllipseSolid() {
    const SphereCut& s = Sphere;
    const Pt centre = {s.inclinedCentre.x, s.plan.y};
    SphereView.EllipseArc(centre, s.inclinedSemiX, s.inclinedRadius, s.inclinedArcFrom, s.inclinedArcTo, FirstToFirst);
    SphereView.EllipseArc(centre, s.inclinedSemiX, s.inclinedRadius, -s.inclinedArcTo, -s.inclinedArcFrom,
                          SecondToSecond);
}
void EllipseDashed() {
    const SphereCut& s = Sphere;
    SphereView.EllipseArc({s.inclinedCentre.x, s.plan.y}, s.inclinedSemiX, s.inclinedRadius, s.inclinedArcTo,
                          -s.inclinedArcTo, FirstToSecond);
}
// The horizontal plane's circle in the profile view: the outline arc above
// its trace.
void LevelProfileOutlineArc() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.profile, s.radius, -s.levelProfileSlope, s.levelProfileSlope, FirstToSecond);
}
void ProfileArcUnder() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.profile, s.profileRadius, s.profileArcUnderSlope, -s.profileArcUnderSlope, SecondToFirst);
}
void ProfileArcVisible() {
    const SphereCut& s = Sphere;
    SphereView.CircleArc(s.profile, s.profileRadius, s.profileArcVisibleSlope, -s.profileArcVisibleSlope,
                         SecondToFirst);
}
// The horizontal plane's trace in the profile view: outside K2's arc, and
// between its ends.
void TraceSolid() {
    SphereView.Line(Sphere.levelChordLeft, ProfileK2AtLevel());
    SphereView.Line(ProfileMirror(Sphere.levelChordLeft), ProfileMirror(ProfileK2AtLevel()));
}
void TraceMiddle() { SphereView.Line(ProfileK2AtLevel(), ProfileMirror(ProfileK2AtLevel())); }

void SphereWithCutOut() {
    ClearScreen();
    SetUpSphere();
    const SphereCut& s = Sphere;
    Select(ThickPen(DarkBlue));
    SphereFrontal();
    Select(ThinPen(Teal));
    SphereView.CircleArc(s.front, s.radius, s.k1Slope, s.k4Slope, SecondToFirst);
    SphereView.EllipseOutline(s.plan, s.radius);
    SphereView.EllipseOutline(s.profile, s.radius);
    SphereCentreLines();
    Text9_13Page2();
}

void HorizontalPlaneCircle() {
    SphereCut& s = Sphere;
    s.levelChordLeft = {s.profile.x - HalfChordAt(s.radius, s.front.y - s.k3.y), s.k3.y};
    s.levelRadius = s.profile.x - s.levelChordLeft.x;
    s.levelProfileSlope = Slope(s.profile, s.levelChordLeft);
    const Pt levelRight = {s.plan.x + s.levelRadius, s.k3.y};
    Select(EmeraldPen);
    SphereView.Line(levelRight, {levelRight.x, s.plan.y});
    SphereView.Line(levelRight, s.levelChordLeft);
    Select(ThickPen(Red));
    SphereView.Line({s.front.x - s.levelRadius, s.k2.y}, s.k2);
    SphereView.Line(levelRight, s.k3);
    SphereView.Line(s.levelChordLeft, ProfileMirror(s.levelChordLeft));
    SphereView.EllipseOutline(s.plan, s.levelRadius);
    LevelProfileOutlineArc();
}

void HorizontalPlaneArcs() {
    SphereCut& s = Sphere;
    s.k2Plan = {s.k2.x, s.plan.y - HalfChordAt(s.levelRadius, s.k2.x - s.plan.x)};
    s.k4Plan = {s.k4.x, s.plan.y - HalfChordAt(s.levelRadius, s.k4.x - s.plan.x)};
    s.levelArcK2Slope = Slope(s.plan, s.k2Plan);
    s.levelArcK4Slope = Slope(s.plan, s.k4Plan);
    Select(EmeraldPen);
    SphereView.Line(s.k1, {s.k1.x, s.plan.y});
    SphereView.Line(s.k2, s.k2Plan);
    SphereView.Line(s.k4, s.k4Plan);
    // The whole circle and its link line give way to the arcs that remain.
    Select(ThickPen(White));
    SphereView.EllipseOutline(s.plan, s.levelRadius);
    Select(ThinPen(White));
    SphereView.Line({s.plan.x + s.levelRadius, s.k3.y}, {s.plan.x + s.levelRadius, s.plan.y});
    Select(ThickPen(Red));
    HorizontalCircleArcs();
    Select(DashedPen(Red));
    HorizontalEdges();
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {{s.k1.x, s.plan.y}});
}

void ProfilePlaneArc() {
    SphereCut& s = Sphere;
    s.wallOnOutline = {s.k4.x, s.plan.y - HalfChordAt(s.radius, s.k4.x - s.plan.x)};
    s.profileWallSlope = Slope(s.plan, s.wallOnOutline);
    Select(ThickPen(Red));
    ProfilePlaneSegments();
    ProfilePlaneOutlineArc();
}

void InclinedOnEquatorPoints() {
    SphereCut& s = Sphere;
    s.inclinedSlope = Slope(s.k1, s.k2);
    const double x = (s.front.y - s.k1.y) / s.inclinedSlope + s.k1.x;
    s.inclinedOnEquator = {x, s.plan.y + HalfChordAt(s.radius, x - s.plan.x)};
    Select(EmeraldPen);
    SphereView.Line({x, s.front.y}, s.inclinedOnEquator);
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {s.inclinedOnEquator, NearSide(s.inclinedOnEquator)});
}

void InclinedOutlineArc() {
    Sphere.inclinedArcSlope = Slope(Sphere.plan, Sphere.inclinedOnEquator);
    Select(ThickPen(Red));
    InclinedOutlineArcInPlan();
}

void InclinedPlaneEllipse() {
    SphereCut& s = Sphere;
    s.inclinedOnOutline = IntersectLineCircle(s.front, s.radius, s.k1, s.inclinedSlope).b;
    s.inclinedCentre = Midpoint(s.k1, s.inclinedOnOutline);
    s.inclinedRadius = std::hypot(s.inclinedCentre.x - s.k1.x, s.inclinedCentre.y - s.k1.y);
    s.inclinedSemiX = s.inclinedCentre.x - s.k1.x;
    s.inclinedArcFrom = (s.k2Plan.y - s.plan.y) / (s.k2.x - s.inclinedCentre.x);
    s.inclinedArcTo = (NearSide(s.inclinedOnEquator).y - s.plan.y) / (s.inclinedOnEquator.x - s.inclinedCentre.x);
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {s.inclinedCentre, {s.inclinedCentre.x, s.plan.y}});
    Select(ThickPen(Red));
    EllipseSolid();
    Select(DashedPen(Red));
    EllipseDashed();
}

void ProfilePlaneInProfile() {
    SphereCut& s = Sphere;
    s.profileRadius = s.k4.y - s.front.y;
    const double arcAtLevelX = s.profile.x - HalfChordAt(s.profileRadius, s.front.y - s.k3.y);
    s.profileArcUnderSlope = (s.k3.y - s.front.y) / (arcAtLevelX - s.profile.x);
    Select(EmeraldPen);
    SphereView.Line(s.k4, {s.profile.x, s.k4.y});
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {{s.profile.x, s.k4.y}});
    Select(ThickPen(Red));
    ProfileArcUnder();
}

void InclinedPointsInProfile() {
    SphereCut& s = Sphere;
    s.profileK2X = s.profile.x - (s.plan.y - s.k2Plan.y);
    const Pt k2 = {s.profileK2X, s.k2.y};
    SphereView.Dots(ThinPen(Red), ColorBrush(White),
                    {{s.profile.x, s.k1.y}, k2, ProfileMirror(k2), {s.profile.x, s.inclinedCentre.y}});
}

void InclinedEllipseInProfile() {
    SphereCut& s = Sphere;
    s.profileSemiY = s.k1.y - s.inclinedCentre.y;
    const double arcSlope = (s.k3.y - s.inclinedCentre.y) / (s.levelChordLeft.x - s.profile.x);
    Select(ThickPen(Red));
    SphereView.EllipseArc({s.profile.x, s.inclinedCentre.y}, s.inclinedRadius, s.profileSemiY, arcSlope, -arcSlope,
                          FirstToFirst);
}

void HorizontalTraceInProfile() {
    Select(ThickPen(White));
    SphereView.Line(Sphere.levelChordLeft, ProfileMirror(Sphere.levelChordLeft));
    Select(ThickPen(Red));
    TraceSolid();
    Select(DashedPen(Red));
    TraceMiddle();
}

// The profile plane's arc in the profile view comes into sight at the
// height of the inclined plane's point above K3's mirror.
void ProfileArcVisibility() {
    SphereCut& s = Sphere;
    const double x = 2 * s.front.x - s.k3.x;
    const double y = (x - s.k1.x) * s.inclinedSlope + s.k1.y;
    const double profileX = s.profile.x - HalfChordAt(s.profileRadius, y - s.front.y);
    s.profileArcVisibleSlope = (y - s.front.y) / (profileX - s.profile.x);
    Select(ThickPen(White));
    ProfileArcUnder();
    Select(ThickPen(Red));
    ProfileArcVisible();
    Select(DashedPen(Red));
    ProfileArcUnder();
}

void SphereFinished() {
    const SphereCut& s = Sphere;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    SphereFrontal();
    HorizontalCircleArcs();
    ProfilePlaneSegments();
    ProfilePlaneOutlineArc();
    InclinedOutlineArcInPlan();
    EllipseSolid();
    LevelProfileOutlineArc();
    ProfileArcVisible();
    SphereView.Arc({s.profile.x, s.inclinedCentre.y}, s.inclinedRadius, s.profileSemiY, ProfileK2AtLevel(),
                   ProfileMirror(ProfileK2AtLevel()));
    TraceSolid();
    Select(DashedPen(Blue));
    HorizontalEdges();
    EllipseDashed();
    ProfileArcUnder();
    TraceMiddle();
    SphereCentreLines();
    Text9_13Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    // The cone with its slot and notch.
    ConeGiven, SlotFloorCircle, SlotInPlan, FloorInProfile, WallFootInProfile, WallHyperbola,
    NotchTopPoint, CornerParallel, CornerInPlan, CornerInProfile, UpperCutOnOutline, UpperCutInPlan, NotchParabola,
    LowerPlanePoints, LowerCutCentre, NotchEllipseAxes, NotchEllipseInPlan, NotchEllipseInProfile, LowerCutOutline,
    ConeFinished,
    // The sphere with its cut-out.
    SphereWithCutOut, HorizontalPlaneCircle, HorizontalPlaneArcs, ProfilePlaneArc, InclinedOnEquatorPoints,
    InclinedOutlineArc, InclinedPlaneEllipse, ProfilePlaneInProfile, InclinedPointsInProfile, InclinedEllipseInProfile,
    HorizontalTraceInProfile, ProfileArcVisibility, SphereFinished,
};
// clang-format on

}  // namespace

void Illustration9_13() { RunStep(Steps); }
