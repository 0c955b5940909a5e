// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4 (steps 0-15), and the vanishing point F-bar of
// its rising sides.  Then a point A of the picture, known to lie in that
// plane, is reconstructed through the reference points 5, 6 and 7 and its
// true height: its plan A' and front view A'' (steps 16-26).  Every point
// is computed at step 0; the steps draw from its device copy.
#include "chapters/ch15/ch15_29.h"

namespace {

constexpr double Dot25 = 2.5;

const Drawing d(DesignUnits);

#define I18 18
#define I17 17

// The Monge drawing's unit.
constexpr double Unit = 1.3;
constexpr double PictureP = 590, BaseY = 520, HorizonY = 400;

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double Carried(int i) { return tx[i] < tx[9] ? PictureP - Distance(d, 9, i) : PictureP + Distance(d, 9, i); }

void ComputeInclinedRectangle() {
    d.Set(0, 50, 290);
    d.Set(1, 50 + 90 * Unit, 290 + 60 * Unit);
    d.Set(2, 50, 290 - 30 * Unit);
    d.Set(3, tx[1], 290 - 90 * Unit);
    d.Set(6, tx[1] + 20 * Unit, ty[1] + 20 * Unit);
    // The trial plan and level of A.
    d.Set(4, tx[1] - 12 * Unit, ty[0] + 20 * Unit);
    d.Set(5, tx[4], ty[3] + 8 * Unit);
    // The trace k of the picture plane.
    const double k = -1;
    PointAlong(d, 7, 6, k, 170 * Unit, SmallerX);
    PointAlong(d, 8, 6, k, 170 * Unit, LargerX);
    PointAtX(d, 10, 6, k, tx[4]);
    d.Meet(11, 6, k, 4, 0);
    tx[11] += 1;
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, 9, 6, k, 25 * Unit, LargerX);
    const double kSlope = d.Slope(7, 8);
    const double n = -1 / kSlope;
    PointAlong(d, 12, 9, n, 130 * Unit, LargerX);
    PointAlong(d, 13, 9, kSlope, 13, LargerX);
    PointAlong(d, 14, 9, n, 13, LargerX);
    PointAlong(d, 15, 14, kSlope, 13, LargerX);
    d.Set(16, (tx[13] + tx[14]) / 2 + 0.5, (ty[13] + ty[14]) / 2 + 0.5);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Meet(17, 6, kSlope, 12, 0);
    tx[17] += 1;
    PointAtX(d, 18, 6, kSlope, tx[12]);
    PointAtX(d, 23, 6, kSlope, tx[1]);
    d.Meet(24, 6, kSlope, 1, d.Slope(1, 12));
    d.Meet(28, 6, kSlope, 0, 0);
    d.Set(30, Meet(d.Stored(6), kSlope, {tx[0], ty[1]}, n));
    PointAlong(d, 32, 30, kSlope, 13, SmallerX);
    PointAlong(d, 33, 30, n, 13, SmallerX);
    PointAlong(d, 34, 33, kSlope, 13, SmallerX);
    d.Set(35, (tx[32] + tx[33]) / 2, (ty[32] + ty[33]) / 2 + 0.5);
    // The picture: base line, horizon, P and the carried points.
    d.Set(19, 380, BaseY);
    d.Set(25, 380, HorizonY);
    tx[20] = PictureP;
    tx[21] = Carried(17);
    tx[22] = Carried(18);
    tx[26] = Carried(23);
    tx[27] = Carried(24);
    d.Set(29, Carried(28), BaseY - (ty[2] - ty[3]));
    tx[31] = Carried(30);
    const Pt l = {tx[21], HorizonY}, f = {tx[22], HorizonY}, p = {PictureP, HorizonY};
    const Pt one = {tx[26], BaseY}, three = {tx[29], BaseY}, four = {tx[31], BaseY};
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(40, PointAtX(one, k1F, tx[27]));
    d.Set(41, Meet(one, k1F, three, k3L));
    d.Set(43, Meet(d.Stored(40), Slope(d.Stored(40), l), four, Slope(four, p)));
    d.Set(42, Meet(d.Stored(43), Slope(d.Stored(43), f), three, k3L));
    const double kBC = Slope(l, d.Stored(29));
    d.Set(44, PointAtX(l, kBC, tx[41]));
    d.Set(45, PointAtX(l, kBC, tx[42]));
    d.Meet(50, 40, d.Slope(40, 44), 43, d.Slope(43, 45));
    // A: its perspective from the trial position, then reconstructed.
    tx[51] = Carried(10);
    tx[52] = Carried(11);
    const Pt t51 = {tx[51], BaseY}, t52 = {tx[52], BaseY};
    d.Set(53, Meet(l, Slope(l, t52), f, Slope(f, t51)));
    d.Set(54, tx[52], BaseY - (ty[2] - ty[5]));
    d.Set(55, PointAtX(l, Slope(l, d.Stored(54)), tx[53]));
    d.Set(56, Meet(d.Stored(40), Slope(d.Stored(40), l), d.Stored(50), d.Slope(50, 55)));
    tx[51] = Meet(f, Slope(f, d.Stored(56)), {0, BaseY}, 0).x;
    const Pt six = {tx[51], BaseY};
    d.Set(53, PointAtX(six, Slope(six, f), tx[55]));
    tx[52] = Meet(l, Slope(l, d.Stored(53)), {0, BaseY}, 0).x;
    d.Set(54, PointAtX(l, Slope(l, d.Stored(55)), tx[52]));
    PointAlong(d, 10, 9, kSlope, PictureP - tx[51], SmallerX);
    PointAlong(d, 11, 9, kSlope, tx[52] - PictureP, LargerX);
    ty[5] = ty[2] - (BaseY - ty[54]);
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ figures
Pt Lh() { return DeviceXY(21, 25); }
Pt Fh() { return DeviceXY(22, 25); }
Pt Ph() { return DeviceXY(20, 25); }
Pt PointP1() { return DeviceXY(20, 19); }
// The front view's top of HA, 40 units right of E''.
Pt HeightFoot() { return {DevicePt(1).x + Sx(40), DevicePt(2).y}; }
Pt HeightTop() { return {DevicePt(1).x + Sx(40), DevicePt(5).y}; }
Pt PlanA() { return DeviceXY(10, 11); }
Pt FrontA() { return DeviceXY(10, 5); }

// A rectangle between two device corners, whichever way round they come.
void RectBetween(Pt a, Pt b) {
    DrawRectangle(Trunc(a.x < b.x ? a.x : b.x), Trunc(a.y < b.y ? a.y : b.y), Trunc(a.x < b.x ? b.x : a.x), Trunc(a.y < b.y ? b.y : a.y));
}

// Trace k, axis X, base line, horizon and the sign at P1 (ThinPen 0, black
// brush).
void TraceAxisAndLines() {
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Line(DevicePt(7), DevicePt(8));
    const double axisY = DevicePt(2).y - Sy(1);
    Line({Sx(5), axisY}, {DevicePt(2).x, axisY});
    Line({DevicePt(3).x, axisY}, {DevicePt(3).x + Sx(70), axisY});
    LineToRightEdge(DevicePt(19));
    LineToRightEdge(DevicePt(25));
    RightAngleSign({DevicePt(13), DevicePt(15), DevicePt(14), DevicePt(16)}, Sy(2));
}

// The plan B'C'E'G' and the front view (ThickPen 4 on white).
void GivenViews() {
    Select(ThickPen(4));
    Select(ColorBrush(14));
    RectBetween(DevicePt(0), DevicePt(1));
    RectBetween(DevicePt(2), DevicePt(3));
}

void GivenCorners() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(0), DeviceXY(0, 1), DevicePt(1), DeviceXY(1, 0), DevicePt(2), DeviceXY(2, 3), DevicePt(3), DeviceXY(3, 2)}, Dot25);
}

void FBarBar() { Line(ThinPen(0), DevicePt(50, 9, -5), DevicePt(50, 21, -5)); }

// The labels of the data, at step 0 and again at step 16.
void DataLabels(bool again) {
    Labels(18, 0, {LabelNear(DeviceXY(3, 2), 60, -20, "X")});
    Labels(I18, 3, {LabelNear(DeviceXY(2, 3), -24, -8, "B''"), LabelNear(DevicePt(0), -21, -10, "B'"), LabelNear(DevicePt(3), 6, -8, "C''"),
                  LabelNear(DeviceXY(1, 0), 6, again ? -10 : 3, "C'"), LabelNear(DeviceXY(3, 2), 6, -20, "E''"), LabelNear(DevicePt(1), 7, -15, "E'"),
                  LabelNear(DevicePt(2), -24, -20, "G''"), LabelNear(DeviceXY(0, 1), -22, -10, "G'"), LabelNear(DevicePt(7), -10, -20, "k"), LabelNear(DevicePt(12), -4, 5, "S"),
                  LabelNear(DevicePt(9), -5, 7, "P"), LabelNear(DevicePt(19), 5, 3, "k"), LabelNear(DeviceXY(19, 25), 5, 3, "h"),
                  LabelNear(Ph(), again ? -7 : -5, again ? 5 : 6, "P"), LabelNear(PointP1(), -5, 6, "P")});
    if (again) Labels(I18, 3, {LabelNear(Lh(), -5, -20, "L"), LabelNear(Fh(), 7, -20, "F"), LabelNear(DevicePt(50), 8, -5, "F")});
    Labels(13, 0, {LabelNear(DevicePt(12), 6, 15, "1"), LabelNear(DevicePt(9), 4, 17, "1"), LabelNear(PointP1(), 5, 16, "1")});
    if (again) Labels(I17, 3, {LabelNear(DevicePt(45), -15, -10, "B"), LabelNear(DevicePt(44), 7, -6, "C"), LabelNear(DevicePt(40), 2, 2, "E"), LabelNear(DevicePt(43), -11, 4, "G")});
}

// The green connectors of L1 and F1 between base line and horizon.
void Connectors() {
    for (int i : {21, 22}) {
        Line(DeviceXY(i, 19), ShiftedBy(DeviceXY(i, 19), 0, -15));
        Line(DeviceXY(i, 25), ShiftedBy(DeviceXY(i, 25), 0, 15));
    }
}

// ------------------------------------------------------------- the steps
void Step0() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    ComputeInclinedRectangle();
    TraceAxisAndLines();
    GivenViews();
    Line(ThinPen(4), DevicePt(12), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(9), DevicePt(12), PointP1(), Ph()}, Dot25);
    GivenCorners();
    SelectTextColour(BlackText);
    DataLabels(false);
    Text15_29Page1();
}

void Step1() {
    Select(ThinPen(2));
    Connectors();
    Line(ThinPen(4), DevicePt(12), DevicePt(17));
    Line(DevicePt(12), DevicePt(18));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(12), DevicePt(17), DevicePt(18), DeviceXY(21, 19), DeviceXY(22, 19), Lh(), Fh()}, Dot25);
    Labels(I18, 3, {LabelNear(DevicePt(17), -4, 7, "L"), LabelNear(DevicePt(18), -23, -15, "F"), LabelNear(DeviceXY(21, 19), -5, 6, "L"), LabelNear(DeviceXY(22, 19), -5, 6, "F"),
                  LabelNear(Lh(), -5, -20, "L"), LabelNear(Fh(), 7, -20, "F")});
    Labels(13, 0, {LabelNear(DevicePt(17), 7, 16, "1"), LabelNear(DevicePt(18), -13, -5, "1"), LabelNear(DeviceXY(21, 19), 6, 15, "1"), LabelNear(DeviceXY(22, 19), 5, 16, "1")});
    Text15_29Page2();
}

void Step2() {
    Line(ThinPen(4), DevicePt(1), DevicePt(23));
    Line(DevicePt(1), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(1), DevicePt(23), DevicePt(24), DeviceXY(26, 19), DeviceXY(27, 19)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(23), -2, 5, "1"), LabelNear(DeviceXY(26, 19), -2, 5, "1"), LabelNear(DevicePt(24), -2, 5, "2"), LabelNear(DeviceXY(27, 19), -2, 5, "2")});
}

void Step3() {
    Line(ThinPen(4), DeviceXY(1, 0), DeviceXY(28, 0));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(1, 0), DevicePt(28), DeviceXY(29, 19)}, Dot25);
    Labels(16, 0, {LabelNear(DeviceXY(28, 0), -2, 5, "3"), LabelNear(DeviceXY(29, 19), -2, 5, "3")});
}

void Step4() {
    RightAngleSign({DevicePt(32), DevicePt(34), DevicePt(33), DevicePt(35)}, Sy(2));
    Line(ThinPen(4), DeviceXY(0, 1), DevicePt(30));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(0, 1), DevicePt(30), DeviceXY(31, 19)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(30), -2, 5, "4"), LabelNear(DeviceXY(31, 19), -2, 5, "4")});
}

// L1 and F1 leave the base line with their labels and connectors; the base
// line is drawn again.
void Step5() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dots({DeviceXY(21, 19), DeviceXY(22, 19)}, Dot25);
    Connectors();
    for (int i : {21, 22}) RectBetween(ShiftedBy(DeviceXY(i, 19), -5, 6), ShiftedBy(DeviceXY(i, 19), 12, 27));
    LineToRightEdge(ThinPen(0), DevicePt(19));
    Dots(ThinPen(4), ColorBrush(14), {Lh(), Fh(), PointP1(), DeviceXY(26, 19), DeviceXY(27, 19), DeviceXY(29, 19), DeviceXY(31, 19)}, Dot25);
}

void Step6() {
    Line(ThinPen(4), DeviceXY(26, 19), Fh());
    Line(DeviceXY(27, 19), DevicePt(40));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(26, 19), DeviceXY(27, 19), Fh(), DevicePt(40)}, Dot25);
}

void Step7() {
    Line(ThinPen(4), DeviceXY(29, 19), Lh());
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(29, 19), Lh(), DevicePt(41)}, Dot25);
}

void Step8() {
    Line(ThinPen(4), DeviceXY(31, 19), Ph());
    Line(DevicePt(40), Lh());
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(31, 19), Ph(), Lh(), DevicePt(40), DevicePt(43)}, Dot25);
}

void Step9() {
    Line(ThinPen(4), DevicePt(43), Fh());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(42), DevicePt(43), Fh()}, Dot25);
}

void Step10() {
    Path(ThickPen(4), {DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)});
    Line(DevicePt(43), DevicePt(40));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)}, Dot25);
}

void Step11() {
    Line(ThickPen(5), DeviceXY(29, 19), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(29, 19), DevicePt(29)}, Dot25);
}

void Step12() {
    Line(ThinPen(5), DevicePt(41), DevicePt(44));
    Line(DevicePt(42), DevicePt(45));
    Line(ThinPen(4), DevicePt(29), Lh());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(29), Lh(), DevicePt(41), DevicePt(42), DevicePt(44), DevicePt(45)}, Dot25);
}

void Step13() {
    Path(ThickPen(4), {DevicePt(40), DevicePt(44), DevicePt(45), DevicePt(43)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(40), DevicePt(43), DevicePt(44), DevicePt(45)}, Dot25);
}

void Step14() {
    Path(ThinPen(4), {DevicePt(44), DevicePt(50), DevicePt(45)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(44), DevicePt(45), DevicePt(50)}, Dot25);
}

void Step15() {
    Line(ThinPen(2), DevicePt(50), Fh());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(50), Fh()}, Dot25);
    FBarBar();
    Labels(I18, 3, {LabelNear(DevicePt(50), 8, -5, "F")});
}

// The data again with the finished perspective of the rectangle.
void Step16() {
    ClearScreen();
    TraceAxisAndLines();
    FBarBar();
    GivenViews();
    Path(ThickPen(4), {DevicePt(40), DevicePt(44), DevicePt(45), DevicePt(43), DevicePt(40)});
    Select(ThinPen(2));
    Line(DevicePt(50), ShiftedBy(DevicePt(50), 0, 15));
    Line(Fh(), ShiftedBy(Fh(), 0, -15));
    Line(ThinPen(4), DevicePt(12), DevicePt(9));
    Line(DevicePt(43), Lh());
    Line(DevicePt(45), DevicePt(50));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(50), DevicePt(9), DevicePt(12), PointP1(), Ph(), Lh(), Fh()}, Dot25);
    GivenCorners();
    DataLabels(true);
    Text15_29Page1();
}

void Step17() {
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(55, 1, 0)}, Dot25);
    Labels(I18, 3, {LabelNear(DevicePt(55), -18, -3, "A")});
    Text15_29Page3();
}

// Steps 18 and 19 draw in the pen that step 17 left: black after its page,
// blue when the text is hidden.
void Step18() {
    Line(DevicePt(50), DevicePt(56));
    Select(ColorBrush(14));
    Dots({DevicePt(56), DevicePt(50)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(56), -2, 4, "5")});
}

void Step19() {
    Line(DeviceXY(51, 19), Fh());
    Select(ColorBrush(14));
    Dots({DevicePt(56), DeviceXY(51, 19), Fh()}, Dot25);
    Labels(16, 0, {LabelNear(DeviceXY(51, 19), -2, 4, "6")});
}

void Step20() {
    Line(ThinPen(2), DevicePt(55), DevicePt(53));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(55), DevicePt(53)}, Dot25);
    Labels(I18, 3, {LabelNear(DevicePt(53), -5, 3, "A")});
    Labels(13, 0, {LabelNear(DevicePt(53), 5, 13, "1")});
}

void Step21() {
    Line(Lh(), DeviceXY(52, 19));
    Select(ColorBrush(14));
    Dots({DeviceXY(52, 19), Lh()}, Dot25);
    Labels(16, 0, {LabelNear(DeviceXY(52, 19), -2, 4, "7")});
}

void Step22() {
    Line(ThickPen(5), DeviceXY(52, 19), DevicePt(54));
    Line(ThinPen(4), Lh(), DevicePt(54));
    Dots(ThinPen(4), ColorBrush(14), {Lh(), DeviceXY(52, 19)}, Dot25);
    Labels(I18, 3, {LabelNear(DevicePt(54), 8, 15, "H")});
    Labels(13, 3, {LabelNear(DevicePt(54), 19, 25, "A")});
}

void Step23() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(10), 2, 4, "6"), LabelNear(DevicePt(11), 2, 4, "7")});
}

void Step24() {
    Line(ThinPen(4), DevicePt(10), PlanA());
    Line(DevicePt(11), PlanA());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11)}, Dot25);
    Select(ColorBrush(4));
    Dot(PlanA(), Dot25);
    Labels(I18, 3, {LabelNear(PlanA(), -20, -10, "A'")});
}

void Step25() {
    Line(ThickPen(5), HeightFoot(), HeightTop());
    const Pt e = DeviceXY(1, 5);
    Labels(I18, 3, {LabelNear(e, 48, 10, "H")});
    Labels(13, 3, {LabelNear(e, 59, 20, "A")});
}

void Step26() {
    Line(ThinPen(2), PlanA(), FrontA());
    Line(ThinPen(4), HeightTop(), FrontA());
    Dot(FrontA(), Dot25);
    Labels(I18, 3, {LabelNear(FrontA(), -25, -10, "A''")});
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26,
};

}  // namespace

void Illustration15_29() { RunStep(Steps); }
