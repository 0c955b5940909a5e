// Illustration 8.14: the projections of a sphere from its centre O and a
// point A of its surface.  Both projections are circles of the radius |OA|,
// found by the right-triangle method: the leg O''A'', the depth difference
// of O and A, and the hypotenuse R; the last step shades the sphere.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/solvers.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The projection axis at AxisY, drawn from the window's left edge to
// AxisEndX.
constexpr double AxisY = 275, AxisEndX = 410;
// A point in space given by its x, its depth and its height: the plan shows
// it (x, y), its depth laid off below the axis, the front (x, z), its height
// laid off above the axis.
constexpr Pt3 AtDepthAndHeight(double x, double depth, double height) { return {x, AxisY + depth, AxisY - height}; }
// The sphere's centre O and the point A of its surface.
constexpr Pt3 GivenO = AtDepthAndHeight(200, 145, 140);
constexpr Pt3 GivenA = AtDepthAndHeight(270, 225, 210);
// The depth difference of O and A is drawn in the plan this far right of A'.
constexpr double DepthDifferenceRightOfA = 100;

// ----------------------------------------------------------- construction
// O and A in both views; the ends of the depth difference in the plan,
// level with O' and A', and its middle; in the front, the end of the depth
// difference laid off from A'' square to O''A'' (the triangle's second leg,
// the depth leg), that leg's middle and the middle of the hypotenuse from
// O'' to the depth leg's end.
enum : int { O, A, DepthEndAtO, DepthEndAtA, DepthMiddle, DepthLegEnd, DepthLegMiddle, HypotenuseMiddle, PointCount };
using Table = PointTable<PointCount>;

// The right-angle sign at A'': sides of SignSide along the two legs; its
// end on O''A'' is drawn SignEndShift off, its corner SignCornerShift off
// (left and down, towards O''), its dot of radius SignDotRadius
// SignDotShift off the middle of A'' and that corner.
constexpr double SignSide = 13, SignDotRadius = 2;
constexpr Pt SignEndShift = {-1, 0}, SignCornerShift = {-1, 1}, SignDotShift = {1, 1};

// The points, the sphere's radius (the hypotenuse's length, the true
// length of OA) and the corners of the right-angle sign at A''; the views
// below show the points.
struct Construction {
    Table points;
    double sphereRadius;
    RightAngleCorners signAtA;
};

// The right triangle in the front: O''A'' one leg, the depth difference of
// O and A the other, laid off from A'' square to O''A''; the depth
// difference itself in the plan, right of A'.
Construction Construct() {
    Construction c{};
    Table& p = c.points;
    p[O] = GivenO;
    p[A] = GivenA;
    const double depthX = GivenA.x + DepthDifferenceRightOfA;
    p[DepthEndAtO] = {depthX, GivenO.y};
    p[DepthEndAtA] = {depthX, GivenA.y};
    p[DepthMiddle] = PointAt(p[DepthEndAtO], p[DepthEndAtA], 0.5);

    const Pt oFront = ProjectionOf(GivenO, Projection::Front), aFront = ProjectionOf(GivenA, Projection::Front);
    const double legSlope = Slope(aFront, oFront), squareSlope = -1 / legSlope;
    const double depthDifference = std::fabs(GivenA.y - GivenO.y);
    const Pt legEnd = PointAlong(aFront, squareSlope, depthDifference, LargerX);
    p[DepthLegEnd] = FromProjection(legEnd, Projection::Front, 0);
    p[DepthLegMiddle] = FromProjection(Midpoint(aFront, legEnd), Projection::Front, 0);
    p[HypotenuseMiddle] = FromProjection(Midpoint(oFront, legEnd), Projection::Front, 0);
    c.sphereRadius = Distance(legEnd, oFront);

    const Pt onLeg = PointAlong(aFront, squareSlope, SignSide, LargerX);
    const Pt corner = PointAlong(onLeg, legSlope, SignSide, SmallerX) + SignCornerShift;
    c.signAtA = {.from = onLeg,
                 .corner = corner,
                 .to = PointAlong(aFront, legSlope, SignSide, SmallerX) + SignEndShift,
                 .dot = Midpoint(aFront, corner) + SignDotShift};
    return c;
}
Construction Built = Construct();
const View plan(DesignUnits, Built.points, Projection::Plan), front(DesignUnits, Built.points, Projection::Front);

// ---------------------------------------------------------------- drawing
// The pens of the segment OA, of the depth difference (in the plan and as
// the triangle's leg in the front) and of the sphere's radius (the
// hypotenuse and the outlines); the points' marks.
constexpr Pen SegmentPen = ThickPen(Teal), DepthPen = ThickPen(Red), RadiusPen = ThickPen(DarkBlue);
constexpr Pen MarkPen = ThinPen(DarkBlue);
constexpr Brush MarkFill = ColorBrush(DarkBlue);
// The names of the points, and the name R of the hypotenuse, a unit taller;
// over the shaded sphere the points' names are set at R's height too.
constexpr double NameHeight = 22, RadiusNameHeight = 23;
// The sign "Δy": the triangle of side DeltaSignSide at a design offset from
// an entry (its left base corner), the letter y LetterAfterSign from it.
constexpr double DeltaSignSide = 11;
constexpr Pt LetterAfterSign = {18, -15};
// In the plan the sign stands right of the depth difference's middle; in
// the front on the level run of a leader from the second leg's middle,
// which bends at LeaderBend and ends at LeaderEnd (offsets from that
// middle), the sign SignAboveLeader from the bend.
constexpr Pt SignBesideDepth = {10, 5};
constexpr Pt LeaderBend = {30, -50}, LeaderEnd = {70, -50}, SignAboveLeader = {6, -9};

void PointMarks(const View& view) { view.Dots(MarkPen, MarkFill, {O, A}); }
void PointMarks() {
    PointMarks(front);
    PointMarks(plan);
}

const LabelInView CentreAndPointLabelsNames[] = {{&plan, {O, -28, -16, "O'"}},
                                                 {&plan, {A, -18, 4, "A'"}},
                                                 {&front, {O, -28, 4, "O''"}},
                                                 {&front, {A, -24, -17, "A''"}}};
void CentreAndPointLabels(double h) {
    SelectTextColour(BlackText);
    LabelsInViews(h, Times, Italic, CentreAndPointLabelsNames);
}

const TableLabel RadiusLabelNames[] = {{HypotenuseMiddle, -5, 4, "R"}};
void RadiusLabel() {
    SelectTextColour(BlackText);
    front.Labels(RadiusNameHeight, Times, Italic, RadiusLabelNames);
}

void DeltaYLabel(const View& view, int at, Pt signAt) {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    view.TriangleSign(view.Stored(at) + signAt, DeltaSignSide);
    SelectTextColour(BlackText);
    view.Labels(NameHeight, Times, Italic, {LabelAt(at, signAt + LetterAfterSign, "y")});
}

// The lines from O' and A' across to the depth difference.
void ExtensionLines() {
    plan.Line(ThinPen(Green), O, DepthEndAtO);
    plan.Line(ThinPen(Green), A, DepthEndAtA);
}

// O'A' and O''A''.
void SegmentsOA() {
    plan.Line(SegmentPen, O, A);
    front.Line(SegmentPen, O, A);
}

void GivenCentreAndPoint() {
    SetCaption("    8.14  Построить  сферу");
    plan.ProjectionAxis(AxisY, AxisEndX);
    PointMarks();
    CentreAndPointLabels(NameHeight);
    Text8_14Page1();
}

void SegmentOA() {
    SegmentsOA();
    PointMarks();
    Text8_14Page2();
}

void DepthDifference() {
    ExtensionLines();
    PointMarks(plan);
    plan.Line(DepthPen, DepthEndAtO, DepthEndAtA);
    DeltaYLabel(plan, DepthMiddle, SignBesideDepth);
}

void RightTriangle() {
    front.RightAngleSign(Built.signAtA, SignDotRadius);
    const Pt legMiddle = front.Stored(DepthLegMiddle);
    front.Path({legMiddle, legMiddle + LeaderBend, legMiddle + LeaderEnd});
    DeltaYLabel(front, DepthLegMiddle, LeaderBend + SignAboveLeader);
    front.Line(DepthPen, A, DepthLegEnd);
}

void Hypotenuse() {
    front.Line(RadiusPen, O, DepthLegEnd);
    RadiusLabel();
}

void OutlineCircles() {
    Select(RadiusPen);
    front.Circle(O, Built.sphereRadius);
    plan.Circle(O, Built.sphereRadius);
}

// The shaded sphere's colour at its centre, a white just off full.
constexpr Tint SphereLitColour{253, 253, 253};
// The shade covers what lies inside the outlines: the construction is drawn
// over it again (the leader up to its bend, which stands outside).
void ShadedSphere() {
    plan.ShadedDisc(plan.Stored(O), Built.sphereRadius, SphereLitColour);
    front.ShadedDisc(front.Stored(O), Built.sphereRadius, SphereLitColour);
    ExtensionLines();
    front.RightAngleSign(Built.signAtA, SignDotRadius);
    front.Line(ThinPen(Black), front.Stored(DepthLegMiddle), front.Stored(DepthLegMiddle) + LeaderBend);
    front.Line(DepthPen, A, DepthLegEnd);
    front.Line(RadiusPen, O, DepthLegEnd);
    SegmentsOA();
    PointMarks();
    RadiusLabel();
    CentreAndPointLabels(RadiusNameHeight);
}

const StepRoutine Steps[] = {GivenCentreAndPoint, SegmentOA,      DepthDifference, RightTriangle,
                             Hypotenuse,          OutlineCircles, ShadedSphere};

}  // namespace

void Illustration8_14() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Lines[] = {
    {488, 120, "если  известно  положение  её"},
    {488, 160, "ности."},
};
// The statement two blanks (the page's word space) after the ink of its
// heading; the blue "A" a word space after the words before it, the words
// after it a word space after its ink.
// clang-format off
const SetLine Page1Point[] = {
    {485, 100, BlackText, {{RunFont::Body, 0, "Задача:", 0, NavyText},
                           {RunFont::Body, 10, "построить  проекции  сферы,"}}},
    {488, 140, BlackText, {{RunFont::Body, 0, "центра  и  одна  точка"}, {RunFont::Italic, 5, "A", 0, BlueText},
                           {RunFont::Body, 5, "на её поверх-"}}},
};
// clang-format on
const PageBlock Page1Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page1Lines},
};
const PageDescription Page1 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = {},
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1Point};
MORLIN_PAGE("8.14", Page1);

// Where the solution's heading stands, and the rule above it, from the
// heading's left to the window's edge.
constexpr Pt SolutionHeadingAt = {485, 185};
constexpr double RuleAboveSolution = 3;

// clang-format off
const TextLine Page2Lines[] = {
    {488, 205, "сферы  –  окружности  одного  и"},
    {488, 225, "того  же  радиуса."},
    {510, 245, "Методом  прямоугольного  тре-"},
    {510, 285, "Это  и  есть  радиус  сферы."},
};
// The solution two blanks after the ink of its heading; "|OA|." a word
// space (5 units) after the words of its line, within two blanks of them at
// every size.
const SetLine Page2Length[] = {
    {SolutionHeadingAt.x, SolutionHeadingAt.y, BlackText, {{RunFont::Body, 0, "Решение:", 0, NavyText},
                                                           {RunFont::Body, 10, "ортогональные  проекции"}}},
    {488, 265, BlackText, {{RunFont::Body, 0, "угольника  находим  длину"},
                           {RunFont::Italic, 5, "|OA|.", 0, BlueText}}},
};
// clang-format on
const PageBlock Page2Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page2Lines},
};
const PageDescription Page2 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = {},
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page2Length};
MORLIN_PAGE("8.14", Page2);

}  // namespace

// Each page leaves the blue of its blue letters selected (its colourAfter).
void Text8_14Page1() { PrintPage(Page1); }

void Text8_14Page2() {
    if (!PrintPage(Page2)) return;
    const View page(DesignUnits);
    page.Line(ThinPen(DarkBlue), SolutionHeadingAt - Pt{0, RuleAboveSolution}, WindowEdge::Right);
}
