// Illustration 10.20: the circular sections of an elliptic cylinder.  A
// sphere about a point of the axis, of the radius of the normal section's
// major semi-axis, touches the cylinder at the two ends of that semi-axis,
// so the two quadrics meet in two conics through them: two circles in the
// frontally projecting planes S1 and S2 through the sphere's centre,
// inclined to the axis at arcsin b/a.  Ends with a sketch of a pipe joint.
//
// Device pixels: x lengths times ScaleX, y lengths and radii times ScaleY.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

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
// The corners of the pipe joint's sketch, device pixels: 0-3 the section,
// 5, 6, 8, 9 the ends of the pipe's edges behind it.
CheckedArray<POINT, 10> JointCorners;
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace ill10_20

using namespace ill10_20;

namespace {


// The figure's lengths are given at FigureScale.
double FigureScale = 0;

// The page heading: violet (100, 0, 160).
constexpr COLORREF HeadingViolet = 10485860;

// The named points of the front view.
double AxisGapLeft() { return CylinderLeft; }
double AxisGapRight() { return CylinderRight; }
void FourPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(AxisGapLeft(), Y[UpperLevel], FloatScaled{3});
    Dot(AxisGapLeft(), Y[LowerLevel], FloatScaled{3});
    Dot(AxisGapRight(), Y[UpperLevel], FloatScaled{3});
    Dot(AxisGapRight(), Y[LowerLevel], FloatScaled{3});
}
void SectionSegments() {
    DrawLine(AxisGapLeft(), Y[UpperLevel], AxisGapRight(), Y[LowerLevel]);
    DrawLine(AxisGapLeft(), Y[LowerLevel], AxisGapRight(), Y[UpperLevel]);
}

// Labels at design positions, the last ones moved up by whole pixels.
struct PlacedLabel {
    double x, y, up;
    const char* text;
};
void RaisedLabels(double h, FontFace face, FontStyle style, std::initializer_list<PlacedLabel> labels) {
    LabelFont(h, face, style);
    for (const PlacedLabel& l : labels) TextAt(Trunc(l.x), Trunc(l.y - l.up), l.text);
    ReleaseFont();
}
void ContactLabels() {
    RaisedLabels(19, Times, Italic,
                 {{Sx(160), Sy(523), 0, "A'"}, {Sx(160), Sy(315), 0, "B'"}, {Sx(163), Sy(143.5), 0, "A''"}});
}
void EndLabels() {
    RaisedLabels(16, Times, Regular,
                 {{Sx(80), Y[UpperLevel] + Sy(1), 11, "1''"},
                  {Sx(80), Y[LowerLevel] - Sy(4), 0, "3''"},
                  {Sx(219), Y[UpperLevel] + Sy(1), 12, "2''"},
                  {Sx(219), Y[LowerLevel] - Sy(6), 0, "4''"}});
}

void AxisBesideGap() {
    ProjectionAxis(AxisGapLeft());
    DrawLine(AxisGapRight(), OriginY, OriginX, OriginY);
}
// The axis of the front view and the vertical centre line of the plan.
void VerticalCentreLines() {
    DrawLine(AxisX, Sy(290), AxisX, Sy(12));
    DrawLine(AxisX, Sy(325), AxisX, Sy(542));
}
// The horizontal centre lines of the sphere's two views, 10 beyond it.
void SphereCentreLinePieces() {
    const double reach = MajorSemiAxis + Sy(10);
    DrawLine(AxisX - reach, SphereCentreY, AxisX + Sx(7), SphereCentreY);
    DrawLine(AxisX + Sx(24), SphereCentreY, AxisX + reach, SphereCentreY);
    DrawLine(AxisX - reach, SectionCentreY, AxisX + reach, SectionCentreY);
}
void PlanOutlines() {
    EllipseOutline({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    EllipseOutline({AxisX, SectionCentreY}, MajorSemiAxis);
}


void PipeJoint() {
    // The sketch repeats the front view's section at 0.42 of its size,
    // shifted to (240, 350), with the pipe's depth along the diagonal.
    const double sketchScale = 0.42;
    const double shiftX = Sx(240), shiftY = Sy(350);
    const double depthY = 40 * sketchScale * ScaleY;
    const double depthX = 80 * sketchScale * ScaleX;
    auto setCorner = [](int i, double x, double y) { JointCorners[i] = {Trunc(x), Trunc(y)}; };
    setCorner(0, sketchScale * AxisGapLeft() + shiftX, shiftY + sketchScale * Y[UpperLevel]);
    setCorner(1, sketchScale * AxisGapRight() + shiftX, shiftY + sketchScale * Y[LowerLevel]);
    setCorner(2, JointCorners[1].x, JointCorners[1].y + depthY);
    setCorner(3, JointCorners[0].x, shiftY + sketchScale * (2 * Y[LowerLevel] - Y[UpperLevel]) + depthY);
    // A section the sphere only touches (a client much wider than 4:3) is
    // level: the rise is infinite and its corners go off the screen.
    const double rise = Quotient(depthX, CircleSlope);
    setCorner(9, JointCorners[0].x + depthX, JointCorners[0].y - rise);
    setCorner(8, JointCorners[1].x + depthX, JointCorners[1].y - rise);
    setCorner(6, JointCorners[2].x + depthX, JointCorners[2].y + rise);
    setCorner(5, JointCorners[3].x + depthX, JointCorners[3].y + rise);
    auto edge = [](int a, int b) {
        DrawLine(JointCorners[a].x, JointCorners[a].y, JointCorners[b].x, JointCorners[b].y);
    };
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    DrawPolygon(JointCorners.data(), 4);
    edge(3, 5);
    edge(2, 6);
    edge(1, 8);
    edge(0, 9);
    Select(ThinPen(DarkBlue));
    edge(6, 5);
    edge(9, 8);
    Select(AxisPen);
    auto middle = [](int a, int b, int c) {
        return (c == 0 ? JointCorners[a].x + JointCorners[b].x : JointCorners[a].y + JointCorners[b].y) * 0.5;
    };
    const double axis[] = {middle(6, 5, 0), middle(6, 5, 1), middle(2, 3, 0), middle(2, 3, 1),
                           middle(0, 1, 0), middle(0, 1, 1), middle(8, 9, 0), middle(8, 9, 1)};
    DrawPath(axis, 4);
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
    {376, 215, "[1'', 4''] ,  [2'', 3''] ,  проходящих через проекцию  A''"},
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
// relation a word space after α's ink, the words and names after it at their
// own places or a word space after the ink before.
constexpr SetFont SlopeSign = {FixedHeight(22), Symbol, Regular}, SlopeFormula = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page4Slope[] = {
    {377, 377, 380, BlackText, {{RunFont::Body, 0, "из рис.,"},
                                OwnX(442, SlopeSign, 5, "a", -2, CrimsonText),
                                {SlopeFormula, 5, "= arcsin b/a ,", 0, CrimsonText},
                                OwnX(565, RunFont::Body, 5, "где"),
                                OwnX(598, SlopeFormula, 5, "a, b", 0, CrimsonText),
                                OwnX(634, RunFont::Body, 5, "- большая  и  малая")}},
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
    OriginY = Sy(280);
    CylinderTop = OriginY - Sy(230 * FigureScale);
    CylinderLeft = Sx(100);
    MinorSemiAxis = Sx(50 * FigureScale);
    CylinderRight = CylinderLeft + 2 * MinorSemiAxis;
    AxisX = CylinderLeft + MinorSemiAxis;
    MajorSemiAxis = Sy(85 * FigureScale);
    SectionCentreY = OriginY + MajorSemiAxis + Sy(50 * FigureScale);
    OriginX = CylinderRight + Sx(100);
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(AxisGapLeft()), Trunc(CylinderTop), Trunc(AxisGapRight()), Trunc(OriginY + Sy(1)));
    EllipseOutline({AxisX, SectionCentreY}, MinorSemiAxis, MajorSemiAxis);
    Select(AxisPen);
    VerticalCentreLines();
    DrawLine(Sx(90), SectionCentreY, Sx(220), SectionCentreY);
    AxisBesideGap();
    Text10_20Page1();
}

void SphereOfMajorSemiAxis() {
    SphereCentreY = (OriginY + CylinderTop) / 2;
    Select(ThinPen(White));
    DrawLine(Sx(90), SectionCentreY, Sx(220), SectionCentreY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({AxisX, SectionCentreY}, MajorSemiAxis);
    EllipseOutline({AxisX, SphereCentreY}, MajorSemiAxis);
    Select(AxisPen);
    SphereCentreLinePieces();
    Dots(ThinPen(Red), ColorBrush(Red), {{AxisX, SectionCentreY + MajorSemiAxis}}, 3);
    Dot(AxisX, SectionCentreY - MajorSemiAxis, FloatScaled{3});
    Dot(AxisX, SphereCentreY, FloatScaled{3});
    SelectTextColour(BlackText);
    ContactLabels();
}

void CircularSectionPlanes() {
    const double h = ClampedRoot(MajorSemiAxis * MajorSemiAxis - MinorSemiAxis * MinorSemiAxis);
    Y[UpperLevel] = SphereCentreY - h;
    Y[LowerLevel] = SphereCentreY + h;
    CircleSlope = (Y[UpperLevel] - Y[LowerLevel]) / (AxisGapLeft() - AxisGapRight());
    const double mirrorSlope = -CircleSlope;
    const Pt traceFoot = IntersectLines({0, OriginY}, 0, {AxisGapLeft(), Y[UpperLevel]}, CircleSlope);
    X[TraceFoot] = traceFoot.x;
    X[TraceEnd] = AxisGapRight() + Sx(30);
    Y[TraceEnd] = Y[UpperLevel] + Sx(30) * mirrorSlope;
    FourPoints();
    EndLabels();
    Text10_20Page2();
}

void SectionsAndTouchPoints() {
    Select(ThickPen(DarkBlue));
    SectionSegments();
    FourPoints();
    Select(ColorBrush(Red));
    Dot(AxisX, SphereCentreY, FloatScaled{3});
}

void CylinderCutByPlanes() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(OriginX), ScreenHeight);
    Select(ThickPen(DarkBlue));
    const double upper[] = {AxisGapLeft(),  Y[UpperLevel], AxisGapLeft(),  CylinderTop,
                            AxisGapRight(), CylinderTop,   AxisGapRight(), Y[UpperLevel]};
    DrawPath(upper, 4);
    const double lower[] = {AxisGapLeft(),  Y[LowerLevel], AxisGapLeft(),  OriginY,
                            AxisGapRight(), OriginY,       AxisGapRight(), Y[LowerLevel]};
    DrawPath(lower, 4);
    DrawCircleArcBetweenSlopes(AxisX, SphereCentreY, MajorSemiAxis, CircleSlope, -CircleSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(AxisX, SphereCentreY, MajorSemiAxis, CircleSlope, -CircleSlope, SecondToSecond);
    SectionSegments();
    PlanOutlines();
    Select(DashedPen(Blue));
    DrawCircleArcBetweenSlopes(AxisX, SphereCentreY, MajorSemiAxis, CircleSlope, -CircleSlope, FirstToSecond);
    DrawCircleArcBetweenSlopes(AxisX, SphereCentreY, MajorSemiAxis, CircleSlope, -CircleSlope, SecondToFirst);
    DrawLine(AxisGapLeft(), Y[UpperLevel], AxisGapLeft(), Y[LowerLevel]);
    DrawLine(AxisGapRight(), Y[UpperLevel], AxisGapRight(), Y[LowerLevel]);
    Select(AxisPen);
    VerticalCentreLines();
    SphereCentreLinePieces();
    FourPoints();
    Dot(AxisGapLeft(), SectionCentreY, FloatScaled{3});
    Dot(AxisGapRight(), SectionCentreY, FloatScaled{3});
    Select(ColorBrush(Red));
    Dot(AxisX, SphereCentreY, FloatScaled{3});
    Dot(AxisX, SectionCentreY + MajorSemiAxis, FloatScaled{3});
    Dot(AxisX, SectionCentreY - MajorSemiAxis, FloatScaled{3});
    AxisBesideGap();
    ContactLabels();
    EndLabels();
    RaisedLabels(16, Times, Regular, {{Sx(84), Sy(410.5), 0, "1'"}, {Sx(215), Sy(410.5), 0, "2'"}});
    Text10_20Page3();
}

void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    const double first[] = {2 * AxisX - X[TraceEnd], Y[TraceEnd], X[TraceFoot], OriginY, X[TraceFoot],
                            OriginY + Sy(30)};
    DrawPath(first, 3);
    const double second[] = {X[TraceEnd],     Y[TraceEnd], 2 * AxisX - X[TraceFoot], OriginY, 2 * AxisX - X[TraceFoot],
                             OriginY + Sy(30)};
    DrawPath(second, 3);
    FourPoints();
    Select(ColorBrush(Red));
    Dot(AxisX, SphereCentreY, FloatScaled{3});
    // The right-angle signs where the traces leave the axis.
    RightAngleSign(CornersOnAxes({X[TraceFoot], OriginY}, 1, 1, 13, 6.5, 6.5), 2 * ScaleY);
    RightAngleSign(CornersOnAxes({2 * AxisX - X[TraceFoot], OriginY}, -1, 1, 13, -6.5, 6.5), 2 * ScaleY);
    RaisedLabels(22, Symbol, Regular, {{Sx(50), Y[TraceEnd], 0, "S"}, {Sx(245), Y[TraceEnd], 0, "S"}});
    RaisedLabels(15, Times, Regular, {{Sx(61), Y[TraceEnd] + Sy(11), 0, "1"}, {Sx(257), Y[TraceEnd] + Sy(11), 0, "2"}});
}

void SlopeOfSections() {
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(AxisX, SphereCentreY, Sy(40), UprightSlope, CircleSlope, SecondToSecond);
    SelectTextColour(CrimsonText);
    RaisedLabels(22, Symbol, Regular, {{Sx(135), Sy(93.5), 0, "a"}});
    Text10_20Page4();
}

const StepRoutine Steps[] = {GivenCylinder,       SphereOfMajorSemiAxis, CircularSectionPlanes, SectionsAndTouchPoints,
                             CylinderCutByPlanes, PlaneTraces,           SlopeOfSections,       PipeJoint};

}  // namespace

void Illustration10_20() { RunStep(Steps); }
