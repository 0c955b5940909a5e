// The ten text pages of illustration 7.1: the equations of a curve, its
// projections, plane and space curves, the tangent and the curvature.
#include "chapters/ch07/ch07.h"
#include "kit/space.h"

namespace {

// The text of a page is spread over several tables that meet only by their coordinates. A line in
// one face and colour is a TextLine here; a line that mixes faces is a SetLine, whose runs follow
// one another. The jump from y 90 to y 140 leaves room for the equations at y 115, and the last
// line starts at x 397 because the blue "t" of Page1FormulaLines stands before it at x 381.
const TextLine Page1Body[] = {
    {395, 30, "Кривая – это множество точек, коорди-"},
    {381, 50, "наты которых являются функциями одной"},
    {381, 70, "переменной: однопараметрическое множество."},
    {400, 90, "Уравнение кривой в параметрической форме"},
    {397, 140, "– параметр."},
};
// Two gaps are kept for Page2Equations: y 200 to 270 takes the implicit system at 218 and 244, and
// the explicit form at y 335 comes below the last line here. The first line starts at 160, just
// under the last line of page 1 at 140 in the same column, so text added to page 1 would run into
// it.
const TextLine Page2Body[] = {
    {400, 160, "Кривую можно задать и как линию пере-"},
    {380, 180, "сечения двух поверхностей, т. е. записать"},
    {380, 200, "в  виде"},
    {380, 270, "–  уравнение  кривой  в  неявной  форме."},
    {400, 290, "Кривая задана явно, если две координаты"},
    {380, 310, "её точек выражены через третью, например:"},
};
// The first line continues a sentence begun in Page3Lines at y 400, so the two must be reworded
// together. The space between y 420 and 500 holds the two rows of formulas for the projections.
const TextLine Page3Body[] = {
    {20, 420, "проекции  –  горизонтальная и фронтальная,"},
    {40, 500, "Если кривая ограничена, то габаритные"},
    {20, 520, "прямоугольники её проекций согласованы"},
    {20, 540, "по линиям связи."},
};
// Braces are upright and of body height, unlike the italic formulas between them, hence a table of
// their own. The closing ones stand at fixed x, so a longer formula in Page3Lines, which starts at
// x 140, would run into them at 247 or 249 without pushing them on.
const TextLine Page3Braces[] = {{122, 445, "{"}, {247, 445, "},"}, {124, 475, "{"}, {249, 475, "}."}};
// Names of the two projections, left of the opening braces. The row of m' has 0 as its third
// coordinate, the row of m'' has 0 as its second. Each row is made of three tables, at y 445 and
// 475 here and in Page3Braces but 447 and 477 in Page3Lines, so move all three together.
const TextLine Page3Formula[] = {
    {100, 445, "m'"},
    {100, 475, "m''"},
};
// The first line of a paragraph is indented 15 units, 435 against 420. Pages 4, 5 and 6 stack in
// one column, at y 20 to 60, 100 to 220 and 245 to 325.
const TextLine Page4Body[] = {
    {435, 20, "Чтобы задать кривую в общем случае,"},
    {420, 40, "помимо двух проекций нужно указать"},
    {420, 60, "её точку или направление движения."},
};
// clang-format off
const TextLine Page5Body[] = {
    {440, 100, "Если проекции кривой имеют точки пере-"},
    {419, 120, "сечения скрещивающихся прямых, то кри-"},
    {419, 140, "вая не плоская, а пространственная."},
    {440, 160, "Если таких точек нет, кривую можно"},
    {420, 180, "проверить на принадлежность плоскости,"},
    {420, 200, "проведя несколько хорд: не окажутся ли"},
    {420, 220, "какие-либо две из них скрещивающимися."},
};
// clang-format on
const TextLine Page6Body[] = {
    {440, 245, "На  рис.  хорды  12  и  34  пересекаются."},
    {420, 265, "Так будет для любой пары хорд, пото-"},
    {420, 305, "полученный как пересечение эллип-"},
};
// The page's formulas: blue italic 22; the membership sign in the Symbol
// face of 23 (byte 0xCE: the Cyrillic "О" of the code page, written here in
// UTF-8 like every text), half a unit up, which sets its foot on the
// baseline of the letters beside it (the Symbol face's glyph stands a little
// lower in its cell than Times' letters: two units up it floated above M);
// the indices upright 16, ten down.
const SetFont FormulaFont = SetFont(FixedHeight(22), Times, Italic);
// Used for the membership sign on page 7 alone; the rise of half a unit is given there as -0.5,
// since a positive offset in a run lowers it.
const SetFont SignFont = SetFont(FixedHeight(23), Symbol, Regular);
// For the indices of the points M on pages 7 and 9; the functions' indices have their own smaller
// fonts.
const SetFont IndexFont = SetFont(FixedHeight(16), Times, Regular);
// The tangent's indices 0 of t: upright 14, ten down; the curvature's
// powers bold 15, two up; each touches what it follows, and the bracket or
// full stop after it touches it.
const SetFont PointIndex = SetFont(FixedHeight(14), Times, Regular);
// Used on page 10 for the squares and the 3/2, with the offset -2, which raises them.
const SetFont Power = SetFont(FixedHeight(15), Times, Bold);
// The indices of the functions f and F: upright 15 in the equations of
// page 1, 14 on pages 2 and 3, ten down, each half a unit after its letter.
const SetFont FunctionIndex = SetFont(FixedHeight(15), Times, Regular);
// The lowercase f takes this index at offset 10, but the two capital F of page 2 take it at 11.
const SetFont FunctionIndex14 = SetFont(FixedHeight(14), Times, Regular);
// Has the body height, like the opening brace in Page1Open, so that the closing brace at the end
// of the equation run matches it in size.
const SetFont BraceFont = SetFont(PageBody, Times, Regular);
// clang-format off
const SetLine Page1Equations[] = {
    {470, 115, BlueText, {{FormulaFont, 0, "x = f"}, {FunctionIndex, 0.5, "1", 10},
                          {FormulaFont, 1, "(t),  y = f"}, {FunctionIndex, 0.5, "2", 10},
                          {FormulaFont, 1, "(t),  z = f"}, {FunctionIndex, 0.5, "3", 10},
                          {FormulaFont, 1, "(t)"}, {BraceFont, 4, "},"}}},
};
// The first two lines form the implicit system and start at x 530, to the right of the double rule
// that Text7_1Page2 draws at 515 and 520. Changing their x or y means changing those strokes too.
const SetLine Page2Equations[] = {
    {530, 218, BlueText, {{FormulaFont, 0, "F"}, {FunctionIndex14, 0.5, "1", 11},
                          {FormulaFont, 1, "(x, y, z) = 0,"}}},
    {530, 244, BlueText, {{FormulaFont, 0, "F"}, {FunctionIndex14, 0.5, "2", 11},
                          {FormulaFont, 1, "(x, y, z) = 0"}}},
    {500, 335, BlueText, {{FormulaFont, 0, "y = f"}, {FunctionIndex14, 0.5, "1", 10},
                          {FormulaFont, 1, "(x),  z = f"}, {FunctionIndex14, 0.5, "2", 10},
                          {FormulaFont, 1, "(x)."}}},
};
// clang-format on
// clang-format off
const SetLine Page7Lines[] = {
    {370, 50, BlackText, {{RunFont::Body, 0, "Касательной к кривой"},
                          {FormulaFont, 5, "m", 0, BlueText},
                          {RunFont::Body, 5, "в точке"},
                          {FormulaFont, 5, "M", 0, BlueText},
                          {SignFont, 2, "\xD0\x9E", -0.5, BlueText},
                          {FormulaFont, 5, "m", 0, BlueText},
                          {RunFont::Body, 5, "называется"}}},
    {370, 70, BlackText, {{RunFont::Body, 0, "предельное положение секущей"},
                          {FormulaFont, 5, "M", 0, BlueText},
                          {IndexFont, 0.5, "1", 10, BlueText},
                          {FormulaFont, 3, "M", 0, BlueText},
                          {RunFont::Body, 1, ", когда точка"}}},
    {{370, 373}, 90, BlueText, {{FormulaFont, 0, "M"},
                                {IndexFont, 0.5, "1", 10},
                                {RunFont::Body, 5, "стремится вдоль кривой", 0, BlackText},
                                {FormulaFont, 5, "m"},
                                {RunFont::Body, 5, "к точке", 0, BlackText},
                                {FormulaFont, 5, "M."}}},
};
// clang-format on
const TextLine Page9Body[] = {
    {20, 90, "её центра при этом изменятся; предельная окружность называется  кругом  кривизны."},
};
// clang-format off
const SetLine Page9Lines[] = {
    {40, 50, BlackText, {{RunFont::Body, 0, "Рассмотрим на кривой"},
                         {FormulaFont, 8, "m", 0, BlueText},
                         {RunFont::Body, 8, "три точки,"},
                         {FormulaFont, 8, "M, M", 0, BlueText},
                         {IndexFont, 0.5, "1", 10, BlueText},
                         {FormulaFont, 0.5, ", M", 0, BlueText},
                         {IndexFont, 0.5, "2", 10, BlueText},
                         {RunFont::Body, 1, ",  и проведём  через  них  окружность."}}},
    {20, 70, BlackText, {{RunFont::Body, 0, "Устремим точки"},
                         {FormulaFont, 5, "M", 0, BlueText},
                         {IndexFont, 0.5, "1", 10, BlueText},
                         {FormulaFont, 0.5, ", M", 0, BlueText},
                         {IndexFont, 0.5, "2", 10, BlueText},
                         {RunFont::Body, 5, "вдоль кривой"},
                         {FormulaFont, 5, "m", 0, BlueText},
                         {RunFont::Body, 5, "к точке"},
                         {FormulaFont, 5, "M", 0, BlueText},
                         {RunFont::Body, 1, ". Радиус  окружности и положение"}}},
    {40, 110, BlackText, {{RunFont::Body, 0, "Величина, обратная радиусу круга кривизны в точке"},
                          {FormulaFont, 5, "M", 0, BlueText},
                          {RunFont::Body, 1, ", называется кривизной,"},
                          {FormulaFont, 5, "k(M).", 0, BlueText}}},
};
// clang-format on

// The page's body: HeightAbove165(21.5, 20.5).Height(), black, and the height
// later steps' labels take (TextFontHeight); formulas in blue italic 22.
constexpr Banded Formula = FixedHeight(22);

// Only the opening brace has a fixed place, 18 units before the equations at x 470. The closing
// one is the last run of Page1Equations and so moves with the width of the formulas.
const TextLine Page1Open[] = {{452, 115, "{"}};
// Shares y 140 with the last line of Page1Body and reads as its first word; the 16 units between
// them are fixed, not measured from the ink.
const TextLine Page1FormulaLines[] = {{381, 140, "t"}};
// One block has one height, colour and face, so the upright brace and the italic parameter need
// two.
const PageBlock Page1Runs[] = {
    {PageBody, BlueText, Page1Open},
    {Formula, BlueText, Page1FormulaLines, Times, Italic},
};
// Designated initialisers must keep the order in which the members are declared, or the code does
// not compile; a new field has to go in at its proper place in the list.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Body,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page1Equations};
MORLIN_PAGE("7.1", Page1);

// No block is needed here, as the blue formulas are all set lines; the double rule is not in the
// description but drawn after it is printed.
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Body,
                               .setsTextFontHeight = true,
                               .setLines = Page2Equations};
MORLIN_PAGE("7.1", Page2);

// Each run after the ink of the one before.
const PageDescription Page7 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .title = {510, 20, "Касательная", 25, BlueText},
                               .setsTextFontHeight = true,
                               .setLines = Page7Lines};
MORLIN_PAGE("7.1", Page7);

// The body, then the braces and the formulas in blue; the indices of f
// follow their letters.  The curve's name two blanks after the
// words before it, the words after it two blanks on.
// clang-format off
const SetLine Page3Lines[] = {
    {40, 400, BlackText, {{RunFont::Body, 0, "На  рис.  изображены  кривая"},
                          {FormulaFont, 8, "m", 0, BlueText},
                          {RunFont::Body, 8, "и  две  её"}}},
    {140, 447, BlueText, {{FormulaFont, 0, "f"}, {FunctionIndex14, 0.5, "1", 10},
                          {FormulaFont, 1, "(t),  f"}, {FunctionIndex14, 0.5, "2", 10},
                          {FormulaFont, 1, "(t), 0"}}},
    {140, 477, BlueText, {{FormulaFont, 0, "f"}, {FunctionIndex14, 0.5, "1", 10},
                          {FormulaFont, 1, "(t),  0,  f"}, {FunctionIndex14, 0.5, "3", 10},
                          {FormulaFont, 1, "(t)"}}},
};
// clang-format on
const PageBlock Page3Runs[] = {{PageBody, BlueText, Page3Braces}, {Formula, BlueText, Page3Formula, Times, Italic}};
// Uses all three sources: black body lines, blue blocks for braces and names, and set lines for
// the opening sentence and the coordinates.
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Body,
                               .blocks = Page3Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("7.1", Page3);

const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Body, .setsTextFontHeight = true};
MORLIN_PAGE("7.1", Page4);
const PageDescription Page5 = {.height = PageBody, .colour = BlackText, .lines = Page5Body, .setsTextFontHeight = true};
MORLIN_PAGE("7.1", Page5);

// clang-format off
const SetLine Page6Lines[] = {
    {420, 285, BlackText, {{RunFont::Body, 0, "му  что  кривая"},
                           {FormulaFont, 8, "m (m', m'')", 0, BlueText},
                           {RunFont::Body, 8, "–  плоская  (эллипс,"}}},
    {420, 325, BlackText, {{RunFont::Body, 0, "тических цилиндров с основаниями"},
                           {FormulaFont, 5, "m', m''.", 0, BlueText}}},
};
// clang-format on
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Body,
                               .setsTextFontHeight = true,
                               .setLines = Page6Lines};
// The body leaves out y 285 and 325, which Page6Lines fills because those lines contain blue
// formulas. Words are hyphenated across the two tables ("пото-" at 265 goes on as "му" at 285,
// "эллип-" at 305 as "тических" at 325), so neither can be rewrapped alone.
MORLIN_PAGE("7.1", Page6);

// clang-format off
const SetLine Page8Lines[] = {
    {372, 330, BlackText, {{RunFont::Body, 0, "Если  уравнение  кривой"},
                           {FormulaFont, 8, "r(t) = (x(t), y(t), z(t))", 0, BlueText},
                           BarOverLetters(0, 1, 4),
                           {RunFont::Body, 1, ",  то"}}},
    {372, 353, BlackText, {{RunFont::Body, 0, "уравнение касательной в точке"},
                           {FormulaFont, 5, "(x(t", 0, BlueText}, {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, "), y(t", 0, BlueText}, {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, "), z(t", 0, BlueText}, {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, "))", 0, BlueText}}},
    // The tangent's equation and the derivative, each r with its bar.
    {372, 376, BlackText, {{RunFont::Body, 0, "есть"},
                           {FormulaFont, 5, "r(t) − r(t", 0, BlueText},
                           BarOverLetters(0, 1, 4),
                           BarOverLetters(9, 1, 4),
                           {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, ") = r'(t", 0, BlueText},
                           BarOverLetters(4, 1, 4),
                           {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, ") (t − t", 0, BlueText},
                           {PointIndex, 0.5, "0", 10, BlueText},
                           {FormulaFont, 0.5, ")", 0, BlueText},
                           {RunFont::Body, 5, "("},
                           {FormulaFont, 1, "r'", 0, BlueText},
                           BarOverLetters(0, 1, 4),
                           {RunFont::Body, 5, "–  производная)."}}},
};
// clang-format on
const PageDescription Page8Text = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page8Lines};
// BarOverLetters stands after the run it marks, and its first argument counts UTF-8 bytes, not
// letters. In "r(t) − r(t" the second r is the eighth character, index 7, but the minus sign takes
// three bytes, so its bar is given at 9. Recount when the text before a barred letter changes.
MORLIN_PAGE("7.1", Page8Text);

// Holds the title alone, and unlike the other descriptions it does not set TextFontHeight; that is
// left to Page9Text.
const PageDescription Page9Head = {.height = Formula,
                                   .colour = BlueText,
                                   .lines = {},
                                   .style = Italic,
                                   .title = {320, 20, "Кривизна", 25, BlueText}};
// The single body line at y 90 falls between the set lines at 70 and 110 and finishes the sentence
// begun at 70.
const PageDescription Page9Text = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = Page9Body,
                                   .setsTextFontHeight = true,
                                   .setLines = Page9Lines};
MORLIN_PAGE("7.1", Page9Head);
MORLIN_PAGE("7.1", Page9Text);

// clang-format off
const SetLine Page10Lines[] = {
    {20, 140, BlackText, {{RunFont::Body, 0, "Для плоской кривой"},
                          {FormulaFont, 5, "r(t) = (x(t), y(t))", 0, BlueText},
                          {RunFont::Body, 5, "кривизна в точке"},
                          {FormulaFont, 5, "M", 0, BlueText},
                          {RunFont::Body, 5, "равна"},
                          {FormulaFont, 5, "k = |y''x' − x''y'|/(x'", 0, BlueText},
                          {Power, 0.5, "2", -2, BlueText},
                          {FormulaFont, 4, "+ y'", 0, BlueText},
                          {Power, 0.5, "2", -2, BlueText},
                          {FormulaFont, 0.5, ")", 0, BlueText},
                          {Power, 1, "3/2", -2, BlueText},
                          {FormulaFont, 1, ".", 0, BlueText}}},
};
// clang-format on
const PageDescription Page10 = {.height = PageBody,
                                .colour = BlackText,
                                .lines = {},
                                .setsTextFontHeight = true,
                                .setLines = Page10Lines};
// The formula is cut wherever a power is raised, and the run after a square opens with a gap of 4
// before its plus. To check the signs and powers after an edit, take x = 2cos t, y = 2sin t: the
// numerator is 4, the denominator 4 to the 3/2, that is 8, and k = 1/2, the inverse of the radius,
// as page 9 defines it.
MORLIN_PAGE("7.1", Page10);

}  // namespace

void Text7_1Page1() { PrintPage(Page1); }

// Prints the text first and then adds the double rule that marks the two implicit equations as a
// system.
void Text7_1Page2() {
    // When the page was not printed the strokes are skipped too, so they cannot appear without
    // their equations.
    if (!PrintPage(Page2)) return;
    const View page(DesignUnits);
    // Nothing here puts the former pen back, so this one stays selected after the return.
    Select(ThinPen(DarkBlue));
    // From y 216 to 268 the rule spans both equations, at 218 and 244, and ends just above the
    // body line at 270.
    page.Line(Pt{520, 216}, Pt{520, 268});
    page.Line(Pt{515, 216}, Pt{515, 268});
}

void Text7_1Page3() { PrintPage(Page3); }

void Text7_1Page4() { PrintPage(Page4); }
void Text7_1Page5() { PrintPage(Page5); }
void Text7_1Page6() { PrintPage(Page6); }

void Text7_1Page7() { PrintPage(Page7); }

// The bar over r leaves ThinPen(DarkBlue) selected.
void Text7_1Page8() { PrintPage(Page8Text); }

// The page is two descriptions printed in turn, the title and then the text.
void Text7_1Page9() {
    // A title that was not printed stops the text as well.
    if (!PrintPage(Page9Head)) return;
    // The result is not needed, since nothing is drawn after the text.
    PrintPage(Page9Text);
}

// Its one line, at y 140, comes below the last line of page 9 at 110.
void Text7_1Page10() { PrintPage(Page10); }
