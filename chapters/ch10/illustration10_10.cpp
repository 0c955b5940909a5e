// Illustration 10.10: the method of eccentric spheres.  The line of
// intersection of a cone with a vertical axis and a quarter torus whose axis
// is perpendicular to the frontal plane, in the frontal view alone: each
// normal section of the tube, seen edge-on as a segment, lies on a sphere
// centred on the cone's axis; the sphere cuts the cone in parallels, and
// where a parallel crosses the section lies a point of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_10 {
CheckedArray<POINT, BranchRoom> Branch1Points, Branch2Points;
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
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing d(DesignUnits, X, Y);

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
double StartX(double r) { return X[TorusCentre] - r / 4; }
double StartY(double r) { return Y[TorusCentre] - r * std::sqrt(3.0) / 2; }
void TorusArcTo(double r, double ex, double ey) { TorusArc(r, StartX(r), StartY(r), ex, ey); }
void TorusArcToEnd(double r) { TorusArcTo(r, X[TorusCentre] - r, Y[TorusCentre]); }

void TorusAxisLines() {
    Select(AxisPen);
    d.Line(Pt{AxisX, 73}, Pt{AxisX, 540});
    TorusArcToEnd(TorusAxialRadius);
}

void Rays() {
    Select(ThickPen(Magenta));
    d.Line(Pt{X[TorusCentre], Y[TorusCentre]}, PointA);
    d.Line(Pt{X[TorusCentre], Y[TorusCentre]}, PointB);
}

void BranchMarks() {
    for (int i = 0; i < Branch1Count; ++i) Dot(PixelPt(Branch1Points[i]), 3);
    for (int i = 0; i < Branch2Count; ++i) Dot(PixelPt(Branch2Points[i]), 3);
}

// A'', the points of branch 1, those of branch 2 back to the first, B''.
void IntersectionLine() {
    Line(d.At(PointA), PixelPt(Branch1Points[0]));
    for (int i = 1; i < Branch1Count; ++i) PathTo(PixelPt(Branch1Points[i]));
    for (int i = Branch2Count - 1; i >= 0; --i) PathTo(PixelPt(Branch2Points[i]));
    PathTo(d.At(PointB));
}
void LineMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    BranchMarks();
    d.Dots({PointA}, 3);
    d.Dots({PointB}, 3);
}

void LabelS() { d.Label({X[Apex], Z[Apex]}, -15, -20, "S''"); }
void LabelA() { d.Label(PointA, 1, -28, "A''"); }
void LabelB(double dx, double dy) { d.Label(PointB, dx, dy, "B''"); }
void LabelOfCentreO() { d.Label({X[TorusCentre], Y[TorusCentre]}, -5, 3, "O''"); }

void Append(CheckedArray<POINT, BranchRoom>& branch, int& count, double x, double y) {
    branch[count] = d.PixelPoint({x, y});
    ++count;
}

void SpherePhase(int phase) {
    switch (phase) {
    case 3: {
        Guide = Guide - GuideStep;
        SectionSlope = (Guide.y - Y[TorusCentre]) / (Guide.x - X[TorusCentre]);
        const Crossings sectionOuterCrossings = PointsAlong({X[TorusCentre], Y[TorusCentre]}, SectionSlope,
                                                            TorusOuterRadius);
        SectionOuter = sectionOuterCrossings.a;
        const Crossings sectionInnerCrossings = PointsAlong({X[TorusCentre], Y[TorusCentre]}, SectionSlope,
                                                            TorusInnerRadius);
        SectionInner = sectionInnerCrossings.a;
        Select(ThinPen(DarkGreen));
        d.Line(Pt{X[TorusCentre], Y[TorusCentre]}, SectionOuter);
        Select(ThickPen(Teal));
        d.Line(SectionOuter, SectionInner);
        Select(ThinPen(Teal));
        Select(ColorBrush(White));
        d.Dots({SectionOuter}, 3);
        d.Dots({SectionInner}, 3);
        Select(ThinPen(Red));
        d.Dots({{X[TorusCentre], Y[TorusCentre]}}, 3);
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
        const Crossings parallel1And2 = IntersectLineCircle({AxisX, SphereCentreY}, SphereRadius, {X[Apex], Z[Apex]},
                                                            GeneratorSlope);
        X[Parallel1] = parallel1And2.a.x;
        Z[Parallel1] = parallel1And2.a.y;
        X[Parallel2] = parallel1And2.b.x;
        Z[Parallel2] = parallel1And2.b.y;
        Y[Parallel1] = 2 * AxisX - X[Parallel1];
        Y[Parallel2] = 2 * AxisX - X[Parallel2];
        Select(ThickPen(Teal));
        d.Line(Pt{X[Parallel1], Z[Parallel1]}, Pt{Y[Parallel1], Z[Parallel1]});
        d.Line(Pt{X[Parallel2], Z[Parallel2]}, Pt{Y[Parallel2], Z[Parallel2]});
        Select(ThinPen(Teal));
        d.Dots({{X[Parallel1], Z[Parallel1]}}, 3);
        d.Dots({{Y[Parallel1], Z[Parallel1]}}, 3);
        d.Dots({{X[Parallel2], Z[Parallel2]}}, 3);
        d.Dots({{Y[Parallel2], Z[Parallel2]}}, 3);
        break;
    }
    case 7:
        X[Point1] = SectionOuter.x + (Z[Parallel1] - SectionOuter.y) / SectionSlope;
        X[Point2] = SectionOuter.x + (Z[Parallel2] - SectionOuter.y) / SectionSlope;
        if (PointWithinSegmentBox(SectionOuter.x, SectionOuter.y, SectionInner.x, SectionInner.y, X[Point1],
                                  Z[Parallel1]))
            Append(Branch1Points, Branch1Count, X[Point1], Z[Parallel1]);
        if (PointWithinSegmentBox(SectionOuter.x, SectionOuter.y, SectionInner.x, SectionInner.y, X[Point2],
                                  Z[Parallel2]))
            Append(Branch2Points, Branch2Count, X[Point2], Z[Parallel2]);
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
        d.Dots({{X[TorusCentre], Y[TorusCentre]}}, 3);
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
    d.Path({Pt{X[Apex], Z[Apex]}, Pt{25, BaseLineY}, Pt{465, BaseLineY}, Pt{X[Apex], Z[Apex]}});
    TorusAxisLines();
}

void GivenConeAndTorus() {
    SetCaption("10.10  Способ  эксцентрических  сфер");
    X[Apex] = AxisX;
    Z[Apex] = BaseLineY - 420;
    X[TorusCentre] = 515;
    Y[TorusCentre] = BaseLineY;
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
    const Crossings pointACrossings = IntersectLineCircle({X[TorusCentre], Y[TorusCentre]}, TorusOuterRadius,
                                                          {X[Apex], Z[Apex]}, GeneratorSlope);
    PointA = pointACrossings.a;
    const Crossings pointBCrossings = IntersectLineCircle({X[TorusCentre], Y[TorusCentre]}, TorusInnerRadius,
                                                          {X[Apex], Z[Apex]}, GeneratorSlope);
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
    const Crossings outerBCrossings = PointsAlong(
        {X[TorusCentre], Y[TorusCentre]}, (PointB.y - Y[TorusCentre]) / (PointB.x - X[TorusCentre]), TorusOuterRadius);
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
    d.Dots({{X[TorusCentre], Y[TorusCentre]}}, 3);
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
    d.Line(Pt{X[Apex], Z[Apex]}, PointA);
    d.Path({PointB, Pt{465, BaseLineY}, Pt{25, BaseLineY}, Pt{X[Apex], Z[Apex]}});
    Select(DashedPen(Blue));
    d.Line(PointA, PointB);
    TorusArc(TorusInnerRadius, PointB.x, PointB.y, X[TorusCentre] - TorusInnerRadius, Y[TorusCentre]);
    TorusArc(TorusOuterRadius, PointA.x, PointA.y, X[TorusCentre] - TorusOuterRadius, Y[TorusCentre]);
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
