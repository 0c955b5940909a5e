// Illustration 15.10: the perspective of a point by change of the object
// plane.  A spatial sketch (step 0), the plan and the picture of a point A
// of the object plane and of a point B above it (steps 1-9), and the same
// with the horizon beyond the drawing, by compass arcs over the base line
// (steps 10-24).  Points in design units in tx, ty; each drawing's later
// steps draw from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// Pens and brushes of the palette.
constexpr Brush PlaneBrush = TanBrush;
constexpr Brush SigmaBrush = PaleGreenBrush;

// The label fonts: height, face, style.
#define F1 19, Times, Italic    // letters of points and lines
#define F2 13, Times, Regular   // subscripts "1", "2"
#define F3 15, Times, Regular   // numbers of construction points
#define F4 14, Times, Regular   // subscripts of Π
#define F5 24, Symbol, Regular  // "P": Π
#define F6 21, Symbol, Regular  // "S": Σ
#define F7 18, Symbol, Regular  // "D": Δ
#define F8 18, Times, Italic    // "M", "N" of the new plane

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
    d.Set(PlaneDepthEnd, tx[PlaneOrigin] + L3, ty[PlaneOrigin] - L4);
    d.Set(PlaneFarCorner, tx[PlaneDepthEnd] + L4, ty[PlaneDepthEnd] + L5);
    d.Set(PlaneSideEnd, tx[PlaneFarCorner] - L3, ty[PlaneFarCorner] + L4);
    d.Set(BaseStart, 0.6 * tx[PlaneOrigin] + 0.4 * tx[PlaneDepthEnd], 0.6 * ty[PlaneOrigin] + 0.4 * ty[PlaneDepthEnd]);
    d.Set(BaseEnd, 0.6 * tx[PlaneSideEnd] + 0.4 * tx[PlaneFarCorner],
          0.6 * ty[PlaneSideEnd] + 0.4 * ty[PlaneFarCorner]);
    d.Set(PictureTopEnd, tx[BaseEnd], ty[BaseEnd] - L6);
    d.Set(PictureTopStart, tx[PictureTopEnd] - L4, ty[PictureTopEnd] - L5);
    d.Set(S1, tx[PlaneOrigin] + L7, ty[PlaneOrigin] + L8);
    d.Set(S, tx[S1], ty[S1] - L9);
    const double dk = d.Slope(PlaneOrigin, PlaneDepthEnd);  // perpendicular to the picture plane
    const double s = d.Slope(BaseEnd, BaseStart);           // along k
    d.Meet(P1, BaseStart, s, S1, dk);
    d.Set(P, tx[P1], ty[P1] - L9);
    d.Set(HorizonStart, tx[BaseStart], ty[BaseStart] - L9);
    d.Set(HorizonEnd, tx[BaseEnd], ty[BaseEnd] - L9);
    d.Set(L, 0.4 * tx[HorizonStart] + 0.6 * tx[HorizonEnd], 0.4 * ty[HorizonStart] + 0.6 * ty[HorizonEnd]);
    d.Set(Point1, 0.4 * tx[BaseStart] + 0.6 * tx[BaseEnd], 0.4 * ty[BaseStart] + 0.6 * ty[BaseEnd]);
    d.Set(Sigma1Corner, tx[S] + 2.4 * (tx[L] - tx[S]), ty[S] + 2.4 * (ty[L] - ty[S]));
    d.Set(A, tx[S1] + 2.4 * (tx[Point1] - tx[S1]), ty[S1] + 2.4 * (ty[Point1] - ty[S1]));
    d.Meet(AOnS1Line, A, dk, S1, s);
    const double e = d.Slope(AOnS1Line, S);
    d.Meet(Sigma2Corner, A, e, S, dk);
    d.Meet(Point2, A, dk, BaseStart, s);
    d.Set(AImage, tx[Point1], ty[Point2] + e * (tx[Point1] - tx[Point2]));
    CopyTableToDevice(0, 49);
}

void SpatialSketchOfA() {
    using namespace SpatialSketch;
    SetCaption("    15.10    Перспектива  точки");
    ComputeSketch();
    Select(ThinPen(White));
    Select(SigmaBrush);
    PolygonOf({DevicePt(S), DevicePt(Sigma2Corner), DevicePt(A), DevicePt(AOnS1Line)});
    PolygonOf({DevicePt(S), DevicePt(Sigma1Corner), DevicePt(A), DevicePt(S1)});
    Select(PlaneBrush);
    PolygonOf({DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner), DevicePt(PlaneSideEnd)});
    PolygonOf({DevicePt(BaseStart), DevicePt(BaseEnd), DevicePt(PictureTopEnd), DevicePt(PictureTopStart)});
    Line(ThickPen(Red), DevicePt(S), DevicePt(Sigma2Corner));
    Line(DevicePt(S), DevicePt(Sigma1Corner));
    Line(ThinPen(Red), DevicePt(S), DevicePt(A));
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
    Line(DevicePt(P), DevicePt(P, 0, 40));
    Line(DevicePt(P1), DevicePt(P1, 0, -40));
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Line(DevicePt(L), DevicePt(Point1));
    Line(DevicePt(S1), DevicePt(A));
    Line(DevicePt(A), DevicePt(AOnS1Line));
    Line(DevicePt(Point2), DevicePt(P));
    Path(ThinPen(DarkBlue), {DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner),
                             DevicePt(PlaneSideEnd), DevicePt(PlaneOrigin)});
    Path(ThinPen(DarkBlue),
         {DevicePt(BaseStart), DevicePt(PictureTopStart), DevicePt(PictureTopEnd), DevicePt(BaseEnd)});
    Line(DevicePt(S1), DevicePt(P1));
    Line(DevicePt(Sigma1Corner), DevicePt(A));
    Line(DevicePt(S), DevicePt(AOnS1Line));
    Line(DevicePt(A), DevicePt(Sigma2Corner));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(L), DevicePt(Point1), DevicePt(A), DevicePt(Point2), DevicePt(AImage)}, 2);
    SelectTextColour(BlackText);
    Labels(F5, {LabelNear(DevicePt(PictureTopStart), -30, 0, "P"), LabelNear(DevicePt(PlaneFarCorner), -75, 32, "P")});
    Labels(F4, {LabelNear(DevicePt(PictureTopStart), -12, 2, "0"), LabelNear(DevicePt(PlaneFarCorner), -58, 45, "1")});
    Labels(F1, {LabelNear(DevicePt(AOnS1Line), 25, -32, "a"), LabelNear(DevicePt(AOnS1Line), 3, -62, "b"),
                LabelNear(DevicePt(P), 3, -22, "P"), LabelNear(DevicePt(S), -16, -10, "S"),
                LabelNear(DevicePt(BaseEnd), 3, 2, "k"), LabelNear(DevicePt(HorizonEnd), 6, -8, "h"),
                LabelNear(DevicePt(S1), -17, -7, "S"), LabelNear(DevicePt(P1), 6, -17, "P"),
                LabelNear(DevicePt(A), 8, -12, "A"), LabelNear(DevicePt(L), 0, -22, "L"),
                LabelNear(DevicePt(AImage), 24, 50, "a'"), LabelNear(DevicePt(AImage), -16, 35, "b'"),
                LabelNear(DevicePt(AImage), 9, -16, "A'")});
    Labels(F6, {LabelNear(DevicePt(Sigma2Corner), -17, 15, "S"), LabelNear(DevicePt(Sigma1Corner), -25, 16, "S")});
    Labels(F2, {LabelNear(DevicePt(S1), -8, 3, "1"), LabelNear(DevicePt(P1), 14, -7, "1"),
                LabelNear(DevicePt(Sigma2Corner), -6, 25, "2"), LabelNear(DevicePt(Sigma1Corner), -14, 26, "1")});
    Labels(F3, {LabelNear(DevicePt(Point2), -17, -9, "2"), LabelNear(DevicePt(Point1), -4, 4, "1")});
    Text15_10Page1();
}

// ----------------------------------- drawing 2: the plan and the picture
void ComputePlanOfAB() {
    using namespace PlanOfAB;
    d.Set(PlanBaseLeft, 20, 430);
    d.Set(PlanBaseRight, tx[PlanBaseLeft] + 350, ty[PlanBaseLeft]);
    d.Set(PictureBaseLeft, tx[PlanBaseRight] + 50, ty[PlanBaseRight]);
    d.Set(PictureBaseRight, tx[PictureBaseLeft] + 350, ty[PictureBaseLeft]);
    d.Set(S1, tx[PlanBaseLeft] + 170, ty[PlanBaseLeft] + 105);
    d.Set(PlanP1, tx[S1], ty[PlanBaseLeft]);
    d.Set(PictureP1, tx[PictureBaseLeft] + 170, ty[PlanBaseLeft]);
    d.Set(P, tx[PictureP1], ty[PictureP1] - 200);
    d.Set(A, tx[PlanP1] + 80, ty[PictureP1] - 150);
    const double carry = tx[PictureP1] - tx[S1];
    d.Set(Plan1, tx[S1] + (ty[PlanBaseLeft] - ty[S1]) / d.Slope(S1, A), ty[PlanBaseLeft]);
    d.Set(Plan2, tx[A], ty[PlanBaseLeft]);
    d.Set(Picture1, tx[Plan1] + carry, ty[Plan1]);
    d.Set(Picture2, tx[Plan2] + carry, ty[Plan2]);
    d.Set(AImage, tx[Picture1], ty[P] + d.Slope(P, Picture2) * (tx[Picture1] - tx[P]));
    d.Set(B1, tx[S1] - 90, ty[PlanBaseLeft] - 110);
    d.Set(Plan3, tx[S1] + (ty[PlanBaseLeft] - ty[S1]) / d.Slope(S1, B1), ty[PlanBaseLeft]);
    d.Set(RaisedBaseEnd, tx[P] + 20, ty[PlanBaseLeft] - 80);
    d.Set(Picture3, tx[Plan3] + carry, ty[RaisedBaseEnd]);
    d.Set(Picture4, tx[B1] + carry, ty[RaisedBaseEnd]);
    d.Set(BImage, tx[Picture3], ty[P] + d.Slope(P, Picture4) * (tx[Picture3] - tx[P]));
    CopyTableToDevice(0, 49);
}

void PlanAndPictureFrame() {
    using namespace PlanOfAB;
    ClearScreen();
    ComputePlanOfAB();
    Line(ThickPen(Black), DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    Line(DevicePt(PictureBaseLeft), DevicePt(PictureBaseRight));
    Line(DeviceXY(PictureBaseLeft, P), DeviceXY(PictureBaseRight, P));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(PlanP1));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(PictureP1), DevicePt(PictureP1, 0, -25));
    Line(DevicePt(P), DevicePt(P, 0, 25));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1), DevicePt(PlanP1), DevicePt(PictureP1), DevicePt(P)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A)});
    const Pt h = DeviceXY(PictureBaseLeft, P);
    Labels(F1, {LabelNear(DevicePt(PlanBaseLeft), 8, 2, "k"), LabelNear(DevicePt(PictureBaseLeft), 12, 2, "k"),
                LabelNear(DevicePt(S1), 10, -8, "S"), LabelNear(DevicePt(PlanP1), -4, -25, "P"),
                LabelNear(DevicePt(A), -6, -25, "A = A"), LabelNear(DevicePt(PictureP1), -4, 4, "P"),
                LabelNear(DevicePt(P), -4, -23, "P")});
    Labels(F1, {LabelNear(h, 6, -20, "h")});
    Labels(F2, {LabelNear(DevicePt(S1), 20, 2, "1"), LabelNear(DevicePt(PlanP1), 6, -15, "1"),
                LabelNear(DevicePt(A), 35, -15, "1"), LabelNear(DevicePt(PictureP1), 6, 14, "1")});
    Text15_10Page1();
}

void RayFromAToS1() {
    using namespace PlanOfAB;
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(S1));
    Line(DevicePt(A), DevicePt(Plan2));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Plan1), DevicePt(Plan2)});
    Labels(F1, {LabelNear(DevicePt(A), -35, 60, "a"), LabelNear(DevicePt(A), 8, 60, "b")});
    Labels(F3, {LabelNear(DevicePt(Plan1), 4, 3, "1"), LabelNear(DevicePt(Plan2), 4, 3, "2")});
}

void Points1And2() {
    using namespace PlanOfAB;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture1), DevicePt(Picture2)});
    Labels(F3, {LabelNear(DevicePt(Picture1), 4, 3, "1"), LabelNear(DevicePt(Picture2), 4, 3, "2")});
}

void PerspectiveOfA() {
    using namespace PlanOfAB;
    Select(ThickPen(DarkBlue));
    Line(DevicePt(Picture1), DeviceXY(Picture1, P));
    Line(DevicePt(Picture2), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture1), DevicePt(Picture2)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(AImage)});
    Labels(F1, {LabelNear(DevicePt(Picture1), -17, -50, "a'"), LabelNear(DevicePt(Picture2), -7, -50, "b'"),
                LabelNear(DevicePt(AImage), 10, -12, "A'")});
}

void PointB1() {
    using namespace PlanOfAB;
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(B1)});
    Labels(F1, {LabelNear(DevicePt(B1), -4, -25, "B")});
    Labels(F2, {LabelNear(DevicePt(B1), 7, -15, "1")});
    Text15_10Page2();
}

void RayFromB1() {
    using namespace PlanOfAB;
    const Pt four = DeviceXY(B1, PlanBaseLeft);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(B1), four);
    Line(DevicePt(S1), DevicePt(B1));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(B1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Plan3)});
    Dot(four);
    Labels(F1, {LabelNear(DevicePt(B1), 33, 50, "c"), LabelNear(DevicePt(B1), -15, 50, "d")});
    Labels(F3, {LabelNear(four, -8, 3, "4"), LabelNear(DevicePt(Plan3), -8, 3, "3")});
}

void RaisedBaseLine() {
    using namespace PlanOfAB;
    const Pt kbar = DeviceXY(PictureBaseLeft, RaisedBaseEnd);
    Select(ThinPen(Black));
    Line(kbar, DevicePt(RaisedBaseEnd));
    Line(DevicePt(RaisedBaseEnd, -40, 6), DevicePt(RaisedBaseEnd, -30, 6));
    Line({DevicePt(PictureBaseLeft).x + Sx(5), DevicePt(PlanBaseLeft).y},
         {DevicePt(PictureBaseLeft).x + Sx(5), DevicePt(RaisedBaseEnd).y});
    Line({kbar.x + Sx(11), kbar.y - Sy(20)}, {kbar.x + Sx(21), kbar.y - Sy(20)});
    Select(ThinPen(DarkBlue));
    Line(DevicePt(PictureP1), {DevicePt(PictureP1).x, DevicePt(RaisedBaseEnd).y - Sy(25)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture3), DevicePt(Picture4)});
    Select(ColorBrush(DarkBlue));
    Dot(DeviceXY(P, RaisedBaseEnd));
    Labels(F3, {LabelNear(DevicePt(Picture3), -4, 3, "3"), LabelNear(DevicePt(Picture4), -4, 3, "4")});
    const Pt n = DeviceXY(PictureBaseLeft, PlanBaseLeft);
    Labels(F1, {LabelNear(DevicePt(RaisedBaseEnd), -40, 6, "P"), LabelNear(n, -8, -50, "n"),
                LabelNear(kbar, 12, -20, "k")});
    Labels(F2, {LabelNear(DevicePt(RaisedBaseEnd), -30, 16, "1")});
}

void PerspectiveOfB() {
    using namespace PlanOfAB;
    Line(ThickPen(DarkBlue), DevicePt(Picture4), DevicePt(P));
    Line(DevicePt(Picture3), DeviceXY(Picture3, P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture3), DevicePt(Picture4)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(BImage)});
    Labels(F1, {LabelNear(DevicePt(BImage), 8, 20, "c'"), LabelNear(DevicePt(BImage), -40, 20, "d'"),
                LabelNear(DevicePt(BImage), -20, -10, "B'")});
}

void FarHorizonPage() {
    using namespace PlanOfAB;
    WhiteRectPx(0, 0, ScreenWidth, Trunc(200 * Sy()));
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
    d.Set(PlanBaseRight, tx[PlanBaseLeft] + 350, ty[PlanBaseLeft]);
    d.Set(PictureBaseLeft, tx[PlanBaseRight] + 50, ty[PlanBaseLeft] + 200);
    d.Set(PictureBaseRight, tx[PictureBaseLeft] + 350, ty[PictureBaseLeft]);
    d.Set(S1, tx[PlanBaseLeft] + 170, ty[PlanBaseLeft] + 75);
    d.Set(PlanP1, tx[S1], ty[PlanBaseLeft]);
    d.Set(PictureP1, tx[PictureBaseLeft] + 170, ty[PictureBaseLeft]);
    d.Set(A1, tx[PlanBaseRight] - 30, ty[PlanBaseLeft] - 70);
    d.Set(B1, tx[PlanBaseLeft] + 60, ty[PlanBaseLeft] - 110);
    d.Set(C1, tx[S1] + 20, ty[PlanBaseLeft] - 130);
    d.Set(STurned, tx[S1], ty[S1] + ss1);
    d.Set(N, tx[S1] + t, ty[S1]);
    d.Set(M, tx[S1] - t, ty[S1]);
    const double carry = tx[PictureP1] - tx[S1];
    // Where the line through i and j meets k (y = ty[PlanBaseLeft]).
    auto onK = [](int into, int i, int j) {
        d.Meet(into, i, d.Slope(i, j), PlanBaseLeft, 0);
        ty[into] = ty[PlanBaseLeft];
    };
    // The upper meet of the circles of radius |a b| about a and b.
    auto apex = [](int into, int a, int b) {
        const double r = tx[a] - tx[b];
        const Crossings intoCrossings = IntersectCircles({tx[a], ty[a]}, r, {tx[b], ty[b]}, r);
        d.Set(into, intoCrossings.b);
        return r;
    };
    onK(Plan2, A1, N);
    onK(Plan1, A1, M);
    d.Set(Picture2, tx[Plan2] + carry, ty[PictureBaseLeft]);
    d.Set(Picture1, tx[Plan1] + carry, ty[PictureBaseLeft]);
    ArcRadius12 = apex(AImage, Picture2, Picture1);
    d.Set(ArcGuide, tx[AImage] - 20, ty[AImage]);
    onK(Plan4, B1, N);
    onK(Plan3, B1, M);
    d.Set(Picture4, tx[Plan4] + carry, ty[PictureBaseLeft]);
    d.Set(Picture3, tx[Plan3] + carry, ty[PictureBaseLeft]);
    ArcRadius34 = apex(BImage, Picture4, Picture3);
    d.Set(DeltaMark, tx[S1], 0.23 * ty[S1] + 0.77 * ty[STurned]);
    SidelineSlope = d.Slope(STurned, N);
    d.Meet(NBar, DeltaMark, SidelineSlope, S1, 0);
    ty[NBar] = ty[S1];
    d.Set(MBar, 2 * tx[S1] - tx[NBar], ty[S1]);
    onK(Plan6, C1, NBar);
    onK(Plan5, C1, MBar);
    d.Set(Picture6, tx[Plan6] + carry, ty[PictureBaseLeft] - delta);
    d.Set(Picture5, tx[Plan5] + carry, ty[PictureBaseLeft] - delta);
    ArcRadius56 = apex(CImage, Picture6, Picture5);
    d.Set(PictureDelta, tx[PictureBaseLeft] + 40, ty[PictureBaseLeft] - 8);
    QSlope = d.Slope(Picture1, ArcGuide);
    CopyTableToDevice(0, 49);
}

// The two compass arcs over the base-line points q1 ("1", "3", "5") and
// q2 ("2", "4", "6") of radius r = |q1 q2|, crossing at the apex and
// running on to the lines of slope -+q (QSlope).
void CompassArcs(int q1, int q2, double r) {
    Select(ThinPen(DarkBlue));
    const Pt a = DevicePt(q2), b = DevicePt(q1);
    DrawEllipseArcBetweenSlopes(a.x, a.y, Sx(r), Sy(r), -QSlope, 0, FirstToSecond);
    DrawEllipseArcBetweenSlopes(b.x, b.y, Sx(r), Sy(r), 0, QSlope, FirstToFirst);
}

void FarHorizonFrame() {
    using namespace FarHorizon;
    ClearScreen();
    ComputeFarHorizon();
    Line(ThickPen(Black), DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    Line(DevicePt(PictureBaseLeft), DevicePt(PictureBaseRight));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(PlanP1));
    Select(ColorBrush(DarkBlue));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1), DevicePt(PlanP1), DevicePt(PictureP1)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A1), DevicePt(B1), DevicePt(C1)});
    Labels(F1, {LabelNear(DevicePt(PlanBaseLeft), 8, 3, "k"), LabelNear(DevicePt(PictureBaseLeft), 8, 3, "k"),
                LabelNear(DevicePt(A1), -3, -25, "A"), LabelNear(DevicePt(B1), -3, -25, "B"),
                LabelNear(DevicePt(C1), -3, -25, "C"), LabelNear(DevicePt(S1), 7, 3, "S"),
                LabelNear(DevicePt(PlanP1), -19, 2, "P"), LabelNear(DevicePt(PictureP1), -13, 4, "P")});
    Labels(F2, {LabelNear(DevicePt(A1), 8, -15, "1"), LabelNear(DevicePt(B1), 8, -15, "1"),
                LabelNear(DevicePt(C1), 8, -15, "1"), LabelNear(DevicePt(S1), 17, 13, "1"),
                LabelNear(DevicePt(PlanP1), -10, 12, "1"), LabelNear(DevicePt(PictureP1), -4, 14, "1")});
    Text15_10Page4();
}

void PlanLineP() {
    using namespace FarHorizon;
    Select(ThickPen(DarkBlue));
    Line(DeviceXY(PlanBaseLeft, S1), DeviceXY(PlanBaseRight, S1));
    const Pt p = DeviceXY(PlanBaseLeft, S1);
    Labels(F1, {LabelNear(p, 8, 0, "p")});
    Text15_10Page5();
}

void S1Turned() {
    using namespace FarHorizon;
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(STurned));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(STurned)});
    Select(ThinPen(Black));
    Line(DevicePt(STurned, -20, -8), DevicePt(STurned, -10, -8));
    Line(DevicePt(STurned), DevicePt(STurned, 122, 0));
    Line(DevicePt(STurned, 115, 0), {DevicePt(STurned).x + Sx(115), DevicePt(S1).y});
    Line(DevicePt(STurned, 115, -60), DevicePt(STurned, 175, -60));
    Labels(F1, {LabelNear(DevicePt(STurned), -20, -8, "S"), LabelNear(DevicePt(STurned), 130, -85, "| PP |")});
    Labels(F2, {LabelNear(DevicePt(STurned), 156, -75, "1")});
}

void AnglesAtNAndM() {
    using namespace FarHorizon;
    Select(ThickPen(Black));
    const Pt n = DevicePt(N), m = DevicePt(M);
    DrawEllipseArcBetweenSlopes(n.x, n.y, Sx(12), Sy(12), 0, SidelineSlope, SecondToSecond);
    DrawEllipseArcBetweenSlopes(m.x, m.y, Sx(12), Sy(12), -SidelineSlope, 0, SecondToFirst);
    Line(ThinPen(DarkBlue), DevicePt(STurned), DevicePt(N));
    Line(DevicePt(STurned), DevicePt(M));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(M)});
    Labels(F1, {LabelNear(DevicePt(M), -17, 2, "M"), LabelNear(DevicePt(N), 1, 2, "N")});
}

void LineA1ToN() {
    using namespace FarHorizon;
    Line(ThickPen(DarkBlue), DevicePt(A1), DevicePt(N));
    Line(DevicePt(A1), DevicePt(M));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(M), DevicePt(Plan2), DevicePt(Plan1)});
    Labels(F3, {LabelNear(DevicePt(Plan2), -7, -17, "2"), LabelNear(DevicePt(Plan1), -7, -17, "1")});
    Text15_10Page6();
}

void Points1And2OnPicture() {
    using namespace FarHorizon;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture2), DevicePt(Picture1)});
    Labels(F3, {LabelNear(DevicePt(Picture2), -2, 3, "2"), LabelNear(DevicePt(Picture1), -2, 3, "1")});
}

void CompassArcs12() {
    using namespace FarHorizon;
    CompassArcs(Picture1, Picture2, ArcRadius12);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(AImage)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture2), DevicePt(Picture1)});
    Labels(F1, {LabelNear(DevicePt(AImage), -3, -22, "A'")});
}

void LineB1ToN() {
    using namespace FarHorizon;
    Line(ThickPen(DarkBlue), DevicePt(B1), DevicePt(N));
    Line(DevicePt(B1), DevicePt(M));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(B1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(M), DevicePt(Plan4), DevicePt(Plan3)});
    Labels(F3, {LabelNear(DevicePt(Plan4), -2, -18, "4"), LabelNear(DevicePt(Plan3), 5, -17, "3")});
}

void Points3And4OnPicture() {
    using namespace FarHorizon;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture4), DevicePt(Picture3)});
    Labels(F3, {LabelNear(DevicePt(Picture4), -1, 3, "4"), LabelNear(DevicePt(Picture3), -2, 3, "3")});
}

void CompassArcs34() {
    using namespace FarHorizon;
    CompassArcs(Picture3, Picture4, ArcRadius34);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(BImage)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture4), DevicePt(Picture3)});
    Labels(F1, {LabelNear(DevicePt(BImage), -3, -22, "B'")});
}

void DistanceDelta() {
    using namespace FarHorizon;
    Select(ThinPen(Black));
    Line(DevicePt(DeltaMark), DevicePt(DeltaMark, 60, 0));
    const double x = DevicePt(DeltaMark).x + Sx(53);
    Line({x, DevicePt(DeltaMark).y}, {x, DevicePt(STurned).y});
    Line({x, DevicePt(STurned).y - Sy(15)}, {DevicePt(DeltaMark).x + Sx(80), DevicePt(STurned).y - Sy(15)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(DeltaMark)});
    const Pt at = DeviceXY(DeltaMark, STurned);
    Labels(F7, {LabelNear(at, 65, -35, "D")});
    Text15_10Page7();
}

void BarredM() {
    using namespace FarHorizon;
    LabelBar(DevicePt(MBar), 16, 32, 4);
    LabelBar(DevicePt(NBar), -22, -8, 4);
    Line(ThinPen(DarkBlue), DevicePt(DeltaMark), DevicePt(NBar));
    Line(DevicePt(DeltaMark), DevicePt(MBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(DeltaMark), DevicePt(NBar), DevicePt(MBar)});
    Labels(F8, {LabelNear(DevicePt(MBar), 16, 4, "M"), LabelNear(DevicePt(NBar), -22, 4, "N")});
}

void LineC1ToNBar() {
    using namespace FarHorizon;
    Line(ThickPen(DarkBlue), DevicePt(C1), DevicePt(NBar));
    Line(DevicePt(C1), DevicePt(MBar));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(C1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NBar), DevicePt(MBar), DevicePt(Plan6), DevicePt(Plan5)});
    Labels(F3, {LabelNear(DevicePt(Plan6), -9, 3, "6"), LabelNear(DevicePt(Plan5), 2, 3, "5")});
}

void DeltaOnPicture() {
    using namespace FarHorizon;
    Select(ThinPen(Black));
    Line(DeviceXY(PictureDelta, PictureBaseLeft), DeviceXY(PictureDelta, Picture5));
    Line(DevicePt(PictureDelta), DevicePt(PictureDelta, -30, 0));
    Select(ThickPen(Black));
    Line(DeviceXY(PictureBaseLeft, Picture5), DeviceXY(PictureBaseRight, Picture5));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(PictureP1), DeviceXY(PictureP1, Picture5));
    Dot(DeviceXY(PictureP1, Picture5), 1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture6), DevicePt(Picture5)});
    Labels(F3, {LabelNear(DevicePt(Picture6), -3, 3, "6"), LabelNear(DevicePt(Picture5), -3, 3, "5")});
    Labels(F7, {LabelNear(DevicePt(PictureDelta), -25, -20, "D")});
}

void CompassArcs56() {
    using namespace FarHorizon;
    CompassArcs(Picture5, Picture6, ArcRadius56);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture6), DevicePt(Picture5)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(CImage)});
    Labels(F1, {LabelNear(DevicePt(CImage), -5, -22, "C '")});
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
