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
// from 7 on h, and the x of the point 3.
Pt FrontalEnd, HorizontalEnd;
// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Link7End, Point3X;
double Side;        // the cube's side, |68-67| in the second view
double PlanSlope9To8;
double PlanSlope2To3;
double FrontSlope2To3;
double PlanSlope0To1;
double PlanSlope32To33;
double PlanSlope34To35;
double PlanSlope4To5;
double PlanSlope3To2;
double FrontSlope5To4;
double FrontSlope3To2;
double PlanSlope72To71;
double FrontSlope72To71;
double PlanSlope62To63;
double PlanSlope64To65;

constexpr int StepCount = 29;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{380, 10, "Задача:"}};
const RunLine Page1Lines[] = {
    {447, 10, BlackText, {{RunFont::Body, "Построить квадрат"}, {RunFont::Italic, " ABCD", GivenBlue},
                          {RunFont::Body, ", вершина"}, {RunFont::Italic, " A", GivenBlue}}},
    {385, 30, BlackText, {{RunFont::Body, "которого лежит на"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, ", сторона"}, {RunFont::Italic, " BC", GivenBlue}, {RunFont::Body, " — на"},
                          {RunFont::Italic, " b", GivenBlue}, {RunFont::Body, ","}}},
    {385, 50, BlackText, {{RunFont::Body, "а сторона"}, {RunFont::Italic, " AB", GivenBlue},
                          {RunFont::Body, " параллельна плоскости"}, {RunFont::SymbolOn, " S (", GivenBlue, -2},
                          {RunFont::Italic, "M ,  m", GivenBlue}, {RunFont::SymbolOn, ").", GivenBlue, -2}}},
};
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(382, 75),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.6", Page1);

const RunLine Page2Lines[] = {
    {400, 80, BlackText, {{RunFont::Body, "На прямых"}, {RunFont::Italic, " a"}, {RunFont::Body, " и"},
                          {RunFont::Italic, " b"}, {RunFont::Body, " найдём точки"}, {RunFont::Italic, " A"},
                          {RunFont::Body, " и"}, {RunFont::Italic, " B"}, {RunFont::Body, ","}}},
    {385, 100, BlackText, {{RunFont::Body, "удовлетворяющие условиям:"}, {RunFont::Italic, " AB"},
                           {RunFont::SymbolOn, "^", LineColour, -1}, {RunFont::Italic, "b"},
                           {RunFont::Italic, ",  AB ||"}, {RunFont::SymbolOn, "S .", LineColour, -1}}},
};
constexpr RunFonts Page2Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.6", Page2);

const TextLine Page3Number[] = {{385, 125, "1)"}};
const RunLine Page3Lines[] = {
    {408, 125, BlackText, {{RunFont::Body, "Выбрав точку"}, {RunFont::Italic, " N"}, {RunFont::Body, " на прямой"},
                           {RunFont::Italic, " b"}, {RunFont::Body, ", по-"}}},
    {400, 145, BlackText, {{RunFont::Body, "строим"}, {RunFont::SymbolOn, " W", LineColour, -1}, {RunFont::Body, "("},
                           {RunFont::Italic, "h , f"}, {RunFont::Body, "), проходящую через точку"},
                           {RunFont::Italic, " N"}, {RunFont::Body, ","}}},
    {400, 165, BlackText, {{RunFont::Body, "перпендикулярную прямой"}, {RunFont::Italic, " b"}, {RunFont::Body, "."}}},
};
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
const RunLine Page4Lines[] = {
    {408, 190, BlackText, {{RunFont::Body, "Используя горизонтальные плоскости уровня,"}}},
    {400, 210, BlackText, {{RunFont::Body, "найдём линию пересечения"}, {RunFont::Italic, " k ="},
                           {RunFont::SymbolOn, " W З S .", LineColour, -1}}},
    {400, 230, BlackText, {{RunFont::Body, "Сторона квадрата"}, {RunFont::Italic, " AB"},
                           {RunFont::Body, " параллельна"}, {RunFont::Italic, " k"}, {RunFont::Body, "."}}},
};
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
const RunLine Page5Lines[] = {
    {408, 255, BlackText, {{RunFont::Body, "Выберем новую  фронтальную  плоскость  па-"}}},
    {400, 275, BlackText, {{RunFont::Body, "раллельно"}, {RunFont::Italic, " k"},
                           {RunFont::Body, ", в этой проекции сторона"}, {RunFont::Italic, " AB"}}},
    {400, 295, BlackText, {{RunFont::Body, "квадрата видна без искажения."}}},
};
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
const RunLine Page6Lines[] = {
    {410, 320, BlackText, {{RunFont::Body, "Выберем  новую  горизонтальную  плоскость"}}},
    {400, 340, BlackText, {{RunFont::Body, "параллельно"}, {RunFont::Italic, " b"}, {RunFont::Body, ", в ней сторона"},
                           {RunFont::Italic, " BС"}, {RunFont::Body, " видна"}}},
    {400, 360, BlackText, {{RunFont::Body, "без искажения, а вершины"}, {RunFont::Italic, " A"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " B"}, {RunFont::Body, " сов-"}}},
    {400, 380, BlackText, {{RunFont::Body, "падают."}}},
};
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
const Drawing h(DesignUnits);           // horizontal view, and the auxiliary views
const Drawing f(DesignUnits, tx, tz);   // frontal view

constexpr int N = 100;

// Entry into := where the line through the design point p of slope kp meets
// the line through q of slope kq.
void MeetAt(int into, Pt p, double kp, Pt q, double kq) {
    h.Set(into, IntersectLines(p.x, p.y, kp, q.x, q.y, kq));
}
// The point at distance r from entry c along slope k, the larger x.
void FarPointAlong(int into, int c, double r, double k) {
    h.Set(into, IntersectLineCircle(tx[c], ty[c], r, tx[c], ty[c], k).b);
}
void NameBar(Pt design, double w) { Line(ThinPen(0), Dev(design), Dev(design.x + w, design.y)); }
void TwoNameBars(Pt design, double w) {
    NameBar(design, w);
    NameBar({design.x, design.y - 3}, w);
}

void DotsOfM() { Dots(ThinPen(4), ColorBrush(4), {f.At(6), h.At(6)}, FloatScaled{3}); }
void GivenLinesMAB() {
    Select(ThickPen(4));
    for (const int i : {0, 2, 4}) {
        h.Line(i, i + 1);
        f.Line(i, i + 1);
    }
}
void LineK() {
    f.Line(ThickPen(9), 9, 8);
    h.Line(9, 8);
}
void LabelsOfLinesABM() {
    h.Labels(18, 0, 3, {{6, -5, -23, "M '"}});
    f.Labels(18, 0, 3, {{6, -5, -23, "M ''"}});
    f.Labels(20, 0, 3, {{2, 10, -16, "b''"}, {0, 0, 3, "m''"}, {4, -19, 0, "a''"}});
    h.Labels(20, 0, 3, {{2, 10, -16, "b'"}, {0, 0, 6, "m'"}, {5, -17, -12, "a'"}});
}
void LabelsK() {
    f.Labels(20, 0, 3, {{8, 8, -10, "k''"}});
    h.Labels(20, 0, 3, {{8, 8, -10, "k'"}});
}
// The first auxiliary view: X1 and its name, a and b with their labels.
void NameX1() {
    h.Labels(20, 0, 0, {{11, -10, 5, "X"}});
    h.Labels(15, 0, 0, {{11, 5, 14, "1"}});
}
void LabelsView1() {
    NameBar(Pt{tx[32] - 10, ty[32] + 5}, 18);
    NameBar(Pt{tx[35] - 25, ty[35] + 2}, 18);
}
void AxisX2() { h.Line(ThinPen(0), 41, 42); }
void NameX2() {
    h.Labels(20, 0, 0, {{41, 5, -18, "X"}});
    h.Labels(15, 0, 0, {{41, 20, -7, "2"}});
}
void BarsView2() {
    TwoNameBars(Pt{tx[62] - 10, ty[62] + 10}, 16);
    TwoNameBars(Pt{tx[65] - 15, ty[65] + 10}, 16);
}
void LeaderAB() {
    Path(ThinPen(0), {h.At(66), Dev(tx[66] - 20, ty[66] - 65), Dev(tx[66] - 75, ty[66] - 65)});
    TwoNameBars(Pt{tx[66] - 70, ty[66] - 85}, 16);
    TwoNameBars(Pt{tx[66] - 33, ty[66] - 85}, 16);
}
void LabelAB() { h.Labels(19, 0, 3, {{66, -70, -85, "A'  = B'"}}); }
void LabelsAuxLines() {
    h.Labels(20, 0, 3, {{32, -10, 5, "b''"}, {35, -25, 2, "a''"}, {62, -10, 10, "b'"}, {65, -15, 10, "a'"}});
}

void Step0() {
    SetCaption("    14.6  Квадрат  на  скрещивающихся  прямых");
    OriginX = 18;
    OriginY = 228;
    const double s = 1.1;    // design units per unit of the construction
    h.Set(0, OriginX, OriginY + 100 * s);
    tz[0] = OriginY - 70 * s;
    h.Set(1, OriginX + 85 * s, OriginY + 120 * s);
    tz[1] = tz[0];
    h.Set(2, OriginX + 15 * s, OriginY + 50 * s);
    tz[2] = OriginY - 140 * s;
    h.Set(3, OriginX + 125 * s, OriginY + 100 * s);
    tz[3] = OriginY - 60 * s;
    h.Set(4, tx[1], OriginY + 60 * s);
    tz[4] = OriginY - 25 * s;
    h.Set(5, OriginX + 50 * s, OriginY + 140 * s);
    tz[5] = OriginY - 80 * s;
    h.Set(6, OriginX + 65 * s, ty[2]);
    tz[6] = OriginY - 120 * s;
    Line(ThinPen(0), Dev(0, OriginY), Dev(300, OriginY));
    DotsOfM();
    GivenLinesMAB();
    SelectTextColour(BlackText);
    LabelsOfLinesABM();
    Text14_6Page1();
}

void Step1() { Text14_6Page2(); }

// N on b beyond its second point.
void Step2() {
    tx[N] = 1.15 * tx[3] - 0.15 * tx[2];
    ty[N] = 1.15 * ty[3] - 0.15 * ty[2];
    tz[N] = 1.15 * tz[3] - 0.15 * tz[2];
    h.Line(ThickPen(4), 3, N);
    f.Line(3, N);
    Dots(ThinPen(4), ColorBrush(14), {h.At(N), f.At(N)}, FloatScaled{3});
    f.Labels(18, 0, 3, {{N, -17, 4, "N''"}});
    h.Labels(18, 0, 3, {{N, -17, 3, "N'"}});
    Text14_6Page3();
}

// The frontal f of Ω: f'' perpendicular to b'', f' parallel to the axis.
void Step3() {
    PlanSlope2To3 = h.Slope(2, 3);
    FrontSlope2To3 = f.Slope(2, 3);
    FrontalEnd = {IntersectLines(tx[N], tz[N], -1 / FrontSlope2To3, 0, OriginY - 140, 0).x, OriginY - 140};
    HorizontalEnd = {IntersectLines(tx[N], ty[N], -1 / PlanSlope2To3, 0, OriginY + 30, 0).x, OriginY + 30};
    RightAngleSign(CornersOnRoots(f.At(N), -1 / FrontSlope2To3, FrontSlope2To3, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Line(ThickPen(6), h.At(N), Dev(tx[N] + 85, ty[N]));
    Line(f.At(N), Dev(FrontalEnd.x, FrontalEnd.y));
    Dots(ThinPen(4), ColorBrush(14), {h.At(N), f.At(N)}, FloatScaled{3});
    Labels(19, 3, {{Sx(FrontalEnd.x), Sy(FrontalEnd.y), -5, -25, "f ''"}});
    h.Labels(19, 0, 3, {{N, 93, -10, "f '"}});
}

// The horizontal h of Ω: h' perpendicular to b', h'' parallel to the axis.
void Step4() {
    RightAngleSign(CornersOnRoots(h.At(N), -1 / PlanSlope2To3, PlanSlope2To3, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Line(ThickPen(6), f.At(N), Dev(tx[N] + 85, tz[N]));
    Line(h.At(N), Dev(HorizontalEnd.x, HorizontalEnd.y));
    Dots(ThinPen(4), ColorBrush(14), {h.At(N), f.At(N)}, FloatScaled{3});
    Labels(20, 3, {{Sx(HorizontalEnd.x), Sy(HorizontalEnd.y), -10, -20, "h'"}});
    f.Labels(20, 0, 3, {{N, 93, -10, "h''"}});
}

void Step5() { Text14_6Page4(); }

// Г1 through M: point 1 on f, point 2 where the horizontals of Σ and Ω
// through it meet.
void Step6() {
    const Pt meet2 = IntersectLines(tx[N], tz[N], -1 / FrontSlope2To3, 0, tz[6], 0);
    tx[7] = meet2.x;
    tz[7] = meet2.y;
    ty[7] = ty[N];
    PlanSlope0To1 = h.Slope(0, 1);
    Link7End = IntersectLines(tx[7], ty[7], -1 / PlanSlope2To3, 0, OriginY + 30, 0).x;
    MeetAt(8, h.Stored(6), PlanSlope0To1, h.Stored(7), -1 / PlanSlope2To3);
    tz[8] = tz[6];
    Line(ThickPen(5), Dev(320, tz[6]), f.At(6));
    f.Dots(ThinPen(4), ColorBrush(14), {7}, FloatScaled{3});
    f.Dots(ThinPen(4), ColorBrush(4), {6}, FloatScaled{3});
    Labels(20, 0, {{Sx(310), Sy(tz[6] + 3), 0, 0, "Г''"}});
    Labels(14, 0, {{Sx(320), Sy(tz[6] + 13), 0, 0, "1"}});
    f.Labels(16, 0, 0, {{7, -12, -18, "1''"}});
}

void Step7() {
    Line(EmeraldPen, f.At(7), h.At(7));
    Dots(ThinPen(4), ColorBrush(14), {h.At(7), f.At(7)}, FloatScaled{3});
    h.Labels(16, 0, 0, {{7, -5, 5, "1'"}});
}

void Step8() {
    tx[109] = 1.15 * tx[8] - 0.15 * tx[6];
    ty[109] = 1.15 * ty[8] - 0.15 * ty[6];
    h.Line(ThickPen(5), 6, 109);
    Line(ThickPen(6), h.At(7), Dev(Link7End, OriginY + 30));
    h.Dots(ThinPen(4), ColorBrush(14), {7}, FloatScaled{3});
    h.Dots(ThinPen(9), ColorBrush(14), {8}, FloatScaled{3});
    h.Dots(ThinPen(4), ColorBrush(4), {6}, FloatScaled{3});
    h.Labels(16, 0, 0, {{8, 0, 5, "2'"}});
}

void Step9() {
    Line(EmeraldPen, h.At(8), f.At(8));
    Dots(ThinPen(9), ColorBrush(14), {f.At(8), h.At(8)}, FloatScaled{3});
    f.Labels(16, 0, 0, {{8, 5, 3, "2''"}});
}

// Г2 through m: point 3 on f.
void Step10() {
    Point3X = IntersectLines(0, tz[1], 0, tx[N], tz[N], -1 / FrontSlope2To3).x;
    Line(ThickPen(5), Dev(320, tz[1]), f.At(1));
    Dots(ThinPen(4), ColorBrush(14), {Dev(Point3X, tz[1])}, FloatScaled{3});
    Labels(20, 0, {{Sx(310), Sy(tz[1] + 3), 0, 0, "Г''"}});
    Labels(14, 0, {{Sx(320), Sy(tz[1] + 13), 0, 0, "2"}});
    Labels(16, 0, {{Sx(Point3X + 12), Sy(tz[1] - 16), 0, 0, "3''"}});
}

void Step11() {
    Line(EmeraldPen, Dev(Point3X, tz[1]), Dev(Point3X, ty[N]));
    Dots(ThinPen(4), ColorBrush(14), {Dev(Point3X, tz[1]), Dev(Point3X, ty[N])}, FloatScaled{3});
    Labels(16, 0, {{Sx(Point3X + 9), Sy(ty[N] - 18), 0, 0, "3'"}});
}

// Point 4: m met by the horizontal of Ω through 3.
void Step12() {
    const Crossings onCircle = IntersectLineCircle(Point3X, ty[N], 50, Point3X, ty[N], -1 / PlanSlope2To3);
    const Pt end1 = {onCircle.a.x, onCircle.a.y}, end2 = {onCircle.b.x, onCircle.b.y};
    const double endY = ty[1] + (220 - tx[1]) * PlanSlope0To1;
    MeetAt(9, end1, -1 / PlanSlope2To3, h.Stored(1), PlanSlope0To1);
    tz[9] = tz[1];
    Line(ThickPen(6), Dev(end1.x, end1.y), Dev(end2.x, end2.y));
    Line(ThickPen(5), h.At(1), Dev(220, endY));
    Select(ColorBrush(14));
    h.Dots(ThinPen(9), NoBrush, {9}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {Dev(Point3X, ty[N])}, FloatScaled{3});
    h.Labels(16, 0, 0, {{9, 1, 3, "4'"}});
}

void Step13() {
    Line(EmeraldPen, h.At(9), f.At(9));
    Dots(ThinPen(9), ColorBrush(14), {f.At(9), h.At(9)}, FloatScaled{3});
    f.Labels(16, 0, 0, {{9, -5, -20, "4''"}});
}

// k through 2 and 4, drawn on beyond 2.
void Step14() {
    PlanSlope9To8 = h.Slope(9, 8);
    const double x2 = tx[8], y2 = ty[8], z2 = tz[8];    // 2 before k is drawn on beyond it
    tx[8] = 1.5 * tx[8] - 0.5 * tx[9];
    ty[8] = 1.5 * ty[8] - 0.5 * ty[9];
    tz[8] = 1.5 * tz[8] - 0.5 * tz[9];
    LineK();
    Dots(ThinPen(9), ColorBrush(14), {f.At(9), h.At(9), Dev(x2, y2), Dev(x2, z2)}, FloatScaled{3});
    LabelsK();
}

// A clean drawing of the given data and k, and the pages so far.
void Step15() {
    tx[9] = 0.9 * tx[9] + 0.1 * tx[8];
    ty[9] = 0.9 * ty[9] + 0.1 * ty[8];
    tz[9] = 0.9 * tz[9] + 0.1 * tz[8];
    ClearScreen();
    Line(ThinPen(0), Dev(0, OriginY), Dev(300, OriginY));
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
void Step16() {
    FarPointAlong(10, 9, 15, -1 / PlanSlope9To8);
    h.Set(11, IntersectLineCircle(tx[10], ty[10], 130, tx[10], ty[10], PlanSlope9To8).a);
    h.Set(12, IntersectLineCircle(tx[10], ty[10], 110, tx[10], ty[10], PlanSlope9To8).b);
    h.Line(ThinPen(0), 11, 12);
    NameX1();
    Text14_6Page5();
}

// a and b in the first auxiliary view: each point keeps its height.
void Step17() {
    for (int i = 2; i <= 5; ++i) {
        MeetAt(20 + i, h.Stored(i), -1 / PlanSlope9To8, h.Stored(10), PlanSlope9To8);
        FarPointAlong(30 + i, 20 + i, OriginY - tz[i], -1 / PlanSlope9To8);
    }
    Select(EmeraldPen);
    for (int i = 2; i <= 5; ++i) h.Line(i, 20 + i);
    Select(ThickPen(10));
    for (int i = 2; i <= 5; ++i) h.Line(20 + i, 30 + i);
    h.Line(ThickPen(4), 32, 33);
    h.Line(34, 35);
    LabelsView1();
    h.Labels(20, 0, 3, {{32, -10, 5, "b''"}, {35, -25, 2, "a''"}});
}

// X2 parallel to b in the first auxiliary view.
void Step18() {
    PlanSlope32To33 = h.Slope(32, 33);
    FarPointAlong(40, 33, 40, -1 / PlanSlope32To33);
    h.Set(41, IntersectLineCircle(tx[40], ty[40], 77, tx[40], ty[40], PlanSlope32To33).a);
    h.Set(42, IntersectLineCircle(tx[40], ty[40], 120, tx[40], ty[40], PlanSlope32To33).b);
    AxisX2();
    NameX2();
    Text14_6Page6();
}

// a and b in the second auxiliary view: each point keeps its distance from
// the first auxiliary plane.
void Step19() {
    for (int i = 2; i <= 5; ++i) {
        MeetAt(50 + i, h.Stored(30 + i), -1 / PlanSlope32To33, h.Stored(40), PlanSlope32To33);
        const double dx = tx[i] - tx[20 + i], dy = ty[i] - ty[20 + i];
        FarPointAlong(60 + i, 50 + i, std::hypot(dx, dy), -1 / PlanSlope32To33);
    }
    Select(EmeraldPen);
    for (int i = 2; i <= 5; ++i) h.Line(30 + i, 50 + i);
    Select(ThickPen(2));
    for (int i = 2; i <= 5; ++i) h.Line(60 + i, 50 + i);
    for (int i = 2; i <= 5; ++i) h.Line(i, 20 + i);
    h.Line(ThickPen(4), 64, 65);
    h.Line(62, 63);
    BarsView2();
    h.Labels(20, 0, 3, {{62, -10, 10, "b'"}, {65, -15, 10, "a'"}});
}

// A and B as one point where a and b cross in the second auxiliary view.
void Step20() {
    PlanSlope62To63 = h.Slope(62, 63);
    PlanSlope64To65 = h.Slope(64, 65);
    MeetAt(66, h.Stored(62), PlanSlope62To63, h.Stored(64), PlanSlope64To65);
    LeaderAB();
    h.Dots(ThinPen(9), ColorBrush(9), {66}, FloatScaled{3});
    LabelAB();
}

// A clean drawing with both auxiliary views, and the pages so far.
void Step21() {
    ClearScreen();
    Line(ThinPen(0), Dev(0, OriginY), Dev(300, OriginY));
    DotsOfM();
    GivenLinesMAB();
    h.Line(32, 33);
    h.Line(34, 35);
    h.Line(64, 65);
    h.Line(62, 63);
    LineK();
    h.Dots(ThinPen(9), ColorBrush(9), {66}, FloatScaled{3});
    h.Line(ThinPen(0), 11, 12);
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
void Step22() {
    MeetAt(67, h.Stored(66), -1 / PlanSlope32To33, h.Stored(32), PlanSlope32To33);
    PlanSlope34To35 = h.Slope(34, 35);
    MeetAt(68, h.Stored(66), -1 / PlanSlope32To33, h.Stored(34), PlanSlope34To35);
    h.Line(EmeraldPen, 66, 67);
    h.Line(ThickPen(9), 67, 68);
    h.Dots(ThinPen(9), ColorBrush(9), {66, 67, 68}, FloatScaled{3});
    NameBar(Pt{tx[67] + 3, ty[67] - 23}, 18);
    NameBar(Pt{tx[68] - 25, ty[68] - 5}, 18);
    h.Labels(19, 0, 3, {{67, 3, -23, "B''"}, {68, -25, -5, "A''"}});
}

// C on b at |AB| from B in the second auxiliary view.
void Step23() {
    Side = std::hypot(tx[68] - tx[67], ty[68] - ty[67]);
    FarPointAlong(69, 66, Side, PlanSlope62To63);
    h.Set(56, (tx[67] + tx[68]) / 2, (ty[67] + ty[68]) / 2);
    h.Set(57, (tx[66] + tx[69]) / 2, (ty[66] + ty[69]) / 2);
    h.Line(ThickPen(9), 66, 69);
    h.Dots(ThinPen(9), NoBrush, {69}, FloatScaled{3});
    Select(ThinPen(0));
    for (const int i : {56, 57}) Line(Dev(tx[i] + 3, ty[i] - 5), Dev(tx[i] - 3, ty[i] + 5));
    TwoNameBars(Pt{tx[69] + 10, ty[69] - 10}, 18);
    h.Labels(19, 0, 3, {{66, 18, -15, "| BC |"}, {69, 10, -10, "C'"}});
}

void Step24() {
    MeetAt(70, h.Stored(69), -1 / PlanSlope32To33, h.Stored(67), PlanSlope32To33);
    h.Line(ThickPen(9), 67, 70);
    h.Line(EmeraldPen, 69, 70);
    h.Dots(ThinPen(9), NoBrush, {69, 70}, FloatScaled{3});
    NameBar(Pt{tx[70] + 4, ty[70] - 20}, 18);
    h.Labels(19, 0, 3, {{70, 4, -20, "C''"}});
}

// A' and B' back in the horizontal view.
void Step25() {
    PlanSlope4To5 = h.Slope(4, 5);
    PlanSlope3To2 = h.Slope(3, 2);
    MeetAt(71, h.Stored(4), PlanSlope4To5, h.Stored(68), -1 / PlanSlope9To8);
    MeetAt(72, h.Stored(2), PlanSlope3To2, h.Stored(67), -1 / PlanSlope9To8);
    h.Line(EmeraldPen, 68, 71);
    h.Line(67, 72);
    h.Dots(ThinPen(9), NoBrush, {71, 72}, FloatScaled{3});
    h.Line(ThickPen(9), 71, 72);
    h.Labels(19, 0, 3, {{71, -5, 8, "A'"}, {72, 6, -18, "B'"}});
}

void Step26() {
    MeetAt(73, h.Stored(2), PlanSlope3To2, h.Stored(70), -1 / PlanSlope9To8);
    h.Line(EmeraldPen, 70, 73);
    h.Line(ThickPen(9), 72, 73);
    h.Dots(ThinPen(9), NoBrush, {73}, FloatScaled{3});
    h.Labels(19, 0, 3, {{73, 8, -15, "C'"}});
}

// The frontal projections straight above, on a'' and b''.
void Step27() {
    FrontSlope5To4 = f.Slope(5, 4);
    FrontSlope3To2 = f.Slope(3, 2);
    tz[71] = tz[4] + (tx[71] - tx[4]) * FrontSlope5To4;
    tz[72] = tz[2] + (tx[72] - tx[2]) * FrontSlope3To2;
    tz[73] = tz[2] + (tx[73] - tx[2]) * FrontSlope3To2;
    Select(EmeraldPen);
    for (const int i : {71, 72, 73}) Line(h.At(i), f.At(i));
    f.Path(ThickPen(9), {71, 72, 73});
    Select(ThinPen(9));
    h.Dots({71, 72, 73}, FloatScaled{3});
    f.Dots({71, 72, 73}, FloatScaled{3});
    f.Labels(19, 0, 3, {{71, 5, -6, "A''"}, {72, 3, -19, "B''"}, {73, -27, -7, "C''"}});
    Text14_6Page7();
}

// D by the parallels to the sides.
void Step28() {
    PlanSlope72To71 = h.Slope(72, 71);
    FrontSlope72To71 = f.Slope(72, 71);
    MeetAt(74, h.Stored(71), PlanSlope3To2, h.Stored(73), PlanSlope72To71);
    tz[74] = tz[73] + (tx[74] - tx[73]) * FrontSlope72To71;
    h.Path(ThickPen(9), {71, 74, 73});
    f.Path({71, 74, 73});
    Select(ThinPen(9));
    h.Dots({74}, FloatScaled{3});
    f.Dots({74}, FloatScaled{3});
    h.Labels(19, 0, 3, {{74, -18, -13, "D'"}});
    f.Labels(19, 0, 3, {{74, -21, -13, "D''"}});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
                             Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
                             Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28};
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
