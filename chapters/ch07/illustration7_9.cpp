// Illustration 7.9: ovals and ovoids from circular arcs that join smoothly.
// Four figures, each on a cleared screen: an oval on an axis divided into
// four parts, an oval given by r, d and R, an oval on two axes beside the
// ellipse with the same axes, and an ovoid.  The construction is kept in
// design units and drawn through its Drawing, one scale in both directions,
// so that every circle is true on the screen.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

constexpr Brush OvoidBrush = LavenderGreyBrush;

// The figure's named points in design units, in the plane of the drawing.
namespace Oval {
enum : int {
    A,
    B,
    O,
    O1,
    O2,
    C1,
    C2,
    P1,
    P2,
    P3,
    P4,
    LeadR,
    LeadRR,
    LeadSmall,
    LeadEllipse,
    LeadSum,
    PC,
    PD,
    E,
    P1Mirrored,
    PointCount
};
PointTable<PointCount> P;
}  // namespace Oval
const View Ovals(DesignUnits, Oval::P, Projection::Plan);
using namespace Oval;

Pt Combination(Pt p, double wp, Pt q, double wq) { return {wp * p.x + wq * q.x, wp * p.y + wq * q.y}; }
// A leader from p to p + (dx1, dy1) and on to p + (dx2, dy1).
void ArcLeader(Pt p, double dx1, double dy1, double dx2) { Ovals.Path({p, p + Pt{dx1, dy1}, p + Pt{dx2, dy1}}); }

// The state of the figure in hand, design units.
double Axis, LengthAB, R, SmallR, SlopeC1O1, SlopeC2O1, SlopeC2O2;
double HalfA, HalfB, R1, SlopeOfLargeArcEnds;

// Point 1 on the line from C1 through O1, beyond O1, and its mirror images.
void Junctions() {
    const Crossings p1Crossings = PointsAlong(Ovals.Stored(O1), SlopeC1O1, SmallR);
    Ovals.Set(P1, {p1Crossings.a.x, p1Crossings.a.y});
    Ovals.Set(P2, {2 * P[O].x - P[P1].x, P[P1].y});
    Ovals.Set(P4, {P[P1].x, 2 * Axis - P[P1].y});
    Ovals.Set(P3, {P[P2].x, P[P4].y});
}

void OvalArcs() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(O1), SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    Ovals.CircleArc(Ovals.Stored(O2), SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    Ovals.CircleArc(Ovals.Stored(C2), R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Ovals.CircleArc(Ovals.Stored(C1), R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
}

void AxisLine(double over) {
    Select(DashDotPen(Black));
    Ovals.Line(Pt{P[A].x - over, Axis}, Pt{P[B].x + over, Axis});
}

void OvoidArcs() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C1), LengthAB, -SlopeC2O2, UprightSlope, SecondToFirst);
    Ovals.CircleArc(Ovals.Stored(C2), LengthAB, -UprightSlope, SlopeC2O2, FirstToSecond);
    Ovals.CircleArc(Ovals.Stored(O2), SmallR, SlopeC2O2, -SlopeC2O2, SecondToSecond);
    Ovals.CircleArc(Ovals.Stored(O1), R1, -UprightSlope, UprightSlope, SecondToSecond);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {440, 10, "Овал – это выпуклая гладкая кривая, состав-"},
    {425, 30, "ленная  дугами  окружностей."},
    {445, 50, "Овал с одной осью симметрии называется"},
    {425, 70, "овоидом."},
};
const TextLine Page2Lines[] = {
    {445, 110, "Построим овал с большой осью  AB, разде-"},
    {445, 130, "лив  AB  на четыре равные части."},
};
const TextLine Page3Lines[] = {
    {445, 110, "Построим овал,   определив его  радиусом"},
    {425, 130, "соединяемых окружностей, расстоянием"},
    {425, 150, "между центрами и радиусом сопряжения."},
};
// clang-format off
const TextLine Page4Lines[] = {
    {445, 110, "Построим овал по двум заданным осям AB"},
    {425, 130, "и CD так, чтобы он был близок к соот-"},
    {425, 150, "ветствующему эллипсу. Соединяемые ок-"},
    {425, 170, "ружности имеют радиус  (AB − CD) / 2."},
    {425, 190, "Центры соединяющих дуг лежат немного"},
    {425, 210, "в стороне от точек C и D, а точная вели-"},
    {425, 230, "чина соединяющего радиуса определяется"},
    {425, 250, "формулой"},
};
// clang-format on
const TextLine Page4Formula[] = {
    {516, 293, "R ="},
    {580, 305, "4 (AB − 2 CD)"},
};
// The numerator, each square's exponent after its letters, five units up.
const SetFont FormulaFont = SetFont(FixedHeight(21), Times, Italic);
const SetFont PowerFont = SetFont(FixedHeight(16), Times, Regular);
// clang-format off
const SetLine Page4Numerator[] = {
    {555, 555, 280, BlackText, {{FormulaFont, 0, "AB"}, {PowerFont, 1, "2", -5}, {FormulaFont, 4, "− CD"},
                                {PowerFont, 1, "2", -5}, {FormulaFont, 4, "− 2 AB CD"}}},
};
// clang-format on
const TextLine Page5Lines[] = {
    {445, 110, "Построим овоид, определив его радиусами"},
    {425, 130, "двух соединяемых окружностей и положе-"},
    {425, 150, "нием центров соединяющих окружностей."},
};

// The pages' text colour: plum (180, 40, 120).
constexpr COLORREF PlumText = 7874740;

// The text of every page, whose height the labels of later steps take.

const PageDescription Page1 = {.height = PageBody, .colour = PlumText, .lines = Page1Lines, .setsTextFontHeight = true};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
// The radius formula in italic with its exponents.
const PageBlock Page4Formulas[] = {
    {FixedHeight(21), BlackText, Page4Formula, Times, Italic},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Formulas,
                               .setsTextFontHeight = true,
                               .setLines = Page4Numerator};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.9", Page1);
MORLIN_PAGE("7.9", Page2);
MORLIN_PAGE("7.9", Page3);
MORLIN_PAGE("7.9", Page4);
MORLIN_PAGE("7.9", Page5);

}  // namespace

void Text7_9Page1() { PrintPage(Page1); }

void Text7_9Page2() { PrintPage(Page2); }

void Text7_9Page3() { PrintPage(Page3); }

void Text7_9Page4() {
    if (!PrintPage(Page4)) return;
    Select(ThinPen(Black));
    Ovals.Line(Pt{552, 302}, Pt{720, 302});
}

void Text7_9Page5() { PrintPage(Page5); }

namespace {

// ------------------------------------------------------ figure 1

void GivenAxisAB() {
    SetCaption("    7.9   Овалы  и  овоиды");
    Axis = 350;
    LengthAB = 370;
    Ovals.Set(A, {100, Axis});
    Ovals.Set(B, {P[A].x + LengthAB, Axis});
    Ovals.Set(O1, {P[A].x + LengthAB / 4, Axis});
    Ovals.Set(O, {P[A].x + LengthAB / 2, Axis});
    Ovals.Set(O2, {P[A].x + 3 * LengthAB / 4, Axis});
    SmallR = LengthAB / 4;
    const double d = std::sqrt(LengthAB * LengthAB / 4 - LengthAB * LengthAB / 16);
    Ovals.Set(C1, {P[O].x, Axis - d});
    Ovals.Set(C2, {P[O].x, Axis + d});
    SlopeC1O1 = (Axis - P[C1].y) / (P[O1].x - P[O].x);
    SlopeC2O1 = (Axis - P[C2].y) / (P[O1].x - P[O].x);
    Select(ThickPen(DarkBlue));
    Ovals.Line(A, B);
    Ovals.Dots(ThinPen(Red), NoBrush, {A, B, O1, O2, O}, 3);
    SelectTextColour(BlackText);
    Ovals.Labels(19, Times, Italic, {{A, -17, -10, "A"}});
    Ovals.Labels(19, Times, Italic, {{B, 8, -10, "B"}});
    Ovals.Labels(19, Times, Italic, {{O, 5, 3, "O"}});
    Ovals.Labels(19, Times, Italic, {{O1, 6, 3, "O"}});
    Ovals.Labels(19, Times, Italic, {{O2, 6, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O1, 18, 13, "1"}});
    Ovals.Labels(14, Times, Regular, {{O2, 18, 13, "2"}});
    Text7_9Page1();
    Text7_9Page2();
}

void CirclesAboutO1AndO2() {
    Select(ThinPen(Red));
    Ovals.EllipseOutline(Ovals.Stored(O1), LengthAB / 2);
    Ovals.EllipseOutline(Ovals.Stored(O2), LengthAB / 2);
    Ovals.EllipseOutline(Ovals.Stored(O1), SmallR);
    Ovals.EllipseOutline(Ovals.Stored(O2), SmallR);
    Ovals.Dots(ThinPen(Red), NoBrush, {C2, C1, O1, O2, O, A, B}, 3);
    Ovals.Labels(19, Times, Italic, {{C2, -8, 3, "C"}});
    Ovals.Labels(14, Times, Regular, {{C2, 3, 13, "2"}});
    Ovals.Labels(19, Times, Italic, {{C1, -10, -25, "C"}});
    Ovals.Labels(14, Times, Regular, {{C1, 1, -16, "1"}});
}

void CentresOfTheLargeArcs() {
    Junctions();
    R = Distance(Ovals.Stored(C1), Ovals.Stored(P1));
    Ovals.Set(LeadR, Combination(Ovals.Stored(P1), 0.31, Ovals.Stored(C1), 0.69));
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadR), -40, -40, -60);
    Select(ThickPen(Red));
    Ovals.Line(C1, P1);
    Ovals.Dots(ThinPen(Red), NoBrush, {C1, P1, O1}, 3);
    Ovals.Labels(16, Times, Regular, {{P1, -8, 3, "1"}});
    Ovals.Labels(19, Times, Italic, {{LeadR, -55, -59, "R"}});
}

void UpperArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C1), R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Ovals.Dots(ThinPen(Red), NoBrush, {P1, P2}, 3);
    Ovals.Labels(16, Times, Regular, {{P2, 3, 3, "2"}});
}

void LowerArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C2), R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Ovals.Dots(ThinPen(Red), NoBrush, {P4, P3}, 3);
    Ovals.Labels(16, Times, Regular, {{P4, -8, -19, "4"}});
    Ovals.Labels(16, Times, Regular, {{P3, 3, -19, "3"}});
}

void SmallArcs() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(O1), SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    Ovals.CircleArc(Ovals.Stored(O2), SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    Ovals.Dots(
        ThinPen(Red), NoBrush,
        {Ovals.Stored(P4), Ovals.Stored(P3), Ovals.Stored(P1), Ovals.Stored(P2), Ovals.Stored(A), Ovals.Stored(B)}, 3);
}

void FirstOval() {
    ClearScreen();
    OvalArcs();
    AxisLine(10);
    Ovals.Line(Pt{P[O].x, P[C1].y + R + 10}, Pt{P[O].x, P[C2].y - R - 10});
    Select(ThinPen(DarkBlue));
    for (Pt p : {Ovals.Stored(P4), Ovals.Stored(P3), Ovals.Stored(P1), Ovals.Stored(P2), Ovals.Stored(A),
                 Ovals.Stored(B), Ovals.Stored(O1), Ovals.Stored(O2), Ovals.Stored(O)})
        Ovals.Dots({p}, 3);
    Ovals.Labels(19, Times, Italic, {{A, -17, 3, "A"}});
    Ovals.Labels(19, Times, Italic, {{B, 8, 3, "B"}});
    Ovals.Labels(19, Times, Italic, {{O, 5, 3, "O"}});
    Ovals.Labels(16, Times, Regular, {{P1, -8, 3, "1"}});
    Ovals.Labels(16, Times, Regular, {{P2, 3, 3, "2"}});
    Ovals.Labels(16, Times, Regular, {{P4, -8, -19, "4"}});
    Ovals.Labels(16, Times, Regular, {{P3, 3, -19, "3"}});
    Text7_9Page1();
    Text7_9Page2();
}

// ------------------------------------------------------ figure 2

void SecondOvalAxis() {
    Axis -= 20;
    P[A].y = P[B].y = P[O].y = Axis;
    Ovals.Set(O1, {P[O].x - 0.4 * LengthAB, Axis});
    Ovals.Set(O2, {P[O].x + 0.4 * LengthAB, Axis});
    Ovals.Set(C1, {P[O].x, Axis - 0.5 * LengthAB});
    Ovals.Set(C2, {P[O].x, Axis + 0.5 * LengthAB});
    SmallR = P[O1].x - P[A].x;
    SlopeC1O1 = (Axis - P[C1].y) / (P[O1].x - P[O].x);
    SlopeC2O1 = (Axis - P[C2].y) / (P[O1].x - P[O].x);
    Junctions();
    R = Distance(Ovals.Stored(C1), Ovals.Stored(P1));
    Ovals.Set(LeadSmall, {P[O1].x + SmallR * std::cos(Radians(150)), P[O1].y - SmallR * std::sin(Radians(150))});
    Ovals.Set(LeadRR, Combination(Ovals.Stored(O2), 0.7, Ovals.Stored(C1), 0.3));
    Ovals.Set(LeadR, {2 * P[O].x - P[LeadRR].x, P[LeadRR].y});
    ClearScreen();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    ArcLeader(Ovals.Stored(LeadSmall), -30, -30, -45);
    Ovals.Line(Ovals.Stored(O1), Pt{P[O1].x, P[O1].y + 140});
    Ovals.Line(Ovals.Stored(O2), Pt{P[O2].x, P[O2].y + 140});
    const double y = Axis + 135;
    Ovals.Line(Pt{P[O1].x, y}, Pt{P[O2].x, y});
    Ovals.ArrowHead(Pt{P[O1].x, y}, 0.001, 12, 1, 2);
    Ovals.ArrowHead(Pt{P[O2].x, y}, 0.001, 12, 0, 2);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Ovals.EllipseOutline(Ovals.Stored(O1), SmallR);
    Ovals.EllipseOutline(Ovals.Stored(O2), SmallR);
    AxisLine(10);
    Ovals.Dots(ThinPen(Red), NoBrush, {O1, O2}, 3);
    Ovals.Labels(19, Times, Italic, {{O1, 4, 3, "O"}});
    Ovals.Labels(19, Times, Italic, {{O2, 4, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O1, 15, 13, "1"}});
    Ovals.Labels(14, Times, Regular, {{O2, 15, 13, "2"}});
    Ovals.Labels(19, Times, Italic, {{LeadSmall, -40, -48, "r"}});
    Ovals.Labels(19, Times, Italic, {{P[O].x, Axis, -30, 116, "d"}});
    Text7_9Page1();
    Text7_9Page3();
}

void PerpendicularThroughO() {
    Select(DashDotPen(Black));
    Ovals.Line(Pt{P[O].x, P[C1].y - 10}, Pt{P[O].x, P[C2].y + 10});
    Ovals.Dots(ThinPen(Red), NoBrush, {A, B, O}, 3);
    Ovals.Labels(19, Times, Italic, {{O, 4, 3, "O"}});
}

void SmallArcRadius() {
    const double t60 = std::tan(Radians(60));
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadRR), 30, -30, 60);
    Select(ThickPen(Teal));
    Ovals.CircleArc(Ovals.Stored(O1), R - SmallR, t60, -t60, FirstToFirst);
    Ovals.CircleArc(Ovals.Stored(O2), R - SmallR, t60, -t60, SecondToSecond);
    Select(ThickPen(Red));
    Ovals.Line(O2, C1);
    Ovals.Dots(ThinPen(Red), NoBrush, {C1, C2, O2}, 3);
    Ovals.Labels(19, Times, Italic, {{LeadRR, 32, -48, "R − r"}});
    Ovals.Labels(19, Times, Italic, {{C1, 10, -8, "C"}});
    Ovals.Labels(14, Times, Regular, {{C1, 20, 2, "1"}});
    Ovals.Labels(19, Times, Italic, {{C2, 10, -11, "C"}});
    Ovals.Labels(14, Times, Regular, {{C2, 20, -1, "2"}});
}

void LargeArcRadius() {
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadR), -30, -30, -50);
    Select(ThickPen(Red));
    Ovals.Line(P1, C1);
    Ovals.Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, 3);
    Ovals.Labels(19, Times, Italic, {{LeadR, -45, -48, "R"}});
    Ovals.Labels(16, Times, Regular, {{P1, -4, 4, "1"}});
}

void SecondUpperArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C1), R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Ovals.Dots(ThinPen(Red), NoBrush, {P1, P2}, 3);
    Ovals.Labels(16, Times, Regular, {{P2, -2, 4, "2"}});
}

void SecondLowerArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C2), R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Ovals.Dots(ThinPen(Red), NoBrush, {P4, P3}, 3);
    Ovals.Labels(16, Times, Regular, {{P4, -4, -20, "4"}});
    Ovals.Labels(16, Times, Regular, {{P3, -2, -20, "3"}});
}

void SecondSmallArcs() {
    Select(ThickPen(White));
    Ovals.EllipseOutline(Ovals.Stored(O1), SmallR);
    Ovals.EllipseOutline(Ovals.Stored(O2), SmallR);
    OvalArcs();
    Ovals.Dots(
        ThinPen(Red), NoBrush,
        {Ovals.Stored(P4), Ovals.Stored(P3), Ovals.Stored(P1), Ovals.Stored(P2), Ovals.Stored(A), Ovals.Stored(B)}, 3);
}

void SecondOval() {
    ClearScreen();
    OvalArcs();
    AxisLine(10);
    Ovals.Line(Pt{P[O].x, P[C2].y - 60}, Pt{P[O].x, P[C1].y + 60});
    Ovals.Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B, O1, O2}, 3);
    Ovals.Labels(19, Times, Italic, {{O, 4, 3, "O"}});
    Ovals.Labels(19, Times, Italic, {{O1, 4, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O1, 15, 13, "1"}});
    Ovals.Labels(19, Times, Italic, {{O2, -4, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O2, 7, 13, "2"}});
    Ovals.Labels(16, Times, Regular, {{P1, -4, 4, "1"}});
    Ovals.Labels(16, Times, Regular, {{P2, -2, 4, "2"}});
    Ovals.Labels(16, Times, Regular, {{P4, -4, -20, "4"}});
    Ovals.Labels(16, Times, Regular, {{P3, -2, -20, "3"}});
    Text7_9Page1();
    Text7_9Page3();
}

// ------------------------------------------------------ figure 3

void GivenAxesOfTheOval() {
    P[A].x -= 40;
    P[O].x -= 40;
    P[B].x -= 40;
    HalfA = 0.5 * LengthAB;
    HalfB = 0.32 * LengthAB;
    Ovals.Set(PC, {P[O].x, Axis - HalfB});
    Ovals.Set(PD, {P[O].x, Axis + HalfB});
    Ovals.Set(O1, {P[O].x - HalfB, Axis});
    Ovals.Set(O2, {P[O].x + HalfB, Axis});
    SmallR = P[O1].x - P[A].x;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Ovals.Line(A, B);
    Ovals.Line(PC, PD);
    Ovals.Dots(ThinPen(Red), NoBrush, {A, B, O, PC, PD}, 3);
    Ovals.Labels(19, Times, Italic, {{A, -19, -10, "A"}});
    Ovals.Labels(19, Times, Italic, {{B, 10, -10, "B"}});
    Ovals.Labels(19, Times, Italic, {{PC, -5, -22, "C"}});
    Ovals.Labels(19, Times, Italic, {{PD, -5, 5, "D"}});
    Ovals.Labels(19, Times, Italic, {{O, 6, 3, "O"}});
    Text7_9Page1();
    Text7_9Page4();
}

void CirclesOfTheAxes() {
    Select(ThinPen(Red));
    Ovals.EllipseOutline(Ovals.Stored(O), HalfA);
    Ovals.EllipseOutline(Ovals.Stored(O), HalfB);
    Ovals.Dots(
        ThinPen(Red), NoBrush,
        {Ovals.Stored(A), Ovals.Stored(B), Ovals.Stored(PC), Ovals.Stored(PD), Ovals.Stored(O1), Ovals.Stored(O2)}, 3);
    Ovals.Labels(19, Times, Italic, {{O1, 5, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O1, 15, 13, "1"}});
    Ovals.Labels(19, Times, Italic, {{O2, 4, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O2, 14, 13, "2"}});
}

void SmallArcCircles() {
    Select(ThinPen(Red));
    Ovals.EllipseOutline(Ovals.Stored(O1), SmallR);
    Ovals.EllipseOutline(Ovals.Stored(O2), SmallR);
    Ovals.Dots(ThinPen(Red), NoBrush, {A, B}, 3);
}

void LargeArcCentres() {
    const double a = HalfA, b = HalfB;
    R = SmallR + (a * a + 5 * b * b - 4 * a * b) / (2 * (2 * b - a));
    Ovals.Set(C1, {P[O].x, P[PD].y - R});
    Ovals.Set(C2, {P[O].x, P[PC].y + R});
    Select(ThinPen(Red));
    Ovals.Line(PC, C1);
    Ovals.Line(PD, C2);
    Ovals.Dots(ThinPen(Red), NoBrush, {PC, PD, C1, C2}, 3);
    Ovals.Labels(19, Times, Italic, {{C1, 5, 3, "C"}});
    Ovals.Labels(14, Times, Regular, {{C1, 15, 13, "1"}});
    Ovals.Labels(19, Times, Italic, {{C2, 4, -20, "C"}});
    Ovals.Labels(14, Times, Regular, {{C2, 14, -10, "2"}});
}

void JunctionsOfTheArcs() {
    SlopeC1O1 = (P[C1].y - Axis) / (P[O].x - P[O1].x);
    SlopeC2O1 = (Axis - P[C2].y) / (P[O1].x - P[O].x);
    Junctions();
    Ovals.Set(LeadR, Combination(Ovals.Stored(C1), 0.5, Ovals.Stored(P1), 0.5));
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadR), -80, -80, -100);
    Select(ThickPen(Red));
    Ovals.Line(C1, P1);
    Ovals.Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, 3);
    Ovals.Labels(19, Times, Italic, {{LeadR, -95, -98, "R"}});
    Ovals.Labels(16, Times, Regular, {{P1, 11, -8, "1"}});
}

void ThirdUpperArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C1), R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Ovals.Dots(ThinPen(Red), NoBrush, {P1, PD, P2}, 3);
    Ovals.Labels(16, Times, Regular, {{P2, -17, -8, "2"}});
}

void ThirdLowerArc() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(C2), R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Ovals.Dots(ThinPen(Red), NoBrush, {P4, P3, PC}, 3);
    Ovals.Labels(16, Times, Regular, {{P3, -12, 0, "3"}});
    Ovals.Labels(16, Times, Regular, {{P4, 5, 0, "4"}});
}

void ThirdSmallArcs() {
    Select(ThickPen(DarkBlue));
    Ovals.CircleArc(Ovals.Stored(O1), SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    Ovals.CircleArc(Ovals.Stored(O2), SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    Ovals.Dots(
        ThinPen(Red), NoBrush,
        {Ovals.Stored(A), Ovals.Stored(B), Ovals.Stored(P1), Ovals.Stored(P4), Ovals.Stored(P2), Ovals.Stored(P3)}, 3);
}

void EllipseOfTheSameAxes() {
    Ovals.Set(LeadEllipse, {P[O].x + HalfA * std::cos(Radians(40)), Axis + HalfB * std::sin(Radians(40))});
    Select(ThickPen(Teal));
    Ovals.EllipseOutline(Ovals.Stored(O), HalfA, HalfB);
    Select(ThinPen(Teal));
    ArcLeader(Ovals.Stored(LeadEllipse), 40, 40, 112);
    Ovals.Dots(ThinPen(Red), NoBrush, {PC, PD, A, B}, 3);
    constexpr COLORREF LeaderCyan = 12823040;  // (0, 170, 195)
    SelectTextColour(LeaderCyan);
    Ovals.Labels(19, Times, Italic, {{LeadEllipse, 43, 22, "ЭЛЛИПС"}});
}

// ------------------------------------------------------ figure 4

void OvoidAxis() {
    Axis -= 30;
    Ovals.Set(A, {P[A].x + 40, Axis});
    Ovals.Set(O, {P[O].x + 40, Axis});
    Ovals.Set(B, {P[B].x + 40, Axis});
    R1 = 0.35 * LengthAB;
    Ovals.Set(O1, {P[B].x - R1, Axis});
    Ovals.Set(PC, {P[O1].x, Axis - R1});
    Ovals.Set(PD, {P[O1].x, Axis + R1});
    Ovals.Set(C1, {P[O1].x, Axis - (LengthAB - R1)});
    Ovals.Set(C2, {P[O1].x, Axis + (LengthAB - R1)});
    Ovals.Set(O2, {P[A].x + 0.15 * LengthAB, Axis});
    SlopeC2O2 = (Axis - P[C2].y) / (P[O2].x - P[O1].x);
    const Crossings p1Crossings = IntersectLineCircle(Ovals.Stored(C2), LengthAB, Ovals.Stored(O2), SlopeC2O2);
    Ovals.Set(P1, {p1Crossings.a.x, p1Crossings.a.y});
    Ovals.Set(P1Mirrored, {P[P1].x, 2 * Axis - P[P1].y});
    SmallR = Distance(Ovals.Stored(O2), Ovals.Stored(P1));
    Ovals.Set(E, {P[O2].x - SmallR, Axis});
    SlopeOfLargeArcEnds = (P[C1].y - Axis) / (P[O1].x - 30);
    Ovals.Set(LeadR, {P[O1].x + R1 * std::cos(Radians(30)), P[O1].y + R1 * std::sin(Radians(30))});
    Ovals.Set(LeadSum, {P[C1].x + (LengthAB - SmallR) * std::cos(Radians(108)),
                        P[C1].y + (LengthAB - SmallR) * std::sin(Radians(108))});
    Ovals.Set(LeadSmall, {P[O2].x + SmallR * std::cos(Radians(-162)), P[O2].y + SmallR * std::sin(Radians(-162))});
    ClearScreen();
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadR), 40, 40, 60);
    AxisLine(20);
    Select(ThickPen(DarkBlue));
    Ovals.EllipseOutline(Ovals.Stored(O1), R1);
    Select(ThickPen(Red));
    Ovals.Line(C2, C1);
    Ovals.Dots(ThinPen(Red), NoBrush, {C1, C2, B, O1}, 3);
    SelectTextColour(BlackText);
    Ovals.Labels(19, Times, Italic, {{O1, 6, 3, "O"}});
    Ovals.Labels(14, Times, Regular, {{O1, 17, 13, "1"}});
    Ovals.Labels(19, Times, Italic, {{C1, 7, -12, "C"}});
    Ovals.Labels(14, Times, Regular, {{C1, 18, -2, "1"}});
    Ovals.Labels(19, Times, Italic, {{C2, 7, -12, "C"}});
    Ovals.Labels(14, Times, Regular, {{C2, 18, -2, "2"}});
    Ovals.Labels(19, Times, Italic, {{LeadR, 45, 22, "R"}});
    Text7_9Page1();
    Text7_9Page5();
}

void LargeArcsOfTheOvoid() {
    Select(ThinPen(Red));
    Ovals.CircleArc(Ovals.Stored(C1), LengthAB, SlopeOfLargeArcEnds, UprightSlope, SecondToFirst);
    Ovals.CircleArc(Ovals.Stored(C2), LengthAB, -UprightSlope, -SlopeOfLargeArcEnds, FirstToSecond);
    Ovals.Dots(ThinPen(Red), NoBrush, {PC, PD}, 3);
}

void SumOfTheRadii() {
    const double t135 = std::tan(Radians(135)), t100 = std::tan(Radians(100));
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadSum), -80, 90, -160);
    Select(ThinPen(Red));
    Ovals.CircleArc(Ovals.Stored(C1), LengthAB - SmallR, t135, t100, SecondToSecond);
    Ovals.CircleArc(Ovals.Stored(C2), LengthAB - SmallR, -t100, -t135, SecondToSecond);
    Ovals.Dots(ThinPen(Red), NoBrush, {O2}, 3);
    Ovals.Labels(19, Times, Italic, {{LeadSum, -156, 67, "OC + R − r"}});
    Ovals.Labels(14, Times, Regular, {{LeadSum, -145, 77, "1"}});
    Ovals.Labels(14, Times, Regular, {{LeadSum, -130, 77, "1"}});
    Ovals.Labels(19, Times, Italic, {{O2, -4, 4, "O"}});
    Ovals.Labels(14, Times, Regular, {{O2, 8, 14, "2"}});
}

void SmallArcOfTheOvoid() {
    Select(ThinPen(Black));
    ArcLeader(Ovals.Stored(LeadSmall), -40, -40, -55);
    Select(ThinPen(Red));
    Ovals.EllipseOutline(Ovals.Stored(O2), SmallR);
    Ovals.Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E}, 3);
    Ovals.Labels(19, Times, Italic, {{LeadSmall, -50, -59, "r"}});
}

void CircleOfRadiusR1() {
    Select(ThickPen(White));
    Ovals.EllipseOutline(Ovals.Stored(O1), R1);
    Select(ThinPen(Red));
    Ovals.CircleArc(Ovals.Stored(O1), R1, -UprightSlope, UprightSlope, FirstToFirst);
    OvoidArcs();
    Ovals.Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E, PC, PD, B}, 3);
}

void Ovoid() {
    ClearScreen();
    // The pieces of the fill get a pen of their own colour, so that their
    // joins leave no white lines inside the ovoid.
    SelectTempPen(SecondTemporaryPen, PS_SOLID, 1, 15656678);
    Select(OvoidBrush);
    Ovals.FilledCircle(Ovals.Stored(O1), R1);
    Ovals.FilledCircle(Ovals.Stored(O2), SmallR);
    Ovals.Chord(Ovals.Stored(C1), LengthAB, LengthAB, Ovals.Stored(P1Mirrored), Ovals.Stored(PD));
    Ovals.Chord(Ovals.Stored(C2), LengthAB, LengthAB, Ovals.Stored(PC), Ovals.Stored(P1));
    Ovals.Polygon({Ovals.Stored(P1), Ovals.Stored(P1Mirrored), Ovals.Stored(PD), Ovals.Stored(PC)});
    ReleaseTempPen(SecondTemporaryPen, ThinPen(White));
    OvoidArcs();
    AxisLine(20);
    Text7_9Page1();
    Text7_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenAxisAB, CirclesAboutO1AndO2, CentresOfTheLargeArcs, UpperArc, LowerArc, SmallArcs, FirstOval, SecondOvalAxis, PerpendicularThroughO, SmallArcRadius, LargeArcRadius, SecondUpperArc, SecondLowerArc, SecondSmallArcs, SecondOval,
    GivenAxesOfTheOval, CirclesOfTheAxes, SmallArcCircles, LargeArcCentres, JunctionsOfTheArcs, ThirdUpperArc, ThirdLowerArc, ThirdSmallArcs, EllipseOfTheSameAxes, OvoidAxis, LargeArcsOfTheOvoid, SumOfTheRadii, SmallArcOfTheOvoid, CircleOfRadiusR1,
    Ovoid,
};
// clang-format on

}  // namespace

void Illustration7_9() { RunStep(Steps); }
