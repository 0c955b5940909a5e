// Exercise 7.18, "Вопросы и упражнения": four questions on curves and a
// summary with the grade.
//
// The steps draw the questions in order: question 1 (six statements, the
// wrong ones to be struck out) when the item opens, question 2 (three cut
// cones to be named), questions 3 and 4 (four small drawings each, see
// illustration7_18_pictures.cpp), then the summary.  While question q is
// on the screen QuestionOnScreen() is q, which is how the click handler and the
// score panel know the question shown.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

short ExerciseMode7_18 = ExerciseOff;

namespace {

// The page's texts, frames and boxes at their design places, scaled when drawn.
const View Page(DesignUnits);
// Where each question's title stands.
constexpr Pt QuestionTitleAt = {40, 10};

// The exercise's questions, a page each, and the summary's page after
// the last.
// Each question's number of entries and its divisor, question 1 first,
// their entries following one another from entry 0.
constexpr TickQuestions<4> Questions = LayTickQuestions(0, {{6, 3}, {9, 3}, {4, 2}, {4, 2}});
constexpr int QuestionCount = Questions.count;
constexpr int SummaryPage = QuestionCount + 1;

// The right entries: statements 2, 3 and 6 struck; frame 1 "эллипс",
// frame 2 "парабола", frame 3 "гипербола"; pictures 3 and 4 of question 3;
// pictures 2 and 3 of question 4.
constexpr int RightEntries[] = {1, 2, 5, 7, 9, 14, 17, 18, 20, 21};

// The statements of question 1: their lines and bands, below the row top.
struct Statement {
    const char* first;
    double firstDy;
    const char* second;  // nullptr: one line
    double secondX;
    double bandTop, bandBottom;
};
// clang-format off
const Statement Statements[7] = {
    {nullptr, 0, nullptr, 0, 0, 0},
    {"Кривая – это  однопараметрическое  множество  точек", 0, nullptr, 0, -5, 30},
    {"Кривая – это многопараметрическое  множество  точек", 0, nullptr, 0, -5, 30},
    {"Эллипс – трансцендентная  кривая", 0, nullptr, 0, -5, 30},
    {"При  проецировании  касательная  к  кривой", -10, "переходит в касательную к  её  проекции", 345, -10, 42},
    {"Несобственные  точки  кривой  при  проецировании", -10, "переходят в несобственные точки проекции", 318,
     -10, 42},
    {"Горизонтальная проекция вертикальной гелисы – спираль Архимеда", 0, nullptr, 0, -5, 30},
};
// clang-format on

void TitleFont() { LabelFont(25, Times, Regular); }

void Question1() {
    SetCaption("    7.18  Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode7_18 = ExerciseAnswering;
    // The statements over the six rows in a random order.
    LayStatementRows(6, AnswerLayout().top + 10, 60);
    DealStatementRows(6);
    ClearScreen();
    DrawStatementBand(AnswerLayout().rowTop8, 6);
    SelectTextColour(BlackText);
    TitleFont();
    Page.Label(QuestionTitleAt, 0, 0, "1. Зачеркните  неправильные  высказывания");
    ReleaseFont();
    for (int k = 1; k <= 6; ++k) curves_quiz::DrawStatement(k);
}

// ------------------------------------------------------------ question 2
// The cone of frame f (0 to 2): apex and base ends, design units.
struct Cone {
    double vx, vy, b1x, b2x, by;
};
Cone ConeOf(int f) {
    const double vx = AnswerLayout().naming.left[f + 1] + 115, vy = AnswerLayout().top + 20;
    return {vx, vy, vx - 90, vx + 90, vy + 190};
}

// The three cones lit from the front: each a fan of 59 triangles from the
// right base end to just short of the left one, dark at both ends, each
// triangle filled and outlined in its own colour (triangle i has the same
// colour in every cone).
void ShadeCones() {
    const double r = 90;
    for (int i = 1; i <= 59; ++i) {
        const double w = std::pow(std::sin(Radians(3 * i + 1.8)), 0.65);
        // The shade's channels, each cut to its whole level (w lies in 0..1).
        const int grey = static_cast<int>(250 * w), blue = static_cast<int>(245 * w);
        const FillColour colour = {grey, grey, blue};
        for (int f = 0; f < 3; ++f) {
            const Cone cone = ConeOf(f);
            Page.FilledFace(colour,
                            {{cone.vx, cone.vy},
                             {cone.vx + r * std::cos(Radians((i - 1) * 3)), cone.by},
                             {cone.vx + r * std::cos(Radians(i * 3)), cone.by}},
                            colour);
        }
    }
}

void Question2() {
    SetNamingBoard({.left = {{{20, 280, 540}}}, .width = 230, .height = 230, .bottom = 345});
    ClearScreen();
    DrawNamingBoard();
    ShadeCones();
    for (int f = 0; f < 3; ++f) {
        const Cone cone = ConeOf(f);
        double s1x, s1y, s2x, s2y;
        if (f == 0) {  // ellipse
            s1x = 0.65 * cone.vx + 0.35 * cone.b2x;
            s1y = 0.65 * cone.vy + 0.35 * cone.by;
            s2x = 0.25 * cone.vx + 0.75 * cone.b1x;
            s2y = 0.25 * cone.vy + 0.75 * cone.by + 1;
        } else if (f == 1) {  // parabola: parallel to the generator B1 V
            s1x = 0.7 * cone.vx + 0.3 * cone.b2x;
            s1y = 0.7 * cone.vy + 0.3 * cone.by;
            const double k = (cone.vy - cone.by) / (cone.vx - cone.b1x);
            s2x = s1x + (cone.by - s1y) / k;
            s2y = cone.by;
        } else {  // hyperbola
            s1x = 0.8 * cone.vx + 0.2 * cone.b2x;
            s1y = 0.8 * cone.vy + 0.2 * cone.by;
            s2x = cone.b1x + 70;
            s2y = cone.by;
        }
        Select(ThinPen(Black));
        Page.Path({{cone.b1x, cone.by}, {cone.vx, cone.vy}, {cone.b2x, cone.by}});
        Page.Line(ThickPen(Black), Pt{cone.b2x, cone.by}, Pt{cone.b1x, cone.by});
        Page.Line(WideMidBluePen, Pt{s1x, s1y}, Pt{s2x, s2y});
    }
    Select(DashDotPen(Black));
    for (int f = 0; f < 3; ++f) {
        const Cone cone = ConeOf(f);
        Page.Line({cone.vx, cone.vy - 5}, {cone.vx, cone.by + 5});
    }
    SelectTextColour(BlackText);
    TitleFont();
    Page.Label(QuestionTitleAt, 0, 0, "2.  Назовите  конические  сечения");
    for (int f = 0; f < 3; ++f) {
        const double x = AnswerLayout().naming.left[f + 1] + 35;
        Page.Label({x, 372}, 0, 0, "парабола");
        Page.Label({x, 437}, 0, 0, "эллипс");
        Page.Label({x, 502}, 0, 0, "гипербола");
    }
    ReleaseFont();
}

// ---------------------------------------------------- questions 3 and 4
void DrawPictureQuestion(int q) {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    for (int k = 1; k <= 4; ++k) curves_quiz::DrawPicture(q, k);
    SelectTextColour(BlackText);
    TitleFont();
    if (q == 3) {
        Page.Label(QuestionTitleAt, 0, 0, "3. Укажите чертежи,  где точка  A  принадлежит");
        Page.Label({320, 35}, 0, 0, "изображённой  окружности");
    } else {
        Page.Label(QuestionTitleAt, 0, 0, "4.  На  каком  чертеже  плоскость  пересекает  поверхность");
        Page.Label({470, 35}, 0, 0, "по  окружности?");
    }
    ReleaseFont();
}

void Summary() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(QuestionCount, curves_quiz::Points, &totalRight, &totalWrong);
    const double score = points * 0.25 * 5;
    DrawExerciseSummary(NoPen, totalRight, totalWrong, score, curves_quiz::Grade(score));
    ExerciseMode7_18 = ExerciseOff;
}

}  // namespace

void curves_quiz::DrawStatement(int k) {
    if (k < 1 || k > 6) return;
    const Statement& s = Statements[k];
    const double r = AnswerLayout().rowTop8[k];
    Select(AnswerBandPen);
    Select(AnswerBandBrush);
    Page.Rectangle({95, r + s.bandTop}, {740, r + s.bandBottom});
    TitleFont();
    Page.Label({100, r + s.firstDy}, 0, 0, s.first);
    if (s.second) Page.Label({s.secondX, r + 15}, 0, 0, s.second);
    ReleaseFont();
}

double curves_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question < 1 || question > QuestionCount) return 0;
    return ScoreTicks(Questions[question], IsRight, right, wrong);
}

bool curves_quiz::IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

int curves_quiz::Grade(double points) { return MarkOf(points, {1.9, 2.85, 3.85, 4.75}); }

void Illustration7_18() {
    const int q = QuestionDue();
    if (q > SummaryPage) return;
    // A question drawn while a score panel is shown (a key press with its score shown)
    // takes answers again: drawing a question puts the exercise back in
    // answering mode.
    if (q >= 2 && q <= QuestionCount && ExerciseMode7_18 != ExerciseOff) ExerciseMode7_18 = ExerciseAnswering;
    // An exercise: each question step first puts it back in answering mode.
    switch (q) {
    case 1: Question1(); break;
    case 2: Question2(); break;
    case 3: DrawPictureQuestion(3); break;
    case 4: DrawPictureQuestion(4); break;
    case SummaryPage: Summary(); break;
    }
    AdvanceStep();
}
