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

const Drawing d(DesignUnits);

constexpr Pen AxisDashDot = DashDotPen(0);

#define I18 18, 0, 3
#define I20 20, 0, 3
#define R15 15, 0, 0
#define R13 13, 0, 0

constexpr double Radius = 68;
constexpr double PrincipalDistance = 255;

// The point of the line from L (slot 10) through slot p at the abscissa x.
Pt FromL(int p, double x) { return PointAtX(d.Stored(10), d.Slope(10, p), x); }
Pt FromL(Pt through, double x) { return PointAtX(d.Stored(10), Slope(d.Stored(10), through), x); }

// The radius of the swing about L (from the construction's point 10).
double SwingRadius;

void ComputeConstruction() {
    const double r = Radius;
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
    SwingRadius = std::sqrt((tx[10] - tx[3]) * (tx[10] - tx[3]) + (ty[10] - ty[20]) * (ty[10] - ty[20]));
    d.Set(21, tx[10] + SwingRadius, ty[10]);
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
    const Crossings hits = IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], -1);
    d.Set(37, hits.b);
    const Crossings hits2 = IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], 1);
    d.Set(38, hits2.b);
    const double d2730 = d.Slope(27, 30), d2829 = d.Slope(28, 29);
    const Pt upper = {tx[11], ty[37]}, lower = {tx[11], ty[38]};
    const double ku = Slope(d.Stored(10), upper), kl = Slope(d.Stored(10), lower);
    d.Meet(39, 10, ku, 27, d2730);
    d.Meet(40, 10, ku, 28, d2829);
    d.Meet(41, 10, kl, 27, d2730);
    d.Meet(42, 10, kl, 28, d2829);
    PointAtX(d, 43, 27, d2730, tx[10]);
    const double a = Radians(28);
    d.Set(60, tx[35] + r * std::cos(a), ty[35] + r * std::sin(a));
    d.Set(61, tx[35] + (r + 30) * std::cos(a), ty[35] + (r + 30) * std::sin(a));
    CopyTableToDevice(0, 99);
}

// The radius of the half circle on CE to the height h above its centre 6
// (slot 35), carried into the plane: slots base to base + 9 as the two
// ellipse points 6 to 9 of each further radius.
void ComputeFurtherRadius(int base, double h) {
    const double r = Radius;
    ty[base] = ty[35] - h;
    const Pt onCE = {tx[32], ty[base]};
    d.Set(base + 1, FromL(onCE, tx[27]));
    d.Set(base + 2, FromL(onCE, tx[28]));
    const double k1 = d.Slope(16, base + 1), k2 = d.Slope(16, base + 2);
    PointAtX(d, base + 3, 16, k1, tx[28]);
    PointAtX(d, base + 4, 16, k2, tx[27]);
    const Crossings hits = IntersectLineCircle(tx[35], ty[35], r, tx[35], ty[35], (ty[base] - ty[35]) / (tx[36] - tx[35]));
    d.Set(base + 5, hits.b);
    const double kc = Slope(d.Stored(10), {tx[32], ty[base + 5]});
    d.Meet(base + 6, 16, k1, 10, kc);
    d.Meet(base + 7, 16, k2, 10, kc);
    PointAtX(d, base + 8, 16, k2, tx[base + 6]);
    PointAtX(d, base + 9, 16, k1, tx[base + 7]);
}

// ----------------------------------------------------------- figures
double HalfSquareX() { return DevicePt(36).x - Sx(0.5); }

void HalfCircleOnCE() {
    Select(ThinPen(4));
    const Pt c = DevicePt(35);
    DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(Radius), Sy(Radius), -UprightSlope, UprightSlope, SecondToFirst);
}

// The swing of SL about L: the arc from the radial through (x3, y20)
// counterclockwise to the radial through the point at.
void Swing(Pt to) {
    const Pt l = DevicePt(10), from = DeviceXY(3, 20);
    DrawArc(CurveBox::AboutDevice({l.x, l.y}, Sx(SwingRadius), Sy(SwingRadius)), {from.x, from.y}, {to.x, to.y});
}

void Step0() {
    SetCaption("    15.15    Окружность  в  вертикальной  плоскости");
    ComputeConstruction();
    const double rho = ty[8] - ty[9];
    Select(ThickPen(0));
    Line(DevicePt(0), DeviceXY(1, 0));
    Line(DeviceXY(0, 1), DevicePt(1));
    Select(ThinPen(0));
    Line(DevicePt(5), DevicePt(5, -30, 0));
    Line(DevicePt(6), DevicePt(6, -30, 0));
    Line(DevicePt(5, -25, 0), {DeviceXY(5, 6).x + Sx(-25), DevicePt(6).y});
    Line(DevicePt(5, -25, -30), DevicePt(5, -45, -30));
    Select(ThickPen(4));
    const Pt o = DevicePt(9);
    EllipseOutline({o.x, o.y}, Sx(rho), Sy(rho));
    Path(ThickPen(4), {DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14), DevicePt(11)});
    Select(ThickPen(5));
    Line(DeviceXY(7, 8), {DevicePt(7).x, DevicePt(9).y - Sy(rho)});
    Select(LinkPen);
    Line(DeviceXY(3, 1), {DevicePt(3).x, DevicePt(1).y + Sy(40)});
    Line(DeviceXY(3, 0), {DevicePt(3).x, DevicePt(0).y - Sy(30)});
    Line(ThinPen(4), DevicePt(4), DevicePt(3));
    const int lines[][2] = {{5, 3}, {6, 3}, {6, 4}, {8, 7}, {12, 10}, {13, 10}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(2), DevicePt(3), DevicePt(10)});
    Dot(DeviceXY(10, 0));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8), DevicePt(9)});
    SelectTextColour(BlackText);
    const Pt h = DeviceXY(0, 1), l1 = DeviceXY(10, 0);
    Labels(I18, {LabelNear(DevicePt(9), -18, -12, "O"),
                   LabelNear(DevicePt(5), -40, -47, "r"),
                   LabelNear(DevicePt(0), 10, 3, "k"),
                   LabelNear(DevicePt(3), 5, 3, "P"),
                   LabelNear(DevicePt(2), -5, 4, "P"),
                   LabelNear(DevicePt(7), 2, 3, "O"),
                   LabelNear(DevicePt(10), -5, -20, "L"),
                   LabelNear(DevicePt(12), -15, -5, "A"),
                   LabelNear(DevicePt(13), 5, 2, "B"),
                   LabelNear(DevicePt(14), -14, 6, "C"),
                   LabelNear(DevicePt(11), -7, 4, "E")});
    Labels(I18, {LabelNear(h, 10, 3, "h"), LabelNear(l1, -12, 3, "L")});
    Labels(R13, {LabelNear(DevicePt(2), 5, 14, "1"), LabelNear(DevicePt(7), 12, 13, "1")});
    Labels(R13, {LabelNear(l1, -2, 13, "1")});
    Text15_15Page1();
}

void Step1() {
    Line(ThickPen(5), DevicePt(17), DevicePt(18));
    Path(ThinPen(4), {DevicePt(7), DevicePt(15), DevicePt(18)});
    Line(DevicePt(9), DevicePt(16));
    Line(DevicePt(8), DevicePt(18));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7), DevicePt(9), DevicePt(18), DevicePt(17), DevicePt(16), DevicePt(15)});
    Labels(I18, {LabelNear(DevicePt(16), -15, -17, "O"), LabelNear(DevicePt(15), -12, 3, "O")});
    Labels(R13, {LabelNear(DevicePt(15), -2, 13, "1")});
    Text15_15Page2();
}

void Step2() {
    Line(ThinPen(14), DevicePt(9), DevicePt(16));
    Line(DevicePt(8), DevicePt(18));
}

void Step3() {
    Line(ThinPen(4), DevicePt(10), DevicePt(19));
    Text15_15Page3();
}

void Step4() {
    Line(ThickPen(9), DevicePt(10), DevicePt(20));
    Labels(I18, {LabelNear(DevicePt(10), -22, 150, "SP")});
}

void Step5() {
    const Pt corner = DeviceXY(3, 20);
    Select(LinkPen);
    Line(DeviceXY(3, 0), corner);
    Select(ThickPen(9));
    Line(DevicePt(10), corner);
    Select(ThickPen(0));
    Line(corner, DevicePt(20));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10)});
    Dot(DeviceXY(3, 0));
    Labels(I18, {LabelNear(DevicePt(10), -85, 150, "SL")});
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
    Pt a = DevicePt(i, dx1, dy1), b = DevicePt(i, dx2, dy2);
    for (const LabelInk& l : labels) {
        const Pt off = DevicePt(i, l.ldx, l.ldy);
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
    Line(ThinPen(14), DevicePt(7), DevicePt(15));
    Select(ThinPen(4));
    Line(DevicePt(7), DevicePt(7, 40, 0));
    Line(DevicePt(15), DevicePt(15, -40, 0));
    Select(ThinPen(9));
    Swing(DevicePt(21));
    Line(ThickPen(9), DevicePt(10), DevicePt(21));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7), DevicePt(15)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10), DevicePt(21)});
    Labels(I18, {LabelNear(DevicePt(21), 2, -20, "N")});
}

void Step7() {
    Select(ThinPen(14));
    Swing(DevicePt(21));
    Select(ThinPen(9));
    const Pt l = DevicePt(10);
    Swing({l.x + Sx(SwingRadius) * std::cos(Radians(60)), l.y + Sy(SwingRadius) * std::sin(Radians(60))});
    DrawEllipseArcBetweenSlopes(l.x, l.y, Sx(SwingRadius), Sy(SwingRadius), std::tan(Radians(18)), 0, SecondToFirst);
    Select(ThickPen(0));
    Line(DeviceXY(0, 1), DevicePt(1));
    Dots(ThinPen(4), NoBrush, {DevicePt(10), DevicePt(21)});
    Dot(DeviceXY(3, 0));
    Dot(DeviceXY(3, 1));
    Labels(I18, {LabelNear(DevicePt(15), 8, -12, "O")});
    Labels(R13, {LabelNear(DevicePt(15), 18, -2, "1")});
    Text15_15Page4();
}

void Step8() {
    Line(ThinPen(9), DevicePt(21), DevicePt(22));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(21)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15), DevicePt(22)}, 2.5);
    Labels(R15, {LabelNear(DevicePt(22), -2, 4, "1")});
}

void Step9() {
    Select(ThinPen(4));
    const Pt c = DevicePt(22);
    DrawEllipseArcBetweenSlopes(c.x, c.y, Sx(Radius), Sy(Radius), 0, 0, SecondToFirst);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(23), DevicePt(24)}, 2.5);
    Labels(R15, {LabelNear(DevicePt(23), 5, 3, "2"), LabelNear(DevicePt(24), -12, 3, "3")});
    Labels(I20, {LabelNear(DevicePt(24), -36, 35, "r")});
}

void Step10() {
    Line(ThinPen(9), DevicePt(23), DevicePt(21));
    Line(DevicePt(24), DevicePt(21));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(21)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(23), DevicePt(24), DevicePt(25), DevicePt(26)}, 2.5);
    Labels(R15, {LabelNear(DevicePt(25), -15, -5, "4"), LabelNear(DevicePt(26), 9, -8, "5")});
}

void Step11() {
    Dots(ThinPen(14), ColorBrush(14), {DevicePt(17), DevicePt(18)});
    Line(ThickPen(5), DevicePt(17), DevicePt(18));
    Path(ThickPen(2), {DevicePt(27), DevicePt(28), DevicePt(30), DevicePt(29), DevicePt(27)});
    Line(ThinPen(4), DevicePt(25), DevicePt(27));
    const int lines[][2] = {{26, 28}, {10, 27}, {10, 29}, {30, 32}, {28, 31}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16), DevicePt(25), DevicePt(26)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(17), DevicePt(18)}, 2);
}

void Step12() {
    EraseLabels(16, -17, -20, -3, -2, {{-15, -17, 18, 3, "O"}});
    Line(ThickPen(5), DevicePt(33), DevicePt(34));
    Line(ThinPen(4), DevicePt(10), DevicePt(33));
    Line(DevicePt(34), DevicePt(35));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16)}, 2.5);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(33), DevicePt(34)}, 2);
}

void HalfSquare() {
    Select(ThinPen(2));
    const double x = HalfSquareX();
    Path({DeviceXY(32, 32), {x, DevicePt(32).y}, {x, DevicePt(31).y}, DeviceXY(31, 31)});
}

void Step13() {
    Select(ThinPen(0));
    Path({DevicePt(60), DevicePt(61), DevicePt(61, 20, 0)});
    Select(AxisDashDot);
    Line(DevicePt(35), {DevicePt(36).x + Sx(10), DevicePt(35).y});
    HalfSquare();
    HalfCircleOnCE();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(35)}, 2);
    Labels(R15, {LabelNear(DevicePt(35), -10, -2, "6")});
    Labels(I20, {LabelNear(DevicePt(61), 7, -18, "r")});
    Text15_15Page5();
}

// The lines of steps 14 to 16, the half diagonals of the half square
// carried to CE and on to L.
void HalfDiagonals() {
    Line(DevicePt(35), DeviceXY(36, 32));
    Line(DevicePt(35), DeviceXY(36, 31));
}
void DiagonalPointsToCE() {
    Line(DevicePt(37), DeviceXY(32, 37));
    Line(DevicePt(38), DeviceXY(32, 38));
}
void CEToL() {
    Line(DeviceXY(32, 37), DevicePt(10));
    Line(DeviceXY(32, 38), DevicePt(10));
}
void DiagonalPoints() {
    Dot(DevicePt(37, 0, 1), 2);
    Dots({DevicePt(38)}, 2);
}

void Step14() {
    Select(ThinPen(4));
    HalfDiagonals();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(35)}, 2);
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
    for (int i : {39, 40, 41, 42}) Dot(DevicePt(i, 1, 1), 2);
}

void Step17() {
    Line(DevicePt(27), DevicePt(30));
    Line(DevicePt(28), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16)}, 2.5);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DiagonalEllipsePoints();
    Text15_15Page6();
}

void Step18() {
    Line(ThinPen(4), DevicePt(27), DevicePt(43));
    Select(ColorBrush(4));
    Dots({DevicePt(43)});
    Labels(I18, {LabelNear(DevicePt(43), 6, 3, "D")});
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
    Path({DevicePt(35), DeviceXY(36, 70), DeviceXY(32, 70), DevicePt(10)});
    if (erase) {
        Path({DevicePt(75), DeviceXY(32, 75), DevicePt(76)});
        Line(DevicePt(76), DevicePt(78));
        Line(DevicePt(77), DevicePt(79));
        Line(DevicePt(73), DevicePt(71));
        Line(DevicePt(74), DevicePt(72));
    }
}

void Step20() {
    ComputeFurtherRadius(70, 35);
    ComputeFurtherRadius(80, 140);
    CopyTableToDevice(0, 99);
    Select(ThinPen(4));
    FirstRadiusLines(false);
}

void Step21() {
    Line(DevicePt(73), DevicePt(71));
    Line(DevicePt(74), DevicePt(72));
}

void FirstRadiusPoints() { Dots(ThinPen(9), ColorBrush(9), {DevicePt(77), DevicePt(76), DevicePt(78), DevicePt(79)}, 1.6); }
void SecondRadiusPoints() { Dots(ThinPen(9), ColorBrush(9), {DevicePt(87), DevicePt(86), DevicePt(88), DevicePt(89)}, 1.6); }

void Step22() {
    Path({DevicePt(75), DeviceXY(32, 75), DevicePt(76)});
    Line(ThinPen(2), DevicePt(76), DevicePt(78));
    Line(DevicePt(77), DevicePt(79));
    FirstRadiusPoints();
}

void Step23() {
    Select(ColorBrush(14));
    FirstRadiusLines(true);
    FirstRadiusPoints();
}

void SideExtended() {
    const double x = HalfSquareX();
    Line({x, DevicePt(80).y}, {x, DevicePt(32).y});
}

void Step24() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(DevicePt(35), {HalfSquareX(), DevicePt(80).y});
    Select(ThinPen(2));
    SideExtended();
}

void Step25() {
    Select(ThinPen(4));
    Path({{HalfSquareX(), DevicePt(80).y}, DeviceXY(32, 80), DevicePt(10)});
}

void Step26() {
    Line(DevicePt(83), DevicePt(81));
    Line(DevicePt(84), DevicePt(82));
    Line(ThinPen(2), DevicePt(29), DevicePt(81));
    Line(DevicePt(30), DevicePt(82));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16)}, 2.5);
}

void Step27() {
    Select(ThinPen(4));
    Path({DevicePt(85), DeviceXY(32, 85), DevicePt(86)});
    Line(ThinPen(2), DevicePt(86), DevicePt(88));
    Line(DevicePt(87), DevicePt(89));
    SecondRadiusPoints();
}

void Step28() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Path({DevicePt(35), {HalfSquareX(), DevicePt(80).y}, {HalfSquareX(), DevicePt(32).y}});
    Path({{HalfSquareX(), DevicePt(80).y}, DeviceXY(32, 80), DevicePt(10)});
    const int lines[][2] = {{83, 81}, {84, 82}, {29, 81}, {30, 82}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Path({DevicePt(85), DeviceXY(32, 85), DevicePt(86)});
    Line(DevicePt(86), DevicePt(88));
    Line(DevicePt(87), DevicePt(89));
    HalfCircleOnCE();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(35)}, 2);
    SecondRadiusPoints();
}

void Step29() {
    Path(ThickPen(4), {DevicePt(34), DevicePt(77), DevicePt(39), DevicePt(87), DevicePt(17), DevicePt(86), DevicePt(40), DevicePt(76), DevicePt(33), DevicePt(78), DevicePt(41), DevicePt(88), DevicePt(18), DevicePt(89), DevicePt(42), DevicePt(79), DevicePt(34)});
    Select(ThinPen(9));
    DiagonalEllipsePoints();
    Dots({DevicePt(77), DevicePt(76), DevicePt(78), DevicePt(79), DevicePt(87), DevicePt(86), DevicePt(88), DevicePt(89)}, 1.6);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16)}, 2.5);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(17), DevicePt(18), DevicePt(33), DevicePt(34)}, 2);
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                                      Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                                      Step24, Step25, Step26, Step27, Step28, Step29};

}  // namespace

void Illustration15_15() { RunStep(Steps); }
