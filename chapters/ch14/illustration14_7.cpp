// Problem 14.7: the point M of the line a (m in the result) equidistant from
// two parallel horizontals h1 and h2.  A frontal segment f joins them; its
// midpoint L lies on the mid-plane Ω, spanned by the horizontal h3 through L
// and the perpendicular b through L to the plane Σ of h1 and h2; the
// frontally projecting plane through the line cuts Ω along 1-2, and M' lies
// where 1'2' meets the line's horizontal view.  Device pixels: a point's
// plan is (tx, ty), its frontal view (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cstring>

namespace {

double FrontSlopeF;      // f''
double FrontSlopeA;      // a''
double PlanSlopeA;       // a'
double PlanSlopeOneTwo;  // 1'2'
double PlanSlopeH1;      // h1' and h2', parallel in the plan

constexpr int StepCount = 14;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
// clang-format off
const RunLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, "Найти точку прямой"}, {RunFont::Italic, " a", GivenBlue, -1},
                          {RunFont::Body, ", равноудалён-"}}},
    {430, 83, BlackText, {{RunFont::Body, "ную от двух горизонталей"}, {RunFont::Italic, " h", GivenBlue},
                          {RunFont::Index, "1", GivenBlue}, {RunFont::Italic, " ||", GivenBlue},
                          {RunFont::Italic, " h", GivenBlue}, {RunFont::Index, "2", GivenBlue},
                          {RunFont::Italic, ".", GivenBlue}}},
};
// clang-format on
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
// clang-format off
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
// clang-format on
constexpr RunFonts Page2Runs =
    {.sign = 24, .index = 15, .indexDrop = 9, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
const PageDescription Page2Red = {.height = Ch14BodyWide,
                                  .colour = RedText,
                                  .lines = {},
                                  .flow = Page2Lines,
                                  .flowFonts = Page2Runs};
MORLIN_PAGE("14.7", Page2);
MORLIN_PAGE("14.7", Page2Red);

const TextLine Page3Number[] = {{430, 215, "1)"}};
// clang-format off
const RunLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, "Соединим прямые"}, {RunFont::Italic, " h", LineColour, -1},
                           {RunFont::Index, "1"}, {RunFont::Italic, ",", LineColour, -1},
                           {RunFont::Italic, " h", LineColour, -1}, {RunFont::Index, "2"},
                           {RunFont::Body, " произволь-"}}},
    {450, 238, BlackText, {{RunFont::Body, "ным фронтальным отрезком"}, {RunFont::Italic, " f", LineColour, -1},
                           {RunFont::Body, " и отметим"}}},
    {450, 261, BlackText, {{RunFont::Body, "его середину N."}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.index = 14,
                                .indexDrop = 8,
                                .italic = 22,
                                .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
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
// clang-format off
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
// clang-format on
constexpr RunFonts Page4Runs =
    {.sign = 24, .index = 14, .indexDrop = 9, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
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
// clang-format off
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
// clang-format on
constexpr RunFonts Page5Runs =
    {.sign = 24, .index = 14, .indexDrop = 8, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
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

// The given h1, h2 and a by their ends (each line's second end follows its
// first), the end of f on h1, L and the end of h3, the ends drawn of b' and
// b'' (step 9 draws a'' on to the end kept in BFrontEnd), points 1 and 2, M.
enum : int { H1Start, H1End, H2Start, H2End, LineAStart, LineAEnd, FEnd, L, H3End, BPlanEnd, BFrontEnd, One, Two, M };
enum : int { LineAFrontEnd = BFrontEnd };

void GivenThreeLines() {
    Select(ThickPen(DarkBlue));
    for (const int i : {H1Start, H2Start, LineAStart}) {
        h.Line(i, i + 1);
        f.Line(i, i + 1);
    }
}
void LabelsH(double dxH2) {
    Labels(FloatScaled{21}, Italic,
           {{tx[H1Start], tz[H1Start], 3, 0, "h''"},
            {tx[H2Start], tz[H2Start], 7, -30, "h''"},
            {tx[H1Start], ty[H1Start], 0, 2, "h'"},
            {tx[H2Start], ty[H2Start], dxH2, -36, "h'"}});
}
void SubscriptsH(double dxH2) {
    Labels(FloatScaled{14}, Regular,
           {{tx[H1Start], tz[H1Start], 13, 10, "1"},
            {tx[H2Start], tz[H2Start], 17, -20, "2"},
            {tx[H1Start], ty[H1Start], 10, 12, "1"},
            {tx[H2Start], ty[H2Start], dxH2, -26, "2"}});
}

void Given() {
    SetCaption("    14.7  Эквидистантная  точка  прямой");
    OriginY = Sy(250);
    StoreAxisPoint(H1Start, 70, 25, 230);
    StoreAxisPoint(H1End, 220, 25, 130);
    StoreAxisPoint(H2Start, 40, 85, 180);
    PlanSlopeH1 = ((OriginY + Sy(130)) - ty[H1Start]) / (tx[H1End] - tx[H1Start]);
    StoreAxisPoint(H2End, 200, 85, 0);
    ty[H2End] = (tx[H2End] - tx[H2Start]) * PlanSlopeH1 + ty[H2Start];
    StoreAxisPoint(LineAStart, 230, 140, 55);
    StoreAxisPoint(LineAEnd, 350, 35, 200);
    ProjectionAxis(Sy(400));  // the axis X, 400 units scaled by ScaleY
    GivenThreeLines();
    SelectTextColour(BlackText);
    LabelsH(4);
    Labels(FloatScaled{21}, Italic,
           {{tx[LineAStart], tz[LineAStart], 14, -12, "a''"}, {tx[LineAStart], ty[LineAStart], 14, -10, "a'"}});
    SubscriptsH(14);
    Text14_7Page1();
}

void Idea() { Text14_7Page2(1); }
void Method() { Text14_7Page3(); }

// f: from the first end of h2 across to h1, parallel to the axis in the
// horizontal view.
void FrontalFPlan() {
    tx[FEnd] = (ty[H2Start] - ty[H1End]) / PlanSlopeH1 + tx[H1End];
    ty[FEnd] = ty[H2Start];
    tz[FEnd] = tz[H1Start];
    h.Line(ThickPen(Teal), H2Start, FEnd);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start, FEnd}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[H2Start], ty[H2Start], 3, 3, "f '"}});
}

void FrontalFFront() {
    Select(EmeraldPen);
    Line(h.At(FEnd), f.At(FEnd));
    Line(h.At(H2Start), f.At(H2Start));
    f.Line(ThickPen(Teal), H2Start, FEnd);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start, FEnd}, FloatScaled{3});
    f.Dots({H2Start, FEnd}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[H2Start], tz[H2Start], 7, 15, "f ''"}});
}

// L, the midpoint of f.
void MidpointL() {
    tx[L] = (tx[H2Start] + tx[FEnd]) / 2;
    ty[L] = (ty[H2Start] + ty[FEnd]) / 2;
    tz[L] = (tz[H2Start] + tz[FEnd]) / 2;
    f.Dots(ThinPen(Red), ColorBrush(White), {L}, FloatScaled{3});
    h.Dots({L}, FloatScaled{3});
    Labels(FloatScaled{19}, Italic, {{tx[L], ty[L], -14, 4, "L'"}, {tx[L], tz[L], -12, 4, "L''"}});
}

// h3 through L, parallel to the horizontals.
void HorizontalH3() {
    tx[H3End] = Sx(350);
    ty[H3End] = (Sx(350) - tx[L]) * PlanSlopeH1 + ty[L];
    tz[H3End] = tz[L];
    h.Set(BPlanEnd, Meet(h.At(L), -1 / PlanSlopeH1, {0, Sy(560)}, 0));
    tx[BFrontEnd] = tx[BPlanEnd];
    h.Line(ThickPen(Red), L, H3End);
    f.Line(L, H3End);
    f.Dots(ThinPen(Red), ColorBrush(White), {L}, FloatScaled{3});
    h.Dots({L}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {{tx[L], tz[L], 95, -25, "h''"}, {tx[L], ty[L], 95, -65, "h'"}});
    Labels(FloatScaled{14}, Italic, {{tx[L], tz[L], 105, -15, "3"}, {tx[L], ty[L], 105, -55, "3"}});
    Text14_7Page4();
}

// b' perpendicular to the horizontals' projections.
void PerpendicularBPlan() {
    const Pt q = Meet(h.At(H1Start), PlanSlopeH1, h.At(L), -1 / PlanSlopeH1);
    h.Line(ThickPen(Magenta), BPlanEnd, L);
    h.Dots(ThinPen(Red), ColorBrush(White), {L}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(q, -1 / PlanSlopeH1, PlanSlopeH1, 13, {LargerX, LargerX, LargerX}), Sy(2));
    Labels(FloatScaled{21}, Italic, {{tx[L], ty[L], 30, 70, "b'"}});
}

// b'' perpendicular to f''; its sign's dot stands one unit right of the
// square's middle.
void PerpendicularBFront() {
    FrontSlopeF = f.Slope(H2Start, FEnd);
    tz[BFrontEnd] = tz[L] - (tx[BFrontEnd] - tx[L]) / FrontSlopeF;
    const Pt l = f.At(L);
    const Pt r1 = PointAlong(l, -1 / FrontSlopeF, Sy(13), LargerX);
    const Pt r2 = PointAlong(r1, FrontSlopeF, Sy(13), SmallerX);
    const Pt r3 = PointAlong(l, FrontSlopeF, Sy(13), SmallerX);
    f.Line(ThickPen(Magenta), L, BFrontEnd);
    f.Dots(ThinPen(Red), ColorBrush(White), {L}, FloatScaled{3});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({r1, r2, r3});
    Dot((r1.x + r3.x) / 2 + Sx(1), (r1.y + r3.y) / 2, FloatScaled{2});
    Labels(FloatScaled{21}, Italic, {{tx[L], tz[L], 25, -90, "b''"}});
    Text14_7Page5();
}

// 1'' where b'' meets a'', 2'' where h3'' meets it.
void PointsOneTwoFront() {
    FrontSlopeA = f.Slope(LineAStart, LineAEnd);
    f.Set(One, Meet(f.At(L), -1 / FrontSlopeF, f.At(LineAStart), FrontSlopeA));
    tx[LineAFrontEnd] = tx[One] - Sx(20);
    tz[LineAFrontEnd] = (tx[LineAFrontEnd] - tx[One]) * FrontSlopeA + tz[One];
    tx[Two] = (tz[L] - tz[LineAStart]) / FrontSlopeA + tx[LineAStart];
    tz[Two] = tz[L];
    f.Line(ThickPen(DarkBlue), LineAStart, LineAFrontEnd);
    f.Dots(ThinPen(Red), ColorBrush(White), {One, Two}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[One], tz[One], 11, -11, "1''"}, {tx[Two], tz[Two], 5, -18, "2''"}});
}

void PointsOneTwoPlan() {
    ty[One] = (tx[One] - tx[L]) * (-1 / PlanSlopeH1) + ty[L];
    ty[Two] = (tx[Two] - tx[L]) * PlanSlopeH1 + ty[L];
    Select(ThinPen(Green));
    Line(f.At(One), h.At(One));
    Line(f.At(Two), h.At(Two));
    h.Dots(ThinPen(Red), ColorBrush(White), {One, Two}, FloatScaled{3});
    f.Dots({One, Two}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[One], ty[One], 10, -5, "1'"}, {tx[Two], ty[Two], 8, -2, "2'"}});
}

// M' where 1'2' meets a'.
void PointMPlan() {
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    PlanSlopeOneTwo = h.Slope(One, Two);
    h.Set(M, Meet(h.At(One), PlanSlopeOneTwo, h.At(LineAStart), PlanSlopeA));
    h.Line(ThickPen(Red), One, Two);
    h.Dots(ThinPen(Red), ColorBrush(White), {One, Two}, FloatScaled{3});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {M}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[M], ty[M], 12, -10, "M '"}});
}

void PointMFront() {
    tz[M] = (tx[M] - tx[LineAStart]) * FrontSlopeA + tz[LineAStart];
    Line(EmeraldPen, h.At(M), f.At(M));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {M}, FloatScaled{3});
    f.Dots({M}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[M], tz[M], 7, -17, "M ''"}});
}

// The result alone, with the statement and the idea.
void Result() {
    ClearScreen();
    ProjectionAxis(Sy(400));  // the axis X, 400 units scaled by ScaleY
    GivenThreeLines();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {M}, FloatScaled{3});
    f.Dots({M}, FloatScaled{3});
    LabelsH(2);
    Labels(FloatScaled{21}, Italic,
           {{tx[LineAStart], tz[LineAStart], 14, -10, "m''"},
            {tx[LineAStart], ty[LineAStart], 14, -10, "m'"},
            {tx[M], ty[M], 12, -10, "M '"},
            {tx[M], tz[M], 7, -17, "M ''"}});
    SubscriptsH(12);
    Text14_7Page1();
    Text14_7Page2(2);
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, Method,  FrontalFPlan,  FrontalFFront,  MidpointL,  HorizontalH3,
                             PerpendicularBPlan, PerpendicularBFront, PointsOneTwoFront, PointsOneTwoPlan, PointMPlan, PointMFront, Result};
// clang-format on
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
    const PageFont italic = {ScaledFontHeight(22), Times, Italic};
    const PageFont index = {ScaledFontHeight(14), Times, Regular};
    const double fx = Sx(576), fy = Sy(357);
    PrintPiece(italic, fx, fy, Page4Formula);
    const std::size_t afterH = std::strstr(Page4Formula, "h'") - Page4Formula + 2;
    PieceAfterHead(italic, fx, Page4Formula, afterH, index, "3", Sy(366), 0.5);
    const double s = 14 * ScaleY;
    Select(ThinPen(Black));
    for (const char* after : {"b'", "b''"}) {
        const std::size_t head = std::strstr(Page4Formula, after) - Page4Formula + std::strlen(after);
        std::size_t next = head;
        while (Page4Formula[next] == ' ') ++next;
        const double left = TextInkN(italic, fx, Page4Formula, head).right;
        const double nextRight = TextInkN(italic, fx, Page4Formula, next + 1).right;
        const char letter[] = {Page4Formula[next], 0};
        const InkSpan own = TextInk(italic, 0, letter);
        const double nextLeft = nextRight - (own.right - own.left);
        PageSign(SignShape::Perpendicular, italic, fy, (left + nextLeft) / 2 - s / 2, Sy(373), 14);
    }
}

void Text14_7Page5() { PrintPage(Page5); }

void Illustration14_7() { RunStep(Steps); }
