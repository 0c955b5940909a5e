// The text pages of illustration 15.27: why a perspective can be reversed,
// the claim that a convex quadrilateral is the perspective of any given
// parallelogram and the steps of its proof (left column: the claim, right
// column: the step at hand), the same for a given square, and the cone on
// a given base ellipse.  Letters, formulas and subscripts set into a line
// follow the measured words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

// The pen of the column rules of pages 1, 3 and 11. They are drawn through ColumnRule, so a change
// of colour or width here reaches the three together.
constexpr Pen RulePen = ThinPen(DarkBlue);

// The vertical rule right of the left column, from y 0 to bottom (design),
// at design x moved by the page's shift; ThinPen(DarkBlue) stays selected.
void ColumnRule(double x, double bottom) {
    // Neither the pen nor the page's shift is handed to ShiftedPageRule, so both must be in place
    // before the call: the pen through this line, the shift through the page printed just before.
    // That is why the callers print their page first and draw the rule second.
    Select(RulePen);
    ShiftedPageRule(x, bottom);
}

// A correction in design units: none up to the scale 1.2, then b2, b3, b4
// above 1.2, 1.5 and 1.65.
double BandCorrection(double b2, double b3, double b4) { return DesignBands12(0, b2, b3, b4).Value(); }

// The body of the right column: 19 in the first band, then 19 times TextScaleY.
constexpr int Right = 19;

// ------------------------------------------------------ the introduction
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Часто по готовой перспективе предмета нужно"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "получить его ортогональные проекции.  Перспек-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "тиву можно реконструировать, если известно по-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "ложение точки зрения относительно картины и"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "предметной плоскости и вторичная проекция.  Точку"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "зрения могут задавать данные на чертеже."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(5, 0, -8, -8), Page1Runs, PageBody15_32);
// The column moves 5 right in the first band and 8 left above the scale 1.5, so its edge at 15
// comes to 20 or to 7 design units. The rule that Text15_27Page1 draws goes with it and needs no
// numbers of its own for this.
MORLIN_PAGE("15.27", Page1);

// The claim, printed in the right column when the item opens and in the
// left column from the next step on: the same lines.
const char* const Claim[] = {
    "Докажем утверждение:",
    " любой выпуклый",
    "четырёхугольник можно считать пер-",
    "спективой параллелограмма заданной",
    "формы и размеров, кроме параллело-",
    "грамма: тот не бывает перспективой другого.",
};

// clang-format off
const SetLine Page2Runs[] = {
    {445, 10, BlueText, {{RunFont::Body, 0, Claim[0]}, WithinBlanks(RunFont::Body, Claim[1], 0, BlackText)}},
    {445, 30, BlackText, {{RunFont::Body, 0, Claim[2]}}},
    {445, 50, BlackText, {{RunFont::Body, 0, Claim[3]}}},
    {445, 70, BlackText, {{RunFont::Body, 0, Claim[4]}}},
    {445, 90, BlackText, {{RunFont::Body, 0, Claim[5]}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(5, 0, -5, -5), Page2Runs, PageBody15_32);
// Six strings make five lines, because Claim[0] and Claim[1] share the first one: from Claim[1]
// on, string i stands at y 10 + 20 (i - 1), so Claim[5] is at 90. The line's colour is blue for
// the opening words, and the second run names black for itself. Its leading blank keeps it apart
// from the colon.
MORLIN_PAGE("15.27", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {20, 10, BlueText, {{RunFont::Body, 0, Claim[0]}, WithinBlanks(RunFont::Body, Claim[1], 0, BlackText)}},
    {20, 30, BlackText, {{RunFont::Body, 0, Claim[2]}}},
    {20, 50, BlackText, {{RunFont::Body, 0, Claim[3]}}},
    {20, 70, BlackText, {{RunFont::Body, 0, Claim[4]}}},
    {20, 90, BlackText, {{RunFont::Body, 0, Claim[5]}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(-5, 0, -12, -12), Page3Runs, PageBody15_32);
// The strings are those of page 2, set 425 units further left, 20 in place of 445, so the wording
// is changed once in Claim for both pages. The line breaks are shared too: a line made longer
// there has to fit the left column here as well as the right one.
MORLIN_PAGE("15.27", Page3);

// ------------------------------------------------ the steps of the proof
// Each page of the right column opens with the last paragraph of the page
// before it, in the same words.
const char* const ThroughE[] = {"Проведём через", " E", " прямую, параллельную", " h", ", и продол-"};
// SideBC finishes the word that ThroughE breaks off, "продол-" and "жим", so the two must be
// printed on consecutive lines. In both arrays the strings at even places are body text and those
// at odd places are letters. The pages choose the font by place, so a string put in or taken out
// shifts the fonts of those after it on each page that uses the array.
const char* const SideBC[] = {"жим сторону", " BC", " до пересечения с ней в точке 1."};
// clang-format off
const char* const Ratio[] = {
    "С помощью произвольной точки", " K", " горизонта найдём",
    "отношение", " |BC| : |C1|", " в натуре.  Отложим его от", " B'",
    "в любом направлении и получим точку", " 1',", " так как", " C'",
    "делит отрезок", " B' – 1'", " в том же отношении.",
};
// clang-format on
const char* const OnE1[] = {"Прямая", " E' – 1'", " параллельна основанию картины в плане,", "так как",
                            " E – 1  ||  h  ||  k."};
// clang-format off
const char* const ToS1[] = {"Отметив на", " E' – 1'", " точки 4' и 5' в том же отношении, в",
                            "каком делятся их перспективы, найдём точку", " S", "1", "."};
// clang-format on

// clang-format off
const SetLine Page4Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, "Расположим четырёхугольник так, чтобы точки пере-"}}},
    {363, 30, BlackText, {{RunFont::Body, 0, "сечения его противоположных сторон лежали на одной"}}},
    {363, 50, BlackText, {{RunFont::Body, 0, "горизонтальной прямой.  Примем прямую"},
                          WithinBlanks(RunFont::Letter, " LF"), WithinBlanks(RunFont::Body, " за линию")}},
    {363, 70, BlackText, {{RunFont::Body, 0, "горизонта, а четырёхугольник – за перспективу парал-"}}},
    {363, 90, BlackText, {{RunFont::Body, 0, "лелограмма"}, WithinBlanks(RunFont::Letter, " A'B'C'E'"),
                          {RunFont::Body, 1, ", лежащего в предметной плоскости."}}},
    {379, 110, BlackText, {{RunFont::Body, 0, ThroughE[0]}, WithinBlanks(RunFont::Letter, ThroughE[1]),
                           WithinBlanks(RunFont::Body, ThroughE[2]), WithinBlanks(RunFont::Letter, ThroughE[3]),
                           {RunFont::Body, 1, ThroughE[4]}}},
    {363, 130, BlackText, {{RunFont::Body, 0, SideBC[0]}, WithinBlanks(RunFont::Letter, SideBC[1]),
                           WithinBlanks(RunFont::Body, SideBC[2])}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 10),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page4Runs};
// Paragraphs open at x 379 and go on at 363, an indent of 16. The last paragraph, at y 110 and
// 130, is built from ThroughE and SideBC, and page 5 prints it again 100 units higher, at 10 and
// 30. Its text therefore belongs in the arrays and not in the entries of either page.
MORLIN_PAGE("15.27", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, ThroughE[0]}, WithinBlanks(RunFont::Letter, ThroughE[1]),
                          WithinBlanks(RunFont::Body, ThroughE[2]), WithinBlanks(RunFont::Letter, ThroughE[3]),
                          {RunFont::Body, 1, ThroughE[4]}}},
    {363, 30, BlackText, {{RunFont::Body, 0, SideBC[0]}, WithinBlanks(RunFont::Letter, SideBC[1]),
                          WithinBlanks(RunFont::Body, SideBC[2])}},
    {379, 50, BlackText, {{RunFont::Body, 0, Ratio[0]}, WithinBlanks(RunFont::Letter, Ratio[1]),
                          WithinBlanks(RunFont::Body, Ratio[2])}},
    {363, 70, BlackText, {{RunFont::Body, 0, Ratio[3]}, WithinBlanks(RunFont::Letter, Ratio[4]),
                          WithinBlanks(RunFont::Body, Ratio[5]), WithinBlanks(RunFont::Letter, Ratio[6])}},
    {363, 90, BlackText, {{RunFont::Body, 0, Ratio[7]}, WithinBlanks(RunFont::Letter, Ratio[8]),
                          WithinBlanks(RunFont::Body, Ratio[9]), WithinBlanks(RunFont::Letter, Ratio[10])}},
    {363, 110, BlackText, {{RunFont::Body, 0, Ratio[11]}, WithinBlanks(RunFont::Letter, Ratio[12]),
                           WithinBlanks(RunFont::Body, Ratio[13])}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 10),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page5Runs};
// The four lines of Ratio take the strings 0 to 2, 3 to 6, 7 to 10 and 11 to 13. Body text and
// letters alternate within a line, but 2 and 3 are both body text, since one line ends and the
// next begins there. Even and odd places thus do not tell the font in this array.
MORLIN_PAGE("15.27", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, Ratio[0]}, WithinBlanks(RunFont::Letter, Ratio[1]),
                          WithinBlanks(RunFont::Body, Ratio[2])}},
    {363, 30, BlackText, {{RunFont::Body, 0, Ratio[3]}, WithinBlanks(RunFont::Letter, Ratio[4]),
                          WithinBlanks(RunFont::Body, Ratio[5]), WithinBlanks(RunFont::Letter, Ratio[6])}},
    {363, 50, BlackText, {{RunFont::Body, 0, Ratio[7]}, WithinBlanks(RunFont::Letter, Ratio[8]),
                          WithinBlanks(RunFont::Body, Ratio[9]), WithinBlanks(RunFont::Letter, Ratio[10])}},
    {363, 70, BlackText, {{RunFont::Body, 0, Ratio[11]}, WithinBlanks(RunFont::Letter, Ratio[12]),
                          WithinBlanks(RunFont::Body, Ratio[13])}},
    {379, 90, BlackText, {{RunFont::Body, 0, OnE1[0]}, WithinBlanks(RunFont::Letter, OnE1[1]),
                          WithinBlanks(RunFont::Body, OnE1[2])}},
    {363, 110, BlackText, {{RunFont::Body, 0, OnE1[3]}, WithinBlanks(RunFont::Letter, OnE1[4])}},
};
// clang-format on
const PageDescription Page6 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 10),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page6Runs};
// The Ratio lines return here with the same split of strings, 40 units higher than on page 5: 50
// becomes 10 and 110 becomes 70. A change to the way the strings are divided among the lines has
// to be made on both pages, or the paragraph would jump from one step to the next.
MORLIN_PAGE("15.27", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, OnE1[0]}, WithinBlanks(RunFont::Letter, OnE1[1]),
                          WithinBlanks(RunFont::Body, OnE1[2])}},
    {363, 30, BlackText, {{RunFont::Body, 0, OnE1[3]}, WithinBlanks(RunFont::Letter, OnE1[4])}},
    {379, 50, BlackText, {{RunFont::Body, 0, "Вертикали"}, WithinBlanks(RunFont::Letter, " A"),
                          {RunFont::Body, 5, "– 5 и"}, WithinBlanks(RunFont::Letter, " C"),
                          {RunFont::Body, 5, "– 4 примем за перспективы прямых"}}},
    {363, 70, BlackText, {{RunFont::Letter, 0, "A'S"}, {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " C'S"),
                          {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, " плана, проходящих через точку"),
                          WithinBlanks(RunFont::Letter, " S"), {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, " –")}},
    {363, 90, BlackText, {{RunFont::Body, 0, "план центра проекций."}}},
    {379, 110, BlackText, {{RunFont::Body, 0, ToS1[0]}, WithinBlanks(RunFont::Letter, ToS1[1]),
                           WithinBlanks(RunFont::Body, ToS1[2])}},
    {363, 130, BlackText, {{RunFont::Body, 0, ToS1[3]}, WithinBlanks(RunFont::Letter, ToS1[4]),
                           {RunFont::Index, 1, ToS1[5], 9}, {RunFont::Body, 1, ToS1[6]}}},
};
// clang-format on
const PageDescription Page7 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 12),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page7Runs};
// The number before a string is its distance from the ink of the run before it. The dashes in "A –
// 5" and "C – 4" get 5, which leaves room like a blank, while a subscript gets 1 and sits close to
// its letter. The 9 after a subscript lowers it below the line. The OnE1 lines at the top come
// from page 6, 80 units higher, and the ToS1 lines at the bottom go on to page 8.
MORLIN_PAGE("15.27", Page7);

// The angle sign, in the Symbol face, goes on its line after the words
// before it.
// clang-format off
const SetLine Page8Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, ToS1[0]}, WithinBlanks(RunFont::Letter, ToS1[1]),
                          WithinBlanks(RunFont::Body, ToS1[2])}},
    {363, 30, BlackText, {{RunFont::Body, 0, ToS1[3]}, WithinBlanks(RunFont::Letter, ToS1[4]),
                          {RunFont::Index, 1, ToS1[5], 9}, {RunFont::Body, 1, ToS1[6]}}},
    {379, 50, BlackText, {{RunFont::Body, 0, "Ширина перспективного изображения равна отрезку"}}},
    {363, 70, BlackText, {{RunFont::Body, 0, "4 – 5; ей отвечает угол зрения"},
                          WithinBlanks(RunFont::SymbolLetter, " Р", -1), {RunFont::Letter, 1, "5'S"},
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "4'."},
                          WithinBlanks(RunFont::Body, " Отложим на")}},
    {363, 90, BlackText, {{RunFont::Letter, 0, "E' – 1'"},
                          WithinBlanks(RunFont::Body, " отрезок 5' – 6' этой длины и проведём из 6' пря-")}},
    {363, 110, BlackText, {{RunFont::Body, 0, "мую, параллельную"}, WithinBlanks(RunFont::Letter, " A'S"),
                           {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, "; получим точку 7', через"}}},
    {363, 130, BlackText, {{RunFont::Body, 0, "которую проходит основание картины"},
                           WithinBlanks(RunFont::Letter, " k.")}},
};
// clang-format on
const PageDescription Page8 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 10),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page8Runs};
// The angle is put together from four runs: the sign, "5'S", the subscript 1 and "4'.". The Р of
// the SymbolLetter run is a character code for the Symbol face and not a letter to be read, so the
// look-alike Latin P in its place would bring up another sign. The ToS1 paragraph stands at y 10
// and 30 here, 100 units above its place on page 7.
MORLIN_PAGE("15.27", Page8);

// clang-format off
const SetLine Page9Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, "Продолжим сторону"}, WithinBlanks(RunFont::Letter, " A'E'"),
                          WithinBlanks(RunFont::Body, " до пересечения с"), WithinBlanks(RunFont::Letter, " k"),
                          WithinBlanks(RunFont::Body, " в")}},
    {363, 30, BlackText, {{RunFont::Body, 0, "точке 8'.  Отрезок 8' – 7' отложим от точки 4"}}},
    {363, 50, BlackText, {{RunFont::Body, 0, "по прямой 1 – 5 и получим точку 9.  Вертикаль"}}},
    {363, 70, BlackText, {{RunFont::Body, 0, "через 9 – перспектива прямой"}, WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 5, "– 9'"},
                          WithinBlanks(RunFont::Body, " – пересекает")}},
    {363, 90, BlackText, {{RunFont::Body, 0, "продолжение стороны"}, WithinBlanks(RunFont::Letter, " AE"),
                          WithinBlanks(RunFont::Body, " в точке 8, через которую")}},
    {363, 110, BlackText, {{RunFont::Body, 0, "проходит основание картины в перспективе."}}},
};
// clang-format on
const PageDescription Page9 = {.height = Height12From(Right, 19, 19, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(18, 20, 15, 8),
                               .setsTextFontHeight = true,
                               .runStyle = LaterFonts15,
                               .setLines = Page9Runs};
// No paragraph is carried over from page 8: the text is new from y 10 on, and the same holds for
// page 10. The strings are therefore written in the entries themselves and have no shared array.
// In the last band the shift is 8, against 10 on the pages before and after.
MORLIN_PAGE("15.27", Page9);

// clang-format off
const SetLine Page10Runs[] = {
    {379, 10, BlackText, {{RunFont::Body, 0, "Найдя главную точку картины в плане, опре-"}}},
    {363, 30, BlackText, {{RunFont::Body, 0, "делим её положение и в перспективе.  Тем"}}},
    {363, 50, BlackText, {{RunFont::Body, 0, "самым перспективное отображение полностью"}}},
    {363, 70, BlackText, {{RunFont::Body, 0, "определено, и утверждение доказано."}}},
    {379, 90, BlackText, {{RunFont::Body, 0, "В частности, за план любого выпуклого четы-"}}},
    {363, 110, BlackText, {{RunFont::Body, 0, "рёхугольника можно принять произвольный"}}},
    {363, 130, BlackText, {{RunFont::Body, 0, "прямоугольник или квадрат."}}},
};
// clang-format on
const PageDescription Page10 = {.height = Height12From(Right, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .shift = LaterShift15(18, 20, 15, 10),
                                .setsTextFontHeight = true,
                                .runStyle = LaterFonts15,
                                .setLines = Page10Runs};
// The page has no letters or signs, yet its lines are set lines like those of the other pages of
// the proof, so it takes the same height, fonts and way of printing. Two paragraphs open at x 379,
// at y 10 and y 90.
MORLIN_PAGE("15.27", Page10);

// ------------------------------------------------------ the second task
// clang-format off
const SetLine TaskPage15Runs[] = {
    {441, 10, BlackText, {{RunFont::Body, 0, "Определим все элементы перспективы того"}}},
    {425, 30, BlackText, {{RunFont::Body, 0, "же выпуклого четырёхугольника (основание"}}},
    {425, 50, BlackText, {{RunFont::Body, 0, "картины, главную точку, точки дальности),"}}},
    {425, 70, BlackText, {{RunFont::Body, 0, "если его оригинал – заданный квадрат."}}},
};
// clang-format on
// The horizon of the drawing beside it reaches the page's left margin: the
// page keeps its shift of 18 below 800x600 too, clear of the line.
const PageDescription TaskPage15 = {
    .height = Height12From(Right, 19, 19, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(18), TimesScaleX(20), TimesScaleX(15), TimesScaleX(10)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = LaterFonts15,
    .setLines = TaskPage15Runs};
// In the first band the shift is a fixed 18 pixels; above it 20, 15 and 10 grow with the
// horizontal scale. At a scale of 1.28, for example, 20 gives 25.6, which is truncated to 25. The
// amounts are those of pages 4, 5, 6, 8 and 10, so a change there may be wanted here too, but it
// has to be made by hand.
MORLIN_PAGE("15.27", TaskPage15);

// --------------------------------------------------------------- the cone
// clang-format off
const SetLine Page11Runs[] = {
    {15, 10, BlueText, {{RunFont::Body, 0, "Задача:"},
                        WithinBlanks(RunFont::Body, " задана вторичная проекция окруж-", 0, BlackText)}},
    {15, 30, BlackText, {{RunFont::Body, 0, "ности радиуса"}, WithinBlanks(RunFont::Letter, " R"),
                         WithinBlanks(RunFont::Body, " – эллипс, известны линия")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "горизонта и главная точка"}, WithinBlanks(RunFont::Letter, " P"),
                         WithinBlanks(RunFont::Body, " на ней.  По-")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "строить перспективу прямого кругового"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "конуса с этим основанием и высотой"},
                         WithinBlanks(RunFont::Letter, " H.")}},
};
// clang-format on
const PageDescription Page11 = {.height = Height12From(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .shift = LaterShift15(5, 0, -2, -5),
                                .setsTextFontHeight = true,
                                .runStyle = LaterFonts15,
                                .setLines = Page11Runs};
// The height is written as four plain numbers here and on pages 12 to 14. The constant Right has
// the same value but serves pages 4 to 10 and TaskPage15, so changing it leaves the pages of the
// cone as they are. As in the claim, the line's colour is blue for its first word and the run
// after it asks for black.
MORLIN_PAGE("15.27", Page11);

// clang-format off
const SetLine Page12Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, 0, "Проведём горизонтальные касательные"},
                          WithinBlanks(RunFont::Letter, " a, b")}},
    {375, 30, BlackText, {{RunFont::Body, 0, "к эллипсу и касательные"}, WithinBlanks(RunFont::Letter, " c, d"),
                          WithinBlanks(RunFont::Body, " через точку"), WithinBlanks(RunFont::Letter, " P.")}},
    {390, 50, BlackText, {{RunFont::Body, 0, "Полученную трапецию"}, WithinBlanks(RunFont::Letter, " ABCE"),
                          WithinBlanks(RunFont::Body, " примем за пер-")}},
    {375, 70, BlackText, {{RunFont::Body, 0, "спективу квадрата, описанного около окруж-"}}},
    {375, 90, BlackText, {{RunFont::Body, 0, "ности заданного диаметра."}}},
    {390, 110, BlackText, {{RunFont::Body, 0, "Её диагонали определят точку дальности"},
                           WithinBlanks(RunFont::Letter, " D")}},
    {375, 130, BlackText, {{RunFont::Body, 0, "и перспективу центра окружности."}}},
};
// clang-format on
const PageDescription Page12 = {.height = Height12From(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .shift = LaterShift15(5, 0, 0, 0),
                                .setsTextFontHeight = true,
                                .runStyle = LaterFonts15,
                                .setLines = Page12Runs};
// The text stands right of the column of page 11, with its edge at 375 against 15, so the task
// stays readable beside the solution. The shift acts in the first band alone; from 1.2 up the
// lines stand at their design x.
MORLIN_PAGE("15.27", Page12);

// clang-format off
const SetLine Page13Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, 0, "Построим план окружности, перспективой"}}},
    {375, 30, BlackText, {{RunFont::Body, 0, "которой является эллипс.  Будем считать,"}}},
    {375, 50, BlackText, {{RunFont::Body, 0, "что сторона квадрата"}, WithinBlanks(RunFont::Letter, " E'C'"),
                          WithinBlanks(RunFont::Body, " лежит на основании")}},
    {375, 70, BlackText, {{RunFont::Body, 0, "картины:"}, WithinBlanks(RunFont::Letter, " |E'C'| = |EC|."),
                          WithinBlanks(RunFont::Body, " Отметим"), WithinBlanks(RunFont::Letter, " P"),
                          BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " и найдём"),
                          WithinBlanks(RunFont::Letter, " S"), {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, "."}}},
    {390, 90, BlackText, {{RunFont::Body, 0, "Продолжив прямые"}, WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "E'"},
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "C',"},
                          WithinBlanks(RunFont::Body, " получим сторону")}},
    {375, 110, BlackText, {{RunFont::Letter, 0, "E"}, {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "C"},
                           {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, " квадрата, описанного около окружности")}},
    {375, 130, BlackText, {{RunFont::Body, 0, "данного диаметра; её перспектива – эллипс."}}},
};
// clang-format on
const PageDescription Page13 = {.height = Height12From(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .shift = LaterShift15(5, 0, 0, -5),
                                .setsTextFontHeight = true,
                                .runStyle = LaterFonts15,
                                .setLines = Page13Runs};
// Names such as S1E' consist of three runs, the letter, the lowered 1 and the next letter, and
// each is placed by the measured end of the one before, so a change early in a line moves all that
// follows. BarOverRuns comes directly after the P it belongs to, here and on page 14. Keep the
// pair together when a run is added, or the bar may end up over other words.
MORLIN_PAGE("15.27", Page13);

// clang-format off
const SetLine Page14Runs[] = {
    {390, 10, BlackText, {{RunFont::Body, 0, "Продолжим прямые"}, WithinBlanks(RunFont::Letter, " c"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " d"),
                          WithinBlanks(RunFont::Body, " до тех пор, пока они")}},
    {375, 30, BlackText, {{RunFont::Body, 0, "не отсекут горизонтальный отрезок длиной"},
                          WithinBlanks(RunFont::Letter, " 2R;")}},
    {375, 50, BlackText, {{RunFont::Body, 0, "он лежит на основании картины в перспективе."}}},
    {390, 70, BlackText, {{RunFont::Body, 0, "Отметим на основании точки"}, WithinBlanks(RunFont::Letter, " P"),
                          BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " и 1, затем най-")}},
    {375, 90, BlackText, {{RunFont::Body, 0, "дём высоту конуса в перспективе, вынося её"}}},
    {375, 110, BlackText, {{RunFont::Body, 0, "на картинную плоскость (15.11)."}}},
};
// clang-format on
const PageDescription Page14 = {.height = Height12From(19, 19, 19, 19),
                                .colour = BlackText,
                                .lines = {},
                                .shift = LaterShift15(5, 0, 0, -5),
                                .setsTextFontHeight = true,
                                .runStyle = LaterFonts15,
                                .setLines = Page14Runs};
// Pages 12 to 14 open at the same point, x 390 and y 10, so each takes the place of the one
// before. The shift equals that of page 13, which keeps the column from moving between these two
// steps; page 12 differs from them above 1.65, with 0 in place of -5.
MORLIN_PAGE("15.27", Page14);

}  // namespace

// Prints the introduction and then the rule that parts it from the claim, which page 2 puts on the
// right. The order matters, since the rule is placed with the shift of the page just printed.
void Text15_27Page1() {
    // If the page was not printed, there is no text for the rule to stand beside, and it is left
    // out.
    if (!PrintShiftedPage(Page1)) return;
    // The x needs no correction by band, since the page's shift is enough. Above 1.5 the rule
    // comes to 433 - 8 = 425 and the text of page 2 to 445 - 5 = 440; in the first band they come
    // to 438 and 450. The bottom at 120 lies just past the y of the last line, 110.
    ColumnRule(433, 120);
}

// No rule is drawn here, because the one of page 1 already stands between the two columns.
void Text15_27Page2() { PrintShiftedPage(Page2); }

// Prints the claim again in the left column, which leaves the right one to the steps of the proof.
// Before the page's shift is added, the rule's x is 371, 369, 378 and 376 in the four bands.
void Text15_27Page3() {
    // The same condition as on page 1: without the text there is no rule.
    if (!PrintShiftedPage(Page3)) return;
    // Between 1.2 and 1.5 the rule stands at 369, left of the blank that
    // the right column's pages are printed into (from 370), so that it is
    // never wiped; above 1.5 it moves right with the page.
    ColumnRule(371 + BandCorrection(-2, 7, 5), 120);
}

// Pages 4 to 10 all open at x 379, y 10, so each replaces the one before it. They do not draw the
// claim or its rule again, so page 3 has to be on the screen already if the left column is to be
// seen beside them.
void Text15_27Page4() { PrintShiftedPage(Page4); }
void Text15_27Page5() { PrintShiftedPage(Page5); }
void Text15_27Page6() { PrintShiftedPage(Page6); }
void Text15_27Page7() { PrintShiftedPage(Page7); }
void Text15_27Page8() { PrintShiftedPage(Page8); }
void Text15_27Page9() { PrintShiftedPage(Page9); }
void Text15_27Page10() { PrintShiftedPage(Page10); }

// Prints the task of the cone in the left column with a rule to its right. Pages 12 to 14 supply
// the solution on the other side of that rule and do not draw it themselves.
void Text15_27Page11() {
    if (!PrintShiftedPage(Page11)) return;
    // The correction makes up for the page's shift of -2 and -5: above 1.5 the rule comes to 360 +
    // 4 - 2 = 362 and above 1.65 to 360 + 8 - 5 = 363. It thus stays close to its place left of
    // the right column at 375. If the shift of page 11 is changed, these two numbers have to
    // follow. The bottom at 125 reaches past the task's last line at y 90, since the pages on the
    // right go down to 130.
    ColumnRule(360 + BandCorrection(0, 4, 8), 125);
}

void Text15_27Page12() { PrintShiftedPage(Page12); }
void Text15_27Page13() { PrintShiftedPage(Page13); }
void Text15_27Page14() { PrintShiftedPage(Page14); }
// The number of the function is the last, but the page belongs to the second task, the given
// square, and its text stands between the proof and the cone. The description is called TaskPage15
// and not Page15, so a search for the pattern of the other names does not find it.
void Text15_27Page15() { PrintShiftedPage(TaskPage15); }
