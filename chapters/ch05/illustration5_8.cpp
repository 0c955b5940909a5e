// Illustration 5.8: coincidence used backwards.  The plane of the traces is
// turned about h0 into the horizontal plane; a circle drawn there is carried
// back point by point with horizontal lines of the plane, giving its two
// projections, ellipses.  Seven cycles restore twelve points, each cycle
// ending with a redraw of what has been restored; then 251 points give the
// ellipses and the final picture.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels);

constexpr Pen HorizontalPen = ThickPen(13);
constexpr Pen PathPen = ThickPen(10);
constexpr Pen CirclePen = ThickPen(4);
constexpr Brush CircleBrush = KhakiBrush;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace; the circle drawn in the turned plane, its
// centre and radius.
double SlopeH0, SlopeF0, SlopeF0Turned;
double CircleX, CircleY, CircleRadius;
// Each restored point as a triple: on the circle, then its horizontal and
// frontal projections (whole pixels), kept for the redraws of later cycles.
POINT RestoredPoints[36];
// The circle's 251 restored points as the ellipses of its projections, whole
// pixels, kept for the final picture.
POINT PlanEllipse[251], FrontEllipse[251];

void RedPoint3(double x, double y) {
    Dots(ThinPen(9), ColorBrush(9), {{x, y}}, FloatScaled{3});
}
void BlueMark(double x, double y) {
    Dots(ThinPen(4), ColorBrush(14), {{x, y}}, FloatScaled{3});
}

void FrontalBarTrace() { Line(ThickPen(6), tx[0], OriginY, tx[5], ty[5]); }
void FrontalBarLabel() {
    LabelBar({tx[5], ty[5]}, -40, -27, -27);
    plan.Labels(21, 0, 3, {{5, -40, -27, "f"}});
    plan.Labels(15, 0, 0, {{5, -32, -17, "0"}});
}
void TraceLines() {
    ProjectionAxis(420 * ScaleX);
    Select(ThickPen(4));
    DrawLine(tx[2], tz[2], tx[0], OriginY);
    PathTo({tx[1], ty[1]});
}
void FilledCircle() {
    Select(CirclePen);
    Select(CircleBrush);
    DrawCircle(CircleX, CircleY, CircleRadius);
}

// Carries the rabatted point (kx, ky) back: N-bar, N', N'', the end E of h'
// and K' into the point table (11, 12, tz[15], 14, 15).
void Restore(double kx, double ky) {
    plan.Set(11, Meet({tx[0], OriginY}, SlopeF0Turned, {kx, ky}, SlopeH0));
    tx[12] = tx[11] - (OriginY - ty[11]) * SlopeH0;
    tz[15] = OriginY + (tx[12] - tx[0]) * SlopeF0;
    plan.Set(14, Meet({tx[12], OriginY}, SlopeH0, {tx[13], ty[13]}, -1 / SlopeH0));
    plan.Set(15, Meet({kx, ky}, -1 / SlopeH0, {tx[14], ty[14]}, SlopeH0));
}

// The cycles: the index of their first triple of RestoredPoints, whether they carry a
// pair, and the angle of the first point (in units of Pi; 0 for the ends of
// the diameters).
struct Cycle {
    int j;
    bool pair;
    double angle;
};
const Cycle Cycles[7] = {{0, false, 0}, {1, false, 0}, {2, true, 0}, {4, true, 0.4},
                         {6, true, 0.55}, {8, true, 0.825}, {10, true, 0.975}};

void StoreTriple(int j, double kx, double ky, double px, double py, double fz) {
    RestoredPoints[3 * j] = {Trunc(kx), Trunc(ky)};
    RestoredPoints[3 * j + 1] = {Trunc(px), Trunc(py)};
    RestoredPoints[3 * j + 2] = {Trunc(px), Trunc(fz)};
}

// Finds the rabatted point(s) of cycle c and carries them back.
void ComputeCycle(int c) {
    const Cycle& cy = Cycles[c];
    if (c < 2) {
        const Crossings ends = IntersectLineCircle(CircleX, CircleY, CircleRadius, CircleX, CircleY, -1 / SlopeH0);
        tx[10] = c == 0 ? ends.b.x : ends.a.x;
        ty[10] = c == 0 ? ends.b.y : ends.a.y;
    } else if (c == 2) {
        const Crossings ends2 = IntersectLineCircle(CircleX, CircleY, CircleRadius, CircleX, CircleY, SlopeH0);
        plan.Set(10, ends2.a);
        plan.Set(20, ends2.b);
    } else {
        tx[10] = CircleX + CircleRadius * std::cos(cy.angle * Pi);
        ty[10] = CircleY + CircleRadius * std::sin(cy.angle * Pi);
        const Crossings cut3 = IntersectLineCircle(CircleX, CircleY, CircleRadius, tx[10], ty[10], SlopeH0);
        plan.Set(20, cut3.b);
    }
    if (cy.pair) {
        Restore(tx[20], ty[20]);
        tx[16] = tx[15];
        ty[16] = ty[15];
        tz[16] = tz[15];
    }
    Restore(tx[10], ty[10]);
    StoreTriple(cy.j, tx[10], ty[10], tx[15], ty[15], tz[15]);
    if (cy.pair) StoreTriple(cy.j + 1, tx[20], ty[20], tx[16], ty[16], tz[16]);
}

void DrawHorizontalBar(int c) {
    plan.Line(HorizontalPen, 10, 11);
    RedPoint3(tx[10], ty[10]);
    if (Cycles[c].pair) RedPoint3(tx[20], ty[20]);
    BlueMark(tx[11], ty[11]);
}

// Phase 1-5 of cycle c: the rabatted horizontal, N's path, h' and h'', K's
// path, and the redraw with every point restored so far.
void CyclePhase(int c, int phase) {
    const bool pair = Cycles[c].pair;
    switch (phase) {
    case 1: DrawHorizontalBar(c); break;
    case 2:
        Select(PathPen);
        DrawLine(tx[11], ty[11], tx[12], OriginY);
        DrawLine(tx[12], OriginY, tx[12], tz[15]);
        BlueMark(tx[12], OriginY);
        BlueMark(tx[12], tz[15]);
        BlueMark(tx[11], ty[11]);
        break;
    case 3:
        Select(HorizontalPen);
        DrawLine(tx[12], OriginY, tx[14], ty[14]);
        DrawLine(tx[12], tz[15], tx[14], tz[15]);
        BlueMark(tx[12], OriginY);
        BlueMark(tx[12], tz[15]);
        break;
    case 4:
        Select(PathPen);
        plan.Line(10, 15);
        DrawLine(tx[15], ty[15], tx[15], tz[15]);
        if (pair) {
            plan.Line(20, 16);
            DrawLine(tx[16], ty[16], tx[16], tz[16]);
        }
        RedPoint3(tx[15], ty[15]);
        RedPoint3(tx[15], tz[15]);
        if (pair) {
            RedPoint3(tx[16], ty[16]);
            RedPoint3(tx[16], tz[16]);
        }
        RedPoint3(tx[10], ty[10]);
        if (pair) RedPoint3(tx[20], ty[20]);
        break;
    case 5: {
        WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
        DrawPlaneTraces();
        FilledCircle();
        FrontalBarTrace();
        const int n = Cycles[c].j + (pair ? 2 : 1);
        for (int k = 0; k < 3 * n; ++k) RedPoint3(RestoredPoints[k].x, RestoredPoints[k].y);
        FrontalBarLabel();
        break;
    }
    default: break;
    }
}

void DrawEllipses() {
    Select(CirclePen);
    Select(CircleBrush);
    FillPointPath(PlanEllipse);
    FillPointPath(FrontEllipse);
    Select(CirclePen);
    DrawPointPath(PlanEllipse);
    DrawPointPath(FrontEllipse);
}

const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {525, 30, "Восстановить  проекции"},
    {460, 50, "окружности,  которая  принадле-"},
    {460, 70, "жит плоскости"},
    {605, 70, ",  заданной  следами."},
};
const TextLine Page1Sign[] = {{587, 68, "S"}};

const TextLine Page2Heading[] = {{460, 98, "Решение:"}, {465, 118, "1)"}};
const TextLine Page2Lines[] = {
    {488, 118, "Строим  совмещённое  положение"},
    {465, 138, "одного  из  следов  (например,  фрон-"},
    {465, 158, "тального)  по  любой  его  точке."},
};

const TextLine Page3Heading[] = {{465, 180, "2)"}};
const TextLine Page3Lines[] = {
    {488, 180, "По  совмещённому  положению  фи-"},
    {465, 200, "гуры  (здесь  -  окружности)  восста-"},
    {465, 220, "навливаем  её  проекции  по  точкам"},
    {465, 240, "с  помощью  горизонталей  плоскости"},
    {465, 260, "(можно  было  бы  воспользоваться"},
    {465, 280, "и  фронталями)."},
};

// The heading pieces in blue, then the rows in black.
constexpr COLORREF HeadingBlue = BlueText;

const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines},
                               {.height = FixedHeight(23), .colour = BlackText, .lines = Page1Sign, .face = 1}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = HeadingBlue};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = HeadingBlue};
MORLIN_PAGE("5.8", Page1);
MORLIN_PAGE("5.8", Page2);
MORLIN_PAGE("5.8", Page3);

}  // namespace

void Text5_8Page1() { PrintPage(Page1); }
void Text5_8Page2() { PrintPage(Page2); }
void Text5_8Page3() { PrintPage(Page3); }

void DrawPlaneTraces() {
    TraceLines();
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[2], tz[2], -40, -27, "f ''"}, {tx[1], ty[1], -35, 6, "h'"}});
    Labels(15, 0, 0, {{tx[2], tz[2], -32, -17, "0"}, {tx[1], ty[1], -23, 17, "0"}});
}

namespace {

void Step0() {
    SetCaption("   5.8  Способ  совмещения");
    OriginY = 210 * ScaleY;
    tx[0] = 320 * ScaleX;
    tx[1] = 110 * ScaleX;
    ty[1] = OriginY + 308 * ScaleY;
    tx[2] = 100 * ScaleX;
    tz[2] = OriginY - 165 * ScaleY;
    SlopeH0 = (ty[1] - OriginY) / (tx[1] - tx[0]);
    SlopeF0 = (tz[2] - OriginY) / (tx[2] - tx[0]);
    DrawPlaneTraces();
    Text5_8Page1();
}

void Step1() {
    tx[3] = tx[0] - 66 * ScaleX;
    tz[3] = OriginY + (tx[3] - tx[0]) * SlopeF0;
    Line(PathPen, tx[3], tz[3], tx[3], OriginY);
    RedPoint3(tx[3], tz[3]);
    RedPoint3(tx[3], OriginY);
    Labels(21, 0, 3, {{tx[3], tz[3], -6, -27, "A''"}, {tx[3], OriginY, 10, -22, "A'"}});
    Text5_8Page2();
}

void Step2() {
    const double radius = std::hypot(tx[3] - tx[0], tz[3] - OriginY);
    const Crossings cut = IntersectLineCircle(tx[0], OriginY, radius, tx[3], OriginY, -1 / SlopeH0);
    plan.Set(4, cut.b);
    SlopeF0Turned = (ty[4] - OriginY) / (tx[4] - tx[0]);
    tx[5] = tx[4] + 140 * ScaleX;
    ty[5] = OriginY + (tx[5] - tx[0]) * SlopeF0Turned;
    Select(PathPen);
    DrawCircleArcBetweenSlopes(tx[0], OriginY, radius, SlopeF0Turned, SlopeF0, FirstToSecond);
    DrawLine(tx[3], OriginY, tx[4], ty[4]);
    RedPoint3(tx[4], ty[4]);
    RedPoint3(tx[3], tz[3]);
    RedPoint3(tx[3], OriginY);
    LabelBar({tx[4], ty[4]}, 14, 25, -7);
    plan.Labels(21, 0, 3, {{4, 13, -8, "A"}});
}

void Step3() {
    FrontalBarTrace();
    RedPoint3(tx[4], ty[4]);
    FrontalBarLabel();
}

void Step4() {
    WhiteRectPx(tx[3] - 20 * ScaleX, tz[3] - 40 * ScaleY, tx[4] + 50 * ScaleX, ty[4] + 20 * ScaleY);
    TraceLines();
    FrontalBarTrace();
}

void Step5() {
    CircleX = tx[0];
    CircleY = OriginY + 200 * ScaleY;
    CircleRadius = 66 * ScaleY;
    tx[13] = tx[0];
    ty[13] = OriginY + 385 * ScaleY;
    FilledCircle();
    Text5_8Page3();
}

// Steps 6-41: the restoring cycles, six phases of the first (6-11), then
// five of each further cycle.
void CycleStep() {
    const int s = StepIndex;
    const int c = s < 12 ? 0 : 1 + (s - 12) / 5;
    const int phase = s < 12 ? s - 6 : (s - 12) % 5 + 1;
    if (s == 6 || (s >= 12 && phase == 1)) ComputeCycle(c);
    if (s == 6) RedPoint3(tx[10], ty[10]);
    else CyclePhase(c, phase);
}

void Step42() {
    const double angleStep = 0.008 * Pi;
    for (int i = 0; i <= 250; ++i) {
        const double t = i * angleStep;
        Restore(CircleX + CircleRadius * std::cos(t), CircleY + CircleRadius * std::sin(t));
        PlanEllipse[i] = {Trunc(tx[15]), Trunc(ty[15])};
        FrontEllipse[i] = {Trunc(tx[15]), Trunc(tz[15])};
    }
    DrawEllipses();
    for (int k = 0; k < 36; ++k) RedPoint3(RestoredPoints[k].x, RestoredPoints[k].y);
}

void Step43() {
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    DrawPlaneTraces();
    FrontalBarTrace();
    DrawEllipses();
    FilledCircle();
    FrontalBarLabel();
}

const StepRoutine Steps[] = {
    Step0,     Step1,     Step2,     Step3,     Step4,     Step5,     CycleStep, CycleStep, CycleStep,
    CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep,
    CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep,
    CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep,
    CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, CycleStep, Step42,    Step43,
};
static_assert(sizeof Steps / sizeof Steps[0] == 44, "six steps, thirty-six of the cycles, two closing ones");

}  // namespace

void Illustration5_8() { RunStep(Steps); }
