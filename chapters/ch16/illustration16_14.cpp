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
// The scenes' tables (ch16_14.h), each point drawn at its whole device pixel.
namespace RectangularNiche {
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace RectangularNiche
namespace GabledNiche {
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace GabledNiche
namespace SemicircularNiche {
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace SemicircularNiche

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);


// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection(const Drawing& d) {
    using namespace WallPoints;
    TraceClosed({d.At(WallBackLeft), d.At(WallFrontLeft), d.At(LeftJamb), d.At(RecessBackLeft), d.At(RecessBackRight),
                 d.At(RightJamb), d.At(WallFrontRight), d.At(WallBackRight), d.At(WallClose)});
}

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7.
// The opening's jambs stand at T2 and T4 and its sill 10 s behind the back.
void WallPlan(const Drawing& d, double s, double y0, double recessDepth, double recessWidth) {
    using namespace WallPoints;
    const auto x = [&d](int i) { return d.Stored(i).x; };
    const auto y = [&d](int i) { return d.Stored(i).y; };
    d.Set(WallBackLeft, 30, y0);
    d.Set(WallFrontLeft, x(WallBackLeft), y(WallBackLeft) + 50 * s);
    d.Set(LeftJamb, x(WallFrontLeft) + 30 * s, y(WallFrontLeft));
    d.Set(RecessBackLeft, x(LeftJamb), y(LeftJamb) - recessDepth * s);
    d.Set(RecessBackRight, x(RecessBackLeft) + recessWidth * s, y(RecessBackLeft));
    d.Set(RightJamb, x(RecessBackRight), y(WallFrontLeft));
    d.Set(WallFrontRight, x(RightJamb) + 30 * s, y(RightJamb));
    d.Set(WallBackRight, x(WallFrontRight), y(WallBackLeft));
    d.Set(WallClose, x(WallBackLeft), y(WallBackLeft));
    d.Set(OpeningBottomLeft, x(LeftJamb), y(WallBackLeft) - 10 * s);
    d.Set(OpeningBottomRight, x(RecessBackRight), y(OpeningBottomLeft));
}

// Entry into := a t of entry b and 1 - t of entry a.
void MixOf(const Drawing& d, int into, int a, int b, double t) {
    const Pt p = d.Stored(a), q = d.Stored(b);
    d.Set(into, (1 - t) * p.x + t * q.x, (1 - t) * p.y + t * q.y);
}
// Entry into := the same blend in x, with the y 0.6 of the way from the
// wall's front (T2) to the recess's back (T3): an arrow's tip on a plan ray.
void PlanTip(const Drawing& d, int into, int a, int b) {
    using namespace WallPoints;
    d.Set(into, 0.4 * d.Stored(a).x + 0.6 * d.Stored(b).x,
          0.4 * d.Stored(LeftJamb).y + 0.6 * d.Stored(RecessBackLeft).y);
}

// -------------------------------------------- scene 1, rectangular niche
void RectangularNichePoints() {
    using namespace RectangularNiche;
    const double s = 2.3;
    WallPlan(d, s, 400, 30, 100);
    d.Set(CFront, X[OpeningBottomRight], Y[OpeningBottomRight] - 150 * s);
    d.Set(AFront, X[LeftJamb], Y[CFront]);
    d.Set(AShadow, X[AFront] + 30 * s, Y[AFront] + 30 * s);
    MixOf(d, AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
}

void RectangleOpening() {
    using namespace RectangularNiche;
    ClosedPath(OutlinePen, {d.At(OpeningBottomLeft), d.At(OpeningBottomRight), d.At(CFront), d.At(AFront)});
}

void RectNicheGiven() {
    using namespace RectangularNiche;
    SetCaption("    16.14   Тени  в  строительной  практике");
    RectangularNichePoints();
    Hatch([] { TraceWallSection(RectangularNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    RectangleOpening();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, RightJamb, OpeningBottomLeft, AFront, CFront});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{LeftJamb, -25, 4, "A' = B'"},
              {RightJamb, -5, 4, "C'"},
              {AFront, -25, -8, "A''"},
              {OpeningBottomLeft, -25, -8, "B''"},
              {CFront, 8, -8, "C''"}});
    Text16_14Page1();
}

void RectNicheRaysOfA() {
    using namespace RectangularNiche;
    Line(RayPen, d.At(LeftJamb), d.XOfYOf(AShadow, RecessBackLeft));
    d.Line(AFront, AShadow);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(LeftJamb), d.At(AFront), d.XOfYOf(AShadow, RecessBackLeft), d.At(AShadow)});
    Labels(18, Italic,
           {LabelNear(d.XOfYOf(AShadow, RecessBackLeft), -2, 3, "A*"), LabelNear(d.At(AShadow), 8, 3, "A*")});
    Labels(13, Regular,
           {LabelNear(d.XOfYOf(AShadow, RecessBackLeft), 9, 13, "1"), LabelNear(d.At(AShadow), 19, 13, "2")});
}

void RectNicheShadow() {
    using namespace RectangularNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    PolygonOf({d.At(OpeningBottomLeft), d.At(AFront), d.At(CFront), d.XOfYOf(CFront, AShadow), d.At(AShadow),
               d.XOfYOf(AShadow, OpeningBottomLeft)});
    RectangleOpening();
    Select(RayPen);
    DrawCircleNeedle(X[APlanArrow], Y[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[AShadowArrow], Y[AShadowArrow], 15, 1, 0);
    d.Line(AFront, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AShadow, OpeningBottomLeft, AFront, CFront});
}

// ------------------------------------------ scene 2, gabled niche
void GabledNichePoints() {
    using namespace GabledNiche;
    const double s = 2.2;
    WallPlan(d, s, 400, 30, 140);
    d.Set(DFront, X[OpeningBottomRight], Y[OpeningBottomRight] - 120 * s);
    d.Set(CFront, (X[LeftJamb] + X[RecessBackRight]) / 2, Y[DFront] - 40 * s);
    d.Set(BFront, X[LeftJamb], Y[DFront]);
    d.Set(AShadow, X[BFront] + 30 * s, Y[BFront] + 30 * s);
    d.Set(CShadow, X[CFront] + 30 * s, Y[CFront] + 30 * s);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = (Y[DFront] - Y[CFront]) / (X[DFront] - X[CFront]);
    d.Set(EdgeShadowOnJamb, X[DFront], Y[CShadow] + (X[DFront] - X[CShadow]) * k);
    MixOf(d, AShadowArrow, BFront, AShadow, 0.6);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
    PlanTip(d, CPlanArrow, CFront, CShadow);
    MixOf(d, CShadowArrow, CFront, CShadow, 0.6);
}

void GabledOpening() {
    using namespace GabledNiche;
    ClosedPath(OutlinePen,
               {d.At(OpeningBottomLeft), d.At(OpeningBottomRight), d.At(DFront), d.At(CFront), d.At(BFront)});
}
void GabledMarks() {
    using namespace GabledNiche;
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(OpeningBottomLeft), d.XOfYOf(OpeningBottomLeft, BFront), d.At(CFront), d.At(DFront)});
}

void GableNicheGiven() {
    using namespace GabledNiche;
    GabledNichePoints();
    ClearScreen();
    Hatch([] { TraceWallSection(GabledNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    GabledOpening();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(OpeningBottomLeft, LeftJamb), d.XOfYOf(DFront, LeftJamb), d.XOfYOf(CFront, LeftJamb),
          d.At(OpeningBottomLeft), d.XOfYOf(OpeningBottomLeft, BFront), d.At(CFront), d.At(DFront)});
    Labels(18, Italic,
           {LabelNear(d.At(LeftJamb), -25, 4, "A' = B'"), LabelNear(d.XOfYOf(RightJamb, LeftJamb), -5, 4, "D'"),
            LabelNear(d.XOfYOf(CFront, LeftJamb), -5, 4, "C'"), LabelNear(d.At(BFront), -25, -8, "B''"),
            LabelNear(d.At(OpeningBottomLeft), -25, -8, "A''"), LabelNear(d.At(CFront), 8, -16, "C''"),
            LabelNear(d.At(DFront), 8, -8, "D''")});
    Text16_14Page2();
}

void GableNicheRaysOfAAndC() {
    using namespace GabledNiche;
    Line(RayPen, d.At(LeftJamb), d.XOfYOf(AShadow, RecessBackLeft));
    Line(d.XOfYOf(CFront, LeftJamb), d.XOfYOf(CShadow, RecessBackLeft));
    d.Line(BFront, AShadow);
    d.Line(CFront, CShadow);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(OpeningBottomLeft, LeftJamb), d.XOfYOf(DFront, LeftJamb), d.XOfYOf(CFront, LeftJamb),
          d.At(OpeningBottomLeft), d.XOfYOf(OpeningBottomLeft, BFront), d.At(CFront), d.At(DFront),
          d.XOfYOf(AShadow, RecessBackLeft), d.XOfYOf(CShadow, RecessBackLeft), d.At(AShadow), d.At(CShadow)});
    Labels(18, Italic,
           {LabelNear(d.XOfYOf(AShadow, RecessBackLeft), -2, 4, "A*"), LabelNear(d.At(AShadow), 8, 3, "A*"),
            LabelNear(d.XOfYOf(CShadow, RecessBackLeft), 2, 3, "C*"), LabelNear(d.At(CShadow), -8, 8, "C*")});
    Labels(13, Regular,
           {LabelNear(d.XOfYOf(AShadow, RecessBackLeft), 9, 13, "1"), LabelNear(d.At(AShadow), 19, 13, "2"),
            LabelNear(d.XOfYOf(CShadow, RecessBackLeft), 13, 13, "1"), LabelNear(d.At(CShadow), 3, 18, "2")});
}

void GableNicheShadowOutline() {
    using namespace GabledNiche;
    Path(BuildPen, {d.XOfYOf(AShadow, OpeningBottomLeft), d.At(AShadow), d.At(CShadow), d.At(EdgeShadowOnJamb)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(OpeningBottomLeft), d.XOfYOf(OpeningBottomLeft, BFront), d.At(CFront), d.At(DFront), d.At(AShadow),
          d.At(CShadow)});
}

void GableNicheShadow() {
    using namespace GabledNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    PolygonOf({d.At(OpeningBottomLeft), d.At(BFront), d.At(CFront), d.At(DFront), d.XOfYOf(DFront, EdgeShadowOnJamb),
               d.At(CShadow), d.At(AShadow), d.XOfYOf(AShadow, OpeningBottomLeft)});
    GabledOpening();
    d.Line(RayPen, BFront, AShadow);
    d.Line(CFront, CShadow);
    DrawCircleNeedle(X[AShadowArrow], Y[AShadowArrow], 15, 1, 0);
    DrawCircleNeedle(X[APlanArrow], Y[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[CPlanArrow], Y[CPlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[CShadowArrow], Y[CShadowArrow], 15, 1, 0);
    GabledMarks();
    d.Dots({AShadow, CShadow});
}

// -------------------------------------------- scene 3, semicircular niche
// The radius of the arch's shadow on the niche's back wall.
double ShadowRadius;

void SemicircularNichePoints() {
    using namespace SemicircularNiche;
    const double s = 2.2;
    RadiusR = 45.1 * s;             // the arch's radius R
    ShadowRadius = 45.1 * s - 0.9;  // the radius of its shadow
    WallPlan(d, s, 405, 25, 90);
    d.Set(OpeningTopRight, X[OpeningBottomRight], Y[OpeningBottomRight] - 120 * s);
    d.Set(AFront, X[LeftJamb], Y[OpeningTopRight]);
    d.Set(BFront, (X[AFront] + X[OpeningTopRight]) / 2 + 0.31, Y[AFront]);
    d.Set(AShadow, X[AFront] + 25 * s - 2, Y[AFront] + 25 * s - 2);
    d.Set(BShadow, X[BFront] + 25 * s - 2, Y[BFront] + 25 * s - 2);
    const Crossings archCrossesShadow = IntersectCircles({X[BFront], Y[BFront]}, RadiusR, {X[BShadow], Y[BShadow]},
                                                         RadiusR);
    d.Set(ArchShadowEnd, archCrossesShadow.b.x, archCrossesShadow.b.y);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
    MixOf(d, AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(d, BPlanArrow, BFront, BShadow);
    MixOf(d, BShadowArrow, BFront, BShadow, 0.6);
}

void ArchedOpening() {
    using namespace SemicircularNiche;
    d.Path(OutlinePen, {AFront, OpeningBottomLeft, OpeningBottomRight, OpeningTopRight});
    const Pt radii = d.Radii(RadiusR, RadiusR);
    // its upper half
    DrawEllipseArcBetweenSlopes(d.X(BFront), d.Y(BFront), radii.x, radii.y, 0, 0, FirstToSecond);
}
void ArchShadow() {
    using namespace SemicircularNiche;
    DrawArc(d.BoxAbout(BShadow, ShadowRadius, ShadowRadius), d.At(ArchShadowEnd), d.At(AShadow));
}

void ArchNicheGiven() {
    using namespace SemicircularNiche;
    SemicircularNichePoints();
    ClearScreen();
    Hatch([] { TraceWallSection(SemicircularNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    ArchedOpening();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(LeftJamb), d.At(AFront), d.At(BFront), d.XOfYOf(BFront, LeftJamb)});
    Labels(18, Italic,
           {LabelNear(d.At(LeftJamb), -5, 4, "A'"), LabelNear(d.XOfYOf(BFront, LeftJamb), -5, 4, "B'"),
            LabelNear(d.At(AFront), -25, -8, "A''"), LabelNear(d.At(BFront), -17, 4, "B''")});
    Text16_14Page3();
}

void ArchNicheRaysOfAAndB() {
    using namespace SemicircularNiche;
    Line(RayPen, d.At(LeftJamb), d.XOfYOf(AShadow, RecessBackLeft));
    Line(d.XOfYOf(BFront, LeftJamb), d.XOfYOf(BShadow, RecessBackLeft));
    d.Line(AFront, AShadow);
    d.Line(BFront, BShadow);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(LeftJamb), d.At(AFront), d.At(BFront), d.XOfYOf(BFront, LeftJamb), d.At(AShadow), d.At(BShadow),
          d.XOfYOf(AShadow, RecessBackLeft), d.XOfYOf(BShadow, RecessBackLeft)});
    Labels(18, Italic,
           {LabelNear(d.At(AShadow), 8, -8, "A*"), LabelNear(d.At(BShadow), 5, 3, "(B*)"),
            LabelNear(d.XOfYOf(AShadow, RecessBackLeft), -2, 4, "A*"),
            LabelNear(d.XOfYOf(BShadow, RecessBackLeft), -2, 4, "(B*)")});
    Labels(13, Regular,
           {LabelNear(d.At(AShadow), 19, 2, "2"), LabelNear(d.At(BShadow), 20, 13, "2"),
            LabelNear(d.XOfYOf(AShadow, RecessBackLeft), 8, 14, "1"),
            LabelNear(d.XOfYOf(BShadow, RecessBackLeft), 13, 14, "1")});
}

void ArchNicheShadowOutline() {
    using namespace SemicircularNiche;
    Line(d.XOfYOf(AShadow, OpeningBottomLeft), d.At(AShadow));
    ArchShadow();
    d.Dots({AShadow});
}

void ArchNicheShadow() {
    using namespace SemicircularNiche;
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    PolygonOf({d.At(OpeningBottomLeft), d.XOfYOf(OpeningBottomLeft, AFront), d.XOfYOf(AShadow, AFront),
               d.XOfYOf(AShadow, OpeningBottomLeft)});
    DrawChord(d.BoxAbout(BFront, RadiusR, RadiusR), d.At(ArchShadowEnd), d.At(AShadow));
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawPie(d.BoxAbout(BShadow, ShadowRadius, ShadowRadius), d.At(ArchShadowEnd), d.At(AShadow));
    d.RectangleAbout(d.Stored(AShadow), 0, 0, 10, 10);
    Line(ThinPen(Grey), d.XOfYOf(AShadow, OpeningBottomLeft), d.At(AShadow));
    ArchShadow();
    ArchedOpening();
    d.Line(RayPen, AFront, AShadow);
    d.Line(BFront, BShadow);
    DrawCircleNeedle(X[APlanArrow], Y[APlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[AShadowArrow], Y[AShadowArrow], 15, 1, 0);
    DrawCircleNeedle(X[BPlanArrow], Y[BPlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[BShadowArrow], Y[BShadowArrow], 15, 1, 0);
    Select(BuildPen);
    d.Dots({AFront, BFront, AShadow, BShadow});
    d.Labels(18, Times, Italic, {{BFront, -17, 4, "B''"}, {AShadow, 8, -8, "A*"}});
    d.Labels(13, Times, Regular, {{AShadow, 19, 2, "2"}});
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
