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
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 348, LeftX = 60;

constexpr int StepCount = 13;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the plan y (and every auxiliary view's y) in PointY, the frontal
// y in PointZ.
using namespace equidistant_line_in_plane;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing view(DesignUnits, PointX, PointY);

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
    PointX[PA] = LeftX, PointY[PA] = GroundY, PointZ[PA] = GroundY - 50 * u;
    PointX[PB] = LeftX + 35 * u, PointY[PB] = GroundY + 8 * u, PointZ[PB] = GroundY - 35 * u;
    PointX[S2] = LeftX + 10 * u, PointY[S2] = GroundY + 15 * u;
    PointX[S3] = PointX[S2] + 50 * u, PointY[S3] = PointY[S2] + 25 * u;
    PointX[A4] = PointX[PB] - 10 * u, PointZ[A4] = PointZ[PA] - 10 * u;
    PointX[A5] = PointX[S3] + 5 * u, PointZ[A5] = PointZ[A4] + 30 * u;
    Select(LinkPen);
    Line(view.At(PA), front.At(PA));
    Line(view.At(PB), front.At(PB));
    front.Line(front.Stored(A4), Pt{PointX[A4], PointZ[A4] + 30});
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
    PointY[A6] = (PointX[A6] - PointX[S2]) * slope3 + PointY[S2];
    PointY[A4] = (PointX[A4] - PointX[S2]) * slope3 + PointY[S2];
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(front.PixelPoint(Pt{440, 0}).x, 0, ScreenWidth, ScreenHeight);
    Select(LinkPen);
    Line(front.At(Pt{PointX[A4], PointZ[A4] + 30}), view.At(A4));
    Line(front.At(A6), view.At(A6));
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
    AxisEnd = PointX[A5] + 30;
    AxisY = 0.4 * PointZ[PB] + 0.6 * PointY[PB];
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{AxisEnd, AxisY});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{PointX[X1Lo], PointY[X1Lo]}, 10, -15, "X"}});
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
        view.Set(m.image, PointAlong(view.Stored(m.foot), normal, PointY[m.point] - AxisY, LargerX));
    }
    Select(LinkPen);
    for (const auto& m : moves) Line(front.At(m.point), view.At(m.foot));
    Select(DepthPen);
    for (const auto& m : moves) {
        Line(view.At(m.point), front.At(Pt{PointX[m.point], AxisY}));
        view.Line(m.foot, m.image);
    }
    view.Line(GivenPen, New4, New6);
    Select(DotPen);
    for (const auto& m : moves) {
        front.Dot(m.point);
        view.Dot(m.point);
        view.Dot(m.image);
    }
    LabelBar(view.At(NewA), -4, 12, -24);
    LabelBar(view.At(NewB), -24, -8, -10);
    LabelBar(view.At(New4), 40, 56, 23);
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
    const double length2 = SegmentLength(PointX[PA], PointZ[PA], PointX[FootA], PointY[FootA]);
    const double length3 = SegmentLength(PointX[PB], PointZ[PB], PointX[FootB], PointY[FootB]);
    view.Set(A5v, PointAlong(view.Stored(FootA2), LineA1, length2, LargerX));
    view.Set(B5v, PointAlong(view.Stored(FootB2), LineA1, length3, LargerX));
    Select(LinkPen);
    view.Line(NewA, FootA2);
    view.Line(NewB, FootB2);
    Select(FrontDepthPen);
    view.Line(FootA2, A5v);
    view.Line(FootB2, B5v);
    Line(front.At(PA), view.At(FootA));
    Line(front.At(PB), view.At(FootB));
    view.Dots(DotPen, NoBrush, {NewA, NewB});
    front.Dots({PA, PB});
    view.Dots({A5v, B5v});
    LabelBar(view.At(A5v), 12, 31, -14);
    LabelBar(view.At(B5v), -26, -7, 4);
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
    RightAngleSign(CornersAlongSlopes(view.At(Mid), -1 / ChordAB5, ChordAB5, -1, -1, 6), 0);
    Tick(view.At(TickA), -1, -4, 1, 5);
    Tick(view.At(TickB), -1, -4, 1, 5);
    view.Line(PurpleBisectorPen, NLo, NHi);
    view.Labels(20, Times, Italic, {{NLo, -18, -90, "n"}});
}

// Δ, the distance of a'' (that is Γ'') from X1.
void DistanceDelta() {
    PointX[Dim1] = 0.93 * PointX[A5] + 0.07 * PointX[A4];
    PointY[Dim1] = 0.93 * PointZ[A5] + 0.07 * PointZ[A4];
    view.Meet(Dim2, Dim1, -1 / FrontSlopeA, X1Lo, FrontSlopeA);
    Select(ColorBrush(Black));
    DimensionArrows(view.At(Dim1), 1, view.At(Dim2), 0, -1 / FrontSlopeA, view.Length(7));
    view.Labels(20, Symbol, Regular, {{Dim1, 15, -17, "D"}});
    front.Labels(22, Symbol, Regular, {{A5, 74, 3, "=  G"}});
    front.Labels(20, Times, Italic, {{A5, 105, 3, "''"}});
}

// Γ̄'' at the distance Δ from X2, and ā'' = Γ̄'' ∩ n.
void AnswerOnPi5() {
    const double length4 = SegmentLength(PointX[A4], PointZ[A4], PointX[Foot4], PointY[Foot4]);
    view.Set(GammaFoot, PointAlong(view.Stored(Axis2), LineA1, length4, LargerX));
    view.Set(GammaLo, PointAlong(view.Stored(GammaFoot), -1 / LineA1, 55, LargerX));
    view.Set(GammaHi, PointAlong(view.Stored(GammaFoot), -1 / LineA1, 120, SmallerX));
    view.Meet(Answer, GammaFoot, -1 / LineA1, Mid, -1 / ChordAB5);
    Lerp(view, Dim3, GammaLo, GammaHi, 0.9);
    view.Meet(Dim4, Dim3, LineA1, Axis2, -1 / LineA1);
    view.Line(GivenPen, GammaLo, GammaHi);
    DimensionArrows(view.At(Dim3), 0, view.At(Dim4), 1, LineA1, view.Length(7));
    LabelBar(view.At(GammaHi), 7, 27, 4);
    LabelBar(view.At(Answer), 10, 28, -10);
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
    LabelBar(view.At(AEnd1), 65, 81, -4);
    view.Labels(20, Times, Italic, {{AEnd1, 65, -4, "a'"}});
}

// a': Σ' moved away from the axis by the shift between ā1' and ā'.
void AnswerPlan() {
    const double length5 = SegmentLength(PointX[New4], PointY[New4], PointX[AEnd1], PointY[AEnd1]);
    PointY[Moved4] = PointY[A4] + length5;
    PointY[Moved6] = PointY[A6] + length5;
    PointY[Moved2] = PointY[S2] + length5;
    PointY[Moved3] = PointY[S3] + length5;
    const Pt m4 = view.At(Pt{PointX[A4], PointY[Moved4]}), m6 = view.At(Pt{PointX[A6], PointY[Moved6]});
    view.Line(RedSoughtPen, Pt{PointX[S2], PointY[Moved2]}, Pt{PointX[S3], PointY[Moved3]});
    Select(DepthPen);
    Line(view.At(A4), m4);
    Line(view.At(A6), m6);
    Dots(DotPen, NoBrush, {m4, m6, view.At(A4), view.At(A6)});
    view.Labels(20, Times, Italic, {{{PointX[S2], PointY[Moved2]}, 90, 54, "a'"}});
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

ProblemPoints equidistant_line_in_plane::Points() { return {PointX, PointY, PointZ}; }
