// Illustration 16.14: shadows in building practice, for the standard light
// (45 degrees in both views: down to the right in the front view, up to the
// right in the plan).  Six scenes, each in plan (below) and front view
// (above): a rectangular niche, a niche with a gabled top and a
// semicircular niche (this file), a cylindrical niche, and two half-columns
// at a wall, one with a rectangular and one with a half-cylindrical abacus
// (their own files).
#include "chapters/ch16/ch16_14.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection() { TraceClosed({P(0), P(1), P(2), P(3), P(4), P(5), P(6), P(7), P(8)}); }

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7.
// The opening's jambs stand at T2 and T4 and its sill 10 s behind the back.
void WallPlan(double s, double y0, double recessDepth, double recessWidth) {
    Set(0, 30, y0);
    Set(1, tx[0], ty[0] + 50 * s);
    Set(2, tx[1] + 30 * s, ty[1]);
    Set(3, tx[2], ty[2] - recessDepth * s);
    Set(4, tx[3] + recessWidth * s, ty[3]);
    Set(5, tx[4], ty[1]);
    Set(6, tx[5] + 30 * s, ty[5]);
    Set(7, tx[6], ty[0]);
    Set(8, tx[0], ty[0]);
    Set(10, tx[2], ty[0] - 10 * s);
    Set(11, tx[4], ty[10]);
}

// Entry into := a t of entry b and 1 - t of entry a.
void Blend(int into, int a, int b, double t) { Set(into, (1 - t) * tx[a] + t * tx[b], (1 - t) * ty[a] + t * ty[b]); }
// Entry into := the same blend in x, with the y 0.6 of the way from the
// wall's front (T2) to the recess's back (T3): an arrow's tip on a plan ray.
void PlanTip(int into, int a, int b) { Set(into, 0.4 * tx[a] + 0.6 * tx[b], 0.4 * ty[2] + 0.6 * ty[3]); }

// -------------------------------------------- scene 1, rectangular niche
void RectangularNichePoints() {
    const double s = 2.3;
    WallPlan(s, 400, 30, 100);
    Set(12, tx[11], ty[11] - 150 * s);
    Set(13, tx[2], ty[12]);
    Set(14, tx[13] + 30 * s, ty[13] + 30 * s);
    Blend(15, 13, 14, 0.6);
    PlanTip(16, 2, 14);
    ToDevice(0, 99);
}

void RectangleOpening() { ClosedPath(OutlinePen, {P(10), P(11), P(12), P(13)}); }

void Step0() {
    RectangularNichePoints();
    Hatch(TraceWallSection);
    Path(OutlinePen, {P(1), P(2), P(3), P(4), P(5), P(6)});
    RectangleOpening();
    Open({P(2), P(5), P(10), P(13), P(12)});
    SetTextColor(ScreenDC, 0);
    Letters({L(P(2), -25, 4, "A' = B'"), L(P(5), -5, 4, "C '"), L(P(13), -25, -8, "A''"), L(P(10), -25, -8, "B''"),
             L(P(12), 8, -8, "C ''")});
    Text16_14Page1();
}

void Step1() {
    Line(RayPen, P(2), XY(14, 3));
    Line(P(13), P(14));
    Open({P(2), P(13), XY(14, 3), P(14)});
    Letters({L(XY(14, 3), -2, 3, "A*"), L(P(14), 8, 3, "A*")});
    Indices({L(XY(14, 3), 9, 13, "1"), L(P(14), 19, 13, "2")});
}

void Step2() {
    SelectSlot(GreyPen);
    SelectSlot(ShadowBrush);
    Polygon({P(10), P(13), P(12), XY(12, 14), P(14), XY(14, 10)});
    RectangleOpening();
    SelectSlot(RayPen);
    Arrow(D(16), -1, 0);
    Arrow(D(15), 1, 0);
    Line(P(13), P(14));
    Open({P(14), P(10), P(13), P(12)});
}

// ------------------------------------------ scene 2, gabled niche
void GabledNichePoints() {
    const double s = 2.2;
    WallPlan(s, 400, 30, 140);
    Set(12, tx[11], ty[11] - 120 * s);
    Set(13, (tx[2] + tx[4]) / 2, ty[12] - 40 * s);
    Set(14, tx[2], ty[12]);
    Set(15, tx[14] + 30 * s, ty[14] + 30 * s);
    Set(16, tx[13] + 30 * s, ty[13] + 30 * s);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = (ty[12] - ty[13]) / (tx[12] - tx[13]);
    Set(17, tx[12], ty[16] + (tx[12] - tx[16]) * k);
    Blend(18, 14, 15, 0.6);
    PlanTip(19, 2, 15);
    PlanTip(20, 13, 16);
    Blend(21, 13, 16, 0.6);
    ToDevice(0, 99);
}

void GabledOpening() { ClosedPath(OutlinePen, {P(10), P(11), P(12), P(13), P(14)}); }
void GabledMarks() { Open({P(10), XY(10, 14), P(13), P(12)}); }

void Step3() {
    GabledNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {P(1), P(2), P(3), P(4), P(5), P(6)});
    GabledOpening();
    Open({XY(10, 2), XY(12, 2), XY(13, 2), P(10), XY(10, 14), P(13), P(12)});
    Letters({L(P(2), -25, 4, "A' = B'"), L(XY(5, 2), -5, 4, "D '"), L(XY(13, 2), -5, 4, "C '"),
             L(P(14), -25, -8, "B''"), L(P(10), -25, -8, "A''"), L(P(13), 8, -16, "C ''"), L(P(12), 8, -8, "D ''")});
    Text16_14Page2();
}

void Step4() {
    Line(RayPen, P(2), XY(15, 3));
    Line(XY(13, 2), XY(16, 3));
    Line(P(14), P(15));
    Line(P(13), P(16));
    Open({XY(10, 2), XY(12, 2), XY(13, 2), P(10), XY(10, 14), P(13), P(12), XY(15, 3), XY(16, 3), P(15), P(16)});
    Letters({L(XY(15, 3), -2, 4, "A*"), L(P(15), 8, 3, "A*"), L(XY(16, 3), 2, 3, "C*"), L(P(16), -8, 8, "C*")});
    Indices({L(XY(15, 3), 9, 13, "1"), L(P(15), 19, 13, "2"), L(XY(16, 3), 13, 13, "1"), L(P(16), 3, 18, "2")});
}

void Step5() {
    Path(BluePen, {XY(15, 10), P(15), P(16), P(17)});
    Open({P(10), XY(10, 14), P(13), P(12), P(15), P(16)});
}

void Step6() {
    SelectSlot(GreyPen);
    SelectSlot(ShadowBrush);
    Polygon({P(10), P(14), P(13), P(12), XY(12, 17), P(16), P(15), XY(15, 10)});
    GabledOpening();
    Line(RayPen, P(14), P(15));
    Line(P(13), P(16));
    Arrow(D(18), 1, 0);
    Arrow(D(19), -1, 0);
    Arrow(D(20), -1, 0);
    Arrow(D(21), 1, 0);
    GabledMarks();
    Marks({P(15), P(16)});
}

// -------------------------------------------- scene 3, semicircular niche
void SemicircularNichePoints() {
    const double s = 2.2;
    Length1 = 45.1 * s;        // the arch's radius R
    Length3 = 45.1 * s - 0.9;  // the radius of its shadow
    WallPlan(s, 405, 25, 90);
    Set(12, tx[11], ty[11] - 120 * s);
    Set(13, tx[2], ty[12]);
    Set(14, (tx[13] + tx[12]) / 2 + 0.31, ty[13]);
    Set(15, tx[13] + 25 * s - 2, ty[13] + 25 * s - 2);
    Set(16, tx[14] + 25 * s - 2, ty[14] + 25 * s - 2);
    IntersectCircles(tx[14], ty[14], Length1, tx[16], ty[16], Length1);
    Set(17, IsectBX, IsectBY);
    PlanTip(18, 2, 15);
    Blend(19, 13, 15, 0.6);
    PlanTip(20, 14, 16);
    Blend(21, 14, 16, 0.6);
    ToDevice(0, 99);
}

void ArchedOpening() {
    Path(OutlinePen, {P(13), P(10), P(11), P(12)});
    UpperHalf(P(14), Sx(Length1), Sy(Length1));
}
void ArchShadow() { ArcFromTo(P(16), Sx(Length3), Sy(Length3), P(17), P(15)); }

void Step7() {
    SemicircularNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {P(1), P(2), P(3), P(4), P(5), P(6)});
    ArchedOpening();
    Open({P(2), P(13), P(14), XY(14, 2)});
    Letters({L(P(2), -5, 4, "A'"), L(XY(14, 2), -5, 4, "B'"), L(P(13), -25, -8, "A''"), L(P(14), -17, 4, "B''")});
    Text16_14Page3();
}

void Step8() {
    Line(RayPen, P(2), XY(15, 3));
    Line(XY(14, 2), XY(16, 3));
    Line(P(13), P(15));
    Line(P(14), P(16));
    Open({P(2), P(13), P(14), XY(14, 2), P(15), P(16), XY(15, 3), XY(16, 3)});
    Letters({L(P(15), 8, -8, "A*"), L(P(16), 5, 3, "(B*)"), L(XY(15, 3), -2, 4, "A*"), L(XY(16, 3), -2, 4, "(B*)")});
    Indices({L(P(15), 19, 2, "2"), L(P(16), 20, 13, "2"), L(XY(15, 3), 8, 14, "1"), L(XY(16, 3), 13, 14, "1")});
}

void Step9() {
    Line(XY(15, 10), P(15));
    ArchShadow();
    Marks({P(15)});
}

void Step10() {
    SelectSlot(LightPen);
    SelectSlot(ShadowBrush);
    Polygon({P(10), XY(10, 13), XY(15, 13), XY(15, 10)});
    ChordFromTo(P(14), Sx(Length1), Sy(Length1), P(17), P(15));
    SelectSlot(WhitePen);
    SelectSlot(WhiteBrush);
    PieFromTo(P(16), Sx(Length3), Sy(Length3), P(17), P(15));
    Box(P(15), Off(P(15), 10, 10));
    Line(GreyPen, XY(15, 10), P(15));
    ArchShadow();
    ArchedOpening();
    Line(RayPen, P(13), P(15));
    Line(P(14), P(16));
    Arrow(D(18), -1, 0);
    Arrow(D(19), 1, 0);
    Arrow(D(20), -1, 0);
    Arrow(D(21), 1, 0);
    SelectSlot(BluePen);
    Marks({P(13), P(14), P(15), P(16)});
    Letters({L(P(14), -17, 4, "B''"), L(P(15), 8, -8, "A*")});
    Indices({L(P(15), 19, 2, "2")});
}

using Step = void (*)();
const Step NicheSteps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace


void NicheStep(int step) { NicheSteps[step](); }

}  // namespace practice

void Illustration16_14() {
    if (StepIndex < 0 || StepIndex >= practice::StepCount) return;
    const int step = StepIndex;
    if (step == 0) SetCaption("    16.14   Тени  в  строительной  практике");
    if (step < 11) practice::NicheStep(step);
    else if (step < 19) practice::CylinderNicheStep(step);
    else if (step < 35) practice::ColumnStep(step);
    else practice::AbacusStep(step);
    ++StepIndex;
}
