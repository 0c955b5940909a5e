// Exercise 13.9: the mouse side, the score panel and the stage boxes.
//
// The browser hands every left-button release to Quiz13_9Click while
// ExerciseMode13_9 is above 0.  The "готово" button shows the score panel
// (mode 1) or moves on to the next question (mode 2).  In mode 1 a click on
// a statement's tick square ticks it or takes the tick back (question 1); on
// the ordering questions the first click on a box highlights it (affinity_quiz::Selection.chosen),
// a click on a second box (affinity_quiz::Selection.paired) exchanges the two stages, a click on
// either box of the pair exchanges them back, a click on a third box starts
// a new pair and a click beside the boxes clears the highlight.  Every hit
// test is strict: a point on a border is outside.
#include "chapters/ch13/exercise13_9.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The stage boxes and their texts at free design points.
const View Page(DesignUnits);

// ------------------------------------------------------------ stage boxes
// The fonts of the stage texts: I20 italic, N20, N19, N17 upright, S20 the
// Symbol face ("З" shows the intersection sign, "^" the perpendicular).
enum class StageFont { I20, N20, N19, N17, S20 };

// A piece of a stage text at design x (plus, above the 1.65 band, `shift`
// design units in whole pixels) and dy below the text base.
struct StagePiece {
    StageFont font;
    double x, dy;
    const char* text;
    double shift;
};
struct Stage {
    const StagePiece* pieces;
    int count;
    bool rule;  // the vertical bar of stage 1 of question 2
};
template <int N>
constexpr Stage MakeStage(const StagePiece (&pieces)[N], bool rule = false) {
    return {pieces, N, rule};
}

using enum StageFont;

// clang-format off
constexpr StagePiece Q2Stage1[] = {
    {I20, 475, 2, "A''B''", 0}, {I20, 535, 2, "A'B' =", 0},       {I20, 475, 25, "B''C''", 0},
    {I20, 535, 25, "B'C' =", 0}, {I20, 715, 11, "=  m", 0},        {N17, 615, 33, "находим ось родства", 0},
    {S20, 515, 2, "З", 0},       {S20, 515, 25, "З", 0},           {N20, 585, 2, "1,", 0},
    {N20, 585, 25, "2", 0},      {N20, 620, 11, "=>   < 1, 2 >", 0},
};
// clang-format on
// clang-format off
constexpr StagePiece Q2Stage2[] = {
    {I20, 475, 15, "C''D''", 0}, {I20, 538, 15, "m =", 0}, {I20, 651, 15, ", C' >", 6},
    {S20, 517, 15, "З", 0},      {N20, 570, 15, "3   =>   < 3", 0},
};
// clang-format on
// clang-format off
constexpr StagePiece Q2Stage3[] = {
    {I20, 475, 15, "A''E''", 0}, {I20, 538, 15, "m =", 0}, {I20, 651, 15, ", A' >", 6},
    {S20, 517, 15, "З", 0},      {N20, 570, 15, "4   =>   < 4", 0},
};
// clang-format on
// clang-format off
constexpr StagePiece Q2Stage4[] = {
    {I20, 475, 2, "D''D'", 0},        {I20, 550, 2, ",  D''D'", 0}, {I20, 650, 2, ", C' > = D'", 0},
    {I20, 475, 25, "E''E'", 0},       {I20, 550, 25, ",  E''E'", 0}, {I20, 650, 25, ", A' > = E'", 0},
    {S20, 516, 2, "^", 0},            {S20, 606, 2, "З", 0},        {S20, 516, 25, "^", 0},
    {S20, 606, 25, "З", 0},           {N20, 625, 2, "< 3", 0},      {N20, 535, 2, "X", 0},
    {N20, 625, 25, "< 4", 0},         {N20, 535, 25, "X", 0},
};
// clang-format on
constexpr StagePiece Q2Stage5[] = {
    {I20, 475, 15, "A''B''C''D''E'',  A'B'C'  =>  A'B'C'D'E'", 0},
};
// clang-format off
const Stage StagesQ2[6] = {{},
                           MakeStage(Q2Stage1, true),
                           MakeStage(Q2Stage2),
                           MakeStage(Q2Stage3),
                           MakeStage(Q2Stage4),
                           MakeStage(Q2Stage5)};
// clang-format on

constexpr StagePiece Q3Stage1[] = {
    {N19, 455, 2, "делим отрезок", 0},
    {N19, 598, 2, "пополам:", 0},
    {I20, 564, 1, "A A'", 0},
    {I20, 580, 25, "|AM| = |A'M|", 0},
};
// clang-format off
constexpr StagePiece Q3Stage2[] = {
    {N19, 455, 2, "из срединной точки", 0}, {N19, 623, 2, "восстанавливаем", 0}, {N19, 455, 25, "перпендикуляр", 0},
    {N19, 582, 25, "к отрезку", 0},         {I20, 601, 1, "M", 0},               {I20, 654, 24, "A A'", 0},
    {I20, 565, 23, "n", 2},
};
// clang-format on
constexpr StagePiece Q3Stage3[] = {
    {N19, 455, 2, "находим пересечение срединного перпен-", 0},
    {N19, 455, 25, "дикуляра с осью родства,", 0},
    {I20, 638, 24, "O = n", 5},
    {I20, 706, 24, "m", 5},
    {S20, 687, 24, "З", 5},
};
constexpr StagePiece Q3Stage4[] = {
    {N19, 455, 2, "проводим окружность", 0},
    {I20, 618, 1, "S (O, R),", 0},
    {I20, 550, 25, "R = |OA| = |OA'|", 0},
};
constexpr StagePiece Q3Stage5[] = {
    {N19, 455, 2, "отмечаем точки пересечения окружности", 0},
    {N19, 455, 25, "с осью родства,", 0},
    {I20, 573, 24, "B = B', C = C'", 0},
};
constexpr StagePiece Q3Stage6[] = {
    {N19, 455, 2, "получаем главные направления", 0},
    {I20, 455, 24, "A B", 0},
    {I20, 505, 24, "A C", 0},
    {I20, 536, 24, ",  A'B'", 0},
    {I20, 607, 24, "A'C'", 0},
    {S20, 486, 24, "^", 0},
    {S20, 588, 24, "^", 0},
};
const Stage StagesQ3[7] = {{},
                           MakeStage(Q3Stage1),
                           MakeStage(Q3Stage2),
                           MakeStage(Q3Stage3),
                           MakeStage(Q3Stage4),
                           MakeStage(Q3Stage5),
                           MakeStage(Q3Stage6)};

constexpr StagePiece Q4Stage1[] = {
    {N19, 475, 2, "находим ось родства", 0},
    {N19, 647, 2, "между", 0},
    {N19, 500, 25, "проекциями секущей плоскости", 0},
    {I20, 627, 1, "m", 2},
};
constexpr StagePiece Q4Stage2[] = {
    {N19, 475, 2, "определим фронтальную проекцию", 0},
    {N19, 500, 25, "центра эллипса,", 0},
    {I20, 625, 24, "C''", -6},
};
constexpr StagePiece Q4Stage3[] = {
    {N19, 475, 2, "определим главные направления", 0},
    {N19, 500, 25, "отношения родства", 0},
};
constexpr StagePiece Q4Stage4[] = {
    {N19, 475, 2, "находим радиусы окружности, род-", 0},
    {N19, 475, 25, "ственные полуосям эллипса сечения", 0},
};
constexpr StagePiece Q4Stage5[] = {
    {N19, 475, 2, "определяем полуоси фронтальной", 0},
    {N19, 475, 25, "проекции эллипса сечения", 0},
};
// In box 4 the first lines of stages 2 and 3 read "определяем".
constexpr StagePiece Q4Stage2Box4[] = {
    {N19, 475, 2, "определяем фронтальную проекцию", 0},
    {N19, 500, 25, "центра эллипса,", 0},
    {I20, 625, 24, "C''", -6},
};
constexpr StagePiece Q4Stage3Box4[] = {
    {N19, 475, 2, "определяем главные направления", 0},
    {N19, 500, 25, "отношения родства", 0},
};
// clang-format off
const Stage StagesQ4[6] = {{},
                           MakeStage(Q4Stage1),
                           MakeStage(Q4Stage2),
                           MakeStage(Q4Stage3),
                           MakeStage(Q4Stage4),
                           MakeStage(Q4Stage5)};
// clang-format on

void SelectStageFont(StageFont font) {
    switch (font) {
    case I20: LabelFont(20, Times, Italic); break;
    case N20: LabelFont(20, Times, Regular); break;
    case N19: LabelFont(19, Times, Regular); break;
    case N17: LabelFont(17, Times, Regular); break;
    case S20: LabelFont(20, Symbol, Regular); break;
    }
}

// The font of a stage piece, as SelectStageFont selects it.
PageFont StagePageFont(StageFont font) {
    switch (font) {
    case I20: return LabelPageFont(20, Times, Italic);
    case N20: return LabelPageFont(20, Times, Regular);
    case N19: return LabelPageFont(19, Times, Regular);
    case N17: return LabelPageFont(17, Times, Regular);
    case S20: break;
    }
    return LabelPageFont(20, Symbol, Regular);
}

// How far (design units) a stage piece keeps its ink after the ink of the
// piece before it on its row: the room of a word space, so that a sign
// never crowds the names beside it ("B''C'' ∩ B'C'").
constexpr double StagePieceRoom = 4;
// A piece that opens with a stop, comma or closing bracket belongs to the
// word before it: a unit clear of its ink.
constexpr double StageMarkRoom = 1;
// Pieces whose design y differ by no more than this stand on one row.
constexpr double StageRowTolerance = 3;

// The shift of a stage piece: above the 1.65 band, its `shift` design units
// in whole pixels.
Banded StageShift(const StagePiece& p) { return Shift15(0, 0, 0, 0, p.shift).Truncated(); }
// How far right (design units) each stage piece stands of its design x:
// none, or where the ink of the piece before it on its row (pieces within
// StageRowTolerance of its y, taken left to right) would come nearer than
// StagePieceRoom, as far as puts it that far after that ink: the pieces'
// glyphs grow by whole pixel heights, faster than their places at some
// sizes.
std::vector<double> StagePieceMoves(const Stage& stage) {
    std::vector<PagePiece> pieces;
    for (int i = 0; i < stage.count; ++i) {
        const StagePiece& p = stage.pieces[i];
        pieces.push_back({StagePageFont(p.font), {p.x, p.dy, StageShift(p)}, p.text});
    }
    return MovesClearOfInkBefore(pieces, StagePieceRoom, StageMarkRoom, StageRowTolerance);
}

// The box geometry of a question: its left and right edges, the top of box
// 1 less the pitch, the pitch, the height, and the text base of box 1 less
// the pitch (design units).
struct BoxGeometry {
    double left, right, top0, pitch, height, base0, hitInset;
};
const BoxGeometry Geometry[5] = {
    {}, {}, {460, 770, 40, 80, 58, 45, 0}, {440, 770, 45, 66, 58, 50, 5}, {460, 770, 40, 80, 58, 45, 0},
};

void DrawStageBox(int question, const Stage& stage, int mode, int b) {
    const BoxGeometry& g = Geometry[question];
    Select(ThinPen(DarkRed));
    if (mode == 0) Select(ColorBrush(White));
    else if (mode == 1) Select(HighlightBrush);
    const double top = g.top0 + g.pitch * b;
    Page.RoundRectangle({g.left, top}, {g.right, top + g.height}, 20);
    SelectTextColour(BlackText);
    const double base = g.base0 + g.pitch * b;
    const std::vector<double> moves = StagePieceMoves(stage);
    // One font for each group of pieces that share it.
    for (StageFont font : {I20, N20, N19, N17, S20}) {
        bool made = false;
        for (int i = 0; i < stage.count; ++i) {
            const StagePiece& p = stage.pieces[i];
            if (p.font != font) continue;
            if (!made) SelectStageFont(font);
            made = true;
            Page.ShiftedWithPage(StageShift(p)).Label({p.x + moves[i], base}, 0, p.dy, p.text);
        }
        if (made) ReleaseFont();
    }
    if (stage.rule) Page.Line(ThinPen(Black), Pt{605, base + 2}, Pt{605, base + 45});
}

const Stage& StageOf(int question, int b) {
    static const Stage Empty = {nullptr, 0, false};
    const int s = AnswerFlags[affinity_quiz::First(question) + b - 1];
    switch (question) {
    case 2: return s >= 1 && s <= 5 ? StagesQ2[s] : Empty;
    case 3: return s >= 1 && s <= 6 ? StagesQ3[s] : Empty;
    case 4:
        if (b == 4 && s == 2) {
            static const Stage Box4Stage2 = MakeStage(Q4Stage2Box4);
            return Box4Stage2;
        }
        if (b == 4 && s == 3) {
            static const Stage Box4Stage3 = MakeStage(Q4Stage3Box4);
            return Box4Stage3;
        }
        return s >= 1 && s <= 5 ? StagesQ4[s] : Empty;
    default: return Empty;
    }
}

// ------------------------------------------------------------ the clicks
bool InBox(int question, int b, double x, double y) {
    const BoxGeometry& g = Geometry[question];
    const double top = g.top0 + g.pitch * b + g.hitInset;
    const double bottom = g.top0 + g.pitch * b + g.height;
    return InsideStrict(x, y, g.left, top, g.right, bottom);
}

void Swap(int question) {
    const affinity_quiz::BoxSelection& selection = affinity_quiz::Selection;
    short* stage = &AnswerFlags[affinity_quiz::First(question)];
    const short s = stage[selection.chosen - 1];
    stage[selection.chosen - 1] = stage[selection.paired - 1];
    stage[selection.paired - 1] = s;
    affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, selection.chosen);
    affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, selection.paired);
}

void DrawAllBoxes(int question) {
    for (int b = 1; b <= affinity_quiz::Boxes(question); ++b)
        affinity_quiz::StageBox(question, affinity_quiz::BoxWhite, b);
}

void ClickBoxes(int question, double x, double y) {
    affinity_quiz::BoxSelection& selection = affinity_quiz::Selection;
    int b = 0;
    for (int k = 1; k <= affinity_quiz::Boxes(question) && b == 0; ++k)
        if (InBox(question, k, x, y)) b = k;
    if (b == 0) {
        DrawAllBoxes(question);
        selection = {};
        return;
    }
    if (selection.chosen == 0) {
        selection.chosen = static_cast<short>(b);
        selection.paired = 0;
        affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, b);
    } else if (selection.chosen == b && selection.paired == 0) {
        // The chosen box again: nothing.
    } else if (selection.chosen == b || selection.paired == b) {
        Swap(question);
    } else if (selection.paired == 0) {
        selection.paired = static_cast<short>(b);
        Swap(question);
    } else {
        DrawAllBoxes(question);
        selection.chosen = static_cast<short>(b);
        selection.paired = 0;
        affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, b);
    }
}

// Where the "?" of a wrong box stands (design units).
Pt WrongBoxMark(int question, int b) {
    switch (question) {
    case 2: return {755, 70 + 80.0 * b};
    case 3: return {753, 65 + 66.0 * b};
    default: return {753, 70 + 80.0 * b};
    }
}

}  // namespace

void affinity_quiz::StageBox(int question, int mode, int b) {
    if (question < 2 || question > 4 || b < 1 || b > affinity_quiz::Boxes(question)) return;
    DrawStageBox(question, StageOf(question, b), mode, b);
}

void Quiz13_9Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode13_9 < 1) return;
    const int question = QuestionOnScreen();
    if (question < 1 || question > 4) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (DoneButtonHit(x, y)) {
        PressDoneButton(782);
        Sleep(100);
        if (ExerciseMode13_9 == 1) {
            affinity_quiz::Score();
        } else {
            ExerciseMode13_9 = 1;
            Illustration13_9();
        }
        return;
    }
    if (ExerciseMode13_9 != 1) return;
    if (question == 1) ClickStatementRows(x, y, Answers.rowTop.data(), 8, 0);
    else ClickBoxes(question, x, y);
}

// The score panel of the question on the screen: a red "?" at every wrong
// answer, then right answers, errors and points in one line at y 65 over
// the page; the exercise goes to mode 2, in which the next "готово" moves
// on.  Nothing is erased first.
void affinity_quiz::Score() {
    const int question = QuestionOnScreen();
    if (question < 1 || question > 4) return;
    SelectTextColour(RedText);
    int right = 0, wrong = 0;
    const double points = affinity_quiz::Points(question, &right, &wrong);
    LabelFont(20, Times, Regular);
    if (question == 1) {
        for (int k = 5; k <= 8; ++k)
            if (AnswerFlags[k - 1] != 0) {
                WrongMarkAt(WrongMarkAtRow(Answers.rowTop[k]));
            }
    } else {
        const int first = affinity_quiz::First(question);
        for (int b = 1; b <= affinity_quiz::Boxes(question); ++b) {
            if (affinity_quiz::IsAcceptable(question, b, AnswerFlags[first + b - 1])) continue;
            WrongMarkAt(WrongBoxMark(question, b));
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode13_9 = 2;
}
