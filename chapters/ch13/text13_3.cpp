// The four text pages of illustration 13.3, the affinity of projections.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the scale's bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"

namespace {

// clang-format off
const TextLine Page1Lines1[] = {
    {530, 10, "Из определения родства следу-"},
    {510, 30, "ет,  что  плоскость  общего  поло-"},
    {510, 50, "жения  находится  в  родственном"},
    {510, 70, "соответствии  со  своими  проек-"},
};
// clang-format on
const TextLine Page1Lines3[] = {
    {510, 110, "причём  осями  родства  служат"},
    {510, 130, "следы  плоскости."},
    {530, 153, "Следовательно,  и  проекции"},
    {510, 173, "плоской  фигуры  родственны"},
    {510, 193, "между собой, но ось их родства"},
    {510, 213, "в  общем  случае  не  совпадает"},
    {510, 233, "с  осью  проекций."},
    {530, 256, "На чертеже проекции плоскости"},
    {510, 296, "направление  родства  перпен-"},
    {510, 316, "дикулярно  оси  X."},
};
// The planes П₁, П₂, П₃: each index close after the ink of its П, the
// comma after it close after the index.
constexpr SetFont PlaneIndex = SetFont(FixedHeight(17), Times, Regular);
// The plane's Σ opens the line after "На чертеже проекции плоскости",
// its comma touching it and the words following a double blank after its
// ink: at the end of the indented line, set with single blanks so that it
// stays inside the client, Σ would stand past it.
const SetLine Page1Plane[] = {
    {510,
     276,
     BlackText,
     {{SetFont(FixedHeight(24), Symbol, Regular), 0, "S,", -2}, {RunFont::Body, 8, "заданной  следами,  родственны;"}}},
    {510,
     90,
     BlackText,
     {{RunFont::Body, 0, "циями  на  плоскости  П"},
      {PlaneIndex, 1, "1", 10},
      {RunFont::Body, 1, ", П"},
      {PlaneIndex, 1, "2", 10},
      {RunFont::Body, 1, ", П"},
      {PlaneIndex, 1, "3", 10},
      {RunFont::Body, 1, ","}}},
};
const PageBlock Page1Runs[] = {
    {Body13B, BlackText, Page1Lines3},
};
// The index 3 and the Σ of its right column stand at the window's edge, as
// the chapter's page table allows: its margin is design x 800.
const PageDescription Page1 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page1Lines1,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page1Plane,
                               .right = 800};
MORLIN_PAGE("13.3", Page1);

const TextLine Page2Lines[] = {
    {510, 356, "на  оси  родства,  так  как  она"},
    {510, 376, "соответствует  сама  себе."},
    {510, 396, "Вторую  точку  оси  даёт  любая"},
    {510, 416, "прямая  плоскости  (например,"},
    {510, 436, "горизонталь;  на  чертеже  это"},
    {530, 476, "Следы  плоскости  родственны"},
    {510, 496, "между  собой."},
};
// "Точка схода следов P лежит" and "точка A = h' ∩ h'').": the names, the
// sign and the words after them at their own x where the words before them
// leave room, the closing bracket after the primes.
constexpr SetFont PointName = SetFont(FixedHeight(22), Times, Italic);
// clang-format off
const SetLine Page2Point[] = {
    {530, 336, BlackText, {{RunFont::Body, 0, "Точка  схода  следов"}, OwnX(700, PointName, 5, "P"),
                           OwnX(718, RunFont::Body, 5, "лежит")}},
    {510, 456, BlackText, {{RunFont::Body, 0, "точка"}, OwnX(565, PointName, 5, "A = h'"),
                           OwnX(621, SetFont(FixedHeight(24), Symbol, Regular), 5, "З", -3),
                           OwnX(645, PointName, 5, "h''"), {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Point};
MORLIN_PAGE("13.3", Page2);

const TextLine Page3Lines[] = {
    {531, 266, "Получим недостающую проек-"},
    {510, 286, "цию"},
    {588, 286, "вершины  четырёх-"},
    {510, 306, "угольника  по  оси  родства."},
    {529, 326, "Последовательность действий:"},
};
const TextLine Page3Italic[] = {
    {556, 286, "D''"},
    {715, 417, "=>  D''"},
};
const PageBlock Page3Runs[] = {
    {FixedHeight(22), BlackText, Page3Italic, Times, Italic},
};
// The steps' formulas: each intersection sign a word space from the names
// beside it, the names at their own x where the words before them leave
// room.
constexpr SetFont IntersectionSign = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page3Steps[] = {
    {510, 350, BlackText, {{RunFont::Body, 0, "1)"}, OwnX(538, PointName, 5, "K = A'B'"),
                           {IntersectionSign, 5, "З", -3}, {PointName, 5, "A''B'',"}}},
    {{510, 538}, 373, BlackText, {{PointName, 0, "L = B'C'"}, {IntersectionSign, 5, "З", -3},
                                  {PointName, 5, "B''C''  =>  m = KL"}}},
    {510, 397, BlackText, {{RunFont::Body, 0, "2)"}, OwnX(538, PointName, 5, "M = C'D'"),
                           {IntersectionSign, 5, "З", -3}, {PointName, 5, "m  =>  MC''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page3Steps};
MORLIN_PAGE("13.3", Page3);

const TextLine Page4Lines[] = {
    {530, 440, "Углы при родственном отобра-"},
    {510, 460, "жении,  как  видно  на  чертеже,"},
    {510, 480, "в  общем  случае  не  сохраняются"},
    {510, 500, "(сравните  углы  проекций)."},
};
const PageDescription Page4 = {.height = Body13B, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.3", Page4);

}  // namespace

void Text13_3Page1() { PrintPage(Page1); }

void Text13_3Page2() { PrintPage(Page2); }

void Text13_3Page3() { PrintPage(Page3); }

void Text13_3Page4() { PrintPage(Page4); }
