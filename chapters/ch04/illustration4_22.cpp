// Illustration 4.22: in a horizontally projecting plane S, the line of the
// points equidistant from the ends of a segment AB.  Those points form the
// plane through the midpoint L of AB perpendicular to AB, given here by a
// frontal f and a horizontal h through L; the points 1 and 2 where f and h
// pierce S give the line m.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.  MStart and MEnd are the ends of the
// line m in both views.
enum : int { A, B, L, P1, P2, TraceOnAxis, MStart, MEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 295, AxisRight = 450;
// The lower end of the trace of the plane S on the horizontal plane.
constexpr Pt TraceLowEnd = {105, 505};
constexpr Brush FieldBrush = FaintBlueBrush;

// ------------------------------------------------------------------ givens
// The segment AB; the trace of S meets the axis at a given x; m runs this
// far before 2 and past 1 in x.
constexpr Pt3 GivenA = {35, 335, 220}, GivenB = {315, 505, 50};
constexpr double TraceOnAxisX = 415, MBeforeTwo = 70, MPastOne = 56;

// The slopes of A'B' and A''B'' and of the trace of S on the horizontal
// plane.
double SlopeABPlan() { return plan.Slope(A, B); }
double SlopeABFront() { return front.Slope(A, B); }
double SlopeS() { return Slope(TraceLowEnd, plan.Stored(TraceOnAxis)); }

// -------------------------------------------------------------- construction
// L the midpoint of AB; the plane square to AB through L by its frontal f
// (f'' square to A''B'') and horizontal h (h' square to A'B'); 1 where f
// pierces S (on S's trace at L's depth), 2 where h does; m through 2 and 1,
// its plan on S's trace.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[TraceOnAxis].x = TraceOnAxisX;
    P[TraceOnAxis].y = AxisY;
    plan.Midpoint(L, A, B);
    front.Midpoint(L, A, B);
    const double s = SlopeS();
    plan.Set(P1, PointAtY(plan.Stored(TraceOnAxis), s, P[L].y));
    front.PointAtX(P1, L, -1 / SlopeABFront(), P[P1].x);
    plan.Set(P2, Meet(plan.Stored(L), -1 / SlopeABPlan(), plan.Stored(TraceOnAxis), s));
    P[P2].z = P[L].z;
    const double slopeMFront = front.Slope(P2, P1);
    P[MStart].x = P[P2].x - MBeforeTwo;
    P[MEnd].x = P[P1].x + MPastOne;
    P[MStart].z = LineYAt(P[P2].x, P[P2].z, slopeMFront, P[MStart].x);
    P[MEnd].z = LineYAt(P[P2].x, P[P2].z, slopeMFront, P[MEnd].x);
    P[MStart].y = LineYAt(P[TraceOnAxis].x, P[TraceOnAxis].y, s, P[MStart].x);
    P[MEnd].y = LineYAt(P[TraceOnAxis].x, P[TraceOnAxis].y, s, P[MEnd].x);
}

// ------------------------------------------------------------------- steps

const TextLine Page1Lines[] = {
    {450, 40, "как множество точек, равноудалённых"},
    {450, 60, "от концов отрезка AB."},
};

// clang-format off
const TextLine Page2Lines[] = {
    {527, 85, "Множеством точек, равноуда-"},
    {445, 105, "лённых от концов отрезка AB, яв-"},
    {445, 125, "ляется плоскость, перпендикулярная"},
    {445, 145, "AB и проходящая через его середину."},
    {468, 165, "Зададим эту плоскость фронталью"},
    {445, 185, "и горизонталью и найдём линию её"},
    {468, 225, "Это и есть искомая прямая."},
};
// clang-format on


// The line through L'' or L' of slope k from x = L.x + from to L.x + to.
void LineThroughL(double y, double k, double from, double to) {
    const double x1 = P[L].x + from;
    const double x2 = P[L].x + to;
    front.Line(ThickPen(Teal), Pt{x1, y + (x1 - P[L].x) * k}, Pt{x2, y + (x2 - P[L].x) * k});
}

// The plane's name Σ (the Symbol face's "S") a word space after the words
// before it and before the words after it.
// clang-format off
const SetLine Page1SetLines[] = {
    {515, 20, BlackText, {{RunFont::Body, 0, "В плоскости"}, {SetFont(FixedHeight(25), Symbol, Regular), 5, "S", -4},
                          {RunFont::Body, 5, "построить прямую"}}},
};
const SetLine Page2SetLines[] = {
    {445, 205, BlackText, {{SetFont(PageBody, Times, Regular), 0, "пересечения с плоскостью"},
                           {SetFont(FixedHeight(25), Symbol, Regular), 5, "S.", -3}}},
};
// clang-format on
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = HeadingBlue,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.22", Page1);

const TextLine Page2Heading[] = {{445, 85, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.22", Page2);

}  // namespace

void Text4_22Page1() { PrintPage(Page1); }

void Text4_22Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.22  Множество  равноудалённых  точек");
    Construct();
    Select(ThinPen(White));
    Select(FieldBrush);
    front.Rectangle(Pt{0, 0}, Pt{415, AxisY});
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Path(ThickPen(DarkBlue), {TraceLowEnd, plan.Stored(TraceOnAxis), Pt{415, 15}});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Path(ThinPen(Black), {Pt{402, 295}, Pt{402, 282}, Pt{415, 282}});
    Select(ColorBrush(Black));
    front.Dots({Pt{409, 289}}, 2);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{A, -22, 5, "A''"}, {B, 10, -8, "B''"}});
    plan.Labels(22, Times, Italic, {{A, -20, -17, "A'"}, {B, 10, -13, "B'"}});
    // The trace's name h'₀(Σ) as one label of runs: the index a unit after
    // the prime, the bracket two after the index, Σ and the closing bracket
    // a unit after the ink before them (in the Symbol face "S" is Σ).
    plan.SetLabelAbout(Pt{323, 365}, 0, 0,
                       {{LabelRunFont(22, Times, Italic), 0, "h'"},
                        {LabelRunFont(17, Times, Regular), 1, "0", 10},
                        {LabelRunFont(21, Times, Regular), 2, "("},
                        {LabelRunFont(24, Symbol, Regular), 1, "S", -1},
                        {LabelRunFont(21, Times, Regular), 1, ")"}});
    Text4_22Page1();
}

void MidpointL() {
    TwoViewLink(LinkPen, plan, front, L);
    Select(ThinPen(Black));
    for (int end : {A, B}) {
        const double mx = Mid(P[L].x, P[end].x);
        const double my = Mid(P[L].y, P[end].y);
        const double mz = Mid(P[L].z, P[end].z);
        plan.Line(Pt{mx - 9, my + 5}, Pt{mx + 9, my - 5});
        plan.Line(Pt{mx - 2, my + 9}, Pt{mx + 16, my - 1});
        front.Line(Pt{mx - 9, mz - 5}, Pt{mx + 9, mz + 5});
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(19, Times, Italic, {{L, 10, 0, "L''"}});
    plan.Labels(19, Times, Italic, {{L, 9, -18, "L'"}});
    Text4_22Page2();
}

void FrontalThroughL() {
    const double ab = SlopeABFront();
    LineThroughL(P[L].z, -1 / ab, -70, 90);
    LineThroughL(P[L].y, 0, -120, 130);
    front.RightAngleSign(CornersAlong(front.Stored(L), {-1 / ab, -1}, {ab, 1}, 15), 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(21, Times, Italic, {{Pt{P[L].x - 70, P[L].z + 70 / ab}, 23, -5, "f''"}});
    plan.Labels(21, Times, Italic, {{L, -140, -13, "f'"}});
}

void HorizontalThroughL() {
    const double ab = SlopeABPlan();
    plan.RightAngleSign(CornersAlong(plan.Stored(L), {-1 / ab, -1}, {ab, 1}, 15), 2);
    LineThroughL(P[L].y, -1 / ab, -75, 65);
    LineThroughL(P[L].z, 0, -115, 135);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(22, Times, Italic, {{L, 145, -10, "h''"}});
    plan.Labels(22, Times, Italic, {{Pt{P[L].x - 75, P[L].y + 75 / ab}, 18, -20, "h'"}});
}

void PiercingPointsOnPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Labels(16, Times, Regular, {{P1, 0, 3, "1'"}, {P2, 1, 3, "2'"}});
}

void PiercingPointsOnFrontal() {
    TwoViewLink(LinkPen, plan, front, P1);
    TwoViewLink(LinkPen, plan, front, P2);
    front.Dots(ThinPen(Red), ColorBrush(White), {P1});
    front.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    front.Labels(16, Times, Regular, {{P1, 8, -15, "1''"}, {P2, -20, 3, "2''"}});
}

void LineMOnFrontal() {
    front.Line(ThickPen(Red), MStart, MEnd);
    front.Dots(ThinPen(Red), ColorBrush(White), {P1});
    front.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    front.Labels(23, Times, Italic, {{MStart, 10, -15, "m''"}});
}

void LineMOnPlan() {
    plan.Line(ThickPen(Red), MStart, MEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Labels(23, Times, Italic, {{MStart, 5, -35, "m'"}});
}

const StepRoutine Steps[] = {
    Given,          MidpointL,  FrontalThroughL, HorizontalThroughL, PiercingPointsOnPlan, PiercingPointsOnFrontal,
    LineMOnFrontal, LineMOnPlan};

}  // namespace

void Illustration4_22() { RunStep(Steps); }
