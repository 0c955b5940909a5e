// Illustration 6.15: in the plane of triangle ABC, through A, a line at the
// distance d from the line m.  The lines at distance d from m touch the
// cylinder of radius d about m.  A new frontal plane parallel to m shows it
// in true length, a new horizontal plane perpendicular to it shows it as a
// point: the cylinder becomes the circle of radius d, the answer the tangent
// from A'2, and its crossing 1 with BC is carried back to every view.
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {


enum { B, A, C, U, V, Count };

double D0, K1, K2;
Pt Fr[Count], Pl[Count], F1[Count], V1[Count], G2[Count], V2[Count];
Pt H, E1, E2, W, E3, E4, M2, Z, T, P12, N2, P11, N1, P1Plan, NPlan, P1Front, NFront;

const double GivenX[Count] = {35, 120, 245, 80, 200};
const double GivenF[Count] = {155, 50, 115, 60, 140};
const double GivenH[Count] = {275, 265, 315, 390, 240};


const TextLine Page1Lines[] = {
    {554, 10, "В пл. ABC  через точку  A  про-"},
    {489, 30, "вести прямую, удалённую от прямой  m"},
    {489, 50, "на  расстояние  d."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {500, 80, "Искомая прямая является касательной"},
    {490, 100, "к  цилиндру  вращения  радиуса  d,"},
    {490, 120, "ось  которого  —  прямая  m."},
    {500, 140, "Если  прямую  m  поставить  в  про-"},
    {488, 160, "ецирующее  положение,  то  и  ци-"},
    {490, 180, "линдр  станет  проецирующим  и"},
    {490, 200, "примет  вид  окружности  ради-"},
    {490, 220, "уса  d,  а  касательная  к  цилиндру"},
    {491, 240, "изобразится  касательной  к  этой"},
    {490, 260, "окружности,  проходящей  через  A."},
    {500, 280, "Отмечаем  точку  пересечения  ка-"},
    {490, 300, "сательной  со  стороной  BC."},
    {500, 320, "Остальное  ясно  из  построения."},
};
// clang-format on
const TextLine Page3Lines[] = {
    {500, 350, "Решений  два,  если  точка  A  удалена"},
    {490, 370, "от  прямой  m  более,  чем  на  d."},
};
// The ρ of the distance follows the words before it, its bracket touching it.
constexpr SetFont Rho = SetFont(FixedHeight(22), Symbol, Regular);
// clang-format off
const SetLine Page3SetLines[] = {
    {500, 500, 390, BlackText, {{RunFont::Body, 0, "Решений  нет,  если"},
                                {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A , m) < d."}}},
    {500, 500, 410, BlackText, {{RunFont::Body, 0, "Решение  одно,  если"},
                                {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A , m) = d."}}},
};
// clang-format on

// Every line of the pages moved by one correction of the band; the task's
// heading in blue, its lines in black, the rule under them (Text6_15Page1).
constexpr ShiftRule PageShift = {-5, 0, -10};
const TextLine Page1Heading[] = {{490, 10, "Задача:"}};
const PageBlock Page1Rows[] = {{.height = Body6_14, .colour = BlackText, .lines = Page1Lines, .shift = PageShift}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = PageShift,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("6.15", Page1);
MORLIN_PAGE("6.15", Page2);
MORLIN_PAGE("6.15", Page3);

void OutlineBAC(const Pt* v) { Path(ThickPen(DarkBlue), {v[B], v[A], v[C], v[B]}); }
void LabelsOfMABC() {
    LabelsIn(BlackText, 19, Times, Italic,
             {{Fr[U].x, Fr[U].y, -16, -18, "m''"},
              {Pl[U].x, Pl[U].y, -18, 3, "m'"},
              {Fr[B].x, Fr[B].y, -22, -10, "B''"},
              {Fr[A].x, Fr[A].y, -16, -18, "A''"},
              {Fr[C].x, Fr[C].y, -5, -20, "C''"},
              {Pl[B].x, Pl[B].y, -22, -10, "B'"},
              {Pl[A].x, Pl[A].y, -18, -18, "A'"},
              {Pl[C].x, Pl[C].y, 5, -16, "C'"}});
}
void ShelfLeader(Pt p, double dx, double dy, double dx2) {
    Select(ThinPen(Black));
    const Pt q = MovedBy(p, dx, dy);
    DrawLine(p.x, p.y, q.x, q.y);
    PathTo({q.x + dx2 * ScaleX, q.y});
}

}  // namespace

void Text6_15Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(489 * ScaleX + PageShift.Pixels(), 75 * ScaleY, ScreenWidth, 75 * ScaleY);
}
void Text6_15Page2() { PrintPage(Page2); }
void Text6_15Page3() { PrintPage(Page3); }

namespace {

void Step0() {
    SetCaption("   6.15  Дистантная  прямая  в  плоскости");
    OriginY = 210 * ScaleY;
    for (int i = 0; i < Count; ++i) {
        Fr[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        Pl[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    D0 = 53;
    OutlineBAC(Fr);
    OutlineBAC(Pl);
    Line(ThickPen(DarkBlue), Fr[U], Fr[V]);
    Line(ThickPen(DarkBlue), Pl[U], Pl[V]);
    ProjectionAxis(270 * ScaleX);
    LabelsOfMABC();
    Text6_15Page1();
}

void Step1() {
    K1 = Slope(Pl[U], Pl[V]);
    H = {260 * ScaleX, Pl[C].y + (260 * ScaleX - Pl[C].x) * (-1 / K1)};
    E1 = LineCircleCrossing(H, 200 * ScaleY, H, K1, false);
    E2 = LineCircleCrossing(H, 60 * ScaleY, H, K1, true);
    Line(ThinPen(Black), E1, E2);
    LabelsIn(BlackText, 19, Times, Regular, {{E1.x, E1.y, -13, 3, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{E1.x, E1.y, 0, 13, "1"}});
    Text6_15Page2();
}

void Step2() {
    for (int i = 0; i < Count; ++i) {
        F1[i] = i == C ? H : Meet(Pl[i], -1 / K1, E1, K1);
        V1[i] = LineCircleCrossing(F1[i], OriginY - Fr[i].y, F1[i], -1 / K1, true);
        Line(LinkPen, Fr[i], Pl[i]);
        Line(LinkPen, Pl[i], V1[i]);
    }
    OutlineBAC(V1);
    Line(ThickPen(DarkBlue), V1[U], V1[V]);
    LabelsIn(BlackText, 19, Times, Italic,
             {{V1[U].x, V1[U].y, 12, -25, "m''"},
              {V1[B].x, V1[B].y, -22, 0, "B''"},
              {V1[A].x, V1[A].y, -16, 2, "A''"},
              {V1[C].x, V1[C].y, 7, -13, "C''"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{V1[U].x, V1[U].y, 24, -15, "1"},
              {V1[B].x, V1[B].y, -11, 10, "1"},
              {V1[A].x, V1[A].y, -6, 12, "1"},
              {V1[C].x, V1[C].y, 17, -3, "1"}});
}

void Step3() {
    K2 = Slope(V1[U], V1[V]);
    W = LineCircleCrossing(V1[V], 110 * ScaleY, V1[V], K2, true);
    E3 = LineCircleCrossing(W, 90 * ScaleY, W, -1 / K2, false);
    E4 = LineCircleCrossing(W, 90 * ScaleY, W, -1 / K2, true);
    Line(ThinPen(Black), E3, E4);
    LabelsIn(BlackText, 19, Times, Regular, {{E4.x, E4.y, -23, 3, "X"}});
    LabelsIn(BlackText, 14, Times, Regular, {{E4.x, E4.y, -10, 13, "2"}});
}

void Step4() {
    for (int i : {B, A, C}) {
        G2[i] = Meet(V1[i], K2, E4, -1 / K2);
        V2[i] = LineCircleCrossing(G2[i], Distance(Pl[i], F1[i]), G2[i], K2, true);
    }
    M2 = LineCircleCrossing(W, Distance(Pl[V], F1[V]), W, K2, true);
    for (int i : {B, A, C}) Line(LinkPen, V1[i], V2[i]);
    Line(LinkPen, V1[V], M2);
    OutlineBAC(V2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M2}, 2);
    LabelsIn(BlackText, 19, Times, Italic,
             {{M2.x, M2.y, 8, -5, "m'"},
              {V2[B].x, V2[B].y, -22, -12, "B'"},
              {V2[A].x, V2[A].y, -12, -30, "A'"},
              {V2[C].x, V2[C].y, 7, -3, "C'"}});
    LabelsIn(BlackText, 14, Times, Regular,
             {{V2[B].x, V2[B].y, -12, -2, "2"},
              {V2[C].x, V2[C].y, 17, 7, "2"},
              {V2[A].x, V2[A].y, -2, -20, "2"},
              {M2.x, M2.y, 20, 5, "2"}});
}

void Step5() {
    Z = {M2.x + std::cos(Radians(150)) * D0 * ScaleX, M2.y - std::sin(Radians(150)) * D0 * ScaleY};
    Select(ThickPen(Teal));
    EllipseOutline(M2, D0 * ScaleY);
    ShelfLeader(Z, -30, -30, -20);
    LabelsIn(BlackText, 19, Times, Italic, {{Z.x, Z.y, -42, -49, "d"}});
}

void Step6() {
    const Crossings tangentPoints = EllipseTangentsFromPoint(M2.x, M2.y, D0 * ScaleX, D0 * ScaleY, V2[A].x, V2[A].y);
    T = {tangentPoints.b.x, tangentPoints.b.y};
    P12 = Meet(V2[A], Slope(V2[A], T), V2[B], Slope(V2[B], V2[C]));
    N2 = PointAt(V2[A], P12, 1.5);
    Line(ThickPen(Red), V2[A], N2);
    Dots(ThinPen(Red), ColorBrush(White), {P12}, 3);
    Dots({T, V2[A]});
    LabelsIn(BlackText, 16, Times, Regular, {{P12.x, P12.y, 3, -18, "1'"}});
    LabelsIn(BlackText, 13, Times, Regular, {{P12.x, P12.y, 11, -9, "2"}});
}

void Step7() {
    P11 = Meet(P12, K2, V1[B], Slope(V1[B], V1[C]));
    N1 = PointAt(V1[A], P11, 1.5);
    Line(LinkPen, P12, P11);
    Line(ThickPen(Red), V1[A], N1);
    ShelfLeader(P11, 5, 50, 20);
    Select(ThinPen(Red));
    Dots({P12, P11, V1[A]});
    LabelsIn(BlackText, 16, Times, Regular, {{P11.x, P11.y, 10, 27, "1''"}});
    LabelsIn(BlackText, 13, Times, Regular, {{P11.x, P11.y, 16, 36, "1"}});
}

void Step8() {
    P1Plan = Meet(P11, -1 / K1, Pl[B], Slope(Pl[B], Pl[C]));
    NPlan = PointAt(Pl[A], P1Plan, 2.1);
    Line(LinkPen, P11, P1Plan);
    Line(ThickPen(Red), Pl[A], NPlan);
    Select(ThinPen(Red));
    Dots({P11, P1Plan, Pl[A]});
    LabelsIn(BlackText, 16, Times, Regular, {{P1Plan.x, P1Plan.y, -4, 4, "1'"}});
}

void Step9() {
    P1Front = {P1Plan.x, Fr[B].y + (P1Plan.x - Fr[B].x) * Slope(Fr[B], Fr[C])};
    NFront = PointAt(Fr[A], P1Front, 1.6);
    Line(LinkPen, P1Plan, P1Front);
    Line(ThickPen(Red), Fr[A], NFront);
    Select(ThinPen(Red));
    Dots({P1Front, P1Plan, Fr[A]});
    LabelsIn(BlackText, 16, Times, Regular, {{P1Front.x, P1Front.y, 5, 2, "1''"}});
    Text6_15Page3();
}

void Step10() {
    ClearScreen();
    OutlineBAC(Fr);
    OutlineBAC(Pl);
    Line(ThickPen(DarkBlue), Fr[U], Fr[V]);
    Line(ThickPen(DarkBlue), Pl[U], Pl[V]);
    Line(ThickPen(DarkBlue), Fr[A], NFront);
    Line(ThickPen(DarkBlue), Pl[A], NPlan);
    Select(ThinPen(DarkBlue));
    Dots({P1Front, P1Plan, Fr[A], Pl[A]});
    LabelsIn(BlackText, 16, Times, Regular, {{P1Front.x, P1Front.y, 5, 2, "1''"}, {P1Plan.x, P1Plan.y, -4, 4, "1'"}});
    LabelsOfMABC();
    Text6_15Page1();
    Text6_15Page2();
    Text6_15Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration6_15() { RunStep(Steps); }
