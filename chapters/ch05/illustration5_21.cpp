// Illustration 5.21: a right isosceles triangle in a plane given by its
// traces, by rabatment about the frontal trace.  B of the horizontal trace
// is rabatted into the frontal plane, the triangle is drawn in true shape
// there, and C is raised back into the plane by the frontal line through it.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_21 {
double SlopeF0, RadiusB;
}  // namespace ill5_21

using namespace ill5_21;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The top of the
// frontal trace f0 (only x and z), the point of X where the traces meet,
// the end of the horizontal trace h0; A on f0 and B on h0 (A' and B'' on
// X); the rabatted B, end of h0 and C; the point 1 where the rabatted
// frontal through C meets the rabatted h0, and 1 itself on h0 (1'' on X);
// the end of the frontal through C and 1 (f'', f' at 1's y); C'', kept in
// tx/ty (C' is at 1's y).  Then the marks: the middles of the segments from
// the traces' meeting point to B' and to the rabatted B (equal lengths),
// the middles of the rabatted BC and AB, and the right-angle sign at the
// rabatted B (its side ends, corner and dot).
// clang-format off
enum : int {
    FTraceEnd, TracesMeet, HTraceEnd, A, B, BRabatted, HTraceRabattedEnd, CRabatted, OneRabatted, One, FEnd, CFront,
    MidToB = 20, MidToBRabatted, MidBC, MidAB, SignOnBC = 25, SignOnAB, SignCorner, SignDot,
};
// clang-format on

// The slopes of the horizontal trace h0 and of its rabatted position; the
// small quadrilateral at the rabatted B, wiped by one step and filled by the
// next; the triangle's projections, stored by the step that finds C.
double SlopeH0, SlopeH0Rabatted;
POINT CornerPatch[4];
POINT TriangleFront[3], TrianglePlan[3];

// Entry i of the plan := where the line through `through` of slope k cuts
// the circle of radius r about `centre`: the crossing of smaller x (a) or of
// larger x (b).
void CutLineInto(int i, Pt centre, double r, Pt through, double k, bool b) {
    const Crossings crossings = IntersectLineCircle(centre, r, through, k);
    plan.Set(i, b ? crossings.b : crossings.a);
}

// B̄ lies left of X on 4:3 windows; on a window much wider, right of it.
// The rabatted trace and the arcs that end on it take B̄'s side.
bool RabattedLeft() { return tx[BRabatted] < tx[TracesMeet]; }

void TracesInPen(Pen pen) {
    Select(pen);
    DrawLine(tx[FTraceEnd], tz[FTraceEnd], tx[TracesMeet], ty[TracesMeet]);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
}
void TraceLabelsS() {
    Labels(21, Times, Italic,
           {{tx[FTraceEnd], tz[FTraceEnd], -40, -27, "f"}, {tx[HTraceEnd], ty[HTraceEnd], -1, -26, "h"}});
    Labels(15, Times, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], -32, -17, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 11, -15, "0"}});
    Labels(24, Symbol, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], -22, -30, "(S)"}, {tx[HTraceEnd], ty[HTraceEnd], 20, -29, "(S)"}});
}
void LabelsOfTracesAB() {
    SelectTextColour(BlackText);
    TraceLabelsS();
    Labels(21, Times, Italic,
           {{tx[A], ty[TracesMeet], -20, -22, "A'"},
            {tx[A], tz[A], -28, -11, "A''"},
            {tx[B], ty[B], -20, 4, "B'"},
            {tx[B], ty[TracesMeet], 7, 4, "B''"}});
}
// The rotation arc of B about X from B' to B̄ (and that of 1 at step 9).
void RabatmentArc(double r) {
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[TracesMeet], ty[TracesMeet], r, SlopeH0, SlopeH0Rabatted, RabattedLeft() ? 1 : 0);
}
void TicksAndMark() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawLine(tx[MidBC] - Sx(11), ty[MidBC] - Sy(2), tx[MidBC] + Sx(5), ty[MidBC] + Sy(6));
    DrawLine(tx[MidBC] - Sx(5), ty[MidBC] - Sy(6), tx[MidBC] + Sx(11), ty[MidBC] + Sy(2));
    DrawLine(tx[MidAB] - Sx(8), ty[MidAB] + Sy(2), tx[MidAB] + Sx(8), ty[MidAB] - Sy(2));
    DrawLine(tx[MidAB] - Sx(5), ty[MidAB] + Sy(8), tx[MidAB] + Sx(11), ty[MidAB] + Sy(4));
    plan.Path({SignOnBC, SignCorner, SignOnAB});
    plan.Dot(SignDot, 2);
}
void Projections(Pen pen) {
    Select(pen);
    Select(MistBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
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
    {587, 587, 30, BlackText, {{RunFont::Body, 0, "в  плоскости"}, {Sigma, 10, "S", -4},
                               CellAfter(RunFont::Body, 1, " заданной")}},
    {520, 520, 76, BlackText, {{RunFont::Body, 0, "угольный  треугольник"},
                               SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15),
                               {Name, 4, "ABC"}, {RunFont::Body, 1, ","}}},
    {520, 520, 99, BlackText, {{RunFont::Body, 0, "где"}, {Name, 10, "AB = BC."}}},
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
    {520, 520, 175, BlackText, {{RunFont::Body, 0, "плоскости"}, {Sigma, 10, "S.", -4}}},
    {520, 520, 235, BlackText, {{RunFont::Body, 0, "отрезка"}, {Name, 10, "AB"},
                                {RunFont::Body, 1, ",  строим  в  сов-"}}},
    {520, 520, 295, BlackText, {{Name, 0, "ABC"}, {RunFont::Body, 10, "вводим  в"}, {Sigma, 10, "S", -4},
                                {RunFont::Body, 1, ",  используя"}}},
    {520, 520, 355, BlackText, {{RunFont::Body, 0, "вершину  треугольника"}, {Name, 10, "C"},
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
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(520), Sy(125), ScreenWidth, Sy(125));
}

void Text5_21Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.21  Построить  равнобедренный  треугольник  в  плоскости");
    OriginY = Sy(357);
    tx[FTraceEnd] = Sx(450);
    tz[FTraceEnd] = OriginY - Sy(280);
    tx[TracesMeet] = Sx(150);
    ty[TracesMeet] = OriginY;
    tx[HTraceEnd] = Sx(400);
    ty[HTraceEnd] = OriginY + Sy(190);
    tx[A] = 0.2 * tx[FTraceEnd] + 0.8 * tx[TracesMeet];
    tz[A] = 0.2 * tz[FTraceEnd] + 0.8 * ty[TracesMeet];
    tx[B] = 0.78 * tx[HTraceEnd] + 0.22 * tx[TracesMeet];
    ty[B] = 0.78 * ty[HTraceEnd] + 0.22 * ty[TracesMeet];
    ProjectionAxis(Sx(460));
    Select(EmeraldPen);
    DrawLine(tx[A], tz[A], tx[A], ty[TracesMeet]);
    DrawLine(tx[B], ty[B], tx[B], ty[TracesMeet]);
    TracesInPen(ThickPen(DarkBlue));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[TracesMeet]}}, FloatScaled{3});
    LabelsOfTracesAB();
    Text5_21Page1();
}

void RabattedB() {
    RadiusB = std::hypot(tx[B] - tx[TracesMeet], ty[B] - ty[TracesMeet]);
    SlopeF0 = (tz[FTraceEnd] - ty[TracesMeet]) / (tx[FTraceEnd] - tx[TracesMeet]);
    SlopeH0 = plan.Slope(TracesMeet, HTraceEnd);
    // B̄: on the perpendicular from B'' to the frontal trace, at the
    // distance XB' from X, on the far side of the trace.
    CutLineInto(BRabatted, plan.Stored(TracesMeet), RadiusB, {tx[B], ty[TracesMeet]}, -1 / SlopeF0, SmallerX);
    SlopeH0Rabatted = plan.Slope(TracesMeet, BRabatted);
    tx[MidToB] = (tx[TracesMeet] + tx[B]) / 2;
    ty[MidToB] = (ty[TracesMeet] + ty[B]) / 2;
    tx[MidToBRabatted] = (tx[TracesMeet] + tx[BRabatted]) / 2;
    ty[MidToBRabatted] = (ty[TracesMeet] + ty[BRabatted]) / 2;
    Line(ThinPen(Red), tx[B], ty[TracesMeet], tx[BRabatted], ty[BRabatted]);
    RabatmentArc(RadiusB);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(BRabatted)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    LabelBar({tx[BRabatted], ty[BRabatted]}, -23, -10, -13);
    plan.Labels(21, Times, Italic, {{BRabatted, -23, -12, "B"}});
    Text5_21Page2();
}

void RabattedHorizontalTrace() {
    PointAlong(plan, HTraceRabattedEnd, TracesMeet, SlopeH0Rabatted, RadiusB + 60 * ScaleY, !RabattedLeft());
    plan.Line(ThickPen(Teal), TracesMeet, HTraceRabattedEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(BRabatted)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawLine(tx[MidToB] - Sx(8), ty[MidToB] + Sy(4), tx[MidToB] + Sx(8), ty[MidToB] - Sy(4));
    DrawLine(tx[MidToBRabatted] - Sx(8), ty[MidToBRabatted] + Sy(2), tx[MidToBRabatted] + Sx(8),
             ty[MidToBRabatted] - Sy(2));
    LabelBar({tx[HTraceRabattedEnd], ty[HTraceRabattedEnd]}, -15, -3, -30);
    plan.Labels(21, Times, Italic, {{HTraceRabattedEnd, -15, -29, "h"}});
    plan.Labels(15, Times, Regular, {{HTraceRabattedEnd, -4, -18, "0"}});
    plan.Labels(24, Symbol, Regular, {{HTraceRabattedEnd, 5, -32, "(S)"}});
}

void PointAOnFrontalTrace() {
    LabelBar({tx[A], tz[A]}, -58, -46, -11);
    front.Labels(21, Times, Italic, {{A, -60, -11, "A ="}});
}

void SideAB() {
    Line(ThickPen(DarkBlue), tx[BRabatted], ty[BRabatted], tx[A], tz[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(BRabatted)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
}

void LegBC() {
    const double slopeLeg = (tz[A] - ty[BRabatted]) / (tx[A] - tx[BRabatted]);
    // The leg BC is laid off 5 longer than AB, as the figure has it.
    const double legLength = std::hypot(tx[A] - tx[BRabatted], tz[A] - ty[BRabatted]) + 5 * ScaleY;
    PointAlong(plan, CRabatted, BRabatted, -1 / slopeLeg, legLength, LargerX);
    tx[MidBC] = (tx[CRabatted] + tx[BRabatted]) / 2;
    ty[MidBC] = (ty[CRabatted] + ty[BRabatted]) / 2;
    tx[MidAB] = (tx[BRabatted] + tx[A]) / 2;
    ty[MidAB] = (ty[BRabatted] + tz[A]) / 2;
    const double r = 13 * ScaleY;
    PointAlong(plan, SignOnBC, BRabatted, -1 / slopeLeg, r, LargerX);
    PointAlong(plan, SignOnAB, BRabatted, slopeLeg, r, LargerX);
    PointAlong(plan, SignCorner, SignOnBC, slopeLeg, r, LargerX);
    tx[SignDot] = (tx[BRabatted] + tx[SignCorner]) / 2;
    ty[SignDot] = (ty[BRabatted] + ty[SignCorner]) / 2;
    const double c2x = 0.92 * tx[BRabatted] + 0.08 * tx[CRabatted], c2y = 0.92 * ty[BRabatted] + 0.08 * ty[CRabatted];
    CornerPatch[0] = {Trunc(tx[BRabatted]), Trunc(ty[BRabatted])};
    CornerPatch[1] = {Trunc(c2x), Trunc(c2y)};
    CornerPatch[2] = {Trunc(c2x + Sx(5)), Trunc(c2y + Sy(20))};
    CornerPatch[3] = {Trunc(0.94 * tx[BRabatted] + 0.06 * tx[A]), Trunc(0.94 * ty[BRabatted] + 0.06 * tz[A])};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(CornerPatch, 4);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[BRabatted], ty[BRabatted], tx[A], tz[A]);
    plan.Line(BRabatted, CRabatted);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CRabatted), plan.At(BRabatted)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    TicksAndMark();
    LabelBar({tx[CRabatted], ty[CRabatted]}, -23, -11, -14);
    plan.Labels(21, Times, Italic, {{CRabatted, -23, -14, "C"}});
}

void SideAC() {
    Line(ThickPen(DarkBlue), tx[CRabatted], ty[CRabatted], tx[A], tz[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CRabatted)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
}

void TrueShape() {
    // clang-format off
    const POINT trueShape[3] = {{Trunc(tx[BRabatted]), Trunc(ty[BRabatted])}, {Trunc(tx[A]), Trunc(tz[A])},
                                {Trunc(tx[CRabatted]), Trunc(ty[CRabatted])}};
    // clang-format on
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    DrawPolygon(trueShape, 3);
    Line(ThinPen(Red), tx[B], ty[TracesMeet], tx[BRabatted], ty[BRabatted]);
    RabatmentArc(RadiusB);
    Select(FaintCyanPen);
    Select(MistBrush);
    DrawPolygon(CornerPatch, 4);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawLine(tx[BRabatted], ty[BRabatted], tx[A], tz[A]);
    plan.Line(BRabatted, CRabatted);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CRabatted), plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(BRabatted)}, FloatScaled{3});
    TicksAndMark();
}

void RabattedFrontalThroughC() {
    plan.Meet(OneRabatted, CRabatted, SlopeF0, TracesMeet, SlopeH0Rabatted);
    plan.Line(ThickPen(Olive), CRabatted, OneRabatted);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(OneRabatted), plan.At(CRabatted)}, FloatScaled{3});
    LabelBar({tx[CRabatted], ty[CRabatted]}, -68, -51, 69);
    LabelBar({tx[OneRabatted], ty[OneRabatted]}, -16, -8, -15);
    plan.Labels(21, Times, Italic, {{CRabatted, -65, 70, "f"}});
    plan.Labels(16, Times, Regular, {{OneRabatted, -15, -15, "1"}});
}

void PlanOfPointOne() {
    const double radius1 = std::hypot(tx[TracesMeet] - tx[OneRabatted], ty[TracesMeet] - ty[OneRabatted]);
    PointAlong(plan, One, TracesMeet, SlopeH0, radius1, LargerX);
    RabatmentArc(radius1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(One), plan.At(OneRabatted)}, FloatScaled{3});
    plan.Labels(16, Times, Regular, {{One, -4, 8, "1'"}});
}

void FrontOfPointOne() {
    Line(EmeraldPen, tx[One], ty[One], tx[One], ty[TracesMeet]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[One], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(One)}, FloatScaled{3});
    Labels(16, Times, Regular, {{tx[One], ty[TracesMeet], 7, 4, "1''"}});
}

void FrontOfFrontal() {
    tx[FEnd] = tx[FTraceEnd] + Sx(50);
    tz[FEnd] = ty[TracesMeet] + (tx[FEnd] - tx[One]) * SlopeF0;
    Line(ThickPen(Olive), tx[One], ty[TracesMeet], tx[FEnd], tz[FEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[One], ty[TracesMeet]}}, FloatScaled{3});
    front.Labels(21, Times, Italic, {{FEnd, -13, -20, "f ''"}});
}

void PlanOfFrontal() {
    Line(ThickPen(Olive), tx[One], ty[One], tx[FEnd], ty[One]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(One)}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[FEnd], ty[One], -10, 5, "f '"}});
}

void FrontOfC() {
    plan.Set(CFront, Meet({tx[CRabatted], ty[CRabatted]}, -1 / SlopeF0, {tx[One], ty[TracesMeet]}, SlopeF0));
    plan.Line(ThinPen(Red), CRabatted, CFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CFront), plan.At(CRabatted)}, FloatScaled{3});
    plan.Labels(21, Times, Italic, {{CFront, 6, 5, "C ''"}});
}

void PlanOfC() {
    Line(EmeraldPen, tx[CFront], ty[CFront], tx[CFront], ty[One]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[CFront], ty[One]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CFront)}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[CFront], ty[One], -12, 6, "C '"}});
}

// The marks of the triangle's corners A, B and C, each in both views.
void TriangleDots() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CFront)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[CFront], ty[One]}}, FloatScaled{3});
}

void TriangleABC() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[A], tz[A], tx[B], ty[TracesMeet]);
    PathTo({tx[CFront], ty[CFront]});
    PathTo({tx[A], tz[A]});
    DrawLine(tx[A], ty[TracesMeet], tx[B], ty[B]);
    PathTo({tx[CFront], ty[One]});
    PathTo({tx[A], ty[TracesMeet]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(CFront)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[TracesMeet]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[CFront], ty[One]}}, FloatScaled{3});
}

void LinksAndConstruction() {
    TriangleFront[0] = {Trunc(tx[A]), Trunc(tz[A])};
    TriangleFront[1] = {Trunc(tx[B]), Trunc(ty[TracesMeet])};
    TriangleFront[2] = {Trunc(tx[CFront]), Trunc(ty[CFront])};
    TrianglePlan[0] = {Trunc(tx[A]), Trunc(ty[TracesMeet])};
    TrianglePlan[1] = {Trunc(tx[B]), Trunc(ty[B])};
    TrianglePlan[2] = {Trunc(tx[CFront]), Trunc(ty[One])};
    Projections(ThinPen(DarkBlue));
    TracesInPen(ThinPen(DarkBlue));
    Select(EmeraldPen);
    DrawLine(tx[A], tz[A], tx[A], ty[TracesMeet]);
    DrawLine(tx[B], ty[B], tx[B], ty[TracesMeet]);
    DrawLine(tx[One], ty[One], tx[One], ty[TracesMeet]);
    Line(ThinPen(Red), tx[B], ty[TracesMeet], 0.8 * tx[BRabatted] + 0.2 * tx[B],
         0.8 * ty[BRabatted] + 0.2 * ty[TracesMeet]);
    DrawCircleArcBetweenSlopes(tx[TracesMeet], ty[TracesMeet], RadiusB, SlopeH0, SlopeF0, FirstToFirst);
    Select(ThickPen(Olive));
    DrawLine(tx[One], ty[TracesMeet], tx[FEnd], tz[FEnd]);
    DrawLine(tx[One], ty[One], tx[FEnd], ty[One]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(One)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[One], ty[TracesMeet]}}, FloatScaled{3});
    TriangleDots();
}

void Answer() {
    WhiteRectPx(0, 0, Sx(505), ScreenHeight);
    ProjectionAxis(Sx(460));
    Projections(ThickPen(DarkBlue));
    TracesInPen(ThickPen(DarkBlue));
    TriangleDots();
    LabelsOfTracesAB();
    Labels(21, Times, Italic, {{tx[CFront], ty[CFront], 6, 5, "C ''"}, {tx[CFront], ty[One], -12, 6, "C '"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, RabattedB, RabattedHorizontalTrace, PointAOnFrontalTrace, SideAB, LegBC, SideAC, TrueShape, RabattedFrontalThroughC, PlanOfPointOne, FrontOfPointOne,
                              FrontOfFrontal, PlanOfFrontal, FrontOfC, PlanOfC, TriangleABC, LinksAndConstruction, Answer};
// clang-format on

}  // namespace

void Illustration5_21() { RunStep(Steps); }
