// Illustration 7.9: ovals and ovoids from circular arcs that join smoothly.
// Four figures, each on a cleared screen: an oval on an axis divided into
// four parts, an oval given by r, d and R, an oval on two axes beside the
// ellipse with the same axes, and an ovoid.  Every length is taken times
// ScaleX in both directions, so that every circle is true on the screen.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr Brush OvoidBrush = LavenderGreyBrush;

Pt Combination(Pt p, double wp, Pt q, double wq) { return {wp * p.x + wq * q.x, wp * p.y + wq * q.y}; }
// A leader from p to p + (dx1, dy1) and on to p + (dx2, dy1).
void ArcLeader(Pt p, double dx1, double dy1, double dx2) {
    Path({p, {p.x + dx1 * ScaleX, p.y + dy1 * ScaleY}, {p.x + dx2 * ScaleX, p.y + dy1 * ScaleY}});
}

// The state of the figure in hand, device pixels.
double Axis, LengthAB, R, SmallR, SlopeC1O1, SlopeC2O1, SlopeC2O2;
double HalfA, HalfB, R1, SlopeOfLargeArcEnds;
Pt A, B, O, O1, O2, C1, C2, P1, P2, P3, P4, LeadR, LeadRR, LeadSmall, LeadEllipse, LeadSum;
Pt PC, PD, E, P1Mirrored;

// Point 1 on the line from C1 through O1, beyond O1, and its mirror images.
void Junctions() {
    const Crossings p1Crossings = PointsAlong(O1, SlopeC1O1, SmallR);
    P1 = {p1Crossings.a.x, p1Crossings.a.y};
    P2 = {2 * O.x - P1.x, P1.y};
    P4 = {P1.x, 2 * Axis - P1.y};
    P3 = {P2.x, P4.y};
}

void OvalArcs() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    DrawCircleArcBetweenSlopes(O2.x, O2.y, SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    DrawCircleArcBetweenSlopes(C2.x, C2.y, R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    DrawCircleArcBetweenSlopes(C1.x, C1.y, R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
}

void AxisLine(double over) {
    Select(DashDotPen(Black));
    DrawLine(A.x - over * ScaleX, Axis, B.x + over * ScaleX, Axis);
}

void OvoidArcs() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, LengthAB, -SlopeC2O2, UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(C2.x, C2.y, LengthAB, -UprightSlope, SlopeC2O2, FirstToSecond);
    DrawCircleArcBetweenSlopes(O2.x, O2.y, SmallR, SlopeC2O2, -SlopeC2O2, SecondToSecond);
    DrawCircleArcBetweenSlopes(O1.x, O1.y, R1, -UprightSlope, UprightSlope, SecondToSecond);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {440, 10, "Овал - это выпуклая гладкая кривая, состав-"},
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
    {425, 170, "ружности имеют радиус  (AB - CD) / 2 ."},
    {425, 190, "Центры соединяющих дуг лежат немного"},
    {425, 210, "в стороне от точек C и D, а точная вели-"},
    {425, 230, "чина соединяющего радиуса определяется"},
    {425, 250, "формулой"},
};
// clang-format on
const TextLine Page4Formula[] = {
    {516, 293, "R ="},
    {555, 280, "AB   - CD   - 2 AB CD"},
    {580, 305, "4 ( AB - 2 CD )"},
};
const TextPiece Page4Powers[] = {{555, 579, 275, "2"}, {555, 630, 275, "2"}};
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
    {FixedHeight(16), BlackText, {}, Times, Regular, {}, Page4Powers},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Formulas,
                               .setsTextFontHeight = true};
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
    DrawLine(552 * ScaleX, 302 * ScaleY, 720 * ScaleX, 302 * ScaleY);
}

void Text7_9Page5() { PrintPage(Page5); }

namespace {

// ------------------------------------------------------ figure 1

void GivenAxisAB() {
    SetCaption("    7.9   Овалы  и  овоиды");
    Axis = 350 * ScaleY;
    LengthAB = 370 * ScaleX;
    A = {100 * ScaleX, Axis};
    B = {A.x + LengthAB, Axis};
    O1 = {A.x + LengthAB / 4, Axis};
    O = {A.x + LengthAB / 2, Axis};
    O2 = {A.x + 3 * LengthAB / 4, Axis};
    SmallR = LengthAB / 4;
    const double d = std::sqrt(LengthAB * LengthAB / 4 - LengthAB * LengthAB / 16);
    C1 = {O.x, Axis - d};
    C2 = {O.x, Axis + d};
    SlopeC1O1 = (Axis - C1.y) / (O1.x - O.x);
    SlopeC2O1 = (Axis - C2.y) / (O1.x - O.x);
    Select(ThickPen(DarkBlue));
    Line(A, B);
    Dots(ThinPen(Red), NoBrush, {A, B, O1, O2, O}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{A.x, A.y, -17, -10, "A"}});
    Labels(19, Times, Italic, {{B.x, B.y, 8, -10, "B"}});
    Labels(19, Times, Italic, {{O.x, O.y, 5, 3, "O"}});
    Labels(19, Times, Italic, {{O1.x, O1.y, 6, 3, "O"}});
    Labels(19, Times, Italic, {{O2.x, O2.y, 6, 3, "O"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, 18, 13, "1"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 18, 13, "2"}});
    Text7_9Page1();
    Text7_9Page2();
}

void CirclesAboutO1AndO2() {
    Select(ThinPen(Red));
    EllipseOutline({O1.x, O1.y}, LengthAB / 2);
    EllipseOutline({O2.x, O2.y}, LengthAB / 2);
    EllipseOutline({O1.x, O1.y}, SmallR);
    EllipseOutline({O2.x, O2.y}, SmallR);
    Dots(ThinPen(Red), NoBrush, {C2, C1, O1, O2, O, A, B}, FloatScaled{3});
    Labels(19, Times, Italic, {{C2.x, C2.y, -8, 3, "C"}});
    Labels(14, Times, Regular, {{C2.x, C2.y, 3, 13, "2"}});
    Labels(19, Times, Italic, {{C1.x, C1.y, -10, -25, "C"}});
    Labels(14, Times, Regular, {{C1.x, C1.y, 1, -16, "1"}});
}

void CentresOfTheLargeArcs() {
    Junctions();
    R = Distance(C1, P1);
    LeadR = Combination(P1, 0.31, C1, 0.69);
    Select(ThinPen(Black));
    ArcLeader(LeadR, -40, -40, -60);
    Select(ThickPen(Red));
    Line(C1, P1);
    Dots(ThinPen(Red), NoBrush, {C1, P1, O1}, FloatScaled{3});
    Labels(16, Times, Regular, {{P1.x, P1.y, -8, 3, "1"}});
    Labels(19, Times, Italic, {{LeadR.x, LeadR.y, -55, -59, "R"}});
}

void UpperArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Dots(ThinPen(Red), NoBrush, {P1, P2}, FloatScaled{3});
    Labels(16, Times, Regular, {{P2.x, P2.y, 3, 3, "2"}});
}

void LowerArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C2.x, C2.y, R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Dots(ThinPen(Red), NoBrush, {P4, P3}, FloatScaled{3});
    Labels(16, Times, Regular, {{P4.x, P4.y, -8, -19, "4"}});
    Labels(16, Times, Regular, {{P3.x, P3.y, 3, -19, "3"}});
}

void SmallArcs() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    DrawCircleArcBetweenSlopes(O2.x, O2.y, SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B}, FloatScaled{3});
}

void FirstOval() {
    ClearScreen();
    OvalArcs();
    AxisLine(10);
    DrawLine(O.x, C1.y + R + 10 * ScaleX, O.x, C2.y - R - 10 * ScaleX);
    Select(ThinPen(DarkBlue));
    for (Pt p : {P4, P3, P1, P2, A, B, O1, O2, O}) Dot(p, FloatScaled{3});
    Labels(19, Times, Italic, {{A.x, A.y, -17, 3, "A"}});
    Labels(19, Times, Italic, {{B.x, B.y, 8, 3, "B"}});
    Labels(19, Times, Italic, {{O.x, O.y, 5, 3, "O"}});
    Labels(16, Times, Regular, {{P1.x, P1.y, -8, 3, "1"}});
    Labels(16, Times, Regular, {{P2.x, P2.y, 3, 3, "2"}});
    Labels(16, Times, Regular, {{P4.x, P4.y, -8, -19, "4"}});
    Labels(16, Times, Regular, {{P3.x, P3.y, 3, -19, "3"}});
    Text7_9Page1();
    Text7_9Page2();
}

// ------------------------------------------------------ figure 2

void SecondOvalAxis() {
    Axis -= 20 * ScaleY;
    A.y = B.y = O.y = Axis;
    O1 = {O.x - 0.4 * LengthAB, Axis};
    O2 = {O.x + 0.4 * LengthAB, Axis};
    C1 = {O.x, Axis - 0.5 * LengthAB};
    C2 = {O.x, Axis + 0.5 * LengthAB};
    SmallR = O1.x - A.x;
    SlopeC1O1 = (Axis - C1.y) / (O1.x - O.x);
    SlopeC2O1 = (Axis - C2.y) / (O1.x - O.x);
    Junctions();
    R = Distance(C1, P1);
    LeadSmall = {O1.x + SmallR * std::cos(Radians(150)), O1.y - SmallR * std::sin(Radians(150))};
    LeadRR = Combination(O2, 0.7, C1, 0.3);
    LeadR = {2 * O.x - LeadRR.x, LeadRR.y};
    ClearScreen();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    ArcLeader(LeadSmall, -30, -30, -45);
    DrawLine(O1.x, O1.y, O1.x, O1.y + 140 * ScaleY);
    DrawLine(O2.x, O2.y, O2.x, O2.y + 140 * ScaleY);
    const double y = Axis + 135 * ScaleY;
    DrawLine(O1.x, y, O2.x, y);
    DrawArrowHead(O1.x, y, 0.001, 12 * ScaleX, 1, 2);
    DrawArrowHead(O2.x, y, 0.001, 12 * ScaleX, 0, 2);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    EllipseOutline({O1.x, O1.y}, SmallR);
    EllipseOutline({O2.x, O2.y}, SmallR);
    AxisLine(10);
    Dots(ThinPen(Red), NoBrush, {O1, O2}, FloatScaled{3});
    Labels(19, Times, Italic, {{O1.x, O1.y, 4, 3, "O"}});
    Labels(19, Times, Italic, {{O2.x, O2.y, 4, 3, "O"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, 15, 13, "1"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 15, 13, "2"}});
    Labels(19, Times, Italic, {{LeadSmall.x, LeadSmall.y, -40, -48, "r"}});
    Labels(19, Times, Italic, {{O.x, Axis, -30, 116, "d"}});
    Text7_9Page1();
    Text7_9Page3();
}

void PerpendicularThroughO() {
    Select(DashDotPen(Black));
    DrawLine(O.x, C1.y - 10 * ScaleX, O.x, C2.y + 10 * ScaleX);
    Dots(ThinPen(Red), NoBrush, {A, B, O}, FloatScaled{3});
    Labels(19, Times, Italic, {{O.x, O.y, 4, 3, "O"}});
}

void SmallArcRadius() {
    const double t60 = std::tan(Radians(60));
    Select(ThinPen(Black));
    ArcLeader(LeadRR, 30, -30, 60);
    Select(ThickPen(Teal));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, R - SmallR, t60, -t60, FirstToFirst);
    DrawCircleArcBetweenSlopes(O2.x, O2.y, R - SmallR, t60, -t60, SecondToSecond);
    Select(ThickPen(Red));
    Line(O2, C1);
    Dots(ThinPen(Red), NoBrush, {C1, C2, O2}, FloatScaled{3});
    Labels(19, Times, Italic, {{LeadRR.x, LeadRR.y, 32, -48, "R - r"}});
    Labels(19, Times, Italic, {{C1.x, C1.y, 10, -8, "C"}});
    Labels(14, Times, Regular, {{C1.x, C1.y, 20, 2, "1"}});
    Labels(19, Times, Italic, {{C2.x, C2.y, 10, -11, "C"}});
    Labels(14, Times, Regular, {{C2.x, C2.y, 20, -1, "2"}});
}

void LargeArcRadius() {
    Select(ThinPen(Black));
    ArcLeader(LeadR, -30, -30, -50);
    Select(ThickPen(Red));
    Line(P1, C1);
    Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, FloatScaled{3});
    Labels(19, Times, Italic, {{LeadR.x, LeadR.y, -45, -48, "R"}});
    Labels(16, Times, Regular, {{P1.x, P1.y, -4, 4, "1"}});
}

void SecondUpperArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Dots(ThinPen(Red), NoBrush, {P1, P2}, FloatScaled{3});
    Labels(16, Times, Regular, {{P2.x, P2.y, -2, 4, "2"}});
}

void SecondLowerArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C2.x, C2.y, R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Dots(ThinPen(Red), NoBrush, {P4, P3}, FloatScaled{3});
    Labels(16, Times, Regular, {{P4.x, P4.y, -4, -20, "4"}});
    Labels(16, Times, Regular, {{P3.x, P3.y, -2, -20, "3"}});
}

void SecondSmallArcs() {
    Select(ThickPen(White));
    EllipseOutline({O1.x, O1.y}, SmallR);
    EllipseOutline({O2.x, O2.y}, SmallR);
    OvalArcs();
    Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B}, FloatScaled{3});
}

void SecondOval() {
    ClearScreen();
    OvalArcs();
    AxisLine(10);
    DrawLine(O.x, C2.y - 60 * ScaleX, O.x, C1.y + 60 * ScaleX);
    Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B, O1, O2}, FloatScaled{3});
    Labels(19, Times, Italic, {{O.x, O.y, 4, 3, "O"}});
    Labels(19, Times, Italic, {{O1.x, O1.y, 4, 3, "O"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, 15, 13, "1"}});
    Labels(19, Times, Italic, {{O2.x, O2.y, -4, 3, "O"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 7, 13, "2"}});
    Labels(16, Times, Regular, {{P1.x, P1.y, -4, 4, "1"}});
    Labels(16, Times, Regular, {{P2.x, P2.y, -2, 4, "2"}});
    Labels(16, Times, Regular, {{P4.x, P4.y, -4, -20, "4"}});
    Labels(16, Times, Regular, {{P3.x, P3.y, -2, -20, "3"}});
    Text7_9Page1();
    Text7_9Page3();
}

// ------------------------------------------------------ figure 3

void GivenAxesOfTheOval() {
    A.x -= 40 * ScaleX;
    O.x -= 40 * ScaleX;
    B.x -= 40 * ScaleX;
    HalfA = 0.5 * LengthAB;
    HalfB = 0.32 * LengthAB;
    PC = {O.x, Axis - HalfB};
    PD = {O.x, Axis + HalfB};
    O1 = {O.x - HalfB, Axis};
    O2 = {O.x + HalfB, Axis};
    SmallR = O1.x - A.x;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Line(A, B);
    Line(PC, PD);
    Dots(ThinPen(Red), NoBrush, {A, B, O, PC, PD}, FloatScaled{3});
    Labels(19, Times, Italic, {{A.x, A.y, -19, -10, "A"}});
    Labels(19, Times, Italic, {{B.x, B.y, 10, -10, "B"}});
    Labels(19, Times, Italic, {{PC.x, PC.y, -5, -22, "C"}});
    Labels(19, Times, Italic, {{PD.x, PD.y, -5, 5, "D"}});
    Labels(19, Times, Italic, {{O.x, O.y, 6, 3, "O"}});
    Text7_9Page1();
    Text7_9Page4();
}

void CirclesOfTheAxes() {
    Select(ThinPen(Red));
    EllipseOutline({O.x, O.y}, HalfA);
    EllipseOutline({O.x, O.y}, HalfB);
    Dots(ThinPen(Red), NoBrush, {A, B, PC, PD, O1, O2}, FloatScaled{3});
    Labels(19, Times, Italic, {{O1.x, O1.y, 5, 3, "O"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, 15, 13, "1"}});
    Labels(19, Times, Italic, {{O2.x, O2.y, 4, 3, "O"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 14, 13, "2"}});
}

void SmallArcCircles() {
    Select(ThinPen(Red));
    EllipseOutline({O1.x, O1.y}, SmallR);
    EllipseOutline({O2.x, O2.y}, SmallR);
    Dots(ThinPen(Red), NoBrush, {A, B}, FloatScaled{3});
}

void LargeArcCentres() {
    const double a = HalfA, b = HalfB;
    R = SmallR + (a * a + 5 * b * b - 4 * a * b) / (2 * (2 * b - a));
    C1 = {O.x, PD.y - R};
    C2 = {O.x, PC.y + R};
    Select(ThinPen(Red));
    Line(PC, C1);
    Line(PD, C2);
    Dots(ThinPen(Red), NoBrush, {PC, PD, C1, C2}, FloatScaled{3});
    Labels(19, Times, Italic, {{C1.x, C1.y, 5, 3, "C"}});
    Labels(14, Times, Regular, {{C1.x, C1.y, 15, 13, "1"}});
    Labels(19, Times, Italic, {{C2.x, C2.y, 4, -20, "C"}});
    Labels(14, Times, Regular, {{C2.x, C2.y, 14, -10, "2"}});
}

void JunctionsOfTheArcs() {
    SlopeC1O1 = (C1.y - Axis) / (O.x - O1.x);
    SlopeC2O1 = (Axis - C2.y) / (O1.x - O.x);
    Junctions();
    LeadR = Combination(C1, 0.5, P1, 0.5);
    Select(ThinPen(Black));
    ArcLeader(LeadR, -80, -80, -100);
    Select(ThickPen(Red));
    Line(C1, P1);
    Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, FloatScaled{3});
    Labels(19, Times, Italic, {{LeadR.x, LeadR.y, -95, -98, "R"}});
    Labels(16, Times, Regular, {{P1.x, P1.y, 11, -8, "1"}});
}

void ThirdUpperArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, R, SlopeC1O1, -SlopeC1O1, SecondToFirst);
    Dots(ThinPen(Red), NoBrush, {P1, PD, P2}, FloatScaled{3});
    Labels(16, Times, Regular, {{P2.x, P2.y, -17, -8, "2"}});
}

void ThirdLowerArc() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(C2.x, C2.y, R, -SlopeC2O1, SlopeC2O1, FirstToSecond);
    Dots(ThinPen(Red), NoBrush, {P4, P3, PC}, FloatScaled{3});
    Labels(16, Times, Regular, {{P3.x, P3.y, -12, 0, "3"}});
    Labels(16, Times, Regular, {{P4.x, P4.y, 5, 0, "4"}});
}

void ThirdSmallArcs() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, SmallR, SlopeC2O1, SlopeC1O1, SecondToSecond);
    DrawCircleArcBetweenSlopes(O2.x, O2.y, SmallR, SlopeC2O1, SlopeC1O1, FirstToFirst);
    Dots(ThinPen(Red), NoBrush, {A, B, P1, P4, P2, P3}, FloatScaled{3});
}

void EllipseOfTheSameAxes() {
    LeadEllipse = {O.x + HalfA * std::cos(Radians(40)), Axis + HalfB * std::sin(Radians(40))};
    Select(ThickPen(Teal));
    EllipseOutline({O.x, O.y}, HalfA, HalfB);
    Select(ThinPen(Teal));
    ArcLeader(LeadEllipse, 40, 40, 112);
    Dots(ThinPen(Red), NoBrush, {PC, PD, A, B}, FloatScaled{3});
    constexpr COLORREF LeaderCyan = 12823040;  // (0, 170, 195)
    SelectTextColour(LeaderCyan);
    Labels(19, Times, Italic, {{LeadEllipse.x, LeadEllipse.y, 43, 22, "ЭЛЛИПС"}});
}

// ------------------------------------------------------ figure 4

void OvoidAxis() {
    Axis -= 30 * ScaleY;
    A = {A.x + 40 * ScaleX, Axis};
    O = {O.x + 40 * ScaleX, Axis};
    B = {B.x + 40 * ScaleX, Axis};
    R1 = 0.35 * LengthAB;
    O1 = {B.x - R1, Axis};
    PC = {O1.x, Axis - R1};
    PD = {O1.x, Axis + R1};
    C1 = {O1.x, Axis - (LengthAB - R1)};
    C2 = {O1.x, Axis + (LengthAB - R1)};
    O2 = {A.x + 0.15 * LengthAB, Axis};
    SlopeC2O2 = (Axis - C2.y) / (O2.x - O1.x);
    const Crossings p1Crossings = IntersectLineCircle(C2, LengthAB, O2, SlopeC2O2);
    P1 = {p1Crossings.a.x, p1Crossings.a.y};
    P1Mirrored = {P1.x, 2 * Axis - P1.y};
    SmallR = Distance(O2, P1);
    E = {O2.x - SmallR, Axis};
    SlopeOfLargeArcEnds = (C1.y - Axis) / (O1.x - 30 * ScaleX);
    LeadR = {O1.x + R1 * std::cos(Radians(30)), O1.y + R1 * std::sin(Radians(30))};
    LeadSum = {C1.x + (LengthAB - SmallR) * std::cos(Radians(108)),
               C1.y + (LengthAB - SmallR) * std::sin(Radians(108))};
    LeadSmall = {O2.x + SmallR * std::cos(Radians(-162)), O2.y + SmallR * std::sin(Radians(-162))};
    ClearScreen();
    Select(ThinPen(Black));
    ArcLeader(LeadR, 40, 40, 60);
    AxisLine(20);
    Select(ThickPen(DarkBlue));
    EllipseOutline({O1.x, O1.y}, R1);
    Select(ThickPen(Red));
    Line(C2, C1);
    Dots(ThinPen(Red), NoBrush, {C1, C2, B, O1}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{O1.x, O1.y, 6, 3, "O"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, 17, 13, "1"}});
    Labels(19, Times, Italic, {{C1.x, C1.y, 7, -12, "C"}});
    Labels(14, Times, Regular, {{C1.x, C1.y, 18, -2, "1"}});
    Labels(19, Times, Italic, {{C2.x, C2.y, 7, -12, "C"}});
    Labels(14, Times, Regular, {{C2.x, C2.y, 18, -2, "2"}});
    Labels(19, Times, Italic, {{LeadR.x, LeadR.y, 45, 22, "R"}});
    Text7_9Page1();
    Text7_9Page5();
}

void LargeArcsOfTheOvoid() {
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, LengthAB, SlopeOfLargeArcEnds, UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(C2.x, C2.y, LengthAB, -UprightSlope, -SlopeOfLargeArcEnds, FirstToSecond);
    Dots(ThinPen(Red), NoBrush, {PC, PD}, FloatScaled{3});
}

void SumOfTheRadii() {
    const double t135 = std::tan(Radians(135)), t100 = std::tan(Radians(100));
    Select(ThinPen(Black));
    ArcLeader(LeadSum, -80, 90, -160);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(C1.x, C1.y, LengthAB - SmallR, t135, t100, SecondToSecond);
    DrawCircleArcBetweenSlopes(C2.x, C2.y, LengthAB - SmallR, -t100, -t135, SecondToSecond);
    Dots(ThinPen(Red), NoBrush, {O2}, FloatScaled{3});
    Labels(19, Times, Italic, {{LeadSum.x, LeadSum.y, -156, 67, "O C + R - r"}});
    Labels(14, Times, Regular, {{LeadSum.x, LeadSum.y, -145, 77, "1"}});
    Labels(14, Times, Regular, {{LeadSum.x, LeadSum.y, -130, 77, "1"}});
    Labels(19, Times, Italic, {{O2.x, O2.y, -4, 4, "O"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 8, 14, "2"}});
}

void SmallArcOfTheOvoid() {
    Select(ThinPen(Black));
    ArcLeader(LeadSmall, -40, -40, -55);
    Select(ThinPen(Red));
    EllipseOutline({O2.x, O2.y}, SmallR);
    Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E}, FloatScaled{3});
    Labels(19, Times, Italic, {{LeadSmall.x, LeadSmall.y, -50, -59, "r"}});
}

void CircleOfRadiusR1() {
    Select(ThickPen(White));
    EllipseOutline({O1.x, O1.y}, R1);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(O1.x, O1.y, R1, -UprightSlope, UprightSlope, FirstToFirst);
    OvoidArcs();
    Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E, PC, PD, B}, FloatScaled{3});
}

void Ovoid() {
    ClearScreen();
    // The pieces of the fill get a pen of their own colour, so that their
    // joins leave no white lines inside the ovoid.
    SelectTempPen(SecondTemporaryPen, PS_SOLID, 1, 15656678);
    Select(OvoidBrush);
    DrawCircle(O1.x, O1.y, R1);
    DrawCircle(O2.x, O2.y, SmallR);
    DrawChord(CurveBox::AboutDevice(C1, LengthAB, LengthAB), P1Mirrored, PD);
    DrawChord(CurveBox::AboutDevice(C2, LengthAB, LengthAB), PC, P1);
    // clang-format off
    const POINT middle[4] = {
        {Trunc(P1.x), Trunc(P1.y)}, {Trunc(P1Mirrored.x), Trunc(P1Mirrored.y)}, {Trunc(PD.x), Trunc(PD.y)}, {Trunc(PC.x), Trunc(PC.y)}};
    // clang-format on
    DrawPolygon(middle, 4);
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
