// Illustration 9.8: the section of a conoid by a plane in general position.
// The conoid's directrices are an ellipse in a horizontal plane and a
// segment over its major axis; its plane of parallelism is the profile
// plane, so its generators are profile lines.  A new frontal plane
// perpendicular to the horizontal trace (axis X1) shows the cutting plane
// edge-on; its crossings with the generators there are the section points,
// which are carried back to both views.  Steps 16 and 17 run once for each
// of the seven inner generators, steps 27 and 28 once for each of the seven
// section points carried back.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

PlanEllipse ConoidDirectrix;
std::array<POINT, 21> SectionPlanOutline, SectionFrontOutline;

namespace {

// The point table, device pixels.  Generator0 to Generator7 are the
// generators at the quarters of the ellipse's major axis (Generator7 at its
// right end): tx their x, ty and tz the y's of their far and near ends on
// the ellipse in the horizontal view.  In the horizontal view: a point of
// the new axis X1 and the feet on it of the traces' meeting point; X1's
// ends; the ellipse's points where h' touches it (ContourLeft,
// ContourRight: tz the near one, ty the far one) and in the new view their
// generators (the feet on X1 of both ends, the point on the directrix
// segment) and the crossings of the end links; the run of the inner
// generators in the new view, three entries each (far foot, directrix
// point, near foot), ContourRight's three following as the eighth; the new
// trace's crossings with them (SectionVisible0, SectionHidden0 ... two
// each); then the section points carried back, left to right, in the
// horizontal view (ty far, tz near) and in the frontal one (ty and tz the
// heights of the two halves).
// clang-format off
enum : int {
    Generator0, Generator7 = 7, X1Point, TracesMeetOnX1, X1End, X1Start, ContourLeft, NewTraceReach,
    ContourLeftFarFoot, ContourLeftOnDirectrix, ContourLeftNearFoot, ContourRight,
    LeftOnX1 = 21, LeftOnDirectrix, ContourLeftCrossing, RightOnX1, RightOnDirectrix, ContourRightCrossing,
    GeneratorFar0 = 30, GeneratorOnDirectrix0, GeneratorNear0,
    ContourRightFarFoot = 51, ContourRightOnDirectrix, ContourRightNearFoot,
    SectionOnContourLeftNear = 60, SectionLeft, SectionOnContourLeftFar, SectionVisible0, SectionHidden0,
    SectionVisibleRight = 77, SectionHiddenRight, SectionRight,
    PlanSectionLeft = 90, PlanSectionContourLeft, PlanSectionGenerator0, PlanSectionContourRight = 99, PlanSectionRight,
    FrontSectionLeft = 140, FrontSectionContourLeft, FrontSectionGenerator0, FrontSectionContourRight = 149,
    FrontSectionRight,
};
// clang-format on

// The conoid, device pixels: the axis X at AxisY (drawn to AxisEndX); the
// ellipse directrix ConoidDirectrix in the horizontal view, the segment
// directrix at DirectrixFrontY in the frontal one.
double AxisY, AxisEndX, DirectrixFrontY;
// The plane's traces from their meeting point on the axis X: h' to
// (PlanTraceEndX, PlanTraceEndY), f'' to (FrontTraceEndX, FrontTraceEndY),
// and their slopes; f'' crosses the conoid's left outline at
// FrontTraceLeftY and the directrix segment's height at FrontTraceTopX.
double TracesMeetX, PlanTraceEndX, PlanTraceEndY, FrontTraceEndX, FrontTraceEndY;
double PlanTraceSlope, FrontTraceSlope, FrontTraceLeftY, FrontTraceTopX;
// The foot on X1 of the section point last carried back.
double FootX, FootY;
// Point 1 of f'' in the frontal view and in the new one; the plane's trace
// in the new view from TracesMeetOnX1 through it, to (NewTraceEndX, NewTraceEndY).
double Point1X, Point1Y, NewPoint1X, NewPoint1Y, NewTraceSlope, NewTraceEndX, NewTraceEndY;

// The counters of the generator cycle (the generator's entry and the first
// of the three entries its carried points go into) and of the
// back-projection cycle, kept from press to press.
int GeneratorIndex = 0, GeneratorFarEntry = GeneratorFar0;
int BackIndex = 0, BackPlanGenerator = PlanSectionGenerator0, BackSectionVisible = SectionVisible0,
    BackFrontGenerator = FrontSectionGenerator0;

// clang-format off
const TextLine PageLines[] = {
    {460, 20, "Коноид  (прямой  клин)  имеет  одной"},
    {430, 40, "направляющей  эллипс,  лежащий  в  гори-"},
    {430, 60, "зонтальной  плоскости,  другой  –  отрезок,"},
    {430, 80, "параллельный  большой  оси  эллипса  и"},
    {430, 100, "имеющий  с  ней  одну  горизонтальную"},
    {430, 120, "проекцию.  Плоскость  параллелизма  –"},
    {430, 140, "профильная  плоскость  проекций,  по-"},
    {430, 160, "этому  образующие  –  профильные  прямые."},
    {430, 180, "Требуется  построить  сечение  коноида"},
    {430, 200, "плоскостью  общего  положения."},
};
// clang-format on

// The point table holds device pixels; points and segments named by entry
// are of the horizontal view (tx, ty).
const Drawing plan(DevicePixels);

double LeftX() { return ConoidDirectrix.x - ConoidDirectrix.a; }
double RightX() { return ConoidDirectrix.x + ConoidDirectrix.a; }

// Linking lines: through (x, y) with slope PlanTraceSlope onto X1 (through
// X1Point) or onto the directrix line (through ContourLeftOnDirectrix), the
// foot into entry m.
void OnAxis1(int m, double x, double y) {
    plan.Set(m, Meet({x, y}, PlanTraceSlope, plan.Stored(X1Point), -1 / PlanTraceSlope));
}
void OnDirectrix(int m, double x, double y) {
    plan.Set(m, Meet({x, y}, PlanTraceSlope, plan.Stored(ContourLeftOnDirectrix), -1 / PlanTraceSlope));
}

// A section point P of the new view carried back to the vertical x: its
// horizontal y, and its height over the axis (the distance from P to X1).
double BackY(int p, double x) { return ty[p] + (x - tx[p]) * PlanTraceSlope; }
double BackHeight(int p) {
    const Pt foot = IntersectLines({tx[p], ty[p]}, PlanTraceSlope, {tx[X1Point], ty[X1Point]}, -1 / PlanTraceSlope);
    FootX = foot.x;
    FootY = foot.y;
    return AxisY - std::hypot(tx[p] - FootX, ty[p] - FootY);
}
// Slots h (horizontal) and f (frontal) at x from the points p and q: the
// ty side of h from p, its tz side from q; the ty side of f from q, its tz
// side from p.
void CarryBack(int h, int f, double x, int p, int q) {
    tx[h] = tx[f] = x;
    ty[h] = BackY(p, x);
    tz[h] = BackY(q, x);
    ty[f] = BackHeight(q);
    tz[f] = BackHeight(p);
}

// ------------------------------------------------------- the figure
// The traces' oblique lines from the axis and from the far end of f''
// in the pen in force, the hidden piece between them dashed, and the
// generators Generator0 to Generator7 in both views (ThinPen(DarkBlue), left selected).
void ObliquesAndGenerators() {
    DrawLine(TracesMeetX, AxisY, LeftX(), FrontTraceLeftY);
    DrawLine(FrontTraceEndX, FrontTraceEndY, FrontTraceTopX, DirectrixFrontY);
    Line(DashedPen(Blue), LeftX(), FrontTraceLeftY, FrontTraceTopX, DirectrixFrontY);
    Select(ThinPen(DarkBlue));
    for (int i = Generator0; i <= Generator7; ++i) {
        DrawLine(tx[i], ty[i], tx[i], tz[i]);
        DrawLine(tx[i], AxisY, tx[i], DirectrixFrontY);
    }
}

// Everything drawn by the end of step s, drawn again where an erasing line
// crossed it.
void RestoreFigure(int s) {
    Line(ThinPen(Black), 0, AxisY, AxisEndX, AxisY);
    Select(ThickPen(DarkBlue));
    if (s >= 1) DrawLine(TracesMeetX, AxisY, tx[TracesMeetOnX1], ty[TracesMeetOnX1]);
    else DrawLine(TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    DrawLine(LeftX(), ConoidDirectrix.y, RightX(), ConoidDirectrix.y);
    DrawLine(LeftX(), DirectrixFrontY, RightX(), DirectrixFrontY);
    DrawLine(LeftX(), AxisY, RightX(), AxisY);
    DrawLine(LeftX(), DirectrixFrontY, LeftX(), AxisY);
    DrawLine(RightX(), DirectrixFrontY, RightX(), AxisY);
    ObliquesAndGenerators();
    if (s >= 1) Line(ThinPen(Black), tx[X1End], ty[X1End], tx[X1Start], ty[X1Start]);
    if (s >= 2)
        Line(ThickPen(DarkBlue), tx[ContourLeftNearFoot], ty[ContourLeftNearFoot], tx[ContourRightFarFoot],
             ty[ContourRightFarFoot]);
    Select(ThinPen(DarkBlue));
    if (s >= 3) DrawLine(tx[ContourLeft], ty[ContourLeft], tx[ContourLeft], tz[ContourLeft]);
    if (s >= 4) {
        plan.Line(ContourLeftFarFoot, ContourLeftOnDirectrix);
        if (s < 7) PathTo({tx[ContourLeftNearFoot], ty[ContourLeftNearFoot]});
    }
    if (s >= 6) plan.Line(LeftOnX1, LeftOnDirectrix);
    if (s >= 7) {
        plan.Line(ContourLeftNearFoot, ContourLeftCrossing);
        Line(DashedPen(Blue), tx[ContourLeftCrossing], ty[ContourLeftCrossing], tx[ContourLeftOnDirectrix],
             ty[ContourLeftOnDirectrix]);
    }
    Select(ThinPen(DarkBlue));
    if (s >= 9) DrawLine(tx[ContourRight], ty[ContourRight], tx[ContourRight], tz[ContourRight]);
    if (s >= 10) {
        if (s < 13) plan.Line(ContourRightFarFoot, ContourRightOnDirectrix);
        plan.Line(ContourRightOnDirectrix, ContourRightNearFoot);
    }
    if (s >= 12) plan.Line(RightOnX1, RightOnDirectrix);
    if (s >= 13) {
        plan.Line(ContourRightFarFoot, ContourRightCrossing);
        Line(DashedPen(Blue), tx[ContourRightCrossing], ty[ContourRightCrossing], tx[ContourRightOnDirectrix],
             ty[ContourRightOnDirectrix]);
    }
    if (s >= 15)
        Line(ThickPen(DarkBlue), tx[LeftOnDirectrix], ty[LeftOnDirectrix], tx[RightOnDirectrix], ty[RightOnDirectrix]);
    // The inner generators built so far (all seven once the cycle is over).
    const int last = s < 16 ? -1 : (s <= 17 ? GeneratorIndex : 6);
    for (int i = 0; i <= last; ++i) {
        const int b = GeneratorFar0 + 3 * i;
        Line(ThinPen(DarkBlue), tx[b], ty[b], tx[b + 1], ty[b + 1]);
        Line(DashedPen(Blue), tx[b + 1], ty[b + 1], tx[b + 2], ty[b + 2]);
        if (s > 17 || i < GeneratorIndex) {
            Select(ThinPen(Red));
            Select(ColorBrush(White));
            Dot(tx[b + 1], ty[b + 1], 2);
        }
    }
    Select(ThickPen(DarkBlue));
    if (s >= 20 && s < 22) DrawLine(tx[TracesMeetOnX1], ty[TracesMeetOnX1], NewTraceEndX, NewTraceEndY);
    if (s >= 22) {
        DrawLine(tx[TracesMeetOnX1], ty[TracesMeetOnX1], tx[SectionOnContourLeftNear], ty[SectionOnContourLeftNear]);
        DrawLine(tx[SectionRight], ty[SectionRight], NewTraceEndX, NewTraceEndY);
        Line(DashedPen(Blue), tx[SectionOnContourLeftNear], ty[SectionOnContourLeftNear], tx[SectionRight],
             ty[SectionRight]);
    }
    if (s >= 23) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        for (int n = SectionOnContourLeftNear; n <= SectionRight; ++n) Dot(tx[n], ty[n], 2);
    }
    // The circles of the points carried back so far.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    auto slotCircles = [](int h, int f) {
        Dot(tx[h], tz[h]);
        Dot(tx[h], ty[h]);
        Dot(tx[f], ty[f]);
        Dot(tx[f], tz[f]);
    };
    if (s >= 24) {
        plan.Dot(SectionOnContourLeftNear);
        plan.Dot(SectionOnContourLeftFar);
        slotCircles(PlanSectionContourLeft, FrontSectionContourLeft);
    }
    if (s >= 25) {
        plan.Dot(SectionLeft);
        Dot(tx[PlanSectionLeft], ty[PlanSectionLeft]);
        Dot(tx[FrontSectionLeft], tz[FrontSectionLeft]);
    }
    if (s >= 27) {
        const int lastJ = s <= 28 ? BackIndex : 6;
        for (int j = 0; j <= lastJ; ++j) {
            plan.Dot(SectionVisible0 + 2 * j);
            plan.Dot(SectionHidden0 + 2 * j);
            slotCircles(PlanSectionGenerator0 + j, FrontSectionGenerator0 + j);
        }
    }
    if (s >= 29) {
        plan.Dot(SectionVisibleRight);
        plan.Dot(SectionHiddenRight);
        slotCircles(PlanSectionContourRight, FrontSectionContourRight);
    }
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{7 * ScaleX, AxisY - 20 * ScaleY, 0, 0, "X"}});
    if (s >= 1) {
        Labels(20, Times, Regular, {{tx[X1Start], ty[X1Start], 5, 3, "X"}});
        Labels(15, Times, Regular, {{tx[X1Start], ty[X1Start], 17, 12, "1"}});
    }
}

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.8", Page1);

}  // namespace

void Text9_8Page1() { PrintPage(Page1); }

namespace {

void GivenConoidAndPlane() {
    SetCaption("    9.8  Коноид  и  плоскость");
    AxisEndX = 400 * ScaleX;
    AxisY = 170 * ScaleY;
    DirectrixFrontY = 10 * ScaleY;
    ConoidDirectrix.x = 245 * ScaleX;
    ConoidDirectrix.y = 260 * ScaleY;
    ConoidDirectrix.a = 135 * ScaleY;
    ConoidDirectrix.b = 85 * ScaleY;
    TracesMeetX = 35 * ScaleX;
    PlanTraceEndX = 235 * ScaleX;
    PlanTraceEndY = 530 * ScaleY;
    FrontTraceEndX = 390 * ScaleX;
    FrontTraceEndY = -5 * ScaleY;
    PlanTraceSlope = (PlanTraceEndY - AxisY) / (PlanTraceEndX - TracesMeetX);
    FrontTraceSlope = (FrontTraceEndY - AxisY) / (FrontTraceEndX - TracesMeetX);
    FrontTraceLeftY = (ConoidDirectrix.x - ConoidDirectrix.a - FrontTraceEndX) * FrontTraceSlope + FrontTraceEndY;
    FrontTraceTopX = (DirectrixFrontY - FrontTraceEndY) / FrontTraceSlope + FrontTraceEndX;
    for (int i = Generator0; i <= Generator7; ++i) {
        tx[i] = ConoidDirectrix.x - ConoidDirectrix.a + (i + 1) * ConoidDirectrix.a / 4;
        const double u = (tx[i] - ConoidDirectrix.x) / ConoidDirectrix.a;
        // The last position is the vertex: its half-chord is nought,
        // whatever rounding leaves of 1 - u * u.
        const double h = i == 7 ? 0 : ConoidDirectrix.b * ClampedRoot(1 - u * u);
        ty[i] = ConoidDirectrix.y - h;
        tz[i] = ConoidDirectrix.y + h;
    }
    Select(ColorBrush(White));
    Line(ThinPen(Black), 0, AxisY, AxisEndX, AxisY);
    Select(ThickPen(DarkBlue));
    DrawLine(TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    DrawLine(LeftX(), ConoidDirectrix.y, RightX(), ConoidDirectrix.y);
    DrawRectangle(Trunc(LeftX()), Trunc(DirectrixFrontY), Trunc(RightX()), Trunc(AxisY));
    ObliquesAndGenerators();
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{7 * ScaleX, AxisY - 20 * ScaleY, 0, 0, "X"}});
    Text9_8Page1();
}

void NewAxisX1() {
    const int s = StepIndex;
    const Crossings diameterAlongTrace = IntersectLineEllipse(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a,
                                                              ConoidDirectrix.b, ConoidDirectrix.x, ConoidDirectrix.y,
                                                              PlanTraceSlope);
    const Crossings x1PointCrossings = PointsAlong(diameterAlongTrace.b, PlanTraceSlope, 15 * ScaleY);
    tx[X1Point] = x1PointCrossings.b.x;
    ty[X1Point] = x1PointCrossings.b.y;
    OnAxis1(TracesMeetOnX1, TracesMeetX, AxisY);
    const Crossings x1EndCrossings = PointsAlong({tx[TracesMeetOnX1], ty[TracesMeetOnX1]}, -1 / PlanTraceSlope,
                                                 300 * ScaleY);
    tx[X1End] = x1EndCrossings.b.x;
    ty[X1End] = x1EndCrossings.b.y;
    const Crossings x1StartCrossings = PointsAlong({tx[TracesMeetOnX1], ty[TracesMeetOnX1]}, -1 / PlanTraceSlope,
                                                   80 * ScaleY);
    tx[X1Start] = x1StartCrossings.a.x;
    ty[X1Start] = x1StartCrossings.a.y;
    Line(ThickPen(White), TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    RestoreFigure(s);
}

void LeftContourGenerator() {
    const Crossings touching = EllipsePointsWithSlope(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a,
                                                      ConoidDirectrix.b, PlanTraceSlope);
    tx[ContourLeft] = touching.b.x;
    tz[ContourLeft] = touching.b.y;
    tx[ContourRight] = touching.a.x;
    ty[ContourRight] = touching.a.y;
    ty[ContourLeft] = 2 * ConoidDirectrix.y - tz[ContourLeft];
    tz[ContourRight] = 2 * ConoidDirectrix.y - ty[ContourRight];
    OnAxis1(ContourLeftFarFoot, tx[ContourLeft], ty[ContourLeft]);
    OnAxis1(ContourLeftNearFoot, tx[ContourLeft], tz[ContourLeft]);
    OnAxis1(ContourRightFarFoot, tx[ContourRight], ty[ContourRight]);
    OnAxis1(ContourRightNearFoot, tx[ContourRight], tz[ContourRight]);
    const Pt foot = IntersectLines({tx[ContourLeft], ConoidDirectrix.y}, PlanTraceSlope, {tx[X1Point], ty[X1Point]},
                                   -1 / PlanTraceSlope);
    const double footX = foot.x;
    const double footY = foot.y;
    const Crossings contourLeftOnDirectrixCrossings = PointsAlong({footX, footY}, PlanTraceSlope,
                                                                  AxisY - DirectrixFrontY);
    tx[ContourLeftOnDirectrix] = contourLeftOnDirectrixCrossings.b.x;
    ty[ContourLeftOnDirectrix] = contourLeftOnDirectrixCrossings.b.y;
    OnDirectrix(ContourRightOnDirectrix, tx[ContourRight], ConoidDirectrix.y);
    Select(ThinPen(DarkGreen));
    DrawLine(tx[ContourLeft], tz[ContourLeft], tx[ContourLeftNearFoot], ty[ContourLeftNearFoot]);
    DrawLine(tx[ContourRight], ty[ContourRight], tx[ContourRightFarFoot], ty[ContourRightFarFoot]);
    Line(ThickPen(DarkBlue), tx[ContourLeftNearFoot], ty[ContourLeftNearFoot], tx[ContourRightFarFoot],
         ty[ContourRightFarFoot]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(tx[ContourLeft], tz[ContourLeft]);
    Dot(tx[ContourRight], ty[ContourRight]);
    plan.Dot(ContourLeftNearFoot);
    plan.Dot(ContourRightFarFoot);
}

void LeftContourLinks() {
    Select(ThinPen(DarkBlue));
    DrawLine(tx[ContourLeft], ty[ContourLeft], tx[ContourLeft], tz[ContourLeft]);
    Dot(tx[ContourLeft], ConoidDirectrix.y);
    Dot(tx[ContourLeft], ty[ContourLeft]);
}

void LeftContourNewView() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[ContourLeft], ConoidDirectrix.y, tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix]);
    DrawLine(tx[ContourLeft], ty[ContourLeft], tx[ContourLeftFarFoot], ty[ContourLeftFarFoot]);
    Select(ThinPen(DarkBlue));
    plan.Line(ContourLeftFarFoot, ContourLeftOnDirectrix);
    PathTo({tx[ContourLeftNearFoot], ty[ContourLeftNearFoot]});
    Dot(tx[ContourLeft], ConoidDirectrix.y);
    Dot(tx[ContourLeft], ty[ContourLeft]);
    plan.Dot(ContourLeftFarFoot);
    plan.Dot(ContourLeftOnDirectrix);
}

void LeftContourLinksErased() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(tx[ContourLeft], tz[ContourLeft], tx[ContourLeftNearFoot], ty[ContourLeftNearFoot]);
    DrawLine(tx[ContourLeft], ConoidDirectrix.y, tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix]);
    DrawLine(tx[ContourLeft], ty[ContourLeft], tx[ContourLeftFarFoot], ty[ContourLeftFarFoot]);
    Dot(tx[ContourLeft], tz[ContourLeft]);
    Dot(tx[ContourLeft], ConoidDirectrix.y);
    Dot(tx[ContourLeft], ty[ContourLeft]);
    plan.Dot(ContourLeftFarFoot);
    plan.Dot(ContourLeftOnDirectrix);
    RestoreFigure(s);
}

void LeftEndGeneratorNewView() {
    OnAxis1(LeftOnX1, LeftX(), ConoidDirectrix.y);
    OnDirectrix(LeftOnDirectrix, LeftX(), ConoidDirectrix.y);
    Line(ThinPen(Green), LeftX(), ConoidDirectrix.y, tx[LeftOnX1], ty[LeftOnX1]);
    Line(ThinPen(DarkBlue), tx[LeftOnX1], ty[LeftOnX1], tx[LeftOnDirectrix], ty[LeftOnDirectrix]);
}

void LeftContourCrossing() {
    plan.Meet(
        ContourLeftCrossing, ContourLeftOnDirectrix,
        Slope(tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix], tx[ContourLeftNearFoot], ty[ContourLeftNearFoot]),
        LeftOnX1, PlanTraceSlope);
    Line(ThinPen(White), tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix], tx[ContourLeftNearFoot],
         ty[ContourLeftNearFoot]);
    Line(ThinPen(DarkBlue), tx[ContourLeftNearFoot], ty[ContourLeftNearFoot], tx[ContourLeftCrossing],
         ty[ContourLeftCrossing]);
    Line(DashedPen(Blue), tx[ContourLeftCrossing], ty[ContourLeftCrossing], tx[ContourLeftOnDirectrix],
         ty[ContourLeftOnDirectrix]);
}

void LeftEndLinkErased() {
    const int s = StepIndex;
    Line(ThinPen(White), LeftX(), ConoidDirectrix.y, tx[LeftOnX1], ty[LeftOnX1]);
    RestoreFigure(s);
}

void RightContourLinks() {
    Select(ThinPen(DarkBlue));
    DrawLine(tx[ContourRight], ty[ContourRight], tx[ContourRight], tz[ContourRight]);
    Dot(tx[ContourRight], ConoidDirectrix.y);
    Dot(tx[ContourRight], tz[ContourRight]);
}

void RightContourNewView() {
    Select(ThinPen(Green));
    DrawLine(tx[ContourRight], ConoidDirectrix.y, tx[ContourRightOnDirectrix], ty[ContourRightOnDirectrix]);
    DrawLine(tx[ContourRight], tz[ContourRight], tx[ContourRightNearFoot], ty[ContourRightNearFoot]);
    Select(ThinPen(DarkBlue));
    plan.Line(ContourRightFarFoot, ContourRightOnDirectrix);
    PathTo({tx[ContourRightNearFoot], ty[ContourRightNearFoot]});
    Dot(tx[ContourRight], ConoidDirectrix.y);
    Dot(tx[ContourRight], tz[ContourRight]);
    plan.Dot(ContourRightFarFoot);
    plan.Dot(ContourRightOnDirectrix);
}

void RightContourLinksErased() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(tx[ContourRight], tz[ContourRight], tx[ContourRightNearFoot], ty[ContourRightNearFoot]);
    DrawLine(tx[ContourRight], ConoidDirectrix.y, tx[ContourRightOnDirectrix], ty[ContourRightOnDirectrix]);
    DrawLine(tx[ContourRight], ty[ContourRight], tx[ContourRightFarFoot], ty[ContourRightFarFoot]);
    Dot(tx[ContourRight], tz[ContourRight]);
    Dot(tx[ContourRight], ConoidDirectrix.y);
    Dot(tx[ContourRight], ty[ContourRight]);
    plan.Dot(ContourRightNearFoot);
    plan.Dot(ContourRightOnDirectrix);
    RestoreFigure(s);
}

void RightEndGeneratorNewView() {
    OnAxis1(RightOnX1, RightX(), ConoidDirectrix.y);
    OnDirectrix(RightOnDirectrix, RightX(), ConoidDirectrix.y);
    Line(ThinPen(Green), RightX(), ConoidDirectrix.y, tx[RightOnX1], ty[RightOnX1]);
    Line(ThinPen(DarkBlue), tx[RightOnX1], ty[RightOnX1], tx[RightOnDirectrix], ty[RightOnDirectrix]);
}

void RightContourCrossing() {
    plan.Meet(ContourRightCrossing, ContourRightOnDirectrix,
              Slope(tx[ContourRightFarFoot], ty[ContourRightFarFoot], tx[ContourRightOnDirectrix],
                    ty[ContourRightOnDirectrix]),
              RightOnX1, PlanTraceSlope);
    Line(ThinPen(White), tx[ContourRightOnDirectrix], ty[ContourRightOnDirectrix], tx[ContourRightFarFoot],
         ty[ContourRightFarFoot]);
    Line(ThinPen(DarkBlue), tx[ContourRightFarFoot], ty[ContourRightFarFoot], tx[ContourRightCrossing],
         ty[ContourRightCrossing]);
    Line(DashedPen(Blue), tx[ContourRightCrossing], ty[ContourRightCrossing], tx[ContourRightOnDirectrix],
         ty[ContourRightOnDirectrix]);
}

void RightEndLinkErased() {
    const int s = StepIndex;
    Line(ThinPen(White), RightX(), ConoidDirectrix.y, tx[RightOnX1], ty[RightOnX1]);
    RestoreFigure(s);
}

void DirectrixSegmentPlan() {
    Line(ThickPen(DarkBlue), tx[LeftOnDirectrix], ty[LeftOnDirectrix], tx[RightOnDirectrix], ty[RightOnDirectrix]);
    GeneratorIndex = 0;
    GeneratorFarEntry = GeneratorFar0;
}

void InnerGeneratorNewView() {
    const int i = GeneratorIndex, b = GeneratorFarEntry;
    OnAxis1(b, tx[i], ty[i]);
    OnDirectrix(b + 1, tx[i], ConoidDirectrix.y);
    OnAxis1(b + 2, tx[i], tz[i]);
    Select(ThinPen(DarkGreen));
    DrawLine(tx[i], ty[i], tx[b], ty[b]);
    DrawLine(tx[i], ConoidDirectrix.y, tx[b + 1], ty[b + 1]);
    DrawLine(tx[i], tz[i], tx[b + 2], ty[b + 2]);
    Line(ThinPen(DarkBlue), tx[b], ty[b], tx[b + 1], ty[b + 1]);
    Line(DashedPen(Blue), tx[b + 1], ty[b + 1], tx[b + 2], ty[b + 2]);
}

void InnerGeneratorLinksErased() {
    const int s = StepIndex;
    const int i = GeneratorIndex, b = GeneratorFarEntry;
    Select(ThinPen(White));
    DrawLine(tx[i], ty[i], tx[b], ty[b]);
    DrawLine(tx[i], ConoidDirectrix.y, tx[b + 1], ty[b + 1]);
    DrawLine(tx[i], tz[i], tx[b + 2], ty[b + 2]);
    RestoreFigure(s);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[b + 1], ty[b + 1], 2);
    if (GeneratorIndex < 6) {
        ++GeneratorIndex;
        GeneratorFarEntry += 3;
        GoToStep(StepIndex - 1);
    }
}

void PlanePoint1Front() {
    Point1X = TracesMeetX + 62 * ScaleX;
    Point1Y = (Point1X - TracesMeetX) * FrontTraceSlope + AxisY;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Point1X, Point1Y);
    LabelsIn(BlackText, 17, Times, Regular, {{Point1X - 15 * ScaleX, Point1Y - 20 * ScaleY, 0, 0, "1''"}});
}

void PlanePoint1NewView() {
    const Pt foot = IntersectLines({Point1X, AxisY}, PlanTraceSlope, {tx[X1Point], ty[X1Point]}, -1 / PlanTraceSlope);
    const double footX = foot.x;
    const double footY = foot.y;
    const Crossings newPoint1Crossings = PointsAlong({footX, footY}, PlanTraceSlope, AxisY - Point1Y);
    NewPoint1X = newPoint1Crossings.b.x;
    NewPoint1Y = newPoint1Crossings.b.y;
    Select(ThinPen(DarkGreen));
    DrawLine(Point1X, Point1Y, Point1X, AxisY);
    DrawLine(Point1X, AxisY, NewPoint1X, NewPoint1Y);
    Line(ThinPen(Black), NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, NewPoint1X + 4 * ScaleX,
         NewPoint1Y + 8 * ScaleY);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(NewPoint1X, NewPoint1Y);
    Dot(Point1X, Point1Y);
    LabelsIn(BlackText, 17, Times, Regular, {{NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, 0, 0, "1''"}});
}

void NewPlaneTrace() {
    NewTraceSlope = Slope(tx[TracesMeetOnX1], ty[TracesMeetOnX1], NewPoint1X, NewPoint1Y);
    plan.Meet(NewTraceReach, TracesMeetOnX1, NewTraceSlope, X1End, PlanTraceSlope);
    const double reach = std::fabs(tx[NewTraceReach] - tx[TracesMeetOnX1]) +
                         std::fabs(ty[NewTraceReach] - ty[TracesMeetOnX1]) + 20 * ScaleY * NewTraceSlope;
    const Crossings newTraceEndCrossings = PointsAlong({tx[TracesMeetOnX1], ty[TracesMeetOnX1]}, NewTraceSlope, reach);
    NewTraceEndX = newTraceEndCrossings.b.x;
    NewTraceEndY = newTraceEndCrossings.b.y;
    Line(ThickPen(DarkBlue), tx[TracesMeetOnX1], ty[TracesMeetOnX1], NewTraceEndX, NewTraceEndY);
    Select(ThinPen(Red));
    Dot(NewPoint1X, NewPoint1Y);
}

void NewTraceClean() {
    const int s = StepIndex;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(Point1X, Point1Y);
    Dot(NewPoint1X, NewPoint1Y);
    DrawLine(Point1X, Point1Y, Point1X, AxisY);
    DrawLine(Point1X, AxisY, NewPoint1X, NewPoint1Y);
    DrawLine(NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, NewPoint1X + 4 * ScaleX, NewPoint1Y + 8 * ScaleY);
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    Labels(17, Times, Regular,
           {{Point1X - 15 * ScaleX, Point1Y - 20 * ScaleY, 0, 0, "1''"},
            {NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, 0, 0, "1''"}});
    RestoreFigure(s);
    SelectTextColour(WhiteText);
}

void SectionPointsOnContours() {
    const int s = StepIndex;
    plan.Meet(SectionOnContourLeftNear, TracesMeetOnX1, NewTraceSlope, ContourLeftOnDirectrix,
              Slope(tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix], tx[ContourLeftNearFoot],
                    ty[ContourLeftNearFoot]));
    plan.Meet(
        SectionOnContourLeftFar, TracesMeetOnX1, NewTraceSlope, ContourLeftOnDirectrix,
        Slope(tx[ContourLeftOnDirectrix], ty[ContourLeftOnDirectrix], tx[ContourLeftFarFoot], ty[ContourLeftFarFoot]));
    plan.Meet(SectionLeft, TracesMeetOnX1, NewTraceSlope, ContourLeftCrossing, PlanTraceSlope);
    plan.Meet(SectionRight, TracesMeetOnX1, NewTraceSlope, ContourRightCrossing, PlanTraceSlope);
    Line(ThickPen(White), tx[TracesMeetOnX1], ty[TracesMeetOnX1], NewTraceEndX, NewTraceEndY);
    RestoreFigure(s);
}

void SectionPointsOnGenerators() {
    for (int m = 0; m <= 7; ++m) {
        const int b = GeneratorFar0 + 3 * m;
        const double visiblePart = Slope(tx[b], ty[b], tx[b + 1], ty[b + 1]);
        const double hiddenPart = Slope(tx[b + 2], ty[b + 2], tx[b + 1], ty[b + 1]);
        plan.Meet(SectionVisible0 + 2 * m, TracesMeetOnX1, NewTraceSlope, b + 1, visiblePart);
        plan.Meet(SectionHidden0 + 2 * m, TracesMeetOnX1, NewTraceSlope, b + 1, hiddenPart);
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int n = SectionOnContourLeftNear; n <= SectionRight; ++n) Dot(tx[n], ty[n], 2);
}

void LeftContourPointCarriedBack() {
    const int s = StepIndex;
    CarryBack(PlanSectionContourLeft, FrontSectionContourLeft, tx[ContourLeft], SectionOnContourLeftNear,
              SectionOnContourLeftFar);
    Select(ThinPen(Green));
    DrawLine(tx[SectionOnContourLeftNear], ty[SectionOnContourLeftNear], tx[PlanSectionContourLeft],
             ty[PlanSectionContourLeft]);
    DrawLine(tx[SectionOnContourLeftFar], ty[SectionOnContourLeftFar], tx[PlanSectionContourLeft],
             tz[PlanSectionContourLeft]);
    DrawLine(tx[PlanSectionContourLeft], ty[PlanSectionContourLeft], tx[FrontSectionContourLeft],
             tz[FrontSectionContourLeft]);
    RestoreFigure(s);
}

void LeftEndPointCarriedBack() {
    const int s = StepIndex;
    const double h = BackHeight(SectionLeft);
    tx[PlanSectionLeft] = tx[FrontSectionLeft] = LeftX();
    ty[PlanSectionLeft] = tz[PlanSectionLeft] = ConoidDirectrix.y;
    ty[FrontSectionLeft] = tz[FrontSectionLeft] = h;
    Select(ThinPen(Green));
    DrawLine(FootX, FootY, tx[PlanSectionLeft], tz[PlanSectionLeft]);
    DrawLine(tx[PlanSectionLeft], ty[PlanSectionLeft], tx[FrontSectionLeft], ty[FrontSectionLeft]);
    RestoreFigure(s);
}

void LeftLinksErased() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(tx[SectionOnContourLeftNear], ty[SectionOnContourLeftNear], tx[PlanSectionContourLeft],
             ty[PlanSectionContourLeft]);
    DrawLine(tx[SectionOnContourLeftFar], ty[SectionOnContourLeftFar], tx[PlanSectionContourLeft],
             tz[PlanSectionContourLeft]);
    DrawLine(tx[PlanSectionContourLeft], ty[PlanSectionContourLeft], tx[FrontSectionContourLeft],
             tz[FrontSectionContourLeft]);
    BackHeight(SectionLeft);
    DrawLine(FootX, FootY, tx[PlanSectionLeft], tz[PlanSectionLeft]);
    DrawLine(tx[PlanSectionLeft], ty[PlanSectionLeft], tx[FrontSectionLeft], ty[FrontSectionLeft]);
    BackIndex = 0;
    BackPlanGenerator = PlanSectionGenerator0;
    BackSectionVisible = SectionVisible0;
    BackFrontGenerator = FrontSectionGenerator0;
    RestoreFigure(s);
}

void BackPointCarriedBack() {
    const int s = StepIndex;
    CarryBack(BackPlanGenerator, BackFrontGenerator, tx[BackIndex], BackSectionVisible + 1, BackSectionVisible);
    Select(ThinPen(Green));
    DrawLine(tx[BackSectionVisible], ty[BackSectionVisible], tx[BackPlanGenerator], tz[BackPlanGenerator]);
    DrawLine(tx[BackSectionVisible + 1], ty[BackSectionVisible + 1], tx[BackPlanGenerator], ty[BackPlanGenerator]);
    RestoreFigure(s);
}

void BackLinksErased() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(tx[BackSectionVisible], ty[BackSectionVisible], tx[BackPlanGenerator], tz[BackPlanGenerator]);
    DrawLine(tx[BackSectionVisible + 1], ty[BackSectionVisible + 1], tx[BackPlanGenerator], ty[BackPlanGenerator]);
    RestoreFigure(s);
    if (BackIndex < 6) {
        ++BackPlanGenerator;
        ++BackIndex;
        ++BackFrontGenerator;
        BackSectionVisible += 2;
        GoToStep(StepIndex - 1);
    }
}

void RightContourPointCarriedBack() {
    const int s = StepIndex;
    CarryBack(PlanSectionContourRight, FrontSectionContourRight, tx[ContourRight], SectionHiddenRight,
              SectionVisibleRight);
    Select(ThinPen(Green));
    DrawLine(tx[SectionVisibleRight], ty[SectionVisibleRight], tx[PlanSectionContourRight],
             tz[PlanSectionContourRight]);
    DrawLine(tx[SectionHiddenRight], ty[SectionHiddenRight], tx[PlanSectionContourRight], ty[PlanSectionContourRight]);
    DrawLine(tx[PlanSectionContourRight], ty[PlanSectionContourRight], tx[FrontSectionContourRight],
             tz[FrontSectionContourRight]);
    RestoreFigure(s);
}

void RightLinksErased() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(tx[SectionVisibleRight], ty[SectionVisibleRight], tx[PlanSectionContourRight],
             tz[PlanSectionContourRight]);
    DrawLine(tx[SectionHiddenRight], ty[SectionHiddenRight], tx[PlanSectionContourRight], ty[PlanSectionContourRight]);
    DrawLine(tx[PlanSectionContourRight], ty[PlanSectionContourRight], tx[FrontSectionContourRight],
             tz[FrontSectionContourRight]);
    RestoreFigure(s);
}

void RightEndPoint() {
    tx[PlanSectionRight] = tx[FrontSectionRight] = RightX();
    ty[PlanSectionRight] = tz[PlanSectionRight] = ConoidDirectrix.y;
    ty[FrontSectionRight] = tz[FrontSectionRight] = AxisY - std::hypot(tx[SectionRight] - tx[RightOnX1],
                                                                       ty[SectionRight] - ty[RightOnX1]);
    Line(ThinPen(Green), tx[RightOnX1], ty[RightOnX1], RightX(), ConoidDirectrix.y);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    plan.Dot(SectionRight);
    Dot(RightX(), ConoidDirectrix.y);
    Dot(tx[FrontSectionRight], tz[FrontSectionRight]);
}

void SectionCurves() {
    for (int n = 0; n <= 10; ++n) {
        SectionPlanOutline[n] = {Trunc(tx[PlanSectionLeft + n]), Trunc(ty[PlanSectionLeft + n])};
        SectionPlanOutline[10 + n] = {Trunc(tx[PlanSectionRight - n]), Trunc(tz[PlanSectionRight - n])};
        SectionFrontOutline[n] = {Trunc(tx[FrontSectionLeft + n]), Trunc(ty[FrontSectionLeft + n])};
        SectionFrontOutline[10 + n] = {Trunc(tx[FrontSectionRight - n]), Trunc(tz[FrontSectionRight - n])};
    }
    Select(ThinPen(Red));
    DrawPointPath(SectionPlanOutline);
    DrawPointPath(SectionFrontOutline);
}

void FilledSection() {
    Select(ButtonBrush);
    FillPointPath(SectionPlanOutline);
    FillPointPath(SectionFrontOutline);
    // The fill covers half of the 1-pixel outlines: they are drawn again.
    Select(ThinPen(Red));
    DrawPointPath(SectionPlanOutline);
    DrawPointPath(SectionFrontOutline);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConoidAndPlane, NewAxisX1, LeftContourGenerator, LeftContourLinks, LeftContourNewView, LeftContourLinksErased, LeftEndGeneratorNewView, LeftContourCrossing, LeftEndLinkErased, RightContourLinks, RightContourNewView, RightContourLinksErased,
    RightEndGeneratorNewView, RightContourCrossing, RightEndLinkErased, DirectrixSegmentPlan, InnerGeneratorNewView, InnerGeneratorLinksErased, PlanePoint1Front, PlanePoint1NewView, NewPlaneTrace, NewTraceClean, SectionPointsOnContours,
    SectionPointsOnGenerators, LeftContourPointCarriedBack, LeftEndPointCarriedBack, LeftLinksErased, BackPointCarriedBack, BackLinksErased, RightContourPointCarriedBack, RightLinksErased, RightEndPoint, SectionCurves, FilledSection
};
// clang-format on

}  // namespace

void Illustration9_8() { RunStep(Steps); }
