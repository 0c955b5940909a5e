// 14.49: through A the line k parallel to the frontally projecting plane
// Sigma and inclined to Pi1 at the angle alpha, by the right triangle: A''B''
// parallel to Sigma'' with B'' chosen freely, the triangle on the leg
// Delta z with the angle 90 - alpha at B'' gives |A'B'| = R, and B' is the
// notch of radius R on the link line of B.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Alpha;          // α, the angle of k to Π1, in degrees
double NotchRadius;    // the radius of the arc that marks B on the right triangle
double R;              // R = |A'B'|, from the right triangle
double FrontSlope0To1;
double TriangleSlope;  // the hypotenuse at α
double Unit;           // design units per unit of the construction

constexpr int StepCount = 8;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "Способом  прямоугольного  тре-"}}},
    {450, 30, BlackText, {{RunFont::Body, "угольника  через  точку  "}, {RunFont::Italic, "A", GivenBlue},
                          {RunFont::Body, "  провести"}}},
    {450, 50, BlackText, {{RunFont::Body, "прямую  "}, {RunFont::Italic, "k", GivenBlue}, {RunFont::Body, ",  параллельную  плоскости  "},
                          {RunFont::Symbol, "S", GivenBlue}, {RunFont::Body, ","}}},
    {450, 70, BlackText, {{RunFont::Body, "наклонённую  к  "}, {RunFont::Symbol, "P", GivenBlue}, {RunFont::Index, "1", GivenBlue}, {RunFont::Body, "  под  углом  "},
                          {RunFont::Symbol, "a =", GivenBlue}, {RunFont::Body, " 30", GivenBlue}, {RunFont::Degree, nullptr, GivenBlue},
                          {RunFont::Body, ".", GivenBlue}}},
};

const RunLine Page2[] = {
    {450, 100, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "A''B'' ||"}, {RunFont::Symbol, " S"},
                           {RunFont::Italic, "'' ,  B''"}, {RunFont::Body, "  -  произвольно;"}}},
    {450, 125, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "D"}, {RunFont::Italic, "z ,"}, {RunFont::Body, "  90"}, {RunFont::Degree}, {RunFont::Symbol, " - a"},
                           {RunFont::Italic, "  =>  "}, {RunFont::Symbol, "D"}, {RunFont::Italic, "B''B"}, {RunFont::Index, "0"}, {RunFont::Italic, " A"}, {RunFont::Index, "0"}}},
    {570, 147, BlackText, {{RunFont::Italic, "| B"}, {RunFont::Index, "0"}, {RunFont::Italic, " A"},
                           {RunFont::Index, "0"}, {RunFont::Italic, "  |  = | A'B' |  =  R"}}},
    {450, 170, BlackText, {{RunFont::Body, "3)  точку  "}, {RunFont::Italic, "B'"},
                           {RunFont::Body, "  находим  засечкой  радиуса"}}},
    {472, 190, BlackText, {{RunFont::Italic, "R"}, {RunFont::Body, "  на  линии  связи  точки  "},
                           {RunFont::Italic, "B"}, {RunFont::Body, ";"}}},
    {480, 220, BlackText, {{RunFont::Body, "-  всего два варианта прямой  "}, {RunFont::Italic, "k  =  AB"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 97), .flow = Page1};
MORLIN_PAGE("14.49", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.49", Page2Text);

// The arc of the circle about design point c, radius r, from the radial
// through the design point a counter-clockwise to the one through b.

void Step0() {
    SetCaption("    14.49  Построить  прямую,  параллельную  плоскости");
    OriginX = 30;
    OriginY = 230;
    Unit = 2.7;
    const double u = Unit;
    F.Set(0, OriginX, OriginY);
    F.Set(1, OriginX + 70 * u, OriginY - 70 * u);
    F.Set(2, OriginX + 20 * u, OriginY + 10 * u);
    ty[2] = OriginY + 105 * u;
    F.Line(ThickPen(4), 0, 1);
    Line(EmeraldPen, F.At(2), H.At(2));
    Dots(ThinPen(4), NoBrush, {F.At(2), H.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    F.Labels(20, 1, 0, {{1, -59, 20, "S"}});
    F.Labels(20, 0, 3, {{1, -48, 20, "''"}, {2, -10, -25, "A''"}});
    H.Labels(20, 0, 3, {{2, -4, 5, "A'"}});
    Text14_49Page1();
}

void Step1() {
    FrontSlope0To1 = F.Slope(0, 1);
    tx[3] = tx[1] - 5 * Unit;
    tz[3] = tz[2] + (tx[3] - tx[2]) * FrontSlope0To1;
    F.Line(ThickPen(4), 2, 3);
    Line(EmeraldPen, F.At(3), Dev(tx[3], tz[3] + 200));
    Dots(ThinPen(4), NoBrush, {F.At(2), F.At(3)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{3, -10, -25, "B''"}});
    Text14_49Page2();
}

// B0, the foot of the link line of B at the height of A'', and A0.
Pt B0() { return {tx[3], tz[2]}; }
Pt A0() { return {tx[4], tz[2]}; }

void Step2() {
    // The angle of the statement; the triangle at B'' has 90 - alpha.
    Alpha = 30;
    TriangleSlope = std::tan(Radians(Alpha));
    tx[4] = tx[3] + (tz[2] - tz[3]) / TriangleSlope;
    Line(ThinPen(0), F.At(2), Dev(B0()));
    Dots(ThinPen(4), NoBrush, {F.At(2)}, FloatScaled{3});
    F.Labels(20, 1, 0, {{3, -30, 70, "D"}});
    F.Labels(20, 0, 3, {{3, -15, 70, "z"}});
}

void Step3() {
    NotchRadius = 40;
    F.Set(5, IntersectLineCircle(tx[3], tz[3], NotchRadius, tx[3], tz[3], TriangleSlope).b);
    F.Set(6, tx[3] + 40 * std::cos(Pi / 3), tz[3] + 40 * std::sin(Pi / 3));
    Line(ThickPen(6), F.At(3), Dev(A0()));
    Select(ThinPen(0));
    Line(F.At(2), Dev(A0()));
    DrawArc(CurveBox::AboutDevice(Dev(F.Stored(3)), Sx(NotchRadius), Sy(NotchRadius)), Dev({tx[3], tz[3] + NotchRadius}), Dev(F.Stored(5)));
    const Pt p = F.At(6);
    Path({p, {p.x + Sx(20), p.y - Sy(50)}, {p.x + Sx(80), p.y - Sy(50)}});
    Dot(p.x + Sx(45), p.y - Sy(69), 3);
    Dots(ThinPen(4), NoBrush, {F.At(2), F.At(3)}, FloatScaled{3});
    F.Labels(22, 1, 0, {{6, 50, -73, "- a"}});
    F.Labels(20, 0, 0, {{6, 25, -71, "90"}});
}

void Step4() {
    Line(ThinPen(9), Dev(B0()), Dev(A0()));
    Dots(ThinPen(4), NoBrush, {Dev(A0()), Dev(B0())}, FloatScaled{3});
    const Pt b = Dev(B0()), a = Dev(A0());
    Labels(20, 0, 3, {{b.x, b.y, 10, 3, "B"}, {a.x, a.y, -5, 3, "A"}, {b.x, b.y, 98, 3, "R"}});
    Labels(15, 0, 0, {{b.x, b.y, 20, 13, "0"}, {a.x, a.y, 5, 13, "0"}});
}

void Step5() {
    R = tx[4] - tx[3];
    const double dx = tx[2] - tx[3];
    ty[3] = ty[2] - ClampedRoot(R * R - dx * dx);
    const double r = R;
    H.Set(7, tx[2] + r * std::cos(Pi / 18), ty[2] + r * std::sin(Pi / 18));
    H.Set(8, tx[2] + r * std::cos(4 * Pi / 9), ty[2] - r * std::sin(4 * Pi / 9));
    H.Line(ThickPen(4), 2, 3);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(H.Stored(2)), Sx(r), Sy(r)), Dev(H.Stored(7)), Dev(H.Stored(8)));
    Line(EmeraldPen, Dev(tx[3], tz[3] + 170), Dev(tx[3], ty[3] + 30));
    Dots(ThinPen(4), NoBrush, {H.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{2, r + 5, -45, "R"}});
}

void Step6() {
    Dots(ThinPen(4), NoBrush, {H.At(3)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{3, 11, -12, "B'"}});
}

void Step7() {
    for (auto* v : {&tx, &ty, &tz}) {
        (*v)[10] = 1.1 * (*v)[2] - 0.1 * (*v)[3];
        (*v)[11] = 1.1 * (*v)[3] - 0.1 * (*v)[2];
    }
    Select(ThickPen(4));
    H.Line(10, 11);
    F.Line(10, 11);
    Dots(ThinPen(4), NoBrush, {H.At(3), F.At(3), H.At(2), F.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{3, -60, 53, "k'"}});
    F.Labels(20, 0, 3, {{3, -83, 50, "k''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& TrueLength14_49 = R;

void Text14_49Page1() { PrintPage(Page1Text); }
void Text14_49Page2() { PrintPage(Page2Text); }

void Illustration14_49() { RunStep(Steps); }
