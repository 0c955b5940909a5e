// Illustration 15.31: the perspective of a horizontal circle.  The circle
// inscribed in a horizontal square is seen as an ellipse inscribed in the
// square's perspective, a trapezium; it touches the sides at their
// perspective midpoints, and further points come from a half circle drawn
// in true shape on a side parallel to the picture.  First for a square
// placed symmetrically about P, its half circle below the front side AE
// (steps 0-21), then for a square shifted to the right, its half circle
// above the back side GH (steps 22-49).  The points of each square are
// computed at its first step; the steps draw from their device copy.
#include "chapters/ch15/ch15_29.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr double Dot25 = 2.5;

// Slots of the table.
enum : int { P = 0, Ref = 1, A = 2, Corner = 3, C = 4, B = 5, O = 6, K = 40, M = 41, H = 42, G = 43, Centre = 44 };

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
    MeetPlus(7, p, kEP, Level(ty[O]), 0);
    d.Set(8, 2 * tx[O] - tx[7], ty[7]);
    // The half circle's centre "2" on AE, and the points at 45 degrees.
    const Pt two = {tx[P], ty[A]}, mid = {tx[P], ty[O]};
    const double k45 = (ty[A] - ty[Corner]) / (tx[O] - tx[A]);
    const Crossings hits = IntersectLineCircle(two.x, two.y, r, two.x, two.y, k45);
    d.Set(9, hits.a.x + 1.0, hits.a.y + 0.5);
    d.Set(10, 2 * tx[P] - tx[9], ty[9]);
    const double k9 = (ty[P] - ty[A]) / (tx[P] - tx[9]), k10 = (ty[P] - ty[A]) / (tx[P] - tx[10]);
    MeetPlus(11, p, k9, mid, -kAD, 0.5, 0.5);
    MeetPlus(12, p, k9, mid, kAD, 0.5, 0.5);
    MeetPlus(13, p, k10, mid, -kAD, 0.5, 0.5);
    MeetPlus(14, p, k10, mid, kAD, 0.5, 0.5);
    // A further direction through a point of TN, and one through TN
    // produced beyond T.
    const auto further = [&](int onTN, double x, int onCircle, int back, int behind, int before, double behindDy) {
        d.Set(onTN, x, ty[Corner]);
        const Crossings hits2 = IntersectLineCircle(two.x, two.y, r, two.x, two.y, Slope(two, d.Stored(onTN)));
        d.Set(onCircle, hits2.a.x + 0.5, hits2.a.y);
        MeetPlus(back, p, (ty[A] - ty[P]) / (tx[onTN] - tx[P]), Level(ty[C]), 0);
        const double kFoot = (ty[P] - ty[A]) / (tx[P] - tx[onCircle]);
        MeetPlus(behind, p, kFoot, mid, Slope(mid, d.Stored(back)), 0.5, behindDy);
        MeetPlus(before, p, kFoot, mid, Slope(mid, {tx[onTN], ty[A]}), 0.5, 0.5);
    };
    further(15, tx[A] + 45 * s, 16, 17, 18, 19, 0.25);
    d.Set(20, 2 * tx[P] - tx[17], ty[17]);
    d.Set(21, 2 * tx[P] - tx[15], ty[A]);
    d.Set(22, 2 * tx[P] - tx[18] + 0.5, ty[18]);
    d.Set(23, 2 * tx[P] - tx[19], ty[19]);
    further(25, tx[A] - 60 * s, 26, 27, 28, 29, 0.5);
    d.Set(30, 2 * tx[P] - tx[28] + 0.5, ty[28]);
    d.Set(31, 2 * tx[P] - tx[29], ty[29]);
    // The ellipse: axis-parallel about (xP, y32), through "1", "2" and 4.
    EllipseSemiY = (ty[A] - ty[C]) / 2;
    ty[32] = (ty[A] + ty[C]) / 2;
    const double v = (ty[7] - ty[32]) / EllipseSemiY, radicand = 1 - v * v;
    EllipseSemiX = (tx[7] - tx[P]) / std::sqrt(radicand > 0 ? radicand : 0);
    CopyTableToDevice(0, 99);
}

// Device points of the first square that have no slot of their own.
Pt Pd() { return DevicePt(P); }
Pt Dd() { return DeviceXY(Ref, P); }
Pt Ad() { return DevicePt(A); }
Pt Ed() { return DeviceXY(Corner, A); }
Pt Td() { return DeviceXY(A, Corner); }
Pt Nd() { return DevicePt(Corner); }
Pt Two() { return DeviceXY(O, A); }
Pt One() { return DeviceXY(O, C); }
Pt HalfCentre() { return DeviceXY(P, A); }
Pt Middle() { return DeviceXY(P, O); }
Pt OnAE(int i) { return DeviceXY(i, A); }
Pt Half(Pt p) { return {p.x + Sx(0.5), p.y}; }

void UseBlue() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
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
    const Pt c = d.Stored(Centre);
    const double kc = (ty[P] - c.y) / (tx[P] - c.x);
    MeetPlus(45, p, kc, Level(ty[K]), 0);
    MeetPlus(46, p, kc, Level(ty[H]), 0);
    MeetPlus(47, p, kKP, Level(c.y), 0);
    MeetPlus(48, p, kMP, Level(c.y), 0);
    ShiftedRadius = (tx[H] - tx[G]) / 2;
    const double r = ShiftedRadius;
    ty[50] = ty[46] - r;
    const Pt a = d.Stored(A), k = d.Stored(K), m = d.Stored(M), f45 = d.Stored(45);
    d.Set(33, 0.58 * a.x + 0.42 * dPt.x, 0.58 * a.y + 0.42 * dPt.y);
    d.Set(34, 0.2 * a.x + 0.8 * dPt.x, 0.2 * a.y + 0.8 * dPt.y);
    d.Set(35, 0.2 * k.x + 0.8 * dPt.x, 0.2 * k.y + 0.8 * dPt.y);
    d.Set(36, 0.25 * m.x + 0.75 * p.x, 0.25 * m.y + 0.75 * p.y);
    d.Set(37, 0.35 * f45.x + 0.65 * p.x, 0.35 * f45.y + 0.65 * p.y);
    const double kKH = d.Slope(K, H), kMG = d.Slope(M, G);
    const Pt h46 = d.Stored(46);
    // The worked direction through the corner (x_H, y50): the diagonals.
    const Crossings hits = IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, (ty[46] - ty[50]) / (tx[46] - tx[H]));
    d.Set(51, hits.b);
    const double o51 = (ty[P] - ty[H]) / (tx[P] - tx[51]);
    MeetPlus(52, p, o51, Level(ty[K]), 0);
    MeetPlus(53, p, o51, c, kKH);
    MeetPlus(54, p, o51, c, kMG);
    MeetPlus(55, c, kMG, Level(ty[53]), 0);
    MeetPlus(56, c, kKH, Level(ty[54]), 0);
    // A direction through the top side at 0.55 r from the axis.
    d.Set(57, tx[46] + 0.55 * r, ty[50]);
    const Crossings hits2 = IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, d.Slope(46, 57));
    d.Set(58, hits2.b);
    MeetPlus(59, p, (ty[P] - ty[H]) / (tx[P] - tx[57]), Level(ty[K]), 0);
    const Pt foot57 = {tx[57], ty[H]};
    const double ka = (c.y - ty[H]) / (c.x - tx[57]);
    MeetPlus(60, foot57, ka, Level(ty[K]), 0);
    const double kb = (c.y - ty[59]) / (c.x - tx[59]);
    MeetPlus(61, d.Stored(59), kb, Level(ty[H]), 0);
    const double o58 = (ty[P] - ty[H]) / (tx[P] - tx[58]);
    MeetPlus(62, p, o58, Level(ty[K]), 0);
    MeetPlus(63, p, o58, c, ka);
    MeetPlus(64, p, o58, c, kb);
    MeetPlus(65, c, kb, Level(ty[63]), 0);
    MeetPlus(66, c, ka, Level(ty[64]), 0);
    // A direction through the top side produced, at 1.55 r.
    d.Set(67, tx[46] + 1.55 * r, ty[50]);
    const Crossings hits3 = IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, d.Slope(46, 67));
    d.Set(68, hits3.b);
    MeetPlus(69, p, (ty[P] - ty[H]) / (tx[P] - tx[67]), Level(ty[K]), 0);
    const Pt foot67 = {tx[67], ty[H]};
    const double kd = (c.y - ty[H]) / (c.x - tx[67]);
    d.Set(70, 2.3 * c.x - 1.3 * foot67.x, 2.3 * c.y - 1.3 * foot67.y);
    const double ke = (c.y - ty[69]) / (c.x - tx[69]);
    d.Set(71, 1.45 * c.x - 0.45 * tx[69], 1.45 * c.y - 0.45 * ty[69]);
    const double o68 = (ty[P] - ty[H]) / (tx[P] - tx[68]);
    MeetPlus(72, p, o68, Level(ty[K]), 0);
    MeetPlus(73, p, o68, c, kd);
    MeetPlus(74, p, o68, c, ke);
    MeetPlus(75, c, ke, Level(ty[73]), 0);
    MeetPlus(76, c, kd, Level(ty[74]), 0);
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
    put(0, 0, d.Stored(48));
    put(1, 0, d.Stored(48));
    put(2, 0, d.Stored(47));
    put(3, 0, d.Stored(47));
    put(0, 10, d.Stored(46));
    put(1, 10, d.Stored(45));
    put(2, 10, d.Stored(46));
    put(3, 10, d.Stored(45));
    for (int j = 1; j <= 9; ++j) {
        const double theta = Pi + j * Pi / 20;
        const Pt x = {tx[46] - r * std::cos(theta), ty[46] + r * std::sin(theta)};
        const Pt u = Meet(d.Stored(46), -std::tan(theta), Level(ty[50]), 0);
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

Pt Kd() { return DevicePt(K); }
Pt Md() { return DevicePt(M); }
Pt Hd() { return DevicePt(H); }
Pt Gd() { return DevicePt(G); }
Pt OnGH(int i) { return DeviceXY(i, H); }
Pt OnTop(int i) { return DeviceXY(i, 50); }

// The half circle on GH (its upper half) and the half-rectangle round it.
void HalfCircleOnGH() {
    const Pt g = Gd(), h = Hd();
    DrawArc(CurveBox::Pixels(Trunc(g.x + Sx(0.5)), Trunc(DevicePt(50).y), Trunc(h.x + Sx(0.5)),
                             Trunc(DevicePt(46).y + Sy(ShiftedRadius))),
            h, g);
}
void HalfRectangleOnGH() {
    const Pt g = Half(Gd()), h = Half(Hd());
    Path({h, {h.x, DevicePt(50).y}, {g.x, DevicePt(50).y}, g});
}

// Lines drawn again in white, each from the end it was drawn from and
// sparing the point it runs into: the corners and the kept lines those
// ends lie on keep their pixels.
void EraseSparingEnds(std::initializer_list<std::pair<Pt, Pt>> lines) {
    Select(ThinPen(14));
    for (const auto& l : lines) LineSparingEnd(l.first, l.second);
}
void EraseDot(Pt p) {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(p, Dot25);
}

#define I18 18

// ------------------------------------------------------------- the steps
void Step0() {
    SetCaption("    15.31  Горизонтальная  окружность");
    ComputeSymmetric();
    LineAcross(ThickPen(0), Pd().y);
    Dots(ThinPen(4), ColorBrush(4), {Pd()}, 3);
    Line(Ad(), Pd());
    Line(Ed(), Pd());
    Select(ThickPen(6));
    Select(SecondCreamBrush);
    PolygonOf({Ad(), Ed(), DevicePt(C), DevicePt(B)});   // the trapezium A, E, C, B
    Line(DashDotPen(0), Pd(), HalfCentre());
    SelectTextColour(BlackText);
    Labels(I18, 3, {LabelNear(Pt{0, Pd().y}, 10, -20, "h"), LabelNear(DevicePt(P), -3, -22, "P"), LabelNear(DevicePt(A), -14, 3, "A"),
                  LabelNear(DevicePt(B), -10, -20, "B"), LabelNear(DevicePt(C), 0, -22, "C"), LabelNear(Ed(), 5, 3, "E")});
    Text15_31Page1();
}

void Step1() {
    Dots(ThinPen(4), ColorBrush(4), {Dd()}, 3);
    Line(Ad(), Dd());
    Labels(I18, 3, {LabelNear(Dd(), -3, -22, "D")});
}

void Step2() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(DevicePt(O).x + Sx(-2)), Trunc(DevicePt(O).y + Sy(3)), Trunc(DevicePt(O).x + Sx(2)), Trunc(DevicePt(O).y + Sy(20)));
    Select(ThinPen(4));
    Line(Ed(), DevicePt(B));
    Dots({DevicePt(O)}, Dot25);
    Labels(I18, 3, {LabelNear(DevicePt(O), -6, 3, "O")});
}

void Step3() {
    UseBlue();
    Dots({One(), Two()}, Dot25);
    Labels(16, 0, {LabelNear(One(), -8, -18, "1"), LabelNear(Two(), -2, 3, "2")});
}

void Step4() {
    UseBlue();
    Line(DevicePt(7), DeviceXY(8, 7));
    Dots({DevicePt(O), DevicePt(7), DevicePt(8)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(7), 9, -7, "4"), LabelNear(DevicePt(8), -14, -7, "3")});
}

void Step5() {
    Line(DashDotPen(0), ShiftedBy(HalfCentre(), 0, 20), ShiftedBy(DeviceXY(P, Corner), 0, 10));
    UseBlue();
    const Pt a = Ad(), e = Ed(), n = Nd(), t = Td();
    DrawArc(
        CurveBox::Pixels(Trunc(a.x + Sx(0.5)), Trunc(a.y - Sy(Radius)), Trunc(e.x + Sx(0.5)), Trunc(n.y)), a,
        e);
    Path({Half(a), Half(t), Half(n), Half(e)});
    Dots({DevicePt(O), One(), Two()}, Dot25);
    Labels(I18, 3, {LabelNear(t, -6, 4, "T"), LabelNear(n, -6, 4, "N")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(110)));
    Text15_31Page2();
}

void Step6() {
    UseBlue();
    Line(HalfCentre(), Half(Nd()));
    Line(HalfCentre(), Half(Td()));
    Dots({Two(), DevicePt(9), DevicePt(10)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(9), -3, 4, "5")});
}

void Step7() {
    UseBlue();
    Line(DevicePt(9), OnAE(9));
    Line(DevicePt(10), OnAE(10));
    Dots({DevicePt(9), DevicePt(10)}, Dot25);
}

void Step8() {
    UseBlue();
    Line(Pd(), OnAE(9));
    Line(Pd(), OnAE(10));
}

void Step9() {
    UseBlue();
    Dots({DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14)}, Dot25);
}

void Step10() {
    UseBlue();
    Line(HalfCentre(), DevicePt(15));
    Dots({Two(), DevicePt(16)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(16), 8, -11, "6")});
}

void Step11() {
    UseBlue();
    Path({DevicePt(15), OnAE(15), Pd()});
}

void Step12() {
    UseBlue();
    Line(Middle(), DevicePt(17));
    Line(Middle(), OnAE(15));
    Dots({DevicePt(O)}, Dot25);
}

void Step13() {
    UseBlue();
    Path({DevicePt(16), OnAE(16), Pd()});
    Dots({DevicePt(18), DevicePt(19), DevicePt(16)}, Dot25);
}

void Step14() {
    UseBlue();
    Line(Middle(), DevicePt(20));
    Line(Middle(), DevicePt(21));
    Dots({DevicePt(O)}, Dot25);
}

void Step15() {
    UseBlue();
    Line(DevicePt(18), DevicePt(22));
    Line(DevicePt(19), DevicePt(23));
    Dots({DevicePt(18), DevicePt(19), DevicePt(22), DevicePt(23)}, Dot25);
}

void Step16() {
    UseBlue();
    Path({HalfCentre(), DevicePt(25), Td()});
    Dots({Two(), DevicePt(26)}, Dot25);
    Labels(16, 0, {LabelNear(DevicePt(26), -4, 4, "7")});
}

void Step17() {
    UseBlue();
    Path({DevicePt(25), OnAE(25), Pd()});
    Line(OnAE(25), Ad());
    Line(DevicePt(27), DevicePt(B));
}

void Step18() {
    UseBlue();
    Line(Middle(), DevicePt(27));
    Line(Middle(), OnAE(25));
    Dots({DevicePt(O)}, Dot25);
}

void Step19() {
    UseBlue();
    Path({DevicePt(26), OnAE(26), Pd()});
    Dots({DevicePt(28), DevicePt(29), DevicePt(26)}, Dot25);
}

void Step20() {
    UseBlue();
    Line(DevicePt(28), DevicePt(30));
    Line(DevicePt(29), DevicePt(31));
    Dots({DevicePt(28), DevicePt(29), DevicePt(30), DevicePt(31)}, Dot25);
}

void Step21() {
    Select(ThickPen(4));
    EllipseOutline({Pd().x, DevicePt(32).y}, EllipseSemiX * Sx(), EllipseSemiY * Sy());
    UseBlue();
    Dots({DeviceXY(P, C), DeviceXY(P, A)}, Dot25);
    Dots({DevicePt(7), DevicePt(8), DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14), DevicePt(28), DevicePt(29), DevicePt(30), DevicePt(31), DevicePt(18), DevicePt(19), DevicePt(22), DevicePt(23)}, Dot25);
}

// The shifted square.
void Step22() {
    ComputeShifted();
    Line(ThickPen(6), Kd(), DeviceXY(M, K));
    Line(ThinPen(4), Kd(), Pd());
    Line(Md(), Pd());
    Labels(I18, 3, {LabelNear(DevicePt(K), -6, 4, "K"), LabelNear(DevicePt(M), -6, 4, "M")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(170)));
    Text15_31Page3();
}

void Step23() {
    UseBlue();
    Line(Kd(), Dd());
}

void Step24() {
    Select(ThickPen(6));
    Select(SecondCreamBrush);
    PolygonOf({Kd(), Md(), Hd(), Gd()});
    Line(ThinPen(4), Kd(), Dd());
    Labels(I18, 3, {LabelNear(DevicePt(H), 10, -17, "H"), LabelNear(DevicePt(G), -17, -3, "G")});
}

void Step25() {
    UseBlue();
    Line(Gd(), Md());
    Dots({DevicePt(Centre)}, Dot25);
}

void Step26() {
    UseBlue();
    Line(DevicePt(P), DevicePt(45));
    Dots({DevicePt(Centre), DevicePt(45), DevicePt(46)}, Dot25);
}

void Step27() {
    UseBlue();
    Line(DevicePt(47), DevicePt(48));
    Dots({DevicePt(Centre), DevicePt(47), DevicePt(48)}, Dot25);
}

void Step28() {
    EraseSparingEnds({{Ad(), Dd()}, {Kd(), Dd()}, {Md(), Pd()}, {Pd(), DevicePt(45)}});
    Line(DashDotPen(0), DevicePt(46), ShiftedBy(OnTop(46), 0, -10));
    UseBlue();
    Line(DevicePt(A), DevicePt(33));
    Line(Dd(), DevicePt(34));
    Line(DevicePt(K), DevicePt(H));
    Line(Dd(), DevicePt(35));
    Line(DevicePt(M), DevicePt(H));
    Line(DevicePt(P), DevicePt(36));
    Line(DevicePt(45), DevicePt(46));
    Line(DevicePt(P), DevicePt(37));
    HalfCircleOnGH();
    HalfRectangleOnGH();
    Dots({DevicePt(46), DevicePt(48), DevicePt(Centre), DevicePt(45)}, Dot25);
}

void Step29() {
    UseBlue();
    Line(DevicePt(46), OnTop(H));
    Dots({DevicePt(46), DevicePt(51), DevicePt(Centre)}, Dot25);
}

void Step30() {
    UseBlue();
    Line(DevicePt(51), OnGH(51));
    Dots({DevicePt(51), DevicePt(Centre)}, Dot25);
}

void Step31() {
    UseBlue();
    Line(DevicePt(P), DevicePt(52));
    Dots({DevicePt(53), DevicePt(54), DevicePt(Centre)}, Dot25);
}

void Step32() {
    UseBlue();
    Line(DevicePt(53), DevicePt(55));
    Line(DevicePt(54), DevicePt(56));
    Dots({DevicePt(53), DevicePt(55), DevicePt(54), DevicePt(56), DevicePt(Centre)}, Dot25);
}

void Step33() {
    EraseSparingEnds({{DevicePt(46), OnTop(H)}, {DevicePt(51), OnGH(51)}, {Pd(), DevicePt(52)}, {DevicePt(53), DevicePt(55)}, {DevicePt(54), DevicePt(56)}});
    EraseDot(DevicePt(51));
    UseBlue();
    HalfCircleOnGH();
}

void Step34() {
    UseBlue();
    Line(DevicePt(46), OnTop(57));
    Dots({DevicePt(46), DevicePt(58), DevicePt(Centre)}, Dot25);
}

void Step35() {
    UseBlue();
    Line(DevicePt(57), OnGH(57));
}

void Step36() {
    UseBlue();
    Line(DevicePt(P), DevicePt(59));
}

void Step37() {
    UseBlue();
    Line(OnGH(57), DevicePt(60));
    Line(DevicePt(59), DevicePt(61));
    Dots({DevicePt(Centre)}, Dot25);
}

void Step38() {
    UseBlue();
    Line(DevicePt(58), OnGH(58));
    Dots({DevicePt(58), DevicePt(Centre)}, Dot25);
}

void Step39() {
    UseBlue();
    Line(DevicePt(P), DevicePt(62));
    Dots({DevicePt(63), DevicePt(64), DevicePt(Centre)}, Dot25);
}

void Step40() {
    UseBlue();
    Line(DevicePt(63), DevicePt(65));
    Line(DevicePt(64), DevicePt(66));
    Dots({DevicePt(63), DevicePt(65), DevicePt(64), DevicePt(66), DevicePt(Centre)}, Dot25);
}

void Step41() {
    EraseSparingEnds({{DevicePt(46), OnTop(57)}, {DevicePt(57), OnGH(57)}, {OnGH(57), DevicePt(60)}, {DevicePt(59), DevicePt(61)}, {Pd(), DevicePt(59)},
           {DevicePt(58), OnGH(58)}, {Pd(), DevicePt(62)}, {DevicePt(63), DevicePt(65)}, {DevicePt(64), DevicePt(66)}});
    EraseDot(DevicePt(58));
    UseBlue();
    HalfCircleOnGH();
    Line(DevicePt(K), DevicePt(H));
    Line(DevicePt(M), DevicePt(G));
    Line(DevicePt(47), DevicePt(48));
    Dots({DevicePt(47), DevicePt(48), DevicePt(Centre), DevicePt(53), DevicePt(55), DevicePt(54), DevicePt(56)}, Dot25);
}

void Step42() {
    UseBlue();
    Path({DevicePt(46), DevicePt(67), OnTop(H)});
    Dots({DevicePt(46), DevicePt(68), DevicePt(Centre)}, Dot25);
}

void Step43() {
    UseBlue();
    Path({DevicePt(67), OnGH(67), Hd()});
    Dots({DevicePt(Centre)}, Dot25);
}

void Step44() {
    UseBlue();
    Path({Pd(), DevicePt(69), Md()});
    Dots({DevicePt(Centre)}, Dot25);
}

void Step45() {
    UseBlue();
    Line(DevicePt(70), OnGH(67));
    Line(DevicePt(71), DevicePt(69));
    Dots({DevicePt(Centre)}, Dot25);
}

void Step46() {
    UseBlue();
    Line(DevicePt(P), DevicePt(72));
    Line(DevicePt(68), OnGH(68));
    Dots({DevicePt(73), DevicePt(74), DevicePt(Centre)}, Dot25);
}

void Step47() {
    UseBlue();
    Line(DevicePt(73), DevicePt(75));
    Line(DevicePt(74), DevicePt(76));
    Dots({DevicePt(73), DevicePt(75), DevicePt(74), DevicePt(76), DevicePt(Centre)}, Dot25);
}

void Step48() {
    EraseSparingEnds({{DevicePt(46), DevicePt(67)}, {DevicePt(67), OnGH(67)}, {DevicePt(70), OnGH(67)}, {DevicePt(71), DevicePt(69)}, {Pd(), DevicePt(69)},
           {DevicePt(68), OnGH(68)}, {Pd(), DevicePt(72)}, {DevicePt(73), DevicePt(75)}, {DevicePt(74), DevicePt(76)}, {DevicePt(67), OnTop(H)},
           {OnGH(67), Hd()}, {DevicePt(69), Md()}});
    EraseDot(DevicePt(68));
    UseBlue();
    HalfCircleOnGH();
    Line(DevicePt(M), DevicePt(G));
    Dots({DevicePt(53), DevicePt(55), DevicePt(54), DevicePt(56), DevicePt(Centre)}, Dot25);
    // The orthogonal P-69 ran across the letter H: it is printed again.
    Labels(I18, 3, {LabelNear(DevicePt(H), 10, -17, "H")});
}

void Step49() {
    Select(ThickPen(4));
    for (const EllipseQuarter& quarter : EllipseQuarters()) DrawPointPathScaled(quarter);
    UseBlue();
    Line(Hd(), DevicePt(35));
    Dots({DevicePt(53), DevicePt(55), DevicePt(54), DevicePt(56), DevicePt(63), DevicePt(65), DevicePt(64), DevicePt(66), DevicePt(73), DevicePt(75), DevicePt(74), DevicePt(76), DevicePt(47), DevicePt(48), DevicePt(45), DevicePt(46), DevicePt(Centre)}, Dot25);
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12,
    Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25,
    Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38,
    Step39, Step40, Step41, Step42, Step43, Step44, Step45, Step46, Step47, Step48, Step49,
};

}  // namespace

void Illustration15_31() { RunStep(Steps); }
