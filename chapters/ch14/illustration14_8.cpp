// Problem 14.8: through the point M a horizontal inclined to the plane ABC
// at the angle α (built as 45°).  The sought horizontal is a generator of
// the cone with apex M, its base in ABC and its axis perpendicular to ABC.
// A new frontal plane perpendicular to the horizontal AB (axis X1) shows ABC
// as a line and the cone as an isosceles triangle with the base angle α; a
// new horizontal plane parallel to ABC (axis X2) shows ABC in true shape and
// the cone's base as a circle about M; the level line of ABC at M's height
// meets that circle in the two solutions, carried back to the main views.
// Device pixels: H(k) = (tx, ty), F(k) = (tx, tz); the auxiliary views are
// plain points P(k) = (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The shaded triangles, three corners each: the plan (0-2) and frontal view
// (3-5) of the given one, then the plan of 21-23 (6-8).
POINT TriangleCorners[9];

// The axis X1 through X1Through from E1 to X1End; X2 from X2Start to X2End;
// the points BasePoint and BaseOther on the circle about 20 (device pixels);
// LevelPoint on the horizontal through M.
Pt X1Through, X1End, X2Start, X2End, BasePoint, BaseOther, LevelPoint;
// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double DistanceM;       // M's distance from the plane, |14-20|
double PlanSlope1To2;
double PlanSlope13To12;
double PlanSlope24To40;
double PlanSlope24To41;
double PlanSlope4To44;
double PlanSlope4To45;
double PlanToBase;      // from 14 to BasePoint
double PlanSlope3To2;

constexpr int StepCount = 14;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
const RunLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, "Через точку"}, {RunFont::Italic, " M", GivenBlue},
                          {RunFont::Body, " провести горизонталь"}}},
    {435, 83, BlackText, {{RunFont::Body, "под углом"}, {RunFont::SymbolOn, " a", RedText, -2},
                          {RunFont::Body, " к плоскости"}, {RunFont::Italic, " ABC", GivenBlue}, {RunFont::Body, "."}}},
};
constexpr RunFonts Page1Runs = {.sign = 23, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(430, 110),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.8", Page1);

const TextLine Page2Lines[] = {
    {455, 120, "Искомая горизонталь  является  образую-"},
    {430, 143, "щей конуса с вершиной в точке M, основа-"},
    {430, 166, "ние которого лежит в плоскости ABC, а ось"},
    {430, 189, "k перпендикулярна плоскости ABC."},
};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("14.8", Page2);

const TextLine Page3Number[] = {{430, 215, "1)"}};
const RunLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, "Выберем  новую  фронтальную плоскость"}}},
    {430, 238, BlackText, {{RunFont::Body, "так, чтобы она была перпендикулярна плос-"}}},
    {430, 261, BlackText, {{RunFont::Body, "кости ABC (используем горизонталь AB)."}}},
    {430, 284, BlackText, {{RunFont::Body, "В этой проекции конус — равнобедренный"}}},
    {430, 307, BlackText, {{RunFont::Body, "треугольник с углом"}, {RunFont::SymbolOn, " a", RedText, -3},
                           {RunFont::Body, " при основании."}}},
};
constexpr RunFonts Page3Runs = {.sign = 23, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.8", Page3);

const TextLine Page4Number[] = {{430, 333, "2)"}};
const TextLine Page4Lines[] = {
    {452, 333, "Новую  горизонтальную плоскость  выбе-"},
    {430, 356, "рем параллельно плоскости ABC; в этой"},
    {430, 379, "проекции конус — окружность с центром M."},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.8", Page4);

const TextLine Page5Number[] = {{430, 405, "3)"}};
const RunLine Page5Lines[] = {
    {452, 405, BlackText, {{RunFont::Body, "Через M проведем фронтальные проекции"}}},
    {430, 428, BlackText, {{RunFont::Body, "искомых горизонталей параллельно осям X"}}},
    {430, 451, BlackText, {{RunFont::Body, "и X"}, {RunFont::Index, "1"}, {RunFont::Body, " соответственно."}}},
};
constexpr RunFonts Page5Runs = {.index = 15, .indexDrop = 9, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.8", Page5);

const TextLine Page6Number[] = {{430, 477, "4)"}};
const TextLine Page6Lines[] = {
    {452, 477, "Определим точку пересечения горизонта-"},
    {430, 500, "лей (их две) с плоскостью ABC, что и"},
    {430, 523, "является решением задачи."},
};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.8", Page6);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

// One end of the axis X1 (the other is X1End).
Pt E1;


void ShadedTriangles(int count) {
    Select(ThinPen(4));
    Select(PaleLavenderBrush);
    for (int k = 0; k < count; ++k) DrawPolygon(&TriangleCorners[3 * k], 3);
}
// Hollow marks of the edge line's ends, full marks of M.
void EdgeLine() { h.Line(ThickPen(4), 12, 13); }
void ConeAboutEdge() {
    Select(ThickPen(9));
    Path({h.At(14), BasePoint});
    Path({h.At(14), BaseOther, h.At(11)});
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(BasePoint.x, BasePoint.y, Sy(12), PlanToBase, PlanSlope13To12, FirstToFirst);
}
void LabelAlpha() {
    SelectTextColour(RedText);
    Labels(13, 1, 0, {{BasePoint.x, BasePoint.y, 16, -4, "a"}});
    SelectTextColour(BlackText);
}
void LabelsOfABCM() {
    Labels(FloatScaled{19}, 3, {{tx[1], tz[1], -5, -20, "A ''"},
                 {tx[1], ty[1], -16, -12, "A '"},
                 {tx[2], tz[2], 0, -20, "B ''"},
                 {tx[2], ty[2], -5, 4, "B '"},
                 {tx[3], tz[3], -31, -3, "C ''"},
                 {tx[3], ty[3], -12, 2, "C '"},
                 {tx[4], tz[4], -5, -22, "M ''"},
                 {tx[4], ty[4], -8, 3, "M '"}});
}
void LabelsOfViewX1() {
    h.Labels(19, 0, 3, {{12, 6, -2, "A ''"}, {13, 4, -1, "C ''"}, {14, -5, 3, "M ''"}});
    Labels(FloatScaled{15}, 0, {{tx[13], ty[13], 15, 7, "1"}, {tx[12], ty[12], 17, 6, "1"}, {tx[14], ty[14], 9, 11, "1"}});
}
void LabelsOfViewX2() {
    h.Labels(19, 0, 3, {{21, 9, -11, "A'"}, {22, -23, -19, "B '"}, {23, -26, -10, "C '"}, {24, -13, 4, "M '"}});
    Labels(FloatScaled{15}, 0, {{tx[21], ty[21], 20, -2, "2"},
                 {tx[22], ty[22], -12, -12, "2"},
                 {tx[23], ty[23], -14, -2, "2"},
                 {tx[24], ty[24], 1, 12, "2"}});
}
void NameOfX2AtItsStart() {
    Labels(FloatScaled{21}, 0, {{X2Start.x, X2Start.y, -26, -9, "X"}});
    Labels(FloatScaled{16}, 0, {{X2Start.x, X2Start.y, -12, -1, "2"}});
}

void Step0() {
    SetCaption("    14.8  Горизонталь  под  углом  к  плоскости");
    OriginY = Sy(180);
    StoreAxisPoint(1, 30, 110, 30);
    StoreAxisPoint(2, 140, 110, 70);
    StoreAxisPoint(3, 75, 30, 100);
    PlanSlope3To2 = h.Slope(3, 2);
    StoreAxisPoint(4, 105, 150, 0);
    ty[4] = (tx[4] - tx[2]) * PlanSlope3To2 + ty[2];
    for (int k = 0; k < 3; ++k) {
        TriangleCorners[k] = {Trunc(tx[k + 1]), Trunc(ty[k + 1])};
        TriangleCorners[k + 3] = {Trunc(tx[k + 1]), Trunc(tz[k + 1])};
    }
    ProjectionAxis(Sx(300));
    ShadedTriangles(2);
    Select(ColorBrush(4));
    f.Dots({4}, FloatScaled{3});
    h.Dots({4}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABCM();
    Text14_8Page1();
}

void Step1() { Text14_8Page2(); }

// X1 perpendicular to A'B', through the point 50 units right of B'.
void Step2() {
    PlanSlope1To2 = h.Slope(1, 2);
    X1Through = {tx[2] + Sx(50), ty[2] + Sx(50) * PlanSlope1To2};
    const Crossings onCircle = IntersectLineCircle(X1Through.x, X1Through.y, Sy(110), X1Through.x, X1Through.y, -1 / PlanSlope1To2);
    E1 = onCircle.a;
    X1End = {onCircle.b.x, onCircle.b.y};
    Line(ThinPen(0), E1, X1End);
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, 0, {{E1.x, E1.y, -15, 1, "X"}});
    Labels(FloatScaled{17}, 0, {{E1.x, E1.y, 0, 9, "1"}});
    Text14_8Page3();
}

// The first auxiliary view: each point keeps its height; ABC an edge line.
void Step3() {
    for (int i = 2; i <= 4; ++i) {
        h.Set(i + 5, Meet(h.At(i), PlanSlope1To2, X1Through, -1 / PlanSlope1To2));
        h.Set(i + 10, IntersectLineCircle(tx[i + 5], ty[i + 5], OriginY - tz[i], tx[i], ty[i], PlanSlope1To2).b);
        Select(DottedPen(9));
        h.Line(i, i + 5);
        Line(h.At(i), Pt{tx[i], OriginY});
        Select(ThinPen(2));
        h.Line(i + 10, i + 5);
        Line(f.At(i), Pt{tx[i], OriginY});
    }
    h.Set(11, h.Stored(12));
    h.Set(6, h.Stored(7));
    PlanSlope13To12 = h.Slope(13, 12);
    const Crossings onCircle = IntersectLineCircle(tx[12], ty[12], Sy(75), tx[12], ty[12], -1 / PlanSlope13To12);
    const Pt x2Through = {onCircle.b.x, onCircle.b.y};
    const Crossings onCircle2 = IntersectLineCircle(x2Through.x, x2Through.y, Sy(100), x2Through.x, x2Through.y, PlanSlope13To12);
    X2Start = {onCircle2.a.x, onCircle2.a.y};
    X2End = {onCircle2.b.x, onCircle2.b.y};
    EdgeLine();
    h.Dots(ThinPen(4), ColorBrush(14), {12, 13}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(14)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfViewX1();
}

// The cone in the first auxiliary view: its base points on the edge line
// at M's distance from the plane, from the foot of the perpendicular.
void Step4() {
    h.Set(20, Meet(h.At(14), -1 / PlanSlope13To12, h.At(11), PlanSlope13To12));
    DistanceM = Distance(h.At(14), h.At(20));
    const Crossings onCircle = IntersectLineCircle(tx[20], ty[20], DistanceM, tx[20], ty[20], PlanSlope13To12);
    BasePoint = {onCircle.a.x, onCircle.a.y};
    BaseOther = {onCircle.b.x, onCircle.b.y};
    PlanToBase = Slope(h.At(14), BasePoint);
    ConeAboutEdge();
    h.Dots(ThinPen(4), ColorBrush(14), {12}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(14)}, FloatScaled{3});
    LabelAlpha();
}

void Step5() {
    Line(ThinPen(0), X2Start, X2End);
    NameOfX2AtItsStart();
    Text14_8Page4();
}

// The second auxiliary view: ABC in true shape.
void Step6() {
    Select(ThinPen(14));
    h.Line(12, 7);
    h.Line(13, 8);
    h.Line(14, 9);
    for (int i = 1; i <= 4; ++i) {
        h.Set(i + 15, Meet(h.At(i + 10), -1 / PlanSlope13To12, X2End, PlanSlope13To12));
        const double height = Distance(h.At(i), h.At(i + 5));
        h.Set(i + 20, IntersectLineCircle(tx[i + 15], ty[i + 15], height, tx[i + 15], ty[i + 15], -1 / PlanSlope13To12).b);
        Select(DottedPen(9));
        h.Line(i + 10, i + 5);
        h.Line(i + 10, i + 15);
        Select(ThinPen(2));
        h.Line(i, i + 5);
        h.Line(i + 20, i + 15);
    }
    for (int k = 0; k < 3; ++k) TriangleCorners[6 + k] = {Trunc(tx[21 + k]), Trunc(ty[21 + k])};
    Select(ThinPen(4));
    Select(PaleLavenderBrush);
    h.Path({1, 2, 3, 1});
    DrawPolygon(&TriangleCorners[6], 3);
    h.Dots(ThinPen(4), ColorBrush(14), {12, 13}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(24), h.At(14)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfViewX2();
}

// A clean drawing of both auxiliary views, with pages 1 to 4.
void Step7() {
    ClearScreen();
    Text14_8Page1();
    Text14_8Page2();
    Text14_8Page3();
    Text14_8Page4();
    Select(ThinPen(0));
    Line(X2Start, X2End);
    Line(E1, X1End);
    Line({0, OriginY}, {Sx(300), OriginY});
    ShadedTriangles(3);
    EdgeLine();
    ConeAboutEdge();
    h.Dots(ThinPen(4), ColorBrush(14), {12, 13}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(4), f.At(4), h.At(24), h.At(14)}, FloatScaled{3});
    LabelAlpha();
    SelectTextColour(BlackText);
    LabelsOfABCM();
    h.Labels(19, 0, 3, {{21, 9, -11, "A'"}, {22, -23, -19, "B '"}, {23, -26, -10, "C '"}, {24, -13, 4, "M '"}});
    h.Labels(19, 0, 3, {{12, 6, -2, "A ''"}, {13, 4, -1, "C ''"}, {14, -5, 3, "M ''"}});
    Labels(FloatScaled{15}, 0, {{tx[21], ty[21], 20, -2, "2"},
                 {tx[22], ty[22], -12, -12, "2"},
                 {tx[23], ty[23], -14, -2, "2"},
                 {tx[24], ty[24], 1, 12, "2"},
                 {tx[13], ty[13], 15, 7, "1"},
                 {tx[12], ty[12], 17, 6, "1"},
                 {tx[14], ty[14], 9, 11, "1"}});
    Labels(FloatScaled{21}, 0, {{X2Start.x, X2Start.y, -26, -9, "X"}, {E1.x, E1.y, -15, 1, "X"}});
    Labels(FloatScaled{16}, 0, {{X2Start.x, X2Start.y, -12, -1, "2"}, {E1.x, E1.y, 0, 9, "1"}});
}

// The cone's base circle about M in the true-shape view.
void Step8() {
    const Crossings onCircle = IntersectLineCircle(tx[24], ty[24], DistanceM, tx[24], ty[24], PlanSlope13To12);
    h.Set(35, onCircle.a);
    h.Set(36, onCircle.b);
    Select(ThinPen(2));
    Line(BasePoint, h.At(35));
    Line(BaseOther, h.At(36));
    Select(ThickPen(9));
    EllipseOutline({tx[24], ty[24]}, DistanceM);
}

void Step9() {
    Select(ThinPen(14));
    Line(BasePoint, h.At(35));
    Line(BaseOther, h.At(36));
    Select(ThinPen(9));
    EllipseOutline({tx[24], ty[24]}, DistanceM);
}

// The horizontal through M: h'' parallel to X, h''1 parallel to X1.
void Step10() {
    const Pt w = Meet(h.At(14), -1 / PlanSlope1To2, BasePoint, PlanSlope13To12);
    LevelPoint = w;
    h.Set(37, IntersectLineCircle(tx[14], ty[14], Sy(120), tx[14], ty[14], -1 / PlanSlope1To2).b);
    Select(ThickPen(9));
    Line({tx[1] - Sx(5), tz[4]}, {tx[2] + Sx(10), tz[4]});
    h.Line(14, 37);
    Dots(ThinPen(9), ColorBrush(14), {LevelPoint}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(14)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {{tx[37], ty[37], 5, -20, "h'"}});
    Labels(FloatScaled{15}, 0, {{tx[37], ty[37], 15, -10, "1"}});
    Text14_8Page5();
}

// The two solutions where the level line meets the base circle.
void Step11() {
    const Crossings onCircle = IntersectLineCircle(tx[24], ty[24], DistanceM, LevelPoint.x, LevelPoint.y, -1 / PlanSlope13To12);
    h.Set(40, onCircle.a);
    h.Set(41, onCircle.b);
    PlanSlope24To40 = h.Slope(24, 40);
    PlanSlope24To41 = h.Slope(24, 41);
    h.Set(38, IntersectLineCircle(tx[24], ty[24], DistanceM + Sy(30), tx[24], ty[24], PlanSlope24To40).b);
    h.Set(39, IntersectLineCircle(tx[24], ty[24], DistanceM + Sy(30), tx[24], ty[24], PlanSlope24To41).b);
    Select(ThickPen(9));
    h.Line(24, 38);
    h.Line(24, 39);
    Line(ThinPen(2), LevelPoint, h.At(41));
    Dots(ThinPen(9), ColorBrush(14), {LevelPoint, h.At(40), h.At(41)}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(24)}, FloatScaled{3});
    LabelBar(h.At(40), 20, 34, -25);
    Labels(FloatScaled{19}, 3, {{tx[40], ty[40], 19, -25, "h''"}, {tx[41], ty[41], 15, -10, "h''"}});
    Labels(FloatScaled{15}, 0, {{tx[40], ty[40], 29, -15, "2"}, {tx[41], ty[41], 25, 0, "2"}});
    Text14_8Page6();
}

void Step12() { Line(ThinPen(14), LevelPoint, h.At(41)); }

// The solutions in the main views.
void Step13() {
    h.Set(42, Meet(LevelPoint, -1 / PlanSlope13To12, X2Start, PlanSlope13To12));
    h.Set(43, Meet(LevelPoint, PlanSlope1To2, E1, -1 / PlanSlope1To2));
    const double to41 = Distance(h.At(42), h.At(41));
    h.Set(44, IntersectLineCircle(tx[43], ty[43], to41, tx[43], ty[43], PlanSlope1To2).a);
    const double to40 = Distance(h.At(42), h.At(40));
    h.Set(45, IntersectLineCircle(tx[43], ty[43], to40, tx[43], ty[43], PlanSlope1To2).a);
    PlanSlope4To44 = h.Slope(4, 44);
    PlanSlope4To45 = h.Slope(4, 45);
    h.Set(46, IntersectLineCircle(tx[4], ty[4], Sy(80), tx[4], ty[4], PlanSlope4To44).a);
    h.Set(47, IntersectLineCircle(tx[4], ty[4], Sy(100), tx[4], ty[4], PlanSlope4To45).b);
    Select(DottedPen(9));
    Line(h.At(43), LevelPoint);
    Line(h.At(42), LevelPoint);
    Select(ThinPen(2));
    h.Line(43, 44);
    h.Line(42, 41);
    h.Line(43, 45);
    h.Line(42, 40);
    Select(ThickPen(9));
    h.Line(4, 46);
    h.Line(4, 47);
    Line(f.At(4), {tx[47], tz[4]});
    Dots(ThinPen(9), ColorBrush(14), {LevelPoint, h.At(40), h.At(41), h.At(44), h.At(45)}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(4), {h.At(4), f.At(4)}, FloatScaled{3});
    Select(ThinPen(0));
    Line({tx[47] - Sx(5), ty[47] - Sy(17)}, {tx[47] + Sx(8), ty[47] - Sy(17)});
    Line({tx[47] - Sx(15), tz[4] - Sy(20)}, {tx[47], tz[4] - Sy(20)});
    Labels(FloatScaled{19}, 3, {{tx[47], ty[47], -5, -17, "h'"},
                 {tx[46], ty[46], 9, -4, "h'"},
                 {tx[46], tz[4], -45, -20, "h''"},
                 {tx[47], tz[4], -15, -20, "h''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const Pt& X1Through14_8 = X1Through;
const Pt& X1End14_8 = X1End;
const double& DistanceM14_8 = DistanceM;
const Pt& BasePoint14_8 = BasePoint;
const Pt& X2Start14_8 = X2Start;
const Pt& X2End14_8 = X2End;
const Pt& LevelPoint14_8 = LevelPoint;

void Text14_8Page1() { PrintPage(Page1); }

void Text14_8Page2() { PrintPage(Page2); }

// It ends with the text colour red, that of its α.
void Text14_8Page3() {
    if (!PrintPage(Page3)) return;
    SelectTextColour(RedText);
}

void Text14_8Page4() { PrintPage(Page4); }

void Text14_8Page5() { PrintPage(Page5); }

void Text14_8Page6() { PrintPage(Page6); }

void Illustration14_8() { RunStep(Steps); }
