// Illustration 15.19: the perspective of an oblique pyramid with a square
// horizontal base, given by its plan and front view.  The base is put into
// perspective by the architects' method (the vanishing points F and L of
// the square's sides, the traces of the sides and the visual rays on the
// base line); the apex by bringing its height onto the picture plane at an
// arbitrary point 6 of the base line, carried to its depth through a point
// 7 of the horizon.  Distances along the base line and heights are enlarged
// 1.65 times.  Points in design units in the file's own table, all computed at
// step 0.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

// ------------------------------------------------------------- the givens
// The front view of the base edge's near end A, the plan's drop below it,
// the square's side, the apex above and behind the far corner E.
constexpr Pt FrontA = {40, 190};
constexpr double FrontAToB = 40;     // B2 right of A2
constexpr double PlanBBelowA = 210;  // B1 below A2
constexpr double SquareSide = 90;
constexpr double ApexBeforeE = 5, ApexHeight = 150, ApexPlanBelowA = 20;
// The station: the principal ray from C1 towards the point 0.4 along AE,
// P1 on it 30 from C1, S1 100 beyond P1; k through P1 across the ray.
constexpr double TowardsE = 0.4, C1ToP1 = 30, P1ToS1 = 100, KBeforeP1 = 200, KAfterP1 = 155;
constexpr double RightAngleSide = 11;  // the sign at point 1
// The picture: k' from 30 right of S1 at its level, h the eye height
// above it, the principal point left of the frame's right end; the
// height brought onto the picture at 6, carried through 7 on h.
constexpr double PictureLeftOfS1 = 30, PictureBaseY = 520, PictureRight = 790, EyeHeight = 270;
constexpr double PrincipalLeftOfRight = 178;
constexpr double SixRightOfK = 60, SevenRightOfSix = 70;
// Distances along the base line and heights are enlarged.
constexpr double Enlarged = 1.65;

constexpr double LetterHeight = 18;  // letters of points and lines, Times italic
constexpr double DigitHeight = 15;   // the numbered points, Times
constexpr double IndexHeight = 13;   // indices, Times
constexpr double DeltaHeight = 18;   // Δ, Symbol

// ------------------------------------------------------------ the points
// The plan (index 1) and the front view (index 2): the base ABCE and the
// apex T; P1, the trace k, S1, the vanishing points' plans F1 and L1, the
// points 1-5 on k and the right-angle sign at 1 (on k, on the ray, the
// corner, the dot).  Then the perspective: the left end of k', the right
// end of h; the points of k carried onto k' keep only their x (Principal,
// F, L, the points 1-5, 6 and 7), read on k' by OnBase and on h by
// OnHorizon; T'1, the vertices C', B', E', A', the height's top over 6,
// where 6-7 meets T'1's level and the height there.
// clang-format off
enum : int {
    A2, B2, C1, E1, T2, B1, A1, T1, P1, KStart, KEnd, S1, F1, L1,
    PlanPoint1, PlanPoint2, PlanPoint3, PlanPoint4, PlanPoint5, MarkOnK, MarkOnRay, MarkCorner, MarkDot,
    BaseLeft, HorizonRight, Principal, Fx, Lx, One, Two, Three, Four, Five, T1Image, CImage, BImage, EImage, AImage,
    Top, Seven, DepthFoot, DepthTop, PointCount
};
// clang-format on
PointTable<PointCount> P;
// Each point drawn at its whole device pixel, its marks and labels about that pixel.
const View d(DesignUnitsOnPixels, P, Projection::Plan);

Pt OnBase(int i) { return {P[i].x, P[BaseLeft].y}; }
Pt OnHorizon(int i) { return {P[i].x, P[HorizonRight].y}; }
Pt PyramidApex() { return Pt{P[T1Image].x, P[DepthTop].y}; }

// --------------------------------------------------------- the construction
void ComputePyramid() {
    d.Set(A2, FrontA);
    d.Set(B2, P[A2].x + FrontAToB, P[A2].y);
    d.Set(B1, P[B2].x, P[A2].y + PlanBBelowA);
    d.Set(A1, P[A2].x, P[B1].y - HalfChordAt(SquareSide, P[A2].x - P[B1].x));
    const double m = d.Slope(A1, B1);
    PointAlong(d, E1, A1, -1 / m, SquareSide, LargerX);
    PointAlong(d, C1, E1, m, SquareSide, LargerX);
    d.Set(T2, P[E1].x - ApexBeforeE, P[A2].y - ApexHeight);
    d.Set(T1, P[T2].x, P[A2].y + ApexPlanBelowA);
    const double p = Slope(
        d.Stored(C1), {(1 - TowardsE) * P[A1].x + TowardsE * P[E1].x, (1 - TowardsE) * P[A1].y + TowardsE * P[E1].y});
    const double kk = -1 / p;  // the trace k
    PointAlong(d, P1, C1, p, C1ToP1, LargerX);
    PointAlong(d, KStart, P1, kk, KBeforeP1, SmallerX);
    PointAlong(d, KEnd, P1, kk, KAfterP1, LargerX);
    PointAlong(d, S1, P1, p, P1ToS1, LargerX);
    d.Meet(F1, P1, kk, S1, -1 / m);
    d.Meet(L1, P1, kk, S1, m);
    d.Meet(PlanPoint1, P1, kk, T1, p);
    d.Meet(PlanPoint2, P1, kk, S1, d.Slope(S1, T1));
    d.Meet(PlanPoint3, P1, kk, S1, d.Slope(S1, E1));
    d.Meet(PlanPoint4, P1, kk, C1, m);
    d.Meet(PlanPoint5, P1, kk, B1, m);
    PointAlong(d, MarkOnK, PlanPoint1, kk, RightAngleSide, LargerX);
    PointAlong(d, MarkOnRay, PlanPoint1, p, RightAngleSide, SmallerX);
    PointAlong(d, MarkCorner, MarkOnK, p, RightAngleSide, SmallerX);
    Lerp(d, MarkDot, MarkOnK, MarkOnRay, 0.5);
    // The picture: k', h, and the points of k laid off from P1, enlarged.
    d.Set(BaseLeft, P[S1].x + PictureLeftOfS1, PictureBaseY);
    d.Set(HorizonRight, PictureRight, P[BaseLeft].y - EyeHeight);
    P[Principal].x = P[HorizonRight].x - PrincipalLeftOfRight;
    const struct {
        int into, from;
        double side;
    } carried[] = {{Fx, F1, -1},           {Lx, L1, 1},
                   {One, PlanPoint1, 1},   {Two, PlanPoint2, 1},
                   {Three, PlanPoint3, 1}, {Four, PlanPoint4, -1},
                   {Five, PlanPoint5, -1}};
    for (const auto& c : carried) P[c.into].x = P[Principal].x + c.side * Enlarged * Distance(d, P1, c.from);
    const Pt f = OnHorizon(Fx), l = OnHorizon(Lx);
    d.Set(T1Image, PointAtX(OnBase(One), Slope(OnBase(One), OnHorizon(Principal)), P[Two].x));
    const double toL = Slope(OnBase(Four), l);
    d.Set(CImage, PointAtX(OnBase(Four), toL, P[Principal].x));
    d.Set(EImage, PointAtX(OnBase(Four), toL, P[Three].x));
    const double fiveToL = Slope(OnBase(Five), l);
    d.Set(BImage, Meet(f, Slope(f, d.Stored(CImage)), OnBase(Five), fiveToL));
    d.Set(AImage, Meet(f, Slope(f, d.Stored(EImage)), OnBase(Five), fiveToL));
    d.Set(Top, P[BaseLeft].x + SixRightOfK, P[BaseLeft].y - ApexHeight * Enlarged);
    P[Seven].x = P[Top].x + SevenRightOfSix;
    const Pt six = OnBase(Top), seven = OnHorizon(Seven);
    d.Set(DepthFoot, Meet(six, Slope(six, seven), {0, P[T1Image].y}, 0));
    d.Set(DepthTop, PointAtX(d.Stored(Top), Slope(d.Stored(Top), seven), P[DepthFoot].x));
}

// ------------------------------------------------------------- the steps
// The front views of C and E, level with A2 and B2.
Pt C2() { return Pt{P[C1].x, P[A2].y}; }
Pt E2() { return Pt{P[E1].x, P[A2].y}; }

void PlanAndFrontView() {
    SetCaption("    15.19    Перспектива  гранного  тела");
    ComputePyramid();
    Select(ThickPen(DarkBlue));
    d.Line(d.Stored(A2), C2());
    d.Line(T2, A2);
    d.Line(T2, B2);
    d.Line(d.Stored(T2), C2());
    d.Line(B1, A1);
    d.Line(T1, B1);
    d.Line(T1, A1);
    d.Path({T1, C1, B1});
    Select(HiddenPen);
    d.Line(d.Stored(T2), E2());
    d.Path({A1, E1, C1});
    d.Line(T1, E1);
    Select(ThinPen(Black));
    // The apex's height Δ, dimensioned right of C2.
    const double x = d.Stored(C1).x, baseLevel = d.Stored(A2).y, apexLevel = d.Stored(T2).y;
    d.Tick(Pt{x, baseLevel}, 0, 0, 50, 0);
    d.OffsetLine(d.Stored(T2), 0, 0, {x, apexLevel}, 50, 0);
    d.OffsetLine({x, apexLevel}, 45, 0, {x, baseLevel}, 45, 0);
    d.Tick(Pt{x, apexLevel}, 45, 75, 20, 75);
    SelectTextColour(BlackText);
    const Pt c2 = C2(), e2 = E2();
    d.Labels(LetterHeight, Times, Italic,
             {{A1, -16, -8, "A"},
              {B1, -18, -8, "B"},
              {C1, -24, -17, "C"},
              {E1, -9, 6, "E"},
              {T1, -22, -10, "T"},
              {A2, -18, -23, "A"},
              {B2, -18, -23, "B"},
              {T2, -22, -10, "T"}});
    d.Labels(LetterHeight, Times, Italic, {FreeLabel{c2, 5, -23, "C"}, FreeLabel{e2, 4, -23, "E"}});
    d.Labels(IndexHeight, Times, Regular,
             {{A1, -6, 1, "1"},
              {B1, -8, 1, "1"},
              {C1, -14, -9, "1"},
              {E1, 1, 15, "1"},
              {T1, -14, -1, "1"},
              {A2, -8, -14, "2"},
              {B2, -8, -14, "2"},
              {T2, -14, -1, "2"}});
    d.Labels(IndexHeight, Times, Regular, {FreeLabel{c2, 15, -14, "2"}, FreeLabel{e2, 14, -14, "2"}});
    d.Labels(DeltaHeight, Symbol, Regular, {FreeLabel{{x, apexLevel}, 26, 56, "D"}});
    Text15_19Page1();
}

void BaseLineAndStation() {
    d.Line(ThickPen(Black), KStart, KEnd);
    d.Line(ThinPen(DarkBlue), S1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, P1}, 2);
    d.Labels(LetterHeight, Times, Italic, {{KStart, -12, -17, "k"}, {S1, -2, 4, "S"}, {P1, -14, -24, "P"}});
    d.Labels(IndexHeight, Times, Regular, {{S1, 7, 14, "1"}, {P1, -5, -15, "1"}});
}

void RaysToVanishingPoints() {
    d.Line(S1, F1);
    d.Line(S1, L1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1, L1});
    d.Labels(LetterHeight, Times, Italic, {{F1, 7, -1, "F"}, {L1, 8, -10, "L"}});
    d.Labels(IndexHeight, Times, Regular, {{L1, 18, -2, "1"}, {F1, 16, 7, "1"}});
}

void VisualRaysAndTraces() {
    const int lines[][2] = {{T1, S1}, {T1, PlanPoint1}, {B1, PlanPoint5}, {C1, PlanPoint4}, {E1, S1}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanPoint1, PlanPoint2, PlanPoint5, PlanPoint4, PlanPoint3});
    d.Path(ThinPen(Black), {MarkOnK, MarkCorner, MarkOnRay});
    d.Dots(ThinPen(Black), ColorBrush(Black), {MarkDot}, 1.5);
    d.Labels(DigitHeight, Times, Regular,
             {{PlanPoint1, 6, -3, "1"},
              {PlanPoint2, -2, 8, "2"},
              {PlanPoint3, -1, 6, "3"},
              {PlanPoint4, 6, -2, "4"},
              {PlanPoint5, 6, -2, "5"}});
}

// The ticks between k' and h at the x of slot i.
void LinkTicksAt(int i) {
    Select(LinkPen);
    const Pt b = OnBase(i), h = OnHorizon(i);
    d.Tick(b, 0, 0, 0, -20);
    d.Tick(h, 0, 0, 0, 20);
}

void PerspectiveFrame() {
    Select(ThickPen(Black));
    d.Line(d.Stored(BaseLeft), OnBase(HorizonRight));
    d.Line(OnHorizon(BaseLeft), d.Stored(HorizonRight));
    LinkTicksAt(Principal);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dot(OnBase(Principal), 2);
    d.Dot(OnHorizon(Principal), 2);
    const Pt k = d.Stored(BaseLeft), h = OnHorizon(BaseLeft), p1 = OnBase(Principal), p = OnHorizon(Principal);
    d.Labels(LetterHeight, Times, Italic,
             {FreeLabel{k, 6, 3, "k"}, FreeLabel{h, 6, 3, "h"}, FreeLabel{p1, -2, 4, "P"}, FreeLabel{p, -2, -20, "P"}});
    d.Labels(IndexHeight, Times, Regular, {FreeLabel{p1, 8, 13, "1"}});
}

void TracesOnBaseLine() {
    Select(ColorBrush(White));
    LabelFont(DigitHeight, Times, Regular);
    const struct {
        int slot;
        const char* digit;
    } points[] = {{Five, "5"}, {Two, "2"}, {One, "1"}, {Four, "4"}, {Three, "3"}};
    for (int i : {Fx, Lx, Two, One, Five, Four, Three}) d.Dot(OnBase(i));
    for (const auto& p : points) d.Label(OnBase(p.slot), -2, 4, p.digit);
    ReleaseFont();
    const Pt f = OnBase(Fx), l = OnBase(Lx);
    d.Labels(LetterHeight, Times, Italic, {FreeLabel{f, -2, 4, "F"}, FreeLabel{l, -2, 4, "L"}});
    d.Labels(IndexHeight, Times, Regular, {FreeLabel{f, 8, 13, "1"}, FreeLabel{l, 8, 13, "1"}});
}

void VanishingPointsFAndL() {
    LinkTicksAt(Fx);
    LinkTicksAt(Lx);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {OnBase(Fx), OnBase(Lx), OnHorizon(Fx), OnHorizon(Lx)}) d.Dot(p);
    const Pt f = OnHorizon(Fx), l = OnHorizon(Lx);
    d.Labels(LetterHeight, Times, Italic, {FreeLabel{f, -2, -20, "F"}, FreeLabel{l, -2, -20, "L"}});
}

void VertexT1() {
    Select(ThinPen(DarkBlue));
    d.Line(OnBase(Two), d.Stored(T1Image));
    d.Line(OnBase(One), OnHorizon(Principal));
    d.Dots({T1Image}, 2);
    d.Labels(LetterHeight, Times, Italic, {{T1Image, 5, -15, "T'"}});
    d.Labels(IndexHeight, Times, Regular, {{T1Image, 14, -6, "1"}});
}

void VertexC() {
    d.Line(OnBase(Four), OnHorizon(Lx));
    d.Line(OnBase(Principal), d.Stored(CImage));
    d.Dots({CImage}, 2);
    d.Labels(LetterHeight, Times, Italic, {{CImage, 5, -3, "C'"}});
}

void VertexB() {
    d.Line(d.Stored(CImage), OnHorizon(Fx));
    d.Line(OnBase(Five), OnHorizon(Lx));
    d.Dots({CImage, BImage}, 2);
    d.Labels(LetterHeight, Times, Italic, {{BImage, -8, 6, "B'"}});
}

void VertexE() {
    d.Line(OnBase(Three), d.Stored(EImage));
    d.Dot(OnBase(Three));
    d.Dots({EImage}, 2);
    d.Labels(LetterHeight, Times, Italic, {{EImage, 5, -3, "E'"}});
}

void VertexA() {
    d.Line(d.Stored(EImage), OnHorizon(Fx));
    d.Dots({EImage, AImage}, 2);
    d.Labels(LetterHeight, Times, Italic, {{AImage, -6, 6, "A'"}});
}

void HeightOnPicture() {
    Select(ThickPen(Purple));
    d.Line(OnBase(Top), d.Stored(Top));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(OnBase(Top));
    Select(ThinPen(Black));
    d.Tick(Top, -20, 120, 0, 120);
    d.Labels(DeltaHeight, Symbol, Regular, {{Top, -15, 100, "D"}});
    const Pt six = OnBase(Top);
    d.Labels(DigitHeight, Times, Regular, {FreeLabel{six, -2, 4, "6"}});
}

void HeightToHorizonPoint7() {
    Select(ThinPen(DarkBlue));
    d.Line(OnBase(Top), OnHorizon(Seven));
    d.Line(d.Stored(Top), OnHorizon(Seven));
    d.Dot(OnBase(Top));
    d.Dot(OnHorizon(Seven));
    const Pt seven = OnHorizon(Seven);
    d.Labels(DigitHeight, Times, Regular, {FreeLabel{seven, -2, -20, "7"}});
}

void HeightAtDepth() {
    d.Tick(T1Image, 0, 0, -50, 0);
    d.Tick(DepthFoot, 0, 0, 50, 0);
    d.Line(ThickPen(Purple), DepthFoot, DepthTop);
}

void Apex() {
    d.Line(d.Stored(T1Image), PyramidApex());
    Select(ThinPen(DarkBlue));
    d.Tick(DepthTop, 0, 0, 50, 0);
    d.Tick(PyramidApex(), 0, 0, -50, 0);
    d.Dots({T1Image}, 2);
    d.Dot(PyramidApex(), 2);
    d.Labels(LetterHeight, Times, Italic, {FreeLabel{PyramidApex(), 3, -7, "T'"}});
}

void HiddenLinesWiped() {
    Select(ThinPen(White));
    d.Line(OnHorizon(Fx), d.Stored(EImage));
    d.Line(OnHorizon(Lx), OnBase(Five));
    Select(ColorBrush(White));
    d.Dot(PyramidApex(), 2);
    d.Dots({CImage, BImage, EImage, AImage}, 2);
    Select(ThickPen(DarkBlue));
    for (int i : {CImage, BImage, EImage}) d.Line(PyramidApex(), d.Stored(i));
    d.Line(CImage, BImage);
    d.Line(CImage, EImage);
    Select(HiddenPen);
    d.Line(PyramidApex(), d.Stored(AImage));
    d.Path({BImage, AImage, EImage});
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
                             HiddenLinesWiped};

}  // namespace

void Illustration15_19() { RunStep(Steps); }
