// Illustration 9.2: a line meets a cone.  The plane through the apex S and
// the line m cuts the cone along two generators; its horizontal trace comes
// from two lines of the plane through S, k and n, whose horizontal traces
// are 2 and 4; the trace 2'4' meets the base in 5' and 6', the generators
// S'5' and S'6' meet m' in A' and B', and A'', B'' follow on m''.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <utility>

namespace {

// The slopes of k'' and n'' (S'' to 2'' and 4'') and of k' and n'.
double KFrontSlope, NFrontSlope, KPlanSlope, NPlanSlope;

// 1 when S' lies outside the base ellipse (the horizontal view has two
// outline generators), kept from step 0 to the last step.
int OutlineFlag;

// ------------------------------------------------------------- the page
const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  с  конусом,  через  вершину"},
    {418, 60, "конуса  и  прямую  проводят  вспомо-"},
    {418, 80, "гательную  плоскость"},
    {418, 100, "кость  общего  положения  пересекает"},
    {418, 120, "конус  по  прямым  –  образующим."},
    {448, 140, "Образующие  находят  с  помощью"},
    {418, 160, "горизонтального  следа  плоскости"},
    {418, 180, "торый  строят  по  двум  любым  прямым"},
    {418, 200, "плоскости"},
    {418, 220, "ную  плоскость  проекций."},
    {448, 240, "Там,  где  след  плоскости"},
    {418, 260, "кает  основание  конуса,  проходят"},
    {418, 280, "искомые  образующие  сечения."},
    {418, 300, "Данная  прямая"},
    {418, 320, "где  она  пересекает  эти  образующие."},
    {448, 340, "Видимость  прямой  определяют  по"},
    {418, 360, "конкурирующим  точкам  относительно"},
    {418, 380, "горизонтальной  и  фронтальной  линий"},
    {418, 400, "видимости  конуса."},
};

// The pieces set into the lines, each group moved right by its own design
// units when ScaleY lies above 1.5 and up to 1.65.
constexpr ShiftRule RightShift(double k) { return {0, 0, 0, k, 0}; }
// The rest of the lines broken by a symbol (body font, black).
const TextPiece Continued10[] = {{418, 691, 80, ". Эта плос-"}, {418, 742, 160, ", ко-"}};
const TextPiece Continued4[] = {{418, 525, 200, ",  пересекающим  горизонталь-"}};
const TextPiece Continued6[] = {{448, 714, 240, "пересе-"}};
const TextPiece Continued0[] = {{418, 586, 300, "пересекает  конус  там,"}};
// The symbols (blue): parentheses in the body font, the italic letters and
// the Sigmas of the Symbol face.
const TextPiece Parentheses[] = {{418, 629, 77, "("}, {418, 684, 77, ")"}};
const TextPiece Italics5[] = {{418, 640, 78, "S , m"}};
const TextPiece Italics2[] = {{418, 558, 298, "m"}};
const TextPiece Sigma5[] = {{418, 614, 77, "S"}};
const TextPiece Sigma7[] = {{418, 725, 158, "S"}};
const TextPiece Sigma2[] = {{418, 508, 198, "S"}};
const TextPiece SigmaLast5[] = {{448, 690, 238, "S"}};

constexpr HeightRule Body = BandedHeight(22, 22, 22, 20.5);
constexpr HeightRule Symbols = FixedHeight(24);
const PageBlock PageRuns[] = {
    {.height = Body, .colour = BlackText, .shift = RightShift(10), .pieces = Continued10},
    {.height = Body, .colour = BlackText, .shift = RightShift(4), .pieces = Continued4},
    {.height = Body, .colour = BlackText, .shift = RightShift(6), .pieces = Continued6},
    {.height = Body, .colour = BlackText, .shift = RightShift(0), .pieces = Continued0},
    {.height = Body, .colour = BlueText, .shift = RightShift(5), .pieces = Parentheses},
    {.height = Symbols, .colour = BlueText, .style = 3, .shift = RightShift(5), .pieces = Italics5},
    {.height = Symbols, .colour = BlueText, .style = 3, .shift = RightShift(2), .pieces = Italics2},
    {.height = Symbols, .colour = BlueText, .face = 1, .shift = RightShift(5), .pieces = Sigma5},
    {.height = Symbols, .colour = BlueText, .face = 1, .shift = RightShift(7), .pieces = Sigma7},
    {.height = Symbols, .colour = BlueText, .face = 1, .shift = RightShift(2), .pieces = Sigma2},
    {.height = Symbols, .colour = BlueText, .face = 1, .shift = RightShift(5), .pieces = SigmaLast5},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = PageLines,
                               .runs = PageRuns,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("9.2", Page1);

// --------------------------------------------------------------- figures
ConeAndLine& Cone = Cone9_2Figure;   // this file's name for its figure
double EndX() { return Cone.mLeftX; }

void MLine(Pen pen, bool frontal) {
    Select(pen);
    if (frontal)
        DrawLine(EndX(), Cone.mFrontLeftY, Cone.mRightX, Cone.mFrontRightY);
    else
        DrawLine(EndX(), Cone.mPlanLeftY, Cone.mRightX, Cone.mPlanRightY);
}

// The horizontal view's outline: the two outline generators from S', the base
// arc away from S' solid and the arc facing it dashed, or the whole base.
void DrawHorizontalOutline() {
    OutlineFlag = EllipseTangentsFromPoint(Cone.baseX, Cone.baseY, Cone.baseA, Cone.baseB, Cone.apexX, Cone.apexPlanY);
    Select(ThickPen(12));
    if (OutlineFlag == 1) {
        tx[15] = IsectAX;
        ty[15] = IsectAY;
        tx[16] = IsectBX;
        ty[16] = IsectBY;
        DrawLine(tx[15], ty[15], Cone.apexX, Cone.apexPlanY);
        DrawLine(tx[16], ty[16], Cone.apexX, Cone.apexPlanY);
        DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[16], ty[16]}, {tx[15], ty[15]});
        Select(DashedPen(12));
        DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[15], ty[15]}, {tx[16], ty[16]});
    } else {
        DrawEllipseArcBetweenSlopes(Cone.baseX, Cone.baseY, Cone.baseA, Cone.baseB, 0, 0, 0);
    }
}

void DrawApexDots() {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    DrawCircle(Cone.apexX, Cone.apexPlanY, 3 * ScaleY);
    DrawCircle(Cone.apexX, Cone.apexFrontY, 3 * ScaleY);
}

void DrawFrontalCone() {
    Select(ThickPen(12));
    Path({{Cone.baseX - Cone.baseA, OriginY}, {Cone.baseX + Cone.baseA, OriginY}, {Cone.apexX, Cone.apexFrontY},
          {Cone.baseX - Cone.baseA, OriginY}});
}

void LabelsOfLineAndCone() {
    LabelsIn(BlackText, 21, 0, 3, {{EndX(), Cone.mFrontLeftY, 7, -20, "m''"},
                   {EndX(), Cone.mPlanLeftY, 5, -20, "m'"},
                   {Cone.apexX, Cone.apexFrontY, 15, -5, "S ''"},
                   {Cone.apexX, Cone.apexPlanY, 15, -5, "S '"}});
}

void GeneratorLabels() {
    LabelsIn(BlackText, 21, 0, 3, {{tx[37], ty[37], 33, -30, "s'"}, {tx[38], ty[38], -35, -48, "s'"}});
    Labels(14, 0, 0, {{tx[37], ty[37], 40, -19, "1"}, {tx[38], ty[38], -28, -37, "2"}});
}

void MeetingLabelsH() { LabelsIn(BlackText, 21, 0, 3, {{tx[37], ty[37], -8, 6, "A '"}, {tx[38], ty[38], -25, 2, "B '"}}); }
void MeetingLabelsF() { LabelsIn(BlackText, 21, 0, 3, {{tx[37], tz[37], 12, -15, "A ''"}, {tx[38], tz[38], -30, 0, "B ''"}}); }

}  // namespace

ConeAndLine Cone9_2Figure;

// Points 1 to 4 of the construction: 2'' and 4'' on the axis beside the
// base, 1 and 3 where S''2'' and S''4'' cross m'', and the horizontal
// projections on the lines S'1' and S'3'.  Every point is computed whatever
// the window's shape; the result tells whether they all lie within the
// bounds the drawing was laid out for.
int Cone9_2TracePoints() {
    int inside = 1;
    tx[32] = Cone.baseX - Cone.baseA - 30 * ScaleX;
    tx[34] = Cone.baseX + Cone.baseA + 55 * ScaleX;
    if (tx[32] < 0) tx[32] += 10 * ScaleX;
    if (tx[34] > 380 * ScaleX) tx[34] -= 10 * ScaleX;
    if (tx[32] < 5 * ScaleX || tx[34] > 380 * ScaleX) inside = 0;
    // A point of the axis straight below S would make k or n vertical.
    if (tx[32] == Cone.apexX) tx[32] -= ScaleX;
    if (tx[34] == Cone.apexX) tx[34] += ScaleX;
    KFrontSlope = Slope(Cone.apexX, Cone.apexFrontY, tx[32], OriginY);
    NFrontSlope = Slope(Cone.apexX, Cone.apexFrontY, tx[34], OriginY);
    Cone.mFrontSlope = Slope(EndX(), Cone.mFrontLeftY, Cone.mRightX, Cone.mFrontRightY);
    Cone.mPlanSlope = Slope(EndX(), Cone.mPlanLeftY, Cone.mRightX, Cone.mPlanRightY);
    auto inBand = [](double y) { return y >= 205 * ScaleY && y <= 470 * ScaleY; };
    // Point 1 (index 31) and 2' (32) on k, point 3 (33) and 4' (34) on n.
    const double slopes[2] = {KFrontSlope, NFrontSlope};
    for (int j = 0; j < 2; ++j) {
        const int p = 31 + 2 * j, t = 32 + 2 * j;
        IntersectLines(Cone.apexX, Cone.apexFrontY, slopes[j], EndX(), Cone.mFrontLeftY, Cone.mFrontSlope);
        tx[p] = LineIsectX;
        tz[p] = LineIsectY;
        ty[p] = LineYAt(EndX(), Cone.mPlanLeftY, Cone.mPlanSlope, tx[p]);
        if (tx[p] == Cone.apexX) inside = 0;
        const double k = tx[p] == Cone.apexX ? 0 : Slope(Cone.apexX, Cone.apexPlanY, tx[p], ty[p]);
        if (j == 0)
            KPlanSlope = k;
        else
            NPlanSlope = k;
        ty[t] = LineYAt(Cone.apexX, Cone.apexPlanY, k, tx[t]);
        if (!inBand(ty[p]) || !inBand(ty[t])) inside = 0;
    }
    return inside;
}

// 5' and 6' where the trace 2'4' meets the base, and A and B where the
// generators S'5' and S'6' meet m' (A the left one).  0 when the trace
// misses the base.
int Cone9_2MeetingPoints() {
    const double traceSlope = Slope(tx[32], ty[32], tx[34], ty[34]);
    if (IntersectLineEllipse(Cone.baseX, Cone.baseY, Cone.baseA, Cone.baseB, tx[32], ty[32], traceSlope) == 0) return 0;
    tx[35] = IsectAX;
    ty[35] = IsectAY;
    tx[36] = IsectBX;
    ty[36] = IsectBY;
    const double generator5Slope = Slope(Cone.apexX, Cone.apexPlanY, tx[35], ty[35]);
    const double generator6Slope = Slope(Cone.apexX, Cone.apexPlanY, tx[36], ty[36]);
    IntersectLines(EndX(), Cone.mPlanLeftY, Cone.mPlanSlope, Cone.apexX, Cone.apexPlanY, generator5Slope);
    tx[37] = LineIsectX;
    ty[37] = LineIsectY;
    IntersectLines(EndX(), Cone.mPlanLeftY, Cone.mPlanSlope, Cone.apexX, Cone.apexPlanY, generator6Slope);
    tx[38] = LineIsectX;
    ty[38] = LineIsectY;
    if (tx[37] > tx[38]) {
        std::swap(tx[37], tx[38]);
        std::swap(ty[37], ty[38]);
    }
    tz[37] = LineYAt(EndX(), Cone.mFrontLeftY, Cone.mFrontSlope, tx[37]);
    tz[38] = LineYAt(EndX(), Cone.mFrontLeftY, Cone.mFrontSlope, tx[38]);
    return 1;
}

void Text9_2Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    9.2  Прямая  и  конус");
    OriginY = 250 * ScaleY;
    OriginX = 390 * ScaleX;
    Cone.apexX = 265 * ScaleX;
    Cone.apexFrontY = 15 * ScaleY;
    Cone.apexPlanY = 290 * ScaleY;
    Cone.baseX = 190 * ScaleX;
    Cone.baseY = 420 * ScaleY;
    Cone.baseA = 130 * ScaleY;
    Cone.baseB = 100 * ScaleY;
    Cone.mLeftX = 35 * ScaleX;
    Cone.mFrontLeftY = 70 * ScaleY;
    Cone.mPlanLeftY = 330 * ScaleY;
    Cone.mRightX = 360 * ScaleX;
    Cone.mFrontRightY = 200 * ScaleY;
    Cone.mPlanRightY = 435 * ScaleY;
    ProjectionAxis(OriginX);
    DrawApexDots();
    DrawFrontalCone();
    MLine(ThickPen(12), true);
    MLine(ThickPen(12), false);
    DrawHorizontalOutline();
    LabelsOfLineAndCone();
    Text9_2Page1();
}

void Step1() {
    Cone9_2TracePoints();
    Cone9_2MeetingPoints();
    tz[32] = Cone.apexFrontY - Cone.apexX * KFrontSlope;
    RedDot9(tx[31], tz[31]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[31], tz[31], -9, -20, "1''"}});
}

void Step2() {
    Line(ThickPen(2), Cone.apexX, Cone.apexFrontY, tx[32], OriginY);
    Line(DashedPen(6), tx[32], OriginY, 0, tz[32]);
    RedDot9(tx[31], tz[31]);
    RedDot9(tx[32], OriginY);
    LabelsIn(BlackText, 17, 0, 0, {{tx[32], OriginY, -12, -21, "2''"}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[31], tz[31], 25, -60, "k''"}});
}

void Step3() {
    Line(ThinPen(10), tx[31], tz[31], tx[31], ty[31]);
    RedDot9(tx[31], tz[31]);
    RedDot9(tx[31], ty[31]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[31], ty[31], -15, -21, "1'"}});
}

void Step4() {
    tz[0] = Cone.apexPlanY - Cone.apexX * KPlanSlope;
    Line(ThinPen(10), tx[32], OriginY, tx[32], ty[32]);
    Line(ThickPen(2), Cone.apexX, Cone.apexPlanY, tx[32], ty[32]);
    Line(DashedPen(6), tx[32], ty[32], 0, tz[0]);
    RedDot9(tx[32], ty[32]);
    RedDot9(tx[31], ty[31]);
    RedDot9(tx[32], OriginY);
    LabelsIn(BlackText, 17, 0, 0, {{tx[32], ty[32], -5, 5, "2'"}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[31], ty[31], -50, 10, "k'"}});
}

void Step5() {
    RedDot9(tx[33], tz[33]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[33], tz[33], 5, -15, "3''"}});
}

void Step6() {
    tx[1] = OriginX;
    tz[1] = LineYAt(Cone.apexX, Cone.apexFrontY, NFrontSlope, tx[1]);
    ty[1] = LineYAt(Cone.apexX, Cone.apexPlanY, NPlanSlope, tx[1]);
    Line(ThickPen(2), Cone.apexX, Cone.apexFrontY, tx[34], OriginY);
    Line(DashedPen(6), tx[34], OriginY, tx[1], tz[1]);
    RedDot9(tx[33], tz[33]);
    RedDot9(tx[34], OriginY);
    LabelsIn(BlackText, 17, 0, 0, {{tx[34], OriginY, 4, -20, "4''"}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[33], tz[33], -20, -75, "n''"}});
}

void Step7() {
    Line(ThinPen(10), tx[33], tz[33], tx[33], ty[33]);
    RedDot9(tx[33], ty[33]);
    RedDot9(tx[33], tz[33]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[33], ty[33], 5, -15, "3'"}});
}

void Step8() {
    Line(ThinPen(10), tx[34], OriginY, tx[34], ty[34]);
    Line(ThickPen(2), Cone.apexX, Cone.apexPlanY, tx[34], ty[34]);
    Line(DashedPen(6), tx[34], ty[34], tx[1], ty[1]);
    RedDot9(tx[34], ty[34]);
    RedDot9(tx[33], ty[33]);
    RedDot9(tx[34], OriginY);
    LabelsIn(BlackText, 17, 0, 0, {{tx[34], ty[34], 5, -17, "4'"}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[33], ty[33], -32, -75, "n'"}});
}

void Step9() {
    tx[3] = 0.3 * tx[35] + 0.7 * tx[36];
    ty[3] = 0.3 * ty[35] + 0.7 * ty[36];
    Line(ThinPen(1), tx[32], ty[32], tx[34], ty[34]);
    Select(ThinPen(0));
    Path({{tx[3], ty[3]}, {tx[3] + 70 * ScaleX, ty[3] + 80 * ScaleY}, {tx[3] + 330 * ScaleX, ty[3] + 80 * ScaleY}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[3], ty[3], 70, 58, "горизонтальный след пл."}, {tx[3], ty[3], 292, 58, "S, m"}});
    Labels(24, 1, 0, {{tx[3], ty[3], 268, 55, "S ("}, {tx[3], ty[3], 324, 55, ")"}});
}

void Step10() {
    RedDot9(tx[35], ty[35]);
    RedDot9(tx[36], ty[36]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[35], ty[35], 8, 3, "5'"}, {tx[36], ty[36], 5, 4, "6'"}});
}

void Step11() {
    Select(ThinPen(1));
    Path({{tx[35], ty[35]}, {Cone.apexX, Cone.apexPlanY}, {tx[36], ty[36]}});
    RedDot9(tx[35], ty[35]);
    RedDot9(tx[36], ty[36]);
    GeneratorLabels();
}

void Step12() {
    RedDot9(tx[37], ty[37]);
    RedDot9(tx[38], ty[38]);
    MeetingLabelsH();
}

void Step13() {
    QuadPts[0] = {Trunc(tx[35]), Trunc(ty[35])};
    QuadPts[1] = {Trunc(Cone.apexX), Trunc(Cone.apexPlanY)};
    QuadPts[2] = {Trunc(tx[36]), Trunc(ty[36])};
    Select(ThinPen(1));
    Select(BlushBrush);
    DrawPolygon(QuadPts.data(), 3);
    for (int i : {37, 38, 35, 36}) RedDot9(tx[i], ty[i]);
    Select(ThinPen(12));
    Select(ColorBrush(12));
    DrawCircle(Cone.apexX, Cone.apexPlanY, 3 * ScaleY);
    Select(DashedPen(12));
    DrawLine(tx[37], ty[37], tx[38], ty[38]);
    if (OutlineFlag == 1) DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[15], ty[15]}, {tx[16], ty[16]});
    GeneratorLabels();
    MeetingLabelsH();
}

void Step14() {
    Select(ThinPen(10));
    DrawLine(tx[37], ty[37], tx[37], tz[37]);
    DrawLine(tx[38], ty[38], tx[38], tz[38]);
    for (int i : {37, 38}) RedDot9(tx[i], tz[i]);
    for (int i : {37, 38}) RedDot9(tx[i], ty[i]);
    MeetingLabelsF();
}

void Step15() {
    MLine(ThickPen(14), true);
    Select(ThickPen(12));
    DrawLine(EndX(), Cone.mFrontLeftY, tx[37], tz[37]);
    DrawLine(Cone.mRightX, Cone.mFrontRightY, tx[38], tz[38]);
    Line(DashedPen(12), tx[37], tz[37], tx[38], tz[38]);
    RedDot9(tx[37], tz[37]);
    RedDot9(tx[38], tz[38]);
}

void Step16() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    // The page's lines begin at x 418 and its last line reaches down to
    // y 420: the clearing stops short of them.
    DrawRectangle(0, 0, Trunc(416 * ScaleX), ScreenHeight);
    DrawRectangle(Trunc(410 * ScaleX), Trunc(424 * ScaleY), ScreenWidth, ScreenHeight);
    ProjectionAxis(OriginX);
    DrawApexDots();
    DrawFrontalCone();
    Select(ThickPen(12));
    DrawLine(EndX(), Cone.mFrontLeftY, tx[37], tz[37]);
    DrawLine(Cone.mRightX, Cone.mFrontRightY, tx[38], tz[38]);
    DrawLine(EndX(), Cone.mPlanLeftY, tx[37], ty[37]);
    DrawLine(Cone.mRightX, Cone.mPlanRightY, tx[38], ty[38]);
    DrawHorizontalOutline();
    Select(DashedPen(12));
    DrawLine(tx[37], tz[37], tx[38], tz[38]);
    DrawLine(tx[37], ty[37], tx[38], ty[38]);
    for (int i : {37, 38}) {
        HollowPoint9(tx[i], tz[i]);
        HollowPoint9(tx[i], ty[i]);
    }
    LabelsOfLineAndCone();
    MeetingLabelsH();
    MeetingLabelsF();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16,
};

}  // namespace

void Illustration9_2() { RunStep(Steps); }
