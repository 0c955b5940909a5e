// 14.53: the horizontal projections of A and B, from which every point of
// the line a is equidistant.  a lies in the plane through the midpoint C of
// AB perpendicular to AB; its frontal and horizontal through C meet a in 1
// and 2, which give C' and h'; A' and B' lie on the perpendicular to h'
// through C'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace equidistant_points14_53 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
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


const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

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
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -3, -24, "A''"},
            {F.X(B), F.Y(B), -3, -26, "B''"},
            {F.X(LineAEnd), F.Y(LineAEnd), -40, -90, "a''"},
            {H.X(LineAEnd), H.Y(LineAEnd), -40, 60, "a'"}});
}
void LabelsFound() { H.Labels(20, Times, Italic, {{A, 10, -12, "A'"}, {B, 10, -12, "B'"}}); }

// The point 2'' = (X[Two], Z[C]) on the horizontal through C''.
Pt TwoFront() { return F.XOfYOf(Two, C); }

void Given() {
    SetCaption("    14.53  Найти  недостающие  проекции  точек");
    const double u = 2.75;  // design units per unit of the construction
    F.Set(A, LeftX, GroundY - 50 * u);
    F.Set(B, LeftX + 55 * u, GroundY - 5 * u);
    X[LineAStart] = LeftX + 60 * u;
    Y[LineAStart] = GroundY + 70 * u;
    Z[LineAStart] = GroundY - 80 * u;
    X[LineAEnd] = X[LineAStart] + 40 * u;
    Y[LineAEnd] = Y[LineAStart] - 55 * u;
    Z[LineAEnd] = Z[LineAStart] + 60 * u;
    GivenLineA();
    Select(EmeraldPen);
    Line(F.At(A), F.At(Pt{X[A], Z[A] + 30}));
    Line(F.At(B), F.At(Pt{X[B], Z[B] + 30}));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(B)});
    SelectTextColour(BlackText);
    LabelsOfABa();
    Text14_53Page1();
}

void SegmentAB() {
    F.Line(ThickPen(DarkBlue), A, B);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(B)});
    Text14_53Page2();
}

void MidpointC() {
    F.Set(C, (X[A] + X[B]) / 2, (Z[A] + Z[B]) / 2);
    FrontSlopeAB = F.Slope(A, B);
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    F.Set(MidAC, (X[A] + X[C]) / 2, (Z[A] + Z[C]) / 2);
    F.Set(MidCB, (X[B] + X[C]) / 2, (Z[B] + Z[C]) / 2);
    Select(ThinPen(Black));
    Tick(F.At(MidAC), -8, 2, 8, -2);
    Tick(F.At(MidCB), -8, 2, 8, -2);
    Dots(ThinPen(Red), NoBrush, {F.At(C)});
    F.Labels(20, Times, Italic, {{C, -27, 0, "C''"}});
}

void LevelLinesFront() {
    F.Meet(One, C, -1 / FrontSlopeAB, LineAEnd, FrontSlopeA);
    X[Two] = X[LineAEnd] + (Z[C] - Z[LineAEnd]) / FrontSlopeA;
    F.Set(FEnd, X[One] + 10, Z[One] - 10 / FrontSlopeAB);
    F.Line(ThickPen(Teal), C, FEnd);
    Line(ThickPen(Olive), F.At(C), F.At(Pt{X[Two] + 10, Z[C]}));
    Dots(ThinPen(Red), NoBrush, {F.At(C)});
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(One), TwoFront()});
    RightAngleSign(CornersOnRoots(F.At(C), FrontSlopeAB, -1 / FrontSlopeAB, 13, {SmallerX, LargerX, LargerX}),
                   H.Length(2));
    F.Labels(20, Times, Italic, {{One, -55, 30, "f''"}, {C, 60, -22, "h''"}});
    Labels(16, Times, Regular, {{F.X(One), F.Y(One), 10, -9, "1''"}, {TwoFront().x, TwoFront().y, 5, -20, "2''"}});
}

void FrontalPlan() {
    PointAtX(H, One, LineAStart, PlanSlopeA, X[One]);
    Y[C] = Y[One];
    Line(EmeraldPen, F.At(One), H.At(One));
    Line(ThickPen(Teal), H.At(One), H.At(Pt{X[C] - 70, Y[One]}));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(One), H.At(One)});
    Labels(16, Times, Regular, {{H.X(One), H.Y(One), 10, -9, "1'"}});
    H.Labels(20, Times, Italic, {{C, -65, 3, "f'"}});
}

void PlanOfC() {
    Line(EmeraldPen, F.At(C), H.At(C));
    Dots(ThinPen(Red), NoBrush, {F.At(C), H.At(C)});
    H.Labels(20, Times, Italic, {{C, -5, 5, "C'"}});
}

void HorizontalPlan() {
    PointAtX(H, Two, LineAStart, PlanSlopeA, X[Two]);
    PlanSlopeH = (Y[Two] - Y[C]) / (X[Two] - X[C]);
    H.Set(HEnd, X[C] - 30, Y[C] - 30 * PlanSlopeH);
    Line(EmeraldPen, TwoFront(), H.At(Two));
    H.Line(ThickPen(Olive), Two, HEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {TwoFront(), H.At(Two)});
    Dots(ThinPen(Red), NoBrush, {H.At(C)});
    Labels(16, Times, Regular, {{H.X(Two), H.Y(Two), 10, -9, "2'"}});
    H.Labels(20, Times, Italic, {{Two, -60, 10, "h'"}});
}

void PerpendicularThroughC() {
    const Crossings perpStartAndEnd = PointsAlong({X[C], Y[C]}, -1 / PlanSlopeH, 160);
    H.Set(PerpStart, perpStartAndEnd.a);
    H.Set(PerpEnd, perpStartAndEnd.b);
    // The label below C' gives way to the new lines: a white box over it.
    // At some sizes the box takes a corner of h' too: h' is drawn again,
    // and the mark of 2' over it.
    const Pt pointC = H.At(C);
    WhiteRectPx(MovedBy(pointC, -5, 5), MovedBy(pointC, 13, 25));
    H.Line(ThickPen(Olive), Two, HEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(Two)});
    RightAngleSign(CornersOnRoots(pointC, PlanSlopeH, -1 / PlanSlopeH, 13, {SmallerX, LargerX, LargerX}), H.Length(2));
    H.Line(ThickPen(DarkBlue), PerpStart, PerpEnd);
    Dots(ThinPen(Red), ColorBrush(White), {pointC});
    H.Labels(20, Times, Italic, {{C, 12, 0, "C'"}});
}

void PlansOfAB() {
    Y[A] = Y[C] - (X[A] - X[C]) / PlanSlopeH;
    Y[B] = Y[C] - (X[B] - X[C]) / PlanSlopeH;
    Select(EmeraldPen);
    Line(F.At(Pt{X[A], Z[A] + 30}), H.At(A));
    Line(F.At(Pt{X[B], Z[B] + 30}), H.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(B)});
    LabelsFound();
}

void Result() {
    ClearScreen();
    GivenLineA();
    Select(EmeraldPen);
    Line(F.At(A), H.At(A));
    Line(F.At(B), H.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(B), F.At(A), F.At(B)});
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
