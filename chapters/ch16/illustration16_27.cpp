// Illustration 16.27: artificial lighting.  A room in one-point perspective
// is lit by a lamp behind the viewer, given by its imaginary perspective (L)
// and imaginary secondary projection (L1).  The shadow of a point is found
// with the vertical ray plane through it: its trace from (L1) through the
// point's floor projection meets the foot of the receiving wall, the
// vertical there meets the ray from (L).  Three objects are shadowed in
// turn: a rod hanging from the ceiling (steps 0-9), a picture on the left
// wall (steps 10-22) and a table on one leg (steps 23-38).  Points in design
// units in tx, ty, drawn from their device copy.
#include "chapters/ch16/ch16_26.h"

namespace {

const Drawing d(DesignUnits);

constexpr Pen Rod = ThickCrimsonPen;

// The slots of the point table (the numbers the construction is told in).
// clang-format off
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
// clang-format on

// ------------------------------------------------------------ the geometry
// The scale of the room, its picture and its table.
double Scale;

void ComputeRoom() {
    Scale = 1.02;
    const double s = Scale;
    const double frameSide = 380;
    d.Set(FrameTL, 30, 140);
    d.Set(FrameBR, 30 + frameSide * s, 140 + frameSide * s);
    const double x0 = tx[FrameTL], y0 = ty[FrameTL], x1 = tx[FrameBR], y1 = ty[FrameBR];
    d.Set(FrameBL, x0, y1);
    d.Set(FrameTR, x1, y0);
    d.Set(F, 0.2 * x0 + 0.8 * x1, 0.35 * y0 + 0.65 * y1);
    d.Set(WallTL, 0.53 * x0 + 0.47 * tx[F], 0.53 * y0 + 0.47 * ty[F]);
    d.Set(WallBL, tx[WallTL], 0.53 * y1 + 0.47 * ty[F]);
    d.Set(WallBR, 0.7 * x1 + 0.3 * tx[F], 0.7 * y1 + 0.3 * ty[F]);
    d.Set(WallTR, tx[WallBR], 0.7 * y0 + 0.3 * ty[F]);
    d.Set(L1, x1 + 18 * s, y0 - 24 * s);
    d.Set(L, tx[L1], y1 - 20 * s);

    d.Set(A, tx[F] - 60 * s, y0 + 30 * s);
    d.Set(B, tx[A], ty[A] + 90 * s);
    d.Set(P1, tx[A] + 20, y0);
    d.Meet(P2, P1, d.Slope(P1, A), WallTL, d.Slope(WallTL, WallTR));
    d.Set(P1f, tx[P1], y1);
    PointAtX(d, P2f, WallBL, d.Slope(WallBL, WallBR), tx[P2]);
    PointAtX(d, A1, P1f, d.Slope(P1f, P2f), tx[A]);
    d.Meet(P3f, L1, d.Slope(L1, A1), WallBL, d.Slope(WallBL, WallBR));
    PointAtX(d, P3, WallTL, d.Slope(WallTL, WallTR), tx[P3f]);
    PointAtX(d, BStar, L, d.Slope(L, B), tx[P3f]);
    CopyTableToDevice(0, 99);
}

void ComputePicture() {
    Lerp(d, PA1, FrameBL, WallBL, 0.3);
    Lerp(d, PB1, FrameBL, WallBL, 0.72);
    d.Meet(Back, WallTL, d.Slope(WallTL, WallTR), F, 0);
    Lerp(d, PN1, PA1, Back, -0.04);
    d.Meet(PM1, F, d.Slope(F, PN1), PB1, d.Slope(PB1, Back));
    const double s = Scale;
    const double heightA = 85 * s;
    const double heightN = 210 * s;
    d.Set(PA, tx[PA1], ty[PA1] - heightA);
    PointAtX(d, PB, F, d.Slope(F, PA), tx[PB1]);
    d.Set(PN, tx[PN1], ty[PN1] - heightN);
    PointAtX(d, PM, F, d.Slope(F, PN), tx[PM1]);
    d.Meet(P4f, L1, d.Slope(L1, PM1), F, d.Slope(F, FrameBL));
    PointAtX(d, P4, L, d.Slope(L, PM), tx[P4f]);
    d.Meet(ShadowEnd, PB, d.Slope(PB, PM), F, d.Slope(F, P4));
    CopyTableToDevice(30, 99);
}

// The wall point of a corner's ray plane (its trace from (L1) through the
// floor point meets the foot of the back wall) and the corner's shadow on
// the vertical there.
void WallShadow(int wall, int shadow, int floor, int corner) {
    d.Meet(wall, L1, d.Slope(L1, floor), WallBL, d.Slope(WallBL, Back));
    PointAtX(d, shadow, L, d.Slope(L, corner), tx[wall]);
}

void ComputeTable() {
    const double s = Scale;
    d.Set(T50, tx[WallBL] + 65 * s, ty[FrameBR] - 8 * s);
    Lerp(d, T51, T50, F, 0.24);
    Lerp(d, T52, T50, Back, 0.1);
    d.Meet(T53, Back, d.Slope(Back, T51), F, d.Slope(F, T52));
    const double heightT = 82 * s;
    d.Set(T54, tx[T50], ty[T50] - heightT);
    PointAtX(d, T55, F, d.Slope(F, T54), tx[T51]);
    PointAtX(d, T56, Back, d.Slope(Back, T54), tx[T52]);
    PointAtX(d, T57, F, d.Slope(F, T56), tx[T53]);
    d.Meet(Top, T54, d.Slope(T54, T57), T56, d.Slope(T56, T55));
    d.Meet(Foot, T50, d.Slope(T50, T53), T51, d.Slope(T51, T52));
    d.Meet(Leg60, L1, d.Slope(L1, Foot), WallBL, d.Slope(WallBL, Back));
    PointAtX(d, Leg61, Back, d.Slope(Back, T54), tx[Leg60]);
    WallShadow(W62, S64, T50, T54);
    WallShadow(W63, S65, T52, T56);
    WallShadow(W66, S67, T51, T55);
    WallShadow(W68, S69, T53, T57);
    d.Meet(S70, S65, d.Slope(S65, S69), Back, d.Slope(Back, T54));
    d.Meet(S71, S67, d.Slope(S67, S69), F, d.Slope(F, T54));
    CopyTableToDevice(50, 99);
}

// ------------------------------------------------------------ marks, labels
// A mark of the rod's ends: radius 3, one pixel to the right.
void RodMark(int i) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DevicePt(i, 1, 0), 3);
}
// A mark put out: the same disc in white.
void WhiteMarks(std::initializer_list<int> slots) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    for (int i : slots) Dot(DevicePt(i), 2.5);
}

// A vertical stub of design length len from entry i (negative: upwards).
void Stub(int i, double len) { Line(DevicePt(i), DevicePt(i, 0, len)); }

// ----------------------------------------------------------- the room drawn
// The room's lines to F, the back wall (filled white) and F.
void RoomLines() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(FrameTL), DevicePt(F));
    Line(DevicePt(FrameBL), DevicePt(F));
    Line(DevicePt(FrameBR), DevicePt(F));
    Line(DevicePt(FrameTR), DevicePt(F));
    Line(DevicePt(WallTL), DevicePt(WallBL));
    Line(DevicePt(WallBR), DevicePt(WallTR));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(WallTL), DevicePt(WallBL), DevicePt(WallBR), DevicePt(WallTR)});
    Select(ColorBrush(DarkBlue));
    Dot(DevicePt(F), 2.5);
}

// The lamp: green stubs from (L1) down and from (L) up, red marks, and the
// horizon from the left edge to x1 + 50.
void LampMarks() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(DevicePt(L1), 2.5);
    Dot(DevicePt(L), 2.5);
}

void Lamp() {
    Select(ThinPen(DarkGreen));
    Stub(L1, 30);
    Stub(L, -30);
    LampMarks();
    Line(ThinPen(Black), {0, DevicePt(F).y}, {Sx(tx[FrameBR] + 50), DevicePt(F).y});
}

// The names of the horizon, F and the lamp; (L1) written dy1 lower and its
// index dy2 lower than its place.
void LampLabels(double dy1, double dy2) {
    SelectTextColour(BlackText);
    Labels(18, Times, Italic,
           {{Sx(tx[FrameBR] + 35), DevicePt(F).y, 0, 4, "h"},
            LabelNear(DevicePt(F), -3, -20, "F"),
            LabelNear(DevicePt(L), 10, -8, "(L)"),
            LabelNear(DevicePt(L1), 10, dy1, "(L  )")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(L1), 25, dy2, "1")});
}

// The rod as two lines two pixels apart.
void DrawRod(int top, int bottom) {
    Select(Rod);
    Line(DevicePt(top), DevicePt(bottom));
    Line(DevicePt(top, 2, 0), DevicePt(bottom, 2, 0));
}

void RodShadow() { Path(ShadowLinePen, {DevicePt(BStar), DevicePt(P3), DevicePt(A)}); }
void PictureOutline() { Path(OutlinePen, {DevicePt(PA), DevicePt(PB), DevicePt(PM), DevicePt(PN), DevicePt(PA)}); }
void PictureShadow() { PolygonOf(ThinPen(Black), CharcoalBrush, {DevicePt(P4), DevicePt(ShadowEnd), DevicePt(PB)}); }

// The frame as a white rectangle, then the room and the lamp.
void RedrawRoom() {
    ClearScreen();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const POINT topLeft = PixelPoint(DevicePt(FrameTL)), bottomRight = PixelPoint(DevicePt(FrameBR));
    DrawRectangle(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    RoomLines();
    Lamp();
}

// ------------------------------------------------------------------- steps
void RoomAndLamp() {
    SetCaption("    16.27   Искусственное  освещение");
    ComputeRoom();
    Select(ThinPen(DarkBlue));
    Path({DevicePt(FrameTL), DevicePt(FrameBL), DevicePt(FrameBR), DevicePt(FrameTR), DevicePt(FrameTL)});
    RoomLines();
    Lamp();
    LampLabels(-3, 5);
    Labels(18, Times, Italic, {{Sx(40), DevicePt(FrameBR).y, 0, 4, "k"}});
    Text16_27Page1();
}

void RodGiven() {
    DrawRod(A, B);
    RodMark(A);
    RodMark(B);
    Labels(18, Times, Italic, {LabelNear(DevicePt(A), -18, -8, "A"), LabelNear(DevicePt(B), -18, -8, "B")});
}

void CeilingLine12() {
    Line(ThinPen(DarkBlue), DevicePt(P1), DevicePt(P2));
    RodMark(A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(P2)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P1), -4, -20, "1"), LabelNear(DevicePt(P2), -6, -20, "2")});
}

void FloorLine12() {
    Select(ThinPen(DarkGreen));
    Line(DevicePt(P1), DevicePt(P1f));
    Line(DevicePt(P2), DevicePt(P2f));
    Line(ThinPen(DarkBlue), DevicePt(P1f), DevicePt(P2f));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(P2), DevicePt(P1f), DevicePt(P2f)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P1f), 6, -22, "1"), LabelNear(DevicePt(P2f), 6, -22, "2")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(P1f), 13, -15, "1"), LabelNear(DevicePt(P2f), 13, -15, "1")});
}

void RodFloorPoint() {
    Line(ThinPen(DarkGreen), DevicePt(B), DevicePt(A1));
    RodMark(B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1)}, 2.5);
    Labels(18, Times, Italic, {LabelNear(DevicePt(A1), -58, -8, "A  = B")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(A1), -47, 0, "1"), LabelNear(DevicePt(A1), -15, 0, "1")});
}

void RodConstructionPutOut() {
    Select(ThinPen(White));
    Line(DevicePt(P1), DevicePt(P1f));
    Line(DevicePt(P2), DevicePt(P2f));
    Line(DevicePt(P1f), DevicePt(P2f));
    Line(DevicePt(P1), DevicePt(P2));
    // The labels of the four points.
    WhiteRectPx(DevicePt(P1, -7, -20), DevicePt(P1, 7, 10));
    WhiteRectPx(DevicePt(P2, -7, -20), DevicePt(P2, 7, 10));
    WhiteRectPx(DevicePt(P1f, -7, -22), DevicePt(P1f, 20, 10));
    WhiteRectPx(DevicePt(P2f, -7, -22), DevicePt(P2f, 20, 10));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(WallTL), DevicePt(WallTR));
    Line(DevicePt(FrameTL), DevicePt(FrameTR));
    Line(DevicePt(WallBL), DevicePt(WallBR));
    Line(DevicePt(FrameBL), DevicePt(FrameBR));
}

void RodTraceToWall() {
    Line(ThinPen(Red), DevicePt(A1), DevicePt(L1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3f), DevicePt(A1)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P3f), 4, 4, "3")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(P3f), 11, 11, "1")});
}

void WallVertical3() {
    Line(ThinPen(Red), DevicePt(P3f), DevicePt(P3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3f), DevicePt(P3)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P3), 6, -20, "3")});
}

void RayThroughB() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BStar)}, 2.5);
    RodMark(B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3)}, 2.5);
    Labels(18, Times, Italic, {LabelNear(DevicePt(BStar), 8, -8, "B*")});
}

void RodShadowOnWall() {
    RodShadow();
    RodMark(A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BStar)}, 2.5);
}

void RodFinished() {
    RedrawRoom();
    RodShadow();
    DrawRod(A, B);
    LampLabels(-3, 5);
}

void PictureFloorPoints() {
    ComputePicture();
    Select(ThinPen(DarkBlue));
    Line(DevicePt(PN1), DevicePt(Back));
    Line(DevicePt(PM1), DevicePt(Back));
    Line(DevicePt(PN1), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PA1), DevicePt(PB1), DevicePt(PN1), DevicePt(PM1)}, 2.5);
    Labels(17, Times, Italic,
           {LabelNear(DevicePt(PA1), -18, -22, "A"), LabelNear(DevicePt(PB1), -18, -22, "B"),
            LabelNear(DevicePt(PN1), 9, -5, "N"), LabelNear(DevicePt(PM1), 6, -2, "M")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(PA1), -8, -15, "1"), LabelNear(DevicePt(PB1), -8, -15, "1"),
            LabelNear(DevicePt(PN1), 20, 2, "1"), LabelNear(DevicePt(PM1), 18, 4, "1")});
    Text16_27Page2();
}

void PictureCornerA() {
    Line(DevicePt(PA1), DevicePt(PA));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PA), DevicePt(PA1)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(PA), 7, 2, "A")});
}

void PictureCornerB() {
    Line(DevicePt(PA), DevicePt(F));
    Line(DevicePt(PB1), DevicePt(PB));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PA), DevicePt(PB), DevicePt(PB1)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(PB), -14, 4, "B")});
}

void PictureCornerN() {
    Line(DevicePt(PN1), DevicePt(PN));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PN), DevicePt(PN1)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(PN), -2, -22, "N")});
}

void PictureCornerM() {
    Line(DevicePt(PN), DevicePt(F));
    Line(DevicePt(PM1), DevicePt(PM));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PM), DevicePt(PM1), DevicePt(PN)}, 2.5);
    Labels(17, Times, Italic, {LabelNear(DevicePt(PM), -7, -22, "M")});
}

void PictureDrawn() {
    PictureOutline();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PA), DevicePt(PB), DevicePt(PN), DevicePt(PM)}, 2.5);
}

void PictureConstructionPutOut() {
    Select(ThinPen(White));
    Line(DevicePt(PN), DevicePt(F));
    Line(DevicePt(PN1), DevicePt(PN));
    Line(DevicePt(PA), DevicePt(F));
    Line(DevicePt(PB1), DevicePt(PB));
    Line(DevicePt(PA1), DevicePt(PA));
    Line(DevicePt(PM1), DevicePt(PM));
    PictureOutline();
    Select(ThinPen(DarkBlue));
    Stub(PA1, -20);
    Stub(PB1, -20);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PA1), DevicePt(PB1), DevicePt(PA), DevicePt(PB), DevicePt(PN), DevicePt(PM)}, 2.5);
}

void TraceThroughM() {
    Line(ThinPen(Red), DevicePt(PM1), DevicePt(L1));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DevicePt(P4f, 0, 1), 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PM1)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P4f), -18, -20, "4")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(P4f), -12, -12, "1")});
}

void RayThroughM() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(PM));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PM)}, 2.5);
}

void WallVertical4() {
    Line(ThinPen(DarkGreen), DevicePt(P4f), DevicePt(P4));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(DevicePt(P4f, 0, 1), 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4)}, 2.5);
    Labels(16, Times, Regular, {LabelNear(DevicePt(P4), -3, -20, "4")});
}

void PictureShadowOutline() {
    Path({DevicePt(ShadowEnd), DevicePt(P4), DevicePt(F)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4)}, 2.5);
}

void PictureShadowFilled() {
    PictureShadow();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4), DevicePt(PB)}, 2.5);
}

// The picture's floor plan and the verticals up to its lower corners.
void PicturePlan() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(PA1), DevicePt(PN1), DevicePt(PM1), DevicePt(PB1)});
    Line(DevicePt(PA1), DeviceXY(PA1, PA));
    Line(DevicePt(PB1), DeviceXY(PB1, PB));
    Stub(PN1, -30);
    Stub(PM1, -30);
}

void PictureFinished() {
    RedrawRoom();
    PicturePlan();
    RodShadow();
    DrawRod(A, B);
    PictureOutline();
    PictureShadow();
    LampLabels(-8, 0);
    Text16_27Page3();
}

void TableFloorPlan() {
    ComputeTable();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(T50), DevicePt(Back));
    Line(DevicePt(T50), DevicePt(F));
    Line(DevicePt(T51), DevicePt(Back));
    Line(DevicePt(T52), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T50), DevicePt(T51), DevicePt(T52), DevicePt(T53)}, 2.5);
}

void TablePlanPutOut() {
    Select(ThinPen(White));
    Line(DevicePt(T50), DevicePt(Back));
    Line(DevicePt(T50), DevicePt(F));
    Line(DevicePt(T51), DevicePt(Back));
    Line(DevicePt(T52), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T50), DevicePt(T51), DevicePt(T52), DevicePt(T53)}, 2.5);
}

// The construction of the top: the vertical at the near corner, the edges
// to F and to the back wall's vanishing point, the verticals at the other
// corners.
void TopConstruction(bool corners) {
    Line(DevicePt(T50), DevicePt(T54));
    if (!corners) return;
    Line(DevicePt(T54), DevicePt(F));
    Line(DevicePt(T51), DevicePt(T55));
    Line(DevicePt(T54), DevicePt(Back));
    Line(DevicePt(T52), DevicePt(T56));
    Line(DevicePt(T56), DevicePt(F));
    Line(DevicePt(T53), DevicePt(T57));
}

void TableNearVertical() {
    TopConstruction(false);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T54), DevicePt(T50)}, 2.5);
}

void TableTopConstruction() {
    TopConstruction(true);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(T54), DevicePt(T55), DevicePt(T56), DevicePt(T57), DevicePt(T51), DevicePt(T52), DevicePt(T53)},
         2.5);
}

void TablePolygon(Brush brush, double lift) {
    PolygonOf(ThinPen(DarkBlue), brush,
              {DevicePt(T54), DevicePt(T55, 0, -lift), DevicePt(T57, 0, -lift), DevicePt(T56)});
}

void TableTop() {
    Select(ThinPen(White));
    TopConstruction(true);
    WhiteMarks({T54, T55, T56, T57});
    TablePolygon(ColorBrush(White), 0);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T50), DevicePt(T51), DevicePt(T52), DevicePt(T53)}, 2.5);
}

// The leg, vertical under the centre of the top.
void Leg() {
    Select(Rod);
    Line(DevicePt(Top), DeviceXY(Top, Foot));
    Line(DevicePt(Top, 2, 0), Pt{DevicePt(Top, 2, 0).x, DevicePt(Foot).y});
}

void TableLeg() {
    Leg();
    Select(ThinPen(DarkBlue));
    Line(DevicePt(T54), DevicePt(T57));
    Line(DevicePt(T56), DevicePt(T55));
    Line(DevicePt(T50), DevicePt(T53));
    Line(DevicePt(T51), DevicePt(T52));
    for (int i : {T50, T51, T52, T53}) Stub(i, -8);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(T50), DevicePt(T51), DevicePt(T52), DevicePt(T53)}, 2.5);
}

void TableTopColoured() {
    TablePolygon(DustyRoseBrush, 0);
    Text16_27Page4();
}

void LegShadow() {
    Select(ColorBrush(White));
    Path(ShadowLinePen, {DevicePt(Foot), DevicePt(Leg60), DevicePt(Leg61)});
    Line(ThinPen(Red), DevicePt(Leg60), DevicePt(L1));
}

// A ray put out in white ends in the lamp's marks: they are given back.
void LegRayPutOut() {
    Line(ThinPen(White), DevicePt(Leg60), DevicePt(L1));
    LampMarks();
}

// The ray plane of a corner of the top: the trace from (L1) through its
// floor point, the vertical on the back wall and the ray from (L).
void CornerRay(Pen pen, int floor, int wall, int shadow, int corner) {
    Select(pen);
    Line(DevicePt(floor), DevicePt(L1));
    Line(DevicePt(wall), DevicePt(shadow));
    Line(DevicePt(L), DevicePt(corner));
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

// The ray plane of corner n (a press each), the plane before it put out
// first.
void CornerStep(int n) {
    if (n > 0) {
        const CornerPlane& p = Planes[n - 1];
        CornerRay(ThinPen(White), p.floor, p.wall, p.shadow, p.corner);
        LampMarks();
    }
    const CornerPlane& p = Planes[n];
    CornerRay(ThinPen(Red), p.floor, p.wall, p.shadow, p.corner);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(p.floor), DevicePt(p.shadow)}, 2.5);
}

void PlaneOfFirstCorner() { CornerStep(0); }
void PlaneOfSecondCorner() { CornerStep(1); }
void PlaneOfThirdCorner() { CornerStep(2); }
void PlaneOfFourthCorner() { CornerStep(3); }

void ShadowOutline() {
    Path({DevicePt(S64), DevicePt(S65), DevicePt(S70)});
    Path({DevicePt(S71), DevicePt(S67), DevicePt(S64)});
}

void TableShadowOutline() {
    const CornerPlane& p = Planes[3];
    CornerRay(ThinPen(White), p.floor, p.wall, p.shadow, p.corner);
    LampMarks();
    Select(ThinPen(DarkBlue));
    ShadowOutline();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S67), DevicePt(S65), DevicePt(S64)}, 2.5);
}

void TableShadowFilled() {
    Select(ThinPen(White));
    ShadowOutline();
    WhiteMarks({S67, S65, S64});
    PolygonOf(ThinPen(Grey), CharcoalBrush,
              {DevicePt(S64), DevicePt(S65), DevicePt(S70), DevicePt(T54), DevicePt(S71, 0, 1), DevicePt(S67)});
    Leg();
    TablePolygon(DustyRoseBrush, 1);
}

// clang-format off
const StepRoutine Steps[] = {
    // the rod
    RoomAndLamp, RodGiven, CeilingLine12, FloorLine12, RodFloorPoint, RodConstructionPutOut, RodTraceToWall,
    WallVertical3, RayThroughB, RodShadowOnWall, RodFinished,
    // the picture
    PictureFloorPoints, PictureCornerA, PictureCornerB, PictureCornerN, PictureCornerM, PictureDrawn,
    PictureConstructionPutOut, TraceThroughM, RayThroughM, WallVertical4, PictureShadowOutline, PictureShadowFilled,
    PictureFinished,
    // the table
    TableFloorPlan, TablePlanPutOut, TableNearVertical, TableTopConstruction, TableTop, TableLeg, TableTopColoured,
    LegShadow, LegRayPutOut, PlaneOfFirstCorner, PlaneOfSecondCorner, PlaneOfThirdCorner, PlaneOfFourthCorner,
    TableShadowOutline, TableShadowFilled,
};
// clang-format on

}  // namespace

void Illustration16_27() { RunStep(Steps); }
