// 14.53: the horizontal projections of A and B, from which every point of
// the line a is equidistant.  a lies in the plane through the midpoint C of
// AB perpendicular to AB; its frontal and horizontal through C meet a in 1
// and 2, which give C' and h'; A' and B' lie on the perpendicular to h'
// through C'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_points {
PointTable<PointCount> P;
}  // namespace equidistant_points
using namespace equidistant_points;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 240, LeftX = 100, Unit = 2.75;
// In units: A'' at LeftX and B'' right of it, by their heights; a from its
// start (x from LeftX, depth, height) to its end.
constexpr double AHeight = 50, BRight = 55, BHeight = 5;
constexpr Pt3 AStartFromGround = {60, 70, -80}, AStartToEnd = {40, -55, 60};
// f'' and h'' drawn this far (in x) past 1'' and 2''; f' and h' this far
// back from C'; the perpendicular to h' this far either side of C'; the
// link stubs of A'' and B''.
constexpr double FrontPast = 10, FPlanBack = 70, HPlanBack = 30, PerpHalfLength = 160, LinkStub = 30;


const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// Slopes read off the table: A''B'' (f'' perpendicular to it), h' from C'
// to 2' (A'B' perpendicular to it).
double FrontSlopeAB() { return F.Slope(A, B); }
double PlanSlopeH() { return H.Slope(C, Two); }


// clang-format off
const SetLine Page1[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Все  точки  прямой  "),
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  равно-")}},
    {460, 30, BlackText, {{RunFont::Body, 0, "удалены  от  точек  "},
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                          WithinBlanks(RunFont::Italic, "B", 0, GivenBlue), {RunFont::Body, 1, ".  Найти"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "недостающие  проекции  этих  точек."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {477, 80, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                          WithinBlanks(RunFont::Body, "  лежит  в  плоскости,  про-")}},
    {460, 100, BlackText, {{RunFont::Body, 0, "ходящей  через  середину  отрезка  "},
                           WithinBlanks(RunFont::Italic, "AB")}},
    {460, 120, BlackText, {{RunFont::Body, 0, "перпендикулярно  к  нему.  Горизон-"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "таль  и  фронталь  этой  плоскости"}}},
    {460, 160, BlackText, {{RunFont::Body, 0, "пересекают  прямую  "}, WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(450, 77)});
MORLIN_PAGE("14.53", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.53", Page2Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    F.Set(A, LeftX, GroundY - AHeight * Unit);
    F.Set(B, LeftX + BRight * Unit, GroundY - BHeight * Unit);
    P[LineAStart] = {LeftX + AStartFromGround.x * Unit, GroundY + AStartFromGround.y * Unit,
                     GroundY + AStartFromGround.z * Unit};
    P[LineAEnd] = P[LineAStart] + Unit * AStartToEnd;
    // C, the midpoint of AB, and the midpoints of its halves.
    F.Set(C, Midpoint(F.Stored(A), F.Stored(B)));
    F.Set(MidAC, Midpoint(F.Stored(A), F.Stored(C)));
    F.Set(MidCB, Midpoint(F.Stored(B), F.Stored(C)));
    const double frontSlopeAB = FrontSlopeAB(), frontSlopeA = F.Slope(LineAStart, LineAEnd);
    const double planSlopeA = H.Slope(LineAStart, LineAEnd);
    // The plane through C perpendicular to AB: its frontal f (f'' ⊥ A''B'')
    // meets a in 1, which gives C' on f'; its horizontal h meets a in 2.
    F.Meet(One, C, -1 / frontSlopeAB, LineAEnd, frontSlopeA);
    F.Set(FEnd, P[One].x + FrontPast, P[One].z - FrontPast / frontSlopeAB);
    H.PointAtX(One, LineAStart, planSlopeA, P[One].x);
    P[C].y = P[One].y;
    P[Two].x = P[LineAEnd].x + (P[C].z - P[LineAEnd].z) / frontSlopeA;
    P[Two].z = P[C].z;
    H.PointAtX(Two, LineAStart, planSlopeA, P[Two].x);
    // A' and B' on the perpendicular to h' through C'.
    const double planSlopeH = PlanSlopeH();
    H.Set(HEnd, P[C].x - HPlanBack, P[C].y - HPlanBack * planSlopeH);
    const Crossings perpEnds = PointsAlong(H.Stored(C), -1 / planSlopeH, PerpHalfLength);
    H.Set(PerpStart, perpEnds.a);
    H.Set(PerpEnd, perpEnds.b);
    H.PointAtX(A, C, -1 / planSlopeH, P[A].x);
    H.PointAtX(B, C, -1 / planSlopeH, P[B].x);
}

// ---------------------------------------------------------------- steps
void GivenLineA() {
    F.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    H.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
}

// The labels of the points, in the order the steps set them.
const LabelInView ABaNames[] = {{&F, {A, -3, -24, "A''"}},
                                {&F, {B, -3, -26, "B''"}},
                                {&F, {LineAEnd, -40, -90, "a''"}},
                                {&H, {LineAEnd, -40, 60, "a'"}}};
const LabelInView MidpointCNames[] = {{&F, {C, -27, 0, "C''"}}};
const LabelInView LevelLinesFrontNames[] = {{&F, {One, -55, 30, "f''"}}, {&F, {C, 60, -22, "h''"}}};
const LabelInView FrontalPlanNames[] = {{&H, {One, 10, -9, "1'"}}};
const LabelInView FrontalPlanNames2[] = {{&H, {C, -65, 3, "f'"}}};
const LabelInView PlanOfCNames[] = {{&H, {C, -5, 5, "C'"}}};
const LabelInView HorizontalPlanNames[] = {{&H, {Two, 10, -9, "2'"}}};
const LabelInView HorizontalPlanNames2[] = {{&H, {Two, -60, 10, "h'"}}};
const LabelInView PerpendicularThroughCNames[] = {{&H, {C, 12, 0, "C'"}}};

void LabelsOfABa() { LabelsInViews(20, Times, Italic, ABaNames); }
void LabelsFound() { H.Labels(20, Times, Italic, {{A, 10, -12, "A'"}, {B, 10, -12, "B'"}}); }

void Given() {
    SetCaption("    14.53  Найти  недостающие  проекции  точек");
    Construct();
    GivenLineA();
    F.Line(EmeraldPen, F.Stored(A), Pt{P[A].x, P[A].z + LinkStub});
    F.Line(EmeraldPen, F.Stored(B), Pt{P[B].x, P[B].z + LinkStub});
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    SelectTextColour(BlackText);
    LabelsOfABa();
    Text14_53Page1();
}

void SegmentAB() {
    F.Line(ThickPen(DarkBlue), A, B);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    Text14_53Page2();
}

void MidpointC() {
    Select(ThinPen(Black));
    F.Tick(MidAC, -8, 2, 8, -2);
    F.Tick(MidCB, -8, 2, 8, -2);
    F.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(20, Times, Italic, MidpointCNames);
}

void LevelLinesFront() {
    const double frontSlopeAB = FrontSlopeAB();
    F.Line(ThickPen(Teal), C, FEnd);
    F.Line(ThickPen(Olive), F.Stored(C), Pt{P[Two].x + FrontPast, P[C].z});
    F.Dots(ThinPen(Red), NoBrush, {C});
    F.Dots(ThinPen(DarkBlue), NoBrush, {F.Stored(One), F.Stored(Two)});
    F.RightAngleSign(SignOnRoots{F.Stored(C), frontSlopeAB, -1 / frontSlopeAB, 13, {SmallerX, LargerX, LargerX}}, 2);
    LabelsInViews(20, Times, Italic, LevelLinesFrontNames);
    F.Labels(16, Times, Regular, {{F.Stored(One), 10, -9, "1''"}, {F.Stored(Two), 5, -20, "2''"}});
}

void FrontalPlan() {
    TwoViewLink(EmeraldPen, F, H, One);
    H.Line(ThickPen(Teal), H.Stored(One), Pt{P[C].x - FPlanBack, P[One].y});
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    H.Dots({One});
    LabelsInViews(16, Times, Regular, FrontalPlanNames);
    LabelsInViews(20, Times, Italic, FrontalPlanNames2);
}

void PlanOfC() {
    TwoViewLink(EmeraldPen, F, H, C);
    F.Dots(ThinPen(Red), NoBrush, {C});
    H.Dots({C});
    LabelsInViews(20, Times, Italic, PlanOfCNames);
}

void HorizontalPlan() {
    F.Line(EmeraldPen, F.Stored(Two), H.Stored(Two));
    H.Line(ThickPen(Olive), Two, HEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {F.Stored(Two), H.Stored(Two)});
    H.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(16, Times, Regular, HorizontalPlanNames);
    LabelsInViews(20, Times, Italic, HorizontalPlanNames2);
}

void PerpendicularThroughC() {
    const double planSlopeH = PlanSlopeH();
    // The label below C' gives way to the new lines: a white box over it.
    // At some sizes the box takes a corner of h' too: h' is drawn again,
    // and the mark of 2' over it.
    H.WhiteBox(C, {-5, 5, 13, 25});
    H.Line(ThickPen(Olive), Two, HEnd);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two});
    H.RightAngleSign(SignOnRoots{H.Stored(C), planSlopeH, -1 / planSlopeH, 13, {SmallerX, LargerX, LargerX}}, 2);
    H.Line(ThickPen(DarkBlue), PerpStart, PerpEnd);
    H.Dots(ThinPen(Red), ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, PerpendicularThroughCNames);
}

void PlansOfAB() {
    F.Line(EmeraldPen, Pt{P[A].x, P[A].z + LinkStub}, H.Stored(A));
    F.Line(EmeraldPen, Pt{P[B].x, P[B].z + LinkStub}, H.Stored(B));
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    LabelsFound();
}

void Result() {
    ClearScreen();
    GivenLineA();
    TwoViewLink(EmeraldPen, F, H, A);
    TwoViewLink(EmeraldPen, F, H, B);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    F.Dots({A, B});
    LabelsFound();
    LabelsOfABa();
    Text14_53Page1();
    Text14_53Page2();
}

const StepRoutine Steps[] = {Given,       SegmentAB, MidpointC,      LevelLinesFront,
                             FrontalPlan, PlanOfC,   HorizontalPlan, PerpendicularThroughC,
                             PlansOfAB,   Result};

}  // namespace

void Text14_53Page1() { PrintPage(Page1Text); }
void Text14_53Page2() { PrintPage(Page2Text); }

void Illustration14_53() { RunStep(Steps); }
