// 14.60: the points of a line under several conditions.  Through A the line b
// is drawn perpendicular to a and parallel to Σ(h, f); its points as far from
// A as from Σ lie on the paraboloid of revolution Φ with focus A and vertex
// midway between A and Σ.  On Π4 ⊥ h the plane Σ is a line, b runs parallel
// to it and Φ shows as a parabola; on Π5 ∥ Σ the line b stands perpendicular
// to a and meets the parallel circle of Φ through A in 1 and 2, which are
// carried back to the plan and the frontal view.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"


namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 125, LeftX = 80;

constexpr int StepCount = 12;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace points_under_conditions;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double HorizontalH;   // h', to which X1 is perpendicular
double SigmaSlope4;   // Σ₄ and b₄ parallel to it
double AxisA5;        // a₅, to which b₅ is perpendicular
double FocusToSigma;  // |A₄Σ₄|, the radius of Φ's circle through A

constexpr Pen ThickRedCirclePen = ThickPen(Red);

void Given() {
    SetCaption("    14.60  Найти  точки,  подчинённые  набору  условий");
    const double u = 2.62;  // design units per unit of the construction
    P[O].x = LeftX, P[O].y = AxisY + 40 * u, P[O].z = AxisY;
    P[F1].x = P[O].x + 60 * u, P[F1].y = P[O].y, P[F1].z = AxisY - 40 * u;
    P[H2].x = P[O].x + 65 * u, P[H2].y = P[O].y + 32 * u, P[H2].z = AxisY;
    P[A].x = P[O].x + 43 * u, P[A].y = P[O].y + 32 * u, P[A].z = AxisY - 22 * u;
    Lerp(view, HLabel, O, H2, 0.35);
    view.Path(SignPen,
              {view.Stored(HLabel), Pt{P[HLabel].x - 50, P[HLabel].y + 70}, Pt{P[HLabel].x - 100, P[HLabel].y + 70}});
    front.Path(GivenPen, {front.Stored(F1), front.Stored(O), Pt{P[H2].x + 20, AxisY}});
    view.Path({view.Stored(H2), view.Stored(O), Pt{P[F1].x + 30, P[F1].y}});
    Select(LinkPen);
    TwoViewLink(front, view, O);
    TwoViewLink(front, view, A);
    front.Dots(DotPen, NoBrush, {A});
    view.Dots({A});
    front.Dots({O});
    view.Dots({O});
    SelectTextColour(BlackText);
    // The name of f'' stands left of where b'' and the links of 1 and 2 reach
    // its end at step 11.
    front.Labels(20, Times, Italic, {{F1, -125, 5, "f'' = a''"}, {H2, 10, -22, "h''"}, {A, 7, -4, "A''"}});
    view.Labels(20, Times, Italic, {{F1, 25, -25, "f'"}, {HLabel, -95, 50, "h' = a'"}, {A, -18, -23, "A'"}});
    Text14_60Page1();
}

// The axis X and the new axis X1 ⊥ h'.
void NewAxisX1() {
    HorizontalH = view.Slope(O, H2);
    view.Set(AxisFoot, PointAlong(view.Stored(H2), HorizontalH, 30, LargerX));
    view.Set(X1Lo, PointAlong(view.Stored(AxisFoot), -1 / HorizontalH, 120, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(AxisFoot), -1 / HorizontalH, 120, LargerX));
    Select(SignPen);
    front.Line(Pt{10, AxisY}, Pt{P[O].x, AxisY});
    front.Line(Pt{P[H2].x + 20, AxisY}, Pt{P[H2].x + 60, AxisY});
    view.Line(X1Lo, X1Hi);
    front.Dots(DotPen, NoBrush, {O});
    front.Labels(20, Times, Regular, {{{20, 128}, 0, 0, "X"}});
    view.Labels(20, Times, Regular, {{{P[X1Lo].x, P[X1Lo].y}, -27, -20, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, -12, -10, "1"}});
    Text14_60Page2();
}

// The Π4 images: each height carried along a link parallel to h'.
void ImagesOnPi4() {
    view.Meet(AFoot, A, HorizontalH, AxisFoot, -1 / HorizontalH);
    view.Set(A4, PointAlong(view.Stored(AFoot), HorizontalH, AxisY - P[A].z, LargerX));
    view.Meet(F1Foot, F1, HorizontalH, AxisFoot, -1 / HorizontalH);
    view.Set(One4, PointAlong(view.Stored(F1Foot), HorizontalH, AxisY - P[F1].z, LargerX));
    P[Under1].y = (P[F1].x - P[O].x) * HorizontalH + P[O].y;
    view.Set(A4Line, PointAlong(view.Stored(AxisFoot), HorizontalH, AxisY - P[F1].z, LargerX));
    Lerp(view, CircleEnd, AxisFoot, One4, 0.5);
    Lerp(view, ALabel4, AxisFoot, A4Line, 0.2);
    Select(HeightPen);
    front.Line(front.Stored(F1), Pt{P[F1].x, AxisY});
    front.Line(front.Stored(A), Pt{P[A].x, AxisY});
    view.Line(AFoot, A4);
    view.Line(F1Foot, One4);
    Select(LinkPen);
    view.Line(A, AFoot);
    front.Path({Pt{P[F1].x, AxisY}, view.Stored(F1), view.Stored(F1Foot)});
    view.Line(H2, AxisFoot);
    LineAcross(front, Pt{P[F1].x, AxisY}, view, Pt{P[F1].x, P[Under1].y});
    Select(GivenPen);
    view.Line(AxisFoot, One4);
    view.Line(AxisFoot, A4Line);
    Select(SignPen);
    const Pt s = view.Stored(CircleEnd), a4 = view.Stored(A4), al = view.Stored(ALabel4);
    view.Path({view.Stored(CircleEnd), Pt{s.x + 20, s.y - 50}, Pt{s.x + 40, s.y - 50}});
    view.LabelBar(CircleEnd, 23, 42, -70);
    view.Path({view.Stored(A4), Pt{a4.x + 40, a4.y - 30}, Pt{a4.x + 60, a4.y - 30}});
    view.LabelBar(A4, 43, 61, -50);
    view.Path({view.Stored(ALabel4), Pt{al.x + 18, al.y - 30}, Pt{al.x + 40, al.y - 30}});
    view.LabelBar(ALabel4, 22, 42, -50);
    view.Dots(DotPen, NoBrush, {A});
    front.Dots({A});
    view.Dots({A4, AxisFoot});
    view.Labels(20, Symbol, Regular, {{CircleEnd, 23, -70, "S"}});
    view.Labels(20, Times, Italic, {{CircleEnd, 33, -70, "''"}, {A4, 43, -50, "A''"}, {ALabel4, 22, -50, "a''"}});
}

// b₄ through A₄ parallel to Σ₄, and the vertex of Φ.
void LineBOnPi4() {
    SigmaSlope4 = view.Slope(AxisFoot, One4);
    view.Set(B4Lo, PointAlong(view.Stored(A4), SigmaSlope4, 58, SmallerX));
    view.Set(B4Hi, PointAlong(view.Stored(A4), SigmaSlope4, 110, LargerX));
    view.Meet(SigmaFoot, A4, -1 / SigmaSlope4, AxisFoot, SigmaSlope4);
    Lerp(view, Vertex, A4, SigmaFoot, 0.5);
    view.Line(GivenPen, B4Lo, B4Hi);
    view.Dots(DotPen, NoBrush, {A4});
    view.LabelBar(B4Hi, 7, 25, -12);
    view.Labels(20, Times, Italic, {{B4Hi, 7, -12, "b''"}});
    Text14_60Page3();
}

// The outline of Φ on Π4: the parabola of focus A₄ and directrix Σ₄.
void ParabolaOnPi4() {
    FocusToSigma = SegmentLength(P[A4].x, P[A4].y, P[SigmaFoot].x, P[SigmaFoot].y);
    view.Set(CircleEnd, PointAlong(view.Stored(A4), SigmaSlope4, FocusToSigma, SmallerX));
    Lerp(view, SigmaTick, A4, SigmaFoot, 0.8);
    Lerp(view, CircleTick, A4, CircleEnd, 0.8);
    Select(ThinPen(Red));
    view.ParabolaByFocus(view.Stored(Vertex), view.Stored(A4), 3.0, 40, 1);
    view.Line(A4, SigmaFoot);
    Select(SignPen);
    view.Tick(SigmaTick, -6, 0, 6, 0);
    view.Tick(CircleTick, -2, -5, 2, 5);
    view.LabelBar(B4Hi, -25, -5, 14);
    view.Dots(DotPen, NoBrush, {A4});
    view.Dots({CircleEnd}, 2);
    view.Labels(20, Symbol, Regular, {{B4Hi, -25, 14, "F"}});
    view.Labels(20, Times, Italic, {{B4Hi, -14, 14, "''"}});
}

// The axis X2 parallel to Σ₄.
void NewAxisX2() {
    view.Set(X2Mid, PointAlong(view.Stored(A4Line), -1 / SigmaSlope4, 30, LargerX));
    view.Set(X2Hi, PointAlong(view.Stored(X2Mid), SigmaSlope4, 70, LargerX));
    view.Set(X2Lo, PointAlong(view.Stored(X2Mid), SigmaSlope4, 140, SmallerX));
    view.Line(SignPen, X2Hi, X2Lo);
    view.Labels(20, Times, Regular, {{X2Hi, -10, 4, "X"}});
    view.Labels(15, Times, Regular, {{X2Hi, 4, 14, "2"}});
}

// The Π5 images: each distance from X1 carried along the normal to X2.
void ImagesOnPi5() {
    const double normal = -1 / SigmaSlope4;
    view.Meet(OX2Foot, AxisFoot, normal, X2Mid, SigmaSlope4);
    view.Meet(AX2Foot, A4, normal, X2Mid, SigmaSlope4);
    view.Meet(LineX2Foot, A4Line, normal, X2Mid, SigmaSlope4);
    const double length2 = SegmentLength(P[O].x, P[O].y, P[AxisFoot].x, P[AxisFoot].y);
    const double length4 = SegmentLength(P[F1].x, P[Under1].y, P[AxisFoot].x, P[AxisFoot].y);
    const double length3 = SegmentLength(P[A].x, P[A].y, P[AFoot].x, P[AFoot].y);
    view.Set(O5, PointAlong(view.Stored(OX2Foot), normal, length2, LargerX));
    view.Set(A5Line, PointAlong(view.Stored(LineX2Foot), normal, length4, LargerX));
    view.Set(A5, PointAlong(view.Stored(AX2Foot), normal, length3, LargerX));
    Lerp(view, A5End, O5, A5Line, 1.3);
    Select(LinkPen);
    view.Line(AxisFoot, OX2Foot);
    view.Line(A4, AX2Foot);
    view.Line(A4Line, LineX2Foot);
    Select(HeightPen);
    view.Line(OX2Foot, O5);
    view.Line(AX2Foot, A5);
    view.Line(LineX2Foot, A5Line);
    view.Line(GivenPen, O5, A5End);
    view.Dots(DotPen, NoBrush, {O5, A5, A4});
    view.LabelBar(A5End, 8, 24, -10);
    view.LabelBar(A5, 8, 24, -10);
    view.Labels(20, Times, Italic, {{A5End, 8, -10, "a'"}, {A5, 8, -10, "A'"}});
}

// b₅ through A₅ perpendicular to a₅.
void LineBOnPi5() {
    AxisA5 = view.Slope(O5, A5Line);
    view.Set(B5Lo, PointAlong(view.Stored(A5), -1 / AxisA5, 60, SmallerX));
    view.Set(B5Hi, PointAlong(view.Stored(A5), -1 / AxisA5, 75, LargerX));
    view.Meet(Corner, O5, AxisA5, A5, -1 / AxisA5);
    view.RightAngleSign(SignAlongSlopes{view.Stored(Corner), -1 / AxisA5, AxisA5, 1, 1, 11}, 2);
    view.LabelBar(A5, -3, 13, 28);
    view.Line(GivenPen, B5Lo, B5Hi);
    view.Dots(DotPen, ColorBrush(White), {A5});
    view.Labels(20, Times, Italic, {{A5, -3, 28, "b'"}});
}

// The parallel circle of Φ through A on Π5 meets b₅ in 1₅ and 2₅.
void ParallelCircle() {
    FocusToSigma = SegmentLength(P[A4].x, P[A4].y, P[SigmaFoot].x, P[SigmaFoot].y);
    view.Set(One5, PointAlong(view.Stored(A5), -1 / AxisA5, FocusToSigma, SmallerX));
    view.Set(Two5, PointAlong(view.Stored(A5), -1 / AxisA5, FocusToSigma, LargerX));
    view.Set(CircleEnd5, PointAlong(view.Stored(A5), SigmaSlope4, FocusToSigma, SmallerX));
    Select(ThickRedCirclePen);
    view.Circle(A5, FocusToSigma);
    view.Line(LinkPen, CircleEnd, CircleEnd5);
    view.Dots(ThinPen(Red), NoBrush, {One5, Two5});
    view.Dots(DotPen, NoBrush, {CircleEnd, CircleEnd5}, 2);
    view.LabelBar(One5, -17, -6, 2);
    view.LabelBar(Two5, -16, -5, 5);
    view.Labels(16, Times, Regular, {{One5, -17, 2, "1'"}, {Two5, -16, 5, "2'"}});
}

// Back to Π4.
void BackToPi4() {
    const double normal = -1 / SigmaSlope4;
    view.Meet(OneX2Foot, One5, normal, X2Mid, SigmaSlope4);
    view.Meet(TwoX2Foot, Two5, normal, X2Mid, SigmaSlope4);
    view.Meet(One4b, One5, normal, B4Lo, SigmaSlope4);
    view.Meet(Two4b, Two5, normal, B4Lo, SigmaSlope4);
    Select(LinkPen);
    view.Line(One5, One4b);
    view.Line(Two5, Two4b);
    view.Dots(ThinPen(Red), NoBrush, {One5, Two5, One4b, Two4b});
    view.LabelBar(One4b, 7, 19, 5);
    view.LabelBar(Two4b, 7, 19, 5);
    view.Labels(16, Times, Regular, {{One4b, 7, 5, "1''"}, {Two4b, 7, 5, "2''"}});
}

// Back to the plan: 1' and 2' at their distances from X1.
void BackToPlan() {
    const double length6 = SegmentLength(P[OneX2Foot].x, P[OneX2Foot].y, P[One5].x, P[One5].y);
    const double length7 = SegmentLength(P[TwoX2Foot].x, P[TwoX2Foot].y, P[Two5].x, P[Two5].y);
    view.Meet(OneX1Foot, One4b, HorizontalH, AxisFoot, -1 / HorizontalH);
    view.Meet(TwoX1Foot, Two4b, HorizontalH, AxisFoot, -1 / HorizontalH);
    view.Set(One, PointAlong(view.Stored(OneX1Foot), HorizontalH, length6, SmallerX));
    view.Set(Two, PointAlong(view.Stored(TwoX1Foot), HorizontalH, length7, SmallerX));
    Select(LinkPen);
    view.Line(One4b, One);
    view.Line(Two4b, Two);
    view.Line(GivenPen, One, Two);
    view.Dots(ThinPen(Red), NoBrush, {One, Two, One4b, Two4b});
    view.Dots(DotPen, NoBrush, {A});
    view.Labels(16, Times, Regular, {{One, -7, 3, "1'"}, {Two, -7, 3, "2'"}});
}

// The frontal view: the heights read on Π4.
void FrontView() {
    P[One].z = AxisY - SegmentLength(P[One4b].x, P[One4b].y, P[OneX1Foot].x, P[OneX1Foot].y);
    P[Two].z = AxisY - SegmentLength(P[Two4b].x, P[Two4b].y, P[TwoX1Foot].x, P[TwoX1Foot].y);
    front.Line(GivenPen, One, Two);
    Select(LinkPen);
    TwoViewLink(view, front, One);
    TwoViewLink(view, front, Two);
    front.Dots(ThinPen(Red), NoBrush, {One, Two});
    view.Dots({One, Two});
    front.Dots(DotPen, NoBrush, {A});
    // 2'' lies just over the label "f'' = a''": its name stands above it.
    front.Labels(16, Times, Regular, {{One, 5, 0, "1''"}, {Two, 5, -18, "2''"}});
}

const StepRoutine Steps[] = {Given,       NewAxisX1,  ImagesOnPi4,    LineBOnPi4, ParabolaOnPi4, NewAxisX2,
                             ImagesOnPi5, LineBOnPi5, ParallelCircle, BackToPi4,  BackToPlan,    FrontView};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_60() { RunStep(Steps); }

ProblemPoints points_under_conditions::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
