// 14.85: the cylinder of revolution Φ that cuts the cone Σ in ellipses, one
// of them m (m'' = A''B'').  The horizontal circle k of the cone through the
// centre O of m gives the minor axis C'D' of m' and R = |C'D'| / 2; the
// cylinder is described about the sphere of radius R about O, and where its
// generators meet the cone's lie the ends of the second ellipse n.  A last
// redraw shows both surfaces with their hidden parts and the sphere about
// which both are described (Monge's theorem on three quadrics).
//
// The point table P holds the frontal view (x, z) in design units; the plan
// lies on the centre line PlanAxisY, and a few entries keep only a plan y or
// a frontal z (see the enum).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>
#include <cmath>
#include "kit/drawing.h"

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
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double FrontSlopeM() { return front.Slope(BaseRight, S); }        // the right generator, m'' from B'' to A''
double CircleK() { return P[KLeft].x - P[S].x; }                  // the circle k of the cone through O
double BaseOffset() { return P[O].x - P[A].x; }                   // O'' from the base's left end: m''s major semi-axis
double CircleN() { return P[NSectionEnd].x - P[S].x; }            // the cone's section through n's centre
double MajorN() { return P[NLeft].x - P[NCentre].x; }             // the major semi-axis of n'
double FrontSlopeN() { return front.Slope(GenAStart, GenAEnd); }  // n'', and the cylinder's axis parallel to it
// The minor semi-axes of m' (C'D', on k') and of n' (on the cone's section
// through n's centre): the sphere's radius R is m''s.
// Each is read by many steps: kept out of line, since a copy in each step
// would only make the program larger.
[[gnu::noinline]] double MinorM() { return ClampedRoot(CircleK() * CircleK() - (P[S].x - P[O].x) * (P[S].x - P[O].x)); }
[[gnu::noinline]] double MinorN() {
    return ClampedRoot(CircleN() * CircleN() - (P[S].x - P[NCentre].x) * (P[S].x - P[NCentre].x));
}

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

// ------------------------------------------------------------- figures
// Half the ellipse about the design point (x, y) of radii a, b,
// counter-clockwise from the design point p to the point q.
void HalfEllipseArc(double x, double y, double a, double b, Pt p, Pt q) { front.Arc(Pt{x, y}, a, b, p, q); }

// The labels of the cone: "Σ''" by its frontal view, "Σ'" by its plan.
void ConeNames() {
    front.Labels(20, Times, Italic,
                 {{{P[S].x - 25, P[S].z + 20}, 0, 0, "''"}, {{P[BaseRight].x + 8, PlanAxisY + 30}, 0, 0, "'"}});
    front.Labels(20, Symbol, Regular,
                 {{{P[S].x - 35, P[S].z + 20}, 0, 0, "S"}, {{P[BaseRight].x - 2, PlanAxisY + 30}, 0, 0, "S"}});
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    front.Set(A, LeftX, AxisY);
    front.Set(BaseRight, P[A].x + 2 * Radius, AxisY);
    front.Set(S, P[A].x + Radius, AxisY - ConeHeight * Radius);
    front.PointAt(B, BaseRight, S, BOnGenerator);
    const double frontSlopeM = FrontSlopeM();
    // The centre O of m.
    front.Midpoint(O, A, B);
    // The horizontal circle k of the cone through O.
    P[KLeft].x = (P[O].z - P[S].z) / frontSlopeM + P[S].x;
    P[KRight].x = 2 * P[S].x - P[KLeft].x;
    // The minor axis C'D' of m' on k'.
    const double minorM = MinorM();
    // The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
    front.Set(ContactA, EllipseTangentsFromPoint({P[O].x, P[O].z}, minorM, minorM, {P[A].x, P[A].z}).a);
    front.Set(ContactB, EllipseTangentsFromPoint({P[O].x, P[O].z}, minorM, minorM, {P[B].x, P[B].z}).b);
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
    front.Set(NCentre, Midpoint(front.Stored(NRight), front.Stored(NLeft)));
    P[NSectionEnd].x = (P[NCentre].z - P[S].z) / frontSlopeM + P[S].x;
    // The minor axis of n'.
    const double minorN = MinorN();
    P[NMinorUpper].y = PlanAxisY - minorN;
    P[NMinorLower].y = PlanAxisY + minorN;
    // The cylinder's axis, parallel to n''.
    P[CylinderAxisLeft].z = P[O].z + (P[GenAStart].x - P[O].x) * frontSlopeN;
    P[CylinderAxisRight].z = P[O].z + (P[GenAEnd].x - P[O].x) * frontSlopeN;
    // The sphere of radius R on the cone's axis about which both are described.
    P[SphereCentre].z = P[O].z + (P[S].x - P[O].x) * frontSlopeN;
}

void Given() {
    SetCaption("    14.85  Построить  секущий  цилиндр");
    Construct();
    front.Path(EdgePen, {A, BaseRight, S, A});
    front.Line(EdgePen, A, B);
    front.Ellipse(Pt{P[S].x, PlanAxisY}, Radius, Radius);
    front.Line(AxisPen, Pt{P[S].x, P[S].z - 3}, Pt{P[S].x, PlanAxisY + Radius + 10});
    front.Line(AxisPen, Pt{P[A].x - 10, PlanAxisY}, Pt{P[BaseRight].x + 5, PlanAxisY});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{P[S].x, PlanAxisY}});
    SelectTextColour(BlackText);
    front.Labels(
        20, Times, Italic,
        {{{P[S].x, P[S].z}, -7, -23, "S''"}, {{P[S].x, PlanAxisY}, 7, -22, "S'"}, {{P[B].x, P[B].z}, -35, 2, "m''"}});
    ConeNames();
    Text14_85Page1();
}

void SectionEnds() {
    front.Line(LinkPen, front.Stored(B), Pt{P[B].x, PlanAxisY});
    front.Line(LinkPen, front.Stored(A), Pt{P[A].x, PlanAxisY});
    front.Dots(MarkPen, ColorBrush(White), {Pt{P[A].x, PlanAxisY}});
    front.Dots(MarkPen, NoBrush, {A});
    front.Dots(MarkPen, NoBrush, {Pt{P[B].x, PlanAxisY}});
    front.Dots(MarkPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{A, -19, -20, "A''"}, {B, 6, -22, "B''"}});
    front.Labels(20, Times, Italic, {{{P[A].x, PlanAxisY}, -20, 3, "A'"}, {{P[B].x, PlanAxisY}, 5, 3, "B'"}});
    Text14_85Page2();
}

// The centre O of m.
void CentreO() {
    front.Line(LinkPen, front.Stored(O), Pt{P[O].x, PlanAxisY});
    front.Dots(MarkPen, NoBrush, {Pt{P[O].x, PlanAxisY}});
    front.Dots(MarkPen, NoBrush, {O});
    front.Labels(19, Times, Italic, {{O, 7, 2, "O''"}});
    front.Labels(19, Times, Italic, {{{P[O].x, PlanAxisY}, 7, 2, "O'"}});
}

// The horizontal circle k of the cone through O.
void CircleKFront() {
    const double kLeft = P[KLeft].x, y = P[O].z;
    front.Path(SignPen, {Pt{kLeft - 15, y}, Pt{kLeft + 20, y - 20}, Pt{kLeft + 40, y - 20}});
    front.Line(CirclePen, Pt{kLeft, y}, Pt{P[KRight].x, y});
    front.Dots(MarkPen, NoBrush, {O});
    front.Labels(20, Times, Italic, {{{kLeft + 25, y - 40}, 0, 0, "k''"}});
}

void CircleKPlan() {
    const double a = Radians(10);
    const Pt leaderOnK = {P[S].x + CircleK() * std::cos(a), PlanAxisY + CircleK() * std::sin(a)};
    front.Line(SignPen, leaderOnK, Pt{leaderOnK.x + 70, leaderOnK.y});
    front.Line(LinkPen, Pt{P[KLeft].x, P[O].z}, Pt{P[KLeft].x, PlanAxisY});
    Select(CirclePen);
    front.Ellipse(Pt{P[S].x, PlanAxisY}, CircleK(), CircleK());
    front.Labels(20, Times, Italic, {{{leaderOnK.x + 55, leaderOnK.y - 20}, 0, 0, "k'"}});
}

// The minor axis C'D' of m' on k'.
void MinorAxisOfM() {
    const double minorM = MinorM();
    const Pt dPlan{P[O].x, PlanAxisY - minorM}, cPlan{P[O].x, PlanAxisY + minorM}, oPlan{P[O].x, PlanAxisY};
    front.Line(ThickPen(White), dPlan, oPlan);
    front.Line(AxisPen, dPlan, cPlan);
    front.Dots(MarkPen, NoBrush, {dPlan, cPlan, oPlan});
    front.Labels(19, Times, Italic, {{dPlan, 5, -22, "D'"}, {cPlan, -8, 4, "C'"}});
}

void EllipseM() {
    const double minorM = MinorM();
    Select(EdgePen);
    front.Ellipse(Pt{P[O].x, PlanAxisY}, BaseOffset(), minorM);
    front.Dots(
        MarkPen, NoBrush,
        {Pt{P[O].x, PlanAxisY - minorM}, Pt{P[O].x, PlanAxisY + minorM}, Pt{P[A].x, PlanAxisY}, Pt{P[B].x, PlanAxisY}});
    front.Labels(20, Times, Italic, {{{P[O].x - 60, PlanAxisY - minorM + 24}, 0, 0, "m'"}});
}

// The sphere of radius R about O.
void SphereAboutO() {
    const double minorM = MinorM();
    Select(ThickPen(Red));
    front.Circle(O, minorM);
    front.Line(Pt{P[O].x, PlanAxisY}, Pt{P[O].x, PlanAxisY - minorM});
    front.Dots(MarkPen, NoBrush, {Pt{P[O].x, PlanAxisY}, Pt{P[O].x, PlanAxisY - minorM}});
    front.Labels(20, Times, Italic, {{{P[O].x + 7, PlanAxisY - 40}, 0, 0, "R"}});
}

// The cylinder's frontal outline: the tangents to the sphere from A'' and B''.
void CylinderOutlineFront() {
    front.Line(EdgePen, GenAStart, GenAEnd);
    front.Line(EdgePen, GenBStart, GenBEnd);
    front.Dots(MarkPen, NoBrush, {A, B});
    front.Dots(ThinPen(Red), NoBrush, {ContactA, ContactB}, 2);
    front.Labels(20, Times, Regular, {{GenBEnd, 25, -25, "Ф''"}});
}

// n'': where the cylinder's generators meet the cone's.
void SectionNFront() {
    front.Line(EdgePen, NRight, NLeft);
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    front.Labels(20, Times, Italic, {{NLeft, 7, 23, "n''"}});
}

void LinksOfN() {
    front.Line(LinkPen, front.Stored(NRight), Pt{P[NRight].x, PlanAxisY});
    front.Line(LinkPen, front.Stored(NLeft), Pt{P[NLeft].x, PlanAxisY});
    front.Dots(MarkPen, NoBrush, {NRight, NLeft});
    front.Dots(MarkPen, NoBrush, {Pt{P[NRight].x, PlanAxisY}, Pt{P[NLeft].x, PlanAxisY}});
}

// The horizontal section of the cone through the centre of n.
void ConeSectionThroughN() {
    front.Line(SectionPen, Pt{P[NSectionEnd].x, P[NCentre].z}, Pt{2 * P[S].x - P[NSectionEnd].x, P[NCentre].z});
    front.Line(LinkPen, front.Stored(NCentre), Pt{P[NCentre].x, PlanAxisY});
    front.Dots(MarkPen, NoBrush, {NCentre});
    front.Dots(MarkPen, NoBrush, {Pt{P[NCentre].x, PlanAxisY}});
}

void ConeSectionPlan() {
    front.Line(LinkPen, Pt{P[NSectionEnd].x, P[NCentre].z}, Pt{P[NSectionEnd].x, PlanAxisY});
    Select(SectionPen);
    front.Ellipse(Pt{P[S].x, PlanAxisY}, CircleN(), CircleN());
}

// The minor axis of n'.
void MinorAxisOfN() {
    front.Line(ThickPen(White), Pt{P[NCentre].x, P[NMinorUpper].y}, Pt{P[NCentre].x, PlanAxisY});
    front.Line(AxisPen, Pt{P[NCentre].x, P[NMinorUpper].y}, Pt{P[NCentre].x, P[NMinorLower].y});
    front.Dots(
        MarkPen, NoBrush,
        {Pt{P[NCentre].x, P[NMinorUpper].y}, Pt{P[NCentre].x, P[NMinorLower].y - 1}, Pt{P[NCentre].x, PlanAxisY}});
}

void EllipseN() {
    Select(EdgePen);
    front.Ellipse(Pt{P[NCentre].x, PlanAxisY}, std::fabs(MajorN()), MinorN());
    front.Dots(MarkPen, NoBrush,
               {Pt{P[NCentre].x, P[NMinorUpper].y}, Pt{P[NCentre].x, P[NMinorLower].y - 1}, Pt{P[NRight].x, PlanAxisY},
                Pt{P[NLeft].x, PlanAxisY}});
    front.Labels(20, Times, Italic, {{{P[O].x + 7, PlanAxisY + 27}, 0, 0, "n'"}});
}

// The cylinder's plan outline.
void CylinderOutlinePlan() {
    const double minorM = MinorM();
    front.Line(EdgePen, Pt{P[GenAEnd].x, P[NMinorUpper].y}, Pt{P[GenAStart].x, P[NMinorUpper].y});
    front.Line(EdgePen, Pt{P[GenAEnd].x, P[NMinorLower].y}, Pt{P[GenAStart].x, P[NMinorLower].y});
    front.Dots(MarkPen, NoBrush,
               {Pt{P[NCentre].x, P[NMinorUpper].y}, Pt{P[NCentre].x, P[NMinorLower].y - 1},
                Pt{P[O].x, PlanAxisY - minorM}, Pt{P[O].x, PlanAxisY + minorM}});
    front.Labels(20, Times, Regular, {{{P[GenAStart].x + 15, P[NMinorUpper].y - 23}, 0, 0, "Ф'"}});
}

// The finished drawing: both surfaces, their hidden parts dashed.
void Result() {
    const double minorM = MinorM();
    const double minorN = MinorN();
    const double minorUpperY = P[NMinorUpper].y, minorLowerY = P[NMinorLower].y, axisY = PlanAxisY;
    const Pt aStart = front.Stored(GenAStart), aEnd = front.Stored(GenAEnd), bEnd = front.Stored(GenBEnd),
             bStart = front.Stored(GenBStart);
    // The four break curves, seven corners each.
    const Pt curves[28] = {{aStart.x, minorUpperY},
                           {aStart.x - 10, minorUpperY + 20},
                           {aStart.x - 20, minorUpperY + 40},
                           {aStart.x - 5, minorUpperY + 70},
                           {aStart.x + 10, minorLowerY - 30},
                           {aStart.x + 5, minorLowerY - 10},
                           {aStart.x, minorLowerY},
                           {aEnd.x, minorUpperY},
                           {aEnd.x + 15, minorUpperY + 20},
                           {aEnd.x + 10, minorUpperY + 40},
                           {aEnd.x - 5, minorUpperY + 70},
                           {aEnd.x - 10, minorLowerY - 30},
                           {aEnd.x - 5, minorLowerY - 15},
                           {aEnd.x, minorLowerY},
                           bEnd,
                           {bEnd.x + 10, bEnd.y + 20},
                           {bEnd.x + 25, bEnd.y + 40},
                           {bEnd.x + 20, bEnd.y + 70},
                           {aStart.x + 10, aStart.y - 40},
                           {aStart.x + 5, aStart.y - 20},
                           aStart,
                           bStart,
                           {bStart.x - 10, bStart.y + 20},
                           {bStart.x - 25, bStart.y + 40},
                           {bStart.x - 20, bStart.y + 70},
                           {aEnd.x - 10, aEnd.y - 35},
                           {aEnd.x - 5, aEnd.y - 15},
                           aEnd};
    ClearScreen();
    const double ox = P[O].x, nx = P[NCentre].x;
    const Pt nTop = {nx, minorUpperY}, nBottom = {nx, minorLowerY}, mTop = {ox, PlanAxisY - minorM},
             mBottom = {ox, PlanAxisY + minorM};
    // The visible lines.
    front.Path(EdgePen, {A, BaseRight, NRight});
    front.Path(EdgePen, {B, S, NLeft});
    front.Line(EdgePen, A, B);
    front.Line(EdgePen, NRight, NLeft);
    front.Line(EdgePen, Pt{aStart.x, minorUpperY}, Pt{ox, minorUpperY});
    front.Line(EdgePen, Pt{aEnd.x, minorUpperY}, Pt{nx, minorUpperY});
    front.Line(EdgePen, Pt{aStart.x, minorLowerY}, Pt{ox, minorLowerY});
    front.Line(EdgePen, Pt{aEnd.x, minorLowerY}, Pt{nx, minorLowerY});
    front.Line(EdgePen, GenAStart, A);
    front.Line(EdgePen, NRight, GenAEnd);
    front.Line(EdgePen, GenBStart, B);
    front.Line(EdgePen, NLeft, GenBEnd);
    front.Ellipse(Pt{P[S].x, axisY}, Radius, Radius);
    HalfEllipseArc(nx, axisY, std::fabs(MajorN()), minorN, nTop, nBottom);
    HalfEllipseArc(ox, axisY, BaseOffset(), minorM, mBottom, mTop);
    // The axes and centre lines.
    front.Line(AxisPen, front.Stored(S), Pt{P[S].x, axisY + Radius + 10});
    front.Line(AxisPen, Pt{aStart.x - 10, axisY}, Pt{aEnd.x + 10, axisY});
    front.Line(AxisPen, Pt{aStart.x, P[CylinderAxisLeft].z}, Pt{aEnd.x, P[CylinderAxisRight].z});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{P[S].x, PlanAxisY}});
    // The hidden lines.
    Select(DashedPen(Blue));
    HalfEllipseArc(nx, axisY, std::fabs(MajorN()), minorN, nBottom, nTop);
    HalfEllipseArc(ox, axisY, BaseOffset(), minorM, mTop, mBottom);
    front.Line(NRight, A);
    front.Line(NLeft, B);
    front.Line(A, NLeft);
    front.Line(B, NRight);
    front.Line(Pt{ox, minorUpperY}, Pt{nx, minorUpperY});
    front.Line(Pt{ox, minorLowerY}, Pt{nx, minorLowerY});
    Select(MarkPen);
    for (int first : {0, 7, 14, 21}) front.Bezier(&curves[first], 7);
    front.Labels(20, Times, Italic,
                 {{front.Stored(S), -7, -22, "S''"},
                  {{P[S].x, PlanAxisY}, 7, -22, "S'"},
                  {{P[NRight].x - 35, PlanAxisY - minorM + 24}, 0, 0, "n'"},
                  {front.Stored(NLeft), 7, 23, "n''"},
                  {{ox - 60, PlanAxisY - minorM + 24}, 0, 0, "m'"},
                  {front.Stored(B), -25, 25, "m''"}});
    front.Labels(20, Times, Regular,
                 {{{aStart.x + 15, minorUpperY - 23}, 0, 0, "Ф'"}, {{P[GenBEnd].x, P[GenBEnd].z}, 25, -25, "Ф''"}});
    ConeNames();
    Text14_85Page1();
    Text14_85Page2();
    Text14_85Page3();
}

// The sphere of radius R on the cone's axis about which both are described.
void InscribedSphere() {
    const double minorM = MinorM();
    const Pt sphereCentre = {P[S].x, P[SphereCentre].z};
    Select(ThinPen(Red));
    front.Ellipse(sphereCentre, minorM, minorM);
    for (double k : {FrontSlopeM(), -FrontSlopeM()}) {
        const Crossings crossStroke = PointsAlong(sphereCentre, k, 15);
        front.Line(crossStroke.a, crossStroke.b);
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
