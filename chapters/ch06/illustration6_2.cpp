// Illustration 6.2: the points of line k at distance d from point A.  The
// points at distance d from A form a sphere; k is put into its horizontally
// projecting plane, which cuts the sphere in a circle, and a change of the
// frontal plane (new axis X1 parallel to k') shows that circle in true size
// about A''1, where it meets k''1 in 1''1 and 2''1; these are carried back
// to k' and k''.
#include "chapters/ch06/ch06.h"

namespace {

// Device points and lengths of the construction, kept from step to step.
double Axis, D, Rs, Kh, K1;
Pt A2, A1, P2, Q2, P1, Q1;  // A'', A', P'', Q'', P', Q'
Pt D1, D2, H1, H2, Fp, Fq, E1, E2, T, C1, C2;
Pt Ga, Gp, Gq, An, Pn, Qn, L1, L2;                              // An, Pn, Qn: A''1, P''1, Q''1
Pt S1, S2, M1, M2, R1n, R2n, R1Plan, R2Plan, R1Front, R2Front;  // 1''1, 2''1, 1', 2', 1'', 2''

const TextLine Page1Lines[] = {
    {490, 20, "Найти точки прямой  k, удалённые от"},
    {420, 40, "точки  A  на заданное расстояние  d."},
};
const TextLine Page2Lines[] = {
    {440, 80, "Геометрическое  место  точек,  удалённых"},
    {420, 100, "от  точки  A  на  расстояние  d,  есть  сфера"},
    {420, 120, "радиуса  d  с  центром  в  точке  A.  Поэтому"},
    {420, 140, "задача  сводится  к  нахождению  точек"},
    {420, 160, "пересечения  прямой  k  со  сферой."},
};
const TextLine Page3Lines[] = {
    {440, 190, "Чтобы  найти  точки  пересечения  сферы"},
    {415, 210, "с  прямой,  прямую  заключают  в  проеци-"},
    {415, 230, "рующую  плоскость."},
    {440, 250, "Плоскость  пересекает  сферу  по  окруж-"},
    {415, 270, "ности.  Заменой  плоскостей  проекций  её"},
    {415, 290, "строят  без  искажения  и  решают  задачу."},
};
// clang-format off
const TextLine Page4Lines[] = {
    {420, 330, "Задача  имеет  два  решения,  если  рас-"},
    {420, 350, "стояние  от  прямой  k  до  A  меньше  d;"},
    {418, 370, "одно  решение,  если  это  расстояние"},
    {420, 390, "равно  d;"},
    {420, 410, "решений  нет,  если  расстояние  от  пря-"},
    {420, 430, "мой  k  до  точки  A  больше  d."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{420, 20, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {420, 70, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines};
const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("6.2", Page1);
MORLIN_PAGE("6.2", Page2);
MORLIN_PAGE("6.2", Page3);
MORLIN_PAGE("6.2", Page4);

// Axis, A'' and A', the projections of k and the segment d with its ticks
// and the labels of the given data.
void GivenAxisAndPoints() {
    Line(ThinPen(Black), {0, Axis}, {395 * ScaleX, Axis});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A2}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1}, 3);
    Select(ThickPen(DarkBlue));
    DrawLine(P1.x, P1.y, Q1.x, Q1.y);
    DrawLine(P2.x, P2.y, Q2.x, Q2.y);
    const Pt d0 = {15 * ScaleX, 30 * ScaleY};
    const Pt d1 = {d0.x + D, d0.y};
    Line(ThickPen(Teal), d0, d1);
    Select(ThinPen(Teal));
    for (const Pt& e : {d0, d1}) DrawLine(e.x, e.y - 5 * ScaleY, e.x, e.y + 5 * ScaleY);
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{A2.x, A2.y, -7, -23, "A''"},
            {A1.x, A1.y, -20, -10, "A'"},
            {P2.x, P2.y, 15, -18, "k''"},
            {P1.x, P1.y, 15, -30, "k'"},
            {d0.x, d0.y, 40, -20, "d"}});
}

void AnswerLabelsH() {
    Labels(16, Times, Regular, {{R1Plan.x, R1Plan.y, 9, 0, "1'"}, {R2Plan.x, R2Plan.y, -10, 5, "2'"}});
}
void AnswerLabelsF() {
    Labels(16, Times, Regular, {{R1Front.x, R1Front.y, 5, -18, "1''"}, {R2Front.x, R2Front.y, -5, -20, "2''"}});
}

// The point of the line through p of slope k at the foot of the
// perpendicular from q.
Pt Foot(Pt p, double k, Pt q) { return Meet(p, k, q, -1 / k); }

}  // namespace

void Text6_2Page1() { PrintPage(Page1); }
void Text6_2Page2() { PrintPage(Page2); }
void Text6_2Page3() { PrintPage(Page3); }
void Text6_2Page4() { PrintPage(Page4); }

namespace {

void Step0() {
    SetCaption("    6.2  Дистантные  точки  прямой");
    Axis = 187 * ScaleY;
    D = 85 * ScaleY;
    A2 = {200 * ScaleX, Axis - (D + 10 * ScaleY)};
    A1 = {200 * ScaleX, Axis + D + 15 * ScaleY};
    P2 = {40 * ScaleX, Axis - 90 * ScaleY};
    Q2 = {280 * ScaleX, Axis - 20 * ScaleY};
    P1 = {40 * ScaleX, Axis + 110 * ScaleY};
    Q1 = {280 * ScaleX, Axis + 30 * ScaleY};
    GivenAxisAndPoints();
    Text6_2Page1();
}

void Step1() {
    D1 = PolarPoint(A2, D, D, 30);
    D2 = PolarPoint(A2, D + 30 * ScaleX, D + 30 * ScaleY, 30);
    H1 = PolarPoint(A1, D, D, 20);
    H2 = PolarPoint(A1, D + 40 * ScaleX, D + 40 * ScaleY, 20);
    Select(ThickPen(Teal));
    EllipseOutline(A2, D);
    EllipseOutline(A1, D);
    LeaderWithArrow(D1, D2);
    LeaderWithArrow(H1, H2);
    Labels(20, Times, Italic, {{D2.x, D2.y, 7, -20, "d"}, {H2.x, H2.y, 7, -20, "d"}});
    Text6_2Page2();
}

void Step2() {
    Kh = Slope(P1, Q1);
    Fp = LineCircleCrossing(P1, 1.6 * D, P1, -1 / Kh, true);
    Fq = LineCircleCrossing(Q1, 1.6 * D, Q1, -1 / Kh, true);
    E1 = PointAt(Fp, Fq, -0.2);
    E2 = PointAt(Fq, Fp, -0.2);
    T = Meet(P1, Kh, {0, Axis}, 0);
    C1 = LineCircleCrossing(A1, D, P1, Kh, false);
    C2 = LineCircleCrossing(A1, D, P1, Kh, true);
    Rs = Distance(C1, C2) / 2;
    Select(ThinPen(Red));
    DrawLine(Q1.x, Q1.y, T.x, T.y);
    PathTo({T.x, Axis - 40 * ScaleY});
    Line(ThickPen(Red), C1, C2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RightAngleSign(CornersOnAxes({T.x, Axis}, -1, -1, 13, -6, -6), Sy(2), NoPen, NoBrush);
    Text6_2Page3();
}

void Step3() { Line(ThinPen(Black), E1, E2); }

void Step4() {
    Ga = Foot(E1, Kh, A1);
    Gp = Foot(E1, Kh, P1);
    Gq = Foot(E1, Kh, Q1);
    An = LineCircleCrossing(Ga, Axis - A2.y, Ga, -1 / Kh, true);
    Pn = LineCircleCrossing(Gp, Axis - P2.y, Gp, -1 / Kh, true);
    Qn = LineCircleCrossing(Gq, Axis - Q2.y, Gq, -1 / Kh, true);
    L1 = PolarPoint(An, D, D, -45);
    L2 = PolarPoint(An, D + 30 * ScaleX, D + 30 * ScaleY, -45);
    const Pt frontal[3] = {A2, P2, Q2};
    const Pt horizontal[3] = {A1, P1, Q1};
    const Pt feet[3] = {Ga, Gp, Gq};
    const Pt carried[3] = {An, Pn, Qn};
    for (int i = 0; i < 3; ++i) {
        Select(ThickPen(Green));
        DrawLine(frontal[i].x, frontal[i].y, frontal[i].x, Axis);
        DrawLine(feet[i].x, feet[i].y, carried[i].x, carried[i].y);
        Select(LinkPen);
        DrawLine(horizontal[i].x, Axis, horizontal[i].x, horizontal[i].y);
        PathTo({feet[i].x, feet[i].y});
    }
    Select(ThickPen(Teal));
    EllipseOutline(An, D);
    Line(ThickPen(DarkBlue), Pn, Qn);
    for (const Pt& p : {An, A2, A1}) Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {p}, 3);
    Select(ColorBrush(White));
    for (const Pt& p : {P2, Q2, P1, Q1, Pn, Qn}) Dot(p, 2);
    LeaderWithArrow(L1, L2);
    Labels(20, Times, Italic, {{An.x, An.y, -6, 4, "A''"}, {Pn.x, Pn.y, 20, -10, "k''"}, {L2.x, L2.y, 7, -20, "d"}});
    Labels(15, Times, Regular, {{An.x, An.y, 6, 14, "1"}, {Pn.x, Pn.y, 29, 0, "1"}});
}

void Step5() {
    S1 = Foot(An, Kh, C1);
    S2 = Foot(An, Kh, C2);
    M1 = LineCircleCrossing(An, D + 20 * ScaleY, An, Kh, false);
    M2 = LineCircleCrossing(An, D + 20 * ScaleY, An, Kh, true);
    Line(LinkPen, C1, S1);
    Line(LinkPen, C2, S2);
    Line(CentrePen, M1, M2);
    Select(ThickPen(Red));
    EllipseOutline(An, Rs);
    Dots(ThinPen(Red), ColorBrush(White), {C1}, 2);
    for (const Pt& p : {C2, S1, S2}) Dot(p, 2);
}

void Step6() {
    K1 = Slope(Pn, Qn);
    R1n = LineCircleCrossing(An, Rs, Pn, K1, false);
    R2n = LineCircleCrossing(An, Rs, Pn, K1, true);
    Dots(ThinPen(Red), ColorBrush(White), {R1n}, 3);
    Dot(R2n, 3);
    Labels(16, Times, Regular, {{R1n.x, R1n.y, 6, 0, "1''"}, {R2n.x, R2n.y, -5, 5, "2''"}});
    Labels(14, Times, Regular, {{R1n.x, R1n.y, 14, 8, "1"}, {R2n.x, R2n.y, 3, 13, "1"}});
}

void Step7() {
    R1Plan = Foot(P1, Kh, R1n);
    R2Plan = Foot(P1, Kh, R2n);
    Line(LinkPen, R1n, R1Plan);
    Line(LinkPen, R2n, R2Plan);
    Select(ThinPen(Red));
    for (const Pt& p : {R1n, R2n, R1Plan, R2Plan}) Dot(p, 3);
    AnswerLabelsH();
}

void Step8() {
    const double k = Slope(P2, Q2);
    R1Front = {R1Plan.x, P2.y + (R1Plan.x - P2.x) * k};
    R2Front = {R2Plan.x, P2.y + (R2Plan.x - P2.x) * k};
    Line(LinkPen, R1Plan, R1Front);
    Line(LinkPen, R2Plan, R2Front);
    Select(ThinPen(Red));
    for (const Pt& p : {R1Plan, R2Plan, R1Front, R2Front}) Dot(p, 3);
    AnswerLabelsF();
    Text6_2Page4();
}

void Step9() {
    ClearScreen();
    GivenAxisAndPoints();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {R1Plan}, 3);
    for (const Pt& p : {R2Plan, R1Front, R2Front}) Dot(p, 3);
    AnswerLabelsH();
    AnswerLabelsF();
    Text6_2Page1();
    Text6_2Page2();
    Text6_2Page3();
    Text6_2Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration6_2() { RunStep(Steps); }
