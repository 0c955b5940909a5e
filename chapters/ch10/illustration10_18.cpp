// Illustration 10.18: two quadrics with two points of contact meet in two
// conics through them.  First two elliptic cylinders with a common semi-axis
// in depth, one vertical and one horizontal, touching at A and B: the front
// view of their line of intersection is the pair of diagonals of the
// rectangle in which their outlines cross.  Then two pipes of one diameter
// with crossing axes, whose joint is drawn at once as two segments.
//
// Device pixels: every design length is scaled once when its figure is set
// up; lengths used across directions take ScaleY.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

namespace ill10_18 {
// The two pipes: the vertical one's outlines and diameter, the inclined
// one's slope, and the point A'' where their axes cross.
double PipeLeft = 0, PipeRight = 0, PipeDiameter = 0, InclinedSlope = 0, PointAY = 0;
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace ill10_18

using namespace ill10_18;

namespace {


// Either figure: its top and height, and the axis of its vertical body.
double FigureTop = 0, FigureHeight = 0, AxisX = 0;
// The two elliptic cylinders: the vertical one's semi-axis across and the
// common one in depth, the centre of its plan; the horizontal one's axis in
// the front view, its half length and its semi-axis in height; the axis of
// the profile view.
double VerticalHalfWidth = 0, DepthSemiAxis = 0, PlanCentreY = 0;
double HorizontalAxisY = 0, HorizontalHalfLength = 0, HeightSemiAxis = 0, ProfileAxisX = 0;

// The page heading: dark red (140, 0, 0).
constexpr COLORREF HeadingRed = 140;

// The drawing's own table (ill10_18::X, Y) holds device pixels.
const Drawing d(DevicePixels, X, Y);

// A rectangle's outline by its four sides, so that a later white line over
// a side erases exactly its pixels.
void RectangleOutline(double x1, double y1, double x2, double y2) {
    const double path[] = {x1, y1, x2, y1, x2, y2, x1, y2, x1, y1};
    DrawPath(path, 5);
}

// ------------------------------------------------------------ first figure

// The profile view's x of the vertical cylinder's axis, and its half-width
// (the common semi-axis, in ScaleY).
double ProfileLeft() { return ProfileAxisX - DepthSemiAxis; }
double ProfileRight() { return ProfileAxisX + DepthSemiAxis; }

// The rectangle in which the front outlines cross: x of the vertical
// cylinder's sides, y of the horizontal one's.
double CrossLeft() { return AxisX - VerticalHalfWidth; }
double CrossRight() { return AxisX + VerticalHalfWidth; }
double CrossTop() { return HorizontalAxisY - HeightSemiAxis; }
double CrossBottom() { return HorizontalAxisY + HeightSemiAxis; }

void CentreLinesOfBodies() {
    Select(AxisPen);
    DrawLine(AxisX, Sy(290), AxisX, Sy(444));
    DrawLine(AxisX, Sy(270), AxisX, Sy(10));
    DrawLine(ProfileAxisX, Sy(270), ProfileAxisX, Sy(10));
    DrawLine(Sx(30), PlanCentreY, Sx(270), PlanCentreY);
    DrawLine(Sx(30), HorizontalAxisY, Sx(153), HorizontalAxisY);
    DrawLine(Sx(178), HorizontalAxisY, Sx(270), HorizontalAxisY);
    DrawLine(Sx(323), HorizontalAxisY, Sx(477), HorizontalAxisY);
}

void CrossCorners() {
    for (double x : {CrossLeft(), CrossRight()})
        for (double y : {CrossTop(), CrossBottom()}) Dot(x, y, FloatScaled{3});
}

void SetFirstFigure() {
    OriginY = Sy(260);
    FigureHeight = Sy(240);
    FigureTop = OriginY - FigureHeight;
    AxisX = Sx(150);
    VerticalHalfWidth = Sx(60);
    DepthSemiAxis = Sy(67);
    PlanCentreY = OriginY + DepthSemiAxis + Sy(40);
    HorizontalAxisY = OriginY - FigureHeight / 2;
    HorizontalHalfLength = Sx(110);
    HeightSemiAxis = Sy(90);
    ProfileAxisX = Sx(400);
}

void DrawFirstFigure() {
    Select(ThickPen(DarkBlue));
    RectangleOutline(CrossLeft(), FigureTop, CrossRight(), OriginY);
    EllipseOutline({AxisX, PlanCentreY}, VerticalHalfWidth, DepthSemiAxis);
    RectangleOutline(AxisX - HorizontalHalfLength, CrossTop(), AxisX + HorizontalHalfLength, CrossBottom());
    RectangleOutline(AxisX - HorizontalHalfLength, PlanCentreY - DepthSemiAxis, AxisX + HorizontalHalfLength,
                     PlanCentreY + DepthSemiAxis);
    RectangleOutline(ProfileLeft(), FigureTop, ProfileRight(), OriginY);
    EllipseOutline({ProfileAxisX, HorizontalAxisY}, DepthSemiAxis, HeightSemiAxis);
    CentreLinesOfBodies();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(AxisX, PlanCentreY - DepthSemiAxis, FloatScaled{3});
    Dot(AxisX, PlanCentreY + DepthSemiAxis, FloatScaled{3});
    Dot(AxisX, HorizontalAxisY, FloatScaled{3});
    Dot(ProfileLeft(), HorizontalAxisY, FloatScaled{3});
    Dot(ProfileRight(), HorizontalAxisY, FloatScaled{3});
    Labels(20, Italic,
           {{Sx(155), Sy(279), 0, 0, "B'"},
            {Sx(155), Sy(436), 0, 0, "A'"},
            {Sx(158), Sy(128), 0, 0, "A''"},
            {Sx(305), Sy(142), 0, 0, "B'''"},
            {Sx(472), Sy(142), 0, 0, "A'''"}});
}

// ----------------------------------------------------------- second figure

void SetSecondFigure() {
    OriginY = Sy(420);
    FigureTop = Sy(80);
    FigureHeight = OriginY - FigureTop;
    PipeLeft = Sx(100);
    PipeDiameter = Sy(120);
    PipeRight = PipeLeft + PipeDiameter;
    AxisX = (PipeLeft + PipeRight) / 2;
    X[UpperJoin] = PipeRight;
    Y[UpperJoin] = 0.08 * OriginY + 0.92 * FigureTop;
    X[EndUpper] = X[UpperJoin] + Sx(50);
    Y[EndUpper] = Y[UpperJoin] - Sy(50);
    InclinedSlope = (Y[EndUpper] - Y[UpperJoin]) / (X[EndUpper] - X[UpperJoin]);
    const Crossings endLowerCrossings = PointsAlong({X[EndUpper], Y[EndUpper]}, -1 / InclinedSlope, PipeDiameter);
    X[EndLower] = endLowerCrossings.b.x, Y[EndLower] = endLowerCrossings.b.y;
    X[LowerJoin] = PipeRight;
    Y[LowerJoin] = Y[EndLower] + InclinedSlope * (PipeRight - X[EndLower]);
    Y[LowerLeft] = Y[EndLower] + InclinedSlope * (PipeLeft - X[EndLower]);
    Y[UpperLeft] = Y[EndUpper] + InclinedSlope * (PipeLeft - X[EndUpper]);
    X[EndCentre] = (X[EndUpper] + X[EndLower]) / 2, Y[EndCentre] = (Y[EndUpper] + Y[EndLower]) / 2;
    X[AxisLeft] = PipeLeft, Y[AxisLeft] = (Y[LowerLeft] + Y[UpperLeft]) / 2;
    X[AxisFrom] = 1.05 * X[EndCentre] - 0.05 * X[AxisLeft], Y[AxisFrom] = 1.05 * Y[EndCentre] - 0.05 * Y[AxisLeft];
    X[AxisTo] = -0.05 * X[EndCentre] + 1.05 * X[AxisLeft], Y[AxisTo] = -0.05 * Y[EndCentre] + 1.05 * Y[AxisLeft];
    // The dimension of the inclined pipe: extension lines 35 long, the
    // dimension line 28 along the generators from the end face.
    const int ends[4][3] = {{ExtensionUpper, EndUpper, 35},
                            {ExtensionLower, EndLower, 35},
                            {DimensionUpper, EndUpper, 28},
                            {DimensionLower, EndLower, 28}};
    for (const auto& e : ends) {
        const Crossings alongInclined = PointsAlong({X[e[1]], Y[e[1]]}, InclinedSlope, Sy(e[2]));
        X[e[0]] = alongInclined.b.x, Y[e[0]] = alongInclined.b.y;
    }
    X[DimensionMiddle] = (X[DimensionUpper] + X[DimensionLower]) / 2,
    Y[DimensionMiddle] = (Y[DimensionUpper] + Y[DimensionLower]) / 2;
}

void InclinedAxis() { d.Line(AxisFrom, AxisTo); }
void VerticalAxis() { DrawLine(AxisX, OriginY + Sy(10), AxisX, FigureTop - Sy(10)); }
void JointSegments() {
    DrawLine(AxisX, PointAY, X[UpperJoin], Y[UpperJoin]);
    DrawLine(AxisX, PointAY, PipeRight, Y[LowerJoin]);
}

// A diameter sign about (x, y) plus the design offset (dx, dy): a circle of
// radius 6 and the stroke through it.
void DiameterSign(double x, double y, double dx, double dy) {
    EllipseOutline({x + Sx(dx), y + Sy(dy)}, Sy(6));
    DrawLine(x + Sx(dx - 6), y + Sy(dy + 6), x + Sx(dx + 6), y + Sy(dy - 6));
}

void DrawSecondFigure() {
    Select(ThickPen(DarkBlue));
    RectangleOutline(PipeLeft, FigureTop, PipeRight, OriginY);
    const double pipe[] = {X[UpperJoin], Y[UpperJoin], X[EndUpper],  Y[EndUpper], X[EndLower],
                           Y[EndLower],  PipeRight,    Y[LowerJoin], PipeLeft,    Y[LowerLeft]};
    DrawPath(pipe, 5);
    DrawLine(X[UpperJoin], Y[UpperJoin], PipeLeft, Y[UpperLeft]);
    Select(AxisPen);
    InclinedAxis();
    VerticalAxis();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(EndUpper, ExtensionUpper);
    d.Line(EndLower, ExtensionLower);
    d.Line(DimensionUpper, DimensionLower);
    DrawArrowHead(X[DimensionUpper], Y[DimensionUpper], -1 / InclinedSlope, Sy(10), 1, 2);
    DrawArrowHead(X[DimensionLower], Y[DimensionLower], -1 / InclinedSlope, Sy(10), 0, 2);
    const double leader[] = {X[DimensionMiddle],          Y[DimensionMiddle],          X[DimensionMiddle] + Sx(40),
                             Y[DimensionMiddle] - Sy(30), X[DimensionMiddle] + Sx(72), Y[DimensionMiddle] - Sy(30)};
    DrawPath(leader, 3);
    DiameterSign(X[DimensionMiddle], Y[DimensionMiddle], 48, -40);
    DrawLine(PipeLeft, FigureTop, PipeLeft, FigureTop - Sy(35));
    DrawLine(PipeRight - 1, FigureTop, PipeRight - 1, FigureTop - Sy(35));
    DrawLine(PipeLeft, FigureTop - Sy(30), PipeRight - 1, FigureTop - Sy(30));
    DrawArrowHead(PipeLeft, FigureTop - Sy(30), 0.001, Sy(10), 1, 2);
    DrawArrowHead(PipeRight - 1, FigureTop - Sy(30), 0.001, Sy(10), 0, 2);
    DiameterSign(AxisX, FigureTop, -10, -40);
    LabelFont(20, Times, Italic);
    Label(X[DimensionMiddle], Y[DimensionMiddle], 58, -50, "D");
    Label(AxisX, FigureTop - Sy(50), 0, 0, "D");
    ReleaseFont();
}

// ------------------------------------------------------------ text pages

const TextLine Page1Theorem[] = {
    {350, 290, "Если две квадрики имеют две точки соприкосновения,"},
    {326, 310, "то  они  пересекаются  по  двум  кривым  второго  по-"},
    {326, 330, "рядка,  проходящим  через  эти  точки."},
};
const TextLine Page1Example[] = {
    {365, 360, "Два  эллиптических  цилиндра  с  общей  полуосью"},
    {348, 380, "касаются  друг  друга  в  точках  A  и  B."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Example,
                               .heading = Page1Theorem,
                               .headingColour = HeadingRed};
MORLIN_PAGE("10.18", Page1);
const TextLine Page2Lines[] = {
    {365, 400, "Пересечение  фронтальных очерковых  образующих"},
    {345, 420, "цилиндров  даёт  точки  1'',  2'',  3''  и  4''."},
};
const TextLine Page3Lines[] = {
    {365, 440, "Фронтальная проекция линии пересечения - коника,"},
    {345, 460, "так  как  плоскость  симметрии  параллельна  пло-"},
    {345, 500, "[1'', 4'']  и  [2'', 3''],  проекции  двух  эллипсов,"},
    {345, 520, "проходящих  через  точки  A  и  B."},
};
const TextLine Page4Lines[] = {
    {365, 200, "Если две трубы одинакового диаметра соединяются"},
    {345, 220, "под  углом,  а  их  оси  пересекаются,  то  трубы"},
    {345, 240, "имеют  две  точки  соприкосновения."},
    {365, 260, "Поэтому  линия  их  соединения  распадается"},
    {344, 280, "на  два  отрезка  и  строится  сразу,  без  проме-"},
    {344, 300, "жуточных  точек."},
};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("10.18", Page2);
// The line of the plane П₂: its index close after the П, the words after
// the index close after its ink.
// clang-format off
const SetLine Page3Plane[] = {
    {345, 345, 480, BlackText, {{RunFont::Body, 0, "скости  П"},
                                {SetFont(FixedHeight(15), Times, Regular), 1, "2", 10},
                                {RunFont::Body, 1, ".  Проекция  –  два  отрезка"}}},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines, .setLines = Page3Plane};
MORLIN_PAGE("10.18", Page3);
const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("10.18", Page4);

}  // namespace

void Text10_18Page1() { PrintPage(Page1); }

void Text10_18Page2() { PrintPage(Page2); }

void Text10_18Page3() { PrintPage(Page3); }

void Text10_18Page4() { PrintPage(Page4); }

namespace {

void GivenCylinders() {
    SetCaption("10.18   Две  точки  соприкосновения");
    SetFirstFigure();
    // The labels come before the first page, which sets its own colours.
    SelectTextColour(BlackText);
    DrawFirstFigure();
    Text10_18Page1();
}

void OutlineCorners() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    CrossCorners();
    Labels(16, Regular,
           {{Sx(72), Sy(32), 0, 0, "1''"},
            {Sx(215), Sy(32), 0, 0, "2''"},
            {Sx(72), Sy(232), 0, 0, "3''"},
            {Sx(215), Sy(232), 0, 0, "4''"}});
    Text10_18Page2();
}

void ProfilePoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(ProfileAxisX, CrossTop(), FloatScaled{3});
    Dot(ProfileAxisX, CrossBottom(), FloatScaled{3});
    Dot(CrossLeft(), PlanCentreY, FloatScaled{3});
    Dot(CrossRight(), PlanCentreY, FloatScaled{3});
    Labels(16, Regular,
           {{Sx(405), Sy(32), 0, 0, "1'''"},
            {Sx(405), Sy(232), 0, 0, "3'''"},
            {Sx(74), Sy(369), 0, 0, "1'"},
            {Sx(214), Sy(369), 0, 0, "2'"}});
    Text10_18Page3();
}

void Diagonals() {
    Select(ThickPen(DarkBlue));
    DrawLine(CrossLeft(), CrossTop(), CrossRight(), CrossBottom());
    DrawLine(CrossLeft(), CrossBottom(), CrossRight(), CrossTop());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    CrossCorners();
    Select(ColorBrush(Red));
    Dot(AxisX, HorizontalAxisY, FloatScaled{3});
}

void HiddenSides() {
    Select(ThickPen(White));
    RectangleOutline(CrossLeft(), CrossTop(), CrossRight(), CrossBottom());
    Select(DashedPen(Blue));
    RectangleOutline(CrossLeft(), CrossTop(), CrossRight(), CrossBottom());
    // The centre lines cross the erased sides: they come back whole.
    CentreLinesOfBodies();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    CrossCorners();
}

void GivenPipes() {
    SetSecondFigure();
    ClearScreen();
    DrawSecondFigure();
    Text10_18Page4();
}

void PointA() {
    PointAY = Y[EndCentre] + InclinedSlope * (AxisX - X[EndCentre]);
    Dots(ThinPen(Red), ColorBrush(Red), {{AxisX, PointAY}}, 3);
    LabelFont(20, Times, Italic);
    Label(AxisX, PointAY, -25, -10, "A''");
    ReleaseFont();
}

void JointSegmentsDrawn() {
    Select(ThickPen(DarkBlue));
    JointSegments();
    Select(ThinPen(Red));
    Dot(AxisX, PointAY, FloatScaled{3});
}

void CleanJoint() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(AxisX - Sx(30)), Trunc(PointAY - Sy(20)), Trunc(AxisX + Sx(20)), Trunc(PointAY + Sy(10)));
    DrawLine(X[UpperJoin], Y[UpperJoin], PipeLeft, Y[UpperLeft]);
    DrawLine(PipeRight, Y[LowerJoin], PipeLeft, Y[LowerLeft]);
    DrawLine(PipeRight, Y[UpperJoin], PipeRight, Y[LowerJoin]);
    InclinedAxis();
    VerticalAxis();
    Select(ThickPen(DarkBlue));
    JointSegments();
    // The erased lines ended on the left outline: it is drawn again
    // whole, without their notches.
    DrawLine(PipeLeft, FigureTop, PipeLeft, OriginY);
    Select(AxisPen);
    DrawLine(X[AxisFrom], Y[AxisFrom], AxisX, PointAY);
    VerticalAxis();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinders, OutlineCorners, ProfilePoints, Diagonals, HiddenSides, GivenPipes, PointA, JointSegmentsDrawn, CleanJoint, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr,
};
// clang-format on

}  // namespace

void Illustration10_18() { RunStep(Steps); }
