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

// The point table's entries: the cone's apex S'' (tx, tz); the torus's
// centre O'' (tx, ty); the two parallels the sphere shown last cuts from the
// cone, at the heights tz, with their right ends tx and left ends ty; the
// points where the section meets them.
enum : int { Apex, TorusCentre, Parallel1, Parallel2, Point1, Point2 };

void DrawFigure();

// The quarter torus about O'': its inner and outer circles and its axial
// circle; the cone's right generator, and where it meets the torus's outer
// circle (A) and inner circle (B).
double TorusInnerRadius = 0, TorusOuterRadius = 0, TorusAxialRadius = 0;
double GeneratorSlope = 0;
double PointAX = 0, PointAY = 0, PointBX = 0, PointBY = 0;
// The normal sections of the tube: a guide point steps from A along the
// outer circle towards B; the section through it (its slope from O'', its
// ends on the outer and inner circles, its middle), and the sphere centred
// on the cone's axis through the section's ends.
double GuideX = 0, GuideY = 0, GuideStepX = 0, GuideStepY = 0;
double SectionSlope = 0, SectionOuterX = 0, SectionOuterY = 0, SectionInnerX = 0, SectionInnerY = 0;
double SectionMidX = 0, SectionMidY = 0, SphereCentreY = 0, SphereRadius = 0;

constexpr double AxisX = 245;  // the cone's axis

int Branch1Count = 0, Branch2Count = 0;  // the number of points of each branch
int Phase = 2;

// An arc of the torus of radius r about O'', counterclockwise from the
// direction of (qx, qy) to that of (ex, ey).
void TorusArc(double r, double qx, double qy, double ex, double ey) {
    DrawArc(CurveBox::AboutDevice({Sx(tx[TorusCentre]), Sy(ty[TorusCentre])}, r * ScaleX, r * ScaleY), {Sx(qx), Sy(qy)},
            {Sx(ex), Sy(ey)});
}
double StartX(double r) { return tx[TorusCentre] - r / 4; }
double StartY(double r) { return ty[TorusCentre] - r * std::sqrt(3.0) / 2; }
void TorusArcTo(double r, double ex, double ey) { TorusArc(r, StartX(r), StartY(r), ex, ey); }
void TorusArcToEnd(double r) { TorusArcTo(r, tx[TorusCentre] - r, ty[TorusCentre]); }

void TorusAxisLines() {
    Select(AxisPen);
    Line(Dev(AxisX, 73), Dev(AxisX, 540));
    TorusArcToEnd(TorusAxialRadius);
}

void Rays() {
    Select(ThickPen(Magenta));
    Line(Dev(tx[TorusCentre], ty[TorusCentre]), Dev(PointAX, PointAY));
    Line(Dev(tx[TorusCentre], ty[TorusCentre]), Dev(PointBX, PointBY));
}

void BranchMarks() {
    for (int i = 0; i < Branch1Count; ++i) DrawCircle(Branch1Points[i].x, Branch1Points[i].y, 3 * ScaleY);
    for (int i = 0; i < Branch2Count; ++i) DrawCircle(Branch2Points[i].x, Branch2Points[i].y, 3 * ScaleY);
}

// A'', the points of branch 1, those of branch 2 back to the first, B''.
void IntersectionLine() {
    DrawLine(Sx(PointAX), Sy(PointAY), Branch1Points[0].x, Branch1Points[0].y);
    for (int i = 1; i < Branch1Count; ++i) PathTo(PixelPt(Branch1Points[i]));
    for (int i = Branch2Count - 1; i >= 0; --i) PathTo(PixelPt(Branch2Points[i]));
    PathTo({Sx(PointBX), Sy(PointBY)});
}
void LineMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    BranchMarks();
    Dot(Dev(PointAX, PointAY), FloatScaled{3});
    Dot(Dev(PointBX, PointBY), FloatScaled{3});
}

void LabelS() { Label(Sx(tx[Apex]), Sy(tz[Apex]), -15, -20, "S''"); }
void LabelA() { Label(Sx(PointAX), Sy(PointAY), 1, -28, "A''"); }
void LabelB(double dx, double dy) { Label(Sx(PointBX), Sy(PointBY), dx, dy, "B''"); }
void LabelOfCentreO() { Label(Sx(tx[TorusCentre]), Sy(ty[TorusCentre]), -5, 3, "O''"); }

void Append(CheckedArray<POINT, BranchRoom>& branch, int& count, double x, double y) {
    branch[count] = {Trunc(Sx(x)), Trunc(Sy(y))};
    ++count;
}

void SpherePhase(int phase) {
    switch (phase) {
    case 3: {
        GuideX -= GuideStepX;
        GuideY -= GuideStepY;
        SectionSlope = (GuideY - ty[TorusCentre]) / (GuideX - tx[TorusCentre]);
        const Crossings sectionOuterCrossings = PointsAlong({tx[TorusCentre], ty[TorusCentre]}, SectionSlope,
                                                            TorusOuterRadius);
        SectionOuterX = sectionOuterCrossings.a.x;
        SectionOuterY = sectionOuterCrossings.a.y;
        const Crossings sectionInnerCrossings = PointsAlong({tx[TorusCentre], ty[TorusCentre]}, SectionSlope,
                                                            TorusInnerRadius);
        SectionInnerX = sectionInnerCrossings.a.x;
        SectionInnerY = sectionInnerCrossings.a.y;
        Select(ThinPen(DarkGreen));
        Line(Dev(tx[TorusCentre], ty[TorusCentre]), Dev(SectionOuterX, SectionOuterY));
        Select(ThickPen(Teal));
        Line(Dev(SectionOuterX, SectionOuterY), Dev(SectionInnerX, SectionInnerY));
        Select(ThinPen(Teal));
        Select(ColorBrush(White));
        Dot(Dev(SectionOuterX, SectionOuterY), FloatScaled{3});
        Dot(Dev(SectionInnerX, SectionInnerY), FloatScaled{3});
        Select(ThinPen(Red));
        Dot(Dev(tx[TorusCentre], ty[TorusCentre]), FloatScaled{3});
        break;
    }
    case 4:
        SectionMidX = (SectionOuterX + SectionInnerX) / 2;
        SectionMidY = (SectionOuterY + SectionInnerY) / 2;
        SphereCentreY = SectionMidY - (AxisX - SectionMidX) / SectionSlope;
        Select(ThickPen(Green));
        Line(Dev(SectionMidX, SectionMidY), Dev(AxisX, SphereCentreY));
        Select(ThinPen(Red));
        Dot(Dev(AxisX, SphereCentreY), FloatScaled{3});
        Select(ThinPen(Teal));
        Dot(Dev(SectionMidX, SectionMidY), FloatScaled{3});
        LabelFont(20, Times, Italic);
        Label(Sx(AxisX), Sy(SphereCentreY), -30, -6, "O''");
        ReleaseFont();
        LabelFont(14, Times, Regular);
        Label(Sx(AxisX), Sy(SphereCentreY), -17, 4, "1");
        ReleaseFont();
        break;
    case 5:
        SphereRadius = std::hypot(SectionOuterX - AxisX, SectionOuterY - SphereCentreY);
        Select(ThickPen(Teal));
        DrawEllipseArcBetweenSlopes(Sx(AxisX), Sy(SphereCentreY), SphereRadius * ScaleX, SphereRadius * ScaleY, 0, 0,
                                    FirstToFirst);
        Select(ThinPen(Teal));
        Dot(Dev(SectionOuterX, SectionOuterY), FloatScaled{3});
        Dot(Dev(SectionInnerX, SectionInnerY), FloatScaled{3});
        break;
    case 6: {
        const Crossings parallel1And2 = IntersectLineCircle({AxisX, SphereCentreY}, SphereRadius, {tx[Apex], tz[Apex]},
                                                            GeneratorSlope);
        tx[Parallel1] = parallel1And2.a.x;
        tz[Parallel1] = parallel1And2.a.y;
        tx[Parallel2] = parallel1And2.b.x;
        tz[Parallel2] = parallel1And2.b.y;
        ty[Parallel1] = 2 * AxisX - tx[Parallel1];
        ty[Parallel2] = 2 * AxisX - tx[Parallel2];
        Select(ThickPen(Teal));
        Line(Dev(tx[Parallel1], tz[Parallel1]), Dev(ty[Parallel1], tz[Parallel1]));
        Line(Dev(tx[Parallel2], tz[Parallel2]), Dev(ty[Parallel2], tz[Parallel2]));
        Select(ThinPen(Teal));
        Dot(Dev(tx[Parallel1], tz[Parallel1]), FloatScaled{3});
        Dot(Dev(ty[Parallel1], tz[Parallel1]), FloatScaled{3});
        Dot(Dev(tx[Parallel2], tz[Parallel2]), FloatScaled{3});
        Dot(Dev(ty[Parallel2], tz[Parallel2]), FloatScaled{3});
        break;
    }
    case 7:
        tx[Point1] = SectionOuterX + (tz[Parallel1] - SectionOuterY) / SectionSlope;
        tx[Point2] = SectionOuterX + (tz[Parallel2] - SectionOuterY) / SectionSlope;
        if (PointWithinSegmentBox(SectionOuterX, SectionOuterY, SectionInnerX, SectionInnerY, tx[Point1],
                                  tz[Parallel1]))
            Append(Branch1Points, Branch1Count, tx[Point1], tz[Parallel1]);
        if (PointWithinSegmentBox(SectionOuterX, SectionOuterY, SectionInnerX, SectionInnerY, tx[Point2],
                                  tz[Parallel2]))
            Append(Branch2Points, Branch2Count, tx[Point2], tz[Parallel2]);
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
        Dot(Dev(PointAX, PointAY), FloatScaled{3});
        Dot(Dev(PointBX, PointBY), FloatScaled{3});
        Dot(Dev(tx[TorusCentre], ty[TorusCentre]), FloatScaled{3});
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
    Line(Dev(0, OriginY), Dev(525, OriginY));
    Select(ThickPen(DarkBlue));
    TorusArcToEnd(TorusInnerRadius);
    TorusArcToEnd(TorusOuterRadius);
    Path({Dev(tx[Apex], tz[Apex]), Dev(25, OriginY), {Sx(465), Sy(OriginY)}, {Sx(tx[Apex]), Sy(tz[Apex])}});
    TorusAxisLines();
}

void GivenConeAndTorus() {
    SetCaption("10.10  Способ  эксцентрических  сфер");
    OriginY = 500;
    tx[Apex] = AxisX;
    tz[Apex] = OriginY - 420;
    tx[TorusCentre] = 515;
    ty[TorusCentre] = OriginY;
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
    const Crossings pointACrossings = IntersectLineCircle({tx[TorusCentre], ty[TorusCentre]}, TorusOuterRadius,
                                                          {tx[Apex], tz[Apex]}, GeneratorSlope);
    PointAX = pointACrossings.a.x;
    PointAY = pointACrossings.a.y;
    const Crossings pointBCrossings = IntersectLineCircle({tx[TorusCentre], ty[TorusCentre]}, TorusInnerRadius,
                                                          {tx[Apex], tz[Apex]}, GeneratorSlope);
    PointBX = pointBCrossings.a.x;
    PointBY = pointBCrossings.a.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(PointAX, PointAY), FloatScaled{3});
    Dot(Dev(PointBX, PointBY), FloatScaled{3});
    LabelFont(20, Times, Italic);
    LabelA();
    LabelB(-30, -2);
    ReleaseFont();
}

void RaysFromO() {
    const Crossings outerBCrossings = PointsAlong({tx[TorusCentre], ty[TorusCentre]},
                                                  (PointBY - ty[TorusCentre]) / (PointBX - tx[TorusCentre]),
                                                  TorusOuterRadius);
    const double outerBX = outerBCrossings.a.x;
    const double outerBY = outerBCrossings.a.y;
    GuideStepX = 0.15 * (PointAX - outerBX);
    GuideStepY = 0.15 * (PointAY - outerBY);
    GuideX = PointAX;
    GuideY = PointAY;
    Branch1Count = 0;
    Branch2Count = 0;
    Phase = 2;
    Rays();
    Select(ThinPen(Red));
    Dot(Dev(PointAX, PointAY), FloatScaled{3});
    Dot(Dev(PointBX, PointBY), FloatScaled{3});
    Select(ColorBrush(White));
    Dot(Dev(tx[TorusCentre], ty[TorusCentre]), FloatScaled{3});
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
    TorusArcTo(TorusInnerRadius, PointBX, PointBY);
    TorusArcTo(TorusOuterRadius, PointAX, PointAY);
    Line(Dev(tx[Apex], tz[Apex]), Dev(PointAX, PointAY));
    Path({Dev(PointBX, PointBY), Dev(465, OriginY), {Sx(25), Sy(OriginY)}, {Sx(tx[Apex]), Sy(tz[Apex])}});
    Select(DashedPen(Blue));
    Line(Dev(PointAX, PointAY), Dev(PointBX, PointBY));
    TorusArc(TorusInnerRadius, PointBX, PointBY, tx[TorusCentre] - TorusInnerRadius, ty[TorusCentre]);
    TorusArc(TorusOuterRadius, PointAX, PointAY, tx[TorusCentre] - TorusOuterRadius, ty[TorusCentre]);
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
    const int step = StepIndex;
    if (step == 44) {
        GuideStepX /= 2;
        GuideStepY /= 2;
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
