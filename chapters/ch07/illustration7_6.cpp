// Illustration 7.6: completing the projections of a curve on a sphere.  The
// frontal projection 1''2''3''4'' stands for a closed curve of three circular
// arcs (in a profile plane, on a parallel and in a frontal-projecting plane);
// its horizontal and profile projections are built point by point with
// parallels, sections and connection lines, hidden parts dashed.  Design
// coordinates throughout, scaled at every drawing call (Dev, Sx, Sy).
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


// The device slope of the line from `from` to p.
double DevSlope(Pt from, Pt p) { return ((p.y - from.y) * ScaleY) / ((p.x - from.x) * ScaleX); }
// The whole ellipse or circle about c of design semi-axes a and b.

constexpr double R = 125;
const Pt CF = {170, 142}, CH = {170, 422}, CP = {460, 142};
// The points: frontal (F), horizontal (H, twin Hb behind the plane of
// symmetry), profile (P, twin Pb).
Pt F1, F2, F3, F4, F5, H1, H2, H2b, H3, H3b, H4, H5, H5b, P1, P2, P2b, P3, P3b, P4, P5, P5b;
Pt E, OF, OH, OP;
double R2, K, A1, Rho, R1, B3;

struct Labelled {
    const Pt* p;
    double dx, dy;
    const char* text;
    double subDx, subDy;  // the subscript "1" of a twin, or NAN
};

void PointNumberLabels(std::initializer_list<Labelled> labels) {
    LabelFont(16, Times, Regular);
    for (const Labelled& l : labels) Label(Sx(l.p->x), Sy(l.p->y), l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(13, Times, Regular);
    for (const Labelled& l : labels)
        if (!std::isnan(l.subDx)) Label(Sx(l.p->x), Sy(l.p->y), l.subDx, l.subDy, "1");
    ReleaseFont();
}

const Labelled LF1 = {&F1, -5, -22, "1''", NAN, 0}, LF2 = {&F2, -19, -19, "2''", NAN, 0},
               LF3 = {&F3, -15, -17, "3''", NAN, 0}, LF4 = {&F4, -22, -5, "4''", NAN, 0},
               LF5 = {&F5, -14, -17, "5''", NAN, 0};
const Labelled LH2b = {&H2b, 7, -8, "2'", 15, 0}, LH2 = {&H2, 7, -8, "2'", NAN, 0}, LH3b = {&H3b, -5, 4, "3'", 2, 12},
               LH3 = {&H3, -5, -19, "3'", NAN, 0}, LH1 = {&H1, 6, 3, "1'", NAN, 0}, LH4 = {&H4, 6, 3, "4'", NAN, 0},
               LH5b = {&H5b, -18, -17, "5'", -11, -10}, LH5 = {&H5, -8, 4, "5'", NAN, 0};
const Labelled LOF = {&OF, -16, -15, "O''", NAN, 0}, LOH = {&OH, -5, 3, "O'", NAN, 0};
const Labelled LP1 = {&P1, 5, 3, "1'''", NAN, 0}, LP2b = {&P2b, 8, -5, "2'''", 17, 3},
               LP2 = {&P2, -23, -3, "2'''", NAN, 0}, LP3b = {&P3b, -37, -40, "3'''", -28, -33},
               LP3 = {&P3, 25, -37, "3'''", NAN, 0}, LOP = {&OP, 6, -8, "O'''", NAN, 0},
               LP4 = {&P4, 6, 2, "4'''", NAN, 0}, LP5b = {&P5b, 5, -22, "5'''", 12, -15},
               LP5 = {&P5, -20, -16, "5'''", NAN, 0};

void ViewCentreLines() {
    Select(DashDotPen(Black));
    for (Pt centre : {CF, CP, CH}) {
        Line(Dev(centre.x - R - 10, centre.y), Dev(centre.x + R + 15, centre.y));
        Line(Dev(centre.x, centre.y - R - 10), Dev(centre.x, centre.y + R + 10));
    }
}

void GivenProjection() {
    Select(ThickPen(DarkBlue));
    Path({Dev(F1), Dev(F2), Dev(F3), Dev(F4)});
    for (Pt centre : {CF, CP, CH}) EllipseOutline(Dev(centre), Sx(R), Sy(R));
}

void PointLeaders() {
    Select(ThinPen(Black));
    Path({Dev(P3b), Dev(P3b.x - 20, P3b.y - 20), Dev(P3b.x - 40, P3b.y - 20)});
    Path({Dev(P3), Dev(P3.x + 20, P3.y - 20), Dev(P3.x + 40, P3.y - 20)});
}

// The horizontal ellipse of circle 3-4: its visible arcs and, dashed, the
// part below the equator.
void HorizontalEllipse(Pen visible, Pen hidden) {
    const double k3 = DevSlope(OH, H3b), k5 = DevSlope(OH, H5b);
    Select(visible);
    DrawEllipseArcBetweenSlopes(Sx(OH.x), Sy(OH.y), Sx(A1), Sy(Rho), k3, k5, FirstToFirst);
    DrawEllipseArcBetweenSlopes(Sx(OH.x), Sy(OH.y), Sx(A1), Sy(Rho), -k5, -k3, SecondToSecond);
    Select(hidden);
    DrawEllipseArcBetweenSlopes(Sx(OH.x), Sy(OH.y), Sx(A1), Sy(Rho), k5, -k5, FirstToSecond);
}

void ProfileEllipse() {
    const double k8 = DevSlope(OP, P3b);
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(Sx(OP.x), Sy(OP.y), Sx(Rho), Sy(B3), k8, -k8, FirstToFirst);
}

const TextLine Page1Lines[] = {
    {375, 300, "Построим проекции кривой,  расположенной на по-"},
    {360, 320, "верхности  сферы."},
};
const TextLine Page2Lines[] = {
    {370, 350, "Данная кривая составлена из дуг окружностей, кото-"},
    {355, 370, "рые проецируются в отрезки прямых или в эллипсы."},
    {371, 390, "Центры эллипсов и их полуоси можно найти"},
    {355, 410, "по фронтальной проекции кривой, заданной на"},
    {355, 430, "рисунке."},
};

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .rule = {360, 345, ThinPen(DarkBlue)}};
MORLIN_PAGE("7.6", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.6", Page2);

}  // namespace

void Text7_6Page1() { PrintPage(Page1); }
void Text7_6Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("    7.6   Достроить  проекции  кривой  на  сфере");
    F1 = {170 + 0.5 * R, 142 - std::sqrt(R * R - 0.25 * R * R)};
    F2 = {232.5, 142 - 0.6 * R};
    F3 = {170 - 0.35 * R, F2.y};
    F4 = {170 - std::sqrt(R * R - 0.55 * 0.55 * R * R), 142 + 0.55 * R};
    GivenProjection();
    Select(ThinPen(DarkBlue));
    for (Pt p : {F1, F2, F3, F4}) Dot(Dev(p), FloatScaled{3});
    ViewCentreLines();
    SelectTextColour(BlackText);
    PointNumberLabels({LF1, LF2, LF3, LF4});
    Text7_6Page1();
}

void Step1() {
    R2 = std::sqrt(R * R - (142 - 67.0) * (142 - 67.0));
    Select(LinkPen);
    Line(Dev(270, 67), Dev(270, 422));
    Select(ThickPen(Red));
    Line(Dev(F2), Dev(270, 67));
    Line(Dev(F3), Dev(70, 67));
    EllipseOutline(Dev(CH), Sx(R2), Sy(R2));
    Select(ThinPen(DarkBlue));
    Dot(Dev(F2), FloatScaled{3});
    Dot(Dev(F3), FloatScaled{3});
    Text7_6Page2();
}

void Step2() {
    const double d2 = std::sqrt(R2 * R2 - (170 - 232.5) * (170 - 232.5));
    const double d3 = std::sqrt(R2 * R2 - (170 - 126.25) * (170 - 126.25));
    H2b = {232.5, 422 - d2};
    H2 = {232.5, 422 + d2};
    H3b = {126.25, 422 - d3};
    H3 = {126.25, 422 + d3};
    H1 = {232.5, 422};
    Select(ThickPen(White));
    EllipseOutline(Dev(CH), Sx(R2), Sy(R2));
    Select(ThinPen(White));
    Line(Dev(270, 67), Dev(270, 422));
    Select(LinkPen);
    Line(Dev(F2), Dev(H2b));
    Line(Dev(F3), Dev(H3b));
    Select(ThickPen(Red));
    Line(Dev(H2b), Dev(H2));
    DrawArc(CurveBox::AboutDevice(Dev(CH), Sx(R2), Sy(R2)), Dev(H3), Dev(H2));
    DrawArc(CurveBox::AboutDevice(Dev(CH), Sx(R2), Sy(R2)), Dev(H2b), Dev(H3b));
    Select(ThinPen(Red));
    for (Pt p : {H2b, H2, H3b, H3, H1}) Dot(Dev(p), FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Dot(Dev(F3), FloatScaled{3});
    Dot(Dev(F2), FloatScaled{3});
    PointNumberLabels({LH2b, LH2, LH3b, LH3, LH1});
}

void Step3() {
    Select(ThickPen(White));
    Line(Dev(F2), Dev(270, 67));
    Line(Dev(F3), Dev(70, 67));
    Select(ThinPen(DarkBlue));
    Dot(Dev(F2), FloatScaled{3});
    Dot(Dev(F3), FloatScaled{3});
}

void Step4() {
    K = (F3.y - F4.y) / (F3.x - F4.x);
    F5 = {F4.x + (142 - F4.y) / K, 142};
    const double d5 = std::sqrt(R * R - (170 - F5.x) * (170 - F5.x));
    H5b = {F5.x, 422 - d5};
    H5 = {F5.x, 422 + d5};
    H4 = {F4.x, 422};
    Select(LinkPen);
    Line(Dev(F4), Dev(H4));
    Line(Dev(F5), Dev(H5b));
    Select(ThinPen(DarkBlue));
    Dot(Dev(F4), FloatScaled{3});
    Dot(Dev(F5), FloatScaled{3});
    Select(ThinPen(Red));
    for (Pt p : {H4, H5b, H5}) Dot(Dev(p), FloatScaled{3});
    PointNumberLabels({LH4, LF5, LH5b, LH5});
}

void Step5() {
    const Crossings eCrossings = IntersectLineCircle(CF, R, F4, K);
    E = {eCrossings.b.x, eCrossings.b.y};
    OF = {(F4.x + E.x) / 2, (F4.y + E.y) / 2};
    OH = {OF.x, 422};
    Select(ThickPen(Red));
    Line(Dev(F3), Dev(E));
    Select(LinkPen);
    Line(Dev(OF), Dev(OH));
    Select(ThinPen(DarkBlue));
    Dot(Dev(F5), FloatScaled{3});
    Dot(Dev(F3), FloatScaled{3});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(OF), FloatScaled{3});
    Dot(Dev(OH), FloatScaled{3});
    PointNumberLabels({LOF, LOH});
}

void Step6() {
    A1 = OF.x - F4.x;
    Rho = std::hypot(F4.x - OF.x, F4.y - OF.y);
    HorizontalEllipse(ThickPen(Red), DashedPen(Red));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (Pt p : {H5b, H5, H3b, H3, H4}) Dot(Dev(p), FloatScaled{3});
}

void Step7() {
    R1 = 142 - F1.y;
    const double d = std::sqrt(R1 * R1 - (67 - 142.0) * (67 - 142.0));
    P2b = {460 - d, 67};
    P2 = {460 + d, 67};
    P1 = {460, F1.y};
    Select(LinkPen);
    Line(Dev(F2), Dev(P2b));
    Line(Dev(F1), Dev(P1));
    Select(DashedPen(Blue));
    DrawArc(CurveBox::AboutDevice(Dev(CP), Sx(R1), Sy(R1)), Dev(P2), Dev(P2b));
    Select(ThinPen(Red));
    for (Pt p : {P1, P2b, P2}) Dot(Dev(p), FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Dot(Dev(F1), FloatScaled{3});
    Dot(Dev(F2), FloatScaled{3});
    PointNumberLabels({LP1, LP2b, LP2});
}

void Step8() {
    Select(ThinPen(White));
    Line(Dev(F2), Dev(P2b));
    Line(Dev(F1), Dev(P1));
    P3b = {460 - (422 - H3b.y), 67};
    P3 = {460 + (422 - H3b.y), 67};
    Select(DashedPen(Blue));
    Line(Dev(P2b), Dev(360, 67));
    Line(Dev(P2), Dev(560, 67));
    Select(ThickPen(DarkBlue));
    Line(Dev(360, 67), Dev(P3b));
    Line(Dev(560, 67), Dev(P3));
    PointLeaders();
    Select(ThinPen(Red));
    for (Pt p : {P3b, P3, P2b, P2}) Dot(Dev(p), FloatScaled{3});
    PointNumberLabels({LP3b, LP3});
}

void Step9() {
    OP = {460, OF.y};
    P4 = {460, F4.y};
    Select(LinkPen);
    Line(Dev(OF), Dev(OP));
    Line(Dev(F4), Dev(P4));
    Select(ThinPen(DarkBlue));
    Dot(Dev(F4), FloatScaled{3});
    Select(ThinPen(Red));
    Dot(Dev(P4), FloatScaled{3});
    Select(ColorBrush(Red));
    Dot(Dev(OF), FloatScaled{3});
    Dot(Dev(OP), FloatScaled{3});
    PointNumberLabels({LOP, LP4});
}

void Step10() {
    B3 = F4.y - OF.y;
    ProfileEllipse();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (Pt p : {P3b, P3, P4}) Dot(Dev(p), FloatScaled{3});
}

void Step11() {
    P5b = {460 - (422 - H5b.y), 142};
    P5 = {460 + (422 - H5b.y), 142};
    ClearScreen();
    ViewCentreLines();
    GivenProjection();
    DrawArc(CurveBox::AboutDevice(Dev(CH), Sx(R2), Sy(R2)), Dev(H3), Dev(H2));
    DrawArc(CurveBox::AboutDevice(Dev(CH), Sx(R2), Sy(R2)), Dev(H2b), Dev(H3b));
    Line(Dev(H2b), Dev(H2));
    Line(Dev(360, 67), Dev(P3b));
    Line(Dev(560, 67), Dev(P3));
    ProfileEllipse();
    HorizontalEllipse(ThickPen(DarkBlue), DashedPen(Blue));
    DrawArc(CurveBox::AboutDevice(Dev(CP), Sx(R1), Sy(R1)), Dev(P2), Dev(P2b));
    Select(DottedPen(Blue));
    Line(Dev(P2b), Dev(360, 67));
    Line(Dev(P2), Dev(560, 67));
    PointLeaders();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (Pt p : {F1, F2, F3, F4, F5, H2b, H2, H3b, H3, H4, H5b, H5, H1, P1, P2b, P2, P3b, P3, P4, P5b, P5})
        Dot(Dev(p), FloatScaled{3});
    PointNumberLabels({LF1,  LF2, LF3, LF4,  LF5, LH2b, LH2, LH3b, LH3,  LH1, LH4,
                       LH5b, LH5, LP1, LP2b, LP2, LP3b, LP3, LP4,  LP5b, LP5});
    Text7_6Page1();
    Text7_6Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration7_6() { RunStep(Steps); }
