// Illustration 4.17: through a point A the line a perpendicular to a line m
// and to a horizontal h.  a' is perpendicular to h'; a lies in the plane
// through A perpendicular to m (its horizontal h1, h1' perpendicular to m',
// and frontal f1, f1'' perpendicular to m''); a point B of a' is lifted into
// that plane by a line 1-2 of it, which gives B'' and with it a''.
#include "chapters/ch04/ch04.h"

namespace {

constexpr int StepCount = 10;

double Sx() { return ScaleX; }
double Sy() { return ScaleY; }

struct ViewPoint {
    double x, f, h;   // x, frontal y, horizontal y (device pixels)
};

ViewPoint A, M1, M2, H1, H2, One, Two, B;
double SlopeH, SlopeMh, SlopeMf, EaX, EaY, H1EndX, H1EndY, E12x, E12y, EaFy;

void Labels(double h, int style, std::initializer_list<OffsetLabel> labels) {
    DrawLabelGroup(h, 0, style, labels);
}

void Dot(int pen, double x, double y) { MarkWith(x, y, 3, pen, 14); }

void Link(double x, double y1, double y2) {
    SelectSlot(131);
    DrawLine(x, y1, x, y2);
}

void Corner(double x, double y, double k, double dotDown) {
    SlopeVector(-1 / k, 13 * Sy());
    const double ux = LineIsectX, uy = LineIsectY;
    SlopeVector(k, 13 * Sy());
    RightAngleCorner(x, y, ux, uy, LineIsectX, LineIsectY, 0, dotDown);
}

void GivenLines() {
    UseThinPen(0);
    DrawLine(0, OriginY, OriginX, OriginY);
    UseThickPen(4);
    DrawLine(M1.x, M1.f, M2.x, M2.f);
    DrawLine(M1.x, M1.h, M2.x, M2.h);
    DrawLine(H1.x, H1.f, H2.x, H2.f);
    DrawLine(H1.x, H1.h, H2.x, H2.h);
}

void GivenLabels() {
    SetTextColor(ScreenDC, 0);
    Labels(21, 3, {{A.x, A.f, 12, -15, "A''"}, {A.x, A.h, 12, -10, "A'"}, {M1.x, M1.f, 0, 0, "m''"},
                   {M1.x, M1.h, 0, 0, "m'"}, {H1.x, H1.f, 15, -22, "h''"}, {H1.x, H1.h, 15, 5, "h'"}});
}

// ------------------------------------------------------------ text pages
void Piece(double x, double y, int h, int face, int style, const char* text, double shift = 0) {
    const TextLine line[] = {{x, y, text}};
    PrintLines(line, h, face, style, shift);
}
void Number(double x, double y, const char* text) {
    SetTextColor(ScreenDC, 0xff0000);
    Piece(x, y, ScaledFontHeight(21.5), 0, 0, text);
    SetTextColor(ScreenDC, 0);
}
int BodyHeight() { return TwoLevelFontHeight(21.5, 20.5); }
int LetterHeight() { return ScaledFontHeight(22); }

}  // namespace

void Text4_17Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0xff0000);
    Piece(455, 30, ScaledFontHeight(23), 0, 0, "Задача:");
    SetTextColor(ScreenDC, 0);
    const TextLine lines[] = {{523, 30, "Через  данную точку"}, {725, 30, "про-"}, {455, 53, "вести  перпендикуляр  к"}, {717, 53, "и"}};
    PrintLines(lines, BodyHeight(), 0, 0, 0);
    const double s = BandShift(0, -3, -4, 0, 0);
    Piece(707, 29, LetterHeight(), 0, 3, "A", s);
    Piece(695, 53, LetterHeight(), 0, 3, "m", s);
    Piece(735, 52, LetterHeight(), 0, 3, "h .");
}

void Text4_17Page2() {
    if (TextHidden == 1) return;
    UseThinPen(4);
    DrawLine(455 * Sx(), 80 * Sy(), ScreenWidth, 80 * Sy());
    Number(465, 90, "1)");
    const TextLine lines[] = {{489, 90, "Так  как  искомая"}, {710, 90, "пер-"}, {493, 113, "пендикулярна  к"}, {688, 113, ",  то"}};
    PrintLines(lines, BodyHeight(), 0, 0, 0);
    const double s = BandShift(0, -1, -4, 0, 0);
    Piece(693, 90, LetterHeight(), 0, 3, "a", s);
    Piece(672, 112, LetterHeight(), 0, 3, "h");
    Piece(730, 112, LetterHeight(), 0, 3, "a'");
    Piece(769, 112, LetterHeight(), 0, 3, "h'");
    Piece(749, 109, ScaledFontHeight(25), 1, 0, "^");
}

void Text4_17Page3() {
    if (TextHidden == 1) return;
    Number(465, 140, "2)");
    const TextLine lines[] = {{489, 140, "Строим  плоскость"}, {742, 140, "через"}, {489, 163, "заданную  точку"},
                              {690, 163, "перпенди-"}, {489, 186, "кулярно  прямой"}};
    PrintLines(lines, BodyHeight(), 0, 0, 0);
    const double s = BandShift(0, -3, -4, 0, 0);
    Piece(676, 139, LetterHeight(), 0, 3, "h", s);
    Piece(698, 140, LetterHeight(), 0, 3, ", f", s);
    Piece(671, 162, LetterHeight(), 0, 3, "A", s);
    Piece(648, 186, LetterHeight(), 0, 3, "m", s);
    Piece(686, 148, ScaledFontHeight(16), 0, 0, "1", s);
    Piece(715, 148, ScaledFontHeight(16), 0, 0, "1", s);
    Piece(648, 136, ScaledFontHeight(25), 1, 0, "S (", s);
    Piece(727, 136, ScaledFontHeight(25), 1, 0, ")", s);
}

void Text4_17Page4() {
    if (TextHidden == 1) return;
    Number(465, 213, "3)");
    const TextLine lines[] = {{489, 213, "Искомая  прямая  принадлежит"}, {508, 236, ",  что  и  позволяет  найти"},
                              {489, 259, "её  проекцию"}};
    PrintLines(lines, TwoLevelFontHeight(22, 21), 0, 0, 0);
    Piece(652, 259, LetterHeight(), 0, 3, "a''.", BandShift(0, -5, -6, 0, 0));
    Piece(489, 233, ScaledFontHeight(25), 1, 0, "S");
}

void Illustration4_17() {
    if (StepIndex == StepCount) return;
    const double sx = Sx(), sy = Sy();
    switch (StepIndex) {
    case 0:
        SetIllustrationTitle("   4.17  Перпенндикуляр  к паре  прямых");
        OriginY = 290 * sy;
        OriginX = 430 * sx;
        A = {234 * sx, 136 * sy, 518 * sy};
        M1 = {28 * sx, 182 * sy, 494 * sy};
        M2 = {190 * sx, 50 * sy, 314 * sy};
        H1 = {310 * sx, 152 * sy, 398 * sy};
        H2 = {418 * sx, 152 * sy, 362 * sy};
        GivenLines();
        Dot(4, A.x, A.f);
        Dot(4, A.x, A.h);
        GivenLabels();
        Text4_17Page1();
        break;
    case 1:
        SlopeH = (H2.h - H1.h) / (H2.x - H1.x);
        SlopeVector(-1 / SlopeH, 150 * sy);
        EaX = A.x - LineIsectX, EaY = A.h - LineIsectY;
        UseThickPen(9);
        DrawLine(A.x, A.h, EaX, EaY);
        Dot(4, A.x, A.h);
        Labels(21, 3, {{EaX, EaY, 37, 72, "a'"}});
        Text4_17Page2();
        break;
    case 2:
        SlopeMh = (M2.h - M1.h) / (M2.x - M1.x);
        SlopeVector(-1 / SlopeMh, 250 * sy);
        H1EndX = A.x - LineIsectX, H1EndY = A.h - LineIsectY;
        IntersectLines(A.x, A.h, -1 / SlopeMh, M1.x, M1.h, SlopeMh);
        Corner(LineIsectX, LineIsectY, SlopeMh, 0);
        UseThickPen(6);
        DrawLine(A.x, A.h, H1EndX, H1EndY);
        DrawLine(A.x, A.f, H1EndX, A.f);
        Dot(4, A.x, A.h);
        Dot(4, A.x, A.f);
        Labels(21, 3, {{H1EndX, H1EndY, 18, -8, "h'"}, {H1EndX, A.f, 5, -26, "h''"}});
        Labels(15, 0, {{H1EndX, H1EndY, 28, 2, "1"}, {H1EndX, A.f, 16, -17, "1"}});
        Text4_17Page3();
        break;
    case 3:
        SlopeMf = (M2.f - M1.f) / (M2.x - M1.x);
        SlopeVector(-1 / SlopeMf, 160 * sy);
        One = {A.x - LineIsectX, A.f - LineIsectY, A.h};
        IntersectLines(A.x, A.f, -1 / SlopeMf, M1.x, M1.f, SlopeMf);
        Corner(LineIsectX, LineIsectY, SlopeMf, 1);
        UseThickPen(6);
        DrawLine(A.x, A.f, One.x, One.f);
        DrawLine(A.x, A.h, One.x, One.h);
        Dot(4, A.x, A.h);
        Dot(4, A.x, A.f);
        Labels(21, 3, {{One.x, One.f, 30, 8, "f ''"}, {One.x, One.h, 30, 3, "f '"}});
        Labels(15, 0, {{One.x, One.f, 37, 19, "1"}, {One.x, One.h, 37, 14, "1"}});
        break;
    case 4: {
        B.h = OriginY + 144 * sy;
        B.x = A.x - (B.h - A.h) * SlopeH;
        const double k1B = (B.h - One.h) / (B.x - One.x);
        IntersectLines(B.x, B.h, k1B, A.x, A.h, -1 / SlopeMh);
        Two = {LineIsectX, A.f, LineIsectY};
        const double k12 = (Two.f - One.f) / (Two.x - One.x);
        SlopeVector(k12, 260 * sy);
        E12x = One.x + LineIsectX, E12y = One.f + LineIsectY;
        UseThickPen(6);
        DrawLine(One.x, One.h, B.x, B.h);
        Dot(6, One.x, One.h);
        Dot(6, B.x + sx, B.h);
        Dot(6, Two.x + sx, Two.h);
        Labels(21, 3, {{B.x, B.h, 10, -20, "B'"}});
        Labels(16, 0, {{One.x, One.h, -15, 3, "1'"}, {Two.x, Two.h, -5, 7, "2'"}});
        Text4_17Page4();
        break;
    }
    case 5:
        Link(One.x, One.h, One.f);
        Link(Two.x, Two.h, Two.f);
        Dot(6, One.x, One.f);
        Dot(6, Two.x, Two.f);
        Dot(6, One.x, One.h);
        Dot(6, Two.x + sx, Two.h);
        Labels(16, 0, {{One.x, One.f, -22, -2, "1''"}, {Two.x, Two.f, -18, 4, "2''"}});
        break;
    case 6:
        UseThickPen(6);
        DrawLine(One.x, One.f, E12x, E12y);
        Dot(6, One.x, One.f);
        break;
    case 7:
        B.f = One.f + (B.x - One.x) * (Two.f - One.f) / (Two.x - One.x);
        Link(B.x, B.h, B.f);
        Dot(4, B.x + sx, B.f + sy);
        Dot(4, B.x + sx, B.h);
        Labels(21, 3, {{B.x, B.f, 10, -10, "B''"}});
        break;
    case 8: {
        const double ka = (B.f - A.f) / (B.x - A.x);
        EaFy = A.f + (EaX - A.x) * ka;
        UseThickPen(9);
        DrawLine(A.x, A.f, EaX, EaFy);
        Dot(4, B.x + sx, B.f + sy);
        Dot(4, A.x, A.f);
        Labels(21, 3, {{A.x, A.f, -5, 27, "a''"}});
        break;
    }
    case 9:
        WhiteRectPx(0, 0, OriginX, ScreenHeight);
        GivenLines();
        UseThickPen(9);
        DrawLine(A.x, A.f, EaX, EaFy);
        DrawLine(A.x, A.h, EaX, EaY);
        Dot(4, A.x, A.f);
        Dot(4, A.x, A.h);
        GivenLabels();
        Labels(21, 3, {{EaX, EaY, 37, 72, "a'"}, {A.x, A.f, -5, 27, "a''"}});
        break;
    default: break;
    }
    StepIndex++;
}
