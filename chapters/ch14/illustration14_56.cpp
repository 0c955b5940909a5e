// 14.56: the horizontal projection of the line a of the plane Gamma(a, h1),
// perpendicular to the plane Sigma(h, f).  A perpendicular n to Sigma through
// A lies in Gamma (n'' perpendicular to f'', n' to h'); here n' falls on h1',
// so Gamma projects horizontally and a' lies on h1'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace plane_perpendicular_through_horizontal {
PointTable<PointCount> P;
}  // namespace plane_perpendicular_through_horizontal
using namespace plane_perpendicular_through_horizontal;

namespace {

// ------------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 230, LeftX = 40;
constexpr double Unit = 2.8;  // design units per unit of the construction
// The givens: the common point of h and f of the plane, f's and h's ends
// drawn, and A on the ground (x, depth below GroundY, height above it);
// h1 through A drawn to H1LeftOfF along x left of f's end, a from A to
// its end, AEndRight along x and AEndRise up; n'' drawn past its foot by
// NReach of the way from A''.
constexpr Pt3 HFCrossing0 = {LeftX, GroundY + 35 * Unit, GroundY - 20 * Unit};
constexpr Pt3 FEnd0 = {HFCrossing0.x + 60 * Unit, HFCrossing0.y, HFCrossing0.z - 50 * Unit};
constexpr Pt3 HEnd0 = {HFCrossing0.x + 75 * Unit, HFCrossing0.y + 45 * Unit, HFCrossing0.z};
constexpr Pt3 A0 = {HEnd0.x + 5 * Unit, HFCrossing0.y + 20 * Unit, GroundY};
constexpr double H1LeftOfF = 15 * Unit, AEndRight = 40 * Unit, AEndRise = 55 * Unit, NReach = 1.1;

constexpr TextColour NoteBlue = DarkNavyText;  // the note


const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// h' (h1' is perpendicular to it) and f''.
double PlanSlopeH() { return plan.Slope(HFCrossing, HEnd); }
double FrontSlopeF() { return front.Slope(HFCrossing, FEnd); }

// clang-format off
const SetLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                          {RunFont::Italic, 1, "h,  f"}, {RunFont::Symbol, 1, ") ^ G (", -2},
                          {RunFont::Italic, 1, "a,  h"}, {RunFont::Index, 1, "1", 10},
                          {RunFont::Symbol, 1, ")", -2}, {RunFont::Body, 1, ".  Найти", 0, BlackText}}},
    {450, 32, BlackText, {{RunFont::Body, 0, "горизонтальную  проекцию  прямой  "},
                          WithinBlanks(RunFont::Italic, "a.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {470, 65, BlackText, {{RunFont::Body, 0, "Так  как  плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Symbol, "G", -2),
                          WithinBlanks(RunFont::Body, "  взаим-")}},
    {460, 85, BlackText, {{RunFont::Body, 0, "но  перпендикулярны,  через  точку  "},
                          WithinBlanks(RunFont::Symbol, "G", -2)}},
    {460, 105, BlackText, {{RunFont::Body, 0, "можно  провести  прямую,  перпенди-"}}},
    {460, 125, BlackText, {{RunFont::Body, 0, "кулярную  плоскости  "}, WithinBlanks(RunFont::Symbol, "S.", -2)}},
    {490, 150, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "A"),
                           WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " n, n"),
                           WithinBlanks(RunFont::Symbol, " ^ S", -2), WithinBlanks(RunFont::Body, " ("),
                           {RunFont::Italic, 1, "n''"}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " f'', n'"), WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " h'"), {RunFont::Body, 1, ")"}}},
    {490, 175, BlackText, {{RunFont::Body, 0, "2)  так  как  "}, WithinBlanks(RunFont::Italic, "n' = h'"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ",  плоскость  "},
                           WithinBlanks(RunFont::Symbol, "G", -2)}},
    {515, 195, BlackText, {{RunFont::Body, 0, "горизонтально  проецирующая,"}}},
    {515, 215, BlackText, {{RunFont::Body, 0, "поэтому  "}, WithinBlanks(RunFont::Italic, "a' = n'")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 240, NoteBlue, {{RunFont::Body, 0, "Если  горизонтали  двух  взаимно"}}},
    {455, 260, NoteBlue, {{RunFont::Body, 0, "перпендикулярных  плоскостей  перпен-"}}},
    {455, 280, NoteBlue, {{RunFont::Body, 0, "дикулярны,  а  одна  из  плоскостей  –"}}},
    {455, 300, NoteBlue, {{RunFont::Body, 0, "общего  положения,  то  другая  –  гори-"}}},
    {455, 320, NoteBlue, {{RunFont::Body, 0, "зонтально  проецирующая."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 57)});
MORLIN_PAGE("14.56", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.56", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.56", Page3Text);

// -------------------------------------------------------------- construction
// Σ(h, f) and A on h1 parallel to h'; a'' given. n through A: n'' meets f''
// at a right angle and runs a tenth on past it, n' meets h' at a right angle
// and falls on h1', so a' lies on h1' too.
void Construct() {
    P[HFCrossing] = HFCrossing0;
    P[FEnd] = FEnd0;
    P[HEnd] = HEnd0;
    const double planSlopeH = PlanSlopeH(), frontSlopeF = FrontSlopeF();
    P[A] = A0;
    P[H1End].x = P[FEnd].x - H1LeftOfF;
    plan.PointAtX(H1End, A, -1 / planSlopeH, P[H1End].x);
    P[H1End].z = P[A].z;
    P[LineAEnd].x = P[A].x + AEndRight;
    P[LineAEnd].z = P[A].z - AEndRise;
    plan.PointAtX(LineAEnd, A, -1 / planSlopeH, P[LineAEnd].x);
    front.Set(NFrontFoot, PerpendicularFoot(front.Stored(A), front.Stored(HFCrossing), frontSlopeF));
    front.PointAt(NFrontEnd, A, NFrontFoot, NReach);
    plan.Set(NPlanFoot, PerpendicularFoot(plan.Stored(A), plan.Stored(HFCrossing), planSlopeH));
}

// -------------------------------------------------------------------- steps
// The given lines' and points' names in both views, and h1's index.
const LabelInView GivenNames[] = {
    {&front, {FEnd, -20, -17, "f''"}}, {&plan, {FEnd, -20, 3, "f'"}},  {&front, {HEnd, -20, -22, "h''"}},
    {&plan, {HEnd, -10, 3, "h'"}},     {&front, {H1End, 5, 3, "h''"}}, {&plan, {H1End, 18, -20, "h'"}},
    {&front, {A, 8, -8, "A''"}},       {&plan, {A, 10, -12, "A'"}},    {&front, {LineAEnd, -3, 8, "a''"}},
};
const LabelInView GivenIndices[] = {{&front, {H1End, 15, 13, "1"}}, {&plan, {H1End, 28, -10, "1"}}};

void Given() {
    Construct();
    SetCaption("    14.56  Доопределить  плоскость");
    SelectTextColour(BlackText);
    for (const View* view : {&front, &plan}) {
        view->Line(ThickPen(DarkBlue), HFCrossing, FEnd);
        view->Line(ThickPen(DarkBlue), HFCrossing, HEnd);
        view->Line(ThickPen(DarkBlue), A, H1End);
    }
    front.Line(ThickPen(DarkBlue), A, LineAEnd);
    TwoViewLink(EmeraldPen, front, plan, HFCrossing);
    TwoViewLink(EmeraldPen, front, plan, A);
    front.Dots(DotPen, NoBrush, {HFCrossing, A});
    plan.Dots(DotPen, NoBrush, {HFCrossing, A});
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(15, Times, Regular, GivenIndices);
    Text14_56Page1();
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel FrontalPerpendicularNames[] = {{NFrontFoot, 42, 28, "n''"}};
constexpr TableLabel HorizontalPerpendicularNames[] = {{H1End, 43, -20, "=  n'"}};
constexpr TableLabel PlaneNamedNames[] = {{H1End, 93, -20, "=>"}};
constexpr TableLabel PlaneNamedSigns[] = {{H1End, 128, -22, "G ^ P"}};
constexpr TableLabel PlaneNamedIndices[] = {{H1End, 178, -12, "1"}};
constexpr TableLabel LineANames[] = {{LineAEnd, -10, 20, "a'"}};

void FrontalPerpendicular() {
    const double frontSlopeF = FrontSlopeF();
    front.Line(ThickPen(DarkBlue), A, NFrontEnd);
    front.RightAngleSign(
        SignOnRoots{front.Stored(NFrontFoot), frontSlopeF, -1 / frontSlopeF, 13, {LargerX, LargerX, LargerX}}, 2);
    front.Dots(DotPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, FrontalPerpendicularNames);
    Text14_56Page2();
}

void HorizontalPerpendicular() {
    const double planSlopeH = PlanSlopeH();
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(NPlanFoot), planSlopeH, -1 / planSlopeH, 13, {SmallerX, SmallerX, SmallerX}}, 2);
    plan.Labels(20, Times, Italic, HorizontalPerpendicularNames);
}

void PlaneNamed() {
    plan.Labels(20, Times, Italic, PlaneNamedNames);
    plan.Labels(22, Symbol, Regular, PlaneNamedSigns);
    plan.Labels(15, Times, Regular, PlaneNamedIndices);
    Text14_56Page3();
}

void LineA() {
    plan.Line(ThickPen(DarkBlue), A, LineAEnd);
    plan.Dots(DotPen, ColorBrush(White), {A});
    // The names of the drawing are black, whatever colour the note left.
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, LineANames);
}

const StepRoutine Steps[] = {Given, FrontalPerpendicular, HorizontalPerpendicular, PlaneNamed, LineA};

}  // namespace

void Text14_56Page1() { PrintPage(Page1Text); }
void Text14_56Page2() { PrintPage(Page2Text); }
void Text14_56Page3() { PrintPage(Page3Text); }

void Illustration14_56() { RunStep(Steps); }
