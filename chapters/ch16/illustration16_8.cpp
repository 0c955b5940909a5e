// Illustration 16.8: the shadow of a segment on the surface of a cone.
// Scene 1 (the left half): a vertical segment AB beside a cone on the
// horizontal plane; its shadow on the cone, an arc of a hyperbola in the
// front view, is found point by point with horizontal circular sections.
// Scene 2 (beside it): a segment perpendicular to the frontal plane; its
// shadow on a second cone is the section by the ray plane through AB, an
// ellipse in the plan.  Scene 3 (after a cleared screen): a segment in
// general position and a cone in axonometry, the shadow on the cone by
// reverse rays, a pass of two presses for each of five generators.
#include "chapters/ch16/ch16_6.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>
#include "kit/drawing.h"

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
// The fill of a given point's mark, and of a point the construction finds.
constexpr Brush GivenMarkBrush = ColorBrush(White);
constexpr Brush FoundMarkBrush = ColorBrush(Red);
// The height of the points' names, and of a name's index.
constexpr double NameHeight = 18;
constexpr double IndexHeight = 13;

// Names of a view's entries, or of free points, in black Times italic.
void Names(const View& view, std::initializer_list<TableLabel> names) {
    SelectTextColour(BlackText);
    view.Labels(NameHeight, Times, Italic, names);
}
void Names(const View& view, std::initializer_list<FreeLabel> names) {
    SelectTextColour(BlackText);
    view.Labels(NameHeight, Times, Italic, names);
}

// The scenes' sizes are measures of the figure in units of its own, each
// FigureUnit design units long.
constexpr double FigureUnit = 1.3;
// The radius of a point's mark, and the smaller one of a point of a shadow
// found on a section or by a reverse ray.
constexpr double MarkRadius = 2.5;
constexpr double FoundMarkRadius = 1.8;

// ------------------------------------------------- scenes 1 and 2, two views
// The cone and its shadows, the same in either scene: each scene's table of
// points in space begins with the cone's points, and the routines below
// draw them through the plan and the front view of the scene that calls
// them.
namespace two_views {

// The axis X at design height AxisY is the ground line of both views: a
// point of the horizontal plane has z = AxisY, a point of the frontal plane
// y = AxisY.  AxisLeftEnd and AxisRightEnd end the axis; SignFoot (on the
// axis) and SignEnd draw the sign of the light s; S is the cone's apex,
// BaseL and BaseR the ends of its base across; S0 the imaginary shadow of S
// on the horizontal plane, Sv its real one on the frontal plane; T1, T2
// where the tangents from S0 touch the base (T1 the one of larger x, taken
// a little inside the base, below); Break1, Break2 where those tangents'
// shadows meet the axis.
// clang-format off
enum : int {
    AxisLeftEnd, AxisRightEnd, SignFoot, SignEnd, S, BaseL, BaseR, S0, T1, T2, Sv, Break1, Break2,
    ConePointCount
};
// clang-format on

// The cone's base radius, its height, the height of the axis X and the
// plan y of the cones' base centres (design units).
constexpr double Radius = 55 * FigureUnit;
constexpr double ConeHeight = 150 * FigureUnit;
constexpr double AxisY = 310;
constexpr double PlanCentreY = 440;
// The light falls along (1, -1, 1): at 45 degrees in either view, down to
// the right in the front view and up to the right in the plan.
constexpr Pt3 Light = {1, -1, 1};
// The axis X, and the sign of the light: from its foot on the axis back
// against the light, SignBackAlongLight times the light's vector.
constexpr Pt3 AxisLeft = {20, AxisY, AxisY};
constexpr Pt3 AxisRight = {790, AxisY, AxisY};
constexpr Pt3 LightSignFoot = {60, AxisY, AxisY};
constexpr double SignBackAlongLight = 30;
constexpr Pt3 LightSignEnd = LightSignFoot - SignBackAlongLight * Light;
// The slopes of the light's plan and of its front view.
constexpr double LightPlanSlope = Light.y / Light.x;
constexpr double LightFrontSlope = Light.z / Light.x;
// The figure takes T1, where the own shadow's edge and the cast shadow's
// outline leave the base, ContactInsideBase inside the base's outline from
// the tangent's contact point, back along the axis X: the cast shadow's
// corner there lies under the base, which is drawn over it.
constexpr double ContactInsideBase = 1;
constexpr Pt3 AlongAxisX = {1, 0, 0};
// Centre lines run CentreLineOverhang beyond the base; the cone's axis in
// the front view runs from that far below the base to AxisAboveApex above
// the apex.
constexpr double CentreLineOverhang = 5;
constexpr double AxisAboveApex = 8;

// The view of free points at their exact design place: the curves of the
// shadows, the ellipse, and the marks set on them (a scene's own views set
// each entry's mark about the entry's drawn point).
const View scaled(DesignUnits);

// Where the light through p meets the horizontal plane, and the frontal
// plane.
Pt3 ShadowOnHorizontalPlane(Pt3 p) { return p + (AxisY - p.z) * Light; }
Pt3 ShadowOnFrontalPlane(Pt3 p) { return p + (p.y - AxisY) * Light; }
Pt PlanOf(Pt3 p) { return ProjectionOf(p, Projection::Plan); }

// The cone of either scene about the base centre at x, the apex's shadows
// and the tangents to the base, into the scene's table P (which its plan
// view shows).
template <std::size_t N>
void ConstructCone(PointTable<N>& P, const View& plan, double x) {
    const Pt3 apex = {x, PlanCentreY, AxisY - ConeHeight};
    const Pt3 imaginaryShadow = ShadowOnHorizontalPlane(apex);
    for (const auto& [i, p] :
         {std::pair{AxisLeftEnd, AxisLeft}, std::pair{AxisRightEnd, AxisRight}, std::pair{SignFoot, LightSignFoot},
          std::pair{SignEnd, LightSignEnd}, std::pair{S, apex}, std::pair{BaseL, Pt3{x - Radius, PlanCentreY, AxisY}},
          std::pair{BaseR, Pt3{x + Radius, PlanCentreY, AxisY}}, std::pair{S0, imaginaryShadow},
          std::pair{Sv, ShadowOnFrontalPlane(apex)}})
        P[i] = p;
    const Crossings contacts = CircleTangentsFromPoint(PlanOf(apex), Radius, PlanOf(imaginaryShadow));
    P[T1] = Pt3{contacts.a.x, contacts.a.y, AxisY} - ContactInsideBase * AlongAxisX;
    P[T2] = {contacts.b.x, contacts.b.y, AxisY};
    for (const auto& [contact, onAxis] : {std::pair{T1, Break1}, std::pair{T2, Break2}}) {
        // The tangent's shadow from its contact point towards S0 reaches the
        // axis at the break.
        const Pt breakOnAxis = Meet(plan.Stored(contact), plan.Slope(contact, S0), PlanOf(AxisLeft), 0);
        P[onAxis] = {breakOnAxis.x, breakOnAxis.y, AxisY};
    }
}

// The slope of the cone's left generator in the front view, and the x
// where it reaches the height z.
double GeneratorSlope(const View& front) { return front.Slope(BaseL, S); }
double LeftGeneratorX(const View& front, double z) { return PointAtY(front.Stored(S), GeneratorSlope(front), z).x; }
// The height in the front view of the cone's section of radius r.
double SectionZ(const View& front, double r) { return front.Stored(S).y - r * GeneratorSlope(front); }

// The base's outline in the plan, in the outline pen.
void BaseOutline(const View& plan) {
    Select(OutlinePen);
    plan.Circle(S, Radius);
}
// The base filled white in the plan, outlined.
void WhiteBase(const View& plan) {
    Select(OutlinePen);
    Select(ColorBrush(White));
    plan.FilledEllipse(plan.Stored(S), Radius, Radius, BoxCut::AtDesignSums);
}
void ConeFrontView(const View& front) { front.Path(OutlinePen, {BaseL, S, BaseR, BaseL}); }

// The plan's two centre lines, and with them the cone's axis in the front
// view.
void ConePlanCentreLines(const View& plan) {
    const Pt c = plan.Stored(S);
    const double reach = Radius + CentreLineOverhang;
    plan.Line(CentrePen, Pt{c.x - reach, c.y}, Pt{c.x + reach, c.y});
    plan.Line(Pt{c.x, c.y + reach}, Pt{c.x, c.y - reach});
}
void ConeCentreLines(const View& plan, const View& front) {
    const Pt apex = front.Stored(S);
    front.Line(CentrePen, Pt{apex.x, AxisY + CentreLineOverhang}, Pt{apex.x, apex.y - AxisAboveApex});
    ConePlanCentreLines(plan);
}

// The cone's cast shadow: on the horizontal plane between the tangents, on
// the frontal plane up to Sv.
void CastShadow(const View& plan, const View& front) {
    plan.Polygon(AxisPen, CastBrush,
                 {plan.Stored(T2), front.Stored(Break2), front.Stored(Sv), front.Stored(Break1), plan.Stored(T1)});
}
// The own shadow on the base: the sector facing away from the light.
void OwnShadowOnBase(const View& plan) {
    Select(OwnEdgePen);
    Select(OwnBrush);
    plan.Pie(plan.Stored(S), Radius, plan.Stored(T1), plan.Stored(T2), BoxCut::AtDesignSums);
}
// The own shadow: the sector of the base and the strip of the front view
// behind the generator through T1.
void OwnShadow(const View& plan, const View& front) {
    OwnShadowOnBase(plan);
    front.Polygon({T1, S, BaseR});
}

// The names of the apex in the plan and the front view, and with them
// those of the light's sign.
void ApexLabels(const View& plan, const View& front) {
    Names(plan, {{plan.Stored(S), -16, 3, "S'"}, {front.Stored(S), -24, -8, "S''"}});
}
void SignAndLabels(const View& plan, const View& front) {
    Names(plan, {{front.Stored(SignEnd), 2, -17, "s''"}, {plan.Stored(SignEnd), 2, -2, "s'"}});
    ApexLabels(plan, front);
}
// The apex marked in both views.
void ApexDots(const View& plan, const View& front) {
    plan.Dots(BuildPen, GivenMarkBrush, {front.Stored(S), plan.Stored(S)}, MarkRadius);
}

}  // namespace two_views

// Scene 1: the vertical segment AB and its shadow on the cone.
namespace vertical_segment {
using namespace two_views;

// The segment's foot A on the horizontal plane and its top B, one point in
// the plan; Cut where the ray plane through AB meets the base; K the point
// of the shadow on the own-shadow boundary (the generator through T1) and
// KMirror its mirror image about Mid; Mid the ray plane's point nearest the
// cone's axis; Sec2 the ray plane's point on the plan's centre line;
// Section3Left, Section4Left the left ends in the front view of the third
// and the fourth section, and Cut3, Cut4 the ray plane's points on them.
// clang-format off
enum : int {
    A = ConePointCount, B, Cut, K, Mid, Sec2, Section3Left, Section4Left, Cut3, Cut4, KMirror,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// The cone's base centre, right of the axis X's left end; the segment's
// x, right of the base's left end, and its distance in front of the base;
// its top's depth below the apex.
constexpr double ConeX = AxisLeft.x + 130 * FigureUnit;
constexpr double SegmentRightOfBase = 20 * FigureUnit;
constexpr double SegmentX = ConeX - Radius + SegmentRightOfBase;
constexpr double SegmentInFrontOfBase = 20 * FigureUnit;
constexpr double TopBelowApex = 35 * FigureUnit;
// The ray plane through the vertical AB holds the light: its trace in the
// plan runs along the light's plan.
constexpr double TraceSlope = LightPlanSlope;

// The four horizontal sections, each its radius and its height in the
// front view: the first through Mid; the second through Sec2; the third
// and the fourth SectionSpacing above and below it.
constexpr double SectionSpacing = 20 * FigureUnit;
struct Section {
    double radius, z;
};
// The radius of the section through entry i: its distance in the plan from
// the cone's axis.
double SectionRadiusThrough(int i) { return Distance(plan.Stored(i), plan.Stored(S)); }
Section FirstSection() { return {SectionRadiusThrough(Mid), P[Mid].z}; }
Section SecondSection() { return {P[Sec2].y - P[S].y, P[Sec2].z}; }
// A section through its point `left` on the left generator in the front
// view.
Section SectionThrough(int left) { return {P[S].x - P[left].x, P[left].z}; }
Section ThirdSection() { return SectionThrough(Section3Left); }
Section FourthSection() { return SectionThrough(Section4Left); }
// The point of the ray plane on a section, where its trace meets the
// section's circle in the plan.
Pt3 RayPlaneOn(const Section& section) {
    const Pt p = LineMeetsCircle(plan.Stored(S), section.radius, plan.Stored(A), TraceSlope).a;
    return {p.x, p.y, section.z};
}

void ConstructVerticalSegment() {
    ConstructCone(P, plan, ConeX);
    P[A] = {SegmentX, P[S].y + Radius + SegmentInFrontOfBase, AxisY};
    P[B] = {SegmentX, P[A].y, P[S].z + TopBelowApex};
    P[Cut] = RayPlaneOn({Radius, AxisY});
    // K: the trace meets the generator through T1 in the plan, and is
    // lifted onto that generator in the front view.
    const Pt k = Meet(plan.Stored(A), TraceSlope, plan.Stored(S), plan.Slope(S, T1));
    P[K] = {k.x, k.y, PointAtX(front.Stored(S), front.Slope(T1, S), k.x).y};
    plan.Set(Mid, PerpendicularFoot(plan.Stored(S), plan.Stored(A), TraceSlope));
    P[Mid].z = SectionZ(front, SectionRadiusThrough(Mid));
    const Pt sec2 = PointAtX(plan.Stored(A), TraceSlope, P[S].x);
    P[Sec2] = {sec2.x, sec2.y, SectionZ(front, sec2.y - P[S].y)};
    for (const auto& [left, z] :
         {std::pair{Section3Left, P[Sec2].z - SectionSpacing}, std::pair{Section4Left, P[Sec2].z + SectionSpacing}})
        P[left] = {LeftGeneratorX(front, z), PlanCentreY, z};
    P[Cut3] = RayPlaneOn(ThirdSection());
    P[Cut4] = RayPlaneOn(FourthSection());
    const Pt kMirror = MirrorInPoint(plan.Stored(K), plan.Stored(Mid));
    P[KMirror] = {kMirror.x, kMirror.y, P[K].z};
}

// The sign, the cone's shadows and outlines, the segment, the centre
// lines.
void Scene1Shadows() {
    front.Line(SignPen, SignFoot, SignEnd);
    plan.Line(SignFoot, SignEnd);
    CastShadow(plan, front);
    front.Line(AxisPen, AxisLeftEnd, AxisRightEnd);
    WhiteBase(plan);
    OwnShadow(plan, front);
    BaseOutline(plan);
    ConeFrontView(front);
    front.Line(OutlinePen, A, B);
    ConeCentreLines(plan, front);
}

// The rays of the apex, its links, the tangents and their shadows.
void Scene1Rays() {
    plan.Line(RayPen, S, S0);
    front.Line(S, S0);
    TwoViewLink(LinkPen, front, plan, S0);
    plan.Line(plan.Stored(S0), front.Stored(Sv));
    plan.Line(BuildPen, T1, S0);
    plan.Line(T2, S0);
    front.Line(Break1, Sv);
    front.Line(Break2, Sv);
    plan.Line(T1, S);
    plan.Line(T2, S);
}

void Scene1Labels() {
    SignAndLabels(plan, front);
    Names(plan,
          {{front.Stored(A), -4, 4, "A''"}, {front.Stored(B), -4, -22, "B''"}, {plan.Stored(A), -54, -10, "A' = B'"}});
}

void VerticalSegmentGiven() {
    SetCaption("    16.8   Тень  отрезка  на  поверхности");
    ConstructVerticalSegment();
    Scene1Shadows();
    Scene1Rays();
    ApexDots(plan, front);
    front.Dots(BuildPen, GivenMarkBrush, {A, B}, MarkRadius);
    plan.Dots(BuildPen, FilledBrush, {A}, MarkRadius);
    Scene1Labels();
    Text16_8Page1();
}

// The plan of the shadow on the cone, K on the own-shadow boundary, and K''
// in the front view.
void ShadowPlanOnCone() { plan.Line(ShadowLinePen, A, K); }
// K is marked two units above its point, clear of the shadow's plan.
const OffsetPoint KMark{K, 0, -2};
void PointKOnOwnShadowBoundary() { plan.Dots(RayPen, FoundMarkBrush, {{Cut, 0, 0}, KMark}, FoundMarkRadius); }
// The link of Cut breaks round the apex's name S', which stands under the
// apex's point in the plan: from LinkGapBelowApex under that point,
// LinkGapLength long.
constexpr double LinkGapBelowApex = 5;
constexpr double LinkGapLength = 15;
void PointKFront() {
    TwoViewLink(LinkPen, front, plan, K);
    const double x = P[Cut].x;
    const double gapTop = P[S].y + LinkGapBelowApex;
    plan.Line(plan.Stored(Cut), Pt{x, gapTop + LinkGapLength});
    plan.Line(Pt{x, gapTop}, front.Stored(Cut));
    front.Dots(RayPen, FoundMarkBrush, {K}, FoundMarkRadius);
    scaled.Dots({front.Stored(Cut)}, FoundMarkRadius, MarkOnCurve::Plumb);
    plan.Dot(KMark, FoundMarkRadius);
    plan.Dot(Cut, FoundMarkRadius);
}

// The horizontal sections, each a circle in the plan and a chord in the
// front view, and the points where the ray plane meets them.
void DrawSection(const Section& section) {
    const double r = section.radius;
    const double z = section.z;
    Select(BuildPen);
    plan.Circle(S, r);
    front.Line(Pt{P[S].x - r, z}, Pt{P[S].x + r, z});
}
void FirstSectionCircle() { DrawSection(FirstSection()); }
void FirstSectionPoint() {
    TwoViewLink(LinkPen, front, plan, Mid);
    plan.Dots(RayPen, FoundMarkBrush, {Mid}, FoundMarkRadius);
    scaled.Dots({front.Stored(Mid)}, FoundMarkRadius, MarkOnCurve::Plumb);
}
void SecondSectionPoints() {
    DrawSection(SecondSection());
    plan.Dots(RayPen, FoundMarkBrush, {Sec2}, FoundMarkRadius);
    front.Dots(RayPen, FoundMarkBrush, {Sec2}, FoundMarkRadius);
}
void ThirdSectionCircle() { DrawSection(ThirdSection()); }
// The point where the ray plane meets a section, in the plan and in the
// front view.
void SectionPoint(int cut) {
    TwoViewLink(LinkPen, front, plan, cut);
    Select(RayPen);
    Select(FoundMarkBrush);
    scaled.Dots({front.Stored(cut)}, FoundMarkRadius, MarkOnCurve::Plumb);
    plan.Dot(cut, FoundMarkRadius);
}
void ThirdSectionPoint() { SectionPoint(Cut3); }
void FourthSectionCircle() { DrawSection(FourthSection()); }
void FourthSectionPoint() { SectionPoint(Cut4); }
void MirroredPointK() { front.Dots(RayPen, FoundMarkBrush, {KMirror}, FoundMarkRadius); }

// The shadow of AB on the cone in the front view, its samples in whole
// design units (WholeDesignUnits).  From its point on the
// base up the sections of shrinking radius, SectionRadiusStep apart, each
// at the ray plane's point on it, down to the first one inside Mid's
// section (that one misses the ray plane, and its point keeps the last x);
// then the highest point Mid; then the drawn samples before Mid mirrored
// about Mid's vertical, out to K's section, and with EndsPastK to the first
// sample beyond it.
constexpr double SectionRadiusStep = 0.25;
enum ShadowEnd : bool { EndsAtK, EndsPastK };
std::vector<Pt> FrontShadowOnDesignGrid(ShadowEnd end) {
    // Sample i > 0 lies on the section of radius radius(i), sample 0 (Cut)
    // on the base.  The sections run down to the first inside Mid's; the
    // samples mirrored run back from that one while their sections are
    // inside K's (their images lie between Mid and K).
    const auto radius = [](int i) { return Radius - i * SectionRadiusStep; };
    int sections = 0;
    while (radius(sections) >= FirstSection().radius) ++sections;
    const double kRadius = SectionRadiusThrough(K);
    int mirrored = 0;
    while (radius(sections - mirrored) <= kRadius) ++mirrored;
    if (end == EndsPastK) ++mirrored;
    std::vector<Pt> curve(1 + sections + 1 + mirrored);
    curve[0] = WholeDesignUnits(front.Stored(Cut));
    double x = P[Cut].x;
    for (int i = 1; i <= sections; ++i) {
        const Crossings section = LineMeetsCircle(plan.Stored(S), radius(i), plan.Stored(A), TraceSlope);
        if (section.count > 0) x = section.a.x;
        curve[i] = WholeDesignUnits(Pt{x, SectionZ(front, radius(i))});
    }
    curve[sections + 1] = WholeDesignUnits(front.Stored(Mid));
    for (int m = 0; m < mirrored; ++m)
        curve[sections + 2 + m] = WholeDesignUnits(MirrorInUpright(curve[sections - m], P[Mid].x));
    return curve;
}

void ShadowOnConeFront() {
    Select(RayPen);
    scaled.Path(FrontShadowOnDesignGrid(EndsPastK));
}

// Scene 1 again, clean, with the shadow of AB on the cone.
void VerticalSegmentShadow() {
    ClearScreen();
    Scene1Shadows();
    plan.Line(ShadowLinePen, A, K);
    scaled.Path(FrontShadowOnDesignGrid(EndsAtK));
    Scene1Rays();
    front.Dots(BuildPen, GivenMarkBrush, {A, B, S}, MarkRadius);
    plan.Dots(BuildPen, GivenMarkBrush, {S, Cut, K}, MarkRadius);
    front.Dots(BuildPen, GivenMarkBrush, {{Cut, 0, 0}, KMark}, MarkRadius);
    plan.Dots(BuildPen, FilledBrush, {A}, MarkRadius);
    Scene1Labels();
    Text16_8Page1();
}

}  // namespace vertical_segment

// Scene 2: the segment perpendicular to the frontal plane and its shadow.
namespace perpendicular_segment {
using namespace two_views;

// The segment's end A on the frontal plane and its end B, one point in the
// front view; BStar the shadow of B on the horizontal plane; LeftEnd and
// RightEnd the ends of the shadow on the cone, on its contour generators;
// Centre their midpoint, the centre of the shadow's ellipse; SectionLeft,
// SectionRight the ends of the cone's section through Centre in the front
// view.
// clang-format off
enum : int {
    A = ConePointCount, B, BStar, LeftEnd, RightEnd, Centre, SectionLeft, SectionRight,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// The cone's base centre, right of the axis X's left end; the segment's
// distance left of the base, its height and its length in front of the
// base.
constexpr double ConeX = AxisLeft.x + 400 * FigureUnit;
constexpr double SegmentLeftOfBase = 10 * FigureUnit;
constexpr double SegmentHeight = 140 * FigureUnit;
constexpr double BInFrontOfBase = 20 * FigureUnit;
// The wipe of the construction: the drawing right of WipeLeftOfSegment
// left of the segment (whose front view stands at the x of A), from
// WipeAboveApex above the apex down, clear of the segment's front name
// that ends left of it; the axis X, which the wipe cuts, drawn again from
// AxisAgainLeftOfSegment left of the segment, a little left of the wipe's
// edge.
constexpr double WipeLeftOfSegment = 5.5;
constexpr double WipeAboveApex = 20;
constexpr double AxisAgainLeftOfSegment = 20;

// The axis X drawn again where the wipe crossed it.
void AxisRightOfWipe() { front.Line(AxisPen, Pt{P[A].x - AxisAgainLeftOfSegment, AxisY}, front.Stored(AxisRightEnd)); }

void ConstructPerpendicularSegment() {
    ConstructCone(P, plan, ConeX);
    P[A] = {P[BaseL].x - SegmentLeftOfBase, AxisY, AxisY - SegmentHeight};
    P[B] = {P[A].x, P[S].y + Radius + BInFrontOfBase, P[A].z};
    P[BStar] = ShadowOnHorizontalPlane(P[B]);
    // The ray plane through AB is seen edgewise in the front view, along
    // the light; it cuts the contour generators at the shadow's ends.
    const Pt left = Meet(front.Stored(A), LightFrontSlope, front.Stored(S), GeneratorSlope(front));
    const Pt right = Meet(front.Stored(A), LightFrontSlope, front.Stored(S), -GeneratorSlope(front));
    const Pt centre = PointAt(left, right, 0.5);
    P[LeftEnd] = {left.x, PlanCentreY, left.y};
    P[RightEnd] = {right.x, PlanCentreY, right.y};
    P[Centre] = {centre.x, PlanCentreY, centre.y};
    P[SectionLeft] = {LeftGeneratorX(front, centre.y), PlanCentreY, centre.y};
    P[SectionRight] = {MirrorInUpright(front.Stored(SectionLeft), P[S].x).x, PlanCentreY, centre.y};
}

// The radius of the section through Centre (the shadow ellipse's semi-axis
// along x) and the ellipse's semi-axis along y.
double SectionRadius() { return P[S].x - P[SectionLeft].x; }
double ShadowEllipseHalfHeight() {
    const double r = SectionRadius();
    return ClampedRoot(r * r - (P[Centre].x - P[S].x) * (P[Centre].x - P[S].x));
}

// The outlines of the cone and of the segment's plan.
void Scene2Outlines() {
    BaseOutline(plan);
    ConeFrontView(front);
    plan.Line(OutlinePen, A, B);
    ConeCentreLines(plan, front);
}
// The marks of the apex and of the segment's ends in both views.
void SegmentDots() {
    ApexDots(plan, front);
    plan.Dots(BuildPen, GivenMarkBrush, {A, B}, MarkRadius);
    front.Dots(BuildPen, FilledBrush, {A}, MarkRadius);
}
void SegmentLabels() { Names(plan, {{A, -4, -21, "A'"}, {B, -22, -8, "B'"}}); }
void FrontLabel() { Names(front, {{A, -66, -10, "A'' = B''"}}); }
void StarLabel() {
    Names(plan, {{BStar, -4, 5, "B*"}});
    plan.Labels(IndexHeight, Times, Regular, {{BStar, 6, 15, "1"}});
}
// The plan of the shadow on the cone: the ellipse about Centre.
void ShadowEllipse() {
    Select(ShadowLinePen);
    plan.Ellipse(Centre, SectionRadius(), ShadowEllipseHalfHeight());
}
void SegmentShadow() { plan.Path(ShadowLinePen, {front.Stored(A), front.Stored(BStar), plan.Stored(BStar)}); }

void PerpendicularSegmentGiven() {
    ConstructPerpendicularSegment();
    Scene2Outlines();
    SegmentDots();
    SignAndLabels(plan, front);
    SegmentLabels();
    FrontLabel();
    Text16_8Page2();
}
void RaysOfB() {
    front.Line(RayPen, B, BStar);
    plan.Line(B, BStar);
    TwoViewLink(LinkPen, front, plan, BStar);
}
void ShadowOfABOnPlanes() {
    SegmentShadow();
    plan.Dots(BuildPen, GivenMarkBrush, {BStar}, MarkRadius);
    StarLabel();
}
void ShadowEndsFront() { front.Dots(RayPen, FoundMarkBrush, {LeftEnd, RightEnd}, MarkRadius); }
void ShadowEndsInPlan() {
    TwoViewLink(LinkPen, front, plan, LeftEnd);
    TwoViewLink(front, plan, RightEnd);
    front.Dots(RayPen, FoundMarkBrush, {LeftEnd, RightEnd}, MarkRadius);
    scaled.Dots({plan.Stored(LeftEnd), plan.Stored(RightEnd)}, MarkRadius, MarkOnCurve::Plumb);
}
void SectionByRayPlane() {
    front.Line(BuildPen, SectionLeft, SectionRight);
    front.Dots(RayPen, FoundMarkBrush, {Centre}, MarkRadius);
}
void SectionInPlan() {
    TwoViewLink(LinkPen, front, plan, Centre);
    TwoViewLink(front, plan, SectionLeft);
    Select(BuildPen);
    plan.Circle(S, SectionRadius());
    front.Dots(RayPen, FoundMarkBrush, {Centre}, MarkRadius);
    scaled.Dots({plan.Stored(Centre)}, MarkRadius, MarkOnCurve::Plumb);
}
void EllipseSemiAxis() {
    const Pt centre = plan.Stored(Centre);
    const Pt end = {centre.x, centre.y - ShadowEllipseHalfHeight()};
    Select(FoundMarkBrush);
    plan.Line(RayPen, centre, end);
    scaled.Dots({end}, MarkRadius, MarkOnCurve::Plumb);
}

// The right part of the drawing wiped from WipeLeftOfSegment left of the
// segment (so that the front label "A'' = B''" that ends near there stays
// whole; it is written again over the wipe's edge on every shape of window)
// and the scene drawn again without its construction.
void ConstructionWipedToShadow() {
    scaled.WhiteBox({Pt{P[A].x - WipeLeftOfSegment, P[S].z - WipeAboveApex}, 0, 0},
                    AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    AxisRightOfWipe();
    Scene2Outlines();
    ShadowEllipse();
    SegmentShadow();
    SegmentDots();
    plan.Dots(BuildPen, GivenMarkBrush, {BStar}, MarkRadius);
    SegmentLabels();
    ApexLabels(plan, front);
    StarLabel();
    FrontLabel();
}
void SecondConeOwnShadow() {
    OwnShadow(plan, front);
    BaseOutline(plan);
    front.Path(OutlinePen, {S, BaseR, T1});
    ConeCentreLines(plan, front);
    ApexDots(plan, front);
}
// The cone's shadows painted over the segment's shadow where they
// cover it.
void SecondConeCastShadow() {
    CastShadow(plan, front);
    AxisRightOfWipe();
    WhiteBase(plan);
    ShadowEllipse();
    OwnShadowOnBase(plan);
    BaseOutline(plan);
    ConePlanCentreLines(plan);
    SegmentDots();
    ApexLabels(plan, front);
}

}  // namespace perpendicular_segment

// ------------------------------------------------- scene 3, axonometry
namespace axonometry {

// The base ellipse about C (the plan of the apex S) with semi-axes
// BaseA, BaseB; E2, E3 the feet of the contour generators (E3 taken a
// little off its contact point, below); the light s from L0 to Ls and its
// secondary projection from L0 to Ls1; F1, F2 where the tangents from S*
// touch the base (F1 taken a little inside it, below); KStar and K, the
// reverse ray of the own-shadow boundary; Hid where the
// shadow contour from F2 goes behind the cone.
// clang-format off
enum : int {
    C, S, E2, E3, A, B, Bfoot, L0, Ls, Ls1, SStar, F1, F2, BStar3, Foot, KStar, K, Hid, SingleCount,
};
// clang-format on
// The five passes of the reverse rays: a base point, where its generator's
// shadow meets that of AB, and the point of the shadow on the generator.
constexpr int Passes = 5;
constexpr PointFamily PassBase{SingleCount, Passes};
constexpr PointFamily PassMeeting{PassBase.End(), Passes};
constexpr PointFamily PassOnGenerator{PassMeeting.End(), Passes};
PointTable<PassOnGenerator.End()> P;
const View d(CentredMarks, P, Projection::Plan);
// The shadow curve on the cone, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);
// The names that more than one step writes.
constexpr TableLabel ApexPlanName{C, 3, -22, "S'"};
constexpr TableLabel BName{B, -4, -22, "B"};
constexpr TableLabel SStarName{SStar, 8, -10, "S*"};
constexpr TableLabel BStarName{BStar3, 8, -10, "B*"};
constexpr TableLabel KStarName{KStar, -6, 5, "K*"};
constexpr TableLabel KName{K, 3, -21, "K"};

// The semi-axes of the base ellipse: the base's radius stretched across
// and shortened in depth by the axonometry's factors.
constexpr double BaseRadius = 70 * FigureUnit;
constexpr double AcrossStretch = 1.22;
constexpr double DepthShortening = 0.71;
constexpr double BaseA = BaseRadius * AcrossStretch;
constexpr double BaseB = BaseRadius * DepthShortening;
// The five passes' base points, from FirstPassDegrees on the base ellipse,
// PassStepDegrees apart the other way.
constexpr double FirstPassDegrees = 141;
constexpr double PassStepDegrees = 16;
// The base's centre C and the apex S above it; A on the base's plane to the
// left of the contour point E3 and in front of C; B above its foot Bfoot,
// to the right of C and further in front of it than A.
constexpr Pt BaseCentre = {270, 400};
constexpr double ApexHeight = 200 * FigureUnit;
constexpr double ALeftOfE3 = 70 * FigureUnit;
constexpr double AInFrontOfC = 15 * FigureUnit;
constexpr double BRightOfC = 20 * FigureUnit;
constexpr double BAboveC = 110 * FigureUnit;
constexpr double BFootInFrontOfC = 80 * FigureUnit;
// The sign of the light: from LightSignStart, LightSignLength long at
// LightDegrees above the level to the left; its secondary projection to a
// point LightSignDrop below the start, plumb under the sign's end.
constexpr Pt LightSignStart = {100, 150};
constexpr double LightSignLength = 50;
constexpr double LightDegrees = 32;
constexpr double LightSignDrop = 5;
// Where the figure takes its points off the exact ones: the left contour
// generator's foot E3 ContourFootOutside out of the base's outline from its
// contact point, along x away from C; the own shadow's edge on the base
// from F1, OwnEdgeInside inside the outline from the contact point of its
// tangent from S*, upwards.
constexpr double ContourFootOutside = 1.5;
constexpr double OwnEdgeInside = 1;
constexpr Pt AlongX = {1, 0};
constexpr Pt Upwards = {0, -1};

// The light's slope and that of the shadow of AB on the base's plane.
double RaySlope() { return d.Slope(L0, Ls); }
double SegmentSlope() { return d.Slope(A, BStar3); }

Pt BasePoint(double degrees) {
    const double t = Radians(degrees);
    return {P[C].x + BaseA * std::cos(t), P[C].y + BaseB * std::sin(t)};
}
// The reverse ray of the base point w: where the shadow of the generator
// S-w (the line from S* through w) meets the shadow of AB, and where the
// ray of slope s back from there meets the generator, the point of AB's
// shadow on the cone.
struct ReverseRayPoints {
    Pt onShadowOfAB, onGenerator;
};
ReverseRayPoints ReverseRay(Pt w) {
    const Pt star = d.Stored(SStar);
    const Pt apex = d.Stored(S);
    const Pt onShadowOfAB = ::Meet(star, Slope(star, w), d.Stored(A), SegmentSlope());
    return {onShadowOfAB, ::Meet(onShadowOfAB, RaySlope(), apex, Slope(apex, w))};
}
// The same, into the entries onShadowOfAB and onGenerator.
void SetReverseRay(Pt w, int onShadowOfAB, int onGenerator) {
    const ReverseRayPoints found = ReverseRay(w);
    d.Set(onShadowOfAB, found.onShadowOfAB);
    d.Set(onGenerator, found.onGenerator);
}

void ConstructAxonometricScene() {
    d.Set(C, BaseCentre);
    d.Set(S, P[C].x, P[C].y - ApexHeight);
    const Crossings pointsToE2 = EllipseTangentsFromPoint(d.Stored(C), BaseA, BaseB, d.Stored(S));
    d.Set(E2, pointsToE2.a);
    d.Set(E3, pointsToE2.b - ContourFootOutside * AlongX);
    d.Set(A, P[E3].x - ALeftOfE3, P[C].y + AInFrontOfC);
    d.Set(B, P[C].x + BRightOfC, P[C].y - BAboveC);
    d.Set(Bfoot, P[B].x, P[C].y + BFootInFrontOfC);
    d.Set(L0, LightSignStart);
    d.Set(Ls, P[L0].x - LightSignLength * std::cos(Radians(LightDegrees)),
          P[L0].y - LightSignLength * std::sin(Radians(LightDegrees)));
    d.Set(Ls1, P[Ls].x, P[L0].y + LightSignDrop);
    const double secondary = d.Slope(L0, Ls1);
    d.Meet(SStar, S, RaySlope(), C, secondary);
    const Crossings pointsToF2 = EllipseTangentsFromPoint(d.Stored(C), BaseA, BaseB, d.Stored(SStar));
    d.Set(F1, pointsToF2.a + OwnEdgeInside * Upwards);
    d.Set(F2, pointsToF2.b);
    d.Meet(BStar3, B, RaySlope(), Bfoot, secondary);
    const Crossings footCrossings = LineMeetsEllipse(d.Stored(C), BaseA, BaseB, d.Stored(A), SegmentSlope());
    d.Set(Foot, footCrossings.a);
    for (int k = 0; k < PassBase.count; ++k) {
        d.Set(PassBase(k), BasePoint(FirstPassDegrees - k * PassStepDegrees));
        SetReverseRay(d.Stored(PassBase(k)), PassMeeting(k), PassOnGenerator(k));
    }
    SetReverseRay(d.Stored(F1), KStar, K);
    d.Meet(Hid, SStar, d.Slope(SStar, F2), S, d.Slope(S, E2));
}

// The figure draws the near (seen) half of the base a unit deeper than the
// far (hidden) half: an offset of the drawn arc, not of the base.
void NearHalf() {
    constexpr double NearHalfDeeper = 1;
    Select(OutlinePen);
    d.Arc(d.Stored(C), BaseA, BaseB + NearHalfDeeper, d.Stored(E3), d.Stored(E2), BoxCut::AtDesignSums);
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
    Names(d, {{Ls, 2, -17, "s"}, {Ls1, 2, 2, "s'"}, {S, -16, -10, "S"}, ApexPlanName, {A, -33, 5, "A = A'"}, BName});
}

void AxonometryGiven() {
    ConstructAxonometricScene();
    ClearScreen();
    LightSignLines();
    NearHalf();
    Contours();
    FarHalf();
    d.Line(CentrePen, S, C);
    d.Dots(BuildPen, GivenMarkBrush, {S, C, A, B, Bfoot}, MarkRadius);
    Scene3Names();
    Names(d, {{Bfoot, -4, 4, "B'"}});
    Text16_8Page3();
}
void ShadowOfApex() {
    d.Line(RayPen, S, SStar);
    d.Line(C, SStar);
    d.Dots(BuildPen, GivenMarkBrush, {S, C, SStar}, MarkRadius);
    Names(d, {SStarName});
}
void TangentsFromApexShadow() {
    d.Line(RayPen, SStar, F1);
    d.Line(SStar, F2);
    d.Dots(BuildPen, GivenMarkBrush, {SStar}, MarkRadius);
}
void OwnShadowGenerator() {
    d.Line(BuildPen, F1, S);
    d.Dots(BuildPen, GivenMarkBrush, {S}, MarkRadius);
}
void ShadowOfB() {
    d.Line(RayPen, B, BStar3);
    d.Line(Bfoot, BStar3);
    d.Dots(BuildPen, GivenMarkBrush, {Bfoot, B, BStar3}, MarkRadius);
    Names(d, {BStarName});
}
void ShadowOfABOnBase() {
    d.Line(BuildPen, A, BStar3);
    d.Dots(BuildPen, GivenMarkBrush, {A, BStar3}, MarkRadius);
}
// The shadow on the cone, its samples in whole design units
// (WholeDesignUnits).  From Foot on the base up the generators from
// FirstGeneratorDegrees on to the base's nearest point (at
// NearestPointDegrees), GeneratorStepDegrees apart, each where the reverse
// ray from the shadow of AB meets it; then the last pass's point and K.
constexpr double FirstGeneratorDegrees = 150;
constexpr double NearestPointDegrees = 90;
constexpr double GeneratorStepDegrees = 0.0625;
constexpr int ShadowGenerators = static_cast<int>((FirstGeneratorDegrees - NearestPointDegrees) / GeneratorStepDegrees);
constexpr int ConeShadowPoints = 1 + ShadowGenerators + 2;
std::array<Pt, ConeShadowPoints> ConeShadowOnDesignGrid() {
    std::array<Pt, ConeShadowPoints> curve;
    curve.front() = WholeDesignUnits(d.Stored(Foot));
    for (int k = 0; k < ShadowGenerators; ++k)
        curve[1 + k] = WholeDesignUnits(
            ReverseRay(BasePoint(FirstGeneratorDegrees - GeneratorStepDegrees * k)).onGenerator);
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
        scaled.Path(ConeShadowOnDesignGrid());
    }
    Scene3Outlines();
    d.Line(RayPen, SStar, C);
    d.Line(B, BStar3);
}
void AxonometryShadows() {
    ShadowedCone(false);
    d.Line(BuildPen, F1, S);
    d.Dots(BuildPen, GivenMarkBrush, {A, BStar3, Bfoot, B, S, C, SStar}, MarkRadius);
    Names(d, {ApexPlanName, BName});
}
void PointKStar() {
    d.Dots(RayPen, FoundMarkBrush, {Foot}, MarkRadius);
    d.Dots(RayPen, FoundMarkBrush, {KStar}, FoundMarkRadius);
    Names(d, {KStarName});
}
void ReverseRayToK() {
    d.Line(RayPen, KStar, K);
    d.Dots(RayPen, FoundMarkBrush, {KStar}, FoundMarkRadius);
    d.Dots({K}, MarkRadius);
    Names(d, {KName});
}
// The two presses of each pass, the pass the one StepRepeat tells: the
// generator through the pass's base point and its shadow from S*, then the
// reverse ray to the point of the shadow on it.
void PassGenerator() {
    d.Path(BuildPen, {SStar, PassBase(StepRepeat()), S});
    d.Dots(BuildPen, FoundMarkBrush, {SStar, S}, MarkRadius);
}
void PassReverseRay() {
    const int pass = StepRepeat();
    d.Line(RayPen, PassMeeting(pass), PassOnGenerator(pass));
    d.Dots(RayPen, FoundMarkBrush, {PassOnGenerator(pass)}, MarkRadius);
}
void ShadowOnConeAxonometry() {
    Select(ShadowLinePen);
    scaled.Path(ConeShadowOnDesignGrid());
}
void AxonometryFinished() {
    ClearScreen();
    LightSignLines();
    ShadowedCone(true);
    d.Line(RayPen, Bfoot, BStar3);
    d.Line(KStar, K);
    d.Dots(BuildPen, GivenMarkBrush, {A, BStar3, Bfoot, B, S, C, SStar, Foot, K}, MarkRadius);
    Scene3Names();
    Names(d, {KStarName, KName, BStarName, SStarName});
}

}  // namespace axonometry

using namespace vertical_segment;
using namespace perpendicular_segment;
using namespace axonometry;

// clang-format off
constexpr StepRoutine Opening[] = {
    // the vertical segment
    VerticalSegmentGiven, ShadowPlanOnCone, PointKOnOwnShadowBoundary, PointKFront, FirstSectionCircle, FirstSectionPoint,
    SecondSectionPoints, ThirdSectionCircle, ThirdSectionPoint, FourthSectionCircle, FourthSectionPoint, MirroredPointK,
    ShadowOnConeFront, VerticalSegmentShadow,
    // the segment perpendicular to the frontal plane
    PerpendicularSegmentGiven, RaysOfB, ShadowOfABOnPlanes, ShadowEndsFront, ShadowEndsInPlan, SectionByRayPlane,
    SectionInPlan, EllipseSemiAxis, ShadowEllipse, ConstructionWipedToShadow, SecondConeOwnShadow,
    SecondConeCastShadow,
    // the segment in general position, in axonometry
    AxonometryGiven, ShadowOfApex, TangentsFromApexShadow, OwnShadowGenerator, ShadowOfB, ShadowOfABOnBase,
    AxonometryShadows, PointKStar, ReverseRayToK,
};
// clang-format on
// The presses of one pass of the reverse rays, run once for each.
constexpr StepRoutine EachPass[] = {PassGenerator, PassReverseRay};
constexpr StepRoutine Closing[] = {ShadowOnConeAxonometry, AxonometryFinished};
constexpr auto Steps = StepsWithRepeatedGroup<Passes>(Opening, EachPass, Closing);

}  // namespace

void Illustration16_8() { RunStep(Steps); }
