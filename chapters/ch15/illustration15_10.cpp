// Illustration 15.10: the perspective of a point by change of the object
// plane.  A spatial sketch (SpatialSketchOfA), the plan and the picture of
// a point A of the object plane and of a point B above it
// (PlanAndPictureFrame to FarHorizonPage), and the same with the horizon
// beyond the drawing, by compass arcs over the base line (FarHorizonFrame
// to CompassArcs56).  Points in design units in the file's own table; each
// drawing's first step computes the points its later steps draw.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

// Each drawing keeps its points in a table of its own.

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
    L = ApparatusPointCount, Point1, Sigma1Corner, A, AOnS1Line, Sigma2Corner, Point2, AImage,   // L on h, point 1 on k, Σ1's far corner, A, where its depth line meets the line through S1 along k, Σ2's corner, point 2 on k, A'
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace SpatialSketch

// Drawing 2: the plan (left) and the picture (right) of the point A of the
// object plane and of B above it, by the points 1-4 on k carried across; B's
// picture by the raised base line k bar.
namespace PlanOfAB {
// clang-format off
enum : int {
    PlanBaseLeft, PlanBaseRight, PictureBaseLeft, PictureBaseRight, S1, PlanP1, PictureP1, P, A,   // k of the plan and of the picture, S1, P1 of the plan, P1 and P of the picture (P's y is h's), A
    Plan1, Plan2, Picture1, Picture2, AImage,   // points 1 and 2 on k in the plan and the picture, A'
    B1, Plan3, RaisedBaseEnd, Picture3, Picture4, BImage,   // B1, point 3 of the plan, the right end of k bar, points 3 and 4 on k bar, B'
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace PlanOfAB

// Drawing 3: the plans A1, B1, C1 with the horizon beyond the drawing: S
// turned down into the plan, the points M and N of the lines from it, the
// pairs 1-2, 3-4, 5-6 on k carried into the picture, where the compass arcs
// over them meet in A', B', C'; Δ and the points M bar, N bar for C.
namespace FarHorizon {
// clang-format off
enum : int {
    PlanBaseLeft, PlanBaseRight, PictureBaseLeft, PictureBaseRight, S1, PlanP1, PictureP1, A1, B1, C1, STurned, N, M,   // k of the plan and of the picture, S1, P1 of the plan and of the picture, A1, B1, C1, S turned down, N, M
    Plan2, Plan1, Picture2, Picture1, AImage, ArcGuide,   // points 2 and 1 in the plan and the picture, A', the arcs' guide
    Plan4, Plan3, Picture4, Picture3, BImage,   // points 4 and 3 in the plan and the picture, B'
    DeltaMark, NBar, MBar, Plan6, Plan5, Picture6, Picture5, CImage, PictureDelta,   // Δ's mark, N bar, M bar, points 6 and 5 in the plan and the picture, C', Δ by the picture
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace FarHorizon

// ------------------------------------------------ drawing 1: the sketch
// The apparatus at the scale 2.3 from (10, 440), in units of the scale: the
// object plane's depth edge 110 across (drawn 1.1 times as long) and 50 up,
// its side edge 50 across and 30 down (drawn 1.5 times as long); k 0.4 of
// the way along the depth edges, the picture 100 high; S1 30 right of and
// 12 below the origin, the eye 80 above it.  L stands 0.6 of the way along
// h, the point 1 as far along k; Σ1 and A reach 2.4 times as far from S and
// S1 as L and 1.
constexpr double SketchScale = 2.3;
constexpr Pt SketchOrigin = {10, 440};
constexpr double DepthAcross = 110, DepthStretch = 1.1, DepthRise = 50, SideDown = 30, SideStretch = 1.5;
constexpr double BaseShare = 0.4, PictureHeight = 100, EyeHeight = 80;
constexpr Pt StandFromOrigin = {30, 12};
constexpr double LShare = 0.6, SigmaReach = 2.4;

void ComputeSketch() {
    using namespace SpatialSketch;
    const double m = SketchScale;
    const double depthAcross = DepthAcross * m * DepthStretch, depthRise = DepthRise * m;
    BuildApparatus(d, {SketchOrigin,
                       {depthAcross, -depthRise},
                       {depthRise, SideDown * m * SideStretch},
                       BaseShare,
                       PictureHeight * m,
                       {StandFromOrigin.x * m, StandFromOrigin.y * m},
                       EyeHeight * m});
    const double dk = d.Slope(PlaneOrigin, PlaneDepthEnd);  // perpendicular to the picture plane
    const double s = d.Slope(BaseEnd, BaseStart);           // along k
    d.PointAt(L, HorizonStart, HorizonEnd, LShare);
    d.PointAt(Point1, BaseStart, BaseEnd, LShare);
    d.PointAt(Sigma1Corner, S, L, SigmaReach);
    d.PointAt(A, S1, Point1, SigmaReach);
    d.Meet(AOnS1Line, A, dk, S1, s);
    const double e = d.Slope(AOnS1Line, S);
    d.Meet(Sigma2Corner, A, e, S, dk);
    d.Meet(Point2, A, dk, BaseStart, s);
    d.Set(AImage, Points[Point1].x, Points[Point2].y + e * (Points[Point1].x - Points[Point2].x));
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
    d.Line(ThickPen(Red), S, Sigma1Corner);
    d.Line(ThinPen(Red), S, A);
    d.Line(EmeraldPen, S, S1);
    d.Tick(P, 0, 0, 0, 40);
    d.Tick(P1, 0, 0, 0, -40);
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    d.Line(ThickPen(DarkBlue), HorizonStart, HorizonEnd);
    d.Line(ThickPen(DarkBlue), L, Point1);
    d.Line(ThickPen(DarkBlue), S1, A);
    d.Line(ThickPen(DarkBlue), A, AOnS1Line);
    d.Line(ThickPen(DarkBlue), Point2, P);
    d.Path(ThinPen(DarkBlue), {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path(ThinPen(DarkBlue), {BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Line(ThinPen(DarkBlue), Sigma1Corner, A);
    d.Line(ThinPen(DarkBlue), S, AOnS1Line);
    d.Line(ThinPen(DarkBlue), A, Sigma2Corner);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, Point1, A, Point2, AImage}, 2);
    SelectTextColour(BlackText);
    d.Labels(PiHeight, Symbol, Regular, {{PictureTopStart, -30, 0, "P"}, {PlaneFarCorner, -75, 32, "P"}});
    d.Labels(PlaneIndexHeight, Times, Regular, {{PictureTopStart, -12, 2, "0"}, {PlaneFarCorner, -58, 45, "1"}});
    d.Labels(PointLabelHeight, Times, Italic,
             {{AOnS1Line, 25, -32, "a"},
              {AOnS1Line, 3, -62, "b"},
              {P, 3, -22, "P"},
              {S, -16, -10, "S"},
              {BaseEnd, 3, 2, "k"},
              {HorizonEnd, 6, -8, "h"},
              {S1, -17, -7, "S"},
              {P1, 6, -17, "P"},
              {A, 8, -12, "A"},
              {L, 0, -22, "L"},
              {AImage, 24, 50, "a'"},
              {AImage, -16, 35, "b'"},
              {AImage, 9, -16, "A'"}});
    d.Labels(SigmaHeight, Symbol, Regular, {{Sigma2Corner, -17, 15, "S"}, {Sigma1Corner, -25, 16, "S"}});
    d.Labels(IndexHeight, Times, Regular,
             {{S1, -8, 3, "1"}, {P1, 14, -7, "1"}, {Sigma2Corner, -6, 25, "2"}, {Sigma1Corner, -14, 26, "1"}});
    d.Labels(PointNumberHeight, Times, Regular, {{Point2, -17, -9, "2"}, {Point1, -4, 4, "1"}});
    Text15_10Page1();
}

// ----------------------------------- drawing 2: the plan and the picture
// The plan's k from (20, 430), 350 long, the picture's k 50 right of it and
// as long; S1 170 along k and 105 below it, the picture's P1 as far along
// its k, the horizon 200 above k; A 80 right of P1 and 150 behind k; B1 90
// left of S1 and 110 behind k, the raised base line k bar 80 above k, to
// 20 right of P.
constexpr Pt PlanBaseStart2 = {20, 430};
constexpr double BaseLength = 350, PictureGap = 50, P1Along = 170, S1BelowK = 105, HorizonAboveK2 = 200;
constexpr Pt AFromP1 = {80, -150};
constexpr double B1LeftOfS1 = 90, B1BehindK = 110, RaisedBaseAboveK = 80, RaisedBaseBeyondP = 20;

void ComputePlanOfAB() {
    using namespace PlanOfAB;
    d.Set(PlanBaseLeft, PlanBaseStart2);
    d.Set(PlanBaseRight, Points[PlanBaseLeft].x + BaseLength, Points[PlanBaseLeft].y);
    d.Set(PictureBaseLeft, Points[PlanBaseRight].x + PictureGap, Points[PlanBaseRight].y);
    d.Set(PictureBaseRight, Points[PictureBaseLeft].x + BaseLength, Points[PictureBaseLeft].y);
    d.Set(S1, Points[PlanBaseLeft].x + P1Along, Points[PlanBaseLeft].y + S1BelowK);
    d.Set(PlanP1, Points[S1].x, Points[PlanBaseLeft].y);
    d.Set(PictureP1, Points[PictureBaseLeft].x + P1Along, Points[PlanBaseLeft].y);
    d.Set(P, Points[PictureP1].x, Points[PictureP1].y - HorizonAboveK2);
    d.Set(A, Points[PlanP1].x + AFromP1.x, Points[PictureP1].y + AFromP1.y);
    const double carry = Points[PictureP1].x - Points[S1].x;
    d.Set(Plan1, PointAtY(d.Stored(S1), d.Slope(S1, A), Points[PlanBaseLeft].y));
    d.Set(Plan2, Points[A].x, Points[PlanBaseLeft].y);
    d.Set(Picture1, Points[Plan1].x + carry, Points[Plan1].y);
    d.Set(Picture2, Points[Plan2].x + carry, Points[Plan2].y);
    d.PointAtX(AImage, P, d.Slope(P, Picture2), Points[Picture1].x);
    d.Set(B1, Points[S1].x - B1LeftOfS1, Points[PlanBaseLeft].y - B1BehindK);
    d.Set(Plan3, PointAtY(d.Stored(S1), d.Slope(S1, B1), Points[PlanBaseLeft].y));
    d.Set(RaisedBaseEnd, Points[P].x + RaisedBaseBeyondP, Points[PlanBaseLeft].y - RaisedBaseAboveK);
    d.Set(Picture3, Points[Plan3].x + carry, Points[RaisedBaseEnd].y);
    d.Set(Picture4, Points[B1].x + carry, Points[RaisedBaseEnd].y);
    d.PointAtX(BImage, P, d.Slope(P, Picture4), Points[Picture3].x);
}

void PlanAndPictureFrame() {
    using namespace PlanOfAB;
    ClearScreen();
    ComputePlanOfAB();
    d.Line(ThickPen(Black), PlanBaseLeft, PlanBaseRight);
    d.Line(ThickPen(Black), PictureBaseLeft, PictureBaseRight);
    d.Line(ThickPen(Black), Pt{Points[PictureBaseLeft].x, Points[P].y}, Pt{Points[PictureBaseRight].x, Points[P].y});
    d.Line(ThinPen(DarkBlue), S1, PlanP1);
    Select(ColorBrush(DarkBlue));
    d.Tick(PictureP1, 0, 0, 0, -25);
    d.Tick(P, 0, 0, 0, 25);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, PlanP1, PictureP1, P});
    d.Dot(A, Red);
    const Pt h{Points[PictureBaseLeft].x, Points[P].y};
    d.Labels(PointLabelHeight, Times, Italic,
             {{PlanBaseLeft, 8, 2, "k"},
              {PictureBaseLeft, 12, 2, "k"},
              {S1, 10, -8, "S"},
              {PlanP1, -4, -25, "P"},
              {A, -6, -25, "A = A"},
              {PictureP1, -4, 4, "P"},
              {P, -4, -23, "P"}});
    d.Labels(PointLabelHeight, Times, Italic, {FreeLabel{h, 6, -20, "h"}});
    d.Labels(IndexHeight, Times, Regular,
             {{S1, 20, 2, "1"}, {PlanP1, 6, -15, "1"}, {A, 35, -15, "1"}, {PictureP1, 6, 14, "1"}});
    Text15_10Page1();
}

void RayFromAToS1() {
    using namespace PlanOfAB;
    d.Line(ThickPen(DarkBlue), A, S1);
    d.Line(ThickPen(DarkBlue), A, Plan2);
    d.Dot(A, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan1, Plan2});
    d.Labels(PointLabelHeight, Times, Italic, {{A, -35, 60, "a"}, {A, 8, 60, "b"}});
    d.Labels(PointNumberHeight, Times, Regular, {{Plan1, 4, 3, "1"}, {Plan2, 4, 3, "2"}});
}

void Points1And2() {
    using namespace PlanOfAB;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture2});
    d.Labels(PointNumberHeight, Times, Regular, {{Picture1, 4, 3, "1"}, {Picture2, 4, 3, "2"}});
}

void PerspectiveOfA() {
    using namespace PlanOfAB;
    d.Line(ThickPen(DarkBlue), d.Stored(Picture1), Pt{Points[Picture1].x, Points[P].y});
    d.Line(ThickPen(DarkBlue), Picture2, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture2});
    d.Dot(AImage, Red);
    d.Labels(PointLabelHeight, Times, Italic,
             {{Picture1, -17, -50, "a'"}, {Picture2, -7, -50, "b'"}, {AImage, 10, -12, "A'"}});
}

void PointB1() {
    using namespace PlanOfAB;
    d.Dot(B1, Red);
    d.Labels(PointLabelHeight, Times, Italic, {{B1, -4, -25, "B"}});
    d.Labels(IndexHeight, Times, Regular, {{B1, 7, -15, "1"}});
    Text15_10Page2();
}

void RayFromB1() {
    using namespace PlanOfAB;
    const Pt four{Points[B1].x, Points[PlanBaseLeft].y};
    d.Line(ThickPen(DarkBlue), d.Stored(B1), four);
    d.Line(ThickPen(DarkBlue), S1, B1);
    d.Dot(B1, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan3});
    d.Dot(four);
    d.Labels(PointLabelHeight, Times, Italic, {{B1, 33, 50, "c"}, {B1, -15, 50, "d"}});
    d.Labels(PointNumberHeight, Times, Regular, {FreeLabel{four, -8, 3, "4"}, FreeLabel{d.Stored(Plan3), -8, 3, "3"}});
}

void RaisedBaseLine() {
    using namespace PlanOfAB;
    const Pt kbar{Points[PictureBaseLeft].x, Points[RaisedBaseEnd].y};
    d.Line(ThinPen(Black), kbar, d.Stored(RaisedBaseEnd));
    d.Tick(RaisedBaseEnd, -40, 6, -30, 6);
    d.Line({Pt{Points[PictureBaseLeft].x, Points[PlanBaseLeft].y}, 5, 0},
           {Pt{Points[PictureBaseLeft].x, Points[RaisedBaseEnd].y}, 5, 0});
    d.Tick(kbar, 11, -20, 21, -20);
    d.Line(ThinPen(DarkBlue), {d.Stored(PictureP1), 0, 0}, {Pt{Points[PictureP1].x, Points[RaisedBaseEnd].y}, 0, -25});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture3, Picture4});
    Select(ColorBrush(DarkBlue));
    d.Dot(Pt{Points[P].x, Points[RaisedBaseEnd].y});
    d.Labels(PointNumberHeight, Times, Regular, {{Picture3, -4, 3, "3"}, {Picture4, -4, 3, "4"}});
    const Pt n{Points[PictureBaseLeft].x, Points[PlanBaseLeft].y};
    d.Labels(
        PointLabelHeight, Times, Italic,
        {FreeLabel{d.Stored(RaisedBaseEnd), -40, 6, "P"}, FreeLabel{n, -8, -50, "n"}, FreeLabel{kbar, 12, -20, "k"}});
    d.Labels(IndexHeight, Times, Regular, {{RaisedBaseEnd, -30, 16, "1"}});
}

void PerspectiveOfB() {
    using namespace PlanOfAB;
    d.Line(ThickPen(DarkBlue), Picture4, P);
    d.Line(ThickPen(DarkBlue), d.Stored(Picture3), Pt{Points[Picture3].x, Points[P].y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture3, Picture4});
    d.Dot(BImage, Red);
    d.Labels(PointLabelHeight, Times, Italic,
             {{BImage, 8, 20, "c'"}, {BImage, -40, 20, "d'"}, {BImage, -20, -10, "B'"}});
}

void FarHorizonPage() {
    using namespace PlanOfAB;
    WhiteToRightEdge(0, 0, 200);
    Text15_10Page3();
}

// --------------------------- drawing 3: the horizon beyond the drawing
// The radius |q1 q2| of a pair of compass arcs (over 1-2, 3-4 and 5-6),
// the slope q of the lines they run on to, and the slope of S1 L1 whose
// angle AnglesAtNAndM marks.
double ArcRadius(int q2, int q1) { return FarHorizon::Points[q2].x - FarHorizon::Points[q1].x; }
double QSlope() { return FarHorizon::d.Slope(FarHorizon::Picture1, FarHorizon::ArcGuide); }
double SidelineSlope() { return FarHorizon::d.Slope(FarHorizon::STurned, FarHorizon::N); }

// The plan's k from (20, 290), as long as drawing 2's, the picture's k 50
// right of it and 200 lower; S1 at drawing 2's distance along k and 75
// below it, the eye 170 above the object plane, the lines to M and N at 60°
// to k; A1 30 left of k's end and 70 behind it, B1 60 along k and 110
// behind, C1 20 right of S1 and 130 behind; C stands 0.23 of the eye's
// height above the object plane.  The arcs' guide runs 20 left of A', Δ's
// name 40 along the picture's k and 8 above it.
constexpr Pt PlanBaseStart3 = {20, 290};
constexpr double PictureBelowPlan = 200, S1BelowK3 = 75, EyeHeight3 = 170, SidelineDegrees = 60;
constexpr Pt A1FromBaseEnd = {-30, -70}, B1FromBaseStart = {60, -110};
constexpr double C1RightOfS1 = 20, C1BehindK = 130, CHeightShare = 0.23;
constexpr double ArcGuideLeft = 20;
constexpr Pt DeltaNameFromBase = {40, -8};

void ComputeFarHorizon() {
    using namespace FarHorizon;
    const double ss1 = EyeHeight3, delta = CHeightShare * EyeHeight3;
    const double t = ss1 / std::tan(Radians(SidelineDegrees));
    d.Set(PlanBaseLeft, PlanBaseStart3);
    d.Set(PlanBaseRight, Points[PlanBaseLeft].x + BaseLength, Points[PlanBaseLeft].y);
    d.Set(PictureBaseLeft, Points[PlanBaseRight].x + PictureGap, Points[PlanBaseLeft].y + PictureBelowPlan);
    d.Set(PictureBaseRight, Points[PictureBaseLeft].x + BaseLength, Points[PictureBaseLeft].y);
    d.Set(S1, Points[PlanBaseLeft].x + P1Along, Points[PlanBaseLeft].y + S1BelowK3);
    d.Set(PlanP1, Points[S1].x, Points[PlanBaseLeft].y);
    d.Set(PictureP1, Points[PictureBaseLeft].x + P1Along, Points[PictureBaseLeft].y);
    d.Set(A1, Points[PlanBaseRight].x + A1FromBaseEnd.x, Points[PlanBaseLeft].y + A1FromBaseEnd.y);
    d.Set(B1, Points[PlanBaseLeft].x + B1FromBaseStart.x, Points[PlanBaseLeft].y + B1FromBaseStart.y);
    d.Set(C1, Points[S1].x + C1RightOfS1, Points[PlanBaseLeft].y - C1BehindK);
    d.Set(STurned, Points[S1].x, Points[S1].y + ss1);
    d.Set(N, Points[S1].x + t, Points[S1].y);
    d.Set(M, Points[S1].x - t, Points[S1].y);
    const double carry = Points[PictureP1].x - Points[S1].x;
    // Where the line through i and j meets k (y = Points[PlanBaseLeft].y).
    auto onK = [](int into, int i, int j) {
        d.Meet(into, i, d.Slope(i, j), PlanBaseLeft, 0);
        Points[into].y = Points[PlanBaseLeft].y;
    };
    // The upper meet of the circles of radius |a b| about a and b.
    auto apex = [](int into, int a, int b) {
        const double r = ArcRadius(a, b);
        d.Set(into, CircleMeetsCircle(d.Stored(a), r, d.Stored(b), r).b);
    };
    onK(Plan2, A1, N);
    onK(Plan1, A1, M);
    d.Set(Picture2, Points[Plan2].x + carry, Points[PictureBaseLeft].y);
    d.Set(Picture1, Points[Plan1].x + carry, Points[PictureBaseLeft].y);
    apex(AImage, Picture2, Picture1);
    d.Set(ArcGuide, Points[AImage].x - ArcGuideLeft, Points[AImage].y);
    onK(Plan4, B1, N);
    onK(Plan3, B1, M);
    d.Set(Picture4, Points[Plan4].x + carry, Points[PictureBaseLeft].y);
    d.Set(Picture3, Points[Plan3].x + carry, Points[PictureBaseLeft].y);
    apex(BImage, Picture4, Picture3);
    d.Set(DeltaMark, Points[S1].x, PointAt(d.Stored(STurned), d.Stored(S1), CHeightShare).y);
    d.Meet(NBar, DeltaMark, SidelineSlope(), S1, 0);
    Points[NBar].y = Points[S1].y;
    d.Set(MBar, 2 * Points[S1].x - Points[NBar].x, Points[S1].y);
    onK(Plan6, C1, NBar);
    onK(Plan5, C1, MBar);
    d.Set(Picture6, Points[Plan6].x + carry, Points[PictureBaseLeft].y - delta);
    d.Set(Picture5, Points[Plan5].x + carry, Points[PictureBaseLeft].y - delta);
    apex(CImage, Picture6, Picture5);
    d.Set(PictureDelta, d.Stored(PictureBaseLeft) + DeltaNameFromBase);
}

// The two compass arcs over the base-line points q1 ("1", "3", "5") and
// q2 ("2", "4", "6") of radius r = |q1 q2|, crossing at the apex and
// running on to the lines of slope -+q (QSlope).
void CompassArcs(int q1, int q2, double r) {
    using namespace FarHorizon;
    Select(ThinPen(DarkBlue));
    const Pt a = d.Stored(q2), b = d.Stored(q1);
    d.Arc(a, r, r, -QSlope(), 0, FirstToSecond);
    d.Arc(b, r, r, 0, QSlope(), FirstToFirst);
}

void FarHorizonFrame() {
    using namespace FarHorizon;
    ClearScreen();
    ComputeFarHorizon();
    d.Line(ThickPen(Black), PlanBaseLeft, PlanBaseRight);
    d.Line(ThickPen(Black), PictureBaseLeft, PictureBaseRight);
    d.Line(ThinPen(DarkBlue), S1, PlanP1);
    Select(ColorBrush(DarkBlue));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, PlanP1, PictureP1});
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, B1, C1});
    d.Labels(PointLabelHeight, Times, Italic,
             {{PlanBaseLeft, 8, 3, "k"},
              {PictureBaseLeft, 8, 3, "k"},
              {A1, -3, -25, "A"},
              {B1, -3, -25, "B"},
              {C1, -3, -25, "C"},
              {S1, 7, 3, "S"},
              {PlanP1, -19, 2, "P"},
              {PictureP1, -13, 4, "P"}});
    d.Labels(IndexHeight, Times, Regular,
             {{A1, 8, -15, "1"},
              {B1, 8, -15, "1"},
              {C1, 8, -15, "1"},
              {S1, 17, 13, "1"},
              {PlanP1, -10, 12, "1"},
              {PictureP1, -4, 14, "1"}});
    Text15_10Page4();
}

void PlanLineP() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), Pt{Points[PlanBaseLeft].x, Points[S1].y}, Pt{Points[PlanBaseRight].x, Points[S1].y});
    const Pt p{Points[PlanBaseLeft].x, Points[S1].y};
    d.Labels(PointLabelHeight, Times, Italic, {FreeLabel{p, 8, 0, "p"}});
    Text15_10Page5();
}

void S1Turned() {
    using namespace FarHorizon;
    d.Line(ThinPen(DarkBlue), S1, STurned);
    d.Dot(STurned, DarkBlue);
    Select(ThinPen(Black));
    d.Tick(STurned, -20, -8, -10, -8);
    d.Tick(STurned, 0, 0, 122, 0);
    d.Line({d.Stored(STurned), 115, 0}, {Pt{Points[STurned].x, Points[S1].y}, 115, 0});
    d.Tick(STurned, 115, -60, 175, -60);
    d.Labels(PointLabelHeight, Times, Italic, {{STurned, -20, -8, "S"}, {STurned, 130, -85, "|PP|"}});
    d.Labels(IndexHeight, Times, Regular, {{STurned, 156, -75, "1"}});
}

void AnglesAtNAndM() {
    using namespace FarHorizon;
    Select(ThickPen(Black));
    const Pt n = d.Stored(N), m = d.Stored(M);
    d.Arc(n, 12, 12, 0, SidelineSlope(), SecondToSecond);
    d.Arc(m, 12, 12, -SidelineSlope(), 0, SecondToFirst);
    d.Line(ThinPen(DarkBlue), STurned, N);
    d.Line(ThinPen(DarkBlue), STurned, M);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M});
    d.Labels(PointLabelHeight, Times, Italic, {{M, -17, 2, "M"}, {N, 1, 2, "N"}});
}

void LineA1ToN() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), A1, N);
    d.Line(ThickPen(DarkBlue), A1, M);
    d.Dot(A1, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M, Plan2, Plan1});
    d.Labels(PointNumberHeight, Times, Regular, {{Plan2, -7, -17, "2"}, {Plan1, -7, -17, "1"}});
    Text15_10Page6();
}

void Points1And2OnPicture() {
    using namespace FarHorizon;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture2, Picture1});
    d.Labels(PointNumberHeight, Times, Regular, {{Picture2, -2, 3, "2"}, {Picture1, -2, 3, "1"}});
}

void CompassArcs12() {
    using namespace FarHorizon;
    CompassArcs(Picture1, Picture2, ArcRadius(Picture2, Picture1));
    d.Dot(AImage, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture2, Picture1});
    d.Labels(PointLabelHeight, Times, Italic, {{AImage, -3, -22, "A'"}});
}

void LineB1ToN() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), B1, N);
    d.Line(ThickPen(DarkBlue), B1, M);
    d.Dot(B1, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, M, Plan4, Plan3});
    d.Labels(PointNumberHeight, Times, Regular, {{Plan4, -2, -18, "4"}, {Plan3, 5, -17, "3"}});
}

void Points3And4OnPicture() {
    using namespace FarHorizon;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture4, Picture3});
    d.Labels(PointNumberHeight, Times, Regular, {{Picture4, -1, 3, "4"}, {Picture3, -2, 3, "3"}});
}

void CompassArcs34() {
    using namespace FarHorizon;
    CompassArcs(Picture3, Picture4, ArcRadius(Picture4, Picture3));
    d.Dot(BImage, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture4, Picture3});
    d.Labels(PointLabelHeight, Times, Italic, {{BImage, -3, -22, "B'"}});
}

void DistanceDelta() {
    using namespace FarHorizon;
    Select(ThinPen(Black));
    d.Tick(DeltaMark, 0, 0, 60, 0);
    d.Line({d.Stored(DeltaMark), 53, 0}, {Pt{Points[DeltaMark].x, Points[STurned].y}, 53, 0});
    d.Line({Pt{Points[DeltaMark].x, Points[STurned].y}, 53, -15},
           {Pt{Points[DeltaMark].x, Points[STurned].y}, 80, -15});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DeltaMark});
    const Pt at{Points[DeltaMark].x, Points[STurned].y};
    d.Labels(DeltaHeight, Symbol, Regular, {FreeLabel{at, 65, -35, "D"}});
    Text15_10Page7();
}

void BarredM() {
    using namespace FarHorizon;
    d.LabelBar(MBar, 16, 32, 4);
    d.LabelBar(NBar, -22, -8, 4);
    d.Line(ThinPen(DarkBlue), DeltaMark, NBar);
    d.Line(ThinPen(DarkBlue), DeltaMark, MBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DeltaMark, NBar, MBar});
    d.Labels(NewPlaneLetterHeight, Times, Italic, {{MBar, 16, 4, "M"}, {NBar, -22, 4, "N"}});
}

void LineC1ToNBar() {
    using namespace FarHorizon;
    d.Line(ThickPen(DarkBlue), C1, NBar);
    d.Line(ThickPen(DarkBlue), C1, MBar);
    d.Dot(C1, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NBar, MBar, Plan6, Plan5});
    d.Labels(PointNumberHeight, Times, Regular, {{Plan6, -9, 3, "6"}, {Plan5, 2, 3, "5"}});
}

void DeltaOnPicture() {
    using namespace FarHorizon;
    d.Line(ThinPen(Black), Pt{Points[PictureDelta].x, Points[PictureBaseLeft].y},
           Pt{Points[PictureDelta].x, Points[Picture5].y});
    d.Tick(PictureDelta, 0, 0, -30, 0);
    d.Line(ThickPen(Black), Pt{Points[PictureBaseLeft].x, Points[Picture5].y},
           Pt{Points[PictureBaseRight].x, Points[Picture5].y});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(d.Stored(PictureP1), Pt{Points[PictureP1].x, Points[Picture5].y});
    d.Dot(Pt{Points[PictureP1].x, Points[Picture5].y}, 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture6, Picture5});
    d.Labels(PointNumberHeight, Times, Regular, {{Picture6, -3, 3, "6"}, {Picture5, -3, 3, "5"}});
    d.Labels(DeltaHeight, Symbol, Regular, {{PictureDelta, -25, -20, "D"}});
}

void CompassArcs56() {
    using namespace FarHorizon;
    CompassArcs(Picture5, Picture6, ArcRadius(Picture6, Picture5));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture6, Picture5});
    d.Dot(CImage, Red);
    d.Labels(PointLabelHeight, Times, Italic, {{CImage, -5, -22, "C'"}});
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
