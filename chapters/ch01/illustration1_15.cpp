// Illustration 1.15, "О пакете программ": five pages about the collection
// (title page, contents, tests, literature, user's guide) that cycle without
// end: every key or click draws the next page, and after the fifth the first
// comes again.  The text switch of the menu does not act here.
#include <initializer_list>
#include <iterator>
#include <span>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The colours of the user's guide that no other page uses: its body, and
// the screen sizes it recommends.
constexpr TextColour GuideText = 655360;  // (0, 0, 10)
constexpr TextColour SizesText = 190;     // (190, 0, 0)

// One line of a page: design position, font height (design units), style
// (Regular or Bold), colour.
struct PageLine {
    double x, y;
    double height;
    FontStyle style;
    TextColour colour;
    const char* text;
};

const PageLine Page0[] = {
    {60, 20, 30, Regular, NavyText, "Динамические иллюстрации по начертательной геометрии"},
    {30, 55, 26, Regular, NavyText, "Учебное электронное издание.  Издательство технического вуза"},
    {30, 100, 26, Regular, NavyText, "Составители:"},
    {270, 100, 26, Regular, NavyText, "канд. техн. наук, доцент кафедры графики"},
    {270, 125, 26, Regular, NavyText, "ст. преподаватель кафедры графики"},
    {30, 170, 26, Regular, NavyText, "Рецензенты:"},
    {270, 170, 26, Regular, NavyText, "д-р техн. наук, профессор"},
    {50, 210, 26, Regular, NavyText, "Пакет программ обеспечивает динамическое экранное представление"},
    {30, 240, 26, Regular, NavyText, "основных  понятий  и  алгоритмов по курсу начертательной геометрии."},
    {50, 270, 26, Regular, NavyText, "Материал соответствует программе по начертательной геометрии для"},
    {30, 300, 26, Regular, NavyText, "машиностроительных и строительных специальностей вузов."},
    {100, 330, 21, Bold, NavyText, ""},
    {100, 355, 21, Bold, NavyText, "Если Вы желаете поддержать разработчика, Вы можете перечислить"},
    {100, 375, 21, Bold, NavyText, "установленную по Вашему усмотрению сумму в руб"},
    {100, 400, 21, Bold, NavyText, "Банк получателя:  (наименование банка)"},
    {100, 420, 21, Bold, NavyText, "Кор/счет банка"},
    {300, 420, 21, Bold, NavyText, "00000000000000000000"},
    {100, 440, 21, Bold, NavyText, "БИК банка"},
    {300, 440, 21, Bold, NavyText, "000000000"},
    {100, 460, 21, Bold, NavyText, "КПП банка"},
    {300, 460, 21, Bold, NavyText, "000000000"},
    {100, 480, 21, Bold, NavyText, "ИНН  банка"},
    {300, 480, 21, Bold, NavyText, "0000000000"},
    {100, 500, 21, Bold, NavyText, "Счет получателя"},
    {300, 500, 21, Bold, NavyText, "00000000000000000000"},
    {100, 520, 21, Bold, NavyText, "Ф.И.О. получателя"},
    {300, 520, 21, Bold, NavyText, "(фамилия, имя, отчество)"},
};

const PageLine Page1[] = {
    {70, 30, 24, Regular, NavyText, "Пакет  включает  433 динамические  иллюстрации"},
    {70, 60, 24, Regular, NavyText, "120  иллюстраций  взяты  из  сборников  олимпиадных  задач"},
    {70, 160, 24, Regular, BlackText, "Преимущество состоит в том, что иллюстрации разворачиваются"},
    {50, 185, 24, Regular, BlackText, "последовательно, а линии построения, выполнив свою функцию, удаляются"},
    {50, 210, 24, Regular, BlackText, "с экрана, не загромождая поле чертежа."},
    {70, 235, 24, Regular, BlackText, "Экранное представление сопровождается контекстным комментарием."},
    {70, 260, 24, Regular, BlackText, "Использованы элементы 3D-графики и анимации."},
    {70, 310, 24, Regular, BlackText, "Иллюстрации  сгруппированы в разделы и внутри  разделов  расположены"},
    {50, 335, 24, Regular, BlackText, "в  последовательности,  общепринятой  в  курсе  начертательной  геометрии."},
    {70, 395, 24, Regular, BlackText, "Разделы ''Линейная  перспектива'' и ''Проекции теней''"},
    {50, 420, 24, Regular, BlackText, "основаны главным образом на учебнике ''Перспектива и тени''."},
};

const PageLine Page2[] = {
    {100, 30, 24, Regular, NavyText, "В  конце  разделов  размещены  тесты"},
    {50, 60, 24, Regular, NavyText, "по  теме  для  самоконтроля."},
    {100, 100, 24, Regular, NavyText, "Ошибки,  допущенные  при  прохождении  теста"},
    {50, 130, 24, Regular, NavyText, "будут  помечены  знаком  вопроса."},
    {100, 170, 24, Regular, NavyText, "По  числу  правильных  ответов  на  тестовые  задания"},
    {50, 200, 24, Regular, NavyText, "выставляется  оценка."},
};

const PageLine Page3[] = {
    {300, 20, 28, Regular, NavyText, "Литература"},
    {30, 60, 23, Regular, BlackText, "1. Начертательная геометрия: учебник для втузов. – Изд. 3-е, перераб."},
    {50, 85, 23, Regular, BlackText, "и доп. – 1988. – 272 с."},
    {30, 115, 23, Regular, BlackText, "2. Сборник задач по начертательной геометрии. – 1986. – 192 с."},
    {30, 145, 23, Regular, BlackText, "3. Курс начертательной геометрии: учебник. – 1985. – 300 с."},
    {30, 175, 23, Regular, BlackText, "4. Инженерная графика: учебное пособие. – 1990. – 336 с."},
    {30, 205, 23, Regular, BlackText, "5. Начертательная геометрия: олимпиадные задачи с решениями."},
    {50, 230, 23, Regular, BlackText, "Учебное пособие. – 1991. – 160 с."},
    {30, 260, 23, Regular, BlackText, "6. Перспектива и тени: учебник для архитектурных специальностей."},
    {50, 285, 23, Regular, BlackText, "– 1984. – 240 с."},
    {30, 315, 23, Regular, BlackText, "7. Аксонометрические проекции: методические указания к практическим"},
    {50, 340, 23, Regular, BlackText, "занятиям по инженерной графике. – 1989. – 48 с."},
    {30, 370, 23, Regular, BlackText, "8. Кривые линии и поверхности: учебное пособие по начертательной"},
    {50, 395, 23, Regular, BlackText, "геометрии. – 1987. – 128 с."},
    {30, 425, 23, Regular, BlackText, "9. Развёртки поверхностей: сборник задач с решениями для"},
    {50, 450, 23, Regular, BlackText, "самостоятельной работы студентов. – 1992. – 96 с."},
};

const PageLine Page4[] = {
    {30, 20, 28, Regular, NavyText, "Пользователю"},
    {50, 60, 23, Regular, GuideText, "Определившись с разделом начертательной геометрии, к которому относится"},
    {30, 85, 23, Regular, GuideText, "интересующий вас материал, входим в раздел кликом левой кнопки мыши."},
    {50, 110, 23, Regular, GuideText, "Возврат из раздела в оглавление через ESC или с помощью меню. Внутри раздела"},
    {30, 135, 23, Regular, GuideText, "материал представлен заголовочными  изображениями  динамических иллюстраций."},
    {30, 160, 23, Regular, GuideText, "Имеется вертикальная полоса прокрутки."},
    {50, 200, 23, Regular, GuideText, "Чтобы начать просмотр иллюстрации, наведите курсор мыши на её  заголовочное"},
    {30, 225, 23, Regular, GuideText, "изображение и кликните левой кнопкой мыши. Внутри иллюстрации переход от кад-"},
    {30, 250, 23, Regular, GuideText, "ра к кадру осуществляется кликом левой кнопки мыши или любой  клавишей  кроме"},
    {30, 275, 23, Regular, GuideText, "ESC.  Через ESC происходит возврат из иллюстрации в соответствующий ей раздел."},
    {30, 300, 23, Regular, GuideText, "Через меню можно вернуться из иллюстрации сразу в оглавление."},
    {50, 340, 23, Regular, GuideText, "Чтобы отключить или  снова  включить  текстовое  сопровождение  в  процессе"},
    {30, 365, 23, Regular, GuideText, "просмотра следует использовать пункт меню ТЕКСТ."},
    {50, 430, 23, Regular, DeepBlueText, "Рекомендуемое разрешение экрана в пикселях:"},
    {100, 455, 23, Regular, SizesText, "800 × 600,  1024 × 768,  1152 × 864,  1280 × 960,  1280 × 1024,"},
    {30, 480, 23, Regular, DeepBlueText, "иначе возможны непредсказуемые искажения изображений и текста."},
};

// The pages in the order they come, one a press.
const std::span<const PageLine> Pages[] = {Page0, Page1, Page2, Page3, Page4};

// Prints the lines in order, each at its design place from the client's
// top-left corner, in its own font and colour.
void PrintPageLines(std::span<const PageLine> page) {
    const View client(DesignUnits);
    for (const PageLine& line : page) {
        SelectTextColour(line.colour);
        client.Labels(line.height, Times, line.style, {FreeLabel{{0, 0}, line.x, line.y, line.text}});
    }
}

// The "Далее" button: its top-left corner, its size, and where its word
// stands inside it; the double red bars left and right of the payment
// details, each pair BarGap apart, from PaymentTop to PaymentBottom.
constexpr Pt ButtonTopLeft = {630, 500};
constexpr Pt ButtonSize = {68, 30};
constexpr Pt ButtonWordInset = {10, 5};
constexpr double LeftBarsX = 75, RightBarsX = 580, BarGap = 5;
constexpr double PaymentTop = 400, PaymentBottom = 540;

// The page's own points: the corners of the button and its word's place.
enum : int { ButtonCorner, ButtonFarCorner, ButtonWord, PointCount };
PointTable<PointCount> P;
const View PageView(DesignUnits, P, Projection::Plan);

void ConstructButton() {
    PageView.Set(ButtonCorner, ButtonTopLeft);
    PageView.Set(ButtonFarCorner, ButtonTopLeft + ButtonSize);
    PageView.Set(ButtonWord, ButtonTopLeft + ButtonWordInset);
}

void DrawPaymentBars() {
    for (double x : {LeftBarsX, LeftBarsX + BarGap, RightBarsX, RightBarsX + BarGap})
        PageView.Line(ThickPen(Red), {x, PaymentTop}, {x, PaymentBottom});
}

// "Далее" is only a picture: any key or click moves on.
void DrawNextButton() {
    Select(ThinPen(DarkBlue));
    PageView.Rectangle(PageView.Stored(ButtonCorner), PageView.Stored(ButtonFarCorner));
    PageView.Labels(20, Times, Bold, {{ButtonWord, 0, 0, "Далее"}});
}

// The first page, with the caption and the payment details between their
// bars, and the four after it.
void FirstPage() {
    ConstructButton();
    ClearScreen();
    SetCaption("   1.15   О  программе");
    PrintPageLines(Pages[0]);
    DrawPaymentBars();
    DrawNextButton();
}

// The pages after the first, one a press.
void LaterPage() {
    ClearScreen();
    PrintPageLines(Pages[StepRepeat() + 1]);
    DrawNextButton();
}

const StepRoutine Steps[] = {FirstPage, LaterPage, LaterPage, LaterPage, LaterPage};
static_assert(std::size(Steps) == std::size(Pages));

}  // namespace

void Illustration1_15() {
    // The pages run round: the press after the last page shows the first
    // again.
    if (!StepDue(Steps)) RestartSteps();
    RunStep(Steps);
}
