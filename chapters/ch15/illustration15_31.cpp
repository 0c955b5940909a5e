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

#include <cmath>

namespace {

constexpr int StepCount = 50;

const Drawing d(DesignUnits);
const Slots q;

constexpr int DashDot = 219;
constexpr int Cream = 22;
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
void ComputeSymmetric() {
    Slope25 = 1;
    const double s = Slope25;
    d.Set(P, 210, 200);
    d.Set(Ref, 590, 450);
    Length1 = 100 * s;
    const double r = Length1;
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
    IntersectLineCircle(two.x, two.y, r, two.x, two.y, k45);
    d.Set(9, IsectAX + 1.0, IsectAY + 0.5);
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
        IntersectLineCircle(two.x, two.y, r, two.x, two.y, Slope(two, d.Stored(onTN)));
        d.Set(onCircle, IsectAX + 0.5, IsectAY);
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
    EllipseB = (ty[A] - ty[C]) / 2;
    ty[32] = (ty[A] + ty[C]) / 2;
    const double v = (ty[7] - ty[32]) / EllipseB, radicand = 1 - v * v;
    EllipseA = (tx[7] - tx[P]) / std::sqrt(radicand > 0 ? radicand : 0);
    ToDevice15(0, 99);
    // The trapezium A, E, C, B for its polygon.
    QuadPts[40] = QuadPts[A];
    QuadPts[41] = {QuadPts[Corner].x, QuadPts[A].y};
    QuadPts[42] = QuadPts[C];
    QuadPts[43] = QuadPts[B];
}

// Device points of the first square that have no slot of their own.
Pt Pd() { return q.P(P); }
Pt Dd() { return q.XY(Ref, P); }
Pt Ad() { return q.P(A); }
Pt Ed() { return q.XY(Corner, A); }
Pt Td() { return q.XY(A, Corner); }
Pt Nd() { return q.P(Corner); }
Pt Two() { return q.XY(O, A); }
Pt One() { return q.XY(O, C); }
Pt HalfCentre() { return q.XY(P, A); }
Pt Middle() { return q.XY(P, O); }
Pt OnAE(int i) { return q.XY(i, A); }
Pt Half(Pt p) { return {p.x + Sx(0.5), p.y}; }

void White(std::initializer_list<Pt> points) { Dots(points, Dot25); }
void WhiteAt(std::initializer_list<int> points) { q.Dots(points, Dot25); }
void UseBlue() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
}

// ------------------------------------------------- the shifted square
void ComputeShifted() {
    const double s = Slope25;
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
    Length3 = (tx[H] - tx[G]) / 2;
    const double r = Length3;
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
    IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, (ty[46] - ty[50]) / (tx[46] - tx[H]));
    d.TakeB(51);
    const double o51 = (ty[P] - ty[H]) / (tx[P] - tx[51]);
    MeetPlus(52, p, o51, Level(ty[K]), 0);
    MeetPlus(53, p, o51, c, kKH);
    MeetPlus(54, p, o51, c, kMG);
    MeetPlus(55, c, kMG, Level(ty[53]), 0);
    MeetPlus(56, c, kKH, Level(ty[54]), 0);
    // A direction through the top side at 0.55 r from the axis.
    d.Set(57, tx[46] + 0.55 * r, ty[50]);
    IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, d.Slope(46, 57));
    d.TakeB(58);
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
    IntersectLineCircle(h46.x, h46.y, r, h46.x, h46.y, d.Slope(46, 67));
    d.TakeB(68);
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
    ToDevice15(0, 99);
}

// The four quarters of the ellipse of the shifted square, each from a
// tangency point on the horizontal through the centre to one on its
// orthogonal, through the points of nine directions: into PolyBuf at 0
// (behind, right), 200 (in front, right), 400 (behind, left) and 600 (in
// front, left), as whole design units.
void QuartersToPolyBuf() {
    const double r = Length3;
    const Pt p = d.Stored(P), c = d.Stored(Centre);
    const auto put = [](int block, int index, Pt v) {
        PolyBuf[block + index] = static_cast<int>(v.x);
        PolyBuf[block + index + 1] = static_cast<int>(v.y);
    };
    put(0, 0, d.Stored(48));
    put(200, 0, d.Stored(48));
    put(400, 0, d.Stored(47));
    put(600, 0, d.Stored(47));
    put(0, 20, d.Stored(46));
    put(200, 20, d.Stored(45));
    put(400, 20, d.Stored(46));
    put(600, 20, d.Stored(45));
    for (ScratchI = 2; ScratchI <= 18; ScratchI += 2) {
        const double theta = Pi + (ScratchI / 2) * Pi / 20;
        const Pt x = {tx[46] - r * std::cos(theta), ty[46] + r * std::sin(theta)};
        const Pt u = Meet(d.Stored(46), -std::tan(theta), Level(ty[50]), 0);
        const Pt f = Meet(p, (ty[P] - ty[H]) / (tx[P] - u.x), Level(ty[K]), 0);
        const double k1 = (c.y - ty[H]) / (c.x - u.x), k2 = (c.y - f.y) / (c.x - f.x);
        const double orth = (ty[P] - ty[H]) / (tx[P] - x.x);
        const Pt behind = Meet(p, orth, c, k1), before = Meet(p, orth, c, k2);
        put(0, ScratchI, behind);
        put(200, ScratchI, before);
        put(400, ScratchI, Meet(c, k2, Level(behind.y), 0));
        put(600, ScratchI, Meet(c, k1, Level(before.y), 0));
    }
}

Pt Kd() { return q.P(K); }
Pt Md() { return q.P(M); }
Pt Hd() { return q.P(H); }
Pt Gd() { return q.P(G); }
Pt OnGH(int i) { return q.XY(i, H); }
Pt OnTop(int i) { return q.XY(i, 50); }

// The half circle on GH (its upper half) and the half-rectangle round it.
void HalfCircleOnGH() {
    const Pt g = Gd(), h = Hd();
    Arc(ScreenDC, Trunc(g.x + Sx(0.5)), Trunc(q.P(50).y), Trunc(h.x + Sx(0.5)), Trunc(q.P(46).y + Sy(Length3)),
        Trunc(h.x), Trunc(h.y), Trunc(g.x), Trunc(g.y));
}
void HalfRectangleOnGH() {
    const Pt g = Half(Gd()), h = Half(Hd());
    Path({h, {h.x, q.P(50).y}, {g.x, q.P(50).y}, g});
}

// Lines drawn again in white, each from the end it was drawn from and
// sparing the point it runs into: the corners and the kept lines those
// ends lie on keep their pixels.
void Erase(std::initializer_list<std::pair<Pt, Pt>> lines) {
    SelectSlot(Thin(14));
    for (const auto& l : lines) LineSparingEnd(l.first, l.second);
}
void EraseDot(Pt p) {
    SelectSlot(Thin(14));
    SelectSlot(ColorBrush(14));
    Dot(p, Dot25);
}

#define I18 18

// ------------------------------------------------------------- the steps
void Step0() {
    SetCaption("    15.31  Горизонтальная  окружность");
    ComputeSymmetric();
    Line(Thick(0), {0, Pd().y}, {static_cast<double>(ScreenWidth), Pd().y});
    Dots(Thin(4), ColorBrush(4), {Pd()}, 3);
    Line(Ad(), Pd());
    Line(Ed(), Pd());
    SelectSlot(Thick(6));
    SelectSlot(Cream);
    q.Polygon({40, 41, 42, 43});
    Line(DashDot, Pd(), HalfCentre());
    SetTextColor(ScreenDC, 0);
    Letters(I18, {L(Pt{0, Pd().y}, 10, -20, "h"), L(P, -3, -22, "P"), L(A, -14, 3, "A"),
                  L(B, -10, -20, "B"), L(C, 0, -22, "C"), L(Ed(), 5, 3, "E")});
    Text15_31Page1();
}

void Step1() {
    Dots(Thin(4), ColorBrush(4), {Dd()}, 3);
    Line(Ad(), Dd());
    Letters(I18, {L(Dd(), -3, -22, "D")});
}

void Step2() {
    SelectSlot(Thin(14));
    SelectSlot(ColorBrush(14));
    Rectangle(ScreenDC, Trunc(q.P(O).x + Sx(-2)), Trunc(q.P(O).y + Sy(3)), Trunc(q.P(O).x + Sx(2)),
              Trunc(q.P(O).y + Sy(20)));
    SelectSlot(Thin(4));
    Line(Ed(), q.P(B));
    WhiteAt({O});
    Letters(I18, {L(O, -6, 3, "O")});
}

void Step3() {
    UseBlue();
    White({One(), Two()});
    Upright(16, {L(One(), -8, -18, "1"), L(Two(), -2, 3, "2")});
}

void Step4() {
    UseBlue();
    Line(q.P(7), q.XY(8, 7));
    WhiteAt({O, 7, 8});
    Upright(16, {L(7, 9, -7, "4"), L(8, -14, -7, "3")});
}

void Step5() {
    Line(DashDot, At(HalfCentre(), 0, 20), At(q.XY(P, Corner), 0, 10));
    UseBlue();
    const Pt a = Ad(), e = Ed(), n = Nd(), t = Td();
    Arc(ScreenDC, Trunc(a.x + Sx(0.5)), Trunc(a.y - Sy(Length1)), Trunc(e.x + Sx(0.5)), Trunc(n.y), Trunc(a.x),
        Trunc(a.y), Trunc(e.x), Trunc(e.y));
    Path({Half(a), Half(t), Half(n), Half(e)});
    White({q.P(O), One(), Two()});
    Letters(I18, {L(t, -6, 4, "T"), L(n, -6, 4, "N")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(110)));
    Text15_31Page2();
}

void Step6() {
    UseBlue();
    Line(HalfCentre(), Half(Nd()));
    Line(HalfCentre(), Half(Td()));
    White({Two(), q.P(9), q.P(10)});
    Upright(16, {L(9, -3, 4, "5")});
}

void Step7() {
    UseBlue();
    Line(q.P(9), OnAE(9));
    Line(q.P(10), OnAE(10));
    WhiteAt({9, 10});
}

void Step8() {
    UseBlue();
    Line(Pd(), OnAE(9));
    Line(Pd(), OnAE(10));
}

void Step9() {
    UseBlue();
    WhiteAt({11, 12, 13, 14});
}

void Step10() {
    UseBlue();
    Line(HalfCentre(), q.P(15));
    White({Two(), q.P(16)});
    Upright(16, {L(16, 8, -11, "6")});
}

void Step11() {
    UseBlue();
    Path({q.P(15), OnAE(15), Pd()});
}

void Step12() {
    UseBlue();
    Line(Middle(), q.P(17));
    Line(Middle(), OnAE(15));
    WhiteAt({O});
}

void Step13() {
    UseBlue();
    Path({q.P(16), OnAE(16), Pd()});
    WhiteAt({18, 19, 16});
}

void Step14() {
    UseBlue();
    Line(Middle(), q.P(20));
    Line(Middle(), q.P(21));
    WhiteAt({O});
}

void Step15() {
    UseBlue();
    q.Line(18, 22);
    q.Line(19, 23);
    WhiteAt({18, 19, 22, 23});
}

void Step16() {
    UseBlue();
    Path({HalfCentre(), q.P(25), Td()});
    White({Two(), q.P(26)});
    Upright(16, {L(26, -4, 4, "7")});
}

void Step17() {
    UseBlue();
    Path({q.P(25), OnAE(25), Pd()});
    Line(OnAE(25), Ad());
    q.Line(27, B);
}

void Step18() {
    UseBlue();
    Line(Middle(), q.P(27));
    Line(Middle(), OnAE(25));
    WhiteAt({O});
}

void Step19() {
    UseBlue();
    Path({q.P(26), OnAE(26), Pd()});
    WhiteAt({28, 29, 26});
}

void Step20() {
    UseBlue();
    q.Line(28, 30);
    q.Line(29, 31);
    WhiteAt({28, 29, 30, 31});
}

void Step21() {
    SelectSlot(Thick(4));
    DrawEllipseArcBetweenSlopes(Pd().x, q.P(32).y, EllipseA * Sx(), EllipseB * Sy(), 0, 0, 0);
    UseBlue();
    White({q.XY(P, C), q.XY(P, A)});
    WhiteAt({7, 8, 11, 12, 13, 14, 28, 29, 30, 31, 18, 19, 22, 23});
}

// The shifted square.
void Step22() {
    ComputeShifted();
    Line(Thick(6), Kd(), q.XY(M, K));
    Line(Thin(4), Kd(), Pd());
    Line(Md(), Pd());
    Letters(I18, {L(K, -6, 4, "K"), L(M, -6, 4, "M")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(170)));
    Text15_31Page3();
}

void Step23() {
    UseBlue();
    Line(Kd(), Dd());
}

void Step24() {
    SelectSlot(Thick(6));
    SelectSlot(Cream);
    q.Polygon({40, 41, 42, 43});
    Line(Thin(4), Kd(), Dd());
    Letters(I18, {L(H, 10, -17, "H"), L(G, -17, -3, "G")});
}

void Step25() {
    UseBlue();
    Line(Gd(), Md());
    WhiteAt({Centre});
}

void Step26() {
    UseBlue();
    q.Line(P, 45);
    WhiteAt({Centre, 45, 46});
}

void Step27() {
    UseBlue();
    q.Line(47, 48);
    WhiteAt({Centre, 47, 48});
}

void Step28() {
    Erase({{Ad(), Dd()}, {Kd(), Dd()}, {Md(), Pd()}, {Pd(), q.P(45)}});
    Line(DashDot, q.P(46), At(OnTop(46), 0, -10));
    UseBlue();
    q.Line(A, 33);
    Line(Dd(), q.P(34));
    q.Line(K, H);
    Line(Dd(), q.P(35));
    q.Line(M, H);
    q.Line(P, 36);
    q.Line(45, 46);
    q.Line(P, 37);
    HalfCircleOnGH();
    HalfRectangleOnGH();
    WhiteAt({46, 48, Centre, 45});
}

void Step29() {
    UseBlue();
    Line(q.P(46), OnTop(H));
    WhiteAt({46, 51, Centre});
}

void Step30() {
    UseBlue();
    Line(q.P(51), OnGH(51));
    WhiteAt({51, Centre});
}

void Step31() {
    UseBlue();
    q.Line(P, 52);
    WhiteAt({53, 54, Centre});
}

void Step32() {
    UseBlue();
    q.Line(53, 55);
    q.Line(54, 56);
    WhiteAt({53, 55, 54, 56, Centre});
}

void Step33() {
    Erase({{q.P(46), OnTop(H)}, {q.P(51), OnGH(51)}, {Pd(), q.P(52)}, {q.P(53), q.P(55)}, {q.P(54), q.P(56)}});
    EraseDot(q.P(51));
    UseBlue();
    HalfCircleOnGH();
}

void Step34() {
    UseBlue();
    Line(q.P(46), OnTop(57));
    WhiteAt({46, 58, Centre});
}

void Step35() {
    UseBlue();
    Line(q.P(57), OnGH(57));
}

void Step36() {
    UseBlue();
    q.Line(P, 59);
}

void Step37() {
    UseBlue();
    Line(OnGH(57), q.P(60));
    q.Line(59, 61);
    WhiteAt({Centre});
}

void Step38() {
    UseBlue();
    Line(q.P(58), OnGH(58));
    WhiteAt({58, Centre});
}

void Step39() {
    UseBlue();
    q.Line(P, 62);
    WhiteAt({63, 64, Centre});
}

void Step40() {
    UseBlue();
    q.Line(63, 65);
    q.Line(64, 66);
    WhiteAt({63, 65, 64, 66, Centre});
}

void Step41() {
    Erase({{q.P(46), OnTop(57)}, {q.P(57), OnGH(57)}, {OnGH(57), q.P(60)}, {q.P(59), q.P(61)}, {Pd(), q.P(59)},
           {q.P(58), OnGH(58)}, {Pd(), q.P(62)}, {q.P(63), q.P(65)}, {q.P(64), q.P(66)}});
    EraseDot(q.P(58));
    UseBlue();
    HalfCircleOnGH();
    q.Line(K, H);
    q.Line(M, G);
    q.Line(47, 48);
    WhiteAt({47, 48, Centre, 53, 55, 54, 56});
}

void Step42() {
    UseBlue();
    Path({q.P(46), q.P(67), OnTop(H)});
    WhiteAt({46, 68, Centre});
}

void Step43() {
    UseBlue();
    Path({q.P(67), OnGH(67), Hd()});
    WhiteAt({Centre});
}

void Step44() {
    UseBlue();
    Path({Pd(), q.P(69), Md()});
    WhiteAt({Centre});
}

void Step45() {
    UseBlue();
    Line(q.P(70), OnGH(67));
    q.Line(71, 69);
    WhiteAt({Centre});
}

void Step46() {
    UseBlue();
    q.Line(P, 72);
    Line(q.P(68), OnGH(68));
    WhiteAt({73, 74, Centre});
}

void Step47() {
    UseBlue();
    q.Line(73, 75);
    q.Line(74, 76);
    WhiteAt({73, 75, 74, 76, Centre});
}

void Step48() {
    Erase({{q.P(46), q.P(67)}, {q.P(67), OnGH(67)}, {q.P(70), OnGH(67)}, {q.P(71), q.P(69)}, {Pd(), q.P(69)},
           {q.P(68), OnGH(68)}, {Pd(), q.P(72)}, {q.P(73), q.P(75)}, {q.P(74), q.P(76)}, {q.P(67), OnTop(H)},
           {OnGH(67), Hd()}, {q.P(69), Md()}});
    EraseDot(q.P(68));
    UseBlue();
    HalfCircleOnGH();
    q.Line(M, G);
    WhiteAt({53, 55, 54, 56, Centre});
    // The orthogonal P-69 ran across the letter H: it is printed again.
    Letters(I18, {L(H, 10, -17, "H")});
}

void Step49() {
    QuartersToPolyBuf();
    SelectSlot(Thick(4));
    for (int start : {0, 200, 400, 600}) DrawPolyBufScaled(10, start);
    UseBlue();
    Line(Hd(), q.P(35));
    WhiteAt({53, 55, 54, 56, 63, 65, 64, 66, 73, 75, 74, 76, 47, 48, 45, 46, Centre});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12,
    Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25,
    Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38,
    Step39, Step40, Step41, Step42, Step43, Step44, Step45, Step46, Step47, Step48, Step49,
};

}  // namespace

void Illustration15_31() { RunStep(Steps); }
