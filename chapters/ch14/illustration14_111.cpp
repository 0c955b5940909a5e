// 14.111: the plane equidistant from the skew lines a and b: the plane of
// parallelism of a and b through the midpoint C of a segment AB joining
// them.  AB is taken on a frontally projecting line, so A'' = B'' = C'' is
// where a'' and b'' cross; the plan gives A', B' and the midpoint C', and
// the plane is fixed by the lines a1 and b1 through C parallel to a and b.
// The point table is in design units: x in tx, the frontal projection's y
// in tz, the horizontal one's in ty.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

namespace {

const Drawing h(DesignUnits);            // horizontal view
const Drawing v(DesignUnits, tx, tz);    // frontal view

// The ends of a and b, the crossing 5 (with the point of b' in ty[6]), C',
// the ends of a1' and b1', the centres of the ticks.
enum { A0 = 0, A1 = 1, B0 = 2, B1 = 3, X5 = 5, Y6 = 6, C = 10, P11 = 11, P12 = 12, P13 = 13, P14 = 14, T20 = 20, T21 = 21 };

// a' and b' in the plan, the directions of a1' and b1' through C'.
double SlopeA1, SlopeB1;


void Step0() {
    SetCaption("    14.111  Построить  равноудалённую  от  прямых  плоскость");
    OriginX = 50;
    OriginY = 270;
    const double s = 3.2;    // design units to the unit of the construction
    h.Set(A0, OriginX, OriginY + 50 * s);
    tz[A0] = OriginY - 10 * s;
    h.Set(A1, tx[A0] + 100 * s, ty[A0] - 35 * s);
    tz[A1] = tz[A0] - 50 * s;
    h.Set(B0, tx[A1] - 30 * s, OriginY + 80 * s);
    tz[B0] = tz[A1] - 10 * s;
    h.Set(B1, tx[A1] + 20 * s, OriginY + 18 * s);
    tz[B1] = OriginY - 10 * s;
    Select(ThickPen(4));
    v.Line(A0, A1);
    v.Line(B0, B1);
    h.Line(A0, A1);
    h.Line(B0, B1);
    Line(ThinPen(0), Dev(10, OriginY), Dev(tx[B1] + 30, OriginY));
    SelectTextColour(BlackText);
    Labels(19, 0, 3,
           {{Sx(tx[A0] + 20), Sy(tz[A0] - 35), 0, 0, "a''"},
            {Sx(tx[A0] + 20), Sy(ty[A0] - 30), 0, 0, "a'"},
            {Sx(tx[B1] - 18), Sy(tz[B1] - 45), 0, 0, "b''"},
            {Sx(tx[B0] + 14), Sy(ty[B0] - 10), 0, 0, "b'"}});
    Labels(20, 0, 0, {{Sx(15), Sy(OriginY + 3), 0, 0, "X"}});
    Text14_111Page1();
}

void Step1() {
    const double slopeA2 = v.Slope(A0, A1), slopeB2 = v.Slope(B0, B1);
    const Pt meet = IntersectLines(tx[A0], tz[A0], slopeA2, tx[B0], tz[B0], slopeB2);
    tx[X5] = meet.x;
    tz[X5] = meet.y;
    v.Dots(ThinPen(9), ColorBrush(14), {X5}, FloatScaled{3});
    v.Labels(19, 0, 3, {{X5, 13, -8, "A''"}});
    Text14_111Page2();
}

void Step2() {
    SlopeA1 = h.Slope(A0, A1);
    SlopeB1 = h.Slope(B0, B1);
    ty[X5] = ty[A0] + (tx[X5] - tx[A0]) * SlopeA1;
    ty[Y6] = ty[B0] + (tx[X5] - tx[B0]) * SlopeB1;
    Line(LinkPen, v.At(X5), Dev(tx[X5], OriginY));
    Line(ThickPen(9), Dev(tx[X5], OriginY), Dev(tx[X5], ty[Y6] + 40));
    v.Dots(ThinPen(9), ColorBrush(14), {X5}, FloatScaled{3});
}

void Step3() {
    Dots(ThinPen(9), ColorBrush(14), {h.At(X5), Dev(tx[X5], ty[Y6])}, FloatScaled{3});
    Labels(19, 0, 3,
           {{Sx(tx[X5] - 22), Sy(ty[X5] - 15), 0, 0, "B'"},
            {Sx(tx[X5] + 10), Sy(ty[Y6] - 8), 0, 0, "A'"},
            {Sx(tx[X5] + 35), Sy(tz[X5] - 8), 0, 0, "= B''"}});
}

void Step4() {
    h.Set(C, tx[X5], (ty[X5] + ty[Y6]) / 2);
    ty[T20] = (ty[X5] + ty[C]) / 2;
    ty[T21] = (ty[Y6] + ty[C]) / 2;
    h.Dots(ThinPen(9), ColorBrush(14), {C}, FloatScaled{3});
    Select(ThinPen(0));
    for (int t : {T20, T21}) Line(Dev(tx[X5] - 6, ty[t] - 2), Dev(tx[X5] + 6, ty[t] + 2));
    Labels(19, 0, 3,
           {{Sx(tx[X5] - 22), Sy(ty[C] - 15), 0, 0, "C'"}, {Sx(tx[X5] + 70), Sy(tz[X5] - 8), 0, 0, "= C''"}});
}

void Step5() {
    h.Set(P11, PointAlong(h.Stored(C), SlopeA1, 180, SmallerX));
    h.Set(P12, PointAlong(h.Stored(C), SlopeA1, 65, LargerX));
    h.Set(P13, PointAlong(h.Stored(C), SlopeB1, 160, SmallerX));
    h.Set(P14, PointAlong(h.Stored(C), SlopeB1, 110, LargerX));
    Select(ThickPen(4));
    h.Line(P11, P12);
    h.Line(P13, P14);
    h.Dots(ThinPen(9), ColorBrush(14), {C}, FloatScaled{3});
    Labels(19, 0, 3,
           {{Sx(tx[P11] + 20), Sy(ty[P11] - 7), 0, 0, "a'"},
            {Sx(tx[P13] + 10), Sy(ty[P13] - 5), 0, 0, "b'"},
            {Sx(tx[A0] - 15), Sy(tz[A0] - 35), 0, 0, "a''"},
            {Sx(tx[A0] + 5), Sy(tz[A0] - 35), 0, 0, "="},
            {Sx(tx[B1] + 2), Sy(tz[B1] - 45), 0, 0, "= b''"}});
    Labels(14, 0, 0,
           {{Sx(tx[P11] + 30), Sy(ty[P11] + 4), 0, 0, "1"},
            {Sx(tx[P13] + 20), Sy(ty[P13] + 5), 0, 0, "1"},
            {Sx(tx[A0] - 5), Sy(tz[A0] - 26), 0, 0, "1"},
            {Sx(tx[B1] + 26), Sy(tz[B1] - 35), 0, 0, "1"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.47"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

const SetLine Page1Lines[] = {
    {480, 480, 25, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {480, 545, 25, BlackText, {{RunFont::Body, 0, "Построить  плоскость,  равно-"}}},
    {490, 490, 45, BlackText, {{RunFont::Body, 0, "удалённую  от  прямых"},
                               {RunFont::Italic, 5, "a", 0, GivenBlue},
                               {RunFont::Body, 5, "и"},
                               {RunFont::Italic, 5, "b.", 0, GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .runs = SourceBlock,
                               .setsTextFontHeight = true, .colourAfter = BlackText, .box = TopRightSourceBox,
                               .rule = StatementRule(480, 72), .setLines = Page1Lines};
MORLIN_PAGE("14.111", Page1);

const SetLine Page2Lines[] = {
    {507, 507, 80, BlackText, {{RunFont::Body, 0, "Искомая плоскость является плос-"}}},
    {490, 490, 100, BlackText, {{RunFont::Body, 0, "костью  параллелизма  скрещиваю-"}}},
    {490, 490, 120, BlackText, {{RunFont::Body, 0, "щихся  прямых"}, {RunFont::Italic, 5, "a ,  b."}}},
    {507, 507, 140, BlackText, {{RunFont::Body, 0, "Пересечём"},
                                {RunFont::Italic, 5, "a"},
                                {RunFont::Body, 5, "и"},
                                {RunFont::Italic, 5, "b"},
                                {RunFont::Body, 5, "любой  прямой"}}},
    {490, 490, 160, BlackText, {{RunFont::Body, 0, "(например,  фронтально  проеци-"}}},
    {490, 490, 180, BlackText, {{RunFont::Body, 0, "рующей)  и  через  середину  отрез-"}}},
    {490, 490, 200, BlackText, {{RunFont::Body, 0, "ка  между  прямыми  проведём  плос-"}}},
    {490, 490, 220, BlackText, {{RunFont::Body, 0, "кость  параллелизма,  задав"}}},
    {490, 490, 240, BlackText, {{RunFont::Body, 0, "её  пересекаюшимися  прямыми."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.111", Page2);

}  // namespace

void Illustration14_111() { RunStep(Steps); }

// The statement, under its source box: the lines a and b given.
void Text14_111Page1() { PrintPage(Page1); }

// The idea: the plane of parallelism through the midpoint of a segment
// joining the lines.
void Text14_111Page2() { PrintPage(Page2); }
