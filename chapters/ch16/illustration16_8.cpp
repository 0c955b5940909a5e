// Illustration 16.8: the shadow of a segment on the surface of a cone.
// Scene 1 (the left half): a vertical segment AB beside a cone on the
// horizontal plane; its shadow on the cone, an arc of a hyperbola in the
// front view, is found point by point with horizontal circular sections.
// Scene 2 (beside it): a segment perpendicular to the frontal plane; its
// shadow on a second cone is the section by the ray plane through AB, an
// ellipse in the plan.  Scene 3 (after a cleared screen): a segment in
// general position and a cone in axonometry, the shadow on the cone by
// reverse rays, one pass a press for each of five generators.
#include "chapters/ch16/ch16_6.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include "kit/drawing.h"

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The scale of every scene's sizes.
constexpr double Scale = 1.3;

// ------------------------------------------------- scenes 1 and 2, two views
// The cone and its shadows, the same in either scene: the cone's points
// begin each scene's own table, and the routines below draw them through
// the view of the scene that calls them.
namespace two_views {

// P0 is the left end of the axis X (y 310); S1, S2 the plan and front view
// of the cone's apex and base centre; S0 the imaginary shadow of the apex
// on the horizontal plane, Sv its real one on the frontal plane; T1, T2 the
// contact points of the tangents from S0 to the base (T1 the one of larger
// x); Break1, Break2 where those tangents' shadows meet the axis.
// clang-format off
enum : int {
    P0, SignUp, SignDown, S1, S2, BaseL, BaseR, S0, T1, T2, Sv, Break1, Break2,
    ConePointCount
};
// clang-format on

// The cone's base radius, its height, and the height of the axis X and of
// the cones' base centres in the plan (design units).
constexpr double Radius = 55 * Scale;
constexpr double ConeHeight = 150 * Scale;
constexpr double AxisY = 310;
constexpr double PlanCentreY = 440;
// Centre lines run CentreLineOverhang beyond the base.
constexpr double CentreLineOverhang = 5;

// The cone of either scene about the plan centre (x, 440); the apex's
// shadows and the tangents to the base.
void ComputeConeAt(const View& d, double x) {
    d.Set(P0, 20, AxisY);
    d.Set(SignUp, 60, 280);
    d.Set(SignDown, 30, 340);
    d.Set(S1, x, PlanCentreY);
    d.Set(S2, x, AxisY - ConeHeight);
    d.Set(BaseL, x - Radius, AxisY);
    d.Set(BaseR, x + Radius, AxisY);
    d.Meet(S0, S2, 1, P0, 0);
    d.Set(S0, d.Stored(S0).x, d.Stored(S1).y - (d.Stored(S0).x - d.Stored(S1).x));
    const Crossings tangentPoints = TangentPointsFromPoint(d.Stored(S1), Radius, d.Stored(S0));
    d.Set(T1, tangentPoints.a.x - 1, tangentPoints.a.y);
    d.Set(T2, tangentPoints.b);
    d.Set(Sv, d.Stored(S2).x + (d.Stored(S0).y - d.Stored(S2).y), d.Stored(S0).y);
    d.Meet(Break1, T1, d.Slope(T1, S0), P0, 0);
    d.Meet(Break2, T2, d.Slope(T2, S0), P0, 0);
}

// The slope of the cone's left generator in the front view, and the x
// where it reaches y.
double GeneratorSlope(const View& d) { return (d.Stored(S2).y - AxisY) / (d.Stored(S1).x - d.Stored(BaseL).x); }
double LeftGeneratorX(const View& d, double y) { return d.Stored(S2).x + (y - d.Stored(S2).y) / GeneratorSlope(d); }
// The height in the front view of the cone's section of radius r.
double SectionY(const View& d, double r) { return d.Stored(S2).y - r * GeneratorSlope(d); }
// The point of the axis X plumb with entry i, and the point plumb with it
// at a design height: a mark drawn there stands at the entry's whole pixel
// across and at the height as scaled (Dots of the scaled view, BySample::Plumb).
Pt AxisBelow(const View& d, int i) { return {d.Stored(i).x, d.Stored(P0).y}; }
Pt AtHeight(const View& d, int i, double y) { return {d.Stored(i).x, y}; }

// Circles about the plan centre of the cone, outlines only.
void BaseOutline(const View& d) { d.Circle(S1, Radius); }
void SectionCircle(const View& d, double r) { d.Circle(S1, r); }
void ConeFrontView(const View& d) { d.Path(OutlinePen, {BaseL, S2, BaseR, BaseL}); }

// The plan's two centre lines, and with them the cone's axis in the front
// view.
void ConePlanCentreLines(const View& d) {
    const double x = d.Stored(S1).x;
    d.Line(CentrePen, Pt{x - Radius - CentreLineOverhang, PlanCentreY},
           Pt{x + Radius + CentreLineOverhang, PlanCentreY});
    d.Line(Pt{x, PlanCentreY + Radius + CentreLineOverhang}, Pt{x, PlanCentreY - Radius - CentreLineOverhang});
}
void ConeCentreLines(const View& d) {
    const double x = d.Stored(S1).x;
    d.Line(CentrePen, Pt{x, 315}, Pt{x, 107});
    ConePlanCentreLines(d);
}

// The cone's cast shadow: on the horizontal plane between the tangents, on
// the frontal plane up to Sv.
void CastShadow(const View& d) {
    d.Polygon(AxisPen, CastBrush,
              {d.Stored(T2), AxisBelow(d, Break2), d.Stored(Sv), AxisBelow(d, Break1), d.Stored(T1)});
}
// The own shadow: the sector of the base facing away from the light and
// the strip of the front view behind the generator through T1.
void OwnShadow(const View& d) {
    Select(OwnEdgePen);
    Select(OwnBrush);
    d.Pie(d.Stored(S1), Radius, d.Stored(T1), d.Stored(T2), BoxCut::AtDesignSums);
    d.Polygon({AxisBelow(d, T1), d.Stored(S2), d.Stored(BaseR)});
}

void SignAndLabels(const View& d) {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{d.Stored(SignDown).x, d.Stored(SignUp).y}, 2, -17, "s''"},
              {d.Stored(SignDown), 2, -2, "s'"},
              {d.Stored(S1), -16, 3, "S'"},
              {d.Stored(S2), -24, -8, "S''"}});
}

}  // namespace two_views

// Scene 1: the vertical segment AB and its shadow on the cone.
namespace vertical_segment {
using namespace two_views;
// clang-format off
enum : int {
    A2 = ConePointCount, B2, AB1, Cut, K1, K2, Mid, Sec2Low, Sec2Top, Cut3, Cut4, K2Mirror, Section3Left, Section4Left,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);
// Marks and the shadow's ellipse about a design height, scaled and not
// truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// The four horizontal sections, each its radius and its height in the
// front view: the first through Mid, the ray plane's point nearest the
// axis; the second through the ray plane's point on the plan's centre
// line; the third and the fourth SectionSpacing above and below it.
constexpr double SectionSpacing = 20 * Scale;
struct Section {
    double radius, y;
};
Section FirstSection() {
    const double r = std::hypot(P[Mid].x - P[S1].x, P[Mid].y - P[S1].y);
    return {r, SectionY(d, r)};
}
Section SecondSection() { return {P[Sec2Low].y - P[S1].y, P[Sec2Top].y}; }
// A section through its point `left` on the left generator in the front
// view.
Section SectionThrough(int left) { return {P[S1].x - P[left].x, P[left].y}; }
Section ThirdSection() { return SectionThrough(Section3Left); }
Section FourthSection() { return SectionThrough(Section4Left); }

void ComputeVerticalSegment() {
    ComputeConeAt(d, 20 + 130 * Scale);
    d.Set(A2, 117.5 + 20 * Scale, AxisY);
    d.Set(B2, P[A2].x, P[S2].y + 35 * Scale);
    d.Set(AB1, P[A2].x, P[S1].y + Radius + 20 * Scale);
    const Crossings rayOnBase = IntersectLineCircle(d.Stored(S1), Radius, d.Stored(AB1), -1);
    d.Set(Cut, rayOnBase.a);
    d.Meet(K1, AB1, -1, S1, d.Slope(S1, T1));
    const double generatorT1Slope = (P[S2].y - AxisY) / (P[S1].x - P[T1].x);
    d.Set(K2, P[K1].x, P[S2].y + (P[K1].x - P[S1].x) * generatorT1Slope);
    d.Meet(Mid, AB1, -1, S1, 1);
    d.Set(Sec2Low, P[S1].x, P[AB1].y - (P[S1].x - P[AB1].x));
    d.Set(Sec2Top, P[S1].x, SectionY(d, P[Sec2Low].y - P[S1].y));
    for (const auto& [left, y] : {std::pair{Section3Left, P[Sec2Top].y - SectionSpacing},
                                  std::pair{Section4Left, P[Sec2Top].y + SectionSpacing}})
        d.Set(left, LeftGeneratorX(d, y), y);
    const Crossings rayOnSection3 = IntersectLineCircle(d.Stored(S1), ThirdSection().radius, d.Stored(AB1), -1);
    d.Set(Cut3, rayOnSection3.a);
    const Crossings rayOnSection4 = IntersectLineCircle(d.Stored(S1), FourthSection().radius, d.Stored(AB1), -1);
    d.Set(Cut4, rayOnSection4.a);
    d.Set(K2Mirror, 2 * P[Mid].x - P[K1].x, P[K2].y);
}

// Items 1-6 of scene 1's picture: the sign, the cone's shadows and
// outlines, the segment, the centre lines.
void Scene1Shadows() {
    d.Line(SignPen, AxisBelow(d, SignUp), Pt{P[SignDown].x, P[SignUp].y});
    d.Line(AxisBelow(d, SignUp), d.Stored(SignDown));
    CastShadow(d);
    d.Line(d.Stored(P0), Pt{790, AxisY});
    Select(OutlinePen);
    Select(ColorBrush(White));
    d.FilledEllipse(d.Stored(S1), Radius, Radius, BoxCut::AtDesignSums);
    OwnShadow(d);
    Select(OutlinePen);
    BaseOutline(d);
    ConeFrontView(d);
    d.Line(A2, B2);
    ConeCentreLines(d);
}

// Items 7-9: the rays of the apex, its links, the tangents and their
// shadows.
void Scene1Rays() {
    d.Line(RayPen, S1, S0);
    d.Line(d.Stored(S2), AxisBelow(d, S0));
    d.Line(LinkPen, AxisBelow(d, S0), d.Stored(S0));
    d.Line(S0, Sv);
    Select(ColorBrush(White));
    d.Line(BuildPen, T1, S0);
    d.Line(T2, S0);
    d.Line(AxisBelow(d, Break1), d.Stored(Sv));
    d.Line(AxisBelow(d, Break2), d.Stored(Sv));
    d.Line(T1, S1);
    d.Line(T2, S1);
}

void Scene1Labels() {
    SignAndLabels(d);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{A2, -4, 4, "A''"}, {B2, -4, -22, "B''"}, {AB1, -54, -10, "A' = B'"}});
}

void VerticalSegmentGiven() {
    SetCaption("    16.8   Тень  отрезка  на  поверхности");
    ComputeVerticalSegment();
    Scene1Shadows();
    Scene1Rays();
    d.Dots(BuildPen, ColorBrush(White), {S2, S1, A2, B2}, 2.5);
    d.Dots(BuildPen, FilledBrush, {AB1}, 2.5);
    Scene1Labels();
    Text16_8Page1();
}

// The plan of the shadow on the cone, K on the own-shadow boundary, and K''
// in the front view.
void ShadowPlanOnCone() { d.Line(ShadowLinePen, AB1, K1); }
// K is marked two units above its point, clear of the shadow's plan.
const View::Offset KMark{K1, 0, -2};
void PointKOnOwnShadowBoundary() { d.Dots(RayPen, ColorBrush(Red), {{Cut, 0, 0}, KMark}, 1.8); }
void PointKFront() {
    d.Line(LinkPen, K1, K2);
    d.Line(d.Stored(Cut), AtHeight(d, Cut, 460));
    d.Line(AtHeight(d, Cut, 445), AtHeight(d, Cut, AxisY));
    d.Dots(RayPen, NoBrush, {K2}, 1.8);
    scaled.Dots({AtHeight(d, Cut, AxisY)}, 1.8, BySample::Plumb);
    d.Dot(KMark, 1.8);
    d.Dot(Cut, 1.8);
}

// The horizontal sections, each a circle in the plan and a chord in the
// front view, and the points where the ray plane meets them.
void DrawSection(const Section& section) {
    const double r = section.radius, y = section.y;
    Select(BuildPen);
    SectionCircle(d, r);
    d.Line(Pt{P[S1].x - r, y}, Pt{P[S1].x + r, y});
}
void FirstSectionCircle() { DrawSection(FirstSection()); }
void FirstSectionPoint() {
    d.Line(LinkPen, d.Stored(Mid), AtHeight(d, Mid, FirstSection().y));
    d.Dots(RayPen, NoBrush, {Mid}, 1.8);
    scaled.Dots({AtHeight(d, Mid, FirstSection().y)}, 1.8, BySample::Plumb);
}
void SecondSectionPoints() {
    DrawSection(SecondSection());
    d.Dots(RayPen, NoBrush, {Sec2Low, Sec2Top}, 1.8);
}
void ThirdSectionCircle() { DrawSection(ThirdSection()); }
// The point where the ray plane meets a section, in the plan and in the
// front view.
void SectionPoint(int cut, const Section& section) {
    d.Line(LinkPen, AtHeight(d, cut, section.y), d.Stored(cut));
    Select(RayPen);
    scaled.Dots({AtHeight(d, cut, section.y)}, 1.8, BySample::Plumb);
    d.Dot(cut, 1.8);
}
void ThirdSectionPoint() { SectionPoint(Cut3, ThirdSection()); }
void FourthSectionCircle() { DrawSection(FourthSection()); }
void FourthSectionPoint() { SectionPoint(Cut4, FourthSection()); }
void MirroredPointK() { d.Dots(RayPen, NoBrush, {K2Mirror}, 1.8); }

// The shadow of AB on the cone in the front view, in whole design units:
// from its point on the base up the sections of shrinking radius,
// ShrinkingSections of them SectionRadiusStep apart (where a section
// misses the ray plane its point keeps the last x), then the highest
// point Mid and the last MirroredPoints of the sections mirrored about
// Mid's vertical.  Scene 1 clean draws it without its last point.
constexpr int ShrinkingSections = 139;
constexpr double SectionRadiusStep = 0.25;
constexpr int MirroredPoints = 7;
constexpr int FrontShadowPoints = 1 + ShrinkingSections + 1 + MirroredPoints;
std::array<Pt, FrontShadowPoints> FrontShadowCurve() {
    std::array<Pt, FrontShadowPoints> curve;
    curve[0] = WholeDesignUnits(AtHeight(d, Cut, AxisY));
    double r = Radius, x = P[Cut].x;
    for (int k = 1; k <= ShrinkingSections; ++k) {
        r -= SectionRadiusStep;
        const Crossings section = IntersectLineCircle(d.Stored(S1), r, d.Stored(AB1), -1);
        if (section.count > 0) x = section.a.x;
        curve[k] = WholeDesignUnits(Pt{x, SectionY(d, r)});
    }
    curve[ShrinkingSections + 1] = WholeDesignUnits(AtHeight(d, Mid, FirstSection().y));
    for (int m = 0; m < MirroredPoints; ++m) {
        const Pt from = curve[ShrinkingSections - m];
        curve[ShrinkingSections + 2 + m] = WholeDesignUnits(Pt{2 * P[Mid].x - from.x, from.y});
    }
    return curve;
}

void ShadowOnConeFront() {
    Select(RayPen);
    scaled.PointPath(FrontShadowCurve());
}

// Scene 1 again, clean, with the shadow of AB on the cone.
void VerticalSegmentShadow() {
    ClearScreen();
    Scene1Shadows();
    Select(ShadowLinePen);
    d.Line(AB1, K1);
    scaled.PointPath(FrontShadowCurve().data(), FrontShadowPoints - 1);
    Scene1Rays();
    d.Dots(BuildPen, ColorBrush(White),
           {{A2, 0, 0},
            {B2, 0, 0},
            {S2, 0, 0},
            {S1, 0, 0},
            {Cut, 0, 0},
            {K1, 0, 0},
            {AxisBelow(d, Cut), 0, 0},
            {K2, 0, -2}},
           2.5);
    d.Dots(BuildPen, FilledBrush, {AB1}, 2.5);
    Scene1Labels();
    Text16_8Page1();
}

}  // namespace vertical_segment

// Scene 2: the segment perpendicular to the frontal plane and its shadow.
namespace perpendicular_segment {
using namespace two_views;
// clang-format off
enum : int {
    A1 = ConePointCount, B1, AB2, BStar, Front1, Front2, Centre, SectionLeft, SectionRight,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);
// Marks and the shadow's ellipse about a design height, scaled and not
// truncated.
const View scaled(DesignUnits, P, Projection::Plan);

void ComputePerpendicularSegment() {
    ComputeConeAt(d, 20 + 400 * Scale);
    d.Set(AB2, P[BaseL].x - 10 * Scale, AxisY - 140 * Scale);
    d.Set(A1, P[AB2].x, AxisY);
    d.Set(B1, P[AB2].x, P[S1].y + Radius + 20 * Scale);
    const double depth = AxisY - P[AB2].y;
    d.Set(BStar, P[AB2].x + depth, P[B1].y - depth);
    d.Meet(Front1, AB2, 1, S2, GeneratorSlope(d));
    d.Meet(Front2, AB2, 1, S2, -GeneratorSlope(d));
    Lerp(d, Centre, Front1, Front2, 0.5);
    // the cone's section through Centre, the midpoint of the shadow on the
    // cone in the front view: its ends on the generators
    d.Set(SectionLeft, LeftGeneratorX(d, P[Centre].y), P[Centre].y);
    d.Set(SectionRight, 2 * P[S1].x - P[SectionLeft].x, P[Centre].y);
}

// That section's radius (the shadow ellipse's semi-axis along x) and the
// ellipse's semi-axis along y.
double SectionRadius() { return P[S1].x - P[SectionLeft].x; }
double ShadowEllipseHalfHeight() {
    const double r = SectionRadius();
    return ClampedRoot(r * r - (P[Centre].x - P[S1].x) * (P[Centre].x - P[S1].x));
}

// Scene 2: the outlines of the cone and of the segment's plan.
void Scene2Outlines() {
    Select(OutlinePen);
    BaseOutline(d);
    ConeFrontView(d);
    d.Line(A1, B1);
    ConeCentreLines(d);
}
void Scene2Marks() {
    d.Dots(BuildPen, ColorBrush(White), {S2, S1, A1, B1}, 2.5);
    d.Dots(BuildPen, FilledBrush, {AB2}, 2.5);
}
void SegmentLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{A1, -4, -21, "A'"}, {B1, -22, -8, "B'"}});
}
void FrontLabel() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{AB2, -66, -10, "A'' = B''"}});
}
void StarLabel() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{BStar, -4, 5, "B*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{BStar, 6, 15, "1"}});
}
// The plan of the shadow on the cone: the ellipse about (centre.x, 440).
void ShadowEllipse() {
    Select(ShadowLinePen);
    scaled.EllipseOutline(AtHeight(d, Centre, PlanCentreY), SectionRadius(), ShadowEllipseHalfHeight(),
                          BySample::Plumb);
}
void SegmentShadow() { d.Path(ShadowLinePen, {d.Stored(AB2), AxisBelow(d, BStar), d.Stored(BStar)}); }

void PerpendicularSegmentGiven() {
    ComputePerpendicularSegment();
    Scene2Outlines();
    Scene2Marks();
    SignAndLabels(d);
    SegmentLabels();
    FrontLabel();
    Text16_8Page2();
}
void RaysOfB() {
    d.Line(RayPen, d.Stored(AB2), AxisBelow(d, BStar));
    d.Line(B1, BStar);
    d.Line(LinkPen, AxisBelow(d, BStar), d.Stored(BStar));
}
void ShadowOfABOnPlanes() {
    SegmentShadow();
    d.Dots(BuildPen, ColorBrush(White), {BStar}, 2.5);
    StarLabel();
}
void ShadowEndsFront() { d.Dots(RayPen, ColorBrush(Red), {Front1, Front2}, 2.5); }
void ShadowEndsInPlan() {
    d.Line(LinkPen, d.Stored(Front1), AtHeight(d, Front1, PlanCentreY));
    d.Line(d.Stored(Front2), AtHeight(d, Front2, PlanCentreY));
    d.Dots(RayPen, ColorBrush(Red), {Front1, Front2}, 2.5);
    scaled.Dots({AtHeight(d, Front1, PlanCentreY), AtHeight(d, Front2, PlanCentreY)}, 2.5, BySample::Plumb);
}
void SectionByRayPlane() {
    d.Line(BuildPen, SectionLeft, SectionRight);
    d.Dots(RayPen, NoBrush, {Centre}, 2.5);
}
void SectionInPlan() {
    d.Line(LinkPen, d.Stored(Centre), AtHeight(d, Centre, PlanCentreY));
    d.Line(d.Stored(SectionLeft), AtHeight(d, SectionLeft, PlanCentreY));
    Select(BuildPen);
    SectionCircle(d, SectionRadius());
    d.Dots(RayPen, NoBrush, {Centre}, 2.5);
    scaled.Dots({AtHeight(d, Centre, PlanCentreY)}, 2.5, BySample::Plumb);
}
void EllipseSemiAxis() {
    const Pt end = AtHeight(d, Centre, PlanCentreY - ShadowEllipseHalfHeight());
    Select(RayPen);
    Select(ColorBrush(Red));
    d.Line(AtHeight(d, Centre, PlanCentreY), end);
    scaled.Dots({end}, 2.5, BySample::Plumb);
}

// The right part of the drawing painted white from design x 450
// (so that the front label "A'' = B''" that ends near there stays whole; it
// is written again over the wipe's edge on every shape of window) and the
// scene drawn again without its construction.
void PerpendicularSegmentShadow() {
    scaled.WhiteBoxToBottomRight(Pt{450, P[S2].y - 20}, 0, 0);
    d.Line(AxisPen, Pt{435.5, AxisY}, Pt{790, AxisY});
    Scene2Outlines();
    ShadowEllipse();
    SegmentShadow();
    d.Dots(BuildPen, ColorBrush(White), {S2, S1, B1, A1, BStar}, 2.5);
    d.Dots(BuildPen, FilledBrush, {AB2}, 2.5);
    SegmentLabels();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{S1, -16, 3, "S'"}, {S2, -24, -8, "S''"}});
    StarLabel();
    FrontLabel();
}
void SecondConeOwnShadow() {
    OwnShadow(d);
    Select(OutlinePen);
    BaseOutline(d);
    d.Path({d.Stored(S2), d.Stored(BaseR), AxisBelow(d, T1)});
    ConeCentreLines(d);
    d.Dots(BuildPen, ColorBrush(White), {S2, S1}, 2.5);
}
// The cone's shadows painted over the segment's shadow where they
// cover it.
void SecondConeCastShadow() {
    CastShadow(d);
    d.Line(Pt{435.5, AxisY}, Pt{790, AxisY});
    Select(OutlinePen);
    Select(ColorBrush(White));
    d.FilledEllipse(d.Stored(S1), Radius, Radius, BoxCut::AtDesignSums);
    ShadowEllipse();
    Select(OwnEdgePen);
    Select(OwnBrush);
    d.Pie(d.Stored(S1), Radius, d.Stored(T1), d.Stored(T2), BoxCut::AtDesignSums);
    Select(OutlinePen);
    BaseOutline(d);
    ConePlanCentreLines(d);
    d.Dots(BuildPen, ColorBrush(White), {S2, S1, A1}, 2.5);
    d.Dots(BuildPen, FilledBrush, {AB2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{S1, -16, 3, "S'"}, {S2, -24, -8, "S''"}});
}

}  // namespace perpendicular_segment

// ------------------------------------------------- scene 3, axonometry
namespace axonometry {

// The base ellipse about C (the plan of the apex S) with semi-axes
// BaseA, BaseB; E2, E3 the contact points of the contour generators;
// the light s from L0 to Ls and its secondary projection from L0 to Ls1;
// F1, F2 the contact points of the tangents from S*; KBase (F1 again),
// KStar and K, the reverse ray of the own-shadow boundary; Hid where the
// shadow contour from F2 goes behind the cone.
// clang-format off
enum : int {
    C, S, E2, E3, A, B, Bfoot, L0, Ls, Ls1, SStar, F1, F2, BStar3, Foot, KBase, KStar, K, Hid, SingleCount,
};
// clang-format on
// The five passes of the reverse rays: a base point, where its generator's
// shadow meets that of AB, and the point of the shadow on the generator.
constexpr PointFamily PassBase{SingleCount, 5}, PassMeeting{PassBase.End(), 5}, PassOnGenerator{PassMeeting.End(), 5};
PointTable<PassOnGenerator.End()> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);
// The shadow curve on the cone, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// The semi-axes of the base ellipse: the base's radius stretched across
// and shortened in depth by the axonometry.
constexpr double BaseRadius = 70 * Scale;
constexpr double BaseA = BaseRadius * 1.22;
constexpr double BaseB = BaseRadius * 0.71;
// The five passes' base points, from FirstPassDegrees on the base ellipse,
// PassStepDegrees apart the other way.
constexpr double FirstPassDegrees = 141;
constexpr double PassStepDegrees = 16;

// The pass that the reverse-ray steps draw.
struct State {
    int pass;
};
State Current;

// The light's slope and that of the shadow of AB on the base's plane.
double RaySlope() { return d.Slope(L0, Ls); }
double SegmentSlope() { return d.Slope(A, BStar3); }

Pt BasePoint(double degrees) {
    const double t = Radians(degrees);
    return {P[C].x + BaseA * std::cos(t), P[C].y + BaseB * std::sin(t)};
}
// Entry into := where the line from S* through the base point w meets the
// shadow of AB; the reverse ray of slope s from there meets the generator
// S-w at entry onto.
void ReverseRay(Pt w, int meet, int onto) {
    const Pt star = d.Stored(SStar), apex = d.Stored(S);
    d.Set(meet, ::Meet(star, Slope(star, w), d.Stored(A), SegmentSlope()));
    d.Set(onto, ::Meet(d.Stored(meet), RaySlope(), apex, Slope(apex, w)));
}

void ComputeAxonometricScene() {
    const double s = Scale;
    d.Set(C, 270, 400);
    d.Set(S, P[C].x, P[C].y - 200 * s);
    const Crossings pointsToE2 = EllipseTangentsFromPoint(P[C].x, P[C].y, BaseA, BaseB, P[S].x, P[S].y);
    d.Set(E2, pointsToE2.a);
    d.Set(E3, pointsToE2.b.x - 1.5, pointsToE2.b.y);
    d.Set(A, P[E3].x - 70 * s, P[C].y + 15 * s);
    d.Set(B, P[C].x + 20 * s, P[C].y - 110 * s);
    d.Set(Bfoot, P[B].x, P[C].y + 80 * s);
    d.Set(L0, 100, 150);
    d.Set(Ls, P[L0].x - 50 * std::cos(Radians(32)), P[L0].y - 50 * std::sin(Radians(32)));
    d.Set(Ls1, P[Ls].x, P[L0].y + 5);
    const double secondary = d.Slope(L0, Ls1);
    d.Meet(SStar, S, RaySlope(), C, secondary);
    const Crossings pointsToF2 = EllipseTangentsFromPoint(P[C].x, P[C].y, BaseA, BaseB, P[SStar].x, P[SStar].y);
    d.Set(F1, pointsToF2.a.x, pointsToF2.a.y - 1);
    d.Set(F2, pointsToF2.b);
    d.Meet(BStar3, B, RaySlope(), Bfoot, secondary);
    const Crossings footCrossings = IntersectLineEllipse(P[C].x, P[C].y, BaseA, BaseB, P[A].x, P[A].y, SegmentSlope());
    d.Set(Foot, footCrossings.a);
    for (int k = 0; k < PassBase.count; ++k) {
        d.Set(PassBase(k), BasePoint(FirstPassDegrees - k * PassStepDegrees));
        ReverseRay(d.Stored(PassBase(k)), PassMeeting(k), PassOnGenerator(k));
    }
    d.Set(KBase, d.Stored(F1));
    ReverseRay(d.Stored(F1), KStar, K);
    d.Meet(Hid, SStar, d.Slope(SStar, F2), S, d.Slope(S, E2));
}

void NearHalf() {
    Select(OutlinePen);
    d.Arc(d.Stored(C), BaseA, BaseB + 1, d.Stored(E3), d.Stored(E2), BoxCut::AtDesignSums);
}
void FarHalf() {
    Select(HiddenPen);
    d.Arc(d.Stored(C), BaseA, BaseB, d.Stored(E2), d.Stored(E3), BoxCut::AtDesignSums);
}
void Contours() {
    d.Line(OutlinePen, S, E2);
    d.Line(S, E3);
    d.Line(A, B);
    d.Line(A, Bfoot);
}
void ConeCastShadow() {
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({SStar, F2, F1});
}
void ConeOwnShadow() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    d.Chord(d.Stored(C), BaseA, BaseB, d.Stored(F1), d.Stored(E2), BoxCut::AtDesignSums);
    d.Polygon({F1, S, E2});
}
void WhiteBase() {
    Select(ErasePen);
    Select(ColorBrush(White));
    d.FilledEllipse(d.Stored(C), BaseA, BaseB, BoxCut::AtDesignSums);
}
void LightSignLines() {
    d.Line(SignPen, L0, Ls);
    d.Line(L0, Ls1);
}
// The outlines of the finished scene over its shadows.
void Scene3Outlines() {
    d.Line(BuildPen, A, BStar3);
    NearHalf();
    Contours();
    FarHalf();
    d.Line(F2, Hid);
    d.Line(CentrePen, S, C);
}

// The names of the ray s, the source S with its plan, and A and B of the
// third scene, in black.
void Scene3Names() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Ls, 2, -17, "s"},
              {Ls1, 2, 2, "s'"},
              {S, -16, -10, "S"},
              {C, 3, -22, "S'"},
              {A, -33, 5, "A = A'"},
              {B, -4, -22, "B"}});
}

void AxonometryGiven() {
    ComputeAxonometricScene();
    ClearScreen();
    LightSignLines();
    NearHalf();
    Contours();
    FarHalf();
    d.Line(CentrePen, S, C);
    d.Dots(BuildPen, ColorBrush(White), {S, C, A, B, Bfoot}, 2.5);
    Scene3Names();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Bfoot, -4, 4, "B'"}});
    Text16_8Page3();
}
void ShadowOfApex() {
    d.Line(RayPen, S, SStar);
    d.Line(C, SStar);
    d.Dots(BuildPen, NoBrush, {S, C, SStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{SStar, 8, -10, "S*"}});
}
void TangentsFromApexShadow() {
    d.Line(RayPen, SStar, F1);
    d.Line(SStar, F2);
    d.Dots(BuildPen, NoBrush, {SStar}, 2.5);
}
void OwnShadowGenerator() {
    d.Line(F1, S);
    d.Dots({S}, 2.5);
}
void ShadowOfB() {
    d.Line(RayPen, B, BStar3);
    d.Line(Bfoot, BStar3);
    d.Dots(BuildPen, NoBrush, {Bfoot, B, BStar3}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{BStar3, 8, -10, "B*"}});
}
void ShadowOfABOnBase() {
    d.Line(BuildPen, A, BStar3);
    d.Dots({A, BStar3}, 2.5);
}
// The shadow on the cone in whole design units: from Foot on the base up
// the generators, ShadowGenerators of them from FirstGeneratorDegrees
// GeneratorStepDegrees apart, each where the reverse ray from the shadow
// of AB meets it; then the last pass's point and K.
constexpr int ShadowGenerators = 960;
constexpr double FirstGeneratorDegrees = 150;
constexpr double GeneratorStepDegrees = 0.0625;
constexpr int ConeShadowPoints = 1 + ShadowGenerators + 2;
std::array<Pt, ConeShadowPoints> ConeShadowCurve() {
    std::array<Pt, ConeShadowPoints> curve;
    curve.front() = WholeDesignUnits(d.Stored(Foot));
    const Pt star = d.Stored(SStar), apex = d.Stored(S);
    for (int k = 0; k < ShadowGenerators; ++k) {
        const Pt w = BasePoint(FirstGeneratorDegrees - GeneratorStepDegrees * k);
        const Pt v = ::Meet(star, Slope(star, w), d.Stored(A), SegmentSlope());
        const Pt p = ::Meet(v, RaySlope(), apex, Slope(apex, w));
        curve[1 + k] = WholeDesignUnits(p);
    }
    curve[ShadowGenerators + 1] = WholeDesignUnits(d.Stored(PassOnGenerator(PassOnGenerator.count - 1)));
    curve.back() = WholeDesignUnits(d.Stored(K));
    return curve;
}

// The shadows of the cone and of AB on the base's plane, the cone's own
// shadow (and the shadow on the cone, when it is found) under the
// outlines, and the rays of S and B.
void ShadowedCone(bool shadowOnCone) {
    d.Line(ShadowLinePen, A, BStar3);
    ConeCastShadow();
    WhiteBase();
    ConeOwnShadow();
    if (shadowOnCone) {
        Select(ShadowLinePen);
        scaled.PointPath(ConeShadowCurve());
    }
    Scene3Outlines();
    d.Line(RayPen, SStar, C);
    d.Line(B, BStar3);
}
void AxonometryShadows() {
    ShadowedCone(false);
    Select(ColorBrush(White));
    d.Line(BuildPen, F1, S);
    d.Dots({A, BStar3, Bfoot, B, BStar3, S, C, SStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{C, 3, -22, "S'"}, {B, -4, -22, "B"}});
}
void PointKStar() {
    d.Dots(RayPen, ColorBrush(Red), {Foot}, 2.5);
    d.Dots({KStar}, 1.8);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{KStar, -6, 5, "K*"}});
}
void ReverseRayToK() {
    d.Line(RayPen, KStar, K);
    d.Dots({KStar}, 1.8);
    d.Dots({K}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{K, 3, -21, "K"}});
    Current.pass = 0;
}
// Once per pass: the generator through a base point and its
// shadow from S*, then the reverse ray to the point of the shadow on it.
void PassGenerator() {
    d.Path(BuildPen, {SStar, PassBase(Current.pass), S});
    d.Dots({SStar, S}, 2.5);
}
void PassReverseRay() {
    d.Line(RayPen, PassMeeting(Current.pass), PassOnGenerator(Current.pass));
    d.Dots({PassOnGenerator(Current.pass)}, 2.5);
    if (Current.pass < PassBase.count - 1) {
        ++Current.pass;
        GoToStep(PassGenerator);
    }
}
void ShadowOnConeAxonometry() {
    Select(ShadowLinePen);
    scaled.PointPath(ConeShadowCurve());
}
void AxonometryFinished() {
    ClearScreen();
    LightSignLines();
    ShadowedCone(true);
    d.Line(Bfoot, BStar3);
    d.Line(KStar, K);
    d.Dots(BuildPen, ColorBrush(White), {A, BStar3, Bfoot, B, BStar3, S, C, SStar, Foot, K}, 2.5);
    Scene3Names();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{KStar, -6, 5, "K*"}, {K, 3, -21, "K"}, {BStar3, 8, -10, "B*"}, {SStar, 8, -10, "S*"}});
}

}  // namespace axonometry

using namespace vertical_segment;
using namespace perpendicular_segment;
using namespace axonometry;

// clang-format off
const StepRoutine Steps[] = {
    // the vertical segment
    VerticalSegmentGiven, ShadowPlanOnCone, PointKOnOwnShadowBoundary, PointKFront, FirstSectionCircle, FirstSectionPoint,
    SecondSectionPoints, ThirdSectionCircle, ThirdSectionPoint, FourthSectionCircle, FourthSectionPoint, MirroredPointK,
    ShadowOnConeFront, VerticalSegmentShadow,
    // the segment perpendicular to the frontal plane
    PerpendicularSegmentGiven, RaysOfB, ShadowOfABOnPlanes, ShadowEndsFront, ShadowEndsInPlan, SectionByRayPlane,
    SectionInPlan, EllipseSemiAxis, ShadowEllipse, PerpendicularSegmentShadow, SecondConeOwnShadow,
    SecondConeCastShadow,
    // the segment in general position, in axonometry
    AxonometryGiven, ShadowOfApex, TangentsFromApexShadow, OwnShadowGenerator, ShadowOfB, ShadowOfABOnBase,
    AxonometryShadows, PointKStar, ReverseRayToK, PassGenerator, PassReverseRay, ShadowOnConeAxonometry,
    AxonometryFinished,
};
// clang-format on

}  // namespace

void Illustration16_8() { RunStep(Steps); }
