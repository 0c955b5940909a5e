// Illustration 15.11: the perspective of a point brought onto the picture
// plane.  A horizontal line through the secondary projection meets the base
// line; there the true height is laid off on the picture plane and carried
// back to the line's vanishing point; the vertical through the secondary
// projection cuts off the perspective.  The first construction (steps 0-4)
// in a bare perspective frame, the second (steps 5-16) a problem on a
// two-view drawing.  Points in design units in tx, ty; each construction
// draws from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

namespace {

const Drawing d(DesignUnits);

#define Italic 19, 0, 3
#define Greek 20, 1, 0
#define Sub 13, 0, 0

// ------------------------------------------------ the first construction
void ComputeFrame() {
    d.Set(0, 20, 450);
    d.Set(1, 480, ty[0]);
    d.Set(2, tx[0], ty[0] - 300);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[0] + 170, ty[0] - 130);
    d.Set(5, tx[1] - 100, ty[0] - 90);
    d.Set(6, tx[0] + 270, ty[2]);
    d.Set(7, tx[6], ty[6]);
    d.Meet(8, 6, d.Slope(4, 6), 0, 0);
    d.Meet(9, 7, d.Slope(5, 7), 0, 0);
    d.Set(10, tx[8], ty[8] - 150);
    d.Set(11, tx[9], ty[9] + 70);
    d.Set(12, tx[4], ty[10] + d.Slope(10, 6) * (tx[4] - tx[10]));
    d.Set(13, tx[5], ty[11] + d.Slope(11, 7) * (tx[5] - tx[11]));
    CopyTableToDevice(0, 49);
}

void Step0() {
    SetCaption("    15.11    Перспектива  точки.  Вынесение  на  картинную  плоскость.");
    ComputeFrame();
    Line(ThickPen(0), DevicePt(0), DevicePt(1));
    Line(DevicePt(2), DevicePt(3));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(4), DevicePt(5)});
    // The labels are black whatever colour the chapter grid left selected.
    SelectTextColour(BlackText);
    Labels(Italic, {LabelNear(DevicePt(0), 8, 3, "k"), LabelNear(DevicePt(2), 8, 3, "h"), LabelNear(DevicePt(4), 8, -12, "A'"), LabelNear(DevicePt(5), 8, -12, "B'")});
    Labels(Sub, {LabelNear(DevicePt(4), 18, -2, "1"), LabelNear(DevicePt(5), 18, -2, "1")});
    Text15_11Page1();
}

void Step1() {
    Line(ThickPen(4), DevicePt(8), DevicePt(6));
    Line(DevicePt(9), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(7), DevicePt(8), DevicePt(9)});
    Labels(Italic, {LabelNear(DevicePt(6), -3, -22, "L")});
    Labels(15, 0, 0, {LabelNear(DevicePt(8), -2, 5, "1"), LabelNear(DevicePt(9), 4, 5, "2")});
    Text15_11Page2();
}

void Step2() {
    Line(ThickPen(9), DevicePt(8), DevicePt(10));
    Line(DevicePt(9), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), DevicePt(9), DevicePt(10), DevicePt(11)});
    Labels(Greek, {LabelNear(DevicePt(8), -22, -90, "D"), LabelNear(DevicePt(9), 7, 30, "D")});
    Labels(Sub, {LabelNear(DevicePt(8), -11, -80, "1"), LabelNear(DevicePt(9), 19, 40, "2")});
    Labels(15, 0, 0, {LabelNear(DevicePt(10), -2, -21, "3"), LabelNear(DevicePt(11), -2, 5, "4")});
}

void Step3() {
    Line(ThickPen(4), DevicePt(10), DevicePt(6));
    Line(DevicePt(11), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(10), DevicePt(11)});
}

void Step4() {
    Line(LinkPen, DevicePt(4), DevicePt(12));
    Line(DevicePt(5), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(12), DevicePt(13)});
    Labels(Italic, {LabelNear(DevicePt(12), -5, -25, "A'"), LabelNear(DevicePt(13), -18, 2, "B'")});
}

// ----------------------------------------------- the second construction
void ComputeProblem() {
    d.Set(0, 20, 250);
    d.Set(1, 300, ty[0]);
    d.Set(2, tx[0], 440);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[0] + 30, ty[2]);
    d.Set(5, tx[4] + 80, ty[0] + 40);
    const double m1 = d.Slope(4, 5);
    d.Set(6, tx[4] + 65, ty[2]);
    d.Set(7, tx[6] + 80, ty[6] + m1 * 80);
    d.Set(8, tx[4], ty[0] - 30);
    d.Set(9, tx[5], ty[0] - 160);
    const double m2 = d.Slope(8, 9);
    d.Set(10, tx[6], ty[0] - 40);
    d.Set(11, tx[7], ty[10] + m2 * (tx[7] - tx[10]));
    d.Set(12, 1.4 * tx[9] - 0.4 * tx[8], 1.4 * ty[9] - 0.4 * ty[8]);
    d.Set(13, 1.4 * tx[11] - 0.4 * tx[10], 1.4 * ty[11] - 0.4 * ty[10]);
    d.Set(14, tx[2] + 140, ty[2]);
    d.Set(15, tx[14], ty[14] + 70);
    d.Set(16, tx[1] + 150, ty[2] + 85);
    d.Set(17, tx[16] + 300, ty[16]);
    d.Set(18, tx[16] + 150, ty[16]);
    d.Set(19, tx[16], ty[16] - 145);
    d.Set(20, tx[17], ty[19]);
    d.Set(21, tx[18] - (tx[14] - tx[6]), ty[16]);
    d.Set(22, tx[18] - (tx[14] - tx[4]), ty[16]);
    d.Set(23, tx[21], ty[21] - (ty[0] - ty[10]));
    d.Set(24, tx[22], ty[22] - (ty[0] - ty[8]));
    // The trace of the horizon plane: a horizontal, given by its height.
    d.Set(25, 0, ty[0] - 145);
    d.Meet(26, 10, m2, 25, 0);
    d.Meet(27, 8, m2, 25, 0);
    d.Set(28, tx[26], ty[6] + m1 * (tx[26] - tx[6]));
    d.Set(29, tx[27], ty[4] + m1 * (tx[27] - tx[4]));
    d.Meet(30, 15, d.Slope(15, 28), 2, 0);
    ty[30] = ty[2];
    d.Meet(31, 15, d.Slope(15, 29), 2, 0);
    ty[31] = ty[2];
    d.Set(32, tx[30] - tx[14] + tx[18], ty[18]);
    d.Set(33, tx[31] - tx[14] + tx[18], ty[18]);
    d.Set(34, tx[32], ty[20]);
    d.Set(35, tx[33], ty[20]);
    d.Meet(36, 23, d.Slope(23, 34), 24, d.Slope(24, 35));
    d.Set(37, tx[36], ty[20]);
    d.Set(38, tx[37] - tx[18] + tx[14], ty[4]);
    CopyTableToDevice(0, 49);
}

void Step5() {
    ComputeProblem();
    ClearScreen();
    Line(ThickPen(0), DevicePt(0), DevicePt(1));
    Line(DevicePt(2), DevicePt(3));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(19), DevicePt(20));
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    Line(DevicePt(6), DevicePt(7));
    Line(DevicePt(8), DevicePt(12));
    Line(DevicePt(10), DevicePt(13));
    Select(LinkPen);
    Line(DevicePt(4), DevicePt(4, 0, -35));
    Line(DevicePt(8), DevicePt(8, 0, 45));
    Line(DevicePt(6), DevicePt(6, 0, -35));
    Line(DevicePt(10), DevicePt(10, 0, 55));
    Line(ThinPen(4), DevicePt(14), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(14), DevicePt(15), DevicePt(18)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(6), DevicePt(8), DevicePt(10)});
    Labels(Italic, {LabelNear(DevicePt(4), -5, 4, "A"),
                      LabelNear(DevicePt(6), -5, 4, "B"),
                      LabelNear(DevicePt(3), -10, -20, "k"),
                      LabelNear(DevicePt(17), -10, -20, "k"),
                      LabelNear(DevicePt(20), -10, 4, "h"),
                      LabelNear(DevicePt(15), -5, 4, "S"),
                      LabelNear(DevicePt(14), -9, -26, "P"),
                      LabelNear(DevicePt(18), -8, 3, "P"),
                      LabelNear(DevicePt(8), -23, -15, "A"),
                      LabelNear(DevicePt(10), -23, -15, "B"),
                      LabelNear(DevicePt(5), -58, 60, "a"),
                      LabelNear(DevicePt(7), -54, 55, "b"),
                      LabelNear(DevicePt(12), -35, 5, "a"),
                      LabelNear(DevicePt(13), -35, 10, "b")});
    Labels(Sub, {LabelNear(DevicePt(4), 5, 14, "1"),
                   LabelNear(DevicePt(6), 5, 14, "1"),
                   LabelNear(DevicePt(15), 4, 14, "1"),
                   LabelNear(DevicePt(14), -1, -16, "1"),
                   LabelNear(DevicePt(18), 0, 13, "1"),
                   LabelNear(DevicePt(8), -12, -5, "2"),
                   LabelNear(DevicePt(10), -12, -5, "2"),
                   LabelNear(DevicePt(5), -48, 70, "1"),
                   LabelNear(DevicePt(7), -46, 65, "1"),
                   LabelNear(DevicePt(12), -25, 15, "2"),
                   LabelNear(DevicePt(13), -27, 20, "2")});
    Text15_11Page3();
}

void Step6() {
    Line(ThickPen(9), DevicePt(18), DevicePt(22));
    Line(DevicePt(14), DevicePt(4));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(14), DevicePt(18)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(6), DevicePt(21), DevicePt(22)});
    Labels(Italic, {LabelNear(DevicePt(21), -8, 4, "B'"), LabelNear(DevicePt(22), -8, 4, "A'")});
    Labels(Sub, {LabelNear(DevicePt(21), 3, 14, "1"), LabelNear(DevicePt(22), 3, 14, "1")});
    Text15_11Page4();
}

void Step7() {
    Line(ThickPen(2), DevicePt(21), DevicePt(23));
    Line(DevicePt(22), DevicePt(24));
    Line(DevicePt(8), DeviceXY(8, 0));
    Line(DevicePt(10), DeviceXY(10, 0));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(21), DevicePt(22), DevicePt(23), DevicePt(24), DevicePt(8), DevicePt(10)});
    Labels(18, 0, 3, {LabelNear(DevicePt(23), -18, -8, "B'"), LabelNear(DevicePt(24), -18, -10, "A'")});
}

void Step8() {
    const double x = DevicePt(1).x - Sx(70);
    const double y25 = DevicePt(25).y;
    Select(ThinPen(0));
    Line({x, DevicePt(1).y}, {x, y25});
    Line({x, DevicePt(1).y - Sy(60)}, {DevicePt(1).x - Sx(20), DevicePt(1).y - Sy(60)});
    Select(ThickPen(0));
    Line({DevicePt(0).x, y25}, {DevicePt(1).x, y25});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(26), DevicePt(27)});
    const Pt two = DeviceXY(26, 25), one = DeviceXY(27, 25);
    Labels(Greek, {{DevicePt(0).x, y25, 10, -22, "S"}});
    Labels(Italic, {LabelNear(DevicePt(1), -50, -85, "PP")});
    Labels(16, 0, 0, {LabelNear(two, 5, 3, "2"), LabelNear(one, 5, 3, "1")});
    Labels(Sub, {LabelNear(two, 13, 10, "2"), LabelNear(one, 13, 10, "2"), LabelNear(DevicePt(1), -32, -75, "1")});
}

void Step9() {
    Line(LinkPen, DevicePt(26), DevicePt(28));
    Line(DevicePt(27), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29)});
    Labels(16, 0, 0, {LabelNear(DevicePt(28), 5, 0, "2"), LabelNear(DevicePt(29), 7, -5, "1")});
    Labels(Sub, {LabelNear(DevicePt(28), 14, 7, "1"), LabelNear(DevicePt(29), 15, 5, "1")});
}

void Step10() {
    Line(ThinPen(4), DevicePt(15), DevicePt(28));
    Line(DevicePt(15), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(28), DevicePt(29), DevicePt(30), DevicePt(31)});
    Labels(14, 0, 0, {LabelNear(DevicePt(30), 4, 3, "2"), LabelNear(DevicePt(31), -8, 3, "1")});
}

void Step11() {
    Dots(ThinPen(4), NoBrush, {DevicePt(32), DevicePt(33)});
    Labels(14, 0, 0, {LabelNear(DevicePt(32), 4, -17, "2"), LabelNear(DevicePt(33), -9, -17, "1")});
}

void Step12() {
    Line(DevicePt(32), DevicePt(34));
    Line(DevicePt(33), DevicePt(35));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(32), DevicePt(33), DevicePt(34), DevicePt(35)});
    Labels(14, 0, 0, {LabelNear(DevicePt(34), 4, 2, "2'"), LabelNear(DevicePt(35), -8, -17, "1'")});
}

void Step13() {
    Line(ThickPen(4), DevicePt(23), DevicePt(36));
    Line(DevicePt(24), DevicePt(36));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(23), DevicePt(24), DevicePt(34), DevicePt(35), DevicePt(36)});
    Labels(Italic, {LabelNear(DevicePt(24), 23, -60, "a'"), LabelNear(DevicePt(36), -16, 37, "b'"), LabelNear(DevicePt(36), 9, -12, "L'")});
}

void Step14() {
    Line(LinkPen, DevicePt(36), DevicePt(37));
    Line(ThickPen(4), DevicePt(21), DevicePt(37));
    Line(DevicePt(22), DevicePt(37));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(21), DevicePt(22), DevicePt(37)});
    Labels(Italic, {LabelNear(DevicePt(22), 52, -90, "a'"), LabelNear(DevicePt(18), -9, -60, "b'"), LabelNear(DevicePt(37), 5, 3, "L'")});
    Labels(Sub, {LabelNear(DevicePt(37), 15, 13, "1"), LabelNear(DevicePt(22), 62, -80, "1"), LabelNear(DevicePt(18), -1, -50, "1")});
}

void Step15() {
    const Pt l = DeviceXY(37, 16);
    Line(DevicePt(37), l);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(37)});
    Dot(l);
    Labels(Italic, {LabelNear(l, 2, 3, "L")});
}

void Step16() {
    Line(DevicePt(15), DevicePt(38));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(38)});
    Labels(Italic, {LabelNear(DevicePt(38), 2, 3, "L")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,
                                      Step6,  Step7,  Step8,  Step9,  Step10, Step11,
                                      Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Illustration15_11() { RunStep(Steps); }
