// The three text pages of illustration 15.16: the task, the widths carried
// by the measuring point, the heights carried by the inclined scale.
#include "chapters/ch15/ch15_10.h"

namespace {

const PageFragment Page1Fragments[] = {
    {35, 10, 'T', "Мелкие членения плоских фигур строятся с помощью"},
    {15, 30, 'T', "перспективного делительного масштаба."},
    {37, 50, 'T', "Дана перспектива стены и её ортогональная проекция"},
    {15, 70, 'T', " - фасад. Требуется построить перспективу двери и окон."},
};
const FragmentPage Page1 = {19, 19, 20, 19, {0, 5, 0, 5}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {33, 100, 'T', "Проведём через"},
    {154, 100, 'I', "E", 0, 'b'},
    {170, 100, 'T', "в перспективе горизонтальную пря-", 1, 'b'},
    {15, 120, 'T', "мую и отложим  на ней  отрезки  8-7,  7-6  и т.д.  Пересе-"},
    {15, 140, 'T', "чение прямой  1-"},
    {143, 140, 'I', "A", 4, 'a', 0.5},
    {162, 140, 'T', "с линией горизонта определит точку", 5, 'b'},
    {15, 160, 'T', "измерения"},
    {100, 160, 'I', "N", 7, 'b'},
    {120, 160, 'T', "и, соответственно, разбиение", 8, 'b'},
    {340, 160, 'I', "AE.", 9, 'b'},
};
const FragmentPage Page2 = {19, 19, 20, 19, {0, 5, 0, 5}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {460, 10, 'T', "Проведём через"},
    {582, 10, 'I', "C", 0, 'b'},
    {600, 10, 'T', "произвольную прямую и", 1, 'b'},
    {445, 30, 'T', "отложим на ней отрезки"},
    {630, 30, 'I', "C", 3, 'b'},
    {643, 30, 'T', "-12,  12-11  и т.д.", 4, 'a', 0.5},
    {460, 50, 'T', "Направление  8"},
    {571, 50, 'I', "-E", 6, 'a', 0.5},
    {593, 50, 'T', "определит разбиение", 7, 'b'},
    {753, 50, 'I', "CE.", 8, 'b'},
};
const FragmentPage Page3 = {19, 19, 20, 19, {5, 5, 0, 5}, BlackText, Page3Fragments};

}  // namespace

void Text15_16Page1() { PrintFragmentPage(Page1); }
void Text15_16Page2() { PrintFragmentPage(Page2); }

// The rule left of the column separates it from pages 1 and 2.
void Text15_16Page3() {
    if (!PrintFragmentPage(Page3)) return;
    const BandValues w = {-5, -5, 0, 0};
    const double x = 435 * Sx() + TextShiftX + w.Pixels();
    SelectSlot(185);
    DrawLine(x, 0, x, Sy(180));
}
