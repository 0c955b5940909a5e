// The three text pages of illustration 15.29: the task, the perspective of
// the rectangle rebuilt from its projections, and the reconstruction of
// the point A through the reference points 5, 6 and 7.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 in the first band, then 19, 19 and 18 times
// TextScaleY; the lines 5 right in the first band, then 0 and -8 design
// units.

// 0, or 5 design units above the scale 1.5: the correction of the left
// column's separator.
double SeparatorCorrection() { return DesignBands12(0, 0, 5, 5).Value(); }

// clang-format off
const SetLine Page1Runs[] = {
    {27, 10, BlackText, {{RunFont::Body, 0, "Найти  ортогональные  проекции  точки"},
                         WithinBlanks(RunFont::Letter, "  A"), {RunFont::Body, 1, ",  задан-"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "ной  своей  перспективой  и  принадлежащей"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "плоскости  прямоугольника"}, WithinBlanks(RunFont::Letter, "  BCEG"),
                         {RunFont::Body, 1, ",  перспектива  и"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "ортогональные  проекции  которого  заданы."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(5, 0, -8, -8), Page1Runs, PageBody15_32);
MORLIN_PAGE("15.29", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {415, 10, BlackText, {{RunFont::Body, 0, "Воспроизведём  перспективу  прямоугольника"}}},
    {400, 30, BlackText, {{RunFont::Body, 0, "по  его  ортогональным  проекциям  (см. 15.17),"}}},
    {400, 50, BlackText, {{RunFont::Body, 0, "используя главные направления и опорные точки."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(5, 0, -8, -5), Page2Runs, PageBody15_32);
MORLIN_PAGE("15.29", Page2);

// The lines keep two blanks between words, and before the letters set
// into them.  The F of a line AF carries a bar; the secondary projection
// A1 takes its index 1 in Times of 12, a unit after the A (half a unit
// truncates to none in places, where the A's foot then touches the F).
constexpr RunStyle Page3Fonts() {
    RunStyle f = LaterFonts15;
    f.index = 12;
    return f;
}
// clang-format off
const SetLine Page3Runs[] = {
    {415, 10, BlackText, {{RunFont::Body, 0, "Через  точку"}, WithinBlanks(RunFont::Letter, "  A"),
                          WithinBlanks(RunFont::Body, "  проведём  прямую"), WithinBlanks(RunFont::Letter, "  A"),
                          {RunFont::Letter, 1, "F"}, BarOverRuns(1, 0, 0),
                          WithinBlanks(RunFont::Body, "  до  пере-")}},
    {400, 30, BlackText, {{RunFont::Body, 0, "сечения  со  стороной"}, WithinBlanks(RunFont::Letter, "  EG"),
                          WithinBlanks(RunFont::Body, "  в  точке  5.  Через")}},
    {414, 50, BlackText, {{RunFont::Body, 0, "точку  5  проведём  вторичную  проекцию"},
                          WithinBlanks(RunFont::Letter, "  A"), {RunFont::Letter, 1, "F"}, BarOverRuns(1, 0, 0)}},
    {400, 70, BlackText, {{RunFont::Body, 0, "и  получим  опорную  точку  6  и  вторичную"}}},
    {400, 90, BlackText, {{RunFont::Body, 0, "проекцию"}, WithinBlanks(RunFont::Letter, "  A"),
                          {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ".  По  точке  схода"},
                          WithinBlanks(RunFont::Letter, "  L"), WithinBlanks(RunFont::Body, "  найдём")}},
    {400, 110, BlackText, {{RunFont::Body, 0, "опорную точку  7.  Дальнейшее ясно из построения."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12From(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(5, 0, -8, 0),
                               .setsTextFontHeight = true,
                               .runStyle = Page3Fonts(),
                               .setLines = Page3Runs};
MORLIN_PAGE("15.29", Page3);

}  // namespace

void Text15_29Page1() {
    if (!PrintShiftedPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(390 + SeparatorCorrection(), 120);
}

void Text15_29Page2() { PrintShiftedPage(Page2); }
void Text15_29Page3() { PrintShiftedPage(Page3); }
