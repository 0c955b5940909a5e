// Illustration 16.14: shadows in building practice, for the standard light
// (45 degrees in both views: down to the right in the front view, up to the
// right in the plan).  Six scenes, each in plan (below) and front view
// (above): a rectangular niche, a niche with a gabled top and a
// semicircular niche (this file), a cylindrical niche, and two half-columns
// at a wall, one with a rectangular and one with a half-cylindrical abacus
// (their own files).
#include "chapters/ch16/ch16_14.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);

// The wall of scenes 1-3: its section in the plan (T0 back, T1 front, the
// recess between the jambs T2 and T5, the right end, T8 closing the section
// at T0) and the opening's foot in the front view.
namespace WallPoints {
// clang-format off
enum : int {
    WallBackLeft = 0, WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight, WallBackRight, WallClose,   // the section
    OpeningBottomLeft = 10, OpeningBottomRight   // the opening's foot
};
// clang-format on
}  // namespace WallPoints

// Scene 1: the rectangular opening A''B''C'' (B'' its foot's left end), the
// shadow A* of its upper left corner and the arrows on the rays.
namespace RectangularNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    CFront = 12, AFront, AShadow, AShadowArrow, APlanArrow
};
// clang-format on
}  // namespace RectangularNiche

// Scene 2: the gabled opening A'' (its foot's left end), B'', the apex C''
// and D'', the shadows A* and C*, the shadow of C''D'' on the right jamb,
// the arrows on the rays.
namespace GabledNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    DFront = 12, CFront, BFront, AShadow, CShadow, EdgeShadowOnJamb, AShadowArrow, APlanArrow, CPlanArrow, CShadowArrow
};
// clang-format on
}  // namespace GabledNiche

// Scene 3: the arched opening with the arch's springing A'' and its centre
// B'', the shadows A* and (B*), where the arch's shadow meets the arch, the
// arrows on the rays.
namespace SemicircularNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    OpeningTopRight = 12, AFront, BFront, AShadow, BShadow, ArchShadowEnd, APlanArrow, AShadowArrow, BPlanArrow, BShadowArrow
};
// clang-format on
}  // namespace SemicircularNiche

// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection() {
    using namespace WallPoints;
    TraceClosed({DevicePt(WallBackLeft), DevicePt(WallFrontLeft), DevicePt(LeftJamb), DevicePt(RecessBackLeft),
                 DevicePt(RecessBackRight), DevicePt(RightJamb), DevicePt(WallFrontRight), DevicePt(WallBackRight),
                 DevicePt(WallClose)});
}

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7.
// The opening's jambs stand at T2 and T4 and its sill 10 s behind the back.
void WallPlan(double s, double y0, double recessDepth, double recessWidth) {
    using namespace WallPoints;
    d.Set(WallBackLeft, 30, y0);
    d.Set(WallFrontLeft, tx[WallBackLeft], ty[WallBackLeft] + 50 * s);
    d.Set(LeftJamb, tx[WallFrontLeft] + 30 * s, ty[WallFrontLeft]);
    d.Set(RecessBackLeft, tx[LeftJamb], ty[LeftJamb] - recessDepth * s);
    d.Set(RecessBackRight, tx[RecessBackLeft] + recessWidth * s, ty[RecessBackLeft]);
    d.Set(RightJamb, tx[RecessBackRight], ty[WallFrontLeft]);
    d.Set(WallFrontRight, tx[RightJamb] + 30 * s, ty[RightJamb]);
    d.Set(WallBackRight, tx[WallFrontRight], ty[WallBackLeft]);
    d.Set(WallClose, tx[WallBackLeft], ty[WallBackLeft]);
    d.Set(OpeningBottomLeft, tx[LeftJamb], ty[WallBackLeft] - 10 * s);
    d.Set(OpeningBottomRight, tx[RecessBackRight], ty[OpeningBottomLeft]);
}

// Entry into := a t of entry b and 1 - t of entry a.
void MixOf(int into, int a, int b, double t) { d.Set(into, (1 - t) * tx[a] + t * tx[b], (1 - t) * ty[a] + t * ty[b]); }
// Entry into := the same blend in x, with the y 0.6 of the way from the
// wall's front (T2) to the recess's back (T3): an arrow's tip on a plan ray.
void PlanTip(int into, int a, int b) {
    using namespace WallPoints;
    d.Set(into, 0.4 * tx[a] + 0.6 * tx[b], 0.4 * ty[LeftJamb] + 0.6 * ty[RecessBackLeft]);
}

// -------------------------------------------- scene 1, rectangular niche
void RectangularNichePoints() {
    using namespace RectangularNiche;
    const double s = 2.3;
    WallPlan(s, 400, 30, 100);
    d.Set(CFront, tx[OpeningBottomRight], ty[OpeningBottomRight] - 150 * s);
    d.Set(AFront, tx[LeftJamb], ty[CFront]);
    d.Set(AShadow, tx[AFront] + 30 * s, ty[AFront] + 30 * s);
    MixOf(AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(APlanArrow, LeftJamb, AShadow);
    CopyTableToDevice(0, 99);
}

void RectangleOpening() {
    using namespace RectangularNiche;
    ClosedPath(OutlinePen,
               {DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(CFront), DevicePt(AFront)});
}

void RectNicheGiven() {
    using namespace RectangularNiche;
    SetCaption("    16.14   Тени  в  строительной  практике");
    RectangularNichePoints();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(WallFrontLeft), DevicePt(LeftJamb), DevicePt(RecessBackLeft), DevicePt(RecessBackRight),
                      DevicePt(RightJamb), DevicePt(WallFrontRight)});
    RectangleOpening();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(LeftJamb), DevicePt(RightJamb), DevicePt(OpeningBottomLeft), DevicePt(AFront), DevicePt(CFront)});
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(DevicePt(LeftJamb), -25, 4, "A' = B'"), LabelNear(DevicePt(RightJamb), -5, 4, "C '"),
            LabelNear(DevicePt(AFront), -25, -8, "A''"), LabelNear(DevicePt(OpeningBottomLeft), -25, -8, "B''"),
            LabelNear(DevicePt(CFront), 8, -8, "C ''")});
    Text16_14Page1();
}

void RectNicheRaysOfA() {
    using namespace RectangularNiche;
    Line(RayPen, DevicePt(LeftJamb), DeviceXY(AShadow, RecessBackLeft));
    Line(DevicePt(AFront), DevicePt(AShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(LeftJamb), DevicePt(AFront), DeviceXY(AShadow, RecessBackLeft), DevicePt(AShadow)});
    Labels(18, Italic,
           {LabelNear(DeviceXY(AShadow, RecessBackLeft), -2, 3, "A*"), LabelNear(DevicePt(AShadow), 8, 3, "A*")});
    Labels(13, Regular,
           {LabelNear(DeviceXY(AShadow, RecessBackLeft), 9, 13, "1"), LabelNear(DevicePt(AShadow), 19, 13, "2")});
}

void RectNicheShadow() {
    using namespace RectangularNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    PolygonOf({DevicePt(OpeningBottomLeft), DevicePt(AFront), DevicePt(CFront), DeviceXY(CFront, AShadow),
               DevicePt(AShadow), DeviceXY(AShadow, OpeningBottomLeft)});
    RectangleOpening();
    Select(RayPen);
    DrawCircleNeedle(tx[APlanArrow], ty[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[AShadowArrow], ty[AShadowArrow], 15, 1, 0);
    Line(DevicePt(AFront), DevicePt(AShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AShadow), DevicePt(OpeningBottomLeft), DevicePt(AFront), DevicePt(CFront)});
}

// ------------------------------------------ scene 2, gabled niche
void GabledNichePoints() {
    using namespace GabledNiche;
    const double s = 2.2;
    WallPlan(s, 400, 30, 140);
    d.Set(DFront, tx[OpeningBottomRight], ty[OpeningBottomRight] - 120 * s);
    d.Set(CFront, (tx[LeftJamb] + tx[RecessBackRight]) / 2, ty[DFront] - 40 * s);
    d.Set(BFront, tx[LeftJamb], ty[DFront]);
    d.Set(AShadow, tx[BFront] + 30 * s, ty[BFront] + 30 * s);
    d.Set(CShadow, tx[CFront] + 30 * s, ty[CFront] + 30 * s);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = (ty[DFront] - ty[CFront]) / (tx[DFront] - tx[CFront]);
    d.Set(EdgeShadowOnJamb, tx[DFront], ty[CShadow] + (tx[DFront] - tx[CShadow]) * k);
    MixOf(AShadowArrow, BFront, AShadow, 0.6);
    PlanTip(APlanArrow, LeftJamb, AShadow);
    PlanTip(CPlanArrow, CFront, CShadow);
    MixOf(CShadowArrow, CFront, CShadow, 0.6);
    CopyTableToDevice(0, 99);
}

void GabledOpening() {
    using namespace GabledNiche;
    ClosedPath(OutlinePen, {DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(DFront),
                            DevicePt(CFront), DevicePt(BFront)});
}
void GabledMarks() {
    using namespace GabledNiche;
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(OpeningBottomLeft), DeviceXY(OpeningBottomLeft, BFront), DevicePt(CFront), DevicePt(DFront)});
}

void GableNicheGiven() {
    using namespace GabledNiche;
    GabledNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(WallFrontLeft), DevicePt(LeftJamb), DevicePt(RecessBackLeft), DevicePt(RecessBackRight),
                      DevicePt(RightJamb), DevicePt(WallFrontRight)});
    GabledOpening();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(OpeningBottomLeft, LeftJamb), DeviceXY(DFront, LeftJamb), DeviceXY(CFront, LeftJamb),
          DevicePt(OpeningBottomLeft), DeviceXY(OpeningBottomLeft, BFront), DevicePt(CFront), DevicePt(DFront)});
    Labels(18, Italic,
           {LabelNear(DevicePt(LeftJamb), -25, 4, "A' = B'"), LabelNear(DeviceXY(RightJamb, LeftJamb), -5, 4, "D '"),
            LabelNear(DeviceXY(CFront, LeftJamb), -5, 4, "C '"), LabelNear(DevicePt(BFront), -25, -8, "B''"),
            LabelNear(DevicePt(OpeningBottomLeft), -25, -8, "A''"), LabelNear(DevicePt(CFront), 8, -16, "C ''"),
            LabelNear(DevicePt(DFront), 8, -8, "D ''")});
    Text16_14Page2();
}

void GableNicheRaysOfAAndC() {
    using namespace GabledNiche;
    Line(RayPen, DevicePt(LeftJamb), DeviceXY(AShadow, RecessBackLeft));
    Line(DeviceXY(CFront, LeftJamb), DeviceXY(CShadow, RecessBackLeft));
    Line(DevicePt(BFront), DevicePt(AShadow));
    Line(DevicePt(CFront), DevicePt(CShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(OpeningBottomLeft, LeftJamb), DeviceXY(DFront, LeftJamb), DeviceXY(CFront, LeftJamb),
          DevicePt(OpeningBottomLeft), DeviceXY(OpeningBottomLeft, BFront), DevicePt(CFront), DevicePt(DFront),
          DeviceXY(AShadow, RecessBackLeft), DeviceXY(CShadow, RecessBackLeft), DevicePt(AShadow), DevicePt(CShadow)});
    Labels(18, Italic,
           {LabelNear(DeviceXY(AShadow, RecessBackLeft), -2, 4, "A*"), LabelNear(DevicePt(AShadow), 8, 3, "A*"),
            LabelNear(DeviceXY(CShadow, RecessBackLeft), 2, 3, "C*"), LabelNear(DevicePt(CShadow), -8, 8, "C*")});
    Labels(13, Regular,
           {LabelNear(DeviceXY(AShadow, RecessBackLeft), 9, 13, "1"), LabelNear(DevicePt(AShadow), 19, 13, "2"),
            LabelNear(DeviceXY(CShadow, RecessBackLeft), 13, 13, "1"), LabelNear(DevicePt(CShadow), 3, 18, "2")});
}

void GableNicheShadowOutline() {
    using namespace GabledNiche;
    Path(BuildPen,
         {DeviceXY(AShadow, OpeningBottomLeft), DevicePt(AShadow), DevicePt(CShadow), DevicePt(EdgeShadowOnJamb)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(OpeningBottomLeft), DeviceXY(OpeningBottomLeft, BFront), DevicePt(CFront), DevicePt(DFront),
          DevicePt(AShadow), DevicePt(CShadow)});
}

void GableNicheShadow() {
    using namespace GabledNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    PolygonOf({DevicePt(OpeningBottomLeft), DevicePt(BFront), DevicePt(CFront), DevicePt(DFront),
               DeviceXY(DFront, EdgeShadowOnJamb), DevicePt(CShadow), DevicePt(AShadow),
               DeviceXY(AShadow, OpeningBottomLeft)});
    GabledOpening();
    Line(RayPen, DevicePt(BFront), DevicePt(AShadow));
    Line(DevicePt(CFront), DevicePt(CShadow));
    DrawCircleNeedle(tx[AShadowArrow], ty[AShadowArrow], 15, 1, 0);
    DrawCircleNeedle(tx[APlanArrow], ty[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[CPlanArrow], ty[CPlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[CShadowArrow], ty[CShadowArrow], 15, 1, 0);
    GabledMarks();
    Dots({DevicePt(AShadow), DevicePt(CShadow)});
}

// -------------------------------------------- scene 3, semicircular niche
// The radius of the arch's shadow on the niche's back wall.
double ShadowRadius;

void SemicircularNichePoints() {
    using namespace SemicircularNiche;
    const double s = 2.2;
    RadiusR = 45.1 * s;             // the arch's radius R
    ShadowRadius = 45.1 * s - 0.9;  // the radius of its shadow
    WallPlan(s, 405, 25, 90);
    d.Set(OpeningTopRight, tx[OpeningBottomRight], ty[OpeningBottomRight] - 120 * s);
    d.Set(AFront, tx[LeftJamb], ty[OpeningTopRight]);
    d.Set(BFront, (tx[AFront] + tx[OpeningTopRight]) / 2 + 0.31, ty[AFront]);
    d.Set(AShadow, tx[AFront] + 25 * s - 2, ty[AFront] + 25 * s - 2);
    d.Set(BShadow, tx[BFront] + 25 * s - 2, ty[BFront] + 25 * s - 2);
    const Crossings archCrossesShadow = IntersectCircles({tx[BFront], ty[BFront]}, RadiusR, {tx[BShadow], ty[BShadow]},
                                                         RadiusR);
    d.Set(ArchShadowEnd, archCrossesShadow.b.x, archCrossesShadow.b.y);
    PlanTip(APlanArrow, LeftJamb, AShadow);
    MixOf(AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(BPlanArrow, BFront, BShadow);
    MixOf(BShadowArrow, BFront, BShadow, 0.6);
    CopyTableToDevice(0, 99);
}

void ArchedOpening() {
    using namespace SemicircularNiche;
    Path(OutlinePen,
         {DevicePt(AFront), DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(OpeningTopRight)});
    DrawEllipseArcBetweenSlopes(DevicePt(BFront).x, DevicePt(BFront).y, Sx(RadiusR), Sy(RadiusR), 0, 0,
                                FirstToSecond);  // its upper half
}
void ArchShadow() {
    using namespace SemicircularNiche;
    DrawArc(CurveBox::AboutDevice(DevicePt(BShadow), Sx(ShadowRadius), Sy(ShadowRadius)), DevicePt(ArchShadowEnd),
            DevicePt(AShadow));
}

void ArchNicheGiven() {
    using namespace SemicircularNiche;
    SemicircularNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(WallFrontLeft), DevicePt(LeftJamb), DevicePt(RecessBackLeft), DevicePt(RecessBackRight),
                      DevicePt(RightJamb), DevicePt(WallFrontRight)});
    ArchedOpening();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(LeftJamb), DevicePt(AFront), DevicePt(BFront), DeviceXY(BFront, LeftJamb)});
    Labels(18, Italic,
           {LabelNear(DevicePt(LeftJamb), -5, 4, "A'"), LabelNear(DeviceXY(BFront, LeftJamb), -5, 4, "B'"),
            LabelNear(DevicePt(AFront), -25, -8, "A''"), LabelNear(DevicePt(BFront), -17, 4, "B''")});
    Text16_14Page3();
}

void ArchNicheRaysOfAAndB() {
    using namespace SemicircularNiche;
    Line(RayPen, DevicePt(LeftJamb), DeviceXY(AShadow, RecessBackLeft));
    Line(DeviceXY(BFront, LeftJamb), DeviceXY(BShadow, RecessBackLeft));
    Line(DevicePt(AFront), DevicePt(AShadow));
    Line(DevicePt(BFront), DevicePt(BShadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(LeftJamb), DevicePt(AFront), DevicePt(BFront), DeviceXY(BFront, LeftJamb), DevicePt(AShadow),
          DevicePt(BShadow), DeviceXY(AShadow, RecessBackLeft), DeviceXY(BShadow, RecessBackLeft)});
    Labels(18, Italic,
           {LabelNear(DevicePt(AShadow), 8, -8, "A*"), LabelNear(DevicePt(BShadow), 5, 3, "(B*)"),
            LabelNear(DeviceXY(AShadow, RecessBackLeft), -2, 4, "A*"),
            LabelNear(DeviceXY(BShadow, RecessBackLeft), -2, 4, "(B*)")});
    Labels(13, Regular,
           {LabelNear(DevicePt(AShadow), 19, 2, "2"), LabelNear(DevicePt(BShadow), 20, 13, "2"),
            LabelNear(DeviceXY(AShadow, RecessBackLeft), 8, 14, "1"),
            LabelNear(DeviceXY(BShadow, RecessBackLeft), 13, 14, "1")});
}

void ArchNicheShadowOutline() {
    using namespace SemicircularNiche;
    Line(DeviceXY(AShadow, OpeningBottomLeft), DevicePt(AShadow));
    ArchShadow();
    Dots({DevicePt(AShadow)});
}

void ArchNicheShadow() {
    using namespace SemicircularNiche;
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    PolygonOf({DevicePt(OpeningBottomLeft), DeviceXY(OpeningBottomLeft, AFront), DeviceXY(AShadow, AFront),
               DeviceXY(AShadow, OpeningBottomLeft)});
    DrawChord(CurveBox::AboutDevice(DevicePt(BFront), Sx(RadiusR), Sy(RadiusR)), DevicePt(ArchShadowEnd),
              DevicePt(AShadow));
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawPie(CurveBox::AboutDevice(DevicePt(BShadow), Sx(ShadowRadius), Sy(ShadowRadius)), DevicePt(ArchShadowEnd),
            DevicePt(AShadow));
    const Pt corner = ShiftedBy(DevicePt(AShadow), 10, 10);
    DrawRectangle(Trunc(DevicePt(AShadow).x), Trunc(DevicePt(AShadow).y), Trunc(corner.x), Trunc(corner.y));
    Line(ThinPen(Grey), DeviceXY(AShadow, OpeningBottomLeft), DevicePt(AShadow));
    ArchShadow();
    ArchedOpening();
    Line(RayPen, DevicePt(AFront), DevicePt(AShadow));
    Line(DevicePt(BFront), DevicePt(BShadow));
    DrawCircleNeedle(tx[APlanArrow], ty[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[AShadowArrow], ty[AShadowArrow], 15, 1, 0);
    DrawCircleNeedle(tx[BPlanArrow], ty[BPlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[BShadowArrow], ty[BShadowArrow], 15, 1, 0);
    Select(BuildPen);
    Dots({DevicePt(AFront), DevicePt(BFront), DevicePt(AShadow), DevicePt(BShadow)});
    Labels(18, Italic, {LabelNear(DevicePt(BFront), -17, 4, "B''"), LabelNear(DevicePt(AShadow), 8, -8, "A*")});
    Labels(13, Regular, {LabelNear(DevicePt(AShadow), 19, 2, "2")});
}

}  // namespace

// The four scenes one after another: the niches of this file, then the
// cylindrical niche and the two half-columns of their own files.
// clang-format off
const StepRoutine Steps[] = {
    // the rectangular niche
    RectNicheGiven, RectNicheRaysOfA, RectNicheShadow,
    // the gabled niche
    GableNicheGiven, GableNicheRaysOfAAndC, GableNicheShadowOutline, GableNicheShadow,
    // the semicircular niche
    ArchNicheGiven, ArchNicheRaysOfAAndB, ArchNicheShadowOutline, ArchNicheShadow,
    // the cylindrical niche
    CylinderNicheGiven, CylinderNicheRaysOfA, CylinderNicheEdgePoint, CylinderNicheEdgePointRays,
    CylinderNicheNextEdgePoints, CylinderNicheEdgeShadow, CylinderNicheShadow, CylinderNicheEqualRadii,
    // the half-column with a rectangular abacus
    RectAbacusGiven, RectAbacusTangentPoint, RectAbacusOwnShadowLine, RectAbacusPlanRayToAbacus,
    RectAbacusPoint2Front, RectAbacusTangentRayFront, RectAbacusShadowArc, RectAbacusPlanRayToWall,
    RectAbacusContourShadowOnWall, RectAbacusPoint3Front, RectAbacusShadowsOfCAndE, RectAbacusShadowOnWall,
    RectAbacusShadowOfA, RectAbacusWallShadows, RectAbacusColumnShadows, RectAbacusFinished,
    // the half-column with a half-cylindrical abacus
    RoundAbacusGiven, RoundAbacusTangentPoint, RoundAbacusOwnShadowLine, RoundAbacusPlanRayToWall,
    RoundAbacusContourShadowOnWall, RoundAbacusPlanRayToAbacus, RoundAbacusPoint3Front, RoundAbacusTangentRayFront,
    RoundAbacusReverseRaysFromColumn, RoundAbacusReverseRayFromA, RoundAbacusEdgeShadowOnColumn,
    RoundAbacusReverseRayFromWall, RoundAbacusShadowLeftOfColumn, RoundAbacusTangentRayDrawnAgain,
    RoundAbacusOwnShadowOf4, RoundAbacusShadowOf4OnWall, RoundAbacusDirectRaysFromLowerEdge,
    RoundAbacusLowerEdgeShadow, RoundAbacusLowerEdgeDrawnAgain, RoundAbacusDirectRaysFromUpperEdge,
    RoundAbacusUpperEdgeShadow, RoundAbacusUpperEdgeDrawnAgain, RoundAbacusColumnShadows, RoundAbacusWallShadows,
    RoundAbacusFinished,
};
// clang-format on

}  // namespace practice

void Illustration16_14() { RunStep(practice::Steps); }
