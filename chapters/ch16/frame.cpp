// What the illustrations of chapter 16 share.
#include "chapters/ch16/frame.h"

// ============================================ illustrations 16.6 to 16.10
void ShadowMarks(int brush, std::initializer_list<Pt> points, double r) { Dots(BuildPen, brush, points, r); }

void NameLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(18, 3, labels);
}

void NumberLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(16, 0, labels);
}

void IndexLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(13, 0, labels);
}

// ========================================== illustrations 16.11 to 16.13
void WipeBox(Pt a, Pt b) {
    SelectSlot(ErasePen);
    SelectSlot(WhiteBrush);
    Rectangle(ScreenDC, Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void LetterLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(17, 3, labels);
}

void SmallIndexLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(12, 0, labels);
}

void AngleLabels(std::initializer_list<OffsetLabel> labels) {
    SetTextColor(ScreenDC, 0);
    Labels(15, 0, labels);
}

void RedMarks(std::initializer_list<Pt> points, double r) { Dots(RayPen, RedBrush, points, r); }
