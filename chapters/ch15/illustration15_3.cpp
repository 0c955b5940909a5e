// Illustration 15.3: the relative position of two lines.  In a sketch of
// the picture, two parallel lines a and b pierce it in A' and B' and the
// ray from S parallel to them in the vanishing point L', where their
// perspectives meet.  Then, in the picture itself: parallel lines in general
// position, lines perpendicular to the picture (vanishing at P), lines
// parallel to the picture, and intersecting lines beside skew ones.  Points
// in design units; every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

// Entry into := the point at distance r from entry from on the line of
// slope k through it: the one of larger x, or of smaller x.
// Entry into := where the line through entry i of slope k meets y.
void BuildSketch() {
    OriginX = 150;
    OriginY = 150;
    const double u = 2.5;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0], ty[0] + 150 * u);
    d.Set(2, tx[0] + 70 * u, ty[1] - 40 * u);
    d.Set(3, tx[2], ty[2] - 150 * u);                          // 0-3: the picture
    d.Set(4, tx[0], 0.53 * ty[0] + 0.47 * ty[1]);
    d.Set(5, tx[2], 0.53 * ty[3] + 0.47 * ty[2]);              // the horizon
    d.Set(6, (tx[4] + tx[5]) / 2, (ty[4] + ty[5]) / 2);        // P
    const double groundLineSlope = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    PointAlong(d, 7, 6, -groundLineSlope, 80 * u, LargerX);  // S
    d.Set(8, tx[0] - 30 * u, ty[0] - 25 * u);
    d.Set(9, tx[0] - 5 * u, ty[0] + 20 * u);
    const double abSlope = (ty[9] - ty[8]) / (tx[9] - tx[8]);              // of a and b
    d.Set(10, tx[8] + 15 * u, ty[8] - 25 * u);
    PointAlong(d, 11, 10, abSlope, 45 * u, LargerX);
    PointAlong(d, 12, 9, abSlope, 55 * u, LargerX);  // A'
    PointAlong(d, 13, 11, abSlope, 100 * u, LargerX);  // B'
    PointAlong(d, 14, 7, abSlope, 120 * u, SmallerX);  // L'
}

void Step0() {
    SetCaption("    15.3  Взаимное  положение  двух  прямых");
    BuildSketch();
    CopyTableToDevice(0, 14);
    Select(ThinPen(4));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(10), DevicePt(11));
    Line(ThinPen(9), DevicePt(6), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(7)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6)});
    SelectTextColour(BlackText);
    Labels(25, 1, 0, {LabelNear(DevicePt(1), 10, -50, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(1), 27, -50, "0")});
    Labels(19, 0, 3, {LabelNear(DevicePt(6), -4, 4, "P"), LabelNear(DevicePt(4), -13, -7, "h"), LabelNear(DevicePt(7), 8, -8, "S"), LabelNear(DevicePt(8), 22, 15, "a"),
                      LabelNear(DevicePt(10), 22, 15, "b")});
    Text15_3Page1();
}

void Step1() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(DevicePt(9), DevicePt(12));
    Line(DevicePt(11), DevicePt(13));
    Dots({DevicePt(12), DevicePt(13)});
    Labels(19, 0, 3, {LabelNear(DevicePt(12), -3, 4, "A'"), LabelNear(DevicePt(13), -3, 4, "B'")});
}

void Step2() {
    Line(ThickPen(9), DevicePt(7), DevicePt(14));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(7)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14)});
    Labels(19, 0, 3, {LabelNear(DevicePt(14), -3, -22, "L'"), LabelNear(DevicePt(7), -30, -90, "S L' || a, b")});
}

void Step3() {
    Select(ThickPen(4));
    Line(DevicePt(14), DevicePt(12));
    Line(DevicePt(14), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(12), DevicePt(13)});
    Labels(19, 0, 3, {LabelNear(DevicePt(14), -30, 40, "a'"), LabelNear(DevicePt(14), 17, 80, "b'")});
    Text15_3Page2();
}

// The base k and the horizon h of the drawings in the picture.
void BaseAndHorizon(double h) {
    BaseLineAndHorizon();
    Labels(h, 0, 3, {LabelNear(DevicePt(0), 10, -20, "k"), LabelNear(DevicePt(2), 10, -20, "h")});
}

void Step4() {
    d.Set(0, 40, 510);
    d.Set(1, 410, 510);
    d.Set(2, 40, 330);
    d.Set(3, 410, 330);
    d.Set(4, 120, 315);
    d.Set(5, 215, 235);
    d.Set(6, 200, 310);
    d.Set(7, 280, 210);
    const double aSlope = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    const double bSlope = (ty[7] - ty[6]) / (tx[7] - tx[6]);
    const Pt meet = IntersectLines(tx[4], ty[4], aSlope, tx[6], ty[6], bSlope);
    d.Set(8, meet.x, meet.y);          // L'
    MeetLevel(9, 5, aSlope, ty[2] + 12);           // A'
    d.Set(10, tx[9], ty[0]);                   // A'1
    MeetLevel(11, 7, bSlope, ty[2] + 30);          // B'
    d.Set(12, tx[11], ty[0]);                  // B'1
    d.Set(17, tx[8], ty[2]);                   // L'1
    PointAtX(d, 13, 17, d.Slope(17, 10), tx[4]);
    PointAtX(d, 14, 17, d.Slope(17, 10), tx[5]);
    PointAtX(d, 15, 17, d.Slope(17, 12), tx[6]);
    PointAtX(d, 16, 17, d.Slope(17, 12), tx[7]);
    CopyTableToDevice(0, 19);
    const Pt l1 = XOfYOf(DevicePt(8), DevicePt(2));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(6), DevicePt(7));
    Line(DevicePt(13), DevicePt(14));
    Line(DevicePt(15), DevicePt(16));
    Select(EmeraldPen);
    Line(DevicePt(8), l1);
    Line(DevicePt(9), DevicePt(10));
    Line(DevicePt(11), DevicePt(12));
    Select(ThinPen(4));
    Line(DevicePt(5), DevicePt(8));
    Line(DevicePt(7), DevicePt(8));
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(8), DevicePt(11));
    Line(l1, DevicePt(10));
    Line(l1, DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), l1, DevicePt(9), DevicePt(10), DevicePt(11), DevicePt(12)});
    Labels(20, 0, 3, {LabelNear(DevicePt(4), 40, -60, "a'"), LabelNear(DevicePt(6), 45, -50, "b'"), LabelNear(DevicePt(13), 50, -68, "a'"), LabelNear(DevicePt(15), 45, -40, "b'"),
                      LabelNear(DevicePt(9), 7, -5, "A'"), LabelNear(DevicePt(11), 8, -7, "B'"), LabelNear(DevicePt(10), -3, 4, "A'"), LabelNear(DevicePt(12), -3, 4, "B'"),
                      LabelNear(DevicePt(8), -20, -12, "L'"), LabelNear(l1, -3, 5, "L'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(13), 60, -58, "1"), LabelNear(DevicePt(15), 55, -30, "1"), LabelNear(DevicePt(10), 9, 13, "1"), LabelNear(DevicePt(12), 9, 13, "1"),
                      LabelNear(l1, 7, 15, "1")});
    Text15_3Page3();
}

void Step5() {
    const double h = ty[2];
    d.Set(4, tx[0] + 40, h - 160);
    d.Set(5, tx[4] + 100, h - 45);
    MeetLevel(6, 4, (ty[5] - ty[4]) / (tx[5] - tx[4]), h);   // P
    d.Set(7, tx[6] + 50, ty[5] + 10);
    PointAtX(d, 8, 6, d.Slope(6, 7), tx[7] + 100);
    d.Set(9, tx[5], h + 35);
    PointAtX(d, 10, 6, d.Slope(6, 9), tx[4]);
    d.Set(11, tx[7], h + 20);
    PointAtX(d, 12, 6, d.Slope(6, 11), tx[8]);
    CopyTableToDevice(0, 19);
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(7), DevicePt(8));
    Line(DevicePt(9), DevicePt(10));
    Line(DevicePt(11), DevicePt(12));
    Select(EmeraldPen);
    Line(DevicePt(4), DevicePt(10));
    Line(DevicePt(5), DevicePt(9));
    Line(DevicePt(7), DevicePt(11));
    Line(DevicePt(8), DevicePt(12));
    Select(ThinPen(4));
    Line(DevicePt(5), DevicePt(6));
    Line(DevicePt(6), DevicePt(7));
    Line(DevicePt(6), DevicePt(9));
    Line(DevicePt(6), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(6)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(9), DevicePt(10), DevicePt(7), DevicePt(8), DevicePt(11), DevicePt(12)}, 2);
    Labels(20, 0, 3, {LabelNear(XOfYOf(DevicePt(6), DevicePt(2)), 0, -25, "P"), LabelNear(DevicePt(4), 40, 20, "a'"), LabelNear(DevicePt(7), 35, -50, "b'"),
                      LabelNear(XOfYOf(DevicePt(4), DevicePt(9)), 40, 52, "a'"), LabelNear(XOfYOf(DevicePt(7), DevicePt(11)), 35, 22, "b'")});
    Labels(13, 0, 0, {LabelNear(XOfYOf(DevicePt(4), DevicePt(9)), 50, 62, "1"), LabelNear(XOfYOf(DevicePt(7), DevicePt(11)), 45, 32, "1")});
    Text15_3Page3();
}

void Step6() {
    const double h = ty[2];
    d.Set(4, tx[0] + 40, h - 160);         // A'
    d.Set(5, tx[4] + 90, h + 30);          // B' = B'1
    d.Set(6, tx[4] + 50, ty[4] + 15);      // C'
    MeetLevel(7, 6, (ty[5] - ty[4]) / (tx[5] - tx[4]), ty[5] + 60);   // D'
    ty[8] = ty[7] + 20;                  // the y of C'1 D'1
    d.Set(9, tx[7] + 70, h - 160);         // E'
    d.Set(10, tx[9], h + 30);              // F'
    d.Set(11, tx[9] + 70, h - 130);        // G'
    d.Set(12, tx[11], h + 50);             // H'
    ty[13] = 420;                        // E'1 = F'1
    ty[14] = ty[12] + 50;                // G'1 = H'1
    CopyTableToDevice(0, 19);
    const Pt a1 = XOfYOf(DevicePt(4), DevicePt(5)), c1 = XOfYOf(DevicePt(6), DevicePt(8)), d1 = XOfYOf(DevicePt(7), DevicePt(8));
    const Pt e1 = XOfYOf(DevicePt(10), DevicePt(13)), g1 = XOfYOf(DevicePt(12), DevicePt(14));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(5), a1);
    Line(DevicePt(6), DevicePt(7));
    Line(c1, d1);
    Line(DevicePt(9), DevicePt(10));
    Line(DevicePt(11), DevicePt(12));
    Select(EmeraldPen);
    Line(DevicePt(4), ShiftedBy(DevicePt(4), 0, 25));
    Line(a1, ShiftedBy(a1, 0, -25));
    Line(DevicePt(6), ShiftedBy(DevicePt(6), 0, 25));
    Line(c1, ShiftedBy(c1, 0, -25));
    Line(DevicePt(7), d1);
    Line(DevicePt(10), e1);
    Line(DevicePt(12), g1);
    Dots(ThinPen(4), ColorBrush(4), {e1, g1});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), a1, c1, d1, DevicePt(9), DevicePt(10), DevicePt(11), DevicePt(12)}, 2);
    Labels(19, 0, 3, {LabelNear(DevicePt(4), -3, -23, "A'"), LabelNear(DevicePt(5), -30, 3, "B' = B'"), LabelNear(a1, -4, 3, "A'"), LabelNear(DevicePt(6), -3, -23, "C '"),
                      LabelNear(DevicePt(7), 3, -25, "D'"), LabelNear(c1, -5, 3, "C '"), LabelNear(d1, -5, 3, "D'"), LabelNear(DevicePt(9), -3, -23, "E'"),
                      LabelNear(DevicePt(10), -24, -10, "F '"), LabelNear(DevicePt(11), -3, -23, "G'"), LabelNear(DevicePt(12), -24, -10, "H'"),
                      LabelNear(e1, -24, 4, "E' = F '"), LabelNear(XOfYOf(DevicePt(11), DevicePt(14)), -24, 4, "G' = H'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(5), 14, 13, "1"), LabelNear(a1, 7, 13, "1"), LabelNear(c1, 5, 13, "1"), LabelNear(d1, 6, 13, "1"),
                      LabelNear(e1, -14, 14, "1"), LabelNear(e1, 20, 14, "1"), LabelNear(XOfYOf(DevicePt(11), DevicePt(14)), -13, 14, "1"),
                      LabelNear(XOfYOf(DevicePt(11), DevicePt(14)), 22, 14, "1")});
    Text15_3Page4();
}

void Step7() {
    const double h = ty[2];
    d.Set(4, tx[0] + 50, ty[0]);                            // N'1
    d.Set(5, tx[4] + 110, h);                               // L'1
    ty[6] = h - 70;                                       // n'
    d.Set(7, 0.45 * tx[4] + 0.55 * tx[5], 0.45 * ty[4] + 0.55 * ty[5] + 1);   // E'1
    d.Set(8, tx[4] + 10, ty[6] - 40);
    d.Set(16, tx[7], ty[6]);                                // E', for the line m'
    PointAtX(d, 9, 8, d.Slope(8, 16), tx[5] + 15);
    d.Set(10, tx[8], ty[7] - 20);
    PointAtX(d, 11, 10, d.Slope(10, 7), tx[9]);
    d.Set(12, tx[5] + 70, h - 30);
    d.Set(13, tx[12] + 110, ty[12] - 30);                   // b'
    d.Set(14, tx[12] - 5, ty[12] - 80);
    d.Set(15, tx[13] + 10, ty[12] + 15);                    // a'
    d.Set(16, tx[14], ty[0] - 60);
    d.Set(17, tx[15], ty[0] - 120);                         // a'1
    d.Set(18, tx[12], ty[0] - 100);
    d.Set(19, tx[13], ty[0] - 40);                          // b'1
    d.Set(20, IntersectLines(tx[12], ty[12], (ty[13] - ty[12]) / (tx[13] - tx[12]), tx[14], ty[14],
                             (ty[15] - ty[14]) / (tx[15] - tx[14])));
    CopyTableToDevice(0, 20);
    const Pt n = XOfYOf(DevicePt(4), DevicePt(6)), l = XOfYOf(DevicePt(5), DevicePt(6)), e = XOfYOf(DevicePt(7), DevicePt(6));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(n, l);
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(10), DevicePt(11));
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(14), DevicePt(15));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(18), DevicePt(19));
    Select(EmeraldPen);
    Line(DevicePt(4), n);
    Line(DevicePt(5), l);
    Line(DevicePt(7), e);
    Line(DevicePt(20), XOfYOf(DevicePt(20), ShiftedBy(DevicePt(0), 0, -20)));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(7), e});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), n, l}, 2);
    Labels(19, 0, 3, {LabelNear(n, 15, 3, "n'"), LabelNear(DevicePt(8), 5, -18, "m'"), LabelNear(n, -20, -10, "N'"), LabelNear(l, -3, -22, "L'"),
                      LabelNear(e, -2, -23, "E'"), LabelNear(XOfYOf(DevicePt(4), DevicePt(0)), -5, 3, "N'"), LabelNear(XOfYOf(DevicePt(5), DevicePt(2)), 2, 3, "L'"),
                      LabelNear(XOfYOf(DevicePt(4), DevicePt(0)), 34, -50, "n'"), LabelNear(XOfYOf(DevicePt(8), DevicePt(7)), 5, -9, "m'"), LabelNear(DevicePt(7), -2, 8, "E'"),
                      LabelNear(DevicePt(14), 5, -17, "a'"), LabelNear(DevicePt(16), 5, -4, "a'"), LabelNear(DevicePt(12), 5, -22, "b'"), LabelNear(DevicePt(18), 5, -22, "b'")});
    Labels(13, 0, 0, {LabelNear(XOfYOf(DevicePt(4), DevicePt(0)), 5, 13, "1"), LabelNear(XOfYOf(DevicePt(5), DevicePt(2)), 12, 13, "1"),
                      LabelNear(XOfYOf(DevicePt(4), DevicePt(0)), 44, -40, "1"), LabelNear(XOfYOf(DevicePt(8), DevicePt(7)), 17, 1, "1"), LabelNear(DevicePt(7), 8, 18, "1"),
                      LabelNear(DevicePt(16), 15, 6, "1"), LabelNear(DevicePt(18), 14, -12, "1")});
    Text15_3Page5();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};

}  // namespace

void Illustration15_3() { RunStep(Steps); }
