// Illustration 10.4: the line of intersection of a triangular pyramid and a
// vertical cylinder inscribed in its base, by horizontal level planes.  The
// points where the edges pierce the cylinder, where its circle touches the
// base edges and where its contour generatrices meet the faces come first;
// eleven level planes follow, six presses each; then the three arcs of
// ellipses from a fine pass, visible and hidden.
// Steps 12 to 17 run once for each of the eleven planes (step 17 goes back
// to step 12).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_4 {
std::array<std::array<POINT, StretchCapacity>, 6> StretchLines{};
}  // namespace ill10_4

using ill10_4::StretchLines;

namespace {

// The point table's entries: the pyramid's apex and base corners; the
// centre of the inscribed cylinder and the points where its circle touches
// the sides 12, 13, 23; where the edges from the apex to the corners pierce
// the cylinder; the edges' points at the level shown last; where the plan
// tangents from the apex to the circle meet the base (the contour
// generators' feet) and the tops of those generators; the level points of
// the six stretches of the line.
enum : int {
    Apex,
    Corner1,
    Corner2,
    Corner3,
    CylinderCentre,
    Touch12,
    Touch13,
    Touch23,
    Pierce1,
    Pierce2,
    Pierce3,
    EdgeAtLevel1,
    EdgeAtLevel2,
    EdgeAtLevel3,
    StretchAtLevel1,
    StretchAtLevel2,
    StretchAtLevel3,
    StretchAtLevel4,
    StretchAtLevel5,
    StretchAtLevel6,
    Contour1 = 100,
    Contour2,
    ContourTop1,
    ContourTop2,
};

void DrawFigure();
void SolveIncircle();

// The device y of the level plane drawn last.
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

double CircleLeft() { return tx[CylinderCentre] - CylinderRadius; }
double CircleRight() { return tx[CylinderCentre] + CylinderRadius; }

// The foot of the perpendicular from the centre to the line through
// (px, py) of slope k.
void FootFromCentre(int slot, double px, double py, double k) {
    const Pt foot = IntersectLines({tx[CylinderCentre], ty[CylinderCentre]}, -1 / k, {px, py}, k);
    tx[slot] = foot.x;
    ty[slot] = foot.y;
}

void Pierce(int slot, int vertex, double slope) {
    const Crossings piercings = IntersectLineCircle({tx[CylinderCentre], ty[CylinderCentre]}, CylinderRadius,
                                                    {tx[Apex], ty[Apex]}, slope);
    if (PointWithinSegmentBox(tx[vertex], ty[vertex], tx[Apex], ty[Apex], piercings.a.x, piercings.a.y)) {
        tx[slot] = piercings.a.x;
        ty[slot] = piercings.a.y;
    } else {
        tx[slot] = piercings.b.x;
        ty[slot] = piercings.b.y;
    }
}

void ResetStretches() {
    for (int& i : StretchIndex) i = 2;
}

// The section triangle of the level w.
void SectionTriangle(double w) {
    tx[EdgeAtLevel1] = (w - OriginY) / FrontEdgeSlope1 + tx[Corner1];
    tx[EdgeAtLevel2] = (w - OriginY) / FrontEdgeSlope2 + tx[Corner2];
    tx[EdgeAtLevel3] = (w - OriginY) / FrontEdgeSlope3 + tx[Corner3];
    ty[EdgeAtLevel1] = (tx[EdgeAtLevel1] - tx[Corner1]) * PlanEdgeSlope1 + ty[Corner1];
    ty[EdgeAtLevel2] = (tx[EdgeAtLevel2] - tx[Corner2]) * PlanEdgeSlope2 + ty[Corner2];
    ty[EdgeAtLevel3] = (tx[EdgeAtLevel3] - tx[Corner3]) * PlanEdgeSlope3 + ty[Corner3];
}

void StoreStretchPoint(int s, double x, double y, double w) {
    FoundNow[s] = true;
    tx[Stretches[s].slot] = x;
    ty[Stretches[s].slot] = y;
    StretchLines[s][StretchIndex[s] / 2] = DeviceSample(x, w);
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
        const Crossings rim = IntersectLineCircle({tx[CylinderCentre], ty[CylinderCentre]}, CylinderRadius,
                                                  {tx[side.a], ty[side.a]}, side.k);
        if (rim.count == 0) continue;
        const double ax = rim.a.x, ay = rim.a.y, bx = rim.b.x, by = rim.b.y;
        if (PointWithinSegmentBox(tx[side.a], ty[side.a], tx[side.b], ty[side.b], ax, ay))
            StoreStretchPoint(2 * s, ax, ay, w);
        if (PointWithinSegmentBox(tx[side.a], ty[side.a], tx[side.b], ty[side.b], bx, by))
            StoreStretchPoint(2 * s + 1, bx, by, w);
    }
}

void DrawStretch(int s) { DrawPointPath(StretchLines[s].data(), StretchIndex[s] / 2 + 1); }

double FirstLevel() { return std::fmin(tz[Pierce1], std::fmin(tz[Pierce2], tz[Pierce3])); }

void IncircleCentreLines() {
    Select(AxisPen);
    Line({CircleLeft() - 10 * ScaleX, ty[CylinderCentre]}, {CircleRight() + 10 * ScaleX, ty[CylinderCentre]});
    Line({tx[CylinderCentre], ty[CylinderCentre] - CylinderRadius - 10 * ScaleY},
         {tx[CylinderCentre], ty[CylinderCentre] + CylinderRadius + 10 * ScaleY});
}

void PyramidLabels() {
    LabelFont(20, Times, Italic);
    Label(tx[Corner3], ty[Corner3], -17, -10, "A'");
    Label(tx[Corner1], ty[Corner1], -17, 0, "B'");
    Label(tx[Corner2], ty[Corner2], 5, -10, "C'");
    Label(tx[Apex], ty[Apex], 8, -5, "S'");
    Label(tx[Corner3], OriginY, -20, -10, "A''");
    Label(tx[Corner1], OriginY, -8, 2, "B''");
    Label(tx[Corner2], OriginY, 5, -10, "C''");
    Label(tx[Apex], tz[Apex], -18, -10, "S''");
    ReleaseFont();
}

// The frontal points 1'' to 8'' with their labels.
void FrontPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[Pierce3], tz[Pierce3], 3);
    Dot(tx[Pierce1], tz[Pierce1], 3);
    Dot(tx[Pierce2], tz[Pierce2], 3);
    Dot(tx[Touch13], OriginY, 3);
    Dot(tx[Touch12], OriginY, 3);
    Dot(tx[Touch23], OriginY, 3);
    Dot(tx[ContourTop1], tz[ContourTop1], 3);
    Dot(tx[ContourTop2], tz[ContourTop2], 3);
    LabelFont(16, Times, Regular);
    Label(tx[Pierce3], tz[Pierce3], -5, -22, "1''");
    Label(tx[Pierce1], tz[Pierce1], 5, -15, "2''");
    Label(tx[Pierce2], tz[Pierce2], -2, -20, "3''");
    Label(tx[Touch13], OriginY, -16, 3, "4''");
    Label(tx[Touch12], OriginY, -16, 3, "5''");
    Label(tx[Touch23], OriginY, -16, 3, "6''");
    Label(tx[ContourTop1], tz[ContourTop1], -18, -8, "7''");
    Label(tx[ContourTop2], tz[ContourTop2], 5, -8, "8''");
    ReleaseFont();
}

void PiercingDots() {
    for (int k = Pierce1; k <= Pierce3; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k], 3);
    }
}
void TouchingDots() {
    for (int k = Touch12; k <= Touch23; ++k) Dot(tx[k], ty[k], 3);
}
void TouchingFrontDots() {
    for (int k = Touch12; k <= Touch23; ++k) Dot(tx[k], OriginY, 3);
}
void TouchingLinks() {
    for (int k = Touch12; k <= Touch23; ++k) Line({tx[k], ty[k]}, {tx[k], OriginY});
}

const TextLine PageLines[] = {
    {510, 20, "Линия пересечения цилиндра и пи-"},
    {495, 40, "рамиды  -  кривая,  составленная"},
    {495, 60, "из  дуг  эллипсов."},
    {510, 80, "Здесь  цилиндр  -  горизонтально"},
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
    BaseSlope12 = Slope(tx[Corner1], ty[Corner1], tx[Corner2], ty[Corner2]);
    BaseSlope13 = Slope(tx[Corner1], ty[Corner1], tx[Corner3], ty[Corner3]);
    BaseSlope23 = Slope(tx[Corner2], ty[Corner2], tx[Corner3], ty[Corner3]);
    const Crossings alongSide12From1 = PointsAlong({tx[Corner1], ty[Corner1]}, BaseSlope12, 100);
    double mx = alongSide12From1.b.x, my = alongSide12From1.b.y;
    const Crossings alongSide13From1 = PointsAlong({tx[Corner1], ty[Corner1]}, BaseSlope13, 100);
    mx = (mx + alongSide13From1.a.x) / 2;
    my = (my + alongSide13From1.a.y) / 2;
    const double bisectorSlope1 = Slope(tx[Corner1], ty[Corner1], mx, my);
    const Crossings alongSide12From2 = PointsAlong({tx[Corner2], ty[Corner2]}, BaseSlope12, 100);
    mx = alongSide12From2.a.x;
    my = alongSide12From2.a.y;
    const Crossings alongSide23From2 = PointsAlong({tx[Corner2], ty[Corner2]}, BaseSlope23, 100);
    mx = (mx + alongSide23From2.a.x) / 2;
    my = (my + alongSide23From2.a.y) / 2;
    const double bisectorSlope2 = Slope(tx[Corner2], ty[Corner2], mx, my);
    const Pt cylinderCentre = IntersectLines({tx[Corner1], ty[Corner1]}, bisectorSlope1, {tx[Corner2], ty[Corner2]},
                                             bisectorSlope2);
    tx[CylinderCentre] = cylinderCentre.x;
    ty[CylinderCentre] = cylinderCentre.y;
    FootFromCentre(Touch12, tx[Corner1], ty[Corner1], BaseSlope12);
    CylinderRadius = std::hypot(tx[Touch12] - tx[CylinderCentre], ty[Touch12] - ty[CylinderCentre]);
    FootFromCentre(Touch13, tx[Corner1], ty[Corner1], BaseSlope13);
    FootFromCentre(Touch23, tx[Corner2], ty[Corner2], BaseSlope23);
    tz[CylinderCentre] = tz[Apex] - 10 * ScaleY;
}

void DrawFigure() {
    IncircleCentreLines();
    Select(ThickPen(DarkBlue));
    Path({{tx[Corner1], ty[Corner1]},
          {tx[Corner2], ty[Corner2]},
          {tx[Corner3], ty[Corner3]},
          {tx[Corner1], ty[Corner1]}});
    for (int k = Corner1; k <= Corner3; ++k) Line({tx[Apex], ty[Apex]}, {tx[k], ty[k]});
    for (int k = Corner1; k <= Corner3; ++k) Line({tx[Apex], tz[Apex]}, {tx[k], OriginY});
    Line({tx[Corner2], OriginY}, {tx[Corner3], OriginY});
    EllipseOutline({tx[CylinderCentre], ty[CylinderCentre]}, CylinderRadius);
    Path({{CircleLeft(), OriginY},
          {CircleLeft(), tz[CylinderCentre]},
          {CircleRight(), tz[CylinderCentre]},
          {CircleRight(), OriginY}});
    SelectTextColour(BlackText);
    PyramidLabels();
}

void GivenPyramidAndCylinder() {
    SetCaption("10.4  Пирамида  и  цилиндр");
    OriginY = 273 * ScaleY;
    OriginX = 470 * ScaleX;
    tx[Apex] = 295 * ScaleX;
    ty[Apex] = OriginY + 120 * ScaleY;
    tz[Apex] = OriginY - 250 * ScaleY;
    tx[Corner1] = 335 * ScaleX;
    ty[Corner1] = OriginY + 270 * ScaleY;
    tx[Corner2] = 420 * ScaleX;
    ty[Corner2] = OriginY + 50 * ScaleY;
    tx[Corner3] = 45 * ScaleX;
    ty[Corner3] = OriginY + 85 * ScaleY;
    PlanesShown = 0;
    ResetStretches();
    SolveIncircle();
    DrawFigure();
    Text10_4Page1();
}

void PiercingPointsPlan() {
    PlanEdgeSlope1 = Slope(tx[Apex], ty[Apex], tx[Corner1], ty[Corner1]);
    PlanEdgeSlope2 = Slope(tx[Apex], ty[Apex], tx[Corner2], ty[Corner2]);
    PlanEdgeSlope3 = Slope(tx[Apex], ty[Apex], tx[Corner3], ty[Corner3]);
    Pierce(Pierce1, Corner1, PlanEdgeSlope1);
    Pierce(Pierce2, Corner2, PlanEdgeSlope2);
    Pierce(Pierce3, Corner3, PlanEdgeSlope3);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[Pierce1], ty[Pierce1], 3);
    Dot(tx[Pierce2], ty[Pierce2], 3);
    Dot(tx[Pierce3], ty[Pierce3], 3);
    LabelFont(16, Times, Regular);
    Label(tx[Pierce1], ty[Pierce1], 7, -2, "2'");
    Label(tx[Pierce2], ty[Pierce2], 10, -5, "3'");
    Label(tx[Pierce3], ty[Pierce3], -12, -19, "1'");
    ReleaseFont();
}

void PiercingPointsFront() {
    FrontEdgeSlope1 = (OriginY - tz[Apex]) / (tx[Corner1] - tx[Apex]);
    FrontEdgeSlope2 = (OriginY - tz[Apex]) / (tx[Corner2] - tx[Apex]);
    FrontEdgeSlope3 = (OriginY - tz[Apex]) / (tx[Corner3] - tx[Apex]);
    tz[Pierce1] = tz[Apex] + (tx[Pierce1] - tx[Apex]) * FrontEdgeSlope1;
    tz[Pierce2] = tz[Apex] + (tx[Pierce2] - tx[Apex]) * FrontEdgeSlope2;
    tz[Pierce3] = tz[Apex] + (tx[Pierce3] - tx[Apex]) * FrontEdgeSlope3;
    Select(ThinPen(DarkGreen));
    for (int k = Pierce1; k <= Pierce3; ++k) Line({tx[k], ty[k]}, {tx[k], tz[k]});
    Select(ThinPen(Red));
    PiercingDots();
    LabelFont(16, Times, Regular);
    Label(tx[Pierce1], tz[Pierce1], 5, -15, "2''");
    Label(tx[Pierce2], tz[Pierce2], -2, -20, "3''");
    Label(tx[Pierce3], tz[Pierce3], -5, -22, "1''");
    ReleaseFont();
}

void PiercingLinks() {
    Select(ThinPen(White));
    for (int k = Pierce1; k <= Pierce3; ++k) Line({tx[k], ty[k]}, {tx[k], tz[k]});
    Select(ThinPen(Red));
    for (int k = Pierce1; k <= Pierce3; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k] + (k == 10 ? ScaleY : 0), 3);
    }
}

void TouchingPointsPlan() {
    TouchingDots();
    LabelFont(16, Times, Regular);
    Label(tx[Touch12], ty[Touch12], 5, -2, "5'");
    Label(tx[Touch13], ty[Touch13], -10, 3, "4'");
    Label(tx[Touch23], ty[Touch23], -14, -16, "6'");
    ReleaseFont();
}

void TouchingPointsFront() {
    Select(ThinPen(DarkGreen));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
    LabelFont(16, Times, Regular);
    Label(tx[Touch12], OriginY, -16, 3, "5''");
    Label(tx[Touch13], OriginY, -16, 3, "4''");
    Label(tx[Touch23], OriginY, -16, 3, "6''");
    Label(tx[Pierce2], ty[Pierce2], 10, -5, "3'");
    ReleaseFont();
}

void TouchingLinksErased() {
    ShownLevel = FirstLevel();
    PlaneSpacing = (OriginY - ShownLevel) / 12;
    ResetStretches();
    const int starts[6] = {Pierce1, Pierce2, Pierce3, Pierce1, Pierce3, Pierce2};
    for (int s = 0; s < 6; ++s) {
        StretchLines[s][0] = DeviceSample(tx[starts[s]], tz[starts[s]]);
    }
    Select(ThinPen(White));
    TouchingLinks();
    Select(ThinPen(Red));
    TouchingDots();
    TouchingFrontDots();
}

void ContourPointsPlan() {
    Select(ThinPen(Black));
    Path({{CircleRight(), ty[CylinderCentre]},
          {CircleRight() + 30 * ScaleX, ty[CylinderCentre] + 20 * ScaleY},
          {CircleRight() + 50 * ScaleX, ty[CylinderCentre] + 20 * ScaleY}});
    Select(ThinPen(Red));
    Dot(CircleLeft(), ty[CylinderCentre], 3);
    Dot(CircleRight(), ty[CylinderCentre], 3);
    LabelFont(16, Times, Regular);
    Label(CircleLeft(), ty[CylinderCentre], -14, -17, "7'");
    Label(CircleRight(), ty[CylinderCentre], 35, 3, "8'");
    ReleaseFont();
}

void ContourGeneratorsMeetFaces() {
    const double tangentSlopeRight = (ty[Apex] - ty[CylinderCentre]) /
                                     ((tx[Apex] - tx[CylinderCentre]) + CylinderRadius);
    const double tangentSlopeLeft = (ty[Apex] - ty[CylinderCentre]) /
                                    ((tx[Apex] - tx[CylinderCentre]) - CylinderRadius);
    const Pt contour1 = IntersectLines({tx[Apex], ty[Apex]}, tangentSlopeRight, {tx[Corner1], ty[Corner1]},
                                       BaseSlope13);
    tx[Contour1] = contour1.x;
    ty[Contour1] = contour1.y;
    const Pt contour2 = IntersectLines({tx[Apex], ty[Apex]}, tangentSlopeLeft, {tx[Corner1], ty[Corner1]}, BaseSlope12);
    tx[Contour2] = contour2.x;
    ty[Contour2] = contour2.y;
    Select(ThinPen(Red));
    Line({tx[Apex], ty[Apex]}, {tx[Contour1], ty[Contour1]});
    Line({tx[Apex], ty[Apex]}, {tx[Contour2], ty[Contour2]});
    Select(ColorBrush(White));
    Dot(tx[Contour1], ty[Contour1], 2);
    Dot(tx[Contour2], ty[Contour2], 2);
}

void ContourLinks() {
    Select(ThinPen(DarkGreen));
    Line({tx[Contour1], OriginY}, {tx[Contour1], ty[Contour1]});
    Line({tx[Contour2], OriginY}, {tx[Contour2], ty[Contour2]});
    Select(ThinPen(Red));
    Line({tx[Contour1], OriginY}, {tx[Apex], tz[Apex]});
    Line({tx[Contour2], OriginY}, {tx[Apex], tz[Apex]});
    Dot(tx[Contour1], ty[Contour1], 2);
    Dot(tx[Contour2], ty[Contour2], 2);
    Dot(tx[Contour1], OriginY, 2);
    Dot(tx[Contour2], OriginY, 2);
}

void ContourPointsFront() {
    const double contourSlopeLeft = (tz[Apex] - OriginY) / (tx[Apex] - tx[Contour1]);
    const double contourSlopeRight = (tz[Apex] - OriginY) / (tx[Apex] - tx[Contour2]);
    tx[ContourTop1] = tx[Apex] - CylinderRadius - ScaleX;
    tz[ContourTop1] = tz[Apex] - CylinderRadius * contourSlopeLeft + ScaleY;
    tx[ContourTop2] = tx[Apex] + CylinderRadius - ScaleX;
    tz[ContourTop2] = tz[Apex] + CylinderRadius * contourSlopeRight - 2 * ScaleY;
    Select(ColorBrush(Red));
    Dot(tx[ContourTop1], tz[ContourTop1], 3);
    Dot(tx[ContourTop2], tz[ContourTop2], 3);
    LabelFont(16, Times, Regular);
    Label(tx[ContourTop1], tz[ContourTop1], -18, -8, "7''");
    Label(tx[ContourTop2], tz[ContourTop2], 5, -8, "8''");
    ReleaseFont();
    PlanesShown = 0;
    ResetStretches();
}

void KeyPointsClean() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    DrawFigure();
    FrontPoints();
}

void LevelSectionTriangle() {
    ShownLevel = FirstLevel() + (PlanesShown + 1) * PlaneSpacing;
    SectionTriangle(ShownLevel);
    Select(ThickPen(Teal));
    Line({5 * ScaleX, ShownLevel}, {OriginX - 5 * ScaleX, ShownLevel});
}

void EdgePointsOfLevel() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int k = EdgeAtLevel1; k <= EdgeAtLevel3; ++k) Dot(tx[k], ShownLevel, 2);
}

void LevelTriangleInPlan() {
    Select(ThinPen(DarkGreen));
    Line({tx[EdgeAtLevel2], ShownLevel}, {tx[EdgeAtLevel2], ty[EdgeAtLevel2]});
    Line({tx[EdgeAtLevel3], ShownLevel}, {tx[EdgeAtLevel3], ty[EdgeAtLevel3]});
    Select(ThickPen(Teal));
    Path({{tx[EdgeAtLevel1], ty[EdgeAtLevel1]},
          {tx[EdgeAtLevel2], ty[EdgeAtLevel2]},
          {tx[EdgeAtLevel3], ty[EdgeAtLevel3]},
          {tx[EdgeAtLevel1], ty[EdgeAtLevel1]}});
    Select(ThinPen(Red));
    Dot(tx[EdgeAtLevel2], ShownLevel, 2);
    Dot(tx[EdgeAtLevel3], ShownLevel, 2);
    for (int k = EdgeAtLevel1; k <= EdgeAtLevel3; ++k) Dot(tx[k], ty[k], 2);
}

void LevelCirclePointsFound() {
    LevelCirclePoints(ShownLevel);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) Dot(tx[Stretches[s].slot], ty[Stretches[s].slot], 3);
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) Line({tx[Stretches[s].slot], ty[Stretches[s].slot]}, {tx[Stretches[s].slot], ShownLevel});
    Select(ThinPen(Red));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) {
            Dot(tx[Stretches[s].slot], ty[Stretches[s].slot], 3);
            Dot(tx[Stretches[s].slot], ShownLevel, 3);
        }
}

void LevelErased() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int s = 0; s < 6; ++s) {
        if (StretchIndex[s] <= 2) continue;
        for (int i = 0; i < StretchIndex[s]; i += 2) Dot(StretchLines[s][i / 2].x, StretchLines[s][i / 2].y, 2);
    }
    FrontPoints();
    if (PlanesShown < CyclePlanes - 1) {
        ++PlanesShown;
        GoToStep(12);
    }
}

void FinePass() {
    PlaneSpacing = (OriginY - FirstLevel()) / 95;
    ResetStretches();
    for (int k = 1; k <= FineLevels; ++k) {
        const double w = FirstLevel() + k * PlaneSpacing;
        SectionTriangle(w);
        LevelCirclePoints(w);
    }
    for (int s = 0; s < 6; ++s) {
        StretchLines[s][StretchIndex[s] / 2] = DeviceSample(tx[Stretches[s].end], OriginY);
    }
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
    const double edgeSlope2 = (tz[Apex] - OriginY) / (tx[Apex] - tx[Corner2]);
    const double edgeSlope3 = (tz[Apex] - OriginY) / (tx[Apex] - tx[Corner3]);
    tz[Contour1] = (CircleRight() - tx[Corner2]) * edgeSlope2 + OriginY;
    tz[Contour2] = (CircleLeft() - tx[Corner3]) * edgeSlope3 + OriginY;
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    Select(ThickPen(DarkBlue));
    Line({tx[Corner2], OriginY}, {CircleRight(), tz[Contour1]});
    Line({CircleRight(), tz[CylinderCentre]}, {CircleRight(), OriginY - 30 * ScaleY});
    Line({tx[Corner3], OriginY}, {CircleLeft(), tz[Contour2]});
    Line({CircleLeft(), tz[CylinderCentre]}, {CircleLeft(), OriginY - 90 * ScaleY});
    DrawLine(tx[Corner1], OriginY, StretchLines[0][0].x, StretchLines[0][0].y);
    Line({CircleLeft(), tz[CylinderCentre]}, {CircleRight(), tz[CylinderCentre]});
    Line({tx[Corner2], OriginY}, {tx[Corner3], OriginY});
    for (int k = Corner1; k <= Corner3; ++k) Line({tx[Apex], ty[Apex]}, {tx[k], ty[k]});
    EllipseOutline({tx[CylinderCentre], ty[CylinderCentre]}, CylinderRadius);
    Path({{tx[Corner1], ty[Corner1]},
          {tx[Corner2], ty[Corner2]},
          {tx[Corner3], ty[Corner3]},
          {tx[Corner1], ty[Corner1]}});
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(DashedPen(Blue));
    DrawStretch(4);
    DrawStretch(5);
    Line({tx[Apex], tz[Apex]}, {CircleRight(), tz[Contour1]});
    Line({CircleRight(), OriginY}, {CircleRight(), OriginY - 30 * ScaleY});
    Line({tx[Apex], tz[Apex]}, {CircleLeft(), tz[Contour2]});
    Line({CircleLeft(), OriginY}, {CircleLeft(), OriginY - 90 * ScaleY});
    DrawLine(tx[Apex], tz[Apex], StretchLines[0][0].x, StretchLines[0][0].y);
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
