// The seven text pages of illustration 15.15: the task, the centre and the
// vertical diameter, the measuring point, the horizontal diameter and the
// square, the half circle in the picture plane, the vanishing line of the
// plane and its distance points.  Pages 3 to 7 take the page before back.
#include "chapters/ch15/ch15_10.h"

namespace {

const PageRun Page1Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Дана перспектива вертикально  расположенного"},
    {15, 30, RunFont::Body, BlackText, "прямоугольника"},
    {0, 30, RunFont::Face1, BlackText, " ABCE."},
    {0, 30, RunFont::Body, BlackText, " Построим окружность  ра-"},
    {15, 50, RunFont::Body, BlackText, "диуса"},
    {0, 50, RunFont::Face1, BlackText, " r"},
    {0, 50, RunFont::Body, BlackText, ", лежащую в плоскости"},
    {0, 50, RunFont::Face1, BlackText, " ABCE"},
    {0, 50, RunFont::Body, BlackText, " с центром в"},
    {15, 70, RunFont::Body, BlackText, "точке"},
    {0, 70, RunFont::Face1, BlackText, " O"},
    {0, 70, RunFont::Body, BlackText, " (задан на чертеже  рядом  с  перспективой"},
    {15, 90, RunFont::Body, BlackText, "прямоугольника). Главное расстояние"},
    {0, 90, RunFont::Face1, BlackText, " SP"},
    {0, 90, RunFont::Body, BlackText, " известно."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 0, 0, 5)};
MORLIN_PAGE("15.15", Page1);

const PageRun Page2Runs[] = {
    {427, 10, RunFont::Body, BlackText, "Положение центра окружности в пл."},
    {0, 9, RunFont::Face2, BlackText, " ABCE"},
    {0, 10, RunFont::Body, BlackText, " и  её"},
    {409, 30, RunFont::Body, BlackText, "вертикальный  диаметр  определим,  пользуясь  па-"},
    {409, 50, RunFont::Body, BlackText, "раллельностью  к  картинной  плоскости."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page2);

const PageRun Page3Runs[] = {
    {432, 10, RunFont::Body, BlackText, "Построим точку измерения для прямых плоскос-"},
    {408, 30, RunFont::Body, BlackText, "ти"},
    {0, 30, RunFont::Face2, BlackText, " ABCE"},
    {0, 30, RunFont::Body, BlackText, " и с её помощью  найдём  горизонтальный"},
    {405, 50, RunFont::Body, BlackText, "диаметр  окружности: 1) на прямой"},
    {0, 50, RunFont::Face2, BlackText, " L - L"},
    {0, 60, RunFont::Index, BlackText, "1"},
    {0, 50, RunFont::Body, BlackText, " отложим"},
    {405, 70, RunFont::Body, BlackText, "главное расстояние"},
    {0, 70, RunFont::Face2, BlackText, " SP"},
    {0, 70, RunFont::Body, BlackText, ", 2)  в качестве  катета  берём"},
    {405, 90, RunFont::Body, BlackText, "расстояние"},
    {0, 90, RunFont::Face2, BlackText, " P"},
    {0, 100, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Face2, BlackText, "L"},
    {0, 100, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Face2, BlackText, "  ."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page3);

const PageRun Page4Runs[] = {
    {432, 10, RunFont::Body, BlackText, "Проведём прямую"},
    {0, 9, RunFont::Face2, BlackText, " N-O"},
    {0, 20, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Body, BlackText, ",  получив  на основании"},
    {408, 30, RunFont::Body, BlackText, "картины точку 1. Вокруг точки 1 построим полуок-"},
    {408, 50, RunFont::Body, BlackText, "ружность  радиуса"},
    {0, 49, RunFont::Face2, BlackText, " r"},
    {0, 50, RunFont::Body, BlackText, ",  получив точки 2 и 3. Учиты-"},
    {408, 70, RunFont::Body, BlackText, "вая, что"},
    {0, 69, RunFont::Face2, BlackText, " N"},
    {0, 70, RunFont::Body, BlackText, " является точкой измерения, находим го-"},
    {408, 90, RunFont::Body, BlackText, "ризонтальный диаметр  окружности, 4-5,  и  строим"},
    {408, 110, RunFont::Body, BlackText, "описанный  вокруг  неё  квадрат."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page4);

const PageRun Page5Runs[] = {
    {432, 10, RunFont::Body, BlackText, "В  картинной  плоскости  построим  полуокруж-"},
    {408, 30, RunFont::Body, BlackText, "ность  радиуса"},
    {0, 29, RunFont::Face2, BlackText, " r"},
    {0, 30, RunFont::Body, BlackText, " с центром в точке 6 и опишем во-"},
    {406, 50, RunFont::Body, BlackText, "круг неё половину квадрата.  Проводя радиусы,  мо-"},
    {406, 70, RunFont::Body, BlackText, "жем получить (см. 15.13)  любое  количество  точек"},
    {406, 90, RunFont::Body, BlackText, "эллипса - перспективы окружности."},
};
const PageDescription Page5 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page5);

const PageRun Page6Runs[] = {
    {432, 10, RunFont::Body, BlackText, "Прямая"},
    {0, 10, RunFont::Face2, BlackText, " L-L"},
    {0, 19, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Body, BlackText, " представляет собой  линию  схода"},
    {408, 30, RunFont::Body, BlackText, "плоскости"},
    {0, 29, RunFont::Face2, BlackText, " ABCE."},
    {0, 30, RunFont::Body, BlackText, " Точки схода восходящих, нисхо-"},
    {408, 50, RunFont::Body, BlackText, "дящих и  горизонтальных  прямых  этой  плоскости"},
    {408, 70, RunFont::Body, BlackText, "принадлежат линии схода. "},
};
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page6);

const PageRun Page7Runs[] = {
    {430, 10, RunFont::Body, BlackText, "Диагональ трапеции,  описанной вокруг эллипса"},
    {408, 30, RunFont::Body, BlackText, "наклонена под углом 45"},
    {0, 31, RunFont::Degree, BlackText, nullptr},
    {0, 30, RunFont::Body, BlackText, "   к предметной  плоскости."},
    {408, 50, RunFont::Body, BlackText, "Её продолжение пересечёт линию схода в точке"},
    {0, 50, RunFont::Face1, BlackText, " D,"},
    {408, 70, RunFont::Body, BlackText, "называемой точкой дальности  вертикальной  плос-"},
    {408, 90, RunFont::Body, BlackText, "кости (их две). Эти точки удалены от горизонта так"},
    {408, 110, RunFont::Body, BlackText, "же как точка зрения от линии схода плоскости,"},
    {710, 130, RunFont::Face1, BlackText, "DL = SL ."},
};
const PageDescription Page7 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.15", Page7);

// Pages 3 to 7 first whiten the right text area down to design y bottom,
// from the rule on, with the page's own shift.
bool PrintOverPrevious(const PageDescription& page, double bottom) {
    if (TextHidden) return false;
    TextShiftX = Trunc(page.flowShift.Pixels());
    WhiteRectPx(Trunc(403 * Sx() + TextShiftX), 0, Trunc(800 * Sx()), Trunc(bottom * Sy()));
    return PrintShiftedPage(page);
}

}  // namespace

void Text15_15Page1() { PrintShiftedPage(Page1); }

void Text15_15Page2() {
    if (!PrintShiftedPage(Page2)) return;
    const BandValues w = {-10, -3, 0, 0};
    const double x = 398 * Sx() + TextShiftX + w.Pixels();
    Select(ThinPen(4));
    DrawLine(x, 0, x, Sy(140));
}

void Text15_15Page3() { PrintOverPrevious(Page3, 100); }
void Text15_15Page4() { PrintOverPrevious(Page4, 140); }
void Text15_15Page5() { PrintOverPrevious(Page5, 140); }
void Text15_15Page6() { PrintOverPrevious(Page6, 140); }

// The degree ring in the blanks after "45" leaves ThinPen 0 and the white
// brush selected.
void Text15_15Page7() { PrintOverPrevious(Page7, 140); }
