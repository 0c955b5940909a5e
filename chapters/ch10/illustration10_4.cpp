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

namespace ill10_4 {
std::array<std::array<Pt, StretchCapacity>, 6> StretchLines{};
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace ill10_4

using namespace ill10_4;

namespace {

// The stretches' dots stand about the whole device pixels of their points.
const View OnPixels(DesignUnitsOnPixels);

// The projection axis (the level of the pyramid's base in the front view)
// and the right edge of the drawing, beside the page.
constexpr double AxisY = 273;
constexpr double DrawingRight = 470;

void DrawFigure();
void SolveIncircle();

// The level of the plane drawn last.
double ShownLevel = 0;
// The radius of the cylinder inscribed in the base; the slopes of the base's
// sides (12, 13, 23), of the lateral edges from the apex to the base's
// corners 1, 2, 3 in the plan and in the front view; the spacing of the
// level planes.
double CylinderRadius = 0;
double BaseSlope12 = 0, BaseSlope13 = 0, BaseSlope23 = 0;
double PlanEdgeSlope1 = 0, PlanEdgeSlope2 = 0, PlanEdgeSlope3 = 0;
double FrontEdgeSlope1 = 0, FrontEdgeSlope2 = 0, FrontEdgeSlope3 = 0;
double PlaneSpacing = 0;

constexpr int CyclePlanes = 11;
// The fine pass runs 94 levels above the axis, counted so that no level
// falls on the axis by rounding.
constexpr int FineLevels = 94;

// One stretch of the line: the slot of its level point and the point of
// touching it ends at.
struct Stretch {
    int slot, end;
};
const Stretch Stretches[6] = {{StretchAtLevel1, Touch12}, {StretchAtLevel2, Touch12}, {StretchAtLevel3, Touch13},
                              {StretchAtLevel4, Touch13}, {StretchAtLevel5, Touch23}, {StretchAtLevel6, Touch23}};

// Twice the number of points each stretch holds.
int StretchIndex[6] = {2, 2, 2, 2, 2, 2};
int PlanesShown = 0;
bool FoundNow[6] = {};

double CircleLeft() { return P[CylinderCentre].x - CylinderRadius; }
double CircleRight() { return P[CylinderCentre].x + CylinderRadius; }

// The foot of the perpendicular from the centre to the side through corner
// of slope k, on the base.
void FootFromCentre(int slot, int corner, double k) {
    Plan.Set(slot, IntersectLines(Plan.Stored(CylinderCentre), -1 / k, Plan.Stored(corner), k));
    P[slot].z = AxisY;
}

void Pierce(int slot, int vertex, double slope) {
    const Crossings piercings = IntersectLineCircle(Plan.Stored(CylinderCentre), CylinderRadius, Plan.Stored(Apex),
                                                    slope);
    const bool first = PointWithinSegmentBox(P[vertex].x, P[vertex].y, P[Apex].x, P[Apex].y, piercings.a.x,
                                             piercings.a.y);
    Plan.Set(slot, first ? piercings.a : piercings.b);
}

void ResetStretches() {
    for (int& i : StretchIndex) i = 2;
}

// The section triangle of the level w.
void SectionTriangle(double w) {
    P[EdgeAtLevel1].x = (w - AxisY) / FrontEdgeSlope1 + P[Corner1].x;
    P[EdgeAtLevel2].x = (w - AxisY) / FrontEdgeSlope2 + P[Corner2].x;
    P[EdgeAtLevel3].x = (w - AxisY) / FrontEdgeSlope3 + P[Corner3].x;
    P[EdgeAtLevel1].y = (P[EdgeAtLevel1].x - P[Corner1].x) * PlanEdgeSlope1 + P[Corner1].y;
    P[EdgeAtLevel2].y = (P[EdgeAtLevel2].x - P[Corner2].x) * PlanEdgeSlope2 + P[Corner2].y;
    P[EdgeAtLevel3].y = (P[EdgeAtLevel3].x - P[Corner3].x) * PlanEdgeSlope3 + P[Corner3].y;
    P[EdgeAtLevel1].z = P[EdgeAtLevel2].z = P[EdgeAtLevel3].z = w;
}

void StoreStretchPoint(int s, Pt p, double w) {
    FoundNow[s] = true;
    Plan.Set(Stretches[s].slot, p);
    P[Stretches[s].slot].z = w;
    StretchLines[s][StretchIndex[s] / 2] = {p.x, w};
    StretchIndex[s] += 2;
}

// The points of the level w on the three sides of its section triangle.
void LevelCirclePoints(double w) {
    struct Side {
        int a, b;
        double k;
    };
    const Side sides[3] = {{EdgeAtLevel1, EdgeAtLevel2, BaseSlope12},
                           {EdgeAtLevel1, EdgeAtLevel3, BaseSlope13},
                           {EdgeAtLevel2, EdgeAtLevel3, BaseSlope23}};
    for (bool& f : FoundNow) f = false;
    for (int s = 0; s < 3; ++s) {
        const Side& side = sides[s];
        const Crossings rim = IntersectLineCircle(Plan.Stored(CylinderCentre), CylinderRadius, Plan.Stored(side.a),
                                                  side.k);
        if (rim.count == 0) continue;
        const Pt a = Plan.Stored(side.a), b = Plan.Stored(side.b);
        if (PointWithinSegmentBox(a.x, a.y, b.x, b.y, rim.a.x, rim.a.y)) StoreStretchPoint(2 * s, rim.a, w);
        if (PointWithinSegmentBox(a.x, a.y, b.x, b.y, rim.b.x, rim.b.y)) StoreStretchPoint(2 * s + 1, rim.b, w);
    }
}

void DrawStretch(int s) { Front.PointPath(StretchLines[s].data(), StretchIndex[s] / 2 + 1); }

double FirstLevel() { return std::fmin(P[Pierce1].z, std::fmin(P[Pierce2].z, P[Pierce3].z)); }

void IncircleCentreLines() {
    Select(AxisPen);
    const Pt centre = Plan.Stored(CylinderCentre);
    Plan.Line(centre - Pt{CylinderRadius + 10, 0}, centre + Pt{CylinderRadius + 10, 0});
    Plan.Line(centre - Pt{0, CylinderRadius + 10}, centre + Pt{0, CylinderRadius + 10});
}

void PyramidLabels() {
    Plan.Labels(20, Times, Italic,
                {{Corner3, -17, -10, "A'"}, {Corner1, -17, 0, "B'"}, {Corner2, 5, -10, "C'"}, {Apex, 8, -5, "S'"}});
    Front.Labels(
        20, Times, Italic,
        {{Corner3, -20, -10, "A''"}, {Corner1, -8, 2, "B''"}, {Corner2, 5, -10, "C''"}, {Apex, -18, -10, "S''"}});
}

// The frontal points 1'' to 8'' with their labels.
void FrontPoints() {
    Front.Dots(ThinPen(Red), ColorBrush(Red),
               {Pierce3, Pierce1, Pierce2, Touch13, Touch12, Touch23, ContourTop1, ContourTop2});
    Front.Labels(16, Times, Regular,
                 {{Pierce3, -5, -22, "1''"},
                  {Pierce1, 5, -15, "2''"},
                  {Pierce2, -2, -20, "3''"},
                  {Touch13, -16, 3, "4''"},
                  {Touch12, -16, 3, "5''"},
                  {Touch23, -16, 3, "6''"},
                  {ContourTop1, -18, -8, "7''"},
                  {ContourTop2, 5, -8, "8''"}});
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

void SolveIncircle() {
    BaseSlope12 = Plan.Slope(Corner1, Corner2);
    BaseSlope13 = Plan.Slope(Corner1, Corner3);
    BaseSlope23 = Plan.Slope(Corner2, Corner3);
    // The bisectors of the corners 1 and 2, each through the midpoint of the
    // points 100 units along its two sides.
    const Pt corner1 = Plan.Stored(Corner1), corner2 = Plan.Stored(Corner2);
    const Pt bisectorPoint1 = Midpoint(PointsAlong(corner1, BaseSlope12, 100).b,
                                       PointsAlong(corner1, BaseSlope13, 100).a);
    const Pt bisectorPoint2 = Midpoint(PointsAlong(corner2, BaseSlope12, 100).a,
                                       PointsAlong(corner2, BaseSlope23, 100).a);
    Plan.Set(CylinderCentre,
             IntersectLines(corner1, Slope(corner1, bisectorPoint1), corner2, Slope(corner2, bisectorPoint2)));
    FootFromCentre(Touch12, Corner1, BaseSlope12);
    CylinderRadius = Distance(Plan, Touch12, CylinderCentre);
    FootFromCentre(Touch13, Corner1, BaseSlope13);
    FootFromCentre(Touch23, Corner2, BaseSlope23);
    // The cylinder's top, 10 units above the apex.
    P[CylinderCentre].z = P[Apex].z - 10;
}

void DrawFigure() {
    IncircleCentreLines();
    Select(ThickPen(DarkBlue));
    Plan.Path({Corner1, Corner2, Corner3, Corner1});
    for (int k : {Corner1, Corner2, Corner3}) Plan.Line(Apex, k);
    for (int k : {Corner1, Corner2, Corner3}) Front.Line(Apex, k);
    Front.Line(Corner2, Corner3);
    Plan.EllipseOutline(Plan.Stored(CylinderCentre), CylinderRadius);
    Front.Path({{CircleLeft(), AxisY},
                {CircleLeft(), P[CylinderCentre].z},
                {CircleRight(), P[CylinderCentre].z},
                {CircleRight(), AxisY}});
    SelectTextColour(BlackText);
    PyramidLabels();
}

void GivenPyramidAndCylinder() {
    SetCaption("10.4  Пирамида  и  цилиндр");
    Plan.Set(Apex, 295, AxisY + 120);
    P[Apex].z = AxisY - 250;
    Plan.Set(Corner1, 335, AxisY + 270);
    Plan.Set(Corner2, 420, AxisY + 50);
    Plan.Set(Corner3, 45, AxisY + 85);
    P[Corner1].z = P[Corner2].z = P[Corner3].z = AxisY;
    PlanesShown = 0;
    ResetStretches();
    SolveIncircle();
    DrawFigure();
    Text10_4Page1();
}

void PiercingPointsPlan() {
    PlanEdgeSlope1 = Plan.Slope(Apex, Corner1);
    PlanEdgeSlope2 = Plan.Slope(Apex, Corner2);
    PlanEdgeSlope3 = Plan.Slope(Apex, Corner3);
    Pierce(Pierce1, Corner1, PlanEdgeSlope1);
    Pierce(Pierce2, Corner2, PlanEdgeSlope2);
    Pierce(Pierce3, Corner3, PlanEdgeSlope3);
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {Pierce1, Pierce2, Pierce3});
    Plan.Labels(16, Times, Regular, {{Pierce1, 7, -2, "2'"}, {Pierce2, 10, -5, "3'"}, {Pierce3, -12, -19, "1'"}});
}

void PiercingPointsFront() {
    FrontEdgeSlope1 = Front.Slope(Apex, Corner1);
    FrontEdgeSlope2 = Front.Slope(Apex, Corner2);
    FrontEdgeSlope3 = Front.Slope(Apex, Corner3);
    P[Pierce1].z = P[Apex].z + (P[Pierce1].x - P[Apex].x) * FrontEdgeSlope1;
    P[Pierce2].z = P[Apex].z + (P[Pierce2].x - P[Apex].x) * FrontEdgeSlope2;
    P[Pierce3].z = P[Apex].z + (P[Pierce3].x - P[Apex].x) * FrontEdgeSlope3;
    Select(ThinPen(DarkGreen));
    for (int k : {Pierce1, Pierce2, Pierce3}) TwoViewLink(Plan, Front, k);
    Select(ThinPen(Red));
    PiercingDots();
    Front.Labels(16, Times, Regular, {{Pierce1, 5, -15, "2''"}, {Pierce2, -2, -20, "3''"}, {Pierce3, -5, -22, "1''"}});
}

void PiercingLinks() {
    Select(ThinPen(White));
    for (int k : {Pierce1, Pierce2, Pierce3}) TwoViewLink(Plan, Front, k);
    Select(ThinPen(Red));
    // 1'' is marked again a unit lower.
    Plan.Dots({Pierce1});
    Front.Dots({Pierce1});
    Plan.Dots({Pierce2});
    Front.Dots({Pierce2});
    Plan.Dots({Pierce3});
    Front.Dots({Front.Stored(Pierce3) + Pt{0, 1}});
}

void TouchingPointsPlan() {
    TouchingDots();
    Plan.Labels(16, Times, Regular, {{Touch12, 5, -2, "5'"}, {Touch13, -10, 3, "4'"}, {Touch23, -14, -16, "6'"}});
}

void TouchingPointsFront() {
    Select(ThinPen(DarkGreen));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
    Front.Labels(16, Times, Regular, {{Touch12, -16, 3, "5''"}, {Touch13, -16, 3, "4''"}, {Touch23, -16, 3, "6''"}});
    Plan.Labels(16, Times, Regular, {{Pierce2, 10, -5, "3'"}});
}

void TouchingLinksErased() {
    ShownLevel = FirstLevel();
    PlaneSpacing = (AxisY - ShownLevel) / 12;
    ResetStretches();
    const int starts[6] = {Pierce1, Pierce2, Pierce3, Pierce1, Pierce3, Pierce2};
    for (int s = 0; s < 6; ++s) StretchLines[s][0] = Front.Stored(starts[s]);
    Select(ThinPen(White));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
}

void ContourPointsPlan() {
    const Pt right = {CircleRight(), P[CylinderCentre].y}, left = {CircleLeft(), P[CylinderCentre].y};
    Plan.Path(ThinPen(Black), {right, right + Pt{30, 20}, right + Pt{50, 20}});
    Plan.Dots(ThinPen(Red), NoBrush, {left, right});
    Plan.Labels(16, Times, Regular, {FreeLabel{left, -14, -17, "7'"}, FreeLabel{right, 35, 3, "8'"}});
}

void ContourGeneratorsMeetFaces() {
    const double tangentSlopeRight = (P[Apex].y - P[CylinderCentre].y) /
                                     ((P[Apex].x - P[CylinderCentre].x) + CylinderRadius);
    const double tangentSlopeLeft = (P[Apex].y - P[CylinderCentre].y) /
                                    ((P[Apex].x - P[CylinderCentre].x) - CylinderRadius);
    Plan.Set(Contour1, IntersectLines(Plan.Stored(Apex), tangentSlopeRight, Plan.Stored(Corner1), BaseSlope13));
    Plan.Set(Contour2, IntersectLines(Plan.Stored(Apex), tangentSlopeLeft, Plan.Stored(Corner1), BaseSlope12));
    P[Contour1].z = P[Contour2].z = AxisY;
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
    const double contourSlopeLeft = Front.Slope(Contour1, Apex);
    const double contourSlopeRight = Front.Slope(Contour2, Apex);
    // 7'' and 8'' stand a unit left of the contour generators, 7'' a unit
    // lower and 8'' two units higher than they meet the faces.
    Front.Set(ContourTop1, P[Apex].x - CylinderRadius - 1, P[Apex].z - CylinderRadius * contourSlopeLeft + 1);
    Front.Set(ContourTop2, P[Apex].x + CylinderRadius - 1, P[Apex].z + CylinderRadius * contourSlopeRight - 2);
    Select(ColorBrush(Red));
    Front.Dots({ContourTop1, ContourTop2});
    Front.Labels(16, Times, Regular, {{ContourTop1, -18, -8, "7''"}, {ContourTop2, 5, -8, "8''"}});
    PlanesShown = 0;
    ResetStretches();
}

void ClearDrawing() { WhiteToBottomEdge(0, 0, DrawingRight); }

void KeyPointsClean() {
    ClearDrawing();
    DrawFigure();
    FrontPoints();
}

void LevelSectionTriangle() {
    ShownLevel = FirstLevel() + (PlanesShown + 1) * PlaneSpacing;
    SectionTriangle(ShownLevel);
    Front.Line(ThickPen(Teal), Pt{5, ShownLevel}, Pt{DrawingRight - 5, ShownLevel});
}

void EdgePointsOfLevel() { Front.Dots(ThinPen(Red), ColorBrush(White), {EdgeAtLevel1, EdgeAtLevel2, EdgeAtLevel3}, 2); }

void LevelTriangleInPlan() {
    TwoViewLink(ThinPen(DarkGreen), Front, Plan, EdgeAtLevel2);
    TwoViewLink(Front, Plan, EdgeAtLevel3);
    Plan.Path(ThickPen(Teal), {EdgeAtLevel1, EdgeAtLevel2, EdgeAtLevel3, EdgeAtLevel1});
    Select(ThinPen(Red));
    Front.Dots({EdgeAtLevel2, EdgeAtLevel3}, 2);
    Plan.Dots({EdgeAtLevel1, EdgeAtLevel2, EdgeAtLevel3}, 2);
}

void LevelCirclePointsFound() {
    LevelCirclePoints(ShownLevel);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) Plan.Dots({Stretches[s].slot});
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) TwoViewLink(Plan, Front, Stretches[s].slot);
    Select(ThinPen(Red));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) {
            Plan.Dots({Stretches[s].slot});
            Front.Dots({Stretches[s].slot});
        }
}

void LevelErased() {
    ClearDrawing();
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int s = 0; s < 6; ++s) {
        if (StretchIndex[s] <= 2) continue;
        for (int i = 0; i < StretchIndex[s]; i += 2) OnPixels.Dot(StretchLines[s][i / 2], 2);
    }
    FrontPoints();
    if (PlanesShown < CyclePlanes - 1) {
        ++PlanesShown;
        GoToStep(LevelSectionTriangle);
    }
}

void FinePass() {
    PlaneSpacing = (AxisY - FirstLevel()) / 95;
    ResetStretches();
    for (int k = 1; k <= FineLevels; ++k) {
        const double w = FirstLevel() + k * PlaneSpacing;
        SectionTriangle(w);
        LevelCirclePoints(w);
    }
    for (int s = 0; s < 6; ++s) StretchLines[s][StretchIndex[s] / 2] = Front.Stored(Stretches[s].end);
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
    const Pt lineStart = StretchLines[0][0];
    ClearDrawing();
    Select(ThickPen(DarkBlue));
    Front.Line(Front.Stored(Corner2), rightCrossing);
    Front.Line(rightTop, rightFoot - Pt{0, 30});
    Front.Line(Front.Stored(Corner3), leftCrossing);
    Front.Line(leftTop, leftFoot - Pt{0, 90});
    Front.Line(Front.Stored(Corner1), lineStart);
    Front.Line(leftTop, rightTop);
    Front.Line(Corner2, Corner3);
    for (int k : {Corner1, Corner2, Corner3}) Plan.Line(Apex, k);
    Plan.EllipseOutline(Plan.Stored(CylinderCentre), CylinderRadius);
    Plan.Path({Corner1, Corner2, Corner3, Corner1});
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(DashedPen(Blue));
    DrawStretch(4);
    DrawStretch(5);
    Front.Line(Front.Stored(Apex), rightCrossing);
    Front.Line(rightFoot, rightFoot - Pt{0, 30});
    Front.Line(Front.Stored(Apex), leftCrossing);
    Front.Line(leftFoot, leftFoot - Pt{0, 90});
    Front.Line(Front.Stored(Apex), lineStart);
    IncircleCentreLines();
    PyramidLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPyramidAndCylinder, PiercingPointsPlan, PiercingPointsFront, PiercingLinks, TouchingPointsPlan, TouchingPointsFront, TouchingLinksErased, ContourPointsPlan, ContourGeneratorsMeetFaces, ContourLinks, ContourPointsFront, KeyPointsClean, LevelSectionTriangle, EdgePointsOfLevel, LevelTriangleInPlan,
    LevelCirclePointsFound, LevelPointLinks, LevelErased, FinePass, ArcsWithVisibility,
};
// clang-format on

}  // namespace

void Illustration10_4() { RunStep(Steps); }
