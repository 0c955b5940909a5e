// Exercise 9.15: the mouse side, the score panel and the six drawings of
// question 2.
//
// The browser hands every left-button release to Quiz9_15Click while
// ExerciseMode9_15 is above 0.  The "готово" button shows the score panel
// (mode 1) or moves on (mode 2); in mode 1 a click changes the answer of
// the question on the screen.  Every hit test is strict: a point on a
// border is outside.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


short& AnswerSlot(int s) { return AnswerFlags[s - 1]; }

// Question 1: the tick of box k, the ticks of the other four erased.
void ClickQuestion1(double x, double y) {
    for (int k = 1; k <= 5; ++k) {
        const double top = 140 + 60 * (k - 1);
        if (!InsideStrict(x, y, 415, top, 415 + Answers.tickWidth, top + Answers.tickHeight)) continue;
        for (int j = 1; j <= 5; ++j)
            CheckMarkAt(420, 140 + 60 * (j - 1) + 9, j == k ? ThickPen(DarkBlue) : ThickPen(White));
        for (int j = 1; j <= 5; ++j) AnswerSlot(j) = 0;
        AnswerSlot(k) = 1;
        return;
    }
}

// Question 2: a click in a drawing's box or in its tick square strikes the
// drawing out, or takes the strike back.
void ClickQuestion2(double x, double y) {
    for (int k = 1; k <= 6; ++k) {
        const double l = Answers.slot6Left[k], t = Answers.slot6Top[k];
        const double tickX = l + 15, tickY = t + Answers.slot6Height + 10;
        if (!InsideStrict(x, y, l, t, l + Answers.slot6Width, t + Answers.slot6Height) &&
            !InsideStrict(x, y, tickX, tickY, tickX + Answers.tickWidth, tickY + Answers.tickHeight))
            continue;
        const double tickAtX = l + 20, tickAtY = t + Answers.slot6Height + 20;
        if (AnswerSlot(5 + k) == 0) {
            CheckMarkAt(tickAtX, tickAtY, ThickPen(Red));
            Quiz9_15MarkOption(ThickPen(Red), k);
            AnswerSlot(5 + k) = 1;
        } else {
            CheckMarkAt(tickAtX, tickAtY, ThickPen(White));
            Quiz9_15DrawOption(k);
            AnswerSlot(5 + k) = 0;
        }
        return;
    }
}

// Question 3: the first card clicked is highlighted, a second one swaps
// the two stages, further clicks on the pair swap them back and forth, and
// the third card starts a new pair.
void ShowPair() {
    DrawSectionAnswerCard(1, Quiz9_15FirstCard);
    DrawSectionAnswerCard(1, Quiz9_15SecondCard);
}
void ExchangePair() { std::swap(AnswerSlot(11 + Quiz9_15FirstCard), AnswerSlot(11 + Quiz9_15SecondCard)); }

void ClickQuestion3(double x, double y) {
    int c = 0;
    for (int p = 1; p <= 3; ++p)
        if (InsideStrict(x, y, 360, 10 + 105 * p, 720, 108 + 105 * p)) c = p;
    short& first = Quiz9_15FirstCard;
    short& second = Quiz9_15SecondCard;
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
        const double t = Answers.rowTop[k];
        if (InsideStrict(x, y, 400, t, 400 + Answers.tickWidth, t + Answers.tickHeight)) {
            ToggleAnswer(14 + k - 1, 405, t + 9);
            return;
        }
    }
}


// ------------------------------------------------------- the drawings
constexpr double Vertical = 1.6331239353195370e16;  // tan(pi / 2) as the library gives it

void SphereOption(int k, double axisX, double m) {
    const double r = 33 * ScaleY, yf = m - Sy(37), yh = m + Sy(37);
    const double yc = yf - r + Sy(13);
    const double xc = axisX - HalfChordAt(r, yc - yf);
    const double rc = axisX - xc;
    Select(ThickPen(Black));
    DrawCircleArcBetweenSlopes(axisX, yf, r, (yc - yf) / (xc - axisX), Vertical, SecondToSecond);
    Path({{axisX, yf - r}, {axisX, yc}, {xc, yc}});
    if (k == 1) {
        EllipseOutline({axisX, yh}, r);
        DrawCircleArcBetweenSlopes(axisX, yh, rc, Vertical, -Vertical, SecondToSecond);
        DrawLine(axisX, yh - rc, axisX, yh + rc);
    } else {
        DrawCircleArcBetweenSlopes(axisX, yh, r, Vertical, -Vertical, FirstToFirst);
        DrawCircleArcBetweenSlopes(axisX, yh, rc, Vertical, -Vertical, SecondToSecond);
        DrawLine(axisX, yh - r, axisX, yh + r);
    }
    Select(DashDotPen(Black));
    DrawLine(axisX, yf - r - Sy(5), axisX, yh + r + Sy(2));
    DrawLine(axisX - r - Sx(5), yf, axisX + r + Sx(5), yf);
    DrawLine(axisX - r - Sx(5), yh, axisX + r + Sx(5), yh);
}

void ConeOption(int k, double axisX, double m) {
    const double r = 34 * ScaleY, yh = m + Sy(37);
    const double ax = axisX, ay = m - Sy(67), by = m - Sy(5);
    const double px = 0.27 * ax + 0.73 * (axisX - r), py = 0.27 * ay + 0.73 * by;
    const double rs = axisX - px;
    const double xq = axisX + Sx(k == 3 ? 12 : 10);
    Select(ThickPen(Black));
    const double front[12] = {ax, ay, axisX + r, by, axisX - r, by, px, py, xq, py, ax, ay};
    DrawPath(front, 6);
    EllipseOutline({axisX, yh}, r);
    const double h = HalfChordAt(k == 3 ? rs : r, xq - axisX);
    if (k == 3) {
        const double kq = -h / (xq - axisX);
        DrawCircleArcBetweenSlopes(axisX, yh, rs, kq, -kq, FirstToFirst);
    }
    DrawLine(axisX, yh, xq, yh - h);
    DrawLine(axisX, yh, xq, yh + h);
    Select(DashedPen(Black));
    DrawLine(xq, yh + h, xq, yh - h);
    Select(DashDotPen(Black));
    DrawLine(axisX, m - Sy(72), axisX, yh + r + Sy(2));
    DrawLine(axisX - r - Sx(5), yh, axisX + r + Sx(5), yh);
}

void CylinderOption(int k, double l, double m) {
    const double x0 = l + Sx(20), x1 = x0 + Sx(140), x2 = x0 + Sx(110);
    const double yf = m - Sy(37), yh = m + Sy(37);
    const double r = 30 * ScaleY, depth = (k == 5 ? 10 : 12) * ScaleY;
    Select(ThickPen(Black));
    // clang-format off
    const double front[14] = {x0, yf - r + depth, x2, yf - r + depth, x2, yf - r, x1, yf - r,
                              x1, yf + r,        x0, yf + r,         x0, yf - r + depth};
    // clang-format on
    DrawPath(front, 7);
    if (k == 5) {
        const double half = 15 * ScaleY;
        // clang-format off
        const double top[14] = {x0, yh - half, x2, yh - half, x2, yh - r, x1, yh - r,
                                x1, yh + r,    x0, yh + r,    x0, yh - half};
        // clang-format on
        DrawPath(top, 7);
    } else {
        const double w = 24 * ScaleY;
        DrawRectangle(Trunc(x0), Trunc(yh - r), Trunc(x1), Trunc(yh + r));
        const double cut[8] = {x0, yh + w, x2, yh + w, x2, yh - w, x0, yh - w};
        DrawPath(cut, 4);
    }
    Select(DashDotPen(Black));
    DrawLine(x0 - Sx(10), yh, x1 + Sx(10), yh);
    DrawLine(x0 - Sx(10), yf, x1 + Sx(10), yf);
    // The diameter's dimension.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawLine(x1, yf - r, x1 + Sx(30), yf - r);
    DrawLine(x1, yf + r, x1 + Sx(30), yf + r);
    DrawLine(x1 + Sx(25), yf - r, x1 + Sx(25), yf + r);
    DrawArrowHead(x1 + Sx(25), yf + r, 200, 10 * ScaleY, 0, 2);
    DrawArrowHead(x1 + Sx(25), yf - r, -200, 10 * ScaleY, 0, 2);
    Select(ColorBrush(White));
    DrawCircle(x1 + Sx(17), yf, 4.5 * ScaleY);
    DrawLine(x1 + Sx(12), yf - Sy(5), x1 + Sx(22), yf + Sy(5));
}

}  // namespace

void Quiz9_15DrawOption(int k) {
    if (k < 1 || k > 6) return;
    const double left = Answers.slot6Left[k], top = Answers.slot6Top[k];
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    DrawRectangle(DevX(left), DevY(top), DevX(left + Answers.slot6Width), DevY(top + Answers.slot6Height));
    // The drawings in device pixels about the box's left edge and middle.
    const double l = Sx(left), m = Sy(Answers.slot6MidY[k]);
    const double axisX = l + Sx(100);
    if (k <= 2) SphereOption(k, axisX, m);
    else if (k <= 4) ConeOption(k, axisX, m);
    else CylinderOption(k, l, m);
}

void Quiz9_15MarkOption(Pen pen, int k) {
    if (k < 1 || k > 6) return;
    const double l = Answers.slot6Left[k], t = Answers.slot6Top[k];
    const double r = l + Answers.slot6Width, b = t + Answers.slot6Height;
    Select(pen);
    DrawLine(Sx(l), Sy(t), Sx(r), Sy(b));
    DrawLine(Sx(l), Sy(b), Sx(r), Sy(t));
}

void Quiz9_15Score() {
    const int q = StepIndex;
    SelectTextColour(RedText);
    SelectFont(0, Trunc(28 * ScaleY), Times, Bold);
    switch (q) {
    case 1:
        for (int k : {1, 2, 3, 5})
            if (AnswerSlot(k) != 0) WrongMarkAt(400, 140 + 60 * (k - 1) - 2);
        break;
    case 2:
        for (int k : {1, 3, 6})
            if (AnswerSlot(5 + k) != 0)
                WrongMarkAt(Answers.slot6Left[k] + Answers.tickWidth + 25,
                            Answers.slot6Top[k] + Answers.slot6Height + 8);
        break;
    case 3:
        for (int p = 1; p <= 3; ++p)
            if (AnswerSlot(11 + p) != p) WrongMarkAt(700, 180 + 105 * (p - 1));
        break;
    case 4:
        if (AnswerSlot(16) != 0) WrongMarkAt(410, Answers.rowTop[2]);
        if (AnswerSlot(18) != 0) WrongMarkAt(410, Answers.rowTop[4]);
        break;
    default: break;
    }
    ReleaseFont();
    int right = 0, wrong = 0;
    const double points = Quiz9_15Points(q, &right, &wrong);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode9_15 = 2;
}

void Quiz9_15Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode9_15 < 1) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    const int q = StepIndex;
    if (q < 1 || q > 4) return;
    if (DoneButtonHit(x, y)) {
        PressDoneButton(782);
        Sleep(100);
        if (ExerciseMode9_15 == 1) {
            Quiz9_15Score();
        } else {
            ExerciseMode9_15 = 1;
            Illustration9_15();
        }
        return;
    }
    if (ExerciseMode9_15 != 1) return;
    switch (q) {
    case 1: ClickQuestion1(x, y); break;
    case 2: ClickQuestion2(x, y); break;
    case 3: ClickQuestion3(x, y); break;
    case 4: ClickQuestion4(x, y); break;
    default: break;
    }
}
