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
// in the new view from point 9 through it, to (NewTraceEndX, NewTraceEndY).
double Point1X, Point1Y, NewPoint1X, NewPoint1Y, NewTraceSlope, NewTraceEndX, NewTraceEndY;

// The counters of the generator cycle (i, b) and of the back-projection
// cycle (J, I, K, L), kept from press to press.
int GenI = 0, GenB = 30;
int BackJ = 0, BackI = 92, BackK = 63, BackL = 142;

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

// The point table holds device pixels; points and segments named by entry
// are of the horizontal view (tx, ty).
const Drawing plan(DevicePixels);

double LeftX() { return ConoidDirectrix.x - ConoidDirectrix.a; }
double RightX() { return ConoidDirectrix.x + ConoidDirectrix.a; }

// Linking lines: through (x, y) with slope PlanTraceSlope onto X1 (through point 8)
// or onto the directrix line (through point 15), the foot into point m.
void OnAxis1(int m, double x, double y) {
    plan.Set(m, Meet({x, y}, PlanTraceSlope, plan.Stored(8), -1 / PlanTraceSlope));
}
void OnDirectrix(int m, double x, double y) {
    plan.Set(m, Meet({x, y}, PlanTraceSlope, plan.Stored(15), -1 / PlanTraceSlope));
}

// A section point P of the new view carried back to the vertical x: its
// horizontal y, and its height over the axis (the distance from P to X1).
double BackY(int p, double x) { return ty[p] + (x - tx[p]) * PlanTraceSlope; }
double BackHeight(int p) {
    const Pt meet = IntersectLines(tx[p], ty[p], PlanTraceSlope, tx[8], ty[8], -1 / PlanTraceSlope);
    FootX = meet.x;
    FootY = meet.y;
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
// generators of the points 0 to 7 in both views (ThinPen 4, left selected).
void ObliquesAndGenerators() {
    DrawLine(TracesMeetX, AxisY, LeftX(), FrontTraceLeftY);
    DrawLine(FrontTraceEndX, FrontTraceEndY, FrontTraceTopX, DirectrixFrontY);
    Line(DashedPen(12), LeftX(), FrontTraceLeftY, FrontTraceTopX, DirectrixFrontY);
    Select(ThinPen(4));
    for (int i = 0; i <= 7; ++i) {
        DrawLine(tx[i], ty[i], tx[i], tz[i]);
        DrawLine(tx[i], AxisY, tx[i], DirectrixFrontY);
    }
}

// Everything drawn by the end of step s, drawn again where an erasing line
// crossed it.
void RestoreFigure(int s) {
    Line(ThinPen(0), 0, AxisY, AxisEndX, AxisY);
    Select(ThickPen(4));
    if (s >= 1)
        DrawLine(TracesMeetX, AxisY, tx[9], ty[9]);
    else
        DrawLine(TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    DrawLine(LeftX(), ConoidDirectrix.y, RightX(), ConoidDirectrix.y);
    DrawLine(LeftX(), DirectrixFrontY, RightX(), DirectrixFrontY);
    DrawLine(LeftX(), AxisY, RightX(), AxisY);
    DrawLine(LeftX(), DirectrixFrontY, LeftX(), AxisY);
    DrawLine(RightX(), DirectrixFrontY, RightX(), AxisY);
    ObliquesAndGenerators();
    if (s >= 1) Line(ThinPen(0), tx[10], ty[10], tx[11], ty[11]);
    if (s >= 2) Line(ThickPen(4), tx[16], ty[16], tx[51], ty[51]);
    Select(ThinPen(4));
    if (s >= 3) DrawLine(tx[12], ty[12], tx[12], tz[12]);
    if (s >= 4) {
        plan.Line(14, 15);
        if (s < 7) PathTo({tx[16], ty[16]});
    }
    if (s >= 6) plan.Line(21, 22);
    if (s >= 7) {
        plan.Line(16, 23);
        Line(DashedPen(12), tx[23], ty[23], tx[15], ty[15]);
    }
    Select(ThinPen(4));
    if (s >= 9) DrawLine(tx[17], ty[17], tx[17], tz[17]);
    if (s >= 10) {
        if (s < 13) plan.Line(51, 52);
        plan.Line(52, 53);
    }
    if (s >= 12) plan.Line(24, 25);
    if (s >= 13) {
        plan.Line(51, 26);
        Line(DashedPen(12), tx[26], ty[26], tx[52], ty[52]);
    }
    if (s >= 15) Line(ThickPen(4), tx[22], ty[22], tx[25], ty[25]);
    // The inner generators built so far (all seven once the cycle is over).
    const int last = s < 16 ? -1 : (s <= 17 ? GenI : 6);
    for (int i = 0; i <= last; ++i) {
        const int b = 30 + 3 * i;
        Line(ThinPen(4), tx[b], ty[b], tx[b + 1], ty[b + 1]);
        Line(DashedPen(12), tx[b + 1], ty[b + 1], tx[b + 2], ty[b + 2]);
        if (s > 17 || i < GenI) {
            Select(ThinPen(9));
            Select(ColorBrush(14));
            Dot(tx[b + 1], ty[b + 1], 2);
        }
    }
    Select(ThickPen(4));
    if (s >= 20 && s < 22) DrawLine(tx[9], ty[9], NewTraceEndX, NewTraceEndY);
    if (s >= 22) {
        DrawLine(tx[9], ty[9], tx[60], ty[60]);
        DrawLine(tx[79], ty[79], NewTraceEndX, NewTraceEndY);
        Line(DashedPen(12), tx[60], ty[60], tx[79], ty[79]);
    }
    if (s >= 23) {
        Select(ThinPen(9));
        Select(ColorBrush(9));
        for (int n = 60; n <= 79; ++n) Dot(tx[n], ty[n], 2);
    }
    // The circles of the points carried back so far.
    Select(ThinPen(4));
    Select(ColorBrush(14));
    auto slotCircles = [](int h, int f) {
        Dot(tx[h], tz[h]);
        Dot(tx[h], ty[h]);
        Dot(tx[f], ty[f]);
        Dot(tx[f], tz[f]);
    };
    if (s >= 24) {
        plan.Dot(60);
        plan.Dot(62);
        slotCircles(91, 141);
    }
    if (s >= 25) {
        plan.Dot(61);
        Dot(tx[90], ty[90]);
        Dot(tx[140], tz[140]);
    }
    if (s >= 27) {
        const int lastJ = s <= 28 ? BackJ : 6;
        for (int j = 0; j <= lastJ; ++j) {
            plan.Dot(63 + 2 * j);
            plan.Dot(64 + 2 * j);
            slotCircles(92 + j, 142 + j);
        }
    }
    if (s >= 29) {
        plan.Dot(77);
        plan.Dot(78);
        slotCircles(99, 149);
    }
    SelectTextColour(BlackText);
    Labels(20, 0, 0, {{7 * ScaleX, AxisY - 20 * ScaleY, 0, 0, "X"}});
    if (s >= 1) {
        Labels(20, 0, 0, {{tx[11], ty[11], 5, 3, "X"}});
        Labels(15, 0, 0, {{tx[11], ty[11], 17, 12, "1"}});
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

void Step0() {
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
    for (int i = 0; i <= 7; ++i) {
        tx[i] = ConoidDirectrix.x - ConoidDirectrix.a + (i + 1) * ConoidDirectrix.a / 4;
        const double u = (tx[i] - ConoidDirectrix.x) / ConoidDirectrix.a;
        // The last position is the vertex: its half-chord is nought,
        // whatever rounding leaves of 1 - u * u.
        const double h = i == 7 ? 0 : ConoidDirectrix.b * ClampedRoot(1 - u * u);
        ty[i] = ConoidDirectrix.y - h;
        tz[i] = ConoidDirectrix.y + h;
    }
    Select(ColorBrush(14));
    Line(ThinPen(0), 0, AxisY, AxisEndX, AxisY);
    Select(ThickPen(4));
    DrawLine(TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    DrawLine(LeftX(), ConoidDirectrix.y, RightX(), ConoidDirectrix.y);
    DrawRectangle(Trunc(LeftX()), Trunc(DirectrixFrontY), Trunc(RightX()), Trunc(AxisY));
    ObliquesAndGenerators();
    SelectTextColour(BlackText);
    Labels(20, 0, 0, {{7 * ScaleX, AxisY - 20 * ScaleY, 0, 0, "X"}});
    Text9_8Page1();
}

void Step1() {
    const int s = StepIndex;
    const Crossings onEllipse = IntersectLineEllipse(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a, ConoidDirectrix.b, ConoidDirectrix.x, ConoidDirectrix.y, PlanTraceSlope);
    const Crossings onCircle = IntersectLineCircle(onEllipse.b.x, onEllipse.b.y, 15 * ScaleY, onEllipse.b.x, onEllipse.b.y, PlanTraceSlope);
    tx[8] = onCircle.b.x;
    ty[8] = onCircle.b.y;
    OnAxis1(9, TracesMeetX, AxisY);
    const Crossings onCircle2 = IntersectLineCircle(tx[9], ty[9], 300 * ScaleY, tx[9], ty[9], -1 / PlanTraceSlope);
    tx[10] = onCircle2.b.x;
    ty[10] = onCircle2.b.y;
    const Crossings onCircle3 = IntersectLineCircle(tx[9], ty[9], 80 * ScaleY, tx[9], ty[9], -1 / PlanTraceSlope);
    tx[11] = onCircle3.a.x;
    ty[11] = onCircle3.a.y;
    Line(ThickPen(14), TracesMeetX, AxisY, PlanTraceEndX, PlanTraceEndY);
    RestoreFigure(s);
}

void Step2() {
    const Crossings touching = EllipsePointsWithSlope(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a, ConoidDirectrix.b, PlanTraceSlope);
    tx[12] = touching.b.x;
    tz[12] = touching.b.y;
    tx[17] = touching.a.x;
    ty[17] = touching.a.y;
    ty[12] = 2 * ConoidDirectrix.y - tz[12];
    tz[17] = 2 * ConoidDirectrix.y - ty[17];
    OnAxis1(14, tx[12], ty[12]);
    OnAxis1(16, tx[12], tz[12]);
    OnAxis1(51, tx[17], ty[17]);
    OnAxis1(53, tx[17], tz[17]);
    const Pt meet = IntersectLines(tx[12], ConoidDirectrix.y, PlanTraceSlope, tx[8], ty[8], -1 / PlanTraceSlope);
    const double footX = meet.x;
    const double footY = meet.y;
    const Crossings onCircle = IntersectLineCircle(footX, footY, AxisY - DirectrixFrontY, footX, footY, PlanTraceSlope);
    tx[15] = onCircle.b.x;
    ty[15] = onCircle.b.y;
    OnDirectrix(52, tx[17], ConoidDirectrix.y);
    Select(ThinPen(2));
    DrawLine(tx[12], tz[12], tx[16], ty[16]);
    DrawLine(tx[17], ty[17], tx[51], ty[51]);
    Line(ThickPen(4), tx[16], ty[16], tx[51], ty[51]);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(tx[12], tz[12]);
    Dot(tx[17], ty[17]);
    plan.Dot(16);
    plan.Dot(51);
}

void Step3() {
    Select(ThinPen(4));
    DrawLine(tx[12], ty[12], tx[12], tz[12]);
    Dot(tx[12], ConoidDirectrix.y);
    Dot(tx[12], ty[12]);
}

void Step4() {
    Select(ThinPen(2));
    DrawLine(tx[12], ConoidDirectrix.y, tx[15], ty[15]);
    DrawLine(tx[12], ty[12], tx[14], ty[14]);
    Select(ThinPen(4));
    plan.Line(14, 15);
    PathTo({tx[16], ty[16]});
    Dot(tx[12], ConoidDirectrix.y);
    Dot(tx[12], ty[12]);
    plan.Dot(14);
    plan.Dot(15);
}

void Step5() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(tx[12], tz[12], tx[16], ty[16]);
    DrawLine(tx[12], ConoidDirectrix.y, tx[15], ty[15]);
    DrawLine(tx[12], ty[12], tx[14], ty[14]);
    Dot(tx[12], tz[12]);
    Dot(tx[12], ConoidDirectrix.y);
    Dot(tx[12], ty[12]);
    plan.Dot(14);
    plan.Dot(15);
    RestoreFigure(s);
}

void Step6() {
    OnAxis1(21, LeftX(), ConoidDirectrix.y);
    OnDirectrix(22, LeftX(), ConoidDirectrix.y);
    Line(ThinPen(10), LeftX(), ConoidDirectrix.y, tx[21], ty[21]);
    Line(ThinPen(4), tx[21], ty[21], tx[22], ty[22]);
}

void Step7() {
    plan.Meet(23, 15, Slope(tx[15], ty[15], tx[16], ty[16]), 21, PlanTraceSlope);
    Line(ThinPen(14), tx[15], ty[15], tx[16], ty[16]);
    Line(ThinPen(4), tx[16], ty[16], tx[23], ty[23]);
    Line(DashedPen(12), tx[23], ty[23], tx[15], ty[15]);
}

void Step8() {
    const int s = StepIndex;
    Line(ThinPen(14), LeftX(), ConoidDirectrix.y, tx[21], ty[21]);
    RestoreFigure(s);
}

void Step9() {
    Select(ThinPen(4));
    DrawLine(tx[17], ty[17], tx[17], tz[17]);
    Dot(tx[17], ConoidDirectrix.y);
    Dot(tx[17], tz[17]);
}

void Step10() {
    Select(ThinPen(10));
    DrawLine(tx[17], ConoidDirectrix.y, tx[52], ty[52]);
    DrawLine(tx[17], tz[17], tx[53], ty[53]);
    Select(ThinPen(4));
    plan.Line(51, 52);
    PathTo({tx[53], ty[53]});
    Dot(tx[17], ConoidDirectrix.y);
    Dot(tx[17], tz[17]);
    plan.Dot(51);
    plan.Dot(52);
}

void Step11() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(tx[17], tz[17], tx[53], ty[53]);
    DrawLine(tx[17], ConoidDirectrix.y, tx[52], ty[52]);
    DrawLine(tx[17], ty[17], tx[51], ty[51]);
    Dot(tx[17], tz[17]);
    Dot(tx[17], ConoidDirectrix.y);
    Dot(tx[17], ty[17]);
    plan.Dot(53);
    plan.Dot(52);
    RestoreFigure(s);
}

void Step12() {
    OnAxis1(24, RightX(), ConoidDirectrix.y);
    OnDirectrix(25, RightX(), ConoidDirectrix.y);
    Line(ThinPen(10), RightX(), ConoidDirectrix.y, tx[24], ty[24]);
    Line(ThinPen(4), tx[24], ty[24], tx[25], ty[25]);
}

void Step13() {
    plan.Meet(26, 52, Slope(tx[51], ty[51], tx[52], ty[52]), 24, PlanTraceSlope);
    Line(ThinPen(14), tx[52], ty[52], tx[51], ty[51]);
    Line(ThinPen(4), tx[51], ty[51], tx[26], ty[26]);
    Line(DashedPen(12), tx[26], ty[26], tx[52], ty[52]);
}

void Step14() {
    const int s = StepIndex;
    Line(ThinPen(14), RightX(), ConoidDirectrix.y, tx[24], ty[24]);
    RestoreFigure(s);
}

void Step15() {
    Line(ThickPen(4), tx[22], ty[22], tx[25], ty[25]);
    GenI = 0;
    GenB = 30;
}

void Step16() {
    const int i = GenI, b = GenB;
    OnAxis1(b, tx[i], ty[i]);
    OnDirectrix(b + 1, tx[i], ConoidDirectrix.y);
    OnAxis1(b + 2, tx[i], tz[i]);
    Select(ThinPen(2));
    DrawLine(tx[i], ty[i], tx[b], ty[b]);
    DrawLine(tx[i], ConoidDirectrix.y, tx[b + 1], ty[b + 1]);
    DrawLine(tx[i], tz[i], tx[b + 2], ty[b + 2]);
    Line(ThinPen(4), tx[b], ty[b], tx[b + 1], ty[b + 1]);
    Line(DashedPen(12), tx[b + 1], ty[b + 1], tx[b + 2], ty[b + 2]);
}

void Step17() {
    const int s = StepIndex;
    const int i = GenI, b = GenB;
    Select(ThinPen(14));
    DrawLine(tx[i], ty[i], tx[b], ty[b]);
    DrawLine(tx[i], ConoidDirectrix.y, tx[b + 1], ty[b + 1]);
    DrawLine(tx[i], tz[i], tx[b + 2], ty[b + 2]);
    RestoreFigure(s);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[b + 1], ty[b + 1], 2);
    if (GenI < 6) {
        ++GenI;
        GenB += 3;
        GoToStep(StepIndex - 1);
    }
}

void Step18() {
    Point1X = TracesMeetX + 62 * ScaleX;
    Point1Y = (Point1X - TracesMeetX) * FrontTraceSlope + AxisY;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Point1X, Point1Y);
    LabelsIn(BlackText, 17, 0, 0, {{Point1X - 15 * ScaleX, Point1Y - 20 * ScaleY, 0, 0, "1''"}});
}

void Step19() {
    const Pt meet = IntersectLines(Point1X, AxisY, PlanTraceSlope, tx[8], ty[8], -1 / PlanTraceSlope);
    const double footX = meet.x;
    const double footY = meet.y;
    const Crossings onCircle = IntersectLineCircle(footX, footY, AxisY - Point1Y, footX, footY, PlanTraceSlope);
    NewPoint1X = onCircle.b.x;
    NewPoint1Y = onCircle.b.y;
    Select(ThinPen(2));
    DrawLine(Point1X, Point1Y, Point1X, AxisY);
    DrawLine(Point1X, AxisY, NewPoint1X, NewPoint1Y);
    Line(ThinPen(0), NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, NewPoint1X + 4 * ScaleX, NewPoint1Y + 8 * ScaleY);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(NewPoint1X, NewPoint1Y);
    Dot(Point1X, Point1Y);
    LabelsIn(BlackText, 17, 0, 0, {{NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, 0, 0, "1''"}});
}

void Step20() {
    NewTraceSlope = Slope(tx[9], ty[9], NewPoint1X, NewPoint1Y);
    plan.Meet(13, 9, NewTraceSlope, 10, PlanTraceSlope);
    const double reach = std::fabs(tx[13] - tx[9]) + std::fabs(ty[13] - ty[9]) + 20 * ScaleY * NewTraceSlope;
    const Crossings onCircle = IntersectLineCircle(tx[9], ty[9], reach, tx[9], ty[9], NewTraceSlope);
    NewTraceEndX = onCircle.b.x;
    NewTraceEndY = onCircle.b.y;
    Line(ThickPen(4), tx[9], ty[9], NewTraceEndX, NewTraceEndY);
    Select(ThinPen(9));
    Dot(NewPoint1X, NewPoint1Y);
}

void Step21() {
    const int s = StepIndex;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(Point1X, Point1Y);
    Dot(NewPoint1X, NewPoint1Y);
    DrawLine(Point1X, Point1Y, Point1X, AxisY);
    DrawLine(Point1X, AxisY, NewPoint1X, NewPoint1Y);
    DrawLine(NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, NewPoint1X + 4 * ScaleX, NewPoint1Y + 8 * ScaleY);
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    Labels(17, 0, 0,
                   {{Point1X - 15 * ScaleX, Point1Y - 20 * ScaleY, 0, 0, "1''"},
                    {NewPoint1X - 7 * ScaleX, NewPoint1Y + 8 * ScaleY, 0, 0, "1''"}});
    RestoreFigure(s);
    SelectTextColour(WhiteText);
}

void Step22() {
    const int s = StepIndex;
    plan.Meet(60, 9, NewTraceSlope, 15, Slope(tx[15], ty[15], tx[16], ty[16]));
    plan.Meet(62, 9, NewTraceSlope, 15, Slope(tx[15], ty[15], tx[14], ty[14]));
    plan.Meet(61, 9, NewTraceSlope, 23, PlanTraceSlope);
    plan.Meet(79, 9, NewTraceSlope, 26, PlanTraceSlope);
    Line(ThickPen(14), tx[9], ty[9], NewTraceEndX, NewTraceEndY);
    RestoreFigure(s);
}

void Step23() {
    for (int m = 0; m <= 7; ++m) {
        const int b = 30 + 3 * m;
        const double visiblePart = Slope(tx[b], ty[b], tx[b + 1], ty[b + 1]);
        const double hiddenPart = Slope(tx[b + 2], ty[b + 2], tx[b + 1], ty[b + 1]);
        plan.Meet(63 + 2 * m, 9, NewTraceSlope, b + 1, visiblePart);
        plan.Meet(64 + 2 * m, 9, NewTraceSlope, b + 1, hiddenPart);
    }
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int n = 60; n <= 79; ++n) Dot(tx[n], ty[n], 2);
}

void Step24() {
    const int s = StepIndex;
    CarryBack(91, 141, tx[12], 60, 62);
    Select(ThinPen(10));
    DrawLine(tx[60], ty[60], tx[91], ty[91]);
    DrawLine(tx[62], ty[62], tx[91], tz[91]);
    DrawLine(tx[91], ty[91], tx[141], tz[141]);
    RestoreFigure(s);
}

void Step25() {
    const int s = StepIndex;
    const double h = BackHeight(61);
    tx[90] = tx[140] = LeftX();
    ty[90] = tz[90] = ConoidDirectrix.y;
    ty[140] = tz[140] = h;
    Select(ThinPen(10));
    DrawLine(FootX, FootY, tx[90], tz[90]);
    DrawLine(tx[90], ty[90], tx[140], ty[140]);
    RestoreFigure(s);
}

void Step26() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(tx[60], ty[60], tx[91], ty[91]);
    DrawLine(tx[62], ty[62], tx[91], tz[91]);
    DrawLine(tx[91], ty[91], tx[141], tz[141]);
    BackHeight(61);
    DrawLine(FootX, FootY, tx[90], tz[90]);
    DrawLine(tx[90], ty[90], tx[140], ty[140]);
    BackJ = 0;
    BackI = 92;
    BackK = 63;
    BackL = 142;
    RestoreFigure(s);
}

void Step27() {
    const int s = StepIndex;
    CarryBack(BackI, BackL, tx[BackJ], BackK + 1, BackK);
    Select(ThinPen(10));
    DrawLine(tx[BackK], ty[BackK], tx[BackI], tz[BackI]);
    DrawLine(tx[BackK + 1], ty[BackK + 1], tx[BackI], ty[BackI]);
    RestoreFigure(s);
}

void Step28() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(tx[BackK], ty[BackK], tx[BackI], tz[BackI]);
    DrawLine(tx[BackK + 1], ty[BackK + 1], tx[BackI], ty[BackI]);
    RestoreFigure(s);
    if (BackJ < 6) {
        ++BackI;
        ++BackJ;
        ++BackL;
        BackK += 2;
        GoToStep(StepIndex - 1);
    }
}

void Step29() {
    const int s = StepIndex;
    CarryBack(99, 149, tx[17], 78, 77);
    Select(ThinPen(10));
    DrawLine(tx[77], ty[77], tx[99], tz[99]);
    DrawLine(tx[78], ty[78], tx[99], ty[99]);
    DrawLine(tx[99], ty[99], tx[149], tz[149]);
    RestoreFigure(s);
}

void Step30() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(tx[77], ty[77], tx[99], tz[99]);
    DrawLine(tx[78], ty[78], tx[99], ty[99]);
    DrawLine(tx[99], ty[99], tx[149], tz[149]);
    RestoreFigure(s);
}

void Step31() {
    tx[100] = tx[150] = RightX();
    ty[100] = tz[100] = ConoidDirectrix.y;
    ty[150] = tz[150] = AxisY - std::hypot(tx[79] - tx[24], ty[79] - ty[24]);
    Line(ThinPen(10), tx[24], ty[24], RightX(), ConoidDirectrix.y);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    plan.Dot(79);
    Dot(RightX(), ConoidDirectrix.y);
    Dot(tx[150], tz[150]);
}

void Step32() {
    for (int n = 0; n <= 10; ++n) {
        SectionPlanOutline[n] = {Trunc(tx[90 + n]), Trunc(ty[90 + n])};
        SectionPlanOutline[10 + n] = {Trunc(tx[100 - n]), Trunc(tz[100 - n])};
        SectionFrontOutline[n] = {Trunc(tx[140 + n]), Trunc(ty[140 + n])};
        SectionFrontOutline[10 + n] = {Trunc(tx[150 - n]), Trunc(tz[150 - n])};
    }
    Select(ThinPen(9));
    DrawPointPath(SectionPlanOutline);
    DrawPointPath(SectionFrontOutline);
}

void Step33() {
    Select(ButtonBrush);
    FillPointPath(SectionPlanOutline);
    FillPointPath(SectionFrontOutline);
    // The fill covers half of the 1-pixel outlines: they are drawn again.
    Select(ThinPen(9));
    DrawPointPath(SectionPlanOutline);
    DrawPointPath(SectionFrontOutline);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33
};

}  // namespace

void Illustration9_8() { RunStep(Steps); }
