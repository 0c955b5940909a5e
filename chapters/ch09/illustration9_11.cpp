// Illustration 9.11: the triaxial ellipsoid in its canonical position, in
// three views and an auxiliary fourth; then, for a point A of the surface
// given by its frontal projection, its other projections through an
// elliptic parallel, and the tangent plane at A from the tangents to the
// parallel and to the elliptic meridian through A.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

// The ellipsoid, device pixels: its semi-axes along x, y and z; the centre
// x of the frontal and horizontal views, the frontal view's centre y, the
// horizontal view's, and the profile view's centre x.
double SemiAxisA, SemiAxisB, SemiAxisC, CentreX, FrontCentreY, PlanCentreY, ProfileCentreX;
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
                              {EquationTail, 5, "-  1  =  0."}}},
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

// The auxiliary fourth view (step 2): its centre O; the ends of the plan's
// diameter whose tangents are square to the new axis, their feet on that
// axis and the ends of the view's major axis above them; the ends of its
// minor axis.
namespace AuxiliaryView {
// clang-format off
enum : int { O, ExtentLeft, ExtentRight, ExtentLeftOnAxis, ExtentRightOnAxis, MajorAxisStart, MajorAxisEnd,
             MinorAxisStart, MinorAxisEnd };
// clang-format on
}  // namespace AuxiliaryView
// The point A and its tangent plane (steps 3-12): A (tx, tz its front
// view, ty its plan's y); the ends of the parallel through A in the
// frontal and in the profile view (tx; the profile ones' ty carried into
// the plan) and the line that carries them; the x of the profile view of
// A; the plan's ends of the meridian through A; the foci of the parallel's
// plan and of the meridian's front view, each with the marks of its normal
// at A (see FocalNormal); the ends of the tangent n and of the meridian's
// tangent; the ends of m.
namespace PointA {
// clang-format off
enum : int {
    A, ParallelLeft, ParallelRight, ProfileParallelLeft, ProfileParallelRight, CarryLineStart, CarryLineEnd, AProfile,
    MeridianLeft = 10, MeridianRight, ParallelFocus1, ParallelFocus2, ParallelRadius1Mark, ParallelRadius2Mark,
    ParallelNormalMark, TangentNStart, TangentNEnd, MeridianFocus1 = 20, MeridianFocus2, MeridianRadius1Mark,
    MeridianRadius2Mark, MeridianNormalMark, MeridianTangentStart, MeridianTangentEnd, TangentMStart, TangentMEnd,
};
// clang-format on
}  // namespace PointA
double XA() { return tx[PointA::A]; }
double ZA() { return tz[PointA::A]; }

void OpenDot(double x, double y) {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    DrawCircle(x, y, 3 * ScaleY);
}
void EllipseCentreLines(double cx, double cy, double a, double b) {
    Select(DashDotPen(Black));
    DrawLine(cx - a - 10 * ScaleX, cy, cx + a + 10 * ScaleX, cy);
    DrawLine(cx, cy - b - 10 * ScaleY, cx, cy + b + 10 * ScaleY);
}
void PointLeader(double x, double y, double dx, double dy, double dx2) {
    Select(ThinPen(Black));
    Path({{x, y}, {x + dx * ScaleX, y + dy * ScaleX}, {x + dx2 * ScaleX, y + dy * ScaleX}});
}

// The two views (frontal and horizontal), and the profile view when asked.
void EllipsoidViews(bool profile) {
    EllipseCentreLines(CentreX, FrontCentreY, SemiAxisA, SemiAxisC);
    EllipseCentreLines(CentreX, PlanCentreY, SemiAxisA, SemiAxisB);
    if (profile) EllipseCentreLines(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC);
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    if (profile) EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
}

// The parallel through A: the ends of its frontal and profile traces.
void ParallelEnds() {
    using namespace PointA;
    const Crossings parallelEnds = IntersectLineEllipse(CentreX, FrontCentreY, SemiAxisA, SemiAxisC, XA(), ZA(), 0);
    tx[ParallelLeft] = parallelEnds.a.x;
    tx[ParallelRight] = parallelEnds.b.x;
    const Crossings profileParallelEnds = IntersectLineEllipse(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC, XA(),
                                                               ZA(), 0);
    tx[ProfileParallelLeft] = profileParallelEnds.a.x;
    tx[ProfileParallelRight] = profileParallelEnds.b.x;
}
void ParallelEllipse() { EllipseOutline({CentreX, PlanCentreY}, std::fabs(ParallelSemiX), std::fabs(ParallelSemiY)); }
double PointOnParallel() {
    return PlanCentreY + std::fabs(ParallelSemiY) *
                             ClampedRoot(1 - (XA() - CentreX) * (XA() - CentreX) / (ParallelSemiX * ParallelSemiX));
}

// The point table's horizontal and frontal views, device pixels.
const Drawing plan(DevicePixels);
const Drawing front(DevicePixels, tx, tz);

// The normal of an ellipse with foci (f1, y0), (f2, y0) at the point `at`,
// as the bisector of the focal radii: slope returned, the construction
// points (a mark on each focal radius, their middle on the normal) in the
// entries p to p + 2 of the view.
double FocalNormal(double f1, double f2, double y0, Pt at, int p, const Drawing& view) {
    const double px = at.x, py = at.y;
    const double k1 = Slope(f1, y0, px, py);
    const double k2 = Slope(f2, y0, px, py);
    const Crossings marksOnRadius1 = PointsAlong({px, py}, k1, 20 * ScaleY);
    const Pt mark1 = marksOnRadius1.a;
    // Foci that meet (the ellipse a circle) give one radius, which is the
    // normal: both points on it on the same side.
    const Crossings marksOnRadius2 = PointsAlong({px, py}, k2, 20 * ScaleY);
    const Pt mark2 = f1 != f2 ? marksOnRadius2.b : marksOnRadius2.a;
    const Pt middle = {(mark1.x + mark2.x) / 2, (mark1.y + mark2.y) / 2};
    view.Set(p, mark1);
    view.Set(p + 1, mark2);
    view.Set(p + 2, middle);
    return Slope(px, py, middle.x, middle.y);
}

void PointALabel() { LabelsIn(BlackText, 18, Times, Italic, {{XA(), ZA(), -20, 3, "A''"}}); }

}  // namespace

// The blue names of the semi-axes at the float product of the scale, then
// the body and its equation.
void Text9_11Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({ScaledFontHeight(21), Times, Italic}, 453 * ScaleX, 90 * ScaleY, "a,  b,  c");
    PrintPage(Page1);
}

// The blue inequality at the float product of the scale, then the body and
// its line of the semi-axes' names.
void Text9_11Page2() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({ScaledFontHeight(22), Times, Italic}, 580 * ScaleX, 360 * ScaleY, "a  >  p,  q  >  c.");
    PrintPage(Page2);
}

void Text9_11Page3() { PrintPage(Page3); }

void Text9_11Page4() { PrintPage(Page4); }

namespace {

void ThreeViews() {
    SetCaption("    9.11  Трёхосный  эллипсоид");
    OriginY = 250 * ScaleY;
    SemiAxisA = 100 * ScaleX;
    SemiAxisB = 65 * ScaleY;
    SemiAxisC = 40 * ScaleY;
    CentreX = 135 * ScaleX;
    FrontCentreY = OriginY - SemiAxisC - 20 * ScaleY;
    PlanCentreY = OriginY + SemiAxisB + 20 * ScaleY;
    ProfileCentreX = CentreX + SemiAxisA + 35 * ScaleX + SemiAxisB;
    Select(ThickPen(Red));
    DrawLine(CentreX - SemiAxisA, FrontCentreY, CentreX + SemiAxisA, FrontCentreY);
    DrawLine(CentreX, FrontCentreY - SemiAxisC, CentreX, FrontCentreY + SemiAxisC);
    DrawLine(CentreX - SemiAxisA, PlanCentreY, CentreX + SemiAxisA, PlanCentreY);
    DrawLine(CentreX, PlanCentreY - SemiAxisB, CentreX, PlanCentreY + SemiAxisB);
    DrawLine(ProfileCentreX - SemiAxisB, FrontCentreY, ProfileCentreX + SemiAxisB, FrontCentreY);
    DrawLine(ProfileCentreX, FrontCentreY - SemiAxisC, ProfileCentreX, FrontCentreY + SemiAxisC);
    OpenDot(CentreX, FrontCentreY);
    OpenDot(CentreX, PlanCentreY);
    OpenDot(ProfileCentreX, FrontCentreY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
    LabelsIn(BlackText, 20, Times, Italic,
             {{CentreX + 0.45 * SemiAxisA, FrontCentreY - 20 * ScaleY, 0, 0, "a"},
              {CentreX + 0.45 * SemiAxisA, PlanCentreY - 20 * ScaleY, 0, 0, "a"},
              {ProfileCentreX + 0.45 * SemiAxisB, FrontCentreY - 20 * ScaleY, 0, 0, "b"},
              {CentreX + 6 * ScaleX, PlanCentreY - 0.65 * SemiAxisB, 0, 0, "b"},
              {CentreX - 15 * ScaleX, FrontCentreY - 0.72 * SemiAxisC, 0, 0, "c"},
              {ProfileCentreX - 15 * ScaleX, FrontCentreY - 0.72 * SemiAxisC, 0, 0, "c"}});
    LabelsIn(BlackText, 18, Times, Italic,
             {{CentreX, FrontCentreY, 6, 3, "O''"},
              {CentreX, PlanCentreY, 6, 3, "O'"},
              {ProfileCentreX, FrontCentreY, 6, 3, "O'''"}});
    Text9_11Page1();
}

void CanonicalPositionPage() { Text9_11Page2(); }

void AuxiliaryFourthView() {
    using namespace AuxiliaryView;
    // The auxiliary view's axis, from (startX, startY) to (endX, endY).
    const double startX = CentreX;
    const double startY = OriginY + 230 * ScaleY;
    const double endX = CentreX + 160 * ScaleX;
    const double endY = OriginY + 70 * ScaleY;
    const double k = (endY - startY) / (endX - startX);
    const Crossings extents = EllipseDiameterParams(SemiAxisA, SemiAxisB, k);
    const double p = extents.a.x, q = extents.a.y;
    tx[ExtentLeft] = CentreX - p;
    ty[ExtentLeft] = PlanCentreY + q;
    tx[ExtentRight] = CentreX + p;
    ty[ExtentRight] = PlanCentreY - q;
    for (int j = 0; j < 2; ++j) {
        const int end = ExtentLeft + j, onAxis = ExtentLeftOnAxis + j, axisEnd = MajorAxisStart + j;
        const Pt extentOnAxis = IntersectLines({startX, startY}, k, {tx[end], ty[end]}, -1 / k);
        tx[onAxis] = extentOnAxis.x;
        ty[onAxis] = extentOnAxis.y;
        const Crossings axisEndCrossings = PointsAlong({tx[onAxis], ty[onAxis]}, -1 / k, SemiAxisC + 30 * ScaleY);
        tx[axisEnd] = axisEndCrossings.b.x;
        ty[axisEnd] = axisEndCrossings.b.y;
    }
    tx[O] = (tx[MajorAxisStart] + tx[MajorAxisEnd]) / 2;
    ty[O] = (ty[MajorAxisStart] + ty[MajorAxisEnd]) / 2;
    const double semiMajor = std::hypot(tx[MajorAxisStart] - tx[O], ty[MajorAxisStart] - ty[O]);
    const Crossings minorAxisStartAndEnd = PointsAlong({tx[O], ty[O]}, -1 / k, SemiAxisC);
    tx[MinorAxisStart] = minorAxisStartAndEnd.a.x;
    ty[MinorAxisStart] = minorAxisStartAndEnd.a.y;
    tx[MinorAxisEnd] = minorAxisStartAndEnd.b.x;
    ty[MinorAxisEnd] = minorAxisStartAndEnd.b.y;
    const std::vector<POINT> auxiliaryView = EllipsePoints(tx[O], ty[O], semiMajor, SemiAxisC, k, 100);
    Line(ThinPen(Black), startX, startY, endX, endY);
    Select(ThinPen(DarkGreen));
    DrawLine(tx[ExtentLeft], ty[ExtentLeft], tx[MajorAxisStart], ty[MajorAxisStart]);
    DrawLine(tx[ExtentRight], ty[ExtentRight], tx[MajorAxisEnd], ty[MajorAxisEnd]);
    Select(ThickPen(Red));
    DrawLine(tx[MajorAxisStart], ty[MajorAxisStart], tx[MajorAxisEnd], ty[MajorAxisEnd]);
    DrawLine(tx[MinorAxisStart], ty[MinorAxisStart], tx[MinorAxisEnd], ty[MinorAxisEnd]);
    Select(ThickPen(DarkBlue));
    DrawPointPath(auxiliaryView);
    OpenDot(tx[O], ty[O]);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[O] + 0.3 * SemiAxisA, ty[O] - 30 * ScaleY, 0, 0, "p"},
              {tx[O] - 10 * ScaleX, ty[O] - 0.8 * SemiAxisC, 0, 0, "c"}});
    LabelsIn(BlackText, 18, Times, Italic, {{tx[O], ty[O], -14, 15, "O"}});
    Labels(12, Times, Regular, {{tx[O], ty[O], 1, 13, "IV"}});
}

void PointAFront() {
    using namespace PointA;
    tx[A] = CentreX + 50 * ScaleX;
    tz[A] = FrontCentreY - 25 * ScaleX;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(true);
    PointLeader(XA(), ZA(), 30, -40, 50);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}}, FloatScaled{3});
    LabelsIn(BlackText, 18, Times, Italic, {{XA() + 33 * ScaleX, ZA() - 59 * ScaleY, 0, 0, "A''"}});
}

void ParallelOfA() {
    using namespace PointA;
    ParallelEnds();
    ty[ProfileParallelLeft] = PlanCentreY - (ProfileCentreX - tx[ProfileParallelLeft]);
    ty[ProfileParallelRight] = PlanCentreY - (ProfileCentreX - tx[ProfileParallelRight]);
    // The ends carried at 45 degrees give a slope of 1; on a client far
    // from 4:3 A's level can miss the profile's outline, the parallel then
    // has no ends there, and the carrying line keeps its 45 degrees.
    const double parallelRun = tx[ProfileParallelRight] - tx[ProfileParallelLeft];
    CarrySlope = parallelRun != 0 ? (ty[ProfileParallelRight] - ty[ProfileParallelLeft]) / parallelRun : 1;
    tx[CarryLineStart] = tx[ProfileParallelRight] - 10 * ScaleX;
    ty[CarryLineStart] = ty[ProfileParallelRight] + (tx[CarryLineStart] - tx[ProfileParallelRight]) * CarrySlope;
    tx[CarryLineEnd] = tx[ProfileParallelLeft] + 10 * ScaleX;
    ty[CarryLineEnd] = ty[ProfileParallelLeft] + (tx[CarryLineEnd] - tx[ProfileParallelLeft]) * CarrySlope;
    ParallelSemiX = tx[ParallelLeft] - CentreX;
    ParallelSemiY = tx[ProfileParallelRight] - ProfileCentreX;
    Line(ThinPen(Black), tx[CarryLineStart], ty[CarryLineStart], tx[CarryLineEnd], ty[CarryLineEnd]);
    Select(EmeraldPen);
    DrawLine(tx[ParallelLeft], ZA(), tx[ParallelLeft], PlanCentreY);
    DrawLine(tx[ParallelRight], ZA(), tx[ParallelRight], PlanCentreY);
    DrawLine(tx[ParallelLeft], ZA(), tx[ProfileParallelRight], ZA());
    for (int i : {ProfileParallelRight, ProfileParallelLeft}) {
        Path({{tx[i], ZA()}, {tx[i], ty[i]}, {CentreX, ty[i]}});
    }
    Select(ThickPen(Red));
    DrawLine(tx[ParallelLeft], ZA(), tx[ParallelRight], ZA());
    DrawLine(tx[ProfileParallelLeft], ZA(), tx[ProfileParallelRight], ZA());
    ParallelEllipse();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}}, FloatScaled{3});
}

void PointAPlan() {
    using namespace PointA;
    ty[A] = PointOnParallel();
    Line(EmeraldPen, XA(), ZA(), XA(), ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}, {XA(), ty[A]}}, FloatScaled{3});
    PointLeader(XA(), ty[A], 20, 40, 40);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}}, FloatScaled{3});
    LabelsIn(BlackText, 18, Times, Italic, {{XA() + 23 * ScaleX, ty[A] + 20 * ScaleY, 0, 0, "A'"}});
}

void PointAProfile() {
    using namespace PointA;
    tx[AProfile] = (ty[A] - ty[CarryLineStart]) / CarrySlope + tx[CarryLineStart];
    Select(EmeraldPen);
    Path({{XA(), ty[A]}, {tx[AProfile], ty[A]}, {tx[AProfile], ZA()}});
    PointLeader(tx[AProfile], ZA(), -20, -40, -40);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[AProfile], ZA()}, {XA(), ty[A]}}, FloatScaled{3});
    LabelsIn(BlackText, 18, Times, Italic, {{tx[AProfile] - 37 * ScaleX, ZA() - 60 * ScaleY, 0, 0, "A'''"}});
}

void PointAViewsClean() {
    using namespace PointA;
    CentreX += 85 * ScaleX;
    PlanCentreY += 50 * ScaleY;
    FrontCentreY -= 20 * ScaleY;
    SemiAxisA *= 1.7;
    SemiAxisB *= 1.7;
    SemiAxisC *= 1.7;
    tx[A] = CentreX + 1.7 * 50 * ScaleX;
    tz[A] = FrontCentreY - 1.7 * 25 * ScaleX;
    ParallelEnds();
    ParallelSemiX = tx[ParallelRight] - CentreX;
    ParallelSemiY = tx[ProfileParallelLeft] - ProfileCentreX;
    ty[A] = PointOnParallel();
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(false);
    Select(ThickPen(Red));
    DrawLine(tx[ParallelLeft], ZA(), tx[ParallelRight], ZA());
    ParallelEllipse();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}, {XA(), ty[A]}}, FloatScaled{3});
    LabelsIn(BlackText, 18, Times, Italic, {{XA(), ZA(), -20, 3, "A''"}, {XA(), ty[A], -10, -27, "A'"}});
    Text9_11Page4();
}

void MeridianOfA() {
    using namespace PointA;
    const double diameterSlope = (ty[A] - PlanCentreY) / (XA() - CentreX);
    const Crossings meridianEnds = IntersectLineEllipse(CentreX, PlanCentreY, SemiAxisA, SemiAxisB, XA(), ty[A],
                                                        diameterSlope);
    tx[MeridianLeft] = meridianEnds.a.x;
    ty[MeridianLeft] = meridianEnds.a.y;
    tx[MeridianRight] = meridianEnds.b.x;
    ty[MeridianRight] = meridianEnds.b.y;
    MeridianSemiA = (tx[MeridianRight] - tx[MeridianLeft]) / 2;
    Line(ThickPen(Red), tx[MeridianLeft], ty[MeridianLeft], tx[MeridianRight], ty[MeridianRight]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ty[A]}}, FloatScaled{3});
}

void MeridianFront() {
    using namespace PointA;
    Select(EmeraldPen);
    DrawLine(tx[MeridianLeft], ty[MeridianLeft], tx[MeridianLeft], FrontCentreY);
    DrawLine(tx[MeridianRight], ty[MeridianRight], tx[MeridianRight], FrontCentreY);
    Select(ThickPen(Red));
    DrawEllipseArcBetweenSlopes(CentreX, FrontCentreY, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope,
                                SecondToFirst);
    Select(DashedPen(Red));
    DrawEllipseArcBetweenSlopes(CentreX, FrontCentreY, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope,
                                FirstToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}}, FloatScaled{3});
}

void TangentToParallel() {
    using namespace PointA;
    tx[ParallelFocus1] = CentreX + ClampedRoot(ParallelSemiX * ParallelSemiX - ParallelSemiY * ParallelSemiY);
    tx[ParallelFocus2] = 2 * CentreX - tx[ParallelFocus1];
    const double normal = FocalNormal(tx[ParallelFocus1], tx[ParallelFocus2], PlanCentreY, {XA(), ty[A]},
                                      ParallelRadius1Mark, plan);
    const Crossings tangentNStartAndEnd = PointsAlong({XA(), ty[A]}, Quotient(-1, normal), 120 * ScaleY);
    tx[TangentNStart] = tangentNStartAndEnd.a.x;
    ty[TangentNStart] = tangentNStartAndEnd.a.y;
    tx[TangentNEnd] = tangentNStartAndEnd.b.x;
    ty[TangentNEnd] = tangentNStartAndEnd.b.y;
    Select(ThinPen(Black));
    for (int i : {ParallelFocus1, ParallelFocus2})
        DrawLine(tx[i], PlanCentreY - 5 * ScaleY, tx[i], PlanCentreY + 5 * ScaleY);
    Select(ThinPen(Red));
    DrawLine(tx[ParallelFocus1], PlanCentreY, tx[ParallelRadius1Mark], ty[ParallelRadius1Mark]);
    DrawLine(tx[ParallelFocus2], PlanCentreY, tx[ParallelRadius2Mark], ty[ParallelRadius2Mark]);
    DrawLine(XA(), ty[A], tx[ParallelNormalMark], ty[ParallelNormalMark]);
    Line(ThickPen(Red), tx[TangentNStart], ty[TangentNStart], tx[TangentNEnd], ty[TangentNEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ty[A]}}, FloatScaled{3});
}

void TangentToMeridian() {
    using namespace PointA;
    tx[MeridianFocus1] = CentreX + ClampedRoot(MeridianSemiA * MeridianSemiA - SemiAxisC * SemiAxisC);
    tx[MeridianFocus2] = 2 * CentreX - tx[MeridianFocus1];
    MeridianNormal = FocalNormal(tx[MeridianFocus1], tx[MeridianFocus2], FrontCentreY, {XA(), ZA()},
                                 MeridianRadius1Mark, front);
    const Crossings meridianTangentStartAndEnd = PointsAlong({XA(), ZA()}, Quotient(-1, MeridianNormal), 110 * ScaleY);
    tx[MeridianTangentStart] = meridianTangentStartAndEnd.a.x;
    tz[MeridianTangentStart] = meridianTangentStartAndEnd.a.y;
    tx[MeridianTangentEnd] = meridianTangentStartAndEnd.b.x;
    tz[MeridianTangentEnd] = meridianTangentStartAndEnd.b.y;
    Select(ThinPen(Black));
    for (int i : {MeridianFocus1, MeridianFocus2})
        DrawLine(tx[i], FrontCentreY - 5 * ScaleY, tx[i], FrontCentreY + 5 * ScaleY);
    Select(ThinPen(Red));
    DrawLine(tx[MeridianFocus1], FrontCentreY, tx[MeridianRadius1Mark], tz[MeridianRadius1Mark]);
    DrawLine(tx[MeridianFocus2], FrontCentreY, tx[MeridianRadius2Mark], tz[MeridianRadius2Mark]);
    DrawLine(XA(), ZA(), tx[MeridianNormalMark], tz[MeridianNormalMark]);
    Line(ThickPen(Red), tx[MeridianTangentStart], tz[MeridianTangentStart], tx[MeridianTangentEnd],
         tz[MeridianTangentEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}}, FloatScaled{3});
}

void TangentPlaneAtA() {
    using namespace PointA;
    tx[TangentMStart] = 0.7 * tx[MeridianLeft] + 0.3 * tx[MeridianRight];
    ty[TangentMStart] = 0.7 * ty[MeridianLeft] + 0.3 * ty[MeridianRight];
    tx[TangentMEnd] = -0.3 * tx[MeridianLeft] + 1.3 * tx[MeridianRight];
    ty[TangentMEnd] = -0.3 * ty[MeridianLeft] + 1.3 * ty[MeridianRight];
    tz[TangentMStart] = ZA() - (tx[TangentMStart] - XA()) / MeridianNormal;
    tz[TangentMEnd] = ZA() - (tx[TangentMEnd] - XA()) / MeridianNormal;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    Text9_11Page4();
    EllipsoidViews(false);
    Select(ThickPen(Red));
    DrawLine(tx[TangentNStart], ZA(), tx[TangentNEnd], ZA());
    DrawLine(tx[TangentNStart], ty[TangentNStart], tx[TangentNEnd], ty[TangentNEnd]);
    DrawLine(tx[TangentMStart], tz[TangentMStart], tx[TangentMEnd], tz[TangentMEnd]);
    DrawLine(tx[TangentMStart], ty[TangentMStart], tx[TangentMEnd], ty[TangentMEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{XA(), ZA()}, {XA(), ty[A]}}, FloatScaled{3});
    PointALabel();
    LabelsIn(BlackText, 18, Times, Italic,
             {{XA(), ty[A], -5, -21, "A'"},
              {tx[TangentMStart], tz[TangentMStart], -20, 4, "m''"},
              {tx[TangentMStart], ty[TangentMStart], -20, 3, "m'"},
              {tx[TangentNEnd], ZA(), -20, -20, "n''"},
              {XA(), ty[A], 52, -51, "n'"}});
}

const StepRoutine Steps[] = {
    ThreeViews,        CanonicalPositionPage, AuxiliaryFourthView, PointAFront, ParallelOfA,
    PointAPlan,        PointAProfile,         PointAViewsClean,    MeridianOfA, MeridianFront,
    TangentToParallel, TangentToMeridian,     TangentPlaneAtA,
};

}  // namespace

void Illustration9_11() { RunStep(Steps); }
