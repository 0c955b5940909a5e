// Exercise 13.9: the mouse side, the score panel and the stage boxes.
//
// The browser hands every left-button release to Quiz13_9Click while the
// exercise is on (ExerciseMode13_9).  The "готово" button shows the score
// panel (while answering) or moves on to the next question (with the panel
// shown).  While answering, a click on a statement's tick square ticks it or
// takes the tick back (question 1); on the ordering questions the first
// click on a box highlights it (affinity_quiz::Selection.chosen), a click on
// a second box (Selection.paired) exchanges the two stages, a click on
// either box of the pair exchanges them back, a click on a third box starts
// a new pair and a click beside the boxes clears the highlight.  Every hit
// test is strict: a point on a border is outside.
#include "chapters/ch13/exercise13_9.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace {

// The stage boxes and their texts at free design points.
const View Page(DesignUnits);

// ------------------------------------------------------------ stage boxes
// The fonts of the stage texts, by design height, face and style: I20
// italic, N20, N19, N17 upright, S20 the Symbol face ("З" shows the
// intersection sign, "^" the perpendicular).  A box writes its texts a font
// at a time, in the order of StageFaces.
struct StageFace {
    double h;
    FontFace face;
    FontStyle style;
    constexpr bool operator==(const StageFace&) const = default;
};
constexpr StageFace I20 = {20, Times, Italic}, N20 = {20, Times, Regular}, N19 = {19, Times, Regular},
                    N17 = {17, Times, Regular}, S20 = {20, Symbol, Regular};
constexpr StageFace StageFaces[] = {I20, N20, N19, N17, S20};

// A piece of a stage text: at design x, dy below the box's text base, moved
// across by `shift` design units on the largest screens (ShiftAbove165).
struct StagePiece {
    StageFace font;
    double x, dy;
    const char* text;
    double shift;
};
// The bar beside a stage text (stage 1 of question 2 gathers its two rows
// with one before "=>"): at design x, from top to bottom below the text
// base; none where x is 0.
struct StageRule {
    double x = 0, top = 0, bottom = 0;
};
// A stage's text: its pieces, its bar, and, where one box words its first
// piece otherwise, that box and the wording.
struct Stage {
    std::span<const StagePiece> pieces;
    StageRule rule = {};
    int rewordedIn = 0;
    const char* reworded = nullptr;
};

// The stages of question 2, the pentagon's second projection: the axis of
// affinity, the vertices D and E by it, then the whole projection.
// clang-format off
constexpr StagePiece Q2Stage1[] = {
    {I20, 475, 2, "A''B''", 0}, {I20, 535, 2, "A'B' =", 0},       {I20, 475, 25, "B''C''", 0},
    {I20, 535, 25, "B'C' =", 0}, {I20, 715, 11, "=  m", 0},        {N17, 615, 33, "находим ось родства", 0},
    {S20, 515, 2, "З", 0},       {S20, 515, 25, "З", 0},           {N20, 585, 2, "1,", 0},
    {N20, 585, 25, "2", 0},      {N20, 620, 11, "=>   < 1, 2 >", 0},
};
constexpr StagePiece Q2Stage2[] = {
    {I20, 475, 15, "C''D''", 0}, {I20, 538, 15, "m =", 0}, {I20, 651, 15, ", C' >", 6},
    {S20, 517, 15, "З", 0},      {N20, 570, 15, "3   =>   < 3", 0},
};
constexpr StagePiece Q2Stage3[] = {
    {I20, 475, 15, "A''E''", 0}, {I20, 538, 15, "m =", 0}, {I20, 651, 15, ", A' >", 6},
    {S20, 517, 15, "З", 0},      {N20, 570, 15, "4   =>   < 4", 0},
};
constexpr StagePiece Q2Stage4[] = {
    {I20, 475, 2, "D''D'", 0},        {I20, 550, 2, ",  D''D'", 0}, {I20, 650, 2, ", C' > = D'", 0},
    {I20, 475, 25, "E''E'", 0},       {I20, 550, 25, ",  E''E'", 0}, {I20, 650, 25, ", A' > = E'", 0},
    {S20, 516, 2, "^", 0},            {S20, 606, 2, "З", 0},        {S20, 516, 25, "^", 0},
    {S20, 606, 25, "З", 0},           {N20, 625, 2, "< 3", 0},      {N20, 535, 2, "X", 0},
    {N20, 625, 25, "< 4", 0},         {N20, 535, 25, "X", 0},
};
constexpr StagePiece Q2Stage5[] = {
    {I20, 475, 15, "A''B''C''D''E'',  A'B'C'  =>  A'B'C'D'E'", 0},
};
// clang-format on
// The bar of stage 1 before "=>", from the top of its upper row to the foot
// of its lower (rows 2 and 25 below the text base, in I20).
constexpr StageRule Q2Stage1Rule = {605, 2, 25 + I20.h};
const Stage StagesQ2[] = {{Q2Stage1, Q2Stage1Rule}, {Q2Stage2}, {Q2Stage3}, {Q2Stage4}, {Q2Stage5}};

// The stages of question 3, the principal directions: the perpendicular
// bisector of A A', its meeting with the axis, the circle about O through A
// and A' and the directions it gives.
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
const Stage StagesQ3[] = {{Q3Stage1}, {Q3Stage2}, {Q3Stage3}, {Q3Stage4}, {Q3Stage5}, {Q3Stage6}};

// The stages of question 4, the cylinder's section: the axis of affinity,
// the ellipse's centre, the principal directions, the radii and then the
// semi-axes.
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
const Stage StagesQ4[] = {
    {Q4Stage1},
    {Q4Stage2, {}, 4, "определяем фронтальную проекцию"},
    {Q4Stage3, {}, 4, "определяем главные направления"},
    {Q4Stage4},
    {Q4Stage5},
};

// How far (design units) a stage piece keeps its ink after the ink of the
// piece before it on its row: the room of a word space, so that a sign
// never crowds the names beside it ("B''C'' ∩ B'C'").
constexpr double StagePieceRoom = 4;
// A piece that opens with a stop, comma or closing bracket belongs to the
// word before it: a unit clear of its ink.
constexpr double StageMarkRoom = 1;
// Pieces whose design y differ by no more than this stand on one row.
constexpr double StageRowTolerance = 3;

// The text of piece i of a stage as box b shows it.
const char* PieceText(const Stage& stage, std::size_t i, int b) {
    return i == 0 && b == stage.rewordedIn ? stage.reworded : stage.pieces[i].text;
}
Banded StageShift(const StagePiece& p) { return ShiftAbove165(p.shift).Truncated(); }
// The stage texts keep their design places in the boxes, as the boxes keep
// theirs (a page line's runs would stand by their line's start and the
// page's text, which grows otherwise than the boxes on some screens); a
// piece moves right only where its ink would come nearer the ink of the
// piece before it on its row than StagePieceRoom, as far as keeps it that
// far.  The moves in design units, a piece's each.
std::vector<double> StagePieceMoves(const Stage& stage, int b) {
    std::vector<PagePiece> pieces;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const StagePiece& p = stage.pieces[i];
        pieces.push_back(
            {LabelPageFont(p.font.h, p.font.face, p.font.style), {p.x, p.dy, StageShift(p)}, PieceText(stage, i, b)});
    }
    return MovesClearOfInkBefore(pieces, StagePieceRoom, StageMarkRoom, StageRowTolerance);
}

// The boxes of a question, box b below box b - 1 by the pitch: their left
// and right edges, the top of box 1, the pitch and the height; a click
// counts from hitInset below a box's top; the "?" of a wrong box stands at
// markFromTopRight from its top right corner (design units).
struct BoxGeometry {
    double left, right, firstTop, pitch, height, hitInset;
    Pt markFromTopRight;
};
// A box's text base stands this far below its top.
constexpr double StageTextBelowTop = 5;
constexpr double BoxCornerRadius = 20;

// An ordering question's boxes and its stages' texts: stage s is stages[s - 1].
struct StageQuestion {
    BoxGeometry boxes;
    std::span<const Stage> stages;
};
// clang-format off
const StageQuestion StageQuestions[] = {
    // left, right, firstTop, pitch, height, hitInset, markFromTopRight
    {{460, 770, 120, 80, 58, 0, {-15, 30}}, StagesQ2},
    {{440, 770, 111, 66, 58, 5, {-17, 20}}, StagesQ3},
    {{460, 770, 120, 80, 58, 0, {-17, 30}}, StagesQ4},
};
// clang-format on
// The boxes and stages of ordering question `question`, or null.
const StageQuestion* StageQuestionOf(int question) {
    const int i = question - affinity_quiz::FirstOrderingQuestion;
    return i >= 0 && i < static_cast<int>(std::size(StageQuestions)) ? &StageQuestions[i] : nullptr;
}

double BoxTop(const BoxGeometry& g, int b) { return g.firstTop + g.pitch * (b - 1); }

void DrawStageBox(const BoxGeometry& g, const Stage& stage, affinity_quiz::BoxLook look, int b) {
    Select(ThinPen(DarkRed));
    if (look == affinity_quiz::BoxWhite) Select(ColorBrush(White));
    else if (look == affinity_quiz::BoxHighlighted) Select(HighlightBrush);
    const double top = BoxTop(g, b);
    Page.RoundRectangle({g.left, top}, {g.right, top + g.height}, BoxCornerRadius);
    SelectTextColour(BlackText);
    const double base = top + StageTextBelowTop;
    const std::vector<double> moves = StagePieceMoves(stage, b);
    // One font for each group of pieces that share it.
    for (const StageFace& font : StageFaces) {
        bool made = false;
        for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
            const StagePiece& p = stage.pieces[i];
            if (p.font != font) continue;
            if (!made) LabelFont(font.h, font.face, font.style);
            made = true;
            Page.ShiftedWithPage(StageShift(p)).Label({p.x + moves[i], base}, 0, p.dy, PieceText(stage, i, b));
        }
        if (made) ReleaseFont();
    }
    if (stage.rule.x != 0)
        Page.Line(ThinPen(Black), Pt{stage.rule.x, base + stage.rule.top}, Pt{stage.rule.x, base + stage.rule.bottom});
}

// The stage box b of a question shows, as AnswerFlags deals it.
const Stage& StageOf(const StageQuestion& question, int first, int b) {
    static const Stage Empty = {};
    const int s = AnswerFlags[first + b - 1];
    return s >= 1 && s <= static_cast<int>(question.stages.size()) ? question.stages[s - 1] : Empty;
}

// ------------------------------------------------------------ the clicks
bool InBox(const BoxGeometry& g, int b, double x, double y) {
    const double top = BoxTop(g, b);
    return InsideStrict(x, y, g.left, top + g.hitInset, g.right, top + g.height);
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
    const BoxGeometry& boxes = StageQuestionOf(question)->boxes;
    int b = 0;
    for (int k = 1; k <= affinity_quiz::Boxes(question) && b == 0; ++k)
        if (InBox(boxes, k, x, y)) b = k;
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
Pt WrongBoxMark(const BoxGeometry& g, int b) { return Pt{g.right, BoxTop(g, b)} + g.markFromTopRight; }

// Whether a question takes answers: question 1 by its statements' ticks,
// an ordering question by its boxes.
bool TakesAnswers(int question) { return question == 1 || affinity_quiz::Boxes(question) > 0; }

// The pressed button's top edge runs its whole width, from its right edge;
// the pressed look shows for PressedShownMs before the click's answer.
constexpr double DoneButtonRight = 782;
constexpr int PressedShownMs = 100;
// The "?" of a wrong answer: Times of this design height.
constexpr double WrongMarkHeight = 20;

}  // namespace

void affinity_quiz::StageBox(int question, BoxLook look, int b) {
    const StageQuestion* shown = StageQuestionOf(question);
    if (!shown || b < 1 || b > affinity_quiz::Boxes(question)) return;
    DrawStageBox(shown->boxes, StageOf(*shown, affinity_quiz::First(question), b), look, b);
}

void Quiz13_9Click(LPARAM lParam) {
    if (ExerciseMode13_9 == Mode13_9Off) return;
    const int question = QuestionOnScreen();
    if (!TakesAnswers(question)) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (DoneButtonHit(x, y)) {
        PressDoneButton(DoneButtonRight);
        Sleep(PressedShownMs);
        if (ExerciseMode13_9 == Mode13_9Answering) {
            affinity_quiz::Score();
        } else {
            ExerciseMode13_9 = Mode13_9Answering;
            Illustration13_9();
        }
        return;
    }
    if (ExerciseMode13_9 != Mode13_9Answering) return;
    if (question == 1)
        ClickStatementRows(x, y, Answers.rowTop.data(), affinity_quiz::StatementsAsked(), affinity_quiz::First(1));
    else ClickBoxes(question, x, y);
}

// The score panel of the question on the screen: a red "?" at every wrong
// answer, then right answers, errors and points in one line at y 65 over
// the page; the exercise shows its score (Mode13_9ScoreShown), and the next
// "готово" moves on.  Nothing is erased first.
void affinity_quiz::Score() {
    const int question = QuestionOnScreen();
    if (!TakesAnswers(question)) return;
    SelectTextColour(RedText);
    int right = 0, wrong = 0;
    const double points = affinity_quiz::Points(question, &right, &wrong);
    LabelFont(WrongMarkHeight, Times, Regular);
    const int first = affinity_quiz::First(question);
    if (question == 1) {
        // A tick at a false statement.
        for (int k = 1; k <= affinity_quiz::StatementsAsked(); ++k)
            if (AnswerFlags[first + k - 1] != 0 && !affinity_quiz::IsTrueStatement(k))
                WrongMarkAt(WrongMarkAtRow(Answers.rowTop[k]));
    } else {
        const BoxGeometry& boxes = StageQuestionOf(question)->boxes;
        for (int b = 1; b <= affinity_quiz::Boxes(question); ++b) {
            if (affinity_quiz::IsAcceptable(question, b, AnswerFlags[first + b - 1])) continue;
            WrongMarkAt(WrongBoxMark(boxes, b));
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode13_9 = Mode13_9ScoreShown;
}
