// The twelve text pages of illustration 11.1, the properties of developments.
#include "chapters/ch11/ch11.h"

namespace {

// Holds the wording, positions, fonts and colours of twelve explanatory pages as constant tables,
// and prints one page for each function at the end. A text table gives the place and string of
// every line, and a formula table splits a line into runs with fonts of their own. A page
// description ties these tables to a body height and colours, and PrintPage works from that
// description alone. The functions take no arguments and keep no state, so a page is changed by
// editing its tables. Pages 3 and 4 share one string, and pages 5 to 7 share one table.
constexpr COLORREF Heading = 13107350;

// The body height of pages 11 and 12 (pages 1 to 9 are in PageBody, page 10
// in SteppedBody11).
constexpr Banded RuleC = Height15Scaled(20.5, 21.5, 21.5, 21.5, 19.5);

// The formulas' letters (Times italic) and Greek letters (Symbol), at the
// formula height.
constexpr SetFont FormulaLetter = {FixedHeight(22), Times, Italic};
// The Symbol typeface draws Greek glyphs at the codes of Latin letters, so the formula tables
// spell π as "p", β as "b" and α as "a". These strings must stay Latin: a real Greek character
// there, or a switch to the Times font, would break the formula. The "=" in "b =" can stay in the
// same run because Symbol has the equals sign at its usual code.
constexpr SetFont FormulaGreek = {FixedHeight(22), Symbol, Regular};

// Opens both page 3, at y 15, and page 4, at y 123, since both sentences begin with the same
// words. Rewording it for one cone changes the other, and the line that follows in each table has
// to continue it grammatically.
const char* const ConeLine = "Развёртка  боковой  поверхности прямого";

// clang-format off
const TextLine Page1Lines[] = {
    {40, 15, "Поверхность можно представить как гибкую"},
    {15, 35, "нерастяжимую плёнку. Поверхности, кото-"},
    {15, 55, "рые изгибанием можно совместить с пло-"},
    {15, 75, "скостью без складок и разрывов, называют"},
    {15, 95, "развёртывающимися, а полученную плоскую"},
    {15, 115, "фигуру — развёрткой поверхности."},
    {40, 135, "Развёртывающимися являются лишь ли-"},
    {15, 155, "нейчатые поверхности с одной направ-"},
    {14, 175, "ляющей (цилиндры, конусы, торсы),"},
    {15, 195, "а также многогранники."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {453, 15, "Простейший  случай  —  цилиндр  вра-"},
    {428, 35, "щения: развёртка боковой поверхности —"},
};
// The rectangle's sides 2πR and H after the word that names it.
// clang-format off
const SetLine Page2Formula[] = {
    {428, 55, BlackText, {{RunFont::Body, 0, "прямоугольник"},
                          {FormulaLetter, 5, "2"},
                          {FormulaGreek, 1, "p"},
                          {FormulaLetter, 1, "R"},
                          {FormulaLetter, 5, "H."}}},
};
// clang-format on
const TextLine Page3Lines[] = {
    {453, 15, ConeLine},
    {428, 35, "кругового конуса — круговой сектор, радиус"},
    {428, 75, "угол  же  при  вершине  сектора  равен"},
};
// The generator's length L at the end of its line, and the sector's angle
// β = 2πR / L = 2π sin α on a line of its own.
// clang-format off
const SetLine Page3Formulas[] = {
    {428, 55, BlackText, {{RunFont::Body, 0, "которого равен длине образующей конуса"},
                          {FormulaLetter, 5, "L"}}},
    {{428, 550}, 100, BlackText, {{FormulaGreek, 0, "b ="},
                                  {FormulaLetter, 5, "2"},
                                  {FormulaGreek, 1, "p"},
                                  {FormulaLetter, 1, "R / L = 2"},
                                  {FormulaGreek, 1, "p"},
                                  {FormulaLetter, 4, "sin"},
                                  {FormulaGreek, 5, "a"}}},
};
// clang-format on
const TextLine Page4Lines[] = {
    {453, 123, ConeLine},
    {428, 143, "кругового конуса, усечённого плоскостью,"},
    {428, 163, "параллельной основанию, — сегмент кольца,"},
    {428, 183, "как показано на рисунке."},
};
// The definition that pages 5 to 7 begin with.
const TextLine Polyhedron[] = {
    {453, 15, "Под развёрткой  многогранника  пони-"},
    {428, 35, "мают плоскую фигуру, составленную из его"},
    {426, 55, "граней так, что каждые две смежные грани"},
    {428, 75, "соединены по одной общей стороне."},
};
// Continues the shared definition: its last line stands at y 75, so this paragraph starts at 95,
// one 20-unit step lower. A line added to the definition would land on this one unless pages 5 to
// 7 are all moved down.
const TextLine Page5Lines[] = {
    {455, 95, "Например, развёртка куба может"},
    {428, 115, "иметь вид, показанный внизу."},
};
// Starts at y 95 for the same reason as page 5's lines. It takes three lines, down to y 135, where
// page 5 needs two.
const TextLine Page6Lines[] = {
    {453, 95, "Общая сторона (ребро) двух смежных"},
    {429, 115, "граней служит линией сгиба развёртки,"},
    {428, 135, "а по остальным рёбрам делают разрезы."},
};
// The longest of the three continuations, reaching y 155. With the four lines of the definition
// above it, page 7 fills the column from y 15 in even steps of 20.
const TextLine Page7Lines[] = {
    {452, 95, "Развёрткой правильного тетраэдра"},
    {428, 115, "может служить правильный треугольник"},
    {429, 135, "вдвое большего размера; линии сгиба —"},
    {428, 155, "рёбра основания тетраэдра."},
};
// The numbered headings alone, with gaps left for the explanations printed from the next table.
// Heading 1 at y 45 leaves 65 and 85 free before heading 2 at 110; heading 5 at 285 leaves three
// lines, 305 to 345. Heading 6 is itself two lines, the second indented to x 35. The two tables
// are separate because they print in different colours, so moving a heading means moving its
// explanation too.
const TextLine Properties[] = {
    {15, 45, "1. Взаимная однозначность"},
    {15, 110, "2. Сохранение длин"},
    {15, 155, "3. Сохранение углов"},
    {15, 220, "4. Сохранение площадей"},
    {15, 285, "5. Прямой на поверхности соответствует прямая на развёртке"},
    {15, 370, "6. Линия поверхности, которая на развёртке переходит в прямую,"},
    {35, 390, "является геодезической линией поверхности."},
};
// Fills the gaps between the headings, each explanation starting 20 units under its heading: 45 to
// 65, 110 to 130, 155 to 175. The last one, at y 410, follows the second line of heading 6 at 390.
// An explanation that grows by a line pushes down every later entry in both tables.
const TextLine Explanations[] = {
    {35, 65, "Каждой точке поверхности отвечает одна точка развёртки, и наоборот,"},
    {35, 85, "за исключением точек, лежащих на линиях разреза."},
    {35, 130, "Длина дуги любой линии поверхности равна длине её образа на развёртке."},
    {35, 175, "Угол между двумя линиями поверхности (угол между их касательными"},
    {35, 195, "в точке пересечения) равен углу между их образами на развёртке."},
    {35, 240, "Площадь фигуры, ограниченной замкнутой линией поверхности, равна"},
    {35, 260, "площади фигуры, ограниченной образом этой линии на развёртке."},
    {35, 305, "Это свойство следует из свойства 3: прямая поверхности сохраняет"},
    {35, 325, "длину и направление во всех своих точках. Отсюда же следует, что"},
    {35, 345, "параллельным прямым поверхности отвечают параллельные прямые развёртки."},
    {35, 410, "Отрезок геодезической линии — кратчайший путь между его концами."},
};
// Starts at y 445, under the last explanation of page 8 at 410, so the two texts can stand
// together. The steps here are 25 units, wider than the 20 of the pages above.
const TextLine Page9Lines[] = {
    {35, 445, "Для построения  по изображению  развёртывающейся поверхности её точной"},
    {15, 470, "или приближённой развёртки применяют, в общем случае, три способа:"},
    {15, 495, "способ  триангуляции,  способ  нормального  сечения  и  способ  раскатки."},
};
// Lies in the same band as page 9, y 436 to 535 against 445 to 495, so the two would overprint if
// both stood at once. Six lines fit because most steps are only 19 units, which leaves little room
// for a taller body font.
const TextLine Page10Lines[] = {
    {35, 436, "Для неразвёртывающихся поверхностей строят условные развёртки:"},
    {35, 455, "поверхность делят на части в соответствии с требуемой точностью,"},
    {35, 474, "каждую часть заменяют отсеком развёртывающейся поверхности, и"},
    {35, 493, "развёртки всех отсеков вместе образуют условную развёртку."},
    {50, 512, "Аппроксимирующими отсеками служат части цилиндрических и"},
    {35, 535, "конических поверхностей, а также треугольники."},
};
// Uses the band of pages 9 and 10 again, from y 434 to 512. The first step is 21 units and the
// rest are 19, so a line cannot be inserted without respacing those below it.
const TextLine Page11Lines[] = {
    {35, 434, "Развёртку применяют при построении геодезических линий поверхности"},
    {35, 455, "и при определении её площади. Многие технические изделия различных"},
    {15, 474, "отраслей промышленности (кожухи, резервуары, трубопроводы, воздуховоды,"},
    {15, 493, "бункеры, пыле- и стружкоприёмники, детали подъёмно-транспортного"},
    {15, 512, "оборудования) изготавливают из листового материала по развёрткам."},
};
// Two paragraphs, told apart by the indent to x 35 and by a step of 25 units, from y 480 to 505,
// where the lines within each paragraph stand 20 apart.
const TextLine Page12Lines[] = {
    {35, 440, "Развёртки-выкройки изделий в основном строят с помощью специальных"},
    {15, 460, "программных комплексов, учитывающих свойства материала, технологию"},
    {15, 480, "изготовления и экономичность раскроя."},
    {35, 505, "Для поверхностей по условным развёрткам берут достаточно пластичный"},
    {15, 525, "материал ненулевой толщины: он поглощает погрешности построения."},
};

// Every page prints its lines in its body font and colour, keeps the body
// height for the labels and ends in black.
const PageDescription Page1 = {.height = PageBody,
                               .colour = Heading,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page1);

// The sentence crosses two tables: the plain lines at y 15 and 35 lead into the set line at 55,
// which holds the word for the rectangle and then its sides. The set line is needed because its
// formula changes font within the line.
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Formula};
MORLIN_PAGE("11.1", Page2);

// The reading order comes from the y values and not from the order of the tables: plain lines at
// 15 and 35, the set line at 55, a plain line at 75, then the centred formula at 100. Moving one
// table without the other would break the sentence.
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3Formulas};
MORLIN_PAGE("11.1", Page3);

// Needs no set lines, as no formula occurs in the text. Its first line at y 123 clears page 3's
// last at 100, so both cone texts fit in the column.
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page4);

// One block holding what is particular to page 5. It repeats the page's own height and colour, so
// the definition and its continuation read as one text.
const PageBlock Page5Runs[] = {{PageBody, BlackText, Page5Lines}};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Polyhedron,
                               .blocks = Page5Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page5);

const PageBlock Page6Runs[] = {{PageBody, BlackText, Page6Lines}};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Polyhedron,
                               .blocks = Page6Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page6);

const PageBlock Page7Runs[] = {{PageBody, BlackText, Page7Lines}};
const PageDescription Page7 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Polyhedron,
                               .blocks = Page7Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page7);

// The explanations are a block because a page's line table has a single colour: the headings take
// the page's, and this block sets black for itself at the same body height.
const PageBlock Page8Runs[] = {{PageBody, BlackText, Explanations}};
// Heading equals 0xC80096, which a COLORREF reads as red 150, green 0, blue 200, a violet; it
// colours both the title and the numbered headings. Designated initialisers must follow the order
// in which the members are declared, so the title and blocks have to stay between the lines and
// the font height flag.
const PageDescription Page8 = {.height = PageBody,
                               .colour = Heading,
                               .lines = Properties,
                               .title = {240, 15, "Основные свойства развёртки", 26, Heading},
                               .blocks = Page8Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page8);

const PageDescription Page9 = {.height = PageBody,
                               .colour = CrimsonText,
                               .lines = Page9Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page9);

// Takes a different body height from page 9, although it occupies the same band; its 19-unit steps
// have to suit that height at each screen scale.
const PageDescription Page10 = {.height = SteppedBody11,
                                .colour = CrimsonText,
                                .lines = Page10Lines,
                                .setsTextFontHeight = true,
                                .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page10);

// Shares its height rule with page 12, so tuning the rule for this page's 19-unit steps also
// resizes page 12, whose lines stand 20 apart or more.
const PageDescription Page11 = {.height = RuleC,
                                .colour = CrimsonText,
                                .lines = Page11Lines,
                                .setsTextFontHeight = true,
                                .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page11);

const PageDescription Page12 = {.height = RuleC,
                                .colour = CrimsonText,
                                .lines = Page12Lines,
                                .setsTextFontHeight = true,
                                .colourAfter = BlackText};
MORLIN_PAGE("11.1", Page12);

}  // namespace

// The descriptions above have internal linkage, while this function and the eleven after it are
// outside the unnamed namespace, so code in other files prints a page by calling its function. A
// new page needs its tables, a description and a function here.
void Text11_1Page1() { PrintPage(Page1); }

void Text11_1Page2() { PrintPage(Page2); }

void Text11_1Page3() { PrintPage(Page3); }

void Text11_1Page4() { PrintPage(Page4); }

void Text11_1Page5() { PrintPage(Page5); }

void Text11_1Page6() { PrintPage(Page6); }

void Text11_1Page7() { PrintPage(Page7); }

void Text11_1Page8() { PrintPage(Page8); }

void Text11_1Page9() { PrintPage(Page9); }

void Text11_1Page10() { PrintPage(Page10); }

void Text11_1Page11() { PrintPage(Page11); }

void Text11_1Page12() { PrintPage(Page12); }
