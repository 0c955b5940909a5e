// Illustration 15.31: the perspective of a horizontal circle.  The circle
// inscribed in a horizontal square is seen as an ellipse inscribed in the
// square's perspective, a trapezium; it touches the sides at their
// perspective midpoints, and further points come from a half circle drawn
// in true shape on a side parallel to the picture.  First for a square
// placed symmetrically about P, its half circle below the front side AE
// (SymmetricSquare to SymmetricEllipse), then for a square shifted to the
// right, its half circle above the back side GH (ShiftedFrontSide to
// ShiftedEllipse).  The points of each square are computed at its first
// step; the steps draw from their device copy.
#include "chapters/ch15/ch15_29.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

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
    d.Set(A, tx[P] - r, ty[Ref] - 20 * s);
    d.Set(Corner, tx[P] + r, ty[A] + r);
    const Pt p = d.Stored(P), dPt = {tx[Ref], ty[P]}, a = d.Stored(A), e = {tx[Corner], ty[A]};
    const double kAD = (ty[P] - ty[A]) / (tx[Ref] - tx[A]), kEP = (ty[P] - ty[A]) / (tx[P] - e.x);
    MeetPlus(C, dPt, kAD, p, kEP);
    d.Set(B, 2 * tx[P] - tx[C], ty[C]);
    MeetPlus(O, a, kAD, e, -kAD, 0.5);
    MeetPlus(Point4, p, kEP, Level(ty[O]), 0);
    d.Set(Point3, 2 * tx[O] - tx[Point4], ty[Point4]);
    // The half circle's centre "2" on AE, and the points at 45 degrees.
    const Pt two = {tx[P], ty[A]}, mid = {tx[P], ty[O]};
    const double diagonalSlope = (ty[A] - ty[Corner]) / (tx[O] - tx[A]);
    const Crossings onDiagonal = PointsAlong(two, diagonalSlope, r);
    d.Set(Circle5, onDiagonal.a.x + 1.0, onDiagonal.a.y + 0.5);
    d.Set(Circle5Mirror, 2 * tx[P] - tx[Circle5], ty[Circle5]);
    const double kRay5 = (ty[P] - ty[A]) / (tx[P] - tx[Circle5]),
                 kRay5Mirror = (ty[P] - ty[A]) / (tx[P] - tx[Circle5Mirror]);
    MeetPlus(Diagonal1By5, p, kRay5, mid, -kAD, 0.5, 0.5);
    MeetPlus(Diagonal2By5, p, kRay5, mid, kAD, 0.5, 0.5);
    MeetPlus(Diagonal1By5Mirror, p, kRay5Mirror, mid, -kAD, 0.5, 0.5);
    MeetPlus(Diagonal2By5Mirror, p, kRay5Mirror, mid, kAD, 0.5, 0.5);
    // A further direction through a point of TN, and one through TN
    // produced beyond T.
    const auto further = [&](const FurtherDirection& e, double x, double behindDy) {
        const int onTN = e.onTN, onCircle = e.onCircle, back = e.back, behind = e.behind, before = e.before;
        d.Set(onTN, x, ty[Corner]);
        const Crossings towardTN = PointsAlong(two, Slope(two, d.Stored(onTN)), r);
        d.Set(onCircle, towardTN.a.x + 0.5, towardTN.a.y);
        MeetPlus(back, p, (ty[A] - ty[P]) / (tx[onTN] - tx[P]), Level(ty[C]), 0);
        const double kFoot = (ty[P] - ty[A]) / (tx[P] - tx[onCircle]);
        MeetPlus(behind, p, kFoot, mid, Slope(mid, d.Stored(back)), 0.5, behindDy);
        MeetPlus(before, p, kFoot, mid, Slope(mid, {tx[onTN], ty[A]}), 0.5, 0.5);
    };
    further({OnTN6, Circle6, Back6, Behind6, Before6}, tx[A] + 45 * s, 0.25);
    d.Set(Back6Mirror, 2 * tx[P] - tx[Back6], ty[Back6]);
    d.Set(OnAE6Mirror, 2 * tx[P] - tx[OnTN6], ty[A]);
    d.Set(Behind6Mirror, 2 * tx[P] - tx[Behind6] + 0.5, ty[Behind6]);
    d.Set(Before6Mirror, 2 * tx[P] - tx[Before6], ty[Before6]);
    further({OnTN7, Circle7, Back7, Behind7, Before7}, tx[A] - 60 * s, 0.5);
    d.Set(Behind7Mirror, 2 * tx[P] - tx[Behind7] + 0.5, ty[Behind7]);
    d.Set(Before7Mirror, 2 * tx[P] - tx[Before7], ty[Before7]);
    // The ellipse: axis-parallel about (xP, the y of EllipseCentreLevel), through "1", "2" and 4.
    EllipseSemiY = (ty[A] - ty[C]) / 2;
    ty[EllipseCentreLevel] = (ty[A] + ty[C]) / 2;
    const double v = (ty[Point4] - ty[EllipseCentreLevel]) / EllipseSemiY, radicand = 1 - v * v;
    EllipseSemiX = (tx[Point4] - tx[P]) / std::sqrt(radicand > 0 ? radicand : 0);
    CopyTableToDevice(0, 99);
}

// Device points of the first square that have no slot of their own.
Pt PointP() { return DevicePt(P); }
Pt PointD() { return DeviceXY(Ref, P); }
Pt PointA() { return DevicePt(A); }
Pt PointE() { return DeviceXY(Corner, A); }
Pt PointT() { return DeviceXY(A, Corner); }
Pt PointN() { return DevicePt(Corner); }
Pt Two() { return DeviceXY(O, A); }
Pt One() { return DeviceXY(O, C); }
Pt HalfCentre() { return DeviceXY(P, A); }
Pt Middle() { return DeviceXY(P, O); }
Pt OnAE(int i) { return DeviceXY(i, A); }
Pt Half(Pt p) { return {p.x + Sx(0.5), p.y}; }

void UseBlue() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
}

// ------------------------------------------------- the shifted square
void ComputeShifted() {
    const double s = Scale;
    const Pt p = d.Stored(P), dPt = {tx[Ref], ty[P]};
    d.Set(K, tx[Ref] - 160 * s, ty[Ref] - 10 * s);
    d.Set(M, tx[K] + 270 * s, ty[K]);
    const double kKD = (ty[P] - ty[K]) / (tx[Ref] - tx[K]), kMP = (ty[P] - ty[M]) / (tx[P] - tx[M]);
    MeetPlus(H, dPt, kKD, p, kMP);
    const double kKP = (ty[P] - ty[K]) / (tx[P] - tx[K]);
    MeetPlus(G, p, kKP, Level(ty[H]), 0);
    MeetPlus(Centre, dPt, kKD, d.Stored(M), d.Slope(G, M));
    const Pt centre = d.Stored(Centre);
    const double kc = (ty[P] - centre.y) / (tx[P] - centre.x);
    MeetPlus(CentreRayOnKM, p, kc, Level(ty[K]), 0);
    MeetPlus(CentreRayOnGH, p, kc, Level(ty[H]), 0);
    MeetPlus(CentreOnKG, p, kKP, Level(centre.y), 0);
    MeetPlus(CentreOnMH, p, kMP, Level(centre.y), 0);
    ShiftedRadius = (tx[H] - tx[G]) / 2;
    const double r = ShiftedRadius;
    ty[TopLevel] = ty[CentreRayOnGH] - r;
    const Pt a = d.Stored(A), k = d.Stored(K), m = d.Stored(M), centreRayFoot = d.Stored(CentreRayOnKM);
    d.Set(ADPiece, 0.58 * a.x + 0.42 * dPt.x, 0.58 * a.y + 0.42 * dPt.y);
    d.Set(DAPiece, 0.2 * a.x + 0.8 * dPt.x, 0.2 * a.y + 0.8 * dPt.y);
    d.Set(DKPiece, 0.2 * k.x + 0.8 * dPt.x, 0.2 * k.y + 0.8 * dPt.y);
    d.Set(PMPiece, 0.25 * m.x + 0.75 * p.x, 0.25 * m.y + 0.75 * p.y);
    d.Set(PCentrePiece, 0.35 * centreRayFoot.x + 0.65 * p.x, 0.35 * centreRayFoot.y + 0.65 * p.y);
    const double kKH = d.Slope(K, H), kMG = d.Slope(M, G);
    const Pt arcCentre = d.Stored(CentreRayOnGH);
    // The worked direction through the corner (x_H, y50): the diagonals.
    const Crossings arc1Crossings = PointsAlong(arcCentre,
                                                (ty[CentreRayOnGH] - ty[TopLevel]) / (tx[CentreRayOnGH] - tx[H]), r);
    d.Set(Arc1, arc1Crossings.b);
    const double ray1 = (ty[P] - ty[H]) / (tx[P] - tx[Arc1]);
    MeetPlus(ArcFoot1, p, ray1, Level(ty[K]), 0);
    MeetPlus(Behind1, p, ray1, centre, kKH);
    MeetPlus(Before1, p, ray1, centre, kMG);
    MeetPlus(Behind1Mirror, centre, kMG, Level(ty[Behind1]), 0);
    MeetPlus(Before1Mirror, centre, kKH, Level(ty[Before1]), 0);
    // A direction through the top side at 0.55 r from the axis.
    d.Set(Top2, tx[CentreRayOnGH] + 0.55 * r, ty[TopLevel]);
    const Crossings arc2Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top2), r);
    d.Set(Arc2, arc2Crossings.b);
    MeetPlus(Foot2, p, (ty[P] - ty[H]) / (tx[P] - tx[Top2]), Level(ty[K]), 0);
    const Pt top2Foot = {tx[Top2], ty[H]};
    const double ka = (centre.y - ty[H]) / (centre.x - tx[Top2]);
    MeetPlus(Cross2Front, top2Foot, ka, Level(ty[K]), 0);
    const double kb = (centre.y - ty[Foot2]) / (centre.x - tx[Foot2]);
    MeetPlus(Cross2Back, d.Stored(Foot2), kb, Level(ty[H]), 0);
    const double ray2 = (ty[P] - ty[H]) / (tx[P] - tx[Arc2]);
    MeetPlus(ArcFoot2, p, ray2, Level(ty[K]), 0);
    MeetPlus(Behind2, p, ray2, centre, ka);
    MeetPlus(Before2, p, ray2, centre, kb);
    MeetPlus(Behind2Mirror, centre, kb, Level(ty[Behind2]), 0);
    MeetPlus(Before2Mirror, centre, ka, Level(ty[Before2]), 0);
    // A direction through the top side produced, at 1.55 r.
    d.Set(Top3, tx[CentreRayOnGH] + 1.55 * r, ty[TopLevel]);
    const Crossings arc3Crossings = PointsAlong(arcCentre, d.Slope(CentreRayOnGH, Top3), r);
    d.Set(Arc3, arc3Crossings.b);
    MeetPlus(Foot3, p, (ty[P] - ty[H]) / (tx[P] - tx[Top3]), Level(ty[K]), 0);
    const Pt top3Foot = {tx[Top3], ty[H]};
    const double kd = (centre.y - ty[H]) / (centre.x - tx[Top3]);
    d.Set(Cross3Front, 2.3 * centre.x - 1.3 * top3Foot.x, 2.3 * centre.y - 1.3 * top3Foot.y);
    const double ke = (centre.y - ty[Foot3]) / (centre.x - tx[Foot3]);
    d.Set(Cross3Back, 1.45 * centre.x - 0.45 * tx[Foot3], 1.45 * centre.y - 0.45 * ty[Foot3]);
    const double ray3 = (ty[P] - ty[H]) / (tx[P] - tx[Arc3]);
    MeetPlus(ArcFoot3, p, ray3, Level(ty[K]), 0);
    MeetPlus(Behind3, p, ray3, centre, kd);
    MeetPlus(Before3, p, ray3, centre, ke);
    MeetPlus(Behind3Mirror, centre, ke, Level(ty[Behind3]), 0);
    MeetPlus(Before3Mirror, centre, kd, Level(ty[Before3]), 0);
    CopyTableToDevice(0, 99);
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
        const Pt x = {tx[CentreRayOnGH] - r * std::cos(theta), ty[CentreRayOnGH] + r * std::sin(theta)};
        const Pt u = Meet(d.Stored(CentreRayOnGH), -std::tan(theta), Level(ty[TopLevel]), 0);
        const Pt f = Meet(p, (ty[P] - ty[H]) / (tx[P] - u.x), Level(ty[K]), 0);
        const double k1 = (c.y - ty[H]) / (c.x - u.x), k2 = (c.y - f.y) / (c.x - f.x);
        const double orth = (ty[P] - ty[H]) / (tx[P] - x.x);
        const Pt behind = Meet(p, orth, c, k1), before = Meet(p, orth, c, k2);
        put(0, j, behind);
        put(1, j, before);
        put(2, j, Meet(c, k2, Level(behind.y), 0));
        put(3, j, Meet(c, k1, Level(before.y), 0));
    }
    return quarters;
}

Pt PointK() { return DevicePt(K); }
Pt PointM() { return DevicePt(M); }
Pt PointH() { return DevicePt(H); }
Pt PointG() { return DevicePt(G); }
Pt OnGH(int i) { return DeviceXY(i, H); }
Pt OnTop(int i) { return DeviceXY(i, TopLevel); }

// The half circle on GH (its upper half) and the half-rectangle round it.
void HalfCircleOnGH() {
    const Pt g = PointG(), h = PointH();
    DrawArc(CurveBox::Pixels(Trunc(g.x + Sx(0.5)), Trunc(DevicePt(TopLevel).y), Trunc(h.x + Sx(0.5)),
                             Trunc(DevicePt(CentreRayOnGH).y + Sy(ShiftedRadius))),
            h, g);
}
void HalfRectangleOnGH() {
    const Pt g = Half(PointG()), h = Half(PointH());
    Path({h, {h.x, DevicePt(TopLevel).y}, {g.x, DevicePt(TopLevel).y}, g});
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
    PolygonOf({PointA(), PointE(), DevicePt(C), DevicePt(B)});  // the trapezium A, E, C, B
    Line(DashDotPen(Black), PointP(), HalfCentre());
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(Pt{0, PointP().y}, 10, -20, "h"), LabelNear(DevicePt(P), -3, -22, "P"),
            LabelNear(DevicePt(A), -14, 3, "A"), LabelNear(DevicePt(B), -10, -20, "B"),
            LabelNear(DevicePt(C), 0, -22, "C"), LabelNear(PointE(), 5, 3, "E")});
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
    DrawRectangle(Trunc(DevicePt(O).x + Sx(-2)), Trunc(DevicePt(O).y + Sy(3)), Trunc(DevicePt(O).x + Sx(2)),
                  Trunc(DevicePt(O).y + Sy(20)));
    Select(ThinPen(DarkBlue));
    Line(PointE(), DevicePt(B));
    Dots({DevicePt(O)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(O), -6, 3, "O")});
}

void TouchPoints1And2() {
    UseBlue();
    Dots({One(), Two()}, MarkR);
    Labels(16, Regular, {LabelNear(One(), -8, -18, "1"), LabelNear(Two(), -2, 3, "2")});
}

void Points3And4() {
    UseBlue();
    Line(DevicePt(Point4), DeviceXY(Point3, Point4));
    Dots({DevicePt(O), DevicePt(Point4), DevicePt(Point3)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Point4), 9, -7, "4"), LabelNear(DevicePt(Point3), -14, -7, "3")});
}

void HalfCircleOnAE() {
    Line(DashDotPen(Black), ShiftedBy(HalfCentre(), 0, 20), ShiftedBy(DeviceXY(P, Corner), 0, 10));
    UseBlue();
    const Pt a = PointA(), e = PointE(), n = PointN(), t = PointT();
    DrawArc(CurveBox::Pixels(Trunc(a.x + Sx(0.5)), Trunc(a.y - Sy(Radius)), Trunc(e.x + Sx(0.5)), Trunc(n.y)), a, e);
    Path({Half(a), Half(t), Half(n), Half(e)});
    Dots({DevicePt(O), One(), Two()}, MarkR);
    Labels(18, Italic, {LabelNear(t, -6, 4, "T"), LabelNear(n, -6, 4, "N")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(110)));
    Text15_31Page2();
}

void HalfCirclePoint5() {
    UseBlue();
    Line(HalfCentre(), Half(PointN()));
    Line(HalfCentre(), Half(PointT()));
    Dots({Two(), DevicePt(Circle5), DevicePt(Circle5Mirror)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Circle5), -3, 4, "5")});
}

void Point5OnAE() {
    UseBlue();
    Line(DevicePt(Circle5), OnAE(Circle5));
    Line(DevicePt(Circle5Mirror), OnAE(Circle5Mirror));
    Dots({DevicePt(Circle5), DevicePt(Circle5Mirror)}, MarkR);
}

void Point5Rays() {
    UseBlue();
    Line(PointP(), OnAE(Circle5));
    Line(PointP(), OnAE(Circle5Mirror));
}

void EllipsePointsBy5() {
    UseBlue();
    Dots({DevicePt(Diagonal1By5), DevicePt(Diagonal2By5), DevicePt(Diagonal1By5Mirror), DevicePt(Diagonal2By5Mirror)},
         MarkR);
}

void HalfCirclePoint6() {
    UseBlue();
    Line(HalfCentre(), DevicePt(OnTN6));
    Dots({Two(), DevicePt(Circle6)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Circle6), 8, -11, "6")});
}

void Direction6Ray() {
    UseBlue();
    Path({DevicePt(OnTN6), OnAE(OnTN6), PointP()});
}

void Direction6ThroughCentre() {
    UseBlue();
    Line(Middle(), DevicePt(Back6));
    Line(Middle(), OnAE(OnTN6));
    Dots({DevicePt(O)}, MarkR);
}

void Point6Ray() {
    UseBlue();
    Path({DevicePt(Circle6), OnAE(Circle6), PointP()});
    Dots({DevicePt(Behind6), DevicePt(Before6), DevicePt(Circle6)}, MarkR);
}

void Direction6MirrorThroughCentre() {
    UseBlue();
    Line(Middle(), DevicePt(Back6Mirror));
    Line(Middle(), DevicePt(OnAE6Mirror));
    Dots({DevicePt(O)}, MarkR);
}

void EllipsePointsBy6() {
    UseBlue();
    Line(DevicePt(Behind6), DevicePt(Behind6Mirror));
    Line(DevicePt(Before6), DevicePt(Before6Mirror));
    Dots({DevicePt(Behind6), DevicePt(Before6), DevicePt(Behind6Mirror), DevicePt(Before6Mirror)}, MarkR);
}

void HalfCirclePoint7() {
    UseBlue();
    Path({HalfCentre(), DevicePt(OnTN7), PointT()});
    Dots({Two(), DevicePt(Circle7)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Circle7), -4, 4, "7")});
}

void Direction7Ray() {
    UseBlue();
    Path({DevicePt(OnTN7), OnAE(OnTN7), PointP()});
    Line(OnAE(OnTN7), PointA());
    Line(DevicePt(Back7), DevicePt(B));
}

void Direction7ThroughCentre() {
    UseBlue();
    Line(Middle(), DevicePt(Back7));
    Line(Middle(), OnAE(OnTN7));
    Dots({DevicePt(O)}, MarkR);
}

void Point7Ray() {
    UseBlue();
    Path({DevicePt(Circle7), OnAE(Circle7), PointP()});
    Dots({DevicePt(Behind7), DevicePt(Before7), DevicePt(Circle7)}, MarkR);
}

void EllipsePointsBy7() {
    UseBlue();
    Line(DevicePt(Behind7), DevicePt(Behind7Mirror));
    Line(DevicePt(Before7), DevicePt(Before7Mirror));
    Dots({DevicePt(Behind7), DevicePt(Before7), DevicePt(Behind7Mirror), DevicePt(Before7Mirror)}, MarkR);
}

void SymmetricEllipse() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({PointP().x, DevicePt(EllipseCentreLevel).y}, EllipseSemiX * Sx(), EllipseSemiY * Sy());
    UseBlue();
    Dots({DeviceXY(P, C), DeviceXY(P, A)}, MarkR);
    Dots({DevicePt(Point4), DevicePt(Point3), DevicePt(Diagonal1By5), DevicePt(Diagonal2By5),
          DevicePt(Diagonal1By5Mirror), DevicePt(Diagonal2By5Mirror), DevicePt(Behind7), DevicePt(Before7),
          DevicePt(Behind7Mirror), DevicePt(Before7Mirror), DevicePt(Behind6), DevicePt(Before6),
          DevicePt(Behind6Mirror), DevicePt(Before6Mirror)},
         MarkR);
}

// The shifted square.
void ShiftedFrontSide() {
    ComputeShifted();
    Line(ThickPen(Teal), PointK(), DeviceXY(M, K));
    Line(ThinPen(DarkBlue), PointK(), PointP());
    Line(PointM(), PointP());
    Labels(18, Italic, {LabelNear(DevicePt(K), -6, 4, "K"), LabelNear(DevicePt(M), -6, 4, "M")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(170)));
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
    Labels(18, Italic, {LabelNear(DevicePt(H), 10, -17, "H"), LabelNear(DevicePt(G), -17, -3, "G")});
}

void ShiftedCentre() {
    UseBlue();
    Line(PointG(), PointM());
    Dots({DevicePt(Centre)}, MarkR);
}

void ShiftedCentreRay() {
    UseBlue();
    Line(DevicePt(P), DevicePt(CentreRayOnKM));
    Dots({DevicePt(Centre), DevicePt(CentreRayOnKM), DevicePt(CentreRayOnGH)}, MarkR);
}

void ShiftedCentreCross() {
    UseBlue();
    Line(DevicePt(CentreOnKG), DevicePt(CentreOnMH));
    Dots({DevicePt(Centre), DevicePt(CentreOnKG), DevicePt(CentreOnMH)}, MarkR);
}

void ShiftedHalfCircleOnGH() {
    EraseSparingEnds(
        {{PointA(), PointD()}, {PointK(), PointD()}, {PointM(), PointP()}, {PointP(), DevicePt(CentreRayOnKM)}});
    Line(DashDotPen(Black), DevicePt(CentreRayOnGH), ShiftedBy(OnTop(CentreRayOnGH), 0, -10));
    UseBlue();
    Line(DevicePt(A), DevicePt(ADPiece));
    Line(PointD(), DevicePt(DAPiece));
    Line(DevicePt(K), DevicePt(H));
    Line(PointD(), DevicePt(DKPiece));
    Line(DevicePt(M), DevicePt(H));
    Line(DevicePt(P), DevicePt(PMPiece));
    Line(DevicePt(CentreRayOnKM), DevicePt(CentreRayOnGH));
    Line(DevicePt(P), DevicePt(PCentrePiece));
    HalfCircleOnGH();
    HalfRectangleOnGH();
    Dots({DevicePt(CentreRayOnGH), DevicePt(CentreOnMH), DevicePt(Centre), DevicePt(CentreRayOnKM)}, MarkR);
}

void ShiftedHalfCirclePoint1() {
    UseBlue();
    Line(DevicePt(CentreRayOnGH), OnTop(H));
    Dots({DevicePt(CentreRayOnGH), DevicePt(Arc1), DevicePt(Centre)}, MarkR);
}

void ShiftedPoint1OnGH() {
    UseBlue();
    Line(DevicePt(Arc1), OnGH(Arc1));
    Dots({DevicePt(Arc1), DevicePt(Centre)}, MarkR);
}

void ShiftedPoint1Ray() {
    UseBlue();
    Line(DevicePt(P), DevicePt(ArcFoot1));
    Dots({DevicePt(Behind1), DevicePt(Before1), DevicePt(Centre)}, MarkR);
}

void ShiftedEllipsePointsBy1() {
    UseBlue();
    Line(DevicePt(Behind1), DevicePt(Behind1Mirror));
    Line(DevicePt(Before1), DevicePt(Before1Mirror));
    Dots({DevicePt(Behind1), DevicePt(Behind1Mirror), DevicePt(Before1), DevicePt(Before1Mirror), DevicePt(Centre)},
         MarkR);
}

void ShiftedPoint1Erased() {
    EraseSparingEnds({{DevicePt(CentreRayOnGH), OnTop(H)},
                      {DevicePt(Arc1), OnGH(Arc1)},
                      {PointP(), DevicePt(ArcFoot1)},
                      {DevicePt(Behind1), DevicePt(Behind1Mirror)},
                      {DevicePt(Before1), DevicePt(Before1Mirror)}});
    EraseDot(DevicePt(Arc1));
    UseBlue();
    HalfCircleOnGH();
}

void ShiftedHalfCirclePoint2() {
    UseBlue();
    Line(DevicePt(CentreRayOnGH), OnTop(Top2));
    Dots({DevicePt(CentreRayOnGH), DevicePt(Arc2), DevicePt(Centre)}, MarkR);
}

void ShiftedCorner2OnGH() {
    UseBlue();
    Line(DevicePt(Top2), OnGH(Top2));
}

void ShiftedCorner2Ray() {
    UseBlue();
    Line(DevicePt(P), DevicePt(Foot2));
}

void ShiftedCorner2Crosses() {
    UseBlue();
    Line(OnGH(Top2), DevicePt(Cross2Front));
    Line(DevicePt(Foot2), DevicePt(Cross2Back));
    Dots({DevicePt(Centre)}, MarkR);
}

void ShiftedPoint2OnGH() {
    UseBlue();
    Line(DevicePt(Arc2), OnGH(Arc2));
    Dots({DevicePt(Arc2), DevicePt(Centre)}, MarkR);
}

void ShiftedPoint2Ray() {
    UseBlue();
    Line(DevicePt(P), DevicePt(ArcFoot2));
    Dots({DevicePt(Behind2), DevicePt(Before2), DevicePt(Centre)}, MarkR);
}

void ShiftedEllipsePointsBy2() {
    UseBlue();
    Line(DevicePt(Behind2), DevicePt(Behind2Mirror));
    Line(DevicePt(Before2), DevicePt(Before2Mirror));
    Dots({DevicePt(Behind2), DevicePt(Behind2Mirror), DevicePt(Before2), DevicePt(Before2Mirror), DevicePt(Centre)},
         MarkR);
}

void ShiftedPoint2Erased() {
    EraseSparingEnds({{DevicePt(CentreRayOnGH), OnTop(Top2)},
                      {DevicePt(Top2), OnGH(Top2)},
                      {OnGH(Top2), DevicePt(Cross2Front)},
                      {DevicePt(Foot2), DevicePt(Cross2Back)},
                      {PointP(), DevicePt(Foot2)},
                      {DevicePt(Arc2), OnGH(Arc2)},
                      {PointP(), DevicePt(ArcFoot2)},
                      {DevicePt(Behind2), DevicePt(Behind2Mirror)},
                      {DevicePt(Before2), DevicePt(Before2Mirror)}});
    EraseDot(DevicePt(Arc2));
    UseBlue();
    HalfCircleOnGH();
    Line(DevicePt(K), DevicePt(H));
    Line(DevicePt(M), DevicePt(G));
    Line(DevicePt(CentreOnKG), DevicePt(CentreOnMH));
    Dots({DevicePt(CentreOnKG), DevicePt(CentreOnMH), DevicePt(Centre), DevicePt(Behind1), DevicePt(Behind1Mirror),
          DevicePt(Before1), DevicePt(Before1Mirror)},
         MarkR);
}

void ShiftedHalfCirclePoint3() {
    UseBlue();
    Path({DevicePt(CentreRayOnGH), DevicePt(Top3), OnTop(H)});
    Dots({DevicePt(CentreRayOnGH), DevicePt(Arc3), DevicePt(Centre)}, MarkR);
}

void ShiftedCorner3OnGH() {
    UseBlue();
    Path({DevicePt(Top3), OnGH(Top3), PointH()});
    Dots({DevicePt(Centre)}, MarkR);
}

void ShiftedCorner3Ray() {
    UseBlue();
    Path({PointP(), DevicePt(Foot3), PointM()});
    Dots({DevicePt(Centre)}, MarkR);
}

void ShiftedCorner3Crosses() {
    UseBlue();
    Line(DevicePt(Cross3Front), OnGH(Top3));
    Line(DevicePt(Cross3Back), DevicePt(Foot3));
    Dots({DevicePt(Centre)}, MarkR);
}

void ShiftedPoint3Rays() {
    UseBlue();
    Line(DevicePt(P), DevicePt(ArcFoot3));
    Line(DevicePt(Arc3), OnGH(Arc3));
    Dots({DevicePt(Behind3), DevicePt(Before3), DevicePt(Centre)}, MarkR);
}

void ShiftedEllipsePointsBy3() {
    UseBlue();
    Line(DevicePt(Behind3), DevicePt(Behind3Mirror));
    Line(DevicePt(Before3), DevicePt(Before3Mirror));
    Dots({DevicePt(Behind3), DevicePt(Behind3Mirror), DevicePt(Before3), DevicePt(Before3Mirror), DevicePt(Centre)},
         MarkR);
}

void ShiftedPoint3Erased() {
    EraseSparingEnds({{DevicePt(CentreRayOnGH), DevicePt(Top3)},
                      {DevicePt(Top3), OnGH(Top3)},
                      {DevicePt(Cross3Front), OnGH(Top3)},
                      {DevicePt(Cross3Back), DevicePt(Foot3)},
                      {PointP(), DevicePt(Foot3)},
                      {DevicePt(Arc3), OnGH(Arc3)},
                      {PointP(), DevicePt(ArcFoot3)},
                      {DevicePt(Behind3), DevicePt(Behind3Mirror)},
                      {DevicePt(Before3), DevicePt(Before3Mirror)},
                      {DevicePt(Top3), OnTop(H)},
                      {OnGH(Top3), PointH()},
                      {DevicePt(Foot3), PointM()}});
    EraseDot(DevicePt(Arc3));
    UseBlue();
    HalfCircleOnGH();
    Line(DevicePt(M), DevicePt(G));
    Dots({DevicePt(Behind1), DevicePt(Behind1Mirror), DevicePt(Before1), DevicePt(Before1Mirror), DevicePt(Centre)},
         MarkR);
    // The orthogonal P-Foot3 ran across the letter H: it is printed again.
    Labels(18, Italic, {LabelNear(DevicePt(H), 10, -17, "H")});
}

void ShiftedEllipse() {
    Select(ThickPen(DarkBlue));
    for (const EllipseQuarter& quarter : EllipseQuarters()) DrawPointPathScaled(quarter);
    UseBlue();
    Line(PointH(), DevicePt(DKPiece));
    Dots({DevicePt(Behind1), DevicePt(Behind1Mirror), DevicePt(Before1), DevicePt(Before1Mirror), DevicePt(Behind2),
          DevicePt(Behind2Mirror), DevicePt(Before2), DevicePt(Before2Mirror), DevicePt(Behind3),
          DevicePt(Behind3Mirror), DevicePt(Before3), DevicePt(Before3Mirror), DevicePt(CentreOnKG),
          DevicePt(CentreOnMH), DevicePt(CentreRayOnKM), DevicePt(CentreRayOnGH), DevicePt(Centre)},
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

void Illustration15_31() { RunStep(Steps); }
