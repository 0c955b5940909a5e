// Illustration 6.1: the introduction to loci.  Five text pages: what a locus
// is and the three parts of solving a problem on the left, then the simplest
// loci of points (two pages), of lines and of planes, one list per press in
// the right half of the screen.  The pages print whether the text is hidden
// or not: they are all the illustration shows.
#include "chapters/ch06/ch06.h"

namespace {

// The introduction's definitions and the lists' headings are purple, the
// lists' statements carmine, their answers black.

const TextLine Page1Purple[] = {
    {50, 10, "Геометрическим  местом  называют  множе-"},
    {20, 30, "ство  геометрических  элементов,  обладаю-"},
    {50, 135, "Решение  любой  задачи  начертательной"},
    {22, 155, "геометрии,  в  том  числе  и  задачи  на"},
    {20, 175, "геометрические места, состоит из трёх частей:"},
    {50, 382, "Задачу  разбивают  на  части  так,  чтобы"},
    {22, 402, "искомое  множество  оказалось  пересечени-"},
    {19, 422, "ем  нескольких  простейших  геометриче-"},
    {20, 442, "ских  мест."},
};
// This table and Page1Purple share one column and interleave by y: the rows at 70 to 110 finish
// the sentence that Page1Joined begins in black at 50, and the gap from 110 to 197 holds purple
// rows 135 to 175. A row moved here can land on one there. Continuation rows of the numbered parts
// stand at x 40, their first rows at 20.
const TextLine Page1Black[] = {
    {20, 70, "есть  множество  точек,  а  плоскость  может"},
    {20, 90, "рассматриваться  и  как  множество  пря-"},
    {20, 110, "мых,  и  как  множество  точек."},
    {20, 197, "1)  решение  задачи  в  пространстве,  в  ходе"},
    {40, 217, "которого  выясняют,  какие  линии  и  по-"},
    {41, 237, "верхности  следует  использовать  и  в  ка-"},
    {40, 257, "ком  порядке;"},
    {20, 277, "2)  выполнение  решающего  построения  на"},
    {40, 297, "плоскостях  проекций;"},
    {20, 317, "3)  исследование  решения:  при  каких  усло-"},
    {40, 337, "виях  решение  существует  и  сколько  ре-"},
    {40, 357, "шений  имеет  задача  в  каждом  случае."},
};

// Statements and answers are kept apart by colour but read as one column, so their y values must
// be changed together. Statement 1 takes y 35 and 53, its answer 70, and statement 2 starts at 91;
// one more row in a statement shifts everything below it in both tables.
const TextLine Page2Red[] = {
    {410, 35, "1)  Геометрическое  место  точек,  удалённых"},
    {410, 53, "от  точки  A  на  расстояние  R:"},
    {410, 91, "2)  ГМТ,  равноудалённых  от  точек  A  и  B:"},
    {410, 147, "3)  ГМТ,  равноудалённых  от  точек  A,  B,  C:"},
    {410, 203, "4)  ГМТ,  удалённых  от  плоскости  на  рас-"},
    {410, 221, "стояние  d:"},
    {410, 277, "5)  ГМТ,  равноудалённых  от  двух  парал-"},
    {410, 295, "лельных  плоскостей:"},
};
// Each answer starts 17 units under the last row of its statement, and the next statement 21 units
// under the answer's last row: 221 to 238, then 256 to 277. Rows within one text are 18 apart.
const TextLine Page2Black[] = {
    {410, 70, "—  поверхность  сферы  радиуса  R  с  центром  A."},
    {410, 108, "—  плоскость,  проходящая  через  середину"},
    {410, 126, "отрезка  AB  перпендикулярно  к  нему."},
    {410, 164, "—  прямая,  проходящая  через  центр  окружно-"},
    {410, 182, "сти  ABC  перпендикулярно  к  плоскости  ABC."},
    {410, 238, "—  две  плоскости,  параллельные  данной  и"},
    {410, 256, "удалённые  от  неё  на  расстояние  d."},
    {410, 312, "—  средняя  плоскость,  параллельная  данным"},
    {410, 330, "и  равноудалённая  от  них."},
};

// clang-format off
const TextLine Page3Red[] = {
    {410, 35, "6)  ГМТ,  равноудалённых  от  двух  пересе-"},
    {410, 53, "кающихся  плоскостей:"},
    {410, 109, "7)  ГМТ,  удалённых  от  прямой  k  на  рас-"},
    {410, 127, "стояние  d:"},
    {410, 165, "8)  ГМТ,  равноудалённых  от  двух  пересе-"},
    {410, 183, "кающихся  прямых:"},
    {410, 239, "9)  ГМТ,  равноудалённых  от  двух  парал-"},
    {410, 257, "лельных  прямых:"},
    {410, 313, "10)  ГМТ,  равноудалённых  от  двух  скре-"},
    {410, 331, "щивающихся  прямых:"},
};
// clang-format on
const TextLine Page3Black[] = {
    {410, 70, "—  две  биссекторные  плоскости,  проходящие"},
    {410, 88, "через  линию  пересечения  данных  плоскостей."},
    {410, 144, "—  поверхность  цилиндра  вращения  радиуса  d."},
    {410, 200, "—  две  плоскости  через  биссектрисы  углов"},
    {410, 218, "между  прямыми,  перпендикулярные  к  их  пл."},
    {410, 274, "—  плоскость,  перпендикулярная  к  плоскости"},
    {410, 292, "прямых,  параллельная  им  и  равноудалённая."},
    {410, 348, "—  две  биссектрисы  углов  между  прямыми,"},
    {410, 366, "лежащие  в  средней  плоскости,  равноудалён-"},
    {410, 384, "ной  от  плоскостей  параллелизма."},
};

// clang-format off
const TextLine Page4Red[] = {
    {410, 35, "1)  Геометрическое  место  прямых,  равно-"},
    {410, 53, "удалённых  от  данной  точки  A:"},
    {410, 109, "2)  ГМП,  равноудалённых  от  данной  пря-"},
    {410, 127, "мой  k:"},
    {410, 183, "3)  ГМП,  равноудалённых  от  данной  плос-"},
    {410, 201, "кости:"},
    {410, 257, "4)  ГМП,  одинаково  наклонённых  к  данной"},
    {410, 275, "плоскости  и  проходящих  через  точку:"},
    {410, 349, "5)  ГМП,  равноудалённых  от  данной  прямой"},
    {410, 367, "и  одинаково  наклонённых  к  ней:"},
};
// clang-format on
const TextLine Page4Black[] = {
    {410, 70, "—  касательные  к  сфере  с  центром  в  этой"},
    {410, 88, "точке."},
    {410, 144, "—  касательные  к  цилиндру  вращения,  осью"},
    {410, 162, "которого  служит  эта  прямая."},
    {410, 218, "—  две  плоскости,  параллельные  данной  и"},
    {410, 236, "удалённые  от  неё  на  заданное  расстояние."},
    {410, 292, "—  образующие  конуса  вращения,  ось  кото-"},
    {410, 310, "рого  проходит  через  точку  перпендику-"},
    {410, 328, "лярно  к  плоскости."},
    {410, 384, "—  образующие  однополостного  гиперболоида"},
    {410, 402, "вращения,  осью  которого  служит  прямая."},
};

// clang-format off
const TextLine Page5Red[] = {
    {410, 35, "1)  Геометрическое  место  плоскостей,  рав-"},
    {410, 53, "ноудалённых  от  данной  прямой:"},
    {410, 109, "2)  ГМПл,  равноудалённых  от  двух  данных"},
    {410, 127, "параллельных  прямых:"},
    {410, 201, "3)  ГМПл,  одинаково  наклонённых  к  данной"},
    {410, 219, "плоскости  и  проходящих  через  точку:"},
};
// clang-format on
const TextLine Page5Black[] = {
    {410, 70, "—  касательные  плоскости  цилиндра  враще-"},
    {410, 88, "ния,  осью  которого  служит  эта  прямая."},
    {410, 144, "—  все  плоскости,  параллельные  плоскости"},
    {410, 162, "этих  прямых,  и  плоскости,  проходящие"},
    {410, 180, "через  их  среднюю  линию."},
    {410, 236, "—  касательные  плоскости  конуса  вращения,"},
    {410, 254, "ось  которого  проходит  через  точку  пер-"},
    {410, 272, "пендикулярно  к  плоскости."},
};

// The introduction: purple, then its black lines; the black example begins
// a word space after the definition's last words.
constexpr Banded Body = HeightAbove165(20, 20.5);
const PageBlock Page1Rows[] = {{Body, BlackText, Page1Black}};
// The row at y 50 changes colour halfway, so neither the purple nor the black table can hold it.
// It fills the step between purple y 30 and black y 70; the second piece overrides the row's
// purple with its own black.
const SetLine Page1Joined[] = {
    {20,
     50,
     PurpleText,
     {{RunFont::Body, 0, "щих  общим  свойством."}, {RunFont::Body, 10, "Например,  прямая", 0, BlackText}}},
};
// Written out in full instead of through ListPage, because here the purple lines are body text
// rather than a heading and one row is set from joined pieces.
const PageDescription Page1 = {.height = Body,
                               .colour = PurpleText,
                               .lines = Page1Purple,
                               .blocks = Page1Rows,
                               .shownWhenHidden = true,
                               .setLines = Page1Joined};

// A list page: its purple heading, then every dark red statement, then
// every black answer.
constexpr Banded ListBody = HeightAbove165(18, 17.5);
// Used by both pages of points, whose numbering runs on from 5 to 6. The wipe between them removes
// the heading as well, so the second page has to print it again.
const TextLine PointsHeading[] = {{415, 4, "Простейшие геометрические места точек"}};
const TextLine LinesHeading[] = {{412, 4, "Простейшие геометрические места прямых"}};
// This heading starts at x 405, exactly where the wipe begins. Text of the right half placed
// further left would fall outside the wiped area and could stay behind on the next page.
const TextLine PlanesHeading[] = {{405, 4, "Простейшие геометрические места плоскостей"}};
const PageBlock Page2Rows[] = {{ListBody, CarmineText, Page2Red}, {ListBody, BlackText, Page2Black}};
const PageBlock Page3Rows[] = {{ListBody, CarmineText, Page3Red}, {ListBody, BlackText, Page3Black}};
const PageBlock Page4Rows[] = {{ListBody, CarmineText, Page4Red}, {ListBody, BlackText, Page4Black}};
const PageBlock Page5Rows[] = {{ListBody, CarmineText, Page5Red}, {ListBody, BlackText, Page5Black}};
// The parameters are what differs between the lists: the heading, its height and the rows. Purple
// and printing while text is hidden are fixed here, so a change to either reaches all four list
// pages.
constexpr PageDescription ListPage(Banded headingHeight, PageItems<TextLine> heading, PageItems<PageBlock> rows) {
    // The height and colour given here serve the heading alone; the statements and answers bring
    // their own from each block.
    return {.height = headingHeight, .colour = PurpleText, .lines = heading, .blocks = rows, .shownWhenHidden = true};
}
// Page2 and Page3 take the same heading height so that the list appears to continue. The longer
// heading for lines gets a smaller one, 22 against 24, and starts further left, at x 412 instead
// of 415.
const PageDescription Page2 = ListPage(HeightAbove165(24, 23), PointsHeading, Page2Rows);
const PageDescription Page3 = ListPage(HeightAbove165(24, 23), PointsHeading, Page3Rows);
const PageDescription Page4 = ListPage(HeightAbove165(22, 21.5), LinesHeading, Page4Rows);
const PageDescription Page5 = ListPage(PageBody, PlanesHeading, Page5Rows);
MORLIN_PAGE("6.1", Page1);
MORLIN_PAGE("6.1", Page2);
MORLIN_PAGE("6.1", Page3);
MORLIN_PAGE("6.1", Page4);
MORLIN_PAGE("6.1", Page5);

// The left edge of the text panel, design units.
constexpr double PanelLeft = 400;

// Wipes the text panel right of PanelLeft for the next page.
void WipePanel() { WhiteToBottomRight(PanelLeft + 5, 0); }

}  // namespace

// These five functions print and do nothing else. Setting the caption and clearing the right half
// are left to the steps below, so a caller from elsewhere has to see to both itself.
void Text6_1Page1() { PrintPage(Page1); }
void Text6_1Page2() { PrintPage(Page2); }
void Text6_1Page3() { PrintPage(Page3); }
void Text6_1Page4() { PrintPage(Page4); }
void Text6_1Page5() { PrintPage(Page5); }

namespace {

// The only step that writes in the left half. The later wipes start at x 405, so the definition
// stays on screen beside every list.
void LocusDefinition() {
    SetCaption("    6.1   Геометрические  места");
    Text6_1Page1();
}

// No wipe is needed, since the right half is still empty after the first step.
void LociOfPoints() { Text6_1Page2(); }

// The wipe has to come before the printing. Both pages of points start at x 410, y 35, so without
// it the new rows would fall on the old ones, and done afterwards it would erase the new page.
void FurtherLociOfPoints() {
    WipePanel();
    Text6_1Page3();
}

void LociOfLines() {
    WipePanel();
    Text6_1Page4();
}

// The planes end at y 272 while the lines before them run down to 402, so the wipe also removes
// rows that the new page would not cover.
void LociOfPlanes() {
    WipePanel();
    Text6_1Page5();
}

// The order matters: LociOfPoints relies on following LocusDefinition directly, as it does not
// clear the panel. A list page inserted between them would need a wipe added to LociOfPoints. With
// the two idle presses the table covers seven presses, of which the last two leave the planes on
// screen.
constexpr StepRoutine Drawn[] = {
    LocusDefinition, LociOfPoints, FurtherLociOfPoints, LociOfLines, LociOfPlanes,
};
// The drawing stands for two presses more.
constexpr auto Steps = StepsThenIdlePresses<2>(Drawn);

}  // namespace

void Illustration6_1() { RunStep(Steps); }
