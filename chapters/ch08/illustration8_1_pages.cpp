// The text pages of illustration 8.1: the definitions of a surface with its
// equations (page 1), the outline and the contour line (page 2), the frame
// and shading (page 3), and the legends and captions of the pictures
// (pages 4 to 8).
#include "chapters/ch08/ch08.h"

#include <cstddef>

namespace {

int BodyHeight() { return TwoLevelFontHeight(21.5, 20.5); }

const TextLine Page1Left[] = {
    {45, 20, "Поверхность  можно  рассматривать  как"},
    {30, 40, "границу  смежных  областей  простран-"},
    {30, 60, "ства,  т. е.  как  двухпараметрическое"},
    {30, 80, "множество  точек.  Её  параметрическое"},
    {30, 100, "уравнение  имеет  вид:"},
    {70, 200, "-  числовые  параметры.  Явное  урав-"},
    {30, 220, "нение  выражает  одну  из  координат"},
    {30, 240, "через  две  другие:"},
    {47, 300, "Неявная  форма  уравнения:"},
    {45, 350, "Так,  трёхосный  эллипсоид  задаётся"},
    {30, 370, "уравнением"},
    {30, 420, "При"},
    {226, 420, "получаем  сферу  ра-"},
    {30, 440, "диуса"},
    {105, 440, "с  центром  в  начале  координат."},
    {45, 460, "Плоскость  -  поверхность  первого"},
    {30, 480, "порядка,  её  уравнение:"},
};
const TextLine Page1Right[] = {
    {435, 20, "Одни  из  постоянных,  входящих  в"},
    {420, 40, "уравнение  поверхности,  определяют"},
    {420, 60, "её  положение  в  пространстве  (пара-"},
    {420, 80, "метры  положения),  другие  -  её  фор-"},
    {420, 100, "му  (параметры  формы).  У  плоскости"},
    {420, 120, "есть  только  параметры  положения,"},
    {420, 140, "параметров  формы  у  неё  нет."},
    {437, 170, "Поверхность  можно  задать  и  кинема-"},
    {420, 190, "тически  -  как  след  образующей  ли-"},
    {420, 210, "нии,  движущейся  в  пространстве."},
    {420, 230, "Минимальная  совокупность  элементов"},
    {420, 250, "вместе  с  законом  образования  поверх-"},
    {420, 270, "ности  называется  её  определителем."},
    {435, 290, "По  виду  образующей  различают  поверх-"},
    {420, 310, "ности  линейчатые  (образующая  -  пря-"},
    {420, 330, "мая)  и  циклические  (образующая  -"},
    {420, 350, "окружность),  по  закону  её  движения  -"},
    {420, 370, "поверхности  вращения,  переноса,  вин-"},
    {420, 390, "товые,  с  одной,  двумя  или  тремя"},
    {420, 410, "направляющими  и  т. д."},
    {435, 430, "Кинематический  способ  удобен  для"},
    {420, 450, "изображения  поверхности  на  чертеже,"},
    {420, 470, "однако  не  всякую  поверхность  можно"},
    {420, 490, "получить  движением  образующей"},
    {420, 510, "линии."},
};
const TextLine Page1Formulas[] = {
    {100, 125, "x  =  F  (u,  v),"},
    {100, 150, "y  =  F  (u,  v),"},
    {100, 175, "z  =  F  (u,  v),   a  <  u,  v  <  b ."},
    {30, 200, "u,  v"},
    {150, 275, "z  =  F (x,  y)."},
    {150, 325, "F (x,  y,  z)  =  0."},
    {100, 395, "x   /a   + y   /b   + z   /c"},
    {80, 420, "a  =  b  =  c  =  R"},
    {85, 440, "R"},
    {100, 505, "A x  +  B y  +  C z"},
};

const TextLine Page2Lines[] = {
    {35, 20, "Задание  определителя  поверхности  на"},
    {20, 40, "плоскостях  проекций  позволяет  отли-"},
    {20, 60, "чить  точки  поверхности  от  других"},
    {20, 80, "точек  пространства,  но  такой  чертёж"},
    {20, 100, "недостаточно  нагляден.  Наглядность"},
    {20, 120, "повышается,  если  дополнить  чертёж"},
    {21, 140, "очерком  поверхности  -  линией,  огра-"},
    {21, 160, "ничивающей  область,  в  которой  нет"},
    {20, 180, "точек  поверхности."},
    {33, 200, "Часть  проецирующих  прямых  касается"},
    {20, 220, "поверхности:  они  образуют  цилиндр."},
    {38, 250, "Линия  касания  обёртывающего  цилинд-"},
    {20, 270, "ра  с  поверхностью  называется  кон-"},
    {20, 290, "турной  линией  (она  может  быть  пло-"},
    {20, 310, "ской  или  пространственной).  Контур-"},
    {20, 330, "ная  линия  делит  поверхность  на"},
    {20, 350, "видимую  и  невидимую  части  для  дан-"},
    {20, 370, "ного  направления  проецирования."},
    {35, 390, "Проекция  контурной  линии  есть  очерк"},
    {20, 410, "поверхности  для  этого  направления."},
    {35, 430, "Изображение  контурной  линии  на  дру-"},
    {20, 450, "гих  плоскостях  проекций  называют"},
    {20, 470, "линией  видимости.  Она  позволяет"},
    {20, 490, "определить  видимость  точек  и  линий"},
    {21, 510, "поверхности  относительно  наблюда-"},
    {20, 530, "теля."},
};

const TextLine Page3Lines[] = {
    {35, 20, "Поверхность  можно  рассматривать  и"},
    {20, 40, "как  однопараметрическое  непрерывное"},
    {20, 60, "множество  линий,  имеющих  единый"},
    {20, 80, "закон  образования."},
    {33, 100, "Совокупность  линий  и  точек,  изобра-"},
    {20, 120, "жающих  поверхность  на  чертеже  поми-"},
    {20, 140, "мо  очерка  и  определителя,  -  её  кар-"},
    {20, 160, "кас,  непрерывный  или  дискретный."},
    {35, 190, "Для  большей  наглядности  применяют"},
    {20, 210, "тонирование  -  окраску,  интенсивность"},
    {20, 230, "и  тон  которой  зависят  от  местной"},
    {20, 250, "кривизны  поверхности,  фактуры  мате-"},
    {20, 270, "риала  и  положения  источников  света"},
    {20, 290, "относительно  поверхности  и  зрителя."},
};

// One legend of the sphere: the two curve names and the three lines.
struct Legend {
    const char* first;
    const char* second;
    TextLine lines[3];
};
const Legend FrontalLegend = {"m''", "m'",
                              {{475, 480, "- фронтальный  очерк  сферы,"},
                               {472, 500, "- линия  видимости,  выделяющая  зону"},
                               {450, 520, "видимости  по  направлению  ''спереди''."}}};
const Legend TopLegend = {"n'", "n''",
                          {{470, 480, "- горизонтальный  очерк  сферы,"},
                           {473, 500, "- линия  видимости,  выделяющая зону"},
                           {450, 520, "видимости  по  направлению  ''сверху''."}}};

void PrintLegend(const Legend& legend) {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 16711680);
    const TextLine names[] = {{450, 480, legend.first}, {450, 500, legend.second}};
    PrintLines(names, ScaledFontHeight(21.5), 0, 3, 0);
    SetTextColor(ScreenDC, 0);
    PrintLines(legend.lines, 3, TextFontHeight, 0, 0, 0);
}

void PrintCaption(const TextLine (&lines)[2]) {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 0);
    PrintLines(lines, TextFontHeight, 0, 0, 0);
}

}  // namespace

void Text8_1Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 0);
    PrintLines(Page1Left, TextFontHeight, 0, 0, 0);
    PrintLines(Page1Right, TextFontHeight, 0, 0, 0);
    SetTextColor(ScreenDC, 16711680);
    const TextLine minus1[] = {{293, 395, "-  1  =  0."}};
    const TextLine minus2[] = {{245, 505, "-  1  =  0."}};
    PrintLines(minus1, TextFontHeight, 0, 0, BandShift(8, 0, 0, 0, 7));
    PrintLines(minus2, TextFontHeight, 0, 0, BandShift(8, 0, 0, 0, 10));
    PrintLines(Page1Formulas, TwoLevelFontHeight(22, 21.5), 0, 3, 0);
    const int index = ScaledFontHeight(15);
    const TextLine subscripts[] = {{150, 135, "1"}, {150, 160, "2"}, {149, 185, "3"}};
    PrintLines(subscripts, index, 0, 0, BandShift(4, 0, 0, 0, 3));
    // The squares of the ellipsoid's equation follow the ink of their letters.
    const char* ellipsoid = Page1Formulas[6].text;
    const PageFont formula = {TwoLevelFontHeight(22, 21.5), 0, 3};
    for (std::size_t head : {1, 6, 12, 17, 23, 28})
        PieceAfterHead(formula, 100 * ScaleX, ellipsoid, head, {index, 0, 0}, "2", 395 * ScaleY, 1);
    UseThinPen(4);
    DrawLine(90 * ScaleX, 127 * ScaleY, 90 * ScaleX, 195 * ScaleY);
}

void Text8_1Page2() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 0);
    PrintLines(Page2Lines, TextFontHeight, 0, 0, 0);
}

void Text8_1Page3() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 0);
    PrintLines(Page3Lines, TextFontHeight, 0, 0, 0);
}

void Text8_1Page4() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(BodyHeight());
    SetTextColor(ScreenDC, 16711680);
    const TextLine names[] = {{450, 350, "k"}, {625, 350, "k'"}};
    PrintLines(names, TextFontHeight, 0, 3, 0);
    const TextLine plane[] = {{730, 368, "П."}};
    PrintLines(plane, ScaledFontHeight(24), 0, 0, 0);
    SetTextColor(ScreenDC, 0);
    const TextLine lines[] = {{465, 350, "- контурная линия,"},
                              {645, 350, "- очертание по-"},
                              {450, 370, "верхности на плоскости проекций"}};
    PrintLines(lines, TextFontHeight, 0, 0, 0);
}

void Text8_1Page5() { PrintLegend(FrontalLegend); }

void Text8_1Page6() { PrintLegend(TopLegend); }

void Text8_1Page7() {
    static const TextLine lines[] = {{400, 510, "Открытый тор (кольцо) в каркасном"},
                                     {660, 530, "представлении."}};
    PrintCaption(lines);
}

void Text8_1Page8() {
    static const TextLine lines[] = {{250, 460, "Тонированная сфера."},
                                     {250, 480, "Источник освещения сверху."}};
    PrintCaption(lines);
}
