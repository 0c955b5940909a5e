// The eight text pages of illustration 15.10: pages 1 to 4 in the top band,
// pages 5 to 8 one right-hand column of numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

constexpr COLORREF DarkRed = 128;

// Draws a page's rule: a vertical at design x from the top to design y 200.
void PageRule(double x) {
    Select(ThinPen(4));
    DrawLine(Sx(x), 0, Sx(x), Sy(200));
}

const PageRun Page1Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Построим перспективу точки"},
    {0, 10, RunFont::Face1, BlackText, " A"},
    {0, 10, RunFont::Body, BlackText, ", лежащей в предметной"},
    {20, 30, RunFont::Body, BlackText, "плоскости, для чего проведём через эту точку две плоскос-"},
    {20, 50, RunFont::Body, BlackText, "ти  -  вертикальную"},
    {0, 49, RunFont::SymbolOn, BlackText, " (S"},
    {0, 59, RunFont::Index, BlackText, "1"},
    {0, 49, RunFont::SymbolOn, BlackText, "  )"},
    {0, 50, RunFont::Body, BlackText, ", и  перпендикулярную  картинной"},
    {20, 70, RunFont::Body, BlackText, "плоскости"},
    {0, 69, RunFont::SymbolOn, BlackText, " (S"},
    {0, 79, RunFont::Index, BlackText, "2"},
    {0, 69, RunFont::SymbolOn, BlackText, "  )."},
    {0, 70, RunFont::Body, BlackText, " Пересечение картинных следов используе-"},
    {20, 90, RunFont::Body, BlackText, "мых плоскостей даст искомую перспективу - точку"},
    {0, 90, RunFont::Face1, BlackText, " A'."},
    {41, 110, RunFont::Body, BlackText, "Если точка  не лежит  в  предметной  плоскости,  нужно"},
    {20, 130, RunFont::Body, BlackText, "провести новую предметную плоскость через эту точку."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page1);

const PageRun Page2Runs[] = {
    {487, 10, RunFont::Body, BlackText, "Проведём через точку"},
    {0, 10, RunFont::Face1, BlackText, " B"},
    {0, 10, RunFont::Body, BlackText, " смещённую на"},
    {470, 29, RunFont::Face4, BlackText, "D"},
    {0, 30, RunFont::Body, BlackText, " предметную плоскость. При этом проек-"},
    {470, 50, RunFont::Body, BlackText, "ция на новую предметную плоскость никак"},
    {470, 70, RunFont::Body, BlackText, "не изменится. Отметим точки  3  и  4."},
    {487, 90, RunFont::Body, BlackText, "В перспективной проекции точки  3  и  4"},
    {470, 110, RunFont::Body, BlackText, "отметим на  смещённом  основании  карти-"},
    {470, 130, RunFont::Body, BlackText, "ны,  после чего получим перспективу"},
    {0, 130, RunFont::Face1, BlackText, " B'."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 10, 0, 0)};
MORLIN_PAGE("15.10", Page2);

const PageRun Page3Runs[] = {
    {50, 10, RunFont::Body, BlackText, "Построение можно интерпретировать также следующим  образом:"},
    {20, 30, RunFont::Body, BlackText, "чтобы построить перспективу точки, проводим через неё две горизон-"},
    {20, 50, RunFont::Body, BlackText, "тальные прямые и находим пересечение их перспектив."},
    {51, 70, RunFont::Body, BlackText, "В большинстве случаев для построения перспективы горизонталь-"},
    {19, 90, RunFont::Body, BlackText, "ной прямой надо знать, где она пересекает основание картины (начало"},
    {20, 110, RunFont::Body, BlackText, "прямой) и точку пересечения с линией горизонта (точка схода)."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page3);

const PageRun Page4Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Рассмотрим случай, когда горизонт расположен"},
    {20, 30, RunFont::Body, BlackText, "за пределами чертежа.  Построим перспективы  то-"},
    {20, 50, RunFont::Body, BlackText, "чек"},
    {0, 50, RunFont::Face1, BlackText, " A, B, C"},
    {0, 50, RunFont::Body, BlackText, ". Точки"},
    {0, 50, RunFont::Face1, BlackText, " A, B"},
    {0, 50, RunFont::Body, BlackText, " лежат в предметной плос-"},
    {20, 70, RunFont::Body, BlackText, "кости, точка"},
    {0, 70, RunFont::Face1, BlackText, " C"},
    {0, 70, RunFont::Body, BlackText, " выше предметной плоскости на ве-"},
    {20, 90, RunFont::Body, BlackText, "личину"},
    {0, 90, RunFont::SymbolOn, BlackText, " D."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 10, 0, 0)};
MORLIN_PAGE("15.10", Page4);

// "| SS1 | ctg 60°." with its subscript and ring.
const PageRun Page5Runs[] = {
    {413, 10, RunFont::Body, 0xFF0000, "1)"},
    {0, 10, RunFont::Body, BlackText, " Зададимся точками"},
    {0, 10, RunFont::Face1, BlackText, " M, N"},
    {0, 10, RunFont::Body, BlackText, " на предметном следе"},
    {420, 30, RunFont::Face1, BlackText, "p"},
    {0, 30, RunFont::Body, BlackText, " предельной плоскости (параллельна картинной"},
    {420, 50, RunFont::Body, BlackText, "и проходит через  точку  зрения"},
    {0, 50, RunFont::Face1, BlackText, " S"},
    {0, 50, RunFont::Body, BlackText, "), отстоящими"},
    {420, 70, RunFont::Body, BlackText, "от"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, " на расстояние"},
    {0, 70, RunFont::Face1, BlackText, " | SS"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Face1, BlackText, "  | ctg 60"},
    {0, 72, RunFont::Degree, BlackText, nullptr},
    {0, 70, RunFont::Face1, BlackText, "."},
    {440, 90, RunFont::Body, BlackText, "Для  этого  совместим  точку"},
    {0, 91, RunFont::Face1, BlackText, " S"},
    {0, 90, RunFont::Body, BlackText, " с  предметной"},
    {420, 110, RunFont::Body, BlackText, "плоскостью, вращая её вокруг"},
    {0, 110, RunFont::Face1, BlackText, " p ."},
};
const PageDescription Page5 = {.height = Banded12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, -2, 0, 0)};
MORLIN_PAGE("15.10", Page5);

const PageRun Page6Runs[] = {
    {413, 135, RunFont::Body, 0xFF0000, "2)"},
    {0, 135, RunFont::Body, BlackText, " прямые"},
    {0, 135, RunFont::Face1, BlackText, " A"},
    {0, 144, RunFont::Index, BlackText, "1"},
    {0, 135, RunFont::Face1, BlackText, "  M"},
    {0, 135, RunFont::Face1, BlackText, ",  A"},
    {0, 144, RunFont::Index, BlackText, "1"},
    {0, 135, RunFont::Face1, BlackText, "  N"},
    {0, 135, RunFont::Body, BlackText, " представляют собой  пред-"},
    {420, 155, RunFont::Body, BlackText, "метные следы  пересекающихся  плоскостей.  От-"},
    {420, 175, RunFont::Body, BlackText, "метим точки  1,  2  пересечения этих следов с  ос-"},
    {420, 195, RunFont::Body, BlackText, "нованием картины.  Отметим точки  1,  2  на  кар-"},
    {421, 215, RunFont::Body, BlackText, "тинной плоскости и воспользуемся тем,  что  кар-"},
    {420, 235, RunFont::Body, BlackText, "тинные следы наклонены под углом"},
    {0, 235, RunFont::Face1, BlackText, " 60"},
    {0, 236, RunFont::Degree, BlackText, nullptr},
    {0, 235, RunFont::Face1, BlackText, "."},
};
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 10, 0, 0)};
MORLIN_PAGE("15.10", Page6);

const PageRun Page7Runs[] = {
    {413, 260, RunFont::Body, 0xFF0000, "3)"},
    {0, 260, RunFont::Body, BlackText, " для  приподнятой  точки"},
    {0, 260, RunFont::Face1, BlackText, " C"},
    {0, 260, RunFont::Body, BlackText, " используем  точки"},
    {420, 280, RunFont::Face1, BlackText, "M"},
    {0, 280, RunFont::Bar, BlackText, nullptr},
    {0, 280, RunFont::Face1, BlackText, ","},
    {0, 280, RunFont::Face1, BlackText, "  N"},
    {0, 280, RunFont::Bar, BlackText, nullptr},
    {0, 280, RunFont::Body, BlackText, " и смещённую предметную плоскость."},
};
const PageDescription Page7 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 10, 0, 0, true)};
MORLIN_PAGE("15.10", Page7);

const PageRun Page8Runs[] = {
    {441, 300, RunFont::Body, DarkRed, "Данный способ  построения  называется  заме-"},
    {420, 320, RunFont::Body, DarkRed, "ной  предметной  плоскости."},
};
const PageDescription Page8 = {.height = Banded12Height(19, 19, 20, 19), .colour = DarkRed, .lines = {},
                              .flow = Page8Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 0, 0, 0)};
MORLIN_PAGE("15.10", Page8);

}  // namespace

void Text15_10Page1() { PrintShiftedPage(Page1); }

void Text15_10Page2() {
    if (TextHidden) return;
    PageRule(460);
    PrintShiftedPage(Page2);
}

void Text15_10Page3() { PrintShiftedPage(Page3); }

void Text15_10Page4() { PrintShiftedPage(Page4); }

void Text15_10Page5() {
    if (TextHidden) return;
    PageRule(403);
    PrintShiftedPage(Page5);
}

// The degree rings leave ThinPen 0 and the white brush selected; the bars
// over M and N run along the top of the letters' cells.
void Text15_10Page6() { PrintShiftedPage(Page6); }
void Text15_10Page7() { PrintShiftedPage(Page7); }

void Text15_10Page8() { PrintShiftedPage(Page8); }
