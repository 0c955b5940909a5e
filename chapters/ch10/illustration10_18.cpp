// Illustration 10.18: two quadrics with two points of contact meet in two
// conics through them.  First two elliptic cylinders with a common semi-axis
// in depth, one vertical and one horizontal, touching at A and B: the front
// view of their line of intersection is the pair of diagonals of the
// rectangle in which their outlines cross.  Then two pipes of one diameter
// with crossing axes, whose joint is drawn at once as two segments.
//
// Design units: the first figure's points are in space (x, y in the plan,
// z the front view's design y), seen in its plan, front and profile views;
// the second's the pipes' front view, stored as the plan's (x, y).
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace quadrics_in_contact {
PointTable<PointCount> P;
}  // namespace quadrics_in_contact

using namespace quadrics_in_contact;

namespace {

const View d(DesignUnits, P, Projection::Plan);
constexpr Pen OutlinePen = ThickPen(DarkBlue), PointPen = ThinPen(Red);

// A rectangle's outline by its four sides from the corner a to the corner
// b, so that a later white line over a side erases exactly what it drew.
void RectangleOutline(Pt a, Pt b) { d.Path({a, {b.x, a.y}, b, {a.x, b.y}, a}); }

// ------------------------------------------------------------ first figure

// The bodies stand on the base line and are as high as the figure.  The
// vertical cylinder: its axis, its semi-axis across and the common one in
// depth, the centre of its plan; the horizontal one: its axis in the front
// view (half way up), its half length and its semi-axis in height; the
// axis of the profile view and the vertical cylinder's outlines there.
constexpr double BodiesBase = 260, BodiesHeight = 240, BodiesTop = BodiesBase - BodiesHeight;
constexpr double AxisX = 150, VerticalHalfWidth = 60, DepthSemiAxis = 67;
constexpr double PlanCentreY = BodiesBase + DepthSemiAxis + 40;
constexpr double HorizontalAxisY = BodiesBase - BodiesHeight / 2, HorizontalHalfLength = 110, HeightSemiAxis = 90;
constexpr double ProfileAxisX = 400;
constexpr double ProfileLeft = ProfileAxisX - DepthSemiAxis, ProfileRight = ProfileAxisX + DepthSemiAxis;
// The first figure's views: the plan and the front one above the other, the
// profile's depths laid off about its axis as the plan's about its centre.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front),
    profile(DesignUnits, P, Projection::Profile, ProfileAxisX - PlanCentreY);

// The rectangle in which the front outlines cross: x of the vertical
// cylinder's sides, y of the horizontal one's.
constexpr double CrossLeft = AxisX - VerticalHalfWidth, CrossRight = AxisX + VerticalHalfWidth;
constexpr double CrossTop = HorizontalAxisY - HeightSemiAxis, CrossBottom = HorizontalAxisY + HeightSemiAxis;
constexpr Pt CrossTopLeft{CrossLeft, CrossTop}, CrossBottomRight{CrossRight, CrossBottom};

void CentreLinesOfBodies() {
    Select(AxisPen);
    d.Line(Pt{AxisX, 290}, Pt{AxisX, 444});
    d.Line(Pt{AxisX, 270}, Pt{AxisX, 10});
    d.Line(Pt{ProfileAxisX, 270}, Pt{ProfileAxisX, 10});
    d.Line(Pt{30, PlanCentreY}, Pt{270, PlanCentreY});
    d.Line(Pt{30, HorizontalAxisY}, Pt{153, HorizontalAxisY});
    d.Line(Pt{178, HorizontalAxisY}, Pt{270, HorizontalAxisY});
    d.Line(Pt{323, HorizontalAxisY}, Pt{477, HorizontalAxisY});
}

// The first figure's points: the corners where the front outlines cross,
// in the plane of symmetry; the points of contact at the ends of the common
// semi-axis in depth, A in front of the axis, B behind it.
void ConstructFirstFigure() {
    P[Corner1] = {CrossLeft, PlanCentreY, CrossTop};
    P[Corner2] = {CrossRight, PlanCentreY, CrossTop};
    P[Corner3] = {CrossLeft, PlanCentreY, CrossBottom};
    P[Corner4] = {CrossRight, PlanCentreY, CrossBottom};
    P[ContactA] = {AxisX, PlanCentreY + DepthSemiAxis, HorizontalAxisY};
    P[ContactB] = {AxisX, PlanCentreY - DepthSemiAxis, HorizontalAxisY};
}
// Their names in the views (B'' stands behind A'').
const LabelInView ContactNames[] = {{&plan, {ContactB, 5, -21, "B'"}},
                                    {&plan, {ContactA, 5, 2, "A'"}},
                                    {&front, {ContactA, 8, -12, "A''"}},
                                    {&profile, {ContactB, -28, 2, "B'''"}},
                                    {&profile, {ContactA, 5, 2, "A'''"}}};
const TableLabel CornerNames[] = {{Corner1, -18, -18, "1''"},
                                  {Corner2, 5, -18, "2''"},
                                  {Corner3, -18, 2, "3''"},
                                  {Corner4, 5, 2, "4''"}};
const LabelInView CornerViewNames[] = {{&profile, {Corner1, 5, -18, "1'''"}},
                                       {&profile, {Corner3, 5, 2, "3'''"}},
                                       {&plan, {Corner1, -16, 2, "1'"}},
                                       {&plan, {Corner2, 4, 2, "2'"}}};

void CrossCorners() { front.Dots(PointPen, ColorBrush(White), {Corner1, Corner3, Corner2, Corner4}); }

void DrawFirstFigure() {
    Select(OutlinePen);
    RectangleOutline({CrossLeft, BodiesTop}, {CrossRight, BodiesBase});
    d.Ellipse({AxisX, PlanCentreY}, VerticalHalfWidth, DepthSemiAxis);
    RectangleOutline({AxisX - HorizontalHalfLength, CrossTop}, {AxisX + HorizontalHalfLength, CrossBottom});
    RectangleOutline({AxisX - HorizontalHalfLength, PlanCentreY - DepthSemiAxis},
                     {AxisX + HorizontalHalfLength, PlanCentreY + DepthSemiAxis});
    RectangleOutline({ProfileLeft, BodiesTop}, {ProfileRight, BodiesBase});
    d.Ellipse({ProfileAxisX, HorizontalAxisY}, DepthSemiAxis, HeightSemiAxis);
    CentreLinesOfBodies();
    plan.Dots(PointPen, ColorBrush(Red), {ContactB, ContactA});
    front.Dots(PointPen, ColorBrush(Red), {ContactA});
    profile.Dots(PointPen, ColorBrush(Red), {ContactB, ContactA});
    LabelsInViews(20, Times, Italic, ContactNames);
}

// ----------------------------------------------------------- second figure

// The vertical pipe: its base and top, its outlines one diameter apart and
// its axis between them.
constexpr double PipeBase = 420, PipeTop = 80;
constexpr double PipeDiameter = 120, PipeLeft = 100, PipeRight = PipeLeft + PipeDiameter;
constexpr double PipeAxisX = (PipeLeft + PipeRight) / 2;
// The inclined pipe: its upper generator joins the vertical pipe's right
// outline JoinShare of the way from its top down to its base (the blend as
// the figure takes it) and runs to its end face by EndFromJoin; its axis is
// drawn AxisPastShare past the end's centre and the vertical outline.  Its
// dimension: extension lines ExtensionLength long, the dimension line
// DimensionFromEnd along the generators from the end face.
constexpr double JoinAtBase = 0.08, JoinAtTop = 0.92;
constexpr Pt EndFromJoin = {50, -50};
constexpr double AxisPastShare = 1.05, ExtensionLength = 35, DimensionFromEnd = 28;
// The inclined pipe's slope, that of its upper generator.
double InclinedSlope() { return d.Slope(UpperJoin, EndUpper); }

// The second figure: the inclined pipe's generators from its joint with
// the vertical one to its end face, its axis, the points of its dimension.
void ConstructSecondFigure() {
    d.Set(UpperJoin, PipeRight, JoinAtBase * PipeBase + JoinAtTop * PipeTop);
    d.Set(EndUpper, d.Stored(UpperJoin) + EndFromJoin);
    d.Set(EndLower, PointsAlong(d.Stored(EndUpper), -1 / InclinedSlope(), PipeDiameter).b);
    d.Set(LowerJoin, PointAtX(d.Stored(EndLower), InclinedSlope(), PipeRight));
    d.Set(LowerLeft, PointAtX(d.Stored(EndLower), InclinedSlope(), PipeLeft));
    d.Set(UpperLeft, PointAtX(d.Stored(EndUpper), InclinedSlope(), PipeLeft));
    d.Set(EndCentre, Midpoint(d.Stored(EndUpper), d.Stored(EndLower)));
    d.Set(AxisLeft, PipeLeft, (P[LowerLeft].y + P[UpperLeft].y) / 2);
    d.Set(AxisFrom, PointAt(d.Stored(AxisLeft), d.Stored(EndCentre), AxisPastShare));
    d.Set(AxisTo, PointAt(d.Stored(EndCentre), d.Stored(AxisLeft), AxisPastShare));
    struct Along {
        int point, from;
        double length;
    };
    const Along ends[] = {{ExtensionUpper, EndUpper, ExtensionLength},
                          {ExtensionLower, EndLower, ExtensionLength},
                          {DimensionUpper, EndUpper, DimensionFromEnd},
                          {DimensionLower, EndLower, DimensionFromEnd}};
    for (const Along& e : ends) d.Set(e.point, PointsAlong(d.Stored(e.from), InclinedSlope(), e.length).b);
    d.Set(DimensionMiddle, Midpoint(d.Stored(DimensionUpper), d.Stored(DimensionLower)));
    // A'', where the pipes' axes cross: the inclined axis through the end's
    // centre at the vertical axis.
    d.Set(AxesCross, PointAtX(d.Stored(EndCentre), InclinedSlope(), PipeAxisX));
}

// The axes' lines and the joint's two segments from A''.

void InclinedAxis() { d.Line(AxisFrom, AxisTo); }
void VerticalAxis() { d.Line(Pt{PipeAxisX, PipeBase + 10}, Pt{PipeAxisX, PipeTop - 10}); }
void JointSegments() {
    d.Line(AxesCross, UpperJoin);
    d.Line(AxesCross, LowerJoin);
}

// A diameter sign at p plus the design offset (dx, dy): a circle of radius
// 6 and the stroke through it, rising to the right.
constexpr double DiameterSignRadius = 6;
void DiameterSign(Pt p, double dx, double dy) {
    d.DiameterSign(p + Pt{dx, dy}, DiameterSignRadius, {DiameterSignRadius, -DiameterSignRadius});
}

void DrawSecondFigure() {
    Select(OutlinePen);
    RectangleOutline({PipeLeft, PipeTop}, {PipeRight, PipeBase});
    d.Path({d.Stored(UpperJoin), d.Stored(EndUpper), d.Stored(EndLower), d.Stored(LowerJoin), d.Stored(LowerLeft)});
    d.Line(d.Stored(UpperJoin), d.Stored(UpperLeft));
    Select(AxisPen);
    InclinedAxis();
    VerticalAxis();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(EndUpper, ExtensionUpper);
    d.Line(EndLower, ExtensionLower);
    d.Line(DimensionUpper, DimensionLower);
    d.ArrowHead(d.Stored(DimensionUpper), -1 / InclinedSlope(), 10, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(DimensionLower), -1 / InclinedSlope(), 10, View::BackTowardsSmallerX, View::WholeHead);
    const Pt middle = d.Stored(DimensionMiddle);
    d.Path({middle, middle + Pt{40, -30}, middle + Pt{72, -30}});
    DiameterSign(middle, 48, -40);
    // The vertical pipe's diameter: extension lines up from its top and the
    // dimension line between them; the right one a step of the screen
    // inside the right outline, on the outline as drawn.
    const Pt topLeft{PipeLeft, PipeTop}, topRight{PipeRight, PipeTop};
    const View inside = MovedOnScreen(d, {-1, 0});
    d.Line(topLeft, topLeft + Pt{0, -35});
    inside.Tick(topRight, 0, 0, 0, -35);
    const Pt dimensionLeft = topLeft + Pt{0, -30}, dimensionRight = topRight + Pt{0, -30};
    LineBetweenViews(d, dimensionLeft, inside, dimensionRight);
    d.ArrowHead(dimensionLeft, 0.001, 10, View::BackTowardsLargerX, View::WholeHead);
    inside.ArrowHead(dimensionRight, 0.001, 10, View::BackTowardsSmallerX, View::WholeHead);
    DiameterSign({PipeAxisX, PipeTop}, -10, -40);
    LabelFont(20, Times, Italic);
    d.Label(middle, 58, -50, "D");
    d.Label(Pt{PipeAxisX, PipeTop - 50}, 0, 0, "D");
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
                               .headingColour = BloodRedText};
MORLIN_PAGE("10.18", Page1);
const TextLine Page2Lines[] = {
    {365, 400, "Пересечение  фронтальных очерковых  образующих"},
    {345, 420, "цилиндров  даёт  точки  1'',  2'',  3''  и  4''."},
};
const TextLine Page3Lines[] = {
    {365, 440, "Фронтальная проекция линии пересечения – коника,"},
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
    {345, 480, BlackText, {{RunFont::Body, 0, "скости  П"},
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
    // The labels come before the first page, which sets its own colours.
    SelectTextColour(BlackText);
    ConstructFirstFigure();
    DrawFirstFigure();
    Text10_18Page1();
}

void OutlineCorners() {
    CrossCorners();
    front.Labels(16, Times, Regular, CornerNames);
    Text10_18Page2();
}

void ProfilePoints() {
    profile.Dots(PointPen, ColorBrush(White), {Corner1, Corner3});
    plan.Dots(PointPen, ColorBrush(White), {Corner1, Corner2});
    LabelsInViews(16, Times, Regular, CornerViewNames);
    Text10_18Page3();
}

void Diagonals() {
    front.Line(OutlinePen, Corner1, Corner4);
    front.Line(OutlinePen, Corner3, Corner2);
    CrossCorners();
    front.Dots(PointPen, ColorBrush(Red), {ContactA});
}

void HiddenSides() {
    Select(ThickPen(White));
    RectangleOutline(CrossTopLeft, CrossBottomRight);
    Select(DashedPen(Blue));
    RectangleOutline(CrossTopLeft, CrossBottomRight);
    // The centre lines cross the erased sides: they come back whole.
    CentreLinesOfBodies();
    CrossCorners();
}

void GivenPipes() {
    ConstructSecondFigure();
    ClearScreen();
    DrawSecondFigure();
    Text10_18Page4();
}

const TableLabel AxesCrossName[] = {{AxesCross, -25, -10, "A''"}};

void AxesMeet() {
    d.Dots(PointPen, ColorBrush(Red), {AxesCross});
    d.Labels(20, Times, Italic, AxesCrossName);
}

void JointSegmentsDrawn() {
    Select(OutlinePen);
    JointSegments();
    Select(PointPen);
    d.Dots({AxesCross});
}

void CleanJoint() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.RectangleAbout(d.Stored(AxesCross), -30, -20, 20, 10);
    d.Line(d.Stored(UpperJoin), d.Stored(UpperLeft));
    d.Line(d.Stored(LowerJoin), d.Stored(LowerLeft));
    d.Line(d.Stored(UpperJoin), d.Stored(LowerJoin));
    InclinedAxis();
    VerticalAxis();
    Select(OutlinePen);
    JointSegments();
    // The erased lines ended on the left outline: it is drawn again
    // whole, without their notches.
    d.Line(Pt{PipeLeft, PipeTop}, Pt{PipeLeft, PipeBase});
    Select(AxisPen);
    d.Line(AxisFrom, AxesCross);
    VerticalAxis();
}

// clang-format off
constexpr StepRoutine Drawn[] = {
    GivenCylinders, OutlineCorners, ProfilePoints, Diagonals, HiddenSides, GivenPipes, AxesMeet, JointSegmentsDrawn, CleanJoint,
};
// clang-format on
// The drawing stands for six presses more.
constexpr auto Steps = StepsThenIdlePresses<6>(Drawn);

}  // namespace

void Illustration10_18() { RunStep(Steps); }
