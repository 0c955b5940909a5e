// Illustration 15.6: segments of given length.  Problem 1: the true length
// of a vertical segment AB from a horizontal line through B and its
// parallel through A, a vertical segment CE = AB by lines parallel to the
// horizon, and a vertical segment DF of a given length carried back through
// a vanishing point.  Problem 2: segments of given length on a line
// perpendicular to the picture (by the distance point) and on a line
// parallel to it (by a horizontal line and its vanishing point).  Points in
// design units; every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

const Drawing d(DesignUnits);

// Problem 1: the true length of the vertical segment AB by the line from 1
// on k through B to L and its parallel through A; CE = AB by lines parallel
// to the horizon; DF of the given length 3-4 carried back through N. The
// horizon h runs above the base line k here.
namespace VerticalSegments {
// clang-format off
enum : int {
    HorizonLeft = 0, HorizonRight, BaseLeft, BaseRight, B, A, C, D, Point1, L, Point2,   // h, k, B, A, C, D, the point 1 on k, L, the point 2 above it
    BLineAtC, ALineAtC, E, Point3, Point4, N, F   // the lines through B and A at C's height, E, 3 on k, 4 above it, N, F
};
// clang-format on
}  // namespace VerticalSegments

// Problem 2: AB of a given length on the line a through A and P by the
// distance point D; EF on the line b parallel to the picture by the
// horizontal line through L; C dividing AB as 1 : 2.
namespace GivenLengths {
// clang-format off
enum : int {
    HorizonLeft = 0, HorizonRight, BaseLeft, BaseRight, A, P, BLineStart, BLineEnd, D, Point1, E, B, L, Point2, Point3, F, Point4, C, P1, BelowP, AboveP1   // h, k, A, P, b, D, 1, E, B, L, 2, 3, F, 4, C, P1, the link ends below P and above P1
};
// clang-format on
}  // namespace GivenLengths

// Problem 2: the slopes of the line through A and P and of the line through
// D and 1, which step 12 marks with their angles.
double LineASlope, LineDSlope;

// A length on the base line: the extension lines 60 down from both ends and
// the dimension line 55 below the base line.
void Dimension(int i, int j) {
    Select(ThinPen(Black));
    Line(DevicePt(i), ShiftedBy(DevicePt(i), 0, 60));
    Line(DevicePt(j), ShiftedBy(DevicePt(j), 0, 60));
    Line(ShiftedBy(DevicePt(i), 0, 55), ShiftedBy(DevicePt(j), 0, 55));
}

void VerticalSegmentAB() {
    using namespace VerticalSegments;
    SetCaption("    15.6  Отрезки  заданной  длины");
    OriginX = 10;
    OriginY = 200;
    d.Set(HorizonLeft, OriginX, OriginY);
    d.Set(HorizonRight, tx[HorizonLeft] + 440, ty[HorizonLeft]);  // h
    d.Set(BaseLeft, tx[HorizonLeft], ty[HorizonLeft] + 300);
    d.Set(BaseRight, tx[HorizonRight], ty[BaseLeft]);  // k
    d.Set(B, tx[BaseLeft] + 90, ty[BaseLeft] - 60);    // B
    d.Set(A, tx[B], ty[B] - 80);                       // A
    d.Set(C, tx[B] + 140, ty[B] - 50);                 // C
    d.Set(D, tx[HorizonRight] - 120, ty[C] - 10);      // D
    d.Set(Point1, tx[BaseLeft] + 60, ty[BaseLeft]);    // 1
    const double slopeThroughB = d.Slope(Point1, B);
    d.Meet(L, HorizonLeft, 0, Point1, slopeThroughB);  // L
    const double slopeThroughA = d.Slope(L, A);
    d.Set(Point2, tx[Point1], ty[A] + slopeThroughA * (tx[Point1] - tx[A]));  // 2
    MeetLevel(BLineAtC, Point1, slopeThroughB, ty[C]);
    d.Set(ALineAtC, tx[BLineAtC], ty[A] + slopeThroughA * (tx[BLineAtC] - tx[A]));
    d.Set(E, tx[C], ty[ALineAtC]);                       // E
    d.Set(Point3, tx[HorizonRight] - 60, ty[BaseLeft]);  // 3
    d.Set(Point4, tx[Point3], ty[Point3] - 250);         // 4
    const double slopeThroughD = d.Slope(Point3, D);
    d.Meet(N, HorizonLeft, 0, Point3, slopeThroughD);  // N
    const double slopeThrough4 = d.Slope(N, Point4);
    d.Set(F, tx[D], ty[N] + slopeThrough4 * (tx[D] - tx[N]));  // F
    CopyTableToDevice(0, 29);
    ClearScreen();
    BaseLineAndHorizon();
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(C), DevicePt(D)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(A)});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {LabelNear({0, 0}, 20, 180, "h"), LabelNear({0, 0}, 20, 480, "k"), LabelNear({0, 0}, 92, 335, "A"),
            LabelNear({0, 0}, 101, 444, "B"), LabelNear({0, 0}, 238, 394, "C"), LabelNear({0, 0}, 310, 373, "D")});
    Text15_6Page1();
}

void LineThroughBToL() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(Point1), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(Point1), DevicePt(L)});
    Labels(20, Italic, {LabelNear({0, 0}, 217, 177, "L")});
    Labels(19, Regular, {LabelNear({0, 0}, 67, 504, "1")});
    Text15_6Page2();
}

void TrueLengthOfAB() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(Point2));
    Line(ThickPen(DarkBlue), DevicePt(Point1), DevicePt(Point2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(L), DevicePt(Point1), DevicePt(Point2)});
    Labels(19, Regular, {LabelNear({0, 0}, 65, 377, "2")});
    Labels(19, Italic, {LabelNear({0, 0}, 25, 430, "| AB |")});
}

void LevelThroughC() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(C), DevicePt(BLineAtC));
}
void LevelAcross() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(BLineAtC), DevicePt(ALineAtC));
}

void SegmentCEEqualAB() {
    using namespace VerticalSegments;
    Line(ThickPen(DarkBlue), DevicePt(C), DevicePt(E));
    Line(ThinPen(DarkBlue), DevicePt(ALineAtC), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C), DevicePt(E)});
    Labels(20, Italic, {LabelNear({0, 0}, 237, 303, "E")});
    Labels(19, Italic, {LabelNear({0, 0}, 200, 415, "| CE | = | AB |")});
}

void GivenLength34() {
    using namespace VerticalSegments;
    Line(ThickPen(DarkBlue), DevicePt(Point3), DevicePt(Point4));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point3), DevicePt(Point4)});
    Labels(19, Regular, {LabelNear({0, 0}, 385, 504, "3"), LabelNear({0, 0}, 385, 227, "4")});
    Labels(19, Italic, {LabelNear({0, 0}, 400, 330, "| DF |")});
}

void LineFrom3ToN() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(Point3), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point3), DevicePt(N), DevicePt(D)});
    Labels(20, Italic, {LabelNear({0, 0}, 237, 177, "N")});
}

void LineFromNTo4() {
    using namespace VerticalSegments;
    Line(ThinPen(DarkBlue), DevicePt(N), DevicePt(Point4));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(Point4)});
}

void SegmentDF() {
    using namespace VerticalSegments;
    Line(ThickPen(DarkBlue), DevicePt(D), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(D), DevicePt(F)});
    Labels(20, Italic, {LabelNear({0, 0}, 327, 207, "F")});
}

void TwoLinesGiven() {
    using namespace GivenLengths;
    OriginX = 10;
    OriginY = 200;
    d.Set(HorizonLeft, OriginX, OriginY);
    d.Set(HorizonRight, tx[HorizonLeft] + 400, ty[HorizonLeft]);  // h
    d.Set(BaseLeft, tx[HorizonLeft], ty[HorizonLeft] + 290);
    d.Set(BaseRight, tx[HorizonLeft] + 500, ty[BaseLeft]);  // k
    d.Set(A, tx[BaseLeft] + 80, ty[BaseLeft]);              // A
    d.Set(P, tx[A] + 140, ty[HorizonLeft]);                 // P
    d.Set(BLineStart, tx[P] + 50, ty[BaseLeft] - 100);
    d.Set(BLineEnd, tx[BLineStart] + 200, ty[BLineStart]);  // b
    d.Set(D, tx[HorizonLeft] + 40, ty[HorizonLeft]);        // D
    d.Set(Point1, tx[A] + 180, ty[A]);                      // 1
    d.Set(E, tx[BLineStart] + 30, ty[BLineStart]);          // E
    LineASlope = d.Slope(A, P);
    LineDSlope = d.Slope(D, Point1);
    d.Meet(B, D, LineDSlope, A, LineASlope);         // B
    d.Set(L, tx[BaseRight] - 250, ty[HorizonLeft]);  // L
    const double slopeFromE = d.Slope(E, L);
    MeetLevel(Point2, L, slopeFromE, ty[BaseLeft]);  // 2
    d.Set(Point3, tx[Point2] + 120, ty[BaseLeft]);   // 3
    const double slopeFrom3 = d.Slope(L, Point3);
    MeetLevel(F, Point3, slopeFrom3, ty[BLineStart]);               // F
    d.Set(Point4, tx[A] + (tx[Point1] - tx[A]) / 3, ty[BaseLeft]);  // 4
    d.Meet(C, A, LineASlope, Point4, LineDSlope);                   // C
    d.Set(P1, tx[P], ty[BaseLeft]);                                 // P1
    d.Set(BelowP, tx[P], ty[P] + 35);
    d.Set(AboveP1, tx[P1], ty[P1] - 35);
    CopyTableToDevice(0, 29);
    ClearScreen();
    BaseLineAndHorizon();
    Select(ThickPen(DarkBlue));
    Line(DevicePt(A), DevicePt(P));
    Line(DevicePt(BLineStart), DevicePt(BLineEnd));
    Select(EmeraldPen);
    Line(DevicePt(P), DevicePt(BelowP));
    Line(DevicePt(P1), DevicePt(AboveP1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D), DevicePt(P1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(E)});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {LabelNear({0, 0}, 227, 177, "P"), LabelNear({0, 0}, 47, 177, "D"), LabelNear({0, 0}, 226, 494, "P"),
            LabelNear({0, 0}, 182, 255, "a"), LabelNear({0, 0}, 488, 380, "b"), LabelNear({0, 0}, 78, 467, "A"),
            LabelNear({0, 0}, 298, 393, "E")});
    Labels(13, Regular, {LabelNear({0, 0}, 236, 504, "1")});
    Text15_6Page3();
}

void LengthOnBaseLine() {
    using namespace GivenLengths;
    Line(ThickPen(Red), DevicePt(A), DevicePt(Point1));
    Dimension(A, Point1);
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Point1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1)});
    Labels(19, Italic, {LabelNear({0, 0}, 160, 522, "| AB |")});
    Labels(18, Regular, {LabelNear({0, 0}, 275, 494, "1")});
    Text15_6Page4();
}

void AngleAtPoint1() {
    using namespace GivenLengths;
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(Point1).x, DevicePt(Point1).y, Sy(15), LineDSlope, 0, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(B).x, DevicePt(B).y, Sy(15), LineASlope, LineDSlope, SecondToFirst);
    Line(ThickPen(Red), DevicePt(A), DevicePt(B));
    Line(ThinPen(DarkBlue), DevicePt(Point1), DevicePt(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(A)});
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Point1)});
    Labels(19, Italic, {LabelNear({0, 0}, 170, 335, "B")});
}

void LineToL() {
    using namespace GivenLengths;
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(Point2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(E), DevicePt(Point2)});
    Labels(19, Italic, {LabelNear({0, 0}, 257, 177, "L")});
    Labels(18, Regular, {LabelNear({0, 0}, 324, 494, "2")});
}

void SecondLength23() {
    using namespace GivenLengths;
    Dimension(Point2, Point3);
    Line(ThickPen(Red), DevicePt(Point2), DevicePt(Point3));
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Point3), DevicePt(Point2)});
    Labels(19, Italic, {LabelNear({0, 0}, 377, 522, "| EF |")});
    Labels(18, Regular, {LabelNear({0, 0}, 461, 494, "3")});
}

void Line3ToL() {
    using namespace GivenLengths;
    Line(ThinPen(DarkBlue), DevicePt(Point3), DevicePt(L));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L)});
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Point3)});
}

void SegmentEF() {
    using namespace GivenLengths;
    Line(ThickPen(Red), DevicePt(E), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)});
    Labels(19, Italic, {LabelNear({0, 0}, 376, 394, "F")});
}

void FourthPoint() {
    using namespace GivenLengths;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point4)});
    Labels(18, Regular, {LabelNear({0, 0}, 148, 494, "4")});
}

void SegmentToC() {
    using namespace GivenLengths;
    Line(ThinPen(DarkBlue), DevicePt(Point4), DevicePt(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point4), DevicePt(C)});
    Labels(19, Italic, {LabelNear({0, 0}, 95, 431, "C")});
    Labels(15, Regular, {LabelNear({0, 0}, 12, 390, "| AC | : | BC | = 1 : 2")});
}

const StepRoutine Steps[] = {VerticalSegmentAB, LineThroughBToL,  TrueLengthOfAB, LevelThroughC, LevelAcross,
                             SegmentCEEqualAB,  GivenLength34,    LineFrom3ToN,   LineFromNTo4,  SegmentDF,
                             TwoLinesGiven,     LengthOnBaseLine, AngleAtPoint1,  LineToL,       SecondLength23,
                             Line3ToL,          SegmentEF,        FourthPoint,    SegmentToC};

}  // namespace

void Illustration15_6() { RunStep(Steps); }
