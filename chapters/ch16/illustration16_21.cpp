// Illustration 16.21: whether a plane figure turns its lit or its unlit
// side to the viewer, in linear perspective with the sun behind the viewer.
// The triangle ABC above the ground is given with its secondary projection
// A1B1C1; steps 1-4 build its cast shadow A*B*C*, steps 5-6 the competing
// points 1 (on the ray through B) and 2 (on the side AC) and their secondary
// projections: 1 lies farther from the horizon, nearer to the viewer, so
// the lit side faces the viewer.  The scene is computed at step 0 in design
// units and drawn from its device copy.
#include "chapters/ch16/ch16_21.h"

namespace {

// The steps end at 56: the presses after step 6 draw nothing.
constexpr int StepCount = 56;

const Drawing d(DesignUnits);

// Entries of the point table.
// clang-format off
enum : int { H = 0, L = 1, A = 2, B = 3, C = 4, A1 = 5, B1 = 6, C1 = 7, As = 8, Bs = 9, Cs = 10, P12 = 11,
             P1_1 = 12, P2_1 = 13, L1 = 14 };
// clang-format on

constexpr Brush ShadowBrush = MidGreyBrush;

void ComputeTriangle() {
    const double s = 1.25;
    tx[H] = 30;
    ty[H] = 335;
    d.Set(L, 665, ty[H] + 200);
    d.Set(L1, tx[L], ty[H]);
    d.Set(A, tx[H] + 200 * s - 25, ty[H] - 150 * s);
    d.Set(B, tx[A] + 70 * s - 25, ty[H] - 40 * s);
    d.Set(C, tx[B] + 150 * s - 25, ty[A] + 40 * s);
    d.Set(A1, tx[A], ty[H] + 80 * s);
    d.Set(B1, tx[B], ty[A1]);
    d.Set(C1, tx[C], ty[H] + 140 * s);
    PointShadow(As, L, A, L1, A1);
    PointShadow(Bs, L, B, L1, B1);
    PointShadow(Cs, L, C, L1, C1);
    // The competing points: the ray L-B crossed with the line AC.
    const double rayBSlope = d.Slope(L, B);
    const double sideACSlope = d.Slope(A, C);
    d.Meet(P12, L, rayBSlope, A, sideACSlope);
    // Their secondary projections on the vertical through them.
    double secondarySlope = d.Slope(L1, B1);
    d.Set(P1_1, tx[P12], ty[H] + secondarySlope * (tx[P12] - tx[L1]));
    secondarySlope = d.Slope(A1, C1);
    d.Set(P2_1, tx[P12], ty[A1] + secondarySlope * (tx[P12] - tx[A1]));
    CopyTableToDevice(0, 99);
}


void Given() {
    SetCaption("    16.21   Освещённость  плоской  фигуры");
    ComputeTriangle();
    SelectTextColour(BlackText);
    Select(ThinPen(Black));
    DrawLine(0, DevicePt(H).y, ScreenWidth, DevicePt(H).y);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L1), DevicePt(L)}, 3);
    PolygonOf(OutlinePen, ColorBrush(White), {DevicePt(A), DevicePt(B), DevicePt(C)});
    PolygonOf(OutlinePen, ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(C1)});
    for (int i : {A, B, C, L1}) LinkTick(i, 1);
    for (int i : {A1, B1, C1, L}) LinkTick(i, -1);
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(A1), DevicePt(B1), DevicePt(C1)},
         3);
    LabelFont(18, Times, Italic);
    Label(0, DevicePt(H).y, 20, -17, "h");
    ReleaseFont();
    Labels(18, Italic,
           {LabelNear(DevicePt(L), 8, -7, "L"), LabelNear(DevicePt(L1), -5, -22, "L"),
            LabelNear(DevicePt(A), -15, 3, "A"), LabelNear(DevicePt(B), -15, 3, "B"),
            LabelNear(DevicePt(C), 8, -8, "C"), LabelNear(DevicePt(A1), -20, -24, "A"),
            LabelNear(DevicePt(B1), -20, -25, "B"), LabelNear(DevicePt(C1), -5, 5, "C")});
    Labels(13, Regular,
           {LabelNear(DevicePt(L1), 5, -13, "1"), LabelNear(DevicePt(A1), -10, -15, "1"),
            LabelNear(DevicePt(B1), -10, -16, "1"), LabelNear(DevicePt(C1), 5, 14, "1")});
    Text16_21Page1();
}

// One ray of the sun through a vertex and its secondary projection, with
// the marks of the vertex, its projection and its shadow.
void Ray(int vertex, int projection, int shadow, TableLabel label) {
    SceneLines(ThinPen(Red), {{L, vertex}, {L1, projection}});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(vertex), DevicePt(projection), DevicePt(shadow)}, 3);
    Labels(18, Italic, {LabelNear(DevicePt(label.point), label.dx, label.dy, label.text)});
}

void ShadowOfC() { Ray(C, C1, Cs, {Cs, 12, -5, "C*"}); }
void ShadowOfB() { Ray(B, B1, Bs, {Bs, -11, 5, "B*"}); }
void ShadowOfA() { Ray(A, A1, As, {As, -2, -22, "A*"}); }

void CastShadow() {
    PolygonOf(ThinPen(Black), ShadowBrush, {DevicePt(As), DevicePt(Bs), DevicePt(Cs)});
    SceneLines(ThinPen(Red), {{L, A}, {L1, B1}});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    const Pt wipe = ShiftedBy(DevicePt(B1), -20, -22);
    DrawCircle(wipe.x, wipe.y, Sy(20));
    // The disc also took a stretch of the projection L1-A1 of the ray and
    // the edge of B1's tick: drawn again.
    SceneLines(ThinPen(Red), {{L1, A1}});
    LinkTick(B1, -1);
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(As), DevicePt(Bs), DevicePt(Cs), DevicePt(A), DevicePt(B1)}, 3);
    // The wiped label of B1 again, in the letters' own font.
    Labels(18, Italic, {LabelNear(DevicePt(B1), -20, -25, "B")});
    Labels(13, Regular, {LabelNear(DevicePt(B1), -10, -16, "1")});
    Text16_21Page2();
}

void CompetingPoints() {
    SceneLines(ThinPen(Red), {{Bs, P12}});
    SceneLines(ThinPen(DarkBlue), {{A, P12}});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(Bs), DevicePt(A), DevicePt(P12)}, 3);
    Labels(16, Regular, {LabelNear(DevicePt(P12), -15, -20, "1 = 2")});
}

void SecondaryProjectionsOfCompetingPoints() {
    SceneLines(ThinPen(Red), {{B1, P1_1}});
    SceneLines(ThinPen(DarkGreen), {{P12, P1_1}});
    SceneLines(ThinPen(DarkBlue), {{A1, P2_1}});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(P1_1), DevicePt(P2_1), DevicePt(B1), DevicePt(A1)}, 3);
    Labels(16, Regular, {LabelNear(DevicePt(P1_1), -5, 4, "1"), LabelNear(DevicePt(P2_1), -16, -8, "2")});
    Labels(12, Regular, {LabelNear(DevicePt(P1_1), 3, 11, "1"), LabelNear(DevicePt(P2_1), -8, -1, "1")});
}

const StepRoutine Steps[StepCount] = {
    Given, ShadowOfC, ShadowOfB, ShadowOfA, CastShadow, CompetingPoints, SecondaryProjectionsOfCompetingPoints};

}  // namespace

void Illustration16_21() { RunStep(Steps); }
