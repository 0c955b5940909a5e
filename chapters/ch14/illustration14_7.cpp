// Problem 14.7: the point M of the line a (m in the result) equidistant from
// two parallel horizontals h1 and h2.  A frontal segment f joins them; its
// midpoint L lies on the mid-plane Ω, spanned by the horizontal h3 through L
// and the perpendicular b through L to the plane Σ of h1 and h2; the
// frontally projecting plane through the line cuts Ω along 1-2, and M' lies
// where 1'2' meets the line's horizontal view.  Device pixels: H(k) =
// (tx, ty), F(k) = (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cstring>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope2To6;
double FrontSlope4To5;
double PlanSlope4To5;
double PlanSlope11To12;
double PlanH1;          // h1' and h2', parallel in the plan

constexpr int StepCount = 14;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
const RunLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, "Найти точку прямой"}, {RunFont::Italic, " a", GivenBlue, -1},
                          {RunFont::Body, ", равноудалён-"}}},
    {430, 83, BlackText, {{RunFont::Body, "ную от двух горизонталей"}, {RunFont::Italic, " h", GivenBlue},
                          {RunFont::Index, "1", GivenBlue}, {RunFont::Italic, " ||", GivenBlue},
                          {RunFont::Italic, " h", GivenBlue}, {RunFont::Index, "2", GivenBlue},
                          {RunFont::Italic, ".", GivenBlue}}},
};
constexpr RunFonts Page1Runs = {.index = 14, .indexDrop = 10, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(430, 110),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.7", Page1);

// Red at its first showing, black when the result is shown: one table.
const RunLine Page2Lines[] = {
    {455, 120, PageColour, {{RunFont::Body, "Искомая  точка  принадлежит  плоскости,"}}},
    {431, 143, PageColour, {{RunFont::Body, "проходящей через середину отрезка, сое-"}}},
    {430, 166, PageColour, {{RunFont::Body, "диняющего прямые"}, {RunFont::Italic, " h", LineColour, -1},
                            {RunFont::Index, "1"}, {RunFont::Italic, ",", LineColour, -1},
                            {RunFont::Italic, " h", LineColour, -1}, {RunFont::Index, "2"},
                            {RunFont::Italic, ",", LineColour, -1}, {RunFont::Body, " и пер-"}}},
    {430, 189, PageColour, {{RunFont::Body, "пендикулярной плоскости"}, {RunFont::SymbolOn, " S", LineColour, -3},
                            {RunFont::Body, "(", LineColour, -2}, {RunFont::Italic, "h", LineColour, -1},
                            {RunFont::Index, "1", LineColour, -1}, {RunFont::Italic, " ||", LineColour, -1},
                            {RunFont::Italic, " h", LineColour, -1}, {RunFont::Index, "2", LineColour, -1},
                            {RunFont::Body, ").", LineColour, -2}}},
};
constexpr RunFonts Page2Runs = {.sign = 24, .index = 15, .indexDrop = 9, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = Ch14BodyWide, .colour = BlackText, .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
const PageDescription Page2Red = {.height = Ch14BodyWide, .colour = RedText, .lines = {}, .flow = Page2Lines,
                                  .flowFonts = Page2Runs};
MORLIN_PAGE("14.7", Page2);
MORLIN_PAGE("14.7", Page2Red);

const TextLine Page3Number[] = {{430, 215, "1)"}};
const RunLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, "Соединим прямые"}, {RunFont::Italic, " h", LineColour, -1},
                           {RunFont::Index, "1"}, {RunFont::Italic, ",", LineColour, -1},
                           {RunFont::Italic, " h", LineColour, -1}, {RunFont::Index, "2"},
                           {RunFont::Body, " произволь-"}}},
    {450, 238, BlackText, {{RunFont::Body, "ным фронтальным отрезком"}, {RunFont::Italic, " f", LineColour, -1},
                           {RunFont::Body, " и отметим"}}},
    {450, 261, BlackText, {{RunFont::Body, "его середину N."}}},
};
constexpr RunFonts Page3Runs = {.index = 14, .indexDrop = 8, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.7", Page3);

const TextLine Page4Number[] = {{430, 286, "2)"}};
const RunLine Page4Lines[] = {
    {451, 286, BlackText, {{RunFont::Body, "Через  срединную точку  N  проводим  го-"}}},
    {450, 309, BlackText, {{RunFont::Body, "ризонталь"}, {RunFont::Italic, " h", LineColour, -1}, {RunFont::Index, "3"},
                           {RunFont::Italic, "(", LineColour, -1}, {RunFont::Italic, "h'", LineColour, -1},
                           {RunFont::Index, "3"}, {RunFont::Italic, " ||", LineColour, -1},
                           {RunFont::Italic, " h'", LineColour, -1}, {RunFont::Index, "1"},
                           {RunFont::Italic, ",", LineColour, -1}, {RunFont::Italic, " h'", LineColour, -1},
                           {RunFont::Index, "2"}, {RunFont::Italic, ")", LineColour, -1}}},
    {450, 332, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::SymbolOn, " S", LineColour, -3},
                           {RunFont::Body, " и перпендикуляр"}, {RunFont::Italic, " b", LineColour, -1},
                           {RunFont::Body, " к ней:"}}},
};
constexpr RunFonts Page4Runs = {.sign = 24, .index = 14, .indexDrop = 9, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.7", Page4);
// The formula line: b' ⊥ h3', b'' ⊥ f'', the signs drawn in its blanks.
const char Page4Formula[] = "b'    h'  , b''     f ''.";

const TextLine Page5Number[] = {{430, 380, "3)"}};
const RunLine Page5Lines[] = {
    {452, 380, BlackText, {{RunFont::Body, "Все точки срединной плоскости"}, {RunFont::SymbolOn, " W", LineColour, -4},
                           {RunFont::Body, "("}, {RunFont::Italic, "b", LineColour, -2},
                           {RunFont::Italic, ", h", LineColour, -2}, {RunFont::Index, "3"}, {RunFont::Body, ")"}}},
    {450, 403, BlackText, {{RunFont::Body, "равноудалены от горизонталей"}, {RunFont::Italic, " h", LineColour, -2},
                           {RunFont::Index, "1"}, {RunFont::Body, " и"}, {RunFont::Italic, " h", LineColour, -2},
                           {RunFont::Index, "2"}, {RunFont::Italic, ".", LineColour, -2}}},
    {450, 426, BlackText, {{RunFont::Body, "Остаётся найти точку M ="}, {RunFont::SymbolOn, " W З", LineColour, -4},
                           {RunFont::Italic, " m .", LineColour, -1}}},
};
constexpr RunFonts Page5Runs = {.sign = 24, .index = 14, .indexDrop = 8, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page5 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.7", Page5);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

void GivenThreeLines() {
    Select(ThickPen(4));
    for (int i = 0; i <= 4; i += 2) {
        h.Line(i, i + 1);
        f.Line(i, i + 1);
    }
}
void LabelsH(double dxH2) {
    Labels(FloatScaled{21}, 3, {{tx[0], tz[0], 3, 0, "h''"},
                 {tx[2], tz[2], 7, -30, "h''"},
                 {tx[0], ty[0], 0, 2, "h'"},
                 {tx[2], ty[2], dxH2, -36, "h'"}});
}
void SubscriptsH(double dxH2) {
    Labels(FloatScaled{14}, 0, {{tx[0], tz[0], 13, 10, "1"},
                 {tx[2], tz[2], 17, -20, "2"},
                 {tx[0], ty[0], 10, 12, "1"},
                 {tx[2], ty[2], dxH2, -26, "2"}});
}

void Step0() {
    SetCaption("    14.7  Эквидистантная  точка  прямой");
    OriginY = Sy(250);
    StoreAxisPoint(0, 70, 25, 230);
    StoreAxisPoint(1, 220, 25, 130);
    StoreAxisPoint(2, 40, 85, 180);
    PlanH1 = ((OriginY + Sy(130)) - ty[0]) / (tx[1] - tx[0]);
    StoreAxisPoint(3, 200, 85, 0);
    ty[3] = (tx[3] - tx[2]) * PlanH1 + ty[2];
    StoreAxisPoint(4, 230, 140, 55);
    StoreAxisPoint(5, 350, 35, 200);
    ProjectionAxis(Sy(400));  // the axis X, 400 units scaled by ScaleY
    GivenThreeLines();
    SelectTextColour(BlackText);
    LabelsH(4);
    Labels(FloatScaled{21}, 3, {{tx[4], tz[4], 14, -12, "a''"}, {tx[4], ty[4], 14, -10, "a'"}});
    SubscriptsH(14);
    Text14_7Page1();
}

void Step1() { Text14_7Page2(1); }
void Step2() { Text14_7Page3(); }

// f: from the first end of h2 across to h1, parallel to the axis in the
// horizontal view.
void Step3() {
    tx[6] = (ty[2] - ty[1]) / PlanH1 + tx[1];
    ty[6] = ty[2];
    tz[6] = tz[0];
    h.Line(ThickPen(6), 2, 6);
    h.Dots(ThinPen(4), ColorBrush(14), {2, 6}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[2], ty[2], 3, 3, "f '"}});
}

void Step4() {
    Select(EmeraldPen);
    Line(h.At(6), f.At(6));
    Line(h.At(2), f.At(2));
    f.Line(ThickPen(6), 2, 6);
    h.Dots(ThinPen(4), ColorBrush(14), {2, 6}, FloatScaled{3});
    f.Dots({2, 6}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[2], tz[2], 7, 15, "f ''"}});
}

// L, the midpoint of f.
void Step5() {
    tx[7] = (tx[2] + tx[6]) / 2;
    ty[7] = (ty[2] + ty[6]) / 2;
    tz[7] = (tz[2] + tz[6]) / 2;
    f.Dots(ThinPen(9), ColorBrush(14), {7}, FloatScaled{3});
    h.Dots({7}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {{tx[7], ty[7], -14, 4, "L'"}, {tx[7], tz[7], -12, 4, "L''"}});
}

// h3 through L, parallel to the horizontals.
void Step6() {
    tx[8] = Sx(350);
    ty[8] = (Sx(350) - tx[7]) * PlanH1 + ty[7];
    tz[8] = tz[7];
    h.Set(9, Meet(h.At(7), -1 / PlanH1, {0, Sy(560)}, 0));
    tx[10] = tx[9];
    h.Line(ThickPen(9), 7, 8);
    f.Line(7, 8);
    f.Dots(ThinPen(9), ColorBrush(14), {7}, FloatScaled{3});
    h.Dots({7}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {{tx[7], tz[7], 95, -25, "h''"}, {tx[7], ty[7], 95, -65, "h'"}});
    Labels(FloatScaled{14}, 3, {{tx[7], tz[7], 105, -15, "3"}, {tx[7], ty[7], 105, -55, "3"}});
    Text14_7Page4();
}

// b' perpendicular to the horizontals' projections.
void Step7() {
    const Pt q = Meet(h.At(0), PlanH1, h.At(7), -1 / PlanH1);
    h.Line(ThickPen(13), 9, 7);
    h.Dots(ThinPen(9), ColorBrush(14), {7}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(q, -1 / PlanH1, PlanH1, 13, LargerX, LargerX, LargerX), Sy(2));
    Labels(FloatScaled{21}, 3, {{tx[7], ty[7], 30, 70, "b'"}});
}

// b'' perpendicular to f''; its sign's dot stands one unit right of the
// square's middle.
void Step8() {
    FrontSlope2To6 = f.Slope(2, 6);
    tz[10] = tz[7] - (tx[10] - tx[7]) / FrontSlope2To6;
    const Pt l = f.At(7);
    const Pt r1 = IntersectLineCircle(l.x, l.y, Sy(13), l.x, l.y, -1 / FrontSlope2To6).b;
    const Pt r2 = IntersectLineCircle(r1.x, r1.y, Sy(13), r1.x, r1.y, FrontSlope2To6).a;
    const Pt r3 = IntersectLineCircle(l.x, l.y, Sy(13), l.x, l.y, FrontSlope2To6).a;
    f.Line(ThickPen(13), 7, 10);
    f.Dots(ThinPen(9), ColorBrush(14), {7}, FloatScaled{3});
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Path({r1, r2, r3});
    Dot((r1.x + r3.x) / 2 + Sx(1), (r1.y + r3.y) / 2, FloatScaled{2});
    Labels(FloatScaled{21}, 3, {{tx[7], tz[7], 25, -90, "b''"}});
    Text14_7Page5();
}

// 1'' where b'' meets a'', 2'' where h3'' meets it.
void Step9() {
    FrontSlope4To5 = f.Slope(4, 5);
    f.Set(11, Meet(f.At(7), -1 / FrontSlope2To6, f.At(4), FrontSlope4To5));
    tx[10] = tx[11] - Sx(20);
    tz[10] = (tx[10] - tx[11]) * FrontSlope4To5 + tz[11];
    tx[12] = (tz[7] - tz[4]) / FrontSlope4To5 + tx[4];
    tz[12] = tz[7];
    f.Line(ThickPen(4), 4, 10);
    f.Dots(ThinPen(9), ColorBrush(14), {11, 12}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {{tx[11], tz[11], 11, -11, "1''"}, {tx[12], tz[12], 5, -18, "2''"}});
}

void Step10() {
    ty[11] = (tx[11] - tx[7]) * (-1 / PlanH1) + ty[7];
    ty[12] = (tx[12] - tx[7]) * PlanH1 + ty[7];
    Select(ThinPen(10));
    Line(f.At(11), h.At(11));
    Line(f.At(12), h.At(12));
    h.Dots(ThinPen(9), ColorBrush(14), {11, 12}, FloatScaled{3});
    f.Dots({11, 12}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {{tx[11], ty[11], 10, -5, "1'"}, {tx[12], ty[12], 8, -2, "2'"}});
}

// M' where 1'2' meets a'.
void Step11() {
    PlanSlope4To5 = h.Slope(4, 5);
    PlanSlope11To12 = h.Slope(11, 12);
    h.Set(13, Meet(h.At(11), PlanSlope11To12, h.At(4), PlanSlope4To5));
    h.Line(ThickPen(9), 11, 12);
    h.Dots(ThinPen(9), ColorBrush(14), {11, 12}, FloatScaled{3});
    h.Dots(ThinPen(4), ColorBrush(14), {13}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[13], ty[13], 12, -10, "M '"}});
}

void Step12() {
    tz[13] = (tx[13] - tx[4]) * FrontSlope4To5 + tz[4];
    Line(EmeraldPen, h.At(13), f.At(13));
    h.Dots(ThinPen(4), ColorBrush(14), {13}, FloatScaled{3});
    f.Dots({13}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[13], tz[13], 7, -17, "M ''"}});
}

// The result alone, with the statement and the idea.
void Step13() {
    ClearScreen();
    ProjectionAxis(Sy(400));  // the axis X, 400 units scaled by ScaleY
    GivenThreeLines();
    h.Dots(ThinPen(4), ColorBrush(14), {13}, FloatScaled{3});
    f.Dots({13}, FloatScaled{3});
    LabelsH(2);
    Labels(FloatScaled{21}, 3, {{tx[4], tz[4], 14, -10, "m''"},
                 {tx[4], ty[4], 14, -10, "m'"},
                 {tx[13], ty[13], 12, -10, "M '"},
                 {tx[13], tz[13], 7, -17, "M ''"}});
    SubscriptsH(12);
    Text14_7Page1();
    Text14_7Page2(2);
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_7Page1() { PrintPage(Page1); }

// Red at its first showing (mode 1), black otherwise (the colour every
// path that reaches it leaves in force); it ends black.
void Text14_7Page2(int mode) {
    const PageDescription& page = mode == 1 ? Page2Red : Page2;
    PrintPage(page);
}

void Text14_7Page3() { PrintPage(Page3); }

// The formula of the perpendicular on the fourth line, b' ⊥ h3', b'' ⊥ f'':
// its index after the first h', its signs centred in the blanks after b'
// and after b''.
void Text14_7Page4() {
    if (!PrintPage(Page4)) return;
    const PageFont italic = {ScaledFontHeight(22), 0, 3};
    const PageFont index = {ScaledFontHeight(14), 0, 0};
    const double fx = Sx(576), fy = Sy(357);
    PrintPiece(italic, fx, fy, Page4Formula);
    const std::size_t afterH = std::strstr(Page4Formula, "h'") - Page4Formula + 2;
    PieceAfterHead(italic, fx, Page4Formula, afterH, index, "3", Sy(366), 0.5);
    const double s = 14 * ScaleY;
    Select(ThinPen(0));
    for (const char* after : {"b'", "b''"}) {
        const std::size_t head = std::strstr(Page4Formula, after) - Page4Formula + std::strlen(after);
        std::size_t next = head;
        while (Page4Formula[next] == ' ') ++next;
        const double left = TextInkN(italic, fx, Page4Formula, head).right;
        const double nextRight = TextInkN(italic, fx, Page4Formula, next + 1).right;
        const char letter[] = {Page4Formula[next], 0};
        const InkSpan own = TextInk(italic, 0, letter);
        const double nextLeft = nextRight - (own.right - own.left);
        DrawPerpSign((left + nextLeft) / 2 - s / 2, Sy(373), s);
    }
}

void Text14_7Page5() { PrintPage(Page5); }

void Illustration14_7() { RunStep(Steps); }
