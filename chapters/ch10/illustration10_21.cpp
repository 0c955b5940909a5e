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

namespace {

// The cone: its base circle (centre in the plan, radius, ends on the axis),
// its apex, the plan tangents from the apex to the base and the slope of
// the first; the slopes of its contour generators in the front view.
double BaseRadius = 0, BaseCentreX = 0, PlanCentreY = 0, BaseLeft = 0, BaseRight = 0;
double ApexX = 0, ApexFrontY = 0;
double Tangent1X = 0, Tangent1Y = 0, Tangent2X = 0, Tangent2Y = 0, TangentSlope = 0;
double LeftGeneratorSlope = 0, RightGeneratorSlope = 0;
// The parallel (its centre and radius) that is a great circle of the
// sphere; the second circle: its radius, the radius of the level section
// through its centre, the plan ellipse's semi-axis in depth and the slope
// of the plan tangent to it.
double ParallelCentreX = 0, ParallelY = 0, ParallelRadius = 0;
double SecondCircleRadius = 0, LevelCircleRadius = 0, PlanSemiAxis = 0, EllipseTangentSlope = 0;

// The named points.
double S1x() { return ParallelCentreX - ParallelRadius; }   // 1''
double S2x() { return ParallelCentreX + ParallelRadius; }   // 2''

void BaseFarArc() { DrawCircleArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseRadius, TangentSlope, -TangentSlope, 0); }
void BaseNearArc() { DrawCircleArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseRadius, -TangentSlope, TangentSlope, 0); }
void ParallelFarArc() { DrawCircleArcBetweenSlopes(ParallelCentreX, PlanCentreY, ParallelRadius, TangentSlope, -TangentSlope, 0); }
void ParallelNearArc() { DrawCircleArcBetweenSlopes(ParallelCentreX, PlanCentreY, ParallelRadius, -TangentSlope, TangentSlope, 0); }
void EllipseFarArc() { DrawEllipseArcBetweenSlopes(tx[0], PlanCentreY, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope, -EllipseTangentSlope, 1); }
void EllipseNearArc() { DrawEllipseArcBetweenSlopes(tx[0], PlanCentreY, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope, -EllipseTangentSlope, 2); }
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
void ApexLabelsOfSurfaces() { Labels(20, 0, 3, {{Sx(345), Sy(8), 0, 0, "S''"}, {Sx(357), Sy(425), 0, 0, "S'"}}); }
void Chord() { DrawLine(tx[1], tz[1], tx[2], tz[2]); }
void TracesOfS2() {
    const double path[] = {tx[10], tz[10], tx[9], OriginY, tx[9], Sy(330)};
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
const PageDescription Page2 = {
    .height = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5), .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("10.21", Page2);

}  // namespace

void Text10_21Page1() { PrintPage(Page1); }

void Text10_21Page2() { PrintPage(Page2); }

namespace {

void Step0() {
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
    EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseRadius, BaseRadius, ApexX, PlanCentreY);
    Tangent1X = IsectAX, Tangent1Y = IsectAY;
    Tangent2X = IsectBX, Tangent2Y = IsectBY;
    TangentSlope = (Tangent1Y - PlanCentreY) / (Tangent1X - BaseCentreX);
    Select(ThickPen(4));
    BaseFarArc();
    {
        const double front[] = {BaseLeft, OriginY, BaseRight, OriginY, ApexX, ApexFrontY, BaseLeft, OriginY};
        DrawPath(front, 4);
    }
    TangentGenerators();
    Select(DashedPen(12));
    BaseNearArc();
    Select(AxisPen);
    ConeAxes();
    Select(ThinPen(0));
    AxisBesideGap();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    VertexMarks();
    Dot(BaseCentreX, PlanCentreY, 2);
    Dot(BaseCentreX, OriginY, 2);
    SelectTextColour(BlackText);
    ApexLabelsOfSurfaces();
    Text10_21Page1();
}

void Step1() {
    const double ratio = 0.65;
    ParallelCentreX = ratio * BaseCentreX + (1 - ratio) * ApexX;
    ParallelY = ratio * OriginY + (1 - ratio) * ApexFrontY;
    ParallelRadius = ratio * BaseRadius;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(185)), Trunc(Sy(194.5)), Trunc(Sx(230)), Trunc(Sy(217.5)));
    Select(ThickPen(4));
    DrawLine(S1x(), ParallelY, S2x(), ParallelY);
    ParallelFarArc();
    Select(DashedPen(12));
    ParallelNearArc();
    Select(EmeraldPen);
    DrawLine(ParallelCentreX, ParallelY, ParallelCentreX, PlanCentreY);
    Select(ThinPen(4));
    Dot(ParallelCentreX, ParallelY, 2);
    Dot(ParallelCentreX, PlanCentreY, 2);
    Select(ThinPen(9));
    Dot(S1x(), ParallelY, 3);
    Dot(S2x(), ParallelY, 3);
    Labels(20, 0, 3, {{Sx(195), Sy(194.5), 0, 0, "O''"}, {Sx(198), Sy(437), 0, 0, "O'"}});
    Labels(14, 0, 0, {{Sx(207), Sy(204.5), 0, 0, "1"}, {Sx(210), Sy(447), 0, 0, "1"}});
    Labels(16, 0, 0, {{Sx(127.25), Sy(184.5), 0, 0, "1''"}, {Sx(301.75), Sy(184.5), 0, 0, "2''"}});
    Text10_21Page2();
}

void Step2() {
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, 0, 0, 0);
    Select(ThinPen(9));
    Dot(S1x(), ParallelY, 3);
    Dot(S2x(), ParallelY, 3);
}

void Step3() {
    LeftGeneratorSlope = (ApexFrontY - OriginY) / (ApexX - BaseLeft);
    RightGeneratorSlope = (ApexFrontY - OriginY) / (ApexX - BaseRight);
    IntersectLineCircle(ParallelCentreX, ParallelY, ParallelRadius, ApexX, ApexFrontY, LeftGeneratorSlope);
    tx[1] = IsectBX, tz[1] = IsectBY;
    IntersectLineCircle(ParallelCentreX, ParallelY, ParallelRadius, ApexX, ApexFrontY, RightGeneratorSlope);
    tx[2] = IsectAX, tz[2] = IsectAY;
    Select(ThinPen(14));
    DrawLine(ParallelCentreX, ParallelY, ParallelCentreX, PlanCentreY);
    Select(ThickPen(9));
    Chord();
    Select(ThinPen(9));
    Dot(tx[1], tz[1], 3);
    Dot(tx[2], tz[2], 3);
    Labels(16, 0, 0, {{tx[1] - Sx(1), tz[1] - Sy(20), 0, 0, "3''"}, {tx[2] + Sx(7), tz[2] - Sy(6), 0, 0, "4''"}});
}

void Step4() {
    SecondCircleRadius = (tx[2] - tx[1]) / 2;
    tx[0] = (tx[1] + tx[2]) / 2, tz[0] = (tz[1] + tz[2]) / 2;
    IntersectLines(BaseLeft, OriginY, LeftGeneratorSlope, 0, tz[0], 0);
    tx[3] = LineIsectX;
    IntersectLines(BaseRight, OriginY, RightGeneratorSlope, 0, tz[0], 0);
    tx[4] = LineIsectX;
    LevelCircleRadius = (tx[4] - tx[3]) / 2;
    tx[5] = (tx[4] + tx[3]) / 2;
    tx[6] = 0.55 * tx[1] + 0.45 * tx[0], tz[6] = 0.55 * tz[1] + 0.45 * tz[0];
    tx[7] = 0.6 * tx[2] + 0.4 * tx[0], tz[7] = 0.6 * tz[2] + 0.4 * tz[0];
    Select(ThinPen(0));
    ShelfLeader(tx[0], tz[0], tx[0] + Sx(80), tz[0] - Sy(50), tx[0] + Sx(105));
    for (int k : {6, 7}) DrawLine(tx[k] - Sx(7), tz[k] + Sy(2), tx[k] + Sx(7), tz[k] - Sy(2));
    ShelfLeader(tx[0], PlanCentreY, tx[0] + Sx(80), Sy(495), tx[0] + Sx(105));
    Select(EmeraldPen);
    DrawLine(tx[0], tz[0], tx[0], PlanCentreY);
    Select(ThinPen(4));
    Dot(tx[0], tz[0], 2);
    Dot(tx[0], PlanCentreY, 2);
    Labels(20, 0, 3, {{tx[0] + Sx(85), tz[0] - Sy(73), 0, 0, "O''"}, {tx[0] + Sx(85), Sy(472), 0, 0, "O'"}});
    Labels(14, 0, 0, {{tx[0] + Sx(98), tz[0] - Sy(63), 0, 0, "2"}, {tx[0] + Sx(98), Sy(482), 0, 0, "2"}});
}

void Step5() {
    Select(ThickPen(5));
    DrawLine(tx[3], tz[0], tx[4], tz[0]);
    Select(ThinPen(4));
    Dot(tx[0], tz[0], 2);
    Dot(tx[0], PlanCentreY, 2);
}

void Step6() {
    Select(EmeraldPen);
    DrawLine(tx[5], tz[0], tx[5], PlanCentreY);
    Select(ThickPen(5));
    DrawCircleArcBetweenSlopes(tx[5], PlanCentreY, LevelCircleRadius, 0, 0, 0);
    Select(ThinPen(5));
    Dot(tx[5], tz[0], 2);
    Dot(tx[5], PlanCentreY, 2);
}

void Step7() {
    PlanSemiAxis = ClampedRoot(LevelCircleRadius * LevelCircleRadius - (tx[0] - tx[5]) * (tx[0] - tx[5]));
    EllipseTangentsFromPoint(tx[0], PlanCentreY, SecondCircleRadius, PlanSemiAxis, ApexX, PlanCentreY);
    tx[7] = IsectAX, ty[7] = IsectAY;
    tx[8] = IsectBX, ty[8] = IsectBY;
    EllipseTangentSlope = (ty[7] - PlanCentreY) / (tx[7] - tx[0]);
    Select(EmeraldPen);
    DrawLine(tx[0], PlanCentreY - PlanSemiAxis, tx[0], PlanCentreY + PlanSemiAxis);
    Select(ThinPen(9));
    Dot(tx[0], PlanCentreY - PlanSemiAxis + Sy(1), 2);
    Dot(tx[0], PlanCentreY + PlanSemiAxis, 2);
    Labels(16, 0, 0,
           {{tx[0] + Sx(4), PlanCentreY - PlanSemiAxis - Sy(17), 0, 0, "6'"},
            {tx[0] - Sx(3), PlanCentreY + PlanSemiAxis + Sy(4), 0, 0, "5'"}});
}

void Step8() {
    Select(ThickPen(9));
    EllipseFarArc();
    Select(DashedPen(9));
    EllipseNearArc();
    Select(ThinPen(0));
    ShelfLeader(tx[2], PlanCentreY, tx[2] + Sx(30), Sy(385), tx[2] + Sx(45));
    ShelfLeader(tx[1], PlanCentreY, tx[1] - Sx(20), Sy(410), tx[1] - Sx(35));
    Select(ThinPen(9));
    Dot(tx[0], PlanCentreY - PlanSemiAxis + Sy(1), 2);
    Dot(tx[0], PlanCentreY + PlanSemiAxis, 2);
    Dot(tx[1], PlanCentreY, 3);
    Dot(tx[2], PlanCentreY, 3);
    Labels(16, 0, 0, {{tx[1] - Sx(30), Sy(393), 0, 0, "3'"}, {tx[2] + Sx(35), Sy(369), 0, 0, "4'"}});
}

void Step9() {
    const double chordSlope = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    tx[9] = tx[1] + (OriginY - tz[1]) / chordSlope;
    tx[10] = tx[1] - Sx(25);
    tz[10] = tz[1] - Sx(25) * chordSlope;
    Select(ThickPen(4));
    TracesOfS2();
    Select(ThinPen(0));
    Select(ColorBrush(0));
    RightAngleSign(CornersOnAxes({tx[9], OriginY}, 1, 1, 13, 6.5, 6.5), Sy(2), NoPen, NoBrush);
    Select(ThickPen(9));
    Chord();
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[1], tz[1], 3);
    Dot(tx[2], tz[2], 3);
    Select(ThinPen(4));
    Dot(tx[0], tz[0], 2);
    Labels(22, 1, 0, {{tx[10] - Sx(15), tz[10] + Sy(2), 0, 0, "S"}});
}

void DefaultStep() {
    const double chordEndSlope2 = (tz[2] - ParallelY) / (tx[2] - ParallelCentreX);
    const double chordEndSlope1 = (tz[1] - ParallelY) / (tx[1] - ParallelCentreX);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(OriginX), ScreenHeight);
    Select(ThickPen(4));
    BaseFarArc();
    const double lower[] = {S1x(), ParallelY, BaseLeft, OriginY, BaseRight, OriginY, tx[2], tz[2]};
    DrawPath(lower, 4);
    const double upper[] = {tx[1], tz[1], ApexX, ApexFrontY, S2x(), ParallelY};
    DrawPath(upper, 3);
    TangentGenerators();
    DrawLine(S1x() - Sx(70), ParallelY, S2x() + Sx(40), ParallelY);
    ParallelFarArc();
    TracesOfS2();
    EllipseFarArc();
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, chordEndSlope1, 0, 1);
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, chordEndSlope2, 0, 0);
    Select(DashedPen(12));
    DrawCircleArcBetweenSlopes(ParallelCentreX, ParallelY, ParallelRadius, 0, 0, 0);
    BaseNearArc();
    ParallelNearArc();
    EllipseNearArc();
    Select(AxisPen);
    ConeAxes();
    DrawLine(tx[1], tz[1], S1x(), ParallelY);
    DrawLine(tx[2], tz[2], S2x(), ParallelY);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    VertexMarks();
    Dot(tx[1], tz[1], 3);
    Dot(tx[2], tz[2], 3);
    Dot(S1x(), ParallelY, 3);
    Dot(S2x(), ParallelY, 3);
    Dot(tx[7], ty[7], 3);
    Dot(tx[8], ty[8], 3);
    Dot(tx[7], ParallelY, 3);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    AxisBesideGap();
    RightAngleSign(CornersOnAxes({tx[9], OriginY}, 1, 1, 13, 6.5, 6.5), Sy(2), NoPen, NoBrush);
    ApexLabelsOfSurfaces();
    Labels(20, 0, 3,
           {{tx[7] - Sx(2), ty[8] + Sy(1), 0, 0, "A'"},
            {tx[7] - Sx(2), ty[7] - Sy(22), 0, 0, "B'"},
            {tx[7] - Sx(22), Sy(194.5), 0, 0, "A''"}});
    Labels(16, 0, 0,
           {{tx[1], tz[1] - Sy(21), 0, 0, "3''"},
            {tx[2] + Sx(7), tz[2] - Sy(6), 0, 0, "4''"},
            {Sx(129.25), Sy(174.5), 0, 0, "1''"},
            {Sx(302.75), Sy(174.5), 0, 0, "2''"}});
    Labels(22, 1, 0, {{tx[10] - Sx(16), tz[10] + Sy(2), 0, 0, "S"}, {Sx(75.25), Sy(194.5), 0, 0, "S"}});
    Labels(15, 0, 0, {{tx[10] - Sx(3), tz[10] + Sy(13), 0, 0, "2"}, {Sx(87.25), Sy(205.5), 0, 0, "1"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, DefaultStep};

}  // namespace

void Illustration10_21() { RunStep(Steps); }
