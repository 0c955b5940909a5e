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

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace {

// The stage boxes and their texts at free design points.
const View Boxes(DesignUnits);

// ------------------------------------------------------------ stage boxes
// The fonts of the stage texts, by design height, face and style: I20
// italic, N20, N19, N17 upright, S20 the Symbol face ("З" shows the
// intersection sign, "^" the perpendicular).
struct StageFace {
    double h;
    FontFace face;
    FontStyle style;
};
constexpr StageFace I20 = {20, Times, Italic}, N20 = {20, Times, Regular}, N19 = {19, Times, Regular},
                    N17 = {17, Times, Regular}, S20 = {20, Symbol, Regular};

// Where a stage text stands.  A piece's x counts in design units from the
// box's text margin, StageTextInset inside its left edge.  Each row of a
// stage's text is one label of runs: its first piece at its x, each later
// one at its own x, moved right as far as it must to keep StagePieceRoom clear of the ink
// before it (a piece that opens with a comma or a bracket a unit only, as
// it belongs to the word before it).  A row's x's are its own, not columns
// shared by the boxes: a sign after a first name stands a unit or two
// further along in one box than in another, as each box sets its row.
// `raised` lifts a piece above its row's foot (a name that must clear the
// one after it), design units.
//
// A piece's x is one x, or (ShiftedOnLargest) an x that lies `units`
// further along on the largest screens, where the italic names before it
// set longer than their design width (back, for negative units, after a
// row that sets shorter): a banded design x, its band that of the pages'
// lines.
struct PieceX {
    double x, onLargest = 0;
    constexpr PieceX(double x) : x(x) {}
    constexpr PieceX(double x, double onLargest) : x(x), onLargest(onLargest) {}
    double Value() const { return DesignBands1(x, x, x + onLargest).Value(); }
};
constexpr PieceX ShiftedOnLargest(double x, double units) { return {x, units}; }
struct StagePiece {
    StageFace font;
    PieceX x;
    const char* text;
    double raised = 0;
};
// How far (design units) a stage piece keeps its ink after the ink of the
// piece before it on its row: the room of a word space, so that a sign
// never crowds the names beside it ("B''C'' ∩ B'C'").
constexpr double StagePieceRoom = 4;
// A row of a stage text: how far below the box's text base the row's words
// stand, and its pieces left to right.
struct StageRow {
    double dy;
    std::initializer_list<StagePiece> pieces;
};
// The rows of a box: a stage of two lines has an upper and a lower row, one
// of a line a row between them.  Stage 1 of question 2 gathers its two rows
// with a bar, and beside the bar sets its conclusion, with a note under it.
constexpr double UpperRow = 2, LowerRow = 25, OnlyRow = 15, ConclusionRow = 11, NoteRow = 30;
// A stage's text: its rows, the x of the bar that gathers its rows (from
// the text margin, as a piece's; none where 0), and, where one box words its first piece otherwise, that
// box and the wording.
struct Stage {
    std::span<const StageRow> rows;
    double barX = 0;
    int rewordedIn = 0;
    const char* reworded = nullptr;
};

// Where a row's texts stand: a row with upright words or signs sets every
// text's foot on the foot of the question's upright words, a text in a
// taller face higher by the difference of heights, in a shorter one lower;
// a row of italic names alone has their top at the row; a raised piece
// stands higher still.
constexpr bool HasUprightText(const StageRow& row) {
    for (const StagePiece& p : row.pieces)
        if (p.font.style != Italic) return true;
    return false;
}
constexpr double RowTextDy(const StageRow& row, const StagePiece& p, const StageFace& words) {
    const double rise = HasUprightText(row) ? p.font.h - words.h : 0;
    return row.dy - rise - p.raised;
}

// The stages of question 2, the pentagon's second projection: the axis of
// affinity, the vertices D and E by it, then the whole projection.  Its
// words are N20.  The bar of stage 1 stands BarBeforeConclusion units
// before the conclusion it leads to.
constexpr double Q2ConclusionX = 145, BarBeforeConclusion = 15;
// clang-format off
constexpr StageRow Q2Stage1[] = {
    {UpperRow,      {{I20, 0, "A''B''"}, {S20, 40, "З"}, {I20, 60, "A'B' ="}, {N20, 110, "1,"}}},
    {LowerRow,      {{I20, 0, "B''C''"}, {S20, 40, "З"}, {I20, 60, "B'C' ="}, {N20, 110, "2"}}},
    {ConclusionRow, {{N20, Q2ConclusionX, "=>   < 1, 2 >"}, {I20, 240, "=  m"}}},
    {NoteRow,       {{N17, 140, "находим ось родства"}}},
};
constexpr StageRow Q2Stage2[] = {
    {OnlyRow, {{I20, 0, "C''D''"}, {S20, 42, "З"}, {I20, 63, "m ="}, {N20, 95, "3   =>   < 3"},
               {I20, ShiftedOnLargest(176, 6), ", C' >"}}},
};
constexpr StageRow Q2Stage3[] = {
    {OnlyRow, {{I20, 0, "A''E''"}, {S20, 42, "З"}, {I20, 63, "m ="}, {N20, 95, "4   =>   < 4"},
               {I20, ShiftedOnLargest(176, 6), ", A' >"}}},
};
constexpr StageRow Q2Stage4[] = {
    {UpperRow, {{I20, 0, "D''D'"}, {S20, 41, "^"}, {N20, 60, "X"}, {I20, 75, ",  D''D'"}, {S20, 131, "З"},
                {N20, 150, "< 3"}, {I20, 175, ", C' > = D'"}}},
    {LowerRow, {{I20, 0, "E''E'"}, {S20, 41, "^"}, {N20, 60, "X"}, {I20, 75, ",  E''E'"}, {S20, 131, "З"},
                {N20, 150, "< 4"}, {I20, 175, ", A' > = E'"}}},
};
constexpr StageRow Q2Stage5[] = {
    {OnlyRow, {{I20, 0, "A''B''C''D''E'',  A'B'C'  =>  A'B'C'D'E'"}}},
};
// clang-format on
constexpr Stage StagesQ2[] = {
    {.rows = Q2Stage1, .barX = Q2ConclusionX - BarBeforeConclusion},
    {.rows = Q2Stage2},
    {.rows = Q2Stage3},
    {.rows = Q2Stage4},
    {.rows = Q2Stage5},
};

// The stages of question 3, the principal directions: the perpendicular
// bisector of AA', its meeting with the axis, the circle about O through A
// and A' and the directions it gives.  Its words are N19.  The bisector's
// name n stands a unit above its row, clear of the segment's name AA'
// after it.
constexpr double BisectorNameLift = 1;
// clang-format off
constexpr StageRow Q3Stage1[] = {
    {UpperRow, {{N19, 0, "делим отрезок"}, {I20, 109, "AA'"}, {N19, 138, "пополам:"}}},
    {LowerRow, {{I20, 125, "|AM| = |A'M|"}}},
};
constexpr StageRow Q3Stage2[] = {
    {UpperRow, {{N19, 0, "из срединной точки"}, {I20, 146, "M"}, {N19, 168, "восстанавливаем"}}},
    {LowerRow, {{N19, 0, "перпендикуляр"}, {I20, ShiftedOnLargest(110, 2), "n", BisectorNameLift},
                {N19, 127, "к отрезку"}, {I20, 199, "AA'"}}},
};
constexpr StageRow Q3Stage3[] = {
    {UpperRow, {{N19, 0, "находим пересечение срединного перпен-"}}},
    {LowerRow, {{N19, 0, "дикуляра с осью родства,"}, {I20, ShiftedOnLargest(183, 5), "O = n"},
                {S20, ShiftedOnLargest(232, 5), "З"}, {I20, ShiftedOnLargest(251, 5), "m"}}},
};
constexpr StageRow Q3Stage4[] = {
    {UpperRow, {{N19, 0, "проводим окружность"}, {I20, 163, "S (O, R),"}}},
    {LowerRow, {{I20, 95, "R = |OA| = |OA'|"}}},
};
constexpr StageRow Q3Stage5[] = {
    {UpperRow, {{N19, 0, "отмечаем точки пересечения окружности"}}},
    {LowerRow, {{N19, 0, "с осью родства,"}, {I20, 118, "B = B', C = C'"}}},
};
constexpr StageRow Q3Stage6[] = {
    {UpperRow, {{N19, 0, "получаем главные направления"}}},
    {LowerRow, {{I20, 0, "AB"}, {S20, 26, "^"}, {I20, 45, "AC"}, {I20, 71, ",  A'B'"}, {S20, 123, "^"},
                {I20, 142, "A'C'"}}},
};
// clang-format on
constexpr Stage StagesQ3[] = {{Q3Stage1}, {Q3Stage2}, {Q3Stage3}, {Q3Stage4}, {Q3Stage5}, {Q3Stage6}};

// The stages of question 4, the cylinder's section: the axis of affinity,
// the ellipse's centre, the principal directions, the radii and then the
// semi-axes.  Its words are N19.
// clang-format off
constexpr StageRow Q4Stage1[] = {
    {UpperRow, {{N19, 0, "находим ось родства"}, {I20, ShiftedOnLargest(152, 2), "m"}, {N19, 172, "между"}}},
    {LowerRow, {{N19, 25, "проекциями секущей плоскости"}}},
};
constexpr StageRow Q4Stage2[] = {
    {UpperRow, {{N19, 0, "определим фронтальную проекцию"}}},
    {LowerRow, {{N19, 25, "центра эллипса,"}, {I20, ShiftedOnLargest(150, -6), "C''"}}},
};
constexpr StageRow Q4Stage3[] = {
    {UpperRow, {{N19, 0, "определим главные направления"}}},
    {LowerRow, {{N19, 25, "отношения родства"}}},
};
constexpr StageRow Q4Stage4[] = {
    {UpperRow, {{N19, 0, "находим радиусы окружности, род-"}}},
    {LowerRow, {{N19, 0, "ственные полуосям эллипса сечения"}}},
};
constexpr StageRow Q4Stage5[] = {
    {UpperRow, {{N19, 0, "определяем полуоси фронтальной"}}},
    {LowerRow, {{N19, 0, "проекции эллипса сечения"}}},
};
// clang-format on
// In box 4 the first lines of stages 2 and 3 read "определяем".
constexpr int BoxThatRewords = 4;
constexpr Stage StagesQ4[] = {
    {.rows = Q4Stage1},
    {.rows = Q4Stage2, .rewordedIn = BoxThatRewords, .reworded = "определяем фронтальную проекцию"},
    {.rows = Q4Stage3, .rewordedIn = BoxThatRewords, .reworded = "определяем главные направления"},
    {.rows = Q4Stage4},
    {.rows = Q4Stage5},
};

// Every question's boxes end at one right edge and are of one height.
constexpr double BoxRight = 770, BoxHeight = 58;
// The boxes of a question, box b `gap` below box b - 1: their left edge,
// the top of box 1 and the gap between boxes; a click counts from hitInset
// below a box's top; the "?" of a wrong box stands at markFromTopRight from
// its top right corner (design units: question 2's two units nearer the
// edge than question 4's in boxes alike, as its score panel sets it).
struct BoxGeometry {
    double left, firstTop, gap, hitInset;
    Pt markFromTopRight;
    constexpr double Pitch() const { return BoxHeight + gap; }
};
// A box's text base stands this far below its top, its text margin this
// far inside its left edge.
constexpr double StageTextBelowTop = 5, StageTextInset = 15;
constexpr double BoxCornerRadius = 20;
// The boxes of questions 2 and 4 stand WideGap apart, those of question 3
// CloseGap apart; a click on the strip of HitBelowCloseTop under the top
// edge of one of question 3's boxes is taken as a click beside the boxes.
constexpr double WideGap = 22, CloseGap = 8;
constexpr double HitBelowCloseTop = 5;

// An ordering question's boxes, the face of its stages' upright words and
// its stages' texts: stage s is stages[s - 1].
struct StageQuestion {
    BoxGeometry boxes;
    StageFace words;
    std::span<const Stage> stages;
};
// clang-format off
constexpr StageQuestion StageQuestions[] = {
    // left, firstTop, gap,      hitInset,         markFromTopRight
    {{460,   120,      WideGap,  0,                {-15, 30}}, N20, StagesQ2},
    {{440,   111,      CloseGap, HitBelowCloseTop, {-17, 20}}, N19, StagesQ3},
    {{460,   120,      WideGap,  0,                {-17, 30}}, N19, StagesQ4},
};
// clang-format on
// Every ordering question has its stages, a stage for each of its boxes.
constexpr bool AStageForEveryBox() {
    if (std::size(StageQuestions) != std::size(affinity_quiz::OrderingBoxes)) return false;
    for (std::size_t i = 0; i < std::size(StageQuestions); ++i)
        if (StageQuestions[i].stages.size() != affinity_quiz::OrderingBoxes[i].size()) return false;
    return true;
}
static_assert(AStageForEveryBox());
// The boxes and stages of ordering question `question`, or null.
const StageQuestion* StageQuestionOf(int question) {
    const int i = question - affinity_quiz::FirstOrderingQuestion;
    return i >= 0 && i < static_cast<int>(std::size(StageQuestions)) ? &StageQuestions[i] : nullptr;
}

double BoxTop(const BoxGeometry& g, int b) { return g.firstTop + g.Pitch() * (b - 1); }

// A row's pieces as the runs of its label, each at its own x from the
// text margin `margin`, the first piece's text written `first` (as the box
// words it).
std::vector<SetRun> RowRuns(const StageRow& row, const StageFace& words, double margin, const char* first) {
    std::vector<SetRun> runs;
    for (const StagePiece& p : row.pieces)
        runs.push_back(OwnX(margin + p.x.Value(), LabelRunFont(p.font.h, p.font.face, p.font.style), StagePieceRoom,
                            runs.empty() ? first : p.text, RowTextDy(row, p, words)));
    return runs;
}

void DrawStageBox(const StageQuestion& question, const Stage& stage, affinity_quiz::BoxLook look, int b) {
    const BoxGeometry& g = question.boxes;
    const double top = BoxTop(g, b);
    const Brush fill = look == affinity_quiz::BoxHighlighted ? HighlightBrush : ColorBrush(White);
    Boxes.RoundRectangle(ThinPen(DarkRed), fill, {g.left, top}, {BoxRight, top + BoxHeight}, BoxCornerRadius);
    SelectTextColour(BlackText);
    const double margin = g.left + StageTextInset, base = top + StageTextBelowTop;
    for (const StageRow& row : stage.rows) {
        const StagePiece& first = *row.pieces.begin();
        const bool reworded = &row == &stage.rows.front() && b == stage.rewordedIn;
        Boxes.SetLabelAbout({Pt{margin + first.x.Value(), base}, 0, 0},
                            RowRuns(row, question.words, margin, reworded ? stage.reworded : first.text));
    }
    // The bar from the top of the upper row to the foot of the lower row's words.
    if (stage.barX != 0) {
        const double x = margin + stage.barX;
        Boxes.Line(ThinPen(Black), Pt{x, base + UpperRow}, Pt{x, base + LowerRow + question.words.h});
    }
}

// The stage that box b of a question holds, as AnswerFlags deals it.
short& StageIn(int question, int b) { return AnswerFlags[affinity_quiz::First(question) + b - 1]; }
// The text of the stage box b of a question shows.
const Stage& StageOf(const StageQuestion& shown, int question, int b) {
    static const Stage Empty = {};
    const int s = StageIn(question, b);
    return s >= 1 && s <= static_cast<int>(shown.stages.size()) ? shown.stages[s - 1] : Empty;
}

// ------------------------------------------------------------ the clicks
bool InBox(const BoxGeometry& g, int b, double x, double y) {
    const double top = BoxTop(g, b);
    return InsideStrict({x, y}, {g.left, top + g.hitInset, BoxRight, top + BoxHeight});
}

// Exchanges the stages of the chosen and the paired box and draws both
// again, highlighted.
void ExchangeStagesAndRedraw(int question) {
    const affinity_quiz::BoxSelection& selection = affinity_quiz::Selection;
    std::swap(StageIn(question, selection.chosen), StageIn(question, selection.paired));
    affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, selection.chosen);
    affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, selection.paired);
}

void ClickBoxes(int question, double x, double y) {
    affinity_quiz::BoxSelection& selection = affinity_quiz::Selection;
    const StageQuestion* shown = StageQuestionOf(question);
    if (!shown) return;
    const BoxGeometry& boxes = shown->boxes;
    int b = 0;
    for (int k = 1; k <= affinity_quiz::Boxes(question) && b == 0; ++k)
        if (InBox(boxes, k, x, y)) b = k;
    if (b == 0) {
        affinity_quiz::StageBoxes(question, affinity_quiz::BoxWhite);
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
        ExchangeStagesAndRedraw(question);
    } else if (selection.paired == 0) {
        selection.paired = static_cast<short>(b);
        ExchangeStagesAndRedraw(question);
    } else {
        affinity_quiz::StageBoxes(question, affinity_quiz::BoxWhite);
        selection.chosen = static_cast<short>(b);
        selection.paired = 0;
        affinity_quiz::StageBox(question, affinity_quiz::BoxHighlighted, b);
    }
}

// Where the "?" of a wrong box stands (design units).
Pt WrongBoxMark(const BoxGeometry& g, int b) { return Pt{BoxRight, BoxTop(g, b)} + g.markFromTopRight; }

// The question that ticks statements; the ordering questions follow it.
constexpr int StatementQuestion = affinity_quiz::FirstOrderingQuestion - 1;
// Whether a question takes answers: the statement question by its ticks,
// an ordering question by its boxes.
bool TakesAnswers(int question) { return question == StatementQuestion || affinity_quiz::Boxes(question) > 0; }

// The "?" of a wrong answer: Times of this design height.
constexpr double WrongMarkHeight = 20;

}  // namespace

void affinity_quiz::StageBox(int question, BoxLook look, int b) {
    const StageQuestion* shown = StageQuestionOf(question);
    if (!shown || b < 1 || b > affinity_quiz::Boxes(question)) return;
    DrawStageBox(*shown, StageOf(*shown, question, b), look, b);
}

void affinity_quiz::StageBoxes(int question, BoxLook look) {
    for (int b = 1; b <= Boxes(question); ++b) StageBox(question, look, b);
}

void Quiz13_9Click(LPARAM lParam) {
    if (ExerciseMode13_9 == ExerciseOff) return;
    const int question = QuestionOnScreen();
    if (!TakesAnswers(question)) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode13_9, affinity_quiz::Score, Illustration13_9)) return;
    if (ExerciseMode13_9 != ExerciseAnswering) return;
    if (question == StatementQuestion)
        ClickStatementRows({x, y}, AnswerLayout().rowTop8, affinity_quiz::StatementsAsked(),
                           affinity_quiz::First(StatementQuestion));
    else ClickBoxes(question, x, y);
}

// The score panel of the question on the screen: a red "?" at every wrong
// answer, then right answers, errors and points in one line at y 65 over
// the page; the exercise shows its score (ExerciseScoreShown), and the next
// "готово" moves on.  Nothing is erased first.
void affinity_quiz::Score() {
    const int question = QuestionOnScreen();
    if (!TakesAnswers(question)) return;
    SelectTextColour(RedText);
    int right = 0, wrong = 0;
    const double points = affinity_quiz::Points(question, &right, &wrong);
    LabelFont(WrongMarkHeight, Times, Regular);
    const int first = affinity_quiz::First(question);
    if (question == StatementQuestion) {
        // A tick at a false statement.
        for (int k = 1; k <= affinity_quiz::StatementsAsked(); ++k)
            if (AnswerFlags[first + k - 1] != 0 && !affinity_quiz::IsTrueStatement(k))
                WrongMarkAt(WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]));
    } else {
        const BoxGeometry& boxes = StageQuestionOf(question)->boxes;
        for (int b = 1; b <= affinity_quiz::Boxes(question); ++b) {
            if (affinity_quiz::IsAcceptable(question, b, StageIn(question, b))) continue;
            WrongMarkAt(WrongBoxMark(boxes, b));
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode13_9 = ExerciseScoreShown;
}
