// Illustration 14.33: the line b parallel to the line a that crosses the
// lines m and n.  b lies in the plane Σ(m ∩ d) through m parallel to a (d
// through a point A of m, d ∥ a); n pierces it in N, found with the
// frontally projecting plane through n, and b runs through N parallel to
// a.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To1;
double PlanSlope0To1;
double FrontSlope4To5;
double FrontSlope11To10;
double PlanSlope12To10;
double FrontSlope2To3;
double PlanSlope2To3;
double PlanSlope14To13;
double PlanSlope5To4;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить  прямую", BlackText},
                          {RunFont::Italic, " b"}, {RunFont::Body, " при  условии,", BlackText}}},
    {420, 30, BlackText, {{RunFont::Body, "что она,  пересекая  прямые"}, {RunFont::Italic, " m", GivenBlue},
                          {RunFont::Body, " и"}, {RunFont::Italic, " n", GivenBlue}, {RunFont::Body, ",  парал-"}}},
    {420, 50, BlackText, {{RunFont::Body, "лельна  прямой"}, {RunFont::Italic, " a .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page1);

const RunLine Page2Runs[] = {
    {463, 85, BlackText, {{RunFont::Body, "Искомая прямая принадлежит плоскос-"}}},
    {440, 105, BlackText, {{RunFont::Body, "ти,  параллельной  прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Symbol, ":  S ("}, {RunFont::Italic, "m"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " d"}, {RunFont::Symbol, ") ,"}}},
    {440, 125, BlackText, {{RunFont::Body, "где"}, {RunFont::Italic, " d || a"},
                           {RunFont::Body, ".  Эта плоскость  пересекается  с"}}},
    {440, 145, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Italic, " n"}, {RunFont::Body, " в  точке"},
                           {RunFont::Italic, " N"}, {RunFont::Body, ",  через  которую  и"}}},
    {440, 165, BlackText, {{RunFont::Body, "пройдёт  искомая  прямая."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page2);

const RunLine Page3Runs[] = {
    {460, 190, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " A"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " m ,  d || a ,  A"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " d"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page3);

const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " N ="}, {RunFont::Symbol, " S ("},
                           {RunFont::Italic, "m"}, {RunFont::Symbol, " З"}, {RunFont::Italic, " d"},
                           {RunFont::Symbol, ") З"}, {RunFont::Italic, " n"}}},
    {460, 240, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " N"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " b,  b || a ."}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page4);

void Step0() {
    SetCaption("    14.33  Построить  прямую,  удовлетворяющую  условиям");
    OriginX = 30;
    OriginY = 150;
    const double s = 1.85;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 120 * s;
    tx[1] = tx[0] + 60 * s;
    tz[1] = tz[0] - 45 * s;
    ty[1] = ty[0] - 70 * s;
    tx[2] = tx[1] + 5 * s;
    tz[2] = tz[0] - 20 * s;
    ty[2] = ty[0] + 5 * s;
    tx[3] = tx[2] + 70 * s;
    tz[3] = tz[2] + 35 * s;
    ty[3] = ty[2] + 45 * s;
    tx[4] = tx[3] - 15 * s;
    tz[4] = tz[3] - 40 * s;
    ty[4] = ty[3] - 20 * s;
    tx[5] = tx[4] + 55 * s;
    tz[5] = tz[4] + 50 * s;
    ty[5] = ty[4] - 25 * s;
    Select(GivenPen);
    for (int k : {0, 2, 4}) {
        f.Line(k, k + 1);
        h.Line(k, k + 1);
    }
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, 30, -50, "a''"}, {2, 35, 32, "m''"}, {5, -10, -33, "n''"}});
    h.Labels(20, 0, 3, {{0, 28, -30, "a'"}, {2, 35, 38, "m'"}, {5, -10, 3, "n'"}});
    Text14_33Page1();
}

void Step1() {
    tx[10] = 0.1 * tx[3] + 0.9 * tx[2];
    tz[10] = 0.1 * tz[3] + 0.9 * tz[2];
    ty[10] = 0.1 * ty[3] + 0.9 * ty[2];
    Line(ThinLink, f.At(10), h.At(10));
    Dots(ThinPen(9), ColorBrush(9), {f.At(10), h.At(10)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{10, -7, -25, "A''"}});
    h.Labels(20, 0, 3, {{10, -9, 5, "A'"}});
    Text14_33Page2();
}

void Step2() {
    FrontSlope0To1 = f.Slope(0, 1);
    PlanSlope0To1 = h.Slope(0, 1);
    f.Set(11, IntersectLineCircle(tx[10], tz[10], 120, tx[10], tz[10], FrontSlope0To1).b);   // D''
    const Crossings onCircle = IntersectLineCircle(tx[10], ty[10], 130, tx[10], ty[10], PlanSlope0To1);
    tx[12] = onCircle.b.x;
    ty[12] = onCircle.b.y;   // D'
    f.Line(ThickPen(5), 10, 11);
    h.Line(10, 12);
    Select(ThinPen(9));
    Dots({f.At(10), h.At(10)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{11, -7, -23, "d''"}});
    h.Labels(20, 0, 3, {{12, -7, -23, "d'"}});
    Text14_33Page3();
}

void Step3() {
    FrontSlope4To5 = f.Slope(4, 5);
    FrontSlope11To10 = f.Slope(11, 10);
    f.Meet(13, 5, FrontSlope4To5, 10, FrontSlope11To10);   // 1''
    f.Line(GivenPen, 4, 13);
    Dots(ThinPen(9), ColorBrush(14), {f.At(13)}, FloatScaled{3});
    f.Labels(20, 0, 0, {{13, -7, -23, "1''"}});
    Text14_33Page4();
}

void Step4() {
    PlanSlope12To10 = h.Slope(12, 10);
    ty[13] = ty[10] + (tx[13] - tx[10]) * PlanSlope12To10;   // 1'
    Line(ThickLinkPen, f.At(13), h.At(13));
    Select(ThinPen(9));
    Dots({f.At(13), h.At(13)}, FloatScaled{3});
    h.Labels(20, 0, 0, {{13, -20, -10, "1'"}});
}

void Step5() {
    FrontSlope2To3 = f.Slope(2, 3);
    f.Meet(14, 5, FrontSlope4To5, 2, FrontSlope2To3);   // 2''
    Select(GivenPen);
    f.Line(3, 14);
    f.Line(5, 14);
    Select(ThinPen(9));
    Dots({f.At(14)}, FloatScaled{3});
    f.Labels(20, 0, 0, {{14, -20, 0, "2''"}});
}

void Step6() {
    PlanSlope2To3 = h.Slope(2, 3);
    ty[14] = ty[2] + (tx[14] - tx[2]) * PlanSlope2To3;   // 2'
    h.Line(GivenPen, 3, 14);
    Line(ThickLinkPen, f.At(14), h.At(14));
    Select(ThinPen(9));
    Dots({f.At(14), h.At(14)}, FloatScaled{3});
    h.Labels(20, 0, 0, {{14, 8, -12, "2'"}});
}

void Step7() {
    PlanSlope14To13 = h.Slope(14, 13);
    PlanSlope5To4 = h.Slope(5, 4);
    h.Meet(15, 5, PlanSlope5To4, 13, PlanSlope14To13);   // N'
    h.Line(ThickPen(9), 13, 14);
    Select(ThinPen(9));
    Dots({h.At(14), h.At(13)}, FloatScaled{3});
    Select(ThinPen(6));
    Dots({h.At(15)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{15, -11, 11, "N'"}});
}

void Step8() {
    tz[15] = tz[5] + (tx[15] - tx[5]) * FrontSlope4To5;   // N''
    Line(ThickLinkPen, h.At(15), f.At(15));
    Select(ThinPen(6));
    Dots({h.At(15), f.At(15)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{15, -5, -27, "N''"}});
}

void Step9() {
    const Crossings onCircle = IntersectLineCircle(tx[15], tz[15], 120, tx[15], tz[15], FrontSlope0To1);
    f.Set(16, onCircle.a);
    f.Set(17, onCircle.b);
    const Crossings onCircle2 = IntersectLineCircle(tx[15], ty[15], 120, tx[15], ty[15], PlanSlope0To1);
    h.Set(18, onCircle2.a);
    h.Set(19, onCircle2.b);
    f.Line(ThickPen(6), 16, 17);
    h.Line(18, 19);
    Select(ThinPen(6));
    Dots({h.At(15), f.At(15)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{17, -40, 5, "b''"}});
    h.Labels(20, 0, 3, {{19, -30, 5, "b'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Text14_33Page1() { PrintPage(Page1); }
void Text14_33Page2() { PrintPage(Page2); }
void Text14_33Page3() { PrintPage(Page3); }
void Text14_33Page4() { PrintPage(Page4); }

void Illustration14_33() { RunStep(Steps); }
