// Exercise 13.9, "Вопросы  и  упражнения": eight statements on the affine
// map to tick, three finished constructions whose stages stand in scrambled
// boxes to put in order, and a summary with the grade.
//
// The presses draw question 1, the ordering questions 2-4 (see
// illustration13_9_click.cpp for the boxes, illustration13_9_pictures.cpp
// for the constructions), then the summary, each when QuestionDue() names
// it; the PressesAfterSummary presses after the summary only count on.
#include "chapters/ch13/exercise13_9.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

short ExerciseMode13_9 = ExerciseOff;
affinity_quiz::BoxSelection affinity_quiz::Selection;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

// The place of a question's heading and of the ordering questions' prompt,
// and the height of every text of the questions, Times.
constexpr Pt HeadingAt = {40, 10};
constexpr Pt PromptAt = {80, 35};
constexpr double QuestionTextHeight = 25;

// ------------------------------------------------------------- question 1
// The statements of question 1, each at StatementX on its row, the rows
// RowSpacing apart, each true or false; a statement of two lines has its
// second line SecondLineBelow lower, starting at secondX.
struct Statement {
    bool isTrue;
    const char* text;
    const char* second;  // the second line, or null
    double secondX;
};
constexpr Statement Statements[] = {
    {true, "Отношение  параллельности  сохраняется", nullptr, 0},
    {true, "Отрезку  соответствует  родственный отрезок же", nullptr, 0},
    {true, "Родственные прямые пересекаются на оси родства", "или параллельны ей", 455},
    {true, "Пропорция длин параллельных отрезков сохраняется", nullptr, 0},
    {false, "Прямые углы в родственном соответствии сохраняются", nullptr, 0},
    {false, "Любые углы в родственном отображении сохраняются", nullptr, 0},
    {false, "Направление родства параллельно оси родства", nullptr, 0},
    {false, "Родственные отрезки, параллельные оси родства,", "имеют разные длины", 440},
};
constexpr int StatementCount = static_cast<int>(std::size(Statements));
constexpr int TrueStatements = [] {
    int n = 0;
    for (const Statement& s : Statements) n += s.isTrue;
    return n;
}();
constexpr double RowSpacing = 50;
constexpr double StatementX = 100;
constexpr double SecondLineBelow = 23;

// ---------------------------------------------------- questions 2, 3 and 4
using affinity_quiz::OrderingBoxes;

// An ordering question: its heading and the right edge of its picture's
// frame; what each of its boxes may hold is its entry of OrderingBoxes.
struct OrderingQuestion {
    const char* heading;
    double frameRight;
};
constexpr OrderingQuestion Ordering[] = {
    {"2. Построена вторая проекция многоугольника.", 440},
    {"3. Построены главные направления.", 420},
    {"4. Построено сечение цилиндра плоскостью.", 440},
};
static_assert(std::size(Ordering) == std::size(OrderingBoxes));
constexpr int QuestionCount = affinity_quiz::FirstOrderingQuestion - 1 + static_cast<int>(std::size(Ordering));
// The presses after the summary that still count on, and the last press
// counted: every question's, the summary's, then those.
constexpr int PressesAfterSummary = 5;
constexpr int LastCountedPress = QuestionCount + 1 + PressesAfterSummary;
constexpr double FrameLeft = 10;
// The most boxes a question has.
constexpr std::size_t MostBoxes = [] {
    std::size_t most = 0;
    for (std::span<const affinity_quiz::StageSet> boxes : OrderingBoxes) most = std::max(most, boxes.size());
    return most;
}();

// The ordering question `question` (2..4), or null.
const OrderingQuestion* OrderingOf(int question) {
    const int i = question - affinity_quiz::FirstOrderingQuestion;
    return i >= 0 && i < static_cast<int>(std::size(Ordering)) ? &Ordering[i] : nullptr;
}
// What each box of the ordering question `shown` may hold.
std::span<const affinity_quiz::StageSet> BoxSetsOf(const OrderingQuestion& shown) {
    return OrderingBoxes[&shown - Ordering];
}

// The marks: above 8 right answers less wrong ones a 2, above 10 a 3,
// above 12 a 4, above 16 a 5.
constexpr MarkScale Marks = {8, 10, 12, 16};

// ------------------------------------------------------- random orders
// Sorts keys[0..n) falling by exchanging pairs, two equal keys exchanged
// too, each exchange of keys i and j exchanging the entries i and j through
// swap: the stages of an ordering question in a random order under
// RandomKey() keys.
template <class Swap>
void SortFallingByKeys(double* keys, int n, Swap swap) {
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (keys[i] <= keys[j]) {
                std::swap(keys[i], keys[j]);
                swap(i, j);
            }
        }
    }
}

// ----------------------------------------------------------------- steps
void Question1() {
    SetCaption("    13.9  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    // The rows in a random order.
    LayStatementRows(StatementCount, AnswerLayout().top, RowSpacing);
    DealStatementRows(StatementCount);
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop8, StatementCount);
    SelectTextColour(BlackText);
    LabelFont(QuestionTextHeight, Times, Regular);
    Page.Label(HeadingAt, 0, 0, "1. Укажите свойства отображения родства");
    for (int k = 0; k < StatementCount; ++k) {
        const Statement& s = Statements[k];
        const double top = AnswerLayout().rowTop8[k + 1];
        Page.Label({StatementX, top}, 0, 0, s.text);
        if (s.second) Page.Label({s.secondX, top + SecondLineBelow}, 0, 0, s.second);
    }
    ReleaseFont();
}

void DrawOrderingQuestion(int question) {
    const OrderingQuestion& shown = *OrderingOf(question);
    affinity_quiz::Deal(question);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    DrawPictureFrame(FrameLeft, shown.frameRight);
    affinity_quiz::DrawPicture(question);
    affinity_quiz::Selection = {};
    affinity_quiz::StageBoxes(question, affinity_quiz::BoxWhite);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectTextColour(BlackText);
    LabelFont(QuestionTextHeight, Times, Regular);
    Page.Label(HeadingAt, 0, 0, shown.heading);
    Page.Label(PromptAt, 0, 0, "Расположите этапы построения в должной последовательности.");
    ReleaseFont();
}

// The summary's points: the sum of the questions' points, taken a fifth and
// then five times over.  The product is the sum itself but for its last
// bit, which decides how "%2.1f" prints a sum that ends in a half of a
// tenth: kept so, the printed total rounds as it always has.
double SummaryPoints(double sum) { return sum * 0.2 * 5; }

void Summary() {
    int totalRight = 0, totalWrong = 0;
    const double points = SummaryPoints(SumQuizPoints(QuestionCount, affinity_quiz::Points, &totalRight, &totalWrong));
    // The screen turns the colour of the answer band, outlined in the pen in
    // force.
    DrawExerciseSummary(NoPen, totalRight, totalWrong, points, affinity_quiz::Mark(totalRight - totalWrong));
    ExerciseMode13_9 = ExerciseOff;
}

}  // namespace

int affinity_quiz::StatementsAsked() { return StatementCount; }
bool affinity_quiz::IsTrueStatement(int statement) {
    return statement >= 1 && statement <= StatementCount && Statements[statement - 1].isTrue;
}

int affinity_quiz::Boxes(int question) {
    const OrderingQuestion* q = OrderingOf(question);
    return q ? static_cast<int>(BoxSetsOf(*q).size()) : 0;
}
// The statements' ticks first, then each ordering question's boxes in turn.
int affinity_quiz::First(int question) {
    if (!OrderingOf(question)) return 0;
    int first = StatementCount;
    for (int q = affinity_quiz::FirstOrderingQuestion; q < question; ++q) first += Boxes(q);
    return first;
}

bool affinity_quiz::IsAcceptable(int question, int b, int s) {
    const int n = Boxes(question);
    if (b < 1 || b > n || s < 1 || s > n) return false;
    return (BoxSetsOf(*OrderingOf(question))[b - 1] & (1u << s)) != 0;
}

double affinity_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question == 1) {
        for (int k = 0; k < StatementCount; ++k) {
            if (AnswerFlags[k] == 0) continue;
            if (Statements[k].isTrue) ++*right;
            else ++*wrong;
        }
        return (*right - *wrong) / static_cast<double>(TrueStatements);
    }
    const int n = affinity_quiz::Boxes(question);
    if (n == 0) return 0;
    const int first = affinity_quiz::First(question);
    for (int b = 1; b <= n; ++b) {
        if (affinity_quiz::IsAcceptable(question, b, AnswerFlags[first + b - 1])) ++*right;
        else ++*wrong;
    }
    return static_cast<double>(*right - *wrong) / n;
}

int affinity_quiz::Mark(int difference) { return MarkOf(difference, Marks); }

int affinity_quiz::Deal(int question, int maxTries) {
    const int n = affinity_quiz::Boxes(question);
    if (n == 0) return 0;
    short* stage = &AnswerFlags[affinity_quiz::First(question)];
    for (int tries = 1; tries <= maxTries; ++tries) {
        double key[MostBoxes];
        for (int i = 0; i < n; ++i) {
            stage[i] = static_cast<short>(i + 1);
            key[i] = RandomKey();
        }
        SortFallingByKeys(key, n, [stage](int i, int j) { std::swap(stage[i], stage[j]); });
        bool anyRight = false;
        for (int i = 0; i < n; ++i)
            if (affinity_quiz::IsAcceptable(question, i + 1, stage[i])) anyRight = true;
        if (!anyRight) return tries;
    }
    // Every box b holding the stage two further on, (b + 1) % n + 1: wrong
    // in every box of all three questions.
    for (int b = 1; b <= n; ++b) stage[b - 1] = static_cast<short>((b + 1) % n + 1);
    return maxTries;
}

void Illustration13_9() {
    const int q = QuestionDue();
    if (q > LastCountedPress) return;
    // Drawing a question puts the exercise in answering mode, also when a key
    // moved on from a score panel: the new question takes answers and its
    // "готово" shows its own panel.
    if (q <= QuestionCount) ExerciseMode13_9 = ExerciseAnswering;
    if (q == 1) Question1();
    else if (OrderingOf(q)) DrawOrderingQuestion(q);
    else if (q == QuestionCount + 1) Summary();
    AdvanceStep();
}
