// Illustration 15.1: the perspective apparatus.  An oblique sketch of the
// object plane П1 and the picture plane П0 with the base k, the viewpoint S
// over its foot S1, the principal point P, the horizon h and a point A with
// its perspective A', its plan A1 and its secondary projection A'1; then the
// sketch beside the plan and the perspective view, the distance point D, and
// at last the perspective alone.  Points in design units; every step draws
// from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

// The unit of the sketch, which the views beside it share.
double Unit;

// The sketch from the origin O and the unit u: points 0-18.
void BuildSketch(double ox, double oy, double u) {
    OriginX = ox;
    OriginY = oy;
    Unit = u;
    BuildApparatus({{OriginX, OriginY}, {110 * u, -50 * u}, {50 * u, 30 * u}, 0.4, 100 * u, {40 * u, 10 * u},
                    80 * u});
    d.Set(14, tx[1] - 3, ty[1] + 40);                                      // A
    d.Set(15, 0.6 * tx[14] + 0.4 * tx[9], 0.6 * ty[14] + 0.4 * ty[9]);   // A'
    PointAtX(d, 16, 4, d.Slope(4, 5), tx[15]);                                        // A' with a bar, on k
    PointAtX(d, 17, 8, d.Slope(8, 16), tx[14]);                                       // A1
    PointAtX(d, 18, 9, d.Slope(9, 17), tx[15]);                                       // A'1
}

// The plan and the perspective view beside the sketch of scene 2: points
// 19-44.
void BuildViews() {
    const double w = std::hypot(tx[1] - tx[2], ty[1] - ty[2]) + 25;   // w
    const double e = std::hypot(tx[0] - tx[4], ty[0] - ty[4]);        // e
    d.Set(19, 445, 400);
    d.Set(20, tx[19] + w, 400);
    d.Set(21, tx[20] + 20, 400);
    d.Set(22, tx[21] + w, 400);
    d.Set(23, tx[22], ty[22] - 100 * Unit);
    d.Set(24, tx[21], ty[23]);                                    // 21-24: the perspective view
    d.Set(25, tx[19], 400 + e);
    d.Set(26, tx[20], ty[25]);
    d.Set(27, tx[20], ty[23]);
    d.Set(28, tx[19], ty[23]);                                    // 25-28: the plan
    d.Set(29, 0.53 * tx[25] + 0.47 * tx[26], ty[25] - 30);        // S1 in the plan
    d.Set(30, 0.58 * tx[29] + 0.42 * tx[26], 400);                // A' with a bar
    d.Set(31, tx[29], 400);                                       // P1
    const double raySlope = (ty[30] - ty[29]) / (tx[30] - tx[29]);
    const double a1Y = 400 - 0.78 * (ty[29] - 400);                       // the y of A1
    d.Set(32, tx[29] + (a1Y - ty[29]) / raySlope, a1Y);       // A1
    d.Set(33, tx[29] - tx[19] + tx[21], 400);                     // P1 in the perspective
    d.Set(34, tx[21], ty[23] + (ty[12] - ty[7]));                 // the horizon's left end
    d.Set(35, tx[30] - tx[19] + tx[21], 400);                     // A' with a bar
    d.Set(36, tx[35], 400 + (ty[18] - ty[16]));                   // A'1
    d.Set(37, tx[35], 400 + (ty[15] - ty[16]));                   // A'
    // D at the principal distance of the plan less 12 units.
    d.Set(38, tx[33] + (ty[29] - ty[31]) - 12, ty[34]);
    d.Set(39, (tx[33] + tx[38]) / 2, ty[34]);
    d.Set(40, tx[29], (ty[31] + ty[29]) / 2);
    d.Set(41, 0.45 * tx[8] + 0.55 * tx[10], 0.45 * ty[8] + 0.55 * ty[10]);
    d.Set(42, (tx[9] + tx[11]) / 2, (ty[9] + ty[11]) / 2);
    d.Set(43, 0.93 * tx[12] + 0.07 * tx[13], 0.93 * ty[12] + 0.07 * ty[13]);   // D in the sketch
    d.Set(44, (tx[43] + tx[11]) / 2, (ty[43] + ty[11]) / 2);
}

// The two planes of the sketch, the edge 0-1 again over the picture.
void SketchPlanes() {
    Select(ThinPen(4));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    DrawPolygon(DeviceCorners(4, 4));
}

void SketchPlaneNames() {
    PlaneName(DevicePt(7), -30, 0, "0", -12, 2);
    PlaneName(DevicePt(2), -25, 12, "1", -8, 26);
}

// Steps 3 to 8 on the sketch of either scene: P1, A, its projections.
void PrincipalFoot(double indexDx) {
    Dots(ThinPen(4), NoBrush, {DevicePt(10)});
    Line(DevicePt(8), DevicePt(10));
    Select(ThinPen(10));
    PathTo(DevicePt(11));
    Labels(21, 0, 3, {LabelNear(DevicePt(10), 5, -25, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(10), indexDx, -14, "1")});
}

void MarkPointA() {
    Dots(ThinPen(4), NoBrush, {DevicePt(14)});
    Labels(21, 0, 3, {LabelNear(DevicePt(14), 5, -25, "A")});
}

void RaysOfA() {
    Line(ThinPen(9), DevicePt(9), DevicePt(14));
    Line(ThinPen(10), DevicePt(14), DevicePt(17));
    Dots(ThinPen(4), NoBrush, {DevicePt(17), DevicePt(15)});
    Labels(21, 0, 3, {LabelNear(DevicePt(17), 7, -22, "A"), LabelNear(DevicePt(15), 5, -25, "A'")});
    Labels(14, 0, 0, {LabelNear(DevicePt(17), 18, -11, "1")});
}

void SecondaryOfA() {
    Line(ThinPen(9), DevicePt(17), DevicePt(9));
    Dots(ThinPen(4), NoBrush, {DevicePt(18)});
    Labels(21, 0, 3, {LabelNear(DevicePt(18), 7, -20, "A'")});
    Labels(14, 0, 0, {LabelNear(DevicePt(18), 20, -9, "1")});
}

void BarredA() {
    LabelBar(DevicePt(16), 8, 19, -24);
    Labels(21, 0, 3, {LabelNear(DevicePt(16), 7, -24, "A'")});
}

void Step0() {
    SetCaption("    15.1  Первичные  понятия");
    BuildSketch(20, 450, 3.2);
    CopyTableToDevice(0, 18);
    SketchPlanes();
    Line(DevicePt(0), DevicePt(1));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9)});
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    SelectTextColour(BlackText);
    SketchPlaneNames();
    Labels(21, 0, 3, {LabelNear(DevicePt(9), -20, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k")});
    Text15_1Page1();
}

void Step1() {
    Line(ThinPen(10), DevicePt(8), DevicePt(9));
    Select(ThinPen(4));
    PathTo(DevicePt(11));
    Dots(ThinPen(4), NoBrush, {DevicePt(8), DevicePt(11)});
    Labels(21, 0, 3, {LabelNear(DevicePt(8), -22, -10, "S"), LabelNear(DevicePt(11), 0, -25, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(8), -13, 0, "1")});
    Text15_1Page2();
}

void Step2() {
    Line(ThickPen(4), DevicePt(12), DevicePt(13));
    Labels(21, 0, 3, {LabelNear(DevicePt(13), 8, -6, "h")});
}

void Step3() {
    PrincipalFoot(11);
    Text15_1Page3();
}

void Step4() {
    MarkPointA();
    Text15_1Page4();
}

void Step6() {
    SecondaryOfA();
    Text15_1Page5();
}

void Step7() { Line(ThinPen(10), DevicePt(15), DevicePt(18)); }

void Step8() {
    Line(ThinPen(10), DevicePt(18), DevicePt(16));
    Line(ThinPen(4), DevicePt(8), DevicePt(17));
    Dots(ThinPen(4), NoBrush, {DevicePt(16)});
    BarredA();
    Text15_1Page6();
}

void Step9() {
    // The pages of steps 6 and 8, below and right of the sketch.
    WhiteRectPx(ShiftedBy(DevicePt(2), 5, 7).x, ShiftedBy(DevicePt(2), 5, 7).y, ScreenWidth, ScreenHeight);
    WhiteRectPx(ShiftedBy(DevicePt(2), -100, 50).x, ShiftedBy(DevicePt(2), -100, 50).y, ScreenWidth, ScreenHeight);
    Text15_1Page7();
}

void Step10() {
    BuildSketch(20, 290, 2.3);
    BuildViews();
    CopyTableToDevice(0, 44);
    ClearScreen();
    SketchPlanes();
    DrawPolygon(DeviceCorners(21, 4));
    DrawPolygon(DeviceCorners(25, 4));
    Line(ThickPen(4), DevicePt(19), DevicePt(20));
    Line(DevicePt(21), DevicePt(22));
    Line(ThinPen(4), DevicePt(0), DevicePt(1));
    Line(DevicePt(29), DevicePt(32));
    Line(DevicePt(29), DevicePt(31));
    const Pt p = XOfYOf(DevicePt(33), DevicePt(34));   // P of the perspective view
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(29), DevicePt(30), DevicePt(31), DevicePt(32), DevicePt(33), p, DevicePt(35), DevicePt(36), DevicePt(37)});
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    Line(XOfYOf(DevicePt(21), DevicePt(34)), XOfYOf(DevicePt(22), DevicePt(34)));
    SelectTextColour(BlackText);
    Labels(25, 1, 0, {LabelNear(DevicePt(7), -30, 0, "P"), LabelNear(DevicePt(2), -25, 12, "P"), LabelNear(XOfYOf(DevicePt(19), DevicePt(28)), 8, 2, "P"),
                      LabelNear(XOfYOf(DevicePt(21), DevicePt(28)), 8, 2, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(7), -12, 2, "0"), LabelNear(DevicePt(2), -8, 26, "1"), LabelNear(XOfYOf(DevicePt(21), DevicePt(28)), 25, 4, "0"),
                      LabelNear(XOfYOf(DevicePt(19), DevicePt(28)), 25, 16, "1")});
    Labels(21, 0, 3, {LabelNear(DevicePt(9), -20, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(19), 10, -20, "k"), LabelNear(DevicePt(21), 10, -20, "k"),
                      LabelNear(XOfYOf(DevicePt(21), DevicePt(34)), 10, 3, "h")});
    Line(ThinPen(10), DevicePt(35), DevicePt(37));
    Line(DevicePt(33), p);
    Line(DevicePt(8), DevicePt(9));
    Select(ThinPen(4));
    PathTo(DevicePt(11));
    Dots(ThinPen(4), NoBrush, {DevicePt(8), DevicePt(11)});
    Labels(21, 0, 3, {LabelNear(DevicePt(8), -22, -10, "S"), LabelNear(DevicePt(29), -22, -10, "S"), LabelNear(DevicePt(11), 0, -25, "P"), LabelNear(DevicePt(31), -7, -28, "P"),
                      LabelNear(DevicePt(33), -18, -28, "P"), LabelNear(p, -5, -25, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(8), -13, 0, "1"), LabelNear(DevicePt(29), -12, 0, "1"), LabelNear(DevicePt(31), 2, -18, "1"), LabelNear(DevicePt(33), -9, -18, "1")});
    Line(ThickPen(4), DevicePt(12), DevicePt(13));
    Labels(21, 0, 3, {LabelNear(DevicePt(13), 8, -6, "h")});
    PrincipalFoot(12);
    MarkPointA();
    RaysOfA();
    SecondaryOfA();
    Labels(21, 0, 3, {LabelNear(DevicePt(30), 12, -25, "A'"), LabelNear(DevicePt(32), -10, -27, "A"), LabelNear(XOfYOf(DevicePt(35), DevicePt(33)), 8, -24, "A'"),
                      LabelNear(DevicePt(36), 10, -10, "A'"), LabelNear(XOfYOf(DevicePt(36), DevicePt(37)), 10, -10, "A'")});
    Labels(14, 0, 0, {LabelNear(DevicePt(32), 1, -17, "1"), LabelNear(DevicePt(36), 22, 0, "1")});
    Line(ThinPen(10), DevicePt(15), DevicePt(18));
    Line(DevicePt(18), DevicePt(16));
    Line(ThinPen(4), DevicePt(8), DevicePt(17));
    Dots(ThinPen(4), NoBrush, {DevicePt(16)});
    LabelBar(XOfYOf(DevicePt(35), DevicePt(33)), 8, 19, -23);
    LabelBar(DevicePt(30), 14, 25, -25);
    BarredA();
    Labels(20, 0, 3, {LabelNear(DevicePt(19), 20, 110, "план"), LabelNear(DevicePt(21), 20, 0, "перспектива")});
    Labels(16, 0, 0, {LabelNear(XOfYOf(DevicePt(19), DevicePt(28)), 5, -20, "предметная плоскость"),
                      LabelNear(XOfYOf(DevicePt(21), DevicePt(28)), 5, -20, "картинная  плоскость")});
    Text15_1Page8();
}

void Step11() {
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(38), DevicePt(43)});
    Select(ThickPen(0));
    Tick(DevicePt(39), -3, -5, 3, 5);
    Tick(DevicePt(40), -5, -3, 5, 3);
    Tick(DevicePt(41), -3, -5, 3, 5);
    Tick(DevicePt(42), -3, -5, 3, 5);
    Tick(DevicePt(44), 3, -5, -3, 5);
    Labels(19, 0, 3, {LabelNear(DevicePt(38), -5, -25, "D"), LabelNear(DevicePt(43), 5, -20, "D")});
    Text15_1Page9();
}

void Step12() {
    // The plan, the perspective view and the pages of steps 10 and 11; the
    // last rectangle ends above the sketch's П1 and its "h".
    WhiteRectPx(DevX(390), 0, ScreenWidth, ScreenHeight);
    WhiteRectPx(DevX(0), DevY(370), DevX(499), ScreenHeight);
    WhiteRect(250, 0, 499, 122);
    Line(ThickPen(0), XOfYOf(ShiftedBy(DevicePt(31), -50, 0), DevicePt(31)), XOfYOf(ShiftedBy(DevicePt(35), 20, 0), DevicePt(31)));
    Line(XOfYOf(ShiftedBy(DevicePt(31), -50, 0), DevicePt(39)), XOfYOf(ShiftedBy(DevicePt(35), 20, 0), DevicePt(39)));
    const Pt a1 = ShiftedBy(DevicePt(36), -155, 0);
    const Pt a = XOfYOf(a1, DevicePt(37));
    Line(EmeraldPen, a1, a);
    Dots(ThinPen(4), ColorBrush(4), {XOfYOf(ShiftedBy(DevicePt(38), -135, 0), DevicePt(38)), XOfYOf(ShiftedBy(DevicePt(33), -150, 0), DevicePt(38)), a1, a});
    Labels(21, 0, 3, {LabelNear(XOfYOf(DevicePt(33), DevicePt(38)), -153, 3, "P"), LabelNear(DevicePt(38), -138, 3, "D"), LabelNear(XOfYOf(DevicePt(35), DevicePt(38)), 0, 3, "h"),
                      LabelNear(XOfYOf(DevicePt(35), DevicePt(31)), 0, -20, "k"), LabelNear(DevicePt(36), -145, -10, "A'"),
                      LabelNear(XOfYOf(DevicePt(36), DevicePt(37)), -145, -10, "A'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(36), -134, 0, "1")});
    Text15_1Page10();
}

void Step5() { RaysOfA(); }

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4,  Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};

}  // namespace

void Illustration15_1() { RunStep(Steps); }
