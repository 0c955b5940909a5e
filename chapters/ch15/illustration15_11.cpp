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
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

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
    d.Set(BaseRight, 480, P[BaseLeft].y);
    d.Set(HorizonLeft, P[BaseLeft].x, P[BaseLeft].y - 300);
    d.Set(HorizonRight, P[BaseRight].x, P[HorizonLeft].y);
    d.Set(AImage1, P[BaseLeft].x + 170, P[BaseLeft].y - 130);
    d.Set(BImage1, P[BaseRight].x - 100, P[BaseLeft].y - 90);
    d.Set(L, P[BaseLeft].x + 270, P[HorizonLeft].y);
    d.Set(LOfB, P[L].x, P[L].y);
    d.Meet(Point1, L, d.Slope(AImage1, L), BaseLeft, 0);
    d.Meet(Point2, LOfB, d.Slope(BImage1, LOfB), BaseLeft, 0);
    d.Set(Point3, P[Point1].x, P[Point1].y - 150);
    d.Set(Point4, P[Point2].x, P[Point2].y + 70);
    d.Set(AImage, P[AImage1].x, P[Point3].y + d.Slope(Point3, L) * (P[AImage1].x - P[Point3].x));
    d.Set(BImage, P[BImage1].x, P[Point4].y + d.Slope(Point4, LOfB) * (P[BImage1].x - P[Point4].x));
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
    d.Labels(PointLabelHeight, Times, Italic,
             {{BaseLeft, 8, 3, "k"}, {HorizonLeft, 8, 3, "h"}, {AImage1, 8, -12, "A'"}, {BImage1, 8, -12, "B'"}});
    d.Labels(IndexHeight, Times, Regular, {{AImage1, 18, -2, "1"}, {BImage1, 18, -2, "1"}});
    Text15_11Page1();
}

void LinesToVanishingPoints() {
    using namespace BareFrame;
    d.Line(ThickPen(DarkBlue), Point1, L);
    d.Line(Point2, LOfB);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, LOfB, Point1, Point2});
    d.Labels(PointLabelHeight, Times, Italic, {{L, -3, -22, "L"}});
    d.Labels(15, Times, Regular, {{Point1, -2, 5, "1"}, {Point2, 4, 5, "2"}});
    Text15_11Page2();
}

void TrueHeightsOnPicture() {
    using namespace BareFrame;
    d.Line(ThickPen(Red), Point1, Point3);
    d.Line(Point2, Point4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, Point2, Point3, Point4});
    d.Labels(GreekLetterHeight, Symbol, Regular, {{Point1, -22, -90, "D"}, {Point2, 7, 30, "D"}});
    d.Labels(IndexHeight, Times, Regular, {{Point1, -11, -80, "1"}, {Point2, 19, 40, "2"}});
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
    d.Labels(PointLabelHeight, Times, Italic, {{AImage, -5, -25, "A'"}, {BImage, -18, 2, "B'"}});
}

// ----------------------------------------------- the second construction
void ComputeProblem() {
    using namespace TwoViewProblem;
    d.Set(AxisLeft, 20, 250);
    d.Set(AxisRight, 300, P[AxisLeft].y);
    d.Set(PlanBaseLeft, P[AxisLeft].x, 440);
    d.Set(PlanBaseRight, P[AxisRight].x, P[PlanBaseLeft].y);
    d.Set(A1, P[AxisLeft].x + 30, P[PlanBaseLeft].y);
    d.Set(A1LineEnd, P[A1].x + 80, P[AxisLeft].y + 40);
    const double m1 = d.Slope(A1, A1LineEnd);
    d.Set(B1, P[A1].x + 65, P[PlanBaseLeft].y);
    d.Set(B1LineEnd, P[B1].x + 80, P[B1].y + m1 * 80);
    d.Set(A2, P[A1].x, P[AxisLeft].y - 30);
    d.Set(A2LineMid, P[A1LineEnd].x, P[AxisLeft].y - 160);
    const double m2 = d.Slope(A2, A2LineMid);
    d.Set(B2, P[B1].x, P[AxisLeft].y - 40);
    d.Set(B2LineMid, P[B1LineEnd].x, P[B2].y + m2 * (P[B1LineEnd].x - P[B2].x));
    d.Set(A2LineEnd, 1.4 * P[A2LineMid].x - 0.4 * P[A2].x, 1.4 * P[A2LineMid].y - 0.4 * P[A2].y);
    d.Set(B2LineEnd, 1.4 * P[B2LineMid].x - 0.4 * P[B2].x, 1.4 * P[B2LineMid].y - 0.4 * P[B2].y);
    d.Set(PlanP1, P[PlanBaseLeft].x + 140, P[PlanBaseLeft].y);
    d.Set(S1, P[PlanP1].x, P[PlanP1].y + 70);
    d.Set(PictureBaseLeft, P[AxisRight].x + 150, P[PlanBaseLeft].y + 85);
    d.Set(PictureBaseRight, P[PictureBaseLeft].x + 300, P[PictureBaseLeft].y);
    d.Set(PictureP1, P[PictureBaseLeft].x + 150, P[PictureBaseLeft].y);
    d.Set(PictureHorizonLeft, P[PictureBaseLeft].x, P[PictureBaseLeft].y - 145);
    d.Set(PictureHorizonRight, P[PictureBaseRight].x, P[PictureHorizonLeft].y);
    d.Set(BImage1, P[PictureP1].x - (P[PlanP1].x - P[B1].x), P[PictureBaseLeft].y);
    d.Set(AImage1, P[PictureP1].x - (P[PlanP1].x - P[A1].x), P[PictureBaseLeft].y);
    d.Set(BImage, P[BImage1].x, P[BImage1].y - (P[AxisLeft].y - P[B2].y));
    d.Set(AImage, P[AImage1].x, P[AImage1].y - (P[AxisLeft].y - P[A2].y));
    // The trace of the horizon plane: a horizontal, given by its height.
    d.Set(HorizonPlaneLevel, 0, P[AxisLeft].y - 145);
    d.Meet(Mark2Front, B2, m2, HorizonPlaneLevel, 0);
    d.Meet(Mark1Front, A2, m2, HorizonPlaneLevel, 0);
    d.Set(Mark2Plan, P[Mark2Front].x, P[B1].y + m1 * (P[Mark2Front].x - P[B1].x));
    d.Set(Mark1Plan, P[Mark1Front].x, P[A1].y + m1 * (P[Mark1Front].x - P[A1].x));
    d.Meet(Mark2OnBase, S1, d.Slope(S1, Mark2Plan), PlanBaseLeft, 0);
    P[Mark2OnBase].y = P[PlanBaseLeft].y;
    d.Meet(Mark1OnBase, S1, d.Slope(S1, Mark1Plan), PlanBaseLeft, 0);
    P[Mark1OnBase].y = P[PlanBaseLeft].y;
    d.Set(PictureMark2, P[Mark2OnBase].x - P[PlanP1].x + P[PictureP1].x, P[PictureP1].y);
    d.Set(PictureMark1, P[Mark1OnBase].x - P[PlanP1].x + P[PictureP1].x, P[PictureP1].y);
    d.Set(Mark2Image, P[PictureMark2].x, P[PictureHorizonRight].y);
    d.Set(Mark1Image, P[PictureMark1].x, P[PictureHorizonRight].y);
    d.Meet(LImage, BImage, d.Slope(BImage, Mark2Image), AImage, d.Slope(AImage, Mark1Image));
    d.Set(LImage1, P[LImage].x, P[PictureHorizonRight].y);
    d.Set(L, P[LImage1].x - P[PictureP1].x + P[PlanP1].x, P[A1].y);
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
    d.Tick(A1, 0, 0, 0, -35);
    d.Tick(A2, 0, 0, 0, 45);
    d.Tick(B1, 0, 0, 0, -35);
    d.Tick(B2, 0, 0, 0, 55);
    d.Line(ThinPen(DarkBlue), PlanP1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, S1, PictureP1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, A2, B2});
    d.Labels(PointLabelHeight, Times, Italic,
             {{A1, -5, 4, "A"},
              {B1, -5, 4, "B"},
              {PlanBaseRight, -10, -20, "k"},
              {PictureBaseRight, -10, -20, "k"},
              {PictureHorizonRight, -10, 4, "h"},
              {S1, -5, 4, "S"},
              {PlanP1, -9, -26, "P"},
              {PictureP1, -8, 3, "P"},
              {A2, -23, -15, "A"},
              {B2, -23, -15, "B"},
              {A1LineEnd, -58, 60, "a"},
              {B1LineEnd, -54, 55, "b"},
              {A2LineEnd, -35, 5, "a"},
              {B2LineEnd, -35, 10, "b"}});
    d.Labels(IndexHeight, Times, Regular,
             {{A1, 5, 14, "1"},
              {B1, 5, 14, "1"},
              {S1, 4, 14, "1"},
              {PlanP1, -1, -16, "1"},
              {PictureP1, 0, 13, "1"},
              {A2, -12, -5, "2"},
              {B2, -12, -5, "2"},
              {A1LineEnd, -48, 70, "1"},
              {B1LineEnd, -46, 65, "1"},
              {A2LineEnd, -25, 15, "2"},
              {B2LineEnd, -27, 20, "2"}});
    Text15_11Page3();
}

void SecondaryProjectionOfA() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(Red), PictureP1, AImage1);
    d.Line(PlanP1, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, PictureP1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, BImage1, AImage1});
    d.Labels(PointLabelHeight, Times, Italic, {{BImage1, -8, 4, "B'"}, {AImage1, -8, 4, "A'"}});
    d.Labels(IndexHeight, Times, Regular, {{BImage1, 3, 14, "1"}, {AImage1, 3, 14, "1"}});
    Text15_11Page4();
}

void PerspectivesOverSecondary() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(DarkGreen), BImage1, BImage);
    d.Line(AImage1, AImage);
    d.Line(d.Stored(A2), Pt{P[A2].x, P[AxisLeft].y});
    d.Line(d.Stored(B2), Pt{P[B2].x, P[AxisLeft].y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage1, AImage1, BImage, AImage, A2, B2});
    d.Labels(18, Times, Italic, {{BImage, -18, -8, "B'"}, {AImage, -18, -10, "A'"}});
}

void HorizonPlane() {
    using namespace TwoViewProblem;
    const double horizonPlaneY = P[HorizonPlaneLevel].y;
    const Pt axisRightOnPlane{P[AxisRight].x, horizonPlaneY};
    Select(ThinPen(Black));
    d.Line({d.Stored(AxisRight), -70, 0}, {axisRightOnPlane, -70, 0});
    d.Tick(AxisRight, -70, -60, -20, -60);
    Select(ThickPen(Black));
    const Pt axisLeftOnPlane{P[AxisLeft].x, horizonPlaneY};
    d.Line(axisLeftOnPlane, axisRightOnPlane);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2Front, Mark1Front});
    const Pt two{P[Mark2Front].x, horizonPlaneY}, one{P[Mark1Front].x, horizonPlaneY};
    d.Labels(GreekLetterHeight, Symbol, Regular, {FreeLabel{axisLeftOnPlane, 10, -22, "S"}});
    d.Labels(PointLabelHeight, Times, Italic, {{AxisRight, -50, -85, "PP"}});
    d.Labels(16, Times, Regular, {FreeLabel{two, 5, 3, "2"}, FreeLabel{one, 5, 3, "1"}});
    d.Labels(IndexHeight, Times, Regular,
             {FreeLabel{two, 13, 10, "2"}, FreeLabel{one, 13, 10, "2"}, FreeLabel{d.Stored(AxisRight), -32, -75, "1"}});
}

void MarksLinked() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, Mark2Front, Mark2Plan);
    d.Line(Mark1Front, Mark1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2Front, Mark1Front, Mark2Plan, Mark1Plan});
    d.Labels(16, Times, Regular, {{Mark2Plan, 5, 0, "2"}, {Mark1Plan, 7, -5, "1"}});
    d.Labels(IndexHeight, Times, Regular, {{Mark2Plan, 14, 7, "1"}, {Mark1Plan, 15, 5, "1"}});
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
    d.Labels(PointLabelHeight, Times, Italic,
             {{AImage, 23, -60, "a'"}, {LImage, -16, 37, "b'"}, {LImage, 9, -12, "L'"}});
}

void SecondaryLineToL1() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, LImage, LImage1);
    d.Line(ThickPen(DarkBlue), BImage1, LImage1);
    d.Line(AImage1, LImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage1, AImage1, LImage1});
    d.Labels(PointLabelHeight, Times, Italic,
             {{AImage1, 52, -90, "a'"}, {PictureP1, -9, -60, "b'"}, {LImage1, 5, 3, "L'"}});
    d.Labels(IndexHeight, Times, Regular, {{LImage1, 15, 13, "1"}, {AImage1, 62, -80, "1"}, {PictureP1, -1, -50, "1"}});
}

void L1OnBase() {
    using namespace TwoViewProblem;
    const Pt l{P[LImage1].x, P[PictureBaseLeft].y};
    d.Line(d.Stored(LImage1), l);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage1});
    d.Dot(l);
    d.Labels(PointLabelHeight, Times, Italic, {FreeLabel{l, 2, 3, "L"}});
}

void VanishingPointL() {
    using namespace TwoViewProblem;
    d.Line(S1, L);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    d.Labels(PointLabelHeight, Times, Italic, {{L, 2, 3, "L"}});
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
