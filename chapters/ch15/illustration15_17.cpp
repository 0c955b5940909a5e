// Illustration 15.17: the inclined plane.  A rectangle ABCE of an inclined
// plane is given on a three-view drawing; its plan is put into perspective
// by the architects' method, the heights of B and C are brought onto the
// picture plane where BC meets the base line, and the vanishing point L'
// of the ascending edges gives the plane's vanishing line L'N' (steps
// 0-16).  Then the perspective of a circle at the rectangle's centre is
// marked point by point with the measuring points U', V', the sides brought
// onto the picture plane and the circumscribed square (steps 17-39; 40-47
// draw nothing).  Points in design units in tx, ty, all computed at step 0;
// every step draws from step 0's device copy.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

constexpr int StepCount = 48;

const Drawing d(DesignUnits);


#define I18 18, 0, 3
#define I15 15, 0, 3
#define R15 15, 0, 0
#define R13 13, 0, 0
#define R11 11, 0, 0
#define Sym15 15, 1, 0

// The picture's points that have only an x in the table: on the base line
// (y of slot 25) or on the horizon (y of slot 26).
enum Slot { Base = 25, P = 26, Lh = 27, Nh = 28, One = 29, Two = 30, Three = 31, Four = 32, DeltaTop = 37, Lp = 40 };
Pt StoredOnHorizon(int i) { return {tx[i], ty[P]}; }

// The end K of the 45-degree line through E2; the radii of the swings of
// 18 and 19 about 12 onto the picture plane; the circle's radius and the
// slope of the side of its square through 48 and 49 (design units).
Pt KEnd;
double SwingRadius18, SwingRadius19, CircleRadius, SquareSideSlope;

void ComputeInclinedPlane() {
    d.Set(0, 15, 380);
    d.Set(1, tx[0] + 110, ty[0]);
    d.Set(2, tx[1], ty[1] - 80);
    d.Set(3, tx[0], ty[2]);
    d.Set(4, tx[0], ty[2] - 50);
    d.Set(5, tx[1], ty[4]);
    d.Set(6, tx[1], ty[5] - 60);
    d.Set(7, tx[0], ty[6]);
    // The end K of the 45-degree line through E2, and the profile view.
    KEnd = {tx[5] + 200 * std::cos(Radians(45)), ty[5] + 200 * std::sin(Radians(45))};
    tx[8] = KEnd.x + (ty[0] - KEnd.y);
    tx[9] = KEnd.x + (ty[2] - KEnd.y);
    // The trace k of the picture plane, P1 and S1.
    const Pt g1 = {20, 540}, g2 = {355, 210};
    const double m = Slope(g1, g2), n = -1 / m;
    d.Set(13, 0.53 * g1.x + 0.47 * g2.x, 0.53 * g1.y + 0.47 * g2.y);
    PointAlong(d, 12, 13, n, 170, LargerX);
    d.Set(10, 1.03 * g1.x - 0.03 * g2.x, 1.03 * g1.y - 0.03 * g2.y);
    d.Set(11, 0.05 * g1.x + 0.95 * g2.x, 0.05 * g1.y + 0.95 * g2.y);
    PointAlong(d, 14, 13, m, 13, SmallerX);
    PointAlong(d, 15, 13, n, 13, LargerX);
    PointAlong(d, 16, 15, m, 13, SmallerX);
    d.Set(17, (tx[14] + tx[15]) / 2, (ty[14] + ty[15]) / 2 + 0.5);
    PointAtX(d, 18, 13, m, tx[12]);
    d.Meet(19, 13, m, 12, 0);
    d.Meet(20, 0, d.Slope(12, 0), 13, m);
    d.Meet(21, 2, d.Slope(12, 2), 13, m);
    d.Meet(22, 1, n, 13, m);
    PointAtX(d, 23, 13, m, tx[1]);
    // The picture: base line, P, and the points of k laid off from P1.
    d.Set(Base, 350, 500);
    d.Set(P, tx[Base] + 230, ty[Base] - 250);
    tx[Lh] = tx[P] + Distance(d, 13, 18);
    tx[Nh] = tx[P] - Distance(d, 13, 19);
    tx[One] = tx[P] + Distance(d, 13, 21);
    tx[Two] = tx[P] - Distance(d, 13, 20);
    d.Set(Three, tx[P] - Distance(d, 13, 22), ty[Base]);
    d.Set(Four, tx[P] - Distance(d, 13, 23), ty[Base]);
    const Pt l1 = StoredOnHorizon(Lh), n1 = StoredOnHorizon(Nh);
    d.Set(33, PointAtX(l1, Slope(l1, d.Stored(Four)), tx[One]));
    d.Set(34, Meet(d.Stored(P), d.Slope(P, Three), l1, Slope(l1, d.Stored(Four))));
    d.Set(35, PointAtX(n1, Slope(n1, d.Stored(34)), tx[Two]));
    d.Set(36, Meet(l1, Slope(l1, d.Stored(35)), n1, Slope(n1, d.Stored(33))));
    d.Set(DeltaTop, Meet(n1, Slope(n1, d.Stored(33)), {0, ty[Base]}, 0));
    ty[DeltaTop] = ty[Base] - (ty[4] - ty[6]);
    d.Set(38, PointAtX(n1, Slope(n1, d.Stored(DeltaTop)), tx[33]));
    d.Set(39, PointAtX(n1, Slope(n1, d.Stored(DeltaTop)), tx[36]));
    d.Meet(Lp, 39, d.Slope(35, 39), 38, d.Slope(34, 38));

    // The circle: the measuring points, the sides brought onto the
    // picture plane, the circumscribed square.
    SwingRadius18 = Distance(d, 18, 12);
    SwingRadius19 = Distance(d, 19, 12);
    CircleRadius = 37;
    const double r = CircleRadius;
    const Crossings hits = IntersectLineCircle(tx[18], ty[18], SwingRadius18, tx[13], ty[13], m);
    d.Set(41, hits.a);
    const Crossings hits2 = IntersectLineCircle(tx[19], ty[19], SwingRadius19, tx[13], ty[13], m);
    d.Set(42, hits2.b);
    d.Set(43, tx[P] - Distance(d, 13, 41), ty[P]);
    d.Set(44, tx[P] + Distance(d, 13, 42), ty[P]);
    d.Meet(45, 34, d.Slope(34, 39), 35, d.Slope(35, 38));
    d.Set(46, Meet(d.Stored(Lp), d.Slope(Lp, 45), n1, Slope(n1, d.Stored(35))));
    d.Meet(47, 44, d.Slope(44, 46), Base, 0);
    tx[48] = Meet(d.Stored(43), d.Slope(43, 34), d.Stored(Base), 0).x;
    d.Meet(49, 43, d.Slope(43, 38), DeltaTop, 0);
    d.Set(50, (tx[48] + tx[49]) / 2, (ty[Base] + ty[49]) / 2);
    SquareSideSlope = (ty[49] - ty[Base]) / (tx[49] - tx[48]);
    const Crossings hits3 = IntersectLineCircle(tx[50], ty[50], r, tx[50], ty[50], SquareSideSlope);
    d.Set(51, hits3.a);
    d.Set(52, hits3.b);
    for (int k = 0; k < 3; ++k) d.Meet(53 + k, 34, d.Slope(34, 38), 50 + k, d.Slope(43, 50 + k));
    for (int k = 0; k < 3; ++k)
        d.Set(56 + k, Meet(d.Stored(35), d.Slope(35, 39), d.Stored(53 + k), Slope(n1, d.Stored(53 + k))));
    d.Set(60, tx[47] - r, ty[Base]);
    d.Set(61, tx[47] + r, ty[Base]);
    d.Meet(62, 35, d.Slope(35, 34), 60, d.Slope(44, 60));
    d.Meet(63, 35, d.Slope(35, 34), 61, d.Slope(44, 61));
    ty[64] = ty[Base] + r;
    d.Meet(70, Lp, d.Slope(Lp, 62), 54, d.Slope(57, 54));
    d.Meet(71, Lp, d.Slope(Lp, 62), 55, d.Slope(58, 55));
    d.Meet(72, Lp, d.Slope(Lp, 63), 54, d.Slope(57, 54));
    d.Meet(73, Lp, d.Slope(Lp, 63), 55, d.Slope(58, 55));
    d.Meet(74, Lp, d.Slope(Lp, 63), 53, d.Slope(56, 53));
    d.Meet(75, Lp, d.Slope(Lp, 62), 53, d.Slope(56, 53));
    d.Meet(76, Lp, d.Slope(Lp, 46), 54, d.Slope(57, 54));
    d.Meet(77, Lp, d.Slope(Lp, 46), 55, d.Slope(58, 55));
    const Crossings hits4 = IntersectLineCircle(tx[47], ty[47], r, tx[47], ty[47], 1);
    d.Set(65, hits4.b);
    const Crossings hits5 = IntersectLineCircle(tx[47], ty[47], r, tx[47], ty[47], -1);
    d.Set(66, hits5.a);
    for (int k = 0; k < 2; ++k) {
        const Pt foot = {tx[65 + k], ty[Base]};
        d.Set(67 + k, Meet(d.Stored(35), d.Slope(35, 34), foot, Slope(d.Stored(44), foot)));
    }
    d.Meet(78, 45, d.Slope(70, 73), Lp, d.Slope(Lp, 67));
    d.Meet(79, 45, d.Slope(71, 72), Lp, d.Slope(Lp, 67));
    d.Meet(80, 45, d.Slope(70, 73), Lp, d.Slope(Lp, 68));
    d.Meet(81, 45, d.Slope(71, 72), Lp, d.Slope(Lp, 68));
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ figures
Pt ProfileA() { return DeviceXY(8, 5); }
Pt ProfileB() { return DeviceXY(9, 6); }
Pt Five() { return DeviceXY(DeltaTop, Base); }

void GivenRectangleViews() {
    Select(ThickPen(4));
    PolygonOf({DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3)});
    PolygonOf({DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7)});
    Line(ProfileA(), ProfileB());
}

void ProfileLinks() {
    Path({DevicePt(1), DeviceXY(8, 0), ProfileA()});
    Path({DevicePt(2), DeviceXY(9, 2), ProfileB()});
    Line(DevicePt(5), Dev(KEnd));
}

void LabelsOfThreeViews() {
    const Pt b3 = ProfileB(), a3 = ProfileA();
    Labels(I18, {LabelNear(DevicePt(0), 6, -22, "A"), LabelNear(DevicePt(3), 6, 3, "B"), LabelNear(DevicePt(2), -19, 3, "C"), LabelNear(DevicePt(1), -19, -22, "E"),
                   LabelNear(DevicePt(4), 6, -22, "A"), LabelNear(DevicePt(7), 6, 3, "B"), LabelNear(DevicePt(6), -19, 3, "C"), LabelNear(DevicePt(5), -19, -22, "E")});
    Labels(I18, {LabelNear(b3, 10, -13, "B  = C"), LabelNear(a3, -5, -25, "A  = E")});
    Labels(R13, {LabelNear(DevicePt(0), 16, -14, "1"), LabelNear(DevicePt(3), 16, 11, "1"), LabelNear(DevicePt(2), -9, 11, "1"), LabelNear(DevicePt(1), -9, -14, "1"),
                   LabelNear(DevicePt(4), 16, -14, "2"), LabelNear(DevicePt(7), 16, 11, "2"), LabelNear(DevicePt(6), -9, 11, "2"), LabelNear(DevicePt(5), -9, -14, "2")});
    Labels(R13, {LabelNear(b3, 20, -4, "3"), LabelNear(b3, 51, -4, "3"), LabelNear(a3, 4, -17, "3"),
                 LabelNear(a3, 35, -17, "3")});
}


void BaseAndHorizonLines() {
    Select(ThickPen(0));
    Line(Dev(350, 500), Dev(790, 500));
    Line(Dev(350, 250), Dev(790, 250));
}

void LettersHK() {
    const Pt h = {DevicePt(Base).x + Sx(6), DevicePt(P).y};
    Labels(I18, {LabelNear(h, 0, 3, "h")});
    Labels(I18, {LabelNear(DevicePt(Base), 6, 3, "k")});
}

void DeltaZLabels() {
    const Pt five = Five();
    Labels(Sym15, {LabelNear(five, 6, -38, "D"), LabelNear(DevicePt(5), 6, -38, "D")});
    Labels(I15, {LabelNear(five, 18, -38, "z"), LabelNear(DevicePt(5), 18, -38, "z")});
}

// ------------------------------------------------------------- stage 1
void Step0() {
    SetCaption("    15.17    Наклонная  плоскость");
    ComputeInclinedPlane();
    GivenRectangleViews();
    Select(ThinPen(0));
    Line(DevicePt(5), Dev(KEnd));
    Select(LinkPen);
    Path({DevicePt(1), DeviceXY(8, 0), ProfileA()});
    Path({DevicePt(2), DeviceXY(9, 2), ProfileB()});
    SelectTextColour(BlackText);
    LabelsOfThreeViews();
    Text15_17Page1();
}

void Step1() {
    Select(ThinPen(14));
    ProfileLinks();
}

void Step2() {
    Line(ThickPen(0), DevicePt(10), DevicePt(11));
    RightAngleSign({DevicePt(14), DevicePt(16), DevicePt(15), DevicePt(17)}, Sy(1.8));
    Line(ThinPen(4), DevicePt(12), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(12), DevicePt(13)});
    Labels(I18, {LabelNear(DevicePt(11), -17, -8, "k"), LabelNear(DevicePt(12), 10, -5, "S"), LabelNear(DevicePt(13), -22, -15, "P")});
    Labels(R13, {LabelNear(DevicePt(12), 20, 3, "1"), LabelNear(DevicePt(13), -12, -7, "1")});
    Text15_17Page2();
}

void Step3() {
    Select(ThinPen(4));
    const int rays[][2] = {{0, 12}, {2, 12}, {12, 18}, {12, 19}, {1, 22}, {1, 23}};
    for (const auto& l : rays) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(18), DevicePt(19)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23)});
    Labels(I18, {LabelNear(DevicePt(18), 9, -5, "L"), LabelNear(DevicePt(19), 2, 3, "N")});
    Labels(R13, {LabelNear(DevicePt(18), 19, 3, "1"), LabelNear(DevicePt(19), 12, 11, "1")});
    Labels(R15, {LabelNear(DevicePt(21), 9, -5, "1"), LabelNear(DevicePt(20), -18, -5, "4"), LabelNear(DevicePt(22), 0, 2, "3"), LabelNear(DevicePt(23), 5, -2, "2")});
}

void Step4() {
    BaseAndHorizonLines();
    Select(LinkPen);
    for (const Pt& b : {DeviceXY(P, Base), DeviceXY(Lh, Base), DeviceXY(Nh, Base)}) Line(b, {b.x, b.y - Sy(20)});
    Line(DevicePt(P), DevicePt(P, 0, 50));
    for (const Pt& h : {DeviceXY(Lh, P), DeviceXY(Nh, P)}) Line(h, {h.x, h.y + Sy(20)});
    Select(ThinPen(4));
    Select(ColorBrush(4));
    for (const Pt& p : {DeviceXY(P, Base), DeviceXY(Lh, Base), DeviceXY(Nh, Base), DevicePt(P), DeviceXY(Lh, P), DeviceXY(Nh, P)}) Dot(p);
    Select(ColorBrush(14));
    for (const Pt& p : {DeviceXY(One, Base), DeviceXY(Two, Base), DevicePt(Three), DevicePt(Four)}) Dot(p);
    LettersHK();
    const Pt l1 = DeviceXY(Lh, Base), n1 = DeviceXY(Nh, Base), lh = DeviceXY(Lh, P), nh = DeviceXY(Nh, P), p1 = DeviceXY(P, Base);
    Labels(I18, {LabelNear(l1, -3, 4, "L"), LabelNear(n1, -3, 4, "N"), LabelNear(lh, 3, -22, "L'"),
                 LabelNear(nh, -22, -25, "N '"), LabelNear(p1, -5, 4, "P")});
    Labels(I18, {LabelNear(DevicePt(P), -3, -21, "P")});
    Labels(R13, {LabelNear(l1, 7, 12, "1"), LabelNear(n1, 8, 12, "1"), LabelNear(lh, 13, -14, "1"),
                 LabelNear(nh, -13, -16, "1"), LabelNear(p1, 5, 12, "1")});
    const Pt one = DeviceXY(One, Base), two = DeviceXY(Two, Base), three = DevicePt(Three), four = DevicePt(Four);
    Labels(R15, {LabelNear(one, 1, 3, "1"), LabelNear(two, 1, 3, "2"), LabelNear(three, -2, 3, "3"),
                 LabelNear(four, -6, 3, "4")});
}

void Step5() {
    Select(ThinPen(4));
    Line(DevicePt(Four), DeviceXY(Lh, P));
    Line(DeviceXY(One, Base), DevicePt(33));
    Dots({DevicePt(33)}, 2);
    Dot(DeviceXY(One, Base));
    Dots({DevicePt(Four)});
    Labels(I15, {LabelNear(DevicePt(33), 8, -7, "C'")});
    Labels(R11, {LabelNear(DevicePt(33), 16, 2, "1")});
}

void Step6() {
    Line(DevicePt(Three), DevicePt(P));
    Dots({DevicePt(34)}, 2);
    Dots({DevicePt(Three)});
    Labels(I15, {LabelNear(DevicePt(34), 8, -7, "E'")});
    Labels(R11, {LabelNear(DevicePt(34), 16, 2, "1")});
}

void Step7() {
    Line(DevicePt(34), DeviceXY(Nh, P));
    Line(DeviceXY(Two, Base), DevicePt(35));
    Dots({DevicePt(35), DevicePt(34)}, 2);
    Dot(DeviceXY(Two, Base));
    Labels(I15, {LabelNear(DevicePt(35), 8, -7, "A'")});
    Labels(R11, {LabelNear(DevicePt(35), 16, 2, "1")});
}

void Step8() {
    Line(DevicePt(35), DeviceXY(Lh, P));
    Line(DevicePt(33), DeviceXY(Nh, P));
    Dots({DevicePt(35), DevicePt(33), DevicePt(36)}, 2);
    Labels(I15, {LabelNear(DevicePt(36), -7, 5, "B'")});
    Labels(R11, {LabelNear(DevicePt(36), 1, 14, "1")});
}

void Step9() {
    Line(DevicePt(33), Five());
    Dots({DevicePt(33)}, 2);
    Dot(Five());
    Labels(R15, {{Five().x, Five().y, -2, 3, "5"}});
}

void Step10() {
    Select(ThickPen(5));
    Line(Five(), DevicePt(DeltaTop));
    Select(ThinPen(4));
    Dot(Five());
    DeltaZLabels();
}

void Step11() {
    Select(ThinPen(4));
    Line(DevicePt(DeltaTop), DeviceXY(Nh, P));
    Line(ThickPen(5), DevicePt(33), DevicePt(38));
    Line(DevicePt(36), DevicePt(39));
    Dots(ThinPen(4), NoBrush, {DevicePt(33), DevicePt(36)}, 2);
    Labels(I15, {LabelNear(DevicePt(38), 7, -10, "C'"), LabelNear(DevicePt(39), -5, -17, "B'")});
}

void Perspective() { Path(ThickPen(4), {DevicePt(38), DevicePt(39), DevicePt(35), DevicePt(34), DevicePt(38)}); }

void Step12() {
    Perspective();
    Dots(ThinPen(4), NoBrush, {DevicePt(34), DevicePt(35)}, 2);
}

void Step13() {
    Select(ColorBrush(4));
    Line(ThinPen(4), DevicePt(38), DevicePt(Lp));
    Line(DevicePt(39), DevicePt(Lp));
    Dots({DevicePt(Lp)}, 2);
    const Pt nh = DeviceXY(Nh, P);
    Labels(I18, {LabelNear(DevicePt(Lp), 7, -10, "L'")});
    Labels(I18, {LabelNear(nh, -2, -25, "= N '")});
    Text15_17Page3();
}

void Step14() {
    Select(LinkPen);
    Line(DevicePt(Lp), DeviceXY(Lp, Base));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dots({DevicePt(Lp)}, 2);
    Dot(DeviceXY(Nh, P), 2);
    Dot(DeviceXY(Nh, Base), 2);
}

void Step15() {
    Select(ThickPen(9));
    Line(DevicePt(Lp), DeviceXY(Nh, P));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(Lp)}, 2);
    Dot(DeviceXY(Nh, P), 2);
}

void Step16() {
    ClearScreen();
    GivenRectangleViews();
    Perspective();
    Line(ThickPen(0), DevicePt(10), DevicePt(11));
    BaseAndHorizonLines();
    Select(LinkPen);
    for (const Pt& p : {DevicePt(Lp), DeviceXY(Nh, P), DevicePt(P)}) Line(p, {p.x, p.y + Sy(20)});
    Select(ThickPen(9));
    Line(DevicePt(Lp), DeviceXY(Nh, P));
    RightAngleSign({DevicePt(14), DevicePt(16), DevicePt(15), DevicePt(17)}, Sy(1.8));
    Select(ThickPen(5));
    Line(Five(), DevicePt(DeltaTop));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    const Pt nh = DeviceXY(Nh, P);
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(12), DevicePt(18));
    Line(DevicePt(12), DevicePt(19));
    Line(DevicePt(34), nh);
    Line(DevicePt(39), nh);
    Line(DevicePt(38), DevicePt(Lp));
    Line(DevicePt(39), DevicePt(Lp));
    Line(DevicePt(DeltaTop), DevicePt(38));
    Dots({DevicePt(12), DevicePt(13), DevicePt(18), DevicePt(19), DevicePt(P)});
    Dot(nh);
    Dots({DevicePt(Lp)}, 2);
    Select(ColorBrush(14));
    Dot(Five());
    Labels(I18, {LabelNear(DevicePt(Lp), 7, -10, "L'")});
    LabelsOfThreeViews();
    Labels(I18, {LabelNear(DevicePt(11), -17, -8, "k"), LabelNear(DevicePt(12), 10, -5, "S"), LabelNear(DevicePt(13), -22, -15, "P"), LabelNear(DevicePt(18), 9, -5, "L"), LabelNear(DevicePt(19), 2, 3, "N")});
    LettersHK();
    Labels(I18, {LabelNear(nh, -12, -20, "N '")});
    Labels(I18, {LabelNear(DevicePt(P), -3, -21, "P")});
    Labels(R13, {LabelNear(DevicePt(12), 20, 3, "1"), LabelNear(DevicePt(13), -12, -7, "1"), LabelNear(DevicePt(18), 19, 3, "1"), LabelNear(DevicePt(19), 12, 11, "1")});
    DeltaZLabels();
    Labels(I15, {LabelNear(DevicePt(38), 7, -10, "C'"), LabelNear(DevicePt(39), -5, -17, "B'"), LabelNear(DevicePt(34), -15, -2, "E'"), LabelNear(DevicePt(35), -15, -2, "A'")});
    Labels(R15, {{Five().x, Five().y, -2, 3, "5"}});
    Text15_17Page4();
}

// ------------------------------------------------- stage 2: the circle

void Step17() {
    Select(ColorBrush(14));
    Line(ThinPen(4), DevicePt(34), DevicePt(39));
    Line(DevicePt(35), DevicePt(38));
    Dots(ThinPen(4), NoBrush, {DevicePt(45)}, 2);
}

// The arc about slot c of radius r from the direction of slot a
// counterclockwise to that of slot b.
void SwingArc(int c, double r, int a, int b) {
    const Pt o = DevicePt(c), from = DevicePt(a), to = DevicePt(b);
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(r), Sy(r)), {from.x, from.y}, {to.x, to.y});
}

void Step18() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    SwingArc(18, SwingRadius18, 41, 12);
    Dots({DevicePt(41)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(12)});
    Labels(I18, {LabelNear(DevicePt(41), -5, 6, "U")});
    Labels(R13, {LabelNear(DevicePt(41), 5, 16, "1")});
}

void Step19() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    SwingArc(19, SwingRadius19, 12, 42);
    Dots({DevicePt(42)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(12)});
    Labels(I18, {LabelNear(DevicePt(42), 10, -7, "V")});
    Labels(R13, {LabelNear(DevicePt(42), 18, 3, "1")});
}

void Step20() {
    Select(ThinPen(0));
    Path({DevicePt(44), DevicePt(44, 30, 30), DevicePt(44, 50, 30)});
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(43), DevicePt(44)});
    Labels(I18, {LabelNear(DevicePt(43), -5, -20, "U '"), LabelNear(DevicePt(44), 35, 11, "V '")});
}

Pt E0() { return DeviceXY(48, Base); }

void Step21() {
    Select(ThinPen(9));
    Line(DevicePt(43), E0());
    Line(DevicePt(43), DevicePt(49));
    Select(ThinPen(4));
    PathTo(DevicePt(DeltaTop));
    Select(ThickPen(4));
    Line(E0(), DevicePt(49));
    Dots(ThinPen(9), NoBrush, {DevicePt(43)});
}

void Step22() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    const Pt o = DevicePt(50);
    DrawEllipseArcBetweenSlopes(o.x, o.y, Sy(CircleRadius), Sy(CircleRadius), SquareSideSlope, SquareSideSlope, SecondToFirst);
    Dots({DevicePt(50), DevicePt(51), DevicePt(52)}, 2);
}

void Step23() {
    Select(ThinPen(9));
    for (int i : {50, 51, 52}) Line(DevicePt(i), DevicePt(43));
    Dots(ThinPen(4), NoBrush, {DevicePt(50), DevicePt(51), DevicePt(52)}, 2);
}

void Step24() {
    Select(ThinPen(14));
    Line(DevicePt(43), E0());
    for (int i : {50, 51, 52}) Line(DevicePt(i), DevicePt(43));
    // The white lines cross the letter of B': it is printed again.
    Labels(I15, {LabelNear(DevicePt(39), -5, -17, "B'")});
    Select(ThinPen(9));
    for (int k = 0; k < 3; ++k) Line(DevicePt(50 + k), DevicePt(53 + k));
    Dots(ThinPen(4), NoBrush, {DevicePt(50), DevicePt(51), DevicePt(52)}, 2);
}

void Step25() {
    Select(ThinPen(4));
    for (int i : {53, 54, 55}) Line(DevicePt(i), DeviceXY(Nh, P));
    Dots(ThinPen(4), NoBrush, {DevicePt(45)}, 2);
}

void Step26() {
    Select(ThinPen(14));
    for (int i : {53, 54, 55}) Line(DevicePt(i), DeviceXY(Nh, P));
    Select(ThinPen(4));
    for (int k = 0; k < 3; ++k) Line(DevicePt(53 + k), DevicePt(56 + k));
    Dots(ThinPen(4), NoBrush, {DevicePt(45)}, 2);
}

void Step27() {
    Select(ColorBrush(14));
    Line(ThinPen(4), DevicePt(Lp), DevicePt(46));
    Dots(ThinPen(4), NoBrush, {DevicePt(45)}, 2);
}

void Step28() {
    Line(ThinPen(9), DevicePt(44), DevicePt(47));
    Dots(ThinPen(4), NoBrush, {DevicePt(47)}, 2);
}

void Step29() {
    Line(ThinPen(14), DevicePt(44), DevicePt(47));
    Line(ThinPen(9), DevicePt(46), DevicePt(47));
    Dots(ThinPen(4), NoBrush, {DevicePt(47)}, 2);
}

void Step30() {
    Select(ThinPen(4));
    const Pt o = DevicePt(47);
    DrawEllipseArcBetweenSlopes(o.x, o.y, Sx(CircleRadius), Sy(CircleRadius), 0, 0, SecondToFirst);
    Dots({DevicePt(47), DevicePt(60), DevicePt(61)}, 2);
}

void Step31() {
    Line(ThinPen(9), DevicePt(60), DevicePt(44));
    Line(DevicePt(61), DevicePt(44));
    Dots(ThinPen(4), NoBrush, {DevicePt(60), DevicePt(61)}, 2);
}

void Step32() {
    Line(ThinPen(14), DevicePt(60), DevicePt(44));
    Line(DevicePt(61), DevicePt(44));
    Line(ThinPen(9), DevicePt(60), DevicePt(62));
    Line(DevicePt(61), DevicePt(63));
    Dots(ThinPen(4), NoBrush, {DevicePt(60), DevicePt(61)}, 2);
}

void Step33() {
    Line(ThinPen(4), DevicePt(62), DevicePt(Lp));
    Line(DevicePt(63), DevicePt(Lp));
}

void Step34() {
    Line(ThinPen(14), DevicePt(39), DevicePt(34));
    Line(DevicePt(38), DevicePt(35));
    Path(ThickPen(2), {DevicePt(70), DevicePt(71), DevicePt(73), DevicePt(72), DevicePt(70)});
    Dots(ThinPen(4), NoBrush, {DevicePt(45), DevicePt(74)}, 2);
    for (int i : {75, 76, 77}) Dot(DevicePt(i, 0.5, 0), 2);
}

Pt Low(int i) { return DeviceXY(i, 64); }

void Step35() {
    Select(LinkPen);
    Path({DevicePt(60), Low(60), Low(61), DevicePt(61)});
    Select(ThinPen(4));
    Line(DevicePt(47), Low(60));
    Line(DevicePt(47), Low(61));
    Dots({DevicePt(47), DevicePt(60), DevicePt(61), DevicePt(65), DevicePt(66)}, 2);
}

void Step36() {
    Select(LinkPen);
    Line(DevicePt(65), DeviceXY(65, Base));
    Line(DevicePt(66), DeviceXY(66, Base));
    Select(ThinPen(9));
    Line(DeviceXY(65, Base), DevicePt(44));
    Line(DeviceXY(66, Base), DevicePt(44));
    Dots(ThinPen(4), NoBrush, {DevicePt(65), DevicePt(66)}, 2);
}

void Step37() {
    Select(ThinPen(14));
    Line(DeviceXY(65, Base), DevicePt(44));
    Line(DeviceXY(66, Base), DevicePt(44));
    Select(ThinPen(9));
    Line(DeviceXY(65, Base), DevicePt(67));
    Line(DeviceXY(66, Base), DevicePt(68));
}

void Step38() {
    Line(ThinPen(4), DevicePt(70), DevicePt(73));
    Line(DevicePt(71), DevicePt(72));
    Dots(ThinPen(4), NoBrush, {DevicePt(45)}, 2);
}

void Step39() {
    Line(ThinPen(4), DevicePt(67), DevicePt(Lp));
    Line(DevicePt(68), DevicePt(Lp));
    Dot(DevicePt(78, 0.5, 0), 2);
    Dot(DevicePt(79, 0, 0.5), 2);
    Dot(DevicePt(80, 0.5, 0.5), 2);
    Dot(DevicePt(81, 0.5, 0.5), 2);
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
    Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35,
    Step36, Step37, Step38, Step39,
    // Steps 40 to 47 draw nothing: they only count.
};

}  // namespace

void Illustration15_17() { RunStep(Steps); }
