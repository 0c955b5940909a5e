// Illustration 15.27: the reconstruction of a perspective.  A convex
// quadrilateral whose opposite sides meet on the horizon is taken as the
// perspective of a given parallelogram (steps 0-27) and of a given square
// (steps 28-55): from the drawing alone the steps find the true ratio on a
// side by a point of the horizon, the plan S1 of the viewpoint, the picture
// base in plan and in perspective and the principal point.  Then (steps
// 56-72) the perspective of a right circular cone is built on a given base
// ellipse, from the trapezium of its tangents taken as a square.  Points in
// design units in tx, ty; every step draws from the device copy that the
// first step of its construction made.
#include "chapters/ch15/ch15_27.h"

#include <vector>

namespace {


const Drawing d(DesignUnits);

constexpr double R = 2.5;  // the radius of a point mark

#define I17 17, Times, Italic
#define I16 16, Times, Italic
#define N16 16, Times, Regular
#define N15 15, Times, Regular
#define N13 13, Times, Regular

// ------------------------------------------ the quadrilateral and its plan
// The horizon's ends (HorizonEnd only an x), in both scenes.
enum : int { HorizonStart, HorizonEnd };

// The vanishing points L and F, the quadrilateral ABCE; the point 1 on BC
// at the height of E, B, C and 1 moved right and projected from K onto the
// frontal line through 1 (the points 2 and 3); 8 and P1 of the picture.
// The plan A'B'C'E' (A1 ... E1), the points 3, 1 and 1' of the division of
// B'C', the plan of the frontal line E'1' (the foot of the perpendicular
// from A', its ends); the auxiliary drawing (E', 1', 1, 5, 4 copied, 4'
// and 5' found); 4', 5', S1, 6', 7', the picture base k in plan, 8', 9',
// P1 in plan; the quadrilateral's corners A, B, C, E again from Outline on.
// clang-format off
enum Quad {
    VanishL = 2, VanishF, A, C, B, E, One, BMoved, K, CMoved, OneMoved, Two, Three, Eight, P1,
    A1 = 20, B1, C1, E1, PlanThree, PlanOne, PlanOnePrime, FrontalFoot, FrontalStart, FrontalEnd,
    CopyE, CopyOnePrime, CopyOne, CopyFive, CopyFour, CopyFourPrime, CopyFivePrime,
    FourPrime = 40, FivePrime, S1, SixPrime, SevenPrime, PlanBaseStart, PlanBaseEnd, EightPrime, NinePrime,
    P1Plan = 50, Outline = 60,
};
// clang-format on

// The given data of a reconstruction: the left end of the horizon, from
// which the quadrilateral is laid out; the plan A'B'C'E' as A' below E and
// the sides from A' and B' (times the scale); where the auxiliary drawing
// of the frontal line starts.  A square has B'C' and A'E' vertical.
struct Given {
    Pt origin;
    double planDrop;
    Pt side, fromB, fromA;
    bool square;
    double frameX;
};
const Given Parallelogram = {{15, 160}, 20, {175, 0}, {-30, 100}, {-30, 100}, false, 60};
const Given Square = {{30, 60}, 30, {140, 0}, {0, 140}, {0, 140}, true, 70};

// The second task, the square, runs from step 28 on.
bool SquareTask() { return StepIndex >= 28; }

void ComputeQuadrilateral(const Given& g) {
    const double s = 0.98;
    d.Set(HorizonStart, g.origin);
    d.Set(HorizonEnd, g.origin.x + 410 * s, g.origin.y + 230 * s);
    d.Set(VanishL, g.origin.x + 30 * s, g.origin.y);
    d.Set(VanishF, g.origin.x + 350 * s, g.origin.y);
    const double offset = 100 * s;
    d.Set(A, g.origin.x + offset, g.origin.y + offset);
    d.Set(C, tx[A] + 110 * s, ty[A] + 10 * s);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    d.Meet(E, VanishL, d.Slope(VanishL, A), VanishF, d.Slope(VanishF, C));
    const int outline[] = {A, B, C, E};
    for (int i = 0; i < 4; ++i) d.Set(Outline + i, d.Stored(outline[i]));
    // Point 1 on BC at the height of E; B, C and 1 moved right, projected
    // from K onto the frontal line through 1 (points 2 and 3).
    MeetLevel(One, VanishL, d.Slope(VanishL, C), ty[E]);
    d.Set(BMoved, tx[B] + 240 * s, ty[B]);
    d.Set(CMoved, tx[C] + 240 * s, ty[C]);
    d.Set(OneMoved, tx[One] + 240 * s, ty[One]);
    d.Set(K, tx[VanishF] + 40 * s, g.origin.y);
    MeetLevel(Two, K, d.Slope(K, BMoved), ty[OneMoved]);
    MeetLevel(Three, K, d.Slope(K, CMoved), ty[OneMoved]);
    // The plan, and on it 1', dividing B'C' as 1 divides BC.
    d.Set(A1, tx[VanishF] + 30 * s, ty[E] + g.planDrop * s);
    d.Set(B1, tx[A1] + g.side.x * s, ty[A1] + g.side.y * s);
    d.Set(C1, tx[B1] + g.fromB.x * s, ty[B1] + g.fromB.y * s);
    d.Set(E1, tx[A1] + g.fromA.x * s, ty[A1] + g.fromA.y * s);
    const double carrySlope = 1.0 / 3;
    PointAlong(d, PlanThree, B1, carrySlope, tx[Three] - tx[Two], LargerX);
    PointAlong(d, PlanOne, PlanThree, carrySlope, tx[OneMoved] - tx[Three], LargerX);
    const double slopeFromThree = d.Slope(PlanThree, C1);
    if (g.square) d.Set(PlanOnePrime, tx[C1], LineYAt(tx[PlanOne], ty[PlanOne], slopeFromThree, tx[C1]));
    else d.Meet(PlanOnePrime, B1, d.Slope(B1, C1), PlanOne, slopeFromThree);
    // E'1', the plan of the frontal line, drawn from 40 beyond the foot of
    // the perpendicular from A' to 20 beyond 1'.
    const double m = d.Slope(E1, PlanOnePrime);
    d.Meet(FrontalFoot, A1, -1 / m, E1, m);
    PointAlong(d, FrontalStart, FrontalFoot, m, 40, SmallerX);
    PointAlong(d, FrontalEnd, PlanOnePrime, m, 20, LargerX);
    // The auxiliary drawing: the frontal line E1 with 5 and 4 copied from
    // CopyE, carried onto a copy of E'1' by parallels to 1-1'.
    d.Set(CopyE, g.frameX, 395);
    d.Set(CopyOnePrime, tx[CopyE] + tx[PlanOnePrime] - tx[E1], ty[CopyE] + ty[PlanOnePrime] - ty[E1]);
    d.Set(CopyOne, tx[CopyE] + tx[One] - tx[E], ty[CopyE]);
    d.Set(CopyFive, tx[CopyE] + tx[A] - tx[E], ty[CopyE]);
    d.Set(CopyFour, tx[CopyE] + tx[C] - tx[E], ty[CopyE]);
    const double copySlope = d.Slope(CopyOne, CopyOnePrime);
    d.Meet(CopyFourPrime, CopyFour, copySlope, CopyE, m);
    d.Meet(CopyFivePrime, CopyFive, copySlope, CopyE, m);
    d.Set(FourPrime, tx[CopyFourPrime] - tx[CopyE] + tx[E1], ty[CopyFourPrime] - ty[CopyE] + ty[E1]);
    d.Set(FivePrime, tx[CopyFivePrime] - tx[CopyE] + tx[E1], ty[CopyFivePrime] - ty[CopyE] + ty[E1]);
    const double toA = d.Slope(A1, FivePrime), toC = d.Slope(C1, FourPrime);
    d.Meet(S1, FivePrime, toA, FourPrime, toC);
    // 6' and 7' fix the picture base in plan; 8', 9', point 8, P1.
    PointAlong(d, SixPrime, FivePrime, m, tx[C] - tx[A], LargerX);
    d.Meet(SevenPrime, SixPrime, toA, FourPrime, toC);
    PointAlong(d, PlanBaseStart, SevenPrime, m, 180, SmallerX);
    PointAlong(d, PlanBaseEnd, SevenPrime, m, 180, LargerX);
    if (g.square) d.Set(EightPrime, tx[E1], LineYAt(tx[SevenPrime], ty[SevenPrime], m, tx[E1]));
    else d.Meet(EightPrime, E1, d.Slope(E1, A1), SevenPrime, m);
    d.Meet(NinePrime, S1, d.Slope(S1, EightPrime), FourPrime, m);
    double carried = Distance(d, EightPrime, SevenPrime);
    d.Set(Eight, tx[C] - carried, LineYAt(tx[A], ty[A], d.Slope(A, E), tx[C] - carried));
    d.Meet(P1Plan, S1, -1 / m, SevenPrime, m);
    carried = Distance(d, P1Plan, EightPrime);
    d.Set(P1, tx[Eight] - carried, ty[Eight]);
    CopyTableToDevice(0, 99);
}

// The points of the perspective that have no entry.
Pt PointFour() { return DeviceXY(C, E); }
Pt PointFive() { return DeviceXY(A, E); }
Pt PointNine() { return DeviceXY(Eight, E); }
Pt PointP() { return DeviceXY(P1, HorizonStart); }

// The right part of the text band, where each new page of the right
// column goes (blanked also while the text is hidden).
void BlankRightPart() { WhiteRectPx(Trunc(Sx(370)), 0, ScreenWidth, Trunc(Sy(150))); }

// The given figure: horizon, vanishing points, the quadrilateral and the
// plan filled pale green.
void GivenQuadrilateral() {
    const bool square = SquareTask();
    Line(ThickPen(Black), DevicePt(HorizonStart), DeviceXY(HorizonEnd, HorizonStart));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(VanishL), DevicePt(VanishF)}, R);
    Line(DevicePt(A), DevicePt(VanishL));
    Line(DevicePt(B), DevicePt(VanishL));
    Line(DevicePt(B), DevicePt(VanishF));
    Line(DevicePt(C), DevicePt(VanishF));
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    PolygonOf({DevicePt(Outline), DevicePt(Outline + 1), DevicePt(Outline + 2), DevicePt(Outline + 3)});
    PolygonOf({DevicePt(A1), DevicePt(B1), DevicePt(C1), DevicePt(E1)});
    SelectTextColour(BlackText);
    Labels(18, Times, Italic, {LabelNear(DevicePt(HorizonStart), -2, 3, "h")});
    Labels(I16, {LabelNear(DevicePt(A), -15, -6, "A"), LabelNear(DevicePt(B), -2, -20, "B"),
                 LabelNear(DevicePt(C), -3, -20, "C"), LabelNear(DevicePt(E), -2, -21, "E"),
                 LabelNear(DevicePt(VanishL), -6, 4, "L"), LabelNear(DevicePt(VanishF), -2, 4, "F"),
                 LabelNear(DevicePt(A1), square ? 5.0 : 3.0, 3, "A'"), LabelNear(DevicePt(B1), -18, 3, "B'"),
                 LabelNear(DevicePt(C1), square ? -20.0 : -17.0, -18, "C '"), LabelNear(DevicePt(E1), 8, -18, "E '")});
}

void ParallelogramGiven() {
    SetCaption("    15.27    Реконструкция  перспективы");
    ComputeQuadrilateral(Parallelogram);
    GivenQuadrilateral();
    Text15_27Page1();
    Text15_27Page2();
}

void SquareGiven() {
    ComputeQuadrilateral(Square);
    ClearScreen();
    GivenQuadrilateral();
    Text15_27Page15();
}

void HorizonPoint1() {
    if (!SquareTask()) WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(130)));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(E), DevicePt(One));
    Line(DevicePt(C), DevicePt(One));
    Dots({DevicePt(One)}, R);
    Labels(N15, {LabelNear(DevicePt(One), -3, -18, "1")});
    if (SquareTask()) return;
    Text15_27Page3();
    Text15_27Page4();
}

void SideBCMoved() {
    Line(ThickPen(DarkBlue), DevicePt(BMoved), DevicePt(CMoved));
    Select(ThinPen(DarkBlue));
    PathTo(DevicePt(OneMoved));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BMoved), DevicePt(CMoved), DevicePt(OneMoved)}, R);
    Labels(I16, {LabelNear(DevicePt(BMoved), -15, -17, "B"), LabelNear(DevicePt(CMoved), 2, -18, "C")});
    Labels(N15, {LabelNear(DevicePt(OneMoved), -3, -18, "1")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page5();
}

void PointsKAnd2() {
    Path(ThinPen(DarkBlue), {DevicePt(K), DevicePt(Two), DevicePt(OneMoved)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OneMoved), DevicePt(Two), DevicePt(K), DevicePt(BMoved)}, R);
    Labels(I16, {LabelNear(DevicePt(K), -13, 4, "K")});
    Labels(N15, {LabelNear(DevicePt(Two), -12, -17, "2")});
}

void Point3() {
    Line(ThinPen(DarkBlue), DevicePt(K), DevicePt(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K), DevicePt(CMoved), DevicePt(Three)}, R);
    Labels(N15, {LabelNear(DevicePt(Three), 2, -17, "3")});
}

void TrueRatio() {
    Line(ThickPen(DarkBlue), DevicePt(Two), DevicePt(Three));
    Line(ThickPen(Red), DevicePt(OneMoved), DevicePt(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OneMoved), DevicePt(Two), DevicePt(Three)}, R);
}

void PlanRatio() {
    Line(ThickPen(DarkBlue), DevicePt(B1), DevicePt(PlanThree));
    Line(ThickPen(Red), DevicePt(PlanThree), DevicePt(PlanOne));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(PlanThree), DevicePt(PlanOne)}, R);
    Labels(N15, {LabelNear(DevicePt(PlanOne), 2, -17, "1"), LabelNear(DevicePt(PlanThree), 2, -17, "3")});
}

void PlanLine3C() {
    Line(ThinPen(DarkBlue), DevicePt(PlanThree), DevicePt(C1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanThree), DevicePt(C1)}, R);
}

void PlanPoint1Prime() {
    Line(ThickPen(Red), DevicePt(C1), DevicePt(PlanOnePrime));
    Line(ThinPen(DarkBlue), DevicePt(PlanOne), DevicePt(PlanOnePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanOne), DevicePt(PlanOnePrime), DevicePt(C1)}, R);
    if (SquareTask()) Labels(N15, {LabelNear(DevicePt(PlanOnePrime), 8, -9, "1'")});
    else Labels(N15, {LabelNear(DevicePt(PlanOnePrime), -8, -18, "1'")});
}

void PlanFrontal() {
    Line(ThinPen(DarkBlue), DevicePt(FrontalStart), DevicePt(FrontalEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E1), DevicePt(PlanOnePrime)}, R);
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page6();
}

void Points4And5() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(A), PointFive());
    Line(DevicePt(C), PointFour());
    Line(PointFive(), DevicePt(E));
    Dots({PointFive(), DevicePt(E), PointFour()}, R);
    Labels(N15, {LabelNear(PointFour(), 6, -16, "4"), LabelNear(PointFive(), -10, -16, "5")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page7();
}

void CopiedE() {
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(CopyE), DevicePt(CopyOnePrime));
    Line(DevicePt(CopyE), DeviceXY(CopyOne, CopyE));
    Dots({DevicePt(CopyE), DevicePt(CopyOnePrime), DevicePt(CopyOne)}, R);
    Labels(N15, {LabelNear(DevicePt(CopyOnePrime), -3, 4, "1'"), LabelNear(DevicePt(CopyOne), -3, -18, "1")});
    Labels(I16, {LabelNear(DevicePt(CopyE), -2, -20, SquareTask() ? "E '" : "E'")});
}

void CopiedPoints4And5() {
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(CopyE), DeviceXY(CopyFive, CopyE));
    Dots({DevicePt(CopyE), DeviceXY(CopyFive, CopyE), DeviceXY(CopyFour, CopyE)}, R);
    Labels(N15, {LabelNear(DevicePt(CopyFive), -3, 4, "5"), LabelNear(DevicePt(CopyFour), -3, -18, "4")});
}

void CopiedPoint1Ordinate() {
    Line(ThinPen(DarkBlue), DevicePt(CopyOne), DevicePt(CopyOnePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CopyOne), DevicePt(CopyOnePrime)}, R);
}

void CopiedPrimes4And5() {
    Line(ThinPen(DarkBlue), DevicePt(CopyFour), DevicePt(CopyFourPrime));
    Line(DevicePt(CopyFive), DevicePt(CopyFivePrime));
    Line(DevicePt(CopyE), DevicePt(CopyFivePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CopyFour), DevicePt(CopyFourPrime), DevicePt(CopyFive), DevicePt(CopyFivePrime), DevicePt(CopyE)},
         R);
    Labels(N15, {LabelNear(DevicePt(CopyFourPrime), -3, 4, "4'"), LabelNear(DevicePt(CopyFivePrime), -3, -18, "5'")});
}

// The mark of 4' in the plan: moved (2, 1) in the first task.
Pt MarkFourPrime() { return SquareTask() ? DevicePt(FourPrime) : DevicePt(FourPrime, 2, 1); }

void PlanPoints4And5() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkFourPrime(), DevicePt(FivePrime)}, R);
    if (SquareTask())
        Labels(N15, {LabelNear(DevicePt(FourPrime), -2, 4, "4'"), LabelNear(DevicePt(FivePrime), -15, -5, "5'")});
    else Labels(N15, {LabelNear(DevicePt(FourPrime), 1, -17, "4'"), LabelNear(DevicePt(FivePrime), -3, -20, "5'")});
}

void PlanViewpointS1() {
    Line(ThinPen(DarkBlue), DevicePt(A1), DevicePt(S1));
    Line(DevicePt(C1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C1), MarkFourPrime(), DevicePt(FivePrime), DevicePt(S1)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(S1), -18, -10, "S")});
    Labels(N13, {LabelNear(DevicePt(S1), -10, 0, "1")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page8();
}

// The mark of 6': moved (1, 0) in the first task.
Pt MarkSixPrime() { return SquareTask() ? DevicePt(SixPrime) : DevicePt(SixPrime, 1, 0); }

void PlanPoint6() {
    Dots(ThinPen(Red), ColorBrush(White), {MarkSixPrime()}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFour(), PointFive()}, R);
    Labels(N15, {LabelNear(DevicePt(SixPrime), -3, -18, "6'")});
}

void PlanPoint7() {
    Line(ThinPen(DarkBlue), DevicePt(SixPrime), DevicePt(SevenPrime));
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(SixPrime, 1, 0)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SevenPrime, 0, 1)}, R);
    Labels(N15, {LabelNear(DevicePt(SevenPrime), -5, 5, "7'")});
}

void PlanBase() {
    Line(ThickPen(Black), DevicePt(PlanBaseStart), DevicePt(PlanBaseEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SevenPrime)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(PlanBaseStart), -8, 3, "k")});
}

void PlanPoint8() {
    Line(ThinPen(DarkBlue), DevicePt(E1), DevicePt(EightPrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(EightPrime, 0, 1)}, R);
    Labels(N15, {LabelNear(DevicePt(EightPrime), -2, SquareTask() ? 6.0 : 5.0, "8'")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page9();
}

void Point9() {
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(PointNine(), 4, 2, "9")});
}

void Point8() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(E), DevicePt(Eight), PointNine()});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight)}, R);
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(DevicePt(Eight), 0, 2, "8")});
}

void PlanPoint9() {
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(NinePrime));
    if (SquareTask()) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(EightPrime), DevicePt(S1)}, R);
        Dots(ThinPen(Red), ColorBrush(White), {DevicePt(NinePrime)}, R);
        Labels(N15, {LabelNear(DevicePt(NinePrime), -2, 4, "9'")});
    } else {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(EightPrime, 0, 1), DevicePt(NinePrime), DevicePt(S1)}, R);
        Labels(N15, {LabelNear(DevicePt(NinePrime), -2, 2, "9'")});
    }
}

void PictureBase() {
    Line(ThickPen(Black), DeviceXY(HorizonStart, Eight), DeviceXY(VanishF, Eight));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight)}, R);
    Labels(18, Times, Italic, {LabelNear(DeviceXY(HorizonStart, Eight), 2, -18, "k")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page10();
}

void PlanPrincipalPoint() {
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(P1Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S1), DevicePt(P1Plan)}, R);
    if (SquareTask()) {
        Labels(18, Times, Italic, {LabelNear(DevicePt(P1Plan), -10, -27, "P")});
        Labels(N13, {LabelNear(DevicePt(P1Plan), -1, -17, "1")});
    } else {
        Labels(18, Times, Italic, {LabelNear(DevicePt(P1Plan), 2, -20, "P")});
        Labels(N13, {LabelNear(DevicePt(P1Plan), 11, -10, "1")});
    }
}

void PrincipalPointP1() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1)}, R);
    if (SquareTask()) {
        Labels(18, Times, Italic, {LabelNear(DevicePt(P1), -15, 3, "P")});
        Labels(N13, {LabelNear(DevicePt(P1), -6, 13, "1")});
    } else {
        Labels(18, Times, Italic, {LabelNear(DevicePt(P1), 5, -23, "P")});
        Labels(N13, {LabelNear(DevicePt(P1), 15, -13, "1")});
    }
}

void PrincipalPoint() {
    if (SquareTask()) {
        // Only two stubs of the vertical: under P and over P1.
        Line(ThinPen(DarkGreen), PointP(), {PointP().x, PointP().y + Sy(30)});
        Line(DevicePt(P1), {DevicePt(P1).x, DevicePt(P1).y - Sy(12)});
    } else {
        Line(ThinPen(DarkBlue), DevicePt(P1), PointP());
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointP(), DevicePt(P1)}, R);
    if (SquareTask()) Labels(18, Times, Italic, {LabelNear(PointP(), -2, -22, "P")});
    else Labels(18, Times, Italic, {LabelNear(PointP(), 2, -20, "P")});
}

// ------------------------------------------------------------ the cone
// P, the base ellipse's centre and the end of its axis, the points where
// the tangents touch it, the trapezium EACB of the tangents, the distance
// point D; E and C carried along the rays from P onto the picture base;
// OneAndHeight holds the x of the point 1 on the base and the y of the
// height's top; the base's centre 0 and ApexLevel (only a y); the bars of
// 2R and H; the ends of the outline generators on the ellipse.
// clang-format off
enum Cone {
    P = 2, Centre, AxisEnd, TouchC, TouchD, TouchB, TouchA, ConeE, ConeA, ConeC, ConeB, D,
    EBeyond, CBeyond, OneAndHeight, BaseCentre, ApexLevel, RadiusBarStart, RadiusBarEnd, HeightBarStart, HeightBarEnd,
    GeneratorEnd1, GeneratorEnd2,
};
// clang-format on
enum ConePlan { PlanE = 50, PlanA, PlanB, PlanC, PlanS, PlanE1, PlanC1, PlanO, Plan1 };

// The ellipse points where the tangents touch and the generators end.
struct EllipsePoint {
    int slot, point;
};
const EllipsePoint Touching[] = {{TouchC, 346}, {TouchD, 724},        {TouchB, 76},
                                 {TouchA, 575}, {GeneratorEnd1, 425}, {GeneratorEnd2, 761}};
// The ellipse of the cone's base: 1001 points in whole design units.
std::vector<POINT> ConeBase;

void ComputeConeScene() {
    const double s = 1.2;
    d.Set(HorizonStart, 20, 140);
    tx[HorizonEnd] = tx[HorizonStart] + 330;
    d.Set(P, tx[HorizonStart] + 30, 140);
    d.Set(Centre, 20 + 100 * s, 140 + 150 * s);
    d.Set(AxisEnd, tx[Centre] - 30, ty[Centre] - 40);
    const double axisSlope = d.Slope(Centre, AxisEnd);
    const double semiAxisA = 60 * s;
    const double semiAxisB = 45 * s;
    ConeBase = EllipsePoints(tx[Centre], ty[Centre], semiAxisA, semiAxisB, axisSlope, 500);
    for (const EllipsePoint& e : Touching) d.Set(e.slot, ConeBase[e.point].x, ConeBase[e.point].y);
    // The trapezium of the tangents: a, b horizontal, c, d through P.
    const double tangentCSlope = d.Slope(P, TouchC);
    const double tangentDSlope = d.Slope(P, TouchD);
    MeetLevel(ConeE, P, tangentCSlope, ty[TouchB]);
    MeetLevel(ConeA, P, tangentCSlope, ty[TouchA]);
    MeetLevel(ConeC, P, tangentDSlope, ty[TouchB]);
    MeetLevel(ConeB, P, tangentDSlope, ty[TouchA]);
    // The diagonal E-B gives the distance point (kept 2 short of it).
    const double diagonalSlope = d.Slope(ConeE, ConeB);
    MeetLevel(D, ConeE, diagonalSlope, 140);
    tx[D] -= 2;
    Lerp(d, EBeyond, P, ConeE, 1.3);
    Lerp(d, CBeyond, P, ConeC, 1.3);
    // Half the side, the radius and the height of the cone.
    const double halfSide = (tx[ConeC] - tx[ConeE]) / 2;
    const double radius = 1.25 * halfSide;
    const double height = 2.75 * halfSide;
    MeetLevel(OneAndHeight, ConeE, diagonalSlope, ty[CBeyond]);
    ty[OneAndHeight] = ty[CBeyond] - height;
    const double sideSlope = d.Slope(ConeA, ConeC);
    d.Meet(BaseCentre, ConeE, diagonalSlope, ConeA, sideSlope);
    const double slopeToD = d.Slope(OneAndHeight, D);
    ty[ApexLevel] = ty[OneAndHeight] + slopeToD * (tx[BaseCentre] - tx[OneAndHeight]);
    d.Set(RadiusBarStart, 70, 500);
    d.Set(RadiusBarEnd, 70 + 2 * radius, 500);
    d.Set(HeightBarStart, 70, 535);
    d.Set(HeightBarEnd, 70 + height, 535);
    // The plan of the square with E'C' on the picture base, and S1 the
    // principal distance PD below it.
    d.Set(PlanE, 500, ty[ConeC]);
    d.Set(PlanA, 500, ty[PlanE] - 2 * halfSide);
    d.Set(PlanB, 500 + 2 * halfSide, ty[PlanA]);
    d.Set(PlanC, tx[PlanB], ty[PlanE]);
    d.Set(PlanS, tx[PlanE] - (tx[ConeE] - tx[P]), ty[PlanE] + (tx[D] - tx[P]));
    Lerp(d, PlanE1, PlanS, PlanE, 1.3);
    Lerp(d, PlanC1, PlanS, PlanC, 1.3);
    d.Set(PlanO, (tx[PlanE1] + tx[PlanC1]) / 2, ty[PlanE1] - (tx[PlanC1] - tx[PlanE1]) / 2);
    const Pt plan1 = IntersectLines({tx[PlanO], ty[PlanO]}, d.Slope(PlanO, PlanE1), {0, ty[PlanE]}, 0);
    tx[Plan1] = plan1.x;
    CopyTableToDevice(0, 99);
}

Pt PointU() { return DeviceXY(P, ConeE); }
Pt ConeApex() { return DeviceXY(BaseCentre, ApexLevel); }
Pt PlanP() { return DeviceXY(PlanS, PlanE); }            // the foot of S1 on the picture base
Pt BaseP() { return DeviceXY(P, CBeyond); }              // P on the picture base in perspective
Pt Point1() { return DeviceXY(OneAndHeight, CBeyond); }  // point 1 on the picture base

void ConeGiven() {
    ComputeConeScene();
    ClearScreen();
    Line(ThickPen(Black), DevicePt(HorizonStart), DeviceXY(HorizonEnd, HorizonStart));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)}, R);
    for (int i : {RadiusBarStart, RadiusBarEnd, HeightBarStart, HeightBarEnd}) Tick(DevicePt(i), 0, -5, 0, 5);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(ConeBase);
    Line(DevicePt(RadiusBarStart), DevicePt(RadiusBarEnd));
    Line(DevicePt(HeightBarStart), DevicePt(HeightBarEnd));
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(HorizonStart), -4, 4, "h"), LabelNear(DevicePt(P), -2, -22, "P"),
            LabelNear(DevicePt(RadiusBarStart), 80, -20, "2R"), LabelNear(DevicePt(HeightBarStart), 100, -20, "H")});
    Text15_27Page11();
}

void TangentTrapezium() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(P), DevicePt(ConeE));
    Line(DevicePt(P), DevicePt(ConeC));
    Line(DevicePt(ConeE), DevicePt(ConeC, 60, 0));
    Line(DevicePt(ConeA), DevicePt(ConeB, 60, 0));
    Dots({DevicePt(ConeE), DevicePt(ConeC), DevicePt(ConeA), DevicePt(ConeB)}, R);
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(ConeB), 50, -20, "a"), LabelNear(DevicePt(ConeC), 50, -20, "b"),
            LabelNear(DevicePt(P), 14, 30, "c"), LabelNear(DevicePt(P), 35, 18, "d")});
    Labels(I17, {LabelNear(DevicePt(ConeA), 5, -17, "A"), LabelNear(DevicePt(ConeB), -6, -22, "B"),
                 LabelNear(DevicePt(ConeC), -8, 3, "C"), LabelNear(DevicePt(ConeE), 6, 3, "E")});
    Text15_27Page12();
}

void ConeDiagonals() {
    Line(ThinPen(DarkBlue), DevicePt(ConeE), DevicePt(D));
    Line(DevicePt(ConeA), DevicePt(ConeC));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(ConeC), DevicePt(ConeA), DevicePt(BaseCentre), DevicePt(ConeE), DevicePt(ConeB)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(D)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(D), -2, -20, "D")});
    Labels(I17, {LabelNear(DevicePt(BaseCentre), -3, 5, "0")});
}

void ConeSquarePlan() {
    Select(ColorBrush(White));
    Path(ThinPen(DarkBlue), {DevicePt(PlanE), DevicePt(PlanA), DevicePt(PlanB), DevicePt(PlanC), DevicePt(PlanE)});
    Dots({DevicePt(PlanE), DevicePt(PlanA), DevicePt(PlanB), DevicePt(PlanC)}, R);
    Labels(I17, {LabelNear(DevicePt(PlanA), -18, -10, "A'"), LabelNear(DevicePt(PlanB), 7, -10, "B'"),
                 LabelNear(DevicePt(PlanC), 2, 3, "C'"), LabelNear(DevicePt(PlanE), 3, 3, "E'")});
    BlankRightPart();
    Text15_27Page13();
}

// The ticks that mark |E'P̄| = |UE| (red in ConePlanViewpoint, drawn over in
// white in ConePlanCentre).
void EqualTicks() {
    Tick(PointU(), 22, 5, 18, -5);
    Tick(PlanP(), 22, 5, 18, -5);
}

void ConePlanViewpoint() {
    Select(ThickPen(Black));
    Line(PlanP(), ShiftedBy(PlanP(), -30, 0));
    Line(DevicePt(PlanE), DevicePt(PlanC, 70, 0));
    Line(ThinPen(Red), DevicePt(PlanE), PlanP());
    Line(PointU(), DevicePt(ConeE));
    EqualTicks();
    Line(ThinPen(DarkBlue), PlanP(), ShiftedBy(PlanP(), -20, 0));
    Line(DevicePt(P), PointU());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanE), DevicePt(ConeE), DevicePt(PlanC)}, R);
    Line(PlanP(), DevicePt(PlanS));
    Tick(DevicePt(PlanS), 5, -68, -5, -72);
    Tick(DevicePt(P), 72, 5, 68, -5);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP(), DevicePt(PlanS)}, R);
    LabelBar(PlanP(), -5, 5, -21);
    Labels(18, Times, Italic,
           {LabelNear(PlanP(), -5, -21, "P"), LabelNear(DevicePt(PlanS), -25, -12, "S"),
            LabelNear(PlanP(), -30, -20, "k")});
    Labels(N13, {LabelNear(DevicePt(PlanS), -15, -4, "1")});
}

void ConePlanRays() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(PlanS), DevicePt(PlanE));
    Line(DevicePt(PlanS), DevicePt(PlanC));
    Dots({DevicePt(PlanE), DevicePt(PlanC)}, R);
}

void ConePlanDiameter() {
    Line(ThinPen(DarkBlue), DevicePt(PlanE), DevicePt(PlanE1));
    Line(DevicePt(PlanC), DevicePt(PlanC1));
    Line(DevicePt(PlanE1), DevicePt(PlanC1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanE), DevicePt(PlanC), DevicePt(PlanE1), DevicePt(PlanC1)},
         R);
    Labels(I17, {LabelNear(DevicePt(PlanE1), 3, 3, "E"), LabelNear(DevicePt(PlanC1), 2, 3, "C"),
                 LabelNear(DevicePt(PlanE1), 80, -20, "2R")});
    Labels(N13, {LabelNear(DevicePt(PlanE1), 13, 11, "1"), LabelNear(DevicePt(PlanC1), 12, 11, "1")});
}

void ConePlanCentre() {
    Line(ThinPen(DarkBlue), DeviceXY(PlanO, PlanE1), DevicePt(PlanO));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanO)}, R);
    Select(ThinPen(White));
    EqualTicks();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanE), DevicePt(PlanC)}, R);
    Labels(I17, {LabelNear(DevicePt(PlanO), 8, -6, "O")});
    Labels(N13, {LabelNear(DevicePt(PlanO), 18, 2, "1")});
    BlankRightPart();
    Text15_27Page14();
}

void ConePlanPoint1() {
    const Pt plan1 = DeviceXY(Plan1, PlanE);
    Line(ThinPen(DarkBlue), DevicePt(PlanO), plan1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan1, DevicePt(PlanO), DevicePt(PlanE1)}, R);
    Labels(N16, {LabelNear(plan1, -3, 3, "1")});
    Labels(N13, {LabelNear(plan1, 5, 10, "1")});
}

void ConeDiameterBeyond() {
    Line(ThinPen(DarkBlue), DevicePt(ConeE), DevicePt(EBeyond));
    Line(DevicePt(ConeC), DevicePt(CBeyond));
    Line(DevicePt(EBeyond), DevicePt(CBeyond));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(ConeE), DevicePt(ConeC), DevicePt(EBeyond), DevicePt(CBeyond)},
         R);
    Labels(I17, {LabelNear(DevicePt(EBeyond), 80, -20, "2R")});
}

void ConePictureBase() {
    Line(ThinPen(DarkBlue), PointU(), BaseP());
    Line(ThickPen(Black), DeviceXY(HorizonStart, CBeyond), DevicePt(CBeyond, 30, 0));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(EBeyond), DevicePt(CBeyond)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BaseP()}, R);
    LabelBar(BaseP(), -8, 2, 7);
    Labels(I17, {LabelNear(BaseP(), -8, 7, "P")});
    Labels(18, Times, Italic, {LabelNear(DeviceXY(HorizonStart, CBeyond), -2, -20, "k")});
}

void ConePoint1() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(ConeE), Point1());
    Line(DevicePt(EBeyond), DeviceXY(HorizonStart, EBeyond));
    Dots({DevicePt(EBeyond), DevicePt(ConeE), Point1()}, R);
    Labels(N16, {LabelNear(Point1(), 12, -17, "1")});
}

void ConeTrueHeight() {
    Line(ThickPen(Red), Point1(), DevicePt(OneAndHeight));
    Line(DevicePt(HeightBarStart), DevicePt(HeightBarEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1()}, R);
}

void ConeHeightToD() { Line(ThinPen(DarkBlue), DevicePt(OneAndHeight), DevicePt(D)); }

void ConeAxis() {
    Line(ThickPen(Red), DevicePt(BaseCentre), ConeApex());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1(), DevicePt(BaseCentre), ConeApex()}, R);
}

void ConeGenerators() {
    Line(ThickPen(Red), ConeApex(), DevicePt(GeneratorEnd1));
    Line(ConeApex(), DevicePt(GeneratorEnd2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ConeApex()}, R);
}

// The cone as it is seen: the red construction and the ellipse drawn over
// in white, then the visible base and the generators, the hidden base
// dashed and the axis dash-dotted.
void ConeAsSeen() {
    Line(ThickPen(White), ConeApex(), DevicePt(GeneratorEnd1));
    Line(ConeApex(), DevicePt(GeneratorEnd2));
    Line(ConeApex(), DevicePt(BaseCentre));
    DrawPointPathScaled(ConeBase);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(ConeBase.data(), 426);
    DrawPointPathScaled(&ConeBase[761], 240);
    Line(ConeApex(), DevicePt(GeneratorEnd1));
    Line(ConeApex(), DevicePt(GeneratorEnd2));
    Select(DashedPen(Blue));
    DrawPointPathScaled(&ConeBase[425], 337);
    Line(DashDotPen(Black), ConeApex(), DevicePt(BaseCentre));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ConeApex(), DevicePt(BaseCentre)}, R);
}

// clang-format off
const StepRoutine Steps[] = {
    ParallelogramGiven, HorizonPoint1, SideBCMoved, PointsKAnd2, Point3, TrueRatio, PlanRatio, PlanLine3C,
    PlanPoint1Prime, PlanFrontal, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5,
    PlanPoints4And5, PlanViewpointS1, PlanPoint6, PlanPoint7, PlanBase, PlanPoint8, Point9, Point8, PlanPoint9,
    PictureBase, PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint,
    // The square: the same steps, with 9' found before 9 and 8.
    SquareGiven, HorizonPoint1, SideBCMoved, PointsKAnd2, Point3, TrueRatio, PlanRatio, PlanLine3C, PlanPoint1Prime,
    PlanFrontal, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5, PlanPoints4And5,
    PlanViewpointS1, PlanPoint6, PlanPoint7, PlanBase, PlanPoint8, PlanPoint9, Point9, Point8, PictureBase,
    PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint,
    // The cone.
    ConeGiven, TangentTrapezium, ConeDiagonals, ConeSquarePlan, ConePlanViewpoint, ConePlanRays, ConePlanDiameter,
    ConePlanCentre, ConePlanPoint1, ConeDiameterBeyond, ConePictureBase, ConePoint1, ConeTrueHeight, ConeHeightToD,
    ConeAxis, ConeGenerators, ConeAsSeen};
// clang-format on

}  // namespace

void Illustration15_27() { RunStep(Steps); }
