/*
 * Draws the exercise screen's answer widgets straight onto ScreenDC, turning design units into
 * device pixels at the moment of drawing. Each drawing function selects the pens, brushes and
 * fonts it needs and leaves the last pen and brush in force, so the order of selections and shapes
 * matters. The board functions paint the band first, since its fill would cover anything already
 * drawn there, then the boxes, then the "готово" button. Positions come from AnswerLayout(), whose
 * box and row arrays are read here from index 1.
 */
#include "kit/widgets.h"

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/surface.h"
#include "kit/exercise.h"

namespace {

void DesignRect(double x1, double y1, double x2, double y2) {
    Rectangle(ScreenDC, DevX(x1), DevY(y1), DevX(x2), DevY(y2));
}

void DesignLine(double x1, double y1, double x2, double y2) {
    MoveToEx(ScreenDC, DevX(x1), DevY(y1), nullptr);
    LineTo(ScreenDC, DevX(x2), DevY(y2));
}

// Continues from the point where the last line ended, so it must follow DesignLine or another
// DesignLineOn with no other move of the current position between.
void DesignLineOn(double x, double y) { LineTo(ScreenDC, DevX(x), DevY(y)); }

void DesignText(double x, double y, const char* text) { TextAt(DevX(x), DevY(y), text); }

}  // namespace

void DrawAnswerBand(Colour ruleColour) {
    Select(PlaneQuadPen);
    Select(AnswerBandBrush);
    // The band starts 20 design units above the answer boxes and runs in raw pixels to the
    // screen's right and bottom edges. With a layout top of 500 the fill starts at 480, and the
    // two rules lie at 484 and 477, the upper one just outside the fill.
    Rectangle(ScreenDC, 0, DevY(AnswerLayout().top - 20), ScreenWidth, ScreenHeight);
    Select(EmptyPen);  // empty: the band's outline pen stays
    DrawLine(0, Sy(AnswerLayout().top - 16), ScreenWidth, Sy(AnswerLayout().top - 16));
    Select(ThinPen(ruleColour));
    DrawLine(0, Sy(AnswerLayout().top - 23), ScreenWidth, Sy(AnswerLayout().top - 23));
}

// The fill and outline come first and the edge lines over them, which gives the raised or pressed
// look. Any other state draws nothing but still changes the pen, brush and text colour.
void DrawHintStartButton(int state) {
    Select(ThinPen(White));
    Select(ButtonBrush);
    SelectTextColour(BlackText);
    SelectFont(0, DevY(22), Times, Bold);
    switch (state) {
    case 0:
        DesignRect(58, 400, 160, 430);
        Select(ThickPen(Black));
        DesignLine(58, 430, 160, 430);
        DesignLineOn(160, 400);
        DesignText(65, 403, "подсказка");
        break;
    case 1:
        DesignRect(58, 400, 160, 430);
        Select(ThinPen(White));
        DesignLine(58, 430, 160, 430);
        DesignLineOn(160, 400);
        Select(ThickPen(Black));
        DesignLine(58, 400, 160, 400);
        DesignLineOn(160, 428);
        DesignText(65, 403, "подсказка");
        break;
    case 2:
        DesignRect(58, 500, 121, 530);
        Select(ThickPen(Black));
        DesignLine(58, 530, 121, 530);
        DesignLineOn(121, 500);
        DesignText(65, 503, "старт");
        break;
    case 3:
        DesignRect(58, 500, 120, 531);
        Select(ThinPen(White));
        DesignLine(58, 530, 118, 530);
        DesignLineOn(118, 500);
        Select(ThickPen(Black));
        DesignLine(58, 500, 120, 500);
        DesignLineOn(120, 529);
        DesignText(65, 503, "старт");
        break;
    default: break;
    }
    ReleaseFont();
}

// The four-box board has its tick square to the right of the box, the six-box board below it. For
// a box at left 100, top 500, width 80 and height 40 the square's corner is (195, 505) on the
// first and (115, 550) on the second.
DesignBox SlotTickSquare(SlotBoardOf board, int k) {
    const ExerciseLayout& layout = AnswerLayout();
    const bool four = board == SlotBoardOf::Four;
    const double left = four ? layout.board4.left[k] + layout.board4.width + 15 : layout.board6.left[k] + 15;
    const double top = four ? layout.board4.top[k] + 5 : layout.board6.top[k] + layout.board6.height + 10;
    return {left, top, left + layout.tickWidth, top + layout.tickHeight};
}

namespace {
// The boxes of `board` with the tick square of each (SlotTickSquare).
template <int N>
void DrawSlotBoard(SlotBoardOf which, const SlotBoard<N>& board) {
    // N is deduced from the board's type, so the loop bound follows the board passed in. The pen
    // and brush are the caller's.
    for (int k = 1; k <= N; ++k) {
        DesignRect(board.left[k], board.top[k], board.left[k] + board.width, board.top[k] + board.height);
        const DesignBox tick = SlotTickSquare(which, k);
        DesignRect(tick.left, tick.top, tick.right, tick.bottom);
    }
}
}  // namespace

void DrawAnswerSlots(SlotBoardOf board) {
    DrawAnswerBand(DarkRed);
    // Selected after the band, which leaves its own brush and rule pen in force.
    Select(ColorBrush(White));
    Select(ThinPen(DarkRed));
    if (board == SlotBoardOf::Four) DrawSlotBoard(board, AnswerLayout().board4);
    else DrawSlotBoard(board, AnswerLayout().board6);
    DrawDoneButton(DoneButtonCorner::BottomRight);
}

// k is used as an index without a check, so the caller must pass a valid row. The thick red pen
// stays selected.
void StrikeAnswerRow(int k, double dy, double x1, double x2) {
    Select(ThickPen(Red));
    DesignLine(x1, AnswerLayout().rowTop8[k] + dy, x2, AnswerLayout().rowTop8[k] + dy);
}

void DrawNamingBoard() {
    DrawAnswerBand(Grey);
    Select(AnswerBandPen);
    // No brush is selected here: the side panel relies on the one DrawAnswerBand selected, so it
    // must follow that call and precede the white brush below.
    Rectangle(ScreenDC, DevX(600), 0, ScreenWidth, ScreenHeight);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    // Distances of the three tick squares below a naming box: with the box's bottom at 560 they
    // start at 590, 655 and 720.
    static const double tickRows[3] = {30, 95, 160};
    for (int f = 1; f <= 3; ++f) {
        const double left = AnswerLayout().naming.left[f];
        DesignRect(left, AnswerLayout().top, left + AnswerLayout().naming.width, AnswerLayout().naming.bottom);
        for (double d : tickRows) {
            const double top = AnswerLayout().naming.bottom + d;
            DesignRect(left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight);
        }
    }
    DrawDoneButton(DoneButtonCorner::TopRight);
}

void DrawPictureFrame(double left, double right, double bottomGap) {
    // The bottom edge is measured up from the real screen height instead of being scaled from a
    // design y, so the gap holds whatever the screen's proportions.
    Rectangle(ScreenDC, DevX(left), DevY(AnswerLayout().top), DevX(right), Trunc(ScreenHeight - Sy(bottomGap)));
}

void DrawSectionAnswerCard(int highlight, int card) {
    Select(ThinPen(DarkRed));
    if (highlight == 0) Select(ColorBrush(White));
    else if (highlight == 1) Select(HighlightBrush);
    SelectTextColour(BlackText);
    // Pen, brush and text colour have already changed when a card outside 1 to 3 is turned away.
    if (card < 1 || card > 3) return;
    // Cards are 98 units high at a pitch of 105: card 1 spans 115 to 213, card 2 starts at 220.
    // The corner size of 20 is in pixels and does not scale.
    RoundRect(ScreenDC, DevX(360), DevY(10 + 105 * card), DevX(725), DevY(108 + 105 * card), 20, 20);
    const double e = 15 + 105 * card;
    // Cards 1 to 3 read flags 11 to 13; a flag other than 1, 2 or 3 leaves the card blank.
    switch (AnswerFlags[10 + card]) {
    case 1:
        SelectFont(0, DevY(20), Times, Regular);
        DesignText(365, e, "Плоскопараллельным перемещением пере-");
        DesignText(365, e + 22, "водим секущую плоскость в проецирующее");
        DesignText(365, e + 44, "положение, используя точку (1'', 1') следа");
        DesignText(392, e + 66, "секущей  плоскости");
        ReleaseFont();
        // The symbol is set in two further fonts in the space left before the text at x 392: an
        // italic letter, then a smaller index 10 units lower. Each font is released before the
        // next is selected.
        SelectFont(0, DevY(21), Times, Italic);
        DesignText(371, e + 66, "f");
        ReleaseFont();
        SelectFont(0, DevY(14), Times, Regular);
        DesignText(378, e + 76, "0");
        ReleaseFont();
        break;
    case 2:
        SelectFont(0, DevY(20), Times, Regular);
        DesignText(365, e + 2, "Переносим изображение на свободное поле");
        DesignText(365, e + 25, "чертежа и получаем горизонтальную проек-");
        DesignText(365, e + 48, "цию  плоского  среза  конуса");
        ReleaseFont();
        break;
    case 3:
        SelectFont(0, DevY(20), Times, Regular);
        DesignText(365, e + 4,
                   card == 1 ? "Выполняем поворот  вокруг следа  секущей" : "Выполняем поворот вокруг следа секущей");
        DesignText(365, e + 27, "плоскости");
        ReleaseFont();
        break;
    default: break;
    }
}
