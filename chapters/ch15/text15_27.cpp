// The text pages of illustration 15.27: why a perspective can be reversed,
// the claim that a convex quadrilateral is the perspective of any given
// parallelogram and the steps of its proof (left column: the claim, right
// column: the step at hand), the same for a given square, and the cone on
// a given base ellipse.  Letters, formulas and subscripts set into a line
// follow the measured words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

constexpr int RulePen = 185;   // ThinPen 4

// The vertical rule right of the left column, from y 0 to bottom (design),
// at design x moved by the page's shift and a correction (device pixels);
// ThinPen 4 stays selected.
void ColumnRule(double x, double correction, double bottom) {
    const double at = Trunc(Sx(x) + TextShiftX + correction);
    SelectSlot(RulePen);
    DrawLine(at, 0, at, Trunc(Sy(bottom)));
}

// A correction by the band of ScaleBand12, in design units times ScaleX.
double BandCorrection(double b2, double b3, double b4) {
    const BandValues v = {0, b2, b3, b4};
    return v.Pixels();
}

// The body of the right column: 19 pixels, then 19 times TextScaleY.
constexpr int Right = 19;

// ------------------------------------------------------ the introduction
const PageFragment Page1Fragments[] = {
    {30, 10, 'T', "Часто по готовой перспективе предмета нужно"},
    {15, 30, 'T', "получить его ортогональные проекции.  Перспек-"},
    {15, 50, 'T', "тиву можно реконструировать, если известно по-"},
    {15, 70, 'T', "ложение точки зрения относительно картины и"},
    {15, 90, 'T', "предметной плоскости и вторичная проекция.  Точку"},
    {15, 110, 'T', "зрения могут задавать данные на чертеже."},
};
const FragmentPage Page1 = {19, 19, 19, 18, {5, 0, -8, -8}, BlackText, Page1Fragments};

// The claim, printed in the right column at step 0 and in the left column
// from step 1 on: the same lines.
const char* const Claim[] = {
    "Докажем утверждение:",
    "любой выпуклый",
    "четырёхугольник можно считать пер-",
    "спективой параллелограмма заданной",
    "формы и размеров, кроме параллело-",
    "грамма: тот не бывает перспективой другого.",
};

const PageFragment Page2Fragments[] = {
    {445, 10, 'N', Claim[0]},
    {640, 10, 'T', Claim[1], 0, 'b'},
    {445, 30, 'T', Claim[2]},
    {445, 50, 'T', Claim[3]},
    {445, 70, 'T', Claim[4]},
    {445, 90, 'T', Claim[5]},
};
const FragmentPage Page2 = {19, 19, 19, 18, {5, 0, -5, -5}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {20, 10, 'N', Claim[0]},
    {215, 10, 'T', Claim[1], 0, 'b'},
    {20, 30, 'T', Claim[2]},
    {20, 50, 'T', Claim[3]},
    {20, 70, 'T', Claim[4]},
    {20, 90, 'T', Claim[5]},
};
const FragmentPage Page3 = {19, 19, 19, 18, {-5, 0, -12, -12}, BlackText, Page3Fragments};

// ------------------------------------------------ the steps of the proof
// Each page of the right column opens with the last paragraph of the page
// before it, in the same words.
const char* const ThroughE[] = {"Проведём через", "E", "прямую, параллельную", "h", ", и продол-"};
const char* const SideBC[] = {"жим сторону", "BC", "до пересечения с ней в точке 1."};
const char* const Ratio[] = {
    "С помощью произвольной точки", "K", "горизонта найдём",
    "отношение", "| BC | : | C1 |", "в натуре.  Отложим его от", "B'",
    "в любом направлении и получим точку", "1',", "так как", "C'",
    "делит отрезок", "B'1'", "в том же отношении.",
};
const char* const OnE1[] = {"Прямая", "E'1'", "параллельна основанию картины в плане,", "так как",
                            "E1  ||  h  ||  k."};
const char* const ToS1[] = {"Отметив на", "E'1'", "точки 4' и 5' в том же отношении, в",
                            "каком делятся их перспективы, найдём точку", "S", "1", "."};

const PageFragment Page4Fragments[] = {
    {379, 10, 'T', "Расположим четырёхугольник так, чтобы точки пере-"},
    {363, 30, 'T', "сечения его противоположных сторон лежали на одной"},
    {363, 50, 'T', "горизонтальной прямой.  Примем прямую"},
    {680, 50, 'I', "LF", 2, 'b'},
    {705, 50, 'T', "за линию", 3, 'b'},
    {363, 70, 'T', "горизонта, а четырёхугольник - за перспективу парал-"},
    {363, 90, 'T', "лелограмма"},
    {450, 90, 'I', "A'B'C'E'", 6, 'b'},
    {530, 90, 'T', ", лежащего в предметной плоскости.", 7, 'a', 0.5},
    {379, 110, 'T', ThroughE[0]},
    {505, 110, 'I', ThroughE[1], 9, 'b'},
    {520, 110, 'T', ThroughE[2], 10, 'b'},
    {695, 110, 'I', ThroughE[3], 11, 'b'},
    {707, 110, 'T', ThroughE[4], 12, 'a', 0.5},
    {363, 130, 'T', SideBC[0]},
    {465, 130, 'I', SideBC[1], 14, 'b'},
    {490, 130, 'T', SideBC[2], 15, 'b'},
};
const FragmentPage Page4 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, Page4Fragments};

const PageFragment Page5Fragments[] = {
    {379, 10, 'T', ThroughE[0]},
    {505, 10, 'I', ThroughE[1], 0, 'b'},
    {520, 10, 'T', ThroughE[2], 1, 'b'},
    {695, 10, 'I', ThroughE[3], 2, 'b'},
    {707, 10, 'T', ThroughE[4], 3, 'a', 0.5},
    {363, 30, 'T', SideBC[0]},
    {465, 30, 'I', SideBC[1], 5, 'b'},
    {490, 30, 'T', SideBC[2], 6, 'b'},
    {379, 50, 'T', Ratio[0]},
    {615, 50, 'I', Ratio[1], 8, 'b'},
    {630, 50, 'T', Ratio[2], 9, 'b'},
    {363, 70, 'T', Ratio[3]},
    {445, 70, 'I', Ratio[4], 11, 'b'},
    {560, 70, 'T', Ratio[5], 12, 'b'},
    {770, 70, 'I', Ratio[6], 13, 'b'},
    {363, 90, 'T', Ratio[7]},
    {660, 90, 'I', Ratio[8], 15, 'b'},
    {685, 90, 'T', Ratio[9], 16, 'b'},
    {750, 90, 'I', Ratio[10], 17, 'b'},
    {363, 110, 'T', Ratio[11]},
    {475, 110, 'I', Ratio[12], 19, 'b'},
    {515, 110, 'T', Ratio[13], 20, 'b'},
};
const FragmentPage Page5 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, Page5Fragments};

const PageFragment Page6Fragments[] = {
    {379, 10, 'T', Ratio[0]},
    {615, 10, 'I', Ratio[1], 0, 'b'},
    {630, 10, 'T', Ratio[2], 1, 'b'},
    {363, 30, 'T', Ratio[3]},
    {445, 30, 'I', Ratio[4], 3, 'b'},
    {560, 30, 'T', Ratio[5], 4, 'b'},
    {770, 30, 'I', Ratio[6], 5, 'b'},
    {363, 50, 'T', Ratio[7]},
    {660, 50, 'I', Ratio[8], 7, 'b'},
    {685, 50, 'T', Ratio[9], 8, 'b'},
    {750, 50, 'I', Ratio[10], 9, 'b'},
    {363, 70, 'T', Ratio[11]},
    {475, 70, 'I', Ratio[12], 11, 'b'},
    {515, 70, 'T', Ratio[13], 12, 'b'},
    {379, 90, 'T', OnE1[0]},
    {440, 90, 'I', OnE1[1], 14, 'b'},
    {480, 90, 'T', OnE1[2], 15, 'b'},
    {363, 110, 'T', OnE1[3]},
    {425, 110, 'I', OnE1[4], 17, 'b'},
};
const FragmentPage Page6 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, Page6Fragments};

const PageFragment Page7Fragments[] = {
    {379, 10, 'T', OnE1[0]},
    {440, 10, 'I', OnE1[1], 0, 'b'},
    {480, 10, 'T', OnE1[2], 1, 'b'},
    {363, 30, 'T', OnE1[3]},
    {425, 30, 'I', OnE1[4], 3, 'b'},
    {379, 50, 'T', "Вертикали"},
    {460, 50, 'I', "A", 5, 'b'},
    {473, 50, 'T', "5 и", 6, 'a', 1},
    {505, 50, 'I', "C", 7, 'b'},
    {518, 50, 'T', "4 примем за перспективы прямых", 8, 'a', 1},
    {363, 70, 'I', "A'S"},
    {393, 79, 's', "1", 10, 'a', 0.5},
    {403, 70, 'T', "и", 11, 'b'},
    {418, 70, 'I', "C'S", 12, 'b'},
    {448, 79, 's', "1", 13, 'a', 0.5},
    {458, 70, 'T', "плана, проходящих через точку", 14, 'b'},
    {700, 70, 'I', "S", 15, 'b'},
    {712, 79, 's', "1", 16, 'a', 0.5},
    {722, 70, 'T', "-", 17, 'b'},
    {363, 90, 'T', "план центра проекций."},
    {379, 110, 'T', ToS1[0]},
    {470, 110, 'I', ToS1[1], 20, 'b'},
    {510, 110, 'T', ToS1[2], 21, 'b'},
    {363, 130, 'T', ToS1[3]},
    {710, 130, 'I', ToS1[4], 23, 'b'},
    {722, 139, 's', ToS1[5], 24, 'a', 0.5},
    {732, 130, 'T', ToS1[6], 25, 'a', 0.5},
};
const FragmentPage Page7 = {Right, 19, 19, 19, {18, 20, 15, 12}, BlackText, Page7Fragments};

// The angle sign, in the Symbol face, goes on its line after the words
// before it.
const PageFragment Page8Fragments[] = {
    {379, 10, 'T', ToS1[0]},
    {470, 10, 'I', ToS1[1], 0, 'b'},
    {510, 10, 'T', ToS1[2], 1, 'b'},
    {363, 30, 'T', ToS1[3]},
    {710, 30, 'I', ToS1[4], 3, 'b'},
    {722, 39, 's', ToS1[5], 4, 'a', 0.5},
    {732, 30, 'T', ToS1[6], 5, 'a', 0.5},
    {379, 50, 'T', "Ширина перспективного изображения равна отрезку"},
    {363, 70, 'T', "4 - 5; ей отвечает угол зрения"},
    {608, 69, 'g', "Р", 8, 'b'},
    {625, 70, 'I', "5'S", 9, 'a', 0.5},
    {655, 79, 's', "1", 10, 'a', 0.5},
    {665, 70, 'I', "4'.", 11, 'a', 0.5},
    {690, 70, 'T', "Отложим на", 12, 'b'},
    {363, 90, 'I', "E'1'"},
    {400, 90, 'T', "отрезок 5' - 6' этой длины и проведём из 6' пря-", 14, 'b'},
    {363, 110, 'T', "мую, параллельную"},
    {510, 110, 'I', "A'S", 16, 'b'},
    {540, 119, 's', "1", 17, 'a', 0.5},
    {550, 110, 'T', "; получим точку 7', через", 18, 'a', 0.5},
    {363, 130, 'T', "которую проходит основание картины"},
    {660, 130, 'I', "k.", 20, 'b'},
};
const FragmentPage Page8 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, Page8Fragments};

const PageFragment Page9Fragments[] = {
    {379, 10, 'T', "Продолжим сторону"},
    {530, 10, 'I', "A'E'", 0, 'b'},
    {575, 10, 'T', "до пересечения с", 1, 'b'},
    {715, 10, 'I', "k", 2, 'b'},
    {727, 10, 'T', "в", 3, 'b'},
    {363, 30, 'T', "точке 8'.  Отрезок 8' - 7' отложим от точки 4"},
    {363, 50, 'T', "по прямой 1 - 5 и получим точку 9.  Вертикаль"},
    {363, 70, 'T', "через 9 - перспектива прямой"},
    {600, 70, 'I', "S", 7, 'b'},
    {612, 79, 's', "1", 8, 'a', 0.5},
    {622, 70, 'I', "9'", 9, 'a', 0.5},
    {640, 70, 'T', "- пересекает", 10, 'b'},
    {363, 90, 'T', "продолжение стороны"},
    {530, 90, 'I', "AE", 12, 'b'},
    {560, 90, 'T', "в точке 8, через которую", 13, 'b'},
    {363, 110, 'T', "проходит основание картины в перспективе."},
};
const FragmentPage Page9 = {Right, 19, 19, 19, {18, 20, 15, 8}, BlackText, Page9Fragments};

const PageFragment Page10Fragments[] = {
    {379, 10, 'T', "Найдя главную точку картины в плане, опре-"},
    {363, 30, 'T', "делим её положение и в перспективе.  Тем"},
    {363, 50, 'T', "самым перспективное отображение полностью"},
    {363, 70, 'T', "определено, и утверждение доказано."},
    {379, 90, 'T', "В частности, за план любого выпуклого четы-"},
    {363, 110, 'T', "рёхугольника можно принять произвольный"},
    {363, 130, 'T', "прямоугольник или квадрат."},
};
const FragmentPage Page10 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, Page10Fragments};

// ------------------------------------------------------ the second task
const PageFragment TaskPage15Fragments[] = {
    {441, 10, 'T', "Определим все элементы перспективы того"},
    {425, 30, 'T', "же выпуклого четырёхугольника (основание"},
    {425, 50, 'T', "картины, главную точку, точки дальности),"},
    {425, 70, 'T', "если его оригинал - заданный квадрат."},
};
const FragmentPage TaskPage15 = {Right, 19, 19, 19, {18, 20, 15, 10}, BlackText, TaskPage15Fragments};

// --------------------------------------------------------------- the cone
const PageFragment Page11Fragments[] = {
    {15, 10, 'N', "Задача:"},
    {85, 10, 'T', "задана вторичная проекция окруж-", 0, 'b'},
    {15, 30, 'T', "ности радиуса"},
    {130, 30, 'I', "R", 2, 'b'},
    {145, 30, 'T', "- эллипс, известны линия", 3, 'b'},
    {15, 50, 'T', "горизонта и главная точка"},
    {225, 50, 'I', "P", 5, 'b'},
    {240, 50, 'T', "на ней.  По-", 6, 'b'},
    {15, 70, 'T', "строить перспективу прямого кругового"},
    {15, 90, 'T', "конуса с этим основанием и высотой"},
    {300, 90, 'I', "H.", 9, 'b'},
};
const FragmentPage Page11 = {19, 19, 19, 19, {5, 0, -2, -5}, BlackText, Page11Fragments};

const PageFragment Page12Fragments[] = {
    {390, 10, 'T', "Проведём горизонтальные касательные"},
    {690, 10, 'I', "a, b", 0, 'b'},
    {375, 30, 'T', "к эллипсу и касательные"},
    {570, 30, 'I', "c, d", 2, 'b'},
    {605, 30, 'T', "через точку", 3, 'b'},
    {700, 30, 'I', "P.", 4, 'b'},
    {390, 50, 'T', "Полученную трапецию"},
    {560, 50, 'I', "ABCE", 6, 'b'},
    {610, 50, 'T', "примем за пер-", 7, 'b'},
    {375, 70, 'T', "спективу квадрата, описанного около окруж-"},
    {375, 90, 'T', "ности заданного диаметра."},
    {390, 110, 'T', "Её диагонали определят точку дальности"},
    {715, 110, 'I', "D", 11, 'b'},
    {375, 130, 'T', "и перспективу центра окружности."},
};
const FragmentPage Page12 = {19, 19, 19, 19, {5, 0, 0, 0}, BlackText, Page12Fragments};

// P with a bar: the fragment of the letter, the bar over its ink.
void BarOver(const FragmentPage& page, const double* placed, int letter) {
    const PageFragment& f = page.fragments.items[letter];
    const InkSpan ink = TextInk(FragmentFont(page, f.font), placed[letter], f.text);
    const double y = Trunc(Sy(f.y));
    SelectSlot(181);
    DrawLine(ink.left, y, ink.right + 1, y);
}

const PageFragment Page13Fragments[] = {
    {390, 10, 'T', "Построим план окружности, перспективой"},
    {375, 30, 'T', "которой является эллипс.  Будем считать,"},
    {375, 50, 'T', "что сторона квадрата"},
    {545, 50, 'I', "E'C'", 2, 'b'},
    {585, 50, 'T', "лежит на основании", 3, 'b'},
    {375, 70, 'T', "картины:"},
    {445, 70, 'I', "| E'C' | = | EC |.", 5, 'b'},
    {580, 70, 'T', "Отметим", 6, 'b'},
    {650, 70, 'I', "P", 7, 'b'},
    {665, 70, 'T', "и найдём", 8, 'b'},
    {740, 70, 'I', "S", 9, 'b'},
    {752, 79, 's', "1", 10, 'a', 0.5},
    {762, 70, 'T', ".", 11, 'a', 0.5},
    {390, 90, 'T', "Продолжив прямые"},
    {535, 90, 'I', "S", 13, 'b'},
    {547, 99, 's', "1", 14, 'a', 0.5},
    {555, 90, 'I', "E'", 15, 'a', 0.5},
    {575, 90, 'T', "и", 16, 'b'},
    {590, 90, 'I', "S", 17, 'b'},
    {602, 99, 's', "1", 18, 'a', 0.5},
    {610, 90, 'I', "C',", 19, 'a', 0.5},
    {640, 90, 'T', "получим сторону", 20, 'b'},
    {375, 110, 'I', "E"},
    {387, 119, 's', "1", 22, 'a', 0.5},
    {395, 110, 'I', "C", 23, 'a', 0.5},
    {408, 119, 's', "1", 24, 'a', 0.5},
    {420, 110, 'T', "квадрата, описанного около окружности", 25, 'b'},
    {375, 130, 'T', "данного диаметра; её перспектива - эллипс."},
};
const FragmentPage Page13 = {19, 19, 19, 19, {5, 0, 0, -5}, BlackText, Page13Fragments};
constexpr int Page13Bar = 8;

const PageFragment Page14Fragments[] = {
    {390, 10, 'T', "Продолжим прямые"},
    {535, 10, 'I', "c", 0, 'b'},
    {548, 10, 'T', "и", 1, 'b'},
    {563, 10, 'I', "d", 2, 'b'},
    {578, 10, 'T', "до тех пор, пока они", 3, 'b'},
    {375, 30, 'T', "не отсекут горизонтальный отрезок длиной"},
    {715, 30, 'I', "2R;", 5, 'b'},
    {375, 50, 'T', "он лежит на основании картины в перспективе."},
    {390, 70, 'T', "Отметим на основании точки"},
    {610, 70, 'I', "P", 8, 'b'},
    {625, 70, 'T', "и 1, затем най-", 9, 'b'},
    {375, 90, 'T', "дём высоту конуса в перспективе, вынося её"},
    {375, 110, 'T', "на картинную плоскость (15.11)."},
};
const FragmentPage Page14 = {19, 19, 19, 19, {5, 0, 0, -5}, BlackText, Page14Fragments};
constexpr int Page14Bar = 9;

}  // namespace

void Text15_27Page1() {
    if (!PrintFragmentPage(Page1)) return;
    ColumnRule(433, 0, 120);
}

void Text15_27Page2() { PrintFragmentPage(Page2); }

void Text15_27Page3() {
    if (!PrintFragmentPage(Page3)) return;
    // Between 1.2 and 1.5 the rule stands at 369, left of the blank that
    // the right column's pages are printed into (from 370), so that it is
    // never wiped; above 1.5 it moves right with the page.
    ColumnRule(371, BandCorrection(-2, 7, 5), 120);
}

void Text15_27Page4() { PrintFragmentPage(Page4); }
void Text15_27Page5() { PrintFragmentPage(Page5); }
void Text15_27Page6() { PrintFragmentPage(Page6); }
void Text15_27Page7() { PrintFragmentPage(Page7); }
void Text15_27Page8() { PrintFragmentPage(Page8); }
void Text15_27Page9() { PrintFragmentPage(Page9); }
void Text15_27Page10() { PrintFragmentPage(Page10); }

void Text15_27Page11() {
    if (!PrintFragmentPage(Page11)) return;
    ColumnRule(360, BandCorrection(0, 4, 8), 125);
}

void Text15_27Page12() { PrintFragmentPage(Page12); }

void Text15_27Page13() {
    double placed[sizeof Page13Fragments / sizeof Page13Fragments[0]];
    if (!PrintFragmentPage(Page13, placed)) return;
    BarOver(Page13, placed, Page13Bar);
}

void Text15_27Page14() {
    double placed[sizeof Page14Fragments / sizeof Page14Fragments[0]];
    if (!PrintFragmentPage(Page14, placed)) return;
    BarOver(Page14, placed, Page14Bar);
}

void Text15_27Page15() { PrintFragmentPage(TaskPage15); }
