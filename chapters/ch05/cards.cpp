// The seventeen cards of the first part of chapter 5 in the chapter grid.
// Every card is a title of one or two lines and a sketch given as a table of
// strokes in design units of the unscrolled grid, drawn by one routine.
#include "chapters/ch05/ch05.h"

#include <cmath>

namespace {

// One stroke of a sketch.  pen: 't' thin, 'T' thick, 'd' dotted, 'w' the
// white pen, 0 the pen in force.  kind:
//   'L' polyline through n points;
//   'G' polygon of n corners, filled with the white brush;
//   'M' white point marks of radius 2 at n points (outlined in the thin pen);
//   'P' point marks of radius 2 filled with the point brush (red or blue);
//   'C' circle about (p0, p1) of radius p2, filled with the white brush;
//   'D' dot of radius p2 about (p0, p1) in the pen and brush in force;
//   'E' ellipse arc about (p0, p1) of radii p2 (x ScaleX) and p3 (x ScaleY)
//       from the direction of (p4, p5) to that of (p6, p7); 'e' the same
//       with both radii x ScaleX;
//   'A' circle arc about (p0, p1) of radius p2 (x ScaleY, or x ScaleX when
//       p6 is not 0) between the slopes p3 and p4, choice p5.
// Under the card of 5.2 an x may also carry a shift by the card's length:
// see Card5_2.
struct CardStroke {
    char pen;
    char kind;
    int n;
    double p[16];
};

struct CardSpec {
    int item;
    double titleX, titleY;
    const char* title;
    double title2X, title2Y;
    const char* title2;     // nullptr: a title of one line
    const CardStroke* strokes;
    int count;
};

double CardX(double x) { return x * ScaleX; }
double CardY(double y) { return y * ScaleY - ScrollPixels; }

void UseCardPen(char pen, bool hovered) {
    switch (pen) {
    case 't': SelectSlot(hovered ? 190 : 196); break;
    case 'T': SelectSlot(hovered ? 210 : 216); break;
    case 'd': SelectSlot(hovered ? 218 : 217); break;
    case 'w': SelectSlot(195); break;
    default: break;
    }
}

void DrawStroke(const CardStroke& s, bool hovered) {
    switch (s.kind) {
    case 'L':
        DrawLine(CardX(s.p[0]), CardY(s.p[1]), CardX(s.p[2]), CardY(s.p[3]));
        for (int k = 2; k < s.n; ++k) LineTo(ScreenDC, Trunc(CardX(s.p[2 * k])), Trunc(CardY(s.p[2 * k + 1])));
        break;
    case 'G':
        SelectSlot(85);
        for (int k = 0; k < s.n; ++k) {
            QuadPts[k].x = Trunc(CardX(s.p[2 * k]));
            QuadPts[k].y = Trunc(CardY(s.p[2 * k + 1]));
        }
        Polygon(ScreenDC, QuadPts.data(), s.n);
        break;
    case 'M':
    case 'P':
        SelectSlot(hovered ? 190 : 196);
        SelectSlot(s.kind == 'M' ? 85 : (hovered ? 80 : 75));
        for (int k = 0; k < s.n; ++k) DrawCircle(CardX(s.p[2 * k]), CardY(s.p[2 * k + 1]), 2 * ScaleY);
        break;
    case 'C':
        SelectSlot(85);
        DrawCircle(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleY);
        break;
    case 'D': DrawCircle(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleY); break;
    case 'E':
    case 'e':
        DrawEllipseArc(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleX, s.p[3] * (s.kind == 'e' ? ScaleX : ScaleY),
                       CardX(s.p[4]),
                       CardY(s.p[5]), CardX(s.p[6]), CardY(s.p[7]));
        break;
    case 'A':
        DrawCircleArcBetweenSlopes(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * (s.p[6] != 0 ? ScaleX : ScaleY),
                                   s.p[3], s.p[4], static_cast<int>(s.p[5]));
        break;
    default: break;
    }
}

// Visibility by scroll and hover, then the frame and the title.  Returns
// false when the card is not drawn.
bool CardFrame(int item, double x, double y, const char* title, double x2, double y2, const char* title2) {
    const int r = (item - 1) / 3;
    const int c = (item - 1) % 3;
    if (!CardShown(item)) return false;
    DrawCardFrame(static_cast<short>(r), static_cast<short>(c));
    TextAt(Trunc(CardX(x)), Trunc(CardY(y)), title);
    if (title2) TextAt(Trunc(CardX(x2)), Trunc(CardY(y2)), title2);
    return true;
}

void DrawStrokes(int item, const CardStroke* strokes, int count) {
    const bool hovered = HoverItem == item;
    for (int i = 0; i < count; ++i) {
        UseCardPen(strokes[i].pen, hovered);
        DrawStroke(strokes[i], hovered);
    }
}

template <int N>
void DrawCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke (&strokes)[N]) {
    if (CardFrame(item, x, y, title, x2, y2, title2)) DrawStrokes(item, strokes, N);
}

const CardStroke Sketch1[] = {
    {'T', 'L', 2, {78, 68, 130, 35}},
    {0, 'L', 2, {78, 140, 130, 95}},
    {0, 'L', 2, {102, 168, 176, 148}},
    {'t', 'L', 2, {30, 85, 180, 85}},
    {0, 'L', 2, {160, 95, 79, 165}},
    {0, 'L', 2, {78, 68, 78, 85}},
    {0, 'L', 2, {130, 35, 130, 85}},
    {0, 'L', 2, {91, 155, 102, 168}},
    {0, 'L', 2, {143, 110, 176, 148}},
    {0, 'M', 6, {78, 68, 130, 35, 78, 140, 130, 95, 102, 168, 176, 148}},
};

const CardStroke Sketch3[] = {
    {'T', 'L', 2, {600, 85, 650, 40}},
    {0, 'L', 2, {600, 120, 650, 170}},
    {0, 'L', 2, {650, 170, 720, 170}},
    {0, 'L', 2, {650, 40, 720, 85}},
    {'t', 'L', 2, {536, 95, 766, 95}},
    {0, 'L', 2, {600, 85, 720, 85}},
    {0, 'L', 2, {720, 170, 720, 85}},
    {0, 'e', 0, {650, 170, 70, 70, 720, 170, 600, 120}},
    {0, 'L', 2, {650, 35, 650, 60}},
    {0, 'L', 2, {650, 70, 650, 95}},
    {0, 'L', 3, {668, 81, 680, 85, 668, 89}},
    {0, 'M', 6, {600, 85, 650, 40, 600, 120, 650, 170, 720, 170, 720, 85}},
    {'t', 'D', 0, {650, 65, 1}},
};

const CardStroke Sketch4[] = {
    {'w', 'G', 3, {80, 303, 115, 293, 170, 340}},
    {0, 'G', 3, {80, 303, 166, 353, 119, 276}},
    {'t', 'L', 2, {20, 270, 248, 270}},
    {0, 'L', 4, {80, 240, 115, 215, 170, 260, 80, 240}},
    {0, 'L', 4, {80, 303, 115, 293, 170, 340, 80, 303}},
    {'d', 'L', 4, {80, 303, 166, 353, 119, 276, 80, 303}},
    {'T', 'L', 2, {80, 240, 193, 240}},
    {0, 'L', 2, {80, 303, 193, 331}},
    {0, 'M', 4, {81, 240, 81, 303, 146, 240, 146, 319}},
};

const CardStroke Sketch5[] = {
    {'t', 'L', 2, {279, 270, 507, 270}},
    {0, 'E', 0, {385, 270, 28, 28, 410, 257, 357, 270}},
    {0, 'E', 0, {385, 270, 49, 49, 429, 248, 336, 270}},
    {0, 'A', 0, {385, 270, 76, -0.52, -1.41, 0, 1}},
    {0, 'A', 0, {385, 270, 76, 1.41, 0, 3, 1}},
    {0, 'A', 0, {385, 270, 70, -0.52, -1.91, 0, 1}},
    {0, 'A', 0, {385, 270, 70, 1.91, 0, 3, 1}},
    {'T', 'G', 4, {410, 288, 453, 307, 447, 325, 429, 321}},
    {0, 'G', 4, {357, 288, 309, 307, 315, 325, 336, 321}},
    {0, 'L', 3, {500, 212, 385, 270, 385, 350}},
    {0, 'L', 2, {453, 236, 410, 257}},
    {0, 'L', 6, {400, 280, 480, 300, 460, 350, 420, 330, 400, 280, 410, 288}},
    {0, 'L', 2, {480, 300, 453, 307}},
    {0, 'L', 2, {460, 350, 447, 325}},
    {0, 'L', 2, {420, 330, 429, 321}},
    {0, 'L', 2, {400, 270, 410, 257}},
    {0, 'L', 2, {480, 270, 453, 236}},
    {0, 'L', 2, {460, 270, 447, 239}},
    {0, 'L', 2, {420, 270, 429, 248}},
};

const CardStroke Sketch6[] = {
    {'T', 'L', 3, {724, 213, 652, 275, 711, 341}},
    {0, 'L', 2, {652, 275, 627, 354}},
    {'t', 'L', 2, {537, 275, 767, 275}},
    {0, 'A', 0, {652, 275, 57, -0.909, -3.156, 1, 0}},
    {0, 'L', 2, {695, 275, 635, 329}},
    {0, 'M', 3, {695, 238, 695, 275, 635, 329}},
};

const CardStroke Sketch7[] = {
    {'t', 'L', 2, {17, 442, 247, 442}},
    {0, 'A', 0, {156, 442, 19, 2.012, 0.75, 1, 0}},
    {0, 'L', 2, {132, 454, 156, 472}},
    {'T', 'G', 3, {82, 468, 92, 489, 132, 454}},
    {0, 'G', 3, {82, 400, 92, 419, 132, 430}},
    {0, 'G', 3, {156, 472, 140, 524, 169, 530}},
    {0, 'L', 2, {156, 442, 194, 518}},
    {0, 'L', 3, {86, 389, 156, 442, 101, 519}},
};

const CardStroke Sketch8[] = {
    {'t', 'L', 2, {277, 442, 507, 442}},
    {0, 'A', 0, {416, 442, 19, 2.012, 0.75, 1, 0}},
    {'T', 'L', 2, {416, 442, 454, 518}},
    {0, 'L', 3, {346, 389, 416, 442, 361, 519}},
    {0, 'C', 0, {416, 506, 22}},
};

const CardStroke Sketch9[] = {
    {'t', 'L', 2, {570, 480, 698, 480}},
    {0, 'L', 2, {646, 397, 682, 440}},
    {0, 'A', 0, {687, 400, 20, -6.8688, -0.36397, 2, 0}},
    {'T', 'L', 2, {604, 510, 655, 510}},
    {0, 'L', 2, {604, 468, 655, 426}},
    {0, 'P', 7, {687, 400, 684, 420, 636, 529, 636, 451, 706, 393, 640, 495, 640, 456}},
};

const CardStroke Sketch10[] = {
    {'T', 'G', 4, {119, 570, 76, 594, 106, 621, 128, 611}},
    {0, 'G', 4, {119, 710, 106, 708, 76, 683, 128, 677}},
    {0, 'G', 3, {139, 594, 184, 570, 176, 621}},
    {0, 'L', 2, {119, 570, 106, 621}},
    {0, 'L', 2, {119, 710, 76, 683}},
    {0, 'L', 3, {165, 695, 131, 640, 131, 631}},
    {'t', 'L', 2, {17, 640, 247, 640}},
    {0, 'A', 0, {131, 640, 53, 1.60726, 0, 0, 0}},
    {0, 'A', 0, {131, 640, 7, 1.60726, 0, 0, 0}},
    {0, 'A', 0, {131, 640, 44, 1.60726, 0, 0, 0}},
    {0, 'A', 0, {131, 640, 30, 1.60726, 0, 0, 0}},
    {'d', 'L', 2, {161, 611, 184, 570}},
    {0, 'L', 2, {128, 677, 106, 708}},
    {0, 'L', 2, {76, 594, 128, 611}},
};

const CardStroke Sketch11[] = {
    {'T', 'L', 2, {325, 690, 455, 600}},
    {0, 'P', 1, {345, 595}},
};

const CardStroke Sketch12[] = {
    {'t', 'L', 2, {639, 627, 660, 671}},
    {'T', 'L', 2, {590, 679, 710, 665}},
    {0, 'L', 2, {590, 631, 710, 617}},
};

const CardStroke Sketch13[] = {
    {'t', 'L', 2, {119, 807, 140, 851}},
    {'T', 'L', 2, {80, 830, 180, 770}},
    {0, 'L', 2, {70, 859, 190, 845}},
};

const CardStroke Sketch14[] = {
    {'T', 'G', 3, {330, 880, 400, 820, 490, 840}},
    {0, 'P', 1, {360, 780}},
};

const CardStroke Sketch15[] = {
    {'t', 'L', 2, {536, 815, 766, 815}},
    {0, 'L', 2, {590, 772, 590, 767}},
    {0, 'L', 2, {550, 772, 550, 767}},
    {'T', 'L', 2, {590, 770, 550, 770}},
    {0, 'L', 3, {760, 750, 640, 815, 715, 890}},
    {0, 'L', 3, {690, 750, 570, 815, 645, 890}},
};

const CardStroke Sketch16[] = {
    {'t', 'L', 2, {20, 995, 248, 995}},
    {'T', 'G', 3, {120, 1007, 147, 1007, 168, 1052}},
    {0, 'G', 3, {120, 965, 147, 932, 168, 980}},
    {0, 'L', 3, {120, 928, 65, 995, 169, 1073}},
    {0, 'P', 2, {105, 1010, 105, 971}},
};

const CardStroke Sketch17[] = {
    {'T', 'G', 3, {350, 960, 430, 1040, 460, 980}},
    {0, 'G', 3, {310, 970, 390, 1050, 420, 990}},
    {'d', 'L', 2, {371, 981, 407, 1017}},
};

}  // namespace

void Card5_1() { DrawCard(1, 15, 12, "5.1 Замена плоскостей проекций", 0, 0, nullptr, Sketch1); }

// The moved views of 5.2 stand a length of the sketch further right: its x
// values add Length1 (whole) or Length1 / 2 (the direction strokes and arrow
// heads) in device pixels.
void Card5_2() {
    if (!CardFrame(2, 274, 12, "5.2 Плоскопараллельное смещение", 0, 0, nullptr)) return;
    Length1 = std::sqrt(std::pow(50 * ScaleX, 2) + std::pow(65 * ScaleY, 2)) + 4;
    const bool hovered = HoverItem == 2;
    const double l = Length1, h = Length1 / 2;
    // x (design), shift (pixels), y (design) for each end.
    struct Seg {
        char pen;
        double x1, s1, y1, x2, s2, y2;
    };
    const Seg segs[] = {
        {'T', 300, 0, 75, 350, 0, 40},       {0, 300, 0, 105, 350, 0, 170},
        {0, 410, 0, 120, 410, l, 120},       {0, 410, 0, 75, 410, l, 40},
        {'t', 277, 0, 95, 508, 0, 95},       {0, 300, 0, 75, 410, 0, 75},
        {0, 350, 0, 40, 410, l, 40},         {0, 410, l, 120, 410, l, 40},
        {0, 410, 0, 120, 410, 0, 75},        {0, 333, h, 133, 318, h, 146},
        {0, 407, h, 127, 414, h, 112},       {0, 380, h, 40, 368, h, 44},
        {0, 380, h, 40, 368, h, 36},
    };
    for (const Seg& s : segs) {
        UseCardPen(s.pen, hovered);
        DrawLine(CardX(s.x1) + s.s1, CardY(s.y1), CardX(s.x2) + s.s2, CardY(s.y2));
    }
    // The arrow head on the lower link ends 12 pixels left of its tip.
    DrawLine(CardX(360) + h, CardY(75), CardX(360) - 12 + h, CardY(79));
    DrawLine(CardX(360) + h, CardY(75), CardX(360) - 12 + h, CardY(71));
    SelectSlot(hovered ? 190 : 196);
    SelectSlot(85);
    const double marks[][3] = {{300, 0, 75}, {350, 0, 40}, {300, 0, 105}, {350, 0, 170},
                               {410, 0, 120}, {410, l, 120}, {410, 0, 75}, {410, l, 40}};
    for (const auto& m : marks) DrawCircle(CardX(m[0]) + m[1], CardY(m[2]), 2 * ScaleY);
}

void Card5_3() {
    DrawCard(3, 534, 12, "5.3 Поворот вокруг проецирую-", 680, 29, "щей прямой", Sketch3);
}
void Card5_4() { DrawCard(4, 15, 192, "5.4  Поворот  вокруг  прямой", 190, 208, "уровня", Sketch4); }
void Card5_5() { DrawCard(5, 275, 192, "5.5  Поворот  вокруг  следа", 0, 0, nullptr, Sketch5); }
void Card5_6() { DrawCard(6, 535, 192, "5.6  Способ  совмещения", 0, 0, nullptr, Sketch6); }
void Card5_7() { DrawCard(7, 15, 372, "5.7  Способ  совмещения", 0, 0, nullptr, Sketch7); }
void Card5_8() { DrawCard(8, 274, 372, "5.8  Способ  совмещения", 0, 0, nullptr, Sketch8); }
void Card5_9() { DrawCard(9, 535, 372, "5.9  Сложные  перемещения", 0, 0, nullptr, Sketch9); }
void Card5_10() { DrawCard(10, 15, 552, "5.10  Сложные  перемещения", 0, 0, nullptr, Sketch10); }
void Card5_11() {
    DrawCard(11, 274, 552, "5.11  Расстояние  от  точки", 420, 568, "до  прямой", Sketch11);
}
void Card5_12() {
    DrawCard(12, 535, 552, "5.12  Расстояние  между  парал-", 620, 569, "лельными  прямыми", Sketch12);
}
void Card5_13() { DrawCard(13, 15, 732, "5.13  Скрещивающиеся  прямые", 0, 0, nullptr, Sketch13); }
void Card5_14() {
    DrawCard(14, 275, 732, "5.14  Расстояние  от  точки", 400, 747, "до  плоскости", Sketch14);
}
void Card5_15() { DrawCard(15, 534, 732, "5.15  Параллельные  плоскости", 0, 0, nullptr, Sketch15); }
void Card5_16() { DrawCard(16, 15, 912, "5.16  Параллельные  плоскости", 0, 0, nullptr, Sketch16); }
void Card5_17() { DrawCard(17, 273, 912, "5.17  Расстояние  между", 405, 928, "плоскостями", Sketch17); }
