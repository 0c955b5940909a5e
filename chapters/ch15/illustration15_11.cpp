// Illustration 15.11: the perspective of a point brought onto the picture
// plane.  A horizontal line through the secondary projection meets the base
// line; there the true height is laid off on the picture plane and carried
// back to the line's vanishing point; the vertical through the secondary
// projection cuts off the perspective.  The first construction (steps 0-4)
// in a bare perspective frame, the second (steps 5-16) a problem on a
// two-view drawing.  Points in design units in tx, ty; each construction
// draws from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

namespace {

const Drawing d(DesignUnits);

#define ItalicLabel 19, Times, Italic
#define Greek 20, Symbol, Regular
#define Sub 13, Times, Regular

// The first construction, in a bare perspective frame: the lines through A'1
// and B'1 vanishing in L meet k in 1 and 2, where the true heights (3 and 4)
// stand; the lines from them back to L cut off A' and B' above A'1 and B'1.
namespace BareFrame {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage1 = 4, BImage1, L, LOfB,   // A'1, B'1, L (again for B's line)
    Point1, Point2, Point3, Point4, AImage, BImage   // 1 and 2 on k, the heights 3 and 4, A', B'
};
// clang-format on
}  // namespace BareFrame

// The second construction, on a two-view drawing: the front view above the
// axis, the plan with k below it, A and B with the lines a and b through
// them; the picture on the right; the trace of the horizon plane and the
// points 1, 2 where a and b cross it, carried through the plan to the
// picture, give the vanishing point L' of the lines and L in the plan.
namespace TwoViewProblem {
// clang-format off
enum : int {
    AxisLeft = 0, AxisRight, PlanBaseLeft, PlanBaseRight, A1, A1LineEnd, B1, B1LineEnd, A2, A2LineMid, B2, B2LineMid, A2LineEnd, B2LineEnd,   // the axis, k of the plan, A1, a1's end, B1, b1's end, A2, a2 (its point above a1's end, its end), B2, b2
    PlanP1, S1, PictureBaseLeft, PictureBaseRight, PictureP1, PictureHorizonLeft, PictureHorizonRight, BImage1, AImage1, BImage, AImage,   // P1 and S1 of the plan, the picture's k, P1, h, B'1, A'1, B', A'
    HorizonPlaneLevel, Mark2Front, Mark1Front, Mark2Plan, Mark1Plan, Mark2OnBase, Mark1OnBase, PictureMark2, PictureMark1, Mark2Image, Mark1Image,   // the level of the horizon plane's trace, 2 and 1 on it (front), in the plan, on k, in the picture, on h
    LImage, LImage1, L   // L', L'1, L of the plan
};
// clang-format on
}  // namespace TwoViewProblem

// ------------------------------------------------ the first construction
void ComputeFrame() {
    using namespace BareFrame;
    d.Set(BaseLeft, 20, 450);
    d.Set(BaseRight, 480, ty[BaseLeft]);
    d.Set(HorizonLeft, tx[BaseLeft], ty[BaseLeft] - 300);
    d.Set(HorizonRight, tx[BaseRight], ty[HorizonLeft]);
    d.Set(AImage1, tx[BaseLeft] + 170, ty[BaseLeft] - 130);
    d.Set(BImage1, tx[BaseRight] - 100, ty[BaseLeft] - 90);
    d.Set(L, tx[BaseLeft] + 270, ty[HorizonLeft]);
    d.Set(LOfB, tx[L], ty[L]);
    d.Meet(Point1, L, d.Slope(AImage1, L), BaseLeft, 0);
    d.Meet(Point2, LOfB, d.Slope(BImage1, LOfB), BaseLeft, 0);
    d.Set(Point3, tx[Point1], ty[Point1] - 150);
    d.Set(Point4, tx[Point2], ty[Point2] + 70);
    d.Set(AImage, tx[AImage1], ty[Point3] + d.Slope(Point3, L) * (tx[AImage1] - tx[Point3]));
    d.Set(BImage, tx[BImage1], ty[Point4] + d.Slope(Point4, LOfB) * (tx[BImage1] - tx[Point4]));
    CopyTableToDevice(0, 49);
}

void GivenFrame() {
    using namespace BareFrame;
    SetCaption("    15.11    Перспектива  точки.  Вынесение  на  картинную  плоскость.");
    ComputeFrame();
    Line(ThickPen(Black), DevicePt(BaseLeft), DevicePt(BaseRight));
    Line(DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(AImage1), DevicePt(BImage1)});
    // The labels are black whatever colour the chapter grid left selected.
    SelectTextColour(BlackText);
    Labels(ItalicLabel, {LabelNear(DevicePt(BaseLeft), 8, 3, "k"), LabelNear(DevicePt(HorizonLeft), 8, 3, "h"),
                         LabelNear(DevicePt(AImage1), 8, -12, "A'"), LabelNear(DevicePt(BImage1), 8, -12, "B'")});
    Labels(Sub, {LabelNear(DevicePt(AImage1), 18, -2, "1"), LabelNear(DevicePt(BImage1), 18, -2, "1")});
    Text15_11Page1();
}

void LinesToVanishingPoints() {
    using namespace BareFrame;
    Line(ThickPen(DarkBlue), DevicePt(Point1), DevicePt(L));
    Line(DevicePt(Point2), DevicePt(LOfB));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(LOfB), DevicePt(Point1), DevicePt(Point2)});
    Labels(ItalicLabel, {LabelNear(DevicePt(L), -3, -22, "L")});
    Labels(15, Times, Regular, {LabelNear(DevicePt(Point1), -2, 5, "1"), LabelNear(DevicePt(Point2), 4, 5, "2")});
    Text15_11Page2();
}

void TrueHeightsOnPicture() {
    using namespace BareFrame;
    Line(ThickPen(Red), DevicePt(Point1), DevicePt(Point3));
    Line(DevicePt(Point2), DevicePt(Point4));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point1), DevicePt(Point2), DevicePt(Point3), DevicePt(Point4)});
    Labels(Greek, {LabelNear(DevicePt(Point1), -22, -90, "D"), LabelNear(DevicePt(Point2), 7, 30, "D")});
    Labels(Sub, {LabelNear(DevicePt(Point1), -11, -80, "1"), LabelNear(DevicePt(Point2), 19, 40, "2")});
    Labels(15, Times, Regular, {LabelNear(DevicePt(Point3), -2, -21, "3"), LabelNear(DevicePt(Point4), -2, 5, "4")});
}

void HeightsBackToL() {
    using namespace BareFrame;
    Line(ThickPen(DarkBlue), DevicePt(Point3), DevicePt(L));
    Line(DevicePt(Point4), DevicePt(LOfB));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(Point3), DevicePt(Point4)});
}

void PerspectivesAAndB() {
    using namespace BareFrame;
    Line(LinkPen, DevicePt(AImage1), DevicePt(AImage));
    Line(DevicePt(BImage1), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(AImage), DevicePt(BImage)});
    Labels(ItalicLabel, {LabelNear(DevicePt(AImage), -5, -25, "A'"), LabelNear(DevicePt(BImage), -18, 2, "B'")});
}

// ----------------------------------------------- the second construction
void ComputeProblem() {
    using namespace TwoViewProblem;
    d.Set(AxisLeft, 20, 250);
    d.Set(AxisRight, 300, ty[AxisLeft]);
    d.Set(PlanBaseLeft, tx[AxisLeft], 440);
    d.Set(PlanBaseRight, tx[AxisRight], ty[PlanBaseLeft]);
    d.Set(A1, tx[AxisLeft] + 30, ty[PlanBaseLeft]);
    d.Set(A1LineEnd, tx[A1] + 80, ty[AxisLeft] + 40);
    const double m1 = d.Slope(A1, A1LineEnd);
    d.Set(B1, tx[A1] + 65, ty[PlanBaseLeft]);
    d.Set(B1LineEnd, tx[B1] + 80, ty[B1] + m1 * 80);
    d.Set(A2, tx[A1], ty[AxisLeft] - 30);
    d.Set(A2LineMid, tx[A1LineEnd], ty[AxisLeft] - 160);
    const double m2 = d.Slope(A2, A2LineMid);
    d.Set(B2, tx[B1], ty[AxisLeft] - 40);
    d.Set(B2LineMid, tx[B1LineEnd], ty[B2] + m2 * (tx[B1LineEnd] - tx[B2]));
    d.Set(A2LineEnd, 1.4 * tx[A2LineMid] - 0.4 * tx[A2], 1.4 * ty[A2LineMid] - 0.4 * ty[A2]);
    d.Set(B2LineEnd, 1.4 * tx[B2LineMid] - 0.4 * tx[B2], 1.4 * ty[B2LineMid] - 0.4 * ty[B2]);
    d.Set(PlanP1, tx[PlanBaseLeft] + 140, ty[PlanBaseLeft]);
    d.Set(S1, tx[PlanP1], ty[PlanP1] + 70);
    d.Set(PictureBaseLeft, tx[AxisRight] + 150, ty[PlanBaseLeft] + 85);
    d.Set(PictureBaseRight, tx[PictureBaseLeft] + 300, ty[PictureBaseLeft]);
    d.Set(PictureP1, tx[PictureBaseLeft] + 150, ty[PictureBaseLeft]);
    d.Set(PictureHorizonLeft, tx[PictureBaseLeft], ty[PictureBaseLeft] - 145);
    d.Set(PictureHorizonRight, tx[PictureBaseRight], ty[PictureHorizonLeft]);
    d.Set(BImage1, tx[PictureP1] - (tx[PlanP1] - tx[B1]), ty[PictureBaseLeft]);
    d.Set(AImage1, tx[PictureP1] - (tx[PlanP1] - tx[A1]), ty[PictureBaseLeft]);
    d.Set(BImage, tx[BImage1], ty[BImage1] - (ty[AxisLeft] - ty[B2]));
    d.Set(AImage, tx[AImage1], ty[AImage1] - (ty[AxisLeft] - ty[A2]));
    // The trace of the horizon plane: a horizontal, given by its height.
    d.Set(HorizonPlaneLevel, 0, ty[AxisLeft] - 145);
    d.Meet(Mark2Front, B2, m2, HorizonPlaneLevel, 0);
    d.Meet(Mark1Front, A2, m2, HorizonPlaneLevel, 0);
    d.Set(Mark2Plan, tx[Mark2Front], ty[B1] + m1 * (tx[Mark2Front] - tx[B1]));
    d.Set(Mark1Plan, tx[Mark1Front], ty[A1] + m1 * (tx[Mark1Front] - tx[A1]));
    d.Meet(Mark2OnBase, S1, d.Slope(S1, Mark2Plan), PlanBaseLeft, 0);
    ty[Mark2OnBase] = ty[PlanBaseLeft];
    d.Meet(Mark1OnBase, S1, d.Slope(S1, Mark1Plan), PlanBaseLeft, 0);
    ty[Mark1OnBase] = ty[PlanBaseLeft];
    d.Set(PictureMark2, tx[Mark2OnBase] - tx[PlanP1] + tx[PictureP1], ty[PictureP1]);
    d.Set(PictureMark1, tx[Mark1OnBase] - tx[PlanP1] + tx[PictureP1], ty[PictureP1]);
    d.Set(Mark2Image, tx[PictureMark2], ty[PictureHorizonRight]);
    d.Set(Mark1Image, tx[PictureMark1], ty[PictureHorizonRight]);
    d.Meet(LImage, BImage, d.Slope(BImage, Mark2Image), AImage, d.Slope(AImage, Mark1Image));
    d.Set(LImage1, tx[LImage], ty[PictureHorizonRight]);
    d.Set(L, tx[LImage1] - tx[PictureP1] + tx[PlanP1], ty[A1]);
    CopyTableToDevice(0, 49);
}

void GivenViews() {
    using namespace TwoViewProblem;
    ComputeProblem();
    ClearScreen();
    Line(ThickPen(Black), DevicePt(AxisLeft), DevicePt(AxisRight));
    Line(DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    Line(DevicePt(PictureBaseLeft), DevicePt(PictureBaseRight));
    Line(DevicePt(PictureHorizonLeft), DevicePt(PictureHorizonRight));
    Line(ThickPen(DarkBlue), DevicePt(A1), DevicePt(A1LineEnd));
    Line(DevicePt(B1), DevicePt(B1LineEnd));
    Line(DevicePt(A2), DevicePt(A2LineEnd));
    Line(DevicePt(B2), DevicePt(B2LineEnd));
    Select(LinkPen);
    Line(DevicePt(A1), DevicePt(A1, 0, -35));
    Line(DevicePt(A2), DevicePt(A2, 0, 45));
    Line(DevicePt(B1), DevicePt(B1, 0, -35));
    Line(DevicePt(B2), DevicePt(B2, 0, 55));
    Line(ThinPen(DarkBlue), DevicePt(PlanP1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1), DevicePt(S1), DevicePt(PictureP1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(A2), DevicePt(B2)});
    Labels(ItalicLabel,
           {LabelNear(DevicePt(A1), -5, 4, "A"), LabelNear(DevicePt(B1), -5, 4, "B"),
            LabelNear(DevicePt(PlanBaseRight), -10, -20, "k"), LabelNear(DevicePt(PictureBaseRight), -10, -20, "k"),
            LabelNear(DevicePt(PictureHorizonRight), -10, 4, "h"), LabelNear(DevicePt(S1), -5, 4, "S"),
            LabelNear(DevicePt(PlanP1), -9, -26, "P"), LabelNear(DevicePt(PictureP1), -8, 3, "P"),
            LabelNear(DevicePt(A2), -23, -15, "A"), LabelNear(DevicePt(B2), -23, -15, "B"),
            LabelNear(DevicePt(A1LineEnd), -58, 60, "a"), LabelNear(DevicePt(B1LineEnd), -54, 55, "b"),
            LabelNear(DevicePt(A2LineEnd), -35, 5, "a"), LabelNear(DevicePt(B2LineEnd), -35, 10, "b")});
    Labels(Sub, {LabelNear(DevicePt(A1), 5, 14, "1"), LabelNear(DevicePt(B1), 5, 14, "1"),
                 LabelNear(DevicePt(S1), 4, 14, "1"), LabelNear(DevicePt(PlanP1), -1, -16, "1"),
                 LabelNear(DevicePt(PictureP1), 0, 13, "1"), LabelNear(DevicePt(A2), -12, -5, "2"),
                 LabelNear(DevicePt(B2), -12, -5, "2"), LabelNear(DevicePt(A1LineEnd), -48, 70, "1"),
                 LabelNear(DevicePt(B1LineEnd), -46, 65, "1"), LabelNear(DevicePt(A2LineEnd), -25, 15, "2"),
                 LabelNear(DevicePt(B2LineEnd), -27, 20, "2")});
    Text15_11Page3();
}

void SecondaryProjectionOfA() {
    using namespace TwoViewProblem;
    Line(ThickPen(Red), DevicePt(PictureP1), DevicePt(AImage1));
    Line(DevicePt(PlanP1), DevicePt(A1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1), DevicePt(PictureP1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(BImage1), DevicePt(AImage1)});
    Labels(ItalicLabel, {LabelNear(DevicePt(BImage1), -8, 4, "B'"), LabelNear(DevicePt(AImage1), -8, 4, "A'")});
    Labels(Sub, {LabelNear(DevicePt(BImage1), 3, 14, "1"), LabelNear(DevicePt(AImage1), 3, 14, "1")});
    Text15_11Page4();
}

void PerspectivesOverSecondary() {
    using namespace TwoViewProblem;
    Line(ThickPen(DarkGreen), DevicePt(BImage1), DevicePt(BImage));
    Line(DevicePt(AImage1), DevicePt(AImage));
    Line(DevicePt(A2), DeviceXY(A2, AxisLeft));
    Line(DevicePt(B2), DeviceXY(B2, AxisLeft));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(BImage1), DevicePt(AImage1), DevicePt(BImage), DevicePt(AImage), DevicePt(A2), DevicePt(B2)});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(BImage), -18, -8, "B'"), LabelNear(DevicePt(AImage), -18, -10, "A'")});
}

void HorizonPlane() {
    using namespace TwoViewProblem;
    const double x = DevicePt(AxisRight).x - Sx(70);
    const double horizonPlaneY = DevicePt(HorizonPlaneLevel).y;
    Select(ThinPen(Black));
    Line({x, DevicePt(AxisRight).y}, {x, horizonPlaneY});
    Line({x, DevicePt(AxisRight).y - Sy(60)}, {DevicePt(AxisRight).x - Sx(20), DevicePt(AxisRight).y - Sy(60)});
    Select(ThickPen(Black));
    Line({DevicePt(AxisLeft).x, horizonPlaneY}, {DevicePt(AxisRight).x, horizonPlaneY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Mark2Front), DevicePt(Mark1Front)});
    const Pt two = DeviceXY(Mark2Front, HorizonPlaneLevel), one = DeviceXY(Mark1Front, HorizonPlaneLevel);
    Labels(Greek, {{DevicePt(AxisLeft).x, horizonPlaneY, 10, -22, "S"}});
    Labels(ItalicLabel, {LabelNear(DevicePt(AxisRight), -50, -85, "PP")});
    Labels(16, Times, Regular, {LabelNear(two, 5, 3, "2"), LabelNear(one, 5, 3, "1")});
    Labels(Sub,
           {LabelNear(two, 13, 10, "2"), LabelNear(one, 13, 10, "2"), LabelNear(DevicePt(AxisRight), -32, -75, "1")});
}

void MarksLinked() {
    using namespace TwoViewProblem;
    Line(LinkPen, DevicePt(Mark2Front), DevicePt(Mark2Plan));
    Line(DevicePt(Mark1Front), DevicePt(Mark1Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Mark2Front), DevicePt(Mark1Front), DevicePt(Mark2Plan), DevicePt(Mark1Plan)});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Mark2Plan), 5, 0, "2"), LabelNear(DevicePt(Mark1Plan), 7, -5, "1")});
    Labels(Sub, {LabelNear(DevicePt(Mark2Plan), 14, 7, "1"), LabelNear(DevicePt(Mark1Plan), 15, 5, "1")});
}

void RaysFromS1() {
    using namespace TwoViewProblem;
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(Mark2Plan));
    Line(DevicePt(S1), DevicePt(Mark1Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Mark2Plan), DevicePt(Mark1Plan), DevicePt(Mark2OnBase), DevicePt(Mark1OnBase)});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Mark2OnBase), 4, 3, "2"), LabelNear(DevicePt(Mark1OnBase), -8, 3, "1")});
}

void MarksOnPicture() {
    using namespace TwoViewProblem;
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(PictureMark2), DevicePt(PictureMark1)});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(PictureMark2), 4, -17, "2"), LabelNear(DevicePt(PictureMark1), -9, -17, "1")});
}

void MarksCarriedUp() {
    using namespace TwoViewProblem;
    Line(DevicePt(PictureMark2), DevicePt(Mark2Image));
    Line(DevicePt(PictureMark1), DevicePt(Mark1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PictureMark2), DevicePt(PictureMark1), DevicePt(Mark2Image), DevicePt(Mark1Image)});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Mark2Image), 4, 2, "2'"), LabelNear(DevicePt(Mark1Image), -8, -17, "1'")});
}

void LinesToL() {
    using namespace TwoViewProblem;
    Line(ThickPen(DarkBlue), DevicePt(BImage), DevicePt(LImage));
    Line(DevicePt(AImage), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(BImage), DevicePt(AImage), DevicePt(Mark2Image), DevicePt(Mark1Image), DevicePt(LImage)});
    Labels(ItalicLabel, {LabelNear(DevicePt(AImage), 23, -60, "a'"), LabelNear(DevicePt(LImage), -16, 37, "b'"),
                         LabelNear(DevicePt(LImage), 9, -12, "L'")});
}

void SecondaryLineToL1() {
    using namespace TwoViewProblem;
    Line(LinkPen, DevicePt(LImage), DevicePt(LImage1));
    Line(ThickPen(DarkBlue), DevicePt(BImage1), DevicePt(LImage1));
    Line(DevicePt(AImage1), DevicePt(LImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BImage1), DevicePt(AImage1), DevicePt(LImage1)});
    Labels(ItalicLabel, {LabelNear(DevicePt(AImage1), 52, -90, "a'"), LabelNear(DevicePt(PictureP1), -9, -60, "b'"),
                         LabelNear(DevicePt(LImage1), 5, 3, "L'")});
    Labels(Sub, {LabelNear(DevicePt(LImage1), 15, 13, "1"), LabelNear(DevicePt(AImage1), 62, -80, "1"),
                 LabelNear(DevicePt(PictureP1), -1, -50, "1")});
}

void L1OnBase() {
    using namespace TwoViewProblem;
    const Pt l = DeviceXY(LImage1, PictureBaseLeft);
    Line(DevicePt(LImage1), l);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LImage1)});
    Dot(l);
    Labels(ItalicLabel, {LabelNear(l, 2, 3, "L")});
}

void VanishingPointL() {
    using namespace TwoViewProblem;
    Line(DevicePt(S1), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L)});
    Labels(ItalicLabel, {LabelNear(DevicePt(L), 2, 3, "L")});
}

const StepRoutine Steps[] = {GivenFrame,
                             LinesToVanishingPoints,
                             TrueHeightsOnPicture,
                             HeightsBackToL,
                             PerspectivesAAndB,
                             GivenViews,
                             SecondaryProjectionOfA,
                             PerspectivesOverSecondary,
                             HorizonPlane,
                             MarksLinked,
                             RaysFromS1,
                             MarksOnPicture,
                             MarksCarriedUp,
                             LinesToL,
                             SecondaryLineToL1,
                             L1OnBase,
                             VanishingPointL};

}  // namespace

void Illustration15_11() { RunStep(Steps); }
