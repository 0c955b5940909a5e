// Illustration 10.21: the circular sections of an elliptic cone.  An
// oblique circular cone has a second family of circular sections besides its
// parallels: the sphere on a parallel as a great circle meets the cone in a
// second circle, seen in the front view as a chord of the sphere's outline.
// The steps find its centre, radius and plan (an ellipse), the frontally
// projecting plane S2 carrying it and the level plane S1 of the parallel,
// and end with a clean picture.
//
// Device pixels: x lengths times ScaleX, y lengths and radii times ScaleY.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_21 {
// The plan tangents from the apex to the base, and the slope of the first.
double Tangent1X = 0, Tangent1Y = 0, Tangent2X = 0, Tangent2Y = 0, TangentSlope = 0;
// The parallel (its centre and radius) that is a great circle of the
// sphere; the second circle: its radius, the radius of the level section
// through its centre, the plan ellipse's semi-axis in depth and the slope
// of the plan tangent to it.
double ParallelCentreX = 0, ParallelY = 0, ParallelRadius = 0;
double SecondCircleRadius = 0, LevelCircleRadius = 0, PlanSemiAxis = 0, EllipseTangentSlope = 0;
// The slope of the second circle's chord (the trace of S2) in the front view.
double ChordSlope = 0;
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace ill10_21

using namespace ill10_21;

namespace {


// The cone: its base circle (centre in the plan, radius, ends on the axis),
// its apex, the slopes of its contour generators in the front view.
double BaseRadius = 0, BaseCentreX = 0, PlanCentreY = 0, BaseLeft = 0, BaseRight = 0;
double ApexX = 0, ApexFrontY = 0;
double LeftGeneratorSlope = 0, RightGeneratorSlope = 0;

// The named points.
double Point1X() { return ParallelCentreX - ParallelRadius; }  // 1''
double Point2X() { return ParallelCentreX + ParallelRadius; }  // 2''

void BaseFarArc() {
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseRadius, TangentSlope, -TangentSlope, FirstToFirst);
}
void BaseNearArc() {
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseRadius, -TangentSlope, TangentSlope, FirstToFirst);
}
void ParallelFarArc() {
    DrawCircleArcBetweenSlopes(ParallelCentreX, PlanCentreY, ParallelRadius, TangentSlope, -TangentSlope, FirstToFirst);
}
void ParallelNearArc() {
    DrawCircleArcBetweenSlopes(ParallelCentreX, PlanCentreY, ParallelRadius, -TangentSlope, TangentSlope, FirstToFirst);
}
void EllipseFarArc() {
    DrawEllipseArcBetweenSlopes(X[SecondCentre], PlanCentreY, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope,
                                -EllipseTangentSlope, FirstToSecond);
}
void EllipseNearArc() {
    DrawEllipseArcBetweenSlopes(X[SecondCentre], PlanCentreY, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope,
                                -EllipseTangentSlope, SecondToFirst);
}
void TangentGenerators() {
    DrawLine(ApexX, PlanCentreY, Tangent1X, Tangent1Y);
    DrawLine(ApexX, PlanCentreY, Tangent2X, Tangent2Y);
}
void AxisBesideGap() {
    ProjectionAxis(BaseLeft);
    DrawLine(BaseRight, OriginY, OriginX, OriginY);
}
void ConeAxes() {
    DrawLine(BaseCentreX, OriginY, ApexX, ApexFrontY);
    DrawLine(BaseCentreX, PlanCentreY, ApexX, PlanCentreY);
}
void VertexMarks() {
    Dot(ApexX - Sx(1), PlanCentreY, 2);
    Dot(ApexX, ApexFrontY + Sy(1), 2);
}
void ApexLabelsOfSurfaces() {
    Labels(20, Times, Italic, {{Sx(345), Sy(8), 0, 0, "S''"}, {Sx(357), Sy(425), 0, 0, "S'"}});
}
void Chord() { DrawLine(X[Point3], Z[Point3], X[Point4], Z[Point4]); }
void TracesOfS2() {
    const double path[] = {X[TraceEnd], Z[TraceEnd], X[TraceFoot], OriginY, X[TraceFoot], Sy(330)};
    DrawPath(path, 3);
}
// A leader from (x, y) to the corner (cx, cy) and a shelf on to (ex, cy).
void ShelfLeader(double x, double y, double cx, double cy, double ex) {
    const double path[] = {x, y, cx, cy, ex, cy};
    DrawPath(path, 3);
}

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {460, 10, "Рассмотрим  наклонный  круговой конус."},
    {425, 30, "Его  плоскость  симметрии  можно  считать"},
    {425, 50, "фронтальной  плоскостью  уровня.  Такой"},
    {425, 70, "конус  –  квадрика:  его  нормальное  сече-"},
    {425, 90, "ние  –  эллипс."},
};
const TextLine Page2Lines[] = {
    {460, 115, "Через параллель конуса  проведём сферу."},
    {425, 135, "Она  пересекает  конус  ещё  по  одной  кони-"},
    {425, 155, "ке  –  окружности  меньшего  радиуса,  кото-"},
    {425, 175, "рая  проецируется  на  фронтальную  плос-"},
    {425, 195, "кость  хордой  очерка  сферы."},
    {460, 215, "Таким образом, эллиптический конус мо-"},
    {425, 235, "жет  соединять  две  трубы  разного  диа-"},
    {425, 255, "метра,  идущие  в  разных  направлениях."},
};
const PageDescription Page1 = {.height = SteppedBody10, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("10.21", Page1);
const PageDescription Page2 = {.height = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines};
MORLIN_PAGE("10.21", Page2);

}  // namespace

void Text10_21Page1() { PrintPage(Page1); }

void Text10_21Page2() { PrintPage(Page2); }

namespace {

void GivenCone() {
    SetCaption("10.21  Круговые  сечения  эллиптического  конуса");
    OriginY = Sy(280);
    OriginX = Sx(380);
    BaseRadius = Sy(115);
    BaseCentreX = Sx(150);
    PlanCentreY = OriginY + BaseRadius + Sy(40);
    BaseLeft = BaseCentreX - BaseRadius;
    BaseRight = BaseCentreX + BaseRadius;
    const double apexDX = Sx(200), apexDY = Sy(250);
    ApexX = BaseCentreX + apexDX, ApexFrontY = OriginY - apexDY;
    const Crossings contourTangents = EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseRadius, BaseRadius, ApexX,
                                                               PlanCentreY);
    Tangent1X = contourTangents.a.x, Tangent1Y = contourTangents.a.y;
    Tangent2X = contourTangents.b.x, Tangent2Y = contourTangents.b.y;
    TangentSlope = (Tangent1Y - PlanCentreY) / (Tangent1X - BaseCentreX);
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    {
        const double front[] = {BaseLeft, OriginY, BaseRight, OriginY, ApexX, ApexFrontY, BaseLeft, OriginY};
        DrawPath(front, 4);
    }
    TangentGenerators();
    Select(DashedPen(Blue));
    BaseNearArc();
    Select(AxisPen);
    ConeAxes();
    Select(ThinPen(Black));
    AxisBesideGap();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    Dot(BaseCentreX, PlanCentreY, 2);
    Dot(BaseCentreX, OriginY, 2);
    SelectTextColour(BlackText);
    ApexLabelsOfSurfaces();
    Text10_21Page1();
}

void ParallelOfCone() {
    const double ratio = 0.65;
    ParallelCentreX = ratio * BaseCentreX + (1 - ratio) * ApexX;
    ParallelY = ratio * OriginY + (1 - ratio) * ApexFrontY;
    ParallelRadius = ratio * BaseRadius;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(Sx(185)), Trunc(Sy(194.5)), Trunc(Sx(230)), Trunc(Sy(217.5)));
    Select(ThickPen(DarkBlue));
    DrawLine(Point1X(), ParallelY, Point2X(), ParallelY);
    ParallelFarArc();
    Select(DashedPen(Blue));
    ParallelNearArc();
    Select(EmeraldPen);
    DrawLine(ParallelCentreX, ParallelY, ParallelCentreX, PlanCentreY);
    Select(ThinPen(DarkBlue));
    Dot(ParallelCentreX, ParallelY, 2);
    Dot(ParallelCentreX, PlanCentreY, 2);
    Select(ThinPen(Red));
    Dot(Point1X(), ParallelY, 3);
    Dot(Point2X(), ParallelY, 3);
    Labels(20, Times, Italic, {{Sx(195), Sy(194.5), 0, 0, "O''"}, {Sx(198), Sy(437), 0, 0, "O'"}});
    Labels(14, Times, Regular, {{Sx(207), Sy(204.5), 0, 0, "1"}, {Sx(210), Sy(447), 0, 0, "1"}});
    Labels(16, Times, Regular, {{Sx(127.25), Sy(184.5), 0, 0, "1''"}, {Sx(301.75), Sy(184.5), 0, 0, "2''"}});
    Text10_21Page2();
}

void SphereOnParallel() {
    Select(ThickPen(Red));
    EllipseOutline({ParallelCentreX, ParallelY}, ParallelRadius);
    Select(ThinPen(Red));
    Dot(Point1X(), ParallelY, 3);
    Dot(Point2X(), ParallelY, 3);
}

void SecondCircleChord() {
    LeftGeneratorSlope = (ApexFrontY - OriginY) / (ApexX - BaseLeft);
    RightGeneratorSlope = (ApexFrontY - OriginY) / (ApexX - BaseRight);
    const Crossings leftGeneratorOnParallel = IntersectLineCircle({ParallelCentreX, ParallelY}, ParallelRadius,
                                                                  {ApexX, ApexFrontY}, LeftGeneratorSlope);
    X[Point3] = leftGeneratorOnParallel.b.x, Z[Point3] = leftGeneratorOnParallel.b.y;
    const Crossings rightGeneratorOnParallel = IntersectLineCircle({ParallelCentreX, ParallelY}, ParallelRadius,
                                                                   {ApexX, ApexFrontY}, RightGeneratorSlope);
    X[Point4] = rightGeneratorOnParallel.a.x, Z[Point4] = rightGeneratorOnParallel.a.y;
    Select(ThinPen(White));
    DrawLine(ParallelCentreX, ParallelY, ParallelCentreX, PlanCentreY);
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    Dot(X[Point3], Z[Point3], 3);
    Dot(X[Point4], Z[Point4], 3);
    Labels(16, Times, Regular,
           {{X[Point3] - Sx(1), Z[Point3] - Sy(20), 0, 0, "3''"}, {X[Point4] + Sx(7), Z[Point4] - Sy(6), 0, 0, "4''"}});
}

void SecondCircleCentre() {
    SecondCircleRadius = (X[Point4] - X[Point3]) / 2;
    X[SecondCentre] = (X[Point3] + X[Point4]) / 2, Z[SecondCentre] = (Z[Point3] + Z[Point4]) / 2;
    const Pt levelLeft = IntersectLines({BaseLeft, OriginY}, LeftGeneratorSlope, {0, Z[SecondCentre]}, 0);
    X[LevelLeft] = levelLeft.x;
    const Pt levelRight = IntersectLines({BaseRight, OriginY}, RightGeneratorSlope, {0, Z[SecondCentre]}, 0);
    X[LevelRight] = levelRight.x;
    LevelCircleRadius = (X[LevelRight] - X[LevelLeft]) / 2;
    X[LevelCentre] = (X[LevelRight] + X[LevelLeft]) / 2;
    X[HalfMark1] = 0.55 * X[Point3] + 0.45 * X[SecondCentre], Z[HalfMark1] = 0.55 * Z[Point3] + 0.45 * Z[SecondCentre];
    X[HalfMark2] = 0.6 * X[Point4] + 0.4 * X[SecondCentre], Z[HalfMark2] = 0.6 * Z[Point4] + 0.4 * Z[SecondCentre];
    Select(ThinPen(Black));
    ShelfLeader(X[SecondCentre], Z[SecondCentre], X[SecondCentre] + Sx(80), Z[SecondCentre] - Sy(50),
                X[SecondCentre] + Sx(105));
    for (int k : {HalfMark1, HalfMark2}) DrawLine(X[k] - Sx(7), Z[k] + Sy(2), X[k] + Sx(7), Z[k] - Sy(2));
    ShelfLeader(X[SecondCentre], PlanCentreY, X[SecondCentre] + Sx(80), Sy(495), X[SecondCentre] + Sx(105));
    Select(EmeraldPen);
    DrawLine(X[SecondCentre], Z[SecondCentre], X[SecondCentre], PlanCentreY);
    Select(ThinPen(DarkBlue));
    Dot(X[SecondCentre], Z[SecondCentre], 2);
    Dot(X[SecondCentre], PlanCentreY, 2);
    Labels(20, Times, Italic,
           {{X[SecondCentre] + Sx(85), Z[SecondCentre] - Sy(73), 0, 0, "O''"},
            {X[SecondCentre] + Sx(85), Sy(472), 0, 0, "O'"}});
    Labels(14, Times, Regular,
           {{X[SecondCentre] + Sx(98), Z[SecondCentre] - Sy(63), 0, 0, "2"},
            {X[SecondCentre] + Sx(98), Sy(482), 0, 0, "2"}});
}

void LevelThroughCentre() {
    Select(ThickPen(Purple));
    DrawLine(X[LevelLeft], Z[SecondCentre], X[LevelRight], Z[SecondCentre]);
    Select(ThinPen(DarkBlue));
    Dot(X[SecondCentre], Z[SecondCentre], 2);
    Dot(X[SecondCentre], PlanCentreY, 2);
}

void LevelCirclePlan() {
    Select(EmeraldPen);
    DrawLine(X[LevelCentre], Z[SecondCentre], X[LevelCentre], PlanCentreY);
    Select(ThickPen(Purple));
    EllipseOutline({X[LevelCentre], PlanCentreY}, LevelCircleRadius);
    Select(ThinPen(Purple));
    Dot(X[LevelCentre], Z[SecondCentre], 2);
    Dot(X[LevelCentre], PlanCentreY, 2);
}

void SecondCirclePlanAxes() {
    PlanSemiAxis = ClampedRoot(LevelCircleRadius * LevelCircleRadius -
                               (X[SecondCentre] - X[LevelCentre]) * (X[SecondCentre] - X[LevelCentre]));
    const Crossings touchesInPlan = EllipseTangentsFromPoint(X[SecondCentre], PlanCentreY, SecondCircleRadius,
                                                             PlanSemiAxis, ApexX, PlanCentreY);
    X[TouchPlan1] = touchesInPlan.a.x, Y[TouchPlan1] = touchesInPlan.a.y;
    X[TouchPlan2] = touchesInPlan.b.x, Y[TouchPlan2] = touchesInPlan.b.y;
    EllipseTangentSlope = (Y[TouchPlan1] - PlanCentreY) / (X[TouchPlan1] - X[SecondCentre]);
    Select(EmeraldPen);
    DrawLine(X[SecondCentre], PlanCentreY - PlanSemiAxis, X[SecondCentre], PlanCentreY + PlanSemiAxis);
    Select(ThinPen(Red));
    Dot(X[SecondCentre], PlanCentreY - PlanSemiAxis + Sy(1), 2);
    Dot(X[SecondCentre], PlanCentreY + PlanSemiAxis, 2);
    Labels(16, Times, Regular,
           {{X[SecondCentre] + Sx(4), PlanCentreY - PlanSemiAxis - Sy(17), 0, 0, "6'"},
            {X[SecondCentre] - Sx(3), PlanCentreY + PlanSemiAxis + Sy(4), 0, 0, "5'"}});
}

void SecondCirclePlan() {
    Select(ThickPen(Red));
    EllipseFarArc();
    Select(DashedPen(Red));
    EllipseNearArc();
    Select(ThinPen(Black));
    ShelfLeader(X[Point4], PlanCentreY, X[Point4] + Sx(30), Sy(385), X[Point4] + Sx(45));
    ShelfLeader(X[Point3], PlanCentreY, X[Point3] - Sx(20), Sy(410), X[Point3] - Sx(35));
    Select(ThinPen(Red));
    Dot(X[SecondCentre], PlanCentreY - PlanSemiAxis + Sy(1), 2);
    Dot(X[SecondCentre], PlanCentreY + PlanSemiAxis, 2);
    Dot(X[Point3], PlanCentreY, 3);
    Dot(X[Point4], PlanCentreY, 3);
    Labels(16, Times, Regular, {{X[Point3] - Sx(30), Sy(393), 0, 0, "3'"}, {X[Point4] + Sx(35), Sy(369), 0, 0, "4'"}});
}

void PlaneS2() {
    ChordSlope = (Z[Point4] - Z[Point3]) / (X[Point4] - X[Point3]);
    X[TraceFoot] = X[Point3] + (OriginY - Z[Point3]) / ChordSlope;
    X[TraceEnd] = X[Point3] - Sx(25);
    Z[TraceEnd] = Z[Point3] - Sx(25) * ChordSlope;
    Select(ThickPen(DarkBlue));
    TracesOfS2();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RightAngleSign(CornersOnAxes({X[TraceFoot], OriginY}, 1, 1, 13, 6.5, 6.5), Sy(2), NoPen, NoBrush);
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(X[Point3], Z[Point3], 3);
    Dot(X[Point4], Z[Point4], 3);
    Select(ThinPen(DarkBlue));
    Dot(X[SecondCentre], Z[SecondCentre], 2);
    Labels(22, Symbol, Regular, {{X[TraceEnd] - Sx(15), Z[TraceEnd] + Sy(2), 0, 0, "S"}});
}

void DefaultStep() {
    const double chordEndSlope2 = (Z[Point4] - ParallelY) / (X[Point4] - ParallelCentreX);
    const double chordEndSlope1 = (Z[Point3] - ParallelY) / (X[Point3] - ParallelCentreX);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(OriginX), ScreenHeight);
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    const double lower[] = {Point1X(), ParallelY, BaseLeft, OriginY, BaseRight, OriginY, X[Point4], Z[Point4]};
    DrawPath(lower, 4);
    const double upper[] = {X[Point3], Z[Point3], ApexX, ApexFrontY, Point2X(), ParallelY};
    DrawPath(upper, 3);
    TangentGenerators();
    DrawLine(Point1X() - Sx(70), ParallelY, Point2X() + Sx(40), ParallelY);
    ParallelFarArc();
    TracesOfS2();
    EllipseFarArc();
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, chordEndSlope1, 0, FirstToSecond);
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, chordEndSlope2, 0, FirstToFirst);
    Select(DashedPen(Blue));
    EllipseOutline({ParallelCentreX, ParallelY}, ParallelRadius);
    BaseNearArc();
    ParallelNearArc();
    EllipseNearArc();
    Select(AxisPen);
    ConeAxes();
    DrawLine(X[Point3], Z[Point3], Point1X(), ParallelY);
    DrawLine(X[Point4], Z[Point4], Point2X(), ParallelY);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    Dot(X[Point3], Z[Point3], 3);
    Dot(X[Point4], Z[Point4], 3);
    Dot(Point1X(), ParallelY, 3);
    Dot(Point2X(), ParallelY, 3);
    Dot(X[TouchPlan1], Y[TouchPlan1], 3);
    Dot(X[TouchPlan2], Y[TouchPlan2], 3);
    Dot(X[TouchPlan1], ParallelY, 3);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    AxisBesideGap();
    RightAngleSign(CornersOnAxes({X[TraceFoot], OriginY}, 1, 1, 13, 6.5, 6.5), Sy(2), NoPen, NoBrush);
    ApexLabelsOfSurfaces();
    Labels(20, Times, Italic,
           {{X[TouchPlan1] - Sx(2), Y[TouchPlan2] + Sy(1), 0, 0, "A'"},
            {X[TouchPlan1] - Sx(2), Y[TouchPlan1] - Sy(22), 0, 0, "B'"},
            {X[TouchPlan1] - Sx(22), Sy(194.5), 0, 0, "A''"}});
    Labels(16, Times, Regular,
           {{X[Point3], Z[Point3] - Sy(21), 0, 0, "3''"},
            {X[Point4] + Sx(7), Z[Point4] - Sy(6), 0, 0, "4''"},
            {Sx(129.25), Sy(174.5), 0, 0, "1''"},
            {Sx(302.75), Sy(174.5), 0, 0, "2''"}});
    Labels(22, Symbol, Regular,
           {{X[TraceEnd] - Sx(16), Z[TraceEnd] + Sy(2), 0, 0, "S"}, {Sx(75.25), Sy(194.5), 0, 0, "S"}});
    Labels(15, Times, Regular,
           {{X[TraceEnd] - Sx(3), Z[TraceEnd] + Sy(13), 0, 0, "2"}, {Sx(87.25), Sy(205.5), 0, 0, "1"}});
}

const StepRoutine Steps[] = {
    GivenCone,       ParallelOfCone,       SphereOnParallel, SecondCircleChord, SecondCircleCentre, LevelThroughCentre,
    LevelCirclePlan, SecondCirclePlanAxes, SecondCirclePlan, PlaneS2,           DefaultStep};

}  // namespace

void Illustration10_21() { RunStep(Steps); }
