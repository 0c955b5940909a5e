// Illustration 15.19: the perspective of an oblique pyramid with a square
// horizontal base, given by its plan and front view.  The base is put into
// perspective by the architects' method (the vanishing points F and L of
// the square's sides, the traces of the sides and the visual rays on the
// base line); the apex by bringing its height onto the picture plane at an
// arbitrary point 6 of the base line, carried to its depth through a point
// 7 of the horizon.  Distances along the base line and heights are
// enlarged.  The points in space are one table, seen in plan and front; the
// picture's points a table of their own; all computed at the first step.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

// ------------------------------------------------------------- the givens
// The front view (x, z) of the base's corner A, B right of it and its plan
// below, the square's side, the apex above and behind the far corner E.
constexpr Pt FrontA = {40, 190};
constexpr double FrontAToB = 40;     // B right of A
constexpr double PlanBBelowA = 210;  // B's plan below A's front view
constexpr double SquareSide = 90;
constexpr double ApexBeforeE = 5;
constexpr double ApexHeight = 150;
constexpr double ApexPlanBelowA = 20;
// The station: the principal ray from C towards the point a share TowardsE
// along AE, P1 on it CToP1 from C, S1 P1ToS1 beyond P1; k through P1 across
// the ray, from KBeforeP1 before P1 to KAfterP1 after it.
constexpr double TowardsE = 0.4;
constexpr double CToP1 = 30;
constexpr double P1ToS1 = 100;
constexpr double KBeforeP1 = 200;
constexpr double KAfterP1 = 155;
constexpr double RightAngleSide = 11;  // the sign at point 1
// The picture: k' from PictureLeftOfS1 right of S1 at the level
// PictureBaseY to PictureRight, h the eye height above it, the principal
// point left of the frame's right end; the height brought onto the picture
// at 6, carried through 7 on h.
constexpr double PictureLeftOfS1 = 30;
constexpr double PictureBaseY = 520;
constexpr double PictureRight = 790;
constexpr double EyeHeight = 270;
constexpr double PrincipalLeftOfRight = 178;
constexpr double SixRightOfK = 60;
constexpr double SevenRightOfSix = 70;
// Distances along the base line and heights are enlarged.
constexpr double Enlarged = 1.65;

constexpr double LetterHeight = 18;  // letters of points and lines, Times italic
constexpr double DigitHeight = 15;   // the numbered points, Times
constexpr double IndexHeight = 13;   // indices, Times
constexpr double DeltaHeight = 18;   // Δ, Symbol
constexpr double VertexDotRadius = 2, SignDotRadius = 1.5;
// The apex's height Δ dimensioned right of C's front view: the extension
// lines, the dimension line a little short of their ends, and the leader
// from it to the Δ, that far below the apex's level and that long; the Δ
// stands above the leader's end, a little in from it.
constexpr double ExtensionLength = 50;
constexpr double DimensionLineAt = 45;
constexpr double DeltaLeaderDrop = 75;
constexpr double DeltaLeaderEnd = 20;
constexpr double DeltaAboveLeader = 19, DeltaInFromLeaderEnd = 6;
// In the picture: the stubs of the link lines off k' and h; the leader of
// the Δ beside the height over 6, the Δ above its left end; the level stubs
// at T'1 and at the height carried to its depth.
constexpr double LinkStub = 20;
constexpr double PictureDeltaLeaderDrop = 120;
constexpr double PictureDeltaLeaderLength = 20;
constexpr double LevelStub = 50;
constexpr double PictureDeltaAboveLeader = 20, PictureDeltaInFromLeaderEnd = 5;

// ------------------------------------------------------------ the points
// The base ABCE and the apex T in space, seen in the plan (x, y) and the
// front view (x, z); P1, the trace k, S1, the vanishing points' plans F1
// and L1, the points 1-5 on k and the right-angle sign at 1 (on k, on the ray, the
// corner, the dot); the ends of the dimension of the apex's height in the
// front view, at C's x.  Then, in the picture's own table, the
// perspective: the ends of k' and of h;
// the principal point P and its foot P1 on k'; the vanishing points F and
// L on h and their feet on k'; the points 1-5 of k carried onto k'; T'1,
// the vertices C', B', E', A'; the height brought onto the picture over 6,
// its top, the point 7 on h; where 6-7 meets T'1's level and the height
// there; the apex T' over T'1 at that height.
// clang-format off
enum : int {
    A, B, C, E, T, P1, KStart, KEnd, S1, F1, L1,
    PlanPoint1, PlanPoint2, PlanPoint3, PlanPoint4, PlanPoint5, MarkOnK, MarkOnRay, MarkCorner, MarkDot,
    DimensionBase, DimensionTop, SpacePointCount
};
enum : int {
    BaseLeft, BaseRight, HorizonLeft, HorizonRight, PrincipalOnBase, PrincipalOnHorizon,
    FOnBase, FOnHorizon, LOnBase, LOnHorizon, One, Two, Three, Four, Five,
    T1Image, CImage, BImage, EImage, AImage, Six, Top, Seven, DepthFoot, DepthTop, TImage, PicturePointCount
};
// clang-format on
PointTable<SpacePointCount> P;
PointTable<PicturePointCount> Picture;
// The plan and the front view of the points in space, and the picture, a
// flat drawing of its own table.  A point's dot, its ticks and the rays
// through it stand about the one place the kit gives the point
// (CentredMarks), so that the rays meet at their dots' centres.
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);
const View picture(CentredMarks, Picture, Projection::Plan);

// --------------------------------------------------------- the construction
void ComputePyramid() {
    front.Set(A, FrontA);
    front.Set(B, P[A].x + FrontAToB, P[A].z);
    plan.Set(B, P[B].x, P[A].z + PlanBBelowA);
    plan.Set(A, P[A].x, P[B].y - HalfChordAt(SquareSide, P[A].x - P[B].x));
    const double sideAB = plan.Slope(A, B);  // of AB and EC; AE and BC across it
    plan.PointAlong(E, A, -1 / sideAB, SquareSide, LargerX);
    plan.PointAlong(C, E, sideAB, SquareSide, LargerX);
    P[E].z = P[C].z = P[A].z;  // the base is horizontal
    front.Set(T, P[E].x - ApexBeforeE, P[A].z - ApexHeight);
    plan.Set(T, P[T].x, P[A].z + ApexPlanBelowA);
    const double principalRaySlope = Slope(plan.Stored(C), PointAt(plan.Stored(A), plan.Stored(E), TowardsE));
    const double traceSlope = -1 / principalRaySlope;
    plan.PointAlong(P1, C, principalRaySlope, CToP1, LargerX);
    plan.PointAlong(KStart, P1, traceSlope, KBeforeP1, SmallerX);
    plan.PointAlong(KEnd, P1, traceSlope, KAfterP1, LargerX);
    plan.PointAlong(S1, P1, principalRaySlope, P1ToS1, LargerX);
    plan.Meet(F1, P1, traceSlope, S1, -1 / sideAB);
    plan.Meet(L1, P1, traceSlope, S1, sideAB);
    plan.Meet(PlanPoint1, P1, traceSlope, T, principalRaySlope);
    plan.Meet(PlanPoint2, P1, traceSlope, S1, plan.Slope(S1, T));
    plan.Meet(PlanPoint3, P1, traceSlope, S1, plan.Slope(S1, E));
    plan.Meet(PlanPoint4, P1, traceSlope, C, sideAB);
    plan.Meet(PlanPoint5, P1, traceSlope, B, sideAB);
    plan.PointAlong(MarkOnK, PlanPoint1, traceSlope, RightAngleSide, LargerX);
    plan.PointAlong(MarkOnRay, PlanPoint1, principalRaySlope, RightAngleSide, SmallerX);
    plan.PointAlong(MarkCorner, MarkOnK, principalRaySlope, RightAngleSide, SmallerX);
    plan.Midpoint(MarkDot, MarkOnK, MarkOnRay);
    front.Set(DimensionBase, P[C].x, P[A].z);
    front.Set(DimensionTop, P[C].x, P[T].z);
    // The picture: k', h, and the points of k laid off from P1, enlarged.
    picture.Set(BaseLeft, P[S1].x + PictureLeftOfS1, PictureBaseY);
    picture.Set(HorizonRight, PictureRight, Picture[BaseLeft].y - EyeHeight);
    picture.Set(BaseRight, Picture[HorizonRight].x, Picture[BaseLeft].y);
    picture.Set(HorizonLeft, Picture[BaseLeft].x, Picture[HorizonRight].y);
    picture.Set(PrincipalOnBase, Picture[HorizonRight].x - PrincipalLeftOfRight, Picture[BaseLeft].y);
    picture.Set(PrincipalOnHorizon, Picture[PrincipalOnBase].x, Picture[HorizonRight].y);
    // Each point of k keeps its side: one right of P1 in the plan stands
    // right of P on the base line.
    const struct {
        int into, from;
    } carried[] = {{FOnBase, F1},       {LOnBase, L1},      {One, PlanPoint1}, {Two, PlanPoint2},
                   {Three, PlanPoint3}, {Four, PlanPoint4}, {Five, PlanPoint5}};
    for (const auto& c : carried) {
        const double side = P[c.from].x > P[P1].x ? 1 : -1;
        picture.Set(c.into, Picture[PrincipalOnBase].x + side * Enlarged * Distance(plan, P1, c.from),
                    Picture[BaseLeft].y);
    }
    picture.Set(FOnHorizon, Picture[FOnBase].x, Picture[HorizonRight].y);
    picture.Set(LOnHorizon, Picture[LOnBase].x, Picture[HorizonRight].y);
    picture.PointAtX(T1Image, One, picture.Slope(One, PrincipalOnHorizon), Picture[Two].x);
    const double fourToL = picture.Slope(Four, LOnHorizon);
    picture.PointAtX(CImage, Four, fourToL, Picture[PrincipalOnBase].x);
    picture.PointAtX(EImage, Four, fourToL, Picture[Three].x);
    const double fiveToL = picture.Slope(Five, LOnHorizon);
    picture.Meet(BImage, FOnHorizon, picture.Slope(FOnHorizon, CImage), Five, fiveToL);
    picture.Meet(AImage, FOnHorizon, picture.Slope(FOnHorizon, EImage), Five, fiveToL);
    // The apex's height over 6, carried through 7 on h to T'1's level.
    picture.Set(Top, Picture[BaseLeft].x + SixRightOfK, Picture[BaseLeft].y - ApexHeight * Enlarged);
    picture.Set(Six, Picture[Top].x, Picture[BaseLeft].y);
    picture.Set(Seven, Picture[Top].x + SevenRightOfSix, Picture[HorizonRight].y);
    picture.Meet(DepthFoot, Six, picture.Slope(Six, Seven), T1Image, 0);
    picture.PointAtX(DepthTop, Top, picture.Slope(Top, Seven), Picture[DepthFoot].x);
    picture.Set(TImage, Picture[T1Image].x, Picture[DepthTop].y);
}

// ------------------------------------------------------------- the steps
void PlanAndFrontView() {
    SetCaption("    15.19    Перспектива  гранного  тела");
    ComputePyramid();
    front.Line(ThickPen(DarkBlue), A, C);
    front.Line(ThickPen(DarkBlue), T, A);
    front.Line(ThickPen(DarkBlue), T, B);
    front.Line(ThickPen(DarkBlue), T, C);
    plan.Line(ThickPen(DarkBlue), B, A);
    plan.Line(ThickPen(DarkBlue), T, B);
    plan.Line(ThickPen(DarkBlue), T, A);
    plan.Path(ThickPen(DarkBlue), {T, C, B});
    front.Line(HiddenPen, T, E);
    plan.Path(HiddenPen, {A, E, C});
    plan.Line(HiddenPen, T, E);
    Select(ThinPen(Black));
    // The apex's height Δ, dimensioned right of C's front view.
    front.Tick(DimensionBase, 0, 0, ExtensionLength, 0);
    front.Line({T, 0, 0}, {DimensionTop, ExtensionLength, 0});
    front.Line({DimensionTop, DimensionLineAt, 0}, {DimensionBase, DimensionLineAt, 0});
    front.Tick(DimensionTop, DimensionLineAt, DeltaLeaderDrop, DeltaLeaderEnd, DeltaLeaderDrop);
    SelectTextColour(BlackText);
    plan.Labels(LetterHeight, Times, Italic,
                {{A, -16, -8, "A"}, {B, -18, -8, "B"}, {C, -24, -17, "C"}, {E, -9, 6, "E"}, {T, -22, -10, "T"}});
    front.Labels(LetterHeight, Times, Italic,
                 {{A, -18, -23, "A"}, {B, -18, -23, "B"}, {T, -22, -10, "T"}, {C, 5, -23, "C"}, {E, 4, -23, "E"}});
    plan.Labels(IndexHeight, Times, Regular,
                {{A, -6, 1, "1"}, {B, -8, 1, "1"}, {C, -14, -9, "1"}, {E, 1, 15, "1"}, {T, -14, -1, "1"}});
    front.Labels(IndexHeight, Times, Regular,
                 {{A, -8, -14, "2"}, {B, -8, -14, "2"}, {T, -14, -1, "2"}, {C, 15, -14, "2"}, {E, 14, -14, "2"}});
    front.Labels(DeltaHeight, Symbol, Regular,
                 {{DimensionTop, DeltaLeaderEnd + DeltaInFromLeaderEnd, DeltaLeaderDrop - DeltaAboveLeader, "D"}});
    Text15_19Page1();
}

void BaseLineAndStation() {
    plan.Line(ThickPen(Black), KStart, KEnd);
    plan.Line(ThinPen(DarkBlue), S1, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, P1}, VertexDotRadius);
    plan.Labels(LetterHeight, Times, Italic, {{KStart, -12, -17, "k"}, {S1, -2, 4, "S"}, {P1, -14, -24, "P"}});
    plan.Labels(IndexHeight, Times, Regular, {{S1, 7, 14, "1"}, {P1, -5, -15, "1"}});
}

void RaysToVanishingPoints() {
    plan.Line(ThinPen(DarkBlue), S1, F1);
    plan.Line(ThinPen(DarkBlue), S1, L1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1, L1});
    plan.Labels(LetterHeight, Times, Italic, {{F1, 7, -1, "F"}, {L1, 8, -10, "L"}});
    plan.Labels(IndexHeight, Times, Regular, {{L1, 18, -2, "1"}, {F1, 16, 7, "1"}});
}

void VisualRaysAndTraces() {
    const int lines[][2] = {{T, S1}, {T, PlanPoint1}, {B, PlanPoint5}, {C, PlanPoint4}, {E, S1}};
    Select(ThinPen(DarkBlue));
    for (const auto& l : lines) plan.Line(l[0], l[1]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanPoint1, PlanPoint2, PlanPoint5, PlanPoint4, PlanPoint3});
    plan.Path(ThinPen(Black), {MarkOnK, MarkCorner, MarkOnRay});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {MarkDot}, SignDotRadius);
    plan.Labels(DigitHeight, Times, Regular,
                {{PlanPoint1, 6, -3, "1"},
                 {PlanPoint2, -2, 8, "2"},
                 {PlanPoint3, -1, 6, "3"},
                 {PlanPoint4, 6, -2, "4"},
                 {PlanPoint5, 6, -2, "5"}});
}

// The ticks of the links between a point of k' and its twin on h.
void LinkTicks(int onBase, int onHorizon) {
    Select(LinkPen);
    picture.Tick(onBase, 0, 0, 0, -LinkStub);
    picture.Tick(onHorizon, 0, 0, 0, LinkStub);
}

// The names of the points on the picture's base, each just below its point,
// their indices OnBaseIndexAt from the point; the names of the points on
// the horizon, each just above its point.
constexpr Pt OnBaseNameAt = {-2, 4};
constexpr Pt OnBaseIndexAt = {8, 13};
constexpr Pt OnHorizonNameAt = {-2, -20};
constexpr TableLabel OnBaseName(int point, const char* name) { return {point, OnBaseNameAt.x, OnBaseNameAt.y, name}; }
constexpr TableLabel OnBaseIndex(int point) { return {point, OnBaseIndexAt.x, OnBaseIndexAt.y, "1"}; }
constexpr TableLabel OnHorizonName(int point, const char* name) {
    return {point, OnHorizonNameAt.x, OnHorizonNameAt.y, name};
}

void PerspectiveFrame() {
    picture.Line(ThickPen(Black), BaseLeft, BaseRight);
    picture.Line(ThickPen(Black), HorizonLeft, HorizonRight);
    LinkTicks(PrincipalOnBase, PrincipalOnHorizon);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PrincipalOnBase, PrincipalOnHorizon}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic,
                   {{BaseLeft, 6, 3, "k"},
                    {HorizonLeft, 6, 3, "h"},
                    OnBaseName(PrincipalOnBase, "P"),
                    OnHorizonName(PrincipalOnHorizon, "P")});
    picture.Labels(IndexHeight, Times, Regular, {OnBaseIndex(PrincipalOnBase)});
}

void TracesOnBaseLine() {
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {FOnBase, LOnBase, Two, One, Five, Four, Three});
    picture.Labels(DigitHeight, Times, Regular,
                   {OnBaseName(Five, "5"), OnBaseName(Two, "2"), OnBaseName(One, "1"), OnBaseName(Four, "4"),
                    OnBaseName(Three, "3")});
    picture.Labels(LetterHeight, Times, Italic, {OnBaseName(FOnBase, "F"), OnBaseName(LOnBase, "L")});
    picture.Labels(IndexHeight, Times, Regular, {OnBaseIndex(FOnBase), OnBaseIndex(LOnBase)});
}

void VanishingPointsFAndL() {
    LinkTicks(FOnBase, FOnHorizon);
    LinkTicks(LOnBase, LOnHorizon);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {FOnBase, LOnBase, FOnHorizon, LOnHorizon});
    picture.Labels(LetterHeight, Times, Italic, {OnHorizonName(FOnHorizon, "F"), OnHorizonName(LOnHorizon, "L")});
}

// The vertices' rays are drawn in ThinPen(DarkBlue), their dots white.
void VertexPen() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
}

void VertexT1() {
    VertexPen();
    picture.Line(Two, T1Image);
    picture.Line(One, PrincipalOnHorizon);
    picture.Dots({T1Image}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{T1Image, 5, -15, "T'"}});
    picture.Labels(IndexHeight, Times, Regular, {{T1Image, 14, -6, "1"}});
}

void VertexC() {
    VertexPen();
    picture.Line(Four, LOnHorizon);
    picture.Line(PrincipalOnBase, CImage);
    picture.Dots({CImage}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{CImage, 5, -3, "C'"}});
}

void VertexB() {
    VertexPen();
    picture.Line(CImage, FOnHorizon);
    picture.Line(Five, LOnHorizon);
    picture.Dots({CImage, BImage}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{BImage, -8, 6, "B'"}});
}

void VertexE() {
    VertexPen();
    picture.Line(Three, EImage);
    picture.Dot(Three);
    picture.Dots({EImage}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{EImage, 5, -3, "E'"}});
}

void VertexA() {
    VertexPen();
    picture.Line(EImage, FOnHorizon);
    picture.Dots({EImage, AImage}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{AImage, -6, 6, "A'"}});
}

void HeightOnPicture() {
    picture.Line(ThickPen(Purple), Six, Top);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {Six});
    Select(ThinPen(Black));
    picture.Tick(Top, -PictureDeltaLeaderLength, PictureDeltaLeaderDrop, 0, PictureDeltaLeaderDrop);
    picture.Labels(DeltaHeight, Symbol, Regular,
                   {{Top, -PictureDeltaLeaderLength + PictureDeltaInFromLeaderEnd,
                     PictureDeltaLeaderDrop - PictureDeltaAboveLeader, "D"}});
    picture.Labels(DigitHeight, Times, Regular, {OnBaseName(Six, "6")});
}

void HeightToHorizonPoint7() {
    picture.Line(ThinPen(DarkBlue), Six, Seven);
    picture.Line(ThinPen(DarkBlue), Top, Seven);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {Six, Seven});
    picture.Labels(DigitHeight, Times, Regular, {OnHorizonName(Seven, "7")});
}

void HeightAtDepth() {
    Select(ThinPen(DarkBlue));
    picture.Tick(T1Image, 0, 0, -LevelStub, 0);
    picture.Tick(DepthFoot, 0, 0, LevelStub, 0);
    picture.Line(ThickPen(Purple), DepthFoot, DepthTop);
}

void Apex() {
    picture.Line(ThickPen(Purple), T1Image, TImage);
    Select(ThinPen(DarkBlue));
    picture.Tick(DepthTop, 0, 0, LevelStub, 0);
    picture.Tick(TImage, 0, 0, -LevelStub, 0);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {T1Image, TImage}, VertexDotRadius);
    picture.Labels(LetterHeight, Times, Italic, {{TImage, 3, -7, "T'"}});
}

// The rays to F and L through the far corner wiped in white with the
// vertices' dots, then the pyramid drawn over them, its hidden edges
// dashed.
void RaysWipedPyramidDrawn() {
    picture.Line(ThinPen(White), FOnHorizon, EImage);
    picture.Line(ThinPen(White), LOnHorizon, Five);
    picture.Dots(ThinPen(White), ColorBrush(White), {TImage, CImage, BImage, EImage, AImage}, VertexDotRadius);
    Select(ThickPen(DarkBlue));
    for (int i : {CImage, BImage, EImage}) picture.Line(TImage, i);
    picture.Line(CImage, BImage);
    picture.Line(CImage, EImage);
    picture.Line(HiddenPen, TImage, AImage);
    picture.Path(HiddenPen, {BImage, AImage, EImage});
}

const StepRoutine Steps[] = {PlanAndFrontView,
                             BaseLineAndStation,
                             RaysToVanishingPoints,
                             VisualRaysAndTraces,
                             PerspectiveFrame,
                             TracesOnBaseLine,
                             VanishingPointsFAndL,
                             VertexT1,
                             VertexC,
                             VertexB,
                             VertexE,
                             VertexA,
                             HeightOnPicture,
                             HeightToHorizonPoint7,
                             HeightAtDepth,
                             Apex,
                             RaysWipedPyramidDrawn};

}  // namespace

void Illustration15_19() { RunStep(Steps); }
