// Illustration 15.1: the perspective apparatus.  An oblique sketch of the
// object plane П1 and the picture plane П0 with the base k, the viewpoint S
// over its foot S1, the principal point P, the horizon h and a point A with
// its perspective A', its plan A1 and its secondary projection A'1; then the
// sketch beside the plan and the perspective view, the distance point D, and
// at last the perspective alone.  Points in design units; every step draws
// from the device points kept in QuadPts.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr int StepCount = 13;

// The sketch from the origin O and the unit u: points 0-18.
void BuildSketch(double ox, double oy, double u) {
    OriginX = ox;
    OriginY = oy;
    Slope25 = u;
    BuildApparatus({{OriginX, OriginY}, {110 * u, -50 * u}, {50 * u, 30 * u}, 0.4, 100 * u, {40 * u, 10 * u},
                    80 * u});
    d.Set(14, tx[1] - 3, ty[1] + 40);                                      // A
    d.Set(15, 0.6 * tx[14] + 0.4 * tx[9], 0.6 * ty[14] + 0.4 * ty[9]);   // A'
    OnLineAtX(16, 4, 5, tx[15]);                                        // A' with a bar, on k
    OnLineAtX(17, 8, 16, tx[14]);                                       // A1
    OnLineAtX(18, 9, 17, tx[15]);                                       // A'1
}

// The plan and the perspective view beside the sketch of scene 2: points
// 19-44.
void BuildViews() {
    Length3 = std::hypot(tx[1] - tx[2], ty[1] - ty[2]) + 25;   // w
    Length4 = std::hypot(tx[0] - tx[4], ty[0] - ty[4]);        // e
    d.Set(19, 445, 400);
    d.Set(20, tx[19] + Length3, 400);
    d.Set(21, tx[20] + 20, 400);
    d.Set(22, tx[21] + Length3, 400);
    d.Set(23, tx[22], ty[22] - 100 * Slope25);
    d.Set(24, tx[21], ty[23]);                                    // 21-24: the perspective view
    d.Set(25, tx[19], 400 + Length4);
    d.Set(26, tx[20], ty[25]);
    d.Set(27, tx[20], ty[23]);
    d.Set(28, tx[19], ty[23]);                                    // 25-28: the plan
    d.Set(29, 0.53 * tx[25] + 0.47 * tx[26], ty[25] - 30);        // S1 in the plan
    d.Set(30, 0.58 * tx[29] + 0.42 * tx[26], 400);                // A' with a bar
    d.Set(31, tx[29], 400);                                       // P1
    Slope5 = (ty[30] - ty[29]) / (tx[30] - tx[29]);
    WorkX6 = 400 - 0.78 * (ty[29] - 400);                       // the y of A1
    d.Set(32, tx[29] + (WorkX6 - ty[29]) / Slope5, WorkX6);       // A1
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
    SelectSlot(Thin(4));
    SelectSlot(PlaneBrush);
    DrawQuadPts(0, 4);
    DrawQuadPts(4, 4);
}

void SketchPlaneNames() {
    PlaneName(Q(7), -30, 0, "0", -12, 2);
    PlaneName(Q(2), -25, 12, "1", -8, 26);
}

// Steps 3 to 8 on the sketch of either scene: P1, A, its projections.
void PrincipalFoot(double indexDx) {
    Dots(Thin(4), 0, {Q(10)});
    Line(Q(8), Q(10));
    SelectSlot(Thin(10));
    LineTo(ScreenDC, QuadPts[11].x, QuadPts[11].y);
    Labels(21, 0, 3, {L(10, 5, -25, "P")});
    Labels(14, 0, 0, {L(10, indexDx, -14, "1")});
}

void PointA() {
    Dots(Thin(4), 0, {Q(14)});
    Labels(21, 0, 3, {L(14, 5, -25, "A")});
}

void RaysOfA() {
    Line(Thin(9), Q(9), Q(14));
    Line(Thin(10), Q(14), Q(17));
    Dots(Thin(4), 0, {Q(17), Q(15)});
    Labels(21, 0, 3, {L(17, 7, -22, "A"), L(15, 5, -25, "A'")});
    Labels(14, 0, 0, {L(17, 18, -11, "1")});
}

void SecondaryOfA() {
    Line(Thin(9), Q(17), Q(9));
    Dots(Thin(4), 0, {Q(18)});
    Labels(21, 0, 3, {L(18, 7, -20, "A'")});
    Labels(14, 0, 0, {L(18, 20, -9, "1")});
}

void BarredA() {
    LabelBar(Q(16), 8, 19, -24);
    Labels(21, 0, 3, {L(16, 7, -24, "A'")});
}

void Step0() {
    SetCaption("    15.1  Первичные  понятия");
    BuildSketch(20, 450, 3.2);
    ToDevice15(0, 18);
    SketchPlanes();
    Line(Q(0), Q(1));
    Dots(Thin(4), ColorBrush(4), {Q(9)});
    Line(Thick(4), Q(4), Q(5));
    SetTextColor(ScreenDC, 0);
    SketchPlaneNames();
    Labels(21, 0, 3, {L(9, -20, -10, "S"), L(5, 5, 3, "k")});
    Text15_1Page1();
}

void Step1() {
    Line(Thin(10), Q(8), Q(9));
    SelectSlot(Thin(4));
    LineTo(ScreenDC, QuadPts[11].x, QuadPts[11].y);
    Dots(Thin(4), 0, {Q(8), Q(11)});
    Labels(21, 0, 3, {L(8, -22, -10, "S"), L(11, 0, -25, "P")});
    Labels(14, 0, 0, {L(8, -13, 0, "1")});
    Text15_1Page2();
}

void Step2() {
    Line(Thick(4), Q(12), Q(13));
    Labels(21, 0, 3, {L(13, 8, -6, "h")});
}

void Step3() {
    PrincipalFoot(11);
    Text15_1Page3();
}

void Step4() {
    PointA();
    Text15_1Page4();
}

void Step6() {
    SecondaryOfA();
    Text15_1Page5();
}

void Step7() { Line(Thin(10), Q(15), Q(18)); }

void Step8() {
    Line(Thin(10), Q(18), Q(16));
    Line(Thin(4), Q(8), Q(17));
    Dots(Thin(4), 0, {Q(16)});
    BarredA();
    Text15_1Page6();
}

void Step9() {
    // The pages of steps 6 and 8, below and right of the sketch.
    WhiteRectPx(At(Q(2), 5, 7).x, At(Q(2), 5, 7).y, ScreenWidth, ScreenHeight);
    WhiteRectPx(At(Q(2), -100, 50).x, At(Q(2), -100, 50).y, ScreenWidth, ScreenHeight);
    Text15_1Page7();
}

void Step10() {
    BuildSketch(20, 290, 2.3);
    BuildViews();
    ToDevice15(0, 44);
    ClearScreen();
    SketchPlanes();
    DrawQuadPts(21, 4);
    DrawQuadPts(25, 4);
    Line(Thick(4), Q(19), Q(20));
    Line(Q(21), Q(22));
    Line(Thin(4), Q(0), Q(1));
    Line(Q(29), Q(32));
    Line(Q(29), Q(31));
    const Pt p = XY(Q(33), Q(34));   // P of the perspective view
    Dots(Thin(4), ColorBrush(4), {Q(9), Q(29), Q(30), Q(31), Q(32), Q(33), p, Q(35), Q(36), Q(37)});
    Line(Thick(4), Q(4), Q(5));
    Line(XY(Q(21), Q(34)), XY(Q(22), Q(34)));
    SetTextColor(ScreenDC, 0);
    Labels(25, 1, 0, {L(7, -30, 0, "P"), L(2, -25, 12, "P"), L(XY(Q(19), Q(28)), 8, 2, "P"),
                      L(XY(Q(21), Q(28)), 8, 2, "P")});
    Labels(14, 0, 0, {L(7, -12, 2, "0"), L(2, -8, 26, "1"), L(XY(Q(21), Q(28)), 25, 4, "0"),
                      L(XY(Q(19), Q(28)), 25, 16, "1")});
    Labels(21, 0, 3, {L(9, -20, -10, "S"), L(5, 5, 3, "k"), L(19, 10, -20, "k"), L(21, 10, -20, "k"),
                      L(XY(Q(21), Q(34)), 10, 3, "h")});
    Line(Thin(10), Q(35), Q(37));
    Line(Q(33), p);
    Line(Q(8), Q(9));
    SelectSlot(Thin(4));
    LineTo(ScreenDC, QuadPts[11].x, QuadPts[11].y);
    Dots(Thin(4), 0, {Q(8), Q(11)});
    Labels(21, 0, 3, {L(8, -22, -10, "S"), L(29, -22, -10, "S"), L(11, 0, -25, "P"), L(31, -7, -28, "P"),
                      L(33, -18, -28, "P"), L(p, -5, -25, "P")});
    Labels(14, 0, 0, {L(8, -13, 0, "1"), L(29, -12, 0, "1"), L(31, 2, -18, "1"), L(33, -9, -18, "1")});
    Line(Thick(4), Q(12), Q(13));
    Labels(21, 0, 3, {L(13, 8, -6, "h")});
    PrincipalFoot(12);
    PointA();
    RaysOfA();
    SecondaryOfA();
    Labels(21, 0, 3, {L(30, 12, -25, "A'"), L(32, -10, -27, "A"), L(XY(Q(35), Q(33)), 8, -24, "A'"),
                      L(36, 10, -10, "A'"), L(XY(Q(36), Q(37)), 10, -10, "A'")});
    Labels(14, 0, 0, {L(32, 1, -17, "1"), L(36, 22, 0, "1")});
    Line(Thin(10), Q(15), Q(18));
    Line(Q(18), Q(16));
    Line(Thin(4), Q(8), Q(17));
    Dots(Thin(4), 0, {Q(16)});
    LabelBar(XY(Q(35), Q(33)), 8, 19, -23);
    LabelBar(Q(30), 14, 25, -25);
    BarredA();
    Labels(20, 0, 3, {L(19, 20, 110, "план"), L(21, 20, 0, "перспектива")});
    Labels(16, 0, 0, {L(XY(Q(19), Q(28)), 5, -20, "предметная плоскость"),
                      L(XY(Q(21), Q(28)), 5, -20, "картинная  плоскость")});
    Text15_1Page8();
}

void Step11() {
    Dots(Thin(4), ColorBrush(4), {Q(38), Q(43)});
    SelectSlot(Thick(0));
    Tick(Q(39), -3, -5, 3, 5);
    Tick(Q(40), -5, -3, 5, 3);
    Tick(Q(41), -3, -5, 3, 5);
    Tick(Q(42), -3, -5, 3, 5);
    Tick(Q(44), 3, -5, -3, 5);
    Labels(19, 0, 3, {L(38, -5, -25, "D"), L(43, 5, -20, "D")});
    Text15_1Page9();
}

void Step12() {
    // The plan, the perspective view and the pages of steps 10 and 11; the
    // last rectangle ends above the sketch's П1 and its "h".
    WhiteRectPx(DevX(390), 0, ScreenWidth, ScreenHeight);
    WhiteRectPx(DevX(0), DevY(370), DevX(499), ScreenHeight);
    WhiteRect(250, 0, 499, 122);
    Line(Thick(0), XY(At(Q(31), -50, 0), Q(31)), XY(At(Q(35), 20, 0), Q(31)));
    Line(XY(At(Q(31), -50, 0), Q(39)), XY(At(Q(35), 20, 0), Q(39)));
    const Pt a1 = At(Q(36), -155, 0);
    const Pt a = XY(a1, Q(37));
    Line(LinkGreen, a1, a);
    Dots(Thin(4), ColorBrush(4), {XY(At(Q(38), -135, 0), Q(38)), XY(At(Q(33), -150, 0), Q(38)), a1, a});
    Labels(21, 0, 3, {L(XY(Q(33), Q(38)), -153, 3, "P"), L(Q(38), -138, 3, "D"), L(XY(Q(35), Q(38)), 0, 3, "h"),
                      L(XY(Q(35), Q(31)), 0, -20, "k"), L(Q(36), -145, -10, "A'"),
                      L(XY(Q(36), Q(37)), -145, -10, "A'")});
    Labels(13, 0, 0, {L(Q(36), -134, 0, "1")});
    Text15_1Page10();
}

void Step5() { RaysOfA(); }

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4,  Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_1() { RunStep(Steps); }
