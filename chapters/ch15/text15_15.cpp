// The seven text pages of illustration 15.15: the task, the centre and the
// vertical diameter, the measuring point, the horizontal diameter and the
// square, the half circle in the picture plane, the vanishing line of the
// plane and its distance points.  Pages 3 to 7 take the page before back.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Дана перспектива вертикально  расположенного"}}},
    {15, 30, BlackText, {{RunFont::Body, "прямоугольника"}, {RunFont::Face1, " ABCE."},
                         {RunFont::Body, " Построим окружность  ра-"}}},
    {15, 50, BlackText, {{RunFont::Body, "диуса"}, {RunFont::Face1, " r"}, {RunFont::Body, ", лежащую в плоскости"},
                         {RunFont::Face1, " ABCE"}, {RunFont::Body, " с центром в"}}},
    {15, 70, BlackText, {{RunFont::Body, "точке"}, {RunFont::Face1, " O"},
                         {RunFont::Body, " (задан на чертеже  рядом  с  перспективой"}}},
    {15, 90, BlackText, {{RunFont::Body, "прямоугольника). Главное расстояние"}, {RunFont::Face1, " SP"},
                         {RunFont::Body, " известно."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 0, 0, 5)};
MORLIN_PAGE("15.15", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {427, 10, BlackText, {{RunFont::Body, "Положение центра окружности в пл."},
                          {RunFont::Face2, " ABCE", LineColour, -1}, {RunFont::Body, " и  её"}}},
    {409, 30, BlackText, {{RunFont::Body, "вертикальный  диаметр  определим,  пользуясь  па-"}}},
    {409, 50, BlackText, {{RunFont::Body, "раллельностью  к  картинной  плоскости."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, "Построим точку измерения для прямых плоскос-"}}},
    {408, 30, BlackText, {{RunFont::Body, "ти"}, {RunFont::Face2, " ABCE"},
                          {RunFont::Body, " и с её помощью  найдём  горизонтальный"}}},
    {405, 50, BlackText, {{RunFont::Body, "диаметр  окружности: 1) на прямой"}, {RunFont::Face2, " L - L"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " отложим"}}},
    {405, 70, BlackText, {{RunFont::Body, "главное расстояние"}, {RunFont::Face2, " SP"},
                          {RunFont::Body, ", 2)  в качестве  катета  берём"}}},
    {405, 90, BlackText, {{RunFont::Body, "расстояние"}, {RunFont::Face2, " P"}, {RunFont::Index, "1", LineColour, 10},
                          {RunFont::Face2, "L"}, {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, "Проведём прямую"}, {RunFont::Face2, " N-O", LineColour, -1},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ",  получив  на основании"}}},
    {408, 30, BlackText, {{RunFont::Body, "картины точку 1. Вокруг точки 1 построим полуок-"}}},
    {408, 50, BlackText, {{RunFont::Body, "ружность  радиуса"}, {RunFont::Face2, " r", LineColour, -1},
                          {RunFont::Body, ",  получив точки 2 и 3. Учиты-"}}},
    {408, 70, BlackText, {{RunFont::Body, "вая, что"}, {RunFont::Face2, " N", LineColour, -1},
                          {RunFont::Body, " является точкой измерения, находим го-"}}},
    {408, 90, BlackText, {{RunFont::Body, "ризонтальный диаметр  окружности, 4-5,  и  строим"}}},
    {408, 110, BlackText, {{RunFont::Body, "описанный  вокруг  неё  квадрат."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, "В  картинной  плоскости  построим  полуокруж-"}}},
    {408, 30, BlackText, {{RunFont::Body, "ность  радиуса"}, {RunFont::Face2, " r", LineColour, -1},
                          {RunFont::Body, " с центром в точке 6 и опишем во-"}}},
    {406, 50, BlackText, {{RunFont::Body, "круг неё половину квадрата.  Проводя радиусы,  мо-"}}},
    {406, 70, BlackText, {{RunFont::Body, "жем получить (см. 15.13)  любое  количество  точек"}}},
    {406, 90, BlackText, {{RunFont::Body, "эллипса – перспективы окружности."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, "Прямая"}, {RunFont::Face2, " L-L"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Body, " представляет собой  линию  схода"}}},
    {408, 30, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::Face2, " ABCE.", LineColour, -1},
                          {RunFont::Body, " Точки схода восходящих, нисхо-"}}},
    {408, 50, BlackText, {{RunFont::Body, "дящих и  горизонтальных  прямых  этой  плоскости"}}},
    {408, 70, BlackText, {{RunFont::Body, "принадлежат линии схода. "}}},
};
// clang-format on
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 5, 0, 5)};
MORLIN_PAGE("15.15", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {430, 10, BlackText, {{RunFont::Body, "Диагональ трапеции,  описанной вокруг эллипса"}}},
    {408, 30, BlackText, {{RunFont::Body, "наклонена под углом 45"}, {RunFont::Degree, nullptr, LineColour, 1},
                          {RunFont::Body, "   к предметной  плоскости."}}},
    {408, 50, BlackText, {{RunFont::Body, "Её продолжение пересечёт линию схода в точке"}, {RunFont::Face1, " D,"}}},
    {408, 70, BlackText, {{RunFont::Body, "называемой точкой дальности  вертикальной  плос-"}}},
    {408, 90, BlackText, {{RunFont::Body, "кости (их две). Эти точки удалены от горизонта так"}}},
    {408, 110, BlackText, {{RunFont::Body, "же как точка зрения от линии схода плоскости,"}}},
    {710, 130, BlackText, {{RunFont::Face1, "DL = SL."}}},
};
// clang-format on
const PageDescription Page7 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.15", Page7);

// Pages 3 to 7 first whiten the right text area down to design y bottom,
// from the rule on, with the page's own shift.
void WhitenPrevious(const PageDescription& page, double bottom) {
    ClearShiftedPage(403, Trunc(page.flowShift.Pixels()), 800, bottom);
}

}  // namespace

void Text15_15Page1() { PrintShiftedPage(Page1); }

void Text15_15Page2() {
    if (!PrintShiftedPage(Page2)) return;
    const Banded w = ShiftBy12(-10, -3, 0, 0);
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(398, TextShiftX + w.Pixels(), 140);
}

void Text15_15Page3() {
    if (TextHidden) return;
    WhitenPrevious(Page3, 100);
    PrintShiftedPage(Page3);
}

void Text15_15Page4() {
    if (TextHidden) return;
    WhitenPrevious(Page4, 140);
    PrintShiftedPage(Page4);
}

void Text15_15Page5() {
    if (TextHidden) return;
    WhitenPrevious(Page5, 140);
    PrintShiftedPage(Page5);
}

void Text15_15Page6() {
    if (TextHidden) return;
    WhitenPrevious(Page6, 140);
    PrintShiftedPage(Page6);
}

// The degree ring in the blanks after "45" leaves ThinPen(Black) and the white
// brush selected.
void Text15_15Page7() {
    if (TextHidden) return;
    WhitenPrevious(Page7, 140);
    PrintShiftedPage(Page7);
}
