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


#define I15 15, Times, Italic
#define R15 15, Times, Regular
#define R13 13, Times, Regular
#define R11 11, Times, Regular
#define Sym15 15, Symbol, Regular

// The file's points.  The three views of the rectangle: A1, E1, C1, B1 the
// plan, A2 ... B2 the front view, A3 and B3 only the x of the profile view
// (its y are those of E2 and C2).  The plan of the picture plane: its trace
// k, the standpoint S1 and the foot P1 of the principal ray, the right-angle
// sign at P1, the vanishing points L1 and N1 of the plan's directions, the
// points 1-4 where the rays from S1 cross k.  The picture: the base line's
// left end Base and the principal point P; LColumn, NColumn (the x of L'
// and N'), One, Two only an x (on the base line or the horizon, the y of
// Base or P), Three and Four on the
// base line; the perspective of the plan (C1Image ... B1Image), the raised
// height DeltaTop, CImage and BImage, the vanishing point LImage of the
// ascending edges.  The circle: the measuring points U1, V1 and their
// images, the rectangle's centre and its foot on A'E', the circle's centre
// on the base line, the side E0 C0 brought onto the picture plane (E0 only
// an x), its middle and the circle's points on it and their images on the
// edges E'C' and A'B', the circle's diameter on the base line and its
// images on A'E', BelowBase only a y (the base line lowered by the radius),
// the circle's points on its diagonals and their feet on A'E', the
// perspective of the circumscribed square, the points where the circle's
// perspective touches it and the ones on its diagonals.
// clang-format off
enum : int {
    A1, E1, C1, B1, A2, E2, C2, B2, A3, B3,
    TraceKStart, TraceKEnd, S1, P1, SignOnTrace, SignOnAxis, SignCorner, SignDot,
    L1, N1, Trace4, Trace1, Trace3, Trace2,
    Base = 25, P, LColumn, NColumn, One, Two, Three, Four,
    C1Image, E1Image, A1Image, B1Image, DeltaTop, CImage, BImage, LImage,
    U1, V1, UImage, VImage, RectangleCentre, CentreOnAE, CircleCentreOnBase, E0, C0,
    SideMiddle, SideCircle1, SideCircle2, EdgeMiddle, EdgeCircle1, EdgeCircle2,
    OppositeMiddle, OppositeCircle1, OppositeCircle2,
    BaseCircleLeft = 60, BaseCircleRight, AECircleLeft, AECircleRight, BelowBase,
    Diagonal1, Diagonal2, DiagonalFoot1, DiagonalFoot2,
    SquareLeft1 = 70, SquareLeft2, SquareRight1, SquareRight2, TouchRight, TouchLeft, Touch1, Touch2,
    OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4,
};
// clang-format on
Pt StoredOnHorizon(int i) { return {tx[i], ty[P]}; }

// The end K of the 45-degree line through E2; the radii of the swings of
// L1 and N1 about S1 onto the picture plane; the circle's radius and the
// slope of the side E0 C0 of its square (design units).
Pt KEnd;
double SwingRadiusL, SwingRadiusN, CircleRadius, SquareSideSlope;

void ComputeInclinedPlane() {
    d.Set(A1, 15, 380);
    d.Set(E1, tx[A1] + 110, ty[A1]);
    d.Set(C1, tx[E1], ty[E1] - 80);
    d.Set(B1, tx[A1], ty[C1]);
    d.Set(A2, tx[A1], ty[C1] - 50);
    d.Set(E2, tx[E1], ty[A2]);
    d.Set(C2, tx[E1], ty[E2] - 60);
    d.Set(B2, tx[A1], ty[C2]);
    // The end K of the 45-degree line through E2, and the profile view.
    KEnd = {tx[E2] + 200 * std::cos(Radians(45)), ty[E2] + 200 * std::sin(Radians(45))};
    tx[A3] = KEnd.x + (ty[A1] - KEnd.y);
    tx[B3] = KEnd.x + (ty[C1] - KEnd.y);
    // The trace k of the picture plane, P1 and S1.
    const Pt g1 = {20, 540}, g2 = {355, 210};
    const double m = Slope(g1, g2), n = -1 / m;
    d.Set(P1, 0.53 * g1.x + 0.47 * g2.x, 0.53 * g1.y + 0.47 * g2.y);
    PointAlong(d, S1, P1, n, 170, LargerX);
    d.Set(TraceKStart, 1.03 * g1.x - 0.03 * g2.x, 1.03 * g1.y - 0.03 * g2.y);
    d.Set(TraceKEnd, 0.05 * g1.x + 0.95 * g2.x, 0.05 * g1.y + 0.95 * g2.y);
    PointAlong(d, SignOnTrace, P1, m, 13, SmallerX);
    PointAlong(d, SignOnAxis, P1, n, 13, LargerX);
    PointAlong(d, SignCorner, SignOnAxis, m, 13, SmallerX);
    d.Set(SignDot, (tx[SignOnTrace] + tx[SignOnAxis]) / 2, (ty[SignOnTrace] + ty[SignOnAxis]) / 2 + 0.5);
    PointAtX(d, L1, P1, m, tx[S1]);
    d.Meet(N1, P1, m, S1, 0);
    d.Meet(Trace4, A1, d.Slope(S1, A1), P1, m);
    d.Meet(Trace1, C1, d.Slope(S1, C1), P1, m);
    d.Meet(Trace3, E1, n, P1, m);
    PointAtX(d, Trace2, P1, m, tx[E1]);
    // The picture: base line, P, and the points of k laid off from P1.
    d.Set(Base, 350, 500);
    d.Set(P, tx[Base] + 230, ty[Base] - 250);
    tx[LColumn] = tx[P] + Distance(d, P1, L1);
    tx[NColumn] = tx[P] - Distance(d, P1, N1);
    tx[One] = tx[P] + Distance(d, P1, Trace1);
    tx[Two] = tx[P] - Distance(d, P1, Trace4);
    d.Set(Three, tx[P] - Distance(d, P1, Trace3), ty[Base]);
    d.Set(Four, tx[P] - Distance(d, P1, Trace2), ty[Base]);
    const Pt l1 = StoredOnHorizon(LColumn), n1 = StoredOnHorizon(NColumn);
    d.Set(C1Image, PointAtX(l1, Slope(l1, d.Stored(Four)), tx[One]));
    d.Set(E1Image, Meet(d.Stored(P), d.Slope(P, Three), l1, Slope(l1, d.Stored(Four))));
    d.Set(A1Image, PointAtX(n1, Slope(n1, d.Stored(E1Image)), tx[Two]));
    d.Set(B1Image, Meet(l1, Slope(l1, d.Stored(A1Image)), n1, Slope(n1, d.Stored(C1Image))));
    d.Set(DeltaTop, Meet(n1, Slope(n1, d.Stored(C1Image)), {0, ty[Base]}, 0));
    ty[DeltaTop] = ty[Base] - (ty[A2] - ty[C2]);
    d.Set(CImage, PointAtX(n1, Slope(n1, d.Stored(DeltaTop)), tx[C1Image]));
    d.Set(BImage, PointAtX(n1, Slope(n1, d.Stored(DeltaTop)), tx[B1Image]));
    d.Meet(LImage, BImage, d.Slope(A1Image, BImage), CImage, d.Slope(E1Image, CImage));

    // The circle: the measuring points, the sides brought onto the
    // picture plane, the circumscribed square.
    SwingRadiusL = Distance(d, L1, S1);
    SwingRadiusN = Distance(d, N1, S1);
    CircleRadius = 37;
    const double r = CircleRadius;
    const Crossings pointsToU1 = IntersectLineCircle({tx[L1], ty[L1]}, SwingRadiusL, {tx[P1], ty[P1]}, m);
    d.Set(U1, pointsToU1.a);
    const Crossings pointsToV1 = IntersectLineCircle({tx[N1], ty[N1]}, SwingRadiusN, {tx[P1], ty[P1]}, m);
    d.Set(V1, pointsToV1.b);
    d.Set(UImage, tx[P] - Distance(d, P1, U1), ty[P]);
    d.Set(VImage, tx[P] + Distance(d, P1, V1), ty[P]);
    d.Meet(RectangleCentre, E1Image, d.Slope(E1Image, BImage), A1Image, d.Slope(A1Image, CImage));
    d.Set(CentreOnAE, Meet(d.Stored(LImage), d.Slope(LImage, RectangleCentre), n1, Slope(n1, d.Stored(A1Image))));
    d.Meet(CircleCentreOnBase, VImage, d.Slope(VImage, CentreOnAE), Base, 0);
    tx[E0] = Meet(d.Stored(UImage), d.Slope(UImage, E1Image), d.Stored(Base), 0).x;
    d.Meet(C0, UImage, d.Slope(UImage, CImage), DeltaTop, 0);
    d.Set(SideMiddle, (tx[E0] + tx[C0]) / 2, (ty[Base] + ty[C0]) / 2);
    SquareSideSlope = (ty[C0] - ty[Base]) / (tx[C0] - tx[E0]);
    const Crossings sideCircle1And2 = PointsAlong({tx[SideMiddle], ty[SideMiddle]}, SquareSideSlope, r);
    d.Set(SideCircle1, sideCircle1And2.a);
    d.Set(SideCircle2, sideCircle1And2.b);
    for (int k = 0; k < 3; ++k)
        d.Meet(EdgeMiddle + k, E1Image, d.Slope(E1Image, CImage), SideMiddle + k, d.Slope(UImage, SideMiddle + k));
    for (int k = 0; k < 3; ++k)
        d.Set(OppositeMiddle + k, Meet(d.Stored(A1Image), d.Slope(A1Image, BImage), d.Stored(EdgeMiddle + k),
                                       Slope(n1, d.Stored(EdgeMiddle + k))));
    d.Set(BaseCircleLeft, tx[CircleCentreOnBase] - r, ty[Base]);
    d.Set(BaseCircleRight, tx[CircleCentreOnBase] + r, ty[Base]);
    d.Meet(AECircleLeft, A1Image, d.Slope(A1Image, E1Image), BaseCircleLeft, d.Slope(VImage, BaseCircleLeft));
    d.Meet(AECircleRight, A1Image, d.Slope(A1Image, E1Image), BaseCircleRight, d.Slope(VImage, BaseCircleRight));
    ty[BelowBase] = ty[Base] + r;
    d.Meet(SquareLeft1, LImage, d.Slope(LImage, AECircleLeft), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(SquareLeft2, LImage, d.Slope(LImage, AECircleLeft), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    d.Meet(SquareRight1, LImage, d.Slope(LImage, AECircleRight), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(SquareRight2, LImage, d.Slope(LImage, AECircleRight), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    d.Meet(TouchRight, LImage, d.Slope(LImage, AECircleRight), EdgeMiddle, d.Slope(OppositeMiddle, EdgeMiddle));
    d.Meet(TouchLeft, LImage, d.Slope(LImage, AECircleLeft), EdgeMiddle, d.Slope(OppositeMiddle, EdgeMiddle));
    d.Meet(Touch1, LImage, d.Slope(LImage, CentreOnAE), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(Touch2, LImage, d.Slope(LImage, CentreOnAE), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    const Crossings diagonal1Crossings = PointsAlong({tx[CircleCentreOnBase], ty[CircleCentreOnBase]}, 1, r);
    d.Set(Diagonal1, diagonal1Crossings.b);
    const Crossings diagonal2Crossings = PointsAlong({tx[CircleCentreOnBase], ty[CircleCentreOnBase]}, -1, r);
    d.Set(Diagonal2, diagonal2Crossings.a);
    for (int k = 0; k < 2; ++k) {
        const Pt foot = {tx[Diagonal1 + k], ty[Base]};
        d.Set(DiagonalFoot1 + k,
              Meet(d.Stored(A1Image), d.Slope(A1Image, E1Image), foot, Slope(d.Stored(VImage), foot)));
    }
    d.Meet(OnDiagonal1, RectangleCentre, d.Slope(SquareLeft1, SquareRight2), LImage, d.Slope(LImage, DiagonalFoot1));
    d.Meet(OnDiagonal2, RectangleCentre, d.Slope(SquareLeft2, SquareRight1), LImage, d.Slope(LImage, DiagonalFoot1));
    d.Meet(OnDiagonal3, RectangleCentre, d.Slope(SquareLeft1, SquareRight2), LImage, d.Slope(LImage, DiagonalFoot2));
    d.Meet(OnDiagonal4, RectangleCentre, d.Slope(SquareLeft2, SquareRight1), LImage, d.Slope(LImage, DiagonalFoot2));
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ figures
Pt ProfileA() { return DeviceXY(A3, E2); }
Pt ProfileB() { return DeviceXY(B3, C2); }
Pt Five() { return DeviceXY(DeltaTop, Base); }

void GivenRectangleViews() {
    Select(ThickPen(DarkBlue));
    PolygonOf({DevicePt(A1), DevicePt(E1), DevicePt(C1), DevicePt(B1)});
    PolygonOf({DevicePt(A2), DevicePt(E2), DevicePt(C2), DevicePt(B2)});
    Line(ProfileA(), ProfileB());
}

void ProfileLinks() {
    Path({DevicePt(E1), DeviceXY(A3, A1), ProfileA()});
    Path({DevicePt(C1), DeviceXY(B3, C1), ProfileB()});
    Line(DevicePt(E2), Dev(KEnd));
}

void LabelsOfThreeViews() {
    const Pt b3 = ProfileB(), a3 = ProfileA();
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(A1), 6, -22, "A"), LabelNear(DevicePt(B1), 6, 3, "B"),
            LabelNear(DevicePt(C1), -19, 3, "C"), LabelNear(DevicePt(E1), -19, -22, "E"),
            LabelNear(DevicePt(A2), 6, -22, "A"), LabelNear(DevicePt(B2), 6, 3, "B"),
            LabelNear(DevicePt(C2), -19, 3, "C"), LabelNear(DevicePt(E2), -19, -22, "E")});
    Labels(18, Times, Italic, {LabelNear(b3, 10, -13, "B  = C"), LabelNear(a3, -5, -25, "A  = E")});
    Labels(R13, {LabelNear(DevicePt(A1), 16, -14, "1"), LabelNear(DevicePt(B1), 16, 11, "1"),
                 LabelNear(DevicePt(C1), -9, 11, "1"), LabelNear(DevicePt(E1), -9, -14, "1"),
                 LabelNear(DevicePt(A2), 16, -14, "2"), LabelNear(DevicePt(B2), 16, 11, "2"),
                 LabelNear(DevicePt(C2), -9, 11, "2"), LabelNear(DevicePt(E2), -9, -14, "2")});
    Labels(R13, {LabelNear(b3, 20, -4, "3"), LabelNear(b3, 51, -4, "3"), LabelNear(a3, 4, -17, "3"),
                 LabelNear(a3, 35, -17, "3")});
}


void BaseAndHorizonLines() {
    Select(ThickPen(Black));
    Line(Dev(350, 500), Dev(790, 500));
    Line(Dev(350, 250), Dev(790, 250));
}

void LettersHK() {
    const Pt h = {DevicePt(Base).x + Sx(6), DevicePt(P).y};
    Labels(18, Times, Italic, {LabelNear(h, 0, 3, "h")});
    Labels(18, Times, Italic, {LabelNear(DevicePt(Base), 6, 3, "k")});
}

void DeltaZLabels() {
    const Pt five = Five();
    Labels(Sym15, {LabelNear(five, 6, -38, "D"), LabelNear(DevicePt(E2), 6, -38, "D")});
    Labels(I15, {LabelNear(five, 18, -38, "z"), LabelNear(DevicePt(E2), 18, -38, "z")});
}

// ------------------------------------------------------------- stage 1
void RectangleGiven() {
    SetCaption("    15.17    Наклонная  плоскость");
    ComputeInclinedPlane();
    GivenRectangleViews();
    Select(ThinPen(Black));
    Line(DevicePt(E2), Dev(KEnd));
    Select(LinkPen);
    Path({DevicePt(E1), DeviceXY(A3, A1), ProfileA()});
    Path({DevicePt(C1), DeviceXY(B3, C1), ProfileB()});
    SelectTextColour(BlackText);
    LabelsOfThreeViews();
    Text15_17Page1();
}

void ProfileLinksWiped() {
    Select(ThinPen(White));
    ProfileLinks();
}

void PictureTraceAndStandpoint() {
    Line(ThickPen(Black), DevicePt(TraceKStart), DevicePt(TraceKEnd));
    RightAngleSign({DevicePt(SignOnTrace), DevicePt(SignCorner), DevicePt(SignOnAxis), DevicePt(SignDot)}, Sy(1.8));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(P1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1), DevicePt(P1)});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(TraceKEnd), -17, -8, "k"), LabelNear(DevicePt(S1), 10, -5, "S"),
            LabelNear(DevicePt(P1), -22, -15, "P")});
    Labels(R13, {LabelNear(DevicePt(S1), 20, 3, "1"), LabelNear(DevicePt(P1), -12, -7, "1")});
    Text15_17Page2();
}

void RaysToTraceK() {
    Select(ThinPen(DarkBlue));
    const int rays[][2] = {{A1, S1}, {C1, S1}, {S1, L1}, {S1, N1}, {E1, Trace3}, {E1, Trace2}};
    for (const auto& l : rays) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L1), DevicePt(N1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Trace4), DevicePt(Trace1), DevicePt(Trace3), DevicePt(Trace2)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(L1), 9, -5, "L"), LabelNear(DevicePt(N1), 2, 3, "N")});
    Labels(R13, {LabelNear(DevicePt(L1), 19, 3, "1"), LabelNear(DevicePt(N1), 12, 11, "1")});
    Labels(R15, {LabelNear(DevicePt(Trace1), 9, -5, "1"), LabelNear(DevicePt(Trace4), -18, -5, "4"),
                 LabelNear(DevicePt(Trace3), 0, 2, "3"), LabelNear(DevicePt(Trace2), 5, -2, "2")});
}

void BaseLineAndHorizon() {
    BaseAndHorizonLines();
    Select(LinkPen);
    for (const Pt& b : {DeviceXY(P, Base), DeviceXY(LColumn, Base), DeviceXY(NColumn, Base)})
        Line(b, {b.x, b.y - Sy(20)});
    Line(DevicePt(P), DevicePt(P, 0, 50));
    for (const Pt& h : {DeviceXY(LColumn, P), DeviceXY(NColumn, P)}) Line(h, {h.x, h.y + Sy(20)});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    for (const Pt& p : {DeviceXY(P, Base), DeviceXY(LColumn, Base), DeviceXY(NColumn, Base), DevicePt(P),
                        DeviceXY(LColumn, P), DeviceXY(NColumn, P)})
        Dot(p);
    Select(ColorBrush(White));
    for (const Pt& p : {DeviceXY(One, Base), DeviceXY(Two, Base), DevicePt(Three), DevicePt(Four)}) Dot(p);
    LettersHK();
    const Pt l1 = DeviceXY(LColumn, Base), n1 = DeviceXY(NColumn, Base), lh = DeviceXY(LColumn, P),
             nh = DeviceXY(NColumn, P), p1 = DeviceXY(P, Base);
    Labels(18, Times, Italic,
           {LabelNear(l1, -3, 4, "L"), LabelNear(n1, -3, 4, "N"), LabelNear(lh, 3, -22, "L'"),
            LabelNear(nh, -22, -25, "N '"), LabelNear(p1, -5, 4, "P")});
    Labels(18, Times, Italic, {LabelNear(DevicePt(P), -3, -21, "P")});
    Labels(R13, {LabelNear(l1, 7, 12, "1"), LabelNear(n1, 8, 12, "1"), LabelNear(lh, 13, -14, "1"),
                 LabelNear(nh, -13, -16, "1"), LabelNear(p1, 5, 12, "1")});
    const Pt one = DeviceXY(One, Base), two = DeviceXY(Two, Base), three = DevicePt(Three), four = DevicePt(Four);
    Labels(R15, {LabelNear(one, 1, 3, "1"), LabelNear(two, 1, 3, "2"), LabelNear(three, -2, 3, "3"),
                 LabelNear(four, -6, 3, "4")});
}

void ImageOfC() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(Four), DeviceXY(LColumn, P));
    Line(DeviceXY(One, Base), DevicePt(C1Image));
    Dots({DevicePt(C1Image)}, 2);
    Dot(DeviceXY(One, Base));
    Dots({DevicePt(Four)});
    Labels(I15, {LabelNear(DevicePt(C1Image), 8, -7, "C'")});
    Labels(R11, {LabelNear(DevicePt(C1Image), 16, 2, "1")});
}

void ImageOfE() {
    Line(DevicePt(Three), DevicePt(P));
    Dots({DevicePt(E1Image)}, 2);
    Dots({DevicePt(Three)});
    Labels(I15, {LabelNear(DevicePt(E1Image), 8, -7, "E'")});
    Labels(R11, {LabelNear(DevicePt(E1Image), 16, 2, "1")});
}

void ImageOfA() {
    Line(DevicePt(E1Image), DeviceXY(NColumn, P));
    Line(DeviceXY(Two, Base), DevicePt(A1Image));
    Dots({DevicePt(A1Image), DevicePt(E1Image)}, 2);
    Dot(DeviceXY(Two, Base));
    Labels(I15, {LabelNear(DevicePt(A1Image), 8, -7, "A'")});
    Labels(R11, {LabelNear(DevicePt(A1Image), 16, 2, "1")});
}

void ImageOfB() {
    Line(DevicePt(A1Image), DeviceXY(LColumn, P));
    Line(DevicePt(C1Image), DeviceXY(NColumn, P));
    Dots({DevicePt(A1Image), DevicePt(C1Image), DevicePt(B1Image)}, 2);
    Labels(I15, {LabelNear(DevicePt(B1Image), -7, 5, "B'")});
    Labels(R11, {LabelNear(DevicePt(B1Image), 1, 14, "1")});
}

void HeightLineToFive() {
    Line(DevicePt(C1Image), Five());
    Dots({DevicePt(C1Image)}, 2);
    Dot(Five());
    Labels(R15, {{Five().x, Five().y, -2, 3, "5"}});
}

void HeightDeltaZ() {
    Select(ThickPen(Purple));
    Line(Five(), DevicePt(DeltaTop));
    Select(ThinPen(DarkBlue));
    Dot(Five());
    DeltaZLabels();
}

void RaisedCAndB() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(DeltaTop), DeviceXY(NColumn, P));
    Line(ThickPen(Purple), DevicePt(C1Image), DevicePt(CImage));
    Line(DevicePt(B1Image), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(C1Image), DevicePt(B1Image)}, 2);
    Labels(I15, {LabelNear(DevicePt(CImage), 7, -10, "C'"), LabelNear(DevicePt(BImage), -5, -17, "B'")});
}

void Perspective() {
    Path(ThickPen(DarkBlue),
         {DevicePt(CImage), DevicePt(BImage), DevicePt(A1Image), DevicePt(E1Image), DevicePt(CImage)});
}

void RectanglePerspective() {
    Perspective();
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(E1Image), DevicePt(A1Image)}, 2);
}

void VanishingPointL() {
    Select(ColorBrush(DarkBlue));
    Line(ThinPen(DarkBlue), DevicePt(CImage), DevicePt(LImage));
    Line(DevicePt(BImage), DevicePt(LImage));
    Dots({DevicePt(LImage)}, 2);
    const Pt nh = DeviceXY(NColumn, P);
    Labels(18, Times, Italic, {LabelNear(DevicePt(LImage), 7, -10, "L'")});
    Labels(18, Times, Italic, {LabelNear(nh, -2, -25, "= N '")});
    Text15_17Page3();
}

void LOverN() {
    Select(LinkPen);
    Line(DevicePt(LImage), DeviceXY(LImage, Base));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dots({DevicePt(LImage)}, 2);
    Dot(DeviceXY(NColumn, P), 2);
    Dot(DeviceXY(NColumn, Base), 2);
}

void VanishingLineLN() {
    Select(ThickPen(Red));
    Line(DevicePt(LImage), DeviceXY(NColumn, P));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(LImage)}, 2);
    Dot(DeviceXY(NColumn, P), 2);
}

void InclinedPlaneRedrawn() {
    ClearScreen();
    GivenRectangleViews();
    Perspective();
    Line(ThickPen(Black), DevicePt(TraceKStart), DevicePt(TraceKEnd));
    BaseAndHorizonLines();
    Select(LinkPen);
    for (const Pt& p : {DevicePt(LImage), DeviceXY(NColumn, P), DevicePt(P)}) Line(p, {p.x, p.y + Sy(20)});
    Select(ThickPen(Red));
    Line(DevicePt(LImage), DeviceXY(NColumn, P));
    RightAngleSign({DevicePt(SignOnTrace), DevicePt(SignCorner), DevicePt(SignOnAxis), DevicePt(SignDot)}, Sy(1.8));
    Select(ThickPen(Purple));
    Line(Five(), DevicePt(DeltaTop));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    const Pt nh = DeviceXY(NColumn, P);
    Line(DevicePt(S1), DevicePt(P1));
    Line(DevicePt(S1), DevicePt(L1));
    Line(DevicePt(S1), DevicePt(N1));
    Line(DevicePt(E1Image), nh);
    Line(DevicePt(BImage), nh);
    Line(DevicePt(CImage), DevicePt(LImage));
    Line(DevicePt(BImage), DevicePt(LImage));
    Line(DevicePt(DeltaTop), DevicePt(CImage));
    Dots({DevicePt(S1), DevicePt(P1), DevicePt(L1), DevicePt(N1), DevicePt(P)});
    Dot(nh);
    Dots({DevicePt(LImage)}, 2);
    Select(ColorBrush(White));
    Dot(Five());
    Labels(18, Times, Italic, {LabelNear(DevicePt(LImage), 7, -10, "L'")});
    LabelsOfThreeViews();
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(TraceKEnd), -17, -8, "k"), LabelNear(DevicePt(S1), 10, -5, "S"),
            LabelNear(DevicePt(P1), -22, -15, "P"), LabelNear(DevicePt(L1), 9, -5, "L"),
            LabelNear(DevicePt(N1), 2, 3, "N")});
    LettersHK();
    Labels(18, Times, Italic, {LabelNear(nh, -12, -20, "N '")});
    Labels(18, Times, Italic, {LabelNear(DevicePt(P), -3, -21, "P")});
    Labels(R13, {LabelNear(DevicePt(S1), 20, 3, "1"), LabelNear(DevicePt(P1), -12, -7, "1"),
                 LabelNear(DevicePt(L1), 19, 3, "1"), LabelNear(DevicePt(N1), 12, 11, "1")});
    DeltaZLabels();
    Labels(I15, {LabelNear(DevicePt(CImage), 7, -10, "C'"), LabelNear(DevicePt(BImage), -5, -17, "B'"),
                 LabelNear(DevicePt(E1Image), -15, -2, "E'"), LabelNear(DevicePt(A1Image), -15, -2, "A'")});
    Labels(R15, {{Five().x, Five().y, -2, 3, "5"}});
    Text15_17Page4();
}

// ------------------------------------------------- stage 2: the circle

void RectangleDiagonals() {
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(E1Image), DevicePt(BImage));
    Line(DevicePt(A1Image), DevicePt(CImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre)}, 2);
}

// The arc about c of radius r from the direction of a
// counterclockwise to that of b.
void SwingArc(int c, double r, int a, int b) {
    const Pt o = DevicePt(c), from = DevicePt(a), to = DevicePt(b);
    DrawArc(CurveBox::AboutDevice({o.x, o.y}, Sx(r), Sy(r)), {from.x, from.y}, {to.x, to.y});
}

void MeasuringPointU() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SwingArc(L1, SwingRadiusL, U1, S1);
    Dots({DevicePt(U1)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(U1), -5, 6, "U")});
    Labels(R13, {LabelNear(DevicePt(U1), 5, 16, "1")});
}

void MeasuringPointV() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SwingArc(N1, SwingRadiusN, S1, V1);
    Dots({DevicePt(V1)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(V1), 10, -7, "V")});
    Labels(R13, {LabelNear(DevicePt(V1), 18, 3, "1")});
}

void MeasuringPointImages() {
    Select(ThinPen(Black));
    Path({DevicePt(VImage), DevicePt(VImage, 30, 30), DevicePt(VImage, 50, 30)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(UImage), DevicePt(VImage)});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(UImage), -5, -20, "U '"), LabelNear(DevicePt(VImage), 35, 11, "V '")});
}

// E brought onto the picture plane, on the base line.
Pt E0OnBase() { return DeviceXY(E0, Base); }

void SideOnPicturePlane() {
    Select(ThinPen(Red));
    Line(DevicePt(UImage), E0OnBase());
    Line(DevicePt(UImage), DevicePt(C0));
    Select(ThinPen(DarkBlue));
    PathTo(DevicePt(DeltaTop));
    Select(ThickPen(DarkBlue));
    Line(E0OnBase(), DevicePt(C0));
    Dots(ThinPen(Red), NoBrush, {DevicePt(UImage)});
}

void CircleOnSide() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const Pt o = DevicePt(SideMiddle);
    DrawEllipseArcBetweenSlopes(o.x, o.y, Sy(CircleRadius), Sy(CircleRadius), SquareSideSlope, SquareSideSlope,
                                SecondToFirst);
    Dots({DevicePt(SideMiddle), DevicePt(SideCircle1), DevicePt(SideCircle2)}, 2);
}

void SidePointsToU() {
    Select(ThinPen(Red));
    for (int i : {SideMiddle, SideCircle1, SideCircle2}) Line(DevicePt(i), DevicePt(UImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(SideMiddle), DevicePt(SideCircle1), DevicePt(SideCircle2)}, 2);
}

void SidePointsToEdge() {
    Select(ThinPen(White));
    Line(DevicePt(UImage), E0OnBase());
    for (int i : {SideMiddle, SideCircle1, SideCircle2}) Line(DevicePt(i), DevicePt(UImage));
    // The white lines cross the letter of B': it is printed again.
    Labels(I15, {LabelNear(DevicePt(BImage), -5, -17, "B'")});
    Select(ThinPen(Red));
    for (int k = 0; k < 3; ++k) Line(DevicePt(SideMiddle + k), DevicePt(EdgeMiddle + k));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(SideMiddle), DevicePt(SideCircle1), DevicePt(SideCircle2)}, 2);
}

void EdgePointsToN() {
    Select(ThinPen(DarkBlue));
    for (int i : {EdgeMiddle, EdgeCircle1, EdgeCircle2}) Line(DevicePt(i), DeviceXY(NColumn, P));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre)}, 2);
}

void EdgeChords() {
    Select(ThinPen(White));
    for (int i : {EdgeMiddle, EdgeCircle1, EdgeCircle2}) Line(DevicePt(i), DeviceXY(NColumn, P));
    Select(ThinPen(DarkBlue));
    for (int k = 0; k < 3; ++k) Line(DevicePt(EdgeMiddle + k), DevicePt(OppositeMiddle + k));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre)}, 2);
}

void CentreLineToL() {
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(LImage), DevicePt(CentreOnAE));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre)}, 2);
}

void CentreToBaseFromV() {
    Line(ThinPen(Red), DevicePt(VImage), DevicePt(CircleCentreOnBase));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(CircleCentreOnBase)}, 2);
}

void CentreOnBase() {
    Line(ThinPen(White), DevicePt(VImage), DevicePt(CircleCentreOnBase));
    Line(ThinPen(Red), DevicePt(CentreOnAE), DevicePt(CircleCentreOnBase));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(CircleCentreOnBase)}, 2);
}

void CircleOnBase() {
    Select(ThinPen(DarkBlue));
    const Pt o = DevicePt(CircleCentreOnBase);
    DrawEllipseArcBetweenSlopes(o.x, o.y, Sx(CircleRadius), Sy(CircleRadius), 0, 0, SecondToFirst);
    Dots({DevicePt(CircleCentreOnBase), DevicePt(BaseCircleLeft), DevicePt(BaseCircleRight)}, 2);
}

void DiameterEndsToV() {
    Line(ThinPen(Red), DevicePt(BaseCircleLeft), DevicePt(VImage));
    Line(DevicePt(BaseCircleRight), DevicePt(VImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(BaseCircleLeft), DevicePt(BaseCircleRight)}, 2);
}

void DiameterOnAE() {
    Line(ThinPen(White), DevicePt(BaseCircleLeft), DevicePt(VImage));
    Line(DevicePt(BaseCircleRight), DevicePt(VImage));
    Line(ThinPen(Red), DevicePt(BaseCircleLeft), DevicePt(AECircleLeft));
    Line(DevicePt(BaseCircleRight), DevicePt(AECircleRight));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(BaseCircleLeft), DevicePt(BaseCircleRight)}, 2);
}

void DiameterEndsToL() {
    Line(ThinPen(DarkBlue), DevicePt(AECircleLeft), DevicePt(LImage));
    Line(DevicePt(AECircleRight), DevicePt(LImage));
}

void CircumscribedSquare() {
    Line(ThinPen(White), DevicePt(BImage), DevicePt(E1Image));
    Line(DevicePt(CImage), DevicePt(A1Image));
    Path(ThickPen(DarkGreen), {DevicePt(SquareLeft1), DevicePt(SquareLeft2), DevicePt(SquareRight2),
                               DevicePt(SquareRight1), DevicePt(SquareLeft1)});
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre), DevicePt(TouchRight)}, 2);
    for (int i : {TouchLeft, Touch1, Touch2}) Dot(DevicePt(i, 0.5, 0), 2);
}

Pt Low(int i) { return DeviceXY(i, BelowBase); }

void DiagonalsOnBase() {
    Select(LinkPen);
    Path({DevicePt(BaseCircleLeft), Low(BaseCircleLeft), Low(BaseCircleRight), DevicePt(BaseCircleRight)});
    Select(ThinPen(DarkBlue));
    Line(DevicePt(CircleCentreOnBase), Low(BaseCircleLeft));
    Line(DevicePt(CircleCentreOnBase), Low(BaseCircleRight));
    Dots({DevicePt(CircleCentreOnBase), DevicePt(BaseCircleLeft), DevicePt(BaseCircleRight), DevicePt(Diagonal1),
          DevicePt(Diagonal2)},
         2);
}

void DiagonalPointsToV() {
    Select(LinkPen);
    Line(DevicePt(Diagonal1), DeviceXY(Diagonal1, Base));
    Line(DevicePt(Diagonal2), DeviceXY(Diagonal2, Base));
    Select(ThinPen(Red));
    Line(DeviceXY(Diagonal1, Base), DevicePt(VImage));
    Line(DeviceXY(Diagonal2, Base), DevicePt(VImage));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(Diagonal1), DevicePt(Diagonal2)}, 2);
}

void DiagonalFeetOnAE() {
    Select(ThinPen(White));
    Line(DeviceXY(Diagonal1, Base), DevicePt(VImage));
    Line(DeviceXY(Diagonal2, Base), DevicePt(VImage));
    Select(ThinPen(Red));
    Line(DeviceXY(Diagonal1, Base), DevicePt(DiagonalFoot1));
    Line(DeviceXY(Diagonal2, Base), DevicePt(DiagonalFoot2));
}

void SquareDiagonals() {
    Line(ThinPen(DarkBlue), DevicePt(SquareLeft1), DevicePt(SquareRight2));
    Line(DevicePt(SquareLeft2), DevicePt(SquareRight1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(RectangleCentre)}, 2);
}

void CirclePointsOnDiagonals() {
    Line(ThinPen(DarkBlue), DevicePt(DiagonalFoot1), DevicePt(LImage));
    Line(DevicePt(DiagonalFoot2), DevicePt(LImage));
    Dot(DevicePt(OnDiagonal1, 0.5, 0), 2);
    Dot(DevicePt(OnDiagonal2, 0, 0.5), 2);
    Dot(DevicePt(OnDiagonal3, 0.5, 0.5), 2);
    Dot(DevicePt(OnDiagonal4, 0.5, 0.5), 2);
}

// clang-format off
const StepRoutine Steps[StepCount] = {
    RectangleGiven, ProfileLinksWiped, PictureTraceAndStandpoint, RaysToTraceK,
    BaseLineAndHorizon, ImageOfC, ImageOfE, ImageOfA, ImageOfB,
    HeightLineToFive, HeightDeltaZ, RaisedCAndB, RectanglePerspective,
    VanishingPointL, LOverN, VanishingLineLN, InclinedPlaneRedrawn,
    // The circle at the rectangle's centre.
    RectangleDiagonals, MeasuringPointU, MeasuringPointV, MeasuringPointImages,
    SideOnPicturePlane, CircleOnSide, SidePointsToU, SidePointsToEdge,
    EdgePointsToN, EdgeChords, CentreLineToL, CentreToBaseFromV, CentreOnBase,
    CircleOnBase, DiameterEndsToV, DiameterOnAE, DiameterEndsToL, CircumscribedSquare,
    DiagonalsOnBase, DiagonalPointsToV, DiagonalFeetOnAE, SquareDiagonals, CirclePointsOnDiagonals,
    // Steps 40 to 47 draw nothing: they only count.
};
// clang-format on

}  // namespace

void Illustration15_17() { RunStep(Steps); }
