// Illustration 16.4: shadows in axonometry.  A triangle ABC with its side
// AB on the horizontal plane, a segment DE standing on it and the light are
// given by their axonometric and secondary projections; the shadow of the
// triangle on П1, the shadow of DE (partly imaginary, inside the triangle's
// shadow) and, by reverse rays, the shadow of DE on the triangle.
#include "chapters/ch16/ch16_1.h"

namespace {

const Drawing d(DesignUnits);

// The entries of the point table (design units).
// clang-format off
enum Point {
    A, B, C, C1, Under, E, D, E1, SignS, SignS1, SignStart, Cs, EdgeUnder, BCopy, Ei, P1, S2, P2, Es,
};
// clang-format on

// The ray s has slope +1 and its secondary projection s' slope -0.5.
constexpr double RaySlope = 1, GroundSlope = -0.5;

// The shadow on П1 of the point i with secondary projection i1.
void GroundShadow(int into, int i, int i1) { d.Meet(into, i, RaySlope, i1, GroundSlope); }

void BuildAxonometry() {
    const double s = 1.85;
    d.Set(A, 90, 380);
    d.Set(B, tx[A] + 100 * s, ty[A] + 70 * s);
    d.Set(C, tx[B] + 50 * s, ty[A] - 130 * s);
    d.Set(C1, tx[C], ty[A] + 15 * s);
    d.Meet(Under, A, d.Slope(A, C1), B, d.Slope(B, C));
    d.Set(E, tx[A] - 15 * s, ty[C] + 20 * s);
    d.Set(D, tx[B] - 50 * s, ty[B] + 5 * s);
    d.Set(E1, tx[E], ty[E] + 160 * s);
    d.Set(SignS, 70, 100);
    d.Set(SignS1, 30, 120);
    d.Set(SignStart, 30, 60);
    GroundShadow(Cs, C, C1);
    d.Meet(EdgeUnder, A, d.Slope(A, Cs), B, d.Slope(B, C));
    d.Set(BCopy, tx[B], ty[B]);
    GroundShadow(Ei, E, E1);
    d.Meet(P1, D, d.Slope(D, Ei), A, d.Slope(A, B));
    d.Meet(S2, D, d.Slope(D, Ei), A, d.Slope(A, Cs));
    d.Meet(P2, S2, RaySlope, A, d.Slope(A, C));
    d.Meet(Es, E, RaySlope, P2, d.Slope(P2, P1));
}

const char* const Title = "    16.4   Тень  в  аксонометрии";

void Given() {
    SetCaption(Title);
    BuildAxonometry();
    CopyTableToDevice(0, 99);
    Select(ThickPen(DarkBlue));
    ClosedPath(ThickPen(DarkBlue), {DevicePt(A), DevicePt(B), DevicePt(C)});
    Path({DevicePt(Under), DevicePt(C1), DevicePt(B)});
    Line(DevicePt(E), DevicePt(D));
    Line(DevicePt(D), DevicePt(E1));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(C), DevicePt(C1));
    // E-E1 leaves a gap for the label of A.
    Line(DevicePt(E), ShiftedBy(DevicePt(E), 0, 200));
    Line(ShiftedBy(DevicePt(E), 0, 235), DevicePt(E1));
    Line(HiddenPen, DevicePt(A), DevicePt(Under));
    Path(ThickPen(Red), {DevicePt(SignStart), DevicePt(SignS), DevicePt(SignS1)});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush,
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(C1), DevicePt(E), DevicePt(D), DevicePt(E1)}, 2.5);
    SelectTextColour(BlackText);
    ShadowNames(18, 13,
                {{DevicePt(A), -40, 5, "A = A", "1", -1, 15},
                 {DevicePt(B), -6, 5, "B = B", "1", 34, 15},
                 {DevicePt(C), -3, -22, "C", "", 0, 0},
                 {DevicePt(C1), -2, 5, "C", "1", 8, 15},
                 {DevicePt(D), -25, 5, "D = D", "1", 18, 15},
                 {DevicePt(E), -3, -22, "E", "", 0, 0},
                 {DevicePt(E1), -7, 5, "E", "1", 4, 15},
                 {DevicePt(SignS1), 10, -4, "s'", "", 0, 0},
                 {DevicePt(SignStart), 12, -10, "s", "", 0, 0}});
    Text16_4Page1();
}

void ShadowOfC() {
    Path(ThinPen(Red), {DevicePt(C), DevicePt(Cs), DevicePt(C1)});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(C), DevicePt(C1), DevicePt(Cs)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(Cs), -7, 6, "C*")});
    Text16_4Page2();
}

// The visible shadow of the triangle; its part between A and the edge
// under side BC lies under the triangle and stays unfilled.
void TriangleShadow() {
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    PolygonOf({DevicePt(Cs), DevicePt(EdgeUnder), DevicePt(B)});
    Line(ThinPen(DarkGreen), DevicePt(C), DevicePt(C1));
    Line(ThinPen(Red), DevicePt(C1), DevicePt(Cs));
    Path(ThickPen(DarkBlue), {DevicePt(Under), DevicePt(C1), DevicePt(B)});
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(EdgeUnder));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(C1), DevicePt(Cs), DevicePt(B), DevicePt(A)}, 2.5);
    // The label of A is replaced: its old text and index go under a white
    // box that reaches past the index's last column, and the side AB, which
    // the box's corner touches, is drawn again with its marks.
    const Pt boxFrom = ShiftedBy(DevicePt(A), -45, 4), boxTo = ShiftedBy(DevicePt(A), 6, 27);
    WhiteRectPx(boxFrom.x, boxFrom.y, boxTo.x, boxTo.y);
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Select(ColorBrush(LightGrey));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(A), DevicePt(B)}, 2.5);
    ShadowNames(18, 13,
                {{DevicePt(A), -73, 5, "A = A = A*", "1", -34, 15},
                 {DevicePt(C1), -2, 5, "C", "1", 8, 15},
                 {DevicePt(B), 40, 5, "= B*", "", 0, 0}});
}

void ShadowOfE() {
    Path(ThinPen(Red), {DevicePt(E), DevicePt(Ei), DevicePt(E1)});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(E), DevicePt(E1), DevicePt(Ei)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(D), 25, 5, "= D*"), LabelNear(DevicePt(Ei), 1, -1, "(E*)")});
}

void ShadowOfDE() {
    Line(ThinPen(DarkBlue), DevicePt(D), DevicePt(Ei));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(D), DevicePt(Ei)}, 2.5);
}

void DEShadowMeetsEdgeAt1() {
    Line(ShadowLinePen, DevicePt(D), DevicePt(P1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(D), DevicePt(P1)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P1), 0, 7, "1")});
}

void ReverseRayPoint2() {
    Line(ThinPen(DarkBlue), DevicePt(Ei), DevicePt(S2));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(S2), DevicePt(Ei)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(S2), -4, -21, "2*")});
    WhiteRectPx(Trunc(Sx(420)), 0, ScreenWidth, Trunc(Sy(180)));
    Text16_4Page3();
}

void ReverseRayTo2() {
    Line(ThinPen(Red), DevicePt(P2), DevicePt(S2));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(S2), DevicePt(P2)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P2), -3, -21, "2")});
}

void ShadowOfEOnTriangle() {
    Line(ThinPen(DarkBlue), DevicePt(P2), DevicePt(P1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(P2), DevicePt(Es), DevicePt(P1)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(Es), -22, 3, "E*")});
}

// The last step also shows, in the window's title after the name of the
// illustration, the design coordinates of the shadow E* and of the
// secondary projection E1.
void ShadowOfDEOnTriangle() {
    Line(ShadowLinePen, DevicePt(Es), DevicePt(P1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(Es), DevicePt(P1)}, 2.5);
    const std::string numbers = ShadowCoordinatesText(tx[Es], ty[Es], tx[E1], ty[E1]);
    SetCaption(FormatString("%s   %s", Title, numbers.c_str()).c_str());
}

const StepRoutine Steps[] = {Given,
                             ShadowOfC,
                             TriangleShadow,
                             ShadowOfE,
                             ShadowOfDE,
                             DEShadowMeetsEdgeAt1,
                             ReverseRayPoint2,
                             ReverseRayTo2,
                             ShadowOfEOnTriangle,
                             ShadowOfDEOnTriangle};

}  // namespace

std::string ShadowCoordinatesText(double ex, double ey, double e1x, double e1y) {
    // The title names the two points by their entries in the point table.
    const int shadow = Es, secondary = E1;
    return FormatString("tx[%d]=%f   ty[%d]=%f  tx[%d]=%f   ty[%d]=%f", shadow, ex, shadow, ey, secondary, e1x,
                        secondary, e1y);
}

void Illustration16_4() { RunStep(Steps); }
