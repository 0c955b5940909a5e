// Illustration 10.17: two quadrics that share one conic meet in a second
// one.  Two inclined circular cones stand on the common base circle a; their
// second common conic b lies in a plane perpendicular to the front plane, so
// b'' is the straight line through the crossings 1'' and 2'' of the outline
// generators, and its plan b' is an ellipse found with one auxiliary
// generator k of the second cone.  Fifteen steps, no cycle; the last one
// redraws the finished picture.
//
// Design units; every drawing call scales them.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// Labels: point names (normal 21), names of lines (italic 22), each at its
// point plus a design offset.
void PointName(double x, double y, double dx, double dy, const char* text) {
    LabelFont(21, 0, 0);
    Label(Sx(x), Sy(y), dx, dy, text);
    ReleaseFont();
}
void LineName(double x, double y, const char* text) {
    LabelFont(22, 0, 3);
    Label(Sx(x), Sy(y), 0, 0, text);
    ReleaseFont();
}

// The vertices' labels: S'' and S' with subscripts, of the first vertex
// only or of both.
void ApexLabelsOfCones(bool both) {
    LabelFont(20, 0, 3);
    Label(Sx(RandomValue), Sy(WorkY12), 0, -25, "S''");
    Label(Sx(RandomValue), Sy(WorkY1), -5, 9, "S'");
    if (both) {
        Label(Sx(WorkX14), Sy(WorkY14), 8, -5, "S''");
        Label(Sx(WorkX14), Sy(WorkY1), 0, 7, "S'");
    }
    ReleaseFont();
    LabelFont(16, 0, 0);
    Label(Sx(RandomValue), Sy(WorkY12), 10, -16, "1");
    Label(Sx(RandomValue), Sy(WorkY1), 5, 18, "1");
    if (both) {
        Label(Sx(WorkX14), Sy(WorkY14), 19, 4, "2");
        Label(Sx(WorkX14), Sy(WorkY1), 11, 16, "2");
    }
    ReleaseFont();
}

// The two visible arcs of a': between the cones' outlines, below and above
// the centre line.
void VisibleArcsOfA() {
    const double cx = Sx(WorkX1), cy = Sy(WorkY1), a = Sx(EllipseA), b = Sy(EllipseB);
    DrawArc(CurveBox::AboutDevice({cx, cy}, a, b), {Sx(WorkX15), Sy(WorkY16)}, {Sx(WorkX17), Sy(WorkY18)});
    DrawArc(CurveBox::AboutDevice({cx, cy}, a, b), {Sx(WorkX17), Sy(WorkY17)}, {Sx(WorkX15), Sy(WorkY15)});
}
void WholeA() { DrawEllipseArcBetweenSlopes(Sx(WorkX1), Sy(WorkY1), Sx(EllipseA), Sy(EllipseB), 0, 0, 0); }

void LinkLines() {
    Line(Dev(WorkX19, WorkY19), Dev(WorkX19, WorkY1));
    Line(Dev(tx[1], ty[1]), Dev(tx[1], WorkY1));
}
void PointsOneTwo() {
    RedDot(Dev(WorkX19, WorkY19));
    RedDot(Dev(tx[1], ty[1]));
    RedDot(Dev(WorkX19, WorkY1));
    RedDot(Dev(tx[1], WorkY1));
}

// The leader of "b''" from the point of 1''2'' at the fraction f from 1''.
void LeaderOfB(double f) {
    tx[11] = (1 - f) * WorkX19 + f * tx[1];
    ty[11] = (1 - f) * WorkY19 + f * ty[1];
    Select(ThinPen(0));
    const double path[] = {Sx(tx[11]), Sy(ty[11]), Sx(tx[11] + 15), Sy(ty[11] - 140), Sx(tx[11] - 10),
                           Sy(ty[11] - 140)};
    DrawPath(path, 3);
    LineName(tx[11] - 6, ty[11] - 161, "b''");
}

void VisibleArcOfB() {
    DrawEllipseArcBetweenSlopes(Sx(tx[3]), Sy(WorkY1), Sx(Length3), Sy(Length4), 1 - Slope8, Slope8 - 1, 1);
}

const TextLine Page1Lines[] = {
    {488, 40, "Если две квадрики пересекаются  по"},
    {460, 63, "одной  кривой  второго  порядка,  то"},
    {460, 86, "они  пересекаются  ещё  по  одной."},
    {488, 120, "Два  наклонных  круговых  конуса"},
    {460, 140, "с  общим  основанием  –  окружно-"},
    {460, 160, "стью"},
    {531, 160, "–  пересекаются  ещё  по"},
    {460, 180, "одной  конике."},
    {489, 200, "Её  фронтальная  проекция  –  пря-"},
    {460, 220, "мая"},
    {526, 220, "–  проходит  через  точки"},
    {461, 240, "пересечения  очерковых  образующих:"},
    {460, 260, "плоскость  симметрии  –  параллель-"},
    {460, 280, "ная"},
};
const TextLine Page1Letters[] = {
    {512, 159, "a"},
    {496, 219, "b''"},
};
// The plane of symmetry, Π₂, after the last line.
const TextLine Page1Plane[] = {{520, 277, "P  ."}};
const TextLine Page1PlaneIndex[] = {{537, 289, "2"}};
const PageBlock Page1Runs[] = {
    {FixedHeight(23), BlackText, Page1Letters, 0, 3},
    {FixedHeight(24), BlackText, Page1Plane, 1, 0},
    {FixedHeight(16), BlackText, Page1PlaneIndex},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("10.17", Page1);
const TextLine Page2Lines[] = {
    {489, 315, "Коника"},
    {582, 315, "является  эллипсом,  так"},
    {460, 335, "как  не  имеет  бесконечно  удалён-"},
    {460, 355, "ных  точек.  Проекцию"},
    {675, 355, "находим, ис-"},
    {460, 375, "пользуя  вспомогательную  образующую"},
};
const TextLine Page2Letters[] = {
    {560, 314, "b"},
    {650, 354, "b'"},
    {460, 395, "k  ( k'' , k' )."},
};
const PageBlock Page2Runs[] = {{FixedHeight(23), BlackText, Page2Letters, 0, 3}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("10.17", Page2);

}  // namespace

void PrepareFigure10_17() {
    WorkX11 = 145, WorkX13 = 330, WorkY11 = 224;
    RandomValue = 40, WorkY12 = 126;
    WorkX14 = 370, WorkY14 = 11;
    WorkY1 = 448;
    EllipseA = EllipseB = (WorkX13 - WorkX11) / 2;
    WorkX1 = (WorkX13 + WorkX11) / 2;
    EllipseTangentsFromPoint(WorkX1, WorkY1, EllipseA, EllipseB, RandomValue, WorkY1);
    WorkX15 = IsectAX, WorkY15 = IsectAY;
    WorkX16 = IsectBX, WorkY16 = IsectBY;
    EllipseTangentsFromPoint(WorkX1, WorkY1, EllipseA, EllipseB, WorkX14, WorkY1);
    WorkX17 = IsectAX, WorkY17 = IsectAY;
    WorkX18 = IsectBX, WorkY18 = IsectBY;
    Slope2 = (WorkY12 - WorkY11) / (RandomValue - WorkX13);
    Slope3 = (WorkY14 - WorkY11) / (WorkX14 - WorkX11);
    IntersectLines(WorkX13, WorkY11, Slope2, WorkX11, WorkY11, Slope3);
    WorkX19 = LineIsectX, WorkY19 = LineIsectY;
    tx[10] = WorkX1 + EllipseA * std::cos(Pi / 9);
    ty[10] = WorkY1 + EllipseA * std::sin(Pi / 9);
}

void DrawFigure10_17() {
    Select(AxisPen);
    Line(Dev(25, WorkY1), Dev(WorkX14 + 20, WorkY1));
    Line(Dev(WorkX1, WorkY1 - EllipseB - 10), Dev(WorkX1, WorkY1 + EllipseB + 10));
    Select(DashedPen(12));
    WholeA();
    Line(Dev(WorkX19, WorkY19), Dev(WorkX13, WorkY11));
    Line(Dev(WorkX19, WorkY19), Dev(WorkX11, WorkY11));
    Select(ThickPen(4));
    Line(Dev(WorkX11, WorkY11), Dev(RandomValue, WorkY12));
    Line(Dev(RandomValue, WorkY12), Dev(WorkX19, WorkY19));
    Line(Dev(WorkX11, WorkY11), Dev(WorkX13, WorkY11));
    Line(Dev(WorkX13, WorkY11), Dev(WorkX14, WorkY14));
    Line(Dev(WorkX14, WorkY14), Dev(WorkX19, WorkY19));
    VisibleArcsOfA();
    Line(Dev(RandomValue, WorkY1), Dev(WorkX15, WorkY15));
    Line(Dev(RandomValue, WorkY1), Dev(WorkX16, WorkY16));
    Line(Dev(WorkX14, WorkY1), Dev(WorkX17, WorkY17));
    Line(Dev(WorkX14, WorkY1), Dev(WorkX18, WorkY18));
}

void DrawCommonConic10_17(bool inRed) {
    Select(ThinPen(0));
    const double leader[] = {Sx(tx[10]), Sy(ty[10]), Sx(tx[10] + 35), Sy(ty[10] + 50), Sx(tx[10] + 60), Sy(ty[10] + 50)};
    DrawPath(leader, 3);
    Select(inRed ? DashedPen(9) : DashedPen(12));
    WholeA();
    Select(inRed ? ThickPen(9) : ThickPen(4));
    Line(Dev(WorkX11, WorkY11), Dev(WorkX13, WorkY11));
    VisibleArcsOfA();
    LabelFont(22, 0, 3);
    Label(Sx(WorkX13 - 30), Sy(WorkY11 + 2), 0, 0, "a''");
    Label(Sx(tx[10] + 42), Sy(ty[10] + 28), 0, 0, "a'");
    ReleaseFont();
}

void Text10_17Page1() { PrintPage(Page1); }

void Text10_17Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("10.17  Пересечение  квадрик");
    PrepareFigure10_17();
    DrawFigure10_17();
    Select(ThinPen(0));
    Line(Dev(0, WorkY11), Dev(WorkX14, WorkY11));
    SelectTextColour(BlackText);
    ApexLabelsOfCones(true);
    Text10_17Page1();
}

void Step1() {
    DrawCommonConic10_17(true);
}

void Step2() {
    Slope6 = (WorkY12 - WorkY11) / (RandomValue - WorkX11);
    Slope7 = (WorkY14 - WorkY11) / (WorkX14 - WorkX13);
    IntersectLines(WorkX11, WorkY11, Slope6, WorkX13, WorkY11, Slope7);
    tx[1] = LineIsectX, ty[1] = LineIsectY;
    Select(DashedPen(12));
    Line(Dev(WorkX11, WorkY11), Dev(tx[1], ty[1]));
    Line(Dev(WorkX13, WorkY11), Dev(tx[1], ty[1]));
}

void Step3() {
    RedDot(Dev(WorkX19, WorkY19));
    RedDot(Dev(tx[1], ty[1]));
    PointName(WorkX19, WorkY19, -8, -23, "1''");
    PointName(tx[1], ty[1], 9, -6, "2''");
}

void Step4() {
    tx[2] = WorkX19 + (WorkY11 - WorkY19) * (tx[1] - WorkX19) / (ty[1] - WorkY19);
    Select(DashedPen(9));
    Line(Dev(tx[1], ty[1]), Dev(tx[2], WorkY11));
    Select(ThickPen(9));
    Line(Dev(WorkX19, WorkY19), Dev(tx[2], WorkY11));
    LeaderOfB(0.32);
}

void Step5() {
    Select(ThickPen(10));
    LinkLines();
    PointsOneTwo();
    PointName(WorkX19 - 17, WorkY1 + 3, 0, 0, "1'");
    PointName(WorkX18 + 4, WorkY1 + 3, 0, 0, "2'");
    Text10_17Page2();
}

void Step6() {
    Select(ThickPen(14));
    LinkLines();
    PointsOneTwo();
}

void Step7() {
    tx[3] = (WorkX19 + tx[1]) / 2;
    tz[3] = (WorkY19 + ty[1]) / 2;
    RedDot(Dev(tx[3], tz[3]));
    PointName(tx[3], tz[3], -25, -6, "3''");
}

void Step8() {
    tx[4] = WorkX14 + (WorkY11 - WorkY14) * (tx[3] - WorkX14) / (tz[3] - WorkY14);
    ty[4] = WorkY1 - ClampedRoot(EllipseA * EllipseA - (tx[4] - WorkX1) * (tx[4] - WorkX1));
    ty[3] = WorkY1 + (ty[4] - WorkY1) * (tx[3] - WorkX14) / (tx[4] - WorkX14);
    Length3 = (tx[1] - WorkX19) / 2;
    Length4 = WorkY1 - ty[3];
    IntersectEllipseCircle(tx[3], WorkY1, Length3, Length4, WorkX1, EllipseA);
    tx[5] = IsectAX, ty[5] = IsectAY;
    tx[6] = IsectBX, ty[6] = IsectBY;
    Slope8 = (ty[6] - WorkY1) / (tx[6] - tx[3]);
    Select(ThickPen(6));
    Line(Dev(WorkX14, WorkY14), Dev(tx[3], tz[3]));
    RedDot(Dev(tx[3], tz[3]));
    LineName(WorkX14 - 75, WorkY14 + 100, "k''");
}

void Step9() {
    RedDot(Dev(tx[4], WorkY11));
    PointName(tx[4], WorkY11, -17, -20, "4''");
}

void Step10() {
    Select(ThickPen(10));
    Line(Dev(tx[4], WorkY11), Dev(tx[4], ty[4]));
    RedDot(Dev(tx[4], WorkY11));
    RedDot(Dev(tx[4], ty[4]));
    PointName(tx[4], ty[4], -9, 3, "4'");
}

void Step11() {
    Select(ThickPen(6));
    Line(Dev(WorkX14, WorkY1), Dev(tx[4], ty[4]));
    RedDot(Dev(tx[4], ty[4]));
    LineName(WorkX14 - 26, WorkY1 - 47, "k'");
}

void Step12() {
    Select(ThickPen(6));
    Line(Dev(tx[3], ty[3]), Dev(tx[4], ty[4]));
    Select(ThickPen(10));
    Line(Dev(tx[3], tz[3]), Dev(tx[3], ty[3]));
    RedDot(Dev(tx[4], ty[4]));
    RedDot(Dev(tx[3], ty[3]));
    PointName(tx[3], ty[3], -19, -17, "3'");
}

void Step13() {
    Select(DashedPen(9));
    DrawEllipseArcBetweenSlopes(Sx(tx[3]), Sy(WorkY1), Sx(Length3), Sy(Length4), 0, 0, 0);
    Select(ThickPen(9));
    VisibleArcOfB();
    LineName(WorkX19 + 11, WorkY1 + 25, "b'");
}

void DefaultStep() {
    // The finished picture: the drawing side cleared up to the second
    // vertex, whose labels and the pages stay.
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(Sx(WorkX14)), ScreenHeight);
    LeaderOfB(0.15);
    Select(ThinPen(0));
    Line(Dev(0, WorkY11), Dev(WorkX14, WorkY11));
    DrawFigure10_17();
    DrawCommonConic10_17(false);
    Line(Dev(WorkX19, WorkY19), Dev(tx[5], WorkY11));
    VisibleArcOfB();
    LineName(WorkX19 + 11, WorkY1 + 25, "b'");
    ApexLabelsOfCones(false);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    DefaultStep,
};

}  // namespace

void Illustration10_17() { RunStep(Steps); }
