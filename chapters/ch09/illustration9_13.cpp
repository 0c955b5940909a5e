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

// The cone, device pixels: its base radius and the slope of its left
// outline generator in the frontal view; the radius of the slot's floor
// circle and the slopes from the horizontal view's centre to where the
// slot's profile wall meets that circle and the base; the radius of the
// parallel in use; the slope of the notch's lower plane, the semi-axes of
// its ellipse in the horizontal view and its half-height in the profile one.
double BaseRadius, GeneratorSlope, FloorRadius, SlotFloorSlope, SlotBaseSlope, ParallelRadius;
double NotchSlope, NotchSemiX, NotchSemiY, NotchProfileSemi;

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
    {405, 380, "Проекции  плоских  сечений  сферы  -"},
    {379, 400, "дуги  эллипсов,  их  строят  по  большой"},
    {379, 420, "и  малой  полуосям  обычным  способом."},
};
// clang-format on

// A path through three device points in the pen in use.
void Poly3(double x1, double y1, double x2, double y2, double x3, double y3) { Path({{x1, y1}, {x2, y2}, {x3, y3}}); }

// ------------------------------------------------------------------ cone
// The cut cone (steps 0-19) in three views: an entry's tx is its x in the
// frontal and horizontal views (or, for the Profile entries, in the profile
// view), its tz its height in the frontal and profile views and its ty its
// y in the horizontal view.  Apex to BaseRight are the corners of the
// frontal outline: the apex, the notch's upper plane from NotchTop on the
// left generator to NotchCorner, its lower plane from there to NotchBottom,
// the base's left end, the slot's profile wall from WallFoot on the base up
// to WallTop, its floor to FloorAtAxis and the axis plane down to
// BaseAtAxis, and the base's right end.  Apex's ty is the horizontal view's
// centre.  ProfileAxis and the base's ends in the profile view; the floor's
// height on the outline generators and in the profile view; the profile
// view's ends of the wall's top and foot (the hyperbola's ends); the
// parallel through NotchCorner and its points in the profile view; where
// the upper and the lower plane of the notch cross the profile outline
// generators (their ty, for the upper plane, in the horizontal view), the
// lower plane's end on the right generator, the centre of its ellipse and
// the parallel through that centre.
namespace ConeCut {
// clang-format off
enum : int {
    Apex, NotchTop, NotchCorner, NotchBottom, BaseLeft, WallFoot, WallTop, FloorAtAxis, BaseAtAxis, BaseRight,
    ProfileAxis, ProfileBaseLeft, ProfileBaseRight,
    FloorOnLeftGenerator = 20, FloorOnRightGenerator, ProfileFloorLeft, ProfileFloorRight, ProfileWallTopLeft,
    ProfileWallTopRight, ProfileWallFootLeft, ProfileWallFootRight, CornerParallelRight, ProfileCornerParallelLeft,
    ProfileCornerParallelRight, ProfileCornerLeft, ProfileCornerRight, UpperCutOnOutlineLeft, UpperCutOnOutlineRight,
    LowerCutOnOutlineLeft, LowerCutOnOutlineRight, LowerCutOnRightGenerator,
    NotchEllipseCentre = 40, CentreParallelLeft, CentreParallelRight,
    // The ty of the corners that are not points of the horizontal view hold
    // horizontal-view y's of other points: the ends of the parabola at
    // NotchCorner's x, nearer and farther than the centre; the wall's ends
    // on the base circle and on the floor's circle, farther and nearer; the
    // ends of the line that carries y's from the horizontal view to the
    // profile one.
    CornerPlanNear = NotchCorner, CornerPlanFar = NotchBottom, WallBaseFar = WallFoot, WallFloorFar = WallTop,
    WallBaseNear = FloorAtAxis, WallFloorNear = BaseAtAxis, MitreStart = ProfileBaseLeft, MitreEnd = ProfileBaseRight,
};
// clang-format on
}  // namespace ConeCut
// The frontal view's outline of the cut cone, whole device pixels.
POINT ConeOutline[10];
// The curves of the cuts, whole device pixels: the hyperbola of the slot's profile wall
// in the profile view, left and right of the axis (21 points each); the
// parabola of the notch's upper plane in the horizontal view, above and
// below the centre line, and in the profile view, left and right of the
// axis (41 points each).
std::array<POINT, 21> HyperbolaLeft, HyperbolaRight;
std::array<POINT, 41> ParabolaPlanAbove, ParabolaPlanBelow, ParabolaProfileLeft, ParabolaProfileRight;

void FrontalPolygon() {
    Select(ThickPen(DarkBlue));
    DrawPolygon(ConeOutline, 10);
}
// The removed parts of the outline, the base circle and the profile triangle.
void RemovedOutline() {
    using namespace ConeCut;
    Select(ThinPen(Teal));
    DrawLine(tx[NotchTop], tz[NotchTop], tx[NotchBottom], tz[NotchBottom]);
    DrawLine(tx[WallFoot], tz[WallFoot], tx[BaseAtAxis], tz[BaseAtAxis]);
    EllipseOutline({tx[Apex], ty[Apex]}, BaseRadius);
    Path({{tx[ProfileAxis], tz[Apex]},
          {tx[ProfileBaseLeft], tz[BaseLeft]},
          {tx[ProfileBaseRight], tz[BaseLeft]},
          {tx[ProfileAxis], tz[Apex]}});
}
void SolidAxes(bool vertical) {
    using namespace ConeCut;
    Select(DashDotPen(Black));
    DrawLine(tx[Apex], tz[Apex] - 5 * ScaleY, tx[Apex], tz[BaseLeft] + 5 * ScaleY);
    DrawLine(tx[ProfileAxis], tz[Apex] - 5 * ScaleY, tx[ProfileAxis], tz[BaseLeft] + 5 * ScaleY);
    if (vertical) DrawLine(tx[Apex], ty[Apex] - BaseRadius - 5 * ScaleY, tx[Apex], ty[Apex] + BaseRadius + 5 * ScaleY);
    DrawLine(tx[Apex] - BaseRadius - 5 * ScaleX, ty[Apex], tx[Apex] + BaseRadius + 5 * ScaleX, ty[Apex]);
}
// The horizontal view of the slot: solid arcs and walls with the current
// pen, the wall parts inside the floor's circle dashed.
void SlotSolid() {
    using namespace ConeCut;
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], BaseRadius, -UprightSlope, UprightSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], BaseRadius, SlotBaseSlope, -SlotBaseSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], FloorRadius, UprightSlope, SlotFloorSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], FloorRadius, -SlotFloorSlope, -UprightSlope, SecondToSecond);
    DrawLine(tx[Apex], ty[Apex] - FloorRadius, tx[Apex], ty[Apex] - BaseRadius);
    DrawLine(tx[Apex], ty[Apex] + FloorRadius, tx[Apex], ty[Apex] + BaseRadius);
    DrawLine(tx[WallFoot], ty[WallFloorFar], tx[WallFoot], ty[WallBaseFar]);
    DrawLine(tx[WallFoot], ty[WallFloorNear], tx[WallFoot], ty[WallBaseNear]);
}
void SlotDashed() {
    using namespace ConeCut;
    Select(DashedPen(Blue));
    DrawLine(tx[Apex], ty[Apex] - FloorRadius, tx[Apex], ty[Apex] + FloorRadius);
    DrawLine(tx[WallFoot], ty[WallFloorFar], tx[WallFoot], ty[WallFloorNear]);
}
void Hyperbola() {
    DrawPointPath(HyperbolaLeft);
    DrawPointPath(HyperbolaRight);
}
void ProfileBelowFloor() {
    using namespace ConeCut;
    DrawLine(tx[ProfileFloorLeft], tz[FloorAtAxis], tx[ProfileBaseLeft], tz[BaseLeft]);
    DrawLine(tx[ProfileFloorRight], tz[FloorAtAxis], tx[ProfileBaseRight], tz[BaseLeft]);
    DrawLine(tx[ProfileFloorLeft], tz[FloorAtAxis], tx[ProfileWallTopLeft], tz[FloorAtAxis]);
    DrawLine(tx[ProfileFloorRight], tz[FloorAtAxis], tx[ProfileWallTopRight], tz[FloorAtAxis]);
}
// The state of step 6 in its finished pens (without its link lines).
void SlotFinished(bool removed) {
    using namespace ConeCut;
    FrontalPolygon();
    Hyperbola();
    SlotSolid();
    DrawLine(tx[ProfileBaseLeft], tz[BaseLeft], tx[ProfileBaseRight], tz[BaseLeft]);
    ProfileBelowFloor();
    SlotDashed();
    Select(DashedPen(Blue));
    DrawLine(tx[ProfileWallTopLeft], tz[FloorAtAxis], tx[ProfileWallTopRight], tz[FloorAtAxis]);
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
    DrawLine(tx[ProfileCornerLeft], tz[NotchCorner], tx[ProfileCornerRight], tz[NotchCorner]);
    DrawLine(tx[ProfileAxis], tz[Apex], tx[UpperCutOnOutlineLeft], tz[UpperCutOnOutlineLeft]);
    DrawLine(tx[ProfileAxis], tz[Apex], tx[UpperCutOnOutlineRight], tz[UpperCutOnOutlineLeft]);
    Select(DashedPen(Blue));
    DrawLine(tx[NotchCorner], ty[CornerPlanNear], tx[NotchCorner], ty[CornerPlanFar]);
}
void EllipseHorizontal() {
    using namespace ConeCut;
    DrawArc(CurveBox::AboutDevice({tx[NotchEllipseCentre], ty[Apex]}, NotchSemiX, NotchSemiY),
            {tx[NotchCorner], ty[CornerPlanFar]}, {tx[NotchCorner], ty[CornerPlanNear]});
}
void EllipseProfile() {
    using namespace ConeCut;
    DrawArc(CurveBox::Pixels(
                Trunc(tx[ProfileAxis] - NotchSemiY + ScaleX), Trunc(tz[NotchEllipseCentre] - NotchProfileSemi),
                Trunc(tx[ProfileAxis] + NotchSemiY - ScaleX), Trunc(tz[NotchEllipseCentre] + NotchProfileSemi)),
            {tx[ProfileCornerLeft], tz[NotchCorner]}, {tx[ProfileCornerRight], tz[NotchCorner]});
}

void ConeGiven() {
    using namespace ConeCut;
    static const double Design[10][2] = {{176, 22},  {158, 57},  {198, 143}, {92, 191},  {55, 264},
                                         {110, 264}, {110, 220}, {176, 220}, {176, 264}, {297, 264}};
    for (int i = Apex; i <= BaseRight; ++i) {
        tx[i] = Design[i][0] * ScaleX;
        tz[i] = Design[i][1] * ScaleY;
        ConeOutline[i].x = Trunc(tx[i]);
        ConeOutline[i].y = Trunc(tz[i]);
    }
    BaseRadius = tx[Apex] - tx[BaseLeft];
    const double gapX = 40 * ScaleX;
    const double gapY = 35 * ScaleY;
    ty[Apex] = tz[BaseLeft] + BaseRadius + gapY;
    tx[ProfileAxis] = tx[Apex] + 2 * BaseRadius + gapX;
    tx[ProfileBaseLeft] = tx[ProfileAxis] - BaseRadius;
    tx[ProfileBaseRight] = tx[ProfileAxis] + BaseRadius;
    ty[MitreStart] = ty[Apex] - BaseRadius;
    ty[MitreEnd] = ty[Apex] + BaseRadius;
    GeneratorSlope = (tz[BaseLeft] - tz[Apex]) / (tx[BaseLeft] - tx[Apex]);
}

void Step0() {
    SetCaption("    9.13  Комплексные  вырезы  плоскостями");
    ConeGiven();
    Select(ColorBrush(White));
    FrontalPolygon();
    RemovedOutline();
    SolidAxes(true);
    Text9_13Page1();
}

void Step1() {
    using namespace ConeCut;
    tx[FloorOnLeftGenerator] = (tz[WallTop] - tz[BaseLeft]) / GeneratorSlope + tx[BaseLeft];
    tx[FloorOnRightGenerator] = 2 * tx[Apex] - tx[FloorOnLeftGenerator];
    tx[ProfileFloorLeft] = tx[FloorOnLeftGenerator] - tx[Apex] + tx[ProfileAxis];
    tx[ProfileFloorRight] = 2 * tx[ProfileAxis] - tx[ProfileFloorLeft];
    FloorRadius = tx[Apex] - tx[FloorOnLeftGenerator];
    Select(ThinPen(DarkGreen));
    DrawLine(tx[FloorOnRightGenerator], tz[FloorAtAxis], tx[FloorOnRightGenerator], ty[Apex]);
    DrawLine(tx[FloorOnRightGenerator], tz[FloorAtAxis], tx[ProfileFloorLeft], tz[FloorAtAxis]);
    Select(ThickPen(Red));
    DrawLine(tx[FloorOnLeftGenerator], tz[WallTop], tx[WallTop], tz[WallTop]);
    DrawLine(tx[FloorOnRightGenerator], tz[FloorAtAxis], tx[FloorAtAxis], tz[FloorAtAxis]);
    DrawLine(tx[ProfileFloorLeft], tz[FloorAtAxis], tx[ProfileFloorRight], tz[FloorAtAxis]);
    EllipseOutline({tx[Apex], ty[Apex]}, FloorRadius);
}

void Step2() {
    using namespace ConeCut;
    ty[WallBaseFar] = ty[Apex] - HalfChordAt(BaseRadius, tx[WallFoot] - tx[Apex]);
    ty[WallFloorFar] = ty[Apex] - HalfChordAt(FloorRadius, tx[WallFoot] - tx[Apex]);
    ty[WallBaseNear] = 2 * ty[Apex] - ty[WallBaseFar];
    ty[WallFloorNear] = 2 * ty[Apex] - ty[WallFloorFar];
    SlotFloorSlope = (ty[WallFloorFar] - ty[Apex]) / (tx[WallFoot] - tx[Apex]);
    SlotBaseSlope = (ty[WallBaseFar] - ty[Apex]) / (tx[WallFoot] - tx[Apex]);
    // The slot removes the horizontal view's vertical centre line.
    Select(ThickPen(White));
    DrawLine(tx[Apex], ty[Apex] - BaseRadius - 5 * ScaleY, tx[Apex], ty[Apex] + BaseRadius + 5 * ScaleY);
    Select(ThickPen(DarkBlue));
    SlotSolid();
    SlotDashed();
    Select(ThinPen(DarkBlue));
    Dot(tx[Apex], ty[Apex] - FloorRadius, FloatScaled{3});
    Dot(tx[Apex], ty[Apex] + FloorRadius, FloatScaled{3});
    Dot(tx[WallFoot], ty[WallFloorFar], FloatScaled{3});
    Dot(tx[WallFoot], ty[WallFloorNear], FloatScaled{3});
    Dot(tx[WallTop], tz[WallTop], FloatScaled{3});
    Dot(tx[FloorAtAxis], tz[FloorAtAxis], FloatScaled{3});
}

void Step3() {
    using namespace ConeCut;
    tx[ProfileWallTopLeft] = tx[ProfileAxis] - (ty[Apex] - ty[WallFloorFar]);
    tx[ProfileWallTopRight] = tx[ProfileAxis] + (ty[WallFloorNear] - ty[Apex]);
    Select(ThinPen(Black));
    DrawLine(tx[ProfileBaseLeft], ty[MitreStart], tx[ProfileBaseRight], ty[MitreEnd]);
    Select(EmeraldPen);
    Poly3(tx[WallFoot], ty[WallFloorFar], tx[ProfileWallTopLeft], ty[WallFloorFar], tx[ProfileWallTopLeft],
          tz[FloorAtAxis]);
    Poly3(tx[WallFoot], ty[WallFloorNear], tx[ProfileWallTopRight], ty[WallFloorNear], tx[ProfileWallTopRight],
          tz[FloorAtAxis]);
    Select(ThickPen(DarkBlue));
    ProfileBelowFloor();
    Select(ThinPen(DarkBlue));
    for (int i = ProfileFloorLeft; i <= ProfileWallTopRight; ++i) Dot(tx[i], tz[FloorAtAxis], FloatScaled{3});
}

void Step4() {
    using namespace ConeCut;
    tx[ProfileWallFootLeft] = tx[ProfileAxis] - (ty[Apex] - ty[WallBaseFar]);
    tx[ProfileWallFootRight] = tx[ProfileAxis] + (ty[WallBaseNear] - ty[Apex]);
    Select(EmeraldPen);
    Poly3(tx[WallFoot], ty[WallBaseFar], tx[ProfileWallFootLeft], ty[WallBaseFar], tx[ProfileWallFootLeft],
          tz[BaseLeft]);
    Poly3(tx[WallFoot], ty[WallBaseNear], tx[ProfileWallFootRight], ty[WallBaseNear], tx[ProfileWallFootRight],
          tz[BaseLeft]);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[ProfileBaseLeft], tz[BaseLeft], tx[ProfileBaseRight], tz[BaseLeft]);
    Select(ThinPen(DarkBlue));
    Dot(tx[ProfileWallFootLeft], tz[BaseLeft], FloatScaled{3});
    Dot(tx[ProfileWallFootRight], tz[BaseLeft], FloatScaled{3});
    Dot(tx[WallFoot], ty[WallBaseFar], FloatScaled{3});
    Dot(tx[WallFoot], ty[WallFloorFar], FloatScaled{3});
    Dot(tx[WallFoot], tz[WallFoot], FloatScaled{3});
}

void Step5() {
    using namespace ConeCut;
    const double levelStep = (tz[BaseLeft] - tz[FloorAtAxis]) * 0.025;
    HyperbolaLeft[0] = PixelPoint({tx[ProfileWallFootLeft], tz[BaseLeft]});
    HyperbolaRight[0] = PixelPoint({tx[ProfileWallFootRight], tz[BaseLeft]});
    for (int k = 1; k <= 19; ++k) {
        const double y = tz[BaseLeft] - 2 * k * levelStep;
        const double rho = tx[Apex] - ((y - tz[BaseLeft]) / GeneratorSlope + tx[BaseLeft]);
        const double w = HalfChordAt(rho, tx[WallFoot] - tx[Apex]);
        HyperbolaLeft[k] = PixelPoint({tx[ProfileAxis] - w, y});
        HyperbolaRight[k] = PixelPoint({tx[ProfileAxis] + w, y});
    }
    HyperbolaLeft[20] = PixelPoint({tx[ProfileWallTopLeft], tz[FloorAtAxis]});
    HyperbolaRight[20] = PixelPoint({tx[ProfileWallTopRight], tz[FloorAtAxis]});
    Select(ThickPen(DarkBlue));
    Hyperbola();
    Select(ThinPen(DarkBlue));
    Dot(tx[ProfileWallFootLeft], tz[BaseLeft], FloatScaled{3});
    Dot(tx[ProfileWallFootRight], tz[BaseLeft], FloatScaled{3});
    Dot(tx[ProfileWallTopLeft], tz[FloorAtAxis], FloatScaled{3});
    Dot(tx[ProfileWallTopRight], tz[FloorAtAxis], FloatScaled{3});
}

void Step6() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(true);
    Select(EmeraldPen);
    DrawLine(tx[NotchTop], tz[NotchTop], tx[NotchTop], ty[Apex]);
    DrawLine(tx[NotchTop], tz[NotchTop], tx[ProfileAxis], tz[NotchTop]);
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchTop], tz[NotchTop], FloatScaled{3});
    Dot(tx[NotchTop], ty[Apex], FloatScaled{3});
    Dot(tx[ProfileAxis], tz[NotchTop], FloatScaled{3});
    Text9_13Page1();
}

void Step7() {
    using namespace ConeCut;
    tx[CornerParallelRight] = (tz[Apex] - tz[NotchCorner]) / GeneratorSlope + tx[Apex];
    ParallelRadius = tx[CornerParallelRight] - tx[Apex];
    tx[ProfileCornerParallelLeft] = tx[ProfileAxis] - ParallelRadius;
    tx[ProfileCornerParallelRight] = tx[ProfileAxis] + ParallelRadius;
    Select(ThickPen(Red));
    DrawLine(tx[NotchCorner], tz[NotchCorner], tx[CornerParallelRight], tz[NotchCorner]);
    DrawLine(tx[ProfileCornerParallelLeft], tz[NotchCorner], tx[ProfileCornerParallelRight], tz[NotchCorner]);
    EllipseOutline({tx[Apex], ty[Apex]}, ParallelRadius);
    Select(ThinPen(Red));
    DrawLine(tx[NotchCorner], tz[NotchCorner], 2 * tx[Apex] - tx[CornerParallelRight], tz[NotchCorner]);
    Select(EmeraldPen);
    DrawLine(tx[CornerParallelRight], tz[NotchCorner], tx[CornerParallelRight], ty[Apex]);
    DrawLine(tx[CornerParallelRight], tz[NotchCorner], tx[ProfileCornerParallelLeft], tz[NotchCorner]);
}

void Step8() {
    using namespace ConeCut;
    ty[CornerPlanNear] = ty[Apex] + HalfChordAt(ParallelRadius, tx[NotchCorner] - tx[Apex]);
    ty[CornerPlanFar] = 2 * ty[Apex] - ty[CornerPlanNear];
    Select(EmeraldPen);
    DrawLine(tx[NotchCorner], tz[NotchCorner], tx[NotchCorner], ty[CornerPlanNear]);
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchCorner], tz[NotchCorner], FloatScaled{3});
    Dot(tx[NotchCorner], ty[CornerPlanNear], FloatScaled{3});
    Dot(tx[NotchCorner], ty[CornerPlanFar], FloatScaled{3});
}

void Step9() {
    using namespace ConeCut;
    tx[ProfileCornerLeft] = tx[ProfileAxis] - (ty[Apex] - ty[CornerPlanFar]);
    tx[ProfileCornerRight] = tx[ProfileAxis] + (ty[CornerPlanNear] - ty[Apex]);
    Select(ThinPen(Black));
    DrawLine(tx[ProfileBaseLeft], ty[MitreStart], tx[ProfileBaseRight], ty[MitreEnd]);
    Select(EmeraldPen);
    Poly3(tx[NotchCorner], ty[CornerPlanFar], tx[ProfileCornerLeft], ty[CornerPlanFar], tx[ProfileCornerLeft],
          tz[NotchCorner]);
    Poly3(tx[NotchCorner], ty[CornerPlanNear], tx[ProfileCornerRight], ty[CornerPlanNear], tx[ProfileCornerRight],
          tz[NotchCorner]);
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchCorner], ty[CornerPlanNear], FloatScaled{3});
    Dot(tx[NotchCorner], ty[CornerPlanFar], FloatScaled{3});
    Dot(tx[ProfileCornerLeft] + ScaleX, tz[NotchCorner], FloatScaled{3});
    Dot(tx[ProfileCornerRight] - ScaleX, tz[NotchCorner], FloatScaled{3});
}

void Step10() {
    using namespace ConeCut;
    tz[UpperCutOnOutlineLeft] = tz[NotchTop] - (tx[Apex] - tx[NotchTop]) * GeneratorSlope;
    tx[UpperCutOnOutlineLeft] = (tz[UpperCutOnOutlineLeft] - tz[Apex]) / GeneratorSlope + tx[ProfileAxis];
    tx[UpperCutOnOutlineRight] = 2 * tx[ProfileAxis] - tx[UpperCutOnOutlineLeft];
    Select(EmeraldPen);
    DrawLine(tx[Apex], tz[UpperCutOnOutlineLeft], tx[UpperCutOnOutlineRight], tz[UpperCutOnOutlineLeft]);
    Select(ThinPen(DarkBlue));
    Dot(tx[Apex], tz[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[UpperCutOnOutlineLeft], tz[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[UpperCutOnOutlineRight], tz[UpperCutOnOutlineLeft], FloatScaled{3});
}

void Step11() {
    using namespace ConeCut;
    ty[UpperCutOnOutlineLeft] = ty[Apex] - (tx[ProfileAxis] - tx[UpperCutOnOutlineLeft]);
    ty[UpperCutOnOutlineRight] = 2 * ty[Apex] - ty[UpperCutOnOutlineLeft];
    Select(EmeraldPen);
    Poly3(tx[UpperCutOnOutlineLeft], tz[UpperCutOnOutlineLeft], tx[UpperCutOnOutlineLeft], ty[UpperCutOnOutlineLeft],
          tx[Apex], ty[UpperCutOnOutlineLeft]);
    Poly3(tx[UpperCutOnOutlineRight], tz[UpperCutOnOutlineLeft], tx[UpperCutOnOutlineRight], ty[UpperCutOnOutlineRight],
          tx[Apex], ty[UpperCutOnOutlineRight]);
    Select(ThinPen(DarkBlue));
    Dot(tx[UpperCutOnOutlineLeft], ty[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[Apex], ty[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[UpperCutOnOutlineRight], ty[UpperCutOnOutlineRight], FloatScaled{3});
    Dot(tx[Apex], ty[UpperCutOnOutlineRight], FloatScaled{3});
}

// The parabola's levels lie two half steps apart, a half step this share of
// the notch's height (1 / 80, the double 0.0125).
constexpr double ParabolaHalfStepShare = 1.0 / 80;

void Step12() {
    using namespace ConeCut;
    const double levelStep = (tz[NotchCorner] - tz[NotchTop]) * ParabolaHalfStepShare;
    ParabolaPlanAbove[0] = PixelPoint({tx[NotchTop], ty[Apex]});
    ParabolaPlanBelow[0] = PixelPoint({tx[NotchTop], ty[Apex]});
    ParabolaProfileLeft[0] = PixelPoint({tx[ProfileAxis], tz[NotchTop]});
    ParabolaProfileRight[0] = PixelPoint({tx[ProfileAxis], tz[NotchTop]});
    for (int k = 1; k <= 39; ++k) {
        const double y = tz[NotchTop] + 2 * k * levelStep;
        const double g = (y - tz[Apex]) / GeneratorSlope + tx[Apex];
        const double u = tx[NotchTop] - (y - tz[NotchTop]) / GeneratorSlope;
        const double w = HalfChordAt(tx[Apex] - g, u - tx[Apex]);
        ParabolaPlanAbove[k] = PixelPoint({u, ty[Apex] - w});
        ParabolaPlanBelow[k] = PixelPoint({u, ty[Apex] + w});
        ParabolaProfileLeft[k] = PixelPoint({tx[ProfileAxis] - w, y});
        ParabolaProfileRight[k] = PixelPoint({tx[ProfileAxis] + w, y});
    }
    ParabolaPlanAbove[40] = PixelPoint({tx[NotchCorner], ty[CornerPlanFar]});
    ParabolaPlanBelow[40] = PixelPoint({tx[NotchCorner], ty[CornerPlanNear]});
    ParabolaProfileLeft[40] = PixelPoint({tx[ProfileCornerLeft] + ScaleX, tz[NotchCorner]});
    ParabolaProfileRight[40] = PixelPoint({tx[ProfileCornerRight] - ScaleX, tz[NotchCorner]});
    Select(ThickPen(DarkBlue));
    Parabola();
    Select(ThinPen(DarkBlue));
    Dot(tx[UpperCutOnOutlineLeft], tz[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[UpperCutOnOutlineRight], tz[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[Apex], ty[UpperCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[Apex], ty[UpperCutOnOutlineRight], FloatScaled{3});
    Dot(tx[NotchCorner], ty[CornerPlanNear], FloatScaled{3});
    Dot(tx[NotchCorner], ty[CornerPlanFar], FloatScaled{3});
    Dot(tx[ProfileCornerLeft] + ScaleX, tz[NotchCorner], FloatScaled{3});
    Dot(tx[ProfileCornerRight] - ScaleX, tz[NotchCorner], FloatScaled{3});
    Dot(tx[NotchTop], ty[Apex], FloatScaled{3});
    Dot(tx[ProfileAxis], tz[NotchTop], FloatScaled{3});
}

void Step13() {
    using namespace ConeCut;
    NotchSlope = (tz[NotchCorner] - tz[NotchBottom]) / (tx[NotchCorner] - tx[NotchBottom]);
    tz[LowerCutOnOutlineLeft] = (tx[Apex] - tx[NotchBottom]) * NotchSlope + tz[NotchBottom];
    tx[LowerCutOnOutlineLeft] = (tz[LowerCutOnOutlineLeft] - tz[Apex]) / GeneratorSlope + tx[ProfileAxis];
    tx[LowerCutOnOutlineRight] = 2 * tx[ProfileAxis] - tx[LowerCutOnOutlineLeft];
    ClearScreen();
    SlotFinished(true);
    ParabolaFinished();
    Select(EmeraldPen);
    DrawLine(tx[NotchBottom], tz[NotchBottom], tx[NotchBottom], ty[Apex]);
    DrawLine(tx[NotchBottom], tz[NotchBottom], tx[ProfileAxis], tz[NotchBottom]);
    DrawLine(tx[Apex], tz[LowerCutOnOutlineLeft], tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft]);
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchBottom], tz[NotchBottom], FloatScaled{3});
    Dot(tx[NotchBottom], ty[Apex], FloatScaled{3});
    Dot(tx[ProfileAxis], tz[NotchBottom], FloatScaled{3});
    Dot(tx[LowerCutOnOutlineLeft], tz[LowerCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[Apex], tz[LowerCutOnOutlineLeft], FloatScaled{3});
    Text9_13Page1();
}

void Step14() {
    using namespace ConeCut;
    const Pt lowerCutOnRightGenerator = IntersectLines({tx[Apex], tz[Apex]}, -GeneratorSlope,
                                                       {tx[NotchBottom], tz[NotchBottom]}, NotchSlope);
    tx[LowerCutOnRightGenerator] = lowerCutOnRightGenerator.x;
    tz[LowerCutOnRightGenerator] = lowerCutOnRightGenerator.y;
    tx[NotchEllipseCentre] = (tx[NotchBottom] + tx[LowerCutOnRightGenerator]) / 2;
    tz[NotchEllipseCentre] = (tz[NotchBottom] + tz[LowerCutOnRightGenerator]) / 2;
    tx[CentreParallelLeft] = (tz[NotchEllipseCentre] - tz[Apex]) / GeneratorSlope + tx[Apex];
    tx[CentreParallelRight] = 2 * tx[Apex] - tx[CentreParallelLeft];
    ParallelRadius = tx[Apex] - tx[CentreParallelLeft];
    NotchSemiX = tx[NotchEllipseCentre] - tx[NotchBottom];
    NotchSemiY = HalfChordAt(ParallelRadius, tx[NotchEllipseCentre] - tx[Apex]);
    Select(ThinPen(Red));
    DrawLine(tx[NotchCorner], tz[NotchCorner], tx[LowerCutOnRightGenerator], tz[LowerCutOnRightGenerator]);
    Dot(tx[NotchEllipseCentre], tz[NotchEllipseCentre], FloatScaled{3});
}

void Step15() {
    using namespace ConeCut;
    Select(EmeraldPen);
    DrawLine(tx[NotchEllipseCentre], tz[NotchEllipseCentre], tx[NotchEllipseCentre], ty[Apex]);
    DrawLine(tx[CentreParallelRight], tz[NotchEllipseCentre], tx[ProfileAxis], tz[NotchEllipseCentre]);
    DrawLine(tx[CentreParallelRight], tz[NotchEllipseCentre], tx[CentreParallelRight], ty[Apex]);
    Select(ThickPen(Red));
    DrawLine(tx[NotchEllipseCentre], ty[Apex], tx[NotchEllipseCentre], ty[Apex] - NotchSemiY);
    DrawLine(tx[NotchEllipseCentre], ty[Apex], tx[NotchEllipseCentre] - NotchSemiX, ty[Apex]);
    Select(ThinPen(Red));
    DrawLine(tx[CentreParallelLeft], tz[NotchEllipseCentre], tx[CentreParallelRight], tz[NotchEllipseCentre]);
    EllipseOutline({tx[Apex], ty[Apex]}, ParallelRadius);
    Dot(tx[NotchEllipseCentre], ty[Apex], FloatScaled{3});
    Dot(tx[NotchEllipseCentre], tz[NotchEllipseCentre], FloatScaled{3});
    Dot(tx[ProfileAxis], tz[NotchEllipseCentre], FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchBottom], ty[Apex], FloatScaled{3});
}

void Step16() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    EllipseHorizontal();
    Select(ThinPen(DarkBlue));
    Dot(tx[NotchBottom], ty[Apex], FloatScaled{3});
}

void Step17() {
    using namespace ConeCut;
    NotchProfileSemi = tz[NotchBottom] - tz[NotchEllipseCentre];
    Select(ThickPen(DarkBlue));
    EllipseProfile();
    Select(ThinPen(DarkBlue));
    Dot(tx[ProfileAxis], tz[NotchBottom], FloatScaled{3});
    Dot(tx[LowerCutOnOutlineLeft], tz[LowerCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft], FloatScaled{3});
}

void Step18() {
    using namespace ConeCut;
    Select(ThickPen(DarkBlue));
    DrawLine(tx[ProfileBaseLeft], tz[BaseLeft], tx[LowerCutOnOutlineLeft], tz[LowerCutOnOutlineLeft]);
    DrawLine(tx[ProfileBaseRight], tz[BaseLeft], tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft]);
    Select(ThinPen(DarkBlue));
    Dot(tx[LowerCutOnOutlineLeft], tz[LowerCutOnOutlineLeft], FloatScaled{3});
    Dot(tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft], FloatScaled{3});
}

void Step19() {
    using namespace ConeCut;
    ClearScreen();
    SlotFinished(false);
    ParabolaFinished();
    Select(ThickPen(DarkBlue));
    DrawLine(tx[ProfileBaseLeft], tz[BaseLeft], tx[LowerCutOnOutlineLeft], tz[LowerCutOnOutlineLeft]);
    DrawLine(tx[ProfileBaseRight], tz[BaseLeft], tx[LowerCutOnOutlineRight], tz[LowerCutOnOutlineLeft]);
    EllipseHorizontal();
    EllipseProfile();
    Text9_13Page1();
}


// ---------------------------------------------------------------- sphere

// The sphere's entries (steps 20-32), in device pixels: the ends of the
// horizontal plane's chord in the profile view (tx), and in the horizontal
// view the y's (ty) of the horizontal circle below K2 and below K4; the y
// where the profile plane meets the sphere's outline in the horizontal view;
// the inclined plane's point on the equator in the horizontal view; in the
// frontal view its second point on the outline and the centre of its
// circle; the profile view's x of the profile plane's arc at the horizontal
// plane (step 27), then of K2 (from step 28); the inclined plane's point
// above the mirror of K3 in the frontal view and the end of the visible
// profile arc at its height in the profile view.
namespace SphereCut {
// clang-format off
enum : int {
    ProfileLevelLeft, ProfileLevelRight, WallOnOutline, InclinedOnEquator = 4, InclinedOnOutline, InclinedCentre,
    ProfileWallArcAtLevel, VisibleArcEnd, ProfileVisibleArcEnd,
    K2OnLevel = ProfileLevelLeft, K4OnLevel = ProfileLevelRight, ProfileK2 = ProfileWallArcAtLevel,
};
// clang-format on
}  // namespace SphereCut

// The sphere, device pixels: its radius, its centre x in the frontal and
// horizontal views, their centre heights and the profile view's centre x;
// the cut-out's corners K1-K4 in the frontal view and the slopes from the
// centre to K1 and K4.  The horizontal plane's circle (radius, the slopes
// of its arcs' ends at K2 and K4, the slope of its profile arc), the
// profile plane's arc, the inclined plane's circle (radius, the semi-axis x
// of its ellipse, its arcs' end slopes) and the profile view's arcs and
// ellipse.
double SphereRadius, SphereX, FrontY, PlanY, ProfileX;
double K1X, K1Y, K2X, K2Y, K3X, K3Y, K4X, K4Y, K1Slope, K4Slope;
double LevelRadius, LevelArcK2Slope, LevelArcK4Slope, LevelProfileSlope, ProfileWallSlope;
double InclinedSlope, InclinedArcSlope, InclinedRadius, InclinedSemiX, InclinedArcFrom, InclinedArcTo;
double ProfileRadius, ProfileArcUnderSlope, ProfileArcVisibleSlope, ProfileSemiY;

// The frontal outline that remains: the arc from K4 over the top to K1 and
// the polyline K1-K2-K3-K4.
void SphereFrontal() {
    DrawCircleArcBetweenSlopes(SphereX, FrontY, SphereRadius, K4Slope, K1Slope, FirstToSecond);
    Path({{K1X, K1Y}, {K2X, K2Y}, {K3X, K3Y}, {K4X, K4Y}});
}
void SphereCutCentreLines() {
    Select(DashDotPen(Black));
    const double ex = SphereRadius + 5 * ScaleX;
    const double ey = SphereRadius + 5 * ScaleY;
    DrawLine(SphereX, FrontY - ey, SphereX, FrontY + ey);
    DrawLine(ProfileX, FrontY - ey, ProfileX, FrontY + ey);
    DrawLine(SphereX, PlanY - ey, SphereX, PlanY + ey);
    DrawLine(SphereX - ex, FrontY, SphereX + ex, FrontY);
    DrawLine(ProfileX - ex, FrontY, ProfileX + ex, FrontY);
    DrawLine(SphereX - ex, PlanY, SphereX + ex, PlanY);
}
void HorizontalCircleArcs() {
    DrawCircleArcBetweenSlopes(SphereX, PlanY, LevelRadius, LevelArcK4Slope, LevelArcK2Slope, FirstToSecond);
    DrawCircleArcBetweenSlopes(SphereX, PlanY, LevelRadius, -LevelArcK2Slope, -LevelArcK4Slope, SecondToFirst);
}
void HorizontalEdges() {
    using namespace SphereCut;
    DrawLine(K2X, ty[K2OnLevel], K2X, 2 * PlanY - ty[K2OnLevel]);
    DrawLine(K4X, ty[K4OnLevel], K4X, 2 * PlanY - ty[K4OnLevel]);
}
void ProfilePlaneSegments() {
    using namespace SphereCut;
    DrawLine(K4X, ty[K4OnLevel], K4X, ty[WallOnOutline]);
    DrawLine(K4X, 2 * PlanY - ty[K4OnLevel], K4X, 2 * PlanY - ty[WallOnOutline]);
}
void EllipseSolid() {
    using namespace SphereCut;
    DrawEllipseArcBetweenSlopes(tx[InclinedCentre], PlanY, InclinedSemiX, InclinedRadius, InclinedArcFrom,
                                InclinedArcTo, FirstToFirst);
    DrawEllipseArcBetweenSlopes(tx[InclinedCentre], PlanY, InclinedSemiX, InclinedRadius, -InclinedArcTo,
                                -InclinedArcFrom, SecondToSecond);
}
void EllipseDashed() {
    using namespace SphereCut;
    DrawEllipseArcBetweenSlopes(tx[InclinedCentre], PlanY, InclinedSemiX, InclinedRadius, InclinedArcTo, -InclinedArcTo,
                                FirstToSecond);
}
void ProfileArcUnder() {
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, ProfileRadius, ProfileArcUnderSlope, -ProfileArcUnderSlope,
                               SecondToFirst);
}
void ProfileArcVisible() {
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, ProfileRadius, ProfileArcVisibleSlope, -ProfileArcVisibleSlope,
                               SecondToFirst);
}
void TraceSolid() {
    using namespace SphereCut;
    DrawLine(tx[ProfileLevelLeft], K3Y, tx[ProfileK2], K3Y);
    DrawLine(2 * ProfileX - tx[ProfileLevelLeft], K3Y, 2 * ProfileX - tx[ProfileK2], K3Y);
}
void TraceMiddle() {
    using namespace SphereCut;
    DrawLine(tx[ProfileK2], K3Y, 2 * ProfileX - tx[ProfileK2], K3Y);
}

void SphereGiven() {
    OriginY = 280 * ScaleY;
    SphereRadius = 130 * ScaleY;
    const double r = SphereRadius;
    SphereX = 170 * ScaleX;
    FrontY = OriginY - r - 10 * ScaleY;
    PlanY = OriginY + r + 10 * ScaleY;
    ProfileX = SphereX + 2 * r + 30 * ScaleY;
    K1Y = FrontY + 0.4 * r;
    K1X = SphereX - HalfChordAt(r, 0.4 * r);
    K2X = SphereX - 0.35 * r;
    K2Y = FrontY - 0.6 * r;
    K3X = SphereX + 0.5 * r;
    K3Y = K2Y;
    K4X = K3X;
    K4Y = FrontY + HalfChordAt(r, 0.5 * r);
    K1Slope = (K1Y - FrontY) / (K1X - SphereX);
    K4Slope = (K4Y - FrontY) / (K4X - SphereX);
}


// The pages' body height: 21 design pixels, or 19.5 (page 1) or 20.5
// (page 2) above ScaleY 1.65.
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

void Step20() {
    ClearScreen();
    SphereGiven();
    Select(ThickPen(DarkBlue));
    SphereFrontal();
    Select(ThinPen(Teal));
    DrawCircleArcBetweenSlopes(SphereX, FrontY, SphereRadius, K1Slope, K4Slope, SecondToFirst);
    EllipseOutline({SphereX, PlanY}, SphereRadius);
    EllipseOutline({ProfileX, FrontY}, SphereRadius);
    SphereCutCentreLines();
    Text9_13Page2();
}

void Step21() {
    using namespace SphereCut;
    tx[ProfileLevelLeft] = ProfileX - HalfChordAt(SphereRadius, FrontY - K3Y);
    tx[ProfileLevelRight] = 2 * ProfileX - tx[ProfileLevelLeft];
    LevelRadius = ProfileX - tx[ProfileLevelLeft];
    LevelProfileSlope = (K3Y - FrontY) / (tx[ProfileLevelLeft] - ProfileX);
    Select(EmeraldPen);
    DrawLine(SphereX + LevelRadius, K3Y, SphereX + LevelRadius, PlanY);
    DrawLine(SphereX + LevelRadius, K3Y, tx[ProfileLevelLeft], K3Y);
    Select(ThickPen(Red));
    DrawLine(SphereX - LevelRadius, K2Y, K2X, K2Y);
    DrawLine(SphereX + LevelRadius, K3Y, K3X, K3Y);
    DrawLine(tx[ProfileLevelLeft], K3Y, tx[ProfileLevelRight], K3Y);
    EllipseOutline({SphereX, PlanY}, LevelRadius);
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, SphereRadius, -LevelProfileSlope, LevelProfileSlope, FirstToSecond);
}

void Step22() {
    using namespace SphereCut;
    ty[K2OnLevel] = PlanY - HalfChordAt(LevelRadius, K2X - SphereX);
    ty[K4OnLevel] = PlanY - HalfChordAt(LevelRadius, K4X - SphereX);
    LevelArcK2Slope = (ty[K2OnLevel] - PlanY) / (K2X - SphereX);
    LevelArcK4Slope = (ty[K4OnLevel] - PlanY) / (K4X - SphereX);
    Select(EmeraldPen);
    DrawLine(K1X, K1Y, K1X, PlanY);
    DrawLine(K2X, K2Y, K2X, ty[K2OnLevel]);
    DrawLine(K4X, K4Y, K4X, ty[K4OnLevel]);
    Select(ThickPen(White));
    EllipseOutline({SphereX, PlanY}, LevelRadius);
    Select(ThinPen(White));
    DrawLine(SphereX + LevelRadius, K3Y, SphereX + LevelRadius, PlanY);
    Select(ThickPen(Red));
    HorizontalCircleArcs();
    Select(DashedPen(Red));
    HorizontalEdges();
    Dots(ThinPen(Red), ColorBrush(Red), {{K1X, PlanY}}, FloatScaled{3});
}

void Step23() {
    using namespace SphereCut;
    ty[WallOnOutline] = PlanY - HalfChordAt(SphereRadius, K4X - SphereX);
    ProfileWallSlope = (ty[WallOnOutline] - PlanY) / (K4X - SphereX);
    Select(ThickPen(Red));
    ProfilePlaneSegments();
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -ProfileWallSlope, ProfileWallSlope, FirstToFirst);
}

void Step24() {
    using namespace SphereCut;
    InclinedSlope = (K2Y - K1Y) / (K2X - K1X);
    tx[InclinedOnEquator] = (FrontY - K1Y) / InclinedSlope + K1X;
    ty[InclinedOnEquator] = PlanY + HalfChordAt(SphereRadius, tx[InclinedOnEquator] - SphereX);
    Select(EmeraldPen);
    DrawLine(tx[InclinedOnEquator], FrontY, tx[InclinedOnEquator], ty[InclinedOnEquator]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[InclinedOnEquator], ty[InclinedOnEquator]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[InclinedOnEquator], 2 * PlanY - ty[InclinedOnEquator]}}, FloatScaled{3});
}

void Step25() {
    using namespace SphereCut;
    InclinedArcSlope = (ty[InclinedOnEquator] - PlanY) / (tx[InclinedOnEquator] - SphereX);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -InclinedArcSlope, InclinedArcSlope, SecondToSecond);
}

void Step26() {
    using namespace SphereCut;
    const Crossings inclinedOnOutlineCrossings = IntersectLineCircle({SphereX, FrontY}, SphereRadius, {K1X, K1Y},
                                                                     InclinedSlope);
    tx[InclinedOnOutline] = inclinedOnOutlineCrossings.b.x;
    ty[InclinedOnOutline] = inclinedOnOutlineCrossings.b.y;
    tx[InclinedCentre] = (K1X + tx[InclinedOnOutline]) / 2;
    ty[InclinedCentre] = (K1Y + ty[InclinedOnOutline]) / 2;
    InclinedRadius = std::hypot(tx[InclinedCentre] - K1X, ty[InclinedCentre] - K1Y);
    InclinedSemiX = tx[InclinedCentre] - K1X;
    InclinedArcFrom = (ty[K2OnLevel] - PlanY) / (K2X - tx[InclinedCentre]);
    InclinedArcTo = ((2 * PlanY - ty[InclinedOnEquator]) - PlanY) / (tx[InclinedOnEquator] - tx[InclinedCentre]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[InclinedCentre], ty[InclinedCentre]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[InclinedCentre], PlanY}}, FloatScaled{3});
    Select(ThickPen(Red));
    EllipseSolid();
    Select(DashedPen(Red));
    EllipseDashed();
}

void Step27() {
    using namespace SphereCut;
    ProfileRadius = K4Y - FrontY;
    tx[ProfileWallArcAtLevel] = ProfileX - HalfChordAt(ProfileRadius, FrontY - K3Y);
    ProfileArcUnderSlope = (K3Y - FrontY) / (tx[ProfileWallArcAtLevel] - ProfileX);
    Select(EmeraldPen);
    DrawLine(K4X, K4Y, ProfileX, K4Y);
    Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX, K4Y}}, FloatScaled{3});
    Select(ThickPen(Red));
    ProfileArcUnder();
}

void Step28() {
    using namespace SphereCut;
    tx[ProfileK2] = ProfileX - (PlanY - ty[K2OnLevel]);
    Dots(ThinPen(Red), ColorBrush(White), {{ProfileX, K1Y}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[ProfileK2], K2Y}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {{2 * ProfileX - tx[ProfileK2], K2Y}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {{ProfileX, ty[InclinedCentre]}}, FloatScaled{3});
}

void Step29() {
    using namespace SphereCut;
    ProfileSemiY = K1Y - ty[InclinedCentre];
    const double arcSlope = (K3Y - ty[InclinedCentre]) / (tx[ProfileLevelLeft] - ProfileX);
    Select(ThickPen(Red));
    DrawEllipseArcBetweenSlopes(ProfileX, ty[InclinedCentre], InclinedRadius, ProfileSemiY, arcSlope, -arcSlope,
                                FirstToFirst);
}

void Step30() {
    using namespace SphereCut;
    Select(ThickPen(White));
    DrawLine(tx[ProfileLevelLeft], K3Y, 2 * ProfileX - tx[ProfileLevelLeft], K3Y);
    Select(ThickPen(Red));
    TraceSolid();
    Select(DashedPen(Red));
    TraceMiddle();
}

void Step31() {
    using namespace SphereCut;
    tx[VisibleArcEnd] = 2 * SphereX - K3X;
    ty[VisibleArcEnd] = (tx[VisibleArcEnd] - K1X) * InclinedSlope + K1Y;
    tx[ProfileVisibleArcEnd] = ProfileX - HalfChordAt(ProfileRadius, ty[VisibleArcEnd] - FrontY);
    ProfileArcVisibleSlope = (ty[VisibleArcEnd] - FrontY) / (tx[ProfileVisibleArcEnd] - ProfileX);
    Select(ThickPen(White));
    ProfileArcUnder();
    Select(ThickPen(Red));
    ProfileArcVisible();
    Select(DashedPen(Red));
    ProfileArcUnder();
}

void Step32() {
    using namespace SphereCut;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    SphereFrontal();
    HorizontalCircleArcs();
    ProfilePlaneSegments();
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -ProfileWallSlope, ProfileWallSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -InclinedArcSlope, InclinedArcSlope, SecondToSecond);
    EllipseSolid();
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, SphereRadius, -LevelProfileSlope, LevelProfileSlope, FirstToSecond);
    ProfileArcVisible();
    DrawArc(CurveBox::AboutDevice({ProfileX, ty[InclinedCentre]}, InclinedRadius, ProfileSemiY), {tx[ProfileK2], K3Y},
            {2 * ProfileX - tx[ProfileK2], K3Y});
    TraceSolid();
    Select(DashedPen(Blue));
    HorizontalEdges();
    EllipseDashed();
    ProfileArcUnder();
    TraceMiddle();
    SphereCutCentreLines();
    Text9_13Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32
};
// clang-format on

}  // namespace

void Illustration9_13() { RunStep(Steps); }
