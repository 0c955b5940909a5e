// The text pages of illustration 15.27: why a perspective can be reversed,
// the claim that a convex quadrilateral is the perspective of any given
// parallelogram and the steps of its proof (left column: the claim, right
// column: the step at hand), the same for a given square, and the cone on
// a given base ellipse.  Letters, formulas and subscripts set into a line
// follow the measured words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

constexpr Pen RulePen = ThinPen(DarkBlue);

// The vertical rule right of the left column, from y 0 to bottom (design),
// at design x moved by the page's shift; ThinPen(DarkBlue) stays selected.
void ColumnRule(double x, double bottom) {
    Select(RulePen);
    ShiftedPageRule(x, TextShiftX, bottom);
}

// A correction by the band of ScaleBand12, in design units.
double BandCorrection(double b2, double b3, double b4) {
    switch (ScaleBand12()) {
    case 2: return b2;
    case 3: return b3;
    case 4: return b4;
    default: return 0;
    }
}

// The body of the right column: 19 pixels, then 19 times TextScaleY.
constexpr int Right = 19;

// ------------------------------------------------------ the introduction
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Часто по готовой перспективе предмета нужно"}}},
    {15, 30, BlackText, {{RunFont::Body, "получить его ортогональные проекции.  Перспек-"}}},
    {15, 50, BlackText, {{RunFont::Body, "тиву можно реконструировать, если известно по-"}}},
    {15, 70, BlackText, {{RunFont::Body, "ложение точки зрения относительно картины и"}}},
    {15, 90, BlackText, {{RunFont::Body, "предметной плоскости и вторичная проекция.  Точку"}}},
    {15, 110, BlackText, {{RunFont::Body, "зрения могут задавать данные на чертеже."}}},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.27", Page1);

// The claim, printed in the right column at step 0 and in the left column
// from step 1 on: the same lines.
const char* const Claim[] = {
    "Докажем утверждение:",
    " любой выпуклый",
    "четырёхугольник можно считать пер-",
    "спективой параллелограмма заданной",
    "формы и размеров, кроме параллело-",
    "грамма: тот не бывает перспективой другого.",
};

const RunLine Page2Runs[] = {
    {445, 10, BlueText, {{RunFont::Body, Claim[0]}, {RunFont::Body, Claim[1], BlackText}}},
    {445, 30, BlackText, {{RunFont::Body, Claim[2]}}},
    {445, 50, BlackText, {{RunFont::Body, Claim[3]}}},
    {445, 70, BlackText, {{RunFont::Body, Claim[4]}}},
    {445, 90, BlackText, {{RunFont::Body, Claim[5]}}},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -5, -5)};
MORLIN_PAGE("15.27", Page2);

const RunLine Page3Runs[] = {
    {20, 10, BlueText, {{RunFont::Body, Claim[0]}, {RunFont::Body, Claim[1], BlackText}}},
    {20, 30, BlackText, {{RunFont::Body, Claim[2]}}},
    {20, 50, BlackText, {{RunFont::Body, Claim[3]}}},
    {20, 70, BlackText, {{RunFont::Body, Claim[4]}}},
    {20, 90, BlackText, {{RunFont::Body, Claim[5]}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(-5, 0, -12, -12)};
MORLIN_PAGE("15.27", Page3);

// ------------------------------------------------ the steps of the proof
// Each page of the right column opens with the last paragraph of the page
// before it, in the same words.
const char* const ThroughE[] = {"Проведём через", " E", " прямую, параллельную", " h", ", и продол-"};
const char* const SideBC[] = {"жим сторону", " BC", " до пересечения с ней в точке 1."};
// clang-format off
const char* const Ratio[] = {
    "С помощью произвольной точки", " K", " горизонта найдём",
    "отношение", " | BC | : | C1 |", " в натуре.  Отложим его от", " B'",
    "в любом направлении и получим точку", " 1',", " так как", " C'",
    "делит отрезок", " B'1'", " в том же отношении.",
};
// clang-format on
const char* const OnE1[] = {"Прямая", " E'1'", " параллельна основанию картины в плане,", "так как",
                            " E1  ||  h  ||  k."};
// clang-format off
const char* const ToS1[] = {"Отметив на", " E'1'", " точки 4' и 5' в том же отношении, в",
                            "каком делятся их перспективы, найдём точку", " S", "1", "."};
// clang-format on

// clang-format off
const RunLine Page4Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, "Расположим четырёхугольник так, чтобы точки пере-"}}},
    {363, 30, BlackText, {{RunFont::Body, "сечения его противоположных сторон лежали на одной"}}},
    {363, 50, BlackText, {{RunFont::Body, "горизонтальной прямой.  Примем прямую"}, {RunFont::Face1, " LF"},
                          {RunFont::Body, " за линию"}}},
    {363, 70, BlackText, {{RunFont::Body, "горизонта, а четырёхугольник – за перспективу парал-"}}},
    {363, 90, BlackText, {{RunFont::Body, "лелограмма"}, {RunFont::Face1, " A'B'C'E'"},
                          {RunFont::Body, ", лежащего в предметной плоскости."}}},
    {379, 110, BlackText, {{RunFont::Body, ThroughE[0]}, {RunFont::Face1, ThroughE[1]}, {RunFont::Body, ThroughE[2]},
                           {RunFont::Face1, ThroughE[3]}, {RunFont::Body, ThroughE[4]}}},
    {363, 130, BlackText, {{RunFont::Body, SideBC[0]}, {RunFont::Face1, SideBC[1]}, {RunFont::Body, SideBC[2]}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, ThroughE[0]}, {RunFont::Face1, ThroughE[1]}, {RunFont::Body, ThroughE[2]},
                          {RunFont::Face1, ThroughE[3]}, {RunFont::Body, ThroughE[4]}}},
    {363, 30, BlackText, {{RunFont::Body, SideBC[0]}, {RunFont::Face1, SideBC[1]}, {RunFont::Body, SideBC[2]}}},
    {379, 50, BlackText, {{RunFont::Body, Ratio[0]}, {RunFont::Face1, Ratio[1]}, {RunFont::Body, Ratio[2]}}},
    {363, 70, BlackText, {{RunFont::Body, Ratio[3]}, {RunFont::Face1, Ratio[4]}, {RunFont::Body, Ratio[5]},
                          {RunFont::Face1, Ratio[6]}}},
    {363, 90, BlackText, {{RunFont::Body, Ratio[7]}, {RunFont::Face1, Ratio[8]}, {RunFont::Body, Ratio[9]},
                          {RunFont::Face1, Ratio[10]}}},
    {363, 110, BlackText, {{RunFont::Body, Ratio[11]}, {RunFont::Face1, Ratio[12]}, {RunFont::Body, Ratio[13]}}},
};
// clang-format on
const PageDescription Page5 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, Ratio[0]}, {RunFont::Face1, Ratio[1]}, {RunFont::Body, Ratio[2]}}},
    {363, 30, BlackText, {{RunFont::Body, Ratio[3]}, {RunFont::Face1, Ratio[4]}, {RunFont::Body, Ratio[5]},
                          {RunFont::Face1, Ratio[6]}}},
    {363, 50, BlackText, {{RunFont::Body, Ratio[7]}, {RunFont::Face1, Ratio[8]}, {RunFont::Body, Ratio[9]},
                          {RunFont::Face1, Ratio[10]}}},
    {363, 70, BlackText, {{RunFont::Body, Ratio[11]}, {RunFont::Face1, Ratio[12]}, {RunFont::Body, Ratio[13]}}},
    {379, 90, BlackText, {{RunFont::Body, OnE1[0]}, {RunFont::Face1, OnE1[1]}, {RunFont::Body, OnE1[2]}}},
    {363, 110, BlackText, {{RunFont::Body, OnE1[3]}, {RunFont::Face1, OnE1[4]}}},
};
// clang-format on
const PageDescription Page6 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, OnE1[0]}, {RunFont::Face1, OnE1[1]}, {RunFont::Body, OnE1[2]}}},
    {363, 30, BlackText, {{RunFont::Body, OnE1[3]}, {RunFont::Face1, OnE1[4]}}},
    {379, 50, BlackText, {{RunFont::Body, "Вертикали"}, {RunFont::Face1, " A"}, {RunFont::Body, "5 и"},
                          {RunFont::Face1, " C"}, {RunFont::Body, "4 примем за перспективы прямых"}}},
    {363, 70, BlackText, {{RunFont::Face1, "A'S"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, " и"},
                          {RunFont::Face1, " C'S"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Body, " плана, проходящих через точку"}, {RunFont::Face1, " S"},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, " -"}}},
    {363, 90, BlackText, {{RunFont::Body, "план центра проекций."}}},
    {379, 110, BlackText, {{RunFont::Body, ToS1[0]}, {RunFont::Face1, ToS1[1]}, {RunFont::Body, ToS1[2]}}},
    {363, 130, BlackText, {{RunFont::Body, ToS1[3]}, {RunFont::Face1, ToS1[4]},
                           {RunFont::Index, ToS1[5], LineColour, 9}, {RunFont::Body, ToS1[6]}}},
};
// clang-format on
const PageDescription Page7 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 12)};
MORLIN_PAGE("15.27", Page7);

// The angle sign, in the Symbol face, goes on its line after the words
// before it.
// clang-format off
const RunLine Page8Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, ToS1[0]}, {RunFont::Face1, ToS1[1]}, {RunFont::Body, ToS1[2]}}},
    {363, 30, BlackText, {{RunFont::Body, ToS1[3]}, {RunFont::Face1, ToS1[4]}, {RunFont::Index, ToS1[5], LineColour, 9},
                          {RunFont::Body, ToS1[6]}}},
    {379, 50, BlackText, {{RunFont::Body, "Ширина перспективного изображения равна отрезку"}}},
    {363, 70, BlackText, {{RunFont::Body, "4 - 5; ей отвечает угол зрения"}, {RunFont::Face4, " Р", LineColour, -1},
                          {RunFont::Face1, "5'S"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "4'."},
                          {RunFont::Body, " Отложим на"}}},
    {363, 90, BlackText, {{RunFont::Face1, "E'1'"},
                          {RunFont::Body, " отрезок 5' - 6' этой длины и проведём из 6' пря-"}}},
    {363, 110, BlackText, {{RunFont::Body, "мую, параллельную"}, {RunFont::Face1, " A'S"},
                           {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, "; получим точку 7', через"}}},
    {363, 130, BlackText, {{RunFont::Body, "которую проходит основание картины"}, {RunFont::Face1, " k."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page8);

// clang-format off
const RunLine Page9Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, "Продолжим сторону"}, {RunFont::Face1, " A'E'"},
                          {RunFont::Body, " до пересечения с"}, {RunFont::Face1, " k"}, {RunFont::Body, " в"}}},
    {363, 30, BlackText, {{RunFont::Body, "точке 8'.  Отрезок 8' - 7' отложим от точки 4"}}},
    {363, 50, BlackText, {{RunFont::Body, "по прямой 1 - 5 и получим точку 9.  Вертикаль"}}},
    {363, 70, BlackText, {{RunFont::Body, "через 9 – перспектива прямой"}, {RunFont::Face1, " S"},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "9'"},
                          {RunFont::Body, " – пересекает"}}},
    {363, 90, BlackText, {{RunFont::Body, "продолжение стороны"}, {RunFont::Face1, " AE"},
                          {RunFont::Body, " в точке 8, через которую"}}},
    {363, 110, BlackText, {{RunFont::Body, "проходит основание картины в перспективе."}}},
};
// clang-format on
const PageDescription Page9 = {.height = Banded12Height(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page9Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(18, 20, 15, 8)};
MORLIN_PAGE("15.27", Page9);

const RunLine Page10Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, "Найдя главную точку картины в плане, опре-"}}},
    {363, 30, BlackText, {{RunFont::Body, "делим её положение и в перспективе.  Тем"}}},
    {363, 50, BlackText, {{RunFont::Body, "самым перспективное отображение полностью"}}},
    {363, 70, BlackText, {{RunFont::Body, "определено, и утверждение доказано."}}},
    {379, 90, BlackText, {{RunFont::Body, "В частности, за план любого выпуклого четы-"}}},
    {363, 110, BlackText, {{RunFont::Body, "рёхугольника можно принять произвольный"}}},
    {363, 130, BlackText, {{RunFont::Body, "прямоугольник или квадрат."}}},
};
const PageDescription Page10 = {.height = Banded12Height(Right, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .flow = Page10Runs,
                                .flowFonts = LaterFonts15,
                                .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page10);

// ------------------------------------------------------ the second task
const RunLine TaskPage15Runs[] = {
    {441, 10, BlackText, {{RunFont::Body, "Определим все элементы перспективы того"}}},
    {425, 30, BlackText, {{RunFont::Body, "же выпуклого четырёхугольника (основание"}}},
    {425, 50, BlackText, {{RunFont::Body, "картины, главную точку, точки дальности),"}}},
    {425, 70, BlackText, {{RunFont::Body, "если его оригинал – заданный квадрат."}}},
};
const PageDescription TaskPage15 = {.height = Banded12Height(Right, 19, 19, 19),
                                    .colour = BlackText,
                                    .lines = {},
                                    .flow = TaskPage15Runs,
                                    .flowFonts = LaterFonts15,
                                    .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", TaskPage15);

// --------------------------------------------------------------- the cone
// clang-format off
const RunLine Page11Runs[] = {
    {15, 10, BlueText, {{RunFont::Body, "Задача:"}, {RunFont::Body, " задана вторичная проекция окруж-", BlackText}}},
    {15, 30, BlackText, {{RunFont::Body, "ности радиуса"}, {RunFont::Face1, " R"},
                         {RunFont::Body, " – эллипс, известны линия"}}},
    {15, 50, BlackText, {{RunFont::Body, "горизонта и главная точка"}, {RunFont::Face1, " P"},
                         {RunFont::Body, " на ней.  По-"}}},
    {15, 70, BlackText, {{RunFont::Body, "строить перспективу прямого кругового"}}},
    {15, 90, BlackText, {{RunFont::Body, "конуса с этим основанием и высотой"}, {RunFont::Face1, " H."}}},
};
// clang-format on
const PageDescription Page11 = {.height = Banded12Height(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .flow = Page11Runs,
                                .flowFonts = LaterFonts15,
                                .flowShift = LaterShift15(5, 0, -2, -5)};
MORLIN_PAGE("15.27", Page11);

// clang-format off
const RunLine Page12Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, "Проведём горизонтальные касательные"}, {RunFont::Face1, " a, b"}}},
    {375, 30, BlackText, {{RunFont::Body, "к эллипсу и касательные"}, {RunFont::Face1, " c, d"},
                          {RunFont::Body, " через точку"}, {RunFont::Face1, " P."}}},
    {390, 50, BlackText, {{RunFont::Body, "Полученную трапецию"}, {RunFont::Face1, " ABCE"},
                          {RunFont::Body, " примем за пер-"}}},
    {375, 70, BlackText, {{RunFont::Body, "спективу квадрата, описанного около окруж-"}}},
    {375, 90, BlackText, {{RunFont::Body, "ности заданного диаметра."}}},
    {390, 110, BlackText, {{RunFont::Body, "Её диагонали определят точку дальности"}, {RunFont::Face1, " D"}}},
    {375, 130, BlackText, {{RunFont::Body, "и перспективу центра окружности."}}},
};
// clang-format on
const PageDescription Page12 = {.height = Banded12Height(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .flow = Page12Runs,
                                .flowFonts = LaterFonts15,
                                .flowShift = LaterShift15(5, 0, 0, 0)};
MORLIN_PAGE("15.27", Page12);

// clang-format off
const RunLine Page13Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, "Построим план окружности, перспективой"}}},
    {375, 30, BlackText, {{RunFont::Body, "которой является эллипс.  Будем считать,"}}},
    {375, 50, BlackText, {{RunFont::Body, "что сторона квадрата"}, {RunFont::Face1, " E'C'"},
                          {RunFont::Body, " лежит на основании"}}},
    {375, 70, BlackText, {{RunFont::Body, "картины:"}, {RunFont::Face1, " | E'C' | = | EC |."},
                          {RunFont::Body, " Отметим"}, {RunFont::Face1, " P"}, {RunFont::Bar},
                          {RunFont::Body, " и найдём"}, {RunFont::Face1, " S"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Body, "."}}},
    {390, 90, BlackText, {{RunFont::Body, "Продолжив прямые"}, {RunFont::Face1, " S"},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "E'"}, {RunFont::Body, " и"},
                          {RunFont::Face1, " S"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "C',"},
                          {RunFont::Body, " получим сторону"}}},
    {375, 110, BlackText, {{RunFont::Face1, "E"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "C"},
                           {RunFont::Index, "1", LineColour, 9},
                           {RunFont::Body, " квадрата, описанного около окружности"}}},
    {375, 130, BlackText, {{RunFont::Body, "данного диаметра; её перспектива – эллипс."}}},
};
// clang-format on
const PageDescription Page13 = {.height = Banded12Height(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .flow = Page13Runs,
                                .flowFonts = LaterFonts15,
                                .flowShift = LaterShift15(5, 0, 0, -5)};
MORLIN_PAGE("15.27", Page13);

// clang-format off
const RunLine Page14Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, "Продолжим прямые"}, {RunFont::Face1, " c"}, {RunFont::Body, " и"},
                          {RunFont::Face1, " d"}, {RunFont::Body, " до тех пор, пока они"}}},
    {375, 30, BlackText, {{RunFont::Body, "не отсекут горизонтальный отрезок длиной"}, {RunFont::Face1, " 2R;"}}},
    {375, 50, BlackText, {{RunFont::Body, "он лежит на основании картины в перспективе."}}},
    {390, 70, BlackText, {{RunFont::Body, "Отметим на основании точки"}, {RunFont::Face1, " P"}, {RunFont::Bar},
                          {RunFont::Body, " и 1, затем най-"}}},
    {375, 90, BlackText, {{RunFont::Body, "дём высоту конуса в перспективе, вынося её"}}},
    {375, 110, BlackText, {{RunFont::Body, "на картинную плоскость (15.11)."}}},
};
// clang-format on
const PageDescription Page14 = {.height = Banded12Height(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .flow = Page14Runs,
                                .flowFonts = LaterFonts15,
                                .flowShift = LaterShift15(5, 0, 0, -5)};
MORLIN_PAGE("15.27", Page14);

}  // namespace

void Text15_27Page1() {
    if (!PrintShiftedPage(Page1)) return;
    ColumnRule(433, 120);
}

void Text15_27Page2() { PrintShiftedPage(Page2); }

void Text15_27Page3() {
    if (!PrintShiftedPage(Page3)) return;
    // Between 1.2 and 1.5 the rule stands at 369, left of the blank that
    // the right column's pages are printed into (from 370), so that it is
    // never wiped; above 1.5 it moves right with the page.
    ColumnRule(371 + BandCorrection(-2, 7, 5), 120);
}

void Text15_27Page4() { PrintShiftedPage(Page4); }
void Text15_27Page5() { PrintShiftedPage(Page5); }
void Text15_27Page6() { PrintShiftedPage(Page6); }
void Text15_27Page7() { PrintShiftedPage(Page7); }
void Text15_27Page8() { PrintShiftedPage(Page8); }
void Text15_27Page9() { PrintShiftedPage(Page9); }
void Text15_27Page10() { PrintShiftedPage(Page10); }

void Text15_27Page11() {
    if (!PrintShiftedPage(Page11)) return;
    ColumnRule(360 + BandCorrection(0, 4, 8), 125);
}

void Text15_27Page12() { PrintShiftedPage(Page12); }
void Text15_27Page13() { PrintShiftedPage(Page13); }
void Text15_27Page14() { PrintShiftedPage(Page14); }
void Text15_27Page15() { PrintShiftedPage(TaskPage15); }
