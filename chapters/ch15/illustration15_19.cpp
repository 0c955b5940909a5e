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

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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
Pt StoredOnBase(int i) { return {X[i], Y[BaseLeft]}; }
Pt StoredOnHorizon(int i) { return {X[i], Y[HorizonRight]}; }
Pt PyramidApex() { return d.XOfYOf(T1Image, DepthTop); }

void ComputePyramid() {
    d.Set(A2, 40, 190);
    d.Set(B2, X[A2] + 40, Y[A2]);
    d.Set(B1, X[B2], Y[A2] + 210);
    d.Set(A1, X[A2], Y[B1] - ClampedRoot(90 * 90 - (X[A2] - X[B1]) * (X[A2] - X[B1])));
    const double m = d.Slope(A1, B1);
    PointAlong(d, E1, A1, -1 / m, 90, LargerX);
    PointAlong(d, C1, E1, m, 90, LargerX);
    d.Set(T2, X[E1] - 5, Y[A2] - 150);
    d.Set(T1, X[T2], Y[A2] + 20);
    const double p = Slope(d.Stored(C1), {0.6 * X[A1] + 0.4 * X[E1], 0.6 * Y[A1] + 0.4 * Y[E1]});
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
    d.Set(BaseLeft, X[S1] + 30, 520);
    d.Set(HorizonRight, 790, Y[BaseLeft] - 270);
    X[Principal] = X[HorizonRight] - 178;
    const struct {
        int into, from;
        double side;
    } carried[] = {{Fx, F1, -1},           {Lx, L1, 1},
                   {One, PlanPoint1, 1},   {Two, PlanPoint2, 1},
                   {Three, PlanPoint3, 1}, {Four, PlanPoint4, -1},
                   {Five, PlanPoint5, -1}};
    for (const auto& c : carried) X[c.into] = X[Principal] + c.side * Enlarged * Distance(d, P1, c.from);
    const Pt f = StoredOnHorizon(Fx), l = StoredOnHorizon(Lx);
    d.Set(T1Image, PointAtX(StoredOnBase(One), Slope(StoredOnBase(One), StoredOnHorizon(Principal)), X[Two]));
    const double toL = Slope(StoredOnBase(Four), l);
    d.Set(CImage, PointAtX(StoredOnBase(Four), toL, X[Principal]));
    d.Set(EImage, PointAtX(StoredOnBase(Four), toL, X[Three]));
    const double fiveToL = Slope(StoredOnBase(Five), l);
    d.Set(BImage, Meet(f, Slope(f, d.Stored(CImage)), StoredOnBase(Five), fiveToL));
    d.Set(AImage, Meet(f, Slope(f, d.Stored(EImage)), StoredOnBase(Five), fiveToL));
    d.Set(Top, X[BaseLeft] + 60, Y[BaseLeft] - 150 * Enlarged);
    X[Seven] = X[Top] + 70;
    const Pt six = StoredOnBase(Top), seven = StoredOnHorizon(Seven);
    d.Set(DepthFoot, Meet(six, Slope(six, seven), {0, Y[T1Image]}, 0));
    d.Set(DepthTop, PointAtX(d.Stored(Top), Slope(d.Stored(Top), seven), X[DepthFoot]));
}

Pt PointC2() { return d.XOfYOf(C1, A2); }
Pt E2() { return d.XOfYOf(E1, A2); }

void PlanAndFrontView() {
    SetCaption("    15.19    Перспектива  гранного  тела");
    ComputePyramid();
    Select(ThickPen(DarkBlue));
    Line(d.At(A2), PointC2());
    d.Line(T2, A2);
    d.Line(T2, B2);
    Line(d.At(T2), PointC2());
    d.Line(B1, A1);
    d.Line(T1, B1);
    d.Line(T1, A1);
    d.Path({T1, C1, B1});
    Select(HiddenPen);
    Line(d.At(T2), E2());
    d.Path({A1, E1, C1});
    d.Line(T1, E1);
    Select(ThinPen(Black));
    const double x = d.At(C1).x, y0 = d.At(A2).y, y4 = d.At(T2).y;
    Line({x, y0}, MovedBy({x, y0}, 50, 0));
    Line(d.At(T2), MovedBy({x, y4}, 50, 0));
    Line(MovedBy({x, y4}, 45, 0), MovedBy({x, y0}, 45, 0));
    Line(MovedBy({x, y4}, 45, 75), MovedBy({x, y4}, 20, 75));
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
    Labels(18, Times, Italic, {LabelNear(c2, 5, -23, "C"), LabelNear(e2, 4, -23, "E")});
    Labels(R13, {LabelNear(d.At(A1), -6, 1, "1"), LabelNear(d.At(B1), -8, 1, "1"), LabelNear(d.At(C1), -14, -9, "1"),
                 LabelNear(d.At(E1), 1, 15, "1"), LabelNear(d.At(T1), -14, -1, "1"), LabelNear(d.At(A2), -8, -14, "2"),
                 LabelNear(d.At(B2), -8, -14, "2"), LabelNear(d.At(T2), -14, -1, "2")});
    Labels(R13, {LabelNear(c2, 15, -14, "2"), LabelNear(e2, 14, -14, "2")});
    Labels(Sym18, {{x, y4, 26, 56, "D"}});
    Text15_19Page1();
}

void BaseLineAndStation() {
    d.Line(ThickPen(Black), KStart, KEnd);
    d.Line(ThinPen(DarkBlue), S1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, P1}, 2);
    d.Labels(18, Times, Italic, {{KStart, -12, -17, "k"}, {S1, -2, 4, "S"}, {P1, -14, -24, "P"}});
    Labels(R13, {LabelNear(d.At(S1), 7, 14, "1"), LabelNear(d.At(P1), -5, -15, "1")});
}

void RaysToVanishingPoints() {
    d.Line(S1, F1);
    d.Line(S1, L1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F1, L1});
    d.Labels(18, Times, Italic, {{F1, 7, -1, "F"}, {L1, 8, -10, "L"}});
    Labels(R13, {LabelNear(d.At(L1), 18, -2, "1"), LabelNear(d.At(F1), 16, 7, "1")});
}

void VisualRaysAndTraces() {
    const int lines[][2] = {{T1, S1}, {T1, PlanPoint1}, {B1, PlanPoint5}, {C1, PlanPoint4}, {E1, S1}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanPoint1, PlanPoint2, PlanPoint5, PlanPoint4, PlanPoint3});
    d.Path(ThinPen(Black), {MarkOnK, MarkCorner, MarkOnRay});
    d.Dots(ThinPen(Black), ColorBrush(Black), {MarkDot}, 1.5);
    Labels(R15, {LabelNear(d.At(PlanPoint1), 6, -3, "1"), LabelNear(d.At(PlanPoint2), -2, 8, "2"),
                 LabelNear(d.At(PlanPoint3), -1, 6, "3"), LabelNear(d.At(PlanPoint4), 6, -2, "4"),
                 LabelNear(d.At(PlanPoint5), 6, -2, "5")});
}

// The ticks between k' and h at the x of slot i.
void LinkTicksAt(int i) {
    Select(LinkPen);
    const Pt b = d.XOfYOf(i, BaseLeft), h = d.XOfYOf(i, HorizonRight);
    Line(b, MovedBy(b, 0, -20));
    Line(h, MovedBy(h, 0, 20));
}

void PerspectiveFrame() {
    Select(ThickPen(Black));
    Line(d.At(BaseLeft), d.XOfYOf(HorizonRight, BaseLeft));
    Line(d.XOfYOf(BaseLeft, HorizonRight), d.At(HorizonRight));
    LinkTicksAt(Principal);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(d.XOfYOf(Principal, BaseLeft), 2);
    Dot(d.XOfYOf(Principal, HorizonRight), 2);
    const Pt k = d.At(BaseLeft), h = d.XOfYOf(BaseLeft, HorizonRight), p1 = d.XOfYOf(Principal, BaseLeft),
             p = d.XOfYOf(Principal, HorizonRight);
    Labels(18, Times, Italic,
           {LabelNear(k, 6, 3, "k"), LabelNear(h, 6, 3, "h"), LabelNear(p1, -2, 4, "P"), LabelNear(p, -2, -20, "P")});
    Labels(R13, {LabelNear(p1, 8, 13, "1")});
}

void TracesOnBaseLine() {
    Select(ColorBrush(White));
    LabelFont(R15);
    const struct {
        int slot;
        const char* digit;
    } points[] = {{Five, "5"}, {Two, "2"}, {One, "1"}, {Four, "4"}, {Three, "3"}};
    for (int i : {Fx, Lx, Two, One, Five, Four, Three}) Dot(d.XOfYOf(i, BaseLeft));
    for (const auto& p : points) Label(d.XOfYOf(p.slot, BaseLeft).x, d.XOfYOf(p.slot, BaseLeft).y, -2, 4, p.digit);
    ReleaseFont();
    const Pt f = d.XOfYOf(Fx, BaseLeft), l = d.XOfYOf(Lx, BaseLeft);
    Labels(18, Times, Italic, {LabelNear(f, -2, 4, "F"), LabelNear(l, -2, 4, "L")});
    Labels(R13, {LabelNear(f, 8, 13, "1"), LabelNear(l, 8, 13, "1")});
}

void VanishingPointsFAndL() {
    LinkTicksAt(Fx);
    LinkTicksAt(Lx);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p :
         {d.XOfYOf(Fx, BaseLeft), d.XOfYOf(Lx, BaseLeft), d.XOfYOf(Fx, HorizonRight), d.XOfYOf(Lx, HorizonRight)})
        Dot(p);
    const Pt f = d.XOfYOf(Fx, HorizonRight), l = d.XOfYOf(Lx, HorizonRight);
    Labels(18, Times, Italic, {LabelNear(f, -2, -20, "F"), LabelNear(l, -2, -20, "L")});
}

void VertexT1() {
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(Two, BaseLeft), d.At(T1Image));
    Line(d.XOfYOf(One, BaseLeft), d.XOfYOf(Principal, HorizonRight));
    d.Dots({T1Image}, 2);
    d.Labels(18, Times, Italic, {{T1Image, 5, -15, "T'"}});
    Labels(R13, {LabelNear(d.At(T1Image), 14, -6, "1")});
}

void VertexC() {
    Line(d.XOfYOf(Four, BaseLeft), d.XOfYOf(Lx, HorizonRight));
    Line(d.XOfYOf(Principal, BaseLeft), d.At(CImage));
    d.Dots({CImage}, 2);
    d.Labels(18, Times, Italic, {{CImage, 5, -3, "C'"}});
}

void VertexB() {
    Line(d.At(CImage), d.XOfYOf(Fx, HorizonRight));
    Line(d.XOfYOf(Five, BaseLeft), d.XOfYOf(Lx, HorizonRight));
    d.Dots({CImage, BImage}, 2);
    d.Labels(18, Times, Italic, {{BImage, -8, 6, "B'"}});
}

void VertexE() {
    Line(d.XOfYOf(Three, BaseLeft), d.At(EImage));
    Dot(d.XOfYOf(Three, BaseLeft));
    d.Dots({EImage}, 2);
    d.Labels(18, Times, Italic, {{EImage, 5, -3, "E'"}});
}

void VertexA() {
    Line(d.At(EImage), d.XOfYOf(Fx, HorizonRight));
    d.Dots({EImage, AImage}, 2);
    d.Labels(18, Times, Italic, {{AImage, -6, 6, "A'"}});
}

void HeightOnPicture() {
    Select(ThickPen(Purple));
    Line(d.XOfYOf(Top, BaseLeft), d.At(Top));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(d.XOfYOf(Top, BaseLeft));
    Select(ThinPen(Black));
    Line(MovedBy(d.At(Top), -20, 120), MovedBy(d.At(Top), 0, 120));
    Labels(Sym18, {LabelNear(d.At(Top), -15, 100, "D")});
    const Pt six = d.XOfYOf(Top, BaseLeft);
    Labels(R15, {LabelNear(six, -2, 4, "6")});
}

void HeightToHorizonPoint7() {
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(Top, BaseLeft), d.XOfYOf(Seven, HorizonRight));
    Line(d.At(Top), d.XOfYOf(Seven, HorizonRight));
    Dot(d.XOfYOf(Top, BaseLeft));
    Dot(d.XOfYOf(Seven, HorizonRight));
    const Pt seven = d.XOfYOf(Seven, HorizonRight);
    Labels(R15, {LabelNear(seven, -2, -20, "7")});
}

void HeightAtDepth() {
    Line(d.At(T1Image), MovedBy(d.At(T1Image), -50, 0));
    Line(d.At(DepthFoot), MovedBy(d.At(DepthFoot), 50, 0));
    d.Line(ThickPen(Purple), DepthFoot, DepthTop);
}

void Apex() {
    Line(d.At(T1Image), PyramidApex());
    Select(ThinPen(DarkBlue));
    Line(d.At(DepthTop), MovedBy(d.At(DepthTop), 50, 0));
    Line(PyramidApex(), MovedBy(PyramidApex(), -50, 0));
    d.Dots({T1Image}, 2);
    Dot(PyramidApex(), 2);
    Labels(18, Times, Italic, {{PyramidApex().x, PyramidApex().y, 3, -7, "T'"}});
}

void HiddenLinesWiped() {
    Select(ThinPen(White));
    Line(d.XOfYOf(Fx, HorizonRight), d.At(EImage));
    Line(d.XOfYOf(Lx, HorizonRight), d.XOfYOf(Five, BaseLeft));
    Select(ColorBrush(White));
    Dot(PyramidApex(), 2);
    d.Dots({CImage, BImage, EImage, AImage}, 2);
    Select(ThickPen(DarkBlue));
    for (int i : {CImage, BImage, EImage}) Line(PyramidApex(), d.At(i));
    d.Line(CImage, BImage);
    d.Line(CImage, EImage);
    Select(HiddenPen);
    Line(PyramidApex(), d.At(AImage));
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
