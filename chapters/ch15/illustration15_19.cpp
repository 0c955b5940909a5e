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
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

#define Sym18 18, Symbol, Regular
#define R15 15, Times, Regular
#define R13 13, Times, Regular

constexpr double Enlarged = 1.65;

// Slots of the plan (index 1) and the front view (index 2): the base ABCE
// and the apex T; P1, the trace k, S1, the vanishing points' plans F1 and
// L1, the points 1-5 on k and the right-angle mark at 1 (on k, on the ray,
// the corner, the dot).
// clang-format off
enum Plan {
    A2, B2, C1, E1, T2, B1, A1, T1, P1, KStart, KEnd, S1, F1, L1, PlanPoint1, PlanPoint2, PlanPoint5,
    MarkOnK = 50, MarkOnRay, MarkCorner, MarkDot, PlanPoint4 = 60, PlanPoint3 = 70
};
// clang-format on

// Slots of the perspective; those with only an x lie on k' (the y of slot
// BaseLeft) or on h (the y of slot HorizonRight).
// clang-format off
enum Slot {
    BaseLeft = 17, HorizonRight, Principal, Fx, Lx, Two = 22, One, Five, T1Image, CImage, BImage, EImage, AImage, Top,
    Seven, DepthFoot, DepthTop, Four = 61, Three = 71
};
// clang-format on
Pt StoredOnBase(int i) { return {P[i].x, P[BaseLeft].y}; }
Pt StoredOnHorizon(int i) { return {P[i].x, P[HorizonRight].y}; }
Pt PyramidApex() { return Pt{P[T1Image].x, P[DepthTop].y}; }

void ComputePyramid() {
    d.Set(A2, 40, 190);
    d.Set(B2, P[A2].x + 40, P[A2].y);
    d.Set(B1, P[B2].x, P[A2].y + 210);
    d.Set(A1, P[A2].x, P[B1].y - ClampedRoot(90 * 90 - (P[A2].x - P[B1].x) * (P[A2].x - P[B1].x)));
    const double m = d.Slope(A1, B1);
    PointAlong(d, E1, A1, -1 / m, 90, LargerX);
    PointAlong(d, C1, E1, m, 90, LargerX);
    d.Set(T2, P[E1].x - 5, P[A2].y - 150);
    d.Set(T1, P[T2].x, P[A2].y + 20);
    const double p = Slope(d.Stored(C1), {0.6 * P[A1].x + 0.4 * P[E1].x, 0.6 * P[A1].y + 0.4 * P[E1].y});
    const double kk = -1 / p;  // the trace k
    PointAlong(d, P1, C1, p, 30, LargerX);
    PointAlong(d, KStart, P1, kk, 200, SmallerX);
    PointAlong(d, KEnd, P1, kk, 155, LargerX);
    PointAlong(d, S1, P1, p, 100, LargerX);
    d.Meet(F1, P1, kk, S1, -1 / m);
    d.Meet(L1, P1, kk, S1, m);
    d.Meet(PlanPoint1, P1, kk, T1, p);
    d.Meet(PlanPoint2, P1, kk, S1, d.Slope(S1, T1));
    d.Meet(PlanPoint3, P1, kk, S1, d.Slope(S1, E1));
    d.Meet(PlanPoint4, P1, kk, C1, m);
    d.Meet(PlanPoint5, P1, kk, B1, m);
    PointAlong(d, MarkOnK, PlanPoint1, kk, 11, LargerX);
    PointAlong(d, MarkOnRay, PlanPoint1, p, 11, SmallerX);
    PointAlong(d, MarkCorner, MarkOnK, p, 11, SmallerX);
    Lerp(d, MarkDot, MarkOnK, MarkOnRay, 0.5);
    // The picture: k', h, and the points of k laid off from P1, enlarged.
    d.Set(BaseLeft, P[S1].x + 30, 520);
    d.Set(HorizonRight, 790, P[BaseLeft].y - 270);
    P[Principal].x = P[HorizonRight].x - 178;
    const struct {
        int into, from;
        double side;
    } carried[] = {{Fx, F1, -1},           {Lx, L1, 1},
                   {One, PlanPoint1, 1},   {Two, PlanPoint2, 1},
                   {Three, PlanPoint3, 1}, {Four, PlanPoint4, -1},
                   {Five, PlanPoint5, -1}};
    for (const auto& c : carried) P[c.into].x = P[Principal].x + c.side * Enlarged * Distance(d, P1, c.from);
    const Pt f = StoredOnHorizon(Fx), l = StoredOnHorizon(Lx);
    d.Set(T1Image, PointAtX(StoredOnBase(One), Slope(StoredOnBase(One), StoredOnHorizon(Principal)), P[Two].x));
    const double toL = Slope(StoredOnBase(Four), l);
    d.Set(CImage, PointAtX(StoredOnBase(Four), toL, P[Principal].x));
    d.Set(EImage, PointAtX(StoredOnBase(Four), toL, P[Three].x));
    const double fiveToL = Slope(StoredOnBase(Five), l);
    d.Set(BImage, Meet(f, Slope(f, d.Stored(CImage)), StoredOnBase(Five), fiveToL));
    d.Set(AImage, Meet(f, Slope(f, d.Stored(EImage)), StoredOnBase(Five), fiveToL));
    d.Set(Top, P[BaseLeft].x + 60, P[BaseLeft].y - 150 * Enlarged);
    P[Seven].x = P[Top].x + 70;
    const Pt six = StoredOnBase(Top), seven = StoredOnHorizon(Seven);
    d.Set(DepthFoot, Meet(six, Slope(six, seven), {0, P[T1Image].y}, 0));
    d.Set(DepthTop, PointAtX(d.Stored(Top), Slope(d.Stored(Top), seven), P[DepthFoot].x));
}

Pt PointC2() { return Pt{P[C1].x, P[A2].y}; }
Pt E2() { return Pt{P[E1].x, P[A2].y}; }

void PlanAndFrontView() {
    SetCaption("    15.19    Перспектива  гранного  тела");
    ComputePyramid();
    Select(ThickPen(DarkBlue));
    d.Line(d.Stored(A2), PointC2());
    d.Line(T2, A2);
    d.Line(T2, B2);
    d.Line(d.Stored(T2), PointC2());
    d.Line(B1, A1);
    d.Line(T1, B1);
    d.Line(T1, A1);
    d.Path({T1, C1, B1});
    Select(HiddenPen);
    d.Line(d.Stored(T2), E2());
    d.Path({A1, E1, C1});
    d.Line(T1, E1);
    Select(ThinPen(Black));
    const double x = d.Stored(C1).x, y0 = d.Stored(A2).y, y4 = d.Stored(T2).y;
    d.Tick(Pt{x, y0}, 0, 0, 50, 0);
    d.Line({d.Stored(T2), 0, 0}, {{x, y4}, 50, 0});
    d.Line({{x, y4}, 45, 0}, {{x, y0}, 45, 0});
    d.Tick(Pt{x, y4}, 45, 75, 20, 75);
    SelectTextColour(BlackText);
    const Pt c2 = PointC2(), e2 = E2();
    d.Labels(18, Times, Italic,
             {{A1, -16, -8, "A"},
              {B1, -18, -8, "B"},
              {C1, -24, -17, "C"},
              {E1, -9, 6, "E"},
              {T1, -22, -10, "T"},
              {A2, -18, -23, "A"},
              {B2, -18, -23, "B"},
              {T2, -22, -10, "T"}});
    d.Labels(18, Times, Italic, {FreeLabel{c2, 5, -23, "C"}, FreeLabel{e2, 4, -23, "E"}});
    d.Labels(R13, {{A1, -6, 1, "1"},
                   {B1, -8, 1, "1"},
                   {C1, -14, -9, "1"},
                   {E1, 1, 15, "1"},
                   {T1, -14, -1, "1"},
                   {A2, -8, -14, "2"},
                   {B2, -8, -14, "2"},
                   {T2, -14, -1, "2"}});
    d.Labels(R13, {FreeLabel{c2, 15, -14, "2"}, FreeLabel{e2, 14, -14, "2"}});
    d.Labels(Sym18, {FreeLabel{{x, y4}, 26, 56, "D"}});
    Text15_19Page1();
}

void BaseLineAndStation() {
    d.Line(ThickPen(Black), KStart, KEnd);
    d.Line(ThinPen(DarkBlue), S1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, P1}, 2);
    d.Labels(18, Times, Italic, {{KStart, -12, -17, "k"}, {S1, -2, 4, "S"}, {P1, -14, -24, "P"}});
    d.Labels(R13, {{S1, 7, 14, "1"}, {P1, -5, -15, "1"}});
}

void RaysToVanishingPoints() {
    d.Line(S1, F1);
    d.Line(S1, L1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1, L1});
    d.Labels(18, Times, Italic, {{F1, 7, -1, "F"}, {L1, 8, -10, "L"}});
    d.Labels(R13, {{L1, 18, -2, "1"}, {F1, 16, 7, "1"}});
}

void VisualRaysAndTraces() {
    const int lines[][2] = {{T1, S1}, {T1, PlanPoint1}, {B1, PlanPoint5}, {C1, PlanPoint4}, {E1, S1}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanPoint1, PlanPoint2, PlanPoint5, PlanPoint4, PlanPoint3});
    d.Path(ThinPen(Black), {MarkOnK, MarkCorner, MarkOnRay});
    d.Dots(ThinPen(Black), ColorBrush(Black), {MarkDot}, 1.5);
    d.Labels(R15, {{PlanPoint1, 6, -3, "1"},
                   {PlanPoint2, -2, 8, "2"},
                   {PlanPoint3, -1, 6, "3"},
                   {PlanPoint4, 6, -2, "4"},
                   {PlanPoint5, 6, -2, "5"}});
}

// The ticks between k' and h at the x of slot i.
void LinkTicksAt(int i) {
    Select(LinkPen);
    const Pt b{P[i].x, P[BaseLeft].y}, h{P[i].x, P[HorizonRight].y};
    d.Tick(b, 0, 0, 0, -20);
    d.Tick(h, 0, 0, 0, 20);
}

void PerspectiveFrame() {
    Select(ThickPen(Black));
    d.Line(d.Stored(BaseLeft), Pt{P[HorizonRight].x, P[BaseLeft].y});
    d.Line(Pt{P[BaseLeft].x, P[HorizonRight].y}, d.Stored(HorizonRight));
    LinkTicksAt(Principal);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dot(Pt{P[Principal].x, P[BaseLeft].y}, 2);
    d.Dot(Pt{P[Principal].x, P[HorizonRight].y}, 2);
    const Pt k = d.Stored(BaseLeft), h{P[BaseLeft].x, P[HorizonRight].y}, p1{P[Principal].x, P[BaseLeft].y},
             p = Pt{P[Principal].x, P[HorizonRight].y};
    d.Labels(18, Times, Italic,
             {FreeLabel{k, 6, 3, "k"}, FreeLabel{h, 6, 3, "h"}, FreeLabel{p1, -2, 4, "P"}, FreeLabel{p, -2, -20, "P"}});
    d.Labels(R13, {FreeLabel{p1, 8, 13, "1"}});
}

void TracesOnBaseLine() {
    Select(ColorBrush(White));
    LabelFont(R15);
    const struct {
        int slot;
        const char* digit;
    } points[] = {{Five, "5"}, {Two, "2"}, {One, "1"}, {Four, "4"}, {Three, "3"}};
    for (int i : {Fx, Lx, Two, One, Five, Four, Three}) d.Dot(Pt{P[i].x, P[BaseLeft].y});
    for (const auto& p : points) d.Label(Pt{P[p.slot].x, P[BaseLeft].y}, -2, 4, p.digit);
    ReleaseFont();
    const Pt f{P[Fx].x, P[BaseLeft].y}, l{P[Lx].x, P[BaseLeft].y};
    d.Labels(18, Times, Italic, {FreeLabel{f, -2, 4, "F"}, FreeLabel{l, -2, 4, "L"}});
    d.Labels(R13, {FreeLabel{f, 8, 13, "1"}, FreeLabel{l, 8, 13, "1"}});
}

void VanishingPointsFAndL() {
    LinkTicksAt(Fx);
    LinkTicksAt(Lx);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {Pt{P[Fx].x, P[BaseLeft].y}, Pt{P[Lx].x, P[BaseLeft].y}, Pt{P[Fx].x, P[HorizonRight].y},
                        Pt{P[Lx].x, P[HorizonRight].y}})
        d.Dot(p);
    const Pt f{P[Fx].x, P[HorizonRight].y}, l{P[Lx].x, P[HorizonRight].y};
    d.Labels(18, Times, Italic, {FreeLabel{f, -2, -20, "F"}, FreeLabel{l, -2, -20, "L"}});
}

void VertexT1() {
    Select(ThinPen(DarkBlue));
    d.Line(Pt{P[Two].x, P[BaseLeft].y}, d.Stored(T1Image));
    d.Line(Pt{P[One].x, P[BaseLeft].y}, Pt{P[Principal].x, P[HorizonRight].y});
    d.Dots({T1Image}, 2);
    d.Labels(18, Times, Italic, {{T1Image, 5, -15, "T'"}});
    d.Labels(R13, {{T1Image, 14, -6, "1"}});
}

void VertexC() {
    d.Line(Pt{P[Four].x, P[BaseLeft].y}, Pt{P[Lx].x, P[HorizonRight].y});
    d.Line(Pt{P[Principal].x, P[BaseLeft].y}, d.Stored(CImage));
    d.Dots({CImage}, 2);
    d.Labels(18, Times, Italic, {{CImage, 5, -3, "C'"}});
}

void VertexB() {
    d.Line(d.Stored(CImage), Pt{P[Fx].x, P[HorizonRight].y});
    d.Line(Pt{P[Five].x, P[BaseLeft].y}, Pt{P[Lx].x, P[HorizonRight].y});
    d.Dots({CImage, BImage}, 2);
    d.Labels(18, Times, Italic, {{BImage, -8, 6, "B'"}});
}

void VertexE() {
    d.Line(Pt{P[Three].x, P[BaseLeft].y}, d.Stored(EImage));
    d.Dot(Pt{P[Three].x, P[BaseLeft].y});
    d.Dots({EImage}, 2);
    d.Labels(18, Times, Italic, {{EImage, 5, -3, "E'"}});
}

void VertexA() {
    d.Line(d.Stored(EImage), Pt{P[Fx].x, P[HorizonRight].y});
    d.Dots({EImage, AImage}, 2);
    d.Labels(18, Times, Italic, {{AImage, -6, 6, "A'"}});
}

void HeightOnPicture() {
    Select(ThickPen(Purple));
    d.Line(Pt{P[Top].x, P[BaseLeft].y}, d.Stored(Top));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(Pt{P[Top].x, P[BaseLeft].y});
    Select(ThinPen(Black));
    d.Tick(Top, -20, 120, 0, 120);
    d.Labels(Sym18, {{Top, -15, 100, "D"}});
    const Pt six{P[Top].x, P[BaseLeft].y};
    d.Labels(R15, {FreeLabel{six, -2, 4, "6"}});
}

void HeightToHorizonPoint7() {
    Select(ThinPen(DarkBlue));
    d.Line(Pt{P[Top].x, P[BaseLeft].y}, Pt{P[Seven].x, P[HorizonRight].y});
    d.Line(d.Stored(Top), Pt{P[Seven].x, P[HorizonRight].y});
    d.Dot(Pt{P[Top].x, P[BaseLeft].y});
    d.Dot(Pt{P[Seven].x, P[HorizonRight].y});
    const Pt seven{P[Seven].x, P[HorizonRight].y};
    d.Labels(R15, {FreeLabel{seven, -2, -20, "7"}});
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
    d.Labels(18, Times, Italic, {FreeLabel{PyramidApex(), 3, -7, "T'"}});
}

void HiddenLinesWiped() {
    Select(ThinPen(White));
    d.Line(Pt{P[Fx].x, P[HorizonRight].y}, d.Stored(EImage));
    d.Line(Pt{P[Lx].x, P[HorizonRight].y}, Pt{P[Five].x, P[BaseLeft].y});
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
