// Exercise 11.18: the mouse side, the score panels and the final page.
//
// The browser hands every left-button release to Quiz11_18Click while
// ExerciseMode11_18 is not ExerciseOff.  The "готово" button (at the top right on
// question 4, at the bottom right otherwise) shows the question's score
// panel while answering and moves on to the next page with its score shown; any other click
// answers the question on the screen, while answering only.  Every hit test is
// strict: a point on a border is outside.
#include "chapters/ch11/exercise11_18.h"
#include "kit/drawing.h"

#include <utility>

namespace {

// The right entries of questions 1, 2, 4 and 5 (question 3 is scored by
// position).
constexpr int RightEntries[] = {1, 2, 3, 4, 9, 19, 21, 26, 27, 28};
bool IsRight(int entry) { return InAnswerKey(RightEntries, entry); }

// Each question's number of entries and its divisor, question 1 first,
// their entries following one another from entry 1.  Question 3's five
// entries hold the stage shown at each position and are scored by position
// (Points), over its five positions.
constexpr TickQuestions<5> Questions = LayTickQuestions(1, {{8, 4}, {4, 1}, {5, 5}, {9, 3}, {4, 2}});

// The name boxes of question 4 lie d units below the frames' bottom.
const double NameBoxDy[3] = {30, 95, 160};
const double NameTickY[3] = {384, 449, 514};

// The "готово" button stands at the top right on question 4, over its
// naming board, at the bottom right on the others.
DoneButtonCorner DoneCorner(int q) { return q == 4 ? DoneButtonCorner::TopRight : DoneButtonCorner::BottomRight; }

void ClickRows(double x, double y, double left, int n, int firstEntry) {
    for (int k = 1; k <= n; ++k) {
        const double top = AnswerLayout().rowTop8[k];
        if (InsideStrict({x, y}, {left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight}))
            ToggleAnswer(firstEntry + k - 1, {left + 5, top + 9});
    }
}

// Question 3: the stage cards picked and exchanged.
void HighlightPair() {
    developments_quiz::DrawStageCard(1, StagePickFirst);
    developments_quiz::DrawStageCard(1, StagePickSecond);
}
void ExchangePair() {
    std::swap(AnswerFlags[Questions[3].Entry(StagePickFirst)], AnswerFlags[Questions[3].Entry(StagePickSecond)]);
    HighlightPair();
}
void AllCardsPlain() {
    for (int p = 1; p <= Questions[3].count; ++p) developments_quiz::DrawStageCard(0, p);
}

void ClickStages(double x, double y) {
    int hit = 0;
    for (int p = 1; p <= Questions[3].count; ++p)
        if (InsideStrict({x, y}, {380, 40.0 + 80 * p, 770, 98.0 + 80 * p})) hit = p;
    short& first = StagePickFirst;
    short& second = StagePickSecond;
    if (hit == 0) {
        AllCardsPlain();
        first = second = 0;
        return;
    }
    const short p = static_cast<short>(hit);
    if (first == 0) {
        first = p;
        second = 0;
        developments_quiz::DrawStageCard(1, p);
    } else if (first == p && second == 0) {
        // the picked card again: nothing
    } else if (first == p || second == p) {
        ExchangePair();
    } else if (second == 0) {
        second = p;
        ExchangePair();
    } else {
        AllCardsPlain();
        first = p;
        second = 0;
        developments_quiz::DrawStageCard(1, p);
    }
}

// Question 4: a name box picks its name for its drawing; the drawing's
// other names and the same name under the other drawings lose their ticks.
void ClickNameBox(double x, double y) {
    for (int f = 0; f < 3; ++f) {
        for (int o = 0; o < 3; ++o) {
            const double left = AnswerLayout().naming.left[f + 1], top = AnswerLayout().naming.bottom + NameBoxDy[o];
            if (!InsideStrict({x, y}, {left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight}))
                continue;
            const double tickX = left + 5;
            for (int other = 0; other < 3; ++other) {
                if (other == o) continue;
                CheckMarkAt({tickX, NameTickY[other]}, ThickPen(White));
                AnswerFlags[18 + 3 * f + other] = 0;
            }
            for (int g = 0; g < 3; ++g) {
                if (g == f) continue;
                CheckMarkAt({AnswerLayout().naming.left[g + 1] + 5, NameTickY[o]}, ThickPen(White));
                AnswerFlags[18 + 3 * g + o] = 0;
            }
            CheckMarkAt({tickX, NameTickY[o]}, ThickPen(DarkBlue));
            AnswerFlags[18 + 3 * f + o] = 1;
            return;
        }
    }
}


}  // namespace

double developments_quiz::Points(int question, int* right, int* wrong) {
    *right = 0;
    *wrong = 0;
    if (question == 3) {
        const TickQuestion& stages = Questions[3];
        for (int p = 1; p <= stages.count; ++p) {
            if (AnswerFlags[stages.Entry(p)] == p) ++*right;
            else ++*wrong;
        }
        return (double)(*right - *wrong) / stages.divisor;
    }
    if (question < 1 || question > Questions.count) return 0;
    return ScoreTicks(Questions[question], IsRight, right, wrong);
}

int developments_quiz::Grade(int right, int wrong) {
    const int net = right - wrong;
    int grade = 0;
    if (net > 4) grade = 1;
    if (net > 6) grade = 2;
    if (net > 8) grade = 3;
    if (net > 10) grade = 4;
    if (net > 12) grade = 5;
    return grade;
}

void Quiz11_18Click(LPARAM position) {
    const int q = QuestionOnScreen();
    if (q < 1 || q > 5 || ExerciseMode11_18 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(position);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode11_18, developments_quiz::Score, Illustration11_18, DoneCorner(q))) return;
    if (ExerciseMode11_18 != ExerciseAnswering) return;
    switch (q) {
    case 1: ClickRows(x, y, 60, Questions[1].count, Questions[1].first); break;
    case 2: ClickRows(x, y, 470, Questions[2].count, Questions[2].first); break;
    case 3: ClickStages(x, y); break;
    case 4: ClickNameBox(x, y); break;
    case 5: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, Questions[5].first); break;
    default: break;
    }
}

namespace {
// Where the "?" of answer k of question q stands: beside statement row k
// (question 1) or option row k (question 2), beside name box k of the
// naming board (question 4, the boxes frame by frame), by box k of the
// board of four (question 5).
Pt WrongMarkPlace(int q, int k) {
    switch (q) {
    case 1: return WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
    case 2: return {453, AnswerLayout().rowTop8[k] - 2};
    case 4: {
        const int frame = (k - 1) / 3 + 1, name = (k - 1) % 3;
        return {AnswerLayout().naming.left[frame] - 15, AnswerLayout().naming.bottom + NameBoxDy[name] - 2};
    }
    default: return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
    }
}
}  // namespace

// The score panel of the question on the screen: a red "?" beside every
// wrong answer given (on question 3, by every card out of its place), then
// right answers, errors and points in one line at design y 65; the exercise
// goes to ExerciseScoreShown.
void developments_quiz::Score() {
    const int q = QuestionOnScreen();
    if (q < 1 || q > Questions.count) return;
    int right = 0, wrong = 0;
    SelectTextColour(RedText);
    const double points = developments_quiz::Points(q, &right, &wrong);
    if (q == 3) {
        const TickQuestion& stages = Questions[3];
        LabelFont(28, Times, Bold);
        for (int p = 1; p <= stages.count; ++p)
            if (AnswerFlags[stages.Entry(p)] != p) WrongMarkAt({753, 70.0 + 80 * p});
        ReleaseFont();
    } else {
        MarkWrongTicks(q, Questions[q], IsRight, WrongMarkPlace);
    }
    DrawExerciseScoreLine(right, wrong, points, DoneCorner(q));
    ExerciseMode11_18 = ExerciseScoreShown;
}

void developments_quiz::FinalPage() {
    int totalRight = 0, totalWrong = 0;
    double points = SumQuizPoints(Questions.count, developments_quiz::Points, &totalRight, &totalWrong);
    points = points * 0.2 * 5;
    // The whole screen in the colour of the answer band, outlined in the
    // pen of that colour, so that no line of the last page frames it.
    DrawExerciseSummary(AnswerBandPen, totalRight, totalWrong, points,
                        developments_quiz::Grade(totalRight, totalWrong));
    ExerciseMode11_18 = ExerciseOff;
}
