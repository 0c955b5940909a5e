// Illustration 10.10: the method of eccentric spheres.  The line of
// intersection of a cone with a vertical axis and a quarter torus whose axis
// is perpendicular to the frontal plane, in the frontal view alone: each
// normal section of the tube, seen edge-on as a segment, lies on a sphere
// centred on the cone's axis; the sphere cuts the cone in parallels, and
// where a parallel crosses the section lies a point of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The cone's base line in the frontal view (design y), where the torus's
// centre lies too; the cone's axis, its height (the apex S'' that high
// above the base) and its base radius, which give the slope of its right
// generator; the torus's centre O'' (its x) and the radii of its inner and
// outer circles.
constexpr double BaseLineY = 500;
constexpr double AxisX = 245, ConeHeight = 420, ConeBaseRadius = 220;
constexpr double GeneratorSlope = ConeHeight / ConeBaseRadius;
constexpr double TorusCentreX = 515;
constexpr double TorusInnerRadius = 85, TorusOuterRadius = 380;
constexpr double TorusAxialRadius = (TorusOuterRadius + TorusInnerRadius) / 2;
// The spheres: eight, six presses each; the guide point steps from A along
// the outer circle by this share of the arc from A to the ray through B,
// half as far for the last sphere.
constexpr int Spheres = 8;
constexpr int HalfStepSphere = Spheres - 1;  // the last
constexpr double GuideShare = 0.15;
// The ground line runs to GroundRight; the cone's axis is drawn from
// AxisTop to AxisBottom.
constexpr double GroundRight = 525, AxisTop = 73, AxisBottom = 540;

enum : int { Apex, TorusCentre, PointCount };
PointTable<PointCount> P = {{AxisX, 0, BaseLineY - ConeHeight}, {TorusCentreX, BaseLineY, 0}};
const View d(DesignUnits, P, Projection::Plan);
// The branches' marks stand centred on their points as drawn.
const View marks(CentredMarks);

// ---------------------------------------------------------- construction
// One sphere: the normal section of the tube through the guide point (its
// slope from O'', its ends on the outer and inner circles, its middle), the
// sphere centred on the cone's axis through the section's ends (its centre's
// y and radius), and the two parallels it cuts from the cone (their right
// ends, x and height).
struct Sphere {
    double sectionSlope;
    Pt sectionOuter, sectionInner, sectionMid;
    double centreY, radius;
    Pt parallel1, parallel2;
};
struct Construction {
    // Where the cone's right generator meets the torus's outer circle (A)
    // and its inner circle (B).
    Pt pointA, pointB;
    std::array<Sphere, Spheres> spheres;
    // The line's branches, and how many points each held after each sphere.
    eccentric_spheres::Branches branches;
    std::array<int, Spheres> found1, found2;
};

Pt TorusCentreFront() { return {P[TorusCentre].x, P[TorusCentre].y}; }
Pt ApexFront() { return {P[Apex].x, P[Apex].z}; }

Construction Construct() {
    Construction f{};
    const Pt o = TorusCentreFront();
    f.pointA = LineMeetsCircle(o, TorusOuterRadius, ApexFront(), GeneratorSlope).a;
    f.pointB = LineMeetsCircle(o, TorusInnerRadius, ApexFront(), GeneratorSlope).a;
    const Crossings outerBCrossings = PointsAlong(o, Slope(o, f.pointB), TorusOuterRadius);
    Pt guideStep = GuideShare * (f.pointA - outerBCrossings.a);
    Pt guide = f.pointA;
    eccentric_spheres::Branches& b = f.branches;
    for (int s = 0; s < Spheres; ++s) {
        Sphere& q = f.spheres[s];
        if (s == HalfStepSphere) guideStep = guideStep / 2;
        guide = guide - guideStep;
        q.sectionSlope = Slope(o, guide);
        q.sectionOuter = PointsAlong(o, q.sectionSlope, TorusOuterRadius).a;
        q.sectionInner = PointsAlong(o, q.sectionSlope, TorusInnerRadius).a;
        q.sectionMid = Midpoint(q.sectionOuter, q.sectionInner);
        // The sphere's centre: where the section's perpendicular through its
        // middle meets the cone's axis.
        q.centreY = q.sectionMid.y - (AxisX - q.sectionMid.x) / q.sectionSlope;
        q.radius = std::hypot(q.sectionOuter.x - AxisX, q.sectionOuter.y - q.centreY);
        const Crossings parallels = LineMeetsCircle({AxisX, q.centreY}, q.radius, ApexFront(), GeneratorSlope);
        q.parallel1 = parallels.a;
        q.parallel2 = parallels.b;
        // Where the section crosses each parallel, if within the section.
        const Pt e = q.sectionOuter, i = q.sectionInner;
        const Pt on1 = PointAtY(e, q.sectionSlope, q.parallel1.y), on2 = PointAtY(e, q.sectionSlope, q.parallel2.y);
        if (PointWithinSegmentBox(e, i, on1)) b.one[b.count1++] = on1;
        if (PointWithinSegmentBox(e, i, on2)) b.two[b.count2++] = on2;
        f.found1[s] = b.count1;
        f.found2[s] = b.count2;
    }
    return f;
}
const Construction Built = Construct();

// ------------------------------------------------------------- drawing
void DrawFigure();

// An arc of the torus of radius r about O'', counterclockwise from the
// direction of (qx, qy) to that of (ex, ey).
void TorusArc(double r, double qx, double qy, double ex, double ey) {
    d.Arc(d.Stored(TorusCentre), r, r, {qx, qy}, {ex, ey});
}
double StartX(double r) { return P[TorusCentre].x - r / 4; }
double StartY(double r) { return P[TorusCentre].y - r * std::sqrt(3.0) / 2; }
void TorusArcTo(double r, double ex, double ey) { TorusArc(r, StartX(r), StartY(r), ex, ey); }
void TorusArcToEnd(double r) { TorusArcTo(r, P[TorusCentre].x - r, P[TorusCentre].y); }

void TorusAxisLines() {
    Select(AxisPen);
    d.Line(Pt{AxisX, AxisTop}, Pt{AxisX, AxisBottom});
    TorusArcToEnd(TorusAxialRadius);
}

void Rays() {
    Select(ThickPen(Magenta));
    d.Line(TorusCentreFront(), Built.pointA);
    d.Line(TorusCentreFront(), Built.pointB);
}

// The marks of the first count1 and count2 points of the branches.
void BranchMarks(int count1, int count2) {
    for (int i = 0; i < count1; ++i) marks.Dot(Built.branches.one[i], 3);
    for (int i = 0; i < count2; ++i) marks.Dot(Built.branches.two[i], 3);
}
void AllBranchMarks() { BranchMarks(Built.branches.count1, Built.branches.count2); }

// A'', the points of branch 1, those of branch 2 back to the first, B''.
void IntersectionLine() {
    const eccentric_spheres::Branches& b = Built.branches;
    d.Line(Built.pointA, b.one[0]);
    for (int i = 1; i < b.count1; ++i) d.PathTo(b.one[i]);
    for (int i = b.count2 - 1; i >= 0; --i) d.PathTo(b.two[i]);
    d.PathTo(Built.pointB);
}
void LineMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    AllBranchMarks();
    d.Dots({Built.pointA}, 3);
    d.Dots({Built.pointB}, 3);
}

void LabelS() { d.Label(ApexFront(), -15, -20, "S''"); }
void LabelA() { d.Label(Built.pointA, 1, -28, "A''"); }
void LabelB(double dx, double dy) { d.Label(Built.pointB, dx, dy, "B''"); }
void LabelOfCentreO() { d.Label(TorusCentreFront(), -5, 3, "O''"); }

// The six presses of a sphere, the spheres in turn (EachSphere): its
// section, its centre, the sphere, its parallels, the points of the line,
// and the clean picture so far.
int SphereInHand() { return StepRepeat(); }
void SphereSection() {
    const Sphere& q = Built.spheres[SphereInHand()];
    d.Line(ThinPen(DarkGreen), TorusCentreFront(), q.sectionOuter);
    d.Line(ThickPen(Teal), q.sectionOuter, q.sectionInner);
    d.Dots(ThinPen(Teal), ColorBrush(White), {q.sectionOuter}, 3);
    d.Dots({q.sectionInner}, 3);
    Select(ThinPen(Red));
    d.Dots({TorusCentreFront()}, 3);
}
void SphereCentre() {
    const Sphere& q = Built.spheres[SphereInHand()];
    d.Line(ThickPen(Green), q.sectionMid, Pt{AxisX, q.centreY});
    Select(ThinPen(Red));
    d.Dots({{AxisX, q.centreY}}, 3);
    Select(ThinPen(Teal));
    d.Dots({q.sectionMid}, 3);
    LabelFont(20, Times, Italic);
    d.Label({AxisX, q.centreY}, -30, -6, "O''");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    d.Label({AxisX, q.centreY}, -17, 4, "1");
    ReleaseFont();
}
void SphereItself() {
    const Sphere& q = Built.spheres[SphereInHand()];
    Select(ThickPen(Teal));
    d.Ellipse({AxisX, q.centreY}, q.radius, q.radius);
    Select(ThinPen(Teal));
    d.Dots({q.sectionOuter}, 3);
    d.Dots({q.sectionInner}, 3);
}
void SphereParallels() {
    const Sphere& q = Built.spheres[SphereInHand()];
    // Each parallel from its right end to its mirror image across the
    // axis.
    const Pt left1 = MirrorInUpright(q.parallel1, AxisX), left2 = MirrorInUpright(q.parallel2, AxisX);
    Select(ThickPen(Teal));
    d.Line(q.parallel1, left1);
    d.Line(q.parallel2, left2);
    Select(ThinPen(Teal));
    d.Dots({q.parallel1}, 3);
    d.Dots({left1}, 3);
    d.Dots({q.parallel2}, 3);
    d.Dots({left2}, 3);
}
void SpherePointsOfLine() {
    const int s = SphereInHand();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BranchMarks(Built.found1[s], Built.found2[s]);
}
void SphereCleanPicture() {
    const int s = SphereInHand();
    ClearScreen();
    DrawFigure();
    Rays();
    d.Dots(ThinPen(Red), ColorBrush(Red), {Built.pointA}, 3);
    d.Dots({Built.pointB}, 3);
    d.Dots({TorusCentreFront()}, 3);
    BranchMarks(Built.found1[s], Built.found2[s]);
    LabelFont(20, Times, Italic);
    LabelS();
    LabelOfCentreO();
    LabelA();
    LabelB(-30, -2);
    ReleaseFont();
    Text10_10Page1();
}

const TextLine PageLines[] = {
    {450, 42, "Чтобы найти  линию пересечения  поверх-"},
    {420, 62, "ности  вращения  с  трубчатой  поверхно-"},
    {420, 82, "стью,  можно  применить  способ  эксцент-"},
    {420, 102, "рических  сфер,  если  поверхности  име-"},
    {420, 122, "ют  общую  плоскость  симметрии."},
    {450, 142, "Положение  центра  сферы-посредника  на"},
    {420, 162, "оси  поверхности  вращения  выбирают  так,"},
    {420, 182, "чтобы  и  трубчатая  поверхность  пересе-"},
    {420, 202, "калась  этой  сферой  по  окружности.  Для"},
    {420, 222, "этого  используют  нормальные  сечения"},
    {420, 242, "трубчатой  поверхности."},
};
const PageDescription Page = {.height = PageBody,
                              .colour = BlackText,
                              .lines = PageLines,
                              .title = {475, 15, "Способ эксцентрических сфер", 24, BlueText},
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.10", Page);

}  // namespace

void Text10_10Page1() { PrintPage(Page); }

namespace {

void DrawFigure() {
    d.Line(ThinPen(Black), Pt{0, BaseLineY}, Pt{GroundRight, BaseLineY});
    Select(ThickPen(DarkBlue));
    TorusArcToEnd(TorusInnerRadius);
    TorusArcToEnd(TorusOuterRadius);
    d.Path({ApexFront(), Pt{AxisX - ConeBaseRadius, BaseLineY}, Pt{AxisX + ConeBaseRadius, BaseLineY}, ApexFront()});
    TorusAxisLines();
}

void GivenConeAndTorus() {
    SetCaption("10.10  Способ  эксцентрических  сфер");
    DrawFigure();
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    LabelS();
    ReleaseFont();
    Text10_10Page1();
}

void PointsAAndB() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {Built.pointA}, 3);
    d.Dots({Built.pointB}, 3);
    LabelFont(20, Times, Italic);
    LabelA();
    LabelB(-30, -2);
    ReleaseFont();
}

void RaysFromO() {
    Rays();
    Select(ThinPen(Red));
    d.Dots({Built.pointA}, 3);
    d.Dots({Built.pointB}, 3);
    Select(ColorBrush(White));
    d.Dots({TorusCentreFront()}, 3);
    LabelFont(20, Times, Italic);
    LabelOfCentreO();
    ReleaseFont();
}

void LineOfIntersection() {
    Select(ThickPen(DarkBlue));
    IntersectionLine();
    LineMarks();
}

void CleanResult() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    TorusArcTo(TorusInnerRadius, Built.pointB.x, Built.pointB.y);
    TorusArcTo(TorusOuterRadius, Built.pointA.x, Built.pointA.y);
    d.Line(ApexFront(), Built.pointA);
    d.Path({Built.pointB, Pt{AxisX + ConeBaseRadius, BaseLineY}, Pt{AxisX - ConeBaseRadius, BaseLineY}, ApexFront()});
    Select(DashedPen(Blue));
    d.Line(Built.pointA, Built.pointB);
    TorusArc(TorusInnerRadius, Built.pointB.x, Built.pointB.y, P[TorusCentre].x - TorusInnerRadius, P[TorusCentre].y);
    TorusArc(TorusOuterRadius, Built.pointA.x, Built.pointA.y, P[TorusCentre].x - TorusOuterRadius, P[TorusCentre].y);
    TorusAxisLines();
    Select(ThickPen(DarkBlue));
    IntersectionLine();
    LineMarks();
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    LabelS();
    LabelA();
    LabelB(9, -9);
    ReleaseFont();
    Text10_10Page1();
}

constexpr StepRoutine Opening[] = {GivenConeAndTorus, PointsAAndB, RaysFromO};
constexpr StepRoutine EachSphere[] = {SphereSection,   SphereCentre,       SphereItself,
                                      SphereParallels, SpherePointsOfLine, SphereCleanPicture};
constexpr StepRoutine Closing[] = {LineOfIntersection, CleanResult};
constexpr auto Steps = StepsWithRepeatedGroup<Spheres>(Opening, EachSphere, Closing);

}  // namespace

void Illustration10_10() { RunStep(Steps); }

const eccentric_spheres::Branches& eccentric_spheres::LineBranches() { return Built.branches; }
