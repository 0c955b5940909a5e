// Illustration 10.4: the line of intersection of a triangular pyramid and a
// vertical cylinder inscribed in its base, by horizontal level planes.  The
// points where the edges pierce the cylinder, where its circle touches the
// base edges and where its contour generatrices meet the faces come first;
// eleven level planes follow, six presses each; then the three arcs of
// ellipses from a fine pass, visible and hidden.
// The steps from LevelSectionTriangle to LevelErased run once for each of
// the eleven planes (LevelErased goes back to LevelSectionTriangle).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The projection axis (the level of the pyramid's base in the front view)
// and the right edge of the drawing, beside the page.
constexpr double AxisY = 273;
constexpr double DrawingRight = 470;
// The pyramid: its apex and the corners of its base on the axis.
constexpr Pt3 ApexAt = {295, AxisY + 120, AxisY - 250};
constexpr Pt3 Corner1At = {335, AxisY + 270, AxisY}, Corner2At = {420, AxisY + 50, AxisY},
              Corner3At = {45, AxisY + 85, AxisY};
// The bisector of a base corner passes through the midpoint of the points
// this far along the corner's two sides; the cylinder's top stands this far
// above the apex.
constexpr double BisectorRun = 100, CylinderTopAboveApex = 10;
// The cycle's planes divide the height from the lowest piercing point to
// the axis in CycleDivisions, the fine pass's in FineDivisions, of which
// it takes the FineLevels above the axis (counted so that no level falls on
// the axis by rounding).
constexpr int CycleDivisions = 12;
constexpr int FineDivisions = 95;
constexpr int FineLevels = 94;
// 7'' and 8'' stand a unit left of the contour generators, 7'' a unit lower
// and 8'' two units higher than they meet the faces; 1'' is marked again a
// unit lower.
constexpr Pt ContourTop1Shift = {-1, 1}, ContourTop2Shift = {-1, -2};
constexpr double RemarkDrop = 1;
// The contour generators are seen down to these heights above the axis,
// the right one and the left one; below, the pyramid covers them.
constexpr double RightContourHidden = 30, LeftContourHidden = 90;
// How far the cylinder's centre lines run past its circle; how far a level
// plane's trace keeps from the drawing's edges; the leader to the label 8'.
constexpr double CentreLineOverhang = 10, TraceMargin = 5;
constexpr Pt LeaderCorner = {30, 20}, LeaderEnd = {50, 20};

}  // namespace

namespace pyramid_and_cylinder {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace pyramid_and_cylinder

using namespace pyramid_and_cylinder;

namespace {

// The stretches' dots stand centred on their points as drawn.
const View centred(CentredMarks);

// One stretch of the line: the piercing point it starts from and the point
// of touching it ends at.
struct Stretch {
    int start, end;
};
const Stretch Stretches[StretchCount] = {{Pierce1, Touch12}, {Pierce2, Touch12}, {Pierce3, Touch13},
                                         {Pierce1, Touch13}, {Pierce3, Touch23}, {Pierce2, Touch23}};

// The points' names in each view: the pyramid's corners and apex, and the
// numbered points of the line (7' and 8' stand at the circle's ends, beside
// their table).
const TableLabel PyramidPlanNames[] = {{Corner3, -17, -10, "A'"},
                                       {Corner1, -17, 0, "B'"},
                                       {Corner2, 5, -10, "C'"},
                                       {Apex, 8, -5, "S'"}};
const TableLabel PyramidFrontNames[] = {{Corner3, -20, -10, "A''"},
                                        {Corner1, -8, 2, "B''"},
                                        {Corner2, 5, -10, "C''"},
                                        {Apex, -18, -10, "S''"}};
const TableLabel PlanNames[] = {{Pierce3, -12, -19, "1'"}, {Pierce1, 7, -2, "2'"}, {Pierce2, 10, -5, "3'"},
                                {Touch13, -10, 3, "4'"},   {Touch12, 5, -2, "5'"}, {Touch23, -14, -16, "6'"}};
const TableLabel FrontNames[] = {{Pierce3, -5, -22, "1''"},     {Pierce1, 5, -15, "2''"},   {Pierce2, -2, -20, "3''"},
                                 {Touch13, -16, 3, "4''"},      {Touch12, -16, 3, "5''"},   {Touch23, -16, 3, "6''"},
                                 {ContourTop1, -18, -8, "7''"}, {ContourTop2, 5, -8, "8''"}};

// ----------------------------------------------------------- construction
double CylinderRadius() { return Distance(Plan, Touch12, CylinderCentre); }
double CircleLeft() { return P[CylinderCentre].x - CylinderRadius(); }
double CircleRight() { return P[CylinderCentre].x + CylinderRadius(); }
// The slopes of the lateral edge from the apex to a corner in the plan and
// in the front view.
double PlanEdgeSlope(int corner) { return Plan.Slope(Apex, corner); }
double FrontEdgeSlope(int corner) { return Front.Slope(Apex, corner); }
// The lowest piercing point's height, where the level planes start.
double FirstLevel() { return std::fmin(P[Pierce1].z, std::fmin(P[Pierce2].z, P[Pierce3].z)); }
double CycleLevel(int plane) { return FirstLevel() + (plane + 1) * ((AxisY - FirstLevel()) / CycleDivisions); }

// The foot of the perpendicular from the centre to the side through corner
// of slope k, on the base.
Pt3 FootFromCentre(int corner, double k) {
    const Pt foot = Meet(Plan.Stored(CylinderCentre), -1 / k, Plan.Stored(corner), k);
    return {foot.x, foot.y, AxisY};
}

// Where the edge from the apex to vertex pierces the cylinder, in the plan.
Pt3 Pierce(int vertex) {
    const Crossings piercings = LineMeetsCircle(Plan.Stored(CylinderCentre), CylinderRadius(), Plan.Stored(Apex),
                                                PlanEdgeSlope(vertex));
    const bool first = PointWithinSegmentBox({P[vertex].x, P[vertex].y}, {P[Apex].x, P[Apex].y},
                                             {piercings.a.x, piercings.a.y});
    const Pt p = first ? piercings.a : piercings.b;
    return {p.x, p.y, P[Apex].z + (p.x - P[Apex].x) * FrontEdgeSlope(vertex)};
}

// The section triangle of the level w: the edges' points at that level.
struct Section {
    Pt3 edge1, edge2, edge3;
};
Pt3 EdgeAtLevel(int corner, double w) {
    const double x = (w - AxisY) / FrontEdgeSlope(corner) + P[corner].x;
    return {x, (x - P[corner].x) * PlanEdgeSlope(corner) + P[corner].y, w};
}
Section SectionAt(double w) { return {EdgeAtLevel(Corner1, w), EdgeAtLevel(Corner2, w), EdgeAtLevel(Corner3, w)}; }

// The points of a level on the three sides of its section triangle, a
// point of stretch s where found[s].
struct LevelPoints {
    std::array<bool, StretchCount> found;
    std::array<Pt, StretchCount> at;
};
LevelPoints LevelPointsOf(const Section& t) {
    struct Side {
        Pt3 a, b;
        double k;
    };
    const Side sides[3] = {{t.edge1, t.edge2, Plan.Slope(Corner1, Corner2)},
                           {t.edge1, t.edge3, Plan.Slope(Corner1, Corner3)},
                           {t.edge2, t.edge3, Plan.Slope(Corner2, Corner3)}};
    LevelPoints l{};
    for (int s = 0; s < 3; ++s) {
        const Side& side = sides[s];
        const Pt a = {side.a.x, side.a.y}, b = {side.b.x, side.b.y};
        const Crossings rim = LineMeetsCircle(Plan.Stored(CylinderCentre), CylinderRadius(), a, side.k);
        if (rim.count == 0) continue;
        if (PointWithinSegmentBox({a.x, a.y}, {b.x, b.y}, {rim.a.x, rim.a.y}))
            l.found[2 * s] = true, l.at[2 * s] = rim.a;
        if (PointWithinSegmentBox({a.x, a.y}, {b.x, b.y}, {rim.b.x, rim.b.y}))
            l.found[2 * s + 1] = true, l.at[2 * s + 1] = rim.b;
    }
    return l;
}

// The incircle of the base (its centre where the bisectors of corners 1
// and 2 meet) and its points of touching; the piercing points; where the
// plan tangents from S' to the circle meet the base, and the contour
// generators' tops; each plane of the cycle; the fine pass.
Construction Construct() {
    Construction f{};
    P[Apex] = ApexAt;
    P[Corner1] = Corner1At;
    P[Corner2] = Corner2At;
    P[Corner3] = Corner3At;
    const double side12 = Plan.Slope(Corner1, Corner2), side13 = Plan.Slope(Corner1, Corner3),
                 side23 = Plan.Slope(Corner2, Corner3);
    const Pt corner1 = Plan.Stored(Corner1), corner2 = Plan.Stored(Corner2);
    const Pt bisectorPoint1 = Midpoint(PointsAlong(corner1, side12, BisectorRun).b,
                                       PointsAlong(corner1, side13, BisectorRun).a);
    const Pt bisectorPoint2 = Midpoint(PointsAlong(corner2, side12, BisectorRun).a,
                                       PointsAlong(corner2, side23, BisectorRun).a);
    Plan.Set(CylinderCentre, Meet(corner1, Slope(corner1, bisectorPoint1), corner2, Slope(corner2, bisectorPoint2)));
    P[Touch12] = FootFromCentre(Corner1, side12);
    P[Touch13] = FootFromCentre(Corner1, side13);
    P[Touch23] = FootFromCentre(Corner2, side23);
    P[CylinderCentre].z = P[Apex].z - CylinderTopAboveApex;
    P[Pierce1] = Pierce(Corner1);
    P[Pierce2] = Pierce(Corner2);
    P[Pierce3] = Pierce(Corner3);

    const double r = CylinderRadius();
    const double tangentSlopeRight = (P[Apex].y - P[CylinderCentre].y) / ((P[Apex].x - P[CylinderCentre].x) + r);
    const double tangentSlopeLeft = (P[Apex].y - P[CylinderCentre].y) / ((P[Apex].x - P[CylinderCentre].x) - r);
    Plan.Set(Contour1, Meet(Plan.Stored(Apex), tangentSlopeRight, Plan.Stored(Corner1), side13));
    Plan.Set(Contour2, Meet(Plan.Stored(Apex), tangentSlopeLeft, Plan.Stored(Corner1), side12));
    P[Contour1].z = P[Contour2].z = AxisY;
    const double contourSlopeLeft = Front.Slope(Contour1, Apex);
    const double contourSlopeRight = Front.Slope(Contour2, Apex);
    Front.Set(ContourTop1, P[Apex].x - r + ContourTop1Shift.x, P[Apex].z - r * contourSlopeLeft + ContourTop1Shift.y);
    Front.Set(ContourTop2, P[Apex].x + r + ContourTop2Shift.x, P[Apex].z + r * contourSlopeRight + ContourTop2Shift.y);

    for (int p = 0; p < CyclePlanes; ++p) {
        const double w = CycleLevel(p);
        const Section t = SectionAt(w);
        P[EdgeAtLevel1(p)] = t.edge1;
        P[EdgeAtLevel2(p)] = t.edge2;
        P[EdgeAtLevel3(p)] = t.edge3;
        const LevelPoints l = LevelPointsOf(t);
        f.found[p] = l.found;
        for (int s = 0; s < StretchCount; ++s)
            if (l.found[s]) P[StretchFamily(s)(p)] = {l.at[s].x, l.at[s].y, w};
    }

    const double spacing = (AxisY - FirstLevel()) / FineDivisions;
    for (int s = 0; s < StretchCount; ++s) f.fine[s].points[0] = Front.Stored(Stretches[s].start);
    for (int k = 1; k <= FineLevels; ++k) {
        const double w = FirstLevel() + k * spacing;
        const LevelPoints l = LevelPointsOf(SectionAt(w));
        for (int s = 0; s < StretchCount; ++s)
            if (l.found[s]) f.fine[s].points[++f.fine[s].last] = {l.at[s].x, w};
    }
    for (int s = 0; s < StretchCount; ++s) f.fine[s].points[++f.fine[s].last] = Front.Stored(Stretches[s].end);
    return f;
}

}  // namespace

const Construction pyramid_and_cylinder::Built = Construct();

namespace {

// ---------------------------------------------------------------- drawing
void DrawStretch(int s) { Front.Path(Built.fine[s].points.data(), Built.fine[s].last + 1); }

void IncircleCentreLines() {
    Select(AxisPen);
    const Pt centre = Plan.Stored(CylinderCentre);
    const double reach = CylinderRadius() + CentreLineOverhang;
    Plan.Line(centre - Pt{reach, 0}, centre + Pt{reach, 0});
    Plan.Line(centre - Pt{0, reach}, centre + Pt{0, reach});
}

void PyramidLabels() {
    Plan.Labels(20, Times, Italic, PyramidPlanNames);
    Front.Labels(20, Times, Italic, PyramidFrontNames);
}

// The frontal points 1'' to 8'' with their labels.
void FrontPoints() {
    Front.Dots(ThinPen(Red), ColorBrush(Red),
               {Pierce3, Pierce1, Pierce2, Touch13, Touch12, Touch23, ContourTop1, ContourTop2});
    Front.Labels(16, Times, Regular, FrontNames);
}

void PiercingDots() {
    for (int k : {Pierce1, Pierce2, Pierce3}) {
        Plan.Dots({k});
        Front.Dots({k});
    }
}
void TouchingDots() { Plan.Dots({Touch12, Touch13, Touch23}); }
void TouchingFrontDots() { Front.Dots({Touch12, Touch13, Touch23}); }
void TouchingLinks() {
    for (int k : {Touch12, Touch13, Touch23}) TwoViewLink(Plan, Front, k);
}

const TextLine PageLines[] = {
    {510, 20, "Линия пересечения цилиндра и пи-"},
    {495, 40, "рамиды  –  кривая,  составленная"},
    {495, 60, "из  дуг  эллипсов."},
    {510, 80, "Здесь  цилиндр  –  горизонтально"},
    {495, 100, "проецирующий,  поэтому  вспомо-"},
    {495, 120, "гательными  плоскостями  для  по-"},
    {495, 140, "строения  линии  удобно  взять"},
    {495, 160, "горизонтальные  плоскости"},
    {495, 180, "уровня."},
};
const PageDescription Page = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("10.4", Page);

}  // namespace

void Text10_4Page1() { PrintPage(Page); }

namespace {

void DrawFigure() {
    IncircleCentreLines();
    Select(ThickPen(DarkBlue));
    Plan.Path({Corner1, Corner2, Corner3, Corner1});
    for (int k : {Corner1, Corner2, Corner3}) Plan.Line(Apex, k);
    for (int k : {Corner1, Corner2, Corner3}) Front.Line(Apex, k);
    Front.Line(Corner2, Corner3);
    Plan.Circle(Plan.Stored(CylinderCentre), CylinderRadius());
    Front.Path({{CircleLeft(), AxisY},
                {CircleLeft(), P[CylinderCentre].z},
                {CircleRight(), P[CylinderCentre].z},
                {CircleRight(), AxisY}});
    SelectTextColour(BlackText);
    PyramidLabels();
}

// ------------------------------------------------------------------ steps
// The plane of the cycle a step of the repeated group draws, from 0: the
// group's repeat (Steps, below).
int PlaneShown() { return StepRepeat(); }

void GivenPyramidAndCylinder() {
    SetCaption("10.4  Пирамида  и  цилиндр");
    DrawFigure();
    Text10_4Page1();
}

void PiercingPointsPlan() {
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {Pierce1, Pierce2, Pierce3});
    Plan.Labels(16, Times, Regular, PlanNames, {Pierce1, Pierce2, Pierce3});
}

void PiercingPointsFront() {
    Select(ThinPen(DarkGreen));
    for (int k : {Pierce1, Pierce2, Pierce3}) TwoViewLink(Plan, Front, k);
    Select(ThinPen(Red));
    PiercingDots();
    Front.Labels(16, Times, Regular, FrontNames, {Pierce1, Pierce2, Pierce3});
}

void PiercingLinks() {
    Select(ThinPen(White));
    for (int k : {Pierce1, Pierce2, Pierce3}) TwoViewLink(Plan, Front, k);
    Select(ThinPen(Red));
    Plan.Dots({Pierce1});
    Front.Dots({Pierce1});
    Plan.Dots({Pierce2});
    Front.Dots({Pierce2});
    Plan.Dots({Pierce3});
    Front.Dots({Front.Stored(Pierce3) + Pt{0, RemarkDrop}});
}

void TouchingPointsPlan() {
    TouchingDots();
    Plan.Labels(16, Times, Regular, PlanNames, {Touch12, Touch13, Touch23});
}

void TouchingPointsFront() {
    Select(ThinPen(DarkGreen));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
    Front.Labels(16, Times, Regular, FrontNames, {Touch12, Touch13, Touch23});
    // 3' written again where the links crossed it.
    Plan.Labels(16, Times, Regular, PlanNames, {Pierce2});
}

void TouchingLinksErased() {
    Select(ThinPen(White));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
}

void ContourPointsPlan() {
    const Pt right = {CircleRight(), P[CylinderCentre].y}, left = {CircleLeft(), P[CylinderCentre].y};
    Plan.Path(ThinPen(Black), {right, right + LeaderCorner, right + LeaderEnd});
    Plan.Dots(ThinPen(Red), NoBrush, {left, right});
    Plan.Labels(16, Times, Regular, {FreeLabel{left, -14, -17, "7'"}, FreeLabel{right, 35, 3, "8'"}});
}

void ContourGeneratorsMeetFaces() {
    Select(ThinPen(Red));
    Plan.Line(Apex, Contour1);
    Plan.Line(Apex, Contour2);
    Select(ColorBrush(White));
    Plan.Dots({Contour1, Contour2}, 2);
}

void ContourLinks() {
    TwoViewLink(ThinPen(DarkGreen), Front, Plan, Contour1);
    TwoViewLink(Front, Plan, Contour2);
    Select(ThinPen(Red));
    Front.Line(Contour1, Apex);
    Front.Line(Contour2, Apex);
    Plan.Dots({Contour1, Contour2}, 2);
    Front.Dots({Contour1, Contour2}, 2);
}

void ContourPointsFront() {
    Select(ColorBrush(Red));
    Front.Dots({ContourTop1, ContourTop2});
    Front.Labels(16, Times, Regular, FrontNames, {ContourTop1, ContourTop2});
}

void ClearDrawing() { WhiteToBottomEdge(0, 0, DrawingRight); }

void KeyPointsClean() {
    ClearDrawing();
    DrawFigure();
    FrontPoints();
}

void LevelSectionTriangle() {
    const double w = P[EdgeAtLevel1(PlaneShown())].z;
    Front.Line(ThickPen(Teal), Pt{TraceMargin, w}, Pt{DrawingRight - TraceMargin, w});
}

void EdgePointsOfLevel() {
    const int p = PlaneShown();
    Front.Dots(ThinPen(Red), ColorBrush(White), {EdgeAtLevel1(p), EdgeAtLevel2(p), EdgeAtLevel3(p)}, 2);
}

void LevelTriangleInPlan() {
    const int p = PlaneShown();
    const int e1 = EdgeAtLevel1(p), e2 = EdgeAtLevel2(p), e3 = EdgeAtLevel3(p);
    TwoViewLink(ThinPen(DarkGreen), Front, Plan, e2);
    TwoViewLink(Front, Plan, e3);
    Plan.Path(ThickPen(Teal), {e1, e2, e3, e1});
    Select(ThinPen(Red));
    Front.Dots({e2, e3}, 2);
    Plan.Dots({e1, e2, e3}, 2);
}

void LevelCirclePointsFound() {
    const int p = PlaneShown();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int s = 0; s < StretchCount; ++s)
        if (Built.found[p][s]) Plan.Dots({StretchFamily(s)(p)});
}

void LevelPointLinks() {
    const int p = PlaneShown();
    Select(ThinPen(DarkGreen));
    for (int s = 0; s < StretchCount; ++s)
        if (Built.found[p][s]) TwoViewLink(Plan, Front, StretchFamily(s)(p));
    Select(ThinPen(Red));
    for (int s = 0; s < StretchCount; ++s)
        if (Built.found[p][s]) {
            Plan.Dots({StretchFamily(s)(p)});
            Front.Dots({StretchFamily(s)(p)});
        }
}

// The points each stretch has so far: its piercing point and those of the
// planes shown, once a plane has found one.
void StretchMarksSoFar(int plane) {
    for (int s = 0; s < StretchCount; ++s) {
        bool any = false;
        for (int q = 0; q <= plane; ++q) any = any || Built.found[q][s];
        if (!any) continue;
        centred.Dot(Front.Stored(Stretches[s].start), 2);
        for (int q = 0; q <= plane; ++q)
            if (Built.found[q][s]) centred.Dot(Front.Stored(StretchFamily(s)(q)), 2);
    }
}

void LevelErased() {
    ClearDrawing();
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    StretchMarksSoFar(PlaneShown());
    FrontPoints();
}

void FinePass() {
    Select(ThickPen(DarkBlue));
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(ThinPen(DarkBlue));
    DrawStretch(4);
    DrawStretch(5);
}

void ArcsWithVisibility() {
    // Where the edges S2 and S3 cross the cylinder's right and left contour
    // generators in the front view.
    const double edgeSlope2 = Front.Slope(Corner2, Apex);
    const double edgeSlope3 = Front.Slope(Corner3, Apex);
    const Pt rightCrossing = {CircleRight(), (CircleRight() - P[Corner2].x) * edgeSlope2 + AxisY};
    const Pt leftCrossing = {CircleLeft(), (CircleLeft() - P[Corner3].x) * edgeSlope3 + AxisY};
    const Pt rightTop = {CircleRight(), P[CylinderCentre].z}, leftTop = {CircleLeft(), P[CylinderCentre].z};
    const Pt rightFoot = {CircleRight(), AxisY}, leftFoot = {CircleLeft(), AxisY};
    const Pt lineStart = Built.fine[0].points[0];
    ClearDrawing();
    Select(ThickPen(DarkBlue));
    Front.Line(Front.Stored(Corner2), rightCrossing);
    Front.Line(rightTop, rightFoot - Pt{0, RightContourHidden});
    Front.Line(Front.Stored(Corner3), leftCrossing);
    Front.Line(leftTop, leftFoot - Pt{0, LeftContourHidden});
    Front.Line(Front.Stored(Corner1), lineStart);
    Front.Line(leftTop, rightTop);
    Front.Line(Corner2, Corner3);
    for (int k : {Corner1, Corner2, Corner3}) Plan.Line(Apex, k);
    Plan.Circle(Plan.Stored(CylinderCentre), CylinderRadius());
    Plan.Path({Corner1, Corner2, Corner3, Corner1});
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(DashedPen(Blue));
    DrawStretch(4);
    DrawStretch(5);
    Front.Line(Front.Stored(Apex), rightCrossing);
    Front.Line(rightFoot, rightFoot - Pt{0, RightContourHidden});
    Front.Line(Front.Stored(Apex), leftCrossing);
    Front.Line(leftFoot, leftFoot - Pt{0, LeftContourHidden});
    Front.Line(Front.Stored(Apex), lineStart);
    IncircleCentreLines();
    PyramidLabels();
}

// The key points, then the cycle's planes one group of steps each, then
// the line.
// clang-format off
constexpr StepRoutine Opening[] = {
    GivenPyramidAndCylinder, PiercingPointsPlan, PiercingPointsFront, PiercingLinks, TouchingPointsPlan,
    TouchingPointsFront, TouchingLinksErased, ContourPointsPlan, ContourGeneratorsMeetFaces, ContourLinks,
    ContourPointsFront, KeyPointsClean};
constexpr StepRoutine EachPlane[] = {LevelSectionTriangle, EdgePointsOfLevel, LevelTriangleInPlan,
                                     LevelCirclePointsFound, LevelPointLinks, LevelErased};
constexpr StepRoutine Closing[] = {FinePass, ArcsWithVisibility};
// clang-format on
constexpr auto Steps = StepsWithRepeatedGroup<CyclePlanes>(Opening, EachPlane, Closing);

}  // namespace

void Illustration10_4() { RunStep(Steps); }
