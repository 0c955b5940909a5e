// Illustration 7.9: ovals and ovoids from circular arcs that join smoothly.
// Four figures, each on a cleared screen: an oval on an axis divided into
// four parts, an oval given by r, d and R, an oval on two axes beside the
// ellipse with the same axes, and an ovoid.  The construction is kept in
// design units and drawn through its Drawing, one scale in both directions,
// so that every circle is true on the screen.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The ovoid's fill, and the same colour for the pen its pieces are drawn
// in (LavenderGreyBrush's colour).
constexpr Brush OvoidBrush = LavenderGreyBrush;
constexpr FillColour OvoidFill{230, 230, 238};
// A construction circle a step takes back is drawn again in this pen.
constexpr Pen ErasePen = ThickPen(White);

// ----------------------------------------------------------------- givens
// Every figure stands on a horizontal axis AB of LengthAB, its end A given.
// The first divides AB into four parts; the second puts the small arcs'
// centres SecondCentresShare of AB either side of its middle and the large
// arcs' centres half AB above and below; the third has the axes AB and CD,
// CD ThirdMinorShare of AB; the ovoid has the large circle of OvoidR1Share
// of AB at B, the small one's centre OvoidSmallCentreShare of AB from A.
constexpr double LengthAB = 370;
constexpr Pt FirstA = {100, 350};
constexpr Pt SecondA = {100, 330};
constexpr Pt ThirdA = {60, 330};
constexpr Pt OvoidA = {100, 300};
constexpr double SecondCentresShare = 0.4;
constexpr double ThirdMinorShare = 0.32;
constexpr double OvoidR1Share = 0.35;
constexpr double OvoidSmallCentreShare = 0.15;
// The first figure's centres O1, O2 at the quarters of AB, its large arcs'
// centres C1, C2 where the circles of half AB about them meet.
constexpr double QuarterAB = LengthAB / 4;
// Where the leaders of the radii start, as the figures place them: on C1-1
// of the first at these weights of 1 and C1; on O2-C1 of the second at
// these of O2 and C1; at these angles on the circles of the second, third
// and ovoid figures.
constexpr double FirstLeadWeightOf1 = 0.31, FirstLeadWeightOfC1 = 0.69;
constexpr double SecondLeadWeightOfO2 = 0.7, SecondLeadWeightOfC1 = 0.3;
constexpr double SecondSmallLeadDegrees = 150, ThirdEllipseLeadDegrees = 40;
constexpr double OvoidLeadDegrees = 30, OvoidSumLeadDegrees = 108, OvoidSmallLeadDegrees = -162;
// The second figure's dimension d: its extension lines ExtensionLength
// long, its dimension line DimensionLineBelow the axis, level arrows of
// ArrowLength.
constexpr double ExtensionLength = 140;
constexpr double DimensionLineBelow = 135;
constexpr double LevelArrowSlope = 0.001;
constexpr double ArrowLength = 12;

// The figure's named points in design units, in the plane of the drawing:
// the axis AB and its middle O, the small arcs' centres O1 and O2, the
// large arcs' centres C1 and C2, the junctions 1 to 4, the minor axis's
// ends C and D, the ovoid's end E on the axis and its junction 1 mirrored,
// and the points the leaders of the radii start from.
enum : int {
    A,
    B,
    O,
    O1,
    O2,
    C1,
    C2,
    P1,
    P2,
    P3,
    P4,
    LeadR,
    LeadRR,
    LeadSmall,
    LeadEllipse,
    LeadSum,
    PC,
    PD,
    E,
    P1Mirrored,
    PointCount
};
// Each figure its own table and view.
PointTable<PointCount> FirstPoints;
PointTable<PointCount> SecondPoints;
PointTable<PointCount> ThirdPoints;
PointTable<PointCount> OvoidPoints;
const View First(DesignUnits, FirstPoints, Projection::Plan);
const View Second(DesignUnits, SecondPoints, Projection::Plan);
const View Third(DesignUnits, ThirdPoints, Projection::Plan);
const View OvoidView(DesignUnits, OvoidPoints, Projection::Plan);

Pt Combination(Pt p, double wp, Pt q, double wq) { return {wp * p.x + wq * q.x, wp * p.y + wq * q.y}; }

// The measures of a figure, from its table: the axis's level, the small
// arcs' radius, the slopes from C1 and C2 through O1, the large arcs'
// radius (the oval's from C1 to the junction 1).
double AxisOf(const View& v) { return v.Stored(A).y; }
double SmallRadius(const View& v) { return v.Stored(O1).x - v.Stored(A).x; }
double SlopeC1O1(const View& v) { return (AxisOf(v) - v.Stored(C1).y) / (v.Stored(O1).x - v.Stored(O).x); }
double SlopeC2O1(const View& v) { return (AxisOf(v) - v.Stored(C2).y) / (v.Stored(O1).x - v.Stored(O).x); }
double LargeRadius(const View& v) { return Distance(v.Stored(C1), v.Stored(P1)); }
// The third oval's large radius, from its semi-axes, and its semi-axes.
constexpr double ThirdHalfA = 0.5 * LengthAB;
constexpr double ThirdHalfB = ThirdMinorShare * LengthAB;
double ThirdLargeRadius() {
    const double a = ThirdHalfA, b = ThirdHalfB;
    return SmallRadius(Third) + (a * a + 5 * b * b - 4 * a * b) / (2 * (2 * b - a));
}
// The ovoid's radii: the large circle's at B, the small one's about O2, and
// the slope from C2 through O2; the large arcs end on the lines from C1 and
// C2 to the axis's point at x OvoidArcEndX.
constexpr double OvoidR1 = OvoidR1Share * LengthAB;
constexpr double OvoidArcEndX = 30;
double OvoidSmallRadius() { return Distance(OvoidView.Stored(O2), OvoidView.Stored(P1)); }
double SlopeC2O2() {
    const View& v = OvoidView;
    return (AxisOf(v) - v.Stored(C2).y) / (v.Stored(O2).x - v.Stored(O1).x);
}
double SlopeOfLargeArcEnds() {
    const View& v = OvoidView;
    return (v.Stored(C1).y - AxisOf(v)) / (v.Stored(O1).x - OvoidArcEndX);
}

// A point at an angle in degrees on a circle about entry i, y down.
Pt OnCircleBelow(const View& v, int i, double r, double degrees) {
    return {v.Stored(i).x + r * std::cos(Radians(degrees)), v.Stored(i).y + r * std::sin(Radians(degrees))};
}
// A leader from p to p + (dx1, dy1) and on to p + (dx2, dy1).
void ArcLeader(const View& v, int i, double dx1, double dy1, double dx2) {
    const Pt p = v.Stored(i);
    v.Path({p, p + Pt{dx1, dy1}, p + Pt{dx2, dy1}});
}

// The axis AB and its middle O at level y.
void SetAxis(const View& v, Pt a) {
    v.Set(A, a);
    v.Set(B, {a.x + LengthAB, a.y});
    v.Set(O, {a.x + LengthAB / 2, a.y});
}
// Point 1 on the line from C1 through O1, beyond O1, and its mirror images.
void Junctions(const View& v, double smallR) {
    const Crossings p1Crossings = PointsAlong(v.Stored(O1), SlopeC1O1(v), smallR);
    v.Set(P1, {p1Crossings.a.x, p1Crossings.a.y});
    const Pt o = v.Stored(O), p1 = v.Stored(P1);
    v.Set(P2, {2 * o.x - p1.x, p1.y});
    v.Set(P4, {p1.x, 2 * AxisOf(v) - p1.y});
    v.Set(P3, {v.Stored(P2).x, v.Stored(P4).y});
}

// ------------------------------------------------------------ construction
// The first oval: AB in four parts, O1 and O2 at its quarters, C1 and C2
// where the circles of radius AB/2 about them cross.
void ConstructFirst() {
    const View& v = First;
    SetAxis(v, FirstA);
    const double axis = FirstA.y, ax = FirstA.x;
    v.Set(O1, {ax + QuarterAB, axis});
    v.Set(O2, {ax + (LengthAB - QuarterAB), axis});
    const double d = HalfChordAt(2 * QuarterAB, QuarterAB);
    v.Set(C1, {v.Stored(O).x, axis - d});
    v.Set(C2, {v.Stored(O).x, axis + d});
    Junctions(v, QuarterAB);
    v.Set(LeadR, Combination(v.Stored(P1), FirstLeadWeightOf1, v.Stored(C1), FirstLeadWeightOfC1));
}
// The second oval: O1 and O2 the distance d apart, C1 and C2 on the
// perpendicular through O.
void ConstructSecond() {
    const View& v = Second;
    SetAxis(v, SecondA);
    const double axis = SecondA.y, ox = v.Stored(O).x;
    v.Set(O1, {ox - SecondCentresShare * LengthAB, axis});
    v.Set(O2, {ox + SecondCentresShare * LengthAB, axis});
    v.Set(C1, {ox, axis - 0.5 * LengthAB});
    v.Set(C2, {ox, axis + 0.5 * LengthAB});
    const double r = SmallRadius(v);
    Junctions(v, r);
    // The leaders: of r from the small circle about O1, of R - r from
    // O2-C1, of R from its mirror image.
    v.Set(LeadSmall, {v.Stored(O1).x + r * std::cos(Radians(SecondSmallLeadDegrees)),
                      v.Stored(O1).y - r * std::sin(Radians(SecondSmallLeadDegrees))});
    v.Set(LeadRR, Combination(v.Stored(O2), SecondLeadWeightOfO2, v.Stored(C1), SecondLeadWeightOfC1));
    v.Set(LeadR, {2 * ox - v.Stored(LeadRR).x, v.Stored(LeadRR).y});
}
// The third oval: the axes AB and CD, O1 and O2 half CD either side of O,
// C1 and C2 the large radius beyond D and C.
void ConstructThird() {
    const View& v = Third;
    SetAxis(v, ThirdA);
    const double axis = ThirdA.y, ox = v.Stored(O).x;
    v.Set(PC, {ox, axis - ThirdHalfB});
    v.Set(PD, {ox, axis + ThirdHalfB});
    v.Set(O1, {ox - ThirdHalfB, axis});
    v.Set(O2, {ox + ThirdHalfB, axis});
    const double r = ThirdLargeRadius();
    v.Set(C1, {ox, v.Stored(PD).y - r});
    v.Set(C2, {ox, v.Stored(PC).y + r});
    Junctions(v, SmallRadius(v));
    // The leaders: of R from the middle of C1-1, of the ellipse from its
    // point at its angle.
    v.Set(LeadR, Combination(v.Stored(C1), 0.5, v.Stored(P1), 0.5));
    v.Set(LeadEllipse, {ox + ThirdHalfA * std::cos(Radians(ThirdEllipseLeadDegrees)),
                        axis + ThirdHalfB * std::sin(Radians(ThirdEllipseLeadDegrees))});
}
// The ovoid: the large circle about O1 at B, C1 and C2 the rest of AB above
// and below it, O2 near A; the junction 1 where the circle of radius AB
// about C2 meets the line from C2 through O2.
void ConstructOvoid() {
    const View& v = OvoidView;
    SetAxis(v, OvoidA);
    const double axis = OvoidA.y;
    v.Set(O1, {v.Stored(B).x - OvoidR1, axis});
    const double o1x = v.Stored(O1).x;
    v.Set(PC, {o1x, axis - OvoidR1});
    v.Set(PD, {o1x, axis + OvoidR1});
    v.Set(C1, {o1x, axis - (LengthAB - OvoidR1)});
    v.Set(C2, {o1x, axis + (LengthAB - OvoidR1)});
    v.Set(O2, {v.Stored(A).x + OvoidSmallCentreShare * LengthAB, axis});
    const Crossings p1Crossings = LineMeetsCircle(v.Stored(C2), LengthAB, v.Stored(O2), SlopeC2O2());
    v.Set(P1, {p1Crossings.a.x, p1Crossings.a.y});
    v.Set(P1Mirrored, {v.Stored(P1).x, 2 * axis - v.Stored(P1).y});
    const double r = OvoidSmallRadius();
    v.Set(E, {v.Stored(O2).x - r, axis});
    // The leaders of R1, of the radii's sum and of r from their circles.
    v.Set(LeadR, OnCircleBelow(v, O1, OvoidR1, OvoidLeadDegrees));
    v.Set(LeadSum, OnCircleBelow(v, C1, LengthAB - r, OvoidSumLeadDegrees));
    v.Set(LeadSmall, OnCircleBelow(v, O2, r, OvoidSmallLeadDegrees));
}

// ---------------------------------------------------------- drawing words
// The arcs of an oval, in the pen in force: the small ones about O1 and O2
// between the lines from C2 and C1, the large ones of radius r about C1
// (upper) and C2 (lower) between the lines through O1 and O2; the circles
// of the small arcs.
void SmallArcs(const View& v) {
    const double r = SmallRadius(v), k1 = SlopeC1O1(v), k2 = SlopeC2O1(v);
    v.Arc(v.Stored(O1), r, k2, k1, SecondToSecond);
    v.Arc(v.Stored(O2), r, k2, k1, FirstToFirst);
}
void UpperLargeArc(const View& v, double r) {
    const double k = SlopeC1O1(v);
    v.Arc(v.Stored(C1), r, k, -k, SecondToFirst);
}
void LowerLargeArc(const View& v, double r) {
    const double k = SlopeC2O1(v);
    v.Arc(v.Stored(C2), r, -k, k, FirstToSecond);
}
void SmallCircles(const View& v) {
    const double r = SmallRadius(v);
    v.Circle(v.Stored(O1), r);
    v.Circle(v.Stored(O2), r);
}
// The oval's four arcs in ThickPen(DarkBlue).
void OvalArcs(const View& v) {
    Select(ThickPen(DarkBlue));
    SmallArcs(v);
    LowerLargeArc(v, LargeRadius(v));
    UpperLargeArc(v, LargeRadius(v));
}

// The axis through A and B, over them by `over` each side.
void AxisLine(const View& v, double over) {
    v.Line(DashDotPen(Black), Pt{v.Stored(A).x - over, AxisOf(v)}, Pt{v.Stored(B).x + over, AxisOf(v)});
}

void OvoidArcs() {
    const View& v = OvoidView;
    const double k = SlopeC2O2();
    Select(ThickPen(DarkBlue));
    v.Arc(v.Stored(C1), LengthAB, -k, UprightSlope, SecondToFirst);
    v.Arc(v.Stored(C2), LengthAB, -UprightSlope, k, FirstToSecond);
    v.Arc(v.Stored(O2), OvoidSmallRadius(), k, -k, SecondToSecond);
    v.Arc(v.Stored(O1), OvoidR1, -UprightSlope, UprightSlope, SecondToSecond);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {440, 10, "Овал – это выпуклая гладкая кривая, состав-"},
    {425, 30, "ленная  дугами  окружностей."},
    {445, 50, "Овал с одной осью симметрии называется"},
    {425, 70, "овоидом."},
};
const TextLine Page2Lines[] = {
    {445, 110, "Построим овал с большой осью  AB, разде-"},
    {445, 130, "лив  AB  на четыре равные части."},
};
const TextLine Page3Lines[] = {
    {445, 110, "Построим овал,   определив его  радиусом"},
    {425, 130, "соединяемых окружностей, расстоянием"},
    {425, 150, "между центрами и радиусом сопряжения."},
};
// clang-format off
const TextLine Page4Lines[] = {
    {445, 110, "Построим овал по двум заданным осям AB"},
    {425, 130, "и CD так, чтобы он был близок к соот-"},
    {425, 150, "ветствующему эллипсу. Соединяемые ок-"},
    {425, 170, "ружности имеют радиус  (AB − CD) / 2."},
    {425, 190, "Центры соединяющих дуг лежат немного"},
    {425, 210, "в стороне от точек C и D, а точная вели-"},
    {425, 230, "чина соединяющего радиуса определяется"},
    {425, 250, "формулой"},
};
// clang-format on
const TextLine Page4Formula[] = {
    {516, 293, "R ="},
    {580, 305, "4 (AB − 2 CD)"},
};
// The numerator, each square's exponent after its letters, five units up.
const SetFont FormulaFont = SetFont(FixedHeight(21), Times, Italic);
const SetFont PowerFont = SetFont(FixedHeight(16), Times, Regular);
// clang-format off
const SetLine Page4Numerator[] = {
    {555, 280, BlackText, {{FormulaFont, 0, "AB"}, {PowerFont, 1, "2", -5}, {FormulaFont, 4, "− CD"},
                           {PowerFont, 1, "2", -5}, {FormulaFont, 4, "− 2 AB CD"}}},
};
// clang-format on
const TextLine Page5Lines[] = {
    {445, 110, "Построим овоид, определив его радиусами"},
    {425, 130, "двух соединяемых окружностей и положе-"},
    {425, 150, "нием центров соединяющих окружностей."},
};

// The page's own design places, and the fraction bar of page 4's formula.
const View Page(DesignUnits);
constexpr Pt FractionBarStart = {552, 302};
constexpr Pt FractionBarEnd = {720, 302};

// The pages' text colour.
constexpr TextColour PageColour = MulberryText;

// The text of every page, whose height the labels of later steps take.

const PageDescription Page1 = {.height = PageBody,
                               .colour = PageColour,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
// The radius formula in italic with its exponents.
const PageBlock Page4Formulas[] = {
    {FixedHeight(21), BlackText, Page4Formula, Times, Italic},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .blocks = Page4Formulas,
                               .setsTextFontHeight = true,
                               .setLines = Page4Numerator};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.9", Page1);
MORLIN_PAGE("7.9", Page2);
MORLIN_PAGE("7.9", Page3);
MORLIN_PAGE("7.9", Page4);
MORLIN_PAGE("7.9", Page5);

}  // namespace

void Text7_9Page1() { PrintPage(Page1); }

void Text7_9Page2() { PrintPage(Page2); }

void Text7_9Page3() { PrintPage(Page3); }

void Text7_9Page4() {
    if (!PrintPage(Page4)) return;
    Page.Line(ThinPen(Black), FractionBarStart, FractionBarEnd);
}

void Text7_9Page5() { PrintPage(Page5); }

namespace {

// ---------------------------------------------------------- the labels
// The labels each step sets, a table for the step, written in order: a
// point's name in italics, its index upright and a junction's number
// upright, each in its height and at its design offset from its point.
struct FigureLabel {
    double h;
    FontStyle style;
    TableLabel label;
};
constexpr FigureLabel Name(int i, double dx, double dy, const char* text) { return {19, Italic, {i, dx, dy, text}}; }
constexpr FigureLabel Index(int i, double dx, double dy, const char* text) { return {14, Regular, {i, dx, dy, text}}; }
constexpr FigureLabel Number(int i, double dx, double dy, const char* text) { return {16, Regular, {i, dx, dy, text}}; }
void FigureLabels(const View& v, std::span<const FigureLabel> labels) {
    for (const FigureLabel& l : labels) v.Labels(l.h, Times, l.style, {l.label});
}

const FigureLabel GivenAxisABLabels[] = {Name(A, -17, -10, "A"), Name(B, 8, -10, "B"), Name(O, 5, 3, "O"),
                                         Name(O1, 6, 3, "O"),    Name(O2, 6, 3, "O"),  Index(O1, 18, 13, "1"),
                                         Index(O2, 18, 13, "2")};
const FigureLabel CirclesAboutO1AndO2Labels[] = {Name(C2, -8, 3, "C"), Index(C2, 3, 13, "2"), Name(C1, -10, -25, "C"),
                                                 Index(C1, 1, -16, "1")};
const FigureLabel CentresOfTheLargeArcsLabels[] = {Number(P1, -8, 3, "1"), Name(LeadR, -55, -59, "R")};
const FigureLabel UpperArcLabels[] = {Number(P2, 3, 3, "2")};
const FigureLabel LowerArcLabels[] = {Number(P4, -8, -19, "4"), Number(P3, 3, -19, "3")};
const FigureLabel FirstOvalLabels[] = {Name(A, -17, 3, "A"),   Name(B, 8, 3, "B"),    Name(O, 5, 3, "O"),
                                       Number(P1, -8, 3, "1"), Number(P2, 3, 3, "2"), Number(P4, -8, -19, "4"),
                                       Number(P3, 3, -19, "3")};
const FigureLabel SecondOvalAxisLabels[] = {Name(O1, 4, 3, "O"),
                                            Name(O2, 4, 3, "O"),
                                            Index(O1, 15, 13, "1"),
                                            Index(O2, 15, 13, "2"),
                                            Name(LeadSmall, -40, -48, "r"),
                                            Name(O, -30, 116, "d")};
const FigureLabel PerpendicularThroughOLabels[] = {Name(O, 4, 3, "O")};
const FigureLabel SmallArcRadiusLabels[] = {Name(LeadRR, 32, -48, "R − r"), Name(C1, 10, -8, "C"),
                                            Index(C1, 20, 2, "1"), Name(C2, 10, -11, "C"), Index(C2, 20, -1, "2")};
const FigureLabel LargeArcRadiusLabels[] = {Name(LeadR, -45, -48, "R"), Number(P1, -4, 4, "1")};
const FigureLabel SecondUpperArcLabels[] = {Number(P2, -2, 4, "2")};
const FigureLabel SecondLowerArcLabels[] = {Number(P4, -4, -20, "4"), Number(P3, -2, -20, "3")};
const FigureLabel SecondOvalLabels[] = {Name(O, 4, 3, "O"),     Name(O1, 4, 3, "O"),      Index(O1, 15, 13, "1"),
                                        Name(O2, -4, 3, "O"),   Index(O2, 7, 13, "2"),    Number(P1, -4, 4, "1"),
                                        Number(P2, -2, 4, "2"), Number(P4, -4, -20, "4"), Number(P3, -2, -20, "3")};
const FigureLabel GivenAxesOfTheOvalLabels[] = {Name(A, -19, -10, "A"), Name(B, 10, -10, "B"), Name(PC, -5, -22, "C"),
                                                Name(PD, -5, 5, "D"), Name(O, 6, 3, "O")};
const FigureLabel CirclesOfTheAxesLabels[] = {Name(O1, 5, 3, "O"), Index(O1, 15, 13, "1"), Name(O2, 4, 3, "O"),
                                              Index(O2, 14, 13, "2")};
const FigureLabel LargeArcCentresLabels[] = {Name(C1, 5, 3, "C"), Index(C1, 15, 13, "1"), Name(C2, 4, -20, "C"),
                                             Index(C2, 14, -10, "2")};
const FigureLabel JunctionsOfTheArcsLabels[] = {Name(LeadR, -95, -98, "R"), Number(P1, 11, -8, "1")};
const FigureLabel ThirdUpperArcLabels[] = {Number(P2, -17, -8, "2")};
const FigureLabel ThirdLowerArcLabels[] = {Number(P3, -12, 0, "3"), Number(P4, 5, 0, "4")};
const FigureLabel EllipseOfTheSameAxesLabels[] = {Name(LeadEllipse, 43, 22, "ЭЛЛИПС")};
const FigureLabel OvoidAxisLabels[] = {Name(O1, 6, 3, "O"),     Index(O1, 17, 13, "1"), Name(C1, 7, -12, "C"),
                                       Index(C1, 18, -2, "1"),  Name(C2, 7, -12, "C"),  Index(C2, 18, -2, "2"),
                                       Name(LeadR, 45, 22, "R")};
const FigureLabel SumOfTheRadiiLabels[] = {Name(LeadSum, -156, 67, "OC + R − r"), Index(LeadSum, -145, 77, "1"),
                                           Index(LeadSum, -130, 77, "1"), Name(O2, -4, 4, "O"), Index(O2, 8, 14, "2")};
const FigureLabel SmallArcOfTheOvoidLabels[] = {Name(LeadSmall, -50, -59, "r")};

// ------------------------------------------------------ figure 1

void GivenAxisAB() {
    SetCaption("    7.9   Овалы  и  овоиды");
    ConstructFirst();
    First.Line(ThickPen(DarkBlue), A, B);
    First.Dots(ThinPen(Red), NoBrush, {A, B, O1, O2, O}, 3);
    SelectTextColour(BlackText);
    FigureLabels(First, GivenAxisABLabels);
    Text7_9Page1();
    Text7_9Page2();
}

void CirclesAboutO1AndO2() {
    Select(ThinPen(Red));
    First.Circle(First.Stored(O1), LengthAB / 2);
    First.Circle(First.Stored(O2), LengthAB / 2);
    SmallCircles(First);
    First.Dots(ThinPen(Red), NoBrush, {C2, C1, O1, O2, O, A, B}, 3);
    FigureLabels(First, CirclesAboutO1AndO2Labels);
}

void CentresOfTheLargeArcs() {
    Select(ThinPen(Black));
    ArcLeader(First, LeadR, -40, -40, -60);
    First.Line(ThickPen(Red), C1, P1);
    First.Dots(ThinPen(Red), NoBrush, {C1, P1, O1}, 3);
    FigureLabels(First, CentresOfTheLargeArcsLabels);
}

void UpperArc() {
    Select(ThickPen(DarkBlue));
    UpperLargeArc(First, LargeRadius(First));
    First.Dots(ThinPen(Red), NoBrush, {P1, P2}, 3);
    FigureLabels(First, UpperArcLabels);
}

void LowerArc() {
    Select(ThickPen(DarkBlue));
    LowerLargeArc(First, LargeRadius(First));
    First.Dots(ThinPen(Red), NoBrush, {P4, P3}, 3);
    FigureLabels(First, LowerArcLabels);
}

void FirstSmallArcs() {
    Select(ThickPen(DarkBlue));
    SmallArcs(First);
    First.Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B}, 3);
}

void FirstOval() {
    ClearScreen();
    OvalArcs(First);
    AxisLine(First, 10);
    First.Line(Pt{First.Stored(O).x, First.Stored(C1).y + LargeRadius(First) + 10},
               Pt{First.Stored(O).x, First.Stored(C2).y - LargeRadius(First) - 10});
    Select(ThinPen(DarkBlue));
    First.Dots({P4, P3, P1, P2, A, B, O1, O2, O}, 3);
    FigureLabels(First, FirstOvalLabels);
    Text7_9Page1();
    Text7_9Page2();
}

// ------------------------------------------------------ figure 2

void SecondOvalAxis() {
    ConstructSecond();
    ClearScreen();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    ArcLeader(Second, LeadSmall, -30, -30, -45);
    // The dimension d: extension lines down from O1 and O2, the dimension
    // line between them with its arrows.
    Second.Line(Second.Stored(O1), Pt{Second.Stored(O1).x, Second.Stored(O1).y + ExtensionLength});
    Second.Line(Second.Stored(O2), Pt{Second.Stored(O2).x, Second.Stored(O2).y + ExtensionLength});
    const double y = AxisOf(Second) + DimensionLineBelow;
    Second.Line(Pt{Second.Stored(O1).x, y}, Pt{Second.Stored(O2).x, y});
    Second.ArrowHead(Pt{Second.Stored(O1).x, y}, LevelArrowSlope, ArrowLength, View::BackTowardsLargerX,
                     View::WholeHead);
    Second.ArrowHead(Pt{Second.Stored(O2).x, y}, LevelArrowSlope, ArrowLength, View::BackTowardsSmallerX,
                     View::WholeHead);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    SmallCircles(Second);
    AxisLine(Second, 10);
    Second.Dots(ThinPen(Red), NoBrush, {O1, O2}, 3);
    FigureLabels(Second, SecondOvalAxisLabels);
    Text7_9Page1();
    Text7_9Page3();
}

void PerpendicularThroughO() {
    Second.Line(DashDotPen(Black), Pt{Second.Stored(O).x, Second.Stored(C1).y - 10},
                Pt{Second.Stored(O).x, Second.Stored(C2).y + 10});
    Second.Dots(ThinPen(Red), NoBrush, {A, B, O}, 3);
    FigureLabels(Second, PerpendicularThroughOLabels);
}

void SmallArcRadius() {
    const double t60 = std::tan(Radians(60));
    Select(ThinPen(Black));
    ArcLeader(Second, LeadRR, 30, -30, 60);
    Select(ThickPen(Teal));
    Second.Arc(Second.Stored(O1), LargeRadius(Second) - SmallRadius(Second), t60, -t60, FirstToFirst);
    Second.Arc(Second.Stored(O2), LargeRadius(Second) - SmallRadius(Second), t60, -t60, SecondToSecond);
    Second.Line(ThickPen(Red), O2, C1);
    Second.Dots(ThinPen(Red), NoBrush, {C1, C2, O2}, 3);
    FigureLabels(Second, SmallArcRadiusLabels);
}

void LargeArcRadius() {
    Select(ThinPen(Black));
    ArcLeader(Second, LeadR, -30, -30, -50);
    Second.Line(ThickPen(Red), P1, C1);
    Second.Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, 3);
    FigureLabels(Second, LargeArcRadiusLabels);
}

void SecondUpperArc() {
    Select(ThickPen(DarkBlue));
    UpperLargeArc(Second, LargeRadius(Second));
    Second.Dots(ThinPen(Red), NoBrush, {P1, P2}, 3);
    FigureLabels(Second, SecondUpperArcLabels);
}

void SecondLowerArc() {
    Select(ThickPen(DarkBlue));
    LowerLargeArc(Second, LargeRadius(Second));
    Second.Dots(ThinPen(Red), NoBrush, {P4, P3}, 3);
    FigureLabels(Second, SecondLowerArcLabels);
}

// The small arcs' whole circles wiped in white, the oval's arcs drawn.
void SecondSmallArcs() {
    Select(ErasePen);
    SmallCircles(Second);
    OvalArcs(Second);
    Second.Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B}, 3);
}

void SecondOval() {
    ClearScreen();
    OvalArcs(Second);
    AxisLine(Second, 10);
    Second.Line(Pt{Second.Stored(O).x, Second.Stored(C2).y - 60}, Pt{Second.Stored(O).x, Second.Stored(C1).y + 60});
    Second.Dots(ThinPen(Red), NoBrush, {P4, P3, P1, P2, A, B, O1, O2}, 3);
    FigureLabels(Second, SecondOvalLabels);
    Text7_9Page1();
    Text7_9Page3();
}

// ------------------------------------------------------ figure 3

void GivenAxesOfTheOval() {
    ConstructThird();
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Third.Line(A, B);
    Third.Line(PC, PD);
    Third.Dots(ThinPen(Red), NoBrush, {A, B, O, PC, PD}, 3);
    FigureLabels(Third, GivenAxesOfTheOvalLabels);
    Text7_9Page1();
    Text7_9Page4();
}

void CirclesOfTheAxes() {
    Select(ThinPen(Red));
    Third.Circle(Third.Stored(O), ThirdHalfA);
    Third.Circle(Third.Stored(O), ThirdHalfB);
    Third.Dots(ThinPen(Red), NoBrush, {A, B, PC, PD, O1, O2}, 3);
    FigureLabels(Third, CirclesOfTheAxesLabels);
}

void SmallArcCircles() {
    Select(ThinPen(Red));
    SmallCircles(Third);
    Third.Dots(ThinPen(Red), NoBrush, {A, B}, 3);
}

void LargeArcCentres() {
    Select(ThinPen(Red));
    Third.Line(PC, C1);
    Third.Line(PD, C2);
    Third.Dots(ThinPen(Red), NoBrush, {PC, PD, C1, C2}, 3);
    FigureLabels(Third, LargeArcCentresLabels);
}

void JunctionsOfTheArcs() {
    Select(ThinPen(Black));
    ArcLeader(Third, LeadR, -80, -80, -100);
    Third.Line(ThickPen(Red), C1, P1);
    Third.Dots(ThinPen(Red), NoBrush, {C1, O1, P1}, 3);
    FigureLabels(Third, JunctionsOfTheArcsLabels);
}

void ThirdUpperArc() {
    Select(ThickPen(DarkBlue));
    UpperLargeArc(Third, ThirdLargeRadius());
    Third.Dots(ThinPen(Red), NoBrush, {P1, PD, P2}, 3);
    FigureLabels(Third, ThirdUpperArcLabels);
}

void ThirdLowerArc() {
    Select(ThickPen(DarkBlue));
    LowerLargeArc(Third, ThirdLargeRadius());
    Third.Dots(ThinPen(Red), NoBrush, {P4, P3, PC}, 3);
    FigureLabels(Third, ThirdLowerArcLabels);
}

void ThirdSmallArcs() {
    Select(ThickPen(DarkBlue));
    SmallArcs(Third);
    Third.Dots(ThinPen(Red), NoBrush, {A, B, P1, P4, P2, P3}, 3);
}

void EllipseOfTheSameAxes() {
    Select(ThickPen(Teal));
    Third.Ellipse(Third.Stored(O), ThirdHalfA, ThirdHalfB);
    Select(ThinPen(Teal));
    ArcLeader(Third, LeadEllipse, 40, 40, 112);
    Third.Dots(ThinPen(Red), NoBrush, {PC, PD, A, B}, 3);
    SelectTextColour(CeruleanText);
    FigureLabels(Third, EllipseOfTheSameAxesLabels);
}

// ------------------------------------------------------ figure 4

void OvoidAxis() {
    ConstructOvoid();
    ClearScreen();
    Select(ThinPen(Black));
    ArcLeader(OvoidView, LeadR, 40, 40, 60);
    AxisLine(OvoidView, 20);
    Select(ThickPen(DarkBlue));
    OvoidView.Circle(OvoidView.Stored(O1), OvoidR1);
    OvoidView.Line(ThickPen(Red), C2, C1);
    OvoidView.Dots(ThinPen(Red), NoBrush, {C1, C2, B, O1}, 3);
    SelectTextColour(BlackText);
    FigureLabels(OvoidView, OvoidAxisLabels);
    Text7_9Page1();
    Text7_9Page5();
}

void LargeArcsOfTheOvoid() {
    Select(ThinPen(Red));
    OvoidView.Arc(OvoidView.Stored(C1), LengthAB, SlopeOfLargeArcEnds(), UprightSlope, SecondToFirst);
    OvoidView.Arc(OvoidView.Stored(C2), LengthAB, -UprightSlope, -SlopeOfLargeArcEnds(), FirstToSecond);
    OvoidView.Dots(ThinPen(Red), NoBrush, {PC, PD}, 3);
}

void SumOfTheRadii() {
    const double t135 = std::tan(Radians(135)), t100 = std::tan(Radians(100));
    Select(ThinPen(Black));
    ArcLeader(OvoidView, LeadSum, -80, 90, -160);
    Select(ThinPen(Red));
    OvoidView.Arc(OvoidView.Stored(C1), LengthAB - OvoidSmallRadius(), t135, t100, SecondToSecond);
    OvoidView.Arc(OvoidView.Stored(C2), LengthAB - OvoidSmallRadius(), -t100, -t135, SecondToSecond);
    OvoidView.Dots(ThinPen(Red), NoBrush, {O2}, 3);
    FigureLabels(OvoidView, SumOfTheRadiiLabels);
}

void SmallArcOfTheOvoid() {
    Select(ThinPen(Black));
    ArcLeader(OvoidView, LeadSmall, -40, -40, -55);
    Select(ThinPen(Red));
    OvoidView.Circle(OvoidView.Stored(O2), OvoidSmallRadius());
    OvoidView.Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E}, 3);
    FigureLabels(OvoidView, SmallArcOfTheOvoidLabels);
}

// The circle of R1 wiped in white, its half that the ovoid keeps drawn red
// with the ovoid's arcs.
void CircleOfRadiusR1() {
    Select(ErasePen);
    OvoidView.Circle(OvoidView.Stored(O1), OvoidR1);
    Select(ThinPen(Red));
    OvoidView.Arc(OvoidView.Stored(O1), OvoidR1, -UprightSlope, UprightSlope, FirstToFirst);
    OvoidArcs();
    OvoidView.Dots(ThinPen(Red), NoBrush, {P1, P1Mirrored, E, PC, PD, B}, 3);
}

void Ovoid() {
    ClearScreen();
    // The pieces of the fill get a pen of their own colour, so that their
    // joins leave no white lines inside the ovoid.
    SelectTempPen(SecondTemporaryPen, 1, OvoidFill);
    Select(OvoidBrush);
    OvoidView.Dot(OvoidView.Stored(O1), OvoidR1);
    OvoidView.Dot(OvoidView.Stored(O2), OvoidSmallRadius());
    OvoidView.Chord(OvoidView.Stored(C1), LengthAB, LengthAB, OvoidView.Stored(P1Mirrored), OvoidView.Stored(PD));
    OvoidView.Chord(OvoidView.Stored(C2), LengthAB, LengthAB, OvoidView.Stored(PC), OvoidView.Stored(P1));
    OvoidView.Polygon({OvoidView.Stored(P1), OvoidView.Stored(P1Mirrored), OvoidView.Stored(PD), OvoidView.Stored(PC)});
    ReleaseTempPen(SecondTemporaryPen, ThinPen(White));
    OvoidArcs();
    AxisLine(OvoidView, 20);
    Text7_9Page1();
    Text7_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenAxisAB, CirclesAboutO1AndO2, CentresOfTheLargeArcs, UpperArc, LowerArc, FirstSmallArcs, FirstOval, SecondOvalAxis, PerpendicularThroughO, SmallArcRadius, LargeArcRadius, SecondUpperArc, SecondLowerArc, SecondSmallArcs, SecondOval,
    GivenAxesOfTheOval, CirclesOfTheAxes, SmallArcCircles, LargeArcCentres, JunctionsOfTheArcs, ThirdUpperArc, ThirdLowerArc, ThirdSmallArcs, EllipseOfTheSameAxes, OvoidAxis, LargeArcsOfTheOvoid, SumOfTheRadii, SmallArcOfTheOvoid, CircleOfRadiusR1,
    Ovoid,
};
// clang-format on

}  // namespace

void Illustration7_9() { RunStep(Steps); }
