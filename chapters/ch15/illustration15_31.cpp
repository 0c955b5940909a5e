// Illustration 15.31: the perspective of a horizontal circle.  The circle
// inscribed in a horizontal square is seen as an ellipse inscribed in the
// square's perspective, a trapezium; it touches the sides at their
// perspective midpoints, and further points come from a half circle drawn
// in true shape on a side parallel to the picture.  First for a square
// placed symmetrically about P, its half circle below the front side AE
// (SymmetricSquare to SymmetricEllipse), then for a square shifted to the
// right, its half circle above the back side GH (ShiftedFrontSide to
// ShiftedEllipse).  The points of each square are computed at its first
// step, into the square's own table.
#include "chapters/ch15/ch15_29.h"

#include <array>
#include <cmath>

namespace {

constexpr double MarkR = 2.5;

// A point of a scene's table set to the meeting of two lines, each a point
// and a slope; the points the figure sets off the meeting (the givens
// below) moved by (dx, dy).
void SetMeet(const View& d, int into, Pt a, double ka, Pt b, double kb, double dx = 0, double dy = 0) {
    const Pt m = Meet(a, ka, b, kb);
    d.Set(into, m.x + dx, m.y + dy);
}
Pt Level(double y) { return {0, y}; }

// The radius of the symmetric square's circle (design units).
constexpr double Radius = 100;
// The givens both squares share: the principal point PrincipalPoint, and
// DAndGround, whose x is the distance point's and whose y the ground level
// the front sides are set from.  The symmetric square's front side AE
// AAboveGround above it; its further directions
// through TN at Further6FromA and Further7FromA beside A.  The shifted
// square's back corner K KFromD from DAndGround and M KMLength right of K;
// its further directions through the top side at Top2Share and Top3Share
// of the half circle's radius from its axis, the third one's crossings
// drawn on beyond the centre by Cross3FrontShare and Cross3BackShare of the
// way to it from the top's and the foot's points.
constexpr Pt PrincipalPoint = {210, 200}, DAndGround = {590, 450};
constexpr double AAboveGround = 20, Further6FromA = 45, Further7FromA = -60;
constexpr Pt KFromD = {-160, -10};
// The shifted square's construction lines are drawn as pieces: from A
// ADPieceShare of the way to D, from D DPiecesShare of the way to A and to
// K, from P PMPieceShare of the way to M and PCentrePieceShare to the
// centre ray's foot on KM.
constexpr double ADPieceShare = 0.42, DPiecesShare = 0.2, PMPieceShare = 0.25, PCentrePieceShare = 0.35;
constexpr double KMLength = 270, Top2Share = 0.55, Top3Share = 1.55, Cross3FrontShare = 1.3, Cross3BackShare = 0.45;
// The figure places some found points a little off the crossings that give
// them: the diagonal points and the ellipse's points before and behind the
// centre OffCrossing right and down, the fifth point of the half circle
// Circle5OffCrossing off, the sixth and seventh OffCrossing right, the
// sixth's point behind the centre Behind6OffCrossing down; and it draws the
// half circles' boxes and their half-rectangles HalfCircleShift to the
// right of their points.
constexpr double OffCrossing = 0.5, Behind6OffCrossing = 0.25, HalfCircleShift = 0.5;
constexpr Pt Circle5OffCrossing = {1, 0.5};

// A point of a half circle's box or half-rectangle where the figure draws
// it, HalfCircleShift to the right.
OffsetPoint Half(Pt p) { return OffsetPoint(p, HalfCircleShift, 0); }

void UseBlue() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
}

// ---------------------------------------------- the symmetric square
namespace Symmetric {
using namespace horizontal_circle_in_perspective::symmetric;  // its points (chapters/ch15/ch15_29.h)

PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);

// The entries of a further direction of the symmetric square: its point on
// TN, the half circle's point, the ray's end on BC and the ellipse's points
// behind and before the centre.
struct FurtherDirection {
    int onTN, onCircle, back, behind, before;
};

// Points of the first square that have no slot of their own.
Pt PointP() { return d.Stored(P); }
Pt PointD() { return AtLevelOf(Table, Ref, P); }
Pt PointA() { return d.Stored(A); }
Pt PointE() { return AtLevelOf(Table, Corner, A); }
Pt PointT() { return AtLevelOf(Table, A, Corner); }
Pt PointN() { return d.Stored(Corner); }
Pt Two() { return AtLevelOf(Table, O, A); }
Pt One() { return AtLevelOf(Table, O, C); }
Pt HalfCentre() { return AtLevelOf(Table, P, A); }
Pt Middle() { return AtLevelOf(Table, P, O); }
Pt OnAE(int i) { return AtLevelOf(Table, i, A); }
void ComputeSymmetric() {
    d.Set(P, PrincipalPoint);
    d.Set(Ref, DAndGround);
    const double r = Radius;
    d.Set(A, Table[P].x - r, Table[Ref].y - AAboveGround);
    d.Set(Corner, Table[P].x + r, Table[A].y + r);
    const Pt p = d.Stored(P), dPt = {Table[Ref].x, Table[P].y}, a = d.Stored(A), e = {Table[Corner].x, Table[A].y};
    const double kAD = Slope(a, dPt), kEP = Slope(e, p);
    SetMeet(d, C, dPt, kAD, p, kEP);
    d.Set(B, MirrorInUpright(d.Stored(C), Table[P].x));
    SetMeet(d, O, a, kAD, e, -kAD, OffCrossing);
    SetMeet(d, Point4, p, kEP, Level(Table[O].y), 0);
    d.Set(Point3, MirrorInUpright(d.Stored(Point4), Table[O].x));
    // The half circle's centre "2" on AE, and the points at 45 degrees.
    const Pt two = {Table[P].x, Table[A].y}, mid = {Table[P].x, Table[O].y};
    const double diagonalSlope = Slope(PointT(), Two());  // the diagonal T-2
    const Crossings onDiagonal = PointsAlong(two, diagonalSlope, r);
    d.Set(Circle5, onDiagonal.a + Circle5OffCrossing);
    d.Set(Circle5Mirror, MirrorInUpright(d.Stored(Circle5), Table[P].x));
    const double kRay5 = Slope(OnAE(Circle5), p), kRay5Mirror = Slope(OnAE(Circle5Mirror), p);
    SetMeet(d, Diagonal1By5, p, kRay5, mid, -kAD, OffCrossing, OffCrossing);
    SetMeet(d, Diagonal2By5, p, kRay5, mid, kAD, OffCrossing, OffCrossing);
    SetMeet(d, Diagonal1By5Mirror, p, kRay5Mirror, mid, -kAD, OffCrossing, OffCrossing);
    SetMeet(d, Diagonal2By5Mirror, p, kRay5Mirror, mid, kAD, OffCrossing, OffCrossing);
    // A further direction through a point of TN, and one through TN
    // produced beyond T.
    const auto further = [&](const FurtherDirection& e, double x, double behindDy) {
        const int onTN = e.onTN, onCircle = e.onCircle, back = e.back, behind = e.behind, before = e.before;
        d.Set(onTN, x, Table[Corner].y);
        const Crossings towardTN = PointsAlong(two, Slope(two, d.Stored(onTN)), r);
        d.Set(onCircle, towardTN.a.x + OffCrossing, towardTN.a.y);
        SetMeet(d, back, p, Slope(p, OnAE(onTN)), Level(Table[C].y), 0);
        const double kFoot = Slope(OnAE(onCircle), p);
        SetMeet(d, behind, p, kFoot, mid, Slope(mid, d.Stored(back)), OffCrossing, behindDy);
        SetMeet(d, before, p, kFoot, mid, Slope(mid, {Table[onTN].x, Table[A].y}), OffCrossing, OffCrossing);
    };
    const auto mirror = [](int i) { return MirrorInUpright(d.Stored(i), Table[P].x); };
    further({OnTN6, Circle6, Back6, Behind6, Before6}, Table[A].x + Further6FromA, Behind6OffCrossing);
    d.Set(Back6Mirror, mirror(Back6));
    d.Set(OnAE6Mirror, MirrorInUpright(OnAE(OnTN6), Table[P].x));
    d.Set(Behind6Mirror, mirror(Behind6) + Pt{OffCrossing, 0});
    d.Set(Before6Mirror, mirror(Before6));
    further({OnTN7, Circle7, Back7, Behind7, Before7}, Table[A].x + Further7FromA, OffCrossing);
    d.Set(Behind7Mirror, mirror(Behind7) + Pt{OffCrossing, 0});
    d.Set(Before7Mirror, mirror(Before7));
    // The ellipse: axis-parallel about (xP, the y of EllipseCentreLevel), through "1", "2" and 4.
    Table[EllipseCentreLevel].y = (Table[A].y + Table[C].y) / 2;
}

// The semi-axes of the ellipse: half the square's depth AC upright, and
// across as far as the ellipse through 4 reaches at the centre's level.
double EllipseSemiY() { return (Table[A].y - Table[C].y) / 2; }
double EllipseSemiX() {
    const double v = (Table[Point4].y - Table[EllipseCentreLevel].y) / EllipseSemiY(), radicand = 1 - v * v;
    return (Table[Point4].x - Table[P].x) / std::sqrt(radicand > 0 ? radicand : 0);
}

}  // namespace Symmetric

// ------------------------------------------------- the shifted square
namespace Shifted {
using namespace horizontal_circle_in_perspective::shifted;  // its points (chapters/ch15/ch15_29.h)

// The scene's points in design units, drawn as the symmetric square's are.
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
// The radius of the half circle: half the side GH.
double ShiftedRadius() { return (Table[H].x - Table[G].x) / 2; }

Pt PointP() { return d.Stored(P); }
Pt PointD() { return AtLevelOf(Table, Ref, P); }
Pt PointA() { return d.Stored(A); }
Pt PointK() { return d.Stored(K); }
Pt PointM() { return d.Stored(M); }
Pt PointH() { return d.Stored(H); }
Pt PointG() { return d.Stored(G); }
Pt OnGH(int i) { return AtLevelOf(Table, i, H); }
Pt OnTop(int i) { return AtLevelOf(Table, i, TopLevel); }

void ComputeShifted() {
    // P, D's x and the front side's level, and A, as the symmetric square
    // placed them.
    Table[P] = Symmetric::Table[Symmetric::P];
    Table[Ref] = Symmetric::Table[Symmetric::Ref];
    Table[A] = Symmetric::Table[Symmetric::A];
    const Pt p = d.Stored(P), dPt = {Table[Ref].x, Table[P].y};
    d.Set(K, d.Stored(Ref) + KFromD);
    d.Set(M, Table[K].x + KMLength, Table[K].y);
    const double kKD = Slope(d.Stored(K), dPt), kMP = d.Slope(M, P);
    SetMeet(d, H, dPt, kKD, p, kMP);
    const double kKP = d.Slope(K, P);
    SetMeet(d, G, p, kKP, Level(Table[H].y), 0);
    SetMeet(d, Centre, dPt, kKD, d.Stored(M), d.Slope(G, M));
    const Pt centre = d.Stored(Centre);
    const double kc = Slope(centre, p);
    SetMeet(d, CentreRayOnKM, p, kc, Level(Table[K].y), 0);
    SetMeet(d, CentreRayOnGH, p, kc, Level(Table[H].y), 0);
    SetMeet(d, CentreOnKG, p, kKP, Level(centre.y), 0);
    SetMeet(d, CentreOnMH, p, kMP, Level(centre.y), 0);
    const double r = ShiftedRadius();
    Table[TopLevel].y = Table[CentreRayOnGH].y - r;
    const Pt a = d.Stored(A), k = d.Stored(K), m = d.Stored(M), centreRayFoot = d.Stored(CentreRayOnKM);
    d.Set(ADPiece, PointAt(a, dPt, ADPieceShare));
    d.Set(DAPiece, PointAt(dPt, a, DPiecesShare));
    d.Set(DKPiece, PointAt(dPt, k, DPiecesShare));
    d.Set(PMPiece, PointAt(p, m, PMPieceShare));
    d.Set(PCentrePiece, PointAt(p, centreRayFoot, PCentrePieceShare));
    const double kKH = d.Slope(K, H), kMG = d.Slope(M, G);
    const Pt arcCentre = d.Stored(CentreRayOnGH);
    // The worked direction through the corner (x_H, y50): the diagonals.
    const Crossings arc1Crossings = PointsAlong(arcCentre, Slope(OnTop(H), arcCentre), r);
    d.Set(Arc1, arc1Crossings.b);
    const double ray1 = Slope(OnGH(Arc1), p);
    SetMeet(d, ArcFoot1, p, ray1, Level(Table[K].y), 0);
    SetMeet(d, Behind1, p, ray1, centre, kKH);
    SetMeet(d, Before1, p, ray1, centre, kMG);
    SetMeet(d, Behind1Mirror, centre, kMG, Level(Table[Behind1].y), 0);
    SetMeet(d, Before1Mirror, centre, kKH, Level(Table[Before1].y), 0);
    // A direction through the top side at 0.55 r from the axis.
    d.Set(Top2, Table[CentreRayOnGH].x + Top2Share * r, Table[TopLevel].y);
    const Crossings arc2Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top2), r);
    d.Set(Arc2, arc2Crossings.b);
    SetMeet(d, Foot2, p, Slope(OnGH(Top2), p), Level(Table[K].y), 0);
    const Pt top2Foot = OnGH(Top2);
    const double ka = Slope(top2Foot, centre);
    SetMeet(d, Cross2Front, top2Foot, ka, Level(Table[K].y), 0);
    const double kb = Slope(d.Stored(Foot2), centre);
    SetMeet(d, Cross2Back, d.Stored(Foot2), kb, Level(Table[H].y), 0);
    const double ray2 = Slope(OnGH(Arc2), p);
    SetMeet(d, ArcFoot2, p, ray2, Level(Table[K].y), 0);
    SetMeet(d, Behind2, p, ray2, centre, ka);
    SetMeet(d, Before2, p, ray2, centre, kb);
    SetMeet(d, Behind2Mirror, centre, kb, Level(Table[Behind2].y), 0);
    SetMeet(d, Before2Mirror, centre, ka, Level(Table[Before2].y), 0);
    // A direction through the top side produced, at 1.55 r.
    d.Set(Top3, Table[CentreRayOnGH].x + Top3Share * r, Table[TopLevel].y);
    const Crossings arc3Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top3), r);
    d.Set(Arc3, arc3Crossings.b);
    SetMeet(d, Foot3, p, Slope(OnGH(Top3), p), Level(Table[K].y), 0);
    const Pt top3Foot = OnGH(Top3);
    const double kd = Slope(top3Foot, centre);
    d.Set(Cross3Front, PointAt(centre, top3Foot, -Cross3FrontShare));
    const double ke = Slope(d.Stored(Foot3), centre);
    d.Set(Cross3Back, PointAt(centre, d.Stored(Foot3), -Cross3BackShare));
    const double ray3 = Slope(OnGH(Arc3), p);
    SetMeet(d, ArcFoot3, p, ray3, Level(Table[K].y), 0);
    SetMeet(d, Behind3, p, ray3, centre, kd);
    SetMeet(d, Before3, p, ray3, centre, ke);
    SetMeet(d, Behind3Mirror, centre, ke, Level(Table[Behind3].y), 0);
    SetMeet(d, Before3Mirror, centre, kd, Level(Table[Before3].y), 0);
}

// The four quarters of the ellipse of the shifted square, each from a
// tangency point on the horizontal through the centre to one on its
// orthogonal, through the points of nine directions, as whole design units:
// behind on the right, in front on the right, behind on the left and in
// front on the left.
using EllipseQuarter = std::array<POINT, 11>;
std::array<EllipseQuarter, 4> EllipseQuarters() {
    const double r = ShiftedRadius();
    const Pt p = d.Stored(P), c = d.Stored(Centre);
    std::array<EllipseQuarter, 4> quarters;
    const auto put = [&quarters](int quarter, int point, Pt v) {
        quarters[quarter][point] = {static_cast<int>(v.x), static_cast<int>(v.y)};
    };
    put(0, 0, d.Stored(CentreOnMH));
    put(1, 0, d.Stored(CentreOnMH));
    put(2, 0, d.Stored(CentreOnKG));
    put(3, 0, d.Stored(CentreOnKG));
    put(0, 10, d.Stored(CentreRayOnGH));
    put(1, 10, d.Stored(CentreRayOnKM));
    put(2, 10, d.Stored(CentreRayOnGH));
    put(3, 10, d.Stored(CentreRayOnKM));
    for (int j = 1; j <= 9; ++j) {
        const double theta = Pi + j * Pi / 20;
        const Pt x = {Table[CentreRayOnGH].x - r * std::cos(theta), Table[CentreRayOnGH].y + r * std::sin(theta)};
        const Pt u = Meet(d.Stored(CentreRayOnGH), -std::tan(theta), Level(Table[TopLevel].y), 0);
        const Pt f = Meet(p, (Table[P].y - Table[H].y) / (Table[P].x - u.x), Level(Table[K].y), 0);
        const double k1 = (c.y - Table[H].y) / (c.x - u.x), k2 = (c.y - f.y) / (c.x - f.x);
        const double orth = (Table[P].y - Table[H].y) / (Table[P].x - x.x);
        const Pt behind = Meet(p, orth, c, k1), before = Meet(p, orth, c, k2);
        put(0, j, behind);
        put(1, j, before);
        put(2, j, Meet(c, k2, Level(behind.y), 0));
        put(3, j, Meet(c, k1, Level(before.y), 0));
    }
    return quarters;
}

// The half circle on GH (its upper half) and the half-rectangle round it.
void HalfCircleOnGH() {
    d.Arc(Half(AtLevelOf(Table, G, TopLevel)),
          OffsetPoint(AtLevelOf(Table, H, CentreRayOnGH), HalfCircleShift, ShiftedRadius()), PointH(), PointG());
}
void HalfRectangleOnGH() {
    d.Path({Half(PointH()), Half(AtLevelOf(Table, H, TopLevel)), Half(AtLevelOf(Table, G, TopLevel)), Half(PointG())});
}

// Lines drawn again in white, each from the end it was drawn from and
// sparing the point it runs into: the corners and the kept lines those
// ends lie on stay whole.
void EraseSparingEnds(std::initializer_list<std::pair<Pt, Pt>> lines) {
    for (const auto& l : lines) d.WhiteLine(l.first, l.second);
}
void EraseDot(Pt p) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dot(p, MarkR);
}
}  // namespace Shifted

// ------------------------------------------------------------- the steps
namespace Symmetric {
void SymmetricSquare() {
    SetCaption("    15.31  Горизонтальная  окружность");
    ComputeSymmetric();
    d.LineAcross(ThickPen(Black), PointP().y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP()}, 3);
    d.Line(PointA(), PointP());
    d.Line(PointE(), PointP());
    Select(ThickPen(Teal));
    Select(SecondCreamBrush);
    d.Polygon({PointA(), PointE(), d.Stored(C), d.Stored(B)});  // the trapezium A, E, C, B
    d.Line(DashDotPen(Black), PointP(), HalfCentre());
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{0, PointP().y}, 10, -20, "h"},
              {d.Stored(P), -3, -22, "P"},
              {d.Stored(A), -14, 3, "A"},
              {d.Stored(B), -10, -20, "B"},
              {d.Stored(C), 0, -22, "C"},
              {PointE(), 5, 3, "E"}});
    Text15_31Page1();
}

void DistancePointD() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointD()}, 3);
    d.Line(PointA(), PointD());
    d.Labels(18, Times, Italic, {{PointD(), -3, -22, "D"}});
}

void CentreO() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.RectangleAbout(d.Stored(O), -2, 3, 2, 20);
    Select(ThinPen(DarkBlue));
    d.Line(PointE(), d.Stored(B));
    d.Dots({O}, MarkR);
    d.Labels(18, Times, Italic, {{O, -6, 3, "O"}});
}

void TouchPoints1And2() {
    UseBlue();
    d.Dots({One(), Two()}, MarkR);
    d.Labels(16, Times, Regular, {{One(), -8, -18, "1"}, {Two(), -2, 3, "2"}});
}

void Points3And4() {
    UseBlue();
    d.Line(d.Stored(Point4), AtLevelOf(Table, Point3, Point4));
    d.Dots({O, Point4, Point3}, MarkR);
    d.Labels(16, Times, Regular, {{Point4, 9, -7, "4"}, {Point3, -14, -7, "3"}});
}

void HalfCircleOnAE() {
    d.Line(DashDotPen(Black), OffsetPoint(HalfCentre(), 0, 20), OffsetPoint(AtLevelOf(Table, P, Corner), 0, 10));
    UseBlue();
    const Pt a = PointA(), e = PointE(), n = PointN(), t = PointT();
    d.Arc(OffsetPoint(a, HalfCircleShift, -Radius), Half(n), a, e);
    d.Path({Half(a), Half(t), Half(n), Half(e)});
    d.Dots({d.Stored(O), One(), Two()}, MarkR);
    d.Labels(18, Times, Italic, {{t, -6, 4, "T"}, {n, -6, 4, "N"}});
    WhiteToRightEdge(0, 0, 110);
    Text15_31Page2();
}

void HalfCirclePoint5() {
    UseBlue();
    d.Line(OffsetPoint(HalfCentre(), 0, 0), Half(PointN()));
    d.Line(OffsetPoint(HalfCentre(), 0, 0), Half(PointT()));
    d.Dots({Two(), d.Stored(Circle5), d.Stored(Circle5Mirror)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle5, -3, 4, "5"}});
}

void Point5OnAE() {
    UseBlue();
    d.Line(d.Stored(Circle5), OnAE(Circle5));
    d.Line(d.Stored(Circle5Mirror), OnAE(Circle5Mirror));
    d.Dots({Circle5, Circle5Mirror}, MarkR);
}

void Point5Rays() {
    UseBlue();
    d.Line(PointP(), OnAE(Circle5));
    d.Line(PointP(), OnAE(Circle5Mirror));
}

void EllipsePointsBy5() {
    UseBlue();
    d.Dots({Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror}, MarkR);
}

void HalfCirclePoint6() {
    UseBlue();
    d.Line(HalfCentre(), d.Stored(OnTN6));
    d.Dots({Two(), d.Stored(Circle6)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle6, 8, -11, "6"}});
}

void Direction6Ray() {
    UseBlue();
    d.Path({d.Stored(OnTN6), OnAE(OnTN6), PointP()});
}

void Direction6ThroughCentre() {
    UseBlue();
    d.Line(Middle(), d.Stored(Back6));
    d.Line(Middle(), OnAE(OnTN6));
    d.Dots({O}, MarkR);
}

void Point6Ray() {
    UseBlue();
    d.Path({d.Stored(Circle6), OnAE(Circle6), PointP()});
    d.Dots({Behind6, Before6, Circle6}, MarkR);
}

void Direction6MirrorThroughCentre() {
    UseBlue();
    d.Line(Middle(), d.Stored(Back6Mirror));
    d.Line(Middle(), d.Stored(OnAE6Mirror));
    d.Dots({O}, MarkR);
}

void EllipsePointsBy6() {
    UseBlue();
    d.Line(Behind6, Behind6Mirror);
    d.Line(Before6, Before6Mirror);
    d.Dots({Behind6, Before6, Behind6Mirror, Before6Mirror}, MarkR);
}

void HalfCirclePoint7() {
    UseBlue();
    d.Path({HalfCentre(), d.Stored(OnTN7), PointT()});
    d.Dots({Two(), d.Stored(Circle7)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle7, -4, 4, "7"}});
}

void Direction7Ray() {
    UseBlue();
    d.Path({d.Stored(OnTN7), OnAE(OnTN7), PointP()});
    d.Line(OnAE(OnTN7), PointA());
    d.Line(Back7, B);
}

void Direction7ThroughCentre() {
    UseBlue();
    d.Line(Middle(), d.Stored(Back7));
    d.Line(Middle(), OnAE(OnTN7));
    d.Dots({O}, MarkR);
}

void Point7Ray() {
    UseBlue();
    d.Path({d.Stored(Circle7), OnAE(Circle7), PointP()});
    d.Dots({Behind7, Before7, Circle7}, MarkR);
}

void EllipsePointsBy7() {
    UseBlue();
    d.Line(Behind7, Behind7Mirror);
    d.Line(Before7, Before7Mirror);
    d.Dots({Behind7, Before7, Behind7Mirror, Before7Mirror}, MarkR);
}

void SymmetricEllipse() {
    Select(ThickPen(DarkBlue));
    d.Ellipse(AtLevelOf(Table, P, EllipseCentreLevel), EllipseSemiX(), EllipseSemiY());
    UseBlue();
    d.Dots({AtLevelOf(Table, P, C), AtLevelOf(Table, P, A)}, MarkR);
    d.Dots({Point4, Point3, Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror, Behind7, Before7,
            Behind7Mirror, Before7Mirror, Behind6, Before6, Behind6Mirror, Before6Mirror},
           MarkR);
}

}  // namespace Symmetric

// The shifted square.
namespace Shifted {
void ShiftedFrontSide() {
    ComputeShifted();
    d.Line(ThickPen(Teal), PointK(), AtLevelOf(Table, M, K));
    d.Line(ThinPen(DarkBlue), PointK(), PointP());
    d.Line(PointM(), PointP());
    d.Labels(18, Times, Italic, {{K, -6, 4, "K"}, {M, -6, 4, "M"}});
    WhiteToRightEdge(0, 0, 170);
    Text15_31Page3();
}

void ShiftedDiagonalToD() {
    UseBlue();
    d.Line(PointK(), PointD());
}

void ShiftedSquare() {
    Select(ThickPen(Teal));
    Select(SecondCreamBrush);
    d.Polygon({PointK(), PointM(), PointH(), PointG()});
    d.Line(ThinPen(DarkBlue), PointK(), PointD());
    d.Labels(18, Times, Italic, {{H, 10, -17, "H"}, {G, -17, -3, "G"}});
}

void ShiftedCentre() {
    UseBlue();
    d.Line(PointG(), PointM());
    d.Dots({Centre}, MarkR);
}

void ShiftedCentreRay() {
    UseBlue();
    d.Line(P, CentreRayOnKM);
    d.Dots({Centre, CentreRayOnKM, CentreRayOnGH}, MarkR);
}

void ShiftedCentreCross() {
    UseBlue();
    d.Line(CentreOnKG, CentreOnMH);
    d.Dots({Centre, CentreOnKG, CentreOnMH}, MarkR);
}

void ShiftedHalfCircleOnGH() {
    EraseSparingEnds(
        {{PointA(), PointD()}, {PointK(), PointD()}, {PointM(), PointP()}, {PointP(), d.Stored(CentreRayOnKM)}});
    d.Line(DashDotPen(Black), OffsetPoint(CentreRayOnGH, 0, 0), OffsetPoint(OnTop(CentreRayOnGH), 0, -10));
    UseBlue();
    d.Line(A, ADPiece);
    d.Line(PointD(), d.Stored(DAPiece));
    d.Line(K, H);
    d.Line(PointD(), d.Stored(DKPiece));
    d.Line(M, H);
    d.Line(P, PMPiece);
    d.Line(CentreRayOnKM, CentreRayOnGH);
    d.Line(P, PCentrePiece);
    HalfCircleOnGH();
    HalfRectangleOnGH();
    d.Dots({CentreRayOnGH, CentreOnMH, Centre, CentreRayOnKM}, MarkR);
}

void ShiftedHalfCirclePoint1() {
    UseBlue();
    d.Line(d.Stored(CentreRayOnGH), OnTop(H));
    d.Dots({CentreRayOnGH, Arc1, Centre}, MarkR);
}

void ShiftedPoint1OnGH() {
    UseBlue();
    d.Line(d.Stored(Arc1), OnGH(Arc1));
    d.Dots({Arc1, Centre}, MarkR);
}

void ShiftedPoint1Ray() {
    UseBlue();
    d.Line(P, ArcFoot1);
    d.Dots({Behind1, Before1, Centre}, MarkR);
}

void ShiftedEllipsePointsBy1() {
    UseBlue();
    d.Line(Behind1, Behind1Mirror);
    d.Line(Before1, Before1Mirror);
    d.Dots({Behind1, Behind1Mirror, Before1, Before1Mirror, Centre}, MarkR);
}

void ShiftedPoint1Erased() {
    EraseSparingEnds({{d.Stored(CentreRayOnGH), OnTop(H)},
                      {d.Stored(Arc1), OnGH(Arc1)},
                      {PointP(), d.Stored(ArcFoot1)},
                      {d.Stored(Behind1), d.Stored(Behind1Mirror)},
                      {d.Stored(Before1), d.Stored(Before1Mirror)}});
    EraseDot(d.Stored(Arc1));
    UseBlue();
    HalfCircleOnGH();
}

void ShiftedHalfCirclePoint2() {
    UseBlue();
    d.Line(d.Stored(CentreRayOnGH), OnTop(Top2));
    d.Dots({CentreRayOnGH, Arc2, Centre}, MarkR);
}

void ShiftedCorner2OnGH() {
    UseBlue();
    d.Line(d.Stored(Top2), OnGH(Top2));
}

void ShiftedCorner2Ray() {
    UseBlue();
    d.Line(P, Foot2);
}

void ShiftedCorner2Crosses() {
    UseBlue();
    d.Line(OnGH(Top2), d.Stored(Cross2Front));
    d.Line(Foot2, Cross2Back);
    d.Dots({Centre}, MarkR);
}

void ShiftedPoint2OnGH() {
    UseBlue();
    d.Line(d.Stored(Arc2), OnGH(Arc2));
    d.Dots({Arc2, Centre}, MarkR);
}

void ShiftedPoint2Ray() {
    UseBlue();
    d.Line(P, ArcFoot2);
    d.Dots({Behind2, Before2, Centre}, MarkR);
}

void ShiftedEllipsePointsBy2() {
    UseBlue();
    d.Line(Behind2, Behind2Mirror);
    d.Line(Before2, Before2Mirror);
    d.Dots({Behind2, Behind2Mirror, Before2, Before2Mirror, Centre}, MarkR);
}

void ShiftedPoint2Erased() {
    EraseSparingEnds({{d.Stored(CentreRayOnGH), OnTop(Top2)},
                      {d.Stored(Top2), OnGH(Top2)},
                      {OnGH(Top2), d.Stored(Cross2Front)},
                      {d.Stored(Foot2), d.Stored(Cross2Back)},
                      {PointP(), d.Stored(Foot2)},
                      {d.Stored(Arc2), OnGH(Arc2)},
                      {PointP(), d.Stored(ArcFoot2)},
                      {d.Stored(Behind2), d.Stored(Behind2Mirror)},
                      {d.Stored(Before2), d.Stored(Before2Mirror)}});
    EraseDot(d.Stored(Arc2));
    UseBlue();
    HalfCircleOnGH();
    d.Line(K, H);
    d.Line(M, G);
    d.Line(CentreOnKG, CentreOnMH);
    d.Dots({CentreOnKG, CentreOnMH, Centre, Behind1, Behind1Mirror, Before1, Before1Mirror}, MarkR);
}

void ShiftedHalfCirclePoint3() {
    UseBlue();
    d.Path({d.Stored(CentreRayOnGH), d.Stored(Top3), OnTop(H)});
    d.Dots({CentreRayOnGH, Arc3, Centre}, MarkR);
}

void ShiftedCorner3OnGH() {
    UseBlue();
    d.Path({d.Stored(Top3), OnGH(Top3), PointH()});
    d.Dots({Centre}, MarkR);
}

void ShiftedCorner3Ray() {
    UseBlue();
    d.Path({PointP(), d.Stored(Foot3), PointM()});
    d.Dots({Centre}, MarkR);
}

void ShiftedCorner3Crosses() {
    UseBlue();
    d.Line(d.Stored(Cross3Front), OnGH(Top3));
    d.Line(Cross3Back, Foot3);
    d.Dots({Centre}, MarkR);
}

void ShiftedPoint3Rays() {
    UseBlue();
    d.Line(P, ArcFoot3);
    d.Line(d.Stored(Arc3), OnGH(Arc3));
    d.Dots({Behind3, Before3, Centre}, MarkR);
}

void ShiftedEllipsePointsBy3() {
    UseBlue();
    d.Line(Behind3, Behind3Mirror);
    d.Line(Before3, Before3Mirror);
    d.Dots({Behind3, Behind3Mirror, Before3, Before3Mirror, Centre}, MarkR);
}

void ShiftedPoint3Erased() {
    EraseSparingEnds({{d.Stored(CentreRayOnGH), d.Stored(Top3)},
                      {d.Stored(Top3), OnGH(Top3)},
                      {d.Stored(Cross3Front), OnGH(Top3)},
                      {d.Stored(Cross3Back), d.Stored(Foot3)},
                      {PointP(), d.Stored(Foot3)},
                      {d.Stored(Arc3), OnGH(Arc3)},
                      {PointP(), d.Stored(ArcFoot3)},
                      {d.Stored(Behind3), d.Stored(Behind3Mirror)},
                      {d.Stored(Before3), d.Stored(Before3Mirror)},
                      {d.Stored(Top3), OnTop(H)},
                      {OnGH(Top3), PointH()},
                      {d.Stored(Foot3), PointM()}});
    EraseDot(d.Stored(Arc3));
    UseBlue();
    HalfCircleOnGH();
    d.Line(M, G);
    d.Dots({Behind1, Behind1Mirror, Before1, Before1Mirror, Centre}, MarkR);
    // The orthogonal P-Foot3 ran across the letter H: it is printed again.
    d.Labels(18, Times, Italic, {{H, 10, -17, "H"}});
}

void ShiftedEllipse() {
    Select(ThickPen(DarkBlue));
    for (const EllipseQuarter& quarter : EllipseQuarters()) DrawPointPathScaled(quarter);
    UseBlue();
    d.Line(PointH(), d.Stored(DKPiece));
    d.Dots({Behind1, Behind1Mirror, Before1, Before1Mirror, Behind2, Behind2Mirror, Before2, Before2Mirror, Behind3,
            Behind3Mirror, Before3, Before3Mirror, CentreOnKG, CentreOnMH, CentreRayOnKM, CentreRayOnGH, Centre},
           MarkR);
}

}  // namespace Shifted

using namespace Symmetric;
using namespace Shifted;

// clang-format off
const StepRoutine Steps[] = {
    SymmetricSquare, DistancePointD, CentreO, TouchPoints1And2, Points3And4, HalfCircleOnAE, HalfCirclePoint5,
    Point5OnAE, Point5Rays, EllipsePointsBy5, HalfCirclePoint6, Direction6Ray, Direction6ThroughCentre, Point6Ray,
    Direction6MirrorThroughCentre, EllipsePointsBy6, HalfCirclePoint7, Direction7Ray, Direction7ThroughCentre,
    Point7Ray, EllipsePointsBy7, SymmetricEllipse, ShiftedFrontSide, ShiftedDiagonalToD, ShiftedSquare, ShiftedCentre,
    ShiftedCentreRay, ShiftedCentreCross, ShiftedHalfCircleOnGH, ShiftedHalfCirclePoint1, ShiftedPoint1OnGH,
    ShiftedPoint1Ray, ShiftedEllipsePointsBy1, ShiftedPoint1Erased, ShiftedHalfCirclePoint2, ShiftedCorner2OnGH,
    ShiftedCorner2Ray, ShiftedCorner2Crosses, ShiftedPoint2OnGH, ShiftedPoint2Ray, ShiftedEllipsePointsBy2,
    ShiftedPoint2Erased, ShiftedHalfCirclePoint3, ShiftedCorner3OnGH, ShiftedCorner3Ray, ShiftedCorner3Crosses,
    ShiftedPoint3Rays, ShiftedEllipsePointsBy3, ShiftedPoint3Erased, ShiftedEllipse};
// clang-format on

}  // namespace

const Drawing& horizontal_circle_in_perspective::symmetric::Points() { return Symmetric::d; }
const Drawing& horizontal_circle_in_perspective::shifted::Points() { return Shifted::d; }

void Illustration15_31() { RunStep(Steps); }
