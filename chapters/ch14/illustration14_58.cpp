// 14.58: the horizontal a at the level of C, equidistant from A and B and
// parallel to the plane ABC.  a is parallel to the horizontals of the
// plane, so on Pi4 perpendicular to them it is a point; there the plane is
// a line, the mid-plane of AB the perpendicular bisector of the new AB, and
// the point of a lies on it at the level of C.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_level14_58 {
PointTable<PointCount> P;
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


const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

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
    P[A].x = LeftX;
    P[A].y = GroundY + 30 * u;
    P[A].z = GroundY;
    P[C].x = P[A].x + 60 * u;
    P[C].y = P[A].y;
    P[C].z = P[A].z - 20 * u;
    P[B].x = P[C].x;
    P[B].y = P[C].y + 30 * u;
    P[B].z = P[C].z - 25 * u;
    F.Set(LevelStart, P[C].x + 10 * u, P[C].z);
    F.Set(LevelEnd, P[A].x - 5 * u, P[C].z);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    F.Polygon({A, C, B});
    H.Polygon({A, C, B});
    F.Line(ThickPen(Teal), LevelStart, LevelEnd);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    F.Dots({A, B});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic,
             {{A, -18, -22, "A''"}, {C, 5, 2, "C''"}, {B, 9, -11, "B''"}, {LevelEnd, 5, -22, "a''"}});
    H.Labels(20, Times, Italic, {{A, -15, -22, "A'"}, {C, 5, -17, "C'"}, {B, 9, -10, "B'"}});
    Text14_58Page1();
}

void HorizontalThroughC() {
    FrontSlopeAB = F.Slope(A, B);
    PlanSlopeAB = H.Slope(A, B);
    P[HOnAB].z = P[C].z;
    P[HOnAB].x = (P[HOnAB].z - P[A].z) / FrontSlopeAB + P[A].x;
    P[HOnAB].y = (P[HOnAB].x - P[A].x) * PlanSlopeAB + P[A].y;
    Lerp(H, HEnd, C, HOnAB, 1.4);
    TwoViewLink(EmeraldPen, F, H, HOnAB);
    H.Line(ThickPen(DarkBlue), C, HEnd);
    H.Labels(20, Times, Italic, {{C, -75, 5, "h'"}});
    F.Labels(20, Times, Italic, {{LevelEnd, 29, -22, "=  h''"}});
    Text14_58Page2();
}

void NewAxisX1() {
    PlanSlopeH = H.Slope(C, HOnAB);
    PointAlong(H, X1OnH, HEnd, PlanSlopeH, 50, SmallerX);
    const Crossings x1StartAndEnd = PointsAlong({P[X1OnH].x, P[X1OnH].y}, -1 / PlanSlopeH, 130);
    H.Set(X1Start, x1StartAndEnd.a);
    H.Set(X1End, x1StartAndEnd.b);
    Select(ThinPen(Black));
    F.Line(Pt{P[A].x - 100, P[A].z}, Pt{P[C].x + 30, P[A].z});
    H.Line(X1Start, X1End);
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    F.Labels(20, Times, Regular, {{A, -95, -22, "X"}});
    H.Labels(20, Times, Regular, {{X1End, -5, 5, "X"}});
    H.Labels(15, Times, Regular, {{X1End, 9, 15, "1"}});
}

void ImagesOnPi4() {
    H.Meet(APi4, A, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    H.Meet(BFootOnX1, B, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    PointAlong(H, BPi4, BFootOnX1, PlanSlopeH, P[A].z - P[B].z, SmallerX);
    PointAlong(H, CPi4, X1OnH, PlanSlopeH, P[A].z - P[C].z, SmallerX);
    Select(EmeraldPen);
    H.Line(A, APi4);
    H.Line(B, BFootOnX1);
    H.Line(HEnd, X1OnH);
    TwoViewLink(F, H, C);
    Select(ThickPen(Green));
    H.Line(BPi4, BFootOnX1);
    H.Line(X1OnH, CPi4);
    F.Line(F.Stored(HOnAB), Pt{P[HOnAB].x, P[A].z});
    H.Line(ThickPen(DarkBlue), APi4, BPi4);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, APi4, BPi4, B, CPi4});
    H.LabelBar(APi4, -26, -8, -10);
    H.LabelBar(BPi4, -3, 15, 8);
    H.Labels(20, Times, Italic, {{APi4, -26, -10, "A''"}, {BPi4, -3, 8, "B''"}});
}

void BisectorPlane() {
    Pi4SlopeAB = H.Slope(APi4, BPi4);
    Lerp(H, MidABPi4, APi4, BPi4, 0.5);
    Lerp(H, MidBPi4, BPi4, MidABPi4, 0.5);
    Lerp(H, MidAPi4, MidABPi4, APi4, 0.5);
    const Crossings bisectorStartAndEnd = PointsAlong({P[MidABPi4].x, P[MidABPi4].y}, -1 / Pi4SlopeAB, 60);
    H.Set(BisectorStart, bisectorStartAndEnd.a);
    H.Set(BisectorEnd, bisectorStartAndEnd.b);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    H.Tick(MidBPi4, -7, 0, 7, 0);
    H.Tick(MidAPi4, -7, 0, 7, 0);
    H.RightAngleSign(SignOnRoots{H.Stored(MidABPi4), -1 / Pi4SlopeAB, Pi4SlopeAB, 11, {SmallerX, SmallerX, SmallerX}},
                     2);
    H.LabelBar(BisectorStart, -25, -5, -12);
    H.Line(ThickPen(Red), BisectorStart, BisectorEnd);
    H.Dots(ThinPen(Red), ColorBrush(White), {MidABPi4});
    H.Labels(22, Symbol, Regular, {{BisectorStart, -25, -12, "L"}});
    H.Labels(20, Times, Italic, {{BisectorStart, -13, -12, "''"}});
}

void LineOnPi4() {
    H.Meet(LinePi4, CPi4, -1 / PlanSlopeH, MidABPi4, -1 / Pi4SlopeAB);
    Lerp(H, LevelPi4End, CPi4, LinePi4, 3.7);
    H.Path(ThickPen(Red), {CPi4, LinePi4, LevelPi4End});
    Select(ThinPen(Black));
    // The leader to a's name, its bends at design offsets from a as it lies
    // on the device.
    H.Tick(LinePi4, 0, 0, -50, 45);
    H.Tick(LinePi4, -50, 45, -75, 45);
    H.LabelBar(LinePi4, -65, -46, 24);
    H.Dots(ThinPen(Teal), ColorBrush(Teal), {LinePi4});
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {CPi4});
    H.Labels(20, Times, Italic, {{LinePi4, -65, 24, "a''"}});
}

void LinePlan() {
    H.Meet(LineFootOnX1, LinePi4, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    Lerp(H, LinePlanStart, LinePi4, LineFootOnX1, 1.4);
    Lerp(H, LinePlanEnd, LinePi4, LineFootOnX1, 4.6);
    H.Line(EmeraldPen, LinePi4, LinePlanStart);
    H.Line(ThickPen(Teal), LinePlanStart, LinePlanEnd);
    H.Dots(ThinPen(Teal), ColorBrush(Teal), {LinePi4});
    H.Labels(20, Times, Italic, {{LinePlanStart, 20, -10, "a'"}});
}

const StepRoutine Steps[] = {Given, HorizontalThroughC, NewAxisX1, ImagesOnPi4, BisectorPlane, LineOnPi4, LinePlan};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_58Page1() { PrintPage(Page1Text); }
void Text14_58Page2() { PrintPage(Page2Text); }

void Illustration14_58() { RunStep(Steps); }
