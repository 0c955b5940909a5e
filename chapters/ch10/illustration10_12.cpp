// Illustration 10.12: the line of intersection of an oblique circular cone
// and a vertical elliptic cylinder by planes through the cone's vertex
// parallel to the cylinder's generators, here horizontally projecting
// planes: each cuts the cone along a generator and the cylinder along
// vertical generators, which cross in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The dense family: planes of slope Slope20 * (1 - n / 145), reached by
// repeated subtraction, until the cone's foot passes the mirror point of B'.
constexpr int DenseDivisions = 145;

int CurveEnd10_12 = 0;

void LinkLine(double x, double y1, double y2) {
    Select(ThinPen(2));
    DrawLine(x, y1, x, y2);
}

// The points of the plane through S' of slope k.
void SolvePlane(double k) {
    IntersectLineCircle(WorkX2, WorkY2, Length1, WorkX11, WorkY2, k);
    WorkX17 = IsectBX;
    WorkY17 = IsectBY;
    IntersectLineEllipse(WorkX3, WorkY3, EllipseA, EllipseB, WorkX11, WorkY2, k);
    WorkX18 = IsectAX;
    WorkY18 = IsectAY;
    WorkX19 = IsectBX;
    WorkY19 = IsectBY;
    Slope1 = (WorkY11 - OriginY) / (WorkX11 - WorkX17);
}
double FrontalYAt(double x) { return WorkY11 + (x - WorkX11) * Slope1; }

double AX() { return WorkX3 - EllipseA; }
double CFrontX() { return PolyBuf[0]; }
double CFrontY() { return PolyBuf[1]; }

// The red dots of the key points, C' from its copy.
void KeyDots() {
    RedDot({CFrontX(), CFrontY()});
    RedDot({WorkX16, WorkY1});
    RedDot({AX(), WorkY13});
    RedDot({AX(), WorkY2});
    RedDot({WorkX29, WorkY29});
    RedDot({WorkX16, WorkY16});
    RedDot({WorkX16, WorkY21});
}
void LabelCFront() { Labels(20, 0, {{WorkX29 - Sx(27), CFrontY(), 0, 0, "C''"}}); }
void LabelsS() {
    LabelFont(20, 0, 3);
    Label(WorkX11, WorkY2, -10, -20, "S'");
    Label(WorkX11, WorkY11, -10, -20, "S''");
    ReleaseFont();
}

const TextLine MethodLines[] = {
    {495, 20, "Для  построения линии  пересечения"},
    {470, 40, "конуса  и  цилиндра  используют  вспо-"},
    {470, 60, "могательные  секущие  плоскости,  про-"},
    {470, 80, "ходящие  через  вершину  конуса  па-"},
    {470, 100, "раллельно  образующим  цилиндра.  В"},
    {470, 120, "данном  случае  это  горизонтально"},
    {470, 140, "проецирующие  плоскости."},
};
const TextLine StepsLines[] = {
    {495, 165, "Проводим  горизонтальный след  се-"},
    {470, 185, "кущей  плоскости,  затем  фронталь-"},
    {470, 205, "ную  проекцию  образующей,  по  кото-"},
    {470, 225, "рой  плоскость  пересекает  конус,  и"},
    {470, 245, "образующие,  по  которым  она  пересе-"},
    {470, 265, "кает  цилиндр.  Точки  пересечения"},
    {470, 285, "этих  образующих  -  точки  искомой"},
    {470, 305, "линии."},
};

}  // namespace

// Both pages print in the colour in force (the black of step 0).
void Text10_12Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
    PrintLines(MethodLines, TextFontHeight, 0, 0, 0);
}
void Text10_12Page2() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
    PrintLines(StepsLines, TextFontHeight, 0, 0, 0);
}

void SetUpFigure10_12() {
    OriginY = Sy(275);
    WorkX11 = Sx(50), WorkY11 = Sy(25);
    WorkX2 = Sx(230), WorkY2 = Sy(425);
    Length1 = Sy(120);
    WorkX3 = Sx(250), WorkY3 = Sy(425);
    EllipseA = Sy(130), EllipseB = Sy(110);
    WorkY12 = Sy(35);
}

void SolveKeyPoints10_12() {
    EllipseTangentsFromPoint(WorkX2, WorkY2, Length1, Length1, WorkX11, WorkY2);
    WorkX14 = IsectAX, WorkY14 = IsectAY;
    WorkX15 = IsectBX, WorkY15 = IsectBY;
    Slope2 = (WorkY14 - WorkY2) / (WorkX14 - WorkX2);
    const double s = (WorkY11 - OriginY) / (WorkX11 - WorkX2 - Length1);
    WorkY13 = WorkY11 + (AX() - WorkX11) * s;
    int n = IntersectEllipseCircle(WorkX3, WorkY3, EllipseA, EllipseB, WorkX2, Length1);
    if (n == -1) n = IntersectCircles(WorkX3, WorkY3, EllipseA, WorkX2, WorkY2, Length1);
    if (n != 0) {
        WorkX16 = IsectAX;
        WorkY16 = IsectAY;
        WorkY1 = OriginY;
        Slope3 = (WorkY16 - WorkY2) / (WorkX16 - WorkX2);
    } else {
        WorkX16 = WorkX3 + EllipseA;
        WorkY16 = WorkY2;
        Slope3 = 0;
        WorkY1 = WorkY11 + (WorkX3 + EllipseA - WorkX11) * s;
    }
    Slope25 = (WorkY11 - OriginY) / (WorkX11 - WorkX2);
    WorkY21 = 2 * WorkY2 - WorkY16;
    EllipseTangentsFromPoint(WorkX3, WorkY3, EllipseA, EllipseB, WorkX11, WorkY2);
    WorkX18 = IsectBX, WorkY18 = IsectBY;
    Slope20 = (WorkY18 - WorkY2) / (WorkX18 - WorkX11);
    IntersectLineCircle(WorkX2, WorkY2, Length1, WorkX11, WorkY2, Slope20);
    WorkX17 = IsectBX, WorkY17 = IsectBY;
    Slope1 = (WorkY11 - OriginY) / (WorkX11 - WorkX17);
    PolyBuf[0] = PolyBuf[300] = Trunc(WorkX18);
    PolyBuf[1] = PolyBuf[301] = Trunc(WorkY11 + (WorkX18 - WorkX11) * Slope1);
}

void DrawFigure10_12(int mode) {
    if (mode == 0) {
        ProjectionAxis(Sx(430));
    }
    Select(AxisPen);
    DrawLine(WorkX11 - Sx(10), WorkY2, WorkX2 + Length1 + Sx(5), WorkY2);
    DrawLine(WorkX2, WorkY2 - Length1 - Sy(8), WorkX2, WorkY2 + Length1 + Sy(5));
    DrawLine(WorkX3, WorkY3 - EllipseB - Sy(8), WorkX3, WorkY3 + EllipseB + Sy(5));
    DrawLine(WorkX3, WorkY12 - Sy(8), WorkX3, OriginY + Sy(5));
    DrawLine(WorkX11, WorkY11, WorkX2, OriginY);
    Select(DashedPen(12));
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length1, Slope2, -Slope2, 3);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length1, -Slope3, Slope3, 0);
    DrawLine(AX(), WorkY13, AX(), OriginY);
    DrawLine(AX(), WorkY13, WorkX2 + Length1, OriginY);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, EllipseA, EllipseB, 0, 0, 0);
    DrawLine(WorkX11, WorkY2, WorkX14, WorkY14);
    DrawLine(WorkX11, WorkY2, WorkX15, WorkY15);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length1, -Slope2, -Slope3, 2);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY2, Length1, Slope3, Slope2, 1);
    DrawLine(WorkX11, WorkY11, AX(), WorkY13);
    Path({{AX(), WorkY13}, {AX(), WorkY12}, {WorkX3 + EllipseA, WorkY12}, {WorkX3 + EllipseA, OriginY}});
    DrawLine(WorkX2 - Length1, OriginY, WorkX11, WorkY11);
    DrawLine(WorkX2 - Length1, OriginY, WorkX3 + EllipseA, OriginY);
}

namespace {

void Step0() {
    SetCaption("10.12  Цилиндр  и  конус");
    CurveEnd10_12 = 0;
    SetUpFigure10_12();
    SolveKeyPoints10_12();
    DrawFigure10_12(0);
    SelectTextColour(BlackText);
    LabelsS();
    Text10_12Page1();
}

void Step1() {
    RedDot({AX(), WorkY13});
    RedDot({AX(), WorkY2});
    Labels(20, 3, {{AX(), WorkY13, 7, -20, "A''"}});
    Labels(20, 3, {{AX(), WorkY2, 7, -20, "A'"}});
}

void Step2() {
    RedDot({WorkX16, WorkY16});
    RedDot({WorkX16, WorkY21});
    LabelFont(20, 0, 3);
    Label(WorkX16, WorkY16, 10, -15, "B'");
    Label(WorkX16, WorkY21, 10, 2, "B'");
    ReleaseFont();
    Select(ThinPen(0));
    DrawLine(WorkX16 + Sx(10), WorkY16 - Sy(15), WorkX16 + Sx(24), WorkY16 - Sy(15));
}

void Step3_4() {
    if (StepIndex == 3) {
        LinkLine(WorkX16, WorkY21, WorkY1);
    } else {
        Select(ThinPen(14));
        DrawLine(WorkX16, WorkY21, WorkX16, WorkY1);
    }
    RedDot({WorkX16, WorkY1});
    RedDot({WorkX16, WorkY16});
    RedDot({WorkX16, WorkY21});
    if (StepIndex == 3) Labels(20, 3, {{WorkX16, WorkY1, 8, -20, "B''"}});
}

void Step5() {
    Select(ThinPen(6));
    DrawLine(WorkX11, WorkY2, WorkX17, WorkY17);
    Dots(ThinPen(6), ColorBrush(14), {{WorkX17, WorkY17}});
    Select(ThinPen(0));
    Path({{WorkX18, WorkY18}, {WorkX18 - Sx(30), WorkY18 + Sy(30)}, {WorkX18 - Sx(50), WorkY18 + Sy(30)}});
    RedDot({WorkX18, WorkY18});
    Labels(20, 0, {{WorkX18, WorkY18, -47, 11, "C'"}});
    Labels(16, 0, {{WorkX17, WorkY17, 2, 2, "1'"}});
    Text10_12Page2();
}

void Step6() {
    LinkLine(WorkX17, WorkY17, OriginY);
    Select(ThinPen(6));
    DrawLine(WorkX17, OriginY, WorkX11, WorkY11);
    Dots(ThinPen(6), ColorBrush(14), {{WorkX17, OriginY}, {WorkX17, WorkY17}});
    Labels(16, 0, {{WorkX17, OriginY, 5, 3, "1''"}});
}

void Step7() {
    WorkX29 = WorkX18;
    WorkY29 = WorkY18;
    LinkLine(WorkX18, WorkY18, CFrontY());
    RedDot({CFrontX(), CFrontY()});
    RedDot({WorkX18, WorkY18});
    LabelCFront();
}

void Step8() {
    WhiteRectPx(WorkX17 + Sx(5), OriginY - Sy(2), WorkX17 + Sx(17), OriginY + Sy(18));
    WhiteRectPx(WorkX17 + Sx(2), WorkY17 - Sy(3), WorkX17 + Sx(14), WorkY17 + Sy(17));
    DrawLine(WorkX17, OriginY, WorkX11, WorkY11);
    DrawLine(WorkX11, WorkY2, WorkX17, WorkY17);
    DrawLine(WorkX17, WorkY17, WorkX17, OriginY);
    DrawLine(WorkX18, WorkY18, WorkX18, CFrontY());
    DrawCircle(WorkX17, OriginY, 3 * ScaleY);
    DrawCircle(WorkX17, WorkY17, 3 * ScaleY);
    DrawFigure10_12(1);
    KeyDots();
    WorkY8 = 0.075 * Slope20;
    Slope21 = Slope20 - WorkY8;
}

void Step9() {
    SolvePlane(Slope21);
    tx[3] = WorkX18;
    tz[3] = FrontalYAt(WorkX18);
    tx[4] = WorkX19;
    tz[4] = FrontalYAt(WorkX19);
    Select(ThickPen(6));
    DrawLine(WorkX11, WorkY2, WorkX17, WorkY17);
    Dots(ThinPen(6), ColorBrush(14), {{WorkX17, WorkY17}});
}

void Step10() {
    LinkLine(WorkX17, WorkY17, OriginY);
    Select(ThickPen(6));
    DrawLine(WorkX11, WorkY11, WorkX17, OriginY);
    Dots(ThinPen(6), ColorBrush(14), {{WorkX17, OriginY}, {WorkX17, WorkY17}});
}

void Step11() {
    RedDot({WorkX18, WorkY18});
    RedDot({WorkX19, WorkY19});
}

void Step12() {
    LinkLine(WorkX18, WorkY18, tz[3]);
    LinkLine(WorkX19, WorkY19, tz[4]);
    RedDot({tx[3], tz[3]});
    RedDot({tx[4], tz[4]});
    RedDot({WorkX18, WorkY18});
    RedDot({WorkX19, WorkY19});
}

void Step13() {
    Select(ThickPen(14));
    Select(ColorBrush(14));
    DrawLine(WorkX17, WorkY17, WorkX17, OriginY);
    DrawLine(WorkX18, WorkY18, WorkX18, tz[3]);
    DrawLine(WorkX19, WorkY19, WorkX19, tz[4]);
    DrawLine(WorkX11, WorkY11, WorkX17, OriginY);
    DrawLine(WorkX11, WorkY2, WorkX17, WorkY17);
    DrawCircle(WorkX18, WorkY18, 3 * ScaleY);
    DrawCircle(WorkX19, WorkY19, 3 * ScaleY);
    DrawCircle(WorkX17, OriginY, 3 * ScaleY);
    DrawCircle(WorkX17, WorkY17, 3 * ScaleY);
    DrawFigure10_12(1);
    RedDot({tx[3], tz[3]});
    RedDot({tx[4], tz[4]});
    KeyDots();
    LabelCFront();
}

void Step14() {
    WorkY8 = Slope20 / DenseDivisions;
    Slope21 = Slope20 - WorkY8;
    int j = 2;
    // A branch holds at most 149 points: the second starts at index 300.
    for (int n = 1; n < DenseDivisions && j < 296; ++n) {
        SolvePlane(Slope21);
        if (WorkY17 < WorkY21) break;
        PolyBuf[j] = Trunc(WorkX18);
        PolyBuf[j + 1] = Trunc(FrontalYAt(WorkX18));
        PolyBuf[300 + j] = Trunc(WorkX19);
        PolyBuf[301 + j] = Trunc(FrontalYAt(WorkX19));
        Slope21 -= WorkY8;
        j += 2;
    }
    PolyBuf[j] = Trunc(AX());
    PolyBuf[j + 1] = Trunc(WorkY13);
    PolyBuf[300 + j] = Trunc(WorkX16);
    PolyBuf[301 + j] = Trunc(WorkY1);
    CurveEnd10_12 = j;
    Select(ThickPen(4));
    DrawPolyBuf(j / 2, 0);
    DrawPolyBuf(j / 2, 300);
    KeyDots();
    RedDot({tx[3], tz[3]});
    RedDot({tx[4], tz[4]});
}

void Step15() {
    WhiteRectPx(0, 0, Trunc(Sx(460)), ScreenHeight);
    DrawFigure10_12(1);
    Select(ThickPen(4));
    DrawPolyBuf(CurveEnd10_12 / 2, 0);
    DrawPolyBuf(CurveEnd10_12 / 2, 300);
    Slope6 = (WorkY3 - WorkY16) / (WorkX3 - WorkX16);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, EllipseA, EllipseB, Slope6, -Slope6, 1);
    LabelsS();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3_4, Step3_4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    Step14, Step15,
};

}  // namespace

void Illustration10_12() { RunStep(Steps); }
