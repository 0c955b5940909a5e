// Illustration 12.14: the rectangular isometry of a support built from its
// drawing (a plan and a front view in half-section): the flange with its
// flats, the rib, the boss, the counterbore and the bore, the two slots.
// Points are kept in design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The support's dimensions (design units): the flange's radius, the height
// of the rib's top above the base (also the flats' distance from the
// centre, the rib's width and the unit of the boss's levels) and the
// flange's thickness; the half chords of the flats, of the rib's sides, of
// the slots' edges and of the boss at the rib's sides.
const double RadiusOfFlange = 130, HeightOfRibTop = 0.55 * 130, ThicknessOfFlange = 0.65 * 0.55 * 130;
double HalfChordOfFlats, HalfChordOfRibSides, HalfChordOfSlotEdges, HalfChordOfBossAtRib;
Pt PlanCentre;
double FrontBaseY;  // the front view's base line
Pt O, CentreAtFlangeTop, CentreAtRibTop, CentreAtCounterbore, CentreAtBossTop, XAxisEnd, YAxisEnd, ZAxisEnd;
// The flats' lines and the rib's side lines, each through its middle on
// the Y axis and from its back end (the smaller y) to its front end on the
// flange top's rim.
Pt Flat1Middle, Flat1Back, Flat1Front, Flat2Middle, Flat2Back, Flat2Front;
Pt Rib1Middle, Rib1Back, Rib1Front, Rib2Middle, Rib2Back, Rib2Front;
// Where the rib's top edges meet the boss, and where the first reaches the
// boss's outline.
Pt Rib1OnBoss, Rib2OnBoss, Rib1AtBossOutline;
// The two slots: their centres, the points where each touches the two
// edge lines along the X axis, and the edge lines' back and front ends on
// the rim.
Pt Slot1Centre, Slot2Centre, Slot1OnEdge1, Slot1OnEdge2, Slot2OnEdge1, Slot2OnEdge2;
Pt Edge1Back, Edge1Front, Edge2Back, Edge2Front;

// The slopes of the X and Y axes, and the slopes from the ellipses'
// centres to the points that bound their arcs.
double XAxisSlope, YAxisSlope, SlopeToFlat1Back, SlopeToFlat2Back, SlopeToRib1Back, SlopeToRib2Back;
double SlopeToRib1OnBoss, SlopeToRib2OnBoss;

const View d(DesignUnits);

Pt Raised(const Pt& p, double up) { return {p.x, p.y - up}; }

// E(r) at a level: the ellipse of semi-axes 1.22 r and 0.71 r, whole or an
// arc between slopes.
void EllipseAt(const Pt& centre, double r) { d.EllipseOutline(centre, 1.22 * r, 0.71 * r); }
void ArcAt(const Pt& centre, double r, double k1, double k2, int which) {
    d.EllipseArc(centre, 1.22 * r, 0.71 * r, k1, k2, which);
}
// The two ends of the segment through `middle` along slope k, at distance s.
void Ends(const Pt& middle, double k, double s, Pt& a, Pt& b) {
    const Crossings rimCrossings = PointsAlong(middle, k, s);
    a = {rimCrossings.a.x, rimCrossings.a.y};
    b = {rimCrossings.b.x, rimCrossings.b.y};
}
// Where the line through p of slope k meets E(r) at centre: the point of
// smaller y first.
void MeetEllipse(const Pt& centre, double r, const Pt& p, double k, Pt& a, Pt& b) {
    const Crossings ellipseCrossings = IntersectLineEllipse(centre.x, centre.y, 1.22 * r, 0.71 * r, p.x, p.y, k);
    a = {ellipseCrossings.a.x, ellipseCrossings.a.y};
    b = {ellipseCrossings.b.x, ellipseCrossings.b.y};
}
void RedMarks(std::initializer_list<Pt> pts) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots(pts, 2);
}
void Triad() {
    Select(ThinPen(Black));
    d.Line(O, XAxisEnd);
    d.Line(O, YAxisEnd);
    d.Line(O, ZAxisEnd);
}
void WhiteClear() { WhiteToBottomRight(XAxisEnd.x, 0); }

// A front-view point: x from the axis, height above the base line.
Pt FrontPoint(double dx, double height) { return {200 + dx, FrontBaseY - height}; }
void FrontPath(std::initializer_list<Pt> pts) { d.Path(pts); }

void SupportDrawing() {
    HalfChordOfFlats = std::sqrt(RadiusOfFlange * RadiusOfFlange - HeightOfRibTop * HeightOfRibTop);
    HalfChordOfRibSides = std::sqrt(RadiusOfFlange * RadiusOfFlange - HeightOfRibTop * HeightOfRibTop / 4);
    HalfChordOfSlotEdges = std::sqrt(RadiusOfFlange * RadiusOfFlange - 13 * 13);
    HalfChordOfBossAtRib = std::sqrt(58.5 * 58.5 - HeightOfRibTop * HeightOfRibTop / 4);
    PlanCentre = {200, 280};
    const double e1 = HalfChordOfFlats, e2 = HalfChordOfRibSides, e3 = HalfChordOfSlotEdges, e4 = HalfChordOfBossAtRib,
                 h = HeightOfRibTop;
    const double slots[2] = {PlanCentre.x - 97.5, PlanCentre.x + 97.5};
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    const double s = h / e1;
    d.CircleArc(PlanCentre, RadiusOfFlange, s, -s, FirstToFirst);
    d.CircleArc(PlanCentre, RadiusOfFlange, s, -s, SecondToSecond);
    for (double y : {PlanCentre.y - h, PlanCentre.y + h}) d.Line(Pt{PlanCentre.x - e1, y}, Pt{PlanCentre.x + e1, y});
    for (double y : {PlanCentre.y - h / 2, PlanCentre.y + h / 2})
        d.Line(Pt{PlanCentre.x - e2, y}, Pt{PlanCentre.x + e2, y});
    // The boss, counterbore and bore, and the slots' ends: circles filled
    // in white.
    for (double rr : {58.5, 39.0, 32.5}) d.Dots({PlanCentre}, rr);
    for (double x : slots) d.Dots({Pt{x, PlanCentre.y}}, 13);
    // The slots' outer halves are masked, then their edges drawn to the rim.
    Select(ThinPen(White));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        d.Rectangle({PlanCentre.x + side * 130, PlanCentre.y - 13}, {slotX, PlanCentre.y + 13});
        d.Rectangle({slotX, PlanCentre.y - 13}, {PlanCentre.x + side * (130 + 5), PlanCentre.y + 13});
    }
    Select(ThickPen(DarkBlue));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        for (double y : {PlanCentre.y - 13, PlanCentre.y + 13}) d.Line(Pt{PlanCentre.x + side * e3, y}, Pt{slotX, y});
    }
    // The front view, right half in section.
    FrontBaseY = 280 - HeightOfRibTop - 60;
    const double bossRadius = 58.5, counterboreRadius = 39, boreRadius = 32.5, slotIn = 97.5 - 13;
    d.Line(FrontPoint(-e3, 0), FrontPoint(e3, 0));
    d.Line(FrontPoint(-e3, HeightOfRibTop), FrontPoint(-e4, HeightOfRibTop));
    d.Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(0, ThicknessOfFlange));
    d.Line(FrontPoint(-e3, 0), FrontPoint(-e3, HeightOfRibTop));
    d.Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(-e2, HeightOfRibTop));
    d.Line(FrontPoint(-e4, ThicknessOfFlange), FrontPoint(-e4, HeightOfRibTop));
    FrontPath({FrontPoint(-bossRadius, HeightOfRibTop), FrontPoint(-bossRadius, 1.5 * HeightOfRibTop),
               FrontPoint(bossRadius, 1.5 * HeightOfRibTop), FrontPoint(bossRadius, HeightOfRibTop),
               FrontPoint(e3, HeightOfRibTop), FrontPoint(e3, 0)});
    d.Line(FrontPoint(slotIn, 0), FrontPoint(slotIn, HeightOfRibTop));
    FrontPath({FrontPoint(boreRadius, 0), FrontPoint(boreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.5 * HeightOfRibTop)});
    d.Line(FrontPoint(0, 1.18 * HeightOfRibTop), FrontPoint(boreRadius, 1.18 * HeightOfRibTop));
    // Its section, hatched.
    BeginClipPath();
    FrontPath({FrontPoint(boreRadius, 0), FrontPoint(boreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.5 * HeightOfRibTop), FrontPoint(bossRadius, 1.5 * HeightOfRibTop),
               FrontPoint(bossRadius, HeightOfRibTop), FrontPoint(slotIn, HeightOfRibTop), FrontPoint(slotIn, 0)});
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 250; ++i) d.Line(Pt{0, 8.0 * i}, Pt{8.0 * i, 0});
    RemoveClip();
    // Centre lines.
    Select(AxisPen);
    d.Line(Pt{PlanCentre.x, PlanCentre.y - h - 10}, Pt{PlanCentre.x, PlanCentre.y + h + 10});
    d.Line(Pt{60, PlanCentre.y}, Pt{340, PlanCentre.y});
    for (double x : slots) d.Line(Pt{x, PlanCentre.y - 23}, Pt{x, PlanCentre.y + 23});
    d.Line(FrontPoint(0, -10), FrontPoint(0, 1.5 * HeightOfRibTop + 10));
    for (double x : slots) d.Line(Pt{x, FrontBaseY + 10}, Pt{x, FrontBaseY - (HeightOfRibTop + 10)});
}

void Flats() {
    Select(ThickPen(DarkBlue));
    FrontPath({Flat1Back, Flat1Front, Raised(Flat1Front, -ThicknessOfFlange)});
    FrontPath({Flat2Back, Flat2Front, Raised(Flat2Front, -ThicknessOfFlange), Raised(Flat2Back, -ThicknessOfFlange),
               Flat2Back});
}

void Given() {
    SetCaption("    12.14  Опора");
    O = {580, 350};
    const double cos30 = std::cos(Pi / 6), sin30 = std::sin(Pi / 6);
    XAxisEnd = {O.x - 210 * cos30, O.y + 210 * sin30};
    YAxisEnd = {O.x + 210 * cos30, O.y + 210 * sin30};
    ZAxisEnd = {O.x, O.y - 210};
    CentreAtFlangeTop = Raised(O, ThicknessOfFlange);
    CentreAtRibTop = Raised(O, HeightOfRibTop);
    CentreAtCounterbore = Raised(O, 1.18 * HeightOfRibTop);
    CentreAtBossTop = Raised(O, 1.5 * HeightOfRibTop);
    SupportDrawing();
    Triad();
    Text12_14Page1();
}

void Flange() {
    XAxisSlope = Slope(O, XAxisEnd);
    YAxisSlope = Slope(O, YAxisEnd);
    Select(ThickPen(DarkBlue));
    EllipseAt(O, RadiusOfFlange);
    EllipseAt(CentreAtFlangeTop, RadiusOfFlange);
    for (double x : {O.x - 158.6, O.x + 158.6}) d.Line(Pt{x, O.y}, Pt{x, CentreAtFlangeTop.y});
    RedMarks({O, CentreAtFlangeTop});
}

void FlatArcs() {
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 3);
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 0);
    ArcAt(O, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 3);
}

void RibTops() {
    SlopeToFlat1Back = Slope(CentreAtFlangeTop, Flat1Back);
    SlopeToFlat2Back = Slope(CentreAtFlangeTop, Flat2Back);
    const Pt m[4] = {Raised(Rib1Front, 0.35 * HeightOfRibTop),
                     Raised(Rib1Back, 0.35 * HeightOfRibTop),
                     Raised(Rib2Back, 0.35 * HeightOfRibTop),
                     {Rib2Back.x, Rib2Back.y + 5}};
    WhiteClear();
    Flats();
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToRib2Back, 3);
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToRib1Back, SlopeToFlat1Back, 3);
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 0);
    ArcAt(O, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 3);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon(m, 4);
    Select(ThickPen(DarkBlue));
    d.Line(Rib2Back, Rib2Front);
    for (const Pt& p : {Rib1Front, Rib2Back, Rib2Front}) d.Line(p, Raised(p, 0.35 * HeightOfRibTop));
    d.Line(Raised(Rib1Back, 0.35 * HeightOfRibTop), Raised(Rib1Front, 0.35 * HeightOfRibTop));
    d.Line(Raised(Rib2Back, 0.35 * HeightOfRibTop), Raised(Rib2Front, 0.35 * HeightOfRibTop));
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 0);
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 3);
    Triad();
}

void Boss() {
    const double rx = 1.22 * 58.5, ry = 0.71 * 58.5;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.FilledEllipse(CentreAtBossTop, rx, ry);
    d.Rectangle({O.x - 71.37, CentreAtBossTop.y}, {O.x + 71.37, O.y - 0.5 * HeightOfRibTop});
    d.FilledEllipse(CentreAtFlangeTop, rx, ry);
    Select(ThickPen(DarkBlue));
    EllipseAt(CentreAtBossTop, 0.45 * RadiusOfFlange);
    d.Line(Pt{O.x + 71.37, CentreAtBossTop.y}, Pt{O.x + 71.37, CentreAtFlangeTop.y});
    d.Line(Rib2OnBoss, Raised(Rib2OnBoss, 0.35 * HeightOfRibTop));
    d.Line(Raised(Rib2Front, 0.35 * HeightOfRibTop), Rib2OnBoss);
    d.Line(Rib1AtBossOutline, {Rib1AtBossOutline.x, CentreAtBossTop.y});
    d.Line(Raised(Rib1Front, 0.35 * HeightOfRibTop), Rib1OnBoss);
    ArcAt(CentreAtRibTop, 0.45 * RadiusOfFlange, SlopeToRib1OnBoss, SlopeToRib2OnBoss, 3);
    ArcAt(CentreAtFlangeTop, 0.45 * RadiusOfFlange, SlopeToRib2OnBoss, 0, 2);
    Select(ThinPen(Black));
    d.Line(O, ZAxisEnd);
}

void HoleOutlines() {
    const Crossings slot1Tangents = EllipsePointsWithSlope(Slot1Centre.x, Slot1Centre.y, 1.22 * 13, 0.71 * 13,
                                                           XAxisSlope);
    Slot1OnEdge1 = {slot1Tangents.a.x, slot1Tangents.a.y};
    Slot1OnEdge2 = {slot1Tangents.b.x, slot1Tangents.b.y};
    const Crossings slot2Tangents = EllipsePointsWithSlope(Slot2Centre.x, Slot2Centre.y, 1.22 * 13, 0.71 * 13,
                                                           XAxisSlope);
    Slot2OnEdge1 = {slot2Tangents.a.x, slot2Tangents.a.y};
    Slot2OnEdge2 = {slot2Tangents.b.x, slot2Tangents.b.y};
    MeetEllipse(CentreAtRibTop, RadiusOfFlange, Slot1OnEdge1, XAxisSlope, Edge1Back, Edge1Front);
    MeetEllipse(CentreAtRibTop, RadiusOfFlange, Slot1OnEdge2, XAxisSlope, Edge2Back, Edge2Front);
    auto beyond = [](const Pt& u, const Pt& t) { return Pt{u.x + 0.2 * (u.x - t.x), u.y + 0.2 * (u.y - t.y)}; };
    const Pt q[8] = {Slot1OnEdge1, beyond(Edge1Front, Slot1OnEdge1), beyond(Edge2Front, Slot1OnEdge2), Slot1OnEdge2,
                     Slot2OnEdge1, beyond(Edge1Back, Slot2OnEdge1),  beyond(Edge2Back, Slot2OnEdge2),  Slot2OnEdge2};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon(&q[0], 4);
    d.Polygon(&q[4], 4);
    Select(ThickPen(DarkBlue));
    d.Line(Slot1OnEdge1, Edge1Front);
    d.Line(Slot2OnEdge1, Edge1Back);
    d.Line(Slot1OnEdge2, Edge2Front);
    d.Line(Slot2OnEdge2, Edge2Back);
}

// The view through the front slot; the triad and the centre marks vanish.
void Finished() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle(Edge1Front, {Edge2Front.x, Edge2Front.y + 1.2 * HeightOfRibTop});
    d.Line(O, XAxisEnd);
    d.Line(O, YAxisEnd);
    d.Line(O, ZAxisEnd);
    d.Dots({Slot1Centre, Slot2Centre, CentreAtCounterbore, CentreAtBossTop}, 2);
    Select(ThickPen(DarkBlue));
    d.Line(Edge1Front, Raised(Edge1Front, -HeightOfRibTop));
    d.Line(Edge2Front, Raised(Edge2Front, -HeightOfRibTop));
    d.Line(Edge1Back, {Edge1Back.x, LineYAt(Slot2OnEdge2.x, Slot2OnEdge2.y, XAxisSlope, Edge1Back.x)});
    const Pt u2 = Raised(Edge1Front, -HeightOfRibTop);
    d.Line(u2, {Edge2Front.x, LineYAt(u2.x, u2.y, XAxisSlope, Edge2Front.x)});
}

const TextLine PageLines[] = {
    {33, 400, "Построим прямоугольную изометрию детали"},
    {13, 420, "''Опора'' по её ортографической проекции."},
    {33, 440, "Деталь расположим так, чтобы направление"},
    {15, 460, "изометрических осей  OXYZ  соответствовало"},
    {13, 480, "направлению  ортографических  осей."},
    {33, 500, "Искажение значений координат вдоль  осей"},
    {13, 520, "изометрии  отсутствует."},
};
const PageDescription Page = {FixedHeight(21), BlackText, PageLines};
MORLIN_PAGE("12.14", Page);

}  // namespace

void Text12_14Page1() { PrintPage(Page); }

namespace {

void FlatsOnFlange() {
    Ends(CentreAtFlangeTop, YAxisSlope, HeightOfRibTop, Flat1Middle, Flat2Middle);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, Flat1Middle, XAxisSlope, Flat1Back, Flat1Front);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, Flat2Middle, XAxisSlope, Flat2Back, Flat2Front);
    Select(ThickPen(DarkBlue));
    d.Line(Flat1Back, Flat1Front);
    d.Line(Flat2Back, Flat2Front);
}

void FlatFaces() {
    Select(ThickPen(DarkBlue));
    d.Line(Flat2Back, Raised(Flat2Back, -ThicknessOfFlange));
    d.Line(Flat2Front, Raised(Flat2Front, -ThicknessOfFlange));
    d.Line(Raised(Flat2Front, -ThicknessOfFlange), Raised(Flat2Back, -ThicknessOfFlange));
    d.Line(Flat1Front, Raised(Flat1Front, -ThicknessOfFlange));
}

void FlangeWithFlats() {
    SlopeToFlat1Back = Slope(CentreAtFlangeTop, Flat1Back);
    SlopeToFlat2Back = Slope(CentreAtFlangeTop, Flat2Back);
    WhiteClear();
    Flats();
    FlatArcs();
    Triad();
}

void RibEnds() {
    Ends(CentreAtFlangeTop, YAxisSlope, HeightOfRibTop / 2, Rib1Middle, Rib2Middle);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, Rib1Middle, XAxisSlope, Rib1Back, Rib1Front);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, Rib2Middle, XAxisSlope, Rib2Back, Rib2Front);
    Select(ThickPen(DarkBlue));
    d.Line(Rib1Back, Rib1Front);
    d.Line(Rib2Back, Rib2Front);
    for (const Pt& p : {Rib1Back, Rib1Front, Rib2Back, Rib2Front}) d.Line(p, Raised(p, 0.35 * HeightOfRibTop));
}

void Ribs() {
    SlopeToRib1Back = Slope(CentreAtFlangeTop, Rib1Back);
    SlopeToRib2Back = Slope(CentreAtFlangeTop, Rib2Back);
    Select(ThickPen(DarkBlue));
    d.Line(Raised(Rib1Back, 0.35 * HeightOfRibTop), Raised(Rib1Front, 0.35 * HeightOfRibTop));
    d.Line(Raised(Rib2Back, 0.35 * HeightOfRibTop), Raised(Rib2Front, 0.35 * HeightOfRibTop));
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 0);
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 3);
}

void BossCircles() {
    Select(ThickPen(DarkBlue));
    for (const Pt& c : {CentreAtFlangeTop, CentreAtRibTop, CentreAtBossTop}) EllipseAt(c, 0.45 * RadiusOfFlange);
    RedMarks({CentreAtRibTop, CentreAtFlangeTop, CentreAtBossTop});
}

void RibsMeetBoss() {
    Pt a;
    MeetEllipse(CentreAtRibTop, 0.45 * RadiusOfFlange, Raised(Rib1Back, 0.35 * HeightOfRibTop), XAxisSlope, a,
                Rib1OnBoss);
    MeetEllipse(CentreAtRibTop, 0.45 * RadiusOfFlange, Raised(Rib2Back, 0.35 * HeightOfRibTop), XAxisSlope, a,
                Rib2OnBoss);
    const Pt rib1BackRaised = Raised(Rib1Back, 0.35 * HeightOfRibTop);
    const double bossOutlineX = O.x - 71.37;
    Rib1AtBossOutline = {bossOutlineX, LineYAt(rib1BackRaised.x, rib1BackRaised.y, XAxisSlope, bossOutlineX)};
    SlopeToRib1OnBoss = Slope(CentreAtRibTop, Rib1OnBoss);
    SlopeToRib2OnBoss = Slope(CentreAtRibTop, Rib2OnBoss);
    Select(ThickPen(DarkBlue));
    for (double x : {O.x - 71.37, O.x + 71.37}) d.Line(Pt{x, CentreAtBossTop.y}, Pt{x, CentreAtFlangeTop.y});
    d.Line(Rib2OnBoss, Raised(Rib2OnBoss, 0.35 * HeightOfRibTop));
}

void BoreOfBoss() {
    Select(ThickPen(DarkBlue));
    EllipseAt(CentreAtBossTop, 0.3 * RadiusOfFlange);
    RedMarks({CentreAtBossTop});
}

void Counterbore() {
    BeginClipPath();
    EllipseAt(CentreAtBossTop, 0.3 * RadiusOfFlange);
    ClipToPath();
    Select(ThickPen(DarkBlue));
    EllipseAt(CentreAtCounterbore, 0.3 * RadiusOfFlange);
    EllipseAt(CentreAtCounterbore, 0.97 * 0.25 * RadiusOfFlange);
    RemoveClip();
    RedMarks({CentreAtCounterbore});
}

void SlotHoles() {
    Ends(CentreAtRibTop, XAxisSlope, 97.5, Slot1Centre, Slot2Centre);
    Select(ThickPen(DarkBlue));
    EllipseAt(Slot1Centre, 0.1 * RadiusOfFlange);
    EllipseAt(Slot2Centre, 0.1 * RadiusOfFlange);
    RedMarks({Slot1Centre, Slot2Centre});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, Flange, FlatsOnFlange, FlatFaces, FlangeWithFlats, RibEnds, Ribs, RibTops, BossCircles, RibsMeetBoss, Boss, BoreOfBoss, Counterbore, SlotHoles, HoleOutlines,
    Finished,
};
// clang-format on

}  // namespace

void Illustration12_14() { RunStep(Steps); }
