// Illustration 6.4: a line equidistant from four given points A, B, C, D:
// the axis m of a cylinder of revolution through them, parallel to AB.  Two
// changes of the projection planes make AB a projecting line; in the second
// new view A and B coincide, the centre of the circle through B'2, C'2, D'2
// is the point view of m, and m is carried back into view 1, the plan and
// the elevation.  A spatial sketch of the cylinder stands at the upper right.
#include <vector>

#include "chapters/ch06/ch06.h"

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-10, 3, 21, 5, 11};

enum { A, B, C, D, Count };

double Axis, Kh, K1, Radius;
Pt Fr[Count], Pl[Count], V1[Count], V2[Count], F1[Count], F2[Count];  // P'', P', P''1, P'2, feet
Pt E, S1, T1, H, S2, T2, M1, M2, O, G, N1, N2, Kk1, Kk2, U1, U2, W1, W2;

const double GivenX[Count] = {130, 180, 50, 100};
const double GivenF[Count] = {108, 165, 74, 191};
const double GivenH[Count] = {407, 318, 282, 438};

const TextLine Page1Lines[] = {
    {551, 237, "Построить прямую, равноуда-"},
    {492, 259, "лённую от четырёх данных точек."},
};
const TextLine Page2Lines[] = {
    {515, 294, "Решением  является  ось  цилиндра"},
    {490, 316, "вращения,  на  поверхности  которого"},
    {490, 338, "лежат  заданные  точки."},
};
const TextLine Page3Heading[] = {{490, 360, "1)"}};
const TextLine Page3Lines[] = {
    {515, 360, "Соединяем  две  любые  точки  от-"},
    {490, 382, "резком  и  заменой  плоскостей  про-"},
    {490, 404, "екций  делаем  его  проецирующим."},
};
const TextLine Page4Heading[] = {{490, 426, "2)"}};
// clang-format off
const TextLine Page4Lines[] = {
    {515, 426, "Ось  искомого  цилиндра  проеци-"},
    {490, 448, "руется  в  центр  окружности  около"},
    {490, 470, "A'     C '     D '     и  параллельна  AB."},
    {490, 492, "R  —  расстояние  от  прямой  до"},
    {490, 514, "точек  A,  B,  C,  D.  Всего  задача"},
    {490, 534, "имеет  4!/2!/2!  =  6  решений."},
};
// clang-format on
// The subscripts of A', C ' and D ' in the third line: where each head of
// that line ends.
const std::size_t Page4SubHeads[] = {2, 10, 18};

void HollowMarks(std::initializer_list<Pt> ps) {
    for (const Pt& p : ps) Dots(ThinPen(DarkBlue), ColorBrush(White), {p}, 3);
}
void GivenPoints() {
    for (int i = 0; i < Count; ++i) HollowMarks({Fr[i], Pl[i]});
}

void LabelsOfABCD() {
    Labels(19, Times, Italic,
           {{Fr[A].x, Fr[A].y, 0, -22, "A''"},
            {Fr[B].x, Fr[B].y, 0, -22, "B''"},
            {Fr[C].x, Fr[C].y, 0, -22, "C ''"},
            {Fr[D].x, Fr[D].y, 4, -22, "D''"},
            {Pl[A].x, Pl[A].y, 10, -14, "A'"},
            {Pl[B].x, Pl[B].y, -2, 9, "B'"},
            {Pl[C].x, Pl[C].y, -17, 4, "C '"},
            {Pl[D].x, Pl[D].y, -8, 7, "D'"}});
}
void Edges() {
    Line(ThickPen(DarkBlue), V1[A], V1[B]);
    Line(ThickPen(DarkBlue), Pl[A], Pl[B]);
}
void AxisX1Of6_4() { Line(ThinPen(Black), S1, T1); }
void AxisX2() { Line(ThinPen(Black), S2, T2); }
void TrueTriangle() { Path(ThickPen(Magenta), {V2[B], V2[C], V2[D], V2[B]}); }
void MLabels() {
    LabelFont(20, Times, Italic);
    Label(U2.x, U2.y, 36, -55, "m'");
    Label(W2.x, W2.y, 25, 0, "m''");
    ReleaseFont();
}
// One of the sketch's ellipses about the design point (x, y): its 301
// points, drawn.
std::vector<POINT> SketchEllipse(double x, double y) {
    std::vector<POINT> outline = EllipsePoints(x * ScaleX, y * ScaleY, 45 * ScaleY, 25 * ScaleY, -1, 150);
    DrawPointPath(outline);
    return outline;
}
Pt PointOf(const std::vector<POINT>& outline, int j) {
    return {static_cast<double>(outline[j].x), static_cast<double>(outline[j].y)};
}

// The spatial sketch of the cylinder through the four points.
void Sketch() {
    Select(ThinPen(DarkBlue));
    const Pt saved = PointOf(SketchEllipse(630, 110), 60);
    SketchEllipse(570, 50);
    const std::vector<POINT> last = SketchEllipse(685, 165);
    const Pt q30 = PointOf(last, 30), q108 = PointOf(last, 108), q240 = PointOf(last, 240);
    Select(ThinPen(DarkBlue));
    const double lines[4][4] = {{662, 78, 602, 18}, {598, 142, 538, 82}, {740, 50, 580, 210}, {580, 210, 610, 240}};
    for (const auto& l : lines) DrawLine(l[0] * ScaleX, l[1] * ScaleY, l[2] * ScaleX, l[3] * ScaleY);
    Path(ThickPen(Magenta), {q30, q108, q240, q30});
    Line(DottedPen(Red), MovedBy(q240, -90, -90), saved);
    Line(ThinPen(DarkGreen), q240, saved);
    Line(ThinPen(DarkGreen), q30, MovedBy(q30, -80, -80));
    Line(ThinPen(DarkGreen), q108, MovedBy(q108, -60, -60));
    Line(ThickPen(DarkBlue), MovedBy(q108, -100, -100), MovedBy(q108, -60, -60));
    Select(ThinPen(DarkBlue));
    for (const Pt& p : {q30, MovedBy(q30, -80, -80), q108, MovedBy(q108, -60, -60), MovedBy(q108, -100, -100), q240,
                        MovedBy(q240, -90, -90)})
        Dot(p, 3);
    Line(ThickPen(Red), {685 * ScaleX, 165 * ScaleY}, {570 * ScaleX, 50 * ScaleY});
    SelectTextColour(RedText);
    Labels(21, Italic, {LabelNear({612 * ScaleX, 105 * ScaleY}, 0, 0, "m")});
}

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{490, 237, "Задача:"}};
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {500, 285, ThinPen(DarkBlue)}};
MORLIN_PAGE("6.4", Page1);
// In the red of the label m before it.
const PageDescription Page2 = {.height = Body6, .colour = RedText, .lines = Page2Lines};
MORLIN_PAGE("6.4", Page2);

const PageDescription Page3 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.4", Page3);

const PageDescription Page4 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.4", Page4);

}  // namespace

void Text6_4Page1() { PrintPage(Page1); }
void Text6_4Page2() { PrintPage(Page2); }
void Text6_4Page3() { PrintPage(Page3); }
void Text6_4Page4() {
    if (!PrintPage(Page4)) return;
    const PageFont body = PageBodyFont(Page4);
    const PageFont sub = {ScaledFontHeight(15), Times, Regular};
    for (std::size_t head : Page4SubHeads)
        PieceAfterHead(body, Trunc(490 * ScaleX), Page4Lines[2].text, head, sub, "2", Trunc(479 * ScaleY), 1);
}

namespace {

void Step0() {
    SetCaption("    6.4   Прямая,  равноудалённая  от  четырёх  данных  точек");
    Axis = OriginY = 230 * ScaleY;
    for (int i = 0; i < Count; ++i) {
        Fr[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        Pl[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    Line(ThinPen(Black), {0, Axis}, {210 * ScaleX, Axis});
    GivenPoints();
    SelectTextColour(BlackText);
    LabelsOfABCD();
    Text6_4Page1();
}

void Step1() {
    Select(ColorBrush(White));
    Sketch();
    Text6_4Page2();
}

void Step2() {
    Kh = Slope(Pl[A], Pl[B]);
    E = {Pl[A].x - 30 * ScaleX, Pl[A].y - 30 * ScaleX * Kh};
    Line(ThickPen(DarkBlue), Fr[A], Fr[B]);
    Line(ThickPen(DarkBlue), Pl[A], Pl[B]);
    HollowMarks({Fr[A], Fr[B], Pl[A], Pl[B]});
}

void Step3() {
    S1 = LineCircleCrossing(E, 120 * ScaleX, E, -1 / Kh, true);
    T1 = {S1.x + 95 * ScaleX, S1.y + 95 * ScaleX * Kh};
    AxisX1Of6_4();
    SelectTextColour(BlackText);
    AxisName(S1, "1", AxisNames);
    Text6_4Page3();
}

void Step4() {
    for (int i = 0; i < Count; ++i) {
        F1[i] = Meet(Pl[i], -1 / Kh, S1, Kh);
        V1[i] = LineCircleCrossing(F1[i], Axis - Fr[i].y, F1[i], -1 / Kh, true);
        Path(ThinPen(DarkGreen), {OnLevel(Pl[i], Axis), Pl[i], F1[i]});
        Line(ThickPen(DarkGreen), Fr[i], OnLevel(Fr[i], Axis));
        Line(ThickPen(DarkGreen), F1[i], V1[i]);
        HollowMarks({Fr[i], Pl[i]});
    }
    Line(ThickPen(DarkBlue), V1[A], V1[B]);
    HollowMarks({V1[A], V1[B], V1[C], V1[D]});
    Labels(19, Times, Italic,
           {{V1[A].x, V1[A].y, 0, 6, "A''"},
            {V1[B].x, V1[B].y, 5, 0, "B''"},
            {V1[C].x, V1[C].y, 0, 6, "C ''"},
            {V1[D].x, V1[D].y, 0, 6, "D''"}});
    Labels(14, Times, Regular,
           {{V1[A].x, V1[A].y, 13, 14, "1"},
            {V1[B].x, V1[B].y, 17, 8, "1"},
            {V1[C].x, V1[C].y, 11, 14, "1"},
            {V1[D].x, V1[D].y, 12, 14, "1"}});
}

void Step5() {
    for (int i = 0; i < Count; ++i) {
        Path(ThickPen(White), {OnLevel(Pl[i], Axis), Pl[i], F1[i]});
        Line(ThickPen(White), Fr[i], OnLevel(Fr[i], Axis));
        Line(ThickPen(White), F1[i], V1[i]);
    }
    Edges();
    GivenPoints();
    HollowMarks({V1[A], V1[B], V1[C], V1[D]});
    Line(ThinPen(Black), {0, Axis}, {220 * ScaleX, Axis});
    AxisX1Of6_4();
}

void Step6() {
    K1 = Slope(V1[A], V1[B]);
    H = {V1[B].x - 120 * ScaleY / K1, V1[B].y - 120 * ScaleY};
    S2 = LineCircleCrossing(H, 100 * ScaleY, H, -1 / K1, false);
    T2 = LineCircleCrossing(H, 90 * ScaleY, H, -1 / K1, true);
    AxisX2();
    AxisName(T2, "2", AxisNames);
}

void Step7() {
    for (int i : {B, C, D}) {
        F2[i] = Meet(V1[i], K1, S2, -1 / K1);
        V2[i] = LineCircleCrossing(F2[i], Distance(Pl[i], F1[i]), F2[i], K1, true);
        Path(ThinPen(DarkGreen), {F2[i], V1[i], F1[i]});
        Line(ThickPen(DarkGreen), F2[i], V2[i]);
        Line(ThickPen(DarkGreen), Pl[i], F1[i]);
        HollowMarks({V2[i], V1[i], Pl[i]});
    }
    Labels(19, Times, Italic,
           {{V2[B].x, V2[B].y, 8, 3, "A'"}, {V2[C].x, V2[C].y, 5, -20, "C '"}, {V2[D].x, V2[D].y, -9, -29, "D'"}});
    Labels(14, Times, Regular,
           {{V2[B].x, V2[B].y, 20, 12, "2"}, {V2[C].x, V2[C].y, 16, -11, "2"}, {V2[D].x, V2[D].y, 4, -20, "2"}});
}

void Step8() {
    for (int i : {B, C, D}) {
        Path(ThickPen(White), {F2[i], V1[i], F1[i]});
        Line(ThickPen(White), F2[i], V2[i]);
        Line(ThickPen(White), Pl[i], F1[i]);
    }
    Edges();
    for (int i = 0; i < Count; ++i) HollowMarks({Pl[i], V1[i]});
    HollowMarks({V2[B], V2[C], V2[D]});
    AxisX1Of6_4();
    AxisX2();
    Labels(19, Italic, {LabelNear(V2[B], 8, 3, "A' = B'")});
    Labels(14, Regular, {LabelNear(V2[B], 50, 12, "2")});
    Text6_4Page4();
}

void Step9() {
    TrueTriangle();
    HollowMarks({V2[B], V2[C], V2[D]});
}

void Step10() {
    M1 = PointAt(V2[B], V2[C], 0.5);
    M2 = PointAt(V2[B], V2[D], 0.5);
    const double kbc = Slope(V2[B], V2[C]);
    const double kbd = Slope(V2[B], V2[D]);
    O = Meet(M1, -1 / kbc, M2, -1 / kbd);
    Radius = Distance(O, V2[B]) + 1 * ScaleY;
    Line(ThinPen(Red), M1, O);
    Line(ThinPen(Red), M2, O);
    Dots(ThinPen(Red), ColorBrush(Red), {O}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M1}, 2);
    Dot(M2, 2);
    Select(ThinPen(Black));
    for (double t : {0.25, 0.75}) {
        const Pt p = PointAt(V2[B], V2[C], t);
        Tick(p, -5, -4, 5, 4);
        Tick(p, -8, 2, 2, 10);
    }
    for (double t : {0.2, 0.75}) Tick(PointAt(V2[B], V2[D], t), -3, 5, 3, -5);
    RightAngleSign(SignCornersAlongNormal(M1, kbc, {SmallerX, SmallerX, SmallerX}), 0);
    RightAngleSign(SignCornersAlongNormal(M2, kbd, {SmallerX, SmallerX, LargerX}), 0);
    Labels(20, Italic, {LabelNear(O, -4, -25, "m'")});
    Labels(14, Regular, {LabelNear(O, 10, -15, "2")});
}

void Step11() {
    Select(ThickPen(DarkBlue));
    EllipseOutline(O, Radius);
    HollowMarks({V2[B], V2[C], V2[D]});
    const Pt l = PolarPoint(O, Radius, Radius, -40);
    Path(ThinPen(Black), {l, MovedBy(l, 40, 40), MovedBy(l, 60, 40)});
    Labels(20, Italic, {LabelNear(l, 45, 20, "R")});
}

void Step12() {
    G = Meet(O, K1, S2, -1 / K1);
    N1 = LineCircleCrossing(G, 80 * ScaleY, G, K1, false);
    N2 = LineCircleCrossing(G, 250 * ScaleY, G, K1, false);
    Line(ThinPen(DarkGreen), O, N1);
    Line(ThickPen(Red), N1, N2);
    Dots(ThinPen(Red), ColorBrush(Red), {O}, 3);
    Labels(20, Italic, {LabelNear(N2, -28, -75, "m''")});
    Labels(14, Regular, {LabelNear(N2, -14, -65, "1")});
}

void Step13() {
    Line(ThinPen(White), O, N1);
    Select(ThinPen(Red));
    Dot(O, 3);
}

void Step14() {
    const double d = Distance(O, G);
    Kk1 = Meet(N1, -1 / Kh, S1, Kh);
    Kk2 = Meet(N2, -1 / Kh, S1, Kh);
    U1 = LineCircleCrossing(Kk1, d, Kk1, -1 / Kh, false);
    U2 = LineCircleCrossing(Kk2, d, Kk2, -1 / Kh, false);
    Path(ThinPen(DarkGreen), {G, N1, Kk1});
    Line(ThinPen(DarkGreen), N2, Kk2);
    Line(ThickPen(DarkGreen), O, G);
    Line(ThickPen(DarkGreen), Kk2, U2);
    Line(ThickPen(DarkGreen), Kk1, U1);
    Line(ThickPen(Red), U2, U1);
    Labels(20, Italic, {LabelNear(U2, 36, -55, "m'")});
}

void Step15() {
    Path(ThickPen(White), {G, N1, Kk1});
    Line(ThickPen(White), N2, Kk2);
    Line(ThickPen(White), O, G);
    Line(ThickPen(White), Kk2, U2);
    Line(ThickPen(White), Kk1, U1);
    Dots(ThinPen(Red), ColorBrush(Red), {O}, 3);
    Line(ThinPen(Red), M2, O);
    TrueTriangle();
    AxisX2();
    AxisX1Of6_4();
    HollowMarks({V2[B], V2[C], V2[D]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M1}, 2);
    Dot(M2, 2);
}

void Step16() {
    W1 = {U1.x, Axis - Distance(N1, Kk1)};
    W2 = {U2.x, Axis - Distance(N2, Kk2)};
    Line(ThickPen(DarkGreen), N2, Kk2);
    Line(ThickPen(DarkGreen), N1, Kk1);
    Line(ThickPen(DarkGreen), OnLevel(U2, Axis), W2);
    Line(ThickPen(DarkGreen), OnLevel(U1, Axis), W1);
    Path(ThinPen(DarkGreen), {OnLevel(U2, Axis), U2, Kk2});
    Path(ThinPen(DarkGreen), {OnLevel(U1, Axis), U1, Kk1});
    Line(ThickPen(Red), W2, W1);
    Labels(20, Italic, {LabelNear(W2, 25, 0, "m''")});
}

void Step17() {
    Line(ThickPen(White), N2, Kk2);
    Line(ThickPen(White), N1, Kk1);
    Line(ThickPen(White), OnLevel(U2, Axis), W2);
    Line(ThickPen(White), OnLevel(U1, Axis), W1);
    Path(ThickPen(White), {OnLevel(U2, Axis), U2, Kk2});
    Path(ThickPen(White), {OnLevel(U1, Axis), U1, Kk1});
    AxisX2();
    AxisX1Of6_4();
}

void Step18() {
    WhiteRectPx(0, 0, 460 * ScaleX, ScreenHeight);
    Line(ThinPen(Black), {0, Axis}, {250 * ScaleX, Axis});
    GivenPoints();
    Line(ThickPen(Red), W2, W1);
    Line(ThickPen(Red), U2, U1);
    SelectTextColour(BlackText);
    MLabels();
    LabelsOfABCD();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18,
};
// clang-format on

}  // namespace

void Illustration6_4() { RunStep(Steps); }
