// Illustration 9.3: a line meets an oblique cylinder.  Through m a plane
// parallel to the generators is passed, given by the lines k and n through
// points 1 and 3 of m; their horizontal traces 2 and 4 give the plane's
// trace 2'4', which meets the lower base in 5' and 6'; the generators there
// bound the section and meet m' in A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

double CylinderGeneratorPlanSlope;

namespace {

// The cylinder, device pixels: the lower and upper bases, ellipses of the
// same semi-axes in the horizontal view; the generators' slope in the
// frontal view (CylinderGeneratorPlanSlope is the one in the horizontal
// view); the points where the outline generators touch the lower base (A,
// B) and the upper one (A, B).  The slopes of m'' and m'.
double LowerBaseX, LowerBaseY, UpperBaseX, UpperBaseY, BaseA, BaseB;
double GeneratorFrontSlope;
double LowerTouchAX, LowerTouchAY, LowerTouchBX, LowerTouchBY;
double UpperTouchAX, UpperTouchAY, UpperTouchBX, UpperTouchBY;
double MFrontSlope, MPlanSlope;

const TextLine PageLines[] = {
    {530, 20, "Для  нахождения  точек"},
    {497, 40, "пересечения  прямой  с  цилин-"},
    {497, 60, "дром  пользуются  тем,  что"},
    {497, 80, "плоскость,  параллельная  обра-"},
    {497, 100, "зующим  цилиндра,  пересекает"},
    {497, 120, "его  по  прямым  –  образующим."},
    {530, 140, "Выбрав  плоскость"},
    {497, 160, "ходят  её  горизонтальный  след"},
    {497, 180, "по  двум  любым  прямым  этой"},
    {497, 200, "плоскости  и  точки  пересечения"},
    {497, 220, "следа  с  основанием  цилиндра."},
    {530, 240, "Через  эти  точки  проходят"},
    {497, 260, "образующие,  которые  пересе-"},
    {497, 280, "кает  прямая"},
    {530, 300, "Видимость  прямой  определяют"},
    {497, 320, "по  конкурирующим  точкам  от-"},
    {497, 340, "носительно  линий  видимости"},
    {497, 360, "цилиндра."},
};
const TextPiece Continuation[] = {{530, 761, 140, ", на-"}};
const TextPiece Parentheses[] = {{530, 701, 138, "("}, {530, 752, 138, ")"}};
const TextPiece PlaneLines[] = {{530, 710, 138, "m, n"}};
const TextPiece LineName[] = {{497, 609, 278, "m."}};
const TextPiece Sigma[] = {{530, 685, 137, "S"}};

// ------------------------------------------------------------- figures
// The lower base's arc away from the upper base (solid) and the half facing
// it (hidden), between its two points of contact.
void LowerVisibleHalf() { DrawArc(CurveBox::AboutDevice({LowerBaseX, LowerBaseY}, BaseA, BaseB), {LowerTouchAX, LowerTouchAY}, {LowerTouchBX, LowerTouchBY}); }
void LowerHiddenHalf() {
    Select(DashedPen(12));
    DrawArc(CurveBox::AboutDevice({LowerBaseX, LowerBaseY}, BaseA, BaseB), {LowerTouchBX, LowerTouchBY}, {LowerTouchAX, LowerTouchAY});
}

void DrawCylinder() {
    Select(ThickPen(12));
    LowerVisibleHalf();
    DrawEllipseArcBetweenSlopes(UpperBaseX, UpperBaseY, BaseA, BaseB, 0, 0, 0);
    DrawLine(LowerTouchAX, LowerTouchAY, UpperTouchAX, UpperTouchAY);
    DrawLine(LowerTouchBX, LowerTouchBY, UpperTouchBX, UpperTouchBY);
    DrawLine(40 * ScaleX, OriginY, 220 * ScaleX, AnswerTop);
    DrawLine(260 * ScaleX, OriginY, 440 * ScaleX, AnswerTop);
    DrawLine(220 * ScaleX, AnswerTop, 440 * ScaleX, AnswerTop);
    DrawLine(40 * ScaleX, OriginY, 260 * ScaleX, OriginY);
}

void DrawM() {
    Select(ThickPen(12));
    FrontalSegment(0, 1);
    HorizontalSegment(0, 1);
}

void LabelsOfLineM() { LabelsIn(BlackText, 21, 0, 3, {{tx[0], tz[0], 10, -18, "m''"}, {tx[0], ty[0], 10, -20, "m'"}}); }

// A red dot at the horizontal projection of a point, one unit lower.
void LowDot(int i) { RedDot9(tx[i], ty[i] + ScaleY); }

void LabelsH() { LabelsIn(BlackText, 21, 0, 3, {{tx[14], ty[14], -13, 5, "A'"}, {tx[15], ty[15], -2, 5, "B'"}}); }
void LabelsF() { LabelsIn(BlackText, 21, 0, 3, {{tx[14], tz[14], -10, -25, "A''"}, {tx[15], tz[15], 5, -20, "B''"}}); }

void HollowMeetings() {
    for (int i : {14, 15}) HollowPoint9(tx[i], tz[i]);
    for (int i : {14, 15}) HollowPoint9(tx[i], ty[i] + ScaleY);
}

// The line through point p of m parallel to the generators: its horizontal
// trace t (2 or 4), the upper end e of its frontal view at design y top,
// and the start s of its first horizontal drawing, back units left of t'.
void ParallelLine(int p, int t, int e, int s, double top, double back) {
    tx[t] = tx[p] + (OriginY - tz[p]) / GeneratorFrontSlope;
    ty[t] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[t]) + ScaleY;
    tz[e] = top * ScaleY;
    tx[e] = tx[p] + (tz[e] - tz[p]) / GeneratorFrontSlope;
    ty[e] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[e]);
    tx[s] = tx[t] - back * ScaleX;
    ty[s] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[s]);
    Select(ThickPen(2));
    DrawLine(tx[t], OriginY, tx[e], tz[e]);
    DrawLine(tx[s], ty[s], tx[e], ty[e]);
}

constexpr HeightRule Letters = FixedHeight(24);
constexpr ShiftRule Shift = {0, 0, -7, -2, -2};
const PageBlock Page1Runs[] = {
    {.height = PageBody, .colour = BlackText, .shift = {0, 0, -8, -3, -2}, .pieces = Continuation},
    {.height = PageBody, .colour = BlueText, .shift = Shift, .pieces = Parentheses},
    {.height = Letters, .colour = BlueText, .style = 3, .shift = Shift, .pieces = PlaneLines},
    {.height = Letters, .colour = BlueText, .style = 3, .shift = {0, 0, -6, -3, -4}, .pieces = LineName},
    {.height = Letters, .colour = BlueText, .face = 1, .shift = Shift, .pieces = Sigma},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = PageLines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("9.3", Page1);

}  // namespace

void Text9_3Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    9.3  Прямая  и  цилиндр");
    OriginY = 240 * ScaleY;
    OriginX = 440 * ScaleX;
    AnswerTop = OriginY - 220 * ScaleY;
    LowerBaseX = 150 * ScaleX;
    LowerBaseY = OriginY + 225 * ScaleY;
    BaseA = 110 * ScaleX;
    BaseB = 85 * ScaleY;
    UpperBaseX = LowerBaseX + 180 * ScaleX;
    UpperBaseY = LowerBaseY - BaseB - 45 * ScaleY;
    CylinderGeneratorPlanSlope = -130 * ScaleY / (180 * ScaleX);
    GeneratorFrontSlope = (AnswerTop - OriginY) / (UpperBaseX - LowerBaseX);
    StoreAxisPoint(0, 60, 180, 95);
    StoreAxisPoint(1, 440, 30, 145);
    MFrontSlope = Slope(tx[0], tz[0], tx[1], tz[1]);
    MPlanSlope = Slope(tx[0], ty[0], tx[1], ty[1]);
    EllipsePointsWithSlope(LowerBaseX, LowerBaseY, BaseA, BaseB, CylinderGeneratorPlanSlope);
    LowerTouchAX = IsectAX;
    LowerTouchAY = IsectAY;
    LowerTouchBX = IsectBX;
    LowerTouchBY = IsectBY;
    EllipsePointsWithSlope(UpperBaseX, UpperBaseY, BaseA, BaseB, CylinderGeneratorPlanSlope);
    UpperTouchAX = IsectAX;
    UpperTouchAY = IsectAY;
    UpperTouchBX = IsectBX;
    UpperTouchBY = IsectBY;
    for (int i : {2, 6}) {
        tx[i] = tx[0] + (i == 2 ? 80 : 310) * ScaleX;
        tz[i] = LineYAt(tx[0], tz[0], MFrontSlope, tx[i]);
        ty[i] = LineYAt(tx[0], ty[0], MPlanSlope, tx[i]);
    }
    ProjectionAxis(OriginX);
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    LabelsOfLineM();
    Text9_3Page1();
}

void Step1() {
    Select(ThinPen(10));
    TwoViewLink(2);
    RedDot9(tx[2], tz[2]);
    RedDot9(tx[2], ty[2]);
    LabelsIn(BlackText, 17, 0, 0, {{tx[2], tz[2], -17, -23, "1''"}, {tx[2], ty[2], -20, -21, "1'"}});
}

void Step2() {
    ParallelLine(2, 3, 4, 5, 50, 10);
    RedDot9(tx[2], tz[2]);
    RedDot9(tx[2], ty[2]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[2], tz[2], -45, 20, "k''"}, {tx[2], ty[2], -75, 30, "k'"}});
}

void Step3() {
    Line(ThinPen(10), tx[3], OriginY, tx[3], ty[3]);
    Line(ThickPen(14), tx[5], ty[5], tx[3], ty[3]);
    RedDot9(tx[3], OriginY);
    RedDot9(tx[3], ty[3]);
    Labels(18, 0, 0, {{tx[3], OriginY, -13, -20, "2''"}, {tx[3], ty[3], -5, 5, "2'"}});
}

void Step4() {
    Select(ThinPen(10));
    TwoViewLink(6);
    RedDot9(tx[6], tz[6]);
    LowDot(6);
    Labels(18, 0, 0, {{tx[6], tz[6], -13, -22, "3''"}, {tx[6], ty[6], -5, 5, "3'"}});
}

void Step5() {
    ParallelLine(6, 7, 8, 9, 110, 40);
    RedDot9(tx[6], tz[6]);
    LowDot(6);
    LabelsIn(BlackText, 21, 0, 3, {{tx[8], tz[8], -40, 8, "n''"}, {tx[8], ty[8], -40, 0, "n'"}});
}

void Step6() {
    Line(ThinPen(10), tx[7], OriginY, tx[7], ty[7]);
    Line(ThickPen(14), tx[9], ty[9], tx[7], ty[7]);
    RedDot9(tx[7], OriginY);
    RedDot9(tx[7], ty[7]);
    Labels(18, 0, 0, {{tx[7], OriginY, -14, -20, "4''"}, {tx[7], ty[7], -19, -18, "4'"}});
}

void Step7() {
    Line(ThickPen(1), tx[3], ty[3], tx[7], ty[7]);
    RedDot9(tx[7], ty[7]);
    RedDot9(tx[3], ty[3]);
}

void Step8() {
    const double traceSlope = Slope(tx[3], ty[3], tx[7], ty[7]);
    IntersectLineEllipse(LowerBaseX, LowerBaseY, BaseA, BaseB, tx[3], ty[3], traceSlope);
    tx[10] = IsectAX;
    ty[10] = IsectAY;
    tx[11] = IsectBX + ScaleX;
    ty[11] = IsectBY + ScaleY;
    for (int i : {10, 11}) {
        tx[i + 2] = tx[i] + UpperTouchBX - LowerTouchBX;
        ty[i + 2] = ty[i] + UpperTouchBY - LowerTouchBY;
    }
    RedDot9(tx[10], ty[10]);
    RedDot9(tx[11], ty[11]);
    Labels(18, 0, 0, {{tx[10], ty[10], -14, 5, "6'"}, {tx[11], ty[11], 5, 5, "5'"}});
}

void Step9() {
    const int order[4] = {10, 11, 13, 12};
    for (int k = 0; k < 4; ++k) QuadPts[k] = {Trunc(tx[order[k]]), Trunc(ty[order[k]])};
    Select(ThinPen(1));
    Select(BlushBrush);
    DrawPolygon(QuadPts.data(), 4);
    Line(ThickPen(1), tx[3], ty[3], tx[7], ty[7]);
    Select(ThickPen(12));
    HorizontalSegment(0, 1);
    DrawEllipseArcBetweenSlopes(UpperBaseX, UpperBaseY, BaseA, BaseB, 0, 0, 0);
    LowerHiddenHalf();
    Select(ThinPen(10));
    DrawLine(tx[7], OriginY, tx[7], ty[7]);
    TwoViewLink(6);
    for (int i : {10, 11, 7, 3}) RedDot9(tx[i], ty[i]);
    LowDot(6);
    RedDot9(tx[2], ty[2]);
}

void Step10() {
    for (int k = 0; k < 2; ++k) {
        IntersectLines(tx[0], ty[0], MPlanSlope, tx[10 + k], ty[10 + k], CylinderGeneratorPlanSlope);
        tx[14 + k] = LineIsectX;
        ty[14 + k] = LineIsectY;
        tz[14 + k] = LineYAt(tx[0], tz[0], MFrontSlope, tx[14 + k]);
    }
    LowDot(14);
    RedDot9(tx[15], ty[15]);
    LabelsH();
}

void Step11() {
    Select(ThinPen(10));
    TwoViewLink(14);
    TwoViewLink(15);
    RedDot9(tx[14], tz[14]);
    RedDot9(tx[15], tz[15]);
    LowDot(14);
    LowDot(15);
    LabelsF();
}

void Step12() {
    ClearDrawing9(480 * ScaleX);
    Line(ThickPen(0), 0, OriginY, OriginX, OriginY);
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    HollowMeetings();
    LabelsOfLineM();
    LabelsH();
    LabelsF();
}

void Step13() {
    for (int k = 0; k < 2; ++k) {
        IntersectLines(tx[0], tz[0], MFrontSlope, LowerBaseX + (k == 0 ? -BaseA : BaseA), OriginY, GeneratorFrontSlope);
        tx[20 + k] = LineIsectX;
        tz[20 + k] = LineIsectY;
    }
    IntersectLineEllipse(UpperBaseX, UpperBaseY, BaseA, BaseB, tx[0], ty[0], MPlanSlope);
    tx[22] = IsectBX;
    ty[22] = IsectBY;
    Select(ThickPen(14));
    FrontalSegment(0, 1);
    HorizontalSegment(0, 1);
    // The white lines notched the outlines they crossed.
    DrawCylinder();
    LowerHiddenHalf();
    Select(ThickPen(4));
    DrawLine(tx[0], tz[0], tx[20], tz[20]);
    DrawLine(tx[1], tz[1], tx[21], tz[21]);
    DrawLine(tx[0], ty[0], tx[15], ty[15]);
    DrawLine(tx[1], ty[1], tx[22], ty[22]);
    Select(DashedPen(12));
    DrawLine(tx[21], tz[21], tx[20], tz[20]);
    DrawLine(tx[15], ty[15], tx[22], ty[22]);
    HollowMeetings();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
};

}  // namespace

void Illustration9_3() { RunStep(Steps); }
