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
void WhiteOver(int i, int j) { Line(ThickPen(14), DevicePt(i), DevicePt(j)); }

// Named entries of the plan and the perspective.
enum {
    S1p = 34, Ap = 35, L1p = 37, Two = 38, One = 39, Three = 40, Four = 41, Bp = 42, Five = 43, N1p = 44,
    Lp = 52, Pp = 53, Np = 54,
};

void Step0() {
    SetCaption("    15.7  Точка  измерения  прямой");
    Text15_7Page1();
}

// The eye's height in the sketch, which the plan and the perspective view
// beside it share; in the plan, the slope of a and the radius |L1 S1| of
// the turn of S1 onto k.  Design units.
double EyeHeight, PlanLineSlope, TurnRadius;

void Step1() {
    OriginX = 10;
    OriginY = 440;
    const double s = 2.3;
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    const double height = 100 * s;
    const double standX = 40 * s;
    const double standY = 12 * s;
    EyeHeight = 80 * s;   // the eye's height over the object plane
    BuildApparatus({{OriginX, OriginY}, {width, -depth}, {depth, side}, 0.4, height, {standX, standY},
                    EyeHeight});
    const double kSlope = d.Slope(4, 5);
    Lerp(d, 14, 12, 13, 0.62);   // L
    Lerp(d, 15, 4, 5, 0.65);
    Lerp(d, 16, 4, 5, 0.23);     // A
    const double aSlope = d.Slope(9, 14);   // the direction of a
    const double slopeTo15 = d.Slope(14, 15);
    const double slopeToA = d.Slope(14, 16);
    d.Meet(18, 16, aSlope, 8, kSlope);
    Lerp(d, 19, 0, 1, 0.95);
    d.Meet(20, 15, aSlope, 19, kSlope);
    d.Meet(21, 16, aSlope, 19, kSlope);
    d.Meet(22, 20, slopeTo15, 14, aSlope);
    d.Meet(23, 21, slopeToA, 14, aSlope);
    Lerp(d, 24, 4, 5, 0.62);     // L1
    CopyTableToDevice(0, 24);
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(9), DevicePt(18), DevicePt(21), DevicePt(23)});
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    DrawPolygon(DeviceCorners(4, 4));
    Select(ThinPen(4));
    Line(DevicePt(9), DevicePt(18));
    Line(DevicePt(21), DevicePt(23));
    Path({DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(0)});
    Path({DevicePt(4), DevicePt(7), DevicePt(6), DevicePt(5)});
    Line(DevicePt(18), DevicePt(16));
    Line(DevicePt(8), DevicePt(24));
    Line(DevicePt(8), DevicePt(10));
    Line(ThinPen(9), DevicePt(9), DevicePt(11));
    Select(EmeraldPen);
    Line(DevicePt(9), DevicePt(8));
    Line(DevicePt(14), DevicePt(24));
    Line(DevicePt(11), ShiftedBy(DevicePt(11), 0, 40));
    Line(DevicePt(10), ShiftedBy(DevicePt(10), 0, -40));
    Line(ThinPen(9), DevicePt(9), DevicePt(22));
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(12), DevicePt(13));
    Line(DevicePt(14), DevicePt(16));
    Line(DevicePt(16), DevicePt(21));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16), DevicePt(14), DevicePt(24)}, 2);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    Select(ThickPen(0));
    DrawCircleArcBetweenSlopes(DevicePt(24).x, DevicePt(24).y, Sy(12), kSlope, aSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(16).x, DevicePt(16).y, Sy(12), kSlope, aSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(DevicePt(14).x, DevicePt(14).y, Sy(12), kSlope, aSlope, SecondToSecond);
    SelectTextColour(BlackText);
    PlaneName(DevicePt(7), -30, 0, "0", -12, 2);
    PlaneName(DevicePt(2), -55, 22, "1", -38, 36);
    // a = a1 along the line, turned by 5 degrees.
    SelectFont(50, Trunc(19 * Sy()), 0, 3);
    const Pt along = ShiftedBy(DevicePt(21), -80, -20);
    TextAt(Trunc(along.x), Trunc(along.y), "a = a");
    ReleaseFont();
    Labels(13, 0, {LabelNear(DevicePt(21), -41, -10, "1")});
    Labels(19, 3, {LabelNear(DevicePt(16), -22, -100, "a'  = a'"), LabelNear(DevicePt(11), 3, -22, "P"), LabelNear(DevicePt(9), -16, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"),
                 LabelNear(DevicePt(13), 5, -15, "h"), LabelNear(DevicePt(8), -17, -7, "S"), LabelNear(DevicePt(10), 6, -17, "P"), LabelNear(DevicePt(16), -8, 3, "A"), LabelNear(DevicePt(14), 0, -22, "L"),
                 LabelNear(DevicePt(24), 6, -17, "L"), LabelNear(DevicePt(21), -19, -120, "S, a")});
    Labels(13, 0, {LabelNear(DevicePt(16), -12, -90, "1"), LabelNear(DevicePt(8), -8, 3, "1"), LabelNear(DevicePt(10), 14, -7, "1"), LabelNear(DevicePt(24), 15, -8, "1")});
    Labels(22, 1, 0, {LabelNear(DevicePt(21), -40, -120, "S")});
    Labels(21, 0, 0, {LabelNear(DevicePt(21), -26, -121, "("), LabelNear(DevicePt(21), 7, -121, ")")});
    Labels(19, 1, 0, {LabelNear(DevicePt(24), -25, -16, "a")});
    Text15_7Page2();
}

void Step2() {
    d.Set(31, tx[2] + 50, 435);
    d.Set(32, tx[31] + 310, 435);
    d.Set(33, tx[31] + 118, 435);            // P1
    d.Set(S1p, tx[33], ty[33] + 100);
    d.Set(Ap, tx[31] + 90, 435);
    d.Set(36, tx[31] + 235, 435 - 145);
    PlanLineSlope = d.Slope(Ap, 36);
    d.Meet(L1p, S1p, PlanLineSlope, 31, 0);
    TurnRadius = std::hypot(tx[L1p] - tx[S1p], ty[L1p] - ty[S1p]);
    PointAlong(d, Two, Ap, PlanLineSlope, 90, LargerX);
    d.Set(One, tx[Ap] + 90, 435);
    d.Set(Three, tx[Ap] + 150, 435);
    d.Set(Four, tx[Three] + 40, 435);
    PointAlong(d, Bp, Ap, PlanLineSlope, 150, LargerX);
    PointAlong(d, Five, Ap, PlanLineSlope, 190, LargerX);
    d.Set(N1p, tx[L1p] - TurnRadius, 435);
    Lerp(d, 45, 4, 10, 0.4);                  // N1 in the sketch
    d.Set(46, tx[45], ty[45] - EyeHeight);      // N in the sketch
    d.Set(47, 2 * tx[46] - tx[9], 2 * ty[46] - ty[9]);
    d.Set(50, tx[31], ty[31] - EyeHeight);
    d.Set(51, tx[32], ty[50]);
    d.Set(Lp, tx[L1p], ty[50]);
    d.Set(Pp, tx[33], ty[50]);
    d.Set(Np, tx[N1p], ty[50]);
    const double pictureLineSlope = d.Slope(Ap, Lp);
    d.Meet(55, Ap, pictureLineSlope, Np, d.Slope(Np, One));
    d.Meet(56, Ap, pictureLineSlope, Np, d.Slope(Np, Three));
    d.Meet(57, Ap, pictureLineSlope, Np, d.Slope(Np, Four));
    Lerp(d, 58, 56, 57, 0.5);
    CopyTableToDevice(0, 79);
    Select(ThickPen(0));
    Line(DevicePt(31), DevicePt(32));
    DrawCircleArcBetweenSlopes(DevicePt(Ap).x, DevicePt(Ap).y, Sy(15), 0, PlanLineSlope, FirstToFirst);
    Line(EmeraldPen, DevicePt(L1p), ShiftedBy(DevicePt(L1p), 0, -35));
    Line(ThickPen(4), DevicePt(Ap), DevicePt(36));
    Line(ThinPen(4), DevicePt(33), DevicePt(S1p));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(33), DevicePt(S1p)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Ap), DevicePt(L1p), ShiftedBy(DevicePt(Bp), 1, 0)});
    Labels(19, 3, {LabelNear(DevicePt(31), 10, 3, "k"), LabelNear(DevicePt(36), 6, -5, "a"), LabelNear(DevicePt(33), 6, 3, "P"), LabelNear(DevicePt(S1p), 8, -7, "S"), LabelNear(DevicePt(L1p), 2, 3, "L"),
                 LabelNear(DevicePt(Ap), -1, 3, "A"), LabelNear(DevicePt(Bp), -18, -12, "B")});
    Labels(13, 0, {LabelNear(DevicePt(33), 15, 13, "1"), LabelNear(DevicePt(S1p), 18, 3, "1"), LabelNear(DevicePt(L1p), 12, 13, "1")});
    Labels(19, 1, 0, {LabelNear(DevicePt(Ap), 19, -22, "a")});
}

void Numbered(int i, double dx, double dy, const char* number) { Labels(15, 0, 0, {LabelNear(DevicePt(i), dx, dy, number)}); }

void Step3() {
    WhiteOver(31, 32);
    Select(ThickPen(0));
    Line(DevicePt(31), DevicePt(Ap));
    Line(DevicePt(One), DevicePt(32));
    Line(ThickPen(9), DevicePt(Ap), DevicePt(One));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(33)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Ap), DevicePt(One), DevicePt(L1p)});
    Numbered(One, 4, -17, "1");
}

void Step4() {
    WhiteOver(Ap, 36);
    Line(ThickPen(4), DevicePt(Two), DevicePt(36));
    Line(ThickPen(9), DevicePt(Ap), DevicePt(Two));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Two), DevicePt(Ap), ShiftedBy(DevicePt(Bp), 1, 0)});
    Numbered(Two, -15, -12, "2");
}

void Step5() {
    Line(ThinPen(4), DevicePt(One), DevicePt(Two));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Two), DevicePt(One)});
}

void Step6() {
    Line(ThinPen(4), DevicePt(Three), DevicePt(Bp));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Three), ShiftedBy(DevicePt(Bp), 1, 0)});
    Numbered(Three, 4, -17, "3");
}

void Step7() {
    Line(ThickPen(9), DevicePt(Three), DevicePt(Four));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Three), DevicePt(Four)});
    Numbered(Four, 4, -17, "4");
}

void Step8() {
    WhiteOver(Two, 36);
    Select(ThickPen(4));
    Line(DevicePt(Two), DevicePt(Bp));
    Line(DevicePt(Five), DevicePt(36));
    Line(ThickPen(9), DevicePt(Bp), DevicePt(Five));
    Line(ThinPen(4), DevicePt(Four), DevicePt(Five));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Two), ShiftedBy(DevicePt(Bp), 1, 0), DevicePt(Five), DevicePt(Four)});
    Numbered(Five, -14, -11, "5");
}

void Step9() {
    Select(ThickPen(0));
    DrawCircleArcBetweenSlopes(DevicePt(L1p).x, DevicePt(L1p).y, Sy(15), 0, PlanLineSlope, SecondToSecond);
    Line(ThinPen(4), DevicePt(L1p), DevicePt(S1p));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(L1p)});
    Labels(19, 1, 0, {LabelNear(DevicePt(L1p), -27, 0, "a")});
}

// The turn of S1 about L1 onto k, in the pen selected.
void TurnOfS1() {
    DrawEllipseArcBetweenSlopes(DevicePt(L1p).x, DevicePt(L1p).y, TurnRadius * Sx(), TurnRadius * Sy(), 0, PlanLineSlope, SecondToSecond);
}

void Step10() {
    Select(DottedPen(9));
    TurnOfS1();
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(N1p)}, 2);
    Line(DottedPen(12), DevicePt(S1p), DevicePt(N1p));
    Labels(19, 3, {LabelNear(DevicePt(N1p), -20, 3, "N")});
    Labels(13, 0, {LabelNear(DevicePt(N1p), -10, 13, "1")});
}

void Step11() {
    Line(DottedPen(12), DevicePt(8), DevicePt(45));
    Select(EmeraldPen);
    Line(DevicePt(N1p), ShiftedBy(DevicePt(N1p), 0, -35));
    Line(DevicePt(45), ShiftedBy(DevicePt(45), 0, -35));
    Line(DevicePt(46), ShiftedBy(DevicePt(46), 0, 35));
    Line(ThinPen(9), DevicePt(9), DevicePt(47));
    Dots({DevicePt(N1p)}, 2);   // still the red brush of the plan's N1
    Dots(ThinPen(9), ColorBrush(14), {DevicePt(45), DevicePt(46)}, 2);
    Labels(18, 3, {LabelNear(DevicePt(46), -4, -23, "N"), LabelNear(DevicePt(45), -27, -13, "N")});
    Labels(13, 0, {LabelNear(DevicePt(45), -16, -4, "1")});
}

void Step12() {
    WhiteRectPx(DevX(438), 0, ScreenWidth, ScreenHeight);
    Select(ThickPen(0));
    Line(DevicePt(31), DevicePt(32));
    Line(DevicePt(50), DevicePt(51));
    Select(EmeraldPen);
    Line(DevicePt(L1p), XOfYOf(DevicePt(L1p), DevicePt(50)));
    Line(DevicePt(Pp), ShiftedBy(DevicePt(Pp), 0, 25));
    Line(DevicePt(33), ShiftedBy(DevicePt(33), 0, -20));
    Line(ThickPen(4), DevicePt(Ap), DevicePt(Lp));
    Line(ThinPen(4), DevicePt(33), DevicePt(S1p));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(33), DevicePt(S1p), DevicePt(Pp)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Ap), DevicePt(L1p), DevicePt(Lp)});
    Labels(19, 3, {LabelNear(DevicePt(31), 10, 3, "k"), LabelNear(DevicePt(50), 10, 3, "h"), LabelNear(XOfYOf(DevicePt(L1p), DevicePt(Lp)), -40, 20, "a'"), LabelNear(DevicePt(Pp), 8, 3, "P"),
                 LabelNear(DevicePt(33), 8, 3, "P"), LabelNear(DevicePt(S1p), 8, -7, "S"), LabelNear(DevicePt(Lp), 8, 3, "L"), LabelNear(DevicePt(L1p), 0, 3, "L"), LabelNear(DevicePt(Ap), -1, 3, "A")});
    Labels(13, 0, {LabelNear(DevicePt(33), 17, 13, "1"), LabelNear(DevicePt(S1p), 18, 3, "1"), LabelNear(DevicePt(L1p), 10, 13, "1")});
    Text15_7Page3();
}

void Step13() {
    Line(EmeraldPen, DevicePt(N1p), DevicePt(Np));
    Select(ThinPen(4));
    Line(DevicePt(L1p), DevicePt(S1p));
    TurnOfS1();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(L1p), DevicePt(N1p), DevicePt(Np)});
    Labels(19, 3, {LabelNear(DevicePt(Np), -18, 3, "N"), LabelNear(DevicePt(N1p), -20, 3, "N")});
    Labels(13, 0, {LabelNear(DevicePt(N1p), -10, 13, "1")});
}

void Step14() {
    Select(ThickPen(9));
    Line(DevicePt(Ap), DevicePt(One));
    Line(DevicePt(Three), DevicePt(Four));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Ap), DevicePt(One), DevicePt(Three), DevicePt(Four)});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(33)});
    LabelsIn(RedText, 18, 0, 3, {LabelNear(DevicePt(One), -38, -17, "n"), LabelNear(DevicePt(Four), -25, 0, "m")});
    // Colour 5, next to black, as the numbers of the perspective have it.
    constexpr COLORREF NumberBlack = 5;
    SelectTextColour(NumberBlack);
    Labels(14, 0, 0, {LabelNear(DevicePt(One), 3, -16, "1"), LabelNear(DevicePt(Three), 3, -16, "2"), LabelNear(DevicePt(Four), 3, -16, "3")});
}

void Step15() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : {One, Three, Four}) Line(DevicePt(i), DevicePt(Np));
    Dots({DevicePt(Ap), DevicePt(One), DevicePt(Three), DevicePt(Four), DevicePt(Np)});
}

void Step16() {
    WhiteOver(Ap, Lp);
    Select(ThickPen(9));
    Line(DevicePt(Ap), DevicePt(55));
    Line(DevicePt(56), DevicePt(57));
    Line(ThinPen(9), DevicePt(58), ShiftedBy(DevicePt(58), 40, 0));
    Select(ThickPen(4));
    Line(DevicePt(55), DevicePt(56));
    Line(DevicePt(57), DevicePt(Lp));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(Ap), DevicePt(55), DevicePt(56), DevicePt(57), DevicePt(Lp)});
    LabelsIn(RedText, 18, 0, 3, {LabelNear(DevicePt(Ap), 15, -50, "n"), LabelNear(DevicePt(58), 20, -15, "m")});
    LabelsIn(BlackText, 14, 0, 0, {LabelNear(DevicePt(55), -13, -8, "4"), LabelNear(DevicePt(57), -2, -18, "5")});
    Labels(18, 3, {LabelNear(DevicePt(56), -16, -8, "B")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7, Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Illustration15_7() { RunStep(Steps); }
