// The text pages of illustration 15.27: why a perspective can be reversed,
// the claim that a convex quadrilateral is the perspective of any given
// parallelogram and the steps of its proof (left column: the claim, right
// column: the step at hand), the same for a given square, and the cone on
// a given base ellipse.  Letters, formulas and subscripts set into a line
// follow the measured words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

constexpr Pen RulePen = ThinPen(4);   // ThinPen 4

// The vertical rule right of the left column, from y 0 to bottom (design),
// at design x moved by the page's shift and a correction (device pixels);
// ThinPen 4 stays selected.
void ColumnRule(double x, double correction, double bottom) {
    const double at = Trunc(Sx(x) + TextShiftX + correction);
    Select(RulePen);
    DrawLine(at, 0, at, Trunc(Sy(bottom)));
}

// A correction by the band of ScaleBand12, in design units times ScaleX.
double BandCorrection(double b2, double b3, double b4) {
    switch (ScaleBand12()) {
    case 2: return b2 * Sx();
    case 3: return b3 * Sx();
    case 4: return b4 * Sx();
    default: return 0;
    }
}

// The body of the right column: 19 pixels, then 19 times TextScaleY.
constexpr int Right = 19;

// ------------------------------------------------------ the introduction
const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Часто по готовой перспективе предмета нужно"},
    {15, 30, RunFont::Body, BlackText, "получить его ортогональные проекции.  Перспек-"},
    {15, 50, RunFont::Body, BlackText, "тиву можно реконструировать, если известно по-"},
    {15, 70, RunFont::Body, BlackText, "ложение точки зрения относительно картины и"},
    {15, 90, RunFont::Body, BlackText, "предметной плоскости и вторичная проекция.  Точку"},
    {15, 110, RunFont::Body, BlackText, "зрения могут задавать данные на чертеже."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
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

const PageRun Page2Runs[] = {
    {445, 10, RunFont::Body, 0xFF0000, Claim[0]},
    {0, 10, RunFont::Body, BlackText, Claim[1]},
    {445, 30, RunFont::Body, BlackText, Claim[2]},
    {445, 50, RunFont::Body, BlackText, Claim[3]},
    {445, 70, RunFont::Body, BlackText, Claim[4]},
    {445, 90, RunFont::Body, BlackText, Claim[5]},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -5, -5)};
MORLIN_PAGE("15.27", Page2);

const PageRun Page3Runs[] = {
    {20, 10, RunFont::Body, 0xFF0000, Claim[0]},
    {0, 10, RunFont::Body, BlackText, Claim[1]},
    {20, 30, RunFont::Body, BlackText, Claim[2]},
    {20, 50, RunFont::Body, BlackText, Claim[3]},
    {20, 70, RunFont::Body, BlackText, Claim[4]},
    {20, 90, RunFont::Body, BlackText, Claim[5]},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(-5, 0, -12, -12)};
MORLIN_PAGE("15.27", Page3);

// ------------------------------------------------ the steps of the proof
// Each page of the right column opens with the last paragraph of the page
// before it, in the same words.
const char* const ThroughE[] = {"Проведём через", " E", " прямую, параллельную", " h", ", и продол-"};
const char* const SideBC[] = {"жим сторону", " BC", " до пересечения с ней в точке 1."};
const char* const Ratio[] = {
    "С помощью произвольной точки", " K", " горизонта найдём",
    "отношение", " | BC | : | C1 |", " в натуре.  Отложим его от", " B'",
    "в любом направлении и получим точку", " 1',", " так как", " C'",
    "делит отрезок", " B'1'", " в том же отношении.",
};
const char* const OnE1[] = {"Прямая", " E'1'", " параллельна основанию картины в плане,", "так как",
                            " E1  ||  h  ||  k."};
const char* const ToS1[] = {"Отметив на", " E'1'", " точки 4' и 5' в том же отношении, в",
                            "каком делятся их перспективы, найдём точку", " S", "1", "."};

const PageRun Page4Runs[] = {
    {379, 10, RunFont::Body, BlackText, "Расположим четырёхугольник так, чтобы точки пере-"},
    {363, 30, RunFont::Body, BlackText, "сечения его противоположных сторон лежали на одной"},
    {363, 50, RunFont::Body, BlackText, "горизонтальной прямой.  Примем прямую"},
    {0, 50, RunFont::Face1, BlackText, " LF"},
    {0, 50, RunFont::Body, BlackText, " за линию"},
    {363, 70, RunFont::Body, BlackText, "горизонта, а четырёхугольник - за перспективу парал-"},
    {363, 90, RunFont::Body, BlackText, "лелограмма"},
    {0, 90, RunFont::Face1, BlackText, " A'B'C'E'"},
    {0, 90, RunFont::Body, BlackText, ", лежащего в предметной плоскости."},
    {379, 110, RunFont::Body, BlackText, ThroughE[0]},
    {0, 110, RunFont::Face1, BlackText, ThroughE[1]},
    {0, 110, RunFont::Body, BlackText, ThroughE[2]},
    {0, 110, RunFont::Face1, BlackText, ThroughE[3]},
    {0, 110, RunFont::Body, BlackText, ThroughE[4]},
    {363, 130, RunFont::Body, BlackText, SideBC[0]},
    {0, 130, RunFont::Face1, BlackText, SideBC[1]},
    {0, 130, RunFont::Body, BlackText, SideBC[2]},
};
const PageDescription Page4 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page4);

const PageRun Page5Runs[] = {
    {379, 10, RunFont::Body, BlackText, ThroughE[0]},
    {0, 10, RunFont::Face1, BlackText, ThroughE[1]},
    {0, 10, RunFont::Body, BlackText, ThroughE[2]},
    {0, 10, RunFont::Face1, BlackText, ThroughE[3]},
    {0, 10, RunFont::Body, BlackText, ThroughE[4]},
    {363, 30, RunFont::Body, BlackText, SideBC[0]},
    {0, 30, RunFont::Face1, BlackText, SideBC[1]},
    {0, 30, RunFont::Body, BlackText, SideBC[2]},
    {379, 50, RunFont::Body, BlackText, Ratio[0]},
    {0, 50, RunFont::Face1, BlackText, Ratio[1]},
    {0, 50, RunFont::Body, BlackText, Ratio[2]},
    {363, 70, RunFont::Body, BlackText, Ratio[3]},
    {0, 70, RunFont::Face1, BlackText, Ratio[4]},
    {0, 70, RunFont::Body, BlackText, Ratio[5]},
    {0, 70, RunFont::Face1, BlackText, Ratio[6]},
    {363, 90, RunFont::Body, BlackText, Ratio[7]},
    {0, 90, RunFont::Face1, BlackText, Ratio[8]},
    {0, 90, RunFont::Body, BlackText, Ratio[9]},
    {0, 90, RunFont::Face1, BlackText, Ratio[10]},
    {363, 110, RunFont::Body, BlackText, Ratio[11]},
    {0, 110, RunFont::Face1, BlackText, Ratio[12]},
    {0, 110, RunFont::Body, BlackText, Ratio[13]},
};
const PageDescription Page5 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page5);

const PageRun Page6Runs[] = {
    {379, 10, RunFont::Body, BlackText, Ratio[0]},
    {0, 10, RunFont::Face1, BlackText, Ratio[1]},
    {0, 10, RunFont::Body, BlackText, Ratio[2]},
    {363, 30, RunFont::Body, BlackText, Ratio[3]},
    {0, 30, RunFont::Face1, BlackText, Ratio[4]},
    {0, 30, RunFont::Body, BlackText, Ratio[5]},
    {0, 30, RunFont::Face1, BlackText, Ratio[6]},
    {363, 50, RunFont::Body, BlackText, Ratio[7]},
    {0, 50, RunFont::Face1, BlackText, Ratio[8]},
    {0, 50, RunFont::Body, BlackText, Ratio[9]},
    {0, 50, RunFont::Face1, BlackText, Ratio[10]},
    {363, 70, RunFont::Body, BlackText, Ratio[11]},
    {0, 70, RunFont::Face1, BlackText, Ratio[12]},
    {0, 70, RunFont::Body, BlackText, Ratio[13]},
    {379, 90, RunFont::Body, BlackText, OnE1[0]},
    {0, 90, RunFont::Face1, BlackText, OnE1[1]},
    {0, 90, RunFont::Body, BlackText, OnE1[2]},
    {363, 110, RunFont::Body, BlackText, OnE1[3]},
    {0, 110, RunFont::Face1, BlackText, OnE1[4]},
};
const PageDescription Page6 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page6);

const PageRun Page7Runs[] = {
    {379, 10, RunFont::Body, BlackText, OnE1[0]},
    {0, 10, RunFont::Face1, BlackText, OnE1[1]},
    {0, 10, RunFont::Body, BlackText, OnE1[2]},
    {363, 30, RunFont::Body, BlackText, OnE1[3]},
    {0, 30, RunFont::Face1, BlackText, OnE1[4]},
    {379, 50, RunFont::Body, BlackText, "Вертикали"},
    {0, 50, RunFont::Face1, BlackText, " A"},
    {0, 50, RunFont::Body, BlackText, "5 и"},
    {0, 50, RunFont::Face1, BlackText, " C"},
    {0, 50, RunFont::Body, BlackText, "4 примем за перспективы прямых"},
    {363, 70, RunFont::Face1, BlackText, "A'S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, " и"},
    {0, 70, RunFont::Face1, BlackText, " C'S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, " плана, проходящих через точку"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, " -"},
    {363, 90, RunFont::Body, BlackText, "план центра проекций."},
    {379, 110, RunFont::Body, BlackText, ToS1[0]},
    {0, 110, RunFont::Face1, BlackText, ToS1[1]},
    {0, 110, RunFont::Body, BlackText, ToS1[2]},
    {363, 130, RunFont::Body, BlackText, ToS1[3]},
    {0, 130, RunFont::Face1, BlackText, ToS1[4]},
    {0, 139, RunFont::Index, BlackText, ToS1[5]},
    {0, 130, RunFont::Body, BlackText, ToS1[6]},
};
const PageDescription Page7 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 12)};
MORLIN_PAGE("15.27", Page7);

// The angle sign, in the Symbol face, goes on its line after the words
// before it.
const PageRun Page8Runs[] = {
    {379, 10, RunFont::Body, BlackText, ToS1[0]},
    {0, 10, RunFont::Face1, BlackText, ToS1[1]},
    {0, 10, RunFont::Body, BlackText, ToS1[2]},
    {363, 30, RunFont::Body, BlackText, ToS1[3]},
    {0, 30, RunFont::Face1, BlackText, ToS1[4]},
    {0, 39, RunFont::Index, BlackText, ToS1[5]},
    {0, 30, RunFont::Body, BlackText, ToS1[6]},
    {379, 50, RunFont::Body, BlackText, "Ширина перспективного изображения равна отрезку"},
    {363, 70, RunFont::Body, BlackText, "4 - 5; ей отвечает угол зрения"},
    {0, 69, RunFont::Face4, BlackText, " Р"},
    {0, 70, RunFont::Face1, BlackText, "5'S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Face1, BlackText, "4'."},
    {0, 70, RunFont::Body, BlackText, " Отложим на"},
    {363, 90, RunFont::Face1, BlackText, "E'1'"},
    {0, 90, RunFont::Body, BlackText, " отрезок 5' - 6' этой длины и проведём из 6' пря-"},
    {363, 110, RunFont::Body, BlackText, "мую, параллельную"},
    {0, 110, RunFont::Face1, BlackText, " A'S"},
    {0, 119, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Body, BlackText, "; получим точку 7', через"},
    {363, 130, RunFont::Body, BlackText, "которую проходит основание картины"},
    {0, 130, RunFont::Face1, BlackText, " k."},
};
const PageDescription Page8 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page8Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page8);

const PageRun Page9Runs[] = {
    {379, 10, RunFont::Body, BlackText, "Продолжим сторону"},
    {0, 10, RunFont::Face1, BlackText, " A'E'"},
    {0, 10, RunFont::Body, BlackText, " до пересечения с"},
    {0, 10, RunFont::Face1, BlackText, " k"},
    {0, 10, RunFont::Body, BlackText, " в"},
    {363, 30, RunFont::Body, BlackText, "точке 8'.  Отрезок 8' - 7' отложим от точки 4"},
    {363, 50, RunFont::Body, BlackText, "по прямой 1 - 5 и получим точку 9.  Вертикаль"},
    {363, 70, RunFont::Body, BlackText, "через 9 - перспектива прямой"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Face1, BlackText, "9'"},
    {0, 70, RunFont::Body, BlackText, " - пересекает"},
    {363, 90, RunFont::Body, BlackText, "продолжение стороны"},
    {0, 90, RunFont::Face1, BlackText, " AE"},
    {0, 90, RunFont::Body, BlackText, " в точке 8, через которую"},
    {363, 110, RunFont::Body, BlackText, "проходит основание картины в перспективе."},
};
const PageDescription Page9 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page9Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 8)};
MORLIN_PAGE("15.27", Page9);

const PageRun Page10Runs[] = {
    {379, 10, RunFont::Body, BlackText, "Найдя главную точку картины в плане, опре-"},
    {363, 30, RunFont::Body, BlackText, "делим её положение и в перспективе.  Тем"},
    {363, 50, RunFont::Body, BlackText, "самым перспективное отображение полностью"},
    {363, 70, RunFont::Body, BlackText, "определено, и утверждение доказано."},
    {379, 90, RunFont::Body, BlackText, "В частности, за план любого выпуклого четы-"},
    {363, 110, RunFont::Body, BlackText, "рёхугольника можно принять произвольный"},
    {363, 130, RunFont::Body, BlackText, "прямоугольник или квадрат."},
};
const PageDescription Page10 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page10Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", Page10);

// ------------------------------------------------------ the second task
const PageRun TaskPage15Runs[] = {
    {441, 10, RunFont::Body, BlackText, "Определим все элементы перспективы того"},
    {425, 30, RunFont::Body, BlackText, "же выпуклого четырёхугольника (основание"},
    {425, 50, RunFont::Body, BlackText, "картины, главную точку, точки дальности),"},
    {425, 70, RunFont::Body, BlackText, "если его оригинал - заданный квадрат."},
};
const PageDescription TaskPage15 = {.height = Banded12Height(Right, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = TaskPage15Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(18, 20, 15, 10)};
MORLIN_PAGE("15.27", TaskPage15);

// --------------------------------------------------------------- the cone
const PageRun Page11Runs[] = {
    {15, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {0, 10, RunFont::Body, BlackText, " задана вторичная проекция окруж-"},
    {15, 30, RunFont::Body, BlackText, "ности радиуса"},
    {0, 30, RunFont::Face1, BlackText, " R"},
    {0, 30, RunFont::Body, BlackText, " - эллипс, известны линия"},
    {15, 50, RunFont::Body, BlackText, "горизонта и главная точка"},
    {0, 50, RunFont::Face1, BlackText, " P"},
    {0, 50, RunFont::Body, BlackText, " на ней.  По-"},
    {15, 70, RunFont::Body, BlackText, "строить перспективу прямого кругового"},
    {15, 90, RunFont::Body, BlackText, "конуса с этим основанием и высотой"},
    {0, 90, RunFont::Face1, BlackText, " H."},
};
const PageDescription Page11 = {.height = Banded12Height(19, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page11Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -2, -5)};
MORLIN_PAGE("15.27", Page11);

const PageRun Page12Runs[] = {
    {390, 10, RunFont::Body, BlackText, "Проведём горизонтальные касательные"},
    {0, 10, RunFont::Face1, BlackText, " a, b"},
    {375, 30, RunFont::Body, BlackText, "к эллипсу и касательные"},
    {0, 30, RunFont::Face1, BlackText, " c, d"},
    {0, 30, RunFont::Body, BlackText, " через точку"},
    {0, 30, RunFont::Face1, BlackText, " P."},
    {390, 50, RunFont::Body, BlackText, "Полученную трапецию"},
    {0, 50, RunFont::Face1, BlackText, " ABCE"},
    {0, 50, RunFont::Body, BlackText, " примем за пер-"},
    {375, 70, RunFont::Body, BlackText, "спективу квадрата, описанного около окруж-"},
    {375, 90, RunFont::Body, BlackText, "ности заданного диаметра."},
    {390, 110, RunFont::Body, BlackText, "Её диагонали определят точку дальности"},
    {0, 110, RunFont::Face1, BlackText, " D"},
    {375, 130, RunFont::Body, BlackText, "и перспективу центра окружности."},
};
const PageDescription Page12 = {.height = Banded12Height(19, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page12Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, 0, 0)};
MORLIN_PAGE("15.27", Page12);

const PageRun Page13Runs[] = {
    {390, 10, RunFont::Body, BlackText, "Построим план окружности, перспективой"},
    {375, 30, RunFont::Body, BlackText, "которой является эллипс.  Будем считать,"},
    {375, 50, RunFont::Body, BlackText, "что сторона квадрата"},
    {0, 50, RunFont::Face1, BlackText, " E'C'"},
    {0, 50, RunFont::Body, BlackText, " лежит на основании"},
    {375, 70, RunFont::Body, BlackText, "картины:"},
    {0, 70, RunFont::Face1, BlackText, " | E'C' | = | EC |."},
    {0, 70, RunFont::Body, BlackText, " Отметим"},
    {0, 70, RunFont::Face1, BlackText, " P"},
    {0, 70, RunFont::Bar, BlackText, nullptr},
    {0, 70, RunFont::Body, BlackText, " и найдём"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 79, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, "."},
    {390, 90, RunFont::Body, BlackText, "Продолжив прямые"},
    {0, 90, RunFont::Face1, BlackText, " S"},
    {0, 99, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Face1, BlackText, "E'"},
    {0, 90, RunFont::Body, BlackText, " и"},
    {0, 90, RunFont::Face1, BlackText, " S"},
    {0, 99, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Face1, BlackText, "C',"},
    {0, 90, RunFont::Body, BlackText, " получим сторону"},
    {375, 110, RunFont::Face1, BlackText, "E"},
    {0, 119, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Face1, BlackText, "C"},
    {0, 119, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Body, BlackText, " квадрата, описанного около окружности"},
    {375, 130, RunFont::Body, BlackText, "данного диаметра; её перспектива - эллипс."},
};
const PageDescription Page13 = {.height = Banded12Height(19, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page13Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, 0, -5)};
MORLIN_PAGE("15.27", Page13);

const PageRun Page14Runs[] = {
    {390, 10, RunFont::Body, BlackText, "Продолжим прямые"},
    {0, 10, RunFont::Face1, BlackText, " c"},
    {0, 10, RunFont::Body, BlackText, " и"},
    {0, 10, RunFont::Face1, BlackText, " d"},
    {0, 10, RunFont::Body, BlackText, " до тех пор, пока они"},
    {375, 30, RunFont::Body, BlackText, "не отсекут горизонтальный отрезок длиной"},
    {0, 30, RunFont::Face1, BlackText, " 2R;"},
    {375, 50, RunFont::Body, BlackText, "он лежит на основании картины в перспективе."},
    {390, 70, RunFont::Body, BlackText, "Отметим на основании точки"},
    {0, 70, RunFont::Face1, BlackText, " P"},
    {0, 70, RunFont::Bar, BlackText, nullptr},
    {0, 70, RunFont::Body, BlackText, " и 1, затем най-"},
    {375, 90, RunFont::Body, BlackText, "дём высоту конуса в перспективе, вынося её"},
    {375, 110, RunFont::Body, BlackText, "на картинную плоскость (15.11)."},
};
const PageDescription Page14 = {.height = Banded12Height(19, 19, 19, 19), .colour = BlackText, .lines = {},
                              .flow = Page14Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, 0, -5)};
MORLIN_PAGE("15.27", Page14);

}  // namespace

void Text15_27Page1() {
    if (!PrintShiftedPage(Page1)) return;
    ColumnRule(433, 0, 120);
}

void Text15_27Page2() { PrintShiftedPage(Page2); }

void Text15_27Page3() {
    if (!PrintShiftedPage(Page3)) return;
    // Between 1.2 and 1.5 the rule stands at 369, left of the blank that
    // the right column's pages are printed into (from 370), so that it is
    // never wiped; above 1.5 it moves right with the page.
    ColumnRule(371, BandCorrection(-2, 7, 5), 120);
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
    ColumnRule(360, BandCorrection(0, 4, 8), 125);
}

void Text15_27Page12() { PrintShiftedPage(Page12); }
void Text15_27Page13() { PrintShiftedPage(Page13); }
void Text15_27Page14() { PrintShiftedPage(Page14); }
void Text15_27Page15() { PrintShiftedPage(TaskPage15); }
