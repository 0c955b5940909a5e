// Illustration 6.3: the point equidistant from four given points, the centre
// of the sphere through them.  Points 2, 3, 4 are taken on a parallel of the
// sphere: two changes of the projection planes show its plane as an edge
// (view 1) and in true shape (view 2), where the circle's centre is found;
// the parallel through point 1 about the same axis gives with it the
// sphere's outline in view 1, so its centre and radius, and the centre is
// carried back to the plan and the elevation.
#include <iterator>

#include "chapters/ch06/ch06.h"

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-2, 3, 20, 11, 13};

constexpr int StepCount = 22;

// Device points of the construction, kept from step to step; index 1-4 is
// the point's number.
double Axis, Kh, Ke, Radius, Radius1, Sphere;
Pt F[5], H[5], V1[5], V2[5], Fi[5], Hi[5];  // i'', i', i''1, i'2, feet on X1 and X2
Pt K2, K1, P, E1, E2, Q, G1, G2, M23, M24, O2, C1, C2, D1, D2, c1, c2, d1, d2, N1, N2, O1;
Pt Z1, Z2, OPlan, OFront;  // O' and O''

const double GivenX[5] = {0, 30, 70, 150, 190};
const double GivenF[5] = {0, 75, 90, 40, 120};
const double GivenH[5] = {0, 275, 230, 190, 280};

const char* const FrontalNames[5] = {nullptr, "1''", "2''", "3''", "4''"};
const char* const PlanNames[5] = {nullptr, "1'", "2'", "3'", "4'"};
const PointLabel FrontalOffsets[5] = {{}, {-1, -20, nullptr}, {-5, -20, nullptr}, {7, -12, nullptr}, {4, 2, nullptr}};
const PointLabel PlanOffsets[5] = {{}, {-2, 3, nullptr}, {-15, -12, nullptr}, {2, -18, nullptr}, {-2, 2, nullptr}};
const PointLabel View1Offsets[5] = {{}, {-8, -25, nullptr}, {8, -6, nullptr}, {-3, -21, nullptr}, {6, -6, nullptr}};
const PointLabel View2Offsets[5] = {{}, {-7, -24, nullptr}, {5, -3, nullptr}, {5, -12, nullptr}, {-18, -2, nullptr}};

const TextLine Page1Lines[] = {
    {520, 20, "Найти точку,  равноудалённую  от"},
    {450, 43, "четырёх заданных точек."},
};
const TextLine Page2Lines[] = {
    {455, 80, "Решением  является  центр  сферы,  на"},
    {430, 100, "которой  лежат  заданные  точки."},
    {455, 120, "Считая,  что  три  точки  лежат  на  па-"},
    {430, 140, "раллели  искомой  сферы,  двумя  заменами"},
    {430, 160, "плоскостей  проекций  находят  её  центр."},
    {455, 180, "По  четвёртой  точке  находят  центр"},
    {430, 200, "сферы  и  её  радиус,  как  показано  на  рис."},
};
const TextLine Page3Lines[] = {
    {520, 230, "Задача  имеет  четыре  решения:"},
    {500, 250, "три  точки  из  четырёх  можно"},
    {500, 270, "выбрать  четырьмя  способами."},
};

void MarksOf(Pen pen, const Pt* points) {
    Select(pen);
    for (int i = 1; i <= 4; ++i) Dot(points[i], 3);
}
void OutlineOfTriangle234(Pen pen, const Pt* p) {
    Select(pen);
    DrawLine(p[2].x, p[2].y, p[3].x, p[3].y);
    PathTo({p[4].x, p[4].y});
    PathTo({p[2].x, p[2].y});
}

void LabelsOfPoints1To4() {
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (int i = 1; i <= 4; ++i) {
        Label(F[i].x, F[i].y, FrontalOffsets[i].dx, FrontalOffsets[i].dy, FrontalNames[i]);
        Label(H[i].x, H[i].y, PlanOffsets[i].dx, PlanOffsets[i].dy, PlanNames[i]);
    }
    ReleaseFont();
}
// The names of a new view with their view digit.
void ViewLabels(const Pt* points, const PointLabel* offsets, const char* const* names, const char* digit, bool redraw) {
    LabelFont(16, Times, Regular);
    for (int i = 1; i <= 4; ++i) {
        const double dx = (redraw && offsets == View2Offsets && i == 3) ? 6 : offsets[i].dx;
        Label(points[i].x, points[i].y, dx, offsets[i].dy, names[i]);
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (int i = 1; i <= 4; ++i) {
        const double dx = (redraw && offsets == View2Offsets && i == 3) ? 6 : offsets[i].dx;
        const double ix = (offsets == View1Offsets && i == 1) ? 7 : 8;
        Label(points[i].x, points[i].y, dx + ix, offsets[i].dy + 8, digit);
    }
    ReleaseFont();
}
void NewViewLabels1() { ViewLabels(V1, View1Offsets, FrontalNames, "1", false); }
void NewViewLabels2(bool redraw) { ViewLabels(V2, View2Offsets, PlanNames, "2", redraw); }

void Slash(Pt t, double x1, double y1, double x2, double y2) {
    DrawLine(t.x + x1 * ScaleX, t.y + y1 * ScaleY, t.x + x2 * ScaleX, t.y + y2 * ScaleY);
}

void FinalLabels() {
    Labels(18, Italic, {LabelNear(OPlan, -10, 3, "O'")});
    Labels(18, Italic, {LabelNear(OFront, -10, -20, "O''")});
}

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {445, 70, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = WholeShift(-20, -20, -10, -12, -15)};
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20), .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("6.3", Page1);
MORLIN_PAGE("6.3", Page2);
MORLIN_PAGE("6.3", Page3);

}  // namespace

void Text6_3Page1() { PrintPage(Page1); }
void Text6_3Page2() { PrintPage(Page2); }
void Text6_3Page3() { PrintPage(Page3); }

namespace {

void Step0() {
    SetCaption("    6.3   Точка,  равноудалённая  от  четырёх  данных  точек");
    Axis = 160 * ScaleY;
    for (int i = 1; i <= 4; ++i) {
        F[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        H[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    MarksOf(ThinPen(DarkBlue), F);
    MarksOf(ThinPen(DarkBlue), H);
    LevelAxis(Axis, 250 * ScaleX);
    LabelsOfPoints1To4();
    Text6_3Page1();
}

void Step1() {
    OutlineOfTriangle234(ThickPen(DarkBlue), F);
    OutlineOfTriangle234(ThickPen(DarkBlue), H);
    Dots(ThinPen(DarkBlue), NoBrush, {F[2], F[3], F[4], H[2], H[3], H[4]}, 3);
    Text6_3Page2();
}

void Step2() {
    const double xK = F[3].x + (F[2].y - F[3].y) / Slope(F[3], F[4]);
    K2 = {xK, F[2].y};
    K1 = {xK, H[3].y + (xK - H[3].x) * Slope(H[3], H[4])};
    Kh = (H[2].y - K1.y) / (H[2].x - xK);
    P = {xK + 40 * ScaleX, 0};
    P.y = H[2].y + (P.x - H[2].x) * Kh;
    Line(LinkPen, K2, K1);
    Line(ThickPen(Olive), F[2], {P.x, F[2].y});
    Line(ThickPen(Olive), H[2], P);
    Dots(ThinPen(DarkGreen), NoBrush, {K1, K2}, 2);
    Dots(ThinPen(DarkBlue), NoBrush, {F[2], H[2]}, 3);
    Labels(20, Times, Italic, {{F[2].x, F[2].y, 50, -20, "h''"}, {H[2].x, H[2].y, 50, -12, "h'"}});
    Labels(18, Times, Italic, {{K2.x, K2.y, 2, -18, "K''"}, {K1.x, K1.y, 4, -17, "K'"}});
}

void Step3() {
    E1 = LineCircleCrossing(P, 180 * ScaleY, P, -1 / Kh, false);
    E2 = LineCircleCrossing(P, 70 * ScaleY, P, -1 / Kh, true);
    for (int i = 1; i <= 4; ++i) {
        Fi[i] = Meet(H[i], Kh, P, -1 / Kh);
        V1[i] = LineCircleCrossing(Fi[i], Axis - F[i].y, H[i], Kh, true);
    }
    Line(ThinPen(Black), E1, E2);
    AxisName(E1, "1", AxisNames);
}

void Step4() {
    Line(ThinPen(White), K2, K1);
    for (int i : {1, 3, 4}) Line(ThinPen(Green), H[i], Fi[i]);
    Select(ThickPen(Magenta));
    for (int i = 1; i <= 4; ++i) {
        DrawLine(F[i].x, F[i].y, F[i].x, Axis);
        DrawLine(V1[i].x, V1[i].y, Fi[i].x, Fi[i].y);
    }
    Line(ThickPen(DarkBlue), V1[4], V1[3]);
    MarksOf(ThinPen(DarkBlue), V1);
    MarksOf(ThinPen(DarkBlue), F);
    MarksOf(ThinPen(DarkBlue), H);
    NewViewLabels1();
}

void Step5() {
    Ke = Slope(V1[3], V1[4]);
    Q = LineCircleCrossing(V1[4], 130 * ScaleY, V1[4], -1 / Ke, true);
    G1 = LineCircleCrossing(Q, 180 * ScaleY, Q, Ke, false);
    G2 = LineCircleCrossing(Q, 180 * ScaleY, Q, Ke, true);
    for (int i = 1; i <= 4; ++i) {
        Hi[i] = Meet(V1[i], -1 / Ke, G1, Ke);
        V2[i] = LineCircleCrossing(Hi[i], Distance(H[i], Fi[i]), Hi[i], -1 / Ke, true);
    }
    Line(ThinPen(Black), G1, G2);
    AxisName(G1, "2", AxisNames);
}

void Step6() {
    for (int i = 1; i <= 4; ++i) {
        Line(ThinPen(Green), Hi[i], V1[i]);
        Line(ThickPen(DarkGreen), H[i], Fi[i]);
        Line(ThickPen(DarkGreen), Hi[i], V2[i]);
    }
    OutlineOfTriangle234(ThickPen(DarkBlue), V2);
    MarksOf(ThinPen(DarkBlue), H);
    MarksOf(ThinPen(DarkBlue), V1);
    MarksOf(ThinPen(DarkBlue), V2);
    Dot(K1, 2);
    NewViewLabels2(false);
}

void Step7() {
    ClearScreen();
    Line(ThickPen(DarkBlue), V1[4], V1[3]);
    OutlineOfTriangle234(ThickPen(DarkBlue), V2);
    OutlineOfTriangle234(ThickPen(DarkBlue), F);
    OutlineOfTriangle234(ThickPen(DarkBlue), H);
    MarksOf(ThinPen(DarkBlue), F);
    MarksOf(ThinPen(DarkBlue), H);
    MarksOf(ThinPen(DarkBlue), V1);
    MarksOf(ThinPen(DarkBlue), V2);
    LevelAxis(Axis, 250 * ScaleX);
    Line(ThinPen(Black), G1, G2);
    Line(ThinPen(Black), E1, E2);
    SelectTextColour(BlackText);
    AxisName(E1, "1", AxisNames);
    AxisName(G1, "2", AxisNames);
    LabelsOfPoints1To4();
    NewViewLabels1();
    NewViewLabels2(true);
    Text6_3Page1();
    Text6_3Page2();
}

void Step8() {
    M23 = PointAt(V2[2], V2[3], 0.5);
    M24 = PointAt(V2[2], V2[4], 0.5);
    const double k23 = Slope(V2[2], V2[3]);
    const double k24 = Slope(V2[2], V2[4]);
    O2 = Meet(M23, -1 / k23, M24, -1 / k24);
    Radius = Distance(O2, V2[2]);
    Path(ThickPen(Red), {M23, O2, M24});
    Select(ThickPen(Red));
    EllipseOutline(O2, Radius);
    Dots(ThinPen(Red), ColorBrush(White), {O2}, 3);
    Dots(ThinPen(DarkBlue), NoBrush, {M23, M24}, 2);
    Dots(ThinPen(DarkBlue), NoBrush, {V2[2], V2[3], V2[4]}, 3);
    Select(ThinPen(Black));
    for (double t : {0.75, 0.25}) Slash(PointAt(V2[2], V2[4], t), -7, 3, 7, -3);
    for (double t : {0.75, 0.25}) {
        const Pt s = PointAt(V2[2], V2[3], t);
        Slash(s, -7, 0, 7, -6);
        Slash(s, -7, 6, 7, 0);
    }
    RightAngleSign(SignCornersAlongNormal(M24, k24, {SmallerX, SmallerX, LargerX}), 0);
    RightAngleSign(SignCornersAlongNormal(M23, k23, {SmallerX, SmallerX, SmallerX}), 0);
    Labels(18, Italic, {LabelNear(O2, -3, 3, "O'")});
    Labels(14, Regular, {LabelNear(O2, 9, 11, "2")});
}

void Step9() {
    Radius1 = Distance(O2, V2[1]);
    const Pt w1 = LineCircleCrossing(O2, Radius1, G1, Ke, false);
    const Pt w2 = LineCircleCrossing(O2, Radius1, G1, Ke, true);
    Select(ThickPen(Teal));
    DrawCircleArcBetweenSlopes(O2.x, O2.y, Radius1, Slope(O2, w1), Slope(O2, w2), SecondToFirst);
    Dots(ThinPen(DarkBlue), NoBrush, {V2[1]}, 3);
}

void Step10() {
    C1 = LineCircleCrossing(O2, Radius, O2, Ke, false);
    C2 = LineCircleCrossing(O2, Radius, O2, Ke, true);
    D1 = LineCircleCrossing(O2, Radius1, O2, Ke, false);
    D2 = LineCircleCrossing(O2, Radius1, O2, Ke, true);
    c1 = Meet(C1, -1 / Ke, V1[2], Ke);
    c2 = Meet(C2, -1 / Ke, V1[2], Ke);
    d1 = Meet(D1, -1 / Ke, V1[1], Ke);
    d2 = Meet(D2, -1 / Ke, V1[1], Ke);
    Line(ThinPen(DarkGreen), C1, c1);
    Line(ThinPen(DarkGreen), C2, c2);
    Line(ThinPen(DarkGreen), D1, d1);
    Line(ThinPen(DarkGreen), D2, d2);
    Line(ThickPen(Red), c1, c2);
    Line(ThickPen(Teal), d1, d2);
    MarksOf(ThinPen(DarkBlue), V1);
    Dot(V2[3], 3);
    for (const Pt& p : {d2, c1, d1}) Dot(p, 2);
}

void Step11() {
    Line(ThickPen(Teal), c1, d1);
    Line(ThickPen(Teal), c2, d2);
    Dots(ThinPen(DarkBlue), NoBrush, {V1[3], V2[3]}, 3);
    for (const Pt& p : {d2, c1, d1}) Dot(p, 2);
}

void Step12() {
    N1 = PointAt(c2, d2, 0.5);
    N2 = PointAt(c1, d1, 0.5);
    const double ka = Slope(c2, d2);
    const double kb = Slope(c1, d1);
    O1 = Meet(N1, -1 / ka, N2, -1 / kb);
    Line(ThickPen(Red), N1, O1);
    Line(ThinPen(DarkGreen), O2, O1);
    Dots(ThinPen(Red), NoBrush, {O1, O2}, 3);
    Dots(ThinPen(DarkBlue), NoBrush, {MovedBy(N1, 1, 1)}, 2);
    Select(ThinPen(Black));
    for (double t : {0.13, 0.6}) {
        const Pt s = MovedBy(PointAt(c2, d2, t), 0, 2);
        DrawCircleArcBetweenSlopes(s.x, s.y, 12 * ScaleY, 1.0, -0.5, FirstToFirst);
    }
    RightAngleSign(SignCornersAlongNormal(N1, ka, {LargerX, LargerX, SmallerX}), 0);
    Labels(18, Italic, {LabelNear(O1, 8, -10, "O''")});
    Labels(14, Regular, {LabelNear(O1, 21, -2, "1")});
}

void Step13() {
    Sphere = Distance(O1, d2);
    const Pt v1 = LineCircleCrossing(O1, Sphere, G1, Ke, false);
    const Pt v2 = LineCircleCrossing(O1, Sphere, G1, Ke, true);
    const Pt l = PolarPoint(O1, Sphere, Sphere, 110);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, Sphere, Slope(O1, v2), Slope(O1, v1), FirstToSecond);
    Dots(ThinPen(DarkBlue), NoBrush, {V1[3]}, 3);
    for (const Pt& p : {d2, c1, d1}) Dot(p, 2);
    Path(ThinPen(Black), {l, MovedBy(l, -30, -40), MovedBy(l, -10, -40)});
    Labels(18, Italic, {LabelNear(l, -25, -60, "R")});
}

void Step14() {
    const Pt j1 = LineCircleCrossing(O2, Sphere, G1, Ke, false);
    const Pt j2 = LineCircleCrossing(O2, Sphere, G1, Ke, true);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(O2.x, O2.y, Sphere, Slope(O2, j1), Slope(O2, j2), SecondToFirst);
}

void Step15() {
    Z2 = Meet(O1, -1 / Ke, G1, Ke);
    Z1 = Meet(O1, Kh, P, -1 / Kh);
    OPlan = LineCircleCrossing(Z1, Distance(Z2, O2), Z1, Kh, false);
    Line(ThickPen(Magenta), Z2, O2);
    Line(ThickPen(Magenta), Z1, OPlan);
    Path(ThinPen(DarkGreen), {Z2, O1, Z1});
    Dots(ThinPen(Red), NoBrush, {OPlan, O2, O1}, 3);
    Labels(18, Italic, {LabelNear(OPlan, -10, 3, "O'")});
}

void Step16() {
    Line(ThickPen(White), Z2, O2);
    Line(ThickPen(White), Z1, OPlan);
    Path(ThickPen(White), {Z2, O1, Z1});
    Dots(ThinPen(Red), NoBrush, {OPlan, O2, O1}, 3);
}

void Step17() {
    OFront = {OPlan.x, Axis - Distance(O1, Z1)};
    Line(ThinPen(Green), OPlan, {OPlan.x, Axis});
    Line(ThinPen(Green), OPlan, Z1);
    Line(ThickPen(Magenta), OFront, {OPlan.x, Axis});
    Line(ThickPen(Magenta), O1, Z1);
    Dots(ThinPen(Red), NoBrush, {OFront, OPlan, O1}, 3);
    Labels(18, Italic, {LabelNear(OFront, -10, -20, "O''")});
}

void Step18() {
    Line(ThickPen(White), OFront, {OPlan.x, Axis});
    Line(ThickPen(White), O1, Z1);
    Line(ThickPen(White), OPlan, {OPlan.x, Axis});
    Line(ThickPen(White), OPlan, Z1);
    Line(ThinPen(White), C1, c1);
    Line(ThinPen(White), C2, c2);
    Line(ThinPen(White), D1, d1);
    Line(ThinPen(White), D2, d2);
    Dots(ThinPen(Red), NoBrush, {OFront, OPlan, O1}, 3);
}

void Step19() {
    const Pt u1 = LineCircleCrossing(OPlan, Sphere + 1 * ScaleY, E1, -1 / Kh, false);
    const Pt u2 = LineCircleCrossing(OPlan, Sphere + 1 * ScaleY, E1, -1 / Kh, true);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(OPlan.x, OPlan.y, Sphere + 2 * ScaleY, Slope(OPlan, u2), Slope(OPlan, u1), FirstToFirst);
    EllipseOutline({OFront.x, OFront.y}, Sphere + 2 * ScaleY);
}

void Step20() {
    Select(ThinPen(Red));
    for (int i = 1; i <= 4; ++i) {
        DrawLine(OPlan.x, OPlan.y, H[i].x, H[i].y);
        DrawLine(OFront.x, OFront.y, F[i].x, F[i].y);
    }
    Dots(ThinPen(Red), NoBrush, {OFront, OPlan}, 3);
    MarksOf(ThinPen(DarkBlue), F);
    MarksOf(ThinPen(DarkBlue), H);
    Text6_3Page3();
}

void Step21() {
    ClearScreen();
    Select(ColorBrush(DarkBlue));
    MarksOf(ThinPen(DarkBlue), F);
    MarksOf(ThinPen(DarkBlue), H);
    Select(ColorBrush(Red));
    LevelAxis(Axis, 250 * ScaleX);
    Dots(ThinPen(Red), NoBrush, {OPlan, OFront}, 3);
    LabelsOfPoints1To4();
    FinalLabels();
    Text6_3Page1();
    Text6_3Page2();
    Text6_3Page3();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21,
};
// clang-format on
static_assert(StepCount == std::size(Steps));

}  // namespace

void Illustration6_3() {
    // Every step starts on the white brush.
    if (StepIndex != StepCount) Select(ColorBrush(White));
    RunStep(Steps);
}
