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

// The named points.
double S1x() { return WorkX2 - Length3; }   // 1''
double S2x() { return WorkX2 + Length3; }   // 2''

void BaseFarArc() { DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length1, Slope2, -Slope2, 0); }
void BaseNearArc() { DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length1, -Slope2, Slope2, 0); }
void ParallelFarArc() { DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length3, Slope2, -Slope2, 0); }
void ParallelNearArc() { DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length3, -Slope2, Slope2, 0); }
void EllipseFarArc() { DrawEllipseArcBetweenSlopes(tx[0], WorkY1, Length4, Length6, Slope5, -Slope5, 1); }
void EllipseNearArc() { DrawEllipseArcBetweenSlopes(tx[0], WorkY1, Length4, Length6, Slope5, -Slope5, 2); }
void TangentGenerators() {
    DrawLine(WorkX3, WorkY1, WorkX14, WorkY14);
    DrawLine(WorkX3, WorkY1, WorkX15, WorkY15);
}
void AxisBesideGap() {
    ProjectionAxis(RandomValue);
    DrawLine(WorkX13, OriginY, OriginX, OriginY);
}
void ConeAxes() {
    DrawLine(WorkX1, OriginY, WorkX3, WorkY3);
    DrawLine(WorkX1, WorkY1, WorkX3, WorkY1);
}
void VertexMarks() {
    Dot(WorkX3 - Sx(1), WorkY1, 2);
    Dot(WorkX3, WorkY3 + Sy(1), 2);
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
    Length1 = Sy(115);
    WorkX1 = Sx(150);
    WorkY1 = OriginY + Length1 + Sy(40);
    RandomValue = WorkX1 - Length1;
    WorkX13 = WorkX1 + Length1;
    WorkX8 = Sx(200), WorkY8 = Sy(250);
    WorkX3 = WorkX1 + WorkX8, WorkY3 = OriginY - WorkY8;
    EllipseTangentsFromPoint(WorkX1, WorkY1, Length1, Length1, WorkX3, WorkY1);
    WorkX14 = IsectAX, WorkY14 = IsectAY;
    WorkX15 = IsectBX, WorkY15 = IsectBY;
    Slope2 = (WorkY14 - WorkY1) / (WorkX14 - WorkX1);
    Select(ThickPen(4));
    BaseFarArc();
    {
        const double front[] = {RandomValue, OriginY, WorkX13, OriginY, WorkX3, WorkY3, RandomValue, OriginY};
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
    Dot(WorkX1, WorkY1, 2);
    Dot(WorkX1, OriginY, 2);
    SelectTextColour(BlackText);
    ApexLabelsOfSurfaces();
    Text10_21Page1();
}

void Step1() {
    Slope25 = 0.65;
    WorkX2 = Slope25 * WorkX1 + (1 - Slope25) * WorkX3;
    WorkY2 = Slope25 * OriginY + (1 - Slope25) * WorkY3;
    Length3 = Slope25 * Length1;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(185)), Trunc(Sy(194.5)), Trunc(Sx(230)), Trunc(Sy(217.5)));
    Select(ThickPen(4));
    DrawLine(S1x(), WorkY2, S2x(), WorkY2);
    ParallelFarArc();
    Select(DashedPen(12));
    ParallelNearArc();
    Select(EmeraldPen);
    DrawLine(WorkX2, WorkY2, WorkX2, WorkY1);
    Select(ThinPen(4));
    Dot(WorkX2, WorkY2, 2);
    Dot(WorkX2, WorkY1, 2);
    Select(ThinPen(9));
    Dot(S1x(), WorkY2, 3);
    Dot(S2x(), WorkY2, 3);
    Labels(20, 0, 3, {{Sx(195), Sy(194.5), 0, 0, "O''"}, {Sx(198), Sy(437), 0, 0, "O'"}});
    Labels(14, 0, 0, {{Sx(207), Sy(204.5), 0, 0, "1"}, {Sx(210), Sy(447), 0, 0, "1"}});
    Labels(16, 0, 0, {{Sx(127.25), Sy(184.5), 0, 0, "1''"}, {Sx(301.75), Sy(184.5), 0, 0, "2''"}});
    Text10_21Page2();
}

void Step2() {
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length3, 0, 0, 0);
    Select(ThinPen(9));
    Dot(S1x(), WorkY2, 3);
    Dot(S2x(), WorkY2, 3);
}

void Step3() {
    Slope3 = (WorkY3 - OriginY) / (WorkX3 - RandomValue);
    Slope4 = (WorkY3 - OriginY) / (WorkX3 - WorkX13);
    IntersectLineCircle(WorkX2, WorkY2, Length3, WorkX3, WorkY3, Slope3);
    tx[1] = IsectBX, tz[1] = IsectBY;
    IntersectLineCircle(WorkX2, WorkY2, Length3, WorkX3, WorkY3, Slope4);
    tx[2] = IsectAX, tz[2] = IsectAY;
    Select(ThinPen(14));
    DrawLine(WorkX2, WorkY2, WorkX2, WorkY1);
    Select(ThickPen(9));
    Chord();
    Select(ThinPen(9));
    Dot(tx[1], tz[1], 3);
    Dot(tx[2], tz[2], 3);
    Labels(16, 0, 0, {{tx[1] - Sx(1), tz[1] - Sy(20), 0, 0, "3''"}, {tx[2] + Sx(7), tz[2] - Sy(6), 0, 0, "4''"}});
}

void Step4() {
    Length4 = (tx[2] - tx[1]) / 2;
    tx[0] = (tx[1] + tx[2]) / 2, tz[0] = (tz[1] + tz[2]) / 2;
    IntersectLines(RandomValue, OriginY, Slope3, 0, tz[0], 0);
    tx[3] = LineIsectX;
    IntersectLines(WorkX13, OriginY, Slope4, 0, tz[0], 0);
    tx[4] = LineIsectX;
    Length5 = (tx[4] - tx[3]) / 2;
    tx[5] = (tx[4] + tx[3]) / 2;
    tx[6] = 0.55 * tx[1] + 0.45 * tx[0], tz[6] = 0.55 * tz[1] + 0.45 * tz[0];
    tx[7] = 0.6 * tx[2] + 0.4 * tx[0], tz[7] = 0.6 * tz[2] + 0.4 * tz[0];
    Select(ThinPen(0));
    ShelfLeader(tx[0], tz[0], tx[0] + Sx(80), tz[0] - Sy(50), tx[0] + Sx(105));
    for (int k : {6, 7}) DrawLine(tx[k] - Sx(7), tz[k] + Sy(2), tx[k] + Sx(7), tz[k] - Sy(2));
    ShelfLeader(tx[0], WorkY1, tx[0] + Sx(80), Sy(495), tx[0] + Sx(105));
    Select(EmeraldPen);
    DrawLine(tx[0], tz[0], tx[0], WorkY1);
    Select(ThinPen(4));
    Dot(tx[0], tz[0], 2);
    Dot(tx[0], WorkY1, 2);
    Labels(20, 0, 3, {{tx[0] + Sx(85), tz[0] - Sy(73), 0, 0, "O''"}, {tx[0] + Sx(85), Sy(472), 0, 0, "O'"}});
    Labels(14, 0, 0, {{tx[0] + Sx(98), tz[0] - Sy(63), 0, 0, "2"}, {tx[0] + Sx(98), Sy(482), 0, 0, "2"}});
}

void Step5() {
    Select(ThickPen(5));
    DrawLine(tx[3], tz[0], tx[4], tz[0]);
    Select(ThinPen(4));
    Dot(tx[0], tz[0], 2);
    Dot(tx[0], WorkY1, 2);
}

void Step6() {
    Select(EmeraldPen);
    DrawLine(tx[5], tz[0], tx[5], WorkY1);
    Select(ThickPen(5));
    DrawCircleArcBetweenSlopes(tx[5], WorkY1, Length5, 0, 0, 0);
    Select(ThinPen(5));
    Dot(tx[5], tz[0], 2);
    Dot(tx[5], WorkY1, 2);
}

void Step7() {
    Length6 = ClampedRoot(Length5 * Length5 - (tx[0] - tx[5]) * (tx[0] - tx[5]));
    EllipseTangentsFromPoint(tx[0], WorkY1, Length4, Length6, WorkX3, WorkY1);
    tx[7] = IsectAX, ty[7] = IsectAY;
    tx[8] = IsectBX, ty[8] = IsectBY;
    Slope5 = (ty[7] - WorkY1) / (tx[7] - tx[0]);
    Select(EmeraldPen);
    DrawLine(tx[0], WorkY1 - Length6, tx[0], WorkY1 + Length6);
    Select(ThinPen(9));
    Dot(tx[0], WorkY1 - Length6 + Sy(1), 2);
    Dot(tx[0], WorkY1 + Length6, 2);
    Labels(16, 0, 0,
           {{tx[0] + Sx(4), WorkY1 - Length6 - Sy(17), 0, 0, "6'"},
            {tx[0] - Sx(3), WorkY1 + Length6 + Sy(4), 0, 0, "5'"}});
}

void Step8() {
    Select(ThickPen(9));
    EllipseFarArc();
    Select(DashedPen(9));
    EllipseNearArc();
    Select(ThinPen(0));
    ShelfLeader(tx[2], WorkY1, tx[2] + Sx(30), Sy(385), tx[2] + Sx(45));
    ShelfLeader(tx[1], WorkY1, tx[1] - Sx(20), Sy(410), tx[1] - Sx(35));
    Select(ThinPen(9));
    Dot(tx[0], WorkY1 - Length6 + Sy(1), 2);
    Dot(tx[0], WorkY1 + Length6, 2);
    Dot(tx[1], WorkY1, 3);
    Dot(tx[2], WorkY1, 3);
    Labels(16, 0, 0, {{tx[1] - Sx(30), Sy(393), 0, 0, "3'"}, {tx[2] + Sx(35), Sy(369), 0, 0, "4'"}});
}

void Step9() {
    Slope6 = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    tx[9] = tx[1] + (OriginY - tz[1]) / Slope6;
    tx[10] = tx[1] - Sx(25);
    tz[10] = tz[1] - Sx(25) * Slope6;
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
    Slope8 = (tz[2] - WorkY2) / (tx[2] - WorkX2);
    Slope9 = (tz[1] - WorkY2) / (tx[1] - WorkX2);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(OriginX), ScreenHeight);
    Select(ThickPen(4));
    BaseFarArc();
    const double lower[] = {S1x(), WorkY2, RandomValue, OriginY, WorkX13, OriginY, tx[2], tz[2]};
    DrawPath(lower, 4);
    const double upper[] = {tx[1], tz[1], WorkX3, WorkY3, S2x(), WorkY2};
    DrawPath(upper, 3);
    TangentGenerators();
    DrawLine(S1x() - Sx(70), WorkY2, S2x() + Sx(40), WorkY2);
    ParallelFarArc();
    TracesOfS2();
    EllipseFarArc();
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length3, Slope9, 0, 1);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length3, Slope8, 0, 0);
    Select(DashedPen(12));
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length3, 0, 0, 0);
    BaseNearArc();
    ParallelNearArc();
    EllipseNearArc();
    Select(AxisPen);
    ConeAxes();
    DrawLine(tx[1], tz[1], S1x(), WorkY2);
    DrawLine(tx[2], tz[2], S2x(), WorkY2);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    VertexMarks();
    Dot(tx[1], tz[1], 3);
    Dot(tx[2], tz[2], 3);
    Dot(S1x(), WorkY2, 3);
    Dot(S2x(), WorkY2, 3);
    Dot(tx[7], ty[7], 3);
    Dot(tx[8], ty[8], 3);
    Dot(tx[7], WorkY2, 3);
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
