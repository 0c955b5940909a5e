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

#include <algorithm>

namespace {

constexpr double MarkR = 2.5;

using namespace plane_point_from_picture;

// The construction's points in design units (their names in ch15_29.h);
// each is drawn at its whole device pixel, its marks and labels about that
// pixel.
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

// The letters of the rectangle's perspective, Times italic.
constexpr double CornerLetterHeight = 17;


// ------------------------------------------------------------ givens
// The Monge drawing's unit.  The rectangle: its plan's corner B', its sides
// along x and y, the heights of its lower side BG and its upper side CE over
// the plan's corner (in units).
constexpr double Unit = 1.3;
constexpr Pt CornerBPlan = {50, 290};
constexpr double RectangleWidth = 90, RectangleDepth = 60, LowerSideHeight = 30, UpperSideHeight = 90;
// The trace k of the picture plane at the slope TraceSlope (45 degrees)
// through the point TraceOffset units beyond E' on the diagonal,
// TraceHalfLength to either side; P1 that far
// along it, S1 that far from P1 on the principal ray; the side of the
// right-angle signs (design units).
constexpr double TraceSlope = -1;
constexpr double TraceOffset = 20, TraceHalfLength = 170, P1AlongTrace = 25, StandpointDistance = 130, SignSide = 13;
// The trial position of A: its plan from E' and B', its level below C''.
constexpr double TrialAFromE = 12, TrialABehindB = 20, TrialABelowC = 8;
// The picture: P's x, the base line and the horizon from PictureLeft on.
constexpr double PictureP = 590, BaseY = 520, HorizonY = 400, PictureLeft = 380;
// Where k meets them, 7 and L1 are drawn a unit to the right; the dot of a
// right-angle sign half a unit off its sides' middle.
constexpr double CrossingShift = 1, SignDotShift = 0.5;

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double Carried(int i) { return P[i].x < P[P1].x ? PictureP - Distance(d, P1, i) : PictureP + Distance(d, P1, i); }

void ComputeInclinedRectangle() {
    d.Set(BPlan, CornerBPlan);
    d.Set(EPlan, CornerBPlan.x + RectangleWidth * Unit, CornerBPlan.y + RectangleDepth * Unit);
    d.Set(GFront, CornerBPlan.x, CornerBPlan.y - LowerSideHeight * Unit);
    d.Set(CFront, P[EPlan].x, CornerBPlan.y - UpperSideHeight * Unit);
    d.Set(TraceMiddle, P[EPlan].x + TraceOffset * Unit, P[EPlan].y + TraceOffset * Unit);
    // The trial plan and level of A.
    d.Set(ATrialPlan, P[EPlan].x - TrialAFromE * Unit, P[BPlan].y + TrialABehindB * Unit);
    d.Set(ATrialHeight, P[ATrialPlan].x, P[CFront].y + TrialABelowC * Unit);
    // The trace k of the picture plane.
    const double k = TraceSlope;
    PointAlong(d, TraceStart, TraceMiddle, k, TraceHalfLength * Unit, SmallerX);
    PointAlong(d, TraceEnd, TraceMiddle, k, TraceHalfLength * Unit, LargerX);
    PointAtX(d, Ref6TrialPlan, TraceMiddle, k, P[ATrialPlan].x);
    d.Meet(Ref7TrialPlan, TraceMiddle, k, ATrialPlan, 0);
    P[Ref7TrialPlan].x += CrossingShift;
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, P1, TraceMiddle, k, P1AlongTrace * Unit, LargerX);
    const double kSlope = d.Slope(TraceStart, TraceEnd);
    const double n = -1 / kSlope;
    PointAlong(d, S1, P1, n, StandpointDistance * Unit, LargerX);
    PointAlong(d, SignOnTrace, P1, kSlope, SignSide, LargerX);
    PointAlong(d, SignOnRay, P1, n, SignSide, LargerX);
    PointAlong(d, SignCorner, SignOnRay, kSlope, SignSide, LargerX);
    d.Set(SignDot, (P[SignOnTrace].x + P[SignOnRay].x) / 2 + SignDotShift,
          (P[SignOnTrace].y + P[SignOnRay].y) / 2 + SignDotShift);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Meet(L1, TraceMiddle, kSlope, S1, 0);
    P[L1].x += CrossingShift;
    PointAtX(d, F1, TraceMiddle, kSlope, P[S1].x);
    PointAtX(d, Ref1Plan, TraceMiddle, kSlope, P[EPlan].x);
    d.Meet(Ref2Plan, TraceMiddle, kSlope, EPlan, d.Slope(EPlan, S1));
    d.Meet(Ref3Plan, TraceMiddle, kSlope, BPlan, 0);
    d.Set(Ref4Plan, Meet(d.Stored(TraceMiddle), kSlope, {P[BPlan].x, P[EPlan].y}, n));
    PointAlong(d, Sign4OnTrace, Ref4Plan, kSlope, SignSide, SmallerX);
    PointAlong(d, Sign4OnRay, Ref4Plan, n, SignSide, SmallerX);
    PointAlong(d, Sign4Corner, Sign4OnRay, kSlope, SignSide, SmallerX);
    d.Set(Sign4Dot, (P[Sign4OnTrace].x + P[Sign4OnRay].x) / 2,
          (P[Sign4OnTrace].y + P[Sign4OnRay].y) / 2 + SignDotShift);
    // The picture: base line, horizon, P and the carried points.
    d.Set(BaseStart, PictureLeft, BaseY);
    d.Set(HorizonStart, PictureLeft, HorizonY);
    P[PColumn].x = PictureP;
    P[LColumn].x = Carried(L1);
    P[FColumn].x = Carried(F1);
    P[Ref1Column].x = Carried(Ref1Plan);
    P[Ref2Column].x = Carried(Ref2Plan);
    d.Set(Ref3Raised, Carried(Ref3Plan), BaseY - (P[GFront].y - P[CFront].y));
    P[Ref4Column].x = Carried(Ref4Plan);
    const Pt l = {P[LColumn].x, HorizonY}, f = {P[FColumn].x, HorizonY}, p = {PictureP, HorizonY};
    const Pt one = {P[Ref1Column].x, BaseY}, three = {P[Ref3Raised].x, BaseY}, four = {P[Ref4Column].x, BaseY};
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(E, PointAtX(one, k1F, P[Ref2Column].x));
    d.Set(CPlanImage, Meet(one, k1F, three, k3L));
    d.Set(G, Meet(d.Stored(E), Slope(d.Stored(E), l), four, Slope(four, p)));
    d.Set(BPlanImage, Meet(d.Stored(G), Slope(d.Stored(G), f), three, k3L));
    const double kBC = Slope(l, d.Stored(Ref3Raised));
    d.Set(C, PointAtX(l, kBC, P[CPlanImage].x));
    d.Set(B, PointAtX(l, kBC, P[BPlanImage].x));
    d.Meet(FBar, E, d.Slope(E, C), G, d.Slope(G, B));
    // A: its perspective from the trial position, then reconstructed.
    P[Ref6TrialColumn].x = Carried(Ref6TrialPlan);
    P[Ref7TrialColumn].x = Carried(Ref7TrialPlan);
    const Pt trial6 = {P[Ref6TrialColumn].x, BaseY}, trial7 = {P[Ref7TrialColumn].x, BaseY};
    d.Set(A1Trial, Meet(l, Slope(l, trial7), f, Slope(f, trial6)));
    d.Set(AHeightTopTrial, P[Ref7TrialColumn].x, BaseY - (P[GFront].y - P[ATrialHeight].y));
    d.Set(A, PointAtX(l, Slope(l, d.Stored(AHeightTopTrial)), P[A1Trial].x));
    d.Set(Ref5, Meet(d.Stored(E), Slope(d.Stored(E), l), d.Stored(FBar), d.Slope(FBar, A)));
    P[Ref6Column].x = Meet(f, Slope(f, d.Stored(Ref5)), {0, BaseY}, 0).x;
    const Pt six = {P[Ref6Column].x, BaseY};
    d.Set(A1, PointAtX(six, Slope(six, f), P[A].x));
    P[Ref7Column].x = Meet(l, Slope(l, d.Stored(A1)), {0, BaseY}, 0).x;
    d.Set(AHeightTop, PointAtX(l, Slope(l, d.Stored(A)), P[Ref7Column].x));
    PointAlong(d, Ref6Plan, P1, kSlope, PictureP - P[Ref6Column].x, SmallerX);
    PointAlong(d, Ref7Plan, P1, kSlope, P[Ref7Column].x - PictureP, LargerX);
    P[AHeight].y = P[GFront].y - (BaseY - P[AHeightTop].y);
}

// ------------------------------------------------------------ figures
// The point plumb with entry i at the level of entry j.
Pt PlumbAt(int i, int j) { return {P[i].x, P[j].y}; }
Pt LOnHorizon() { return PlumbAt(LColumn, HorizonStart); }
Pt FOnHorizon() { return PlumbAt(FColumn, HorizonStart); }
Pt POnHorizon() { return PlumbAt(PColumn, HorizonStart); }
Pt PointP1() { return PlumbAt(PColumn, BaseStart); }
// The front view's top of HA, 40 units right of E''.
View::Offset HeightFoot() { return View::Offset(PlumbAt(EPlan, GFront), 40, 0); }
View::Offset HeightTop() { return View::Offset(PlumbAt(EPlan, AHeight), 40, 0); }
Pt PlanA() { return PlumbAt(Ref6Plan, Ref7Plan); }
Pt FrontA() { return PlumbAt(Ref6Plan, AHeight); }

// A rectangle between two entries as opposite corners, whichever way round
// they come.
void RectBetween(int i, int j) {
    const Pt a = d.Stored(i), b = d.Stored(j);
    d.Rectangle({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Trace k, axis X, base line, horizon and the sign at P1 (ThinPen(Black), black
// brush).
void TraceAxisAndLines() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(TraceStart, TraceEnd);
    // The axis X a unit above the front view's base, broken about the view.
    d.Line(View::Offset(Pt{0, P[GFront].y}, 5, -1), View::Offset(GFront, 0, -1));
    d.Tick(Pt{P[CFront].x, P[GFront].y}, 0, -1, 70, -1);
    d.LineToRightEdge(d.Stored(BaseStart));
    d.LineToRightEdge(d.Stored(HorizonStart));
    d.RightAngleSign({d.Stored(SignOnTrace), d.Stored(SignCorner), d.Stored(SignOnRay), d.Stored(SignDot)}, 2);
}

// The plan B'C'E'G' and the front view (ThickPen(DarkBlue) on white).
void GivenViews() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    RectBetween(BPlan, EPlan);
    RectBetween(GFront, CFront);
}

void GivenCorners() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(BPlan), PlumbAt(BPlan, EPlan), d.Stored(EPlan), PlumbAt(EPlan, BPlan), d.Stored(GFront),
            PlumbAt(GFront, CFront), d.Stored(CFront), PlumbAt(CFront, GFront)},
           MarkR);
}

void FBarBar() { d.Line(ThinPen(Black), View::Offset(FBar, 9, -5), View::Offset(FBar, 21, -5)); }

// The labels of the data, at step 0 and again at step 16.
void DataLabels(bool again) {
    d.Labels(18, Times, Regular, {{PlumbAt(CFront, GFront), 60, -20, "X"}});
    d.Labels(18, Times, Italic,
             {{PlumbAt(GFront, CFront), -24, -8, "B''"},
              {d.Stored(BPlan), -21, -10, "B'"},
              {d.Stored(CFront), 6, -8, "C''"},
              {PlumbAt(EPlan, BPlan), 6, again ? -10.0 : 3.0, "C'"},
              {PlumbAt(CFront, GFront), 6, -20, "E''"},
              {d.Stored(EPlan), 7, -15, "E'"},
              {d.Stored(GFront), -24, -20, "G''"},
              {PlumbAt(BPlan, EPlan), -22, -10, "G'"},
              {d.Stored(TraceStart), -10, -20, "k"},
              {d.Stored(S1), -4, 5, "S"},
              {d.Stored(P1), -5, 7, "P"},
              {d.Stored(BaseStart), 5, 3, "k"},
              {PlumbAt(BaseStart, HorizonStart), 5, 3, "h"},
              {POnHorizon(), again ? -7.0 : -5.0, again ? 5.0 : 6.0, "P"},
              {PointP1(), -5, 6, "P"}});
    if (again)
        d.Labels(18, Times, Italic,
                 {{LOnHorizon(), -5, -20, "L"}, {FOnHorizon(), 7, -20, "F"}, {d.Stored(FBar), 8, -5, "F"}});
    d.Labels(13, Times, Regular, {{d.Stored(S1), 6, 15, "1"}, {d.Stored(P1), 4, 17, "1"}, {PointP1(), 5, 16, "1"}});
    if (again)
        d.Labels(CornerLetterHeight, Times, Italic,
                 {{B, -15, -10, "B"}, {C, 7, -6, "C"}, {E, 2, 2, "E"}, {G, -11, 4, "G"}});
}

// The green connectors of L1 and F1 between base line and horizon.
void Connectors() {
    for (int i : {LColumn, FColumn}) {
        d.Line(View::Offset(PlumbAt(i, BaseStart), 0, 0), View::Offset(PlumbAt(i, BaseStart), 0, -15));
        d.Line(View::Offset(PlumbAt(i, HorizonStart), 0, 0), View::Offset(PlumbAt(i, HorizonStart), 0, 15));
    }
}

// ------------------------------------------------------------- the steps
void RectangleInTwoViews() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    ComputeInclinedRectangle();
    TraceAxisAndLines();
    GivenViews();
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(P1), d.Stored(S1), PointP1(), POnHorizon()}, MarkR);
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(S1), d.Stored(L1), d.Stored(F1), PlumbAt(LColumn, BaseStart), PlumbAt(FColumn, BaseStart),
            LOnHorizon(), FOnHorizon()},
           MarkR);
    d.Labels(18, Times, Italic,
             {{d.Stored(L1), -4, 7, "L"},
              {d.Stored(F1), -23, -15, "F"},
              {PlumbAt(LColumn, BaseStart), -5, 6, "L"},
              {PlumbAt(FColumn, BaseStart), -5, 6, "F"},
              {LOnHorizon(), -5, -20, "L"},
              {FOnHorizon(), 7, -20, "F"}});
    d.Labels(13, Times, Regular,
             {{d.Stored(L1), 7, 16, "1"},
              {d.Stored(F1), -13, -5, "1"},
              {PlumbAt(LColumn, BaseStart), 6, 15, "1"},
              {PlumbAt(FColumn, BaseStart), 5, 16, "1"}});
    Text15_29Page2();
}

void RaysFromS1() {
    d.Line(ThinPen(DarkBlue), EPlan, Ref1Plan);
    d.Line(EPlan, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(EPlan), d.Stored(Ref1Plan), d.Stored(Ref2Plan), PlumbAt(Ref1Column, BaseStart),
            PlumbAt(Ref2Column, BaseStart)},
           MarkR);
    d.Labels(16, Times, Regular,
             {{d.Stored(Ref1Plan), -2, 5, "1"},
              {PlumbAt(Ref1Column, BaseStart), -2, 5, "1"},
              {d.Stored(Ref2Plan), -2, 5, "2"},
              {PlumbAt(Ref2Column, BaseStart), -2, 5, "2"}});
}

void ReferencePoint3() {
    d.Line(ThinPen(DarkBlue), PlumbAt(EPlan, BPlan), PlumbAt(Ref3Plan, BPlan));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlumbAt(EPlan, BPlan), d.Stored(Ref3Plan), PlumbAt(Ref3Raised, BaseStart)}, MarkR);
    d.Labels(16, Times, Regular,
             {{PlumbAt(Ref3Plan, BPlan), -2, 5, "3"}, {PlumbAt(Ref3Raised, BaseStart), -2, 5, "3"}});
}

void ReferencePoint4() {
    d.RightAngleSign({d.Stored(Sign4OnTrace), d.Stored(Sign4Corner), d.Stored(Sign4OnRay), d.Stored(Sign4Dot)}, 2);
    d.Line(ThinPen(DarkBlue), PlumbAt(BPlan, EPlan), d.Stored(Ref4Plan));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlumbAt(BPlan, EPlan), d.Stored(Ref4Plan), PlumbAt(Ref4Column, BaseStart)}, MarkR);
    d.Labels(16, Times, Regular, {{d.Stored(Ref4Plan), -2, 5, "4"}, {PlumbAt(Ref4Column, BaseStart), -2, 5, "4"}});
}

// L1 and F1 leave the base line with their labels and connectors; the base
// line is drawn again.
void PlanPageCleared() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dots({PlumbAt(LColumn, BaseStart), PlumbAt(FColumn, BaseStart)}, MarkR);
    Connectors();
    for (int i : {LColumn, FColumn})
        d.WhiteBox(View::Offset(PlumbAt(i, BaseStart), -5, 6), View::Offset(PlumbAt(i, BaseStart), 12, 27));
    d.LineToRightEdge(ThinPen(Black), d.Stored(BaseStart));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {LOnHorizon(), FOnHorizon(), PointP1(), PlumbAt(Ref1Column, BaseStart), PlumbAt(Ref2Column, BaseStart),
            PlumbAt(Ref3Raised, BaseStart), PlumbAt(Ref4Column, BaseStart)},
           MarkR);
}

void LinesToFAndE() {
    d.Line(ThinPen(DarkBlue), PlumbAt(Ref1Column, BaseStart), FOnHorizon());
    d.Line(PlumbAt(Ref2Column, BaseStart), d.Stored(E));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlumbAt(Ref1Column, BaseStart), PlumbAt(Ref2Column, BaseStart), FOnHorizon(), d.Stored(E)}, MarkR);
}

void LineFrom3ToL() {
    d.Line(ThinPen(DarkBlue), PlumbAt(Ref3Raised, BaseStart), LOnHorizon());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlumbAt(Ref3Raised, BaseStart), LOnHorizon(), d.Stored(CPlanImage)},
           MarkR);
}

void LinesToPAndL() {
    d.Line(ThinPen(DarkBlue), PlumbAt(Ref4Column, BaseStart), POnHorizon());
    d.Line(d.Stored(E), LOnHorizon());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlumbAt(Ref4Column, BaseStart), POnHorizon(), LOnHorizon(), d.Stored(E), d.Stored(G)}, MarkR);
}

void LineFromGToF() {
    d.Line(ThinPen(DarkBlue), d.Stored(G), FOnHorizon());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(BPlanImage), d.Stored(G), FOnHorizon()}, MarkR);
}

void PlanOfRectangleInPicture() {
    d.Path(ThickPen(DarkBlue), {E, CPlanImage, BPlanImage, G});
    d.Line(G, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, CPlanImage, BPlanImage, G}, MarkR);
}

void TrueHeightAt3() {
    d.Line(ThickPen(Purple), PlumbAt(Ref3Raised, BaseStart), d.Stored(Ref3Raised));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlumbAt(Ref3Raised, BaseStart), d.Stored(Ref3Raised)}, MarkR);
}

void HeightsOfCAndB() {
    d.Line(ThinPen(Purple), CPlanImage, C);
    d.Line(BPlanImage, B);
    d.Line(ThinPen(DarkBlue), d.Stored(Ref3Raised), LOnHorizon());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(Ref3Raised), LOnHorizon(), d.Stored(CPlanImage), d.Stored(BPlanImage), d.Stored(C), d.Stored(B)},
           MarkR);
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
    d.Line(ThinPen(DarkGreen), d.Stored(FBar), FOnHorizon());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(FBar), FOnHorizon()}, MarkR);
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
    d.Line(View::Offset(FBar, 0, 0), View::Offset(FBar, 0, 15));
    d.Line(View::Offset(FOnHorizon(), 0, 0), View::Offset(FOnHorizon(), 0, -15));
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Line(d.Stored(G), LOnHorizon());
    d.Line(B, FBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(FBar), d.Stored(P1), d.Stored(S1), PointP1(), POnHorizon(), LOnHorizon(), FOnHorizon()}, MarkR);
    GivenCorners();
    DataLabels(true);
    Text15_29Page1();
}

void PointA() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {View::Offset(A, 1, 0)}, MarkR);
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
    d.Line(PlumbAt(Ref6Column, BaseStart), FOnHorizon());
    Select(ColorBrush(White));
    d.Dots({d.Stored(Ref5), PlumbAt(Ref6Column, BaseStart), FOnHorizon()}, MarkR);
    d.Labels(16, Times, Regular, {{PlumbAt(Ref6Column, BaseStart), -2, 4, "6"}});
}

void SecondaryProjectionOfA() {
    d.Line(ThinPen(DarkGreen), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, MarkR);
    d.Labels(18, Times, Italic, {{A1, -5, 3, "A"}});
    d.Labels(13, Times, Regular, {{A1, 5, 13, "1"}});
}

void LineFromLTo7() {
    d.Line(LOnHorizon(), PlumbAt(Ref7Column, BaseStart));
    Select(ColorBrush(White));
    d.Dots({PlumbAt(Ref7Column, BaseStart), LOnHorizon()}, MarkR);
    d.Labels(16, Times, Regular, {{PlumbAt(Ref7Column, BaseStart), -2, 4, "7"}});
}

void TrueHeightOfA() {
    d.Line(ThickPen(Purple), PlumbAt(Ref7Column, BaseStart), d.Stored(AHeightTop));
    d.Line(ThinPen(DarkBlue), LOnHorizon(), d.Stored(AHeightTop));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LOnHorizon(), PlumbAt(Ref7Column, BaseStart)}, MarkR);
    d.Labels(18, Times, Italic, {{AHeightTop, 8, 15, "H"}});
    d.Labels(13, Times, Italic, {{AHeightTop, 19, 25, "A"}});
}

void ReferencePoints6And7() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkR);
    d.Labels(16, Times, Regular, {{Ref6Plan, 2, 4, "6"}, {Ref7Plan, 2, 4, "7"}});
}

void PlanOfA() {
    d.Line(ThinPen(DarkBlue), d.Stored(Ref6Plan), PlanA());
    d.Line(d.Stored(Ref7Plan), PlanA());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkR);
    Select(ColorBrush(DarkBlue));
    d.Dot(PlanA(), MarkR);
    d.Labels(18, Times, Italic, {{PlanA(), -20, -10, "A'"}});
}

void HeightOfA() {
    d.Line(ThickPen(Purple), HeightFoot(), HeightTop());
    const Pt e = PlumbAt(EPlan, AHeight);
    d.Labels(18, Times, Italic, {{e, 48, 10, "H"}});
    d.Labels(13, Times, Italic, {{e, 59, 20, "A"}});
}

void FrontViewOfA() {
    d.Line(ThinPen(DarkGreen), PlanA(), FrontA());
    d.Line(ThinPen(DarkBlue), HeightTop(), View::Offset(FrontA(), 0, 0));
    d.Dot(FrontA(), MarkR);
    d.Labels(18, Times, Italic, {{FrontA(), -25, -10, "A''"}});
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

const Drawing& plane_point_from_picture::Points() { return d; }

void Illustration15_29() { RunStep(Steps); }
