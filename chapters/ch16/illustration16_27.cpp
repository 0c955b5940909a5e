// Illustration 16.27: artificial lighting.  A room in one-point perspective
// is lit by a lamp behind the viewer, given by its imaginary perspective (L)
// and imaginary secondary projection (L1).  The shadow of a point is found
// with the vertical ray plane through it: its trace from (L1) through the
// point's floor projection meets the foot of the receiving wall, the
// vertical there meets the ray from (L).  Three objects are shadowed in
// turn: a rod hanging from the ceiling (steps 0-9), a picture on the left
// wall (steps 10-22) and a table on one leg (steps 23-38).  Points in design
// units in tx, ty, drawn from their device copy in QuadPts.
#include "chapters/ch16/ch16_26.h"

namespace {

constexpr int StepCount = 39;

const Drawing d(DesignUnits);

constexpr Pen Shadow3 = WidePen(0);
constexpr Pen Outline = ThickPen(4);
constexpr Pen Rod = ThickCrimsonPen;

// The slots of the point table (the numbers the construction is told in).
enum : int {
    FrameTL = 0, FrameBR, F, WallTL, WallBL, WallBR, WallTR,
    A = 7, B,                 // the rod
    FrameBL = 9,              // (x0, y1), the foot of the left wall at the frame
    L1 = 10, L,               // the lamp, both imaginary
    P1 = 12, P2, P1f, P2f, A1, P3f, P3,
    FrameTR = 19,             // (x1, y0)
    BStar = 20,
    // the picture
    PA1 = 30, PB1, Back, PN1, PM1, PA, PB, PN, PM, P4f, P4, ShadowEnd,
    // the table
    T50 = 50, T51, T52, T53, T54, T55, T56, T57, Top, Foot, Leg60, Leg61,
    W62, W63, S64, S65, W66, S67, W68, S69, S70, S71,
};

Pt Q(int i) { return DevicePt(i); }
Pt Q(int i, double dx, double dy) { return DevicePt(i, dx, dy); }

void Set(int i, double x, double y) { d.Set(i, x, y); }
// Slot into := the point of the line through entries i and j at design x.
void OnLine(int into, int i, int j, double x) { PointAtX(d, into, i, d.Slope(i, j), x); }
// Slot into := the crossing of the lines i-j and m-n.
void Cross(int into, int i, int j, int m, int n) { d.Meet(into, i, d.Slope(i, j), m, d.Slope(m, n)); }
void Blend(int into, int p, int q, double t) { Lerp(d, into, p, q, t); }

// ------------------------------------------------------------ the geometry
void ComputeRoom() {
    const double s = Slope25 = 1.02;
    Length1 = 380;
    Set(FrameTL, 30, 140);
    Set(FrameBR, 30 + Length1 * s, 140 + Length1 * s);
    const double x0 = tx[FrameTL], y0 = ty[FrameTL], x1 = tx[FrameBR], y1 = ty[FrameBR];
    Set(FrameBL, x0, y1);
    Set(FrameTR, x1, y0);
    Set(F, 0.2 * x0 + 0.8 * x1, 0.35 * y0 + 0.65 * y1);
    Set(WallTL, 0.53 * x0 + 0.47 * tx[F], 0.53 * y0 + 0.47 * ty[F]);
    Set(WallBL, tx[WallTL], 0.53 * y1 + 0.47 * ty[F]);
    Set(WallBR, 0.7 * x1 + 0.3 * tx[F], 0.7 * y1 + 0.3 * ty[F]);
    Set(WallTR, tx[WallBR], 0.7 * y0 + 0.3 * ty[F]);
    Set(L1, x1 + 18 * s, y0 - 24 * s);
    Set(L, tx[L1], y1 - 20 * s);

    Set(A, tx[F] - 60 * s, y0 + 30 * s);
    Set(B, tx[A], ty[A] + 90 * s);
    Set(P1, tx[A] + 20, y0);
    Cross(P2, P1, A, WallTL, WallTR);
    Set(P1f, tx[P1], y1);
    OnLine(P2f, WallBL, WallBR, tx[P2]);
    OnLine(A1, P1f, P2f, tx[A]);
    Cross(P3f, L1, A1, WallBL, WallBR);
    OnLine(P3, WallTL, WallTR, tx[P3f]);
    OnLine(BStar, L, B, tx[P3f]);
    CopyTableToDevice(0, 99);
}

void ComputePicture() {
    Blend(PA1, FrameBL, WallBL, 0.3);
    Blend(PB1, FrameBL, WallBL, 0.72);
    d.Meet(Back, WallTL, d.Slope(WallTL, WallTR), F, 0);
    Blend(PN1, PA1, Back, -0.04);
    Cross(PM1, F, PN1, PB1, Back);
    const double s = Slope25;
    WorkY8 = 85 * s;
    WorkY9 = 210 * s;
    Set(PA, tx[PA1], ty[PA1] - WorkY8);
    OnLine(PB, F, PA, tx[PB1]);
    Set(PN, tx[PN1], ty[PN1] - WorkY9);
    OnLine(PM, F, PN, tx[PM1]);
    Cross(P4f, L1, PM1, F, FrameBL);
    OnLine(P4, L, PM, tx[P4f]);
    Cross(ShadowEnd, PB, PM, F, P4);
    CopyTableToDevice(30, 99);
}

// The wall point of a corner's ray plane (its trace from (L1) through the
// floor point meets the foot of the back wall) and the corner's shadow on
// the vertical there.
void WallShadow(int wall, int shadow, int floor, int corner) {
    d.Meet(wall, L1, d.Slope(L1, floor), WallBL, d.Slope(WallBL, Back));
    OnLine(shadow, L, corner, tx[wall]);
}

void ComputeTable() {
    const double s = Slope25;
    Set(T50, tx[WallBL] + 65 * s, ty[FrameBR] - 8 * s);
    Blend(T51, T50, F, 0.24);
    Blend(T52, T50, Back, 0.1);
    Cross(T53, Back, T51, F, T52);
    WorkY10 = 82 * s;
    Set(T54, tx[T50], ty[T50] - WorkY10);
    OnLine(T55, F, T54, tx[T51]);
    OnLine(T56, Back, T54, tx[T52]);
    OnLine(T57, F, T56, tx[T53]);
    Cross(Top, T54, T57, T56, T55);
    Cross(Foot, T50, T53, T51, T52);
    d.Meet(Leg60, L1, d.Slope(L1, Foot), WallBL, d.Slope(WallBL, Back));
    OnLine(Leg61, Back, T54, tx[Leg60]);
    WallShadow(W62, S64, T50, T54);
    WallShadow(W63, S65, T52, T56);
    WallShadow(W66, S67, T51, T55);
    WallShadow(W68, S69, T53, T57);
    Cross(S70, S65, S69, Back, T54);
    Cross(S71, S67, S69, F, T54);
    CopyTableToDevice(50, 99);
}

// ------------------------------------------------------------ marks, labels
void Marks(std::initializer_list<int> slots) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : slots) Dot(Q(i), 2.5);
}
// A mark of the rod's ends: radius 3, one pixel to the right.
void RodMark(int i) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(Q(i, 1, 0), 3);
}
// A mark put out: the same disc in white.
void WhiteMarks(std::initializer_list<int> slots) {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    for (int i : slots) Dot(Q(i), 2.5);
}

void Letters(std::initializer_list<OffsetLabel> labels) { Labels(18, 0, 3, labels); }
void Letters17(std::initializer_list<OffsetLabel> labels) { Labels(17, 0, 3, labels); }
void Digits(std::initializer_list<OffsetLabel> labels) { Labels(16, 0, 0, labels); }
void Index(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 0, labels); }

// A vertical stub of design length len from entry i (negative: upwards).
void Stub(int i, double len) { Line(Q(i), Q(i, 0, len)); }

// ----------------------------------------------------------- the room drawn
// The room's lines to F, the back wall (filled white) and F.
void RoomLines() {
    Select(ThinPen(4));
    Line(Q(FrameTL), Q(F));
    Line(Q(FrameBL), Q(F));
    Line(Q(FrameBR), Q(F));
    Line(Q(FrameTR), Q(F));
    Line(Q(WallTL), Q(WallBL));
    Line(Q(WallBR), Q(WallTR));
    Select(ColorBrush(14));
    PolygonOf({Q(WallTL), Q(WallBL), Q(WallBR), Q(WallTR)});
    Select(ColorBrush(4));
    Dot(Q(F), 2.5);
}

// The lamp: green stubs from (L1) down and from (L) up, red marks, and the
// horizon from the left edge to x1 + 50.
void LampMarks() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Q(L1), 2.5);
    Dot(Q(L), 2.5);
}

void Lamp() {
    Select(ThinPen(2));
    Stub(L1, 30);
    Stub(L, -30);
    LampMarks();
    Line(ThinPen(0), {0, Q(F).y}, {Sx(tx[FrameBR] + 50), Q(F).y});
}

// The names of the horizon, F and the lamp; (L1) written dy1 lower and its
// index dy2 lower than its place.
void LampLabels(double dy1, double dy2) {
    SetTextColor(ScreenDC, 0);
    Letters({{Sx(tx[FrameBR] + 35), Q(F).y, 0, 4, "h"},
             LabelNear(Q(F), -3, -20, "F"),
             LabelNear(Q(L), 10, -8, "(L)"),
             LabelNear(Q(L1), 10, dy1, "(L  )")});
    Index(14, {LabelNear(Q(L1), 25, dy2, "1")});
}

// The rod as two lines two pixels apart.
void DrawRod(int top, int bottom) {
    Select(Rod);
    Line(Q(top), Q(bottom));
    Line(Q(top, 2, 0), Q(bottom, 2, 0));
}

void RodShadow() { Path(Shadow3, {Q(BStar), Q(P3), Q(A)}); }
void PictureOutline() { Path(Outline, {Q(PA), Q(PB), Q(PM), Q(PN), Q(PA)}); }
void PictureShadow() { PolygonOf(ThinPen(0), CharcoalBrush, {Q(P4), Q(ShadowEnd), Q(PB)}); }

// The frame as a white rectangle, then the room and the lamp.
void RedrawRoom() {
    ClearScreen();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Rectangle(ScreenDC, QuadPts[FrameTL].x, QuadPts[FrameTL].y, QuadPts[FrameBR].x, QuadPts[FrameBR].y);
    RoomLines();
    Lamp();
}

// ------------------------------------------------------------------- steps
void Step0() {
    SetCaption("    16.27   Искусственное  освещение");
    ComputeRoom();
    Select(ThinPen(4));
    Path({Q(FrameTL), Q(FrameBL), Q(FrameBR), Q(FrameTR), Q(FrameTL)});
    RoomLines();
    Lamp();
    LampLabels(-3, 5);
    Letters({{Sx(40), Q(FrameBR).y, 0, 4, "k"}});
    Text16_27Page1();
}

void Step1() {
    DrawRod(A, B);
    RodMark(A);
    RodMark(B);
    Letters({LabelNear(Q(A), -18, -8, "A"), LabelNear(Q(B), -18, -8, "B")});
}

void Step2() {
    Line(ThinPen(4), Q(P1), Q(P2));
    RodMark(A);
    Marks({P1, P2});
    Digits({LabelNear(Q(P1), -4, -20, "1"), LabelNear(Q(P2), -6, -20, "2")});
}

void Step3() {
    Select(ThinPen(2));
    Line(Q(P1), Q(P1f));
    Line(Q(P2), Q(P2f));
    Line(ThinPen(4), Q(P1f), Q(P2f));
    Marks({P1, P2, P1f, P2f});
    Digits({LabelNear(Q(P1f), 6, -22, "1"), LabelNear(Q(P2f), 6, -22, "2")});
    Index(13, {LabelNear(Q(P1f), 13, -15, "1"), LabelNear(Q(P2f), 13, -15, "1")});
}

void Step4() {
    Line(ThinPen(2), Q(B), Q(A1));
    RodMark(B);
    Marks({A1});
    Letters({LabelNear(Q(A1), -58, -8, "A  = B")});
    Index(14, {LabelNear(Q(A1), -47, 0, "1"), LabelNear(Q(A1), -15, 0, "1")});
}

// The white box over a label about entry i: from i + (-7, top) to
// i + (right, 10).
void WhiteBox(int i, double top, double right) {
    const Pt a = Q(i, -7, top), b = Q(i, right, 10);
    Rectangle(ScreenDC, Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void Step5() {
    Select(ThinPen(14));
    Line(Q(P1), Q(P1f));
    Line(Q(P2), Q(P2f));
    Line(Q(P1f), Q(P2f));
    Line(Q(P1), Q(P2));
    Select(ColorBrush(14));
    WhiteBox(P1, -20, 7);
    WhiteBox(P2, -20, 7);
    WhiteBox(P1f, -22, 20);
    WhiteBox(P2f, -22, 20);
    Select(ThinPen(4));
    Line(Q(WallTL), Q(WallTR));
    Line(Q(FrameTL), Q(FrameTR));
    Line(Q(WallBL), Q(WallBR));
    Line(Q(FrameBL), Q(FrameBR));
}

void Step6() {
    Line(ThinPen(9), Q(A1), Q(L1));
    Marks({P3f, A1});
    Digits({LabelNear(Q(P3f), 4, 4, "3")});
    Index(14, {LabelNear(Q(P3f), 11, 11, "1")});
}

void Step7() {
    Line(ThinPen(9), Q(P3f), Q(P3));
    Marks({P3f, P3});
    Digits({LabelNear(Q(P3), 6, -20, "3")});
}

void Step8() {
    Line(ThinPen(9), Q(L), Q(B));
    Marks({BStar});
    RodMark(B);
    Marks({P3});
    Letters({LabelNear(Q(BStar), 8, -8, "B*")});
}

void Step9() {
    RodShadow();
    RodMark(A);
    Marks({BStar});
}

void Step10() {
    RedrawRoom();
    RodShadow();
    DrawRod(A, B);
    LampLabels(-3, 5);
}

void Step11() {
    ComputePicture();
    Select(ThinPen(4));
    Line(Q(PN1), Q(Back));
    Line(Q(PM1), Q(Back));
    Line(Q(PN1), Q(F));
    Marks({PA1, PB1, PN1, PM1});
    Letters17({LabelNear(Q(PA1), -18, -22, "A"), LabelNear(Q(PB1), -18, -22, "B"), LabelNear(Q(PN1), 9, -5, "N"),
               LabelNear(Q(PM1), 6, -2, "M")});
    Index(13, {LabelNear(Q(PA1), -8, -15, "1"), LabelNear(Q(PB1), -8, -15, "1"), LabelNear(Q(PN1), 20, 2, "1"),
               LabelNear(Q(PM1), 18, 4, "1")});
    Text16_27Page2();
}

void Step12() {
    Line(Q(PA1), Q(PA));
    Marks({PA, PA1});
    Letters17({LabelNear(Q(PA), 7, 2, "A")});
}

void Step13() {
    Line(Q(PA), Q(F));
    Line(Q(PB1), Q(PB));
    Marks({PA, PB, PB1});
    Letters17({LabelNear(Q(PB), -14, 4, "B")});
}

void Step14() {
    Line(Q(PN1), Q(PN));
    Marks({PN, PN1});
    Letters17({LabelNear(Q(PN), -2, -22, "N")});
}

void Step15() {
    Line(Q(PN), Q(F));
    Line(Q(PM1), Q(PM));
    Marks({PM, PM1, PN});
    Letters17({LabelNear(Q(PM), -7, -22, "M")});
}

void Step16() {
    PictureOutline();
    Marks({PA, PB, PN, PM});
}

void Step17() {
    Select(ThinPen(14));
    Line(Q(PN), Q(F));
    Line(Q(PN1), Q(PN));
    Line(Q(PA), Q(F));
    Line(Q(PB1), Q(PB));
    Line(Q(PA1), Q(PA));
    Line(Q(PM1), Q(PM));
    PictureOutline();
    Select(ThinPen(4));
    Stub(PA1, -20);
    Stub(PB1, -20);
    Marks({PA1, PB1, PA, PB, PN, PM});
}

void Step18() {
    Line(ThinPen(9), Q(PM1), Q(L1));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(Q(P4f, 0, 1), 2.5);
    Marks({PM1});
    Digits({LabelNear(Q(P4f), -18, -20, "4")});
    Index(13, {LabelNear(Q(P4f), -12, -12, "1")});
}

void Step19() {
    Line(ThinPen(9), Q(L), Q(PM));
    Marks({PM});
}

void Step20() {
    Line(ThinPen(2), Q(P4f), Q(P4));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(Q(P4f, 0, 1), 2.5);
    Marks({P4});
    Digits({LabelNear(Q(P4), -3, -20, "4")});
}

void Step21() {
    Path({Q(ShadowEnd), Q(P4), Q(F)});
    Marks({P4});
}

void Step22() {
    PictureShadow();
    Marks({P4, PB});
}

// The picture's floor plan and the verticals up to its lower corners.
void PicturePlan() {
    Select(ThinPen(4));
    Path({Q(PA1), Q(PN1), Q(PM1), Q(PB1)});
    Line(Q(PA1), DeviceXY(PA1, PA));
    Line(Q(PB1), DeviceXY(PB1, PB));
    Stub(PN1, -30);
    Stub(PM1, -30);
}

void Step23() {
    RedrawRoom();
    PicturePlan();
    RodShadow();
    DrawRod(A, B);
    PictureOutline();
    PictureShadow();
    LampLabels(-8, 0);
    Text16_27Page3();
}

void Step24() {
    ComputeTable();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(Q(T50), Q(Back));
    Line(Q(T50), Q(F));
    Line(Q(T51), Q(Back));
    Line(Q(T52), Q(F));
    Marks({T50, T51, T52, T53});
}

void Step25() {
    Select(ThinPen(14));
    Line(Q(T50), Q(Back));
    Line(Q(T50), Q(F));
    Line(Q(T51), Q(Back));
    Line(Q(T52), Q(F));
    Marks({T50, T51, T52, T53});
}

// The construction of the top: the vertical at the near corner, the edges
// to F and to the back wall's vanishing point, the verticals at the other
// corners.
void TopConstruction(bool corners) {
    Line(Q(T50), Q(T54));
    if (!corners) return;
    Line(Q(T54), Q(F));
    Line(Q(T51), Q(T55));
    Line(Q(T54), Q(Back));
    Line(Q(T52), Q(T56));
    Line(Q(T56), Q(F));
    Line(Q(T53), Q(T57));
}

void Step26() {
    TopConstruction(false);
    Marks({T54, T50});
}

void Step27() {
    TopConstruction(true);
    Marks({T54, T55, T56, T57, T51, T52, T53});
}

void TablePolygon(Brush brush, double lift) {
    PolygonOf(ThinPen(4), brush, {Q(T54), Q(T55, 0, -lift), Q(T57, 0, -lift), Q(T56)});
}

void Step28() {
    Select(ThinPen(14));
    TopConstruction(true);
    WhiteMarks({T54, T55, T56, T57});
    TablePolygon(ColorBrush(14), 0);
    Marks({T50, T51, T52, T53});
}

// The leg, vertical under the centre of the top.
void Leg() {
    Select(Rod);
    Line(Q(Top), DeviceXY(Top, Foot));
    Line(Q(Top, 2, 0), Pt{Q(Top, 2, 0).x, Q(Foot).y});
}

void Step29() {
    Leg();
    Select(ThinPen(4));
    Line(Q(T54), Q(T57));
    Line(Q(T56), Q(T55));
    Line(Q(T50), Q(T53));
    Line(Q(T51), Q(T52));
    for (int i : {T50, T51, T52, T53}) Stub(i, -8);
    Marks({T50, T51, T52, T53});
}

void Step30() {
    TablePolygon(DustyRoseBrush, 0);
    Text16_27Page4();
}

void Step31() {
    Select(ColorBrush(14));
    Path(Shadow3, {Q(Foot), Q(Leg60), Q(Leg61)});
    Line(ThinPen(9), Q(Leg60), Q(L1));
}

// A ray put out in white ends in the lamp's marks: they are given back.
void Step32() {
    Line(ThinPen(14), Q(Leg60), Q(L1));
    LampMarks();
}

// The ray plane of a corner of the top: the trace from (L1) through its
// floor point, the vertical on the back wall and the ray from (L).
void CornerRay(Pen pen, int floor, int wall, int shadow, int corner) {
    Select(pen);
    Line(Q(floor), Q(L1));
    Line(Q(wall), Q(shadow));
    Line(Q(L), Q(corner));
}

struct CornerPlane {
    int floor, wall, shadow, corner;
};
constexpr CornerPlane Planes[] = {
    {T50, W62, S64, T54},
    {T52, W63, S65, T56},
    {T51, W66, S67, T55},
    {T53, W68, S69, T57},
};

// Step 33 + n: the plane of corner n, the plane before it put out first.
void CornerStep(int n) {
    if (n > 0) {
        const CornerPlane& p = Planes[n - 1];
        CornerRay(ThinPen(14), p.floor, p.wall, p.shadow, p.corner);
        LampMarks();
    }
    const CornerPlane& p = Planes[n];
    CornerRay(ThinPen(9), p.floor, p.wall, p.shadow, p.corner);
    Marks({p.floor, p.shadow});
}

void Step33() { CornerStep(0); }
void Step34() { CornerStep(1); }
void Step35() { CornerStep(2); }
void Step36() { CornerStep(3); }

void ShadowOutline() {
    Path({Q(S64), Q(S65), Q(S70)});
    Path({Q(S71), Q(S67), Q(S64)});
}

void Step37() {
    const CornerPlane& p = Planes[3];
    CornerRay(ThinPen(14), p.floor, p.wall, p.shadow, p.corner);
    LampMarks();
    Select(ThinPen(4));
    ShadowOutline();
    Marks({S67, S65, S64});
}

void Step38() {
    Select(ThinPen(14));
    ShadowOutline();
    WhiteMarks({S67, S65, S64});
    PolygonOf(ThinPen(7), CharcoalBrush, {Q(S64), Q(S65), Q(S70), Q(T54), Q(S71, 0, 1), Q(S67)});
    Leg();
    TablePolygon(DustyRoseBrush, 1);
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29,
    Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38,
};

}  // namespace

void Illustration16_27() { RunStep(Steps); }
