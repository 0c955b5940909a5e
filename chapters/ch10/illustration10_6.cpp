// Illustration 10.6, steps 0-17: the line of intersection of a half torus
// (axis perpendicular to the frontal plane) and a vertical cylinder, by
// frontal level planes.  A plane cuts the torus in concentric half circles
// and the cylinder in two generators; six planes give the points 1 to 11,
// each followed by a clean redraw.  Steps 18-21, the line itself and its
// visibility, are in illustration10_6_line.cpp.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "chapters/ch10/illustration10_6.h"

#include <cmath>

namespace {


// The points of the drawing, one per label: where the point is (by a
// routine, since the coordinates are found step by step), its label with
// its offsets up to step 17 and at steps 18-19, and the plane that finds
// it.  Front points on an inner circle or the base line carry a bar.
struct PointEntry {
    const char* text;
    int plane;
    bool front;
    bool barred;
    double dx, dy, dx2, dy2;
};

const PointEntry Points[] = {
    {"1'", 1, false, false, -12, 3, -12, 3},     {"2'", 1, false, false, 2, 3, 2, 3},
    {"3'", 2, false, false, -18, -15, -18, -15}, {"4'", 2, false, false, 6, -15, 6, -15},
    {"5'", 3, false, false, -15, -15, -15, -15}, {"6 '", 3, false, false, 5, -15, 5, -15},
    {"7'", 4, false, false, 2, 3, 2, 3},         {"8'", 4, false, false, -12, 3, -12, 3},
    {"9'", 5, false, false, 8, 2, 8, 2},         {"10'", 5, false, false, -17, 2, -17, 2},
    {"11'", 6, false, false, 6, 4, 6, 4},        {"1''", 1, true, false, 6, -1, 6, -1},
    {"2''", 1, true, false, -17, 2, -17, 2},     {"3''", 2, true, false, 8, -5, 8, -7},
    {"3''", 2, true, true, -19, 4, -9, 5},       {"4''", 2, true, false, -17, 2, -17, 2},
    {"4''", 2, true, true, -18, -16, -18, -16},  {"5''", 3, true, false, -15, 2, -15, 2},
    {"6''", 3, true, false, 5, -2, 5, -2},       {"6''", 3, true, true, 5, -15, 5, -11},
    {"7''", 4, true, false, 2, -20, 2, -20},     {"8''", 4, true, false, -16, 4, -12, 4},
    {"8''", 4, true, true, -16, 6, -12, 6},      {"9''", 5, true, false, 7, 1, -2, 2},
    {"9''", 5, true, true, 8, 4, -4, 5},         {"10''", 5, true, false, -23, 4, -13, 6},
    {"10''", 5, true, true, -23, -15, -10, -20}, {"11''", 6, true, false, 7, 1, 6, -1},
    {"11''", 6, true, true, -23, -17, -23, -15},
};
constexpr int PointCount = sizeof Points / sizeof Points[0];

// The design position of point entry i.
void MarkedPoint(int i, double& x, double& y) {
    switch (i) {
    case 0: x = tx[11], y = ty[11]; return;
    case 1: x = tx[10], y = ty[10]; return;
    case 2: x = tx[12], y = ty[12]; return;
    case 3: x = tx[13], y = ty[13]; return;
    case 4: x = tx[0], y = WorkY1; return;
    case 5: x = tx[1], y = WorkY1; return;
    case 6: x = tx[15], y = WorkY17; return;
    case 7: x = tx[16], y = WorkY17; return;
    case 8: x = tx[18], y = ty[18]; return;
    case 9: x = tx[19], y = ty[19]; return;
    case 10: x = WorkX1, y = ty[21]; return;
    case 11: x = tx[11], y = tz[11]; return;
    case 12: x = tx[10], y = tz[10]; return;
    case 13: x = tx[12], y = tz[12]; return;
    case 14: x = tx[12], y = WorkY11; return;
    case 15: x = tx[13], y = tz[13]; return;
    case 16: x = tx[13], y = tz[14]; return;
    case 17: x = tx[0], y = tz[0]; return;
    case 18: x = tx[1], y = tz[1]; return;
    case 19: x = tx[1], y = tz[2]; return;
    case 20: x = tx[15], y = tz[15]; return;
    case 21: x = tx[16], y = tz[17]; return;
    case 22: x = tx[16], y = tz[16]; return;
    case 23: x = tx[18], y = tz[18]; return;
    case 24: x = tx[18], y = WorkY11; return;
    case 25: x = tx[19], y = tz[19]; return;
    case 26: x = tx[19], y = tz[20]; return;
    case 27: x = WorkX1, y = tz[22]; return;
    default: x = WorkX1, y = tz[21]; return;
    }
}

// Which points a step draws: those of the planes from..to, plan or front
// or both.
enum Which { PlanOnly, FrontOnly, Both };
bool Selected(const PointEntry& p, int from, int to, Which which) {
    if (p.plane < from || p.plane > to) return false;
    return which == Both || p.front == (which == FrontOnly);
}

void DotsOf(int from, int to, Which which) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i = 0; i < PointCount; ++i) {
        if (!Selected(Points[i], from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        Dot(Dev(x, y), FloatScaled{3});
    }
}

// The bars of the barred labels, then the labels, of the planes from..to;
// `late` takes the offsets of steps 18 and 19, `step8` those of step 8.
void LabelsOf(int from, int to, Which which, bool late, bool step8) {
    Select(ThinPen(0));
    for (int i = 0; i < PointCount; ++i) {
        const PointEntry& p = Points[i];
        if (!p.barred || !Selected(p, from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        const double dx = late ? p.dx2 : p.dx, dy = late ? p.dy2 : p.dy;
        const double bar = p.text[1] == '\'' ? 11 : 19;
        DrawLine(Sx(x + dx), Sy(y + dy), Sx(x + dx + bar), Sy(y + dy));
    }
    LabelFont(16, 0, 0);
    for (int i = 0; i < PointCount; ++i) {
        const PointEntry& p = Points[i];
        if (!Selected(p, from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        double dx = late ? p.dx2 : p.dx, dy = late ? p.dy2 : p.dy;
        if (step8 && i == 17) dy = 9;
        if (step8 && i == 18) dy = 3;
        Label(Sx(x), Sy(y), dx, dy, p.text);
    }
    ReleaseFont();
}

// The upper crossing of the vertical x with the circle of radius r about
// the torus's centre; the radicand is taken at 0 where the line misses.
double TorusHeightAt(double x, double r) {
    return WorkY11 - ClampedRoot(r * r - (WorkX11 - x) * (WorkX11 - x));
}

void PlaneTraceAt(double d) {
    Select(ThickPen(6));
    Line(Dev(WorkX16 - Length5, d), Dev(WorkX17 + Length5, d));
}
void UpperHalfCircle(double r) { HalfCircle10_6(WorkX11, WorkY11, r, 1); }

// The section radii at depth d from the right tube's plan circle; with
// `rightFirst` WorkX20 is the right-hand crossing.
void SectionRadii(double d, bool rightFirst) {
    IntersectLineEllipse(WorkX17, WorkY17, Length5, Length5, 0, d, 0);
    WorkX20 = rightFirst ? IsectAX : IsectBX;
    WorkX21 = rightFirst ? IsectBX : IsectAX;
    EllipseA2 = WorkX20 - WorkX11;
    EllipseB2 = WorkX21 - WorkX11;
}
// The generators of the cylinder at depth d: the right one to tx[even],
// the left one to tx[odd].
void CylinderPoints(double d, int even, int odd) {
    IntersectLineEllipse(WorkX1, WorkY1, Length6, Length6, 0, d, 0);
    tx[even] = IsectAX;
    tx[odd] = IsectBX;
}

// The construction of the radii: the lines of connection from the
// crossings of the trace with the right tube up to the base line, with
// hollow dots at their ends.
void RadiusLinks(double d) {
    Select(ThickPen(10));
    Line(Dev(WorkX20, d), Dev(WorkX20, WorkY11));
    Line(Dev(WorkX21, d), Dev(WorkX21, WorkY11));
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(WorkX20, d), FloatScaled{3});
    Dot(Dev(WorkX20, WorkY11), FloatScaled{3});
    Dot(Dev(WorkX21, d), FloatScaled{3});
    Dot(Dev(WorkX21, WorkY11), FloatScaled{3});
}

// Lines of connection and generators through the plan points at x1, x2.
void GeneratorsAt(double d, double x1, double x2) {
    Select(ThickPen(10));
    Line(Dev(x1, d), Dev(x1, WorkY11));
    Line(Dev(x2, d), Dev(x2, WorkY11));
    Select(ThickPen(6));
    Line(Dev(x1, WorkY11), Dev(x1, ty[0]));
    Line(Dev(x2, WorkY11), Dev(x2, ty[0]));
}

void PlanStep(int plane) {
    DotsOf(plane, plane, PlanOnly);
    LabelsOf(plane, plane, PlanOnly, false, false);
}
void FrontStep(int plane, bool step8) {
    DotsOf(plane, plane, Both);
    LabelsOf(plane, plane, FrontOnly, false, step8);
}

const TextLine MethodLines[] = {
    {535, 15, "Линию пересечения данных ци-"},
    {515, 35, "линдра  и  тора  строят  секу-"},
    {515, 55, "щими  фронтальными  плоско-"},
    {515, 75, "стями  уровня,  рассекающими"},
    {515, 95, "тор  по  окружностям,  а  ци-"},
    {515, 115, "линдр  -  по  образующим."},
};
const TextLine VisibilityLines[] = {
    {535, 455, "Видимость на виде спереди оп-"},
    {515, 475, "ределяют  по  точкам  линии"},
    {515, 495, "пересечения  на  плане,  считая"},
    {515, 515, "передние  половины  цилиндра"},
    {515, 535, "и  тора  непрозрачными."},
};

const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true};
const PageDescription VisibilityPage = {.height = PageBody,
                                        .colour = BlackText,
                                        .lines = VisibilityLines,
                                        .setsTextFontHeight = true};
MORLIN_PAGE("10.6", MethodPage);
MORLIN_PAGE("10.6", VisibilityPage);

}  // namespace

void HalfCircle10_6(double cx, double cy, double r, int which) {
    DrawEllipseArcBetweenSlopes(Sx(cx), Sy(cy), r * ScaleX, r * ScaleY, 0, 0, which);
}

void AllPoints10_6(bool late) {
    DotsOf(1, 6, Both);
    LabelsOf(1, 6, Both, late, false);
}
void AllDots10_6() { DotsOf(1, 6, Both); }

void Text10_6Page1() { PrintPage(MethodPage); }
void Text10_6Page2() { PrintPage(VisibilityPage); }

void DrawFigure10_6() {
    Select(ThickPen(4));
    Path({Dev(tx[0], WorkY11), Dev(tx[0], ty[0]), {Sx(tx[1]), Sy(ty[0])}, {Sx(tx[1]), Sy(WorkY11)},
          {Sx(WorkX16 + Length5), Sy(WorkY11)}});
    UpperHalfCircle(Length3);
    UpperHalfCircle(Length4);
    Line(Dev(RandomValue, WorkY11), Dev(WorkX13, WorkY11));
    Line(Dev(WorkX14, WorkY11), Dev(WorkX15, WorkY11));
    HalfCircle10_6(WorkX16, WorkY16, Length5, 0);
    HalfCircle10_6(WorkX17, WorkY17, Length5, 0);
    Line(Dev(WorkX16, WorkY18), Dev(WorkX17, WorkY18));
    Line(Dev(WorkX16, WorkY19), Dev(WorkX17, WorkY19));
    HalfCircle10_6(WorkX1, WorkY1, Length6, 0);
    Select(AxisPen);
    Line(Dev(WorkX16 - Length5 - 10, WorkY16), Dev(WorkX17 + Length5 + 10, WorkY17));
    Line(Dev(WorkX16, WorkY16 - Length5 - 10), Dev(WorkX16, WorkY16 + Length5 + 10));
    Line(Dev(WorkX17, WorkY17 - Length5 - 10), Dev(WorkX17, WorkY17 + Length5 + 10));
    UpperHalfCircle(Length7);
    Line(Dev(WorkX1, WorkY1 - Length6 - 10), Dev(WorkX1, WorkY1 + Length6 + 10));
    Line(Dev(WorkX1 - Length6 - 10, WorkY1), Dev(WorkX1 + Length6 + 10, WorkY1));
    Line(Dev(WorkX1, WorkY11), Dev(WorkX1, ty[0] - 5));
}

namespace {

void Step0() {
    SetCaption("10.6  Цилиндр  и  тор");
    WorkX11 = 276;
    WorkY11 = 283;
    Length3 = 264;
    Length4 = 120;
    RandomValue = WorkX11 - Length3;
    WorkX13 = WorkX11 - Length4;
    WorkX14 = WorkX11 + Length3;
    WorkX15 = WorkX11 + Length4;
    WorkX16 = (RandomValue + WorkX13) / 2;
    WorkX17 = (WorkX14 + WorkX15) / 2;
    WorkY17 = 415;
    WorkY16 = WorkY17;
    Length5 = WorkX13 - WorkX16;
    WorkY18 = WorkY16 - Length5;
    WorkY19 = WorkY17 + Length5;
    tx[0] = 120;
    tx[1] = 295;
    ty[0] = 12;
    Length6 = (tx[1] - tx[0]) / 2;
    WorkY1 = WorkY17 + 30;
    WorkX1 = (tx[0] + tx[1]) / 2;
    Length7 = (Length3 + Length4) / 2;
    DrawFigure10_6();
    Text10_6Page1();
}

void Step1() {
    const double d = WorkY19;
    CylinderPoints(d, 10, 11);
    ty[10] = ty[11] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(Length7);
    DotsOf(1, 1, PlanOnly);
    Select(ThickPen(10));
    Line(Dev(WorkX17, WorkY19), Dev(WorkX17, WorkY11));
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(WorkX17, WorkY19), FloatScaled{3});
    Dot(Dev(WorkX17, WorkY11), FloatScaled{3});
    LabelsOf(1, 1, PlanOnly, false, false);
}

void Step2() {
    tz[10] = TorusHeightAt(tx[10], Length7);
    tz[11] = TorusHeightAt(tx[11], Length7);
    GeneratorsAt(ty[10], tx[10], tx[11]);
    FrontStep(1, false);
}

void Step4() {
    IntersectCircles(WorkX16, WorkY16, Length5, WorkX1, WorkY1, Length6);
    const double d = IsectAY;
    SectionRadii(d, true);
    CylinderPoints(d, 13, 12);
    ty[12] = ty[13] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(EllipseA2);
    UpperHalfCircle(EllipseB2);
    DotsOf(2, 2, PlanOnly);
    RadiusLinks(d);
    LabelsOf(2, 2, PlanOnly, false, false);
}

void Step5() {
    tz[12] = TorusHeightAt(tx[12], EllipseA2);
    tz[13] = TorusHeightAt(tx[13], EllipseA2);
    tz[14] = TorusHeightAt(tx[13], EllipseB2);
    GeneratorsAt(ty[12], tx[12], tx[13]);
    FrontStep(2, false);
}

void Step7() {
    const double d = WorkY1;
    SectionRadii(d, false);
    PlaneTraceAt(d);
    UpperHalfCircle(EllipseA2);
    UpperHalfCircle(EllipseB2);
    RadiusLinks(d);
    PlanStep(3);
}

void Step8() {
    tz[0] = TorusHeightAt(tx[0], EllipseB2);
    tz[1] = TorusHeightAt(tx[1], EllipseB2);
    tz[2] = TorusHeightAt(tx[1], EllipseA2);
    FrontStep(3, true);
}

void Step10() {
    CylinderPoints(WorkY17, 16, 15);
    PlaneTraceAt(WorkY17);
    PlanStep(4);
}

void Step11() {
    tz[15] = TorusHeightAt(tx[15], Length3);
    tz[17] = TorusHeightAt(tx[16], Length3);
    tz[16] = TorusHeightAt(tx[16], Length4);
    GeneratorsAt(WorkY17, tx[15], tx[16]);
    DotsOf(2, 2, FrontOnly);
    FrontStep(4, false);
}

void Step13() {
    IntersectCircles(WorkX16, WorkY16, Length5, WorkX1, WorkY1, Length6);
    const double d = IsectBY;
    SectionRadii(d, true);
    CylinderPoints(d, 19, 18);
    ty[18] = ty[19] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(EllipseA2);
    UpperHalfCircle(EllipseB2);
    RadiusLinks(d);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[1], tz[2]), FloatScaled{3});
    PlanStep(5);
}

void Step14() {
    tz[18] = TorusHeightAt(tx[18], EllipseA2);
    tz[19] = TorusHeightAt(tx[19], EllipseA2);
    tz[20] = TorusHeightAt(tx[19], EllipseB2);
    GeneratorsAt(ty[18], tx[18], tx[19]);
    FrontStep(5, false);
}

void Step16() {
    const double d = WorkY1 - Length6;
    ty[21] = d;
    SectionRadii(d, false);
    tz[22] = TorusHeightAt(WorkX1, EllipseB2);
    tz[21] = TorusHeightAt(WorkX1, EllipseA2);
    PlaneTraceAt(d);
    UpperHalfCircle(EllipseA2);
    UpperHalfCircle(EllipseB2);
    RadiusLinks(d);
    DotsOf(6, 6, Both);
    LabelsOf(6, 6, Both, false, false);
}

void RedrawWithDotsSoFar() {
    const int step = StepIndex;
    ClearScreen();
    DrawFigure10_6();
    DotsOf(1, step / 3, Both);
    LabelsOf(1, step / 3, Both, false, false);
    Text10_6Page1();
}

void LineStep() {
    const int step = StepIndex;
    Illustration10_6Line(step);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, RedrawWithDotsSoFar, Step4, Step5,
    RedrawWithDotsSoFar, Step7, Step8, RedrawWithDotsSoFar, Step10, Step11,
    RedrawWithDotsSoFar, Step13, Step14, RedrawWithDotsSoFar, Step16, RedrawWithDotsSoFar,
    LineStep, LineStep, LineStep, LineStep
};

}  // namespace

void Illustration10_6() { RunStep(Steps); }
