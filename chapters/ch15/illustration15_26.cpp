// Illustration 15.26: central axonometry as the perspective of a natural
// coordinate system.  X lies on the base line, Z stands in the picture
// plane, Y runs to the principal point P; scale segments along X and Z and
// the distance point D give the horizontal grid of unit squares (steps
// 1-8), the distance point D' on the vanishing line of the vertical plane
// serves as well (9-10), the diagonals refine a cell (11); then a point B is
// built from A of the object plane by a coordinate polyline, 4 units to the
// left, 3 farther and 5 higher, its units read off the grids at its depth
// (12-16).  Points in design units in tx, ty, drawn from their device copy.
#include "chapters/ch15/ch15_20.h"

namespace {

constexpr int StepCount = 17;

const Drawing d(DesignUnits);
const Slots q;


// The slots of the point table; families are numbered from 1.
enum : int {
    P, D, O, ZTop, XEnd, Height0, Width0 = Height0 + 8, Diag0 = Width0 + 8, Depth0 = Diag0 + 8,
    Right0 = Depth0 + 8, Top0 = Right0 + 8, Wall0 = Top0 + 8, Floor0 = Wall0 + 7,
    YNear = Floor0 + 8, Dd, HalfPD, HalfPDd, NearL, NearR, FarL, FarR, NearMid, FarMid, Centre, MidL, MidR,
    A, LeftOfA, Centre2, FootB, WallB, B, HLeft, HRight, KLeft, KRight, HorizonNear, HorizonFar, HorizonO,
    XEnd2, WallAtB, Cell2NL, Cell2NR, Cell2FL, Cell2FR, SlotCount
};
static_assert(SlotCount <= 100, "the device copy holds slots 0-99");
constexpr int Height(int i) { return Height0 + i - 1; }
constexpr int Width(int i) { return Width0 + i - 1; }
constexpr int Diag(int i) { return Diag0 + i - 1; }
constexpr int Depth(int i) { return Depth0 + i - 1; }
constexpr int Right(int i) { return Right0 + i - 1; }
constexpr int Top(int i) { return Top0 + i - 1; }
constexpr int Wall(int i) { return Wall0 + i - 1; }
constexpr int Floor(int i) { return Floor0 + i - 1; }

void Set(int i, double x, double y) { d.Set(i, x, y); }
// Slot into := where the line through P towards slot j meets the level y.
void FromPAtLevel(int into, int j, double y) { MeetLevel(into, P, d.Slope(P, j), y); }

void Compute() {
    Set(P, 280, 240);
    Set(D, 500, 240);
    Set(O, 115, 530);
    Set(ZTop, 115, 140);
    for (int i = 1; i <= 8; ++i) {
        Set(Height(i), 115, 530 - 45 * i);
        Set(Width(i), 115 + 45 * i, 530);
    }
    Set(XEnd, 115 + (530 - 140), 530);
    for (int i = 1; i <= 8; ++i) d.Meet(Diag(i), D, d.Slope(O, D), P, d.Slope(P, Width(i)));
    for (int i = 1; i <= 8; ++i) {
        FromPAtLevel(Depth(i), O, ty[Diag(i)]);
        Set(Top(i), tx[Depth(i)], ty[P] + (tx[Depth(i)] - tx[P]) * d.Slope(P, Height(8)));
        if (i < 8)
            FromPAtLevel(Right(i), Width(8), ty[Diag(i)]);
        else
            Set(Right(8), tx[Diag(8)], ty[Diag(8)]);
    }
    Set(YNear, tx[O] * 1.1 - tx[P] * 0.1, ty[O] * 1.1 - ty[P] * 0.1);
    FromPAtLevel(HorizonFar, O, 350);
    const double farEdge = tx[HorizonFar];
    for (int i = 1; i <= 7; ++i) {
        FromPAtLevel(Floor(i), Width(i), 350);
        Set(Wall(i), farEdge, ty[P] + (farEdge - tx[P]) * d.Slope(P, Height(i)));
    }
    Set(Dd, tx[P], 240 - (tx[D] - tx[P]));
    Set(HalfPD, (tx[P] + tx[D]) / 2, 240);
    Set(HalfPDd, tx[P], 240 - (tx[D] - tx[P]) / 2);
    FromPAtLevel(NearL, Width(5), ty[Diag(1)]);
    FromPAtLevel(NearR, Width(6), ty[Diag(1)]);
    FromPAtLevel(FarL, Width(5), ty[Diag(2)]);
    FromPAtLevel(FarR, Width(6), ty[Diag(2)]);
    Set(NearMid, (tx[NearL] + tx[NearR]) / 2, ty[NearL]);
    Set(FarMid, (tx[FarL] + tx[FarR]) / 2, ty[FarL]);
    d.Meet(Centre, NearL, d.Slope(NearL, FarR), NearR, d.Slope(NearR, FarL));
    FromPAtLevel(MidL, Width(5), ty[Centre]);
    FromPAtLevel(MidR, Width(6), ty[Centre]);
    Set(A, tx[Centre] + 30, ty[Centre]);
    const double unit = tx[MidR] - tx[MidL];
    Set(LeftOfA, tx[A] - 4 * unit, ty[A]);
    FromPAtLevel(Cell2NL, Width(2), ty[Diag(4)]);
    FromPAtLevel(Cell2NR, Width(3), ty[Diag(4)]);
    FromPAtLevel(Cell2FL, Width(2), ty[Diag(5)]);
    FromPAtLevel(Cell2FR, Width(3), ty[Diag(5)]);
    d.Meet(Centre2, Cell2NR, d.Slope(Cell2NR, Cell2FL), Cell2NL, d.Slope(Cell2NL, Cell2FR));
    FromPAtLevel(FootB, LeftOfA, ty[Centre2]);
    FromPAtLevel(WallB, O, ty[Centre2]);
    const double heightUnit = ty[WallB] - (ty[P] + (tx[WallB] - tx[P]) * d.Slope(P, Height(1)));
    Set(B, tx[FootB], ty[WallB] - 5 * heightUnit);
    Set(WallAtB, tx[WallB], ty[B]);
    Set(HLeft, 20, 240);
    Set(HRight, 790, 240);
    Set(KLeft, 20, 530);
    Set(KRight, 790, 530);
    Set(HorizonNear, tx[Diag(8)], 240);
    Set(HorizonFar, farEdge, 240);
    Set(HorizonO, 115, 240);
    Set(XEnd2, tx[XEnd] + 2, 530);
    ToDevice15(0, SlotCount - 1);
}

// ------------------------------------------------------------ labels
void Italic16(std::initializer_list<TableLabel> labels) { q.Labels(16, 0, 3, labels); }
void AxisLetters() { q.Labels(18, 0, 0, {{ZTop, -15, -2, "Z"}, {YNear, -10, -20, "Y"}, {XEnd, -7, 3, "X"}}); }
const char* const Numerals[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
void ScaleNumerals() {
    LabelFont(15, 0, 0);
    Label(q.P(O).x, q.P(O).y, -12, -17, "0");
    for (int i = 1; i <= 8; ++i) {
        Label(q.P(Height(i)).x, q.P(Height(i)).y, -10, -6, Numerals[i - 1]);
        Label(q.P(Width(i)).x, q.P(Width(i)).y, -2, 3, Numerals[i - 1]);
    }
    ReleaseFont();
}
void FrameLabels() {
    Italic16({{P, 4, -20, "P"}, {D, -4, -20, "D"}, {HLeft, 10, 3, "h"}, {KLeft, 10, -18, "k"}});
}

// ------------------------------------------------------------- marks
void RedPoints(std::initializer_list<int> slots) { q.Dots(ThinPen(9), ColorBrush(9), slots, 2); }
void BlueDots3(std::initializer_list<int> slots) { q.Dots(ThinPen(4), ColorBrush(4), slots, 3); }
void Scales() {
    for (int i = 1; i <= 8; ++i) RedPoints({Height(i), Width(i)});
}

// ------------------------------------------------------------- steps
void Step0() {
    SetCaption("    15.26    Центральная  аксонометрия");
    Compute();
    SetTextColor(ScreenDC, 0);
    q.Line(ThinPen(0), HLeft, HRight);
    q.Line(KLeft, KRight);
    BlueDots3({P, D});
    FrameLabels();
    Text15_26Page1();
}

void Step1() {
    q.Line(ThickPen(4), O, ZTop);
    q.Line(O, P);
    q.Line(ThinPen(4), ZTop, P);
}

void Step2() {
    q.Line(ThickPen(4), O, XEnd);
    RedPoints({O});
    Scales();
    ScaleNumerals();
}

void Step3() {
    q.Line(ThinPen(14), ZTop, P);
    Select(ThinPen(4));
    for (int i = 1; i <= 8; ++i) {
        q.Line(Height(i), P);
        q.Line(Width(i), P);
    }
    Scales();
}

void Step4() {
    q.Line(ThinPen(4), O, D);
    RedPoints({O});
}

void Step5() {
    for (int i = 1; i <= 8; ++i) RedPoints({Diag(i)});
}

void Step6() {
    Select(ThinPen(4));
    for (int i = 1; i <= 8; ++i) q.Line(Right(i), Depth(i));
    for (int i = 1; i <= 8; ++i) RedPoints({Diag(i)});
}

void Step7() {
    Select(ThinPen(4));
    for (int i = 1; i <= 8; ++i) q.Line(Depth(i), Top(i));
    q.Line(ThickPen(4), O, YNear);
    RedPoints({O});
    AxisLetters();
}

void Step8() {
    Select(ThinPen(14));
    for (int i = 1; i <= 7; ++i) {
        q.Line(Height(i), P);
        q.Line(Width(i), P);
    }
    q.Line(HorizonNear, HorizonO);
    Select(ThinPen(4));
    for (int i = 1; i <= 7; ++i) {
        q.Line(Height(i), Wall(i));
        q.Line(Width(i), Floor(i));
    }
    q.Line(ThinPen(0), HorizonNear, HorizonFar);
    q.Line(ThickPen(4), O, P);
    RedPoints({Diag(8), O});
}

void Step9() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(130 * ScaleY));
    Select(ThinPen(0));
    Line(q.Off(HalfPD, 2, 5), q.Off(HalfPD, -2, -5));
    Line(q.Off(HalfPDd, 5, 2), q.Off(HalfPDd, -5, -2));
    Line(ThinPen(4), q.Off(P, 0, 60), q.P(Dd));
    BlueDots3({Dd});
    Italic16({{Dd, -26, -10, "D '"}});
    Text15_26Page2();
}

void Step10() {
    q.Line(Dd, O);
    RedPoints({O});
}

void Step11() {
    q.Line(NearL, FarR);
    q.Line(NearR, FarL);
    q.Line(ThinPen(4), NearMid, FarMid);
    q.Line(MidL, MidR);
    Text15_26Page3();
}

void Step12() {
    ClearScreen();
    SetTextColor(ScreenDC, 0);
    q.Line(ThinPen(0), HLeft, HorizonO);
    q.Line(HRight, HorizonFar);
    q.Line(KLeft, O);
    q.Line(KRight, XEnd2);
    BlueDots3({P, D});
    Select(ThinPen(4));
    for (int i = 1; i <= 7; ++i) {
        q.Line(Height(i), Wall(i));
        q.Line(Width(i), Floor(i));
    }
    for (int i = 1; i <= 8; ++i) {
        q.Line(Depth(i), Top(i));
        q.Line(Right(i), Depth(i));
    }
    q.Line(P, Width(8));
    q.Line(P, Height(8));
    q.Line(ThickPen(4), YNear, P);
    q.Line(O, ZTop);
    q.Line(O, XEnd);
    RedPoints({A});
    FrameLabels();
    Italic16({{A, 6, -1, "A"}});
    AxisLetters();
    ScaleNumerals();
    LabelFont(15, 0, 0);
    for (int i = 1; i <= 7; ++i) Label(q.P(Right(i)).x, q.P(Right(i)).y, 8, -7, Numerals[i - 1]);
    Label(q.P(Diag(8)).x, q.P(Diag(8)).y, 6, -10, "8");
    ReleaseFont();
    Text15_26Page4();
}

void Step13() {
    q.Line(ThickPen(9), A, LeftOfA);
    RedPoints({LeftOfA});
}

void Step14() {
    q.Dots({FootB}, 2);
    q.Line(ThickPen(9), LeftOfA, FootB);
    q.Line(DottedPen(9), FootB, P);
}

void Step15() {
    q.Path(DottedPen(9), {FootB, WallB, WallAtB, B});
    q.Line(ThickPen(9), B, FootB);
    RedPoints({B});
    Italic16({{B, -3, -20, "B"}});
}

void Step16() {
    WhiteRectPx(Trunc(300 * ScaleX), 0, ScreenWidth, Trunc(150 * ScaleY));
    Text15_26Page5();
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7, Step8,
                                      Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Illustration15_26() { RunStep(Steps); }
