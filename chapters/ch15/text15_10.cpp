// The eight text pages of illustration 15.10: pages 1 to 4 in the top band,
// pages 5 to 8 one right-hand column of numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Построим перспективу точки"}, {RunFont::Face1, " A"},
                         {RunFont::Body, ", лежащей в предметной"}}},
    {20, 30, BlackText, {{RunFont::Body, "плоскости, для чего проведём через эту точку две плоскос-"}}},
    {20, 50, BlackText, {{RunFont::Body, "ти  –  вертикальную"}, {RunFont::SymbolOn, " (S", LineColour, -1},
                         {RunFont::Index, "1", LineColour, 9}, {RunFont::SymbolOn, ")", LineColour, -1},
                         {RunFont::Body, ", и  перпендикулярную  картинной"}}},
    {20, 70, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::SymbolOn, " (S", LineColour, -1},
                         {RunFont::Index, "2", LineColour, 9}, {RunFont::SymbolOn, ").", LineColour, -1},
                         {RunFont::Body, " Пересечение картинных следов используе-"}}},
    {20, 90, BlackText, {{RunFont::Body, "мых плоскостей даст искомую перспективу – точку"}, {RunFont::Face1, " A'."}}},
    {41, 110, BlackText, {{RunFont::Body, "Если точка  не лежит  в  предметной  плоскости,  нужно"}}},
    {20, 130, BlackText, {{RunFont::Body, "провести новую предметную плоскость через эту точку."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {487, 10, BlackText, {{RunFont::Body, "Проведём через точку"}, {RunFont::Face1, " B"},
                          {RunFont::Body, " смещённую на"}}},
    {470, 29, BlackText, {{RunFont::Face4, "D"},
                          {RunFont::Body, " предметную плоскость. При этом проек-", LineColour, 1}}},
    {470, 50, BlackText, {{RunFont::Body, "ция на новую предметную плоскость никак"}}},
    {470, 70, BlackText, {{RunFont::Body, "не изменится. Отметим точки  3  и  4."}}},
    {487, 90, BlackText, {{RunFont::Body, "В перспективной проекции точки  3  и  4"}}},
    {470, 110, BlackText, {{RunFont::Body, "отметим на  смещённом  основании  карти-"}}},
    {470, 130, BlackText, {{RunFont::Body, "ны,  после чего получим перспективу"}, {RunFont::Face1, " B'."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 10, 0, 0)};
MORLIN_PAGE("15.10", Page2);

const RunLine Page3Runs[] = {
    {50, 10, BlackText, {{RunFont::Body, "Построение можно интерпретировать также следующим  образом:"}}},
    {20, 30, BlackText, {{RunFont::Body, "чтобы построить перспективу точки, проводим через неё две горизон-"}}},
    {20, 50, BlackText, {{RunFont::Body, "тальные прямые и находим пересечение их перспектив."}}},
    {51, 70, BlackText, {{RunFont::Body, "В большинстве случаев для построения перспективы горизонталь-"}}},
    {19, 90, BlackText, {{RunFont::Body, "ной прямой надо знать, где она пересекает основание картины (начало"}}},
    {20, 110, BlackText, {{RunFont::Body, "прямой) и точку пересечения с линией горизонта (точка схода)."}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Рассмотрим случай, когда горизонт расположен"}}},
    {20, 30, BlackText, {{RunFont::Body, "за пределами чертежа.  Построим перспективы  то-"}}},
    {20, 50, BlackText, {{RunFont::Body, "чек"}, {RunFont::Face1, " A, B, C"}, {RunFont::Body, ". Точки"},
                         {RunFont::Face1, " A, B"}, {RunFont::Body, " лежат в предметной плос-"}}},
    {20, 70, BlackText, {{RunFont::Body, "кости, точка"}, {RunFont::Face1, " C"},
                         {RunFont::Body, " выше предметной плоскости на ве-"}}},
    {20, 90, BlackText, {{RunFont::Body, "личину"}, {RunFont::SymbolOn, " D."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 10, 0, 0)};
MORLIN_PAGE("15.10", Page4);

// "| SS1 | ctg 60°." with its subscript and ring.
// clang-format off
const RunLine Page5Runs[] = {
    {413, 10, BlueText, {{RunFont::Body, "1)"}, {RunFont::Body, " Зададимся точками", BlackText},
                         {RunFont::Face1, " M, N", BlackText}, {RunFont::Body, " на предметном следе", BlackText}}},
    {420, 30, BlackText, {{RunFont::Face1, "p"}, {RunFont::Body, " предельной плоскости (параллельна картинной"}}},
    {420, 50, BlackText, {{RunFont::Body, "и проходит через  точку  зрения"}, {RunFont::Face1, " S"},
                          {RunFont::Body, "), отстоящими"}}},
    {420, 70, BlackText, {{RunFont::Body, "от"}, {RunFont::Face1, " S"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Body, " на расстояние"}, {RunFont::Face1, " | SS"},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  | ctg 60"},
                          {RunFont::Degree, nullptr, LineColour, 2}, {RunFont::Face1, "."}}},
    {440, 90, BlackText, {{RunFont::Body, "Для  этого  совместим  точку"}, {RunFont::Face1, " S", LineColour, 1},
                          {RunFont::Body, " с  предметной"}}},
    {420, 110, BlackText, {{RunFont::Body, "плоскостью, вращая её вокруг"}, {RunFont::Face1, " p."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Banded12Height(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, -2, 0, 0)};
MORLIN_PAGE("15.10", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {413, 135, BlueText, {{RunFont::Body, "2)"}, {RunFont::Body, " прямые", BlackText},
                          {RunFont::Face1, " A", BlackText}, {RunFont::Index, "1", BlackText, 9},
                          {RunFont::Face1, "  M", BlackText}, {RunFont::Face1, ",  A", BlackText},
                          {RunFont::Index, "1", BlackText, 9}, {RunFont::Face1, "  N", BlackText},
                          {RunFont::Body, " представляют собой  пред-", BlackText}}},
    {420, 155, BlackText, {{RunFont::Body, "метные следы  пересекающихся  плоскостей.  От-"}}},
    {420, 175, BlackText, {{RunFont::Body, "метим точки  1,  2  пересечения этих следов с  ос-"}}},
    {420, 195, BlackText, {{RunFont::Body, "нованием картины.  Отметим точки  1,  2  на  кар-"}}},
    {421, 215, BlackText, {{RunFont::Body, "тинной плоскости и воспользуемся тем,  что  кар-"}}},
    {420, 235, BlackText, {{RunFont::Body, "тинные следы наклонены под углом"}, {RunFont::Face1, " 60"},
                           {RunFont::Degree, nullptr, LineColour, 1}, {RunFont::Face1, "."}}},
};
// clang-format on
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 10, 0, 0)};
MORLIN_PAGE("15.10", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {413, 260, BlueText, {{RunFont::Body, "3)"}, {RunFont::Body, " для  приподнятой  точки", BlackText},
                          {RunFont::Face1, " C", BlackText}, {RunFont::Body, " используем  точки", BlackText}}},
    {420, 280, BlackText, {{RunFont::Face1, "M"}, {RunFont::Bar}, {RunFont::Face1, ","}, {RunFont::Face1, "  N"},
                           {RunFont::Bar}, {RunFont::Body, " и смещённую предметную плоскость."}}},
};
// clang-format on
const PageDescription Page7 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 10, 0, 0, true)};
MORLIN_PAGE("15.10", Page7);

const RunLine Page8Runs[] = {
    {441, 300, MaroonText, {{RunFont::Body, "Данный способ  построения  называется  заме-"}}},
    {420, 320, MaroonText, {{RunFont::Body, "ной  предметной  плоскости."}}},
};
const PageDescription Page8 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = MaroonText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page8);

}  // namespace

void Text15_10Page1() { PrintShiftedPage(Page1); }

void Text15_10Page2() {
    if (TextHidden) return;
    PageRule(460, 0, 460, 200);
    PrintShiftedPage(Page2);
}

void Text15_10Page3() { PrintShiftedPage(Page3); }

void Text15_10Page4() { PrintShiftedPage(Page4); }

void Text15_10Page5() {
    if (TextHidden) return;
    PageRule(403, 0, 403, 200);
    PrintShiftedPage(Page5);
}

// The degree rings leave ThinPen(Black) and the white brush selected; the bars
// over M and N run along the top of the letters' cells.
void Text15_10Page6() { PrintShiftedPage(Page6); }
void Text15_10Page7() { PrintShiftedPage(Page7); }

void Text15_10Page8() { PrintShiftedPage(Page8); }
