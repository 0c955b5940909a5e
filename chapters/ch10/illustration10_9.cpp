// Illustration 10.9, the steps up to the last sphere: the method of
// concentric spheres.  The
// line of intersection of a dome (a surface of revolution with a vertical
// axis whose meridian is a circular arc) and a truncated cone with a
// horizontal axis: spheres centred where the axes cross cut both surfaces
// along parallels, which the frontal view shows as segments.  The outline
// points, the points of change of visibility, the range of radii and five
// spheres; the last two steps (LineOfIntersection), the line and its
// visibility, are in
// illustration10_9_line.cpp.  The givens stand in illustration10_9.h.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "chapters/ch10/illustration10_9.h"

#include <cmath>
#include <vector>

namespace concentric_spheres {
PointTable<PointCount> P;
}  // namespace concentric_spheres

using namespace concentric_spheres;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// How far the axes run past the figure: the cone's plan axis past its
// ends, the dome's front axis above its top.
constexpr double ConeAxisOverhang = 5, DomeAxisOverhang = 2;
// The slope of the cone's lower contour generator in the front view, and of
// its far outline in the plan.
constexpr double LowerGeneratorSlope = (LeftRimBottom.y - RightRimBottom.y) / (LeftRimBottom.x - RightRimBottom.x);
constexpr double FarOutlineSlope = (ConeRightRadius - ConeLeftRadius) / (ConeLeftCentre.x - ConeRightCentre.x);
// The first sphere's point of the line is drawn this far below its
// parallel in the plan.
constexpr double FirstSphereDrop = 1;

constexpr Pt RightArcCentre = {RightArcCentreX, MeridianCentreY}, LeftArcCentre = {LeftArcCentreX, MeridianCentreY};
constexpr Pt SpheresCentre = {DomeAxisX, SpheresCentreY}, DomePlanCentre = {DomeAxisX, PlanCentreY};

// ----------------------------------------------------------- construction
// Of the two crossings, the one on the wanted side of the dome's axis, as
// a point of the front view whose plan lies on the centre line.
Pt3 OnSide(bool left, const Crossings& crossings) {
    const bool first = left ? crossings.a.x < DomeAxisX : crossings.a.x > DomeAxisX;
    const Pt p = first ? crossings.a : crossings.b;
    return {p.x, PlanCentreY, p.y};
}
double SlopeFrom(Pt centre, double x, double y) { return (y - centre.y) / (x - centre.x); }

// The cone's circles on sphere s; a sphere that does not reach the cone's
// upper generator does not cut the cone: it has no circles on it and no
// points of the line.  The plan of the line's point on each circle lies on
// the dome's parallel through the sphere's meridian point.
void ConeCircles(ShownSphere& s, int k) {
    const Crossings sphereOnGenerator = LineMeetsCircle(SpheresCentre, s.radius, LeftRimTop, UpperGeneratorSlope);
    s.meetsCone = sphereOnGenerator.count > 0;
    if (!s.meetsCone) return;
    s.first.top = sphereOnGenerator.b;
    s.second.top = sphereOnGenerator.a;
    const double w = std::fabs(s.meridianPoint.x - DomeAxisX);
    for (ShownSphere::ConeCircle* c : {&s.first, &s.second}) {
        c->bottomZ = 2 * SpheresCentreY - c->top.y;
        const double x = c->top.x;
        c->planY = PlanCentreY - ClampedRoot(w * w - (x - DomeAxisX) * (x - DomeAxisX)) +
                   (k == 0 ? FirstSphereDrop : 0);
    }
}

// The outline points where the cone's contour generators meet the dome's
// meridian arcs; the far plan outline against the dome's base and against
// its parallel at the axis's height; the smallest sphere, touching the
// meridian, and the largest, through C''; the five spheres shown and the
// line's two branches.
Construction Construct() {
    Construction f{};
    f.domeTopY = CircleMeetsCircle(RightArcCentre, MeridianRadius, LeftArcCentre, MeridianRadius).b.y;
    f.meridianTopSlope = (f.domeTopY - MeridianCentreY) / (RightArcCentreX - DomeAxisX);
    P[OutlineA] = OnSide(true, LineMeetsCircle(LeftArcCentre, MeridianRadius, LeftRimBottom, LowerGeneratorSlope));
    P[OutlineB] = OnSide(true, LineMeetsCircle(LeftArcCentre, MeridianRadius, LeftRimTop, UpperGeneratorSlope));
    P[OutlineC] = OnSide(false, LineMeetsCircle(RightArcCentre, MeridianRadius, LeftRimBottom, LowerGeneratorSlope));
    P[OutlineD] = OnSide(false, LineMeetsCircle(RightArcCentre, MeridianRadius, LeftRimTop, UpperGeneratorSlope));

    const Pt farLeft = {ConeLeftCentre.x, PlanCentreY - ConeLeftRadius};
    const Crossings farOutlineOnBase = LineMeetsCircle(DomePlanCentre, DomeBaseRadius, farLeft, FarOutlineSlope);
    f.baseCrossed = farOutlineOnBase.count > 0;
    f.baseUnderCone = PlanCentreY - ConeLeftRadius + (DomeAxisX - ConeLeftCentre.x) * FarOutlineSlope < PlanCentreY;
    if (f.baseCrossed) {
        plan.Set(PlanCross1, farOutlineOnBase.a);
        plan.Set(PlanCross2, farOutlineOnBase.b);
        f.slopeE = SlopeFrom(DomePlanCentre, P[PlanCross1].x, P[PlanCross1].y);
        f.slopeF = SlopeFrom(DomePlanCentre, P[PlanCross2].x, P[PlanCross2].y);
    }
    f.slopeC = SlopeFrom(RightArcCentre, P[OutlineC].x, P[OutlineC].z);
    f.slopeD = SlopeFrom(RightArcCentre, P[OutlineD].x, P[OutlineD].z);
    f.slopeA = SlopeFrom(LeftArcCentre, P[OutlineA].x, P[OutlineA].z);
    f.slopeB = SlopeFrom(LeftArcCentre, P[OutlineB].x, P[OutlineB].z);

    const Crossings parallelAtAxis = LineMeetsCircle(RightArcCentre, MeridianRadius, SpheresCentre, 0);
    f.axisLevelParallelRadius = std::fabs(parallelAtAxis.b.x - DomeAxisX);
    const Crossings farOutlineOnParallel = LineMeetsCircle(DomePlanCentre, f.axisLevelParallelRadius, farLeft,
                                                           UpperGeneratorSlope);
    f.visibilityFound = farOutlineOnParallel.count > 0;
    if (f.visibilityFound) {
        P[Visibility1] = {farOutlineOnParallel.a.x, farOutlineOnParallel.a.y, SpheresCentreY};
        P[Visibility2] = {farOutlineOnParallel.b.x, farOutlineOnParallel.b.y, SpheresCentreY};
    }

    const double centreLineSlope = (SpheresCentreY - MeridianCentreY) / (DomeAxisX - RightArcCentreX);
    const Pt touch = PointsAlong(RightArcCentre, centreLineSlope, MeridianRadius).b;
    P[SmallestTouch] = {touch.x, 0, touch.y};
    f.largestRadius = std::hypot(P[OutlineC].x - DomeAxisX, P[OutlineC].z - SpheresCentreY);
    f.smallestRadius = std::hypot(P[SmallestTouch].x - DomeAxisX, P[SmallestTouch].z - SpheresCentreY);
    const double spacing = (f.largestRadius - f.smallestRadius) * CoarseSpacingShare;
    for (int k = 0; k < ShownSpheres; ++k) {
        ShownSphere& s = f.spheres[k];
        if (k < ShownSpheres - 1) {
            s.radius = f.largestRadius - SphereSteps[k] * spacing;
            s.meridianPoint = CircleMeetsCircle(SpheresCentre, s.radius, RightArcCentre, MeridianRadius).b;
        } else {
            s.radius = f.smallestRadius;
            s.meridianPoint = front.Stored(SmallestTouch);
        }
        ConeCircles(s, k);
    }
    f.branch1 = BuildBranch(f, true);
    f.branch2 = BuildBranch(f, false);
    return f;
}

}  // namespace

const Construction concentric_spheres::Built = Construct();

namespace {

// ---------------------------------------------------------------- drawing
void LeftMeridianArc(double k1, double k2, ArcEnds which) { front.Arc(LeftArcCentre, MeridianRadius, k1, k2, which); }
void RightMeridianArc(double k1, double k2, ArcEnds which) { front.Arc(RightArcCentre, MeridianRadius, k1, k2, which); }
void BaseCircleArc(double k1, double k2, ArcEnds which) { plan.Arc(DomePlanCentre, DomeBaseRadius, k1, k2, which); }

void FrontPointLabels() {
    LabelFont(20, Times, Italic);
    front.Label(front.Stored(OutlineA), -24, 2, "A''");
    front.Label(front.Stored(OutlineB), -14, -20, "B''");
    front.Label(front.Stored(OutlineC), 7, 3, "C''");
    front.Label(front.Stored(OutlineD), 3, -22, "D''");
    ReleaseFont();
}
void PlanPointLabels() {
    LabelFont(20, Times, Italic);
    plan.Label(plan.Stored(OutlineA), 2, 3, "A'");
    plan.Label(plan.Stored(OutlineB), 0, 3, "B'");
    plan.Label(plan.Stored(OutlineC), -19, 3, "C'");
    plan.Label(plan.Stored(OutlineD), 0, 3, "D'");
    ReleaseFont();
}

// The four outline points, A'' to D''.
constexpr int OutlinePoints[] = {OutlineA, OutlineB, OutlineC, OutlineD};

// A point's plan mirrored about the centre line.
Pt PlanMirror(int i) { return {P[i].x, 2 * PlanCentreY - P[i].y}; }

void OutlineMarks(double r, bool withPlan) {
    for (int i : OutlinePoints) {
        front.Dot(i, Red, r);
        if (withPlan) plan.Dot(i, Red, r);
    }
}
void VisibilityMarks(double r, bool frontal) {
    if (!Built.visibilityFound) return;
    for (int i : {Visibility1, Visibility2}) {
        plan.Dot(i, Red, r);
        plan.Dot(PlanMirror(i), Red, r);
        if (frontal) front.Dot(i, Red, r);
    }
}
// The circles of sphere k that hold points of the line: none where the
// sphere misses the cone; the first sphere's point is on its first circle
// only.
std::vector<const ShownSphere::ConeCircle*> CirclesWithPoints(int k) {
    const ShownSphere& s = Built.spheres[k];
    if (!s.meetsCone) return {};
    if (k == 0) return {&s.first};
    return {&s.first, &s.second};
}
// A point of the line in the plan and its mirror below the centre line.
Pt PlanPoint(const ShownSphere::ConeCircle& c) { return {c.top.x, c.planY}; }
Pt PlanMirror(const ShownSphere::ConeCircle& c) { return {c.top.x, 2 * PlanCentreY - c.planY}; }
void FrontSphereMarks(int k, double r) {
    for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) front.Dot(Built.spheres[k].FrontPoint(*c), Red, r);
}
void PlanSphereMarks(int k, double r) {
    for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) {
        plan.Dot(PlanPoint(*c), Red, r);
        plan.Dot(PlanMirror(*c), Red, r);
    }
}

// The sphere of radius r about O above the base line: the arc between its
// crossings with the line, or the whole circle where it does not reach the
// line.
void ArcAboveBase(double r) {
    const Crossings baseLineEnds = LineMeetsCircle(SpheresCentre, r, {DomeAxisX, MeridianCentreY}, 0);
    if (baseLineEnds.count == 0) {
        front.Circle(SpheresCentre, r);
        return;
    }
    const double kl = SlopeFrom(SpheresCentre, baseLineEnds.a.x, baseLineEnds.a.y);
    const double kr = SlopeFrom(SpheresCentre, baseLineEnds.b.x, baseLineEnds.b.y);
    front.Arc(SpheresCentre, r, kr, kl, FirstToSecond);
}

void RangeOutlines() {
    Select(ThinPen(Magenta));
    ArcAboveBase(Built.largestRadius);
    front.Circle(SpheresCentre, Built.smallestRadius);
}

// The redraw of SpheresRedrawn and of the sphere cycles, with the points of
// the first `spheresShown` spheres.
void RedrawSpheres(bool range, int spheresShown) {
    ClearScreen();
    DrawFigure(2);
    if (range) RangeOutlines();
    AllMarks(2, ThinPen(Red), ColorBrush(Red), spheresShown);
    SelectTextColour(BlackText);
    FrontPointLabels();
}

// The lower end of a cone circle in the front view.
Pt CircleBottom(const ShownSphere::ConeCircle& c) { return {c.top.x, c.bottomZ}; }

// Sphere k in the front view: the sphere (the first only above the base
// line), the dome's parallel on it and the cone's circles on it.
void FrontalPhase(int k) {
    const ShownSphere& s = Built.spheres[k];
    const Pt parallelLeft{s.ParallelLeftX(), s.meridianPoint.y};
    Select(ThickPen(Teal));
    if (k == 0) {
        ArcAboveBase(s.radius);
    } else {
        front.Circle(SpheresCentre, s.radius);
    }
    front.Line(s.meridianPoint, parallelLeft);
    if (s.meetsCone) {
        front.Line(s.first.top, CircleBottom(s.first));
        front.Line(s.second.top, CircleBottom(s.second));
    }
    front.Dots(ThinPen(Teal), ColorBrush(White), {s.meridianPoint, parallelLeft}, 2);
    if (!s.meetsCone) return;
    for (const ShownSphere::ConeCircle* c : {&s.first, &s.second}) {
        front.Dots(ThinPen(Teal), ColorBrush(White), {c->top}, 2);
        front.Dots(ThinPen(Teal), ColorBrush(White), {CircleBottom(*c)}, 2);
    }
}

// Sphere k in the plan: the dome's parallel on it, and the points of the
// line linked down from the cone's circles.
void PlanPhase(int k) {
    const ShownSphere& s = Built.spheres[k];
    const double w = std::fabs(s.meridianPoint.x - DomeAxisX);
    const auto circles = CirclesWithPoints(k);
    Select(EmeraldPen);
    for (const ShownSphere::ConeCircle* c : circles) LineBetweenViews(front, CircleBottom(*c), plan, PlanPoint(*c));
    Select(ThickPen(Teal));
    plan.Circle(DomePlanCentre, w);
    for (const ShownSphere::ConeCircle* c : circles)
        front.Dots(ThinPen(Teal), ColorBrush(White), {CircleBottom(*c)}, 2);
    PlanSphereMarks(k, 3);
}

// clang-format off
const TextLine MethodLines[] = {
    {487, 40, "Данный способ применяется для  по-"},
    {475, 60, "строения  линии  пересечения  по-"},
    {475, 80, "верхностей  вращения  с  пересекаю-"},
    {475, 100, "щимися  осями.  Он  основан  на  том,"},
    {475, 120, "что  соосные  сферы  пересекают  по-"},
    {475, 140, "верхность  вращения  по  параллелям."},
    {487, 165, "Предварительно поверхности распо-"},
    {475, 185, "лагают  так,  чтобы  их  общая  плос-"},
    {475, 205, "кость  симметрии  была  параллельна"},
    {475, 225, "одной  из  плоскостей  проекций.  То-"},
    {475, 245, "гда  параллели,  по  которым  вспомо-"},
    {475, 265, "гательные  сферы  с  центром  в  точке"},
    {475, 285, "пересечения  осей  рассекают  обе  по-"},
    {475, 305, "верхности,  проецируются  на  эту  плос-"},
    {475, 325, "кость  отрезками  прямых.  Точки  пе-"},
    {475, 345, "ресечения  этих  отрезков  дают  точки"},
    {475, 365, "проекции  линии  пересечения."},
    {487, 405, "Набор точек другой проекции линии"},
    {475, 425, "выполняют  с  помощью  линий  связи"},
    {475, 445, "из  условия  их  принадлежности  па-"},
    {475, 465, "раллелям  поверхности  вращения."},
};
// clang-format on
const TextLine MethodTitle[] = {{510, 15, "Способ концентрических сфер"}};
const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true,
                                    .heading = MethodTitle,
                                    .headingColour = BlueText};
MORLIN_PAGE("10.9", MethodPage);
const TextLine SpecialLines[] = {
    {490, 40, "Сначала отметим верхние и нижние"},
    {475, 60, "точки  линии  пересечения  –  точки"},
    {475, 80, "пересечения  фронтальных  очерков"},
    {475, 100, "поверхностей."},
    {487, 120, "Отметим также  точки  смены  види-"},
    {475, 140, "мости,  найденные  способом  плос-"},
    {475, 160, "костей  уровня."},
    {490, 185, "Полученные    специальные    точки"},
    {475, 205, "позволяют  определить  видимость"},
    {475, 225, "на  обеих  плоскостях  проекций."},
};
const PageDescription SpecialPage = {.height = PageBody,
                                     .colour = BlackText,
                                     .lines = SpecialLines,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("10.9", SpecialPage);
// clang-format off
const TextLine RadiiLines[] = {
    {487, 270, "Затем определим диапазон радиусов"},
    {475, 290, "вспомогательных  сфер  из  условия:"},
    {475, 310, "сфера  должна  пересекать  каждую"},
    {475, 330, "из  поверхностей,  а  её  сечения"},
    {474, 350, "этими  поверхностями  должны"},
    {475, 370, "пересекаться  между  собой."},
};
// clang-format on
const PageDescription RadiiPage = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = RadiiLines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("10.9", RadiiPage);
}  // namespace

void concentric_spheres::AllMarks(double r, Pen pen, Brush brush, int spheresShown) {
    for (int i : OutlinePoints) {
        front.Dots(pen, brush, {i}, r);
        plan.Dots(pen, brush, {i}, r);
    }
    for (int i : {Visibility1, Visibility2}) {
        if (!Built.visibilityFound) continue;
        plan.Dots(pen, brush, {i}, r);
        plan.Dots(pen, brush, {PlanMirror(i)}, r);
        front.Dots(pen, brush, {i}, r);
    }
    for (int k = 0; k < spheresShown; ++k) {
        for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) {
            front.Dots(pen, brush, {Built.spheres[k].FrontPoint(*c)}, r);
            plan.Dots(pen, brush, {PlanPoint(*c)}, r);
            plan.Dots(pen, brush, {PlanMirror(*c)}, r);
        }
    }
}

void Text10_9Page1() { PrintPage(MethodPage); }
void Text10_9Page2() { PrintPage(SpecialPage); }
void Text10_9Page3() { PrintPage(RadiiPage); }

void concentric_spheres::DrawFigure(int mode) {
    const Construction& f = Built;
    const Pt farLeft = {ConeLeftCentre.x, PlanCentreY - ConeLeftRadius};
    const Pt farRight = {ConeRightCentre.x, PlanCentreY - ConeRightRadius};
    const Pt nearLeft = {ConeLeftCentre.x, PlanCentreY + ConeLeftRadius};
    const Pt nearRight = {ConeRightCentre.x, PlanCentreY + ConeRightRadius};
    Select(AxisPen);
    front.Line(ConeLeftCentre, ConeRightCentre);
    plan.Line(Pt{ConeLeftCentre.x - ConeAxisOverhang, PlanCentreY},
              Pt{ConeRightCentre.x + ConeAxisOverhang, PlanCentreY});
    front.Line(Pt{DomeAxisX, f.domeTopY - DomeAxisOverhang}, Pt{DomeAxisX, MeridianCentreY});
    plan.Line(Pt{DomeAxisX, PlanCentreY - DomeBaseRadius}, Pt{DomeAxisX, PlanCentreY + DomeBaseRadius});
    if (mode > 0) {
        Select(DashedPen(Blue));
        if (f.baseCrossed) {
            BaseCircleArc(f.slopeE, -f.slopeE, SecondToSecond);
            BaseCircleArc(-f.slopeF, f.slopeF, FirstToFirst);
        } else if (f.baseUnderCone) {
            plan.Circle(DomePlanCentre, DomeBaseRadius);
        }
        LeftMeridianArc(f.slopeB, f.slopeA, SecondToSecond);
        RightMeridianArc(f.slopeC, f.slopeD, FirstToFirst);
        front.Line(OutlineB, OutlineD);
        front.Line(OutlineA, OutlineC);
        if (mode == 2 && f.visibilityFound) {
            plan.Line(Visibility2, Visibility1);
            plan.Line(PlanMirror(Visibility2), PlanMirror(Visibility1));
        }
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DomePlanCentre, SpheresCentre}, 2);
    Select(ThickPen(DarkBlue));
    if (mode > 0) {
        LeftMeridianArc(f.meridianTopSlope, f.slopeB, SecondToSecond);
        LeftMeridianArc(f.slopeA, 0, SecondToSecond);
        RightMeridianArc(0, f.slopeC, FirstToFirst);
        RightMeridianArc(f.slopeD, -f.meridianTopSlope, FirstToFirst);
        if (f.baseCrossed) {
            BaseCircleArc(f.slopeF, f.slopeE, FirstToSecond);
            BaseCircleArc(-f.slopeE, -f.slopeF, SecondToFirst);
        } else if (!f.baseUnderCone) {
            plan.Circle(DomePlanCentre, DomeBaseRadius);
        }
        front.Line(LeftRimTop, front.Stored(OutlineB));
        front.Line(front.Stored(OutlineD), RightRimTop);
        front.Line(LeftRimBottom, front.Stored(OutlineA));
        front.Line(front.Stored(OutlineC), RightRimBottom);
    }
    front.Line(LeftRimTop, LeftRimBottom);
    front.Line(RightRimTop, RightRimBottom);
    if (mode == 0) {
        front.Line(LeftRimTop, RightRimTop);
        front.Line(LeftRimBottom, RightRimBottom);
        plan.Circle(DomePlanCentre, DomeBaseRadius);
        RightMeridianArc(0, -f.meridianTopSlope, FirstToFirst);
        LeftMeridianArc(f.meridianTopSlope, 0, SecondToSecond);
    }
    plan.Line(farLeft, nearLeft);
    plan.Line(farRight, nearRight);
    front.Line(Pt{RightArcCentreX + MeridianRadius, MeridianCentreY},
               Pt{LeftArcCentreX - MeridianRadius, MeridianCentreY});
    if (mode < 2 || !f.visibilityFound) {
        plan.Line(farLeft, farRight);
        plan.Line(nearLeft, nearRight);
    } else {
        plan.Line(farLeft, plan.Stored(Visibility1));
        plan.Line(plan.Stored(Visibility2), farRight);
        plan.Line(nearLeft, PlanMirror(Visibility1));
        plan.Line(PlanMirror(Visibility2), nearRight);
    }
}

namespace {

// ------------------------------------------------------------------ steps
void GivenDomeAndCone() {
    SetCaption("10.9  Метод  концентрических  сфер");
    DrawFigure(0);
    Text10_9Page1();
}

void OutlinePointsFront() {
    ClearScreen();
    DrawFigure(0);
    OutlineMarks(3, false);
    FrontPointLabels();
    Text10_9Page2();
}

void OutlinePointsPlan() {
    for (int i : OutlinePoints) {
        Select(ThinPen(DarkGreen));
        LineBetweenViews(front, i, plan, i);
        Select(ThinPen(Red));
        front.Dots({i}, 2);
        plan.Dots({i}, 3);
    }
    PlanPointLabels();
}

void OutlineLinksErased() {
    ClearScreen();
    DrawFigure(1);
    OutlineMarks(3, true);
    FrontPointLabels();
    PlanPointLabels();
    Text10_9Page2();
}

void ParallelThroughAxesCrossing() {
    front.Line(ThickPen(Teal), Pt{ConeLeftCentre.x, SpheresCentreY}, Pt{ConeRightCentre.x, SpheresCentreY});
}

void ParallelAndConePlan() {
    plan.Circle(DomePlanCentre, Built.axisLevelParallelRadius);
    const Pt farLeft = {ConeLeftCentre.x, PlanCentreY - ConeLeftRadius};
    const Pt farRight = {ConeRightCentre.x, PlanCentreY - ConeRightRadius};
    const Pt nearLeft = {ConeLeftCentre.x, PlanCentreY + ConeLeftRadius};
    const Pt nearRight = {ConeRightCentre.x, PlanCentreY + ConeRightRadius};
    plan.Line(farLeft, nearLeft);
    plan.Line(farRight, nearRight);
    plan.Line(farLeft, farRight);
    plan.Line(nearLeft, nearRight);
}

void VisibilityPointsFront() { VisibilityMarks(3, false); }

void VisibilityPointsPlan() {
    if (!Built.visibilityFound) return;
    Select(ThinPen(DarkGreen));
    LineBetweenViews(plan, Visibility1, front, Visibility1);
    LineBetweenViews(plan, Visibility2, front, Visibility2);
    VisibilityMarks(3, true);
}

void KeyPointsClean() {
    ClearScreen();
    DrawFigure(2);
    AllMarks(2, ThinPen(Red), ColorBrush(Red), 0);
    FrontPointLabels();
    Text10_9Page2();
    Text10_9Page3();
}

void RangeOfRadii() {
    Select(ThickPen(Magenta));
    front.Line(SpheresCentre, front.Stored(OutlineC));
    front.Line(SpheresCentre, front.Stored(SmallestTouch));
    Select(ThinPen(Magenta));
    Select(ColorBrush(Magenta));
    ArcAboveBase(Built.largestRadius);
    front.Circle(SpheresCentre, Built.smallestRadius);
    front.Dots({SpheresCentre}, 3);
    front.Dot(OutlineC, Red, 2);
    SelectTextColour(MagentaText);
    LabelFont(20, Times, Italic);
    front.Label(SpheresCentre, -25, 2, "O''");
    front.Label(front.Stored(SmallestTouch), -63, 3, "R");
    front.Label(front.Stored(OutlineC), -42, -47, "R");
    ReleaseFont();
    LabelFont(14, Times, Italic);
    front.Label(front.Stored(SmallestTouch), -51, 12, "min");
    front.Label(front.Stored(OutlineC), -30, -38, "max");
    ReleaseFont();
}

void SpheresRedrawn() {
    RedrawSpheres(true, 0);
    Text10_9Page1();
}

void LineOfIntersection() { DrawIntersectionLine(); }

void SphereStep() {
    // Five spheres, four phases each, a press a phase (the first has no
    // points phase of its own: its one point is marked with it).
    constexpr int FirstSpherePhases[] = {0, 2, 3};
    const int press = StepRepeat(), first = static_cast<int>(std::size(FirstSpherePhases));
    const int k = press < first ? 0 : (press - first) / 4 + 1;
    const int phase = press < first ? FirstSpherePhases[press] : (press - first) % 4;
    const ShownSphere& firstSphere = Built.spheres[0];
    if (phase == 0) {
        FrontalPhase(k);
        if (k == 0 && firstSphere.meetsCone) front.Dot(firstSphere.FrontPoint(firstSphere.first), Red, 3);
    } else if (phase == 1) {
        FrontSphereMarks(k, 3);
    } else if (phase == 2) {
        PlanPhase(k);
    } else {
        RedrawSpheres(k < ShownSpheres - 1, k + 1);
        Text10_9Page1();
    }
}

// The sphere cycle takes a press a phase: the first sphere's three phases,
// then four a sphere for the others.
constexpr int SpherePresses = 3 + 4 * (ShownSpheres - 1);
// clang-format off
constexpr StepRoutine Opening[] = {
    GivenDomeAndCone, OutlinePointsFront, OutlinePointsPlan, OutlineLinksErased, ParallelThroughAxesCrossing,
    ParallelAndConePlan, VisibilityPointsFront, VisibilityPointsPlan, KeyPointsClean, RangeOfRadii, SpheresRedrawn};
// clang-format on
constexpr StepRoutine EachPhase[] = {SphereStep};
constexpr StepRoutine Closing[] = {LineOfIntersection, LineOfIntersection};
constexpr auto Steps = StepsWithRepeatedGroup<SpherePresses>(Opening, EachPhase, Closing);

}  // namespace

void Illustration10_9() { RunStep(Steps); }
