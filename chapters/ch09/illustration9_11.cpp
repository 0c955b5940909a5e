// Illustration 9.11: the triaxial ellipsoid in its canonical position, in
// three views and an auxiliary fourth; then, for a point A of the surface
// given by its frontal projection, its other projections through an
// elliptic parallel, and the tangent plane at A from the tangents to the
// parallel and to the elliptic meridian through A.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <cmath>
#include <vector>

namespace {
const TextLine Page1Lines[] = {
    {470, 20, "Поверхность  трёхосного  эллипсоида"},
    {450, 40, "задаётся  уравнением"},
    {518, 90, "–  большая,  средняя  и  малая"},
    {450, 110, "полуоси  эллипсоида."},
    {469, 130, "Очерки  эллипсоида  на  плоскостях"},
    {448, 150, "проекций  –  эллипсы.  Две  проекции"},
    {450, 170, "вполне  определяют  эллипсоид,  но"},
    {449, 190, "в  построениях  полезна  и  третья"},
    {450, 210, "проекция."},
};
const TextLine Page2Lines[] = {
    {471, 235, "Такое  уравнение  и  расположение"},    {451, 255, "проекций  называют  каноническими."},
    {451, 275, "Очерк  эллипсоида  на  любой  другой"}, {451, 295, "плоскости  проекций  –  эллипс,"},
    {450, 315, "полуоси  которого  обозначим"},
};
// The line that names the semi-axes: the names in blue italic two blanks
// after the ink of "через", the words after them close after their ink.
const SetFont AxisNames = SetFont(FixedHeight(22), Times, Italic);
// clang-format off
const SetLine Page2Names[] = {
    {450, 335, BlackText, {{RunFont::Body, 0, "через"},
                           {AxisNames, 8, "p,  q", 0, BlueText},
                           {RunFont::Body, 1, ";  тогда"}}},
};
// clang-format on
// clang-format off
const TextLine Page3Lines[] = {
    {470, 235, "На  чертеже  вторая  проекция  точки"},
    {449, 255, "A  эллипсоида  найдена  с  помощью"},
    {451, 275, "третьей  проекции.  Положения  любых"},
    {450, 295, "точек  эллипсоида  на  плоскостях"},
    {451, 315, "проекций  связаны  эллиптическими"},
    {451, 335, "параллелями  и  меридианами."},
};
// clang-format on
// clang-format off
const TextLine Page4Lines[] = {
    {470, 360, "С  помощью  параллели  и  меридиана,"},
    {450, 380, "проходящих  через  точку  поверхно-"},
    {450, 400, "сти,  легко  построить  касательную"},
    {450, 420, "плоскость  к  эллипсоиду.  Её  задают"},
    {450, 440, "касательные  к  эллиптической  парал-"},
    {450, 460, "лели  и  к  эллиптическому  меридиану."},
};
// clang-format on

// The equation in blue: each square close after its letter, the sign or
// stroke after it close after the square, the next term a blank on.
constexpr SetFont Equation = {FixedHeight(21), Times, Italic}, Square = {FixedHeight(15), Times, Regular},
                  EquationTail = {FixedHeight(20), Times, Regular};
// clang-format off
const SetLine Page1Equation[] = {
    {{450, 500}, 65, BlueText, {{Equation, 0, "x"}, {Square, 1, "2"}, {Equation, 1, "/a"}, {Square, 1, "2"},
                                {Equation, 5, "+ y"}, {Square, 1, "2"}, {Equation, 1, "/b"}, {Square, 1, "2"},
                                {Equation, 5, "+ z"}, {Square, 1, "2"}, {Equation, 1, "/c"}, {Square, 1, "2"},
                                {EquationTail, 5, "−  1  =  0."}}},
};
// clang-format on
const PageDescription Page1 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Equation};
MORLIN_PAGE("9.11", Page1);
const PageDescription Page2 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Names};
MORLIN_PAGE("9.11", Page2);
const PageDescription Page3 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page3);
const PageDescription Page4 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page4);

}  // namespace

// The blue names of the semi-axes on their row, then the body and its
// equation.
void Text9_11Page1() {
    AddToPage(Page1, PageFont::ByRule(FixedHeight(21), Times, Italic), BlueText, {453, 90}, "a,  b,  c");
    PrintPage(Page1);
}

// The blue inequality on its row, then the body and its line of the
// semi-axes' names.
void Text9_11Page2() {
    AddToPage(Page2, PageFont::ByRule(FixedHeight(22), Times, Italic), BlueText, {580, 360}, "a  >  p,  q  >  c.");
    PrintPage(Page2);
}

void Text9_11Page3() { PrintPage(Page3); }

void Text9_11Page4() { PrintPage(Page4); }

namespace {

// ------------------------------------------------------------- the givens
// The height of the projection axis the views stand about.
constexpr double AxisY = 250;
// The ellipsoid as a scene draws it, design units: its semi-axes along x,
// y and z; the centre x of the frontal and horizontal views, the frontal
// view's centre y, the horizontal view's, the profile view's centre x; the
// scale of the scene (A'' stands 50 right of and 25 above O'' at scale 1).
struct Ellipsoid {
    double a, b, c;
    double centreX, frontCentreY, planCentreY, profileCentreX;
    double scale;
};
// The canonical position of the steps from ThreeViews to PointAProfile: the semi-axes, the views' centre
// x, the views a gap clear of the axis, the profile view a gap right of the
// plan.  From PointAViewsClean on the frontal and horizontal views again 1.7 times
// larger, moved right, the front up and the plan down.
constexpr double CanonicalA = 100;
constexpr double CanonicalB = 65;
constexpr double CanonicalC = 40;
constexpr double CanonicalCentreX = 135;
constexpr double GapFromAxis = 20;
constexpr double ProfileGap = 35;
constexpr Ellipsoid Canonical = {.a = CanonicalA,
                                 .b = CanonicalB,
                                 .c = CanonicalC,
                                 .centreX = CanonicalCentreX,
                                 .frontCentreY = AxisY - CanonicalC - GapFromAxis,
                                 .planCentreY = AxisY + CanonicalB + GapFromAxis,
                                 .profileCentreX = CanonicalCentreX + CanonicalA + ProfileGap + CanonicalB,
                                 .scale = 1};
constexpr double Enlargement = 1.7;
constexpr double EnlargedMoveRight = 85;
constexpr double EnlargedFrontUp = 20;
constexpr double EnlargedPlanDown = 50;
constexpr Ellipsoid Enlarged = {.a = Canonical.a * Enlargement,
                                .b = Canonical.b * Enlargement,
                                .c = Canonical.c * Enlargement,
                                .centreX = Canonical.centreX + EnlargedMoveRight,
                                .frontCentreY = Canonical.frontCentreY - EnlargedFrontUp,
                                .planCentreY = Canonical.planCentreY + EnlargedPlanDown,
                                .profileCentreX = Canonical.profileCentreX,
                                .scale = Enlargement};
// A'' in a scene: right of and above O''.
Pt3 AOf(const Ellipsoid& e) { return {e.centreX + e.scale * 50, 0, e.frontCentreY - e.scale * 25}; }

// The auxiliary fourth view (AuxiliaryFourthView), design units: its centre O; the ends
// of the plan's diameter whose tangents are square to the new axis, their
// feet on that axis and the ends of the view's major axis above them; the
// ends of its minor axis.  The new axis runs from AuxiliaryAxisStart to
// AuxiliaryAxisEnd.
namespace AuxiliaryView {
// clang-format off
enum : int { O, ExtentLeft, ExtentRight, ExtentLeftOnAxis, ExtentRightOnAxis, MajorAxisStart, MajorAxisEnd,
             MinorAxisStart, MinorAxisEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View view(DesignUnits, P, Projection::Plan);
}  // namespace AuxiliaryView
constexpr Pt AuxiliaryAxisStart = {Canonical.centreX, AxisY + 230};
constexpr Pt AuxiliaryAxisEnd = {Canonical.centreX + 160, AxisY + 70};
// The view's major and minor axes run on 30 units past c.
constexpr double MajorAxisRunOn = 30;

// The point A found in the canonical scene (PointAFront to PointAProfile),
// design units (X in both views, Y in the horizontal one, Z in the frontal
// one): A; the
// ends of the parallel through A in the frontal view and in the profile
// view (X; the profile ones' Y carried into the plan at 45 degrees) and the
// line that carries them, run on 10 units past them; the x of the profile
// view of A.
namespace ProjectionsOfA {
enum : int {
    A,
    ParallelLeft,
    ParallelRight,
    ProfileParallelLeft,
    ProfileParallelRight,
    CarryLineStart,
    CarryLineEnd,
    AProfile,
    PointCount,
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slope of the line that carries the profile's y's into the plan: the
// ends carried at 45 degrees give a slope of 1; where A's level missed the
// profile's outline, the parallel would have no ends there, and the
// carrying line keeps its 45 degrees.
double CarrySlope() {
    const double parallelRun = P[ProfileParallelRight].x - P[ProfileParallelLeft].x;
    return parallelRun != 0 ? (P[ProfileParallelRight].y - P[ProfileParallelLeft].y) / parallelRun : 1;
}
// The semi-axes of the parallel's plan, signed as found.
double ParallelSemiX(const Ellipsoid& e) { return P[ParallelLeft].x - e.centreX; }
double ParallelSemiY(const Ellipsoid& e) { return P[ProfileParallelRight].x - e.profileCentreX; }
}  // namespace ProjectionsOfA
constexpr double CarryLineRunOn = 10;
// The tangent plane at A in the enlarged scene (PointAViewsClean to
// TangentPlaneAtA): A; the
// ends of the parallel through A in the frontal view; the plan's ends of
// the meridian through A; the foci of the parallel's plan and of the
// meridian's front view, each with the marks of its normal at A (see
// FocalNormal); the ends of the tangent n and of the meridian's tangent;
// the ends of m.
namespace TangentPlane {
// clang-format off
enum : int {
    A, ParallelLeft, ParallelRight, ProfileParallelLeft, MeridianLeft, MeridianRight, ParallelFocus1, ParallelFocus2, ParallelRadius1Mark,
    ParallelRadius2Mark, ParallelNormalMark, TangentNStart, TangentNEnd, MeridianFocus1, MeridianFocus2,
    MeridianRadius1Mark, MeridianRadius2Mark, MeridianNormalMark, MeridianTangentStart, MeridianTangentEnd,
    TangentMStart, TangentMEnd, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The semi-axes of the parallel's plan, signed as found; the meridian's
// semi-axis along its plan.
double ParallelSemiX(const Ellipsoid& e) { return P[ParallelRight].x - e.centreX; }
double ParallelSemiY(const Ellipsoid& e) { return P[ProfileParallelLeft].x - e.profileCentreX; }
double MeridianSemiA() { return (P[MeridianRight].x - P[MeridianLeft].x) / 2; }
}  // namespace TangentPlane
// The tangents' half lengths: n's in the plan, the meridian's in the front.
constexpr double TangentNReach = 120, MeridianTangentReach = 110;
// The plan of the meridian's tangent m runs along the meridian's diameter,
// from this share of the way from its left end to its right one to this
// share (beyond the right end).
constexpr double TangentMStartShare = 0.3, TangentMEndShare = 1.3;

// Free points of every view, through the one scale.
const View& d = ProjectionsOfA::plan;

// ------------------------------------------------------- the construction
// The parallel through A (at A's height): the x of its trace's ends in the
// frontal view and in the profile view.
struct ParallelTrace {
    double left, right, profileLeft, profileRight;
};
ParallelTrace ParallelAt(const Ellipsoid& e, const Pt3& a) {
    const Crossings frontEnds = LineMeetsEllipse({e.centreX, e.frontCentreY}, e.a, e.c, {a.x, a.z}, 0);
    const Crossings profileEnds = LineMeetsEllipse({e.profileCentreX, e.frontCentreY}, e.b, e.c, {a.x, a.z}, 0);
    return {frontEnds.a.x, frontEnds.b.x, profileEnds.a.x, profileEnds.b.x};
}
// A's y in the plan: on the nearer half of the parallel's ellipse of
// semi-axes semiX, semiY (signed as found) about the plan's centre.
double PointOnParallel(const Ellipsoid& e, double x, double semiX, double semiY) {
    return e.planCentreY + std::fabs(semiY) * ClampedRoot(1 - (x - e.centreX) * (x - e.centreX) / (semiX * semiX));
}
// The normal of an ellipse with foci (f1, y0), (f2, y0) at the point `at`,
// as the bisector of the focal radii: slope returned, the construction
// points (a mark on each focal radius, their middle on the normal) in the
// entries mark1, mark2 and normalMark of the view.
double FocalNormal(double f1, double f2, double y0, Pt at, const View& view, int mark1At, int mark2At, int normalMark) {
    const double k1 = Slope(Pt{f1, y0}, at);
    const double k2 = Slope(Pt{f2, y0}, at);
    const Pt mark1 = PointsAlong(at, k1, 20).a;
    // Foci that meet (the ellipse a circle) give one radius, which is the
    // normal: both points on it on the same side.
    const Crossings marksOnRadius2 = PointsAlong(at, k2, 20);
    const Pt mark2 = f1 != f2 ? marksOnRadius2.b : marksOnRadius2.a;
    const Pt middle = Midpoint(mark1, mark2);
    view.Set(mark1At, mark1);
    view.Set(mark2At, mark2);
    view.Set(normalMark, middle);
    return Slope(at, middle);
}

void ConstructAuxiliaryView() {
    using namespace AuxiliaryView;
    const Ellipsoid& e = Canonical;
    const double k = Slope(AuxiliaryAxisStart, AuxiliaryAxisEnd);
    const Pt rightmost = TiltedEllipseExtents(e.a, e.b, k).rightmost;
    const double p = rightmost.x, q = rightmost.y;
    view.Set(ExtentLeft, e.centreX - p, e.planCentreY + q);
    view.Set(ExtentRight, e.centreX + p, e.planCentreY - q);
    for (int j = 0; j < 2; ++j) {
        const int extent = ExtentLeft + j, onAxis = ExtentLeftOnAxis + j, axisEnd = MajorAxisStart + j;
        view.Set(onAxis, Meet(AuxiliaryAxisStart, k, view.Stored(extent), -1 / k));
        view.Set(axisEnd, PointsAlong(view.Stored(onAxis), -1 / k, e.c + MajorAxisRunOn).b);
    }
    view.Set(O, Midpoint(view.Stored(MajorAxisStart), view.Stored(MajorAxisEnd)));
    const Crossings minorAxisStartAndEnd = PointsAlong(view.Stored(O), -1 / k, e.c);
    view.Set(MinorAxisStart, minorAxisStartAndEnd.a);
    view.Set(MinorAxisEnd, minorAxisStartAndEnd.b);
}
// A's plan through its parallel, whose profile ends are carried into the
// plan at 45 degrees, and A's profile view carried back.
void ConstructProjectionsOfA() {
    using namespace ProjectionsOfA;
    const Ellipsoid& e = Canonical;
    P[A] = AOf(e);
    const ParallelTrace trace = ParallelAt(e, P[A]);
    const double za = P[A].z;
    P[ParallelLeft] = {trace.left, e.planCentreY, za};
    P[ParallelRight] = {trace.right, e.planCentreY, za};
    // The profile's ends carried into the plan at 45 degrees about the
    // plan's centre.
    for (auto [end, x] :
         {std::pair{ProfileParallelLeft, trace.profileLeft}, std::pair{ProfileParallelRight, trace.profileRight}})
        P[end] = {x, e.planCentreY - (e.profileCentreX - x), za};
    const double slope = CarrySlope();
    P[CarryLineStart].x = P[ProfileParallelRight].x - CarryLineRunOn;
    P[CarryLineStart].y =
        PointAtX({P[ProfileParallelRight].x, P[ProfileParallelRight].y}, slope, P[CarryLineStart].x).y;
    P[CarryLineEnd].x = P[ProfileParallelLeft].x + CarryLineRunOn;
    P[CarryLineEnd].y = PointAtX({P[ProfileParallelLeft].x, P[ProfileParallelLeft].y}, slope, P[CarryLineEnd].x).y;
    P[A].y = PointOnParallel(e, P[A].x, ParallelSemiX(e), ParallelSemiY(e));
    // A's profile carried across from the plan at A's depth and up at A's
    // height.
    P[AProfile] = {(P[A].y - P[CarryLineStart].y) / slope + P[CarryLineStart].x, P[A].y, P[A].z};
}
// The tangent plane at A from the tangent n to the parallel (its normal
// the bisector of the focal radii in the plan) and the tangent to the
// meridian (in the front); m runs in the meridian's plane through the
// tangent's trace, a tenth beyond one end of the meridian's plan and three
// tenths beyond the other.
void ConstructTangentPlane() {
    using namespace TangentPlane;
    const Ellipsoid& e = Enlarged;
    P[A] = AOf(e);
    const ParallelTrace trace = ParallelAt(e, P[A]);
    P[ParallelLeft] = {trace.left, e.planCentreY, P[A].z};
    P[ParallelRight] = {trace.right, e.planCentreY, P[A].z};
    P[ProfileParallelLeft] = {trace.profileLeft, e.planCentreY, P[A].z};
    const double semiX = ParallelSemiX(e), semiY = ParallelSemiY(e);
    P[A].y = PointOnParallel(e, P[A].x, semiX, semiY);
    const double diameterSlope = (P[A].y - e.planCentreY) / (P[A].x - e.centreX);
    const Crossings meridianEnds = LineMeetsEllipse({e.centreX, e.planCentreY}, e.a, e.b, {P[A].x, P[A].y},
                                                    diameterSlope);
    // The meridian's plan ends, their fronts on the front's level centre
    // line.
    P[MeridianLeft] = FromProjection(meridianEnds.a, Projection::Plan, e.frontCentreY);
    P[MeridianRight] = FromProjection(meridianEnds.b, Projection::Plan, e.frontCentreY);
    // The parallel's foci on the plan's centre line, the meridian's on the
    // front's.
    const double parallelFocus = e.centreX + ClampedRoot(semiX * semiX - semiY * semiY);
    P[ParallelFocus1] = {parallelFocus, e.planCentreY, 0};
    P[ParallelFocus2] = {2 * e.centreX - parallelFocus, e.planCentreY, 0};
    const double normal = FocalNormal(P[ParallelFocus1].x, P[ParallelFocus2].x, e.planCentreY, plan.Stored(A), plan,
                                      ParallelRadius1Mark, ParallelRadius2Mark, ParallelNormalMark);
    // The tangent n, level: its front at A's height.
    const Crossings tangentNStartAndEnd = PointsAlong(plan.Stored(A), Quotient(-1, normal), TangentNReach);
    P[TangentNStart] = FromProjection(tangentNStartAndEnd.a, Projection::Plan, P[A].z);
    P[TangentNEnd] = FromProjection(tangentNStartAndEnd.b, Projection::Plan, P[A].z);
    const double meridianSemiA = MeridianSemiA();
    const double meridianFocus = e.centreX + ClampedRoot(meridianSemiA * meridianSemiA - e.c * e.c);
    P[MeridianFocus1] = {meridianFocus, 0, e.frontCentreY};
    P[MeridianFocus2] = {2 * e.centreX - meridianFocus, 0, e.frontCentreY};
    const double meridianNormal = FocalNormal(P[MeridianFocus1].x, P[MeridianFocus2].x, e.frontCentreY, front.Stored(A),
                                              front, MeridianRadius1Mark, MeridianRadius2Mark, MeridianNormalMark);
    const Crossings meridianTangentStartAndEnd = PointsAlong(front.Stored(A), Quotient(-1, meridianNormal),
                                                             MeridianTangentReach);
    front.Set(MeridianTangentStart, meridianTangentStartAndEnd.a);
    front.Set(MeridianTangentEnd, meridianTangentStartAndEnd.b);
    plan.Set(TangentMStart, PointAt(plan.Stored(MeridianLeft), plan.Stored(MeridianRight), TangentMStartShare));
    plan.Set(TangentMEnd, PointAt(plan.Stored(MeridianLeft), plan.Stored(MeridianRight), TangentMEndShare));
    P[TangentMStart].z = P[A].z - (P[TangentMStart].x - P[A].x) / meridianNormal;
    P[TangentMEnd].z = P[A].z - (P[TangentMEnd].x - P[A].x) / meridianNormal;
}
void Construct() {
    ConstructAuxiliaryView();
    ConstructProjectionsOfA();
    ConstructTangentPlane();
}

// ------------------------------------------------------------- drawing
void OpenDot(Pt p) { d.Dots(ThinPen(Red), ColorBrush(White), {p}); }
void BlueDots(std::initializer_list<Pt> points) { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), points); }
// The centre lines of an ellipse of semi-axes a (across) and b (upright),
// running CentreLineOverhang past it.
constexpr double CentreLineOverhang = 10;
void EllipseCentreLines(double cx, double cy, double a, double b) {
    d.CentreLines(DashDotPen(Black), Pt{cx, cy}, a + CentreLineOverhang, b + CentreLineOverhang);
}
void PointLeader(Pt p, double dx, double dy, double dx2) {
    d.Path(ThinPen(Black), {p, p + Pt{dx, dy}, p + Pt{dx2, dy}});
}
void LabelsInBlack(double h, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic, labels);
}
// The ellipsoid's frontal and horizontal views, and its profile view when
// asked.
void EllipsoidViews(const Ellipsoid& e, bool profile) {
    EllipseCentreLines(e.centreX, e.frontCentreY, e.a, e.c);
    EllipseCentreLines(e.centreX, e.planCentreY, e.a, e.b);
    if (profile) EllipseCentreLines(e.profileCentreX, e.frontCentreY, e.b, e.c);
    Select(ThickPen(DarkBlue));
    d.Ellipse({e.centreX, e.frontCentreY}, e.a, e.c);
    d.Ellipse({e.centreX, e.planCentreY}, e.a, e.b);
    if (profile) d.Ellipse({e.profileCentreX, e.frontCentreY}, e.b, e.c);
}
// The plan of the parallel through A: its ellipse about the plan's centre.
void ParallelEllipse(const Ellipsoid& e, double semiX, double semiY) {
    d.Ellipse({e.centreX, e.planCentreY}, std::fabs(semiX), std::fabs(semiY));
}
// The short upright mark of a focus at x on the level y.
void FocusMark(double x, double y) { d.Line(Pt{x, y - 5}, Pt{x, y + 5}); }

// ------------------------------------------------------------ the steps
void ThreeViews() {
    Construct();
    const Ellipsoid& e = Canonical;
    SetCaption("    9.11  Трёхосный  эллипсоид");
    Select(ThickPen(Red));
    d.Line(Pt{e.centreX - e.a, e.frontCentreY}, Pt{e.centreX + e.a, e.frontCentreY});
    d.Line(Pt{e.centreX, e.frontCentreY - e.c}, Pt{e.centreX, e.frontCentreY + e.c});
    d.Line(Pt{e.centreX - e.a, e.planCentreY}, Pt{e.centreX + e.a, e.planCentreY});
    d.Line(Pt{e.centreX, e.planCentreY - e.b}, Pt{e.centreX, e.planCentreY + e.b});
    d.Line(Pt{e.profileCentreX - e.b, e.frontCentreY}, Pt{e.profileCentreX + e.b, e.frontCentreY});
    d.Line(Pt{e.profileCentreX, e.frontCentreY - e.c}, Pt{e.profileCentreX, e.frontCentreY + e.c});
    OpenDot({e.centreX, e.frontCentreY});
    OpenDot({e.centreX, e.planCentreY});
    OpenDot({e.profileCentreX, e.frontCentreY});
    Select(ThickPen(DarkBlue));
    d.Ellipse({e.centreX, e.frontCentreY}, e.a, e.c);
    d.Ellipse({e.centreX, e.planCentreY}, e.a, e.b);
    d.Ellipse({e.profileCentreX, e.frontCentreY}, e.b, e.c);
    LabelsInBlack(20, {{{e.centreX + 0.45 * e.a, e.frontCentreY - 20}, 0, 0, "a"},
                       {{e.centreX + 0.45 * e.a, e.planCentreY - 20}, 0, 0, "a"},
                       {{e.profileCentreX + 0.45 * e.b, e.frontCentreY - 20}, 0, 0, "b"},
                       {{e.centreX + 6, e.planCentreY - 0.65 * e.b}, 0, 0, "b"},
                       {{e.centreX - 15, e.frontCentreY - 0.72 * e.c}, 0, 0, "c"},
                       {{e.profileCentreX - 15, e.frontCentreY - 0.72 * e.c}, 0, 0, "c"}});
    LabelsInBlack(18, {{{e.centreX, e.frontCentreY}, 6, 3, "O''"},
                       {{e.centreX, e.planCentreY}, 6, 3, "O'"},
                       {{e.profileCentreX, e.frontCentreY}, 6, 3, "O'''"}});
    Text9_11Page1();
}

void CanonicalPositionPage() { Text9_11Page2(); }

void AuxiliaryFourthView() {
    using namespace AuxiliaryView;
    const double k = Slope(AuxiliaryAxisStart, AuxiliaryAxisEnd);
    const double semiMajor = std::hypot(P[MajorAxisStart].x - P[O].x, P[MajorAxisStart].y - P[O].y);
    view.Line(ThinPen(Black), AuxiliaryAxisStart, AuxiliaryAxisEnd);
    Select(ThinPen(DarkGreen));
    view.Line(ExtentLeft, MajorAxisStart);
    view.Line(ExtentRight, MajorAxisEnd);
    Select(ThickPen(Red));
    view.Line(MajorAxisStart, MajorAxisEnd);
    view.Line(MinorAxisStart, MinorAxisEnd);
    Select(ThickPen(DarkBlue));
    view.TiltedEllipse(O, semiMajor, Canonical.c, k, 100);
    OpenDot(view.Stored(O));
    LabelsInBlack(20, {{view.Stored(O) + Pt{0.3 * Canonical.a, -30}, 0, 0, "p"},
                       {view.Stored(O) + Pt{-10, -0.8 * Canonical.c}, 0, 0, "c"}});
    LabelsInBlack(18, {{view.Stored(O), -14, 15, "O"}});
    view.Labels(12, Times, Regular, {{O, 1, 13, "IV"}});
}

void PointAFront() {
    using namespace ProjectionsOfA;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(Canonical, true);
    PointLeader(front.Stored(A), 30, -40, 50);
    BlueDots({front.Stored(A)});
    LabelsInBlack(18, {{front.Stored(A) + Pt{33, -59}, 0, 0, "A''"}});
}

void ParallelOfA() {
    using namespace ProjectionsOfA;
    const Ellipsoid& e = Canonical;
    plan.Line(ThinPen(Black), CarryLineStart, CarryLineEnd);
    TwoViewLink(EmeraldPen, front, plan, ParallelLeft);
    TwoViewLink(EmeraldPen, front, plan, ParallelRight);
    front.Line(ParallelLeft, ProfileParallelRight);
    for (int i : {ProfileParallelRight, ProfileParallelLeft})
        d.Path({front.Stored(i), plan.Stored(i), {e.centreX, P[i].y}});
    Select(ThickPen(Red));
    front.Line(ParallelLeft, ParallelRight);
    front.Line(ProfileParallelLeft, ProfileParallelRight);
    ParallelEllipse(e, ParallelSemiX(e), ParallelSemiY(e));
    BlueDots({front.Stored(A)});
}

void PointAPlan() {
    using namespace ProjectionsOfA;
    d.Line(EmeraldPen, front.Stored(A), plan.Stored(A));
    BlueDots({front.Stored(A), plan.Stored(A)});
    PointLeader(plan.Stored(A), 20, 40, 40);
    BlueDots({front.Stored(A)});
    LabelsInBlack(18, {{plan.Stored(A) + Pt{23, 20}, 0, 0, "A'"}});
}

void PointAProfile() {
    using namespace ProjectionsOfA;
    const Pt profileOfA = front.Stored(AProfile);
    Select(EmeraldPen);
    d.Path({plan.Stored(A), plan.Stored(AProfile), profileOfA});
    PointLeader(profileOfA, -20, -40, -40);
    BlueDots({profileOfA, plan.Stored(A)});
    LabelsInBlack(18, {{{P[AProfile].x - 37, P[A].z - 60}, 0, 0, "A'''"}});
}

void PointAViewsClean() {
    using namespace TangentPlane;
    const Ellipsoid& e = Enlarged;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(e, false);
    Select(ThickPen(Red));
    front.Line(ParallelLeft, ParallelRight);
    ParallelEllipse(e, ParallelSemiX(e), ParallelSemiY(e));
    BlueDots({front.Stored(A), plan.Stored(A)});
    LabelsInBlack(18, {{front.Stored(A), -20, 3, "A''"}, {plan.Stored(A), -10, -27, "A'"}});
    Text9_11Page4();
}

void MeridianOfA() {
    using namespace TangentPlane;
    plan.Line(ThickPen(Red), MeridianLeft, MeridianRight);
    BlueDots({plan.Stored(A)});
}

void MeridianFront() {
    using namespace TangentPlane;
    const Ellipsoid& e = Enlarged;
    TwoViewLink(EmeraldPen, plan, front, MeridianLeft);
    TwoViewLink(EmeraldPen, plan, front, MeridianRight);
    Select(ThickPen(Red));
    d.Arc({e.centreX, e.frontCentreY}, MeridianSemiA(), e.c, -UprightSlope, UprightSlope, SecondToFirst);
    Select(DashedPen(Red));
    d.Arc({e.centreX, e.frontCentreY}, MeridianSemiA(), e.c, -UprightSlope, UprightSlope, FirstToSecond);
    BlueDots({front.Stored(A)});
}

// The tangent at A to the parallel (in the plan) or to the meridian (in
// the front): the marks of the curve's foci, the focal radii to their
// marks, the normal through their middle and the tangent square to it.
void TangentByFoci(const View& view, int focus1, int focus2, int mark1, int mark2, int normalMark, int tangentStart,
                   int tangentEnd) {
    using namespace TangentPlane;
    Select(ThinPen(Black));
    for (int i : {focus1, focus2}) FocusMark(view.Stored(i).x, view.Stored(i).y);
    Select(ThinPen(Red));
    view.Line(focus1, mark1);
    view.Line(focus2, mark2);
    view.Line(A, normalMark);
    view.Line(ThickPen(Red), tangentStart, tangentEnd);
    BlueDots({view.Stored(A)});
}

void TangentToParallel() {
    using namespace TangentPlane;
    TangentByFoci(plan, ParallelFocus1, ParallelFocus2, ParallelRadius1Mark, ParallelRadius2Mark, ParallelNormalMark,
                  TangentNStart, TangentNEnd);
}

void TangentToMeridian() {
    using namespace TangentPlane;
    TangentByFoci(front, MeridianFocus1, MeridianFocus2, MeridianRadius1Mark, MeridianRadius2Mark, MeridianNormalMark,
                  MeridianTangentStart, MeridianTangentEnd);
}

void TangentPlaneAtA() {
    using namespace TangentPlane;
    const Pt tangentNEndFront = front.Stored(TangentNEnd);
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    Text9_11Page4();
    EllipsoidViews(Enlarged, false);
    Select(ThickPen(Red));
    front.Line(TangentNStart, TangentNEnd);
    plan.Line(TangentNStart, TangentNEnd);
    front.Line(TangentMStart, TangentMEnd);
    plan.Line(TangentMStart, TangentMEnd);
    BlueDots({front.Stored(A), plan.Stored(A)});
    LabelsInBlack(18, {{front.Stored(A), -20, 3, "A''"}});
    LabelsInBlack(18, {{plan.Stored(A), -5, -21, "A'"},
                       {front.Stored(TangentMStart), -20, 4, "m''"},
                       {plan.Stored(TangentMStart), -20, 3, "m'"},
                       {tangentNEndFront, -20, -20, "n''"},
                       {plan.Stored(A), 52, -51, "n'"}});
}

const StepRoutine Steps[] = {
    ThreeViews,        CanonicalPositionPage, AuxiliaryFourthView, PointAFront, ParallelOfA,
    PointAPlan,        PointAProfile,         PointAViewsClean,    MeridianOfA, MeridianFront,
    TangentToParallel, TangentToMeridian,     TangentPlaneAtA,
};

}  // namespace

void Illustration9_11() { RunStep(Steps); }
