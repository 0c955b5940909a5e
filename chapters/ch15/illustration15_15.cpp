// Illustration 15.15: the perspective of a circle of radius r in a
// vertical plane, given by the perspective of the rectangle ABCE whose edge
// CE lies in the picture plane and whose horizontal edges run to L.  The
// centre and the vertical diameter are carried in parallel to the picture
// plane; the measuring point N of the plane's horizontals gives the
// horizontal diameter; the circumscribed square becomes a trapezoid, and a
// true-size half circle on CE gives the ellipse point by point through its
// radii.  Points in design units in tx, ty; steps draw from the device copy
// made at step 0 and again at step 20.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int StepCount = 30;

const Drawing d(DesignUnits);
const Slots q;

constexpr Pen Link = EmeraldPen;
constexpr Pen AxisDashDot = DashDotPen(0);

#define I18 18, 0, 3
#define I20 20, 0, 3
#define R15 15, 0, 0
#define R13 13, 0, 0

constexpr double Radius = 68;
constexpr double PrincipalDistance = 255;

// The point of the line from L (slot 10) through slot p at the abscissa x.
Pt FromL(int p, double x) { return AtX(d.Stored(10), d.Slope(10, p), x); }
Pt FromL(Pt through, double x) { return AtX(d.Stored(10), Slope(d.Stored(10), through), x); }

void ComputeConstruction() {
    const double r = Radius;
    Length1 = r;
    d.Set(0, 20, 500);
    d.Set(1, 750, 200);
    d.Set(2, 210, ty[0]);
    d.Set(3, 210, ty[1]);
    d.Set(4, 90, ty[0]);
    d.Set(5, tx[4], ty[4] - 60);
    d.Set(6, tx[4], ty[5] - r);
    d.Set(7, 0.7 * tx[4] + 0.3 * tx[3], 0.7 * ty[4] + 0.3 * ty[3]);
    d.Set(8, tx[7], 0.7 * ty[5] + 0.3 * ty[3]);
    d.Set(9, tx[7], 0.7 * ty[6] + 0.3 * ty[3]);
    d.Set(10, 310, ty[1]);
    d.Set(11, 550, ty[0]);
    Lerp(d, 12, 10, 11, 0.5);
    d.Set(13, tx[12], ty[1] - 30);
    d.Set(14, FromL(13, tx[11]));
    const double foot = d.Slope(10, 11);   // the foot line E-L
    d.Meet(15, 10, foot, 7, 0);
    d.Set(16, tx[15], ty[9]);
    const double rho = ty[8] - ty[9];   // the given circle's radius as drawn
    d.Set(17, tx[15], ty[16] - rho);
    d.Set(18, tx[15], ty[16] + rho);
    d.Set(19, tx[10], ty[0]);
    d.Set(20, tx[10], ty[10] + PrincipalDistance);
    Length4 = std::sqrt((tx[10] - tx[3]) * (tx[10] - tx[3]) + (ty[10] - ty[20]) * (ty[10] - ty[20]));
    d.Set(21, tx[10] + Length4, ty[10]);
    d.Meet(22, 21, (ty[7] - ty[21]) / (tx[16] - tx[21]), 0, 0);
    d.Set(23, tx[22] - r, ty[0]);
    d.Set(24, tx[22] + r, ty[0]);
    d.Meet(25, 10, foot, 23, d.Slope(23, 21));
    d.Meet(26, 10, foot, 24, d.Slope(24, 21));
    d.Set(27, FromL(18, tx[25]));
    d.Set(28, FromL(18, tx[26]));
    d.Set(31, FromL(18, tx[11]));
    d.Set(29, FromL(17, tx[25]));
    d.Set(30, FromL(17, tx[26]));
    d.Set(32, FromL(17, tx[11]));
    d.Set(33, FromL(16, tx[25]));
    d.Set(34, FromL(16, tx[26]));
    d.Set(35, FromL(16, tx[11]));
    tx[36] = tx[35] + r;
    IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], -1);
    d.TakeB(37);
    IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], 1);
    d.TakeB(38);
    const double d2730 = d.Slope(27, 30), d2829 = d.Slope(28, 29);
    const Pt upper = {tx[11], ty[37]}, lower = {tx[11], ty[38]};
    const double ku = Slope(d.Stored(10), upper), kl = Slope(d.Stored(10), lower);
    d.Meet(39, 10, ku, 27, d2730);
    d.Meet(40, 10, ku, 28, d2829);
    d.Meet(41, 10, kl, 27, d2730);
    d.Meet(42, 10, kl, 28, d2829);
    d.Set(43, AtX(d.Stored(27), d2730, tx[10]));
    const double a = 28 * Pi / 180;
    d.Set(60, tx[35] + r * std::cos(a), ty[35] + r * std::sin(a));
    d.Set(61, tx[35] + (r + 30) * std::cos(a), ty[35] + (r + 30) * std::sin(a));
    ToDevice15(0, 99);
}

// The radius of the half circle on CE to the height h above its centre 6
// (slot 35), carried into the plane: slots base to base + 9 as the two
// ellipse points 6 to 9 of each further radius.
void ComputeFurtherRadius(int base, double h) {
    const double r = Length1;
    ty[base] = ty[35] - h;
    const Pt onCE = {tx[32], ty[base]};
    d.Set(base + 1, FromL(onCE, tx[27]));
    d.Set(base + 2, FromL(onCE, tx[28]));
    const double k1 = d.Slope(16, base + 1), k2 = d.Slope(16, base + 2);
    d.Set(base + 3, AtX(d.Stored(16), k1, tx[28]));
    d.Set(base + 4, AtX(d.Stored(16), k2, tx[27]));
    IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], (ty[base] - ty[35]) / (tx[36] - tx[35]));
    d.TakeB(base + 5);
    const double kc = Slope(d.Stored(10), {tx[32], ty[base + 5]});
    d.Meet(base + 6, 16, k1, 10, kc);
    d.Meet(base + 7, 16, k2, 10, kc);
    d.Set(base + 8, AtX(d.Stored(16), k2, tx[base + 6]));
    d.Set(base + 9, AtX(d.Stored(16), k1, tx[base + 7]));
}

// ----------------------------------------------------------- figures
double HalfSquareX() { return q.P(36).x - Sx(0.5); }

void HalfCircleOnCE() {
    Select(ThinPen(4));
    const Pt c = q.P(35);
    DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(Length1), Sy(Length1), -200, 200, 2);
}

// The swing of SL about L: the arc from the radial through (x3, y20)
// counterclockwise to the radial through the point at.
void Swing(Pt to) {
    const Pt l = q.P(10), from = q.XY(3, 20);
    DrawEllipseArc(l.x, l.y, Sx(Length4), Sy(Length4), from.x, from.y, to.x, to.y);
}

void Step0() {
    SetCaption("    15.15    Окружность  в  вертикальной  плоскости");
    ComputeConstruction();
    const double rho = ty[8] - ty[9];
    Select(ThickPen(0));
    Line(q.P(0), q.XY(1, 0));
    Line(q.XY(0, 1), q.P(1));
    Select(ThinPen(0));
    Line(q.P(5), q.Off(5, -30, 0));
    Line(q.P(6), q.Off(6, -30, 0));
    Line(q.Off(5, -25, 0), {q.XY(5, 6).x + Sx(-25), q.P(6).y});
    Line(q.Off(5, -25, -30), q.Off(5, -45, -30));
    Select(ThickPen(4));
    const Pt o = q.P(9);
    DrawEllipseArcBetweenSlopes(o.x, o.y, Sx(rho), Sy(rho), 0, 0, 0);
    q.Path(ThickPen(4), {11, 12, 13, 14, 11});
    Select(ThickPen(5));
    Line(q.XY(7, 8), {q.P(7).x, q.P(9).y - Sy(rho)});
    Select(Link);
    Line(q.XY(3, 1), {q.P(3).x, q.P(1).y + Sy(40)});
    Line(q.XY(3, 0), {q.P(3).x, q.P(0).y - Sy(30)});
    q.Line(ThinPen(4), 4, 3);
    const int lines[][2] = {{5, 3}, {6, 3}, {6, 4}, {8, 7}, {12, 10}, {13, 10}};
    for (const auto& l : lines) q.Line(l[0], l[1]);
    BlueDots(q, {2, 3, 10});
    Dot(q.XY(10, 0));
    Rings(q, {4, 5, 6, 7, 8, 9});
    SetTextColor(ScreenDC, 0);
    const Pt h = q.XY(0, 1), l1 = q.XY(10, 0);
    q.Labels(I18, {{9, -18, -12, "O"},
                   {5, -40, -47, "r"},
                   {0, 10, 3, "k"},
                   {3, 5, 3, "P"},
                   {2, -5, 4, "P"},
                   {7, 2, 3, "O"},
                   {10, -5, -20, "L"},
                   {12, -15, -5, "A"},
                   {13, 5, 2, "B"},
                   {14, -14, 6, "C"},
                   {11, -7, 4, "E"}});
    Labels(I18, {{h.x, h.y, 10, 3, "h"}, {l1.x, l1.y, -12, 3, "L"}});
    q.Labels(R13, {{2, 5, 14, "1"}, {7, 12, 13, "1"}});
    Labels(R13, {{l1.x, l1.y, -2, 13, "1"}});
    Text15_15Page1();
}

void Step1() {
    q.Line(ThickPen(5), 17, 18);
    q.Path(ThinPen(4), {7, 15, 18});
    q.Line(9, 16);
    q.Line(8, 18);
    Rings(q, {7, 9, 18, 17, 16, 15});
    q.Labels(I18, {{16, -15, -17, "O"}, {15, -12, 3, "O"}});
    q.Labels(R13, {{15, -2, 13, "1"}});
    Text15_15Page2();
}

void Step2() {
    q.Line(ThinPen(14), 9, 16);
    q.Line(8, 18);
}

void Step3() {
    q.Line(ThinPen(4), 10, 19);
    Text15_15Page3();
}

void Step4() {
    q.Line(ThickPen(9), 10, 20);
    q.Labels(I18, {{10, -22, 150, "SP"}});
}

void Step5() {
    const Pt corner = q.XY(3, 20);
    Select(Link);
    Line(q.XY(3, 0), corner);
    Select(ThickPen(9));
    Line(q.P(10), corner);
    Select(ThickPen(0));
    Line(corner, q.P(20));
    BlueDots(q, {10});
    Dot(q.XY(3, 0));
    q.Labels(I18, {{10, -85, 150, "SL"}});
}

// A label of slot i taken back: the white rectangle from i + (dx1, dy1) to
// i + (dx2, dy2), widened where the label's letters (text at i + (ldx,
// ldy) in Times of height h design units and style) reach beyond it, so
// that no crumb of them stays.
struct LabelInk {
    double ldx, ldy, h;
    int style;
    const char* text;
};
void EraseLabels(int i, double dx1, double dy1, double dx2, double dy2, std::initializer_list<LabelInk> labels) {
    Pt a = q.Off(i, dx1, dy1), b = q.Off(i, dx2, dy2);
    for (const LabelInk& l : labels) {
        const Pt off = q.Off(i, l.ldx, l.ldy);
        const Pt at = {static_cast<double>(Trunc(off.x)), static_cast<double>(Trunc(off.y))};
        const PageFont font = {Trunc(Sy(l.h)), 0, l.style};
        const InkSpan ink = TextInk(font, at.x, l.text);
        a = {std::min(a.x, ink.left - 1), std::min(a.y, at.y)};
        b = {std::max(b.x, ink.right + 1), std::max(b.y, at.y + font.height + 1)};
    }
    WhiteRectPx(Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void Step6() {
    EraseLabels(15, -13, 4, 2, 25, {{-12, 3, 18, 3, "O"}, {-2, 13, 13, 0, "1"}});
    q.Line(ThinPen(14), 7, 15);
    Select(ThinPen(4));
    Line(q.P(7), q.Off(7, 40, 0));
    Line(q.P(15), q.Off(15, -40, 0));
    Select(ThinPen(9));
    Swing(q.P(21));
    q.Line(ThickPen(9), 10, 21);
    Rings(q, {7, 15});
    BlueDots(q, {10, 21});
    q.Labels(I18, {{21, 2, -20, "N"}});
}

void Step7() {
    Select(ThinPen(14));
    Swing(q.P(21));
    Select(ThinPen(9));
    const Pt l = q.P(10);
    Swing({l.x + Sx(Length4) * std::cos(60 * Pi / 180), l.y + Sy(Length4) * std::sin(60 * Pi / 180)});
    DrawEllipseArcBetweenSlopes(l.x, l.y, Sx(Length4), Sy(Length4), std::tan(18 * Pi / 180), 0, 2);
    Select(ThickPen(0));
    Line(q.XY(0, 1), q.P(1));
    q.Dots(ThinPen(4), NoBrush, {10, 21});
    Dot(q.XY(3, 0));
    Dot(q.XY(3, 1));
    q.Labels(I18, {{15, 8, -12, "O"}});
    q.Labels(R13, {{15, 18, -2, "1"}});
    Text15_15Page4();
}

void Step8() {
    q.Line(ThinPen(9), 21, 22);
    BlueDots(q, {21});
    Rings(q, {15, 22}, 2.5);
    q.Labels(R15, {{22, -2, 4, "1"}});
}

void Step9() {
    Select(ThinPen(4));
    const Pt c = q.P(22);
    DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(Length1), Sy(Length1), 0, 0, 2);
    Rings(q, {23, 24}, 2.5);
    q.Labels(R15, {{23, 5, 3, "2"}, {24, -12, 3, "3"}});
    q.Labels(I20, {{24, -36, 35, "r"}});
}

void Step10() {
    q.Line(ThinPen(9), 23, 21);
    q.Line(24, 21);
    BlueDots(q, {21});
    Rings(q, {23, 24, 25, 26}, 2.5);
    q.Labels(R15, {{25, -15, -5, "4"}, {26, 9, -8, "5"}});
}

void Step11() {
    q.Dots(ThinPen(14), ColorBrush(14), {17, 18});
    q.Line(ThickPen(5), 17, 18);
    q.Path(ThickPen(2), {27, 28, 30, 29, 27});
    q.Line(ThinPen(4), 25, 27);
    const int lines[][2] = {{26, 28}, {10, 27}, {10, 29}, {30, 32}, {28, 31}};
    for (const auto& l : lines) q.Line(l[0], l[1]);
    Rings(q, {16, 25, 26});
    Rings(q, {17, 18}, 2);
}

void Step12() {
    EraseLabels(16, -17, -20, -3, -2, {{-15, -17, 18, 3, "O"}});
    q.Line(ThickPen(5), 33, 34);
    q.Line(ThinPen(4), 10, 33);
    q.Line(34, 35);
    Rings(q, {16}, 2.5);
    Rings(q, {33, 34}, 2);
}

void HalfSquare() {
    Select(ThinPen(2));
    const double x = HalfSquareX();
    Path({q.XY(32, 32), {x, q.P(32).y}, {x, q.P(31).y}, q.XY(31, 31)});
}

void Step13() {
    Select(ThinPen(0));
    Path({q.P(60), q.P(61), q.Off(61, 20, 0)});
    Select(AxisDashDot);
    Line(q.P(35), {q.P(36).x + Sx(10), q.P(35).y});
    HalfSquare();
    HalfCircleOnCE();
    Rings(q, {35}, 2);
    q.Labels(R15, {{35, -10, -2, "6"}});
    q.Labels(I20, {{61, 7, -18, "r"}});
    Text15_15Page5();
}

// The lines of steps 14 to 16, the half diagonals of the half square
// carried to CE and on to L.
void HalfDiagonals() {
    Line(q.P(35), q.XY(36, 32));
    Line(q.P(35), q.XY(36, 31));
}
void DiagonalPointsToCE() {
    Line(q.P(37), q.XY(32, 37));
    Line(q.P(38), q.XY(32, 38));
}
void CEToL() {
    Line(q.XY(32, 37), q.P(10));
    Line(q.XY(32, 38), q.P(10));
}
void DiagonalPoints() {
    Dot(q.Off(37, 0, 1), 2);
    q.Dots({38}, 2);
}

void Step14() {
    Select(ThinPen(4));
    HalfDiagonals();
    Rings(q, {35}, 2);
    DiagonalPoints();
}

void Step15() {
    DiagonalPointsToCE();
    DiagonalPoints();
}

void Step16() { CEToL(); }

// The red marks of the ellipse points on the trapezoid's diagonals, one
// design unit right and down.
void DiagonalEllipsePoints() {
    for (int i : {39, 40, 41, 42}) Dot(q.Off(i, 1, 1), 2);
}

void Step17() {
    q.Line(27, 30);
    q.Line(28, 29);
    Rings(q, {16}, 2.5);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DiagonalEllipsePoints();
    Text15_15Page6();
}

void Step18() {
    q.Line(ThinPen(4), 27, 43);
    Select(ColorBrush(4));
    q.Dots({43});
    q.Labels(I18, {{43, 6, 3, "D"}});
    Text15_15Page7();
}

void Step19() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    CEToL();
    DiagonalPointsToCE();
    HalfDiagonals();
    DiagonalPoints();
    HalfCircleOnCE();
}

// The lines that carry the radius to the height 35 (slots 70-79).
void FirstRadiusLines(bool erase) {
    if (erase) Select(ThinPen(14));
    Path({q.P(35), q.XY(36, 70), q.XY(32, 70), q.P(10)});
    if (erase) {
        Path({q.P(75), q.XY(32, 75), q.P(76)});
        q.Line(76, 78);
        q.Line(77, 79);
        q.Line(73, 71);
        q.Line(74, 72);
    }
}

void Step20() {
    ComputeFurtherRadius(70, 35);
    ComputeFurtherRadius(80, 140);
    ToDevice15(0, 99);
    Select(ThinPen(4));
    FirstRadiusLines(false);
}

void Step21() {
    q.Line(73, 71);
    q.Line(74, 72);
}

void FirstRadiusPoints() { q.Dots(ThinPen(9), ColorBrush(9), {77, 76, 78, 79}, 1.6); }
void SecondRadiusPoints() { q.Dots(ThinPen(9), ColorBrush(9), {87, 86, 88, 89}, 1.6); }

void Step22() {
    Path({q.P(75), q.XY(32, 75), q.P(76)});
    q.Line(ThinPen(2), 76, 78);
    q.Line(77, 79);
    FirstRadiusPoints();
}

void Step23() {
    Select(ColorBrush(14));
    FirstRadiusLines(true);
    FirstRadiusPoints();
}

void SideExtended() {
    const double x = HalfSquareX();
    Line({x, q.P(80).y}, {x, q.P(32).y});
}

void Step24() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(q.P(35), {HalfSquareX(), q.P(80).y});
    Select(ThinPen(2));
    SideExtended();
}

void Step25() {
    Select(ThinPen(4));
    Path({{HalfSquareX(), q.P(80).y}, q.XY(32, 80), q.P(10)});
}

void Step26() {
    q.Line(83, 81);
    q.Line(84, 82);
    q.Line(ThinPen(2), 29, 81);
    q.Line(30, 82);
    Rings(q, {16}, 2.5);
}

void Step27() {
    Select(ThinPen(4));
    Path({q.P(85), q.XY(32, 85), q.P(86)});
    q.Line(ThinPen(2), 86, 88);
    q.Line(87, 89);
    SecondRadiusPoints();
}

void Step28() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Path({q.P(35), {HalfSquareX(), q.P(80).y}, {HalfSquareX(), q.P(32).y}});
    Path({{HalfSquareX(), q.P(80).y}, q.XY(32, 80), q.P(10)});
    const int lines[][2] = {{83, 81}, {84, 82}, {29, 81}, {30, 82}};
    for (const auto& l : lines) q.Line(l[0], l[1]);
    Path({q.P(85), q.XY(32, 85), q.P(86)});
    q.Line(86, 88);
    q.Line(87, 89);
    HalfCircleOnCE();
    Rings(q, {35}, 2);
    SecondRadiusPoints();
}

void Step29() {
    q.Path(ThickPen(4), {34, 77, 39, 87, 17, 86, 40, 76, 33, 78, 41, 88, 18, 89, 42, 79, 34});
    Select(ThinPen(9));
    DiagonalEllipsePoints();
    q.Dots({77, 76, 78, 79, 87, 86, 88, 89}, 1.6);
    Rings(q, {16}, 2.5);
    Rings(q, {17, 18, 33, 34}, 2);
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                                      Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                                      Step24, Step25, Step26, Step27, Step28, Step29};

}  // namespace

void Illustration15_15() { RunStep(Steps); }
