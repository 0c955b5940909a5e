// Illustration 15.8: the true length of a segment AB of an inclined line a
// given by A', A'1 and its vanishing point L'.  The secondary projection
// through L'1, the measuring point N of a'1 from L1 and S1, the true length
// of the secondary projection on k, the true length 3-4 of AB over it, the
// angle α of a with the object plane, and a length n laid off along a.
// Points in the file's own table.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

// The picture's k and h (PictureFrame), then the construction's own points.
// clang-format off
enum : int {
    P = PictureFrame::FramePointCount, P1, S1, A1, A, L1Image, LImage, B, L1, N1, N, B1,
    One, Two, Three, Four, Vertex, Five, C, C1, Foot, PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);

// The givens: k from x 15 at y 350, 390 long, h 240 above it; P 110 left
// of h's right end, S1 190 below k; A'1 80 along k and 30 above it, A' 25
// above A'1; L'1 40 left of h's right end, L' 100 above it; B' 0.45 of the
// way from A' to L'.  The length n laid off on k from the foot, 0.55 of the
// way from 1 to 2, ends at 5 0.55 of the way from 3 to 4; the figure places
// each as the weighted sum of the two ends, 0.45 of the first and 0.55 of
// the second, and the construction keeps that sum.
constexpr double LeftX = 15, BaseY = 350, BaseLength = 390, EyeHeight = 240;
constexpr double PLeftOfEnd = 110, S1BelowK = 190, L1LeftOfEnd = 40, LAboveL1 = 100, BShare = 0.45;
constexpr Pt A1FromBase = {80, -30};
constexpr double AAboveA1 = 25, LengthRest = 0.45, LengthShare = 0.55;

// The names of the points (Times italic of NameHeight, N, R and C' of
// SmallNameHeight), their indices (Times of IndexHeight), the numbers of the
// construction's points (Times of NumberHeight) and α (Symbol), each with
// its place from its point, by the step that writes them.
constexpr double NameHeight = 19, SmallNameHeight = 18, IndexHeight = 13, NumberHeight = 14, AlphaHeight = 16;
constexpr TableLabel GivenNames[] = {{PictureFrame::BaseLeft, 8, 3, "k"},
                                     {PictureFrame::HorizonLeft, 8, 3, "h"},
                                     {A, -20, -12, "A'"},
                                     {A1, 7, -6, "A'"},
                                     {B, -2, -25, "B'"},
                                     {LImage, 10, -8, "L'"},
                                     {LImage, -40, 12, "a'"},
                                     {P, 0, -22, "P"},
                                     {P1, 8, 3, "P"},
                                     {S1, 10, -10, "S"}};
constexpr TableLabel GivenIndices[] = {{A1, 17, 4, "1"}, {P1, 18, 13, "1"}, {S1, 20, 0, "1"}};
constexpr TableLabel L1ImageName[] = {{L1Image, 8, 3, "L'"}}, L1ImageIndex[] = {{L1Image, 18, 13, "1"}};
constexpr TableLabel A1LineName[] = {{L1Image, -40, 30, "a'"}}, A1LineIndex[] = {{L1Image, -30, 40, "1"}};
constexpr TableLabel B1Name[] = {{B1, -24, -15, "B'"}}, B1Index[] = {{B1, -14, -5, "1"}};
constexpr TableLabel L1Name[] = {{L1, 5, 3, "L"}}, L1Index[] = {{L1, 15, 13, "1"}};
constexpr TableLabel RadiusName[] = {{L1, -30, 90, "R"}};
constexpr TableLabel N1Name[] = {{N1, 7, 3, "N"}}, N1Index[] = {{N1, 17, 13, "1"}};
constexpr TableLabel NName[] = {{N, -2, -22, "N"}};
constexpr TableLabel OneTwoNumbers[] = {{One, -2, 4, "1"}, {Two, -2, 4, "2"}};
constexpr TableLabel ThreeNumber[] = {{Three, -12, -12, "3"}}, FourNumber[] = {{Four, 8, -8, "4"}};
constexpr TableLabel AlphaName[] = {{Vertex, 25, -15, "a"}};
constexpr TableLabel FiveNumber[] = {{Five, 5, 0, "5"}};
constexpr TableLabel CName[] = {{C, -20, -10, "C'"}};
// The arc of the angle α about its vertex on k.
constexpr double AlphaArcRadius = 22;
// The link-line stubs above P and below P1 (PLinkStub), above N and below N1
// (NLinkStub).
constexpr double PLinkStub = 30, NLinkStub = 40;

// The turn of S1 about L1 onto k: the slope of L1 S1 and the radius |L1 S1|;
// the slope of the true length 3-4 of AB, whose angle with k is α.
double TurnSlope() { return d.Slope(S1, L1); }
double TurnRadius() { return Distance(d, L1, S1); }
double TrueLengthSlope() { return d.Slope(Three, Four); }

void ComputeTrueLength() {
    using namespace PictureFrame;
    d.Set(BaseLeft, LeftX, BaseY);
    d.Set(BaseRight, Points[BaseLeft].x + BaseLength, Points[BaseLeft].y);  // k
    d.Set(HorizonLeft, Points[BaseLeft].x, Points[BaseLeft].y - EyeHeight);
    d.Set(HorizonRight, Points[BaseRight].x, Points[HorizonLeft].y);  // h
    d.Set(P, Points[HorizonRight].x - PLeftOfEnd, Points[HorizonRight].y);
    d.Set(P1, Points[P].x, Points[BaseLeft].y);
    d.Set(S1, Points[P].x, Points[BaseLeft].y + S1BelowK);
    d.Set(A1, d.Stored(BaseLeft) + A1FromBase);
    d.Set(A, Points[A1].x, Points[A1].y - AAboveA1);
    d.Set(L1Image, Points[BaseRight].x - L1LeftOfEnd, Points[HorizonLeft].y);  // L'1
    d.Set(LImage, Points[L1Image].x, Points[L1Image].y - LAboveL1);            // L'
    d.PointAt(B, A, LImage, BShare);
    d.Set(L1, Points[L1Image].x, Points[BaseLeft].y);
    d.Set(N1, Points[L1].x - TurnRadius(), Points[BaseLeft].y);
    d.Set(N, Points[N1].x, Points[HorizonLeft].y);
    const double secondarySlope = d.Slope(A1, L1Image);
    d.PointAtX(B1, A1, secondarySlope, Points[B].x);
    MeetLevel(d, One, N, d.Slope(N, A1), BaseY);
    MeetLevel(d, Two, N, d.Slope(N, B1), BaseY);
    d.PointAtX(Three, N, d.Slope(N, A), Points[One].x);
    d.PointAtX(Four, N, d.Slope(N, B), Points[Two].x);
    MeetLevel(d, Vertex, Four, TrueLengthSlope(), BaseY);
    d.Set(Five, LengthRest * d.Stored(Three) + LengthShare * d.Stored(Four));
    d.Meet(C, A, d.Slope(A, LImage), N, d.Slope(N, Five));
    d.PointAtX(C1, A1, secondarySlope, Points[C].x);
    d.Set(Foot, LengthRest * Points[One].x + LengthShare * Points[Two].x, Points[BaseLeft].y);
}

void GivenLine() {
    using namespace PictureFrame;
    SetCaption("    15.8  Определить  длину  отрезка");
    ComputeTrueLength();
    BaseLineAndHorizon(d);
    d.Line(EmeraldPen, A1, A);
    d.Tick(P, 0, 0, 0, PLinkStub);
    d.Tick(P1, 0, 0, 0, -PLinkStub);
    d.Line(ThinPen(DarkBlue), A, LImage);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(ThinPen(DarkBlue), P1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, P1, S1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, A, LImage, B});
    SelectTextColour(BlackText);
    d.Labels(NameHeight, Times, Italic, GivenNames);
    d.Labels(IndexHeight, Times, Regular, GivenIndices);
    Text15_8Page1();
}

void SecondaryVanishingPoint() {
    d.Line(EmeraldPen, L1Image, LImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage, L1Image});
    d.Labels(NameHeight, Times, Italic, L1ImageName);
    d.Labels(IndexHeight, Times, Regular, L1ImageIndex);
    Text15_8Page2();
}

void SecondaryProjectionOfA() {
    d.Line(ThinPen(DarkBlue), A1, L1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, L1Image});
    d.Labels(NameHeight, Times, Italic, A1LineName);
    d.Labels(IndexHeight, Times, Regular, A1LineIndex);
}

void SecondaryProjectionOfB() {
    d.Line(EmeraldPen, B, B1);
    d.Line(ThickPen(DarkBlue), A1, B1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, B1, A1});
    d.Labels(NameHeight, Times, Italic, B1Name);
    d.Labels(IndexHeight, Times, Regular, B1Index);
}

void VanishingPointL1() {
    d.Line(EmeraldPen, L1Image, L1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1Image, L1});
    d.Labels(NameHeight, Times, Italic, L1Name);
    d.Labels(IndexHeight, Times, Regular, L1Index);
    Text15_8Page3();
}

void RadiusL1S1() {
    d.Line(ThinPen(Red), L1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    d.Labels(SmallNameHeight, Times, Italic, RadiusName);
}

void MeasuringPointN() {
    d.Line(ThinPen(Red), L1, S1);
    d.Arc(d.Stored(L1), TurnRadius(), 0, TurnSlope(), SecondToSecond);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1, N1});
    d.Labels(SmallNameHeight, Times, Italic, N1Name);
    d.Labels(IndexHeight, Times, Regular, N1Index);
}

void MeasuringPointOnK() {
    Select(EmeraldPen);
    d.Tick(N1, 0, 0, 0, -NLinkStub);
    d.Tick(N, 0, 0, 0, NLinkStub);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, N});
    d.Labels(SmallNameHeight, Times, Italic, NName);
    Text15_8Page4();
}

void SecondaryTrueLength() {
    d.Line(ThinPen(DarkBlue), N, One);
    d.Line(ThinPen(DarkBlue), N, Two);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, One, Two, N});
    d.Labels(NumberHeight, Times, Regular, OneTwoNumbers);
    Text15_8Page5();
}

void TrueLengthPoint3() {
    d.Line(EmeraldPen, One, Three);
    d.Line(ThinPen(DarkBlue), N, Three);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, N, One, Three});
    d.Labels(NumberHeight, Times, Regular, ThreeNumber);
}

void TrueLengthPoint4() {
    d.Line(EmeraldPen, Two, Four);
    d.Line(ThinPen(DarkBlue), N, Four);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, N, Two, Four});
    d.Labels(NumberHeight, Times, Regular, FourNumber);
}

void TrueLength34() {
    d.Line(ThickPen(Purple), Three, Four);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three, Four});
    Text15_8Page6();
}

void AngleAlpha() {
    Select(ThinPen(Black));
    d.Arc(d.Stored(Vertex), AlphaArcRadius, 0, TrueLengthSlope(), FirstToFirst);
    d.Line(ThinPen(DarkBlue), Three, Vertex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three});
    d.Labels(AlphaHeight, Symbol, Regular, AlphaName);
}

void LengthN() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Five});
    d.Labels(NumberHeight, Times, Regular, FiveNumber);
    Text15_8Page7();
}

void LengthCarriedToC() {
    d.Line(ThinPen(DarkBlue), Five, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, Five, C});
    d.Labels(SmallNameHeight, Times, Italic, CName);
}

void PointCOnLine() {
    d.Line(DottedPen(Red), C, C1);
    d.Line(DottedPen(Red), Five, Foot);
    d.Line(DottedPen(Red), N, Foot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, C, Five, C1});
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
