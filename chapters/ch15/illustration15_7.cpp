// Illustration 15.7: the measuring point of a line.  The line a of the
// object plane at α to the picture: in the sketch, its projecting plane Σ
// and its vanishing point L; in plan, a length laid off on k and carried to
// a by the direction 1-2, and the turn of S1 about L1 onto k that gives N1;
// in the perspective, the measuring point N above N1, through which lengths
// laid off on k pass to a'.  Points in design units; every step draws from
// the device copy of the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

// Draws a 2-px line over again in white.
void WhiteOver(int i, int j) { Line(ThickPen(White), DevicePt(i), DevicePt(j)); }

// The sketch (the apparatus as BuildApparatus lays it, with L on h, A on k
// and the projecting plane Σ of a), then the plan and the perspective beside
// it: the entries ending in p are the plan's and the perspective's own.
namespace MeasuringLine {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    L = 14, BaseMark, A, SigmaNear = 18,   // L, a mark on k, A, Σ's corner on the line through S1 along k
    FarLineStart, FarOfBaseMark, FarOfA, SigmaOverMark, SigmaTop, L1,   // the far line's start, the far ends through the mark and A, Σ's corners over the mark and A, L1
    PlanBaseLeft = 31, PlanBaseRight, PlanP1, S1Image, AImage, ALineEnd, L1Image, Two, One, Three, Four, BImage, Five, N1Image,   // the plan: k, P1, S1, A, a's end, L1, the points 2, 1, 3, 4 on k, B, 5 on a, N1
    SketchN1, SketchN, BeyondN,   // N1 and N of the sketch, S mirrored through N
    HorizonLeft = 50, HorizonRight, LImage, PImage, NImage, OneOnA, ThreeOnA, FourOnA, ThreeFourMiddle   // the perspective: h, L, P, N, the points 1, 3, 4 carried onto a', the middle of 3 and 4 there
};
// clang-format on
}  // namespace MeasuringLine

void Task() {
    using namespace MeasuringLine;
    SetCaption("    15.7  Точка  измерения  прямой");
    Text15_7Page1();
}

// The eye's height in the sketch, which the plan and the perspective view
// beside it share; in the plan, the slope of a and the radius |L1 S1| of
// the turn of S1 onto k.  Design units.
double EyeHeight, PlanLineSlope, TurnRadius;

void Sketch() {
    using namespace MeasuringLine;
    OriginX = 10;
    OriginY = 440;
    const double s = 2.3;
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    const double height = 100 * s;
    const double standX = 40 * s;
    const double standY = 12 * s;
    EyeHeight = 80 * s;  // the eye's height over the object plane
    BuildApparatus({{OriginX, OriginY}, {width, -depth}, {depth, side}, 0.4, height, {standX, standY}, EyeHeight});
    const double kSlope = d.Slope(BaseStart, BaseEnd);
    Lerp(d, L, HorizonStart, HorizonEnd, 0.62);  // L
    Lerp(d, BaseMark, BaseStart, BaseEnd, 0.65);
    Lerp(d, A, BaseStart, BaseEnd, 0.23);  // A
    const double aSlope = d.Slope(S, L);   // the direction of a
    const double slopeTo15 = d.Slope(L, BaseMark);
    const double slopeToA = d.Slope(L, A);
    d.Meet(SigmaNear, A, aSlope, S1, kSlope);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.95);
    d.Meet(FarOfBaseMark, BaseMark, aSlope, FarLineStart, kSlope);
    d.Meet(FarOfA, A, aSlope, FarLineStart, kSlope);
    d.Meet(SigmaOverMark, FarOfBaseMark, slopeTo15, L, aSlope);
    d.Meet(SigmaTop, FarOfA, slopeToA, L, aSlope);
    Lerp(d, L1, BaseStart, BaseEnd, 0.62);  // L1
    CopyTableToDevice(0, 24);
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(S), DevicePt(SigmaNear), DevicePt(FarOfA), DevicePt(SigmaTop)});
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(BaseStart, 4));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(S), DevicePt(SigmaNear));
    Line(DevicePt(FarOfA), DevicePt(SigmaTop));
    Path({DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner), DevicePt(PlaneSideEnd),
          DevicePt(PlaneOrigin)});
    Path({DevicePt(BaseStart), DevicePt(PictureTopStart), DevicePt(PictureTopEnd), DevicePt(BaseEnd)});
    Line(DevicePt(SigmaNear), DevicePt(A));
    Line(DevicePt(S1), DevicePt(L1));
    Line(DevicePt(S1), DevicePt(P1));
    Line(ThinPen(Red), DevicePt(S), DevicePt(P));
    Select(EmeraldPen);
    Line(DevicePt(S), DevicePt(S1));
    Line(DevicePt(L), DevicePt(L1));
    Line(DevicePt(P), ShiftedBy(DevicePt(P), 0, 40));
    Line(DevicePt(P1), ShiftedBy(DevicePt(P1), 0, -40));
    Line(ThinPen(Red), DevicePt(S), DevicePt(SigmaOverMark));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Line(DevicePt(L), DevicePt(A));
    Line(DevicePt(A), DevicePt(FarOfA));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(L), DevicePt(L1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    Select(ThickPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(L1).x, DevicePt(L1).y, Sy(12), kSlope, aSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(A).x, DevicePt(A).y, Sy(12), kSlope, aSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(DevicePt(L).x, DevicePt(L).y, Sy(12), kSlope, aSlope, SecondToSecond);
    SelectTextColour(BlackText);
    PlaneName(DevicePt(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(DevicePt(PlaneFarCorner), -55, 22, "1", -38, 36);
    // a = a1 along the line, turned by 5 degrees.
    SelectFont(50, Trunc(19 * Sy()), Times, Italic);
    const Pt along = ShiftedBy(DevicePt(FarOfA), -80, -20);
    TextAt(Trunc(along.x), Trunc(along.y), "a = a");
    ReleaseFont();
    Labels(13, Regular, {LabelNear(DevicePt(FarOfA), -41, -10, "1")});
    Labels(
        19, Italic,
        {LabelNear(DevicePt(A), -22, -100, "a'  = a'"), LabelNear(DevicePt(P), 3, -22, "P"),
         LabelNear(DevicePt(S), -16, -10, "S"), LabelNear(DevicePt(BaseEnd), 5, 3, "k"),
         LabelNear(DevicePt(HorizonEnd), 5, -15, "h"), LabelNear(DevicePt(S1), -17, -7, "S"),
         LabelNear(DevicePt(P1), 6, -17, "P"), LabelNear(DevicePt(A), -8, 3, "A"), LabelNear(DevicePt(L), 0, -22, "L"),
         LabelNear(DevicePt(L1), 6, -17, "L"), LabelNear(DevicePt(FarOfA), -19, -120, "S, a")});
    Labels(13, Regular,
           {LabelNear(DevicePt(A), -12, -90, "1"), LabelNear(DevicePt(S1), -8, 3, "1"),
            LabelNear(DevicePt(P1), 14, -7, "1"), LabelNear(DevicePt(L1), 15, -8, "1")});
    Labels(22, Symbol, Regular, {LabelNear(DevicePt(FarOfA), -40, -120, "S")});
    Labels(21, Times, Regular,
           {LabelNear(DevicePt(FarOfA), -26, -121, "("), LabelNear(DevicePt(FarOfA), 7, -121, ")")});
    Labels(19, Symbol, Regular, {LabelNear(DevicePt(L1), -25, -16, "a")});
    Text15_7Page2();
}

void Plan() {
    using namespace MeasuringLine;
    d.Set(PlanBaseLeft, tx[PlaneFarCorner] + 50, 435);
    d.Set(PlanBaseRight, tx[PlanBaseLeft] + 310, 435);
    d.Set(PlanP1, tx[PlanBaseLeft] + 118, 435);  // P1
    d.Set(S1Image, tx[PlanP1], ty[PlanP1] + 100);
    d.Set(AImage, tx[PlanBaseLeft] + 90, 435);
    d.Set(ALineEnd, tx[PlanBaseLeft] + 235, 435 - 145);
    PlanLineSlope = d.Slope(AImage, ALineEnd);
    d.Meet(L1Image, S1Image, PlanLineSlope, PlanBaseLeft, 0);
    TurnRadius = std::hypot(tx[L1Image] - tx[S1Image], ty[L1Image] - ty[S1Image]);
    PointAlong(d, Two, AImage, PlanLineSlope, 90, LargerX);
    d.Set(One, tx[AImage] + 90, 435);
    d.Set(Three, tx[AImage] + 150, 435);
    d.Set(Four, tx[Three] + 40, 435);
    PointAlong(d, BImage, AImage, PlanLineSlope, 150, LargerX);
    PointAlong(d, Five, AImage, PlanLineSlope, 190, LargerX);
    d.Set(N1Image, tx[L1Image] - TurnRadius, 435);
    Lerp(d, SketchN1, BaseStart, P1, 0.4);                   // N1 in the sketch
    d.Set(SketchN, tx[SketchN1], ty[SketchN1] - EyeHeight);  // N in the sketch
    d.Set(BeyondN, 2 * tx[SketchN] - tx[S], 2 * ty[SketchN] - ty[S]);
    d.Set(HorizonLeft, tx[PlanBaseLeft], ty[PlanBaseLeft] - EyeHeight);
    d.Set(HorizonRight, tx[PlanBaseRight], ty[HorizonLeft]);
    d.Set(LImage, tx[L1Image], ty[HorizonLeft]);
    d.Set(PImage, tx[PlanP1], ty[HorizonLeft]);
    d.Set(NImage, tx[N1Image], ty[HorizonLeft]);
    const double pictureLineSlope = d.Slope(AImage, LImage);
    d.Meet(OneOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, One));
    d.Meet(ThreeOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, Three));
    d.Meet(FourOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, Four));
    Lerp(d, ThreeFourMiddle, ThreeOnA, FourOnA, 0.5);
    CopyTableToDevice(0, 79);
    Select(ThickPen(Black));
    Line(DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    DrawCircleArcBetweenSlopes(DevicePt(AImage).x, DevicePt(AImage).y, Sy(15), 0, PlanLineSlope, FirstToFirst);
    Line(EmeraldPen, DevicePt(L1Image), ShiftedBy(DevicePt(L1Image), 0, -35));
    Line(ThickPen(DarkBlue), DevicePt(AImage), DevicePt(ALineEnd));
    Line(ThinPen(DarkBlue), DevicePt(PlanP1), DevicePt(S1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1), DevicePt(S1Image)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(L1Image), ShiftedBy(DevicePt(BImage), 1, 0)});
    Labels(19, Italic,
           {LabelNear(DevicePt(PlanBaseLeft), 10, 3, "k"), LabelNear(DevicePt(ALineEnd), 6, -5, "a"),
            LabelNear(DevicePt(PlanP1), 6, 3, "P"), LabelNear(DevicePt(S1Image), 8, -7, "S"),
            LabelNear(DevicePt(L1Image), 2, 3, "L"), LabelNear(DevicePt(AImage), -1, 3, "A"),
            LabelNear(DevicePt(BImage), -18, -12, "B")});
    Labels(13, Regular,
           {LabelNear(DevicePt(PlanP1), 15, 13, "1"), LabelNear(DevicePt(S1Image), 18, 3, "1"),
            LabelNear(DevicePt(L1Image), 12, 13, "1")});
    Labels(19, Symbol, Regular, {LabelNear(DevicePt(AImage), 19, -22, "a")});
}

void Numbered(int i, double dx, double dy, const char* number) {
    Labels(15, Times, Regular, {LabelNear(DevicePt(i), dx, dy, number)});
}

void LengthOnK() {
    using namespace MeasuringLine;
    WhiteOver(PlanBaseLeft, PlanBaseRight);
    Select(ThickPen(Black));
    Line(DevicePt(PlanBaseLeft), DevicePt(AImage));
    Line(DevicePt(One), DevicePt(PlanBaseRight));
    Line(ThickPen(Red), DevicePt(AImage), DevicePt(One));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage), DevicePt(One), DevicePt(L1Image)});
    Numbered(One, 4, -17, "1");
}

void LengthCarriedToA() {
    using namespace MeasuringLine;
    WhiteOver(AImage, ALineEnd);
    Line(ThickPen(DarkBlue), DevicePt(Two), DevicePt(ALineEnd));
    Line(ThickPen(Red), DevicePt(AImage), DevicePt(Two));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Two), DevicePt(AImage), ShiftedBy(DevicePt(BImage), 1, 0)});
    Numbered(Two, -15, -12, "2");
}

void Direction12() {
    using namespace MeasuringLine;
    Line(ThinPen(DarkBlue), DevicePt(One), DevicePt(Two));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Two), DevicePt(One)});
}

void Point3() {
    using namespace MeasuringLine;
    Line(ThinPen(DarkBlue), DevicePt(Three), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three), ShiftedBy(DevicePt(BImage), 1, 0)});
    Numbered(Three, 4, -17, "3");
}

// The segment from 3 to 4 on k.
void SegmentThreeFourOnK() {
    using namespace MeasuringLine;
    Line(ThickPen(Red), DevicePt(Three), DevicePt(Four));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Three), DevicePt(Four)});
    Numbered(Four, 4, -17, "4");
}

void LineAInPlan() {
    using namespace MeasuringLine;
    WhiteOver(Two, ALineEnd);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(Two), DevicePt(BImage));
    Line(DevicePt(Five), DevicePt(ALineEnd));
    Line(ThickPen(Red), DevicePt(BImage), DevicePt(Five));
    Line(ThinPen(DarkBlue), DevicePt(Four), DevicePt(Five));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Two), ShiftedBy(DevicePt(BImage), 1, 0), DevicePt(Five), DevicePt(Four)});
    Numbered(Five, -14, -11, "5");
}

void RadiusL1S1() {
    using namespace MeasuringLine;
    Select(ThickPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(L1Image).x, DevicePt(L1Image).y, Sy(15), 0, PlanLineSlope, SecondToSecond);
    Line(ThinPen(DarkBlue), DevicePt(L1Image), DevicePt(S1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1Image)});
    Labels(19, Symbol, Regular, {LabelNear(DevicePt(L1Image), -27, 0, "a")});
}

// The turn of S1 about L1 onto k, in the pen selected.
void TurnOfS1() {
    using namespace MeasuringLine;
    DrawEllipseArcBetweenSlopes(DevicePt(L1Image).x, DevicePt(L1Image).y, TurnRadius * Sx(), TurnRadius * Sy(), 0,
                                PlanLineSlope, SecondToSecond);
}

void S1TurnedOntoK() {
    using namespace MeasuringLine;
    Select(DottedPen(Red));
    TurnOfS1();
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N1Image)}, 2);
    Line(DottedPen(Blue), DevicePt(S1Image), DevicePt(N1Image));
    Labels(19, Italic, {LabelNear(DevicePt(N1Image), -20, 3, "N")});
    Labels(13, Regular, {LabelNear(DevicePt(N1Image), -10, 13, "1")});
}

void N1InSketch() {
    using namespace MeasuringLine;
    Line(DottedPen(Blue), DevicePt(S1), DevicePt(SketchN1));
    Select(EmeraldPen);
    Line(DevicePt(N1Image), ShiftedBy(DevicePt(N1Image), 0, -35));
    Line(DevicePt(SketchN1), ShiftedBy(DevicePt(SketchN1), 0, -35));
    Line(DevicePt(SketchN), ShiftedBy(DevicePt(SketchN), 0, 35));
    Line(ThinPen(Red), DevicePt(S), DevicePt(BeyondN));
    Dots({DevicePt(N1Image)}, 2);  // still the red brush of the plan's N1
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(SketchN1), DevicePt(SketchN)}, 2);
    Labels(18, Italic, {LabelNear(DevicePt(SketchN), -4, -23, "N"), LabelNear(DevicePt(SketchN1), -27, -13, "N")});
    Labels(13, Regular, {LabelNear(DevicePt(SketchN1), -16, -4, "1")});
}

void Perspective() {
    using namespace MeasuringLine;
    WhiteRectPx(DevX(438), 0, ScreenWidth, ScreenHeight);
    Select(ThickPen(Black));
    Line(DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    Line(DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Select(EmeraldPen);
    Line(DevicePt(L1Image), XOfYOf(DevicePt(L1Image), DevicePt(HorizonLeft)));
    Line(DevicePt(PImage), ShiftedBy(DevicePt(PImage), 0, 25));
    Line(DevicePt(PlanP1), ShiftedBy(DevicePt(PlanP1), 0, -20));
    Line(ThickPen(DarkBlue), DevicePt(AImage), DevicePt(LImage));
    Line(ThinPen(DarkBlue), DevicePt(PlanP1), DevicePt(S1Image));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1), DevicePt(S1Image), DevicePt(PImage)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage), DevicePt(L1Image), DevicePt(LImage)});
    Labels(19, Italic,
           {LabelNear(DevicePt(PlanBaseLeft), 10, 3, "k"), LabelNear(DevicePt(HorizonLeft), 10, 3, "h"),
            LabelNear(XOfYOf(DevicePt(L1Image), DevicePt(LImage)), -40, 20, "a'"),
            LabelNear(DevicePt(PImage), 8, 3, "P"), LabelNear(DevicePt(PlanP1), 8, 3, "P"),
            LabelNear(DevicePt(S1Image), 8, -7, "S"), LabelNear(DevicePt(LImage), 8, 3, "L"),
            LabelNear(DevicePt(L1Image), 0, 3, "L"), LabelNear(DevicePt(AImage), -1, 3, "A")});
    Labels(13, Regular,
           {LabelNear(DevicePt(PlanP1), 17, 13, "1"), LabelNear(DevicePt(S1Image), 18, 3, "1"),
            LabelNear(DevicePt(L1Image), 10, 13, "1")});
    Text15_7Page3();
}

void MeasuringPointN() {
    using namespace MeasuringLine;
    Line(EmeraldPen, DevicePt(N1Image), DevicePt(NImage));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(L1Image), DevicePt(S1Image));
    TurnOfS1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L1Image), DevicePt(N1Image), DevicePt(NImage)});
    Labels(19, Italic, {LabelNear(DevicePt(NImage), -18, 3, "N"), LabelNear(DevicePt(N1Image), -20, 3, "N")});
    Labels(13, Regular, {LabelNear(DevicePt(N1Image), -10, 13, "1")});
}

void LengthsOnK() {
    using namespace MeasuringLine;
    Select(ThickPen(Red));
    Line(DevicePt(AImage), DevicePt(One));
    Line(DevicePt(Three), DevicePt(Four));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage), DevicePt(One), DevicePt(Three), DevicePt(Four)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1)});
    LabelsIn(RedText, 18, Times, Italic,
             {LabelNear(DevicePt(One), -38, -17, "n"), LabelNear(DevicePt(Four), -25, 0, "m")});
    // Colour 5, next to black, as the numbers of the perspective have it.
    constexpr COLORREF NumberBlack = 5;
    SelectTextColour(NumberBlack);
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(One), 3, -16, "1"), LabelNear(DevicePt(Three), 3, -16, "2"),
            LabelNear(DevicePt(Four), 3, -16, "3")});
}

void LinesThroughN() {
    using namespace MeasuringLine;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {One, Three, Four}) Line(DevicePt(i), DevicePt(NImage));
    Dots({DevicePt(AImage), DevicePt(One), DevicePt(Three), DevicePt(Four), DevicePt(NImage)});
}

void LengthsOnA() {
    using namespace MeasuringLine;
    WhiteOver(AImage, LImage);
    Select(ThickPen(Red));
    Line(DevicePt(AImage), DevicePt(OneOnA));
    Line(DevicePt(ThreeOnA), DevicePt(FourOnA));
    Line(ThinPen(Red), DevicePt(ThreeFourMiddle), ShiftedBy(DevicePt(ThreeFourMiddle), 40, 0));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(OneOnA), DevicePt(ThreeOnA));
    Line(DevicePt(FourOnA), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(OneOnA), DevicePt(ThreeOnA), DevicePt(FourOnA), DevicePt(LImage)});
    LabelsIn(RedText, 18, Times, Italic,
             {LabelNear(DevicePt(AImage), 15, -50, "n"), LabelNear(DevicePt(ThreeFourMiddle), 20, -15, "m")});
    LabelsIn(BlackText, 14, Times, Regular,
             {LabelNear(DevicePt(OneOnA), -13, -8, "4"), LabelNear(DevicePt(FourOnA), -2, -18, "5")});
    Labels(18, Italic, {LabelNear(DevicePt(ThreeOnA), -16, -8, "B")});
}

const StepRoutine Steps[] = {Task,
                             Sketch,
                             Plan,
                             LengthOnK,
                             LengthCarriedToA,
                             Direction12,
                             Point3,
                             SegmentThreeFourOnK,
                             LineAInPlan,
                             RadiusL1S1,
                             S1TurnedOntoK,
                             N1InSketch,
                             Perspective,
                             MeasuringPointN,
                             LengthsOnK,
                             LinesThroughN,
                             LengthsOnA};

}  // namespace

void Illustration15_7() { RunStep(Steps); }
