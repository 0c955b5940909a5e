// Illustration 5.6: the method of coincidence.  A plane given by its traces
// is turned about its horizontal trace into the horizontal plane: first the
// coincided frontal trace is found from one point A (the radius of rotation
// by the right-triangle method, then more simply by an arc about X), then a
// point A of the plane is brought down with a horizontal line h.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr COLORREF BrightBlueText = 15073280;  // (0, 0, 230)

constexpr COLORREF DarkBlueText = 10485760;  // (0, 0, 160)

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans (and what lies in the horizontal plane) in tx/ty,
// front views in tx/tz.  Both parts keep the plane's traces: the point of
// X where they meet, the top of the frontal trace f0 (only x and z), the
// end of the horizontal trace h0.
enum : int { TracesMeet, FTraceTop, HTraceEnd };
// The first construction (steps 0-9): A on f0 (A' on X), the end of its path
// (the perpendicular from A' to h0'), the centre OA of its turn on h0', the
// end of the leg A'A'' laid off from A' along h0', A coincided and the end
// of the coincided f0; in one entry the middle of that leg (x, y) and of
// A''A' (z) for their ticks; the corners of the right-angle signs at A' and
// at OA (four entries each); the middles of the radius R and of OA to the
// coincided A; where the red "~" signs over XA'' and XA stand.
namespace FromPointOfTrace {
// clang-format off
enum : int {
    A = 3, PathEnd, OA, HeightLegEnd, ACoincided, FTraceCoincidedEnd, MidHeight = 10, SignAtA, SignAtO = 15,
    MidR = 20, MidRCoincided, EqualSignPlan = 25, EqualSignFront,
};
// clang-format on
}  // namespace FromPointOfTrace
// The second (steps 10-14): A of the plane (A' on the horizontal h through
// it), the point 1 where h meets f0 (1'' at A's height, 1' on X), the end
// of h, the end of 1's path, 1 coincided, the end of the coincided f0 and
// of the coincided h, A coincided; the centre of 1's turn on h0' with the
// corners of its right-angle sign; the middles of X to 1'' and of X to the
// coincided 1 for their ticks.
namespace ByHorizontal {
// clang-format off
enum : int {
    A = 3, One, HEnd, OnePathEnd, OneCoincided, FTraceCoincidedEnd, HCoincidedEnd, ACoincided, CentreOfOne = 40,
    SignAtCentre, MidXOne = 45, MidXOneCoincided,
};
// clang-format on
}  // namespace ByHorizontal

// The slopes of the plane's frontal trace f0'' and horizontal trace h0', and
// of the turned frontal trace; the radius of the arc about X that turns it.
double SlopeF0, SlopeH0, SlopeF0Turned, ArcRadius;

// The right-angle sign at V = (vx, vy): P1 along h0' (slope SlopeH0), the
// point of larger or of smaller x, and P2 along its perpendicular, the point
// of smaller x, both 13 units from V; corner P1 + P2 - V; the dot one unit
// right of their midpoint.
RightAngleCorners CornersOnH0(double vx, double vy, bool p1Larger, int first) {
    plan.Set(first, PointAlong({vx, vy}, SlopeH0, 13 * ScaleY, p1Larger));
    plan.Set(first + 1, PointAlong({vx, vy}, -1 / SlopeH0, 13 * ScaleY, SmallerX));
    tx[first + 2] = tx[first] + tx[first + 1] - vx;
    ty[first + 2] = ty[first] + ty[first + 1] - vy;
    tx[first + 3] = (tx[first] + tx[first + 1]) / 2 + ScaleX;
    ty[first + 3] = (ty[first] + ty[first + 1]) / 2;
    return {plan.At(first), plan.At(first + 2), plan.At(first + 1), plan.At(first + 3)};
}

// The axis and both traces with their names; the index "0" of f''0 stands
// subDx units left of the trace's end.
void DrawTraces(double subDx) {
    ProjectionAxis(410 * ScaleX);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[FTraceTop], tz[FTraceTop], tx[TracesMeet], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
    Labels(21, Times, Italic,
           {{tx[FTraceTop], tz[FTraceTop], -40, -7, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], -35, -12, "h'"}});
    Labels(15, Times, Regular,
           {{tx[FTraceTop], tz[FTraceTop], subDx, 3, "0"}, {tx[HTraceEnd], ty[HTraceEnd], -22, -1, "0"}});
    Labels(21, Times, Regular, {{10 * ScaleX, OriginY, 0, -22, "X"}});
}

// The red signs "~" over the equal segments XA'' and XA.
void EqualSigns() {
    using namespace FromPointOfTrace;
    SelectTextColour(RedText);
    SelectFont(-300, Trunc(40 * ScaleY), Times, Regular);
    TextAt(Trunc(tx[EqualSignFront]), Trunc(tz[EqualSignFront]), "~");
    TextAt(Trunc(tx[EqualSignPlan]), Trunc(ty[EqualSignPlan]), "~");
    ReleaseFont();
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
                               .colour = DarkBlueText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BrightBlueText,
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
    OriginY = 260 * ScaleY;
    tx[TracesMeet] = 187 * ScaleX;
    tx[FTraceTop] = 407 * ScaleX;
    tz[FTraceTop] = OriginY - 200 * ScaleY;
    tx[HTraceEnd] = 367 * ScaleX;
    ty[HTraceEnd] = OriginY + 200 * ScaleY;
    SlopeF0 = (tz[FTraceTop] - OriginY) / (tx[FTraceTop] - tx[TracesMeet]);
    SlopeH0 = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    SelectTextColour(BlackText);
    DrawTraces(-32);
    Text5_6Page1();
}

void PointAOfFrontalTrace() {
    using namespace FromPointOfTrace;
    tx[A] = tx[TracesMeet] + 115 * ScaleX;
    tz[A] = (tx[A] - tx[FTraceTop]) * SlopeF0 + tz[FTraceTop];
    Line(ThickPen(Green), tx[A], tz[A], tx[A], OriginY);
    OpenPoint(tx[A], tz[A], ThinPen(Red));
    OpenPoint(tx[A], OriginY, ThinPen(Red));
    Labels(21, Times, Italic, {{tx[A], tz[A], -6, -27, "A''"}, {tx[A], OriginY, 10, -22, "A'"}});
}

void TurnCentreOfA() {
    using namespace FromPointOfTrace;
    tx[PathEnd] = tx[TracesMeet] - 90 * ScaleX;
    ty[PathEnd] = OriginY - (tx[PathEnd] - tx[A]) / SlopeH0 - ScaleY;
    plan.Set(OA, Meet({tx[TracesMeet], OriginY}, SlopeH0, {tx[A], OriginY}, -1 / SlopeH0));
    Line(ThickPen(Green), tx[A], OriginY, tx[OA], ty[OA]);
    PathTo({tx[PathEnd], ty[PathEnd]});
    OpenPoint(tx[OA], ty[OA], ThinPen(Red));
    OpenPoint(tx[A], OriginY, ThinPen(Red));
    RightAngleSign(CornersOnH0(tx[OA], ty[OA], SmallerX, SignAtO), Sy(2));
    plan.Labels(19, Times, Italic, {{OA, -10, 7, "O"}});
    plan.Labels(15, Times, Regular, {{OA, 0, 16, "A"}});
}

void HeightOfA() {
    using namespace FromPointOfTrace;
    plan.Set(HeightLegEnd, PointAlong({tx[A], OriginY}, SlopeH0, OriginY - tz[A], LargerX));
    tx[MidHeight] = (tx[A] + tx[HeightLegEnd]) / 2;
    ty[MidHeight] = (OriginY + ty[HeightLegEnd]) / 2;
    tz[MidHeight] = (OriginY + tz[A]) / 2;
    Line(ThickPen(Green), tx[A], OriginY, tx[HeightLegEnd], ty[HeightLegEnd]);
    DrawCircleArcBetweenSlopes(tx[A], OriginY, OriginY - tz[A], SlopeH0, -20, FirstToFirst);
    OpenPoint(tx[A], OriginY, ThinPen(Red));
    Select(ThickPen(Black));
    Tick({tx[A], tz[MidHeight]}, -9, 4, 9, -4);
    Tick({tx[MidHeight], ty[MidHeight]}, -9, 4, 9, -4);
    RightAngleSign(CornersOnH0(tx[A], OriginY, LargerX, SignAtA), Sy(2));
}

void TurnRadiusR() {
    using namespace FromPointOfTrace;
    plan.Line(ThickPen(Magenta), OA, HeightLegEnd);
    OpenPoint(tx[OA], ty[OA], ThinPen(Red));
    plan.Labels(20, Times, Italic, {{OA, 65, 14, "R"}});
    plan.Labels(15, Times, Regular, {{OA, 76, 24, "A"}});
}

void CoincidedA() {
    using namespace FromPointOfTrace;
    const double radiusA = std::hypot(tx[HeightLegEnd] - tx[OA], ty[HeightLegEnd] - ty[OA]);
    PointAlong(plan, ACoincided, OA, -1 / SlopeH0, radiusA, SmallerX);
    const double slopeRadius = plan.Slope(OA, HeightLegEnd);
    tx[MidR] = 0.3 * tx[OA] + 0.7 * tx[HeightLegEnd];
    ty[MidR] = 0.3 * ty[OA] + 0.7 * ty[HeightLegEnd];
    tx[MidRCoincided] = 0.3 * tx[OA] + 0.7 * tx[ACoincided];
    ty[MidRCoincided] = 0.3 * ty[OA] + 0.7 * ty[ACoincided];
    Select(ThickPen(Magenta));
    DrawCircleArcBetweenSlopes(tx[OA], ty[OA], radiusA, -1 / SlopeH0, slopeRadius, SecondToFirst);
    OpenPoint(tx[ACoincided] + ScaleX, ty[ACoincided], ThinPen(Red));
    Select(ThickPen(Black));
    Tick({tx[MidR], ty[MidR]}, 6, -7, -6, 7);
    Tick({tx[MidR], ty[MidR]}, 14, -5, 2, 9);
    Tick({tx[MidRCoincided], ty[MidRCoincided]}, 7, 6, -7, -6);
    Tick({tx[MidRCoincided], ty[MidRCoincided]}, 12, 1, -2, -11);
    Tick({tx[ACoincided], ty[ACoincided]}, -9, -25, 3, -25);
    plan.Labels(21, Times, Italic, {{ACoincided, -10, -25, "A"}});
}

void CoincidedFrontalTrace() {
    using namespace FromPointOfTrace;
    SlopeF0Turned = (ty[ACoincided] - OriginY) / (tx[ACoincided] - tx[TracesMeet]);
    tx[FTraceCoincidedEnd] = tx[ACoincided] - 35 * ScaleX;
    ty[FTraceCoincidedEnd] = (tx[FTraceCoincidedEnd] - tx[TracesMeet]) * SlopeF0Turned + OriginY;
    Line(ThickPen(Teal), tx[TracesMeet], OriginY, tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]);
    OpenPoint(tx[ACoincided], ty[ACoincided], ThinPen(Red));
    Select(ThinPen(Black));
    Tick({tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]}, 10, -7, 24, -7);
    plan.Labels(21, Times, Italic, {{FTraceCoincidedEnd, 10, -7, "f"}});
    plan.Labels(15, Times, Regular, {{FTraceCoincidedEnd, 18, 3, "0"}});
}

void EqualDistancesFromTracesMeet() {
    using namespace FromPointOfTrace;
    ArcRadius = std::hypot(tx[TracesMeet] - tx[A], OriginY - tz[A]);
    tx[EqualSignPlan] = (tx[TracesMeet] + tx[ACoincided]) / 2 + 5 * ScaleX;
    ty[EqualSignPlan] = (OriginY + ty[ACoincided]) / 2 - 29 * ScaleY;
    tx[EqualSignFront] = (tx[TracesMeet] + tx[A]) / 2 + ScaleX;
    tz[EqualSignFront] = (OriginY + tz[A]) / 2 - 25 * ScaleY;
    EqualSigns();
    Text5_6Page2();
}

void ArcAboutTracesMeet() {
    using namespace FromPointOfTrace;
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(tx[TracesMeet], OriginY, ArcRadius, SlopeF0, SlopeF0Turned, FirstToSecond);
    OpenPoint(tx[ACoincided], ty[ACoincided], ThinPen(Red));
    OpenPoint(tx[A], tz[A], ThinPen(Red));
}

void CoincidedTraceByArc() {
    using namespace FromPointOfTrace;
    WhiteRectPx(0, 0, 430 * ScaleX, ScreenHeight);
    SelectTextColour(BlackText);
    DrawTraces(-31);
    Line(ThickPen(Teal), tx[TracesMeet], OriginY, tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]);
    Line(ThickPen(Green), tx[A], tz[A], tx[A], OriginY);
    DrawLine(tx[PathEnd], ty[PathEnd], tx[A], OriginY);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(tx[TracesMeet], OriginY, ArcRadius, SlopeF0, SlopeF0Turned, FirstToSecond);
    OpenPoint(tx[A], tz[A], ThinPen(Red));
    OpenPoint(tx[A], OriginY, ThinPen(Red));
    OpenPoint(tx[ACoincided], ty[ACoincided], ThinPen(Red));
    EqualSigns();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], tz[A], -6, -27, "A''"},
            {tx[A], OriginY, 10, -22, "A'"},
            {tx[ACoincided], ty[ACoincided], -10, -25, "A"},
            {tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd], 10, -7, "f"}});
    plan.Labels(15, Times, Regular, {{FTraceCoincidedEnd, 19, 3, "0"}});
    Text5_6Page3();
}

void PointAOfPlane() {
    using namespace ByHorizontal;
    WhiteRectPx(0, 0, 410 * ScaleX, ScreenHeight);
    tx[A] = tx[TracesMeet] + 155 * ScaleX;
    tz[A] = OriginY - 90 * ScaleY;
    SelectTextColour(BlackText);
    DrawTraces(-31);
    OpenPoint(tx[A], tz[A]);
    front.Labels(21, Times, Italic, {{A, -6, -23, "A''"}});
}

void HorizontalThroughA() {
    using namespace ByHorizontal;
    tx[One] = (tz[A] - OriginY) / SlopeF0 + tx[TracesMeet];
    tx[HEnd] = tx[A] + 40 * ScaleX;
    ty[A] = (tx[A] - tx[One]) * SlopeH0 + OriginY;
    ty[HEnd] = (tx[HEnd] - tx[One]) * SlopeH0 + OriginY;
    Select(ThickPen(Magenta));
    DrawLine(tx[HEnd] + 30 * ScaleX, tz[A], tx[One], tz[A]);
    DrawLine(tx[One], OriginY, tx[HEnd], ty[HEnd]);
    Select(ThickPen(Green));
    DrawLine(tx[One], tz[A], tx[One], OriginY);
    DrawLine(tx[A], tz[A], tx[A], ty[A]);
    OpenPoint(tx[A], tz[A]);
    OpenPoint(tx[A], ty[A]);
    OpenPoint(tx[One], tz[A], ThinPen(Red));
    OpenPoint(tx[One], OriginY, ThinPen(Red));
    Labels(21, Times, Italic,
           {{tx[A], ty[A], 10, -20, "A'"}, {tx[HEnd], tz[A], 10, 3, "h''"}, {tx[HEnd], ty[HEnd], 5, -8, "h'"}});
    Labels(16, Times, Regular, {{tx[One], tz[A], 7, 3, "1''"}, {tx[One], OriginY, 7, -18, "1'"}});
}

void CoincidedHorizontalTracePoint() {
    using namespace ByHorizontal;
    const double radiusA = std::hypot(tx[One] - tx[TracesMeet], tz[A] - OriginY);
    tx[OnePathEnd] = tx[TracesMeet] - 80 * ScaleX;
    ty[OnePathEnd] = OriginY - ((tx[OnePathEnd] - tx[One]) - ScaleX) / SlopeH0 - 2 * ScaleY;
    const Crossings oneCoincidedCrossings = IntersectLineCircle({tx[TracesMeet], OriginY}, radiusA, {tx[One], OriginY},
                                                                -1 / SlopeH0);
    plan.Set(OneCoincided, oneCoincidedCrossings.a);
    const double slopeF0Turned = (ty[OneCoincided] - OriginY) / (tx[OneCoincided] - tx[TracesMeet]);
    tx[FTraceCoincidedEnd] = tx[OneCoincided] - 30 * ScaleX;
    ty[FTraceCoincidedEnd] = (tx[FTraceCoincidedEnd] - tx[TracesMeet]) * slopeF0Turned + OriginY;
    plan.Set(CentreOfOne, Meet({tx[One], OriginY}, -1 / SlopeH0, {tx[TracesMeet], OriginY}, SlopeH0));
    tx[MidXOne] = (tx[TracesMeet] + tx[One]) / 2;
    tz[MidXOne] = (OriginY + tz[A]) / 2;
    tx[MidXOneCoincided] = (tx[TracesMeet] + tx[OneCoincided]) / 2;
    ty[MidXOneCoincided] = (OriginY + ty[OneCoincided]) / 2;
    RightAngleSign(CornersOnH0(tx[CentreOfOne], ty[CentreOfOne], LargerX, SignAtCentre), Sy(2));
    Line(ThickPen(Teal), tx[TracesMeet], OriginY, tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]);
    Line(ThickPen(Green), tx[One], OriginY, tx[OnePathEnd], ty[OnePathEnd]);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(tx[TracesMeet], OriginY, radiusA + ScaleY, SlopeF0, slopeF0Turned, FirstToSecond);
    Select(ThickPen(Black));
    Tick({tx[MidXOne], tz[MidXOne]}, -8, -4, 8, 4);
    Tick({tx[MidXOneCoincided], ty[MidXOneCoincided]}, -8, -3, 9, 3);
    OpenPoint(tx[OneCoincided], ty[OneCoincided], ThinPen(Red));
    OpenPoint(tx[One], tz[A], ThinPen(Red));
    OpenPoint(tx[One], OriginY, ThinPen(Red));
    plan.Labels(17, Times, Regular, {{OneCoincided, -8, -20, "1"}});
    plan.Labels(21, Times, Italic, {{FTraceCoincidedEnd, 10, -7, "f"}});
    plan.Labels(15, Times, Regular, {{FTraceCoincidedEnd, 19, 3, "0"}});
}

void CoincidedHorizontal() {
    using namespace ByHorizontal;
    tx[HCoincidedEnd] = tx[OneCoincided] + 130 * ScaleX;
    PointAtX(plan, HCoincidedEnd, OneCoincided, SlopeH0, tx[HCoincidedEnd]);
    plan.Meet(ACoincided, A, -1 / SlopeH0, OneCoincided, SlopeH0);
    plan.Line(ThickPen(Magenta), OneCoincided, HCoincidedEnd);
    OpenPoint(tx[OneCoincided], ty[OneCoincided], ThinPen(Red));
    Select(ThinPen(Black));
    Tick({tx[HCoincidedEnd], ty[HCoincidedEnd]}, 7, -5, 17, -5);
    plan.Labels(21, Times, Italic, {{HCoincidedEnd, 7, -5, "h"}});
}

void CoincidedPointA() {
    using namespace ByHorizontal;
    plan.Line(ThickPen(Green), A, ACoincided);
    OpenPoint(tx[ACoincided], ty[ACoincided]);
    OpenPoint(tx[A], ty[A]);
    Select(ThinPen(Black));
    Tick({tx[ACoincided], ty[ACoincided]}, -19, 3, -6, 3);
    plan.Labels(21, Times, Italic, {{ACoincided, -20, 2, "A"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, PointAOfFrontalTrace, TurnCentreOfA, HeightOfA, TurnRadiusR, CoincidedA, CoincidedFrontalTrace, EqualDistancesFromTracesMeet, ArcAboutTracesMeet, CoincidedTraceByArc, PointAOfPlane,
                              HorizontalThroughA, CoincidedHorizontalTracePoint, CoincidedHorizontal, CoincidedPointA};
// clang-format on

}  // namespace

void Illustration5_6() { RunStep(Steps); }
