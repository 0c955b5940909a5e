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

constexpr COLORREF CrimsonNoteText = 3276950;  // (150, 0, 50)

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ThickAxisPen = ThickPen(Black);
constexpr Pen EdgePen = ThickPen(DarkBlue);
constexpr Pen TransferPen = EmeraldPen;
constexpr Pen ThinLinkPen = ThinPen(DarkGreen);
constexpr Pen CarryPen = ThinPen(Red);

// The point table: plans in tx/ty, front views in tx/tz.  The pyramid's
// apex S and base ABC; K, where the horizontal h through C meets AB (tz[K]
// keeps the plan y of h' at A's x, where h' ends); P, the point of X where
// the first new axis X1 starts, and the end of X1; the feet of S, A, B, C
// on X1 (the points 4, 1, 2, 3) and, turned with X1 onto X, their new
// views, of which only the x is kept (S1'' = (tx[S1], tz[S]) and so on; the
// turned foot is on X at that x); the foot L1 of the height in that view.
// The second new view over X2: A2, C2, B2 and S2, whose ty keeps the height
// of the strokes on their links (S2 stands over the foot of the height, so
// its x, set first, is where L2 lies on X2); the middles of the links of A, B, C and S
// to X1 for their strokes (step 11 keeps the middle of the link of L there,
// its z the height of the arrow on L1's link); the point 5, L1's foot
// turned back onto X1; the foot L of the height; where the arrows on the
// arc and on the links of L sit.
// clang-format off
enum : int {
    S, A, B, C, K, P, X1End, SOnX1 = 10, AOnX1, BOnX1, COnX1, S1 = 15, A1, B1, C1, L1 = 20, A2 = 25, C2, B2, S2 = 30,
    MidLinkA, MidLinkB, MidLinkC, MidLinkS, Five, L, ArrowOnArc, ArrowsOfL, MidLinkL = MidLinkS,
};
// clang-format on
// The slope of the base's horizontal h' (the first new axis runs
// perpendicular to it).
double SlopeH;
// The height of the second new axis X2 (15 above X), set at step 7: the
// second new view's projections stand on it and measure their depths from
// it.
double SecondAxisY;

// A letter label (italic 20) with its subscript (normal 15) 11 right, 9 down.
void SubLabel(double x, double y, double dx, double dy, const char* text, const char* sub) {
    Labels(20, Times, Italic, {{x, y, dx, dy, text}});
    Labels(15, Times, Regular, {{x, y, dx + 11, dy + 9, sub}});
}
// A bar `len` units long along the top edge of a label at (x, y) + (dx, dy).
// Equal-length strokes in ThinPen(Red): n of them about (x, y), stepping by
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
    {420, 379, "сочетает  преимущества  способа  замены"},
    {400, 401, "плоскостей  проекций  и  плоскопараллель-"},
    {400, 423, "ного  перемещения:  строится  только  одна"},
    {401, 445, "новая  проекция,  и  она  остаётся  в  не-"},
    {400, 467, "подвижной  системе  координат."},
    {420, 489, "Горизонталь  основания  ABC  позволяет"},
    {400, 511, "перевести  плоскость  ABC  в  проецирую-"},
    {400, 533, "щее  положение."},
};

const TextLine Page3Lines[] = {
    {415, 313, "Для  получения  натуральной  величины"},  {400, 335, "основания  ABC  выполнена  замена  плос-"},
    {400, 379, "а  затем  новая  горизонтальная  плос-"}, {400, 401, "кость  вместе  с  осью  перемещена"},
    {400, 445, "месте  чертежа.  Координаты  Y  отсчи-"}, {417, 489, "И  здесь  строится  только  одна  новая"},
    {400, 511, "проекция,  в  удобном  месте  чертежа."},
};
// The letters that carry the subscripts, moved with them.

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

// The names of the axes and points, their subscripts and the words after
// them follow the words before them.
constexpr HeightRule SubHeight = FixedHeight(15);
constexpr SetFont Sub = SetFont(SubHeight, Times, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {400, 400, 357, BlackText, {{RunFont::Body, 0, "плоскости  со  старой  (поворотом  оси"},
                                {RunFont::Body, 10, "X"}, {Sub, 1, "1", 12}, {RunFont::Body, 1, ")"}}},
};
const SetLine Page3SetLines[] = {
    {400, 400, 357, BlackText, {{RunFont::Body, 0, "костей:  ось"},
                                {RunFont::Body, 10, "X"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 8, "проведена  по"},
                                {RunFont::Body, 10, "A''"}, {Sub, 1, "1", 10},
                                {RunFont::Body, 1, "B''"}, {Sub, 1, "1", 10},
                                {RunFont::Body, 1, "C''"}, {Sub, 1, "1", 10},
                                {RunFont::Body, 1, ","}}},
    {400, 400, 423, BlackText, {{RunFont::Body, 0, "в  сторону,  и  ось"},
                                {RunFont::Body, 10, "X"}, {Sub, 1, "2", 9},
                                {RunFont::Body, 8, "легла  на  свободном"}}},
    {400, 400, 467, BlackText, {{RunFont::Body, 0, "тываются,  как  обычно,  от"},
                                {RunFont::Body, 10, "X"}, {Sub, 1, "1", 9},
                                {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.10", Page2);

const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("5.10", Page3);

// The conclusion in crimson, under the black lines of the height.
const PageBlock Page4Rows[] = {{PageBody, BlackText, Page4Black}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = CrimsonNoteText,
                               .lines = Page4Crimson,
                               .runs = Page4Rows,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.10", Page4);

}  // namespace

void Text5_10Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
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

void Given() {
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
    Labels(20, Times, Italic,
           {{tx[A], tz[A], -24, -12, "A''"},
            {tx[B], tz[B], -8, 4, "B''"},
            {tx[C], tz[C], 6, -10, "C ''"},
            {tx[S], tz[S], 6, -16, "S ''"},
            {tx[A], ty[A], -20, -10, "A'"},
            {tx[B], ty[B], -6, 4, "B'"},
            {tx[C], ty[C], 6, -8, "C '"},
            {tx[S], ty[S], 6, -4, "S '"}});
    Labels(20, Times, Regular, {{7 * ScaleX, OriginY - 20 * ScaleY, 0, 0, "X"}});
}

void HorizontalOfBase() {
    const double slopeABFront = front.Slope(B, A);
    const double slopeABPlan = plan.Slope(B, A);
    tx[K] = tx[A] + (tz[C] - tz[A]) / slopeABFront;
    PointAtX(plan, K, A, slopeABPlan, tx[K]);
    SlopeH = plan.Slope(K, C);
    tz[K] = ty[C] + (tx[A] - tx[C]) * SlopeH;
    Select(ThickPen(Teal));
    DrawLine(tx[C], tz[C], tx[A], tz[C]);
    DrawLine(tx[C], ty[C], tx[A], tz[K]);
    Line(TransferPen, tx[K], ty[K], tx[K], tz[C]);
    Select(EdgePen);
    plan.Line(S, C);
    plan.Line(A, C);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[K], tz[C]}}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {K}, 2);
    Labels(20, Times, Italic, {{tx[A], tz[C], -4, -22, "h''"}, {tx[A], tz[K], -18, -14, "h'"}});
    Labels(16, Times, Regular, {{tx[K], tz[C], -4, -21, "K''"}, {tx[K], ty[K], -6, 3, "K'"}});
    Text5_10Page2();
}

void NewAxis() {
    tx[P] = tx[C];
    tx[X1End] = tx[P] + 110 * ScaleX;
    ty[X1End] = OriginY - (tx[X1End] - tx[P]) / SlopeH;
    Select(ThickAxisPen);
    DrawLine(tx[X1End], ty[X1End], tx[P], OriginY);
    PathTo({tx[P], OriginY - 20 * ScaleY});
    plan.Labels(20, Times, Regular, {{X1End, 4, -8, "X"}});
    plan.Labels(15, Times, Regular, {{X1End, 20, 2, "1"}});
}

void LinksToNewAxis() {
    const char* names[4] = {"4", "1", "2", "3"};
    for (int i = 0; i < 4; ++i) {
        plan.Set(SOnX1 + i, Meet({tx[S + i], ty[S + i]}, SlopeH, {tx[P], OriginY}, -1 / SlopeH));
        plan.Line(ThinLinkPen, S + i, SOnX1 + i);
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[SOnX1 + i], ty[SOnX1 + i]}}, 2);
    }
    for (int i = 0; i < 4; ++i) plan.Labels(16, Times, Regular, {{SOnX1 + i, 5, -4, names[i]}});
}

void NewAxisTurnedOntoX() {
    for (int i = 0; i < 4; ++i) {
        const double radius = std::hypot(tx[SOnX1 + i] - tx[P], ty[SOnX1 + i] - OriginY);
        tx[S1 + i] = tx[P] + radius;
        Select(ThinLinkPen);
        DrawCircleArcBetweenSlopes(tx[P], OriginY, radius, -1 / SlopeH, 0, FirstToFirst);
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[S1 + i], OriginY}, {tx[SOnX1 + i], ty[SOnX1 + i]}}, 2);
    }
    const char* names[4] = {"4", "1", "2", "3"};
    for (int i : {1, 2, 3, 0}) {
        Labels(16, Times, Regular, {{tx[S1 + i], OriginY, 7, -18, names[i]}});
        LabelBar({tx[S1 + i], OriginY}, 7, 7 + 9, -18);
    }
}

void NewFrontalView() {
    Select(EdgePen);
    DrawLine(tx[A1], tz[A], tx[S1], tz[S]);
    PathTo({tx[B1], tz[B]});
    PathTo({tx[A1], tz[A]});
    Line(HiddenPen, tx[C1], tz[C], tx[S1], tz[S]);
    for (int i = 0; i < 4; ++i) {
        Line(ThinLinkPen, tx[S1 + i], OriginY, tx[S1 + i], tz[S + i]);
        Line(TransferPen, tx[S + i], tz[S + i], tx[S1 + i], tz[S + i]);
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[S1 + i], tz[S + i]}, {tx[S1 + i], OriginY}}, 2);
    }
    SubLabel(tx[A1], tz[A], -26, -24, "A''", "1");
    SubLabel(tx[B1], tz[B], 6, -6, "B''", "1");
    SubLabel(tx[C1], tz[C], 6, -14, "C ''", "1");
    SubLabel(tx[S1], tz[S], 6, -18, "S ''", "1");
}

void FootInNewView() {
    const double slopeBaseEdge = (tz[A] - tz[B]) / (tx[A1] - tx[B1]);
    front.Set(L1, Meet({tx[S1], tz[S]}, -1 / slopeBaseEdge, {tx[A1], tz[A]}, slopeBaseEdge));
    Line(EdgePen, tx[S1], tz[S], tx[L1], tz[L1]);
    front.Dots(ThickPen(Red), ColorBrush(Red), {L1}, 2);
    SubLabel(tx[L1], tz[L1], -22, 2, "L''", "1");
}

void SecondNewAxis() {
    SecondAxisY = OriginY - 15 * ScaleY;
    const double lengthAC = std::hypot(tx[C1] - tx[A1], tz[C] - tz[A]);
    const double lengthAB = std::hypot(tx[B1] - tx[A1], tz[B] - tz[A]);
    const double lengthL = std::hypot(tx[L1] - tx[A1], tz[L1] - tz[A]);
    tx[A2] = 520 * ScaleX;
    tx[C2] = tx[A2] + lengthAC;
    tx[B2] = tx[A2] + lengthAB;
    tx[S2] = tx[A2] + lengthL;
    Line(ThickAxisPen, tx[A2] - 30 * ScaleX, SecondAxisY, tx[B2] + 80 * ScaleX, SecondAxisY);
    for (int i : {A2, C2, B2, S2}) Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], SecondAxisY}}, 2);
    struct Named {
        int i;
        double dx;
        const char* text;
    };
    const Named names[] = {{A2, -22, "A''"}, {C2, 2, "C ''"}, {B2, 2, "B ''"}, {S2, -20, "L''"}};
    for (const Named& n : names) {
        SubLabel(tx[n.i], SecondAxisY, n.dx, -25, n.text, "1");
        LabelBar({tx[n.i], SecondAxisY}, n.dx + 1, n.dx + 1 + 20, -25);
    }
    Labels(20, Times, Regular, {{tx[B2], SecondAxisY, 85, -22, "X"}});
    Labels(15, Times, Regular, {{tx[B2], SecondAxisY, 101, -12, "2"}});
    Text5_10Page3();
}

void TrueShapeOfBase() {
    const double depthA = std::hypot(tx[A] - tx[AOnX1], ty[A] - ty[AOnX1]);
    const double depthB = std::hypot(tx[B] - tx[BOnX1], ty[B] - ty[BOnX1]);
    const double depthC = std::hypot(tx[C] - tx[COnX1], ty[C] - ty[COnX1]);
    const double depthS = std::hypot(tx[S] - tx[SOnX1], ty[S] - ty[SOnX1]);
    tz[A2] = SecondAxisY - depthA;
    tz[C2] = SecondAxisY - depthC;
    tz[B2] = SecondAxisY - depthB;
    tz[S2] = SecondAxisY - depthS;
    ty[A2] = 0.5 * tz[A2] + 0.5 * SecondAxisY;
    ty[C2] = 0.62 * tz[C2] + 0.38 * SecondAxisY;
    ty[B2] = 0.5 * tz[B2] + 0.5 * SecondAxisY;
    ty[S2] = 0.45 * tz[S2] + 0.55 * SecondAxisY;
    tx[MidLinkA] = 0.4 * tx[A] + 0.6 * tx[AOnX1];
    ty[MidLinkA] = 0.4 * ty[A] + 0.6 * ty[AOnX1];
    tx[MidLinkB] = 0.3 * tx[B] + 0.7 * tx[BOnX1];
    ty[MidLinkB] = 0.3 * ty[B] + 0.7 * ty[BOnX1];
    tx[MidLinkC] = 0.5 * tx[C] + 0.5 * tx[COnX1];
    ty[MidLinkC] = 0.5 * ty[C] + 0.5 * ty[COnX1];
    tx[MidLinkS] = 0.5 * tx[S] + 0.5 * tx[SOnX1];
    ty[MidLinkS] = 0.5 * ty[S] + 0.5 * ty[SOnX1];
    Select(CarryPen);
    for (int i : {A2, C2, B2}) DrawLine(tx[i], SecondAxisY, tx[i], tz[i]);
    plan.Line(A, AOnX1);
    plan.Line(B, BOnX1);
    plan.Line(C, COnX1);
    Strokes(tx[MidLinkC], ty[MidLinkC], 1, false);
    Strokes(tx[MidLinkB], ty[MidLinkB], 2, false);
    Strokes(tx[MidLinkA], ty[MidLinkA], 3, false);
    Strokes(tx[A2], ty[A2], 3, true);
    Strokes(tx[C2], ty[C2], 1, true);
    Strokes(tx[B2], ty[B2], 2, true);
    Select(EdgePen);
    front.Path({A2, C2, B2, A2});
    SubLabel(tx[A2], tz[A2], -22, -14, "A'", "2");
    SubLabel(tx[C2], tz[C2], 4, -20, "C '", "2");
    SubLabel(tx[B2], tz[B2], 6, -8, "B '", "2");
}

void ApexInSecondView() {
    Select(CarryPen);
    DrawLine(tx[S2], SecondAxisY, tx[S2], tz[S2]);
    plan.Line(S, SOnX1);
    Strokes(tx[S2], ty[S2], 4, true);
    Strokes(tx[MidLinkS], ty[MidLinkS], 4, false, -4);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S2});
    SubLabel(tx[S2], tz[S2], 4, -22, "S '", "2");
}

void EdgesInSecondView() {
    Select(EdgePen);
    for (int i : {A2, C2, B2}) front.Line(S2, i);
}

void FootCarriedBack() {
    const double radius = tx[L1] - tx[P];
    const Crossings ends = PointsAlong({tx[P], OriginY}, -1 / SlopeH, radius);
    plan.Set(Five, ends.b);
    plan.Meet(L, S, -1 / SlopeH, Five, SlopeH);
    tx[MidLinkL] = 0.52 * tx[L] + 0.48 * tx[Five];
    ty[MidLinkL] = 0.52 * ty[L] + 0.48 * ty[Five];
    tz[MidLinkL] = 0.7 * OriginY + 0.3 * tz[L1];
    tx[ArrowOnArc] = 0.4 * tx[Five] + 0.6 * tx[L1] + ScaleX;
    ty[ArrowOnArc] = 0.4 * ty[Five] + 0.6 * OriginY + 14 * ScaleY;
    Select(ThinLinkPen);
    DrawLine(tx[L1], tz[L1], tx[L1], OriginY);
    DrawCircleArcBetweenSlopes(tx[P], OriginY, radius, -1 / SlopeH, 0, FirstToFirst);
    Arrow(tx[L1], tz[MidLinkL], -4, -15, 4, -16);
    Arrow(tx[ArrowOnArc], ty[ArrowOnArc], 4, -14, 4, -14);
    DrawLine(tx[ArrowOnArc] + 2 * ScaleX, ty[ArrowOnArc], tx[ArrowOnArc] + 12 * ScaleX, ty[ArrowOnArc] - 11 * ScaleY);
    plan.Line(CarryPen, Five, L);
    Strokes(tx[MidLinkL], ty[MidLinkL], 4, false, -4);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[L1], OriginY}}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Five}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L}, 2);
    plan.Labels(20, Times, Italic, {{L, -20, -6, "L'"}});
    Labels(16, Times, Regular, {{tx[L1], OriginY, -13, -18, "5"}, {tx[Five], ty[Five], 0, -21, "5"}});
    LabelBar({tx[L1], OriginY}, -13, -13 + 9, -18);
    Text5_10Page4();
}

void HeightInPlan() { plan.Line(EdgePen, L, S); }

void FrontOfFoot() {
    tz[L] = tz[L1];
    tx[ArrowsOfL] = 0.3 * tx[L] + 0.7 * tx[L1];
    ty[ArrowsOfL] = 0.55 * ty[L] + 0.45 * tz[L1];
    Select(ThinLinkPen);
    DrawLine(tx[L1], tz[L1], tx[L], tz[L1]);
    DrawLine(tx[L], ty[L], tx[L], tz[L1]);
    Arrow(tx[L], ty[ArrowsOfL], -4, 15, 4, 16);
    Arrow(tx[ArrowsOfL], tz[L1], 14, -4, 14, 4);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], tz[L1]}}, 2);
    Labels(20, Times, Italic, {{tx[L], tz[L1], -24, -6, "L''"}});
}

void HeightInFront() { Line(EdgePen, tx[L], tz[L1], tx[S], tz[S]); }

void Answer() {
    // The faces: light S''A''B'', S'A'B', A''1S''1B''1, A'2S'2B'2;
    // middle B''S''C'', C'2S'2B'2; dark A'S'C', A'2S'2C'2.
    // clang-format off
    const double faces[8][6] = {
        {tx[A], tz[A], tx[S], tz[S], tx[B], tz[B]},     {tx[A], ty[A], tx[S], ty[S], tx[B], ty[B]},
        {tx[A1], tz[A], tx[S1], tz[S], tx[B1], tz[B]},  {tx[A2], tz[A2], tx[S2], tz[S2], tx[B2], tz[B2]},
        {tx[B], tz[B], tx[S], tz[S], tx[C], tz[C]},     {tx[C2], tz[C2], tx[S2], tz[S2], tx[B2], tz[B2]},
        {tx[A], ty[A], tx[S], ty[S], tx[C], ty[C]},     {tx[A2], tz[A2], tx[S2], tz[S2], tx[C2], tz[C2]},
    };
    // clang-format on
    POINT corners[24];
    for (int f = 0; f < 8; ++f)
        for (int k = 0; k < 3; ++k) corners[3 * f + k] = {Trunc(faces[f][2 * k]), Trunc(faces[f][2 * k + 1])};
    Select(ThinPen(DarkBlue));
    FillFacesTemp(16119288, corners, {0, 3, 6, 9}, 3);
    FillFacesTemp(15198187, corners, {12, 15}, 3);
    FillFacesTemp(14277084, corners, {18, 21}, 3);
    Select(EdgePen);
    DrawLine(tx[L], tz[L1], tx[S], tz[S]);
    plan.Line(L, S);
    DrawLine(tx[S1], tz[S], tx[L1], tz[L1]);
    Select(HiddenPen);
    plan.Line(C, B);
    front.Line(A, C);
    DrawLine(tx[C1], tz[C], tx[S1], tz[S]);
    Select(CarryPen);
    DrawLine(tx[S2], SecondAxisY, tx[S2], tz[S2]);
    plan.Line(L, Five);
    Select(ThinLinkPen);
    DrawLine(tx[L], ty[L], tx[L], tz[L1]);
    DrawLine(tx[L], tz[L1], tx[L1], tz[L1]);
    plan.Line(B, BOnX1);
    DrawLine(tx[A], tz[A], tx[A1], tz[A]);
    DrawLine(tx[K], ty[K], tx[K], tz[C]);
    Select(ThickPen(Teal));
    DrawLine(tx[C], tz[C], tx[A], tz[C]);
    DrawLine(tx[C], ty[C], tx[A], tz[K]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S2}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], tz[L1]}}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L}, 2);
    Labels(20, Times, Italic, {{tx[L], tz[L1], -24, -6, "L''"}, {tx[L], ty[L], -20, -6, "L'"}});
    SubLabel(tx[S2], tz[S2], 4, -22, "S '", "2");
    SubLabel(tx[C1], tz[C], 6, -14, "C ''", "1");
    SubLabel(tx[L1], tz[L1], -22, 2, "L''", "1");
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfBase, NewAxis, LinksToNewAxis, NewAxisTurnedOntoX, NewFrontalView, FootInNewView, SecondNewAxis, TrueShapeOfBase, ApexInSecondView, EdgesInSecondView,
                              FootCarriedBack, HeightInPlan, FrontOfFoot, HeightInFront, Answer};
// clang-format on

}  // namespace

void Illustration5_10() { RunStep(Steps); }
