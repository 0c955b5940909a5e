// 14.77: the cube ABCDEFGH completed from its lower edge BC in Π1 and the
// plan A' of the neighbouring vertex.  As BC ∥ Π1, the plane Π4 ⊥ BC (X1
// through B' ⊥ B'C') shows the edges AB and BF in true length at a right
// angle; from the three perpendicular edges of one length at B the cube's
// two views are completed.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

constexpr int StepCount = 18;

using namespace cube_from_edge;
constexpr double AxisY = 215;  // the projection axis's design y
constexpr double LeftX = 180;  // the x the drawing starts from
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double PlanSlopeBC;  // B'C'
double TrueBC;       // |BC|, laid off from B on Π4


void Given() {
    SetCaption("    14.77  Достроить  куб");
    const double k = 2.6;  // design units per unit of the construction
    P[B].x = LeftX, P[B].y = AxisY + 72 * k, P[B].z = AxisY;
    P[C].x = LeftX + 50 * k, P[C].y = P[B].y - 20 * k, P[C].z = AxisY;
    PlanSlopeBC = view.Slope(B, C);
    P[A].x = LeftX + 10 * k, P[A].y = P[B].y - (P[A].x - P[B].x) / PlanSlopeBC;
    P[X1Hi].x = P[A].x + 13 * k, P[X1Hi].y = P[B].y - (P[X1Hi].x - P[B].x) / PlanSlopeBC;
    P[X1Lo].x = P[B].x - 23 * k, P[X1Lo].y = P[B].y - (P[X1Lo].x - P[B].x) / PlanSlopeBC;
    Select(GivenPen);
    front.Line(B, C);
    view.Path({C, B, A});
    view.RightAngleSign(SignAlongSlopes{view.Stored(B), -1 / PlanSlopeBC, PlanSlopeBC, 1, 1, 11}, 2);
    Select(LinkPen);
    TwoViewLink(front, view, B);
    TwoViewLink(front, view, C);
    front.Dots(DotPen, ColorBrush(White), {B, C});
    view.Dots({B, C, A});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{B, 5, 3, "B''"}, {C, 4, 3, "C''"}});
    view.Labels(20, Times, Italic, {{B, 5, -25, "B'"}, {C, 7, -12, "C'"}, {A, 10, -5, "A'"}});
    Text14_77Page1();
}

// The axis X and the new axis X1 through B' ⊥ B'C'.
void Axes() {
    Select(SignPen);
    front.Line(Pt{10, AxisY}, front.Stored(B));
    front.Line(front.Stored(C), Pt{P[C].x + 50, AxisY});
    view.Line(A, X1Hi);
    view.Line(B, X1Lo);
    front.Dots(DotPen, NoBrush, {B});
    view.Dots({A});
    front.Dots({C});
    view.Dots({B});
    front.Labels(20, Times, Regular, {{{15, 193}, 0, 0, "X"}});
    view.Labels(20, Times, Regular, {{{P[X1Hi].x, P[X1Hi].y}, 8, -18, "X"}});
    view.Labels(15, Times, Regular, {{X1Hi, 22, -9, "1"}});
    Text14_77Page2();
}

void PlanOfD() {
    view.Meet(D, A, PlanSlopeBC, C, -1 / PlanSlopeBC);
    view.Line(GivenPen, A, D);
    view.Dots(DotPen, NoBrush, {A, D});
    view.Labels(20, Times, Italic, {{D, 8, -12, "D'"}});
}

// AB in true length on Π4: A4 at |BC| from B' on A's new link.
void TrueLengthOnPi4() {
    TrueBC = SegmentLength(P[B].x, P[B].y, P[C].x, P[C].y);
    view.Set(A4, IntersectLineCircle({P[B].x, P[B].y}, TrueBC, {P[A].x, P[A].y}, PlanSlopeBC).a);
    view.Line(LinkPen, A, A4);
    // The arc of radius |BC| about B' from A4 round to C'.
    const Pt b = view.Stored(B);
    Select(ArcPen);
    view.ArcInDesignBox(b, TrueBC, view.Stored(A4), view.Stored(C));
    view.Line(GivenPen, B, A4);
    view.Dots(DotPen, NoBrush, {A, A4, B, C});
    view.LabelBar(A4, -25, -6, 2);
    view.LabelBar(B, -79, -60, 2);
    view.LabelBar(B, -39, -20, 2);
    view.Labels(20, Times, Italic, {{A4, -25, 2, "A''"}, {B, -79, 2, "B'' = C''"}});
}

// BF at a right angle to BA on Π4.
void EdgeBF() {
    const double slope3 = view.Slope(B, A4);
    view.Set(F4, PointAlong(view.Stored(B), -1 / slope3, TrueBC, SmallerX));
    // The arc of radius |BC| about B' from F4 round to A4.
    const Pt b = view.Stored(B);
    Select(ArcPen);
    view.ArcInDesignBox(b, TrueBC, view.Stored(F4), view.Stored(A4));
    view.Line(GivenPen, B, F4);
    view.RightAngleSign(SignAlongSlopes{view.Stored(B), -1 / slope3, slope3, -1, -1, 11}, 2);
    view.LabelBar(F4, -25, -6, -12);
    view.Dots(DotPen, ColorBrush(White), {B, F4, A4});
    view.Labels(20, Times, Italic, {{F4, -25, -12, "F''"}});
}

// F' at the foot of F4's link on X1.
void PlanOfF() {
    view.Meet(F, F4, PlanSlopeBC, B, -1 / PlanSlopeBC);
    view.Line(LinkPen, F4, F);
    view.Line(GivenPen, B, F);
    view.Dots(DotPen, NoBrush, {B, F4, F});
    view.Labels(20, Times, Italic, {{F, -25, -14, "F'"}});
}

void PlanOfG() {
    view.Meet(G, F, PlanSlopeBC, C, -1 / PlanSlopeBC);
    view.Line(GivenPen, F, G);
    view.Dots(DotPen, NoBrush, {G, F});
    view.Labels(20, Times, Italic, {{G, -25, -15, "G'"}});
}

void FacePlan() {
    view.Line(GivenPen, G, D);
    view.Dots(DotPen, NoBrush, {G, D, C});
}

// F'' at the height |F4F'| read on Π4.
void FrontOfF() {
    P[F].z = AxisY - SegmentLength(P[F4].x, P[F4].y, P[F].x, P[F].y);
    const Pt onAxis = Pt{P[F].x, AxisY};
    view.Line(LinkPen, view.Stored(F), onAxis);
    Select(HeightPen);
    front.Line(onAxis, front.Stored(F));
    view.Line(F4, F);
    front.Line(GivenPen, B, F);
    view.Dots(DotPen, NoBrush, {F4, F});
    front.Dots({F, B});
    front.Labels(20, Times, Italic, {{F, -25, -14, "F''"}});
}

// A'' at the height |A4A'|.
void FrontOfA() {
    P[A].z = AxisY - SegmentLength(P[A4].x, P[A4].y, P[A].x, P[A].y);
    const Pt onAxis = Pt{P[A].x, AxisY};
    view.Line(LinkPen, view.Stored(A), onAxis);
    Select(HeightPen);
    front.Line(onAxis, front.Stored(A));
    view.Line(A4, A);
    front.Line(GivenPen, B, A);
    view.Dots(DotPen, NoBrush, {A, A4});
    front.Dots({A, B});
    front.Labels(20, Times, Italic, {{A, 2, -24, "A''"}});
}

void FrontOfD() {
    P[D].z = P[A].z;
    TwoViewLink(LinkPen, front, view, D);
    front.Path(GivenPen, {A, D, C});
    front.Dots(DotPen, NoBrush, {C, A, D});
    view.Dots({D});
    front.Labels(20, Times, Italic, {{D, 8, -12, "D''"}});
}

// E'' completes the face ABFE in the frontal view.
void FrontOfE() {
    front.Meet(E, F, front.Slope(B, A), A, front.Slope(B, F));
    front.Path(GivenPen, {F, E, A});
    front.Dots(DotPen, NoBrush, {E, A, F});
    front.Labels(20, Times, Italic, {{E, -25, -12, "E''"}});
}

void FrontOfH() {
    P[H].x = P[E].x + (P[C].x - P[B].x);
    P[H].z = P[E].z;
    front.Path(GivenPen, {E, H, D});
    front.Dots(DotPen, NoBrush, {E, H, D});
    front.Labels(20, Times, Italic, {{H, 10, -12, "H''"}});
}

// G'', with the three hidden edges at G dashed.
void FrontOfG() {
    P[G].z = P[F].z;
    front.Path(HiddenPen, {F, G, C});
    front.Line(H, G);
    front.Dots(DotPen, NoBrush, {G, H, C, F});
    front.Labels(20, Times, Italic, {{G, 10, -12, "G''"}});
}

// E' on X1 and H' on G'C'.
void PlansOfEH() {
    P[E].y = P[B].y - (P[E].x - P[B].x) / PlanSlopeBC;
    P[H].y = P[G].y - (P[H].x - P[G].x) / PlanSlopeBC;
    TwoViewLink(LinkPen, front, view, E);
    view.Line(GivenPen, H, E);
    view.Dots(DotPen, NoBrush, {E});
    front.Dots({H});
    view.Dots({H});
    view.Labels(20, Times, Italic, {{E, -22, -10, "E'"}, {H, -26, -13, "H'"}});
}

// Steps 15 to 17 draw nothing.
// clang-format off
const StepRoutine Steps[StepCount] = {Given, Axes, PlanOfD, TrueLengthOnPi4, EdgeBF, PlanOfF, PlanOfG, FacePlan,
                                      FrontOfF, FrontOfA, FrontOfD, FrontOfE, FrontOfH, FrontOfG, PlansOfEH};
// clang-format on

}  // namespace

void Illustration14_77() { RunStep(Steps); }

ProblemPoints cube_from_edge::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
