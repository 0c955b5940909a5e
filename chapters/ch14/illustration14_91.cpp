// 14.91: the axis about which the point A of a hemisphere moves by the
// shortest path into the position Ā on its base circle.  A then moves on a
// great circle about the centre O, so the axis i is the perpendicular at O
// to the plane Σ(A, Ā, O): i' ⊥ O'Ā' (a horizontal of Σ), i'' ⊥ f'' (the
// frontal f of Σ through A).
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0 O (ty[0] the plan's centre line)  1 A  2 Ā   3, 4 the ends of m''
//   5, 6 the ends of i'   7 point 1 of f   8, 9 the ends of i''
//   25 the foot of the leader on f''   30 where i'' crosses f''
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius; // the hemisphere
double OffsetA;  // A from the axis
double PlanI;  // i' perpendicular to O'Ā'
double FrontI; // i'' perpendicular to f''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen ParallelPen = ThickPen(6);   // m
constexpr Pen AxisOfTurnPen = ThickPen(9); // i

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти ось,  при вращении  вокруг", BlackText}}},
    {458, 30, BlackText, {{RunFont::Body, "которой точка"}, {RunFont::Italic, " A", GivenBlue},
                          {RunFont::Body, " переместится кратчай-"}}},
    {458, 50, BlackText, {{RunFont::Body, "шим путём в положение"}, {RunFont::Italic, " A", GivenBlue},
                          {RunFont::Bar, nullptr, GivenBlue, 1}, {RunFont::Italic, ".", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 75),
                               .flow = Page1Runs};
MORLIN_PAGE("14.91", Page1);

const RunLine Page2Runs[] = {
    {485, 80, BlackText, {{RunFont::Body, "При вращении вокруг искомой оси"}, {RunFont::Italic, " i"}}},
    {460, 100, BlackText, {{RunFont::Body, "точка"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " будет перемещаться  по  кругу"}}},
    {460, 120, BlackText, {{RunFont::Body, "с центром в точке"}, {RunFont::Italic, " O"},
                           {RunFont::Body, ".  Определив  плос-"}}},
    {460, 140, BlackText, {{RunFont::Body, "кость"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "A,"},
                           {RunFont::Italic, " A"}, {RunFont::Bar, nullptr, LineColour, 1}, {RunFont::Italic, ", O"},
                           {RunFont::Symbol, ")"}, {RunFont::Body, ",  строим перпендику-"}}},
    {460, 160, BlackText, {{RunFont::Body, "ляр  к  ней  в  точке"}, {RunFont::Italic, " O."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.91", Page2);

// ------------------------------------------------------------- figures

void Step0() {
    SetCaption("    14.91  Ось  вращения");
    OriginX = 100;
    OriginY = 190;
    const double k = 1.5;    // design units per unit of the construction
    Radius = 100 * k;
    const double r = Radius;
    tx[0] = OriginX + 100 * k;
    tz[0] = OriginY;
    ty[0] = OriginY + r + 30 * k;
    tx[1] = tx[0] - r / 2;
    tz[1] = tz[0] - 0.75 * r;
    tx[2] = tx[0] + 0.42 * r;
    tz[2] = tz[0];
    Select(EdgePen);
    plan.Circle(0, r);
    DrawArc(CurveBox::AboutDevice(Dev(front.Stored(0)), Sx(r), Sy(r)), Dev({tx[0] + r, tz[0]}), Dev({tx[0] - r, tz[0]}));
    Select(AxisPen);
    Line(Dev(tx[0], tz[0] - r - 5), Dev(tx[0], ty[0] + r + 5));
    Line(Dev(tx[0] - r - 5, tz[0]), Dev(tx[0] + r + 5, tz[0]));
    Line(Dev(tx[0] - r - 5, ty[0]), Dev(tx[0] + r + 5, ty[0]));
    Dots(MarkPen, ColorBrush(14), {plan.At(0), front.At(0), front.At(1), front.At(2)});
    LabelBar(front.At(2), 2, 20, -21);
    SelectTextColour(BlackText);
    front.Labels(19, 0, 3, {{0, 6, 3, "O''"}, {1, 3, -21, "A''"}, {2, 2, -21, "A''"}});
    plan.Labels(19, 0, 3, {{0, -21, -18, "O'"}});
    Text14_91Page1();
}

// Ā' on the near half of the base circle.
void Step1() {
    ty[2] = ty[0] + ClampedRoot(Radius * Radius - (tx[2] - tx[0]) * (tx[2] - tx[0]));
    Line(LinkPen, front.At(2), plan.At(2));
    Dots(MarkPen, ColorBrush(14), {front.At(2), plan.At(2)});
    LabelBar(plan.At(2), 2, 18, 6);
    plan.Labels(19, 0, 3, {{2, 2, 6, "A'"}});
    Text14_91Page2();
}

// The parallel m of the sphere through A.
void Step2() {
    tx[3] = tx[0] - ClampedRoot(Radius * Radius - (tz[1] - tz[0]) * (tz[1] - tz[0]));
    tx[4] = 2 * tx[0] - tx[3];
    Line(ParallelPen, Dev(tx[3], tz[1]), Dev(tx[4], tz[1]));
    Dots(MarkPen, ColorBrush(14), {front.At(1)});
    Labels(20, 3, {{Sx(tx[0] + 30), Sy(tz[1] - 21), 0, 0, "m''"}});
}

void Step3() {
    OffsetA = tx[0] - tx[3];
    Line(LinkPen, Dev(tx[3], tz[1]), Dev(tx[3], ty[0]));
    Select(ParallelPen);
    plan.Circle(0, OffsetA);
    Labels(20, 3, {{Sx(tx[0] - 50), Sy(ty[0] - OffsetA - 12), 0, 0, "m'"}});
}

// A' on m'.
void Step4() {
    ty[1] = ty[0] + ClampedRoot(OffsetA * OffsetA - (tx[1] - tx[0]) * (tx[1] - tx[0]));
    Line(LinkPen, front.At(1), plan.At(1));
    Dots(MarkPen, ColorBrush(14), {front.At(1), plan.At(1)});
    plan.Labels(20, 0, 3, {{1, -22, -8, "A'"}});
}

// The plane Σ(A, Ā, O) in both views.
void Step5() {
    front.Path(EdgePen, {1, 2, 0, 1});
    plan.Path({1, 2, 0, 1});
    Dots(MarkPen, ColorBrush(14), {front.At(1), plan.At(1), front.At(2), plan.At(2), front.At(0), plan.At(0)});
}

// i' perpendicular to the horizontal O'Ā'.
void Step6() {
    PlanI = (ty[2] - ty[0]) / (tx[2] - tx[0]);
    plan.Set(5, PointAlong(plan.Stored(0), -1 / PlanI, 130, SmallerX));
    plan.Set(6, PointAlong(plan.Stored(0), -1 / PlanI, 130, LargerX));
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(tx[0])), Trunc(Sy(ty[0] - 5)), Trunc(Sx(tx[0] + 20)), Trunc(Sy(ty[0] + 5)));
    RightAngleSign(CornersOnRoots(plan.At(0), -1 / PlanI, PlanI, 11, LargerX, LargerX, LargerX), Sy(2));
    plan.Line(AxisOfTurnPen, 5, 6);
    plan.Line(EdgePen, 0, 2);
    Dots(MarkPen, ColorBrush(14), {plan.At(0), plan.At(2)});
    plan.Labels(20, 0, 3, {{6, -5, 6, "i'"}});
}

// The frontal f of Σ through A: its point 1 on O'Ā'.
void Step7() {
    tx[7] = (ty[1] - ty[0]) / PlanI + tx[0];
    ty[7] = ty[1];
    tz[7] = tz[0];
    Line(EdgePen, plan.At(1), Dev(tx[4], ty[1]));
    Dots(MarkPen, ColorBrush(14), {plan.At(1), plan.At(7)});
    plan.Labels(16, 0, 0, {{7, -15, 3, "1'"}});
    Labels(20, 3, {{Sx(tx[4] - 5), Sy(ty[1] + 3), 0, 0, "f '"}});
}

void Step8() {
    front.Set(25, 0.45 * tx[1] + 0.55 * tx[7], 0.45 * tz[1] + 0.55 * tz[0]);
    Line(LinkPen, plan.At(7), front.At(7));
    const Pt c = front.At(25);
    Path(SignPen, {c, {c.x + Sx(30), c.y - Sy(30)}, {c.x + Sx(50), c.y - Sy(30)}});
    front.Line(EdgePen, 1, 7);
    Dots(MarkPen, ColorBrush(14), {front.At(1), plan.At(7), front.At(7)});
    front.Labels(16, 0, 0, {{7, 7, 2, "1''"}});
    front.Labels(20, 0, 3, {{25, 35, -55, "f ''"}});
}

// i'' perpendicular to f''.
void Step9() {
    FrontI = (tz[1] - tz[0]) / (tx[1] - tx[7]);
    front.Set(8, PointAlong(front.Stored(0), -1 / FrontI, 60, SmallerX));
    front.Set(9, PointAlong(front.Stored(0), -1 / FrontI, 135, LargerX));
    front.Meet(30, 0, -1 / FrontI, 1, FrontI);
    RightAngleSign(CornersOnRoots(front.At(30), -1 / FrontI, FrontI, 11, LargerX, LargerX, LargerX), Sy(2));
    front.Line(AxisOfTurnPen, 8, 9);
    Dots(MarkPen, ColorBrush(14), {front.At(0)});
    front.Labels(20, 0, 3, {{9, -5, 6, "i''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

const double& SphereRadius14_91 = Radius;

void Text14_91Page1() { PrintPage(Page1); }
void Text14_91Page2() { PrintPage(Page2); }

void Illustration14_91() { RunStep(Steps); }
