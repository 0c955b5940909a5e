// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4, and the vanishing point F-bar of its rising
// sides.  Then a point A of the picture, known to lie in that plane, is
// reconstructed through the reference points 5, 6 and 7 and its true
// height: its plan A' and front view A''.  Every point is computed at the
// first step, into the file's own table.
#include "chapters/ch15/ch15_29.h"

#include <algorithm>

namespace {

using namespace plane_point_from_picture;

// The construction's points in space (their names in ch15_29.h), seen in
// the plan (x, y; the picture stands in the plan's plane) and in the front
// view (x, z), both drawn about whole pixels: a point's dot, its links and
// the rays through it leave its one pixel, so that the rays meet at their
// dots' centres at every size of the window.
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan), front(DesignUnitsOnPixels, P, Projection::Front);

constexpr double MarkRadius = 2.5;         // the dots of points
constexpr double LetterHeight = 18;        // letters of points, Times italic
constexpr double CornerLetterHeight = 17;  // the letters of the rectangle's perspective, Times italic
constexpr double NumberHeight = 16;        // the reference points' numbers, Times
constexpr double IndexHeight = 13;         // indices, Times
constexpr double SignDotRadius = 2;        // the dots of the right-angle signs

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
// The trial 7 and L1 are taken a unit to the right of where k meets the
// lines through A's trial plan and S1 (the picture's 7 and L are carried
// from them as taken); the dot of a right-angle sign half a unit off its
// sides' middle, and A's dot a unit right of A.
constexpr double CrossingShift = 1, SignDotShift = 0.5, ADotShift = 1;
// The axis X a unit above the front view's base, from near the left edge
// to beyond E''; the true height of A drawn beside E''; the stubs of the
// link lines off the base line and the horizon; the bar over F from its
// letter's left to its right.
constexpr double AxisAbove = 1, AxisStart = 5, AxisBeyondE = 70, HeightBesideE = 40, LinkStub = 15;
constexpr Pt BarStart = {9, -5}, BarEnd = {21, -5};

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double Carried(int i) { return P[i].x < P[P1].x ? PictureP - Distance(d, P1, i) : PictureP + Distance(d, P1, i); }

void ComputeInclinedRectangle() {
    d.Set(CornerB, CornerBPlan);
    d.Set(CornerE, CornerBPlan.x + RectangleWidth * Unit, CornerBPlan.y + RectangleDepth * Unit);
    d.Set(CornerC, P[CornerE].x, P[CornerB].y);
    d.Set(CornerG, P[CornerB].x, P[CornerE].y);
    P[CornerG].z = P[CornerE].z = CornerBPlan.y - LowerSideHeight * Unit;
    P[CornerB].z = P[CornerC].z = CornerBPlan.y - UpperSideHeight * Unit;
    d.Set(TraceMiddle, P[CornerE].x + TraceOffset * Unit, P[CornerE].y + TraceOffset * Unit);
    // The trial plan and level of A.
    d.Set(ATrial, P[CornerE].x - TrialAFromE * Unit, P[CornerB].y + TrialABehindB * Unit);
    P[ATrial].z = P[CornerC].z + TrialABelowC * Unit;
    // The trace k of the picture plane.
    const double k = TraceSlope;
    PointAlong(d, TraceStart, TraceMiddle, k, TraceHalfLength * Unit, SmallerX);
    PointAlong(d, TraceEnd, TraceMiddle, k, TraceHalfLength * Unit, LargerX);
    PointAtX(d, Ref6TrialPlan, TraceMiddle, k, P[ATrial].x);
    d.Set(Ref7TrialPlan, Meet(d.Stored(TraceMiddle), k, d.Stored(ATrial), 0) + Pt{CrossingShift, 0});
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, P1, TraceMiddle, k, P1AlongTrace * Unit, LargerX);
    const double kSlope = d.Slope(TraceStart, TraceEnd);
    const double n = -1 / kSlope;
    PointAlong(d, S1, P1, n, StandpointDistance * Unit, LargerX);
    PointAlong(d, SignOnTrace, P1, kSlope, SignSide, LargerX);
    PointAlong(d, SignOnRay, P1, n, SignSide, LargerX);
    PointAlong(d, SignCorner, SignOnRay, kSlope, SignSide, LargerX);
    d.Set(SignDot, Midpoint(d.Stored(SignOnTrace), d.Stored(SignOnRay)) + Pt{SignDotShift, SignDotShift});
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Set(L1, Meet(d.Stored(TraceMiddle), kSlope, d.Stored(S1), 0) + Pt{CrossingShift, 0});
    PointAtX(d, F1, TraceMiddle, kSlope, P[S1].x);
    PointAtX(d, Ref1Plan, TraceMiddle, kSlope, P[CornerE].x);
    d.Meet(Ref2Plan, TraceMiddle, kSlope, CornerE, d.Slope(CornerE, S1));
    d.Meet(Ref3Plan, TraceMiddle, kSlope, CornerB, 0);
    d.Set(Ref3OnCB, P[Ref3Plan].x, P[CornerC].y);
    d.Set(Ref4Plan, Meet(d.Stored(TraceMiddle), kSlope, d.Stored(CornerG), n));
    PointAlong(d, Sign4OnTrace, Ref4Plan, kSlope, SignSide, SmallerX);
    PointAlong(d, Sign4OnRay, Ref4Plan, n, SignSide, SmallerX);
    PointAlong(d, Sign4Corner, Sign4OnRay, kSlope, SignSide, SmallerX);
    d.Set(Sign4Dot, Midpoint(d.Stored(Sign4OnTrace), d.Stored(Sign4OnRay)) + Pt{0, SignDotShift});
    // The picture: base line, horizon, P and the carried points.
    d.Set(BaseStart, PictureLeft, BaseY);
    d.Set(HorizonStart, PictureLeft, HorizonY);
    d.Set(POnBase, PictureP, BaseY);
    d.Set(POnHorizon, PictureP, HorizonY);
    d.Set(LOnBase, Carried(L1), BaseY);
    d.Set(LOnHorizon, P[LOnBase].x, HorizonY);
    d.Set(FOnBase, Carried(F1), BaseY);
    d.Set(FOnHorizon, P[FOnBase].x, HorizonY);
    d.Set(Ref1OnBase, Carried(Ref1Plan), BaseY);
    d.Set(Ref2OnBase, Carried(Ref2Plan), BaseY);
    d.Set(Ref3OnBase, Carried(Ref3Plan), BaseY);
    d.Set(Ref3Raised, P[Ref3OnBase].x, BaseY - (P[CornerG].z - P[CornerC].z));
    d.Set(Ref4OnBase, Carried(Ref4Plan), BaseY);
    const Pt l = d.Stored(LOnHorizon), f = d.Stored(FOnHorizon), p = d.Stored(POnHorizon);
    const Pt one = d.Stored(Ref1OnBase), three = d.Stored(Ref3OnBase), four = d.Stored(Ref4OnBase);
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(E, PointAtX(one, k1F, P[Ref2OnBase].x));
    d.Set(CPlanImage, Meet(one, k1F, three, k3L));
    d.Set(G, Meet(d.Stored(E), Slope(d.Stored(E), l), four, Slope(four, p)));
    d.Set(BPlanImage, Meet(d.Stored(G), Slope(d.Stored(G), f), three, k3L));
    const double kBC = Slope(l, d.Stored(Ref3Raised));
    d.Set(C, PointAtX(l, kBC, P[CPlanImage].x));
    d.Set(B, PointAtX(l, kBC, P[BPlanImage].x));
    d.Meet(FBar, E, d.Slope(E, C), G, d.Slope(G, B));
    // A: its perspective from the trial position, then reconstructed.
    d.Set(Ref6TrialOnBase, Carried(Ref6TrialPlan), BaseY);
    d.Set(Ref7TrialOnBase, Carried(Ref7TrialPlan), BaseY);
    const Pt trial6 = d.Stored(Ref6TrialOnBase), trial7 = d.Stored(Ref7TrialOnBase);
    d.Set(A1Trial, Meet(l, Slope(l, trial7), f, Slope(f, trial6)));
    d.Set(AHeightTopTrial, P[Ref7TrialOnBase].x, BaseY - (P[CornerG].z - P[ATrial].z));
    d.Set(A, PointAtX(l, Slope(l, d.Stored(AHeightTopTrial)), P[A1Trial].x));
    d.Set(Ref5, Meet(d.Stored(E), Slope(d.Stored(E), l), d.Stored(FBar), d.Slope(FBar, A)));
    d.Set(Ref6OnBase, Meet(f, Slope(f, d.Stored(Ref5)), d.Stored(BaseStart), 0).x, BaseY);
    const Pt six = d.Stored(Ref6OnBase);
    d.Set(A1, PointAtX(six, Slope(six, f), P[A].x));
    d.Set(Ref7OnBase, Meet(l, Slope(l, d.Stored(A1)), d.Stored(BaseStart), 0).x, BaseY);
    d.Set(AHeightTop, PointAtX(l, Slope(l, d.Stored(A)), P[Ref7OnBase].x));
    PointAlong(d, Ref6Plan, P1, kSlope, PictureP - P[Ref6OnBase].x, SmallerX);
    PointAlong(d, Ref7Plan, P1, kSlope, P[Ref7OnBase].x - PictureP, LargerX);
    // A in space: its plan where the lines from 6 and 7 of k meet, its
    // height the true height H laid off above the lower side.
    d.Set(AFound, P[Ref6Plan].x, P[Ref7Plan].y);
    P[AFound].z = P[CornerG].z - (BaseY - P[AHeightTop].y);
    front.Set(AHeightFront, P[CornerE].x, P[AFound].z);
}

// ------------------------------------------------------------ figures
// The true height of A in the front view, beside E'': its foot at the
// level of E'' and its top at A''s.
View::Offset HeightFoot() { return View::Offset(front.Stored(CornerE), HeightBesideE, 0); }
View::Offset HeightTop() { return View::Offset(front.Stored(AHeightFront), HeightBesideE, 0); }

// A rectangle of a view between two entries as opposite corners, whichever
// way round they come.
void RectBetween(const View& v, int i, int j) {
    const Pt a = v.Stored(i), b = v.Stored(j);
    v.Rectangle({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Trace k, axis X, base line, horizon and the sign at P1 (ThinPen(Black), black
// brush).
void TraceAxisAndLines() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(TraceStart, TraceEnd);
    // The axis X a unit above the front view's base, broken about the view.
    d.Line(View::Offset(Pt{0, P[CornerG].z}, AxisStart, -AxisAbove),
           View::Offset(front.Stored(CornerG), 0, -AxisAbove));
    front.Tick(CornerE, 0, -AxisAbove, AxisBeyondE, -AxisAbove);
    d.LineToRightEdge(d.Stored(BaseStart));
    d.LineToRightEdge(d.Stored(HorizonStart));
    d.RightAngleSign({d.Stored(SignOnTrace), d.Stored(SignCorner), d.Stored(SignOnRay), d.Stored(SignDot)},
                     SignDotRadius);
}

// The plan B'C'E'G' and the front view (ThickPen(DarkBlue) on white).
void GivenViews() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    RectBetween(d, CornerB, CornerE);
    RectBetween(front, CornerG, CornerC);
}

void GivenCorners() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornerB, CornerG, CornerE, CornerC}, MarkRadius);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornerG, CornerB, CornerC, CornerE}, MarkRadius);
}

void FBarBar() {
    d.Line(ThinPen(Black), View::Offset(FBar, BarStart.x, BarStart.y), View::Offset(FBar, BarEnd.x, BarEnd.y));
}

// The labels of the data stand at the first step and again when A is
// given; these are the places that differ between the two: the offset of
// C' below its corner in the plan, the offset of P on the horizon, and
// whether the perspective's letters are labelled too.
struct DataLabelPlaces {
    double cPlanDown;
    Pt pOnHorizon;
    bool withPerspective;
};
constexpr DataLabelPlaces FirstDataLabels = {3.0, {-5.0, 6.0}, false};
constexpr DataLabelPlaces DataLabelsAgain = {-10.0, {-7.0, 5.0}, true};

void DataLabels(const DataLabelPlaces& places) {
    front.Labels(LetterHeight, Times, Regular, {{CornerE, 60, -20, "X"}});
    d.Labels(LetterHeight, Times, Italic,
             {{front.Stored(CornerB), -24, -8, "B''"},
              {d.Stored(CornerB), -21, -10, "B'"},
              {front.Stored(CornerC), 6, -8, "C''"},
              {d.Stored(CornerC), 6, places.cPlanDown, "C'"},
              {front.Stored(CornerE), 6, -20, "E''"},
              {d.Stored(CornerE), 7, -15, "E'"},
              {front.Stored(CornerG), -24, -20, "G''"},
              {d.Stored(CornerG), -22, -10, "G'"},
              {d.Stored(TraceStart), -10, -20, "k"},
              {d.Stored(S1), -4, 5, "S"},
              {d.Stored(P1), -5, 7, "P"},
              {d.Stored(BaseStart), 5, 3, "k"},
              {d.Stored(HorizonStart), 5, 3, "h"},
              {d.Stored(POnHorizon), places.pOnHorizon.x, places.pOnHorizon.y, "P"},
              {d.Stored(POnBase), -5, 6, "P"}});
    if (places.withPerspective)
        d.Labels(LetterHeight, Times, Italic,
                 {{LOnHorizon, -5, -20, "L"}, {FOnHorizon, 7, -20, "F"}, {FBar, 8, -5, "F"}});
    d.Labels(IndexHeight, Times, Regular, {{S1, 6, 15, "1"}, {P1, 4, 17, "1"}, {POnBase, 5, 16, "1"}});
    if (places.withPerspective)
        d.Labels(CornerLetterHeight, Times, Italic,
                 {{B, -15, -10, "B"}, {C, 7, -6, "C"}, {E, 2, 2, "E"}, {G, -11, 4, "G"}});
}

// The stubs of the connector between a point and the one above it, in the
// pen in force: up from the lower, down from the upper.
void ConnectorStubs(int lower, int upper) {
    d.Line(View::Offset(lower, 0, 0), View::Offset(lower, 0, -LinkStub));
    d.Line(View::Offset(upper, 0, 0), View::Offset(upper, 0, LinkStub));
}

// The connectors of L and F between the base line and the horizon, in the
// pen in force (green, or white to wipe them).
void Connectors() {
    ConnectorStubs(LOnBase, LOnHorizon);
    ConnectorStubs(FOnBase, FOnHorizon);
}

// ------------------------------------------------------------- the steps
void RectangleInTwoViews() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    ComputeInclinedRectangle();
    TraceAxisAndLines();
    GivenViews();
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, S1, POnBase, POnHorizon}, MarkRadius);
    GivenCorners();
    SelectTextColour(BlackText);
    DataLabels(FirstDataLabels);
    Text15_29Page1();
}

void ViewsLinked() {
    Select(ThinPen(DarkGreen));
    Connectors();
    d.Line(ThinPen(DarkBlue), S1, L1);
    d.Line(S1, F1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1, L1, F1, LOnBase, FOnBase, LOnHorizon, FOnHorizon}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic,
             {{L1, -4, 7, "L"},
              {F1, -23, -15, "F"},
              {LOnBase, -5, 6, "L"},
              {FOnBase, -5, 6, "F"},
              {LOnHorizon, -5, -20, "L"},
              {FOnHorizon, 7, -20, "F"}});
    d.Labels(IndexHeight, Times, Regular,
             {{L1, 7, 16, "1"}, {F1, -13, -5, "1"}, {LOnBase, 6, 15, "1"}, {FOnBase, 5, 16, "1"}});
    Text15_29Page2();
}

void RaysFromS1() {
    d.Line(ThinPen(DarkBlue), CornerE, Ref1Plan);
    d.Line(CornerE, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornerE, Ref1Plan, Ref2Plan, Ref1OnBase, Ref2OnBase}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular,
             {{Ref1Plan, -2, 5, "1"}, {Ref1OnBase, -2, 5, "1"}, {Ref2Plan, -2, 5, "2"}, {Ref2OnBase, -2, 5, "2"}});
}

void ReferencePoint3() {
    // The line C'B' drawn on to k, at the level of C'.
    d.Line(ThinPen(DarkBlue), CornerC, Ref3OnCB);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornerC, Ref3Plan, Ref3OnBase}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref3OnCB, -2, 5, "3"}, {Ref3OnBase, -2, 5, "3"}});
}

void ReferencePoint4() {
    d.RightAngleSign({d.Stored(Sign4OnTrace), d.Stored(Sign4Corner), d.Stored(Sign4OnRay), d.Stored(Sign4Dot)},
                     SignDotRadius);
    d.Line(ThinPen(DarkBlue), CornerG, Ref4Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornerG, Ref4Plan, Ref4OnBase}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref4Plan, -2, 5, "4"}, {Ref4OnBase, -2, 5, "4"}});
}

// The box that covers the label of L or F on the base line, from its point.
constexpr Pt BaseLabelBoxFrom = {-5, 6}, BaseLabelBoxTo = {12, 27};
// L and F wiped from the base line with their labels and connectors (white
// dots, stubs and boxes); the base line and the dots the wipe crossed are
// drawn again.
void LAndFWipedFromBaseLine() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dots({LOnBase, FOnBase}, MarkRadius);
    Connectors();
    for (int i : {LOnBase, FOnBase})
        d.WhiteBox(View::Offset(i, BaseLabelBoxFrom.x, BaseLabelBoxFrom.y),
                   View::Offset(i, BaseLabelBoxTo.x, BaseLabelBoxTo.y));
    d.LineToRightEdge(ThinPen(Black), d.Stored(BaseStart));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {LOnHorizon, FOnHorizon, POnBase, Ref1OnBase, Ref2OnBase, Ref3OnBase, Ref4OnBase}, MarkRadius);
}

void LinesToFAndE() {
    d.Line(ThinPen(DarkBlue), Ref1OnBase, FOnHorizon);
    d.Line(Ref2OnBase, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref1OnBase, Ref2OnBase, FOnHorizon, E}, MarkRadius);
}

void LineFrom3ToL() {
    d.Line(ThinPen(DarkBlue), Ref3OnBase, LOnHorizon);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref3OnBase, LOnHorizon, CPlanImage}, MarkRadius);
}

void LinesToPAndL() {
    d.Line(ThinPen(DarkBlue), Ref4OnBase, POnHorizon);
    d.Line(E, LOnHorizon);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref4OnBase, POnHorizon, LOnHorizon, E, G}, MarkRadius);
}

void LineFromGToF() {
    d.Line(ThinPen(DarkBlue), G, FOnHorizon);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BPlanImage, G, FOnHorizon}, MarkRadius);
}

void PlanOfRectangleInPicture() {
    d.Path(ThickPen(DarkBlue), {E, CPlanImage, BPlanImage, G});
    d.Line(G, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, CPlanImage, BPlanImage, G}, MarkRadius);
}

void TrueHeightAt3() {
    d.Line(ThickPen(Purple), Ref3OnBase, Ref3Raised);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref3OnBase, Ref3Raised}, MarkRadius);
}

void HeightsOfCAndB() {
    d.Line(ThinPen(Purple), CPlanImage, C);
    d.Line(BPlanImage, B);
    d.Line(ThinPen(DarkBlue), Ref3Raised, LOnHorizon);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref3Raised, LOnHorizon, CPlanImage, BPlanImage, C, B}, MarkRadius);
}

void RectanglePerspective() {
    d.Path(ThickPen(DarkBlue), {E, C, B, G});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, G, C, B}, MarkRadius);
}

void RisingSidesToFBar() {
    d.Path(ThinPen(DarkBlue), {C, FBar, B});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B, FBar}, MarkRadius);
}

void FBarOverF() {
    d.Line(ThinPen(DarkGreen), FBar, FOnHorizon);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FBar, FOnHorizon}, MarkRadius);
    FBarBar();
    d.Labels(LetterHeight, Times, Italic, {{FBar, 8, -5, "F"}});
}

// The data again with the finished perspective of the rectangle.
void PointAGiven() {
    ClearScreen();
    TraceAxisAndLines();
    FBarBar();
    GivenViews();
    d.Path(ThickPen(DarkBlue), {E, C, B, G, E});
    Select(ThinPen(DarkGreen));
    ConnectorStubs(FOnHorizon, FBar);
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Line(G, LOnHorizon);
    d.Line(B, FBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FBar, P1, S1, POnBase, POnHorizon, LOnHorizon, FOnHorizon},
           MarkRadius);
    GivenCorners();
    DataLabels(DataLabelsAgain);
    Text15_29Page1();
}

void PointA() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {View::Offset(A, ADotShift, 0)}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic, {{A, -18, -3, "A"}});
    Text15_29Page3();
}

// The line through A from F-bar to 5 and the line from 6 to F are drawn
// black beside the page that names them (in the pen of its barred F), blue
// while the text pages are hidden.
Pen LinesOfAPen() { return TextHidden ? ThinPen(DarkBlue) : ThinPen(Black); }

void LineFromFBarTo5() {
    d.Line(LinesOfAPen(), FBar, Ref5);
    Select(ColorBrush(White));
    d.Dots({Ref5, FBar}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref5, -2, 4, "5"}});
}

void LineFrom6ToF() {
    d.Line(LinesOfAPen(), Ref6OnBase, FOnHorizon);
    Select(ColorBrush(White));
    d.Dots({Ref5, Ref6OnBase, FOnHorizon}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref6OnBase, -2, 4, "6"}});
}

void SecondaryProjectionOfA() {
    d.Line(ThinPen(DarkGreen), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic, {{A1, -5, 3, "A"}});
    d.Labels(IndexHeight, Times, Regular, {{A1, 5, 13, "1"}});
}

void LineFromLTo7() {
    d.Line(ThinPen(DarkBlue), LOnHorizon, Ref7OnBase);
    Select(ColorBrush(White));
    d.Dots({Ref7OnBase, LOnHorizon}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref7OnBase, -2, 4, "7"}});
}

void TrueHeightOfA() {
    d.Line(ThickPen(Purple), Ref7OnBase, AHeightTop);
    d.Line(ThinPen(DarkBlue), LOnHorizon, AHeightTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LOnHorizon, Ref7OnBase}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic, {{AHeightTop, 8, 15, "H"}});
    d.Labels(IndexHeight, Times, Italic, {{AHeightTop, 19, 25, "A"}});
}

void ReferencePoints6And7() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkRadius);
    d.Labels(NumberHeight, Times, Regular, {{Ref6Plan, 2, 4, "6"}, {Ref7Plan, 2, 4, "7"}});
}

void PlanOfA() {
    d.Line(ThinPen(DarkBlue), Ref6Plan, AFound);
    d.Line(Ref7Plan, AFound);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ref6Plan, Ref7Plan}, MarkRadius);
    Select(ColorBrush(DarkBlue));
    d.Dot(d.Stored(AFound), MarkRadius);
    d.Labels(LetterHeight, Times, Italic, {{AFound, -20, -10, "A'"}});
}

void HeightOfA() {
    d.Line(ThickPen(Purple), HeightFoot(), HeightTop());
    const Pt top = front.Stored(AHeightFront);
    d.Labels(LetterHeight, Times, Italic, {{top, 48, 10, "H"}});
    d.Labels(IndexHeight, Times, Italic, {{top, 59, 20, "A"}});
}

void FrontViewOfA() {
    d.Line(ThinPen(DarkGreen), d.Stored(AFound), front.Stored(AFound));
    d.Line(ThinPen(DarkBlue), HeightTop(), View::Offset(front.Stored(AFound), 0, 0));
    front.Dot(AFound, MarkRadius);
    front.Labels(LetterHeight, Times, Italic, {{AFound, -25, -10, "A''"}});
}

const StepRoutine Steps[] = {
    RectangleInTwoViews,
    ViewsLinked,
    RaysFromS1,
    ReferencePoint3,
    ReferencePoint4,
    LAndFWipedFromBaseLine,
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
const Drawing& plane_point_from_picture::FrontView() { return front; }

void Illustration15_29() { RunStep(Steps); }
