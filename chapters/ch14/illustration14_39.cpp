// 14.39: the frontal line f equidistant from the points A, B and C.  f is
// the axis of a circular cylinder through the three points: on a plane
// perpendicular to f (axis X1 perpendicular to f'') it shows as the centre
// of the circle through the new projections of A and B, and the circle gives
// the two positions of C.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace equidistant_frontal14_39 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equidistant_frontal14_39
using namespace equidistant_frontal14_39;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 405, LeftX = 45;

double CircleRadius;  // the circle through Ā' and B̄' about f̄'
double OffsetF;       // f̄' from X1, f' carried back from the new view
double FrontSlopeF;   // f''
double NewSlopeAB;    // Ā'B̄'

constexpr int StepCount = 9;


const Drawing h(DesignUnits, X, Y);
const Drawing f(DesignUnits, X, Z);


// The statement's first row continues its heading a word space after its
// ink; the names and words follow a word space after the blanks of the
// runs, as the rows below set them.
constexpr double WordGap = 8;
// clang-format off
const SetLine Page1[] = {
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "удалены  от  фронтали  "},
                               WithinBlanks(RunFont::Italic, "f", 0, GivenBlue), {RunFont::Body, 1, ".  Найти  недо-"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "стающие  проекции  "},
                               WithinBlanks(RunFont::Italic, "C", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  и  фронтали.")}},
    {458, 458, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, {RunFont::Body, WordGap, "Точки  "},
                               {RunFont::Italic, WordGap, "A, B", 0, GivenBlue}, {RunFont::Body, WordGap, "  и  "},
                               {RunFont::Italic, WordGap, "C", 0, GivenBlue}, {RunFont::Body, WordGap, "  равно-"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {495, 495, 85, BlackText, {{RunFont::Body, 0, "Искомая  фронталь  является  осью"}}},
    {467, 467, 105, BlackText, {{RunFont::Body, 0, "кругового  цилиндра,  на  поверхно-"}}},
    {467, 467, 125, BlackText, {{RunFont::Body, 0, "сти  которого  лежат  данные  точки."}}},
    {495, 495, 145, BlackText, {{RunFont::Body, 0, "На  плоскость  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, "f"), WithinBlanks(RunFont::Body, "  этот  цилиндр")}},
    {466, 466, 165, BlackText, {{RunFont::Body, 0, "проецируется  в  окружность,  центр"}}},
    {467, 467, 185, BlackText, {{RunFont::Body, 0, "которой  –  проекция  фронтали."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {510, 510, 210, BlackText, {{RunFont::Body, 0, "1)  X"}, {RunFont::Index2, 1, "1", 10},
                                WithinBlanks(RunFont::SymbolOn, " ^ "), WithinBlanks(RunFont::Italic, "f''  =>  "),
                                WithinBlanks(RunFont::Italic, "A'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " B'"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "f'"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {510, 510, 240, BlackText, {{RunFont::Body, 0, "2)  цилиндр  "}, WithinBlanks(RunFont::Body, "Ф'"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, "   =>"),
                                WithinBlanks(RunFont::Italic, "  C'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, "  C'"), BarOverRuns(1, 0, 0),
                                {RunFont::Index2, 1, "1", 10}}},
    {675, 675, 265, BlackText, {{RunFont::Italic, 0, "=>  C''"}, {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, "  C''"), {RunFont::Index2, 1, "1", 10}}},
    {510, 510, 285, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "f'"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, "  =>  f'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(458, 77),
                                   .setLines = Page1};
MORLIN_PAGE("14.39", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.39", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.39", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.39", Page4Text);

// The label "X" and its index "1" turned along the new axis (77 degrees).
void TurnedAxisName() {
    TurnedLabel(20, Times, Regular, 770, h.At(X1End), -30, 5, "X");
    TurnedLabel(16, Times, Regular, 770, h.At(X1End), -18, -5, "1");
}

void Given() {
    SetCaption("    14.39  Равноудалённая  от  трёх  точек  фронталь");
    const double s = 2.2;  // design units per unit of the construction
    X[A] = LeftX;
    Y[A] = GroundY + 20 * s;
    Z[A] = GroundY - 75 * s;
    X[C] = LeftX + 50 * s;
    Y[C] = GroundY + 65 * s;
    X[B] = LeftX + 80 * s;
    Y[B] = GroundY + 55 * s;
    Z[B] = GroundY - 45 * s;
    X[FStart] = X[A] - 5 * s;
    Z[FStart] = Z[A] - 20 * s;
    X[FEnd] = X[B] + 5 * s;
    Z[FEnd] = Z[A];
    FrontSlopeF = f.Slope(FStart, FEnd);
    f.Line(ThickPen(DarkBlue), FStart, FEnd);
    Select(ThinPen(Green));
    Line(f.At(A), h.At(A));
    Line(h.At(C), h.At(Pt{X[C], Y[C] - 70}));
    Line(f.At(B), h.At(B));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(A), h.At(C), f.At(B), h.At(B)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{f.X(FStart), f.Y(FStart), 20, -22, "f''"},
            {f.X(A), f.Y(A), -24, -12, "A''"},
            {h.X(A), h.Y(A), -24, -12, "A'"},
            {f.X(B), f.Y(B), -24, -12, "B''"},
            {h.X(B), h.Y(B), -24, -12, "B'"},
            {h.X(C), h.Y(C), -24, -12, "C'"}});
    Text14_39Page1();
}

void GivenAxis() {
    Z[AxisX] = Z[B] + 85;
    Line(ThinPen(Black), f.At(Pt{X[FStart] - 30, Z[AxisX]}), f.At(Pt{X[FEnd] + 20, Z[AxisX]}));
    f.Labels(20, Times, Regular, {{Pt{X[FStart], Z[AxisX]}, -25, -20, "X"}});
    Text14_39Page2();
}

void NewAxisX1() {
    const double kn = -1 / FrontSlopeF;
    h.Set(X1Through, X[B] + 20, Z[AxisX] - 10);
    h.Set(FOnX1, IntersectLines({X[FEnd], Z[FEnd]}, FrontSlopeF, {X[X1Through], Y[X1Through]}, kn));
    h.Set(X1Start, PointAlong({X[FOnX1], Y[FOnX1]}, kn, 100, SmallerX));
    h.Set(X1End, PointAlong({X[FOnX1], Y[FOnX1]}, kn, 120, LargerX));
    h.Line(ThinPen(Black), X1Start, X1End);
    TurnedAxisName();
    Text14_39Page3();
}

void ImagesOfAB() {
    const double kn = -1 / FrontSlopeF;
    h.Set(AOnX1, IntersectLines({X[FOnX1], Y[FOnX1]}, kn, {X[A], Z[A]}, FrontSlopeF));
    h.Set(ANew, PointAlong({X[AOnX1], Y[AOnX1]}, FrontSlopeF, Y[A] - Z[AxisX], LargerX));
    h.Set(BOnX1, IntersectLines({X[FOnX1], Y[FOnX1]}, kn, {X[B], Z[B]}, FrontSlopeF));
    h.Set(BNew, PointAlong({X[BOnX1], Y[BOnX1]}, FrontSlopeF, Y[B] - Z[AxisX], LargerX));
    Select(ThickPen(Green));
    Line(h.At(AOnX1), f.At(A));
    Line(h.At(BOnX1), f.At(B));
    Select(ThickPen(DarkGreen));
    h.Line(AOnX1, ANew);
    h.Line(BOnX1, BNew);
    Line(h.At(A), f.XOfYOf(A, AxisX));
    Line(h.At(B), f.XOfYOf(B, AxisX));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(A), f.At(B), h.At(B), h.At(ANew), h.At(BNew)});
    LabelBar(h.At(ANew), 6, 21, -20);
    LabelBar(h.At(BNew), -4, 11, 7);
    h.Labels(20, Times, Italic, {{ANew, 6, -21, "A'"}, {BNew, -4, 7, "B'"}});
}

void BisectorOfAB() {
    NewSlopeAB = h.Slope(ANew, BNew);
    Lerp(h, MidAB, ANew, BNew, 0.5);
    h.Set(FNew, IntersectLines({X[FOnX1], Y[FOnX1]}, FrontSlopeF, {X[MidAB], Y[MidAB]}, -1 / NewSlopeAB));
    h.Set(SignOnAB, PointAlong({X[MidAB], Y[MidAB]}, NewSlopeAB, 9, SmallerX));
    h.Set(SignOnRadius, PointAlong({X[MidAB], Y[MidAB]}, -1 / NewSlopeAB, 9, LargerX));
    h.Set(SignCorner, PointAlong({X[SignOnAB], Y[SignOnAB]}, -1 / NewSlopeAB, 9, LargerX));
    Lerp(h, SignDot, SignOnAB, SignOnRadius, 0.5);
    Lerp(h, TickA, MidAB, ANew, 0.5);
    Lerp(h, TickB, MidAB, BNew, 0.4);
    h.Line(ThickPen(Red), ANew, BNew);
    h.Line(ThinPen(Red), MidAB, FNew);
    Line(EmeraldPen, f.At(FEnd), h.At(FNew));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(FNew), h.At(ANew), h.At(BNew)});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Tick(h.At(TickA), -3, 4, 3, -4);
    Tick(h.At(TickB), -3, 4, 3, -4);
    LabelBar(h.At(FNew), -10, 5, -26);
    h.Path({SignOnAB, SignCorner, SignOnRadius});
    Dot(h.At(SignDot), 1.5);
    h.Labels(20, Times, Italic, {{FNew, -10, -26, "f'"}});
}

void CircleThroughA() {
    CircleRadius = std::hypot(X[ANew] - X[FNew], Y[ANew] - Y[FNew]);
    Select(ThickPen(Red));
    const double cx = X[FNew], cy = Y[FNew];
    DrawArc(CurveBox::AboutDesign({cx, cy}, CircleRadius, CircleRadius), h.At(ANew), h.At(ANew));
    h.Line(ThickPen(DarkGreen), BOnX1, BNew);
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(ANew), h.At(BNew)});
    Text14_39Page4();
}

void ImagesOfC() {
    const double kn = -1 / FrontSlopeF;
    h.Set(CLineOnF, PointAlong({X[FOnX1], Y[FOnX1]}, FrontSlopeF, Y[C] - Z[AxisX], LargerX));
    const Crossings cLineStartAndEnd = PointsAlong({X[CLineOnF], Y[CLineOnF]}, kn, 90);
    h.Set(CLineStart, cLineStartAndEnd.a);
    h.Set(CLineEnd, cLineStartAndEnd.b);
    const Crossings cFirstAndSecond = IntersectLineCircle({X[FNew], Y[FNew]}, CircleRadius, {X[CLineOnF], Y[CLineOnF]},
                                                          kn);
    h.Set(CFirst, cFirstAndSecond.a);
    h.Set(CSecond, cFirstAndSecond.b);
    Lerp(h, DistanceStart, CLineEnd, CLineStart, 0.05);
    h.Set(DistanceOnX1, IntersectLines({X[FOnX1], Y[FOnX1]}, kn, {X[DistanceStart], Y[DistanceStart]}, FrontSlopeF));
    Lerp(h, DistanceTick, DistanceStart, DistanceOnX1, 0.5);
    Select(ThickPen(DarkGreen));
    h.Line(DistanceStart, DistanceOnX1);
    Line(h.At(C), f.XOfYOf(C, AxisX));
    Select(ThinPen(Black));
    h.Line(CLineStart, CLineEnd);
    Tick(h.At(DistanceTick), 7, -5, -7, 5);
    Tick(h.At(DistanceTick), 15, -3, 1, 7);
    Tick(h.At(C), -7, -67, 7, -63);
    Tick(h.At(C), -7, -75, 7, -71);
    LabelBar(h.At(CFirst), -17, -2, -23);
    LabelBar(h.At(CSecond), -23, -8, 3);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(CFirst), h.At(CSecond), h.At(C)});
    h.Labels(20, Times, Italic, {{CFirst, -17, -23, "C'"}, {CSecond, -23, 3, "C'"}});
    h.Labels(14, Times, Regular, {{CSecond, -13, 13, "1"}});
}

void FrontsOfC() {
    Z[CFirst] = Y[CFirst] + FrontSlopeF * (X[C] - X[CFirst]);
    Z[CSecond] = Y[CSecond] + FrontSlopeF * (X[C] - X[CSecond]);
    Select(ThinPen(Green));
    Path({h.At(CSecond), f.XOfYOf(C, CSecond), h.At(C)});
    Line(h.At(CFirst), f.XOfYOf(C, CFirst));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(CFirst), h.At(CSecond), f.XOfYOf(C, CFirst), f.XOfYOf(C, CSecond)}, 3);
    const Pt c1 = f.XOfYOf(C, CFirst), c2 = f.XOfYOf(C, CSecond);
    Labels(20, Times, Italic, {{c1.x, c1.y, -27, -12, "C''"}, {c2.x, c2.y, -26, -12, "C''"}});
    Labels(14, Times, Regular, {{c2.x, c2.y, -15, 1, "1"}});
}

void PlanOfF() {
    OffsetF = std::hypot(X[FOnX1] - X[FNew], Y[FOnX1] - Y[FNew]);
    Y[FStart] = Z[AxisX] + OffsetF;
    Line(ThickPen(DarkBlue), h.XOfYOf(FStart, FStart), h.XOfYOf(FEnd, FStart));
    h.Line(ThickPen(DarkGreen), FNew, FOnX1);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(FNew)});
    h.Labels(20, Times, Italic, {{Pt{X[FStart], Y[FStart]}, 20, 3, "f'"}});
}

const StepRoutine Steps[] = {Given,          GivenAxis, NewAxisX1, ImagesOfAB, BisectorOfAB,
                             CircleThroughA, ImagesOfC, FrontsOfC, PlanOfF};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_39Page1() { PrintPage(Page1Text); }
void Text14_39Page2() { PrintPage(Page2Text); }
void Text14_39Page3() { PrintPage(Page3Text); }
void Text14_39Page4() { PrintPage(Page4Text); }

void Illustration14_39() { RunStep(Steps); }
