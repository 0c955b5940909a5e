// The text pages of illustration 15.28: the task of completing a freely
// drawn perspective, the measuring point of E-C, and the building element
// drawn from its facade.  The letters set into a line follow the measured
// words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

// The body: 19 pixels, then 19, 19 and 18 times TextScaleY; the lines 5
// pixels right up to 1.2, then 0, -8 and -8 times ScaleX.
const PageFragment Page1Fragments[] = {
    {27, 410, 'T', "Построим перспективу основания строительного элемента."},
    {15, 430, 'T', "Линия горизонта задана. Точки схода на ней выбираем поизвоьно."},
    {29, 450, 'T', "Полученный четырёхугольник можно принять за"},
    {15, 470, 'T', "прямоугольник в натуре (см. 15.27).  Остаётся"},
    {15, 490, 'T', "достроить перспективу: построить основание картины,"},
    {15, 510, 'T', "найти главную точку и точки  дальности."},
};
const FragmentPage Page1 = {19, 19, 19, 18, {5, 0, -8, -8}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {30, 300, 'T', "Найдём также точку измерения"},
    {254, 300, 'I', "N", 0, 'b'},
    {15, 320, 'T', "для прямой"},
    {105, 320, 'I', "E - C", 2, 'b'},
    {148, 320, 'T', "( см. 15.7 ).", 3, 'b'},
};
const FragmentPage Page2 = {19, 19, 19, 18, {5, 0, -8, -8}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {30, 10, 'T', "Потроим перпективу строителного элемента по заданному фасаду,"},
    {15, 30, 'T', "ипользуя точку измерения"},
    {208, 30, 'I', "N", 1, 'b'},
    {230, 30, 'T', "и вынесение на картинную плоскость", 2, 'b'},
    {15, 50, 'T', "( см. 15.7,  15.11 )."},
};
const FragmentPage Page3 = {19, 19, 19, 18, {5, 0, -8, -8}, BlackText, Page3Fragments};

}  // namespace

void Text15_28Page1() { PrintFragmentPage(Page1); }
void Text15_28Page2() { PrintFragmentPage(Page2); }
void Text15_28Page3() { PrintFragmentPage(Page3); }
