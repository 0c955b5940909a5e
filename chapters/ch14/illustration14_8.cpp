// Problem 14.8: through the point M a horizontal inclined to the plane ABC
// at the angle α (built as 45°).  The sought horizontal is a generator of
// the cone with apex M, its base in ABC and its axis perpendicular to ABC.
// A new frontal plane perpendicular to the horizontal AB (axis X1) shows ABC
// as a line and the cone as an isosceles triangle with the base angle α; a
// new horizontal plane parallel to ABC (axis X2) shows ABC in true shape and
// the cone's base as a circle about M; the level line of ABC at M's height
// meets that circle in the two solutions, carried back to the main views.
// Device pixels: a point's plan is (tx, ty), its frontal view (tx, tz); the
// auxiliary views are plain points (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The shaded triangles, three corners each: the plan (0-2) and frontal view
// (3-5) of the given one, then its true shape in the second new view (6-8).
POINT TriangleCorners[9];

// The axis X1 through X1Through from E1 to X1End; X2 from X2Start to X2End;
// the points BasePoint and BaseOther on the circle about MFoot (device pixels);
// LevelPoint on the horizontal through M.
Pt X1Through, X1End, X2Start, X2End, BasePoint, BaseOther, LevelPoint;
double DistanceM;        // M's distance from the plane, from M̄''1 to MFoot
double PlanSlopeAB;      // A'B', the horizontal of ABC (X1 is perpendicular to it)
double View1SlopeABC;    // ABC as an edge line in the first new view
double SlopeToFirst;     // from M̄'2 to the first solution
double SlopeToSecond;    // ... to the second
double PlanSlopeSecond;  // the second solution's h'
double PlanSlopeFirst;   // the first solution's h'
double PlanSlopeToBase;  // from M̄''1 to BasePoint
double PlanSlopeCB;      // C'B', on which M' lies

constexpr int StepCount = 14;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
// clang-format off
const RunLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, "Через точку"}, {RunFont::Italic, " M", GivenBlue},
                          {RunFont::Body, " провести горизонталь"}}},
    {435, 83, BlackText, {{RunFont::Body, "под углом"}, {RunFont::SymbolOn, " a", RedText, -2},
                          {RunFont::Body, " к плоскости"}, {RunFont::Italic, " ABC", GivenBlue}, {RunFont::Body, "."}}},
};
// clang-format on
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
// clang-format off
const RunLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, "Выберем  новую  фронтальную плоскость"}}},
    {430, 238, BlackText, {{RunFont::Body, "так, чтобы она была перпендикулярна плос-"}}},
    {430, 261, BlackText, {{RunFont::Body, "кости ABC (используем горизонталь AB)."}}},
    {430, 284, BlackText, {{RunFont::Body, "В этой проекции конус — равнобедренный"}}},
    {430, 307, BlackText, {{RunFont::Body, "треугольник с углом"}, {RunFont::SymbolOn, " a", RedText, -3},
                           {RunFont::Body, " при основании."}}},
};
// clang-format on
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

// The given A, B, C and M; the runs FeetOnX1 + i, View1 + i, FeetOnX2 + i
// and View2 + i for the given point i: its foot on X1, its first new view
// (Ā''1 takes B̄''1's place: AB projects to a point), its foot on X2 and its
// second new view; the foot of the perpendicular from M̄''1 to ABC; the
// ends of the base circle's diameter and of h'1, the ends drawn of the two
// solutions h̄'2 and their points on the circle, the level point's feet on
// X2 and X1, the solutions' points in the plan and the ends of their h'.
// clang-format off
enum : int { A = 1, B, C, M, FeetOnX1, View1 = 10, FeetOnX2 = 15, MFoot = 20, View2 = 20, BaseEnd = 35, BaseOtherEnd,
             H1End, FirstNewEnd, SecondNewEnd, FirstNew, SecondNew, LevelOnX2, LevelOnX1, SecondInPlan, FirstInPlan,
             FirstPlanEnd, SecondPlanEnd };
// clang-format on
enum : int { AOnX1 = FeetOnX1 + A, BOnX1, COnX1, MOnX1, ANew1 = View1 + A, BNew1, CNew1, MNew1 };
enum : int { AOnX2 = FeetOnX2 + A, BOnX2, COnX2, MOnX2, ANew2 = View2 + A, BNew2, CNew2, MNew2 };

// One end of the axis X1 (the other is X1End).
Pt E1;


void ShadedTriangles(int count) {
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    for (int k = 0; k < count; ++k) DrawPolygon(&TriangleCorners[3 * k], 3);
}
// Hollow marks of the edge line's ends, full marks of M.
void EdgeLine() { h.Line(ThickPen(DarkBlue), BNew1, CNew1); }
void ConeAboutEdge() {
    Select(ThickPen(Red));
    Path({h.At(MNew1), BasePoint});
    Path({h.At(MNew1), BaseOther, h.At(ANew1)});
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(BasePoint.x, BasePoint.y, Sy(12), PlanSlopeToBase, View1SlopeABC, FirstToFirst);
}
void LabelAlpha() {
    SelectTextColour(RedText);
    Labels(13, Symbol, Regular, {{BasePoint.x, BasePoint.y, 16, -4, "a"}});
    SelectTextColour(BlackText);
}
void LabelsOfABCM() {
    Labels(FloatScaled{19}, Italic,
           {{tx[A], tz[A], -5, -20, "A ''"},
            {tx[A], ty[A], -16, -12, "A '"},
            {tx[B], tz[B], 0, -20, "B ''"},
            {tx[B], ty[B], -5, 4, "B '"},
            {tx[C], tz[C], -31, -3, "C ''"},
            {tx[C], ty[C], -12, 2, "C '"},
            {tx[M], tz[M], -5, -22, "M ''"},
            {tx[M], ty[M], -8, 3, "M '"}});
}
void LabelsOfViewX1() {
    h.Labels(19, Times, Italic, {{BNew1, 6, -2, "A ''"}, {CNew1, 4, -1, "C ''"}, {MNew1, -5, 3, "M ''"}});
    Labels(
        FloatScaled{15}, Regular,
        {{tx[CNew1], ty[CNew1], 15, 7, "1"}, {tx[BNew1], ty[BNew1], 17, 6, "1"}, {tx[MNew1], ty[MNew1], 9, 11, "1"}});
}
void LabelsOfViewX2() {
    h.Labels(19, Times, Italic,
             {{ANew2, 9, -11, "A'"}, {BNew2, -23, -19, "B '"}, {CNew2, -26, -10, "C '"}, {MNew2, -13, 4, "M '"}});
    Labels(FloatScaled{15}, Regular,
           {{tx[ANew2], ty[ANew2], 20, -2, "2"},
            {tx[BNew2], ty[BNew2], -12, -12, "2"},
            {tx[CNew2], ty[CNew2], -14, -2, "2"},
            {tx[MNew2], ty[MNew2], 1, 12, "2"}});
}
void NameOfX2AtItsStart() {
    Labels(FloatScaled{21}, Regular, {{X2Start.x, X2Start.y, -26, -9, "X"}});
    Labels(FloatScaled{16}, Regular, {{X2Start.x, X2Start.y, -12, -1, "2"}});
}

void Given() {
    SetCaption("    14.8  Горизонталь  под  углом  к  плоскости");
    OriginY = Sy(180);
    StoreAxisPoint(A, 30, 110, 30);
    StoreAxisPoint(B, 140, 110, 70);
    StoreAxisPoint(C, 75, 30, 100);
    PlanSlopeCB = h.Slope(C, B);
    StoreAxisPoint(M, 105, 150, 0);
    ty[M] = (tx[M] - tx[B]) * PlanSlopeCB + ty[B];
    for (int k = 0; k < 3; ++k) {
        TriangleCorners[k] = {Trunc(tx[A + k]), Trunc(ty[A + k])};
        TriangleCorners[k + 3] = {Trunc(tx[A + k]), Trunc(tz[A + k])};
    }
    ProjectionAxis(Sx(300));
    ShadedTriangles(2);
    Select(ColorBrush(DarkBlue));
    f.Dots({M}, FloatScaled{3});
    h.Dots({M}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABCM();
    Text14_8Page1();
}

void Idea() { Text14_8Page2(); }

// X1 perpendicular to A'B', through the point 50 units right of B'.
void NewAxisX1() {
    PlanSlopeAB = h.Slope(A, B);
    X1Through = {tx[B] + Sx(50), ty[B] + Sx(50) * PlanSlopeAB};
    const Crossings e1AndX1End = PointsAlong(X1Through, -1 / PlanSlopeAB, Sy(110));
    E1 = e1AndX1End.a;
    X1End = {e1AndX1End.b.x, e1AndX1End.b.y};
    Line(ThinPen(Black), E1, X1End);
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Regular, {{E1.x, E1.y, -15, 1, "X"}});
    Labels(FloatScaled{17}, Regular, {{E1.x, E1.y, 0, 9, "1"}});
    Text14_8Page3();
}

// The first auxiliary view: each point keeps its height; ABC an edge line.
void FirstAuxiliaryView() {
    for (int i = B; i <= M; ++i) {
        h.Set(FeetOnX1 + i, Meet(h.At(i), PlanSlopeAB, X1Through, -1 / PlanSlopeAB));
        h.Set(
            View1 + i,
            IntersectLineCircle({tx[FeetOnX1 + i], ty[FeetOnX1 + i]}, OriginY - tz[i], {tx[i], ty[i]}, PlanSlopeAB).b);
        Select(DottedPen(Red));
        h.Line(i, FeetOnX1 + i);
        Line(h.At(i), Pt{tx[i], OriginY});
        Select(ThinPen(DarkGreen));
        h.Line(View1 + i, FeetOnX1 + i);
        Line(f.At(i), Pt{tx[i], OriginY});
    }
    h.Set(ANew1, h.Stored(BNew1));
    h.Set(AOnX1, h.Stored(BOnX1));
    View1SlopeABC = h.Slope(CNew1, BNew1);
    const Crossings x2ThroughCrossings = PointsAlong({tx[BNew1], ty[BNew1]}, -1 / View1SlopeABC, Sy(75));
    const Pt x2Through = {x2ThroughCrossings.b.x, x2ThroughCrossings.b.y};
    const Crossings x2StartAndEnd = PointsAlong(x2Through, View1SlopeABC, Sy(100));
    X2Start = {x2StartAndEnd.a.x, x2StartAndEnd.a.y};
    X2End = {x2StartAndEnd.b.x, x2StartAndEnd.b.y};
    EdgeLine();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(MNew1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfViewX1();
}

// The cone in the first auxiliary view: its base points on the edge line
// at M's distance from the plane, from the foot of the perpendicular.
void ConeOnFirstView() {
    h.Set(MFoot, Meet(h.At(MNew1), -1 / View1SlopeABC, h.At(ANew1), View1SlopeABC));
    DistanceM = Distance(h.At(MNew1), h.At(MFoot));
    const Crossings basePointAndOther = PointsAlong({tx[MFoot], ty[MFoot]}, View1SlopeABC, DistanceM);
    BasePoint = {basePointAndOther.a.x, basePointAndOther.a.y};
    BaseOther = {basePointAndOther.b.x, basePointAndOther.b.y};
    PlanSlopeToBase = Slope(h.At(MNew1), BasePoint);
    ConeAboutEdge();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(MNew1)}, FloatScaled{3});
    LabelAlpha();
}

void NewAxisX2() {
    Line(ThinPen(Black), X2Start, X2End);
    NameOfX2AtItsStart();
    Text14_8Page4();
}

// The second auxiliary view: ABC in true shape.
void TrueShapeView() {
    Select(ThinPen(White));
    h.Line(BNew1, BOnX1);
    h.Line(CNew1, COnX1);
    h.Line(MNew1, MOnX1);
    for (int i = A; i <= M; ++i) {
        h.Set(FeetOnX2 + i, Meet(h.At(View1 + i), -1 / View1SlopeABC, X2End, View1SlopeABC));
        const double height = Distance(h.At(i), h.At(FeetOnX1 + i));
        h.Set(View2 + i, PointAlong({tx[FeetOnX2 + i], ty[FeetOnX2 + i]}, -1 / View1SlopeABC, height, LargerX));
        Select(DottedPen(Red));
        h.Line(View1 + i, FeetOnX1 + i);
        h.Line(View1 + i, FeetOnX2 + i);
        Select(ThinPen(DarkGreen));
        h.Line(i, FeetOnX1 + i);
        h.Line(View2 + i, FeetOnX2 + i);
    }
    for (int k = 0; k < 3; ++k) TriangleCorners[6 + k] = {Trunc(tx[ANew2 + k]), Trunc(ty[ANew2 + k])};
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    h.Path({A, B, C, A});
    DrawPolygon(&TriangleCorners[6], 3);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(MNew2), h.At(MNew1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfViewX2();
}

// A clean drawing of both auxiliary views, with pages 1 to 4.
void BothAuxiliaryViews() {
    ClearScreen();
    Text14_8Page1();
    Text14_8Page2();
    Text14_8Page3();
    Text14_8Page4();
    Select(ThinPen(Black));
    Line(X2Start, X2End);
    Line(E1, X1End);
    Line({0, OriginY}, {Sx(300), OriginY});
    ShadedTriangles(3);
    EdgeLine();
    ConeAboutEdge();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(M), f.At(M), h.At(MNew2), h.At(MNew1)}, FloatScaled{3});
    LabelAlpha();
    SelectTextColour(BlackText);
    LabelsOfABCM();
    h.Labels(19, Times, Italic,
             {{ANew2, 9, -11, "A'"}, {BNew2, -23, -19, "B '"}, {CNew2, -26, -10, "C '"}, {MNew2, -13, 4, "M '"}});
    h.Labels(19, Times, Italic, {{BNew1, 6, -2, "A ''"}, {CNew1, 4, -1, "C ''"}, {MNew1, -5, 3, "M ''"}});
    Labels(FloatScaled{15}, Regular,
           {{tx[ANew2], ty[ANew2], 20, -2, "2"},
            {tx[BNew2], ty[BNew2], -12, -12, "2"},
            {tx[CNew2], ty[CNew2], -14, -2, "2"},
            {tx[MNew2], ty[MNew2], 1, 12, "2"},
            {tx[CNew1], ty[CNew1], 15, 7, "1"},
            {tx[BNew1], ty[BNew1], 17, 6, "1"},
            {tx[MNew1], ty[MNew1], 9, 11, "1"}});
    Labels(FloatScaled{21}, Regular, {{X2Start.x, X2Start.y, -26, -9, "X"}, {E1.x, E1.y, -15, 1, "X"}});
    Labels(FloatScaled{16}, Regular, {{X2Start.x, X2Start.y, -12, -1, "2"}, {E1.x, E1.y, 0, 9, "1"}});
}

// The cone's base circle about M in the true-shape view.
void BaseCircle() {
    const Crossings baseEndAndOtherEnd = PointsAlong({tx[MNew2], ty[MNew2]}, View1SlopeABC, DistanceM);
    h.Set(BaseEnd, baseEndAndOtherEnd.a);
    h.Set(BaseOtherEnd, baseEndAndOtherEnd.b);
    Select(ThinPen(DarkGreen));
    Line(BasePoint, h.At(BaseEnd));
    Line(BaseOther, h.At(BaseOtherEnd));
    Select(ThickPen(Red));
    EllipseOutline({tx[MNew2], ty[MNew2]}, DistanceM);
}

void BaseLinks() {
    Select(ThinPen(White));
    Line(BasePoint, h.At(BaseEnd));
    Line(BaseOther, h.At(BaseOtherEnd));
    Select(ThinPen(Red));
    EllipseOutline({tx[MNew2], ty[MNew2]}, DistanceM);
}

// The horizontal through M: h'' parallel to X, h''1 parallel to X1.
void HorizontalThroughM() {
    const Pt w = Meet(h.At(MNew1), -1 / PlanSlopeAB, BasePoint, View1SlopeABC);
    LevelPoint = w;
    h.Set(H1End, PointAlong({tx[MNew1], ty[MNew1]}, -1 / PlanSlopeAB, Sy(120), LargerX));
    Select(ThickPen(Red));
    Line({tx[A] - Sx(5), tz[M]}, {tx[B] + Sx(10), tz[M]});
    h.Line(MNew1, H1End);
    Dots(ThinPen(Red), ColorBrush(White), {LevelPoint}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(MNew1)}, FloatScaled{3});
    Labels(FloatScaled{19}, Italic, {{tx[H1End], ty[H1End], 5, -20, "h'"}});
    Labels(FloatScaled{15}, Regular, {{tx[H1End], ty[H1End], 15, -10, "1"}});
    Text14_8Page5();
}

// The two solutions where the level line meets the base circle.
void TwoSolutions() {
    const Crossings firstNewAndSecondNew = IntersectLineCircle({tx[MNew2], ty[MNew2]}, DistanceM, LevelPoint,
                                                               -1 / View1SlopeABC);
    h.Set(FirstNew, firstNewAndSecondNew.a);
    h.Set(SecondNew, firstNewAndSecondNew.b);
    SlopeToFirst = h.Slope(MNew2, FirstNew);
    SlopeToSecond = h.Slope(MNew2, SecondNew);
    h.Set(FirstNewEnd, PointAlong({tx[MNew2], ty[MNew2]}, SlopeToFirst, DistanceM + Sy(30), LargerX));
    h.Set(SecondNewEnd, PointAlong({tx[MNew2], ty[MNew2]}, SlopeToSecond, DistanceM + Sy(30), LargerX));
    Select(ThickPen(Red));
    h.Line(MNew2, FirstNewEnd);
    h.Line(MNew2, SecondNewEnd);
    Line(ThinPen(DarkGreen), LevelPoint, h.At(SecondNew));
    Dots(ThinPen(Red), ColorBrush(White), {LevelPoint, h.At(FirstNew), h.At(SecondNew)}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(MNew2)}, FloatScaled{3});
    LabelBar(h.At(FirstNew), 20, 34, -25);
    Labels(FloatScaled{19}, Italic,
           {{tx[FirstNew], ty[FirstNew], 19, -25, "h''"}, {tx[SecondNew], ty[SecondNew], 15, -10, "h''"}});
    Labels(FloatScaled{15}, Regular,
           {{tx[FirstNew], ty[FirstNew], 29, -15, "2"}, {tx[SecondNew], ty[SecondNew], 25, 0, "2"}});
    Text14_8Page6();
}

void LevelLinkWiped() { Line(ThinPen(White), LevelPoint, h.At(SecondNew)); }

// The solutions in the main views.
void SolutionsInMainViews() {
    h.Set(LevelOnX2, Meet(LevelPoint, -1 / View1SlopeABC, X2Start, View1SlopeABC));
    h.Set(LevelOnX1, Meet(LevelPoint, PlanSlopeAB, E1, -1 / PlanSlopeAB));
    const double toSecondNew = Distance(h.At(LevelOnX2), h.At(SecondNew));
    h.Set(SecondInPlan, PointAlong({tx[LevelOnX1], ty[LevelOnX1]}, PlanSlopeAB, toSecondNew, SmallerX));
    const double toFirstNew = Distance(h.At(LevelOnX2), h.At(FirstNew));
    h.Set(FirstInPlan, PointAlong({tx[LevelOnX1], ty[LevelOnX1]}, PlanSlopeAB, toFirstNew, SmallerX));
    PlanSlopeSecond = h.Slope(M, SecondInPlan);
    PlanSlopeFirst = h.Slope(M, FirstInPlan);
    h.Set(FirstPlanEnd, PointAlong({tx[M], ty[M]}, PlanSlopeSecond, Sy(80), SmallerX));
    h.Set(SecondPlanEnd, PointAlong({tx[M], ty[M]}, PlanSlopeFirst, Sy(100), LargerX));
    Select(DottedPen(Red));
    Line(h.At(LevelOnX1), LevelPoint);
    Line(h.At(LevelOnX2), LevelPoint);
    Select(ThinPen(DarkGreen));
    h.Line(LevelOnX1, SecondInPlan);
    h.Line(LevelOnX2, SecondNew);
    h.Line(LevelOnX1, FirstInPlan);
    h.Line(LevelOnX2, FirstNew);
    Select(ThickPen(Red));
    h.Line(M, FirstPlanEnd);
    h.Line(M, SecondPlanEnd);
    Line(f.At(M), {tx[SecondPlanEnd], tz[M]});
    Dots(ThinPen(Red), ColorBrush(White),
         {LevelPoint, h.At(FirstNew), h.At(SecondNew), h.At(SecondInPlan), h.At(FirstInPlan)}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(M), f.At(M)}, FloatScaled{3});
    Select(ThinPen(Black));
    Line({tx[SecondPlanEnd] - Sx(5), ty[SecondPlanEnd] - Sy(17)},
         {tx[SecondPlanEnd] + Sx(8), ty[SecondPlanEnd] - Sy(17)});
    Line({tx[SecondPlanEnd] - Sx(15), tz[M] - Sy(20)}, {tx[SecondPlanEnd], tz[M] - Sy(20)});
    Labels(FloatScaled{19}, Italic,
           {{tx[SecondPlanEnd], ty[SecondPlanEnd], -5, -17, "h'"},
            {tx[FirstPlanEnd], ty[FirstPlanEnd], 9, -4, "h'"},
            {tx[FirstPlanEnd], tz[M], -45, -20, "h''"},
            {tx[SecondPlanEnd], tz[M], -15, -20, "h''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, NewAxisX1,  FirstAuxiliaryView,  ConeOnFirstView,  NewAxisX2,  TrueShapeView,
                             BothAuxiliaryViews, BaseCircle, BaseLinks, HorizontalThroughM, TwoSolutions, LevelLinkWiped, SolutionsInMainViews};
// clang-format on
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
