// Problem 14.4: a sphere that touches a cylinder of revolution (vertical
// axis) and the level plane Γ, its centre on the line a above Γ.  The points
// equidistant from Γ and the cylinder lie on the coaxial cone whose apex K
// lies one radius below Γ and whose generators make 45° with the axis; the
// plane through K and a cuts the cone in two generators, found by the
// plane's trace on Γ (points 1 and 3) and the cone's circle on Γ (points 4
// and 5); they meet a in the centres O1 and O2.  The points are the
// problem's own, in design units: a point's plan is (X, Y), its frontal view
// (X, Z).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sphere_touching_cylinder {
PointTable<PointCount> P;
}  // namespace sphere_touching_cylinder
using namespace sphere_touching_cylinder;

namespace {

// ------------------------------------------------------------------ givens
// The cylinder: its axis's x and radius, its bottom and top in the frontal
// view, the y of its centre in the plan; Γ'' in the frontal view.
constexpr double AxisX = 214;
constexpr double CylinderRadius = 58;
constexpr double CylinderBottom = 270;
constexpr double CylinderTop = 36;
constexpr double PlanAxisY = 353;
constexpr double GammaY = 192;
constexpr double CylinderLeft = AxisX - CylinderRadius;
constexpr double CylinderRight = AxisX + CylinderRadius;
// The line a through its two ends (x, y, z), and its point 2's x, halfway
// between the cylinder's left side and its axis.
constexpr Pt3 AStart = {26, 417, 88};
constexpr Pt3 AEnd = {363, 450, 205};
constexpr double TwoX = (CylinderLeft + AxisX) / 2;

// How the drawing shows them: Γ'' from x 0 to GammaEnd, its letter near the
// end; the cone's two outline generators at 45° from K (slope 1), their
// lengths; the axis lines past the cylinder; the leaders that name 3'' and
// 3' (from the point, then level); the mark of 4' stands a unit down and
// right of the point, off the crossing of the trace and the circle; the names
// of the centres with their indices (smaller while the construction is
// drawn, larger on the result); the drawing's right edge, where the pages
// begin.
constexpr double GammaEnd = 380;
constexpr double GammaLetterX = 365;
constexpr double LeftGeneratorLength = 280;
constexpr double RightGeneratorLength = 245;
constexpr double AxisOverhang = 15;
constexpr double CentreLineOverhang = 10;
constexpr Pt ThreeFrontLeader[] = {{-55, 50}, {-78, 50}};
constexpr Pt ThreePlanLeader[] = {{-40, 25}, {-57, 25}};
// The name 3'' stands this far from its leader's end (up and right of it).
constexpr Pt ThreeNameBeyondLeader = {6, -18};
constexpr Pt FourMarkOffset = {1, 1};
constexpr double CentreIndexHeight = 14;
constexpr double ResultIndexHeight = 15;
constexpr double DrawingRight = 405;

// The given cylinder, the line a and the spheres found; the cone's
// generators; Γ'' and the plane's trace on Γ while the construction is
// drawn; the links between the views.  The marks of points are rings filled
// white: purple for K and 2, red for the points 1 and 3 on Γ, dark blue for
// 4, 5 and the centres.
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen GeneratorPen = ThickPen(Magenta);
constexpr Pen TracePen = ThickPen(Red);
constexpr Pen ViewLinkPen = ThinPen(Green);
constexpr Pen ApexMarkPen = ThinPen(Purple);
constexpr Pen TraceMarkPen = ThinPen(Red);
constexpr Pen CentreMarkPen = ThinPen(DarkBlue);
constexpr Brush MarkFill = ColorBrush(White);

// The two views of the problem's points: the plan (X, Y) and the frontal
// view (X, Z).
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The radius of the sphere about a centre: its height above Γ.
double SphereRadius(int centre) { return GammaY - P[centre].z; }

// Entry `into` on the line from entry `from` through entry `through`, in both
// views: at the x given, or where the line meets Γ (its x found in the
// frontal view).
void OnLineAtX(int into, int from, int through, double x) {
    front.PointAtX(into, from, front.Slope(from, through), x);
    plan.PointAtX(into, from, plan.Slope(from, through), x);
}
void OnLineAtGamma(int into, int from, int through) {
    front.Set(into, PointAtY(front.Stored(from), front.Slope(from, through), GammaY));
    plan.PointAtX(into, from, plan.Slope(from, through), P[into].x);
}

// -------------------------------------------------------------- construction
// K one radius below Γ on the axis; 1 = a ∩ Γ; 3 = K2 ∩ Γ; the trace 1-3 of
// the plane (K, a) on Γ meets the cone's circle on Γ (the cylinder's) in 4
// and 5; the generators K4 and K5 meet a in the centres O1 and O2.
void Construct() {
    P[LineAStart] = AStart;
    P[LineAEnd] = AEnd;
    P[K] = {AxisX, PlanAxisY, GammaY + CylinderRadius};
    OnLineAtGamma(One, LineAStart, LineAEnd);
    OnLineAtX(Two, LineAStart, LineAEnd, TwoX);
    OnLineAtGamma(Three, K, Two);
    const double trace = plan.Slope(One, Three);
    plan.PointAtX(TraceAtLeft, One, trace, 0);
    const Crossings fourAndFive = LineMeetsCircle(plan.Stored(K), CylinderRadius, plan.Stored(TraceAtLeft), trace);
    plan.Set(Four, fourAndFive.a);
    plan.Set(Five, fourAndFive.b);
    const double planSlopeA = plan.Slope(LineAStart, LineAEnd);
    plan.Set(O1, Meet(plan.Stored(K), plan.Slope(K, Four), plan.Stored(LineAStart), planSlopeA));
    plan.Set(O2, Meet(plan.Stored(K), plan.Slope(K, Five), plan.Stored(LineAStart), planSlopeA));
    front.PointAtX(O1, LineAStart, front.Slope(LineAStart, LineAEnd), P[O1].x);
    front.PointAtX(O2, LineAStart, front.Slope(LineAStart, LineAEnd), P[O2].x);
}

// ------------------------------------------------------------------ pages
// The plane's letter Γ in the Symbol face, the line's letter in italics;
// the letters of K and the centres, and the points' numbers (Times).
constexpr double SignHeight = 23;
constexpr double LetterHeight = 22;
constexpr double PointLetterHeight = 18;
constexpr double NumberHeight = 16;

const TextLine Page1Heading[] = {{415, 25, "[3], № 8"}, {410, 50, "Задача:"}};
const TextLine Page1Lines[] = {
    {475, 50, "Построить сферу, которая касается ци-"},
    {415, 73, "линдра вращения и горизонтальной плос-"},
};
constexpr SetFont Sign = {FixedHeight(SignHeight), Symbol, Regular};
constexpr SetFont Letter = {FixedHeight(LetterHeight), Times, Italic};
// The plane's letters and the line's letter in blue, each a blank after the
// words before it, the words after Γ close after it.
// clang-format off
const SetLine Page1Named[] = {
    {415, 96, BlackText, {{RunFont::Body, 0, "кости уровня"},
                          {Sign, 5, "G", -2, GivenBlue},
                          {RunFont::Body, 1, ". Её центр лежит на прямой"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue}}},
    {415, 119, BlackText, {{RunFont::Body, 0, "и находится выше плоскости"},
                           {Sign, 5, "G.", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .box = SourceBox(410, 25, 478, 45),
                               .setLines = Page1Named};
MORLIN_PAGE("14.4", Page1);

const TextLine Page2Lines[] = {
    {415, 174, "цилиндра, лежат на поверхности конуса,"}, {415, 197, "соосного с цилиндром, образующие кото-"},
    {415, 220, "рого наклонены к образующим и к плос-"},  {435, 269, "Из этих точек нас интересуют лишь те,"},
    {435, 338, "Для этого используем плоскость общего"},  {415, 361, "положения, проходящую через вершину"},
};
// Γ and the line's letter a blank after the words before them, the words
// after them a blank on (a comma close after its letter); the degree ring
// after the 45, the stop's cell a unit after the ring's right edge (its
// centre 4.5 units after the number's ink, its radius 3), as a stop stands
// close after its letter.
// clang-format off
const SetLine Page2Named[] = {
    {435, 151, BlackText, {{RunFont::Body, 0, "Точки,  равноотстоящие  от  плоскости"},
                           {Sign, 5, "G", -2},
                           {RunFont::Body, 5, "и"}}},
    {415, 246, BlackText, {{RunFont::Body, 0, "кости"},
                           {Sign, 5, "G", -2},
                           {RunFont::Body, 5, "под углом 45"},
                           RingAfterNumber(RingFill::White, 4.5, 5),
                           CellAfter(RunFont::Body, 8.5, ".")}},
    {415, 292, BlackText, {{RunFont::Body, 0, "которые лежат на прямой"},
                           {Letter, 5, "a"},
                           {RunFont::Body, 1, ", т. е. точки пе-", 1}}},
    {415, 315, BlackText, {{RunFont::Body, 0, "ресечения прямой"},
                           {Letter, 5, "a"},
                           {RunFont::Body, 5, "с конусом."}}},
    {415, 384, BlackText, {{RunFont::Body, 0, "конуса и прямую"},
                           {Letter, 5, "a."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .rule = StatementRule(412, 144),
                               .setLines = Page2Named};
MORLIN_PAGE("14.4", Page2);

const TableLabel NamesOfGivensFrontNames[] = {{LineAEnd, -10, 0, "a''"}};
const TableLabel NamesOfGivensPlanNames[] = {{LineAEnd, -5, 3, "a'"}};
// -------------------------------------------------------------------- steps
// The names of the given: a'' and a', and Γ at its trace's right end.
void NamesOfGivens() {
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic, NamesOfGivensFrontNames);
    plan.Labels(LetterHeight, Times, Italic, NamesOfGivensPlanNames);
    front.Labels(SignHeight, Symbol, Regular, {FreeLabel{{GammaLetterX, GammaY}, 0, -25, "G"}});
}
void CylinderInBothViews() {
    front.Rectangle(OutlinePen, ColorBrush(White), Pt{CylinderLeft, CylinderBottom}, Pt{CylinderRight, CylinderTop});
    plan.Circle(OutlinePen, plan.Stored(K), CylinderRadius);  // about the axis, K' its plan
    front.Line(OutlinePen, LineAStart, LineAEnd);
    plan.Line(OutlinePen, LineAStart, LineAEnd);
}
// The cylinder's axis, one line from above its top in the frontal view down
// through the plan's centre to below its circle, and the plan's level
// centre line.
void AxisLines() {
    LineBetweenViews(AxisPen, front, Pt{AxisX, CylinderTop - AxisOverhang}, plan,
                     Pt{AxisX, PlanAxisY + CylinderRadius + AxisOverhang});
    plan.Line(AxisPen, Pt{CylinderLeft - CentreLineOverhang, PlanAxisY},
              Pt{CylinderRight + CentreLineOverhang, PlanAxisY});
}
// Γ'', the plane's frontal trace, from the window's left edge; red while
// the construction is drawn, dark blue with the result.
void TraceOfGamma(Pen pen) { front.Line(pen, Pt{0, GammaY}, Pt{GammaEnd, GammaY}); }
void MarksFourFive() { plan.Dots(CentreMarkPen, MarkFill, {plan.Stored(Four) + FourMarkOffset, plan.Stored(Five)}); }
void SpheresAboutO1O2() {
    for (const int centre : {O1, O2}) plan.Circle(OutlinePen, plan.Stored(centre), SphereRadius(centre));
    for (const int centre : {O1, O2}) front.Circle(OutlinePen, front.Stored(centre), SphereRadius(centre));
}
// The names of the centres O1 and O2, their letters and their indices, in
// the plan and in the frontal view.
void PlanLettersOfCentres() { plan.Labels(PointLetterHeight, Times, Regular, {{O1, -7, 5, "O'"}, {O2, -8, 4, "O'"}}); }
const TableLabel FrontLettersOfCentresFrontLabels[] = {{O1, -5, -24, "O''"}, {O2, -8, -24, "O''"}};
const TableLabel FrontLettersOfCentresFrontLabels2[] = {{O1, 7, -16, "1"}, {O2, 4, -16, "2"}};
void FrontLettersOfCentres() { front.Labels(PointLetterHeight, Times, Regular, FrontLettersOfCentresFrontLabels); }
void PlanIndicesOfCentres(double height) { plan.Labels(height, Times, Regular, {{O1, 5, 13, "1"}, {O2, 4, 12, "2"}}); }
void FrontIndicesOfCentres(double height) { front.Labels(height, Times, Regular, FrontLettersOfCentresFrontLabels2); }
// A leader from a point on to its label: two legs, each an offset from the point.
void Leader(const View& v, int point, const Pt (&legs)[2]) {
    const Pt p = v.Stored(point);
    v.Path(ThinPen(Black), {p, p + legs[0], p + legs[1]});
}

void Given() {
    Construct();
    SetCaption("    14.4  Цилиндр,  плоскость  и  сфера");
    CylinderInBothViews();
    TraceOfGamma(TracePen);
    AxisLines();
    NamesOfGivens();
    Text14_4Page1();
}

const TableLabel ConeOfEqualDistancePlanNames[] = {{K, 4, -19, "K'"}};
const TableLabel ConeOfEqualDistanceFrontNames[] = {{K, 4, 1, "K''"}};
// The cone of the points equidistant from Γ and the cylinder: its apex K one
// radius below Γ on the axis.
void ConeOfEqualDistance() {
    const Pt k = front.Stored(K);
    front.Line(GeneratorPen, k, PointAlong(k, 1.0, LeftGeneratorLength, SmallerX));
    front.Line(GeneratorPen, k, PointAlong(k, -1.0, RightGeneratorLength, LargerX));
    plan.Dots(ApexMarkPen, MarkFill, {K});
    front.Dots(ApexMarkPen, MarkFill, {K});
    plan.Labels(PointLetterHeight, Times, Italic, ConeOfEqualDistancePlanNames);
    front.Labels(PointLetterHeight, Times, Italic, ConeOfEqualDistanceFrontNames);
    Text14_4Page2();
}

const TableLabel PointOneFrontLabels[] = {{One, 0, -18, "1''"}};
// Point 1: where a meets Γ.
void PointOneFront() {
    front.Dots(TraceMarkPen, MarkFill, {One});
    front.Labels(NumberHeight, Times, Regular, PointOneFrontLabels);
}

const TableLabel PointOnePlanLabels[] = {{One, 0, 6, "1'"}};
void PointOnePlan() {
    TwoViewLink(ViewLinkPen, front, plan, One);
    plan.Dots(TraceMarkPen, MarkFill, {One});
    front.Dots(TraceMarkPen, MarkFill, {One});
    plan.Labels(NumberHeight, Times, Regular, PointOnePlanLabels);
}

const TableLabel PointTwoFrontLabels[] = {{Two, 0, -18, "2''"}};
// Point 2 of a, joined to the apex.
void PointTwoFront() {
    front.Line(GeneratorPen, K, Two);
    front.Dots(ApexMarkPen, MarkFill, {Two, K});
    front.Labels(NumberHeight, Times, Regular, PointTwoFrontLabels);
}

const TableLabel PointTwoPlanLabels[] = {{Two, -4, 4, "2'"}};
void PointTwoPlan() {
    TwoViewLink(ViewLinkPen, front, plan, Two);
    plan.Dots(ApexMarkPen, MarkFill, {Two});
    front.Dots(ApexMarkPen, MarkFill, {Two});
    plan.Labels(NumberHeight, Times, Regular, PointTwoPlanLabels);
}

void GeneratorK2() {
    plan.Line(GeneratorPen, K, Two);
    plan.Dots(ApexMarkPen, MarkFill, {K, Two});
}

// Point 3: where K2 meets Γ, named by a leader.
void PointThreeFront() {
    Leader(front, Three, ThreeFrontLeader);
    front.Dots(TraceMarkPen, MarkFill, {Three});
    front.Labels(NumberHeight, Times, Regular,
                 {{Three, ThreeFrontLeader[1].x + ThreeNameBeyondLeader.x,
                   ThreeFrontLeader[1].y + ThreeNameBeyondLeader.y, "3''"}});
}

const TableLabel PointThreePlanLabels[] = {{Three, -50, 7, "3'"}};
void PointThreePlan() {
    TwoViewLink(ViewLinkPen, front, plan, Three);
    Leader(plan, Three, ThreePlanLeader);
    plan.Dots(TraceMarkPen, MarkFill, {Three});
    front.Dots(TraceMarkPen, MarkFill, {Three});
    plan.Labels(NumberHeight, Times, Regular, PointThreePlanLabels);
}

// The trace on Γ of the plane through K and a, from 1' to the left edge.
void TraceOfPlaneKA() {
    plan.Line(TracePen, One, TraceAtLeft);
    plan.Dots(TraceMarkPen, MarkFill, {Three, One});
}

const TableLabel PointsFourFivePlanLabels[] = {{Four, 1, -18, "4'"}, {Five, -10, 5, "5'"}};
// Points 4 and 5 on the cone's circle on Γ.
void PointsFourFive() {
    MarksFourFive();
    plan.Labels(NumberHeight, Times, Regular, PointsFourFivePlanLabels);
}

// The centres in the horizontal view, on the generators through 4 and 5.
void CentresPlan() {
    plan.Line(GeneratorPen, K, O1);
    plan.Line(GeneratorPen, K, O2);
    plan.Dots(ApexMarkPen, MarkFill, {K});
    plan.Dots(CentreMarkPen, MarkFill, {O1, O2});
    MarksFourFive();
    PlanLettersOfCentres();
    PlanIndicesOfCentres(CentreIndexHeight);
}

void CentresFront() {
    TwoViewLink(ViewLinkPen, plan, front, O1);
    TwoViewLink(ViewLinkPen, plan, front, O2);
    front.Dots(CentreMarkPen, MarkFill, {O1, O2});
    plan.Dots(CentreMarkPen, MarkFill, {O1, O2});
    FrontLettersOfCentres();
    FrontIndicesOfCentres(CentreIndexHeight);
}

// The spheres: each radius is its centre's height above Γ.
void Spheres() {
    SpheresAboutO1O2();
    MarksFourFive();
}

// The result alone, without the cone and the construction lines.
void Result() {
    ClearUpToPage(DrawingRight, 0);
    CylinderInBothViews();
    SpheresAboutO1O2();
    TraceOfGamma(OutlinePen);
    plan.Dots(CentreMarkPen, MarkFill, {O1, O2});
    front.Dots(CentreMarkPen, MarkFill, {O1, O2});
    MarksFourFive();
    AxisLines();
    NamesOfGivens();
    PlanLettersOfCentres();
    FrontLettersOfCentres();
    PlanIndicesOfCentres(ResultIndexHeight);
    FrontIndicesOfCentres(ResultIndexHeight);
}

const StepRoutine Steps[] = {Given,          ConeOfEqualDistance, PointOneFront,   PointOnePlan,   PointTwoFront,
                             PointTwoPlan,   GeneratorK2,         PointThreeFront, PointThreePlan, TraceOfPlaneKA,
                             PointsFourFive, CentresPlan,         CentresFront,    Spheres,        Result};

}  // namespace

sphere_touching_cylinder::Findings sphere_touching_cylinder::Found() { return {SphereRadius(O1), SphereRadius(O2)}; }

void Text14_4Page1() { PrintPage(Page1); }

void Text14_4Page2() { PrintPage(Page2); }

void Illustration14_4() { RunStep(Steps); }
