// Illustration 12.6: fillets keep their tangency in axonometry.  A
// triangular plate with three rounded corners and three holes, given by its
// view from above at the right, is built in isometry at the left: the
// triangle of the corner centres from its height and base, the corner
// ellipses, the tangent edges, the trimmed corners, the holes, the plate's
// thickness with its lower rims and side silhouettes, and a clean drawing.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The plate's view from above and its isometry, in design units.
const View d(DesignUnits);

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

// ---------------------------------------------------------- construction
struct Plate {
    // The view from above: the corner centres CornerCentresPlan (labelled 3', 1', 2'), and
    // where each straight edge touches the corner circles, named by the edge's
    // corner labels and the corner it touches.
    Pt C, CornerCentresPlan[Corners], TopEdge13At3, TopEdge13At1, TopEdge12At1, TopEdge12At2, TopEdge23At2,
        TopEdge23At3, Foot4;
    double CornerCentresRadius, RadiusOfFillet, RadiusOfHole;
    // The axes.
    Pt O, XAxisEnd, YAxisEnd, ZAxisEnd;
    double SlopeOfXAxis, SlopeOfYAxis;
    // The isometric image: the corner centres Q1-Q3 (the images of 1'-3'), the
    // edges' tangent points named as in the view from above, the same below by
    // the thickness (...Below), and the slopes from the centres to the tangent points
    // that bound the corner arcs.
    Pt Q1, Q2, Q3, Q4, Edge23AtQ2, Edge23AtQ3, Edge12AtQ1, Edge12AtQ2, Edge13AtQ1, Edge13AtQ3, Q1Below, Q2Below,
        Q3Below, Edge23AtQ2Below, Edge23AtQ3Below, Edge12AtQ1Below, Edge12AtQ2Below;
    double FilletSemiMajorAxis, FilletSemiMinorAxis, HoleSemiMajorAxis, HoleSemiMinorAxis, SlopeQ1ToEdge13,
        SlopeQ1ToEdge12, SlopeQ3ToEdge13, SlopeQ3ToEdge23, SlopeQ2ToEdge23, SlopeQ2ToEdge12, Thickness;
};

// A point a thickness t below p.
Pt BelowBy(double t, const Pt& p) { return {p.x, p.y + t}; }
// The figure sets the lower end of the edge 23 at Q3 a unit above the
// thickness.
constexpr double Edge23BelowLift = 1;

// The tangent point of slope k on the circle or ellipse about centre: the upper
// or the lower one.
Pt Touch(const Pt& centre, double a, double b, double k, bool upper) {
    const Crossings tangentPoints = EllipsePointsWithSlope({centre.x, centre.y}, a, b, k);
    return upper ? Pt{tangentPoints.a.x, tangentPoints.a.y} : Pt{tangentPoints.b.x, tangentPoints.b.y};
}


// The view from above about its centre C, the axes about O, the corner
// centres Q1-Q4 laid off along the axes from the view's sizes, the edges'
// tangent points on the corner ellipses and the slopes that bound the
// corner arcs, and the same a thickness below.  It runs once, as the
// program starts.
[[gnu::cold]] Plate BuildPlate() {
    Plate f{};
    f.C = PlanCentre;
    f.CornerCentresRadius = CornerCentresRadiusGiven;
    for (int i = 0; i < Corners; ++i) {
        const double t = Radians(CornerAngles[i]);
        f.CornerCentresPlan[i] = {f.C.x + f.CornerCentresRadius * std::cos(t),
                                  f.C.y - f.CornerCentresRadius * std::sin(t)};
    }
    f.RadiusOfFillet = FilletRadius;
    f.RadiusOfHole = HoleRadius;
    const double k01 = Slope(f.CornerCentresPlan[0], f.CornerCentresPlan[1]),
                 k12 = Slope(f.CornerCentresPlan[1], f.CornerCentresPlan[2]);
    f.TopEdge13At3 = Touch(f.CornerCentresPlan[0], f.RadiusOfFillet, f.RadiusOfFillet, k01, true);
    f.TopEdge13At1 = Touch(f.CornerCentresPlan[1], f.RadiusOfFillet, f.RadiusOfFillet, k01, true);
    f.TopEdge12At1 = Touch(f.CornerCentresPlan[1], f.RadiusOfFillet, f.RadiusOfFillet, k12, true);
    f.TopEdge12At2 = Touch(f.CornerCentresPlan[2], f.RadiusOfFillet, f.RadiusOfFillet, k12, true);
    f.TopEdge23At2 = {f.CornerCentresPlan[2].x, f.CornerCentresPlan[2].y + f.RadiusOfFillet};
    f.TopEdge23At3 = {f.CornerCentresPlan[0].x, f.CornerCentresPlan[2].y + f.RadiusOfFillet};
    f.Foot4 = {f.CornerCentresPlan[1].x, f.CornerCentresPlan[0].y};
    f.O = OGiven;
    const double sin60 = std::sin(AxisFromUpright), cos60 = std::cos(AxisFromUpright);
    f.ZAxisEnd = {f.O.x, f.O.y - AxisLength};
    f.XAxisEnd = {f.O.x - AxisLength * sin60, f.O.y + AxisLength * cos60};
    f.YAxisEnd = {f.O.x + AxisLength * sin60, f.O.y + AxisLength * cos60};
    f.SlopeOfYAxis = Slope(f.O, f.YAxisEnd);
    f.SlopeOfXAxis = Slope(f.O, f.XAxisEnd);
    f.FilletSemiMajorAxis = IsometricMajor * f.RadiusOfFillet;
    f.FilletSemiMinorAxis = IsometricMinor * f.RadiusOfFillet;
    f.HoleSemiMajorAxis = IsometricMajor * f.RadiusOfHole;
    f.HoleSemiMinorAxis = IsometricMinor * f.RadiusOfHole;
    f.Q1 = Q1Given;
    const Crossings pointsToQ4 = PointsAlong(f.Q1, f.SlopeOfYAxis, f.CornerCentresPlan[0].y - f.CornerCentresPlan[1].y);
    f.Q4 = {pointsToQ4.b.x, pointsToQ4.b.y};
    const Crossings pointsQ2And3 = PointsAlong(f.Q4, f.SlopeOfXAxis,
                                               f.CornerCentresPlan[0].x - f.CornerCentresPlan[1].x);
    f.Q2 = {pointsQ2And3.a.x, pointsQ2And3.a.y};
    f.Q3 = {pointsQ2And3.b.x, pointsQ2And3.b.y};
    f.Edge23AtQ2 = Touch(f.Q2, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, f.SlopeOfXAxis, false);
    f.Edge23AtQ3 = Touch(f.Q3, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, f.SlopeOfXAxis, false);
    const double kQ12 = Slope(f.Q1, f.Q2);
    f.Edge12AtQ1 = Touch(f.Q1, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, kQ12, false);
    f.Edge12AtQ2 = Touch(f.Q2, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, kQ12, false);
    const double kQ13 = Slope(f.Q1, f.Q3);
    f.Edge13AtQ1 = Touch(f.Q1, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, kQ13, true);
    f.Edge13AtQ3 = Touch(f.Q3, f.FilletSemiMajorAxis, f.FilletSemiMinorAxis, kQ13, true);
    f.SlopeQ1ToEdge13 = Slope(f.Q1, f.Edge13AtQ1);
    f.SlopeQ1ToEdge12 = Slope(f.Q1, f.Edge12AtQ1);
    f.SlopeQ3ToEdge13 = Slope(f.Q3, f.Edge13AtQ3);
    f.SlopeQ3ToEdge23 = Slope(f.Q3, f.Edge23AtQ3);
    f.SlopeQ2ToEdge23 = Slope(f.Q2, f.Edge23AtQ2);
    f.SlopeQ2ToEdge12 = Slope(f.Q2, f.Edge12AtQ2);
    f.Thickness = PlateThickness;
    f.Q1Below = BelowBy(f.Thickness, f.Q1);
    f.Q2Below = BelowBy(f.Thickness, f.Q2);
    f.Q3Below = BelowBy(f.Thickness, f.Q3);
    f.Edge23AtQ2Below = BelowBy(f.Thickness, f.Edge23AtQ2);
    f.Edge23AtQ3Below = {f.Edge23AtQ3.x, f.Edge23AtQ3.y + f.Thickness - Edge23BelowLift};
    f.Edge12AtQ1Below = BelowBy(f.Thickness, f.Edge12AtQ1);
    f.Edge12AtQ2Below = BelowBy(f.Thickness, f.Edge12AtQ2);
    return f;
}
const Plate F = BuildPlate();

void Fillet(const Pt& centre) { d.Ellipse(centre, F.FilletSemiMajorAxis, F.FilletSemiMinorAxis); }
void Hole(const Pt& centre) { d.Ellipse(centre, F.HoleSemiMajorAxis, F.HoleSemiMinorAxis); }
void Arc(const Pt& centre, double from, double to, ArcEnds which) {
    d.Arc(centre, F.FilletSemiMajorAxis, F.FilletSemiMinorAxis, from, to, which);
}
void EraseFillet(const Pt& centre) {
    Select(ThickPen(White));
    Fillet(centre);
}

void TopView() {
    Select(ThickPen(DarkBlue));
    d.Line(F.TopEdge13At3, F.TopEdge13At1);
    d.Line(F.TopEdge12At1, F.TopEdge12At2);
    d.Line(F.TopEdge23At2, F.TopEdge23At3);
    d.Arc(F.CornerCentresPlan[0], F.RadiusOfFillet, F.TopEdge23At3, F.TopEdge13At3);
    d.Arc(F.CornerCentresPlan[1], F.RadiusOfFillet, F.TopEdge13At1, F.TopEdge12At1);
    d.Arc(F.CornerCentresPlan[2], F.RadiusOfFillet, F.TopEdge12At2, F.TopEdge23At2);
    for (const Pt& p : F.CornerCentresPlan) d.Circle(p, F.RadiusOfHole);
}

void Given() {
    SetCaption("    12.6  Сопряжение");
    // The labels of the first steps print black also with the text hidden.
    SelectTextColour(BlackText);
    TopView();
    Select(ThinPen(Black));
    d.Line(F.O, F.ZAxisEnd);
    d.Line(F.O, F.XAxisEnd);
    d.Line(F.O, F.YAxisEnd);
    for (const Pt& p : F.CornerCentresPlan) {
        d.Line(p + Pt{-10, 0}, p + Pt{10, 0});
        d.Line(p + Pt{0, -10}, p + Pt{0, 10});
    }
    Text12_6Page1();
}

// A stroke from (dx0, dy0) to (dx1, dy1) about m, in the black pen.
void StrokeAt(const Pt& m, double dx0, double dy0, double dx1, double dy1) {
    d.Line(m + Pt{dx0, dy0}, m + Pt{dx1, dy1});
}
Pt WeightedPoint(const Pt& a, double s, const Pt& b) { return {s * a.x + (1 - s) * b.x, s * a.y + (1 - s) * b.y}; }

void CentresQ1AndQ4() {
    d.Line(ThickPen(DarkGreen), F.Q1, F.Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.Q1, F.Q4});
    Select(ThinPen(Black));
    StrokeAt(WeightedPoint(F.Q1, 0.5, F.Q4), -8, 2, 8, -2);
    StrokeAt({F.CornerCentresPlan[1].x, 0.45 * F.CornerCentresPlan[1].y + 0.55 * F.CornerCentresPlan[0].y}, -8, 2, 8,
             -2);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{F.Q1, -14, -12, "1"}, {F.Q4, 6, -3, "4"}});
}

void CentresQ2AndQ3() {
    d.Line(ThickPen(DarkGreen), F.Q2, F.Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.Q2, F.Q3, F.Q4});
    Select(ThinPen(Black));
    const Pt m2 = WeightedPoint(F.Q4, 0.55, F.Q2), m3 = WeightedPoint(F.Q4, 0.55, F.Q3);
    StrokeAt(m2, -6, -4, 6, 4);
    StrokeAt(m2, -2, -6, 10, 2);
    StrokeAt(m3, -6, -4, 6, 4);
    StrokeAt(m3, -10, -1, 2, 7);
    const Pt b2 = {0.55 * F.CornerCentresPlan[1].x + 0.45 * F.CornerCentresPlan[0].x, F.CornerCentresPlan[0].y},
             b3 = {0.55 * F.CornerCentresPlan[1].x + 0.45 * F.CornerCentresPlan[2].x, F.CornerCentresPlan[0].y};
    StrokeAt(b2, -2, 6, 2, -7);
    StrokeAt(b2, -7, 6, -3, -7);
    StrokeAt(b3, -2, 6, 2, -7);
    StrokeAt(b3, 3, 6, 7, -7);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{F.Q2, -16, -2, "2"}, {F.Q3, 9, -12, "3"}});
}

void Base23() {
    d.Line(ThickPen(DarkGreen), F.Q2, F.Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.Q2, F.Q3, F.Q4});
}
void Height14() {
    d.Line(ThickPen(DarkGreen), F.Q1, F.Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.Q1, F.Q4});
}
void XAxis() { d.Line(ThinPen(Black), F.O, F.XAxisEnd); }
// The corner's number again, where the erased lower ellipse crossed it.
void CornerLabel(const Pt& q, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{q, dx, dy, text}});
}

void LeftSilhouette() { d.Line(F.Q1Below + Pt{-F.FilletSemiMajorAxis, 0}, F.Q1 + Pt{-F.FilletSemiMajorAxis, 0}); }
void RightSilhouette() { d.Line(F.Q3Below + Pt{F.FilletSemiMajorAxis, 0}, F.Q3 + Pt{F.FilletSemiMajorAxis, 0}); }

void Finished() {
    // Up to x 440: the picture ends near 427, the page's lines begin at 443.
    ClearUpToPage(440, 0);
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {F.Q1, F.Q2, F.Q3}) Hole(q);
    const double kb = F.FilletSemiMinorAxis / F.FilletSemiMajorAxis;
    for (const Pt& q : {F.Q1Below, F.Q2Below, F.Q3Below})
        d.Arc(q, F.HoleSemiMajorAxis, F.HoleSemiMinorAxis, -kb, kb, FirstToFirst);
    d.Line(F.Edge23AtQ2, F.Edge23AtQ3);
    d.Line(F.Edge12AtQ1, F.Edge12AtQ2);
    d.Line(F.Edge13AtQ1, F.Edge13AtQ3);
    d.Line(F.Edge12AtQ1Below, F.Edge12AtQ2Below);
    d.Line(F.Edge23AtQ2Below, F.Edge23AtQ3Below);
    LeftSilhouette();
    RightSilhouette();
    Arc(F.Q3Below, F.SlopeQ3ToEdge23, 0, SecondToFirst);
    Arc(F.Q3, F.SlopeQ3ToEdge23, F.SlopeQ3ToEdge13, SecondToFirst);
    Arc(F.Q2Below, F.SlopeQ2ToEdge12, F.SlopeQ2ToEdge23, SecondToSecond);
    Arc(F.Q2, F.SlopeQ2ToEdge12, F.SlopeQ2ToEdge23, SecondToSecond);
    Arc(F.Q1Below, 0, F.SlopeQ1ToEdge12, SecondToSecond);
    Arc(F.Q1, F.SlopeQ1ToEdge13, F.SlopeQ1ToEdge12, FirstToSecond);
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

void CentresTriangle() {
    d.Path(EmeraldPen,
           {F.CornerCentresPlan[0], F.CornerCentresPlan[1], F.CornerCentresPlan[2], F.CornerCentresPlan[0]});
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.CornerCentresPlan[0], F.CornerCentresPlan[1], F.CornerCentresPlan[2]});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular,
             {{F.CornerCentresPlan[1], 5, -19, "1'"},
              {F.CornerCentresPlan[0], 5, 3, "3'"},
              {F.CornerCentresPlan[2], 5, 3, "2'"}});
}

void HeightOfTriangle() {
    Select(ThickPen(DarkGreen));
    d.Line(F.CornerCentresPlan[1], F.Foot4);
    d.Line(F.CornerCentresPlan[0], F.CornerCentresPlan[2]);
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {F.Foot4, F.CornerCentresPlan[0], F.CornerCentresPlan[1], F.CornerCentresPlan[2]});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{F.Foot4, 5, 3, "4'"}});
}

void Fillets() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {F.Q1, F.Q2, F.Q3}) Fillet(q);
}

void Edge23() { d.Line(F.Edge23AtQ2, F.Edge23AtQ3); }

void Edge12Touches() { d.Line(F.Edge12AtQ1, F.Edge12AtQ2); }

void Edge13Touches() { d.Line(F.Edge13AtQ1, F.Edge13AtQ3); }

void CornerAtQ1() {
    EraseFillet(F.Q1);
    Select(ThickPen(DarkBlue));
    Arc(F.Q1, F.SlopeQ1ToEdge13, F.SlopeQ1ToEdge12, FirstToSecond);
    d.Line(F.Edge13AtQ1, F.Edge13AtQ3);
    d.Line(F.Edge12AtQ2, F.Edge12AtQ1);
    Height14();
}

void CornerAtQ3() {
    EraseFillet(F.Q3);
    Select(ThickPen(DarkBlue));
    Arc(F.Q3, F.SlopeQ3ToEdge23, F.SlopeQ3ToEdge13, SecondToFirst);
    d.Line(F.Edge13AtQ1, F.Edge13AtQ3);
    d.Line(F.Edge23AtQ2, F.Edge23AtQ3);
    Base23();
}

void CornerAtQ2() {
    EraseFillet(F.Q2);
    Select(ThickPen(DarkBlue));
    Arc(F.Q2, F.SlopeQ2ToEdge12, F.SlopeQ2ToEdge23, SecondToSecond);
    d.Line(F.Edge12AtQ1, F.Edge12AtQ2);
    d.Line(F.Edge23AtQ2, F.Edge23AtQ3);
    Base23();
    XAxis();
}

void Holes() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {F.Q1, F.Q2, F.Q3}) Hole(q);
}

void ThicknessLines() {
    Select(ThinPen(Red));
    d.Line(F.Q1, F.Q1Below);
    d.Line(F.Q2, F.Q2Below);
    d.Line(F.Q3, F.Q3Below);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.Q1Below, F.Q2Below, F.Q3Below});
}

void FilletsBelow() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {F.Q1Below, F.Q2Below, F.Q3Below}) Fillet(q);
}

void Edge23Below() { d.Line(F.Edge23AtQ2Below, F.Edge23AtQ3Below); }

void Edge12Below() { d.Line(F.Edge12AtQ1Below, F.Edge12AtQ2Below); }

void Silhouettes() {
    LeftSilhouette();
    RightSilhouette();
}

void CornerBelowQ3() {
    EraseFillet(F.Q3Below);
    Select(ThickPen(DarkBlue));
    Arc(F.Q3Below, F.SlopeQ3ToEdge23, 0, SecondToFirst);
    Hole(F.Q3);
    RightSilhouette();
    d.Line(F.Edge23AtQ2Below, F.Edge23AtQ3Below);
    d.Line(F.Edge23AtQ2, F.Edge23AtQ3);
    Arc(F.Q3, F.SlopeQ3ToEdge23, F.SlopeQ3ToEdge13, SecondToFirst);
    Base23();
    CornerLabel(F.Q3, 9, -12, "3");
}

void CornerBelowQ2() {
    EraseFillet(F.Q2Below);
    Select(ThickPen(DarkBlue));
    Arc(F.Q2Below, F.SlopeQ2ToEdge12, F.SlopeQ2ToEdge23, SecondToSecond);
    d.Line(F.Edge23AtQ2Below, F.Edge23AtQ3Below);
    d.Line(F.Edge23AtQ2, F.Edge23AtQ3);
    Hole(F.Q2);
    Arc(F.Q2, F.SlopeQ2ToEdge12, F.SlopeQ2ToEdge23, SecondToSecond);
    d.Line(F.Edge12AtQ1, F.Edge12AtQ2);
    d.Line(F.Edge12AtQ1Below, F.Edge12AtQ2Below);
    Base23();
    XAxis();
    CornerLabel(F.Q2, -16, -2, "2");
}

void CornerBelowQ1() {
    EraseFillet(F.Q1Below);
    Select(ThickPen(DarkBlue));
    Arc(F.Q1Below, 0, F.SlopeQ1ToEdge12, SecondToSecond);
    Arc(F.Q1, 0, F.SlopeQ1ToEdge12, SecondToSecond);
    LeftSilhouette();
    d.Line(F.Edge12AtQ1Below, F.Edge12AtQ2Below);
    d.Line(F.Edge12AtQ1, F.Edge12AtQ2);
    Hole(F.Q1);
    Height14();
    CornerLabel(F.Q1, -14, -12, "1");
}

void HolesBelow() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {F.Q1Below, F.Q2Below, F.Q3Below}) Hole(q);
}

// clang-format off
const StepRoutine Steps[] = {Given,  CentresTriangle,  HeightOfTriangle,  CentresQ1AndQ4,  CentresQ2AndQ3,  Fillets,  Edge23,  Edge12Touches,
                              Edge13Touches,  CornerAtQ1,  CornerAtQ3, CornerAtQ2, Holes, ThicknessLines, FilletsBelow, Edge23Below,
                              Edge12Below, Silhouettes, CornerBelowQ3, CornerBelowQ2, CornerBelowQ1, HolesBelow, Finished};
// clang-format on

}  // namespace

void Text12_6Page1() { PrintPage(Page); }

void Illustration12_6() { RunStep(Steps); }
