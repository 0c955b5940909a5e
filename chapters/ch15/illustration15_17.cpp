// Illustration 15.17: the inclined plane.  A rectangle ABCE of an inclined
// plane is given on a three-view drawing; its plan is put into perspective
// by the architects' method, the heights of B and C are brought onto the
// picture plane where BC meets the base line, and the vanishing point L'
// of the ascending edges gives the plane's vanishing line L'N'.  Then the
// perspective of a circle at the rectangle's centre is marked point by
// point with the measuring points U', V', the sides brought onto the
// picture plane and the circumscribed square; a few presses after the last
// point draw nothing.  Points in the file's own table, seen through the
// plan, front and profile views, all computed at the first step.
#include "chapters/ch15/ch15_10.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr double ImageLabelHeight = 15;   // names of the images, Times italic
constexpr double PointNumberHeight = 15;  // numbers of construction points, Times
constexpr double IndexHeight = 13;        // indices, Times
constexpr double ImageIndexHeight = 11;   // indices of the images' names, Times
constexpr double DeltaHeight = 15;        // Δ, Symbol
constexpr double LetterHeight = 18;       // letters of points and lines, Times italic
constexpr double ImageDotRadius = 2;      // the dots of the perspective's points
constexpr double SignDotRadius = 1.8;     // the dot of the right-angle sign at P1

// ------------------------------------------------------------ givens
// The rectangle's plan from its corner CornerA, its sides along x and y; the
// front view that far above the plan, BC that far above AE; the 45-degree
// line from E'' that carries the plan's depths to the profile view.
constexpr Pt PlanCornerA = {15, 380};
constexpr double RectangleWidth = 110;
constexpr double RectangleDepth = 80;
constexpr double FrontAbovePlan = 50;
constexpr double RiseOfBC = 60;
constexpr double MitreLength = 200, MitreDegrees = 45;
// E'' and A'', the front view's corners at the level of AE (the rectangle's
// near side): the foot of the 45-degree line.
constexpr double FrontAEHeight = PlanCornerA.y - RectangleDepth - FrontAbovePlan;
constexpr double MitreFootX = PlanCornerA.x + RectangleWidth;
// The profile view lays off each point's depth y across from the 45-degree
// line: at y less the foot's height, plus the foot's x.
constexpr double ProfileLaidOffAcross = MitreFootX - FrontAEHeight;
// The trace k of the picture plane through G1 and G2, drawn from the share
// TraceBeyondG1 of G1G2 beyond G1 to the share TraceShortOfG2 short of G2;
// its foot P1 at the share FootShare of G1G2 and the standpoint S1 that far from it; the side
// of the right-angle sign at P1.
constexpr Pt TraceG1 = {20, 540};
constexpr Pt TraceG2 = {355, 210};
constexpr double TraceBeyondG1 = 0.03;
constexpr double TraceShortOfG2 = 0.05;
constexpr double FootShare = 0.47;
constexpr double StandpointDistance = 170;
constexpr double SignSide = 13;
// The picture: the base line's left end, the principal point P that far to
// the right of it and above it; the right end of the base line and the
// horizon.
constexpr Pt PictureBaseLeft = {350, 500};
constexpr double PrincipalPointAcross = 230;
constexpr double HorizonHeight = 250;
constexpr double PictureRight = 790;
// The circle at the rectangle's centre.
constexpr double CircleRadius = 37;
// The dot of the sign at P1 sits half a design unit below its sides' middle;
// the dots of the circle's points found on the square's lines sit half a
// unit right of or below their crossings, off the lines that cross there.
constexpr double SignDotDrop = 0.5;
constexpr double FoundDotShift = 0.5;
// The link lines begin as stubs off the base line and the horizon, the
// principal point's a longer one; the leader from V' to its name.
constexpr double LinkStub = 20;
constexpr double PrincipalLinkStub = 50;
constexpr Pt VLeaderBend = {30, 30};
constexpr Pt VLeaderEnd = {50, 30};

// The file's points, each one entry: the plan and the picture are seen
// through d as (x, y), the rectangle's front view through front as (x, z)
// and its profile view through profile as (y, z).
// clang-format off
enum : int {
    // The three views: the rectangle's corners; the end K of the 45-degree
    // line through E'' and the bends of the links from the plan to the
    // profile view on it, at the plan's level of E and of C.
    CornerA, CornerE, CornerC, CornerB, KEnd, ProfileLinkBendE, ProfileLinkBendC,
    // The plan of the picture plane: the ends of its trace k, the
    // standpoint S1, the foot P1 of the principal ray and the right-angle
    // sign there; the vanishing points L1, N1 of the rectangle's sides on k;
    // the crossings of k with the rays from S1 through A and C and the
    // perpendicular to k and the line along y through E, named 4, 1, 3, 2.
    TraceKStart, TraceKEnd, S1, P1, SignOnTrace, SignOnAxis, SignCorner, SignDot,
    L1, N1, Trace4, Trace1, Trace3, Trace2,
    // The picture: the base line k and the horizon h, the principal point
    // P and its foot; L', N' on the horizon and their feet L1, N1 on the
    // base; k's crossings laid off on the base, its marks 1-4.
    Base, BaseRight, HorizonLeft, HorizonRight, P, POnBase,
    LOnHorizon, NOnHorizon, LOnBase, NOnBase, BaseMark1, BaseMark2, BaseMark3, BaseMark4,
    // The perspective of the plan A1 B1 C1 E1; the point 5 where N'C1 meets
    // the base and the height Δz raised over it; the raised C', B' and the
    // vanishing point L' of the ascending edges, with its foot on the base.
    C1Image, E1Image, A1Image, B1Image, Five, DeltaTop, CImage, BImage, LImage, LImageFoot,
    // The circle: the measuring points U1, V1 on k and their images U', V'
    // on the horizon; the rectangle's centre, the line from L' through it
    // meeting A'E', the circle's centre on the base.
    U1, V1, UImage, VImage, RectangleCentre, CentreOnAE, CircleCentreOnBase,
    // The side E'C' brought onto the picture plane as E0 C0; its middle and
    // the circle's two points on it (Side...), carried along the rays from
    // U' onto the edge E'C' (Edge...) and along the rays to N' onto the
    // opposite edge A'B' (Opposite...).
    E0, C0, SideMiddle, SideCircle1, SideCircle2, EdgeMiddle, EdgeCircle1, EdgeCircle2,
    OppositeMiddle, OppositeCircle1, OppositeCircle2,
    // The circle's diameter on the base, the lower corners of its square
    // below the base, the diameter's ends carried from V' onto A'E'.
    BaseCircleLeft, BaseCircleRight, BaseSquareLeft, BaseSquareRight, AECircleLeft, AECircleRight,
    // The circumscribed square's perspective: its corners on the lines from
    // L' through AECircleLeft/Right (Left/Right) and on the chords through
    // EdgeCircle1/2 (1/2); where the circle's perspective touches it, on the
    // middle chord (TouchLeft/Right) and on the line L' CentreOnAE (Touch1/2).
    SquareLeft1, SquareLeft2, SquareRight1, SquareRight2, TouchRight, TouchLeft, Touch1, Touch2,
    // The circle's points on its diagonals at 45 degrees on the base,
    // their feet on the base and their images on A'E'; the perspective's
    // points on the square's diagonals SquareLeft1 SquareRight2 (1, 3) and
    // SquareLeft2 SquareRight1 (2, 4), on the lines from L' through
    // DiagonalFoot1 (1, 2) and DiagonalFoot2 (3, 4).
    Diagonal1, Diagonal2, DiagonalOnBase1, DiagonalOnBase2, DiagonalFoot1, DiagonalFoot2,
    OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4,
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);                                 // the plan and the picture
const View front(CentredMarks, Points, Projection::Front);                            // the rectangle's front view
const View profile(CentredMarks, Points, Projection::Profile, ProfileLaidOffAcross);  // and its profile view
// A3 = E3 and B3 = C3: the corners that coincide in the profile view.
constexpr int A3 = CornerE, B3 = CornerC;
// The side's middle and the circle's two points on it, carried onto the
// edge E'C' and on to the opposite edge A'B'.
struct CarriedPoint {
    int side, edge, opposite;
};
constexpr CarriedPoint CirclePointsCarried[] = {{SideMiddle, EdgeMiddle, OppositeMiddle},
                                                {SideCircle1, EdgeCircle1, OppositeCircle1},
                                                {SideCircle2, EdgeCircle2, OppositeCircle2}};

// The radius of the swing about a vanishing point of the plan (L1, N1)
// that carries S1 onto the trace k; the slope of the side E0 C0 of the
// circle's square.
double SwingRadius(int vanishingPoint) { return Distance(d, vanishingPoint, S1); }
double SquareSideSlope() { return d.Slope(E0, C0); }

void ComputeInclinedPlane() {
    d.Set(CornerA, PlanCornerA);
    d.Set(CornerE, Points[CornerA].x + RectangleWidth, Points[CornerA].y);
    d.Set(CornerC, Points[CornerE].x, Points[CornerE].y - RectangleDepth);
    d.Set(CornerB, Points[CornerA].x, Points[CornerC].y);
    Points[CornerA].z = FrontAEHeight;
    Points[CornerE].z = Points[CornerA].z;
    Points[CornerC].z = Points[CornerE].z - RiseOfBC;
    Points[CornerB].z = Points[CornerC].z;
    // The end K of the 45-degree line through E'', and the bends of the
    // links on it: a point at the plan's level of a corner, the same height
    // on the screen, that the plan and the profile view show alike.
    front.Set(KEnd, Points[CornerE].x + MitreLength * std::cos(Radians(MitreDegrees)),
              Points[CornerE].z + MitreLength * std::sin(Radians(MitreDegrees)));
    for (const auto& [corner, bend] : {std::pair{CornerE, ProfileLinkBendE}, std::pair{CornerC, ProfileLinkBendC}}) {
        const double level = Points[corner].y;
        Points[bend] = {MitreFootX + (level - FrontAEHeight), level, level};
    }
    // The trace k of the picture plane, P1 and S1.
    // The slopes of k and of the principal ray S1 P1 square to it.
    const double traceSlope = Slope(TraceG1, TraceG2);
    const double raySlope = -1 / traceSlope;
    d.Set(P1, PointAt(TraceG1, TraceG2, FootShare));
    d.PointAlong(S1, P1, raySlope, StandpointDistance, LargerX);
    d.Set(TraceKStart, PointAt(TraceG1, TraceG2, -TraceBeyondG1));
    d.Set(TraceKEnd, PointAt(TraceG2, TraceG1, TraceShortOfG2));
    d.PointAlong(SignOnTrace, P1, traceSlope, SignSide, SmallerX);
    d.PointAlong(SignOnAxis, P1, raySlope, SignSide, LargerX);
    d.PointAlong(SignCorner, SignOnAxis, traceSlope, SignSide, SmallerX);
    d.Set(SignDot, Midpoint(d.Stored(SignOnTrace), d.Stored(SignOnAxis)) + Pt{0, SignDotDrop});
    d.PointAtX(L1, P1, traceSlope, Points[S1].x);
    d.Meet(N1, P1, traceSlope, S1, 0);
    d.Meet(Trace4, CornerA, d.Slope(S1, CornerA), P1, traceSlope);
    d.Meet(Trace1, CornerC, d.Slope(S1, CornerC), P1, traceSlope);
    d.Meet(Trace3, CornerE, raySlope, P1, traceSlope);
    d.PointAtX(Trace2, P1, traceSlope, Points[CornerE].x);
    // The picture: base line, P, and the points of k laid off from P1.
    d.Set(Base, PictureBaseLeft);
    d.Set(P, Points[Base].x + PrincipalPointAcross, Points[Base].y - HorizonHeight);
    d.Set(POnBase, Points[P].x, Points[Base].y);
    d.Set(BaseRight, PictureRight, Points[Base].y);
    d.Set(HorizonLeft, Points[Base].x, Points[P].y);
    d.Set(HorizonRight, PictureRight, Points[P].y);
    d.Set(LOnHorizon, Points[P].x + Distance(d, P1, L1), Points[P].y);
    d.Set(NOnHorizon, Points[P].x - Distance(d, P1, N1), Points[P].y);
    d.Set(LOnBase, Points[LOnHorizon].x, Points[Base].y);
    d.Set(NOnBase, Points[NOnHorizon].x, Points[Base].y);
    // The base line's marks are numbered 1-4 in their own order along it:
    // k's crossings 4 and 2 (next to each other) come onto the base as marks
    // 2 and 4; 1 and 3 keep their numbers.
    d.Set(BaseMark1, Points[P].x + Distance(d, P1, Trace1), Points[Base].y);
    d.Set(BaseMark2, Points[P].x - Distance(d, P1, Trace4), Points[Base].y);
    d.Set(BaseMark3, Points[P].x - Distance(d, P1, Trace3), Points[Base].y);
    d.Set(BaseMark4, Points[P].x - Distance(d, P1, Trace2), Points[Base].y);
    // The plan's perspective along the lines to L' and N'; the height Δz of
    // BC over AE raised over 5, and C', B' on the line from its top to N'.
    d.PointAtX(C1Image, LOnHorizon, d.Slope(LOnHorizon, BaseMark4), Points[BaseMark1].x);
    d.Meet(E1Image, P, d.Slope(P, BaseMark3), LOnHorizon, d.Slope(LOnHorizon, BaseMark4));
    d.PointAtX(A1Image, NOnHorizon, d.Slope(NOnHorizon, E1Image), Points[BaseMark2].x);
    d.Meet(B1Image, LOnHorizon, d.Slope(LOnHorizon, A1Image), NOnHorizon, d.Slope(NOnHorizon, C1Image));
    d.Meet(Five, NOnHorizon, d.Slope(NOnHorizon, C1Image), Base, 0);
    d.Set(DeltaTop, Points[Five].x, Points[Base].y - (Points[CornerA].z - Points[CornerC].z));
    d.PointAtX(CImage, NOnHorizon, d.Slope(NOnHorizon, DeltaTop), Points[C1Image].x);
    d.PointAtX(BImage, NOnHorizon, d.Slope(NOnHorizon, DeltaTop), Points[B1Image].x);
    d.Meet(LImage, BImage, d.Slope(A1Image, BImage), CImage, d.Slope(E1Image, CImage));
    d.Set(LImageFoot, Points[LImage].x, Points[Base].y);

    // The circle: the measuring points, the sides brought onto the
    // picture plane, the circumscribed square.
    const double r = CircleRadius;
    d.Set(U1, LineMeetsCircle(d.Stored(L1), SwingRadius(L1), d.Stored(P1), traceSlope).a);
    d.Set(V1, LineMeetsCircle(d.Stored(N1), SwingRadius(N1), d.Stored(P1), traceSlope).b);
    d.Set(UImage, Points[P].x - Distance(d, P1, U1), Points[P].y);
    d.Set(VImage, Points[P].x + Distance(d, P1, V1), Points[P].y);
    d.Meet(RectangleCentre, E1Image, d.Slope(E1Image, BImage), A1Image, d.Slope(A1Image, CImage));
    d.Meet(CentreOnAE, LImage, d.Slope(LImage, RectangleCentre), NOnHorizon, d.Slope(NOnHorizon, A1Image));
    d.Meet(CircleCentreOnBase, VImage, d.Slope(VImage, CentreOnAE), Base, 0);
    d.Meet(E0, UImage, d.Slope(UImage, E1Image), Base, 0);
    d.Meet(C0, UImage, d.Slope(UImage, CImage), DeltaTop, 0);
    d.Midpoint(SideMiddle, E0, C0);
    const Crossings sideCircle1And2 = PointsAlong(d.Stored(SideMiddle), SquareSideSlope(), r);
    d.Set(SideCircle1, sideCircle1And2.a);
    d.Set(SideCircle2, sideCircle1And2.b);
    for (const auto& [side, edge, opposite] : CirclePointsCarried)
        d.Meet(edge, E1Image, d.Slope(E1Image, CImage), side, d.Slope(UImage, side));
    for (const auto& [side, edge, opposite] : CirclePointsCarried)
        d.Meet(opposite, A1Image, d.Slope(A1Image, BImage), edge, d.Slope(NOnHorizon, edge));
    d.Set(BaseCircleLeft, Points[CircleCentreOnBase].x - r, Points[Base].y);
    d.Set(BaseCircleRight, Points[CircleCentreOnBase].x + r, Points[Base].y);
    d.Set(BaseSquareLeft, Points[BaseCircleLeft].x, Points[Base].y + r);
    d.Set(BaseSquareRight, Points[BaseCircleRight].x, Points[Base].y + r);
    d.Meet(AECircleLeft, A1Image, d.Slope(A1Image, E1Image), BaseCircleLeft, d.Slope(VImage, BaseCircleLeft));
    d.Meet(AECircleRight, A1Image, d.Slope(A1Image, E1Image), BaseCircleRight, d.Slope(VImage, BaseCircleRight));
    d.Meet(SquareLeft1, LImage, d.Slope(LImage, AECircleLeft), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(SquareLeft2, LImage, d.Slope(LImage, AECircleLeft), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    d.Meet(SquareRight1, LImage, d.Slope(LImage, AECircleRight), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(SquareRight2, LImage, d.Slope(LImage, AECircleRight), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    d.Meet(TouchRight, LImage, d.Slope(LImage, AECircleRight), EdgeMiddle, d.Slope(OppositeMiddle, EdgeMiddle));
    d.Meet(TouchLeft, LImage, d.Slope(LImage, AECircleLeft), EdgeMiddle, d.Slope(OppositeMiddle, EdgeMiddle));
    d.Meet(Touch1, LImage, d.Slope(LImage, CentreOnAE), EdgeCircle1, d.Slope(OppositeCircle1, EdgeCircle1));
    d.Meet(Touch2, LImage, d.Slope(LImage, CentreOnAE), EdgeCircle2, d.Slope(OppositeCircle2, EdgeCircle2));
    // The circle's diagonals at 45 degrees through its centre on the base.
    d.Set(Diagonal1, PointsAlong(d.Stored(CircleCentreOnBase), 1, r).b);
    d.Set(Diagonal2, PointsAlong(d.Stored(CircleCentreOnBase), -1, r).a);
    for (const auto& [diagonal, onBase, onAE] : {std::tuple{Diagonal1, DiagonalOnBase1, DiagonalFoot1},
                                                 std::tuple{Diagonal2, DiagonalOnBase2, DiagonalFoot2}}) {
        d.Set(onBase, Points[diagonal].x, Points[Base].y);
        d.Meet(onAE, A1Image, d.Slope(A1Image, E1Image), onBase, d.Slope(VImage, onBase));
    }
    d.Meet(OnDiagonal1, RectangleCentre, d.Slope(SquareLeft1, SquareRight2), LImage, d.Slope(LImage, DiagonalFoot1));
    d.Meet(OnDiagonal2, RectangleCentre, d.Slope(SquareLeft2, SquareRight1), LImage, d.Slope(LImage, DiagonalFoot1));
    d.Meet(OnDiagonal3, RectangleCentre, d.Slope(SquareLeft1, SquareRight2), LImage, d.Slope(LImage, DiagonalFoot2));
    d.Meet(OnDiagonal4, RectangleCentre, d.Slope(SquareLeft2, SquareRight1), LImage, d.Slope(LImage, DiagonalFoot2));
}

// ------------------------------------------------------------ figures

void GivenRectangleViews() {
    Select(ThickPen(DarkBlue));
    d.Polygon({CornerA, CornerE, CornerC, CornerB});
    front.Polygon({CornerA, CornerE, CornerC, CornerB});
    profile.Line(A3, B3);
}

// The 45-degree line from E'' in `mitre` and the links from the plan to
// the profile view in `links`.
void ProfileLinks(Pen mitre, Pen links) {
    front.Line(mitre, CornerE, KEnd);
    Select(links);
    d.Line(CornerE, ProfileLinkBendE);
    profile.Line(ProfileLinkBendE, A3);
    d.Line(CornerC, ProfileLinkBendC);
    profile.Line(ProfileLinkBendC, B3);
}

// A name's index stands IndexAfterName from the name's place.
constexpr Pt IndexAfterName = {10, 8};
constexpr TableLabel IndexOf(TableLabel name, const char* index) {
    return {name.point, name.dx + IndexAfterName.x, name.dy + IndexAfterName.y, index};
}

// The rectangle's corner letters, placed alike in every view, and their
// index there.
constexpr TableLabel CornerAName = {CornerA, 6, -22, "A"};
constexpr TableLabel CornerBName = {CornerB, 6, 3, "B"};
constexpr TableLabel CornerCName = {CornerC, -19, 3, "C"};
constexpr TableLabel CornerEName = {CornerE, -19, -22, "E"};
void CornerLetters(const View& view) {
    view.Labels(LetterHeight, Times, Italic, {CornerAName, CornerBName, CornerCName, CornerEName});
}
void CornerIndices(const View& view, const char* index) {
    view.Labels(IndexHeight, Times, Regular,
                {IndexOf(CornerAName, index), IndexOf(CornerBName, index), IndexOf(CornerCName, index),
                 IndexOf(CornerEName, index)});
}

// The corners that coincide in the profile view are named in one line each,
// "B  = C" at B3 and "A  = E" at A3, the index 3 of each letter set in the
// blank after it.
void LabelsOfThreeViews() {
    CornerLetters(d);
    CornerLetters(front);
    profile.Labels(LetterHeight, Times, Italic, {{B3, 10, -13, "B  = C"}, {A3, -5, -25, "A  = E"}});
    CornerIndices(d, "1");
    CornerIndices(front, "2");
    profile.Labels(IndexHeight, Times, Regular,
                   {{B3, 20, -4, "3"}, {B3, 51, -4, "3"}, {A3, 4, -17, "3"}, {A3, 35, -17, "3"}});
}

void BaseAndHorizonLines() {
    Select(ThickPen(Black));
    d.Line(Base, BaseRight);
    d.Line(HorizonLeft, HorizonRight);
}

void LettersHK() { d.Labels(LetterHeight, Times, Italic, {{HorizonLeft, 6, 3, "h"}, {Base, 6, 3, "k"}}); }

// Names that stand in two steps (the redrawn plane names them again): the
// trace, the standpoint and the foot of the principal ray, the plan's
// vanishing points, their letters and their indices; the raised C' and B',
// the vanishing point L', the principal point P, the base line's point 5.
constexpr TableLabel TraceKName = {TraceKEnd, -17, -8, "k"};
constexpr TableLabel StandpointName = {S1, 10, -5, "S"};
constexpr TableLabel FootName = {P1, -22, -15, "P"};
constexpr TableLabel L1Name = {L1, 9, -5, "L"};
constexpr TableLabel N1Name = {N1, 2, 3, "N"};
constexpr TableLabel StandpointIndex = IndexOf(StandpointName, "1");
constexpr TableLabel FootIndex = IndexOf(FootName, "1");
constexpr TableLabel L1Index = IndexOf(L1Name, "1");
constexpr TableLabel N1Index = IndexOf(N1Name, "1");
constexpr TableLabel RaisedCName = {CImage, 7, -10, "C'"};
constexpr TableLabel RaisedBName = {BImage, -5, -17, "B'"};
constexpr TableLabel LImageName = {LImage, 7, -10, "L'"};
constexpr TableLabel PrincipalPointName = {P, -3, -21, "P"};
constexpr TableLabel FiveNumber = {Five, -2, 3, "5"};

// The name Δz of the rise of BC over AE, beside the height over 5 and
// beside E'' of the front view: Δ at its place, z after it.
constexpr Pt DeltaZPlace = {6, -38};
constexpr double ZAfterDelta = 12;
void DeltaZLabels() {
    const Pt places[] = {d.Stored(Five), front.Stored(CornerE)};
    for (const Pt at : places)
        d.Labels(DeltaHeight, Symbol, Regular, {FreeLabel{at, DeltaZPlace.x, DeltaZPlace.y, "D"}});
    for (const Pt at : places)
        d.Labels(ImageLabelHeight, Times, Italic, {FreeLabel{at, DeltaZPlace.x + ZAfterDelta, DeltaZPlace.y, "z"}});
}

// Lines that stand in an earlier step and again in the redrawn plane, each
// in the pen it selects: the trace k, the right-angle sign at P1, the height
// Δz over 5, the raised edges' lines to L', the vanishing line L'N'.
void TraceK() { d.Line(ThickPen(Black), TraceKStart, TraceKEnd); }
void RightAngleSignAtP1() {
    d.RightAngleSign({d.Stored(SignOnTrace), d.Stored(SignCorner), d.Stored(SignOnAxis), d.Stored(SignDot)},
                     SignDotRadius);
}
void HeightOverFive() { d.Line(ThickPen(Purple), Five, DeltaTop); }
void RaisedEdgesToL() {
    d.Line(ThinPen(DarkBlue), CImage, LImage);
    d.Line(BImage, LImage);
}
void LineLN() { d.Line(ThickPen(Red), LImage, NOnHorizon); }

// ------------------------------------------------------------- stage 1
void RectangleGiven() {
    SetCaption("    15.17    Наклонная  плоскость");
    ComputeInclinedPlane();
    GivenRectangleViews();
    ProfileLinks(ThinPen(Black), LinkPen);
    SelectTextColour(BlackText);
    LabelsOfThreeViews();
    Text15_17Page1();
}

void ProfileLinksWiped() { ProfileLinks(ThinPen(White), ThinPen(White)); }

void PictureTraceAndStandpoint() {
    TraceK();
    RightAngleSignAtP1();
    d.Line(ThinPen(DarkBlue), S1, P1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, P1});
    d.Labels(LetterHeight, Times, Italic, {TraceKName, StandpointName, FootName});
    d.Labels(IndexHeight, Times, Regular, {StandpointIndex, FootIndex});
    Text15_17Page2();
}

void RaysToTraceK() {
    Select(ThinPen(DarkBlue));
    const int rays[][2] = {{CornerA, S1}, {CornerC, S1}, {S1, L1}, {S1, N1}, {CornerE, Trace3}, {CornerE, Trace2}};
    for (const auto& l : rays) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L1, N1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Trace4, Trace1, Trace3, Trace2});
    d.Labels(LetterHeight, Times, Italic, {L1Name, N1Name});
    d.Labels(IndexHeight, Times, Regular, {L1Index, N1Index});
    d.Labels(PointNumberHeight, Times, Regular,
             {{Trace1, 9, -5, "1"}, {Trace4, -18, -5, "4"}, {Trace3, 0, 2, "3"}, {Trace2, 5, -2, "2"}});
}

void BaseLineAndHorizon() {
    BaseAndHorizonLines();
    Select(LinkPen);
    for (int i : {POnBase, LOnBase, NOnBase}) d.Tick(i, 0, 0, 0, -LinkStub);
    d.Tick(P, 0, 0, 0, PrincipalLinkStub);
    for (int i : {LOnHorizon, NOnHorizon}) d.Tick(i, 0, 0, 0, LinkStub);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {POnBase, LOnBase, NOnBase, P, LOnHorizon, NOnHorizon});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseMark1, BaseMark2, BaseMark3, BaseMark4});
    LettersHK();
    d.Labels(LetterHeight, Times, Italic,
             {{LOnBase, -3, 4, "L"},
              {NOnBase, -3, 4, "N"},
              {LOnHorizon, 3, -22, "L'"},
              {NOnHorizon, -22, -25, "N'"},
              {POnBase, -5, 4, "P"},
              PrincipalPointName});
    d.Labels(IndexHeight, Times, Regular,
             {{LOnBase, 7, 12, "1"},
              {NOnBase, 8, 12, "1"},
              {LOnHorizon, 13, -14, "1"},
              {NOnHorizon, -13, -16, "1"},
              {POnBase, 5, 12, "1"}});
    d.Labels(PointNumberHeight, Times, Regular,
             {{BaseMark1, 1, 3, "1"}, {BaseMark2, 1, 3, "2"}, {BaseMark3, -2, 3, "3"}, {BaseMark4, -6, 3, "4"}});
}

// The name of an image of the plan, set ImageNameBeside it (to its right)
// or at the offset given, and its index 1 ImageIndexAfterName from the name.
constexpr Pt ImageNameBeside = {8, -7};
constexpr Pt ImageIndexAfterName = {8, 9};
void ImageName(int image, const char* name, Pt at = ImageNameBeside) {
    d.Labels(ImageLabelHeight, Times, Italic, {{image, at.x, at.y, name}});
    d.Labels(ImageIndexHeight, Times, Regular,
             {{image, at.x + ImageIndexAfterName.x, at.y + ImageIndexAfterName.y, "1"}});
}

// Selects the pen of the images, ThinPen(DarkBlue), and the white brush of their dots.
void SelectImagePen() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
}

void ImageOfC() {
    SelectImagePen();
    d.Line(BaseMark4, LOnHorizon);
    d.Line(BaseMark1, C1Image);
    d.Dots({C1Image}, ImageDotRadius);
    d.Dots({BaseMark1, BaseMark4});
    ImageName(C1Image, "C'");
}

void ImageOfE() {
    SelectImagePen();
    d.Line(BaseMark3, P);
    d.Dots({E1Image}, ImageDotRadius);
    d.Dot(BaseMark3);
    ImageName(E1Image, "E'");
}

void ImageOfA() {
    SelectImagePen();
    d.Line(E1Image, NOnHorizon);
    d.Line(BaseMark2, A1Image);
    d.Dots({A1Image, E1Image}, ImageDotRadius);
    d.Dot(BaseMark2);
    ImageName(A1Image, "A'");
}

void ImageOfB() {
    SelectImagePen();
    d.Line(A1Image, LOnHorizon);
    d.Line(C1Image, NOnHorizon);
    d.Dots({A1Image, C1Image, B1Image}, ImageDotRadius);
    ImageName(B1Image, "B'", {-7, 5});
}

void HeightLineToFive() {
    SelectImagePen();
    d.Line(C1Image, Five);
    d.Dots({C1Image}, ImageDotRadius);
    d.Dot(Five);
    d.Labels(PointNumberHeight, Times, Regular, {FiveNumber});
}

void HeightDeltaZ() {
    HeightOverFive();
    SelectImagePen();
    d.Dot(Five);
    DeltaZLabels();
}

void RaisedCAndB() {
    Select(ThinPen(DarkBlue));
    d.Line(DeltaTop, NOnHorizon);
    d.Line(ThickPen(Purple), C1Image, CImage);
    d.Line(B1Image, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1Image, B1Image}, ImageDotRadius);
    d.Labels(ImageLabelHeight, Times, Italic, {RaisedCName, RaisedBName});
}

void Perspective() { d.Path(ThickPen(DarkBlue), {CImage, BImage, A1Image, E1Image, CImage}); }

void RectanglePerspective() {
    Perspective();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1Image, A1Image}, ImageDotRadius);
}

void VanishingPointL() {
    RaisedEdgesToL();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {LImage}, ImageDotRadius);
    d.Labels(LetterHeight, Times, Italic, {LImageName});
    d.Labels(LetterHeight, Times, Italic, {{NOnHorizon, -2, -25, "= N'"}});
    Text15_17Page3();
}

void LOverN() {
    d.Line(LinkPen, LImage, LImageFoot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {LImage, NOnHorizon, NOnBase}, ImageDotRadius);
}

void VanishingLineLN() {
    LineLN();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {LImage, NOnHorizon}, ImageDotRadius);
}

// The redrawn plane names the images E1', A1' as E' and A' (AE lies on the
// ground, so the images of its plan are its own), ImageNameLeft of them.
constexpr Pt ImageNameLeft = {-15, -2};
void InclinedPlaneRedrawn() {
    ClearScreen();
    GivenRectangleViews();
    Perspective();
    TraceK();
    BaseAndHorizonLines();
    Select(LinkPen);
    for (int i : {LImage, NOnHorizon, P}) d.Tick(i, 0, 0, 0, LinkStub);
    LineLN();
    RightAngleSignAtP1();
    HeightOverFive();
    RaisedEdgesToL();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(S1, P1);
    d.Line(S1, L1);
    d.Line(S1, N1);
    d.Line(E1Image, NOnHorizon);
    d.Line(BImage, NOnHorizon);
    d.Line(DeltaTop, CImage);
    d.Dots({S1, P1, L1, N1, P, NOnHorizon});
    d.Dots({LImage}, ImageDotRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Five});
    d.Labels(LetterHeight, Times, Italic, {LImageName});
    LabelsOfThreeViews();
    d.Labels(LetterHeight, Times, Italic, {TraceKName, StandpointName, FootName, L1Name, N1Name});
    LettersHK();
    d.Labels(LetterHeight, Times, Italic, {{NOnHorizon, -12, -20, "N'"}, PrincipalPointName});
    d.Labels(IndexHeight, Times, Regular, {StandpointIndex, FootIndex, L1Index, N1Index});
    DeltaZLabels();
    d.Labels(ImageLabelHeight, Times, Italic,
             {RaisedCName,
              RaisedBName,
              {E1Image, ImageNameLeft.x, ImageNameLeft.y, "E'"},
              {A1Image, ImageNameLeft.x, ImageNameLeft.y, "A'"}});
    d.Labels(PointNumberHeight, Times, Regular, {FiveNumber});
    Text15_17Page4();
}

// ------------------------------------------------- stage 2: the circle
// The circle's points are dotted in ThinPen(DarkBlue), white inside.
void CirclePointDots(std::initializer_list<int> points) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), points, ImageDotRadius);
}

void RectangleDiagonals() {
    d.Line(ThinPen(DarkBlue), E1Image, BImage);
    d.Line(A1Image, CImage);
    CirclePointDots({RectangleCentre});
}

// The arc about entry `centre` of radius r from the direction of entry
// `from` counterclockwise to that of entry `to`, in the pen in force.
void SwingArc(int centre, double r, int from, int to) { d.Arc(d.Stored(centre), r, r, d.Stored(from), d.Stored(to)); }

// The measuring point found on k by the swing of S1 about a vanishing point
// of the plan, the arc drawn counterclockwise from `from` to `to`, with its
// letter and its index.
void MeasuringPoint(int vanishingPoint, int from, int to, int found, TableLabel letter, TableLabel index) {
    Select(ThinPen(Red));
    SwingArc(vanishingPoint, SwingRadius(vanishingPoint), from, to);
    d.Dot(found, Red);
    d.Dot(S1, DarkBlue);
    d.Labels(LetterHeight, Times, Italic, {letter});
    d.Labels(IndexHeight, Times, Regular, {index});
}

void MeasuringPointU() { MeasuringPoint(L1, U1, S1, U1, {U1, -5, 6, "U"}, {U1, 5, 16, "1"}); }
void MeasuringPointV() { MeasuringPoint(N1, S1, V1, V1, {V1, 10, -7, "V"}, {V1, 18, 3, "1"}); }

void MeasuringPointImages() {
    Select(ThinPen(Black));
    d.Path(d.Stored(VImage), {{0, 0}, VLeaderBend, VLeaderEnd});
    d.Dots(ThinPen(Red), ColorBrush(Red), {UImage, VImage});
    d.Labels(LetterHeight, Times, Italic, {{UImage, -5, -20, "U'"}, {VImage, 35, 11, "V'"}});
}

void SideOnPicturePlane() {
    d.Line(ThinPen(Red), UImage, E0);
    d.Line(UImage, C0);
    d.Line(ThinPen(DarkBlue), C0, DeltaTop);
    d.Line(ThickPen(DarkBlue), E0, C0);
    d.Dot(UImage, Red);
}

void CircleOnSide() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const Pt o = d.Stored(SideMiddle);
    d.Arc(o, CircleRadius, CircleRadius, SquareSideSlope(), SquareSideSlope(), SecondToFirst);
    d.Dots({SideMiddle, SideCircle1, SideCircle2}, ImageDotRadius);
}

// The rays from the side's middle and the circle's points on it to U', in
// a pen: drawn red, then wiped in white.
void SidePointRaysToU(Pen pen) {
    Select(pen);
    for (int i : {SideMiddle, SideCircle1, SideCircle2}) d.Line(i, UImage);
}

void SidePointsToU() {
    SidePointRaysToU(ThinPen(Red));
    CirclePointDots({SideMiddle, SideCircle1, SideCircle2});
}

// The rays to U' wiped in white (B' named again where they crossed its
// letter), the side's points carried onto the edge E'C' instead.
void RaysToUWipedSidePointsToEdge() {
    d.Line(ThinPen(White), UImage, E0);
    SidePointRaysToU(ThinPen(White));
    d.Labels(ImageLabelHeight, Times, Italic, {RaisedBName});
    Select(ThinPen(Red));
    for (const auto& [side, edge, opposite] : CirclePointsCarried) d.Line(side, edge);
    CirclePointDots({SideMiddle, SideCircle1, SideCircle2});
}

// The rays from the edge's points to N', in a pen: drawn, then wiped.
void EdgePointRaysToN(Pen pen) {
    Select(pen);
    for (int i : {EdgeMiddle, EdgeCircle1, EdgeCircle2}) d.Line(i, NOnHorizon);
}

void EdgePointsToN() {
    EdgePointRaysToN(ThinPen(DarkBlue));
    CirclePointDots({RectangleCentre});
}

// The rays to N' wiped in white, the chords of the edge's points across
// the rectangle drawn instead.
void RaysToNWipedEdgeChords() {
    EdgePointRaysToN(ThinPen(White));
    Select(ThinPen(DarkBlue));
    for (const auto& [side, edge, opposite] : CirclePointsCarried) d.Line(edge, opposite);
    CirclePointDots({RectangleCentre});
}

void CentreLineToL() {
    d.Line(ThinPen(DarkBlue), LImage, CentreOnAE);
    CirclePointDots({RectangleCentre});
}

void CentreToBaseFromV() {
    d.Line(ThinPen(Red), VImage, CircleCentreOnBase);
    CirclePointDots({CircleCentreOnBase});
}

// The ray from V' wiped in white, the centre's line to the base drawn
// instead.
void RayFromVWipedCentreOnBase() {
    d.Line(ThinPen(White), VImage, CircleCentreOnBase);
    d.Line(ThinPen(Red), CentreOnAE, CircleCentreOnBase);
    CirclePointDots({CircleCentreOnBase});
}

void CircleOnBase() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const Pt o = d.Stored(CircleCentreOnBase);
    d.Arc(o, CircleRadius, CircleRadius, 0, 0, SecondToFirst);
    d.Dots({CircleCentreOnBase, BaseCircleLeft, BaseCircleRight}, ImageDotRadius);
}

// The rays from the ends of the circle's diameter on the base to V', in a
// pen: drawn red, then wiped.
void DiameterRaysToV(Pen pen) {
    d.Line(pen, BaseCircleLeft, VImage);
    d.Line(BaseCircleRight, VImage);
}

void DiameterEndsToV() {
    DiameterRaysToV(ThinPen(Red));
    CirclePointDots({BaseCircleLeft, BaseCircleRight});
}

// The rays to V' wiped in white, the diameter's ends carried onto A'E'
// instead.
void RaysToVWipedDiameterOnAE() {
    DiameterRaysToV(ThinPen(White));
    d.Line(ThinPen(Red), BaseCircleLeft, AECircleLeft);
    d.Line(BaseCircleRight, AECircleRight);
    CirclePointDots({BaseCircleLeft, BaseCircleRight});
}

void DiameterEndsToL() {
    d.Line(ThinPen(DarkBlue), AECircleLeft, LImage);
    d.Line(AECircleRight, LImage);
}

// The points the circle's perspective touches the square at, and the ones
// on its diagonals: dots half a unit off the crossings they mark.
void FoundPointDot(int i, double right, double down) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{i, right, down}}, ImageDotRadius);
}

// The rectangle's diagonals wiped in white, the circumscribed square drawn
// instead.
void DiagonalsWipedCircumscribedSquare() {
    d.Line(ThinPen(White), BImage, E1Image);
    d.Line(CImage, A1Image);
    d.Path(ThickPen(DarkGreen), {SquareLeft1, SquareLeft2, SquareRight2, SquareRight1, SquareLeft1});
    CirclePointDots({RectangleCentre, TouchRight});
    for (int i : {TouchLeft, Touch1, Touch2}) FoundPointDot(i, FoundDotShift, 0);
}

void DiagonalsOnBase() {
    d.Path(LinkPen, {BaseCircleLeft, BaseSquareLeft, BaseSquareRight, BaseCircleRight});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(CircleCentreOnBase, BaseSquareLeft);
    d.Line(CircleCentreOnBase, BaseSquareRight);
    d.Dots({CircleCentreOnBase, BaseCircleLeft, BaseCircleRight, Diagonal1, Diagonal2}, ImageDotRadius);
}

// The rays from the diagonals' feet on the base to V', in a pen: drawn
// red, then wiped.
void DiagonalRaysToV(Pen pen) {
    Select(pen);
    d.Line(DiagonalOnBase1, VImage);
    d.Line(DiagonalOnBase2, VImage);
}

void DiagonalPointsToV() {
    Select(LinkPen);
    d.Line(Diagonal1, DiagonalOnBase1);
    d.Line(Diagonal2, DiagonalOnBase2);
    DiagonalRaysToV(ThinPen(Red));
    CirclePointDots({Diagonal1, Diagonal2});
}

// The rays to V' wiped in white, the diagonals' feet carried onto A'E'
// instead.
void RaysToVWipedDiagonalFeetOnAE() {
    DiagonalRaysToV(ThinPen(White));
    Select(ThinPen(Red));
    d.Line(DiagonalOnBase1, DiagonalFoot1);
    d.Line(DiagonalOnBase2, DiagonalFoot2);
}

void SquareDiagonals() {
    d.Line(ThinPen(DarkBlue), SquareLeft1, SquareRight2);
    d.Line(SquareLeft2, SquareRight1);
    CirclePointDots({RectangleCentre});
}

void CirclePointsOnDiagonals() {
    d.Line(ThinPen(DarkBlue), DiagonalFoot1, LImage);
    d.Line(DiagonalFoot2, LImage);
    FoundPointDot(OnDiagonal1, FoundDotShift, 0);
    FoundPointDot(OnDiagonal2, 0, FoundDotShift);
    FoundPointDot(OnDiagonal3, FoundDotShift, FoundDotShift);
    FoundPointDot(OnDiagonal4, FoundDotShift, FoundDotShift);
}

// clang-format off
constexpr StepRoutine DrawingSteps[] = {
    RectangleGiven, ProfileLinksWiped, PictureTraceAndStandpoint, RaysToTraceK,
    BaseLineAndHorizon, ImageOfC, ImageOfE, ImageOfA, ImageOfB,
    HeightLineToFive, HeightDeltaZ, RaisedCAndB, RectanglePerspective,
    VanishingPointL, LOverN, VanishingLineLN, InclinedPlaneRedrawn,
    // The circle at the rectangle's centre.
    RectangleDiagonals, MeasuringPointU, MeasuringPointV, MeasuringPointImages,
    SideOnPicturePlane, CircleOnSide, SidePointsToU, RaysToUWipedSidePointsToEdge,
    EdgePointsToN, RaysToNWipedEdgeChords, CentreLineToL, CentreToBaseFromV, RayFromVWipedCentreOnBase,
    CircleOnBase, DiameterEndsToV, RaysToVWipedDiameterOnAE, DiameterEndsToL, DiagonalsWipedCircumscribedSquare,
    DiagonalsOnBase, DiagonalPointsToV, RaysToVWipedDiagonalFeetOnAE, SquareDiagonals, CirclePointsOnDiagonals,
};
// clang-format on
// The presses the item takes after the circle's last points, drawing
// nothing.
constexpr int PressesAfterLastPoints = 8;
constexpr auto Steps = StepsThenIdlePresses<PressesAfterLastPoints>(DrawingSteps);

}  // namespace

void Illustration15_17() { RunStep(Steps); }
