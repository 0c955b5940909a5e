// Illustration 9.11: the triaxial ellipsoid in its canonical position, in
// three views and an auxiliary fourth; then, for a point A of the surface
// given by its frontal projection, its other projections through an
// elliptic parallel, and the tangent plane at A from the tangents to the
// parallel and to the elliptic meridian through A.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

// The ellipsoid, design units: its semi-axes along x, y and z; the centre
// x of the frontal and horizontal views, the frontal view's centre y, the
// horizontal view's, and the profile view's centre x (the views are drawn
// again larger at step 7).
double SemiAxisA, SemiAxisB, SemiAxisC, CentreX, FrontCentreY, PlanCentreY, ProfileCentreX;
// The height of the projection axis the views stand about.
constexpr double AxisY = 250;
// The parallel through A: the semi-axes of its horizontal view (signed, as
// found); the slope of its trace carried from the profile view.  The
// elliptic meridian through A: its semi-axis along x and the slope of its
// normal at A'' in the frontal view.
double ParallelSemiX, ParallelSemiY, CarrySlope, MeridianSemiA, MeridianNormal;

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
    {450, 450, 335, BlackText, {{RunFont::Body, 0, "через"},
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
    {450, 500, 65, BlueText, {{Equation, 0, "x"}, {Square, 1, "2"}, {Equation, 1, "/a"}, {Square, 1, "2"},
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

// The auxiliary fourth view (step 2), design units: its centre O; the ends
// of the plan's diameter whose tangents are square to the new axis, their
// feet on that axis and the ends of the view's major axis above them; the
// ends of its minor axis.
namespace AuxiliaryView {
// clang-format off
enum : int { O, ExtentLeft, ExtentRight, ExtentLeftOnAxis, ExtentRightOnAxis, MajorAxisStart, MajorAxisEnd,
             MinorAxisStart, MinorAxisEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View view(DesignUnits, P, Projection::Plan);
}  // namespace AuxiliaryView
// The point A and its tangent plane (steps 3-12), design units (X in both
// views, Y in the horizontal one, Z in the frontal one): A; the ends of the
// parallel through A in the frontal and in the profile view (X; the profile
// ones' Y carried into the plan) and the line that carries them; the x of
// the profile view of A; the plan's ends of the meridian through A; the
// foci of the parallel's plan and of the meridian's front view, each with
// the marks of its normal at A (see FocalNormal); the ends of the tangent n
// and of the meridian's tangent; the ends of m.
namespace PointA {
// clang-format off
enum : int {
    A, ParallelLeft, ParallelRight, ProfileParallelLeft, ProfileParallelRight, CarryLineStart, CarryLineEnd, AProfile,
    MeridianLeft, MeridianRight, ParallelFocus1, ParallelFocus2, ParallelRadius1Mark, ParallelRadius2Mark,
    ParallelNormalMark, TangentNStart, TangentNEnd, MeridianFocus1, MeridianFocus2, MeridianRadius1Mark,
    MeridianRadius2Mark, MeridianNormalMark, MeridianTangentStart, MeridianTangentEnd, TangentMStart, TangentMEnd,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
// The horizontal and frontal views of the table.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace PointA
// Free points of every view, through the one scale.
const View& d = PointA::plan;
double XA() { return PointA::P[PointA::A].x; }
double ZA() { return PointA::P[PointA::A].z; }
double YA() { return PointA::P[PointA::A].y; }

void OpenDot(Pt p) { d.Dots(ThinPen(Red), ColorBrush(White), {p}); }
void BlueDots(std::initializer_list<Pt> points) { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), points); }
void EllipseCentreLines(double cx, double cy, double a, double b) {
    Select(DashDotPen(Black));
    d.Line(Pt{cx - a - 10, cy}, Pt{cx + a + 10, cy});
    d.Line(Pt{cx, cy - b - 10}, Pt{cx, cy + b + 10});
}
void PointLeader(Pt p, double dx, double dy, double dx2) {
    d.Path(ThinPen(Black), {p, p + Pt{dx, dy}, p + Pt{dx2, dy}});
}
void LabelsInBlack(double h, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic, labels);
}

// The two views (frontal and horizontal), and the profile view when asked.
void EllipsoidViews(bool profile) {
    EllipseCentreLines(CentreX, FrontCentreY, SemiAxisA, SemiAxisC);
    EllipseCentreLines(CentreX, PlanCentreY, SemiAxisA, SemiAxisB);
    if (profile) EllipseCentreLines(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    d.EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    if (profile) d.EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
}

// The parallel through A: the ends of its frontal and profile traces.
void ParallelEnds() {
    using namespace PointA;
    const Crossings parallelEnds = IntersectLineEllipse(CentreX, FrontCentreY, SemiAxisA, SemiAxisC, XA(), ZA(), 0);
    P[ParallelLeft].x = parallelEnds.a.x;
    P[ParallelRight].x = parallelEnds.b.x;
    const Crossings profileParallelEnds = IntersectLineEllipse(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC, XA(),
                                                               ZA(), 0);
    P[ProfileParallelLeft].x = profileParallelEnds.a.x;
    P[ProfileParallelRight].x = profileParallelEnds.b.x;
}
void ParallelEllipse() { d.EllipseOutline({CentreX, PlanCentreY}, std::fabs(ParallelSemiX), std::fabs(ParallelSemiY)); }
double PointOnParallel() {
    return PlanCentreY + std::fabs(ParallelSemiY) *
                             ClampedRoot(1 - (XA() - CentreX) * (XA() - CentreX) / (ParallelSemiX * ParallelSemiX));
}

// The normal of an ellipse with foci (f1, y0), (f2, y0) at the point `at`,
// as the bisector of the focal radii: slope returned, the construction
// points (a mark on each focal radius, their middle on the normal) in the
// entries p to p + 2 of the view.
double FocalNormal(double f1, double f2, double y0, Pt at, int p, const View& view) {
    const double k1 = Slope(Pt{f1, y0}, at);
    const double k2 = Slope(Pt{f2, y0}, at);
    const Pt mark1 = PointsAlong(at, k1, 20).a;
    // Foci that meet (the ellipse a circle) give one radius, which is the
    // normal: both points on it on the same side.
    const Crossings marksOnRadius2 = PointsAlong(at, k2, 20);
    const Pt mark2 = f1 != f2 ? marksOnRadius2.b : marksOnRadius2.a;
    const Pt middle = Midpoint(mark1, mark2);
    view.Set(p, mark1);
    view.Set(p + 1, mark2);
    view.Set(p + 2, middle);
    return Slope(at, middle);
}

void PointALabel() { LabelsInBlack(18, {{{XA(), ZA()}, -20, 3, "A''"}}); }

}  // namespace

// The blue names of the semi-axes on their row, then the body and its
// equation.
void Text9_11Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPieceOnRow({FixedHeight(21).Height(), Times, Italic}, PageX(453, 453), 90, "a,  b,  c");
    PrintPage(Page1);
}

// The blue inequality on its row, then the body and its line of the
// semi-axes' names.
void Text9_11Page2() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPieceOnRow({FixedHeight(22).Height(), Times, Italic}, PageX(580, 580), 360, "a  >  p,  q  >  c.");
    PrintPage(Page2);
}

void Text9_11Page3() { PrintPage(Page3); }

void Text9_11Page4() { PrintPage(Page4); }

namespace {

void ThreeViews() {
    SetCaption("    9.11  Трёхосный  эллипсоид");
    SemiAxisA = 100;
    SemiAxisB = 65;
    SemiAxisC = 40;
    CentreX = 135;
    FrontCentreY = AxisY - SemiAxisC - 20;
    PlanCentreY = AxisY + SemiAxisB + 20;
    ProfileCentreX = CentreX + SemiAxisA + 35 + SemiAxisB;
    Select(ThickPen(Red));
    d.Line(Pt{CentreX - SemiAxisA, FrontCentreY}, Pt{CentreX + SemiAxisA, FrontCentreY});
    d.Line(Pt{CentreX, FrontCentreY - SemiAxisC}, Pt{CentreX, FrontCentreY + SemiAxisC});
    d.Line(Pt{CentreX - SemiAxisA, PlanCentreY}, Pt{CentreX + SemiAxisA, PlanCentreY});
    d.Line(Pt{CentreX, PlanCentreY - SemiAxisB}, Pt{CentreX, PlanCentreY + SemiAxisB});
    d.Line(Pt{ProfileCentreX - SemiAxisB, FrontCentreY}, Pt{ProfileCentreX + SemiAxisB, FrontCentreY});
    d.Line(Pt{ProfileCentreX, FrontCentreY - SemiAxisC}, Pt{ProfileCentreX, FrontCentreY + SemiAxisC});
    OpenDot({CentreX, FrontCentreY});
    OpenDot({CentreX, PlanCentreY});
    OpenDot({ProfileCentreX, FrontCentreY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    d.EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    d.EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
    LabelsInBlack(20, {{{CentreX + 0.45 * SemiAxisA, FrontCentreY - 20}, 0, 0, "a"},
                       {{CentreX + 0.45 * SemiAxisA, PlanCentreY - 20}, 0, 0, "a"},
                       {{ProfileCentreX + 0.45 * SemiAxisB, FrontCentreY - 20}, 0, 0, "b"},
                       {{CentreX + 6, PlanCentreY - 0.65 * SemiAxisB}, 0, 0, "b"},
                       {{CentreX - 15, FrontCentreY - 0.72 * SemiAxisC}, 0, 0, "c"},
                       {{ProfileCentreX - 15, FrontCentreY - 0.72 * SemiAxisC}, 0, 0, "c"}});
    LabelsInBlack(18, {{{CentreX, FrontCentreY}, 6, 3, "O''"},
                       {{CentreX, PlanCentreY}, 6, 3, "O'"},
                       {{ProfileCentreX, FrontCentreY}, 6, 3, "O'''"}});
    Text9_11Page1();
}

void CanonicalPositionPage() { Text9_11Page2(); }

void AuxiliaryFourthView() {
    using namespace AuxiliaryView;
    // The auxiliary view's axis, from start to end.
    const Pt start = {CentreX, AxisY + 230};
    const Pt end = {CentreX + 160, AxisY + 70};
    const double k = Slope(start, end);
    const Crossings extents = EllipseDiameterParams(SemiAxisA, SemiAxisB, k);
    const double p = extents.a.x, q = extents.a.y;
    view.Set(ExtentLeft, CentreX - p, PlanCentreY + q);
    view.Set(ExtentRight, CentreX + p, PlanCentreY - q);
    for (int j = 0; j < 2; ++j) {
        const int extent = ExtentLeft + j, onAxis = ExtentLeftOnAxis + j, axisEnd = MajorAxisStart + j;
        view.Set(onAxis, IntersectLines(start, k, view.Stored(extent), -1 / k));
        view.Set(axisEnd, PointsAlong(view.Stored(onAxis), -1 / k, SemiAxisC + 30).b);
    }
    view.Set(O, Midpoint(view.Stored(MajorAxisStart), view.Stored(MajorAxisEnd)));
    const double semiMajor = std::hypot(P[MajorAxisStart].x - P[O].x, P[MajorAxisStart].y - P[O].y);
    const Crossings minorAxisStartAndEnd = PointsAlong(view.Stored(O), -1 / k, SemiAxisC);
    view.Set(MinorAxisStart, minorAxisStartAndEnd.a);
    view.Set(MinorAxisEnd, minorAxisStartAndEnd.b);
    view.Line(ThinPen(Black), start, end);
    Select(ThinPen(DarkGreen));
    view.Line(ExtentLeft, MajorAxisStart);
    view.Line(ExtentRight, MajorAxisEnd);
    Select(ThickPen(Red));
    view.Line(MajorAxisStart, MajorAxisEnd);
    view.Line(MinorAxisStart, MinorAxisEnd);
    Select(ThickPen(DarkBlue));
    view.TiltedEllipse(O, semiMajor, SemiAxisC, k, 100);
    OpenDot(view.Stored(O));
    LabelsInBlack(20, {{view.Stored(O) + Pt{0.3 * SemiAxisA, -30}, 0, 0, "p"},
                       {view.Stored(O) + Pt{-10, -0.8 * SemiAxisC}, 0, 0, "c"}});
    LabelsInBlack(18, {{view.Stored(O), -14, 15, "O"}});
    view.Labels(12, Times, Regular, {{O, 1, 13, "IV"}});
}

void PointAFront() {
    using namespace PointA;
    P[A].x = CentreX + 50;
    P[A].z = FrontCentreY - 25;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(true);
    PointLeader(front.Stored(A), 30, -40, 50);
    BlueDots({front.Stored(A)});
    LabelsInBlack(18, {{front.Stored(A) + Pt{33, -59}, 0, 0, "A''"}});
}

void ParallelOfA() {
    using namespace PointA;
    ParallelEnds();
    P[ProfileParallelLeft].y = PlanCentreY - (ProfileCentreX - P[ProfileParallelLeft].x);
    P[ProfileParallelRight].y = PlanCentreY - (ProfileCentreX - P[ProfileParallelRight].x);
    // The ends carried at 45 degrees give a slope of 1; where A's level
    // missed the profile's outline, the parallel would have no ends there,
    // and the carrying line keeps its 45 degrees.
    const double parallelRun = P[ProfileParallelRight].x - P[ProfileParallelLeft].x;
    CarrySlope = parallelRun != 0 ? (P[ProfileParallelRight].y - P[ProfileParallelLeft].y) / parallelRun : 1;
    P[CarryLineStart].x = P[ProfileParallelRight].x - 10;
    P[CarryLineStart].y = P[ProfileParallelRight].y + (P[CarryLineStart].x - P[ProfileParallelRight].x) * CarrySlope;
    P[CarryLineEnd].x = P[ProfileParallelLeft].x + 10;
    P[CarryLineEnd].y = P[ProfileParallelLeft].y + (P[CarryLineEnd].x - P[ProfileParallelLeft].x) * CarrySlope;
    ParallelSemiX = P[ParallelLeft].x - CentreX;
    ParallelSemiY = P[ProfileParallelRight].x - ProfileCentreX;
    plan.Line(ThinPen(Black), CarryLineStart, CarryLineEnd);
    Select(EmeraldPen);
    d.Line(Pt{P[ParallelLeft].x, ZA()}, Pt{P[ParallelLeft].x, PlanCentreY});
    d.Line(Pt{P[ParallelRight].x, ZA()}, Pt{P[ParallelRight].x, PlanCentreY});
    d.Line(Pt{P[ParallelLeft].x, ZA()}, Pt{P[ProfileParallelRight].x, ZA()});
    for (int i : {ProfileParallelRight, ProfileParallelLeft})
        d.Path({{P[i].x, ZA()}, plan.Stored(i), {CentreX, P[i].y}});
    Select(ThickPen(Red));
    d.Line(Pt{P[ParallelLeft].x, ZA()}, Pt{P[ParallelRight].x, ZA()});
    d.Line(Pt{P[ProfileParallelLeft].x, ZA()}, Pt{P[ProfileParallelRight].x, ZA()});
    ParallelEllipse();
    BlueDots({front.Stored(A)});
}

void PointAPlan() {
    using namespace PointA;
    P[A].y = PointOnParallel();
    d.Line(EmeraldPen, front.Stored(A), plan.Stored(A));
    BlueDots({front.Stored(A), plan.Stored(A)});
    PointLeader(plan.Stored(A), 20, 40, 40);
    BlueDots({front.Stored(A)});
    LabelsInBlack(18, {{plan.Stored(A) + Pt{23, 20}, 0, 0, "A'"}});
}

void PointAProfile() {
    using namespace PointA;
    P[AProfile].x = (P[A].y - P[CarryLineStart].y) / CarrySlope + P[CarryLineStart].x;
    Select(EmeraldPen);
    d.Path({plan.Stored(A), {P[AProfile].x, YA()}, {P[AProfile].x, ZA()}});
    PointLeader({P[AProfile].x, ZA()}, -20, -40, -40);
    BlueDots({{P[AProfile].x, ZA()}, plan.Stored(A)});
    LabelsInBlack(18, {{{P[AProfile].x - 37, ZA() - 60}, 0, 0, "A'''"}});
}

void PointAViewsClean() {
    using namespace PointA;
    CentreX += 85;
    PlanCentreY += 50;
    FrontCentreY -= 20;
    SemiAxisA *= 1.7;
    SemiAxisB *= 1.7;
    SemiAxisC *= 1.7;
    P[A].x = CentreX + 1.7 * 50;
    P[A].z = FrontCentreY - 1.7 * 25;
    ParallelEnds();
    ParallelSemiX = P[ParallelRight].x - CentreX;
    ParallelSemiY = P[ProfileParallelLeft].x - ProfileCentreX;
    P[A].y = PointOnParallel();
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(false);
    Select(ThickPen(Red));
    d.Line(Pt{P[ParallelLeft].x, ZA()}, Pt{P[ParallelRight].x, ZA()});
    ParallelEllipse();
    BlueDots({front.Stored(A), plan.Stored(A)});
    LabelsInBlack(18, {{front.Stored(A), -20, 3, "A''"}, {plan.Stored(A), -10, -27, "A'"}});
    Text9_11Page4();
}

void MeridianOfA() {
    using namespace PointA;
    const double diameterSlope = (P[A].y - PlanCentreY) / (XA() - CentreX);
    const Crossings meridianEnds = IntersectLineEllipse(CentreX, PlanCentreY, SemiAxisA, SemiAxisB, XA(), P[A].y,
                                                        diameterSlope);
    plan.Set(MeridianLeft, meridianEnds.a);
    plan.Set(MeridianRight, meridianEnds.b);
    MeridianSemiA = (P[MeridianRight].x - P[MeridianLeft].x) / 2;
    plan.Line(ThickPen(Red), MeridianLeft, MeridianRight);
    BlueDots({plan.Stored(A)});
}

void MeridianFront() {
    using namespace PointA;
    Select(EmeraldPen);
    d.Line(plan.Stored(MeridianLeft), Pt{P[MeridianLeft].x, FrontCentreY});
    d.Line(plan.Stored(MeridianRight), Pt{P[MeridianRight].x, FrontCentreY});
    Select(ThickPen(Red));
    d.EllipseArc({CentreX, FrontCentreY}, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope, SecondToFirst);
    Select(DashedPen(Red));
    d.EllipseArc({CentreX, FrontCentreY}, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope, FirstToSecond);
    BlueDots({front.Stored(A)});
}

// The short upright mark of a focus at x on the level y.
void FocusMark(double x, double y) { d.Line(Pt{x, y - 5}, Pt{x, y + 5}); }

void TangentToParallel() {
    using namespace PointA;
    P[ParallelFocus1].x = CentreX + ClampedRoot(ParallelSemiX * ParallelSemiX - ParallelSemiY * ParallelSemiY);
    P[ParallelFocus2].x = 2 * CentreX - P[ParallelFocus1].x;
    const double normal = FocalNormal(P[ParallelFocus1].x, P[ParallelFocus2].x, PlanCentreY, plan.Stored(A),
                                      ParallelRadius1Mark, plan);
    const Crossings tangentNStartAndEnd = PointsAlong(plan.Stored(A), Quotient(-1, normal), 120);
    plan.Set(TangentNStart, tangentNStartAndEnd.a);
    plan.Set(TangentNEnd, tangentNStartAndEnd.b);
    Select(ThinPen(Black));
    for (int i : {ParallelFocus1, ParallelFocus2}) FocusMark(P[i].x, PlanCentreY);
    Select(ThinPen(Red));
    d.Line(Pt{P[ParallelFocus1].x, PlanCentreY}, plan.Stored(ParallelRadius1Mark));
    d.Line(Pt{P[ParallelFocus2].x, PlanCentreY}, plan.Stored(ParallelRadius2Mark));
    plan.Line(A, ParallelNormalMark);
    plan.Line(ThickPen(Red), TangentNStart, TangentNEnd);
    BlueDots({plan.Stored(A)});
}

void TangentToMeridian() {
    using namespace PointA;
    P[MeridianFocus1].x = CentreX + ClampedRoot(MeridianSemiA * MeridianSemiA - SemiAxisC * SemiAxisC);
    P[MeridianFocus2].x = 2 * CentreX - P[MeridianFocus1].x;
    MeridianNormal = FocalNormal(P[MeridianFocus1].x, P[MeridianFocus2].x, FrontCentreY, front.Stored(A),
                                 MeridianRadius1Mark, front);
    const Crossings meridianTangentStartAndEnd = PointsAlong(front.Stored(A), Quotient(-1, MeridianNormal), 110);
    front.Set(MeridianTangentStart, meridianTangentStartAndEnd.a);
    front.Set(MeridianTangentEnd, meridianTangentStartAndEnd.b);
    Select(ThinPen(Black));
    for (int i : {MeridianFocus1, MeridianFocus2}) FocusMark(P[i].x, FrontCentreY);
    Select(ThinPen(Red));
    d.Line(Pt{P[MeridianFocus1].x, FrontCentreY}, front.Stored(MeridianRadius1Mark));
    d.Line(Pt{P[MeridianFocus2].x, FrontCentreY}, front.Stored(MeridianRadius2Mark));
    front.Line(A, MeridianNormalMark);
    front.Line(ThickPen(Red), MeridianTangentStart, MeridianTangentEnd);
    BlueDots({front.Stored(A)});
}

void TangentPlaneAtA() {
    using namespace PointA;
    plan.Set(TangentMStart, 0.7 * plan.Stored(MeridianLeft) + 0.3 * plan.Stored(MeridianRight));
    plan.Set(TangentMEnd, -0.3 * plan.Stored(MeridianLeft) + 1.3 * plan.Stored(MeridianRight));
    P[TangentMStart].z = ZA() - (P[TangentMStart].x - XA()) / MeridianNormal;
    P[TangentMEnd].z = ZA() - (P[TangentMEnd].x - XA()) / MeridianNormal;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    Text9_11Page4();
    EllipsoidViews(false);
    Select(ThickPen(Red));
    d.Line(Pt{P[TangentNStart].x, ZA()}, Pt{P[TangentNEnd].x, ZA()});
    plan.Line(TangentNStart, TangentNEnd);
    front.Line(TangentMStart, TangentMEnd);
    plan.Line(TangentMStart, TangentMEnd);
    BlueDots({front.Stored(A), plan.Stored(A)});
    PointALabel();
    LabelsInBlack(18, {{plan.Stored(A), -5, -21, "A'"},
                       {front.Stored(TangentMStart), -20, 4, "m''"},
                       {plan.Stored(TangentMStart), -20, 3, "m'"},
                       {{P[TangentNEnd].x, ZA()}, -20, -20, "n''"},
                       {plan.Stored(A), 52, -51, "n'"}});
}

const StepRoutine Steps[] = {
    ThreeViews,        CanonicalPositionPage, AuxiliaryFourthView, PointAFront, ParallelOfA,
    PointAPlan,        PointAProfile,         PointAViewsClean,    MeridianOfA, MeridianFront,
    TangentToParallel, TangentToMeridian,     TangentPlaneAtA,
};

}  // namespace

void Illustration9_11() { RunStep(Steps); }
