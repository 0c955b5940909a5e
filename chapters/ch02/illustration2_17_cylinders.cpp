// Illustration 2.17, steps 22-39: cylinders.  An upright cylinder in three
// views beside a shaded picture of it, and a point A of its surface found
// through the generator through A (steps 22-28); a cylinder whose axis is
// an inclined frontal line, with a visible point A and a point B on its
// hidden lower half (steps 29-39).
#include "chapters/ch02/illustration2_17.h"

#include <cmath>

namespace ill2_17 {

// ------------------------------------------------------------ upright
namespace {

// A on the upright cylinder, design values: x 65, front y 160, depth
// ADepth in front of and behind the axis (step 24).
double ADepth;
// The inclined cylinder: the slope of its axis's front view and the
// semi-axes of its bases' plans (device pixels), set with it.
double AxisSlope, BaseAxisX, BaseAxisY;

}  // namespace

double AFront() { return 377 + ADepth; }
double ABehind() { return 377 - ADepth; }

void Step22() {
    ClearScreen();
    OriginY = 280 * (double)ScaleY;
    tx[0] = 110;
    ty[0] = 377;
    tz[0] = 250;
    tz[1] = 50;
    tx[1] = 304;
    Select(OutlinePen);
    Select(ColorBrush(14));
    EllipseOutline({Sx(110), Sy(377)}, Sx(77), Sy(77));
    DrawRectangle(DevX(33), DevY(250), DevX(187), DevY(50));
    DrawRectangle(DevX(227), DevY(250), DevX(381), DevY(50));
    SegD(CentrePen, 23, 377, 197, 377);
    SegD(CentrePen, 110, 290, 110, 464);
    SegD(CentrePen, 110, 260, 110, 40);
    SegD(CentrePen, 304, 260, 304, 40);
    ShadeLitDisk(DevX(650), DevY(140), DevX(58.5), DevY(190), 1, 1, 245, 255, 255);
    Text2_17Page5();
}

void Step23() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(DevX(375), DevY(268), ScreenWidth, ScreenHeight);
    tx[2] = 65;
    tz[2] = 160;
    Dots(ThinPen(9), ColorBrush(9), {{Sx(65), Sy(160)}});
    LabelsIn(BlackText, 20, 0, 3, {{Sx(65), Sy(160), 6, -22, "A''"}});
    Text2_17Page6(0);
}

void Step24() {
    ADepth = std::sqrt(77.0 * 77.0 - 45.0 * 45.0);
    ty[2] = AFront();
    ty[3] = ABehind();
    SegD(OutlinePen, 65, 50, 65, 250);
    Dots(ThinPen(9), ColorBrush(9), {{Sx(65), Sy(160)}});
    Text2_17Page6(1);
}

void Step25() {
    SegD(ThickLinkPen, 65, 250, 65, AFront());
    Dots(ThinPen(9), ColorBrush(9), {{Sx(65), Sy(AFront())}, {Sx(65), Sy(ABehind())}});
    Line(BarPen, Sx(46), Sy(ABehind() - 16), Sx(60), Sy(ABehind() - 16));
    LabelsIn(BlackText, 20, 0, 3, {{Sx(65), Sy(AFront()), -20, 2, "A'"}, {Sx(65), Sy(ABehind()), -20, -15, "A'"}});
}

void Step26() {
    Path(ThickLinkPen, {{Sx(197), Sy(377)}, {Sx(304), Sy(377)}, PixelPt(DevX(304), DevY(260))});
    SegD(ConstantPen, 227, 300, 381, 454);
}

void Step27() {
    const double back = 304 - ADepth, front = 304 + ADepth;
    Path(ThickLinkPen, {{Sx(65), Sy(ABehind())}, {Sx(back), Sy(ABehind())}, PixelPt(DevX(back), DevY(250))});
    Path({{Sx(65), Sy(AFront())}, {Sx(front), Sy(AFront())}, PixelPt(DevX(front), DevY(250))});
    SegD(OutlinePen, back, 250, back, 50);
    SegD(OutlinePen, front, 250, front, 50);
    Dots(ThinPen(9), ColorBrush(9), {{Sx(65), Sy(AFront())}, {Sx(65), Sy(ABehind())}});
    Text2_17Page6(2);
}

void Step28() {
    const double back = 304 - ADepth, front = 304 + ADepth;
    SegD(ThickLinkPen, 65, 160, front, 160);
    Dots(ThinPen(9), ColorBrush(9), {{Sx(65), Sy(160)}, {Sx(back), Sy(160)}, {Sx(front), Sy(160)}});
    Line(BarPen, Sx(back + 6), Sy(137), Sx(back + 29), Sy(137));
    LabelsIn(BlackText, 20, 0, 3, {{Sx(front), Sy(160), -26, -22, "A'''"}, {Sx(back), Sy(160), 6, -22, "A'''"}});
}

// ------------------------------------------------------------ inclined
// Entries: 10-13 the corners of the front view, 14 and 15 the base centres
// (tx, tz front; ty top view), 20 A'', 21/22 the ends of A's generator,
// 30 B'', 31/32 the ends of B's generator.

// The top view of the point of the lower base at device x: in front
// (sign +1) or behind (-1).
double LowerBaseY(double x, int sign) {
    const double d = x - tx[14];
    return ty[14] + sign * BaseAxisY * std::sqrt(BaseAxisX * BaseAxisX - d * d) / BaseAxisX;
}

// The generator through entry p: its ends on the lower and upper base.
void CylinderGenerator(int p, int lower, int upper) {
    const Pt meet = IntersectLines(tx[p], tz[p], -1 / AxisSlope, tx[10], tz[10], AxisSlope);
    tx[lower] = meet.x;
    tz[lower] = meet.y;
    const Pt meet2 = IntersectLines(tx[p], tz[p], -1 / AxisSlope, tx[12], tz[12], AxisSlope);
    tx[upper] = meet2.x;
    tz[upper] = meet2.y;
}

void InclinedSetUp() {
    ClearScreen();
    OriginY = 310 * (double)ScaleY;
    tx[10] = Sx(60);
    tz[10] = Sy(190);
    tx[11] = Sx(160);
    tz[11] = Sy(310);
    AxisSlope = (tz[11] - tz[10]) / (tx[11] - tx[10]);
    tx[12] = tx[11] + Sx(210);
    tz[12] = tz[11] - Sx(210) / AxisSlope;
    const Pt meet = IntersectLines(tx[10], tz[10], -1 / AxisSlope, tx[12], tz[12], AxisSlope);
    tx[13] = meet.x;
    tz[13] = meet.y;
    tx[14] = (tx[10] + tx[11]) / 2;
    tz[14] = (tz[10] + tz[11]) / 2;
    tx[15] = (tx[12] + tx[13]) / 2;
    tz[15] = (tz[12] + tz[13]) / 2;
    BaseAxisX = tx[14] - tx[10];
    BaseAxisY = 0.5 * std::sqrt(100.0 * 100.0 + 120.0 * 120.0) * (double)ScaleY;
    ty[14] = ty[15] = OriginY + BaseAxisY + Sy(70);

    Path(OutlinePen,
         {{tx[10], tz[10]}, {tx[11], tz[11]}, {tx[12], tz[12]}, {tx[13], tz[13]}, {tx[10], tz[10]}});
    DrawEllipseArcBetweenSlopes(tx[14], ty[14], BaseAxisX, BaseAxisY, -UprightSlope, UprightSlope, FirstToSecond);
    EllipseOutline({tx[15], ty[15]}, BaseAxisX, BaseAxisY);
    DrawLine(tx[14], ty[14] - BaseAxisY, tx[15], ty[14] - BaseAxisY);
    DrawLine(tx[14], ty[14] + BaseAxisY, tx[15], ty[14] + BaseAxisY);
    Select(HiddenPen);
    DrawEllipseArcBetweenSlopes(tx[14], ty[14], BaseAxisX, BaseAxisY, -UprightSlope, UprightSlope, SecondToFirst);
    Line(CentrePen, tx[10] - Sx(10), ty[14], tx[12] + Sx(10), ty[14]);
    Line(CentrePen, tx[14] - Sx(10), tz[14] + Sx(10) / AxisSlope, tx[15] + Sx(10), tz[15] - Sx(10) / AxisSlope);
    for (int k : {14, 15}) Line(CentrePen, tx[k], ty[k] - BaseAxisY - Sy(10), tx[k], ty[k] + BaseAxisY);
    Text2_17Page7();
}

void Step30() {
    tx[20] = Sx(180);
    tz[20] = Sy(135);
    Dots(ThinPen(9), ColorBrush(9), {{tx[20], tz[20]}});
    LabelsIn(BlackText, 20, 0, 3, {{tx[20], tz[20], -6, -25, "A''"}});
}

void Step31() {
    CylinderGenerator(20, 21, 22);
    Line(OutlinePen, tx[21], tz[21], tx[22], tz[22]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[20], tz[20]}});
}

void Step32() {
    ty[21] = LowerBaseY(tx[21], 1);
    ty[22] = LowerBaseY(tx[21], -1);
    Select(ThickLinkPen);
    TwoViewLink(21);
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], tz[21]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], ty[21]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], ty[22]}});
    Line(BarPen, tx[21] - Sx(17), ty[22] - Sy(18), tx[21] - Sx(5), ty[22] - Sy(18));
    LabelsIn(BlackText, 16, 0, 0, {{tx[21], tz[21], -4, -22, "1''"}, {tx[21], ty[21], -5, 6, "1'"}, {tx[21], ty[22], -16, -17, "1'"}});
}

void Step33() {
    Line(OutlinePen, tx[21], ty[21], tx[22], ty[21]);
    Line(OutlinePen, tx[21], ty[22], tx[22], ty[22]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], ty[21]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], ty[22]}});
}

void Step34() {
    Line(ThickLinkPen, tx[20], tz[20], tx[20], ty[21]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[20], tz[20]}, {tx[20], ty[21]}, {tx[20], ty[22]}});
    Line(BarPen, Sx(185), ty[22] + Sy(5), Sx(202), ty[22] + Sy(5));
    LabelsIn(BlackText, 20, 0, 3, {{tx[20], ty[21], 6, -21, "A'"}, {tx[20], ty[22], 6, 4, "A'"}});
}

void Step35() {
    tx[30] = Sx(250);
    tz[30] = Sy(220);
    Dots(ThinPen(9), ColorBrush(9), {{tx[30], tz[30]}});
    LabelsIn(BlackText, 20, 0, 3, {{tx[30], tz[30], -6, -25, "B''"}});
}

void Step36() {
    CylinderGenerator(30, 31, 32);
    ty[31] = LowerBaseY(tx[31], 1);
    ty[32] = LowerBaseY(tx[31], -1);
    Line(OutlinePen, tx[31], tz[31], tx[32], tz[32]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[30], tz[30]}});
}

void Step37() {
    Select(ThickLinkPen);
    TwoViewLink(31);
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], tz[31]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], ty[31]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], ty[32]}});
    Line(BarPen, tx[31] - Sx(17), ty[32] - Sy(7), tx[31] - Sx(7), ty[32] - Sy(7));
    LabelsIn(BlackText, 16, 0, 0, {{tx[31], tz[31], -4, -23, "2''"}, {tx[31], ty[31], -16, -11, "2'"}, {tx[31], ty[32], -17, -7, "2'"}});
}

void Step38() {
    Line(HiddenPen, tx[31], ty[31], tx[32], ty[31]);
    Line(HiddenPen, tx[31], ty[32], tx[32], ty[32]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], ty[31]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], ty[32]}});
}

void Step39() {
    Line(ThickLinkPen, tx[30], tz[30], tx[30], ty[31]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[30], tz[30]}, {tx[30], ty[31]}, {tx[30], ty[32]}});
    Line(BarPen, Sx(230), ty[32] + Sy(5), Sx(244), ty[32] + Sy(5));
    LabelsIn(BlackText, 20, 0, 3, {{tx[30], ty[31], -19, -20, "B'"}, {tx[30], ty[32], -20, 4, "B'"}});
}

}  // namespace ill2_17
