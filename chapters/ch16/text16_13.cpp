// The text pages of illustration 16.13, in the column right of the
// drawing: the sphere's shadow on the plane, then where it passes onto the
// prism and the ray plane through a point of the terminator.
#include "chapters/ch16/ch16_11.h"

namespace {

// The indices and the names follow the measured words before them.
const PageRun Page1Runs[] = {
    {480, 10, RunFont::Body, BlackText, "Построим тень от шара,  падающю на приз-"},
    {465, 30, RunFont::Body, BlackText, "му и на плоскость  П"},
    {0, 30, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, "."},
    {479, 50, RunFont::Body, BlackText, "Сначала строим собственную тень призмы,"},
    {465, 70, RunFont::Body, BlackText, "собственную тень шара (см. 16.12) и па-"},
    {465, 90, RunFont::Body, BlackText, "дающую тень призмы."},
    {480, 110, RunFont::Body, BlackText, "Тень шара на  П"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Body, BlackText, "  есть сечение плоскостью"},
    {465, 130, RunFont::Body, BlackText, "проекций лучевого цилиндра, обёрты-"},
    {465, 150, RunFont::Body, BlackText, "вающего шар. На  П"},
    {0, 150, RunFont::Index, BlackText, "1"},
    {0, 150, RunFont::Body, BlackText, "  это эллипс, малая"},
    {465, 170, RunFont::Body, BlackText, "полуось которого равна радиусу шара,"},
    {465, 190, RunFont::Body, BlackText, "а большая найдена по точкам  "},
    {0, 190, RunFont::Italic, BlackText, "N,   L"},
    {0, 190, RunFont::Body, BlackText, "  на"},
    {465, 210, RunFont::Body, BlackText, "границе собственной тени шара."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = ShadowRuns12BodyNames};
MORLIN_PAGE("16.13", Page1);

const TextLine Page2Lines[] = {
    {480, 230, "В точках  1  и  2  контур тени  шара  перехо-"},
    {465, 250, "дит с плоскости на призму. Через точку,"},
    {465, 270, "выбранную на границе собственной тени"},
    {465, 290, "шара, проводим горизонтально проецирую-"},
    {465, 310, "щую лучевую плоскость; она даёт точку"},
    {465, 330, "пересечения луча с гранью призмы."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.13", Page2);

}  // namespace

void Text16_13Page1() { PrintPage(Page1); }
void Text16_13Page2() { PrintPage(Page2); }
