// The five text pages of illustration 15.3, the relative position of two
// lines.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Перспективы параллельных прямых пересекаются."}}},
    {385, 40, BlackText, {{RunFont::Body, 0, "Точку, в которой пересекаются перспективы парал-"}}},
    {385, 60, BlackText, {{RunFont::Body, 0, "лельных прямых, называют точкой схода."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(20), TimesScaleX(15), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page1Runs};
// The second shift band holds 15 here and 5 on the four other pages of this illustration, so one
// shared shift constant would move this page in that band. The height, colour and run style are
// the same on all five, and a change to one of these has to be repeated in each description to
// keep the text uniform.
MORLIN_PAGE("15.3", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {415, 80, BlackText, {{RunFont::Body, 0, "На рис. мы видим  начальные  точки"},
                          WithinBlanks(RunFont::Letter, " A', B'"), WithinBlanks(RunFont::Body, " парал-")}},
    {385, 100, BlackText, {{RunFont::Body, 0, "лельных прямых"}, WithinBlanks(RunFont::Letter, " a, b"),
                           WithinBlanks(RunFont::Body, " и  общую  для  них  несобствен-")}},
    {385, 120, BlackText, {{RunFont::Body, 0, "ную (бесконечно удалённую) точку"},
                           WithinBlanks(RunFont::Letter, " L'.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page2Runs};
// The first line stands at 80, one step of 20 below the last line of Page1 at 60, and both pages
// use 415 for a paragraph's start and 385 for the lines after it. The two therefore read as one
// column running from 20 to 120, and a line added to Page1 would land on this page's first one.
// Words are broken by hand, as in "парал-" and "лельных", so rewording one line can mean breaking
// the next anew.
MORLIN_PAGE("15.3", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "На чертеже даны перспективы и вторичные проек-"}}},
    {385, 40, BlackText, {{RunFont::Body, 0, "ции двух параллельных прямых."}}},
    {416, 60, BlackText, {{RunFont::Body, 0, "Если прямые горизонтальны, то их точка схода"}}},
    {385, 80, BlackText, {{RunFont::Body, 0, "лежит на линии горизонта"}, WithinBlanks(RunFont::Letter, " h.", -1)}},
    {415, 100, BlackText, {{RunFont::Body, 0, "Если прямые перпендикулярны картине, то их"}}},
    {385, 120, BlackText, {{RunFont::Body, 0, "точка схода совпадает с главной точкой картины"},
                           WithinBlanks(RunFont::Letter, " P.", -1)}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page3Runs};
// The lines start at 20 again and fill the places of Page1 and Page2, so this page replaces those
// two and does not continue them. The full stops after h and P belong to the letter runs and take
// the letter face, not the body face.
MORLIN_PAGE("15.3", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Если  прямые  параллельны  картинной  плоскости,"}}},
    {385, 40, BlackText, {{RunFont::Body, 0, "то для их параллельности достаточно, чтобы"}}},
    {385, 60, BlackText, {{RunFont::Body, 0, "параллельными были их центральные проекции"}}},
    {385, 80, BlackText, {{RunFont::Body, 0, "(перспективы)."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page4Runs};
// The doubled blanks in the first line are part of its string and widen it; reducing them to
// single ones would shorten the printed line.
MORLIN_PAGE("15.3", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Если прямые пересекаются, то точка пересечения"}}},
    {385, 40, BlackText, {{RunFont::Body, 0, "их перспектив должна быть в проекционной  связи"}}},
    {385, 60, BlackText, {{RunFont::Body, 0, "с точкой пересечения их вторичных проекций."}}},
    {415, 80, BlackText, {{RunFont::Body, 0, "В противном случае прямые скрещиваются."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page5Runs};
// Two paragraphs share this page: the lines at 20 and 80 start at 415, 30 units right of the 385
// used at 40 and 60. The indent exists only in these coordinates, so a line that becomes a
// paragraph's start needs its x changed too.
MORLIN_PAGE("15.3", Page5);

}  // namespace

// The description carries its own shift, and the page goes through PrintPage, not the
// PrintShiftedPage used for 15.28 and 15.29. No rule or other drawing follows the text.
void Text15_3Page1() { PrintPage(Page1); }
void Text15_3Page2() { PrintPage(Page2); }
void Text15_3Page3() { PrintPage(Page3); }
void Text15_3Page4() { PrintPage(Page4); }
void Text15_3Page5() { PrintPage(Page5); }
