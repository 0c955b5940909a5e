// Exercise 6.18, "Вопросы и упражнения": four lists of simplest loci, each a
// left column of statements and a right column of loci dealt so that no
// answer stands in its own row; the student rearranges the right column with
// the mouse (see illustration6_18_click.cpp).  The steps show the tasks in
// order, task 1 when the item opens, then tasks 2-4, then the summary with
// the grade.
//
// The answer table: AnswerFlags[first + e] is the row in which answer e + 1
// of a task stands now; answer m is the right one for row m.
#include "chapters/ch06/exercise6_18.h"
#include "kit/drawing.h"

#include <array>
#include <iterator>
#include <span>
#include <utility>

short ExerciseMode6_18 = ExerciseOff;
double MatchRowTop(int k) { return AnswerLayout().top + 65 * (k - 1); }
short MatchSelectedRow, MatchSelectedAnswer;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);

// A line of a row: design x and its offset below the row top.
struct RowLine {
    double x, dy;
    const char* text;
};
struct MatchRow {
    RowLine left[2];
    RowLine right[3];  // a null text ends the answer
    double answerHeight;
    RowLine sign;  // a piece in the Symbol face, or a null text
};
// A task: its heading and its rows; its answers take the AnswerFlags
// entries after those of the tasks before it.
struct MatchTask {
    const char* heading;
    std::span<const MatchRow> rows;
    int count() const { return static_cast<int>(rows.size()); }
};

// clang-format off
const MatchRow Task1[] = {
    {{{35, 5, "1. Множество точек,  удалённых от точки  A"}, {225, 25, "на  расстояние  R"}},
     {{430, 5, "поверхность  сферы  радиуса  R"}, {570, 25, "с  центром  в  точке  A"}, {}}, 20, {}},
    {{{35, 5, "2. Множество точек,  равноудалённых от"}, {225, 25, "двух  точек,  A  и  B"}},
     {{430, 5, "плоскость,  проходящая  перпендикулярно"}, {480, 25, "отрезку  AB  через  его  середину"}, {}},
     20, {}},
    {{{35, 5, "3. Множество точек,  равноудалённых от"}, {170, 25, "трёх  точек,  A,  B  и  C"}},
     {{430, 2, "перпендикуляр к пл. ABC,  проходящий через"}, {430, 25, "центр описанной вокруг"},
      {629, 25, "ABC  окружности"}},
     19, {614, 24, "D"}},
    {{{35, 5, "4. Множество точек,  удалённых от плоскости"}, {225, 25, "на  расстояние  d"}},
     {{430, 5, "две  плоскости,  параллельные  заданной  и"}, {450, 25, "отстоящие  от  неё  на  расстояние  d"}, {}},
     20, {}},
    {{{35, 5, "5. Множество точек,  равноудалённых от двух"}, {164, 25, "параллельных  плоскостей"}},
     {{430, 5, "срединная плоскость,  параллельная данным"}, {450, 25, "плоскостям  и  равноотстоящая  от  них"}, {}},
     20, {}},
    {{{35, 5, "6. Множество точек,  равноудалённых от двух"}, {147, 25, "пересекающихся  плоскостей"}},
     {{430, 5, "две  биссектральные  плоскости,  проходящие"},
      {430, 25, "через  линию  пересечения  данных  плоскостей"}, {}},
     19, {}},
};
// clang-format on
// clang-format off
const MatchRow Task2[] = {
    {{{30, 5, "7. Множество  точек,  удалённых"}, {110, 25, "от  прямой  n  на  расстояние  R"}},
     {{430, 5, "цилиндр  вращения  радиуса  R,  осью"}, {520, 25, "которого  является  прямая  n"}, {}}, 20, {}},
    {{{30, 5, "8. Множество  точек,  равноудалённых"}, {110, 25, "от  двух  параллельных  прямых"}},
     {{430, -1, "плоскость,  перпендикулярная  плоскости  дан-"},
      {430, 16, "ных  прямых,  параллельная  каждой  из  них  и"}, {600, 33, "равноудалённая  от  них"}},
     18, {}},
    {{{30, 5, "9. Множество  точек,  равноудалённых"}, {100, 25, "от  двух  пересекающихся  прямых"}},
     {{430, 5, "две биссектральные плоскости,  перпендикуляр-"}, {430, 25, "ные плоскости данных пересекающихся прямых"},
      {}},
     19, {}},
    {{{30, 5, "10. Множество  точек,  равноудалённых"}, {100, 25, "от  двух  скрещивающихся  прямых"}},
     {{430, 5, "две биссектрисы угла между прямыми в средин-"}, {440, 25, "ной  плоскости,  равноотстоящей  от  прямых"},
      {}},
     19, {}},
};
// clang-format on
// clang-format off
const MatchRow Task3[] = {
    {{{30, 5, "1. Множество  прямых,  удалённых"}, {120, 25, " от  точки  A  на  расстояние  R"}},
     {{430, 4, "множество касательных прямых к сфере"}, {480, 25, "радиуса  R  с  центром  в  точке  A"}, {}}, 20, {}},
    {{{30, 5, "2. Множество  прямых,  удалённых"}, {110, 25, " от  прямой  n  на  расстояние  R"}},
     {{430, 4, "множество касательных прямых к цилиндру"}, {460, 25, "вращения  радиуса  R  с  осью  n"}, {}}, 20, {}},
    {{{30, 5, "3. Множество  прямых,  удалённых"}, {70, 25, " от  данной  плоскости  на  расстояние  R"}},
     {{430, 5, "две  плоскости,  параллельные  данной"}, {455, 25, "и  отстоящие  от  неё  на  расстояние  R"}, {}},
     20, {}},
    {{{30, 5, "4. Множество  прямых,  равнонаклонённых"}, {50, 25, "к плоскости и проходящих через точку  A"}},
     {{430, 5, "образующие конуса вращения с вершиной  A"}, {430, 25, "и  осью,  перпендикулярной данной плоскости"},
      {}},
     19, {}},
};
// clang-format on
// clang-format off
const MatchRow Task4[] = {
    {{{30, 5, "1. Множество  плоскостей,  удалённых"}, {110, 25, "от  точки  A  на  расстояние  R"}},
     {{430, 5, "касательные плоскости к сфере"}, {500, 25, "радиуса  R  с  центром  в  точке  A"}, {}}, 20, {}},
    {{{30, 5, "2. Множество  плоскостей,  удалённых"}, {110, 25, "от  прямой  n  на  расстояние  R"}},
     {{430, 5, "касательные плоскости к цилиндру"}, {500, 25, "вращения  радиуса  R  с  осью  n"}, {}}, 20, {}},
    {{{30, 5, "3. Множество  плоскостей,  равноудалённых"}, {100, 25, "от  двух  параллельных  прямых"}},
     {{430, 5, "плоскости, которые параллельны плоскости"}, {430, 25, "данных прямых и срединные к ним плоскости"}, {}},
     19, {}},
    {{{30, 5, "4. Множество  плоскостей,  равнонаклонённых"}, {50, 25, "к плоскости и проходящих через точку  A"}},
     {{430, 5, "касательные плоскости к конусам вращения с"}, {440, 25, "вершиной  A  и основанием в данной плоскости"},
      {}},
     19, {}},
};
// clang-format on

constexpr MatchTask TaskList[] = {
    {"1. В списке приведены простейшие геометрические места точек.", Task1},
    {"2. В списке приведены простейшие геометрические места точек.", Task2},
    {"3. В списке приведены простейшие геометрические места прямых.", Task3},
    {"4. В списке приведены простейшие геометрические места плоскостей.", Task4},
};
constexpr int TaskCount = static_cast<int>(std::size(TaskList));
// Task t, numbered from 1 as the pages are.
const MatchTask& TaskOf(int task) { return TaskList[task - 1]; }

// The first AnswerFlags entry of each task's answers, in order.
constexpr std::array<int, TaskCount> FirstEntries = [] {
    std::array<int, TaskCount> firsts{};
    int first = 0;
    for (int t = 0; t < TaskCount; ++t) {
        firsts[t] = first;
        first += static_cast<int>(TaskList[t].rows.size());
    }
    return firsts;
}();
int FirstEntry(int task) { return FirstEntries[task - 1]; }

// The box of row k from design x1 to x2, white or light yellow.
void RowBox(short highlight, int k, double x1, double x2) {
    Select(highlight == 0 ? ColorBrush(White) : HighlightBrush);
    const double top = MatchBoxTop(k);
    Page.RoundRectangle({x1, top}, {x2, top + MatchRowHeight}, 20);
}
void RowText(const RowLine& line, int k) { Page.Label({line.x, MatchRowTop(k) + line.dy}, 0, 0, line.text); }

// Deals a task: its entries a random arrangement of 1..n in which no answer
// stands in its own row (keys sorted down with the entries, dealt again
// while some answer is in its place).
void Deal(int task) {
    const int n = TaskOf(task).count(), first = FirstEntry(task);
    double key[7];
    bool fixed = true;
    while (fixed) {
        for (int i = 1; i <= n; ++i) {
            AnswerFlags[first + i - 1] = static_cast<short>(i);
            key[i] = RandomKey();
        }
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (key[i] <= key[j]) {
                    std::swap(key[i], key[j]);
                    std::swap(AnswerFlags[first + i - 1], AnswerFlags[first + j - 1]);
                }
        fixed = false;
        for (int i = 1; i <= n; ++i)
            if (AnswerFlags[first + i - 1] == i) fixed = true;
    }
}

void DrawTask(int task) {
    Deal(task);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ColorBrush(White));
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    Page.Label({40, 5}, 0, 0, TaskOf(task).heading);
    Page.Label({70, 28}, 0, 0, "Согласуйте правую и левую части списка.");
    ReleaseFont();
    Select(ThinPen(DarkRed));
    for (int k = 1; k <= TaskOf(task).count(); ++k) {
        loci_quiz::LeftRow(task, 0, k);
        loci_quiz::RightRow(task, 0, k);
    }
    MatchSelectedRow = 0;
    MatchSelectedAnswer = 0;
    // A key pressed while a score panel was shown must not leave the new
    // task dead: drawing a task puts the exercise back in answering mode.
    ExerciseMode6_18 = ExerciseAnswering;
}

void Summary() {
    int right = 0, wrong = 0;
    double points = 0;
    for (int t = 1; t <= TaskCount; ++t) {
        int r = 0;
        const int n = TaskOf(t).count(), first = FirstEntry(t);
        for (int e = 0; e < n; ++e)
            if (AnswerFlags[first + e] == e + 1) ++r;
        const int w = n - r;
        right += r;
        wrong += w;
        points += static_cast<double>(r - w) / n;
    }
    const double score = points * 5 / 4;
    const int grade = MarkOf(score, {1.9, 2.85, 3.85, 4.7});
    DrawExerciseSummary(NoPen, right, wrong, score, grade);
    ExerciseMode6_18 = ExerciseOff;
}

}  // namespace

int loci_quiz::Rows(int task) { return task >= 1 && task <= TaskCount ? TaskOf(task).count() : 0; }
int loci_quiz::First(int task) { return task >= 1 && task <= TaskCount ? FirstEntry(task) : 0; }

void loci_quiz::LeftRow(int task, short highlight, int k) {
    RowBox(highlight, k, MatchStatementLeft, MatchStatementRight);
    SelectTextColour(BlackText);
    LabelFont(20, Times, Regular);
    for (const RowLine& line : TaskOf(task).rows[k - 1].left) RowText(line, k);
    ReleaseFont();
}

// Where the answers' ink must end: inside the right-hand boxes.
constexpr double AnswerTextRight = MatchAnswerRight - 5;

int loci_quiz::RightRow(int task, short highlight, int k) {
    RowBox(highlight, k, MatchAnswerLeft, MatchAnswerRight);
    const MatchTask& t = TaskOf(task);
    const int first = FirstEntry(task);
    for (int e = 0; e < t.count(); ++e) {
        if (AnswerFlags[first + e] != k) continue;
        const MatchRow& row = t.rows[e];
        // The answer's lines keep inside the box: on screens where the
        // letters grow wider than the scale its font is made smaller.
        double h = row.answerHeight;
        for (const RowLine& line : row.right)
            if (line.text) h = Page.LabelHeightFitting(h, Times, Regular, line.x, line.text, AnswerTextRight);
        LabelFont(h, Times, Regular);
        for (const RowLine& line : row.right)
            if (line.text) RowText(line, k);
        ReleaseFont();
        if (row.sign.text) {
            LabelFont(h, Symbol, Regular);
            RowText(row.sign, k);
            ReleaseFont();
        }
        return first + e;
    }
    return 50;
}


namespace {

void FirstTask() {
    SetCaption("    6.18  Вопросы  и  упражнения");
    ExerciseMode6_18 = ExerciseAnswering;
    PrepareAnswerSlots();
    DrawTask(1);
}

void NextTask() { DrawTask(QuestionDue()); }

const StepRoutine Steps[] = {FirstTask, NextTask, NextTask, NextTask, Summary};

}  // namespace

void Illustration6_18() { RunStep(Steps); }
