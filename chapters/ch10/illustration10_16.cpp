// Illustration 10.16: the method of auxiliary cones.  The line in which an
// oblique cone meets an oblate spheroid with a vertical axis is found with
// inclined circular cones that share the given cone's vertex S and pass
// through the parallels of the spheroid.  Each meets the base plane in a
// circle; where that circle crosses the base ellipse, the generators from S
// belong to both cones, and each meets the parallel in a point of the line.
// Nine presses per plane until the base circle misses the base, then the
// whole line in two branches.
// The steps from LevelPlaneCut to PassErased run once a plane (PassErased
// goes back to LevelPlaneCut, nine passes); when the base circle misses the
// base, LevelPlaneCut draws the whole line and the next press shows the
// finished picture alone.
//
// All values are design units, drawn through the figure's view.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace ill10_16 {
// The base ellipse about its plan centre, its ends on the base line, and
// the slope of the cone's right contour generator.
double BaseA = 0, BaseB = 0, BaseCentreX = 0, PlanCentreY = 0, BaseLeft = 0, BaseRight = 0, ContourSlope = 0;
// The spheroid: its centre and semi-axes in the front view, its plan
// centre's y; A and B where the contour generators meet its outline, the
// slopes to them from its centre.
Pt SpheroidCentre{};
double SpheroidA = 0, SpheroidB = 0, SpheroidPlanY = 0;
Pt PointA{}, PointB{};
double SlopeToA = 0, SlopeToB = 0;
// The plane shown last: the radius of its parallel, the radius of its
// auxiliary cone's base circle, the spacing of the planes; the index of the
// last point found; whether the finished picture was shown alone.
double ParallelRadius = 0, AuxBaseRadius = 0, PlaneSpacing = 0;
int CurvePoint = 0;
// How many points the base circle of the plane shown last has in common with
// the base.
int CommonPoints = 0;
short FinishedShown = 0;
std::array<Pt, RunRoom> FrontRun, UpperRun, LowerRun;
PointTable<PointCount> P;
}  // namespace ill10_16

using namespace ill10_16;

namespace {

// The figure's points and lengths are design units, scaled when drawn.
const View Figure(DesignUnits, P, Projection::Plan);


void SetFigure();
void PrepareFigure();
void DrawFigure();

// The cone: the front view's base line, the vertex S (front; its plan y is
// PlanCentreY), the plan tangents from S' to the base (the first one's slope);
// where the spheroid's plan circle crosses the base ellipse, and the slopes
// to those crossings from the base's centre.
double BasePlaneY = 0;
Pt Apex{};
Pt Tangent1{}, Tangent2{};
double Tangent1Slope = 0;
Pt Cross1{}, Cross2{};
double Cross1Slope = 0, Cross2Slope = 0;


double MirroredY(double y) { return 2 * PlanCentreY - y; }

// The six labels, each at its own offset from its point.
enum LabelSet { VertexLabels = 1 << 0, FrontLabels = 1 << 1, PlanLabels = 1 << 2 };
void LabelsOfSet(int set) {
    LabelFont(19, Times, Italic);
    if (set & VertexLabels) {
        Figure.Label(Apex, -18, -12, "S''");
        Figure.Label(Pt{Apex.x, PlanCentreY}, -7, 7, "S'");
    }
    if (set & FrontLabels) {
        Figure.Label(PointA, -2, -23, "A''");
        Figure.Label(PointB, 10, -12, "B''");
    }
    if (set & PlanLabels) {
        Figure.Label(Pt{PointA.x, PlanCentreY}, 3, 3, "A'");
        Figure.Label(Pt{PointB.x, PlanCentreY}, -10, 3, "B'");
    }
    ReleaseFont();
}

void EndPoints() {
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {PointA});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {PointB});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{PointA.x, PlanCentreY}});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{PointB.x, PlanCentreY}});
}

void EndLinks() {
    Figure.Line(PointA, Pt{PointA.x, PlanCentreY});
    Figure.Line(PointB, Pt{PointB.x, PlanCentreY});
}

// The spheroid's parallel at the height y and its projection from S'' on
// the base plane, the base circle of the auxiliary cone; then that circle
// against the base ellipse.  Returns the number of common points (0: none)
// and keeps them in BaseCut.
Crossings BaseCut = {};
int CutAt(double y) {
    const Crossings parallelEnds = IntersectLineEllipse(SpheroidCentre.x, SpheroidCentre.y, SpheroidA, SpheroidB, 0, y,
                                                        0);
    if (parallelEnds.count == 0) return 0;
    P[ParallelRight].x = parallelEnds.a.x;
    P[ParallelLeft].x = parallelEnds.b.x;
    ParallelRadius = SpheroidCentre.x - P[ParallelLeft].x;
    P[AuxBaseEdge].x = Apex.x + (BasePlaneY - Apex.y) * (P[ParallelLeft].x - Apex.x) / (y - Apex.y);
    P[AuxBaseCentre].x = Apex.x + (BasePlaneY - Apex.y) * (SpheroidCentre.x - Apex.x) / (y - Apex.y);
    AuxBaseRadius = P[AuxBaseCentre].x - P[AuxBaseEdge].x;
    BaseCut = IntersectEllipseCircle(BaseCentreX, PlanCentreY, BaseA, BaseB, P[AuxBaseCentre].x, AuxBaseRadius);
    const int n = BaseCut.count;
    return n > 0 ? n : 0;
}

// The point of the line on the generator from S through the base point at
// x = bx, at the height y: its x, and its plan y on the parallel (y <= PlanCentreY
// side).
double CurveX(double y, double bx) { return Apex.x + (y - Apex.y) * (bx - Apex.x) / (BasePlaneY - Apex.y); }
double CurvePlanY(double x) {
    return PlanCentreY - ClampedRoot(ParallelRadius * ParallelRadius - (x - SpheroidCentre.x) * (x - SpheroidCentre.x));
}

void StoreRunPoint(int k, double x, double front, double plan) {
    FrontRun[k] = {x, front};
    UpperRun[k] = {x, plan};
    LowerRun[k] = {x, MirroredY(plan)};
}
void RunPiece(const std::array<Pt, RunRoom>& run, int from, int to) {
    if (to > from) Figure.PointPath(&run[from], to - from + 1);
}

// The whole line: the branch through A from the first base point of each
// plane, the branch through B from the second, closed between their ends.
void FinalCurve() {
    const double band = PointB.y - PointA.y;
    double step = band / 130;
    StoreRunPoint(0, PointA.x, PointA.y, PlanCentreY);
    int n = 0;
    double lastX = PointA.x, lastFront = PointA.y, lastPlan = PlanCentreY;
    for (int k = 1; n < RunRoom - 3; ++k) {
        const double y = PointA.y + k * step;
        if (CutAt(y) == 0) break;
        const double x = CurveX(y, BaseCut.a.x);
        lastX = x, lastFront = y, lastPlan = CurvePlanY(x);
        StoreRunPoint(++n, lastX, lastFront, lastPlan);
    }
    const int firstEnd = n;
    Select(ThickPen(DarkBlue));
    RunPiece(FrontRun, 0, firstEnd);
    const int split = firstEnd < 80 ? firstEnd : 80;
    RunPiece(UpperRun, 0, split);
    RunPiece(LowerRun, 0, split);
    Select(DashedPen(Blue));
    RunPiece(UpperRun, split, firstEnd);
    RunPiece(LowerRun, split, firstEnd);

    step = band / 194;
    StoreRunPoint(0, PointB.x, PointB.y, PlanCentreY);
    n = 0;
    double endX = PointB.x, endPlan = PlanCentreY, y = PointA.y;
    for (int k = 1; n < RunRoom - 3; ++k) {
        y = PointA.y + k * step;
        const int found = CutAt(y);
        if (found == 0) break;
        if (found != 2) continue;
        endX = CurveX(y, BaseCut.b.x);
        endPlan = CurvePlanY(endX);
        StoreRunPoint(++n, endX, y, endPlan);
    }
    StoreRunPoint(++n, (endX + lastX) / 2, y - step / 2, (endPlan + lastPlan) / 2);
    StoreRunPoint(++n, lastX, lastFront, lastPlan);
    Select(ThickPen(DarkBlue));
    RunPiece(FrontRun, 0, n);
    Select(DashedPen(Blue));
    RunPiece(UpperRun, 0, n);
    RunPiece(LowerRun, 0, n);

    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (double y0 : {PointA.y, PlanCentreY}) Figure.Dots({Pt{PointA.x, y0}}, 3);
    for (double y0 : {PointB.y, PlanCentreY}) Figure.Dots({Pt{PointB.x, y0}}, 3);
    LabelsOfSet(VertexLabels | FrontLabels | PlanLabels);
}

const TextLine Markers[] = {
    {450, 160, "1)"},
    {450, 205, "2)"},
};
const TextLine Page[] = {
    {465, 15, "Линию пересечения конуса общего вида"},
    {450, 35, "с  поверхностью  вращения  строят  с"},
    {450, 55, "помощью  наклонных  круговых  кону-"},
    {450, 75, "сов-посредников.  Их  вершины  сов-"},
    {450, 95, "падают  с  вершиной  данного  конуса,"},
    {450, 115, "а  направляющими  служат  паралле-"},
    {450, 135, "ли  поверхности  вращения."},
    {470, 160, "По  параллели  находят  основание"},
    {450, 180, "вспомогательного  конуса."},
    {470, 205, "Находят  образующие  конуса,  на"},
    {450, 225, "которых  лежат  точки  линии  пере-"},
    {450, 245, "сечения  поверхностей."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page,
                               .setsTextFontHeight = true,
                               .heading = Markers,
                               .headingColour = BlueText};
MORLIN_PAGE("10.16", Page1);

void SetFigure() {
    BasePlaneY = 290;
    Apex.x = 30;
    Apex.y = 15;
    BaseA = 145;
    BaseB = 85;
    PlanCentreY = 430;
    BaseCentreX = 220;
    SpheroidA = 110;
    SpheroidB = 85;
    SpheroidCentre.x = 205;
    SpheroidCentre.y = 195;
}

void PrepareFigure() {
    BaseLeft = BaseCentreX - BaseA;
    BaseRight = BaseCentreX + BaseA;
    SpheroidPlanY = PlanCentreY;
    ContourSlope = (Apex.y - BasePlaneY) / (Apex.x - BaseRight);
    const Crossings pointsAB = IntersectLineEllipse(SpheroidCentre.x, SpheroidCentre.y, SpheroidA, SpheroidB, Apex.x,
                                                    Apex.y, ContourSlope);
    PointA = pointsAB.a;
    PointB = pointsAB.b;
    SlopeToA = (PointA.y - SpheroidCentre.y) / (PointA.x - SpheroidCentre.x);
    SlopeToB = (PointB.y - SpheroidCentre.y) / (PointB.x - SpheroidCentre.x);
    const Crossings contourTangents = EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseA, BaseB, Apex.x,
                                                               PlanCentreY);
    Tangent1 = contourTangents.a;
    Tangent2 = contourTangents.b;
    Tangent1Slope = (Tangent1.y - PlanCentreY) / (Tangent1.x - BaseCentreX);
    const Crossings spheroidOnBase = IntersectEllipseCircle(BaseCentreX, PlanCentreY, BaseA, BaseB, SpheroidCentre.x,
                                                            SpheroidA);
    Cross1 = spheroidOnBase.a;
    Cross2 = spheroidOnBase.b;
    Cross1Slope = (Cross1.y - PlanCentreY) / (Cross1.x - BaseCentreX);
    Cross2Slope = (Cross2.y - PlanCentreY) / (Cross2.x - BaseCentreX);
}

void DrawFigure() {
    Select(ThinPen(Black));
    Figure.LineAcross(BasePlaneY);
    Select(AxisPen);
    Figure.Line(Pt{Apex.x - 15, PlanCentreY}, Pt{BaseCentreX + BaseA + 5, PlanCentreY});
    Figure.Line(Pt{SpheroidCentre.x, SpheroidPlanY - SpheroidA - 5},
                Pt{SpheroidCentre.x, SpheroidPlanY + SpheroidA + 10});
    Figure.Line(Pt{BaseCentreX, PlanCentreY - BaseB - 5}, Pt{BaseCentreX, PlanCentreY + BaseB + 5});
    Figure.Line(Pt{SpheroidCentre.x - SpheroidA - 10, SpheroidCentre.y},
                Pt{SpheroidCentre.x + SpheroidA, SpheroidCentre.y});
    Figure.Line(Pt{SpheroidCentre.x, SpheroidCentre.y - SpheroidB - 5},
                Pt{SpheroidCentre.x, SpheroidCentre.y + SpheroidB + 10});
    Figure.Line(Apex, Pt{BaseCentreX, BasePlaneY});
    // Hidden: the right generator inside the spheroid, the base under the
    // spheroid and the cone, the spheroid's outline behind the cone.
    Select(DashedPen(Blue));
    Figure.Line(PointA, PointB);
    Figure.EllipseOutline(Pt{BaseCentreX, PlanCentreY}, BaseA, BaseB);
    Figure.EllipseArc(SpheroidCentre, SpheroidA, SpheroidB, SlopeToA, SlopeToB, FirstToSecond);
    Select(ThickPen(DarkBlue));
    Figure.Line(Pt{BaseLeft, BasePlaneY}, Apex);
    Figure.Line(Pt{BaseLeft, BasePlaneY}, Pt{BaseRight, BasePlaneY});
    Figure.Line(Apex, PointA);
    Figure.Line(PointB, Pt{BaseRight, BasePlaneY});
    Figure.EllipseArc(Pt{BaseCentreX, PlanCentreY}, BaseA, BaseB, Cross1Slope, Tangent1Slope, FirstToFirst);
    Figure.EllipseArc(Pt{BaseCentreX, PlanCentreY}, BaseA, BaseB, -Tangent1Slope, -Cross1Slope, SecondToSecond);
    Figure.EllipseArc(Pt{BaseCentreX, PlanCentreY}, BaseA, BaseB, -Cross2Slope, Cross2Slope, SecondToFirst);
    Figure.Line(Pt{Apex.x, PlanCentreY}, Tangent1);
    Figure.Line(Pt{Apex.x, PlanCentreY}, Tangent2);
    Figure.EllipseArc(SpheroidCentre, SpheroidA, SpheroidB, SlopeToB, SlopeToA, SecondToFirst);
    Figure.EllipseOutline(Pt{SpheroidCentre.x, SpheroidPlanY}, SpheroidA + 2);
}

}  // namespace

void Text10_16Page1() { PrintPage(Page1); }

namespace {

void GivenConeAndSpheroid() {
    SetCaption("10.16  Метод  конусов");
    SetFigure();
    PrepareFigure();
    DrawFigure();
    SelectTextColour(BlackText);
    LabelsOfSet(VertexLabels);
    Text10_16Page1();
}

void EndPointsFront() {
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {PointA});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {PointB});
    LabelsOfSet(FrontLabels);
}

void EndPointsPlan() {
    Select(ThinPen(DarkGreen));
    EndLinks();
    EndPoints();
    LabelsOfSet(PlanLabels);
}

void EndLinksErased() {
    Select(ThinPen(White));
    EndLinks();
    EndPoints();
    PlaneSpacing = 0.12 * (PointB.y - PointA.y);
    P[Level].y = PointA.y;
    CurvePoint = FirstCurvePoint - 1;
    FinishedShown = 0;
}

void FinishedPictureAlone();

void LevelPlaneCut() {
    P[Level].y += PlaneSpacing;
    ++CurvePoint;
    CommonPoints = CurvePoint > LastCurvePoint ? 0 : CutAt(P[Level].y);
    if (CommonPoints == 0) {
        // The base circle misses the base: the whole line, now.
        GoToStep(FinishedPictureAlone);
        FinalCurve();
        return;
    }
    const int k = CurvePoint;
    P[Common].x = BaseCut.a.x, P[Common].y = BaseCut.a.y;
    P[CommonMirror].x = BaseCut.a.x, P[CommonMirror].y = MirroredY(BaseCut.a.y);
    P[k].x = CurveX(P[Level].y, P[Common].x);
    P[k].z = P[Level].y;
    P[k].y = CurvePlanY(P[k].x);
    Select(ThinPen(DarkGreen));
    Figure.Line(Pt{P[ParallelRight].x, P[Level].y}, Pt{P[ParallelRight].x, SpheroidPlanY});
    Select(ThickPen(Teal));
    Figure.Line(Pt{P[ParallelRight].x, P[Level].y}, Pt{P[ParallelLeft].x, P[Level].y});
    Figure.EllipseOutline(Pt{SpheroidCentre.x, SpheroidPlanY}, ParallelRadius);
}

void AuxiliaryConeFront() {
    Figure.Line(Apex, Pt{P[AuxBaseEdge].x, BasePlaneY});
    Select(AxisPen);
    Figure.Line(Apex, Pt{P[AuxBaseCentre].x, BasePlaneY});
    Figure.Line(Pt{Apex.x, PlanCentreY}, Pt{P[AuxBaseCentre].x, PlanCentreY});
    Figure.Dots(ThinPen(Red), ColorBrush(White),
                {{P[ParallelLeft].x, P[Level].y},
                 {SpheroidCentre.x, P[Level].y},
                 {P[AuxBaseEdge].x, BasePlaneY},
                 {P[AuxBaseCentre].x, BasePlaneY}});
}

void AuxiliaryBaseCircle() {
    Select(ThinPen(DarkGreen));
    Figure.Line(Pt{P[AuxBaseCentre].x, BasePlaneY}, Pt{P[AuxBaseCentre].x, PlanCentreY});
    Figure.Line(Pt{P[AuxBaseEdge].x, BasePlaneY}, Pt{P[AuxBaseEdge].x, PlanCentreY});
    Select(ThickPen(Teal));
    Figure.CircleArc(Pt{P[AuxBaseCentre].x, PlanCentreY}, AuxBaseRadius, -UprightSlope, UprightSlope, FirstToFirst);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{P[AuxBaseCentre].x, PlanCentreY}, {P[AuxBaseEdge].x, PlanCentreY}});
    LabelFont(19, Times, Italic);
    Figure.Label(Pt{P[AuxBaseCentre].x, PlanCentreY}, 6, 3, "K'");
    ReleaseFont();
}

void BasesCross() {
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{P[Common].x, P[Common].y}, {P[CommonMirror].x, P[CommonMirror].y}});
}

void CommonBasePointsFront() {
    const int i = CurvePoint;
    if (i > FirstCurvePoint) {
        Select(ThinPen(DarkGreen));
        Figure.Line(Pt{P[CommonMirror].x, P[CommonMirror].y}, Pt{P[CommonMirror].x, BasePlaneY});
    }
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{P[Common].x, BasePlaneY}, {P[CommonMirror].x, P[CommonMirror].y}});
}

void CommonGeneratorFront() {
    Select(ThickPen(Teal));
    Figure.Line(Pt{P[Common].x, BasePlaneY}, Apex);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{P[Common].x, BasePlaneY}});
}

void CurvePointFront() {
    const int i = CurvePoint;
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[i].x, P[i].z}});
}

void CurvePointPlan() {
    const int i = CurvePoint;
    Select(ThinPen(DarkGreen));
    Figure.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, MirroredY(P[i].y)});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[i].x, P[i].y}});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[i].x, MirroredY(P[i].y)}});
}

void PassErased() {
    const int i = CurvePoint;
    ClearScreen();
    Text10_16Page1();
    DrawFigure();
    EndPoints();
    for (int k = FirstCurvePoint; k <= i; ++k) {
        Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[k].x, P[k].z}}, 2);
        Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[k].x, P[k].y}}, 2);
        Figure.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[k].x, MirroredY(P[k].y)}}, 2);
    }
    LabelsOfSet(VertexLabels | FrontLabels);
    FinishedShown = 0;
    GoToStep(LevelPlaneCut);
}

void FinishedPictureAlone() {
    // The finished picture once more, alone on a clear screen.
    if (FinishedShown == 0) {
        FinishedShown = 1;
        ClearScreen();
        Text10_16Page1();
        DrawFigure();
        FinalCurve();
        HoldStep();
    }
}

// PassErased always goes back to LevelPlaneCut, so no press reaches the
// entry after it; LevelPlaneCut's last plane goes on to the finished
// picture.
// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndSpheroid, EndPointsFront, EndPointsPlan, EndLinksErased, LevelPlaneCut, AuxiliaryConeFront,
    AuxiliaryBaseCircle, BasesCross, CommonBasePointsFront, CommonGeneratorFront, CurvePointFront, CurvePointPlan,
    PassErased, nullptr, FinishedPictureAlone
};
// clang-format on

}  // namespace

void Illustration10_16() { RunStep(Steps); }
