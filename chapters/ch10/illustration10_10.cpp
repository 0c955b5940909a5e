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

namespace ill10_10 {
CheckedArray<Pt, BranchRoom> Branch1Points, Branch2Points;
}  // namespace ill10_10

using namespace ill10_10;

namespace {

// The cone's base line in the frontal view (design y), where the torus's
// centre lies too.
constexpr double BaseLineY = 500;

// The drawing's points: the cone's apex S'' (X, Z); the torus's centre O''
// (X, Y); the two parallels the sphere shown last cuts from the cone, at the
// heights Z, with their right ends X and left ends Y; the points where the
// section meets them.
enum : int { Apex, TorusCentre, Parallel1, Parallel2, Point1, Point2, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The branches' marks stand about the whole device pixels of their points.
const View OnPixels(DesignUnitsOnPixels);

void DrawFigure();

// The quarter torus about O'': its inner and outer circles and its axial
// circle; the cone's right generator, and where it meets the torus's outer
// circle (A) and inner circle (B).
double TorusInnerRadius = 0, TorusOuterRadius = 0, TorusAxialRadius = 0;
double GeneratorSlope = 0;
Pt PointA{}, PointB{};
// The normal sections of the tube: a guide point steps from A along the
// outer circle towards B; the section through it (its slope from O'', its
// ends on the outer and inner circles, its middle), and the sphere centred
// on the cone's axis through the section's ends.
Pt Guide{}, GuideStep{};
double SectionSlope = 0;
Pt SectionOuter{}, SectionInner{};
Pt SectionMid{};
double SphereCentreY = 0, SphereRadius = 0;

constexpr double AxisX = 245;  // the cone's axis

int Branch1Count = 0, Branch2Count = 0;  // the number of points of each branch
int Phase = 2;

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
    d.Line(Pt{AxisX, 73}, Pt{AxisX, 540});
    TorusArcToEnd(TorusAxialRadius);
}

void Rays() {
    Select(ThickPen(Magenta));
    d.Line(Pt{P[TorusCentre].x, P[TorusCentre].y}, PointA);
    d.Line(Pt{P[TorusCentre].x, P[TorusCentre].y}, PointB);
}

void BranchMarks() {
    for (int i = 0; i < Branch1Count; ++i) OnPixels.Dot(Branch1Points[i], 3);
    for (int i = 0; i < Branch2Count; ++i) OnPixels.Dot(Branch2Points[i], 3);
}

// A'', the points of branch 1, those of branch 2 back to the first, B''.
void IntersectionLine() {
    d.Line(PointA, Branch1Points[0]);
    for (int i = 1; i < Branch1Count; ++i) d.PathTo(Branch1Points[i]);
    for (int i = Branch2Count - 1; i >= 0; --i) d.PathTo(Branch2Points[i]);
    d.PathTo(PointB);
}
void LineMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    BranchMarks();
    d.Dots({PointA}, 3);
    d.Dots({PointB}, 3);
}

void LabelS() { d.Label({P[Apex].x, P[Apex].z}, -15, -20, "S''"); }
void LabelA() { d.Label(PointA, 1, -28, "A''"); }
void LabelB(double dx, double dy) { d.Label(PointB, dx, dy, "B''"); }
void LabelOfCentreO() { d.Label({P[TorusCentre].x, P[TorusCentre].y}, -5, 3, "O''"); }

void Append(CheckedArray<Pt, BranchRoom>& branch, int& count, double x, double y) {
    branch[count] = {x, y};
    ++count;
}

void SpherePhase(int phase) {
    switch (phase) {
    case 3: {
        Guide = Guide - GuideStep;
        SectionSlope = (Guide.y - P[TorusCentre].y) / (Guide.x - P[TorusCentre].x);
        const Crossings sectionOuterCrossings = PointsAlong({P[TorusCentre].x, P[TorusCentre].y}, SectionSlope,
                                                            TorusOuterRadius);
        SectionOuter = sectionOuterCrossings.a;
        const Crossings sectionInnerCrossings = PointsAlong({P[TorusCentre].x, P[TorusCentre].y}, SectionSlope,
                                                            TorusInnerRadius);
        SectionInner = sectionInnerCrossings.a;
        Select(ThinPen(DarkGreen));
        d.Line(Pt{P[TorusCentre].x, P[TorusCentre].y}, SectionOuter);
        Select(ThickPen(Teal));
        d.Line(SectionOuter, SectionInner);
        Select(ThinPen(Teal));
        Select(ColorBrush(White));
        d.Dots({SectionOuter}, 3);
        d.Dots({SectionInner}, 3);
        Select(ThinPen(Red));
        d.Dots({{P[TorusCentre].x, P[TorusCentre].y}}, 3);
        break;
    }
    case 4:
        SectionMid = Midpoint(SectionOuter, SectionInner);
        SphereCentreY = SectionMid.y - (AxisX - SectionMid.x) / SectionSlope;
        Select(ThickPen(Green));
        d.Line(SectionMid, Pt{AxisX, SphereCentreY});
        Select(ThinPen(Red));
        d.Dots({{AxisX, SphereCentreY}}, 3);
        Select(ThinPen(Teal));
        d.Dots({SectionMid}, 3);
        LabelFont(20, Times, Italic);
        d.Label({AxisX, SphereCentreY}, -30, -6, "O''");
        ReleaseFont();
        LabelFont(14, Times, Regular);
        d.Label({AxisX, SphereCentreY}, -17, 4, "1");
        ReleaseFont();
        break;
    case 5:
        SphereRadius = std::hypot(SectionOuter.x - AxisX, SectionOuter.y - SphereCentreY);
        Select(ThickPen(Teal));
        d.EllipseOutline({AxisX, SphereCentreY}, SphereRadius, SphereRadius);
        Select(ThinPen(Teal));
        d.Dots({SectionOuter}, 3);
        d.Dots({SectionInner}, 3);
        break;
    case 6: {
        const Crossings parallel1And2 = IntersectLineCircle({AxisX, SphereCentreY}, SphereRadius,
                                                            {P[Apex].x, P[Apex].z}, GeneratorSlope);
        P[Parallel1].x = parallel1And2.a.x;
        P[Parallel1].z = parallel1And2.a.y;
        P[Parallel2].x = parallel1And2.b.x;
        P[Parallel2].z = parallel1And2.b.y;
        P[Parallel1].y = 2 * AxisX - P[Parallel1].x;
        P[Parallel2].y = 2 * AxisX - P[Parallel2].x;
        Select(ThickPen(Teal));
        d.Line(Pt{P[Parallel1].x, P[Parallel1].z}, Pt{P[Parallel1].y, P[Parallel1].z});
        d.Line(Pt{P[Parallel2].x, P[Parallel2].z}, Pt{P[Parallel2].y, P[Parallel2].z});
        Select(ThinPen(Teal));
        d.Dots({{P[Parallel1].x, P[Parallel1].z}}, 3);
        d.Dots({{P[Parallel1].y, P[Parallel1].z}}, 3);
        d.Dots({{P[Parallel2].x, P[Parallel2].z}}, 3);
        d.Dots({{P[Parallel2].y, P[Parallel2].z}}, 3);
        break;
    }
    case 7:
        P[Point1].x = SectionOuter.x + (P[Parallel1].z - SectionOuter.y) / SectionSlope;
        P[Point2].x = SectionOuter.x + (P[Parallel2].z - SectionOuter.y) / SectionSlope;
        if (PointWithinSegmentBox(SectionOuter.x, SectionOuter.y, SectionInner.x, SectionInner.y, P[Point1].x,
                                  P[Parallel1].z))
            Append(Branch1Points, Branch1Count, P[Point1].x, P[Parallel1].z);
        if (PointWithinSegmentBox(SectionOuter.x, SectionOuter.y, SectionInner.x, SectionInner.y, P[Point2].x,
                                  P[Parallel2].z))
            Append(Branch2Points, Branch2Count, P[Point2].x, P[Parallel2].z);
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        BranchMarks();
        break;
    default:
        ClearScreen();
        DrawFigure();
        Rays();
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        d.Dots({PointA}, 3);
        d.Dots({PointB}, 3);
        d.Dots({{P[TorusCentre].x, P[TorusCentre].y}}, 3);
        BranchMarks();
        LabelFont(20, Times, Italic);
        LabelS();
        LabelOfCentreO();
        LabelA();
        LabelB(-30, -2);
        ReleaseFont();
        Text10_10Page1();
        break;
    }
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
    Select(ThinPen(Black));
    d.Line(Pt{0, BaseLineY}, Pt{525, BaseLineY});
    Select(ThickPen(DarkBlue));
    TorusArcToEnd(TorusInnerRadius);
    TorusArcToEnd(TorusOuterRadius);
    d.Path({Pt{P[Apex].x, P[Apex].z}, Pt{25, BaseLineY}, Pt{465, BaseLineY}, Pt{P[Apex].x, P[Apex].z}});
    TorusAxisLines();
}

void GivenConeAndTorus() {
    SetCaption("10.10  Способ  эксцентрических  сфер");
    P[Apex].x = AxisX;
    P[Apex].z = BaseLineY - 420;
    d.Set(TorusCentre, 515, BaseLineY);
    TorusInnerRadius = 85;
    TorusOuterRadius = 380;
    TorusAxialRadius = (TorusOuterRadius + TorusInnerRadius) / 2;
    Branch1Count = 0;
    Branch2Count = 0;
    Phase = 2;
    DrawFigure();
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    LabelS();
    ReleaseFont();
    Text10_10Page1();
}

void PointsAAndB() {
    GeneratorSlope = (500.0 - 80) / 220;
    const Crossings pointACrossings = IntersectLineCircle({P[TorusCentre].x, P[TorusCentre].y}, TorusOuterRadius,
                                                          {P[Apex].x, P[Apex].z}, GeneratorSlope);
    PointA = pointACrossings.a;
    const Crossings pointBCrossings = IntersectLineCircle({P[TorusCentre].x, P[TorusCentre].y}, TorusInnerRadius,
                                                          {P[Apex].x, P[Apex].z}, GeneratorSlope);
    PointB = pointBCrossings.a;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({PointA}, 3);
    d.Dots({PointB}, 3);
    LabelFont(20, Times, Italic);
    LabelA();
    LabelB(-30, -2);
    ReleaseFont();
}

void RaysFromO() {
    const Crossings outerBCrossings = PointsAlong({P[TorusCentre].x, P[TorusCentre].y},
                                                  (PointB.y - P[TorusCentre].y) / (PointB.x - P[TorusCentre].x),
                                                  TorusOuterRadius);
    const double outerBX = outerBCrossings.a.x;
    const double outerBY = outerBCrossings.a.y;
    GuideStep.x = 0.15 * (PointA.x - outerBX);
    GuideStep.y = 0.15 * (PointA.y - outerBY);
    Guide = PointA;
    Branch1Count = 0;
    Branch2Count = 0;
    Phase = 2;
    Rays();
    Select(ThinPen(Red));
    d.Dots({PointA}, 3);
    d.Dots({PointB}, 3);
    Select(ColorBrush(White));
    d.Dots({{P[TorusCentre].x, P[TorusCentre].y}}, 3);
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
    TorusArcTo(TorusInnerRadius, PointB.x, PointB.y);
    TorusArcTo(TorusOuterRadius, PointA.x, PointA.y);
    d.Line(Pt{P[Apex].x, P[Apex].z}, PointA);
    d.Path({PointB, Pt{465, BaseLineY}, Pt{25, BaseLineY}, Pt{P[Apex].x, P[Apex].z}});
    Select(DashedPen(Blue));
    d.Line(PointA, PointB);
    TorusArc(TorusInnerRadius, PointB.x, PointB.y, P[TorusCentre].x - TorusInnerRadius, P[TorusCentre].y);
    TorusArc(TorusOuterRadius, PointA.x, PointA.y, P[TorusCentre].x - TorusOuterRadius, P[TorusCentre].y);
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

void SphereStep() {
    // From the forty-second sphere on, the guide moves half as far a press.
    if (StepRepeat() == 41) {
        GuideStep.x /= 2;
        GuideStep.y /= 2;
    }
    ++Phase;
    SpherePhase(Phase);
    if (Phase == 8) Phase = 2;
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndTorus, PointsAAndB, RaysFromO, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, LineOfIntersection, CleanResult
};
// clang-format on

}  // namespace

void Illustration10_10() { RunStep(Steps); }
