// Illustration 5.32: the segments from a point A to a line m inclined to m
// at a given angle.  The plane of A and m is made projecting by a new axis X1
// normal to the frontal f'' through A, then level by a second axis X2
// parallel to its edge view; in the second new view the plane shows in true
// shape and the two segments at that angle are drawn there, then carried
// back through the first new view to m'' and m'.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The construction's points in design units: X in every view, Y in the
// plan, Z in the front view and the new views drawn over it.  The ends of m
// and the point A; the point 1 where the frontal f through A meets m; the foot of A'' on the first new axis
// X1 and the ends of X1; the feet of m's ends on X1, their new views and
// A's (the plane's edge view); the foot of A1 on the second new axis X2
// and the ends of X2; the feet of m's ends on X2; in the second new view
// m's ends, A, the foot of the perpendicular from A to m, and the ends B
// and C of the two segments; B and C carried back to the first new view
// and then to both given views.
// clang-format off
enum : int {
    MStart, MEnd, A, One, AOnX1, X1Start, X1End, MStartOnX1, MEndOnX1, MStart1, MEnd1, A1, A1OnX2, X2Start, X2End,
    MStart1OnX2, MEnd1OnX2, MStart2, MEnd2, A2, AFootOnM2, B2, C2, B1, C1, B, C, PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 350, AxisRight = 250;
// The ends of m and the point A, each by its x and its distances above and
// below the axis; the angle the segments make with m, in degrees.
struct AxisGiven {
    double x, above, below;
};
constexpr AxisGiven GivenMStart = {40, 30, 50}, GivenMEnd = {160, 150, 190}, GivenA = {180, 80, 80};
constexpr double SegmentAngle = 65;
// X1 crosses f'' at AToX1 from A'' and runs X1BeforeFoot to its left and
// X1AfterFoot to its right; X2 stands A1ToX2 from A1 and runs X2BeforeFoot
// and X2AfterFoot either side of A1's foot on it.
constexpr double AToX1 = 50, X1BeforeFoot = 110, X1AfterFoot = 60;
constexpr double A1ToX2 = 60, X2BeforeFoot = 80, X2AfterFoot = 160;
// The radius of the arcs that mark the angle at B and C in the true shape.
constexpr double AngleArcRadius = 20;
// The heights of the points' and lines' names (and of the angle's letter),
// of the numbers of the new views under them, and of the points' numbers.
constexpr double NameHeight = 19;
constexpr double ViewIndexHeight = 14;
constexpr double NumberHeight = 16;

// The slopes of m'' and m', of the frontal f'' through A (the axis X1 runs
// perpendicular to it), of the plane's edge view in the first new view (the
// axis X2 runs parallel to it) and of m in the true shape.
double MFrontSlope() { return front.Slope(MStart, MEnd); }
double MPlanSlope() { return plan.Slope(MStart, MEnd); }
double FrontalSlope() { return front.Slope(One, A); }
double EdgeSlope() { return front.Slope(MEnd1, MStart1); }
double MTrueShapeSlope() { return front.Slope(MStart2, MEnd2); }

// Every point from the givens: the frontal through A meets m at 1; X1 square
// to f'' and the first new views at their depths; X2 along the edge view and
// the true shape at the heights from X1; there the segments at SegmentAngle
// to m, carried back through the first new view to m'' and m'.
void Construct() {
    P[MStart] = {GivenMStart.x, AxisY + GivenMStart.below, AxisY - GivenMStart.above};
    P[MEnd] = {GivenMEnd.x, AxisY + GivenMEnd.below, AxisY - GivenMEnd.above};
    P[A] = {GivenA.x, AxisY + GivenA.below, AxisY - GivenA.above};

    const double slopeMFront = MFrontSlope(), slopeMPlan = MPlanSlope();
    plan.Set(One, PointAtY(plan.Stored(MStart), slopeMPlan, P[A].y));
    front.PointAtX(One, MStart, slopeMFront, P[One].x);

    const double slopeF = FrontalSlope();
    front.PointAlong(AOnX1, A, slopeF, AToX1, LargerX);
    front.PointAlong(X1Start, AOnX1, -1 / slopeF, X1BeforeFoot, SmallerX);
    front.PointAlong(X1End, AOnX1, -1 / slopeF, X1AfterFoot, LargerX);
    front.Meet(MStartOnX1, MStart, slopeF, AOnX1, -1 / slopeF);
    front.Meet(MEndOnX1, MEnd, slopeF, AOnX1, -1 / slopeF);
    front.PointAlong(MStart1, MStartOnX1, slopeF, GivenMStart.below, LargerX);
    front.PointAlong(MEnd1, MEndOnX1, slopeF, GivenMEnd.below, LargerX);
    front.PointAlong(A1, AOnX1, slopeF, GivenA.below, LargerX);

    const double slopeEdge = EdgeSlope();
    front.PointAlong(A1OnX2, A1, -1 / slopeEdge, A1ToX2, LargerX);
    front.PointAlong(X2Start, A1OnX2, slopeEdge, X2BeforeFoot, SmallerX);
    front.PointAlong(X2End, A1OnX2, slopeEdge, X2AfterFoot, LargerX);
    front.Meet(MStart1OnX2, MStart1, -1 / slopeEdge, X2Start, slopeEdge);
    front.Meet(MEnd1OnX2, MEnd1, -1 / slopeEdge, X2Start, slopeEdge);
    const double depthM1 = Distance(front, MStart, MStartOnX1);
    const double depthM2 = Distance(front, MEnd, MEndOnX1);
    const double depthA = Distance(front, A, AOnX1);
    front.PointAlong(MStart2, MStart1OnX2, -1 / slopeEdge, depthM1, LargerX);
    front.PointAlong(MEnd2, MEnd1OnX2, -1 / slopeEdge, depthM2, LargerX);
    front.PointAlong(A2, A1OnX2, -1 / slopeEdge, depthA, LargerX);

    const double slopeM2 = MTrueShapeSlope();
    front.Meet(AFootOnM2, A2, -1 / slopeM2, MEnd2, slopeM2);
    const double tanAngle = std::tan(Radians(SegmentAngle));
    const double heightA = Distance(front, A2, AFootOnM2);
    const double offset = heightA / tanAngle;
    front.PointAlong(B2, AFootOnM2, slopeM2, offset, SmallerX);
    front.PointAlong(C2, AFootOnM2, slopeM2, offset, LargerX);

    front.Meet(B1, B2, -1 / slopeEdge, MStart1, slopeEdge);
    front.Meet(C1, C2, -1 / slopeEdge, MStart1, slopeEdge);
    // Each end carried back along its link from the first new view onto m''
    // and down onto m'.
    for (const auto& [end, end1] : {std::pair{B, B1}, std::pair{C, C1}}) {
        front.Meet(end, end1, slopeF, MStart, slopeMFront);
        plan.PointAtX(end, MStart, slopeMPlan, P[end].x);
    }
}

// The heading and the rule under the statement start at its left edge.
constexpr double StatementLeft = 385;
const TextLine Page1Heading[] = {{StatementLeft, 20, "Задача:"}};
const TextLine Page1Lines[] = {{450, 20, "Соединить  точку  A  с  прямой  m"}};

const TextLine Page2Lines[] = {{385, 100, "положение  уровня  и  строим  отрезки."}};

// Page 1 stands left by the page shift of the smallest screens, page 2
// five units further left (its first line follows the plane's name).
constexpr double NarrowShiftLeft = 15, Page2FurtherLeft = 5;
constexpr Banded NarrowShift = Shift15(-NarrowShiftLeft);
constexpr Banded Page2Shift = Shift15(-(NarrowShiftLeft + Page2FurtherLeft));
// The rule under the statement, from its left end (moved with the page) to
// the window's edge.
constexpr Pt RuleStart = {StatementLeft, 70};
// The task: the heading in blue, the lines in black; the angle in the
// Symbol face follows the words of its line, its degree ring the 65 in it
// and the full stop the ring.
// clang-format off
const SetLine Page1SetLines[] = {
    {450, 40, BlackText, {{RunFont::Body, 0, "отрезком  под  углом  к  m:"},
                          {SetFont(Body5_28, Symbol, Regular), 10, "a  =  65"}, RingAfterNumber(RingFill::White, 4, 6),
                          CellAfter(SetFont(Body5_28, Symbol, Regular), 8, ".")}},
};
// clang-format on
const PageBlock Page1Rows[] = {{.height = Body5_28, .colour = BlackText, .lines = Page1Lines, .shift = NarrowShift}};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = NarrowShift,
                               .blocks = Page1Rows,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
// Its first line: the plane's name and the words after
// it follow its first word.
// clang-format off
const SetLine Page2SetLines[] = {
    {400, 80, BlackText, {{RunFont::Body, 0, "Плоскость"},
                          {SetFont(FixedHeight(23), Symbol, Regular), 10, "S", -2},
                          {RunFont::Body, 1, "(A, m)", -2},
                          {RunFont::Body, 10, "переводим  в"}}},
};
const PageBlock Page2Rows[] = {{.height = Body5_28, .colour = BlackText, .lines = Page2Lines, .shift = NarrowShift}};
// clang-format on
const PageDescription Page2 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Page2Shift,
                               .blocks = Page2Rows,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.32", Page1);
MORLIN_PAGE("5.32", Page2);

// The given line m and its new views are drawn in LineMPen, the sought
// segments in SegmentPen.
constexpr Pen LineMPen = ThickPen(DarkBlue);
constexpr Pen SegmentPen = ThickPen(Red);

// A's views are filled dots, the points found from it open ones, both ringed
// in dark blue.
void GivenDots(const View& v, std::initializer_list<int> points) {
    v.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), points);
}
void FoundDots(const View& v, std::initializer_list<int> points) {
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}

const LabelInView GivenNames[] = {{&front, {A, -2, 1, "A''"}},
                                  {&plan, {A, 8, -10, "A'"}},
                                  {&front, {MEnd, -30, -5, "m''"}},
                                  {&plan, {MEnd, -30, -7, "m'"}}};

// The names of A and m in both views.
void GivenLabels() { LabelsInViews(NameHeight, Times, Italic, GivenNames); }

// Where the names of B and C stand off their points, the same for both
// ends: in the plan (left of them), in the second new view and in the first
// (right of them).
constexpr Pt EndNameInPlan = {-22, -5}, EndNameInSecondView = {7, -5}, EndNameInFirstView = {9, -10};

// The names of the segments' ends B and C in the front view and in the plan.
void SegmentEndNamesInFront() { front.Labels(NameHeight, Times, Italic, {{B, -19, -15, "B''"}, {C, -22, -12, "C''"}}); }
void SegmentEndNamesInPlan() {
    plan.Labels(NameHeight, Times, Italic,
                {{B, EndNameInPlan.x, EndNameInPlan.y, "B'"}, {C, EndNameInPlan.x, EndNameInPlan.y, "C'"}});
}

// The given line m in both views, and the given point A.
void LineM() {
    front.Line(LineMPen, MStart, MEnd);
    plan.Line(LineMPen, MStart, MEnd);
}
void PointA() {
    GivenDots(front, {A});
    GivenDots(plan, {A});
}

// The two segments AB and AC in one of the given views, with the dots of
// their ends.
void SegmentsIn(const View& v) {
    v.Line(SegmentPen, A, B);
    v.Line(SegmentPen, A, C);
    GivenDots(v, {A});
    FoundDots(v, {B, C});
}

// The final picture: m'' and m', the two solutions, the points and labels.
void DrawFinalPicture() {
    LineM();
    SegmentsIn(plan);
    SegmentsIn(front);
    GivenLabels();
    SegmentEndNamesInFront();
    SegmentEndNamesInPlan();
}

}  // namespace

double segments_inclined_to_line::TrueShapeSlopeOfM() { return MTrueShapeSlope(); }
double segments_inclined_to_line::TrueShapeSlopeOfAB() { return front.Slope(B2, A2); }
double segments_inclined_to_line::TrueShapeSlopeOfAC() { return front.Slope(C2, A2); }

void Text5_32Page1() { PrintPage(Page1); }

// Takes its x correction itself, so that it stands right even when the first
// page was hidden and printed nothing.
void Text5_32Page2() {
    const View shifted = plan.ShiftedWithPage(NarrowShift);
    if (!PrintPage(Page2)) return;
    shifted.Line(ThinPen(DarkBlue), RuleStart, WindowEdge::Right);
}

namespace {

void Given() {
    SetCaption("   5.32  Соединить  точку  с  прямой  отрезком");
    Construct();
    LineM();
    PointA();
    plan.ProjectionAxis(AxisY, AxisRight);
    SelectTextColour(BlackText);
    GivenLabels();
    Text5_32Page1();
}

const LabelInView FrontalThroughANumbers[] = {{&front, {One, -18, -10, "1''"}}, {&plan, {One, -18, -8, "1'"}}};

void FrontalThroughA() {
    front.Line(ThickPen(Purple), A, One);
    plan.Line(ThickPen(Purple), A, One);
    TwoViewLink(EmeraldPen, plan, front, One);
    GivenDots(plan, {A});
    GivenDots(front, {A});
    FoundDots(plan, {One});
    FoundDots(front, {One});
    LabelsInViews(NumberHeight, Times, Regular, FrontalThroughANumbers);
    Text5_32Page2();
}

void FirstNewAxis() { front.Line(ThinPen(Black), X1Start, X1End); }

// The link of an end of m from its plan to its front view, on to its foot
// on X1 and its view in the first new view: one path.
void LinkToFirstNewView(int end, int onX1, int end1) {
    front.Path(EmeraldPen, {plan.Stored(end), front.Stored(end), front.Stored(onX1), front.Stored(end1)});
}

constexpr Pt M1NameBoxTopLeft = {-40, -12}, M1NameBoxBottomRight = {-12, 10};
const LabelInView PlaneOnEdgeNames[] = {{&front, {A1, 10, -10, "A'"}}, {&front, {MEnd1, -35, -12, "m'"}}};
const LabelInView PlaneOnEdgeIndices[] = {{&front, {A1, 20, 0, "1"}}, {&front, {MEnd1, -23, -2, "1"}}};

void PlaneOnEdge() {
    LinkToFirstNewView(MStart, MStartOnX1, MStart1);
    LinkToFirstNewView(MEnd, MEndOnX1, MEnd1);
    front.Line(EmeraldPen, A, A1);
    GivenDots(front, {A, A1});
    front.Line(LineMPen, MStart1, MEnd1);
    // The links under the name m'1 cleared for it.
    const Pt mEnd1 = front.Stored(MEnd1);
    front.WhiteBox(mEnd1 + M1NameBoxTopLeft, mEnd1 + M1NameBoxBottomRight);
    LabelsInViews(NameHeight, Times, Italic, PlaneOnEdgeNames);
    LabelsInViews(ViewIndexHeight, Times, Regular, PlaneOnEdgeIndices);
}

void SecondNewAxis() { front.Line(ThinPen(Black), X2Start, X2End); }

const LabelInView TrueShapeOfPlaneNames[] = {{&front, {A2, -15, 3, "A''"}}, {&front, {MEnd2, 8, 5, "m''"}}};
const LabelInView TrueShapeOfPlaneIndices[] = {{&front, {A2, -5, 13, "2"}}, {&front, {MEnd2, 22, 15, "2"}}};

void TrueShapeOfPlane() {
    front.Line(EmeraldPen, MStart1, MStart1OnX2);
    front.Line(EmeraldPen, MEnd1, MEnd1OnX2);
    front.Line(EmeraldPen, A1, A1OnX2);
    front.Line(EmeraldPen, MStart1OnX2, MStart2);
    front.Line(EmeraldPen, MEnd1OnX2, MEnd2);
    front.Line(EmeraldPen, A1OnX2, A2);
    front.Line(LineMPen, MStart2, MEnd2);
    GivenDots(front, {A2});
    LabelsInViews(NameHeight, Times, Italic, TrueShapeOfPlaneNames);
    LabelsInViews(ViewIndexHeight, Times, Regular, TrueShapeOfPlaneIndices);
}

void SegmentsAtTheAngle() {
    using namespace segments_inclined_to_line;
    const double slopeM2 = TrueShapeSlopeOfM();
    front.Line(SegmentPen, A2, B2);
    front.Line(SegmentPen, A2, C2);
    front.Arc(ThinPen(Black), front.Stored(B2), AngleArcRadius, slopeM2, TrueShapeSlopeOfAB(), FirstToSecond);
    front.Arc(ThinPen(Black), front.Stored(C2), AngleArcRadius, TrueShapeSlopeOfAC(), slopeM2, SecondToSecond);
    GivenDots(front, {A2});
    FoundDots(front, {B2, C2});
    front.Labels(NameHeight, Symbol, Regular, {{B2, -15, -38, "a"}, {C2, -21, 10, "a"}});
    front.Labels(NameHeight, Times, Italic,
                 {{B2, EndNameInSecondView.x, EndNameInSecondView.y, "B''"},
                  {C2, EndNameInSecondView.x, EndNameInSecondView.y, "C''"}});
    front.Labels(ViewIndexHeight, Times, Regular, {{B2, 17, 5, "2"}, {C2, 18, 5, "2"}});
}

const LabelInView SegmentsInFirstNewViewIndices[] = {{&front, {B1, 19, 0, "1"}}, {&front, {C1, 20, 0, "1"}}};

void SegmentsInFirstNewView() {
    front.Line(EmeraldPen, B2, B1);
    front.Line(EmeraldPen, C2, C1);
    FoundDots(front, {B2, C2, B1, C1});
    front.Labels(NameHeight, Times, Italic,
                 {{B1, EndNameInFirstView.x, EndNameInFirstView.y, "B'"},
                  {C1, EndNameInFirstView.x, EndNameInFirstView.y, "C'"}});
    LabelsInViews(ViewIndexHeight, Times, Regular, SegmentsInFirstNewViewIndices);
}

void SegmentsInFront() {
    front.Line(EmeraldPen, B1, B);
    front.Line(EmeraldPen, C1, C);
    SegmentsIn(front);
    FoundDots(front, {B1, C1});
    SegmentEndNamesInFront();
}

void SegmentsInPlan() {
    TwoViewLink(EmeraldPen, front, plan, B);
    TwoViewLink(EmeraldPen, front, plan, C);
    SegmentsIn(plan);
    // The links run from the centres of B'' and C'': their dots drawn over
    // the links' ends.
    FoundDots(front, {B, C});
    SegmentEndNamesInPlan();
}

void Answer() {
    ClearScreen();
    DrawFinalPicture();
    Text5_32Page1();
    Text5_32Page2();
}

const StepRoutine Steps[] = {Given,
                             FrontalThroughA,
                             FirstNewAxis,
                             PlaneOnEdge,
                             SecondNewAxis,
                             TrueShapeOfPlane,
                             SegmentsAtTheAngle,
                             SegmentsInFirstNewView,
                             SegmentsInFront,
                             SegmentsInPlan,
                             Answer};

}  // namespace

void Illustration5_32() { RunStep(Steps); }
