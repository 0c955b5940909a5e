// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4, and the vanishing point F-bar of its rising
// sides.  Then the given point A of the picture, known to lie in that
// plane, is reconstructed through the reference points 5, 6 and 7 and its
// true height: its plan A' and front view A''.  Every point is computed at
// the first step, into the file's own table.
#include "chapters/ch15/ch15_29.h"

#include <algorithm>

namespace {

using namespace plane_point_from_picture;

// The construction's points in space (their names in ch15_29.h), seen on
// the sheet (x, y: the plan, and the picture drawn in the plan's plane) and
// in the front view (x, z), each drawn about its point's one place: a
// point's dot, its links and the rays through it leave that place, so that
// the rays meet at their dots' centres.
PointTable<PointCount> P;
const View sheet(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);

constexpr double MarkRadius = 2.5;         // the dots of points
constexpr double LetterHeight = 18;        // letters of points, Times italic
constexpr double CornerLetterHeight = 17;  // the letters of the rectangle's perspective, Times italic
constexpr double NumberHeight = 16;        // the reference points' numbers, Times
constexpr double IndexHeight = 13;         // indices, Times
constexpr double SignDotRadius = 2;        // the dots of the right-angle signs

// The pens and brushes by role: the given rectangle's views and the
// perspective's outlines thick, the construction lines thin, the links and
// connectors green, the true heights thick purple (the rising heights of C
// and B thin); the points' marks open or filled.
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen ConstructionPen = ThinPen(DarkBlue);
constexpr Pen ConnectorPen = ThinPen(DarkGreen);
constexpr Pen TrueHeightPen = ThickPen(Purple);
constexpr Pen HeightPen = ThinPen(Purple);
constexpr Pen MarkPen = ThinPen(DarkBlue);
constexpr Brush OpenMark = ColorBrush(White);
constexpr Brush FilledMark = ColorBrush(DarkBlue);

// ------------------------------------------------------------ givens
// The Monge drawing's unit.  The rectangle: its plan's corner B', its sides
// along x and y, the heights of its lower side BG and its upper side CE over
// the plan's corner (in units).
constexpr double Unit = 1.3;
constexpr Pt CornerBPlan = {50, 290};
constexpr double RectangleWidth = 90;
constexpr double RectangleDepth = 60;
constexpr double LowerSideHeight = 30;
constexpr double UpperSideHeight = 90;
// The trace k of the picture plane at the slope TraceSlope (45 degrees)
// through the point TraceOffset units beyond E' on the diagonal,
// TraceHalfLength to either side; P1 P1AlongTrace along it, S1
// StandpointDistance from P1 on the principal ray; the side of the
// right-angle signs (design units).
constexpr double TraceSlope = -1;
constexpr double TraceOffset = 20;
constexpr double TraceHalfLength = 170;
constexpr double P1AlongTrace = 25;
constexpr double StandpointDistance = 130;
constexpr double SignSide = 13;
// The picture: P's x, the base line and the horizon from PictureLeft on.
constexpr double PictureP = 590;
constexpr double BaseY = 520;
constexpr double HorizonY = 400;
constexpr double PictureLeft = 380;
// The point A of the picture, where the problem gives it (inside the
// rectangle's perspective, whose plane it is known to lie in), from which A
// in space is found.
constexpr Pt APicture = {585.86, 434.85};
// L1, where the line through S1 parallel to B'C' crosses k, is set this
// far along that line past the crossing (to the right), and the picture's
// L carried from it as set.
constexpr double L1PastTrace = 1;
// The axis X a unit above the front view's base, from near the left edge
// to beyond E''; the true height of A drawn beside E''; the stubs of the
// link lines off the base line and the horizon.
constexpr double AxisAbove = 1;
constexpr double AxisStart = 5;
constexpr double AxisBeyondE = 70;
constexpr double HeightBesideE = 40;
constexpr double LinkStub = 15;
// The name X over the axis, before its end.
constexpr double AxisNameBeforeEnd = 10;
constexpr double AxisNameAbove = 20;

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double CarriedX(int i) {
    return P[i].x < P[P1].x ? PictureP - Distance(sheet, P1, i) : PictureP + Distance(sheet, P1, i);
}

void Construct() {
    sheet.Set(CornerB, CornerBPlan);
    sheet.Set(CornerE, CornerBPlan.x + RectangleWidth * Unit, CornerBPlan.y + RectangleDepth * Unit);
    sheet.Set(CornerC, P[CornerE].x, P[CornerB].y);
    sheet.Set(CornerG, P[CornerB].x, P[CornerE].y);
    P[CornerG].z = P[CornerE].z = CornerBPlan.y - LowerSideHeight * Unit;
    P[CornerB].z = P[CornerC].z = CornerBPlan.y - UpperSideHeight * Unit;
    sheet.Set(TraceMiddle, P[CornerE].x + TraceOffset * Unit, P[CornerE].y + TraceOffset * Unit);
    // The trace k of the picture plane.
    sheet.PointAlong(TraceStart, TraceMiddle, TraceSlope, TraceHalfLength * Unit, SmallerX);
    sheet.PointAlong(TraceEnd, TraceMiddle, TraceSlope, TraceHalfLength * Unit, LargerX);
    // P1, S1 and the right-angle sign at P1; the lines along k take its
    // slope from its ends, the principal ray the normal slope.
    sheet.PointAlong(P1, TraceMiddle, TraceSlope, P1AlongTrace * Unit, LargerX);
    const double kSlope = sheet.Slope(TraceStart, TraceEnd);
    const double normalSlope = -1 / kSlope;
    sheet.PointAlong(S1, P1, normalSlope, StandpointDistance * Unit, LargerX);
    sheet.PointAlong(SignOnTrace, P1, kSlope, SignSide, LargerX);
    sheet.PointAlong(SignOnRay, P1, normalSlope, SignSide, LargerX);
    sheet.PointAlong(SignCorner, SignOnRay, kSlope, SignSide, LargerX);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    sheet.Set(L1, Meet(sheet.Stored(TraceMiddle), kSlope, sheet.Stored(S1), 0) + Pt{L1PastTrace, 0});
    sheet.PointAtX(F1, TraceMiddle, kSlope, P[S1].x);
    sheet.PointAtX(Ref1Plan, TraceMiddle, kSlope, P[CornerE].x);
    sheet.Meet(Ref2Plan, TraceMiddle, kSlope, CornerE, sheet.Slope(CornerE, S1));
    sheet.Meet(Ref3Plan, TraceMiddle, kSlope, CornerB, 0);
    sheet.Set(Ref3OnCB, P[Ref3Plan].x, P[CornerC].y);
    sheet.Set(Ref4Plan, Meet(sheet.Stored(TraceMiddle), kSlope, sheet.Stored(CornerG), normalSlope));
    sheet.PointAlong(Sign4OnTrace, Ref4Plan, kSlope, SignSide, SmallerX);
    sheet.PointAlong(Sign4OnRay, Ref4Plan, normalSlope, SignSide, SmallerX);
    sheet.PointAlong(Sign4Corner, Sign4OnRay, kSlope, SignSide, SmallerX);
    // The picture: base line, horizon, P and the carried points.
    sheet.Set(BaseStart, PictureLeft, BaseY);
    sheet.Set(HorizonStart, PictureLeft, HorizonY);
    sheet.Set(POnBase, PictureP, BaseY);
    sheet.Set(POnHorizon, PictureP, HorizonY);
    sheet.Set(LOnBase, CarriedX(L1), BaseY);
    sheet.Set(LOnHorizon, P[LOnBase].x, HorizonY);
    sheet.Set(FOnBase, CarriedX(F1), BaseY);
    sheet.Set(FOnHorizon, P[FOnBase].x, HorizonY);
    sheet.Set(Ref1OnBase, CarriedX(Ref1Plan), BaseY);
    sheet.Set(Ref2OnBase, CarriedX(Ref2Plan), BaseY);
    sheet.Set(Ref3OnBase, CarriedX(Ref3Plan), BaseY);
    // The true height of the upper side CE over the lower side BG, stood up at 3.
    sheet.Set(Ref3Raised, P[Ref3OnBase].x, BaseY - (P[CornerG].z - P[CornerC].z));
    sheet.Set(Ref4OnBase, CarriedX(Ref4Plan), BaseY);
    const Pt l = sheet.Stored(LOnHorizon);
    const Pt f = sheet.Stored(FOnHorizon);
    const Pt p = sheet.Stored(POnHorizon);
    const Pt one = sheet.Stored(Ref1OnBase);
    const Pt three = sheet.Stored(Ref3OnBase);
    const Pt four = sheet.Stored(Ref4OnBase);
    const double k1F = Slope(one, f);
    const double k3L = Slope(three, l);
    sheet.Set(E, PointAtX(one, k1F, P[Ref2OnBase].x));
    sheet.Set(CPlanImage, Meet(one, k1F, three, k3L));
    sheet.Set(G, Meet(sheet.Stored(E), Slope(sheet.Stored(E), l), four, Slope(four, p)));
    sheet.Set(BPlanImage, Meet(sheet.Stored(G), Slope(sheet.Stored(G), f), three, k3L));
    const double kBC = Slope(l, sheet.Stored(Ref3Raised));
    sheet.Set(C, PointAtX(l, kBC, P[CPlanImage].x));
    sheet.Set(B, PointAtX(l, kBC, P[BPlanImage].x));
    sheet.Meet(FBar, E, sheet.Slope(E, C), G, sheet.Slope(G, B));
    // A reconstructed: the line from F-bar through A meets EL at 5, the
    // line from F through 5 the base line at 6; A1 on the line from 6 to F
    // below A, the line from L through A1 meets the base line at 7, where
    // the true height of A stands under the line from L through A.
    sheet.Set(A, APicture);
    sheet.Set(Ref5, Meet(sheet.Stored(E), Slope(sheet.Stored(E), l), sheet.Stored(FBar), sheet.Slope(FBar, A)));
    sheet.Set(Ref6OnBase, Meet(f, Slope(f, sheet.Stored(Ref5)), sheet.Stored(BaseStart), 0).x, BaseY);
    const Pt six = sheet.Stored(Ref6OnBase);
    sheet.Set(A1, PointAtX(six, Slope(six, f), P[A].x));
    sheet.Set(Ref7OnBase, Meet(l, Slope(l, sheet.Stored(A1)), sheet.Stored(BaseStart), 0).x, BaseY);
    sheet.Set(AHeightTop, PointAtX(l, Slope(l, sheet.Stored(A)), P[Ref7OnBase].x));
    sheet.PointAlong(Ref6Plan, P1, kSlope, PictureP - P[Ref6OnBase].x, SmallerX);
    sheet.PointAlong(Ref7Plan, P1, kSlope, P[Ref7OnBase].x - PictureP, LargerX);
    // A in space: its plan where the lines from 6 and 7 of k meet (the
    // line through 6 runs upright in the plan and the one through 7 level,
    // so the crossing takes its x from 6 and its y from 7), its height the
    // true height H laid off above the lower side.
    sheet.Set(AFound, P[Ref6Plan].x, P[Ref7Plan].y);
    P[AFound].z = P[CornerG].z - (BaseY - P[AHeightTop].y);
    front.Set(AHeightFront, P[CornerE].x, P[AFound].z);
}

// ------------------------------------------------------------ figures
// The dots of the right-angle signs off the middle of their sides' ends,
// at P1 right and down, at 4 down, and A's dot right of A's place, as the
// drawing sets them.
constexpr Pt SignDotOffsetAtP1 = {0.5, 0.5};
constexpr Pt SignDotOffsetAt4 = {0, 0.5};
constexpr double ADotAcross = 1;
// The label of F-bar and the bar over its letter, across from the label's
// place at its height.
constexpr Pt FBarLabel = {8, -5};
constexpr double BarFrom = 1;
constexpr double BarTo = 13;
// The labels of P, L and F on the base line, from their points, and the
// cell of such a label with its index, from the label's place.
constexpr Pt BaseLabel = {-5, 6};
constexpr Pt BaseLabelCell = {17, 21};
// The letter H of a true height and its index, across from the height's
// top, the index IndexBelowLetter lower than the letter.
constexpr double HLetterAcross = 8;
constexpr double HIndexAcross = 19;
constexpr double IndexBelowLetter = 10;
// How far below the height's top the name stands: in the picture, and in
// the front view.
constexpr double HeightNameDownInPicture = 15;
constexpr double HeightNameDownInFront = 10;
// The labels of L and F on the horizon, and the numbers of the reference
// points: 1-4, and 5-7 found from A.
constexpr Pt LOnHorizonLabel = {-5, -20};
constexpr Pt FOnHorizonLabel = {7, -20};
constexpr Pt NumberLabel = {-2, 5};
constexpr Pt NumberFromALabel = {-2, 4};
// The names of the base line and the horizon at their starts, the indices
// of P and F on the base line, the numbers 6 and 7 carried back onto k.
constexpr Pt LineNameLabel = {5, 3};
constexpr Pt BaseIndexLabel = {5, 16};
constexpr Pt NumberOnTraceLabel = {2, 4};
// The true height of A in the front view, beside E'': its foot at the
// level of E'' and its top at A''s (places of the front view).
OffsetPoint HeightFoot() { return OffsetPoint(CornerE, HeightBesideE, 0); }
OffsetPoint HeightTop() { return OffsetPoint(AHeightFront, HeightBesideE, 0); }

// The name H with its index A of a true height whose top is entry `top`,
// `across` and `down` from it.
void TrueHeightName(const View& v, int top, double across, double down) {
    v.Labels(LetterHeight, Times, Italic, {{top, across + HLetterAcross, down, "H"}});
    v.Labels(IndexHeight, Times, Italic, {{top, across + HIndexAcross, down + IndexBelowLetter, "A"}});
}

// The right-angle sign from the end of its side on k through its corner to
// the end of its side on the ray, its dot off the middle of the two ends.
void RightAngleSignAt(int onTrace, int corner, int onRay, Pt dotOffset) {
    const Pt t = sheet.Stored(onTrace), r = sheet.Stored(onRay);
    sheet.RightAngleSign({t, sheet.Stored(corner), r, Midpoint(t, r) + dotOffset}, SignDotRadius);
}

// A rectangle of a view between two entries as opposite corners, whichever
// way round they come, in the pen and brush given.
void RectBetween(const View& v, Pen pen, Brush brush, int i, int j) {
    const Pt a = v.Stored(i), b = v.Stored(j);
    v.Rectangle(pen, brush, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Trace k, axis X, base line, horizon and the sign at P1, in ThinPen(Black).
void TraceAxisAndLines() {
    sheet.Line(ThinPen(Black), TraceStart, TraceEnd);
    // The axis X a unit above the front view's base, broken about the view.
    sheet.Line(OffsetPoint(Pt{0, P[CornerG].z}, AxisStart, -AxisAbove),
               OffsetPoint(front.Stored(CornerG), 0, -AxisAbove));
    front.Tick(CornerE, 0, -AxisAbove, AxisBeyondE, -AxisAbove);
    sheet.Line(sheet.Stored(BaseStart), WindowEdge::Right);
    sheet.Line(sheet.Stored(HorizonStart), WindowEdge::Right);
    RightAngleSignAt(SignOnTrace, SignCorner, SignOnRay, SignDotOffsetAtP1);
}

// The plan B'C'E'G' and the front view.
void GivenViews() {
    RectBetween(sheet, OutlinePen, ColorBrush(White), CornerB, CornerE);
    RectBetween(front, OutlinePen, ColorBrush(White), CornerG, CornerC);
}

void GivenCorners() {
    sheet.Dots(MarkPen, OpenMark, {CornerB, CornerG, CornerE, CornerC}, MarkRadius);
    front.Dots(MarkPen, OpenMark, {CornerG, CornerB, CornerC, CornerE}, MarkRadius);
}

void FBarLabelBar() { sheet.LabelBar(FBar, FBarLabel.x + BarFrom, FBarLabel.x + BarTo, FBarLabel.y); }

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

// The labels of a corner's front view and plan, each at its offset.
void CornerLabels(int corner, Pt frontOffset, const char* frontName, Pt planOffset, const char* planName) {
    front.Labels(LetterHeight, Times, Italic, {LabelAt(corner, frontOffset, frontName)});
    sheet.Labels(LetterHeight, Times, Italic, {LabelAt(corner, planOffset, planName)});
}

void DataLabels(const DataLabelPlaces& places) {
    front.Labels(LetterHeight, Times, Regular, {{CornerE, AxisBeyondE - AxisNameBeforeEnd, -AxisNameAbove, "X"}});
    CornerLabels(CornerB, {-24, -8}, "B''", {-21, -10}, "B'");
    CornerLabels(CornerC, {6, -8}, "C''", {6, places.cPlanDown}, "C'");
    CornerLabels(CornerE, {6, -20}, "E''", {7, -15}, "E'");
    CornerLabels(CornerG, {-24, -20}, "G''", {-22, -10}, "G'");
    sheet.Labels(LetterHeight, Times, Italic,
                 {{TraceStart, -10, -20, "k"},
                  {S1, -4, 5, "S"},
                  {P1, -5, 7, "P"},
                  LabelAt(BaseStart, LineNameLabel, "k"),
                  LabelAt(HorizonStart, LineNameLabel, "h"),
                  LabelAt(POnHorizon, places.pOnHorizon, "P"),
                  LabelAt(POnBase, BaseLabel, "P")});
    if (places.withPerspective)
        sheet.Labels(LetterHeight, Times, Italic,
                     {LabelAt(LOnHorizon, LOnHorizonLabel, "L"), LabelAt(FOnHorizon, FOnHorizonLabel, "F"),
                      LabelAt(FBar, FBarLabel, "F")});
    sheet.Labels(IndexHeight, Times, Regular,
                 {{S1, 6, 15, "1"}, {P1, 4, 17, "1"}, LabelAt(POnBase, BaseIndexLabel, "1")});
    if (places.withPerspective)
        sheet.Labels(CornerLetterHeight, Times, Italic,
                     {{B, -15, -10, "B"}, {C, 7, -6, "C"}, {E, 2, 2, "E"}, {G, -11, 4, "G"}});
}

// The stubs of the connector between a point and the one above it, in the
// pen given: up from the lower, down from the upper.
void ConnectorStubs(Pen pen, int lower, int upper) {
    sheet.Line(pen, OffsetPoint(lower, 0, 0), OffsetPoint(lower, 0, -LinkStub));
    sheet.Line(OffsetPoint(upper, 0, 0), OffsetPoint(upper, 0, LinkStub));
}

// The connectors of L and F between the base line and the horizon, in the
// pen given (green, or white to wipe them).
void Connectors(Pen pen) {
    ConnectorStubs(pen, LOnBase, LOnHorizon);
    ConnectorStubs(pen, FOnBase, FOnHorizon);
}

// ------------------------------------------------------------- the steps
void RectangleInTwoViews() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    Construct();
    TraceAxisAndLines();
    GivenViews();
    sheet.Line(ConstructionPen, S1, P1);
    sheet.Dots(MarkPen, OpenMark, {P1, S1, POnBase, POnHorizon}, MarkRadius);
    GivenCorners();
    SelectTextColour(BlackText);
    DataLabels(FirstDataLabels);
    Text15_29Page1();
}

void ViewsLinked() {
    Connectors(ConnectorPen);
    sheet.Line(ConstructionPen, S1, L1);
    sheet.Line(ConstructionPen, S1, F1);
    sheet.Dots(MarkPen, OpenMark, {S1, L1, F1, LOnBase, FOnBase, LOnHorizon, FOnHorizon}, MarkRadius);
    sheet.Labels(LetterHeight, Times, Italic,
                 {{L1, -4, 7, "L"},
                  {F1, -23, -15, "F"},
                  LabelAt(LOnBase, BaseLabel, "L"),
                  LabelAt(FOnBase, BaseLabel, "F"),
                  LabelAt(LOnHorizon, LOnHorizonLabel, "L"),
                  LabelAt(FOnHorizon, FOnHorizonLabel, "F")});
    sheet.Labels(IndexHeight, Times, Regular,
                 {{L1, 7, 16, "1"}, {F1, -13, -5, "1"}, {LOnBase, 6, 15, "1"}, LabelAt(FOnBase, BaseIndexLabel, "1")});
    Text15_29Page2();
}

void RaysFromS1() {
    sheet.Line(ConstructionPen, CornerE, Ref1Plan);
    sheet.Line(ConstructionPen, CornerE, S1);
    sheet.Dots(MarkPen, OpenMark, {CornerE, Ref1Plan, Ref2Plan, Ref1OnBase, Ref2OnBase}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular,
                 {LabelAt(Ref1Plan, NumberLabel, "1"), LabelAt(Ref1OnBase, NumberLabel, "1"),
                  LabelAt(Ref2Plan, NumberLabel, "2"), LabelAt(Ref2OnBase, NumberLabel, "2")});
}

void ReferencePoint3() {
    // The line C'B' drawn on to k, at the level of C'.
    sheet.Line(ConstructionPen, CornerC, Ref3OnCB);
    sheet.Dots(MarkPen, OpenMark, {CornerC, Ref3Plan, Ref3OnBase}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular,
                 {LabelAt(Ref3OnCB, NumberLabel, "3"), LabelAt(Ref3OnBase, NumberLabel, "3")});
}

void ReferencePoint4() {
    RightAngleSignAt(Sign4OnTrace, Sign4Corner, Sign4OnRay, SignDotOffsetAt4);
    sheet.Line(ConstructionPen, CornerG, Ref4Plan);
    sheet.Dots(MarkPen, OpenMark, {CornerG, Ref4Plan, Ref4OnBase}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular,
                 {LabelAt(Ref4Plan, NumberLabel, "4"), LabelAt(Ref4OnBase, NumberLabel, "4")});
}

// L and F wiped from the base line with their labels and connectors: white
// dots, stubs, and a white box over each label's cell; the base line and
// the dots the wipe crossed are drawn again.
void LAndFWipedFromBaseLine() {
    sheet.Dots(ThinPen(White), ColorBrush(White), {LOnBase, FOnBase}, MarkRadius);
    Connectors(ThinPen(White));
    for (int i : {LOnBase, FOnBase})
        sheet.WhiteBox(OffsetPoint(i, BaseLabel.x, BaseLabel.y),
                       OffsetPoint(i, BaseLabel.x + BaseLabelCell.x, BaseLabel.y + BaseLabelCell.y));
    sheet.Line(ThinPen(Black), sheet.Stored(BaseStart), WindowEdge::Right);
    sheet.Dots(MarkPen, OpenMark, {LOnHorizon, FOnHorizon, POnBase, Ref1OnBase, Ref2OnBase, Ref3OnBase, Ref4OnBase},
               MarkRadius);
}

void LinesToFAndE() {
    sheet.Line(ConstructionPen, Ref1OnBase, FOnHorizon);
    sheet.Line(ConstructionPen, Ref2OnBase, E);
    sheet.Dots(MarkPen, OpenMark, {Ref1OnBase, Ref2OnBase, FOnHorizon, E}, MarkRadius);
}

void LineFrom3ToL() {
    sheet.Line(ConstructionPen, Ref3OnBase, LOnHorizon);
    sheet.Dots(MarkPen, OpenMark, {Ref3OnBase, LOnHorizon, CPlanImage}, MarkRadius);
}

void LinesToPAndL() {
    sheet.Line(ConstructionPen, Ref4OnBase, POnHorizon);
    sheet.Line(ConstructionPen, E, LOnHorizon);
    sheet.Dots(MarkPen, OpenMark, {Ref4OnBase, POnHorizon, LOnHorizon, E, G}, MarkRadius);
}

void LineFromGToF() {
    sheet.Line(ConstructionPen, G, FOnHorizon);
    sheet.Dots(MarkPen, OpenMark, {BPlanImage, G, FOnHorizon}, MarkRadius);
}

void PlanOfRectangleInPicture() {
    sheet.Path(OutlinePen, {E, CPlanImage, BPlanImage, G});
    sheet.Line(OutlinePen, G, E);
    sheet.Dots(MarkPen, OpenMark, {E, CPlanImage, BPlanImage, G}, MarkRadius);
}

void TrueHeightAt3() {
    sheet.Line(TrueHeightPen, Ref3OnBase, Ref3Raised);
    sheet.Dots(MarkPen, OpenMark, {Ref3OnBase, Ref3Raised}, MarkRadius);
}

void HeightsOfCAndB() {
    sheet.Line(HeightPen, CPlanImage, C);
    sheet.Line(HeightPen, BPlanImage, B);
    sheet.Line(ConstructionPen, Ref3Raised, LOnHorizon);
    sheet.Dots(MarkPen, OpenMark, {Ref3Raised, LOnHorizon, CPlanImage, BPlanImage, C, B}, MarkRadius);
}

void RectanglePerspective() {
    sheet.Path(OutlinePen, {E, C, B, G});
    sheet.Dots(MarkPen, OpenMark, {E, G, C, B}, MarkRadius);
}

void RisingSidesToFBar() {
    sheet.Path(ConstructionPen, {C, FBar, B});
    sheet.Dots(MarkPen, OpenMark, {C, B, FBar}, MarkRadius);
}

void FBarOverF() {
    sheet.Line(ConnectorPen, FBar, FOnHorizon);
    sheet.Dots(MarkPen, OpenMark, {FBar, FOnHorizon}, MarkRadius);
    FBarLabelBar();
    sheet.Labels(LetterHeight, Times, Italic, {LabelAt(FBar, FBarLabel, "F")});
}

// The data again with the finished perspective of the rectangle.
void PointAGiven() {
    ClearScreen();
    TraceAxisAndLines();
    FBarLabelBar();
    GivenViews();
    sheet.Path(OutlinePen, {E, C, B, G, E});
    ConnectorStubs(ConnectorPen, FOnHorizon, FBar);
    sheet.Line(ConstructionPen, S1, P1);
    sheet.Line(ConstructionPen, G, LOnHorizon);
    sheet.Line(ConstructionPen, B, FBar);
    sheet.Dots(MarkPen, OpenMark, {FBar, P1, S1, POnBase, POnHorizon, LOnHorizon, FOnHorizon}, MarkRadius);
    GivenCorners();
    DataLabels(DataLabelsAgain);
    Text15_29Page1();
}

void PointA() {
    sheet.Dots(MarkPen, FilledMark, {OffsetPoint(A, ADotAcross, 0)}, MarkRadius);
    sheet.Labels(LetterHeight, Times, Italic, {{A, -18, -3, "A"}});
    Text15_29Page3();
}

// The line through A from F-bar to 5 and the line from 6 to F are drawn
// black beside the page that names them (in the pen of its barred F), blue
// where no page is shown.
Pen LinesOfAPen(bool pageShown) { return pageShown ? ThinPen(Black) : ConstructionPen; }

void LineFromFBarTo5() {
    const Pen pen = LinesOfAPen(!TextHidden);
    sheet.Line(pen, FBar, Ref5);
    sheet.Dots(pen, OpenMark, {Ref5, FBar}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular, {LabelAt(Ref5, NumberFromALabel, "5")});
}

void LineFrom6ToF() {
    const Pen pen = LinesOfAPen(!TextHidden);
    sheet.Line(pen, Ref6OnBase, FOnHorizon);
    sheet.Dots(pen, OpenMark, {Ref5, Ref6OnBase, FOnHorizon}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular, {LabelAt(Ref6OnBase, NumberFromALabel, "6")});
}

void SecondaryProjectionOfA() {
    sheet.Line(ConnectorPen, A, A1);
    sheet.Dots(MarkPen, FilledMark, {A, A1}, MarkRadius);
    sheet.Labels(LetterHeight, Times, Italic, {{A1, -5, 3, "A"}});
    sheet.Labels(IndexHeight, Times, Regular, {{A1, 5, 13, "1"}});
}

void LineFromLTo7() {
    sheet.Line(ConstructionPen, LOnHorizon, Ref7OnBase);
    sheet.Dots(MarkPen, OpenMark, {Ref7OnBase, LOnHorizon}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular, {LabelAt(Ref7OnBase, NumberFromALabel, "7")});
}

void TrueHeightOfA() {
    sheet.Line(TrueHeightPen, Ref7OnBase, AHeightTop);
    sheet.Line(ConstructionPen, LOnHorizon, AHeightTop);
    sheet.Dots(MarkPen, OpenMark, {LOnHorizon, Ref7OnBase}, MarkRadius);
    TrueHeightName(sheet, AHeightTop, 0, HeightNameDownInPicture);
}

void ReferencePoints6And7() {
    sheet.Dots(MarkPen, OpenMark, {Ref6Plan, Ref7Plan}, MarkRadius);
    sheet.Labels(NumberHeight, Times, Regular,
                 {LabelAt(Ref6Plan, NumberOnTraceLabel, "6"), LabelAt(Ref7Plan, NumberOnTraceLabel, "7")});
}

void PlanOfA() {
    sheet.Line(ConstructionPen, Ref6Plan, AFound);
    sheet.Line(ConstructionPen, Ref7Plan, AFound);
    sheet.Dots(MarkPen, OpenMark, {Ref6Plan, Ref7Plan}, MarkRadius);
    sheet.Dots(MarkPen, FilledMark, {AFound}, MarkRadius);
    sheet.Labels(LetterHeight, Times, Italic, {{AFound, -20, -10, "A'"}});
}

void HeightOfA() {
    front.Line(TrueHeightPen, HeightFoot(), HeightTop());
    TrueHeightName(front, AHeightFront, HeightBesideE, HeightNameDownInFront);
}

void FrontViewOfA() {
    LineBetweenViews(ConnectorPen, sheet, AFound, front, AFound);
    front.Line(ConstructionPen, HeightTop(), OffsetPoint(AFound, 0, 0));
    front.Dots(MarkPen, FilledMark, {AFound}, MarkRadius);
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

const Drawing& plane_point_from_picture::Points() { return sheet; }
const Drawing& plane_point_from_picture::FrontView() { return front; }

void Illustration15_29() { RunStep(Steps); }
