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

// The marks of the points are outlined in the construction pen and filled
// white, or grey where they lie on the triangle's shadow; the shadow is
// outlined in the pen of cast shadows' outlines (frame.h).
constexpr Brush MarkBrush = ColorBrush(White), ShadowBrush = ColorBrush(LightGrey);
constexpr double MarkRadius = 2.5;
void Marks(std::initializer_list<int> points) { d.Dots(BuildPen, MarkBrush, points, MarkRadius); }
void MarksOnShadow(std::initializer_list<int> points) { d.Dots(BuildPen, ShadowBrush, points, MarkRadius); }
// E-E1 leaves a gap for the label of A: it stops EGapTop below E and
// goes on EGapBottom below it.
constexpr double EGapTop = 200, EGapBottom = 235;
// The white box that takes back A's first label (its text and its index),
// about A.
const BoxSides ALabelBox = {-45, 4, 6, 27};
// The names of the shadows and the numbers of the reverse rays' points,
// each where it stands from its point.
constexpr double LetterHeight = 18, IndexHeight = 13, NumberHeight = 16;
const TableLabel ShadowNames[] = {{Cs, -7, 6, "C*"}, {D, 25, 5, "= D*"}, {Ei, 1, -1, "(E*)"}, {Es, -22, 3, "E*"}};
const TableLabel PointNumbers[] = {{P1, 0, 7, "1"}, {S2, -4, -21, "2*"}, {P2, -3, -21, "2"}};

void Given() {
    SetCaption(Title);
    BuildAxonometry();
    d.Path(OutlinePen, {A, B, C, A});
    d.Path(OutlinePen, {Under, C1, B});
    d.Line(OutlinePen, E, D);
    d.Line(OutlinePen, D, E1);
    d.Line(LinkPen, C, C1);
    d.Line(LinkPen, {E, 0, 0}, {E, 0, EGapTop});
    d.Line(LinkPen, {E, 0, EGapBottom}, {E1, 0, 0});
    d.Line(HiddenPen, A, Under);
    d.Path(SignPen, {SignStart, SignS, SignS1});
    Marks({A, B, C, C1, E, D, E1});
    SelectTextColour(BlackText);
    d.IndexedNames(LetterHeight, IndexHeight,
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
    d.Path(RayPen, {C, Cs, C1});
    Marks({C, C1, Cs});
    d.Labels(LetterHeight, Times, Italic, ShadowNames, {Cs});
    Text16_4Page2();
}

// The visible shadow of the triangle; its part between A and the edge
// under side BC lies under the triangle and stays unfilled.
void TriangleShadow() {
    Select(AxisPen);
    Select(ShadowBrush);
    d.Polygon({Cs, EdgeUnder, B});
    d.Line(LinkPen, C, C1);
    d.Line(RayPen, C1, Cs);
    d.Path(OutlinePen, {Under, C1, B});
    d.Line(BuildPen, A, EdgeUnder);
    MarksOnShadow({C1, Cs, B, A});
    // The label of A is replaced: its old text and index go under a white
    // box that reaches past the index's last column, and the side AB, which
    // the box's corner touches, is drawn again with its marks.
    d.WhiteBox(A, ALabelBox);
    d.Line(OutlinePen, A, B);
    MarksOnShadow({A, B});
    d.IndexedNames(LetterHeight, IndexHeight,
                   {{d.Stored(A), -73, 5, "A = A = A*", "1", -34, 15},
                    {d.Stored(C1), -2, 5, "C", "1", 8, 15},
                    {d.Stored(B), 40, 5, "= B*", "", 0, 0}});
}

void ShadowOfE() {
    d.Path(RayPen, {E, Ei, E1});
    Marks({E, E1, Ei});
    d.Labels(LetterHeight, Times, Italic, ShadowNames, {D, Ei});
}

void ShadowOfDE() {
    d.Line(BuildPen, D, Ei);
    Marks({D, Ei});
}

void DEShadowMeetsEdgeAt1() {
    d.Line(ShadowLinePen, D, P1);
    Marks({D, P1});
    d.Labels(NumberHeight, Times, Regular, PointNumbers, {P1});
}

void ReverseRayPoint2() {
    d.Line(BuildPen, Ei, S2);
    Marks({S2, Ei});
    d.Labels(NumberHeight, Times, Regular, PointNumbers, {S2});
    // The room of the next page: right of x 420 to the window's edge, down
    // to y 180.
    WhiteToRightEdge(420, 0, 180);
    Text16_4Page3();
}

void ReverseRayTo2() {
    d.Line(RayPen, P2, S2);
    Marks({S2, P2});
    d.Labels(NumberHeight, Times, Regular, PointNumbers, {P2});
}

void ShadowOfEOnTriangle() {
    d.Line(BuildPen, P2, P1);
    Marks({P2, Es, P1});
    d.Labels(LetterHeight, Times, Italic, ShadowNames, {Es});
}

// The last step also shows, in the window's title after the name of the
// illustration, the design coordinates of the shadow E* and of the
// secondary projection E1.
void ShadowOfDEOnTriangle() {
    d.Line(ShadowLinePen, Es, P1);
    Marks({Es, P1});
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
