// 14.93: the plane Σ at the distance d from the surface of a sphere (O, R)
// and perpendicular to the line n.  Σ touches the concentric sphere
// Φ(O, R + d) at a point of the line m through O parallel to n; a new frontal
// plane parallel to m (axis X1 parallel to m') shows m in true shape meeting
// Φ's outline in A, and A1 symmetric about O gives the second plane Σ1.  Each
// plane is drawn by its horizontal h (h' ⊥ n') and frontal f (f'' ⊥ n'').
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units; points of the new view use x and y.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace sphere_plane_contact;

// ------------------------------------------------------------- givens
// The sphere (O, R) on the axis x at AxisY (not drawn: heights are measured
// up from it, depths down), O OLeft units right of the line LeftX and its
// plan ODepth below the axis, R 5 units of Unit design units; the line n
// from its start off O by multiples of R; Φ's radius R + d, 2.25 R.
constexpr double AxisY = 155, LeftX = -160, Unit = 8.5;
constexpr double RadiusOfSphere = 5 * Unit, OLeft = 50 * Unit, ODepth = 30 * Unit;
constexpr double DistantR = 2.25 * RadiusOfSphere;
// How far the drawing carries its lines: m past Φ by MOverhang; Ō
// ONewOff from O' across m', x1 from Ō back and on along m'; the lines h
// and f of Σ and of Σ1 each way from A and A1; m̄ three times Ō1̄.
constexpr double MOverhang = 25, ONewOff = 120, X1Back = DistantR + 10, X1On = DistantR + 70;
constexpr double SigmaReach = 90, Sigma1FReach = 100, Sigma1HReach = 95, MNewReach = 3;
// The line n: its start left of O by NLeft, above and in front of O by R
// and NOff; its run to its end in multiples of R; Φ's new axis drawn
// PhiAxisPast beyond the distance.
constexpr double NLeft = 5, NOff = 2 * Unit, NRight = 1.3, NNearer = 3.1, NRise = 2, PhiAxisPast = 10;
// Φ's radius marked from O'' at RadiusMarkAt degrees below the level, its
// leader RadiusLeaderPast beyond Φ's outline and on level RadiusShelf;
// while the construction stands, f1' stops F1PlanShort before its end.
constexpr double RadiusMarkAt = 25, RadiusLeaderPast = 20, RadiusShelf = 50, F1PlanShort = 5;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// n'' and m'', n' and m'.
double FrontSlopeN() { return front.Slope(NStart, NEnd); }
double PlanSlopeN() { return plan.Slope(NStart, NEnd); }

constexpr Pen SpherePen = ThickPen(Teal);            // Φ, m
constexpr Pen RedFrontalPen = ThickPen(Red);         // f
constexpr Pen FoundDotPen = ThinPen(Red);            // A and A1, the points found
constexpr Pen NewViewLinkPen = ThickPen(DarkGreen);  // the height carried to the new view
constexpr Pen ThinErasePen = ThinPen(White);         // wipes the centre line across O''

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {470, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить  плоскость", 0, BlackText),
                          WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Body, 1, ",  уда-", 0, BlackText}}},
    {480, 30, BlackText, {{RunFont::Body, 0, "лённую от поверхности  сферы  на"},
                          WithinBlanks(RunFont::Italic, " d", 0, GivenBlue)}},
    {480, 50, BlackText, {{RunFont::Body, 0, "и перпендикулярную прямой"},
                          WithinBlanks(RunFont::Italic, " n.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(470, 77)});
MORLIN_PAGE("14.93", Page1);

// Φ and its parentheses in the Symbol face.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 80, BlackText, {{RunFont::Body, 0, "Искомая плоскость касается сферы"}}},
    {470, 100, BlackText, {{RunFont::Body, 0, "Ф"}, {RunFont::Symbol, 2, "(", -2}, {RunFont::Italic, 1, "O, R + d"},
                           {RunFont::Symbol, 1, ")", -2}, {RunFont::Body, 1, ".  Пересечение прямой"},
                           WithinBlanks(RunFont::Italic, " m,")}},
    {470, 120, BlackText, {{RunFont::Body, 0, "параллельной"}, WithinBlanks(RunFont::Italic, " n"),
                           WithinBlanks(RunFont::Body, " и проходящей  через")}},
    {470, 140, BlackText, {{RunFont::Body, 0, "точку"}, WithinBlanks(RunFont::Italic, " O"),
                           {RunFont::Body, 1, ",  со  сферой  Ф,  даёт  два  ва-"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "рианта  точки"}, WithinBlanks(RunFont::Italic, " A"),
                           {RunFont::Body, 1, ",  в  которой  искомая"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "плоскость  касается  сферы."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.93", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double r = RadiusOfSphere;
    P[O] = {LeftX + OLeft, AxisY + ODepth, AxisY};
    P[NStart] = {P[O].x - NLeft * r, P[O].y + r - NOff, P[O].z - r - NOff};
    P[NEnd] = {P[NStart].x + NRight * r, P[NStart].y - NNearer * r, P[NStart].z - NRise * r};

    // m through O parallel to n.
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    front.Set(MFrontStart, PointAlong(front.Stored(O), frontSlopeN, DistantR + MOverhang, SmallerX));
    front.Set(MFrontEnd, PointAlong(front.Stored(O), frontSlopeN, DistantR + MOverhang, LargerX));
    plan.Set(MPlanStart, PointAlong(plan.Stored(O), planSlopeN, DistantR + MOverhang, SmallerX));
    plan.Set(MPlanEnd, PointAlong(plan.Stored(O), planSlopeN, DistantR + MOverhang, LargerX));

    // The new axis x1 parallel to m'; x through O'' puts Ō on it, and Φ̄'s
    // outline about Ō.
    plan.Set(ONew, PointAlong(plan.Stored(O), -1 / planSlopeN, ONewOff, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(ONew), planSlopeN, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ONew), planSlopeN, X1On, LargerX));
    plan.Set(PhiNewAxisEnd, PointAlong(plan.Stored(ONew), -1 / planSlopeN, DistantR + PhiAxisPast, LargerX));
    plan.Set(PhiNewStart, PointAlong(plan.Stored(ONew), planSlopeN, DistantR, SmallerX));
    plan.Set(PhiNewEnd, PointAlong(plan.Stored(ONew), planSlopeN, DistantR, LargerX));

    // Point 1 of m, R from O, carried to the new view: m̄ through Ō and 1̄
    // meets Φ̄'s outline in Ā.
    front.Set(One, PointAlong(front.Stored(O), frontSlopeN, RadiusOfSphere, LargerX));
    plan.PointAtX(One, O, planSlopeN, P[One].x);
    plan.Meet(OneOnX1, One, -1 / planSlopeN, ONew, planSlopeN);
    plan.Set(OneNew, PointAlong(plan.Stored(OneOnX1), -1 / planSlopeN, P[O].z - P[One].z, LargerX));
    plan.PointAt(MNewEnd, ONew, OneNew, MNewReach);
    plan.Set(ANew, PointAlong(plan.Stored(ONew), plan.Slope(ONew, OneNew), DistantR, LargerX));

    // A back on m, A1 symmetric about O.
    plan.Meet(A, ANew, -1 / planSlopeN, O, planSlopeN);
    plan.Set(A1, PointAt(plan.Stored(A), plan.Stored(O), 2));
    front.PointAtX(A, O, frontSlopeN, P[A].x);
    front.PointAtX(A1, O, frontSlopeN, P[A1].x);

    // The planes Σ through A and Σ1 through A1: f'' ⊥ n'', h' ⊥ n'.
    front.Set(FStart, PointAlong(front.Stored(A), -1 / frontSlopeN, SigmaReach, SmallerX));
    front.Set(FEnd, PointAlong(front.Stored(A), -1 / frontSlopeN, SigmaReach, LargerX));
    plan.Set(HStart, PointAlong(plan.Stored(A), -1 / planSlopeN, SigmaReach, SmallerX));
    plan.Set(HEnd, PointAlong(plan.Stored(A), -1 / planSlopeN, SigmaReach, LargerX));
    front.Set(F1Start, PointAlong(front.Stored(A1), -1 / frontSlopeN, Sigma1FReach, SmallerX));
    front.Set(F1End, PointAlong(front.Stored(A1), -1 / frontSlopeN, Sigma1FReach, LargerX));
    plan.Set(H1Start, PointAlong(plan.Stored(A1), -1 / planSlopeN, Sigma1HReach, SmallerX));
    plan.Set(H1End, PointAlong(plan.Stored(A1), -1 / planSlopeN, Sigma1HReach, LargerX));
    // f of each plane at the depth of its point, h at its height.
    for (int end : {FStart, FEnd}) P[end].y = P[A].y;
    for (int end : {HStart, HEnd}) P[end].z = P[A].z;
    for (int end : {F1Start, F1End}) P[end].y = P[A1].y;
    for (int end : {H1Start, H1End}) P[end].z = P[A1].z;
}

// ------------------------------------------------------------- steps
// Which way a square corner's sides leave its vertex: along the line and
// across it, each to the point of larger x (LargerX) or of smaller x
// (SmallerX) that PointAlong finds.  The corners at A and A1 open towards
// larger x along n'' and smaller x across it in the frontal view, the other
// way in the plan.
struct CornerSides {
    bool along;
    bool across;
};
constexpr CornerSides FrontCorner = {LargerX, SmallerX};
constexpr CornerSides PlanCorner = {SmallerX, LargerX};

// The square corner (side 9, no dot) at the design point v between the
// line of slope s and its normal, in the current pen.
void SquareCorner(Pt v, double s, CornerSides sides) {
    const Pt p1 = PointAlong(v, s, 9, sides.along), p2 = PointAlong(v, -1 / s, 9, sides.across);
    const Pt p3 = PointAlong(p2, s, 9, sides.along);
    plan.Path({p1, p3, p2});
}

void GivenSphere() {
    Select(EdgePen);
    front.Circle(O, RadiusOfSphere);
    plan.Circle(O, RadiusOfSphere);
}
void LineN() {
    front.Line(EdgePen, NStart, NEnd);
    plan.Line(EdgePen, NStart, NEnd);
}
void GivenLinkAndMarks() {
    TwoViewLink(LinkPen, front, plan, NStart);
    front.Dots(MarkPen, ColorBrush(White), {NStart});
    plan.Dots(MarkPen, ColorBrush(White), {NStart});
}

// A plane's frontal f and horizontal h by their ends.
struct PlaneLinesOf {
    int fStart, fEnd, hStart, hEnd;
};
constexpr PlaneLinesOf Sigma = {FStart, FEnd, HStart, HEnd}, Sigma1 = {F1Start, F1End, H1Start, H1End};
// The lines f and h of one plane in their pens, f' fPlanShort short of its
// end.
void PlaneLines(const PlaneLinesOf& plane, Pen fPen, Pen hPen, double fPlanShort) {
    front.Line(fPen, plane.fStart, plane.fEnd);
    plan.Line(fPen, plan.Stored(plane.fStart), plan.Stored(plane.fEnd) - Pt{fPlanShort, 0});
    plan.Line(hPen, plane.hStart, plane.hEnd);
    front.Line(hPen, plane.hStart, plane.hEnd);
}
// The points' names, a table for each view of a step that names them.
constexpr TableLabel FirstPlaneFrontNames[] = {{HStart, 5, -21, "h''"}};
constexpr TableLabel FirstPlanePlanNames[] = {{HStart, -18, -12, "h'"}};
constexpr TableLabel FirstPlaneFrontNames2[] = {{FStart, -17, -14, "f''"}};
constexpr TableLabel FirstPlanePlanNames2[] = {{FEnd, -5, -25, "f'"}};
constexpr TableLabel SecondPlaneFrontNames[] = {{H1Start, -19, -12, "h''"}};
constexpr TableLabel SecondPlanePlanNames[] = {{H1Start, -19, -12, "h'"}};
constexpr TableLabel SecondPlaneFrontNames2[] = {{F1End, 10, -14, "f''"}};
constexpr TableLabel SecondPlanePlanNames2[] = {{F1Start, -19, -12, "f'"}};
constexpr TableLabel SecondPlaneFrontIndices[] = {{H1Start, -9, -3, "1"}};
constexpr TableLabel SecondPlaneFrontIndices2[] = {{F1End, 18, -4, "1"}};
constexpr TableLabel SecondPlanePlanIndices[] = {{F1Start, -9, -2, "1"}};
constexpr TableLabel GivenFrontNames[] = {{O, -24, -18, "O''"}};
constexpr TableLabel GivenPlanNames[] = {{O, -20, -18, "O'"}};
constexpr TableLabel GivenFrontNames2[] = {{NEnd, -16, 30, "n''"}};
constexpr TableLabel GivenPlanNames2[] = {{NEnd, -7, 30, "n'"}};
constexpr TableLabel LineMFrontNames[] = {{MFrontEnd, -5, -24, "m''"}};
constexpr TableLabel LineMPlanNames[] = {{MPlanStart, -5, 2, "m'"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1End, 8, -13, "1"}};
constexpr TableLabel NewAxisX1Names[] = {{ONew, -3, 11, "O''"}};
constexpr TableLabel LineMOnNewViewFrontNumbers[] = {{One, -20, -2, "1''"}};
constexpr TableLabel LineMOnNewViewPlanNumbers[] = {{One, -18, -8, "1'"}, {OneNew, -2, 7, "1''"}};
constexpr TableLabel LineMOnNewViewPlanNames[] = {{MNewEnd, -5, -22, "m''"}};
constexpr TableLabel PointAOnNewViewNames[] = {{ANew, 14, -6, "A''"}};
constexpr TableLabel PlanOfANames[] = {{A, 35, -49, "A'"}};
constexpr TableLabel PlanOfA1Names[] = {{A1, -45, 8, "A'"}};
constexpr TableLabel PlanOfA1Indices[] = {{A1, -35, 17, "1"}};
constexpr TableLabel FrontsOfAA1Names[] = {{A, 35, -49, "A''"}, {A1, -65, 28, "A''"}};
constexpr TableLabel FrontsOfAA1Indices[] = {{A1, -55, 37, "1"}};
constexpr TableLabel ResultFrontNames[] = {{O, -24, -18, "O''"}, {A, -2, -23, "A''"}, {A1, -14, 4, "A''"}};
constexpr TableLabel ResultPlanNames[] = {{O, -20, -18, "O'"}, {A, -2, -23, "A'"}, {A1, -10, 4, "A'"}};
constexpr TableLabel ResultFrontNames2[] = {{NEnd, -15, 30, "n''"}};
constexpr TableLabel ResultPlanNames2[] = {{NEnd, -10, 30, "n'"}};
constexpr TableLabel ResultFrontIndices[] = {{A1, -4, 14, "1"}};
constexpr TableLabel ResultPlanIndices[] = {{A1, 0, 14, "1"}};

// The names of h and f of each plane, those of the second with the index 1.
void FirstPlaneLabels() {
    front.Labels(20, Times, Italic, FirstPlaneFrontNames);
    plan.Labels(20, Times, Italic, FirstPlanePlanNames);
    front.Labels(20, Times, Italic, FirstPlaneFrontNames2);
    plan.Labels(20, Times, Italic, FirstPlanePlanNames2);
}
void SecondPlaneLabels() {
    front.Labels(20, Times, Italic, SecondPlaneFrontNames);
    plan.Labels(20, Times, Italic, SecondPlanePlanNames);
    front.Labels(20, Times, Italic, SecondPlaneFrontNames2);
    plan.Labels(20, Times, Italic, SecondPlanePlanNames2);
    front.Labels(14, Times, Regular, SecondPlaneFrontIndices);
    plan.Labels(14, Times, Regular, SecondPlaneFrontIndices);
    front.Labels(14, Times, Regular, SecondPlaneFrontIndices2);
    plan.Labels(14, Times, Regular, SecondPlanePlanIndices);
}
void LabelsOfPlanesHF() {
    FirstPlaneLabels();
    SecondPlaneLabels();
}

void Given() {
    Construct();
    SetCaption("    14.93  Дистантная  плоскость");
    GivenSphere();
    LineN();
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    GivenLinkAndMarks();
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, GivenFrontNames);
    plan.Labels(19, Times, Italic, GivenPlanNames);
    front.Labels(20, Times, Italic, GivenFrontNames2);
    plan.Labels(20, Times, Italic, GivenPlanNames2);
    Text14_93Page1();
}

// The sphere Φ of radius R + d, with its radius marked.
void SphereOfRadiusRPlusD() {
    const Pt o = front.Stored(O);
    const Pt d1 = PointOnEllipse(o, DistantR, DistantR, RadiusMarkAt);
    const Pt d2 = PointOnEllipse(o, DistantR + RadiusLeaderPast, DistantR + RadiusLeaderPast, RadiusMarkAt);
    Select(ColorBrush(Black));
    front.Path(SignPen, {o, d2, d2 + Pt{RadiusShelf, 0}});
    front.ArrowHead(d1, std::tan(Radians(RadiusMarkAt)), 10, View::BackTowardsSmallerX, View::WholeHead);
    Select(SpherePen);
    front.Circle(O, DistantR);
    plan.Circle(O, DistantR);
    front.Labels(20, Times, Regular, {{Pt{P[O].x - DistantR, P[NEnd].z}, -10, 80, "Ф''"}});
    plan.Labels(20, Times, Regular, {{Pt{P[O].x - DistantR, P[NEnd].y}, -5, 40, "Ф'"}});
    front.Labels(20, Times, Italic, {{d2, 5, -20, "R + d"}});
    Text14_93Page2();
}

// m through O parallel to n.
void LineM() {
    front.Line(SpherePen, MFrontStart, MFrontEnd);
    plan.Line(SpherePen, MPlanStart, MPlanEnd);
    front.Labels(20, Times, Italic, LineMFrontNames);
    plan.Labels(20, Times, Italic, LineMPlanNames);
}

// The new axis X1 parallel to m'; X through O'' puts Ō on X1.
void NewAxisX1() {
    front.Line(ThinErasePen, Pt{P[O].x - RadiusOfSphere - 5, P[O].z}, Pt{P[O].x + RadiusOfSphere + 5, P[O].z});
    plan.Line(LinkPen, O, ONew);
    plan.Line(AxisPen, X1Start, X1End);
    front.Line(AxisPen, Pt{P[NEnd].x, P[O].z}, Pt{P[O].x + DistantR + 15, P[O].z});
    plan.Line(AxisPen, ONew, PhiNewAxisEnd);
    Select(SpherePen);
    plan.Arc(plan.Stored(ONew), DistantR, DistantR, plan.Stored(PhiNewStart), plan.Stored(PhiNewEnd));
    plan.LabelBar(ONew, DistantR - 10, DistantR + 8, 50);
    plan.LabelBar(ONew, -2, 16, 11);
    front.Labels(20, Times, Regular, {{{P[NEnd].x + 5, P[O].z - 20}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{{P[X1End].x, P[X1End].y}, -5, -23, "X"}});
    plan.Labels(20, Times, Regular, {{ONew, DistantR - 10, 50, "Ф''"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
    plan.Labels(19, Times, Italic, NewAxisX1Names);
}

// Point 1 of m carried to the new view: m̄.
void LineMOnNewView() {
    LineBetweenViews(LinkPen, front, Pt{P[One].x, P[O].z}, plan, plan.Stored(One));
    plan.PathTo(OneOnX1);
    plan.Line(NewViewLinkPen, OneOnX1, OneNew);
    front.Line(NewViewLinkPen, front.Stored(One), Pt{P[One].x, P[O].z});
    plan.Line(SpherePen, ONew, MNewEnd);
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {One, OneNew});
    plan.LabelBar(OneNew, -2, 10, 7);
    plan.LabelBar(MNewEnd, -4, 17, -22);
    front.Labels(16, Times, Regular, LineMOnNewViewFrontNumbers);
    plan.Labels(16, Times, Regular, LineMOnNewViewPlanNumbers);
    plan.Labels(20, Times, Italic, LineMOnNewViewPlanNames);
}

// Ā where m̄ meets the outline of Φ̄.
void PointAOnNewView() {
    plan.Dots(FoundDotPen, NoBrush, {ANew});
    plan.LabelBar(ANew, 15, 33, -6);
    plan.Labels(19, Times, Italic, PointAOnNewViewNames);
}

// A' back on m', A1' symmetric about O'.
void PlanOfA() {
    plan.Line(LinkPen, ANew, A);
    plan.Path(SignPen, plan.Stored(A), {{0, 0}, {30, -30}, {50, -30}});
    plan.Dots(FoundDotPen, NoBrush, {ANew, A});
    plan.Labels(19, Times, Italic, PlanOfANames);
}

void PlanOfA1() {
    plan.Path(SignPen, plan.Stored(A1), {{0, 0}, {-30, 30}, {-50, 30}});
    plan.Dots(FoundDotPen, NoBrush, {A1});
    plan.Labels(19, Times, Italic, PlanOfA1Names);
    plan.Labels(14, Times, Regular, PlanOfA1Indices);
}

void FrontsOfAA1() {
    TwoViewLink(LinkPen, plan, front, A);
    TwoViewLink(LinkPen, plan, front, A1);
    front.Path(SignPen, front.Stored(A), {{0, 0}, {30, -30}, {50, -30}});
    front.Path(SignPen, front.Stored(A1), {{0, 0}, {-50, 50}, {-70, 50}});
    plan.Dots(FoundDotPen, NoBrush, {A1, A});
    front.Dots(FoundDotPen, NoBrush, {A1, A});
    front.Labels(19, Times, Italic, FrontsOfAA1Names);
    front.Labels(14, Times, Regular, FrontsOfAA1Indices);
}

// The plane Σ through A: f'' ⊥ n'', h' ⊥ n'.
void PlaneSigma() {
    Select(SignPen);
    SquareCorner(front.Stored(A), FrontSlopeN(), FrontCorner);
    SquareCorner(plan.Stored(A), PlanSlopeN(), PlanCorner);
    PlaneLines(Sigma, RedFrontalPen, HorizontalPen, 0);
    front.Dots(FoundDotPen, NoBrush, {A});
    plan.Dots(FoundDotPen, NoBrush, {A});
    FirstPlaneLabels();
}

// The plane Σ1 through A1.
void PlaneSigma1() {
    Select(SignPen);
    SquareCorner(front.Stored(A1), FrontSlopeN(), FrontCorner);
    SquareCorner(plan.Stored(A1), PlanSlopeN(), PlanCorner);
    PlaneLines(Sigma1, RedFrontalPen, HorizontalPen, F1PlanShort);
    front.Dots(FoundDotPen, NoBrush, {A1});
    plan.Dots(FoundDotPen, NoBrush, {A1});
    SecondPlaneLabels();
}

// The result: the sphere, n and both planes.
void Result() {
    ClearScreen();
    GivenSphere();
    LineN();
    PlaneLines(Sigma, EdgePen, EdgePen, 0);
    PlaneLines(Sigma1, EdgePen, EdgePen, 0);
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    GivenLinkAndMarks();
    front.Dots(FoundDotPen, NoBrush, {A, A1});
    plan.Dots(FoundDotPen, NoBrush, {A, A1});
    front.Labels(19, Times, Italic, ResultFrontNames);
    plan.Labels(19, Times, Italic, ResultPlanNames);
    front.Labels(20, Times, Italic, ResultFrontNames2);
    plan.Labels(20, Times, Italic, ResultPlanNames2);
    LabelsOfPlanesHF();
    front.Labels(14, Times, Regular, ResultFrontIndices);
    plan.Labels(14, Times, Regular, ResultPlanIndices);
    Text14_93Page1();
    Text14_93Page2();
}

const StepRoutine Steps[] = {Given,          SphereOfRadiusRPlusD, LineM,       NewAxisX1,
                             LineMOnNewView, PointAOnNewView,      PlanOfA,     PlanOfA1,
                             FrontsOfAA1,    PlaneSigma,           PlaneSigma1, Result};

}  // namespace

sphere_plane_contact::Findings sphere_plane_contact::Found() { return {DistantR}; }

void Text14_93Page1() { PrintPage(Page1); }
void Text14_93Page2() { PrintPage(Page2); }

void Illustration14_93() { RunStep(Steps); }

ProblemPoints sphere_plane_contact::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
