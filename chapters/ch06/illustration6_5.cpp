// Illustration 6.5: the points of line AB at distance d from line CD.  The
// points at distance d from CD form the cylinder of radius d about CD; the
// first new axis X1 parallel to C'D' shows CD in true length, the second,
// X2, perpendicular to C''1D''1, makes it a point C'2 and the cylinder the
// circle of radius d about it, which meets A'2B'2 in M'2 and N'2; these are
// carried back to view 1 and to both given views.
#include "chapters/ch06/ch06.h"

namespace {

enum { Cc, Dd, Aa, Bb, Count };

double Axis, Dist, Kh, K1;
Pt Fr[Count], Pl[Count], V1[Count], V2[Count], F[Count], G[Count];
Pt Fc, X1a, X1b, E, X2a, X2b, M2, N2, M1, N1, MPlan, NPlan, MFront, NFront;

const double GivenX[Count] = {60, 250, 45, 230};
const double GivenF[Count] = {170, 75, 195, 25};
const double GivenH[Count] = {420, 280, 300, 335};

const TextLine Page1Lines[] = {
    {435, 43, "от прямой CD на расстояние d."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {445, 80, "Все  точки,  удалённые  от  прямой  CD"},
    {433, 100, "на  расстояние  d,  лежат  на  поверхно-"},
    {433, 120, "сти  цилиндра  вращения  радиуса  d,"},
    {433, 140, "осью  которого  является  прямая  CD."},
    {445, 162, "Достаточно  найти  точки  пересечения"},
    {432, 182, "этого  цилиндра  с  прямой  AB.  Для  этого"},
    {433, 202, "заменой  плоскостей  проекций  прямую"},
    {433, 222, "CD  ставят  в  проецирующее  положение."},
    {460, 244, "d > dist (AB, CD)  —  два  решения;"},
    {460, 266, "d = dist (AB, CD)  —  одно  решение;"},
    {460, 288, "d < dist (AB, CD)  —  решений  нет."},
};
// clang-format on

// The task: the heading in blue, the statement in black a word space after
// its ink, the line under them at its own correction of the band.
constexpr HeightRule Body6_5 = TwoLevelHeight(21.2, 19.5);
constexpr ShiftRule Page1LinesShift = WholeShift(-20, -18, -6, -2, -2);
const SetLine Page1Heading[] = {
    {430,
     430,
     20,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, BlueText}, {RunFont::Body, 5, "На прямой AB найти точки, удалённые"}}},
};
const PageBlock Page1Rows[] = {{.height = Body6_5, .colour = BlackText, .lines = Page1Lines, .shift = Page1LinesShift}};
const PageDescription Page1 = {.height = Body6_5,
                               .colour = BlueText,
                               .lines = {},
                               .shift = WholeShift(-20, -18, 0, 0, 0),
                               .runs = Page1Rows,
                               .setLines = Page1Heading};
const PageDescription Page2 = {.height = Body6_5, .colour = BlackText, .lines = Page2Lines, .shift = {-10, -10}};
MORLIN_PAGE("6.5", Page1);
MORLIN_PAGE("6.5", Page2);

void GivenLinesCDAB() {
    Select(ThickPen(DarkBlue));
    for (const auto& v : {Fr, Pl}) {
        DrawLine(v[Cc].x, v[Cc].y, v[Dd].x, v[Dd].y);
        DrawLine(v[Aa].x, v[Aa].y, v[Bb].x, v[Bb].y);
    }
}
Pt DStart() { return {270 * ScaleX, 175 * ScaleY}; }
void DSegment() { Line(ThickPen(Red), DStart(), {DStart().x + Dist, DStart().y}); }
void LabelsOfCDAB() {
    Labels(19, Times, Italic,
           {{Fr[Cc].x, Fr[Cc].y, -10, -20, "C''"},
            {Fr[Dd].x, Fr[Dd].y, 10, -10, "D''"},
            {Fr[Aa].x, Fr[Aa].y, -23, -6, "A''"},
            {Fr[Bb].x, Fr[Bb].y, 0, -20, "B''"},
            {Pl[Cc].x, Pl[Cc].y, -20, 3, "C'"},
            {Pl[Dd].x, Pl[Dd].y, 8, -14, "D'"},
            {Pl[Aa].x, Pl[Aa].y, -18, -10, "A'"},
            {Pl[Bb].x, Pl[Bb].y, 8, -12, "B'"}});
    Labels(21, Regular, {LabelNear(DStart(), 25, -20, "d")});
}
void AnswerLabels() {
    Labels(18, Times, Italic,
           {{MPlan.x, MPlan.y, -20, 4, "M '"},
            {NPlan.x, NPlan.y, -20, 4, "N '"},
            {MFront.x, MFront.y, -21, -15, "M ''"},
            {NFront.x, NFront.y, -18, -17, "N ''"}});
}
void C2Dot() { Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {V2[Dd]}, 2); }

}  // namespace

void Text6_5Page1() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX + Page1LinesShift.Pixels(), 70 * ScaleY, ScreenWidth, 70 * ScaleY);
    PrintPage(Page1);
}
void Text6_5Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("    6.5  Дистантные  точки  прямой  относительно  другой  прямой");
    Axis = 230 * ScaleY;
    Dist = 59 * ScaleY;
    for (int i = 0; i < Count; ++i) {
        Fr[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        Pl[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    Kh = Slope(Pl[Cc], Pl[Dd]);
    LevelAxis(Axis, 350 * ScaleX);
    DSegment();
    Select(ThinPen(Red));
    for (double x : {DStart().x, DStart().x + Dist}) DrawLine(x, DStart().y - 4 * ScaleY, x, DStart().y + 4 * ScaleY);
    GivenLinesCDAB();
    SelectTextColour(BlackText);
    LabelsOfCDAB();
    Text6_5Page1();
}

void Step1() {
    Fc = LineCircleCrossing(Pl[Cc], 65 * ScaleY, Pl[Cc], -1 / Kh, true);
    X1a = LineCircleCrossing(Fc, 50 * ScaleY, Fc, Kh, false);
    X1b = LineCircleCrossing(Fc, 260 * ScaleY, Fc, Kh, true);
    Line(ThinPen(Black), X1a, X1b);
    Labels(20, Regular, {LabelNear(X1a, -10, 5, "X")});
    Labels(15, Regular, {LabelNear(X1a, 4, 13, "1")});
    Text6_5Page2();
}

void Step2() {
    for (int i = 0; i < Count; ++i) {
        F[i] = Meet(Pl[i], -1 / Kh, X1a, Kh);
        V1[i] = LineCircleCrossing(F[i], Axis - Fr[i].y, F[i], -1 / Kh, true);
        Line(ThinPen(Green), OnLevel(Fr[i], Axis), Pl[i]);
        Line(ThinPen(Green), Pl[i], F[i]);
        Line(ThickPen(Olive), Fr[i], OnLevel(Fr[i], Axis));
        Line(ThickPen(Olive), F[i], V1[i]);
    }
    Line(ThickPen(DarkBlue), V1[Cc], V1[Dd]);
    Line(ThickPen(DarkBlue), V1[Aa], V1[Bb]);
    Labels(19, Times, Italic,
           {{V1[Cc].x, V1[Cc].y, 0, 5, "C''"},
            {V1[Dd].x, V1[Dd].y, 0, 5, "D''"},
            {V1[Aa].x, V1[Aa].y, -5, 8, "A''"},
            {V1[Bb].x, V1[Bb].y, 0, 4, "B''"}});
    Labels(14, Times, Regular,
           {{V1[Cc].x, V1[Cc].y, 12, 13, "1"},
            {V1[Dd].x, V1[Dd].y, 13, 13, "1"},
            {V1[Aa].x, V1[Aa].y, 5, 16, "1"},
            {V1[Bb].x, V1[Bb].y, 10, 12, "1"}});
}

void Step3() {
    for (int i = 0; i < Count; ++i) {
        Line(ThickPen(White), OnLevel(Fr[i], Axis), Pl[i]);
        Line(ThickPen(White), Pl[i], F[i]);
        Line(ThickPen(White), Fr[i], OnLevel(Fr[i], Axis));
        Line(ThickPen(White), F[i], V1[i]);
    }
    Line(ThinPen(Black), X1a, X1b);
    LevelAxis(Axis, 350 * ScaleX);
    Line(ThickPen(DarkBlue), V1[Cc], V1[Dd]);
    Select(ThickPen(DarkBlue));
    DrawLine(Fr[Cc].x, Fr[Cc].y, Fr[Dd].x, Fr[Dd].y);
    DrawLine(Pl[Cc].x, Pl[Cc].y, Pl[Dd].x, Pl[Dd].y);
    DrawLine(Fr[Aa].x, Fr[Aa].y, Fr[Bb].x, Fr[Bb].y);
    DrawLine(Pl[Aa].x, Pl[Aa].y, Pl[Bb].x, Pl[Bb].y);
}

void Step4() {
    K1 = Slope(V1[Cc], V1[Dd]);
    E = LineCircleCrossing(V1[Dd], 40 * ScaleY, V1[Dd], K1, true);
    X2a = LineCircleCrossing(E, 110 * ScaleY, E, -1 / K1, false);
    X2b = LineCircleCrossing(E, 110 * ScaleY, E, -1 / K1, true);
    Line(ThinPen(Black), X2a, X2b);
    Labels(20, Regular, {LabelNear(X2a, -10, -21, "X")});
    Labels(15, Regular, {LabelNear(X2a, 5, -13, "2")});
}

void Step5() {
    G[Dd] = E;
    G[Aa] = Meet(X2a, -1 / K1, V1[Aa], K1);
    G[Bb] = Meet(X2a, -1 / K1, V1[Bb], K1);
    for (int i : {Dd, Aa, Bb}) V2[i] = LineCircleCrossing(G[i], Distance(Pl[i], F[i]), G[i], K1, true);
    V2[Cc] = V2[Dd];
    Select(ThinPen(Green));
    for (int i = 0; i < Count; ++i) DrawLine(F[i].x, F[i].y, V1[i].x, V1[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(V1[i].x, V1[i].y, G[i].x, G[i].y);
    Select(ThickPen(Olive));
    for (int i = 0; i < Count; ++i) DrawLine(Pl[i].x, Pl[i].y, F[i].x, F[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(G[i].x, G[i].y, V2[i].x, V2[i].y);
    C2Dot();
    Line(ThickPen(DarkBlue), V2[Aa], V2[Bb]);
    Labels(19, Times, Italic,
           {{V2[Cc].x, V2[Cc].y, -10, 2, "C'"}, {V2[Aa].x, V2[Aa].y, 0, -19, "A'"}, {V2[Bb].x, V2[Bb].y, -7, 4, "B'"}});
    Labels(14, Times, Regular,
           {{V2[Cc].x, V2[Cc].y, 0, 11, "2"}, {V2[Aa].x, V2[Aa].y, 10, -10, "2"}, {V2[Bb].x, V2[Bb].y, 3, 13, "2"}});
}

void Step6() {
    Select(ThickPen(White));
    for (int i = 0; i < Count; ++i) DrawLine(F[i].x, F[i].y, V1[i].x, V1[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(V1[i].x, V1[i].y, G[i].x, G[i].y);
    for (int i = 0; i < Count; ++i) DrawLine(Pl[i].x, Pl[i].y, F[i].x, F[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(G[i].x, G[i].y, V2[i].x, V2[i].y);
    Line(ThinPen(Black), X1a, X1b);
    Line(ThinPen(Black), X2a, X2b);
    Line(ThickPen(DarkBlue), V1[Cc], V1[Dd]);
    Line(ThickPen(DarkBlue), V1[Aa], V1[Bb]);
    Line(ThickPen(DarkBlue), Pl[Cc], Pl[Dd]);
    Line(ThickPen(DarkBlue), Pl[Aa], Pl[Bb]);
    C2Dot();
}

void Step7() {
    Select(ThickPen(Red));
    EllipseOutline(V2[Dd], Dist);
}

void Step8() {
    const double k = Slope(V2[Aa], V2[Bb]);
    M2 = LineCircleCrossing(V2[Dd], Dist, V2[Aa], k, false);
    N2 = LineCircleCrossing(V2[Dd], Dist, V2[Aa], k, true);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M2, N2});
    Labels(18, Times, Italic, {{M2.x, M2.y, -19, -25, "M '"}, {N2.x, N2.y, 7, -5, "N '"}});
    Labels(14, Times, Regular, {{M2.x, M2.y, -4, -16, "2"}, {N2.x, N2.y, 19, 4, "2"}});
}

void Step9() {
    const double k = Slope(V1[Aa], V1[Bb]);
    M1 = Meet(M2, K1, V1[Aa], k);
    N1 = Meet(N2, K1, V1[Aa], k);
    Line(ThinPen(DarkGreen), M2, M1);
    Line(ThinPen(DarkGreen), N2, N1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M1, N1, M2, N2});
    Labels(18, Times, Italic, {{M1.x, M1.y, -23, 2, "M ''"}, {N1.x, N1.y, -5, -25, "N ''"}});
    Labels(14, Times, Regular, {{M1.x, M1.y, -8, 11, "1"}, {N1.x, N1.y, 7, -17, "1"}});
}

void Step10() {
    const double k = Slope(Pl[Aa], Pl[Bb]);
    MPlan = Meet(Pl[Aa], k, M1, -1 / Kh);
    NPlan = Meet(Pl[Aa], k, N1, -1 / Kh);
    Line(ThinPen(DarkGreen), M1, MPlan);
    Line(ThinPen(DarkGreen), N1, NPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, M1, N1});
    Labels(18, Times, Italic, {{MPlan.x, MPlan.y, -20, 4, "M '"}, {NPlan.x, NPlan.y, -20, 4, "N '"}});
}

void Step11() {
    const double k = Slope(Fr[Aa], Fr[Bb]);
    MFront = {MPlan.x, Fr[Aa].y + (MPlan.x - Fr[Aa].x) * k};
    NFront = {NPlan.x, Fr[Aa].y + (NPlan.x - Fr[Aa].x) * k};
    Line(ThinPen(DarkGreen), MPlan, MFront);
    Line(ThinPen(DarkGreen), NPlan, NFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MFront, NFront, MPlan, NPlan});
    Labels(18, Times, Italic, {{MFront.x, MFront.y, -21, -15, "M ''"}, {NFront.x, NFront.y, -18, -17, "N ''"}});
}

void Step12() {
    ClearScreen();
    LevelAxis(Axis, 350 * ScaleX);
    DSegment();
    GivenLinesCDAB();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, MFront, NFront});
    SelectTextColour(BlackText);
    AnswerLabels();
    LabelsOfCDAB();
    Text6_5Page1();
    Text6_5Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration6_5() { RunStep(Steps); }
