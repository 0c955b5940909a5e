// Illustration 9.12: the section of a closed torus by a frontal-projecting
// plane, in the frontal, profile and horizontal views, with its true shape.
// The characteristic points 1-4 and the general points 5 and 6 are found
// with the parallels of the torus through them; the true shape is laid out
// by plane-parallel displacement onto a horizontal axis; then the curves
// are traced densely and the section is filled.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {540, 20, "Построить  проекции  сечения"},
    {525, 40, "тора  и  его  натуральный  вид."},
};
const TextLine Page2Lines[] = {
    {550, 80, "Используем  характерные"},
    {541, 100, "точки  и  параллели  закры-"},
    {540, 120, "того  тора.  Натуральный  вид"},
    {540, 140, "сечения  найден  плоскопарал-"},
    {540, 160, "лельным  перемещением."},
};

double SigmaY(double x) { return WorkY17 + Slope1 * (x - WorkX17); }
void Labels16(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, 0, 0, labels);
}
void Subs14(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(14, 0, 0, labels);
}
// A label in normal 16 at (x, y) + (dx, dy) with a bar along its top from
// dx to bx (design offsets).
void BarredIndex(double x, double y, double dx, double dy, double bx, const char* text) {
    Labels16({{x, y, dx, dy, text}});
    Line(ThinPen(0), x + dx * ScaleX, y + dy * ScaleY, x + bx * ScaleX, y + dy * ScaleY);
}

void MeridianArcs(double left, double right) {
    DrawCircleArcBetweenSlopes(left, WorkY1, Length1, Slope3, Slope2, 3);
    DrawCircleArcBetweenSlopes(right, WorkY1, Length1, -Slope2, -Slope3, 0);
}
void TorusOutline() {
    Select(ThickPen(4));
    MeridianArcs(WorkX2, WorkX3);
    DrawLine(WorkX13, OriginY, WorkX14, OriginY);
    EllipseOutline({WorkX1, WorkY2}, Length3);
    MeridianArcs(WorkX4, WorkX5);
    DrawLine(WorkX15, OriginY, WorkX16, OriginY);
    DrawLine(WorkX17, WorkY17, WorkX18, WorkY18);
}
void TorusCentreLines() {
    Select(DashDotPen(0));
    DrawLine(WorkX1, AnswerTop - 5 * ScaleY, WorkX1, OriginY + 5 * ScaleY);
    DrawLine(RandomValue - 5 * ScaleX, WorkY1, WorkX14 + 15 * ScaleX, WorkY1);
    DrawLine(WorkX1, WorkY2 - Length3 - 5 * ScaleY, WorkX1, WorkY2 + Length3 + 5 * ScaleY);
    DrawLine(RandomValue - 5 * ScaleX, WorkY2, WorkX14 + 15 * ScaleX, WorkY2);
    DrawLine(OriginX, AnswerTop - 5 * ScaleY, OriginX, OriginY + 5 * ScaleY);
    DrawLine(WorkX15 - 15 * ScaleX, WorkY1, WorkX16 + 15 * ScaleX, WorkY1);
}
void BottomCircle() {
    Select(DashedPen(12));
    EllipseOutline({WorkX1, WorkY2}, Length4);
}
void PlaneLabel() {
    SelectTextColour(BlackText);
    Labels(23, 1, 0, {{WorkX18, WorkY18, -20, -20, "S"}});
    Labels(20, 0, 0, {{WorkX18, WorkY18, -8, -19, "''"}});
}

// A general point at the fraction t along the trace from its lower end:
// the point (p), its parallel's left end, the horizontal pair (back, front)
// in ty[q], ty[q + 1] and the profile pair (back, front) in tx[q], tx[q + 1].
void GeneralPoint(int p, double t) {
    tx[p] = WorkX17 + t * (WorkX18 - WorkX17);
    tz[p] = WorkY17 + t * (WorkY18 - WorkY17);
    IntersectLineCircle(WorkX2, WorkY1, Length1, 0, tz[p], 0);
    tx[p + 1] = IsectAX;
    Length6 = WorkX1 - tx[p + 1];
    Length7 = HalfChordAt(Length6, tx[p] - WorkX1);
    ty[p + 2] = WorkY2 - Length7;
    ty[p + 3] = WorkY2 + Length7;
    tx[p + 2] = OriginX - Length7;
    tx[p + 3] = OriginX + Length7;
    WorkX19 = (tx[p] + WorkX1) / 2;
    WorkY19 = (ty[p + 2] + WorkY2 - Length3) / 2;
    Slope20 = (WorkY19 - WorkY2) / (WorkX19 - WorkX1);
}
void PartialParallel() { DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length6, -Slope20, Slope20, 0); }
// The chords of a general point p in the profile and the horizontal view,
// and its five dots.
void GeneralChordsAndDots(int p) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawLine(tx[p + 2], tz[p], tx[p + 3], tz[p]);
    DrawLine(tx[p], ty[p + 2], tx[p], ty[p + 3]);
    Dot(tx[p], tz[p], FloatScaled{3});
    Dot(tx[p], ty[p + 2], FloatScaled{3});
    Dot(tx[p], ty[p + 3], FloatScaled{3});
    Dot(tx[p + 2], tz[p], FloatScaled{3});
    Dot(tx[p + 3], tz[p], FloatScaled{3});
}

double TrueX(double x) { return WorkX6 + (x - tx[0]) * Length8 / (tx[1] - tx[0]); }

// The link lines of a horizontal pair to the true shape's axis point.
void TrueLinks(double x, double tX, double yFront, double yBack, double right, double left) {
    for (double y : {yFront, yBack}) {
        DrawLine(x, y, x + right * ScaleX, y);
        DrawLine(tX, y, tX - left * ScaleX, y);
    }
}

}  // namespace

namespace {
const PageDescription Page1 = {.height = SurfaceBody, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page1);
const PageDescription Page2 = {.height = SurfaceBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page2);
}  // namespace

void Text9_12Page1() { PrintPage(Page1); }
void Text9_12Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("    9.12  Пересечь  тор  плоскостью");
    OriginY = 250 * ScaleY;
    WorkY1 = OriginY - 50 * ScaleY;
    AnswerTop = OriginY - 230 * ScaleY;
    WorkX1 = 145 * ScaleX;
    RandomValue = WorkX1 - 120 * ScaleX;
    Slope25 = (AnswerTop - WorkY1) / (WorkX1 - RandomValue);
    IntersectLines((RandomValue + WorkX1) / 2, (AnswerTop + WorkY1) / 2, -1 / Slope25, 0, WorkY1, 0);
    WorkX2 = LineIsectX;
    Length1 = WorkX2 - RandomValue;
    WorkX3 = 2 * WorkX1 - WorkX2;
    IntersectLineCircle(WorkX2, WorkY1, Length1, 0, OriginY, 0);
    WorkX13 = IsectAX;
    WorkX14 = 2 * WorkX1 - WorkX13;
    Slope2 = (OriginY - WorkY1) / (WorkX13 - WorkX2);
    Slope3 = (AnswerTop - WorkY1) / (WorkX1 - WorkX2);
    Length3 = WorkX1 - RandomValue;
    Length4 = WorkX1 - WorkX13;
    WorkY8 = 160 * ScaleY;
    WorkY2 = OriginY + WorkY8;
    WorkX8 = 260 * ScaleX;
    WorkX4 = WorkX2 + WorkX8;
    WorkX5 = WorkX3 + WorkX8;
    WorkX15 = WorkX13 + WorkX8;
    WorkX16 = WorkX14 + WorkX8;
    OriginX = WorkX1 + WorkX8;
    WorkX17 = RandomValue - 10 * ScaleX;
    WorkY17 = OriginY - 18 * ScaleY;
    WorkX18 = WorkX14 + 10 * ScaleX;
    WorkY18 = AnswerTop + 20 * ScaleY;
    TorusOutline();
    BottomCircle();
    TorusCentreLines();
    SelectTextColour(BlackText);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

void Step1() {
    Slope1 = (WorkY17 - WorkY18) / (WorkX17 - WorkX18);
    IntersectLineCircle(WorkX2, WorkY1, Length1, WorkX17, WorkY17, Slope1);
    tx[0] = IsectAX;
    tz[0] = IsectAY;
    IntersectLineCircle(WorkX3, WorkY1, Length1, WorkX17, WorkY17, Slope1);
    tx[1] = IsectBX;
    tz[1] = IsectBY;
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], tz[0]}, {tx[1], tz[1]}}, FloatScaled{3});
    Labels16({{tx[0], tz[0], -18, -14, "1''"}, {tx[1], tz[1], -3, -22, "2''"}});
}

void Step2() {
    Select(EmeraldPen);
    for (int i = 0; i < 2; ++i) {
        Path({{OriginX, tz[i]}, {tx[i], tz[i]}, {tx[i], WorkY2}});
    }
    for (int i = 0; i < 2; ++i) {
        Dots(ThinPen(9), ColorBrush(9), {{tx[i], tz[i]}, {tx[i], WorkY2}, {OriginX, tz[i]}}, FloatScaled{3});
    }
    Labels16({{tx[0], WorkY2, -15, 3, "1'"},
              {tx[1], WorkY2, -15, 3, "2'"},
              {OriginX, tz[0], 5, 3, "1'''"},
              {OriginX, tz[1], 6, -18, "2'''"}});
}

void Step3() {
    tz[2] = SigmaY(WorkX1);
    Dots(ThinPen(9), ColorBrush(9), {{WorkX1, tz[2]}}, FloatScaled{3});
    Labels16({{WorkX1, tz[2], -18, -17, "3''"}});
}

void Step4() {
    IntersectLineCircle(WorkX2, WorkY1, Length1, WorkX1, tz[2], 0);
    tx[2] = IsectAX;
    tx[3] = 2 * WorkX1 - tx[2];
    tx[4] = tx[2] + WorkX8;
    tx[5] = tx[3] + WorkX8;
    Line(EmeraldPen, WorkX1, tz[2], tx[5], tz[2]);
    Dots(ThinPen(9), ColorBrush(9), {{WorkX1, tz[2]}, {tx[4], tz[2]}, {tx[5], tz[2]}}, FloatScaled{3});
    Labels16({{tx[4], tz[2], 5, 3, "3'''"}, {tx[5], tz[2], -19, 3, "3'''"}});
    Subs14({{tx[4], tz[2], 12, 11, "1"}});
}

void Step5() {
    Length5 = WorkX1 - tx[2];
    ty[2] = WorkY2 + Length5;
    ty[3] = WorkY2 - Length5;
    Line(EmeraldPen, tx[3], tz[2], tx[3], WorkY2);
    Select(ThickPen(5));
    DrawLine(tx[2], tz[2], tx[3], tz[2]);
    EllipseOutline({WorkX1, WorkY2}, Length5);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    Dot(tx[3], WorkY2, FloatScaled{3});
    Dot(tx[3], tz[2], FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{WorkX1, tz[2]}, {WorkX1, ty[2]}, {WorkX1, ty[3]}}, FloatScaled{3});
    Labels16({{WorkX1, ty[2], -14, -18, "3'"}, {WorkX1, ty[3], -15, 3, "3'"}});
    Subs14({{WorkX1, ty[3], -8, 11, "1"}});
}

void Step6() {
    tx[6] = WorkX17 + (WorkY1 - WorkY17) / Slope1;
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], WorkY1}}, FloatScaled{3});
    Labels16({{tx[6], WorkY1, -14, -17, "4''"}});
}

void Step7() {
    tx[7] = HalfChordAt(Length3, WorkX1 - tx[6]);
    ty[6] = WorkY2 + tx[7];
    ty[7] = WorkY2 - tx[7];
    tx[8] = OriginX - tx[7];
    tx[9] = OriginX + tx[7];
    Line(EmeraldPen, tx[6], WorkY1, tx[6], ty[6]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], ty[6]}, {tx[6], ty[7]}}, FloatScaled{3});
    Labels16({{tx[6], ty[7], -16, -22, "4'"}, {tx[6], ty[6], -11, 4, "4'"}});
    Subs14({{tx[6], ty[7], -8, -14, "1"}});
}

void Step8() {
    Select(ThinPen(9));
    DrawLine(tx[8], WorkY1, tx[9], WorkY1);
    DrawLine(tx[6], ty[6], tx[6], ty[7]);
    Dot(tx[8], WorkY1, FloatScaled{3});
    Dot(tx[9], WorkY1, FloatScaled{3});
    Labels16({{tx[8], WorkY1, 0, -22, "4'''"}, {tx[9], WorkY1, -11, -17, "4'''"}});
    Subs14({{tx[8], WorkY1, 8, -14, "1"}});
}

void Step9() {
    GeneralPoint(10, 0.7);
    const double right = 2 * WorkX1 - tx[11];
    Select(ThickPen(5));
    DrawLine(tx[11], tz[10], right, tz[10]);
    PartialParallel();
    Select(EmeraldPen);
    DrawLine(right, tz[10], right, WorkY2);
    DrawLine(tx[10], tz[10], tx[10], ty[12]);
    DrawLine(right, tz[10], tx[12], tz[10]);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    Dot(right, tz[10], FloatScaled{3});
    Dot(right, WorkY2, FloatScaled{3});
    GeneralChordsAndDots(10);
    Labels16({{tx[10], tz[10], -10, -17, "5''"},
              {tx[10], ty[12], -16, 0, "5'"},
              {tx[10], ty[13], -14, -14, "5'"},
              {tx[12], tz[10], -2, 3, "5'''"},
              {tx[13], tz[10], -14, 3, "5'''"}});
    Subs14({{tx[10], ty[12], -9, 8, "1"}, {tx[12], tz[10], 5, 11, "1"}});
}

void Step10() {
    GeneralPoint(14, 0.35);
    const double right = 2 * WorkX1 - tx[15];
    Line(ThickPen(5), tx[15], tz[14], right, tz[14]);
    Select(EmeraldPen);
    DrawLine(tx[14], tz[14], tx[14], ty[16]);
    DrawLine(right, tz[14], tx[16], tz[14]);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    PartialParallel();
    GeneralChordsAndDots(14);
    Labels16({{tx[14], tz[14], -10, -17, "6''"},
              {tx[14], ty[16], -14, -24, "6'"},
              {tx[14], ty[17], -10, 4, "6'"},
              {tx[16], tz[14], 9, 2, "6'''"},
              {tx[17], tz[14], -25, 2, "6'''"}});
    Subs14({{tx[14], ty[16], -7, -16, "1"}, {tx[16], tz[14], 16, 10, "1"}});
}

void Step11() {
    Length8 = std::hypot(tx[1] - tx[0], tz[1] - tz[0]);
    WorkX6 = 300 * ScaleX;
    WorkX7 = WorkX6 + Length8;
    tx[20] = WorkX6;
    tx[25] = WorkX7;
    tx[21] = TrueX(tx[6]);
    tx[22] = TrueX(tx[14]);
    tx[23] = TrueX(WorkX1);
    tx[24] = TrueX(tx[10]);
    Line(ThickPen(4), WorkX6, WorkY2, WorkX7, WorkY2);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i = 20; i <= 25; ++i) Dot(tx[i], WorkY2, FloatScaled{3});
    {
        const double y = WorkY2 - 17 * ScaleY;
        BarredIndex(tx[20], y, 5, 0, 18, "1''");
        BarredIndex(tx[21], y, 6, 0, 19, "4''");
        BarredIndex(tx[22], y, -16, 0, -3, "6''");
        BarredIndex(tx[23], y, -16, 0, -3, "3''");
        BarredIndex(tx[24], y, -16, 0, -3, "5''");
        BarredIndex(tx[25], y, -17, 0, -5, "2''");
    }
}

void Step12() {
    Select(ThinPen(2));
    TrueLinks(tx[6], tx[21], ty[6], ty[7], 40, 40);
    TrueLinks(tx[14], tx[22], ty[17], ty[16], 22, 40);
    TrueLinks(WorkX1, tx[23], ty[2], ty[3], 60, 30);
    TrueLinks(tx[10], tx[24], ty[13], ty[12], 15, 40);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    const int chordX[4] = {21, 22, 23, 24};
    const double front[4] = {ty[6], ty[17], ty[2], ty[13]};
    const double back[4] = {ty[7], ty[16], ty[3], ty[12]};
    for (int k = 0; k < 4; ++k) {
        Select(ThinPen(9));
        DrawLine(tx[chordX[k]], front[k], tx[chordX[k]], back[k]);
        Dot(tx[chordX[k]], front[k], FloatScaled{3});
        Dot(tx[chordX[k]], back[k], FloatScaled{3});
    }
    const char* const names[4] = {"4'", "6'", "3'", "5'"};
    const double frontOff[4][3] = {{-8, 6, 2}, {-3, 6, 7}, {-3, 6, 7}, {6, 2, 16}};
    const double backOff[4][3] = {{-10, -24, 0}, {-3, -23, 7}, {-3, -22, 7}, {6, -15, 16}};
    const double subOff[4][2] = {{-2, -16}, {5, -15}, {4, -14}, {13, -7}};
    for (int k = 0; k < 4; ++k) {
        const double x = tx[chordX[k]];
        BarredIndex(x, front[k], frontOff[k][0], frontOff[k][1], frontOff[k][2], names[k]);
        BarredIndex(x, back[k], backOff[k][0], backOff[k][1], backOff[k][2], names[k]);
        Subs14({{x, back[k], subOff[k][0], subOff[k][1], "1"}});
    }
}

void Step13() {
    WorkX9 = 0.0125 * (tx[1] - tx[0]);
    WorkX20 = tx[0];
    const int starts[6] = {0, 200, 400, 600, 800, 1000};
    const double firstX[6] = {tx[0], tx[0], OriginX, OriginX, WorkX6, WorkX6};
    const double firstY[6] = {WorkY2, WorkY2, tz[0], tz[0], WorkY2, WorkY2};
    const double lastX[6] = {tx[1], tx[1], OriginX, OriginX, WorkX7, WorkX7};
    const double lastY[6] = {WorkY2, WorkY2, tz[1], tz[1], WorkY2, WorkY2};
    for (int k = 0; k < 6; ++k) {
        PolyBuf[starts[k]] = Trunc(firstX[k]);
        PolyBuf[starts[k] + 1] = Trunc(firstY[k]);
        PolyBuf[starts[k] + 160] = Trunc(lastX[k]);
        PolyBuf[starts[k] + 161] = Trunc(lastY[k]);
    }
    for (ScratchI = 1, ScratchJ = 2; ScratchI <= 79; ++ScratchI, ScratchJ += 2) {
        WorkX20 += WorkX9;
        WorkY20 = SigmaY(WorkX20);
        IntersectLineCircle(WorkX2, WorkY1, Length1, WorkX20, WorkY20, 0);
        WorkX21 = IsectAX;
        Length6 = WorkX1 - WorkX21;
        Length7 = HalfChordAt(Length6, WorkX20 - WorkX1);
        const double tX = TrueX(WorkX20);
        const double px[6] = {WorkX20, WorkX20, OriginX - Length7, OriginX + Length7, tX, tX};
        const double py[6] = {WorkY2 - Length7, WorkY2 + Length7, WorkY20, WorkY20, WorkY2 - Length7,
                              WorkY2 + Length7};
        for (int k = 0; k < 6; ++k) {
            PolyBuf[starts[k] + ScratchJ] = Trunc(px[k]);
            PolyBuf[starts[k] + ScratchJ + 1] = Trunc(py[k]);
        }
    }
    Select(ThickPen(9));
    for (int s : starts) DrawPolyBuf(80, s);
}

void Step14() {
    ClearScreen();
    Select(PaleLavenderBrush);
    TorusOutline();
    for (int s : {0, 200, 400, 600, 800, 1000}) {
        FillPolyBuf(80, s);
        DrawPolyBuf(80, s);
    }
    BottomCircle();
    TorusCentreLines();
    DrawLine(WorkX6 - 5 * ScaleX, WorkY2, WorkX7 + 5 * ScaleX, WorkY2);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
};

}  // namespace

void Illustration9_12() { RunStep(Steps); }
