// Illustration 15.8: the true length of a segment AB of an inclined line a
// given by A', A'1 and its vanishing point L'.  The secondary projection
// through L'1, the measuring point N of a'1 from L1 and S1, the true length
// of the secondary projection on k, the true length 3-4 of AB over it, the
// angle α of a with the object plane, and a length n laid off along a.
// Points in design units; every step draws from the device copy of
// the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// The turn of S1 about L1 onto k: the slope of L1 S1 and the radius |L1 S1|;
// the slope of the true length 3-4 of AB, whose angle with k is α.
double TurnSlope, TurnRadius, TrueLengthSlope;

// The entries from 4 on; 0-3 are the picture's k and h (PictureFrame).
// clang-format off
enum {
    P = 4, P1 = 5, S1 = 6, A1 = 7, A = 8, L1Image = 9, LImage = 10, B = 11, L1 = 12, N1 = 13, N = 14, B1 = 15,
    One = 16, Two = 17, Three = 18, Four = 19, Vertex = 20, Five = 21, C = 22, C1 = 23, Foot = 24,
};
// clang-format on

void GivenLine() {
    using namespace PictureFrame;
    SetCaption("    15.8  Определить  длину  отрезка");
    OriginX = 15;
    OriginY = 350;
    d.Set(BaseLeft, OriginX, OriginY);
    d.Set(BaseRight, tx[BaseLeft] + 390, ty[BaseLeft]);  // k
    d.Set(HorizonLeft, tx[BaseLeft], ty[BaseLeft] - 240);
    d.Set(HorizonRight, tx[BaseRight], ty[HorizonLeft]);  // h
    d.Set(P, tx[HorizonRight] - 110, ty[HorizonRight]);
    d.Set(P1, tx[P], ty[BaseLeft]);
    d.Set(S1, tx[P], ty[BaseLeft] + 190);
    d.Set(A1, tx[BaseLeft] + 80, ty[BaseLeft] - 30);
    d.Set(A, tx[A1], ty[A1] - 25);
    d.Set(L1Image, tx[BaseRight] - 40, ty[HorizonLeft]);  // L'1
    d.Set(LImage, tx[L1Image], ty[L1Image] - 100);        // L'
    d.Set(B, 0.55 * tx[A] + 0.45 * tx[LImage], 0.55 * ty[A] + 0.45 * ty[LImage]);
    d.Set(L1, tx[L1Image], ty[BaseLeft]);
    TurnSlope = d.Slope(S1, L1);
    TurnRadius = std::hypot(tx[L1] - tx[S1], ty[L1] - ty[S1]);
    d.Set(N1, tx[L1] - TurnRadius, ty[BaseLeft]);
    d.Set(N, tx[N1], ty[HorizonLeft]);
    const double secondarySlope = d.Slope(A1, L1Image);
    d.Set(B1, tx[B], ty[A1] + (tx[B] - tx[A1]) * secondarySlope);
    MeetLevel(One, N, d.Slope(N, A1), OriginY);
    MeetLevel(Two, N, d.Slope(N, B1), OriginY);
    const double slopeToA = d.Slope(N, A);
    d.Set(Three, tx[One], ty[N] + (tx[One] - tx[N]) * slopeToA);
    const double slopeToB = d.Slope(N, B);
    d.Set(Four, tx[Two], ty[N] + (tx[Two] - tx[N]) * slopeToB);
    TrueLengthSlope = d.Slope(Three, Four);
    MeetLevel(Vertex, Four, TrueLengthSlope, OriginY);
    d.Set(Five, 0.45 * tx[Three] + 0.55 * tx[Four], 0.45 * ty[Three] + 0.55 * ty[Four]);
    const double aSlope = d.Slope(A, LImage);
    const Pt pointC = IntersectLines({tx[A], ty[A]}, aSlope, {tx[N], ty[N]}, d.Slope(N, Five));
    d.Set(C, pointC.x, pointC.y);
    d.Set(C1, tx[C], ty[A1] + (tx[C] - tx[A1]) * secondarySlope);
    d.Set(Foot, 0.45 * tx[One] + 0.55 * tx[Two], ty[BaseLeft]);
    CopyTableToDevice(0, 29);
    BaseLineAndHorizon();
    Select(EmeraldPen);
    Line(DevicePt(A1), DevicePt(A));
    Line(DevicePt(P), ShiftedBy(DevicePt(P), 0, 30));
    Line(DevicePt(P1), ShiftedBy(DevicePt(P1), 0, -30));
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(LImage));
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Line(ThinPen(DarkBlue), DevicePt(P1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(P1), DevicePt(S1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(A), DevicePt(LImage), DevicePt(B)});
    SelectTextColour(BlackText);
    Labels(19, Italic,
           {LabelNear(DevicePt(BaseLeft), 8, 3, "k"), LabelNear(DevicePt(HorizonLeft), 8, 3, "h"),
            LabelNear(DevicePt(A), -20, -12, "A'"), LabelNear(DevicePt(A1), 7, -6, "A'"),
            LabelNear(DevicePt(B), -2, -25, "B'"), LabelNear(DevicePt(LImage), 10, -8, "L'"),
            LabelNear(DevicePt(LImage), -40, 12, "a'"), LabelNear(DevicePt(P), 0, -22, "P"),
            LabelNear(DevicePt(P1), 8, 3, "P"), LabelNear(DevicePt(S1), 10, -10, "S")});
    Labels(13, Regular,
           {LabelNear(DevicePt(A1), 17, 4, "1"), LabelNear(DevicePt(P1), 18, 13, "1"),
            LabelNear(DevicePt(S1), 20, 0, "1")});
    Text15_8Page1();
}

void SecondaryVanishingPoint() {
    Line(EmeraldPen, DevicePt(L1Image), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LImage), DevicePt(L1Image)});
    Labels(19, Italic, {LabelNear(DevicePt(L1Image), 8, 3, "L'")});
    Labels(13, Regular, {LabelNear(DevicePt(L1Image), 18, 13, "1")});
    Text15_8Page2();
}

void SecondaryProjectionOfA() {
    Line(ThinPen(DarkBlue), DevicePt(A1), DevicePt(L1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(L1Image)});
    Labels(19, Italic, {LabelNear(DevicePt(L1Image), -40, 30, "a'")});
    Labels(13, Regular, {LabelNear(DevicePt(L1Image), -30, 40, "1")});
}

void SecondaryProjectionOfB() {
    Line(EmeraldPen, DevicePt(B), DevicePt(B1));
    Line(ThickPen(DarkBlue), DevicePt(A1), DevicePt(B1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(B1), DevicePt(A1)});
    Labels(19, Italic, {LabelNear(DevicePt(B1), -24, -15, "B'")});
    Labels(13, Regular, {LabelNear(DevicePt(B1), -14, -5, "1")});
}

void VanishingPointL1() {
    Line(EmeraldPen, DevicePt(L1Image), DevicePt(L1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1Image), DevicePt(L1)});
    Labels(19, Italic, {LabelNear(DevicePt(L1), 5, 3, "L")});
    Labels(13, Regular, {LabelNear(DevicePt(L1), 15, 13, "1")});
    Text15_8Page3();
}

void RadiusL1S1() {
    Line(ThinPen(Red), DevicePt(L1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1)});
    Labels(18, Italic, {LabelNear(DevicePt(L1), -30, 90, "R")});
}

void MeasuringPointN() {
    Line(ThinPen(Red), DevicePt(L1), DevicePt(S1));
    DrawCircleArcBetweenSlopes(DevicePt(L1).x, DevicePt(L1).y, TurnRadius * Sy(), 0, TurnSlope, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1), DevicePt(N1)});
    Labels(18, Italic, {LabelNear(DevicePt(N1), 7, 3, "N")});
    Labels(13, Regular, {LabelNear(DevicePt(N1), 17, 13, "1")});
}

void MeasuringPointOnK() {
    Select(EmeraldPen);
    Line(DevicePt(N1), ShiftedBy(DevicePt(N1), 0, -40));
    Line(DevicePt(N), ShiftedBy(DevicePt(N), 0, 40));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N1), DevicePt(N)});
    Labels(18, Italic, {LabelNear(DevicePt(N), -2, -22, "N")});
    Text15_8Page4();
}

void SecondaryTrueLength() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(N), DevicePt(One));
    Line(DevicePt(N), DevicePt(Two));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(One), DevicePt(Two), DevicePt(N)});
    Labels(14, Regular, {LabelNear(DevicePt(One), -2, 4, "1"), LabelNear(DevicePt(Two), -2, 4, "2")});
    Text15_8Page5();
}

void TrueLengthPoint3() {
    Line(EmeraldPen, DevicePt(One), DevicePt(Three));
    Line(ThinPen(DarkBlue), DevicePt(N), DevicePt(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(N), DevicePt(One), DevicePt(Three)});
    Labels(14, Regular, {LabelNear(DevicePt(Three), -12, -12, "3")});
}

void TrueLengthPoint4() {
    Line(EmeraldPen, DevicePt(Two), DevicePt(Four));
    Line(ThinPen(DarkBlue), DevicePt(N), DevicePt(Four));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(N), DevicePt(Two), DevicePt(Four)});
    Labels(14, Regular, {LabelNear(DevicePt(Four), 8, -8, "4")});
}

void TrueLength34() {
    Line(ThickPen(Purple), DevicePt(Three), DevicePt(Four));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three), DevicePt(Four)});
    Text15_8Page6();
}

void AngleAlpha() {
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(Vertex).x, DevicePt(Vertex).y, Sy(22), 0, TrueLengthSlope, FirstToFirst);
    Line(ThinPen(DarkBlue), DevicePt(Three), DevicePt(Vertex));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three)});
    Labels(16, Symbol, Regular, {LabelNear(DevicePt(Vertex), 25, -15, "a")});
}

// Steps 13 and 14 draw in the pen and brush that steps 12 and 0 left.
void LengthN() {
    Dots({DevicePt(Five)});
    Labels(14, Regular, {LabelNear(DevicePt(Five), 5, 0, "5")});
    Text15_8Page7();
}

void LengthCarriedToC() {
    Line(DevicePt(Five), DevicePt(N));
    Dots({DevicePt(N), DevicePt(Five), DevicePt(C)});
    Labels(18, Italic, {LabelNear(DevicePt(C), -20, -10, "C'")});
}

void PointCOnLine() {
    Select(DottedPen(Red));
    Line(DevicePt(C), DevicePt(C1));
    Line(DevicePt(Five), DevicePt(Foot));
    Line(DevicePt(N), DevicePt(Foot));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(C), DevicePt(Five), DevicePt(C1)});
    Text15_8Page8();
}

const StepRoutine Steps[] = {GivenLine,
                             SecondaryVanishingPoint,
                             SecondaryProjectionOfA,
                             SecondaryProjectionOfB,
                             VanishingPointL1,
                             RadiusL1S1,
                             MeasuringPointN,
                             MeasuringPointOnK,
                             SecondaryTrueLength,
                             TrueLengthPoint3,
                             TrueLengthPoint4,
                             TrueLength34,
                             AngleAlpha,
                             LengthN,
                             LengthCarriedToC,
                             PointCOnLine};

}  // namespace

void Illustration15_8() { RunStep(Steps); }
