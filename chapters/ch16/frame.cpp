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
