// Illustration 15.9: dividing a segment in a given ratio without its true
// length.  Segments parallel to the picture by the construction of
// elementary geometry, a segment of the object plane by a segment m + n
// laid off parallel to the base and its vanishing point; a segment of an
// ascending line by dividing its secondary projection; and halving again
// and again by the diagonals of perspective rectangles.  Points in design
// units; every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

const Drawing d(DesignUnits);

constexpr COLORREF RatioRed = 195;

void Ratio(std::initializer_list<OffsetLabel> labels) {
    LabelsIn(RatioRed, 19, Times, Italic, labels);
    SelectTextColour(BlackText);
}

// The horizon h of every scene.
enum { HorizonLeft = 0, HorizonRight = 1 };

// ------------------------------------------------------------ scene 1
// clang-format off
enum { AImage = 2, BImage = 3, EImage = 4, DImage = 5, KImage = 6, NImage = 7, Two1 = 8, One1 = 9, CImage = 10,
       Four1 = 11, Three1 = 12, FImage = 13, Six1 = 14, Five1 = 15, LImage = 16, MImage = 17 };
// clang-format on

void SegmentsParallelToPicture() {
    OriginX = 20;
    OriginY = 210;
    d.Set(HorizonLeft, OriginX, OriginY);
    d.Set(HorizonRight, tx[HorizonLeft] + 750, ty[HorizonLeft]);
    d.Set(AImage, tx[HorizonLeft] + 30, ty[HorizonLeft] + 70);
    d.Set(BImage, tx[AImage] + 170, ty[AImage]);
    d.Set(EImage, tx[BImage] + 130, OriginY + 60);
    d.Set(DImage, tx[EImage], ty[EImage] + 220);
    d.Set(KImage, tx[DImage] + 160, OriginY + 240);
    d.Set(NImage, tx[KImage] + 150, OriginY + 90);
    d.Set(Two1, tx[BImage] + 20, ty[BImage] + 120);
    Lerp(d, One1, AImage, Two1, 0.7);
    Lerp(d, CImage, AImage, BImage, 0.7);
    d.Set(Four1, tx[EImage] + 80, ty[DImage] + 50);
    Lerp(d, Three1, EImage, Four1, 0.7);
    d.Set(FImage, tx[EImage], 0.3 * ty[EImage] + 0.7 * ty[DImage]);
    d.Set(Six1, tx[NImage] + 90, ty[KImage]);
    d.Set(Five1, 0.3 * tx[KImage] + 0.7 * tx[Six1], ty[KImage]);
    const double ratioLineSlope = d.Slope(NImage, Six1);
    MeetLevel(LImage, Six1, ratioLineSlope, OriginY);
    const double slopeFrom5 = d.Slope(Five1, LImage);
    const double segmentSlope = d.Slope(NImage, KImage);
    d.Meet(MImage, LImage, slopeFrom5, KImage, segmentSlope);
    CopyTableToDevice(0, 29);
    Line(ThickPen(Black), DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(AImage), DevicePt(BImage));
    Line(DevicePt(EImage), DevicePt(DImage));
    Line(DevicePt(KImage), DevicePt(NImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(EImage), DevicePt(DImage), DevicePt(KImage), DevicePt(NImage)});
    SelectTextColour(BlackText);
    Labels(19, Italic,
           {LabelNear(DevicePt(HorizonLeft), 10, -22, "h"), LabelNear(DevicePt(AImage), -2, -23, "A'"),
            LabelNear(DevicePt(BImage), -2, -23, "B'"), LabelNear(DevicePt(EImage), -2, -23, "E'"),
            LabelNear(DevicePt(DImage), -12, 4, "D'"), LabelNear(DevicePt(KImage), -22, -8, "K'"),
            LabelNear(DevicePt(NImage), 4, -23, "N'")});
    Text15_9Page1();
}

void RatioLineFromA() {
    Line(ThinPen(DarkBlue), DevicePt(AImage), DevicePt(Two1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage), DevicePt(Two1), DevicePt(One1)});
    Ratio({LabelNear(DevicePt(One1), -70, -38, "m"), LabelNear(DevicePt(Two1), -38, -20, "n")});
    Labels(15, Regular, {LabelNear(DevicePt(One1), -5, 4, "1"), LabelNear(DevicePt(Two1), -5, 4, "2")});
}

void ParallelThrough2() {
    Line(ThinPen(Red), DevicePt(Two1), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage), DevicePt(Two1)});
}

void DivisionPointC() {
    Line(ThinPen(Red), DevicePt(One1), DevicePt(CImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One1), DevicePt(CImage)});
    Ratio({LabelNear(DevicePt(AImage), 70, -38, "m : n")});
    Labels(19, Italic, {LabelNear(DevicePt(CImage), -2, -22, "C '")});
}

void RatioLineFromE() {
    Line(ThinPen(DarkBlue), DevicePt(EImage), DevicePt(Four1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(EImage), DevicePt(Four1), DevicePt(Three1)});
    Ratio({LabelNear(DevicePt(Four1), -5, -55, "n"), LabelNear(DevicePt(Three1), -18, -100, "m")});
    Labels(15, Regular, {LabelNear(DevicePt(Four1), 6, -6, "4"), LabelNear(DevicePt(Three1), 7, -6, "3")});
}

void ParallelThrough4() {
    Line(ThinPen(Red), DevicePt(Four1), DevicePt(DImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(DImage), DevicePt(Four1)});
}

void DivisionPointF() {
    Line(ThinPen(Red), DevicePt(Three1), DevicePt(FImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three1), DevicePt(FImage)});
    Ratio({LabelNear(DevicePt(EImage), -45, 100, "m : n")});
    Labels(19, Italic, {LabelNear(DevicePt(FImage), -25, -10, "F '")});
}

void RatioLineFromK() {
    Line(ThinPen(DarkBlue), DevicePt(KImage), DevicePt(Six1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(KImage), DevicePt(Six1), DevicePt(Five1)});
    Ratio({LabelNear(DevicePt(Six1), -40, 2, "n"), LabelNear(DevicePt(Five1), -100, 2, "m")});
    Labels(15, Regular, {LabelNear(DevicePt(Six1), -2, 4, "6"), LabelNear(DevicePt(Five1), -2, 4, "5")});
}

void ParallelThrough6() {
    Line(ThinPen(Red), DevicePt(Six1), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Six1), DevicePt(NImage), DevicePt(LImage)});
    Labels(19, Italic, {LabelNear(DevicePt(LImage), -17, 4, "L'")});
}

void DivisionPointsMN() {
    Line(ThinPen(Red), DevicePt(LImage), DevicePt(Five1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Five1), DevicePt(LImage), DevicePt(MImage)});
    Ratio({LabelNear(DevicePt(MImage), -80, 20, "m : n")});
    Labels(19, Italic, {LabelNear(DevicePt(MImage), -25, -10, "M'")});
}

// ------------------------------------------------------------ scene 2
enum { A1 = 2, B1 = 3, A2 = 4, B2 = 5, Two2 = 6, One2 = 7, L2 = 8, C1 = 9, C2 = 10 };

void SegmentOfObjectPlane() {
    d.Set(HorizonRight, tx[HorizonLeft] + 400, ty[HorizonLeft]);
    d.Set(A1, OriginX + 140, OriginY + 90);
    d.Set(B1, tx[A1] + 190, OriginY + 200);
    d.Set(A2, tx[A1], ty[A1] - 160);
    d.Set(B2, tx[B1], ty[B1] - 50);
    d.Set(Two2, tx[A1] - 110, ty[B1]);
    d.Set(One2, 0.65 * tx[Two2] + 0.35 * tx[B1], ty[B1]);
    const double ratioLineSlope = d.Slope(Two2, A1);
    MeetLevel(L2, Two2, ratioLineSlope, OriginY);
    const double slopeFrom1 = d.Slope(L2, One2);
    const double secondarySlope = d.Slope(A1, B1);
    d.Meet(C1, L2, slopeFrom1, A1, secondarySlope);
    const double segmentSlope = d.Slope(A2, B2);
    d.Set(C2, tx[C1], ty[A2] + (tx[C1] - tx[A2]) * segmentSlope);
    CopyTableToDevice(0, 29);
    ClearScreen();
    Line(ThickPen(Black), DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(A1), DevicePt(B1));
    Line(DevicePt(A2), DevicePt(B2));
    Select(EmeraldPen);
    Line(DevicePt(A1), DevicePt(A2));
    Line(DevicePt(B1), DevicePt(B2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(A2), DevicePt(B2)});
    SelectTextColour(BlackText);
    Labels(19, Italic,
           {LabelNear(DevicePt(HorizonLeft), 3, 8, "h"), LabelNear(DevicePt(A1), -25, -15, "A'"),
            LabelNear(DevicePt(B1), 7, -8, "B'"), LabelNear(DevicePt(A2), -20, -14, "A'"),
            LabelNear(DevicePt(B2), 7, -8, "B'")});
    Labels(13, Regular, {LabelNear(DevicePt(A1), -15, -5, "1"), LabelNear(DevicePt(B1), 17, 2, "1")});
    Text15_9Page2();
}

void LengthsMAndNOnBase() {
    Line(ThinPen(DarkBlue), DevicePt(B1), DevicePt(Two2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(Two2), DevicePt(One2)});
    Labels(15, Regular, {LabelNear(DevicePt(Two2), -2, 4, "2"), LabelNear(DevicePt(One2), -2, 4, "1")});
}

void LineTo2ToVanishingPoint() {
    Line(ThinPen(DarkBlue), DevicePt(Two2), DevicePt(L2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(Two2), DevicePt(L2)});
    Labels(19, Italic, {LabelNear(DevicePt(L2), -2, -22, "L'")});
}

void DivisionPointC1() {
    Line(ThinPen(DarkBlue), DevicePt(L2), DevicePt(One2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One2), DevicePt(C1), DevicePt(L2)});
    Labels(19, Italic, {LabelNear(DevicePt(C1), 10, -15, "C '")});
    Labels(13, Regular, {LabelNear(DevicePt(C1), 21, -5, "1")});
}

void C1CarriedUpToC() {
    Line(EmeraldPen, DevicePt(C1), DevicePt(C2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C1), DevicePt(C2)});
    Labels(19, Italic, {LabelNear(DevicePt(C2), 2, -20, "C '")});
}

// ------------------------------------------------------------ scene 3
// clang-format off
enum { B3 = 2, A3 = 3, L3 = 4, One3 = 5, A13 = 6, Two3 = 7, Four3 = 8, Five3 = 9, Seven3 = 10, Ten3 = 11,
       Three3 = 12, Six3 = 13, Eight3 = 14, Nine3 = 15 };
// clang-format on
// The two quadrilaterals shaded at the end, four corners each (whole pixels,
// as the figure's first step converted them).
POINT ShadedFaces[8];

void SegmentOfAscendingLine() {
    d.Set(B3, tx[HorizonRight] - 100, OriginY + 220);
    d.Set(A3, tx[B3] - 150, ty[B3] - 280);
    d.Set(L3, tx[A3] - 100, OriginY);
    PointAtX(d, One3, L3, d.Slope(L3, A3), tx[B3]);
    PointAtX(d, A13, L3, d.Slope(L3, B3), tx[A3]);
    const double diagonalSlope = d.Slope(One3, A13);
    const double segmentSlope = d.Slope(A3, B3);
    d.Meet(Two3, A3, segmentSlope, One3, diagonalSlope);
    PointAtX(d, Four3, L3, d.Slope(L3, Two3), tx[B3]);
    PointAtX(d, Five3, L3, d.Slope(L3, B3), tx[Two3]);
    const double secondDiagonalSlope = d.Slope(Four3, Five3);
    d.Meet(Seven3, Four3, secondDiagonalSlope, A3, segmentSlope);
    PointAtX(d, Ten3, L3, d.Slope(L3, B3), tx[Seven3]);
    PointAtX(d, Three3, L3, d.Slope(L3, Two3), tx[A3]);
    PointAtX(d, Six3, L3, d.Slope(L3, A3), tx[Two3]);
    const double thirdDiagonalSlope = d.Slope(Three3, Six3);
    d.Meet(Eight3, Three3, thirdDiagonalSlope, A3, segmentSlope);
    PointAtX(d, Nine3, L3, d.Slope(L3, B3), tx[Eight3]);
    CopyTableToDevice(0, 19);
    const int shaded[] = {A3, Six3, Two3, Three3, Two3, Four3, B3, Five3};
    for (int k = 0; k < 8; ++k) ShadedFaces[k] = PixelPoint(DevicePt(shaded[k]));
    ClearScreen();
    Line(ThickPen(Black), DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(B3), DevicePt(A3));
    Line(DevicePt(B3), DevicePt(A13));
    Line(EmeraldPen, DevicePt(A3), DevicePt(A13));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B3), DevicePt(A3), DevicePt(A13)});
    SelectTextColour(BlackText);
    Labels(19, Italic,
           {LabelNear(DevicePt(HorizonLeft), -3, 8, "h"), LabelNear(DevicePt(A3), -3, -25, "A'"),
            LabelNear(DevicePt(A13), -13, 6, "A'"), LabelNear(DevicePt(B3), -10, 4, "B' = B'")});
    Labels(13, Regular, {LabelNear(DevicePt(A13), -3, 16, "1"), LabelNear(DevicePt(B3), 33, 16, "1")});
    Text15_9Page3();
}

void SecondaryProjectionToL() {
    Line(ThinPen(DarkBlue), DevicePt(A13), DevicePt(L3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A13), DevicePt(L3)});
    Labels(19, Italic, {LabelNear(DevicePt(L3), -3, -25, "L'")});
}

void SecondaryTraceOfB() {
    Line(EmeraldPen, DevicePt(One3), DevicePt(B3));
    Line(ThinPen(DarkBlue), DevicePt(L3), DevicePt(One3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A3), DevicePt(L3), DevicePt(One3), DevicePt(B3)});
    Labels(15, Regular, {LabelNear(DevicePt(One3), -2, -22, "1")});
}

void DividingTheSecondary() {
    Line(ThinPen(DarkBlue), DevicePt(A13), DevicePt(One3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One3), DevicePt(A13), DevicePt(Two3)});
    Labels(15, Regular, {LabelNear(DevicePt(Two3), 10, -13, "2")});
}

void DiagonalsToFour() {
    Line(ThinPen(DarkBlue), DevicePt(L3), DevicePt(Four3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Two3), DevicePt(L3), DevicePt(Four3), DevicePt(Three3)});
    Labels(15, Regular, {LabelNear(DevicePt(Three3), -11, 3, "3"), LabelNear(DevicePt(Four3), 9, -5, "4")});
}

void DivisionCarriedUp() {
    Line(EmeraldPen, DevicePt(Six3), DevicePt(Five3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Two3), DevicePt(Five3), DevicePt(Six3)});
    Labels(15, Regular, {LabelNear(DevicePt(Five3), -3, 6, "5"), LabelNear(DevicePt(Six3), -2, -18, "6")});
}

void PerspectiveRectangle() {
    Select(FaintPinkBrush);
    Select(ThinPen(White));
    DrawPolygon(ShadedFaces, 4);
    DrawPolygon(ShadedFaces + 4, 4);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(B3), DevicePt(A3));
    Line(DevicePt(B3), DevicePt(A13));
    Select(EmeraldPen);
    Line(DevicePt(A3), DevicePt(A13));
    Line(DevicePt(Six3), DevicePt(Five3));
    Line(DevicePt(One3), DevicePt(B3));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(L3), DevicePt(Four3));
    Line(DevicePt(L3), DevicePt(One3));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(B3), DevicePt(A3), DevicePt(A13), DevicePt(L3), DevicePt(One3), DevicePt(Two3), DevicePt(Four3),
          DevicePt(Three3), DevicePt(Five3), DevicePt(Six3)});
}

void DiagonalFiveFour() {
    Line(ThinPen(DarkBlue), DevicePt(Five3), DevicePt(Four3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Four3), DevicePt(Five3), DevicePt(Seven3)});
    Labels(15, Regular, {LabelNear(DevicePt(Seven3), 0, -20, "7")});
}

void DiagonalThreeSix() {
    Line(ThinPen(DarkBlue), DevicePt(Three3), DevicePt(Six3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three3), DevicePt(Six3), DevicePt(Eight3)});
    Labels(15, Regular, {LabelNear(DevicePt(Eight3), 8, -6, "8")});
}

void HalvingPoints() {
    Select(EmeraldPen);
    Line(DevicePt(Seven3), DevicePt(Ten3));
    Line(DevicePt(Eight3), DevicePt(Nine3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Seven3), DevicePt(Ten3), DevicePt(Eight3), DevicePt(Nine3)});
    Labels(15, Regular, {LabelNear(DevicePt(Ten3), -9, 6, "10"), LabelNear(DevicePt(Nine3), -4, 5, "9")});
}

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
