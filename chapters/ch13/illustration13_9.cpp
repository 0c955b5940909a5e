// Exercise 13.9, "Вопросы  и  упражнения": eight statements on the affine
// map to tick, three finished constructions whose stages stand in scrambled
// boxes to put in order, and a summary with the grade.
//
// Step 0 draws question 1, steps 1-3 the ordering questions 2-4 (see
// illustration13_9_click.cpp for the boxes, illustration13_9_pictures.cpp
// for the constructions), step 4 the summary; steps 5-9 only count on.
#include "chapters/ch13/exercise13_9.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <utility>

short ExerciseMode13_9 = 0;
short ChosenBox = 0, PairedBox = 0;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

constexpr int StepCount = 10;

// The statements of question 1 at x 100 on their rows; 1-4 are true.
struct Statement {
    const char* text;
    const char* second;  // a second line 23 units lower, or null
    double secondX;
};
const Statement Statements[9] = {
    {},
    {"Отношение  параллельности  сохраняется", nullptr, 0},
    {"Отрезку  соответствует  родственный отрезок же", nullptr, 0},
    {"Родственные прямые пересекаются на оси родства", "или параллельны ей", 455},
    {"Пропорция длин параллельных отрезков сохраняется", nullptr, 0},
    {"Прямые углы в родственном соответствии сохраняются", nullptr, 0},
    {"Любые углы в родственном отображении сохраняются", nullptr, 0},
    {"Направление родства параллельно оси родства", nullptr, 0},
    {"Родственные отрезки, параллельные оси родства,", "имеют разные длины", 440},
};

const char* const Headings[5] = {nullptr, nullptr, "2. Построена вторая проекция многоугольника.",
                                 "3. Построены главные направления.", "4. Построено сечение цилиндра плоскостью."};

// Stages acceptable in box b of questions 2..4 (a bit per stage).
constexpr int Acceptable[5][7] = {
    {},
    {},
    {0, 1 << 1, (1 << 2) | (1 << 3), (1 << 2) | (1 << 3), 1 << 4, 1 << 5, 0},
    {0, 1 << 1, 1 << 2, 1 << 3, 1 << 4, 1 << 5, 1 << 6},
    {0, (1 << 1) | (1 << 2), (1 << 1) | (1 << 2), 1 << 3, 1 << 4, 1 << 5, 0},
};

void Question1() {
    SetCaption("    13.9  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    // The eight rows in a random order: a key per row, the rows following
    // their keys sorted falling.
    double keys[9] = {};
    for (int k = 1; k <= 8; ++k) {
        Answers.rowTop[k] = Answers.top + 50 * (k - 1);
        keys[k] = RandomKey();
    }
    for (int i = 1; i < 8; ++i) {
        for (int j = i + 1; j <= 8; ++j) {
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(Answers.rowTop[i], Answers.rowTop[j]);
            }
        }
    }
    ClearScreen();
    DrawStatementBand(Answers.rowTop.data(), 8);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({40, 10}, 0, 0, "1. Укажите свойства отображения родства");
    for (int k = 1; k <= 8; ++k) {
        const Statement& s = Statements[k];
        Page.Label({100, Answers.rowTop[k]}, 0, 0, s.text);
        if (s.second) Page.Label({s.secondX, Answers.rowTop[k] + 23}, 0, 0, s.second);
    }
    ReleaseFont();
}

void DrawOrderingQuestion(int question) {
    quiz13_9::Deal(question);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    const double right = question == 3 ? 420 : 440;
    DrawPictureFrame(10, right);
    quiz13_9::DrawPicture(question);
    Select(ColorBrush(White));
    ChosenBox = 0;
    PairedBox = 0;
    for (int b = 1; b <= quiz13_9::Boxes(question); ++b) quiz13_9::StageBox(question, 2, b);
    DrawDoneButton(0);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({40, 10}, 0, 0, Headings[question]);
    Page.Label({80, 35}, 0, 0, "Расположите этапы построения в должной последовательности.");
    ReleaseFont();
}

void Summary() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(4, quiz13_9::Points, &totalRight, &totalWrong);
    points = points * 0.2 * 5;
    // The screen turns the colour of the answer band, outlined in the pen in
    // force.
    DrawExerciseSummary(NoPen, totalRight, totalWrong, points, quiz13_9::Mark(totalRight - totalWrong));
    ExerciseMode13_9 = 0;
}

}  // namespace

int quiz13_9::Boxes(int question) { return question == 3 ? 6 : (question == 2 || question == 4) ? 5 : 0; }
int quiz13_9::First(int question) { return question == 2 ? 8 : question == 3 ? 13 : question == 4 ? 19 : 0; }

bool quiz13_9::IsAcceptable(int question, int b, int s) {
    if (question < 2 || question > 4 || b < 1 || b > quiz13_9::Boxes(question) || s < 1 || s > 6) return false;
    return (Acceptable[question][b] & (1 << s)) != 0;
}

double quiz13_9::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question == 1) {
        for (int k = 1; k <= 8; ++k) {
            if (AnswerFlags[k - 1] == 0) continue;
            if (k <= 4) ++*right;
            else ++*wrong;
        }
        return (*right - *wrong) / 4.0;
    }
    const int n = quiz13_9::Boxes(question);
    if (n == 0) return 0;
    const int first = quiz13_9::First(question);
    for (int b = 1; b <= n; ++b) {
        if (quiz13_9::IsAcceptable(question, b, AnswerFlags[first + b - 1])) ++*right;
        else ++*wrong;
    }
    return static_cast<double>(*right - *wrong) / n;
}

int quiz13_9::Mark(int difference) {
    int mark = 0;
    if (difference > 8) mark = 2;
    if (difference > 10) mark = 3;
    if (difference > 12) mark = 4;
    if (difference > 16) mark = 5;
    return mark;
}

int quiz13_9::Deal(int question, int maxTries) {
    const int n = quiz13_9::Boxes(question);
    if (n == 0) return 0;
    short* stage = &AnswerFlags[quiz13_9::First(question)];
    for (int tries = 1; tries <= maxTries; ++tries) {
        double key[7];
        for (int b = 1; b <= n; ++b) {
            stage[b - 1] = static_cast<short>(b);
            key[b] = RandomKey();
        }
        for (int i = 1; i < n; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                if (key[i] <= key[j]) {
                    std::swap(key[i], key[j]);
                    std::swap(stage[i - 1], stage[j - 1]);
                }
            }
        }
        bool anyRight = false;
        for (int b = 1; b <= n; ++b)
            if (quiz13_9::IsAcceptable(question, b, stage[b - 1])) anyRight = true;
        if (!anyRight) return tries;
    }
    // Every stage two boxes further on: wrong in every box of all three
    // questions.
    for (int b = 1; b <= n; ++b) stage[b - 1] = static_cast<short>((b + 1) % n + 1);
    return maxTries;
}

void Illustration13_9() {
    const int q = QuestionDue();
    if (q > StepCount) return;
    // Drawing a question puts the exercise in answering mode, also when a key
    // moved on from a score panel: the new question takes answers and its
    // "готово" shows its own panel.
    if (q <= 4) ExerciseMode13_9 = 1;
    // An exercise: each question step first puts it back in answering mode.
    switch (q) {
    case 1: Question1(); break;
    case 2:
    case 3:
    case 4: DrawOrderingQuestion(q); break;
    case 5: Summary(); break;
    default: break;
    }
    AdvanceStep();
}
