#include "kit/exercise.h"

#include "kit/device.h"
#include "kit/format.h"
#include "kit/globals.h"
#include "kit/signs.h"
#include "kit/surface.h"
#include "kit/text_page.h"
#include "kit/widgets.h"

ExerciseLayout Answers{};

namespace {

PageFont FontOf(PieceFont font) {
    switch (font) {
    case PieceFont::Plain: return {Trunc(25 * Sy()), Times, Regular};
    case PieceFont::Italic: return {Trunc(25 * Sy()), Times, Italic};
    case PieceFont::Letter: return {Trunc(26 * Sy()), Times, Italic};
    case PieceFont::Sign: return {Trunc(28 * Sy()), Symbol, Regular};
    default: return {Trunc(17 * Sy()), Times, Regular};
    }
}

}  // namespace

void DrawStatementRow(const StatementRow& row, double rowTop) {
    double beforeX = 0;  // the device x the piece listed before was written at
    for (int i = 0; i < row.count; ++i) {
        const StatementPiece& p = row.pieces[i];
        double x = p.x * Sx();
        if (p.clearOfBefore && i > 0) {
            const StatementPiece& b = row.pieces[i - 1];
            const double end = TextInk(FontOf(b.font), Trunc(beforeX), b.text).right;
            const double lead = TextInk(FontOf(p.font), 0, p.text).left;
            if (x + lead < end + Sx()) x = end + Sx() - lead;
        }
        switch (p.font) {
        case PieceFont::Plain: SelectFont(0, Trunc(25 * Sy()), Times, Regular); break;
        case PieceFont::Italic: SelectFont(0, Trunc(25 * Sy()), Times, Italic); break;
        case PieceFont::Letter: SelectFont(0, Trunc(26 * Sy()), Times, Italic); break;
        case PieceFont::Sign: SelectFont(0, Trunc(28 * Sy()), Symbol, Regular); break;
        case PieceFont::Sub: SelectFont(0, Trunc(17 * Sy()), Times, Regular); break;
        case PieceFont::SubZero:
            x += ScaleX > 1.0 ? -3.0 : 0.0;
            SelectFont(0, Trunc(17 * Sy()), Times, Regular);
            break;
        case PieceFont::SubLast: {
            x += ScaleY > 1.65 ? 5 * Sx() : 0.0;
            // The subscript of the Π that ends the row's last sign piece
            // before it: at its own x where that clears the Π's ink by a
            // design unit, otherwise moved right just clear of it.
            for (int k = i - 1; k >= 0; --k) {
                const StatementPiece& sign = row.pieces[k];
                if (sign.font != PieceFont::Sign) continue;
                const PageFont signFont = {Trunc(28 * Sy()), Symbol, Regular};
                const double piEnd = TextInk(signFont, Trunc(sign.x * Sx()), sign.text).right;
                const PageFont digitFont = {Trunc(17 * Sy()), Times, Regular};
                const double lead = TextInk(digitFont, 0, p.text).left;
                if (x + lead < piEnd + Sx()) x = piEnd + Sx() - lead;
                break;
            }
            SelectFont(0, Trunc(17 * Sy()), Times, Regular);
            break;
        }
        }
        TextAt(Trunc(x), Trunc(rowTop + p.dy * Sy()), p.text);
        ReleaseFont();
        beforeX = x;
    }
}

bool InsideStrict(double x, double y, double left, double top, double right, double bottom) {
    return left < x && x < right && top < y && y < bottom;
}

bool DoneButtonHit(double x, double y) { return InsideStrict(x, y, 708 * Sx(), 520 * Sy(), 782 * Sx(), 550 * Sy()); }

void PressDoneButton(double topFromX) {
    Select(ThickPen(White));
    DrawLine(708 * Sx(), 550 * Sy(), 782 * Sx(), 550 * Sy());
    LineTo(ScreenDC, DevX(782), DevY(520));
    Select(ThickPen(Black));
    DrawLine(topFromX * Sx(), 520 * Sy(), 708 * Sx(), 520 * Sy());
    LineTo(ScreenDC, DevX(708), DevY(550));
}

void ToggleAnswer(int entry, double px, double py) {
    if (AnswerFlags[entry] == 0) {
        DrawCheckMark(Trunc(px), Trunc(py), 1.0, ThickPen(DarkBlue));
        AnswerFlags[entry] = 1;
    } else {
        DrawCheckMark(Trunc(px), Trunc(py), 1.0, ThickPen(White));
        AnswerFlags[entry] = 0;
    }
}

void DrawStatementBand(const double* rowTop, int count) {
    DrawAnswerBand(DarkRed);
    Select(ColorBrush(White));
    for (int k = 1; k <= count; ++k) {
        const double top = rowTop[k];
        Rectangle(ScreenDC, DevX(60), Trunc(top), Trunc(60 * Sx() + Answers.tickWidth),
                  Trunc(top + Answers.tickHeight));
    }
    DrawDoneButton(0);
}

void ClickStatementRows(double x, double y, const double* rowTop, int count, int firstEntry) {
    const double left = 60 * Sx();
    for (int k = 1; k <= count; ++k) {
        const double top = rowTop[k];
        if (InsideStrict(x, y, left, top, left + Answers.tickWidth, top + Answers.tickHeight)) {
            ToggleAnswer(firstEntry + k - 1, 65 * Sx(), top + 9 * Sy());
        }
    }
}

void ClickStrikeRows(double x, double y, const StatementStrike (&strikes)[7][2], int firstEntry, void (*reprint)(int)) {
    const double left = 60 * Sx();
    for (int k = 1; k <= 6; ++k) {
        const double top = Answers.rowTop[k];
        if (!InsideStrict(x, y, left, top, left + Answers.tickWidth, top + Answers.tickHeight)) continue;
        const int entry = firstEntry + k - 1;
        const int tickX = DevX(65), tickY = Trunc(top + 9 * Sy());
        if (AnswerFlags[entry] == 0) {
            DrawCheckMark(tickX, tickY, 1.0, ThickPen(Red));
            for (const StatementStrike& s : strikes[k])
                if (s.x2 != 0) StrikeAnswerRow(k, Trunc(s.dy * Sy()), DevX(s.x1), DevX(s.x2));
            AnswerFlags[entry] = 1;
        } else {
            DrawCheckMark(tickX, tickY, 1.0, ThickPen(White));
            reprint(k);
            AnswerFlags[entry] = 0;
        }
        return;
    }
}

void ClickAnswerSlots4(double x, double y, int firstEntry) {
    for (int k = 1; k <= 4; ++k) {
        const double tickLeft = Answers.slot4Left[k] + Answers.slot4Width + 15 * Sx();
        const double tickTop = Answers.slot4Top[k] + 5 * Sy();
        if (InsideStrict(x, y, Answers.slot4Left[k], Answers.slot4Top[k], Answers.slot4Left[k] + Answers.slot4Width,
                         Answers.slot4Top[k] + Answers.slot4Height) ||
            InsideStrict(x, y, tickLeft, tickTop, tickLeft + Answers.tickWidth, tickTop + Answers.tickHeight)) {
            ToggleAnswer(firstEntry + k - 1, Answers.slot4Left[k] + Answers.slot4Width + 20 * Sx(),
                         Answers.slot4Top[k] + 14 * Sy());
        }
    }
}

void ClickAnswerSlots6(double x, double y, int firstEntry) {
    for (int k = 1; k <= 6; ++k) {
        const double tickLeft = Answers.slot6Left[k] + 15 * Sx();
        const double tickTop = Answers.slot6Top[k] + Answers.slot6Height + 10 * Sy();
        if (InsideStrict(x, y, Answers.slot6Left[k], Answers.slot6Top[k], Answers.slot6Left[k] + Answers.slot6Width,
                         Answers.slot6Top[k] + Answers.slot6Height) ||
            InsideStrict(x, y, tickLeft, tickTop, tickLeft + Answers.tickWidth, tickTop + Answers.tickHeight)) {
            ToggleAnswer(firstEntry + k - 1, Answers.slot6Left[k] + 20 * Sx(),
                         Answers.slot6Top[k] + Answers.slot6Height + 20 * Sy());
        }
    }
}

POINT WrongMarkAtRow(double rowTop) { return {DevX(35), Trunc(rowTop - 2 * Sy())}; }

POINT WrongMarkAtSlot4(int k) {
    return {Trunc(Answers.slot4Left[k] + Answers.slot4Width + 21 * Sx()),
            Trunc(Answers.slot4Top[k] + Answers.tickHeight + 3 * Sy())};
}

POINT WrongMarkAtSlot6(int k) {
    return {Trunc(Answers.slot6Left[k] + Answers.tickWidth + 25 * Sx()),
            Trunc(Answers.slot6Top[k] + Answers.slot6Height + 8 * Sy())};
}

bool InAnswerKey(std::span<const int> key, int entry) {
    for (int e : key) {
        if (e == entry) return true;
    }
    return false;
}

double ScoreTicks(int firstEntry, int count, int divisor, bool (*isRight)(int), int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    for (int entry = firstEntry; entry < firstEntry + count; ++entry) {
        if (AnswerFlags[entry] == 0) continue;
        if (isRight(entry)) {
            *right += AnswerFlags[entry];
        } else {
            *wrong += AnswerFlags[entry];
        }
    }
    return (double)(*right - *wrong) / divisor;
}

ScoreTexts ShownScore;

ScoreTexts DrawExerciseScoreLine(int right, int wrong, double points, int buttonPosition) {
    ShownScore = {FormatString("%i", right), FormatString("%i", wrong), FormatString("%2.1f", points), ""};
    SelectFont(0, Trunc(20 * Sy()), Times, Regular);
    const int y = DevY(65);
    SelectTextColour(RedText);
    TextAt(DevX(220), y, ShownScore.right.c_str());
    TextAt(DevX(335), y, ShownScore.wrong.c_str());
    TextAt(DevX(510), y, ShownScore.points.c_str());
    SelectTextColour(DeepBlueText);
    TextAt(DevX(50), y, "правильных ответов");
    TextAt(DevX(260), y, "ошибок");
    TextAt(DevX(375), y, "набрано баллов");
    ReleaseFont();
    DrawDoneButton(buttonPosition);
    return ShownScore;
}

ScoreTexts DrawExerciseSummary(Pen outlinePen, int right, int wrong, double points, int mark) {
    Select(outlinePen);
    Select(AnswerBandBrush);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
    ShownScore = {FormatString("%i", right), FormatString("%i", wrong), FormatString("%2.1f", points),
                  FormatString("%i", mark)};

    // clang-format off
    static const char* const Labels[4] = {"всего правильных ответов", "всего ошибок", "набрано баллов",
                                          "общая оценка"};
    // clang-format on
    // clang-format off
    const char* const values[4] = {ShownScore.right.c_str(), ShownScore.wrong.c_str(),
                                   ShownScore.points.c_str(), ShownScore.mark.c_str()};
    // clang-format on
    SelectFont(0, Trunc(25 * Sy()), Times, Regular);
    SelectTextColour(SlateBlueText);
    for (int i = 0; i < 4; ++i) TextAt(DevX(70), DevY(250 + 50 * i), Labels[i]);
    SelectTextColour(ScarletText);
    for (int i = 0; i < 4; ++i) TextAt(DevX(335), DevY(250 + 50 * i), values[i]);
    ReleaseFont();
    return ShownScore;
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
