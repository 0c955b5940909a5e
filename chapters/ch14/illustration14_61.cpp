// 14.61: the frontal of the plane Σ (Σ ⊥ Π2, given by Σ'') equidistant from
// the lines a and b.  The plan is replaced by a plane perpendicular to Σ
// (X1 ⊥ Σ''): there Σ is the line Σ̄', every frontal of Σ a point, and the
// frontal sought is where the bisector m of the angle between ā' and b̄'
// meets Σ̄'.  Its distance Δ from X1 is the depth of f'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

constexpr int StepCount = 8;

// Entries of the point table: x in tx, the frontal y in tz, the plan y and
// the y of the new view in ty.
enum : int {
    S0 = 0, S1 = 1,        // Σ''; ty[0] is the y of f' from step 7
    A2 = 2, A3 = 3,        // the line a
    B4 = 4, B5 = 5,        // the line b
    X1Lo = 6, X1Hi = 7,
    Axis1 = 10,            // where X1 crosses Σ'' extended
    Foot5 = 12, Foot3 = 17, Foot4 = 18,
    New5 = 15, New2 = 16, New3 = 20, New4 = 21,
    SigmaLo = 22, SigmaHi = 23,
    Cross = 25,            // L̄' = ā' ∩ b̄'
    OnB = 26, OnA = 27, Mid = 28,
    F = 30,                // f̄'
    ArcFrom = 50, ArcTo = 51, TickB = 52, TickA = 53,
    Ext = 54, Dim1 = 55, Dim2 = 56,
};

const Drawing front(DesignUnits, tx, tz);
const Drawing view(DesignUnits, tx, ty);

double SigmaFront;  // Σ'', to which X1 is perpendicular
double SlopeA1;   // ā'
double SlopeB1;   // b̄'


void Step0() {
    SetCaption("    14.61  Равноудалённая  от  прямых  фронталь  в  плоскости");
    OriginX = 40;
    OriginY = 310;
    const double u = 2.0;    // design units per unit of the construction
    const double slope2 = 5.0 / 14;
    tx[S0] = OriginX, tz[S0] = OriginY;
    tx[S1] = tx[S0] + 100 * u, tz[S1] = tz[S0] - 60 * u;
    tx[A2] = tx[S0] + 10 * u, tz[A2] = OriginY - 25 * u, ty[A2] = OriginY + 10 * u;
    tx[A3] = tx[A2] + 70 * u, tz[A3] = OriginY, ty[A3] = ty[A2] + (tx[A3] - tx[A2]) * slope2 + 10 * u;
    tx[B4] = tx[S0] + 70 * u, tz[B4] = tz[A2] + 2 * u, ty[B4] = OriginY + 80 * u;
    tx[B5] = tx[B4] + 40 * u, tz[B5] = tz[B4] + 40 * u * slope2, ty[B5] = ty[B4] - 15 * u;
    Select(GivenPen);
    front.Line(S0, S1);
    front.Line(A2, A3);
    view.Line(A2, A3);
    front.Line(B4, B5);
    view.Line(B4, B5);
    Select(LinkPen);
    Line(front.At(A2), view.At(A2));
    Line(front.At(B5), view.At(B5));
    front.Dots(DotPen, NoBrush, {A2});
    view.Dots({A2});
    front.Dots({B5});
    view.Dots({B5});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{A3, -70, -17, "a''"}, {B4, 34, -10, "b''"}, {S1, -41, 5, "''"}});
    view.Labels(20, 0, 3, {{A3, -70, -25, "a'"}, {B4, 35, -10, "b'"}});
    front.Labels(20, 1, 0, {{S1, -52, 5, "S"}});
    Text14_61Page1();
}

// The new axis X1 ⊥ Σ''.
void Step1() {
    SigmaFront = front.Slope(S0, S1);
    front.Set(Axis1, PointAlong(front.Stored(S1), SigmaFront, 30, LargerX));
    ty[Axis1] = tz[Axis1];
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), -1 / SigmaFront, 120, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), -1 / SigmaFront, 120, LargerX));
    Select(SignPen);
    Line(Dev(10, ty[A2]), Dev(tx[B5] + 20, ty[A2]));
    view.Line(X1Lo, X1Hi);
    view.Dots(DotPen, NoBrush, {A2});
    Labels(20, 0, {{Sx(15), Sy(ty[A2]), 0, 3, "X"}, {view.X(X1Lo), view.Y(X1Lo), -7, -25, "X"}});
    view.Labels(15, 0, 0, {{X1Lo, 7, -15, "1"}});
    Text14_61Page2();
}

// The new view: each point's foot on X1 along a link parallel to Σ'', its
// depth below the axis X laid off from the foot.
void Step2() {
    const double depthAxis = ty[A2];
    const struct {
        int point, foot, image;
    } moves[] = {{B5, Foot5, New5}, {A2, New2, New2}, {A3, Foot3, New3}, {B4, Foot4, New4}};
    for (const auto& m : moves) {
        view.Set(m.foot, Meet(front.Stored(m.point), SigmaFront, view.Stored(Axis1), -1 / SigmaFront));
        if (m.image != m.foot)
            view.Set(m.image, PointAlong(view.Stored(m.foot), SigmaFront, ty[m.point] - depthAxis, LargerX));
    }
    view.Set(SigmaLo, PointAlong(view.Stored(Axis1), SigmaFront, 30, LargerX));
    view.Set(SigmaHi, PointAlong(view.Stored(Axis1), SigmaFront, 170, LargerX));
    Select(LinkPen);
    Line(front.At(B5), view.At(Foot5));
    Line(front.At(A2), view.At(New2));
    Line(front.At(A3), view.At(Foot3));
    Line(front.At(B4), view.At(Foot4));
    Line(front.At(S1), view.At(SigmaLo));
    Line(Dev(tx[A3], depthAxis), front.At(A3));
    Line(Dev(tx[B4], depthAxis), front.At(B4));
    Select(DepthPen);
    view.Line(Foot5, New5);
    view.Line(Foot3, New3);
    view.Line(Foot4, New4);
    for (int p : {A3, B4, B5}) Line(view.At(p), Dev(tx[p], depthAxis));
    Select(GivenPen);
    view.Line(New5, New4);
    view.Line(New2, New3);
    view.Line(SigmaLo, SigmaHi);
    Select(DotPen);
    front.Dot(A2);
    view.Dot(A3);
    front.Dots({A3, B4, B5});
    view.Dots({B4, B5, New5, New2, New3, New4});
    LabelBar(view.At(New3), -50, -34, -11);
    LabelBar(view.At(New4), 11, 27, 8);
    LabelBar(view.At(SigmaHi), -40, -24, -2);
    view.Labels(20, 0, 3, {{New3, -50, -12, "a'"}, {New4, 11, 8, "b'"}, {SigmaHi, -30, -2, "'"}});
    view.Labels(20, 1, 0, {{SigmaHi, -40, -2, "S"}});
}

// L̄' where ā' and b̄' cross.
void Step3() {
    SlopeA1 = view.Slope(New5, New4);
    SlopeB1 = view.Slope(New2, New3);
    view.Meet(Cross, New5, SlopeA1, New2, SlopeB1);
    Select(GivenPen);
    view.Line(Cross, New5);
    view.Line(Cross, New3);
    view.Dots(DotPen, NoBrush, {New3, New5, Cross});
    LabelBar(view.At(Cross), -7, 9, 7);
    view.Labels(20, 0, 3, {{Cross, -7, 7, "L'"}});
}

// An arc of radius 70 about L̄' across the angle, 15 past each side.
void Step4() {
    const Pt c = view.Stored(Cross);
    view.Set(OnB, PointAlong(view.Stored(Cross), SlopeA1, 70, SmallerX));
    view.Set(OnA, PointAlong(view.Stored(Cross), SlopeB1, 70, SmallerX));
    view.Set(ArcFrom, IntersectCircles(tx[OnB], ty[OnB], 15, c.x, c.y, 70).b);
    view.Set(ArcTo, IntersectCircles(tx[OnA], ty[OnA], 15, c.x, c.y, 70).a);
    Select(ArcPen);
    DrawArc(CurveBox::AboutDesign(c, 70, 70), view.At(ArcFrom), view.At(ArcTo));
}

// The bisector m through the chord's midpoint, and f̄' = m ∩ Σ̄'.
void Step5() {
    Lerp(view, Mid, OnB, OnA, 0.5);
    const double slope6 = view.Slope(Cross, Mid);
    view.Meet(F, SigmaLo, SigmaFront, Cross, slope6);
    Lerp(view, TickB, OnB, Mid, 0.6);
    Lerp(view, TickA, OnA, Mid, 0.6);
    view.Line(ArcPen, OnB, OnA);
    Select(SignPen);
    Tick(view.At(TickB), 0, -5, 0, 5);
    Tick(view.At(TickA), 0, -5, 0, 5);
    LabelBar(view.At(F), -27, -11, -12);
    view.Line(RedBisectorPen, Cross, F);
    view.Dots(DotPen, NoBrush, {Cross, F});
    view.Labels(20, 0, 3, {{F, -27, -12, "f '"}, {Mid, -8, -35, "m"}});
}

// Δ, the distance of f̄' from X1, with a dimension line.
void Step6() {
    view.Set(Ext, PointAlong(view.Stored(F), -1 / SigmaFront, 80, SmallerX));
    view.Set(Dim1, PointAlong(view.Stored(F), -1 / SigmaFront, 75, SmallerX));
    view.Meet(Dim2, Dim1, SigmaFront, Axis1, -1 / SigmaFront);
    Select(SignPen);
    Select(ColorBrush(0));
    view.Line(F, Ext);
    DimensionArrows(view.At(Dim1), 0, view.At(Dim2), 1, SigmaFront, 9 * ScaleY);
    view.Dots(DotPen, ColorBrush(14), {F});
    view.Labels(20, 1, 0, {{Dim1, -50, 2, "D"}});
}

// f' at the depth Δ, parallel to the axis; f'' on Σ''.
void Step7() {
    const double length4 = SegmentLength(tx[Dim1], ty[Dim1], tx[Dim2], ty[Dim2]);
    ty[S0] = ty[A2] + length4;
    const Pt low = Dev(tx[S1], ty[S0]), high = Dev(tx[S1], ty[A2]);
    Select(ColorBrush(0));
    DimensionArrows(low, 0, high, 1, 200, 9 * ScaleY);
    Line(GivenPen, view.At(S0), Dev(tx[S1] + 10, ty[S0]));
    Labels(20, 1, 0, {{low.x, low.y, -15, -50, "D"}});
    view.Labels(20, 0, 3, {{S0, 10, 3, "f '"}});
    front.Labels(20, 0, 3, {{S1, -90, 5, "f '' ="}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_61() { RunStep(Steps); }
