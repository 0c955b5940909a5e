// Illustration 14.34: the line n that crosses the lines k (general), h
// (horizontal) and f (frontal) in A, B and C with |BC| = 3|AB|.  On the
// plane П4 ⊥ h the horizontal projects to the point B̄''; the parallel m0
// to k̄'' three times as far from B̄'' meets f̄'' in C̄'', and B̄''C̄'' meets
// k̄'' in Ā''; C and A go back to the two views, and n' gives B on h.
// Points in design units, scaled when drawn; П4 shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace line_in_ratio {
PointTable<PointCount> P;
}  // namespace line_in_ratio
using namespace line_in_ratio;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 170, LeftX = 55;

// ------------------------------------------------------------------ givens
// The design units per unit of the construction; the ends of k, h and f
// in units of the construction (x, depth, height).
constexpr double Unit = 1.45;
struct ModelPoint {
    Point point;
    double x, y, z;
};
// clang-format off
constexpr ModelPoint Model[] = {{KStart, 0, 120, 100}, {KEnd, 60, 70, 30}, {HStart, 50, 115, 15},
                                {HEnd, 100, 160, 15}, {FStart, 110, 35, -5}, {FEnd, 175, 35, 20}};
// clang-format on
// The point of k carried to П4 with its end, a share of the way from its
// start; m0 parallel to k̄'' M0Distance times as far from B̄'' as k̄''.
constexpr double KPointOnK = 0.24, M0Distance = 3;
// How far lines are drawn: X1 from its point past h' and either side of
// it, in design units; as shares of the way: k̄'' past its point from its
// end and back past its end, m0 past C̄'' and back past M0, f̄'' past C̄''.
constexpr double X1PastH = 40, X1Before = 120, X1Past = 240;
constexpr double KNewPast = 1.15, KNewBack = 1.3, M0Past = 1.1, M0Back = 1.6, FNewPast = 1.4;

// The axis X runs at the height of f''s start (f'' starts on it).

constexpr Pen BackLink = EmeraldPen;

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view and П4
const View front(DesignUnits, P, Projection::Front);  // the frontal view

// The statement asks for |BC| = 3|AB|: the parallel m0 is laid three
// times as far from B̄'' as k̄'' is, and the answer keeps that ratio.
// clang-format off
const SetLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Пересечь данные  прямые  четвёртой", 0, BlackText)}},
    {430, 30, BlackText, {{RunFont::Body, 0, "прямой  в  точках"},
                          WithinBlanks(RunFont::Italic, " A, B", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Italic, " C", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " так,  чтобы  вы-")}},
    {430, 50, BlackText, {{RunFont::Body, 0, "полнялось"},
                          WithinBlanks(RunFont::Italic, " |BC|  =", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " 3", 0, GivenBlue),
                          WithinBlanks(RunFont::Italic, " |AB|.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(420, 77), .runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {454, 85, BlackText, {{RunFont::Body, 0, "Если провести две параллельные прямые"}}},
    {430, 105, BlackText, {{RunFont::Body, 0, "с заданным отношением расстояний  до  не-"}}},
    {430, 125, BlackText, {{RunFont::Body, 0, "которой точки, то любой луч,  проведённый"}}},
    {430, 145, BlackText, {{RunFont::Body, 0, "из этой точки, пересечётся указанными пря-"}}},
    {430, 165, BlackText, {{RunFont::Body, 0, "мыми в точках  с  тем  же  отношением  рас-"}}},
    {430, 185, BlackText, {{RunFont::Body, 0, "стояний."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {460, 210, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Small, 1, "4", PlaneIndexDrop}, WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " h  =>"), WithinBlanks(RunFont::Italic, " h''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " k''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " f''"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 240, BlackText, {{RunFont::Body, 0, "2) параллельно"}, WithinBlanks(RunFont::Italic, " k''"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " проводим прямую"),
                           WithinBlanks(RunFont::Italic, " m"), {RunFont::Index, 1, "0", 10}}},
    {460, 265, BlackText, {{RunFont::Body, 0, "так,  чтобы"}, WithinBlanks(RunFont::Italic, " d ("),
                           {RunFont::Italic, 1, "h''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, ",  m"}, {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, ")"},
                           WithinBlanks(RunFont::Italic, " = 3 d ("), {RunFont::Italic, 1, "h''"},
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " k''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ")"}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 295, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " З", -2),
                           WithinBlanks(RunFont::Italic, " f''"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " ="), WithinBlanks(RunFont::Italic, " C''"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page5 = ProblemPage(Page5Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {460, 325, BlackText, {{RunFont::Body, 0, "4) прямая,  проведённая  через"},
                           WithinBlanks(RunFont::Italic, " h''"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " C''"),
                           BarOverRuns(1, 0, 0)}},
    {460, 345, BlackText, {{RunFont::Body, 0, "является  проекцией  искомой  прямой"}}},
};
// clang-format on
const PageDescription Page6 = ProblemPage(Page6Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.34", Page6);

// The label of entry i of the plan (or of П4) with a bar over it, from
// the design offset b0 to b1 at the label's dy.
void BarredLabelNear(int i, double dx, double dy, double b0, double b1, const char* text) {
    plan.LabelBar(i, b0, b1, dy);
    plan.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

// h' (X1 is perpendicular to it).
double PlanSlopeOfH() { return plan.Slope(HStart, HEnd); }

// Entry into := the foot on X1 of the link line from the horizontal
// projection of i.
void FootOnX1Of(int into, int i) { plan.Meet(into, i, PlanSlopeOfH(), X1Start, -1 / PlanSlopeOfH()); }

// Entry into := the point at the height of i (above the axis X) from the
// foot, along the link line.
void Raise(int into, int foot, int i) {
    plan.Set(into, PointAlong(plan.Stored(foot), PlanSlopeOfH(), P[FStart].z - P[i].z, LargerX));
}

// -------------------------------------------------------------- construction
// X1 ⊥ h'; on П4 h projects to the point B̄'', k and f to k̄'' and f̄''; the
// parallel m0 to k̄'' three times as far from B̄'' meets f̄'' in C̄'', and
// B̄''C̄'' meets k̄'' in Ā''; C and A back on f and k, and B = n ∩ h.
void Construct() {
    for (const ModelPoint& m : Model) {
        P[m.point].x = LeftX + Unit * m.x;
        P[m.point].y = GroundY + Unit * m.y;
        P[m.point].z = GroundY - Unit * m.z;
    }
    const double planSlopeH = PlanSlopeOfH();
    plan.PointAlong(X1Through, HEnd, planSlopeH, X1PastH, LargerX);
    plan.PointAlong(X1Start, X1Through, -1 / planSlopeH, X1Before, SmallerX);
    plan.PointAlong(X1End, X1Through, -1 / planSlopeH, X1Past, LargerX);
    Raise(BNew, X1Through, HEnd);  // B̄'' = h̄''
    FootOnX1Of(KEndFoot, KEnd);
    Raise(KEndNew, KEndFoot, KEnd);
    P[KPoint] = PointAt(P[KStart], P[KEnd], KPointOnK);
    FootOnX1Of(KPointFoot, KPoint);
    Raise(KPointNew, KPointFoot, KPoint);
    plan.PointAt(KNewEnd, KEndNew, KPointNew, KNewPast);
    FootOnX1Of(FStartFoot, FStart);
    FootOnX1Of(FEndFoot, FEnd);
    Raise(FEndNew, FEndFoot, FEnd);
    const double newSlopeK = plan.Slope(KEndNew, KNewEnd), newSlopeF = plan.Slope(FStartFoot, FEndNew);
    plan.Meet(KFoot, BNew, -1 / newSlopeK, KEndNew, newSlopeK);
    const double d = Distance(plan, KFoot, BNew);
    plan.PointAlong(M0, KFoot, -1 / newSlopeK, (M0Distance - 1) * d, LargerX);
    plan.Meet(CNew, M0, newSlopeK, FEndNew, newSlopeF);  // C̄''
    plan.PointAt(M0End, M0, CNew, M0Past);
    plan.PointAt(M0Start, CNew, M0, M0Back);
    plan.PointAt(FNewEnd, FEndNew, CNew, FNewPast);
    plan.Meet(ANew, CNew, plan.Slope(BNew, CNew), KNewEnd, newSlopeK);  // Ā''
    plan.PointAt(KNewStart, KPointNew, KEndNew, KNewBack);
    plan.Meet(C, CNew, planSlopeH, FStart, 0);                         // C'
    front.PointAtX(C, FEnd, front.Slope(FStart, FEnd), P[C].x);        // C''
    plan.Meet(A, ANew, planSlopeH, KStart, plan.Slope(KStart, KEnd));  // A'
    front.PointAtX(A, KStart, front.Slope(KStart, KEnd), P[A].x);      // A''
    plan.Meet(B, HStart, planSlopeH, C, plan.Slope(C, A));             // B'
    P[B].z = P[HStart].z;                                              // B'' on the horizontal h'', over B'
}

// The foot on the axis X (at the height of f's start) of the link from an
// entry; the axis drawn from left of k's start to past f's end, its name
// above it.
constexpr double AxisBeforeK = 30, AxisPastF = 80, AxisNameDy = -22;
Pt OnAxisX(int i) { return {P[i].x, P[FStart].z}; }

// ------------------------------------------------------------------ steps

const TableLabel GivenFrontNames[] = {{KStart, 60, 45, "k''"}};
const TableLabel GivenPlanNames[] = {{KEnd, -35, 2, "k'"}};
const TableLabel FrontNameOfH[] = {{HEnd, -30, 3, "h''"}};
const TableLabel PlanNameOfH[] = {{HEnd, -30, -50, "h'"}};
const TableLabel FrontNameOfF[] = {{FEnd, -60, 0, "f''"}};
const TableLabel PlanNameOfF[] = {{FEnd, -40, -25, "f'"}};
void Given() {
    Construct();
    SetCaption("    14.34  Прямая,  пересекающая  три  данные  прямые");
    Select(GivenPen);
    for (int k : {KStart, HStart, FStart}) {
        front.Line(GivenPen, k, k + 1);
        plan.Line(GivenPen, k, k + 1);
    }
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(20, Times, Italic, FrontNameOfH);
    plan.Labels(20, Times, Italic, PlanNameOfH);
    front.Labels(20, Times, Italic, FrontNameOfF);
    plan.Labels(20, Times, Italic, PlanNameOfF);
    Text14_34Page1();
}

void GivenAxis() {
    front.Line(ThinPen(Black), Pt{P[KStart].x - AxisBeforeK, P[FStart].z}, Pt{P[FEnd].x + AxisPastF, P[FStart].z});
    front.Labels(20, Times, Regular, {{Pt{P[KStart].x - AxisBeforeK, P[FStart].z + AxisNameDy}, 0, 0, "X"}});
    Text14_34Page2();
}

void NewAxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.TurnedLabel(20, Times, Regular, 60.0, X1Start, -22, -15, "X");
    plan.TurnedLabel(15, Times, Regular, 60.0, X1Start, -7, -22, "1");
    Text14_34Page3();
}

void HorizontalOnPi4() {
    LineBetweenViews(ThinLink, front, OnAxisX(HEnd), plan, plan.Stored(HEnd));
    plan.PathTo(X1Through);
    Select(ThickLinkPen);
    plan.PathTo(BNew);
    front.Line(ThickLinkPen, front.Stored(HEnd), OnAxisX(HEnd));
    plan.Dot(BNew, DarkBlue);
    plan.LabelBar(BNew, 28, 46, 6);
    BarredLabelNear(BNew, -10, 6, -10, 8, "h'' = B''");
}

void LineKOnPi4() {
    for (int i : {KEnd, KPoint}) {
        LineBetweenViews(ThinLink, front, OnAxisX(i), plan, plan.Stored(i));
        plan.PathTo(i == KEnd ? KEndFoot : KPointFoot);
    }
    plan.Line(ThickLinkPen, KEndFoot, KEndNew);
    front.Line(ThickLinkPen, front.Stored(KEnd), OnAxisX(KEnd));
    plan.Line(ThickLinkPen, KPointFoot, KPointNew);
    front.Line(ThickLinkPen, front.Stored(KPoint), OnAxisX(KPoint));
    plan.Line(GivenPen, KEndNew, KNewEnd);
    BarredLabelNear(KPointNew, 10, -30, 10, 26, "k''");
}

void LineFOnPi4() {
    for (int i : {FStart, FEnd}) {
        LineBetweenViews(ThinLink, front, OnAxisX(i), plan, plan.Stored(i));
        plan.PathTo(i == FStart ? FStartFoot : FEndFoot);
    }
    front.Line(ThickLinkPen, front.Stored(FEnd), OnAxisX(FEnd));
    plan.Line(ThickLinkPen, FEndFoot, FEndNew);
    plan.Line(GivenPen, FStartFoot, FEndNew);
    BarredLabelNear(FEndNew, -40, 18, -40, -20, "f''");
}

// The labels of the points, in the order the steps set them.
const LabelInView DistanceDNames[] = {{&plan, {BNew, 23, -19, "d"}}};
const LabelInView DistanceDoubled[] = {{&plan, {KFoot, 45, -19, "2 d"}}};
const LabelInView NameOfM0[] = {{&plan, {M0, 8, -12, "M"}}};
const LabelInView PointM0Indices[] = {{&plan, {M0, 23, -2, "0"}}};
const LabelInView ParallelM0Names[] = {{&plan, {M0, 8, 40, "m"}}};
const LabelInView ParallelM0Indices[] = {{&plan, {M0, 21, 50, "0"}}};
const LabelInView LineNOnPi4Names[] = {{&plan, {CNew, -68, 68, "n''"}}};
const LabelInView PointCNames[] = {{&front, {C, -5, -23, "C''"}}, {&plan, {C, 8, -18, "C'"}}};
const LabelInView PointANames[] = {{&front, {A, 5, -23, "A''"}}, {&plan, {A, 8, -24, "A'"}}};
const LabelInView LineNNames[] = {{&front, {A, 60, -25, "n''"}}, {&plan, {A, 60, -14, "n'"}}};

void DistanceD() {
    plan.Line(ThinPen(Red), BNew, KFoot);
    plan.Dot(BNew, DarkBlue);
    // k̄'' runs nearly vertically: the sign stands square to the screen.
    plan.Path(ThinPen(Black),
              {Pt{P[KFoot].x, P[KFoot].y - 12}, Pt{P[KFoot].x - 12, P[KFoot].y - 12}, Pt{P[KFoot].x - 12, P[KFoot].y}});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Pt{P[KFoot].x - 6, P[KFoot].y - 6}}, 2);
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, DistanceDNames);
    Text14_34Page4();
}

void PointM0() {
    plan.Line(ThinPen(Red), KFoot, M0);
    Select(ColorBrush(White));
    plan.Dots({M0});
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, DistanceDoubled);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, NameOfM0);
    LabelsInViews(15, Times, Regular, PointM0Indices);
}

void ParallelM0() {
    plan.Line(ThickPen(Red), M0End, M0Start);
    plan.Dots(ThinPen(Red), ColorBrush(White), {M0});
    LabelsInViews(20, Times, Italic, ParallelM0Names);
    LabelsInViews(15, Times, Regular, ParallelM0Indices);
}

void PointCOnPi4() {
    plan.Line(GivenPen, FEndNew, FNewEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew});
    BarredLabelNear(CNew, -25, -18, -25, -7, "C''");
    Text14_34Page5();
}

void LineNOnPi4() {
    plan.Line(ThickPen(Teal), BNew, CNew);
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew});
    plan.Dot(BNew, DarkBlue);
    plan.LabelBar(CNew, -68, -51, 69);
    LabelsInViews(20, Times, Italic, LineNOnPi4Names);
    Text14_34Page6();
}

void PointAOnPi4() {
    plan.Line(GivenPen, KEndNew, KNewStart);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANew});
    BarredLabelNear(ANew, 9, -5, 9, 27, "A''");
}

void PointC() {
    plan.Line(GivenPen, FEnd, C);
    front.Line(GivenPen, FEnd, C);
    plan.Path(BackLink, {plan.Stored(CNew), plan.Stored(C), front.Stored(C)});
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew, C});
    front.Dots(ThinPen(Red), ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, PointCNames);
}

void PointA() {
    plan.Line(GivenPen, KEnd, A);
    front.Line(GivenPen, KEnd, A);
    plan.Path(BackLink, {plan.Stored(ANew), plan.Stored(A), front.Stored(A)});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, PointANames);
}

void LineN() {
    plan.Line(ThickPen(Teal), C, A);
    front.Line(ThickPen(Teal), C, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dots(ThinPen(Red), ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, LineNNames);
}

void PointB() {
    const Pt b1 = plan.Stored(B), b2 = front.Stored(B);  // B' and B''
    plan.Line(ThickPen(Teal), b1, plan.Stored(A));
    front.Line(ThickPen(Teal), b2, front.Stored(A));
    plan.Line(GivenPen, b1, plan.Stored(HStart));
    front.Line(GivenPen, b2, front.Stored(HStart));
    plan.Line(BackLink, b1, b2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {b1, b2, plan.Stored(A), front.Stored(A)});
    plan.Labels(20, Times, Italic, {{b2, -22, -15, "B''"}, {b1, -21, -12, "B'"}});
}

const StepRoutine Steps[] = {Given,     GivenAxis, NewAxisX1,  HorizontalOnPi4, LineKOnPi4, LineFOnPi4,
                             DistanceD, PointM0,   ParallelM0, PointCOnPi4,     LineNOnPi4, PointAOnPi4,
                             PointC,    PointA,    LineN,      PointB};

}  // namespace

void Text14_34Page1() { PrintPage(Page1); }
void Text14_34Page2() { PrintPage(Page2); }
void Text14_34Page3() { PrintPage(Page3); }
void Text14_34Page4() { PrintPage(Page4); }
void Text14_34Page5() { PrintPage(Page5); }
void Text14_34Page6() { PrintPage(Page6); }

void Illustration14_34() { RunStep(Steps); }
