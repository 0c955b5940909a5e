// 14.111: the plane equidistant from the skew lines a and b: the plane of
// parallelism of a and b through the midpoint C of a segment AB joining
// them.  AB is taken on a frontally projecting line, so A'' = B'' = C'' is
// where a'' and b'' cross; the plan gives A', B' and the midpoint C', and
// the plane is fixed by the lines a1 and b1 through C parallel to a and b.
// The point table is in design units: x in PointX, the frontal projection's y
// in PointZ, the horizontal one's in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

namespace {


// The ends of a and b; where a'' and b'' cross (its PointY the point of a'
// under it) and of CrossingOnB only the PointY, the point of b' under it; C';
// the ends of a1' and b1'; of the ticks on the halves of A'B' only the PointY.
// clang-format off
enum {
    AStart = 0, AEnd = 1, BStart = 2, BEnd = 3, Crossing = 5, CrossingOnB = 6, C = 10,
    A1Start = 11, A1End = 12, B1Start = 13, B1End = 14, TickOnA = 20, TickOnB = 21,
    PointCount,
};
// clang-format on
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
constexpr double AxisY = 270;                  // the projection axis's design y
constexpr double LeftX = 50;                   // the x the drawing starts from
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

// a' and b' in the plan, the directions of a1' and b1' through C'.
double SlopeA1, SlopeB1;


void Given() {
    SetCaption("    14.111  Построить  равноудалённую  от  прямых  плоскость");
    const double s = 3.2;  // design units to the unit of the construction
    h.Set(AStart, LeftX, AxisY + 50 * s);
    PointZ[AStart] = AxisY - 10 * s;
    h.Set(AEnd, PointX[AStart] + 100 * s, PointY[AStart] - 35 * s);
    PointZ[AEnd] = PointZ[AStart] - 50 * s;
    h.Set(BStart, PointX[AEnd] - 30 * s, AxisY + 80 * s);
    PointZ[BStart] = PointZ[AEnd] - 10 * s;
    h.Set(BEnd, PointX[AEnd] + 20 * s, AxisY + 18 * s);
    PointZ[BEnd] = AxisY - 10 * s;
    Select(ThickPen(DarkBlue));
    v.Line(AStart, AEnd);
    v.Line(BStart, BEnd);
    h.Line(AStart, AEnd);
    h.Line(BStart, BEnd);
    h.Line(ThinPen(Black), Pt{10, AxisY}, Pt{PointX[BEnd] + 30, AxisY});
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{{PointX[AStart] + 20, PointZ[AStart] - 35}, 0, 0, "a''"}});
    h.Labels(19, Times, Italic, {{{PointX[AStart] + 20, PointY[AStart] - 30}, 0, 0, "a'"}});
    v.Labels(19, Times, Italic, {{{PointX[BEnd] - 18, PointZ[BEnd] - 45}, 0, 0, "b''"}});
    h.Labels(19, Times, Italic, {{{PointX[BStart] + 14, PointY[BStart] - 10}, 0, 0, "b'"}});
    h.Labels(20, Times, Regular, {{{15, AxisY + 3}, 0, 0, "X"}});
    Text14_111Page1();
}

void FrontalCrossing() {
    const double slopeA2 = v.Slope(AStart, AEnd), slopeB2 = v.Slope(BStart, BEnd);
    const Pt crossing = IntersectLines({PointX[AStart], PointZ[AStart]}, slopeA2, {PointX[BStart], PointZ[BStart]},
                                       slopeB2);
    PointX[Crossing] = crossing.x;
    PointZ[Crossing] = crossing.y;
    v.Dots(ThinPen(Red), ColorBrush(White), {Crossing}, 3);
    v.Labels(19, Times, Italic, {{Crossing, 13, -8, "A''"}});
    Text14_111Page2();
}

void LinkToPlan() {
    SlopeA1 = h.Slope(AStart, AEnd);
    SlopeB1 = h.Slope(BStart, BEnd);
    PointAtX(h, Crossing, AStart, SlopeA1, PointX[Crossing]);
    PointY[CrossingOnB] = PointY[BStart] + (PointX[Crossing] - PointX[BStart]) * SlopeB1;
    Line(LinkPen, v.At(Crossing), h.At(Pt{PointX[Crossing], AxisY}));
    h.Line(ThickPen(Red), Pt{PointX[Crossing], AxisY}, Pt{PointX[Crossing], PointY[CrossingOnB] + 40});
    v.Dots(ThinPen(Red), ColorBrush(White), {Crossing}, 3);
}

void PlansOfAB() {
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(Crossing), Pt{PointX[Crossing], PointY[CrossingOnB]}}, 3);
    h.Labels(19, Times, Italic,
             {{{PointX[Crossing] - 22, PointY[Crossing] - 15}, 0, 0, "B'"},
              {{PointX[Crossing] + 10, PointY[CrossingOnB] - 8}, 0, 0, "A'"}});
    v.Labels(19, Times, Italic, {{{PointX[Crossing] + 35, PointZ[Crossing] - 8}, 0, 0, "= B''"}});
}

void MidpointC() {
    h.Set(C, PointX[Crossing], (PointY[Crossing] + PointY[CrossingOnB]) / 2);
    PointY[TickOnA] = (PointY[Crossing] + PointY[C]) / 2;
    PointY[TickOnB] = (PointY[CrossingOnB] + PointY[C]) / 2;
    h.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    Select(ThinPen(Black));
    for (int t : {TickOnA, TickOnB})
        h.Line(Pt{PointX[Crossing] - 6, PointY[t] - 2}, Pt{PointX[Crossing] + 6, PointY[t] + 2});
    h.Labels(19, Times, Italic, {{{PointX[Crossing] - 22, PointY[C] - 15}, 0, 0, "C'"}});
    v.Labels(19, Times, Italic, {{{PointX[Crossing] + 70, PointZ[Crossing] - 8}, 0, 0, "= C''"}});
}

void ParallelsThroughC() {
    h.Set(A1Start, PointAlong(h.Stored(C), SlopeA1, 180, SmallerX));
    h.Set(A1End, PointAlong(h.Stored(C), SlopeA1, 65, LargerX));
    h.Set(B1Start, PointAlong(h.Stored(C), SlopeB1, 160, SmallerX));
    h.Set(B1End, PointAlong(h.Stored(C), SlopeB1, 110, LargerX));
    Select(ThickPen(DarkBlue));
    h.Line(A1Start, A1End);
    h.Line(B1Start, B1End);
    h.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    h.Labels(19, Times, Italic,
             {{{PointX[A1Start] + 20, PointY[A1Start] - 7}, 0, 0, "a'"},
              {{PointX[B1Start] + 10, PointY[B1Start] - 5}, 0, 0, "b'"}});
    v.Labels(19, Times, Italic,
             {{{PointX[AStart] - 15, PointZ[AStart] - 35}, 0, 0, "a''"},
              {{PointX[AStart] + 5, PointZ[AStart] - 35}, 0, 0, "="},
              {{PointX[BEnd] + 2, PointZ[BEnd] - 45}, 0, 0, "= b''"}});
    h.Labels(14, Times, Regular,
             {{{PointX[A1Start] + 30, PointY[A1Start] + 4}, 0, 0, "1"},
              {{PointX[B1Start] + 20, PointY[B1Start] + 5}, 0, 0, "1"}});
    v.Labels(
        14, Times, Regular,
        {{{PointX[AStart] - 5, PointZ[AStart] - 26}, 0, 0, "1"}, {{PointX[BEnd] + 26, PointZ[BEnd] - 35}, 0, 0, "1"}});
}

const StepRoutine Steps[] = {Given, FrontalCrossing, LinkToPlan, PlansOfAB, MidpointC, ParallelsThroughC};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.47"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {480, 480, 25, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {480, 545, 25, BlackText, {{RunFont::Body, 0, "Построить  плоскость,  равно-"}}},
    {490, 490, 45, BlackText, {{RunFont::Body, 0, "удалённую  от  прямых"},
                               {RunFont::Italic, 5, "a", 0, GivenBlue},
                               {RunFont::Body, 5, "и"},
                               {RunFont::Italic, 5, "b.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .runs = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(480, 72),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.111", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {507, 507, 80, BlackText, {{RunFont::Body, 0, "Искомая плоскость является плос-"}}},
    {490, 490, 100, BlackText, {{RunFont::Body, 0, "костью  параллелизма  скрещиваю-"}}},
    {490, 490, 120, BlackText, {{RunFont::Body, 0, "щихся  прямых"}, {RunFont::Italic, 5, "a,  b."}}},
    {507, 507, 140, BlackText, {{RunFont::Body, 0, "Пересечём"},
                                {RunFont::Italic, 5, "a"},
                                {RunFont::Body, 5, "и"},
                                {RunFont::Italic, 5, "b"},
                                {RunFont::Body, 5, "любой  прямой"}}},
    {490, 490, 160, BlackText, {{RunFont::Body, 0, "(например,  фронтально  проеци-"}}},
    {490, 490, 180, BlackText, {{RunFont::Body, 0, "рующей)  и  через  середину  отрез-"}}},
    {490, 490, 200, BlackText, {{RunFont::Body, 0, "ка  между  прямыми  проведём  плос-"}}},
    {490, 490, 220, BlackText, {{RunFont::Body, 0, "кость  параллелизма,  задав"}}},
    {490, 490, 240, BlackText, {{RunFont::Body, 0, "её  пересекающимися  прямыми."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.111", Page2);

}  // namespace

void Illustration14_111() { RunStep(Steps); }

// The statement, under its source box: the lines a and b given.
void Text14_111Page1() { PrintPage(Page1); }

// The idea: the plane of parallelism through the midpoint of a segment
// joining the lines.
void Text14_111Page2() { PrintPage(Page2); }

ProblemPoints ill14_111::Points() { return {PointX, PointY, PointZ}; }
