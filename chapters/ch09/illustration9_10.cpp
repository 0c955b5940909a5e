// Illustration 9.10: the plane through a point A that touches a surface of
// revolution, a pointed dome.  It is given by two lines that touch the
// surface: the horizontal line h through A touching the parallel at A's
// height (point of tangency K), and the line t = SK, a generator of the
// cone that envelops the surface along that parallel.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <algorithm>

namespace {

// The point table: the dome's apex in the frontal view (tx, tz), device
// pixels.
enum : int { Apex = 0 };

// The dome, device pixels: its axis x and the centre y of its horizontal
// view; its meridian two arcs of ArcRadius about centres at ArcCentresY to
// the left and right of the axis, meeting at the apex at slope ApexArcSlope;
// the base's radius.
double AxisX, PlanCentreY, ArcCentresY, LeftArcCentreX, RightArcCentreX, ArcRadius, ApexArcSlope, BaseRadius;
// The point A: its x and its horizontal and frontal y.
double AX, APlanY, AFrontY;
// The parallel at A's height: the x of its meridian point in the frontal
// view and its radius; h'' starts at HFrontStartX, h' runs from A' through
// the point of tangency K' to (HPlanEndX, HPlanEndY); S'' is the apex of the
// cone that envelops the dome along that parallel.
double ParallelFrontX, ParallelRadius, HFrontStartX, KX, KPlanY, HPlanEndX, HPlanEndY, ApexFrontY;
// The line t = SK: t' from S' to (TPlanEndX, TPlanEndY), t'' from S'' to
// (TPlanEndX, TFrontEndY).
double TPlanEndX, TPlanEndY, TFrontEndY;

const TextLine Page1Lines[] = {
    {488, 20, "Требуется  построить  плоскость,"},
    {460, 40, "касательную  к  поверхности  вращения"},
    {460, 60, "и  проходящую  через  точку  A,  лежа-"},
    {460, 80, "щую  вне  поверхности.  Плоскость"},
    {461, 100, "зададим  двумя  пересекающимися"},
    {460, 120, "прямыми,  каждая  из  которых  каса-"},
    {460, 140, "ется  поверхности."},
};
const TextLine Page2Lines[] = {
    {485, 170, "Через  A  проводим  горизонталь  h,"},
    {460, 190, "касательную  к  параллели  поверх-"},
    {460, 210, "ности;  K  –  точка  касания."},
};
const TextLine Page3Lines[] = {
    {483, 240, "Через  K  проводим  касательную  t"},
    {460, 260, "к  меридиану.  Проекция  t'  строится"},
    {459, 280, "сразу.  Для  построения  t''  возьмём"},
    {460, 300, "конус,  соосный  с  поверхностью  и"},
    {460, 320, "касающийся  её  по  данной  параллели."},
    {460, 340, "Его  вершину  S  находим  на  главном"},
    {460, 360, "меридиане."},
    {484, 380, "Искомая  касательная  –  прямая  SK,"},
    {460, 400, "образующая  этого  конуса.  Прямые"},
    {460, 420, "h  и  t  задают  касательную  плос-"},
    {460, 440, "кость."},
};
const TextLine Page4Lines[] = {
    {485, 470, "Всего  задача  имеет  два  решения,"},
    {459, 490, "так  как  горизонталь  h  можно"},
    {460, 510, "провести  двумя  способами."},
};

constexpr HeightRule Body = BandedHeight(21.5, 21.5, 21.5, 20.5);
const PageDescription Page1 = {.height = Body, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page1);
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page3);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page4);

void HLines() {
    Select(ThickPen(Red));
    DrawLine(HFrontStartX, AFrontY, AxisX + BaseRadius + 30 * ScaleX, AFrontY);
    DrawLine(AX, APlanY, HPlanEndX, HPlanEndY);
}
void TLines() {
    Select(ThickPen(Red));
    DrawLine(AxisX, PlanCentreY, TPlanEndX, TPlanEndY);
    DrawLine(AxisX, ApexFrontY, TPlanEndX, TFrontEndY);
}
void ALabels() {
    Labels(
        21, Times, Italic,
        {{AX - 15 * ScaleX, APlanY - 24 * ScaleY, 0, 0, "A'"}, {AX - 5 * ScaleX, AFrontY - 24 * ScaleY, 0, 0, "A''"}});
}
void ADots() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(AX, AFrontY, FloatScaled{3});
    Dot(AX, APlanY, FloatScaled{3});
}

void LayOutDome() {
    AxisX = 210 * ScaleX;
    PlanCentreY = 414 * ScaleY;
    ArcCentresY = 279 * ScaleY;
    LeftArcCentreX = AxisX - 186 * ScaleX;
    RightArcCentreX = AxisX + 186 * ScaleX;
    ArcRadius = 307 * ScaleY;
    const Crossings apexCrossings = IntersectCircles({LeftArcCentreX, ArcCentresY}, ArcRadius,
                                                     {RightArcCentreX, ArcCentresY}, ArcRadius);
    tx[Apex] = apexCrossings.a.x;
    tz[Apex] = apexCrossings.a.y;
    ApexArcSlope = (tz[Apex] - ArcCentresY) / (tx[Apex] - LeftArcCentreX);
    BaseRadius = apexCrossings.b.x - RightArcCentreX + ArcRadius;
    AX = 44 * ScaleX;
    APlanY = 432 * ScaleY;
    AFrontY = 100 * ScaleY;
}

void SolveTangentLines() {
    const Crossings levelOfAOnArc = IntersectLineCircle({RightArcCentreX, ArcCentresY}, ArcRadius, {0, AFrontY}, 0);
    HFrontStartX = levelOfAOnArc.a.x;
    ParallelFrontX = levelOfAOnArc.a.x;
    ParallelRadius = AxisX - ParallelFrontX;
    const Crossings tangentPoints = TangentPointsFromPoint({AxisX, PlanCentreY}, ParallelRadius, {AX, APlanY});
    KX = tangentPoints.a.x, KPlanY = tangentPoints.a.y;
    HPlanEndX = tangentPoints.b.x, HPlanEndY = tangentPoints.b.y;
    const double hSlope = (KPlanY - APlanY) / (KX - AX);
    HPlanEndX = AxisX + BaseRadius + 20 * ScaleX;
    HPlanEndY = APlanY + (HPlanEndX - AX) * hSlope;
    if (HPlanEndY < ArcCentresY) {
        HPlanEndY = ArcCentresY;
        HPlanEndX = AX + (HPlanEndY - APlanY) / hSlope;
    }
    // The meridian's tangent at the parallel meets the axis in S''.
    const double tangentSlope = (ParallelFrontX - RightArcCentreX) / (ArcCentresY - AFrontY);
    ApexFrontY = AFrontY + (AxisX - ParallelFrontX) * tangentSlope;
    HFrontStartX = std::min(AX, HFrontStartX) - 20 * ScaleX;
}

void DrawGivenDome() {
    Select(DashDotPen(Black));
    DrawLine(AxisX - BaseRadius - 25 * ScaleX, PlanCentreY, AxisX + BaseRadius + 15 * ScaleX, PlanCentreY);
    DrawLine(AxisX, 5 * ScaleY, AxisX, PlanCentreY + BaseRadius + 15 * ScaleY);
    ADots();
    Select(ThickPen(DarkBlue));
    DrawLine(RightArcCentreX - ArcRadius, ArcCentresY, LeftArcCentreX + ArcRadius, ArcCentresY);
    DrawCircleArcBetweenSlopes(LeftArcCentreX, ArcCentresY, ArcRadius, 0, -ApexArcSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(RightArcCentreX, ArcCentresY, ArcRadius, ApexArcSlope, 0, SecondToSecond);
    EllipseOutline({AxisX, PlanCentreY}, BaseRadius);
}

}  // namespace

void Text9_10Page1() { PrintPage(Page1); }
void Text9_10Page2() { PrintPage(Page2); }
void Text9_10Page3() { PrintPage(Page3); }
void Text9_10Page4() { PrintPage(Page4); }

namespace {

void GivenDomeAndPoint() {
    SetCaption("    9.10  Касательная  плоскость");
    LayOutDome();
    SolveTangentLines();
    DrawGivenDome();
    SelectTextColour(BlackText);
    ALabels();
    Text9_10Page1();
}

void HorizontalFront() {
    Line(ThickPen(Red), HFrontStartX, AFrontY, AxisX + BaseRadius + 30 * ScaleX, AFrontY);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(AX, AFrontY, FloatScaled{3});
    Labels(21, Times, Italic, {{AxisX + BaseRadius + 15 * ScaleX, AFrontY - 22 * ScaleY, 0, 0, "h''"}});
    Text9_10Page2();
}

void ParallelOfA() {
    Select(EmeraldPen);
    DrawLine(ParallelFrontX, AFrontY, ParallelFrontX, PlanCentreY);
    DrawLine(AxisX + ParallelRadius, AFrontY, AxisX + ParallelRadius, PlanCentreY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int side : {-1, 1}) {
        Dot(AxisX + side * (ParallelRadius - ScaleX), PlanCentreY, FloatScaled{3});
        Dot(AxisX + side * (ParallelRadius - ScaleX), AFrontY, FloatScaled{3});
    }
    Labels(16, Times, Regular,
           {{AxisX + ParallelRadius, AFrontY - 20 * ScaleY, 0, 0, "1''"},
            {AxisX + ParallelRadius + 5 * ScaleX, PlanCentreY - 18 * ScaleY, 0, 0, "1'"},
            {AxisX - ParallelRadius - 12 * ScaleX, AFrontY - 20 * ScaleY, 0, 0, "2''"},
            {AxisX - ParallelRadius - 15 * ScaleX, PlanCentreY - 18 * ScaleY, 0, 0, "2'"}});
}

void HorizontalPlanAndK() {
    Line(ThickPen(Red), AX, APlanY, HPlanEndX, HPlanEndY);
    Select(ThinPen(Red));
    Dot(KX, KPlanY, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(AX, APlanY, FloatScaled{3});
    Labels(21, Times, Italic, {{HPlanEndX - 15 * ScaleX, HPlanEndY - 25 * ScaleY, 0, 0, "h'"}});
    Labels(20, Times, Italic, {{KX - 25 * ScaleX, KPlanY, 0, 0, "K'"}});
}

void TangencyPointFront() {
    Line(EmeraldPen, KX, KPlanY, KX, AFrontY);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(KX, KPlanY, FloatScaled{3});
    Dot(KX, AFrontY, FloatScaled{3});
    Labels(20, Times, Italic, {{KX - 23 * ScaleX, AFrontY - 22 * ScaleY, 0, 0, "K''"}});
}

void GeneratorPlan() {
    const double tSlope = (PlanCentreY - KPlanY) / (AxisX - KX);
    TPlanEndY = ScreenHeight - 10 * ScaleY;
    TPlanEndX = AxisX + (TPlanEndY - PlanCentreY) / tSlope;
    Line(ThickPen(Red), AxisX, PlanCentreY, TPlanEndX, TPlanEndY);
    Select(ThinPen(Red));
    Dot(KX, KPlanY, FloatScaled{3});
    Labels(21, Times, Italic, {{TPlanEndX - 20 * ScaleX, TPlanEndY - 15 * ScaleY, 0, 0, "t'"}});
    Text9_10Page3();
}

void EnvelopingConeFront() {
    Select(ThickPen(Teal));
    DrawLine(AxisX - ParallelRadius, AFrontY, AxisX, ApexFrontY);
    DrawLine(AxisX + ParallelRadius, AFrontY, AxisX, ApexFrontY);
    Select(ThinPen(Red));
    Dot(AxisX - (ParallelRadius - ScaleX), AFrontY, FloatScaled{3});
    Dot(AxisX + (ParallelRadius - ScaleX), AFrontY, FloatScaled{3});
    Dot(AxisX, ApexFrontY, FloatScaled{3});
    Labels(21, Times, Italic, {{AxisX + 12 * ScaleX, ApexFrontY - 6 * ScaleY, 0, 0, "S''"}});
}

void EnvelopingConePlan() {
    Select(ThickPen(Teal));
    EllipseOutline({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(Red));
    Dot(AxisX, PlanCentreY, FloatScaled{3});
    Dot(KX, KPlanY, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Dot(AxisX - (ParallelRadius - ScaleX), PlanCentreY, FloatScaled{3});
    Dot(AxisX + (ParallelRadius - ScaleX), PlanCentreY, FloatScaled{3});
    Labels(21, Times, Italic, {{AxisX + 5 * ScaleX, PlanCentreY - 20 * ScaleY, 0, 0, "S'"}});
}

void GeneratorFront() {
    const double tSlope = (ApexFrontY - AFrontY) / (AxisX - KX);
    TFrontEndY = ApexFrontY + (TPlanEndX - AxisX) * tSlope;
    Line(ThickPen(Red), AxisX, ApexFrontY, TPlanEndX, TFrontEndY);
    Select(ThinPen(Red));
    Dot(AxisX, ApexFrontY, FloatScaled{3});
    Dot(KX, AFrontY, FloatScaled{3});
    Labels(21, Times, Italic, {{TPlanEndX - 15 * ScaleX, TFrontEndY - 30 * ScaleY, 0, 0, "t''"}});
}

void TangentPlanePage() { Text9_10Page4(); }

void CleanResult() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    DrawGivenDome();
    HLines();
    TLines();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(KX, KPlanY, FloatScaled{3});
    Dot(KX, AFrontY, FloatScaled{3});
    ADots();
    SelectTextColour(BlackText);
    ALabels();
    Labels(21, Times, Italic,
           {{AxisX + BaseRadius + 15 * ScaleX, AFrontY - 22 * ScaleY, 0, 0, "h''"},
            {HPlanEndX - 15 * ScaleX, HPlanEndY - 25 * ScaleY, 0, 0, "h'"},
            {TPlanEndX - 15 * ScaleX, TFrontEndY - 30 * ScaleY, 0, 0, "t''"},
            {TPlanEndX - 20 * ScaleX, TPlanEndY - 15 * ScaleY, 0, 0, "t'"}});
    Labels(20, Times, Italic,
           {{KX - 25 * ScaleX, KPlanY, 0, 0, "K'"}, {KX - 23 * ScaleX, AFrontY - 22 * ScaleY, 0, 0, "K''"}});
}

const StepRoutine Steps[] = {GivenDomeAndPoint,  HorizontalFront,  ParallelOfA,         HorizontalPlanAndK,
                             TangencyPointFront, GeneratorPlan,    EnvelopingConeFront, EnvelopingConePlan,
                             GeneratorFront,     TangentPlanePage, CleanResult};

}  // namespace

void Illustration9_10() { RunStep(Steps); }
