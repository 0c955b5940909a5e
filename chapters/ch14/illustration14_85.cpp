// 14.85: the cylinder of revolution Φ that cuts the cone Σ in ellipses, one
// of them m (m'' = A''B'').  The horizontal circle k of the cone through the
// centre O of m gives the minor axis C'D' of m' and R = |C'D'| / 2; the
// cylinder is described about the sphere of radius R about O, and where its
// generators meet the cone's lie the ends of the second ellipse n.  A last
// redraw shows both surfaces with their hidden parts and the sphere about
// which both are described (Monge's theorem on three quadrics).
//
// The point table P holds each point in space in design units: x, the
// plan's y as y, the front's as z.  The cone's axis, A, B and every point
// of their plane stand in the plan on its centre line PlanAxisY.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include <iterator>

#include "kit/drawing.h"
#include "kit/view_links.h"

namespace {

using namespace two_surfaces_sphere;

// ------------------------------------------------------------- givens
// The projection axis's design y, the x the drawing starts from, the design
// units of a unit of the construction; the cone's base radius, its height a
// share of it, the plan's centre line below the axis.
constexpr double AxisY = 300, LeftX = 150, Unit = 5.5;
constexpr double Radius = 20 * Unit, ConeHeight = 2.4, PlanAxisY = AxisY + Radius + 5 * Unit;
// B on the right generator at BOnGenerator of the way from the base to S;
// the cylinder's outlines drawn along the tangents from A'' and B'': from
// the way A'' to its contact at the shares AStartReach and AEndReach, from
// B'' at BStartReach and BEndReach.
constexpr double BOnGenerator = 0.6, AStartReach = -0.75, AEndReach = 2.95, BStartReach = -1, BEndReach = 2.5;
// How far the centre lines reach: the cone's axis above S'' and below the
// plan's base circle, the plan's centre line left of A' and right of the
// base (in the finished drawing past the cylinder's outline both ways).
constexpr double AxisAboveS = 3, AxisBelowPlan = 10, CentreLinePastA = 10, CentreLinePastBase = 5;
constexpr double CentreLinePastCylinder = 10;
// The leaders of k: in the front from the circle's right end up to its
// name; in the plan level from k's point at KLeaderAt degrees below its
// right end, KLeaderLength long.
constexpr Pt KLeaderStart = {-15, 0}, KLeaderBend = {20, -20}, KLeaderEnd = {40, -20};
constexpr double KLeaderAt = 10, KLeaderLength = 70;
// The strokes of the cross at the common sphere's centre, along the cone's
// generators, each half this long.
constexpr double CrossHalf = 15;
// The figure sets the dot of n''s nearer minor end a unit above it.
constexpr Pt NLowerDotShift = {0, -1};

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen SpherePen = ThinPen(Red);

// Measures the steps read off the table.
double FrontSlopeM() { return front.Slope(BaseRight, S); }        // the right generator, m'' from B'' to A''
double CircleK() { return P[KRight].x - P[S].x; }                 // the circle k of the cone through O
double BaseOffset() { return P[O].x - P[A].x; }                   // O'' from the base's left end: m''s major semi-axis
double CircleN() { return P[NSectionRight].x - P[S].x; }          // the cone's section through n's centre
double MajorN() { return P[NLeft].x - P[NCentre].x; }             // the major semi-axis of n'
double FrontSlopeN() { return front.Slope(GenAStart, GenAEnd); }  // n'', and the cylinder's axis parallel to it
// The minor semi-axes of m' (C'D', the half chord of k' at O') and of n'
// (of the cone's section through n's centre): the sphere's radius R is m''s.
double MinorM() { return HalfChordAt(CircleK(), P[S].x - P[O].x); }
double MinorN() { return HalfChordAt(CircleN(), P[S].x - P[NCentre].x); }

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {452, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить цилиндр вращения", 0, BlackText),
                          WithinBlanks(RunFont::Body, " Ф,")}},
    {464, 30, BlackText, {{RunFont::Body, 0, "пересекающий  конус"},
                          WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue),
                          WithinBlanks(RunFont::Body, " по  эллипсам,")}},
    {464, 50, BlackText, {{RunFont::Body, 0, "один  из  которых"},
                          WithinBlanks(RunFont::Italic, " m.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(452, 77)});
MORLIN_PAGE("14.85", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {492, 80, BlackText, {{RunFont::Body, 0, "Следует предварительно  построить"}}},
    {465, 100, BlackText, {{RunFont::Body, 0, "горизонтальную проекцию осей эллип-"}}},
    {465, 120, BlackText, {{RunFont::Body, 0, "са"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Body, 1, ",  исходя из  его  принадлежности"}}},
    {465, 140, BlackText, {{RunFont::Body, 0, "поверхности  заданного  конуса."}}},
    {492, 160, BlackText, {{RunFont::Body, 0, "Искомый  цилиндр  описан   вокруг"}}},
    {465, 180, BlackText, {{RunFont::Body, 0, "сферы,  диаметр которой  равен  малой"}}},
    {465, 200, BlackText, {{RunFont::Body, 0, "оси  эллипса."}}},
    {470, 225, BlackText, {{RunFont::Body, 0, "1)"},
                           WithinBlanks(RunFont::Italic, " A'', B''  =>  O''  =>  A', B', O'")}},
    {470, 250, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " O''"),
                           WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " k'' =>  k' =>  C'D', R = |C'D'|")}},
    {470, 275, BlackText, {{RunFont::Body, 0, "3)  Ф'', Ф'"}, WithinBlanks(RunFont::Italic, " =>  n'', n'")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.85", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {490, 310, BlackText, {{RunFont::Body, 0, "Построение  можно выполнить,  ис-"}}},
    {470, 330, BlackText, {{RunFont::Body, 0, "пользуя  теорему Монжа  о трёх  квад-"}}},
    {470, 350, BlackText, {{RunFont::Body, 0, "риках  (конус и цилиндр описаны вок-"}}},
    {470, 370, BlackText, {{RunFont::Body, 0, "руг сферы радиуса"}, WithinBlanks(RunFont::Italic, " R"),
                           {RunFont::Body, 1, ",  центр которой"}}},
    {470, 390, BlackText, {{RunFont::Body, 0, "расположен на оси  конуса  и  отстоит"}}},
    {470, 410, BlackText, {{RunFont::Body, 0, "от его образующей на расстояние"},
                           WithinBlanks(RunFont::Italic, " R.")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs);
MORLIN_PAGE("14.85", Page3);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    for (int i = 0; i < PointCount; ++i) P[i].y = PlanAxisY;  // the plane of symmetry
    front.Set(A, LeftX, AxisY);
    front.Set(BaseRight, P[A].x + 2 * Radius, AxisY);
    front.Set(S, P[A].x + Radius, AxisY - ConeHeight * Radius);
    front.PointAt(B, BaseRight, S, BOnGenerator);
    const double frontSlopeM = FrontSlopeM();
    // The centre O of m.
    front.Midpoint(O, A, B);
    // The horizontal circle k of the cone through O, and the foot of k''s
    // leader on it in the plan.
    front.Set(KRight, PointAtY(front.Stored(S), frontSlopeM, P[O].z));
    front.Set(KLeft, MirrorInUpright(front.Stored(KRight), P[S].x));
    plan.Set(KLeaderFoot, PointOnEllipse(plan.Stored(S), CircleK(), CircleK(), KLeaderAt));
    // The minor axis C'D' of m' on k'.
    const double minorM = MinorM();
    P[D] = {P[O].x, PlanAxisY - minorM, P[O].z};
    P[C] = {P[O].x, PlanAxisY + minorM, P[O].z};
    // The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
    front.Set(ContactA, EllipseTangentsFromPoint(front.Stored(O), minorM, minorM, front.Stored(A)).a);
    front.Set(ContactB, EllipseTangentsFromPoint(front.Stored(O), minorM, minorM, front.Stored(B)).b);
    front.PointAt(GenAStart, A, ContactA, AStartReach);
    front.PointAt(GenAEnd, A, ContactA, AEndReach);
    front.PointAt(GenBEnd, B, ContactB, BEndReach);
    front.PointAt(GenBStart, B, ContactB, BStartReach);
    // n'': where the cylinder's generators meet the cone's.
    const double generator = front.Slope(A, S);
    const double frontSlopeN = FrontSlopeN();
    front.Meet(NRight, S, frontSlopeM, GenAStart, frontSlopeN);
    front.Meet(NLeft, S, generator, GenBEnd, frontSlopeN);
    // The horizontal section of the cone through the centre of n.
    front.Midpoint(NCentre, NRight, NLeft);
    front.Set(NSectionRight, PointAtY(front.Stored(S), frontSlopeM, P[NCentre].z));
    front.Set(NSectionLeft, MirrorInUpright(front.Stored(NSectionRight), P[S].x));
    // The minor axis of n', and the cylinder's plan outline through its ends
    // (from GenAStart's x to GenAEnd's, past O' and n''s centre).
    const double minorN = MinorN();
    P[NMinorUpper] = {P[NCentre].x, PlanAxisY - minorN, P[NCentre].z};
    P[NMinorLower] = {P[NCentre].x, PlanAxisY + minorN, P[NCentre].z};
    plan.Set(OutlineUpperStart, P[GenAStart].x, P[NMinorUpper].y);
    plan.Set(OutlineLowerStart, P[GenAStart].x, P[NMinorLower].y);
    plan.Set(OutlineUpperEnd, P[GenAEnd].x, P[NMinorUpper].y);
    plan.Set(OutlineLowerEnd, P[GenAEnd].x, P[NMinorLower].y);
    plan.Set(MOutlineUpper, P[O].x, P[NMinorUpper].y);
    plan.Set(MOutlineLower, P[O].x, P[NMinorLower].y);
    // The cylinder's axis, parallel to n''.
    front.Set(CylinderAxisLeft, PointAtX(front.Stored(O), frontSlopeN, P[GenAStart].x));
    front.Set(CylinderAxisRight, PointAtX(front.Stored(O), frontSlopeN, P[GenAEnd].x));
    // The sphere of radius R on the cone's axis about which both are described.
    front.Set(SphereCentre, PointAtX(front.Stored(O), frontSlopeN, P[S].x));
}

// ------------------------------------------------------------- labels
// The names of the points, each set by its view, in the order the steps
// add them; the finished drawing sets its own (S'', m'' and n' elsewhere
// than the steps do, in Result).
const LabelInView GivenNames[] = {{&front, {S, -7, -23, "S''"}},
                                  {&plan, {S, 7, -22, "S'"}},
                                  {&front, {B, -35, 2, "m''"}}};
// The cone's name Σ with its primes, in the front left of S'', in the plan
// below the base's right end.
const LabelInView ConePrimes[] = {{&front, {S, -25, 20, "''"}}, {&plan, {BaseRight, 8, 30, "'"}}};
const LabelInView ConeSigns[] = {{&front, {S, -35, 20, "S"}}, {&plan, {BaseRight, -2, 30, "S"}}};
const LabelInView EndNames[] = {{&front, {A, -19, -20, "A''"}},
                                {&front, {B, 6, -22, "B''"}},
                                {&plan, {A, -20, 3, "A'"}},
                                {&plan, {B, 5, 3, "B'"}}};
const LabelInView CentreNames[] = {{&front, {O, 7, 2, "O''"}}, {&plan, {O, 7, 2, "O'"}}};
const LabelInView KFrontName[] = {{&front, {KRight, 25, -40, "k''"}}};
const LabelInView KPlanName[] = {{&plan, {KLeaderFoot, 55, -20, "k'"}}};
const LabelInView MinorAxisNames[] = {{&plan, {D, 5, -22, "D'"}}, {&plan, {C, -8, 4, "C'"}}};
const LabelInView MPlanName[] = {{&plan, {D, -60, 24, "m'"}}};
const LabelInView RadiusName[] = {{&plan, {O, 7, -40, "R"}}};
const LabelInView CylinderFrontName[] = {{&front, {GenBEnd, 25, -25, "Ф''"}}};
const LabelInView NFrontName[] = {{&front, {NLeft, 7, 23, "n''"}}};
const LabelInView NPlanName[] = {{&plan, {O, 7, 27, "n'"}}};
const LabelInView CylinderPlanName[] = {{&plan, {OutlineUpperStart, 15, -23, "Ф'"}}};
const LabelInView ResultCylinderNames[] = {CylinderPlanName[0], CylinderFrontName[0]};

void Names(double h, FontStyle style, std::span<const LabelInView> names) { LabelsInViews(h, Times, style, names); }
void ConeNames() {
    LabelsInViews(20, Times, Italic, ConePrimes);
    LabelsInViews(20, Symbol, Regular, ConeSigns);
}

// --------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.85  Построить  секущий  цилиндр");
    Construct();
    front.Path(EdgePen, {A, BaseRight, S, A});
    front.Line(EdgePen, A, B);
    plan.Ellipse(EdgePen, plan.Stored(S), Radius, Radius);
    LineBetweenViews(AxisPen, front, front.Stored(S) - Pt{0, AxisAboveS}, plan,
                     plan.Stored(S) + Pt{0, Radius + AxisBelowPlan});
    plan.Line(AxisPen, plan.Stored(A) - Pt{CentreLinePastA, 0}, plan.Stored(BaseRight) + Pt{CentreLinePastBase, 0});
    plan.Dots(MarkPen, ColorBrush(DarkBlue), {S});
    SelectTextColour(BlackText);
    Names(20, Italic, GivenNames);
    ConeNames();
    Text14_85Page1();
}

void SectionEnds() {
    LineBetweenViews(LinkPen, front, B, plan, B);
    LineBetweenViews(LinkPen, front, A, plan, A);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, NoBrush, {A});
    plan.Dots(MarkPen, NoBrush, {B});
    front.Dots(MarkPen, NoBrush, {B});
    Names(20, Italic, EndNames);
    Text14_85Page2();
}

// The centre O of m.
void CentreO() {
    LineBetweenViews(LinkPen, front, O, plan, O);
    plan.Dots(MarkPen, NoBrush, {O});
    front.Dots(MarkPen, NoBrush, {O});
    Names(19, Italic, CentreNames);
}

// The horizontal circle k of the cone through O.
void CircleKFront() {
    front.Path(SignPen, front.Stored(KRight), {KLeaderStart, KLeaderBend, KLeaderEnd});
    front.Line(CirclePen, KRight, KLeft);
    front.Dots(MarkPen, NoBrush, {O});
    Names(20, Italic, KFrontName);
}

void CircleKPlan() {
    plan.Line(SignPen, plan.Stored(KLeaderFoot), plan.Stored(KLeaderFoot) + Pt{KLeaderLength, 0});
    LineBetweenViews(LinkPen, front, KRight, plan, KRight);
    plan.Ellipse(CirclePen, plan.Stored(S), CircleK(), CircleK());
    Names(20, Italic, KPlanName);
}

// The minor axis C'D' of m' on k'.
void MinorAxisOfM() {
    plan.Line(ErasePen, D, O);
    plan.Line(AxisPen, D, C);
    plan.Dots(MarkPen, NoBrush, {D, C, O});
    Names(19, Italic, MinorAxisNames);
}

void EllipseM() {
    plan.Ellipse(EdgePen, plan.Stored(O), BaseOffset(), MinorM());
    plan.Dots(MarkPen, NoBrush, {D, C, A, B});
    Names(20, Italic, MPlanName);
}

// The sphere of radius R about O.
void SphereAboutO() {
    const double minorM = MinorM();
    front.Ellipse(RadiusPen, front.Stored(O), minorM, minorM);
    plan.Line(RadiusPen, O, D);
    plan.Dots(MarkPen, NoBrush, {O, D});
    Names(20, Italic, RadiusName);
}

// The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
void CylinderOutlineFront() {
    front.Line(EdgePen, GenAStart, GenAEnd);
    front.Line(EdgePen, GenBStart, GenBEnd);
    front.Dots(MarkPen, NoBrush, {A, B});
    front.Dots(SpherePen, NoBrush, {ContactA, ContactB}, 2);
    Names(20, Regular, CylinderFrontName);
}

// n'': where the cylinder's generators meet the cone's.
void SectionNFront() {
    front.Line(EdgePen, NRight, NLeft);
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    Names(20, Italic, NFrontName);
}

void LinksOfN() {
    LineBetweenViews(LinkPen, front, NRight, plan, NRight);
    LineBetweenViews(LinkPen, front, NLeft, plan, NLeft);
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    plan.Dots(MarkPen, NoBrush, {NRight, NLeft});
}

// The horizontal section of the cone through the centre of n.
void ConeSectionThroughN() {
    front.Line(SectionPen, NSectionRight, NSectionLeft);
    LineBetweenViews(LinkPen, front, NCentre, plan, NCentre);
    front.Dots(MarkPen, NoBrush, {NCentre});
    plan.Dots(MarkPen, NoBrush, {NCentre});
}

void ConeSectionPlan() {
    LineBetweenViews(LinkPen, front, NSectionRight, plan, NSectionRight);
    plan.Ellipse(SectionPen, plan.Stored(S), CircleN(), CircleN());
}

// The ends of n''s minor axis, the dot of the nearer one where the figure
// sets it.
void NMinorEndDots() {
    plan.Dots(MarkPen, NoBrush, {plan.Stored(NMinorUpper), plan.Stored(NMinorLower) + NLowerDotShift});
}

// The minor axis of n'.
void MinorAxisOfN() {
    plan.Line(ErasePen, NMinorUpper, NCentre);
    plan.Line(AxisPen, NMinorUpper, NMinorLower);
    NMinorEndDots();
    plan.Dots(MarkPen, NoBrush, {NCentre});
}

void EllipseN() {
    plan.Ellipse(EdgePen, plan.Stored(NCentre), std::fabs(MajorN()), MinorN());
    NMinorEndDots();
    plan.Dots(MarkPen, NoBrush, {NRight, NLeft});
    Names(20, Italic, NPlanName);
}

// The cylinder's plan outline.
void CylinderOutlinePlan() {
    plan.Line(EdgePen, OutlineUpperEnd, OutlineUpperStart);
    plan.Line(EdgePen, OutlineLowerEnd, OutlineLowerStart);
    NMinorEndDots();
    plan.Dots(MarkPen, NoBrush, {D, C});
    Names(20, Regular, CylinderPlanName);
}

// -------------------------------------------------- the finished drawing
// The break lines where the drawing cuts the cylinder off: a curve of seven
// corners from one outline's end to the other's, the second to fourth
// corners at offsets from the first end, the fifth and sixth from the last.
struct BreakLine {
    const View* view;
    int from, to;
    Pt nearFrom[3], nearTo[2];
};
const BreakLine BreakLines[] = {
    {&plan, OutlineUpperStart, OutlineLowerStart, {{-10, 20}, {-20, 40}, {-5, 70}}, {{10, -30}, {5, -10}}},
    {&plan, OutlineUpperEnd, OutlineLowerEnd, {{15, 20}, {10, 40}, {-5, 70}}, {{-10, -30}, {-5, -15}}},
    {&front, GenBEnd, GenAStart, {{10, 20}, {25, 40}, {20, 70}}, {{10, -40}, {5, -20}}},
    {&front, GenBStart, GenAEnd, {{-10, 20}, {-25, 40}, {-20, 70}}, {{-10, -35}, {-5, -15}}},
};
void DrawBreakLine(const BreakLine& line) {
    const Pt from = line.view->Stored(line.from), to = line.view->Stored(line.to);
    const Pt corners[] = {from,
                          from + line.nearFrom[0],
                          from + line.nearFrom[1],
                          from + line.nearFrom[2],
                          to + line.nearTo[0],
                          to + line.nearTo[1],
                          to};
    Select(MarkPen);
    line.view->Bezier(corners, static_cast<int>(std::size(corners)));
}

// Half an ellipse of the plan about entry `centre`, counter-clockwise from
// entry `from` to entry `to`.
void HalfEllipse(Pen pen, int centre, double a, double b, int from, int to) {
    Select(pen);
    plan.Arc(plan.Stored(centre), a, b, plan.Stored(from), plan.Stored(to));
}

// The finished drawing's names: n' in the plan left of n''s right end by
// ResultNLeftOfEnd, as high as m' (its place is read off the table in
// Result), m'' below B''.
constexpr double ResultNLeftOfEnd = 35;

// The finished drawing: both surfaces, their hidden parts dashed.
void Result() {
    ClearScreen();
    const double minorM = MinorM(), minorN = MinorN(), majorN = std::fabs(MajorN());
    // The visible lines.
    front.Path(EdgePen, {A, BaseRight, NRight});
    front.Path(EdgePen, {B, S, NLeft});
    front.Line(EdgePen, A, B);
    front.Line(EdgePen, NRight, NLeft);
    plan.Line(EdgePen, OutlineUpperStart, MOutlineUpper);
    plan.Line(EdgePen, OutlineUpperEnd, NMinorUpper);
    plan.Line(EdgePen, OutlineLowerStart, MOutlineLower);
    plan.Line(EdgePen, OutlineLowerEnd, NMinorLower);
    front.Line(EdgePen, GenAStart, A);
    front.Line(EdgePen, NRight, GenAEnd);
    front.Line(EdgePen, GenBStart, B);
    front.Line(EdgePen, NLeft, GenBEnd);
    plan.Ellipse(EdgePen, plan.Stored(S), Radius, Radius);
    HalfEllipse(EdgePen, NCentre, majorN, minorN, NMinorUpper, NMinorLower);
    HalfEllipse(EdgePen, O, BaseOffset(), minorM, C, D);
    // The axes and centre lines.
    LineBetweenViews(AxisPen, front, front.Stored(S), plan, plan.Stored(S) + Pt{0, Radius + AxisBelowPlan});
    plan.Line(AxisPen, plan.Stored(GenAStart) - Pt{CentreLinePastCylinder, 0},
              plan.Stored(GenAEnd) + Pt{CentreLinePastCylinder, 0});
    front.Line(AxisPen, CylinderAxisLeft, CylinderAxisRight);
    plan.Dots(MarkPen, ColorBrush(DarkBlue), {S});
    // The hidden lines.
    HalfEllipse(HiddenPen, NCentre, majorN, minorN, NMinorLower, NMinorUpper);
    HalfEllipse(HiddenPen, O, BaseOffset(), minorM, D, C);
    front.Line(HiddenPen, NRight, A);
    front.Line(HiddenPen, NLeft, B);
    front.Line(HiddenPen, A, NLeft);
    front.Line(HiddenPen, B, NRight);
    plan.Line(HiddenPen, MOutlineUpper, NMinorUpper);
    plan.Line(HiddenPen, MOutlineLower, NMinorLower);
    for (const BreakLine& line : BreakLines) DrawBreakLine(line);
    const LabelInView names[] = {{&front, {S, -7, -22, "S''"}},
                                 GivenNames[1],
                                 {&plan, {D, P[NRight].x - P[O].x - ResultNLeftOfEnd, MPlanName[0].label.dy, "n'"}},
                                 NFrontName[0],
                                 MPlanName[0],
                                 {&front, {B, -25, 25, "m''"}}};
    Names(20, Italic, names);
    Names(20, Regular, ResultCylinderNames);
    ConeNames();
    Text14_85Page1();
    Text14_85Page2();
    Text14_85Page3();
}

// The sphere of radius R on the cone's axis about which both are described,
// its centre marked by a cross along the cone's generators.
void InscribedSphere() {
    const double minorM = MinorM();
    const Pt sphereCentre = front.Stored(SphereCentre);
    front.Ellipse(SpherePen, sphereCentre, minorM, minorM);
    for (double k : {FrontSlopeM(), -FrontSlopeM()}) {
        const Crossings crossStroke = PointsAlong(sphereCentre, k, CrossHalf);
        front.Line(SpherePen, crossStroke.a, crossStroke.b);
    }
}

// clang-format off
const StepRoutine Steps[] = {Given,  SectionEnds,  CentreO,  CircleKFront,  CircleKPlan,  MinorAxisOfM,  EllipseM,  SphereAboutO,  CylinderOutlineFront,
                             SectionNFront,  LinksOfN, ConeSectionThroughN, ConeSectionPlan, MinorAxisOfN, EllipseN, CylinderOutlinePlan, Result, InscribedSphere};
// clang-format on

}  // namespace

two_surfaces_sphere::Findings two_surfaces_sphere::Found() { return {MinorM(), MinorN()}; }

void Text14_85Page1() { PrintPage(Page1); }
void Text14_85Page2() { PrintPage(Page2); }
void Text14_85Page3() { PrintPage(Page3); }

void Illustration14_85() { RunStep(Steps); }

ProblemPoints two_surfaces_sphere::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
