// Illustration 15.11: the perspective of a point brought onto the picture
// plane.  A horizontal line through the secondary projection meets the base
// line; there the true height is laid off on the picture plane and carried
// back to the line's vanishing point; the vertical through the secondary
// projection cuts off the perspective.  The first construction (steps 0-4)
// in a bare perspective frame, the second (steps 5-16) a problem on a
// two-view drawing.  Points in design units in the file's own table; each
// construction draws the points its first step computes.
#include "chapters/ch15/ch15_10.h"

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 50;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr double PointLabelHeight = 19;   // letters of points and lines, Times italic
constexpr double GreekLetterHeight = 20;  // Δ and Σ, Symbol
constexpr double IndexHeight = 13;        // indices and numbers, Times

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
    d.Set(BaseRight, 480, Y[BaseLeft]);
    d.Set(HorizonLeft, X[BaseLeft], Y[BaseLeft] - 300);
    d.Set(HorizonRight, X[BaseRight], Y[HorizonLeft]);
    d.Set(AImage1, X[BaseLeft] + 170, Y[BaseLeft] - 130);
    d.Set(BImage1, X[BaseRight] - 100, Y[BaseLeft] - 90);
    d.Set(L, X[BaseLeft] + 270, Y[HorizonLeft]);
    d.Set(LOfB, X[L], Y[L]);
    d.Meet(Point1, L, d.Slope(AImage1, L), BaseLeft, 0);
    d.Meet(Point2, LOfB, d.Slope(BImage1, LOfB), BaseLeft, 0);
    d.Set(Point3, X[Point1], Y[Point1] - 150);
    d.Set(Point4, X[Point2], Y[Point2] + 70);
    d.Set(AImage, X[AImage1], Y[Point3] + d.Slope(Point3, L) * (X[AImage1] - X[Point3]));
    d.Set(BImage, X[BImage1], Y[Point4] + d.Slope(Point4, LOfB) * (X[BImage1] - X[Point4]));
}

void GivenFrame() {
    using namespace BareFrame;
    SetCaption("    15.11    Перспектива  точки.  Вынесение  на  картинную  плоскость.");
    ComputeFrame();
    d.Line(ThickPen(Black), BaseLeft, BaseRight);
    d.Line(HorizonLeft, HorizonRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AImage1, BImage1});
    // The labels are black whatever colour the chapter grid left selected.
    SelectTextColour(BlackText);
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(BaseLeft), 8, 3, "k"), LabelNear(d.At(HorizonLeft), 8, 3, "h"),
            LabelNear(d.At(AImage1), 8, -12, "A'"), LabelNear(d.At(BImage1), 8, -12, "B'")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(AImage1), 18, -2, "1"), LabelNear(d.At(BImage1), 18, -2, "1")});
    Text15_11Page1();
}

void LinesToVanishingPoints() {
    using namespace BareFrame;
    d.Line(ThickPen(DarkBlue), Point1, L);
    d.Line(Point2, LOfB);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, LOfB, Point1, Point2});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(L), -3, -22, "L")});
    d.Labels(15, Times, Regular, {{Point1, -2, 5, "1"}, {Point2, 4, 5, "2"}});
    Text15_11Page2();
}

void TrueHeightsOnPicture() {
    using namespace BareFrame;
    d.Line(ThickPen(Red), Point1, Point3);
    d.Line(Point2, Point4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, Point2, Point3, Point4});
    Labels(GreekLetterHeight, Symbol, Regular,
           {LabelNear(d.At(Point1), -22, -90, "D"), LabelNear(d.At(Point2), 7, 30, "D")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(Point1), -11, -80, "1"), LabelNear(d.At(Point2), 19, 40, "2")});
    d.Labels(15, Times, Regular, {{Point3, -2, -21, "3"}, {Point4, -2, 5, "4"}});
}

void HeightsBackToL() {
    using namespace BareFrame;
    d.Line(ThickPen(DarkBlue), Point3, L);
    d.Line(Point4, LOfB);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, Point3, Point4});
}

void PerspectivesAAndB() {
    using namespace BareFrame;
    d.Line(LinkPen, AImage1, AImage);
    d.Line(BImage1, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AImage, BImage});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage), -5, -25, "A'"), LabelNear(d.At(BImage), -18, 2, "B'")});
}

// ----------------------------------------------- the second construction
void ComputeProblem() {
    using namespace TwoViewProblem;
    d.Set(AxisLeft, 20, 250);
    d.Set(AxisRight, 300, Y[AxisLeft]);
    d.Set(PlanBaseLeft, X[AxisLeft], 440);
    d.Set(PlanBaseRight, X[AxisRight], Y[PlanBaseLeft]);
    d.Set(A1, X[AxisLeft] + 30, Y[PlanBaseLeft]);
    d.Set(A1LineEnd, X[A1] + 80, Y[AxisLeft] + 40);
    const double m1 = d.Slope(A1, A1LineEnd);
    d.Set(B1, X[A1] + 65, Y[PlanBaseLeft]);
    d.Set(B1LineEnd, X[B1] + 80, Y[B1] + m1 * 80);
    d.Set(A2, X[A1], Y[AxisLeft] - 30);
    d.Set(A2LineMid, X[A1LineEnd], Y[AxisLeft] - 160);
    const double m2 = d.Slope(A2, A2LineMid);
    d.Set(B2, X[B1], Y[AxisLeft] - 40);
    d.Set(B2LineMid, X[B1LineEnd], Y[B2] + m2 * (X[B1LineEnd] - X[B2]));
    d.Set(A2LineEnd, 1.4 * X[A2LineMid] - 0.4 * X[A2], 1.4 * Y[A2LineMid] - 0.4 * Y[A2]);
    d.Set(B2LineEnd, 1.4 * X[B2LineMid] - 0.4 * X[B2], 1.4 * Y[B2LineMid] - 0.4 * Y[B2]);
    d.Set(PlanP1, X[PlanBaseLeft] + 140, Y[PlanBaseLeft]);
    d.Set(S1, X[PlanP1], Y[PlanP1] + 70);
    d.Set(PictureBaseLeft, X[AxisRight] + 150, Y[PlanBaseLeft] + 85);
    d.Set(PictureBaseRight, X[PictureBaseLeft] + 300, Y[PictureBaseLeft]);
    d.Set(PictureP1, X[PictureBaseLeft] + 150, Y[PictureBaseLeft]);
    d.Set(PictureHorizonLeft, X[PictureBaseLeft], Y[PictureBaseLeft] - 145);
    d.Set(PictureHorizonRight, X[PictureBaseRight], Y[PictureHorizonLeft]);
    d.Set(BImage1, X[PictureP1] - (X[PlanP1] - X[B1]), Y[PictureBaseLeft]);
    d.Set(AImage1, X[PictureP1] - (X[PlanP1] - X[A1]), Y[PictureBaseLeft]);
    d.Set(BImage, X[BImage1], Y[BImage1] - (Y[AxisLeft] - Y[B2]));
    d.Set(AImage, X[AImage1], Y[AImage1] - (Y[AxisLeft] - Y[A2]));
    // The trace of the horizon plane: a horizontal, given by its height.
    d.Set(HorizonPlaneLevel, 0, Y[AxisLeft] - 145);
    d.Meet(Mark2Front, B2, m2, HorizonPlaneLevel, 0);
    d.Meet(Mark1Front, A2, m2, HorizonPlaneLevel, 0);
    d.Set(Mark2Plan, X[Mark2Front], Y[B1] + m1 * (X[Mark2Front] - X[B1]));
    d.Set(Mark1Plan, X[Mark1Front], Y[A1] + m1 * (X[Mark1Front] - X[A1]));
    d.Meet(Mark2OnBase, S1, d.Slope(S1, Mark2Plan), PlanBaseLeft, 0);
    Y[Mark2OnBase] = Y[PlanBaseLeft];
    d.Meet(Mark1OnBase, S1, d.Slope(S1, Mark1Plan), PlanBaseLeft, 0);
    Y[Mark1OnBase] = Y[PlanBaseLeft];
    d.Set(PictureMark2, X[Mark2OnBase] - X[PlanP1] + X[PictureP1], Y[PictureP1]);
    d.Set(PictureMark1, X[Mark1OnBase] - X[PlanP1] + X[PictureP1], Y[PictureP1]);
    d.Set(Mark2Image, X[PictureMark2], Y[PictureHorizonRight]);
    d.Set(Mark1Image, X[PictureMark1], Y[PictureHorizonRight]);
    d.Meet(LImage, BImage, d.Slope(BImage, Mark2Image), AImage, d.Slope(AImage, Mark1Image));
    d.Set(LImage1, X[LImage], Y[PictureHorizonRight]);
    d.Set(L, X[LImage1] - X[PictureP1] + X[PlanP1], Y[A1]);
}

void GivenViews() {
    using namespace TwoViewProblem;
    ComputeProblem();
    ClearScreen();
    d.Line(ThickPen(Black), AxisLeft, AxisRight);
    d.Line(PlanBaseLeft, PlanBaseRight);
    d.Line(PictureBaseLeft, PictureBaseRight);
    d.Line(PictureHorizonLeft, PictureHorizonRight);
    d.Line(ThickPen(DarkBlue), A1, A1LineEnd);
    d.Line(B1, B1LineEnd);
    d.Line(A2, A2LineEnd);
    d.Line(B2, B2LineEnd);
    Select(LinkPen);
    Line(d.At(A1), MovedBy(d.At(A1), 0, -35));
    Line(d.At(A2), MovedBy(d.At(A2), 0, 45));
    Line(d.At(B1), MovedBy(d.At(B1), 0, -35));
    Line(d.At(B2), MovedBy(d.At(B2), 0, 55));
    d.Line(ThinPen(DarkBlue), PlanP1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, S1, PictureP1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, A2, B2});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(A1), -5, 4, "A"), LabelNear(d.At(B1), -5, 4, "B"),
            LabelNear(d.At(PlanBaseRight), -10, -20, "k"), LabelNear(d.At(PictureBaseRight), -10, -20, "k"),
            LabelNear(d.At(PictureHorizonRight), -10, 4, "h"), LabelNear(d.At(S1), -5, 4, "S"),
            LabelNear(d.At(PlanP1), -9, -26, "P"), LabelNear(d.At(PictureP1), -8, 3, "P"),
            LabelNear(d.At(A2), -23, -15, "A"), LabelNear(d.At(B2), -23, -15, "B"),
            LabelNear(d.At(A1LineEnd), -58, 60, "a"), LabelNear(d.At(B1LineEnd), -54, 55, "b"),
            LabelNear(d.At(A2LineEnd), -35, 5, "a"), LabelNear(d.At(B2LineEnd), -35, 10, "b")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(A1), 5, 14, "1"), LabelNear(d.At(B1), 5, 14, "1"), LabelNear(d.At(S1), 4, 14, "1"),
            LabelNear(d.At(PlanP1), -1, -16, "1"), LabelNear(d.At(PictureP1), 0, 13, "1"),
            LabelNear(d.At(A2), -12, -5, "2"), LabelNear(d.At(B2), -12, -5, "2"),
            LabelNear(d.At(A1LineEnd), -48, 70, "1"), LabelNear(d.At(B1LineEnd), -46, 65, "1"),
            LabelNear(d.At(A2LineEnd), -25, 15, "2"), LabelNear(d.At(B2LineEnd), -27, 20, "2")});
    Text15_11Page3();
}

void SecondaryProjectionOfA() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(Red), PictureP1, AImage1);
    d.Line(PlanP1, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, PictureP1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, BImage1, AImage1});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(BImage1), -8, 4, "B'"), LabelNear(d.At(AImage1), -8, 4, "A'")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(BImage1), 3, 14, "1"), LabelNear(d.At(AImage1), 3, 14, "1")});
    Text15_11Page4();
}

void PerspectivesOverSecondary() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(DarkGreen), BImage1, BImage);
    d.Line(AImage1, AImage);
    Line(d.At(A2), d.XOfYOf(A2, AxisLeft));
    Line(d.At(B2), d.XOfYOf(B2, AxisLeft));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage1, AImage1, BImage, AImage, A2, B2});
    d.Labels(18, Times, Italic, {{BImage, -18, -8, "B'"}, {AImage, -18, -10, "A'"}});
}

void HorizonPlane() {
    using namespace TwoViewProblem;
    const double horizonPlaneY = d.At(HorizonPlaneLevel).y;
    Select(ThinPen(Black));
    Line(MovedBy(d.At(AxisRight), -70, 0), MovedBy(d.XOfYOf(AxisRight, HorizonPlaneLevel), -70, 0));
    Line(MovedBy(d.At(AxisRight), -70, -60), MovedBy(d.At(AxisRight), -20, -60));
    Select(ThickPen(Black));
    Line({d.At(AxisLeft).x, horizonPlaneY}, {d.At(AxisRight).x, horizonPlaneY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2Front, Mark1Front});
    const Pt two = d.XOfYOf(Mark2Front, HorizonPlaneLevel), one = d.XOfYOf(Mark1Front, HorizonPlaneLevel);
    Labels(GreekLetterHeight, Symbol, Regular, {{d.At(AxisLeft).x, horizonPlaneY, 10, -22, "S"}});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(AxisRight), -50, -85, "PP")});
    Labels(16, Times, Regular, {LabelNear(two, 5, 3, "2"), LabelNear(one, 5, 3, "1")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(two, 13, 10, "2"), LabelNear(one, 13, 10, "2"), LabelNear(d.At(AxisRight), -32, -75, "1")});
}

void MarksLinked() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, Mark2Front, Mark2Plan);
    d.Line(Mark1Front, Mark1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2Front, Mark1Front, Mark2Plan, Mark1Plan});
    d.Labels(16, Times, Regular, {{Mark2Plan, 5, 0, "2"}, {Mark1Plan, 7, -5, "1"}});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(Mark2Plan), 14, 7, "1"), LabelNear(d.At(Mark1Plan), 15, 5, "1")});
}

void RaysFromS1() {
    using namespace TwoViewProblem;
    d.Line(ThinPen(DarkBlue), S1, Mark2Plan);
    d.Line(S1, Mark1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2Plan, Mark1Plan, Mark2OnBase, Mark1OnBase});
    d.Labels(14, Times, Regular, {{Mark2OnBase, 4, 3, "2"}, {Mark1OnBase, -8, 3, "1"}});
}

void MarksOnPicture() {
    using namespace TwoViewProblem;
    d.Dots(ThinPen(DarkBlue), NoBrush, {PictureMark2, PictureMark1});
    d.Labels(14, Times, Regular, {{PictureMark2, 4, -17, "2"}, {PictureMark1, -9, -17, "1"}});
}

void MarksCarriedUp() {
    using namespace TwoViewProblem;
    d.Line(PictureMark2, Mark2Image);
    d.Line(PictureMark1, Mark1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PictureMark2, PictureMark1, Mark2Image, Mark1Image});
    d.Labels(14, Times, Regular, {{Mark2Image, 4, 2, "2'"}, {Mark1Image, -8, -17, "1'"}});
}

void LinesToL() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(DarkBlue), BImage, LImage);
    d.Line(AImage, LImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage, AImage, Mark2Image, Mark1Image, LImage});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage), 23, -60, "a'"), LabelNear(d.At(LImage), -16, 37, "b'"),
            LabelNear(d.At(LImage), 9, -12, "L'")});
}

void SecondaryLineToL1() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, LImage, LImage1);
    d.Line(ThickPen(DarkBlue), BImage1, LImage1);
    d.Line(AImage1, LImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage1, AImage1, LImage1});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage1), 52, -90, "a'"), LabelNear(d.At(PictureP1), -9, -60, "b'"),
            LabelNear(d.At(LImage1), 5, 3, "L'")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(LImage1), 15, 13, "1"), LabelNear(d.At(AImage1), 62, -80, "1"),
            LabelNear(d.At(PictureP1), -1, -50, "1")});
}

void L1OnBase() {
    using namespace TwoViewProblem;
    const Pt l = d.XOfYOf(LImage1, PictureBaseLeft);
    Line(d.At(LImage1), l);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage1});
    Dot(l);
    Labels(PointLabelHeight, Times, Italic, {LabelNear(l, 2, 3, "L")});
}

void VanishingPointL() {
    using namespace TwoViewProblem;
    d.Line(S1, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(L), 2, 3, "L")});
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
