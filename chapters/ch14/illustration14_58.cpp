// 14.58: the horizontal a at the level of C, equidistant from A and B and
// parallel to the plane ABC.  a is parallel to the horizontals of the
// plane, so on Pi4 perpendicular to them it is a point; there the plane is
// a line, the mid-plane of AB the perpendicular bisector of the new AB, and
// the point of a lies on it at the level of C.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace equidistant_level14_58 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equidistant_level14_58
using namespace equidistant_level14_58;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 180, LeftX = 180;

double FrontSlopeAB;  // A''B''
double PlanSlopeAB;   // A'B'
double PlanSlopeH;    // h', the plane's horizontal through C
double Pi4SlopeAB;    // AB on Pi4, in the plan

constexpr int StepCount = 7;


const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// clang-format off
const SetLine Page1[] = {
    {450, 450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  горизонтальную  проек-")}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "цию  прямой  "}, WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                               {RunFont::Body, 1, ",  равноудалённой"}}},
    {460, 460, 50, BlackText, {{RunFont::Body, 0, "от  точек  "}, WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "B", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  и  параллельной")}},
    {460, 460, 70, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                               {RunFont::Italic, 1, "ABC", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {480, 480, 100, BlackText, {{RunFont::Body, 0, "Так  как  прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                                WithinBlanks(RunFont::Body, "  –  горизон-")}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "таль,  она  параллельна  горизонталям"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                                WithinBlanks(RunFont::Body, "  и  потому  проецируется")}},
    {460, 460, 160, BlackText, {{RunFont::Body, 0, "в  точку  на  плоскость,  перпендику-"}}},
    {460, 460, 180, BlackText, {{RunFont::Body, 0, "лярную  горизонталям  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                                {RunFont::Body, 1, "."}}},
    {460, 460, 205, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "h"),
                                WithinBlanks(RunFont::Symbol, " М S", -2), {RunFont::Italic, 1, ",  h''  = a''"}}},
    {460, 460, 230, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ S, P", -2),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " (X"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, " h'"), {RunFont::Body, 1, ")"},
                                WithinBlanks(RunFont::Italic, " => "), WithinBlanks(RunFont::Italic, "A''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  B''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  C''"),
                                BarOverRuns(1, 0, 0)}},
    {460, 460, 255, BlackText, {{RunFont::Body, 0, "3) "}, WithinBlanks(RunFont::Symbol, "L", -2),
                                WithinBlanks(RunFont::Body, " – срединная плоскость отрезка"),
                                WithinBlanks(RunFont::Italic, " AB,")}},
    {484, 484, 278, BlackText, {{RunFont::SymbolOn, 0, "L"}, {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                                WithinBlanks(RunFont::SymbolOn, " ^ "), WithinBlanks(RunFont::SymbolOn, " S"),
                                {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                                WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "a''"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, "  =>  a'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(450, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.58", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.58", Page2Text);

void Given() {
    SetCaption("    14.58  Эквидистантная  горизонталь,  параллельная  плоскости");
    const double u = 3.4;  // design units per unit of the construction
    X[A] = LeftX;
    Y[A] = GroundY + 30 * u;
    Z[A] = GroundY;
    X[C] = X[A] + 60 * u;
    Y[C] = Y[A];
    Z[C] = Z[A] - 20 * u;
    X[B] = X[C];
    Y[B] = Y[C] + 30 * u;
    Z[B] = Z[C] - 25 * u;
    F.Set(LevelStart, X[C] + 10 * u, Z[C]);
    F.Set(LevelEnd, X[A] - 5 * u, Z[C]);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    F.Polygon({A, C, B});
    H.Polygon({A, C, B});
    F.Line(ThickPen(Teal), LevelStart, LevelEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(A), F.At(A), H.At(B), F.At(B)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -18, -22, "A''"},
            {F.X(C), F.Y(C), 5, 2, "C''"},
            {F.X(B), F.Y(B), 9, -11, "B''"},
            {F.X(LevelEnd), F.Y(LevelEnd), 5, -22, "a''"},
            {H.X(A), H.Y(A), -15, -22, "A'"},
            {H.X(C), H.Y(C), 5, -17, "C'"},
            {H.X(B), H.Y(B), 9, -10, "B'"}});
    Text14_58Page1();
}

void HorizontalThroughC() {
    FrontSlopeAB = F.Slope(A, B);
    PlanSlopeAB = H.Slope(A, B);
    Z[HOnAB] = Z[C];
    X[HOnAB] = (Z[HOnAB] - Z[A]) / FrontSlopeAB + X[A];
    Y[HOnAB] = (X[HOnAB] - X[A]) * PlanSlopeAB + Y[A];
    Lerp(H, HEnd, C, HOnAB, 1.4);
    Line(EmeraldPen, F.At(HOnAB), H.At(HOnAB));
    H.Line(ThickPen(DarkBlue), C, HEnd);
    H.Labels(20, Times, Italic, {{C, -75, 5, "h'"}});
    F.Labels(20, Times, Italic, {{LevelEnd, 29, -22, "=  h''"}});
    Text14_58Page2();
}

void NewAxisX1() {
    PlanSlopeH = H.Slope(C, HOnAB);
    PointAlong(H, X1OnH, HEnd, PlanSlopeH, 50, SmallerX);
    const Crossings x1StartAndEnd = PointsAlong({X[X1OnH], Y[X1OnH]}, -1 / PlanSlopeH, 130);
    H.Set(X1Start, x1StartAndEnd.a);
    H.Set(X1End, x1StartAndEnd.b);
    Select(ThinPen(Black));
    Line(F.At(Pt{X[A] - 100, Z[A]}), F.At(Pt{X[C] + 30, Z[A]}));
    H.Line(X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(A)});
    Labels(20, Times, Regular, {{F.X(A), F.Y(A), -95, -22, "X"}, {H.X(X1End), H.Y(X1End), -5, 5, "X"}});
    H.Labels(15, Times, Regular, {{X1End, 9, 15, "1"}});
}

void ImagesOnPi4() {
    H.Meet(APi4, A, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    H.Meet(BFootOnX1, B, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    PointAlong(H, BPi4, BFootOnX1, PlanSlopeH, Z[A] - Z[B], SmallerX);
    PointAlong(H, CPi4, X1OnH, PlanSlopeH, Z[A] - Z[C], SmallerX);
    Select(EmeraldPen);
    H.Line(A, APi4);
    H.Line(B, BFootOnX1);
    H.Line(HEnd, X1OnH);
    Line(F.At(C), H.At(C));
    Select(ThickPen(Green));
    H.Line(BPi4, BFootOnX1);
    H.Line(X1OnH, CPi4);
    Line(F.At(HOnAB), F.XOfYOf(HOnAB, A));
    H.Line(ThickPen(DarkBlue), APi4, BPi4);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(A), H.At(APi4), H.At(BPi4), H.At(B), H.At(CPi4)});
    LabelBar(H.At(APi4), -26, -8, -10);
    LabelBar(H.At(BPi4), -3, 15, 8);
    H.Labels(20, Times, Italic, {{APi4, -26, -10, "A''"}, {BPi4, -3, 8, "B''"}});
}

void BisectorPlane() {
    Pi4SlopeAB = H.Slope(APi4, BPi4);
    Lerp(H, MidABPi4, APi4, BPi4, 0.5);
    Lerp(H, MidBPi4, BPi4, MidABPi4, 0.5);
    Lerp(H, MidAPi4, MidABPi4, APi4, 0.5);
    const Crossings bisectorStartAndEnd = PointsAlong({X[MidABPi4], Y[MidABPi4]}, -1 / Pi4SlopeAB, 60);
    H.Set(BisectorStart, bisectorStartAndEnd.a);
    H.Set(BisectorEnd, bisectorStartAndEnd.b);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Tick(H.At(MidBPi4), -7, 0, 7, 0);
    Tick(H.At(MidAPi4), -7, 0, 7, 0);
    RightAngleSign(CornersOnRoots(H.At(MidABPi4), -1 / Pi4SlopeAB, Pi4SlopeAB, 11, {SmallerX, SmallerX, SmallerX}),
                   H.Length(2));
    LabelBar(H.At(BisectorStart), -25, -5, -12);
    H.Line(ThickPen(Red), BisectorStart, BisectorEnd);
    Dots(ThinPen(Red), ColorBrush(White), {H.At(MidABPi4)});
    H.Labels(22, Symbol, Regular, {{BisectorStart, -25, -12, "L"}});
    H.Labels(20, Times, Italic, {{BisectorStart, -13, -12, "''"}});
}

void LineOnPi4() {
    H.Meet(LinePi4, CPi4, -1 / PlanSlopeH, MidABPi4, -1 / Pi4SlopeAB);
    Lerp(H, LevelPi4End, CPi4, LinePi4, 3.7);
    H.Path(ThickPen(Red), {CPi4, LinePi4, LevelPi4End});
    Select(ThinPen(Black));
    const Pt p = H.At(LinePi4);
    Path({p, MovedBy(p, -50, 45), MovedBy(p, -75, 45)});
    LabelBar(p, -65, -46, 24);
    Dots(ThinPen(Teal), ColorBrush(Teal), {p});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(CPi4)});
    H.Labels(20, Times, Italic, {{LinePi4, -65, 24, "a''"}});
}

void LinePlan() {
    H.Meet(LineFootOnX1, LinePi4, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    Lerp(H, LinePlanStart, LinePi4, LineFootOnX1, 1.4);
    Lerp(H, LinePlanEnd, LinePi4, LineFootOnX1, 4.6);
    H.Line(EmeraldPen, LinePi4, LinePlanStart);
    H.Line(ThickPen(Teal), LinePlanStart, LinePlanEnd);
    Dots(ThinPen(Teal), ColorBrush(Teal), {H.At(LinePi4)});
    H.Labels(20, Times, Italic, {{LinePlanStart, 20, -10, "a'"}});
}

const StepRoutine Steps[] = {Given, HorizontalThroughC, NewAxisX1, ImagesOnPi4, BisectorPlane, LineOnPi4, LinePlan};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_58Page1() { PrintPage(Page1Text); }
void Text14_58Page2() { PrintPage(Page2Text); }

void Illustration14_58() { RunStep(Steps); }
