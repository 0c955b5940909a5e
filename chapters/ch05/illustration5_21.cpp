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

// The slopes of the horizontal trace h0 and of its rabatted position; the
// small quadrilateral at the rabatted B, wiped by one step and filled by the
// next; the triangle's projections, stored by the step that finds C.
double SlopeH0, SlopeH0Rabatted;
POINT CornerPatch[4];
POINT TriangleFront[3], TrianglePlan[3];

// Point i at distance r from (cx, cy) along the slope k: the smaller x
// (A) or the larger (B).
void CutLineInto(int i, double cx, double cy, double r, double px, double py, double k, bool b) {
    const Crossings cut = IntersectLineCircle(cx, cy, r, px, py, k);
    tx[i] = b ? cut.b.x : cut.a.x;
    ty[i] = b ? cut.b.y : cut.a.y;
}

// B̄ lies left of X on 4:3 windows; on a window much wider, right of it.
// The rabatted trace and the arcs that end on it take B̄'s side.
bool RabattedLeft() { return tx[5] < tx[1]; }

void TracesInPen(Pen pen) {
    Select(pen);
    DrawLine(tx[0], tz[0], tx[1], ty[1]);
    PathTo({tx[2], ty[2]});
}
void TraceLabelsS() {
    Labels(21, 0, 3, {{tx[0], tz[0], -40, -27, "f"}, {tx[2], ty[2], -1, -26, "h"}});
    Labels(15, 0, 0, {{tx[0], tz[0], -32, -17, "0"}, {tx[2], ty[2], 11, -15, "0"}});
    Labels(24, 1, 0, {{tx[0], tz[0], -22, -30, "(S)"}, {tx[2], ty[2], 20, -29, "(S)"}});
}
void LabelsOfTracesAB() {
    SelectTextColour(BlackText);
    TraceLabelsS();
    Labels(21, 0, 3,
           {{tx[3], ty[1], -20, -22, "A'"}, {tx[3], tz[3], -28, -11, "A''"}, {tx[4], ty[4], -20, 4, "B'"},
            {tx[4], ty[1], 7, 4, "B''"}});
}
// The rotation arc of B about X from B' to B̄ (and that of 1 at step 9).
void RabatmentArc(double r) {
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[1], ty[1], r, SlopeH0, SlopeH0Rabatted, RabattedLeft() ? 1 : 0);
}
void TicksAndMark() {
    Select(ThinPen(0));
    Select(ColorBrush(0));
    DrawLine(tx[22] - Sx(11), ty[22] - Sy(2), tx[22] + Sx(5), ty[22] + Sy(6));
    DrawLine(tx[22] - Sx(5), ty[22] - Sy(6), tx[22] + Sx(11), ty[22] + Sy(2));
    DrawLine(tx[23] - Sx(8), ty[23] + Sy(2), tx[23] + Sx(8), ty[23] - Sy(2));
    DrawLine(tx[23] - Sx(5), ty[23] + Sy(8), tx[23] + Sx(11), ty[23] + Sy(4));
    plan.Path({25, 27, 26});
    plan.Dot(28, 2);
}
void Projections(Pen pen) {
    Select(pen);
    Select(MistBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{520, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {587, 30, "в  плоскости"},
    {712, 30, " заданной"},
    {520, 53, "следами,  построить  прямо-"},
    {520, 76, "угольный  треугольник"},
    {520, 99, "где"},
};
const TextLine Page1Tail[] = {{771, 76, ","}};
const TextPiece Page1Sigma[] = {{587, 695, 26, "S"}};

const TextLine Page2Lines[] = {
    {546, 135, "Используем  совмещение"},
    {520, 155, "вокруг  фронтального  следа"},
    {520, 175, "плоскости"},
    {545, 195, "Построив  совмещённые  гори-"},
    {520, 215, "зонтальный  след  и  положение"},
    {520, 235, "отрезка"},
    {625, 235, ",  строим  в  сов-"},
    {520, 255, "мещённом  виде  треугольник."},
    {545, 275, "Затем  обратным  вращением"},
    {564, 295, "вводим  в"},
    {683, 295, ",  используя"},
    {520, 315, "фронталь  плоскости,  проходя-"},
    {519, 335, "щую  через"},
    {520, 355, "вершину  треугольника"},
    {730, 355, "."},
};
const TextPiece Page2Names[] = {{520, 597, 235, "AB"}, {520, 520, 295, "АВС"}, {520, 713, 355, "С"}};
const TextPiece Page2Sigma[] = {{520, 612, 171, "S."}, {520, 665, 291, "S"}};

// The task: the heading in blue and the lines in black, a rule under them;
// its tail and names follow at the band's correction (Text5_21Page1).
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageBlock Page2Runs[] = {{.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page2Names},
                               {.height = FixedHeight(24), .colour = BlackText, .face = 1, .pieces = Page2Sigma}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Runs};
MORLIN_PAGE("5.21", Page1);
MORLIN_PAGE("5.21", Page2);

}  // namespace

void Text5_21Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(520), Sy(125), ScreenWidth, Sy(125));
    static const double D[5] = {0, -1, -6, 0, 0};
    const double d = D[ScaleBand()] * ScaleX;
    PrintLines(Page1Tail, PageBody.Pixels(), 0, 0, d);
    const TextPiece names[] = {{520, 731, 76, "ABC"}, {520, 608, 99, "АВ = ВС."}};
    PrintPieces(names, ScaledFontHeight(21), 0, 3, d);
    PrintPieces(Page1Sigma, ScaledFontHeight(24), 1, 0, 0);
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(PageX(520, 710) + d), Trunc(Sy(91)), Trunc(12 * ScaleY));
}

void Text5_21Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   5.21  Построить  равнобедренный  треугольник  в  плоскости");
    OriginY = Sy(357);
    tx[0] = Sx(450);
    tz[0] = OriginY - Sy(280);
    tx[1] = Sx(150);
    ty[1] = OriginY;
    tx[2] = Sx(400);
    ty[2] = OriginY + Sy(190);
    tx[3] = 0.2 * tx[0] + 0.8 * tx[1];
    tz[3] = 0.2 * tz[0] + 0.8 * ty[1];
    tx[4] = 0.78 * tx[2] + 0.22 * tx[1];
    ty[4] = 0.78 * ty[2] + 0.22 * ty[1];
    ProjectionAxis(Sx(460));
    Select(EmeraldPen);
    DrawLine(tx[3], tz[3], tx[3], ty[1]);
    DrawLine(tx[4], ty[4], tx[4], ty[1]);
    TracesInPen(ThickPen(4));
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(4)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[1]}}, FloatScaled{3});
    LabelsOfTracesAB();
    Text5_21Page1();
}

void Step1() {
    RadiusB = std::hypot(tx[4] - tx[1], ty[4] - ty[1]);
    SlopeF0 = (tz[0] - ty[1]) / (tx[0] - tx[1]);
    SlopeH0 = plan.Slope(1, 2);
    // B̄: on the perpendicular from B'' to the frontal trace, at the
    // distance XB' from X, on the far side of the trace.
    CutLineInto(5, tx[1], ty[1], RadiusB, tx[4], ty[1], -1 / SlopeF0, false);
    SlopeH0Rabatted = plan.Slope(1, 5);
    tx[20] = (tx[1] + tx[4]) / 2;
    ty[20] = (ty[1] + ty[4]) / 2;
    tx[21] = (tx[1] + tx[5]) / 2;
    ty[21] = (ty[1] + ty[5]) / 2;
    Line(ThinPen(9), tx[4], ty[1], tx[5], ty[5]);
    RabatmentArc(RadiusB);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(5)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(4)}, FloatScaled{3});
    LabelBar({tx[5], ty[5]}, -23, -10, -13);
    plan.Labels(21, 0, 3, {{5, -23, -12, "B"}});
    Text5_21Page2();
}

void Step2() {
    CutLineInto(6, tx[1], ty[1], RadiusB + 60 * ScaleY, tx[1], ty[1], SlopeH0Rabatted, !RabattedLeft());
    plan.Line(ThickPen(6), 1, 6);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(5)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawLine(tx[20] - Sx(8), ty[20] + Sy(4), tx[20] + Sx(8), ty[20] - Sy(4));
    DrawLine(tx[21] - Sx(8), ty[21] + Sy(2), tx[21] + Sx(8), ty[21] - Sy(2));
    LabelBar({tx[6], ty[6]}, -15, -3, -30);
    plan.Labels(21, 0, 3, {{6, -15, -29, "h"}});
    plan.Labels(15, 0, 0, {{6, -4, -18, "0"}});
    plan.Labels(24, 1, 0, {{6, 5, -32, "(S)"}});
}

void Step3() {
    LabelBar({tx[3], tz[3]}, -58, -46, -11);
    front.Labels(21, 0, 3, {{3, -60, -11, "A ="}});
}

void Step4() {
    Line(ThickPen(4), tx[5], ty[5], tx[3], tz[3]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(5)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
}

void Step5() {
    const double slopeLeg = (tz[3] - ty[5]) / (tx[3] - tx[5]);
    // The leg BC is laid off 5 longer than AB, as the figure has it.
    const double legLength = std::hypot(tx[3] - tx[5], tz[3] - ty[5]) + 5 * ScaleY;
    CutLineInto(7, tx[5], ty[5], legLength, tx[5], ty[5], -1 / slopeLeg, true);
    tx[22] = (tx[7] + tx[5]) / 2;
    ty[22] = (ty[7] + ty[5]) / 2;
    tx[23] = (tx[5] + tx[3]) / 2;
    ty[23] = (ty[5] + tz[3]) / 2;
    const double r = 13 * ScaleY;
    CutLineInto(25, tx[5], ty[5], r, tx[5], ty[5], -1 / slopeLeg, true);
    CutLineInto(26, tx[5], ty[5], r, tx[5], ty[5], slopeLeg, true);
    CutLineInto(27, tx[25], ty[25], r, tx[25], ty[25], slopeLeg, true);
    tx[28] = (tx[5] + tx[27]) / 2;
    ty[28] = (ty[5] + ty[27]) / 2;
    const double c2x = 0.92 * tx[5] + 0.08 * tx[7], c2y = 0.92 * ty[5] + 0.08 * ty[7];
    CornerPatch[0] = {Trunc(tx[5]), Trunc(ty[5])};
    CornerPatch[1] = {Trunc(c2x), Trunc(c2y)};
    CornerPatch[2] = {Trunc(c2x + Sx(5)), Trunc(c2y + Sy(20))};
    CornerPatch[3] = {Trunc(0.94 * tx[5] + 0.06 * tx[3]), Trunc(0.94 * ty[5] + 0.06 * tz[3])};
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawPolygon(CornerPatch, 4);
    Select(ThickPen(4));
    DrawLine(tx[5], ty[5], tx[3], tz[3]);
    plan.Line(5, 7);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(7), plan.At(5)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    TicksAndMark();
    LabelBar({tx[7], ty[7]}, -23, -11, -14);
    plan.Labels(21, 0, 3, {{7, -23, -14, "C"}});
}

void Step6() {
    Line(ThickPen(4), tx[7], ty[7], tx[3], tz[3]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(7)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
}

void Step7() {
    const POINT trueShape[3] = {{Trunc(tx[5]), Trunc(ty[5])}, {Trunc(tx[3]), Trunc(tz[3])}, {Trunc(tx[7]), Trunc(ty[7])}};
    Select(ThickPen(4));
    Select(MistBrush);
    DrawPolygon(trueShape, 3);
    Line(ThinPen(9), tx[4], ty[1], tx[5], ty[5]);
    RabatmentArc(RadiusB);
    Select(FaintCyanPen);
    Select(MistBrush);
    DrawPolygon(CornerPatch, 4);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    DrawLine(tx[5], ty[5], tx[3], tz[3]);
    plan.Line(5, 7);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(7), plan.At(4)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(5)}, FloatScaled{3});
    TicksAndMark();
}

void Step8() {
    plan.Meet(8, 7, SlopeF0, 1, SlopeH0Rabatted);
    plan.Line(ThickPen(3), 7, 8);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(8), plan.At(7)}, FloatScaled{3});
    LabelBar({tx[7], ty[7]}, -68, -51, 69);
    LabelBar({tx[8], ty[8]}, -16, -8, -15);
    plan.Labels(21, 0, 3, {{7, -65, 70, "f"}});
    plan.Labels(16, 0, 0, {{8, -15, -15, "1"}});
}

void Step9() {
    const double radius1 = std::hypot(tx[1] - tx[8], ty[1] - ty[8]);
    CutLineInto(9, tx[1], ty[1], radius1, tx[1], ty[1], SlopeH0, true);
    RabatmentArc(radius1);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(9), plan.At(8)}, FloatScaled{3});
    plan.Labels(16, 0, 0, {{9, -4, 8, "1'"}});
}

void Step10() {
    Line(EmeraldPen, tx[9], ty[9], tx[9], ty[1]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[9], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(9)}, FloatScaled{3});
    Labels(16, 0, 0, {{tx[9], ty[1], 7, 4, "1''"}});
}

void Step11() {
    tx[10] = tx[0] + Sx(50);
    tz[10] = ty[1] + (tx[10] - tx[9]) * SlopeF0;
    Line(ThickPen(3), tx[9], ty[1], tx[10], tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[9], ty[1]}}, FloatScaled{3});
    front.Labels(21, 0, 3, {{10, -13, -20, "f ''"}});
}

void Step12() {
    Line(ThickPen(3), tx[9], ty[9], tx[10], ty[9]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(9)}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[10], ty[9], -10, 5, "f '"}});
}

void Step13() {
    plan.Set(11, Meet({tx[7], ty[7]}, -1 / SlopeF0, {tx[9], ty[1]}, SlopeF0));
    plan.Line(ThinPen(9), 7, 11);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11), plan.At(7)}, FloatScaled{3});
    plan.Labels(21, 0, 3, {{11, 6, 5, "C ''"}});
}

void Step14() {
    Line(EmeraldPen, tx[11], ty[11], tx[11], ty[9]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[9]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[11], ty[9], -12, 6, "C '"}});
}

// The marks of the triangle's corners 3, 4 and C (11), each in both views.
void TriangleDots() {
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(4)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[9]}}, FloatScaled{3});
}

void Step15() {
    Select(ThickPen(4));
    DrawLine(tx[3], tz[3], tx[4], ty[1]);
    PathTo({tx[11], ty[11]});
    PathTo({tx[3], tz[3]});
    DrawLine(tx[3], ty[1], tx[4], ty[4]);
    PathTo({tx[11], ty[9]});
    PathTo({tx[3], ty[1]});
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(4)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[9]}}, FloatScaled{3});
}

void Step16() {
    TriangleFront[0] = {Trunc(tx[3]), Trunc(tz[3])};
    TriangleFront[1] = {Trunc(tx[4]), Trunc(ty[1])};
    TriangleFront[2] = {Trunc(tx[11]), Trunc(ty[11])};
    TrianglePlan[0] = {Trunc(tx[3]), Trunc(ty[1])};
    TrianglePlan[1] = {Trunc(tx[4]), Trunc(ty[4])};
    TrianglePlan[2] = {Trunc(tx[11]), Trunc(ty[9])};
    Projections(ThinPen(4));
    TracesInPen(ThinPen(4));
    Select(EmeraldPen);
    DrawLine(tx[3], tz[3], tx[3], ty[1]);
    DrawLine(tx[4], ty[4], tx[4], ty[1]);
    DrawLine(tx[9], ty[9], tx[9], ty[1]);
    Line(ThinPen(9), tx[4], ty[1], 0.8 * tx[5] + 0.2 * tx[4], 0.8 * ty[5] + 0.2 * ty[1]);
    DrawCircleArcBetweenSlopes(tx[1], ty[1], RadiusB, SlopeH0, SlopeF0, FirstToFirst);
    Select(ThickPen(3));
    DrawLine(tx[9], ty[1], tx[10], tz[10]);
    DrawLine(tx[9], ty[9], tx[10], ty[9]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(9)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[9], ty[1]}}, FloatScaled{3});
    TriangleDots();
}

void Step17() {
    WhiteRectPx(0, 0, Sx(505), ScreenHeight);
    ProjectionAxis(Sx(460));
    Projections(ThickPen(4));
    TracesInPen(ThickPen(4));
    TriangleDots();
    LabelsOfTracesAB();
    Labels(21, 0, 3, {{tx[11], ty[11], 6, 5, "C ''"}, {tx[11], ty[9], -12, 6, "C '"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17};

}  // namespace

void Illustration5_21() { RunStep(Steps); }
