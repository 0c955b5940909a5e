// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4 (steps 0-15), and the vanishing point F-bar of
// its rising sides.  Then a point A of the picture, known to lie in that
// plane, is reconstructed through the reference points 5, 6 and 7 and its
// true height: its plan A' and front view A'' (steps 16-26).  Every point
// is computed at step 0, into the file's own table.
#include "chapters/ch15/ch15_29.h"

namespace {

constexpr double MarkR = 2.5;

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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
double Carried(int i) { return X[i] < X[P1] ? PictureP - Distance(d, P1, i) : PictureP + Distance(d, P1, i); }

void ComputeInclinedRectangle() {
    d.Set(BPlan, 50, 290);
    d.Set(EPlan, 50 + 90 * Unit, 290 + 60 * Unit);
    d.Set(GFront, 50, 290 - 30 * Unit);
    d.Set(CFront, X[EPlan], 290 - 90 * Unit);
    d.Set(TraceMiddle, X[EPlan] + 20 * Unit, Y[EPlan] + 20 * Unit);
    // The trial plan and level of A.
    d.Set(ATrialPlan, X[EPlan] - 12 * Unit, Y[BPlan] + 20 * Unit);
    d.Set(AHeight, X[ATrialPlan], Y[CFront] + 8 * Unit);
    // The trace k of the picture plane.
    const double k = -1;
    PointAlong(d, TraceStart, TraceMiddle, k, 170 * Unit, SmallerX);
    PointAlong(d, TraceEnd, TraceMiddle, k, 170 * Unit, LargerX);
    PointAtX(d, Ref6Plan, TraceMiddle, k, X[ATrialPlan]);
    d.Meet(Ref7Plan, TraceMiddle, k, ATrialPlan, 0);
    X[Ref7Plan] += 1;
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, P1, TraceMiddle, k, 25 * Unit, LargerX);
    const double kSlope = d.Slope(TraceStart, TraceEnd);
    const double n = -1 / kSlope;
    PointAlong(d, S1, P1, n, 130 * Unit, LargerX);
    PointAlong(d, SignOnTrace, P1, kSlope, 13, LargerX);
    PointAlong(d, SignOnRay, P1, n, 13, LargerX);
    PointAlong(d, SignCorner, SignOnRay, kSlope, 13, LargerX);
    d.Set(SignDot, (X[SignOnTrace] + X[SignOnRay]) / 2 + 0.5, (Y[SignOnTrace] + Y[SignOnRay]) / 2 + 0.5);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Meet(L1, TraceMiddle, kSlope, S1, 0);
    X[L1] += 1;
    PointAtX(d, F1, TraceMiddle, kSlope, X[S1]);
    PointAtX(d, Ref1Plan, TraceMiddle, kSlope, X[EPlan]);
    d.Meet(Ref2Plan, TraceMiddle, kSlope, EPlan, d.Slope(EPlan, S1));
    d.Meet(Ref3Plan, TraceMiddle, kSlope, BPlan, 0);
    d.Set(Ref4Plan, Meet(d.Stored(TraceMiddle), kSlope, {X[BPlan], Y[EPlan]}, n));
    PointAlong(d, Sign4OnTrace, Ref4Plan, kSlope, 13, SmallerX);
    PointAlong(d, Sign4OnRay, Ref4Plan, n, 13, SmallerX);
    PointAlong(d, Sign4Corner, Sign4OnRay, kSlope, 13, SmallerX);
    d.Set(Sign4Dot, (X[Sign4OnTrace] + X[Sign4OnRay]) / 2, (Y[Sign4OnTrace] + Y[Sign4OnRay]) / 2 + 0.5);
    // The picture: base line, horizon, P and the carried points.
    d.Set(BaseStart, 380, BaseY);
    d.Set(HorizonStart, 380, HorizonY);
    X[PColumn] = PictureP;
    X[LColumn] = Carried(L1);
    X[FColumn] = Carried(F1);
    X[Ref1Column] = Carried(Ref1Plan);
    X[Ref2Column] = Carried(Ref2Plan);
    d.Set(Ref3Raised, Carried(Ref3Plan), BaseY - (Y[GFront] - Y[CFront]));
    X[Ref4Column] = Carried(Ref4Plan);
    const Pt l = {X[LColumn], HorizonY}, f = {X[FColumn], HorizonY}, p = {PictureP, HorizonY};
    const Pt one = {X[Ref1Column], BaseY}, three = {X[Ref3Raised], BaseY}, four = {X[Ref4Column], BaseY};
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(E, PointAtX(one, k1F, X[Ref2Column]));
    d.Set(CPlanImage, Meet(one, k1F, three, k3L));
    d.Set(G, Meet(d.Stored(E), Slope(d.Stored(E), l), four, Slope(four, p)));
    d.Set(BPlanImage, Meet(d.Stored(G), Slope(d.Stored(G), f), three, k3L));
    const double kBC = Slope(l, d.Stored(Ref3Raised));
    d.Set(C, PointAtX(l, kBC, X[CPlanImage]));
    d.Set(B, PointAtX(l, kBC, X[BPlanImage]));
    d.Meet(FBar, E, d.Slope(E, C), G, d.Slope(G, B));
    // A: its perspective from the trial position, then reconstructed.
    X[Ref6Column] = Carried(Ref6Plan);
    X[Ref7Column] = Carried(Ref7Plan);
    const Pt trial6 = {X[Ref6Column], BaseY}, trial7 = {X[Ref7Column], BaseY};
    d.Set(A1, Meet(l, Slope(l, trial7), f, Slope(f, trial6)));
    d.Set(AHeightTop, X[Ref7Column], BaseY - (Y[GFront] - Y[AHeight]));
    d.Set(A, PointAtX(l, Slope(l, d.Stored(AHeightTop)), X[A1]));
    d.Set(Ref5, Meet(d.Stored(E), Slope(d.Stored(E), l), d.Stored(FBar), d.Slope(FBar, A)));
    X[Ref6Column] = Meet(f, Slope(f, d.Stored(Ref5)), {0, BaseY}, 0).x;
    const Pt six = {X[Ref6Column], BaseY};
    d.Set(A1, PointAtX(six, Slope(six, f), X[A]));
    X[Ref7Column] = Meet(l, Slope(l, d.Stored(A1)), {0, BaseY}, 0).x;
    d.Set(AHeightTop, PointAtX(l, Slope(l, d.Stored(A)), X[Ref7Column]));
    PointAlong(d, Ref6Plan, P1, kSlope, PictureP - X[Ref6Column], SmallerX);
    PointAlong(d, Ref7Plan, P1, kSlope, X[Ref7Column] - PictureP, LargerX);
    Y[AHeight] = Y[GFront] - (BaseY - Y[AHeightTop]);
}

// ------------------------------------------------------------ figures
Pt LOnHorizon() { return d.XOfYOf(LColumn, HorizonStart); }
Pt FOnHorizon() { return d.XOfYOf(FColumn, HorizonStart); }
Pt POnHorizon() { return d.XOfYOf(PColumn, HorizonStart); }
Pt PointP1() { return d.XOfYOf(PColumn, BaseStart); }
// The front view's top of HA, 40 units right of E''.
Pt HeightFoot() { return MovedBy(d.XOfYOf(EPlan, GFront), 40, 0); }
Pt HeightTop() { return MovedBy(d.XOfYOf(EPlan, AHeight), 40, 0); }
Pt PlanA() { return d.XOfYOf(Ref6Plan, Ref7Plan); }
Pt FrontA() { return d.XOfYOf(Ref6Plan, AHeight); }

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
    d.Line(TraceStart, TraceEnd);
    const double axisY = MovedBy(d.At(GFront), 0, -1).y;
    Line(MovedBy({0, axisY}, 5, 0), {d.At(GFront).x, axisY});
    Line({d.At(CFront).x, axisY}, MovedBy({d.At(CFront).x, axisY}, 70, 0));
    LineToRightEdge(d.At(BaseStart));
    LineToRightEdge(d.At(HorizonStart));
    RightAngleSign({d.At(SignOnTrace), d.At(SignCorner), d.At(SignOnRay), d.At(SignDot)}, d.Length(2));
}

// The plan B'C'E'G' and the front view (ThickPen(DarkBlue) on white).
void GivenViews() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    RectBetween(d.At(BPlan), d.At(EPlan));
    RectBetween(d.At(GFront), d.At(CFront));
}

void GivenCorners() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(BPlan), d.XOfYOf(BPlan, EPlan), d.At(EPlan), d.XOfYOf(EPlan, BPlan), d.At(GFront),
          d.XOfYOf(GFront, CFront), d.At(CFront), d.XOfYOf(CFront, GFront)},
         MarkR);
}

void FBarBar() { Line(ThinPen(Black), MovedBy(d.At(FBar), 9, -5), MovedBy(d.At(FBar), 21, -5)); }

// The labels of the data, at step 0 and again at step 16.
void DataLabels(bool again) {
    Labels(18, Regular, {LabelNear(d.XOfYOf(CFront, GFront), 60, -20, "X")});
    Labels(
        18, Italic,
        {LabelNear(d.XOfYOf(GFront, CFront), -24, -8, "B''"), LabelNear(d.At(BPlan), -21, -10, "B'"),
         LabelNear(d.At(CFront), 6, -8, "C''"), LabelNear(d.XOfYOf(EPlan, BPlan), 6, again ? -10 : 3, "C'"),
         LabelNear(d.XOfYOf(CFront, GFront), 6, -20, "E''"), LabelNear(d.At(EPlan), 7, -15, "E'"),
         LabelNear(d.At(GFront), -24, -20, "G''"), LabelNear(d.XOfYOf(BPlan, EPlan), -22, -10, "G'"),
         LabelNear(d.At(TraceStart), -10, -20, "k"), LabelNear(d.At(S1), -4, 5, "S"), LabelNear(d.At(P1), -5, 7, "P"),
         LabelNear(d.At(BaseStart), 5, 3, "k"), LabelNear(d.XOfYOf(BaseStart, HorizonStart), 5, 3, "h"),
         LabelNear(POnHorizon(), again ? -7 : -5, again ? 5 : 6, "P"), LabelNear(PointP1(), -5, 6, "P")});
    if (again)
        Labels(18, Italic,
               {LabelNear(LOnHorizon(), -5, -20, "L"), LabelNear(FOnHorizon(), 7, -20, "F"),
                LabelNear(d.At(FBar), 8, -5, "F")});
    Labels(13, Regular,
           {LabelNear(d.At(S1), 6, 15, "1"), LabelNear(d.At(P1), 4, 17, "1"), LabelNear(PointP1(), 5, 16, "1")});
    if (again) d.Labels(I17, Times, Italic, {{B, -15, -10, "B"}, {C, 7, -6, "C"}, {E, 2, 2, "E"}, {G, -11, 4, "G"}});
}

// The green connectors of L1 and F1 between base line and horizon.
void Connectors() {
    for (int i : {LColumn, FColumn}) {
        Line(d.XOfYOf(i, BaseStart), ShiftedBy(d.XOfYOf(i, BaseStart), 0, -15));
        Line(d.XOfYOf(i, HorizonStart), ShiftedBy(d.XOfYOf(i, HorizonStart), 0, 15));
    }
}

// ------------------------------------------------------------- the steps
void RectangleInTwoViews() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    ComputeInclinedRectangle();
    TraceAxisAndLines();
    GivenViews();
    d.Line(ThinPen(DarkBlue), S1, P1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(P1), d.At(S1), PointP1(), POnHorizon()}, MarkR);
    GivenCorners();
    SelectTextColour(BlackText);
    DataLabels(false);
    Text15_29Page1();
}

void ViewsLinked() {
    Select(ThinPen(DarkGreen));
    Connectors();
    d.Line(ThinPen(DarkBlue), S1, L1);
    d.Line(S1, F1);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(S1), d.At(L1), d.At(F1), d.XOfYOf(LColumn, BaseStart), d.XOfYOf(FColumn, BaseStart), LOnHorizon(),
          FOnHorizon()},
         MarkR);
    Labels(18, Italic,
           {LabelNear(d.At(L1), -4, 7, "L"), LabelNear(d.At(F1), -23, -15, "F"),
            LabelNear(d.XOfYOf(LColumn, BaseStart), -5, 6, "L"), LabelNear(d.XOfYOf(FColumn, BaseStart), -5, 6, "F"),
            LabelNear(LOnHorizon(), -5, -20, "L"), LabelNear(FOnHorizon(), 7, -20, "F")});
    Labels(13, Regular,
           {LabelNear(d.At(L1), 7, 16, "1"), LabelNear(d.At(F1), -13, -5, "1"),
            LabelNear(d.XOfYOf(LColumn, BaseStart), 6, 15, "1"), LabelNear(d.XOfYOf(FColumn, BaseStart), 5, 16, "1")});
    Text15_29Page2();
}

void RaysFromS1() {
    d.Line(ThinPen(DarkBlue), EPlan, Ref1Plan);
    d.Line(EPlan, S1);
    Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {d.At(EPlan), d.At(Ref1Plan), d.At(Ref2Plan), d.XOfYOf(Ref1Column, BaseStart), d.XOfYOf(Ref2Column, BaseStart)},
        MarkR);
    Labels(16, Regular,
           {LabelNear(d.At(Ref1Plan), -2, 5, "1"), LabelNear(d.XOfYOf(Ref1Column, BaseStart), -2, 5, "1"),
            LabelNear(d.At(Ref2Plan), -2, 5, "2"), LabelNear(d.XOfYOf(Ref2Column, BaseStart), -2, 5, "2")});
}

void ReferencePoint3() {
    Line(ThinPen(DarkBlue), d.XOfYOf(EPlan, BPlan), d.XOfYOf(Ref3Plan, BPlan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(EPlan, BPlan), d.At(Ref3Plan), d.XOfYOf(Ref3Raised, BaseStart)}, MarkR);
    Labels(16, Regular,
           {LabelNear(d.XOfYOf(Ref3Plan, BPlan), -2, 5, "3"), LabelNear(d.XOfYOf(Ref3Raised, BaseStart), -2, 5, "3")});
}

void ReferencePoint4() {
    RightAngleSign({d.At(Sign4OnTrace), d.At(Sign4Corner), d.At(Sign4OnRay), d.At(Sign4Dot)}, d.Length(2));
    Line(ThinPen(DarkBlue), d.XOfYOf(BPlan, EPlan), d.At(Ref4Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(BPlan, EPlan), d.At(Ref4Plan), d.XOfYOf(Ref4Column, BaseStart)}, MarkR);
    Labels(16, Regular,
           {LabelNear(d.At(Ref4Plan), -2, 5, "4"), LabelNear(d.XOfYOf(Ref4Column, BaseStart), -2, 5, "4")});
}

// L1 and F1 leave the base line with their labels and connectors; the base
// line is drawn again.
void PlanPageCleared() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dots({d.XOfYOf(LColumn, BaseStart), d.XOfYOf(FColumn, BaseStart)}, MarkR);
    Connectors();
    for (int i : {LColumn, FColumn})
        RectBetween(ShiftedBy(d.XOfYOf(i, BaseStart), -5, 6), ShiftedBy(d.XOfYOf(i, BaseStart), 12, 27));
    LineToRightEdge(ThinPen(Black), d.At(BaseStart));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {LOnHorizon(), FOnHorizon(), PointP1(), d.XOfYOf(Ref1Column, BaseStart), d.XOfYOf(Ref2Column, BaseStart),
          d.XOfYOf(Ref3Raised, BaseStart), d.XOfYOf(Ref4Column, BaseStart)},
         MarkR);
}

void LinesToFAndE() {
    Line(ThinPen(DarkBlue), d.XOfYOf(Ref1Column, BaseStart), FOnHorizon());
    Line(d.XOfYOf(Ref2Column, BaseStart), d.At(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(Ref1Column, BaseStart), d.XOfYOf(Ref2Column, BaseStart), FOnHorizon(), d.At(E)}, MarkR);
}

void LineFrom3ToL() {
    Line(ThinPen(DarkBlue), d.XOfYOf(Ref3Raised, BaseStart), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(Ref3Raised, BaseStart), LOnHorizon(), d.At(CPlanImage)},
         MarkR);
}

void LinesToPAndL() {
    Line(ThinPen(DarkBlue), d.XOfYOf(Ref4Column, BaseStart), POnHorizon());
    Line(d.At(E), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(Ref4Column, BaseStart), POnHorizon(), LOnHorizon(), d.At(E), d.At(G)}, MarkR);
}

void LineFromGToF() {
    Line(ThinPen(DarkBlue), d.At(G), FOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(BPlanImage), d.At(G), FOnHorizon()}, MarkR);
}

void PlanOfRectangleInPicture() {
    d.Path(ThickPen(DarkBlue), {E, CPlanImage, BPlanImage, G});
    d.Line(G, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, CPlanImage, BPlanImage, G}, MarkR);
}

void TrueHeightAt3() {
    Line(ThickPen(Purple), d.XOfYOf(Ref3Raised, BaseStart), d.At(Ref3Raised));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(Ref3Raised, BaseStart), d.At(Ref3Raised)}, MarkR);
}

void HeightsOfCAndB() {
    d.Line(ThinPen(Purple), CPlanImage, C);
    d.Line(BPlanImage, B);
    Line(ThinPen(DarkBlue), d.At(Ref3Raised), LOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(Ref3Raised), LOnHorizon(), d.At(CPlanImage), d.At(BPlanImage), d.At(C), d.At(B)}, MarkR);
}

void RectanglePerspective() {
    d.Path(ThickPen(DarkBlue), {E, C, B, G});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, G, C, B}, MarkR);
}

void RisingSidesToFBar() {
    d.Path(ThinPen(DarkBlue), {C, FBar, B});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B, FBar}, MarkR);
}

void FBarOverF() {
    Line(ThinPen(DarkGreen), d.At(FBar), FOnHorizon());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(FBar), FOnHorizon()}, MarkR);
    FBarBar();
    d.Labels(18, Times, Italic, {{FBar, 8, -5, "F"}});
}

// The data again with the finished perspective of the rectangle.
void PointAGiven() {
    ClearScreen();
    TraceAxisAndLines();
    FBarBar();
    GivenViews();
    d.Path(ThickPen(DarkBlue), {E, C, B, G, E});
    Select(ThinPen(DarkGreen));
    Line(d.At(FBar), ShiftedBy(d.At(FBar), 0, 15));
    Line(FOnHorizon(), ShiftedBy(FOnHorizon(), 0, -15));
    d.Line(ThinPen(DarkBlue), S1, P1);
    Line(d.At(G), LOnHorizon());
    d.Line(B, FBar);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(FBar), d.At(P1), d.At(S1), PointP1(), POnHorizon(), LOnHorizon(), FOnHorizon()}, MarkR);
    GivenCorners();
    DataLabels(true);
    Text15_29Page1();
}

void PointA() {
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MovedBy(d.At(A), 1, 0)}, MarkR);
    d.Labels(18, Times, Italic, {{A, -18, -3, "A"}});
    Text15_29Page3();
}

// Steps 18 and 19 draw in the pen that step 17 left: black after its page,
// blue when the text is hidden.
void LineFromFBarTo5() {
    d.Line(FBar, Ref5);
    Select(ColorBrush(White));
    d.Dots({Ref5, FBar}, MarkR);
    d.Labels(16, Times, Regular, {{Ref5, -2, 4, "5"}});
}

void LineFrom6ToF() {
    Line(d.XOfYOf(Ref6Column, BaseStart), FOnHorizon());
    Select(ColorBrush(White));
    Dots({d.At(Ref5), d.XOfYOf(Ref6Column, BaseStart), FOnHorizon()}, MarkR);
    Labels(16, Regular, {LabelNear(d.XOfYOf(Ref6Column, BaseStart), -2, 4, "6")});
}

void SecondaryProjectionOfA() {
    d.Line(ThinPen(DarkGreen), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, MarkR);
    d.Labels(18, Times, Italic, {{A1, -5, 3, "A"}});
    d.Labels(13, Times, Regular, {{A1, 5, 13, "1"}});
}

void LineFromLTo7() {
    Line(LOnHorizon(), d.XOfYOf(Ref7Column, BaseStart));
    Select(ColorBrush(White));
    Dots({d.XOfYOf(Ref7Column, BaseStart), LOnHorizon()}, MarkR);
    Labels(16, Regular, {LabelNear(d.XOfYOf(Ref7Column, BaseStart), -2, 4, "7")});
}

void TrueHeightOfA() {
    Line(ThickPen(Purple), d.XOfYOf(Ref7Column, BaseStart), d.At(AHeightTop));
    Line(ThinPen(DarkBlue), LOnHorizon(), d.At(AHeightTop));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {LOnHorizon(), d.XOfYOf(Ref7Column, BaseStart)}, MarkR);
    d.Labels(18, Times, Italic, {{AHeightTop, 8, 15, "H"}});
    d.Labels(13, Times, Italic, {{AHeightTop, 19, 25, "A"}});
}

void ReferencePoints6And7() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkR);
    d.Labels(16, Times, Regular, {{Ref6Plan, 2, 4, "6"}, {Ref7Plan, 2, 4, "7"}});
}

void PlanOfA() {
    Line(ThinPen(DarkBlue), d.At(Ref6Plan), PlanA());
    Line(d.At(Ref7Plan), PlanA());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkR);
    Select(ColorBrush(DarkBlue));
    Dot(PlanA(), MarkR);
    Labels(18, Italic, {LabelNear(PlanA(), -20, -10, "A'")});
}

void HeightOfA() {
    Line(ThickPen(Purple), HeightFoot(), HeightTop());
    const Pt e = d.XOfYOf(EPlan, AHeight);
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

const Drawing& ill15_29::Points() { return d; }

void Illustration15_29() { RunStep(Steps); }
