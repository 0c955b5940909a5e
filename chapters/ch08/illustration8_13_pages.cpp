// The text pages of illustration 8.13: the problem, the idea of the
// solution and the five numbered stages of the construction.  Pages 3 to 6
// first whiten the lower right panel, where the stage before stood; page 7
// prints stage 5 again, higher, from the table of page 6, and stage 6 under
// it.  The problem statement moves up by TextShiftY (device pixels) when
// the longer page 7 needs the room.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

namespace {

// The pages' own design places, scaled once.
const Drawing d(DesignUnits);

// A design row in whole device pixels moved by the statement's whole-pixel
// shift: where a line of a moved page is written.
double MovedRow(double y, int shiftY) { return d.PixelPoint(Pt{0, y}).y + shiftY; }

PageFont StageBodyFont() {
    TextFontHeight = static_cast<short>(SteppedBody8.Height());
    return {TextFontHeight, Times, Regular};
}
PageFont PageItalicFont() { return {FixedHeight(22).Height(), Times, Italic}; }
PageFont PageSignFont(double h) { return {FixedHeight(h).Height(), Symbol, Regular}; }

// Lines at design (x, y) moved by shiftX device pixels across and shiftY
// down, in the font.
void Print(const TextLine* lines, int count, const PageFont& font, double shiftX, int shiftY) {
    for (int i = 0; i < count; ++i)
        PrintPiece(font, d.At(Pt{lines[i].x, 0}).x + shiftX, MovedRow(lines[i].y, shiftY), lines[i].text);
}
template <int N>
void Print(const TextLine (&lines)[N], const PageFont& font, double shiftX, int shiftY = 0) {
    Print(lines, N, font, shiftX, shiftY);
}
void StageNumber(double x, double y, const char* text, int shiftY = 0) {
    const TextLine line[] = {{x, y, text}};
    SelectTextColour(NavyText);
    Print(line, StageBodyFont(), 0, shiftY);
    SelectTextColour(BlackText);
}
// The white panel of the numbered stages.
void Panel() { WhiteToBottomRight(400, 400); }

// ---------------------------------------------- pieces set into a line
// The letters, signs and brackets inside a line follow the ink of what
// stands before them: each is written `gap` design units after the ink of
// the text before it, measured in that text's own font.
enum FontKind { BodyFont, ItalicFont, Sign25, Sign24 };
PageFont FontOf(FontKind kind) {
    switch (kind) {
    case ItalicFont: return PageItalicFont();
    case Sign25: return PageSignFont(25);
    case Sign24: return PageSignFont(24);
    default: return StageBodyFont();
    }
}
struct Link {
    FontKind font;
    const char* text;
    double y;    // design y of its cell
    double gap;  // design units after the ink before it
};
// The links after the text `after` written at device x in its font; each
// y moved by shiftY device pixels.  Returns the device x of the last one.
double Chain(FontKind font, double x, const char* after, const Link* links, int count, int shiftY = 0) {
    PageFont before = FontOf(font);
    for (int i = 0; i < count; ++i) {
        const PageFont own = FontOf(links[i].font);
        x = PieceAfterText(before, x, after, after, own, links[i].text, MovedRow(links[i].y, shiftY), links[i].gap);
        before = own;
        after = links[i].text;
    }
    return x;
}
template <int N>
double Chain(const TextLine& line, const Link (&links)[N], int shiftY = 0) {
    return Chain(BodyFont, Trunc(PageX(line.x, line.x)), line.text, links, N, shiftY);
}

// ------------------------------------------------------------- page 1
const TextLine Task[] = {
    {475, 310, "Построить проекции прямого круго-"},
    {405, 330, "вого конуса, ось которого идёт через ("},
    {405, 350, "основание лежит в пл."},
    {405, 370, "касается его боковой поверхности."},
};
// After the "(" of the second line the point sign, then ")" and "K,".
const Link TaskPoint[] = {{BodyFont, ")", 330, 9}, {ItalicFont, "K,", 330, 8}};
// clang-format off
const Link TaskPlanes[] = {{Sign25, "S", 347, 5},        {BodyFont, "(", 350, 2},   {ItalicFont, "m || n", 350, 5},
                           {BodyFont, "),  а  пл.", 350, 1}, {ItalicFont, "ABC", 350, 5}};
// clang-format on

// ------------------------------------------------------------- page 2
const TextLine Idea[] = {
    {422, 400, "Конус  лежит  в  двугранном  угле  между"},
    {406, 420, "данными  плоскостями.  Его  ось,  проведён-"},
    {406, 440, "ная  через  точку"},
    {406, 460, "пересекает  плоскости  в  вершине  конуса"},
    {406, 480, "и  в  центре  его  основания."},
    {427, 500, "Линия  пересечения  плоскостей  опреде-"},
    {406, 520, "ляет  радиус  основания."},
};
const PageDescription Page2 = {.height = SteppedBody8, .colour = BlackText, .lines = Idea, .setsTextFontHeight = true};
MORLIN_PAGE("8.13", Page2);
const Link IdeaAxis[] = {{ItalicFont, "K", 440, 6}, {BodyFont, "перпендикулярно пл.", 440, 6}, {Sign24, "S,", 437, 4}};

// ------------------------------------------------------------- page 3
const TextLine Stage1First[] = {{432, 400, "Строим  линию  пересечения  пл."}};
const TextLine Stage1[] = {
    {432, 420, "с  пл."},
    {420, 445, "Поскольку  плоскость  задана  прямыми"},
    {406, 485, "вспомогательные  секущие  плоскости"},
    {406, 505, "параллельны,  и  в  построении  появляются"},
    {406, 525, "только  три  промежуточные  точки."},
};
// clang-format off
const Link Stage1Planes[] = {
    {Sign25, "S", 397, 4}, {BodyFont, "(", 400, 2}, {ItalicFont, "m || n", 400, 4}, {BodyFont, ")", 400, 1}};
// clang-format on
const Link Stage1Abc[] = {{ItalicFont, "ABC.", 420, 6}};

// Each stage: its number in the heading's colour, then its text, over the
// white panel of the stages.
const TextLine Stage1Number[] = {{406, 400, "1) "}};
const PageBlock Stage1Runs[] = {{.height = SteppedBody8, .colour = BlackText, .lines = Stage1}};
const PageDescription Page3 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage1First,
                               .shift = ShiftBy(0, 0, 0, -5, 0),
                               .runs = Stage1Runs,
                               .setsTextFontHeight = true,
                               .heading = Stage1Number,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page3);
// The fourth line, after the planes of the first two are set in: it starts
// with the two lines' letters, each word two blanks after the ink before it
// and the comma close after the n.
constexpr SetFont LineLetter = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Stage1Letters[] = {
    {406, 406, 465, BlackText, {{LineLetter, 0, "m"},
                                {RunFont::Body, 8, "и"},
                                {LineLetter, 8, "n"},
                                {RunFont::Body, 1, ",  которые  параллельны,  то  и"}}},
};
// clang-format on
const PageDescription Page3Letters = {.height = SteppedBody8,
                                      .colour = BlackText,
                                      .lines = {},
                                      .setLines = Stage1Letters};
MORLIN_PAGE("8.13", Page3Letters);

// ------------------------------------------------------------- page 4
const TextLine Stage2[] = {
    {432, 400, "Последовательно  заменяем  горизонталь-"},
    {432, 420, "ную  и  фронтальную  плоскости  проек-"},
    {432, 440, "ций,  приводя  пл."},
    {432, 460, "проецирующее  положение."},
    {431, 483, "Получаем  вершину  конуса,  центр  осно-"},
    {432, 503, "вания  и  радиус  окружности  основания."},
};
// clang-format off
const Link Stage2Planes[] = {{Sign25, "S", 437, 4},      {BodyFont, "(", 440, 2}, {ItalicFont, "m || n", 440, 5},
                             {BodyFont, ")  и", 440, 1}, {Sign25, "W", 437, 6},   {BodyFont, "(", 440, 2},
                             {ItalicFont, "ABC", 440, 5}, {BodyFont, ")  в", 440, 1}};
// clang-format on
const TextLine Stage2Numbers[] = {{406, 400, "2) "}, {406, 483, "3) "}};
const PageDescription Page4 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage2,
                               .setsTextFontHeight = true,
                               .heading = Stage2Numbers,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page4);

// ------------------------------------------------------------- page 5
const TextLine Stage4[] = {
    {432, 400, "Воспроизводим  отрезок"},
    {432, 423, "учётом  того,  что  в  системе"},
    {432, 446, "зок"},
};
// clang-format off
const Link Stage4Segment[] = {
    {ItalicFont, "OS", 400, 5}, {BodyFont, "(", 400, 5}, {ItalicFont, "O'S', O''S''", 400, 4}, {BodyFont, ") с", 400, 3}};
// clang-format on
const Link Stage4Frontal[] = {{ItalicFont, "OS", 446, 8}, {BodyFont, "является  фронталью.", 446, 8}};
const TextLine Stage4Number[] = {{406, 400, "4) "}};
const PageDescription Page5 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage4,
                               .setsTextFontHeight = true,
                               .heading = Stage4Number,
                               .headingColour = NavyText};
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
const TextLine Stage6[] = {
    {430, 465, "Малая  ось  эллипса  лежит  на  проекции"},
    {414, 485, "оси  конуса,  а  её  длину  находим  с  по-"},
    {414, 505, "мощью  дополнительной  плоскости  проек-"},
    {414, 525, "ций,  выбранной  параллельно  оси  конуса."},
};
const TextLine Stage5Number[] = {{406, 400, "5) "}};
const PageDescription Page6 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage5,
                               .setsTextFontHeight = true,
                               .heading = Stage5Number,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page6);
// Page 7 prints stage 5 moved up by whole device pixels first.
const TextLine Stage6Number[] = {{406, 465, "6) "}};
const PageDescription Page7 = {.height = SteppedBody8,
                               .colour = BlackText,
                               .lines = Stage6,
                               .setsTextFontHeight = true,
                               .heading = Stage6Number,
                               .headingColour = NavyText};
MORLIN_PAGE("8.13", Page7);

}  // namespace

void Text8_13Page1() {
    if (TextHidden == 1) return;
    const int dy = TextShiftY;
    StageNumber(405, 310, "Задача:", dy);
    const PageFont body = StageBodyFont();
    Print(Task, body, 0, dy);
    // The point sign between the brackets of the second line: a black ring
    // logged as a sign of the line, so that the brackets are measured from it.
    const double lineX = Trunc(PageX(Task[1].x, Task[1].x));
    const double open = TextInk(body, lineX, Task[1].text).right;
    const double closeX = Chain(BodyFont, lineX, Task[1].text, TaskPoint, 1, dy);
    Chain(BodyFont, closeX, ")", TaskPoint + 1, 1, dy);
    const double close = TextInk(body, closeX, ")").left;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    PageDegreeRing(body, MovedRow(Task[1].y, dy), (open + close) / 2, MovedRow(342, dy), d.Length(2));
    Chain(Task[2], TaskPlanes, dy);
    LineToRightEdge(ThinPen(DarkBlue), {d.At(Pt{405, 0}).x, MovedRow(395, dy)});
}

void Text8_13Page2() {
    if (!PrintPage(Page2)) return;
    Chain(Idea[2], IdeaAxis);
}

void Text8_13Page3() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page3);
    const double shift = Page3.shift.Pixels();
    Chain(BodyFont, Trunc(PageX(Stage1First[0].x, Stage1First[0].x) + shift), Stage1First[0].text, Stage1Planes, 4);
    Chain(Stage1[0], Stage1Abc);
    PrintPage(Page3Letters);
}

void Text8_13Page4() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page4);
    Chain(Stage2[2], Stage2Planes);
}

void Text8_13Page5() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page5);
    Chain(Stage4[0], Stage4Segment);
    Chain(Stage4[2], Stage4Frontal);
    // The system of planes П1/П2, each П with its bar and index, then the
    // rest of the line.  The letters stand one unit low, so that
    // each bar runs between their tops and the line above.
    const PageFont sign = PageSignFont(24), index = {FixedHeight(17).Height(), Times, Regular};
    constexpr double SignRow = 421, IndexRow = 431;
    const Link first[] = {{Sign24, "P", SignRow, 5}};
    const double p1 = Chain(Stage4[1], first);
    const double i1 = PieceAfterTextOnRow(sign, p1, "P", "P", index, "1", IndexRow, 1);
    const double p2 = PieceAfterTextOnRow(index, i1, "1", "1", sign, "/ P", SignRow, 2);
    const double i2 = PieceAfterTextOnRow(sign, p2, "/ P", "P", index, "2", IndexRow, 1);
    const Link rest[] = {{BodyFont, "отре-", 423, 6}};
    Chain(BodyFont, i2, "2", rest, 1);
    // The bars over the two П, on the signs' row.
    const double barY = d.At(Pt{0, SignRow}).y;
    Select(ThinPen(Black));
    Tick({p1, barY}, 0, 0, 15, 0);
    Tick({p2, barY}, 11, 0, 26, 0);
}

void Text8_13Page6() {
    if (TextHidden) return;
    Panel();
    PrintPage(Page6);
}

void Text8_13Page7() {
    if (TextHidden) return;
    const int up = d.PixelLength(-StatementRise);
    StageNumber(406, 400, "5) ", up);
    Print(Stage5, StageBodyFont(), 0, up);
    PrintPage(Page7);
}
