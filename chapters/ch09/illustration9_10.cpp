// Illustration 9.10: the plane through a point A that touches a surface of
// revolution, a pointed dome.  It is given by two lines that touch the
// surface: the horizontal line h through A touching the parallel at A's
// height (point of tangency K), and the line t = SK, a generator of the
// cone that envelops the surface along that parallel.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The dome, design units: its axis x and the centre y of its horizontal
// view; its meridian two arcs of ArcRadius about centres at ArcCentresY,
// ArcCentreOffset to the left and right of the axis, meeting at the apex.
constexpr double AxisX = 210, PlanCentreY = 414, ArcCentresY = 279, ArcCentreOffset = 186, ArcRadius = 307;
constexpr double LeftArcCentreX = AxisX - ArcCentreOffset, RightArcCentreX = AxisX + ArcCentreOffset;
// The point A: its x and its horizontal and frontal y.
constexpr double AX = 44, APlanY = 432, AFrontY = 100;
// h'' runs from HFrontLead left of A'' (or of the parallel, if further
// left) to HFrontRunOut right of the base; h' to HPlanRunOut right of the
// base, or to the arc centres' height if it gets there first; t' ends 10
// units above the bottom of the 600-unit high drawing.
constexpr double HFrontLead = 20, HFrontRunOut = 30, HPlanRunOut = 20, TPlanEndY = 600 - 10;
// The plan's level centre line runs past the base by these lengths left
// and right, its upright one from AxisTopY to CentreLineRunOut below the
// base; the rings at the parallel's ends sit RingInset inside them.
constexpr double CentreLineLeftRunOut = 25, CentreLineRunOut = 15, AxisTopY = 5, RingInset = 1;

// ---------------------------------------------------------- construction
// The meridian's arcs meet at the apex above and below the arc centres'
// line; the lower meeting gives the base's radius.
const Crossings ArcMeetings = CircleMeetsCircle({LeftArcCentreX, ArcCentresY}, ArcRadius,
                                                {RightArcCentreX, ArcCentresY}, ArcRadius);
const double BaseRadius = ArcMeetings.b.x - RightArcCentreX + ArcRadius;
// The parallel at A's height: the x of its meridian point in the frontal
// view and its radius.
const double ParallelFrontX = LineMeetsCircle({RightArcCentreX, ArcCentresY}, ArcRadius, {0, AFrontY}, 0).a.x;
const double ParallelRadius = AxisX - ParallelFrontX;
const double HFrontStartX = std::min(AX, ParallelFrontX) - HFrontLead;

// The point table, design units (X, Y the horizontal view, Z the frontal
// one): the dome's apex; A; the point of tangency K; S, the apex of the
// cone that envelops the dome along the parallel; the end of h' and the
// end of t = SK.
enum : int { Apex, A, K, S, HPlanEnd, TEnd, PointCount };

// h' through A' touches the parallel at K'; the meridian's tangent at the
// parallel meets the axis in S''; t' runs from S' through K' and t'' from
// S'' through K'' to the same x.  It runs once, as the program starts.
[[gnu::cold]] PointTable<PointCount> Construct() {
    PointTable<PointCount> t;
    t[Apex] = Pt3{ArcMeetings.a.x, PlanCentreY, ArcMeetings.a.y};
    t[A] = Pt3{AX, APlanY, AFrontY};
    const Crossings tangentPoints = CircleTangentsFromPoint({AxisX, PlanCentreY}, ParallelRadius, {AX, APlanY});
    t[K] = Pt3{tangentPoints.a.x, tangentPoints.a.y, AFrontY};
    const Pt aPlan = {AX, APlanY}, kPlan = tangentPoints.a, planCentre = {AxisX, PlanCentreY};
    const double hSlope = Slope(aPlan, kPlan);
    Pt hEnd = PointAtX(aPlan, hSlope, AxisX + BaseRadius + HPlanRunOut);
    if (hEnd.y < ArcCentresY) hEnd = PointAtY(aPlan, hSlope, ArcCentresY);
    t[HPlanEnd] = Pt3{hEnd.x, hEnd.y, AFrontY};
    // The meridian's tangent at the parallel is square to the arc's radius
    // there.
    const double tangentSlope = (ParallelFrontX - RightArcCentreX) / (ArcCentresY - AFrontY);
    const Pt sFront = PointAtX({ParallelFrontX, AFrontY}, tangentSlope, AxisX);
    t[S] = Pt3{AxisX, PlanCentreY, sFront.y};
    const Pt tEndPlan = PointAtY(planCentre, Slope(kPlan, planCentre), TPlanEndY);
    const Pt tEndFront = PointAtX(sFront, Slope({kPlan.x, AFrontY}, sFront), tEndPlan.x);
    t[TEnd] = Pt3{tEndPlan.x, TPlanEndY, tEndFront.y};
    return t;
}
PointTable<PointCount> P = Construct();
// Both views share one scale: free points are drawn through the plan.
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ names
// Each point's names, once per view (the plan d, the front view), in 21
// units italic but K's (20 units).  h'' stands right of the base's
// meridian end, the parallel's ends 1 and 2 (16 units, upright) over
// their points in both views.
const TableLabel PlanNameOfA[] = {{A, -15, -24, "A'"}}, FrontNameOfA[] = {{A, -5, -24, "A''"}};
const TableLabel PlanNameOfK[] = {{K, -25, 0, "K'"}}, FrontNameOfK[] = {{K, -23, -22, "K''"}};
const TableLabel PlanNameOfH[] = {{HPlanEnd, -15, -25, "h'"}};
const TableLabel PlanNameOfT[] = {{TEnd, -20, -15, "t'"}}, FrontNameOfT[] = {{TEnd, -15, -30, "t''"}};
const TableLabel PlanNameOfS[] = {{S, 5, -20, "S'"}}, FrontNameOfS[] = {{S, 12, -6, "S''"}};
const FreeLabel FrontNameOfH = {{AxisX + BaseRadius, AFrontY}, 15, -22, "h''"};
const FreeLabel ParallelEndNames[] = {{{AxisX + ParallelRadius, AFrontY}, 0, -20, "1''"},
                                      {{AxisX + ParallelRadius, PlanCentreY}, 5, -18, "1'"},
                                      {{AxisX - ParallelRadius, AFrontY}, -12, -20, "2''"},
                                      {{AxisX - ParallelRadius, PlanCentreY}, -15, -18, "2'"}};
void Names(const View& v, std::span<const TableLabel> names) { v.Labels(21, Times, Italic, names); }
void NamesOfK(const View& v, std::span<const TableLabel> names) { v.Labels(20, Times, Italic, names); }

// The slope of the left meridian arc's radius to the apex.
double ApexArcSlope() { return (P[Apex].z - ArcCentresY) / (P[Apex].x - LeftArcCentreX); }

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

constexpr Banded Body = Height15From(21, 21.5, 21.5, 21.5, 20.5);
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
    d.Line(Pt{HFrontStartX, AFrontY}, Pt{AxisX + BaseRadius + HFrontRunOut, AFrontY});
    d.Line(d.Stored(A), d.Stored(HPlanEnd));
}
void TLines() {
    Select(ThickPen(Red));
    d.Line(d.Stored(S), d.Stored(TEnd));
    d.Line(front.Stored(S), front.Stored(TEnd));
}
void ALabels() {
    Names(d, PlanNameOfA);
    Names(front, FrontNameOfA);
}
void ADots() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A)}, 3);
    d.Dots({d.Stored(A)}, 3);
}

void DrawGivenDome() {
    Select(DashDotPen(Black));
    d.Line(Pt{AxisX - BaseRadius - CentreLineLeftRunOut, PlanCentreY},
           Pt{AxisX + BaseRadius + CentreLineRunOut, PlanCentreY});
    d.Line(Pt{AxisX, AxisTopY}, Pt{AxisX, PlanCentreY + BaseRadius + CentreLineRunOut});
    ADots();
    Select(ThickPen(DarkBlue));
    d.Line(Pt{RightArcCentreX - ArcRadius, ArcCentresY}, Pt{LeftArcCentreX + ArcRadius, ArcCentresY});
    d.Arc(Pt{LeftArcCentreX, ArcCentresY}, ArcRadius, 0, -ApexArcSlope(), FirstToFirst);
    d.Arc(Pt{RightArcCentreX, ArcCentresY}, ArcRadius, ApexArcSlope(), 0, SecondToSecond);
    d.Circle({AxisX, PlanCentreY}, BaseRadius);
}

}  // namespace

void Text9_10Page1() { PrintPage(Page1); }
void Text9_10Page2() { PrintPage(Page2); }
void Text9_10Page3() { PrintPage(Page3); }
void Text9_10Page4() { PrintPage(Page4); }

namespace {

void GivenDomeAndPoint() {
    SetCaption("    9.10  Касательная  плоскость");
    DrawGivenDome();
    SelectTextColour(BlackText);
    ALabels();
    Text9_10Page1();
}

void HorizontalFront() {
    d.Line(ThickPen(Red), Pt{HFrontStartX, AFrontY}, Pt{AxisX + BaseRadius + HFrontRunOut, AFrontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A)}, 3);
    d.Labels(21, Times, Italic, {FrontNameOfH});
    Text9_10Page2();
}

void ParallelOfA() {
    Select(EmeraldPen);
    d.Line(Pt{ParallelFrontX, AFrontY}, Pt{ParallelFrontX, PlanCentreY});
    d.Line(Pt{AxisX + ParallelRadius, AFrontY}, Pt{AxisX + ParallelRadius, PlanCentreY});
    Select(ThickPen(DarkBlue));
    d.Circle({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int side : {-1, 1}) {
        d.Dots({Pt{AxisX + side * (ParallelRadius - RingInset), PlanCentreY}}, 3);
        d.Dots({Pt{AxisX + side * (ParallelRadius - RingInset), AFrontY}}, 3);
    }
    for (const FreeLabel& name : ParallelEndNames) d.Labels(16, Times, Regular, {name});
}

void HorizontalPlanAndK() {
    d.Line(ThickPen(Red), d.Stored(A), d.Stored(HPlanEnd));
    Select(ThinPen(Red));
    d.Dots({d.Stored(K)}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(A)}, 3);
    Names(d, PlanNameOfH);
    NamesOfK(d, PlanNameOfK);
}

void TangencyPointFront() {
    d.Line(EmeraldPen, d.Stored(K), front.Stored(K));
    d.Dots(ThinPen(Red), ColorBrush(White), {d.Stored(K)}, 3);
    d.Dots({front.Stored(K)}, 3);
    NamesOfK(front, FrontNameOfK);
}

void GeneratorPlan() {
    d.Line(ThickPen(Red), d.Stored(S), d.Stored(TEnd));
    Select(ThinPen(Red));
    d.Dots({d.Stored(K)}, 3);
    Names(d, PlanNameOfT);
    Text9_10Page3();
}

void EnvelopingConeFront() {
    Select(ThickPen(Teal));
    d.Line(Pt{AxisX - ParallelRadius, AFrontY}, front.Stored(S));
    d.Line(Pt{AxisX + ParallelRadius, AFrontY}, front.Stored(S));
    Select(ThinPen(Red));
    d.Dots({Pt{AxisX - (ParallelRadius - RingInset), AFrontY}}, 3);
    d.Dots({Pt{AxisX + (ParallelRadius - RingInset), AFrontY}}, 3);
    d.Dots({front.Stored(S)}, 3);
    Names(front, FrontNameOfS);
}

void EnvelopingConePlan() {
    Select(ThickPen(Teal));
    d.Circle({AxisX, PlanCentreY}, ParallelRadius);
    Select(ThinPen(Red));
    d.Dots({d.Stored(S)}, 3);
    d.Dots({d.Stored(K)}, 3);
    Select(ThinPen(DarkBlue));
    d.Dots({Pt{AxisX - (ParallelRadius - RingInset), PlanCentreY}}, 3);
    d.Dots({Pt{AxisX + (ParallelRadius - RingInset), PlanCentreY}}, 3);
    Names(d, PlanNameOfS);
}

void GeneratorFront() {
    d.Line(ThickPen(Red), front.Stored(S), front.Stored(TEnd));
    Select(ThinPen(Red));
    d.Dots({front.Stored(S)}, 3);
    d.Dots({front.Stored(K)}, 3);
    Names(front, FrontNameOfT);
}

void TangentPlanePage() { Text9_10Page4(); }

void CleanResult() {
    ClearUpToPage(400, 0);
    DrawGivenDome();
    HLines();
    TLines();
    d.Dots(ThinPen(Red), ColorBrush(White), {d.Stored(K)}, 3);
    d.Dots({front.Stored(K)}, 3);
    ADots();
    SelectTextColour(BlackText);
    ALabels();
    d.Labels(21, Times, Italic, {FrontNameOfH});
    Names(d, PlanNameOfH);
    Names(front, FrontNameOfT);
    Names(d, PlanNameOfT);
    NamesOfK(d, PlanNameOfK);
    NamesOfK(front, FrontNameOfK);
}

const StepRoutine Steps[] = {GivenDomeAndPoint,  HorizontalFront,  ParallelOfA,         HorizontalPlanAndK,
                             TangencyPointFront, GeneratorPlan,    EnvelopingConeFront, EnvelopingConePlan,
                             GeneratorFront,     TangentPlanePage, CleanResult};

}  // namespace

void Illustration9_10() { RunStep(Steps); }
