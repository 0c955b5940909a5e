// 14.53: the horizontal projections of A and B, from which every point of
// the line a is equidistant.  a lies in the plane through the midpoint C of
// AB perpendicular to AB; its frontal and horizontal through C meet a in 1
// and 2, which give C' and h'; A' and B' lie on the perpendicular to h'
// through C'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_points14_53 {
PointTable<PointCount> P;
}  // namespace equidistant_points14_53
using namespace equidistant_points14_53;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 240, LeftX = 100;

double FrontSlopeAB;  // A''B''
double FrontSlopeA;   // a''
double PlanSlopeA;    // a'
double PlanSlopeH;    // h', from 2' to C'

constexpr int StepCount = 10;


const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// clang-format off
const SetLine Page1[] = {
    {450, 450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Все  точки  прямой  "),
                               WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  равно-")}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "удалены  от  точек  "},
                               WithinBlanks(RunFont::Italic, "A", 0, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                               WithinBlanks(RunFont::Italic, "B", 0, GivenBlue), {RunFont::Body, 1, ".  Найти"}}},
    {460, 460, 50, BlackText, {{RunFont::Body, 0, "недостающие  проекции  этих  точек."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {477, 477, 80, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                               WithinBlanks(RunFont::Body, "  лежит  в  плоскости,  про-")}},
    {460, 460, 100, BlackText, {{RunFont::Body, 0, "ходящей  через  середину  отрезка  "},
                                WithinBlanks(RunFont::Italic, "AB")}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "перпендикулярно  к  нему.  Горизон-"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "таль  и  фронталь  этой  плоскости"}}},
    {460, 460, 160, BlackText, {{RunFont::Body, 0, "пересекают  прямую  "}, WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(450, 77),
                                   .setLines = Page1};
MORLIN_PAGE("14.53", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.53", Page2Text);

void GivenLineA() {
    Select(ThickPen(DarkBlue));
    F.Line(LineAStart, LineAEnd);
    H.Line(LineAStart, LineAEnd);
}

void LabelsOfABa() {
    F.Labels(20, Times, Italic, {{A, -3, -24, "A''"}, {B, -3, -26, "B''"}, {LineAEnd, -40, -90, "a''"}});
    H.Labels(20, Times, Italic, {{LineAEnd, -40, 60, "a'"}});
}
void LabelsFound() { H.Labels(20, Times, Italic, {{A, 10, -12, "A'"}, {B, 10, -12, "B'"}}); }

// The point 2'' = (P[Two].x, P[C].z) on the horizontal through C''.
Pt TwoFront() { return {P[Two].x, P[C].z}; }

void Given() {
    SetCaption("    14.53  Найти  недостающие  проекции  точек");
    const double u = 2.75;  // design units per unit of the construction
    F.Set(A, LeftX, GroundY - 50 * u);
    F.Set(B, LeftX + 55 * u, GroundY - 5 * u);
    P[LineAStart].x = LeftX + 60 * u;
    P[LineAStart].y = GroundY + 70 * u;
    P[LineAStart].z = GroundY - 80 * u;
    P[LineAEnd].x = P[LineAStart].x + 40 * u;
    P[LineAEnd].y = P[LineAStart].y - 55 * u;
    P[LineAEnd].z = P[LineAStart].z + 60 * u;
    GivenLineA();
    Select(EmeraldPen);
    F.Line(F.Stored(A), Pt{P[A].x, P[A].z + 30});
    F.Line(F.Stored(B), Pt{P[B].x, P[B].z + 30});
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
    F.Set(C, (P[A].x + P[B].x) / 2, (P[A].z + P[B].z) / 2);
    FrontSlopeAB = F.Slope(A, B);
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    F.Set(MidAC, (P[A].x + P[C].x) / 2, (P[A].z + P[C].z) / 2);
    F.Set(MidCB, (P[B].x + P[C].x) / 2, (P[B].z + P[C].z) / 2);
    Select(ThinPen(Black));
    F.Tick(MidAC, -8, 2, 8, -2);
    F.Tick(MidCB, -8, 2, 8, -2);
    F.Dots(ThinPen(Red), NoBrush, {C});
    F.Labels(20, Times, Italic, {{C, -27, 0, "C''"}});
}

void LevelLinesFront() {
    F.Meet(One, C, -1 / FrontSlopeAB, LineAEnd, FrontSlopeA);
    P[Two].x = P[LineAEnd].x + (P[C].z - P[LineAEnd].z) / FrontSlopeA;
    F.Set(FEnd, P[One].x + 10, P[One].z - 10 / FrontSlopeAB);
    F.Line(ThickPen(Teal), C, FEnd);
    F.Line(ThickPen(Olive), F.Stored(C), Pt{P[Two].x + 10, P[C].z});
    F.Dots(ThinPen(Red), NoBrush, {C});
    F.Dots(ThinPen(DarkBlue), NoBrush, {F.Stored(One), TwoFront()});
    F.RightAngleSign(SignOnRoots{F.Stored(C), FrontSlopeAB, -1 / FrontSlopeAB, 13, {SmallerX, LargerX, LargerX}}, 2);
    F.Labels(20, Times, Italic, {{One, -55, 30, "f''"}, {C, 60, -22, "h''"}});
    F.Labels(16, Times, Regular, {{F.Stored(One), 10, -9, "1''"}, {TwoFront(), 5, -20, "2''"}});
}

void FrontalPlan() {
    PointAtX(H, One, LineAStart, PlanSlopeA, P[One].x);
    P[C].y = P[One].y;
    TwoViewLink(EmeraldPen, F, H, One);
    H.Line(ThickPen(Teal), H.Stored(One), Pt{P[C].x - 70, P[One].y});
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    H.Dots({One});
    H.Labels(16, Times, Regular, {{One, 10, -9, "1'"}});
    H.Labels(20, Times, Italic, {{C, -65, 3, "f'"}});
}

void PlanOfC() {
    TwoViewLink(EmeraldPen, F, H, C);
    F.Dots(ThinPen(Red), NoBrush, {C});
    H.Dots({C});
    H.Labels(20, Times, Italic, {{C, -5, 5, "C'"}});
}

void HorizontalPlan() {
    PointAtX(H, Two, LineAStart, PlanSlopeA, P[Two].x);
    PlanSlopeH = (P[Two].y - P[C].y) / (P[Two].x - P[C].x);
    H.Set(HEnd, P[C].x - 30, P[C].y - 30 * PlanSlopeH);
    F.Line(EmeraldPen, TwoFront(), H.Stored(Two));
    H.Line(ThickPen(Olive), Two, HEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {TwoFront(), H.Stored(Two)});
    H.Dots(ThinPen(Red), NoBrush, {C});
    H.Labels(16, Times, Regular, {{Two, 10, -9, "2'"}});
    H.Labels(20, Times, Italic, {{Two, -60, 10, "h'"}});
}

void PerpendicularThroughC() {
    const Crossings perpStartAndEnd = PointsAlong({P[C].x, P[C].y}, -1 / PlanSlopeH, 160);
    H.Set(PerpStart, perpStartAndEnd.a);
    H.Set(PerpEnd, perpStartAndEnd.b);
    // The label below C' gives way to the new lines: a white box over it.
    // At some sizes the box takes a corner of h' too: h' is drawn again,
    // and the mark of 2' over it.
    H.WhiteBoxAbout(C, -5, 5, 13, 25);
    H.Line(ThickPen(Olive), Two, HEnd);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two});
    H.RightAngleSign(SignOnRoots{H.Stored(C), PlanSlopeH, -1 / PlanSlopeH, 13, {SmallerX, LargerX, LargerX}}, 2);
    H.Line(ThickPen(DarkBlue), PerpStart, PerpEnd);
    H.Dots(ThinPen(Red), ColorBrush(White), {C});
    H.Labels(20, Times, Italic, {{C, 12, 0, "C'"}});
}

void PlansOfAB() {
    P[A].y = P[C].y - (P[A].x - P[C].x) / PlanSlopeH;
    P[B].y = P[C].y - (P[B].x - P[C].x) / PlanSlopeH;
    Select(EmeraldPen);
    F.Line(Pt{P[A].x, P[A].z + 30}, H.Stored(A));
    F.Line(Pt{P[B].x, P[B].z + 30}, H.Stored(B));
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    LabelsFound();
}

void Result() {
    ClearScreen();
    GivenLineA();
    Select(EmeraldPen);
    TwoViewLink(F, H, A);
    TwoViewLink(F, H, B);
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
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_53Page1() { PrintPage(Page1Text); }
void Text14_53Page2() { PrintPage(Page2Text); }

void Illustration14_53() { RunStep(Steps); }
