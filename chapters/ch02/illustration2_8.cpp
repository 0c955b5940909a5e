// Illustration 2.8: figures in a plane.  Part one (steps 0-9): a square
// ABCD given by its frontal projection in a plane given by its traces; its
// horizontal projection follows from horizontals of the plane through the
// vertices, for five positions of the frontal trace.  Part two (steps
// 10-12): a plane given by a horizontal and a frontal through A, and a
// triangle KLN of it whose sides are a frontal, a horizontal and a profile
// segment.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The square A''B''C''D'' in whole pixels (step 0).
POINT SquareFront[4];
// The slopes of the plane's frontal and horizontal traces (part one);
// in part two, the plan of the line through 1 and 5 and the front view
// of the line through 1 and 2 (step 11), read by step 12.
double FrontalTraceSlope, HorizontalTraceSlope, SlopeOf15Plan, SlopeOf12Front;

constexpr Pen FigurePen = ThickPen(5);
constexpr Pen LevelPen = ThickPen(9);
constexpr Brush FigureBrush = PlaneQuadBrush;

// The frontal trace's label offsets for the five cases (steps 0, 2, 4, 6, 8).
const double FrontalNameOffset[5][2] = {{25, -13}, {20, -13}, {8, 10}, {0, 10}, {-7, 10}};

// Part one's base drawing: axis, traces, the square A''B''C''D'' and labels.
void DrawBase(int caseIndex) {
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    Select(FigurePen);
    Select(FigureBrush);
    DrawPolygon(SquareFront, 4);
    for (int k = 10; k <= 13; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    if (caseIndex == 0) SelectTextColour(BlackText);
    Labels(21, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    TraceLabel(tx[2], ty[2], -10, 5, "h'", 12, nullptr, 0, 22, 15, 0);
    TraceLabel(tx[1], tz[1], FrontalNameOffset[caseIndex][0], FrontalNameOffset[caseIndex][1], "f ''", 7, nullptr, 0,
               22, 15, 0);
    Labels(19, 3,
           {{tx[10], tz[10], -25, -12, "A''"},
            {tx[11], tz[11], -25, -12, "B''"},
            {tx[12], tz[12], 2, -19, "C ''"},
            {tx[13], tz[13], 5, -19, "D''"}});
}

void NewCase(int caseIndex) {
    ClearScreen();
    DrawBase(caseIndex);
    Text2_8Page1();
}

// Label offsets of the construction at steps 1, 3, 7 and 9: A', B', C', D',
// 1'', 1', 2'', 2'.
struct Offsets {
    double d[8][2];
};
const Offsets ConstructionLabels[4] = {
    {{{-23, -10}, {-23, -10}, {5, 3}, {5, -6}, {2, -19}, {2, 3}, {0, 0}, {0, 0}}},
    {{{-23, -8}, {-23, -10}, {5, -1}, {-25, -8}, {2, -19}, {-22, 0}, {2, -19}, {0, 3}}},
    {{{-18, 3}, {-23, -1}, {5, -1}, {5, -5}, {-13, -19}, {-2, 4}, {-13, -19}, {-2, 4}}},
    {{{-20, 1}, {-23, -8}, {5, -1}, {5, -5}, {-10, -19}, {-2, 4}, {-10, -19}, {-2, 4}}},
};

// The horizontal projection A'B'C'D' through the horizontals of D (point 1)
// and, unless C lies on the frontal trace (step 1), of C (point 2).
void Construct(int which) {
    const bool throughC = which == 0;
    const double x1 = tx[0] + (tz[13] - OriginY) / FrontalTraceSlope;
    const double x2 = throughC ? tx[12] : tx[0] + (tz[12] - OriginY) / FrontalTraceSlope;
    tx[14] = x1;
    tx[15] = x2;
    ty[10] = OriginY + (tx[10] - x1) * HorizontalTraceSlope;
    ty[13] = OriginY + (tx[13] - x1) * HorizontalTraceSlope;
    ty[11] = OriginY + (tx[11] - x2) * HorizontalTraceSlope;
    ty[12] = OriginY + (tx[12] - x2) * HorizontalTraceSlope;
    Select(LevelPen);
    DrawLine(tx[13], tz[13], x1, tz[13]);
    DrawLine(x1, OriginY, tx[13], ty[13]);
    if (!throughC) {
        DrawLine(tx[12], tz[12], x2, tz[12]);
        DrawLine(x2, OriginY, tx[12], ty[12]);
    }
    POINT squarePlan[4];
    for (int k = 0; k < 4; k++) squarePlan[k] = {Trunc(tx[10 + k]), Trunc(ty[10 + k])};
    Select(FigurePen);
    Select(FigureBrush);
    DrawPolygon(squarePlan, 4);
    Select(LinkPen);
    DrawLine(x1, tz[13], x1, OriginY);
    if (!throughC) DrawLine(x2, tz[12], x2, OriginY);
    // Vertex links down to the nearer horizontal projection on each vertical.
    if (which <= 1) {
        DrawLine(tx[10], tz[10], tx[10], ty[11]);
        DrawLine(tx[13], tz[13], tx[13], ty[12]);
    } else {
        DrawLine(tx[10], tz[10], tx[10], ty[10]);
        DrawLine(tx[13], tz[13], tx[13], ty[13]);
    }
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], ty[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], ty[13]}});
    Dots(ThinPen(4), ColorBrush(14), {{x1, tz[13]}});
    if (!throughC) Dots(ThinPen(4), ColorBrush(14), {{x2, tz[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], tz[13]}});
    if (!throughC) Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{x1, OriginY}});
    if (!throughC) Dots(ThinPen(4), ColorBrush(14), {{x2, OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[11]}});
    const Offsets& o = ConstructionLabels[which];
    Labels(19, 3,
           {{tx[10], ty[10], o.d[0][0], o.d[0][1], "A'"},
            {tx[11], ty[11], o.d[1][0], o.d[1][1], "B'"},
            {tx[12], ty[12], o.d[2][0], o.d[2][1], "C '"},
            {tx[13], ty[13], o.d[3][0], o.d[3][1], "D'"}});
    Labels(16, 0, {{x1, tz[13], o.d[4][0], o.d[4][1], "1''"}, {x1, OriginY, o.d[5][0], o.d[5][1], "1'"}});
    if (!throughC)
        Labels(16, 0,
               {{x2, tz[12], o.d[6][0], o.d[6][1], "2''"}, {x2, OriginY, o.d[7][0], o.d[7][1], "2'"}});
}

void SetFrontalSlope() { FrontalTraceSlope = (tz[1] - OriginY) / (tx[1] - tx[0]); }

// A triangle of three (x, y) corners, filled with the selected brush.
void TriangleOfCorners(double x1, double y1, double x2, double y2, double x3, double y3) {
    const POINT corners[3] = {{Trunc(x1), Trunc(y1)}, {Trunc(x2), Trunc(y2)}, {Trunc(x3), Trunc(y3)}};
    DrawPolygon(corners, 3);
}

}  // namespace

void Card2_8() {
    if (!CardShown(8)) return;
    DrawCardFrame(2, 1);
    TextAt(DevX(275), Trunc(372 * ScaleY - ScrollPixels), "2.8  Фигуры  в  плоскости");
    static const CardSegment Axis[] = {{277, 455, 507, 455}};
    static const CardSegment Traces[] = {{320, 395, 350, 455}, {350, 455, 450, 535}};
    static const CardPoint Triangle[] = {{410, 400}, {440, 455}, {480, 420}};
    Select(ColorBrush(14));
    Select(CardThinPen2(8));
    DrawCardSegments(Axis);
    Select(CardThickPen2(8));
    DrawCardSegments(Traces);
    DrawRectangle(DevX(360), Trunc(CardY2(410)), DevX(395), Trunc(CardY2(445)));
    DrawCardPolygon(Triangle);
}

namespace {

void Step0() {
    SetCaption("    2.8  Фигуры  в  плоскости");
    OriginY = 250 * ScaleY;
    tx[0] = 330 * ScaleX;
    tx[2] = 50 * ScaleX;
    ty[2] = 530 * ScaleY;
    HorizontalTraceSlope = (ty[2] - OriginY) / (tx[2] - tx[0]);
    const double square[4][2] = {{120, 230}, {120, 160}, {190, 160}, {190, 230}};
    for (int k = 0; k < 4; k++) {
        tx[10 + k] = square[k][0] * ScaleX;
        tz[10 + k] = square[k][1] * ScaleY;
        SquareFront[k] = {Trunc(tx[10 + k]), Trunc(tz[10 + k])};
    }
    FrontalTraceSlope = (tz[12] - OriginY) / (tx[12] - tx[0]);
    tx[1] = tx[0] - 300 * ScaleX;
    tz[1] = OriginY + (tx[1] - tx[0]) * FrontalTraceSlope;
    DrawBase(0);
    Text2_8Page1();
}

void Step1() {
    Construct(0);
}

void Step2() {
    tx[1] += 120 * ScaleX;
    tz[1] -= 30 * ScaleY;
    SetFrontalSlope();
    NewCase(1);
}

void Step3() {
    Construct(1);
}

void Step4() {
    // The frontal trace perpendicular to the axis.
    tx[1] = tx[0];
    tz[1] -= 20 * ScaleY;
    NewCase(2);
}

void Step5() {
    ty[10] = OriginY + (tx[10] - tx[0]) * HorizontalTraceSlope;
    ty[13] = OriginY + (tx[13] - tx[0]) * HorizontalTraceSlope;
    Line(LinkPen, tx[10], tz[10], tx[10], ty[10]);
    DrawLine(tx[13], tz[13], tx[13], ty[13]);
    Line(FigurePen, tx[10], ty[10], tx[13], ty[13]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], tz[13]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], ty[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], ty[13]}});
    Labels(19, 3, {{tx[10], ty[10], 5, -1, "A' = B'"}, {tx[13], ty[13], 5, -1, "C ' = D'"}});
}

void Step6() {
    tz[1] += 5 * ScaleY;
    tx[1] = tx[0] + 125 * ScaleX;
    SetFrontalSlope();
    NewCase(3);
}

void Step7() {
    Construct(2);
}

void Step8() {
    // The two traces on one straight line.
    tz[1] += 5 * ScaleY;
    FrontalTraceSlope = HorizontalTraceSlope;
    tx[1] = tx[0] + (tz[1] - OriginY) / HorizontalTraceSlope;
    NewCase(4);
}

void Step9() {
    Construct(3);
}

// ------------------------------- part two: a plane by h and f
void Step10() {
    ClearScreen();
    tx[1] = 70 * ScaleX;
    ty[1] = 330 * ScaleY;
    tz[1] = 220 * ScaleY;
    tx[2] = 295 * ScaleX;
    tz[2] = 15 * ScaleY;
    tx[3] = 390 * ScaleX;
    tz[3] = 220 * ScaleY;
    tx[4] = 315 * ScaleX;
    ty[4] = 330 * ScaleY;
    tx[5] = 360 * ScaleX;
    ty[5] = 510 * ScaleY;
    Select(ThinPen(14));
    Select(FigureBrush);
    TriangleOfCorners(tx[1], ty[1], tx[4], ty[4], tx[5], ty[5]);
    TriangleOfCorners(tx[1], tz[1], tx[2], tz[2], tx[3], tz[3]);
    Select(TracePen);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    DrawLine(tx[1], tz[1], tx[3], tz[3]);
    DrawLine(tx[1], ty[1], tx[4], ty[4]);
    DrawLine(tx[1], ty[1], tx[5], ty[5]);
    Line(LinkPen, tx[1], tz[1], tx[1], ty[1]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[1]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], ty[1]}});
    Labels(22, 3,
           {{tx[1], ty[1], 60, 50, "h'"},
            {tx[1], tz[1], 60, 4, "h''"},
            {tx[1], ty[1], 60, -25, "f '"},
            {tx[1], tz[1], 60, -90, "f ''"}});
    Labels(20, 3, {{tx[1], ty[1], -25, -12, "A'"}, {tx[1], tz[1], -25, -12, "A''"}});
    Text2_8Page2();
}

void Step11() {
    SlopeOf15Plan = (ty[5] - ty[1]) / (tx[5] - tx[1]);
    SlopeOf12Front = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    tx[11] = tx[2] - 60 * ScaleX;
    tz[11] = tz[1] - 30 * ScaleY;
    tx[12] = tx[11];
    tz[12] = tz[1] - 110 * ScaleY;
    tx[13] = tx[11] + (tz[12] - tz[11]) / SlopeOf12Front;
    tz[13] = tz[12];
    Select(TracePen);
    Select(ColorBrush(14));
    TriangleOfCorners(tx[11], tz[11], tx[12], tz[12], tx[13], tz[13]);
    for (int k = 11; k <= 13; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    Labels(17, 3,
           {{tx[11], tz[11], 5, -2, "K ''"}, {tx[12], tz[12], -5, -20, "L''"}, {tx[13], tz[13], -12, -20, "N ''"}});
}

void Step12() {
    const Pt meet = IntersectLines(tx[11], tz[11], SlopeOf12Front, tx[1], tz[1], 0);
    tx[21] = meet.x;
    tz[21] = meet.y;
    ty[21] = ty[1] + (tx[21] - tx[1]) * SlopeOf15Plan;
    ty[11] = ty[21];
    ty[13] = ty[21];
    ty[22] = ty[21] + (tx[12] - tx[13]) * SlopeOf15Plan;
    ty[12] = ty[22];
    Line(LevelPen, tx[11], tz[11], tx[21], tz[21]);
    DrawLine(tx[21], ty[21], tx[11], ty[11]);
    Select(LinkPen);
    DrawLine(tx[21], tz[21], tx[21], ty[21]);
    DrawLine(tx[11], tz[11], tx[11], ty[12]);
    DrawLine(tx[13], tz[13], tx[13], ty[13]);
    Select(TracePen);
    TriangleOfCorners(tx[11], ty[11], tx[12], ty[12], tx[13], ty[13]);
    for (int k = 11; k <= 13; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k = 11; k <= 13; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], tz[21]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], ty[21]}});
    Labels(17, 3,
           {{tx[11], ty[11], -2, 3, "K '"}, {tx[12], ty[12], 5, -17, "L'"}, {tx[13], ty[13], -12, 3, "N '"}});
    Labels(16, 0, {{tx[21], tz[21], -20, 3, "1''"}, {tx[21], ty[21], -17, 2, "1'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12};

}  // namespace

void Illustration2_8() { RunStep(Steps); }

// ------------------------------------------------------------ text pages

namespace {

// 21 * ScaleY; 23 * ScaleY above 1 and 20 * TextScaleY above 1.65.  The
// lines move by -10 * ScaleX when 1.15 < ScaleY <= 1.35 and -15 * ScaleX
// when 1.5 < ScaleY <= 1.65 (float products).
constexpr HeightRule PageHeight = UnfittedHeight(21, 23, 20);
constexpr ShiftRule PageShift = {.v115 = -10, .v15 = -15, .floatProduct = true};

const TextLine Page1Lines[] = {
    {430, 300, "Для построения второй проекции"},
    {402, 320, "фигуры, лежащей в плоскости, заданной"},
    {402, 340, "следами, удобно использовать"},
    {402, 360, "горизонтали, проходящие через вершины."},
    {430, 380, "Квадрату на фронтальной проекции"},
    {402, 400, "соответствует параллелограмм на"},
    {402, 420, "горизонтальной проекции, так как"},
    {402, 440, "параллельность прямых плоскости"},
    {402, 460, "сохраняется при проецировании на"},
    {402, 480, "любую плоскость проекций."},
};
const PageDescription Page1 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.8", Page1);

const TextLine Page2Lines[] = {
    {430, 300, "Плоскость часто задают"},
    {400, 320, "пересекающимися фронталью и"},
    {400, 340, "горизонталью – это удобно, когда нет оси X."},
    {431, 360, "На чертеже показано, как, проведя"},
    {400, 380, "наименьшее число линий, построить"},
    {400, 400, "вторую проекцию треугольника,"},
    {400, 420, "стороны которого – фронталь,"},
    {400, 440, "горизонталь и профильный отрезок."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.8", Page2);

}  // namespace

void Text2_8Page1() { PrintPage(Page1); }
void Text2_8Page2() { PrintPage(Page2); }
