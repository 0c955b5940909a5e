// Illustration 1.14, "Вопросы и упражнения": ten questions on projection,
// one page each, and a summary with the grade.
//
// The item opens on question 1 (eight statements to tick,
// DrawStatementsQuestion); each press draws the next question, 2-9 as four
// or six small drawings in answer boxes (DrawBoxQuestion), 10 as four
// axonometric pictures to put in place (DrawAxesQuestion), and the press
// after question 10 draws the summary (DrawQuizSummary).  After the page
// of question q is drawn QuestionOnScreen() is q, which is how the click handler
// and the score panel know the question on the screen.
#include <string>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/format.h"

short ExerciseMode1_14 = ExerciseOff;
short projection_quiz::Selected = 0, projection_quiz::Partner = 0;

namespace {

// Each question's number of entries of AnswerFlags (its statements or
// boxes) and its divisor (the number of its right options), question 1
// first, their entries following one another from entry 0.
constexpr TickQuestions<10> Questions = LayTickQuestions(
    0, {{8, 5}, {4, 2}, {4, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 4}, {6, 3}, {4, 4}});
// The last question, the one of places.
constexpr int LastQuestion = Questions.count;

// The answer key of questions 1 to 9: the right entries.
// clang-format off
constexpr int RightEntries[] = {
    0,  1,  4,  6,  7,        // question 1
    8,  10,                   // 2
    13, 14, 15,               // 3
    17, 19, 20,               // 4
    23, 26, 27,               // 5
    28, 30, 32,               // 6
    35, 37, 39,               // 7
    40, 42, 43, 45,           // 8
    47, 48, 51,               // 9
};
// clang-format on

// clang-format off
const char* const Statements1[9][2] = {
    {nullptr, nullptr},
    {"Отношение  параллельности  при  проецировании  сохраняется", nullptr},
    {"Отрезок  проецируется  в  отрезок", nullptr},
    {"Ортогональные  проекции  любых  углов  одинаковы", nullptr},
    {"Проекции параллельных прямых пересекаются", nullptr},
    {"При проецировании длина отрезка не увеличивается", nullptr},
    {"Проекция  прямой  есть  отрезок", nullptr},
    {"При проецировании сохраняется пропорция длин", "параллельных  отрезков"},
    {"Проекцией прямого угла является прямой угол,  если только",
     "одна сторона угла параллельна плоскости проекций"},
};
// clang-format on
// Where the second lines of statements 7 and 8 begin (design x).
constexpr double SecondLineX[9] = {0, 0, 0, 0, 0, 0, 0, 450, 195};

struct QuestionTitle {
    const char* title;
    const char* second;  // at (255, 35), or nullptr
};
const QuestionTitle Titles[11] = {
    {nullptr, nullptr},
    {"1. Укажите  свойства  ортогонального  проецирования", nullptr},
    {"Укажите, где точка  P  принадлежит отрезку  AB", nullptr},
    {"Среди приведённых прямых отметьте прямые,", "параллельные  фронтальной  плоскости."},
    {"Отметьте горизонтальные прямые уровня", nullptr},
    {"Отметьте пары пересекающихся прямых", nullptr},
    {"Укажите  скрещивающиеся  прямые", nullptr},
    {"Укажите  параллельные  прямые", nullptr},
    {"Укажите  проецирующие  плоскости", nullptr},
    {"Укажите  плоскости  общего  положения", nullptr},
    {"Расположите должным образом", "аксонометрические изображения"},
};

struct PlaceCaption {
    double dx1, dy1;
    const char* first;
    double dx2, dy2;
    const char* second;
};
const PlaceCaption Captions[5] = {
    {0, 0, nullptr, 0, 0, nullptr},
    {45, 160, "прямоугольная  изометрия", 0, 0, nullptr},
    {50, 160, "прямоугольная  диметрия", 0, 0, nullptr},
    {50, 160, "косоугольная  диметрия", 50, 185, "(кабинетная  проекция)"},
    {50, 160, "ортографический  чертёж", 55, 185, "(эпюр  Монжа)"},
};


// The header's own points: where its first line and its second line stand.
enum : int { HeaderLine, HeaderSecondLine, HeaderPointCount };
PointTable<HeaderPointCount> HeaderPoints{{40, 10}, {255, 35}};
const View HeaderView(DesignUnits, HeaderPoints, Projection::Plan);

// The header of question q: its title, numbered from the second question
// on, and the title's second line where it has one.
void DrawHeader(int question) {
    SelectTextColour(BlackText);
    const std::string title = question == 1 ? Titles[1].title
                                            : FormatString("%i. %s", question, Titles[question].title);
    HeaderView.Labels(25, Times, Regular, {{HeaderLine, 0, 0, title.c_str()}});
    if (Titles[question].second)
        HeaderView.Labels(25, Times, Regular, {{HeaderSecondLine, 0, 0, Titles[question].second}});
}

void DrawStatementsQuestion() {
    SetCaption("   1.14   Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode1_14 = ExerciseAnswering;
    DrawStatementBand(AnswerLayout().rowTop8, 8);
    DrawHeader(1);
    SelectTextColour(BlackText);
    // Each statement 100 units in from the client's left edge at its row's
    // top, its second line 25 units lower.
    LabelFont(25, Times, Regular);
    for (int k = 1; k <= 8; ++k) {
        const Pt row = {0, AnswerLayout().rowTop8[k]};
        HeaderView.Label(row, 100, 0, Statements1[k][0]);
        if (Statements1[k][1]) HeaderView.Label(row, SecondLineX[k], 25, Statements1[k][1]);
    }
    ReleaseFont();
}

// Questions 2 to 9.
void DrawBoxQuestion(int question) {
    ClearScreen();
    if (question <= 3) {
        DrawAnswerSlots(SlotBoardOf::Four);
    } else {
        DrawAnswerSlots(SlotBoardOf::Six);
    }
    projection_quiz::DrawDrawings(question);
    DrawHeader(question);
}

void DrawAxesQuestion() {
    ClearScreen();
    DrawAnswerBand(DarkRed);
    projection_quiz::Selected = 0;
    projection_quiz::Partner = 0;
    for (short k = 1; k <= 4; ++k) DrawAxesChoice(0, k);
    SelectTextColour(BlackText);
    LabelFont(23, Times, Regular);
    for (int k = 1; k <= 4; ++k) {
        const PlaceCaption& caption = Captions[k];
        const Pt cell = {AnswerLayout().pictureLeft[k], AnswerLayout().pictureTop[k]};
        HeaderView.Label(cell, caption.dx1, caption.dy1, caption.first);
        if (caption.second) HeaderView.Label(cell, caption.dx2, caption.dy2, caption.second);
    }
    ReleaseFont();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    DrawHeader(LastQuestion);
}

void DrawQuizSummary() {
    int totalRight = 0, totalWrong = 0;
    double points = 0;
    for (int q = 1; q <= LastQuestion; ++q) {
        int right = 0, wrong = 0;
        points += projection_quiz::Points(q, &right, &wrong);
        totalRight += right;
        totalWrong += wrong;
    }
    const double score = points * 0.1 * 5;  // the points out of 10 on a scale of 5
    const short mark = (short)MarkOf(score, {1.9, 2.9, 3.9, 4.75});
    DrawExerciseSummary(ThickPen(Black), totalRight, totalWrong, score, mark);
    ExerciseMode1_14 = ExerciseOff;
}

}  // namespace

bool projection_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

const TickQuestion& projection_quiz::QuestionOf(int question) { return Questions[question]; }

double projection_quiz::Points(int question, int* right, int* wrong) {
    int r = 0, w = 0;
    const TickQuestion& q = Questions[question];
    if (question == LastQuestion) {
        // Question 10's places: entry k of the question holds the picture
        // put in place k, right where it is k.
        for (int k = 1; k <= q.count; ++k) {
            if (AnswerFlags[q.Entry(k)] != k) ++w;
        }
        r = q.count - w;
        *right = r;
        *wrong = w;
        return static_cast<double>(r) / q.count;
    }
    return ScoreTicks(q, projection_quiz::IsRight, right, wrong);
}

// An exercise keeps its own steps: each question page puts the exercise
// back into answering mode, whatever mode the clicks on the panel left.
void Illustration1_14() {
    const int q = QuestionDue();
    if (q > 11) return;
    if (q == 1) {
        DrawStatementsQuestion();
    } else if (q <= 9) {
        // A question page always takes answers, also when a key moved on
        // from a score panel (ExerciseScoreShown) without the "готово" button.
        ExerciseMode1_14 = ExerciseAnswering;
        DrawBoxQuestion(q);
    } else if (q == 10) {
        ExerciseMode1_14 = ExerciseAnswering;
        DrawAxesQuestion();
    } else {
        DrawQuizSummary();
    }
    AdvanceStep();
}
