#include "kit/exercise.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kit/banded.h"
#include "kit/device.h"
#include "kit/drawing.h"
#include "kit/format.h"
#include "kit/globals.h"
#include "kit/marks.h"
#include "kit/page_pieces.h"
#include "kit/set_label.h"
#include "kit/signs.h"
#include "kit/surface.h"
#include "kit/text_page.h"
#include "kit/widgets.h"

// ------------------------------------------------------- the question shown
int QuestionDue() { return StepIndex + 1; }
int QuestionOnScreen() { return StepIndex; }

Pt SlotOrigin(SlotBoardOf board, int k) {
    const ExerciseLayout& layout = AnswerLayout();
    if (board == SlotBoardOf::Four) return {layout.board4.left[k], layout.board4.midY[k]};
    return {layout.board6.left[k], layout.board6.midY[k]};
}

namespace {

// The height, face and style of each piece font, in the order of PieceFont.
struct PieceFace {
    double height;
    FontFace face;
    FontStyle style;
};
constexpr PieceFace PieceFaces[] = {
    {25, Times, Regular},   // Plain
    {25, Times, Italic},    // Italic
    {26, Times, Italic},    // Letter
    {28, Symbol, Regular},  // Sign
    {17, Times, Regular},   // Sub
};
const PieceFace& FaceOf(PieceFont font) { return PieceFaces[static_cast<int>(font)]; }
bool IsIndexFont(PieceFont font) { return font == PieceFont::Sub; }
PageFont FontOf(PieceFont font) {
    const PieceFace& f = FaceOf(font);
    return LabelPageFont(f.height, f.face, f.style);
}

}  // namespace

namespace {
// An index's banded places: an index AtLetter stands 3 screen pixels
// towards its letter above the 800x600 client; one AfterPi looks for the
// Π's ink from 5 design units right of its own x on the largest clients
// (ScaleY above 1.65).
constexpr Banded IndexTowardsLetterOnScreen = Bands1(InPixels(0), InPixels(-3), InPixels(-3));
constexpr BandedDesign IndexAfterPi = DesignBands1(0, 0, 5);
}  // namespace

void DrawStatementRow(const StatementRow& row, double rowTop) {
    if (row.runs) {
        PrintSetLabel(DevicePoint(Trunc(Sx(row.runs->x)), DevY(rowTop + row.runs->dy)), row.runs->runs);
        return;
    }
    // The device x each piece was written at (before its truncation).
    const int count = static_cast<int>(row.pieces.size());
    std::vector<double> writtenX(row.pieces.size(), 0.0);
    for (int i = 0; i < count; ++i) {
        const StatementPiece& p = row.pieces[i];
        double x = Sx(p.x);
        if (p.place == PiecePlace::ClearOfBefore && i > 0) {
            const StatementPiece& b = row.pieces[i - 1];
            double end = TextInk(FontOf(b.font), writtenX[i - 1], b.text).right;
            // After an index, the ink before is its letter's too where that
            // reaches further (the primes of "h''" above its index).
            if (IsIndexFont(b.font) && i > 1) {
                const StatementPiece& letter = row.pieces[i - 2];
                end = std::max(end, TextInk(FontOf(letter.font), writtenX[i - 2], letter.text).right);
            }
            const double lead = TextInk(FontOf(p.font), 0, p.text).left;
            // A stop, comma or bracket belongs to the piece before it (the
            // bracket of "h₀(Σ)" to the index before it): its ink follows
            // that piece's ink a design unit (and at least a pixel) clear at
            // every size, since at its own x the fonts' widths, which grow
            // by steps of their heights, leave it up to a blank from the
            // piece at some sizes, or bring it onto the piece.
            const bool mark = p.text[0] && std::strchr(".,:;()", p.text[0]);
            // A sign and the term beside it (a relation such as ⊂ and its
            // terms) keep a word space, a blank of the term's font; a
            // sign's index keeps a unit.
            const bool sign = (p.font == PieceFont::Sign && !IsIndexFont(b.font)) ||
                              (b.font == PieceFont::Sign && !IsIndexFont(p.font));
            const PageFont term = FontOf(p.font == PieceFont::Sign ? b.font : p.font);
            const double room = sign ? TextInk(term, 0, "n n").right - TextInk(term, 0, "nn").right : Sx();
            if (mark) x = end + std::max(Sx(), 1.0) - lead;
            else if (x + lead < end + room) x = end + room - lead;
        }
        if (p.place == PiecePlace::AtLetter) x += IndexTowardsLetterOnScreen.Pixels();
        if (p.place == PiecePlace::AfterPi) {
            x += Sx(IndexAfterPi.Value());
            // The subscript of the Π that ends the row's last sign piece
            // before it: at its own x where that clears the Π's ink by a
            // design unit, otherwise moved right just clear of it (of the
            // Π where the sign piece was written, after the ink before it
            // or at its own x).
            for (int k = i - 1; k >= 0; --k) {
                const StatementPiece& sign = row.pieces[k];
                if (sign.font != PieceFont::Sign) continue;
                const double piEnd = TextInk(FontOf(sign.font), Trunc(writtenX[k]), sign.text).right;
                const double lead = TextInk(FontOf(p.font), 0, p.text).left;
                if (x + lead < piEnd + Sx()) x = piEnd + Sx() - lead;
                break;
            }
        }
        const PieceFace& f = FaceOf(p.font);
        LabelFont(f.height, f.face, f.style);
        TextAt(Trunc(x), DevY(rowTop + p.dy), p.text);
        ReleaseFont();
        writtenX[i] = x;
    }
}

Pt PointerInDesign(LPARAM position) {
    return {DesignX(static_cast<short>(LOWORD(position))), DesignY(static_cast<short>(HIWORD(position)))};
}

bool InsideStrict(Pt at, const DesignBox& box) {
    return box.left < at.x && at.x < box.right && box.top < at.y && at.y < box.bottom;
}

namespace {
// The left and right edges of the "готово" buttons (design x), the bottom
// right one's and the top right one's alike.
constexpr double DoneButtonLeft = 708, DoneButtonRight = 782;
// The top design y of the "готово" button at `corner`, and its height.
double DoneButtonTop(DoneButtonCorner corner) { return corner == DoneButtonCorner::BottomRight ? 520 : 50; }
constexpr double DoneButtonHeight = 30;
}  // namespace

void DrawDoneButton(DoneButtonCorner corner) {
    Select(ThickPen(White));
    Select(DoneButtonBrush);
    SelectTextColour(BlackText);
    SelectFont(0, DevY(22), Times, Bold);
    // A corner outside the two (a corrupted value) draws nothing.
    if (corner == DoneButtonCorner::BottomRight || corner == DoneButtonCorner::TopRight) {
        const double upper = DoneButtonTop(corner), lower = upper + DoneButtonHeight;
        Rectangle(ScreenDC, DevX(DoneButtonLeft), DevY(upper), DevX(DoneButtonRight), DevY(lower));
        Select(ThickPen(Black));
        MoveToEx(ScreenDC, DevX(DoneButtonLeft), DevY(lower), nullptr);
        LineTo(ScreenDC, DevX(DoneButtonRight), DevY(lower));
        LineTo(ScreenDC, DevX(DoneButtonRight), DevY(upper));
        // The word 6 units in from the left edge, 2 below the top.
        TextAt(DevX(DoneButtonLeft + 6), DevY(upper + 2), "готово");
    }
    ReleaseFont();
}

bool DoneButtonHit(Pt at, DoneButtonCorner corner) {
    const double top = DoneButtonTop(corner);
    return InsideStrict(at, {DoneButtonLeft, top, DoneButtonRight, top + DoneButtonHeight});
}

void PressDoneButton(DoneButtonCorner corner, PressedTopCorner topCorner) {
    const double upper = DoneButtonTop(corner), lower = upper + DoneButtonHeight;
    const double topFromX = DoneButtonRight - (topCorner == PressedTopCorner::White ? 5 : 0);
    Select(ThickPen(White));
    DrawLine(Sx(DoneButtonLeft), Sy(lower), Sx(DoneButtonRight), Sy(lower));
    LineTo(ScreenDC, DevX(DoneButtonRight), DevY(upper));
    Select(ThickPen(corner == DoneButtonCorner::BottomRight ? Black : DarkBlue));
    DrawLine(Sx(topFromX), Sy(upper), Sx(DoneButtonLeft), Sy(upper));
    LineTo(ScreenDC, DevX(DoneButtonLeft), DevY(lower));
    Sleep(DonePressHeldMs);
}

bool ClickDoneButton(Pt at, short& mode, void (*score)(), void (*next)(), DoneButtonCorner corner,
                     PressedTopCorner topCorner) {
    if (!DoneButtonHit(at, corner)) return false;
    PressDoneButton(corner, topCorner);
    if (mode == ExerciseAnswering) {
        score();
    } else {
        mode = ExerciseAnswering;
        next();
    }
    return true;
}

namespace {
// The design x of a statement row's tick square.
constexpr double RowTickLeft = 60;
}  // namespace

DesignBox RowTickSquare(double rowTop) {
    return {RowTickLeft, rowTop, RowTickLeft + AnswerLayout().tickWidth, rowTop + AnswerLayout().tickHeight};
}
Pt RowTickPlace(double rowTop) { return {RowTickLeft + 5, rowTop + 9}; }

// The tick 5 units in from the square's left, 9 (four) or 10 (six) below
// its top.
Pt SlotTickPlace(SlotBoardOf board, int k) {
    const DesignBox square = SlotTickSquare(board, k);
    return {square.left + 5, square.top + (board == SlotBoardOf::Four ? 9 : 10)};
}

void ToggleAnswer(int entry, Pt at) {
    if (AnswerFlags[entry] == 0) {
        CheckMarkAt(at, ThickPen(DarkBlue));
        AnswerFlags[entry] = 1;
    } else {
        CheckMarkAt(at, ThickPen(White));
        AnswerFlags[entry] = 0;
    }
}

void DrawStatementBand(PlacesSpan rowTop, int count) {
    DrawAnswerBand(DarkRed);
    Select(ColorBrush(White));
    for (int k = 1; k <= count; ++k) {
        const DesignBox square = RowTickSquare(rowTop[k]);
        Rectangle(ScreenDC, DevX(square.left), DevY(square.top), DevX(square.right), DevY(square.bottom));
    }
    DrawDoneButton(DoneButtonCorner::BottomRight);
}

void ClickStatementRows(Pt at, PlacesSpan rowTop, int count, int firstEntry) {
    for (int k = 1; k <= count; ++k)
        if (InsideStrict(at, RowTickSquare(rowTop[k]))) ToggleAnswer(firstEntry + k - 1, RowTickPlace(rowTop[k]));
}

void ClickStrikeRows(Pt at, const StatementStrike (&strikes)[StrikeRowCount][2], int firstEntry, void (*reprint)(int)) {
    for (int k = 1; k <= StrikeRowCount; ++k) {
        const double top = AnswerLayout().rowTop8[k];
        if (!InsideStrict(at, RowTickSquare(top))) continue;
        const int entry = firstEntry + k - 1;
        const Pt tick = RowTickPlace(top);
        if (AnswerFlags[entry] == 0) {
            CheckMarkAt(tick, ThickPen(Red));
            for (const StatementStrike& s : strikes[k - 1])
                if (s.x2 != 0) StrikeAnswerRow(k, s.dy, s.x1, s.x2);
            AnswerFlags[entry] = 1;
        } else {
            CheckMarkAt(tick, ThickPen(White));
            reprint(k);
            AnswerFlags[entry] = 0;
        }
        return;
    }
}

namespace {
// A click at `at` in box k of `board` or in its tick square toggles entry
// firstEntry + k - 1.
template <int N>
void ClickSlotBoard(SlotBoardOf which, const SlotBoard<N>& board, Pt at, int firstEntry) {
    for (int k = 1; k <= N; ++k) {
        const double left = board.left[k], top = board.top[k];
        if (InsideStrict(at, {left, top, left + board.width, top + board.height}) ||
            InsideStrict(at, SlotTickSquare(which, k)))
            ToggleAnswer(firstEntry + k - 1, SlotTickPlace(which, k));
    }
}
}  // namespace

void ClickAnswerSlots(SlotBoardOf board, Pt at, int firstEntry) {
    if (board == SlotBoardOf::Four) ClickSlotBoard(board, AnswerLayout().board4, at, firstEntry);
    else ClickSlotBoard(board, AnswerLayout().board6, at, firstEntry);
}

void CheckMarkAt(Pt at, Pen pen) { DrawCheckMark(DevX(at.x), DevY(at.y), 1.0, pen); }

void WrongMarkAt(Pt at) { TextAt(DevX(at.x), DevY(at.y), "?"); }

void MarkWrongTicks(int question, const TickQuestion& ticks, bool (*isRight)(int), Pt (*place)(int question, int k)) {
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    for (int k = 1; k <= ticks.count; ++k) {
        const int entry = ticks.Entry(k);
        if (AnswerFlags[entry] != 0 && !isRight(entry)) WrongMarkAt(place(question, k));
    }
    ReleaseFont();
}

Pt WrongMarkPlaceAtRow(double rowTop) { return {35, rowTop - 2}; }

Pt WrongMarkPlaceAtSlot(SlotBoardOf board, int k) {
    const SlotBoard<4>& four = AnswerLayout().board4;
    const SlotBoard<6>& six = AnswerLayout().board6;
    if (board == SlotBoardOf::Four)
        return {four.left[k] + four.width + 21, four.top[k] + AnswerLayout().tickHeight + 3};
    return {six.left[k] + AnswerLayout().tickWidth + 25, six.top[k] + six.height + 8};
}

bool InAnswerKey(std::span<const int> key, int entry) {
    for (int e : key) {
        if (e == entry) return true;
    }
    return false;
}

double ScoreTicks(const TickQuestion& question, bool (*isRight)(int), int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    for (int k = 1; k <= question.count; ++k) {
        const int entry = question.Entry(k);
        if (AnswerFlags[entry] == 0) continue;
        if (isRight(entry)) {
            *right += AnswerFlags[entry];
        } else {
            *wrong += AnswerFlags[entry];
        }
    }
    return (double)(*right - *wrong) / question.divisor;
}

namespace {
// What the last score line or summary printed.
ScoreTexts LastScore;
}  // namespace

const ScoreTexts& ShownScore() { return LastScore; }

ScoreTexts DrawExerciseScoreLine(int right, int wrong, double points, DoneButtonCorner buttonCorner) {
    LastScore = {FormatString("%i", right), FormatString("%i", wrong), FormatString("%2.1f", points), ""};
    LabelFont(20, Times, Regular);
    const int y = DevY(65);
    SelectTextColour(RedText);
    TextAt(DevX(220), y, LastScore.right.c_str());
    TextAt(DevX(335), y, LastScore.wrong.c_str());
    TextAt(DevX(510), y, LastScore.points.c_str());
    SelectTextColour(DeepBlueText);
    TextAt(DevX(50), y, "правильных ответов");
    TextAt(DevX(260), y, "ошибок");
    TextAt(DevX(375), y, "набрано баллов");
    ReleaseFont();
    DrawDoneButton(buttonCorner);
    return LastScore;
}

ScoreTexts DrawExerciseSummary(Pen outlinePen, int right, int wrong, double points, int mark) {
    Select(outlinePen);
    Select(AnswerBandBrush);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
    LastScore = {FormatString("%i", right), FormatString("%i", wrong), FormatString("%2.1f", points),
                 FormatString("%i", mark)};

    // clang-format off
    static const char* const Labels[4] = {"всего правильных ответов", "всего ошибок", "набрано баллов",
                                          "общая оценка"};
    // clang-format on
    // clang-format off
    const char* const values[4] = {LastScore.right.c_str(), LastScore.wrong.c_str(),
                                   LastScore.points.c_str(), LastScore.mark.c_str()};
    // clang-format on
    LabelFont(25, Times, Regular);
    SelectTextColour(SlateBlueText);
    for (int i = 0; i < 4; ++i) TextAt(DevX(70), DevY(250 + 50 * i), Labels[i]);
    SelectTextColour(ScarletText);
    for (int i = 0; i < 4; ++i) TextAt(DevX(335), DevY(250 + 50 * i), values[i]);
    ReleaseFont();
    return LastScore;
}

int MarkOf(double points, const MarkScale& scale) {
    int mark = 0;
    if (points > scale.two) mark = 2;
    if (points > scale.three) mark = 3;
    if (points > scale.four) mark = 4;
    if (points > scale.five) mark = 5;
    return mark;
}

double SumQuizPoints(int count, double (*points)(int, int*, int*), int* right, int* wrong) {
    *right = *wrong = 0;
    double sum = 0;
    for (int q = 1; q <= count; ++q) {
        int r = 0, w = 0;
        sum += points(q, &r, &w);
        *right += r;
        *wrong += w;
    }
    return sum;
}
