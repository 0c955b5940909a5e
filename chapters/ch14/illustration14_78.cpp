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
#include "kit/right_triangle.h"
#include "kit/surface.h"

namespace {

constexpr int StepCount = 28;

using namespace cube_on_edge;
constexpr double LeftX = 140;    // B' and B'', where the drawing starts
constexpr double BFrontY = 150;  // B'', the frontal projection's y of B
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double PlanSlopeAB;  // A'B', to which x1 is parallel
double NewSlopeAB;   // Ā''B̄'' on Π4
double PlanSlopeN;   // n'
double FrontSlopeN;  // B''N''
double PlanSlopeH;   // h' of Σ through A and 1
double FrontSlopeF;  // f'' of Σ through 2 and C
double TrueAB;       // |AB|, true on Π4
// The y of the axis x.
double AxisY;

constexpr Pen OliveFrontalPen = ThickPen(Olive);
constexpr Pen TruePen = ThickPen(Red);

void Given() {
    SetCaption("    14.78  Достроить  куб");
    const double k = 2.25;  // design units per unit of the construction
    P[B].x = LeftX, P[B].y = BFrontY + 80 * k, P[B].z = BFrontY;
    P[A].x = P[B].x + 40 * k, P[A].y = P[B].y - 30 * k, P[A].z = BFrontY + 30 * k;
    P[NEnd].x = P[A].x + 30 * k, P[NEnd].y = P[A].y + 12 * k;
    Select(EdgePen);
    front.Line(A, B);
    view.Line(A, B);
    view.Line(LinePen, B, NEnd);
    Select(LinkPen);
    TwoViewLink(front, view, B);
    TwoViewLink(front, view, A);
    front.Dots(DotPen, ColorBrush(White), {B, A});
    view.Dots({B, A});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{B, -22, -14, "B''"}, {A, 9, -20, "A''"}});
    view.Labels(20, Times, Italic, {{B, -15, 4, "B'"}, {A, 9, -12, "A'"}, {NEnd, 10, -12, "n'"}});
    Text14_78Page1();
}

// The axis x through A'' and the new axis x1 ∥ A'B'.
void NewAxisX1() {
    AxisY = P[A].z;
    PlanSlopeAB = view.Slope(A, B);
    view.Set(BFoot, PointAlong(view.Stored(B), -1 / PlanSlopeAB, 162, LargerX));
    view.Set(X1Lo, PointAlong(view.Stored(BFoot), PlanSlopeAB, 90, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(BFoot), PlanSlopeAB, 200, LargerX));
    Select(SignPen);
    front.Line(Pt{10, AxisY}, Pt{P[NEnd].x + 40, AxisY});
    view.Line(X1Lo, X1Hi);
    front.Dots(DotPen, NoBrush, {A});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, -20, "X"}});
    view.Labels(20, Times, Regular, {{{P[X1Lo].x, P[X1Lo].y}, -25, -10, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, -11, -1, "1"}});
    Text14_78Page2();
}

// AB in true length on Π4: each height over x laid off beyond x1.
void TrueLengthABOnPi4() {
    const double normal = -1 / PlanSlopeAB;
    view.Meet(AFoot, A, normal, BFoot, PlanSlopeAB);
    view.Set(B4, PointAlong(view.Stored(BFoot), normal, AxisY - P[B].z, LargerX));
    view.Set(A4, PointAlong(view.Stored(AFoot), normal, AxisY - P[A].z, LargerX));
    const Pt bAxis = Pt{P[B].x, AxisY}, aAxis = Pt{P[A].x, AxisY};
    Select(HeightPen);
    view.Line(BFoot, B4);
    view.Line(AFoot, A4);
    front.Line(front.Stored(B), bAxis);
    front.Line(front.Stored(A), aAxis);
    view.Path(LinkPen, {bAxis, view.Stored(B), view.Stored(BFoot)});
    view.Path({aAxis, view.Stored(A), view.Stored(AFoot)});
    view.Line(EdgePen, B4, A4);
    front.Dots(DotPen, NoBrush, {B, A});
    view.Dots({B, A, B4, A4});
    view.LabelBar(B4, -12, 7, 7);
    view.LabelBar(A4, 9, 28, -3);
    view.Labels(20, Times, Italic, {{B4, -13, 7, "B''"}, {A4, 9, -4, "A''"}});
    view.Labels(19, Times, Italic, {{A4, -10, 40, "|AB|"}});
}

// n̄'' ⊥ Ā''B̄'': the right angle ABC shows true on Π4.
void RightAngleOnPi4() {
    NewSlopeAB = view.Slope(B4, A4);
    view.Set(N4End, PointAlong(view.Stored(B4), -1 / NewSlopeAB, 110, LargerX));
    view.Line(LinePen, B4, N4End);
    view.Dots(DotPen, NoBrush, {B4});
    view.RightAngleSign(SignAlongSlopes{view.Stored(B4), -1 / NewSlopeAB, NewSlopeAB, 1, 1, 13}, 2);
    view.LabelBar(N4End, 10, 28, -12);
    view.Labels(20, Times, Italic, {{N4End, 10, -12, "n''"}});
}

// A point N of n on Π4.
void PointNOnPi4() {
    Lerp(view, N4, B4, N4End, 0.85);
    view.Dots(ThinPen(Red), ColorBrush(White), {N4});
    view.LabelBar(N4, 1, 20, -23);
    view.Labels(20, Times, Italic, {{N4, 0, -23, "N''"}});
}

// N' on n' and N'' at the height read on Π4.
void PointN() {
    PlanSlopeN = view.Slope(B, NEnd);
    view.Meet(N4Foot, N4, -1 / PlanSlopeAB, BFoot, PlanSlopeAB);
    view.Meet(N, N4, -1 / PlanSlopeAB, B, PlanSlopeN);
    P[N].z = AxisY - SegmentLength(P[N4].x, P[N4].y, P[N4Foot].x, P[N4Foot].y);
    const Pt nAxis = Pt{P[N].x, AxisY};
    Select(HeightPen);
    view.Line(N4, N4Foot);
    front.Line(nAxis, front.Stored(N));
    view.Path(LinkPen, {view.Stored(N4Foot), view.Stored(N), nAxis});
    const Pt nf = front.Stored(N), np = view.Stored(N);
    Select(SignPen);
    front.Line(front.Stored(N), Pt{nf.x + 65, nf.y});
    view.Path({view.Stored(N), Pt{np.x + 50, np.y + 30}, Pt{np.x + 70, np.y + 30}});
    view.Dots(ThinPen(Red), NoBrush, {N4, N});
    front.Dots({N});
    front.Labels(20, Times, Italic, {{N, 48, -20, "N''"}});
    view.Labels(20, Times, Italic, {{N, 55, 10, "N'"}});
}

// n'' through B'' and N''.
void LineNFront() {
    Lerp(front, NFront, B, N, 1.7);
    front.Line(LinePen, B, NFront);
    front.Dots(ThinPen(Red), NoBrush, {N});
    front.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{NFront, 10, -12, "n''"}});
}

// The difference of depths of B and N, the second leg for |BN|.
void DepthDifferenceBN() {
    const Pt corner = Pt{P[N].x, P[B].y};
    view.Line(LinkPen, view.Stored(B), corner);
    view.Line(LegPen, view.Stored(N), corner);
    view.Dots(DotPen, NoBrush, {B});
    view.Dots(ThinPen(Red), NoBrush, {N});
}

// |BN| by the right triangle on B''N''.
void TrueLengthBN() {
    FrontSlopeN = front.Slope(B, NFront);
    front.Set(NLegEnd, PointAlong(front.Stored(N), -1 / FrontSlopeN, P[B].y - P[N].y, SmallerX));
    front.Line(LegPen, N, NLegEnd);
    front.Line(TruePen, NLegEnd, B);
    front.RightAngleSign(SignAlongSlopes{front.Stored(N), -1 / FrontSlopeN, FrontSlopeN, -1, -1, 6}, 0);
    front.Dots(ThinPen(Red), NoBrush, {N});
    front.Dots({NLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B});
}

// C'': |AB| laid off on the true-length line, brought back onto n''.
void VertexCFront() {
    TrueAB = SegmentLength(P[B4].x, P[B4].y, P[A4].x, P[A4].y);
    const double slope6 = front.Slope(B, NLegEnd);
    front.Set(NTrueEnd, PointAlong(front.Stored(B), slope6, TrueAB, LargerX));
    front.Meet(C, NTrueEnd, -1 / FrontSlopeN, B, FrontSlopeN);
    PointAtX(view, C, B, PlanSlopeN, P[C].x);
    front.Line(TruePen, NLegEnd, NTrueEnd);
    front.Line(LegPen, NTrueEnd, C);
    front.RightAngleSign(SignAlongSlopes{front.Stored(C), -1 / FrontSlopeN, FrontSlopeN, -1, -1, 7}, 1, ThinPen(Black),
                         ColorBrush(White));
    front.Dots(ThinPen(Red), NoBrush, {NTrueEnd});
    front.Dots({NLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B, C});
    front.Labels(19, Times, Italic, {{N, -55, -30, "|AB|"}});
    front.Labels(20, Times, Italic, {{C, 8, -10, "C''"}});
}

// The edge BC.
void EdgeBC() {
    Select(EdgePen);
    front.Line(B, C);
    view.Line(B, C);
    TwoViewLink(LinkPen, front, view, C);
    view.Dots(DotPen, NoBrush, {C});
    front.Dots({C, B});
    view.Dots({B});
    front.Dots(ThinPen(Red), NoBrush, {N});
    view.Dots({N});
    view.Labels(20, Times, Italic, {{C, 5, -24, "C'"}});
    Text14_78Page3();
}

// The horizontal h of Σ(A, n) through A; its point 1 on n.
void HorizontalThroughA() {
    P[One].x = Meet(front.Stored(B), FrontSlopeN, front.Stored(A), 0).x;
    P[One].z = P[A].z;
    PointAtX(view, One, B, PlanSlopeN, P[One].x);
    front.Line(LinePen, A, One);
    front.Line(DotPen, B, One);
    front.Dots(DotPen, NoBrush, {One, B, A});
    front.Labels(20, Times, Italic, {{{P[B].x, AxisY}, 27, -20, "h''"}});
    front.Labels(16, Times, Regular, {{{P[One].x, AxisY}, 5, 3, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(LinkPen, front, view, One);
    view.Line(DotPen, B, One);
    front.Dots(DotPen, NoBrush, {One});
    view.Dots({One, B});
    view.Labels(16, Times, Regular, {{One, 0, 3, "1'"}});
}

void HorizontalPlan() {
    Lerp(view, HEnd, A, One, 1.4);
    view.Line(LinePen, HEnd, A);
    view.Dots(DotPen, NoBrush, {One, A});
    view.Labels(20, Times, Italic, {{HEnd, -20, -12, "h'"}});
}

// The frontal f of Σ through C; its point 2 on h.
void FrontalThroughC() {
    const double fStartX = P[C].x - 160;
    PlanSlopeH = view.Slope(A, One);
    P[Two].x = Meet(view.Stored(A), PlanSlopeH, view.Stored(C), 0).x;
    P[Two].y = P[C].y;
    P[Two].z = P[A].z;
    view.Line(OliveFrontalPen, Pt{fStartX, P[C].y}, Pt{P[C].x + 70, P[C].y});
    view.Dots(DotPen, NoBrush, {C, Two});
    view.Labels(20, Times, Italic, {{{fStartX, P[C].y}, -20, -12, "f'"}});
    view.Labels(16, Times, Regular, {{Two, 2, -20, "2'"}});
}

void PointTwoFront() {
    FrontSlopeF = front.Slope(Two, C);
    TwoViewLink(LinkPen, view, front, Two);
    front.Dots(DotPen, NoBrush, {Two});
    view.Dots({Two});
    front.Labels(16, Times, Regular, {{Two, 5, 2, "2''"}});
}

void FrontalFront() {
    Lerp(front, FMid, Two, C, 0.5);
    front.Line(OliveFrontalPen, C, Two);
    const Pt m = front.Stored(FMid);
    front.Path(SignPen, {front.Stored(FMid), Pt{m.x - 60, m.y - 50}, Pt{m.x - 80, m.y - 50}});
    front.Dots(DotPen, NoBrush, {C, Two});
    front.Labels(20, Times, Italic, {{FMid, -75, -73, "f''"}});
}

// The normal m to Σ through B: m'' ⊥ f'', m' ⊥ h'.
void NormalM() {
    front.Set(MFront, PointAlong(front.Stored(B), -1 / FrontSlopeF, 110, LargerX));
    view.Set(MPlan, PointAlong(view.Stored(B), -1 / PlanSlopeH, 148, LargerX));
    view.Meet(MPlanFoot, A, PlanSlopeH, MPlan, -1 / PlanSlopeH);
    Lerp(view, MPlanLo, MPlan, MPlanFoot, 1.1);
    view.RightAngleSign(SignAlongSlopes{view.Stored(MPlanFoot), -1 / PlanSlopeH, PlanSlopeH, -1, -1, 9}, 1,
                        ThinPen(Black), ColorBrush(White));
    front.Meet(MFrontFoot, Two, FrontSlopeF, MFront, -1 / FrontSlopeF);
    front.RightAngleSign(SignAlongSlopes{front.Stored(MFrontFoot), -1 / FrontSlopeF, FrontSlopeF, 1, 1, 9}, 1,
                         ThinPen(Black), ColorBrush(White));
    Select(LinePen);
    front.Line(B, MFront);
    view.Line(MPlanLo, MPlan);
    front.Dots(DotPen, NoBrush, {B});
    view.Dots({B});
    front.Labels(20, Times, Italic, {{MFront, 10, -12, "m''"}});
    view.Labels(20, Times, Italic, {{MPlan, -15, 1, "m'"}});
}

// A point M of m.
void PointM() {
    Lerp(front, M, B, MFront, 0.55);
    P[M].y = P[B].y - (P[M].x - P[B].x) / PlanSlopeH;
    TwoViewLink(LinkPen, front, view, M);
    const Pt mf = front.Stored(M), mp = view.Stored(M);
    Select(SignPen);
    front.Path({front.Stored(M), Pt{mf.x + 30, mf.y - 50}, Pt{mf.x + 50, mf.y - 50}});
    view.Path({view.Stored(M), Pt{mp.x + 60, mp.y - 60}, Pt{mp.x + 80, mp.y - 60}});
    front.Dots(DotPen, NoBrush, {M});
    view.Dots({M});
    front.Labels(19, Times, Italic, {{M, 35, -70, "M''"}});
    view.Labels(19, Times, Italic, {{M, 65, -80, "M'"}});
}

// |BM| by the right triangle on B'M', with the difference of heights.
void TrueLengthBM() {
    view.Set(MLegEnd, PointAlong(view.Stored(M), PlanSlopeH, P[M].z - P[B].z, SmallerX));
    view.RightAngleSign(SignAlongSlopes{view.Stored(M), -1 / PlanSlopeH, PlanSlopeH, -1, -1, 6}, 0);
    const double heightTickZ = 0.6 * P[M].z + 0.4 * P[B].z;
    Lerp(view, MLegTick, M, MLegEnd, 0.5);
    Select(SignPen);
    front.Line(Pt{P[B].x - 4, heightTickZ + 2}, Pt{P[B].x + 5, heightTickZ - 2});
    view.Tick(MLegTick, -5, -2, 5, 2);
    const Pt corner = Pt{P[B].x, P[M].z};
    front.Line(LinkPen, front.Stored(M), corner);
    Select(LegPen);
    front.Line(corner, front.Stored(B));
    view.Line(M, MLegEnd);
    view.Line(TruePen, MLegEnd, B);
    view.Dots(ThinPen(Red), NoBrush, {MLegEnd}, 2);
    front.Dots(DotPen, NoBrush, {B});
    view.Dots({B});
    front.Dots({M});
    view.Dots({M});
}

// F': |AB| laid off on the true length of BM, brought back onto m'.
void VertexFPlan() {
    const double slope9 = view.Slope(B, MLegEnd);
    view.Set(MTrueEnd, PointAlong(view.Stored(B), slope9, TrueAB, LargerX));
    view.Meet(F, MTrueEnd, PlanSlopeH, B, -1 / PlanSlopeH);
    P[F].z = P[B].z - (P[F].x - P[B].x) / FrontSlopeF;
    view.Line(TruePen, MLegEnd, MTrueEnd);
    view.Line(LegPen, MTrueEnd, F);
    view.Line(EdgePen, B, F);
    view.RightAngleSign(SignAlongSlopes{view.Stored(F), -1 / PlanSlopeH, PlanSlopeH, -1, -1, 7}, 1, ThinPen(Black),
                        ColorBrush(White));
    view.Dots(ThinPen(Red), ColorBrush(White), {MTrueEnd});
    view.Dots({MLegEnd}, 2);
    view.Dots(DotPen, NoBrush, {F, B, M});
    // A white disc clears the ground under the label of F'.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    view.Dot({F, 15, -12}, 12);
    view.Labels(19, Times, Italic, {{MLegEnd, -45, -15, "|AB|"}});
    view.Labels(20, Times, Italic, {{F, 8, -20, "F'"}});
}

void EdgeBFFront() {
    TwoViewLink(LinkPen, view, front, F);
    front.Line(EdgePen, B, F);
    view.Dots(DotPen, NoBrush, {F});
    front.Dots({B, F, M});
    front.Labels(20, Times, Italic, {{F, 8, -20, "F''"}});
}

// A clean stage: the three edges at B, the plan moved down by 60.
void ThreeEdgesAtB() {
    for (int p : {B, A, C, F}) P[p].y += 60;
    ClearScreen();
    Select(EdgePen);
    for (int p : {A, C, F}) {
        front.Line(B, p);
        view.Line(B, p);
    }
    front.Dots(DotPen, NoBrush, {B, A});
    view.Dots({B, A, C, F});
    front.Dots({C, F});
    front.Labels(20, Times, Italic,
                 {{B, -22, -14, "B''"}, {A, -11, 4, "A''"}, {C, -7, -23, "C''"}, {F, 10, -17, "F''"}});
    view.Labels(20, Times, Italic, {{B, -20, -12, "B'"}, {A, -6, -23, "A'"}, {C, -10, -23, "C'"}, {F, -10, 4, "F'"}});
    Text14_78Page1();
    Text14_78Page2();
    Text14_78Page3();
    Text14_78Page4();
}

// D completes the face ABCD.
void VertexD() {
    front.Meet(D, A, FrontSlopeN, C, front.Slope(A, B));
    P[D].y = P[A].y + (P[D].x - P[A].x) * view.Slope(B, C);
    Select(EdgePen);
    front.Path({A, D, C});
    view.Path({A, D, C});
    Select(DotPen);
    for (int p : {D, A, C}) {
        front.Dot(p);
        view.Dot(p);
    }
    front.Labels(20, Times, Italic, {{D, -5, 6, "D''"}});
    view.Labels(20, Times, Italic, {{D, 7, -17, "D'"}});
}

// E, G, H: A, C, D moved along BF.
void VerticesEGH() {
    for (auto [from, to] : {std::pair{A, E}, std::pair{C, G}, std::pair{D, H}}) {
        P[to].x = P[from].x + P[F].x - P[B].x;
        P[to].y = P[from].y + P[F].y - P[B].y;
        P[to].z = P[from].z + P[F].z - P[B].z;
    }
    Select(EdgePen);
    for (auto [p, q] : {std::pair{A, E}, std::pair{C, G}, std::pair{D, H}}) {
        view.Line(p, q);
        front.Line(p, q);
    }
    Select(DotPen);
    for (int p : {B, A, C, D, F, E, G, H}) view.Dot(p);
    for (int p : {B, A, C, D, F, E, G, H}) front.Dot(p);
    front.Labels(20, Times, Italic, {{E, -3, 4, "E''"}, {G, -5, -23, "G''"}, {H, 0, -24, "H''"}});
    view.Labels(20, Times, Italic, {{E, 4, -23, "E'"}, {G, -8, 4, "G'"}, {H, -3, 4, "H'"}});
}

// The face FEHG.
void FaceFEHG() {
    Select(EdgePen);
    view.Path({F, E, H, G, F});
    front.Path({F, E, H, G, F});
    Select(DotPen);
    for (int p : {F, E, G, H}) view.Dot(p);
    for (int p : {F, E, G, H}) front.Dot(p);
}

// The hidden edges at E in the plan, dashed.  The white strokes cut the
// visible edges D'C' and C'G' where A'E' and E'F' cross them: those are
// drawn again over the dashes, with the marks at their ends.
void HiddenEdgesPlan() {
    for (Pen pen : {ErasePen, HiddenPen}) {
        Select(pen);
        view.Line(A, E);
        view.Line(E, H);
        view.Line(E, F);
    }
    view.Line(EdgePen, D, C);
    view.Line(C, G);
    view.Dots(DotPen, NoBrush, {A, E, F, H, C, D, G});
}

// The hidden edges at D in the frontal view, dashed; as in the plan, the
// visible edges they cross, F''E'' and G''F'', are drawn again.
void HiddenEdgesFront() {
    for (Pen pen : {ErasePen, HiddenPen}) {
        Select(pen);
        front.Line(A, D);
        front.Line(D, H);
        front.Line(D, C);
    }
    front.Line(EdgePen, F, E);
    front.Line(G, F);
    front.Dots(DotPen, NoBrush, {A, D, C, H, F, E, G});
}

const StepRoutine Steps[] = {Given,         NewAxisX1,          TrueLengthABOnPi4, RightAngleOnPi4, PointNOnPi4,
                             PointN,        LineNFront,         DepthDifferenceBN, TrueLengthBN,    VertexCFront,
                             EdgeBC,        HorizontalThroughA, PointOnePlan,      HorizontalPlan,  FrontalThroughC,
                             PointTwoFront, FrontalFront,       NormalM,           PointM,          TrueLengthBM,
                             VertexFPlan,   EdgeBFFront,        ThreeEdgesAtB,     VertexD,         VerticesEGH,
                             FaceFEHG,      HiddenEdgesPlan,    HiddenEdgesFront};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_78() { RunStep(Steps); }

ProblemPoints cube_on_edge::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
