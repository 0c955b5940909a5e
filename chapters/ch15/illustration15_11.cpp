// Illustration 15.11: the perspective of a point brought onto the picture
// plane.  A horizontal line through the secondary projection meets the base
// line; there the true height is laid off on the picture plane and carried
// back to the line's vanishing point; the vertical through the secondary
// projection cuts off the perspective.  The first construction in a bare
// perspective frame, the second a problem on a two-view drawing; each
// computes its points into its own table at its first step.
#include "chapters/ch15/ch15_10.h"

namespace {

// Each construction keeps its points in a table of its own.

constexpr double PointLabelHeight = 19;     // letters of points and lines, Times italic
constexpr double GreekLetterHeight = 20;    // Δ and Σ, Symbol
constexpr double IndexHeight = 13;          // indices and numbers, Times
constexpr double FrameNumberHeight = 15;    // the numbers 1 to 4 of the bare frame, Times
constexpr double PlanNumberHeight = 16;     // the numbers of the marks in the plan, Times
constexpr double PictureNumberHeight = 14;  // the numbers of the marks on the picture, Times
constexpr double PictureLetterHeight = 18;  // A' and B' on the picture, Times italic

// The pens and marks of both constructions: given and found lines thick,
// rays and construction lines thin, points marked open or filled.
constexpr Pen LinePen = ThickPen(DarkBlue);
constexpr Pen RayPen = ThinPen(DarkBlue);
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush OpenMark = ColorBrush(White);
constexpr Brush FilledMark = ColorBrush(DarkBlue);


// ------------------------------------------------ the first construction
// The givens: k from its left end to its right, h the eye height above it;
// the secondary projections A'1 and B'1, L on h; the true heights of A
// (above k) and B (below it).
constexpr Pt FrameBaseLeft = {20, 450};
constexpr double FrameBaseRightX = 480;
constexpr double FrameEyeHeight = 300;
constexpr double A1RightOfK = 170;
constexpr double A1AboveK = 130;
constexpr double B1LeftOfKEnd = 100;
constexpr double B1AboveK = 90;
constexpr double LRightOfK = 270;
constexpr double HeightOfA = 150;
constexpr double DepthOfB = 70;

// In a bare perspective frame: the lines through A'1 and B'1 vanishing in L
// meet k in 1 and 2, where the true heights (3 and 4) stand; the lines from
// them back to L cut off A' and B' above A'1 and B'1.
namespace BareFrame {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage1 = FramePointCount, BImage1, L,   // A'1, B'1, L
    Point1, Point2, Point3, Point4, AImage, BImage,   // 1 and 2 on k, the heights 3 and 4, A', B'
    PointCount
};
// clang-format on
PointTable<PointCount> P;
// The views draw a point's dot, its labels and the lines through it about
// the one place the kit draws the point (CentredMarks),
// so that the lines meet at their dots' centres at every size of the window.
const View d(CentredMarks, P, Projection::Plan);
// The names of k and h right of their left ends; A'1 and B'1 named above
// right, their indices after the letters.
constexpr Pt LineNameAtLeft = {8, 3};
constexpr Pt SecondaryName = {8, -12};
constexpr Pt SecondaryIndex = {18, -2};
}  // namespace BareFrame

void ComputeFrame() {
    using namespace BareFrame;
    d.Set(BaseLeft, FrameBaseLeft);
    d.Set(BaseRight, FrameBaseRightX, P[BaseLeft].y);
    d.Set(HorizonLeft, P[BaseLeft].x, P[BaseLeft].y - FrameEyeHeight);
    d.Set(HorizonRight, P[BaseRight].x, P[HorizonLeft].y);
    d.Set(AImage1, P[BaseLeft].x + A1RightOfK, P[BaseLeft].y - A1AboveK);
    d.Set(BImage1, P[BaseRight].x - B1LeftOfKEnd, P[BaseLeft].y - B1AboveK);
    d.Set(L, P[BaseLeft].x + LRightOfK, P[HorizonLeft].y);
    d.Meet(Point1, L, d.Slope(AImage1, L), BaseLeft, 0);
    d.Meet(Point2, L, d.Slope(BImage1, L), BaseLeft, 0);
    d.Set(Point3, P[Point1].x, P[Point1].y - HeightOfA);
    d.Set(Point4, P[Point2].x, P[Point2].y + DepthOfB);
    d.PointAtX(AImage, Point3, d.Slope(Point3, L), P[AImage1].x);
    d.PointAtX(BImage, Point4, d.Slope(Point4, L), P[BImage1].x);
}

void GivenFrame() {
    using namespace BareFrame;
    SetCaption("    15.11    Перспектива  точки.  Вынесение  на  картинную  плоскость.");
    ComputeFrame();
    d.Line(ThickPen(Black), BaseLeft, BaseRight);
    d.Line(ThickPen(Black), HorizonLeft, HorizonRight);
    d.Dots(PointPen, FilledMark, {AImage1, BImage1});
    // The labels are black whatever colour the chapter grid left selected.
    SelectTextColour(BlackText);
    d.Labels(PointLabelHeight, Times, Italic,
             {LabelAt(BaseLeft, LineNameAtLeft, "k"), LabelAt(HorizonLeft, LineNameAtLeft, "h"),
              LabelAt(AImage1, SecondaryName, "A'"), LabelAt(BImage1, SecondaryName, "B'")});
    d.Labels(IndexHeight, Times, Regular,
             {LabelAt(AImage1, SecondaryIndex, "1"), LabelAt(BImage1, SecondaryIndex, "1")});
    Text15_11Page1();
}

void LinesToVanishingPoints() {
    using namespace BareFrame;
    d.Line(LinePen, Point1, L);
    d.Line(LinePen, Point2, L);
    d.Dots(PointPen, OpenMark, {L, Point1, Point2});
    d.Labels(PointLabelHeight, Times, Italic, {{L, -3, -22, "L"}});
    d.Labels(FrameNumberHeight, Times, Regular, {{Point1, -2, 5, "1"}, {Point2, 4, 5, "2"}});
    Text15_11Page2();
}

void TrueHeightsOnPicture() {
    using namespace BareFrame;
    d.Line(ThickPen(Red), Point1, Point3);
    d.Line(ThickPen(Red), Point2, Point4);
    d.Dots(PointPen, OpenMark, {Point1, Point2, Point3, Point4});
    d.Labels(GreekLetterHeight, Symbol, Regular, {{Point1, -22, -90, "D"}, {Point2, 7, 30, "D"}});
    d.Labels(IndexHeight, Times, Regular, {{Point1, -11, -80, "1"}, {Point2, 19, 40, "2"}});
    d.Labels(FrameNumberHeight, Times, Regular, {{Point3, -2, -21, "3"}, {Point4, -2, 5, "4"}});
}

void HeightsBackToL() {
    using namespace BareFrame;
    d.Line(LinePen, Point3, L);
    d.Line(LinePen, Point4, L);
    d.Dots(PointPen, OpenMark, {L, Point3, Point4});
}

void PerspectivesAAndB() {
    using namespace BareFrame;
    d.Line(LinkPen, AImage1, AImage);
    d.Line(LinkPen, BImage1, BImage);
    d.Dots(PointPen, FilledMark, {AImage, BImage});
    d.Labels(PointLabelHeight, Times, Italic, {{AImage, -5, -25, "A'"}, {BImage, -18, 2, "B'"}});
}

// ----------------------------------------------- the second construction
// The second construction, on a two-view drawing: the front view above the
// axis, the plan with k below it, A and B with the lines a and b through
// them; the picture on the right; the trace of the horizon plane and the
// points 1, 2 where a and b cross it, carried through the plan to the
// picture, give the vanishing point L' of the lines and L in the plan.
// The givens: the axis, k of the plan below it; A and B on k (their
// heights above the axis in the front view), the lines a and b through
// them, parallel in the plan, a2 rising to its point above a1's end and
// drawn on beyond it by a share of its length; P1 on k, the standing point S1 the distance of view
// below it; the picture right of the views, k' below the plan's k, its
// principal point P1 in the middle, h and the horizon plane's trace the eye
// height above k' and the axis.
constexpr Pt AxisLeftEnd = {20, 250};
constexpr double AxisRightX = 300;
constexpr double PlanBaseY = 440;
constexpr double ARightOfAxis = 30;
constexpr double BRightOfA = 65;
constexpr double FrontHeightOfA = 30;
constexpr double FrontHeightOfB = 40;
constexpr double LinesRun = 80;
constexpr double A1LineEndBelowAxis = 40;
constexpr double A2LineMidHeight = 160;
constexpr double DrawnOnShare = 0.4;
constexpr double P1RightOfK = 140;
constexpr double DistanceOfView = 70;
constexpr double PictureRightOfAxis = 150;
constexpr double PictureBelowPlanBase = 85;
constexpr double PictureWidth = 300;
constexpr double EyeHeight = 145;
// The link lines of A and B begin as stubs: up from the plan's points, and
// down from the front view's past the axis.
constexpr double PlanLinkStub = 35;
constexpr double FrontLinkPastAxis = 15;
// The sign of the picture plane PP: its edge, a vertical inset from the
// axis's right end up to the horizon plane's trace, and a leader off it to
// the right at a height above the axis.
constexpr double PictureSignInset = 70;
constexpr double PictureSignLeaderHeight = 60;
constexpr double PictureSignLeaderLength = 50;
// The name PP of the picture plane and its index 1 over the leader, from
// the leader's start.
constexpr Pt PictureSignName = {20, -25};
constexpr Pt PictureSignIndex = {38, -15};

namespace TwoViewProblem {
// clang-format off
enum : int {
    AxisLeft, AxisRight, PlanBaseLeft, PlanBaseRight, A, AOnLine, B, BOnLine, ALineEnd, BLineEnd,   // the axis, k of the plan, A, a's point at a1's end (a2 runs through it), B, b's, the ends of a2 and b2
    PlanP1, S1, PictureBaseLeft, PictureBaseRight, PictureP1, PictureHorizonLeft, PictureHorizonRight, BImage1, AImage1, BImage, AImage,   // P1 and S1 of the plan, the picture's k, P1, h, B'1, A'1, B', A'
    Mark2, Mark1, Mark2OnBase, Mark1OnBase, PictureMark2, PictureMark1, Mark2Image, Mark1Image,   // 2 and 1 on the horizon plane's trace (front), in the plan, on k, in the picture, on h
    LImage, LImage1, L,   // L', L'1, L of the plan
    AOnAxis, BOnAxis, TraceLeft, TraceRight, LOnPictureBase,   // A2's and B2's feet on the axis, the horizon plane's trace, L'1 carried down onto the picture's k
    PointCount
};
// clang-format on
// The points in space: the plan and the picture (x, y), the front view
// (x, z); the axis stands at one place in both.  Both views centre their
// marks on their points as drawn (CentredMarks), as the bare frame's does.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The places of the names shared by points of one role: below left of a
// point of the plan and its index after it; k at the right ends of its
// lines; A2 and B2 left of their points and their indices; A'1 and B'1
// below their points and their indices; the numbers 2 and 1 on the horizon
// plane's trace and their indices; L beside its point.
constexpr Pt NameBelow = {-5, 4};
constexpr Pt IndexBelow = {5, 14};
constexpr Pt KNameAtRight = {-10, -20};
constexpr Pt FrontName = {-23, -15};
constexpr Pt FrontIndex = {-12, -5};
constexpr Pt SecondaryName = {-8, 4};
constexpr Pt SecondaryIndex = {3, 14};
constexpr Pt TraceNumber = {5, 3};
constexpr Pt TraceIndex = {13, 10};
constexpr Pt LName = {2, 3};
}  // namespace TwoViewProblem

// A point of k in the plan carried onto the picture's k, and back: the
// two keep their distances from their principal points P1.
double PictureXOf(double planX) {
    using namespace TwoViewProblem;
    return P[PictureP1].x - (P[PlanP1].x - planX);
}
double PlanXOf(double pictureX) {
    using namespace TwoViewProblem;
    return P[PlanP1].x - (P[PictureP1].x - pictureX);
}

void ComputeProblem() {
    using namespace TwoViewProblem;
    d.Set(AxisLeft, AxisLeftEnd);
    d.Set(AxisRight, AxisRightX, P[AxisLeft].y);
    front.Set(AxisLeft, d.Stored(AxisLeft));
    front.Set(AxisRight, d.Stored(AxisRight));
    d.Set(PlanBaseLeft, P[AxisLeft].x, PlanBaseY);
    d.Set(PlanBaseRight, P[AxisRight].x, P[PlanBaseLeft].y);
    d.Set(A, P[AxisLeft].x + ARightOfAxis, P[PlanBaseLeft].y);
    d.Set(AOnLine, P[A].x + LinesRun, P[AxisLeft].y + A1LineEndBelowAxis);
    const double slopeInPlan = d.Slope(A, AOnLine);  // of a1 and b1
    d.Set(B, P[A].x + BRightOfA, P[PlanBaseLeft].y);
    d.PointAtX(BOnLine, B, slopeInPlan, P[B].x + LinesRun);
    front.Set(A, P[A].x, P[AxisLeft].z - FrontHeightOfA);
    front.Set(AOnLine, P[AOnLine].x, P[AxisLeft].z - A2LineMidHeight);
    const double slopeInFront = front.Slope(A, AOnLine);  // of a2 and b2
    front.Set(B, P[B].x, P[AxisLeft].z - FrontHeightOfB);
    front.PointAtX(BOnLine, B, slopeInFront, P[BOnLine].x);
    front.Set(AOnAxis, P[A].x, P[AxisLeft].z);
    front.Set(BOnAxis, P[B].x, P[AxisLeft].z);
    // a2 and b2 drawn on past their middle points by a share of their length so far.
    const auto drawnOn = [](int from, int mid) {
        return Pt{(1 + DrawnOnShare) * P[mid].x - DrawnOnShare * P[from].x,
                  (1 + DrawnOnShare) * P[mid].z - DrawnOnShare * P[from].z};
    };
    front.Set(ALineEnd, drawnOn(A, AOnLine));
    front.Set(BLineEnd, drawnOn(B, BOnLine));
    d.Set(PlanP1, P[PlanBaseLeft].x + P1RightOfK, P[PlanBaseLeft].y);
    d.Set(S1, P[PlanP1].x, P[PlanP1].y + DistanceOfView);
    d.Set(PictureBaseLeft, P[AxisRight].x + PictureRightOfAxis, P[PlanBaseLeft].y + PictureBelowPlanBase);
    d.Set(PictureBaseRight, P[PictureBaseLeft].x + PictureWidth, P[PictureBaseLeft].y);
    d.Set(PictureP1, P[PictureBaseLeft].x + PictureWidth / 2, P[PictureBaseLeft].y);
    d.Set(PictureHorizonLeft, P[PictureBaseLeft].x, P[PictureBaseLeft].y - EyeHeight);
    d.Set(PictureHorizonRight, P[PictureBaseRight].x, P[PictureHorizonLeft].y);
    d.Set(BImage1, PictureXOf(P[B].x), P[PictureBaseLeft].y);
    d.Set(AImage1, PictureXOf(P[A].x), P[PictureBaseLeft].y);
    // A and B lie in the picture plane (on k): their perspectives stand over
    // their secondary projections by their true heights above the axis.
    d.Set(BImage, P[BImage1].x, P[BImage1].y - (P[AxisLeft].z - P[B].z));
    d.Set(AImage, P[AImage1].x, P[AImage1].y - (P[AxisLeft].z - P[A].z));
    // The horizon plane's trace, the eye height above the axis; 2 and 1
    // where a2 and b2 meet it.
    front.Set(TraceLeft, P[AxisLeft].x, P[AxisLeft].z - EyeHeight);
    front.Set(TraceRight, P[AxisRight].x, P[TraceLeft].z);
    front.Meet(Mark2, B, slopeInFront, TraceLeft, 0);
    front.Meet(Mark1, A, slopeInFront, TraceLeft, 0);
    d.PointAtX(Mark2, B, slopeInPlan, P[Mark2].x);
    d.PointAtX(Mark1, A, slopeInPlan, P[Mark1].x);
    // The rays from S1 to 2 and 1 meet k, each set on k's line exactly.
    d.Meet(Mark2OnBase, S1, d.Slope(S1, Mark2), PlanBaseLeft, 0);
    P[Mark2OnBase].y = P[PlanBaseLeft].y;
    d.Meet(Mark1OnBase, S1, d.Slope(S1, Mark1), PlanBaseLeft, 0);
    P[Mark1OnBase].y = P[PlanBaseLeft].y;
    d.Set(PictureMark2, PictureXOf(P[Mark2OnBase].x), P[PictureP1].y);
    d.Set(PictureMark1, PictureXOf(P[Mark1OnBase].x), P[PictureP1].y);
    d.Set(Mark2Image, P[PictureMark2].x, P[PictureHorizonRight].y);
    d.Set(Mark1Image, P[PictureMark1].x, P[PictureHorizonRight].y);
    d.Meet(LImage, BImage, d.Slope(BImage, Mark2Image), AImage, d.Slope(AImage, Mark1Image));
    d.Set(LImage1, P[LImage].x, P[PictureHorizonRight].y);
    d.Set(LOnPictureBase, P[LImage1].x, P[PictureBaseLeft].y);
    d.Set(L, PlanXOf(P[LImage1].x), P[A].y);
}

// The link of a point of the plan in the link pen: a stub up from its
// plan, and down from its front view (frontHeight above the axis) past the
// axis.
void LinkStubs(int point, double frontHeight) {
    using namespace TwoViewProblem;
    Select(LinkPen);
    d.Tick(point, 0, 0, 0, -PlanLinkStub);
    front.Tick(point, 0, 0, 0, frontHeight + FrontLinkPastAxis);
}

void GivenViews() {
    using namespace TwoViewProblem;
    ComputeProblem();
    ClearScreen();
    d.Line(ThickPen(Black), AxisLeft, AxisRight);
    d.Line(ThickPen(Black), PlanBaseLeft, PlanBaseRight);
    d.Line(ThickPen(Black), PictureBaseLeft, PictureBaseRight);
    d.Line(ThickPen(Black), PictureHorizonLeft, PictureHorizonRight);
    d.Line(LinePen, A, AOnLine);
    d.Line(LinePen, B, BOnLine);
    front.Line(A, ALineEnd);
    front.Line(B, BLineEnd);
    LinkStubs(A, FrontHeightOfA);
    LinkStubs(B, FrontHeightOfB);
    d.Line(RayPen, PlanP1, S1);
    d.Dots(PointPen, FilledMark, {PlanP1, S1, PictureP1});
    d.Dots(PointPen, OpenMark, {A, B});
    front.Dots(PointPen, OpenMark, {A, B});
    d.Labels(PointLabelHeight, Times, Italic,
             {
                 LabelAt(A, NameBelow, "A"),
                 LabelAt(B, NameBelow, "B"),
                 LabelAt(PlanBaseRight, KNameAtRight, "k"),
                 LabelAt(PictureBaseRight, KNameAtRight, "k"),
                 {PictureHorizonRight, -10, 4, "h"},
                 LabelAt(S1, NameBelow, "S"),
                 {PlanP1, -9, -26, "P"},
                 {PictureP1, -8, 3, "P"},
             });
    // In the order the reader meets them: A2, B2, then a1, b1, then a2, b2.
    front.Labels(PointLabelHeight, Times, Italic, {LabelAt(A, FrontName, "A"), LabelAt(B, FrontName, "B")});
    d.Labels(PointLabelHeight, Times, Italic, {{AOnLine, -58, 60, "a"}, {BOnLine, -54, 55, "b"}});
    front.Labels(PointLabelHeight, Times, Italic, {{ALineEnd, -35, 5, "a"}, {BLineEnd, -35, 10, "b"}});
    d.Labels(IndexHeight, Times, Regular,
             {
                 LabelAt(A, IndexBelow, "1"),
                 LabelAt(B, IndexBelow, "1"),
                 {S1, 4, 14, "1"},
                 {PlanP1, -1, -16, "1"},
                 {PictureP1, 0, 13, "1"},
             });
    front.Labels(IndexHeight, Times, Regular, {LabelAt(A, FrontIndex, "2"), LabelAt(B, FrontIndex, "2")});
    d.Labels(IndexHeight, Times, Regular, {{AOnLine, -48, 70, "1"}, {BOnLine, -46, 65, "1"}});
    front.Labels(IndexHeight, Times, Regular, {{ALineEnd, -25, 15, "2"}, {BLineEnd, -27, 20, "2"}});
    Text15_11Page3();
}

void SecondaryProjectionOfA() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(Red), PictureP1, AImage1);
    d.Line(ThickPen(Red), PlanP1, A);
    d.Dots(PointPen, FilledMark, {PlanP1, PictureP1});
    d.Dots(PointPen, OpenMark, {A, B, BImage1, AImage1});
    d.Labels(PointLabelHeight, Times, Italic,
             {LabelAt(BImage1, SecondaryName, "B'"), LabelAt(AImage1, SecondaryName, "A'")});
    d.Labels(IndexHeight, Times, Regular,
             {LabelAt(BImage1, SecondaryIndex, "1"), LabelAt(AImage1, SecondaryIndex, "1")});
    Text15_11Page4();
}

void PerspectivesOverSecondary() {
    using namespace TwoViewProblem;
    d.Line(ThickPen(DarkGreen), BImage1, BImage);
    d.Line(ThickPen(DarkGreen), AImage1, AImage);
    front.Line(A, AOnAxis);
    front.Line(B, BOnAxis);
    d.Dots(PointPen, OpenMark, {BImage1, AImage1, BImage, AImage});
    front.Dots(PointPen, OpenMark, {A, B});
    d.Labels(PictureLetterHeight, Times, Italic, {{BImage, -18, -8, "B'"}, {AImage, -18, -10, "A'"}});
}

void HorizonPlane() {
    using namespace TwoViewProblem;
    // The sign of the picture plane: its edge and the leader off it, from
    // the leader's start (offsets from the axis's right end).
    const Pt leaderStart = {-PictureSignInset, -PictureSignLeaderHeight};
    front.Line(ThinPen(Black), {front.Stored(AxisRight), -PictureSignInset, 0},
               {front.Stored(TraceRight), -PictureSignInset, 0});
    front.Tick(AxisRight, leaderStart.x, leaderStart.y, leaderStart.x + PictureSignLeaderLength, leaderStart.y);
    front.Line(ThickPen(Black), TraceLeft, TraceRight);
    front.Dots(PointPen, OpenMark, {Mark2, Mark1});
    front.Labels(GreekLetterHeight, Symbol, Regular, {{TraceLeft, 10, -22, "S"}});
    front.Labels(PointLabelHeight, Times, Italic, {LabelAt(AxisRight, leaderStart + PictureSignName, "PP")});
    front.Labels(PlanNumberHeight, Times, Regular,
                 {LabelAt(Mark2, TraceNumber, "2"), LabelAt(Mark1, TraceNumber, "1")});
    front.Labels(IndexHeight, Times, Regular,
                 {LabelAt(Mark2, TraceIndex, "2"), LabelAt(Mark1, TraceIndex, "2"),
                  LabelAt(AxisRight, leaderStart + PictureSignIndex, "1")});
}

void MarksLinked() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, front.Stored(Mark2), d.Stored(Mark2));
    d.Line(LinkPen, front.Stored(Mark1), d.Stored(Mark1));
    front.Dots(PointPen, OpenMark, {Mark2, Mark1});
    d.Dots(PointPen, OpenMark, {Mark2, Mark1});
    d.Labels(PlanNumberHeight, Times, Regular, {{Mark2, 5, 0, "2"}, {Mark1, 7, -5, "1"}});
    d.Labels(IndexHeight, Times, Regular, {{Mark2, 14, 7, "1"}, {Mark1, 15, 5, "1"}});
}

void RaysFromS1() {
    using namespace TwoViewProblem;
    d.Line(RayPen, S1, Mark2);
    d.Line(RayPen, S1, Mark1);
    d.Dots(PointPen, OpenMark, {Mark2, Mark1, Mark2OnBase, Mark1OnBase});
    d.Labels(PictureNumberHeight, Times, Regular, {{Mark2OnBase, 4, 3, "2"}, {Mark1OnBase, -8, 3, "1"}});
}

void MarksOnPicture() {
    using namespace TwoViewProblem;
    d.Dots(PointPen, NoBrush, {PictureMark2, PictureMark1});
    d.Labels(PictureNumberHeight, Times, Regular, {{PictureMark2, 4, -17, "2"}, {PictureMark1, -9, -17, "1"}});
}

void MarksCarriedUp() {
    using namespace TwoViewProblem;
    d.Line(RayPen, PictureMark2, Mark2Image);
    d.Line(RayPen, PictureMark1, Mark1Image);
    d.Dots(PointPen, OpenMark, {PictureMark2, PictureMark1, Mark2Image, Mark1Image});
    d.Labels(PictureNumberHeight, Times, Regular, {{Mark2Image, 4, 2, "2'"}, {Mark1Image, -8, -17, "1'"}});
}

// The names of the lines in the picture, each beside its line: a' up along
// it from A', b' below L' by its line; a'1 up along its line from A'1, b'1
// over P1 where its line passes.
constexpr Pt NameOfA = {23, -60};
constexpr Pt NameOfB = {-16, 37};
constexpr Pt NameOfA1 = {52, -90};
constexpr Pt NameOfB1 = {-9, -60};

void LinesToL() {
    using namespace TwoViewProblem;
    d.Line(LinePen, BImage, LImage);
    d.Line(LinePen, AImage, LImage);
    d.Dots(PointPen, OpenMark, {BImage, AImage, Mark2Image, Mark1Image, LImage});
    d.Labels(PointLabelHeight, Times, Italic,
             {LabelAt(AImage, NameOfA, "a'"), LabelAt(LImage, NameOfB, "b'"), {LImage, 9, -12, "L'"}});
}

void SecondaryLineToL1() {
    using namespace TwoViewProblem;
    d.Line(LinkPen, LImage, LImage1);
    d.Line(LinePen, BImage1, LImage1);
    d.Line(LinePen, AImage1, LImage1);
    d.Dots(PointPen, OpenMark, {BImage1, AImage1, LImage1});
    d.Labels(PointLabelHeight, Times, Italic,
             {LabelAt(AImage1, NameOfA1, "a'"), LabelAt(PictureP1, NameOfB1, "b'"), {LImage1, 5, 3, "L'"}});
    d.Labels(IndexHeight, Times, Regular, {{LImage1, 15, 13, "1"}, {AImage1, 62, -80, "1"}, {PictureP1, -1, -50, "1"}});
}

void L1OnBase() {
    using namespace TwoViewProblem;
    d.Line(RayPen, LImage1, LOnPictureBase);
    d.Dots(PointPen, OpenMark, {LImage1, LOnPictureBase});
    d.Labels(PointLabelHeight, Times, Italic, {LabelAt(LOnPictureBase, LName, "L")});
}

void VanishingPointL() {
    using namespace TwoViewProblem;
    d.Line(RayPen, S1, L);
    d.Dots(PointPen, OpenMark, {L});
    d.Labels(PointLabelHeight, Times, Italic, {LabelAt(L, LName, "L")});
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
