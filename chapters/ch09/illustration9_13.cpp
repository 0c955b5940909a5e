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
#include "kit/space.h"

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
// The cone's givens, design units: its apex in the frontal view, the height
// of its base and the base's radius; the notch's corners in the frontal
// view (its upper plane from notchTop on the left generator to
// notchCorner, its lower plane from there to notchBottom); the x of the
// slot's profile wall and the height of its floor; the gap from the base
// down to the horizontal view's outline and from the frontal outline
// across to the profile one.
struct ConeGivens {
    Pt apex;
    double baseHeight;
    double baseRadius;
    Pt notchTop;
    Pt notchCorner;
    Pt notchBottom;
    double wallX;
    double floorHeight;
    double planGap;
    double profileGap;
};
constexpr ConeGivens Cone = {
    .apex = {176, 22},
    .baseHeight = 264,
    .baseRadius = 121,
    .notchTop = {158, 57},
    .notchCorner = {198, 143},
    .notchBottom = {92, 191},
    .wallX = 110,
    .floorHeight = 220,
    .planGap = 35,
    .profileGap = 40,
};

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
// centre.  The last entries are points of the horizontal view: the ends
// of the parabola at NotchCorner's x, nearer and farther than the centre;
// the wall's ends on the base circle and on the floor's circle, farther and
// nearer (at WallFoot's x); the ends of the line that carries y's from the
// horizontal view to the profile one.  ConstructCone computes them all.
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
PointTable<PointCount> P;
}  // namespace ConeCut
// The cone's frontal view (X, Z) and horizontal view (X, Y) of its
// entries.  The profile view is drawn through the frontal one, from the
// Profile entries (X the profile view's x, Z the height): the kit's profile
// projection shows (Y, Z) with no origin of its own, and the profile view
// stands beside the frontal one rather than on its axis.
const View ConeFront(DesignUnits, ConeCut::P, Projection::Front);
const View ConePlan(DesignUnits, ConeCut::P, Projection::Plan);

// The cone's values, design units, read from its table: its base radius
// and the slope of its left outline generator in the frontal view; the
// radius of the slot's floor circle and the slopes from the horizontal
// view's centre to where the slot's profile wall meets that circle and the
// base; the radii of the parallels through NotchCorner and through the
// notch ellipse's centre; the slope of the notch's lower plane, the
// semi-axes of its ellipse in the horizontal view and its half-height in
// the profile one.
double BaseRadius() { return ConeCut::P[ConeCut::Apex].x - ConeCut::P[ConeCut::BaseLeft].x; }
double GeneratorSlope() { return ConeFront.Slope(ConeCut::BaseLeft, ConeCut::Apex); }
double FloorRadius() { return ConeCut::P[ConeCut::Apex].x - ConeCut::P[ConeCut::FloorOnLeftGenerator].x; }
double SlopeFromAxisTo(int wallEnd) {
    using namespace ConeCut;
    return (P[wallEnd].y - P[Apex].y) / (P[WallFoot].x - P[Apex].x);
}
double SlotFloorSlope() { return SlopeFromAxisTo(ConeCut::WallFloorFar); }
double SlotBaseSlope() { return SlopeFromAxisTo(ConeCut::WallBaseFar); }
double CornerParallelRadius() { return ConeCut::P[ConeCut::CornerParallelRight].x - ConeCut::P[ConeCut::Apex].x; }
double CentreParallelRadius() { return ConeCut::P[ConeCut::Apex].x - ConeCut::P[ConeCut::CentreParallelLeft].x; }
double NotchSlope() {
    using namespace ConeCut;
    return (P[NotchCorner].z - P[NotchBottom].z) / (P[NotchCorner].x - P[NotchBottom].x);
}
double NotchSemiX() { return ConeCut::P[ConeCut::NotchEllipseCentre].x - ConeCut::P[ConeCut::NotchBottom].x; }
double NotchSemiY() {
    using namespace ConeCut;
    return HalfChordAt(CentreParallelRadius(), P[NotchEllipseCentre].x - P[Apex].x);
}
double NotchProfileSemi() { return ConeCut::P[ConeCut::NotchBottom].z - ConeCut::P[ConeCut::NotchEllipseCentre].z; }
// The parabola's profile ends are drawn a unit inside the corners, and the
// notch ellipse's box in the profile as much narrower on each side than its
// semi-axis, so that their ends meet.
constexpr double ParabolaEndInset = 1;

// The curves of the cuts, design units: the hyperbola of the slot's profile wall in the profile view,
// left and right of the axis (21 points each); the parabola of the notch's
// upper plane in the horizontal view, above and below the centre line, and
// in the profile view, left and right of the axis (41 points each).
std::array<Pt, 21> HyperbolaLeft, HyperbolaRight;
std::array<Pt, 41> ParabolaPlanAbove, ParabolaPlanBelow, ParabolaProfileLeft, ParabolaProfileRight;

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
    ConePlan.Circle(ConePlan.Stored(Apex), BaseRadius());
    ConeFront.Path({{P[ProfileAxis].x, P[Apex].z},
                    ConeFront.Stored(ProfileBaseLeft),
                    ConeFront.Stored(ProfileBaseRight),
                    {P[ProfileAxis].x, P[Apex].z}});
}
// The axes and centre lines run this far beyond the outlines they cross.
constexpr double CentreLineOverhang = 5;
// The horizontal view's upright centre line, in the pen in force.
void PlanUprightCentreLine() {
    using namespace ConeCut;
    const double e = BaseRadius() + CentreLineOverhang;
    ConePlan.Line({P[Apex].x, P[Apex].y - e}, {P[Apex].x, P[Apex].y + e});
}
// The cone's axes in the frontal and profile views and the horizontal
// view's centre lines (its upright one while no slot has removed it).
void SolidAxes(bool planUpright) {
    using namespace ConeCut;
    Select(DashDotPen(Black));
    const double top = P[Apex].z - CentreLineOverhang;
    const double bottom = P[BaseLeft].z + CentreLineOverhang;
    ConeFront.Line({P[Apex].x, top}, {P[Apex].x, bottom});
    ConeFront.Line({P[ProfileAxis].x, top}, {P[ProfileAxis].x, bottom});
    if (planUpright) PlanUprightCentreLine();
    const double e = BaseRadius() + CentreLineOverhang;
    ConePlan.Line({P[Apex].x - e, P[Apex].y}, {P[Apex].x + e, P[Apex].y});
}
// The horizontal view of the slot: solid arcs and walls with the current
// pen, the wall parts inside the floor's circle dashed.
void SlotSolid() {
    using namespace ConeCut;
    ConePlan.Arc(ConePlan.Stored(Apex), BaseRadius(), -UprightSlope, UprightSlope, SecondToSecond);
    ConePlan.Arc(ConePlan.Stored(Apex), BaseRadius(), SlotBaseSlope(), -SlotBaseSlope(), SecondToSecond);
    ConePlan.Arc(ConePlan.Stored(Apex), FloorRadius(), UprightSlope, SlotFloorSlope(), SecondToSecond);
    ConePlan.Arc(ConePlan.Stored(Apex), FloorRadius(), -SlotFloorSlope(), -UprightSlope, SecondToSecond);
    ConePlan.Line({P[Apex].x, P[Apex].y - FloorRadius()}, {P[Apex].x, P[Apex].y - BaseRadius()});
    ConePlan.Line({P[Apex].x, P[Apex].y + FloorRadius()}, {P[Apex].x, P[Apex].y + BaseRadius()});
    ConePlan.Line(WallFloorFar, WallBaseFar);
    ConePlan.Line(WallFloorNear, WallBaseNear);
}
void SlotDashed() {
    using namespace ConeCut;
    Select(DashedPen(Blue));
    ConePlan.Line({P[Apex].x, P[Apex].y - FloorRadius()}, {P[Apex].x, P[Apex].y + FloorRadius()});
    ConePlan.Line(WallFloorFar, WallFloorNear);
}
void Hyperbola() {
    ConeFront.Path(HyperbolaLeft);
    ConeFront.Path(HyperbolaRight);
}
void ProfileBelowFloor() {
    using namespace ConeCut;
    ConeFront.Line(ProfileFloorLeft, ProfileBaseLeft);
    ConeFront.Line(ProfileFloorRight, ProfileBaseRight);
    ConeFront.Line(ProfileFloorLeft, ProfileWallTopLeft);
    ConeFront.Line(ProfileFloorRight, ProfileWallTopRight);
}
// The finished slot in its finished pens (without its link lines).
void SlotFinished(bool removed) {
    using namespace ConeCut;
    FrontalPolygon();
    Hyperbola();
    SlotSolid();
    ConeFront.Line(ProfileBaseLeft, ProfileBaseRight);
    ProfileBelowFloor();
    SlotDashed();
    Select(DashedPen(Blue));
    ConeFront.Line(ProfileWallTopLeft, ProfileWallTopRight);
    if (removed) RemovedOutline();
    SolidAxes(false);
}
void Parabola() {
    for (const auto* half : {&ParabolaPlanAbove, &ParabolaPlanBelow, &ParabolaProfileLeft, &ParabolaProfileRight})
        ConeFront.Path(*half);
}
// The notch's upper plane in its finished pens, on top of SlotFinished.
void ParabolaFinished() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    Parabola();
    ConeFront.Line(ProfileCornerLeft, ProfileCornerRight);
    ConeFront.Line({P[ProfileAxis].x, P[Apex].z}, ConeFront.Stored(UpperCutOnOutlineLeft));
    ConeFront.Line({P[ProfileAxis].x, P[Apex].z}, {P[UpperCutOnOutlineRight].x, P[UpperCutOnOutlineLeft].z});
    ConePlan.Line(DashedPen(Blue), CornerPlanNear, CornerPlanFar);
}
void EllipseHorizontal() {
    using namespace ConeCut;
    ConePlan.Arc(ConePlan.Stored(NotchEllipseCentre), NotchSemiX(), NotchSemiY(), ConePlan.Stored(CornerPlanFar),
                 ConePlan.Stored(CornerPlanNear));
}
// The ellipse's box narrower by the parabola's inset (ParabolaEndInset).
void EllipseProfile() {
    using namespace ConeCut;
    ConeFront.Arc({P[ProfileAxis].x, P[NotchEllipseCentre].z}, NotchSemiY() - ParabolaEndInset, NotchProfileSemi(),
                  ConeFront.Stored(ProfileCornerLeft), ConeFront.Stored(ProfileCornerRight));
}

// A curve of n samples from one end's level to the other's has its levels
// two half steps apart: a half step is this share of the height between
// the ends, 1 / (2 (n - 1)) (a fortieth for the hyperbola's 21, an
// eightieth for the parabola's 41).
template <std::size_t N>
constexpr double HalfStepShare(const std::array<Pt, N>&) {
    return 1.0 / (2 * (static_cast<double>(N) - 1));
}

// ---------------------------------------------------- the cone's construction
// Every entry from the givens (Cone), in the order the steps show them,
// and the curves of the slot's wall and of the notch's upper plane.
void ConstructCone() {
    using namespace ConeCut;
    const ConeGivens& g = Cone;
    ConeFront.Set(Apex, g.apex.x, g.apex.y);
    ConeFront.Set(NotchTop, g.notchTop.x, g.notchTop.y);
    ConeFront.Set(NotchCorner, g.notchCorner.x, g.notchCorner.y);
    ConeFront.Set(NotchBottom, g.notchBottom.x, g.notchBottom.y);
    ConeFront.Set(BaseLeft, g.apex.x - g.baseRadius, g.baseHeight);
    ConeFront.Set(WallFoot, g.wallX, g.baseHeight);
    ConeFront.Set(WallTop, g.wallX, g.floorHeight);
    ConeFront.Set(FloorAtAxis, g.apex.x, g.floorHeight);
    ConeFront.Set(BaseAtAxis, g.apex.x, g.baseHeight);
    ConeFront.Set(BaseRight, g.apex.x + g.baseRadius, g.baseHeight);
    P[Apex].y = P[BaseLeft].z + BaseRadius() + g.planGap;
    P[ProfileAxis].x = P[Apex].x + 2 * BaseRadius() + g.profileGap;
    P[ProfileBaseLeft].x = P[ProfileAxis].x - BaseRadius();
    P[ProfileBaseRight].x = P[ProfileAxis].x + BaseRadius();
    P[MitreStart].y = P[Apex].y - BaseRadius();
    P[MitreEnd].y = P[Apex].y + BaseRadius();
    P[FloorOnLeftGenerator].x = (P[WallTop].z - P[BaseLeft].z) / GeneratorSlope() + P[BaseLeft].x;
    P[FloorOnRightGenerator].x = 2 * P[Apex].x - P[FloorOnLeftGenerator].x;
    P[ProfileFloorLeft].x = P[FloorOnLeftGenerator].x - P[Apex].x + P[ProfileAxis].x;
    P[ProfileFloorRight].x = 2 * P[ProfileAxis].x - P[ProfileFloorLeft].x;
    P[WallBaseFar].y = P[Apex].y - HalfChordAt(BaseRadius(), P[WallFoot].x - P[Apex].x);
    P[WallFloorFar].y = P[Apex].y - HalfChordAt(FloorRadius(), P[WallFoot].x - P[Apex].x);
    P[WallBaseNear].y = 2 * P[Apex].y - P[WallBaseFar].y;
    P[WallFloorNear].y = 2 * P[Apex].y - P[WallFloorFar].y;
    P[ProfileWallTopLeft].x = P[ProfileAxis].x - (P[Apex].y - P[WallFloorFar].y);
    P[ProfileWallTopRight].x = P[ProfileAxis].x + (P[WallFloorNear].y - P[Apex].y);
    P[ProfileWallFootLeft].x = P[ProfileAxis].x - (P[Apex].y - P[WallBaseFar].y);
    P[ProfileWallFootRight].x = P[ProfileAxis].x + (P[WallBaseNear].y - P[Apex].y);
    P[CornerParallelRight].x = (P[Apex].z - P[NotchCorner].z) / GeneratorSlope() + P[Apex].x;
    P[ProfileCornerParallelLeft].x = P[ProfileAxis].x - CornerParallelRadius();
    P[ProfileCornerParallelRight].x = P[ProfileAxis].x + CornerParallelRadius();
    P[CornerPlanNear].y = P[Apex].y + HalfChordAt(CornerParallelRadius(), P[NotchCorner].x - P[Apex].x);
    P[CornerPlanFar].y = 2 * P[Apex].y - P[CornerPlanNear].y;
    P[ProfileCornerLeft].x = P[ProfileAxis].x - (P[Apex].y - P[CornerPlanFar].y);
    P[ProfileCornerRight].x = P[ProfileAxis].x + (P[CornerPlanNear].y - P[Apex].y);
    P[UpperCutOnOutlineLeft].z = P[NotchTop].z - (P[Apex].x - P[NotchTop].x) * GeneratorSlope();
    P[UpperCutOnOutlineLeft].x = (P[UpperCutOnOutlineLeft].z - P[Apex].z) / GeneratorSlope() + P[ProfileAxis].x;
    P[UpperCutOnOutlineRight].x = 2 * P[ProfileAxis].x - P[UpperCutOnOutlineLeft].x;
    P[UpperCutOnOutlineLeft].y = P[Apex].y - (P[ProfileAxis].x - P[UpperCutOnOutlineLeft].x);
    P[UpperCutOnOutlineRight].y = 2 * P[Apex].y - P[UpperCutOnOutlineLeft].y;
    P[LowerCutOnOutlineLeft].z = (P[Apex].x - P[NotchBottom].x) * NotchSlope() + P[NotchBottom].z;
    P[LowerCutOnOutlineLeft].x = (P[LowerCutOnOutlineLeft].z - P[Apex].z) / GeneratorSlope() + P[ProfileAxis].x;
    P[LowerCutOnOutlineRight].x = 2 * P[ProfileAxis].x - P[LowerCutOnOutlineLeft].x;
    // The lower plane meets the right outline generator; the ellipse's
    // centre halfway, and the parallel through it.
    const Pt lowerCutOnRightGenerator = Meet({P[Apex].x, P[Apex].z}, -GeneratorSlope(),
                                             {P[NotchBottom].x, P[NotchBottom].z}, NotchSlope());
    P[LowerCutOnRightGenerator].x = lowerCutOnRightGenerator.x;
    P[LowerCutOnRightGenerator].z = lowerCutOnRightGenerator.y;
    P[NotchEllipseCentre].x = (P[NotchBottom].x + P[LowerCutOnRightGenerator].x) / 2;
    P[NotchEllipseCentre].z = (P[NotchBottom].z + P[LowerCutOnRightGenerator].z) / 2;
    P[CentreParallelLeft].x = (P[NotchEllipseCentre].z - P[Apex].z) / GeneratorSlope() + P[Apex].x;
    P[CentreParallelRight].x = 2 * P[Apex].x - P[CentreParallelLeft].x;
    // Each point in full: the plan's points of the slot's wall and of the
    // corner at their x; the notch's corners and the ellipse's centre on
    // the plan's centre line; the profile's points at the height of the
    // point they show.
    for (int i : {WallBaseFar, WallFloorFar, WallBaseNear, WallFloorNear}) P[i].x = P[WallFoot].x;
    for (int i : {CornerPlanNear, CornerPlanFar}) P[i].x = P[NotchCorner].x;
    for (int i : {NotchTop, NotchBottom, NotchEllipseCentre}) P[i].y = P[Apex].y;
    for (int i : {ProfileFloorLeft, ProfileFloorRight, ProfileWallTopLeft, ProfileWallTopRight})
        P[i].z = P[FloorAtAxis].z;
    for (int i : {ProfileBaseLeft, ProfileBaseRight, ProfileWallFootLeft, ProfileWallFootRight}) P[i].z = P[BaseLeft].z;
    for (int i : {ProfileCornerLeft, ProfileCornerRight}) P[i].z = P[NotchCorner].z;
    // The hyperbola: its ends at the wall's foot and top, between them a
    // level every two half steps, a half step a fortieth of the wall's
    // height.
    const double wallHalfStep = (P[BaseLeft].z - P[FloorAtAxis].z) * HalfStepShare(HyperbolaLeft);
    HyperbolaLeft[0] = {P[ProfileWallFootLeft].x, P[BaseLeft].z};
    HyperbolaRight[0] = {P[ProfileWallFootRight].x, P[BaseLeft].z};
    for (std::size_t k = 1; k + 1 < HyperbolaLeft.size(); ++k) {
        const double y = P[BaseLeft].z - 2 * static_cast<double>(k) * wallHalfStep;
        const double rho = P[Apex].x - ((y - P[BaseLeft].z) / GeneratorSlope() + P[BaseLeft].x);
        const double w = HalfChordAt(rho, P[WallFoot].x - P[Apex].x);
        HyperbolaLeft[k] = {P[ProfileAxis].x - w, y};
        HyperbolaRight[k] = {P[ProfileAxis].x + w, y};
    }
    HyperbolaLeft.back() = {P[ProfileWallTopLeft].x, P[FloorAtAxis].z};
    HyperbolaRight.back() = {P[ProfileWallTopRight].x, P[FloorAtAxis].z};
    // The parabola: from NotchTop to the corner, between them a level every
    // two half steps.
    const double notchHalfStep = (P[NotchCorner].z - P[NotchTop].z) * HalfStepShare(ParabolaPlanAbove);
    ParabolaPlanAbove[0] = {P[NotchTop].x, P[Apex].y};
    ParabolaPlanBelow[0] = {P[NotchTop].x, P[Apex].y};
    ParabolaProfileLeft[0] = {P[ProfileAxis].x, P[NotchTop].z};
    ParabolaProfileRight[0] = {P[ProfileAxis].x, P[NotchTop].z};
    for (std::size_t k = 1; k + 1 < ParabolaPlanAbove.size(); ++k) {
        const double y = P[NotchTop].z + 2 * static_cast<double>(k) * notchHalfStep;
        const double g = (y - P[Apex].z) / GeneratorSlope() + P[Apex].x;
        const double u = P[NotchTop].x - (y - P[NotchTop].z) / GeneratorSlope();
        const double w = HalfChordAt(P[Apex].x - g, u - P[Apex].x);
        ParabolaPlanAbove[k] = {u, P[Apex].y - w};
        ParabolaPlanBelow[k] = {u, P[Apex].y + w};
        ParabolaProfileLeft[k] = {P[ProfileAxis].x - w, y};
        ParabolaProfileRight[k] = {P[ProfileAxis].x + w, y};
    }
    ParabolaPlanAbove.back() = {P[NotchCorner].x, P[CornerPlanFar].y};
    ParabolaPlanBelow.back() = {P[NotchCorner].x, P[CornerPlanNear].y};
    ParabolaProfileLeft.back() = {P[ProfileCornerLeft].x + ParabolaEndInset, P[NotchCorner].z};
    ParabolaProfileRight.back() = {P[ProfileCornerRight].x - ParabolaEndInset, P[NotchCorner].z};
}

void ConeGiven() {
    ConstructCone();
    SetCaption("    9.13  Комплексные  вырезы  плоскостями");
    Select(ColorBrush(White));
    FrontalPolygon();
    RemovedOutline();
    SolidAxes(true);
    Text9_13Page1();
}

void SlotFloorCircle() {
    using namespace ConeCut;
    Select(ThinPen(DarkGreen));
    ConeFront.Line({P[FloorOnRightGenerator].x, P[FloorAtAxis].z}, {P[FloorOnRightGenerator].x, P[Apex].y});
    ConeFront.Line({P[FloorOnRightGenerator].x, P[FloorAtAxis].z}, ConeFront.Stored(ProfileFloorLeft));
    Select(ThickPen(Red));
    ConeFront.Line({P[FloorOnLeftGenerator].x, P[WallTop].z}, ConeFront.Stored(WallTop));
    ConeFront.Line({P[FloorOnRightGenerator].x, P[FloorAtAxis].z}, ConeFront.Stored(FloorAtAxis));
    ConeFront.Line(ProfileFloorLeft, ProfileFloorRight);
    ConePlan.Circle(ConePlan.Stored(Apex), FloorRadius());
}

void SlotInPlanWipingCentreLine() {
    using namespace ConeCut;
    // The slot removes the horizontal view's upright centre line: wiped in
    // white.
    Select(ThickPen(White));
    PlanUprightCentreLine();
    Select(ThickPen(DarkBlue));
    SlotSolid();
    SlotDashed();
    Select(ThinPen(DarkBlue));
    ConePlan.Dots({{P[Apex].x, P[Apex].y - FloorRadius()},
                   {P[Apex].x, P[Apex].y + FloorRadius()},
                   ConePlan.Stored(WallFloorFar),
                   ConePlan.Stored(WallFloorNear),
                   ConeFront.Stored(WallTop),
                   ConeFront.Stored(FloorAtAxis)});
}

void FloorInProfile() {
    using namespace ConeCut;
    ConeFront.Line(ThinPen(Black), {P[ProfileBaseLeft].x, P[MitreStart].y}, {P[ProfileBaseRight].x, P[MitreEnd].y});
    Select(EmeraldPen);
    ConeFront.Path({ConePlan.Stored(WallFloorFar),
                    {P[ProfileWallTopLeft].x, P[WallFloorFar].y},
                    ConeFront.Stored(ProfileWallTopLeft)});
    ConeFront.Path({ConePlan.Stored(WallFloorNear),
                    {P[ProfileWallTopRight].x, P[WallFloorNear].y},
                    ConeFront.Stored(ProfileWallTopRight)});
    Select(ThickPen(DarkBlue));
    ProfileBelowFloor();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ProfileFloorLeft, ProfileFloorRight, ProfileWallTopLeft, ProfileWallTopRight});
}

void WallFootInProfile() {
    using namespace ConeCut;
    Select(EmeraldPen);
    ConeFront.Path({ConePlan.Stored(WallBaseFar),
                    {P[ProfileWallFootLeft].x, P[WallBaseFar].y},
                    ConeFront.Stored(ProfileWallFootLeft)});
    ConeFront.Path({ConePlan.Stored(WallBaseNear),
                    {P[ProfileWallFootRight].x, P[WallBaseNear].y},
                    ConeFront.Stored(ProfileWallFootRight)});
    ConeFront.Line(ThickPen(DarkBlue), ProfileBaseLeft, ProfileBaseRight);
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ProfileWallFootLeft, ProfileWallFootRight, WallFoot});
    ConePlan.Dots({WallBaseFar, WallFloorFar});
}

void WallHyperbola() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    Hyperbola();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ProfileWallFootLeft, ProfileWallFootRight, ProfileWallTopLeft, ProfileWallTopRight});
}

void NotchTopPoint() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(true);
    Select(EmeraldPen);
    TwoViewLink(ConeFront, ConePlan, NotchTop);
    ConeFront.Line(ConeFront.Stored(NotchTop), {P[ProfileAxis].x, P[NotchTop].z});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ConeFront.Stored(NotchTop), ConePlan.Stored(NotchTop), {P[ProfileAxis].x, P[NotchTop].z}});
    Text9_13Page1();
}

void CornerParallel() {
    using namespace ConeCut;
    Select(ThickPen(Red));
    ConeFront.Line(ConeFront.Stored(NotchCorner), {P[CornerParallelRight].x, P[NotchCorner].z});
    ConeFront.Line({P[ProfileCornerParallelLeft].x, P[NotchCorner].z},
                   {P[ProfileCornerParallelRight].x, P[NotchCorner].z});
    ConePlan.Circle(ConePlan.Stored(Apex), CornerParallelRadius());
    ConeFront.Line(ThinPen(Red), ConeFront.Stored(NotchCorner),
                   {2 * P[Apex].x - P[CornerParallelRight].x, P[NotchCorner].z});
    Select(EmeraldPen);
    ConeFront.Line({P[CornerParallelRight].x, P[NotchCorner].z}, {P[CornerParallelRight].x, P[Apex].y});
    ConeFront.Line({P[CornerParallelRight].x, P[NotchCorner].z}, {P[ProfileCornerParallelLeft].x, P[NotchCorner].z});
}

void CornerInPlan() {
    using namespace ConeCut;
    ConeFront.Line(EmeraldPen, ConeFront.Stored(NotchCorner), ConePlan.Stored(CornerPlanNear));
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({NotchCorner});
    ConePlan.Dots({CornerPlanNear, CornerPlanFar});
}

void CornerInProfile() {
    using namespace ConeCut;
    ConeFront.Line(ThinPen(Black), {P[ProfileBaseLeft].x, P[MitreStart].y}, {P[ProfileBaseRight].x, P[MitreEnd].y});
    Select(EmeraldPen);
    ConeFront.Path({ConePlan.Stored(CornerPlanFar),
                    {P[ProfileCornerLeft].x, P[CornerPlanFar].y},
                    ConeFront.Stored(ProfileCornerLeft)});
    ConeFront.Path({ConePlan.Stored(CornerPlanNear),
                    {P[ProfileCornerRight].x, P[CornerPlanNear].y},
                    ConeFront.Stored(ProfileCornerRight)});
    Select(ThinPen(DarkBlue));
    ConePlan.Dots({ConePlan.Stored(CornerPlanNear),
                   ConePlan.Stored(CornerPlanFar),
                   {P[ProfileCornerLeft].x + ParabolaEndInset, P[NotchCorner].z},
                   {P[ProfileCornerRight].x - ParabolaEndInset, P[NotchCorner].z}});
}

void UpperCutOnOutline() {
    using namespace ConeCut;
    ConeFront.Line(EmeraldPen, {P[Apex].x, P[UpperCutOnOutlineLeft].z},
                   {P[UpperCutOnOutlineRight].x, P[UpperCutOnOutlineLeft].z});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{P[Apex].x, P[UpperCutOnOutlineLeft].z},
                    ConeFront.Stored(UpperCutOnOutlineLeft),
                    {P[UpperCutOnOutlineRight].x, P[UpperCutOnOutlineLeft].z}});
}

void UpperCutInPlan() {
    using namespace ConeCut;
    Select(EmeraldPen);
    ConeFront.Path({ConeFront.Stored(UpperCutOnOutlineLeft),
                    ConePlan.Stored(UpperCutOnOutlineLeft),
                    {P[Apex].x, P[UpperCutOnOutlineLeft].y}});
    ConePlan.Path({{P[UpperCutOnOutlineRight].x, P[UpperCutOnOutlineLeft].z},
                   ConePlan.Stored(UpperCutOnOutlineRight),
                   {P[Apex].x, P[UpperCutOnOutlineRight].y}});
    Select(ThinPen(DarkBlue));
    ConePlan.Dots({ConePlan.Stored(UpperCutOnOutlineLeft),
                   {P[Apex].x, P[UpperCutOnOutlineLeft].y},
                   ConePlan.Stored(UpperCutOnOutlineRight),
                   {P[Apex].x, P[UpperCutOnOutlineRight].y}});
}


void NotchParabola() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    Parabola();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ConeFront.Stored(UpperCutOnOutlineLeft),
                    {P[UpperCutOnOutlineRight].x, P[UpperCutOnOutlineLeft].z},
                    {P[Apex].x, P[UpperCutOnOutlineLeft].y},
                    {P[Apex].x, P[UpperCutOnOutlineRight].y},
                    ConePlan.Stored(CornerPlanNear),
                    ConePlan.Stored(CornerPlanFar),
                    {P[ProfileCornerLeft].x + ParabolaEndInset, P[NotchCorner].z},
                    {P[ProfileCornerRight].x - ParabolaEndInset, P[NotchCorner].z},
                    ConePlan.Stored(NotchTop),
                    {P[ProfileAxis].x, P[NotchTop].z}});
}

void LowerPlanePoints() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(true);
    ParabolaFinished();
    Select(EmeraldPen);
    TwoViewLink(ConeFront, ConePlan, NotchBottom);
    ConeFront.Line(ConeFront.Stored(NotchBottom), {P[ProfileAxis].x, P[NotchBottom].z});
    ConeFront.Line({P[Apex].x, P[LowerCutOnOutlineLeft].z}, {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({ConeFront.Stored(NotchBottom),
                    ConePlan.Stored(NotchBottom),
                    {P[ProfileAxis].x, P[NotchBottom].z},
                    ConeFront.Stored(LowerCutOnOutlineLeft),
                    {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z},
                    {P[Apex].x, P[LowerCutOnOutlineLeft].z}});
    Text9_13Page1();
}

void LowerCutCentre() {
    using namespace ConeCut;
    Select(ThinPen(Red));
    ConeFront.Line(NotchCorner, LowerCutOnRightGenerator);
    ConeFront.Dots({NotchEllipseCentre});
}

void NotchEllipseAxes() {
    using namespace ConeCut;
    Select(EmeraldPen);
    TwoViewLink(ConeFront, ConePlan, NotchEllipseCentre);
    ConeFront.Line({P[CentreParallelRight].x, P[NotchEllipseCentre].z}, {P[ProfileAxis].x, P[NotchEllipseCentre].z});
    ConeFront.Line({P[CentreParallelRight].x, P[NotchEllipseCentre].z}, {P[CentreParallelRight].x, P[Apex].y});
    Select(ThickPen(Red));
    ConePlan.Line(ConePlan.Stored(NotchEllipseCentre), {P[NotchEllipseCentre].x, P[Apex].y - NotchSemiY()});
    ConePlan.Line(ConePlan.Stored(NotchEllipseCentre), {P[NotchEllipseCentre].x - NotchSemiX(), P[Apex].y});
    Select(ThinPen(Red));
    ConeFront.Line({P[CentreParallelLeft].x, P[NotchEllipseCentre].z},
                   {P[CentreParallelRight].x, P[NotchEllipseCentre].z});
    ConePlan.Circle(ConePlan.Stored(Apex), CentreParallelRadius());
    ConeFront.Dots({ConePlan.Stored(NotchEllipseCentre),
                    ConeFront.Stored(NotchEllipseCentre),
                    {P[ProfileAxis].x, P[NotchEllipseCentre].z}});
    Select(ThinPen(DarkBlue));
    ConePlan.Dots({NotchBottom});
}

void NotchEllipseInPlan() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    EllipseHorizontal();
    Select(ThinPen(DarkBlue));
    ConePlan.Dots({NotchBottom});
}

void NotchEllipseInProfile() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    EllipseProfile();
    Select(ThinPen(DarkBlue));
    ConeFront.Dots({{P[ProfileAxis].x, P[NotchBottom].z},
                    ConeFront.Stored(LowerCutOnOutlineLeft),
                    {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z}});
}

void LowerCutOutline() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    ConeFront.Line(ProfileBaseLeft, LowerCutOnOutlineLeft);
    ConeFront.Line(ConeFront.Stored(ProfileBaseRight), {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z});
    Select(ThinPen(DarkBlue));
    ConeFront.Dots(
        {ConeFront.Stored(LowerCutOnOutlineLeft), {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z}});
}

void ConeFinished() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(false);
    ParabolaFinished();
    Select(ThickPen(DarkBlue));
    ConeFront.Line(ProfileBaseLeft, LowerCutOnOutlineLeft);
    ConeFront.Line(ConeFront.Stored(ProfileBaseRight), {P[LowerCutOnOutlineRight].x, P[LowerCutOnOutlineLeft].z});
    EllipseHorizontal();
    EllipseProfile();
    Text9_13Page1();
}


// The pages' body height: 21 design units, or 19.5 (page 1) or 20.5
// (page 2) above a scale of 1.65.
const PageDescription Page1 = {.height = HeightAbove165(21, 19.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page1);

const PageDescription Page2 = {.height = HeightAbove165(21, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page2);

}  // namespace

void Text9_13Page1() { PrintPage(Page1); }

void Text9_13Page2() { PrintPage(Page2); }

namespace {

// ---------------------------------------------------------------- sphere
// The sphere's givens, design units: its radius; the x of its centre in
// the frontal and horizontal views and the height of the projection axis
// between them, each outline this far off the axis, and the gap from the
// frontal outline across to the profile one; the cut-out's corners as
// shares of the radius: K1 on the outline below the centre, K2 left of and
// above it, K3 right of it at K2's height (K4 under K3 on the outline).
struct SphereGivens {
    double radius;
    double centreX;
    double axisHeight;
    double axisGap;
    double profileGap;
    double k1Below;
    double k2Left;
    double k2Above;
    double k3Right;
};
constexpr SphereGivens SphereGiven = {
    .radius = 130,
    .centreX = 170,
    .axisHeight = 280,
    .axisGap = 10,
    .profileGap = 30,
    .k1Below = 0.4,
    .k2Left = 0.35,
    .k2Above = 0.6,
    .k3Right = 0.5,
};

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
// The sphere's construction, from its givens (SphereGiven):
// each plane's section, its ends and the slopes of its visible arcs, in
// the order the steps show them.
SphereCut SolveSphere() {
    const SphereGivens& g = SphereGiven;
    SphereCut s;
    s.radius = g.radius;
    const double r = s.radius;
    s.front = {g.centreX, g.axisHeight - r - g.axisGap};
    s.plan = {g.centreX, g.axisHeight + r + g.axisGap};
    s.profile = {s.front.x + 2 * r + g.profileGap, s.front.y};
    s.k1 = {s.front.x - HalfChordAt(r, g.k1Below * r), s.front.y + g.k1Below * r};
    s.k2 = {s.front.x - g.k2Left * r, s.front.y - g.k2Above * r};
    s.k3 = {s.front.x + g.k3Right * r, s.k2.y};
    s.k4 = {s.k3.x, s.front.y + HalfChordAt(r, g.k3Right * r)};
    s.k1Slope = Slope(s.front, s.k1);
    s.k4Slope = Slope(s.front, s.k4);
    s.levelChordLeft = {s.profile.x - HalfChordAt(s.radius, s.front.y - s.k3.y), s.k3.y};
    s.levelRadius = s.profile.x - s.levelChordLeft.x;
    s.levelProfileSlope = Slope(s.profile, s.levelChordLeft);
    s.k2Plan = {s.k2.x, s.plan.y - HalfChordAt(s.levelRadius, s.k2.x - s.plan.x)};
    s.k4Plan = {s.k4.x, s.plan.y - HalfChordAt(s.levelRadius, s.k4.x - s.plan.x)};
    s.levelArcK2Slope = Slope(s.plan, s.k2Plan);
    s.levelArcK4Slope = Slope(s.plan, s.k4Plan);
    s.wallOnOutline = {s.k4.x, s.plan.y - HalfChordAt(s.radius, s.k4.x - s.plan.x)};
    s.profileWallSlope = Slope(s.plan, s.wallOnOutline);
    s.inclinedSlope = Slope(s.k1, s.k2);
    const double equatorX = (s.front.y - s.k1.y) / s.inclinedSlope + s.k1.x;
    s.inclinedOnEquator = {equatorX, s.plan.y + HalfChordAt(s.radius, equatorX - s.plan.x)};
    s.inclinedArcSlope = Slope(s.plan, s.inclinedOnEquator);
    s.inclinedOnOutline = LineMeetsCircle(s.front, s.radius, s.k1, s.inclinedSlope).b;
    s.inclinedCentre = Midpoint(s.k1, s.inclinedOnOutline);
    s.inclinedRadius = std::hypot(s.inclinedCentre.x - s.k1.x, s.inclinedCentre.y - s.k1.y);
    s.inclinedSemiX = s.inclinedCentre.x - s.k1.x;
    s.inclinedArcFrom = (s.k2Plan.y - s.plan.y) / (s.k2.x - s.inclinedCentre.x);
    s.inclinedArcTo = ((2 * s.plan.y - s.inclinedOnEquator.y) - s.plan.y) /
                      (s.inclinedOnEquator.x - s.inclinedCentre.x);
    s.profileRadius = s.k4.y - s.front.y;
    const double arcAtLevelX = s.profile.x - HalfChordAt(s.profileRadius, s.front.y - s.k3.y);
    s.profileArcUnderSlope = (s.k3.y - s.front.y) / (arcAtLevelX - s.profile.x);
    s.profileK2X = s.profile.x - (s.plan.y - s.k2Plan.y);
    s.profileSemiY = s.k1.y - s.inclinedCentre.y;
    // The profile plane's arc comes into sight at the height of the
    // inclined plane's point above K3's mirror.
    {
        const double x = 2 * s.front.x - s.k3.x;
        const double y = (x - s.k1.x) * s.inclinedSlope + s.k1.y;
        const double profileX = s.profile.x - HalfChordAt(s.profileRadius, y - s.front.y);
        s.profileArcVisibleSlope = (y - s.front.y) / (profileX - s.profile.x);
    }
    return s;
}
const SphereCut Sphere = SolveSphere();
const View SphereView(DesignUnits);

// The point of the sphere's nearer half that p of the farther half mirrors
// in the horizontal view; the point right of the profile view's axis that p
// left of it mirrors.
Pt NearSide(Pt p) { return {p.x, 2 * Sphere.plan.y - p.y}; }
Pt ProfileMirror(Pt p) { return {2 * Sphere.profile.x - p.x, p.y}; }
// Where the horizontal plane's trace meets K2's arc in the profile view
// (left of the axis).
Pt ProfileK2AtLevel() { return {Sphere.profileK2X, Sphere.k3.y}; }


// The frontal outline that remains: the arc from K4 over the top to K1 and
// the polyline K1-K2-K3-K4.
void SphereFrontal() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.front, s.radius, s.k4Slope, s.k1Slope, FirstToSecond);
    SphereView.Path({s.k1, s.k2, s.k3, s.k4});
}
// The centre lines of the three views, beyond the outline.
void SphereCentreLines() {
    const SphereCut& s = Sphere;
    const double e = s.radius + CentreLineOverhang;
    for (const Pt c : {s.front, s.profile, s.plan}) SphereView.CentreLines(DashDotPen(Black), c, e, e);
}
void HorizontalCircleArcs() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.plan, s.levelRadius, s.levelArcK4Slope, s.levelArcK2Slope, FirstToSecond);
    SphereView.Arc(s.plan, s.levelRadius, -s.levelArcK2Slope, -s.levelArcK4Slope, SecondToFirst);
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
    SphereView.Arc(s.plan, s.radius, -s.profileWallSlope, s.profileWallSlope, FirstToFirst);
}
void InclinedOutlineArcInPlan() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.plan, s.radius, -s.inclinedArcSlope, s.inclinedArcSlope, SecondToSecond);
}
// The inclined plane's ellipse in the horizontal view: its visible arcs and
// the one hidden under the horizontal plane.
void EllipseSolid() {
    const SphereCut& s = Sphere;
    const Pt centre = {s.inclinedCentre.x, s.plan.y};
    SphereView.Arc(centre, s.inclinedSemiX, s.inclinedRadius, s.inclinedArcFrom, s.inclinedArcTo, FirstToFirst);
    SphereView.Arc(centre, s.inclinedSemiX, s.inclinedRadius, -s.inclinedArcTo, -s.inclinedArcFrom, SecondToSecond);
}
void EllipseDashed() {
    const SphereCut& s = Sphere;
    SphereView.Arc({s.inclinedCentre.x, s.plan.y}, s.inclinedSemiX, s.inclinedRadius, s.inclinedArcTo, -s.inclinedArcTo,
                   FirstToSecond);
}
// The horizontal plane's circle in the profile view: the outline arc above
// its trace.
void LevelProfileOutlineArc() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.profile, s.radius, -s.levelProfileSlope, s.levelProfileSlope, FirstToSecond);
}
void ProfileArcUnder() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.profile, s.profileRadius, s.profileArcUnderSlope, -s.profileArcUnderSlope, SecondToFirst);
}
void ProfileArcVisible() {
    const SphereCut& s = Sphere;
    SphereView.Arc(s.profile, s.profileRadius, s.profileArcVisibleSlope, -s.profileArcVisibleSlope, SecondToFirst);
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
    const SphereCut& s = Sphere;
    Select(ThickPen(DarkBlue));
    SphereFrontal();
    Select(ThinPen(Teal));
    SphereView.Arc(s.front, s.radius, s.k1Slope, s.k4Slope, SecondToFirst);
    SphereView.Circle(s.plan, s.radius);
    SphereView.Circle(s.profile, s.radius);
    SphereCentreLines();
    Text9_13Page2();
}

void HorizontalPlaneCircle() {
    const SphereCut& s = Sphere;
    const Pt levelRight = {s.plan.x + s.levelRadius, s.k3.y};
    Select(EmeraldPen);
    SphereView.Line(levelRight, {levelRight.x, s.plan.y});
    SphereView.Line(levelRight, s.levelChordLeft);
    Select(ThickPen(Red));
    SphereView.Line({s.front.x - s.levelRadius, s.k2.y}, s.k2);
    SphereView.Line(levelRight, s.k3);
    SphereView.Line(s.levelChordLeft, ProfileMirror(s.levelChordLeft));
    SphereView.Circle(s.plan, s.levelRadius);
    LevelProfileOutlineArc();
}

void HorizontalCircleWipedToArcs() {
    const SphereCut& s = Sphere;
    Select(EmeraldPen);
    SphereView.Line(s.k1, {s.k1.x, s.plan.y});
    SphereView.Line(s.k2, s.k2Plan);
    SphereView.Line(s.k4, s.k4Plan);
    // The whole circle and its link line give way to the arcs that remain.
    Select(ThickPen(White));
    SphereView.Circle(s.plan, s.levelRadius);
    SphereView.Line(ThinPen(White), {s.plan.x + s.levelRadius, s.k3.y}, {s.plan.x + s.levelRadius, s.plan.y});
    Select(ThickPen(Red));
    HorizontalCircleArcs();
    Select(DashedPen(Red));
    HorizontalEdges();
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {{s.k1.x, s.plan.y}});
}

void ProfilePlaneArc() {
    Select(ThickPen(Red));
    ProfilePlaneSegments();
    ProfilePlaneOutlineArc();
}

void InclinedOnEquatorPoints() {
    const SphereCut& s = Sphere;
    SphereView.Line(EmeraldPen, {s.inclinedOnEquator.x, s.front.y}, s.inclinedOnEquator);
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {s.inclinedOnEquator, NearSide(s.inclinedOnEquator)});
}

void InclinedOutlineArc() {
    Select(ThickPen(Red));
    InclinedOutlineArcInPlan();
}

void InclinedPlaneEllipse() {
    const SphereCut& s = Sphere;
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {s.inclinedCentre, {s.inclinedCentre.x, s.plan.y}});
    Select(ThickPen(Red));
    EllipseSolid();
    Select(DashedPen(Red));
    EllipseDashed();
}

void ProfilePlaneInProfile() {
    const SphereCut& s = Sphere;
    SphereView.Line(EmeraldPen, s.k4, {s.profile.x, s.k4.y});
    SphereView.Dots(ThinPen(Red), ColorBrush(Red), {{s.profile.x, s.k4.y}});
    Select(ThickPen(Red));
    ProfileArcUnder();
}

void InclinedPointsInProfile() {
    const SphereCut& s = Sphere;
    const Pt k2 = {s.profileK2X, s.k2.y};
    SphereView.Dots(ThinPen(Red), ColorBrush(White),
                    {{s.profile.x, s.k1.y}, k2, ProfileMirror(k2), {s.profile.x, s.inclinedCentre.y}});
}

void InclinedEllipseInProfile() {
    const SphereCut& s = Sphere;
    const double arcSlope = (s.k3.y - s.inclinedCentre.y) / (s.levelChordLeft.x - s.profile.x);
    Select(ThickPen(Red));
    SphereView.Arc({s.profile.x, s.inclinedCentre.y}, s.inclinedRadius, s.profileSemiY, arcSlope, -arcSlope,
                   FirstToFirst);
}

// The horizontal plane's whole trace in the profile view wiped in white,
// then drawn again as its visible parts and its hidden middle.
void HorizontalTraceWipedToParts() {
    SphereView.Line(ThickPen(White), Sphere.levelChordLeft, ProfileMirror(Sphere.levelChordLeft));
    Select(ThickPen(Red));
    TraceSolid();
    Select(DashedPen(Red));
    TraceMiddle();
}

// The profile plane's arc in the profile view wiped in white, then drawn
// again visible from the height of the inclined plane's point above K3's
// mirror and hidden under it.
void ProfileArcWipedToVisibleAndHidden() {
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
    ConeGiven, SlotFloorCircle, SlotInPlanWipingCentreLine, FloorInProfile, WallFootInProfile, WallHyperbola,
    NotchTopPoint, CornerParallel, CornerInPlan, CornerInProfile, UpperCutOnOutline, UpperCutInPlan, NotchParabola,
    LowerPlanePoints, LowerCutCentre, NotchEllipseAxes, NotchEllipseInPlan, NotchEllipseInProfile, LowerCutOutline,
    ConeFinished,
    // The sphere with its cut-out.
    SphereWithCutOut, HorizontalPlaneCircle, HorizontalCircleWipedToArcs, ProfilePlaneArc, InclinedOnEquatorPoints,
    InclinedOutlineArc, InclinedPlaneEllipse, ProfilePlaneInProfile, InclinedPointsInProfile, InclinedEllipseInProfile,
    HorizontalTraceWipedToParts, ProfileArcWipedToVisibleAndHidden, SphereFinished,
};
// clang-format on

}  // namespace

void Illustration9_13() { RunStep(Steps); }
