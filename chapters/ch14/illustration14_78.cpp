// 14.78: the cube on the edge AB whose edge BC lies on the line n (given by
// n') and whose highest point is C.  On Π4 ∥ AB the right angle ABC shows
// true and gives a point N of n; |BN| by the right triangle and |AB| laid
// off on it give C.  The third edge BF lies on the normal m to Σ(A, n) (by
// its horizontal h and frontal f), and |AB| laid off on the true length of a
// segment of m gives F.  A clean stage keeps the three edges at B; the other
// vertices follow by translation, and the hidden edges are dashed.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/surface.h"

namespace {


using namespace cube_on_edge;

// ------------------------------------------------------------- givens
// B where the drawing starts; A and the far end of n' from it in units of
// the construction, Unit design units each.  The axis x runs through A''.
constexpr double Unit = 2.25;
constexpr Pt3 GivenB = {140, 150 + 80 * Unit, 150};
constexpr Pt3 GivenA = {GivenB.x + 40 * Unit, GivenB.y - 30 * Unit, GivenB.z + 30 * Unit};
constexpr Pt3 GivenNEnd = {GivenA.x + 30 * Unit, GivenA.y + 12 * Unit, 0};
constexpr double AxisY = GivenA.z;

// How far the drawing carries its lines: x1 at X1Off from B' along the
// normal to A'B', X1Back and X1On each way from that foot; n̄'' and m'' from
// B, m' from B'; N's share of n̄'' and M's of m''; n'' past N'', h' past 1',
// m' past its foot and f'''s mid-point for its leader.  The clean stage
// lowers the plan by CubeDrop.
constexpr double X1Off = 162, X1Back = 90, X1On = 200;
constexpr double N4Length = 110, MFrontLength = 110, MPlanLength = 148;
constexpr double NShare = 0.85, MShare = 0.55;
constexpr double NFrontReach = 1.7, HPlanReach = 1.4, MPlanReach = 1.1;
constexpr double CubeDrop = 60;

PointTable<PointCount> P;     // the construction
PointTable<PointCount> Cube;  // the clean stage: the cube, its plan CubeDrop lower

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
const View cubeFront(DesignUnits, Cube, Projection::Front);
const View cubePlan(DesignUnits, Cube, Projection::Plan);

constexpr Pen OliveFrontalPen = ThickPen(Olive);
constexpr Pen TruePen = ThickPen(Red);
constexpr Pen FoundDotPen = ThinPen(Red);  // N, the true lengths' ends: the points found
constexpr Pen CompassPen = ThinPen(Red);   // the small marks where |AB| is laid off

// The slopes the construction runs on: A'B' (x1 ∥ it), Ā''B̄'' on Π4, n'
// and n'', h' of Σ through A and 1, f'' of Σ through 2 and C.
double PlanSlopeAB() { return plan.Slope(A, B); }
double NewSlopeAB() { return plan.Slope(B4, A4); }
double PlanSlopeN() { return plan.Slope(B, NEnd); }
double FrontSlopeN() { return front.Slope(B, NFront); }
double PlanSlopeH() { return plan.Slope(A, One); }
double FrontSlopeF() { return front.Slope(Two, C); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[B] = GivenB;
    P[A] = GivenA;
    P[NEnd] = GivenNEnd;

    // The new axis x1 ∥ A'B' and AB on Π4: each height over x laid off
    // beyond x1.
    const double slopeAB = PlanSlopeAB(), normal = -1 / slopeAB;
    plan.Set(BFoot, PointAlong(plan.Stored(B), normal, X1Off, LargerX));
    plan.Set(X1Lo, PointAlong(plan.Stored(BFoot), slopeAB, X1Back, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(BFoot), slopeAB, X1On, LargerX));
    plan.Meet(AFoot, A, normal, BFoot, slopeAB);
    plan.Set(B4, PointAlong(plan.Stored(BFoot), normal, AxisY - P[B].z, LargerX));
    plan.Set(A4, PointAlong(plan.Stored(AFoot), normal, AxisY - P[A].z, LargerX));

    // n̄'' ⊥ Ā''B̄'' (the right angle ABC shows true on Π4), its point N,
    // and N' on n' with N'' at the height read on Π4.
    plan.Set(N4End, PointAlong(plan.Stored(B4), -1 / NewSlopeAB(), N4Length, LargerX));
    plan.PointAt(N4, B4, N4End, NShare);
    plan.Meet(N4Foot, N4, normal, BFoot, slopeAB);
    plan.Meet(N, N4, normal, B, PlanSlopeN());
    P[N].z = AxisY - Distance(plan, N4, N4Foot);
    front.PointAt(NFront, B, N, NFrontReach);

    // |BN| by the right triangle on B''N'' (the difference of depths its
    // leg); |AB| laid off on it and brought back onto n'' gives C.
    const double frontSlopeN = FrontSlopeN();
    front.Set(NLegEnd, PointAlong(front.Stored(N), -1 / frontSlopeN, P[B].y - P[N].y, SmallerX));
    const double trueAB = Distance(plan, B4, A4);
    front.Set(NTrueEnd, PointAlong(front.Stored(B), front.Slope(B, NLegEnd), trueAB, LargerX));
    front.Meet(C, NTrueEnd, -1 / frontSlopeN, B, frontSlopeN);
    plan.PointAtX(C, B, PlanSlopeN(), P[C].x);

    // Σ(A, n): its horizontal h through A meets n at 1, its frontal f
    // through C meets h at 2.
    P[One].x = Meet(front.Stored(B), frontSlopeN, front.Stored(A), 0).x;
    P[One].z = P[A].z;
    plan.PointAtX(One, B, PlanSlopeN(), P[One].x);
    plan.PointAt(HEnd, A, One, HPlanReach);
    const double planSlopeH = PlanSlopeH();
    P[Two].x = Meet(plan.Stored(A), planSlopeH, plan.Stored(C), 0).x;
    P[Two].y = P[C].y;
    P[Two].z = P[A].z;
    front.Midpoint(FMid, Two, C);

    // The normal m to Σ through B (m'' ⊥ f'', m' ⊥ h'), its point M.
    const double frontSlopeF = FrontSlopeF();
    front.Set(MFrontEnd, PointAlong(front.Stored(B), -1 / frontSlopeF, MFrontLength, LargerX));
    plan.Set(MPlanEnd, PointAlong(plan.Stored(B), -1 / planSlopeH, MPlanLength, LargerX));
    plan.Meet(MPlanFoot, A, planSlopeH, MPlanEnd, -1 / planSlopeH);
    plan.PointAt(MPlanLo, MPlanEnd, MPlanFoot, MPlanReach);
    front.Meet(MFrontFoot, Two, frontSlopeF, MFrontEnd, -1 / frontSlopeF);
    front.PointAt(M, B, MFrontEnd, MShare);
    plan.PointAtX(M, B, -1 / planSlopeH, P[M].x);

    // |BM| by the right triangle on B'M' (the difference of heights its
    // leg); |AB| laid off on it and brought back onto m' gives F.
    plan.Set(MLegEnd, PointAlong(plan.Stored(M), planSlopeH, P[M].z - P[B].z, SmallerX));
    plan.Midpoint(MLegTick, M, MLegEnd);
    plan.Set(MTrueEnd, PointAlong(plan.Stored(B), plan.Slope(B, MLegEnd), trueAB, LargerX));
    plan.Meet(F, MTrueEnd, planSlopeH, B, -1 / planSlopeH);
    front.PointAtX(F, B, -1 / frontSlopeF, P[F].x);

    // The clean stage: the edges at B with the plan lowered; D completes
    // the face ABCD, and E, G, H are A, C, D moved along BF.
    Cube = P;
    for (int p : {B, A, C, F}) Cube[p].y = P[p].y + CubeDrop;
    cubeFront.Meet(D, A, frontSlopeN, C, cubeFront.Slope(A, B));
    Cube[D].y = Cube[A].y + (Cube[D].x - Cube[A].x) * cubePlan.Slope(B, C);
    for (auto [from, to] : {std::pair{A, E}, std::pair{C, G}, std::pair{D, H}})
        Cube[to] = Cube[from] + Cube[F] - Cube[B];
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{B, -22, -14, "B''"}, {A, 9, -20, "A''"}};
constexpr TableLabel GivenPlanNames[] = {{B, -15, 4, "B'"}, {A, 9, -12, "A'"}, {NEnd, 10, -12, "n'"}};
constexpr TableLabel NewAxisX1Names[] = {{X1Lo, -25, -10, "X"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, -11, -1, "1"}};
constexpr TableLabel TrueLengthABOnPi4Names[] = {{B4, -13, 7, "B''"}, {A4, 9, -4, "A''"}};
constexpr TableLabel TrueLengthABOnPi4Names2[] = {{A4, -10, 40, "|AB|"}};
constexpr TableLabel RightAngleOnPi4Names[] = {{N4End, 10, -12, "n''"}};
constexpr TableLabel PointNOnPi4Names[] = {{N4, 0, -23, "N''"}};
constexpr TableLabel PointNFrontNames[] = {{N, 48, -20, "N''"}};
constexpr TableLabel PointNPlanNames[] = {{N, 55, 10, "N'"}};
constexpr TableLabel LineNFrontNames[] = {{NFront, 10, -12, "n''"}};
constexpr TableLabel VertexCFrontNames[] = {{N, -55, -30, "|AB|"}};
constexpr TableLabel VertexCFrontNames2[] = {{C, 8, -10, "C''"}};
constexpr TableLabel EdgeBCNames[] = {{C, 5, -24, "C'"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, 0, 3, "1'"}};
constexpr TableLabel HorizontalPlanNames[] = {{HEnd, -20, -12, "h'"}};
constexpr TableLabel FrontalThroughCNumbers[] = {{Two, 2, -20, "2'"}};
constexpr TableLabel PointTwoFrontNumbers[] = {{Two, 5, 2, "2''"}};
constexpr TableLabel FrontalFrontNames[] = {{FMid, -75, -73, "f''"}};
constexpr TableLabel NormalMFrontNames[] = {{MFrontEnd, 10, -12, "m''"}};
constexpr TableLabel NormalMPlanNames[] = {{MPlanEnd, -15, 1, "m'"}};
constexpr TableLabel PointMFrontNames[] = {{M, 35, -70, "M''"}};
constexpr TableLabel PointMPlanNames[] = {{M, 65, -80, "M'"}};
constexpr TableLabel VertexFPlanNames[] = {{MLegEnd, -45, -15, "|AB|"}};
constexpr TableLabel VertexFPlanNames2[] = {{F, 8, -20, "F'"}};
constexpr TableLabel EdgeBFFrontNames[] = {{F, 8, -20, "F''"}};
constexpr TableLabel ThreeEdgesAtBCubeFrontNames[] = {{B, -22, -14, "B''"},
                                                      {A, -11, 4, "A''"},
                                                      {C, -7, -23, "C''"},
                                                      {F, 10, -17, "F''"}};
constexpr TableLabel ThreeEdgesAtBCubePlanNames[] = {{B, -20, -12, "B'"},
                                                     {A, -6, -23, "A'"},
                                                     {C, -10, -23, "C'"},
                                                     {F, -10, 4, "F'"}};
constexpr TableLabel VertexDCubeFrontNames[] = {{D, -5, 6, "D''"}};
constexpr TableLabel VertexDCubePlanNames[] = {{D, 7, -17, "D'"}};
constexpr TableLabel VerticesEGHCubeFrontNames[] = {{E, -3, 4, "E''"}, {G, -5, -23, "G''"}, {H, 0, -24, "H''"}};
constexpr TableLabel VerticesEGHCubePlanNames[] = {{E, 4, -23, "E'"}, {G, -8, 4, "G'"}, {H, -3, 4, "H'"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.78  Достроить  куб");
    front.Line(EdgePen, A, B);
    plan.Line(EdgePen, A, B);
    plan.Line(LinePen, B, NEnd);
    TwoViewLink(LinkPen, front, plan, B);
    TwoViewLink(LinkPen, front, plan, A);
    front.Dots(DotPen, ColorBrush(White), {B, A});
    plan.Dots(DotPen, ColorBrush(White), {B, A});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_78Page1();
}

// The axis x through A'' and the new axis x1 ∥ A'B'.
void NewAxisX1() {
    front.Line(SignPen, Pt{10, AxisY}, Pt{P[NEnd].x + 40, AxisY});
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Dots(DotPen, NoBrush, {A});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, -20, "X"}});
    plan.Labels(20, Times, Regular, NewAxisX1Names);
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
    Text14_78Page2();
}

// AB in true length on Π4: each height over x laid off beyond x1.
void TrueLengthABOnPi4() {
    const Pt bAxis = Pt{P[B].x, AxisY}, aAxis = Pt{P[A].x, AxisY};
    plan.Line(HeightPen, BFoot, B4);
    plan.Line(HeightPen, AFoot, A4);
    front.Line(HeightPen, front.Stored(B), bAxis);
    front.Line(HeightPen, front.Stored(A), aAxis);
    plan.Path(LinkPen, {bAxis, plan.Stored(B), plan.Stored(BFoot)});
    plan.Path(LinkPen, {aAxis, plan.Stored(A), plan.Stored(AFoot)});
    plan.Line(EdgePen, B4, A4);
    front.Dots(DotPen, NoBrush, {B, A});
    plan.Dots(DotPen, NoBrush, {B, A, B4, A4});
    plan.LabelBar(B4, -12, 7, 7);
    plan.LabelBar(A4, 9, 28, -3);
    plan.Labels(20, Times, Italic, TrueLengthABOnPi4Names);
    plan.Labels(19, Times, Italic, TrueLengthABOnPi4Names2);
}

// n̄'' ⊥ Ā''B̄'': the right angle ABC shows true on Π4.
void RightAngleOnPi4() {
    plan.Line(LinePen, B4, N4End);
    plan.Dots(DotPen, NoBrush, {B4});
    const double slopeAB = NewSlopeAB();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(B4), -1 / slopeAB, slopeAB, 1, 1, 13}, 2);
    plan.LabelBar(N4End, 10, 28, -12);
    plan.Labels(20, Times, Italic, RightAngleOnPi4Names);
}

// A point N of n on Π4.
void PointNOnPi4() {
    plan.Dots(FoundDotPen, ColorBrush(White), {N4});
    plan.LabelBar(N4, 1, 20, -23);
    plan.Labels(20, Times, Italic, PointNOnPi4Names);
}

// N' on n' and N'' at the height read on Π4.
void PointN() {
    const Pt nAxis = Pt{P[N].x, AxisY};
    plan.Line(HeightPen, N4, N4Foot);
    front.Line(HeightPen, nAxis, front.Stored(N));
    plan.Path(LinkPen, {plan.Stored(N4Foot), plan.Stored(N), nAxis});
    const Pt nf = front.Stored(N), np = plan.Stored(N);
    front.Line(SignPen, front.Stored(N), Pt{nf.x + 65, nf.y});
    plan.Path(SignPen, {plan.Stored(N), Pt{np.x + 50, np.y + 30}, Pt{np.x + 70, np.y + 30}});
    plan.Dots(FoundDotPen, NoBrush, {N4, N});
    front.Dots(FoundDotPen, NoBrush, {N});
    front.Labels(20, Times, Italic, PointNFrontNames);
    plan.Labels(20, Times, Italic, PointNPlanNames);
}

// n'' through B'' and N''.
void LineNFront() {
    front.Line(LinePen, B, NFront);
    front.Dots(FoundDotPen, NoBrush, {N});
    front.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, LineNFrontNames);
}

// The difference of depths of B and N, the second leg for |BN|.
void DepthDifferenceBN() {
    const Pt corner = Pt{P[N].x, P[B].y};
    plan.Line(LinkPen, plan.Stored(B), corner);
    plan.Line(LegPen, plan.Stored(N), corner);
    plan.Dots(DotPen, NoBrush, {B});
    plan.Dots(FoundDotPen, NoBrush, {N});
}

// |BN| by the right triangle on B''N''.
void TrueLengthBN() {
    front.Line(LegPen, N, NLegEnd);
    front.Line(TruePen, NLegEnd, B);
    const double slopeN = FrontSlopeN();
    front.RightAngleSign(SignAlongSlopes{front.Stored(N), -1 / slopeN, slopeN, -1, -1, 6}, 0);
    front.Dots(FoundDotPen, NoBrush, {N});
    front.Dots(CompassPen, NoBrush, {NLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B});
}

// C'': |AB| laid off on the true-length line, brought back onto n''.
void VertexCFront() {
    front.Line(TruePen, NLegEnd, NTrueEnd);
    front.Line(LegPen, NTrueEnd, C);
    const double slopeN = FrontSlopeN();
    front.RightAngleSign(SignAlongSlopes{front.Stored(C), -1 / slopeN, slopeN, -1, -1, 7}, 1, SignPen,
                         ColorBrush(White));
    front.Dots(FoundDotPen, NoBrush, {NTrueEnd});
    front.Dots(CompassPen, NoBrush, {NLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B, C});
    front.Labels(19, Times, Italic, VertexCFrontNames);
    front.Labels(20, Times, Italic, VertexCFrontNames2);
}

// The edge BC.
void EdgeBC() {
    front.Line(EdgePen, B, C);
    plan.Line(EdgePen, B, C);
    TwoViewLink(LinkPen, front, plan, C);
    plan.Dots(DotPen, NoBrush, {C});
    front.Dots(DotPen, NoBrush, {C, B});
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(FoundDotPen, NoBrush, {N});
    plan.Dots(FoundDotPen, NoBrush, {N});
    plan.Labels(20, Times, Italic, EdgeBCNames);
    Text14_78Page3();
}

// The horizontal h of Σ(A, n) through A; its point 1 on n.
void HorizontalThroughA() {
    front.Line(LinePen, A, One);
    front.Line(DotPen, B, One);
    front.Dots(DotPen, NoBrush, {One, B, A});
    front.Labels(20, Times, Italic, {{{P[B].x, AxisY}, 27, -20, "h''"}});
    front.Labels(16, Times, Regular, {{{P[One].x, AxisY}, 5, 3, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(LinkPen, front, plan, One);
    plan.Line(DotPen, B, One);
    front.Dots(DotPen, NoBrush, {One});
    plan.Dots(DotPen, NoBrush, {One, B});
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

void HorizontalPlan() {
    plan.Line(LinePen, HEnd, A);
    plan.Dots(DotPen, NoBrush, {One, A});
    plan.Labels(20, Times, Italic, HorizontalPlanNames);
}

// The frontal f of Σ through C; its point 2 on h.
void FrontalThroughC() {
    const double fStartX = P[C].x - 160;
    plan.Line(OliveFrontalPen, Pt{fStartX, P[C].y}, Pt{P[C].x + 70, P[C].y});
    plan.Dots(DotPen, NoBrush, {C, Two});
    plan.Labels(20, Times, Italic, {{{fStartX, P[C].y}, -20, -12, "f'"}});
    plan.Labels(16, Times, Regular, FrontalThroughCNumbers);
}

void PointTwoFront() {
    TwoViewLink(LinkPen, plan, front, Two);
    front.Dots(DotPen, NoBrush, {Two});
    plan.Dots(DotPen, NoBrush, {Two});
    front.Labels(16, Times, Regular, PointTwoFrontNumbers);
}

void FrontalFront() {
    front.Line(OliveFrontalPen, C, Two);
    const Pt m = front.Stored(FMid);
    front.Path(SignPen, {front.Stored(FMid), Pt{m.x - 60, m.y - 50}, Pt{m.x - 80, m.y - 50}});
    front.Dots(DotPen, NoBrush, {C, Two});
    front.Labels(20, Times, Italic, FrontalFrontNames);
}

// The normal m to Σ through B: m'' ⊥ f'', m' ⊥ h'.
void NormalM() {
    const double slopeH = PlanSlopeH(), slopeF = FrontSlopeF();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(MPlanFoot), -1 / slopeH, slopeH, -1, -1, 9}, 1, SignPen,
                        ColorBrush(White));
    front.RightAngleSign(SignAlongSlopes{front.Stored(MFrontFoot), -1 / slopeF, slopeF, 1, 1, 9}, 1, SignPen,
                         ColorBrush(White));
    front.Line(LinePen, B, MFrontEnd);
    plan.Line(LinePen, MPlanLo, MPlanEnd);
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, NormalMFrontNames);
    plan.Labels(20, Times, Italic, NormalMPlanNames);
}

// A point M of m.
void PointM() {
    TwoViewLink(LinkPen, front, plan, M);
    const Pt mf = front.Stored(M), mp = plan.Stored(M);
    front.Path(SignPen, {front.Stored(M), Pt{mf.x + 30, mf.y - 50}, Pt{mf.x + 50, mf.y - 50}});
    plan.Path(SignPen, {plan.Stored(M), Pt{mp.x + 60, mp.y - 60}, Pt{mp.x + 80, mp.y - 60}});
    front.Dots(DotPen, NoBrush, {M});
    plan.Dots(DotPen, NoBrush, {M});
    front.Labels(19, Times, Italic, PointMFrontNames);
    plan.Labels(19, Times, Italic, PointMPlanNames);
}

// |BM| by the right triangle on B'M', with the difference of heights.
void TrueLengthBM() {
    const double slopeH = PlanSlopeH();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(M), -1 / slopeH, slopeH, -1, -1, 6}, 0);
    const double heightTickZ = 0.6 * P[M].z + 0.4 * P[B].z;
    front.Line(SignPen, Pt{P[B].x - 4, heightTickZ + 2}, Pt{P[B].x + 5, heightTickZ - 2});
    plan.Tick(MLegTick, -5, -2, 5, 2);
    const Pt corner = Pt{P[B].x, P[M].z};
    front.Line(LinkPen, front.Stored(M), corner);
    front.Line(LegPen, corner, front.Stored(B));
    plan.Line(LegPen, M, MLegEnd);
    plan.Line(TruePen, MLegEnd, B);
    plan.Dots(CompassPen, NoBrush, {MLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(DotPen, NoBrush, {M});
    plan.Dots(DotPen, NoBrush, {M});
}

// F': |AB| laid off on the true length of BM, brought back onto m'.
void VertexFPlan() {
    plan.Line(TruePen, MLegEnd, MTrueEnd);
    plan.Line(LegPen, MTrueEnd, F);
    plan.Line(EdgePen, B, F);
    const double slopeH = PlanSlopeH();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(F), -1 / slopeH, slopeH, -1, -1, 7}, 1, SignPen, ColorBrush(White));
    plan.Dots(FoundDotPen, ColorBrush(White), {MTrueEnd});
    plan.Dots(CompassPen, ColorBrush(White), {MLegEnd}, 2);
    plan.Dots(DotPen, NoBrush, {F, B, M});
    // A white disc clears the ground under the label of F'.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Dot({F, 15, -12}, 12);
    plan.Labels(19, Times, Italic, VertexFPlanNames);
    plan.Labels(20, Times, Italic, VertexFPlanNames2);
}

void EdgeBFFront() {
    TwoViewLink(LinkPen, plan, front, F);
    front.Line(EdgePen, B, F);
    plan.Dots(DotPen, NoBrush, {F});
    front.Dots(DotPen, NoBrush, {B, F, M});
    front.Labels(20, Times, Italic, EdgeBFFrontNames);
}

// A clean stage: the three edges at B, the plan lowered.
void ThreeEdgesAtB() {
    ClearScreen();
    Select(EdgePen);
    for (int p : {A, C, F}) {
        cubeFront.Line(EdgePen, B, p);
        cubePlan.Line(EdgePen, B, p);
    }
    cubeFront.Dots(DotPen, NoBrush, {B, A});
    cubePlan.Dots(DotPen, NoBrush, {B, A, C, F});
    cubeFront.Dots(DotPen, NoBrush, {C, F});
    cubeFront.Labels(20, Times, Italic, ThreeEdgesAtBCubeFrontNames);
    cubePlan.Labels(20, Times, Italic, ThreeEdgesAtBCubePlanNames);
    Text14_78Page1();
    Text14_78Page2();
    Text14_78Page3();
    Text14_78Page4();
}

// D completes the face ABCD.
void VertexD() {
    cubeFront.Path(EdgePen, {A, D, C});
    cubePlan.Path(EdgePen, {A, D, C});
    Select(DotPen);
    for (int p : {D, A, C}) {
        cubeFront.Dot(p);
        cubePlan.Dot(p);
    }
    cubeFront.Labels(20, Times, Italic, VertexDCubeFrontNames);
    cubePlan.Labels(20, Times, Italic, VertexDCubePlanNames);
}

// E, G, H: A, C, D moved along BF.
void VerticesEGH() {
    Select(EdgePen);
    for (auto [p, q] : {std::pair{A, E}, std::pair{C, G}, std::pair{D, H}}) {
        cubePlan.Line(EdgePen, p, q);
        cubeFront.Line(EdgePen, p, q);
    }
    Select(DotPen);
    for (int p : {B, A, C, D, F, E, G, H}) cubePlan.Dot(p);
    for (int p : {B, A, C, D, F, E, G, H}) cubeFront.Dot(p);
    cubeFront.Labels(20, Times, Italic, VerticesEGHCubeFrontNames);
    cubePlan.Labels(20, Times, Italic, VerticesEGHCubePlanNames);
}

// The face FEHG.
void FaceFEHG() {
    cubePlan.Path(EdgePen, {F, E, H, G, F});
    cubeFront.Path(EdgePen, {F, E, H, G, F});
    Select(DotPen);
    for (int p : {F, E, G, H}) cubePlan.Dot(p);
    for (int p : {F, E, G, H}) cubeFront.Dot(p);
}

// The hidden edges at E in the plan, dashed.  The white strokes cut the
// visible edges D'C' and C'G' where A'E' and E'F' cross them: those are
// drawn again over the dashes, with the marks at their ends.
void HiddenEdgesPlan() {
    for (Pen pen : {ErasePen, HiddenPen}) {
        cubePlan.Line(pen, A, E);
        cubePlan.Line(pen, E, H);
        cubePlan.Line(pen, E, F);
    }
    cubePlan.Line(EdgePen, D, C);
    cubePlan.Line(EdgePen, C, G);
    cubePlan.Dots(DotPen, NoBrush, {A, E, F, H, C, D, G});
}

// The hidden edges at D in the frontal view, dashed; as in the plan, the
// visible edges they cross, F''E'' and G''F'', are drawn again.
void HiddenEdgesFront() {
    for (Pen pen : {ErasePen, HiddenPen}) {
        cubeFront.Line(pen, A, D);
        cubeFront.Line(pen, D, H);
        cubeFront.Line(pen, D, C);
    }
    cubeFront.Line(EdgePen, F, E);
    cubeFront.Line(EdgePen, G, F);
    cubeFront.Dots(DotPen, NoBrush, {A, D, C, H, F, E, G});
}

const StepRoutine Steps[] = {Given,         NewAxisX1,          TrueLengthABOnPi4, RightAngleOnPi4, PointNOnPi4,
                             PointN,        LineNFront,         DepthDifferenceBN, TrueLengthBN,    VertexCFront,
                             EdgeBC,        HorizontalThroughA, PointOnePlan,      HorizontalPlan,  FrontalThroughC,
                             PointTwoFront, FrontalFront,       NormalM,           PointM,          TrueLengthBM,
                             VertexFPlan,   EdgeBFFront,        ThreeEdgesAtB,     VertexD,         VerticesEGH,
                             FaceFEHG,      HiddenEdgesPlan,    HiddenEdgesFront};

}  // namespace

void Illustration14_78() { RunStep(Steps); }

// The cube's vertices as the clean stage shows them.
ProblemPoints cube_on_edge::Points() { return {Cube.Xs(), Cube.Ys(), Cube.Zs()}; }
