// Illustration 15.31: the perspective of a horizontal circle.  The circle
// inscribed in a horizontal square is seen as an ellipse inscribed in the
// square's perspective, a trapezium; it touches the sides at their
// perspective midpoints, and further points come from a half circle drawn
// in true shape on a side parallel to the picture.  First for a square
// placed symmetrically about P, its half circle below the front side AE
// (SymmetricSquare to SymmetricEllipse), then for a square shifted to the
// right, its half circle above the back side GH (ShiftedFrontSide to
// ShiftedEllipse).  The points of each square are computed at its first
// step, into the file's own table.
#include "chapters/ch15/ch15_29.h"

#include <array>
#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr double MarkR = 2.5;

// The file's points.  The symmetric square: P; Ref, the x of D and the
// level of the front side; A; Corner, N below AE (its x is E's, its y T's);
// C, B, the centre O; the ellipse's points 4 and 3 on the horizontal
// through O; the half circle's point 5 at 45 degrees and its mirror, and
// the ellipse's points they give on the diagonals; for the directions 6
// and 7 the point on TN (AE for the mirror), the half circle's point, the
// ray's end on BC, the ellipse's points behind and before the centre and
// their mirrors; EllipseCentreLevel only a y.  The shifted square: K, M, H,
// G, its centre; the pieces of lines kept when their neighbours are
// erased; the ray through the centre on KM and on GH (the half circle's
// centre), the ellipse's points on the horizontal through the centre,
// TopLevel only a y (the half rectangle's top); for the directions 1-3 the
// point on the top side (2 and 3), the half circle's point, the foot on KM
// of the ray through the top point, the lines across the centre, the foot
// on KM of the ray through the half circle's point, the ellipse's points
// and their mirrors.
// clang-format off
enum : int {
    P, Ref, A, Corner, C, B, O, Point4, Point3, Circle5, Circle5Mirror,
    Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror,
    OnTN6, Circle6, Back6, Behind6, Before6, Back6Mirror, OnAE6Mirror, Behind6Mirror, Before6Mirror,
    OnTN7 = 25, Circle7, Back7, Behind7, Before7, Behind7Mirror, Before7Mirror, EllipseCentreLevel,
    ADPiece, DAPiece, DKPiece, PMPiece, PCentrePiece,
    K = 40, M, H, G, Centre, CentreRayOnKM, CentreRayOnGH, CentreOnKG, CentreOnMH, TopLevel = 50,
    Arc1, ArcFoot1, Behind1, Before1, Behind1Mirror, Before1Mirror,
    Top2, Arc2, Foot2, Cross2Front, Cross2Back, ArcFoot2, Behind2, Before2, Behind2Mirror, Before2Mirror,
    Top3, Arc3, Foot3, Cross3Front, Cross3Back, ArcFoot3, Behind3, Before3, Behind3Mirror, Before3Mirror,
};
// clang-format on

// A point of the table set to the meeting of two lines, each a point and a
// slope, plus a design offset.
void MeetPlus(int into, Pt a, double ka, Pt b, double kb, double dx = 0, double dy = 0) {
    const Pt m = Meet(a, ka, b, kb);
    d.Set(into, m.x + dx, m.y + dy);
}
Pt Level(double y) { return {0, y}; }

// ---------------------------------------------- the symmetric square
// The scale of both squares; the radius of the symmetric square's circle
// and the semi-axes of its ellipse; the radius of the shifted square's
// circle (design units).
double Scale, Radius, EllipseSemiX, EllipseSemiY, ShiftedRadius;

// The entries of a further direction of the symmetric square: its point on
// TN, the half circle's point, the ray's end on BC and the ellipse's points
// behind and before the centre.
struct FurtherDirection {
    int onTN, onCircle, back, behind, before;
};

void ComputeSymmetric() {
    Scale = 1;
    const double s = Scale;
    d.Set(P, 210, 200);
    d.Set(Ref, 590, 450);
    Radius = 100 * s;
    const double r = Radius;
    d.Set(A, X[P] - r, Y[Ref] - 20 * s);
    d.Set(Corner, X[P] + r, Y[A] + r);
    const Pt p = d.Stored(P), dPt = {X[Ref], Y[P]}, a = d.Stored(A), e = {X[Corner], Y[A]};
    const double kAD = (Y[P] - Y[A]) / (X[Ref] - X[A]), kEP = (Y[P] - Y[A]) / (X[P] - e.x);
    MeetPlus(C, dPt, kAD, p, kEP);
    d.Set(B, 2 * X[P] - X[C], Y[C]);
    MeetPlus(O, a, kAD, e, -kAD, 0.5);
    MeetPlus(Point4, p, kEP, Level(Y[O]), 0);
    d.Set(Point3, 2 * X[O] - X[Point4], Y[Point4]);
    // The half circle's centre "2" on AE, and the points at 45 degrees.
    const Pt two = {X[P], Y[A]}, mid = {X[P], Y[O]};
    const double diagonalSlope = (Y[A] - Y[Corner]) / (X[O] - X[A]);
    const Crossings onDiagonal = PointsAlong(two, diagonalSlope, r);
    d.Set(Circle5, onDiagonal.a.x + 1.0, onDiagonal.a.y + 0.5);
    d.Set(Circle5Mirror, 2 * X[P] - X[Circle5], Y[Circle5]);
    const double kRay5 = (Y[P] - Y[A]) / (X[P] - X[Circle5]), kRay5Mirror = (Y[P] - Y[A]) / (X[P] - X[Circle5Mirror]);
    MeetPlus(Diagonal1By5, p, kRay5, mid, -kAD, 0.5, 0.5);
    MeetPlus(Diagonal2By5, p, kRay5, mid, kAD, 0.5, 0.5);
    MeetPlus(Diagonal1By5Mirror, p, kRay5Mirror, mid, -kAD, 0.5, 0.5);
    MeetPlus(Diagonal2By5Mirror, p, kRay5Mirror, mid, kAD, 0.5, 0.5);
    // A further direction through a point of TN, and one through TN
    // produced beyond T.
    const auto further = [&](const FurtherDirection& e, double x, double behindDy) {
        const int onTN = e.onTN, onCircle = e.onCircle, back = e.back, behind = e.behind, before = e.before;
        d.Set(onTN, x, Y[Corner]);
        const Crossings towardTN = PointsAlong(two, Slope(two, d.Stored(onTN)), r);
        d.Set(onCircle, towardTN.a.x + 0.5, towardTN.a.y);
        MeetPlus(back, p, (Y[A] - Y[P]) / (X[onTN] - X[P]), Level(Y[C]), 0);
        const double kFoot = (Y[P] - Y[A]) / (X[P] - X[onCircle]);
        MeetPlus(behind, p, kFoot, mid, Slope(mid, d.Stored(back)), 0.5, behindDy);
        MeetPlus(before, p, kFoot, mid, Slope(mid, {X[onTN], Y[A]}), 0.5, 0.5);
    };
    further({OnTN6, Circle6, Back6, Behind6, Before6}, X[A] + 45 * s, 0.25);
    d.Set(Back6Mirror, 2 * X[P] - X[Back6], Y[Back6]);
    d.Set(OnAE6Mirror, 2 * X[P] - X[OnTN6], Y[A]);
    d.Set(Behind6Mirror, 2 * X[P] - X[Behind6] + 0.5, Y[Behind6]);
    d.Set(Before6Mirror, 2 * X[P] - X[Before6], Y[Before6]);
    further({OnTN7, Circle7, Back7, Behind7, Before7}, X[A] - 60 * s, 0.5);
    d.Set(Behind7Mirror, 2 * X[P] - X[Behind7] + 0.5, Y[Behind7]);
    d.Set(Before7Mirror, 2 * X[P] - X[Before7], Y[Before7]);
    // The ellipse: axis-parallel about (xP, the y of EllipseCentreLevel), through "1", "2" and 4.
    EllipseSemiY = (Y[A] - Y[C]) / 2;
    Y[EllipseCentreLevel] = (Y[A] + Y[C]) / 2;
    const double v = (Y[Point4] - Y[EllipseCentreLevel]) / EllipseSemiY, radicand = 1 - v * v;
    EllipseSemiX = (X[Point4] - X[P]) / std::sqrt(radicand > 0 ? radicand : 0);
}

// Device points of the first square that have no slot of their own.
Pt PointP() { return d.At(P); }
Pt PointD() { return d.XOfYOf(Ref, P); }
Pt PointA() { return d.At(A); }
Pt PointE() { return d.XOfYOf(Corner, A); }
Pt PointT() { return d.XOfYOf(A, Corner); }
Pt PointN() { return d.At(Corner); }
Pt Two() { return d.XOfYOf(O, A); }
Pt One() { return d.XOfYOf(O, C); }
Pt HalfCentre() { return d.XOfYOf(P, A); }
Pt Middle() { return d.XOfYOf(P, O); }
Pt OnAE(int i) { return d.XOfYOf(i, A); }
Pt Half(Pt p) { return MovedBy(p, 0.5, 0); }

void UseBlue() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
}

// ------------------------------------------------- the shifted square
void ComputeShifted() {
    const double s = Scale;
    const Pt p = d.Stored(P), dPt = {X[Ref], Y[P]};
    d.Set(K, X[Ref] - 160 * s, Y[Ref] - 10 * s);
    d.Set(M, X[K] + 270 * s, Y[K]);
    const double kKD = (Y[P] - Y[K]) / (X[Ref] - X[K]), kMP = (Y[P] - Y[M]) / (X[P] - X[M]);
    MeetPlus(H, dPt, kKD, p, kMP);
    const double kKP = (Y[P] - Y[K]) / (X[P] - X[K]);
    MeetPlus(G, p, kKP, Level(Y[H]), 0);
    MeetPlus(Centre, dPt, kKD, d.Stored(M), d.Slope(G, M));
    const Pt centre = d.Stored(Centre);
    const double kc = (Y[P] - centre.y) / (X[P] - centre.x);
    MeetPlus(CentreRayOnKM, p, kc, Level(Y[K]), 0);
    MeetPlus(CentreRayOnGH, p, kc, Level(Y[H]), 0);
    MeetPlus(CentreOnKG, p, kKP, Level(centre.y), 0);
    MeetPlus(CentreOnMH, p, kMP, Level(centre.y), 0);
    ShiftedRadius = (X[H] - X[G]) / 2;
    const double r = ShiftedRadius;
    Y[TopLevel] = Y[CentreRayOnGH] - r;
    const Pt a = d.Stored(A), k = d.Stored(K), m = d.Stored(M), centreRayFoot = d.Stored(CentreRayOnKM);
    d.Set(ADPiece, 0.58 * a.x + 0.42 * dPt.x, 0.58 * a.y + 0.42 * dPt.y);
    d.Set(DAPiece, 0.2 * a.x + 0.8 * dPt.x, 0.2 * a.y + 0.8 * dPt.y);
    d.Set(DKPiece, 0.2 * k.x + 0.8 * dPt.x, 0.2 * k.y + 0.8 * dPt.y);
    d.Set(PMPiece, 0.25 * m.x + 0.75 * p.x, 0.25 * m.y + 0.75 * p.y);
    d.Set(PCentrePiece, 0.35 * centreRayFoot.x + 0.65 * p.x, 0.35 * centreRayFoot.y + 0.65 * p.y);
    const double kKH = d.Slope(K, H), kMG = d.Slope(M, G);
    const Pt arcCentre = d.Stored(CentreRayOnGH);
    // The worked direction through the corner (x_H, y50): the diagonals.
    const Crossings arc1Crossings = PointsAlong(arcCentre, (Y[CentreRayOnGH] - Y[TopLevel]) / (X[CentreRayOnGH] - X[H]),
                                                r);
    d.Set(Arc1, arc1Crossings.b);
    const double ray1 = (Y[P] - Y[H]) / (X[P] - X[Arc1]);
    MeetPlus(ArcFoot1, p, ray1, Level(Y[K]), 0);
    MeetPlus(Behind1, p, ray1, centre, kKH);
    MeetPlus(Before1, p, ray1, centre, kMG);
    MeetPlus(Behind1Mirror, centre, kMG, Level(Y[Behind1]), 0);
    MeetPlus(Before1Mirror, centre, kKH, Level(Y[Before1]), 0);
    // A direction through the top side at 0.55 r from the axis.
    d.Set(Top2, X[CentreRayOnGH] + 0.55 * r, Y[TopLevel]);
    const Crossings arc2Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top2), r);
    d.Set(Arc2, arc2Crossings.b);
    MeetPlus(Foot2, p, (Y[P] - Y[H]) / (X[P] - X[Top2]), Level(Y[K]), 0);
    const Pt top2Foot = {X[Top2], Y[H]};
    const double ka = (centre.y - Y[H]) / (centre.x - X[Top2]);
    MeetPlus(Cross2Front, top2Foot, ka, Level(Y[K]), 0);
    const double kb = (centre.y - Y[Foot2]) / (centre.x - X[Foot2]);
    MeetPlus(Cross2Back, d.Stored(Foot2), kb, Level(Y[H]), 0);
    const double ray2 = (Y[P] - Y[H]) / (X[P] - X[Arc2]);
    MeetPlus(ArcFoot2, p, ray2, Level(Y[K]), 0);
    MeetPlus(Behind2, p, ray2, centre, ka);
    MeetPlus(Before2, p, ray2, centre, kb);
    MeetPlus(Behind2Mirror, centre, kb, Level(Y[Behind2]), 0);
    MeetPlus(Before2Mirror, centre, ka, Level(Y[Before2]), 0);
    // A direction through the top side produced, at 1.55 r.
    d.Set(Top3, X[CentreRayOnGH] + 1.55 * r, Y[TopLevel]);
    const Crossings arc3Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top3), r);
    d.Set(Arc3, arc3Crossings.b);
    MeetPlus(Foot3, p, (Y[P] - Y[H]) / (X[P] - X[Top3]), Level(Y[K]), 0);
    const Pt top3Foot = {X[Top3], Y[H]};
    const double kd = (centre.y - Y[H]) / (centre.x - X[Top3]);
    d.Set(Cross3Front, 2.3 * centre.x - 1.3 * top3Foot.x, 2.3 * centre.y - 1.3 * top3Foot.y);
    const double ke = (centre.y - Y[Foot3]) / (centre.x - X[Foot3]);
    d.Set(Cross3Back, 1.45 * centre.x - 0.45 * X[Foot3], 1.45 * centre.y - 0.45 * Y[Foot3]);
    const double ray3 = (Y[P] - Y[H]) / (X[P] - X[Arc3]);
    MeetPlus(ArcFoot3, p, ray3, Level(Y[K]), 0);
    MeetPlus(Behind3, p, ray3, centre, kd);
    MeetPlus(Before3, p, ray3, centre, ke);
    MeetPlus(Behind3Mirror, centre, ke, Level(Y[Behind3]), 0);
    MeetPlus(Before3Mirror, centre, kd, Level(Y[Before3]), 0);
}

// The four quarters of the ellipse of the shifted square, each from a
// tangency point on the horizontal through the centre to one on its
// orthogonal, through the points of nine directions, as whole design units:
// behind on the right, in front on the right, behind on the left and in
// front on the left.
using EllipseQuarter = std::array<POINT, 11>;
std::array<EllipseQuarter, 4> EllipseQuarters() {
    const double r = ShiftedRadius;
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
        const Pt x = {X[CentreRayOnGH] - r * std::cos(theta), Y[CentreRayOnGH] + r * std::sin(theta)};
        const Pt u = Meet(d.Stored(CentreRayOnGH), -std::tan(theta), Level(Y[TopLevel]), 0);
        const Pt f = Meet(p, (Y[P] - Y[H]) / (X[P] - u.x), Level(Y[K]), 0);
        const double k1 = (c.y - Y[H]) / (c.x - u.x), k2 = (c.y - f.y) / (c.x - f.x);
        const double orth = (Y[P] - Y[H]) / (X[P] - x.x);
        const Pt behind = Meet(p, orth, c, k1), before = Meet(p, orth, c, k2);
        put(0, j, behind);
        put(1, j, before);
        put(2, j, Meet(c, k2, Level(behind.y), 0));
        put(3, j, Meet(c, k1, Level(before.y), 0));
    }
    return quarters;
}

Pt PointK() { return d.At(K); }
Pt PointM() { return d.At(M); }
Pt PointH() { return d.At(H); }
Pt PointG() { return d.At(G); }
Pt OnGH(int i) { return d.XOfYOf(i, H); }
Pt OnTop(int i) { return d.XOfYOf(i, TopLevel); }

// The half circle on GH (its upper half) and the half-rectangle round it.
void HalfCircleOnGH() {
    const Pt g = PointG(), h = PointH();
    const POINT topLeft = PixelPoint(MovedBy({g.x, d.At(TopLevel).y}, 0.5, 0));
    const POINT bottomRight = PixelPoint(MovedBy({h.x, d.At(CentreRayOnGH).y}, 0.5, ShiftedRadius));
    DrawArc(CurveBox::Pixels(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), h, g);
}
void HalfRectangleOnGH() {
    const Pt g = Half(PointG()), h = Half(PointH());
    Path({h, {h.x, d.At(TopLevel).y}, {g.x, d.At(TopLevel).y}, g});
}

// Lines drawn again in white, each from the end it was drawn from and
// sparing the point it runs into: the corners and the kept lines those
// ends lie on keep their pixels.
void EraseSparingEnds(std::initializer_list<std::pair<Pt, Pt>> lines) {
    Select(ThinPen(White));
    for (const auto& l : lines) LineSparingEnd(l.first, l.second);
}
void EraseDot(Pt p) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(p, MarkR);
}


// ------------------------------------------------------------- the steps
void SymmetricSquare() {
    SetCaption("    15.31  Горизонтальная  окружность");
    ComputeSymmetric();
    LineAcross(ThickPen(Black), PointP().y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP()}, 3);
    Line(PointA(), PointP());
    Line(PointE(), PointP());
    Select(ThickPen(Teal));
    Select(SecondCreamBrush);
    PolygonOf({PointA(), PointE(), d.At(C), d.At(B)});  // the trapezium A, E, C, B
    Line(DashDotPen(Black), PointP(), HalfCentre());
    SelectTextColour(BlackText);
    Labels(
        18, Italic,
        {LabelNear(Pt{0, PointP().y}, 10, -20, "h"), LabelNear(d.At(P), -3, -22, "P"), LabelNear(d.At(A), -14, 3, "A"),
         LabelNear(d.At(B), -10, -20, "B"), LabelNear(d.At(C), 0, -22, "C"), LabelNear(PointE(), 5, 3, "E")});
    Text15_31Page1();
}

void DistancePointD() {
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointD()}, 3);
    Line(PointA(), PointD());
    Labels(18, Italic, {LabelNear(PointD(), -3, -22, "D")});
}

void CentreO() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.RectangleAbout(d.Stored(O), -2, 3, 2, 20);
    Select(ThinPen(DarkBlue));
    Line(PointE(), d.At(B));
    d.Dots({O}, MarkR);
    d.Labels(18, Times, Italic, {{O, -6, 3, "O"}});
}

void TouchPoints1And2() {
    UseBlue();
    Dots({One(), Two()}, MarkR);
    Labels(16, Regular, {LabelNear(One(), -8, -18, "1"), LabelNear(Two(), -2, 3, "2")});
}

void Points3And4() {
    UseBlue();
    Line(d.At(Point4), d.XOfYOf(Point3, Point4));
    d.Dots({O, Point4, Point3}, MarkR);
    d.Labels(16, Times, Regular, {{Point4, 9, -7, "4"}, {Point3, -14, -7, "3"}});
}

void HalfCircleOnAE() {
    Line(DashDotPen(Black), ShiftedBy(HalfCentre(), 0, 20), ShiftedBy(d.XOfYOf(P, Corner), 0, 10));
    UseBlue();
    const Pt a = PointA(), e = PointE(), n = PointN(), t = PointT();
    const POINT topLeft = PixelPoint(MovedBy(a, 0.5, -Radius)), bottomRight = PixelPoint(MovedBy({e.x, n.y}, 0.5, 0));
    DrawArc(CurveBox::Pixels(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), a, e);
    Path({Half(a), Half(t), Half(n), Half(e)});
    Dots({d.At(O), One(), Two()}, MarkR);
    Labels(18, Italic, {LabelNear(t, -6, 4, "T"), LabelNear(n, -6, 4, "N")});
    WhiteToRightEdge(0, 0, 110);
    Text15_31Page2();
}

void HalfCirclePoint5() {
    UseBlue();
    Line(HalfCentre(), Half(PointN()));
    Line(HalfCentre(), Half(PointT()));
    Dots({Two(), d.At(Circle5), d.At(Circle5Mirror)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle5, -3, 4, "5"}});
}

void Point5OnAE() {
    UseBlue();
    Line(d.At(Circle5), OnAE(Circle5));
    Line(d.At(Circle5Mirror), OnAE(Circle5Mirror));
    d.Dots({Circle5, Circle5Mirror}, MarkR);
}

void Point5Rays() {
    UseBlue();
    Line(PointP(), OnAE(Circle5));
    Line(PointP(), OnAE(Circle5Mirror));
}

void EllipsePointsBy5() {
    UseBlue();
    d.Dots({Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror}, MarkR);
}

void HalfCirclePoint6() {
    UseBlue();
    Line(HalfCentre(), d.At(OnTN6));
    Dots({Two(), d.At(Circle6)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle6, 8, -11, "6"}});
}

void Direction6Ray() {
    UseBlue();
    Path({d.At(OnTN6), OnAE(OnTN6), PointP()});
}

void Direction6ThroughCentre() {
    UseBlue();
    Line(Middle(), d.At(Back6));
    Line(Middle(), OnAE(OnTN6));
    d.Dots({O}, MarkR);
}

void Point6Ray() {
    UseBlue();
    Path({d.At(Circle6), OnAE(Circle6), PointP()});
    d.Dots({Behind6, Before6, Circle6}, MarkR);
}

void Direction6MirrorThroughCentre() {
    UseBlue();
    Line(Middle(), d.At(Back6Mirror));
    Line(Middle(), d.At(OnAE6Mirror));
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
    Path({HalfCentre(), d.At(OnTN7), PointT()});
    Dots({Two(), d.At(Circle7)}, MarkR);
    d.Labels(16, Times, Regular, {{Circle7, -4, 4, "7"}});
}

void Direction7Ray() {
    UseBlue();
    Path({d.At(OnTN7), OnAE(OnTN7), PointP()});
    Line(OnAE(OnTN7), PointA());
    d.Line(Back7, B);
}

void Direction7ThroughCentre() {
    UseBlue();
    Line(Middle(), d.At(Back7));
    Line(Middle(), OnAE(OnTN7));
    d.Dots({O}, MarkR);
}

void Point7Ray() {
    UseBlue();
    Path({d.At(Circle7), OnAE(Circle7), PointP()});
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
    EllipseOutline({PointP().x, d.At(EllipseCentreLevel).y}, d.Length(EllipseSemiX), d.Length(EllipseSemiY));
    UseBlue();
    Dots({d.XOfYOf(P, C), d.XOfYOf(P, A)}, MarkR);
    d.Dots({Point4, Point3, Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror, Behind7, Before7,
            Behind7Mirror, Before7Mirror, Behind6, Before6, Behind6Mirror, Before6Mirror},
           MarkR);
}

// The shifted square.
void ShiftedFrontSide() {
    ComputeShifted();
    Line(ThickPen(Teal), PointK(), d.XOfYOf(M, K));
    Line(ThinPen(DarkBlue), PointK(), PointP());
    Line(PointM(), PointP());
    d.Labels(18, Times, Italic, {{K, -6, 4, "K"}, {M, -6, 4, "M"}});
    WhiteToRightEdge(0, 0, 170);
    Text15_31Page3();
}

void ShiftedDiagonalToD() {
    UseBlue();
    Line(PointK(), PointD());
}

void ShiftedSquare() {
    Select(ThickPen(Teal));
    Select(SecondCreamBrush);
    PolygonOf({PointK(), PointM(), PointH(), PointG()});
    Line(ThinPen(DarkBlue), PointK(), PointD());
    d.Labels(18, Times, Italic, {{H, 10, -17, "H"}, {G, -17, -3, "G"}});
}

void ShiftedCentre() {
    UseBlue();
    Line(PointG(), PointM());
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
        {{PointA(), PointD()}, {PointK(), PointD()}, {PointM(), PointP()}, {PointP(), d.At(CentreRayOnKM)}});
    Line(DashDotPen(Black), d.At(CentreRayOnGH), ShiftedBy(OnTop(CentreRayOnGH), 0, -10));
    UseBlue();
    d.Line(A, ADPiece);
    Line(PointD(), d.At(DAPiece));
    d.Line(K, H);
    Line(PointD(), d.At(DKPiece));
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
    Line(d.At(CentreRayOnGH), OnTop(H));
    d.Dots({CentreRayOnGH, Arc1, Centre}, MarkR);
}

void ShiftedPoint1OnGH() {
    UseBlue();
    Line(d.At(Arc1), OnGH(Arc1));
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
    EraseSparingEnds({{d.At(CentreRayOnGH), OnTop(H)},
                      {d.At(Arc1), OnGH(Arc1)},
                      {PointP(), d.At(ArcFoot1)},
                      {d.At(Behind1), d.At(Behind1Mirror)},
                      {d.At(Before1), d.At(Before1Mirror)}});
    EraseDot(d.At(Arc1));
    UseBlue();
    HalfCircleOnGH();
}

void ShiftedHalfCirclePoint2() {
    UseBlue();
    Line(d.At(CentreRayOnGH), OnTop(Top2));
    d.Dots({CentreRayOnGH, Arc2, Centre}, MarkR);
}

void ShiftedCorner2OnGH() {
    UseBlue();
    Line(d.At(Top2), OnGH(Top2));
}

void ShiftedCorner2Ray() {
    UseBlue();
    d.Line(P, Foot2);
}

void ShiftedCorner2Crosses() {
    UseBlue();
    Line(OnGH(Top2), d.At(Cross2Front));
    d.Line(Foot2, Cross2Back);
    d.Dots({Centre}, MarkR);
}

void ShiftedPoint2OnGH() {
    UseBlue();
    Line(d.At(Arc2), OnGH(Arc2));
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
    EraseSparingEnds({{d.At(CentreRayOnGH), OnTop(Top2)},
                      {d.At(Top2), OnGH(Top2)},
                      {OnGH(Top2), d.At(Cross2Front)},
                      {d.At(Foot2), d.At(Cross2Back)},
                      {PointP(), d.At(Foot2)},
                      {d.At(Arc2), OnGH(Arc2)},
                      {PointP(), d.At(ArcFoot2)},
                      {d.At(Behind2), d.At(Behind2Mirror)},
                      {d.At(Before2), d.At(Before2Mirror)}});
    EraseDot(d.At(Arc2));
    UseBlue();
    HalfCircleOnGH();
    d.Line(K, H);
    d.Line(M, G);
    d.Line(CentreOnKG, CentreOnMH);
    d.Dots({CentreOnKG, CentreOnMH, Centre, Behind1, Behind1Mirror, Before1, Before1Mirror}, MarkR);
}

void ShiftedHalfCirclePoint3() {
    UseBlue();
    Path({d.At(CentreRayOnGH), d.At(Top3), OnTop(H)});
    d.Dots({CentreRayOnGH, Arc3, Centre}, MarkR);
}

void ShiftedCorner3OnGH() {
    UseBlue();
    Path({d.At(Top3), OnGH(Top3), PointH()});
    d.Dots({Centre}, MarkR);
}

void ShiftedCorner3Ray() {
    UseBlue();
    Path({PointP(), d.At(Foot3), PointM()});
    d.Dots({Centre}, MarkR);
}

void ShiftedCorner3Crosses() {
    UseBlue();
    Line(d.At(Cross3Front), OnGH(Top3));
    d.Line(Cross3Back, Foot3);
    d.Dots({Centre}, MarkR);
}

void ShiftedPoint3Rays() {
    UseBlue();
    d.Line(P, ArcFoot3);
    Line(d.At(Arc3), OnGH(Arc3));
    d.Dots({Behind3, Before3, Centre}, MarkR);
}

void ShiftedEllipsePointsBy3() {
    UseBlue();
    d.Line(Behind3, Behind3Mirror);
    d.Line(Before3, Before3Mirror);
    d.Dots({Behind3, Behind3Mirror, Before3, Before3Mirror, Centre}, MarkR);
}

void ShiftedPoint3Erased() {
    EraseSparingEnds({{d.At(CentreRayOnGH), d.At(Top3)},
                      {d.At(Top3), OnGH(Top3)},
                      {d.At(Cross3Front), OnGH(Top3)},
                      {d.At(Cross3Back), d.At(Foot3)},
                      {PointP(), d.At(Foot3)},
                      {d.At(Arc3), OnGH(Arc3)},
                      {PointP(), d.At(ArcFoot3)},
                      {d.At(Behind3), d.At(Behind3Mirror)},
                      {d.At(Before3), d.At(Before3Mirror)},
                      {d.At(Top3), OnTop(H)},
                      {OnGH(Top3), PointH()},
                      {d.At(Foot3), PointM()}});
    EraseDot(d.At(Arc3));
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
    Line(PointH(), d.At(DKPiece));
    d.Dots({Behind1, Behind1Mirror, Before1, Before1Mirror, Behind2, Behind2Mirror, Before2, Before2Mirror, Behind3,
            Behind3Mirror, Before3, Before3Mirror, CentreOnKG, CentreOnMH, CentreRayOnKM, CentreRayOnGH, Centre},
           MarkR);
}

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

const Drawing& ill15_31::Points() { return d; }

void Illustration15_31() { RunStep(Steps); }
