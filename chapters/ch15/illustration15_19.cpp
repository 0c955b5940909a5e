// Illustration 15.19: the perspective of an oblique pyramid with a square
// horizontal base, given by its plan and front view.  The base is put into
// perspective by the architects' method (the vanishing points F and L of
// the square's sides, the traces of the sides and the visual rays on the
// base line); the apex by bringing its height onto the picture plane at an
// arbitrary point 6 of the base line, carried to its depth through a point
// 7 of the horizon.  Distances along the base line and heights are enlarged
// 1.65 times.  Points in design units in tx, ty; every step draws from the
// device copy of step 0.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>
#include "kit/drawing.h"

namespace {

const Drawing d(DesignUnits);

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
Pt StoredOnBase(int i) { return {tx[i], ty[BaseLeft]}; }
Pt StoredOnHorizon(int i) { return {tx[i], ty[HorizonRight]}; }
Pt PyramidApex() { return DeviceXY(T1Image, DepthTop); }

void ComputePyramid() {
    d.Set(A2, 40, 190);
    d.Set(B2, tx[A2] + 40, ty[A2]);
    d.Set(B1, tx[B2], ty[A2] + 210);
    d.Set(A1, tx[A2], ty[B1] - ClampedRoot(90 * 90 - (tx[A2] - tx[B1]) * (tx[A2] - tx[B1])));
    const double m = d.Slope(A1, B1);
    PointAlong(d, E1, A1, -1 / m, 90, LargerX);
    PointAlong(d, C1, E1, m, 90, LargerX);
    d.Set(T2, tx[E1] - 5, ty[A2] - 150);
    d.Set(T1, tx[T2], ty[A2] + 20);
    const double p = Slope(d.Stored(C1), {0.6 * tx[A1] + 0.4 * tx[E1], 0.6 * ty[A1] + 0.4 * ty[E1]});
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
    d.Set(BaseLeft, tx[S1] + 30, 520);
    d.Set(HorizonRight, 790, ty[BaseLeft] - 270);
    tx[Principal] = tx[HorizonRight] - 178;
    const struct {
        int into, from;
        double side;
    } carried[] = {{Fx, F1, -1},           {Lx, L1, 1},
                   {One, PlanPoint1, 1},   {Two, PlanPoint2, 1},
                   {Three, PlanPoint3, 1}, {Four, PlanPoint4, -1},
                   {Five, PlanPoint5, -1}};
    for (const auto& c : carried) tx[c.into] = tx[Principal] + c.side * Enlarged * Distance(d, P1, c.from);
    const Pt f = StoredOnHorizon(Fx), l = StoredOnHorizon(Lx);
    d.Set(T1Image, PointAtX(StoredOnBase(One), Slope(StoredOnBase(One), StoredOnHorizon(Principal)), tx[Two]));
    const double toL = Slope(StoredOnBase(Four), l);
    d.Set(CImage, PointAtX(StoredOnBase(Four), toL, tx[Principal]));
    d.Set(EImage, PointAtX(StoredOnBase(Four), toL, tx[Three]));
    const double fiveToL = Slope(StoredOnBase(Five), l);
    d.Set(BImage, Meet(f, Slope(f, d.Stored(CImage)), StoredOnBase(Five), fiveToL));
    d.Set(AImage, Meet(f, Slope(f, d.Stored(EImage)), StoredOnBase(Five), fiveToL));
    d.Set(Top, tx[BaseLeft] + 60, ty[BaseLeft] - 150 * Enlarged);
    tx[Seven] = tx[Top] + 70;
    const Pt six = StoredOnBase(Top), seven = StoredOnHorizon(Seven);
    d.Set(DepthFoot, Meet(six, Slope(six, seven), {0, ty[T1Image]}, 0));
    d.Set(DepthTop, PointAtX(d.Stored(Top), Slope(d.Stored(Top), seven), tx[DepthFoot]));
    CopyTableToDevice(0, 99);
}

Pt PointC2() { return DeviceXY(C1, A2); }
Pt E2() { return DeviceXY(E1, A2); }

void PlanAndFrontView() {
    SetCaption("    15.19    Перспектива  гранного  тела");
    ComputePyramid();
    Select(ThickPen(DarkBlue));
    Line(DevicePt(A2), PointC2());
    Line(DevicePt(T2), DevicePt(A2));
    Line(DevicePt(T2), DevicePt(B2));
    Line(DevicePt(T2), PointC2());
    Line(DevicePt(B1), DevicePt(A1));
    Line(DevicePt(T1), DevicePt(B1));
    Line(DevicePt(T1), DevicePt(A1));
    Path({DevicePt(T1), DevicePt(C1), DevicePt(B1)});
    Select(HiddenPen);
    Line(DevicePt(T2), E2());
    Path({DevicePt(A1), DevicePt(E1), DevicePt(C1)});
    Line(DevicePt(T1), DevicePt(E1));
    Select(ThinPen(Black));
    const double x = DevicePt(C1).x, y0 = DevicePt(A2).y, y4 = DevicePt(T2).y;
    Line({x, y0}, {x + Sx(50), y0});
    Line(DevicePt(T2), {x + Sx(50), y4});
    Line({x + Sx(45), y4}, {x + Sx(45), y0});
    Line({x + Sx(45), y4 + Sy(75)}, {x + Sx(20), y4 + Sy(75)});
    SelectTextColour(BlackText);
    const Pt c2 = PointC2(), e2 = E2();
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(A1), -16, -8, "A"), LabelNear(DevicePt(B1), -18, -8, "B"),
            LabelNear(DevicePt(C1), -24, -17, "C"), LabelNear(DevicePt(E1), -9, 6, "E"),
            LabelNear(DevicePt(T1), -22, -10, "T"), LabelNear(DevicePt(A2), -18, -23, "A"),
            LabelNear(DevicePt(B2), -18, -23, "B"), LabelNear(DevicePt(T2), -22, -10, "T")});
    Labels(18, Times, Italic, {LabelNear(c2, 5, -23, "C"), LabelNear(e2, 4, -23, "E")});
    Labels(R13, {LabelNear(DevicePt(A1), -6, 1, "1"), LabelNear(DevicePt(B1), -8, 1, "1"),
                 LabelNear(DevicePt(C1), -14, -9, "1"), LabelNear(DevicePt(E1), 1, 15, "1"),
                 LabelNear(DevicePt(T1), -14, -1, "1"), LabelNear(DevicePt(A2), -8, -14, "2"),
                 LabelNear(DevicePt(B2), -8, -14, "2"), LabelNear(DevicePt(T2), -14, -1, "2")});
    Labels(R13, {LabelNear(c2, 15, -14, "2"), LabelNear(e2, 14, -14, "2")});
    Labels(Sym18, {{x, y4, 26, 56, "D"}});
    Text15_19Page1();
}

void BaseLineAndStation() {
    Line(ThickPen(Black), DevicePt(KStart), DevicePt(KEnd));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(C1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1), DevicePt(P1)}, 2);
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(KStart), -12, -17, "k"), LabelNear(DevicePt(S1), -2, 4, "S"),
            LabelNear(DevicePt(P1), -14, -24, "P")});
    Labels(R13, {LabelNear(DevicePt(S1), 7, 14, "1"), LabelNear(DevicePt(P1), -5, -15, "1")});
}

void RaysToVanishingPoints() {
    Line(DevicePt(S1), DevicePt(F1));
    Line(DevicePt(S1), DevicePt(L1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1), DevicePt(L1)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(F1), 7, -1, "F"), LabelNear(DevicePt(L1), 8, -10, "L")});
    Labels(R13, {LabelNear(DevicePt(L1), 18, -2, "1"), LabelNear(DevicePt(F1), 16, 7, "1")});
}

void VisualRaysAndTraces() {
    const int lines[][2] = {{T1, S1}, {T1, PlanPoint1}, {B1, PlanPoint5}, {C1, PlanPoint4}, {E1, S1}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {DevicePt(PlanPoint1), DevicePt(PlanPoint2), DevicePt(PlanPoint5), DevicePt(PlanPoint4), DevicePt(PlanPoint3)});
    Path(ThinPen(Black), {DevicePt(MarkOnK), DevicePt(MarkCorner), DevicePt(MarkOnRay)});
    Dots(ThinPen(Black), ColorBrush(Black), {DevicePt(MarkDot)}, 1.5);
    Labels(R15, {LabelNear(DevicePt(PlanPoint1), 6, -3, "1"), LabelNear(DevicePt(PlanPoint2), -2, 8, "2"),
                 LabelNear(DevicePt(PlanPoint3), -1, 6, "3"), LabelNear(DevicePt(PlanPoint4), 6, -2, "4"),
                 LabelNear(DevicePt(PlanPoint5), 6, -2, "5")});
}

// The ticks between k' and h at the x of slot i.
void LinkTicksAt(int i) {
    Select(LinkPen);
    const Pt b = DeviceXY(i, BaseLeft), h = DeviceXY(i, HorizonRight);
    Line(b, {b.x, b.y - Sy(20)});
    Line(h, {h.x, h.y + Sy(20)});
}

void PerspectiveFrame() {
    Select(ThickPen(Black));
    Line(DevicePt(BaseLeft), DeviceXY(HorizonRight, BaseLeft));
    Line(DeviceXY(BaseLeft, HorizonRight), DevicePt(HorizonRight));
    LinkTicksAt(Principal);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(DeviceXY(Principal, BaseLeft), 2);
    Dot(DeviceXY(Principal, HorizonRight), 2);
    const Pt k = DevicePt(BaseLeft), h = DeviceXY(BaseLeft, HorizonRight), p1 = DeviceXY(Principal, BaseLeft),
             p = DeviceXY(Principal, HorizonRight);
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
    for (int i : {Fx, Lx, Two, One, Five, Four, Three}) Dot(DeviceXY(i, BaseLeft));
    for (const auto& p : points) Label(DeviceXY(p.slot, BaseLeft).x, DeviceXY(p.slot, BaseLeft).y, -2, 4, p.digit);
    ReleaseFont();
    const Pt f = DeviceXY(Fx, BaseLeft), l = DeviceXY(Lx, BaseLeft);
    Labels(18, Times, Italic, {LabelNear(f, -2, 4, "F"), LabelNear(l, -2, 4, "L")});
    Labels(R13, {LabelNear(f, 8, 13, "1"), LabelNear(l, 8, 13, "1")});
}

void VanishingPointsFAndL() {
    LinkTicksAt(Fx);
    LinkTicksAt(Lx);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p :
         {DeviceXY(Fx, BaseLeft), DeviceXY(Lx, BaseLeft), DeviceXY(Fx, HorizonRight), DeviceXY(Lx, HorizonRight)})
        Dot(p);
    const Pt f = DeviceXY(Fx, HorizonRight), l = DeviceXY(Lx, HorizonRight);
    Labels(18, Times, Italic, {LabelNear(f, -2, -20, "F"), LabelNear(l, -2, -20, "L")});
}

void VertexT1() {
    Select(ThinPen(DarkBlue));
    Line(DeviceXY(Two, BaseLeft), DevicePt(T1Image));
    Line(DeviceXY(One, BaseLeft), DeviceXY(Principal, HorizonRight));
    Dots({DevicePt(T1Image)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(T1Image), 5, -15, "T '")});
    Labels(R13, {LabelNear(DevicePt(T1Image), 14, -6, "1")});
}

void VertexC() {
    Line(DeviceXY(Four, BaseLeft), DeviceXY(Lx, HorizonRight));
    Line(DeviceXY(Principal, BaseLeft), DevicePt(CImage));
    Dots({DevicePt(CImage)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(CImage), 5, -3, "C '")});
}

void VertexB() {
    Line(DevicePt(CImage), DeviceXY(Fx, HorizonRight));
    Line(DeviceXY(Five, BaseLeft), DeviceXY(Lx, HorizonRight));
    Dots({DevicePt(CImage), DevicePt(BImage)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(BImage), -8, 6, "B'")});
}

void VertexE() {
    Line(DeviceXY(Three, BaseLeft), DevicePt(EImage));
    Dot(DeviceXY(Three, BaseLeft));
    Dots({DevicePt(EImage)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(EImage), 5, -3, "E'")});
}

void VertexA() {
    Line(DevicePt(EImage), DeviceXY(Fx, HorizonRight));
    Dots({DevicePt(EImage), DevicePt(AImage)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(AImage), -6, 6, "A'")});
}

void HeightOnPicture() {
    Select(ThickPen(Purple));
    Line(DeviceXY(Top, BaseLeft), DevicePt(Top));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DeviceXY(Top, BaseLeft));
    Select(ThinPen(Black));
    Line(DevicePt(Top, -20, 120), DevicePt(Top, 0, 120));
    Labels(Sym18, {LabelNear(DevicePt(Top), -15, 100, "D")});
    const Pt six = DeviceXY(Top, BaseLeft);
    Labels(R15, {LabelNear(six, -2, 4, "6")});
}

void HeightToHorizonPoint7() {
    Select(ThinPen(DarkBlue));
    Line(DeviceXY(Top, BaseLeft), DeviceXY(Seven, HorizonRight));
    Line(DevicePt(Top), DeviceXY(Seven, HorizonRight));
    Dot(DeviceXY(Top, BaseLeft));
    Dot(DeviceXY(Seven, HorizonRight));
    const Pt seven = DeviceXY(Seven, HorizonRight);
    Labels(R15, {LabelNear(seven, -2, -20, "7")});
}

void HeightAtDepth() {
    Line(DevicePt(T1Image), DevicePt(T1Image, -50, 0));
    Line(DevicePt(DepthFoot), DevicePt(DepthFoot, 50, 0));
    Line(ThickPen(Purple), DevicePt(DepthFoot), DevicePt(DepthTop));
}

void Apex() {
    Line(DevicePt(T1Image), PyramidApex());
    Select(ThinPen(DarkBlue));
    Line(DevicePt(DepthTop), DevicePt(DepthTop, 50, 0));
    Line(PyramidApex(), {PyramidApex().x - Sx(50), PyramidApex().y});
    Dots({DevicePt(T1Image)}, 2);
    Dot(PyramidApex(), 2);
    Labels(18, Times, Italic, {{PyramidApex().x, PyramidApex().y, 3, -7, "T '"}});
}

void HiddenLinesWiped() {
    Select(ThinPen(White));
    Line(DeviceXY(Fx, HorizonRight), DevicePt(EImage));
    Line(DeviceXY(Lx, HorizonRight), DeviceXY(Five, BaseLeft));
    Select(ColorBrush(White));
    Dot(PyramidApex(), 2);
    Dots({DevicePt(CImage), DevicePt(BImage), DevicePt(EImage), DevicePt(AImage)}, 2);
    Select(ThickPen(DarkBlue));
    for (int i : {CImage, BImage, EImage}) Line(PyramidApex(), DevicePt(i));
    Line(DevicePt(CImage), DevicePt(BImage));
    Line(DevicePt(CImage), DevicePt(EImage));
    Select(HiddenPen);
    Line(PyramidApex(), DevicePt(AImage));
    Path({DevicePt(BImage), DevicePt(AImage), DevicePt(EImage)});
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
