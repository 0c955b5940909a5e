// Illustration 15.10: the perspective of a point by change of the object
// plane.  A spatial sketch (step 0), the plan and the picture of a point A
// of the object plane and of a point B above it (steps 1-9), and the same
// with the horizon beyond the drawing, by compass arcs over the base line
// (steps 10-24).  Points in design units in tx, ty; each drawing's later
// steps draw from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// Pens and brushes of the palette.
constexpr Brush PlaneBrush = TanBrush;
constexpr Brush SigmaBrush = PaleGreenBrush;

// The label fonts: height, face, style.
#define F1 19, 0, 3   // letters of points and lines
#define F2 13, 0, 0   // subscripts "1", "2"
#define F3 15, 0, 0   // numbers of construction points
#define F4 14, 0, 0   // subscripts of Π
#define F5 24, 1, 0   // "P": Π
#define F6 21, 1, 0   // "S": Σ
#define F7 18, 1, 0   // "D": Δ
#define F8 18, 0, 3   // "M", "N" of the new plane

// ------------------------------------------------ drawing 1: the sketch
void ComputeSketch() {
    const double m = 2.3;
    const double L3 = 110 * m * 1.1, L4 = 50 * m, L5 = 30 * m * 1.5, L6 = 100 * m, L7 = 30 * m,
                 L8 = 12 * m, L9 = 80 * m;
    d.Set(0, 10, 440);
    d.Set(1, tx[0] + L3, ty[0] - L4);
    d.Set(2, tx[1] + L4, ty[1] + L5);
    d.Set(3, tx[2] - L3, ty[2] + L4);
    d.Set(4, 0.6 * tx[0] + 0.4 * tx[1], 0.6 * ty[0] + 0.4 * ty[1]);
    d.Set(5, 0.6 * tx[3] + 0.4 * tx[2], 0.6 * ty[3] + 0.4 * ty[2]);
    d.Set(6, tx[5], ty[5] - L6);
    d.Set(7, tx[6] - L4, ty[6] - L5);
    d.Set(8, tx[0] + L7, ty[0] + L8);
    d.Set(9, tx[8], ty[8] - L9);
    const double dk = d.Slope(0, 1);   // perpendicular to the picture plane
    const double s = d.Slope(5, 4);    // along k
    d.Meet(10, 4, s, 8, dk);
    d.Set(11, tx[10], ty[10] - L9);
    d.Set(12, tx[4], ty[4] - L9);
    d.Set(13, tx[5], ty[5] - L9);
    d.Set(14, 0.4 * tx[12] + 0.6 * tx[13], 0.4 * ty[12] + 0.6 * ty[13]);
    d.Set(15, 0.4 * tx[4] + 0.6 * tx[5], 0.4 * ty[4] + 0.6 * ty[5]);
    d.Set(16, tx[9] + 2.4 * (tx[14] - tx[9]), ty[9] + 2.4 * (ty[14] - ty[9]));
    d.Set(17, tx[8] + 2.4 * (tx[15] - tx[8]), ty[8] + 2.4 * (ty[15] - ty[8]));
    d.Meet(18, 17, dk, 8, s);
    const double e = d.Slope(18, 9);
    d.Meet(19, 17, e, 9, dk);
    d.Meet(20, 17, dk, 4, s);
    d.Set(21, tx[15], ty[20] + e * (tx[15] - tx[20]));
    CopyTableToDevice(0, 49);
}

void Step0() {
    SetCaption("    15.10    Перспектива  точки");
    ComputeSketch();
    Select(ThinPen(14));
    Select(SigmaBrush);
    PolygonOf({DevicePt(9), DevicePt(19), DevicePt(17), DevicePt(18)});
    PolygonOf({DevicePt(9), DevicePt(16), DevicePt(17), DevicePt(8)});
    Select(PlaneBrush);
    PolygonOf({DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3)});
    PolygonOf({DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7)});
    Line(ThickPen(9), DevicePt(9), DevicePt(19));
    Line(DevicePt(9), DevicePt(16));
    Line(ThinPen(9), DevicePt(9), DevicePt(17));
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    Line(DevicePt(11), DevicePt(11, 0, 40));
    Line(DevicePt(10), DevicePt(10, 0, -40));
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(14), DevicePt(15));
    Line(DevicePt(8), DevicePt(17));
    Line(DevicePt(17), DevicePt(18));
    Line(DevicePt(20), DevicePt(11));
    Path(ThinPen(4), {DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(0)});
    Path(ThinPen(4), {DevicePt(4), DevicePt(7), DevicePt(6), DevicePt(5)});
    Line(DevicePt(8), DevicePt(10));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(9), DevicePt(18));
    Line(DevicePt(17), DevicePt(19));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(15), DevicePt(17), DevicePt(20), DevicePt(21)}, 2);
    SelectTextColour(BlackText);
    Labels(F5, {LabelNear(DevicePt(7), -30, 0, "P"), LabelNear(DevicePt(2), -75, 32, "P")});
    Labels(F4, {LabelNear(DevicePt(7), -12, 2, "0"), LabelNear(DevicePt(2), -58, 45, "1")});
    Labels(F1, {LabelNear(DevicePt(18), 25, -32, "a"),
                  LabelNear(DevicePt(18), 3, -62, "b"),
                  LabelNear(DevicePt(11), 3, -22, "P"),
                  LabelNear(DevicePt(9), -16, -10, "S"),
                  LabelNear(DevicePt(5), 3, 2, "k"),
                  LabelNear(DevicePt(13), 6, -8, "h"),
                  LabelNear(DevicePt(8), -17, -7, "S"),
                  LabelNear(DevicePt(10), 6, -17, "P"),
                  LabelNear(DevicePt(17), 8, -12, "A"),
                  LabelNear(DevicePt(14), 0, -22, "L"),
                  LabelNear(DevicePt(21), 24, 50, "a'"),
                  LabelNear(DevicePt(21), -16, 35, "b'"),
                  LabelNear(DevicePt(21), 9, -16, "A'")});
    Labels(F6, {LabelNear(DevicePt(19), -17, 15, "S"), LabelNear(DevicePt(16), -25, 16, "S")});
    Labels(F2, {LabelNear(DevicePt(8), -8, 3, "1"), LabelNear(DevicePt(10), 14, -7, "1"), LabelNear(DevicePt(19), -6, 25, "2"), LabelNear(DevicePt(16), -14, 26, "1")});
    Labels(F3, {LabelNear(DevicePt(20), -17, -9, "2"), LabelNear(DevicePt(15), -4, 4, "1")});
    Text15_10Page1();
}

// ----------------------------------- drawing 2: the plan and the picture
void ComputePlanOfAB() {
    d.Set(0, 20, 430);
    d.Set(1, tx[0] + 350, ty[0]);
    d.Set(2, tx[1] + 50, ty[1]);
    d.Set(3, tx[2] + 350, ty[2]);
    d.Set(4, tx[0] + 170, ty[0] + 105);
    d.Set(5, tx[4], ty[0]);
    d.Set(6, tx[2] + 170, ty[0]);
    d.Set(7, tx[6], ty[6] - 200);
    d.Set(8, tx[5] + 80, ty[6] - 150);
    const double carry = tx[6] - tx[4];
    d.Set(9, tx[4] + (ty[0] - ty[4]) / d.Slope(4, 8), ty[0]);
    d.Set(10, tx[8], ty[0]);
    d.Set(11, tx[9] + carry, ty[9]);
    d.Set(12, tx[10] + carry, ty[10]);
    d.Set(13, tx[11], ty[7] + d.Slope(7, 12) * (tx[11] - tx[7]));
    d.Set(14, tx[4] - 90, ty[0] - 110);
    d.Set(15, tx[4] + (ty[0] - ty[4]) / d.Slope(4, 14), ty[0]);
    d.Set(16, tx[7] + 20, ty[0] - 80);
    d.Set(17, tx[15] + carry, ty[16]);
    d.Set(18, tx[14] + carry, ty[16]);
    d.Set(19, tx[17], ty[7] + d.Slope(7, 18) * (tx[17] - tx[7]));
    CopyTableToDevice(0, 49);
}

void Step1() {
    ClearScreen();
    ComputePlanOfAB();
    Line(ThickPen(0), DevicePt(0), DevicePt(1));
    Line(DevicePt(2), DevicePt(3));
    Line(DeviceXY(2, 7), DeviceXY(3, 7));
    Line(ThinPen(4), DevicePt(4), DevicePt(5));
    Select(ColorBrush(4));
    Line(DevicePt(6), DevicePt(6, 0, -25));
    Line(DevicePt(7), DevicePt(7, 0, 25));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(8)});
    const Pt h = DeviceXY(2, 7);
    Labels(F1, {LabelNear(DevicePt(0), 8, 2, "k"),
                  LabelNear(DevicePt(2), 12, 2, "k"),
                  LabelNear(DevicePt(4), 10, -8, "S"),
                  LabelNear(DevicePt(5), -4, -25, "P"),
                  LabelNear(DevicePt(8), -6, -25, "A = A"),
                  LabelNear(DevicePt(6), -4, 4, "P"),
                  LabelNear(DevicePt(7), -4, -23, "P")});
    Labels(F1, {LabelNear(h, 6, -20, "h")});
    Labels(F2, {LabelNear(DevicePt(4), 20, 2, "1"), LabelNear(DevicePt(5), 6, -15, "1"), LabelNear(DevicePt(8), 35, -15, "1"), LabelNear(DevicePt(6), 6, 14, "1")});
    Text15_10Page1();
}

void Step2() {
    Line(ThickPen(4), DevicePt(8), DevicePt(4));
    Line(DevicePt(8), DevicePt(10));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(8)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(9), DevicePt(10)});
    Labels(F1, {LabelNear(DevicePt(8), -35, 60, "a"), LabelNear(DevicePt(8), 8, 60, "b")});
    Labels(F3, {LabelNear(DevicePt(9), 4, 3, "1"), LabelNear(DevicePt(10), 4, 3, "2")});
}

void Step3() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(12)});
    Labels(F3, {LabelNear(DevicePt(11), 4, 3, "1"), LabelNear(DevicePt(12), 4, 3, "2")});
}

void Step4() {
    Select(ThickPen(4));
    Line(DevicePt(11), DeviceXY(11, 7));
    Line(DevicePt(12), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(12)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(13)});
    Labels(F1, {LabelNear(DevicePt(11), -17, -50, "a'"), LabelNear(DevicePt(12), -7, -50, "b'"), LabelNear(DevicePt(13), 10, -12, "A'")});
}

void Step5() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(14)});
    Labels(F1, {LabelNear(DevicePt(14), -4, -25, "B")});
    Labels(F2, {LabelNear(DevicePt(14), 7, -15, "1")});
    Text15_10Page2();
}

void Step6() {
    const Pt four = DeviceXY(14, 0);
    Select(ThickPen(4));
    Line(DevicePt(14), four);
    Line(DevicePt(4), DevicePt(14));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(14)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15)});
    Dot(four);
    Labels(F1, {LabelNear(DevicePt(14), 33, 50, "c"), LabelNear(DevicePt(14), -15, 50, "d")});
    Labels(F3, {LabelNear(four, -8, 3, "4"), LabelNear(DevicePt(15), -8, 3, "3")});
}

void Step7() {
    const Pt kbar = DeviceXY(2, 16);
    Select(ThinPen(0));
    Line(kbar, DevicePt(16));
    Line(DevicePt(16, -40, 6), DevicePt(16, -30, 6));
    Line({DevicePt(2).x + Sx(5), DevicePt(0).y}, {DevicePt(2).x + Sx(5), DevicePt(16).y});
    Line({kbar.x + Sx(11), kbar.y - Sy(20)}, {kbar.x + Sx(21), kbar.y - Sy(20)});
    Select(ThinPen(4));
    Line(DevicePt(6), {DevicePt(6).x, DevicePt(16).y - Sy(25)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(17), DevicePt(18)});
    Select(ColorBrush(4));
    Dot(DeviceXY(7, 16));
    Labels(F3, {LabelNear(DevicePt(17), -4, 3, "3"), LabelNear(DevicePt(18), -4, 3, "4")});
    const Pt n = DeviceXY(2, 0);
    Labels(F1, {LabelNear(DevicePt(16), -40, 6, "P"),
                LabelNear(n, -8, -50, "n"),
                LabelNear(kbar, 12, -20, "k")});
    Labels(F2, {LabelNear(DevicePt(16), -30, 16, "1")});
}

void Step8() {
    Line(ThickPen(4), DevicePt(18), DevicePt(7));
    Line(DevicePt(17), DeviceXY(17, 7));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(17), DevicePt(18)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(19)});
    Labels(F1, {LabelNear(DevicePt(19), 8, 20, "c'"), LabelNear(DevicePt(19), -40, 20, "d'"), LabelNear(DevicePt(19), -20, -10, "B'")});
}

void Step9() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(200 * Sy()));
    Text15_10Page3();
}

// --------------------------- drawing 3: the horizon beyond the drawing
// The radii |q1 q2| of the three pairs of compass arcs (over 1-2, 3-4 and
// 5-6), the slope q of the lines they run on to, and the slope of S1 L1
// whose angle step 13 marks.
double ArcRadius12, ArcRadius34, ArcRadius56, QSlope, SidelineSlope;

void ComputeFarHorizon() {
    const double ss1 = 170, delta = 0.23 * 170;
    const double t = ss1 / std::tan(Radians(60));
    d.Set(0, 20, 290);
    d.Set(1, tx[0] + 350, ty[0]);
    d.Set(2, tx[1] + 50, ty[0] + 200);
    d.Set(3, tx[2] + 350, ty[2]);
    d.Set(4, tx[0] + 170, ty[0] + 75);
    d.Set(5, tx[4], ty[0]);
    d.Set(6, tx[2] + 170, ty[2]);
    d.Set(7, tx[1] - 30, ty[0] - 70);
    d.Set(8, tx[0] + 60, ty[0] - 110);
    d.Set(9, tx[4] + 20, ty[0] - 130);
    d.Set(10, tx[4], ty[4] + ss1);
    d.Set(11, tx[4] + t, ty[4]);
    d.Set(12, tx[4] - t, ty[4]);
    const double carry = tx[6] - tx[4];
    // Where the line through i and j meets k (y = ty[0]).
    auto onK = [](int into, int i, int j) {
        d.Meet(into, i, d.Slope(i, j), 0, 0);
        ty[into] = ty[0];
    };
    // The upper meet of the circles of radius |a b| about a and b.
    auto apex = [](int into, int a, int b) {
        const double r = tx[a] - tx[b];
        const Crossings hits = IntersectCircles(tx[a], ty[a], r, tx[b], ty[b], r);
        d.Set(into, hits.b);
        return r;
    };
    onK(13, 7, 11);
    onK(14, 7, 12);
    d.Set(15, tx[13] + carry, ty[2]);
    d.Set(16, tx[14] + carry, ty[2]);
    ArcRadius12 = apex(17, 15, 16);
    d.Set(18, tx[17] - 20, ty[17]);
    onK(19, 8, 11);
    onK(20, 8, 12);
    d.Set(21, tx[19] + carry, ty[2]);
    d.Set(22, tx[20] + carry, ty[2]);
    ArcRadius34 = apex(23, 21, 22);
    d.Set(24, tx[4], 0.23 * ty[4] + 0.77 * ty[10]);
    SidelineSlope = d.Slope(10, 11);
    d.Meet(25, 24, SidelineSlope, 4, 0);
    ty[25] = ty[4];
    d.Set(26, 2 * tx[4] - tx[25], ty[4]);
    onK(27, 9, 25);
    onK(28, 9, 26);
    d.Set(29, tx[27] + carry, ty[2] - delta);
    d.Set(30, tx[28] + carry, ty[2] - delta);
    ArcRadius56 = apex(31, 29, 30);
    d.Set(32, tx[2] + 40, ty[2] - 8);
    QSlope = d.Slope(16, 18);
    CopyTableToDevice(0, 49);
}

// The two compass arcs over the base-line points q1 ("1", "3", "5") and
// q2 ("2", "4", "6") of radius r = |q1 q2|, crossing at the apex and
// running on to the lines of slope -+q (QSlope).
void CompassArcs(int q1, int q2, double r) {
    Select(ThinPen(4));
    const Pt a = DevicePt(q2), b = DevicePt(q1);
    DrawEllipseArcBetweenSlopes(a.x, a.y, Sx(r), Sy(r), -QSlope, 0, FirstToSecond);
    DrawEllipseArcBetweenSlopes(b.x, b.y, Sx(r), Sy(r), 0, QSlope, FirstToFirst);
}

void Step10() {
    ClearScreen();
    ComputeFarHorizon();
    Line(ThickPen(0), DevicePt(0), DevicePt(1));
    Line(DevicePt(2), DevicePt(3));
    Line(ThinPen(4), DevicePt(4), DevicePt(5));
    Select(ColorBrush(4));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(4), DevicePt(5), DevicePt(6)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(7), DevicePt(8), DevicePt(9)});
    Labels(F1, {LabelNear(DevicePt(0), 8, 3, "k"),
                  LabelNear(DevicePt(2), 8, 3, "k"),
                  LabelNear(DevicePt(7), -3, -25, "A"),
                  LabelNear(DevicePt(8), -3, -25, "B"),
                  LabelNear(DevicePt(9), -3, -25, "C"),
                  LabelNear(DevicePt(4), 7, 3, "S"),
                  LabelNear(DevicePt(5), -19, 2, "P"),
                  LabelNear(DevicePt(6), -13, 4, "P")});
    Labels(F2, {LabelNear(DevicePt(7), 8, -15, "1"),
                  LabelNear(DevicePt(8), 8, -15, "1"),
                  LabelNear(DevicePt(9), 8, -15, "1"),
                  LabelNear(DevicePt(4), 17, 13, "1"),
                  LabelNear(DevicePt(5), -10, 12, "1"),
                  LabelNear(DevicePt(6), -4, 14, "1")});
    Text15_10Page4();
}

void Step11() {
    Select(ThickPen(4));
    Line(DeviceXY(0, 4), DeviceXY(1, 4));
    const Pt p = DeviceXY(0, 4);
    Labels(F1, {LabelNear(p, 8, 0, "p")});
    Text15_10Page5();
}

void Step12() {
    Line(ThinPen(4), DevicePt(4), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(10)});
    Select(ThinPen(0));
    Line(DevicePt(10, -20, -8), DevicePt(10, -10, -8));
    Line(DevicePt(10), DevicePt(10, 122, 0));
    Line(DevicePt(10, 115, 0), {DevicePt(10).x + Sx(115), DevicePt(4).y});
    Line(DevicePt(10, 115, -60), DevicePt(10, 175, -60));
    Labels(F1, {LabelNear(DevicePt(10), -20, -8, "S"), LabelNear(DevicePt(10), 130, -85, "| PP |")});
    Labels(F2, {LabelNear(DevicePt(10), 156, -75, "1")});
}

void Step13() {
    Select(ThickPen(0));
    const Pt n = DevicePt(11), m = DevicePt(12);
    DrawEllipseArcBetweenSlopes(n.x, n.y, Sx(12), Sy(12), 0, SidelineSlope, SecondToSecond);
    DrawEllipseArcBetweenSlopes(m.x, m.y, Sx(12), Sy(12), -SidelineSlope, 0, SecondToFirst);
    Line(ThinPen(4), DevicePt(10), DevicePt(11));
    Line(DevicePt(10), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(12)});
    Labels(F1, {LabelNear(DevicePt(12), -17, 2, "M"), LabelNear(DevicePt(11), 1, 2, "N")});
}

void Step14() {
    Line(ThickPen(4), DevicePt(7), DevicePt(11));
    Line(DevicePt(7), DevicePt(12));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(7)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14)});
    Labels(F3, {LabelNear(DevicePt(13), -7, -17, "2"), LabelNear(DevicePt(14), -7, -17, "1")});
    Text15_10Page6();
}

void Step15() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15), DevicePt(16)});
    Labels(F3, {LabelNear(DevicePt(15), -2, 3, "2"), LabelNear(DevicePt(16), -2, 3, "1")});
}

void Step16() {
    CompassArcs(16, 15, ArcRadius12);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(17)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15), DevicePt(16)});
    Labels(F1, {LabelNear(DevicePt(17), -3, -22, "A'")});
}

void Step17() {
    Line(ThickPen(4), DevicePt(8), DevicePt(11));
    Line(DevicePt(8), DevicePt(12));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(8)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(12), DevicePt(19), DevicePt(20)});
    Labels(F3, {LabelNear(DevicePt(19), -2, -18, "4"), LabelNear(DevicePt(20), 5, -17, "3")});
}

void Step18() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(21), DevicePt(22)});
    Labels(F3, {LabelNear(DevicePt(21), -1, 3, "4"), LabelNear(DevicePt(22), -2, 3, "3")});
}

void Step19() {
    CompassArcs(22, 21, ArcRadius34);
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(23)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(21), DevicePt(22)});
    Labels(F1, {LabelNear(DevicePt(23), -3, -22, "B'")});
}

void Step20() {
    Select(ThinPen(0));
    Line(DevicePt(24), DevicePt(24, 60, 0));
    const double x = DevicePt(24).x + Sx(53);
    Line({x, DevicePt(24).y}, {x, DevicePt(10).y});
    Line({x, DevicePt(10).y - Sy(15)}, {DevicePt(24).x + Sx(80), DevicePt(10).y - Sy(15)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(24)});
    const Pt at = DeviceXY(24, 10);
    Labels(F7, {LabelNear(at, 65, -35, "D")});
    Text15_10Page7();
}

void Step21() {
    LabelBar(DevicePt(26), 16, 32, 4);
    LabelBar(DevicePt(25), -22, -8, 4);
    Line(ThinPen(4), DevicePt(24), DevicePt(25));
    Line(DevicePt(24), DevicePt(26));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(24), DevicePt(25), DevicePt(26)});
    Labels(F8, {LabelNear(DevicePt(26), 16, 4, "M"), LabelNear(DevicePt(25), -22, 4, "N")});
}

void Step22() {
    Line(ThickPen(4), DevicePt(9), DevicePt(25));
    Line(DevicePt(9), DevicePt(26));
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(9)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(25), DevicePt(26), DevicePt(27), DevicePt(28)});
    Labels(F3, {LabelNear(DevicePt(27), -9, 3, "6"), LabelNear(DevicePt(28), 2, 3, "5")});
}

void Step23() {
    Select(ThinPen(0));
    Line(DeviceXY(32, 2), DeviceXY(32, 30));
    Line(DevicePt(32), DevicePt(32, -30, 0));
    Select(ThickPen(0));
    Line(DeviceXY(2, 30), DeviceXY(3, 30));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(6), DeviceXY(6, 30));
    Dot(DeviceXY(6, 30), 1);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(29), DevicePt(30)});
    Labels(F3, {LabelNear(DevicePt(29), -3, 3, "6"), LabelNear(DevicePt(30), -3, 3, "5")});
    Labels(F7, {LabelNear(DevicePt(32), -25, -20, "D")});
}

void Step24() {
    CompassArcs(30, 29, ArcRadius56);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(29), DevicePt(30)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(31)});
    Labels(F1, {LabelNear(DevicePt(31), -5, -22, "C '")});
    Text15_10Page8();
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                                      Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                                      Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                                      Step21, Step22, Step23, Step24};

}  // namespace

void Illustration15_10() { RunStep(Steps); }
