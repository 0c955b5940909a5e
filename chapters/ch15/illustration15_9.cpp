// Illustration 15.9: dividing a segment in a given ratio without its true
// length.  Segments parallel to the picture by the construction of
// elementary geometry, a segment of the object plane by a segment m + n
// laid off parallel to the base and its vanishing point; a segment of an
// ascending line by dividing its secondary projection; and halving again
// and again by the diagonals of perspective rectangles.  Points in the
// file's own table.
#include "chapters/ch15/ch15_1.h"

namespace {

// The left end of the horizon h, which the three scenes share, and its level.
constexpr double LeftX = 20, HorizonY = 210;

// Pens and brushes by role: the segments divided, the thin lines and the
// marks' rings, the parallels that carry a division, the horizon, the
// white edge of a shaded quadrilateral; the marks open.  The ratio's letters
// in a red of their own, (195, 0, 0).
constexpr Pen SegmentPen = ThickPen(DarkBlue), LinePen = ThinPen(DarkBlue), ParallelPen = ThinPen(Red);
constexpr Pen HorizonPen = ThickPen(Black), ShadeEdgePen = ThinPen(White);
constexpr Brush OpenFill = ColorBrush(White);
constexpr TextColour RatioRedText = 195;

// The ratio's letters, in red.
void Ratio(const View& d, std::initializer_list<TableLabel> labels) {
    SelectTextColour(RatioRedText);
    d.Labels(19, Times, Italic, labels);
    SelectTextColour(BlackText);
}

// Each scene keeps its points in a table of its own, its horizon h first.

// ------------------------------------------------------------ scene 1
// Segments parallel to the picture: A'B', E'D' and K'N', divided by
// ratio lines from A', E' and K'; N'6 meets h in L'.
namespace ParallelToPicture {
// clang-format off
enum : int { HorizonLeft, HorizonRight, AImage, BImage, EImage, DImage, KImage, NImage, Two1, One1, CImage,
       Four1, Three1, FImage, Six1, Five1, LImage, MImage, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
void Ratio(std::initializer_list<TableLabel> labels) { ::Ratio(d, labels); }

// The givens: h HorizonLength long; A' AFromHorizon from its left end, B'
// ABLength right of A'; E' EFromB across from B' and EBelowH below h, D'
// EDLength below E'; K' KFromD across from D' and KBelowH below h, N'
// NFromK across from K' and NBelowH below h.  The ratio m : n is
// RatioShare : 1 - RatioShare, laid off on the ratio lines from A' to 2
// (TwoFromB from B'), from E' to 4 (FourFromD from D') and from K' to 6
// (SixFromN across from N', on the level of K').
constexpr double HorizonLength = 750;
constexpr Pt AFromHorizon = {30, 70};
constexpr double ABLength = 170, EFromB = 130, EBelowH = 60, EDLength = 220;
constexpr double KFromD = 160, KBelowH = 240, NFromK = 150, NBelowH = 90;
constexpr double RatioShare = 0.7;
constexpr Pt TwoFromB = {20, 120}, FourFromD = {80, 50};
constexpr double SixFromN = 90;

void ComputeSegments() {
    d.Set(HorizonLeft, LeftX, HorizonY);
    d.Set(HorizonRight, P[HorizonLeft].x + HorizonLength, P[HorizonLeft].y);
    d.Set(AImage, d.Stored(HorizonLeft) + AFromHorizon);
    d.Set(BImage, P[AImage].x + ABLength, P[AImage].y);
    d.Set(EImage, P[BImage].x + EFromB, HorizonY + EBelowH);
    d.Set(DImage, P[EImage].x, P[EImage].y + EDLength);
    d.Set(KImage, P[DImage].x + KFromD, HorizonY + KBelowH);
    d.Set(NImage, P[KImage].x + NFromK, HorizonY + NBelowH);
    d.Set(Two1, d.Stored(BImage) + TwoFromB);
    d.PointAt(One1, AImage, Two1, RatioShare);
    d.PointAt(CImage, AImage, BImage, RatioShare);
    d.Set(Four1, P[EImage].x + FourFromD.x, P[DImage].y + FourFromD.y);
    d.PointAt(Three1, EImage, Four1, RatioShare);
    d.PointAt(FImage, EImage, DImage, RatioShare);
    d.Set(Six1, P[NImage].x + SixFromN, P[KImage].y);
    d.PointAt(Five1, KImage, Six1, RatioShare);
    const double ratioLineSlope = d.Slope(NImage, Six1);
    MeetLevel(d, LImage, Six1, ratioLineSlope, HorizonY);
    const double slopeFrom5 = d.Slope(Five1, LImage);
    const double segmentSlope = d.Slope(NImage, KImage);
    d.Meet(MImage, LImage, slopeFrom5, KImage, segmentSlope);
}

void SegmentsParallelToPicture() {
    ComputeSegments();
    d.Line(HorizonPen, HorizonLeft, HorizonRight);
    d.Line(SegmentPen, AImage, BImage);
    d.Line(SegmentPen, EImage, DImage);
    d.Line(SegmentPen, KImage, NImage);
    d.Dots(LinePen, OpenFill, {AImage, BImage, EImage, DImage, KImage, NImage});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {{HorizonLeft, 10, -22, "h"},
              {AImage, -2, -23, "A'"},
              {BImage, -2, -23, "B'"},
              {EImage, -2, -23, "E'"},
              {DImage, -12, 4, "D'"},
              {KImage, -22, -8, "K'"},
              {NImage, 4, -23, "N'"}});
    Text15_9Page1();
}

void RatioLineFromA() {
    d.Line(LinePen, AImage, Two1);
    d.Dots(LinePen, OpenFill, {AImage, Two1, One1});
    Ratio({{One1, -70, -38, "m"}, {Two1, -38, -20, "n"}});
    d.Labels(15, Times, Regular, {{One1, -5, 4, "1"}, {Two1, -5, 4, "2"}});
}

void ParallelThrough2() {
    d.Line(ParallelPen, Two1, BImage);
    d.Dots(LinePen, OpenFill, {AImage, Two1});
}

void DivisionPointC() {
    d.Line(ParallelPen, One1, CImage);
    d.Dots(LinePen, OpenFill, {One1, CImage});
    Ratio({{AImage, 70, -38, "m : n"}});
    d.Labels(19, Times, Italic, {{CImage, -2, -22, "C'"}});
}

void RatioLineFromE() {
    d.Line(LinePen, EImage, Four1);
    d.Dots(LinePen, OpenFill, {EImage, Four1, Three1});
    Ratio({{Four1, -5, -55, "n"}, {Three1, -18, -100, "m"}});
    d.Labels(15, Times, Regular, {{Four1, 6, -6, "4"}, {Three1, 7, -6, "3"}});
}

void ParallelThrough4() {
    d.Line(ParallelPen, Four1, DImage);
    d.Dots(LinePen, OpenFill, {DImage, Four1});
}

void DivisionPointF() {
    d.Line(ParallelPen, Three1, FImage);
    d.Dots(LinePen, OpenFill, {Three1, FImage});
    Ratio({{EImage, -45, 100, "m : n"}});
    d.Labels(19, Times, Italic, {{FImage, -25, -10, "F'"}});
}

void RatioLineFromK() {
    d.Line(LinePen, KImage, Six1);
    d.Dots(LinePen, OpenFill, {KImage, Six1, Five1});
    Ratio({{Six1, -40, 2, "n"}, {Five1, -100, 2, "m"}});
    d.Labels(15, Times, Regular, {{Six1, -2, 4, "6"}, {Five1, -2, 4, "5"}});
}

void ParallelThrough6() {
    d.Line(ParallelPen, Six1, LImage);
    d.Dots(LinePen, OpenFill, {Six1, NImage, LImage});
    d.Labels(19, Times, Italic, {{LImage, -17, 4, "L'"}});
}

void DivisionPointsMN() {
    d.Line(ParallelPen, LImage, Five1);
    d.Dots(LinePen, OpenFill, {Five1, LImage, MImage});
    Ratio({{MImage, -80, 20, "m : n"}});
    d.Labels(19, Times, Italic, {{MImage, -25, -10, "M'"}});
}

}  // namespace ParallelToPicture

// ------------------------------------------------------------ scene 2
// A segment of the object plane, its secondary projection A'1B'1 divided
// by m and n laid off on the level of B'1 and their vanishing point L'.
constexpr double ShortHorizon = 400;  // h of the second and third scenes
namespace ObjectPlane {
enum : int { HorizonLeft, HorizonRight, A1, B1, A2, B2, Two2, One2, L2, C1, C2, PointCount };
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens: A'1 A1FromHorizon from h's left end, B'1 B1FromA1 across
// from it and B1BelowH below h; A' and B' AAboveA1 and BAboveB1 above them;
// the segment m + n laid off on the level of B'1 from 2, TwoLeftOfA1 left
// of A'1, to B'1, divided at 1 OneShare of the way.
constexpr Pt A1FromHorizon = {140, 90};
constexpr double B1FromA1 = 190, B1BelowH = 200, AAboveA1 = 160, BAboveB1 = 50, TwoLeftOfA1 = 110, OneShare = 0.35;

void ComputeDivision() {
    d.Set(HorizonLeft, LeftX, HorizonY);
    d.Set(HorizonRight, P[HorizonLeft].x + ShortHorizon, P[HorizonLeft].y);
    d.Set(A1, LeftX + A1FromHorizon.x, HorizonY + A1FromHorizon.y);
    d.Set(B1, P[A1].x + B1FromA1, HorizonY + B1BelowH);
    d.Set(A2, P[A1].x, P[A1].y - AAboveA1);
    d.Set(B2, P[B1].x, P[B1].y - BAboveB1);
    d.Set(Two2, P[A1].x - TwoLeftOfA1, P[B1].y);
    d.PointAt(One2, Two2, B1, OneShare);
    const double ratioLineSlope = d.Slope(Two2, A1);
    MeetLevel(d, L2, Two2, ratioLineSlope, HorizonY);
    const double slopeFrom1 = d.Slope(L2, One2);
    const double secondarySlope = d.Slope(A1, B1);
    d.Meet(C1, L2, slopeFrom1, A1, secondarySlope);
    const double segmentSlope = d.Slope(A2, B2);
    d.PointAtX(C2, A2, segmentSlope, P[C1].x);
}

void SegmentOfObjectPlane() {
    ComputeDivision();
    ClearScreen();
    d.Line(HorizonPen, HorizonLeft, HorizonRight);
    d.Line(SegmentPen, A1, B1);
    d.Line(SegmentPen, A2, B2);
    d.Line(EmeraldPen, A1, A2);
    d.Line(EmeraldPen, B1, B2);
    d.Dots(LinePen, OpenFill, {A1, B1, A2, B2});
    SelectTextColour(BlackText);
    d.Labels(
        19, Times, Italic,
        {{HorizonLeft, 3, 8, "h"}, {A1, -25, -15, "A'"}, {B1, 7, -8, "B'"}, {A2, -20, -14, "A'"}, {B2, 7, -8, "B'"}});
    d.Labels(13, Times, Regular, {{A1, -15, -5, "1"}, {B1, 17, 2, "1"}});
    Text15_9Page2();
}

void LengthsMAndNOnBase() {
    d.Line(LinePen, B1, Two2);
    d.Dots(LinePen, OpenFill, {B1, Two2, One2});
    d.Labels(15, Times, Regular, {{Two2, -2, 4, "2"}, {One2, -2, 4, "1"}});
}

void LineTo2ToVanishingPoint() {
    d.Line(LinePen, Two2, L2);
    d.Dots(LinePen, OpenFill, {A1, Two2, L2});
    d.Labels(19, Times, Italic, {{L2, -2, -22, "L'"}});
}

void DivisionPointC1() {
    d.Line(LinePen, L2, One2);
    d.Dots(LinePen, OpenFill, {One2, C1, L2});
    d.Labels(19, Times, Italic, {{C1, 10, -15, "C'"}});
    d.Labels(13, Times, Regular, {{C1, 21, -5, "1"}});
}

void C1CarriedUpToC() {
    d.Line(EmeraldPen, C1, C2);
    d.Dots(LinePen, OpenFill, {C1, C2});
    d.Labels(19, Times, Italic, {{C2, 2, -20, "C'"}});
}

}  // namespace ObjectPlane

// ------------------------------------------------------------ scene 3
// A segment of an ascending line, halved and halved again by the
// diagonals of perspective rectangles over its secondary projection.
namespace AscendingLine {
// clang-format off
enum : int { HorizonLeft, HorizonRight, B3, A3, L3, One3, A13, Two3, Four3, Five3, Seven3, Ten3,
       Three3, Six3, Eight3, Nine3, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens: B' BFromHorizonEnd left of h's right end and BBelowH below
// h, A' AFromB from B'; L', where the secondary projection vanishes, on h
// LLeftOfA left of A'.
constexpr double BFromHorizonEnd = 100, BBelowH = 220, LLeftOfA = 100;
constexpr Pt AFromB = {-150, -280};

void ComputeHalvings() {
    d.Set(HorizonLeft, LeftX, HorizonY);
    d.Set(HorizonRight, P[HorizonLeft].x + ShortHorizon, P[HorizonLeft].y);
    d.Set(B3, P[HorizonRight].x - BFromHorizonEnd, HorizonY + BBelowH);
    d.Set(A3, d.Stored(B3) + AFromB);
    d.Set(L3, P[A3].x - LLeftOfA, HorizonY);
    d.PointAtX(One3, L3, d.Slope(L3, A3), P[B3].x);
    d.PointAtX(A13, L3, d.Slope(L3, B3), P[A3].x);
    const double diagonalSlope = d.Slope(One3, A13);
    const double segmentSlope = d.Slope(A3, B3);
    d.Meet(Two3, A3, segmentSlope, One3, diagonalSlope);
    d.PointAtX(Four3, L3, d.Slope(L3, Two3), P[B3].x);
    d.PointAtX(Five3, L3, d.Slope(L3, B3), P[Two3].x);
    const double secondDiagonalSlope = d.Slope(Four3, Five3);
    d.Meet(Seven3, Four3, secondDiagonalSlope, A3, segmentSlope);
    d.PointAtX(Ten3, L3, d.Slope(L3, B3), P[Seven3].x);
    d.PointAtX(Three3, L3, d.Slope(L3, Two3), P[A3].x);
    d.PointAtX(Six3, L3, d.Slope(L3, A3), P[Two3].x);
    const double thirdDiagonalSlope = d.Slope(Three3, Six3);
    d.Meet(Eight3, Three3, thirdDiagonalSlope, A3, segmentSlope);
    d.PointAtX(Nine3, L3, d.Slope(L3, B3), P[Eight3].x);
}

void SegmentOfAscendingLine() {
    ComputeHalvings();
    ClearScreen();
    d.Line(HorizonPen, HorizonLeft, HorizonRight);
    d.Line(SegmentPen, B3, A3);
    d.Line(SegmentPen, B3, A13);
    d.Line(EmeraldPen, A3, A13);
    d.Dots(LinePen, OpenFill, {B3, A3, A13});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {{HorizonLeft, -3, 8, "h"}, {A3, -3, -25, "A'"}, {A13, -13, 6, "A'"}, {B3, -10, 4, "B' = B'"}});
    d.Labels(13, Times, Regular, {{A13, -3, 16, "1"}, {B3, 33, 16, "1"}});
    Text15_9Page3();
}

void SecondaryProjectionToL() {
    d.Line(LinePen, A13, L3);
    d.Dots(LinePen, OpenFill, {A13, L3});
    d.Labels(19, Times, Italic, {{L3, -3, -25, "L'"}});
}

void SecondaryTraceOfB() {
    d.Line(EmeraldPen, One3, B3);
    d.Line(LinePen, L3, One3);
    d.Dots(LinePen, OpenFill, {A3, L3, One3, B3});
    d.Labels(15, Times, Regular, {{One3, -2, -22, "1"}});
}

void DividingTheSecondary() {
    d.Line(LinePen, A13, One3);
    d.Dots(LinePen, OpenFill, {One3, A13, Two3});
    d.Labels(15, Times, Regular, {{Two3, 10, -13, "2"}});
}

void DiagonalsToFour() {
    d.Line(LinePen, L3, Four3);
    d.Dots(LinePen, OpenFill, {Two3, L3, Four3, Three3});
    d.Labels(15, Times, Regular, {{Three3, -11, 3, "3"}, {Four3, 9, -5, "4"}});
}

void DivisionCarriedUp() {
    d.Line(EmeraldPen, Six3, Five3);
    d.Dots(LinePen, OpenFill, {Two3, Five3, Six3});
    d.Labels(15, Times, Regular, {{Five3, -3, 6, "5"}, {Six3, -2, -18, "6"}});
}

void PerspectiveRectangle() {
    Select(FaintPinkBrush);
    Select(ShadeEdgePen);
    // The two quadrilaterals of the halving, shaded.
    d.Polygon({A3, Six3, Two3, Three3});
    d.Polygon({Two3, Four3, B3, Five3});
    d.Line(SegmentPen, B3, A3);
    d.Line(SegmentPen, B3, A13);
    d.Line(EmeraldPen, A3, A13);
    d.Line(EmeraldPen, Six3, Five3);
    d.Line(EmeraldPen, One3, B3);
    d.Line(LinePen, L3, Four3);
    d.Line(LinePen, L3, One3);
    d.Dots(LinePen, OpenFill, {B3, A3, A13, L3, One3, Two3, Four3, Three3, Five3, Six3});
}

void DiagonalFiveFour() {
    d.Line(LinePen, Five3, Four3);
    d.Dots(LinePen, OpenFill, {Four3, Five3, Seven3});
    d.Labels(15, Times, Regular, {{Seven3, 0, -20, "7"}});
}

void DiagonalThreeSix() {
    d.Line(LinePen, Three3, Six3);
    d.Dots(LinePen, OpenFill, {Three3, Six3, Eight3});
    d.Labels(15, Times, Regular, {{Eight3, 8, -6, "8"}});
}

void HalvingPoints() {
    d.Line(EmeraldPen, Seven3, Ten3);
    d.Line(EmeraldPen, Eight3, Nine3);
    d.Dots(LinePen, OpenFill, {Seven3, Ten3, Eight3, Nine3});
    d.Labels(15, Times, Regular, {{Ten3, -9, 6, "10"}, {Nine3, -4, 5, "9"}});
}

}  // namespace AscendingLine

using namespace ParallelToPicture;
using namespace ObjectPlane;
using namespace AscendingLine;
const StepRoutine Steps[] = {
    SegmentsParallelToPicture, RatioLineFromA,         ParallelThrough2,        DivisionPointC,       RatioLineFromE,
    ParallelThrough4,          DivisionPointF,         RatioLineFromK,          ParallelThrough6,     DivisionPointsMN,
    SegmentOfObjectPlane,      LengthsMAndNOnBase,     LineTo2ToVanishingPoint, DivisionPointC1,      C1CarriedUpToC,
    SegmentOfAscendingLine,    SecondaryProjectionToL, SecondaryTraceOfB,       DividingTheSecondary, DiagonalsToFour,
    DivisionCarriedUp,         PerspectiveRectangle,   DiagonalFiveFour,        DiagonalThreeSix,     HalvingPoints};

}  // namespace

// The caption is set on every call, the last one included.
void Illustration15_9() {
    SetCaption("    15.9  Деление  отрезка  в  заданном  отношении");
    RunStep(Steps);
}
