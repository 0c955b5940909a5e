// The text pages of illustration 16.15, in the column right of the solid:
// the task, the ball's shadow on the cylinder and the cylinder's shadow on
// the cone.  Moved five units left above scale 1.5.
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr Banded SolidShift = Shift15(0, 0, 0, -5, -5).Truncated();

const TextLine Page1Lines[] = {
    {412, 10, "Построим тени составного тела вращения."},
    {397, 30, "Собственные тени шара, цилиндра и конусов"},
    {396, 50, "строятся, как в 16.12. Затем найдём тени,"},
    {396, 70, "падающие от шара на цилиндр и от цилиндра на конус."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page1Lines, .shift = SolidShift};
MORLIN_PAGE("16.15", Page1);

const TextLine Page2Lines[] = {
    {430, 10, "Точки, взятые на границе собственной тени шара,"},
    {415, 30, "дают его падающую тень на поверхности цилиндра."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines, .shift = SolidShift};
MORLIN_PAGE("16.15", Page2);

const TextLine Page3Lines[] = {
    {470, 10, "Точки на границе собственной тени"},
    {455, 30, "цилиндра дают его тень на конусе. Для"},
    {455, 50, "построения служит горизонтально про-"},
    {455, 70, "ецирующая  лучевая  плоскость."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page3Lines, .shift = SolidShift};
MORLIN_PAGE("16.15", Page3);

}  // namespace

void Text16_15Page1() { PrintPage(Page1); }
void Text16_15Page2() { PrintPage(Page2); }
void Text16_15Page3() { PrintPage(Page3); }
