// Illustration 10.9, steps 0-29: the method of concentric spheres.  The
// line of intersection of a dome (a surface of revolution with a vertical
// axis whose meridian is a circular arc) and a truncated cone with a
// horizontal axis: spheres centred where the axes cross cut both surfaces
// along parallels, which the frontal view shows as segments.  The outline
// points, the points of change of visibility, the range of radii and five
// spheres; steps 30-31, the line and its visibility, are in
// illustration10_9_line.cpp.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "chapters/ch10/illustration10_9.h"

#include <cmath>

namespace {

// The groups of the point table of the five shown spheres.
constexpr int SphereGroup[5] = {10, 30, 40, 60, 70};
// The radius of sphere k below Rmax, in steps of delta (the fifth is Rmin).
constexpr double SphereSteps[4] = {1, 3, 5, 7.6};

int SpheresDone = 0;   // spheres whose four phases have run

void Lc(double k1, double k2, int which) { DrawCircleArcBetweenSlopes(RandomValue, WorkY11, EllipseA, k1, k2, which); }
void Rc(double k1, double k2, int which) { DrawCircleArcBetweenSlopes(WorkX11, WorkY11, EllipseA, k1, k2, which); }
void Pc(double k1, double k2, int which) { DrawCircleArcBetweenSlopes(WorkX1, WorkY1, EllipseB, k1, k2, which); }

double LuX() { return WorkX16 - WorkX19; }
double LuY() { return WorkY16 - WorkY19; }
double LlX() { return WorkX16 + WorkX19; }
double LlY() { return WorkY16 + WorkY19; }
double RuX() { return WorkX17 - WorkX29; }
double RuY() { return WorkY17 - WorkY29; }
double RlX() { return WorkX17 + WorkX29; }
double RlY() { return WorkY17 + WorkY29; }

// Chooses of two solutions the one on the wanted side of the dome's axis.
void PickSide(int slot, bool left) {
    const bool first = left ? IsectAX < WorkX1 : IsectAX > WorkX1;
    tx[slot] = first ? IsectAX : IsectBX;
    tz[slot] = first ? IsectAY : IsectBY;
}

void FrontPointLabels() {
    LabelFont(20, 0, 3);
    Label(tx[0], tz[0], -24, 2, "A''");
    Label(tx[1], tz[1], -14, -20, "B''");
    Label(tx[2], tz[2], 7, 3, "C''");
    Label(tx[3], tz[3], 3, -22, "D''");
    ReleaseFont();
}
void PlanPointLabels() {
    LabelFont(20, 0, 3);
    Label(tx[0], WorkY1, 2, 3, "A'");
    Label(tx[1], WorkY1, 0, 3, "B'");
    Label(tx[2], WorkY1, -19, 3, "C'");
    Label(tx[3], WorkY1, 0, 3, "D'");
    ReleaseFont();
}

void OutlineMarks(double r, bool plan) {
    for (int i = 0; i < 4; ++i) {
        RedDot({tx[i], tz[i]}, r);
        if (plan) RedDot({tx[i], WorkY1}, r);
    }
}
void VisibilityMarks(double r, bool frontal) {
    for (int i = 50; i <= 51; ++i) {
        RedDot({tx[i], ty[i]}, r);
        RedDot({tx[i], 2 * WorkY1 - ty[i]}, r);
        if (frontal) RedDot({tx[i], tz[i]}, r);
    }
}
// The frontal and plan points (with mirror images) of sphere k (0-based).
void SphereMarks(int k, double r, bool frontal, bool plan) {
    const int b = SphereGroup[k];
    for (int c = 4; c <= 6; c += 2) {
        if (k == 0 && c == 6) break;   // the first sphere has one point
        if (frontal) RedDot({tx[b + c], tz[b]}, r);
        if (plan) {
            RedDot({tx[b + c], ty[b + c]}, r);
            RedDot({tx[b + c], 2 * WorkY1 - ty[b + c]}, r);
        }
    }
}

void RangeOutlines() {
    Select(ThinPen(13));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY14, Radii[2], Slope9, Slope8, 1);
    EllipseOutline({WorkX1, WorkY14}, Radii[4]);
}

// The redraw of steps 8, 10 and the sphere cycles.
void RedrawSpheres(bool range) {
    ClearScreen();
    DrawFigure10_9(2);
    if (range) RangeOutlines();
    AllMarks10_9(2, ThinPen(9), ColorBrush(9));
    SelectTextColour(BlackText);
    FrontPointLabels();
}

// The slopes from O to the crossings of the circle (O, r) with the base
// line: left into *kl, right into *kr.
void BaseSlopes(double r, double* kl, double* kr) {
    IntersectLineCircle(WorkX1, WorkY14, r, WorkX1, WorkY11, 0);
    *kl = (IsectAY - WorkY14) / (IsectAX - WorkX1);
    *kr = (IsectBY - WorkY14) / (IsectBX - WorkX1);
}

// The cone's circles of the sphere of radius R into group b.
void ConeCircles(int b, double R) {
    IntersectLineCircle(WorkX1, WorkY14, R, LuX(), LuY(), Slope7);
    tx[b + 4] = IsectBX;
    tz[b + 4] = IsectBY;
    tx[b + 6] = IsectAX;
    tz[b + 6] = IsectAY;
    tz[b + 5] = 2 * WorkY14 - tz[b + 4];
    tz[b + 7] = 2 * WorkY14 - tz[b + 6];
}

void FrontalPhase(int k) {
    const int b = SphereGroup[k];
    if (k < 4) {
        Radii[0] = Radii[2] - SphereSteps[k] * WorkY8;
        IntersectCircles(WorkX1, WorkY14, Radii[0], WorkX11, WorkY11, EllipseA);
        tx[b] = IsectBX;
        tz[b] = IsectBY;
    } else {
        Radii[0] = Radii[4];
        tx[b] = tx[4];
        tz[b] = tz[4];
    }
    tx[b + 1] = 2 * WorkX1 - tx[b];
    Radii[1] = std::fabs(tx[b] - WorkX1);
    ConeCircles(b, Radii[0]);
    Select(ThickPen(6));
    if (k == 0) {
        BaseSlopes(Radii[0], &Slope10, &Slope11);
        DrawCircleArcBetweenSlopes(WorkX1, WorkY14, Radii[0], Slope11, Slope10, 1);
    } else {
        EllipseOutline({WorkX1, WorkY14}, Radii[0]);
    }
    DrawLine(tx[b], tz[b], tx[b + 1], tz[b]);
    DrawLine(tx[b + 4], tz[b + 4], tx[b + 4], tz[b + 5]);
    DrawLine(tx[b + 6], tz[b + 6], tx[b + 6], tz[b + 7]);
    Dots(ThinPen(6), ColorBrush(14), {{tx[b], tz[b]}, {tx[b + 1], tz[b]}}, 2);
    for (int c = 4; c <= 7; ++c) Dots(ThinPen(6), ColorBrush(14), {{tx[b + (c < 6 ? 4 : 6)], tz[b + c]}}, 2);
}

void PlanPhase(int k) {
    const int b = SphereGroup[k];
    const double w = Radii[1];
    for (int c = 4; c <= 6; c += 2) {
        if (k == 0 && c == 6) break;
        const double x = tx[b + c];
        ty[b + c] = WorkY1 - ClampedRoot(w * w - (x - WorkX1) * (x - WorkX1)) + (k == 0 ? ScaleY : 0);
    }
    Select(EmeraldPen);
    for (int c = 4; c <= 6; c += 2) {
        if (k == 0 && c == 6) break;
        DrawLine(tx[b + c], tz[b + c + 1], tx[b + c], ty[b + c]);
    }
    Select(ThickPen(6));
    EllipseOutline({WorkX1, WorkY1}, w);
    for (int c = 4; c <= 6; c += 2) {
        if (k == 0 && c == 6) break;
        Dots(ThinPen(6), ColorBrush(14), {{tx[b + c], tz[b + c + 1]}}, 2);
    }
    SphereMarks(k, 3, false, true);
}

const TextLine MethodLines[] = {
    {487, 40, "Данный способ применяется для  по-"},
    {475, 60, "строения  линии  пересечения  по-"},
    {475, 80, "верхностей  вращения  с  пересекаю-"},
    {475, 100, "щимися  осями.  Он  основан  на  том,"},
    {475, 120, "что  соосные  сферы  пересекают  по-"},
    {475, 140, "верхность  вращения  по  параллелям."},
    {487, 165, "Предварительно поверхности распо-"},
    {475, 185, "лагают  так,  чтобы  их  общая  плос-"},
    {475, 205, "кость  симметрии  была  параллельна"},
    {475, 225, "одной  из  плоскостей  проекций.  То-"},
    {475, 245, "гда  параллели,  по  которым  вспомо-"},
    {475, 265, "гательные  сферы  с  центром  в  точке"},
    {475, 285, "пересечения  осей  рассекают  обе  по-"},
    {475, 305, "верхности,  проецируются  на  эту  плос-"},
    {475, 325, "кость  отрезками  прямых.  Точки  пе-"},
    {475, 345, "ресечения  этих  отрезков  дают  точки"},
    {475, 365, "проекции  линии  пересечения."},
    {487, 405, "Набор точек другой проекции линии"},
    {475, 425, "выполняют  с  помощью  линий  связи"},
    {475, 445, "из  условия  их  принадлежности  па-"},
    {475, 465, "раллелям  поверхности  вращения."},
};
const TextLine MethodTitle[] = {{510, 15, "Способ концентрических сфер"}};
const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true,
                                    .heading = MethodTitle,
                                    .headingColour = BlueText};
MORLIN_PAGE("10.9", MethodPage);
const TextLine SpecialLines[] = {
    {490, 40, "Сначала отметим верхние и нижние"},
    {475, 60, "точки  линии  пересечения  -  точки"},
    {475, 80, "пересечения  фронтальных  очерков"},
    {475, 100, "поверхностей."},
    {487, 120, "Отметим также  точки  смены  види-"},
    {475, 140, "мости,  найденные  способом  плос-"},
    {475, 160, "костей  уровня."},
    {490, 185, "Полученные    специальные    точки"},
    {475, 205, "позволяют  определить  видимость"},
    {475, 225, "на  обеих  плоскостях  проекций."},
};
const PageDescription SpecialPage = {.height = PageBody,
                                     .colour = BlackText,
                                     .lines = SpecialLines,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("10.9", SpecialPage);
const TextLine RadiiLines[] = {
    {487, 270, "Затем определим диапазон радиусов"},
    {475, 290, "вспомогательных  сфер  из  условия:"},
    {475, 310, "сфера  должна  пересекать  каждую"},
    {475, 330, "из  поверхностей,  а  её  сечения"},
    {474, 350, "этими  поверхностями  должны"},
    {475, 370, "пересекаться  между  собой."},
};
const PageDescription RadiiPage = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = RadiiLines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("10.9", RadiiPage);

}  // namespace

void AllMarks10_9(double r, Pen pen, Brush brush) {
    for (int i = 0; i < 4; ++i) {
        Dots(pen, brush, {{tx[i], tz[i]}}, r);
        Dots(pen, brush, {{tx[i], WorkY1}}, r);
    }
    for (int i = 50; i <= 51; ++i) {
        Dots(pen, brush, {{tx[i], ty[i]}}, r);
        Dots(pen, brush, {{tx[i], 2 * WorkY1 - ty[i]}}, r);
        Dots(pen, brush, {{tx[i], tz[i]}}, r);
    }
    for (int k = 0; k < SpheresDone; ++k) {
        const int b = SphereGroup[k];
        for (int c = 4; c <= 6; c += 2) {
            if (k == 0 && c == 6) break;
            Dots(pen, brush, {{tx[b + c], tz[b]}}, r);
            Dots(pen, brush, {{tx[b + c], ty[b + c]}}, r);
            Dots(pen, brush, {{tx[b + c], 2 * WorkY1 - ty[b + c]}}, r);
        }
    }
}

void Text10_9Page1() { PrintPage(MethodPage); }
void Text10_9Page2() { PrintPage(SpecialPage); }
void Text10_9Page3() { PrintPage(RadiiPage); }

void SetUpFigure10_9() {
    WorkX11 = Sx(45);
    WorkY11 = Sy(275);
    RandomValue = Sx(450);
    EllipseA = Sy(335);
    EllipseB = (WorkX11 - RandomValue) * 0.5 + EllipseA;
    WorkX1 = WorkX11 + EllipseA - EllipseB;
    WorkY1 = Sy(420);
    WorkX16 = Sx(30);
    WorkY16 = Sy(140);
    WorkX17 = Sx(415);
    WorkY17 = Sy(140);
    Length3 = Sy(60);
    Length4 = Sy(90);
    IntersectCircles(WorkX11, WorkY11, EllipseA, RandomValue, WorkY11, EllipseA);
    WorkY13 = IsectBY;
    Slope20 = (WorkY13 - WorkY11) / (WorkX11 - WorkX1);
}

void SolveOutlinePoints10_9() {
    Slope25 = (WorkY17 - WorkY16) / (WorkX17 - WorkX16);
    WorkX19 = 0;
    WorkY19 = Length3;
    WorkX29 = 0;
    WorkY29 = Length4;
    WorkY14 = WorkY16;
    Slope2 = (LlY() - RlY()) / (LlX() - RlX());
    Slope3 = (LuY() - RuY()) / (LuX() - RuX());
    IntersectLineCircle(RandomValue, WorkY11, EllipseA, LlX(), LlY(), Slope2);
    PickSide(0, true);
    IntersectLineCircle(RandomValue, WorkY11, EllipseA, LuX(), LuY(), Slope3);
    PickSide(1, true);
    IntersectLineCircle(WorkX11, WorkY11, EllipseA, LlX(), LlY(), Slope2);
    PickSide(2, false);
    IntersectLineCircle(WorkX11, WorkY11, EllipseA, LuX(), LuY(), Slope3);
    PickSide(3, false);
    IntersectLineCircle(WorkX1, WorkY1, EllipseB, WorkX16, WorkY1 - Length3, (Length4 - Length3) / (WorkX16 - WorkX17));
    tx[4] = IsectAX;
    ty[4] = IsectAY;
    tx[5] = IsectBX;
    ty[5] = IsectBY;
    tx[23] = (ty[4] - WorkY1) / (tx[4] - WorkX1);
    ty[23] = (ty[5] - WorkY1) / (tx[5] - WorkX1);
    tx[24] = (tz[2] - WorkY11) / (tx[2] - WorkX11);
    ty[24] = (tz[3] - WorkY11) / (tx[3] - WorkX11);
    tx[25] = (tz[0] - WorkY11) / (tx[0] - RandomValue);
    ty[25] = (tz[1] - WorkY11) / (tx[1] - RandomValue);
}

void DrawFigure10_9(int mode) {
    const double kE = tx[23], kF = ty[23], kC = tx[24], kD = ty[24], kA = tx[25], kB = ty[25];
    const double farLY = WorkY1 - Length3, farRY = WorkY1 - Length4;
    const double nearLY = WorkY1 + Length3, nearRY = WorkY1 + Length4;
    Select(AxisPen);
    DrawLine(WorkX16, WorkY16, WorkX17, (WorkX17 - WorkX16) * Slope25 + WorkY16);
    DrawLine(WorkX16 - Sx(5), WorkY1, WorkX17 + Sx(5), WorkY1);
    DrawLine(WorkX1, WorkY13 - Sy(2), WorkX1, WorkY11);
    DrawLine(WorkX1, WorkY1 - EllipseB, WorkX1, WorkY1 + EllipseB);
    if (mode > 0) {
        Select(DashedPen(12));
        Pc(kE, -kE, 3);
        Pc(-kF, kF, 0);
        Lc(kB, kA, 3);
        Rc(kC, kD, 0);
        DrawLine(tx[1], tz[1], tx[3], tz[3]);
        DrawLine(tx[0], tz[0], tx[2], tz[2]);
        if (mode == 2) {
            DrawLine(tx[51], ty[51], tx[50], ty[50]);
            DrawLine(tx[51], 2 * WorkY1 - ty[51], tx[50], 2 * WorkY1 - ty[50]);
        }
    }
    Dots(ThinPen(4), ColorBrush(4), {{WorkX1, WorkY1}, {WorkX1, WorkY14}}, 2);
    Select(ThickPen(4));
    if (mode > 0) {
        Lc(Slope20, kB, 3);
        Lc(kA, 0, 3);
        Rc(0, kC, 0);
        Rc(kD, -Slope20, 0);
        Pc(kF, kE, 1);
        Pc(-kE, -kF, 2);
        DrawLine(LuX(), LuY(), tx[1], tz[1]);
        DrawLine(tx[3], tz[3], RuX(), RuY());
        DrawLine(LlX(), LlY(), tx[0], tz[0]);
        DrawLine(tx[2], tz[2], RlX(), RlY());
    }
    DrawLine(LuX(), LuY(), LlX(), LlY());
    DrawLine(RuX(), RuY(), RlX(), RlY());
    if (mode == 0) {
        DrawLine(LuX(), LuY(), RuX(), RuY());
        DrawLine(LlX(), LlY(), RlX(), RlY());
        EllipseOutline({WorkX1, WorkY1}, EllipseB);
        Rc(0, -Slope20, 0);
        Lc(Slope20, 0, 3);
    }
    DrawLine(WorkX16, farLY, WorkX16, nearLY);
    DrawLine(WorkX17, farRY, WorkX17, nearRY);
    DrawLine(WorkX11 + EllipseA, WorkY11, RandomValue - EllipseA, WorkY11);
    if (mode < 2) {
        DrawLine(WorkX16, farLY, WorkX17, farRY);
        DrawLine(WorkX16, nearLY, WorkX17, nearRY);
    } else {
        DrawLine(WorkX16, farLY, tx[50], ty[50]);
        DrawLine(tx[51], ty[51], WorkX17, farRY);
        DrawLine(WorkX16, nearLY, tx[50], 2 * WorkY1 - ty[50]);
        DrawLine(tx[51], 2 * WorkY1 - ty[51], WorkX17, nearRY);
    }
}

namespace {

void Step0() {
    SetCaption("10.9  Метод  концентрических  сфер");
    SpheresDone = 0;
    SetUpFigure10_9();
    SolveOutlinePoints10_9();
    DrawFigure10_9(0);
    Text10_9Page1();
}

void Step1() {
    ClearScreen();
    DrawFigure10_9(0);
    OutlineMarks(3, false);
    FrontPointLabels();
    Text10_9Page2();
}

void Step2() {
    for (int i = 0; i < 4; ++i) {
        Select(ThinPen(2));
        DrawLine(tx[i], tz[i], tx[i], WorkY1);
        Select(ThinPen(9));
        DrawCircle(tx[i], tz[i], 2 * ScaleY);
        DrawCircle(tx[i], WorkY1, 3 * ScaleY);
    }
    PlanPointLabels();
}

void Step3() {
    ClearScreen();
    DrawFigure10_9(1);
    OutlineMarks(3, true);
    FrontPointLabels();
    PlanPointLabels();
    Text10_9Page2();
}

void Step4() {
    IntersectLineCircle(WorkX11, WorkY11, EllipseA, WorkX1, WorkY14, 0);
    Radii[1] = std::fabs(IsectBX - WorkX1);
    Slope7 = (LuY() - RuY()) / (LuX() - RuX());
    Select(ThickPen(6));
    DrawLine(WorkX16, WorkY14, WorkX17, WorkY14);
}

void Step5() {
    EllipseOutline({WorkX1, WorkY1}, Radii[1]);
    DrawLine(WorkX16, WorkY1 - Length3, WorkX16, WorkY1 + Length3);
    DrawLine(WorkX17, WorkY1 - Length4, WorkX17, WorkY1 + Length4);
    DrawLine(WorkX16, WorkY1 - Length3, WorkX17, WorkY1 - Length4);
    DrawLine(WorkX16, WorkY1 + Length3, WorkX17, WorkY1 + Length4);
}

void Step6() {
    IntersectLineCircle(WorkX1, WorkY1, Radii[1], WorkX16, WorkY1 - Length3, Slope7);
    tx[50] = IsectAX;
    ty[50] = IsectAY;
    tx[51] = IsectBX;
    ty[51] = IsectBY;
    tz[50] = tz[51] = WorkY14;
    VisibilityMarks(3, false);
}

void Step7() {
    Select(ThinPen(2));
    DrawLine(tx[50], ty[50], tx[50], WorkY14);
    DrawLine(tx[51], ty[51], tx[51], WorkY14);
    VisibilityMarks(3, true);
}

void Step8() {
    ClearScreen();
    DrawFigure10_9(2);
    AllMarks10_9(2, ThinPen(9), ColorBrush(9));
    FrontPointLabels();
    Text10_9Page2();
    Text10_9Page3();
}

void Step9() {
    Slope6 = (WorkY14 - WorkY11) / (WorkX1 - WorkX11);
    IntersectLineCircle(WorkX11, WorkY11, EllipseA, WorkX11, WorkY11, Slope6);
    tx[4] = IsectBX;
    tz[4] = IsectBY;
    Radii[2] = std::hypot(tx[2] - WorkX1, tz[2] - WorkY14);
    Radii[4] = std::hypot(tx[4] - WorkX1, tz[4] - WorkY14);
    Radii[0] = Radii[2];
    WorkY8 = (Radii[2] - Radii[4]) * 0.12;
    BaseSlopes(Radii[2], &Slope8, &Slope9);
    Select(ThickPen(13));
    DrawLine(WorkX1, WorkY14, tx[2], tz[2]);
    DrawLine(WorkX1, WorkY14, tx[4], tz[4]);
    Select(ThinPen(13));
    Select(ColorBrush(13));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY14, Radii[2], Slope9, Slope8, 1);
    EllipseOutline({WorkX1, WorkY14}, Radii[4]);
    Dot(WorkX1, WorkY14, 3);
    RedDot({tx[2], tz[2]}, 2);
    SelectTextColour(MagentaText);
    LabelFont(20, 0, 3);
    Label(WorkX1, WorkY14, -25, 2, "O''");
    Label(tx[4], tz[4], -63, 3, "R");
    Label(tx[2], tz[2], -42, -47, "R");
    ReleaseFont();
    LabelFont(14, 0, 3);
    Label(tx[4], tz[4], -51, 12, "min");
    Label(tx[2], tz[2], -30, -38, "max");
    ReleaseFont();
}

void Step10() {
    RedrawSpheres(true);
    Text10_9Page1();
}

void LineOfIntersection() {
    const int step = StepIndex;
    Illustration10_9Line(step);
}

void SphereStep() {
    const int step = StepIndex;
    // Steps 11-29: five spheres, four phases each (the first has no
    // points phase of its own: its one point is marked with it).
    const int k = step < 14 ? 0 : (step - 14) / 4 + 1;
    const int phase = step < 14 ? (step == 11 ? 0 : step == 12 ? 2 : 3) : (step - 14) % 4;
    if (phase == 0) {
        FrontalPhase(k);
        if (k == 0) RedDot({tx[14], tz[10]}, 3);
    } else if (phase == 1) {
        SphereMarks(k, 3, true, false);
    } else if (phase == 2) {
        PlanPhase(k);
    } else {
        SpheresDone = k + 1;
        RedrawSpheres(k < 4);
        Text10_9Page1();
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5,
    Step6, Step7, Step8, Step9, Step10, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    SphereStep, SphereStep, SphereStep, SphereStep, SphereStep, SphereStep,
    LineOfIntersection, LineOfIntersection
};

}  // namespace

void Illustration10_9() { RunStep(Steps); }
