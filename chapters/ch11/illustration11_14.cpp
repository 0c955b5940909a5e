// Illustration 11.14: the geodesic line between two points on the front
// half of an oblique circular cylinder.  The front half of the lateral
// surface is developed by rolling, the right contour generator staying in
// place; the straight segment AB on the development is cut with the
// developed generators and the cut points are rolled back onto the
// generators of both views.  Steps 4 to 6 run once a division; the last
// step repeats the construction with sixteen divisions.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

double OY, R, X8, Y8, X1, Y1, Top, XL, XR, K, Theta, S;
Pt Bf, Af, Bt, At, Ax1, Ax2, Bd;
Pt P[17], Dv[17], Cp[17], Fp[17];
int I, N;

Pt FootOnAxis(int i) { return {P[i].x, OY}; }

void GeodesicViews() {
    Select(ThickPen(DarkBlue));
    Path({{XL, OY}, {XL + X8, Top}, {XR + X8, Top}, {XR, OY}, {XL, OY}});
    EllipseOutline({X1, Y1}, R);
    EllipseOutline({X1 + X8, Y1}, R);
    DrawLine(X1, Y1 - R, X1 + X8, Y1 - R);
    DrawLine(X1, Y1 + R, X1 + X8, Y1 + R);
    Select(AxisPen);
    DrawLine(XR + Sx(20), Y1, XL + X8 - Sx(20), Y1);
    DrawLine(X1, Y1 - R - Sy(10), X1, Y1 + R + Sy(10));
    DrawLine(X1 + X8, Y1 - R - Sy(10), X1 + X8, Y1 + R + Sy(10));
    Line(Ax1, Ax2);
}
void RedDotsOfAB() { Dots(ThinPen(Red), ColorBrush(Red), {Bf, Af, Bt, At}); }

void Divide(int n) {
    N = n;
    Theta = Pi / n;
    S = Theta * R;
    for (int i = 0; i <= n; ++i) P[i] = {X1 + R * std::cos(i * Theta), Y1 + R * std::sin(i * Theta)};
    Dv[0] = {XR, OY};
    for (int i = 1; i <= n; ++i) {
        Dv[i] = Dv[i - 1];
        const Crossings rolled = IntersectLineCircle({Dv[i - 1].x, Dv[i - 1].y}, S, {P[i].x, OY}, -1 / K);
        if (rolled.count > 0) Dv[i] = rolled.b;
    }
}
void Geodesic(int n) {
    Bd = {Dv[n].x + 0.5 * X8, Dv[n].y + 0.5 * Y8};
    const double m = (Bd.y - Af.y) / (Bd.x - Af.x);
    const int last = n == 16 ? n : n - 1;
    for (int j = 1; j <= last; ++j) {
        Cp[j] = Meet(Af, m, Dv[j], K);
        Fp[j] = Meet(FootOnAxis(j), K, Cp[j], -1 / K);
    }
}
Pt PlanPointOf(int j) { return {Fp[j].x, P[j].y}; }
void DrawGeodesic(int n) {
    const int last = n == 16 ? n : n - 1;
    // The geodesic's points in the front view and in the plan, whole pixels;
    // the plan's second half lies behind the cylinder.
    std::vector<POINT> front = {PixelPoint(Af)};
    for (int j = 1; j <= last; ++j) front.push_back(PixelPoint(Fp[j]));
    front.push_back(PixelPoint(Bf));
    std::vector<POINT> plan = {PixelPoint(At)};
    for (int j = 1; j <= last; ++j) plan.push_back(PixelPoint(PlanPointOf(j)));
    plan.push_back(PixelPoint(Bt));
    const int visible = n / 2 + 1;
    Select(ThickPen(DarkBlue));
    DrawPointPath(front);
    DrawPointPath(plan.data(), visible);
    Select(DashedPen(Blue));
    DrawPointPath(plan.data() + n / 2, static_cast<int>(plan.size()) - n / 2);
}

void RedrawRotation() {
    ClearScreen();
    GeodesicViews();
    for (int j = 0; j <= I; ++j) {
        Select(ThickPen(Teal));
        Line(Dv[j], {Dv[j].x + X8, Dv[j].y + Y8});
        Line(P[j], {P[j].x + X8, P[j].y});
        Line(FootOnAxis(j), {P[j].x + X8, Top});
    }
    Select(ThickPen(DarkBlue));
    for (int j = 1; j <= I; ++j) Line(Dv[j - 1], Dv[j]);
    RedDotsOfAB();
    for (int j = 0; j <= 8; ++j) Dots(ThinPen(Red), ColorBrush(White), {P[j]}, 2);
    for (int j = 0; j <= I; ++j) {
        Dots(ThinPen(Red), ColorBrush(White), {Dv[j], FootOnAxis(j)}, 2);
    }
    SelectTextColour(BlackText);
    Labels(FloatScaled{18}, Italic,
           {{Bf.x, Bf.y, -29, -8, "B''"}, {At.x, At.y, -2, -20, "A'"}, {Bt.x, Bt.y, 4, -20, "B'"}});
    if (I < 8) Labels(FloatScaled{18}, Italic, {{Af.x, Af.y, 2, -20, "A''"}});
    else Labels(FloatScaled{18}, Italic, {{Af.x, Af.y, 8, -10, "A''= A"}});
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    11.14  Геодезическая  линия  на  поверхности");
    OY = Sy(350);
    R = 82 * ScaleY;
    X8 = Sx(-190);
    Y8 = Sy(-200);
    X1 = Sx(295);
    Y1 = OY + R + Sy(25);
    Top = OY + Y8;
    XL = X1 - R;
    XR = X1 + R;
    Bf = {XL + 0.5 * X8, OY + 0.5 * Y8};
    Af = {XR + 0.1 * X8, OY + 0.1 * Y8};
    Bt = {Bf.x, Y1};
    At = {Af.x, Y1};
    K = (Top - OY) / X8;
    Ax1 = {X1 + 1.05 * X8, OY + 1.05 * Y8};
    Ax2 = {X1 - 0.05 * X8, OY - 0.05 * Y8};
    GeodesicViews();
    Dots(ThinPen(Red), ColorBrush(Red), {Bf, Af}, 3);
    SelectTextColour(BlackText);
    Labels(FloatScaled{18}, Italic, {{Af.x, Af.y, 2, -20, "A''"}, {Bf.x, Bf.y, -28, -8, "B''"}});
    Text11_14Page1();
}

void Step1() {
    Select(EmeraldPen);
    Line(Bf, Bt);
    Line(Af, {At.x, Y1 - Sy(20)});
    RedDotsOfAB();
    SelectTextColour(BlackText);
    Labels(FloatScaled{18}, Italic, {{At.x, At.y, -2, -20, "A'"}, {Bt.x, Bt.y, 4, -20, "B'"}});
}

// The ends A and B of the geodesic marked and named in both views.
void NamedEnds() {
    RedDotsOfAB();
    SelectTextColour(BlackText);
    Labels(FloatScaled{18}, Italic,
           {{Af.x, Af.y, 2, -20, "A''"},
            {Bf.x, Bf.y, -29, -8, "B''"},
            {At.x, At.y, -2, -20, "A'"},
            {Bt.x, Bt.y, 4, -20, "B'"}});
}

void Step2() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(XR + Sx(10)), ScreenHeight);
    GeodesicViews();
    NamedEnds();
    Text11_14Page2();
}

void Step3() {
    Divide(8);
    for (int i = 0; i <= 8; ++i) Dots(ThinPen(Red), ColorBrush(White), {P[i]}, 3);
    I = 1;
}

void Step4() {
    Select(EmeraldPen);
    Line(P[I], FootOnAxis(I));
    Select(ThickPen(Teal));
    Line(P[I], {P[I].x + X8, P[I].y});
    Line(FootOnAxis(I), {P[I].x + X8, Top});
    Dots(ThinPen(Red), ColorBrush(White), {P[I]}, 3);
    Dots(ThinPen(Red), ColorBrush(White), {FootOnAxis(I)}, 2);
}

void Step5() {
    Select(ThinPen(DarkGreen));
    Line(FootOnAxis(I), Dv[I]);
    EllipseOutline({Dv[I - 1].x, Dv[I - 1].y}, S);
    Select(ThickPen(Teal));
    Line(Dv[I], {Dv[I].x + X8, Dv[I].y + Y8});
    Select(ThickPen(DarkBlue));
    Line(Dv[I - 1], Dv[I]);
    Dots(ThinPen(Red), ColorBrush(White), {Dv[I - 1], Dv[I], FootOnAxis(I)}, 2);
}

void Step6() {
    RedrawRotation();
    Text11_14Page1();
    Text11_14Page2();
    if (I < 8) {
        ++I;
        GoToStep(4);
    }
}

void Step7() {
    Geodesic(8);
    Select(ThinPen(DarkGreen));
    Line(Bf, Bd);
    Dots(ThinPen(Red), ColorBrush(Red), {Bd}, 3);
    SelectTextColour(BlackText);
    Labels(FloatScaled{18}, Italic, {{Bd.x, Bd.y, 12, -12, "B"}});
}

void Step8() {
    Select(ThickPen(Red));
    Line(Af, Bd);
}

void Step9() {
    for (int j = 1; j <= 7; ++j) Dots(ThinPen(Red), ColorBrush(White), {Cp[j]}, 3);
}

void Step10() {
    for (int j = 1; j <= 7; ++j) {
        Select(ThinPen(DarkGreen));
        Line(Fp[j], Cp[j]);
        Dots(ThinPen(Red), ColorBrush(White), {Cp[j], Fp[j]}, 3);
    }
}

void Step11() {
    for (int j = 1; j <= 7; ++j) {
        Select(ThinPen(DarkGreen));
        Line(PlanPointOf(j), Fp[j]);
        Dots(ThinPen(Red), ColorBrush(White), {PlanPointOf(j), Fp[j]}, 3);
    }
}

void Step12() { DrawGeodesic(8); }

void Step13() {
    Divide(16);
    Geodesic(16);
    ClearScreen();
    GeodesicViews();
    DrawGeodesic(16);
    NamedEnds();
    Text11_14Page1();
    Text11_14Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
};

}  // namespace

void Illustration11_14() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{440, 320, "Задача:"}};
const TextLine Page1Lines[] = {
    {505, 320, "Построить проекции геодезической"},
    {445, 340, "линии на передней половине поверхности"},
    {445, 360, "цилиндра между точками A и B."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("11.14", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {451, 390, "Выполним развёртку требуемой половины"},
    {440, 410, "поверхности способом раскатки."},
    {452, 430, "Отметим на развёртке точки A и B и"},
    {440, 450, "соединим их отрезком прямой."},
    {451, 470, "Перенесённый на плоскости проекций,"},
    {440, 490, "он даёт линию на цилиндре, кратчайшим"},
    {440, 510, "путём соединяющую эти точки."},
};
// clang-format on
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {440, 385, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.14", Page2);

}  // namespace

void Text11_14Page1() { PrintPage(Page1); }

void Text11_14Page2() { PrintPage(Page2); }
