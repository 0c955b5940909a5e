// Illustration 6.10: the line equidistant from two skew lines a (general
// position) and h (a horizontal).  A new frontal plane perpendicular to h
// makes h project to a point, so that the common perpendicular of a and h
// shows its true length; the sought line n passes through its midpoint,
// perpendicular to it.  A new horizontal plane parallel to a''1 then shows
// the angle between a and h, whose bisector is n'2; n is carried back to
// both given views.
#include "chapters/ch06/ch06.h"

#include <initializer_list>

namespace {

constexpr COLORREF RoseText = 8421576;  // (200, 128, 128)

// Given points: P1, P2 on a, P3, P4 on h (design x, frontal y, horizontal y).
const double GivenX[4] = {530, 680, 600, 760};
const double GivenV[4] = {210, 125, 230, 230};
const double GivenH[4] = {310, 340, 400, 310};

double SlopeHPlan, SlopeANewFront, SlopeANewPlan, SlopeHNewPlan, SlopeNNewPlan, AEnd1ToX1, AEnd2ToX1, LengthHPlan,
    NEnd1ToX2, NFrontEnd1Height, NFrontEnd2Height;
Pt V[4], H[4];
Pt X1CrossingH, X1a, X1b, P5, P6, P7, P8, P9, P10, P11, P12, P13, G1, G2, M1, P40, P14, P15, P41, P16, P17, P18, P19,
    P20, P21, P22, P23, P27, P42, P43, P44, P24, P25, P24v, P25v;


// A name in Times italic of height h and its subscript in Times normal of
// height sh, each at its own offset from p.
void Named(Pt p, const PointLabel& name, double h, const PointLabel& sub, double sh) {
    SelectTextColour(BlackText);
    Labels(h, Italic, {LabelNear(p, name.dx, name.dy, name.text)});
    Labels(sh, Regular, {LabelNear(p, sub.dx, sub.dy, sub.text)});
}
// The corners of the right-angle sign at v, for RightAngleSign: Q1 along k1
// (the crossing of smaller x), Q2 across it, Q3 the fourth corner, both
// across k1 the crossing of larger x when acrossLarger, else of smaller x;
// the dot at the middle of Q1Q2, moved down by dotDy design units.
RightAngleCorners CornersAlongANewFront(Pt v, bool acrossLarger, double dotDy) {
    const double s = 11 * ScaleY;
    const Pt q1 = LineCircleCrossing(v, s, v, SlopeANewFront, false);
    const Pt q2 = LineCircleCrossing(v, s, v, -1 / SlopeANewFront, acrossLarger);
    const Pt q3 = LineCircleCrossing(q1, s, q1, -1 / SlopeANewFront, acrossLarger);
    return {q1, q3, q2, MovedBy(PointAt(q1, q2, 0.5), 0, dotDy)};
}

// The link lines of each step that carries points, in the dotted pen and
// the dark green one, or both white to erase them.
void LinksOfStep3(Pen dotted, Pen green) {
    Path(dotted, {OnLevel(V[2], OriginY), H[2], X1CrossingH});
    Line(green, V[2], OnLevel(V[2], OriginY));
    Line(green, X1CrossingH, P5);
}
void LinksOfStep4(Pen dotted, Pen green) {
    Path(dotted, {OnLevel(V[0], OriginY), H[0], P6});
    Path(dotted, {OnLevel(V[1], OriginY), H[1], P8});
    Line(green, V[0], OnLevel(V[0], OriginY));
    Line(green, P6, P7);
    Line(green, V[1], OnLevel(V[1], OriginY));
    Line(green, P8, P9);
}
void LinksOfStep10(Pen dotted, Pen green) {
    Path(dotted, {P6, P7, M1});
    Path(dotted, {P8, P9, P40});
    Line(green, H[0], P6);
    Line(green, M1, P14);
    Line(green, H[1], P8);
    Line(green, P40, P15);
}
void LinksOfStep11(Pen dotted, Pen green) {
    Line(dotted, X1CrossingH, P5);
    Line(dotted, P10, P41);
    Line(green, H[2], X1CrossingH);
    Line(green, P41, P16);
}
void LinksOfStep15(Pen dotted, Pen green) {
    Path(dotted, {P42, P12, P44});
    Path(dotted, {P23, P43, P25});
    Line(green, P22, P42);
    Line(green, P44, P24);
}
void LinksOfStep17(Pen dotted, Pen green) {
    Path(dotted, {P44, P24, OnLevel(P24, OriginY)});
    Line(dotted, OnLevel(P25, OriginY), P25);
    Line(green, P12, P44);
    Line(green, OnLevel(P24, OriginY), P24v);
    Line(green, P43, P25);
    Line(green, OnLevel(P25, OriginY), P25v);
}

// The names at P5: h''1 (step 3) and A''1 (step 6).
void NameH1() { Named(P5, {0, 3, "h''"}, 22, {12, 14, "1"}, 17); }
void NameA1() { Named(P5, {-6, -23, "A''"}, 21, {6, -14, "1"}, 15); }
void NamesAtP5() {
    NameH1();
    NameA1();
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {80, 10, "Найти одну из прямых, все точки которой равноудалены"},
    {15, 30, "от прямых"},
    {178, 30, "Сколько возможно решений ?"},
};
const TextPiece Page1Body[] = {{15, 128, 30, "и"}};
const TextPiece Page1Italic[] = {{15, 109, 28, "a"}, {15, 149, 28, "h ."}};

const TextLine Page2Lines[] = {
    {98, 62, "Искомые  прямые  проходят  под  прямым  углом"},
};

const TextLine Page3Lines[] = {
    {37, 126, "Заменой  фронтальной  плоскости  проекций  приводим"},
};

const TextLine Page4Lines[] = {
    {37, 190, "Отмечаем  середину  перпендикуляра.  Выбираем"},
    {15, 210, "новую  горизонтальную  плоскость  проекций  так,"},
    {15, 230, "чтобы  перпендикуляр  занял  проецирующее  по-"},
    {15, 250, "ложение,  и  искомая  прямая  уже  определена."},
};

const TextLine Page5Lines[] = {
    {35, 275, "Задача  имеет  два  решения,  так  как"},
    {15, 293, "биссектрису  угла  между  прямыми"},
    {15, 311, "можно  провести  двумя  способами."},
};

// Each page: its heading in blue, its lines in black, the words and names
// set into them in the body and in italic at the band's correction (page
// 1); on the pages of the solution the names and the words after them
// follow the words before them, a word space (two blanks) after each.
constexpr HeightRule ItalicHeight = FixedHeight(23);
constexpr ShiftRule Page1Shift = {0, 0, -4};
constexpr SetFont ItalicName = SetFont(ItalicHeight, Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {15, 15, 82, BlackText, {{RunFont::Body, 0, "к  общему  перпендикуляру  прямых"},
                             {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                             {ItalicName, 10, "h", -2}, {RunFont::Body, 10, "через"}}},
    {15, 15, 102, BlackText, {{RunFont::Body, 0, "его  середину  и  под  равными  углами  к"},
                              {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                              {ItalicName, 10, "h .", -2}}},
};
const SetLine Page3SetLines[] = {
    {15, 17, 147, BlackText, {{ItalicName, 0, "h", -2},
                              {RunFont::Body, 10, "в  проецирующее  положение,  после  чего  строим  об-"}}},
    {15, 15, 167, BlackText, {{RunFont::Body, 0, "щий  перпендикуляр  прямых"},
                              {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                              {ItalicName, 10, "h .", -2}}},
};
// clang-format on
const TextLine Page1Heading[] = {{15, 10, "Задача:"}};
const PageBlock Page1Rows[] = {
    {.height = PageBody, .colour = BlackText, .shift = Page1Shift, .pieces = Page1Body},
    {.height = ItalicHeight, .colour = BlackText, .style = Italic, .shift = Page1Shift, .pieces = Page1Italic}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const TextLine Page2Heading[] = {{15, 62, "Решение:"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const TextLine Page3Heading[] = {{15, 126, "1)"}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = BlueText,
                               .setLines = Page3SetLines};
const TextLine Page4Heading[] = {{15, 190, "2)"}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.10", Page1);
MORLIN_PAGE("6.10", Page2);
MORLIN_PAGE("6.10", Page3);
MORLIN_PAGE("6.10", Page4);

const PageDescription Page5 = {.height = PageBody,
                               .colour = RoseText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("6.10", Page5);

}  // namespace

void Text6_10Page1() { PrintPage(Page1); }
// The rule under the task goes first.
void Text6_10Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(0, 55 * ScaleY, 550 * ScaleX, 55 * ScaleY);
    PrintPage(Page2);
}
void Text6_10Page3() { PrintPage(Page3); }
void Text6_10Page4() { PrintPage(Page4); }
void Text6_10Page5() { PrintPage(Page5); }

namespace {

void Step0() {
    SetCaption("    6.10  Эквидистантная  прямая");
    OriginY = 280 * ScaleY;
    for (int i = 0; i < 4; ++i) {
        V[i] = {GivenX[i] * ScaleX, GivenV[i] * ScaleY};
        H[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    Line(ThinPen(Black), {440 * ScaleX, OriginY}, {static_cast<double>(ScreenWidth), OriginY});
    Line(ThickPen(DarkBlue), V[0], V[1]);
    Line(ThickPen(DarkBlue), H[0], H[1]);
    Line(ThickPen(DarkBlue), V[2], V[3]);
    Line(ThickPen(DarkBlue), H[2], H[3]);
    SelectTextColour(BlackText);
    Labels(22, Italic, {LabelNear(V[1], -70, 12, "a''")});
    Labels(22, Italic, {LabelNear(H[1], -70, -38, "a'")});
    Labels(22, Italic, {LabelNear(V[3], 0, -23, "h''")});
    Labels(22, Italic, {LabelNear(H[3], 0, 2, "h'")});
    Labels(21, Regular, {LabelNear({440 * ScaleX, OriginY}, 5, -22, "X")});
    Text6_10Page1();
}

void Step1() { Text6_10Page2(); }

void Step2() {
    SlopeHPlan = Slope(H[2], H[3]);
    X1CrossingH = LineCircleCrossing(H[2], 70 * ScaleY, H[2], SlopeHPlan, false);
    X1a = LineCircleCrossing(X1CrossingH, 125 * ScaleY, X1CrossingH, -1 / SlopeHPlan, false);
    X1b = LineCircleCrossing(X1CrossingH, 125 * ScaleY, X1CrossingH, -1 / SlopeHPlan, true);
    Line(ThinPen(Black), X1a, X1b);
    SelectTextColour(BlackText);
    Labels(21, Regular, {LabelNear(X1b, -28, -12, "X")});
    Labels(15, Regular, {LabelNear(X1b, -12, -2, "1")});
    Text6_10Page3();
}

void Step3() {
    P5 = LineCircleCrossing(X1CrossingH, OriginY - V[2].y, X1CrossingH, SlopeHPlan, false);
    LinksOfStep3(DottedPen(Red), ThinPen(DarkGreen));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P5}, 3);
    NameH1();
}

void Step4() {
    P6 = Meet(H[0], SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    P8 = Meet(H[1], SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    P7 = LineCircleCrossing(P6, OriginY - V[0].y, P6, SlopeHPlan, false);
    P9 = LineCircleCrossing(P8, OriginY - V[1].y, P8, SlopeHPlan, false);
    LinksOfStep4(DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(DarkBlue), P7, P9);
    Named(P9, {-24, -30, "a''"}, 22, {-12, -20, "1"}, 17);
}

void Step5() {
    LinksOfStep3(ThinPen(White), ThinPen(White));
    LinksOfStep4(ThinPen(White), ThinPen(White));
}

void Step6() {
    SlopeANewFront = Slope(P7, P9);
    P10 = Meet(P5, -1 / SlopeANewFront, P7, SlopeANewFront);
    Line(ThickPen(Red), P5, P10);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P5}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P10}, 3);
    RightAngleSign(CornersAlongANewFront(P10, LargerX, 0), Sy(2));
    NameA1();
    Named(P10, {6, -21, "B''"}, 21, {18, -12, "1"}, 15);
}

void Step7() {
    P11 = PointAt(P5, P10, 0.5);
    const Pt t1 = PointAt(P5, P11, 0.65), t2 = PointAt(P11, P10, 0.4);
    Dots(ThinPen(Red), ColorBrush(White), {P11}, 3);
    for (Pt t : {t1, t2}) Line(ThinPen(Black), MovedBy(t, 3, -4), MovedBy(t, -3, 4));
    Named(P11, {8, -20, "C''"}, 21, {20, -11, "1"}, 15);
    Text6_10Page4();
}

void Step8() {
    P12 = LineCircleCrossing(P11, 80 * ScaleY, P11, SlopeANewFront, false);
    P13 = LineCircleCrossing(P11, 70 * ScaleY, P11, SlopeANewFront, true);
    Line(ThickPen(Red), P12, P13);
    Dots(ThinPen(Red), ColorBrush(White), {P11}, 3);
    RightAngleSign(CornersAlongANewFront(P11, SmallerX, 1), Sy(2));
    Named(P12, {-20, -30, "n''"}, 21, {-9, -21, "1"}, 15);
}

void Step9() {
    G1 = MovedBy({P7.x, OriginY}, -50, 40);
    G2 = Meet(G1, SlopeANewFront, {0, 550 * ScaleY}, 0);
    Line(ThinPen(Black), G1, G2);
    SelectTextColour(BlackText);
    Labels(21, Regular, {LabelNear(G2, -27, -20, "X")});
    Labels(15, Regular, {LabelNear(G2, -12, -10, "2")});
}

void Step10() {
    AEnd1ToX1 = Distance(H[0], P6);
    AEnd2ToX1 = Distance(H[1], P8);
    M1 = Meet(P7, -1 / SlopeANewFront, G1, SlopeANewFront);
    P40 = Meet(P9, -1 / SlopeANewFront, G1, SlopeANewFront);
    P14 = LineCircleCrossing(M1, AEnd1ToX1, M1, -1 / SlopeANewFront, false);
    P15 = LineCircleCrossing(P40, AEnd2ToX1, P40, -1 / SlopeANewFront, false);
    LinksOfStep10(DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(DarkBlue), P14, P15);
    Named(P14, {-40, 7, "a'"}, 21, {-30, 17, "2"}, 15);
}

void Step11() {
    P41 = Meet(P5, -1 / SlopeANewFront, G1, SlopeANewFront);
    LengthHPlan = Distance(H[2], H[3]);
    P16 = LineCircleCrossing(P41, 70 * ScaleY, P41, -1 / SlopeANewFront, false);
    P17 = LineCircleCrossing(P41, 70 * ScaleY + LengthHPlan, P41, -1 / SlopeANewFront, false);
    LinksOfStep11(DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(DarkBlue), P16, P17);
    Named(P17, {20, -21, "h'"}, 22, {30, -11, "2"}, 15);
}

void Step12() {
    LinksOfStep10(ThinPen(White), ThinPen(White));
    LinksOfStep11(ThinPen(White), ThinPen(White));
    // The white line from X1CrossingH to P5 runs through the names at A''1 = h''1: they are
    // written again, so that no letter is left partly wiped.
    NamesAtP5();
}

void Step13() {
    SlopeANewPlan = Slope(P14, P15);
    SlopeHNewPlan = Slope(P16, P17);
    P18 = Meet(P14, SlopeANewPlan, P16, SlopeHNewPlan);
    Dots(ThinPen(Red), ColorBrush(White), {P18}, 3);
    Named(P18, {0, 5, "C '"}, 21, {14, 14, "2"}, 15);
}

void Step14() {
    P19 = LineCircleCrossing(P18, 50 * ScaleY, P18, SlopeANewPlan, false);
    P20 = LineCircleCrossing(P18, 50 * ScaleY, P18, SlopeHNewPlan, false);
    P21 = PointAt(P19, P20, 0.5);
    SlopeNNewPlan = Slope(P18, P21);
    P22 = Meet(P18, SlopeNNewPlan, P12, -1 / SlopeANewFront);
    P23 = Meet(P18, SlopeNNewPlan, G1, SlopeANewFront);
    P27 = LineCircleCrossing(P18, 110 * ScaleY, P18, SlopeNNewPlan, false);
    Line(ThickPen(Red), P22, P23);
    Dots(ThinPen(Red), ColorBrush(White), {P18}, 3);
    Select(ThinPen(Black));
    // The arc radius is in device pixels, as the angle mark of a figure.
    DrawCircleArcBetweenSlopes(P18.x, P18.y, 25, SlopeHNewPlan, SlopeANewPlan, SecondToSecond);
    Line(ThinPen(Black), P27, MovedBy(P22, 10, 50));
    Named(P22, {20, -39, "n'"}, 21, {30, -30, "2"}, 15);
    Labels(19, Italic, {LabelNear(P22, -20, 50, "биссектриса")});
}

void Step15() {
    P42 = Meet(G1, SlopeANewFront, P22, -1 / SlopeANewFront);
    P43 = Meet(P11, SlopeANewFront, P23, -1 / SlopeANewFront);
    NEnd1ToX2 = Distance(P22, P42);
    P44 = Meet(X1CrossingH, -1 / SlopeHPlan, P12, SlopeHPlan);
    P25 = Meet(P43, SlopeHPlan, X1CrossingH, -1 / SlopeHPlan);
    P24 = LineCircleCrossing(P44, NEnd1ToX2, P44, SlopeHPlan, true);
    LinksOfStep15(DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(Red), P24, P25);
    SelectTextColour(BlackText);
    Labels(21, Italic, {LabelNear({P25.x + 70 * ScaleX, P24.y - 13 * ScaleY}, 0, 0, "n'")});
}

void Step16() { LinksOfStep15(ThinPen(White), ThinPen(White)); }

void Step17() {
    NFrontEnd1Height = Distance(P12, P44);
    NFrontEnd2Height = Distance(P43, P25);
    P24v = {P24.x, OriginY - NFrontEnd1Height};
    P25v = {P25.x, OriginY - NFrontEnd2Height};
    LinksOfStep17(DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(Red), P24v, P25v);
    SelectTextColour(BlackText);
    Labels(21, Italic, {LabelNear(P24v, -70, 4, "n''")});
}

void Step18() { LinksOfStep17(ThinPen(White), ThinPen(White)); }

void Step19() { Text6_10Page5(); }

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19,
};
// clang-format on

}  // namespace

void Illustration6_10() { RunStep(Steps); }
