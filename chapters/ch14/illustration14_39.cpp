// 14.39: the frontal line f equidistant from the points A, B and C.  f is
// the axis of a circular cylinder through the three points: on a plane
// perpendicular to f (axis X1 perpendicular to f'') it shows as the centre
// of the circle through the new projections of A and B, and the circle gives
// the two positions of C.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_frontal14_39 {
PointTable<PointCount> P;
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


const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);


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
    h.TurnedLabel(20, Times, Regular, 770, X1End, -30, 5, "X");
    h.TurnedLabel(16, Times, Regular, 770, X1End, -18, -5, "1");
}

void Given() {
    SetCaption("    14.39  Равноудалённая  от  трёх  точек  фронталь");
    const double s = 2.2;  // design units per unit of the construction
    P[A].x = LeftX;
    P[A].y = GroundY + 20 * s;
    P[A].z = GroundY - 75 * s;
    P[C].x = LeftX + 50 * s;
    P[C].y = GroundY + 65 * s;
    P[B].x = LeftX + 80 * s;
    P[B].y = GroundY + 55 * s;
    P[B].z = GroundY - 45 * s;
    P[FStart].x = P[A].x - 5 * s;
    P[FStart].z = P[A].z - 20 * s;
    P[FEnd].x = P[B].x + 5 * s;
    P[FEnd].z = P[A].z;
    FrontSlopeF = f.Slope(FStart, FEnd);
    f.Line(ThickPen(DarkBlue), FStart, FEnd);
    Select(ThinPen(Green));
    TwoViewLink(f, h, A);
    h.Line(h.Stored(C), Pt{P[C].x, P[C].y - 70});
    TwoViewLink(f, h, B);
    Select(ColorBrush(White));
    f.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    h.Dots({A, C, B});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{FStart, 20, -22, "f''"}, {A, -24, -12, "A''"}});
    h.Labels(20, Times, Italic, {{A, -24, -12, "A'"}});
    f.Labels(20, Times, Italic, {{B, -24, -12, "B''"}});
    h.Labels(20, Times, Italic, {{B, -24, -12, "B'"}, {C, -24, -12, "C'"}});
    Text14_39Page1();
}

void GivenAxis() {
    P[AxisX].z = P[B].z + 85;
    f.Line(ThinPen(Black), Pt{P[FStart].x - 30, P[AxisX].z}, Pt{P[FEnd].x + 20, P[AxisX].z});
    f.Labels(20, Times, Regular, {{Pt{P[FStart].x, P[AxisX].z}, -25, -20, "X"}});
    Text14_39Page2();
}

void NewAxisX1() {
    const double kn = -1 / FrontSlopeF;
    h.Set(X1Through, P[B].x + 20, P[AxisX].z - 10);
    h.Set(FOnX1, IntersectLines({P[FEnd].x, P[FEnd].z}, FrontSlopeF, {P[X1Through].x, P[X1Through].y}, kn));
    h.Set(X1Start, PointAlong({P[FOnX1].x, P[FOnX1].y}, kn, 100, SmallerX));
    h.Set(X1End, PointAlong({P[FOnX1].x, P[FOnX1].y}, kn, 120, LargerX));
    h.Line(ThinPen(Black), X1Start, X1End);
    TurnedAxisName();
    Text14_39Page3();
}

void ImagesOfAB() {
    const double kn = -1 / FrontSlopeF;
    h.Set(AOnX1, IntersectLines({P[FOnX1].x, P[FOnX1].y}, kn, {P[A].x, P[A].z}, FrontSlopeF));
    h.Set(ANew, PointAlong({P[AOnX1].x, P[AOnX1].y}, FrontSlopeF, P[A].y - P[AxisX].z, LargerX));
    h.Set(BOnX1, IntersectLines({P[FOnX1].x, P[FOnX1].y}, kn, {P[B].x, P[B].z}, FrontSlopeF));
    h.Set(BNew, PointAlong({P[BOnX1].x, P[BOnX1].y}, FrontSlopeF, P[B].y - P[AxisX].z, LargerX));
    Select(ThickPen(Green));
    LineAcross(h, AOnX1, f, A);
    LineAcross(h, BOnX1, f, B);
    Select(ThickPen(DarkGreen));
    h.Line(AOnX1, ANew);
    h.Line(BOnX1, BNew);
    h.Line(h.Stored(A), Pt{P[A].x, P[AxisX].z});  // up to the axis X
    h.Line(h.Stored(B), Pt{P[B].x, P[AxisX].z});
    f.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    h.Dots({A, B, ANew, BNew});
    h.LabelBar(ANew, 6, 21, -20);
    h.LabelBar(BNew, -4, 11, 7);
    h.Labels(20, Times, Italic, {{ANew, 6, -21, "A'"}, {BNew, -4, 7, "B'"}});
}

void BisectorOfAB() {
    NewSlopeAB = h.Slope(ANew, BNew);
    Lerp(h, MidAB, ANew, BNew, 0.5);
    h.Set(FNew, IntersectLines({P[FOnX1].x, P[FOnX1].y}, FrontSlopeF, {P[MidAB].x, P[MidAB].y}, -1 / NewSlopeAB));
    h.Set(SignOnAB, PointAlong({P[MidAB].x, P[MidAB].y}, NewSlopeAB, 9, SmallerX));
    h.Set(SignOnRadius, PointAlong({P[MidAB].x, P[MidAB].y}, -1 / NewSlopeAB, 9, LargerX));
    h.Set(SignCorner, PointAlong({P[SignOnAB].x, P[SignOnAB].y}, -1 / NewSlopeAB, 9, LargerX));
    Lerp(h, SignDot, SignOnAB, SignOnRadius, 0.5);
    Lerp(h, TickA, MidAB, ANew, 0.5);
    Lerp(h, TickB, MidAB, BNew, 0.4);
    h.Line(ThickPen(Red), ANew, BNew);
    h.Line(ThinPen(Red), MidAB, FNew);
    LineAcross(EmeraldPen, f, FEnd, h, FNew);
    h.Dots(ThinPen(DarkBlue), NoBrush, {FNew, ANew, BNew});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Tick(TickA, -3, 4, 3, -4);
    h.Tick(TickB, -3, 4, 3, -4);
    h.LabelBar(FNew, -10, 5, -26);
    h.Path({SignOnAB, SignCorner, SignOnRadius});
    h.Dot(SignDot, 1.5);
    h.Labels(20, Times, Italic, {{FNew, -10, -26, "f'"}});
}

void CircleThroughA() {
    CircleRadius = std::hypot(P[ANew].x - P[FNew].x, P[ANew].y - P[FNew].y);
    Select(ThickPen(Red));
    h.ArcInDesignBox(h.Stored(FNew), CircleRadius, h.Stored(ANew), h.Stored(ANew));
    h.Line(ThickPen(DarkGreen), BOnX1, BNew);
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {ANew, BNew});
    Text14_39Page4();
}

void ImagesOfC() {
    const double kn = -1 / FrontSlopeF;
    h.Set(CLineOnF, PointAlong({P[FOnX1].x, P[FOnX1].y}, FrontSlopeF, P[C].y - P[AxisX].z, LargerX));
    const Crossings cLineStartAndEnd = PointsAlong({P[CLineOnF].x, P[CLineOnF].y}, kn, 90);
    h.Set(CLineStart, cLineStartAndEnd.a);
    h.Set(CLineEnd, cLineStartAndEnd.b);
    const Crossings cFirstAndSecond = IntersectLineCircle({P[FNew].x, P[FNew].y}, CircleRadius,
                                                          {P[CLineOnF].x, P[CLineOnF].y}, kn);
    h.Set(CFirst, cFirstAndSecond.a);
    h.Set(CSecond, cFirstAndSecond.b);
    Lerp(h, DistanceStart, CLineEnd, CLineStart, 0.05);
    h.Set(DistanceOnX1,
          IntersectLines({P[FOnX1].x, P[FOnX1].y}, kn, {P[DistanceStart].x, P[DistanceStart].y}, FrontSlopeF));
    Lerp(h, DistanceTick, DistanceStart, DistanceOnX1, 0.5);
    Select(ThickPen(DarkGreen));
    h.Line(DistanceStart, DistanceOnX1);
    h.Line(h.Stored(C), Pt{P[C].x, P[AxisX].z});
    Select(ThinPen(Black));
    h.Line(CLineStart, CLineEnd);
    h.Tick(DistanceTick, 7, -5, -7, 5);
    h.Tick(DistanceTick, 15, -3, 1, 7);
    h.Tick(C, -7, -67, 7, -63);
    h.Tick(C, -7, -75, 7, -71);
    h.LabelBar(CFirst, -17, -2, -23);
    h.LabelBar(CSecond, -23, -8, 3);
    h.Dots(ThinPen(DarkBlue), NoBrush, {CFirst, CSecond, C});
    h.Labels(20, Times, Italic, {{CFirst, -17, -23, "C'"}, {CSecond, -23, 3, "C'"}});
    h.Labels(14, Times, Regular, {{CSecond, -13, 13, "1"}});
}

void FrontsOfC() {
    P[CFirst].z = P[CFirst].y + FrontSlopeF * (P[C].x - P[CFirst].x);
    P[CSecond].z = P[CSecond].y + FrontSlopeF * (P[C].x - P[CSecond].x);
    Select(ThinPen(Green));
    // The two solutions' fronts, on C's link line at the heights found.
    const Pt c1 = {P[C].x, P[CFirst].z}, c2 = {P[C].x, P[CSecond].z};
    h.Path({h.Stored(CSecond), c2, h.Stored(C)});
    h.Line(h.Stored(CFirst), c1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {h.Stored(CFirst), h.Stored(CSecond), c1, c2}, 3);
    f.Labels(20, Times, Italic, {{c1, -27, -12, "C''"}, {c2, -26, -12, "C''"}});
    f.Labels(14, Times, Regular, {{c2, -15, 1, "1"}});
}

void PlanOfF() {
    OffsetF = std::hypot(P[FOnX1].x - P[FNew].x, P[FOnX1].y - P[FNew].y);
    P[FStart].y = P[AxisX].z + OffsetF;
    h.Line(ThickPen(DarkBlue), h.Stored(FStart), Pt{P[FEnd].x, P[FStart].y});
    h.Line(ThickPen(DarkGreen), FNew, FOnX1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {FNew});
    h.Labels(20, Times, Italic, {{Pt{P[FStart].x, P[FStart].y}, 20, 3, "f'"}});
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
