// Illustration 12.14: the rectangular isometry of a support built from its
// drawing (a plan and a front view in half-section): the flange with its
// flats, the rib, the boss, the counterbore and the bore, the two slots.
// Points are kept in device pixels; circle radii, and the plan's rim
// offsets that follow from them, are laid off in ScaleY both ways.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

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
double FrontBaseY;  // the front view's base line, device y
Pt O, CentreAtFlangeTop, CentreAtRibTop, CentreAtCounterbore, CentreAtBossTop, XAxisEnd, YAxisEnd, ZAxisEnd;
// The flats' lines through F1 and F2 and the rib's side lines through G1
// and G2, each from its back end (the smaller y) to its front end on the
// flange top's rim; where the rib's top edges meet the boss, and where the
// first reaches the boss's outline; the slot centres S1, S2, their tangent
// points T1-T4 and the slot edges' ends U1-U4 on the rim.
Pt F1, F2, G1, G2, Flat1Back, Flat1Front, Flat2Back, Flat2Front, Rib1Back, Rib1Front, Rib2Back, Rib2Front;
Pt Rib1OnBoss, Rib2OnBoss, Rib1AtBossOutline, S1, S2, T1, T2, T3, T4, U1, U2, U3, U4;

// The device slopes of the X and Y axes, and the slopes from the ellipses'
// centres to the points that bound their arcs.
double XAxisSlope, YAxisSlope, SlopeToFlat1Back, SlopeToFlat2Back, SlopeToRib1Back, SlopeToRib2Back;
double SlopeToRib1OnBoss, SlopeToRib2OnBoss;

Pt Raised(const Pt& p, double d) { return {p.x, p.y - Sy(d)}; }

// E(r) at a level: the ellipse of semi-axes 1.22 r and 0.71 r, whole or an
// arc between slopes.
void EllipseAt(const Pt& centre, double r) { EllipseOutline({centre.x, centre.y}, Sx(1.22 * r), Sy(0.71 * r)); }
void ArcAt(const Pt& centre, double r, double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(centre.x, centre.y, Sx(1.22 * r), Sy(0.71 * r), k1, k2, which);
}
// The two ends of the segment through `middle` along slope k, at device distance s.
void Ends(const Pt& middle, double k, double s, Pt& a, Pt& b) {
    const Crossings rimCrossings = PointsAlong(middle, k, s);
    a = {rimCrossings.a.x, rimCrossings.a.y};
    b = {rimCrossings.b.x, rimCrossings.b.y};
}
// Where the line through p of slope k meets E(r) at centre: the point of
// smaller y first.
void MeetEllipse(const Pt& centre, double r, const Pt& p, double k, Pt& a, Pt& b) {
    const Crossings ellipseCrossings = IntersectLineEllipse(centre.x, centre.y, Sx(1.22 * r), Sy(0.71 * r), p.x, p.y,
                                                            k);
    a = {ellipseCrossings.a.x, ellipseCrossings.a.y};
    b = {ellipseCrossings.b.x, ellipseCrossings.b.y};
}
void RedMarks(std::initializer_list<Pt> pts) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Pt& p : pts) DrawCircle(p.x, p.y, 2 * ScaleY);
}
void Triad() {
    Select(ThinPen(Black));
    Line(O, XAxisEnd);
    Line(O, YAxisEnd);
    Line(O, ZAxisEnd);
}
void WhiteClear() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(XAxisEnd.x), 0, ScreenWidth, ScreenHeight);
}

// A front-view point: x from the axis (device offset), height above the
// base line in design units.
Pt FrontPoint(double dx, double height) { return {Sx(200) + dx, FrontBaseY - Sy(height)}; }
void FrontPath(std::initializer_list<Pt> pts) {
    const Pt* p = pts.begin();
    Line(p[0], p[1]);
    for (std::size_t i = 2; i < pts.size(); ++i) PathTo(p[i]);
}

void SupportDrawing() {
    HalfChordOfFlats = std::sqrt(RadiusOfFlange * RadiusOfFlange - HeightOfRibTop * HeightOfRibTop);
    HalfChordOfRibSides = std::sqrt(RadiusOfFlange * RadiusOfFlange - HeightOfRibTop * HeightOfRibTop / 4);
    HalfChordOfSlotEdges = std::sqrt(RadiusOfFlange * RadiusOfFlange - 13 * 13);
    HalfChordOfBossAtRib = std::sqrt(58.5 * 58.5 - HeightOfRibTop * HeightOfRibTop / 4);
    PlanCentre = {Sx(200), Sy(280)};
    const double e1 = Sy(HalfChordOfFlats), e2 = Sy(HalfChordOfRibSides), e3 = Sy(HalfChordOfSlotEdges),
                 e4 = Sy(HalfChordOfBossAtRib), h = Sy(HeightOfRibTop);
    const double slots[2] = {PlanCentre.x - Sx(97.5), PlanCentre.x + Sx(97.5)};
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    const double s = h / e1;
    DrawCircleArcBetweenSlopes(PlanCentre.x, PlanCentre.y, Sy(RadiusOfFlange), s, -s, FirstToFirst);
    DrawCircleArcBetweenSlopes(PlanCentre.x, PlanCentre.y, Sy(RadiusOfFlange), s, -s, SecondToSecond);
    for (double y : {PlanCentre.y - h, PlanCentre.y + h}) DrawLine(PlanCentre.x - e1, y, PlanCentre.x + e1, y);
    for (double y : {PlanCentre.y - h / 2, PlanCentre.y + h / 2}) DrawLine(PlanCentre.x - e2, y, PlanCentre.x + e2, y);
    for (double rr : {58.5, 39.0, 32.5}) DrawCircle(PlanCentre.x, PlanCentre.y, Sy(rr));
    for (double x : slots) DrawCircle(x, PlanCentre.y, Sy(13));
    // The slots' outer halves are masked, then their edges drawn to the rim.
    Select(ThinPen(White));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        DrawRectangle(Trunc(PlanCentre.x + side * Sx(130)), Trunc(PlanCentre.y - Sy(13)), Trunc(slotX),
                      Trunc(PlanCentre.y + Sy(13)));
        DrawRectangle(Trunc(slotX), Trunc(PlanCentre.y - Sy(13)), Trunc(PlanCentre.x + side * (Sy(130) + Sx(5))),
                      Trunc(PlanCentre.y + Sy(13)));
    }
    Select(ThickPen(DarkBlue));
    for (int side : {-1, 1}) {
        const double slotX = slots[side < 0 ? 0 : 1];
        for (double y : {PlanCentre.y - Sy(13), PlanCentre.y + Sy(13)}) DrawLine(PlanCentre.x + side * e3, y, slotX, y);
    }
    // The front view, right half in section.
    FrontBaseY = Sy(280 - HeightOfRibTop - 60);
    const double bossRadius = Sy(58.5), counterboreRadius = Sy(39), boreRadius = Sy(32.5), slotIn = Sx(97.5) - Sy(13);
    Line(FrontPoint(-e3, 0), FrontPoint(e3, 0));
    Line(FrontPoint(-e3, HeightOfRibTop), FrontPoint(-e4, HeightOfRibTop));
    Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(0, ThicknessOfFlange));
    Line(FrontPoint(-e3, 0), FrontPoint(-e3, HeightOfRibTop));
    Line(FrontPoint(-e2, ThicknessOfFlange), FrontPoint(-e2, HeightOfRibTop));
    Line(FrontPoint(-e4, ThicknessOfFlange), FrontPoint(-e4, HeightOfRibTop));
    FrontPath({FrontPoint(-bossRadius, HeightOfRibTop), FrontPoint(-bossRadius, 1.5 * HeightOfRibTop),
               FrontPoint(bossRadius, 1.5 * HeightOfRibTop), FrontPoint(bossRadius, HeightOfRibTop),
               FrontPoint(e3, HeightOfRibTop), FrontPoint(e3, 0)});
    Line(FrontPoint(slotIn, 0), FrontPoint(slotIn, HeightOfRibTop));
    FrontPath({FrontPoint(boreRadius, 0), FrontPoint(boreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.5 * HeightOfRibTop)});
    Line(FrontPoint(0, 1.18 * HeightOfRibTop), FrontPoint(boreRadius, 1.18 * HeightOfRibTop));
    // Its section, hatched.
    BeginClipPath();
    FrontPath({FrontPoint(boreRadius, 0), FrontPoint(boreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.18 * HeightOfRibTop),
               FrontPoint(counterboreRadius, 1.5 * HeightOfRibTop), FrontPoint(bossRadius, 1.5 * HeightOfRibTop),
               FrontPoint(bossRadius, HeightOfRibTop), FrontPoint(slotIn, HeightOfRibTop), FrontPoint(slotIn, 0)});
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 250; ++i) DrawLine(0, Sy(8 * i), Sx(8 * i), 0);
    RemoveClip();
    // Centre lines.
    Select(AxisPen);
    DrawLine(PlanCentre.x, PlanCentre.y - h - Sy(10), PlanCentre.x, PlanCentre.y + h + Sy(10));
    DrawLine(Sx(60), PlanCentre.y, Sx(340), PlanCentre.y);
    for (double x : slots) DrawLine(x, PlanCentre.y - Sy(23), x, PlanCentre.y + Sy(23));
    Line(FrontPoint(0, -10), FrontPoint(0, 1.5 * HeightOfRibTop + 10));
    for (double x : slots) DrawLine(x, FrontBaseY + Sy(10), x, FrontBaseY - Sy(HeightOfRibTop + 10));
}

void Flats() {
    Select(ThickPen(DarkBlue));
    FrontPath({Flat1Back, Flat1Front, Raised(Flat1Front, -ThicknessOfFlange)});
    FrontPath({Flat2Back, Flat2Front, Raised(Flat2Front, -ThicknessOfFlange), Raised(Flat2Back, -ThicknessOfFlange),
               Flat2Back});
}

void Given() {
    SetCaption("    12.14  Опора");
    O = {Sx(580), Sy(350)};
    const double cos30 = std::cos(Pi / 6), sin30 = std::sin(Pi / 6);
    XAxisEnd = {O.x - Sx(210 * cos30), O.y + Sy(210 * sin30)};
    YAxisEnd = {O.x + Sx(210 * cos30), O.y + Sy(210 * sin30)};
    ZAxisEnd = {O.x, O.y - Sy(210)};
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
    for (double x : {O.x - Sx(158.6), O.x + Sx(158.6)}) DrawLine(x, O.y, x, CentreAtFlangeTop.y);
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
                     {Rib2Back.x, Rib2Back.y + Sy(5)}};
    POINT face[4];
    for (int i = 0; i < 4; ++i) face[i] = {Trunc(m[i].x), Trunc(m[i].y)};
    WhiteClear();
    Flats();
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToRib2Back, 3);
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToRib1Back, SlopeToFlat1Back, 3);
    ArcAt(CentreAtFlangeTop, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 0);
    ArcAt(O, RadiusOfFlange, SlopeToFlat2Back, SlopeToFlat1Back, 3);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(face, 4);
    Select(ThickPen(DarkBlue));
    Line(Rib2Back, Rib2Front);
    for (const Pt& p : {Rib1Front, Rib2Back, Rib2Front}) Line(p, Raised(p, 0.35 * HeightOfRibTop));
    Line(Raised(Rib1Back, 0.35 * HeightOfRibTop), Raised(Rib1Front, 0.35 * HeightOfRibTop));
    Line(Raised(Rib2Back, 0.35 * HeightOfRibTop), Raised(Rib2Front, 0.35 * HeightOfRibTop));
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 0);
    ArcAt(CentreAtRibTop, RadiusOfFlange, SlopeToRib2Back, SlopeToRib1Back, 3);
    Triad();
}

void Boss() {
    const double bx = Sx(1.22 * 58.5), by = Sy(0.71 * 58.5);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDevice(CentreAtBossTop, bx, by));
    DrawRectangle(Trunc(O.x - Sx(71.37)), Trunc(CentreAtBossTop.y), Trunc(O.x + Sx(71.37)),
                  Trunc(O.y - Sy(0.5 * HeightOfRibTop)));
    DrawEllipse(CurveBox::AboutDevice(CentreAtFlangeTop, bx, by));
    Select(ThickPen(DarkBlue));
    EllipseAt(CentreAtBossTop, 0.45 * RadiusOfFlange);
    DrawLine(O.x + Sx(71.37), CentreAtBossTop.y, O.x + Sx(71.37), CentreAtFlangeTop.y);
    Line(Rib2OnBoss, Raised(Rib2OnBoss, 0.35 * HeightOfRibTop));
    Line(Raised(Rib2Front, 0.35 * HeightOfRibTop), Rib2OnBoss);
    Line(Rib1AtBossOutline, {Rib1AtBossOutline.x, CentreAtBossTop.y});
    Line(Raised(Rib1Front, 0.35 * HeightOfRibTop), Rib1OnBoss);
    ArcAt(CentreAtRibTop, 0.45 * RadiusOfFlange, SlopeToRib1OnBoss, SlopeToRib2OnBoss, 3);
    ArcAt(CentreAtFlangeTop, 0.45 * RadiusOfFlange, SlopeToRib2OnBoss, 0, 2);
    Select(ThinPen(Black));
    Line(O, ZAxisEnd);
}

void HoleOutlines() {
    const Crossings pointsT1And2 = EllipsePointsWithSlope(S1.x, S1.y, Sx(1.22 * 13), Sy(0.71 * 13), XAxisSlope);
    T1 = {pointsT1And2.a.x, pointsT1And2.a.y};
    T2 = {pointsT1And2.b.x, pointsT1And2.b.y};
    const Crossings pointsT3And4 = EllipsePointsWithSlope(S2.x, S2.y, Sx(1.22 * 13), Sy(0.71 * 13), XAxisSlope);
    T3 = {pointsT3And4.a.x, pointsT3And4.a.y};
    T4 = {pointsT3And4.b.x, pointsT3And4.b.y};
    MeetEllipse(CentreAtRibTop, RadiusOfFlange, T1, XAxisSlope, U1, U2);
    MeetEllipse(CentreAtRibTop, RadiusOfFlange, T2, XAxisSlope, U3, U4);
    auto beyond = [](const Pt& u, const Pt& t) { return Pt{u.x + 0.2 * (u.x - t.x), u.y + 0.2 * (u.y - t.y)}; };
    const Pt q[8] = {T1, beyond(U2, T1), beyond(U4, T2), T2, T3, beyond(U1, T3), beyond(U3, T4), T4};
    POINT faces[8];
    for (int i = 0; i < 8; ++i) faces[i] = {Trunc(q[i].x), Trunc(q[i].y)};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(&faces[0], 4);
    DrawPolygon(&faces[4], 4);
    Select(ThickPen(DarkBlue));
    Line(T1, U2);
    Line(T3, U1);
    Line(T2, U4);
    Line(T4, U3);
}

// The view through the front slot; the triad and the centre marks vanish.
void Finished() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(U2.x), Trunc(U2.y), Trunc(U4.x), Trunc(U4.y + Sy(1.2 * HeightOfRibTop)));
    Line(O, XAxisEnd);
    Line(O, YAxisEnd);
    Line(O, ZAxisEnd);
    for (const Pt& p : {S1, S2, CentreAtCounterbore, CentreAtBossTop}) DrawCircle(p.x, p.y, 2 * ScaleY);
    Select(ThickPen(DarkBlue));
    Line(U2, Raised(U2, -HeightOfRibTop));
    Line(U4, Raised(U4, -HeightOfRibTop));
    Line(U1, {U1.x, LineYAt(T4.x, T4.y, XAxisSlope, U1.x)});
    const Pt u2 = Raised(U2, -HeightOfRibTop);
    Line(u2, {U4.x, LineYAt(u2.x, u2.y, XAxisSlope, U4.x)});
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
    Ends(CentreAtFlangeTop, YAxisSlope, Sy(HeightOfRibTop), F1, F2);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, F1, XAxisSlope, Flat1Back, Flat1Front);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, F2, XAxisSlope, Flat2Back, Flat2Front);
    Select(ThickPen(DarkBlue));
    Line(Flat1Back, Flat1Front);
    Line(Flat2Back, Flat2Front);
}

void FlatFaces() {
    Select(ThickPen(DarkBlue));
    Line(Flat2Back, Raised(Flat2Back, -ThicknessOfFlange));
    Line(Flat2Front, Raised(Flat2Front, -ThicknessOfFlange));
    Line(Raised(Flat2Front, -ThicknessOfFlange), Raised(Flat2Back, -ThicknessOfFlange));
    Line(Flat1Front, Raised(Flat1Front, -ThicknessOfFlange));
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
    Ends(CentreAtFlangeTop, YAxisSlope, Sy(HeightOfRibTop / 2), G1, G2);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, G1, XAxisSlope, Rib1Back, Rib1Front);
    MeetEllipse(CentreAtFlangeTop, RadiusOfFlange, G2, XAxisSlope, Rib2Back, Rib2Front);
    Select(ThickPen(DarkBlue));
    Line(Rib1Back, Rib1Front);
    Line(Rib2Back, Rib2Front);
    for (const Pt& p : {Rib1Back, Rib1Front, Rib2Back, Rib2Front}) Line(p, Raised(p, 0.35 * HeightOfRibTop));
}

void Ribs() {
    SlopeToRib1Back = Slope(CentreAtFlangeTop, Rib1Back);
    SlopeToRib2Back = Slope(CentreAtFlangeTop, Rib2Back);
    Select(ThickPen(DarkBlue));
    Line(Raised(Rib1Back, 0.35 * HeightOfRibTop), Raised(Rib1Front, 0.35 * HeightOfRibTop));
    Line(Raised(Rib2Back, 0.35 * HeightOfRibTop), Raised(Rib2Front, 0.35 * HeightOfRibTop));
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
    const double bossOutlineX = O.x - Sx(71.37);
    Rib1AtBossOutline = {bossOutlineX, LineYAt(rib1BackRaised.x, rib1BackRaised.y, XAxisSlope, bossOutlineX)};
    SlopeToRib1OnBoss = Slope(CentreAtRibTop, Rib1OnBoss);
    SlopeToRib2OnBoss = Slope(CentreAtRibTop, Rib2OnBoss);
    Select(ThickPen(DarkBlue));
    for (double x : {O.x - Sx(71.37), O.x + Sx(71.37)}) DrawLine(x, CentreAtBossTop.y, x, CentreAtFlangeTop.y);
    Line(Rib2OnBoss, Raised(Rib2OnBoss, 0.35 * HeightOfRibTop));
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

void HolesS1S2() {
    Ends(CentreAtRibTop, XAxisSlope, Sx(97.5), S1, S2);
    Select(ThickPen(DarkBlue));
    EllipseAt(S1, 0.1 * RadiusOfFlange);
    EllipseAt(S2, 0.1 * RadiusOfFlange);
    RedMarks({S1, S2});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, Flange, FlatsOnFlange, FlatFaces, FlangeWithFlats, RibEnds, Ribs, RibTops, BossCircles, RibsMeetBoss, Boss, BoreOfBoss, Counterbore, HolesS1S2, HoleOutlines,
    Finished,
};
// clang-format on

}  // namespace

void Illustration12_14() { RunStep(Steps); }
