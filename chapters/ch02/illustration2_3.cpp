// Illustration 2.3: point and line in a plane given by its traces.
// Problem 1 (steps 0-4): m' given in the plane Σ, m'' found through the
// points where m meets the traces, with the spatial picture at step 4.
// Problem 2 (steps 5-10): m'' given in the plane Ω, m' found with the hidden
// part of the horizontal trace.  Problem 3 (steps 11-16): M'' given, M'
// found with an auxiliary line of the plane.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

constexpr Brush PlanesBrush = PaleLavenderBrush;
constexpr Brush SigmaBrush = MistBrush;
constexpr Pen SpaceLinePen = ThickPen(13);
constexpr Pen SpaceLinkPen = ThinPen(10);

// A trace name of problem 1 at an absolute design position: the base, the
// subscript "0" and, if any, "(S)" in the Symbol face.
struct TraceName {
    double x, y;
    const char* base;
    double subDx;
    const char* plane;
    double planeDx;
};

const TraceName Sigma[] = {
    {70, 155, "f ''", 6, "(S)", 20},  {115, 155, "= f", 24, "(S)", 33},
    {225, 495, "h'", 10, "(S)", 19},  {270, 495, "= h", 28, "(S)", 36},
    {305, 305, "h''", 10, nullptr, 0}, {329, 305, "= f '", 24, nullptr, 0},
};

// Problem 3's final picture: axis, traces, M'' and M' with their labels.
void DrawPointM(bool withM1) {
    Dots(ThinPen(4), ColorBrush(14), {{tx[0], tz[0]}});
    if (withM1) Dots(ThinPen(4), ColorBrush(14), {{tx[0], ty[0]}});
    Labels(20, 3, {{tx[0], tz[0], 8, -5, "M ''"}});
    if (withM1) Labels(20, 3, {{tx[0], ty[0], 8, -8, "M '"}});
}

}  // namespace

void Card2_3() {
    if (!CardShown(3)) return;
    DrawCardFrame(0, 2);
    TextAt(DevX(535), Trunc(12 * ScaleY - ScrollPixels), "2.3  Точка и прямая в плоскости");
    static const CardSegment Thick[] = {{730, 30, 600, 95}, {600, 95, 680, 175}, {628, 123, 670, 95}};
    static const CardSegment Axis[] = {{537, 95, 767, 95}};
    static const CardDisc Points[] = {{690, 128, 2}, {671, 95, 2}, {629, 123, 2}};
    Select(ColorBrush(14));
    Select(CardThickPen2(3));
    DrawCardSegments(Thick);
    Select(CardThinPen2(3));
    DrawCardSegments(Axis);
    DrawCardDiscs(Points);
}

namespace {

// ------------------------------------------- problem 1: plane Σ
void Step0() {
    SetCaption("    2.3  Точка  и  прямая  в  плоскости");
    SelectTextColour(BlackText);
    OriginX = 50 * ScaleX;
    OriginY = 300 * ScaleY;
    tx[1] = 250 * ScaleX;
    tz[1] = OriginY - 200 * ScaleY;
    tx[2] = 300 * ScaleX;
    ty[2] = OriginY + 190 * ScaleY;
    tx[3] = 0.35 * tx[2] + 0.65 * OriginX;
    ty[3] = 0.35 * ty[2] + 0.65 * OriginY;
    tx[4] = 220 * ScaleX;
    ty[4] = OriginY;
    tx[5] = 1.5 * tx[3] - 0.5 * tx[4];
    ty[5] = 1.5 * ty[3] - 0.5 * ty[4];
    tx[6] = -0.4 * tx[3] + 1.4 * tx[4];
    ty[6] = -0.4 * ty[3] + 1.4 * ty[4];
    tx[7] = 0.5 * (tx[3] + tx[4]);
    ty[7] = 0.5 * (ty[3] + ty[4]);
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {OriginX, OriginY}, {tx[2], ty[2]}});
    Line(LinePen, tx[5], ty[5], tx[6], ty[6]);
    Labels(20, 3, {{tx[7], ty[7], -2, 4, "m'"}});
    for (const TraceName& t : Sigma)
        TraceLabel(0, 0, t.x, t.y, t.base, t.subDx, t.plane, t.planeDx, 20, 15, 20);
    Labels(20, 0, {{10 * ScaleX, 278 * ScaleY, 0, 0, "X"}});
    Text2_3Page1();
}

void Step1() {
    Line(ErasePen, tx[5], ty[5], tx[6], ty[6]);
    Line(LinePen, tx[3], ty[3], tx[4], ty[4]);
    Line(HiddenPen, tx[3], ty[3], tx[5], ty[5]);
    Line(HiddenPen, tx[6], ty[6], tx[4], ty[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(20, 3, {{tx[3], ty[3], -10, 6, "A'"}, {tx[4], ty[4], -2, 5, "B'"}});
}

void Step2() {
    const double traceFront = (tz[1] - OriginY) / (tx[1] - OriginX);
    tz[4] = tz[1] + (tx[4] - tx[1]) * traceFront;
    tz[3] = OriginY;
    tx[8] = 1.4 * tx[3] - 0.4 * tx[4];
    tz[8] = 1.4 * tz[3] - 0.4 * tz[4];
    tx[9] = -0.5 * tx[3] + 1.5 * tx[4];
    tz[9] = -0.5 * tz[3] + 1.5 * tz[4];
    tx[10] = 0.5 * (tx[3] + tx[4]);
    tz[10] = 0.5 * (tz[3] + tz[4]);
    Line(ThickLinkPen, tx[3], ty[3], tx[3], tz[3]);
    Line(ThickLinkPen, tx[4], ty[4], tx[4], tz[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[4]}});
    Labels(20, 3, {{tx[3], tz[3], -15, -22, "A''"}, {tx[4], tz[4], 6, 3, "B''"}});
}

void Step3() {
    Line(LinePen, tx[3], tz[3], tx[4], tz[4]);
    Line(HiddenPen, tx[3], tz[3], tx[8], tz[8]);
    Line(HiddenPen, tx[9], tz[9], tx[4], tz[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[4]}});
    Labels(20, 3, {{tx[10], tz[10], 0, 4, "m''"}});
}

void Step4() {
    // The same line m in space: the frontal and horizontal planes, the
    // plane Σ by its traces, and m with its two projections.
    const double axisLeft = 410 * ScaleX;
    const double axisY = 190 * ScaleY;
    const double depthSlope = ScaleY / static_cast<double>(ScaleX);
    const double sigmaX = axisLeft + 50 * ScaleX;
    tx[20] = sigmaX + 150 * ScaleX;
    tz[20] = axisY - 125 * ScaleY;
    tx[21] = sigmaX + 200 * ScaleX;
    ty[21] = axisY + 80 * ScaleY;
    tx[25] = 0.85 * tx[20] + 0.15 * sigmaX;
    tz[25] = 0.85 * tz[20] + 0.15 * axisY;
    tx[26] = 0.4 * tx[21] + 0.6 * sigmaX;
    ty[26] = 0.4 * ty[21] + 0.6 * axisY;
    const Pt meet = IntersectLines(axisLeft, axisY, 0, tx[26], ty[26], depthSlope);
    tx[27] = meet.x;
    tx[28] = 0.5 * (tx[25] + tx[26]);
    ty[28] = 0.5 * (tz[25] + ty[26]);
    Select(ThinPen(14));
    Select(PlanesBrush);
    DrawRectangle(DevX(410), DevY(190), DevX(690), DevY(30));
    const POINT horizontal[] = {{DevX(410), DevY(190)}, {DevX(500), DevY(280)}, {DevX(780), DevY(280)},
                                {DevX(690), DevY(190)}};
    DrawPolygon(horizontal, 4);
    const POINT sigma[] = {{Trunc(sigmaX), Trunc(axisY)}, {Trunc(tx[20]), Trunc(tz[20])},
                           {Trunc(tx[21]), Trunc(ty[21])}};
    Select(SigmaBrush);
    DrawPolygon(sigma, 3);
    Line(AxisPen, axisLeft, axisY, DevX(690), axisY);
    Path({{tx[28], ty[28]},
          {tx[28] + 70 * ScaleX, ty[28] - 40 * ScaleY},
          {tx[28] + 90 * ScaleX, ty[28] - 40 * ScaleY}});
    Path(LinePen, {{tx[20], tz[20]}, {sigmaX, axisY}, {tx[21], ty[21]}});
    DrawLine(tx[27], axisY, tx[25], tz[25]);
    DrawLine(tx[25], axisY, tx[26], ty[26]);
    Line(SpaceLinePen, tx[25], tz[25], tx[26], ty[26]);
    Line(SpaceLinkPen, tx[25], tz[25], tx[25], axisY);
    DrawLine(tx[26], ty[26], tx[27], axisY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[25], tz[25]}}, 2);
    Dots(ThinPen(4), ColorBrush(14), {{tx[26], ty[26]}}, 2);
    Dots(ThinPen(4), ColorBrush(14), {{tx[27], axisY}}, 2);
    Dots(ThinPen(4), ColorBrush(14), {{tx[25], axisY}}, 2);
    Labels(20, 3,
           {{tx[28], ty[28], 75, -62, "m"},
            {tx[26], ty[26], -39, 3, "A' = A"},
            {tx[25], tz[25], -45, -22, "B'' = B"}});
    Labels(20, 1, 0, {{sigmaX, axisY, 150, 25, "S"}});
}

void Step5() {
    OriginX = 170 * ScaleX;
    tx[1] = 50 * ScaleX;
    tz[1] = OriginY - 220 * ScaleY;
    tx[2] = 370 * ScaleX;
    ty[2] = OriginY + 150 * ScaleY;
    tx[3] = 0.35 * tx[1] + 0.65 * OriginX;
    tz[3] = 0.35 * tz[1] + 0.65 * OriginY;
    tx[4] = 320 * ScaleX;
    tz[4] = OriginY - 270 * ScaleY;
    const double horizontalTrace = (ty[2] - OriginY) / (tx[2] - OriginX);
    const double mFront = (tz[3] - tz[4]) / (tx[3] - tx[4]);
    tx[10] = tx[4] + (OriginY - tz[4]) / mFront;
    tz[10] = OriginY + (tx[10] - OriginX) * horizontalTrace;
    tx[5] = 1.6 * tx[3] - 0.6 * tx[4];
    tz[5] = 1.6 * tz[3] - 0.6 * tz[4];
    tx[6] = 0.5 * (tx[3] + tx[4]);
    tz[6] = 0.5 * (tz[3] + tz[4]);
    ClearScreen();
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {OriginX, OriginY}, {tx[2], ty[2]}});
    Line(LinePen, tx[5], tz[5], tx[4], tz[4]);
    Labels(20, 3, {{tx[6], tz[6], -15, -22, "m''"}});
    TraceLabel(tx[1], tz[1], -15, -30, "f ''", 9, "(W)", 21, 20, 15, 20);
    TraceLabel(tx[2], ty[2], -30, 5, "h'", 11, "(W)", 19, 20, 15, 20);
    Text2_3Page2();
}

void Step6() {
    Line(ErasePen, tx[5], tz[5], tx[4], tz[4]);
    // The white line cut the axis where m'' crosses it (at B'', which is
    // not marked until step 8) and the frontal trace at A'': draw them
    // again before the two parts of m''.
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {OriginX, OriginY}, {tx[2], ty[2]}});
    Line(LinePen, tx[3], tz[3], tx[4], tz[4]);
    Line(HiddenPen, tx[3], tz[3], tx[5], tz[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Labels(20, 3, {{tx[3], tz[3], -2, -32, "A''"}});
}

void Step7() {
    Line(ThickLinkPen, tx[3], tz[3], tx[3], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], OriginY}});
    Labels(20, 3, {{tx[3], OriginY, -10, 5, "A'"}});
}

void Step8() {
    // Drawn with the pen and brush that step 7 left selected.
    Dot(tx[10], OriginY, 3);
    Labels(20, 3, {{tx[10], OriginY, -5, 5, "B''"}});
}

void Step9() {
    tx[11] = 1.2 * tx[10] - 0.2 * OriginX;
    ty[11] = 1.2 * tz[10] - 0.2 * OriginY;
    Line(ThickLinkPen, tx[10], OriginY, tx[10], tz[10]);
    Line(HiddenPen, OriginX, OriginY, tx[11], ty[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], OriginY}});
    Labels(20, 3, {{tx[10], tz[10], -20, 2, "B'"}});
}

void Step10() {
    const double mPlan = (OriginY - tz[10]) / (tx[3] - tx[10]);
    tx[15] = tx[5];
    ty[15] = OriginY + (tx[15] - tx[3]) * mPlan;
    tx[16] = tx[4];
    ty[16] = OriginY + (tx[16] - tx[3]) * mPlan;
    Line(LinePen, tx[3], OriginY, tx[16], ty[16]);
    Line(HiddenPen, tx[3], OriginY, tx[15], ty[15]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], OriginY}});
    Labels(20, 3, {{tx[6], ty[16], -5, -90, "m'"}});
}

// -------------------------------- problem 3: point of a plane
void Step11() {
    OriginX = 370 * ScaleX;
    tx[1] = 100 * ScaleX;
    tz[1] = OriginY - 200 * ScaleY;
    tx[2] = 50 * ScaleX;
    ty[2] = OriginY + 220 * ScaleY;
    tx[3] = 0.5 * (tx[1] + OriginX);
    tz[3] = 0.5 * (tz[1] + OriginY);
    tx[0] = 170 * ScaleX;
    tz[0] = OriginY - 60 * ScaleY;
    const double horizontalTrace = (ty[2] - OriginY) / (tx[2] - OriginX);
    const double frontOf30 = (tz[3] - tz[0]) / (tx[3] - tx[0]);
    tx[4] = tx[0] + (OriginY - tz[0]) / frontOf30;
    ty[4] = OriginY + (tx[4] - OriginX) * horizontalTrace;
    const double planOf34 = (OriginY - ty[4]) / (tx[3] - tx[4]);
    ty[0] = OriginY + (tx[0] - tx[3]) * planOf34;
    ClearScreen();
    ProjectionAxis(Sx(400), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {OriginX, OriginY}, {tx[2], ty[2]}});
    DrawPointM(false);
    Text2_3Page3();
}

void Step12() {
    Line(LinePen, tx[3], tz[3], tx[4], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[0], tz[0]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], OriginY}});
    Labels(17, 0, {{tx[3], tz[3], 6, -17, "1''"}, {tx[4], OriginY, -12, -20, "2''"}});
}

void Step13() {
    Line(ThickLinkPen, tx[3], tz[3], tx[3], OriginY);
    Line(ThickLinkPen, tx[4], OriginY, tx[4], ty[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(17, 0, {{tx[3], OriginY, 6, -20, "1'"}, {tx[4], ty[4], -5, 5, "2'"}});
}

void Step14() {
    Line(LinePen, tx[3], OriginY, tx[4], ty[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
}

void Step15() {
    Line(ThickLinkPen, tx[0], tz[0], tx[0], ty[0]);
    DrawPointM(true);
}

void Step16() {
    // Blank the drawing half; the text of page 3 (x 400 on) stays.
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, DevX(400), ScreenHeight);
    ProjectionAxis(Sx(400), AxisPen);
    Path(LinePen, {{tx[1], tz[1]}, {OriginX, OriginY}, {tx[2], ty[2]}});
    DrawPointM(true);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Illustration2_3() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own (black from step 0); paragraphs
// start at x 425, other lines at x 400.  Page 2 begins with the first
// paragraph of page 1, higher up.

namespace {

// Page 1 at 21.5 and pages 2 and 3 at 21 times ScaleY; 22 times ScaleY
// above 1.0 and 21 times TextScaleY above 1.65.
constexpr HeightRule Page1Height = UnfittedHeight(21.5, 22, 21);
constexpr HeightRule PageHeight = UnfittedHeight(21, 22, 21);

const TextLine Page1Lines[] = {
    {425, 320, "Если известна одна проекция прямой"},
    {400, 340, "плоскости, заданной следами, то"},
    {400, 360, "вторую находят с помощью линий"},
    {400, 380, "связи, так как вторые проекции"},
    {400, 400, "следов лежат на оси X."},
    {425, 420, "Прямая плоскости, пересекая след,"},
    {400, 440, "уходит за плоскость проекций и"},
    {400, 460, "становится невидимой; эту ее часть"},
    {400, 480, "показывают штриховой линией."},
    {425, 500, "То же происходит с ее проекциями."},
};
const PageDescription Page1 = {.height = Page1Height,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page1);

const TextLine Page2Lines[] = {
    {425, 20, "Если известна одна проекция прямой"},
    {400, 40, "плоскости, заданной следами, то"},
    {400, 60, "вторую находят с помощью линий"},
    {400, 80, "связи, так как вторые проекции"},
    {400, 100, "следов лежат на оси X."},
    {425, 130, "На чертеже для построения второй"},
    {400, 150, "проекции прямой m, лежащей в"},
    {401, 170, "плоскости, использована невидимая"},
    {400, 190, "часть горизонтального следа."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page2);

const TextLine Page3Lines[] = {
    {425, 50, "Вторую проекцию точки, лежащей"},
    {400, 70, "в плоскости, заданной следами,"},
    {400, 90, "находят с помощью любой прямой"},
    {400, 110, "этой плоскости, проходящей через"},
    {400, 130, "данную точку."},
};
const PageDescription Page3 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page3);

}  // namespace

void Text2_3Page1() { PrintPage(Page1); }
void Text2_3Page2() { PrintPage(Page2); }
void Text2_3Page3() { PrintPage(Page3); }
