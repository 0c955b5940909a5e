// 14.65: the plan a' of a line a given by a'' alone, when a is parallel to
// the horizontally projecting plane Σ and equidistant from A and B.  The
// line a1 of Σ with a1'' = a'' is parallel to a.  On Π4 ∥ a1 (X1 ∥ a'') and
// then Π5 ⊥ a1 (X2 ⊥ ā1') the line a is a point ā'': on the perpendicular
// bisector n of Ā''B̄'' and on Γ̄'', the plane Γ through a (Γ'' = a'') seen
// at its distance Δ from X1.  ā' runs through it parallel to ā1'; the shift
// between them moves Σ' onto a'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drafting.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 348, LeftX = 60;

constexpr int StepCount = 13;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace equidistant_line_in_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double FrontSlopeA;  // a'' = a1''
double LineA1;       // ā1', to which X2 is perpendicular
double ChordAB5;     // Ā''B̄'', bisected by n
// The y of the axis X, and the x of its right end.
double AxisY, AxisEnd;

constexpr Pen FrontDepthPen = ThickEmeraldPen;
constexpr Pen PurpleBisectorPen = ThickPen(Purple);

void Given() {
    SetCaption("    14.65  Доопределить  прямую");
    const double u = 3.3;  // design units per unit of the construction
    P[PA].x = LeftX, P[PA].y = GroundY, P[PA].z = GroundY - 50 * u;
    P[PB].x = LeftX + 35 * u, P[PB].y = GroundY + 8 * u, P[PB].z = GroundY - 35 * u;
    P[S2].x = LeftX + 10 * u, P[S2].y = GroundY + 15 * u;
    P[S3].x = P[S2].x + 50 * u, P[S3].y = P[S2].y + 25 * u;
    P[A4].x = P[PB].x - 10 * u, P[A4].z = P[PA].z - 10 * u;
    P[A5].x = P[S3].x + 5 * u, P[A5].z = P[A4].z + 30 * u;
    Select(LinkPen);
    TwoViewLink(view, front, PA);
    TwoViewLink(view, front, PB);
    front.Line(front.Stored(A4), Pt{P[A4].x, P[A4].z + 30});
    Select(GivenPen);
    view.Line(S2, S3);
    front.Line(A4, A5);
    front.Dots(DotPen, NoBrush, {PA});
    view.Dots({PA});
    front.Dots({PB});
    view.Dots({PB});
    front.Dots({A4});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{PA, 10, -12, "A''"}, {PB, 10, -10, "B''"}, {A5, -2, 5, "a''"}});
    view.Labels(20, Times, Italic, {{PA, 10, -12, "A'"}, {PB, 10, -12, "B'"}, {S3, 19, -12, "'"}});
    view.Labels(22, Symbol, Regular, {{S3, 8, -12, "S"}});
    Text14_65Page1(0);
}

// a1 of Σ with a1'' = a''; the text column is cleared for the view on Π5.
void LineOfSigmaA1() {
    FrontSlopeA = front.Slope(A4, A5);
    const double slope3 = view.Slope(S2, S3);
    Lerp(front, A6, A4, A5, 0.8);
    P[A6].y = (P[A6].x - P[S2].x) * slope3 + P[S2].y;
    P[A4].y = (P[A4].x - P[S2].x) * slope3 + P[S2].y;
    front.WhiteBoxToRightEdge({Pt{440, 0}, 0, 0});
    Select(LinkPen);
    LineAcross(front, Pt{P[A4].x, P[A4].z + 30}, view, view.Stored(A4));
    TwoViewLink(front, view, A6);
    front.Dots(DotPen, NoBrush, {A6});
    view.Dots({A6, A4});
    view.Labels(20, Times, Italic, {{S3, 28, -10, "=  a'"}});
    front.Labels(20, Times, Italic, {{A5, 24, 5, "=  a''"}});
    view.Labels(15, Times, Regular, {{S3, 58, 0, "1"}});
    front.Labels(15, Times, Regular, {{A5, 54, 15, "1"}});
    Text14_65Page1(1);
    Text14_65Page2();
}

// The axis X and the new axis X1 ∥ a''.
void NewAxisX1() {
    view.Set(FootB, PointAlong(front.Stored(PB), -1 / FrontSlopeA, 80, LargerX));
    view.Set(X1Lo, PointAlong(view.Stored(FootB), FrontSlopeA, 200, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(FootB), FrontSlopeA, 100, LargerX));
    AxisEnd = P[A5].x + 30;
    AxisY = 0.4 * P[PB].z + 0.6 * P[PB].y;
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{AxisEnd, AxisY});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{P[X1Lo].x, P[X1Lo].y}, 10, -15, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 24, -5, "1"}});
}

// The view on Π4: the depths below X laid off beyond X1.
void ViewOnPi4() {
    const double normal = -1 / FrontSlopeA;
    const struct {
        int point, foot, image;
    } moves[] = {{PA, FootA, NewA}, {PB, FootB, NewB}, {A4, Foot4, New4}, {A6, Foot6, New6}};
    for (const auto& m : moves) {
        if (m.point != PB) view.Set(m.foot, Meet(front.Stored(m.point), normal, view.Stored(FootB), FrontSlopeA));
        view.Set(m.image, PointAlong(view.Stored(m.foot), normal, P[m.point].y - AxisY, LargerX));
    }
    Select(LinkPen);
    for (const auto& m : moves) LineAcross(front, m.point, view, m.foot);
    Select(DepthPen);
    for (const auto& m : moves) {
        LineAcross(view, view.Stored(m.point), front, Pt{P[m.point].x, AxisY});
        view.Line(m.foot, m.image);
    }
    view.Line(GivenPen, New4, New6);
    Select(DotPen);
    for (const auto& m : moves) {
        front.Dot(m.point);
        view.Dot(m.point);
        view.Dot(m.image);
    }
    view.LabelBar(NewA, -4, 12, -24);
    view.LabelBar(NewB, -24, -8, -10);
    view.LabelBar(New4, 40, 56, 23);
    view.Labels(20, Times, Italic, {{NewA, -4, -24, "A'"}, {NewB, -24, -10, "B'"}, {New4, 40, 22, "a'"}});
    view.Labels(15, Times, Regular, {{New4, 50, 32, "1"}});
}

// The new axis X2 ⊥ ā1'.
void NewAxisX2() {
    LineA1 = view.Slope(New4, New6);
    view.Set(Axis2, PointAlong(view.Stored(New6), LineA1, 20, LargerX));
    view.Set(X2Lo, PointAlong(view.Stored(Axis2), -1 / LineA1, 140, SmallerX));
    view.Set(X2Hi, PointAlong(view.Stored(Axis2), -1 / LineA1, 50, LargerX));
    view.Line(SignPen, X2Lo, X2Hi);
    view.Labels(20, Times, Regular, {{X2Hi, -8, -22, "X"}});
    view.Labels(15, Times, Regular, {{X2Hi, 5, -12, "2"}});
}

// The view on Π5: the distances of A'' and B'' from X1 laid off beyond X2.
void ViewOnPi5() {
    view.Meet(FootA2, NewA, LineA1, Axis2, -1 / LineA1);
    view.Meet(FootB2, NewB, LineA1, Axis2, -1 / LineA1);
    const double length2 = SegmentLength(P[PA].x, P[PA].z, P[FootA].x, P[FootA].y);
    const double length3 = SegmentLength(P[PB].x, P[PB].z, P[FootB].x, P[FootB].y);
    view.Set(A5v, PointAlong(view.Stored(FootA2), LineA1, length2, LargerX));
    view.Set(B5v, PointAlong(view.Stored(FootB2), LineA1, length3, LargerX));
    Select(LinkPen);
    view.Line(NewA, FootA2);
    view.Line(NewB, FootB2);
    Select(FrontDepthPen);
    view.Line(FootA2, A5v);
    view.Line(FootB2, B5v);
    LineAcross(front, PA, view, FootA);
    LineAcross(front, PB, view, FootB);
    view.Dots(DotPen, NoBrush, {NewA, NewB});
    front.Dots({PA, PB});
    view.Dots({A5v, B5v});
    view.LabelBar(A5v, 12, 31, -14);
    view.LabelBar(B5v, -26, -7, 4);
    view.Labels(20, Times, Italic, {{A5v, 12, -15, "A''"}, {B5v, -26, 3, "B''"}});
    Text14_65Page3();
}

void ChordAB() {
    view.Line(RedSoughtPen, A5v, B5v);
    view.Dots(DotPen, NoBrush, {A5v, B5v});
}

// The perpendicular bisector n of Ā''B̄''.
void BisectorN() {
    Lerp(view, Mid, A5v, B5v, 0.5);
    ChordAB5 = view.Slope(A5v, B5v);
    view.Set(NLo, PointAlong(view.Stored(Mid), -1 / ChordAB5, 18, LargerX));
    view.Set(NHi, PointAlong(view.Stored(Mid), -1 / ChordAB5, 120, SmallerX));
    Lerp(view, TickA, A5v, Mid, 0.58);
    Lerp(view, TickB, B5v, Mid, 0.42);
    view.RightAngleSign(SignAlongSlopes{view.Stored(Mid), -1 / ChordAB5, ChordAB5, -1, -1, 6}, 0);
    view.Tick(TickA, -1, -4, 1, 5);
    view.Tick(TickB, -1, -4, 1, 5);
    view.Line(PurpleBisectorPen, NLo, NHi);
    view.Labels(20, Times, Italic, {{NLo, -18, -90, "n"}});
}

// Δ, the distance of a'' (that is Γ'') from X1.
void DistanceDelta() {
    P[Dim1].x = 0.93 * P[A5].x + 0.07 * P[A4].x;
    P[Dim1].y = 0.93 * P[A5].z + 0.07 * P[A4].z;
    view.Meet(Dim2, Dim1, -1 / FrontSlopeA, X1Lo, FrontSlopeA);
    Select(ColorBrush(Black));
    DimensionArrows(view, view.Stored(Dim1), 1, view.Stored(Dim2), 0, -1 / FrontSlopeA, 7);
    view.Labels(20, Symbol, Regular, {{Dim1, 15, -17, "D"}});
    front.Labels(22, Symbol, Regular, {{A5, 74, 3, "=  G"}});
    front.Labels(20, Times, Italic, {{A5, 105, 3, "''"}});
}

// Γ̄'' at the distance Δ from X2, and ā'' = Γ̄'' ∩ n.
void AnswerOnPi5() {
    const double length4 = SegmentLength(P[A4].x, P[A4].z, P[Foot4].x, P[Foot4].y);
    view.Set(GammaFoot, PointAlong(view.Stored(Axis2), LineA1, length4, LargerX));
    view.Set(GammaLo, PointAlong(view.Stored(GammaFoot), -1 / LineA1, 55, LargerX));
    view.Set(GammaHi, PointAlong(view.Stored(GammaFoot), -1 / LineA1, 120, SmallerX));
    view.Meet(Answer, GammaFoot, -1 / LineA1, Mid, -1 / ChordAB5);
    Lerp(view, Dim3, GammaLo, GammaHi, 0.9);
    view.Meet(Dim4, Dim3, LineA1, Axis2, -1 / LineA1);
    view.Line(GivenPen, GammaLo, GammaHi);
    DimensionArrows(view, view.Stored(Dim3), 0, view.Stored(Dim4), 1, LineA1, 7);
    view.LabelBar(GammaHi, 7, 27, 4);
    view.LabelBar(Answer, 10, 28, -10);
    view.Dots(ThinPen(Red), ColorBrush(Red), {Answer});
    view.Labels(20, Symbol, Regular, {{Dim4, 15, -18, "D"}});
    view.Labels(22, Symbol, Regular, {{GammaHi, 7, 3, "G"}});
    view.Labels(20, Times, Italic, {{GammaHi, 18, 3, "''"}, {Answer, 10, -10, "a''"}});
}

// ā' on Π4 through ā'' parallel to ā1'.
void AnswerOnPi4() {
    view.Meet(AEnd2, Answer, LineA1, New6, -1 / FrontSlopeA);
    view.Meet(AEnd1, Answer, LineA1, New4, -1 / FrontSlopeA);
    view.Line(LinkPen, AEnd2, Answer);
    Select(DepthPen);
    view.Line(New6, AEnd2);
    view.Line(New4, AEnd1);
    view.Line(RedSoughtPen, AEnd1, AEnd2);
    view.Dots(ThinPen(Red), ColorBrush(Red), {Answer});
    view.Dots(DotPen, ColorBrush(White), {AEnd1, AEnd2, New4, New6});
    view.LabelBar(AEnd1, 65, 81, -4);
    view.Labels(20, Times, Italic, {{AEnd1, 65, -4, "a'"}});
}

// a': Σ' moved away from the axis by the shift between ā1' and ā'.
void AnswerPlan() {
    const double length5 = SegmentLength(P[New4].x, P[New4].y, P[AEnd1].x, P[AEnd1].y);
    P[Moved4].y = P[A4].y + length5;
    P[Moved6].y = P[A6].y + length5;
    P[Moved2].y = P[S2].y + length5;
    P[Moved3].y = P[S3].y + length5;
    const Pt m4 = Pt{P[A4].x, P[Moved4].y}, m6 = Pt{P[A6].x, P[Moved6].y};
    view.Line(RedSoughtPen, Pt{P[S2].x, P[Moved2].y}, Pt{P[S3].x, P[Moved3].y});
    Select(DepthPen);
    view.Line(view.Stored(A4), m4);
    view.Line(view.Stored(A6), m6);
    view.Dots(DotPen, NoBrush, {m4, m6, view.Stored(A4), view.Stored(A6)});
    view.Labels(20, Times, Italic, {{{P[S2].x, P[Moved2].y}, 90, 54, "a'"}});
}

// The answer's frontal projection, a'' over the given line.
void AnswerFront() {
    front.Line(RedSoughtPen, A4, A5);
    front.Dots(DotPen, NoBrush, {A6, A4});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineOfSigmaA1, NewAxisX1, ViewOnPi4, NewAxisX2, ViewOnPi5, ChordAB,
                             BisectorN, DistanceDelta, AnswerOnPi5, AnswerOnPi4, AnswerPlan, AnswerFront};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_65() { RunStep(Steps); }

ProblemPoints equidistant_line_in_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
