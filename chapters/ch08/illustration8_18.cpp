// Exercise 8.18, "Вопросы  и  упражнения": six questions on surfaces and a
// summary with the grade.
//
// The steps draw the questions in order: question 1 (six statements to
// strike out where false) when the item opens; questions 2, 4 and 5 four
// small drawings each (see illustration8_18_drawings.cpp); question 3 the
// names of the surface drawn; question 6 the names of the surfaces of a
// part; then the summary.  While question q is on the screen QuestionOnScreen() is q, which is
// how the click handler and the score panel know the question shown.
#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"

#include <utility>

short ExerciseMode8_18 = ExerciseOff;

// Each question's number of options and its divisor, question 1 first,
// their entries following one another from entry 0.
const TickQuestions<6> surfaces_quiz::Questions = LayTickQuestions(0, {{6, 3}, {4, 2}, {6, 3}, {4, 2}, {4, 2}, {7, 4}});

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const Drawing Page(DesignUnits);

// The exercise's questions, a page each, and the summary's page after
// the last.
constexpr int QuestionCount = 6;
constexpr int SummaryPage = QuestionCount + 1;

// The right entries: statements 2, 5, 6 struck; drawings 2, 3; names 2, 4,
// 6; drawings 2, 4; drawings 3, 4; names 1, 2, 4, 5.
constexpr int RightEntries[] = {1, 4, 5, 7, 8, 11, 13, 15, 17, 19, 22, 23, 24, 25, 27, 28};

// The statements of question 1: the first line at x 100 on the row top (the
// fourth one a little higher, with its second line), and the rectangle of
// the band's colour behind them (design offsets from the row top).
struct Statement {
    const char* first;
    double firstDy;
    const char* second;  // at x 205, or null
    double top, bottom;
};
// clang-format off
const Statement Statements[7] = {
    {},
    {"Поверхность – двухпараметрическое  множество  точек", 0, nullptr, -5, 30},
    {"Закрытый  геликоид  является  цилиндроидом", 0, nullptr, -5, 30},
    {"Торс – это множество касательных к пространственной кривой", 0, nullptr, -5, 30},
    {"Вторая  проекция  очертания  поверхности", -10, "делит поверхность на видимую и невидимую части", -10,
     42},
    {"Параболический  гиперболоид  –  поверхность  циклическая", 0, nullptr, -5, 30},
    {"Поверхность  вращения  не  может  быть  нелинейчатой", 0, nullptr, -5, 30},
};
// clang-format on

const char* const Names3[7] = {nullptr,
                               "цилиндроид",
                               "параболический гиперболоид",
                               "коноид",
                               "гиперболический параболоид",
                               "усечённая призма",
                               "косая плоскость"};
// clang-format off
const char* const Names6[8] = {nullptr, "усечённый конус", "цилиндр", "сфера", "призма",
                               "тор",   "пирамида",        "торс"};
// clang-format on

// The titles of the questions: the first line at (40, 10), the second, where
// there is one, at (secondX, 35).
struct Title {
    const char* first;
    const char* second;
    double secondX;
};
const Title Titles[7] = {
    {},
    {"1. Зачеркните  неправильные  высказывания", nullptr, 0},
    {"2.  На  каком  чертеже  задана поверхность вращения?", nullptr, 0},
    {"3.  Какая поверхность  изображена  на  чертеже?", nullptr, 0},
    {"4.  Укажите чертежи,  где точка  A  поверхности", "видима в горизонтальной проекции", 320},
    {"5.  На каких чертежах линия на поверхности", "содержит  отрезок  прямой?", 340},
    {"6.  Какие  поверхности  ограничивают  деталь?", nullptr, 0},
};

void DrawTitle(int question) {
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({40, 10}, 0, 0, Titles[question].first);
    if (Titles[question].second) Page.Label({Titles[question].secondX, 35}, 0, 0, Titles[question].second);
    ReleaseFont();
}

// The band with a tick square at design x `tickX` on each of the rows 1..n
// and the "готово" button.
void DrawRowsBand(double tickX, int n) {
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    for (int k = 1; k <= n; ++k) {
        const double top = AnswerLayout().rowTop8[k];
        Page.Rectangle({tickX, top}, {tickX + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight});
    }
    DrawDoneButton(DoneButtonCorner::BottomRight);
}

// The white frame of a question's picture, from (30, AnswerLayout().top) to x 450
// and `bottomGap` above the bottom of the screen.
void PictureFrame(double bottomGap) {
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    DrawPictureFrame(30, 450, bottomGap);
}

void DrawNames(const char* const* names, int n, double x, double height) {
    SelectTextColour(BlackText);
    LabelFont(height, Times, Regular);
    for (int k = 1; k <= n; ++k) Page.Label({x, AnswerLayout().rowTop8[k]}, 0, 0, names[k]);
    ReleaseFont();
}

void Question1() {
    SetCaption("    8.18  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    LayStatementRows(6, AnswerLayout().top + 10, 60);
    DealStatementRows(6);
    DrawRowsBand(60, 6);
    DrawTitle(1);
    for (int k = 1; k <= 6; ++k) surfaces_quiz::DrawStatement(k);
}

void DrawBoxesQuestion(int question) {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    for (int k = 1; k <= 4; ++k) surfaces_quiz::DrawDrawing(question, k);
    DrawTitle(question);
}

void Question3() {
    DealStatementRows(6);
    ClearScreen();
    DrawRowsBand(460, 6);
    PictureFrame(40);
    surfaces_quiz::DrawCube();
    DrawTitle(3);
    DrawNames(Names3, 6, 495, 21);
}

void Question6() {
    LayStatementRows(7, AnswerLayout().top + 10, 50);
    DealStatementRows(7);
    ClearScreen();
    DrawRowsBand(500, 7);
    PictureFrame(60);
    surfaces_quiz::DrawPart();
    DrawTitle(6);
    DrawNames(Names6, 7, 540, 25);
}

void Summary() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(QuestionCount, surfaces_quiz::Points, &totalRight, &totalWrong);
    const double score = points * 5 / QuestionCount;
    // The screen turns the colour of the answer band, outlined in the pen in
    // force.
    DrawExerciseSummary(NoPen, totalRight, totalWrong, score, surfaces_quiz::Grade(score));
    ExerciseMode8_18 = ExerciseOff;
}

}  // namespace

void surfaces_quiz::DrawStatement(int k) {
    if (k < 1 || k > 6) return;
    const Statement& s = Statements[k];
    const double top = AnswerLayout().rowTop8[k];
    Select(AnswerBandPen);
    Select(AnswerBandBrush);
    LabelFont(25, Times, Regular);
    Page.Rectangle({95, top + s.top}, {740, top + s.bottom});
    Page.Label({100, top + s.firstDy}, 0, 0, s.first);
    if (s.second) Page.Label({205, top + 15}, 0, 0, s.second);
    ReleaseFont();
}

bool surfaces_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

double surfaces_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > QuestionCount) return 0;
    return ScoreTicks(surfaces_quiz::Questions[question], surfaces_quiz::IsRight, right, wrong);
}

int surfaces_quiz::Grade(double points) { return MarkOf(points, {1.9, 2.9, 3.9, 4.75}); }

void Illustration8_18() {
    const int q = QuestionDue();
    if (q > SummaryPage) return;
    // Drawing a question puts the exercise in answering mode, also when a key
    // moved on from a score panel: the new question takes answers and its
    // "готово" shows its own panel.
    if (q <= QuestionCount) ExerciseMode8_18 = ExerciseAnswering;
    // An exercise: each question step first puts it back in answering mode.
    switch (q) {
    case 1: Question1(); break;
    case 3: Question3(); break;
    case 6: Question6(); break;
    case SummaryPage: Summary(); break;
    default: DrawBoxesQuestion(q); break;
    }
    AdvanceStep();
}
