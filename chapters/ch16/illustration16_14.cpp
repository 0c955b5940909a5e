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

constexpr Brush CastBrush = ColorBrush(8);

// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection() { TraceClosed({Q(0), Q(1), Q(2), Q(3), Q(4), Q(5), Q(6), Q(7), Q(8)}); }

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
    CopyTableToDevice(0, 99);
}

void RectangleOpening() { ClosedPath(OutlinePen, {Q(10), Q(11), Q(12), Q(13)}); }

void Step0() {
    RectangularNichePoints();
    Hatch(TraceWallSection);
    Path(OutlinePen, {Q(1), Q(2), Q(3), Q(4), Q(5), Q(6)});
    RectangleOpening();
    OpenMarks({Q(2), Q(5), Q(10), Q(13), Q(12)});
    SetTextColor(ScreenDC, 0);
    Letters({PtLabel(Q(2), -25, 4, "A' = B'"), PtLabel(Q(5), -5, 4, "C '"), PtLabel(Q(13), -25, -8, "A''"), PtLabel(Q(10), -25, -8, "B''"),
             PtLabel(Q(12), 8, -8, "C ''")});
    Text16_14Page1();
}

void Step1() {
    Line(RayPen, Q(2), Q(14, 3));
    Line(Q(13), Q(14));
    OpenMarks({Q(2), Q(13), Q(14, 3), Q(14)});
    Letters({PtLabel(Q(14, 3), -2, 3, "A*"), PtLabel(Q(14), 8, 3, "A*")});
    Indices({PtLabel(Q(14, 3), 9, 13, "1"), PtLabel(Q(14), 19, 13, "2")});
}

void Step2() {
    Select(ThinPen(7));
    Select(CastBrush);
    PolygonOf({Q(10), Q(13), Q(12), Q(12, 14), Q(14), Q(14, 10)});
    RectangleOpening();
    Select(RayPen);
    Arrow(D(16), -1, 0);
    Arrow(D(15), 1, 0);
    Line(Q(13), Q(14));
    OpenMarks({Q(14), Q(10), Q(13), Q(12)});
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
    CopyTableToDevice(0, 99);
}

void GabledOpening() { ClosedPath(OutlinePen, {Q(10), Q(11), Q(12), Q(13), Q(14)}); }
void GabledMarks() { OpenMarks({Q(10), Q(10, 14), Q(13), Q(12)}); }

void Step3() {
    GabledNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {Q(1), Q(2), Q(3), Q(4), Q(5), Q(6)});
    GabledOpening();
    OpenMarks({Q(10, 2), Q(12, 2), Q(13, 2), Q(10), Q(10, 14), Q(13), Q(12)});
    Letters({PtLabel(Q(2), -25, 4, "A' = B'"), PtLabel(Q(5, 2), -5, 4, "D '"), PtLabel(Q(13, 2), -5, 4, "C '"),
             PtLabel(Q(14), -25, -8, "B''"), PtLabel(Q(10), -25, -8, "A''"), PtLabel(Q(13), 8, -16, "C ''"), PtLabel(Q(12), 8, -8, "D ''")});
    Text16_14Page2();
}

void Step4() {
    Line(RayPen, Q(2), Q(15, 3));
    Line(Q(13, 2), Q(16, 3));
    Line(Q(14), Q(15));
    Line(Q(13), Q(16));
    OpenMarks({Q(10, 2), Q(12, 2), Q(13, 2), Q(10), Q(10, 14), Q(13), Q(12), Q(15, 3), Q(16, 3), Q(15), Q(16)});
    Letters({PtLabel(Q(15, 3), -2, 4, "A*"), PtLabel(Q(15), 8, 3, "A*"), PtLabel(Q(16, 3), 2, 3, "C*"), PtLabel(Q(16), -8, 8, "C*")});
    Indices({PtLabel(Q(15, 3), 9, 13, "1"), PtLabel(Q(15), 19, 13, "2"), PtLabel(Q(16, 3), 13, 13, "1"), PtLabel(Q(16), 3, 18, "2")});
}

void Step5() {
    Path(BuildPen, {Q(15, 10), Q(15), Q(16), Q(17)});
    OpenMarks({Q(10), Q(10, 14), Q(13), Q(12), Q(15), Q(16)});
}

void Step6() {
    Select(ThinPen(7));
    Select(CastBrush);
    PolygonOf({Q(10), Q(14), Q(13), Q(12), Q(12, 17), Q(16), Q(15), Q(15, 10)});
    GabledOpening();
    Line(RayPen, Q(14), Q(15));
    Line(Q(13), Q(16));
    Arrow(D(18), 1, 0);
    Arrow(D(19), -1, 0);
    Arrow(D(20), -1, 0);
    Arrow(D(21), 1, 0);
    GabledMarks();
    Dots({Q(15), Q(16)});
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
    CopyTableToDevice(0, 99);
}

void ArchedOpening() {
    Path(OutlinePen, {Q(13), Q(10), Q(11), Q(12)});
    UpperHalf(Q(14), Sx(Length1), Sy(Length1));
}
void ArchShadow() { ArcFromTo(Q(16), Sx(Length3), Sy(Length3), Q(17), Q(15)); }

void Step7() {
    SemicircularNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {Q(1), Q(2), Q(3), Q(4), Q(5), Q(6)});
    ArchedOpening();
    OpenMarks({Q(2), Q(13), Q(14), Q(14, 2)});
    Letters({PtLabel(Q(2), -5, 4, "A'"), PtLabel(Q(14, 2), -5, 4, "B'"), PtLabel(Q(13), -25, -8, "A''"), PtLabel(Q(14), -17, 4, "B''")});
    Text16_14Page3();
}

void Step8() {
    Line(RayPen, Q(2), Q(15, 3));
    Line(Q(14, 2), Q(16, 3));
    Line(Q(13), Q(15));
    Line(Q(14), Q(16));
    OpenMarks({Q(2), Q(13), Q(14), Q(14, 2), Q(15), Q(16), Q(15, 3), Q(16, 3)});
    Letters({PtLabel(Q(15), 8, -8, "A*"), PtLabel(Q(16), 5, 3, "(B*)"), PtLabel(Q(15, 3), -2, 4, "A*"), PtLabel(Q(16, 3), -2, 4, "(B*)")});
    Indices({PtLabel(Q(15), 19, 2, "2"), PtLabel(Q(16), 20, 13, "2"), PtLabel(Q(15, 3), 8, 14, "1"), PtLabel(Q(16, 3), 13, 14, "1")});
}

void Step9() {
    Line(Q(15, 10), Q(15));
    ArchShadow();
    Dots({Q(15)});
}

void Step10() {
    Select(ThinPen(8));
    Select(CastBrush);
    PolygonOf({Q(10), Q(10, 13), Q(15, 13), Q(15, 10)});
    ChordOf(Q(14), Sx(Length1), Sy(Length1), Q(17), Q(15));
    Select(ErasePen);
    Select(ColorBrush(14));
    PieOf(Q(16), Sx(Length3), Sy(Length3), Q(17), Q(15));
    Box(Q(15), ShiftedBy(Q(15), 10, 10));
    Line(ThinPen(7), Q(15, 10), Q(15));
    ArchShadow();
    ArchedOpening();
    Line(RayPen, Q(13), Q(15));
    Line(Q(14), Q(16));
    Arrow(D(18), -1, 0);
    Arrow(D(19), 1, 0);
    Arrow(D(20), -1, 0);
    Arrow(D(21), 1, 0);
    Select(BuildPen);
    Dots({Q(13), Q(14), Q(15), Q(16)});
    Letters({PtLabel(Q(14), -17, 4, "B''"), PtLabel(Q(15), 8, -8, "A*")});
    Indices({PtLabel(Q(15), 19, 2, "2")});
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
