// The test pages: frame, time gauge, headings, captions, mark and score
// lines, the final result page and the page routine that draws them all.
#include <cmath>
#include <cstring>
#include <string>

#include "hallor/hallor.h"
#include "kit/format.h"
#include "kit/page_pieces.h"

namespace {

// Draws one page of the test per call of DrawTestPage and ends with the scored result page.
// PageIndex picks the page: it is looked up in TaskOrder, drawn by DrawTaskPage, and advanced only
// after drawing, so the drawing code sees the page's zero-based position and adds 1 for headings
// and per-page arrays. Scores are recounted from TaskAnswers whenever they are needed, while the
// final result is kept in FinalRecord so that it can be drawn again unchanged. Layout is in design
// units scaled by ScaleX and ScaleY. The font, pen, brush and text colour are shared drawing
// state, so the order of selecting and releasing them matters.
void DesignText(double x, double y, const char* text) { TextAt(DevX(x), DevY(y), text); }

// A text at a design offset from a picture place's corner.
void PlaceText(int place, double dx, double dy, const char* text) {
    // The corner is already in device pixels, so only the offset is scaled. Scaling the sum would
    // move the corner a second time.
    TextAt(Trunc(PictureLeft[place] + dx * ScaleX), Trunc(PictureTop[place] + dy * ScaleY), text);
}

// ------------------------------------------------------------ captions
struct CaptionLines {
    const char* line[3];
};
struct CaptionSet {
    // Counted from 0, while pictures are numbered 1 to 4: picture i has its caption in place[i -
    // 1].
    CaptionLines place[4];
};

// The texts of the first two places are incomplete here. DrawCaptions adds the bracket and the
// words after it at fixed offsets, so rewording "ружности" or "и неполной дугой окружности" means
// moving those offsets too.
const CaptionSet Captions2 = {{
    {{"Наружная резьба проводится тонкой линией па-", "раллельно линии контура и неполной  дугой  ок-", "ружности"}},
    {{"Внутренняя резьба изображается тонкой линией", "и неполной дугой окружности",
      "але  (штриховка  не  прерывается)"}},
    {{"Границу резьбы проводят на стержне и в отвер-", "стии  в конце полного  профиля резьбы  сплош-",
      "ной  основной  линией,  если  она  видима"}},
    {{"Невидимую  границу резьбы  проводят  тонкой", "штриховой линией.  Допускается длину резьбы",
      "указывать  от  её  начала  до  этой  линии"}},
}};
const CaptionSet Captions3 = {{
    {{"Посадочный конец шпильки ввинчивается в де-", "таль, на стяжной конец накручивается гайка. До-",
      "пускается исполнение со сбегом и с утончением"}},
    {{"Срез шестигранника соосным конусом  опреде-", "ляет фаску шестигранной гайки  (дуги гипербол",
      "приближённо изображают дугами окружностей)"}},
    {{"Стержень болта не имеет резьбового  соедине-", "ния со скрепляемыми деталями.  Детали стяги-",
      "ваются накручиваемой на резьбу болта гайкой"}},
    {{"Резьбовой конец винта вкручивается в одну из", "соединяемых деталей.  Отличие  от  шпильки в",
      "том,  что роль гайки играет головка винта"}},
}};
// The blanks after "90" and "45" in the second caption leave room for the degree rings.
// DrawCaptions finds the numbers by searching these strings, so a changed number must also be
// changed in its Rings table.
const CaptionSet Captions5 = {{
    {{"Прямой тройник применяется  для соединения", "труб одинакового диаметра  на  трубной резьбе",
      "( изм. в дюймах, пример обозначения: G1'' )"}},
    {{"Применяются угольники с углом поворота  90", "и  45  , а также переходные угольники (диамет-",
      "ры входной и выходной труб различны)"}},
    {{"Муфтами короткими,  длинными с правой резь-", "бой и право-левой резьбой,  компенсирующими",
      "муфтами соединяют трубы равного диаметра"}},
    {{"Переходная муфта обеспечивает соединение", "двух труб  разного диаметра,  сохраняя их на-", "правление"}},
}};
const CaptionSet Captions6 = {{
    {{"Штифты применяются для установки деталей", "(установочные штифты) и в качестве соедини-",
      "тельных  и  предохранительных  деталей"}},
    {{"В машинах  и приборах  широко  применяется", "соединение деталей  установочными  винтами,",
      "фиксирующими  их  взаимное  положение"}},
    {{"Шпилька ввинчивается  в деталь  на всю глу-", "бину  посадочного конца,  диаметр отверстия",
      "во второй детали  больше  диаметра шпильки"}},
    {{"Для завёртывания гаек без ключа применяют-", "ся  гайки-барашки,  которые  выбираются  сог-",
      "ласно  ГОСТ 3032-76"}},
}};
const CaptionSet Captions7 = {{
    {{"Шурупы ввёртываются в дерево и полимерные", "материалы,  создавая в них под себя резьбу  ко-",
      "ническим  резьбовым  наконечником"}},
    {{"Шпонки применяют для соединения валов с на-", "саженными колёсами, муфтами и пр.  Призмати-",
      "ческие шпонки исполняются в трёх вариантах"}},
    {{"Шлицевое  соединение  образуется  выступами", "на валу и впадинами того же профиля на  соос-",
      "ной  втулке  или  на  ступице  колеса"}},
    {{"На  рис.  показаны  примеры  условного  изоб-", "ражения шлицевых  соединений  прямобочного", "профиля"}},
}};
// The third line of the second caption ends in "45" without a degree sign; the ring is drawn after
// it by DrawCaptions.
const CaptionSet Captions8 = {{
    {{"В упрощённом изображении соединения винтом", "резьба идёт по всей длине стержня винта, фаски,",
      "отверстие,  шайбу (вид сверху)  не показывают"}},
    {{"Условное  изображение  соединения  винтом  с", "притопленной головкой даётся  как  на рис.  На",
      "виде сверху шлиц идёт под углом 45"}},
    {{"В упрощённом изображении соединения болтом", "резьба идёт по всему стержню, фаски, отверстие,",
      "а на виде сверху - шайбу и резьбу не показывают"}},
    {{"На условном изображении соединения шпиль-", "кой даны  стержень  шпильки,  шайба и гайка,",
      "выполненные утолщённой сплошной линией"}},
}};

// clang-format off
const char* const Instructions[4] = {
    "", "Расположите должным образом подписи к рисункам",
    "Расположите рисунки в соответствии с подписями к ним",
    "Расположите фитинги в соответствии с подписями к рисункам"};
// clang-format on

// The shift of a type-2 extra text: s when ScaleY > 1.61, else 0.
double LargeShift(double s) { return ScaleY > 1.61 ? s : 0; }

void DrawDegreeRing(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0); }

// Works in layers: the four white boxes, then the Symbol brackets, then the Times lines, then the
// degree rings. The boxes are filled, so anything written before them would be painted over. The
// brackets come before the words because their measured right edge decides where those words may
// begin.
void DrawCaptions(int type, const CaptionSet& set) {
    for (int i = 1; i <= 4; ++i) {
        Select(HeaderPen);
        Select(ColorBrush(White));
        // The box starts 168 units below the picture's top, three units under the 165-unit picture
        // frame, and is 52 units high, which holds text rows at 168, 184 and 200.
        Rectangle(ScreenDC, Trunc(PictureLeft[i]), Trunc(PictureTop[i] + 168 * ScaleY),
                  Trunc(PictureLeft[i] + 328 * ScaleX), Trunc(PictureTop[i] + 220 * ScaleY));
    }
    // Type 2: the brackets "(~ 3π/2)" of the Symbol face stand inside the
    // lines of places 1 and 2, and the words after them begin at their own
    // x or three design units clear of the bracket's ink, whichever is
    // further right, so that ")" never touches the next letter.
    static const char Bracket[] = "(~ 3p/2)";
    // Indexed by picture number, so entry 0 is not used. Entries 1 and 2 are in device pixels,
    // like the columns they are compared with.
    double afterBracket[3] = {0, 0, 0};
    if (type == 2) {
        SelectTestFont(0, DevY(16), Symbol, Regular);
        // Must repeat the column that PlaceText works out for the bracket below, or the ink would
        // be measured at another place than where it is drawn.
        const double at1 = Trunc(PictureLeft[1] + (68 + LargeShift(4)) * ScaleX);
        const double at2 = Trunc(PictureLeft[2] + (193 + LargeShift(11)) * ScaleX);
        PlaceText(1, 68 + LargeShift(4), 200, Bracket);
        PlaceText(2, 193 + LargeShift(11), 184, Bracket);
        // The size less one leaves out the terminating null, giving the 8 characters of the
        // bracket. The measuring has to happen while the Symbol font is still selected.
        afterBracket[1] = TextInk(SelectedFont, at1, Bracket, sizeof Bracket - 1).right + 3 * ScaleX;
        afterBracket[2] = TextInk(SelectedFont, at2, Bracket, sizeof Bracket - 1).right + 3 * ScaleX;
        ReleaseTestFont();
    }
    // The words after a bracket, in the caption font selected: dx is the
    // design x in place i of their first word, which a blank the text opens
    // with parts from the bracket in the text, not on the picture.
    auto afterText = [&](int i, double dx, double dy, const char* text) {
        // The text is written whole, with its blanks, but positioned by its first word. If the
        // blank is 4 pixels wide and the word's ink starts 1 pixel in, ink.left is 5 and
        // wordInk.left is 1, so x moves 4 pixels left and the word lands at dx. Without a leading
        // blank the two are equal and nothing moves.
        const char* word = text + std::strspn(text, " ");
        const InkSpan ink = TextInk(SelectedFont, 0, text, std::strlen(text));
        const InkSpan wordInk = TextInk(SelectedFont, 0, word, std::strlen(word));
        double x = PictureLeft[i] + dx * ScaleX + wordInk.left - ink.left;
        // The ink, not the text origin, is compared with the limit. Setting x to the limit minus
        // ink.left puts the first inked pixel exactly three design units past the bracket.
        if (x + ink.left < afterBracket[i]) x = afterBracket[i] - ink.left;
        TextAt(Trunc(x), Trunc(PictureTop[i] + dy * ScaleY), text);
    };
    SelectTestFont(0, DevY(16), Times, Regular);
    for (int i = 1; i <= 4; ++i) {
        const CaptionLines& c = set.place[i - 1];
        PlaceText(i, 10, 168, c.line[0]);
        // The last line of this caption is in two parts, with the bracket between them, so the
        // general case below cannot draw it.
        if (type == 2 && i == 1) {
            PlaceText(1, 5, 184, c.line[1]);
            PlaceText(1, 5, 200, c.line[2]);
            afterText(1, 115 + LargeShift(4), 200, " с внутренней стороны контура");
            continue;
        }
        // Here the bracket stands in the middle line. The word "на матери-" after it is continued
        // by the third line, "але".
        if (type == 2 && i == 2) {
            PlaceText(2, 5, 184, c.line[1]);
            afterText(2, 240 + LargeShift(12), 184, "на матери-");
            PlaceText(2, 4, 200, c.line[2]);
            continue;
        }
        PlaceText(i, 5, 184, c.line[1]);
        PlaceText(i, 5, 200, c.line[2]);
    }
    ReleaseTestFont();
    // The degree rings of place 2 go right after their numbers, measured in
    // the caption font as the lines are written: "90" and "45" of the elbows,
    // the "45" of the slot.
    struct RingAfter {
        int type, line;
        const char* number;
    };
    static const RingAfter Rings[] = {{5, 0, "90"}, {5, 1, "45"}, {8, 2, "45"}};
    // lineDx repeats the x offsets used for the three caption lines above; if those move, the
    // rings move off their numbers. The ring centres lie 4, 4 and 5 units below the tops of the
    // lines.
    const double lineDx[3] = {10, 5, 5}, ringDy[3] = {172, 188, 205};
    const double ringDesignR = 2.5, ringR = ringDesignR * ScaleY;
    for (const RingAfter& ring : Rings) {
        // Type 5 matches two entries and type 8 one; the other types draw no ring.
        if (ring.type != type) continue;
        const char* line = set.place[1].line[ring.line];
        // The font is selected again for each ring because the column is measured in SelectedFont
        // and the font is released before the ring is drawn.
        SelectTestFont(0, DevY(16), Times, Regular);
        const double x = DegreeRingCentreColumn(SelectedFont, Trunc(PictureLeft[2] + lineDx[ring.line] * ScaleX), line,
                                                ring.number, ringDesignR, 1);
        ReleaseTestFont();
        Select(ThinPen(Black));
        DrawDegreeRing(x, PictureTop[2] + ringDy[ring.line] * ScaleY, ringR);
    }
}

void DrawInstruction(int which) {
    // The heading is UTF-8, two bytes a letter: it needs more room than
    // the 80-byte text buffers.
    char heading[200];
    // The number is the page's position in the session, not its task type: with PageIndex 0 the
    // heading starts with "1.", whichever task TaskOrder put there.
    FormatText(heading, "%i. %s", PageIndex + 1, Instructions[which]);
    SelectTestFont(0, DevY(25), Times, Regular);
    DesignText(40, 10, heading);
    ReleaseTestFont();
}

void DrawHeading(const char* first, double x2, const char* second) {
    SelectTestFont(0, DevY(25), Times, Regular);
    DesignText(40, 10, first);
    DesignText(x2, 32, second);
    ReleaseTestFont();
}

// Draws nothing unless the manual style is on. The text colour goes back to black at the end
// because the callers' later texts rely on the shared colour.
void DrawMarkLine() {
    if (ManualStyle <= 0) return;
    SelectTextColour(DeepBlueText);
    SelectTestFont(0, DevY(18), Times, Regular);
    DesignText(50, 65, "оценка (1--5):");
    // A mark of 0 counts as not given: the label is shown with no number beside it.
    if (ManualMarks[PageIndex + 1] > 0) {
        const std::string mark = FormatString("%i", ManualMarks[PageIndex + 1]);
        SelectTextColour(RedText);
        DesignText(150, 65, mark.c_str());
    }
    ReleaseTestFont();
    SelectTextColour(BlackText);
}

// Runs only for a page whose state is below -1. Besides drawing, it sets StepwiseStyle to 2, so
// calling it has an effect beyond the screen.
void DrawPageScoreLine(int type) {
    if (PageScoreState[PageIndex + 1] >= -1) return;
    int wrong = CountWrongItems(type);
    int right = TaskItemCount(type) - wrong;
    // Each wrong item cancels a right one, and the result stops at 0. With 4 items and 1 wrong
    // that is 3 - 1 = 2 points; with 2 wrong it is 0.
    double points = right - wrong;
    if (points < 0) points = 0;
    DrawScoreLine(right, wrong, points);
    StepwiseStyle = 2;
}

using PlaceDrawer = void (*)(short, short);

// The common part of the tasks with four pictures. The pending choices are cleared first, so a
// selection begun on another page cannot be completed here. The captions stay in fixed order; it
// is the pictures that are to be matched to them.
void DrawPictureTask(int type, PlaceDrawer drawer, const CaptionSet& captions, int instruction) {
    FirstChoice = 0;
    SecondChoice = 0;
    for (short i = 1; i <= 4; ++i) drawer(0, i);
    DrawCaptions(type, captions);
    DrawNextButton();
    SelectTextColour(BlackText);
    DrawInstruction(instruction);
}

// DrawPageFrame must come first because it clears the screen. The gauge and the ruled lines around
// AnswerColumnTop are then drawn over its hatching.
void DrawFrameAndHeader() {
    DrawPageFrame();
    DrawTimeGauge();
    Select(HeaderWidePen);
    DrawLine(0, AnswerColumnTop - 18 * ScaleY, ScreenWidth, AnswerColumnTop - 18 * ScaleY);
    Select(HeaderPen);
    DrawLine(0, AnswerColumnTop - 16 * ScaleY, ScreenWidth, AnswerColumnTop - 16 * ScaleY);
    Select(ThickPen(DarkRed));
    DrawLine(ScreenWidth - 14 * ScaleX, 0, ScreenWidth - 14 * ScaleX, ScreenHeight);
    Select(ThinPen(DarkRed));
    DrawLine(0, AnswerColumnTop - 23 * ScaleY, ScreenWidth, AnswerColumnTop - 23 * ScaleY);
}

void DrawTaskPage(int type) {
    // A type outside 0 to 8 leaves the screen as it was, since the check comes before the frame is
    // cleared and redrawn.
    if (type < 0 || type > 8) return;
    if (type == 1) SetWindowTextA(MainWindow, "ТЕСТ  IV.   РАЗЪЁМНЫЕ  СОЕДИНЕНИЯ");
    DrawFrameAndHeader();
    SelectTextColour(BlackText);
    switch (type) {
    case 0:
        for (short i = 1; i <= 7; ++i) {
            DrawThreadTermItem(0, i);
            DrawThreadDefinitionItem(0, i);
        }
        FirstChoice = SecondChoice = ThirdChoice = 0;
        DrawNextButton();
        DrawHeading("1.  Согласуйте  термины  для  резьб", 300, "с  их  определениями");
        break;
    case 1:
        for (short i = 1; i <= 7; ++i) {
            DrawThreadTypeItem(0, i);
            DrawThreadDesignationItem(0, i);
            DrawThreadUseItem(0, i);
        }
        FirstChoice = SecondChoice = ThirdChoice = 0;
        DrawNextButton();
        SelectTextColour(BlackText);
        DrawHeading("2.  Упорядочьте  сведения  о  типах  резьб", 400, "и  об  их  применении");
        break;
    case 2: DrawPictureTask(2, DrawThreadViewItem, Captions2, 2); break;
    case 3: DrawPictureTask(3, DrawFastenerItem, Captions3, 2); break;
    case 4:
        FirstChoice = SecondChoice = 0;
        DrawJointPicturesPanel();
        DrawNextButton();
        SelectTextColour(BlackText);
        DrawInstruction(1);
        for (short i = 1; i <= 5; ++i) DrawJointCaptionItem(0, i);
        break;
    case 5: DrawPictureTask(5, DrawFittingItem, Captions5, 3); break;
    case 6: DrawPictureTask(6, DrawFixingItem, Captions6, 2); break;
    case 7: DrawPictureTask(7, DrawKeyJointItem, Captions7, 2); break;
    case 8: DrawPictureTask(8, DrawJointViewItem, Captions8, 2); break;
    }
    // Both lines come after the task itself, so they lie on top of it. Each decides on its own
    // whether there is anything to show.
    DrawMarkLine();
    DrawPageScoreLine(type);
}

// A slice covers the TaskAnswers entries base + 1 to base + n. The slices follow one another
// without gaps, from 1 to 7 for type 0 up to 47 to 50 for type 8, so changing one item count
// shifts every later base.
struct TaskWeight {
    int base1, base2, items;
    double weight;
};
// Slices, item counts and weights per task type; base2 < 0 when the task
// has one slice.
// clang-format off
const TaskWeight TaskWeights[9] = {{0, -1, 7, 1.1},  {7, 14, 14, 1.1}, {21, -1, 4, 1},
                                   {25, -1, 4, 1},   {29, -1, 5, 1.1}, {34, -1, 4, 1},
                                   {38, -1, 4, 1},   {42, -1, 4, 1.1}, {46, -1, 4, 1}};
// clang-format on

int CountWrongInSlice(int base, int n) {
    int wrong = 0;
    // Item i is right when its answer is i itself; any other value, also one for an item not
    // answered, counts as wrong. For base 21 with answers 1, 3, 2, 4 in entries 22 to 25, two are
    // wrong.
    for (int i = 1; i <= n; ++i)
        if (TaskAnswers[base + i] != i) ++wrong;
    return wrong;
}

// Takes its numbers from FinalRecord alone, which must be filled before the call. That is what
// lets ReplayFinalPage show the same result without counting again.
void DrawFinalTexts() {
    SelectTextColour(DeepNavyText);
    SelectTestFont(0, DevY(35), Times, Regular);
    DesignText(235, 200, "Тест  окончен.   Спасибо.");
    ReleaseTestFont();
    SelectTextColour(MaroonText);
    SelectTestFont(0, DevY(30), Times, Regular);
    DesignText(50, 400, "Правильных  ответов :");
    DesignText(50, 430, "Ошибок :");
    DesignText(50, 460, "Набрано  баллов :");
    DesignText(590, 460, "Оценка :");
    SelectTextColour(RedText);
    char number[16];
    FormatText(number, "%i", FinalRecord.right);
    DesignText(320, 400, number);
    FormatText(number, "%i", FinalRecord.wrong);
    DesignText(320, 430, number);
    DesignText(320, 460, FinalRecord.points);
    DesignText(720, 460, FinalRecord.grade);
    ReleaseTestFont();
}

void DrawFinalBackground() {
    ShowScrollBar(MainWindow, SB_VERT, FALSE);
    Select(FieldPen);
    Select(CardBrush);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
}

}  // namespace

// An unknown type has no items. CountWrongItems also gives 0 for it, so the two stay consistent
// when subtracted.
int TaskItemCount(int type) {
    if (type < 0 || type > 8) return 0;
    return TaskWeights[type].items;
}

int CountWrongItems(int type) {
    if (type < 0 || type > 8) return 0;
    const TaskWeight& t = TaskWeights[type];
    if (t.base2 < 0) return CountWrongInSlice(t.base1, t.items);
    // The task with two slices has 7 items in each, which together must equal its items field of
    // 14, as callers get the right answers by subtracting from that.
    return CountWrongInSlice(t.base1, 7) + CountWrongInSlice(t.base2, 7);
}

// The numbers are placed at fixed columns between the labels, so a longer label would run into its
// number. Points are shown with one decimal: 3 becomes "3.0".
void DrawScoreLine(int right, int wrong, double points) {
    const std::string rightText = FormatString("%i", right), wrongText = FormatString("%i", wrong),
                      pointsText = FormatString("%2.1f", points);
    SelectTextColour(DeepBlueText);
    SelectTestFont(0, DevY(18), Times, Regular);
    DesignText(50, 65, "правильных ответов");
    DesignText(250, 65, "ошибок");
    DesignText(363, 65, "набрано баллов");
    SelectTextColour(RedText);
    DesignText(203, 65, rightText.c_str());
    DesignText(317, 65, wrongText.c_str());
    DesignText(484, 65, pointsText.c_str());
    ReleaseTestFont();
    SelectTextColour(BlackText);
}

void DrawPageFrame() {
    ClearScreen();
    // Between BeginPath and EndPath the rectangle is recorded instead of drawn. It becomes the
    // clip region that keeps the hatching below the header.
    BeginPath(ScreenDC);
    Rectangle(ScreenDC, 0, Trunc(AnswerColumnTop - 15 * ScaleY), ScreenWidth, ScreenHeight);
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    Select(ThinPen(Grey));
    // Each line runs one screen width to the right on its way down, so the loop starts a full
    // width left of the screen; starting at 0 would leave the lower left half without hatching.
    for (double x = -ScreenWidth; x < ScreenWidth; x += 8 * ScaleX) DrawLine(x, 0, x + ScreenWidth, ScreenHeight);
    // The clip must be lifted here, or everything drawn later on the page would be cut to the
    // hatched area.
    SelectClipRgn(ScreenDC, nullptr);
}

// Returns the used share of the time, held between 0 and 1, and reports overtime separately.
// Reaching the limit exactly is still in time: 600 of 600 seconds gives 1 with over 0, and 601
// gives 1 with over 1.
double TimeGaugeFraction(short* over) {
    int elapsed = TestElapsedSeconds();
    double f;
    if (TimeLimitSeconds > 0) {
        f = static_cast<double>(elapsed) / TimeLimitSeconds;
    } else {
        // No limit to divide by: the time is over once any second has passed.
        f = elapsed > 0 ? 2.0 : 0.0;
    }
    *over = 0;
    if (f > 1) {
        f = 1;
        *over = 1;
    }
    if (!(f > 0)) f = 0;  // an earlier clock reading shows a fully striped gauge
    return f;
}

// The stripes show the time that is left. With a fraction of 0.25 and a height of 160 they start
// 40 pixels below the top and run to the bottom; at 1 there are none.
void DrawTimeGaugeAt(double fraction) {
    double fill = fraction * GaugeHeight;
    if (fill < 0) fill = 0;
    if (fill > GaugeHeight) fill = GaugeHeight;
    BeginPath(ScreenDC);
    Rectangle(ScreenDC, Trunc(GaugeLeft), Trunc(GaugeTop), Trunc(GaugeLeft + 15.5 * ScaleX),
              Trunc(GaugeTop + GaugeHeight));
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    Select(ThinPen(Grey));
    Select(ColorBrush(White));
    Rectangle(ScreenDC, Trunc(GaugeLeft), Trunc(GaugeTop), Trunc(GaugeLeft + 15 * ScaleX),
              Trunc(GaugeTop + GaugeHeight));
    Select(ThinPen(Black));
    double step = 2 * ScaleY;
    // A step of 0 would never move y on, and the loop would not end.
    if (step > 0) {
        for (double y = GaugeTop + fill; y < GaugeTop + GaugeHeight; y += step)
            DrawLine(GaugeLeft, y, GaugeLeft + 100 * ScaleX, y);
    }
    // The caption starts 22 units left of the gauge, outside the clip, so the clip has to be
    // removed before it is written.
    SelectClipRgn(ScreenDC, nullptr);
    SelectTextColour(BlackText);
    SelectTestFont(900, DevY(18), Times, Italic);
    TextAt(Trunc(GaugeLeft - 22 * ScaleX), Trunc(GaugeTop + 145 * ScaleY), "з а п а с   в р е м е н и");
    ReleaseTestFont();
}

short DrawTimeGauge() {
    short over = 0;
    double f = TimeGaugeFraction(&over);
    DrawTimeGaugeAt(f);
    return over;
}

// Draws a triangle outline around the base centre (x, y). With r < 0 the base is horizontal and k
// is not used: x 100, y 50, r -6, s 2 gives (106, 50), (94, 50) and the tip (100, 38). Otherwise
// the base lies across slope k, and the tip is |s| * r away along k, with the sign of s choosing
// the side. That form divides by k, so k must not be 0.
void DrawWedgeMark(double x, double y, double k, double r, double s) {
    double p1x, p1y, p2x, p2y, p3x, p3y;
    if (r < 0) {
        p1x = x - r;
        p1y = y;
        p2x = x + r;
        p2y = y;
        p3x = x;
        p3y = y + r * s;
    } else {
        const Crossings across = LineMeetsCircle({x, y}, r, {x, y}, -1 / k);
        p1x = across.a.x;
        p1y = across.a.y;
        p2x = across.b.x;
        p2y = across.b.y;
        const Crossings along = LineMeetsCircle({x, y}, std::fabs(s) * r, {x, y}, k);
        const Pt tip = s < 0 ? along.a : along.b;
        p3x = tip.x;
        p3y = tip.y;
    }
    // The two LineTo calls carry on from the end of this line, so nothing that moves the current
    // position may come between them.
    DrawLine(p1x, p1y, p2x, p2y);
    LineTo(ScreenDC, Trunc(p3x), Trunc(p3y));
    LineTo(ScreenDC, Trunc(p1x), Trunc(p1y));
}

// Scores all nine task types, whatever their order on the pages, then draws and records the
// result. FinalRecord must be complete before DrawFinalTexts reads it.
void DrawFinalPage() {
    DrawFinalBackground();
    int right = 0, wrong = 0;
    double points = 0;
    for (int t = 0; t <= 8; ++t) {
        int w = CountWrongItems(t);
        int r = TaskWeights[t].items - w;
        right += r;
        wrong += w;
        // One more point is taken off than in DrawPageScoreLine, and the rest is weighted. Type 0
        // with 5 right and 2 wrong shows 3.0 on its page but adds 2 * 1.1 = 2.2 here. All 50 items
        // right give 43.6 before the timer point.
        double d = r - w - 1;
        if (d < 0) d = 0;
        points += d * TaskWeights[t].weight;
    }
    FinalPageShown = 2;
    // The gauge position is shared state, moved for this one drawing and set to 760, 352
    // afterwards, where a later DrawTimeGauge will draw.
    GaugeLeft = 738 * ScaleX;
    GaugeTop = 300 * ScaleY;
    short over = 0;
    double f = TimeGaugeFraction(&over);
    DrawTimeGaugeAt(f);
    GaugeLeft = 760 * ScaleX;
    GaugeTop = 352 * ScaleY;
    // The bonus for finishing in time is added before the grade is worked out, so it counts in
    // both the grade and the points shown.
    if (TimerCounts == 1 && over == 0) points += 1;
    // The cast drops the fraction, so 3.9 gives grade 3. The limits below keep the result between
    // 1 and 5, also when the bonus lifts points above MaxPoints.
    short grade = static_cast<short>(5 * (points / MaxPoints));
    if (grade == 0) grade = 1;
    if (grade > 5) grade = 5;
    if (ManualStyle > 0) {
        int s = 0;
        for (int p = 1; p <= 9; ++p) s += ManualMarks[p];
        // Manual marks replace the computed grade with their average over nine pages, rounded to
        // the nearest whole: a sum of 40 gives 4, remainder 4, so 4; a sum of 41 has remainder 5
        // and gives 5.
        grade = static_cast<short>(s / 9);
        if (s % 9 >= 5) ++grade;
    }
    FinalRecord.right = right;
    FinalRecord.wrong = wrong;
    FinalRecord.gaugeFraction = f;
    FormatText(FinalRecord.points, "%2.1f", points);
    // The sign tells whether the time was kept, and is added only to grades above 2 when the timer
    // counts. This comes after the manual average, so a manual grade gets it too.
    if (TimerCounts == 1 && grade > 2) FormatText(FinalRecord.grade, over == 1 ? "%i -" : "%i +", grade);
    else FormatText(FinalRecord.grade, "%i", grade);
    DrawFinalTexts();
    LockSettingsMenu();
    // DrawTestPage adds 1 on return, leaving 31, for which it draws nothing. Setting PageIndex
    // back to 30 is what asks for a replay.
    PageIndex = 30;
}

// Shows the final page again as it was drawn, with the same gauge, counts,
// points and grade.
void ReplayFinalPage() {
    DrawFinalBackground();
    GaugeLeft = 738 * ScaleX;
    GaugeTop = 300 * ScaleY;
    // The stored fraction is used instead of the clock, so the gauge does not move on while the
    // result is being looked at.
    DrawTimeGaugeAt(FinalRecord.gaugeFraction);
    GaugeLeft = 760 * ScaleX;
    GaugeTop = 352 * ScaleY;
    DrawFinalTexts();
}

// Draws the page PageIndex stands for and then moves PageIndex to the next one. To draw the same
// page again, PageIndex must first be set back by one.
void DrawTestPage() {
    if (PageIndex == 15) return;
    if (PageIndex == 30) {
        // A redraw asked for while the final page is on the screen.
        ReplayFinalPage();
        PageIndex = 31;
        return;
    }
    if (PageIndex < -1 || PageIndex > 15) return;
    // The scroll bar has no position below 0, so PageIndex -1 is shown as 0.
    SetScrollPos(MainWindow, SB_VERT, PageIndex < 0 ? 0 : PageIndex, TRUE);
    ShowScrollBar(MainWindow, SB_VERT, TRUE);
    // The result page follows the last task. With NoFinalScore set, no score is drawn and
    // PageIndex is looked up in TaskOrder as usual.
    if (PageIndex == TaskCount && NoFinalScore == 0) {
        DrawFinalPage();
    } else {
        DrawTaskPage(TaskOrder[PageIndex + 1]);
    }
    ++PageIndex;
}
