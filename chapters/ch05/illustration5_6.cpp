// Illustration 5.6: the method of coincidence.  A plane given by its traces
// is turned about its horizontal trace into the horizontal plane: first the
// coincided frontal trace is found from one point A (the radius of rotation
// by the right-triangle method, then more simply by an arc about X), then a
// point A of the plane is brought down with a horizontal line h.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The blues of pages 3 and 2, their own beside the palette's.
constexpr TextColour Page3Blue = 15073280;  // (0, 0, 230)
constexpr TextColour Page2Blue = 10485760;  // (0, 0, 160)

// The projection axis's height, and the plane's traces: the point of X
// where they meet, the top of the frontal trace f0'' and the end of the
// horizontal trace h0' (design units).
constexpr double AxisY = 260;
constexpr Pt TracesMeet{187, AxisY}, FTraceTop{407, AxisY - 200}, HTraceEnd{367, AxisY + 200};
// The slopes of the plane's frontal trace f0'' and horizontal trace h0'.
const double SlopeF0 = Slope(TracesMeet, FTraceTop);
const double SlopeH0 = Slope(TracesMeet, HTraceEnd);
// The pens by role: the traces; the link lines and the paths of the
// turning points; the turn's radius and the horizontal h; the coincided
// frontal trace; the arcs of the turn; the equal-length ticks.
constexpr Pen TracePen = ThickPen(DarkBlue), PathPen = ThickPen(Green), RadiusPen = ThickPen(Magenta);
constexpr Pen HorizontalPen = ThickPen(Magenta), CoincidedTracePen = ThickPen(Teal), TurnArcPen = ThickPen(Red);
constexpr Pen TickPen = ThickPen(Black);
// A point marked open in red.
void OpenRed(const View& view, int i) { OpenPoint(view, i, ThinPen(Red)); }

// The right-angle sign at v: P1 along h0' (the point of larger or of
// smaller x) and P2 along its perpendicular (the point of smaller x), both
// 13 units from v; corner P1 + P2 - v; the dot one unit right of their
// midpoint.
RightAngleCorners CornersOnH0(Pt v, bool p1Larger) {
    const Pt p1 = PointAlong(v, SlopeH0, 13, p1Larger), p2 = PointAlong(v, -1 / SlopeH0, 13, SmallerX);
    return {p1, p1 + p2 - v, p2, Midpoint(p1, p2) + Pt{1, 0}};
}

// The axis and both traces with their names; the index "0" of f''0 stands
// subDx units left of the trace's end.
void DrawTraces(const View& view, double subDx) {
    view.ProjectionAxis(AxisY, 410);
    view.Path(TracePen, {FTraceTop, TracesMeet, HTraceEnd});
    view.Labels(21, Times, Italic, {{FTraceTop, -40, -7, "f''"}, {HTraceEnd, -35, -12, "h'"}});
    view.Labels(15, Times, Regular, {{FTraceTop, subDx, 3, "0"}, {HTraceEnd, -22, -1, "0"}});
    view.Labels(21, Times, Regular, {{Pt{10, AxisY}, 0, -22, "X"}});
}

}  // namespace

namespace method_of_coincidence {
namespace FromPointOfTrace {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace FromPointOfTrace
namespace ByHorizontal {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace ByHorizontal
}  // namespace method_of_coincidence

using namespace method_of_coincidence;

namespace {

// ------------------------------------------------------------------ givens
// The first scene: A on f0'' AOnTraceX right of where the traces meet; the
// figure ends the path from A' through its turn's centre a unit above the
// perpendicular (PathEndAbove), PathEndLeftOfX left of X, and sets the
// ring of the coincided A a unit right of it (CoincidedRingShift); the turn
// radius is marked ticks TickShareOnR of the way from the centre; the
// coincided f0 is drawn to FTraceShortOfA left of the coincided A.  The
// second scene: A by its x (APastX right of X) and its height; the
// horizontal h through it drawn HPastA on in the plan and HFrontPastEnd
// further in the front, its coincided view HCoincidedReach from 1; the
// figure ends 1's path OnePathEndLeftOfX left of X, a unit right of and two
// above the perpendicular (OnePathShift), draws the arc of 1 a unit outside
// it (OneArcOutside), and the coincided f0 FTraceShortOfOne left of 1.  The
// drawing is cleared to the page's edge at ClearToFirst, ClearToSecond.
constexpr double AOnTraceX = 115, PathEndLeftOfX = 90, PathEndAbove = 1, TickShareOnR = 0.7, FTraceShortOfA = 35;
constexpr Pt CoincidedRingShift = {1, 0};
constexpr double APastX = 155, AHeight = 90, HPastA = 40, HFrontPastEnd = 30, HCoincidedReach = 130;
constexpr double OnePathEndLeftOfX = 80, OneArcOutside = 1, FTraceShortOfOne = 30;
constexpr Pt OnePathShift = {1, 2};
constexpr double ClearToFirst = 430, ClearToSecond = 410, HeightArcEndSlope = -20;

// The first scene: A on f0'', its turn's centre O on h0' and the path to
// it, the height leg along h0', A coincided on the perpendicular from O, the
// coincided f0 through it.
void BuildFromPointOfTrace() {
    using namespace FromPointOfTrace;
    P[A].x = TracesMeet.x + AOnTraceX;
    P[A].y = AxisY;
    P[A].z = PointAtX(FTraceTop, SlopeF0, P[A].x).y;
    plan.Set(PathEnd, PointAtX(plan.Stored(A), -1 / SlopeH0, TracesMeet.x - PathEndLeftOfX) - Pt{0, PathEndAbove});
    plan.Set(OA, Meet(TracesMeet, SlopeH0, plan.Stored(A), -1 / SlopeH0));
    plan.Set(HeightLegEnd, PointAlong(plan.Stored(A), SlopeH0, AxisY - P[A].z, LargerX));
    plan.PointAlong(ACoincided, OA, -1 / SlopeH0, Distance(plan, HeightLegEnd, OA), SmallerX);
    plan.Set(FTraceCoincidedEnd,
             PointAtX(TracesMeet, Slope(TracesMeet, plan.Stored(ACoincided)), P[ACoincided].x - FTraceShortOfA));
}

// The second scene: A's front given, h through it (1 on f0'', A' on h'),
// 1 coincided on the perpendicular from its centre, the coincided f0 and h,
// A coincided on h.
void BuildByHorizontal() {
    using namespace ByHorizontal;
    P[A].x = TracesMeet.x + APastX;
    P[A].z = AxisY - AHeight;
    P[One].x = PointAtY(TracesMeet, SlopeF0, P[A].z).x;
    P[One].y = AxisY;
    P[One].z = P[HEnd].z = P[A].z;
    P[A].y = PointAtX(plan.Stored(One), SlopeH0, P[A].x).y;
    plan.Set(HEnd, PointAtX(plan.Stored(One), SlopeH0, P[A].x + HPastA));
    const Pt shiftedOne = plan.Stored(One) + Pt{OnePathShift.x, -OnePathShift.y};
    plan.Set(OnePathEnd, PointAtX(shiftedOne, -1 / SlopeH0, TracesMeet.x - OnePathEndLeftOfX));
    plan.Set(OneCoincided,
             LineMeetsCircle(TracesMeet, Distance(TracesMeet, front.Stored(One)), plan.Stored(One), -1 / SlopeH0).a);
    plan.Set(FTraceCoincidedEnd,
             PointAtX(TracesMeet, Slope(TracesMeet, plan.Stored(OneCoincided)), P[OneCoincided].x - FTraceShortOfOne));
    plan.Set(CentreOfOne, Meet(plan.Stored(One), -1 / SlopeH0, TracesMeet, SlopeH0));
    plan.PointAtX(HCoincidedEnd, OneCoincided, SlopeH0, P[OneCoincided].x + HCoincidedReach);
    plan.Meet(ACoincided, A, -1 / SlopeH0, OneCoincided, SlopeH0);
}

// The slope of the turned frontal trace, and the radius of the arc about X
// that turns it (the distance of A'' from where the traces meet).
double SlopeF0Turned() { return Slope(TracesMeet, FromPointOfTrace::plan.Stored(FromPointOfTrace::ACoincided)); }
double ArcRadius() { return Distance(TracesMeet, FromPointOfTrace::front.Stored(FromPointOfTrace::A)); }

// The red signs "~" over the equal segments XA'' and XA: above the middles
// of X to A'' and of X to the coincided A.
void EqualSigns() {
    using namespace FromPointOfTrace;
    SelectTextColour(RedText);
    front.TurnedLabel(40, Times, Regular, -30.0, Midpoint(TracesMeet, front.Stored(A)) + Pt{1, -25}, 0, 0, "~");
    plan.TurnedLabel(40, Times, Regular, -30.0, Midpoint(TracesMeet, plan.Stored(ACoincided)) + Pt{5, -29}, 0, 0, "~");
}

const TextLine Page1Heading[] = {{468, 25, "Совмещение"}};
const TextLine Page1Lines[] = {
    {577, 25, "является  частным  случаем"},
    {440, 48, "вращения  вокруг  фронтали  или  гори-"},
    {440, 71, "зонтали:  плоскость  вращают  вокруг"},
    {440, 94, "её  следа  до  совмещения  с  плоскостью"},
    {440, 117, "проекций."},
    {470, 140, "След,  вокруг  которого  вращают"},
    {440, 163, "плоскость,  остаётся  неподвижным,"},
    {440, 186, "поэтому  достаточно  найти  совмещён-"},
    {440, 209, "ное  положение  ещё  одной  точки"},
    {440, 232, "плоскости."},
    {470, 255, "Удобно  взять  точку  другого  следа"},
    {440, 278, "плоскости:  тогда  одновременно  по-"},
    {440, 301, "лучаем  и  совмещённое  положение"},
    {440, 324, "этого  следа,  который  проходит"},
    {440, 347, "через  точку  X."},
};
const TextLine Page2Lines[] = {
    {470, 370, "Совмещённое  положение  точки  и"},
    {440, 393, "следа  можно  найти  и  без  центра  и"},
    {440, 416, "радиуса  вращения,  так  как  отрезки"},
    {440, 439, "следа  при  совмещении  сохраняют"},
    {440, 462, "свою  длину."},
};
const TextLine Page3Lines[] = {
    {470, 485, "Совмещённые  положения  любых"},
    {440, 508, "точек  находят  с  помощью  линий"},
    {440, 531, "уровня  плоскости."},
};

// The heading in blue, the lines in black.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
// Page 2 leaves its dark blue as the text colour, page 3 its blue.
const PageDescription Page2 = {.height = PageBody,
                               .colour = Page2Blue,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = PageBody,
                               .colour = Page3Blue,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.6", Page1);
MORLIN_PAGE("5.6", Page2);
MORLIN_PAGE("5.6", Page3);

}  // namespace

void Text5_6Page1() { PrintPage(Page1); }

void Text5_6Page2() { PrintPage(Page2); }

void Text5_6Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   5.6  Способ совмещения");
    SelectTextColour(BlackText);
    BuildFromPointOfTrace();
    BuildByHorizontal();
    DrawTraces(FromPointOfTrace::plan, -32);
    Text5_6Page1();
}

// The first way's names of A in both views, of A coincided with the plan
// and of the coincided frontal trace f0 by its end, each set as it is found
// and again on the cleared drawing.
constexpr double NameHeight = 21;
constexpr LabelInView NamesOfA[] = {{&FromPointOfTrace::front, {FromPointOfTrace::A, -6, -27, "A''"}},
                                    {&FromPointOfTrace::plan, {FromPointOfTrace::A, 10, -22, "A'"}}};
constexpr TableLabel NameOfACoincided[] = {{FromPointOfTrace::ACoincided, -10, -25, "A"}};
constexpr TableLabel NameOfFTraceCoincided[] = {{FromPointOfTrace::FTraceCoincidedEnd, 10, -7, "f"}};

void PointAOfFrontalTrace() {
    using namespace FromPointOfTrace;
    TwoViewLink(PathPen, front, plan, A);
    OpenRed(front, A);
    OpenRed(plan, A);
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
}

const LabelInView TurnCentreOfANames[] = {{&FromPointOfTrace::plan, {FromPointOfTrace::OA, -10, 7, "O"}}};
const LabelInView TurnCentreOfALetters[] = {{&FromPointOfTrace::plan, {FromPointOfTrace::OA, 0, 16, "A"}}};

void TurnCentreOfA() {
    using namespace FromPointOfTrace;
    plan.Path(PathPen, {A, OA, PathEnd});
    OpenRed(plan, OA);
    OpenRed(plan, A);
    plan.RightAngleSign(CornersOnH0(plan.Stored(OA), SmallerX), 2);
    LabelsInViews(19, Times, Italic, TurnCentreOfANames);
    LabelsInViews(15, Times, Regular, TurnCentreOfALetters);
}

void HeightOfA() {
    using namespace FromPointOfTrace;
    plan.Line(PathPen, A, HeightLegEnd);
    plan.Arc(PathPen, plan.Stored(A), AxisY - P[A].z, SlopeH0, HeightArcEndSlope, FirstToFirst);
    OpenRed(plan, A);
    Select(TickPen);
    front.Tick(Midpoint(Pt{P[A].x, AxisY}, front.Stored(A)), -9, 4, 9, -4);
    plan.Tick(Midpoint(plan.Stored(A), plan.Stored(HeightLegEnd)), -9, 4, 9, -4);
    plan.RightAngleSign(CornersOnH0(plan.Stored(A), LargerX), 2);
}

const LabelInView TurnRadiusRNames[] = {{&FromPointOfTrace::plan, {FromPointOfTrace::OA, 65, 14, "R"}}};
const LabelInView TurnRadiusRLetters[] = {{&FromPointOfTrace::plan, {FromPointOfTrace::OA, 76, 24, "A"}}};

void TurnRadiusR() {
    using namespace FromPointOfTrace;
    plan.Line(RadiusPen, OA, HeightLegEnd);
    OpenRed(plan, OA);
    LabelsInViews(20, Times, Italic, TurnRadiusRNames);
    LabelsInViews(15, Times, Regular, TurnRadiusRLetters);
}

void CoincidedA() {
    using namespace FromPointOfTrace;
    const double radiusA = Distance(plan, HeightLegEnd, OA);
    const double slopeRadius = plan.Slope(OA, HeightLegEnd);
    const Pt o = plan.Stored(OA);
    const Pt midR = PointAt(o, plan.Stored(HeightLegEnd), TickShareOnR),
             midRCoincided = PointAt(o, plan.Stored(ACoincided), TickShareOnR);
    plan.Arc(RadiusPen, o, radiusA, -1 / SlopeH0, slopeRadius, SecondToFirst);
    OpenPoint(plan, plan.Stored(ACoincided) + CoincidedRingShift, ThinPen(Red));
    Select(TickPen);
    plan.Tick(midR, 6, -7, -6, 7);
    plan.Tick(midR, 14, -5, 2, 9);
    plan.Tick(midRCoincided, 7, 6, -7, -6);
    plan.Tick(midRCoincided, 12, 1, -2, -11);
    plan.Tick(ACoincided, -9, -25, 3, -25);
    plan.Labels(NameHeight, Times, Italic, NameOfACoincided);
}

const LabelInView CoincidedFrontalTraceIndices[] = {
    {&FromPointOfTrace::plan, {FromPointOfTrace::FTraceCoincidedEnd, 18, 3, "0"}}};

void CoincidedFrontalTrace() {
    using namespace FromPointOfTrace;
    plan.Line(CoincidedTracePen, TracesMeet, plan.Stored(FTraceCoincidedEnd));
    OpenRed(plan, ACoincided);
    Select(ThinPen(Black));
    plan.Tick(FTraceCoincidedEnd, 10, -7, 24, -7);
    plan.Labels(NameHeight, Times, Italic, NameOfFTraceCoincided);
    LabelsInViews(15, Times, Regular, CoincidedFrontalTraceIndices);
}

void EqualDistancesFromTracesMeet() {
    using namespace FromPointOfTrace;
    EqualSigns();
    Text5_6Page2();
}

void ArcAboutTracesMeet() {
    using namespace FromPointOfTrace;
    plan.Arc(TurnArcPen, TracesMeet, ArcRadius(), SlopeF0, SlopeF0Turned(), FirstToSecond);
    OpenRed(plan, ACoincided);
    OpenRed(front, A);
}

const LabelInView CoincidedTraceByArcIndices[] = {
    {&FromPointOfTrace::plan, {FromPointOfTrace::FTraceCoincidedEnd, 19, 3, "0"}}};

void CoincidedTraceByArc() {
    using namespace FromPointOfTrace;
    ClearUpToPage(ClearToFirst, 0);
    SelectTextColour(BlackText);
    DrawTraces(plan, -31);
    plan.Line(CoincidedTracePen, TracesMeet, plan.Stored(FTraceCoincidedEnd));
    TwoViewLink(PathPen, front, plan, A);
    plan.Line(PathPen, PathEnd, A);
    plan.Arc(TurnArcPen, TracesMeet, ArcRadius(), SlopeF0, SlopeF0Turned(), FirstToSecond);
    OpenRed(front, A);
    OpenRed(plan, A);
    OpenRed(plan, ACoincided);
    EqualSigns();
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
    plan.Labels(NameHeight, Times, Italic, NameOfACoincided);
    plan.Labels(NameHeight, Times, Italic, NameOfFTraceCoincided);
    LabelsInViews(15, Times, Regular, CoincidedTraceByArcIndices);
    Text5_6Page3();
}

const LabelInView PointAOfPlaneNames[] = {{&ByHorizontal::front, {ByHorizontal::A, -6, -23, "A''"}}};

void PointAOfPlane() {
    using namespace ByHorizontal;
    ClearUpToPage(ClearToSecond, 0);
    SelectTextColour(BlackText);
    DrawTraces(plan, -31);
    OpenPoint(front, A);
    LabelsInViews(21, Times, Italic, PointAOfPlaneNames);
}

const LabelInView HorizontalThroughANames[] = {{&ByHorizontal::plan, {ByHorizontal::A, 10, -20, "A'"}},
                                               {&ByHorizontal::front, {ByHorizontal::HEnd, 10, 3, "h''"}},
                                               {&ByHorizontal::plan, {ByHorizontal::HEnd, 5, -8, "h'"}}};
const LabelInView HorizontalThroughANumbers[] = {{&ByHorizontal::front, {ByHorizontal::One, 7, 3, "1''"}},
                                                 {&ByHorizontal::plan, {ByHorizontal::One, 7, -18, "1'"}}};

void HorizontalThroughA() {
    using namespace ByHorizontal;
    front.Line(HorizontalPen, Pt{P[HEnd].x + HFrontPastEnd, P[A].z}, front.Stored(One));
    plan.Line(HorizontalPen, One, HEnd);
    TwoViewLink(PathPen, front, plan, One);
    TwoViewLink(PathPen, front, plan, A);
    OpenPoint(front, A);
    OpenPoint(plan, A);
    OpenRed(front, One);
    OpenRed(plan, One);
    LabelsInViews(21, Times, Italic, HorizontalThroughANames);
    LabelsInViews(16, Times, Regular, HorizontalThroughANumbers);
}

const LabelInView CoincidedHorizontalTracePointIndices[] = {
    {&ByHorizontal::plan, {ByHorizontal::OneCoincided, -8, -20, "1"}}};
const LabelInView CoincidedHorizontalTracePointNames[] = {
    {&ByHorizontal::plan, {ByHorizontal::FTraceCoincidedEnd, 10, -7, "f"}}};
const LabelInView CoincidedHorizontalTracePointIndices2[] = {
    {&ByHorizontal::plan, {ByHorizontal::FTraceCoincidedEnd, 19, 3, "0"}}};

void CoincidedHorizontalTracePoint() {
    using namespace ByHorizontal;
    const double radiusOne = Distance(TracesMeet, front.Stored(One));
    const double slopeF0Turned = Slope(TracesMeet, plan.Stored(OneCoincided));
    const Pt midXOne = Midpoint(TracesMeet, front.Stored(One)),
             midXOneCoincided = Midpoint(TracesMeet, plan.Stored(OneCoincided));
    plan.RightAngleSign(CornersOnH0(plan.Stored(CentreOfOne), LargerX), 2);
    plan.Line(CoincidedTracePen, TracesMeet, plan.Stored(FTraceCoincidedEnd));
    plan.Line(PathPen, One, OnePathEnd);
    plan.Arc(TurnArcPen, TracesMeet, radiusOne + OneArcOutside, SlopeF0, slopeF0Turned, FirstToSecond);
    Select(TickPen);
    front.Tick(midXOne, -8, -4, 8, 4);
    plan.Tick(midXOneCoincided, -8, -3, 9, 3);
    OpenRed(plan, OneCoincided);
    OpenRed(front, One);
    OpenRed(plan, One);
    LabelsInViews(17, Times, Regular, CoincidedHorizontalTracePointIndices);
    LabelsInViews(21, Times, Italic, CoincidedHorizontalTracePointNames);
    LabelsInViews(15, Times, Regular, CoincidedHorizontalTracePointIndices2);
}

const LabelInView CoincidedHorizontalNames[] = {{&ByHorizontal::plan, {ByHorizontal::HCoincidedEnd, 7, -5, "h"}}};

void CoincidedHorizontal() {
    using namespace ByHorizontal;
    plan.Line(HorizontalPen, OneCoincided, HCoincidedEnd);
    OpenRed(plan, OneCoincided);
    Select(ThinPen(Black));
    plan.Tick(HCoincidedEnd, 7, -5, 17, -5);
    LabelsInViews(21, Times, Italic, CoincidedHorizontalNames);
}

const LabelInView CoincidedPointANames[] = {{&ByHorizontal::plan, {ByHorizontal::ACoincided, -20, 2, "A"}}};

void CoincidedPointA() {
    using namespace ByHorizontal;
    plan.Line(PathPen, A, ACoincided);
    OpenPoint(plan, ACoincided);
    OpenPoint(plan, A);
    Select(ThinPen(Black));
    plan.Tick(ACoincided, -19, 3, -6, 3);
    LabelsInViews(21, Times, Italic, CoincidedPointANames);
}

// clang-format off
const StepRoutine Steps[] = {Given, PointAOfFrontalTrace, TurnCentreOfA, HeightOfA, TurnRadiusR, CoincidedA, CoincidedFrontalTrace, EqualDistancesFromTracesMeet, ArcAboutTracesMeet, CoincidedTraceByArc, PointAOfPlane,
                              HorizontalThroughA, CoincidedHorizontalTracePoint, CoincidedHorizontal, CoincidedPointA};
// clang-format on

}  // namespace

void Illustration5_6() { RunStep(Steps); }
