// Illustration 14.26: the square ABCD on the diagonal AC with the vertex B
// in the plane Σ(A, h) below A.  B and D lie on the circle of radius |AO|
// in the plane Γ through the midpoint O perpendicular to AC, and B on the
// line m = Γ ∩ Σ.  A new frontal plane parallel to AC makes Γ projecting
// (m from 2 = h ∩ Γ and 3 = h1 ∩ Γ); a new horizontal plane perpendicular
// to AC shows the circle in true shape, where m meets it in B.  Points in
// design units, scaled when drawn; the new views share X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <span>

namespace square_by_changes {
PointTable<PointCount> P;
}  // namespace square_by_changes
using namespace square_by_changes;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 93, LeftX = 100;

constexpr double Unit = 1.25;  // design units of a unit of the construction
// The given points in units: A'' on the ground at LeftX, A' below A'';
// C right of A, higher, and deeper in the plan; 1 left of C, below the
// ground, its plan below its front; h'' to right of C.
constexpr double ADepth = 100, CRight = 100, CRise = 50, CDepth = 30, OneLeftOfC = 20, OneDrop = 20, OneDepth = 20,
                 HPastC = 40;
// The direction of R's leader from O on the second new plane, in degrees
// up from the level.
constexpr double LeaderDegrees = 70;
// How far lines are drawn, in design units: X1 from left of A' and below
// C', to right of C; h̄'' from 1̄ (in units); X2 from its point past C̄''
// and either side of it; R's leader bent past the circle; the level line
// either side of O on the second new plane; the axis X from left of A'' to
// right of h''; the link from O'' stops this far above O'.  As shares of
// the way: Γ past Ō from 2̄; m's leader on 2̿3̿ from 2̿.
constexpr Pt X1StartFromA = {-50, 28};
constexpr double X1PastC = 20, HNewDrawn = 60, X2PastC = 30, X2Half = 100, RLeaderPast = 30, LevelHalf = 80;
constexpr double XBeforeA = 60, XPastH = 30, OLinkStopsAbove = 25;
constexpr double GammaPast = 2.5, MLeaderOnM = 0.7;
// The ticks on the equal halves of A''C''; the pieces of D's link drawn
// from D'' down and from D' up.
constexpr TickStroke HalfTick = {0, -6, 0, 6};
constexpr double DLinkPiece = 30;

constexpr Pen SecondLink = ThinPen(DarkGreen);
constexpr Pen H1Pen = ThickPen(Olive);
constexpr Pen MPen = ThickPen(Purple);
constexpr Pen LevelLine = DashDotPen(Black);
constexpr Pen ThinRedCirclePen = ThinPen(Red);
constexpr Pen LeaderPen = ThinPen(Black);

// The axis X runs at the height of 1 (h'' lies on it).
const View plan(DesignUnits, P, Projection::Plan);  // the plan, and the new views on the sheet
const View front(DesignUnits, P, Projection::Front);

// clang-format off
const SetLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"),
                          WithinBlanks(RunFont::Body, " с  диа-", 0, BlackText)}},
    {460, 30, BlackText, {{RunFont::Body, 0, "гональю"}, WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и вершиной"),
                          WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " в плоскости")}},
    {460, 50, GivenBlue, {{RunFont::Symbol, 0, "S (", -2}, {RunFont::Italic, 1, "A, h"},
                          {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " ниже точки", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ", если", 0, BlackText},
                          WithinBlanks(RunFont::Italic, " h' || A'C'.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, 0, "Искомые точки"}, WithinBlanks(RunFont::Italic, " B"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " D"),
                          WithinBlanks(RunFont::Body, " квадрата"), WithinBlanks(RunFont::Italic, " ABCD")}},
    {460, 105, BlackText, {{RunFont::Body, 0, "лежат на окружности  радиуса"},
                           WithinBlanks(RunFont::Italic, " R = AO"), WithinBlanks(RunFont::Body, " в")}},
    {460, 125, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " G", -2),
                           {RunFont::Body, 1, ",  перпендикулярной диаго-"}}},
    {460, 145, BlackText, {{RunFont::Body, 0, "нали"}, WithinBlanks(RunFont::Italic, " AC."),
                           WithinBlanks(RunFont::Body, " Плоскость"), WithinBlanks(RunFont::Symbol, " G", -2),
                           WithinBlanks(RunFont::Body, " проходит  через")}},
    {460, 165, BlackText, {{RunFont::Body, 0, "середину  диагонали"}, WithinBlanks(RunFont::Italic, " AC."),
                           WithinBlanks(RunFont::Body, " Так  как  вер-")}},
    {460, 185, BlackText, {{RunFont::Body, 0, "шина"}, WithinBlanks(RunFont::Italic, " B"),
                           WithinBlanks(RunFont::Body, " лежит в плоскости"),
                           WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "A, h"},
                           {RunFont::Symbol, 1, ")", -2}, {RunFont::Body, 1, ", то"}}},
    {460, 205, BlackText, {{RunFont::Body, 0, "она  определится  как  пересечение  пря-"}}},
    {460, 225, BlackText, {{RunFont::Body, 0, "мой"}, WithinBlanks(RunFont::Italic, " m ="),
                           WithinBlanks(RunFont::Symbol, " G З S", -2),
                           WithinBlanks(RunFont::Body, " с  вышеупомянутой  ок-")}},
    {460, 245, BlackText, {{RunFont::Body, 0, "ружностью  радиуса"}, WithinBlanks(RunFont::Italic, " R.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 275, BlackText, {{RunFont::Body, 0, "1)  в новой  фронтальной плоскости,  па-"}}},
    {460, 295, BlackText, {{RunFont::Body, 0, "раллельной"}, WithinBlanks(RunFont::Italic, " AC"),
                           {RunFont::Body, 1, ",  длина"}, WithinBlanks(RunFont::Italic, " |AO| = R"),
                           WithinBlanks(RunFont::Body, " видна")}},
    {460, 315, BlackText, {{RunFont::Body, 0, "без искажения,  а  плоскость"},
                           WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " является")}},
    {460, 335, BlackText, {{RunFont::Body, 0, "проецирующей.  Находим"}}},
    {460, 360, BlackText, {{RunFont::Body, 0, "2 ="}, WithinBlanks(RunFont::Italic, " h"),
                           WithinBlanks(RunFont::Symbol, " З G", -2), {RunFont::Body, 1, ",  3 ="},
                           WithinBlanks(RunFont::Italic, " h"), {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " З G", -2), WithinBlanks(RunFont::Body, " =>"),
                           WithinBlanks(RunFont::Italic, " m ="), WithinBlanks(RunFont::Symbol, " S З G", -2)}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 390, BlackText, {{RunFont::Body, 0, "2)  заменив  горизонтальную   плоскость"}}},
    {460, 410, BlackText, {{RunFont::Body, 0, "проекций, переводим"}, WithinBlanks(RunFont::Italic, " AC"),
                           WithinBlanks(RunFont::Body, " в проецирую-")}},
    {460, 430, BlackText, {{RunFont::Body, 0, "щее положение, а плоскость"},
                           WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " –  в поло-")}},
    {460, 450, BlackText, {{RunFont::Body, 0, "жение  уровня.  Воспроизведя  здесь  вы-"}}},
    {460, 470, BlackText, {{RunFont::Body, 0, "шеуказанную  окружность  радиуса"},
                           WithinBlanks(RunFont::Italic, " |AO|")}},
    {460, 490, BlackText, {{RunFont::Body, 0, "и прямую"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Body, 1, ",  находим  вершину"}, WithinBlanks(RunFont::Italic, " B"),
                           {RunFont::Body, 1, ",  от-"}}},
    {460, 510, BlackText, {{RunFont::Body, 0, "вечающую условиям задачи."}}},
    {480, 530, BlackText, {{RunFont::Body, 0, "Дальнейшее ясно из построения."}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page4);

// R, the circle's radius: half the diagonal AC on the first new plane.
double Radius() { return Distance(plan, ANew, CNew) / 2; }

// -------------------------------------------------------------- construction
// The given diagonal AC and the horizontal h of Σ through 1; O halfway on
// AC; X1 ∥ A'C' and the first new view, where the plane Γ through O
// perpendicular to AC is an edge line: it meets h (on X1, h lying in the
// horizontal plane) in 2 and h1, Σ's horizontal through A, in 3, so
// m = Γ ∩ Σ runs through 2 and 3; X2
// ⊥ Ā''C̄'' and the second new view, where Γ is in true shape: m meets the
// circle of radius |OA| about O in B, carried back; D opposite B about O.
void Construct() {
    P[A] = Pt3{LeftX, GroundY + ADepth * Unit, GroundY};
    P[C] = Pt3{P[A].x + CRight * Unit, P[A].y + CDepth * Unit, P[A].z - CRise * Unit};
    const double planSlopeAC = plan.Slope(A, C);
    const double oneZ = P[A].z + OneDrop * Unit;
    P[One] = Pt3{P[C].x - OneLeftOfC * Unit, oneZ + OneDepth * Unit, oneZ};
    P[HEnd] = Pt3{P[C].x + HPastC * Unit, 0, P[One].z};
    plan.PointAtX(HEnd, One, planSlopeAC, P[HEnd].x);  // h' ∥ A'C'
    P[XStart] = Pt3{P[A].x - XBeforeA, 0, P[One].z};
    P[XEnd] = Pt3{P[HEnd].x + XPastH, 0, P[One].z};
    front.Midpoint(O, A, C);
    plan.Midpoint(O, A, C);
    front.Midpoint(TickAO, A, O);
    front.Midpoint(TickOC, O, C);
    plan.Set(X1Start, P[A].x + X1StartFromA.x, P[C].y + X1StartFromA.y);
    plan.PointAtX(X1End, X1Start, planSlopeAC, P[C].x + X1PastC);
    plan.Meet(OneNew, One, -1 / planSlopeAC, X1Start, planSlopeAC);  // 1 on the new plane
    plan.PointAtX(HNewEnd, OneNew, planSlopeAC, P[OneNew].x + HNewDrawn * Unit);
    plan.Meet(AOnX1, A, -1 / planSlopeAC, X1Start, planSlopeAC);
    plan.Meet(COnX1, C, -1 / planSlopeAC, X1Start, planSlopeAC);
    plan.PointAlong(ANew, AOnX1, -1 / planSlopeAC, P[One].z - P[A].z, SmallerX);
    plan.PointAlong(CNew, COnX1, -1 / planSlopeAC, P[One].z - P[C].z, SmallerX);
    plan.Midpoint(ONew, ANew, CNew);
    const double newSlopeAC = plan.Slope(ANew, CNew);
    plan.Meet(TwoNew, ONew, -1 / newSlopeAC, AOnX1, planSlopeAC);  // 2 on the new plane
    plan.PointAt(GammaEnd, TwoNew, ONew, GammaPast);
    plan.Meet(ThreeNew, ANew, planSlopeAC, ONew, -1 / newSlopeAC);  // 3 on the new plane
    plan.Midpoint(HOneLeader, ANew, ThreeNew);
    plan.Meet(Two, TwoNew, -1 / planSlopeAC, One, planSlopeAC);    // 2' on h'
    P[Two].z = P[One].z;                                           // 2'' on h''
    plan.Meet(Three, ThreeNew, -1 / planSlopeAC, A, planSlopeAC);  // 3' on h1'
    P[Three].z = P[A].z;                                           // 3'' on h1'', at A's height
    plan.PointAlong(COnX2, CNew, newSlopeAC, X2PastC, LargerX);
    plan.PointAlong(X2Start, COnX2, -1 / newSlopeAC, X2Half, SmallerX);
    plan.PointAlong(X2End, COnX2, -1 / newSlopeAC, X2Half, LargerX);
    plan.PointAlong(OSecond, COnX2, newSlopeAC, Distance(plan, A, AOnX1), LargerX);  // O on the second new plane
    const double r = Radius();
    // R's leader: along the radius at LeaderDegrees up from the level (the
    // design y runs down), to the circle, then past it.
    plan.Set(RArrowTip, PointOnEllipse(plan.Stored(OSecond), r, -r, LeaderDegrees));
    plan.Set(RLeaderBend, PointOnEllipse(plan.Stored(OSecond), r + RLeaderPast, -(r + RLeaderPast), LeaderDegrees));
    plan.Meet(TwoOnX2, TwoNew, newSlopeAC, X2End, -1 / newSlopeAC);
    plan.PointAlong(TwoSecond, TwoOnX2, newSlopeAC, Distance(plan, Two, TwoNew), LargerX);  // 2 on the second new plane
    plan.PointAlong(LevelStart, OSecond, -1 / newSlopeAC, LevelHalf, SmallerX);
    plan.PointAlong(LevelEnd, OSecond, -1 / newSlopeAC, LevelHalf, LargerX);
    plan.Meet(ThreeOnX2, ThreeNew, newSlopeAC, X2End, -1 / newSlopeAC);
    plan.Meet(ThreeSecond, ThreeNew, newSlopeAC, LevelEnd, -1 / newSlopeAC);  // 3 on the second new plane
    const double secondSlopeM = plan.Slope(TwoSecond, ThreeSecond);
    plan.Meet(MEnd, TwoSecond, secondSlopeM, ThreeOnX2, -1 / newSlopeAC);
    plan.PointAt(MLeader, TwoSecond, ThreeSecond, MLeaderOnM);
    // B on the second new plane: the vertex below A.
    plan.Set(BSecond, LineMeetsCircle(plan.Stored(OSecond), r, plan.Stored(TwoSecond), secondSlopeM).b);
    plan.Meet(BOnX2, BSecond, newSlopeAC, ONew, -1 / newSlopeAC);
    plan.Meet(B, BOnX2, -1 / planSlopeAC, Three, plan.Slope(Three, Two));  // B' on m'
    front.PointAtX(B, Three, front.Slope(Three, Two), P[B].x);             // B'' on m''
    P[D] = 2 * P[O] - P[B];                                                // D opposite B about O
}

// ------------------------------------------------------------------ labels
// Each name in the views' Times, in rows of one height and style: the names
// of the plan and the front; the names on the new planes with their bars
// (from the name's place plus BarFrom to plus BarTo, at its top); the names
// of the axes, turned as the axes run.
void Names(double height, FontStyle style, std::span<const LabelInView> names, double degrees = 0) {
    SelectTextColour(BlackText);
    for (const LabelInView& n : names)
        n.view->TurnedLabel(height, Times, style, degrees, n.label.point, n.label.dx, n.label.dy, n.label.text);
}
void BarredNames(double height, FontStyle style, std::span<const LabelInView> names, double barTo, double barFrom = 0) {
    for (const LabelInView& n : names) {
        Names(height, style, {&n, 1});
        n.view->LabelBar(n.label.point, n.label.dx + barFrom, n.label.dx + barTo, n.label.dy);
    }
}

const LabelInView NamesOfACH[] = {
    {&plan, {A, -22, -12, "A'"}}, {&plan, {C, 10, -8, "C'"}},    {&front, {A, -22, -12, "A''"}},
    {&front, {C, 8, -10, "C''"}}, {&plan, {HEnd, 5, -10, "h'"}}, {&front, {HEnd, 5, -20, "h''"}},
};
const LabelInView NamesOfOne[] = {{&plan, {One, 5, -15, "1'"}}, {&front, {One, 5, -20, "1''"}}};
const LabelInView NamesOfO[] = {{&front, {O, -3, -23, "O''"}}, {&plan, {O, -8, -22, "O'"}}};
const LabelInView NameOfX[] = {{&front, {XStart, 0, 3, "X"}}};
constexpr double X1Turn = -20, X2Turn = 41;
const LabelInView NameOfX1[] = {{&plan, {X1Start, -18, -15, "X"}}};
const LabelInView IndexOfX1[] = {{&plan, {X1Start, -9, -3, "1"}}};
const LabelInView NameOfX2[] = {{&plan, {X2Start, -20, 5, "X"}}};
const LabelInView IndexOfX2[] = {{&plan, {X2Start, -2, 5, "2"}}};
const LabelInView NewPlaneNames[] = {{&plan, {ANew, -25, -12, "A''"}},
                                     {&plan, {CNew, -15, 8, "C''"}},
                                     {&plan, {HNewEnd, 5, -20, "h''"}}};
const LabelInView NewNameOfO[] = {{&plan, {ONew, -30, -2, "O''"}}};
const LabelInView NewNameOfOne[] = {{&plan, {OneNew, 9, -15, "1''"}}};
const LabelInView NewNameOfTwo[] = {{&plan, {TwoNew, 10, -15, "2''"}}};
const TableLabel NameOfGamma[] = {{GammaEnd, -18, -5, "G"}};
// h̄1'' at the end of a leader from the middle of Ā''3̄''.
constexpr Pt H1LeaderBend = {-40, 50}, H1LeaderEnd = {-67, 50};
const LabelInView NewNameOfH1[] = {{&plan, {HOneLeader, -60, 25, "h''"}}};
const LabelInView NewIndexOfH1[] = {{&plan, {HOneLeader, -50, 35, "1"}}};
const LabelInView NewNameOfThree[] = {{&plan, {ThreeNew, -3, 12, "3''"}}};
const LabelInView NamesOfTwo[] = {{&plan, {Two, 3, 5, "2'"}}, {&front, {Two, 6, -19, "2''"}}};
// 3' and 3'' at the ends of leaders.
constexpr Pt ThreeLeaderBend = {50, -40}, ThreeLeaderEnd = {68, -40};
constexpr Pt FrontThreeLeaderBend = {50, -25}, FrontThreeLeaderEnd = {68, -25};
const LabelInView PlanNameOfThree[] = {{&plan, {Three, 55, -57, "3'"}}};
const LabelInView FrontNameOfThree[] = {{&front, {Three, 55, -42, "3''"}}};
const LabelInView SecondNameOfO[] = {{&plan, {OSecond, -5, 8, "O'"}}};
// R's leader runs on level past its bend, under "R = |OA| = |O''A''|", whose
// second O and A carry bars.
constexpr double RLeaderLevel = 136;
const LabelInView NameOfR[] = {{&plan, {RLeaderBend, 3, -22, "R = |OA| = |O''A''|"}}};
constexpr double RBarsDy = -22, RBarOFrom = 88, RBarOTo = 105, RBarAFrom = 110, RBarATo = 127;
const LabelInView SecondNameOfTwo[] = {{&plan, {TwoSecond, 9, -8, "2'"}}};
const LabelInView SecondNameOfThree[] = {{&plan, {ThreeSecond, -5, 10, "3'"}}};
// m̿' at the end of a leader from m̿.
constexpr Pt MLeaderBend = {20, -30}, MLeaderEnd = {40, -30};
const LabelInView SecondNameOfM[] = {{&plan, {MLeader, 25, -51, "m'"}}};
const LabelInView SecondNameOfB[] = {{&plan, {BSecond, -25, 0, "B'"}}};
const LabelInView PlanNameOfB[] = {{&plan, {B, 8, -10, "B'"}}};
const LabelInView FrontNameOfB[] = {{&front, {B, 8, -19, "B''"}}};
const LabelInView FrontNameOfD[] = {{&front, {D, -25, -12, "D''"}}};
const LabelInView PlanNameOfD[] = {{&plan, {D, -25, -5, "D'"}}};

// ------------------------------------------------------------------ steps
Pt AxisAt(int i) { return {P[i].x, P[One].z}; }  // the foot on the axis X

void GivenLinesACH() {
    front.Line(GivenPen, A, C);
    plan.Line(GivenPen, A, C);
    front.Line(GivenPen, One, HEnd);
    plan.Line(GivenPen, One, HEnd);
}

void TicksOnFrontAB() {
    Select(TickPen);
    front.Tick(TickAO, HalfTick);
    front.Tick(TickOC, HalfTick);
}

void AxesX12() {
    front.Line(ThinPen(Black), XStart, XEnd);
    plan.Line(ThinPen(Black), X1Start, X1End);
}

void NamesOfX12() {
    Names(19, Regular, NameOfX);
    Names(19, Regular, NameOfX1, X1Turn);
    Names(15, Regular, IndexOfX1, X1Turn);
}

void NewPlaneLabels() {
    BarredNames(20, Italic, NewPlaneNames, 18);
    BarredNames(19, Italic, NewNameOfO, 18);
}

void NewPlaneLines() {
    plan.Line(GivenPen, ANew, CNew);
    plan.Line(GivenPen, OneNew, HNewEnd);
}

// A leader from entry i of view to its bend and on to its end, each a
// design offset from the entry.
void Leader(const View& view, int i, Pt bend, Pt end) { view.Path(LeaderPen, view.Stored(i), {{0, 0}, bend, end}); }

void Given() {
    Construct();
    SetCaption("    14.26  Построить  квадрат");
    GivenLinesACH();
    TwoViewLink(LinkPen, plan, front, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, One});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, One});
    Names(20, Italic, NamesOfACH);
    Names(15, Regular, NamesOfOne);
    Text14_26Page1();
}

void MidpointOOfAC() {
    TicksOnFrontAB();
    front.Line(ThickLinkPen, front.Stored(O), plan.Stored(O) - Pt{0, OLinkStopsAbove});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    Names(19, Italic, NamesOfO);
    Text14_26Page2();
}

void NewFrontalAxis() {
    AxesX12();
    front.Line(GivenPen, One, HEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    NamesOfX12();
    Text14_26Page3();
}

void NewFrontalView() {
    front.Line(ThickLinkPen, front.Stored(A), AxisAt(A));
    plan.Line(ThickLinkPen, AOnX1, ANew);
    front.Line(ThickLinkPen, front.Stored(C), AxisAt(C));
    plan.Line(ThickLinkPen, COnX1, CNew);
    plan.Line(ThickLinkPen, O, ONew);
    plan.Path(LinkPen, {AxisAt(A), plan.Stored(A), plan.Stored(AOnX1)});
    plan.Path(LinkPen, {AxisAt(C), plan.Stored(C), plan.Stored(COnX1)});
    plan.Line(LinkPen, One, OneNew);
    NewPlaneLines();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, One});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, One, OneNew, ANew, CNew});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O, ONew});
    NewPlaneLabels();
    BarredNames(15, Regular, NewNameOfOne, 10);
}

void GivenWithNewView() {
    ClearScreen();
    AxesX12();
    NewPlaneLabels();
    front.Path(LinkPen, {front.Stored(One), plan.Stored(One), plan.Stored(OneNew)});
    NewPlaneLines();
    GivenLinesACH();
    NewPlaneLines();
    TicksOnFrontAB();
    TwoViewLink(LinkPen, plan, front, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, ANew, CNew});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O, ONew});
    Names(20, Italic, NamesOfACH);
    Names(19, Italic, NamesOfO);
    NamesOfX12();
    Text14_26Page1();
    Text14_26Page2();
    Text14_26Page3();
}

void PlaneGammaAsEdge() {
    const double newSlopeAC = plan.Slope(ANew, CNew);
    plan.RightAngleSign(
        CornersIntoTable(plan, ONew, {-1 / newSlopeAC, SmallerX}, {newSlopeAC, LargerX}, SignAtONew, 13), 2);
    BarredNames(16, Regular, NewNameOfTwo, 15);
    plan.Line(GammaPen, TwoNew, GammaEnd);
    plan.Dot(ONew, Red);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TwoNew});
    SelectTextColour(BlackText);
    plan.Labels(19, Symbol, Regular, NameOfGamma);
}

void HorizontalH1ToPoint3() {
    Leader(plan, HOneLeader, H1LeaderBend, H1LeaderEnd);
    BarredNames(20, Italic, NewNameOfH1, 18);
    Names(15, Regular, NewIndexOfH1);
    BarredNames(16, Regular, NewNameOfThree, 13);
    plan.Line(H1Pen, ANew, ThreeNew);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ThreeNew});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANew});
}

void PointTwoInPlan() {
    plan.Path(ThickLinkPen, {plan.Stored(TwoNew), plan.Stored(Two), front.Stored(Two)});
    plan.Dots(ThinPen(Red), ColorBrush(White), {TwoNew, Two});
    front.Dots(ThinPen(Red), ColorBrush(White), {Two});
    Names(16, Regular, NamesOfTwo);
}

void PointThreeInPlan() {
    Leader(plan, Three, ThreeLeaderBend, ThreeLeaderEnd);
    plan.Line(ThickLinkPen, ThreeNew, Three);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ThreeNew, Three});
    Names(16, Regular, PlanNameOfThree);
}

void FrontalOfH1() {
    Leader(front, Three, FrontThreeLeaderBend, FrontThreeLeaderEnd);
    TwoViewLink(ThickLinkPen, plan, front, Three);
    front.Line(H1Pen, A, Three);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(Red), ColorBrush(White), {Three});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Three});
    Names(16, Regular, FrontNameOfThree);
}

void LineMOfGammaAndSigma() {
    plan.Line(MPen, Two, Three);
    front.Line(MPen, Two, Three);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Two, Three});
    front.Dots(ThinPen(Red), ColorBrush(White), {Two, Three});
}

void SecondNewAxis() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    BarredNames(19, Italic, SecondNameOfO, 18, 2);
    plan.Line(ThickLinkPen, COnX2, OSecond);
    plan.Dot(OSecond, Red);
    Names(19, Regular, NameOfX2, X2Turn);
    Names(14, Regular, IndexOfX2, X2Turn);
    Text14_26Page4();
}

void CircleOfRadiusOA() {
    plan.Path(LeaderPen,
              {plan.Stored(RArrowTip), plan.Stored(RLeaderBend), plan.Stored(RLeaderBend) + Pt{RLeaderLevel, 0}});
    Select(ColorBrush(Black));
    plan.ArrowHead(plan.Stored(RArrowTip), plan.Slope(OSecond, RArrowTip), 12, View::BackTowardsLargerX,
                   View::WholeHead);
    plan.LabelBar(RLeaderBend, RBarOFrom, RBarOTo, RBarsDy);
    plan.LabelBar(RLeaderBend, RBarAFrom, RBarATo, RBarsDy);
    plan.Circle(ThinRedCirclePen, plan.Stored(OSecond), Radius());
    Names(19, Italic, NameOfR);
}

void PointTwoOnSecondPlane() {
    plan.Line(SecondLink, TwoNew, TwoOnX2);
    plan.Line(ThickLinkPen, TwoOnX2, TwoSecond);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TwoSecond, TwoNew});
    BarredNames(16, Regular, SecondNameOfTwo, 11);
}

void PointThreeOnSecondPlane() {
    plan.Line(LevelLine, LevelStart, LevelEnd);
    plan.Line(SecondLink, ThreeNew, ThreeOnX2);
    plan.Line(ThickLinkPen, ThreeOnX2, ThreeSecond);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ThreeSecond, ThreeNew});
    plan.Dot(OSecond, Red);
    BarredNames(16, Regular, SecondNameOfThree, 11);
}

void LineMOnSecondPlane() {
    plan.Line(MPen, TwoSecond, MEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ThreeSecond, TwoSecond});
    Leader(plan, MLeader, MLeaderBend, MLeaderEnd);
    BarredNames(20, Italic, SecondNameOfM, 16);
}

void VertexBOnCircle() {
    plan.Dot(BSecond, Red);
    BarredNames(20, Italic, SecondNameOfB, 17);
}

void VertexBOnFirstNewPlane() {
    plan.Line(ThickLinkPen, BSecond, BOnX2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {BSecond, BOnX2});
}

void PlanOfB() {
    plan.Line(ThickLinkPen, BOnX2, B);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {B, BOnX2});
    Names(20, Italic, PlanNameOfB);
}

void FrontalOfB() {
    TwoViewLink(ThickLinkPen, plan, front, B);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {B});
    front.Dots(ThinPen(Red), ColorBrush(Red), {B});
    Names(20, Italic, FrontNameOfB);
}

void FrontalOfDiagonalBD() {
    front.Line(GivenPen, B, D);
    front.Dots(ThinPen(Red), ColorBrush(Red), {B, D, O});
    Names(20, Italic, FrontNameOfD);
}

void PlanOfDiagonalBD() {
    Select(ThickLinkPen);
    front.Tick(D, 0, 0, 0, DLinkPiece);
    plan.Tick(D, 0, -DLinkPiece, 0, 0);
    plan.Line(GivenPen, B, D);
    front.Dots(ThinPen(Red), ColorBrush(Red), {D});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {B, D, O});
    Names(20, Italic, PlanNameOfD);
}

void SquareABCD() {
    front.Path(SquarePen, {B, C, D, A, B});
    plan.Path(SquarePen, {B, C, D, A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
}

const StepRoutine Steps[] = {Given,
                             MidpointOOfAC,
                             NewFrontalAxis,
                             NewFrontalView,
                             GivenWithNewView,
                             PlaneGammaAsEdge,
                             HorizontalH1ToPoint3,
                             PointTwoInPlan,
                             PointThreeInPlan,
                             FrontalOfH1,
                             LineMOfGammaAndSigma,
                             SecondNewAxis,
                             CircleOfRadiusOA,
                             PointTwoOnSecondPlane,
                             PointThreeOnSecondPlane,
                             LineMOnSecondPlane,
                             VertexBOnCircle,
                             VertexBOnFirstNewPlane,
                             PlanOfB,
                             FrontalOfB,
                             FrontalOfDiagonalBD,
                             PlanOfDiagonalBD,
                             SquareABCD};

}  // namespace

void Text14_26Page1() { PrintPage(Page1); }
void Text14_26Page2() { PrintPage(Page2); }
void Text14_26Page3() { PrintPage(Page3); }
void Text14_26Page4() { PrintPage(Page4); }

void Illustration14_26() { RunStep(Steps); }
