// 14.62: the line a parallel to the plane Σ (Σ ⊥ Π2) whose points are
// equidistant from A, B and C, and the missing projection C''.  The line is
// perpendicular to the plane Γ(ABC); being parallel to Σ it has a'' ∥ Σ'',
// so the frontal f of Γ through A has f'' ⊥ Σ'', and f ∩ BC gives C''.  On
// Π4 ∥ Σ (X1 ⊥ f'') Γ is the line Γ₄; on Π5 = Γ the triangle shows in true
// shape, and the centre of its circumscribed circle is the point image of a,
// carried back to Π4, the frontal view and the plan.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 30;

constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the plan y (and every auxiliary view's y) in PointY, the frontal
// y in PointZ.
using namespace equidistant_parallel_line;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing view(DesignUnits, PointX, PointY);

double SigmaFront;  // Σ'', to which f'' is perpendicular
double GammaEdge4;  // Γ₄, the edge B₄C₄
// The axis X2 of the Π5 view: the y, and where it starts and ends.
constexpr double X2Y = 360, X2From = 400, X2To = 780;


void Given() {
    SetCaption("    14.62  Параллельная  плоскости  равноудалённая  от  точек  прямая");
    const double u = 3.15;  // design units per unit of the construction
    PointX[S0] = LeftX, PointZ[S0] = GroundY - 50 * u;
    PointX[S1] = PointX[S0] + 15 * u, PointZ[S1] = GroundY;
    PointX[A] = LeftX + 30 * u, PointY[A] = GroundY + 60 * u, PointZ[A] = GroundY - 20 * u;
    PointX[B] = LeftX + 50 * u, PointY[B] = PointY[A] + 15 * u, PointZ[B] = PointZ[S0];
    PointX[C] = LeftX + 75 * u, PointY[C] = GroundY + 30 * u;
    front.Line(GivenPen, S0, S1);
    Select(LinkPen);
    Line(front.At(A), view.At(A));
    Line(front.At(B), view.At(B));
    view.Line(view.Stored(C), Pt{PointX[C], PointY[C] - 20});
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
    PointX[FEnd] = PointX[C];
    PointZ[FEnd] = PointZ[A] - (PointX[C] - PointX[A]) / SigmaFront;
    PointX[One] = (PointY[A] - PointY[B]) / slope3 + PointX[B];
    PointY[One] = PointY[A];
    Select(FrontalPen);
    view.Line(view.Stored(A), Pt{PointX[C] + 35, PointY[A]});
    front.Line(FEnd, FFoot);
    RightAngleSign(CornersAlongSlopes(front.At(FFoot), -1 / SigmaFront, SigmaFront, 1, -1, 11), front.Length(2));
    front.Dots(DotPen, ColorBrush(White), {A});
    view.Dots({A, One});
    front.Labels(20, Times, Italic, {{A, 30, -35, "f''"}});
    view.Labels(20, Times, Italic, {{{PointX[C], PointY[A]}, 20, -25, "f'"}});
    view.Labels(16, Times, Regular, {{One, 3, 3, "1'"}});
}

void PointOneFront() {
    PointZ[One] = PointZ[A] - (PointX[One] - PointX[A]) / SigmaFront;
    Select(LinkPen);
    Line(view.At(One), front.At(One));
    front.Dots(DotPen, NoBrush, {One});
    view.Dots({One});
    front.Labels(16, Times, Regular, {{One, -18, 6, "1''"}});
}

// C'' on B''1''.
void FrontOfC() {
    const double slope4 = front.Slope(B, One);
    PointZ[C] = (PointX[C] - PointX[B]) * slope4 + PointZ[B];
    front.Line(GivenPen, B, C);
    Select(LinkPen);
    Line(view.At(Pt{PointX[C], PointY[C] - 20}), front.At(C));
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
    PointY[Axis1] = PointZ[Axis1];
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), SigmaFront, 100, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), SigmaFront, 170, LargerX));
    Select(SignPen);
    view.Line(Pt{10, PointY[C]}, Pt{PointX[C] + 50, PointY[C]});
    view.Line(X1Lo, X1Hi);
    front.Line(LinkPen, FEnd, Axis1);
    view.Dots(DotPen, NoBrush, {C});
    view.Labels(20, Times, Regular, {{{15, PointY[C]}, 0, 3, "X"}, {{PointX[X1Lo], PointY[X1Lo]}, -5, -22, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 9, -12, "1"}});
}

// The Π4 view: links perpendicular to X1, the depths carried along them.
void ViewOnPi4() {
    const double normal = -1 / SigmaFront;
    view.Set(A4Foot, view.Stored(Axis1));
    view.Set(B4Foot, Meet(front.Stored(B), normal, view.Stored(Axis1), SigmaFront));
    view.Set(C4, Meet(front.Stored(C), normal, view.Stored(Axis1), SigmaFront));
    view.Set(A4, PointAlong(view.Stored(A4Foot), normal, PointY[A] - PointY[C], LargerX));
    view.Set(B4, PointAlong(view.Stored(B4Foot), normal, PointY[B] - PointY[C], LargerX));
    Select(LinkPen);
    Line(front.At(B), view.At(B4Foot));
    Line(front.At(C), view.At(C4));
    Select(DepthPen);
    view.Line(A4Foot, A4);
    view.Line(B4Foot, B4);
    view.Line(view.Stored(A), Pt{PointX[A], PointY[C]});
    view.Line(view.Stored(B), Pt{PointX[B], PointY[C]});
    view.Line(GivenPen, B4, C4);
    front.Dots(DotPen, NoBrush, {A, B});
    view.Dots({A, B});
    front.Dots({C});
    view.Dots({A4, B4, C4});
    LabelBar(view.At(C4), 10, 28, -12);
    LabelBar(view.At(A4), 10, 27, -12);
    LabelBar(view.At(B4), 10, 27, -12);
    LabelBar(view.At(C4), 30, 48, -67);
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
    PointX[C5] = x0;
    PointX[A5] = x0 + SegmentLength(PointX[C4], PointY[C4], PointX[A4], PointY[A4]);
    PointX[B5] = x0 + SegmentLength(PointX[C4], PointY[C4], PointX[B4], PointY[B4]);
    PointY[C5] = X2Y + SegmentLength(PointX[C4], PointY[C4], PointX[C], PointZ[C]);
    PointY[A5] = X2Y + SegmentLength(PointX[A4Foot], PointY[A4Foot], PointX[A], PointZ[A]);
    PointY[B5] = X2Y + SegmentLength(PointX[B4Foot], PointY[B4Foot], PointX[B], PointZ[B]);
    Select(LinkPen);
    for (int p : {C5, A5, B5}) Line(front.At(Pt{PointX[p], X2Y}), view.At(p));
    Select(DotPen);
    for (int p : {C5, A5, B5}) Dot(front.At(Pt{PointX[p], X2Y}));
    view.Dots({C5, A5, B5});
    const Pt cOnX2 = front.At(Pt{PointX[C5], X2Y}), aOnX2 = front.At(Pt{PointX[A5], X2Y}),
             bOnX2 = front.At(Pt{PointX[B5], X2Y});
    LabelBar(cOnX2, 10, 28, 5);
    LabelBar(aOnX2, 10, 27, 5);
    LabelBar(bOnX2, -22, -5, 5);
    LabelBar(view.At(C5), -28, -8, -12);
    LabelBar(view.At(A5), 12, 31, -3);
    LabelBar(view.At(B5), 0, 20, 7);
    Labels(20, Italic,
           {{cOnX2.x, cOnX2.y, 10, 5, "C'"}, {aOnX2.x, aOnX2.y, 10, 5, "A'"}, {bOnX2.x, bOnX2.y, -22, 5, "B'"}});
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
    RightAngleSign(CornersAlongSlopes(view.At(MidCA), -1 / slope5, slope5, 1, 1, 11), view.Length(2));
    RightAngleSign(CornersAlongSlopes(view.At(MidBA), -1 / slope6, slope6, -1, -1, 11), view.Length(2));
    for (int t : {CaTickC, CaTickA}) {
        Tick(view.At(t), 3, -7, -3, 7);
        Tick(view.At(t), 7, -4, 1, 11);
    }
    for (int t : {BaTickB, BaTickA}) Tick(view.At(t), -3, -7, 3, 7);
    LabelBar(view.At(O5), 10, 28, -9);
    Select(RedBisectorPen);
    view.Line(MidCA, CaBisectorEnd);
    view.Line(MidBA, BaBisectorEnd);
    view.Dots(ThinPen(Teal), ColorBrush(Teal), {O5});
    view.Labels(20, Times, Italic, {{O5, 10, -10, "a''"}});
}

// 2₄, the point of a on Π4, at O₅'s distance along X2 from C₄ on Γ₄.
void PointTwoOnPi4() {
    GammaEdge4 = view.Slope(B4, C4);
    view.Set(Two4, PointAlong(view.Stored(C4), GammaEdge4, PointX[O5] - PointX[C5], LargerX));
    const Pt onX2 = front.At(Pt{PointX[O5], X2Y});
    Select(LinkPen);
    Line(view.At(O5), onX2);
    view.Dots(ThinPen(Teal), NoBrush, {O5});
    view.Dots(ThinPen(Red), ColorBrush(White), {Two4});
    Dot(onX2);
    LabelBar(onX2, -16, -5, 5);
    LabelBar(view.At(Two4), 9, 20, -15);
    Labels(16, Regular, {{onX2.x, onX2.y, -15, 5, "2'"}});
    view.Labels(16, Times, Regular, {{Two4, 10, -15, "2'"}});
}

// a₄ ⊥ Γ₄ through 2₄, meeting X1 in 3₄.
void LineAOnPi4() {
    view.Meet(Three4, Axis1, SigmaFront, Two4, -1 / GammaEdge4);
    Lerp(view, A4End, Three4, Two4, 1.7);
    RightAngleSign(CornersAlongSlopes(view.At(Two4), -1 / GammaEdge4, GammaEdge4, -1, 1, 11), view.Length(2));
    LabelBar(view.At(Three4), 5, 15, -18);
    LabelBar(view.At(A4End), -15, 1, -24);
    view.Line(SoughtPen, A4End, Three4);
    view.Dots(ThinPen(Red), ColorBrush(White), {Two4, Three4});
    view.Labels(16, Times, Regular, {{Three4, 5, -18, "3'"}});
    view.Labels(20, Times, Italic, {{A4End, -15, -25, "a'"}});
}

// 2'' at O₅'s distance from X2, and a'' through it parallel to Σ''.
void LineAFront() {
    const double normal = -1 / SigmaFront;
    view.Meet(TwoFoot, Two4, normal, Axis1, SigmaFront);
    const Pt two = PointAlong(view.Stored(TwoFoot), normal, PointY[O5] - X2Y, SmallerX);
    PointX[Two] = two.x;
    PointZ[Two] = two.y;
    front.Set(A2Lo, PointAlong(front.Stored(Two), SigmaFront, 95, SmallerX));
    front.Set(A2Hi, PointAlong(front.Stored(Two), SigmaFront, 95, LargerX));
    Select(LinkPen);
    Line(view.At(Two4), front.At(Two));
    front.Line(SoughtPen, A2Lo, A2Hi);
    front.Dots(ThinPen(Red), NoBrush, {Two});
    view.Dots({Two4});
    front.Labels(16, Times, Regular, {{Two, 5, -20, "2''"}});
    front.Labels(20, Times, Italic, {{A2Hi, -2, -45, "a''"}});
}

// 2' at the depth read on Π4.
void PointTwoPlan() {
    PointY[Two] = PointY[C] + SegmentLength(PointX[TwoFoot], PointY[TwoFoot], PointX[Two4], PointY[Two4]);
    Select(LinkPen);
    Line(front.At(Two), view.At(Two));
    front.Dots(ThinPen(Red), NoBrush, {Two});
    view.Dots({Two});
    view.Labels(16, Times, Regular, {{Two, 7, -12, "2'"}});
}

// 3, the point of a in the frontal plane: 3'' on a'', 3' on the axis X.
void PointThree() {
    const Pt three = Meet(front.Stored(Two), SigmaFront, view.Stored(Three4), -1 / SigmaFront);
    PointX[Three] = three.x;
    PointZ[Three] = three.y;
    PointY[Three] = PointY[C];
    Path(LinkPen, {view.At(Three4), front.At(Three), view.At(Three)});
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

ProblemPoints equidistant_parallel_line::Points() { return {PointX, PointY, PointZ}; }
