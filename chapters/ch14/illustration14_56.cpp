// 14.56: the horizontal projection of the line a of the plane Gamma(a, h1),
// perpendicular to the plane Sigma(h, f).  A perpendicular n to Sigma through
// A lies in Gamma (n'' perpendicular to f'', n' to h'); here n' falls on h1',
// so Gamma projects horizontally and a' lies on h1'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double PlanSlope0To2;
double FrontSlope0To1;

constexpr int StepCount = 5;
constexpr COLORREF NoteBlue = 0x640000;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, GivenBlue, {{RunFont::Symbol, "S ("}, {RunFont::Italic, "h ,  f"}, {RunFont::Symbol, ") ^ G ("}, {RunFont::Italic, "a ,  h"}, {RunFont::Index, "1"}, {RunFont::Symbol, ")"},
                          {RunFont::Body, ".  Найти", BlackText}}},
    {450, 32, BlackText, {{RunFont::Body, "горизонтальную  проекцию  прямой  "}, {RunFont::Italic, "a .", GivenBlue}}},
};

const RunLine Page2[] = {
    {470, 65, BlackText, {{RunFont::Body, "Так  как  плоскости  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "  и  "},
                          {RunFont::Symbol, "G"}, {RunFont::Body, "  взаим-"}}},
    {460, 85, BlackText, {{RunFont::Body, "но  перпендикулярны,  через  точку  "}, {RunFont::Symbol, "G"}}},
    {460, 105, BlackText, {{RunFont::Body, "можно  провести  прямую,  перпенди-"}}},
    {460, 125, BlackText, {{RunFont::Body, "кулярную  плоскости  "}, {RunFont::Symbol, "S ."}}},
    {490, 150, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "A"}, {RunFont::Symbol, " О "}, {RunFont::Italic, " n, n"}, {RunFont::Symbol, " ^ S"}, {RunFont::Body, " ("}, {RunFont::Italic, "n''"},
                           {RunFont::Symbol, " ^ "}, {RunFont::Italic, " f '', n'"}, {RunFont::Symbol, " ^ "}, {RunFont::Italic, " h'"}, {RunFont::Body, ")"}}},
    {490, 175, BlackText, {{RunFont::Body, "2)  так  как  "}, {RunFont::Italic, "n' = h'"}, {RunFont::Index, "1"},
                           {RunFont::Body, ",  плоскость  "}, {RunFont::Symbol, "G"}}},
    {515, 195, BlackText, {{RunFont::Body, "горизонтально  проецирующая,"}}},
    {515, 215, BlackText, {{RunFont::Body, "поэтому  "}, {RunFont::Italic, "a' = n'"}}},
};

const RunLine Page3[] = {
    {490, 240, NoteBlue, {{RunFont::Body, "Если  горизонтали  двух  взаимно"}}},
    {455, 260, NoteBlue, {{RunFont::Body, "перпендикулярных  плоскостей  перпен-"}}},
    {455, 280, NoteBlue, {{RunFont::Body, "дикулярны,  а  одна  из  плоскостей  -"}}},
    {455, 300, NoteBlue, {{RunFont::Body, "общего  положения,  то  другая  -  гори-"}}},
    {455, 320, NoteBlue, {{RunFont::Body, "зонтально  проецирующая."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 57), .flow = Page1};
MORLIN_PAGE("14.56", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.56", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.56", Page3Text);

void Step0() {
    SetCaption("    14.56  Доопределить  плоскость");
    OriginX = 40;
    OriginY = 230;
    const double u = 2.8;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 35 * u;
    tz[0] = OriginY - 20 * u;
    tx[1] = tx[0] + 60 * u;
    ty[1] = ty[0];
    tz[1] = tz[0] - 50 * u;
    tx[2] = tx[0] + 75 * u;
    ty[2] = ty[0] + 45 * u;
    tz[2] = tz[0];
    PlanSlope0To2 = H.Slope(0, 2);
    tx[3] = tx[2] + 5 * u;
    ty[3] = ty[0] + 20 * u;
    tz[3] = OriginY;
    tx[4] = tx[1] - 15 * u;
    ty[4] = ty[3] - (tx[4] - tx[3]) / PlanSlope0To2;
    tz[4] = tz[3];
    tx[5] = tx[3] + 40 * u;
    tz[5] = tz[3] - 55 * u;
    SelectTextColour(BlackText);
    Select(ThickPen(4));
    F.Line(0, 1);
    H.Line(0, 1);
    F.Line(0, 2);
    H.Line(0, 2);
    F.Line(3, 4);
    H.Line(3, 4);
    F.Line(3, 5);
    Select(EmeraldPen);
    Line(F.At(0), H.At(0));
    Line(F.At(3), H.At(3));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(3), H.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(1), F.Y(1), -20, -17, "f ''"}, {H.X(1), H.Y(1), -20, 3, "f '"},
                      {F.X(2), F.Y(2), -20, -22, "h''"}, {H.X(2), H.Y(2), -10, 3, "h'"},
                      {F.X(4), F.Y(4), 5, 3, "h''"}, {H.X(4), H.Y(4), 18, -20, "h'"},
                      {F.X(3), F.Y(3), 8, -8, "A''"}, {H.X(3), H.Y(3), 10, -12, "A'"},
                      {F.X(5), F.Y(5), -3, 8, "a''"}});
    Labels(15, 0, 0, {{F.X(4), F.Y(4), 15, 13, "1"}, {H.X(4), H.Y(4), 28, -10, "1"}});
    Text14_56Page1();
}

void Step1() {
    FrontSlope0To1 = F.Slope(0, 1);
    F.Meet(10, 3, -1 / FrontSlope0To1, 0, FrontSlope0To1);
    F.Set(11, 1.1 * tx[10] - 0.1 * tx[3], 1.1 * tz[10] - 0.1 * tz[3]);
    F.Line(ThickPen(4), 3, 11);
    RightAngleSign(CornersOnRoots(F.At(10), FrontSlope0To1, -1 / FrontSlope0To1, 13, LargerX, LargerX, LargerX), Sy(2));
    Dots(ThinPen(4), ColorBrush(14), {F.At(3)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{10, 42, 28, "n''"}});
    Text14_56Page2();
}

void Step2() {
    H.Meet(12, 3, -1 / PlanSlope0To2, 0, PlanSlope0To2);
    RightAngleSign(CornersOnRoots(H.At(12), PlanSlope0To2, -1 / PlanSlope0To2, 13, SmallerX, SmallerX, SmallerX), Sy(2));
    H.Labels(20, 0, 3, {{4, 43, -20, "=  n'"}});
}

void Step3() {
    H.Labels(20, 0, 3, {{4, 93, -20, "=>"}});
    H.Labels(22, 1, 0, {{4, 128, -22, "G ^ P"}});
    H.Labels(15, 0, 0, {{4, 178, -12, "1"}});
    Text14_56Page3();
}

void Step4() {
    ty[5] = ty[3] - (tx[5] - tx[3]) / PlanSlope0To2;
    H.Line(ThickPen(4), 3, 5);
    Dots(ThinPen(4), ColorBrush(14), {H.At(3)}, FloatScaled{3});
    // The names of the drawing are black, whatever colour the note left.
    LabelsIn(BlackText, 20, 0, 3, {{H.X(5), H.Y(5), -10, 20, "a'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_56Page1() { PrintPage(Page1Text); }
void Text14_56Page2() { PrintPage(Page2Text); }
void Text14_56Page3() { PrintPage(Page3Text); }

void Illustration14_56() { RunStep(Steps); }
