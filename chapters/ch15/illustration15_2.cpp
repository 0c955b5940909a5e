// Illustration 15.2: the perspective of a line.  The ray plane through S
// and AB cuts the picture in A'B'; with the secondary projection A'1B'1,
// P and D it fixes the line.  Then in the picture: the vanishing point L'
// and the origin N', a line in general position with M' = M'1, a
// horizontal line, a line perpendicular to the picture, lines in particular
// positions, and a segment parallel to the picture keeping the ratio of its
// parts.  Points in design units; every step draws from the device copy of
// the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>
#include <cstring>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

// The scale of the oblique apparatus of scenes 1 and 4, which the scenes
// build on.
double Scale;

// The oblique apparatus of scenes 1 and 4 at the scale s (kept in Scale)
// with the standing point at (u s, v s) from the origin.
void BuildOblique(double ox, double oy, double s, double u, double v) {
    OriginX = ox;
    OriginY = oy;
    Scale = s;
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    BuildApparatus({{OriginX, OriginY}, {width, -depth}, {depth, side}, 0.3, 100 * s, {u * s, v * s},
                    50 * s});
}

// Scene 1 and the picture view beside it: entries 0-25 and 50-67.
void BuildScene1() {
    BuildOblique(10, 320, 2.5, 28, 15);
    const double s = Scale;
    d.Set(14, tx[1] + 12 * s, ty[1] - 65 * s);   // A
    d.Set(15, tx[1] - 15 * s, ty[1] + 20 * s);   // B
    d.Set(16, tx[14], ty[14] + 100 * s);         // A1
    d.Set(17, tx[15], ty[15] + 43 * s);          // B1
    const double kSlope = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    const Pt meet = IntersectLines(tx[4], ty[4], kSlope, tx[8], ty[8], (ty[16] - ty[8]) / (tx[16] - tx[8]));
    d.Set(18, meet.x, meet.y);
    const Pt meet2 = IntersectLines(tx[4], ty[4], kSlope, tx[8], ty[8], (ty[17] - ty[8]) / (tx[17] - tx[8]));
    d.Set(19, meet2.x, meet2.y);
    PointAtX(d, 20, 9, d.Slope(9, 16), tx[18]);   // A'1
    PointAtX(d, 21, 9, d.Slope(9, 17), tx[19]);   // B'1
    PointAtX(d, 22, 9, d.Slope(9, 14), tx[18]);   // A'
    PointAtX(d, 23, 9, d.Slope(9, 15), tx[19]);   // B'
    PointAtX(d, 24, 12, d.Slope(12, 13), tx[18]);
    PointAtX(d, 25, 12, d.Slope(12, 13), tx[19]);
    // The picture view: the horizon at y 380, the base line the eye height
    // lower, heights carried over from scene 1's horizon.
    d.Set(50, tx[2] + 30, 380);
    d.Set(51, tx[50] + 310, 380);
    const double base = 380 - (ty[9] - ty[8]);
    d.Set(52, tx[50], base);
    d.Set(53, tx[51], base);
    d.Set(54, tx[50] + 150, 380 + (ty[22] - ty[24]) - 2);
    d.Set(55, tx[54] + std::hypot(tx[23] - tx[22], ty[23] - ty[22]) - 10, 380 + (ty[23] - ty[25]) + 2);
    d.Set(56, tx[54], 380 + (ty[20] - ty[24]) + 5);
    d.Set(57, tx[55], 380 + (ty[21] - ty[24]) - 7);
    const double rayLSlope = (ty[57] - ty[56]) / (tx[57] - tx[56]);
    d.Set(58, tx[56] + (380 - ty[56]) / rayLSlope, 380);   // L'1
    PointAtX(d, 59, 54, d.Slope(54, 55), tx[58]);                     // L'
    d.Set(60, tx[56] + (base - ty[56]) / rayLSlope, base);  // N'1
    PointAtX(d, 61, 54, d.Slope(54, 55), tx[60]);                     // N'
    d.Set(62, tx[54] - 20, 380);                         // P
    d.Set(63, tx[62] - std::hypot(tx[10] - tx[8], ty[10] - ty[8]), 380);   // D
    d.Set(64, 0.45 * tx[9] + 0.55 * tx[11], 0.45 * ty[9] + 0.55 * ty[11]);
    d.Set(65, 0.92 * tx[12] + 0.08 * tx[11], 0.92 * ty[12] + 0.08 * ty[11]);
    d.Set(66, (tx[65] + tx[11]) / 2, (ty[65] + ty[11]) / 2);
    d.Set(67, 0.6 * tx[62] + 0.4 * tx[63], 0.6 * ty[62] + 0.4 * ty[63]);
}

// Scene 2 at step 4: a line in general position.
void BuildScene2() {
    OriginX = 30;
    OriginY = 450;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 340, ty[0]);
    d.Set(2, tx[0], ty[0] - 150);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[2] + 80, ty[2] - 60);    // A'
    d.Set(5, tx[4] + 100, ty[2] + 20);   // B'
    d.Set(6, tx[4], ty[0] - 15);         // A'1
    d.Set(7, tx[5], ty[0] - 75);         // B'1
    const Pt meet = IntersectLines(tx[4], ty[4], (ty[5] - ty[4]) / (tx[5] - tx[4]), tx[6], ty[6], (ty[7] - ty[6]) / (tx[7] - tx[6]));
    d.Set(8, meet.x, meet.y);    // M' = M'1
    MeetLevel(9, 6, d.Slope(6, 7), ty[0]);   // N'1
    MeetLevel(10, 6, d.Slope(6, 7), ty[2]);  // L'1
    PointAtX(d, 11, 4, d.Slope(4, 5), tx[9]);        // N'
    PointAtX(d, 12, 4, d.Slope(4, 5), tx[10]);       // L'
}

// Scene 2 at step 5: a horizontal line, and the line n perpendicular to
// the picture.
void ChangeScene2() {
    d.Set(4, tx[4] - 50, ty[2] - 110);    // A'
    d.Set(5, tx[5] - 50, ty[2] - 30);     // B'
    MeetLevel(8, 4, d.Slope(4, 5), ty[2]);    // L' = L'1
    d.Set(7, tx[5], ty[8] + 36);          // B'1
    PointAtX(d, 6, 7, d.Slope(7, 8), tx[4]);          // A'1
    d.Set(9, tx[1] - 15, ty[0]);          // N'1
    d.Set(10, tx[8] + 65, ty[2]);         // P
    d.Set(11, tx[9], ty[2] - 80);         // N'
}

// Scene 3: lines in particular positions.
void BuildScene3() {
    d.Set(0, OriginX, 400);
    d.Set(1, tx[0] + 370, 400);
    d.Set(2, tx[0], ty[0] - 180);
    d.Set(3, tx[1], ty[1] - 180);
    const double h = ty[2];
    d.Set(4, tx[2] + 40, ty[2] - 60);   // A'
    d.Set(5, tx[4] + 90, h + 30);       // B'
    d.Set(6, tx[4], h + 70);            // A'1
    d.Set(7, tx[5], h + 70);            // B'1
    d.Set(8, tx[5] + 40, h - 30);       // C'
    d.Set(9, tx[8] + 100, ty[8]);       // D'
    d.Set(10, tx[8], h + 45);           // C'1
    d.Set(11, tx[9], ty[10]);           // D'1
    d.Set(12, tx[11] + 40, h - 80);     // E'
    d.Set(25, tx[4], ty[4]);
    d.Set(26, tx[5], ty[5]);
    ty[27] = ty[6];
}

// Scene 4: a segment parallel to the picture, divided in a ratio.
void BuildScene4() {
    BuildOblique(440, 450, 2, 22, 12);
    const double s = Scale;
    d.Set(14, 0.75 * tx[4] + 0.25 * tx[5], 0.75 * ty[4] + 0.25 * ty[5]);
    d.Set(15, 0.45 * tx[4] + 0.55 * tx[5], 0.45 * ty[4] + 0.55 * ty[5]);
    const double k = (ty[14] - ty[8]) / (tx[14] - tx[8]);
    const Crossings hits = IntersectLineCircle(tx[14], ty[14], 54 * s, tx[8], ty[8], k);
    d.Set(16, hits.b.x, hits.b.y);   // A1
    d.Set(17, IntersectLines(tx[16], ty[16], (ty[5] - ty[4]) / (tx[5] - tx[4]), tx[8], ty[8],
                             (ty[15] - ty[8]) / (tx[15] - tx[8])));   // B1
    d.Set(18, tx[16], ty[16] - 80 * s);  // A
    d.Set(19, tx[17], ty[17] - 50 * s);  // B
    PointAtX(d, 20, 9, d.Slope(9, 18), tx[14]);      // A'
    PointAtX(d, 21, 9, d.Slope(9, 19), tx[15]);      // B'
    d.Set(22, 0.7 * tx[20] + 0.3 * tx[21], 0.7 * ty[20] + 0.3 * ty[21]);   // T'
    d.Set(23, 0.7 * tx[18] + 0.3 * tx[19], 0.7 * ty[18] + 0.3 * ty[19]);   // T
    d.Set(24, 0.7 * tx[25] + 0.3 * tx[26], 0.7 * ty[25] + 0.3 * ty[26]);   // T' on scene 3
}

void Step0() {
    SetCaption("    15.2  Перспектива  прямой  линии");
    BuildScene1();
    CopyTableToDevice(0, 79);
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(9), DevicePt(14), DevicePt(15)});
    PolygonOf({DevicePt(9), DevicePt(16), DevicePt(17)});
    Select(ThinPen(4));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    DrawPolygon(DeviceCorners(4, 4));
    Line(DevicePt(0), DevicePt(1));
    Line(DevicePt(8), DevicePt(16));
    Line(DevicePt(8), DevicePt(17));
    Select(ThinPen(9));
    for (int i : {14, 15, 16, 17}) Line(DevicePt(9), DevicePt(i));
    Select(EmeraldPen);
    Line(DevicePt(14), DevicePt(16));
    Line(DevicePt(15), DevicePt(17));
    Line(DevicePt(18), DevicePt(22));
    Line(DevicePt(19), DevicePt(23));
    Path({DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11), DevicePt(9)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(14), DevicePt(15), DevicePt(16), DevicePt(17), DevicePt(10), DevicePt(11)});
    Select(ThickPen(4));
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(14), DevicePt(15));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(20), DevicePt(21));
    Line(DevicePt(22), DevicePt(23));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23)}, 2);
    Path(ThinPen(0), {DevicePt(23), ShiftedBy(DevicePt(23), 10, -20), ShiftedBy(DevicePt(23), 27, -20)});
    Path({DevicePt(20), ShiftedBy(DevicePt(20), -15, 45), ShiftedBy(DevicePt(20), -35, 45)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(19, 0, 3, {LabelNear(DevicePt(16), 9, -10, "A"), LabelNear(DevicePt(17), -22, 0, "B"), LabelNear(DevicePt(11), -13, 5, "P"), LabelNear(DevicePt(10), -12, -30, "P"),
                      LabelNear(DevicePt(22), 9, -10, "A'"), LabelNear(DevicePt(23), 13, -38, "B'"), LabelNear(DevicePt(21), 6, -15, "B'"), LabelNear(DevicePt(20), -32, 22, "A'"),
                      LabelNear(DevicePt(9), -15, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(12), -15, -10, "h"), LabelNear(DevicePt(8), -3, 3, "S"),
                      LabelNear(DevicePt(14), -19, -13, "A"), LabelNear(DevicePt(15), 8, -8, "B")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), 7, 13, "1"), LabelNear(DevicePt(16), 20, 0, "1"), LabelNear(DevicePt(17), -10, 9, "1"), LabelNear(DevicePt(10), -5, -20, "1"),
                      LabelNear(DevicePt(21), 16, -5, "1"), LabelNear(DevicePt(20), -22, 32, "1")});
    Text15_2Page1();
}

void Step1() {
    Select(ThickPen(0));
    Line(DevicePt(50), DevicePt(51));
    Line(DevicePt(52), DevicePt(53));
    Select(ThickPen(4));
    Line(DevicePt(54), DevicePt(55));
    Line(DevicePt(56), DevicePt(57));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(54), DevicePt(55), DevicePt(56), DevicePt(57)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(62), DevicePt(63), DevicePt(65)});
    Select(ThickPen(0));
    Tick(DevicePt(64), -3, -5, 3, 5);
    Tick(DevicePt(66), -3, 5, 3, -5);
    Tick(DevicePt(67), -3, 4, 3, -4);
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {LabelNear(DevicePt(62), -5, -22, "P"), LabelNear(DevicePt(63), -5, -22, "D"), LabelNear(DevicePt(54), -3, -25, "A'"), LabelNear(DevicePt(55), -12, 5, "B'"),
                      LabelNear(DevicePt(56), -10, 5, "A'"), LabelNear(DevicePt(57), -10, 5, "B'"), LabelNear(DevicePt(65), 3, -20, "D"), LabelNear(DevicePt(52), 10, 3, "k"),
                      LabelNear(DevicePt(50), 10, -20, "h")});
    Labels(13, 0, 0, {LabelNear(DevicePt(56), 0, 15, "1"), LabelNear(DevicePt(57), 0, 15, "1")});
}

void Step2() {
    Line(EmeraldPen, DevicePt(58), DevicePt(59));
    Select(ThinPen(4));
    Line(DevicePt(56), DevicePt(58));
    Line(DevicePt(54), DevicePt(59));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(58), DevicePt(59)}, 2);
    Dots({DevicePt(54), DevicePt(55), DevicePt(56)});
    Labels(19, 0, 3, {LabelNear(DevicePt(58), -10, 4, "L'"), LabelNear(DevicePt(59), -20, -10, "L'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(58), 0, 14, "1")});
    Text15_2Page2();
}

void Step3() {
    Line(EmeraldPen, DevicePt(60), DevicePt(61));
    Select(ThinPen(4));
    Line(DevicePt(57), DevicePt(60));
    Line(DevicePt(55), DevicePt(61));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(60), DevicePt(61)}, 2);
    Dots({DevicePt(55), DevicePt(57)});
    Labels(19, 0, 3, {LabelNear(DevicePt(60), -8, 4, "N'"), LabelNear(DevicePt(61), -5, -25, "N'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(60), 2, 14, "1")});
    Text15_2Page3();
}

// k and h of scene 2 or 3, A'B' with A'1B'1 and their links.
void PictureLines(double labelDx) {
    BaseLineAndHorizon();
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(6), DevicePt(7));
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {LabelNear(DevicePt(0), labelDx, 3, "k"), LabelNear(DevicePt(2), labelDx, 3, "h")});
}

void Step4() {
    BuildScene2();
    CopyTableToDevice(0, 12);
    ClearScreen();
    PictureLines(10);
    Select(EmeraldPen);
    Line(DevicePt(4), DevicePt(6));
    Line(DevicePt(5), DevicePt(7));
    Line(DevicePt(9), DevicePt(11));
    Line(DevicePt(10), DevicePt(12));
    Select(ThinPen(4));
    Line(DevicePt(5), DevicePt(12));
    Line(DevicePt(4), DevicePt(11));
    Line(DevicePt(6), DevicePt(9));
    Line(DevicePt(7), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8), DevicePt(9), DevicePt(10), DevicePt(11), DevicePt(12)}, 2);
    Labels(19, 0, 3, {LabelNear(DevicePt(4), 0, -22, "A'"), LabelNear(DevicePt(5), -20, -3, "B'"), LabelNear(DevicePt(6), 7, -8, "A'"), LabelNear(DevicePt(7), -4, 4, "B'"),
                      LabelNear(DevicePt(11), -5, -21, "N'"), LabelNear(DevicePt(9), -6, 3, "N'"), LabelNear(DevicePt(12), 8, -8, "L'"), LabelNear(DevicePt(10), -6, -25, "L'"),
                      LabelNear(DevicePt(8), 14, -8, "M' = M'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(6), 17, 2, "1"), LabelNear(DevicePt(7), 6, 14, "1"), LabelNear(DevicePt(9), 4, 13, "1"), LabelNear(DevicePt(10), 4, -15, "1"), LabelNear(DevicePt(8), 65, 2, "1")});
    Text15_2Page4();
}

void Step5() {
    ChangeScene2();
    CopyTableToDevice(0, 12);
    WhiteRectPx(0, 0, DevicePt(1).x, ScreenHeight);
    PictureLines(5);
    Select(EmeraldPen);
    Line(DevicePt(4), DevicePt(6));
    Line(DevicePt(5), DevicePt(7));
    Select(ThinPen(4));
    Line(DevicePt(5), DevicePt(8));
    Line(DevicePt(7), DevicePt(8));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8)}, 2);
    Labels(19, 0, 3, {LabelNear(DevicePt(4), 0, -22, "A'"), LabelNear(DevicePt(5), -20, -3, "B'"), LabelNear(DevicePt(6), 7, -8, "A'"), LabelNear(DevicePt(7), -4, 4, "B'"),
                      LabelNear(DevicePt(8), -2, 3, "L' = L'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(6), 17, 2, "1"), LabelNear(DevicePt(7), 6, 14, "1"), LabelNear(DevicePt(8), 40, 13, "1")});
    Text15_2Page5();
}

void Step6() {
    Line(EmeraldPen, DevicePt(9), DevicePt(11));
    Select(ThickPen(4));
    Line(DevicePt(9), DevicePt(10));
    Line(DevicePt(11), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(9), DevicePt(11)}, 2);
    Dots({DevicePt(10)});
    Labels(19, 0, 3, {LabelNear(DevicePt(10), 40, -62, "n'"), LabelNear(DevicePt(10), 35, 85, "n'"), LabelNear(DevicePt(10), -4, -22, "P"), LabelNear(DevicePt(11), -7, -21, "N'"),
                      LabelNear(DevicePt(9), -6, 3, "N'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(10), 45, 95, "1"), LabelNear(DevicePt(9), 4, 13, "1")});
    Text15_2Page6();
}

void Step7() {
    BuildScene3();
    CopyTableToDevice(0, 12);
    ClearScreen();
    const Pt f = XOfYOf(DevicePt(12), ShiftedBy(DevicePt(0), 0, -100));    // F'
    const Pt e1 = XOfYOf(DevicePt(12), ShiftedBy(DevicePt(0), 0, -40));    // E'1 = F'1
    PictureLines(5);
    Select(ThickPen(4));
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(10), DevicePt(11));
    Line(DevicePt(12), f);
    Select(EmeraldPen);
    Line(DevicePt(4), DevicePt(6));
    Line(DevicePt(5), DevicePt(7));
    Line(DevicePt(8), DevicePt(10));
    Line(DevicePt(9), DevicePt(11));
    Line(e1, f);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8), DevicePt(9), DevicePt(10), DevicePt(11), DevicePt(12), f}, 2);
    Dots(ThinPen(4), ColorBrush(4), {e1});
    Labels(19, 0, 3, {LabelNear(DevicePt(4), 0, -22, "A'"), LabelNear(DevicePt(5), -20, -3, "B'"), LabelNear(DevicePt(6), -5, 4, "A'"), LabelNear(DevicePt(7), -8, 4, "B'"),
                      LabelNear(DevicePt(8), -2, -22, "C'"), LabelNear(DevicePt(9), -9, -22, "D'"), LabelNear(DevicePt(10), -2, 4, "C'"), LabelNear(DevicePt(11), -10, 4, "D'"),
                      LabelNear(DevicePt(12), 10, -10, "E'"), LabelNear(f, 10, -10, "F'"), LabelNear(e1, -22, 5, "E'  = F'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(6), 5, 14, "1"), LabelNear(DevicePt(7), 2, 14, "1"), LabelNear(DevicePt(10), 8, 14, "1"), LabelNear(DevicePt(11), 2, 14, "1"),
                      LabelNear(e1, -12, 15, "1"), LabelNear(e1, 25, 15, "1")});
    // The legend: AB ∥ П0, CD ∥ П0, CD ∥ П1, EF ⊥ П1.
    const Pt a = XOfYOf(DevicePt(4), DevicePt(2)), c = XOfYOf(DevicePt(8), DevicePt(2)), e = XOfYOf(DevicePt(11), DevicePt(2));
    Labels(19, 0, 3, {LabelNear(a, 10, -140, "AB"), LabelNear(c, 10, -140, "CD"), LabelNear(c, 10, -120, "CD"), LabelNear(e, 15, -140, "EF")});
    // Each sign's subscript after the ink of its П: one unit below the
    // sign's top for П0, eleven for П1.
    struct Relation {
        Pt at;
        double dy;
        const char *sign, *index;
        double indexDy;
    };
    const Relation relations[] = {{a, -143, "| | P", "0", -142},
                                  {c, -143, "| | P", "0", -142},
                                  {c, -123, "| | P", "1", -112},
                                  {e, -142, "^ P", "1", -131}};
    const PageFont sign = {Trunc(22 * Sy()), 1, 0}, index = {Trunc(13 * Sy()), 0, 0};
    for (const Relation& r : relations) {
        const Pt place = ShiftedBy(r.at, 37, r.dy);
        PrintPiece(sign, place.x, place.y, r.sign);
        PieceAfterText(sign, place.x, r.sign, "P", index, r.index, ShiftedBy(r.at, 0, r.indexDy).y, 0.5);
    }
    Text15_2Page7();
}

void Step8() {
    BuildScene4();
    CopyTableToDevice(0, 27);
    const Pt t1 = XOfYOf(DevicePt(24), DevicePt(27));   // T'1 on scene 3
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(9), DevicePt(18), DevicePt(19)});
    Select(ThinPen(4));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    DrawPolygon(DeviceCorners(4, 4));
    Select(EmeraldPen);
    Line(DevicePt(9), DevicePt(8));
    Line(DevicePt(16), DevicePt(18));
    Line(DevicePt(17), DevicePt(19));
    Line(DevicePt(14), DevicePt(20));
    Line(DevicePt(15), DevicePt(21));
    Line(DevicePt(24), t1);
    Select(ThinPen(9));
    Line(DevicePt(9), DevicePt(18));
    Line(DevicePt(9), DevicePt(19));
    Line(DevicePt(9), DevicePt(23));
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(18), DevicePt(19));
    Line(DevicePt(20), DevicePt(21));
    Select(ThinPen(4));
    Line(DevicePt(0), DevicePt(1));
    Line(DevicePt(8), DevicePt(16));
    Line(DevicePt(8), DevicePt(17));
    Dots(ThinPen(4), ColorBrush(14),
         {DevicePt(9), DevicePt(8), DevicePt(16), DevicePt(17), DevicePt(18), DevicePt(19), DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23), DevicePt(24), t1}, 2);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(19, 0, 3, {LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(9), -15, -10, "S"), LabelNear(DevicePt(8), 5, 2, "S"), LabelNear(DevicePt(18), 10, -10, "A"),
                      LabelNear(DevicePt(19), 8, -10, "B"), LabelNear(DevicePt(20), -10, -20, "A'"), LabelNear(DevicePt(21), 6, 2, "B'"), LabelNear(DevicePt(23), 8, -10, "T"),
                      LabelNear(DevicePt(22), 10, -5, "T '"), LabelNear(DevicePt(24), -2, -23, "T '"), LabelNear(t1, -2, 3, "T '"), LabelNear(DevicePt(16), 8, -15, "A"),
                      LabelNear(DevicePt(17), 6, -25, "B")});
    Labels(13, 0, 0, {LabelNear(t1, 7, 13, "1"), LabelNear(DevicePt(8), 15, 12, "1"), LabelNear(DevicePt(16), 18, -5, "1"), LabelNear(DevicePt(17), 16, -15, "1")});
    // The ratio, its last group the secondary projections (A'1T'1 : T'1B'1):
    // each subscript after its letter's ink.
    const char* const ratio = "A T : T B = A' T ' : T ' B' = A' T ' : T ' B'";
    Labels(19, 0, 3, {{0, 0, 50, 450, ratio}});
    const PageFont letters = {Trunc(19 * Sy()), 0, 3}, index = {Trunc(13 * Sy()), 0, 0};
    const std::size_t group = std::strlen(ratio) - std::strlen("A' T ' : T ' B'");
    for (std::size_t head : {2, 6, 12, 15})
        PieceAfterHead(letters, DevX(50), ratio, group + head, index, "1", DevY(460), 0.5);
    Text15_2Page8();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration15_2() { RunStep(Steps); }
