// The text pages of illustration 8.13: the problem, the idea of the
// solution and the five numbered stages of the construction.  Pages 3 to 6
// first whiten the lower right panel, where the stage before stood; page 7
// prints page 6 (stage 5) again, higher, and stage 6 under it.  From the
// stage of page 7 on the problem statement stands higher as well, for the
// room the longer page needs.  Each name, sign and bracket set
// into a line is a run of its line, after the ink of the run before.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The pages' own design places, scaled once.
const View d(DesignUnits);

// The pages' names in italic, their plane signs in the Symbol face.
constexpr RunStyle Signs25 = {.sign = 25, .italic = 22};
constexpr RunStyle Signs24 = {.sign = 24, .italic = 22};

// The white panel of the numbered stages.
void Panel() { WhiteToBottomRight(400, 400); }

// ------------------------------------------------------------- page 1
// The point K is written with its sign, a small black dot between brackets.
constexpr RunStyle TaskFonts = {.sign = 25, .ring = 2, .italic = 22};
// clang-format off
const SetLine Task[] = {
    {405, 310, NavyText, {{RunFont::Body, 0, "Задача:"}}},
    {475, 310, BlackText, {{RunFont::Body, 0, "Построить проекции прямого круго-"}}},
    {405, 330, BlackText, {{RunFont::Body, 0, "вого конуса, ось которого идёт через ("},
                           RingAfterInk(RingFill::Black, 2.5, 12, LineColour),
                           {RunFont::Body, 2.5, ")"},
                           {RunFont::Italic, 8, "K,"}}},
    {405, 350, BlackText, {{RunFont::Body, 0, "основание лежит в пл."},
                           {RunFont::Symbol, 5, "S", -3},
                           {RunFont::Body, 2, "("},
                           {RunFont::Italic, 2, "m || n"},
                           {RunFont::Body, 1, "),  а  пл."},
                           {RunFont::Italic, 5, "ABC"}}},
    {405, 370, BlackText, {{RunFont::Body, 0, "касается его боковой поверхности."}}},
};
// clang-format on
const PageDescription Page1 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = TaskFonts,
                               .setLines = Task};
MORLIN_PAGE("8.13", Page1);

// ------------------------------------------------------------- page 2
const TextLine Idea[] = {
    {422, 400, "Конус  лежит  в  двугранном  угле  между"},  {406, 420, "данными  плоскостями.  Его  ось,  проведён-"},
    {406, 460, "пересекает  плоскости  в  вершине  конуса"}, {406, 480, "и  в  центре  его  основания."},
    {427, 500, "Линия  пересечения  плоскостей  опреде-"},   {406, 520, "ляет  радиус  основания."},
};
// clang-format off
const SetLine IdeaAxis[] = {
    {406, 440, BlackText, {{RunFont::Body, 0, "ная  через  точку"},
                           {RunFont::Italic, 6, "K"},
                           {RunFont::Body, 6, "перпендикулярно пл."},
                           {RunFont::Symbol, 4, "S,", -3}}},
};
// clang-format on
const PageDescription Page2 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Idea,
                               .setsTextFontHeight = true,
                               .runStyle = Signs24,
                               .setLines = IdeaAxis};
MORLIN_PAGE("8.13", Page2);

// ------------------------------------------------------------- page 3
// Each stage: its number in the heading's colour, then its text a word
// space after it, over the white panel of the stages.
// clang-format off
const SetLine Stage1First[] = {
    {406, 400, NavyText, {{RunFont::Body, 0, "1) "},
                          WithinBlanks(RunFont::Body, "Строим  линию  пересечения  пл.", 0, BlackText),
                          WithinBlanks(RunFont::Symbol, "S", -3, BlackText),
                          {RunFont::Body, 2, "(", 0, BlackText},
                          {RunFont::Italic, 2, "m || n", 0, BlackText},
                          {RunFont::Body, 1, ")", 0, BlackText}}},
};
// clang-format on
const TextLine Stage1[] = {
    {420, 445, "Поскольку  плоскость  задана  прямыми"},
    {406, 485, "вспомогательные  секущие  плоскости"},
    {406, 505, "параллельны,  и  в  построении  появляются"},
    {406, 525, "только  три  промежуточные  точки."},
};
const PageBlock Stage1Runs[] = {{.height = SteppedBody8, .colour = BlackText, .lines = Stage1}};
const PageDescription Page3 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Stage1Runs,
                               .setsTextFontHeight = true,
                               .runStyle = Signs25,
                               .setLines = Stage1First};
MORLIN_PAGE("8.13", Page3);
// The second line with the plane ABC; the fourth, after the planes of the
// first two are set in: it starts with the two lines' letters, each word
// two blanks after the ink before it and the comma close after the n.
// clang-format off
const SetLine Stage1Letters[] = {
    {432, 420, BlackText, {{RunFont::Body, 0, "с  пл."},
                           {RunFont::Italic, 6, "ABC."}}},
    {406, 465, BlackText, {{RunFont::Italic, 0, "m"},
                           {RunFont::Body, 8, "и"},
                           {RunFont::Italic, 8, "n"},
                           {RunFont::Body, 1, ",  которые  параллельны,  то  и"}}},
};
// clang-format on
const PageDescription Page3Letters = {.height = SteppedBody8,
                                      .colour = BlackText,
                                      .lines = {},
                                      .runStyle = Signs25,
                                      .setLines = Stage1Letters};
MORLIN_PAGE("8.13", Page3Letters);

// ------------------------------------------------------------- page 4
const TextLine Stage2[] = {
    {432, 400, "Последовательно  заменяем  горизонталь-"},
    {432, 420, "ную  и  фронтальную  плоскости  проек-"},
    {432, 460, "проецирующее  положение."},
    {431, 483, "Получаем  вершину  конуса,  центр  осно-"},
    {432, 503, "вания  и  радиус  окружности  основания."},
};
// clang-format off
const SetLine Stage2Planes[] = {
    {432, 440, BlackText, {{RunFont::Body, 0, "ций,  приводя  пл."},
                           {RunFont::Symbol, 4, "S", -3},
                           {RunFont::Body, 2, "("},
                           {RunFont::Italic, 2, "m || n"},
                           {RunFont::Body, 1, ")  и"},
                           {RunFont::Symbol, 6, "W", -3},
                           {RunFont::Body, 2, "("},
                           {RunFont::Italic, 2, "ABC"},
                           {RunFont::Body, 1, ")  в"}}},
};
// clang-format on
const TextLine Stage2Numbers[] = {{406, 400, "2) "}, {406, 483, "3) "}};
const PageDescription Page4 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage2,
                               .setsTextFontHeight = true,
                               .heading = Stage2Numbers,
                               .headingColour = NavyText,
                               .runStyle = Signs25,
                               .setLines = Stage2Planes};
MORLIN_PAGE("8.13", Page4);

// ------------------------------------------------------------- page 5
// The system of planes П1/П2, each П with its bar and index: the signs
// stand two units up, so that each bar runs between their tops and the line
// above.
constexpr RunStyle Stage4Fonts = {.sign = 24, .index = 17, .italic = 22};
// clang-format off
const SetLine Stage4[] = {
    {406, 400, NavyText, {{RunFont::Body, 0, "4) "},
                          WithinBlanks(RunFont::Body, "Воспроизводим  отрезок", 0, BlackText),
                          WithinBlanks(RunFont::Italic, "OS", 0, BlackText),
                          {RunFont::Body, 5, "(", 0, BlackText},
                          {RunFont::Italic, 2, "O'S', O''S''", 0, BlackText},
                          {RunFont::Body, 1, ") с", 0, BlackText}}},
    {432, 423, BlackText, {{RunFont::Body, 0, "учётом  того,  что  в  системе"},
                           {RunFont::Symbol, 5, "P", -2},
                           BarOverText(0, 0, 0, 15, -2),
                           {RunFont::Index, 1, "1", 8},
                           {RunFont::Symbol, 2, "/ P", -2},
                           BarOverText(0, 11, 0, 26, -2),
                           {RunFont::Index, 1, "2", 8},
                           {RunFont::Body, 6, "отре-"}}},
    {432, 446, BlackText, {{RunFont::Body, 0, "зок"},
                           {RunFont::Italic, 8, "OS"},
                           {RunFont::Body, 8, "является  фронталью."}}},
};
// clang-format on
const PageDescription Page5 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Stage4Fonts,
                               .setLines = Stage4};
MORLIN_PAGE("8.13", Page5);

// --------------------------------------------------------- pages 6, 7
const TextLine Stage5[] = {
    {430, 400, "При  повороте  радиуса  основания  вокруг"},
    {414, 420, "центра  меняется  его  наклон  к  плоскости"},
    {414, 440, "проекций,  поэтому  окружность  основания"},
    {414, 460, "проецируется  в  эллипс,  большая  ось"},
    {414, 480, "которого  параллельна  плоскости  проекций."},
    {414, 500, "Она  равна  диаметру  основания  и  пер-"},
    {414, 520, "пендикулярна  проекции  оси  конуса."},
};
const TextLine Stage5Number[] = {{406, 400, "5) "}};
const PageDescription Page6 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage5,
                               .setsTextFontHeight = true,
                               .heading = Stage5Number,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page6);
// How far the problem statement and stage 5 move up when the longer page 7
// needs the room (design units).
constexpr double StatementRise = 80;
const TextLine Stage6[] = {
    {430, 465, "Малая  ось  эллипса  лежит  на  проекции"},
    {414, 485, "оси  конуса,  а  её  длину  находим  с  по-"},
    {414, 505, "мощью  дополнительной  плоскости  проек-"},
    {414, 525, "ций,  выбранной  параллельно  оси  конуса."},
};
const TextLine Stage6Number[] = {{406, 465, "6) "}};
const PageDescription Page7 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage6,
                               .setsTextFontHeight = true,
                               .heading = Stage6Number,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page7);

}  // namespace

namespace {

// The statement `lower` below its place (negative: higher), its rule under
// it moved with it; false when the pages are hidden.
bool StatementLowered(double lower) {
    if (!PrintPage(Page1, PageMove::Lower(PageMove::SetLinesAlone, lower))) return false;
    SelectTextColour(BlackText);
    RuleUnderShiftedPage(ThinPen(DarkBlue), 405, 395, lower);
    return true;
}

}  // namespace

void Text8_13Page1() { StatementLowered(0); }

void Text8_13Page2() { PrintPage(Page2); }

void Text8_13Page3() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page3);
    PrintPage(Page3Letters);
}

void Text8_13Page4() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page4);
}

void Text8_13Page5() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page5);
}

void Text8_13Page6() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page6);
}

// From the base's ellipse on, the statement and stage 5 stand StatementRise
// higher, stage 6 under them.
void Text8_13Page7() {
    if (!StatementLowered(-StatementRise)) return;
    if (!PrintPage(Page6, PageMove::Lower(PageMove::WholePage, -StatementRise))) return;
    PrintPage(Page7);
}
