// Illustration 5.21: a right isosceles triangle in a plane given by its
// traces, by rabatment about the frontal trace.  B of the horizontal trace
// is rabatted into the frontal plane, the triangle is drawn in true shape
// there, and C is raised back into the plane by the frontal line through it.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace isosceles_triangle_by_rabatment {
PointTable<PointCount> P;
}  // namespace isosceles_triangle_by_rabatment

using namespace isosceles_triangle_by_rabatment;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 357;
constexpr double AxisRight = 460;

// The givens: the point of X where the traces meet, the top of the frontal
// trace f0 (its x and its height above X) and the end of the horizontal
// trace h0 (its x and its depth below X); A the share 0.2 of the way up f0,
// B the share 0.78 along h0.
constexpr double TracesMeetX = 150;
constexpr double FTraceTopX = 450, FTraceHeight = 280;
constexpr double HTraceEndX = 400, HTraceDepth = 190;
constexpr double AShareOfF0 = 0.2, BShareOfH0 = 0.78;
// The rabatted h0 drawn 60 past B-bar; the frontal through C drawn to 50
// right of f0's top.
constexpr double RabattedTraceBeyondB = 60, FrontalBeyondF0 = 50;
// The page's triangle has AB = BC; the figure lays the leg BC off this much
// longer than AB, and C, the frontal through it and everything raised back
// from it keep that place.
constexpr double BCDrawnLongerThanAB = 5;

// The pens of the traces and the triangle, of the rabatment's arcs and
// perpendiculars, of the rabatted horizontal trace and of the frontal
// through C; the points' dots.
constexpr Pen FigurePen = ThickPen(DarkBlue), RabatmentPen = ThinPen(Red), RabattedTracePen = ThickPen(Teal),
              FrontalPen = ThickPen(Olive), TickPen = ThinPen(Black), DotPen = ThinPen(DarkBlue);
constexpr Brush DotFill = ColorBrush(White);

// The slope of the frontal trace f0'' (the axis of the rabatment), and the
// radius of B's rabatment about it (the distance XB').
double SlopeF0() { return front.Slope(TracesMeet, FTraceEnd); }
double RadiusB() { return Distance(plan.Stored(B), plan.Stored(TracesMeet)); }

// The slopes of the horizontal trace h0 and of its rabatted position.
double SlopeH0() { return plan.Slope(TracesMeet, HTraceEnd); }
double SlopeH0Rabatted() { return plan.Slope(TracesMeet, BRabatted); }


// A point's projection on the axis X (A', B'', 1'').
Pt OnAxis(int i) { return {P[i].x, AxisY}; }

// B̄ lies left of X on 4:3 windows; on a window much wider, right of it.
// The rabatted trace and the arcs that end on it take B̄'s side.
bool RabattedLeft() { return P[BRabatted].x < P[TracesMeet].x; }

void TracesInPen(Pen pen) {
    plan.Path(pen, {front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
}
void TraceLabelsS() {
    const Pt f = front.Stored(FTraceEnd), h = plan.Stored(HTraceEnd);
    plan.Labels(21, Times, Italic, {{f, -40, -27, "f"}, {h, -1, -26, "h"}});
    plan.Labels(15, Times, Regular, {{f, -32, -17, "0"}, {h, 11, -15, "0"}});
    plan.Labels(24, Symbol, Regular, {{f, -22, -30, "(S)"}, {h, 20, -29, "(S)"}});
}
const LabelInView NamesOfAB[] = {{&plan, {A, -20, -22, "A'"}},
                                 {&front, {A, -28, -11, "A''"}},
                                 {&plan, {B, -20, 4, "B'"}},
                                 {&front, {B, 7, 4, "B''"}}};
void LabelsOfTracesAB() {
    SelectTextColour(BlackText);
    TraceLabelsS();
    LabelsInViews(21, Times, Italic, NamesOfAB);
}
// The rotation arc of B about X from B' to B̄ (and that of 1 back from
// its rabatted position).
void RabatmentArc(double r) {
    Select(RabatmentPen);
    plan.Arc(plan.Stored(TracesMeet), r, SlopeH0(), SlopeH0Rabatted(), RabattedLeft() ? FirstToSecond : FirstToFirst);
}
// The rabatted leg B̄C̄ and side B̄A'' (A on the frontal trace stays where
// it is), in the pen in force.
void RabattedSides() {
    plan.Line(plan.Stored(BRabatted), front.Stored(A));
    plan.Line(BRabatted, CRabatted);
}
// The radius of 1's turn back from the rabatted horizontal trace.
double RadiusOfOne() { return Distance(plan.Stored(TracesMeet), plan.Stored(OneRabatted)); }
// The slope of the rabatted side B̄A''.
double SlopeOfSideAB() { return Slope(plan.Stored(BRabatted), front.Stored(A)); }
// The ticks of the equal legs and the right-angle sign at B̄.
void TicksAndMark() {
    const Pt b = plan.Stored(BRabatted);
    const Pt midBC = Midpoint(plan.Stored(CRabatted), b), midAB = Midpoint(b, front.Stored(A));
    Select(TickPen);
    Select(ColorBrush(Black));
    plan.Line(midBC + Pt{-11, -2}, midBC + Pt{5, 6});
    plan.Line(midBC + Pt{-5, -6}, midBC + Pt{11, 2});
    plan.Line(midAB + Pt{-8, 2}, midAB + Pt{8, -2});
    plan.Line(midAB + Pt{-5, 8}, midAB + Pt{11, 4});
    constexpr double Side = 13;
    const double k = SlopeOfSideAB();
    const Pt onBC = PointAlong(b, -1 / k, Side, LargerX), onAB = PointAlong(b, k, Side, LargerX);
    const Pt corner = PointAlong(onBC, k, Side, LargerX);
    plan.Path({onBC, corner, onAB});
    plan.Dots({Midpoint(b, corner)}, 2);
}
// The corner of the rabatted triangle at B̄ that the rabatment's line from
// B'' runs into, where the right-angle sign stands: whitened when the leg
// BC is drawn, filled in the triangle's colours with its true shape.  It
// reaches these shares of the way along B̄C̄ and B̄A'', its third corner this
// far off the first.
constexpr double CornerShareOfBC = 0.08, CornerShareOfBA = 0.06;
constexpr Pt CornerBeyondBC = {5, 20};
void CornerAtB(Pen edge, Brush fill) {
    const Pt b = plan.Stored(BRabatted);
    const Pt onBC = PointAt(b, plan.Stored(CRabatted), CornerShareOfBC);
    plan.Polygon(edge, fill, {b, onBC, onBC + CornerBeyondBC, PointAt(b, front.Stored(A), CornerShareOfBA)});
}
// The triangle's projections A''B''C'' and A'B'C', in pen and the mist brush.
void Projections(Pen pen) {
    Select(pen);
    Select(MistBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{520, 30, "Задача:"}};
const TextLine Page1Lines[] = {{520, 53, "следами,  построить  прямо-"}};
// The plane's name in the Symbol face, the names in italic, the triangle's
// sign before its name and the words after them follow the words before
// them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sigma = SetFont(FixedHeight(24), Symbol, Regular);
constexpr double TriangleSignGap = 5, TriangleSignSize = 12;
// clang-format off
const SetLine Page1SetLines[] = {
    {587, 30, BlackText, {{RunFont::Body, 0, "в  плоскости"}, {Sigma, 10, "S", -4},
                          CellAfter(RunFont::Body, 1, " заданной")}},
    {520, 76, BlackText, {{RunFont::Body, 0, "угольный  треугольник"},
                          SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15),
                          {Name, 4, "ABC"}, {RunFont::Body, 1, ","}}},
    {520, 99, BlackText, {{RunFont::Body, 0, "где"}, {Name, 10, "AB = BC."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {546, 135, "Используем  совмещение"},         {520, 155, "вокруг  фронтального  следа"},
    {545, 195, "Построив  совмещённые  гори-"},   {520, 215, "зонтальный  след  и  положение"},
    {520, 255, "мещённом  виде  треугольник."},   {545, 275, "Затем  обратным  вращением"},
    {520, 315, "фронталь  плоскости,  проходя-"}, {519, 335, "щую  через"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {520, 175, BlackText, {{RunFont::Body, 0, "плоскости"}, {Sigma, 10, "S.", -4}}},
    {520, 235, BlackText, {{RunFont::Body, 0, "отрезка"}, {Name, 10, "AB"},
                           {RunFont::Body, 1, ",  строим  в  сов-"}}},
    {520, 295, BlackText, {{Name, 0, "ABC"}, {RunFont::Body, 10, "вводим  в"}, {Sigma, 10, "S", -4},
                           {RunFont::Body, 1, ",  используя"}}},
    {520, 355, BlackText, {{RunFont::Body, 0, "вершину  треугольника"}, {Name, 10, "C"},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

// The task: the heading in blue and the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.21", Page1);
MORLIN_PAGE("5.21", Page2);

}  // namespace

void Text5_21Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{520, 125}, WindowEdge::Right);
}

void Text5_21Page2() { PrintPage(Page2); }

namespace {

// The plane by its traces, A on the frontal trace and B on the horizontal
// one; B rabatted about the frontal trace: on the perpendicular from B'' to
// the trace, at the distance XB' from X, on the far side of the trace; the
// right isosceles triangle there; C raised back by the frontal through it, whose
// rabatted position meets the rabatted horizontal trace at 1.
void Construct() {
    P[FTraceEnd].x = FTraceTopX;
    P[FTraceEnd].z = AxisY - FTraceHeight;
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    plan.Set(HTraceEnd, HTraceEndX, AxisY + HTraceDepth);
    front.Set(A, PointAt(front.Stored(TracesMeet), front.Stored(FTraceEnd), AShareOfF0));
    P[A].y = AxisY;
    plan.Set(B, PointAt(plan.Stored(TracesMeet), plan.Stored(HTraceEnd), BShareOfH0));
    P[B].z = AxisY;
    const double slopeF0 = SlopeF0(), radiusB = RadiusB();
    plan.Set(BRabatted, LineMeetsCircle(plan.Stored(TracesMeet), radiusB, OnAxis(B), -1 / slopeF0).a);
    const double slopeH0Rabatted = SlopeH0Rabatted();
    plan.PointAlong(HTraceRabattedEnd, TracesMeet, slopeH0Rabatted, radiusB + RabattedTraceBeyondB, !RabattedLeft());
    const double legLength = Distance(front.Stored(A), plan.Stored(BRabatted)) + BCDrawnLongerThanAB;
    plan.PointAlong(CRabatted, BRabatted, -1 / SlopeOfSideAB(), legLength, LargerX);
    plan.Meet(OneRabatted, CRabatted, slopeF0, TracesMeet, slopeH0Rabatted);
    plan.PointAlong(One, TracesMeet, SlopeH0(), RadiusOfOne(), LargerX);
    P[One].z = AxisY;
    front.PointAtX(FEnd, One, slopeF0, P[FTraceEnd].x + FrontalBeyondF0);
    P[FEnd].y = P[One].y;
    front.Set(C, Meet(plan.Stored(CRabatted), -1 / slopeF0, front.Stored(One), slopeF0));
    P[C].y = P[One].y;
}

void Given() {
    SetCaption("   5.21  Построить  равнобедренный  треугольник  в  плоскости");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(EmeraldPen);
    TwoViewLink(front, plan, A);
    TwoViewLink(plan, front, B);
    TracesInPen(FigurePen);
    front.Dots(DotPen, DotFill, {A});
    plan.Dots(DotPen, DotFill, {B, A});
    front.Dots(DotPen, DotFill, {B});
    LabelsOfTracesAB();
    Text5_21Page1();
}

const LabelInView RabattedBNames[] = {{&plan, {BRabatted, -23, -12, "B"}}};

void RabattedB() {
    plan.Line(RabatmentPen, OnAxis(B), plan.Stored(BRabatted));
    RabatmentArc(RadiusB());
    plan.Dots(DotPen, DotFill, {BRabatted});
    front.Dots(DotPen, DotFill, {B});
    plan.Dots(DotPen, DotFill, {B});
    plan.LabelBar(BRabatted, -23, -10, -13);
    LabelsInViews(21, Times, Italic, RabattedBNames);
    Text5_21Page2();
}

const LabelInView RabattedHorizontalTraceNames[] = {{&plan, {HTraceRabattedEnd, -15, -29, "h"}}};
const LabelInView RabattedHorizontalTraceIndices[] = {{&plan, {HTraceRabattedEnd, -4, -18, "0"}}};
const LabelInView RabattedHorizontalTraceSigns[] = {{&plan, {HTraceRabattedEnd, 5, -32, "(S)"}}};

void RabattedHorizontalTrace() {
    plan.Line(RabattedTracePen, TracesMeet, HTraceRabattedEnd);
    plan.Dots(DotPen, DotFill, {BRabatted});
    // Equal ticks on XB' and on XB̄.
    const Pt toB = Midpoint(plan.Stored(TracesMeet), plan.Stored(B));
    const Pt toBRabatted = Midpoint(plan.Stored(TracesMeet), plan.Stored(BRabatted));
    plan.Line(TickPen, toB + Pt{-8, 4}, toB + Pt{8, -4});
    plan.Line(TickPen, toBRabatted + Pt{-8, 2}, toBRabatted + Pt{8, -2});
    plan.LabelBar(HTraceRabattedEnd, -15, -3, -30);
    LabelsInViews(21, Times, Italic, RabattedHorizontalTraceNames);
    LabelsInViews(15, Times, Regular, RabattedHorizontalTraceIndices);
    LabelsInViews(24, Symbol, Regular, RabattedHorizontalTraceSigns);
}

const LabelInView PointAOnFrontalTraceNames[] = {{&front, {A, -60, -11, "A ="}}};

void PointAOnFrontalTrace() {
    front.LabelBar(A, -58, -46, -11);
    LabelsInViews(21, Times, Italic, PointAOnFrontalTraceNames);
}

void SideAB() {
    plan.Line(FigurePen, plan.Stored(BRabatted), front.Stored(A));
    plan.Dots(DotPen, DotFill, {BRabatted});
    front.Dots(DotPen, DotFill, {A});
}

const LabelInView LegBCNames[] = {{&plan, {CRabatted, -23, -14, "C"}}};

void LegBC() {
    CornerAtB(ThinPen(White), ColorBrush(White));
    Select(FigurePen);
    RabattedSides();
    plan.Dots(DotPen, DotFill, {CRabatted, BRabatted});
    front.Dots(DotPen, DotFill, {A});
    TicksAndMark();
    plan.LabelBar(CRabatted, -23, -11, -14);
    LabelsInViews(21, Times, Italic, LegBCNames);
}

void SideAC() {
    plan.Line(FigurePen, plan.Stored(CRabatted), front.Stored(A));
    plan.Dots(DotPen, DotFill, {CRabatted});
    front.Dots(DotPen, DotFill, {A});
}

void TrueShape() {
    Select(FigurePen);
    Select(MistBrush);
    plan.Polygon({plan.Stored(BRabatted), front.Stored(A), plan.Stored(CRabatted)});
    plan.Line(RabatmentPen, OnAxis(B), plan.Stored(BRabatted));
    RabatmentArc(RadiusB());
    CornerAtB(FaintCyanPen, MistBrush);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    RabattedSides();
    plan.Dots(DotPen, DotFill, {CRabatted, B});
    front.Dots(DotPen, DotFill, {A});
    plan.Dots(DotPen, DotFill, {BRabatted});
    TicksAndMark();
}

const LabelInView RabattedFrontalThroughCNames[] = {{&plan, {CRabatted, -65, 70, "f"}}};
const LabelInView RabattedFrontalThroughCIndices[] = {{&plan, {OneRabatted, -15, -15, "1"}}};

void RabattedFrontalThroughC() {
    plan.Line(FrontalPen, CRabatted, OneRabatted);
    plan.Dots(DotPen, DotFill, {OneRabatted, CRabatted});
    plan.LabelBar(CRabatted, -68, -51, 69);
    plan.LabelBar(OneRabatted, -16, -8, -15);
    LabelsInViews(21, Times, Italic, RabattedFrontalThroughCNames);
    LabelsInViews(16, Times, Regular, RabattedFrontalThroughCIndices);
}

const LabelInView PlanOfPointOneNumbers[] = {{&plan, {One, -4, 8, "1'"}}};

void PlanOfPointOne() {
    RabatmentArc(RadiusOfOne());
    plan.Dots(DotPen, DotFill, {One, OneRabatted});
    LabelsInViews(16, Times, Regular, PlanOfPointOneNumbers);
}

const LabelInView FrontOfPointOneNumbers[] = {{&front, {One, 7, 4, "1''"}}};

void FrontOfPointOne() {
    TwoViewLink(EmeraldPen, plan, front, One);
    front.Dots(DotPen, DotFill, {One});
    plan.Dots(DotPen, DotFill, {One});
    LabelsInViews(16, Times, Regular, FrontOfPointOneNumbers);
}

const LabelInView FrontOfFrontalNames[] = {{&front, {FEnd, -13, -20, "f''"}}};

void FrontOfFrontal() {
    front.Line(FrontalPen, One, FEnd);
    front.Dots(DotPen, DotFill, {One});
    LabelsInViews(21, Times, Italic, FrontOfFrontalNames);
}

const LabelInView PlanOfFrontalNames[] = {{&plan, {FEnd, -10, 5, "f'"}}};

void PlanOfFrontal() {
    plan.Line(FrontalPen, One, FEnd);
    plan.Dots(DotPen, DotFill, {One});
    LabelsInViews(21, Times, Italic, PlanOfFrontalNames);
}

const LabelInView FrontOfCNames[] = {{&front, {C, 6, 5, "C''"}}};

void FrontOfC() {
    plan.Line(RabatmentPen, plan.Stored(CRabatted), front.Stored(C));
    front.Dots(DotPen, DotFill, {C});
    plan.Dots(DotPen, DotFill, {CRabatted});
    LabelsInViews(21, Times, Italic, FrontOfCNames);
}

const LabelInView PlanOfCNames[] = {{&plan, {C, -12, 6, "C'"}}};

void PlanOfC() {
    TwoViewLink(EmeraldPen, front, plan, C);
    plan.Dots(DotPen, DotFill, {C});
    front.Dots(DotPen, DotFill, {C});
    LabelsInViews(21, Times, Italic, PlanOfCNames);
}

// The marks of the triangle's corners A, B and C, each in both views.
void TriangleDots() {
    front.Dots(DotPen, DotFill, {A});
    plan.Dots(DotPen, DotFill, {B, A});
    front.Dots(DotPen, DotFill, {B, C});
    plan.Dots(DotPen, DotFill, {C});
}

void TriangleABC() {
    front.Path(FigurePen, {A, B, C, A});
    plan.Path(FigurePen, {A, B, C, A});
    front.Dots(DotPen, DotFill, {A, B, C});
    plan.Dots(DotPen, DotFill, {A, B, C});
}

// The construction drawn again thin: the rabatment's line from B'' this
// share of the way to B̄.
constexpr double RabatmentLineShown = 0.8;
void LinksAndConstruction() {
    Projections(ThinPen(DarkBlue));
    TracesInPen(ThinPen(DarkBlue));
    Select(EmeraldPen);
    TwoViewLink(front, plan, A);
    TwoViewLink(plan, front, B);
    TwoViewLink(plan, front, One);
    plan.Line(RabatmentPen, OnAxis(B), PointAt(OnAxis(B), plan.Stored(BRabatted), RabatmentLineShown));
    plan.Arc(plan.Stored(TracesMeet), RadiusB(), SlopeH0(), SlopeF0(), FirstToFirst);
    front.Line(FrontalPen, One, FEnd);
    plan.Line(FrontalPen, One, FEnd);
    plan.Dots(DotPen, DotFill, {One});
    front.Dots(DotPen, DotFill, {One});
    TriangleDots();
}

const LabelInView AnswerNames[] = {{&front, {C, 6, 5, "C''"}}, {&plan, {C, -12, 6, "C'"}}};

void Answer() {
    ClearUpToPage(505, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    Projections(FigurePen);
    TracesInPen(FigurePen);
    TriangleDots();
    LabelsOfTracesAB();
    LabelsInViews(21, Times, Italic, AnswerNames);
}

// clang-format off
const StepRoutine Steps[] = {Given, RabattedB, RabattedHorizontalTrace, PointAOnFrontalTrace, SideAB, LegBC, SideAC, TrueShape, RabattedFrontalThroughC, PlanOfPointOne, FrontOfPointOne,
                              FrontOfFrontal, PlanOfFrontal, FrontOfC, PlanOfC, TriangleABC, LinksAndConstruction, Answer};
// clang-format on

}  // namespace

void Illustration5_21() { RunStep(Steps); }
