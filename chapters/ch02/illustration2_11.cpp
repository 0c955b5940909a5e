// Illustration 2.11: a plane through the point M parallel to a given plane,
// in three variants: the plane given by a triangle ABC (steps 0-4), by two
// parallel lines a and b (steps 5-12) and by its traces (steps 13-16).  The
// sought plane is always given by two intersecting lines through M, each
// parallel to a line of the given plane.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF MaroonText = 1310830;   // (110, 0, 20)

constexpr Brush GivenBrush = CreamBrush;
constexpr Brush SoughtBrush = PaleGreenBrush;

// The views of the two lines of the given plane that the sought lines
// through M follow, set by the step that draws each and read by the steps
// after: in variant 1 the sides AB and BC, in variant 2 the line a (both
// views) and k' with the front view of the line through 1 and 2 on it, in
// variant 3 the horizontal and frontal traces.
double FirstLineFront, FirstLinePlan, SecondLineFront, SecondLinePlan;

void MarksM(int k) {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    TwoViewMarks(k, 3);
}
void WhiteMarks(int k) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    TwoViewMarks(k, 3);
}

// Both projections of the segment between entries i and j.
void SegmentBoth(int i, int j) {
    Line(LinePen, tx[i], tz[i], tx[j], tz[j]);
    Line(LinePen, tx[i], ty[i], tx[j], ty[j]);
}

void FilledTriangle(Pen pen, Brush brush, Pt a, Pt b, Pt c) {
    Select(pen);
    Select(brush);
    POINT p[3] = {{Trunc(a.x), Trunc(a.y)}, {Trunc(b.x), Trunc(b.y)}, {Trunc(c.x), Trunc(c.y)}};
    DrawPolygon(p, 3);
}
void TriangleF(Brush brush, int a, int b, int c) {
    FilledTriangle(LinePen, brush, {tx[a], tz[a]}, {tx[b], tz[b]}, {tx[c], tz[c]});
}
void TriangleH(Brush brush, int a, int b, int c) {
    FilledTriangle(LinePen, brush, {tx[a], ty[a]}, {tx[b], ty[b]}, {tx[c], ty[c]});
}

// ------------------------------------------------------------ variant 1
void Step0() {
    SetCaption("    2.11  Параллельные  плоскости");
    OriginY = 270 * Sy();
    StoreViewPoint(1, 70, 390, 70);
    StoreViewPoint(2, 180, 340, 200);
    StoreViewPoint(3, 320, 500, 110);
    StoreViewPoint(4, 260, 360, 210);
    TriangleH(GivenBrush, 1, 2, 3);
    TriangleF(GivenBrush, 1, 2, 3);
    for (int k = 1; k <= 3; ++k) WhiteMarks(k);
    MarksM(4);
    LabelsIn(BlackText, 20, 0, 3, {{tx[1], tz[1], -20, -14, "A''"}, {tx[2], tz[2], -8, 4, "B ''"}, {tx[3], tz[3], 8, -12, "C ''"},
                 {tx[1], ty[1], -19, -10, "A'"}, {tx[2], ty[2], -7, -21, "B '"}, {tx[3], ty[3], 7, -7, "C '"},
                 {tx[4], tz[4], -8, 4, "M ''"}, {tx[4], ty[4], -7, -22, "M '"}});
    Text2_11Page1();
}

void Step1() {
    FirstLineFront = (tz[1] - tz[2]) / (tx[1] - tx[2]);
    FirstLinePlan = (ty[1] - ty[2]) / (tx[1] - tx[2]);
    const Pt step = SlopeVector(FirstLineFront, 150 * Sy());
    tx[5] = tx[4] - step.x;
    tz[5] = tz[4] - step.y;
    ty[5] = ty[4] + (tx[5] - tx[4]) * FirstLinePlan;
    SegmentBoth(4, 5);
    WhiteMarks(5);
    LabelsIn(BlackText, 20, 0, 3, {{tx[5], tz[5], -28, 0, "K ''"}, {tx[5], ty[5], -8, -24, "K '"}});
    Text2_11Page2();
}

void Step2() {
    SecondLineFront = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    SecondLinePlan = (ty[3] - ty[2]) / (tx[3] - tx[2]);
    const Pt step = SlopeVector(SecondLineFront, 100 * Sy());
    tx[6] = tx[4] + step.x;
    tz[6] = tz[4] + step.y;
    ty[6] = ty[4] + (tx[6] - tx[4]) * SecondLinePlan;
    SegmentBoth(4, 6);
    WhiteMarks(6);
    LabelsIn(BlackText, 20, 0, 3, {{tx[6], tz[6], -5, 4, "L''"}, {tx[6], ty[6], 0, -22, "L'"}});
}

void Step3() {
    Line(LinePen, tx[5], ty[5], tx[6], ty[6]);
    Line(LinePen, tx[5], tz[5], tx[6], tz[6]);
    WhiteMarks(6);
    WhiteMarks(5);
}

void Step4() {
    const double parallelFront = (tz[6] - tz[5]) / (tx[6] - tx[5]);
    const double parallelPlan = (ty[6] - ty[5]) / (tx[6] - tx[5]);
    const Pt meet = IntersectLines(tx[2], tz[2], SecondLineFront, tx[4], tz[4], FirstLineFront);
    tx[7] = meet.x;
    tz[7] = meet.y;
    const Pt meet2 = IntersectLines(tx[2], tz[2], SecondLineFront, tx[5], tz[5], parallelFront);
    tx[9] = meet2.x;
    tz[9] = meet2.y;
    const Pt meet3 = IntersectLines(tx[2], ty[2], SecondLinePlan, tx[4], ty[4], FirstLinePlan);
    tx[8] = meet3.x;
    ty[8] = meet3.y;
    const Pt meet4 = IntersectLines(tx[2], ty[2], SecondLinePlan, tx[5], ty[5], parallelPlan);
    tx[10] = meet4.x;
    ty[10] = meet4.y;
    // In the frontal view ABC lies in front of MKL, in the horizontal view
    // MKL lies above ABC.
    TriangleF(SoughtBrush, 4, 5, 6);
    TriangleH(SoughtBrush, 4, 5, 6);
    TriangleF(GivenBrush, 1, 2, 3);
    MarksM(4);
    Select(HiddenPen);
    DrawLine(tx[8], ty[8], tx[10], ty[10]);
    DrawLine(tx[5], tz[5], tx[7], tz[7]);
    DrawLine(tx[5], tz[5], tx[9], tz[9]);
    WhiteMarks(6);
    WhiteMarks(5);
    for (int k = 1; k <= 3; ++k) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    LabelsIn(BlackText, 20, 0, 3, {{tx[5], tz[5], -28, 0, "K ''"}});
}

// ------------------------------------------------------------ variant 2
void Step5() {
    StoreViewPoint(1, 120, 320, 90);
    StoreViewPoint(2, 320, 420, 240);
    StoreViewPoint(3, 150, 400, 40);
    FirstLineFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    FirstLinePlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    tx[4] = 350 * Sx();
    tz[4] = tz[3] + (tx[4] - tx[3]) * FirstLineFront;
    ty[4] = ty[3] + (tx[4] - tx[3]) * FirstLinePlan;
    StoreViewPoint(5, 80, 440, 180);

    // The two parallelograms of the given plane.
    POINT f[4], h[4];
    f[0] = {Trunc(tx[1] - 40 * Sx()), Trunc(tz[1] - 10 * Sy())};
    f[1] = {Trunc(tx[2] + 3 * Sx()), Trunc(tz[1] + 3 * Sy() + (tx[2] - tx[1] + 28 * Sx()) * FirstLineFront)};
    f[3] = {Trunc(tx[3]), Trunc(tz[3] - 20 * Sy())};
    f[2] = {f[1].x + f[3].x - f[0].x, f[1].y + f[3].y - f[0].y};
    h[0] = {Trunc(tx[1] - 40 * Sx()), Trunc(ty[1] - 35 * Sy())};
    h[1] = {Trunc(tx[2] + 3 * Sx()), Trunc(ty[1] - 35 * Sy() + (tx[2] + 43 * Sx() - tx[1]) * FirstLinePlan)};
    h[3] = {Trunc(tx[3]), Trunc(ty[3] + 10 * Sy())};
    h[2] = {f[2].x, Trunc(ty[3] + 10 * Sy() + (f[2].x - tx[3]) * FirstLinePlan)};

    ClearScreen();
    Select(ThinPen(14));
    Select(PlaneBrush);
    DrawPolygon(f, 4);
    DrawPolygon(h, 4);
    SegmentBoth(1, 2);
    SegmentBoth(3, 4);
    MarksM(5);
    LabelsIn(BlackText, 21, 0, 3, {{tx[5], ty[5], -12, -25, "M '"}, {tx[5], tz[5], -31, -17, "M ''"}, {tx[2], ty[2], -15, 2, "a'"},
                 {tx[2], tz[2], -5, -27, "a''"}, {tx[4], ty[4], -15, -28, "b'"}, {tx[2], tz[4], -5, -10, "b''"}});
    Text2_11Page1();
}

void Step6() {
    tx[6] = 160 * Sx();
    ty[6] = 460 * Sy();
    tx[7] = 340 * Sx();
    ty[7] = 330 * Sy();
    SecondLinePlan = (ty[6] - ty[7]) / (tx[6] - tx[7]);
    Line(LinePen, tx[6], ty[6], tx[7], ty[7]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[7], ty[7], -9, 11, "k '"}});
    Text2_11Page3();
}

void Step7() {
    const Pt meet = IntersectLines(tx[1], ty[1], FirstLinePlan, tx[6], ty[6], SecondLinePlan);
    tx[8] = meet.x;
    ty[8] = meet.y;
    tz[8] = tz[1] + (tx[8] - tx[1]) * FirstLineFront;
    const Pt meet2 = IntersectLines(tx[3], ty[3], FirstLinePlan, tx[6], ty[6], SecondLinePlan);
    tx[9] = meet2.x;
    ty[9] = meet2.y;
    tz[9] = tz[3] + (tx[9] - tx[3]) * FirstLineFront;
    SecondLineFront = (tz[9] - tz[8]) / (tx[9] - tx[8]);
    Select(LinkPen);
    TwoViewLink(8);
    TwoViewLink(9);
    Dots(ThinPen(9), ColorBrush(9), {{tx[8], ty[8]}, {tx[9], ty[9]}, {tx[8], tz[8]}, {tx[9], tz[9]}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[8], ty[8], -4, 5, "1'"}, {tx[9], ty[9], -3, 5, "2'"}, {tx[8], tz[8], 4, -15, "1''"},
                 {tx[9], tz[9], 4, -15, "2''"}});
}

void Step8() {
    const Pt step = SlopeVector(SecondLineFront, 65 * Sy());
    tx[15] = tx[8] + step.x;
    tz[15] = tz[8] + step.y;
    tx[16] = tx[9] - step.x;
    tz[16] = tz[9] - step.y;
    Line(LinePen, tx[15], tz[15], tx[16], tz[16]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[8], tz[8]}, {tx[9], tz[9]}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[16], tz[16], 16, 2, "k ''"}});
}

void Step9() {
    const Pt step = SlopeVector(FirstLinePlan, 100 * Sy());
    tx[10] = tx[5] + step.x;
    ty[10] = ty[5] + step.y;
    tz[10] = tz[5] + (tx[10] - tx[5]) * FirstLineFront;
    Line(LinePen, tx[5], ty[5], tx[10], ty[10]);
    Line(LinePen, tx[5], tz[5], tx[10], tz[10]);
    WhiteMarks(10);
    LabelsIn(BlackText, 21, 0, 3, {{tx[10], ty[10], 6, -8, "L'"}, {tx[10], tz[10], 6, -8, "L''"}});
}

void Step10() {
    const Pt step = SlopeVector(SecondLineFront, 160 * Sy());
    tx[11] = tx[10] - step.x;
    tz[11] = tz[10] - step.y;
    ty[11] = ty[10] + (tx[11] - tx[10]) * SecondLinePlan;
    Line(LinePen, tx[10], tz[10], tx[11], tz[11]);
    Line(LinePen, tx[10], ty[10], tx[11], ty[11]);
    WhiteMarks(11);
    WhiteMarks(10);
    LabelsIn(BlackText, 21, 0, 3, {{tx[11], tz[11], -32, -10, "K ''"}, {tx[11], ty[11], 6, 0, "K '"}});
}

void Step11() {
    Line(LinePen, tx[5], tz[5], tx[11], tz[11]);
    Line(LinePen, tx[5], ty[5], tx[11], ty[11]);
    WhiteMarks(11);
}

void Step12() {
    TriangleH(SoughtBrush, 10, 11, 5);
    TriangleF(SoughtBrush, 10, 11, 5);
    MarksM(5);
    WhiteMarks(11);
    WhiteMarks(10);
}

// ------------------------------------------------------------ variant 3
void Step13() {
    tx[1] = 350 * Sx();
    tz[1] = OriginY - 230 * Sy();
    tx[2] = 330 * Sx();
    ty[2] = OriginY + 170 * Sy();
    tx[0] = 150 * Sx();
    StoreViewPoint(5, 100, 390, 170);
    FirstLinePlan = (ty[2] - OriginY) / (tx[2] - tx[0]);
    SecondLineFront = (tz[1] - OriginY) / (tx[1] - tx[0]);
    ClearScreen();
    ProjectionAxis(400 * Sx(), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    MarksM(5);
    LabelsIn(BlackText, 22, 0, 3, {{tx[1], tz[1], -15, -27, "f '' (     )"}, {tx[2], ty[2], -10, 3, "h'  (     )"}});
    Labels(30, 1, 0, {{tx[1], tz[1], 20, -32, "S"}, {tx[2], ty[2], 23, -2, "S"}});
    Labels(14, 0, {{tx[1], tz[1], -5, -15, "0"}, {tx[2], ty[2], 4, 14, "0"}});
    Labels(21, 3, {{tx[5], ty[5], -12, -25, "M '"}, {tx[5], tz[5], -31, -17, "M ''"}});
    Text2_11Page1();
}

void Step14() {
    tx[6] = tx[5] + 90 * Sx();
    tz[6] = tz[5];
    ty[6] = ty[5] + 90 * Sx() * FirstLinePlan;
    Line(LinePen, tx[5], tz[5], tx[6] + 30 * Sx(), tz[5]);
    Line(LinePen, tx[5], ty[5], tx[6], ty[6]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[6], ty[6], -40, -20, "h'"}, {tx[6], tz[5], -40, 4, "h''"}});
    Text2_11Page4();
}

void Step15() {
    tx[7] = tx[5] + 120 * Sx();
    ty[7] = ty[5];
    tz[7] = tz[5] + 120 * Sx() * SecondLineFront;
    DrawLine(tx[5], ty[5], tx[7] + 40 * Sx(), ty[5]);
    DrawLine(tx[5], tz[5], tx[7], tz[7]);
    LabelsIn(BlackText, 19, 0, 3, {{tx[6], ty[5], -12, -24, "f '"}, {tx[6], tz[7], -18, 20, "f ''"}});
}

void Step16() {
    FilledTriangle(ThinPen(14), SoughtBrush, {tx[5], ty[5]}, {tx[6], ty[6]}, {tx[7] + 40 * Sx(), ty[5]});
    FilledTriangle(ThinPen(14), SoughtBrush, {tx[5], tz[5]}, {tx[6] + 30 * Sx(), tz[5]}, {tx[7], tz[7]});
    Line(LinePen, tx[5], tz[5], tx[6] + 20 * Sx(), tz[5]);
    Line(LinePen, tx[5], ty[5], tx[6], ty[6]);
    Line(LinePen, tx[5], ty[5], tx[7] + 30 * Sx(), ty[5]);
    Line(LinePen, tx[5], tz[5], tx[7], tz[7]);
    MarksM(5);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    Step14, Step15, Step16,
};

// ------------------------------------------------------------ text pages

const TextLine Page1Rule[] = {
    {470, 40, "Плоскости параллельны, если две пе-"},
    {440, 63, "ресекающиеся прямые одной плоскости"},
    {440, 86, "параллельны двум пересекающимся пря-"},
    {440, 109, "мым  второй  плоскости."},
    {470, 132, "Отсюда и способ построения парал-"},
    {440, 155, "лельных  плоскостей на чертеже."},
};
const TextLine Page1Task[] = {
    {470, 260, "Построим плоскость,  параллельную"},
    {440, 280, "данной и проходящую через точку  M."},
};
const TextLine Page2Lines[] = {
    {470, 300, "Искомую  плоскость определим дву-"},
    {440, 320, "мя  пересекающимися  прямыми:"},
};
const TextLine Page2Formula[] = {{520, 345, "MK | | AB ,  ML | | BC ."}};
const TextLine Page3Lines[] = {
    {470, 300, "В данной плоскости проведём произ-"},
    {440, 320, "вольную прямую  k. Затем определим ис-"},
    {440, 340, "комую плоскость двумя пересекающими-"},
    {440, 360, "ся  прямыми:"},
};
const TextLine Page3Formula[] = {{540, 385, "MK | | k ,  ML | | b ."}};
const TextLine Page4Lines[] = {
    {470, 300, "В данном случае удобно определить"},
    {440, 320, "искомую плоскость  фронталью и гори-"},
    {440, 340, "зонталью, проходящими через точку M ,"},
};
const TextLine Page4Formulas[] = {{560, 365, "f  | |  f"}, {560, 387, "h  | |  h"}};

const PageBlock Page1Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page1Task},
};
const PageDescription Page1 = {.height = LargePageBody2,
                               .colour = MaroonText,
                               .lines = Page1Rule,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page1);

const PageBlock Page2Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page2Formula, .face = 0, .style = 3},
};
const PageDescription Page2 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page2);

const PageBlock Page3Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page3Formula, .face = 0, .style = 3},
};
const PageDescription Page3 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page3);

const PageBlock Page4Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page4Formulas, .face = 0, .style = 3},
};
const PageDescription Page4 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page4);

}  // namespace

void Text2_11Page1() { PrintPage(Page1); }
void Text2_11Page2() { PrintPage(Page2); }
void Text2_11Page3() { PrintPage(Page3); }

void Text2_11Page4() {
    if (!PrintPage(Page4)) return;
    static const double S1[5] = {3, 2, 3, 3, 0};
    static const double S2[5] = {4, 4, 3, 5, 4};
    static const double S3[5] = {-4, -4, -3, -1, -5};
    const int band = ScaleBand();
    const int subH = Trunc(15 * Sy());
    const int signH = Trunc(25 * Sy());
    // The subscripts and signs go into the formula lines that start at x
    // 560; on windows wider than 4:3 the text grows as ScaleY only, so their
    // distance into the line follows the text's scale, not ScaleX.
    auto inLine = [](double x) { return PageX(560, x); };
    const double firstShift = S1[band] * Sx();
    PrintPiece({subH, 0, 0}, inLine(608) + firstShift, 374 * Sy(), "0");
    const double secondShift = S2[band] * Sx();
    PrintPiece({subH, 0, 0}, inLine(613) + secondShift, 396 * Sy(), "0");
    const double signShift = S3[band] * Sx();
    PrintPiece({signH, 1, 0}, inLine(626) + signShift, 363 * Sy(), "(S)");
    PrintPiece({signH, 1, 0}, inLine(632) + signShift, 385 * Sy(), "(S)");
}

void Card2_11() {
    if (!CardShown(11)) return;
    DrawCardFrame(3, 1);
    TextAt(DevX(277), Trunc(552 * Sy() - ScrollPixels), "2.11  Параллельные  плоскости");
    static const CardPoint T1[] = {{335, 671}, {375, 653}, {425, 711}};
    static const CardPoint T2[] = {{370, 668}, {404, 653}, {446, 702}};
    static const CardPoint T3[] = {{370, 588}, {404, 628}, {446, 600}};
    static const CardPoint T4[] = {{335, 574}, {375, 621}, {425, 588}};
    Select(ColorBrush(14));
    Select(CardThickPen2(11));
    DrawCardPolygon(T1);
    DrawCardPolygon(T2);
    DrawCardPolygon(T3);
    DrawCardPolygon(T4);
    Path({{390 * Sx(), CardY2(611)},
          {404 * Sx(), CardY2(628)},
          PixelPt(DevX(446), Trunc(CardY2(600))),
          PixelPt(DevX(414), Trunc(CardY2(595)))});
    Select(CardThinPen2(11));
    static const CardSegment Axis[] = {{280, 635, 510, 635}};
    DrawCardSegments(Axis);
    Select(HoverItem == 11 ? DottedPen(9) : DottedPen(12));
    static const CardSegment Hidden[] = {{370, 588, 390, 611}, {370, 588, 414, 595}, {400, 681, 383, 662}};
    DrawCardSegments(Hidden);
}

void Illustration2_11() { RunStep(Steps); }
