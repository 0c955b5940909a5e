// Illustration 9.1: a line meets a sphere.  The line m is enclosed in its
// horizontally projecting plane, which cuts the sphere in a circle; a new
// frontal plane parallel to it (axis X1 parallel to m') shows that circle in
// true size, where it meets the line's new projection in M and N; the points
// are carried back to m' and m'', and the visibility of the line is settled
// in each view.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The sphere's radius; the slopes of m'' and m'; the radius of the circle
// the horizontally projecting plane through m cuts from the sphere.
double SphereRadius, MFrontSlope, MPlanSlope, SectionRadius;

// The unit normal n of m' (positive x), and the unit vector u along m'.
double Nx, Ny;

const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  со  сферой,  заключим  пря-"},
    {418, 60, "мую  в  проецирующую  плоскость,"},
    {418, 80, "которая  пересечёт  сферу  по  окруж-"},
    {418, 100, "ности.  Выбрав  плоскость  проекций,"},
    {418, 120, "параллельную  этой  вспомогательной"},
    {418, 140, "секущей  плоскости,  получим  иско-"},
    {418, 160, "мые  точки  пересечения  M  и  N."},
    {448, 180, "Видимость  прямой  определяют  по"},
    {418, 200, "конкурирующим  точкам  относительно"},
    {418, 220, "линий  видимости  сферы."},
};

double GivenSphereR() { return SphereRadius; }

// The two views of the given figure: axis, both outlines with their centre
// dots, m'' and m' (pen 205, brush 75), and their labels.
void SphereAndLineViews(double xHeight) {
    ProjectionAxis(330 * ScaleX);
    Select(ThickPen(4));
    Select(ColorBrush(4));
    EllipseOutline({tx[0], tz[0]}, GivenSphereR());
    EllipseOutline({tx[0], ty[0]}, GivenSphereR());
    DrawCircle(tx[0], tz[0], 2 * ScaleY);
    DrawCircle(tx[0], ty[0], 2 * ScaleY);
    DrawLine(tx[2], tz[2], tx[3], tz[3]);
    DrawLine(tx[2], ty[2], tx[3], ty[3]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[2], tz[2], 0, -20, "m''"},
                   {tx[2], ty[2], 20, -40, "m'"},
                   {tx[0], tz[0], 0, -22, "C ''"},
                   {tx[0], ty[0], 10, -10, "C '"}});
    Labels(xHeight, 0, 0, {{0, 0, 10, 163, "X"}});
}

void ShiftedRedDot(int i, bool frontal) { RedDot9(tx[i] + ScaleX, (frontal ? tz[i] : ty[i]) + ScaleY); }

const PageDescription Page1 = {.height = BandedHeight(22, 22, 22, 21),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.1", Page1);

}  // namespace

void Text9_1Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    9.1  Прямая  и  сфера");
    OriginY = 185 * ScaleY;
    OriginX = 400 * ScaleX;
    StoreViewPoint(0, 180, 285, 100);
    StoreViewPoint(2, 65, 415, 105);
    StoreViewPoint(3, 285, 295, 170);
    SphereRadius = 85 * ScaleY;
    SphereAndLineViews(22);
    Text9_1Page1();
}

void Step1() {
    Line(ThickPen(13), tx[2], ty[2], tx[3], ty[3]);
}

void Step2() {
    MFrontSlope = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    MPlanSlope = (ty[3] - ty[2]) / (tx[3] - tx[2]);
    SlopeVector(-1 / MPlanSlope, 1);
    Nx = LineIsectX;
    Ny = LineIsectY;
    const double d = 0.7 * GivenSphereR();
    tx[5] = tx[2] + d * Nx;
    ty[5] = ty[2] + d * Ny;
    tx[6] = tx[3] + d * Nx;
    ty[6] = ty[3] + d * Ny;
    SlopeVector(MPlanSlope, 40 * ScaleY);
    tx[7] = tx[5] - LineIsectX;
    ty[7] = ty[5] - LineIsectY;
    tx[8] = tx[6] + LineIsectX;
    ty[8] = ty[6] + LineIsectY;
    Line(ThinPen(0), tx[7], ty[7], tx[8], ty[8]);
    Labels(22, 0, 0, {{tx[7], ty[7], -15, -30, "X"}});
    Labels(16, 0, 0, {{tx[7], ty[7], 0, -21, "1"}});
}

void Step3() {
    const double hP = OriginY - tz[2], hQ = OriginY - tz[3];
    tx[11] = tx[5] + hP * Nx;
    ty[11] = ty[5] + hP * Ny;
    tx[12] = tx[6] + hQ * Nx;
    ty[12] = ty[6] + hQ * Ny;
    Select(ThinPen(10));
    DrawLine(tx[2], ty[2], tx[5], ty[5]);
    DrawLine(tx[3], ty[3], tx[6], ty[6]);
    DrawLine(tx[2], ty[2], tx[2], OriginY);
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    Select(ThinPen(9));
    DrawLine(tx[5], ty[5], tx[11], ty[11]);
    DrawLine(tx[6], ty[6], tx[12], ty[12]);
    DrawLine(tx[2], OriginY, tx[2], tz[2]);
    DrawLine(tx[3], OriginY, tx[3], tz[3]);
    Line(ThickPen(4), tx[11], ty[11], tx[12], ty[12]);
    BarLabel9(tx[11], ty[11], 3, -40, "m''", 21, 3);
}

void Step4() {
    IntersectLines(tx[5], ty[5], MPlanSlope, tx[0], ty[0], -1 / MPlanSlope);
    tx[13] = LineIsectX;
    ty[13] = LineIsectY;
    tx[14] = tx[13] + GivenSphereR() * Nx;
    ty[14] = ty[13] + GivenSphereR() * Ny;
    Select(ThinPen(10));
    DrawLine(tx[0], ty[0], tx[13], ty[13]);
    DrawLine(tx[0], ty[0], tx[0], OriginY);
    Select(ThinPen(9));
    DrawLine(tx[0], tz[0], tx[0], OriginY);
    DrawLine(tx[14], ty[14], tx[13], ty[13]);
    Select(ThickPen(4));
    Select(ColorBrush(4));
    EllipseOutline({tx[14], ty[14]}, GivenSphereR());
    DrawCircle(tx[14], ty[14], 2 * ScaleY);
    BarLabel9(tx[14], ty[14], 5, 5, "C ''", 21, 3);
}

void Step5() {
    IntersectLineCircle(tx[0], ty[0], GivenSphereR() - ScaleY, tx[2], ty[2], MPlanSlope);
    tx[15] = IsectAX;
    ty[15] = IsectAY;
    tx[16] = IsectBX;
    ty[16] = IsectBY;
    SectionRadius = std::hypot(tx[16] - tx[15], ty[16] - ty[15]) / 2;
    tx[30] = 1.7 * GivenSphereR() * Nx;
    ty[30] = 1.7 * GivenSphereR() * Ny;
    SlopeVector(MPlanSlope, 1.2 * GivenSphereR());
    tx[31] = LineIsectX;
    ty[31] = LineIsectY;
    ShiftedRedDot(15, false);
    ShiftedRedDot(16, false);
    LabelsIn(BlackText, 21, 0, 3, {{tx[15], ty[15], 18, -37, "R"}});
    LabelsIn(BlackText, 17, 0, 0, {{tx[15], ty[15], -7, 7, "1'"}, {tx[16], ty[16], 8, -4, "2'"}});
}

void Step6() {
    const double x1 = tx[15] + tx[30], y1 = ty[15] + ty[30];
    const double x2 = tx[16] + tx[30], y2 = ty[16] + ty[30];
    Select(ThinPen(10));
    DrawLine(tx[15], ty[15], x1, y1);
    DrawLine(tx[16], ty[16], x2, y2);
    Select(ThinPen(13));
    Select(BlushBrush);
    DrawCircle(tx[14], ty[14], SectionRadius);
    Line(ThinPen(9), tx[14], ty[14], tx[13], ty[13]);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    DrawLine(tx[11], ty[11], tx[12], ty[12]);
    DrawCircle(tx[14], ty[14], 3 * ScaleY);
    Line(DashDotPen(0), tx[14] - tx[31], ty[14] - ty[31], tx[14] + tx[31], ty[14] + ty[31]);
    RedDot9(x1 + ScaleX, y1 + ScaleY);
    RedDot9(x2 + ScaleX, y2 + ScaleY);
    ShiftedRedDot(15, false);
    ShiftedRedDot(16, false);
    tx[25] = tx[14] + SectionRadius * std::cos(Pi / 6);
    ty[25] = ty[14] + SectionRadius * std::sin(Pi / 6);
    Select(ThinPen(0));
    Path({{tx[25], ty[25]}, {tx[25] + 12 * ScaleX, ty[25] + 45 * ScaleY},
          {tx[25] + 32 * ScaleX, ty[25] + 45 * ScaleY}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[25], ty[25], 17, 24, "R"}});
    BarLabel9(tx[14], ty[14], 5, 5, "C ''", 21, 3);
    BarLabel9(x1, y1, -8, 10, "1''", 17, 0);
    BarLabel9(x2, y2, 8, 0, "2''", 17, 0);
}

void Step7() {
    const double newFrontSlope = (ty[12] - ty[11]) / (tx[12] - tx[11]);
    IntersectLineCircle(tx[14], ty[14], SectionRadius, tx[11], ty[11], newFrontSlope);
    tx[20] = IsectAX;
    ty[20] = IsectAY;
    tx[21] = IsectBX;
    ty[21] = IsectBY;
    for (int i = 20; i <= 21; ++i) {
        IntersectLines(tx[i], ty[i], -1 / MPlanSlope, tx[2], ty[2], MPlanSlope);
        tx[i + 2] = LineIsectX;
        ty[i + 2] = LineIsectY;
    }
    RedDot9(tx[20], ty[20] + ScaleY);
    RedDot9(tx[21], ty[21]);
    BarLabel9(tx[20], ty[20], 5, 5, "M ''", 21, 3);
    BarLabel9(tx[21], ty[21], 2, 10, "N ''", 21, 3);
}

void Step8() {
    Select(ThinPen(10));
    DrawLine(tx[22], ty[22], tx[20], ty[20]);
    DrawLine(tx[23], ty[23], tx[21], ty[21]);
    RedDot9(tx[22], ty[22]);
    RedDot9(tx[23], ty[23]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[22], ty[22], -28, -23, "M '"}, {tx[23], ty[23], 4, -27, "N '"}});
}

void Step9() {
    tz[22] = tz[2] + (tx[22] - tx[2]) * MFrontSlope;
    tz[23] = tz[2] + (tx[23] - tx[2]) * MFrontSlope;
    Select(ThinPen(10));
    DrawLine(tx[22], ty[22], tx[22], tz[22]);
    DrawLine(tx[23], ty[23], tx[23], tz[23]);
    RedDot9(tx[22], tz[22]);
    RedDot9(tx[23], tz[23]);
    LabelsIn(BlackText, 21, 0, 3, {{tx[22], tz[22], -18, -26, "M ''"}, {tx[23], tz[23], -7, -24, "N ''"}});
}

void Step10() {
    ClearDrawing9(OriginX);
    SphereAndLineViews(21);
    for (int i = 22; i <= 23; ++i) {
        HollowPoint9(tx[i], ty[i]);
        HollowPoint9(tx[i], tz[i]);
    }
    LabelsIn(BlackText, 21, 0, 3, {{tx[22], ty[22], -20, -23, "M '"},
                   {tx[23], ty[23], -7, -24, "N '"},
                   {tx[22], tz[22], -18, -26, "M ''"},
                   {tx[23], tz[23], -7, -24, "N ''"}});
}

void Step11() {
    Line(ThickPen(14), tx[2], ty[2], tx[3], ty[3]);
    // The white line notched the outline where m' crosses it.
    Select(ThickPen(4));
    EllipseOutline({tx[0], ty[0]}, GivenSphereR());
    DrawLine(tx[2], ty[2], tx[15], ty[15]);
    DrawLine(tx[3], ty[3], tx[16], ty[16]);
    Line(DashedPen(12), tx[15], ty[15], tx[16], ty[16]);
    HollowPoint9(tx[22], ty[22]);
    HollowPoint9(tx[23], ty[23]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawLine(60 * ScaleX, 20 * ScaleY, 60 * ScaleX, 50 * ScaleY);
    DrawLine(tx[0] - GivenSphereR(), tz[0], tx[0] + GivenSphereR(), tz[0]);
    DrawArrowHead(60 * ScaleX, 50 * ScaleY, 200, 11 * ScaleY, 0, 2);
}

void Step12() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawLine(tx[0] - GivenSphereR(), tz[0], tx[0] + GivenSphereR(), tz[0]);
    DrawRectangle(Trunc(50 * ScaleX), Trunc(18 * ScaleY), Trunc(70 * ScaleX), Trunc(60 * ScaleY));
    Select(ThickPen(4));
    EllipseOutline({tx[0], tz[0]}, GivenSphereR());
    Select(ColorBrush(12));
    DrawCircle(tx[0], tz[0], 2 * ScaleY);
}

void Step13() {
    Line(ThickPen(14), tx[2], tz[2], tx[3], tz[3]);
    Select(ThickPen(4));
    EllipseOutline({tx[0], tz[0]}, GivenSphereR());
    DrawLine(tx[2], tz[2], tx[22], tz[22]);
    DrawLine(tx[3], tz[3], tx[23], tz[23]);
    Line(DashedPen(12), tx[22], tz[22], tx[23], tz[23]);
    HollowPoint9(tx[22], tz[22]);
    HollowPoint9(tx[23], tz[23]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawLine(60 * ScaleX, 500 * ScaleY, 60 * ScaleX, 470 * ScaleY);
    DrawLine(tx[0] - GivenSphereR(), ty[0], tx[0] + GivenSphereR(), ty[0]);
    DrawArrowHead(60 * ScaleX, 470 * ScaleY, -200, 11 * ScaleY, 0, 2);
}

void Step14() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawLine(tx[0] - GivenSphereR(), ty[0], tx[0] + GivenSphereR(), ty[0]);
    DrawRectangle(Trunc(50 * ScaleX), Trunc(468 * ScaleY), Trunc(70 * ScaleX), Trunc(502 * ScaleY));
    Select(ThickPen(4));
    EllipseOutline({tx[0], ty[0]}, GivenSphereR());
    LabelsIn(BlackText, 21, 0, 3, {{tx[0], ty[0], 10, -10, "C '"}});
    Select(ColorBrush(12));
    DrawCircle(tx[0], ty[0], 2 * ScaleY);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
};

}  // namespace

void Illustration9_1() { RunStep(Steps); }
