// Illustration 15.22: bodies bounded by ruled surfaces.  Three figures in
// turn: a right circular cylinder standing on the object plane, its base
// inscribed in a square whose front side is parallel to the picture plane
// (SquareFrontGiven to StandingCylinder; the base and top ellipses by the
// radial method, eight quarters of ten integer design points); a cylinder
// whose front base lies in the picture plane, its generators running to P
// (FrontBaseCircle to FrontCylinder); a conoid on a half-circle in the
// picture plane and a vertical segment, with the points where its
// generators meet the verticals over their secondary projections' points
// on h (ConoidDirectrices to FineConoid).
#include "chapters/ch15/ch15_20.h"

#include <array>
#include <cmath>
#include <iterator>

namespace {

using namespace ruled_bodies_in_perspective;

// The construction's points (their names in ch15_20.h).
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);

// ------------------------------------------------ figure 1: the cylinder
constexpr double Radius = 50;
constexpr double CentreMarkHalf = 10;  // the marks of the base's and the top's centres, either side
// The givens of figure 1: h from HorizonStart, k at the level of its end
// BaseEnd; the base's front point FrontX across and FrontAboveK above k,
// its radius Radius; P PAlong along h, D DAlong along it and D' its mirror
// in P; the height scale's top ScaleTopFromKEnd left of k's end and
// ScaleTopAboveH above h, its vanishing point ScaleVLeft left of the top's
// x on h, its foot on k under its top.
constexpr Pt HorizonStart = {20, 280}, BaseEnd = {790, 530};
constexpr double FrontX = 180, FrontAboveK = 60, PAlong = 300, DAlong = 100;
constexpr double ScaleTopFromKEnd = 100, ScaleTopAboveH = 80, ScaleVLeft = 120;

// The quarters of the base's and the top's ellipses (front or back, left or
// right), the top's in the order of the base's, each from its vertex at the
// side's point of contact (0) to the one at the front or back (LastVertex),
// in whole design units.
enum Quarter : int { BaseFL, BaseFR, BaseBL, BaseBR, TopFL, TopFR, TopBL, TopBR, QuarterCount };
constexpr Quarter BaseQuarters[] = {BaseFL, BaseFR, BaseBL, BaseBR}, TopQuarters[] = {TopFL, TopFR, TopBL, TopBR};
// The top's quarter over a quarter of the base: the top's follow the base's
// in their order.
constexpr int TopOver(int baseQuarter) { return TopFL + baseQuarter; }
constexpr int QuarterVertexCount = 10, LastVertex = QuarterVertexCount - 1;
// The quarters' vertices, a table of their own: quarter q's vertices the
// family Vertices(q).
constexpr PointFamily Vertices(int quarter) { return {quarter * QuarterVertexCount, QuarterVertexCount}; }
PointTable<QuarterCount * QuarterVertexCount> EllipseQuarters;
const View quarters(CentredMarks, EllipseQuarters, Projection::Plan);

// The line from P through the point of the front side at design x.
double FromP(double x) { return Slope(d.Stored(P), {x, Table[Front].y}); }
// The design x mirrored about the front side's middle.
double MirroredAboutFront(double x) { return 2 * Table[Front].x - x; }

void StoreVertex(int quarter, int v, Pt p) { quarters.Set(Vertices(quarter)(v), WholeDesignUnits(p)); }
Pt StoredVertex(int quarter, int v) { return quarters.Stored(Vertices(quarter)(v)); }

// The height scale: the top's y over a point of the object plane at depth y.
double TopOf(double y) {
    const Pt v = d.Stored(ScaleV);
    const double x = Meet({0, y}, 0, v, d.Slope(ScaleV, ScaleFoot)).x;
    return v.y + d.Slope(ScaleV, ScaleTop) * (x - v.x);
}

// The radial method: the four perspective points of the point at angle
// v * pi / 20 of the half circle turned down about the front side's middle
// (to its lowest point Lower), stored as vertex v of the base quarters and,
// raised by the height scale, of the top quarters.
void RadialVertex(int v) {
    const double th = v * Pi / 20;
    const Pt o = d.Stored(Front), p = d.Stored(P), c = d.Stored(Centre);
    const Pt m = {o.x - Radius * std::cos(th), o.y + Radius * std::sin(th)};
    const double xM = Meet(d.Stored(Lower), 0, o, Slope(o, m)).x;
    const Pt fl = Meet(p, FromP(m.x), c, Slope(c, {xM, o.y}));
    const Pt fr = Meet({0, fl.y}, 0, p, FromP(MirroredAboutFront(m.x)));
    const Pt mBack = Meet({0, Table[BackLeft].y}, 0, p, FromP(xM));
    const Pt bl = Meet(p, FromP(m.x), c, Slope(c, mBack));
    const Pt br = Meet({0, bl.y}, 0, p, FromP(MirroredAboutFront(m.x)));
    const Pt base[] = {fl, fr, bl, br};
    for (int quarter : BaseQuarters) {
        StoreVertex(quarter, v, base[quarter]);
        StoreVertex(TopOver(quarter), v, {base[quarter].x, TopOf(base[quarter].y)});
    }
}

void ComputeStandingCylinder() {
    d.Set(HLeft, HorizonStart);
    d.Set(KRight, BaseEnd);
    d.Set(Front, FrontX, Table[KRight].y - FrontAboveK);
    d.Set(B1, Table[Front].x - Radius, Table[Front].y);
    d.Set(A1, Table[Front].x + Radius, Table[Front].y);
    d.Set(P, Table[HLeft].x + PAlong, Table[HLeft].y);
    d.Set(D, Table[HLeft].x + DAlong, Table[HLeft].y);
    d.Set(Dprime, MirrorInUpright(d.Stored(D), Table[P].x).x, Table[HLeft].y);
    d.Set(ScaleTop, Table[KRight].x - ScaleTopFromKEnd, Table[HLeft].y - ScaleTopAboveH);
    d.Set(ScaleFoot, Table[ScaleTop].x, Table[KRight].y);
    d.Set(ScaleV, Table[ScaleTop].x - ScaleVLeft, Table[HLeft].y);
    d.Meet(BackLeft, B1, d.Slope(B1, P), A1, d.Slope(A1, D));
    d.Meet(BackRight, A1, d.Slope(A1, P), B1, d.Slope(B1, Dprime));
    d.Meet(Centre, B1, d.Slope(B1, Dprime), A1, d.Slope(A1, D));
    d.Set(BackTouch, Midpoint(d.Stored(BackLeft), d.Stored(BackRight)).x, Table[BackLeft].y);
    MeetLevel(d, LeftTouch, B1, d.Slope(B1, P), Table[Centre].y);
    MeetLevel(d, RightTouch, A1, d.Slope(A1, P), Table[Centre].y);
    d.Set(Lower, Table[Front].x, Table[Front].y + Radius);
    const Crossings turnedDiagonal1Crossings = PointsAlong(d.Stored(Front), 1.0, Radius);
    d.Set(TurnedDiagonal1, turnedDiagonal1Crossings.b);
    d.Set(TurnedDiagonal2, MirrorInUpright(d.Stored(TurnedDiagonal1), Table[Front].x));
    const double kTurned1 = FromP(Table[TurnedDiagonal1].x), kTurned2 = FromP(Table[TurnedDiagonal2].x);
    d.Meet(OnDiagonal1, P, kTurned1, A1, d.Slope(A1, D));
    d.Meet(OnDiagonal2, P, kTurned2, B1, d.Slope(B1, Dprime));
    d.Meet(OnDiagonal3, P, kTurned1, B1, d.Slope(B1, Dprime));
    d.Meet(OnDiagonal4, P, kTurned2, A1, d.Slope(A1, D));
    const double kFoot = d.Slope(ScaleV, ScaleFoot);
    MeetLevel(d, ScaleFrontFoot, ScaleV, kFoot, Table[A1].y);
    d.PointAtX(ScaleFrontTop, ScaleV, d.Slope(ScaleV, ScaleTop), Table[ScaleFrontFoot].x);
    MeetLevel(d, ScaleBackFoot, ScaleV, kFoot, Table[BackRight].y);
    d.PointAtX(ScaleBackTop, ScaleV, d.Slope(ScaleV, ScaleTop), Table[ScaleBackFoot].x);
    const double kB = d.Slope(B1, Dprime), kA = d.Slope(A1, D);
    d.PointAlong(CentreMarkB1, Centre, kB, CentreMarkHalf, SmallerX);
    d.Set(CentreMarkB2, PointAlong(d.Stored(Centre), kB, CentreMarkHalf, LargerX));
    d.PointAlong(CentreMarkA1, Centre, kA, CentreMarkHalf, SmallerX);
    d.Set(CentreMarkA2, PointAlong(d.Stored(Centre), kA, CentreMarkHalf, LargerX));
    const Pt topB = {Table[B1].x, Table[ScaleFrontTop].y}, topA = {Table[A1].x, Table[ScaleFrontTop].y};
    const double kTopB = Slope(topB, d.Stored(Dprime)), kTopA = Slope(topA, d.Stored(D));
    d.Set(TopCentre, Meet(topB, kTopB, topA, kTopA));
    d.PointAlong(TopMarkB1, TopCentre, kTopB, CentreMarkHalf, SmallerX);
    d.Set(TopMarkB2, PointAlong(d.Stored(TopCentre), kTopB, CentreMarkHalf, LargerX));
    d.PointAlong(TopMarkA1, TopCentre, kTopA, CentreMarkHalf, SmallerX);
    d.Set(TopMarkA2, PointAlong(d.Stored(TopCentre), kTopA, CentreMarkHalf, LargerX));

    for (int v = 1; v < LastVertex; ++v) RadialVertex(v);
    for (int quarter : {BaseFL, BaseBL}) StoreVertex(quarter, 0, d.Stored(LeftTouch));
    for (int quarter : {BaseFR, BaseBR}) StoreVertex(quarter, 0, d.Stored(RightTouch));
    for (int quarter : {BaseFL, BaseFR}) StoreVertex(quarter, LastVertex, d.Stored(Front));
    for (int quarter : {BaseBL, BaseBR}) StoreVertex(quarter, LastVertex, d.Stored(BackTouch));
    const double sideTop = TopOf(Table[LeftTouch].y);
    for (int quarter : {TopFL, TopBL}) StoreVertex(quarter, 0, {Table[LeftTouch].x, sideTop});
    for (int quarter : {TopFR, TopBR}) StoreVertex(quarter, 0, {Table[RightTouch].x, sideTop});
    for (int quarter : {TopFL, TopFR}) StoreVertex(quarter, LastVertex, {Table[Front].x, Table[ScaleFrontTop].y});
    for (int quarter : {TopBL, TopBR}) StoreVertex(quarter, LastVertex, {Table[BackTouch].x, Table[ScaleBackTop].y});
}

// ------------------------------------------------ figure 2: the cylinder
// whose front base lies in the picture plane
// The front base's centre at x FrontCentreX, its radius FrontRadius, on k;
// the length of the cylinder laid off on k LengthAlongK to the left of its
// foot; its axis drawn on AxisBackShare of the way beyond the back centre
// and AxisFrontShare beyond the front one.  The figure draws the back base
// BackRadiusBeyondFoot larger than the distance from its centre to its
// foot.
constexpr double FrontCentreX = 600, FrontRadius = 75, LengthAlongK = 260;
constexpr double AxisBackShare = 1.1, AxisFrontShare = 1.2, BackRadiusBeyondFoot = 1;
double BackRadius() { return Table[BackFoot].y - Table[BackCentre].y + BackRadiusBeyondFoot; }

// The generators on the visible side, between the contour generators: the
// angle of generator k's points on the front and the back circle
// (GeneratorOnFront(k), GeneratorOnBack(k)), 12 degrees apart in two groups.
constexpr double GeneratorDegrees[] = {-89, -101, -113, -125, 158, 170, 182, 194};
static_assert(std::size(GeneratorDegrees) == GeneratorOnFront.count && GeneratorOnBack.count == GeneratorOnFront.count);

void ComputeFrontCylinder() {
    d.Set(FrontCentre, FrontCentreX, Table[KRight].y - FrontRadius);
    d.Set(FrontFoot, FrontCentreX, Table[KRight].y);
    const Crossings frontTangents = CircleTangentsFromPoint(d.Stored(FrontCentre), FrontRadius, d.Stored(P));
    d.Set(FrontTangent1, frontTangents.a);
    d.Set(FrontTangent2, frontTangents.b);
    d.Set(LengthOnK, FrontCentreX - LengthAlongK, Table[KRight].y);
    d.Meet(BackFoot, FrontFoot, d.Slope(FrontFoot, P), LengthOnK, d.Slope(LengthOnK, Dprime));
    d.PointAtX(BackCentre, FrontCentre, d.Slope(FrontCentre, P), Table[BackFoot].x);
    const Crossings backTangents = CircleTangentsFromPoint(d.Stored(BackCentre), BackRadius(), d.Stored(P));
    d.Set(BackTangent1, backTangents.a);
    d.Set(BackTangent2, backTangents.b);
    d.PointAt(AxisBack, FrontCentre, BackCentre, AxisBackShare);
    d.PointAt(AxisFront, BackCentre, FrontCentre, AxisFrontShare);
    for (int k = 0; k < GeneratorOnFront.count; ++k) {
        d.Set(GeneratorOnFront(k),
              PointOnEllipse(d.Stored(FrontCentre), FrontRadius, FrontRadius, GeneratorDegrees[k]));
        d.Set(GeneratorOnBack(k),
              PointOnEllipse(d.Stored(BackCentre), BackRadius(), BackRadius(), GeneratorDegrees[k]));
    }
}

// ------------------------------------------------ figure 3: the conoid
// The conoid's givens: h from ConoidHorizonStart, k at the level of
// ConoidBaseEnd; the half circle about HalfCentrePoint on k, of radius
// HalfRadius; the vertical at x VerticalX from VerticalFootShare of the way
// from h down to k, VerticalHeight high.
constexpr Pt ConoidHorizonStart = {20, 290}, ConoidBaseEnd = {790, 540}, HalfCentrePoint = {300, 540};
constexpr double HalfRadius = 102, VerticalX = 530, VerticalFootShare = 0.33, VerticalHeight = 190;

// Generator i of n joins the half-circle's point HalfCirclePoint(i)
// (counted from its right end) with the vertical's point from the top; its
// vanishing point lies over the point of h where its secondary projection's
// line through the vertical's foot meets h.  Each construction keeps the
// vertical's n + 1 points and the vanishing points in families of its own.
struct Conoid {
    int n;
    PointFamily vertical, vanishing;
};
constexpr Conoid Coarse = {10, CoarseVertical, CoarseVanishing}, Fine = {20, FineVertical, FineVanishing};

int VerticalEnd(const Conoid& conoid, int i) { return conoid.vertical(conoid.n - i); }  // the generator's upper end
double FootX(int i) { return Table[HalfCirclePoint(i)].x; }
// The x where the line through the vertical's foot, parallel to the
// secondary projection of generator i, meets h.
double HorizonX(int i) {
    const Pt onHorizon = Meet({Table[VerticalFoot].x, Table[VerticalFoot].y},
                              (Table[VerticalFoot].y - Table[KRight].y) / (Table[VerticalFoot].x - FootX(i)),
                              {0, Table[HLeft].y}, 0);
    return onHorizon.x;
}

void ComputeConoid(const Conoid& conoid) {
    d.Set(HLeft, ConoidHorizonStart);
    d.Set(KRight, ConoidBaseEnd);
    d.Set(HalfCentre, HalfCentrePoint);
    d.Set(VerticalFoot, VerticalX, PointAt(d.Stored(HLeft), d.Stored(KRight), VerticalFootShare).y);
    d.Set(VerticalTop, VerticalX, Table[VerticalFoot].y - VerticalHeight);
    for (int i = 0; i <= conoid.n; ++i) {
        const double a = i * Pi / conoid.n;
        d.Set(HalfCirclePoint(i), HalfCentrePoint.x + HalfRadius * std::cos(a),
              HalfCentrePoint.y - HalfRadius * std::sin(a));
        d.Set(conoid.vertical(i), VerticalX, Table[VerticalFoot].y - VerticalHeight / conoid.n * i);
    }
    for (int i = 0; i <= conoid.n; ++i) {
        const int m = HalfCirclePoint(i), t = VerticalEnd(conoid, i);
        d.PointAtX(conoid.vanishing(i), m, d.Slope(m, t), HorizonX(i));
    }
}

// ----------------------------------------------------------- drawing
void EqualLengthTicks() {
    Select(ThinPen(Black));
    for (double x : {220.0, 420.0}) d.Line(Pt{x - 3, 274}, Pt{x + 3, 286});
}
void HorizonAndBaseFrom(double from = -1) {
    Select(ThickPen(Black));
    const double x0 = from < 0 ? Table[HLeft].x : from;
    d.Line(Pt{x0, Table[HLeft].y}, AtLevelOf(Table, KRight, HLeft));
    d.Line(Pt{x0, Table[KRight].y}, d.Stored(KRight));
}
void LabelsKBA() {
    d.Labels(16, Times, Italic, {{AtLevelOf(Table, HLeft, KRight), 10, 2, "k"}});
    d.Labels(16, Times, Italic, {{B1, -17, 2, "B"}, {A1, 4, 2, "A"}});
    d.Labels(12, Times, Regular, {{B1, -8, 9, "1"}, {A1, 12, 9, "1"}});
}
void LabelsHPD() {
    d.Labels(16, Times, Italic, {{HLeft, 10, -18, "h"}, {P, -4, -20, "P"}, {D, -6, -20, "D"}, {Dprime, -4, -20, "D'"}});
}
// Rings of radius r about entries moved by a design offset.
void RingsAt(Pen pen, std::initializer_list<int> points, double dx, double dy, double r = 2) {
    Select(pen);
    for (int i : points) d.Dot(OffsetPoint(i, dx, dy), r);
}
// The polyline through vertices a to b of a quarter, scaled.
void QuarterRange(int quarter, int a, int b) {
    std::array<Pt, QuarterVertexCount> run;
    for (int v = a; v <= b; ++v) run[v - a] = StoredVertex(quarter, v);
    d.Path(run.data(), b - a + 1);
}
void Quarters(Pen pen, const decltype(BaseQuarters)& ellipse) {
    Select(pen);
    for (int quarter : ellipse) QuarterRange(quarter, 0, LastVertex);
}
void GeneratorLine(int baseQuarter, int v) {
    const Pt a = StoredVertex(baseQuarter, v), b = StoredVertex(TopOver(baseQuarter), v);
    d.Line(a, b);
}
void ContourGenerators() {
    Select(ThickPen(DarkBlue));
    GeneratorLine(BaseFL, 5);
    GeneratorLine(BaseBR, 2);
}
// The axis: the vertical through the base's centre from 20 below it to 15
// above the top face's front side.
void CylinderAxis() {
    d.Line(DashDotPen(Black), OffsetPoint(Centre, 0, 20), OffsetPoint(AtLevelOf(Table, Centre, ScaleFrontTop), 0, -15));
}
// The lower corners of the base's front half square turned down about B1A1.
Pt HalfSquareLowerLeft() { return d.Stored(B1) + Pt{0, Radius}; }
Pt HalfSquareLowerRight() { return d.Stored(A1) + Pt{0, Radius}; }
Pt TopB() { return AtLevelOf(Table, B1, ScaleFrontTop); }
Pt TopA() { return AtLevelOf(Table, A1, ScaleFrontTop); }
void BackArc(Pt from, Pt to) { d.Arc(d.Stored(BackCentre), BackRadius(), BackRadius(), from, to); }
void CylinderCircleArc(int centre, double r, ArcEnds which) { d.Arc(d.Stored(centre), r, r, 0, 0, which); }

// ------------------------------------------------------ figure 1's steps
void SquareFrontGiven() {
    SetCaption("    15.22    Перспектива  тел  с  линейчатой  поверхностью");
    ComputeStandingCylinder();
    HorizonAndBaseFrom();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, Dprime}, 3);
    d.Line(ThickPen(DarkBlue), B1, A1);
    EqualLengthTicks();
    SelectTextColour(BlackText);
    LabelsHPD();
    LabelsKBA();
    Text15_22Page1();
}

void SquareEdgesToPAndD() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(B1, P);
    d.Line(A1, P);
    d.Line(A1, D);
    d.Line(B1, Dprime);
    RingsAt(ThinPen(Red), {Centre}, 1, 0.5);
    Text15_22Page2();
}

void SquareInPerspective() { d.Path(ThickPen(DarkBlue), {B1, BackLeft, BackRight, A1}); }

void SquareMidlines() {
    d.Line(ThinPen(DarkBlue), P, Front);
    d.Line(LeftTouch, RightTouch);
    RingsAt(ThinPen(Red), {Front, BackTouch, LeftTouch, RightTouch}, 1, 0);
    RingsAt(ThinPen(Red), {Centre}, 1, 0.5);
}

void TurnedHalfSquare() {
    d.Line(ThinPen(White), P, Front);
    d.Line(LeftTouch, RightTouch);
    Select(ThinPen(DarkBlue));
    CylinderCircleArc(Front, Radius, SecondToFirst);
    d.Path({d.Stored(B1), HalfSquareLowerLeft(), HalfSquareLowerRight(), d.Stored(A1)});
}

void TurnedDiagonals() {
    d.Line(d.Stored(Front), HalfSquareLowerLeft());
    d.Line(d.Stored(Front), HalfSquareLowerRight());
    RingsAt(ThinPen(Red), {Front, TurnedDiagonal2}, 1, 0);
    RingsAt(ThinPen(Red), {TurnedDiagonal1}, 0, 0);
}

void DiagonalPointsCarried() {
    Select(ThinPen(DarkBlue));
    d.Path({d.Stored(TurnedDiagonal1), AtLevelOf(Table, TurnedDiagonal1, Front), d.Stored(P)});
    d.Path({d.Stored(TurnedDiagonal2), AtLevelOf(Table, TurnedDiagonal2, Front), d.Stored(P)});
    RingsAt(ThinPen(Red), {TurnedDiagonal2, OnDiagonal2, TurnedDiagonal1, OnDiagonal1}, 1, 0);
    RingsAt(ThinPen(Red), {OnDiagonal4, OnDiagonal3}, 1, 1);
}

void BaseEllipse() {
    Quarters(ThickPen(DarkBlue), BaseQuarters);
    RingsAt(ThinPen(DarkBlue),
            {OnDiagonal2, OnDiagonal4, OnDiagonal1, OnDiagonal3, Front, BackTouch, LeftTouch, RightTouch}, 0, 0, 2.5);
}

void BaseRedrawn() {
    WhiteToBottomRight(0, Table[HLeft].y - 5);
    HorizonAndBaseFrom();
    EqualLengthTicks();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, Dprime}, 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(B1, A1);
    d.Line(B1, P);
    d.Line(A1, P);
    d.Line(A1, D);
    d.Line(B1, Dprime);
    d.Line(BackLeft, BackRight);
    Quarters(ThickPen(DarkBlue), BaseQuarters);
    LabelsKBA();
}

void HeightScale() {
    const Pt foot = AtLevelOf(Table, ScaleTop, KRight);
    d.Line(ThickPen(Red), foot, d.Stored(ScaleTop));
    d.Line(ThinPen(DarkBlue), ScaleTop, ScaleV);
    d.Line(foot, d.Stored(ScaleV));
    d.Labels(18, Symbol, Regular, {{foot, 8, -200, "D"}});
    Text15_22Page3();
}

void FrontHeightOnScale() {
    d.Line(ThinPen(DarkBlue), d.Stored(A1), AtLevelOf(Table, ScaleFrontFoot, A1));
    d.Line(ThickPen(Red), ScaleFrontFoot, ScaleFrontTop);
}

void HeightOfTopA() {
    d.Line(ThinPen(DarkBlue), d.Stored(ScaleFrontTop), TopA());
    d.Line(ThickPen(Red), d.Stored(A1), TopA());
    d.Labels(16, Times, Italic, {{TopA(), 4, -18, "A"}});
}

void TopSquareFront() {
    Select(ThinPen(DarkBlue));
    d.Path({TopA(), TopB(), d.Stored(P)});
    d.Line(TopA(), d.Stored(P));
    d.Line(TopB(), d.Stored(B1));
    d.Line(TopA(), d.Stored(D));
    d.Line(TopB(), d.Stored(Dprime));
}

void TopSquareBack() {
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(BackLeft), AtLevelOf(Table, BackLeft, ScaleBackTop));
    d.Path({d.Stored(BackRight), AtLevelOf(Table, BackRight, ScaleBackTop), AtLevelOf(Table, BackLeft, ScaleBackTop)});
}

void TopEllipse() {
    Quarters(ThickPen(DarkBlue), TopQuarters);
    Select(ColorBrush(White));
    d.Dot(ScaleBackFoot, 3);
}

// The standing cylinder's visibility: the visible and the hidden vertex ranges of each
// quarter (a range with a > b is not drawn).
struct Visibility {
    int quarter, visibleFrom, visibleTo, hiddenFrom, hiddenTo;
};
constexpr Visibility Visible[] = {
    {BaseFL, 5, 9, 1, 4}, {BaseFR, 0, 9, 1, 0}, {BaseBL, 1, 0, 0, 9}, {BaseBR, 0, 2, 2, 9},
    {TopFL, 4, 9, 0, 4},  {TopFR, 0, 9, 1, 0},  {TopBL, 1, 0, 1, 9},  {TopBR, 0, 2, 2, 9},
};

void StandingCylinder() {
    WhiteToBottomRight(0, Table[HLeft].y - 80);
    HorizonAndBaseFrom();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, Dprime}, 3);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Visibility& v : Visible)
        if (v.visibleFrom <= v.visibleTo) QuarterRange(v.quarter, v.visibleFrom, v.visibleTo);
    Select(DashedPen(Blue));
    for (const Visibility& v : Visible)
        if (v.hiddenFrom <= v.hiddenTo) QuarterRange(v.quarter, v.hiddenFrom, v.hiddenTo);
    ContourGenerators();
    CylinderAxis();
    Select(ThinPen(DarkBlue));
    d.Line(CentreMarkB1, CentreMarkB2);
    d.Line(CentreMarkA1, CentreMarkA2);
    d.Line(TopMarkB1, TopMarkB2);
    d.Line(TopMarkA1, TopMarkA2);
    for (int v : {6, 7, 8, 9}) GeneratorLine(BaseFL, v);
    GeneratorLine(BaseBR, 0);
    for (int v : {2, 4}) GeneratorLine(BaseFR, v);
    d.Labels(16, Times, Italic, {{AtLevelOf(Table, HLeft, KRight), 10, 2, "k"}});
    LabelsHPD();
}

// ------------------------------------------------------ figure 2's steps
Pt FrontFootPt() { return d.Stored(FrontFoot); }

void FrontBaseCircle() {
    ComputeFrontCylinder();
    WhiteToRightEdge(0, 0, Table[HLeft].y - 80);
    d.Line(ThickPen(Red), FrontFootPt(), d.Stored(FrontCentre));
    Select(ThickPen(DarkBlue));
    CylinderCircleArc(FrontCentre, FrontRadius, FirstToFirst);
    Select(ThinPen(Black));
    d.Tick(FrontCentre, -10, 0, 10, 0);
    Select(ThinPen(DarkBlue));
    d.Line(FrontFootPt(), d.Stored(P));
    d.Line(FrontCentre, P);
    d.Dot(FrontFootPt(), 2);
    d.Labels(16, Times, Italic, {{FrontFootPt(), 7, -45, "R"}});
    Text15_22Page4();
}

void CylinderLengthOnK() {
    d.Line(ThickPen(Red), LengthOnK, FrontFoot);
    Select(ThinPen(DarkBlue));
    d.Dot(FrontFootPt(), 2);
    Select(ThinPen(Black));
    d.Tick(LengthOnK, 0, 10, 0, -10);
    d.Labels(18, Symbol, Regular, {{FrontFootPt(), -140, -20, "D"}});
    Text15_22Page5();
}

void BackFootByDistancePoint() {
    d.Line(ThinPen(Black), FrontFoot, BackFoot);
    d.Line(ThinPen(DarkBlue), LengthOnK, Dprime);
    d.Dots({BackFoot}, 2);
}

void BackCentreRaised() {
    d.Line(ThinPen(DarkBlue), FrontCentre, P);
    d.Line(ThickPen(Red), BackFoot, BackCentre);
    d.Dots(ThinPen(DarkBlue), NoBrush, {BackFoot}, 2);
}

void BackBaseCircle() {
    Select(ThickPen(DarkBlue));
    CylinderCircleArc(BackCentre, BackRadius(), FirstToFirst);
}

void OutlineGenerators() {
    d.Line(ThickPen(DarkBlue), FrontTangent1, BackTangent1);
    d.Line(FrontTangent2, BackTangent2);
    d.Line(ThinPen(DarkBlue), P, BackTangent1);
    d.Line(P, BackTangent2);
    d.Dots({BackFoot}, 2);
}

void FrontCylinderAxis() { d.Line(DashDotPen(Black), FrontCentre, BackCentre); }

void FrontCylinder() {
    WhiteToBottomRight(Table[P].x - 10, Table[HLeft].y - 20);
    HorizonAndBaseFrom(Table[P].x - 10);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, Dprime}, 3);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    BackArc(d.Stored(BackTangent1), d.Stored(BackTangent2));
    CylinderCircleArc(FrontCentre, FrontRadius, FirstToFirst);
    d.Line(FrontTangent1, BackTangent1);
    d.Line(FrontTangent2, BackTangent2);
    Select(DashedPen(Blue));
    BackArc(d.Stored(BackTangent2), d.Stored(BackTangent1));
    Select(ThinPen(Black));
    for (int c : {FrontCentre, BackCentre}) {
        d.Tick(c, -8, 0, 8, 0);
        d.Tick(c, 0, -8, 0, 8);
    }
    d.Line(DashDotPen(Black), AxisBack, AxisFront);
    Select(ThinPen(DarkBlue));
    for (int k = 0; k < GeneratorOnFront.count; ++k) d.Line(GeneratorOnFront(k), GeneratorOnBack(k));
    d.Labels(16, Times, Italic, {{P, -4, -20, "P"}, {Dprime, -4, -20, "D'"}});
}

// ------------------------------------------------------ figure 3's steps
// h, k, the half-circle and the vertical directrix, with their letters.
void Directrices() {
    Select(ThickPen(Black));
    d.Line(OffsetPoint(HLeft, -10, 0), OffsetPoint(AtLevelOf(Table, KRight, HLeft), 0, 0));
    d.Line(OffsetPoint(AtLevelOf(Table, HLeft, KRight), -10, 0), OffsetPoint(KRight, 0, 0));
    Select(ThickPen(DarkBlue));
    CylinderCircleArc(HalfCentre, HalfRadius, FirstToSecond);
    d.Line(VerticalFoot, VerticalTop);
}
void ConoidLetters() {
    d.Labels(18, Times, Italic, {{AtLevelOf(Table, HLeft, KRight), 10, -18, "k"}, {d.Stored(HLeft), 10, 3, "h"}});
}
Pt Footing(int i) { return AtLevelOf(Table, HalfCirclePoint(i), KRight); }
Pt OnHorizon(int i) { return AtLevelOf(Table, Coarse.vanishing(i), HLeft); }

void ConoidDirectrices() {
    ComputeConoid(Coarse);
    ClearScreen();
    Directrices();
    ConoidLetters();
    Text15_22Page6();
}

void DirectrixPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i <= Coarse.n; ++i) d.Dots({HalfCirclePoint(i)}, 2);
    for (int i : Coarse.vertical) d.Dots({i}, 2);
}

// Generator j of the coarse construction and the rings at its ends, in pen.
void CoarseGenerator(Pen pen, int j) {
    d.Line(ThinPen(DarkBlue), HalfCirclePoint(j), VerticalEnd(Coarse, j));
    Select(pen);
    d.Dots({HalfCirclePoint(j), VerticalEnd(Coarse, j)}, 2);
}

void OuterGenerators() {
    const int arcStart = HalfCirclePoint(0), arcEnd = HalfCirclePoint(Coarse.n), foot = Coarse.vertical(0),
              top = VerticalEnd(Coarse, 0);
    d.Line(ThinPen(DarkBlue), arcStart, top);
    d.Line(arcEnd, foot);
    Select(ThinPen(Red));
    d.Dots({arcStart, arcEnd, foot, top}, 2);
}

void GeneratorsOneToSeven() { CoarseGenerator(ThinPen(Red), StepRepeat() + 1); }
void GeneratorEight() { CoarseGenerator(ThinPen(DarkBlue), 8); }
void GeneratorNine() {
    CoarseGenerator(ThinPen(DarkBlue), 9);
    Text15_22Page7();
}

void FootingsOnK() {
    Select(ThinPen(DarkGreen));
    for (int i = 1; i <= 9; ++i) d.Line(d.Stored(HalfCirclePoint(i)), Footing(i));
    Select(ThinPen(Red));
    for (int i = 0; i <= 9; ++i) d.Line(Footing(i), d.Stored(VerticalFoot));
    for (int i = 1; i < Coarse.n; ++i) d.Dots({HalfCirclePoint(i)}, 2);
}

void FootingsToHorizon() {
    Select(ThinPen(Red));
    for (int i = 0; i <= 9; ++i) d.Line(OnHorizon(i), d.Stored(VerticalFoot));
}

void VanishingPointsOfGenerators() {
    Select(ThinPen(DarkGreen));
    for (int i = 0; i <= 9; ++i) d.Line(OnHorizon(i), d.Stored(Coarse.vanishing(i)));
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 10; ++i) d.Line(VerticalEnd(Coarse, i), Coarse.vanishing(i));
}

void VanishingCurve(const Conoid& conoid) {
    Select(ThickPen(DarkBlue));
    d.Line(conoid.vanishing(0), conoid.vanishing(1));
    for (int i = 2; i <= conoid.n; ++i) d.PathTo(conoid.vanishing(i));
}

void CurveOfVanishingPoints() { VanishingCurve(Coarse); }

void FineConoid() {
    ComputeConoid(Fine);
    ClearScreen();
    Directrices();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= Fine.n; ++i) d.Line(HalfCirclePoint(i), Fine.vanishing(i));
    VanishingCurve(Fine);
    ConoidLetters();
    Text15_22Page6();
    Text15_22Page7();
}

// clang-format off
const StepRoutine Steps[] = {
    // The standing cylinder.
    SquareFrontGiven, SquareEdgesToPAndD, SquareInPerspective, SquareMidlines, TurnedHalfSquare,
    TurnedDiagonals, DiagonalPointsCarried, BaseEllipse, BaseRedrawn, HeightScale, FrontHeightOnScale,
    HeightOfTopA, TopSquareFront, TopSquareBack, TopEllipse, ContourGenerators, CylinderAxis,
    StandingCylinder,
    // The cylinder with its front base in the picture plane.
    FrontBaseCircle, CylinderLengthOnK, BackFootByDistancePoint, BackCentreRaised, BackBaseCircle,
    OutlineGenerators, FrontCylinderAxis, FrontCylinder,
    // The conoid.
    ConoidDirectrices, DirectrixPoints, OuterGenerators,
    GeneratorsOneToSeven, GeneratorsOneToSeven, GeneratorsOneToSeven, GeneratorsOneToSeven,
    GeneratorsOneToSeven, GeneratorsOneToSeven, GeneratorsOneToSeven,
    GeneratorEight, GeneratorNine, FootingsOnK, FootingsToHorizon, VanishingPointsOfGenerators,
    CurveOfVanishingPoints, FineConoid,
};
// clang-format on

}  // namespace

const View& ruled_bodies_in_perspective::Points() { return d; }

void Illustration15_22() { RunStep(Steps); }
