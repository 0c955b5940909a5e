// Illustration 10.20: the circular sections of an elliptic cylinder.  A
// sphere about a point of the axis, of the radius of the normal section's
// major semi-axis, touches the cylinder at the two ends of that semi-axis,
// so the two quadrics meet in two conics through them: two circles in the
// frontally projecting planes S1 and S2 through the sphere's centre,
// inclined to the axis at arcsin b/a.  Ends with a sketch of a pipe joint.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace elliptic_cylinder_sections {

// ----------------------------------------------------------------- givens
// The figure's lengths are 1.1 times those it was laid out in (its height
// 230, its semi-axes 50 and 85); kept as products, they keep the picture's
// rounding (its top typed as 27 would stand a step of the screen lower).  The projection
// axis x (its height, and its right end beyond the cylinder); the cylinder
// in the front view (its left outline, its top above the axis), its normal
// section in the plan (semi-axes, and its centre below the axis beyond the
// major semi-axis); the sphere's centre halfway up the cylinder.
constexpr double FigureScale = 1.1;
constexpr double AxisY = 280;
constexpr double CylinderLeft = 100, CylinderTop = AxisY - 230 * FigureScale;
constexpr double MinorSemiAxis = 50 * FigureScale, MajorSemiAxis = 85 * FigureScale;
constexpr double CylinderRight = CylinderLeft + 2 * MinorSemiAxis, AxisX = CylinderLeft + MinorSemiAxis;
constexpr double SectionCentreY = AxisY + MajorSemiAxis + 50 * FigureScale;
constexpr double AxisRight = CylinderRight + 100;
constexpr double SphereCentreY = (AxisY + CylinderTop) / 2;
// Each trace runs this far beyond the cylinder's outline at its top (S1 to
// the left, S2 to the right) and this far down across the axis x.
constexpr double TraceRunBeyond = 30, TraceRunDown = 30;
// The joint's sketch repeats the front view's section at SketchScale of
// its size, shifted by SketchShift, with the pipe's depth along the
// diagonal.
constexpr double SketchScale = 0.42;
constexpr Pt SketchShift = {240, 350};
constexpr double SketchDepthY = 40 * SketchScale, SketchDepthX = 80 * SketchScale;
// The centre lines: the plan's level one 10 beyond the cylinder; the
// upright ones from just under the axis x over the cylinder's top in the
// front, and past B' and A' in the plan; the sphere's 10 beyond it, the
// front one broken about the name A''.
constexpr double CentreLineOverhang = 10;
constexpr double FrontAxisBottom = 290, FrontAxisTop = 12, PlanAxisTop = 325, PlanAxisBottom = 542;
constexpr double NameGapFrom = 7, NameGapTo = 24;
// The signs of the right angles where the traces leave the axis x, and the
// arc that marks the sections' slope.
constexpr double SignSide = 13, SignDotOffset = 6.5, SignDotRadius = 2, SlopeArcRadius = 40;

PointTable<PointCount> P;

}  // namespace elliptic_cylinder_sections

using namespace elliptic_cylinder_sections;

namespace {

const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

constexpr Pen OutlinePen = ThickPen(DarkBlue), BackEdgePen = ThinPen(DarkBlue);
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen PointPen = ThinPen(Red), SlopeArcPen = ThinPen(Red);
constexpr Pen ErasingPen = ThinPen(White);
constexpr Pen AxisXPen = ThinPen(Black);  // the projection axis beside the cylinder

// ----------------------------------------------------------- construction
// The circles of S1 and S2 meet the outlines at the height of the sphere
// less and more the half chord of the major semi-axis over the minor: 1''
// and 2'' above, 3'' and 4'' below, all in the plane of symmetry; S1
// through 1'' and 4'' meets the axis x at its trace's foot, S2 is its
// mirror image.  The joint's sketch: the section's four corners and the
// ends of the pipe's edges behind them.
Construction Construct() {
    Construction f{};
    P[SphereCentre] = {AxisX, SectionCentreY, SphereCentreY};
    P[ContactA] = P[SphereCentre] + Pt3{0, MajorSemiAxis, 0};
    P[ContactB] = P[SphereCentre] - Pt3{0, MajorSemiAxis, 0};
    const double h = HalfChordAt(MajorSemiAxis, MinorSemiAxis);
    P[Point1] = {CylinderLeft, SectionCentreY, SphereCentreY - h};
    P[Point2] = {CylinderRight, SectionCentreY, SphereCentreY - h};
    P[Point3] = {CylinderLeft, SectionCentreY, SphereCentreY + h};
    P[Point4] = {CylinderRight, SectionCentreY, SphereCentreY + h};
    const Pt p1 = front.Stored(Point1), p4 = front.Stored(Point4);
    f.circleSlope = Slope(p1, p4);
    P[S1Foot] = {Meet({0, AxisY}, 0, p1, f.circleSlope).x, 0, AxisY};
    const Pt s2End = PointAtX(front.Stored(Point2), -f.circleSlope, CylinderRight + TraceRunBeyond);
    P[S2End] = FromProjection(s2End, Projection::Front, 0);
    P[S2Foot] = FromProjection(MirrorInUpright(front.Stored(S1Foot), AxisX), Projection::Front, 0);
    P[S1End] = FromProjection(MirrorInUpright(s2End, AxisX), Projection::Front, 0);

    JointSketch& j = f.joint;
    j.section[0] = SketchShift + SketchScale * p1;
    j.section[1] = SketchShift + SketchScale * p4;
    j.section[2] = j.section[1] + Pt{0, SketchDepthY};
    j.section[3] = Pt{j.section[0].x, SketchShift.y + SketchScale * (2 * front.Stored(Point3).y - p1.y) + SketchDepthY};
    // A section the sphere only touches (a client much wider than 4:3) is
    // level: the rise is infinite and its corners go off the screen.
    const double rise = Quotient(SketchDepthX, f.circleSlope);
    j.behind[0] = j.section[0] + Pt{SketchDepthX, -rise};
    j.behind[1] = j.section[1] + Pt{SketchDepthX, -rise};
    j.behind[2] = j.section[2] + Pt{SketchDepthX, rise};
    j.behind[3] = j.section[3] + Pt{SketchDepthX, rise};
    return f;
}

}  // namespace

const Construction elliptic_cylinder_sections::Built = Construct();

namespace {

// ----------------------------------------------------------------- labels
// The names of the points of contact, of the points where the circles meet
// the outlines (1'' and 2'' raised on the screen by the steps given), of
// the outlines' points in the plan, of the planes and of the slope.
const TableLabel ContactPlanNames[] = {{ContactA, 5, 1, "A'"}, {ContactB, 5, -20, "B'"}};
const TableLabel ContactFrontName[] = {{ContactA, 8, -10, "A''"}};
struct RaisedName {
    TableLabel label;
    double raised;  // steps of the screen up
};
const RaisedName EndNames[] = {{{Point1, -20, 1, "1''"}, 11},
                               {{Point3, -20, -4, "3''"}, 0},
                               {{Point2, 9, 1, "2''"}, 12},
                               {{Point4, 9, -6, "4''"}, 0}};
const TableLabel OutlinePlanNames[] = {{Point1, -16, -18, "1'"}, {Point2, 5, -18, "2'"}};
const TableLabel PlaneSigns[] = {{S1End, -20, 0, "S"}, {S2End, 5, 0, "S"}};
const TableLabel PlaneIndices[] = {{S1End, -9, 11, "1"}, {S2End, 17, 11, "2"}};
const TableLabel SlopeName[] = {{SphereCentre, -20, -60, "a"}};

// ---------------------------------------------------------------- drawing
void FourPoints() { front.Dots(PointPen, ColorBrush(White), {Point1, Point3, Point2, Point4}); }
void SphereCentreDot() { front.Dots(PointPen, ColorBrush(Red), {SphereCentre}); }
void SectionSegments() {
    Select(OutlinePen);
    front.Line(Point1, Point4);
    front.Line(Point3, Point2);
}

void ContactLabels() {
    plan.Labels(19, Times, Italic, ContactPlanNames);
    front.Labels(19, Times, Italic, ContactFrontName);
}
void EndLabels() {
    for (const RaisedName& name : EndNames)
        MovedOnScreen(front, {0, -name.raised}).Labels(16, Times, Regular, {name.label});
}

void AxisBesideGap() {
    front.ProjectionAxis(AxisY, CylinderLeft);
    front.Line(AxisXPen, Pt{CylinderRight, AxisY}, Pt{AxisRight, AxisY});
}
// The axis of the front view and the vertical centre line of the plan.
void VerticalCentreLines() {
    Select(AxisPen);
    front.Line(Pt{AxisX, FrontAxisBottom}, Pt{AxisX, FrontAxisTop});
    plan.Line(Pt{AxisX, PlanAxisTop}, Pt{AxisX, PlanAxisBottom});
}
// The plan's level centre line through the section's centre.
void PlanLevelCentreLine(Pen pen) {
    plan.Line(pen, Pt{CylinderLeft - CentreLineOverhang, SectionCentreY},
              Pt{CylinderRight + CentreLineOverhang, SectionCentreY});
}
// The horizontal centre lines of the sphere's two views beyond it (the
// front one broken about the label A'').
void SphereCentreLinePieces() {
    const double reach = MajorSemiAxis + CentreLineOverhang;
    Select(AxisPen);
    front.Line(Pt{AxisX - reach, SphereCentreY}, Pt{AxisX + NameGapFrom, SphereCentreY});
    front.Line(Pt{AxisX + NameGapTo, SphereCentreY}, Pt{AxisX + reach, SphereCentreY});
    plan.Line(Pt{AxisX - reach, SectionCentreY}, Pt{AxisX + reach, SectionCentreY});
}
// The normal section and the sphere in the plan.
void PlanOutlines() {
    Select(OutlinePen);
    plan.Ellipse(SphereCentre, MinorSemiAxis, MajorSemiAxis);
    plan.Circle(SphereCentre, MajorSemiAxis);
}

void PipeJoint() {
    const JointSketch& j = Built.joint;
    Select(OutlinePen);
    Select(ColorBrush(White));
    front.Polygon(j.section.data(), 4);
    for (int k : {3, 2, 1, 0}) front.Line(j.section[k], j.behind[k]);
    Select(BackEdgePen);
    front.Line(j.behind[2], j.behind[3]);
    front.Line(j.behind[0], j.behind[1]);
    Select(AxisPen);
    front.Path({Midpoint(j.behind[2], j.behind[3]), Midpoint(j.section[2], j.section[3]),
                Midpoint(j.section[0], j.section[1]), Midpoint(j.behind[1], j.behind[0])});
}

// ------------------------------------------------------------ text pages

const TextLine Page1Theorem[] = {
    {395, 10, "Если две поверхности второго порядка (квадрики)"},
    {376, 30, "имеют  две  точки  соприкосновения,  то  они  пере-"},
    {376, 50, "секаются  по  двум  кривым  второго  порядка,  про-"},
    {376, 70, "ходящим  через  эти  точки."},
};
const TextLine Page1Figure[] = {
    {395, 95, "На  рисунке  сфера  касается  эллиптического  ци-"},
    {376, 115, "линдра  в  двух  точках  A  и  B."},
};
const PageDescription Page1 = {.height = SteppedBody10,
                               .colour = BlackText,
                               .lines = Page1Figure,
                               .heading = Page1Theorem,
                               .headingColour = DeepVioletText};
MORLIN_PAGE("10.20", Page1);
const TextLine Page2Lines[] = {
    {395, 135, "У цилиндра и сферы общая плоскость симметрии,"},
    {376, 155, "параллельная  фронтальной  плоскости  проекций,"},
    {376, 175, "поэтому  линия  пересечения  фронтально  прое-"},
    {376, 215, "[1'', 4''],  [2'', 3''],  проходящих через проекцию  A''"},
    {376, 235, "точек  касания."},
};
const TextLine Page3Lines[] = {
    {395, 260, "В данном случае сфера пересекается с цилиндром"},
    {376, 280, "по  двум  окружностям  с  центром  в  центре  сферы."},
    {395, 300, "Те  же  круговые  сечения  высекаются  из  цилин-"},
    {376, 320, "дра  и  сферы  фронтально про-"},
};
const TextLine Page4Lines[] = {
    {397, 360, "Их наклон к оси  цилиндра  равен,  как это видно"},
    {376, 400, "полуоси  нормального  сечения  цилиндра."},
    {395, 425, "Эллиптические цилиндры  с  круговыми срезами"},
    {376, 445, "применяют  для  соединения  труб  одинакового"},
    {376, 465, "диаметра,  идущих  в  разных  направлениях."},
};

// The line of the plane П₂: its index close after the П, the words after
// it a word space after the index's ink.
// clang-format off
const SetLine Page2Plane[] = {
    {378, 195, BlackText, {{RunFont::Body, 0, "цируется на П"},
                           {SetFont(FixedHeight(15), Times, Regular), 1, "2", 9},
                           {RunFont::Body, 5, "в  одну  конику  –  пару  отрезков"}}},
};
// clang-format on
const PageDescription Page2 = {.height = SteppedBody10,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setLines = Page2Plane};
MORLIN_PAGE("10.20", Page2);

// The planes Σ₁, Σ₂ after the last line: Σ two blanks after the words (the
// page's word space), each index close after its Σ, the comma and the full
// stop close after the index.
constexpr SetFont PlaneSign = SetFont(FixedHeight(23), Symbol, Regular),
                  PlaneIndex = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page3Planes[] = {
    {376, 340, BlackText, {{RunFont::Body, 0, "ецирующими  плоскостями"},
                           {PlaneSign, 8, "S", -2},
                           {PlaneIndex, 1, "1", 8},
                           {PlaneSign, 1, ",  S", -2},
                           {PlaneIndex, 1, "2", 8},
                           {PlaneSign, 1, ".", -2}}},
};
// clang-format on
const PageDescription Page3 = {.height = SteppedBody10,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setLines = Page3Planes};
MORLIN_PAGE("10.20", Page3);

// The slope of the circular sections, α = arcsin b/a, in the red of the
// angle's mark, set into its line: α a blank after the words before it, the
// relation, the words and the names after it each a word space after the
// ink before.
constexpr SetFont SlopeSign = {FixedHeight(22), Symbol, Regular}, SlopeFormula = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page4Slope[] = {
    {377, 380, BlackText, {{RunFont::Body, 0, "из рис.,"},
                           OwnX(442, SlopeSign, 5, "a", -2, CrimsonText),
                           {SlopeFormula, 5, "= arcsin b/a,", 0, CrimsonText},
                           {RunFont::Body, 5, "где"}, {SlopeFormula, 5, "a, b", 0, CrimsonText},
                           {RunFont::Body, 5, "– большая  и  малая"}}},
};
// clang-format on
const PageDescription Page4 = {.height = SteppedBody10,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setLines = Page4Slope};
MORLIN_PAGE("10.20", Page4);

}  // namespace

void Text10_20Page1() { PrintPage(Page1); }

void Text10_20Page2() { PrintPage(Page2); }

void Text10_20Page3() { PrintPage(Page3); }

void Text10_20Page4() { PrintPage(Page4); }

namespace {

// ------------------------------------------------------------------ steps
void GivenCylinder() {
    SetCaption("10.20   Круговые  сечения  эллиптического  цилиндра");
    Select(OutlinePen);
    front.Rectangle({CylinderLeft, CylinderTop}, {CylinderRight, AxisY + 1});
    plan.Ellipse(SphereCentre, MinorSemiAxis, MajorSemiAxis);
    VerticalCentreLines();
    PlanLevelCentreLine(AxisPen);
    AxisBesideGap();
    Text10_20Page1();
}

void SphereOfMajorSemiAxis() {
    PlanLevelCentreLine(ErasingPen);
    Select(OutlinePen);
    plan.Circle(SphereCentre, MajorSemiAxis);
    front.Circle(SphereCentre, MajorSemiAxis);
    SphereCentreLinePieces();
    plan.Dots(PointPen, ColorBrush(Red), {ContactA, ContactB});
    SphereCentreDot();
    SelectTextColour(BlackText);
    ContactLabels();
}

void SectionEndsOnOutlines() {
    FourPoints();
    EndLabels();
    Text10_20Page2();
}

void SectionsAsSegments() {
    SectionSegments();
    FourPoints();
    SphereCentreDot();
}

// The sphere's circle in the front view about its centre, between the
// sections' slopes.
void SphereArc(Pen pen, ArcEnds which) {
    front.Arc(pen, front.Stored(SphereCentre), MajorSemiAxis, Built.circleSlope, -Built.circleSlope, which);
}

void CylinderCutByPlanes() {
    WhiteToBottomEdge(0, 0, AxisRight);
    Select(OutlinePen);
    front.Path({front.Stored(Point1), {CylinderLeft, CylinderTop}, {CylinderRight, CylinderTop}, front.Stored(Point2)});
    front.Path({front.Stored(Point3), {CylinderLeft, AxisY}, {CylinderRight, AxisY}, front.Stored(Point4)});
    SphereArc(OutlinePen, FirstToFirst);
    SphereArc(OutlinePen, SecondToSecond);
    SectionSegments();
    PlanOutlines();
    SphereArc(HiddenPen, FirstToSecond);
    SphereArc(HiddenPen, SecondToFirst);
    Select(HiddenPen);
    front.Line(Point1, Point3);
    front.Line(Point2, Point4);
    VerticalCentreLines();
    SphereCentreLinePieces();
    FourPoints();
    plan.Dots(PointPen, ColorBrush(White), {Point1, Point2});
    SphereCentreDot();
    plan.Dots(PointPen, ColorBrush(Red), {ContactA, ContactB});
    AxisBesideGap();
    ContactLabels();
    EndLabels();
    plan.Labels(16, Times, Regular, OutlinePlanNames);
    Text10_20Page3();
}

void PlaneTraces() {
    // The traces of S1 and S2: from their ends above the figure to the
    // axis x, then down across it.
    const Pt foot1 = front.Stored(S1Foot), foot2 = front.Stored(S2Foot);
    Select(OutlinePen);
    front.Path({front.Stored(S1End), foot1, foot1 + Pt{0, TraceRunDown}});
    front.Path({front.Stored(S2End), foot2, foot2 + Pt{0, TraceRunDown}});
    FourPoints();
    SphereCentreDot();
    front.RightAngleSign(SignOnAxes{foot1, 1, 1, SignSide, SignDotOffset, SignDotOffset}, SignDotRadius);
    front.RightAngleSign(SignOnAxes{foot2, -1, 1, SignSide, -SignDotOffset, SignDotOffset}, SignDotRadius);
    front.Labels(22, Symbol, Regular, PlaneSigns);
    front.Labels(15, Times, Regular, PlaneIndices);
}

void SlopeOfSections() {
    Select(SlopeArcPen);
    front.Arc(front.Stored(SphereCentre), SlopeArcRadius, UprightSlope, Built.circleSlope, SecondToSecond);
    SelectTextColour(CrimsonText);
    front.Labels(22, Symbol, Regular, SlopeName);
    Text10_20Page4();
}

const StepRoutine Steps[] = {GivenCylinder,       SphereOfMajorSemiAxis, SectionEndsOnOutlines, SectionsAsSegments,
                             CylinderCutByPlanes, PlaneTraces,           SlopeOfSections,       PipeJoint};

}  // namespace

void Illustration10_20() { RunStep(Steps); }
