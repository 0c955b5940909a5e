// Illustration 10.20: the circular sections of an elliptic cylinder.  A
// sphere about a point of the axis, of the radius of the normal section's
// major semi-axis, touches the cylinder at the two ends of that semi-axis,
// so the two quadrics meet in two conics through them: two circles in the
// frontally projecting planes S1 and S2 through the sphere's centre,
// inclined to the axis at arcsin b/a.  Ends with a sketch of a pipe joint.
//
// Design units: the figure's lengths and its table of points; the kit
// scales them when it draws.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <cstring>

namespace ill10_20 {
// The cylinder's front view (top, left and right outlines, axis), its
// normal section in the plan (centre and semi-axes), the sphere's centre on
// the axis, and the slope of the circular section S1 (S2 is its mirror
// image).
double CylinderTop = 0, CylinderLeft = 0, CylinderRight = 0, AxisX = 0;
double SectionCentreY = 0, MinorSemiAxis = 0, MajorSemiAxis = 0;
double SphereCentreY = 0, CircleSlope = 0;
// The corners of the pipe joint's sketch: 0-3 the section, 5, 6, 8, 9 the
// ends of the pipe's edges behind it.
CheckedArray<Pt, 10> JointCorners;
PointTable<PointCount> P;
}  // namespace ill10_20

using namespace ill10_20;

namespace {

const View d(DesignUnits, P, Projection::Plan);

// The figure's lengths are given at FigureScale.
double FigureScale = 0;
// The projection axis x: its height, and its right end beyond the cylinder.
double AxisY = 0, AxisRight = 0;

// The page heading: violet (100, 0, 160).
constexpr COLORREF HeadingViolet = 10485860;

// The points 1'', 2'' (upper) and 3'', 4'' (lower) where the circles meet
// the outlines.
Pt Point1() { return {CylinderLeft, P[UpperLevel].y}; }
Pt Point2() { return {CylinderRight, P[UpperLevel].y}; }
Pt Point3() { return {CylinderLeft, P[LowerLevel].y}; }
Pt Point4() { return {CylinderRight, P[LowerLevel].y}; }
void FourPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Point1(), Point3(), Point2(), Point4()});
}
void SectionSegments() {
    d.Line(Point1(), Point4());
    d.Line(Point3(), Point2());
}

// Labels at design positions, some moved up by whole pixels (`up`).
struct PlacedLabel {
    double x, y, up;
    const char* text;
};
void RaisedLabels(double h, FontFace face, FontStyle style, std::initializer_list<PlacedLabel> labels) {
    LabelFont(h, face, style);
    for (const PlacedLabel& l : labels) {
        d.MovedOnScreen(0, -l.up).Label({l.x, l.y}, 0, 0, l.text);
    }
    ReleaseFont();
}
void ContactLabels() {
    RaisedLabels(19, Times, Italic, {{160, 523, 0, "A'"}, {160, 315, 0, "B'"}, {163, 143.5, 0, "A''"}});
}
void EndLabels() {
    RaisedLabels(16, Times, Regular,
                 {{80, P[UpperLevel].y + 1, 11, "1''"},
                  {80, P[LowerLevel].y - 4, 0, "3''"},
                  {219, P[UpperLevel].y + 1, 12, "2''"},
                  {219, P[LowerLevel].y - 6, 0, "4''"}});
}

void AxisBesideGap() {
    d.ProjectionAxis(AxisY, CylinderLeft);
    d.Line(Pt{CylinderRight, AxisY}, Pt{AxisRight, AxisY});
}
// The axis of the front view and the vertical centre line of the plan.
void VerticalCentreLines() {
    d.Line(Pt{AxisX, 290}, Pt{AxisX, 12});
    d.Line(Pt{AxisX, 325}, Pt{AxisX, 542});
}
// The horizontal centre lines of the sphere's two views, 10 beyond it.
void SphereCentreLinePieces() {
    const double reach = MajorSemiAxis + 10;
    d.Line(Pt{AxisX - reach, SphereCentreY}, Pt{AxisX + 7, SphereCentreY});
    d.Line(Pt{AxisX + 24, SphereCentreY}, Pt{AxisX + reach, SphereCentreY});
    d.Line(Pt{AxisX - reach, SectionCentreY}, Pt{AxisX + reach, SectionCentreY});
}
void PlanOutlines() {
    d.EllipseOutline({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    d.EllipseOutline({AxisX, SectionCentreY}, MajorSemiAxis);
}

void PipeJoint() {
    // The sketch repeats the front view's section at 0.42 of its size,
    // shifted by (240, 350), with the pipe's depth along the diagonal.
    const double sketchScale = 0.42;
    const Pt shift{240, 350};
    const double depthY = 40 * sketchScale;
    const double depthX = 80 * sketchScale;
    CheckedArray<Pt, 10>& c = JointCorners;
    c[0] = shift + sketchScale * Point1();
    c[1] = shift + sketchScale * Point4();
    c[2] = c[1] + Pt{0, depthY};
    c[3] = Pt{c[0].x, shift.y + sketchScale * (2 * P[LowerLevel].y - P[UpperLevel].y) + depthY};
    // A section the sphere only touches (a client much wider than 4:3) is
    // level: the rise is infinite and its corners go off the screen.
    const double rise = Quotient(depthX, CircleSlope);
    c[9] = c[0] + Pt{depthX, -rise};
    c[8] = c[1] + Pt{depthX, -rise};
    c[6] = c[2] + Pt{depthX, rise};
    c[5] = c[3] + Pt{depthX, rise};
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon(c, 4);
    d.Line(c[3], c[5]);
    d.Line(c[2], c[6]);
    d.Line(c[1], c[8]);
    d.Line(c[0], c[9]);
    Select(ThinPen(DarkBlue));
    d.Line(c[6], c[5]);
    d.Line(c[9], c[8]);
    Select(AxisPen);
    d.Path({Midpoint(c[6], c[5]), Midpoint(c[2], c[3]), Midpoint(c[0], c[1]), Midpoint(c[8], c[9])});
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
    {376, 320, "дра  и  сферы  фронтально-про-"},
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
    {378, 378, 195, BlackText, {{RunFont::Body, 0, "цируется на П"},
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
    {376, 376, 340, BlackText, {{RunFont::Body, 0, "ецирующими  плоскостями"},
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
    {377, 377, 380, BlackText, {{RunFont::Body, 0, "из рис.,"},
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

void GivenCylinder() {
    SetCaption("10.20   Круговые  сечения  эллиптического  цилиндра");
    FigureScale = 1.1;
    AxisY = 280;
    CylinderTop = AxisY - 230 * FigureScale;
    CylinderLeft = 100;
    MinorSemiAxis = 50 * FigureScale;
    CylinderRight = CylinderLeft + 2 * MinorSemiAxis;
    AxisX = CylinderLeft + MinorSemiAxis;
    MajorSemiAxis = 85 * FigureScale;
    SectionCentreY = AxisY + MajorSemiAxis + 50 * FigureScale;
    AxisRight = CylinderRight + 100;
    Select(ThickPen(DarkBlue));
    d.Rectangle({CylinderLeft, CylinderTop}, {CylinderRight, AxisY + 1});
    d.EllipseOutline({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    Select(AxisPen);
    VerticalCentreLines();
    d.Line(Pt{90, SectionCentreY}, Pt{220, SectionCentreY});
    AxisBesideGap();
    Text10_20Page1();
}

void SphereOfMajorSemiAxis() {
    SphereCentreY = (AxisY + CylinderTop) / 2;
    Select(ThinPen(White));
    d.Line(Pt{90, SectionCentreY}, Pt{220, SectionCentreY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({AxisX, SectionCentreY}, MajorSemiAxis);
    d.EllipseOutline({AxisX, SphereCentreY}, MajorSemiAxis);
    Select(AxisPen);
    SphereCentreLinePieces();
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {{AxisX, SectionCentreY + MajorSemiAxis}, {AxisX, SectionCentreY - MajorSemiAxis}, {AxisX, SphereCentreY}});
    SelectTextColour(BlackText);
    ContactLabels();
}

void CircularSectionPlanes() {
    const double h = ClampedRoot(MajorSemiAxis * MajorSemiAxis - MinorSemiAxis * MinorSemiAxis);
    P[UpperLevel].y = SphereCentreY - h;
    P[LowerLevel].y = SphereCentreY + h;
    CircleSlope = Slope(Point1(), Point4());
    const double mirrorSlope = -CircleSlope;
    P[TraceFoot].x = IntersectLines({0, AxisY}, 0, Point1(), CircleSlope).x;
    d.Set(TraceEnd, CylinderRight + 30, P[UpperLevel].y + 30 * mirrorSlope);
    FourPoints();
    EndLabels();
    Text10_20Page2();
}

void SectionsAndTouchPoints() {
    Select(ThickPen(DarkBlue));
    SectionSegments();
    FourPoints();
    Select(ColorBrush(Red));
    d.Dots({{AxisX, SphereCentreY}});
}

// The sphere's circle in the front view about its centre, between the
// sections' slopes.
void SphereArc(int which) { d.CircleArc({AxisX, SphereCentreY}, MajorSemiAxis, CircleSlope, -CircleSlope, which); }

void CylinderCutByPlanes() {
    WhiteToBottomEdge(0, 0, AxisRight);
    Select(ThickPen(DarkBlue));
    d.Path({Point1(), {CylinderLeft, CylinderTop}, {CylinderRight, CylinderTop}, Point2()});
    d.Path({Point3(), {CylinderLeft, AxisY}, {CylinderRight, AxisY}, Point4()});
    SphereArc(FirstToFirst);
    SphereArc(SecondToSecond);
    SectionSegments();
    PlanOutlines();
    Select(DashedPen(Blue));
    SphereArc(FirstToSecond);
    SphereArc(SecondToFirst);
    d.Line(Point1(), Point3());
    d.Line(Point2(), Point4());
    Select(AxisPen);
    VerticalCentreLines();
    SphereCentreLinePieces();
    FourPoints();
    d.Dots({{CylinderLeft, SectionCentreY}, {CylinderRight, SectionCentreY}});
    Select(ColorBrush(Red));
    d.Dots({{AxisX, SphereCentreY}, {AxisX, SectionCentreY + MajorSemiAxis}, {AxisX, SectionCentreY - MajorSemiAxis}});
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
    const Pt foot1{P[TraceFoot].x, AxisY}, foot2{2 * AxisX - P[TraceFoot].x, AxisY};
    d.Path({{2 * AxisX - P[TraceEnd].x, P[TraceEnd].y}, foot1, foot1 + Pt{0, 30}});
    d.Path({d.Stored(TraceEnd), foot2, foot2 + Pt{0, 30}});
    FourPoints();
    Select(ColorBrush(Red));
    d.Dots({{AxisX, SphereCentreY}});
    // The right-angle signs where the traces leave the axis.
    d.RightAngleSign(SignOnAxes{foot1, 1, 1, 13, 6.5, 6.5}, 2);
    d.RightAngleSign(SignOnAxes{foot2, -1, 1, 13, -6.5, 6.5}, 2);
    RaisedLabels(22, Symbol, Regular, {{50, P[TraceEnd].y, 0, "S"}, {245, P[TraceEnd].y, 0, "S"}});
    RaisedLabels(15, Times, Regular, {{61, P[TraceEnd].y + 11, 0, "1"}, {257, P[TraceEnd].y + 11, 0, "2"}});
}

void SlopeOfSections() {
    Select(ThinPen(Red));
    d.CircleArc({AxisX, SphereCentreY}, 40, UprightSlope, CircleSlope, SecondToSecond);
    SelectTextColour(CrimsonText);
    RaisedLabels(22, Symbol, Regular, {{135, 93.5, 0, "a"}});
    Text10_20Page4();
}

const StepRoutine Steps[] = {GivenCylinder,       SphereOfMajorSemiAxis, CircularSectionPlanes, SectionsAndTouchPoints,
                             CylinderCutByPlanes, PlaneTraces,           SlopeOfSections,       PipeJoint};

}  // namespace

void Illustration10_20() { RunStep(Steps); }
