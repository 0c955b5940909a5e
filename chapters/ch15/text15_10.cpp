// The eight text pages of illustration 15.10: pages 1 to 4 in the top band,
// pages 5 to 8 one right-hand column of numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу точки"}, WithinBlanks(RunFont::Letter, " A"),
                         {RunFont::Body, 1, ", лежащей в предметной"}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "плоскости, для чего проведём через эту точку две плоскос-"}}},
    {20, 50, BlackText, {{RunFont::Body, 0, "ти  –  вертикальную"}, WithinBlanks(RunFont::Symbol, " (S", -1),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Symbol, 1, ")", -1},
                         {RunFont::Body, 1, ", и  перпендикулярную  картинной"}}},
    {20, 70, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " (S", -1),
                         {RunFont::Index, 1, "2", 9}, {RunFont::Symbol, 1, ").", -1},
                         WithinBlanks(RunFont::Body, " Пересечение картинных следов используе-")}},
    {20, 90, BlackText, {{RunFont::Body, 0, "мых плоскостей даст искомую перспективу – точку"},
                         WithinBlanks(RunFont::Letter, " A'.")}},
    {41, 110, BlackText, {{RunFont::Body, 0, "Если точка  не лежит  в  предметной  плоскости,  нужно"}}},
    {20, 130, BlackText, {{RunFont::Body, 0, "провести новую предметную плоскость через эту точку."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 0, 0, 0), Page1Runs);
// Two different S's occur in this illustration. The one here is in RunFont::Symbol and prints as a
// capital sigma, so the planes read as Σ1 and Σ2; the viewpoint S of the later pages is in
// RunFont::Letter. Swapping the fonts would turn a plane into a point. Each bracketed name is
// split in three, with the opening bracket and letter at -1, the index at 9 and the closing
// bracket at -1 again, so that only the index drops.
MORLIN_PAGE("15.10", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {487, 10, BlackText, {{RunFont::Body, 0, "Проведём через точку"}, WithinBlanks(RunFont::Letter, " B"),
                          WithinBlanks(RunFont::Body, " смещённую на")}},
    {470, 29, BlackText, {{RunFont::SymbolLetter, 0, "D"},
                          WithinBlanks(RunFont::Body, " предметную плоскость. При этом проек-", 1)}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ция на новую предметную плоскость никак"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "не изменится. Отметим точки  3  и  4."}}},
    {487, 90, BlackText, {{RunFont::Body, 0, "В перспективной проекции точки  3  и  4"}}},
    {470, 110, BlackText, {{RunFont::Body, 0, "отметим на  смещённом  основании  карти-"}}},
    {470, 130, BlackText, {{RunFont::Body, 0, "ны,  после чего получим перспективу"},
                           WithinBlanks(RunFont::Letter, " B'.")}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(10, 10, 0, 0), Page2Runs);
// The D that opens the second line is a capital delta, the height by which the plane is moved. Its
// entry is at y 29 and the words after it have the offset 1, so they land at 30 on the row grid.
// The text starts at x 470 and fills the band's right part beside Page1, which starts at x 20. The
// points 3 and 4 belong to the shifted base of the picture, so their numbers must agree with the
// drawing.
MORLIN_PAGE("15.10", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {50, 10, BlackText, {{RunFont::Body, 0, "Построение можно интерпретировать также следующим  образом:"}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "чтобы построить перспективу точки, проводим через неё две горизон-"}}},
    {20, 50, BlackText, {{RunFont::Body, 0, "тальные прямые и находим пересечение их перспектив."}}},
    {51, 70, BlackText, {{RunFont::Body, 0, "В большинстве случаев для построения перспективы горизонталь-"}}},
    {19, 90, BlackText, {{RunFont::Body, 0, "ной прямой надо знать, где она пересекает основание картины (начало"}}},
    {20, 110, BlackText, {{RunFont::Body, 0, "прямой) и точку пересечения с линией горизонта (точка схода)."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(0, 0, 0, 0), Page3Runs);
// This page returns to x 20 and y 10, where Page1 stood, and replaces it rather than continuing
// it. The odd values 51 and 19 next to 50 and 20 move single lines by one unit; a line's x is its
// own and is not derived from its neighbours.
MORLIN_PAGE("15.10", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Рассмотрим случай, когда горизонт расположен"}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "за пределами чертежа.  Построим перспективы  то-"}}},
    {20, 50, BlackText, {{RunFont::Body, 0, "чек"}, WithinBlanks(RunFont::Letter, " A, B, C"),
                         {RunFont::Body, 1, ". Точки"}, WithinBlanks(RunFont::Letter, " A, B"),
                         WithinBlanks(RunFont::Body, " лежат в предметной плос-")}},
    {20, 70, BlackText, {{RunFont::Body, 0, "кости, точка"}, WithinBlanks(RunFont::Letter, " C"),
                         WithinBlanks(RunFont::Body, " выше предметной плоскости на ве-")}},
    {20, 90, BlackText, {{RunFont::Body, 0, "личину"}, WithinBlanks(RunFont::Symbol, " D.")}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(0, 10, 0, 0), Page4Runs);
// The task set here is solved by the next three pages: A and B, in the subject plane, need only
// the steps of Page5 and Page6, while C, raised by Δ, also needs the shifted plane of Page7. The
// delta is the letter D in RunFont::Symbol, with the full stop in the same run.
MORLIN_PAGE("15.10", Page4);

// "|SS1| ctg 60°." with its subscript and ring.
// clang-format off
const SetLine Page5Runs[] = {
    {413, 10, BlueText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Body, " Зададимся точками", 0, BlackText),
                         WithinBlanks(RunFont::Letter, " M, N", 0, BlackText),
                         WithinBlanks(RunFont::Body, " на предметном следе", 0, BlackText)}},
    {420, 30, BlackText, {{RunFont::Letter, 0, "p"},
                          WithinBlanks(RunFont::Body, " предельной плоскости (параллельна картинной")}},
    {420, 50, BlackText, {{RunFont::Body, 0, "и проходит через  точку  зрения"},
                          WithinBlanks(RunFont::Letter, " S"), {RunFont::Body, 1, "), отстоящими"}}},
    {420, 70, BlackText, {{RunFont::Body, 0, "от"}, WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 9}, WithinBlanks(RunFont::Body, " на расстояние"),
                          WithinBlanks(RunFont::Letter, " |SS"), {RunFont::Index, 1, "1", 9},
                          {RunFont::Letter, 1, "| ctg 60"}, RingAfterInk(RingFill::White, 1, 6),
                          {RunFont::Letter, 1, "."}}},
    {440, 90, BlackText, {{RunFont::Body, 0, "Для  этого  совместим  точку"},
                          WithinBlanks(RunFont::Letter, " S", 1), WithinBlanks(RunFont::Body, " с  предметной")}},
    {420, 110, BlackText, {{RunFont::Body, 0, "плоскостью, вращая её вокруг"},
                           WithinBlanks(RunFont::Letter, " p.")}},
};
// clang-format on
const PageDescription Page5 = LaterPage15(LaterShift15(10, -2, 0, 0), Page5Runs, PageBody15_20);
// The distance makes the 60° of Page6 come out. In the limiting plane the line from S to M rises
// by |SS1| over a run of |SS1| ctg 60°, so its slope is tg 60°. With |SS1| = 100 the run is about
// 58. The picture plane is parallel to that plane, so a plane through S and M cuts it in a line of
// the same slope. The angle here and the one on Page6 must therefore change together. The degree
// sign is drawn by RingAfterInk, so it has to follow the digits directly.
MORLIN_PAGE("15.10", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {413, 135, BlueText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Body, " прямые", 0, BlackText),
                          WithinBlanks(RunFont::Letter, " A", 0, BlackText), {RunFont::Index, 1, "1", 9, BlackText},
                          {RunFont::Letter, 1, "M", 0, BlackText},
                          {RunFont::Letter, 1, ",  A", 0, BlackText}, {RunFont::Index, 1, "1", 9, BlackText},
                          {RunFont::Letter, 1, "N", 0, BlackText},
                          WithinBlanks(RunFont::Body, " представляют собой  пред-", 0, BlackText)}},
    {420, 155, BlackText, {{RunFont::Body, 0, "метные следы  пересекающихся  плоскостей.  От-"}}},
    {420, 175, BlackText, {{RunFont::Body, 0, "метим точки  1,  2  пересечения этих следов с  ос-"}}},
    {420, 195, BlackText, {{RunFont::Body, 0, "нованием картины.  Отметим точки  1,  2  на  кар-"}}},
    {421, 215, BlackText, {{RunFont::Body, 0, "тинной плоскости и воспользуемся тем,  что  кар-"}}},
    {420, 235, BlackText, {{RunFont::Body, 0, "тинные следы наклонены под углом"},
                           WithinBlanks(RunFont::Letter, " 60"), RingAfterInk(RingFill::White, 1, 5), {RunFont::Letter, 1, "."}}},
};
// clang-format on
const PageDescription Page6 = LaterPage15(LaterShift15(0, 10, 0, 0), Page6Runs);
// In the line with the number, the line's colour is blue and each run after "2)" names BlackText
// itself; a run added without a colour would not get the black of its neighbours. The 0 before the
// colour is the offset, which has to be written out because the colour comes after it. The number
// hangs at x 413, seven units left of the text at 420, and the step starts 25 units below Page5's
// last line instead of the usual 20.
MORLIN_PAGE("15.10", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {413, 260, BlueText, {{RunFont::Body, 0, "3)"},
                          WithinBlanks(RunFont::Body, " для  приподнятой  точки", 0, BlackText),
                          WithinBlanks(RunFont::Letter, " C", 0, BlackText),
                          WithinBlanks(RunFont::Body, " используем  точки", 0, BlackText)}},
    {420, 280, BlackText, {{RunFont::Letter, 0, "M"}, BarOverRuns(1, 0, 0), {RunFont::Letter, 1, ","},
                           WithinBlanks(RunFont::Letter, "  N"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Body, " и смещённую предметную плоскость.")}},
};
// clang-format on
const PageDescription Page7 = LaterPage15(LaterShift15(0, 10, 0, 0, true), Page7Runs);
// Each bar is an entry of its own directly behind the letter it covers, M or N, and the comma
// comes after it as a separate run, so that the bar does not stretch over the comma. The barred
// points are the counterparts of M and N for the shifted plane.
MORLIN_PAGE("15.10", Page7);

// clang-format off
const SetLine Page8Runs[] = {
    {441, 300, MaroonText, {{RunFont::Body, 0, "Данный способ  построения  называется  заме-"}}},
    {420, 320, MaroonText, {{RunFont::Body, 0, "ной  предметной  плоскости."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Height12From(19, 19, 20, 19),
                               .colour = MaroonText,
                               .lines = {},
                               .shift = LaterShift15(0, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = LaterFonts15,
                               .setLines = Page8Runs};
// The description is written out in full because this page differs from its neighbours in colour:
// it is maroon throughout and names black as the colour to return to. Its first row, y 300,
// follows Page7's last at the ordinary distance of 20, as a conclusion to the steps and not as a
// new one.
MORLIN_PAGE("15.10", Page8);

}  // namespace

void Text15_10Page1() { PrintShiftedPage(Page1); }

void Text15_10Page2() {
    // The rule is drawn before the text, so the result of PrintShiftedPage would come too late to
    // hold it back. Without this test a hidden text would leave a lone line on the frame.
    if (TextHidden) return;
    // The rule is vertical and stands ten units left of the column at x 470, dividing it from the
    // text that starts at x 20. Its numbers are fixed: if the column moves, the rule has to be
    // moved by hand.
    PageRule(460, 0, 460, 200);
    PrintShiftedPage(Page2);
}

void Text15_10Page3() { PrintShiftedPage(Page3); }

void Text15_10Page4() { PrintShiftedPage(Page4); }

void Text15_10Page5() {
    // The same guard as on page 2, for the same reason: the rule comes first.
    if (TextHidden) return;
    // The distance is again ten units, measured from the hanging number at x 413 and not from the
    // text at 420.
    PageRule(403, 0, 403, 200);
    PrintShiftedPage(Page5);
}

// The degree rings leave ThinPen(Black) and the white brush selected; the bars
// over M and N run along the top of the letters' cells.
void Text15_10Page6() { PrintShiftedPage(Page6); }
// It adds to the column that pages 5 and 6 began, on rows 260 and 280, and draws no rule of its
// own.
void Text15_10Page7() { PrintShiftedPage(Page7); }

// This closes the column; the rows of pages 5 to 8 follow one another without overlap, so the four
// can stand together.
void Text15_10Page8() { PrintShiftedPage(Page8); }
