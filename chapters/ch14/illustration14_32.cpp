// Illustration 14.32: the horizontal projection of the frontal f that is
// equidistant from the lines a and b.  On the plane П4 ⊥ f the frontal
// projects to a point, which lies on a bisector of the angle between the
// new projections of a and b, where it meets the line of f''; its distance
// from the new axis places f'.  Points in design units, scaled when drawn;
// the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace frontal_equidistant_from_lines {
PointTable<PointCount> P;
}  // namespace frontal_equidistant_from_lines
using namespace frontal_equidistant_from_lines;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 340, LeftX = 160;

// The design units per unit of the construction.
constexpr double Unit = 2.4;
// The givens: 1 and a's end, 2 and b's end (x, depth below GroundY, height
// above it); f's start on the ground line and its drawn end, left of 1.
constexpr Pt3 One0 = {LeftX, GroundY + 40 * Unit, GroundY - 30 * Unit};
constexpr Pt3 AEnd0 = {One0.x + 45 * Unit, One0.y + 10 * Unit, One0.z - 45 * Unit};
constexpr Pt3 Two0 = {One0.x + 30 * Unit, One0.y + 40 * Unit, One0.z - 15 * Unit};
constexpr Pt3 BEnd0 = {Two0.x + 60 * Unit, Two0.y - 35 * Unit, Two0.z - 15 * Unit};
constexpr double FStartX = AEnd0.x - 5 * Unit, FEndX = One0.x - 10 * Unit;
// The figure's choices: X1 crosses f'' FOnX1Left left of f's end and is
// drawn from X1Before before it to X1After after; the arcs that find the
// bisector at BisectorArc from K; k1 drawn from a step of its construction
// before K to K1Reach steps past it, k2 from K2Before to K2After.
constexpr double FOnX1Left = 15, X1Before = 90, X1After = 220, BisectorArc = 30;
constexpr double K1Reach = 7, K2Before = 40, K2After = 100;

// The axis X runs at the plan y of 1 (1' lies on it).

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view and П4
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Фронталь  равноудалена  от  прямых", 0, BlackText)}},
    {430, 30, GivenBlue, {{RunFont::Italic, 0, "a"}, WithinBlanks(RunFont::Body, " и", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " b"),
                          {RunFont::Body, 1, ".  Найти  горизонтальную  проекцию", 0, BlackText}}},
    {430, 50, BlackText, {{RunFont::Body, 0, "фронтали."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(420, 77), .runStyle = Ch14Runs});
MORLIN_PAGE("14.32", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 85, BlackText, {{RunFont::Body, 0, "На  плоскости  проекций"}, WithinBlanks(RunFont::Symbol, " P", -2),
                          {RunFont::Small, 1, "4", PlaneIndexDropClose}, WithinBlanks(RunFont::Symbol, " ^", -2),
                          WithinBlanks(RunFont::Italic, " f"), WithinBlanks(RunFont::Body, " проек-")}},
    {430, 105, BlackText, {{RunFont::Body, 0, "ция фронтали будет лежать  на биссектрисе"}}},
    {430, 125, BlackText, {{RunFont::Body, 0, "угла между проекциями заданных прямых."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.32", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {450, 155, BlackText, {{RunFont::Body, 0, "1)  X"}, {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " f''  =>"),
                           WithinBlanks(RunFont::Italic, " a'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " b'"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " K'"),
                           BarOverRuns(1, 0, 0)}},
    {660, 180, BlackText, {{RunFont::Italic, 0, "=>"}, WithinBlanks(RunFont::Italic, " k'"), BarOverRuns(1, 0, 0),
                           {RunFont::Small, 1, "1", 10}, {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " k'"), BarOverRuns(1, 0, 0),
                           {RunFont::Small, 1, "2", 10}}},
    {450, 210, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " f'"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Body, " 1'"),
                           BarOverRuns(1, 0, 0), {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Body, " =>  1'"), WithinBlanks(RunFont::Italic, " =>  f'")}},
    {480, 240, BlackText, {{RunFont::Body, 0, "В общем случае решений  –  два,  так"}}},
    {450, 260, BlackText, {{RunFont::Body, 0, "как  биссектрисы  две."}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.32", Page3);

// A label of П4 under its bar, both at design offsets from entry i of the plan.
void BarredLabelAt(int i, const PointLabel& label, double b0, double b1, FontStyle style, double height) {
    plan.LabelBar(i, b0, b1, label.dy);
    plan.Labels(height, Times, style, {{i, label.dx, label.dy, label.text}});
}

// f'', through 1'' and f's start.
double FrontSlopeOfF() { return front.Slope(One, FStart); }

// The new projection of the point i: the foot on X1 of the link line from
// its frontal projection into the entry foot, the projection (its depth
// below X laid off from X1) into the entry into.
void NewProjection(int i, int foot, int into) {
    const double frontSlopeF = FrontSlopeOfF();
    plan.Set(foot, Meet(plan.Stored(X1Start), -1 / frontSlopeF, front.Stored(i), frontSlopeF));
    plan.PointAlong(into, foot, frontSlopeF, P[i].y - P[One].y, SmallerX);
}

// -------------------------------------------------------------- construction
// The given 1 and a's end, 2 and b's end, f'' through 1'' and f's start;
// П4 with X1 ⊥ f'' shows f as a point's line: a and b there cross in K, the
// bisector k1 of their angle meets f̄' (the link of f) in the new view of f,
// whose distance from X1 is f's depth.
void Construct() {
    P[One] = One0;
    P[AEnd] = AEnd0;
    P[Two] = Two0;
    P[BEnd] = BEnd0;
    P[FStart].x = FStartX;
    P[FStart].z = GroundY;
    const double frontSlopeF = FrontSlopeOfF();
    front.PointAtX(FEnd, FStart, frontSlopeF, FEndX);
    // X1 across f'' through its point Q left of f's end.
    plan.Set(FOnX1, PointAtX(front.Stored(FStart), frontSlopeF, P[FEnd].x - FOnX1Left));
    plan.PointAlong(X1Start, FOnX1, -1 / frontSlopeF, X1Before, SmallerX);
    plan.PointAlong(X1End, FOnX1, -1 / frontSlopeF, X1After, LargerX);
    NewProjection(AEnd, AEndOnX1, AEndNew);
    NewProjection(Two, TwoOnX1, TwoNew);
    NewProjection(BEnd, BEndOnX1, BEndNew);
    const double newSlopeA = plan.Slope(FOnX1, AEndNew);
    const double newSlopeB = plan.Slope(TwoNew, BEndNew);
    plan.Meet(K, FOnX1, newSlopeA, TwoNew, newSlopeB);                      // K4
    plan.PointAlong(ArcOnA, K, newSlopeA, BisectorArc, SmallerX);           // U
    plan.PointAlong(ArcOnB, K, newSlopeB, BisectorArc, SmallerX);           // V
    plan.Meet(OnBisector, ArcOnA, -1 / newSlopeA, ArcOnB, -1 / newSlopeB);  // W, on the bisector
    plan.PointAt(K1End, K, OnBisector, K1Reach);                            // E
    plan.PointAt(K1Start, OnBisector, K, 2);
    const double newSlopeK1 = plan.Slope(K1Start, K1End);
    plan.PointAlong(K2End, K, -1 / newSlopeK1, K2After, SmallerX);  // G
    plan.PointAlong(K2Start, K, -1 / newSlopeK1, K2Before, LargerX);
    plan.Meet(FNew, FOnX1, frontSlopeF, K1End, newSlopeK1);  // f on П4
    P[FEnd].y = P[One].y + Distance(plan, FOnX1, FNew);      // f's depth
    plan.Set(OneOnF, Pt{P[One].x, P[FEnd].y});               // 1₁', 1 carried onto f'
}

// ------------------------------------------------------------------ steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {AEnd, -45, 10, "a''"}},
                                  {&front, {BEnd, -50, -12, "b''"}},
                                  {&front, {FStart, -60, -25, "f''"}},
                                  {&plan, {AEnd, -65, -8, "a'"}},
                                  {&plan, {BEnd, -50, 2, "b'"}}};
const LabelInView GivenIndices[] = {{&front, {One, -20, -2, "1''"}},
                                    {&front, {Two, -20, -2, "2''"}},
                                    {&plan, {One, -19, 2, "1'"}},
                                    {&plan, {Two, -19, -4, "2'"}}};
const LabelInView ImagesOfBNames[] = {{&plan, {TwoNew, -19, -4, "2'"}}};
const LabelInView BisectorsNames[] = {{&plan, {K1End, 5, 3, "k'"}}, {&plan, {K2End, 25, 5, "k'"}}};
const LabelInView BisectorsIndices[] = {{&plan, {K1End, 15, 13, "1"}}, {&plan, {K2End, 35, 15, "2"}}};
const LabelInView DepthOfFNames[] = {{&plan, {FNew, -52, -11, "1'  ="}}};
const LabelInView DepthOfFIndices[] = {{&plan, {FNew, -45, -2, "1"}}};
const LabelInView PlanOfFNames[] = {{&plan, {OneOnF, 30, 4, "f'"}}};

void Given() {
    Construct();
    SetCaption("    14.32  Достроить  недостающую  проекцию  фронтали");
    front.Line(GivenPen, One, AEnd);
    plan.Line(GivenPen, One, AEnd);
    front.Line(GivenPen, Two, BEnd);
    plan.Line(GivenPen, Two, BEnd);
    front.Line(GivenPen, FStart, FEnd);
    TwoViewLink(ThinLink, front, plan, One);
    TwoViewLink(ThinLink, front, plan, Two);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One, Two});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {One, Two});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(17, Times, Regular, GivenIndices);
    Text14_32Page1();
}

void GivenAxis() {
    plan.Line(ThinPen(Black), Pt{P[FEnd].x - 30, P[One].y}, Pt{P[BEnd].x + 20, P[One].y});
    Select(ThinPen(DarkBlue));
    plan.Dots({One});
    plan.Labels(20, Times, Regular, {{Pt{P[FEnd].x - 25, P[One].y + 3}, 0, 0, "X"}});
    Text14_32Page2();
}

void NewAxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.TurnedLabel(20, Times, Regular, 60.0, plan.Stored(X1Start), -25, -15, "X");
    plan.TurnedLabel(15, Times, Regular, 60.0, plan.Stored(X1Start), -8, -22, "1");
    Text14_32Page3();
}

void ImageOfA() {
    front.Path(ThinLink, {Pt{P[AEnd].x, P[One].y}, front.Stored(AEnd), plan.Stored(AEndOnX1)});
    front.Line(ThinLink, front.Stored(FEnd), plan.Stored(FOnX1));
    plan.Line(ThickLinkPen, AEndOnX1, AEndNew);
    plan.Line(ThickLinkPen, plan.Stored(AEnd), Pt{P[AEnd].x, P[One].y});
    plan.Line(GivenPen, FOnX1, AEndNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {FOnX1});
    BarredLabelAt(FOnX1, {-3, -45, "a'"}, -3, 14, Italic, 20);
    BarredLabelAt(FOnX1, {-20, 0, "1'"}, -21, -8, Regular, 17);
}

void ImagesOfB() {
    front.Path(ThinLink, {Pt{P[Two].x, P[One].y}, front.Stored(Two), plan.Stored(TwoOnX1)});
    front.Path(ThinLink, {Pt{P[BEnd].x, P[One].y}, front.Stored(BEnd), plan.Stored(BEndOnX1)});
    plan.Line(ThickLinkPen, TwoOnX1, TwoNew);
    plan.Line(ThickLinkPen, plan.Stored(Two), Pt{P[Two].x, P[One].y});
    plan.Line(ThickLinkPen, BEndOnX1, BEndNew);
    plan.Line(ThickLinkPen, plan.Stored(BEnd), Pt{P[BEnd].x, P[One].y});
    plan.Line(GivenPen, TwoNew, BEndNew);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two, TwoNew});
    BarredLabelAt(TwoNew, {20, -30, "b'"}, 20, 37, Italic, 20);
    plan.Line(ThinPen(Black), Pt{P[TwoNew].x - 20, P[TwoNew].y - 4}, Pt{P[TwoNew].x - 7, P[TwoNew].y - 4});
    LabelsInViews(17, Times, Regular, ImagesOfBNames);
}

void CrossingK() {
    plan.Line(GivenPen, AEndNew, K);
    Select(ThinPen(Red));
    plan.Dots({K});
    BarredLabelAt(K, {-5, -28, "K'"}, -5, 13, Italic, 20);
}

void Bisectors() {
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(K), BisectorArc, BisectorArc, plan.Stored(ArcOnB), plan.Stored(ArcOnA), BoxCut::AtDesignSums);
    plan.Line(Pt{P[K1End].x + 5, P[K1End].y + 2}, Pt{P[K1End].x + 22, P[K1End].y + 2});
    plan.Line(Pt{P[K2End].x + 25, P[K2End].y + 4}, Pt{P[K2End].x + 41, P[K2End].y + 4});
    plan.Line(ThickPen(Red), K1Start, K1End);
    plan.Line(ThickPen(Red), K2End, K2Start);
    Select(ThinPen(Red));
    plan.Dots({K});
    LabelsInViews(20, Times, Italic, BisectorsNames);
    LabelsInViews(14, Times, Regular, BisectorsIndices);
}

void FrontalOnPi4() {
    front.Line(ThinLink, front.Stored(FEnd), plan.Stored(FOnX1));
    plan.Line(ThickLinkPen, FOnX1, FNew);
    plan.Dot(FNew, DarkBlue);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {FOnX1});
    BarredLabelAt(FNew, {-20, -12, "f'"}, -20, -3, Italic, 20);
}

void DepthOfF() {
    const Pt p = plan.Stored(OneOnF);
    plan.Line(ThickLinkPen, plan.Stored(One), p);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {p, plan.Stored(One)});
    plan.Line(ThinPen(Black), Pt{P[FNew].x - 53, P[FNew].y - 11}, Pt{P[FNew].x - 38, P[FNew].y - 11});
    plan.Labels(17, Times, Regular, {{p, -5, 5, "1'"}});
    LabelsInViews(17, Times, Regular, DepthOfFNames);
    plan.Labels(14, Times, Regular, {{p, 2, 14, "1"}});
    LabelsInViews(14, Times, Regular, DepthOfFIndices);
}

void PlanOfF() {
    plan.Line(GivenPen, Pt{P[One].x - 30, P[FEnd].y}, Pt{P[BEnd].x - 20, P[FEnd].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {OneOnF});
    LabelsInViews(20, Times, Italic, PlanOfFNames);
}

const StepRoutine Steps[] = {Given,     GivenAxis, NewAxisX1,    ImageOfA, ImagesOfB,
                             CrossingK, Bisectors, FrontalOnPi4, DepthOfF, PlanOfF};

}  // namespace

frontal_equidistant_from_lines::Findings frontal_equidistant_from_lines::Found() { return {FrontSlopeOfF()}; }

void Text14_32Page1() { PrintPage(Page1); }
void Text14_32Page2() { PrintPage(Page2); }
void Text14_32Page3() { PrintPage(Page3); }

void Illustration14_32() { RunStep(Steps); }
