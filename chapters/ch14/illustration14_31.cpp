// Illustration 14.31: the horizontal projection of the frontal f that is
// equidistant from the points A and B of equal height.  The common
// perpendicular CK of AB and f bisects AB: C''K'' ⊥ f'' (a right angle with
// a frontal shows in the frontal view), C'K' ⊥ A'B' (AB is horizontal), and
// f' runs through K' parallel to the axis.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope2To3;
double PlanSlope0To1;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Фронталь равноудалена от точек", BlackText}}},
    {455, 30, GivenBlue, {{RunFont::Italic, "A"}, {RunFont::Body, " и", BlackText}, {RunFont::Italic, " B"},
                          {RunFont::Body, " (", BlackText}, {RunFont::Italic, "z"}, {RunFont::IndexItalic, "A"},
                          {RunFont::Italic, " =  z"}, {RunFont::IndexItalic, "B"}, {RunFont::Body, ")", BlackText},
                          {RunFont::Body, ".  Найти  горизонталь-", BlackText}}},
    {455, 52, BlackText, {{RunFont::Body, "ную проекцию фронтали ,"}, {RunFont::Italic, " f '.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(440, 80),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.31", Page1);

const RunLine Page2Runs[] = {
    {470, 90, BlackText, {{RunFont::Body, "Точки"}, {RunFont::Italic, " A"}, {RunFont::Body, " и"},
                          {RunFont::Italic, " B"}, {RunFont::Body, " равноудалены от прямой"}}},
    {450, 110, BlackText, {{RunFont::Italic, "f"}, {RunFont::Body, ",  если общий перпендикуляр  к  отрезку"}}},
    {450, 130, BlackText, {{RunFont::Italic, "AB"}, {RunFont::Body, " и  прямой"}, {RunFont::Italic, " f"},
                           {RunFont::Body, " делит отрезок пополам."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.31", Page2);

const RunLine Page3Runs[] = {
    {450, 160, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " С"}, {RunFont::SymbolBodyUp, " О"},
                           {RunFont::Italic, " AB ,  | AC | = | BC |"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.31", Page3);

const RunLine Page4Runs[] = {
    {450, 190, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " K"}, {RunFont::SymbolBodyUp, " О"},
                           {RunFont::Italic, " f"}, {RunFont::Italic, ",  CK"}, {RunFont::SymbolBody, " ^"},
                           {RunFont::Italic, " f"}}},
    {570, 215, BlackText, {{RunFont::Italic, "=>   C''K''"}, {RunFont::SymbolBody, " ^"},
                           {RunFont::Italic, " f ''   =>   K''"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.31", Page4);

const RunLine Page5Runs[] = {
    {450, 245, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " CK"}, {RunFont::SymbolBody, " ^"},
                           {RunFont::Italic, " AB"}, {RunFont::Italic, " =>   C'K'"}, {RunFont::SymbolBody, " ^"},
                           {RunFont::Italic, " A'B'   =>   K'"}}},
    {450, 275, BlackText, {{RunFont::Body, "4)"}, {RunFont::Italic, " K'"}, {RunFont::SymbolBodyUp, " О"},
                           {RunFont::Italic, " f '   =>   f '"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.31", Page5);

void Step0() {
    SetCaption("    14.31  Найти  равноудалённую  фронталь");
    OriginX = 50;
    OriginY = 280;
    const double s = 2;    // design units per unit of the construction
    tx[0] = OriginX + 40 * s;
    tz[0] = OriginY - 100 * s;
    ty[0] = OriginY + 50 * s;
    tx[1] = OriginX + 120 * s;
    tz[1] = tz[0];
    ty[1] = OriginY + 30 * s;
    tx[2] = tx[0] - 40 * s;
    tz[2] = tz[0] + 80 * s;
    tx[3] = tx[1] + 50 * s;
    tz[3] = tz[0] + 10 * s;
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1)}, FloatScaled{3});
    f.Line(GivenPen, 2, 3);
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, -27, -12, "A''"}, {1, 12, -12, "B''"}, {2, 12, -1, "f ''"}});
    h.Labels(20, 0, 3, {{0, -22, -10, "A'"}, {1, 12, -12, "B'"}});
    Text14_31Page1();
}

void Step1() {
    f.Line(ThickPen(6), 0, 1);
    h.Line(0, 1);
    Select(ThinPen(4));
    Dots({f.At(0), f.At(1), h.At(0), h.At(1)}, FloatScaled{3});
    Text14_31Page2();
}

void Step2() {
    tx[5] = (tx[0] + tx[1]) / 2;
    tz[5] = (tz[0] + tz[1]) / 2;
    ty[5] = (ty[0] + ty[1]) / 2;
    f.Set(10, (tx[0] + tx[5]) / 2, (tz[0] + tz[5]) / 2);
    f.Set(11, (tx[1] + tx[5]) / 2, (tz[1] + tz[5]) / 2);
    Dots(ThinPen(9), ColorBrush(9), {f.At(5), h.At(5)}, FloatScaled{3});
    Select(TickPen);
    Tick(f.At(10), -3, 6, 3, -6);
    Tick(f.At(11), -3, 6, 3, -6);
    f.Labels(20, 0, 3, {{5, -7, -24, "C''"}});
    h.Labels(20, 0, 3, {{5, -7, -24, "C'"}});
    Text14_31Page3();
}

void Step3() {
    FrontSlope2To3 = f.Slope(2, 3);
    f.Meet(6, 5, -1 / FrontSlope2To3, 2, FrontSlope2To3);   // K''
    f.Line(ThickPen(5), 5, 6);
    Select(ThinPen(9));
    f.Dots({5, 6}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, 6, FrontSlope2To3, true, -1 / FrontSlope2To3, true, 12, 13), 2 * ScaleY);
    f.Labels(20, 0, 3, {{6, 7, 2, "K''"}});
    Text14_31Page4();
}

void Step4() {
    PlanSlope0To1 = h.Slope(0, 1);
    ty[6] = ty[5] - (tx[6] - tx[5]) / PlanSlope0To1;   // K'
    Line(ThickLinkPen, f.At(6), h.At(6));
    h.Line(ThickPen(5), 5, 6);
    RightAngleSign(CornersIntoTable(h, 5, PlanSlope0To1, true, -1 / PlanSlope0To1, false, 16, 13), 2 * ScaleY);
    Dots(ThinPen(9), ColorBrush(9), {h.At(5), h.At(6), f.At(6)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{6, 7, 2, "K'"}});
    Text14_31Page5();
}

void Step5() {
    Line(GivenPen, Dev(tx[2], ty[6]), Dev(tx[3], ty[6]));
    Select(ThinPen(9));
    h.Dots({6}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[2] + 10), Sy(ty[6] + 4), 0, 0, "f '"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

}  // namespace

const double& FrontF14_31 = FrontSlope2To3;

void Text14_31Page1() { PrintPage(Page1); }
void Text14_31Page2() { PrintPage(Page2); }
void Text14_31Page3() { PrintPage(Page3); }
void Text14_31Page4() { PrintPage(Page4); }
void Text14_31Page5() { PrintPage(Page5); }

void Illustration14_31() { RunStep(Steps); }
