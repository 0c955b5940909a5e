// Illustration 16.4: shadows in axonometry.  A triangle ABC with its side
// AB on the horizontal plane, a segment DE standing on it and the light are
// given by their axonometric and secondary projections; the shadow of the
// triangle on П1, the shadow of DE (partly imaginary, inside the triangle's
// shadow) and, by reverse rays, the shadow of DE on the triangle.  The
// points are kept in design units in the drawing's own table.
#include "chapters/ch16/ch16_1.h"

namespace {

// The named points (design units).
// clang-format off
enum Point {
    A, B, C, C1, Under, E, D, E1, SignS, SignS1, SignStart, Cs, EdgeUnder, BCopy, Ei, P1, S2, P2, Es, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The ray s has slope +1 and its secondary projection s' slope -0.5.
constexpr double RaySlope = 1, GroundSlope = -0.5;

// The shadow on П1 of the point i with secondary projection i1.
void GroundShadow(Point into, Point i, Point i1) { d.Meet(into, i, RaySlope, i1, GroundSlope); }

// The givens (the figure's measures at the scale FigureScale): the
// triangle ABC, A where it stands, B right of A and below it, C right of B
// and above A, C's secondary projection C1 below A's level; the line DE, E
// left of A and below C, D left of B and below it, E's secondary
// projection E1 below E.  The sign of the light: the start of s, its tip
// and the end of s'.
constexpr double FigureScale = 1.85;
constexpr Pt AGiven = {90, 380};
constexpr double BRightOfA = 100 * FigureScale, BBelowA = 70 * FigureScale;
constexpr double CRightOfB = 50 * FigureScale, CAboveA = 130 * FigureScale, C1BelowA = 15 * FigureScale;
constexpr double ELeftOfA = 15 * FigureScale, EBelowC = 20 * FigureScale;
constexpr double DLeftOfB = 50 * FigureScale, DBelowB = 5 * FigureScale, E1BelowE = 160 * FigureScale;
constexpr Pt SignTip = {70, 100}, SignGroundEnd = {30, 120}, SignStartPoint = {30, 60};

void BuildAxonometry() {
    d.Set(A, AGiven);
    d.Set(B, P[A].x + BRightOfA, P[A].y + BBelowA);
    d.Set(C, P[B].x + CRightOfB, P[A].y - CAboveA);
    d.Set(C1, P[C].x, P[A].y + C1BelowA);
    d.Meet(Under, A, d.Slope(A, C1), B, d.Slope(B, C));
    d.Set(E, P[A].x - ELeftOfA, P[C].y + EBelowC);
    d.Set(D, P[B].x - DLeftOfB, P[B].y + DBelowB);
    d.Set(E1, P[E].x, P[E].y + E1BelowE);
    d.Set(SignS, SignTip);
    d.Set(SignS1, SignGroundEnd);
    d.Set(SignStart, SignStartPoint);
    GroundShadow(Cs, C, C1);
    d.Meet(EdgeUnder, A, d.Slope(A, Cs), B, d.Slope(B, C));
    d.Set(BCopy, P[B].x, P[B].y);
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
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {A, B, C, A});
    d.Path({Under, C1, B});
    d.Line(E, D);
    d.Line(D, E1);
    Select(ThinPen(DarkGreen));
    d.Line(C, C1);
    // E-E1 leaves a gap for the label of A.
    d.Line({E, 0, 0}, {E, 0, 200});
    d.Line({E, 0, 235}, {E1, 0, 0});
    d.Line(HiddenPen, A, Under);
    d.Path(ThickPen(Red), {SignStart, SignS, SignS1});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, C1, E, D, E1}, 2.5);
    SelectTextColour(BlackText);
    d.IndexedNames(18, 13,
                   {{d.Stored(A), -40, 5, "A = A", "1", -1, 15},
                    {d.Stored(B), -6, 5, "B = B", "1", 34, 15},
                    {d.Stored(C), -3, -22, "C", "", 0, 0},
                    {d.Stored(C1), -2, 5, "C", "1", 8, 15},
                    {d.Stored(D), -25, 5, "D = D", "1", 18, 15},
                    {d.Stored(E), -3, -22, "E", "", 0, 0},
                    {d.Stored(E1), -7, 5, "E", "1", 4, 15},
                    {d.Stored(SignS1), 10, -4, "s'", "", 0, 0},
                    {d.Stored(SignStart), 12, -10, "s", "", 0, 0}});
    Text16_4Page1();
}

void ShadowOfC() {
    d.Path(ThinPen(Red), {C, Cs, C1});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {C, C1, Cs}, 2.5);
    d.Labels(18, Times, Italic, {{Cs, -7, 6, "C*"}});
    Text16_4Page2();
}

// The visible shadow of the triangle; its part between A and the edge
// under side BC lies under the triangle and stays unfilled.
void TriangleShadow() {
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    d.Polygon({Cs, EdgeUnder, B});
    d.Line(ThinPen(DarkGreen), C, C1);
    d.Line(ThinPen(Red), C1, Cs);
    d.Path(ThickPen(DarkBlue), {Under, C1, B});
    d.Line(ThinPen(DarkBlue), A, EdgeUnder);
    d.Dots(ThinPen(DarkBlue), NoBrush, {C1, Cs, B, A}, 2.5);
    // The label of A is replaced: its old text and index go under a white
    // box that reaches past the index's last column, and the side AB, which
    // the box's corner touches, is drawn again with its marks.
    d.WhiteBox(A, {-45, 4, 6, 27});
    d.Line(ThickPen(DarkBlue), A, B);
    Select(ColorBrush(LightGrey));
    d.Dots(ThinPen(DarkBlue), NoBrush, {A, B}, 2.5);
    d.IndexedNames(18, 13,
                   {{d.Stored(A), -73, 5, "A = A = A*", "1", -34, 15},
                    {d.Stored(C1), -2, 5, "C", "1", 8, 15},
                    {d.Stored(B), 40, 5, "= B*", "", 0, 0}});
}

void ShadowOfE() {
    d.Path(ThinPen(Red), {E, Ei, E1});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {E, E1, Ei}, 2.5);
    d.Labels(18, Times, Italic, {{D, 25, 5, "= D*"}, {Ei, 1, -1, "(E*)"}});
}

void ShadowOfDE() {
    d.Line(ThinPen(DarkBlue), D, Ei);
    d.Dots(ThinPen(DarkBlue), NoBrush, {D, Ei}, 2.5);
}

void DEShadowMeetsEdgeAt1() {
    d.Line(ShadowLinePen, D, P1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {D, P1}, 2.5);
    d.Labels(16, Times, Regular, {{P1, 0, 7, "1"}});
}

void ReverseRayPoint2() {
    d.Line(ThinPen(DarkBlue), Ei, S2);
    d.Dots(ThinPen(DarkBlue), NoBrush, {S2, Ei}, 2.5);
    d.Labels(16, Times, Regular, {{S2, -4, -21, "2*"}});
    // The room of the next page: right of x 420 to the window's edge, down
    // to y 180.
    WhiteToRightEdge(420, 0, 180);
    Text16_4Page3();
}

void ReverseRayTo2() {
    d.Line(ThinPen(Red), P2, S2);
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {S2, P2}, 2.5);
    d.Labels(16, Times, Regular, {{P2, -3, -21, "2"}});
}

void ShadowOfEOnTriangle() {
    d.Line(ThinPen(DarkBlue), P2, P1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P2, Es, P1}, 2.5);
    d.Labels(18, Times, Italic, {{Es, -22, 3, "E*"}});
}

// The last step also shows, in the window's title after the name of the
// illustration, the design coordinates of the shadow E* and of the
// secondary projection E1.
void ShadowOfDEOnTriangle() {
    d.Line(ShadowLinePen, Es, P1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {Es, P1}, 2.5);
    const std::string numbers = ShadowCoordinatesText(P[Es].x, P[Es].y, P[E1].x, P[E1].y);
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
