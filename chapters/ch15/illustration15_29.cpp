// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4 (steps 0-15), and the vanishing point F-bar of
// its rising sides.  Then a point A of the picture, known to lie in that
// plane, is reconstructed through the reference points 5, 6 and 7 and its
// true height: its plan A' and front view A'' (steps 16-26).  Every point
// is computed at step 0; the steps draw from its device copy.
#include "chapters/ch15/ch15_29.h"

namespace {

constexpr double MarkR = 2.5;

const Drawing d(DesignUnits);

#define I17 17

// The file's points.  The data: the plan's corners B' and E' and the front
// view's G'' and C'' (the other corners mix their x and y), the trial plan
// of A and A's height (a y: first a trial, at last the height of A''); the
// trace k through TraceMiddle, P1, the reference points 6 and 7 on k (first
// a trial), S1, the right-angle sign at P1, L1 and F1.  The picture: the
// base line from BaseStart and the horizon from HorizonStart; PColumn,
// LColumn and FColumn only the x of P, L, F and of P1, L1, F1 below them;
// the reference points 1-4 on k and their places on the base line (only
// an x, 3 raised by the rectangle's height), the right-angle sign at 4; the
// rectangle's perspective E, C, B, G with the secondary projections of C
// and B, the vanishing point F-bar; the base points of 6 and 7 (only an x),
// A1, the top of A's height H on the line through 7, A itself and the
// reference point 5.
// clang-format off
enum : int {
    BPlan, EPlan, GFront, CFront, ATrialPlan, AHeight, TraceMiddle, TraceStart, TraceEnd, P1,
    Ref6Plan, Ref7Plan, S1, SignOnTrace, SignOnRay, SignCorner, SignDot, L1, F1, BaseStart,
    PColumn, LColumn, FColumn, Ref1Plan, Ref2Plan, HorizonStart, Ref1Column, Ref2Column, Ref3Plan,
    Ref3Raised, Ref4Plan, Ref4Column, Sign4OnTrace, Sign4OnRay, Sign4Corner, Sign4Dot,
    E = 40, CPlanImage, BPlanImage, G, C, B,
    FBar = 50, Ref6Column, Ref7Column, A1, AHeightTop, A, Ref5,
};
// clang-format on

// The Monge drawing's unit.
constexpr double Unit = 1.3;
constexpr double PictureP = 590, BaseY = 520, HorizonY = 400;

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double Carried(int i) { return tx[i] < tx[P1] ? PictureP - Distance(d, P1, i) : PictureP + Distance(d, P1, i); }

void ComputeInclinedRectangle() {
    d.Set(BPlan, 50, 290);
    d.Set(EPlan, 50 + 90 * Unit, 290 + 60 * Unit);
    d.Set(GFront, 50, 290 - 30 * Unit);
    d.Set(CFront, tx[EPlan], 290 - 90 * Unit);
    d.Set(TraceMiddle, tx[EPlan] + 20 * Unit, ty[EPlan] + 20 * Unit);
    // The trial plan and level of A.
    d.Set(ATrialPlan, tx[EPlan] - 12 * Unit, ty[BPlan] + 20 * Unit);
    d.Set(AHeight, tx[ATrialPlan], ty[CFront] + 8 * Unit);
    // The trace k of the picture plane.
    const double k = -1;
    PointAlong(d, TraceStart, TraceMiddle, k, 170 * Unit, SmallerX);
    PointAlong(d, TraceEnd, TraceMiddle, k, 170 * Unit, LargerX);
    PointAtX(d, Ref6Plan, TraceMiddle, k, tx[ATrialPlan]);
    d.Meet(Ref7Plan, TraceMiddle, k, ATrialPlan, 0);
    tx[Ref7Plan] += 1;
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, P1, TraceMiddle, k, 25 * Unit, LargerX);
    const double kSlope = d.Slope(TraceStart, TraceEnd);
    const double n = -1 / kSlope;
    PointAlong(d, S1, P1, n, 130 * Unit, LargerX);
    PointAlong(d, SignOnTrace, P1, kSlope, 13, LargerX);
    PointAlong(d, SignOnRay, P1, n, 13, LargerX);
    PointAlong(d, SignCorner, SignOnRay, kSlope, 13, LargerX);
    d.Set(SignDot, (tx[SignOnTrace] + tx[SignOnRay]) / 2 + 0.5, (ty[SignOnTrace] + ty[SignOnRay]) / 2 + 0.5);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Meet(L1, TraceMiddle, kSlope, S1, 0);
    tx[L1] += 1;
    PointAtX(d, F1, TraceMiddle, kSlope, tx[S1]);
    PointAtX(d, Ref1Plan, TraceMiddle, kSlope, tx[EPlan]);
    d.Meet(Ref2Plan, TraceMiddle, kSlope, EPlan, d.Slope(EPlan, S1));
    d.Meet(Ref3Plan, TraceMiddle, kSlope, BPlan, 0);
    d.Set(Ref4Plan, Meet(d.Stored(TraceMiddle), kSlope, {tx[BPlan], ty[EPlan]}, n));
    PointAlong(d, Sign4OnTrace, Ref4Plan, kSlope, 13, SmallerX);
    PointAlong(d, Sign4OnRay, Ref4Plan, n, 13, SmallerX);
    PointAlong(d, Sign4Corner, Sign4OnRay, kSlope, 13, SmallerX);
    d.Set(Sign4Dot, (tx[Sign4OnTrace] + tx[Sign4OnRay]) / 2, (ty[Sign4OnTrace] + ty[Sign4OnRay]) / 2 + 0.5);
    // The picture: base line, horizon, P and the carried points.
    d.Set(BaseStart, 380, BaseY);
    d.Set(HorizonStart, 380, HorizonY);
    tx[PColumn] = PictureP;
    tx[LColumn] = Carried(L1);
    tx[FColumn] = Carried(F1);
    tx[Ref1Column] = Carried(Ref1Plan);
    tx[Ref2Column] = Carried(Ref2Plan);
    d.Set(Ref3Raised, Carried(Ref3Plan), BaseY - (ty[GFront] - ty[CFront]));
    tx[Ref4Column] = Carried(Ref4Plan);
    const Pt l = {tx[LColumn], HorizonY}, f = {tx[FColumn], HorizonY}, p = {PictureP, HorizonY};
    const Pt one = {tx[Ref1Column], BaseY}, three = {tx[Ref3Raised], BaseY}, four = {tx[Ref4Column], BaseY};
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(E, PointAtX(one, k1F, tx[Ref2Column]));
    d.Set(CPlanImage, Meet(one, k1F, three, k3L));
    d.Set(G, Meet(d.Stored(E), Slope(d.Stored(E), l), four, Slope(four, p)));
    d.Set(BPlanImage, Meet(d.Stored(G), Slope(d.Stored(G), f), three, k3L));
    const double kBC = Slope(l, d.Stored(Ref3Raised));
    d.Set(C, PointAtX(l, kBC, tx[CPlanImage]));
    d.Set(B, PointAtX(l, kBC, tx[BPlanImage]));
    d.Meet(FBar, E, d.Slope(E, C), G, d.Slope(G, B));
    // A: its perspective from the trial position, then reconstructed.
    tx[Ref6Column] = Carried(Ref6Plan);
    tx[Ref7Column] = Carried(Ref7Plan);
    const Pt trial6 = {tx[Ref6Column], BaseY}, trial7 = {tx[Ref7Column], BaseY};
    d.Set(A1, Meet(l, Slope(l, trial7), f, Slope(f, trial6)));
    d.Set(AHeightTop, tx[Ref7Column], BaseY - (ty[GFront] - ty[AHeight]));
    d.Set(A, PointAtX(l, Slope(l, d.Stored(AHeightTop)), tx[A1]));
    d.Set(Ref5, Meet(d.Stored(E), Slope(d.Stored(E), l), d.Stored(FBar), d.Slope(FBar, A)));
    tx[Ref6Column] = Meet(f, Slope(f, d.Stored(Ref5)), {0, BaseY}, 0).x;
    const Pt six = {tx[Ref6Column], BaseY};
    d.Set(A1, PointAtX(six, Slope(six, f), tx[A]));
    tx[Ref7Column] = Meet(l, Slope(l, d.Stored(A1)), {0, BaseY}, 0).x;
    d.Set(AHeightTop, PointAtX(l, Slope(l, d.Stored(A)), tx[Ref7Column]));
    PointAlong(d, Ref6Plan, P1, kSlope, PictureP - tx[Ref6Column], SmallerX);
    PointAlong(d, Ref7Plan, P1, kSlope, tx[Ref7Column] - PictureP, LargerX);
    ty[AHeight] = ty[GFront] - (BaseY - ty[AHeightTop]);
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ figures
Pt LOnHorizon() { return DeviceXY(LColumn, HorizonStart); }
Pt FOnHorizon() { return DeviceXY(FColumn, HorizonStart); }
Pt POnHorizon() { return DeviceXY(PColumn, HorizonStart); }
Pt PointP1() { return DeviceXY(PColumn, BaseStart); }
// The front view's top of HA, 40 units right of E''.
Pt HeightFoot() { return {DevicePt(EPlan).x + Sx(40), DevicePt(GFront).y}; }
Pt HeightTop() { return {DevicePt(EPlan).x + Sx(40), DevicePt(AHeight).y}; }
Pt PlanA() { return DeviceXY(Ref6Plan, Ref7Plan); }
Pt FrontA() { return DeviceXY(Ref6Plan, AHeight); }

// A rectangle between two device corners, whichever way round they come.
void RectBetween(Pt a, Pt b) {
    DrawRectangle(Trunc(a.x < b.x ? a.x : b.x), Trunc(a.y < b.y ? a.y : b.y), Trunc(a.x < b.x ? b.x : a.x),
                  Trunc(a.y < b.y ? b.y : a.y));
}

// Trace k, axis X, base line, horizon and the sign at P1 (ThinPen(Black), black
// brush).
void TraceAxisAndLines() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(DevicePt(TraceStart), DevicePt(TraceEnd));
    const double axisY = DevicePt(GFront).y - Sy(1);
    Line({Sx(5), axisY}, {DevicePt(GFront).x, axisY});
    Line({DevicePt(CFront).x, axisY}, {DevicePt(CFront).x + Sx(70), axisY});
    LineToRightEdge(DevicePt(BaseStart));
    LineToRightEdge(DevicePt(HorizonStart));
    RightAngleSign({DevicePt(SignOnTrace), DevicePt(SignCorner), DevicePt(SignOnRay), DevicePt(SignDot)}, Sy(2));
}

// The plan B'C'E'G' and the front view (ThickPen(DarkBlue) on white).
void GivenViews() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    RectBetween(DevicePt(BPlan), DevicePt(EPlan));
    RectBetween(DevicePt(GFront), DevicePt(CFront));
}

void GivenCorners() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(BPlan), DeviceXY(BPlan, EPlan), DevicePt(EPlan), DeviceXY(EPlan, BPlan), DevicePt(GFront),
          DeviceXY(GFront, CFront), DevicePt(CFront), DeviceXY(CFront, GFront)},
         MarkR);
}

void FBarBar() { Line(ThinPen(Black), DevicePt(FBar, 9, -5), DevicePt(FBar, 21, -5)); }

// The labels of the data, at step 0 and again at step 16.
void DataLabels(bool again) {
    Labels(18, Regular, {LabelNear(DeviceXY(CFront, GFront), 60, -20, "X")});
    Labels(18, Italic,
           {LabelNear(DeviceXY(GFront, CFront), -24, -8, "B''"), LabelNear(DevicePt(BPlan), -21, -10, "B'"),
            LabelNear(DevicePt(CFront), 6, -8, "C''"), LabelNear(DeviceXY(EPlan, BPlan), 6, again ? -10 : 3, "C'"),
            LabelNear(DeviceXY(CFront, GFront), 6, -20, "E''"), LabelNear(DevicePt(EPlan), 7, -15, "E'"),
            LabelNear(DevicePt(GFront), -24, -20, "G''"), LabelNear(DeviceXY(BPlan, EPlan), -22, -10, "G'"),
            LabelNear(DevicePt(TraceStart), -10, -20, "k"), LabelNear(DevicePt(S1), -4, 5, "S"),
            LabelNear(DevicePt(P1), -5, 7, "P"), LabelNear(DevicePt(BaseStart), 5, 3, "k"),
            LabelNear(DeviceXY(BaseStart, HorizonStart), 5, 3, "h"),
            LabelNear(POnHorizon(), again ? -7 : -5, again ? 5 : 6, "P"), LabelNear(PointP1(), -5, 6, "P")});
    if (again)
        Labels(18, Italic,
               {LabelNear(LOnHorizon(), -5, -20, "L"), LabelNear(FOnHorizon(), 7, -20, "F"),
                LabelNear(DevicePt(FBar), 8, -5, "F")});
    Labels(
        13, Regular,
        {LabelNear(DevicePt(S1), 6, 15, "1"), LabelNear(DevicePt(P1), 4, 17, "1"), LabelNear(PointP1(), 5, 16, "1")});
    if (again)
        Labels(I17, Italic,
               {LabelNear(DevicePt(B), -15, -10, "B"), LabelNear(DevicePt(C), 7, -6, "C"),
                LabelNear(DevicePt(E), 2, 2, "E"), LabelNear(DevicePt(G), -11, 4, "G")});
}

// The green connectors of L1 and F1 between base line and horizon.
void Connectors() {
    for (int i : {LColumn, FColumn}) {
        Line(DeviceXY(i, BaseStart), ShiftedBy(DeviceXY(i, BaseStart), 0, -15));
        Line(DeviceXY(i, HorizonStart), ShiftedBy(DeviceXY(i, HorizonStart), 0, 15));
    }
}

// ------------------------------------------------------------- the steps
void RectangleInTwoViews() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    ComputeInclinedRectangle();
    TraceAxisAndLines();
    GivenViews();
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(P1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(S1), PointP1(), POnHorizon()}, MarkR);
    GivenCorners();
    SelectTextColour(BlackText);
    DataLabels(false);
    Text15_29Page1();
}

void ViewsLinked() {
    Select(ThinPen(DarkGreen));
    Connectors();
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(L1));
    Line(DevicePt(S1), DevicePt(F1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(S1), DevicePt(L1), DevicePt(F1), DeviceXY(LColumn, BaseStart), DeviceXY(FColumn, BaseStart),
          LOnHorizon(), FOnHorizon()},
         MarkR);
    Labels(18, Italic,
           {LabelNear(DevicePt(L1), -4, 7, "L"), LabelNear(DevicePt(F1), -23, -15, "F"),
            LabelNear(DeviceXY(LColumn, BaseStart), -5, 6, "L"), LabelNear(DeviceXY(FColumn, BaseStart), -5, 6, "F"),
            LabelNear(LOnHorizon(), -5, -20, "L"), LabelNear(FOnHorizon(), 7, -20, "F")});
    Labels(13, Regular,
           {LabelNear(DevicePt(L1), 7, 16, "1"), LabelNear(DevicePt(F1), -13, -5, "1"),
            LabelNear(DeviceXY(LColumn, BaseStart), 6, 15, "1"), LabelNear(DeviceXY(FColumn, BaseStart), 5, 16, "1")});
    Text15_29Page2();
}

void RaysFromS1() {
    Line(ThinPen(DarkBlue), DevicePt(EPlan), DevicePt(Ref1Plan));
    Line(DevicePt(EPlan), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(EPlan), DevicePt(Ref1Plan), DevicePt(Ref2Plan), DeviceXY(Ref1Column, BaseStart),
          DeviceXY(Ref2Column, BaseStart)},
         MarkR);
    Labels(16, Regular,
           {LabelNear(DevicePt(Ref1Plan), -2, 5, "1"), LabelNear(DeviceXY(Ref1Column, BaseStart), -2, 5, "1"),
            LabelNear(DevicePt(Ref2Plan), -2, 5, "2"), LabelNear(DeviceXY(Ref2Column, BaseStart), -2, 5, "2")});
}

void ReferencePoint3() {
    Line(ThinPen(DarkBlue), DeviceXY(EPlan, BPlan), DeviceXY(Ref3Plan, BPlan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(EPlan, BPlan), DevicePt(Ref3Plan), DeviceXY(Ref3Raised, BaseStart)}, MarkR);
    Labels(16, Regular,
           {LabelNear(DeviceXY(Ref3Plan, BPlan), -2, 5, "3"), LabelNear(DeviceXY(Ref3Raised, BaseStart), -2, 5, "3")});
}

void ReferencePoint4() {
    RightAngleSign({DevicePt(Sign4OnTrace), DevicePt(Sign4Corner), DevicePt(Sign4OnRay), DevicePt(Sign4Dot)}, Sy(2));
    Line(ThinPen(DarkBlue), DeviceXY(BPlan, EPlan), DevicePt(Ref4Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(BPlan, EPlan), DevicePt(Ref4Plan), DeviceXY(Ref4Column, BaseStart)}, MarkR);
    Labels(16, Regular,
           {LabelNear(DevicePt(Ref4Plan), -2, 5, "4"), LabelNear(DeviceXY(Ref4Column, BaseStart), -2, 5, "4")});
}

// L1 and F1 leave the base line with their labels and connectors; the base
// line is drawn again.
void PlanPageCleared() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dots({DeviceXY(LColumn, BaseStart), DeviceXY(FColumn, BaseStart)}, MarkR);
    Connectors();
    for (int i : {LColumn, FColumn})
        RectBetween(ShiftedBy(DeviceXY(i, BaseStart), -5, 6), ShiftedBy(DeviceXY(i, BaseStart), 12, 27));
    LineToRightEdge(ThinPen(Black), DevicePt(BaseStart));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {LOnHorizon(), FOnHorizon(), PointP1(), DeviceXY(Ref1Column, BaseStart), DeviceXY(Ref2Column, BaseStart),
          DeviceXY(Ref3Raised, BaseStart), DeviceXY(Ref4Column, BaseStart)},
         MarkR);
}

void LinesToFAndE() {
    Line(ThinPen(DarkBlue), DeviceXY(Ref1Column, BaseStart), FOnHorizon());
    Line(DeviceXY(Ref2Column, BaseStart), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(Ref1Column, BaseStart), DeviceXY(Ref2Column, BaseStart), FOnHorizon(), DevicePt(E)}, MarkR);
}

void LineFrom3ToL() {
    Line(ThinPen(DarkBlue), DeviceXY(Ref3Raised, BaseStart), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(Ref3Raised, BaseStart), LOnHorizon(), DevicePt(CPlanImage)},
         MarkR);
}

void LinesToPAndL() {
    Line(ThinPen(DarkBlue), DeviceXY(Ref4Column, BaseStart), POnHorizon());
    Line(DevicePt(E), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(Ref4Column, BaseStart), POnHorizon(), LOnHorizon(), DevicePt(E), DevicePt(G)}, MarkR);
}

void LineFromGToF() {
    Line(ThinPen(DarkBlue), DevicePt(G), FOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BPlanImage), DevicePt(G), FOnHorizon()}, MarkR);
}

void PlanOfRectangleInPicture() {
    Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(CPlanImage), DevicePt(BPlanImage), DevicePt(G)});
    Line(DevicePt(G), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(CPlanImage), DevicePt(BPlanImage), DevicePt(G)},
         MarkR);
}

void TrueHeightAt3() {
    Line(ThickPen(Purple), DeviceXY(Ref3Raised, BaseStart), DevicePt(Ref3Raised));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(Ref3Raised, BaseStart), DevicePt(Ref3Raised)}, MarkR);
}

void HeightsOfCAndB() {
    Line(ThinPen(Purple), DevicePt(CPlanImage), DevicePt(C));
    Line(DevicePt(BPlanImage), DevicePt(B));
    Line(ThinPen(DarkBlue), DevicePt(Ref3Raised), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Ref3Raised), LOnHorizon(), DevicePt(CPlanImage), DevicePt(BPlanImage), DevicePt(C), DevicePt(B)},
         MarkR);
}

void RectanglePerspective() {
    Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(C), DevicePt(B), DevicePt(G)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(G), DevicePt(C), DevicePt(B)}, MarkR);
}

void RisingSidesToFBar() {
    Path(ThinPen(DarkBlue), {DevicePt(C), DevicePt(FBar), DevicePt(B)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C), DevicePt(B), DevicePt(FBar)}, MarkR);
}

void FBarOverF() {
    Line(ThinPen(DarkGreen), DevicePt(FBar), FOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(FBar), FOnHorizon()}, MarkR);
    FBarBar();
    Labels(18, Italic, {LabelNear(DevicePt(FBar), 8, -5, "F")});
}

// The data again with the finished perspective of the rectangle.
void PointAGiven() {
    ClearScreen();
    TraceAxisAndLines();
    FBarBar();
    GivenViews();
    Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(C), DevicePt(B), DevicePt(G), DevicePt(E)});
    Select(ThinPen(DarkGreen));
    Line(DevicePt(FBar), ShiftedBy(DevicePt(FBar), 0, 15));
    Line(FOnHorizon(), ShiftedBy(FOnHorizon(), 0, -15));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(P1));
    Line(DevicePt(G), LOnHorizon());
    Line(DevicePt(B), DevicePt(FBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(FBar), DevicePt(P1), DevicePt(S1), PointP1(), POnHorizon(), LOnHorizon(), FOnHorizon()}, MarkR);
    GivenCorners();
    DataLabels(true);
    Text15_29Page1();
}

void PointA() {
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(A, 1, 0)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(A), -18, -3, "A")});
    Text15_29Page3();
}

// Steps 18 and 19 draw in the pen that step 17 left: black after its page,
// blue when the text is hidden.
void LineFromFBarTo5() {
    Line(DevicePt(FBar), DevicePt(Ref5));
    Select(ColorBrush(White));
    Dots({DevicePt(Ref5), DevicePt(FBar)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Ref5), -2, 4, "5")});
}

void LineFrom6ToF() {
    Line(DeviceXY(Ref6Column, BaseStart), FOnHorizon());
    Select(ColorBrush(White));
    Dots({DevicePt(Ref5), DeviceXY(Ref6Column, BaseStart), FOnHorizon()}, MarkR);
    Labels(16, Regular, {LabelNear(DeviceXY(Ref6Column, BaseStart), -2, 4, "6")});
}

void SecondaryProjectionOfA() {
    Line(ThinPen(DarkGreen), DevicePt(A), DevicePt(A1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(A), DevicePt(A1)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(A1), -5, 3, "A")});
    Labels(13, Regular, {LabelNear(DevicePt(A1), 5, 13, "1")});
}

void LineFromLTo7() {
    Line(LOnHorizon(), DeviceXY(Ref7Column, BaseStart));
    Select(ColorBrush(White));
    Dots({DeviceXY(Ref7Column, BaseStart), LOnHorizon()}, MarkR);
    Labels(16, Regular, {LabelNear(DeviceXY(Ref7Column, BaseStart), -2, 4, "7")});
}

void TrueHeightOfA() {
    Line(ThickPen(Purple), DeviceXY(Ref7Column, BaseStart), DevicePt(AHeightTop));
    Line(ThinPen(DarkBlue), LOnHorizon(), DevicePt(AHeightTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {LOnHorizon(), DeviceXY(Ref7Column, BaseStart)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(AHeightTop), 8, 15, "H")});
    Labels(13, Italic, {LabelNear(DevicePt(AHeightTop), 19, 25, "A")});
}

void ReferencePoints6And7() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ref6Plan), DevicePt(Ref7Plan)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Ref6Plan), 2, 4, "6"), LabelNear(DevicePt(Ref7Plan), 2, 4, "7")});
}

void PlanOfA() {
    Line(ThinPen(DarkBlue), DevicePt(Ref6Plan), PlanA());
    Line(DevicePt(Ref7Plan), PlanA());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ref6Plan), DevicePt(Ref7Plan)}, MarkR);
    Select(ColorBrush(DarkBlue));
    Dot(PlanA(), MarkR);
    Labels(18, Italic, {LabelNear(PlanA(), -20, -10, "A'")});
}

void HeightOfA() {
    Line(ThickPen(Purple), HeightFoot(), HeightTop());
    const Pt e = DeviceXY(EPlan, AHeight);
    Labels(18, Italic, {LabelNear(e, 48, 10, "H")});
    Labels(13, Italic, {LabelNear(e, 59, 20, "A")});
}

void FrontViewOfA() {
    Line(ThinPen(DarkGreen), PlanA(), FrontA());
    Line(ThinPen(DarkBlue), HeightTop(), FrontA());
    Dot(FrontA(), MarkR);
    Labels(18, Italic, {LabelNear(FrontA(), -25, -10, "A''")});
}

const StepRoutine Steps[] = {
    RectangleInTwoViews,
    ViewsLinked,
    RaysFromS1,
    ReferencePoint3,
    ReferencePoint4,
    PlanPageCleared,
    LinesToFAndE,
    LineFrom3ToL,
    LinesToPAndL,
    LineFromGToF,
    PlanOfRectangleInPicture,
    TrueHeightAt3,
    HeightsOfCAndB,
    RectanglePerspective,
    RisingSidesToFBar,
    FBarOverF,
    PointAGiven,
    PointA,
    LineFromFBarTo5,
    LineFrom6ToF,
    SecondaryProjectionOfA,
    LineFromLTo7,
    TrueHeightOfA,
    ReferencePoints6And7,
    PlanOfA,
    HeightOfA,
    FrontViewOfA,
};

}  // namespace

void Illustration15_29() { RunStep(Steps); }
