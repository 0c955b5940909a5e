// Illustration 10.20: the circular sections of an elliptic cylinder.  A
// sphere about a point of the axis, of the radius of the normal section's
// major semi-axis, touches the cylinder at the two ends of that semi-axis,
// so the two quadrics meet in two conics through them: two circles in the
// frontally projecting planes S1 and S2 through the sphere's centre,
// inclined to the axis at arcsin b/a.  Ends with a sketch of a pipe joint.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>
#include <cstring>

namespace elliptic_cylinder_sections {

// ----------------------------------------------------------------- givens
// The figure's lengths are given at FigureScale.  The projection axis x
// (its height, and its right end beyond the cylinder); the cylinder in the
// front view (its left outline, its top above the axis), its normal
// section in the plan (semi-axes, and its centre below the axis beyond
// the major semi-axis); the sphere's centre halfway up the cylinder.
constexpr double FigureScale = 1.1;
constexpr double AxisY = 280;
constexpr double CylinderLeft = 100, CylinderTop = AxisY - 230 * FigureScale;
constexpr double MinorSemiAxis = 50 * FigureScale, MajorSemiAxis = 85 * FigureScale;
constexpr double CylinderRight = CylinderLeft + 2 * MinorSemiAxis, AxisX = CylinderLeft + MinorSemiAxis;
constexpr double SectionCentreY = AxisY + MajorSemiAxis + 50 * FigureScale;
constexpr double AxisRight = CylinderRight + 100;
constexpr double SphereCentreY = (AxisY + CylinderTop) / 2;
// The trace of S1 is drawn on this far right of the cylinder, and both
// traces this far down across the axis x.
constexpr double TraceRunRight = 30, TraceRunDown = 30;
// The joint's sketch repeats the front view's section at SketchScale of
// its size, shifted by SketchShift, with the pipe's depth along the
// diagonal.
constexpr double SketchScale = 0.42;
constexpr Pt SketchShift = {240, 350};
constexpr double SketchDepthY = 40 * SketchScale, SketchDepthX = 80 * SketchScale;

PointTable<PointCount> P;

}  // namespace elliptic_cylinder_sections

using namespace elliptic_cylinder_sections;

namespace {

// The front view's points and the plan's free points, both in design units.
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

// The page heading: violet (100, 0, 160).
constexpr COLORREF HeadingViolet = 10485860;

// ----------------------------------------------------------- construction
// The circles of S1 and S2 meet the outlines at the height of the sphere
// less and more the half chord of the major semi-axis over the minor: 1''
// and 2'' above, 3'' and 4'' below; S1 through 1'' and 4'' meets the axis x
// at its trace's foot.  The joint's sketch: the section's four corners and
// the ends of the pipe's edges behind them.
Construction Construct() {
    Construction f{};
    const double h = ClampedRoot(MajorSemiAxis * MajorSemiAxis - MinorSemiAxis * MinorSemiAxis);
    P[Point1] = {CylinderLeft, 0, SphereCentreY - h};
    P[Point2] = {CylinderRight, 0, SphereCentreY - h};
    P[Point3] = {CylinderLeft, 0, SphereCentreY + h};
    P[Point4] = {CylinderRight, 0, SphereCentreY + h};
    const Pt p1 = front.Stored(Point1), p4 = front.Stored(Point4);
    f.circleSlope = Slope(p1, p4);
    P[TraceFoot] = {Meet({0, AxisY}, 0, p1, f.circleSlope).x, 0, AxisY};
    P[TraceEnd] = {CylinderRight + TraceRunRight, 0, p1.y + TraceRunRight * -f.circleSlope};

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

// ---------------------------------------------------------------- drawing
void FourPoints() { front.Dots(ThinPen(Red), ColorBrush(White), {Point1, Point3, Point2, Point4}); }
void SectionSegments() {
    front.Line(Point1, Point4);
    front.Line(Point3, Point2);
}

// Labels at design positions, some moved up on screen (`up`).
struct PlacedLabel {
    double x, y, up;
    const char* text;
};
void RaisedLabels(double h, FontFace face, FontStyle style, std::initializer_list<PlacedLabel> labels) {
    LabelFont(h, face, style);
    for (const PlacedLabel& l : labels) {
        MovedOnScreen(front, {0, -l.up}).Label({l.x, l.y}, 0, 0, l.text);
    }
    ReleaseFont();
}
void ContactLabels() {
    RaisedLabels(19, Times, Italic, {{160, 523, 0, "A'"}, {160, 315, 0, "B'"}, {163, 143.5, 0, "A''"}});
}
void EndLabels() {
    const double upper = P[Point1].z, lower = P[Point3].z;
    RaisedLabels(16, Times, Regular,
                 {{80, upper + 1, 11, "1''"},
                  {80, lower - 4, 0, "3''"},
                  {219, upper + 1, 12, "2''"},
                  {219, lower - 6, 0, "4''"}});
}

void AxisBesideGap() {
    front.ProjectionAxis(AxisY, CylinderLeft);
    front.Line(Pt{CylinderRight, AxisY}, Pt{AxisRight, AxisY});
}
// The axis of the front view and the vertical centre line of the plan.
void VerticalCentreLines() {
    front.Line(Pt{AxisX, 290}, Pt{AxisX, 12});
    plan.Line(Pt{AxisX, 325}, Pt{AxisX, 542});
}
// The horizontal centre lines of the sphere's two views, 10 beyond it (the
// front one broken about the label A'').
void SphereCentreLinePieces() {
    const double reach = MajorSemiAxis + 10;
    front.Line(Pt{AxisX - reach, SphereCentreY}, Pt{AxisX + 7, SphereCentreY});
    front.Line(Pt{AxisX + 24, SphereCentreY}, Pt{AxisX + reach, SphereCentreY});
    plan.Line(Pt{AxisX - reach, SectionCentreY}, Pt{AxisX + reach, SectionCentreY});
}
void PlanOutlines() {
    plan.Ellipse({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    plan.Circle({AxisX, SectionCentreY}, MajorSemiAxis);
}

void PipeJoint() {
    const JointSketch& j = Built.joint;
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    front.Polygon(j.section.data(), 4);
    for (int k : {3, 2, 1, 0}) front.Line(j.section[k], j.behind[k]);
    Select(ThinPen(DarkBlue));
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
                               .headingColour = HeadingViolet};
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
    Select(ThickPen(DarkBlue));
    front.Rectangle({CylinderLeft, CylinderTop}, {CylinderRight, AxisY + 1});
    plan.Ellipse({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    Select(AxisPen);
    VerticalCentreLines();
    plan.Line(Pt{90, SectionCentreY}, Pt{220, SectionCentreY});
    AxisBesideGap();
    Text10_20Page1();
}

void SphereOfMajorSemiAxis() {
    plan.Line(ThinPen(White), Pt{90, SectionCentreY}, Pt{220, SectionCentreY});
    Select(ThickPen(DarkBlue));
    plan.Circle({AxisX, SectionCentreY}, MajorSemiAxis);
    front.Circle({AxisX, SphereCentreY}, MajorSemiAxis);
    Select(AxisPen);
    SphereCentreLinePieces();
    plan.Dots(
        ThinPen(Red), ColorBrush(Red),
        {{AxisX, SectionCentreY + MajorSemiAxis}, {AxisX, SectionCentreY - MajorSemiAxis}, {AxisX, SphereCentreY}});
    SelectTextColour(BlackText);
    ContactLabels();
}

void CircularSectionPlanes() {
    FourPoints();
    EndLabels();
    Text10_20Page2();
}

void SectionsAndTouchPoints() {
    Select(ThickPen(DarkBlue));
    SectionSegments();
    FourPoints();
    Select(ColorBrush(Red));
    front.Dots({{AxisX, SphereCentreY}});
}

// The sphere's circle in the front view about its centre, between the
// sections' slopes.
void SphereArc(ArcEnds which) {
    front.Arc({AxisX, SphereCentreY}, MajorSemiAxis, Built.circleSlope, -Built.circleSlope, which);
}

void CylinderCutByPlanes() {
    WhiteToBottomEdge(0, 0, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Path({front.Stored(Point1), {CylinderLeft, CylinderTop}, {CylinderRight, CylinderTop}, front.Stored(Point2)});
    front.Path({front.Stored(Point3), {CylinderLeft, AxisY}, {CylinderRight, AxisY}, front.Stored(Point4)});
    SphereArc(FirstToFirst);
    SphereArc(SecondToSecond);
    SectionSegments();
    PlanOutlines();
    Select(DashedPen(Blue));
    SphereArc(FirstToSecond);
    SphereArc(SecondToFirst);
    front.Line(Point1, Point3);
    front.Line(Point2, Point4);
    Select(AxisPen);
    VerticalCentreLines();
    SphereCentreLinePieces();
    FourPoints();
    plan.Dots({{CylinderLeft, SectionCentreY}, {CylinderRight, SectionCentreY}});
    Select(ColorBrush(Red));
    front.Dots(
        {{AxisX, SphereCentreY}, {AxisX, SectionCentreY + MajorSemiAxis}, {AxisX, SectionCentreY - MajorSemiAxis}});
    AxisBesideGap();
    ContactLabels();
    EndLabels();
    RaisedLabels(16, Times, Regular, {{84, 410.5, 0, "1'"}, {215, 410.5, 0, "2'"}});
    Text10_20Page3();
}

void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    // The traces of S1 and S2: from their ends above the figure to the
    // axis x, then down across it; S2 is S1 mirrored about the axis.
    const Pt end = front.Stored(TraceEnd);
    const Pt foot1 = front.Stored(TraceFoot), foot2{2 * AxisX - foot1.x, AxisY};
    front.Path({{2 * AxisX - end.x, end.y}, foot1, foot1 + Pt{0, TraceRunDown}});
    front.Path({end, foot2, foot2 + Pt{0, TraceRunDown}});
    FourPoints();
    Select(ColorBrush(Red));
    front.Dots({{AxisX, SphereCentreY}});
    // The right-angle signs where the traces leave the axis.
    front.RightAngleSign(SignOnAxes{foot1, 1, 1, 13, 6.5, 6.5}, 2);
    front.RightAngleSign(SignOnAxes{foot2, -1, 1, 13, -6.5, 6.5}, 2);
    RaisedLabels(22, Symbol, Regular, {{50, end.y, 0, "S"}, {245, end.y, 0, "S"}});
    RaisedLabels(15, Times, Regular, {{61, end.y + 11, 0, "1"}, {257, end.y + 11, 0, "2"}});
}

void SlopeOfSections() {
    Select(ThinPen(Red));
    front.Arc({AxisX, SphereCentreY}, 40, UprightSlope, Built.circleSlope, SecondToSecond);
    SelectTextColour(CrimsonText);
    RaisedLabels(22, Symbol, Regular, {{135, 93.5, 0, "a"}});
    Text10_20Page4();
}

const StepRoutine Steps[] = {GivenCylinder,       SphereOfMajorSemiAxis, CircularSectionPlanes, SectionsAndTouchPoints,
                             CylinderCutByPlanes, PlaneTraces,           SlopeOfSections,       PipeJoint};

}  // namespace

void Illustration10_20() { RunStep(Steps); }
