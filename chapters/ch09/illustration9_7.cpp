// Illustration 9.7: a plane in general position cuts a right cylinder that
// stands on the horizontal plane.  The cylinder's surface projects onto its
// base curve, so every point of the section comes from a point of the base
// curve, whose frontal line in the cutting plane gives its frontal
// projection.  The first example, a circular cylinder, is cut in a whole
// ellipse (twenty points one press after another: steps 1 and 2 run twenty
// times); the second, an elliptic cylinder whose base the horizontal trace
// crosses, in a truncated one (steps 9 and 10 run fourteen times).
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace ill9_7 {
// The frontal projections of the section's points, design units, drawn at
// their whole device pixels as the corners of its curve: first the points
// of a cycle, one a press, then the curve's finer points, which take their
// place (81 in the first example, the last the first again; 60 in the
// second, from A to B and back to A).  CyclePlanY holds the horizontal y of
// each cycle point (its x is the frontal one's).
std::array<Pt, 81> SectionFront;
std::array<double, 20> CyclePlanY;
}  // namespace ill9_7

namespace {

using namespace ill9_7;

// The projection axis's height and its right end, and the height of the
// cylinder's top in the front view, design units.
constexpr double AxisY = 250, AxisRight = 450, TopY = 30;

// The point table, design units (X, Y the horizontal view, Z the frontal
// one): in the second example A and B, where the horizontal trace crosses
// the base curve; the base curve's centre.
enum : int { A, B, BaseCentre, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The section's points, each at its whole device pixel with its dot and
// labels about that pixel.
const View onPixels(DesignUnitsOnPixels, P, Projection::Plan);

// The example's cylinder, design units: its base curve, an ellipse about
// (BaseX, BaseY) in the horizontal view.  The plane's traces meet the axis X
// at TracesMeetX: h' runs to (PlanTraceEndX, PlanTraceEndY), f'' to
// (FrontTraceEndX, FrontTraceEndY), crossing the cylinder's right outline
// at OutlineCrossY and its top at TopCrossX.
double BaseX, BaseY, BaseA, BaseB;
double TracesMeetX, PlanTraceEndX, PlanTraceEndY, FrontTraceEndX, FrontTraceEndY;
double PlanTraceSlope, FrontTraceSlope, OutlineCrossY, TopCrossX;
// The base point being built: its parameter on the base curve and the step
// to the next; M' and the x of N' on h'.  In the second example the
// parameters of A and the fifth of the arc from A to B.
double BaseAngle, AngleStep, PointX, PointY, TraceFootX;
double AngleAtA, ArcFifth;

// The current point of a point cycle.
int CurrentPoint = 0;

// clang-format off
const TextLine Page1Lines[] = {
    {465, 20, "Плоскость  пересекает  прямой"},
    {438, 40, "круговой  цилиндр  либо  по  прямым  –"},
    {438, 60, "образующим,  либо  по  эллипсу."},
    {465, 80, "По  образующим  –  только  тогда,"},
    {438, 100, "когда  плоскость  параллельна"},
    {438, 120, "образующим  цилиндра."},
    {465, 140, "Эллипс  сечения  просто  построить"},
    {438, 160, "с  помощью  фронталей  (или  горизон-"},
    {438, 180, "талей)  секущей  плоскости."},
};
// clang-format on
// clang-format off
const TextLine Page2Lines[] = {
    {465, 10, "Прямой  эллиптический  цилиндр"},
    {438, 30, "плоскость  также  пересекает  либо  по"},
    {438, 50, "прямым  –  образующим,  либо  по  эл-"},
    {438, 70, "липсу."},
    {465, 90, "Эллипс  сечения  может  быть  пол-"},
    {438, 110, "ным  или  усечённым.  На  чертеже"},
    {438, 130, "показан  усечённый  эллипс."},
    {465, 150, "Сечение  цилиндра  общего  вида,"},
    {438, 170, "занимающего  проецирующее  поло-"},
    {438, 190, "жение,  просто  построить  с  помощью"},
    {438, 210, "фронталей  (или  горизонталей)."},
};
// clang-format on

// The labels of the cycle points: offsets of the one-prime label from M'
// and of the two-prime label from M''.
struct PointLabels {
    double dx1, dy1, dx2, dy2;
};
// clang-format off
const PointLabels Example1Labels[20] = {
    {6, 5, 6, -13},     {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},
    {-4, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-27, -6, -30, -10},
    {-27, -6, -30, -8}, {-27, -6, -30, -8}, {-22, 0, -15, 6},   {-15, 5, -15, 6},   {-10, 5, -15, 6},
    {-10, 5, -15, 6},   {-10, 5, -15, 6},   {-5, 4, -10, -18},  {-23, -10, -10, -18}, {-23, -10, 8, -9},
};
// clang-format on
// clang-format off
const PointLabels Example2Labels[14] = {
    {-6, 5, -6, 5},      {-4, 5, -6, 5},    {-4, 5, -6, 5},   {-4, 5, -6, 5},   {-4, 5, -6, 5},
    {-4, 5, -6, 5},      {-1, 5, -6, 5},    {-15, -10, -20, -11}, {-16, -10, -20, -8}, {-22, -6, -12, 5},
    {-20, 0, -12, 5},    {-20, 0, -12, 5},  {-20, 0, -12, 5}, {-20, 2, -12, -18},
};
// clang-format on

void GivenEllipticCylinder();
bool SecondExample() { return StepReached(GivenEllipticCylinder); }
// The first of the cycle's points, and the number it labels point j with.
int FirstPoint() { return SecondExample() ? 1 : 0; }
int PointNumber(int j) { return j - FirstPoint() + 1; }

// Example 1 or 2: the base curve, its centre, the traces.
void SetExample(int example) {
    if (example == 1) {
        BaseX = 180;
        BaseY = AxisY + 140;
        BaseA = 110;
        BaseB = 110;
        FrontTraceEndX = BaseX - BaseA - 10;
        TracesMeetX = BaseX + BaseA + 150;
        PlanTraceEndY = 560;
    } else {
        BaseX = 205;
        BaseY = AxisY + 150;
        BaseA = 150;
        BaseB = 100;
        FrontTraceEndX = 45;
        TracesMeetX = BaseX + BaseA + 75;
        PlanTraceEndY = 550;
    }
    plan.Set(BaseCentre, BaseX, BaseY);
    FrontTraceEndY = TopY - 25;
    PlanTraceEndX = 210;
    PlanTraceSlope = (PlanTraceEndY - AxisY) / (PlanTraceEndX - TracesMeetX);
    FrontTraceSlope = (FrontTraceEndY - AxisY) / (FrontTraceEndX - TracesMeetX);
    OutlineCrossY = (BaseX + BaseA - TracesMeetX) * FrontTraceSlope + AxisY;
    TopCrossX = (TopY - FrontTraceEndY) / FrontTraceSlope + FrontTraceEndX;
}

void BaseCurve() { plan.EllipseOutline({BaseX, BaseY}, BaseA, BaseB); }
void CylinderCentreLines() {
    Select(DashDotPen(Black));
    plan.Line(Pt{BaseX, TopY - 5}, Pt{BaseX, AxisY + 5});
    plan.Line(Pt{BaseX, BaseY - BaseB - 5}, Pt{BaseX, BaseY + BaseB + 5});
    plan.Line(Pt{BaseX - BaseA - 5, BaseY}, Pt{BaseX + BaseA + 5, BaseY});
}
// The traces with the frontal trace's part behind the cylinder dashed.
void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    plan.Line(Pt{FrontTraceEndX, FrontTraceEndY}, Pt{TopCrossX, TopY});
    plan.Path({{BaseX + BaseA, OutlineCrossY}, {TracesMeetX, AxisY}, {PlanTraceEndX, PlanTraceEndY}});
    plan.Line(DashedPen(Blue), Pt{TopCrossX, TopY}, Pt{BaseX + BaseA, OutlineCrossY});
}
void WholeTraces() {
    plan.Path(ThickPen(DarkBlue),
              {{FrontTraceEndX, FrontTraceEndY}, {TracesMeetX, AxisY}, {PlanTraceEndX, PlanTraceEndY}});
}

void AxisLabel() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {FreeLabel{{0, 0}, 10, 250 - 20, "X"}});
}

void CylinderAndPlane() {
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    Select(ColorBrush(White));
    plan.Rectangle({BaseX - BaseA, AxisY}, {BaseX + BaseA, TopY});
    PlaneTraces();
    CylinderCentreLines();
    AxisLabel();
}

// ------------------------------------------------------------ the points
// Point j of the section: its frontal projection, a corner of the section's
// curve.
void SetSectionPoint(int j, Pt p) { SectionFront[j] = p; }

// The section point of the base point at parameter BaseAngle, stored as
// point j (and its horizontal y when `cycle`).
void SectionPoint(int j, bool cycle) {
    PointX = BaseX + BaseA * std::cos(BaseAngle);
    PointY = BaseY + BaseB * std::sin(BaseAngle);
    TraceFootX = (PointY - PlanTraceEndY) / PlanTraceSlope + PlanTraceEndX;
    SetSectionPoint(j, {PointX, AxisY + (PointX - TraceFootX) * FrontTraceSlope});
    if (cycle) CyclePlanY[j] = PointY;
}

// The construction of the current point: M'N', the link N'N'', N''M'' and
// the link M''M' (in the given pens, or all white).
void PointPath(bool erase) {
    const double fy = SectionFront[CurrentPoint].y;
    plan.Line(erase ? ThinPen(White) : ThinPen(DarkBlue), Pt{PointX, PointY}, Pt{TraceFootX, PointY});
    plan.Line(erase ? ThinPen(White) : ThinPen(Green), Pt{TraceFootX, PointY}, Pt{TraceFootX, AxisY});
    plan.Line(erase ? ThinPen(White) : ThinPen(DarkBlue), Pt{TraceFootX, AxisY}, Pt{PointX, fy});
    plan.Line(erase ? ThinPen(White) : ThinPen(Green), Pt{PointX, fy}, Pt{PointX, PointY});
}

// Cycle point j in the horizontal view.
Pt CyclePlan(int j) { return {SectionFront[j].x, CyclePlanY[j]}; }

void CyclePointLabel(int j) {
    const int n = PointNumber(j);
    const PointLabels& l = SecondExample() ? Example2Labels[n - 1] : Example1Labels[n - 1];
    char one[8], two[8];
    FormatText(one, "%i'", n);
    FormatText(two, "%i''", n);
    SelectTextColour(BlackText);
    onPixels.Labels(17, Times, Regular,
                    {FreeLabel{CyclePlan(j), l.dx1, l.dy1, one}, {SectionFront[j], l.dx2, l.dy2, two}});
}

// The dots (and the labels, printed again over themselves where an erasing
// line crossed them) of every point built so far.
void BuiltPoints(bool labels) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int j = FirstPoint(); j <= CurrentPoint; ++j) onPixels.Dots({CyclePlan(j), SectionFront[j]});
    if (labels)
        for (int j = FirstPoint(); j <= CurrentPoint; ++j) CyclePointLabel(j);
}

void MeetingDots() {
    for (int i : {A, B}) plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(i), front.Stored(i)});
}
void MeetingLabels() {
    SelectTextColour(BlackText);
    plan.Labels(18, Times, Italic, {{A, 9, -8, "A'"}, {B, 4, 0, "B'"}});
    front.Labels(18, Times, Italic, {{A, 6, 3, "A''"}, {B, 6, 3, "B''"}});
}

// Step 2 or 10: the current point's construction goes, what it crossed is
// drawn again.
void ClearPoint() {
    PointPath(true);
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    plan.Path({{BaseX - BaseA, TopY}, {BaseX - BaseA, AxisY}, {BaseX + BaseA, AxisY}, {BaseX + BaseA, TopY}});
    plan.Line(Pt{PlanTraceEndX, PlanTraceEndY}, Pt{TracesMeetX, AxisY});
    PlaneTraces();
    CylinderCentreLines();
    if (SecondExample()) {
        MeetingDots();
        MeetingLabels();
    }
    BuiltPoints(true);
    AxisLabel();
}

// Steps 4 and 12: the cylinder below the plane with the section filled.
void CutSolid(int fillPoints, int contourPoint, int lastPoint) {
    ClearUpToPage(AxisRight - 40, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    Select(BlushBrush);
    onPixels.FilledPointPath(SectionFront.data(), fillPoints + 1);
    if (contourPoint == 40) plan.FilledEllipse(plan.Stored(BaseCentre), BaseA, BaseB);
    else plan.Chord({BaseX, BaseY}, BaseA, BaseB, plan.Stored(A), plan.Stored(B));
    WholeTraces();
    const Pt c = SectionFront[contourPoint];
    if (contourPoint == 40) {
        const Pt first = SectionFront[0];
        onPixels.Path({first, {first.x, AxisY}, {c.x, AxisY}, c});
    } else {
        onPixels.Path({c, {c.x, AxisY}, {P[B].x, AxisY}});
    }
    onPixels.PointPath(SectionFront.data(), fillPoints + 1);
    Select(ThickPen(DarkRed));
    for (int p = contourPoint; p <= lastPoint; ++p) onPixels.Line(SectionFront[p], Pt{SectionFront[p].x, AxisY});
    AxisLabel();
}

}  // namespace

namespace {

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page1);
const PageDescription Page2 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page2);

}  // namespace

void Text9_7Page1() { PrintPage(Page1); }

void Text9_7Page2() { PrintPage(Page2); }

namespace {

void GivenCircularCylinder() {
    SetCaption("    9.7  Цилиндр  и  плоскость");
    SetExample(1);
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThinPen(Black));
    plan.Dots({{TopCrossX, TopY}, {BaseX + BaseA, OutlineCrossY}});
    CylinderAndPlane();
    Text9_7Page1();
    CurrentPoint = 0;
    BaseAngle = 0;
    AngleStep = 0.1 * Pi;
}

void NextSectionPoint() {
    SectionPoint(CurrentPoint, true);
    PointPath(false);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Dots({{PointX, PointY}});
    onPixels.Dots({SectionFront[CurrentPoint]});
    CyclePointLabel(CurrentPoint);
}

void SectionPointCleared() {
    ClearPoint();
    if (CurrentPoint < 19) {
        ++CurrentPoint;
        BaseAngle -= AngleStep;
        GoToStep(NextSectionPoint);
    }
}

void TruncatedPointCleared() {
    ClearPoint();
    if (CurrentPoint < 14) {
        GoToStep(NextSectionPoint);
        BaseAngle += AngleStep;
        ++CurrentPoint;
    }
}

void WholeEllipse() {
    BaseAngle = 0;
    AngleStep = 0.025 * Pi;
    for (CurrentPoint = 0; CurrentPoint < 80; ++CurrentPoint) {
        SectionPoint(CurrentPoint, false);
        BaseAngle -= AngleStep;
    }
    SetSectionPoint(80, SectionFront[0]);
    Select(DashedPen(Blue));
    onPixels.PointPath(SectionFront.data(), 41);
    Select(ThickPen(DarkBlue));
    onPixels.PointPath(&SectionFront[40], 41);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int p = 0; p <= 80; p += 4) onPixels.Dots({SectionFront[p]});
}

void CutAlongEllipse() { CutSolid(80, 40, 79); }

void SectionFaceHatched() {
    Select(ThickPen(DarkRed));
    for (int p = 40; p <= 79; ++p) onPixels.Line(SectionFront[p], Pt{SectionFront[p].x, AxisY});
}

void GivenEllipticCylinder() {
    ClearScreen();
    SetExample(2);
    CylinderAndPlane();
    Text9_7Page2();
}

void BaseMeetsTrace() {
    const Crossings aAndBOnBase = IntersectLineEllipse(BaseX, BaseY, BaseA, BaseB, TracesMeetX, AxisY, PlanTraceSlope);
    plan.Set(A, aAndBOnBase.a);
    plan.Set(B, aAndBOnBase.b);
    P[A].z = P[B].z = AxisY;
    SetSectionPoint(0, front.Stored(A));
    AngleAtA = std::atan((P[A].y - BaseY) * BaseA / (P[A].x - BaseX) / BaseB);
    const double tb = std::atan((P[B].y - BaseY) * BaseA / (P[B].x - BaseX) / BaseB);
    ArcFifth = (AngleAtA - tb) * 0.2;
    AngleStep = ArcFifth;
    Select(ThinPen(Green));
    TwoViewLink(front, plan, A);
    TwoViewLink(front, plan, B);
    MeetingDots();
    MeetingLabels();
}

void MeetingPointsFront() {
    Select(ThinPen(White));
    TwoViewLink(front, plan, A);
    TwoViewLink(front, plan, B);
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    plan.Line(Pt{PlanTraceEndX, PlanTraceEndY}, Pt{TracesMeetX, AxisY});
    MeetingDots();
    MeetingLabels();
    CurrentPoint = 1;
    BaseAngle = AngleAtA + AngleStep;
}

void TruncatedEllipse() {
    BaseAngle = AngleAtA;
    AngleStep = ArcFifth * 0.25;
    for (CurrentPoint = 0; CurrentPoint < 58; ++CurrentPoint) {
        SectionPoint(CurrentPoint, false);
        BaseAngle += AngleStep;
    }
    SetSectionPoint(58, front.Stored(B));
    SetSectionPoint(59, SectionFront[0]);
    Select(DashedPen(Blue));
    onPixels.PointPath(SectionFront.data(), 35);
    Select(ThickPen(DarkBlue));
    onPixels.PointPath(&SectionFront[34], 25);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int p = 0; p <= 56; p += 4) onPixels.Dots({SectionFront[p]});
    MeetingDots();
}

void TruncatedSolid() { CutSolid(59, 34, 57); }

const StepRoutine Steps[] = {
    GivenCircularCylinder, NextSectionPoint,
    SectionPointCleared,   WholeEllipse,
    CutAlongEllipse,       SectionFaceHatched,
    GivenEllipticCylinder, BaseMeetsTrace,
    MeetingPointsFront,    NextSectionPoint,
    TruncatedPointCleared, TruncatedEllipse,
    TruncatedSolid,        nullptr,
};

}  // namespace

void Illustration9_7() { RunStep(Steps); }
