// Illustration 9.10: the plane through a point A that touches a surface of
// revolution, a pointed dome.  It is given by two lines that touch the
// surface: the horizontal line h through A touching the parallel at A's
// height (point of tangency K), and the line t = SK, a generator of the
// cone that envelops the surface along that parallel.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>

namespace {

// The point table, design units: the dome's apex in the frontal view.
enum : int { Apex, PointCount };
PointTable<PointCount> P;
// Both views share one scale: the construction's free points are drawn
// through the frontal view.
const View d(DesignUnits, P, Projection::Plan);

// The dome, design units: its axis x and the centre y of its horizontal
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

constexpr Banded Body = BandedHeight(21.5, 21.5, 21.5, 20.5);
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
    d.Line(Pt{HFrontStartX, AFrontY}, Pt{AxisX + BaseRadius + 30, AFrontY});
    d.Line(Pt{AX, APlanY}, Pt{HPlanEndX, HPlanEndY});
}
void TLines() {
    Select(ThickPen(Red));
    d.Line(Pt{AxisX, PlanCentreY}, Pt{TPlanEndX, TPlanEndY});
    d.Line(Pt{AxisX, ApexFrontY}, Pt{TPlanEndX, TFrontEndY});
}
void ALabels() {
    d.Labels(21, Times, Italic, {FreeLabel{{AX, APlanY}, -15, -24, "A'"}, {{AX, AFrontY}, -5, -24, "A''"}});
}
void ADots() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({Pt{AX, AFrontY}}, 3);
    d.Dots({Pt{AX, APlanY}}, 3);
}

void LayOutDome() {
    AxisX = 210;
    PlanCentreY = 414;
    ArcCentresY = 279;
    LeftArcCentreX = AxisX - 186;
    RightArcCentreX = AxisX + 186;
    ArcRadius = 307;
    const Crossings apexCrossings = IntersectCircles({LeftArcCentreX, ArcCentresY}, ArcRadius,
                                                     {RightArcCentreX, ArcCentresY}, ArcRadius);
    d.Set(Apex, apexCrossings.a);
    ApexArcSlope = (P[Apex].y - ArcCentresY) / (P[Apex].x - LeftArcCentreX);
    BaseRadius = apexCrossings.b.x - RightArcCentreX + ArcRadius;
    AX = 44;
    APlanY = 432;
    AFrontY = 100;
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
    HPlanEndX = AxisX + BaseRadius + 20;
    HPlanEndY = APlanY + (HPlanEndX - AX) * hSlope;
    if (HPlanEndY < ArcCentresY) {
        HPlanEndY = ArcCentresY;
        HPlanEndX = AX + (HPlanEndY - APlanY) / hSlope;
    }
    // The meridian's tangent at the parallel meets the axis in S''.
    const double tangentSlope = (ParallelFrontX - RightArcCentreX) / (ArcCentresY - AFrontY);
    ApexFrontY = AFrontY + (AxisX - ParallelFrontX) * tangentSlope;
    HFrontStartX = std::min(AX, HFrontStartX) - 20;
}

void DrawGivenDome() {
    Select(DashDotPen(Black));
    d.Line(Pt{AxisX - BaseRadius - 25, PlanCentreY}, Pt{AxisX + BaseRadius + 15, PlanCentreY});
    d.Line(Pt{AxisX, 5}, Pt{AxisX, PlanCentreY + BaseRadius + 15});
    ADots();
    Select(ThickPen(DarkBlue));
    d.Line(Pt{RightArcCentreX - ArcRadius, ArcCentresY}, Pt{LeftArcCentreX + ArcRadius, ArcCentresY});
    d.CircleArc(Pt{LeftArcCentreX, ArcCentresY}, ArcRadius, 0, -ApexArcSlope, FirstToFirst);
    d.CircleArc(Pt{RightArcCentreX, ArcCentresY}, ArcRadius, ApexArcSlope, 0, SecondToSecond);
    d.EllipseOutline({AxisX, PlanCentreY}, BaseRadius);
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
    d.Line(ThickPen(Red), Pt{HFrontStartX, AFrontY}, Pt{AxisX + BaseRadius + 30, AFrontY});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({Pt{AX, AFrontY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{AxisX + BaseRadius, AFrontY}, 15, -22, "h''"}});
    Text9_10Page2();
}

void ParallelOfA() {
    Select(EmeraldPen);
    d.Line(Pt{ParallelFrontX, AFrontY}, Pt{ParallelFrontX, PlanCentreY});
    d.Line(Pt{AxisX + ParallelRadius, AFrontY}, Pt{AxisX + ParallelRadius, PlanCentreY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int side : {-1, 1}) {
        d.Dots({Pt{AxisX + side * (ParallelRadius - 1), PlanCentreY}}, 3);
        d.Dots({Pt{AxisX + side * (ParallelRadius - 1), AFrontY}}, 3);
    }
    d.Labels(16, Times, Regular,
             {FreeLabel{{AxisX + ParallelRadius, AFrontY}, 0, -20, "1''"},
              {{AxisX + ParallelRadius, PlanCentreY}, 5, -18, "1'"},
              {{AxisX - ParallelRadius, AFrontY}, -12, -20, "2''"},
              {{AxisX - ParallelRadius, PlanCentreY}, -15, -18, "2'"}});
}

void HorizontalPlanAndK() {
    d.Line(ThickPen(Red), Pt{AX, APlanY}, Pt{HPlanEndX, HPlanEndY});
    Select(ThinPen(Red));
    d.Dots({Pt{KX, KPlanY}}, 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({Pt{AX, APlanY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{HPlanEndX, HPlanEndY}, -15, -25, "h'"}});
    d.Labels(20, Times, Italic, {FreeLabel{{KX, KPlanY}, -25, 0, "K'"}});
}

void TangencyPointFront() {
    d.Line(EmeraldPen, Pt{KX, KPlanY}, Pt{KX, AFrontY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{KX, KPlanY}}, 3);
    d.Dots({Pt{KX, AFrontY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{KX, AFrontY}, -23, -22, "K''"}});
}

void GeneratorPlan() {
    const double tSlope = (PlanCentreY - KPlanY) / (AxisX - KX);
    // t' ends 10 units above the bottom of the 600-unit high drawing.
    TPlanEndY = 600 - 10;
    TPlanEndX = AxisX + (TPlanEndY - PlanCentreY) / tSlope;
    d.Line(ThickPen(Red), Pt{AxisX, PlanCentreY}, Pt{TPlanEndX, TPlanEndY});
    Select(ThinPen(Red));
    d.Dots({Pt{KX, KPlanY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{TPlanEndX, TPlanEndY}, -20, -15, "t'"}});
    Text9_10Page3();
}

void EnvelopingConeFront() {
    Select(ThickPen(Teal));
    d.Line(Pt{AxisX - ParallelRadius, AFrontY}, Pt{AxisX, ApexFrontY});
    d.Line(Pt{AxisX + ParallelRadius, AFrontY}, Pt{AxisX, ApexFrontY});
    Select(ThinPen(Red));
    d.Dots({Pt{AxisX - (ParallelRadius - 1), AFrontY}}, 3);
    d.Dots({Pt{AxisX + (ParallelRadius - 1), AFrontY}}, 3);
    d.Dots({Pt{AxisX, ApexFrontY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{AxisX, ApexFrontY}, 12, -6, "S''"}});
}

void EnvelopingConePlan() {
    Select(ThickPen(Teal));
    d.EllipseOutline({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(Red));
    d.Dots({Pt{AxisX, PlanCentreY}}, 3);
    d.Dots({Pt{KX, KPlanY}}, 3);
    Select(ThinPen(DarkBlue));
    d.Dots({Pt{AxisX - (ParallelRadius - 1), PlanCentreY}}, 3);
    d.Dots({Pt{AxisX + (ParallelRadius - 1), PlanCentreY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{AxisX, PlanCentreY}, 5, -20, "S'"}});
}

void GeneratorFront() {
    const double tSlope = (ApexFrontY - AFrontY) / (AxisX - KX);
    TFrontEndY = ApexFrontY + (TPlanEndX - AxisX) * tSlope;
    d.Line(ThickPen(Red), Pt{AxisX, ApexFrontY}, Pt{TPlanEndX, TFrontEndY});
    Select(ThinPen(Red));
    d.Dots({Pt{AxisX, ApexFrontY}}, 3);
    d.Dots({Pt{KX, AFrontY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{TPlanEndX, TFrontEndY}, -15, -30, "t''"}});
}

void TangentPlanePage() { Text9_10Page4(); }

void CleanResult() {
    ClearUpToPage(400, 0);
    DrawGivenDome();
    HLines();
    TLines();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{KX, KPlanY}}, 3);
    d.Dots({Pt{KX, AFrontY}}, 3);
    ADots();
    SelectTextColour(BlackText);
    ALabels();
    d.Labels(21, Times, Italic,
             {FreeLabel{{AxisX + BaseRadius, AFrontY}, 15, -22, "h''"},
              {{HPlanEndX, HPlanEndY}, -15, -25, "h'"},
              {{TPlanEndX, TFrontEndY}, -15, -30, "t''"},
              {{TPlanEndX, TPlanEndY}, -20, -15, "t'"}});
    d.Labels(20, Times, Italic, {FreeLabel{{KX, KPlanY}, -25, 0, "K'"}, {{KX, AFrontY}, -23, -22, "K''"}});
}

const StepRoutine Steps[] = {GivenDomeAndPoint,  HorizontalFront,  ParallelOfA,         HorizontalPlanAndK,
                             TangencyPointFront, GeneratorPlan,    EnvelopingConeFront, EnvelopingConePlan,
                             GeneratorFront,     TangentPlanePage, CleanResult};

}  // namespace

void Illustration9_10() { RunStep(Steps); }
