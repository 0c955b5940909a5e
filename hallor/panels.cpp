// The About panel and the general information panel with its two pages.
#include "hallor/hallor.h"

namespace {

// Draws the About panel and the two-page information panel from tables of positioned text lines,
// and tells which part of the information panel was clicked. ShowGeneralInfo draws the outer panel
// with its fixed upper text and sets PanelState to 2. DrawInfoPage then fills the lower part with
// the page PanelState names and switches the state between 2 and 3, so the state holds the page to
// be drawn next. ClickInfoPanel only reports the click and shows the button pressed; turning the
// page is left to its caller.
struct PanelLine {
    double x, y;
    COLORREF colour;
    const char* text;
};

// These lines end with the row at 183, above the area from 204 down that DrawInfoPage repaints, so
// they stay when the page is turned.
const PanelLine UpperLines[] = {
    {157, 40, 0, "Набор тестовых заданий предназначен  для  проверки  и  закрепле-"},
    {140, 60, 0, "ния знаний о типах резьб и их применении  и  о  представлении резь-"},
    {140, 80, 0, "бовых  и  других  соединений  на  чертеже:"},
    {140, 103, 13107200, "- параметры  резьбы,  типы  резьб"},
    {140, 123, 13107200, "- представление  резьбы  на  чертеже,  обозначения"},
    {140, 143, 13107200, "- винты,  болты,  шпильки,  фитинги"},
    {140, 163, 13107200, "- шпоночные,  шлицевые,  байонетные  соединения"},
    {140, 183, 13107200, "- неразъёмные  соединения"},
};

// Rows must start below 204, where the repainted area begins.
const PanelLine StylesPage[] = {
    {140, 208, 5243000, "Режим по умолчанию (рекомендуется)  - свободное перемещение по"},
    {140, 228, 0, "заданиям (прокрутка, кл.Tab, кл.Ok, кн.Далее),  ответы можно  поп-"},
    {140, 248, 0, "равлять вплоть до  выхода  на  итоговую  оценку.  После  получения"},
    {140, 268, 0, "оценки можно проанализировать свои ответы (кл.Space)."},
    {141, 292, 5243000, "Режим пошаговый  - то  же,  что  по  умолчанию,   но  при  нажатии"},
    {141, 312, 0, "кл.Ok  будут показаны заработанные баллы  и  количество  ошибок"},
    {140, 332, 0, "по текущему тестовому  заданию.  После  этого  корректировать от-"},
    {140, 352, 0, "веты на данное задание невозможно."},
    {140, 376, 5243000, "Режим просмотра  - из базы данных извлекается информация о  тес-"},
    {140, 396, 0, "товом сеансе,  и сеанс воспроизводится в пошаговом  режиме.  Если"},
    {141, 416, 0, "информация не найдена, будет представлен образцовый сеанс (мак-"},
    {141, 436, 0, "симальное количество баллов, ошибок - нет)."},
    {140, 460, 5243000, "Ручной режим  - то же,  что по  умолчанию,  но  за  каждое  задание"},
    {140, 480, 0, "преподаватель выставляет оценку по своему  усмотрению.  В  итоге"},
    {140, 500, 0, "выводится средняя оценка."},
};

// The last two entries form one row at y 493. The second part starts at x 443, to the right of the
// triangle button, which reaches x 433 and has its top edge at 510.
const PanelLine SettingsPage[] = {
    {141, 208, 5243000, "Рандомизация  - порядок следования заданий в тесте  и  расположе-"},
    {140, 228, 0, "ние элементов внутри  заданий  устанавливаются  случайным  обра-"},
    {140, 248, 0, "зом в начале сеанса и при смене режима работы с тестом (в режиме"},
    {140, 268, 0, "просмотра и в ручном режиме рандомизация не применяется)."},
    {140, 288, 0, "Можно использовать пункт меню Рандомизация или двойное  нажа-"},
    {140, 308, 0, "тие  Space+Space. Тогда сеанс начинается сначала в том же режиме."},
    {140, 328, 0, "Двойное нажатие  0+0  начинает просмотр эталонного сеанса  с  по-"},
    {140, 348, 0, "следующим завершением тестирования без выставления оценки."},
    {141, 372, 5243000, "Таймер  - этот пункт  меню  позволяет  задать  среднюю  продолжи-"},
    {141, 392, 0, "тельность сеанса тестирования или согласиться с умолчанием.  Мо-"},
    {140, 412, 0, "жно потребовать,  чтобы в итоговой оценке учитывались  показания"},
    {140, 432, 0, "таймера или  отменить  это  требование.  По  умолчанию  показания"},
    {140, 452, 0, "таймера на оценку не влияют."},
    {140, 473, 5243000, "Уровень сложности  - можно опустить планку,  исключив из  после-"},
    {140, 493, 0, "довательности  несколько"},
    {443, 493, 0, "наиболее сложных заданий."},
};

// The number of lines is taken from the array type, so entries can be added to a table without
// touching a count. The font must be selected beforehand, and the colour of the last line stays
// set.
template <std::size_t N>
void PrintLines(const PanelLine (&lines)[N]) {
    for (const PanelLine& l : lines) {
        SetTextColor(ScreenDC, l.colour);
        TextAt(DevX(l.x), DevY(l.y), l.text);
    }
}

// Filled with the selected brush and outlined with the selected pen, so it covers what was there
// before.
void DesignRect(double x1, double y1, double x2, double y2) {
    Rectangle(ScreenDC, DevX(x1), DevY(y1), DevX(x2), DevY(y2));
}

// Filled by ComputeButton and read by DrawButton, which therefore must not be called first. The
// points are worked out anew before each drawing, so they follow the current scale.
POINT InfoButtonPts[3];

// A triangle pointing down: in design units its top edge runs from 397 to 433 at y 510, and its
// tip is at (415, 540). ClickInfoPanel repeats these measures in its hit test.
void ComputeButton() {
    InfoButtonPts[0] = {Trunc(415 * ScaleX - 18 * ScaleX), Trunc(510 * ScaleY)};
    InfoButtonPts[1] = {Trunc(415 * ScaleX + 18 * ScaleX), Trunc(510 * ScaleY)};
    InfoButtonPts[2] = {Trunc(415 * ScaleX), Trunc(510 * ScaleY + 30 * ScaleY)};
}

// The button looks raised with a light top edge and dark slanting edges; pressed, the two pens
// change places. Only the edges differ, the filled area is the same.
void DrawButton(bool pressed) {
    Select(ThinPen(White));
    Select(CardBrush);
    Polygon(ScreenDC, InfoButtonPts, 3);
    Select(pressed ? ThickPen(Black) : ThickPen(LightGrey));
    DrawLine(InfoButtonPts[0].x, InfoButtonPts[0].y, InfoButtonPts[1].x, InfoButtonPts[1].y);
    Select(pressed ? ThickPen(LightGrey) : ThickPen(Black));
    DrawLine(InfoButtonPts[0].x, InfoButtonPts[0].y, InfoButtonPts[2].x, InfoButtonPts[2].y);
    // Goes on from the tip, where the line before it ended, up to the right corner.
    LineTo(ScreenDC, InfoButtonPts[1].x, InfoButtonPts[1].y);
}

}  // namespace

void ShowTestAbout() {
    PanelState = 1;
    Select(AboutPen);
    Select(PanelBrush);
    DesignRect(150, 200, 600, 400);
    Select(ThinPen(Black));
    // Lies 5 units inside the first rectangle on each side, which leaves a border between the two
    // outlines.
    DesignRect(155, 205, 595, 395);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(16), Times, Regular);
    TextAt(DevX(180), DevY(215), "Кафедра инженерной графики");
    TextAt(DevX(280), DevY(235), "технического института");
    ReleaseTestFont();
    SelectTestFont(0, DevY(20), Times, Bold);
    TextAt(DevX(252), DevY(270), "Тестовые задания по курсу");
    TextAt(DevX(270), DevY(293), "инженерной графики");
    ReleaseTestFont();
    SelectTestFont(0, DevY(19), Times, Regular);
    TextAt(DevX(330), DevY(372), "Северогорск,  2004");
    TextAt(DevX(168), DevY(367), "v 4.6");
    TextAt(DevX(527), DevY(367), "Тест  IV");
    ReleaseTestFont();
}

void ShowGeneralInfo() {
    Select(InfoPen);
    Select(PanelBrush);
    DesignRect(130, 5, 700, 550);
    Select(ThinPen(DarkRed));
    DesignRect(133, 8, 697, 547);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(20), Times, Bold);
    TextAt(DevX(140), DevY(15), "Тест IV.  Разъёмные соединения");
    ReleaseTestFont();
    SelectTestFont(0, DevY(20), Times, Regular);
    PrintLines(UpperLines);
    ReleaseTestFont();
    // Makes StylesPage the first page that DrawInfoPage will draw. The lower part of the panel
    // stays empty until then.
    PanelState = 2;
}

void DrawInfoPage() {
    Select(InfoPen);
    Select(PanelBrush);
    // Kept within the inner outline of ShowGeneralInfo, 133 to 697 across and down to 547, so
    // turning the page does not wipe the frame.
    DesignRect(135, 204, 695, 545);
    SelectTestFont(0, DevY(20), Times, Regular);
    if (PanelState == 2) PrintLines(StylesPage);
    else if (PanelState == 3) PrintLines(SettingsPage);
    ReleaseTestFont();
    // The table lines leave their own colour set, so black is restored for whatever is written
    // next.
    SelectTextColour(BlackText);
    ComputeButton();
    DrawButton(false);
    // The else matters: with two separate tests, state 2 would become 3 and at once 2 again, and
    // the second page would not be reached.
    if (PanelState == 2) PanelState = 3;
    else if (PanelState == 3) PanelState = 2;
}

// Returns 1 for a click outside the panel area, 2 on the button and 3 elsewhere inside. It also
// leaves the click position in MouseX and MouseY.
short ClickInfoPanel(LPARAM lParam) {
    // The cast to short keeps the sign, as client coordinates can be negative when the pointer is
    // left of or above the window.
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
    if (!(150 * ScaleX <= MouseX && MouseX <= 700 * ScaleX && 5 * ScaleY <= MouseY && MouseY <= 550 * ScaleY)) return 1;
    double dx = MouseX - 415 * ScaleX;
    if (dx < 0) dx = -dx;
    // The allowed distance from the middle shrinks towards the tip: 0.6 * 30 = 18 units at the top
    // edge, 9 at y 525 and 0 at 540. The factor ScaleX / ScaleY turns the vertical pixel distance
    // into a horizontal one, so the test fits the drawn triangle when the scales differ.
    if (510 * ScaleY < MouseY && MouseY < 540 * ScaleY && dx < 0.6 * (540 * ScaleY - MouseY) * ScaleX / ScaleY) {
        ComputeButton();
        DrawButton(true);
        return 2;
    }
    return 3;
}
