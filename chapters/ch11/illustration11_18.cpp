// Exercise 11.18, "Вопросы и упражнения": the step machine and the five
// question pages.  The steps draw the questions in order, question 1
// (eight statements to tick) when the item opens, then questions 2 to 5,
// then the final page with the grade (the table Questions); the press after
// it draws nothing.  The answering side is in illustration11_18_click.cpp,
// the drawings of questions 2 to 5 in illustration11_18_drawings.cpp.
#include "chapters/ch11/exercise11_18.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <iterator>
#include <utility>

short ExerciseMode11_18 = ExerciseOff;
short StagePickFirst = 0, StagePickSecond = 0;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

// The statements of question 1, the options of question 2 and the stages
// of question 3, each numbered from 1.
constexpr int StatementCount = 8;
constexpr int OptionCount = 4;
constexpr int StageCount = 5;

// The statements of question 1, each at design x 100 on its row; the
// second lines of statements 1 and 7 stand 20 units lower at their own x.
struct Statement {
    const char* first;
    const char* second;
    double secondX;
};
const Statement Statements[1 + StatementCount] = {
    {},
    {"Развёртка – взаимно однозначное отображение", "поверхности на плоскость", 350},
    {"При  развёртывании  сохраняются  углы", nullptr, 0},
    {"При  развёртывании  сохраняются  расстояния", nullptr, 0},
    {"При  развёртывании  сохраняется  площадь", nullptr, 0},
    {"Пирамиду можно развернуть  способом триангуляции", nullptr, 0},
    {"Сфера – неразвёртываемая  поверхность", nullptr, 0},
    {"Условная развёртка представляет поверхность", "приближённо", 465},
    {"Все  линейчатые  поверхности – развёртываемые", nullptr, 0},
};

// clang-format off
const char* const Options[1 + OptionCount] = {nullptr, "Способом раскатки", "Способом триангуляции",
                                "Способом нормального сечения", "Способом цилиндров"};
// clang-format on

const char* const MethodNames[3] = {"триангуляция", "нормальное сечение", "раскатка"};

// The lines of a stage card: design offset below y0 = 45 + 80p, and text.
struct StageLine {
    double dy;
    const char* text;
};
struct Stage {
    StageLine lines[3];
    int count;
    double height;
};
// clang-format off
const Stage Stages[1 + StageCount] = {
    {},
    {{{0, "Призму располагаем так, чтобы её боковые рёбра"}, {22, "оказались параллельными плоскости проекций"}},
     2, 20},
    {{{2, "Рассекаем  поверхность  призмы  проецирующей"}, {25, "плоскостью перпендикулярно боковым рёбрам"}},
     2, 20},
    {{{4, "Получаем неискажённый многоугольник сечения"}, {27, "преобразованием чертежа"}}, 2, 20},
    {{{4, "Разворачиваем неискажённый многоугольник"}, {27, "сечения в прямую линию (спрямление)"}}, 2, 20},
    {{{-1, "Из вершин  спрямлённого многоугольника  восстанавли-"},
      {16, "ваем под  прямым углом  боковые рёбра по их  натураль-"},
      {33, "ным  длинам  на  чертеже"}},
     3, 17},
};
// clang-format on


// Deals the stages of question 3 so that none starts in its own place.
void DealStages() {
    bool fixed = true;
    while (fixed) {
        double key[1 + StageCount];
        for (int p = 1; p <= StageCount; ++p) {
            AnswerFlags[12 + p] = static_cast<short>(p);
            key[p] = RandomKey();
        }
        for (int i = 1; i < StageCount; ++i) {
            for (int j = i + 1; j <= StageCount; ++j) {
                if (key[i] <= key[j]) {
                    std::swap(key[i], key[j]);
                    std::swap(AnswerFlags[12 + i], AnswerFlags[12 + j]);
                }
            }
        }
        fixed = false;
        for (int p = 1; p <= StageCount; ++p)
            if (AnswerFlags[12 + p] == p) fixed = true;
    }
}

// A white frame for a question's drawing, from design x left to right and
// from AnswerLayout().top to 30 units above the bottom edge.
void DrawingFrame(double left, double right) {
    Select(ColorBrush(White));
    Select(ThinPen(DarkRed));
    DrawPictureFrame(left, right);
}

// The tick squares of rows 1..n at design x.
void TickSquares(double x, int n) {
    Select(ColorBrush(White));
    Select(ThinPen(DarkRed));
    for (int k = 1; k <= n; ++k) {
        const double top = AnswerLayout().rowTop8[k];
        Page.Rectangle({x, top}, {x + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight});
    }
}

void Title(double x1, const char* line1, double x2, double y2, const char* line2) {
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({x1, 10}, 0, 0, line1);
    if (line2) Page.Label({x2, y2}, 0, 0, line2);
    ReleaseFont();
}

void Question1() {
    SetCaption("    11.18  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    LayStatementRows(StatementCount, AnswerLayout().top, 50);
    DealStatementRows(StatementCount);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    TickSquares(60, StatementCount);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Title(40, "1. Отметьте  свойства  развёртки", 0, 0, nullptr);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    for (int k = 1; k <= StatementCount; ++k) {
        const Statement& s = Statements[k];
        Page.Label({100, AnswerLayout().rowTop8[k]}, 0, 0, s.first);
        if (s.second) Page.Label({s.secondX, AnswerLayout().rowTop8[k] + 20}, 0, 0, s.second);
    }
    ReleaseFont();
}

void Question2() {
    LayStatementRows(OptionCount, 140, 60);
    DealStatementRows(OptionCount);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    TickSquares(470, OptionCount);
    DrawingFrame(20, 445);
    developments_quiz::DrawRollingDrawing();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Title(40, "2. Каким образом получена развёртка", 220, 35, " боковой поверхности призмы?");
    SelectTextColour(BlackText);
    LabelFont(21, Times, Regular);
    for (int k = 1; k <= OptionCount; ++k) Page.Label({505, AnswerLayout().rowTop8[k]}, 0, 0, Options[k]);
    ReleaseFont();
}

void Question3() {
    DealStages();
    ClearScreen();
    DrawAnswerBand(DarkRed);
    DrawingFrame(10, 370);
    developments_quiz::DrawNormalSectionDrawing();
    Select(ColorBrush(White));
    StagePickFirst = 0;
    StagePickSecond = 0;
    for (int p = 1; p <= StageCount; ++p) developments_quiz::DrawStageCard(2, p);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Title(40, "3. Выполнена развёртка призмы способом нормального сечения.", 80, 35,
          "Расположите этапы построения в должной последовательности.");
}

void Question4() {
    SetNamingBoard({.left = {{{25, 285, 545}}}, .width = 230, .height = 230, .bottom = 345});
    ClearScreen();
    DrawNamingBoard();
    developments_quiz::DrawMethodDrawings();
    Title(40, "4.  Назовите применённый способ развёртки", 0, 0, nullptr);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    static const double NameY[3] = {372, 437, 502};
    for (int f = 0; f < 3; ++f)
        for (int o = 0; o < 3; ++o)
            Page.Label({AnswerLayout().naming.left[f + 1] + 35, NameY[o]}, 0, 0, MethodNames[o]);
    ReleaseFont();
}

void Question5() {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    developments_quiz::DrawSpherePictures();
    Title(40, "5. Укажите рисунки, на которых представлен", 250, 33, "фрагмент условной развёртки сферы");
}

}  // namespace

void developments_quiz::DrawStageCard(int highlight, int position) {
    if (position < 1 || position > StageCount) return;
    Select(ThinPen(DarkRed));
    if (highlight == 0) Select(ColorBrush(White));
    else if (highlight == 1) Select(HighlightBrush);
    const int p = position;
    Page.RoundRectangle({380, 40 + 80.0 * p}, {770, 98 + 80.0 * p}, 20);
    const int s = AnswerFlags[12 + p];
    if (s < 1 || s > StageCount) return;
    const Stage& stage = Stages[s];
    SelectTextColour(BlackText);
    LabelFont(stage.height, Times, Regular);
    const double y0 = 45 + 80 * p;
    for (int i = 0; i < stage.count; ++i) {
        double dy = stage.lines[i].dy;
        // The second line of stage 1 stands a unit lower on the fourth card.
        if (s == 1 && i == 1 && p == 4) dy += 1;
        Page.Label({385, y0 + dy}, 0, 0, stage.lines[i].text);
    }
    ReleaseFont();
}

namespace {
// The questions in order, then the final page with the grade: one a press.
const StepRoutine Questions[] = {Question1, Question2, Question3, Question4, Question5, developments_quiz::FinalPage};
constexpr int QuestionCount = static_cast<int>(std::size(Questions)) - 1;
}  // namespace

void Illustration11_18() {
    const int q = QuestionDue();
    if (q > static_cast<int>(std::size(Questions))) return;
    // A question drawn while a score panel is shown (a key pressed with its
    // score shown) must take answers again: drawing a question puts the
    // exercise back in answering mode.
    if (q <= QuestionCount) ExerciseMode11_18 = ExerciseAnswering;
    if (q >= 1) Questions[q - 1]();
    AdvanceStep();
}
