// Problem 14.6: the square ABCD with the vertex A on the line a and the side
// BC on the line b (a and b skew), its side AB parallel to the plane Σ(M, m).
// AB is perpendicular to b and parallel to Σ, so it is parallel to the line
// k = Ω ∩ Σ, Ω the plane through a point N of b perpendicular to b (by its
// frontal f and horizontal h), k found with the level planes Г1 through M
// and Г2 through m.  A new frontal plane parallel to k (X1 ∥ k') shows AB
// in true length; a new horizontal plane parallel to b (X2) shows BC in true
// length and A, B as one point where a and b cross.  From there B, A, C go
// back to the main views and D completes the square.  All points are kept in
// design units: Pi' = (tx, ty), Pi'' = (tx, tz); the auxiliary views are
// plain points (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The drawn ends of f'' and h' of Ω (design units), the end of the link
// from 1 on h, and the x of the point 3.
Pt FrontalEnd, HorizontalEnd;
double LinkOneEnd, ThreeX;
double Side;          // the square's side, |B̄''Ā''| in the first new view
double PlanSlopeK;    // k'
double PlanSlopeB;    // b'
double FrontSlopeB;   // b''
double PlanSlopeM;    // m'
double View1SlopeB;   // b in the first new view (X2 is parallel to it)
double View1SlopeA;   // a in the first new view
double PlanSlopeA;    // a'
double PlanSlopeBC;   // b' again, on which B' and C' lie
double FrontSlopeA;   // a''
double FrontSlopeBC;  // b'' again, on which B'' and C'' lie
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''
double View2SlopeB;   // b in the second new view
double View2SlopeA;   // a in the second new view

constexpr int StepCount = 29;

// ------------------------------------------------------------------ pages

// clang-format off
const RunLine Page1Lines[] = {
    {380, 10, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Построить квадрат"}, {RunFont::Italic, " ABCD", GivenBlue},
                          {RunFont::Body, ", вершина"}, {RunFont::Italic, " A", GivenBlue}}},
    {385, 30, BlackText, {{RunFont::Body, "которого лежит на"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, ", сторона"}, {RunFont::Italic, " BC", GivenBlue}, {RunFont::Body, " — на"},
                          {RunFont::Italic, " b", GivenBlue}, {RunFont::Body, ","}}},
    {385, 50, BlackText, {{RunFont::Body, "а сторона"}, {RunFont::Italic, " AB", GivenBlue},
                          {RunFont::Body, " параллельна плоскости"}, {RunFont::SymbolOn, " S (", GivenBlue, -2},
                          {RunFont::Italic, "M ,  m", GivenBlue}, {RunFont::SymbolOn, ").", GivenBlue, -2}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .rule = StatementRule(382, 75),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.6", Page1);

// clang-format off
const RunLine Page2Lines[] = {
    {400, 80, BlackText, {{RunFont::Body, "На прямых"}, {RunFont::Italic, " a"}, {RunFont::Body, " и"},
                          {RunFont::Italic, " b"}, {RunFont::Body, " найдём точки"}, {RunFont::Italic, " A"},
                          {RunFont::Body, " и"}, {RunFont::Italic, " B"}, {RunFont::Body, ","}}},
    {385, 100, BlackText, {{RunFont::Body, "удовлетворяющие условиям:"}, {RunFont::Italic, " AB"},
                           {RunFont::SymbolOn, " ^", LineColour, -1}, {RunFont::Italic, " b"},
                           {RunFont::Italic, ",  AB ||"}, {RunFont::SymbolOn, "S .", LineColour, -1}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.6", Page2);

const TextLine Page3Number[] = {{385, 125, "1)"}};
// clang-format off
const RunLine Page3Lines[] = {
    {408, 125, BlackText, {{RunFont::Body, "Выбрав точку"}, {RunFont::Italic, " N"}, {RunFont::Body, " на прямой"},
                           {RunFont::Italic, " b"}, {RunFont::Body, ", по-"}}},
    {400, 145, BlackText, {{RunFont::Body, "строим"}, {RunFont::SymbolOn, " W", LineColour, -1}, {RunFont::Body, " ("},
                           {RunFont::Italic, "h , f"}, {RunFont::Body, "), проходящую через точку"},
                           {RunFont::Italic, " N"}, {RunFont::Body, ","}}},
    {400, 165, BlackText, {{RunFont::Body, "перпендикулярную прямой"}, {RunFont::Italic, " b"}, {RunFont::Body, "."}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.6", Page3);

const TextLine Page4Number[] = {{385, 190, "2)"}};
// clang-format off
const RunLine Page4Lines[] = {
    {408, 190, BlackText, {{RunFont::Body, "Используя горизонтальные плоскости уровня,"}}},
    {400, 210, BlackText, {{RunFont::Body, "найдём линию пересечения"}, {RunFont::Italic, " k ="},
                           {RunFont::SymbolOn, " W З S .", LineColour, -1}}},
    {400, 230, BlackText, {{RunFont::Body, "Сторона квадрата"}, {RunFont::Italic, " AB"},
                           {RunFont::Body, " параллельна"}, {RunFont::Italic, " k"}, {RunFont::Body, "."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.6", Page4);

const TextLine Page5Number[] = {{385, 255, "3)"}};
// clang-format off
const RunLine Page5Lines[] = {
    {408, 255, BlackText, {{RunFont::Body, "Выберем новую  фронтальную  плоскость  па-"}}},
    {400, 275, BlackText, {{RunFont::Body, "раллельно"}, {RunFont::Italic, " k"},
                           {RunFont::Body, ", в этой проекции сторона"}, {RunFont::Italic, " AB"}}},
    {400, 295, BlackText, {{RunFont::Body, "квадрата видна без искажения."}}},
};
// clang-format on
constexpr RunFonts Page5Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.6", Page5);

const TextLine Page6Number[] = {{385, 320, "4)"}};
// clang-format off
const RunLine Page6Lines[] = {
    {410, 320, BlackText, {{RunFont::Body, "Выберем  новую  горизонтальную  плоскость"}}},
    {400, 340, BlackText, {{RunFont::Body, "параллельно"}, {RunFont::Italic, " b"}, {RunFont::Body, ", в ней сторона"},
                           {RunFont::Italic, " BC"}, {RunFont::Body, " видна"}}},
    {400, 360, BlackText, {{RunFont::Body, "без искажения, а вершины"}, {RunFont::Italic, " A"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " B"}, {RunFont::Body, " сов-"}}},
    {400, 380, BlackText, {{RunFont::Body, "падают."}}},
};
// clang-format on
constexpr RunFonts Page6Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue,
                               .flow = Page6Lines,
                               .flowFonts = Page6Runs};
MORLIN_PAGE("14.6", Page6);

const TextLine Page7Lines[] = {
    {500, 407, "Далее используем параллельность"},
    {480, 427, "противоположных сторон квадрата."},
};
const PageDescription Page7 = {.height = PageBody, .colour = BlackText, .lines = Page7Lines};
MORLIN_PAGE("14.6", Page7);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);          // horizontal view, and the auxiliary views
const Drawing f(DesignUnits, tx, tz);  // frontal view

// The given m, b and a by their ends, and M; points 1, 2 and 4 (2 and 4
// become the ends of k when it is drawn on, step 14); the point through
// which X1 runs and its ends; the runs FeetOnX1 + i, View1 + i, FeetOnX2 +
// i and View2 + i for the given point i of b or a: its foot on X1, its
// first new view, its foot on X2 and its second new view; the point
// through which X2 runs and its ends; the ticks on AB and BC; A and B as
// one point in the second new view, B̄'' and Ā'' in the first, C̄ in both;
// A, B, C, D; N on b, and the end drawn of Σ's horizontal through M.
// clang-format off
enum : int { MStart, MEnd, BStart, BEnd, AStart, AEnd, M, One, Two, Four, X1Through, X1Start, X1End, FeetOnX1 = 20,
             View1 = 30, X2Through = 40, X2Start, X2End, FeetOnX2 = 50, TickAB = 56, TickBC, View2 = 60,
             ABNew2 = 66, BNew1, ANew1, CNew2, CNew1, A, B, C, D, N = 100, SigmaHorizontalEnd = 109 };
// clang-format on
enum : int { KEnd = Two, KStart = Four };
enum : int { BStartNew1 = View1 + BStart, BEndNew1, AStartNew1, AEndNew1 };
enum : int { BStartNew2 = View2 + BStart, BEndNew2, AStartNew2, AEndNew2 };

// Entry into := where the line through the design point p of slope kp meets
// the line through q of slope kq.
void MeetAt(int into, Pt p, double kp, Pt q, double kq) { h.Set(into, IntersectLines(p, kp, q, kq)); }
// The point at distance r from entry c along slope k, the larger x.
void FarPointAlong(int into, int c, double r, double k) { h.Set(into, PointAlong({tx[c], ty[c]}, k, r, LargerX)); }
void NameBar(Pt design, double w) { Line(ThinPen(Black), Dev(design), Dev(design.x + w, design.y)); }
void TwoNameBars(Pt design, double w) {
    NameBar(design, w);
    NameBar({design.x, design.y - 3}, w);
}

void DotsOfM() { Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.At(M), h.At(M)}, FloatScaled{3}); }
void GivenLinesMAB() {
    Select(ThickPen(DarkBlue));
    for (const int i : {MStart, BStart, AStart}) {
        h.Line(i, i + 1);
        f.Line(i, i + 1);
    }
}
void LineK() {
    f.Line(ThickPen(Red), KStart, KEnd);
    h.Line(KStart, KEnd);
}
void LabelsOfLinesABM() {
    h.Labels(18, Times, Italic, {{M, -5, -23, "M '"}});
    f.Labels(18, Times, Italic, {{M, -5, -23, "M ''"}});
    f.Labels(20, Times, Italic, {{BStart, 10, -16, "b''"}, {MStart, 0, 3, "m''"}, {AStart, -19, 0, "a''"}});
    h.Labels(20, Times, Italic, {{BStart, 10, -16, "b'"}, {MStart, 0, 6, "m'"}, {AEnd, -17, -12, "a'"}});
}
void LabelsK() {
    f.Labels(20, Times, Italic, {{KEnd, 8, -10, "k''"}});
    h.Labels(20, Times, Italic, {{KEnd, 8, -10, "k'"}});
}
// The first auxiliary view: X1 and its name, a and b with their labels.
void NameX1() {
    h.Labels(20, Times, Regular, {{X1Start, -10, 5, "X"}});
    h.Labels(15, Times, Regular, {{X1Start, 5, 14, "1"}});
}
void LabelsView1() {
    NameBar(Pt{tx[BStartNew1] - 10, ty[BStartNew1] + 5}, 18);
    NameBar(Pt{tx[AEndNew1] - 25, ty[AEndNew1] + 2}, 18);
}
void AxisX2() { h.Line(ThinPen(Black), X2Start, X2End); }
void NameX2() {
    h.Labels(20, Times, Regular, {{X2Start, 5, -18, "X"}});
    h.Labels(15, Times, Regular, {{X2Start, 20, -7, "2"}});
}
void BarsView2() {
    TwoNameBars(Pt{tx[BStartNew2] - 10, ty[BStartNew2] + 10}, 16);
    TwoNameBars(Pt{tx[AEndNew2] - 15, ty[AEndNew2] + 10}, 16);
}
void LeaderAB() {
    Path(ThinPen(Black), {h.At(ABNew2), Dev(tx[ABNew2] - 20, ty[ABNew2] - 65), Dev(tx[ABNew2] - 75, ty[ABNew2] - 65)});
    TwoNameBars(Pt{tx[ABNew2] - 70, ty[ABNew2] - 85}, 16);
    TwoNameBars(Pt{tx[ABNew2] - 33, ty[ABNew2] - 85}, 16);
}
void LabelAB() { h.Labels(19, Times, Italic, {{ABNew2, -70, -85, "A'  = B'"}}); }
void LabelsAuxLines() {
    h.Labels(20, Times, Italic,
             {{BStartNew1, -10, 5, "b''"},
              {AEndNew1, -25, 2, "a''"},
              {BStartNew2, -10, 10, "b'"},
              {AEndNew2, -15, 10, "a'"}});
}

void Given() {
    SetCaption("    14.6  Квадрат  на  скрещивающихся  прямых");
    OriginX = 18;
    OriginY = 228;
    const double s = 1.1;  // design units per unit of the construction
    h.Set(MStart, OriginX, OriginY + 100 * s);
    tz[MStart] = OriginY - 70 * s;
    h.Set(MEnd, OriginX + 85 * s, OriginY + 120 * s);
    tz[MEnd] = tz[MStart];
    h.Set(BStart, OriginX + 15 * s, OriginY + 50 * s);
    tz[BStart] = OriginY - 140 * s;
    h.Set(BEnd, OriginX + 125 * s, OriginY + 100 * s);
    tz[BEnd] = OriginY - 60 * s;
    h.Set(AStart, tx[MEnd], OriginY + 60 * s);
    tz[AStart] = OriginY - 25 * s;
    h.Set(AEnd, OriginX + 50 * s, OriginY + 140 * s);
    tz[AEnd] = OriginY - 80 * s;
    h.Set(M, OriginX + 65 * s, ty[BStart]);
    tz[M] = OriginY - 120 * s;
    Line(ThinPen(Black), Dev(0, OriginY), Dev(300, OriginY));
    DotsOfM();
    GivenLinesMAB();
    SelectTextColour(BlackText);
    LabelsOfLinesABM();
    Text14_6Page1();
}

void Idea() { Text14_6Page2(); }

// N on b beyond its second point.
void PointN() {
    tx[N] = 1.15 * tx[BEnd] - 0.15 * tx[BStart];
    ty[N] = 1.15 * ty[BEnd] - 0.15 * ty[BStart];
    tz[N] = 1.15 * tz[BEnd] - 0.15 * tz[BStart];
    h.Line(ThickPen(DarkBlue), BEnd, N);
    f.Line(BEnd, N);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(N), f.At(N)}, FloatScaled{3});
    f.Labels(18, Times, Italic, {{N, -17, 4, "N''"}});
    h.Labels(18, Times, Italic, {{N, -17, 3, "N'"}});
    Text14_6Page3();
}

// The frontal f of Ω: f'' perpendicular to b'', f' parallel to the axis.
void FrontalOfOmega() {
    PlanSlopeB = h.Slope(BStart, BEnd);
    FrontSlopeB = f.Slope(BStart, BEnd);
    FrontalEnd = {IntersectLines({tx[N], tz[N]}, -1 / FrontSlopeB, {0, OriginY - 140}, 0).x, OriginY - 140};
    HorizontalEnd = {IntersectLines({tx[N], ty[N]}, -1 / PlanSlopeB, {0, OriginY + 30}, 0).x, OriginY + 30};
    RightAngleSign(CornersOnRoots(f.At(N), -1 / FrontSlopeB, FrontSlopeB, 11, {LargerX, SmallerX, SmallerX}), Sy(2));
    Line(ThickPen(Teal), h.At(N), Dev(tx[N] + 85, ty[N]));
    Line(f.At(N), Dev(FrontalEnd.x, FrontalEnd.y));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(N), f.At(N)}, FloatScaled{3});
    Labels(19, Italic, {{Sx(FrontalEnd.x), Sy(FrontalEnd.y), -5, -25, "f ''"}});
    h.Labels(19, Times, Italic, {{N, 93, -10, "f '"}});
}

// The horizontal h of Ω: h' perpendicular to b', h'' parallel to the axis.
void HorizontalOfOmega() {
    RightAngleSign(CornersOnRoots(h.At(N), -1 / PlanSlopeB, PlanSlopeB, 11, {LargerX, SmallerX, SmallerX}), Sy(2));
    Line(ThickPen(Teal), f.At(N), Dev(tx[N] + 85, tz[N]));
    Line(h.At(N), Dev(HorizontalEnd.x, HorizontalEnd.y));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(N), f.At(N)}, FloatScaled{3});
    Labels(20, Italic, {{Sx(HorizontalEnd.x), Sy(HorizontalEnd.y), -10, -20, "h'"}});
    f.Labels(20, Times, Italic, {{N, 93, -10, "h''"}});
}

void Method() { Text14_6Page4(); }

// Г1 through M: point 1 on f, point 2 where the horizontals of Σ and Ω
// through it meet.
void LevelPlaneThroughM() {
    const Pt one = IntersectLines({tx[N], tz[N]}, -1 / FrontSlopeB, {0, tz[M]}, 0);
    tx[One] = one.x;
    tz[One] = one.y;
    ty[One] = ty[N];
    PlanSlopeM = h.Slope(MStart, MEnd);
    LinkOneEnd = IntersectLines({tx[One], ty[One]}, -1 / PlanSlopeB, {0, OriginY + 30}, 0).x;
    MeetAt(Two, h.Stored(M), PlanSlopeM, h.Stored(One), -1 / PlanSlopeB);
    tz[Two] = tz[M];
    Line(ThickPen(Purple), Dev(320, tz[M]), f.At(M));
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {One}, FloatScaled{3});
    f.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, FloatScaled{3});
    Labels(20, Regular, {{Sx(310), Sy(tz[M] + 3), 0, 0, "Г''"}});
    Labels(14, Regular, {{Sx(320), Sy(tz[M] + 13), 0, 0, "1"}});
    f.Labels(16, Times, Regular, {{One, -12, -18, "1''"}});
}

void PointOnePlan() {
    Line(EmeraldPen, f.At(One), h.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(One), f.At(One)}, FloatScaled{3});
    h.Labels(16, Times, Regular, {{One, -5, 5, "1'"}});
}

void HorizontalsOfSigmaOmega() {
    tx[SigmaHorizontalEnd] = 1.15 * tx[Two] - 0.15 * tx[M];
    ty[SigmaHorizontalEnd] = 1.15 * ty[Two] - 0.15 * ty[M];
    h.Line(ThickPen(Purple), M, SigmaHorizontalEnd);
    Line(ThickPen(Teal), h.At(One), Dev(LinkOneEnd, OriginY + 30));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {One}, FloatScaled{3});
    h.Dots(ThinPen(Red), ColorBrush(White), {Two}, FloatScaled{3});
    h.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M}, FloatScaled{3});
    h.Labels(16, Times, Regular, {{Two, 0, 5, "2'"}});
}

void PointTwoFront() {
    Line(EmeraldPen, h.At(Two), f.At(Two));
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), h.At(Two)}, FloatScaled{3});
    f.Labels(16, Times, Regular, {{Two, 5, 3, "2''"}});
}

// Г2 through m: point 3 on f.
void LevelPlaneThroughLineM() {
    ThreeX = IntersectLines({0, tz[MEnd]}, 0, {tx[N], tz[N]}, -1 / FrontSlopeB).x;
    Line(ThickPen(Purple), Dev(320, tz[MEnd]), f.At(MEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(ThreeX, tz[MEnd])}, FloatScaled{3});
    Labels(20, Regular, {{Sx(310), Sy(tz[MEnd] + 3), 0, 0, "Г''"}});
    Labels(14, Regular, {{Sx(320), Sy(tz[MEnd] + 13), 0, 0, "2"}});
    Labels(16, Regular, {{Sx(ThreeX + 12), Sy(tz[MEnd] - 16), 0, 0, "3''"}});
}

void PointThreePlan() {
    Line(EmeraldPen, Dev(ThreeX, tz[MEnd]), Dev(ThreeX, ty[N]));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(ThreeX, tz[MEnd]), Dev(ThreeX, ty[N])}, FloatScaled{3});
    Labels(16, Regular, {{Sx(ThreeX + 9), Sy(ty[N] - 18), 0, 0, "3'"}});
}

// Point 4: m met by the horizontal of Ω through 3.
void PointFourPlan() {
    const Crossings end2Crossings = PointsAlong({ThreeX, ty[N]}, -1 / PlanSlopeB, 50);
    const Pt end1 = {end2Crossings.a.x, end2Crossings.a.y}, end2 = {end2Crossings.b.x, end2Crossings.b.y};
    const double endY = ty[MEnd] + (220 - tx[MEnd]) * PlanSlopeM;
    MeetAt(Four, end1, -1 / PlanSlopeB, h.Stored(MEnd), PlanSlopeM);
    tz[Four] = tz[MEnd];
    Line(ThickPen(Teal), Dev(end1.x, end1.y), Dev(end2.x, end2.y));
    Line(ThickPen(Purple), h.At(MEnd), Dev(220, endY));
    Select(ColorBrush(White));
    h.Dots(ThinPen(Red), NoBrush, {Four}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(ThreeX, ty[N])}, FloatScaled{3});
    h.Labels(16, Times, Regular, {{Four, 1, 3, "4'"}});
}

void PointFourFront() {
    Line(EmeraldPen, h.At(Four), f.At(Four));
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Four), h.At(Four)}, FloatScaled{3});
    f.Labels(16, Times, Regular, {{Four, -5, -20, "4''"}});
}

// k through 2 and 4, drawn on beyond 2.
void LineKThroughTwoFour() {
    PlanSlopeK = h.Slope(Four, Two);
    const double x2 = tx[Two], y2 = ty[Two], z2 = tz[Two];  // 2 before k is drawn on beyond it
    tx[KEnd] = 1.5 * tx[Two] - 0.5 * tx[Four];
    ty[KEnd] = 1.5 * ty[Two] - 0.5 * ty[Four];
    tz[KEnd] = 1.5 * tz[Two] - 0.5 * tz[Four];
    LineK();
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Four), h.At(Four), Dev(x2, y2), Dev(x2, z2)}, FloatScaled{3});
    LabelsK();
}

// A clean drawing of the given data and k, and the pages so far.
void GivenWithK() {
    tx[KStart] = 0.9 * tx[KStart] + 0.1 * tx[KEnd];
    ty[KStart] = 0.9 * ty[KStart] + 0.1 * ty[KEnd];
    tz[KStart] = 0.9 * tz[KStart] + 0.1 * tz[KEnd];
    ClearScreen();
    Line(ThinPen(Black), Dev(0, OriginY), Dev(300, OriginY));
    DotsOfM();
    GivenLinesMAB();
    LineK();
    LabelsOfLinesABM();
    LabelsK();
    Text14_6Page1();
    Text14_6Page2();
    Text14_6Page3();
    Text14_6Page4();
}

// X1 parallel to k', 15 units from the near end of k.
void NewAxisX1() {
    FarPointAlong(X1Through, KStart, 15, -1 / PlanSlopeK);
    h.Set(X1Start, PointAlong({tx[X1Through], ty[X1Through]}, PlanSlopeK, 130, SmallerX));
    h.Set(X1End, PointAlong({tx[X1Through], ty[X1Through]}, PlanSlopeK, 110, LargerX));
    h.Line(ThinPen(Black), X1Start, X1End);
    NameX1();
    Text14_6Page5();
}

// a and b in the first auxiliary view: each point keeps its height.
void LinesOnFirstView() {
    for (int i = BStart; i <= AEnd; ++i) {
        MeetAt(FeetOnX1 + i, h.Stored(i), -1 / PlanSlopeK, h.Stored(X1Through), PlanSlopeK);
        FarPointAlong(View1 + i, FeetOnX1 + i, OriginY - tz[i], -1 / PlanSlopeK);
    }
    Select(EmeraldPen);
    for (int i = BStart; i <= AEnd; ++i) h.Line(i, FeetOnX1 + i);
    Select(ThickPen(Green));
    for (int i = BStart; i <= AEnd; ++i) h.Line(FeetOnX1 + i, View1 + i);
    h.Line(ThickPen(DarkBlue), BStartNew1, BEndNew1);
    h.Line(AStartNew1, AEndNew1);
    LabelsView1();
    h.Labels(20, Times, Italic, {{BStartNew1, -10, 5, "b''"}, {AEndNew1, -25, 2, "a''"}});
}

// X2 parallel to b in the first auxiliary view.
void NewAxisX2() {
    View1SlopeB = h.Slope(BStartNew1, BEndNew1);
    FarPointAlong(X2Through, BEndNew1, 40, -1 / View1SlopeB);
    h.Set(X2Start, PointAlong({tx[X2Through], ty[X2Through]}, View1SlopeB, 77, SmallerX));
    h.Set(X2End, PointAlong({tx[X2Through], ty[X2Through]}, View1SlopeB, 120, LargerX));
    AxisX2();
    NameX2();
    Text14_6Page6();
}

// a and b in the second auxiliary view: each point keeps its distance from
// the first auxiliary plane.
void LinesOnSecondView() {
    for (int i = BStart; i <= AEnd; ++i) {
        MeetAt(FeetOnX2 + i, h.Stored(View1 + i), -1 / View1SlopeB, h.Stored(X2Through), View1SlopeB);
        const double dx = tx[i] - tx[FeetOnX1 + i], dy = ty[i] - ty[FeetOnX1 + i];
        FarPointAlong(View2 + i, FeetOnX2 + i, std::hypot(dx, dy), -1 / View1SlopeB);
    }
    Select(EmeraldPen);
    for (int i = BStart; i <= AEnd; ++i) h.Line(View1 + i, FeetOnX2 + i);
    Select(ThickPen(DarkGreen));
    for (int i = BStart; i <= AEnd; ++i) h.Line(View2 + i, FeetOnX2 + i);
    for (int i = BStart; i <= AEnd; ++i) h.Line(i, FeetOnX1 + i);
    h.Line(ThickPen(DarkBlue), AStartNew2, AEndNew2);
    h.Line(BStartNew2, BEndNew2);
    BarsView2();
    h.Labels(20, Times, Italic, {{BStartNew2, -10, 10, "b'"}, {AEndNew2, -15, 10, "a'"}});
}

// A and B as one point where a and b cross in the second auxiliary view.
void PointAB() {
    View2SlopeB = h.Slope(BStartNew2, BEndNew2);
    View2SlopeA = h.Slope(AStartNew2, AEndNew2);
    MeetAt(ABNew2, h.Stored(BStartNew2), View2SlopeB, h.Stored(AStartNew2), View2SlopeA);
    LeaderAB();
    h.Dots(ThinPen(Red), ColorBrush(Red), {ABNew2}, FloatScaled{3});
    LabelAB();
}

// A clean drawing with both auxiliary views, and the pages so far.
void BothAuxiliaryViews() {
    ClearScreen();
    Line(ThinPen(Black), Dev(0, OriginY), Dev(300, OriginY));
    DotsOfM();
    GivenLinesMAB();
    h.Line(BStartNew1, BEndNew1);
    h.Line(AStartNew1, AEndNew1);
    h.Line(AStartNew2, AEndNew2);
    h.Line(BStartNew2, BEndNew2);
    LineK();
    h.Dots(ThinPen(Red), ColorBrush(Red), {ABNew2}, FloatScaled{3});
    h.Line(ThinPen(Black), X1Start, X1End);
    LabelsView1();
    AxisX2();
    BarsView2();
    LeaderAB();
    LabelsOfLinesABM();
    LabelsK();
    LabelsAuxLines();
    LabelAB();
    NameX1();
    NameX2();
    Text14_6Page1();
    Text14_6Page2();
    Text14_6Page3();
    Text14_6Page4();
    Text14_6Page5();
    Text14_6Page6();
}

// B and A in the first auxiliary view: AB in true length.
void TrueLengthAB() {
    MeetAt(BNew1, h.Stored(ABNew2), -1 / View1SlopeB, h.Stored(BStartNew1), View1SlopeB);
    View1SlopeA = h.Slope(AStartNew1, AEndNew1);
    MeetAt(ANew1, h.Stored(ABNew2), -1 / View1SlopeB, h.Stored(AStartNew1), View1SlopeA);
    h.Line(EmeraldPen, ABNew2, BNew1);
    h.Line(ThickPen(Red), BNew1, ANew1);
    h.Dots(ThinPen(Red), ColorBrush(Red), {ABNew2, BNew1, ANew1}, FloatScaled{3});
    NameBar(Pt{tx[BNew1] + 3, ty[BNew1] - 23}, 18);
    NameBar(Pt{tx[ANew1] - 25, ty[ANew1] - 5}, 18);
    h.Labels(19, Times, Italic, {{BNew1, 3, -23, "B''"}, {ANew1, -25, -5, "A''"}});
}

// C on b at |AB| from B in the second auxiliary view.
void PointCOnSecondView() {
    Side = std::hypot(tx[ANew1] - tx[BNew1], ty[ANew1] - ty[BNew1]);
    FarPointAlong(CNew2, ABNew2, Side, View2SlopeB);
    h.Set(TickAB, (tx[BNew1] + tx[ANew1]) / 2, (ty[BNew1] + ty[ANew1]) / 2);
    h.Set(TickBC, (tx[ABNew2] + tx[CNew2]) / 2, (ty[ABNew2] + ty[CNew2]) / 2);
    h.Line(ThickPen(Red), ABNew2, CNew2);
    h.Dots(ThinPen(Red), NoBrush, {CNew2}, FloatScaled{3});
    Select(ThinPen(Black));
    for (const int i : {TickAB, TickBC}) Line(Dev(tx[i] + 3, ty[i] - 5), Dev(tx[i] - 3, ty[i] + 5));
    TwoNameBars(Pt{tx[CNew2] + 10, ty[CNew2] - 10}, 18);
    h.Labels(19, Times, Italic, {{ABNew2, 18, -15, "| BC |"}, {CNew2, 10, -10, "C'"}});
}

void PointCOnFirstView() {
    MeetAt(CNew1, h.Stored(CNew2), -1 / View1SlopeB, h.Stored(BNew1), View1SlopeB);
    h.Line(ThickPen(Red), BNew1, CNew1);
    h.Line(EmeraldPen, CNew2, CNew1);
    h.Dots(ThinPen(Red), NoBrush, {CNew2, CNew1}, FloatScaled{3});
    NameBar(Pt{tx[CNew1] + 4, ty[CNew1] - 20}, 18);
    h.Labels(19, Times, Italic, {{CNew1, 4, -20, "C''"}});
}

// A' and B' back in the horizontal view.
void PlansOfAB() {
    PlanSlopeA = h.Slope(AStart, AEnd);
    PlanSlopeBC = h.Slope(BEnd, BStart);
    MeetAt(A, h.Stored(AStart), PlanSlopeA, h.Stored(ANew1), -1 / PlanSlopeK);
    MeetAt(B, h.Stored(BStart), PlanSlopeBC, h.Stored(BNew1), -1 / PlanSlopeK);
    h.Line(EmeraldPen, ANew1, A);
    h.Line(BNew1, B);
    h.Dots(ThinPen(Red), NoBrush, {A, B}, FloatScaled{3});
    h.Line(ThickPen(Red), A, B);
    h.Labels(19, Times, Italic, {{A, -5, 8, "A'"}, {B, 6, -18, "B'"}});
}

void PlanOfC() {
    MeetAt(C, h.Stored(BStart), PlanSlopeBC, h.Stored(CNew1), -1 / PlanSlopeK);
    h.Line(EmeraldPen, CNew1, C);
    h.Line(ThickPen(Red), B, C);
    h.Dots(ThinPen(Red), NoBrush, {C}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{C, 8, -15, "C'"}});
}

// The frontal projections straight above, on a'' and b''.
void FrontalProjections() {
    FrontSlopeA = f.Slope(AEnd, AStart);
    FrontSlopeBC = f.Slope(BEnd, BStart);
    PointAtX(f, A, AStart, FrontSlopeA, tx[A]);
    PointAtX(f, B, BStart, FrontSlopeBC, tx[B]);
    PointAtX(f, C, BStart, FrontSlopeBC, tx[C]);
    Select(EmeraldPen);
    for (const int i : {A, B, C}) Line(h.At(i), f.At(i));
    f.Path(ThickPen(Red), {A, B, C});
    Select(ThinPen(Red));
    h.Dots({A, B, C}, FloatScaled{3});
    f.Dots({A, B, C}, FloatScaled{3});
    f.Labels(19, Times, Italic, {{A, 5, -6, "A''"}, {B, 3, -19, "B''"}, {C, -27, -7, "C''"}});
    Text14_6Page7();
}

// D by the parallels to the sides.
void VertexD() {
    PlanSlopeAB = h.Slope(B, A);
    FrontSlopeAB = f.Slope(B, A);
    MeetAt(D, h.Stored(A), PlanSlopeBC, h.Stored(C), PlanSlopeAB);
    PointAtX(f, D, C, FrontSlopeAB, tx[D]);
    h.Path(ThickPen(Red), {A, D, C});
    f.Path({A, D, C});
    Select(ThinPen(Red));
    h.Dots({D}, FloatScaled{3});
    f.Dots({D}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{D, -18, -13, "D'"}});
    f.Labels(19, Times, Italic, {{D, -21, -13, "D''"}});
}

const StepRoutine Steps[] = {Given,
                             Idea,
                             PointN,
                             FrontalOfOmega,
                             HorizontalOfOmega,
                             Method,
                             LevelPlaneThroughM,
                             PointOnePlan,
                             HorizontalsOfSigmaOmega,
                             PointTwoFront,
                             LevelPlaneThroughLineM,
                             PointThreePlan,
                             PointFourPlan,
                             PointFourFront,
                             LineKThroughTwoFour,
                             GivenWithK,
                             NewAxisX1,
                             LinesOnFirstView,
                             NewAxisX2,
                             LinesOnSecondView,
                             PointAB,
                             BothAuxiliaryViews,
                             TrueLengthAB,
                             PointCOnSecondView,
                             PointCOnFirstView,
                             PlansOfAB,
                             PlanOfC,
                             FrontalProjections,
                             VertexD};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& Side14_6 = Side;

void Text14_6Page1() { PrintPage(Page1); }

void Text14_6Page2() {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintPage(Page2);
}

void Text14_6Page3() { PrintPage(Page3); }

void Text14_6Page4() { PrintPage(Page4); }

void Text14_6Page5() { PrintPage(Page5); }

void Text14_6Page6() { PrintPage(Page6); }

void Text14_6Page7() { PrintPage(Page7); }

void Illustration14_6() { RunStep(Steps); }
