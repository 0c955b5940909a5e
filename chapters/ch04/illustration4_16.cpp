// Illustration 4.16: a test of two intersecting lines a and b for
// perpendicularity.  Through a point A of a the plane perpendicular to b is
// drawn (its frontal f, f'' perpendicular to b'', and horizontal h, h'
// perpendicular to b'); a line 1-2 of that plane through a point S'' of a''
// meets a' at S', off the line of connection of S'': a does not lie in the
// plane, so the lines are not perpendicular.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint P1, P2, Q1, Q2, K, A, One, Two, S;
double SlopeAFront, SlopeBFront, SlopeAPlan, SlopeBPlan, FEndX, FEndY;

const TextLine Page1Lines[] = {{475, 53, "взаимную  перпендикулярность ."}};
const TextLine Page2Lines[] = {
    {557, 87, "Через  любую  точку"},
    {475, 110, "одной  из  прямых  проводим  плос-"},
    {475, 133, "кость,  перпендикулярную  второй."},
    {495, 156, "Если  прямые  взаимно  перпен-"},
    {475, 179, "дикулярны,  то  первая  прямая"},
    {475, 202, "должна  целиком  принадлежать"},
    {475, 225, "этой  плоскости."},
};
const TextLine Page3Lines[] = {
    {495, 260, "На  чертеже  несовпадение  линии"},
    {475, 306, "показывает,  что  прямые  не  пер-"},
    {475, 329, "пендикулярны."},
};

// The statement and the solution open with their headings in blue, the
// text follows in black; the solution stands below a rule.
const TextLine Page1Heading[] = {{473, 30, "Задача:"}};
// The names in italic and the words between them follow the ink of the
// words before them.
constexpr SetFont Words = SetFont(FixedHeight(21.5), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {543, 543, 30, BlackText, {{Words, 0, "Проверить  прямые"}, {Name, 10, "a", -1}, {Words, 10, "и"},
                               {Name, 10, "b", -1}, {Words, 10, "на"}}},
};
// clang-format on
const PageBlock Page1Text[] = {{FixedHeight(21.5), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.16", Page1);

const TextLine Page2Heading[] = {{473, 87, "Решение:"}};
const PageBlock Page2Text[] = {{FixedHeight(21.5), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.16", Page2);

const SetLine Page3SetLines[] = {
    {475, 475, 283, BlackText, {{RunFont::Body, 0, "связи  с  проекциями"}, {Name, 10, "( S',  S'' )", -1}}},
};
const PageDescription Page3 = {.height = FixedHeight(21.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.16", Page3);

}  // namespace

void Text4_16Page1() { PrintPage(Page1); }

void Text4_16Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(475), Sy(80), ScreenWidth, Sy(80));
    PrintPage(Page2);
}

void Text4_16Page3() { PrintPage(Page3); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.16  Тест  на  перпендикулярность");
    OriginY = 270 * sy;
    OriginX = 400 * sx;
    P1 = {60 * sx, 235 * sy, 505 * sy};
    P2 = {380 * sx, 30 * sy, 335 * sy};
    Q1 = {80 * sx, 40 * sy, 346 * sy};
    Q2 = {255 * sx, 247 * sy, 0};
    SlopeAFront = (P2.frontY - P1.frontY) / (P2.x - P1.x);
    SlopeBFront = (Q2.frontY - Q1.frontY) / (Q2.x - Q1.x);
    SlopeAPlan = (P2.planY - P1.planY) / (P2.x - P1.x);
    const Pt kFront = IntersectLines({P1.x, P1.frontY}, SlopeAFront, {Q1.x, Q1.frontY}, SlopeBFront);
    K = {kFront.x, kFront.y, P1.planY + (kFront.x - P1.x) * SlopeAPlan};
    SlopeBPlan = (K.planY - Q1.planY) / (K.x - Q1.x);
    Q2.planY = Q1.planY + (Q2.x - Q1.x) * SlopeBPlan;
    ProjectionAxis(OriginX);
    Line(LinkPen, K.x, K.frontY, K.x, K.planY);
    Select(ThickPen(DarkBlue));
    DrawLine(P1.x, P1.frontY, P2.x, P2.frontY);
    DrawLine(Q1.x, Q1.frontY, Q2.x, Q2.frontY);
    DrawLine(P1.x, P1.planY, P2.x, P2.planY);
    DrawLine(Q1.x, Q1.planY, Q2.x, Q2.planY);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawCircle(K.x + sx, K.frontY, 3 * sx);
    DrawCircle(K.x + sx, K.planY + sy, 3 * sx);
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{P1.x, P1.frontY, 20, -10, "a''"},
            {P1.x, P1.planY, 20, -10, "a'"},
            {Q1.x, Q1.frontY, 27, 0, "b''"},
            {Q1.x, Q1.planY, 30, 0, "b'"}});
    Text4_16Page1();
}

void PointA() {
    const double sx = Sx();
    A.x = 355 * sx;
    A.frontY = P1.frontY + (A.x - P1.x) * SlopeAFront;
    A.planY = P1.planY + (A.x - P1.x) * SlopeAPlan;
    Select(ThinPen(Green));
    DrawLine(A.x, A.frontY, A.x, A.planY);
    Dots(ThinPen(Red), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    Labels(21, Italic, {{A.x, A.frontY, 9, -5, "A''"}, {A.x, A.planY, 9, -3, "A'"}});
    Text4_16Page2();
}

void FrontalThroughA() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeBFront, 223 * sy);
    FEndX = A.x - normal.x, FEndY = A.frontY - normal.y;
    const Pt foot = IntersectLines({A.x, A.frontY}, -1 / SlopeBFront, {Q1.x, Q1.frontY}, SlopeBFront);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeBFront, 1}, {SlopeBFront, 1}, 13), Sy(2));
    Select(ThickPen(Red));
    DrawLine(A.x, A.frontY, FEndX, FEndY);
    DrawLine(A.x, A.planY, FEndX, A.planY);
    Dots(ThinPen(Red), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    const double mx = 0.4 * A.x + 0.6 * FEndX, my = 0.4 * A.frontY + 0.6 * FEndY;
    Labels(21, Italic, {{mx, my, -15, 12, "f ''"}, {mx, A.planY, -20, -20, "f '"}});
}

void HorizontalThroughA() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeBPlan, 236 * sy);
    One = {A.x - normal.x, A.frontY, A.planY - normal.y};
    const Pt foot = IntersectLines({A.x, A.planY}, -1 / SlopeBPlan, {Q1.x, Q1.planY}, SlopeBPlan);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeBPlan, 1}, {SlopeBPlan, 1}, 13), Sy(2));
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, One.x, One.planY);
    DrawLine(A.x, A.frontY, One.x, One.frontY);
    Dots(ThinPen(Red), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    const double mx = 0.4 * A.x + 0.6 * One.x, my = 0.4 * A.planY + 0.6 * One.planY;
    Labels(21, Italic, {{mx, my, 0, 3, "h'"}, {mx, A.frontY, -20, -23, "h''"}});
}

void LineOneTwoOfThePlane() {
    S.x = 0.5 * (A.x + K.x), S.frontY = 0.5 * (A.frontY + K.frontY);
    const double k1S = (S.frontY - One.frontY) / (S.x - One.x);
    const Pt foot = IntersectLines({One.x, One.frontY}, k1S, {A.x, A.frontY}, -1 / SlopeBFront);
    Two = {foot.x, foot.y, A.planY};
    Line(LinkPen, One.x, One.planY, One.x, One.frontY);
    Line(LinkPen, Two.x, Two.frontY, Two.x, Two.planY);
    Select(ThickPen(Red));
    DrawLine(One.x, One.planY, Two.x, Two.planY);
    DrawLine(One.x, One.frontY, Two.x, Two.frontY);
    Dots(ThinPen(Red), ColorBrush(White),
         {{One.x, One.planY}, {Two.x, Two.frontY}, {One.x, One.frontY}, {Two.x, Two.planY}});
    Labels(16, Regular,
           {{Two.x, Two.frontY, 6, 0, "2''"},
            {One.x, One.frontY, -8, -21, "1''"},
            {Two.x, Two.planY, 5, -19, "2'"},
            {One.x, One.planY, -8, 5, "1'"}});
}

void PointS() {
    const double sy = Sy();
    const double k12 = (Two.planY - One.planY) / (Two.x - One.x);
    const Pt sPoint = IntersectLines({One.x, One.planY}, k12, {A.x, A.planY}, SlopeAPlan);
    S.planY = sPoint.y;
    const double shx = sPoint.x;
    Dots(ThinPen(Red), ColorBrush(White), {{S.x, S.frontY}, {shx, S.planY + sy}});
    Labels(21, Italic, {{S.x, S.frontY, -4, -25, "S ''"}, {shx, S.planY, -40, -18, "(?)S '"}});
    Text4_16Page3();
}

void LinkOfS() {
    const double sy = Sy();
    Line(LinkPen, S.x, S.frontY, S.x, S.planY + 10 * sy);
    Dots(ThinPen(Red), ColorBrush(White), {{S.x, S.frontY}});
}

const StepRoutine Steps[] = {Given, PointA, FrontalThroughA, HorizontalThroughA, LineOneTwoOfThePlane, PointS, LinkOfS};

}  // namespace

void Illustration4_16() { RunStep(Steps); }
