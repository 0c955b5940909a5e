// Illustration 5.10: the height of a pyramid SABC and the true shape of its
// base by compound moves.  A new frontal plane perpendicular to the base's
// horizontal h is turned about P until X1 lies on X, so the edge view of the
// base and the true height are built in the fixed system; a second change
// of planes with X2 laid out on a free part of the drawing gives the true
// shape; finally the foot L of the height is carried back.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr COLORREF CrimsonNoteText = 3276950;   // (150, 0, 50)

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ThickAxisPen = ThickPen(0);
constexpr Pen EdgePen = ThickPen(4);
constexpr Pen TransferPen = EmeraldPen;
constexpr Pen ThinLinkPen = ThinPen(2);
constexpr Pen CarryPen = ThinPen(9);

constexpr int S = 0, A = 1, B = 2, C = 3;
// The slope of the base's horizontal h' (the first new axis runs
// perpendicular to it).
double SlopeH;

// A letter label (italic 20) with its subscript (normal 15) 11 right, 9 down.
void SubLabel(double x, double y, double dx, double dy, const char* text, const char* sub) {
    Labels(20, 0, 3, {{x, y, dx, dy, text}});
    Labels(15, 0, 0, {{x, y, dx + 11, dy + 9, sub}});
}
// A bar `len` units long along the top edge of a label at (x, y) + (dx, dy).
// Equal-length strokes in ThinPen 9: n of them about (x, y), stepping by
// (sx, sy) design units on a slanted line, or stacked on a vertical one.
void Strokes(double x, double y, int n, bool vertical, double sy = -3) {
    static const double stack[4][4] = {{0}, {-3, 3}, {0, 6, -6}, {0, 6, -6, 12}};
    Select(CarryPen);
    for (int k = 0; k < n; ++k) {
        const double cx = vertical ? x : x + 7 * k * ScaleX;
        const double cy = vertical ? y + stack[n - 1][k] * ScaleY : y + sy * k * ScaleY;
        DrawLine(cx - 7 * ScaleX, cy - 3 * ScaleY, cx + 7 * ScaleX, cy + 3 * ScaleY);
    }
}
// An arrowhead: strokes from tip + (ax, ay) to the tip and on to tip + (bx, by).
void Arrow(double x, double y, double ax, double ay, double bx, double by) {
    Select(ThinLinkPen);
    DrawLine(x + ax * ScaleX, y + ay * ScaleY, x, y);
    PathTo({x + bx * ScaleX, y + by * ScaleY});
}

void Edges() {
    Select(EdgePen);
    for (int i : {A, B, C}) front.Line(S, i);
    front.Line(A, B);
    front.Line(B, C);
    for (int i : {A, B, C}) plan.Line(S, i);
    plan.Line(A, B);
    plan.Line(A, C);
    Select(HiddenPen);
    plan.Line(C, B);
    front.Line(A, C);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{405, 263, "Задача:"}};
const TextLine Page1Lines[] = {
    {470, 263, "найти  высоту  пирамиды  и  нату-"},
    {405, 286, "ральную  величину  её  основания  ABC."},
};

const TextLine Page2Lines[] = {
    {420, 313, "Замена  плоскостей  проекций  с  после-"},
    {400, 335, "дующим  совмещением  новой  фронтальной"},
    {400, 357, "плоскости  со  старой  (поворотом  оси"},
    {420, 379, "сочетает  преимущества  способа  замены"},
    {400, 401, "плоскостей  проекций  и  плоскопараллель-"},
    {400, 423, "ного  перемещения:  строится  только  одна"},
    {401, 445, "новая  проекция,  и  она  остаётся  в  не-"},
    {400, 467, "подвижной  системе  координат."},
    {420, 489, "Горизонталь  основания  ABC  позволяет"},
    {400, 511, "перевести  плоскость  ABC  в  проецирую-"},
    {400, 533, "щее  положение."},
};
const TextLine Page2X[] = {{749, 357, "X"}};
const TextLine Page2Sub[] = {{764, 369, "1"}};
const TextLine Page2Close[] = {{774, 357, ")"}};

const TextLine Page3Lines[] = {
    {415, 313, "Для  получения  натуральной  величины"},
    {400, 335, "основания  ABC  выполнена  замена  плос-"},
    {400, 357, "костей:  ось"},
    {540, 357, "проведена  по"},
    {742, 357, ","},
    {400, 379, "а  затем  новая  горизонтальная  плос-"},
    {400, 401, "кость  вместе  с  осью  перемещена"},
    {400, 423, "в  сторону,  и  ось"},
    {597, 423, "легла  на  свободном"},
    {400, 445, "месте  чертежа.  Координаты  Y  отсчи-"},
    {400, 467, "тываются,  как  обычно,  от"},
    {655, 467, "."},
    {417, 489, "И  здесь  строится  только  одна  новая"},
    {400, 511, "проекция,  в  удобном  месте  чертежа."},
};
// The letters that carry the subscripts, moved with them.
const TextLine Page3X2[] = {{511, 357, "X"}};
const TextLine Page3ABC[] = {{663, 357, "A''"}, {688, 357, "B''"}, {710, 357, "C''"}};
const TextLine Page3Row6X[] = {{567, 423, "X"}};
const TextLine Page3Row8X[] = {{625, 467, "X"}};
const TextLine Page3SubX2[] = {{525, 366, "2"}};
const TextLine Page3SubABC[] = {{685, 367, "1"}, {710, 367, "1"}, {732, 367, "1"}};
const TextLine Page3SubRow6[] = {{582, 432, "2"}};
const TextLine Page3SubRow8[] = {{641, 476, "1"}};

const TextLine Page4Crimson[] = {
    {417, 410, "Сочетание  замены  плоскостей  проекций"},
    {400, 433, "с  плоскопараллельным  перемещением"},
    {400, 456, "сокращает  построения  и  позволяет"},
    {400, 479, "удобно  разместить  дополнительные"},
    {400, 502, "проекции  на  чертеже."},
};
const TextLine Page4Black[] = {
    {417, 315, "Высота  SL  пирамиды  в  исходной  систе-"},
    {400, 338, "ме  плоскостей  проекций  находится  обыч-"},
    {400, 361, "ным  путём  с  помощью  линий  связи."},
};

void ClearPageArea() { WhiteRectPx(397 * ScaleX, 312 * ScaleY, ScreenWidth, ScreenHeight); }

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.10", Page1);

// Letters of the body font and their subscripts, both moved by one
// correction of the band, then the rest of the lines where they stand.
constexpr HeightRule SubHeight = FixedHeight(15);
const PageBlock Page2Rows[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page2X, .shift = WholeShift(3, 2, -7, -1, 0)},
    {.height = SubHeight, .colour = BlackText, .lines = Page2Sub, .shift = WholeShift(3, 2, -7, -1, 0)},
    {.height = PageBody, .colour = BlackText, .lines = Page2Close}};
const PageDescription Page2 = {
    .height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Rows, .setsTextFontHeight = true};
MORLIN_PAGE("5.10", Page2);

const PageBlock Page3Rows[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page3X2, .shift = WholeShift(3, -2, -2, 0, 0)},
    {.height = SubHeight, .colour = BlackText, .lines = Page3SubX2, .shift = WholeShift(3, -2, -2, 0, 0)},
    {.height = PageBody, .colour = BlackText, .lines = Page3ABC, .shift = WholeShift(6, -3, -7, 0, 0)},
    {.height = SubHeight, .colour = BlackText, .lines = Page3SubABC, .shift = WholeShift(6, -3, -7, 0, 0)},
    {.height = PageBody, .colour = BlackText, .lines = Page3Row6X, .shift = WholeShift(3, -2, -4, 0, 0)},
    {.height = SubHeight, .colour = BlackText, .lines = Page3SubRow6, .shift = WholeShift(3, -2, -4, 0, 0)},
    {.height = PageBody, .colour = BlackText, .lines = Page3Row8X, .shift = WholeShift(3, -2, -6, 0, 0)},
    {.height = SubHeight, .colour = BlackText, .lines = Page3SubRow8, .shift = WholeShift(3, -2, -6, 0, 0)}};
const PageDescription Page3 = {
    .height = PageBody, .colour = BlackText, .lines = Page3Lines, .runs = Page3Rows, .setsTextFontHeight = true};
MORLIN_PAGE("5.10", Page3);

// The conclusion in crimson, under the black lines of the height.
const PageBlock Page4Rows[] = {{PageBody, BlackText, Page4Black}};
const PageDescription Page4 = {
    .height = PageBody, .colour = CrimsonNoteText, .lines = Page4Crimson, .runs = Page4Rows, .setsTextFontHeight = true};
MORLIN_PAGE("5.10", Page4);

}  // namespace

void Text5_10Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(410 * ScaleX, 310 * ScaleY, ScreenWidth, 310 * ScaleY);
}

void Text5_10Page2() { PrintPage(Page2); }

// On its area cleared first.
void Text5_10Page3() {
    if (TextHidden == 1) return;
    ClearPageArea();
    PrintPage(Page3);
}

void Text5_10Page4() {
    if (TextHidden == 1) return;
    ClearPageArea();
    PrintPage(Page4);
}

namespace {

void Step0() {
    SetCaption("   5.10  Сложные  перемещения");
    OriginY = 255 * ScaleY;
    StoreAxisPoint(S, 190, 215, 215);
    StoreAxisPoint(A, 50, 140, 130);
    StoreAxisPoint(B, 147, 50, 210);
    StoreAxisPoint(C, 220, 85, 110);
    ProjectionAxis(410 * ScaleX, ThickAxisPen);
    Edges();
    Text5_10Page1();
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{tx[A], tz[A], -24, -12, "A''"}, {tx[B], tz[B], -8, 4, "B''"},
                      {tx[C], tz[C], 6, -10, "C ''"},  {tx[S], tz[S], 6, -16, "S ''"},
                      {tx[A], ty[A], -20, -10, "A'"},  {tx[B], ty[B], -6, 4, "B'"},
                      {tx[C], ty[C], 6, -8, "C '"},    {tx[S], ty[S], 6, -4, "S '"}});
    Labels(20, 0, 0, {{7 * ScaleX, OriginY - 20 * ScaleY, 0, 0, "X"}});
}

void Step1() {
    const double slopeABf = front.Slope(B, A);
    const double slopeABh = plan.Slope(B, A);
    tx[4] = tx[A] + (tz[C] - tz[A]) / slopeABf;
    ty[4] = ty[A] + (tx[4] - tx[A]) * slopeABh;
    SlopeH = plan.Slope(4, C);
    tz[4] = ty[C] + (tx[A] - tx[C]) * SlopeH;
    Select(ThickPen(6));
    DrawLine(tx[C], tz[C], tx[A], tz[C]);
    DrawLine(tx[C], ty[C], tx[A], tz[4]);
    Line(TransferPen, tx[4], ty[4], tx[4], tz[C]);
    Select(EdgePen);
    plan.Line(S, C);
    plan.Line(A, C);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[C]}}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {4}, 2);
    Labels(20, 0, 3, {{tx[A], tz[C], -4, -22, "h''"}, {tx[A], tz[4], -18, -14, "h'"}});
    Labels(16, 0, 0, {{tx[4], tz[C], -4, -21, "K''"}, {tx[4], ty[4], -6, 3, "K'"}});
    Text5_10Page2();
}

void Step2() {
    tx[5] = tx[C];
    tx[6] = tx[5] + 110 * ScaleX;
    ty[6] = OriginY - (tx[6] - tx[5]) / SlopeH;
    Select(ThickAxisPen);
    DrawLine(tx[6], ty[6], tx[5], OriginY);
    PathTo({tx[5], OriginY - 20 * ScaleY});
    plan.Labels(20, 0, 0, {{6, 4, -8, "X"}});
    plan.Labels(15, 0, 0, {{6, 20, 2, "1"}});
}

void Step3() {
    const char* names[4] = {"4", "1", "2", "3"};
    for (int i = 0; i < 4; ++i) {
        plan.Set(10 + i, Meet({tx[i], ty[i]}, SlopeH, {tx[5], OriginY}, -1 / SlopeH));
        plan.Line(ThinLinkPen, i, 10 + i);
        Dots(ThinPen(9), ColorBrush(9), {{tx[10 + i], ty[10 + i]}}, 2);
    }
    for (int i = 0; i < 4; ++i) plan.Labels(16, 0, 0, {{10 + i, 5, -4, names[i]}});
}

void Step4() {
    for (int i = 0; i < 4; ++i) {
        const double radius = std::hypot(tx[10 + i] - tx[5], ty[10 + i] - OriginY);
        tx[15 + i] = tx[5] + radius;
        Select(ThinLinkPen);
        DrawCircleArcBetweenSlopes(tx[5], OriginY, radius, -1 / SlopeH, 0, FirstToFirst);
        Dots(ThinPen(9), ColorBrush(9), {{tx[15 + i], OriginY}}, 2);
        Dots(ThinPen(9), ColorBrush(9), {{tx[10 + i], ty[10 + i]}}, 2);
    }
    const char* names[4] = {"4", "1", "2", "3"};
    for (int i : {1, 2, 3, 0}) {
        Labels(16, 0, 0, {{tx[15 + i], OriginY, 7, -18, names[i]}});
        LabelBar({tx[15 + i], OriginY}, 7, 7 + 9, -18);
    }
}

void Step5() {
    Select(EdgePen);
    DrawLine(tx[16], tz[A], tx[15], tz[S]);
    PathTo({tx[17], tz[B]});
    PathTo({tx[16], tz[A]});
    Line(HiddenPen, tx[18], tz[C], tx[15], tz[S]);
    for (int i = 0; i < 4; ++i) {
        Line(ThinLinkPen, tx[15 + i], OriginY, tx[15 + i], tz[i]);
        Line(TransferPen, tx[i], tz[i], tx[15 + i], tz[i]);
        Dots(ThinPen(9), ColorBrush(9), {{tx[15 + i], tz[i]}}, 2);
        Dots(ThinPen(9), ColorBrush(9), {{tx[15 + i], OriginY}}, 2);
    }
    SubLabel(tx[16], tz[A], -26, -24, "A''", "1");
    SubLabel(tx[17], tz[B], 6, -6, "B''", "1");
    SubLabel(tx[18], tz[C], 6, -14, "C ''", "1");
    SubLabel(tx[15], tz[S], 6, -18, "S ''", "1");
}

void Step6() {
    const double slopeBaseEdge = (tz[A] - tz[B]) / (tx[16] - tx[17]);
    front.Set(20, Meet({tx[15], tz[S]}, -1 / slopeBaseEdge, {tx[16], tz[A]}, slopeBaseEdge));
    Line(EdgePen, tx[15], tz[S], tx[20], tz[20]);
    front.Dots(ThickPen(9), ColorBrush(9), {20}, 2);
    SubLabel(tx[20], tz[20], -22, 2, "L''", "1");
}

void Step7() {
    AnswerTop = OriginY - 15 * ScaleY;
    const double lengthAC = std::hypot(tx[18] - tx[16], tz[C] - tz[A]);
    const double lengthAB = std::hypot(tx[17] - tx[16], tz[B] - tz[A]);
    const double lengthL = std::hypot(tx[20] - tx[16], tz[20] - tz[A]);
    tx[25] = 520 * ScaleX;
    tx[26] = tx[25] + lengthAC;
    tx[27] = tx[25] + lengthAB;
    tx[30] = tx[25] + lengthL;
    Line(ThickAxisPen, tx[25] - 30 * ScaleX, AnswerTop, tx[27] + 80 * ScaleX, AnswerTop);
    for (int i : {25, 26, 27, 30}) Dots(ThinPen(9), ColorBrush(9), {{tx[i], AnswerTop}}, 2);
    struct Named {
        int i;
        double dx;
        const char* text;
    };
    const Named names[] = {{25, -22, "A''"}, {26, 2, "C ''"}, {27, 2, "B ''"}, {30, -20, "L''"}};
    for (const Named& n : names) {
        SubLabel(tx[n.i], AnswerTop, n.dx, -25, n.text, "1");
        LabelBar({tx[n.i], AnswerTop}, n.dx + 1, n.dx + 1 + 20, -25);
    }
    Labels(20, 0, 0, {{tx[27], AnswerTop, 85, -22, "X"}});
    Labels(15, 0, 0, {{tx[27], AnswerTop, 101, -12, "2"}});
    Text5_10Page3();
}

void Step8() {
    const double depthA = std::hypot(tx[A] - tx[11], ty[A] - ty[11]);
    const double depthB = std::hypot(tx[B] - tx[12], ty[B] - ty[12]);
    const double depthC = std::hypot(tx[C] - tx[13], ty[C] - ty[13]);
    const double depthS = std::hypot(tx[S] - tx[10], ty[S] - ty[10]);
    tz[25] = AnswerTop - depthA;
    tz[26] = AnswerTop - depthC;
    tz[27] = AnswerTop - depthB;
    tz[30] = AnswerTop - depthS;
    ty[25] = 0.5 * tz[25] + 0.5 * AnswerTop;
    ty[26] = 0.62 * tz[26] + 0.38 * AnswerTop;
    ty[27] = 0.5 * tz[27] + 0.5 * AnswerTop;
    ty[30] = 0.45 * tz[30] + 0.55 * AnswerTop;
    tx[31] = 0.4 * tx[A] + 0.6 * tx[11];
    ty[31] = 0.4 * ty[A] + 0.6 * ty[11];
    tx[32] = 0.3 * tx[B] + 0.7 * tx[12];
    ty[32] = 0.3 * ty[B] + 0.7 * ty[12];
    tx[33] = 0.5 * tx[C] + 0.5 * tx[13];
    ty[33] = 0.5 * ty[C] + 0.5 * ty[13];
    tx[34] = 0.5 * tx[S] + 0.5 * tx[10];
    ty[34] = 0.5 * ty[S] + 0.5 * ty[10];
    Select(CarryPen);
    for (int i : {25, 26, 27}) DrawLine(tx[i], AnswerTop, tx[i], tz[i]);
    plan.Line(A, 11);
    plan.Line(B, 12);
    plan.Line(C, 13);
    Strokes(tx[33], ty[33], 1, false);
    Strokes(tx[32], ty[32], 2, false);
    Strokes(tx[31], ty[31], 3, false);
    Strokes(tx[25], ty[25], 3, true);
    Strokes(tx[26], ty[26], 1, true);
    Strokes(tx[27], ty[27], 2, true);
    Select(EdgePen);
    front.Path({25, 26, 27, 25});
    SubLabel(tx[25], tz[25], -22, -14, "A'", "2");
    SubLabel(tx[26], tz[26], 4, -20, "C '", "2");
    SubLabel(tx[27], tz[27], 6, -8, "B '", "2");
}

void Step9() {
    Select(CarryPen);
    DrawLine(tx[30], AnswerTop, tx[30], tz[30]);
    plan.Line(S, 10);
    Strokes(tx[30], ty[30], 4, true);
    Strokes(tx[34], ty[34], 4, false, -4);
    front.Dots(ThinPen(4), ColorBrush(4), {30});
    SubLabel(tx[30], tz[30], 4, -22, "S '", "2");
}

void Step10() {
    Select(EdgePen);
    for (int i : {25, 26, 27}) front.Line(30, i);
}

void Step11() {
    const double radius = tx[20] - tx[5];
    const Crossings ends = IntersectLineCircle(tx[5], OriginY, radius, tx[5], OriginY, -1 / SlopeH);
    plan.Set(35, ends.b);
    plan.Meet(36, S, -1 / SlopeH, 35, SlopeH);
    tx[34] = 0.52 * tx[36] + 0.48 * tx[35];
    ty[34] = 0.52 * ty[36] + 0.48 * ty[35];
    tz[34] = 0.7 * OriginY + 0.3 * tz[20];
    tx[37] = 0.4 * tx[35] + 0.6 * tx[20] + ScaleX;
    ty[37] = 0.4 * ty[35] + 0.6 * OriginY + 14 * ScaleY;
    Select(ThinLinkPen);
    DrawLine(tx[20], tz[20], tx[20], OriginY);
    DrawCircleArcBetweenSlopes(tx[5], OriginY, radius, -1 / SlopeH, 0, FirstToFirst);
    Arrow(tx[20], tz[34], -4, -15, 4, -16);
    Arrow(tx[37], ty[37], 4, -14, 4, -14);
    DrawLine(tx[37] + 2 * ScaleX, ty[37], tx[37] + 12 * ScaleX, ty[37] - 11 * ScaleY);
    plan.Line(CarryPen, 35, 36);
    Strokes(tx[34], ty[34], 4, false, -4);
    Dots(ThinPen(9), ColorBrush(9), {{tx[20], OriginY}}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {35}, 2);
    plan.Dots(ThinPen(4), ColorBrush(4), {36}, 2);
    plan.Labels(20, 0, 3, {{36, -20, -6, "L'"}});
    Labels(16, 0, 0, {{tx[20], OriginY, -13, -18, "5"}, {tx[35], ty[35], 0, -21, "5"}});
    LabelBar({tx[20], OriginY}, -13, -13 + 9, -18);
    Text5_10Page4();
}

void Step12() {
    plan.Line(EdgePen, 36, S);
}

void Step13() {
    tz[36] = tz[20];
    tx[38] = 0.3 * tx[36] + 0.7 * tx[20];
    ty[38] = 0.55 * ty[36] + 0.45 * tz[20];
    Select(ThinLinkPen);
    DrawLine(tx[20], tz[20], tx[36], tz[20]);
    DrawLine(tx[36], ty[36], tx[36], tz[20]);
    Arrow(tx[36], ty[38], -4, 15, 4, 16);
    Arrow(tx[38], tz[20], 14, -4, 14, 4);
    Dots(ThinPen(4), ColorBrush(4), {{tx[36], tz[20]}}, 2);
    Labels(20, 0, 3, {{tx[36], tz[20], -24, -6, "L''"}});
}

void Step14() {
    Line(EdgePen, tx[36], tz[20], tx[S], tz[S]);
}

void Step15() {
    // The faces: light S''A''B'', S'A'B', A''1S''1B''1, A'2S'2B'2;
    // middle B''S''C'', C'2S'2B'2; dark A'S'C', A'2S'2C'2.
    const double faces[8][6] = {
        {tx[A], tz[A], tx[S], tz[S], tx[B], tz[B]},     {tx[A], ty[A], tx[S], ty[S], tx[B], ty[B]},
        {tx[16], tz[A], tx[15], tz[S], tx[17], tz[B]},  {tx[25], tz[25], tx[30], tz[30], tx[27], tz[27]},
        {tx[B], tz[B], tx[S], tz[S], tx[C], tz[C]},     {tx[26], tz[26], tx[30], tz[30], tx[27], tz[27]},
        {tx[A], ty[A], tx[S], ty[S], tx[C], ty[C]},     {tx[25], tz[25], tx[30], tz[30], tx[26], tz[26]},
    };
    POINT corners[24];
    for (int f = 0; f < 8; ++f)
        for (int k = 0; k < 3; ++k) corners[3 * f + k] = {Trunc(faces[f][2 * k]), Trunc(faces[f][2 * k + 1])};
    Select(ThinPen(4));
    FillFacesTemp(16119288, corners, {0, 3, 6, 9}, 3);
    FillFacesTemp(15198187, corners, {12, 15}, 3);
    FillFacesTemp(14277084, corners, {18, 21}, 3);
    Select(EdgePen);
    DrawLine(tx[36], tz[20], tx[S], tz[S]);
    plan.Line(36, S);
    DrawLine(tx[15], tz[S], tx[20], tz[20]);
    Select(HiddenPen);
    plan.Line(C, B);
    front.Line(A, C);
    DrawLine(tx[18], tz[C], tx[15], tz[S]);
    Select(CarryPen);
    DrawLine(tx[30], AnswerTop, tx[30], tz[30]);
    plan.Line(36, 35);
    Select(ThinLinkPen);
    DrawLine(tx[36], ty[36], tx[36], tz[20]);
    DrawLine(tx[36], tz[20], tx[20], tz[20]);
    plan.Line(B, 12);
    DrawLine(tx[A], tz[A], tx[16], tz[A]);
    DrawLine(tx[4], ty[4], tx[4], tz[C]);
    Select(ThickPen(6));
    DrawLine(tx[C], tz[C], tx[A], tz[C]);
    DrawLine(tx[C], ty[C], tx[A], tz[4]);
    front.Dots(ThinPen(4), ColorBrush(4), {30}, 2);
    Dots(ThinPen(4), ColorBrush(4), {{tx[36], tz[20]}}, 2);
    plan.Dots(ThinPen(4), ColorBrush(4), {36}, 2);
    Labels(20, 0, 3, {{tx[36], tz[20], -24, -6, "L''"}, {tx[36], ty[36], -20, -6, "L'"}});
    SubLabel(tx[30], tz[30], 4, -22, "S '", "2");
    SubLabel(tx[18], tz[C], 6, -14, "C ''", "1");
    SubLabel(tx[20], tz[20], -22, 2, "L''", "1");
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15};

}  // namespace

void Illustration5_10() { RunStep(Steps); }
