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

namespace ill10_17 {
// The plan tangents from S1' and S2' to the base; the point 1'' where the
// outline generators cross.
double Tangent1aX = 0, Tangent1aY = 0, Tangent1bX = 0, Tangent1bY = 0;
double Tangent2aX = 0, Tangent2aY = 0, Tangent2bX = 0, Tangent2bY = 0;
double Point1X = 0, Point1Y = 0;
// The plan b' of the second conic: its semi-axes, and the slope from its
// centre to where it meets the base circle.
double ConicA = 0, ConicB = 0, ConicEndSlope = 0;
}  // namespace ill10_17

using namespace ill10_17;

namespace {

// The point table's entries: 2'', where the other pair of outline
// generators crosses; where the line 1''2'' (b'') meets the base line; 3''
// on b'' with its plan (ty) the centre of b'; 4'', where the auxiliary
// generator k meets the base, with its plan on a'; the common points of a
// and b in the plan; the points that the labels of a and b lead from.
enum : int { Point2 = 1, TraceB, Point3, Point4, Common1, Common2, LabelOnA = 10, LeaderOnB };

void PrepareFigure();
void DrawFigure();
// The conic a that both quadrics of 10.17 share, with its leader and
// labels: in red pens when it is first found, in the final pens after.
void DrawCommonConic(bool inRed);

// The common base circle a: its ends and line in the front view, its centre
// and radius in the plan; the two vertices S1 and S2 (front view; plan y
// PlanCentreY).
double BaseLeft = 0, BaseRight = 0, BaseY = 0, BaseCentreX = 0, PlanCentreY = 0, BaseRadius = 0;
double Apex1X = 0, Apex1Y = 0, Apex2X = 0, Apex2Y = 0;

// Labels: point names (normal 21), names of lines (italic 22), each at its
// point plus a design offset.
void PointName(double x, double y, double dx, double dy, const char* text) {
    LabelFont(21, Times, Regular);
    Label(Sx(x), Sy(y), dx, dy, text);
    ReleaseFont();
}
void LineName(double x, double y, const char* text) {
    LabelFont(22, Times, Italic);
    Label(Sx(x), Sy(y), 0, 0, text);
    ReleaseFont();
}

// The vertices' labels: S'' and S' with subscripts, of the first vertex
// only or of both.
void ApexLabelsOfCones(bool both) {
    LabelFont(20, Times, Italic);
    Label(Sx(Apex1X), Sy(Apex1Y), 0, -25, "S''");
    Label(Sx(Apex1X), Sy(PlanCentreY), -5, 9, "S'");
    if (both) {
        Label(Sx(Apex2X), Sy(Apex2Y), 8, -5, "S''");
        Label(Sx(Apex2X), Sy(PlanCentreY), 0, 7, "S'");
    }
    ReleaseFont();
    LabelFont(16, Times, Regular);
    Label(Sx(Apex1X), Sy(Apex1Y), 10, -16, "1");
    Label(Sx(Apex1X), Sy(PlanCentreY), 5, 18, "1");
    if (both) {
        Label(Sx(Apex2X), Sy(Apex2Y), 19, 4, "2");
        Label(Sx(Apex2X), Sy(PlanCentreY), 11, 16, "2");
    }
    ReleaseFont();
}

// The two visible arcs of a': between the cones' outlines, below and above
// the centre line.
void VisibleArcsOfA() {
    const double cx = Sx(BaseCentreX), cy = Sy(PlanCentreY), a = Sx(BaseRadius), b = Sy(BaseRadius);
    DrawArc(CurveBox::AboutDevice({cx, cy}, a, b), {Sx(Tangent1aX), Sy(Tangent1bY)}, {Sx(Tangent2aX), Sy(Tangent2bY)});
    DrawArc(CurveBox::AboutDevice({cx, cy}, a, b), {Sx(Tangent2aX), Sy(Tangent2aY)}, {Sx(Tangent1aX), Sy(Tangent1aY)});
}
void WholeA() { EllipseOutline({Sx(BaseCentreX), Sy(PlanCentreY)}, Sx(BaseRadius), Sy(BaseRadius)); }

void LinkLines() {
    Line(Dev(Point1X, Point1Y), Dev(Point1X, PlanCentreY));
    Line(Dev(tx[Point2], ty[Point2]), Dev(tx[Point2], PlanCentreY));
}
void PointsOneTwo() {
    RedDot(Dev(Point1X, Point1Y));
    RedDot(Dev(tx[Point2], ty[Point2]));
    RedDot(Dev(Point1X, PlanCentreY));
    RedDot(Dev(tx[Point2], PlanCentreY));
}

// The leader of "b''" from the point of 1''2'' at the fraction f from 1''.
void LeaderOfB(double f) {
    tx[LeaderOnB] = (1 - f) * Point1X + f * tx[Point2];
    ty[LeaderOnB] = (1 - f) * Point1Y + f * ty[Point2];
    Select(ThinPen(Black));
    const double path[] = {Sx(tx[LeaderOnB]),       Sy(ty[LeaderOnB]),      Sx(tx[LeaderOnB] + 15),
                           Sy(ty[LeaderOnB] - 140), Sx(tx[LeaderOnB] - 10), Sy(ty[LeaderOnB] - 140)};
    DrawPath(path, 3);
    LineName(tx[LeaderOnB] - 6, ty[LeaderOnB] - 161, "b''");
}

void VisibleArcOfB() {
    DrawEllipseArcBetweenSlopes(Sx(tx[Point3]), Sy(PlanCentreY), Sx(ConicA), Sy(ConicB), 1 - ConicEndSlope,
                                ConicEndSlope - 1, FirstToSecond);
}

const TextLine Page1Lines[] = {
    {488, 40, "Если две квадрики пересекаются  по"},   {460, 63, "одной  кривой  второго  порядка,  то"},
    {460, 86, "они  пересекаются  ещё  по  одной."},   {488, 120, "Два  наклонных  круговых  конуса"},
    {460, 140, "с  общим  основанием  –  окружно-"},   {460, 180, "одной  конике."},
    {489, 200, "Её  фронтальная  проекция  –  пря-"},  {461, 240, "пересечения  очерковых  образующих:"},
    {460, 260, "плоскость  симметрии  –  параллель-"},
};
// The lines with names: each name two blanks after the ink of the words
// before it, the words after it two blanks on, as the page spaces its words.
constexpr SetFont PageLetter = {FixedHeight(23), Times, Italic}, PlaneSign = {FixedHeight(24), Symbol, Regular},
                  PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {460, 460, 160, BlackText, {{RunFont::Body, 0, "стью"},
                                {PageLetter, 8, "a", -1},
                                {RunFont::Body, 8, "–  пересекаются  ещё  по"}}},
    {460, 460, 220, BlackText, {{RunFont::Body, 0, "мая"},
                                {PageLetter, 8, "b''", -1},
                                {RunFont::Body, 8, "–  проходит  через  точки"}}},
    // The plane of symmetry, Π₂, at its own place after the last words, its
    // index close after the Π and the full stop close after the index.
    {460, 460, 280, BlackText, {{RunFont::Body, 0, "ная"},
                                OwnX(520, PlaneSign, 5, "P", -3),
                                {PlaneIndex, 1, "2", 9},
                                {PlaneSign, 1, ".", -3}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Named};
MORLIN_PAGE("10.17", Page1);
const TextLine Page2Lines[] = {
    {460, 335, "как  не  имеет  бесконечно  удалён-"},
    {460, 375, "пользуя  вспомогательную  образующую"},
};
const TextLine Page2Letters[] = {{460, 395, "k  ( k'' , k' )."}};
// clang-format off
const SetLine Page2Named[] = {
    {460, 489, 315, BlackText, {{RunFont::Body, 0, "Коника"},
                                {PageLetter, 8, "b", -1},
                                {RunFont::Body, 8, "является  эллипсом,  так"}}},
    {460, 460, 355, BlackText, {{RunFont::Body, 0, "ных  точек.  Проекцию"},
                                {PageLetter, 8, "b'", -1},
                                {RunFont::Body, 8, "находим, ис-"}}},
};
// clang-format on
const PageBlock Page2Runs[] = {{FixedHeight(23), BlackText, Page2Letters, Times, Italic}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Named};
MORLIN_PAGE("10.17", Page2);

void PrepareFigure() {
    BaseLeft = 145, BaseRight = 330, BaseY = 224;
    Apex1X = 40, Apex1Y = 126;
    Apex2X = 370, Apex2Y = 11;
    PlanCentreY = 448;
    BaseRadius = (BaseRight - BaseLeft) / 2;
    BaseCentreX = (BaseRight + BaseLeft) / 2;
    const Crossings contacts1 = EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseRadius, BaseRadius, Apex1X,
                                                         PlanCentreY);
    Tangent1aX = contacts1.a.x, Tangent1aY = contacts1.a.y;
    Tangent1bX = contacts1.b.x, Tangent1bY = contacts1.b.y;
    const Crossings contacts2 = EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseRadius, BaseRadius, Apex2X,
                                                         PlanCentreY);
    Tangent2aX = contacts2.a.x, Tangent2aY = contacts2.a.y;
    Tangent2bX = contacts2.b.x, Tangent2bY = contacts2.b.y;
    const double outline1Slope = (Apex1Y - BaseY) / (Apex1X - BaseRight);
    const double outline2Slope = (Apex2Y - BaseY) / (Apex2X - BaseLeft);
    const Pt point1 = IntersectLines({BaseRight, BaseY}, outline1Slope, {BaseLeft, BaseY}, outline2Slope);
    Point1X = point1.x, Point1Y = point1.y;
    tx[LabelOnA] = BaseCentreX + BaseRadius * std::cos(Pi / 9);
    ty[LabelOnA] = PlanCentreY + BaseRadius * std::sin(Pi / 9);
}

void DrawFigure() {
    Select(AxisPen);
    Line(Dev(25, PlanCentreY), Dev(Apex2X + 20, PlanCentreY));
    Line(Dev(BaseCentreX, PlanCentreY - BaseRadius - 10), Dev(BaseCentreX, PlanCentreY + BaseRadius + 10));
    Select(DashedPen(Blue));
    WholeA();
    Line(Dev(Point1X, Point1Y), Dev(BaseRight, BaseY));
    Line(Dev(Point1X, Point1Y), Dev(BaseLeft, BaseY));
    Select(ThickPen(DarkBlue));
    Line(Dev(BaseLeft, BaseY), Dev(Apex1X, Apex1Y));
    Line(Dev(Apex1X, Apex1Y), Dev(Point1X, Point1Y));
    Line(Dev(BaseLeft, BaseY), Dev(BaseRight, BaseY));
    Line(Dev(BaseRight, BaseY), Dev(Apex2X, Apex2Y));
    Line(Dev(Apex2X, Apex2Y), Dev(Point1X, Point1Y));
    VisibleArcsOfA();
    Line(Dev(Apex1X, PlanCentreY), Dev(Tangent1aX, Tangent1aY));
    Line(Dev(Apex1X, PlanCentreY), Dev(Tangent1bX, Tangent1bY));
    Line(Dev(Apex2X, PlanCentreY), Dev(Tangent2aX, Tangent2aY));
    Line(Dev(Apex2X, PlanCentreY), Dev(Tangent2bX, Tangent2bY));
}

void DrawCommonConic(bool inRed) {
    Select(ThinPen(Black));
    const double leader[] = {Sx(tx[LabelOnA]),      Sy(ty[LabelOnA]),      Sx(tx[LabelOnA] + 35),
                             Sy(ty[LabelOnA] + 50), Sx(tx[LabelOnA] + 60), Sy(ty[LabelOnA] + 50)};
    DrawPath(leader, 3);
    Select(inRed ? DashedPen(Red) : DashedPen(Blue));
    WholeA();
    Select(inRed ? ThickPen(Red) : ThickPen(DarkBlue));
    Line(Dev(BaseLeft, BaseY), Dev(BaseRight, BaseY));
    VisibleArcsOfA();
    LabelFont(22, Times, Italic);
    Label(Sx(BaseRight - 30), Sy(BaseY + 2), 0, 0, "a''");
    Label(Sx(tx[LabelOnA] + 42), Sy(ty[LabelOnA] + 28), 0, 0, "a'");
    ReleaseFont();
}

}  // namespace

void Text10_17Page1() { PrintPage(Page1); }

void Text10_17Page2() { PrintPage(Page2); }

namespace {

void GivenCones() {
    SetCaption("10.17  Пересечение  квадрик");
    PrepareFigure();
    DrawFigure();
    Select(ThinPen(Black));
    Line(Dev(0, BaseY), Dev(Apex2X, BaseY));
    SelectTextColour(BlackText);
    ApexLabelsOfCones(true);
    Text10_17Page1();
}

void CommonConicA() { DrawCommonConic(true); }

void OutlineGenerators() {
    const double outline1Slope = (Apex1Y - BaseY) / (Apex1X - BaseLeft);
    const double outline2Slope = (Apex2Y - BaseY) / (Apex2X - BaseRight);
    const Pt point2 = IntersectLines({BaseLeft, BaseY}, outline1Slope, {BaseRight, BaseY}, outline2Slope);
    tx[Point2] = point2.x, ty[Point2] = point2.y;
    Select(DashedPen(Blue));
    Line(Dev(BaseLeft, BaseY), Dev(tx[Point2], ty[Point2]));
    Line(Dev(BaseRight, BaseY), Dev(tx[Point2], ty[Point2]));
}

void Points1And2Front() {
    RedDot(Dev(Point1X, Point1Y));
    RedDot(Dev(tx[Point2], ty[Point2]));
    PointName(Point1X, Point1Y, -8, -23, "1''");
    PointName(tx[Point2], ty[Point2], 9, -6, "2''");
}

void ConicBFront() {
    tx[TraceB] = Point1X + (BaseY - Point1Y) * (tx[Point2] - Point1X) / (ty[Point2] - Point1Y);
    Select(DashedPen(Red));
    Line(Dev(tx[Point2], ty[Point2]), Dev(tx[TraceB], BaseY));
    Select(ThickPen(Red));
    Line(Dev(Point1X, Point1Y), Dev(tx[TraceB], BaseY));
    LeaderOfB(0.32);
}

void Points1And2Plan() {
    Select(ThickPen(Green));
    LinkLines();
    PointsOneTwo();
    PointName(Point1X - 17, PlanCentreY + 3, 0, 0, "1'");
    PointName(Tangent2bX + 4, PlanCentreY + 3, 0, 0, "2'");
    Text10_17Page2();
}

void LinksErased() {
    Select(ThickPen(White));
    LinkLines();
    PointsOneTwo();
}

void Point3Front() {
    tx[Point3] = (Point1X + tx[Point2]) / 2;
    tz[Point3] = (Point1Y + ty[Point2]) / 2;
    RedDot(Dev(tx[Point3], tz[Point3]));
    PointName(tx[Point3], tz[Point3], -25, -6, "3''");
}

void AuxiliaryGeneratorFront() {
    tx[Point4] = Apex2X + (BaseY - Apex2Y) * (tx[Point3] - Apex2X) / (tz[Point3] - Apex2Y);
    ty[Point4] = PlanCentreY -
                 ClampedRoot(BaseRadius * BaseRadius - (tx[Point4] - BaseCentreX) * (tx[Point4] - BaseCentreX));
    ty[Point3] = PlanCentreY + (ty[Point4] - PlanCentreY) * (tx[Point3] - Apex2X) / (tx[Point4] - Apex2X);
    ConicA = (tx[Point2] - Point1X) / 2;
    ConicB = PlanCentreY - ty[Point3];
    const Crossings commonPoints = IntersectEllipseCircle(tx[Point3], PlanCentreY, ConicA, ConicB, BaseCentreX,
                                                          BaseRadius);
    tx[Common1] = commonPoints.a.x, ty[Common1] = commonPoints.a.y;
    tx[Common2] = commonPoints.b.x, ty[Common2] = commonPoints.b.y;
    ConicEndSlope = (ty[Common2] - PlanCentreY) / (tx[Common2] - tx[Point3]);
    Select(ThickPen(Teal));
    Line(Dev(Apex2X, Apex2Y), Dev(tx[Point3], tz[Point3]));
    RedDot(Dev(tx[Point3], tz[Point3]));
    LineName(Apex2X - 75, Apex2Y + 100, "k''");
}

void Point4Front() {
    RedDot(Dev(tx[Point4], BaseY));
    PointName(tx[Point4], BaseY, -17, -20, "4''");
}

void Point4Plan() {
    Select(ThickPen(Green));
    Line(Dev(tx[Point4], BaseY), Dev(tx[Point4], ty[Point4]));
    RedDot(Dev(tx[Point4], BaseY));
    RedDot(Dev(tx[Point4], ty[Point4]));
    PointName(tx[Point4], ty[Point4], -9, 3, "4'");
}

void AuxiliaryGeneratorPlan() {
    Select(ThickPen(Teal));
    Line(Dev(Apex2X, PlanCentreY), Dev(tx[Point4], ty[Point4]));
    RedDot(Dev(tx[Point4], ty[Point4]));
    LineName(Apex2X - 26, PlanCentreY - 47, "k'");
}

void Point3Plan() {
    Select(ThickPen(Teal));
    Line(Dev(tx[Point3], ty[Point3]), Dev(tx[Point4], ty[Point4]));
    Select(ThickPen(Green));
    Line(Dev(tx[Point3], tz[Point3]), Dev(tx[Point3], ty[Point3]));
    RedDot(Dev(tx[Point4], ty[Point4]));
    RedDot(Dev(tx[Point3], ty[Point3]));
    PointName(tx[Point3], ty[Point3], -19, -17, "3'");
}

void ConicBPlan() {
    Select(DashedPen(Red));
    EllipseOutline({Sx(tx[Point3]), Sy(PlanCentreY)}, Sx(ConicA), Sy(ConicB));
    Select(ThickPen(Red));
    VisibleArcOfB();
    LineName(Point1X + 11, PlanCentreY + 25, "b'");
}

void DefaultStep() {
    // The finished picture: the drawing side cleared up to the second
    // vertex, whose labels and the pages stay.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(Apex2X)), ScreenHeight);
    LeaderOfB(0.15);
    Select(ThinPen(Black));
    Line(Dev(0, BaseY), Dev(Apex2X, BaseY));
    DrawFigure();
    DrawCommonConic(false);
    Line(Dev(Point1X, Point1Y), Dev(tx[Common1], BaseY));
    VisibleArcOfB();
    LineName(Point1X + 11, PlanCentreY + 25, "b'");
    ApexLabelsOfCones(false);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCones, CommonConicA, OutlineGenerators, Points1And2Front, ConicBFront, Points1And2Plan, LinksErased, Point3Front, AuxiliaryGeneratorFront, Point4Front, Point4Plan, AuxiliaryGeneratorPlan, Point3Plan, ConicBPlan,
    DefaultStep,
};
// clang-format on

}  // namespace

void Illustration10_17() { RunStep(Steps); }
