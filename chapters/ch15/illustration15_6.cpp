// Illustration 15.6: segments of given length.  Problem 1: the true length
// of a vertical segment AB from a horizontal line through B and its
// parallel through A, a vertical segment CE = AB by lines parallel to the
// horizon, and a vertical segment DF of a given length carried back through
// a vanishing point.  Problem 2: segments of given length on a line
// perpendicular to the picture (by the distance point) and on a line
// parallel to it (by a horizontal line and its vanishing point).  Points in
// design units; every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

const Drawing d(DesignUnits);

// Problem 2: the slopes of the line through A and P and of the line through
// D and 1, which step 12 marks with their angles.
double LineASlope, LineDSlope;

// A length on the base line: the extension lines 60 down from both ends and
// the dimension line 55 below the base line.
void Dimension(int i, int j) {
    Select(ThinPen(0));
    Line(DevicePt(i), ShiftedBy(DevicePt(i), 0, 60));
    Line(DevicePt(j), ShiftedBy(DevicePt(j), 0, 60));
    Line(ShiftedBy(DevicePt(i), 0, 55), ShiftedBy(DevicePt(j), 0, 55));
}

void Step0() {
    SetCaption("    15.6  Отрезки  заданной  длины");
    OriginX = 10;
    OriginY = 200;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 440, ty[0]);                  // h
    d.Set(2, tx[0], ty[0] + 300);
    d.Set(3, tx[1], ty[2]);                        // k
    d.Set(4, tx[2] + 90, ty[2] - 60);              // B
    d.Set(5, tx[4], ty[4] - 80);                   // A
    d.Set(6, tx[4] + 140, ty[4] - 50);             // C
    d.Set(7, tx[1] - 120, ty[6] - 10);             // D
    d.Set(8, tx[2] + 60, ty[2]);                   // 1
    const double slopeThroughB = d.Slope(8, 4);
    d.Meet(9, 0, 0, 8, slopeThroughB);                  // L
    const double slopeThroughA = d.Slope(9, 5);
    d.Set(10, tx[8], ty[5] + slopeThroughA * (tx[8] - tx[5]));    // 2
    MeetLevel(11, 8, slopeThroughB, ty[6]);
    d.Set(12, tx[11], ty[5] + slopeThroughA * (tx[11] - tx[5]));
    d.Set(13, tx[6], ty[12]);                      // E
    d.Set(14, tx[1] - 60, ty[2]);                  // 3
    d.Set(15, tx[14], ty[14] - 250);               // 4
    const double slopeThroughD = d.Slope(14, 7);
    d.Meet(16, 0, 0, 14, slopeThroughD);                // N
    const double slopeThrough4 = d.Slope(16, 15);
    d.Set(17, tx[7], ty[16] + slopeThrough4 * (tx[7] - tx[16]));  // F
    CopyTableToDevice(0, 29);
    ClearScreen();
    BaseLineAndHorizon();
    Line(ThickPen(4), DevicePt(5), DevicePt(4));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(6), DevicePt(7)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5)});
    SelectTextColour(BlackText);
    Labels(20, 3, {LabelNear({0, 0}, 20, 180, "h"), LabelNear({0, 0}, 20, 480, "k"), LabelNear({0, 0}, 92, 335, "A"), LabelNear({0, 0}, 101, 444, "B"), LabelNear({0, 0}, 238, 394, "C"),
                 LabelNear({0, 0}, 310, 373, "D")});
    Text15_6Page1();
}

void Step1() {
    Line(ThinPen(4), DevicePt(8), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(8), DevicePt(9)});
    Labels(20, 3, {LabelNear({0, 0}, 217, 177, "L")});
    Labels(19, 0, {LabelNear({0, 0}, 67, 504, "1")});
    Text15_6Page2();
}

void Step2() {
    Line(ThinPen(4), DevicePt(9), DevicePt(10));
    Line(ThickPen(4), DevicePt(8), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5), DevicePt(9), DevicePt(8), DevicePt(10)});
    Labels(19, 0, {LabelNear({0, 0}, 65, 377, "2")});
    Labels(19, 3, {LabelNear({0, 0}, 25, 430, "| AB |")});
}

void Step3() { Line(ThinPen(4), DevicePt(6), DevicePt(11)); }
void Step4() { Line(ThinPen(4), DevicePt(11), DevicePt(12)); }

void Step5() {
    Line(ThickPen(4), DevicePt(6), DevicePt(13));
    Line(ThinPen(4), DevicePt(12), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(13)});
    Labels(20, 3, {LabelNear({0, 0}, 237, 303, "E")});
    Labels(19, 3, {LabelNear({0, 0}, 200, 415, "| CE | = | AB |")});
}

void Step6() {
    Line(ThickPen(4), DevicePt(14), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(15)});
    Labels(19, 0, {LabelNear({0, 0}, 385, 504, "3"), LabelNear({0, 0}, 385, 227, "4")});
    Labels(19, 3, {LabelNear({0, 0}, 400, 330, "| DF |")});
}

void Step7() {
    Line(ThinPen(4), DevicePt(14), DevicePt(16));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(16), DevicePt(7)});
    Labels(20, 3, {LabelNear({0, 0}, 237, 177, "N")});
}

void Step8() {
    Line(ThinPen(4), DevicePt(16), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16), DevicePt(15)});
}

void Step9() {
    Line(ThickPen(4), DevicePt(7), DevicePt(17));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7), DevicePt(17)});
    Labels(20, 3, {LabelNear({0, 0}, 327, 207, "F")});
}

void Step10() {
    OriginX = 10;
    OriginY = 200;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 400, ty[0]);                  // h
    d.Set(2, tx[0], ty[0] + 290);
    d.Set(3, tx[0] + 500, ty[2]);                  // k
    d.Set(4, tx[2] + 80, ty[2]);                   // A
    d.Set(5, tx[4] + 140, ty[0]);                  // P
    d.Set(6, tx[5] + 50, ty[2] - 100);
    d.Set(7, tx[6] + 200, ty[6]);                  // b
    d.Set(8, tx[0] + 40, ty[0]);                   // D
    d.Set(9, tx[4] + 180, ty[4]);                  // 1
    d.Set(10, tx[6] + 30, ty[6]);                  // E
    LineASlope = d.Slope(4, 5);
    LineDSlope = d.Slope(8, 9);
    d.Meet(11, 8, LineDSlope, 4, LineASlope);            // B
    d.Set(12, tx[3] - 250, ty[0]);                 // L
    const double slopeFromE = d.Slope(10, 12);
    MeetLevel(13, 12, slopeFromE, ty[2]);                // 2
    d.Set(14, tx[13] + 120, ty[2]);                // 3
    const double slopeFrom3 = d.Slope(12, 14);
    MeetLevel(15, 14, slopeFrom3, ty[6]);                // F
    d.Set(16, tx[4] + (tx[9] - tx[4]) / 3, ty[2]); // 4
    d.Meet(17, 4, LineASlope, 16, LineDSlope);           // C
    d.Set(18, tx[5], ty[2]);                       // P1
    d.Set(19, tx[5], ty[5] + 35);
    d.Set(20, tx[18], ty[18] - 35);
    CopyTableToDevice(0, 29);
    ClearScreen();
    BaseLineAndHorizon();
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(6), DevicePt(7));
    Select(EmeraldPen);
    Line(DevicePt(5), DevicePt(19));
    Line(DevicePt(18), DevicePt(20));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(5), DevicePt(8), DevicePt(18)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(10)});
    SelectTextColour(BlackText);
    Labels(20, 3, {LabelNear({0, 0}, 227, 177, "P"), LabelNear({0, 0}, 47, 177, "D"), LabelNear({0, 0}, 226, 494, "P"), LabelNear({0, 0}, 182, 255, "a"), LabelNear({0, 0}, 488, 380, "b"),
                 LabelNear({0, 0}, 78, 467, "A"), LabelNear({0, 0}, 298, 393, "E")});
    Labels(13, 0, {LabelNear({0, 0}, 236, 504, "1")});
    Text15_6Page3();
}

void Step11() {
    Line(ThickPen(9), DevicePt(4), DevicePt(9));
    Dimension(4, 9);
    Dots(ThinPen(9), ColorBrush(14), {DevicePt(9)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(18)});
    Labels(19, 3, {LabelNear({0, 0}, 160, 522, "| AB |")});
    Labels(18, 0, {LabelNear({0, 0}, 275, 494, "1")});
    Text15_6Page4();
}

void Step12() {
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(DevicePt(9).x, DevicePt(9).y, Sy(15), LineDSlope, 0, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(11).x, DevicePt(11).y, Sy(15), LineASlope, LineDSlope, SecondToFirst);
    Line(ThickPen(9), DevicePt(4), DevicePt(11));
    Line(ThinPen(4), DevicePt(9), DevicePt(8));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(4)});
    Dots(ThinPen(9), ColorBrush(14), {DevicePt(9)});
    Labels(19, 3, {LabelNear({0, 0}, 170, 335, "B")});
}

void Step13() {
    Line(ThinPen(4), DevicePt(12), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(12), DevicePt(10), DevicePt(13)});
    Labels(19, 3, {LabelNear({0, 0}, 257, 177, "L")});
    Labels(18, 0, {LabelNear({0, 0}, 324, 494, "2")});
}

void Step14() {
    Dimension(13, 14);
    Line(ThickPen(9), DevicePt(13), DevicePt(14));
    Dots(ThinPen(9), ColorBrush(14), {DevicePt(14), DevicePt(13)});
    Labels(19, 3, {LabelNear({0, 0}, 377, 522, "| EF |")});
    Labels(18, 0, {LabelNear({0, 0}, 461, 494, "3")});
}

void Step15() {
    Line(ThinPen(4), DevicePt(14), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(12)});
    Dots(ThinPen(9), ColorBrush(14), {DevicePt(14)});
}

void Step16() {
    Line(ThickPen(9), DevicePt(10), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15)});
    Labels(19, 3, {LabelNear({0, 0}, 376, 394, "F")});
}

void Step17() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16)});
    Labels(18, 0, {LabelNear({0, 0}, 148, 494, "4")});
}

void Step18() {
    Line(ThinPen(4), DevicePt(16), DevicePt(17));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16), DevicePt(17)});
    Labels(19, 3, {LabelNear({0, 0}, 95, 431, "C")});
    Labels(15, 0, {LabelNear({0, 0}, 12, 390, "| AC | : | BC | = 1 : 2")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
                             Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18};

}  // namespace

void Illustration15_6() { RunStep(Steps); }
