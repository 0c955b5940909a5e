// The figures and solver calls that the constructions of chapter 6 share.
#include "chapters/ch06/ch06.h"

#include <cmath>

Pt6 CircleLine6(Pt6 c, double r, Pt6 p, double k, bool larger) {
    if (IntersectLineCircle(c.x, c.y, r, p.x, p.y, k) == 0) {
        // The foot of the perpendicular from the centre on the line.
        const double t = ((c.x - p.x) + k * (c.y - p.y)) / (1 + k * k);
        return {p.x + t, p.y + k * t};
    }
    return larger ? Pt6{IsectBX, IsectBY} : Pt6{IsectAX, IsectAY};
}

Pt6 Meet6(Pt6 a, double ka, Pt6 b, double kb) {
    IntersectLines(a.x, a.y, ka, b.x, b.y, kb);
    return {LineIsectX, LineIsectY};
}

Pt6 Lerp6(Pt6 a, Pt6 b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

double SlopeBetween6(Pt6 a, Pt6 b) { return (b.y - a.y) / (b.x - a.x); }

double Dist6(Pt6 a, Pt6 b) { return std::hypot(b.x - a.x, b.y - a.y); }

Pt6 Polar6(Pt6 p, double rx, double ry, double degrees) {
    const double a = degrees * Pi / 180;
    return {p.x + rx * std::cos(a), p.y - ry * std::sin(a)};
}

Pt6 Off6(Pt6 p, double dx, double dy) { return {p.x + dx * ScaleX, p.y + dy * ScaleY}; }

void Seg6(int pen, Pt6 a, Pt6 b) {
    SelectSlot(pen);
    DrawLine(a.x, a.y, b.x, b.y);
}

void Dot6(int pen, int brush, Pt6 p, double r) {
    SelectSlot(pen);
    SelectSlot(brush);
    Mark(p.x, p.y, r);
}

void Mark6(Pt6 p, double r) { Mark(p.x, p.y, r); }

void Ring6(int pen, Pt6 c, double r) {
    SelectSlot(pen);
    CircleOutline(c.x, c.y, r);
}

void Leader6(Pt6 inner, Pt6 outer) {
    UseThinPen(0);
    UseBrush(0);
    DrawLine(inner.x, inner.y, outer.x, outer.y);
    LineTo(ScreenDC, Trunc(outer.x + 20 * ScaleX), Trunc(outer.y));
    DrawArrowHead(inner.x, inner.y, SlopeBetween6(inner, outer), 10 * ScaleY, 1, 2);
}

void Label6(Pt6 p, double dx, double dy, const char* text, double h, int style) {
    LabelFont(h, 0, style);
    Label(p.x, p.y, dx, dy, text);
    ReleaseFont();
}

void Title6(const char* title) { SetWindowTextA((HWND)(HANDLE)MainWindow, title); }

void ProblemPage6(double x, double y, const TextLine* lines, int count, int height, double ruleX,
                  double ruleY) {
    UseThinPen(4);
    DrawLine(ruleX * ScaleX, ruleY * ScaleY, ScreenWidth, ruleY * ScaleY);
    const TextLine heading[] = {{x, y, "Задача:"}};
    SetTextColor(ScreenDC, 0xff0000);
    PrintLines(heading, height, 0, 0, 0);
    SetTextColor(ScreenDC, 0);
    PrintLines(lines, count, height, 0, 0, 0);
}

double SubscriptAfter6(const TextPiece& piece, const PageFont& font, double shift, std::size_t headLen,
                       const char* sub, const PageFont& subFont, double subY) {
    const double lineX = Trunc(PageX(piece.lineX, piece.x) + shift);
    const double x = PieceAfterHead(font, lineX, piece.text, headLen, subFont, sub, Trunc(subY * ScaleY), 1);
    return TextInk(subFont, x, sub).right + ScaleX;
}

double InkEndOf6(const TextPiece& piece, const PageFont& font, double shift, std::size_t headLen) {
    const double lineX = Trunc(PageX(piece.lineX, piece.x) + shift);
    return TextInkN(font, lineX, piece.text, headLen).right + ScaleX;
}
