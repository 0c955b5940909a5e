// The seven text pages of illustration 15.15: the task, the centre and the
// vertical diameter, the measuring point, the horizontal diameter and the
// square, the half circle in the picture plane, the vanishing line of the
// plane and its distance points.  Pages 3 to 7 take the page before back.
#include "chapters/ch15/ch15_10.h"

#include <cstring>

namespace {

const PageFragment Page1Fragments[] = {
    {35, 10, 'T', "Дана перспектива вертикально  расположенного"},
    {15, 30, 'T', "прямоугольника"},
    {143, 30, 'I', "ABCE.", 1, 'b'},
    {187, 30, 'T', "Построим окружность  ра-", 2, 'b'},
    {15, 50, 'T', "диуса"},
    {65, 50, 'I', "r", 4, 'b'},
    {75, 50, 'T', ", лежащую в плоскости", 5, 'a', 0.5},
    {253, 50, 'I', "ABCE", 6, 'b'},
    {300, 50, 'T', "с центром в", 7, 'b'},
    {15, 70, 'T', "точке"},
    {62, 70, 'I', "O", 9, 'b'},
    {79, 70, 'T', "(задан на чертеже  рядом  с  перспективой", 10, 'b'},
    {15, 90, 'T', "прямоугольника). Главное расстояние"},
    {296, 90, 'I', "SP", 12, 'b'},
    {319, 90, 'T', "известно.", 13, 'b'},
};
const FragmentPage Page1 = {19, 19, 20, 19, {0, 0, 0, 5}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {427, 10, 'T', "Положение центра окружности в пл."},
    {694, 9, 'J', "ABCE", 0, 'b'},
    {745, 10, 'T', "и  её", 1, 'b'},
    {409, 30, 'T', "вертикальный  диаметр  определим,  пользуясь  па-"},
    {409, 50, 'T', "раллельностью  к  картинной  плоскости."},
};
const FragmentPage Page2 = {19, 19, 20, 19, {10, 5, 0, 5}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {432, 10, 'T', "Построим точку измерения для прямых плоскос-"},
    {408, 30, 'T', "ти"},
    {433, 30, 'J', "ABCE", 1, 'b'},
    {485, 30, 'T', "и с её помощью  найдём  горизонтальный", 2, 'b'},
    {405, 50, 'T', "диаметр  окружности: 1) на прямой"},
    {676, 50, 'J', "L - L", 4, 'b'},
    {711, 60, 's', "1", 5, 'a', 0.5},
    {722, 50, 'T', "отложим", 6, 'b'},
    {405, 70, 'T', "главное расстояние"},
    {553, 70, 'J', "SP", 8, 'b'},
    {574, 70, 'T', ", 2)  в качестве  катета  берём", 9, 'a', 0.5},
    {405, 90, 'T', "расстояние"},
    {493, 90, 'J', "P", 11, 'b'},
    {502, 100, 's', "1", 12, 'a', 0.5},
    {510, 90, 'J', "L  .", 13, 'a', 1},
    {521, 100, 's', "1", 14, 'a', 0.5, 1},
};
const FragmentPage Page3 = {19, 19, 20, 19, {10, 5, 0, 5}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {432, 10, 'T', "Проведём прямую"},
    {568, 9, 'J', "N-O", 0, 'b'},
    {597, 20, 's', "1", 1, 'a', 0.5},
    {606, 10, 'T', ",  получив  на основании", 2, 'a', 0.5},
    {408, 30, 'T', "картины точку 1. Вокруг точки 1 построим полуок-"},
    {408, 50, 'T', "ружность  радиуса"},
    {550, 49, 'J', "r", 5, 'b'},
    {563, 50, 'T', ",  получив точки 2 и 3. Учиты-", 6, 'a', 0.5},
    {408, 70, 'T', "вая, что"},
    {471, 69, 'J', "N", 8, 'b'},
    {492, 70, 'T', "является точкой измерения, находим го-", 9, 'b'},
    {408, 90, 'T', "ризонтальный диаметр  окружности, 4-5,  и  строим"},
    {408, 110, 'T', "описанный  вокруг  неё  квадрат."},
};
const FragmentPage Page4 = {19, 19, 20, 19, {10, 5, 0, 5}, BlackText, Page4Fragments};

const PageFragment Page5Fragments[] = {
    {432, 10, 'T', "В  картинной  плоскости  построим  полуокруж-"},
    {408, 30, 'T', "ность  радиуса"},
    {522, 29, 'J', "r", 1, 'b'},
    {539, 30, 'T', "с центром в точке 6 и опишем во-", 2, 'b'},
    {406, 50, 'T', "круг неё половину квадрата.  Проводя радиусы,  мо-"},
    {406, 70, 'T', "жем получить (см. 15.13)  любое  количество  точек"},
    {406, 90, 'T', "эллипса - перспективы окружности."},
};
const FragmentPage Page5 = {19, 19, 20, 19, {10, 5, 0, 5}, BlackText, Page5Fragments};

const PageFragment Page6Fragments[] = {
    {432, 10, 'T', "Прямая"},
    {495, 10, 'J', "L-L", 0, 'b'},
    {521, 19, 's', "1", 1, 'a', 0.5},
    {532, 10, 'T', "представляет собой  линию  схода", 2, 'b'},
    {408, 30, 'T', "плоскости"},
    {491, 29, 'J', "ABCE.", 4, 'b'},
    {543, 30, 'T', "Точки схода восходящих, нисхо-", 5, 'b'},
    {408, 50, 'T', "дящих и  горизонтальных  прямых  этой  плоскости"},
    {408, 70, 'T', "принадлежат линии схода. "},
};
const FragmentPage Page6 = {19, 19, 20, 19, {10, 5, 0, 5}, BlackText, Page6Fragments};

const char* const Angle45 = "наклонена под углом 45   к предметной  плоскости.";
const PageFragment Page7Fragments[] = {
    {430, 10, 'T', "Диагональ трапеции,  описанной вокруг эллипса"},
    {408, 30, 'T', Angle45},
    {408, 50, 'T', "Её продолжение пересечёт линию схода в точке"},
    {764, 50, 'I', "D,", 2, 'b'},
    {408, 70, 'T', "называемой точкой дальности  вертикальной  плос-"},
    {408, 90, 'T', "кости (их две). Эти точки удалены от горизонта так"},
    {408, 110, 'T', "же как точка зрения от линии схода плоскости,"},
    {710, 130, 'I', "DL = SL ."},
};
const FragmentPage Page7 = {19, 19, 20, 19, {10, 10, 0, 5}, BlackText, Page7Fragments};

// Pages 3 to 7 first whiten the right text area down to design y bottom,
// from the rule on, with the page's own shift.
bool PrintOverPrevious(const FragmentPage& page, double bottom, double* placed = nullptr) {
    if (TextHidden) return false;
    TextShiftX = Trunc(page.shift.Pixels());
    WhiteRectPx(Trunc(403 * Sx() + TextShiftX), 0, Trunc(800 * Sx()), Trunc(bottom * Sy()));
    return PrintFragmentPage(page, placed);
}

}  // namespace

void Text15_15Page1() { PrintFragmentPage(Page1); }

void Text15_15Page2() {
    if (!PrintFragmentPage(Page2)) return;
    const BandValues w = {-10, -3, 0, 0};
    const double x = 398 * Sx() + TextShiftX + w.Pixels();
    SelectSlot(185);
    DrawLine(x, 0, x, Sy(140));
}

void Text15_15Page3() { PrintOverPrevious(Page3, 100); }
void Text15_15Page4() { PrintOverPrevious(Page4, 140); }
void Text15_15Page5() { PrintOverPrevious(Page5, 140); }
void Text15_15Page6() { PrintOverPrevious(Page6, 140); }

// The degree ring in the blanks after "45" leaves ThinPen 0 and the white
// brush selected.
void Text15_15Page7() {
    double placed[8];
    if (!PrintOverPrevious(Page7, 140, placed)) return;
    const double r = Sy(3);
    const std::size_t len = static_cast<std::size_t>(std::strstr(Angle45, "45") - Angle45) + 2;
    const double right = TextInkN(FragmentBodyFont(Page7), placed[1], Angle45, len).right;
    SelectSlot(181);
    SelectSlot(85);
    DrawCircle(right + Sx(1.5) + r, Sy(35), r);
}
