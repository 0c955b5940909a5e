// 14.62: the line a parallel to the plane Σ (Σ ⊥ Π2) whose points are
// equidistant from A, B and C, and the missing projection C''.  The line is
// perpendicular to the plane Γ(ABC); being parallel to Σ it has a'' ∥ Σ'',
// so the frontal f of Γ through A has f'' ⊥ Σ'', and f ∩ BC gives C''.  On
// Π4 ∥ Σ (X1 ⊥ f'') Γ is the line Γ₄; on Π5 = Γ the triangle shows in true
// shape, and the centre of its circumscribed circle is the point image of a,
// carried back to Π4, the frontal view and the plan.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 30;

constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace equidistant_parallel_line;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double SigmaFront;  // Σ'', to which f'' is perpendicular
double GammaEdge4;  // Γ₄, the edge B₄C₄
// The axis X2 of the Π5 view: the y, and where it starts and ends.
constexpr double X2Y = 360, X2From = 400, X2To = 780;


void Given() {
    SetCaption("    14.62  Параллельная  плоскости  равноудалённая  от  точек  прямая");
    const double u = 3.15;  // design units per unit of the construction
    P[S0].x = LeftX, P[S0].z = GroundY - 50 * u;
    P[S1].x = P[S0].x + 15 * u, P[S1].z = GroundY;
    P[A].x = LeftX + 30 * u, P[A].y = GroundY + 60 * u, P[A].z = GroundY - 20 * u;
    P[B].x = LeftX + 50 * u, P[B].y = P[A].y + 15 * u, P[B].z = P[S0].z;
    P[C].x = LeftX + 75 * u, P[C].y = GroundY + 30 * u;
    front.Line(GivenPen, S0, S1);
    Select(LinkPen);
    TwoViewLink(front, view, A);
    TwoViewLink(front, view, B);
    view.Line(view.Stored(C), Pt{P[C].x, P[C].y - 20});
    front.Dots(DotPen, NoBrush, {A, B});
    view.Dots({A, B, C});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -16, -21, "A''"}, {B, -7, -23, "B''"}, {S0, 27, 9, "''"}});
    view.Labels(20, Times, Italic, {{A, -22, -12, "A'"}, {B, 9, -7, "B'"}, {C, 3, 3, "C'"}});
    front.Labels(22, Symbol, Regular, {{S0, 17, 10, "S"}});
    Text14_62Page1();
}

void TrianglePlan() {
    view.Path(GivenPen, {A, B, C, A});
    view.Dots(DotPen, NoBrush, {A, B, C});
    Text14_62Page2();
}

// The frontal f of Γ through A, with f'' ⊥ Σ''.
void FrontalThroughA() {
    SigmaFront = front.Slope(S0, S1);
    const double slope3 = view.Slope(B, C);
    front.Meet(FFoot, S0, SigmaFront, A, -1 / SigmaFront);
    P[FEnd].x = P[C].x;
    P[FEnd].z = P[A].z - (P[C].x - P[A].x) / SigmaFront;
    P[One].x = (P[A].y - P[B].y) / slope3 + P[B].x;
    P[One].y = P[A].y;
    Select(FrontalPen);
    view.Line(view.Stored(A), Pt{P[C].x + 35, P[A].y});
    front.Line(FEnd, FFoot);
    front.RightAngleSign(SignAlongSlopes{front.Stored(FFoot), -1 / SigmaFront, SigmaFront, 1, -1, 11}, 2);
    front.Dots(DotPen, ColorBrush(White), {A});
    view.Dots({A, One});
    front.Labels(20, Times, Italic, {{A, 30, -35, "f''"}});
    view.Labels(20, Times, Italic, {{{P[C].x, P[A].y}, 20, -25, "f'"}});
    view.Labels(16, Times, Regular, {{One, 3, 3, "1'"}});
}

void PointOneFront() {
    P[One].z = P[A].z - (P[One].x - P[A].x) / SigmaFront;
    Select(LinkPen);
    TwoViewLink(view, front, One);
    front.Dots(DotPen, NoBrush, {One});
    view.Dots({One});
    front.Labels(16, Times, Regular, {{One, -18, 6, "1''"}});
}

// C'' on B''1''.
void FrontOfC() {
    const double slope4 = front.Slope(B, One);
    P[C].z = (P[C].x - P[B].x) * slope4 + P[B].z;
    front.Line(GivenPen, B, C);
    Select(LinkPen);
    LineAcross(view, Pt{P[C].x, P[C].y - 20}, front, front.Stored(C));
    front.Dots(DotPen, NoBrush, {One, C, B});
    front.Labels(20, Times, Italic, {{C, 7, 0, "C''"}});
}

void TriangleFront() {
    front.Path(GivenPen, {B, A, C});
    front.Dots(DotPen, NoBrush, {B, C, A});
    Text14_62Page3();
}

// The axis X and the new axis X1 ⊥ f'' (parallel to Σ'').
void NewAxisX1() {
    front.Set(Axis1, PointAlong(front.Stored(FEnd), -1 / SigmaFront, 20, LargerX));
    P[Axis1].y = P[Axis1].z;
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), SigmaFront, 100, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), SigmaFront, 170, LargerX));
    Select(SignPen);
    view.Line(Pt{10, P[C].y}, Pt{P[C].x + 50, P[C].y});
    view.Line(X1Lo, X1Hi);
    front.Line(LinkPen, FEnd, Axis1);
    view.Dots(DotPen, NoBrush, {C});
    view.Labels(20, Times, Regular, {{{15, P[C].y}, 0, 3, "X"}, {{P[X1Lo].x, P[X1Lo].y}, -5, -22, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 9, -12, "1"}});
}

// The Π4 view: links perpendicular to X1, the depths carried along them.
void ViewOnPi4() {
    const double normal = -1 / SigmaFront;
    view.Set(A4Foot, view.Stored(Axis1));
    view.Set(B4Foot, Meet(front.Stored(B), normal, view.Stored(Axis1), SigmaFront));
    view.Set(C4, Meet(front.Stored(C), normal, view.Stored(Axis1), SigmaFront));
    view.Set(A4, PointAlong(view.Stored(A4Foot), normal, P[A].y - P[C].y, LargerX));
    view.Set(B4, PointAlong(view.Stored(B4Foot), normal, P[B].y - P[C].y, LargerX));
    Select(LinkPen);
    LineAcross(front, B, view, B4Foot);
    LineAcross(front, C, view, C4);
    Select(DepthPen);
    view.Line(A4Foot, A4);
    view.Line(B4Foot, B4);
    view.Line(view.Stored(A), Pt{P[A].x, P[C].y});
    view.Line(view.Stored(B), Pt{P[B].x, P[C].y});
    view.Line(GivenPen, B4, C4);
    front.Dots(DotPen, NoBrush, {A, B});
    view.Dots({A, B});
    front.Dots({C});
    view.Dots({A4, B4, C4});
    view.LabelBar(C4, 10, 28, -12);
    view.LabelBar(A4, 10, 27, -12);
    view.LabelBar(B4, 10, 27, -12);
    view.LabelBar(C4, 30, 48, -67);
    view.Labels(20, Times, Italic, {{C4, 10, -12, "C'"}, {A4, 10, -12, "A'"}, {B4, 10, -12, "B'"}, {C4, 41, -67, "'"}});
    view.Labels(22, Symbol, Regular, {{C4, 30, -67, "G"}});
}

void NewAxisX2() {
    Select(SignPen);
    front.Line(Pt{X2From, X2Y}, Pt{X2To, X2Y});
    front.Labels(20, Times, Regular, {{{408, 362}, 0, 0, "X"}});
    front.Labels(15, Times, Regular, {{{423, 372}, 0, 0, "2"}});
}

// The Π5 view, Γ itself: the Π4 images laid along X2, the distances of the
// frontal images from X1 laid off below it.
void ViewOnPi5() {
    const double x0 = X2From + 70;
    P[C5].x = x0;
    P[A5].x = x0 + SegmentLength(P[C4].x, P[C4].y, P[A4].x, P[A4].y);
    P[B5].x = x0 + SegmentLength(P[C4].x, P[C4].y, P[B4].x, P[B4].y);
    P[C5].y = X2Y + SegmentLength(P[C4].x, P[C4].y, P[C].x, P[C].z);
    P[A5].y = X2Y + SegmentLength(P[A4Foot].x, P[A4Foot].y, P[A].x, P[A].z);
    P[B5].y = X2Y + SegmentLength(P[B4Foot].x, P[B4Foot].y, P[B].x, P[B].z);
    Select(LinkPen);
    for (int p : {C5, A5, B5}) LineAcross(front, Pt{P[p].x, X2Y}, view, view.Stored(p));
    Select(DotPen);
    for (int p : {C5, A5, B5}) front.Dot(Pt{P[p].x, X2Y});
    view.Dots({C5, A5, B5});
    const Pt cOnX2 = Pt{P[C5].x, X2Y}, aOnX2 = Pt{P[A5].x, X2Y}, bOnX2 = Pt{P[B5].x, X2Y};
    front.LabelBar(cOnX2, 10, 28, 5);
    front.LabelBar(aOnX2, 10, 27, 5);
    front.LabelBar(bOnX2, -22, -5, 5);
    view.LabelBar(C5, -28, -8, -12);
    view.LabelBar(A5, 12, 31, -3);
    view.LabelBar(B5, 0, 20, 7);
    front.Labels(20, Times, Italic, {{cOnX2, 10, 5, "C'"}, {aOnX2, 10, 5, "A'"}, {bOnX2, -22, 5, "B'"}});
    view.Labels(20, Times, Italic, {{C5, -28, -12, "C''"}, {A5, 12, -3, "A''"}, {B5, 0, 7, "B''"}});
}

void TriangleOnPi5() {
    view.Path(GivenPen, {C5, A5, B5, C5});
    view.Dots(DotPen, NoBrush, {C5, A5, B5});
}

// O₅, the centre of the circle through A₅, B₅, C₅: the image of a.
void CircumcentreO5() {
    Lerp(view, MidCA, C5, A5, 0.5);
    Lerp(view, MidBA, B5, A5, 0.5);
    const double slope5 = view.Slope(C5, A5), slope6 = view.Slope(B5, A5);
    view.Meet(O5, MidCA, -1 / slope5, MidBA, -1 / slope6);
    Lerp(view, CaTickC, C5, MidCA, 0.5);
    Lerp(view, CaTickA, MidCA, A5, 0.5);
    Lerp(view, BaTickB, B5, MidBA, 0.5);
    Lerp(view, BaTickA, MidBA, A5, 0.5);
    Lerp(view, CaBisectorEnd, MidCA, O5, 1.2);
    Lerp(view, BaBisectorEnd, MidBA, O5, 1.2);
    view.RightAngleSign(SignAlongSlopes{view.Stored(MidCA), -1 / slope5, slope5, 1, 1, 11}, 2);
    view.RightAngleSign(SignAlongSlopes{view.Stored(MidBA), -1 / slope6, slope6, -1, -1, 11}, 2);
    for (int t : {CaTickC, CaTickA}) {
        view.Tick(t, 3, -7, -3, 7);
        view.Tick(t, 7, -4, 1, 11);
    }
    for (int t : {BaTickB, BaTickA}) view.Tick(t, -3, -7, 3, 7);
    view.LabelBar(O5, 10, 28, -9);
    Select(RedBisectorPen);
    view.Line(MidCA, CaBisectorEnd);
    view.Line(MidBA, BaBisectorEnd);
    view.Dots(ThinPen(Teal), ColorBrush(Teal), {O5});
    view.Labels(20, Times, Italic, {{O5, 10, -10, "a''"}});
}

// 2₄, the point of a on Π4, at O₅'s distance along X2 from C₄ on Γ₄.
void PointTwoOnPi4() {
    GammaEdge4 = view.Slope(B4, C4);
    view.Set(Two4, PointAlong(view.Stored(C4), GammaEdge4, P[O5].x - P[C5].x, LargerX));
    const Pt onX2 = Pt{P[O5].x, X2Y};
    Select(LinkPen);
    view.Line(view.Stored(O5), onX2);
    view.Dots(ThinPen(Teal), NoBrush, {O5});
    view.Dots(ThinPen(Red), ColorBrush(White), {Two4});
    view.Dot(onX2);
    view.LabelBar(onX2, -16, -5, 5);
    view.LabelBar(Two4, 9, 20, -15);
    view.Labels(16, Times, Regular, {{onX2, -15, 5, "2'"}});
    view.Labels(16, Times, Regular, {{Two4, 10, -15, "2'"}});
}

// a₄ ⊥ Γ₄ through 2₄, meeting X1 in 3₄.
void LineAOnPi4() {
    view.Meet(Three4, Axis1, SigmaFront, Two4, -1 / GammaEdge4);
    Lerp(view, A4End, Three4, Two4, 1.7);
    view.RightAngleSign(SignAlongSlopes{view.Stored(Two4), -1 / GammaEdge4, GammaEdge4, -1, 1, 11}, 2);
    view.LabelBar(Three4, 5, 15, -18);
    view.LabelBar(A4End, -15, 1, -24);
    view.Line(SoughtPen, A4End, Three4);
    view.Dots(ThinPen(Red), ColorBrush(White), {Two4, Three4});
    view.Labels(16, Times, Regular, {{Three4, 5, -18, "3'"}});
    view.Labels(20, Times, Italic, {{A4End, -15, -25, "a'"}});
}

// 2'' at O₅'s distance from X2, and a'' through it parallel to Σ''.
void LineAFront() {
    const double normal = -1 / SigmaFront;
    view.Meet(TwoFoot, Two4, normal, Axis1, SigmaFront);
    const Pt two = PointAlong(view.Stored(TwoFoot), normal, P[O5].y - X2Y, SmallerX);
    P[Two].x = two.x;
    P[Two].z = two.y;
    front.Set(A2Lo, PointAlong(front.Stored(Two), SigmaFront, 95, SmallerX));
    front.Set(A2Hi, PointAlong(front.Stored(Two), SigmaFront, 95, LargerX));
    Select(LinkPen);
    LineAcross(view, Two4, front, Two);
    front.Line(SoughtPen, A2Lo, A2Hi);
    front.Dots(ThinPen(Red), NoBrush, {Two});
    view.Dots({Two4});
    front.Labels(16, Times, Regular, {{Two, 5, -20, "2''"}});
    front.Labels(20, Times, Italic, {{A2Hi, -2, -45, "a''"}});
}

// 2' at the depth read on Π4.
void PointTwoPlan() {
    P[Two].y = P[C].y + SegmentLength(P[TwoFoot].x, P[TwoFoot].y, P[Two4].x, P[Two4].y);
    Select(LinkPen);
    TwoViewLink(front, view, Two);
    front.Dots(ThinPen(Red), NoBrush, {Two});
    view.Dots({Two});
    view.Labels(16, Times, Regular, {{Two, 7, -12, "2'"}});
}

// 3, the point of a in the frontal plane: 3'' on a'', 3' on the axis X.
void PointThree() {
    const Pt three = Meet(front.Stored(Two), SigmaFront, view.Stored(Three4), -1 / SigmaFront);
    P[Three].x = three.x;
    P[Three].z = three.y;
    P[Three].y = P[C].y;
    view.Path(LinkPen, {view.Stored(Three4), front.Stored(Three), view.Stored(Three)});
    view.Dots(ThinPen(Red), NoBrush, {Three4, Three});
    front.Dots({Three});
    front.Labels(16, Times, Regular, {{Three, 5, -19, "3''"}});
    view.Labels(16, Times, Regular, {{Three, -15, -17, "3'"}});
}

// a' through 3' and 2'.
void LineAPlan() {
    Lerp(view, A1End, Three, Two, 1.9);
    view.Line(SoughtPen, Three, A1End);
    view.Dots(ThinPen(Red), NoBrush, {Two, Three});
    view.Labels(20, Times, Italic, {{A1End, -5, 3, "a'"}});
}

const StepRoutine Steps[] = {Given,         TrianglePlan, FrontalThroughA, PointOneFront, FrontOfC,      TriangleFront,
                             NewAxisX1,     ViewOnPi4,    NewAxisX2,       ViewOnPi5,     TriangleOnPi5, CircumcentreO5,
                             PointTwoOnPi4, LineAOnPi4,   LineAFront,      PointTwoPlan,  PointThree,    LineAPlan};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_62() { RunStep(Steps); }

ProblemPoints equidistant_parallel_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
