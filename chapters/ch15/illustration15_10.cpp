// Illustration 15.10: the perspective of a point by change of the object
// plane.  A spatial sketch (step 0), the plan and the picture of a point A
// of the object plane and of a point B above it (steps 1-9), and the same
// with the horizon beyond the drawing, by compass arcs over the base line
// (steps 10-24).  Points in design units in the file's own table; each drawing's first
// step computes the points its later steps draw.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 50;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

// Pens and brushes of the palette.
constexpr Brush PlaneBrush = TanBrush;
constexpr Brush SigmaBrush = PaleGreenBrush;

// The label heights, each named for what it labels (the face and style
// stand beside it at the labels).
constexpr double PointLabelHeight = 19;      // letters of points and lines, Times italic
constexpr double IndexHeight = 13;           // subscripts "1", "2", Times
constexpr double PointNumberHeight = 15;     // numbers of construction points, Times
constexpr double PlaneIndexHeight = 14;      // subscripts of Π, Times
constexpr double PiHeight = 24;              // "P": Π, Symbol
constexpr double SigmaHeight = 21;           // "S": Σ, Symbol
constexpr double DeltaHeight = 18;           // "D": Δ, Symbol
constexpr double NewPlaneLetterHeight = 18;  // "M", "N" of the new plane, Times italic

// Drawing 1, the sketch: the apparatus laid out as BuildApparatus lays it,
// the planes Σ1 and Σ2 through S and the lines a, b through A, and the
// perspective A'.
namespace SpatialSketch {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    L = 14, Point1, Sigma1Corner, A, AOnS1Line, Sigma2Corner, Point2, AImage   // L on h, point 1 on k, Σ1's far corner, A, where its depth line meets the line through S1 along k, Σ2's corner, point 2 on k, A'
};
// clang-format on
}  // namespace SpatialSketch

// Drawing 2: the plan (left) and the picture (right) of the point A of the
// object plane and of B above it, by the points 1-4 on k carried across; B's
// picture by the raised base line k bar.
namespace PlanOfAB {
// clang-format off
enum : int {
    PlanBaseLeft = 0, PlanBaseRight, PictureBaseLeft, PictureBaseRight, S1, PlanP1, PictureP1, P, A,   // k of the plan and of the picture, S1, P1 of the plan, P1 and P of the picture (P's y is h's), A
    Plan1, Plan2, Picture1, Picture2, AImage,   // points 1 and 2 on k in the plan and the picture, A'
    B1, Plan3, RaisedBaseEnd, Picture3, Picture4, BImage   // B1, point 3 of the plan, the right end of k bar, points 3 and 4 on k bar, B'
};
// clang-format on
}  // namespace PlanOfAB

// Drawing 3: the plans A1, B1, C1 with the horizon beyond the drawing: S
// turned down into the plan, the points M and N of the lines from it, the
// pairs 1-2, 3-4, 5-6 on k carried into the picture, where the compass arcs
// over them meet in A', B', C'; Δ and the points M bar, N bar for C.
namespace FarHorizon {
// clang-format off
enum : int {
    PlanBaseLeft = 0, PlanBaseRight, PictureBaseLeft, PictureBaseRight, S1, PlanP1, PictureP1, A1, B1, C1, STurned, N, M,   // k of the plan and of the picture, S1, P1 of the plan and of the picture, A1, B1, C1, S turned down, N, M
    Plan2, Plan1, Picture2, Picture1, AImage, ArcGuide,   // points 2 and 1 in the plan and the picture, A', the arcs' guide
    Plan4, Plan3, Picture4, Picture3, BImage,   // points 4 and 3 in the plan and the picture, B'
    DeltaMark, NBar, MBar, Plan6, Plan5, Picture6, Picture5, CImage, PictureDelta   // Δ's mark, N bar, M bar, points 6 and 5 in the plan and the picture, C', Δ by the picture
};
// clang-format on
}  // namespace FarHorizon

// ------------------------------------------------ drawing 1: the sketch
void ComputeSketch() {
    using namespace SpatialSketch;
    const double m = 2.3;
    const double L3 = 110 * m * 1.1, L4 = 50 * m, L5 = 30 * m * 1.5, L6 = 100 * m, L7 = 30 * m, L8 = 12 * m,
                 L9 = 80 * m;
    d.Set(PlaneOrigin, 10, 440);
    d.Set(PlaneDepthEnd, X[PlaneOrigin] + L3, Y[PlaneOrigin] - L4);
    d.Set(PlaneFarCorner, X[PlaneDepthEnd] + L4, Y[PlaneDepthEnd] + L5);
    d.Set(PlaneSideEnd, X[PlaneFarCorner] - L3, Y[PlaneFarCorner] + L4);
    d.Set(BaseStart, 0.6 * X[PlaneOrigin] + 0.4 * X[PlaneDepthEnd], 0.6 * Y[PlaneOrigin] + 0.4 * Y[PlaneDepthEnd]);
    d.Set(BaseEnd, 0.6 * X[PlaneSideEnd] + 0.4 * X[PlaneFarCorner], 0.6 * Y[PlaneSideEnd] + 0.4 * Y[PlaneFarCorner]);
    d.Set(PictureTopEnd, X[BaseEnd], Y[BaseEnd] - L6);
    d.Set(PictureTopStart, X[PictureTopEnd] - L4, Y[PictureTopEnd] - L5);
    d.Set(S1, X[PlaneOrigin] + L7, Y[PlaneOrigin] + L8);
    d.Set(S, X[S1], Y[S1] - L9);
    const double dk = d.Slope(PlaneOrigin, PlaneDepthEnd);  // perpendicular to the picture plane
    const double s = d.Slope(BaseEnd, BaseStart);           // along k
    d.Meet(P1, BaseStart, s, S1, dk);
    d.Set(P, X[P1], Y[P1] - L9);
    d.Set(HorizonStart, X[BaseStart], Y[BaseStart] - L9);
    d.Set(HorizonEnd, X[BaseEnd], Y[BaseEnd] - L9);
    d.Set(L, 0.4 * X[HorizonStart] + 0.6 * X[HorizonEnd], 0.4 * Y[HorizonStart] + 0.6 * Y[HorizonEnd]);
    d.Set(Point1, 0.4 * X[BaseStart] + 0.6 * X[BaseEnd], 0.4 * Y[BaseStart] + 0.6 * Y[BaseEnd]);
    d.Set(Sigma1Corner, X[S] + 2.4 * (X[L] - X[S]), Y[S] + 2.4 * (Y[L] - Y[S]));
    d.Set(A, X[S1] + 2.4 * (X[Point1] - X[S1]), Y[S1] + 2.4 * (Y[Point1] - Y[S1]));
    d.Meet(AOnS1Line, A, dk, S1, s);
    const double e = d.Slope(AOnS1Line, S);
    d.Meet(Sigma2Corner, A, e, S, dk);
    d.Meet(Point2, A, dk, BaseStart, s);
    d.Set(AImage, X[Point1], Y[Point2] + e * (X[Point1] - X[Point2]));
}

void SpatialSketchOfA() {
    using namespace SpatialSketch;
    SetCaption("    15.10    Перспектива  точки");
    ComputeSketch();
    Select(ThinPen(White));
    Select(SigmaBrush);
    d.Polygon({S, Sigma2Corner, A, AOnS1Line});
    d.Polygon({S, Sigma1Corner, A, S1});
    Select(PlaneBrush);
    d.Polygon({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd});
    d.Polygon({BaseStart, BaseEnd, PictureTopEnd, PictureTopStart});
    d.Line(ThickPen(Red), S, Sigma2Corner);
    d.Line(S, Sigma1Corner);
    d.Line(ThinPen(Red), S, A);
    d.Line(EmeraldPen, S, S1);
    Line(d.At(P), MovedBy(d.At(P), 0, 40));
    Line(d.At(P1), MovedBy(d.At(P1), 0, -40));
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    d.Line(HorizonStart, HorizonEnd);
    d.Line(L, Point1);
    d.Line(S1, A);
    d.Line(A, AOnS1Line);
    d.Line(Point2, P);
    d.Path(ThinPen(DarkBlue), {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path(ThinPen(DarkBlue), {BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
    d.Line(S1, P1);
    d.Line(Sigma1Corner, A);
    d.Line(S, AOnS1Line);
    d.Line(A, Sigma2Corner);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, Point1, A, Point2, AImage}, 2);
    SelectTextColour(BlackText);
    Labels(PiHeight, Symbol, Regular,
           {LabelNear(d.At(PictureTopStart), -30, 0, "P"), LabelNear(d.At(PlaneFarCorner), -75, 32, "P")});
    Labels(PlaneIndexHeight, Times, Regular,
           {LabelNear(d.At(PictureTopStart), -12, 2, "0"), LabelNear(d.At(PlaneFarCorner), -58, 45, "1")});
    Labels(
        PointLabelHeight, Times, Italic,
        {LabelNear(d.At(AOnS1Line), 25, -32, "a"), LabelNear(d.At(AOnS1Line), 3, -62, "b"),
         LabelNear(d.At(P), 3, -22, "P"), LabelNear(d.At(S), -16, -10, "S"), LabelNear(d.At(BaseEnd), 3, 2, "k"),
         LabelNear(d.At(HorizonEnd), 6, -8, "h"), LabelNear(d.At(S1), -17, -7, "S"), LabelNear(d.At(P1), 6, -17, "P"),
         LabelNear(d.At(A), 8, -12, "A"), LabelNear(d.At(L), 0, -22, "L"), LabelNear(d.At(AImage), 24, 50, "a'"),
         LabelNear(d.At(AImage), -16, 35, "b'"), LabelNear(d.At(AImage), 9, -16, "A'")});
    Labels(SigmaHeight, Symbol, Regular,
           {LabelNear(d.At(Sigma2Corner), -17, 15, "S"), LabelNear(d.At(Sigma1Corner), -25, 16, "S")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(S1), -8, 3, "1"), LabelNear(d.At(P1), 14, -7, "1"),
            LabelNear(d.At(Sigma2Corner), -6, 25, "2"), LabelNear(d.At(Sigma1Corner), -14, 26, "1")});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Point2), -17, -9, "2"), LabelNear(d.At(Point1), -4, 4, "1")});
    Text15_10Page1();
}

// ----------------------------------- drawing 2: the plan and the picture
void ComputePlanOfAB() {
    using namespace PlanOfAB;
    d.Set(PlanBaseLeft, 20, 430);
    d.Set(PlanBaseRight, X[PlanBaseLeft] + 350, Y[PlanBaseLeft]);
    d.Set(PictureBaseLeft, X[PlanBaseRight] + 50, Y[PlanBaseRight]);
    d.Set(PictureBaseRight, X[PictureBaseLeft] + 350, Y[PictureBaseLeft]);
    d.Set(S1, X[PlanBaseLeft] + 170, Y[PlanBaseLeft] + 105);
    d.Set(PlanP1, X[S1], Y[PlanBaseLeft]);
    d.Set(PictureP1, X[PictureBaseLeft] + 170, Y[PlanBaseLeft]);
    d.Set(P, X[PictureP1], Y[PictureP1] - 200);
    d.Set(A, X[PlanP1] + 80, Y[PictureP1] - 150);
    const double carry = X[PictureP1] - X[S1];
    d.Set(Plan1, X[S1] + (Y[PlanBaseLeft] - Y[S1]) / d.Slope(S1, A), Y[PlanBaseLeft]);
    d.Set(Plan2, X[A], Y[PlanBaseLeft]);
    d.Set(Picture1, X[Plan1] + carry, Y[Plan1]);
    d.Set(Picture2, X[Plan2] + carry, Y[Plan2]);
    d.Set(AImage, X[Picture1], Y[P] + d.Slope(P, Picture2) * (X[Picture1] - X[P]));
    d.Set(B1, X[S1] - 90, Y[PlanBaseLeft] - 110);
    d.Set(Plan3, X[S1] + (Y[PlanBaseLeft] - Y[S1]) / d.Slope(S1, B1), Y[PlanBaseLeft]);
    d.Set(RaisedBaseEnd, X[P] + 20, Y[PlanBaseLeft] - 80);
    d.Set(Picture3, X[Plan3] + carry, Y[RaisedBaseEnd]);
    d.Set(Picture4, X[B1] + carry, Y[RaisedBaseEnd]);
    d.Set(BImage, X[Picture3], Y[P] + d.Slope(P, Picture4) * (X[Picture3] - X[P]));
}

void PlanAndPictureFrame() {
    using namespace PlanOfAB;
    ClearScreen();
    ComputePlanOfAB();
    d.Line(ThickPen(Black), PlanBaseLeft, PlanBaseRight);
    d.Line(PictureBaseLeft, PictureBaseRight);
    Line(d.XOfYOf(PictureBaseLeft, P), d.XOfYOf(PictureBaseRight, P));
    d.Line(ThinPen(DarkBlue), S1, PlanP1);
    Select(ColorBrush(DarkBlue));
    Line(d.At(PictureP1), MovedBy(d.At(PictureP1), 0, -25));
    Line(d.At(P), MovedBy(d.At(P), 0, 25));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, PlanP1, PictureP1, P});
    d.Dots(ThinPen(Red), ColorBrush(Red), {A});
    const Pt h = d.XOfYOf(PictureBaseLeft, P);
    Labels(
        PointLabelHeight, Times, Italic,
        {LabelNear(d.At(PlanBaseLeft), 8, 2, "k"), LabelNear(d.At(PictureBaseLeft), 12, 2, "k"),
         LabelNear(d.At(S1), 10, -8, "S"), LabelNear(d.At(PlanP1), -4, -25, "P"), LabelNear(d.At(A), -6, -25, "A = A"),
         LabelNear(d.At(PictureP1), -4, 4, "P"), LabelNear(d.At(P), -4, -23, "P")});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(h, 6, -20, "h")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(S1), 20, 2, "1"), LabelNear(d.At(PlanP1), 6, -15, "1"), LabelNear(d.At(A), 35, -15, "1"),
            LabelNear(d.At(PictureP1), 6, 14, "1")});
    Text15_10Page1();
}

void RayFromAToS1() {
    using namespace PlanOfAB;
    d.Line(ThickPen(DarkBlue), A, S1);
    d.Line(A, Plan2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan1, Plan2});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(A), -35, 60, "a"), LabelNear(d.At(A), 8, 60, "b")});
    Labels(PointNumberHeight, Times, Regular, {LabelNear(d.At(Plan1), 4, 3, "1"), LabelNear(d.At(Plan2), 4, 3, "2")});
}

void Points1And2() {
    using namespace PlanOfAB;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture2});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Picture1), 4, 3, "1"), LabelNear(d.At(Picture2), 4, 3, "2")});
}

void PerspectiveOfA() {
    using namespace PlanOfAB;
    Select(ThickPen(DarkBlue));
    Line(d.At(Picture1), d.XOfYOf(Picture1, P));
    d.Line(Picture2, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture2});
    d.Dots(ThinPen(Red), ColorBrush(Red), {AImage});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(Picture1), -17, -50, "a'"), LabelNear(d.At(Picture2), -7, -50, "b'"),
            LabelNear(d.At(AImage), 10, -12, "A'")});
}

void PointB1() {
    using namespace PlanOfAB;
    d.Dots(ThinPen(Red), ColorBrush(Red), {B1});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(B1), -4, -25, "B")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(B1), 7, -15, "1")});
    Text15_10Page2();
}

void RayFromB1() {
    using namespace PlanOfAB;
    const Pt four = d.XOfYOf(B1, PlanBaseLeft);
    Select(ThickPen(DarkBlue));
    Line(d.At(B1), four);
    d.Line(S1, B1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan3});
    Dot(four);
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(B1), 33, 50, "c"), LabelNear(d.At(B1), -15, 50, "d")});
    Labels(PointNumberHeight, Times, Regular, {LabelNear(four, -8, 3, "4"), LabelNear(d.At(Plan3), -8, 3, "3")});
}

void RaisedBaseLine() {
    using namespace PlanOfAB;
    const Pt kbar = d.XOfYOf(PictureBaseLeft, RaisedBaseEnd);
    Select(ThinPen(Black));
    Line(kbar, d.At(RaisedBaseEnd));
    Line(MovedBy(d.At(RaisedBaseEnd), -40, 6), MovedBy(d.At(RaisedBaseEnd), -30, 6));
    Line(MovedBy(d.XOfYOf(PictureBaseLeft, PlanBaseLeft), 5, 0),
         MovedBy(d.XOfYOf(PictureBaseLeft, RaisedBaseEnd), 5, 0));
    Line(MovedBy(kbar, 11, -20), MovedBy(kbar, 21, -20));
    Select(ThinPen(DarkBlue));
    Line(d.At(PictureP1), MovedBy(d.XOfYOf(PictureP1, RaisedBaseEnd), 0, -25));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture3, Picture4});
    Select(ColorBrush(DarkBlue));
    Dot(d.XOfYOf(P, RaisedBaseEnd));
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Picture3), -4, 3, "3"), LabelNear(d.At(Picture4), -4, 3, "4")});
    const Pt n = d.XOfYOf(PictureBaseLeft, PlanBaseLeft);
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(RaisedBaseEnd), -40, 6, "P"), LabelNear(n, -8, -50, "n"), LabelNear(kbar, 12, -20, "k")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(RaisedBaseEnd), -30, 16, "1")});
}

void PerspectiveOfB() {
    using namespace PlanOfAB;
    d.Line(ThickPen(DarkBlue), Picture4, P);
    Line(d.At(Picture3), d.XOfYOf(Picture3, P));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture3, Picture4});
    d.Dots(ThinPen(Red), ColorBrush(Red), {BImage});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(BImage), 8, 20, "c'"), LabelNear(d.At(BImage), -40, 20, "d'"),
            LabelNear(d.At(BImage), -20, -10, "B'")});
}

void FarHorizonPage() {
    using namespace PlanOfAB;
    WhiteToRightEdge(0, 0, 200);
    Text15_10Page3();
}

// --------------------------- drawing 3: the horizon beyond the drawing
// The radii |q1 q2| of the three pairs of compass arcs (over 1-2, 3-4 and
// 5-6), the slope q of the lines they run on to, and the slope of S1 L1
// whose angle step 13 marks.
double ArcRadius12, ArcRadius34, ArcRadius56, QSlope, SidelineSlope;

void ComputeFarHorizon() {
    using namespace FarHorizon;
    const double ss1 = 170, delta = 0.23 * 170;
    const double t = ss1 / std::tan(Radians(60));
    d.Set(PlanBaseLeft, 20, 290);
    d.Set(PlanBaseRight, X[PlanBaseLeft] + 350, Y[PlanBaseLeft]);
    d.Set(PictureBaseLeft, X[PlanBaseRight] + 50, Y[PlanBaseLeft] + 200);
    d.Set(PictureBaseRight, X[PictureBaseLeft] + 350, Y[PictureBaseLeft]);
    d.Set(S1, X[PlanBaseLeft] + 170, Y[PlanBaseLeft] + 75);
    d.Set(PlanP1, X[S1], Y[PlanBaseLeft]);
    d.Set(PictureP1, X[PictureBaseLeft] + 170, Y[PictureBaseLeft]);
    d.Set(A1, X[PlanBaseRight] - 30, Y[PlanBaseLeft] - 70);
    d.Set(B1, X[PlanBaseLeft] + 60, Y[PlanBaseLeft] - 110);
    d.Set(C1, X[S1] + 20, Y[PlanBaseLeft] - 130);
    d.Set(STurned, X[S1], Y[S1] + ss1);
    d.Set(N, X[S1] + t, Y[S1]);
    d.Set(M, X[S1] - t, Y[S1]);
    const double carry = X[PictureP1] - X[S1];
    // Where the line through i and j meets k (y = Y[PlanBaseLeft]).
    auto onK = [](int into, int i, int j) {
        d.Meet(into, i, d.Slope(i, j), PlanBaseLeft, 0);
        Y[into] = Y[PlanBaseLeft];
    };
    // The upper meet of the circles of radius |a b| about a and b.
    auto apex = [](int into, int a, int b) {
        const double r = X[a] - X[b];
        const Crossings intoCrossings = IntersectCircles({X[a], Y[a]}, r, {X[b], Y[b]}, r);
        d.Set(into, intoCrossings.b);
        return r;
    };
    onK(Plan2, A1, N);
    onK(Plan1, A1, M);
    d.Set(Picture2, X[Plan2] + carry, Y[PictureBaseLeft]);
    d.Set(Picture1, X[Plan1] + carry, Y[PictureBaseLeft]);
    ArcRadius12 = apex(AImage, Picture2, Picture1);
    d.Set(ArcGuide, X[AImage] - 20, Y[AImage]);
    onK(Plan4, B1, N);
    onK(Plan3, B1, M);
    d.Set(Picture4, X[Plan4] + carry, Y[PictureBaseLeft]);
    d.Set(Picture3, X[Plan3] + carry, Y[PictureBaseLeft]);
    ArcRadius34 = apex(BImage, Picture4, Picture3);
    d.Set(DeltaMark, X[S1], 0.23 * Y[S1] + 0.77 * Y[STurned]);
    SidelineSlope = d.Slope(STurned, N);
    d.Meet(NBar, DeltaMark, SidelineSlope, S1, 0);
    Y[NBar] = Y[S1];
    d.Set(MBar, 2 * X[S1] - X[NBar], Y[S1]);
    onK(Plan6, C1, NBar);
    onK(Plan5, C1, MBar);
    d.Set(Picture6, X[Plan6] + carry, Y[PictureBaseLeft] - delta);
    d.Set(Picture5, X[Plan5] + carry, Y[PictureBaseLeft] - delta);
    ArcRadius56 = apex(CImage, Picture6, Picture5);
    d.Set(PictureDelta, X[PictureBaseLeft] + 40, Y[PictureBaseLeft] - 8);
    QSlope = d.Slope(Picture1, ArcGuide);
}

// The two compass arcs over the base-line points q1 ("1", "3", "5") and
// q2 ("2", "4", "6") of radius r = |q1 q2|, crossing at the apex and
// running on to the lines of slope -+q (QSlope).
void CompassArcs(int q1, int q2, double r) {
    Select(ThinPen(DarkBlue));
    const Pt a = d.At(q2), b = d.At(q1);
    DrawEllipseArcBetweenSlopes(a.x, a.y, d.Length(r), d.Length(r), -QSlope, 0, FirstToSecond);
    DrawEllipseArcBetweenSlopes(b.x, b.y, d.Length(r), d.Length(r), 0, QSlope, FirstToFirst);
}

void FarHorizonFrame() {
    using namespace FarHorizon;
    ClearScreen();
    ComputeFarHorizon();
    d.Line(ThickPen(Black), PlanBaseLeft, PlanBaseRight);
    d.Line(PictureBaseLeft, PictureBaseRight);
    d.Line(ThinPen(DarkBlue), S1, PlanP1);
    Select(ColorBrush(DarkBlue));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, PlanP1, PictureP1});
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, B1, C1});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(PlanBaseLeft), 8, 3, "k"), LabelNear(d.At(PictureBaseLeft), 8, 3, "k"),
            LabelNear(d.At(A1), -3, -25, "A"), LabelNear(d.At(B1), -3, -25, "B"), LabelNear(d.At(C1), -3, -25, "C"),
            LabelNear(d.At(S1), 7, 3, "S"), LabelNear(d.At(PlanP1), -19, 2, "P"),
            LabelNear(d.At(PictureP1), -13, 4, "P")});
    Labels(IndexHeight, Times, Regular,
           {LabelNear(d.At(A1), 8, -15, "1"), LabelNear(d.At(B1), 8, -15, "1"), LabelNear(d.At(C1), 8, -15, "1"),
            LabelNear(d.At(S1), 17, 13, "1"), LabelNear(d.At(PlanP1), -10, 12, "1"),
            LabelNear(d.At(PictureP1), -4, 14, "1")});
    Text15_10Page4();
}

void PlanLineP() {
    using namespace FarHorizon;
    Select(ThickPen(DarkBlue));
    Line(d.XOfYOf(PlanBaseLeft, S1), d.XOfYOf(PlanBaseRight, S1));
    const Pt p = d.XOfYOf(PlanBaseLeft, S1);
    Labels(PointLabelHeight, Times, Italic, {LabelNear(p, 8, 0, "p")});
    Text15_10Page5();
}

void S1Turned() {
    using namespace FarHorizon;
    d.Line(ThinPen(DarkBlue), S1, STurned);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {STurned});
    Select(ThinPen(Black));
    Line(MovedBy(d.At(STurned), -20, -8), MovedBy(d.At(STurned), -10, -8));
    Line(d.At(STurned), MovedBy(d.At(STurned), 122, 0));
    Line(MovedBy(d.At(STurned), 115, 0), MovedBy(d.XOfYOf(STurned, S1), 115, 0));
    Line(MovedBy(d.At(STurned), 115, -60), MovedBy(d.At(STurned), 175, -60));
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(STurned), -20, -8, "S"), LabelNear(d.At(STurned), 130, -85, "|PP|")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(STurned), 156, -75, "1")});
}

void AnglesAtNAndM() {
    using namespace FarHorizon;
    Select(ThickPen(Black));
    const Pt n = d.At(N), m = d.At(M);
    DrawEllipseArcBetweenSlopes(n.x, n.y, d.Length(12), d.Length(12), 0, SidelineSlope, SecondToSecond);
    DrawEllipseArcBetweenSlopes(m.x, m.y, d.Length(12), d.Length(12), -SidelineSlope, 0, SecondToFirst);
    d.Line(ThinPen(DarkBlue), STurned, N);
    d.Line(STurned, M);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(M), -17, 2, "M"), LabelNear(d.At(N), 1, 2, "N")});
}

void LineA1ToN() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), A1, N);
    d.Line(A1, M);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M, Plan2, Plan1});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Plan2), -7, -17, "2"), LabelNear(d.At(Plan1), -7, -17, "1")});
    Text15_10Page6();
}

void Points1And2OnPicture() {
    using namespace FarHorizon;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture2, Picture1});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Picture2), -2, 3, "2"), LabelNear(d.At(Picture1), -2, 3, "1")});
}

void CompassArcs12() {
    using namespace FarHorizon;
    CompassArcs(Picture1, Picture2, ArcRadius12);
    d.Dots(ThinPen(Red), ColorBrush(Red), {AImage});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture2, Picture1});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(AImage), -3, -22, "A'")});
}

void LineB1ToN() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), B1, N);
    d.Line(B1, M);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M, Plan4, Plan3});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Plan4), -2, -18, "4"), LabelNear(d.At(Plan3), 5, -17, "3")});
}

void Points3And4OnPicture() {
    using namespace FarHorizon;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture4, Picture3});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Picture4), -1, 3, "4"), LabelNear(d.At(Picture3), -2, 3, "3")});
}

void CompassArcs34() {
    using namespace FarHorizon;
    CompassArcs(Picture3, Picture4, ArcRadius34);
    d.Dots(ThinPen(Red), ColorBrush(Red), {BImage});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture4, Picture3});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(BImage), -3, -22, "B'")});
}

void DistanceDelta() {
    using namespace FarHorizon;
    Select(ThinPen(Black));
    Line(d.At(DeltaMark), MovedBy(d.At(DeltaMark), 60, 0));
    Line(MovedBy(d.At(DeltaMark), 53, 0), MovedBy(d.XOfYOf(DeltaMark, STurned), 53, 0));
    Line(MovedBy(d.XOfYOf(DeltaMark, STurned), 53, -15), MovedBy(d.XOfYOf(DeltaMark, STurned), 80, -15));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DeltaMark});
    const Pt at = d.XOfYOf(DeltaMark, STurned);
    Labels(DeltaHeight, Symbol, Regular, {LabelNear(at, 65, -35, "D")});
    Text15_10Page7();
}

void BarredM() {
    using namespace FarHorizon;
    LabelBar(d.At(MBar), 16, 32, 4);
    LabelBar(d.At(NBar), -22, -8, 4);
    d.Line(ThinPen(DarkBlue), DeltaMark, NBar);
    d.Line(DeltaMark, MBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DeltaMark, NBar, MBar});
    Labels(NewPlaneLetterHeight, Times, Italic,
           {LabelNear(d.At(MBar), 16, 4, "M"), LabelNear(d.At(NBar), -22, 4, "N")});
}

void LineC1ToNBar() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), C1, NBar);
    d.Line(C1, MBar);
    d.Dots(ThinPen(Red), ColorBrush(Red), {C1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NBar, MBar, Plan6, Plan5});
    Labels(PointNumberHeight, Times, Regular, {LabelNear(d.At(Plan6), -9, 3, "6"), LabelNear(d.At(Plan5), 2, 3, "5")});
}

void DeltaOnPicture() {
    using namespace FarHorizon;
    Select(ThinPen(Black));
    Line(d.XOfYOf(PictureDelta, PictureBaseLeft), d.XOfYOf(PictureDelta, Picture5));
    Line(d.At(PictureDelta), MovedBy(d.At(PictureDelta), -30, 0));
    Select(ThickPen(Black));
    Line(d.XOfYOf(PictureBaseLeft, Picture5), d.XOfYOf(PictureBaseRight, Picture5));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(d.At(PictureP1), d.XOfYOf(PictureP1, Picture5));
    Dot(d.XOfYOf(PictureP1, Picture5), 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture6, Picture5});
    Labels(PointNumberHeight, Times, Regular,
           {LabelNear(d.At(Picture6), -3, 3, "6"), LabelNear(d.At(Picture5), -3, 3, "5")});
    Labels(DeltaHeight, Symbol, Regular, {LabelNear(d.At(PictureDelta), -25, -20, "D")});
}

void CompassArcs56() {
    using namespace FarHorizon;
    CompassArcs(Picture5, Picture6, ArcRadius56);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture6, Picture5});
    d.Dots(ThinPen(Red), ColorBrush(Red), {CImage});
    Labels(PointLabelHeight, Times, Italic, {LabelNear(d.At(CImage), -5, -22, "C'")});
    Text15_10Page8();
}

const StepRoutine Steps[] = {SpatialSketchOfA,
                             PlanAndPictureFrame,
                             RayFromAToS1,
                             Points1And2,
                             PerspectiveOfA,
                             PointB1,
                             RayFromB1,
                             RaisedBaseLine,
                             PerspectiveOfB,
                             FarHorizonPage,
                             FarHorizonFrame,
                             PlanLineP,
                             S1Turned,
                             AnglesAtNAndM,
                             LineA1ToN,
                             Points1And2OnPicture,
                             CompassArcs12,
                             LineB1ToN,
                             Points3And4OnPicture,
                             CompassArcs34,
                             DistanceDelta,
                             BarredM,
                             LineC1ToNBar,
                             DeltaOnPicture,
                             CompassArcs56};

}  // namespace

void Illustration15_10() { RunStep(Steps); }
