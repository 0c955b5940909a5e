// The routine that draws every card of chapter 4 from its table, and the
// small helpers the chapter's illustrations share.
#include "chapters/ch04/ch04.h"

namespace {

// Items count from 1 and fill the grid three to a row: item 5 gives row 1, column 1.
int Row(int item) { return (item - 1) / 3; }
int Column(int item) { return (item - 1) % 3; }

// Lower case selects a thin pen, upper case a thick one. The letters w and W ignore hovering, and
// an unlisted letter leaves the pen in force, so a stroke can inherit its predecessor's.
void UseCardPen(char pen, bool hovered) {
    switch (pen) {
    case 't': UseThinPen(hovered ? 9 : 15); break;
    case 'T': UseThickPen(hovered ? 9 : 15); break;
    case 'd': SelectSlot(hovered ? 218 : 217); break;
    case 'w': UseThinPen(14); break;
    case 'W': UseThickPen(14); break;
    default: break;
    }
}

void DrawStroke(const Ch4Stroke& s, double ox, double oy, bool hovered) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    auto X = [&](double u) { return (ox + u) * sx; };
    // ScrollPixels is already in pixels, so it comes off after scaling.
    auto Y = [&](double v) { return (oy + v) * sy - ScrollPixels; };
    switch (s.kind) {
    case 'L':
        DrawLine(X(s.p[0]), Y(s.p[1]), X(s.p[2]), Y(s.p[3]));
        // Here n counts points, not numbers: with n = 3 the first segment uses p[0] to p[3] and
        // one LineTo continues to (p[4], p[5]).
        for (int k = 2; k < s.n; ++k) LineTo(ScreenDC, Trunc(X(s.p[2 * k])), Trunc(Y(s.p[2 * k + 1])));
        break;
    case 'G':
        // The points go through the shared QuadPts buffer, so n must not exceed its size. Polygon
        // closes the outline itself.
        for (int k = 0; k < s.n; ++k) QuadPts[k] = {Trunc(X(s.p[2 * k])), Trunc(Y(s.p[2 * k + 1]))};
        Polygon(ScreenDC, QuadPts.data(), s.n);
        break;
    case 'M':
        for (int k = 0; k < s.n; ++k) DrawCircle(X(s.p[2 * k]), Y(s.p[2 * k + 1]), 2 * sy);
        break;
    case 'C': DrawCircle(X(s.p[0]), Y(s.p[1]), s.p[2] * sy); break;
    case 'A':
        DrawEllipseArcBetweenSlopes(X(s.p[0]), Y(s.p[1]), s.p[2] * sx, s.p[3] * sy, s.p[4], s.p[5],
                                    static_cast<int>(s.p[6]));
        break;
    case 'a':
        DrawCircleArcBetweenSlopes(X(s.p[0]), Y(s.p[1]), s.p[2] * sy, s.p[3], s.p[4], static_cast<int>(s.p[5]));
        break;
    // Draws nothing: the chosen slot serves the strokes after it. A zero p[1] means no separate
    // hover slot.
    case 'B': {
        const int slot = static_cast<int>(hovered && s.p[1] != 0 ? s.p[1] : s.p[0]);
        SelectSlot(slot);
        break;
    }
    default: break;
    }
}

}  // namespace

bool DrawCh4Card(const Ch4Card& card) {
    const int r = Row(card.item);
    const int c = Column(card.item);
    if (!CardShown(card.item)) return false;
    DrawCardFrame(r, c);
    // Titles are placed in whole-grid units, without the cell offset that the strokes get.
    TextAt(Trunc(card.titleX * ScaleX), Trunc(card.titleY * ScaleY - ScrollPixels), card.title);
    if (card.title2)
        TextAt(Trunc(card.title2X * ScaleX), Trunc(card.title2Y * ScaleY - ScrollPixels), card.title2);
    const bool hovered = HoverItem == card.item;
    UseBrush(14);
    // Item 5 has its cell origin at (258, 180).
    const double ox = 258.0 * c;
    const double oy = 180.0 * r;
    for (int i = 0; i < card.count; ++i) {
        UseCardPen(card.strokes[i].pen, hovered);
        DrawStroke(card.strokes[i], ox, oy, hovered);
    }
    return true;
}

void SetIllustrationTitle(const char* title) { SetWindowTextA((HWND)(HANDLE)MainWindow, title); }

void PointMark(double x, double y) { MarkWith(x, y, 3, 4, 14); }
