// Exercise 9.15: the mouse side, the score panel and the six drawings of
// question 2.
//
// The browser hands every left-button release to Quiz9_15Click while
// ExerciseMode9_15 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on (ExerciseScoreShown); while answering a click changes the answer of
// the question on the screen.  Every hit test is strict: a point on a
// border is outside.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

using generalised_positional_quiz::AnswerRowTop, generalised_positional_quiz::StatementTickX,
    generalised_positional_quiz::TickX;

// A tick is drawn 5 design units right of its square's left edge and 9
// below its top.
constexpr Pt TickInSquare{5, 9};
// Question 1's "?" of a wrong answer stands WrongMarkLeftOfTick left of the
// row's tick square and 2 above its top.
constexpr double WrongMarkLeftOfTick = 15;

short& AnswerSlot(int s) { return AnswerFlags[s - 1]; }

// Question 1: the tick of box k, the ticks of the other four erased.
void ClickQuestion1(double x, double y) {
    for (int k = 1; k <= 5; ++k) {
        const double top = AnswerRowTop(k);
        if (!InsideStrict({x, y}, {TickX, top, TickX + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight}))
            continue;
        for (int j = 1; j <= 5; ++j)
            CheckMarkAt(Pt{TickX, AnswerRowTop(j)} + TickInSquare, j == k ? ThickPen(DarkBlue) : ThickPen(White));
        for (int j = 1; j <= 5; ++j) AnswerSlot(j) = 0;
        AnswerSlot(k) = 1;
        return;
    }
}

// Question 2: a click in a drawing's box or in its tick square strikes the
// drawing out, or takes the strike back.
void ClickQuestion2(double x, double y) {
    for (int k = 1; k <= 6; ++k) {
        const double l = AnswerLayout().board6.left[k], t = AnswerLayout().board6.top[k];
        const double tickX = l + 15, tickY = t + AnswerLayout().board6.height + 10;
        if (!InsideStrict({x, y}, {l, t, l + AnswerLayout().board6.width, t + AnswerLayout().board6.height}) &&
            !InsideStrict({x, y}, {tickX, tickY, tickX + AnswerLayout().tickWidth, tickY + AnswerLayout().tickHeight}))
            continue;
        const double tickAtX = l + 20, tickAtY = t + AnswerLayout().board6.height + 20;
        if (AnswerSlot(5 + k) == 0) {
            CheckMarkAt({tickAtX, tickAtY}, ThickPen(Red));
            generalised_positional_quiz::MarkOption(ThickPen(Red), k);
            AnswerSlot(5 + k) = 1;
        } else {
            CheckMarkAt({tickAtX, tickAtY}, ThickPen(White));
            generalised_positional_quiz::DrawOption(k);
            AnswerSlot(5 + k) = 0;
        }
        return;
    }
}

// Question 3: the first card clicked is highlighted, a second one swaps
// the two stages, further clicks on the pair swap them back and forth, and
// the third card starts a new pair.
void ShowPair() {
    DrawSectionAnswerCard(1, generalised_positional_quiz::FirstCard);
    DrawSectionAnswerCard(1, generalised_positional_quiz::SecondCard);
}
void ExchangePair() {
    std::swap(AnswerSlot(11 + generalised_positional_quiz::FirstCard),
              AnswerSlot(11 + generalised_positional_quiz::SecondCard));
}

void ClickQuestion3(double x, double y) {
    int c = 0;
    for (int p = 1; p <= 3; ++p)
        if (InsideStrict({x, y}, {360, 10.0 + 105 * p, 720, 108.0 + 105 * p})) c = p;
    short& first = generalised_positional_quiz::FirstCard;
    short& second = generalised_positional_quiz::SecondCard;
    if (c == 0) {
        for (int p = 1; p <= 3; ++p) DrawSectionAnswerCard(0, p);
        first = second = 0;
        return;
    }
    if (first == 0) {
        first = static_cast<short>(c);
        second = 0;
        DrawSectionAnswerCard(1, c);
    } else if (first == c && second == 0) {
        // The card already chosen: nothing changes.
    } else if (first == c || second == c) {
        ExchangePair();
        ShowPair();
    } else if (second == 0) {
        second = static_cast<short>(c);
        ExchangePair();
        ShowPair();
    } else {
        for (int p = 1; p <= 3; ++p) DrawSectionAnswerCard(0, p);
        first = static_cast<short>(c);
        second = 0;
        DrawSectionAnswerCard(1, c);
    }
}

// Question 4: the tick of a statement toggled.
void ClickQuestion4(double x, double y) {
    for (int k = 1; k <= 5; ++k) {
        const double t = AnswerLayout().rowTop8[k];
        if (InsideStrict({x, y}, {StatementTickX, t, StatementTickX + AnswerLayout().tickWidth,
                                  t + AnswerLayout().tickHeight})) {
            ToggleAnswer(14 + k - 1, Pt{StatementTickX, t} + TickInSquare);
            return;
        }
    }
}


// ------------------------------------------------------- the drawings
constexpr double Vertical = 1.6331239353195370e16;  // tan(pi / 2) as the library gives it

// The drawings of question 2 in design units, about their box's left edge
// and middle.
const View Option(DesignUnits);

void SphereOption(int k, double axisX, double m) {
    const double r = 33, yf = m - 37, yh = m + 37;
    const double yc = yf - r + 13;
    const double xc = axisX - HalfChordAt(r, yc - yf);
    const double rc = axisX - xc;
    const Pt frontCentre{axisX, yf}, planCentre{axisX, yh};
    Select(ThickPen(Black));
    Option.Arc(frontCentre, r, (yc - yf) / (xc - axisX), Vertical, SecondToSecond);
    Option.Path({Pt{axisX, yf - r}, Pt{axisX, yc}, Pt{xc, yc}});
    if (k == 1) {
        Option.Circle(planCentre, r);
        Option.Arc(planCentre, rc, Vertical, -Vertical, SecondToSecond);
        Option.Line(Pt{axisX, yh - rc}, Pt{axisX, yh + rc});
    } else {
        Option.Arc(planCentre, r, Vertical, -Vertical, FirstToFirst);
        Option.Arc(planCentre, rc, Vertical, -Vertical, SecondToSecond);
        Option.Line(Pt{axisX, yh - r}, Pt{axisX, yh + r});
    }
    Select(DashDotPen(Black));
    Option.Line(Pt{axisX, yf - r - 5}, Pt{axisX, yh + r + 2});
    Option.Line(Pt{axisX - r - 5, yf}, Pt{axisX + r + 5, yf});
    Option.Line(Pt{axisX - r - 5, yh}, Pt{axisX + r + 5, yh});
}

void ConeOption(int k, double axisX, double m) {
    const double r = 34, yh = m + 37;
    const Pt apex{axisX, m - 67};
    const double baseY = m - 5;
    // Where the level cut meets the left generator, and the radius of the
    // cone's circle at that level.
    const Pt cutOnLeftGenerator = 0.27 * apex + 0.73 * Pt{axisX - r, baseY};
    const double cutRadius = axisX - cutOnLeftGenerator.x;
    const double xq = axisX + (k == 3 ? 12 : 10);
    const Pt planCentre{axisX, yh};
    Select(ThickPen(Black));
    Option.Path(
        {apex, Pt{axisX + r, baseY}, Pt{axisX - r, baseY}, cutOnLeftGenerator, Pt{xq, cutOnLeftGenerator.y}, apex});
    Option.Circle(planCentre, r);
    const double h = HalfChordAt(k == 3 ? cutRadius : r, xq - axisX);
    if (k == 3) {
        const double kq = -h / (xq - axisX);
        Option.Arc(planCentre, cutRadius, kq, -kq, FirstToFirst);
    }
    Option.Line(planCentre, Pt{xq, yh - h});
    Option.Line(planCentre, Pt{xq, yh + h});
    Option.Line(DashedPen(Black), Pt{xq, yh + h}, Pt{xq, yh - h});
    Select(DashDotPen(Black));
    Option.Line(Pt{axisX, m - 72}, Pt{axisX, yh + r + 2});
    Option.Line(Pt{axisX - r - 5, yh}, Pt{axisX + r + 5, yh});
}

void CylinderOption(int k, double l, double m) {
    const double x0 = l + 20, x1 = x0 + 140, x2 = x0 + 110;
    const double yf = m - 37, yh = m + 37;
    const double r = 30, depth = k == 5 ? 10 : 12;
    Select(ThickPen(Black));
    Option.Path({Pt{x0, yf - r + depth}, Pt{x2, yf - r + depth}, Pt{x2, yf - r}, Pt{x1, yf - r}, Pt{x1, yf + r},
                 Pt{x0, yf + r}, Pt{x0, yf - r + depth}});
    if (k == 5) {
        const double half = 15;
        Option.Path({Pt{x0, yh - half}, Pt{x2, yh - half}, Pt{x2, yh - r}, Pt{x1, yh - r}, Pt{x1, yh + r},
                     Pt{x0, yh + r}, Pt{x0, yh - half}});
    } else {
        const double w = 24;
        Option.Rectangle(Pt{x0, yh - r}, Pt{x1, yh + r});
        Option.Path({Pt{x0, yh + w}, Pt{x2, yh + w}, Pt{x2, yh - w}, Pt{x0, yh - w}});
    }
    Select(DashDotPen(Black));
    Option.Line(Pt{x0 - 10, yh}, Pt{x1 + 10, yh});
    Option.Line(Pt{x0 - 10, yf}, Pt{x1 + 10, yf});
    // The diameter's dimension.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Option.Line(Pt{x1, yf - r}, Pt{x1 + 30, yf - r});
    Option.Line(Pt{x1, yf + r}, Pt{x1 + 30, yf + r});
    Option.Line(Pt{x1 + 25, yf - r}, Pt{x1 + 25, yf + r});
    Option.ArrowHead(Pt{x1 + 25, yf + r}, 200, 10, View::BackTowardsSmallerX, View::WholeHead);
    Option.ArrowHead(Pt{x1 + 25, yf - r}, -200, 10, View::BackTowardsSmallerX, View::WholeHead);
    Select(ColorBrush(White));
    Option.Dots({Pt{x1 + 17, yf}}, 4.5);
    Option.Line(Pt{x1 + 12, yf - 5}, Pt{x1 + 22, yf + 5});
}

}  // namespace

void generalised_positional_quiz::DrawOption(int k) {
    if (k < 1 || k > 6) return;
    const double left = AnswerLayout().board6.left[k], top = AnswerLayout().board6.top[k];
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    Option.Rectangle(Pt{left, top}, Pt{left + AnswerLayout().board6.width, top + AnswerLayout().board6.height});
    const double m = AnswerLayout().board6.midY[k];
    const double axisX = left + 100;
    if (k <= 2) SphereOption(k, axisX, m);
    else if (k <= 4) ConeOption(k, axisX, m);
    else CylinderOption(k, left, m);
}

void generalised_positional_quiz::MarkOption(Pen pen, int k) {
    if (k < 1 || k > 6) return;
    const double l = AnswerLayout().board6.left[k], t = AnswerLayout().board6.top[k];
    const double r = l + AnswerLayout().board6.width, b = t + AnswerLayout().board6.height;
    Select(pen);
    Option.Line(Pt{l, t}, Pt{r, b});
    Option.Line(Pt{l, b}, Pt{r, t});
}

void generalised_positional_quiz::Score() {
    const int q = QuestionOnScreen();
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    switch (q) {
    case 1:
        for (int k : {1, 2, 3, 5})
            if (AnswerSlot(k) != 0) WrongMarkAt({TickX - WrongMarkLeftOfTick, AnswerRowTop(k) - 2});
        break;
    case 2:
        for (int k : {1, 3, 6})
            if (AnswerSlot(5 + k) != 0)
                WrongMarkAt({AnswerLayout().board6.left[k] + AnswerLayout().tickWidth + 25,
                             AnswerLayout().board6.top[k] + AnswerLayout().board6.height + 8});
        break;
    case 3:
        for (int p = 1; p <= 3; ++p)
            if (AnswerSlot(11 + p) != p) WrongMarkAt({700, 180.0 + 105 * (p - 1)});
        break;
    case 4:
        if (AnswerSlot(16) != 0) WrongMarkAt({410, AnswerLayout().rowTop8[2]});
        if (AnswerSlot(18) != 0) WrongMarkAt({410, AnswerLayout().rowTop8[4]});
        break;
    default: break;
    }
    ReleaseFont();
    int right = 0, wrong = 0;
    const double points = generalised_positional_quiz::Points(q, &right, &wrong);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode9_15 = ExerciseScoreShown;
}

void Quiz9_15Click(LPARAM lParam) {
    if (ExerciseMode9_15 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    const int q = QuestionOnScreen();
    if (q < 1 || q > 4) return;
    if (ClickDoneButton({x, y}, ExerciseMode9_15, generalised_positional_quiz::Score, Illustration9_15)) return;
    if (ExerciseMode9_15 != ExerciseAnswering) return;
    switch (q) {
    case 1: ClickQuestion1(x, y); break;
    case 2: ClickQuestion2(x, y); break;
    case 3: ClickQuestion3(x, y); break;
    case 4: ClickQuestion4(x, y); break;
    default: break;
    }
}
