// Illustration 7.16: the division of a segment in a given ratio with a ray
// of equal parts, internally (figure 1, 4 : 3) and externally (figure 2,
// 4 : 3), and the golden section by the right triangle with the legs AB and
// AB / 2.  Design units, drawn through the figures' Drawing.  Steps 15 to 24
// draw nothing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {


Pt A, B, N, M, K, C;
Pt T[8];                  // figure 1: T[1..7] on the ray; figure 2: U[1..4] in T[1..4]
double HalfAB, LengthAN;  // golden section: half of AB, and |AN|
// The figures are drawn through Figure; their letters and numerals stand at
// the whole device pixels of their design places (Letters).
const View Figure(DesignUnits);
const View Letters(DesignUnitsOnPixels);

void DivisionLetters(std::initializer_list<TextLine> labels) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    for (const TextLine& l : labels) Letters.Label({l.x, l.y}, 0, 0, l.text);
    ReleaseFont();
}
void FigureCaption(double x, double y, const char* text) {
    LabelFont(20, Times, Regular);
    Letters.Label({x, y}, 0, 0, text);
    ReleaseFont();
}

// The division points of the ray from A to N into n parts, the fraction
// summed up part by part, each a red mark with its numeral.
void DivideRay(int n) {
    double f = 0;
    for (int i = 1; i <= n; ++i) {
        f += 1.0 / n;
        T[i] = {A.x + f * (N.x - A.x), A.y + f * (N.y - A.y)};
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 1; i <= n; ++i) Figure.Dots({T[i]});
    SelectTextColour(BlackText);
    LabelFont(17, Times, Regular);
    for (int i = 1; i <= n; ++i) {
        char number[12];
        FormatText(number, "%i", i);
        Letters.Label({T[i].x - 14, T[i].y - 9}, 0, 0, number);
    }
    ReleaseFont();
}

void ThickTick(double x1, double y1, double x2, double y2) {
    Select(ThickPen(Black));
    Figure.Line({x1, y1}, {x2, y2});
}

// ---------------------------------------------------------- text pages
// The names stand 5 design units after the words before them.
// The page text's height, which the labels of later steps take.
constexpr Banded BodyText = TwoLevelHeight(21, 20);

const TextLine Page2Lines[] = {
    {420, 440, "Выполнив построения, как показано"},
    {400, 460, "на рис.2,  получим деление отрезка"},
    {400, 480, "в том же отношении,  но внешним образом:"},
};
const TextLine Page2Ratio[] = {{550, 505, "AK : BK  =  m : n"}};
const PageBlock Page2Runs[] = {{BodyText, BlueText, Page2Ratio, Times, Italic}};
const PageDescription Page2 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.16", Page2);

const TextLine Page3Title[] = {
    {430, 15, "Золотое сечение (деление отрезка в среднем"},
    {525, 35, "и крайнем отношении)"},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {410, 410, 60, BlackText, {{RunFont::Body, 0, "Если требуется разделить отрезок"},
                               {RunFont::Italic, 5, "AB", 0, BlueText}}},
    {535, 535, 85, BlueText, {{RunFont::Italic, 0, "AB : AK = AK : KB,"}}},
    {400, 400, 110, BlackText, {{RunFont::Body, 0, "то поступают следующим образом:"}}},
    {400, 400, 130, BlackText, {{RunFont::Body, 0, "1)  отрезок"},
                                {RunFont::Italic, 5, "AB", 0, BlueText},
                                {RunFont::Body, 5, "делим пополам (точка"},
                                {RunFont::Italic, 5, "C", 0, BlueText},
                                {RunFont::Body, 2, ");"}}},
    {400, 400, 150, BlackText, {{RunFont::Body, 0, "2)  из  точки"},
                                {RunFont::Italic, 5, "B", 0, BlueText},
                                {RunFont::Body, 5, "восставляем перпендикуляр"}}},
    {420, 420, 170, BlueText, {{RunFont::Italic, 0, "BM = BC"},
                           {RunFont::Body, 5, "и проводим гипотенузу", 0, BlackText},
                           {RunFont::Italic, 5, "AM"},
                           {RunFont::Body, 1, ";", 0, BlackText}}},
    {400, 400, 190, BlackText, {{RunFont::Body, 0, "3)  на гипотенузе откладываем отрезок"},
                                {RunFont::Italic, 5, "MN = BM", 0, BlueText}}},
    {400, 400, 210, BlackText, {{RunFont::Body, 0, "4)  откладываем отрезок"},
                                {RunFont::Italic, 5, "AK = AN", 0, BlueText},
                                {RunFont::Body, 1, ",  получая"}}},
    {420, 420, 230, BlackText, {{RunFont::Body, 0, "искомую точку деления"}, {RunFont::Italic, 5, "K.", 0, BlueText}}},
};
// clang-format on
const PageDescription Page3 = {.height = BodyText,
                               .colour = BlueText,
                               .lines = Page3Title,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3SetLines};
MORLIN_PAGE("7.16", Page3);

// clang-format off
const SetLine Page1SetLines[] = {
    {450, 450, 15, BlueText, {{RunFont::Body, 0, "Деление отрезка"},
                          {RunFont::Italic, 5, "AB"},
                          {RunFont::Body, 5, "в отношении"},
                          {RunFont::Italic, 5, "m : n"}}},
    {420, 420, 40, BlackText, {{RunFont::Body, 0, "Через  точку"},
                               {RunFont::Italic, 5, "A", 0, BlueText},
                               {RunFont::Body, 5, "отрезка  проводим"}}},
    {400, 400, 60, BlackText, {{RunFont::Body, 0, "луч и откладываем на нём"},
                               {RunFont::Italic, 5, "m  +  n", 0, BlueText},
                               {RunFont::Body, 5, "произ-"}}},
    {400, 400, 80, BlackText, {{RunFont::Body, 0, "вольных, но равных отрезков."}}},
    {420, 420, 100, BlackText, {{RunFont::Body, 0, "Конец последнего из них, точку"}}},
    {400, 400, 180, BlackText, {{RunFont::Body, 0, "(деление отрезка внутренним образом)."}}},
    {401, 401, 120, BlueText, {{RunFont::Italic, 0, "N"},
                           {RunFont::Body, 1, ",  соединяем с точкой", 0, BlackText},
                           {RunFont::Italic, 5, "B."}}},
    {420, 420, 140, BlackText, {{RunFont::Body, 0, "Через точку"},
                                {RunFont::Italic, 5, "M", 0, BlueText},
                                {RunFont::Body, 5, "проводим"},
                                {RunFont::Italic, 5, "k  ||  NB,", 0, BlueText}}},
    {400, 400, 160, BlackText, {{RunFont::Body, 0, "получая точку"},
                                {RunFont::Italic, 5, "K", 0, BlueText},
                                {RunFont::Body, 1, ":"},
                                {RunFont::Italic, 5, "AK : BK  =  m : n", 0, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.16", Page1);

}  // namespace

// Internal division; leaves the text colour blue.
void Text7_16Page1() { PrintPage(Page1); }

// External division; leaves the text colour blue.
void Text7_16Page2() { PrintPage(Page2); }

// The golden section; leaves the text colour black.
void Text7_16Page3() { PrintPage(Page3); }

namespace {

void GivenSegmentAB() {
    SetCaption("    7.16  Деление  отрезка  и  окружности  в  данном  отношении");
    A = {60, 305};
    B = {A.x + 150 * 1.75, A.y - 70 * 1.75};
    Select(ThickPen(DarkBlue));
    Figure.Line(A, B);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Figure.Dots({A});
    Figure.Dots({B});
    DivisionLetters({{52, 308, "A"}, {320.5, 186.5, "B"}});
    Text7_16Page1();
}

void AuxiliaryRay() {
    N = {A.x + 50 * 1.75, A.y - 150 * 1.75};
    Select(ThickPen(Teal));
    Figure.Line(A, N);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Figure.Dots({A});
    DivideRay(7);
}

void PointMOnTheRay() {
    M = T[4];
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Figure.Dots({M});
    Figure.Dots({N});
    DivisionLetters({{159.5, 27.5, "N"}, {122, 140, "M"}});
}

void LineNB() {
    Select(ThickPen(Teal));
    Figure.Line(N, B);
    Select(ThinPen(Red));
    Figure.Dots({N});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Figure.Dots({B});
}

void ParallelThroughM() {
    K = IntersectLines(M, Slope(N, B), A, Slope(A, B));
    Select(ThickPen(Teal));
    Figure.Line(M, K);
    Select(ThinPen(Red));
    Figure.Dots({M});
    Figure.Dots({K});
    DivisionLetters({{208, 238, "K"}, {227.5, 72.5, "AK : BK = 4 : 3"}});
    FigureCaption(140, 275, "рис.1");
}

void SecondSegment() {
    A = {70, 525};
    B = {A.x + 150 * 1.1, A.y - 60 * 1.1};
    Select(ThickPen(DarkBlue));
    Figure.Line(A, B);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Figure.Dots({A});
    Figure.Dots({B});
    DivisionLetters({{62, 528, "A"}, {233, 463, "B"}});
    FigureCaption(150, 500, "рис.2");
    Text7_16Page2();
}

void SecondAuxiliaryRay() {
    N = {A.x + 60 * 1.1, A.y - 150 * 1.1};
    Select(ThickPen(Teal));
    Figure.Line(A, N);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Figure.Dots({A});
    DivideRay(4);
}

void LineFromT1ToB() {
    Select(ThickPen(Teal));
    Figure.Line(T[1], B);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Figure.Dots({T[1]});
    Select(ThinPen(DarkBlue));
    Figure.Dots({B});
}

void SecondParallel() {
    K = IntersectLines(T[4], Slope(T[1], B), A, Slope(A, B));
    Select(ThickPen(Teal));
    Figure.Line(T[4], K);
    Select(ThickPen(DarkBlue));
    Figure.Line(B, K);
    Select(ThinPen(Red));
    Figure.Dots({T[4]});
    Select(ThinPen(DarkBlue));
    Figure.Dots({B});
    Figure.Dots({K});
    DivisionLetters({{728, 264, "K"}, {216, 360, "AK : BK = 4 : 3"}});
}

void ThirdSegment() {
    A = {50, 510};
    B = {A.x + 100 * 4.5, A.y};
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Figure.Line(A, B);
    Select(ThinPen(DarkBlue));
    Figure.Dots({A});
    Figure.Dots({B});
    DivisionLetters({{42, 514, "A"}, {500, 514, "B"}});
    Text7_16Page3();
}

void MidpointC() {
    C = Midpoint(A, B);
    Select(ThinPen(Red));
    Figure.Dots({C});
    // The marks of the equal halves AC and CB.
    for (Pt t : {Midpoint(A, C), Midpoint(C, B)}) ThickTick(t.x - 3, t.y + 5, t.x + 3, t.y - 5);
    DivisionLetters({{260, 490, "C"}});
}

void PerpendicularBM() {
    HalfAB = C.x - A.x;
    M = {B.x, B.y - HalfAB};
    Select(ThickPen(DarkBlue));
    Figure.Line(B, M);
    Select(ThinPen(DarkBlue));
    Figure.Dots({B});
    Select(ThinPen(Red));
    Figure.Arc(B, HalfAB, HalfAB, M, C);
    Figure.Dots({C});
    Figure.Dots({M});
    const Pt midBM = Midpoint(B, M);
    ThickTick(midBM.x - 5, midBM.y + 3, midBM.x + 5, midBM.y - 3);
    DivisionLetters({{508, 275, "M"}});
}

void HypotenuseAM() {
    Select(ThickPen(Teal));
    Figure.Line(A, M);
    Select(ThinPen(DarkBlue));
    Figure.Dots({A});
    Select(ThinPen(Red));
    Figure.Dots({M});
}

void PointNOnAM() {
    const Crossings nCrossings = PointsAlong(M, Slope(A, M), HalfAB);
    N = {nCrossings.a.x, nCrossings.a.y};
    Select(ThinPen(DarkBlue));
    Figure.Dots({B});
    Select(ThinPen(Red));
    Figure.Arc(M, HalfAB, HalfAB, N, B);
    Figure.Dots({N});
    const Pt mid = Midpoint(N, M);
    ThickTick(mid.x + 5, mid.y + 3, mid.x - 5, mid.y - 3);
    DivisionLetters({{N.x - 10, N.y - 20, "N"}});
}

void ArcToK() {
    LengthAN = std::hypot(N.x - A.x, N.y - A.y);
    K = {A.x + LengthAN, A.y};
    Select(ThinPen(Red));
    Figure.Arc(A, LengthAN, LengthAN, K, N);
    Figure.Dots({N});
    Select(ColorBrush(Red));
    Figure.Dots({K});
    DivisionLetters({{K.x - 2, 514, "K"}});
    LabelFont(20, Times, Italic);
    Letters.Label({560, 510}, 0, 0, "|AK|");
    Letters.Label({672, 510}, 0, 0, "|AB|");
    ReleaseFont();
    LabelFont(20, Times, Regular);
    Letters.Label({630, 510}, 0, 0, "0.618");
    ReleaseFont();
    LabelFont(26, Symbol, Regular);
    Letters.Label({610, 505}, 0, 0, "\x40");
    ReleaseFont();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenSegmentAB, AuxiliaryRay, PointMOnTheRay, LineNB, ParallelThroughM, SecondSegment, SecondAuxiliaryRay, LineFromT1ToB, SecondParallel, ThirdSegment, MidpointC, PerpendicularBM, HypotenuseAM, PointNOnAM, ArcToK,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration7_16() { RunStep(Steps); }
