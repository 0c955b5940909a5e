// Illustration 12.6: fillets keep their tangency in axonometry.  A
// triangular plate with three rounded corners and three holes, given by its
// view from above at the right, is built in isometry at the left: the
// triangle of the corner centres from its height and base, the corner
// ellipses, the tangent edges, the trimmed corners, the holes, the plate's
// thickness with its lower rims and side silhouettes, and a clean drawing.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

namespace {

// ---------------------------------------------------------------- givens
// The view from above: its centre, the radius of the corner centres'
// circle, the fillets' and the holes' radii; the isometry's origin O, its
// axes' length, the corner centre Q1 chosen freely, the plate's thickness.
constexpr Pt PlanCentre = {630, 190}, OGiven = {230, 250}, Q1Given = {120, 150};
constexpr double CornerCentresRadiusGiven = 120, FilletRadius = 50, HoleRadius = 30, AxisLength = 220;
constexpr double PlateThickness = 28;
// The corner centres 3', 1', 2' stand on their circle at these angles about
// its centre; the isometry's axes X and Y lie AxisFromUpright off the
// upright Z; a circle of radius r in a face is an ellipse of semi-axes
// IsometricMajor r and IsometricMinor r.
constexpr int Corners = 3;
constexpr double CornerAngles[Corners] = {-30, 90, 210};
constexpr double AxisFromUpright = Pi / 3, IsometricMajor = 1.22, IsometricMinor = 0.71;

// A circle of radius r in a face, drawn in isometry: its ellipse's
// semi-axes for the fillets and the holes.
constexpr double FilletSemiMajorAxis = IsometricMajor * FilletRadius,
                 FilletSemiMinorAxis = IsometricMinor * FilletRadius, HoleSemiMajorAxis = IsometricMajor * HoleRadius,
                 HoleSemiMinorAxis = IsometricMinor * HoleRadius;
// The figure sets the lower end of the edge 23 at Q3 a unit above the
// thickness.
constexpr double Edge23BelowLift = 1;
// The crosses on the centres of the view from above reach this far from
// their centres.
constexpr double CentreCrossReach = 10;

// The plate's outline, the green triangle of the corner centres, the axes
// and the centres' crosses, the thickness laid off, and the erasing pen.
constexpr Pen OutlinePen = ThickPen(DarkBlue), CentresPen = ThickPen(DarkGreen), AxisLinePen = ThinPen(Black);
constexpr Pen ThicknessPen = ThinPen(Red), ErasingPen = ThickPen(White);

// ---------------------------------------------------------- construction
// The plate's points.  The view from above: the corner centres 3', 1', 2'
// (in the order of CornerAngles), where each straight edge touches the
// corner circles (named by the edge's corner labels and the corner it
// touches), the foot 4' of the height from 1'.  The axes: O and the ends of
// X, Y, Z.  The isometric image: the corner centres Q1-Q3 (the images of
// 1'-3') and the foot Q4, the edges' tangent points named as in the view
// from above, and the same below by the thickness (...Below).
enum PlatePoint {
    Corner3,
    Corner1,
    Corner2,
    TopEdge13At3,
    TopEdge13At1,
    TopEdge12At1,
    TopEdge12At2,
    TopEdge23At2,
    TopEdge23At3,
    Foot4,
    O,
    XAxisEnd,
    YAxisEnd,
    ZAxisEnd,
    Q1,
    Q2,
    Q3,
    Q4,
    Edge23AtQ2,
    Edge23AtQ3,
    Edge12AtQ1,
    Edge12AtQ2,
    Edge13AtQ1,
    Edge13AtQ3,
    Q1Below,
    Q2Below,
    Q3Below,
    Edge23AtQ2Below,
    Edge23AtQ3Below,
    Edge12AtQ1Below,
    Edge12AtQ2Below,
    PlatePointCount
};
constexpr PlatePoint CornersPlan[Corners] = {Corner3, Corner1, Corner2};
PointTable<PlatePointCount> Plate;
// The plate's view from above and its isometry, in design units.
const View d(DesignUnits, Plate, Projection::Plan);

// A point a thickness t below p.
Pt BelowBy(double t, const Pt& p) { return {p.x, p.y + t}; }

// The tangent point of slope k on the circle or ellipse about centre: the upper
// or the lower one.
Pt Touch(const Pt& centre, double a, double b, double k, bool upper) {
    const Crossings tangentPoints = EllipsePointsWithSlope(centre, a, b, k);
    return upper ? tangentPoints.a : tangentPoints.b;
}
Pt FilletTouch(int q, double k, bool upper) {
    return Touch(d.Stored(q), FilletSemiMajorAxis, FilletSemiMinorAxis, k, upper);
}
Pt PlanTouch(int corner, double k) { return Touch(d.Stored(corner), FilletRadius, FilletRadius, k, true); }

// The view from above about its centre, the axes about O, the corner
// centres Q1-Q4 laid off along the axes from the view's sizes, the edges'
// tangent points on the corner ellipses, and the same a thickness below.
void Construct() {
    // The angles turn counterclockwise as seen, y growing downwards.
    for (int i = 0; i < Corners; ++i)
        d.Set(CornersPlan[i],
              PointOnEllipse(PlanCentre, CornerCentresRadiusGiven, -CornerCentresRadiusGiven, CornerAngles[i]));
    const double k01 = d.Slope(Corner3, Corner1), k12 = d.Slope(Corner1, Corner2);
    d.Set(TopEdge13At3, PlanTouch(Corner3, k01));
    d.Set(TopEdge13At1, PlanTouch(Corner1, k01));
    d.Set(TopEdge12At1, PlanTouch(Corner1, k12));
    d.Set(TopEdge12At2, PlanTouch(Corner2, k12));
    d.Set(TopEdge23At2, Pt{Plate[Corner2].x, Plate[Corner2].y + FilletRadius});
    d.Set(TopEdge23At3, Pt{Plate[Corner3].x, Plate[Corner2].y + FilletRadius});
    d.Set(Foot4, Pt{Plate[Corner1].x, Plate[Corner3].y});
    d.Set(O, OGiven);
    const Pt o = OGiven;
    const double sin60 = std::sin(AxisFromUpright), cos60 = std::cos(AxisFromUpright);
    d.Set(ZAxisEnd, Pt{o.x, o.y - AxisLength});
    d.Set(XAxisEnd, Pt{o.x - AxisLength * sin60, o.y + AxisLength * cos60});
    d.Set(YAxisEnd, Pt{o.x + AxisLength * sin60, o.y + AxisLength * cos60});
    const double slopeOfYAxis = d.Slope(O, YAxisEnd), slopeOfXAxis = d.Slope(O, XAxisEnd);
    d.Set(Q1, Q1Given);
    const Crossings pointsToQ4 = PointsAlong(Q1Given, slopeOfYAxis, Plate[Corner3].y - Plate[Corner1].y);
    d.Set(Q4, pointsToQ4.b);
    const Crossings pointsQ2And3 = PointsAlong(d.Stored(Q4), slopeOfXAxis, Plate[Corner3].x - Plate[Corner1].x);
    d.Set(Q2, pointsQ2And3.a);
    d.Set(Q3, pointsQ2And3.b);
    d.Set(Edge23AtQ2, FilletTouch(Q2, slopeOfXAxis, false));
    d.Set(Edge23AtQ3, FilletTouch(Q3, slopeOfXAxis, false));
    const double kQ12 = d.Slope(Q1, Q2);
    d.Set(Edge12AtQ1, FilletTouch(Q1, kQ12, false));
    d.Set(Edge12AtQ2, FilletTouch(Q2, kQ12, false));
    const double kQ13 = d.Slope(Q1, Q3);
    d.Set(Edge13AtQ1, FilletTouch(Q1, kQ13, true));
    d.Set(Edge13AtQ3, FilletTouch(Q3, kQ13, true));
    for (const auto& [below, above] : {std::pair{Q1Below, Q1}, std::pair{Q2Below, Q2}, std::pair{Q3Below, Q3},
                                       std::pair{Edge23AtQ2Below, Edge23AtQ2}, std::pair{Edge12AtQ1Below, Edge12AtQ1},
                                       std::pair{Edge12AtQ2Below, Edge12AtQ2}})
        d.Set(below, BelowBy(PlateThickness, d.Stored(above)));
    d.Set(Edge23AtQ3Below, BelowBy(PlateThickness - Edge23BelowLift, d.Stored(Edge23AtQ3)));
}
// The slope from a corner centre to an edge's tangent point: the corner
// arcs run between two of them.
double ArcEndSlope(int centre, int touch) { return d.Slope(centre, touch); }

void Fillet(const Pt& centre) { d.Ellipse(centre, FilletSemiMajorAxis, FilletSemiMinorAxis); }
void Hole(const Pt& centre) { d.Ellipse(centre, HoleSemiMajorAxis, HoleSemiMinorAxis); }
void Arc(const Pt& centre, double from, double to, ArcEnds which) {
    d.Arc(centre, FilletSemiMajorAxis, FilletSemiMinorAxis, from, to, which);
}
void EraseFillet(const Pt& centre) {
    Select(ErasingPen);
    Fillet(centre);
}

void TopView() {
    Select(OutlinePen);
    d.Line(TopEdge13At3, TopEdge13At1);
    d.Line(TopEdge12At1, TopEdge12At2);
    d.Line(TopEdge23At2, TopEdge23At3);
    d.Arc(d.Stored(Corner3), FilletRadius, d.Stored(TopEdge23At3), d.Stored(TopEdge13At3));
    d.Arc(d.Stored(Corner1), FilletRadius, d.Stored(TopEdge13At1), d.Stored(TopEdge12At1));
    d.Arc(d.Stored(Corner2), FilletRadius, d.Stored(TopEdge12At2), d.Stored(TopEdge23At2));
    for (int p : CornersPlan) d.Circle(d.Stored(p), HoleRadius);
}

void Given() {
    SetCaption("    12.6  Сопряжение");
    // The labels of the first steps print black also with the text hidden.
    SelectTextColour(BlackText);
    Construct();
    TopView();
    Select(AxisLinePen);
    d.Line(O, ZAxisEnd);
    d.Line(O, XAxisEnd);
    d.Line(O, YAxisEnd);
    for (int corner : CornersPlan) {
        const Pt p = d.Stored(corner);
        d.Line(p - Pt{CentreCrossReach, 0}, p + Pt{CentreCrossReach, 0});
        d.Line(p - Pt{0, CentreCrossReach}, p + Pt{0, CentreCrossReach});
    }
    Text12_6Page1();
}

// The equal-length ticks stand this share of the way along their segment,
// each a stroke from (dx1, dy1) to (dx2, dy2) about that point: one on the
// height 1'4' and on Q1Q4, two on each half of the base, 4'3' and Q4Q2
// alike, 4'2' and Q4Q3 alike.
constexpr double TickShare = 0.55;
constexpr TickStroke HeightTicks[] = {{-8, 2, 8, -2}};
constexpr TickStroke PlanTicksOn3[] = {{-2, 6, 2, -7}, {-7, 6, -3, -7}},
                     PlanTicksOn2[] = {{-2, 6, 2, -7}, {3, 6, 7, -7}};
constexpr TickStroke TicksOnQ2[] = {{-6, -4, 6, 4}, {-2, -6, 10, 2}}, TicksOnQ3[] = {{-6, -4, 6, 4}, {-10, -1, 2, 7}};
// The ticks about m, in the black pen.
void TicksAt(const Pt& m, std::span<const TickStroke> ticks) {
    for (const TickStroke& t : ticks) d.Line(AxisLinePen, m + Pt{t.dx1, t.dy1}, m + Pt{t.dx2, t.dy2});
}

// The numbers of the isometric corner centres Q1-Q3 and of the foot Q4, in
// the order of the table.
constexpr TableLabel CentreNumbers[] = {{Q1, -14, -12, "1"}, {Q2, -16, -2, "2"}, {Q3, 9, -12, "3"}, {Q4, 6, -3, "4"}};
// The numbers of the centres given, in black (also with the text hidden):
// first written, or again where an erased lower ellipse crossed one.
void CentreNumbersOf(std::initializer_list<int> centres) {
    SelectTextColour(BlackText);
    for (int q : centres) d.Labels(16, Times, Regular, std::span(&CentreNumbers[q - Q1], 1));
}

// The point of segment ab at TickShare from a.
Pt TickPlace(int a, int b) { return PointAt(d.Stored(a), d.Stored(b), TickShare); }

void CentresQ1AndQ4() {
    d.Line(CentresPen, Q1, Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1, Q4});
    TicksAt(Midpoint(d.Stored(Q4), d.Stored(Q1)), HeightTicks);
    TicksAt(TickPlace(Corner1, Foot4), HeightTicks);
    CentreNumbersOf({Q1, Q4});
}

void CentresQ2AndQ3() {
    d.Line(CentresPen, Q2, Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q2, Q3, Q4});
    TicksAt(TickPlace(Q2, Q4), TicksOnQ2);
    TicksAt(TickPlace(Q3, Q4), TicksOnQ3);
    TicksAt(TickPlace(Corner3, Foot4), PlanTicksOn3);
    TicksAt(TickPlace(Corner2, Foot4), PlanTicksOn2);
    CentreNumbersOf({Q2, Q3});
}

void Base23() {
    d.Line(CentresPen, Q2, Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q2, Q3, Q4});
}
void Height14() {
    d.Line(CentresPen, Q1, Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1, Q4});
}
void XAxis() { d.Line(AxisLinePen, O, XAxisEnd); }

// The side silhouettes: the upright tangents of the corner ellipses at Q1
// and Q3, from the lower ellipse to the upper.
void LeftSilhouette() {
    d.Line(OutlinePen, d.Stored(Q1Below) - Pt{FilletSemiMajorAxis, 0}, d.Stored(Q1) - Pt{FilletSemiMajorAxis, 0});
}
void RightSilhouette() {
    d.Line(OutlinePen, d.Stored(Q3Below) + Pt{FilletSemiMajorAxis, 0}, d.Stored(Q3) + Pt{FilletSemiMajorAxis, 0});
}

void Finished() {
    // Up to x 440: the picture ends near 427, the page's lines begin at 443.
    ClearUpToPage(440, 0);
    Select(OutlinePen);
    for (const Pt& q : {d.Stored(Q1), d.Stored(Q2), d.Stored(Q3)}) Hole(q);
    const double kb = FilletSemiMinorAxis / FilletSemiMajorAxis;
    for (const Pt& q : {d.Stored(Q1Below), d.Stored(Q2Below), d.Stored(Q3Below)})
        d.Arc(q, HoleSemiMajorAxis, HoleSemiMinorAxis, -kb, kb, FirstToFirst);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    LeftSilhouette();
    RightSilhouette();
    Arc(d.Stored(Q3Below), ArcEndSlope(Q3, Edge23AtQ3), 0, SecondToFirst);
    Arc(d.Stored(Q3), ArcEndSlope(Q3, Edge23AtQ3), ArcEndSlope(Q3, Edge13AtQ3), SecondToFirst);
    Arc(d.Stored(Q2Below), ArcEndSlope(Q2, Edge12AtQ2), ArcEndSlope(Q2, Edge23AtQ2), SecondToSecond);
    Arc(d.Stored(Q2), ArcEndSlope(Q2, Edge12AtQ2), ArcEndSlope(Q2, Edge23AtQ2), SecondToSecond);
    Arc(d.Stored(Q1Below), 0, ArcEndSlope(Q1, Edge12AtQ1), SecondToSecond);
    Arc(d.Stored(Q1), ArcEndSlope(Q1, Edge13AtQ1), ArcEndSlope(Q1, Edge12AtQ1), FirstToSecond);
}

// clang-format off
const TextLine PageLines[] = {
    {470, 340, "Проекции соприкасающихся кривых со-"},
    {445, 360, "прикасаются,  а  точки  их  касания  про-"},
    {445, 380, "ецируются  в  точки  касания  проекций"},
    {445, 400, "этих  кривых."},
    {470, 420, "В  аксонометрии  элементы  сопряже-"},
    {443, 440, "ний,  представляющие  собой  дуги  ок-"},
    {445, 460, "ружностей,  являются  дугами  эллипсов,  а"},
    {445, 480, "отрезки остаются отрезками."},
    {471, 500, "На  этом  основано  построение  сопря-"},
    {445, 520, "жений  в  изометрии,  диметрии  и  т. д."},
};
// clang-format on
const TextLine PageTitle[] = {{560, 315, "Сопряжение"}};
const PageBlock PageRuns[] = {{Body12, BlackText, PageLines}};
const PageDescription Page = {.height = FixedHeight(24), .colour = BlueText, .lines = PageTitle, .blocks = PageRuns};
MORLIN_PAGE("12.6", Page);

// The names of the corner centres and of the foot 4' in the view from above.
const TableLabel CornerNames[] = {{Corner1, 5, -19, "1'"}, {Corner3, 5, 3, "3'"}, {Corner2, 5, 3, "2'"}};
const TableLabel FootName[] = {{Foot4, 5, 3, "4'"}};

void CentresTriangle() {
    d.Path(EmeraldPen, {d.Stored(Corner3), d.Stored(Corner1), d.Stored(Corner2), d.Stored(Corner3)});
    d.Dots(ThinPen(Red), ColorBrush(Red), {Corner3, Corner1, Corner2});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, CornerNames);
}

void HeightOfTriangle() {
    Select(CentresPen);
    d.Line(Corner1, Foot4);
    d.Line(Corner3, Corner2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Foot4, Corner3, Corner1, Corner2});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, FootName);
}

void Fillets() {
    Select(OutlinePen);
    for (const Pt& q : {d.Stored(Q1), d.Stored(Q2), d.Stored(Q3)}) Fillet(q);
}

void Edge23() { d.Line(OutlinePen, Edge23AtQ2, Edge23AtQ3); }

void Edge12Touches() { d.Line(OutlinePen, Edge12AtQ1, Edge12AtQ2); }

void Edge13Touches() { d.Line(OutlinePen, Edge13AtQ1, Edge13AtQ3); }

void CornerAtQ1() {
    EraseFillet(d.Stored(Q1));
    Select(OutlinePen);
    Arc(d.Stored(Q1), ArcEndSlope(Q1, Edge13AtQ1), ArcEndSlope(Q1, Edge12AtQ1), FirstToSecond);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge12AtQ2, Edge12AtQ1);
    Height14();
}

void CornerAtQ3() {
    EraseFillet(d.Stored(Q3));
    Select(OutlinePen);
    Arc(d.Stored(Q3), ArcEndSlope(Q3, Edge23AtQ3), ArcEndSlope(Q3, Edge13AtQ3), SecondToFirst);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Base23();
}

void CornerAtQ2() {
    EraseFillet(d.Stored(Q2));
    Select(OutlinePen);
    Arc(d.Stored(Q2), ArcEndSlope(Q2, Edge12AtQ2), ArcEndSlope(Q2, Edge23AtQ2), SecondToSecond);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Base23();
    XAxis();
}

void Holes() {
    Select(OutlinePen);
    for (const Pt& q : {d.Stored(Q1), d.Stored(Q2), d.Stored(Q3)}) Hole(q);
}

void ThicknessLines() {
    Select(ThicknessPen);
    d.Line(Q1, Q1Below);
    d.Line(Q2, Q2Below);
    d.Line(Q3, Q3Below);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1Below, Q2Below, Q3Below});
}

void FilletsBelow() {
    Select(OutlinePen);
    for (const Pt& q : {d.Stored(Q1Below), d.Stored(Q2Below), d.Stored(Q3Below)}) Fillet(q);
}

void Edge23Below() { d.Line(OutlinePen, Edge23AtQ2Below, Edge23AtQ3Below); }

void Edge12Below() { d.Line(OutlinePen, Edge12AtQ1Below, Edge12AtQ2Below); }

void Silhouettes() {
    LeftSilhouette();
    RightSilhouette();
}

void CornerBelowQ3() {
    EraseFillet(d.Stored(Q3Below));
    Select(OutlinePen);
    Arc(d.Stored(Q3Below), ArcEndSlope(Q3, Edge23AtQ3), 0, SecondToFirst);
    Hole(d.Stored(Q3));
    RightSilhouette();
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Arc(d.Stored(Q3), ArcEndSlope(Q3, Edge23AtQ3), ArcEndSlope(Q3, Edge13AtQ3), SecondToFirst);
    Base23();
    CentreNumbersOf({Q3});
}

void CornerBelowQ2() {
    EraseFillet(d.Stored(Q2Below));
    Select(OutlinePen);
    Arc(d.Stored(Q2Below), ArcEndSlope(Q2, Edge12AtQ2), ArcEndSlope(Q2, Edge23AtQ2), SecondToSecond);
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Hole(d.Stored(Q2));
    Arc(d.Stored(Q2), ArcEndSlope(Q2, Edge12AtQ2), ArcEndSlope(Q2, Edge23AtQ2), SecondToSecond);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    Base23();
    XAxis();
    CentreNumbersOf({Q2});
}

void CornerBelowQ1() {
    EraseFillet(d.Stored(Q1Below));
    Select(OutlinePen);
    Arc(d.Stored(Q1Below), 0, ArcEndSlope(Q1, Edge12AtQ1), SecondToSecond);
    Arc(d.Stored(Q1), 0, ArcEndSlope(Q1, Edge12AtQ1), SecondToSecond);
    LeftSilhouette();
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    Hole(d.Stored(Q1));
    Height14();
    CentreNumbersOf({Q1});
}

void HolesBelow() {
    Select(OutlinePen);
    for (const Pt& q : {d.Stored(Q1Below), d.Stored(Q2Below), d.Stored(Q3Below)}) Hole(q);
}

// clang-format off
const StepRoutine Steps[] = {Given,  CentresTriangle,  HeightOfTriangle,  CentresQ1AndQ4,  CentresQ2AndQ3,  Fillets,  Edge23,  Edge12Touches,
                              Edge13Touches,  CornerAtQ1,  CornerAtQ3, CornerAtQ2, Holes, ThicknessLines, FilletsBelow, Edge23Below,
                              Edge12Below, Silhouettes, CornerBelowQ3, CornerBelowQ2, CornerBelowQ1, HolesBelow, Finished};
// clang-format on

}  // namespace

void Text12_6Page1() { PrintPage(Page); }

void Illustration12_6() { RunStep(Steps); }
