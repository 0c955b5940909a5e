// 14.92: the sphere with its centre O on the line a that touches the front
// face of a rectangular parallelepiped and the plane Σ it stands on.  O lies
// on the bisector plane Λ of the angle between Σ and the face's plane Γ,
// given by their common edge l and the line b through point 1 of l that
// shares its plan with a and makes with l'' the angle α that a' makes with l'.
//
// A point of the table P keeps its x, the y of its plan as y and that of its
// frontal view as z, in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

namespace {

using namespace sphere_on_line;

// ------------------------------------------------------------- givens
// The box: its sides, bottom and top in front, back and front in plan.
// The traces Σ'' and Γ' run TraceInset inside its bottom and its face.
constexpr double Left = 125, Right = 299, Bottom = 235, Top = 17.5, Back = 269.8, Face = 414.8;
constexpr double TraceInset = 1;
// The traces run TraceLeftReach left of a's start and TraceRightReach right
// of its end; their names stand from the left end on, NameAbove above Σ''
// and NameBelow below Γ'.
constexpr double TraceLeftReach = 50, TraceRightReach = 30;
constexpr double NameAbove = 22, NameBelow = 3;
// The line a: its start off the box's left bottom front corner 1, its end
// past the right side and above the bottom, in units of Unit design units.
constexpr double Unit = 2.9;
constexpr double AStartLeft = 15 * Unit, AStartBehind = 7 * Unit, AStartHeight = 65 * Unit;
constexpr double AEndRight = 20 * Unit, AEndHeight = 5 * Unit;
// The arcs that mark α about 1' and 1''.
constexpr double AlphaArc = 55;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The traces' left and right ends.
double TraceLeft() { return P[AStart].x - TraceLeftReach; }
double TraceRight() { return P[AEnd].x + TraceRightReach; }

// The sphere's radius R: the height of O above Σ.
double SphereRadius() { return Bottom - P[O].z; }

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить сферу с центром", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " O"), WithinBlanks(RunFont::Symbol, " О", -2),
                          WithinBlanks(RunFont::Italic, " a,")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "если она касается передней грани  парал-"}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "лелепипеда и плоскости"},
                          WithinBlanks(RunFont::Symbol, " S (S", -2, GivenBlue),
                          {RunFont::Italic, 1, "''", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(440, 75)});
MORLIN_PAGE("14.92", Page1);

// Σ, Γ, Λ and ∩ in the Symbol face.
// clang-format off
const SetLine Page2Runs[] = {
    {480, 80, BlackText, {{RunFont::Body, 0, "Центр"}, WithinBlanks(RunFont::Italic, " O"),
                          WithinBlanks(RunFont::Body, " искомой  сферы  принадле-")}},
    {450, 100, BlackText, {{RunFont::Body, 0, "жит биссекторной плоскости угла  между"}}},
    {450, 120, BlackText, {{RunFont::Body, 0, "плоскостью"}, WithinBlanks(RunFont::Symbol, " S", -2),
                           WithinBlanks(RunFont::Body, " и передней гранью парал-")}},
    {450, 140, BlackText, {{RunFont::Body, 0, "лелепипеда"}, WithinBlanks(RunFont::Symbol, " G", -2),
                           {RunFont::Body, 1, ",  то  есть"}, WithinBlanks(RunFont::Italic, " O = a"),
                           WithinBlanks(RunFont::Symbol, " З L.", -2)}},
    {480, 160, BlackText, {{RunFont::Body, 0, "Плоскость"}, WithinBlanks(RunFont::Symbol, " L", -2),
                           WithinBlanks(RunFont::Body, " зададим  линией  пере-")}},
    {450, 180, BlackText, {{RunFont::Body, 0, "сечения плоскостей"}, WithinBlanks(RunFont::Italic, " l ="),
                           WithinBlanks(RunFont::Symbol, " S З L", -2), WithinBlanks(RunFont::Body, " и прямой")}},
    {450, 200, BlackText, {{RunFont::Italic, 0, "b"}, {RunFont::Body, 1, ",  пересекающей"},
                           WithinBlanks(RunFont::Italic, " l"), {RunFont::Body, 1, ",  конкурирующей  с"}}},
    {450, 220, BlackText, {{RunFont::Italic, 0, "a"},
                           WithinBlanks(RunFont::Body, " и равнонаклонённой к плоскостям про-")}},
    {450, 240, BlackText, {{RunFont::Body, 0, "екций."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.92", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[One] = {Left, Face, Bottom};
    P[AStart].x = Left - AStartLeft;
    P[AStart].z = Bottom - AStartHeight;
    P[AStart].y = Face - AStartBehind;
    const double planSlopeA = plan.Slope(AStart, One);
    P[AEnd].x = Right + AEndRight;
    P[AEnd].z = Bottom - AEndHeight;
    plan.PointAtX(AEnd, AStart, planSlopeA, P[AEnd].x);

    // α between a' and l' about 1'; b'' at α to l'' (through the point
    // above a''s end as far as a' runs off l') meets a'' in O''; O' on a'.
    plan.Set(PlanAlpha, PointAlong(plan.Stored(One), planSlopeA, AlphaArc, LargerX));
    P[BAbove3].x = P[AEnd].x;
    P[BAbove3].z = Bottom - (P[AEnd].y - Face);
    const double frontSlopeB = front.Slope(BAbove3, One);
    front.Meet(O, One, frontSlopeB, AStart, front.Slope(AStart, AEnd));
    front.Set(FrontAlpha, PointAlong(front.Stored(One), frontSlopeB, AlphaArc, LargerX));
    plan.PointAtX(O, AStart, planSlopeA, P[O].x);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{AStart, -20, -12, "a''"}};
constexpr TableLabel GivenPlanNames[] = {{AStart, -20, -12, "a'"}};
constexpr TableLabel PointOneAndBFrontNumbers[] = {{One, -5, 4, "1''"}};
constexpr TableLabel PointOneAndBPlanNumbers[] = {{One, -6, 4, "1'"}};
constexpr TableLabel PointOneAndBPlanNames[] = {{AStart, -53, -11, "b' ="}};
constexpr TableLabel CentreFrontNames[] = {{FrontAlpha, 15, -30, "b''"}, {O, -5, -24, "O''"}};
constexpr TableLabel CentrePlanNames[] = {{O, -9, 5, "O'"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.92  Построить  сферу");
    Select(EdgePen);
    plan.Rectangle(Pt{Left, Bottom}, Pt{Right, Top});
    plan.Rectangle(Pt{Left, Back}, Pt{Right, Face});
    front.Line(AStart, AEnd);
    plan.Line(AStart, AEnd);
    plan.Line(Pt{TraceLeft(), Bottom - TraceInset}, Pt{Left, Bottom - TraceInset});
    plan.Line(Pt{Right, Bottom - TraceInset}, Pt{TraceRight(), Bottom - TraceInset});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    plan.Labels(20, Symbol, Regular, {{{TraceLeft(), Bottom - NameAbove}, 0, 0, "S"}});
    plan.Labels(20, Times, Italic, {{{TraceLeft() + 10, Bottom - NameAbove}, 0, 0, "''"}});
    Text14_92Page1();
}

// Γ' = l' in plan, Σ'' = l'' in front.
void ProjectingPlanes() {
    plan.Line(EdgePen, Pt{TraceLeft(), Face - TraceInset}, Pt{Left, Face - TraceInset});
    plan.Line(EdgePen, Pt{Right, Face - TraceInset}, Pt{TraceRight(), Face - TraceInset});
    plan.Labels(20, Symbol, Regular, {{{TraceLeft(), Face + NameBelow}, 0, 0, "G"}});
    plan.Labels(20, Times, Italic,
                {{{TraceLeft() + 10, Face + NameBelow}, 0, 0, "'"},
                 {{TraceLeft() + 20, Bottom - NameAbove}, 0, 0, "= l''"},
                 {{TraceLeft() + 21, Face + NameBelow}, 0, 0, "= l'"}});
    Text14_92Page2();
}

// Point 1 of l, and b' = a'.
void PointOneAndB() {
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    front.Labels(16, Times, Regular, PointOneAndBFrontNumbers);
    plan.Labels(16, Times, Regular, PointOneAndBPlanNumbers);
    plan.Labels(20, Times, Italic, PointOneAndBPlanNames);
}

// The angle α between a' and l'.
void AngleAlpha() {
    Select(SignPen);
    plan.Arc(plan.Stored(One), AlphaArc, AlphaArc, plan.Stored(PlanAlpha), Pt{Left + AlphaArc, Face});
    plan.Labels(20, Symbol, Regular, {{{Left + AlphaArc + 4, Face + 3}, 0, 0, "a"}});
}

// b'' at the angle α to l'': O'' where it meets a''.
void CentreFront() {
    Select(SignPen);
    front.Arc(front.Stored(One), AlphaArc, AlphaArc, Pt{Left + AlphaArc, Bottom}, front.Stored(FrontAlpha));
    front.Line(LinePen, One, O);
    front.Dots(MarkPen, NoBrush, {One, O});
    front.Labels(20, Symbol, Regular, {{{Left + 59, P[FrontAlpha].z - 3}, 0, 0, "a"}});
    front.Labels(20, Times, Italic, CentreFrontNames);
}

// O' on a' below O''.
void CentrePlan() {
    TwoViewLink(LinkPen, front, plan, O);
    front.Dots(MarkPen, NoBrush, {O});
    plan.Dots(MarkPen, NoBrush, {O});
    plan.Labels(20, Times, Italic, CentrePlanNames);
}

// The sphere of radius R, the height of O above Σ.
void Sphere() {
    const double r = SphereRadius();
    Select(EdgePen);
    front.Circle(O, r);
    plan.Circle(O, r);
}

const StepRoutine Steps[] = {Given, ProjectingPlanes, PointOneAndB, AngleAlpha, CentreFront, CentrePlan, Sphere};

}  // namespace

sphere_on_line::Findings sphere_on_line::Found() { return {SphereRadius()}; }

void Text14_92Page1() { PrintPage(Page1); }
void Text14_92Page2() { PrintPage(Page2); }

void Illustration14_92() { RunStep(Steps); }

ProblemPoints sphere_on_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
