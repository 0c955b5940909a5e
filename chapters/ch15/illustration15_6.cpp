// Illustration 15.6: segments of given length.  Problem 1: the true length
// of a vertical segment AB from a horizontal line through B and its
// parallel through A, a vertical segment CE = AB by lines parallel to the
// horizon, and a vertical segment DF of a given length carried back through
// a vanishing point.  Problem 2: segments of given length on a line
// perpendicular to the picture (by the distance point) and on a line
// parallel to it (by a horizontal line and its vanishing point).  Each
// problem keeps its points in a table of its own.
#include "chapters/ch15/ch15_1.h"

namespace {

// Pens and brushes by role: the segments found, the construction lines and
// the marks' rings, the given lengths laid off and their marks, the
// dimension lines and angle arcs; the marks of the given points filled, of
// the points found open.
constexpr Pen SegmentPen = ThickPen(DarkBlue), ConstructionPen = ThinPen(DarkBlue);
constexpr Pen GivenLengthPen = ThickPen(Red), GivenMarkPen = ThinPen(Red), DimensionPen = ThinPen(Black);
constexpr Brush MarkFill = ColorBrush(DarkBlue), OpenFill = ColorBrush(White);

// The left end of the horizon h in both constructions, and its level.
constexpr double LeftX = 10, HorizonY = 200;

// Problem 1: the true length of the vertical segment AB by the line from 1
// on k through B to L and its parallel through A; CE = AB by lines parallel
// to the horizon; DF of the given length 3-4 carried back through N. The
// horizon h runs above the base line k here.
namespace VerticalSegments {
// clang-format off
enum : int {
    HorizonLeft = 0, HorizonRight, BaseLeft, BaseRight, B, A, C, D, Point1, L, Point2,   // h, k, B, A, C, D, the point 1 on k, L, the point 2 above it
    BLineAtC, ALineAtC, E, Point3, Point4, N, F,   // the lines through B and A at C's height, E, 3 on k, 4 above it, N, F
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace VerticalSegments

// Problem 2: AB of a given length on the line a through A and P by the
// distance point D; EF on the line b parallel to the picture by the
// horizontal line through L; C dividing AB as 1 : 2.
namespace GivenLengths {
// clang-format off
enum : int {
    HorizonLeft = 0, HorizonRight, BaseLeft, BaseRight, A, P, BLineStart, BLineEnd, D, Point1, E, B, L, Point2, Point3, F, Point4, C, P1, BelowP, AboveP1,   // h, k, A, P, b, D, 1, E, B, L, 2, 3, F, 4, C, P1, the link ends below P and above P1
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);

// The slopes of the line through A and P and of the line through D and 1,
// which AngleAtPoint1 marks with their angles.
double LineASlope() { return d.Slope(A, P); }
double LineDSlope() { return d.Slope(D, Point1); }
}  // namespace GivenLengths

// A length on problem 2's base line: the extension lines ExtensionLength
// down from both ends and the dimension line DimensionBelowBase below it.
constexpr double ExtensionLength = 60, DimensionBelowBase = 55;
void Dimension(int i, int j) {
    using namespace GivenLengths;
    Select(DimensionPen);
    d.Tick(i, 0, 0, 0, ExtensionLength);
    d.Tick(j, 0, 0, 0, ExtensionLength);
    d.Line({d.Stored(i), 0, DimensionBelowBase}, {d.Stored(j), 0, DimensionBelowBase});
}

// Problem 1's givens: h 440 long, k 300 below it; B 90 along k and 60
// above it, A 80 above B; C 140 right of B and 50 above it; D 120 left of
// h's right end and 10 above C; the point 1 60 along k; the given length
// 3-4 standing 250 above 3, 60 left of k's right end.
namespace VerticalSegments {
constexpr double HorizonLength = 440, BaseBelowHorizon = 300;
constexpr double BAlongK = 90, BAboveK = 60, AAboveB = 80;
constexpr Pt CFromB = {140, -50};
constexpr double DLeftOfEnd = 120, DAboveC = 10, Point1AlongK = 60;
constexpr double Point3LeftOfEnd = 60, GivenLength = 250;
}  // namespace VerticalSegments

// L where the line from 1 through B meets h, the point 2 on the parallel
// through A above 1, E at C's height on the same pair of lines; N where
// the line from 3 through D meets h, F on the line from N to 4 above D.
void ComputeVerticalSegments() {
    using namespace VerticalSegments;
    d.Set(HorizonLeft, LeftX, HorizonY);
    d.Set(HorizonRight, Points[HorizonLeft].x + HorizonLength, Points[HorizonLeft].y);  // h
    d.Set(BaseLeft, Points[HorizonLeft].x, Points[HorizonLeft].y + BaseBelowHorizon);
    d.Set(BaseRight, Points[HorizonRight].x, Points[BaseLeft].y);  // k
    d.Set(B, Points[BaseLeft].x + BAlongK, Points[BaseLeft].y - BAboveK);
    d.Set(A, Points[B].x, Points[B].y - AAboveB);
    d.Set(C, Points[B].x + CFromB.x, Points[B].y + CFromB.y);
    d.Set(D, Points[HorizonRight].x - DLeftOfEnd, Points[C].y - DAboveC);
    d.Set(Point1, Points[BaseLeft].x + Point1AlongK, Points[BaseLeft].y);
    const double slopeThroughB = d.Slope(Point1, B);
    d.Meet(L, HorizonLeft, 0, Point1, slopeThroughB);
    const double slopeThroughA = d.Slope(L, A);
    d.PointAtX(Point2, A, slopeThroughA, Points[Point1].x);
    MeetLevel(d, BLineAtC, Point1, slopeThroughB, Points[C].y);
    d.PointAtX(ALineAtC, A, slopeThroughA, Points[BLineAtC].x);
    d.Set(E, Points[C].x, Points[ALineAtC].y);
    d.Set(Point3, Points[HorizonRight].x - Point3LeftOfEnd, Points[BaseLeft].y);
    d.Set(Point4, Points[Point3].x, Points[Point3].y - GivenLength);
    const double slopeThroughD = d.Slope(Point3, D);
    d.Meet(N, HorizonLeft, 0, Point3, slopeThroughD);
    d.PointAtX(F, N, d.Slope(N, Point4), Points[D].x);
}

void VerticalSegmentAB() {
    using namespace VerticalSegments;
    SetCaption("    15.6  Отрезки  заданной  длины");
    ComputeVerticalSegments();
    ClearScreen();
    BaseLineAndHorizon(d);
    d.Line(SegmentPen, A, B);
    d.Dots(ConstructionPen, MarkFill, {C, D});
    d.Dots(ConstructionPen, OpenFill, {B, A});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {FreeLabel{{20, 180}, 0, 0, "h"}, FreeLabel{{20, 480}, 0, 0, "k"}, FreeLabel{{92, 335}, 0, 0, "A"},
              FreeLabel{{101, 444}, 0, 0, "B"}, FreeLabel{{238, 394}, 0, 0, "C"}, FreeLabel{{310, 373}, 0, 0, "D"}});
    Text15_6Page1();
}

void LineThroughBToL() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, Point1, L);
    d.Dots(ConstructionPen, OpenFill, {B, Point1, L});
    d.Labels(20, Times, Italic, {FreeLabel{{217, 177}, 0, 0, "L"}});
    d.Labels(19, Times, Regular, {FreeLabel{{67, 504}, 0, 0, "1"}});
    Text15_6Page2();
}

void TrueLengthOfAB() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, L, Point2);
    d.Line(SegmentPen, Point1, Point2);
    d.Dots(ConstructionPen, OpenFill, {A, L, Point1, Point2});
    d.Labels(19, Times, Regular, {FreeLabel{{65, 377}, 0, 0, "2"}});
    d.Labels(19, Times, Italic, {FreeLabel{{25, 430}, 0, 0, "|AB|"}});
}

void LevelThroughC() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, C, BLineAtC);
}
void LevelAcross() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, BLineAtC, ALineAtC);
}

void SegmentCEEqualAB() {
    using namespace VerticalSegments;
    d.Line(SegmentPen, C, E);
    d.Line(ConstructionPen, ALineAtC, E);
    d.Dots(ConstructionPen, OpenFill, {C, E});
    d.Labels(20, Times, Italic, {FreeLabel{{237, 303}, 0, 0, "E"}});
    d.Labels(19, Times, Italic, {FreeLabel{{200, 415}, 0, 0, "|CE| = |AB|"}});
}

void GivenLength34() {
    using namespace VerticalSegments;
    d.Line(SegmentPen, Point3, Point4);
    d.Dots(ConstructionPen, OpenFill, {Point3, Point4});
    d.Labels(19, Times, Regular, {FreeLabel{{385, 504}, 0, 0, "3"}, FreeLabel{{385, 227}, 0, 0, "4"}});
    d.Labels(19, Times, Italic, {FreeLabel{{400, 330}, 0, 0, "|DF|"}});
}

void LineFrom3ToN() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, Point3, N);
    d.Dots(ConstructionPen, OpenFill, {Point3, N, D});
    d.Labels(20, Times, Italic, {FreeLabel{{237, 177}, 0, 0, "N"}});
}

void LineFromNTo4() {
    using namespace VerticalSegments;
    d.Line(ConstructionPen, N, Point4);
    d.Dots(ConstructionPen, OpenFill, {N, Point4});
}

void SegmentDF() {
    using namespace VerticalSegments;
    d.Line(SegmentPen, D, F);
    d.Dots(ConstructionPen, OpenFill, {D, F});
    d.Labels(20, Times, Italic, {FreeLabel{{327, 207}, 0, 0, "F"}});
}

// Problem 2's givens: h 400 long, k 290 below it and 500 long; A 80 along
// k, P 140 right of A on h; b 200 long from 50 right of P and 100 above k;
// D 40 along h; the length |AB| from A to 1, 180; E 30 along b; L 250 left
// of k's right end on h; the length |EF| from 2 to 3, 120; C taking a third
// of AB (|AC| : |BC| = 1 : 2); the links below P and above P1 35 long.
namespace GivenLengths {
constexpr double HorizonLength = 400, BaseBelowHorizon = 290, BaseLength = 500;
constexpr double AAlongK = 80, PRightOfA = 140;
constexpr double BRightOfP = 50, BAboveK = 100, BLength = 200;
constexpr double DAlongH = 40, LengthAB = 180, EAlongB = 30, LLeftOfEnd = 250, LengthEF = 120;
constexpr double ABParts = 3, LinkLength = 35;
}  // namespace GivenLengths

// B where the line from D through 1 meets a; 2 on k from E through L, F
// on b from 3 through L; C on a from 4 by a line parallel to D 1.
void ComputeGivenLengths() {
    using namespace GivenLengths;
    d.Set(HorizonLeft, LeftX, HorizonY);
    d.Set(HorizonRight, Points[HorizonLeft].x + HorizonLength, Points[HorizonLeft].y);  // h
    d.Set(BaseLeft, Points[HorizonLeft].x, Points[HorizonLeft].y + BaseBelowHorizon);
    d.Set(BaseRight, Points[HorizonLeft].x + BaseLength, Points[BaseLeft].y);  // k
    d.Set(A, Points[BaseLeft].x + AAlongK, Points[BaseLeft].y);
    d.Set(P, Points[A].x + PRightOfA, Points[HorizonLeft].y);
    d.Set(BLineStart, Points[P].x + BRightOfP, Points[BaseLeft].y - BAboveK);
    d.Set(BLineEnd, Points[BLineStart].x + BLength, Points[BLineStart].y);  // b
    d.Set(D, Points[HorizonLeft].x + DAlongH, Points[HorizonLeft].y);
    d.Set(Point1, Points[A].x + LengthAB, Points[A].y);
    d.Set(E, Points[BLineStart].x + EAlongB, Points[BLineStart].y);
    d.Meet(B, D, LineDSlope(), A, LineASlope());
    d.Set(L, Points[BaseRight].x - LLeftOfEnd, Points[HorizonLeft].y);
    MeetLevel(d, Point2, L, d.Slope(E, L), Points[BaseLeft].y);
    d.Set(Point3, Points[Point2].x + LengthEF, Points[BaseLeft].y);
    MeetLevel(d, F, Point3, d.Slope(L, Point3), Points[BLineStart].y);
    d.PointAt(Point4, A, Point1, 1 / ABParts);
    d.Meet(C, A, LineASlope(), Point4, LineDSlope());
    d.Set(P1, Points[P].x, Points[BaseLeft].y);
    d.Set(BelowP, Points[P].x, Points[P].y + LinkLength);
    d.Set(AboveP1, Points[P1].x, Points[P1].y - LinkLength);
}

void TwoLinesGiven() {
    using namespace GivenLengths;
    ComputeGivenLengths();
    ClearScreen();
    BaseLineAndHorizon(d);
    d.Line(SegmentPen, A, P);
    d.Line(SegmentPen, BLineStart, BLineEnd);
    d.Line(EmeraldPen, P, BelowP);
    d.Line(EmeraldPen, P1, AboveP1);
    d.Dots(ConstructionPen, MarkFill, {P, D, P1});
    d.Dots(ConstructionPen, OpenFill, {A, E});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {FreeLabel{{227, 177}, 0, 0, "P"}, FreeLabel{{47, 177}, 0, 0, "D"}, FreeLabel{{226, 494}, 0, 0, "P"},
              FreeLabel{{182, 255}, 0, 0, "a"}, FreeLabel{{488, 380}, 0, 0, "b"}, FreeLabel{{78, 467}, 0, 0, "A"},
              FreeLabel{{298, 393}, 0, 0, "E"}});
    d.Labels(13, Times, Regular, {FreeLabel{{236, 504}, 0, 0, "1"}});
    Text15_6Page3();
}

void LengthOnBaseLine() {
    using namespace GivenLengths;
    d.Line(GivenLengthPen, A, Point1);
    Dimension(A, Point1);
    d.Dots(GivenMarkPen, OpenFill, {Point1});
    d.Dots(ConstructionPen, OpenFill, {A});
    d.Dot(P1, DarkBlue);
    d.Labels(19, Times, Italic, {FreeLabel{{160, 522}, 0, 0, "|AB|"}});
    d.Labels(18, Times, Regular, {FreeLabel{{275, 494}, 0, 0, "1"}});
    Text15_6Page4();
}

void AngleAtPoint1() {
    using namespace GivenLengths;
    Select(DimensionPen);
    d.Arc(d.Stored(Point1), 15, LineDSlope(), 0, SecondToSecond);
    d.Arc(d.Stored(B), 15, LineASlope(), LineDSlope(), SecondToFirst);
    d.Line(GivenLengthPen, A, B);
    d.Line(ConstructionPen, Point1, D);
    d.Dots(ConstructionPen, OpenFill, {B, A});
    d.Dots(GivenMarkPen, OpenFill, {Point1});
    d.Labels(19, Times, Italic, {FreeLabel{{170, 335}, 0, 0, "B"}});
}

void LineToL() {
    using namespace GivenLengths;
    d.Line(ConstructionPen, L, Point2);
    d.Dots(ConstructionPen, OpenFill, {L, E, Point2});
    d.Labels(19, Times, Italic, {FreeLabel{{257, 177}, 0, 0, "L"}});
    d.Labels(18, Times, Regular, {FreeLabel{{324, 494}, 0, 0, "2"}});
}

void SecondLength23() {
    using namespace GivenLengths;
    Dimension(Point2, Point3);
    d.Line(GivenLengthPen, Point2, Point3);
    d.Dots(GivenMarkPen, OpenFill, {Point3, Point2});
    d.Labels(19, Times, Italic, {FreeLabel{{377, 522}, 0, 0, "|EF|"}});
    d.Labels(18, Times, Regular, {FreeLabel{{461, 494}, 0, 0, "3"}});
}

void Line3ToL() {
    using namespace GivenLengths;
    d.Line(ConstructionPen, Point3, L);
    d.Dots(ConstructionPen, OpenFill, {L});
    d.Dots(GivenMarkPen, OpenFill, {Point3});
}

void SegmentEF() {
    using namespace GivenLengths;
    d.Line(GivenLengthPen, E, F);
    d.Dots(ConstructionPen, OpenFill, {F});
    d.Labels(19, Times, Italic, {FreeLabel{{376, 394}, 0, 0, "F"}});
}

void FourthPoint() {
    using namespace GivenLengths;
    d.Dots(ConstructionPen, OpenFill, {Point4});
    d.Labels(18, Times, Regular, {FreeLabel{{148, 494}, 0, 0, "4"}});
}

void SegmentToC() {
    using namespace GivenLengths;
    d.Line(ConstructionPen, Point4, C);
    d.Dots(ConstructionPen, OpenFill, {Point4, C});
    d.Labels(19, Times, Italic, {FreeLabel{{95, 431}, 0, 0, "C"}});
    d.Labels(15, Times, Regular, {FreeLabel{{12, 390}, 0, 0, "|AC| : |BC| = 1 : 2"}});
}

const StepRoutine Steps[] = {VerticalSegmentAB, LineThroughBToL,  TrueLengthOfAB, LevelThroughC, LevelAcross,
                             SegmentCEEqualAB,  GivenLength34,    LineFrom3ToN,   LineFromNTo4,  SegmentDF,
                             TwoLinesGiven,     LengthOnBaseLine, AngleAtPoint1,  LineToL,       SecondLength23,
                             Line3ToL,          SegmentEF,        FourthPoint,    SegmentToC};

}  // namespace

void Illustration15_6() { RunStep(Steps); }
