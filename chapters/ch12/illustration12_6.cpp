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

// The view from above: the corner centres CornerCentresPlan (labelled 3', 1', 2'), and
// where each straight edge touches the corner circles, named by the edge's
// corner labels and the corner it touches.
Pt C, CornerCentresPlan[3], TopEdge13At3, TopEdge13At1, TopEdge12At1, TopEdge12At2, TopEdge23At2, TopEdge23At3, Foot4;
double CornerCentresRadius, RadiusOfFillet, RadiusOfHole;
// The axes.
Pt O, XAxisEnd, YAxisEnd, ZAxisEnd;
double SlopeOfXAxis, SlopeOfYAxis;
// The isometric image: the corner centres Q1-Q3 (the images of 1'-3'), the
// edges' tangent points named as in the view from above, the same below by
// the thickness (...Below), and the slopes from the centres to the tangent points
// that bound the corner arcs.
Pt Q1, Q2, Q3, Q4, Edge23AtQ2, Edge23AtQ3, Edge12AtQ1, Edge12AtQ2, Edge13AtQ1, Edge13AtQ3, Q1Below, Q2Below, Q3Below,
    Edge23AtQ2Below, Edge23AtQ3Below, Edge12AtQ1Below, Edge12AtQ2Below;
double FilletSemiMajorAxis, FilletSemiMinorAxis, HoleSemiMajorAxis, HoleSemiMinorAxis, SlopeQ1ToEdge13, SlopeQ1ToEdge12,
    SlopeQ3ToEdge13, SlopeQ3ToEdge23, SlopeQ2ToEdge23, SlopeQ2ToEdge12, Thickness;

Pt BelowByThickness(const Pt& p) { return {p.x, p.y + Thickness}; }

// The tangent point of slope k on the circle or ellipse about centre: the upper
// or the lower one.
Pt Touch(const Pt& centre, double a, double b, double k, bool upper) {
    const Crossings tangentPoints = EllipsePointsWithSlope(centre.x, centre.y, a, b, k);
    return upper ? Pt{tangentPoints.a.x, tangentPoints.a.y} : Pt{tangentPoints.b.x, tangentPoints.b.y};
}

void Fillet(const Pt& centre) { d.EllipseOutline(centre, FilletSemiMajorAxis, FilletSemiMinorAxis); }
void Hole(const Pt& centre) { d.EllipseOutline(centre, HoleSemiMajorAxis, HoleSemiMinorAxis); }
void Arc(const Pt& centre, double from, double to, int which) {
    d.EllipseArc(centre, FilletSemiMajorAxis, FilletSemiMinorAxis, from, to, which);
}
void EraseFillet(const Pt& centre) {
    Select(ThickPen(White));
    Fillet(centre);
}

void SetFillets() {
    C = {630, 190};
    CornerCentresRadius = 120;
    const double angle[3] = {-30, 90, 210};
    for (int i = 0; i < 3; ++i) {
        const double t = Radians(angle[i]);
        CornerCentresPlan[i] = {C.x + CornerCentresRadius * std::cos(t), C.y - CornerCentresRadius * std::sin(t)};
    }
    RadiusOfFillet = 50;
    RadiusOfHole = 30;
    const double k01 = Slope(CornerCentresPlan[0], CornerCentresPlan[1]),
                 k12 = Slope(CornerCentresPlan[1], CornerCentresPlan[2]);
    TopEdge13At3 = Touch(CornerCentresPlan[0], RadiusOfFillet, RadiusOfFillet, k01, true);
    TopEdge13At1 = Touch(CornerCentresPlan[1], RadiusOfFillet, RadiusOfFillet, k01, true);
    TopEdge12At1 = Touch(CornerCentresPlan[1], RadiusOfFillet, RadiusOfFillet, k12, true);
    TopEdge12At2 = Touch(CornerCentresPlan[2], RadiusOfFillet, RadiusOfFillet, k12, true);
    TopEdge23At2 = {CornerCentresPlan[2].x, CornerCentresPlan[2].y + RadiusOfFillet};
    TopEdge23At3 = {CornerCentresPlan[0].x, CornerCentresPlan[2].y + RadiusOfFillet};
    Foot4 = {CornerCentresPlan[1].x, CornerCentresPlan[0].y};
    O = {230, 250};
    const double sin60 = std::sin(Pi / 3), cos60 = std::cos(Pi / 3);
    ZAxisEnd = {O.x, O.y - 220};
    XAxisEnd = {O.x - 220 * sin60, O.y + 220 * cos60};
    YAxisEnd = {O.x + 220 * sin60, O.y + 220 * cos60};
    SlopeOfYAxis = Slope(O, YAxisEnd);
    SlopeOfXAxis = Slope(O, XAxisEnd);
    FilletSemiMajorAxis = 1.22 * RadiusOfFillet;
    FilletSemiMinorAxis = 0.71 * RadiusOfFillet;
    HoleSemiMajorAxis = 1.22 * RadiusOfHole;
    HoleSemiMinorAxis = 0.71 * RadiusOfHole;
}

void TopView() {
    Select(ThickPen(DarkBlue));
    d.Line(TopEdge13At3, TopEdge13At1);
    d.Line(TopEdge12At1, TopEdge12At2);
    d.Line(TopEdge23At2, TopEdge23At3);
    d.CircleArcFromTo(CornerCentresPlan[0], RadiusOfFillet, TopEdge23At3, TopEdge13At3);
    d.CircleArcFromTo(CornerCentresPlan[1], RadiusOfFillet, TopEdge13At1, TopEdge12At1);
    d.CircleArcFromTo(CornerCentresPlan[2], RadiusOfFillet, TopEdge12At2, TopEdge23At2);
    for (const Pt& p : CornerCentresPlan) d.EllipseOutline(p, RadiusOfHole);
}

void Given() {
    SetCaption("    12.6  Сопряжение");
    // The labels of the first steps print black also with the text hidden.
    SelectTextColour(BlackText);
    SetFillets();
    TopView();
    Select(ThinPen(Black));
    d.Line(O, ZAxisEnd);
    d.Line(O, XAxisEnd);
    d.Line(O, YAxisEnd);
    for (const Pt& p : CornerCentresPlan) {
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
    Q1 = {120, 150};
    const Crossings pointsToQ4 = PointsAlong(Q1, SlopeOfYAxis, CornerCentresPlan[0].y - CornerCentresPlan[1].y);
    Q4 = {pointsToQ4.b.x, pointsToQ4.b.y};
    Select(ThickPen(DarkGreen));
    d.Line(Q1, Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1, Q4});
    Select(ThinPen(Black));
    StrokeAt(WeightedPoint(Q1, 0.5, Q4), -8, 2, 8, -2);
    StrokeAt({CornerCentresPlan[1].x, 0.45 * CornerCentresPlan[1].y + 0.55 * CornerCentresPlan[0].y}, -8, 2, 8, -2);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Q1, -14, -12, "1"}, {Q4, 6, -3, "4"}});
}

void CentresQ2AndQ3() {
    const Crossings pointsQ2And3 = PointsAlong(Q4, SlopeOfXAxis, CornerCentresPlan[0].x - CornerCentresPlan[1].x);
    Q2 = {pointsQ2And3.a.x, pointsQ2And3.a.y};
    Q3 = {pointsQ2And3.b.x, pointsQ2And3.b.y};
    Select(ThickPen(DarkGreen));
    d.Line(Q2, Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q2, Q3, Q4});
    Select(ThinPen(Black));
    const Pt m2 = WeightedPoint(Q4, 0.55, Q2), m3 = WeightedPoint(Q4, 0.55, Q3);
    StrokeAt(m2, -6, -4, 6, 4);
    StrokeAt(m2, -2, -6, 10, 2);
    StrokeAt(m3, -6, -4, 6, 4);
    StrokeAt(m3, -10, -1, 2, 7);
    const Pt b2 = {0.55 * CornerCentresPlan[1].x + 0.45 * CornerCentresPlan[0].x, CornerCentresPlan[0].y},
             b3 = {0.55 * CornerCentresPlan[1].x + 0.45 * CornerCentresPlan[2].x, CornerCentresPlan[0].y};
    StrokeAt(b2, -2, 6, 2, -7);
    StrokeAt(b2, -7, 6, -3, -7);
    StrokeAt(b3, -2, 6, 2, -7);
    StrokeAt(b3, 3, 6, 7, -7);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Q2, -16, -2, "2"}, {Q3, 9, -12, "3"}});
}

void Base23() {
    Select(ThickPen(DarkGreen));
    d.Line(Q2, Q3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q2, Q3, Q4});
}
void Height14() {
    Select(ThickPen(DarkGreen));
    d.Line(Q1, Q4);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1, Q4});
}
void XAxis() {
    Select(ThinPen(Black));
    d.Line(O, XAxisEnd);
}
// The corner's number again, where the erased lower ellipse crossed it.
void CornerLabel(const Pt& q, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{q, dx, dy, text}});
}

void LeftSilhouette() { d.Line(Q1Below + Pt{-FilletSemiMajorAxis, 0}, Q1 + Pt{-FilletSemiMajorAxis, 0}); }
void RightSilhouette() { d.Line(Q3Below + Pt{FilletSemiMajorAxis, 0}, Q3 + Pt{FilletSemiMajorAxis, 0}); }

void Finished() {
    // Up to x 440: the picture ends near 427, the page's lines begin at 443.
    ClearUpToPage(440, 0);
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {Q1, Q2, Q3}) Hole(q);
    const double kb = FilletSemiMinorAxis / FilletSemiMajorAxis;
    for (const Pt& q : {Q1Below, Q2Below, Q3Below})
        d.EllipseArc(q, HoleSemiMajorAxis, HoleSemiMinorAxis, -kb, kb, FirstToFirst);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    LeftSilhouette();
    RightSilhouette();
    Arc(Q3Below, SlopeQ3ToEdge23, 0, 2);
    Arc(Q3, SlopeQ3ToEdge23, SlopeQ3ToEdge13, 2);
    Arc(Q2Below, SlopeQ2ToEdge12, SlopeQ2ToEdge23, 3);
    Arc(Q2, SlopeQ2ToEdge12, SlopeQ2ToEdge23, 3);
    Arc(Q1Below, 0, SlopeQ1ToEdge12, 3);
    Arc(Q1, SlopeQ1ToEdge13, SlopeQ1ToEdge12, 1);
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
const PageDescription Page = {.height = FixedHeight(24), .colour = BlueText, .lines = PageTitle, .runs = PageRuns};
MORLIN_PAGE("12.6", Page);

void CentresTriangle() {
    Select(EmeraldPen);
    d.Path({CornerCentresPlan[0], CornerCentresPlan[1], CornerCentresPlan[2], CornerCentresPlan[0]});
    d.Dots(ThinPen(Red), ColorBrush(Red), {CornerCentresPlan[0], CornerCentresPlan[1], CornerCentresPlan[2]});
    SelectTextColour(BlackText);
    d.Labels(
        16, Times, Regular,
        {{CornerCentresPlan[1], 5, -19, "1'"}, {CornerCentresPlan[0], 5, 3, "3'"}, {CornerCentresPlan[2], 5, 3, "2'"}});
}

void HeightOfTriangle() {
    Select(ThickPen(DarkGreen));
    d.Line(CornerCentresPlan[1], Foot4);
    d.Line(CornerCentresPlan[0], CornerCentresPlan[2]);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Foot4, CornerCentresPlan[0], CornerCentresPlan[1], CornerCentresPlan[2]});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Foot4, 5, 3, "4'"}});
}

void Fillets() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {Q1, Q2, Q3}) Fillet(q);
}

void Edge23() {
    Edge23AtQ2 = Touch(Q2, FilletSemiMajorAxis, FilletSemiMinorAxis, SlopeOfXAxis, false);
    Edge23AtQ3 = Touch(Q3, FilletSemiMajorAxis, FilletSemiMinorAxis, SlopeOfXAxis, false);
    d.Line(Edge23AtQ2, Edge23AtQ3);
}

void Edge12Touches() {
    const double k12 = Slope(Q1, Q2);
    Edge12AtQ1 = Touch(Q1, FilletSemiMajorAxis, FilletSemiMinorAxis, k12, false);
    Edge12AtQ2 = Touch(Q2, FilletSemiMajorAxis, FilletSemiMinorAxis, k12, false);
    d.Line(Edge12AtQ1, Edge12AtQ2);
}

void Edge13Touches() {
    const double k13 = Slope(Q1, Q3);
    Edge13AtQ1 = Touch(Q1, FilletSemiMajorAxis, FilletSemiMinorAxis, k13, true);
    Edge13AtQ3 = Touch(Q3, FilletSemiMajorAxis, FilletSemiMinorAxis, k13, true);
    d.Line(Edge13AtQ1, Edge13AtQ3);
}

void CornerAtQ1() {
    SlopeQ1ToEdge13 = Slope(Q1, Edge13AtQ1);
    SlopeQ1ToEdge12 = Slope(Q1, Edge12AtQ1);
    EraseFillet(Q1);
    Select(ThickPen(DarkBlue));
    Arc(Q1, SlopeQ1ToEdge13, SlopeQ1ToEdge12, 1);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge12AtQ2, Edge12AtQ1);
    Height14();
}

void CornerAtQ3() {
    SlopeQ3ToEdge13 = Slope(Q3, Edge13AtQ3);
    SlopeQ3ToEdge23 = Slope(Q3, Edge23AtQ3);
    EraseFillet(Q3);
    Select(ThickPen(DarkBlue));
    Arc(Q3, SlopeQ3ToEdge23, SlopeQ3ToEdge13, 2);
    d.Line(Edge13AtQ1, Edge13AtQ3);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Base23();
}

void CornerAtQ2() {
    SlopeQ2ToEdge23 = Slope(Q2, Edge23AtQ2);
    SlopeQ2ToEdge12 = Slope(Q2, Edge12AtQ2);
    EraseFillet(Q2);
    Select(ThickPen(DarkBlue));
    Arc(Q2, SlopeQ2ToEdge12, SlopeQ2ToEdge23, 3);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Base23();
    XAxis();
}

void Holes() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {Q1, Q2, Q3}) Hole(q);
}

void ThicknessLines() {
    Thickness = 28;
    Q1Below = BelowByThickness(Q1);
    Q2Below = BelowByThickness(Q2);
    Q3Below = BelowByThickness(Q3);
    Select(ThinPen(Red));
    d.Line(Q1, Q1Below);
    d.Line(Q2, Q2Below);
    d.Line(Q3, Q3Below);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Q1Below, Q2Below, Q3Below});
}

void FilletsBelow() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {Q1Below, Q2Below, Q3Below}) Fillet(q);
}

void Edge23Below() {
    Edge23AtQ2Below = BelowByThickness(Edge23AtQ2);
    Edge23AtQ3Below = {Edge23AtQ3.x, Edge23AtQ3.y + Thickness - 1};
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
}

void Edge12Below() {
    Edge12AtQ1Below = BelowByThickness(Edge12AtQ1);
    Edge12AtQ2Below = BelowByThickness(Edge12AtQ2);
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
}

void Silhouettes() {
    LeftSilhouette();
    RightSilhouette();
}

void CornerBelowQ3() {
    EraseFillet(Q3Below);
    Select(ThickPen(DarkBlue));
    Arc(Q3Below, SlopeQ3ToEdge23, 0, 2);
    Hole(Q3);
    RightSilhouette();
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Arc(Q3, SlopeQ3ToEdge23, SlopeQ3ToEdge13, 2);
    Base23();
    CornerLabel(Q3, 9, -12, "3");
}

void CornerBelowQ2() {
    EraseFillet(Q2Below);
    Select(ThickPen(DarkBlue));
    Arc(Q2Below, SlopeQ2ToEdge12, SlopeQ2ToEdge23, 3);
    d.Line(Edge23AtQ2Below, Edge23AtQ3Below);
    d.Line(Edge23AtQ2, Edge23AtQ3);
    Hole(Q2);
    Arc(Q2, SlopeQ2ToEdge12, SlopeQ2ToEdge23, 3);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    Base23();
    XAxis();
    CornerLabel(Q2, -16, -2, "2");
}

void CornerBelowQ1() {
    EraseFillet(Q1Below);
    Select(ThickPen(DarkBlue));
    Arc(Q1Below, 0, SlopeQ1ToEdge12, 3);
    Arc(Q1, 0, SlopeQ1ToEdge12, 3);
    LeftSilhouette();
    d.Line(Edge12AtQ1Below, Edge12AtQ2Below);
    d.Line(Edge12AtQ1, Edge12AtQ2);
    Hole(Q1);
    Height14();
    CornerLabel(Q1, -14, -12, "1");
}

void HolesBelow() {
    Select(ThickPen(DarkBlue));
    for (const Pt& q : {Q1Below, Q2Below, Q3Below}) Hole(q);
}

// clang-format off
const StepRoutine Steps[] = {Given,  CentresTriangle,  HeightOfTriangle,  CentresQ1AndQ4,  CentresQ2AndQ3,  Fillets,  Edge23,  Edge12Touches,
                              Edge13Touches,  CornerAtQ1,  CornerAtQ3, CornerAtQ2, Holes, ThicknessLines, FilletsBelow, Edge23Below,
                              Edge12Below, Silhouettes, CornerBelowQ3, CornerBelowQ2, CornerBelowQ1, HolesBelow, Finished};
// clang-format on

}  // namespace

void Text12_6Page1() { PrintPage(Page); }

void Illustration12_6() { RunStep(Steps); }
