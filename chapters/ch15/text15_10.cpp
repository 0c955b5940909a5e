// The eight text pages of illustration 15.10: pages 1 to 4 in the top band,
// pages 5 to 8 one right-hand column of numbered steps.
#include "chapters/ch15/ch15_10.h"

#include <cstring>

namespace {

constexpr COLORREF DarkRed = 128;

// Draws a page's rule: a vertical at design x from the top to design y 200.
void PageRule(double x) {
    SelectSlot(185);
    DrawLine(Sx(x), 0, Sx(x), Sy(200));
}

// The degree ring after "60" in fragment i of a printed page: a white disc
// of radius 3 (times ScaleY) in ThinPen 0, its left edge gap design units
// after the ink of the number, its centre at design y.
void DegreeRing(const FragmentPage& page, const double* placed, int i, double y) {
    const PageFragment& f = page.fragments.items[i];
    const char* sixty = std::strstr(f.text, "60");
    const std::size_t len = static_cast<std::size_t>(sixty - f.text) + 2;
    const double r = Sy(3);
    const double right = TextInkN(FragmentFont(page, f.font), placed[i], f.text, len).right;
    SelectSlot(181);
    SelectSlot(85);
    DrawCircle(right + Sx(1.5) + r, Sy(y), r);
}

const PageFragment Page1Fragments[] = {
    {40, 10, 'T', "Построим перспективу точки"},
    {261, 10, 'I', "A", 0, 'b'},
    {273, 10, 'T', ", лежащей в предметной", 1, 'a', 0.5},
    {20, 30, 'T', "плоскости, для чего проведём через эту точку две плоскос-"},
    {20, 50, 'T', "ти  -  вертикальную"},
    {168, 49, 'G', "(S  )", 4, 'b'},
    {186, 59, 's', "1", 5, 'a', 0.5, 2},
    {200, 50, 'T', ", и  перпендикулярную  картинной", 5, 'a', 0.5},
    {20, 70, 'T', "плоскости"},
    {100, 69, 'G', "(S  ).", 8, 'b'},
    {118, 79, 's', "2", 9, 'a', 0.5, 2},
    {140, 70, 'T', "Пересечение картинных следов используе-", 9, 'b'},
    {20, 90, 'T', "мых плоскостей даст искомую перспективу - точку"},
    {398, 90, 'I', "A'.", 12, 'b'},
    {41, 110, 'T', "Если точка  не лежит  в  предметной  плоскости,  нужно"},
    {20, 130, 'T', "провести новую предметную плоскость через эту точку."},
};
const FragmentPage Page1 = {19, 19, 20, 19, {}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {487, 10, 'T', "Проведём через точку"},
    {656, 10, 'I', "B", 0, 'b'},
    {675, 10, 'T', "смещённую на", 1, 'b'},
    {470, 29, 'g', "D"},
    {488, 30, 'T', "предметную плоскость. При этом проек-", 3, 'b'},
    {470, 50, 'T', "ция на новую предметную плоскость никак"},
    {470, 70, 'T', "не изменится. Отметим точки  3  и  4."},
    {487, 90, 'T', "В перспективной проекции точки  3  и  4"},
    {470, 110, 'T', "отметим на  смещённом  основании  карти-"},
    {470, 130, 'T', "ны,  после чего получим перспективу"},
    {748, 130, 'I', "B'.", 9, 'b'},
};
const FragmentPage Page2 = {19, 19, 20, 19, {10, 10, 0, 0}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {50, 10, 'T', "Построение можно интерпретировать также следующим  образом:"},
    {20, 30, 'T', "чтобы построить перспективу точки, проводим через неё две горизон-"},
    {20, 50, 'T', "тальные прямые и находим пересечение их перспектив."},
    {51, 70, 'T', "В большинстве случаев для построения перспективы горизонталь-"},
    {19, 90, 'T', "ной прямой надо знать, где она пересекает основание картины (начало"},
    {20, 110, 'T', "прямой) и точку пересечения с линией горизонта (точка схода)."},
};
const FragmentPage Page3 = {19, 19, 20, 19, {}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {40, 10, 'T', "Рассмотрим случай, когда горизонт расположен"},
    {20, 30, 'T', "за пределами чертежа.  Построим перспективы  то-"},
    {20, 50, 'T', "чек"},
    {55, 50, 'I', "A, B, C", 2, 'b'},
    {105, 50, 'T', ". Точки", 3, 'a', 0.5},
    {167, 50, 'I', "A, B", 4, 'b'},
    {204, 50, 'T', "лежат в предметной плос-", 5, 'b'},
    {20, 70, 'T', "кости, точка"},
    {119, 70, 'I', "C", 7, 'b'},
    {138, 70, 'T', "выше предметной плоскости на ве-", 8, 'b'},
    {20, 90, 'T', "личину"},
    {79, 90, 'G', "D.", 10, 'b'},
};
const FragmentPage Page4 = {19, 19, 20, 19, {0, 10, 0, 0}, BlackText, Page4Fragments};

// "| SS  | ctg 60  ." reads |SS1| ctg 60° with its subscript and ring.
const char* const Distance = "| SS  | ctg 60  .";
const PageFragment Page5Fragments[] = {
    {413, 10, 'N', "1)"},
    {434, 10, 'T', "Зададимся точками", 0, 'b'},
    {583, 10, 'I', "M, N", 1, 'b'},
    {625, 10, 'T', "на предметном следе", 2, 'b'},
    {420, 30, 'I', "p"},
    {437, 30, 'T', "предельной плоскости (параллельна картинной", 4, 'b'},
    {420, 50, 'T', "и проходит через  точку  зрения"},
    {663, 50, 'I', "S", 6, 'b'},
    {674, 50, 'T', "), отстоящими", 7, 'a', 1},
    {420, 70, 'T', "от"},
    {445, 70, 'I', "S", 9, 'b'},
    {455, 79, 's', "1", 10, 'a', 0.5},
    {469, 70, 'T', "на расстояние", 11, 'b'},
    {577, 70, 'I', Distance, 12, 'b'},
    {604, 79, 's', "1", 13, 'a', 0.5, 4},
    {440, 90, 'T', "Для  этого  совместим  точку"},
    {658, 91, 'I', "S", 15, 'b'},
    {675, 90, 'T', "с  предметной", 16, 'b'},
    {420, 110, 'T', "плоскостью, вращая её вокруг"},
    {644, 110, 'I', "p .", 18, 'b'},
};
const FragmentPage Page5 = {19, 20, 20, 19, {10, -2, 0, 0}, BlackText, Page5Fragments};

const PageFragment Page6Fragments[] = {
    {413, 135, 'N', "2)"},
    {434, 135, 'T', "прямые", 0, 'b'},
    {498, 135, 'I', "A  M", 1, 'b'},
    {509, 144, 's', "1", 2, 'a', 0.5, 1},
    {533, 135, 'I', ",  A  N", 2, 'a', 0.5},
    {557, 144, 's', "1", 4, 'a', 0.5, 4},
    {584, 135, 'T', "представляют собой  пред-", 4, 'b'},
    {420, 155, 'T', "метные следы  пересекающихся  плоскостей.  От-"},
    {420, 175, 'T', "метим точки  1,  2  пересечения этих следов с  ос-"},
    {420, 195, 'T', "нованием картины.  Отметим точки  1,  2  на  кар-"},
    {421, 215, 'T', "тинной плоскости и воспользуемся тем,  что  кар-"},
    {420, 235, 'T', "тинные следы наклонены под углом"},
    {688, 235, 'I', "60  .", 11, 'b'},
};
const FragmentPage Page6 = {19, 19, 20, 19, {0, 10, 0, 0}, BlackText, Page6Fragments};

const PageFragment Page7Fragments[] = {
    {413, 260, 'N', "3)"},
    {434, 260, 'T', "для  приподнятой  точки", 0, 'b'},
    {623, 260, 'I', "C", 1, 'b'},
    {644, 260, 'T', "используем  точки", 2, 'b'},
    {420, 280, 'I', "M,  N"},
    {468, 280, 'T', "и смещённую предметную плоскость.", 4, 'b'},
};
const FragmentPage Page7 = {19, 19, 20, 19, {0, 10, 0, 0, true}, BlackText, Page7Fragments};

const PageFragment Page8Fragments[] = {
    {441, 300, 'T', "Данный способ  построения  называется  заме-"},
    {420, 320, 'T', "ной  предметной  плоскости."},
};
const FragmentPage Page8 = {19, 19, 20, 19, {}, DarkRed, Page8Fragments};

}  // namespace

void Text15_10Page1() { PrintFragmentPage(Page1); }

void Text15_10Page2() {
    if (TextHidden) return;
    PageRule(460);
    PrintFragmentPage(Page2);
}

void Text15_10Page3() { PrintFragmentPage(Page3); }

void Text15_10Page4() { PrintFragmentPage(Page4); }

void Text15_10Page5() {
    if (TextHidden) return;
    PageRule(403);
    double placed[20];
    PrintFragmentPage(Page5, placed);
    DegreeRing(Page5, placed, 13, 76);
}

void Text15_10Page6() {
    double placed[13];
    if (!PrintFragmentPage(Page6, placed)) return;
    DegreeRing(Page6, placed, 12, 240);
}

void Text15_10Page7() {
    double placed[6];
    if (!PrintFragmentPage(Page7, placed)) return;
    // The bars over M and N, along the top of the letters' cells.
    const PageFont italic = FragmentFont(Page7, 'I');
    const char* mn = Page7Fragments[4].text;
    const InkSpan m = TextInkN(italic, placed[4], mn, 1);
    const InkSpan all = TextInk(italic, placed[4], mn);
    const InkSpan n = TextInk(italic, 0, "N");
    const double y = Sy(280);
    SelectSlot(181);
    DrawLine(m.left, y, m.right, y);
    DrawLine(all.right - (n.right - n.left), y, all.right, y);
}

void Text15_10Page8() { PrintFragmentPage(Page8); }
