// Illustration 12.14: the rectangular isometry of a support built from its
// drawing (a plan and a front view in half-section): the flange with its
// flats, the rib, the boss, the counterbore and the bore, the two slots.
// Every point is a point of the picture, in design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>

namespace {

const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The support's sizes: the flange's radius; the height h of the rib's top
// above the base (also the flats' distance from the centre and twice the
// rib's half width); the flange's thickness, 0.65 h; the boss's,
// counterbore's, bore's and slots' radii and the slots' distance from the
// centre, as shares of the flange's radius.
constexpr double RadiusOfFlange = 130;
constexpr double HeightOfRibTop = 0.55 * RadiusOfFlange;
constexpr double ThicknessOfFlange = 0.65 * 0.55 * RadiusOfFlange;
constexpr double BossRadius = 0.45 * RadiusOfFlange;
constexpr double CounterboreRadius = 0.3 * RadiusOfFlange;
constexpr double BoreRadius = 0.25 * RadiusOfFlange;
constexpr double SlotRadius = 0.1 * RadiusOfFlange;
constexpr double SlotDistance = 0.75 * RadiusOfFlange;
// The levels above the base, in h: the counterbore's floor and the boss's
// top; the rib's top stands this share of h above the flange's top.
constexpr double CounterboreLevel = 1.18;
constexpr double BossTopLevel = 1.5;
constexpr double RibAboveFlange = 0.35;
// The bore's outline seen on the counterbore's floor, a little inside the
// bore's radius.
constexpr double BoreOnFloorRadius = 0.97 * BoreRadius;
// The drawing: the plan's centre, the gap from the plan's back flat to the
// front view's base; the centre lines' overhang, the slots' centre lines'
// half length, the plan's centre line's ends; the hatch's spacing.
constexpr Pt PlanCentre = {200, 280};
constexpr double ViewsGap = 60;
constexpr double CentreLineOverhang = 10;
constexpr double SlotCentreLineHalf = SlotRadius + CentreLineOverhang;
constexpr double PlanCentreLineLeft = 60;
constexpr double PlanCentreLineRight = 340;
constexpr double HatchSpacing = 8;
constexpr int HatchLines = 250;  // enough to cross the window's diagonal
// The slots' masks run this far past the rim.
constexpr double SlotMaskPastRim = 5;
// The isometry: its origin O at the base's centre, its axes' length; in
// isometry a circle of radius r is an ellipse of semi-axes 1.22 r and
// 0.71 r.
constexpr Pt O = {580, 350};
constexpr double AxisLength = 210;
constexpr double EllipseMajorShare = 1.22;
constexpr double EllipseMinorShare = 0.71;
// The slots' edges run on past the rim by this share of their length, to
// be wiped; the window cut through the front slot reaches 1.2 h down.
constexpr double SlotEdgeRunOn = 0.2;
constexpr double FrontSlotWindowDepth = 1.2 * HeightOfRibTop;
// The corner of the mask under the second rib's back end, below it.
constexpr double RibMaskDrop = 5;

// ---------------------------------------------------------- construction
// The plan's half chords of the flats, of the rib's sides, of the slots'
// edges and of the boss at the rib's sides; the front view's base line.
const double HalfChordOfFlats = HalfChordAt(RadiusOfFlange, HeightOfRibTop);
const double HalfChordOfRibSides = HalfChordAt(RadiusOfFlange, HeightOfRibTop / 2);
const double HalfChordOfSlotEdges = HalfChordAt(RadiusOfFlange, SlotRadius);
const double HalfChordOfBossAtRib = HalfChordAt(BossRadius, HeightOfRibTop / 2);
constexpr double FrontBaseY = PlanCentre.y - HeightOfRibTop - ViewsGap;
// The boss's and the flange's outlines in isometry stand this far either
// side of the axis.
constexpr double BossOutlineHalf = EllipseMajorShare * BossRadius;
constexpr double FlangeOutlineHalf = EllipseMajorShare * RadiusOfFlange;

Pt Raised(const Pt& p, double up) { return {p.x, p.y - up}; }
Pt RaisedToRibTop(const Pt& p) { return Raised(p, RibAboveFlange * HeightOfRibTop); }
Pt LoweredToBase(const Pt& p) { return Raised(p, -ThicknessOfFlange); }

struct Support {
    // The axes' ends; the centres of the flange's top, the rib's top, the
    // counterbore's floor and the boss's top above O; the axes' slopes.
    Pt XAxisEnd, YAxisEnd, ZAxisEnd, CentreAtFlangeTop, CentreAtRibTop, CentreAtCounterbore, CentreAtBossTop;
    double XAxisSlope, YAxisSlope;
    // The flats' lines and the rib's side lines on the flange's top, each
    // from its back end (the smaller y) to its front end on the rim.
    Pt Flat1Back, Flat1Front, Flat2Back, Flat2Front, Rib1Back, Rib1Front, Rib2Back, Rib2Front;
    // Where the rib's top edges meet the boss, and where the first reaches
    // the boss's outline.
    Pt Rib1OnBoss, Rib2OnBoss, Rib1AtBossOutline;
    // The two slots: their centres, the points where each touches the two
    // edge lines along the X axis, and the edge lines' back and front ends
    // on the rib top's rim.
    Pt Slot1Centre, Slot2Centre, Slot1OnEdge1, Slot1OnEdge2, Slot2OnEdge1, Slot2OnEdge2;
    Pt Edge1Back, Edge1Front, Edge2Back, Edge2Front;
    // The slopes from the ellipses' centres to the points that bound their
    // arcs.
    double SlopeToFlat1Back, SlopeToFlat2Back, SlopeToRib1Back, SlopeToRib2Back, SlopeToRib1OnBoss, SlopeToRib2OnBoss;
};

// The two ends of the segment through `middle` along slope k, at distance s.
void Ends(const Pt& middle, double k, double s, Pt& a, Pt& b) {
    const Crossings rimCrossings = PointsAlong(middle, k, s);
    a = {rimCrossings.a.x, rimCrossings.a.y};
    b = {rimCrossings.b.x, rimCrossings.b.y};
}
// Where the line through p of slope k meets E(r) at centre: the point of
// smaller y first.
void MeetEllipse(const Pt& centre, double r, const Pt& p, double k, Pt& a, Pt& b) {
    const Crossings ellipseCrossings = LineMeetsEllipse({centre.x, centre.y}, EllipseMajorShare * r,
                                                        EllipseMinorShare * r, {p.x, p.y}, k);
    a = {ellipseCrossings.a.x, ellipseCrossings.a.y};
    b = {ellipseCrossings.b.x, ellipseCrossings.b.y};
}
// Where E(r) at centre has the slope k: the point of smaller y first.
void TouchingSlope(const Pt& centre, double r, double k, Pt& a, Pt& b) {
    const Crossings tangents = EllipsePointsWithSlope({centre.x, centre.y}, EllipseMajorShare * r,
                                                      EllipseMinorShare * r, k);
    a = {tangents.a.x, tangents.a.y};
    b = {tangents.b.x, tangents.b.y};
}

// The axes and the levels above O; the flats and the rib's sides at the
// flange's top, from their middles on the Y axis; where the rib's top edges
// meet the boss; the slots on the rib's top and their edges.  It runs
// once, as the program starts.
Support BuildSupport() {
    Support s{};
    const double cos30 = std::cos(Pi / 6), sin30 = std::sin(Pi / 6);
    s.XAxisEnd = {O.x - AxisLength * cos30, O.y + AxisLength * sin30};
    s.YAxisEnd = {O.x + AxisLength * cos30, O.y + AxisLength * sin30};
    s.ZAxisEnd = {O.x, O.y - AxisLength};
    s.CentreAtFlangeTop = Raised(O, ThicknessOfFlange);
    s.CentreAtRibTop = Raised(O, HeightOfRibTop);
    s.CentreAtCounterbore = Raised(O, CounterboreLevel * HeightOfRibTop);
    s.CentreAtBossTop = Raised(O, BossTopLevel * HeightOfRibTop);
    s.XAxisSlope = Slope(O, s.XAxisEnd);
    s.YAxisSlope = Slope(O, s.YAxisEnd);
    Pt flat1Middle, flat2Middle, rib1Middle, rib2Middle;
    Ends(s.CentreAtFlangeTop, s.YAxisSlope, HeightOfRibTop, flat1Middle, flat2Middle);
    MeetEllipse(s.CentreAtFlangeTop, RadiusOfFlange, flat1Middle, s.XAxisSlope, s.Flat1Back, s.Flat1Front);
    MeetEllipse(s.CentreAtFlangeTop, RadiusOfFlange, flat2Middle, s.XAxisSlope, s.Flat2Back, s.Flat2Front);
    Ends(s.CentreAtFlangeTop, s.YAxisSlope, HeightOfRibTop / 2, rib1Middle, rib2Middle);
    MeetEllipse(s.CentreAtFlangeTop, RadiusOfFlange, rib1Middle, s.XAxisSlope, s.Rib1Back, s.Rib1Front);
    MeetEllipse(s.CentreAtFlangeTop, RadiusOfFlange, rib2Middle, s.XAxisSlope, s.Rib2Back, s.Rib2Front);
    s.SlopeToFlat1Back = Slope(s.CentreAtFlangeTop, s.Flat1Back);
    s.SlopeToFlat2Back = Slope(s.CentreAtFlangeTop, s.Flat2Back);
    s.SlopeToRib1Back = Slope(s.CentreAtFlangeTop, s.Rib1Back);
    s.SlopeToRib2Back = Slope(s.CentreAtFlangeTop, s.Rib2Back);
    Pt farSide;
    MeetEllipse(s.CentreAtRibTop, BossRadius, RaisedToRibTop(s.Rib1Back), s.XAxisSlope, farSide, s.Rib1OnBoss);
    MeetEllipse(s.CentreAtRibTop, BossRadius, RaisedToRibTop(s.Rib2Back), s.XAxisSlope, farSide, s.Rib2OnBoss);
    s.Rib1AtBossOutline = PointAtX(RaisedToRibTop(s.Rib1Back), s.XAxisSlope, O.x - BossOutlineHalf);
    s.SlopeToRib1OnBoss = Slope(s.CentreAtRibTop, s.Rib1OnBoss);
    s.SlopeToRib2OnBoss = Slope(s.CentreAtRibTop, s.Rib2OnBoss);
    Ends(s.CentreAtRibTop, s.XAxisSlope, SlotDistance, s.Slot1Centre, s.Slot2Centre);
    TouchingSlope(s.Slot1Centre, SlotRadius, s.XAxisSlope, s.Slot1OnEdge1, s.Slot1OnEdge2);
    TouchingSlope(s.Slot2Centre, SlotRadius, s.XAxisSlope, s.Slot2OnEdge1, s.Slot2OnEdge2);
    MeetEllipse(s.CentreAtRibTop, RadiusOfFlange, s.Slot1OnEdge1, s.XAxisSlope, s.Edge1Back, s.Edge1Front);
    MeetEllipse(s.CentreAtRibTop, RadiusOfFlange, s.Slot1OnEdge2, s.XAxisSlope, s.Edge2Back, s.Edge2Front);
    return s;
}
const Support F = BuildSupport();

// ----------------------------------------------------------------- steps
// E(r) at a level: the ellipse of semi-axes 1.22 r and 0.71 r, whole or an
// arc between slopes, in the pen in force.
void EllipseAt(const Pt& centre, double r) { d.Ellipse(centre, EllipseMajorShare * r, EllipseMinorShare * r); }
void ArcAt(const Pt& centre, double r, double k1, double k2, ArcEnds which) {
    d.Arc(centre, EllipseMajorShare * r, EllipseMinorShare * r, k1, k2, which);
}
void RedMarks(std::initializer_list<Pt> pts) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots(pts, 2);
}
void Triad() {
    Select(ThinPen(Black));
    d.Line(O, F.XAxisEnd);
    d.Line(O, F.YAxisEnd);
    d.Line(O, F.ZAxisEnd);
}
// The isometry wiped, from the X axis's end to the window's bottom right.
void WipeIsometry() { WhiteToBottomRight(F.XAxisEnd.x, 0); }

// A front-view point: x from the axis, height above the base line.
Pt FrontPoint(double dx, double height) { return {PlanCentre.x + dx, FrontBaseY - height}; }

// The plan: the flange's arcs cut by the flats, the flats and the rib's
// sides, the boss, counterbore and bore, the slots; the front view, its
// right half in section, hatched; the centre lines.
void SupportDrawing() {
    const double e1 = HalfChordOfFlats, e2 = HalfChordOfRibSides, e3 = HalfChordOfSlotEdges, e4 = HalfChordOfBossAtRib,
                 h = HeightOfRibTop;
    const double slots[2] = {PlanCentre.x - SlotDistance, PlanCentre.x + SlotDistance};
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    const double s = h / e1;
    d.Arc(PlanCentre, RadiusOfFlange, s, -s, FirstToFirst);
    d.Arc(PlanCentre, RadiusOfFlange, s, -s, SecondToSecond);
    for (double y : {PlanCentre.y - h, PlanCentre.y + h}) d.Line(Pt{PlanCentre.x - e1, y}, Pt{PlanCentre.x + e1, y});
    for (double y : {PlanCentre.y - h / 2, PlanCentre.y + h / 2})
        d.Line(Pt{PlanCentre.x - e2, y}, Pt{PlanCentre.x + e2, y});
    // The boss, counterbore and bore, and the slots' ends: circles filled
    // in white.
    for (double rr : {BossRadius, CounterboreRadius, BoreRadius}) d.Dots({PlanCentre}, rr);
    for (double x : slots) d.Dots({Pt{x, PlanCentre.y}}, SlotRadius);
    // The slots' outer halves are masked, then their edges drawn to the rim.
    Select(ThinPen(White));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        d.Rectangle({PlanCentre.x + side * RadiusOfFlange, PlanCentre.y - SlotRadius},
                    {slotX, PlanCentre.y + SlotRadius});
        d.Rectangle({slotX, PlanCentre.y - SlotRadius},
                    {PlanCentre.x + side * (RadiusOfFlange + SlotMaskPastRim), PlanCentre.y + SlotRadius});
    }
    Select(ThickPen(DarkBlue));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        for (double y : {PlanCentre.y - SlotRadius, PlanCentre.y + SlotRadius})
            d.Line(Pt{PlanCentre.x + side * e3, y}, Pt{slotX, y});
    }
    // The front view, right half in section.
    const double slotIn = SlotDistance - SlotRadius;
    const double counterboreFloor = CounterboreLevel * h, bossTop = BossTopLevel * h;
    d.Line(FrontPoint(-e3, 0), FrontPoint(e3, 0));
    d.Line(FrontPoint(-e3, h), FrontPoint(-e4, h));
    d.Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(0, ThicknessOfFlange));
    d.Line(FrontPoint(-e3, 0), FrontPoint(-e3, h));
    d.Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(-e2, h));
    d.Line(FrontPoint(-e4, ThicknessOfFlange), FrontPoint(-e4, h));
    d.Path({FrontPoint(-BossRadius, h), FrontPoint(-BossRadius, bossTop), FrontPoint(BossRadius, bossTop),
            FrontPoint(BossRadius, h), FrontPoint(e3, h), FrontPoint(e3, 0)});
    d.Line(FrontPoint(slotIn, 0), FrontPoint(slotIn, h));
    d.Path({FrontPoint(BoreRadius, 0), FrontPoint(BoreRadius, counterboreFloor),
            FrontPoint(CounterboreRadius, counterboreFloor), FrontPoint(CounterboreRadius, bossTop)});
    d.Line(FrontPoint(0, counterboreFloor), FrontPoint(BoreRadius, counterboreFloor));
    // Its section, hatched.
    BeginClipPath();
    d.Path({FrontPoint(BoreRadius, 0), FrontPoint(BoreRadius, counterboreFloor),
            FrontPoint(CounterboreRadius, counterboreFloor), FrontPoint(CounterboreRadius, bossTop),
            FrontPoint(BossRadius, bossTop), FrontPoint(BossRadius, h), FrontPoint(slotIn, h), FrontPoint(slotIn, 0)});
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < HatchLines; ++i) d.Line(Pt{0, HatchSpacing * i}, Pt{HatchSpacing * i, 0});
    RemoveClip();
    // Centre lines.
    Select(AxisPen);
    d.Line(Pt{PlanCentre.x, PlanCentre.y - h - CentreLineOverhang},
           Pt{PlanCentre.x, PlanCentre.y + h + CentreLineOverhang});
    d.Line(Pt{PlanCentreLineLeft, PlanCentre.y}, Pt{PlanCentreLineRight, PlanCentre.y});
    for (double x : slots) d.Line(Pt{x, PlanCentre.y - SlotCentreLineHalf}, Pt{x, PlanCentre.y + SlotCentreLineHalf});
    d.Line(FrontPoint(0, -CentreLineOverhang), FrontPoint(0, bossTop + CentreLineOverhang));
    for (double x : slots) d.Line(Pt{x, FrontBaseY + CentreLineOverhang}, Pt{x, FrontBaseY - (h + CentreLineOverhang)});
}

// The flats' faces down to the base, in the pen in force.
void Flats() {
    Select(ThickPen(DarkBlue));
    d.Path({F.Flat1Back, F.Flat1Front, LoweredToBase(F.Flat1Front)});
    d.Path({F.Flat2Back, F.Flat2Front, LoweredToBase(F.Flat2Front), LoweredToBase(F.Flat2Back), F.Flat2Back});
}

void Given() {
    SetCaption("    12.14  Опора");
    SupportDrawing();
    Triad();
    Text12_14Page1();
}

void Flange() {
    Select(ThickPen(DarkBlue));
    EllipseAt(O, RadiusOfFlange);
    EllipseAt(F.CentreAtFlangeTop, RadiusOfFlange);
    for (double x : {O.x - FlangeOutlineHalf, O.x + FlangeOutlineHalf})
        d.Line(Pt{x, O.y}, Pt{x, F.CentreAtFlangeTop.y});
    RedMarks({O, F.CentreAtFlangeTop});
}

// The flange's rims between the flats, in the pen in force.
void FlatArcs() {
    ArcAt(F.CentreAtFlangeTop, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToFlat1Back, SecondToSecond);
    ArcAt(F.CentreAtFlangeTop, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToFlat1Back, FirstToFirst);
    ArcAt(O, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToFlat1Back, SecondToSecond);
}

// The isometry wiped and drawn again with the rib standing on the flange.
void RibTops() {
    const Pt m[4] = {RaisedToRibTop(F.Rib1Front),
                     RaisedToRibTop(F.Rib1Back),
                     RaisedToRibTop(F.Rib2Back),
                     {F.Rib2Back.x, F.Rib2Back.y + RibMaskDrop}};
    WipeIsometry();
    Flats();
    ArcAt(F.CentreAtFlangeTop, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToRib2Back, SecondToSecond);
    ArcAt(F.CentreAtFlangeTop, RadiusOfFlange, F.SlopeToRib1Back, F.SlopeToFlat1Back, SecondToSecond);
    ArcAt(F.CentreAtFlangeTop, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToFlat1Back, FirstToFirst);
    ArcAt(O, RadiusOfFlange, F.SlopeToFlat2Back, F.SlopeToFlat1Back, SecondToSecond);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon(m, 4);
    Select(ThickPen(DarkBlue));
    d.Line(F.Rib2Back, F.Rib2Front);
    for (const Pt& p : {F.Rib1Front, F.Rib2Back, F.Rib2Front}) d.Line(p, RaisedToRibTop(p));
    d.Line(RaisedToRibTop(F.Rib1Back), RaisedToRibTop(F.Rib1Front));
    d.Line(RaisedToRibTop(F.Rib2Back), RaisedToRibTop(F.Rib2Front));
    ArcAt(F.CentreAtRibTop, RadiusOfFlange, F.SlopeToRib2Back, F.SlopeToRib1Back, FirstToFirst);
    ArcAt(F.CentreAtRibTop, RadiusOfFlange, F.SlopeToRib2Back, F.SlopeToRib1Back, SecondToSecond);
    Triad();
}

// The boss over the rib: its inside wiped, its outline, its sides and the
// rib's edges up to it.
void Boss() {
    const double rx = EllipseMajorShare * BossRadius, ry = EllipseMinorShare * BossRadius;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.FilledEllipse(F.CentreAtBossTop, rx, ry);
    d.Rectangle({O.x - BossOutlineHalf, F.CentreAtBossTop.y}, {O.x + BossOutlineHalf, O.y - 0.5 * HeightOfRibTop});
    d.FilledEllipse(F.CentreAtFlangeTop, rx, ry);
    Select(ThickPen(DarkBlue));
    EllipseAt(F.CentreAtBossTop, BossRadius);
    d.Line(Pt{O.x + BossOutlineHalf, F.CentreAtBossTop.y}, Pt{O.x + BossOutlineHalf, F.CentreAtFlangeTop.y});
    d.Line(F.Rib2OnBoss, RaisedToRibTop(F.Rib2OnBoss));
    d.Line(RaisedToRibTop(F.Rib2Front), F.Rib2OnBoss);
    d.Line(F.Rib1AtBossOutline, {F.Rib1AtBossOutline.x, F.CentreAtBossTop.y});
    d.Line(RaisedToRibTop(F.Rib1Front), F.Rib1OnBoss);
    ArcAt(F.CentreAtRibTop, BossRadius, F.SlopeToRib1OnBoss, F.SlopeToRib2OnBoss, SecondToSecond);
    ArcAt(F.CentreAtFlangeTop, BossRadius, F.SlopeToRib2OnBoss, 0, SecondToFirst);
    d.Line(ThinPen(Black), O, F.ZAxisEnd);
}

// The slots' edges along X from the slots to the rim, their run past the
// rim wiped first.
void HoleOutlines() {
    auto beyond = [](const Pt& u, const Pt& t) { return PointAt(u, t, -SlotEdgeRunOn); };
    const Pt q[8] = {
        F.Slot1OnEdge1, beyond(F.Edge1Front, F.Slot1OnEdge1), beyond(F.Edge2Front, F.Slot1OnEdge2), F.Slot1OnEdge2,
        F.Slot2OnEdge1, beyond(F.Edge1Back, F.Slot2OnEdge1),  beyond(F.Edge2Back, F.Slot2OnEdge2),  F.Slot2OnEdge2};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon(&q[0], 4);
    d.Polygon(&q[4], 4);
    Select(ThickPen(DarkBlue));
    d.Line(F.Slot1OnEdge1, F.Edge1Front);
    d.Line(F.Slot2OnEdge1, F.Edge1Back);
    d.Line(F.Slot1OnEdge2, F.Edge2Front);
    d.Line(F.Slot2OnEdge2, F.Edge2Back);
}

// The view through the front slot; the triad and the centre marks wiped.
void Finished() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle(F.Edge1Front, {F.Edge2Front.x, F.Edge2Front.y + FrontSlotWindowDepth});
    d.Line(O, F.XAxisEnd);
    d.Line(O, F.YAxisEnd);
    d.Line(O, F.ZAxisEnd);
    d.Dots({F.Slot1Centre, F.Slot2Centre, F.CentreAtCounterbore, F.CentreAtBossTop}, 2);
    Select(ThickPen(DarkBlue));
    const Pt u1 = Raised(F.Edge1Front, -HeightOfRibTop), u2 = Raised(F.Edge2Front, -HeightOfRibTop);
    d.Line(F.Edge1Front, u1);
    d.Line(F.Edge2Front, u2);
    d.Line(F.Edge1Back, PointAtX(F.Slot2OnEdge2, F.XAxisSlope, F.Edge1Back.x));
    d.Line(u1, PointAtX(u1, F.XAxisSlope, F.Edge2Front.x));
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
    Select(ThickPen(DarkBlue));
    d.Line(F.Flat1Back, F.Flat1Front);
    d.Line(F.Flat2Back, F.Flat2Front);
}

void FlatFaces() {
    Select(ThickPen(DarkBlue));
    d.Line(F.Flat2Back, LoweredToBase(F.Flat2Back));
    d.Line(F.Flat2Front, LoweredToBase(F.Flat2Front));
    d.Line(LoweredToBase(F.Flat2Front), LoweredToBase(F.Flat2Back));
    d.Line(F.Flat1Front, LoweredToBase(F.Flat1Front));
}

// The isometry wiped and drawn again with the flange cut by its flats.
void FlangeWithFlats() {
    WipeIsometry();
    Flats();
    FlatArcs();
    Triad();
}

void RibEnds() {
    Select(ThickPen(DarkBlue));
    d.Line(F.Rib1Back, F.Rib1Front);
    d.Line(F.Rib2Back, F.Rib2Front);
    for (const Pt& p : {F.Rib1Back, F.Rib1Front, F.Rib2Back, F.Rib2Front}) d.Line(p, RaisedToRibTop(p));
}

void Ribs() {
    Select(ThickPen(DarkBlue));
    d.Line(RaisedToRibTop(F.Rib1Back), RaisedToRibTop(F.Rib1Front));
    d.Line(RaisedToRibTop(F.Rib2Back), RaisedToRibTop(F.Rib2Front));
    ArcAt(F.CentreAtRibTop, RadiusOfFlange, F.SlopeToRib2Back, F.SlopeToRib1Back, FirstToFirst);
    ArcAt(F.CentreAtRibTop, RadiusOfFlange, F.SlopeToRib2Back, F.SlopeToRib1Back, SecondToSecond);
}

void BossCircles() {
    Select(ThickPen(DarkBlue));
    for (const Pt& c : {F.CentreAtFlangeTop, F.CentreAtRibTop, F.CentreAtBossTop}) EllipseAt(c, BossRadius);
    RedMarks({F.CentreAtRibTop, F.CentreAtFlangeTop, F.CentreAtBossTop});
}

void RibsMeetBoss() {
    Select(ThickPen(DarkBlue));
    for (double x : {O.x - BossOutlineHalf, O.x + BossOutlineHalf})
        d.Line(Pt{x, F.CentreAtBossTop.y}, Pt{x, F.CentreAtFlangeTop.y});
    d.Line(F.Rib2OnBoss, RaisedToRibTop(F.Rib2OnBoss));
}

void BoreOfBoss() {
    Select(ThickPen(DarkBlue));
    EllipseAt(F.CentreAtBossTop, CounterboreRadius);
    RedMarks({F.CentreAtBossTop});
}

void Counterbore() {
    BeginClipPath();
    EllipseAt(F.CentreAtBossTop, CounterboreRadius);
    ClipToPath();
    Select(ThickPen(DarkBlue));
    EllipseAt(F.CentreAtCounterbore, CounterboreRadius);
    EllipseAt(F.CentreAtCounterbore, BoreOnFloorRadius);
    RemoveClip();
    RedMarks({F.CentreAtCounterbore});
}

void SlotHoles() {
    Select(ThickPen(DarkBlue));
    EllipseAt(F.Slot1Centre, SlotRadius);
    EllipseAt(F.Slot2Centre, SlotRadius);
    RedMarks({F.Slot1Centre, F.Slot2Centre});
}

const StepRoutine Steps[] = {
    Given,       Flange,       FlatsOnFlange, FlatFaces,  FlangeWithFlats, RibEnds,   Ribs,         RibTops,
    BossCircles, RibsMeetBoss, Boss,          BoreOfBoss, Counterbore,     SlotHoles, HoleOutlines, Finished,
};

}  // namespace

void Illustration12_14() { RunStep(Steps); }
