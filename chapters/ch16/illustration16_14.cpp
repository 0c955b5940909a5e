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

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(8);

// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection() { TraceClosed({DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(8)}); }

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7.
// The opening's jambs stand at T2 and T4 and its sill 10 s behind the back.
void WallPlan(double s, double y0, double recessDepth, double recessWidth) {
    d.Set(0, 30, y0);
    d.Set(1, tx[0], ty[0] + 50 * s);
    d.Set(2, tx[1] + 30 * s, ty[1]);
    d.Set(3, tx[2], ty[2] - recessDepth * s);
    d.Set(4, tx[3] + recessWidth * s, ty[3]);
    d.Set(5, tx[4], ty[1]);
    d.Set(6, tx[5] + 30 * s, ty[5]);
    d.Set(7, tx[6], ty[0]);
    d.Set(8, tx[0], ty[0]);
    d.Set(10, tx[2], ty[0] - 10 * s);
    d.Set(11, tx[4], ty[10]);
}

// Entry into := a t of entry b and 1 - t of entry a.
void MixOf(int into, int a, int b, double t) { d.Set(into, (1 - t) * tx[a] + t * tx[b], (1 - t) * ty[a] + t * ty[b]); }
// Entry into := the same blend in x, with the y 0.6 of the way from the
// wall's front (T2) to the recess's back (T3): an arrow's tip on a plan ray.
void PlanTip(int into, int a, int b) { d.Set(into, 0.4 * tx[a] + 0.6 * tx[b], 0.4 * ty[2] + 0.6 * ty[3]); }

// -------------------------------------------- scene 1, rectangular niche
void RectangularNichePoints() {
    const double s = 2.3;
    WallPlan(s, 400, 30, 100);
    d.Set(12, tx[11], ty[11] - 150 * s);
    d.Set(13, tx[2], ty[12]);
    d.Set(14, tx[13] + 30 * s, ty[13] + 30 * s);
    MixOf(15, 13, 14, 0.6);
    PlanTip(16, 2, 14);
    CopyTableToDevice(0, 99);
}

void RectangleOpening() { ClosedPath(OutlinePen, {DevicePt(10), DevicePt(11), DevicePt(12), DevicePt(13)}); }

void Step0() {
    SetCaption("    16.14   Тени  в  строительной  практике");
    RectangularNichePoints();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6)});
    RectangleOpening();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(5), DevicePt(10), DevicePt(13), DevicePt(12)});
    SelectTextColour(BlackText);
    Labels(18, 3, {LabelNear(DevicePt(2), -25, 4, "A' = B'"), LabelNear(DevicePt(5), -5, 4, "C '"), LabelNear(DevicePt(13), -25, -8, "A''"), LabelNear(DevicePt(10), -25, -8, "B''"),
             LabelNear(DevicePt(12), 8, -8, "C ''")});
    Text16_14Page1();
}

void Step1() {
    Line(RayPen, DevicePt(2), DeviceXY(14, 3));
    Line(DevicePt(13), DevicePt(14));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(13), DeviceXY(14, 3), DevicePt(14)});
    Labels(18, 3, {LabelNear(DeviceXY(14, 3), -2, 3, "A*"), LabelNear(DevicePt(14), 8, 3, "A*")});
    Labels(13, 0, {LabelNear(DeviceXY(14, 3), 9, 13, "1"), LabelNear(DevicePt(14), 19, 13, "2")});
}

void Step2() {
    Select(ThinPen(7));
    Select(CastBrush);
    PolygonOf({DevicePt(10), DevicePt(13), DevicePt(12), DeviceXY(12, 14), DevicePt(14), DeviceXY(14, 10)});
    RectangleOpening();
    Select(RayPen);
    DrawCircleNeedle(tx[16], ty[16], 15, -1, 0);
    DrawCircleNeedle(tx[15], ty[15], 15, 1, 0);
    Line(DevicePt(13), DevicePt(14));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(10), DevicePt(13), DevicePt(12)});
}

// ------------------------------------------ scene 2, gabled niche
void GabledNichePoints() {
    const double s = 2.2;
    WallPlan(s, 400, 30, 140);
    d.Set(12, tx[11], ty[11] - 120 * s);
    d.Set(13, (tx[2] + tx[4]) / 2, ty[12] - 40 * s);
    d.Set(14, tx[2], ty[12]);
    d.Set(15, tx[14] + 30 * s, ty[14] + 30 * s);
    d.Set(16, tx[13] + 30 * s, ty[13] + 30 * s);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = (ty[12] - ty[13]) / (tx[12] - tx[13]);
    d.Set(17, tx[12], ty[16] + (tx[12] - tx[16]) * k);
    MixOf(18, 14, 15, 0.6);
    PlanTip(19, 2, 15);
    PlanTip(20, 13, 16);
    MixOf(21, 13, 16, 0.6);
    CopyTableToDevice(0, 99);
}

void GabledOpening() { ClosedPath(OutlinePen, {DevicePt(10), DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14)}); }
void GabledMarks() { Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DeviceXY(10, 14), DevicePt(13), DevicePt(12)}); }

void Step3() {
    GabledNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6)});
    GabledOpening();
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(10, 2), DeviceXY(12, 2), DeviceXY(13, 2), DevicePt(10), DeviceXY(10, 14), DevicePt(13), DevicePt(12)});
    Labels(18, 3, {LabelNear(DevicePt(2), -25, 4, "A' = B'"), LabelNear(DeviceXY(5, 2), -5, 4, "D '"), LabelNear(DeviceXY(13, 2), -5, 4, "C '"),
             LabelNear(DevicePt(14), -25, -8, "B''"), LabelNear(DevicePt(10), -25, -8, "A''"), LabelNear(DevicePt(13), 8, -16, "C ''"), LabelNear(DevicePt(12), 8, -8, "D ''")});
    Text16_14Page2();
}

void Step4() {
    Line(RayPen, DevicePt(2), DeviceXY(15, 3));
    Line(DeviceXY(13, 2), DeviceXY(16, 3));
    Line(DevicePt(14), DevicePt(15));
    Line(DevicePt(13), DevicePt(16));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(10, 2), DeviceXY(12, 2), DeviceXY(13, 2), DevicePt(10), DeviceXY(10, 14), DevicePt(13), DevicePt(12), DeviceXY(15, 3), DeviceXY(16, 3), DevicePt(15), DevicePt(16)});
    Labels(18, 3, {LabelNear(DeviceXY(15, 3), -2, 4, "A*"), LabelNear(DevicePt(15), 8, 3, "A*"), LabelNear(DeviceXY(16, 3), 2, 3, "C*"), LabelNear(DevicePt(16), -8, 8, "C*")});
    Labels(13, 0, {LabelNear(DeviceXY(15, 3), 9, 13, "1"), LabelNear(DevicePt(15), 19, 13, "2"), LabelNear(DeviceXY(16, 3), 13, 13, "1"), LabelNear(DevicePt(16), 3, 18, "2")});
}

void Step5() {
    Path(BuildPen, {DeviceXY(15, 10), DevicePt(15), DevicePt(16), DevicePt(17)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DeviceXY(10, 14), DevicePt(13), DevicePt(12), DevicePt(15), DevicePt(16)});
}

void Step6() {
    Select(ThinPen(7));
    Select(CastBrush);
    PolygonOf({DevicePt(10), DevicePt(14), DevicePt(13), DevicePt(12), DeviceXY(12, 17), DevicePt(16), DevicePt(15), DeviceXY(15, 10)});
    GabledOpening();
    Line(RayPen, DevicePt(14), DevicePt(15));
    Line(DevicePt(13), DevicePt(16));
    DrawCircleNeedle(tx[18], ty[18], 15, 1, 0);
    DrawCircleNeedle(tx[19], ty[19], 15, -1, 0);
    DrawCircleNeedle(tx[20], ty[20], 15, -1, 0);
    DrawCircleNeedle(tx[21], ty[21], 15, 1, 0);
    GabledMarks();
    Dots({DevicePt(15), DevicePt(16)});
}

// -------------------------------------------- scene 3, semicircular niche
// The radius of the arch's shadow on the niche's back wall.
double ShadowRadius;

void SemicircularNichePoints() {
    const double s = 2.2;
    RadiusR = 45.1 * s;        // the arch's radius R
    ShadowRadius = 45.1 * s - 0.9;  // the radius of its shadow
    WallPlan(s, 405, 25, 90);
    d.Set(12, tx[11], ty[11] - 120 * s);
    d.Set(13, tx[2], ty[12]);
    d.Set(14, (tx[13] + tx[12]) / 2 + 0.31, ty[13]);
    d.Set(15, tx[13] + 25 * s - 2, ty[13] + 25 * s - 2);
    d.Set(16, tx[14] + 25 * s - 2, ty[14] + 25 * s - 2);
    const Crossings hits = IntersectCircles(tx[14], ty[14], RadiusR, tx[16], ty[16], RadiusR);
    d.Set(17, hits.b.x, hits.b.y);
    PlanTip(18, 2, 15);
    MixOf(19, 13, 15, 0.6);
    PlanTip(20, 14, 16);
    MixOf(21, 14, 16, 0.6);
    CopyTableToDevice(0, 99);
}

void ArchedOpening() {
    Path(OutlinePen, {DevicePt(13), DevicePt(10), DevicePt(11), DevicePt(12)});
    DrawEllipseArcBetweenSlopes(DevicePt(14).x, DevicePt(14).y, Sx(RadiusR), Sy(RadiusR), 0, 0, FirstToSecond);   // its upper half
}
void ArchShadow() { DrawArc(CurveBox::AboutDevice(DevicePt(16), Sx(ShadowRadius), Sy(ShadowRadius)), DevicePt(17), DevicePt(15)); }

void Step7() {
    SemicircularNichePoints();
    ClearScreen();
    Hatch(TraceWallSection);
    Path(OutlinePen, {DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6)});
    ArchedOpening();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(13), DevicePt(14), DeviceXY(14, 2)});
    Labels(18, 3, {LabelNear(DevicePt(2), -5, 4, "A'"), LabelNear(DeviceXY(14, 2), -5, 4, "B'"), LabelNear(DevicePt(13), -25, -8, "A''"), LabelNear(DevicePt(14), -17, 4, "B''")});
    Text16_14Page3();
}

void Step8() {
    Line(RayPen, DevicePt(2), DeviceXY(15, 3));
    Line(DeviceXY(14, 2), DeviceXY(16, 3));
    Line(DevicePt(13), DevicePt(15));
    Line(DevicePt(14), DevicePt(16));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(13), DevicePt(14), DeviceXY(14, 2), DevicePt(15), DevicePt(16), DeviceXY(15, 3), DeviceXY(16, 3)});
    Labels(18, 3, {LabelNear(DevicePt(15), 8, -8, "A*"), LabelNear(DevicePt(16), 5, 3, "(B*)"), LabelNear(DeviceXY(15, 3), -2, 4, "A*"), LabelNear(DeviceXY(16, 3), -2, 4, "(B*)")});
    Labels(13, 0, {LabelNear(DevicePt(15), 19, 2, "2"), LabelNear(DevicePt(16), 20, 13, "2"), LabelNear(DeviceXY(15, 3), 8, 14, "1"), LabelNear(DeviceXY(16, 3), 13, 14, "1")});
}

void Step9() {
    Line(DeviceXY(15, 10), DevicePt(15));
    ArchShadow();
    Dots({DevicePt(15)});
}

void Step10() {
    Select(ThinPen(8));
    Select(CastBrush);
    PolygonOf({DevicePt(10), DeviceXY(10, 13), DeviceXY(15, 13), DeviceXY(15, 10)});
    DrawChord(CurveBox::AboutDevice(DevicePt(14), Sx(RadiusR), Sy(RadiusR)), DevicePt(17), DevicePt(15));
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawPie(CurveBox::AboutDevice(DevicePt(16), Sx(ShadowRadius), Sy(ShadowRadius)), DevicePt(17), DevicePt(15));
    const Pt corner = ShiftedBy(DevicePt(15), 10, 10);
    DrawRectangle(Trunc(DevicePt(15).x), Trunc(DevicePt(15).y), Trunc(corner.x), Trunc(corner.y));
    Line(ThinPen(7), DeviceXY(15, 10), DevicePt(15));
    ArchShadow();
    ArchedOpening();
    Line(RayPen, DevicePt(13), DevicePt(15));
    Line(DevicePt(14), DevicePt(16));
    DrawCircleNeedle(tx[18], ty[18], 15, -1, 0);
    DrawCircleNeedle(tx[19], ty[19], 15, 1, 0);
    DrawCircleNeedle(tx[20], ty[20], 15, -1, 0);
    DrawCircleNeedle(tx[21], ty[21], 15, 1, 0);
    Select(BuildPen);
    Dots({DevicePt(13), DevicePt(14), DevicePt(15), DevicePt(16)});
    Labels(18, 3, {LabelNear(DevicePt(14), -17, 4, "B''"), LabelNear(DevicePt(15), 8, -8, "A*")});
    Labels(13, 0, {LabelNear(DevicePt(15), 19, 2, "2")});
}

}  // namespace

// The four scenes one after another: the niches of this file, then the
// cylindrical niche and the two half-columns of their own files.
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18,
    Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30,
    Step31, Step32, Step33, Step34,
    Step35, Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43, Step44, Step45, Step46,
    Step47, Step48, Step49, Step50, Step51, Step52, Step53, Step54, Step55, Step56, Step57, Step58,
    Step59,
};

}  // namespace practice

void Illustration16_14() { RunStep(practice::Steps); }
