// Illustration 10.9, steps 0-29: the method of concentric spheres.  The
// line of intersection of a dome (a surface of revolution with a vertical
// axis whose meridian is a circular arc) and a truncated cone with a
// horizontal axis: spheres centred where the axes cross cut both surfaces
// along parallels, which the frontal view shows as segments.  The outline
// points, the points of change of visibility, the range of radii and five
// spheres; steps 30-31, the line and its visibility, are in
// illustration10_9_line.cpp.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "chapters/ch10/illustration10_9.h"

#include <cmath>
#include <vector>

namespace ill10_9 {
double DomeAxisX = 0, PlanCentreY = 0, SpheresCentreY = 0;
double RightArcCentreX = 0, MeridianCentreY = 0, MeridianRadius = 0;
double ConeLeftX = 0, ConeLeftY = 0, LeftRimDX = 0, LeftRimDY = 0, UpperGeneratorSlope = 0;
double LargestRadius = 0, SmallestRadius = 0, SphereSpacing = 0;
ShownSphere Spheres[5] = {};
PointTable<PointCount> P;
}  // namespace ill10_9

using namespace ill10_9;

namespace {

void SetUpFigure();
void SolveOutlinePoints();

// Every point, length and radius of the figure is in design units, in the
// values above and the table (X, Y the plan, Z the front view); the kit
// scales them when it draws.
const View d(DesignUnits, P, Projection::Plan);

// The dome's meridian: the centre of its left arc (the right one's is
// RightArcCentreX), the slope from the right arc's centre to the dome's
// top, the top itself; the dome's base circle in the plan.
double LeftArcCentreX = 0, MeridianTopSlope = 0, DomeTopY = 0, DomeBaseRadius = 0;
// The cone: its right end's centre and radius (the left one's in
// illustration10_9.h), the offsets of the right rim's ends, the axis's slope.
double ConeRightX = 0, ConeRightY = 0, ConeLeftRadius = 0, ConeRightRadius = 0;
double RightRimDX = 0, RightRimDY = 0, ConeAxisSlope = 0;
// The radius of the dome's parallel at the level of the cone's axis.
double AxisLevelParallelRadius = 0;

// The radius of sphere k below Rmax, in steps of delta (the fifth is Rmin).
constexpr double SphereSteps[4] = {1, 3, 5, 7.6};

int SpheresDone = 0;  // spheres whose four phases have run

// The figure is solved in design units, where the cone's contour crosses
// the circles below; the flags keep the drawing whole should a crossing be
// missing (a contour that passes outside a circle).  BaseCrossed: the far
// contour line meets the dome's base circle in the plan (E and F exist);
// BaseUnderCone, when it does not, whether the whole circle lies under the
// cone's plan (hidden) or beside it (visible).  VisibilityFound: the
// contour line meets the dome's parallel at the level of the cone's axis
// (G and H exist); when it does not, the contour stays outside the dome and
// is visible whole, and the line has no points of change of visibility.
bool BaseCrossed = false, BaseUnderCone = false, VisibilityFound = false;
// The slopes from the arcs' centres that bound the visible pieces: of the
// dome's base in the plan at E and F (where the far contour crosses it;
// zero when it does not), of the right meridian arc at C'' and D'', of the
// left one at A'' and B''.
double SlopeE = 0, SlopeF = 0, SlopeC = 0, SlopeD = 0, SlopeA = 0, SlopeB = 0;

void LeftMeridianArc(double k1, double k2, int which) {
    d.CircleArc({LeftArcCentreX, MeridianCentreY}, MeridianRadius, k1, k2, which);
}
void RightMeridianArc(double k1, double k2, int which) {
    d.CircleArc({RightArcCentreX, MeridianCentreY}, MeridianRadius, k1, k2, which);
}
void BaseCircleArc(double k1, double k2, int which) {
    d.CircleArc({DomeAxisX, PlanCentreY}, DomeBaseRadius, k1, k2, which);
}

// The ends of the cone's rims in the front view.
double LeftRimTopX() { return ConeLeftX - LeftRimDX; }
double LeftRimTopY() { return ConeLeftY - LeftRimDY; }
double LeftRimBottomX() { return ConeLeftX + LeftRimDX; }
double LeftRimBottomY() { return ConeLeftY + LeftRimDY; }
double RightRimTopX() { return ConeRightX - RightRimDX; }
double RightRimTopY() { return ConeRightY - RightRimDY; }
double RightRimBottomX() { return ConeRightX + RightRimDX; }
double RightRimBottomY() { return ConeRightY + RightRimDY; }

// Chooses of two solutions the one on the wanted side of the dome's axis.
void PickSide(int slot, bool left, const Crossings& crossings) {
    const bool first = left ? crossings.a.x < DomeAxisX : crossings.a.x > DomeAxisX;
    P[slot].x = first ? crossings.a.x : crossings.b.x;
    P[slot].z = first ? crossings.a.y : crossings.b.y;
}

void FrontPointLabels() {
    LabelFont(20, Times, Italic);
    d.Label({P[OutlineA].x, P[OutlineA].z}, -24, 2, "A''");
    d.Label({P[OutlineB].x, P[OutlineB].z}, -14, -20, "B''");
    d.Label({P[OutlineC].x, P[OutlineC].z}, 7, 3, "C''");
    d.Label({P[OutlineD].x, P[OutlineD].z}, 3, -22, "D''");
    ReleaseFont();
}
void PlanPointLabels() {
    LabelFont(20, Times, Italic);
    d.Label({P[OutlineA].x, PlanCentreY}, 2, 3, "A'");
    d.Label({P[OutlineB].x, PlanCentreY}, 0, 3, "B'");
    d.Label({P[OutlineC].x, PlanCentreY}, -19, 3, "C'");
    d.Label({P[OutlineD].x, PlanCentreY}, 0, 3, "D'");
    ReleaseFont();
}

// The four outline points, A'' to D''.
constexpr int OutlinePoints[] = {OutlineA, OutlineB, OutlineC, OutlineD};

void OutlineMarks(double r, bool plan) {
    for (int i : OutlinePoints) {
        d.RedDot(Pt{P[i].x, P[i].z}, r);
        if (plan) d.RedDot(Pt{P[i].x, PlanCentreY}, r);
    }
}
void VisibilityMarks(double r, bool frontal) {
    if (!VisibilityFound) return;
    for (int i : {Visibility1, Visibility2}) {
        d.RedDot(Pt{P[i].x, P[i].y}, r);
        d.RedDot(Pt{P[i].x, 2 * PlanCentreY - P[i].y}, r);
        if (frontal) d.RedDot(Pt{P[i].x, P[i].z}, r);
    }
}
// The points of sphere k (0-based) in the front view, and in the plan with
// their mirror images.
// The circles of sphere k that hold points of the line: none where the
// sphere misses the cone; the first sphere's point is on its first circle
// only.
std::vector<ShownSphere::ConeCircle*> CirclesWithPoints(int k) {
    ShownSphere& s = Spheres[k];
    if (!s.meetsCone) return {};
    if (k == 0) return {&s.first};
    return {&s.first, &s.second};
}
// A point of the line in the plan and its mirror below the centre line.
Pt PlanPoint(const ShownSphere::ConeCircle& c) { return {c.top.x, c.planY}; }
Pt PlanMirror(const ShownSphere::ConeCircle& c) { return {c.top.x, 2 * PlanCentreY - c.planY}; }
void FrontSphereMarks(int k, double r) {
    for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) d.RedDot(Spheres[k].FrontPoint(*c), r);
}
void PlanSphereMarks(int k, double r) {
    for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) {
        d.RedDot(PlanPoint(*c), r);
        d.RedDot(PlanMirror(*c), r);
    }
}

void ArcAboveBase(double r);

void RangeOutlines() {
    Select(ThinPen(Magenta));
    ArcAboveBase(LargestRadius);
    d.EllipseOutline({DomeAxisX, SpheresCentreY}, SmallestRadius);
}

// The redraw of steps 8, 10 and the sphere cycles.
void RedrawSpheres(bool range) {
    ClearScreen();
    DrawFigure(2);
    if (range) RangeOutlines();
    AllMarks(2, ThinPen(Red), ColorBrush(Red));
    SelectTextColour(BlackText);
    FrontPointLabels();
}

// The sphere of radius r about O above the base line: the arc between its
// crossings with the line, or the whole circle where it does not reach the
// line.
void ArcAboveBase(double r) {
    const Crossings baseLineEnds = IntersectLineCircle({DomeAxisX, SpheresCentreY}, r, {DomeAxisX, MeridianCentreY}, 0);
    if (baseLineEnds.count == 0) {
        d.EllipseOutline({DomeAxisX, SpheresCentreY}, r);
        return;
    }
    const double kl = (baseLineEnds.a.y - SpheresCentreY) / (baseLineEnds.a.x - DomeAxisX);
    const double kr = (baseLineEnds.b.y - SpheresCentreY) / (baseLineEnds.b.x - DomeAxisX);
    d.CircleArc({DomeAxisX, SpheresCentreY}, r, kr, kl, FirstToSecond);
}

// The cone's circles on the sphere; a sphere that does not reach the
// cone's upper generator does not cut the cone: it has no circles on it and
// no points of the line.
void ConeCircles(ShownSphere& s) {
    const Crossings sphereOnGenerator = IntersectLineCircle({DomeAxisX, SpheresCentreY}, s.radius,
                                                            {LeftRimTopX(), LeftRimTopY()}, UpperGeneratorSlope);
    s.meetsCone = sphereOnGenerator.count > 0;
    if (!s.meetsCone) return;
    s.first.top = sphereOnGenerator.b;
    s.second.top = sphereOnGenerator.a;
    s.first.bottomZ = 2 * SpheresCentreY - s.first.top.y;
    s.second.bottomZ = 2 * SpheresCentreY - s.second.top.y;
}

// The lower end of a cone circle in the front view.
Pt CircleBottom(const ShownSphere::ConeCircle& c) { return {c.top.x, c.bottomZ}; }

void FrontalPhase(int k) {
    ShownSphere& s = Spheres[k];
    if (k < 4) {
        s.radius = LargestRadius - SphereSteps[k] * SphereSpacing;
        s.meridianPoint = IntersectCircles({DomeAxisX, SpheresCentreY}, s.radius, {RightArcCentreX, MeridianCentreY},
                                           MeridianRadius)
                              .b;
    } else {
        s.radius = SmallestRadius;
        s.meridianPoint = {P[SmallestTouch].x, P[SmallestTouch].z};
    }
    ConeCircles(s);
    const Pt parallelLeft{s.ParallelLeftX(DomeAxisX), s.meridianPoint.y};
    Select(ThickPen(Teal));
    if (k == 0) {
        ArcAboveBase(s.radius);
    } else {
        d.EllipseOutline({DomeAxisX, SpheresCentreY}, s.radius);
    }
    d.Line(s.meridianPoint, parallelLeft);
    if (s.meetsCone) {
        d.Line(s.first.top, CircleBottom(s.first));
        d.Line(s.second.top, CircleBottom(s.second));
    }
    d.Dots(ThinPen(Teal), ColorBrush(White), {s.meridianPoint, parallelLeft}, 2);
    if (!s.meetsCone) return;
    for (const ShownSphere::ConeCircle* c : {&s.first, &s.second}) {
        d.Dots(ThinPen(Teal), ColorBrush(White), {c->top}, 2);
        d.Dots(ThinPen(Teal), ColorBrush(White), {CircleBottom(*c)}, 2);
    }
}

void PlanPhase(int k) {
    const ShownSphere& s = Spheres[k];
    // The dome's parallel on the sphere, in the plan.
    const double w = std::fabs(s.meridianPoint.x - DomeAxisX);
    const auto circles = CirclesWithPoints(k);
    for (ShownSphere::ConeCircle* c : circles) {
        const double x = c->top.x;
        // The first sphere's point lies one unit below the parallel.
        c->planY = PlanCentreY - ClampedRoot(w * w - (x - DomeAxisX) * (x - DomeAxisX)) + (k == 0 ? 1 : 0);
    }
    Select(EmeraldPen);
    for (const ShownSphere::ConeCircle* c : circles) d.Line(CircleBottom(*c), PlanPoint(*c));
    Select(ThickPen(Teal));
    d.EllipseOutline({DomeAxisX, PlanCentreY}, w);
    for (const ShownSphere::ConeCircle* c : circles) d.Dots(ThinPen(Teal), ColorBrush(White), {CircleBottom(*c)}, 2);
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

void ill10_9::AllMarks(double r, Pen pen, Brush brush) {
    for (int i : OutlinePoints) {
        d.Dots(pen, brush, {{P[i].x, P[i].z}}, r);
        d.Dots(pen, brush, {{P[i].x, PlanCentreY}}, r);
    }
    for (int i : {Visibility1, Visibility2}) {
        if (!VisibilityFound) continue;
        d.Dots(pen, brush, {{P[i].x, P[i].y}}, r);
        d.Dots(pen, brush, {{P[i].x, 2 * PlanCentreY - P[i].y}}, r);
        d.Dots(pen, brush, {{P[i].x, P[i].z}}, r);
    }
    for (int k = 0; k < SpheresDone; ++k) {
        for (const ShownSphere::ConeCircle* c : CirclesWithPoints(k)) {
            d.Dots(pen, brush, {Spheres[k].FrontPoint(*c)}, r);
            d.Dots(pen, brush, {PlanPoint(*c)}, r);
            d.Dots(pen, brush, {PlanMirror(*c)}, r);
        }
    }
}

void Text10_9Page1() { PrintPage(MethodPage); }
void Text10_9Page2() { PrintPage(SpecialPage); }
void Text10_9Page3() { PrintPage(RadiiPage); }

namespace {

void SetUpFigure() {
    RightArcCentreX = 45;
    MeridianCentreY = 275;
    LeftArcCentreX = 450;
    MeridianRadius = 335;
    DomeBaseRadius = (RightArcCentreX - LeftArcCentreX) * 0.5 + MeridianRadius;
    DomeAxisX = RightArcCentreX + MeridianRadius - DomeBaseRadius;
    PlanCentreY = 420;
    ConeLeftX = 30;
    ConeLeftY = 140;
    ConeRightX = 415;
    ConeRightY = 140;
    ConeLeftRadius = 60;
    ConeRightRadius = 90;
    const Crossings domeTop = IntersectCircles({RightArcCentreX, MeridianCentreY}, MeridianRadius,
                                               {LeftArcCentreX, MeridianCentreY}, MeridianRadius);
    DomeTopY = domeTop.b.y;
    MeridianTopSlope = (DomeTopY - MeridianCentreY) / (RightArcCentreX - DomeAxisX);
}

void SolveOutlinePoints() {
    ConeAxisSlope = (ConeRightY - ConeLeftY) / (ConeRightX - ConeLeftX);
    LeftRimDX = 0;
    LeftRimDY = ConeLeftRadius;
    RightRimDX = 0;
    RightRimDY = ConeRightRadius;
    SpheresCentreY = ConeLeftY;
    const double lowerContourSlope = (LeftRimBottomY() - RightRimBottomY()) / (LeftRimBottomX() - RightRimBottomX());
    const double upperContourSlope = (LeftRimTopY() - RightRimTopY()) / (LeftRimTopX() - RightRimTopX());
    PickSide(0, true,
             IntersectLineCircle({LeftArcCentreX, MeridianCentreY}, MeridianRadius,
                                 {LeftRimBottomX(), LeftRimBottomY()}, lowerContourSlope));
    PickSide(1, true,
             IntersectLineCircle({LeftArcCentreX, MeridianCentreY}, MeridianRadius, {LeftRimTopX(), LeftRimTopY()},
                                 upperContourSlope));
    PickSide(2, false,
             IntersectLineCircle({RightArcCentreX, MeridianCentreY}, MeridianRadius,
                                 {LeftRimBottomX(), LeftRimBottomY()}, lowerContourSlope));
    PickSide(3, false,
             IntersectLineCircle({RightArcCentreX, MeridianCentreY}, MeridianRadius, {LeftRimTopX(), LeftRimTopY()},
                                 upperContourSlope));
    const double farContourSlope = (ConeRightRadius - ConeLeftRadius) / (ConeLeftX - ConeRightX);
    const Crossings farContourOnBase = IntersectLineCircle({DomeAxisX, PlanCentreY}, DomeBaseRadius,
                                                           {ConeLeftX, PlanCentreY - ConeLeftRadius}, farContourSlope);
    BaseCrossed = farContourOnBase.count > 0;
    BaseUnderCone = PlanCentreY - ConeLeftRadius + (DomeAxisX - ConeLeftX) * farContourSlope < PlanCentreY;
    SlopeE = SlopeF = 0;
    if (BaseCrossed) {
        d.Set(PlanCross1, farContourOnBase.a);
        d.Set(PlanCross2, farContourOnBase.b);
        SlopeE = (P[PlanCross1].y - PlanCentreY) / (P[PlanCross1].x - DomeAxisX);
        SlopeF = (P[PlanCross2].y - PlanCentreY) / (P[PlanCross2].x - DomeAxisX);
    }
    SlopeC = (P[OutlineC].z - MeridianCentreY) / (P[OutlineC].x - RightArcCentreX);
    SlopeD = (P[OutlineD].z - MeridianCentreY) / (P[OutlineD].x - RightArcCentreX);
    SlopeA = (P[OutlineA].z - MeridianCentreY) / (P[OutlineA].x - LeftArcCentreX);
    SlopeB = (P[OutlineB].z - MeridianCentreY) / (P[OutlineB].x - LeftArcCentreX);
}

}  // namespace

void ill10_9::DrawFigure(int mode) {
    const double farLY = PlanCentreY - ConeLeftRadius, farRY = PlanCentreY - ConeRightRadius;
    const double nearLY = PlanCentreY + ConeLeftRadius, nearRY = PlanCentreY + ConeRightRadius;
    Select(AxisPen);
    d.Line(Pt{ConeLeftX, ConeLeftY}, Pt{ConeRightX, (ConeRightX - ConeLeftX) * ConeAxisSlope + ConeLeftY});
    d.Line(Pt{ConeLeftX - 5, PlanCentreY}, Pt{ConeRightX + 5, PlanCentreY});
    d.Line(Pt{DomeAxisX, DomeTopY - 2}, Pt{DomeAxisX, MeridianCentreY});
    d.Line(Pt{DomeAxisX, PlanCentreY - DomeBaseRadius}, Pt{DomeAxisX, PlanCentreY + DomeBaseRadius});
    if (mode > 0) {
        Select(DashedPen(Blue));
        if (BaseCrossed) {
            BaseCircleArc(SlopeE, -SlopeE, 3);
            BaseCircleArc(-SlopeF, SlopeF, 0);
        } else if (BaseUnderCone) {
            d.EllipseOutline({DomeAxisX, PlanCentreY}, DomeBaseRadius);
        }
        LeftMeridianArc(SlopeB, SlopeA, 3);
        RightMeridianArc(SlopeC, SlopeD, 0);
        d.Line(Pt{P[OutlineB].x, P[OutlineB].z}, Pt{P[OutlineD].x, P[OutlineD].z});
        d.Line(Pt{P[OutlineA].x, P[OutlineA].z}, Pt{P[OutlineC].x, P[OutlineC].z});
        if (mode == 2 && VisibilityFound) {
            d.Line(Pt{P[Visibility2].x, P[Visibility2].y}, Pt{P[Visibility1].x, P[Visibility1].y});
            d.Line(Pt{P[Visibility2].x, 2 * PlanCentreY - P[Visibility2].y},
                   Pt{P[Visibility1].x, 2 * PlanCentreY - P[Visibility1].y});
        }
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{DomeAxisX, PlanCentreY}, {DomeAxisX, SpheresCentreY}}, 2);
    Select(ThickPen(DarkBlue));
    if (mode > 0) {
        LeftMeridianArc(MeridianTopSlope, SlopeB, 3);
        LeftMeridianArc(SlopeA, 0, 3);
        RightMeridianArc(0, SlopeC, 0);
        RightMeridianArc(SlopeD, -MeridianTopSlope, 0);
        if (BaseCrossed) {
            BaseCircleArc(SlopeF, SlopeE, 1);
            BaseCircleArc(-SlopeE, -SlopeF, 2);
        } else if (!BaseUnderCone) {
            d.EllipseOutline({DomeAxisX, PlanCentreY}, DomeBaseRadius);
        }
        d.Line(Pt{LeftRimTopX(), LeftRimTopY()}, Pt{P[OutlineB].x, P[OutlineB].z});
        d.Line(Pt{P[OutlineD].x, P[OutlineD].z}, Pt{RightRimTopX(), RightRimTopY()});
        d.Line(Pt{LeftRimBottomX(), LeftRimBottomY()}, Pt{P[OutlineA].x, P[OutlineA].z});
        d.Line(Pt{P[OutlineC].x, P[OutlineC].z}, Pt{RightRimBottomX(), RightRimBottomY()});
    }
    d.Line(Pt{LeftRimTopX(), LeftRimTopY()}, Pt{LeftRimBottomX(), LeftRimBottomY()});
    d.Line(Pt{RightRimTopX(), RightRimTopY()}, Pt{RightRimBottomX(), RightRimBottomY()});
    if (mode == 0) {
        d.Line(Pt{LeftRimTopX(), LeftRimTopY()}, Pt{RightRimTopX(), RightRimTopY()});
        d.Line(Pt{LeftRimBottomX(), LeftRimBottomY()}, Pt{RightRimBottomX(), RightRimBottomY()});
        d.EllipseOutline({DomeAxisX, PlanCentreY}, DomeBaseRadius);
        RightMeridianArc(0, -MeridianTopSlope, 0);
        LeftMeridianArc(MeridianTopSlope, 0, 3);
    }
    d.Line(Pt{ConeLeftX, farLY}, Pt{ConeLeftX, nearLY});
    d.Line(Pt{ConeRightX, farRY}, Pt{ConeRightX, nearRY});
    d.Line(Pt{RightArcCentreX + MeridianRadius, MeridianCentreY}, Pt{LeftArcCentreX - MeridianRadius, MeridianCentreY});
    if (mode < 2 || !VisibilityFound) {
        d.Line(Pt{ConeLeftX, farLY}, Pt{ConeRightX, farRY});
        d.Line(Pt{ConeLeftX, nearLY}, Pt{ConeRightX, nearRY});
    } else {
        d.Line(Pt{ConeLeftX, farLY}, Pt{P[Visibility1].x, P[Visibility1].y});
        d.Line(Pt{P[Visibility2].x, P[Visibility2].y}, Pt{ConeRightX, farRY});
        d.Line(Pt{ConeLeftX, nearLY}, Pt{P[Visibility1].x, 2 * PlanCentreY - P[Visibility1].y});
        d.Line(Pt{P[Visibility2].x, 2 * PlanCentreY - P[Visibility2].y}, Pt{ConeRightX, nearRY});
    }
}

namespace {

void GivenDomeAndCone() {
    SetCaption("10.9  Метод  концентрических  сфер");
    SpheresDone = 0;
    VisibilityFound = false;
    for (ShownSphere& s : Spheres) s.meetsCone = false;
    SetUpFigure();
    SolveOutlinePoints();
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
        d.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, PlanCentreY});
        Select(ThinPen(Red));
        d.Dots({{P[i].x, P[i].z}}, 2);
        d.Dots({{P[i].x, PlanCentreY}}, 3);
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
    const Crossings parallelAtAxis = IntersectLineCircle({RightArcCentreX, MeridianCentreY}, MeridianRadius,
                                                         {DomeAxisX, SpheresCentreY}, 0);
    AxisLevelParallelRadius = std::fabs(parallelAtAxis.b.x - DomeAxisX);
    UpperGeneratorSlope = (LeftRimTopY() - RightRimTopY()) / (LeftRimTopX() - RightRimTopX());
    Select(ThickPen(Teal));
    d.Line(Pt{ConeLeftX, SpheresCentreY}, Pt{ConeRightX, SpheresCentreY});
}

void ParallelAndConePlan() {
    d.EllipseOutline({DomeAxisX, PlanCentreY}, AxisLevelParallelRadius);
    d.Line(Pt{ConeLeftX, PlanCentreY - ConeLeftRadius}, Pt{ConeLeftX, PlanCentreY + ConeLeftRadius});
    d.Line(Pt{ConeRightX, PlanCentreY - ConeRightRadius}, Pt{ConeRightX, PlanCentreY + ConeRightRadius});
    d.Line(Pt{ConeLeftX, PlanCentreY - ConeLeftRadius}, Pt{ConeRightX, PlanCentreY - ConeRightRadius});
    d.Line(Pt{ConeLeftX, PlanCentreY + ConeLeftRadius}, Pt{ConeRightX, PlanCentreY + ConeRightRadius});
}

void VisibilityPointsFront() {
    const Crossings contourOnParallel = IntersectLineCircle({DomeAxisX, PlanCentreY}, AxisLevelParallelRadius,
                                                            {ConeLeftX, PlanCentreY - ConeLeftRadius},
                                                            UpperGeneratorSlope);
    VisibilityFound = contourOnParallel.count > 0;
    if (VisibilityFound) {
        d.Set(Visibility1, contourOnParallel.a);
        d.Set(Visibility2, contourOnParallel.b);
        P[Visibility1].z = P[Visibility2].z = SpheresCentreY;
    }
    VisibilityMarks(3, false);
}

void VisibilityPointsPlan() {
    if (!VisibilityFound) return;
    Select(ThinPen(DarkGreen));
    d.Line(Pt{P[Visibility1].x, P[Visibility1].y}, Pt{P[Visibility1].x, SpheresCentreY});
    d.Line(Pt{P[Visibility2].x, P[Visibility2].y}, Pt{P[Visibility2].x, SpheresCentreY});
    VisibilityMarks(3, true);
}

void KeyPointsClean() {
    ClearScreen();
    DrawFigure(2);
    AllMarks(2, ThinPen(Red), ColorBrush(Red));
    FrontPointLabels();
    Text10_9Page2();
    Text10_9Page3();
}

void RangeOfRadii() {
    const double centreLineSlope = (SpheresCentreY - MeridianCentreY) / (DomeAxisX - RightArcCentreX);
    const Crossings meridianOnCentreLine = PointsAlong({RightArcCentreX, MeridianCentreY}, centreLineSlope,
                                                       MeridianRadius);
    P[SmallestTouch].x = meridianOnCentreLine.b.x;
    P[SmallestTouch].z = meridianOnCentreLine.b.y;
    LargestRadius = std::hypot(P[OutlineC].x - DomeAxisX, P[OutlineC].z - SpheresCentreY);
    SmallestRadius = std::hypot(P[SmallestTouch].x - DomeAxisX, P[SmallestTouch].z - SpheresCentreY);
    SphereSpacing = (LargestRadius - SmallestRadius) * 0.12;
    Select(ThickPen(Magenta));
    d.Line(Pt{DomeAxisX, SpheresCentreY}, Pt{P[OutlineC].x, P[OutlineC].z});
    d.Line(Pt{DomeAxisX, SpheresCentreY}, Pt{P[SmallestTouch].x, P[SmallestTouch].z});
    Select(ThinPen(Magenta));
    Select(ColorBrush(Magenta));
    ArcAboveBase(LargestRadius);
    d.EllipseOutline({DomeAxisX, SpheresCentreY}, SmallestRadius);
    d.Dots({{DomeAxisX, SpheresCentreY}}, 3);
    d.RedDot(Pt{P[OutlineC].x, P[OutlineC].z}, 2);
    SelectTextColour(MagentaText);
    LabelFont(20, Times, Italic);
    d.Label({DomeAxisX, SpheresCentreY}, -25, 2, "O''");
    d.Label({P[SmallestTouch].x, P[SmallestTouch].z}, -63, 3, "R");
    d.Label({P[OutlineC].x, P[OutlineC].z}, -42, -47, "R");
    ReleaseFont();
    LabelFont(14, Times, Italic);
    d.Label({P[SmallestTouch].x, P[SmallestTouch].z}, -51, 12, "min");
    d.Label({P[OutlineC].x, P[OutlineC].z}, -30, -38, "max");
    ReleaseFont();
}

void SpheresRedrawn() {
    RedrawSpheres(true);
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
    if (phase == 0) {
        FrontalPhase(k);
        if (k == 0 && Spheres[0].meetsCone) d.RedDot(Spheres[0].FrontPoint(Spheres[0].first), 3);
    } else if (phase == 1) {
        FrontSphereMarks(k, 3);
    } else if (phase == 2) {
        PlanPhase(k);
    } else {
        SpheresDone = k + 1;
        RedrawSpheres(k < 4);
        Text10_9Page1();
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenDomeAndCone, OutlinePointsFront, OutlinePointsPlan, OutlineLinksErased, ParallelThroughAxesCrossing, ParallelAndConePlan,
    VisibilityPointsFront, VisibilityPointsPlan, KeyPointsClean, RangeOfRadii, SpheresRedrawn, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    LineOfIntersection, LineOfIntersection
};
// clang-format on

}  // namespace

void Illustration10_9() { RunStep(Steps); }
