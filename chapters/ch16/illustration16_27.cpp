// Illustration 16.27: artificial lighting.  A room in one-point perspective
// is lit by a lamp behind the viewer, given by its imaginary perspective (L)
// and imaginary secondary projection (L1).  The shadow of a point is found
// with the vertical ray plane through it: its trace from (L1) through the
// point's floor projection meets the foot of the receiving wall, the
// vertical there meets the ray from (L).  Three objects are shadowed in
// turn: a rod hanging from the ceiling (RoomAndLamp to RodFinished), a
// picture on the left wall (PictureFloorPoints to PictureFinished) and a
// table on one leg (TableFloorPlan to TableShadowFilled).  The points are
// kept in design units in the room's own table (ch16_26.h).
#include "chapters/ch16/ch16_26.h"

namespace lit_room {
PointTable<PointCount> P;
}  // namespace lit_room
using namespace lit_room;

namespace {

constexpr Pen Rod = ThickCrimsonPen;
// The horizon's pen and the edges of the cast shadows (the construction
// lines, rays, links and the white that wipes take the chapter's pens);
// the lamp's red marks, the vanishing point's filled one, the open dots of
// the points; the marks' radius.
constexpr Pen HorizonPen = ThinPen(Black);
constexpr Pen ShadowEdgePen = ThinPen(Black);
constexpr Pen GreyShadowEdgePen = ThinPen(Grey);
constexpr Brush SourceBrush = ColorBrush(Red);
constexpr Brush VanishingDot = ColorBrush(DarkBlue);
constexpr Brush OpenDot = ColorBrush(White);
constexpr double MarkRadius = 2.5;

const View d(CentredMarks, P, Projection::Plan);

// ------------------------------------------------------------ the geometry
// ------------------------------------------------------------------ givens
// The scale of the room, its picture and its table; lengths below are in
// its units but where a line says design units.
constexpr double Scale = 1.02;
// The room's frame, a square of FrameSide at FrameCorner (design units);
// the vanishing point F by the weights of the frame's left and right, top
// and bottom sides; the back wall's left side by the weights of the frame's
// corner and of F (BackWallFrame, BackWallF), its right side likewise
// (RightWallFrame, RightWallF).
constexpr Pt FrameCorner = {30, 140};
constexpr double FrameSide = 380;
constexpr double FLeft = 0.2, FRight = 0.8, FTop = 0.35, FBottom = 0.65;
constexpr double BackWallFrame = 0.53, BackWallF = 0.47, RightWallFrame = 0.7, RightWallF = 0.3;
// The lamp: its secondary projection (L1) LampFromCorner off the frame's
// top right corner, its perspective (L) LampAboveFloor above the frame's
// bottom.
constexpr Pt LampFromCorner = {18, -24};
constexpr double LampAboveFloor = 20;
// The rod AB on the left wall: A RodFromF left of F and RodBelowTop below
// the frame's top, RodLength long; P1, where its plane meets the ceiling's
// edge, PlaneAcross design units right of A.
constexpr double RodFromF = 60, RodBelowTop = 30, RodLength = 90, PlaneAcross = 20;
// The picture on the left wall: its feet PictureFrom and PictureTo of the
// way along the wall's foot, its near lower corner PictureRunOn beyond A1
// away from Back, its edges PictureLow and PictureHigh high.
constexpr double PictureFrom = 0.3, PictureTo = 0.72, PictureRunOn = -0.04, PictureLow = 85, PictureHigh = 210;
// The table on one leg: its near corner TableFromWall right of the wall's
// foot and TableAboveFloor above the frame's bottom, its sides
// TableTowardF and TableTowardBack of the way to F and to Back, its top
// TableHeight high.
constexpr double TableFromWall = 65, TableAboveFloor = 8, TableTowardF = 0.24, TableTowardBack = 0.1, TableHeight = 82;

void ComputeRoom() {
    const double s = Scale;
    const double frameSide = FrameSide;
    d.Set(FrameTL, FrameCorner);
    d.Set(FrameBR, FrameCorner.x + frameSide * s, FrameCorner.y + frameSide * s);
    const double x0 = P[FrameTL].x, y0 = P[FrameTL].y, x1 = P[FrameBR].x, y1 = P[FrameBR].y;
    d.Set(FrameBL, x0, y1);
    d.Set(FrameTR, x1, y0);
    d.Set(F, FLeft * x0 + FRight * x1, FTop * y0 + FBottom * y1);
    d.Set(WallTL, BackWallFrame * x0 + BackWallF * P[F].x, BackWallFrame * y0 + BackWallF * P[F].y);
    d.Set(WallBL, P[WallTL].x, BackWallFrame * y1 + BackWallF * P[F].y);
    d.Set(WallBR, RightWallFrame * x1 + RightWallF * P[F].x, RightWallFrame * y1 + RightWallF * P[F].y);
    d.Set(WallTR, P[WallBR].x, RightWallFrame * y0 + RightWallF * P[F].y);
    d.Set(L1, x1 + LampFromCorner.x * s, y0 + LampFromCorner.y * s);
    d.Set(L, P[L1].x, y1 - LampAboveFloor * s);

    d.Set(A, P[F].x - RodFromF * s, y0 + RodBelowTop * s);
    d.Set(B, P[A].x, P[A].y + RodLength * s);
    d.Set(P1, P[A].x + PlaneAcross, y0);
    d.Meet(P2, P1, d.Slope(P1, A), WallTL, d.Slope(WallTL, WallTR));
    d.Set(P1f, P[P1].x, y1);
    d.PointAtX(P2f, WallBL, d.Slope(WallBL, WallBR), P[P2].x);
    d.PointAtX(A1, P1f, d.Slope(P1f, P2f), P[A].x);
    d.Meet(P3f, L1, d.Slope(L1, A1), WallBL, d.Slope(WallBL, WallBR));
    d.PointAtX(P3, WallTL, d.Slope(WallTL, WallTR), P[P3f].x);
    d.PointAtX(BStar, L, d.Slope(L, B), P[P3f].x);
}

void ComputePicture() {
    d.PointAt(PA1, FrameBL, WallBL, PictureFrom);
    d.PointAt(PB1, FrameBL, WallBL, PictureTo);
    d.Meet(Back, WallTL, d.Slope(WallTL, WallTR), F, 0);
    d.PointAt(PN1, PA1, Back, PictureRunOn);
    d.Meet(PM1, F, d.Slope(F, PN1), PB1, d.Slope(PB1, Back));
    const double s = Scale;
    const double heightA = PictureLow * s;
    const double heightN = PictureHigh * s;
    d.Set(PA, P[PA1].x, P[PA1].y - heightA);
    d.PointAtX(PB, F, d.Slope(F, PA), P[PB1].x);
    d.Set(PN, P[PN1].x, P[PN1].y - heightN);
    d.PointAtX(PM, F, d.Slope(F, PN), P[PM1].x);
    d.Meet(P4f, L1, d.Slope(L1, PM1), F, d.Slope(F, FrameBL));
    d.PointAtX(P4, L, d.Slope(L, PM), P[P4f].x);
    d.Meet(ShadowEnd, PB, d.Slope(PB, PM), F, d.Slope(F, P4));
}

// The wall point of a corner's ray plane (its trace from (L1) through the
// floor point meets the foot of the back wall) and the corner's shadow on
// the vertical there.
void WallShadow(int wall, int shadow, int floor, int corner) {
    d.Meet(wall, L1, d.Slope(L1, floor), WallBL, d.Slope(WallBL, Back));
    d.PointAtX(shadow, L, d.Slope(L, corner), P[wall].x);
}

void ComputeTable() {
    const double s = Scale;
    d.Set(T50, P[WallBL].x + TableFromWall * s, P[FrameBR].y - TableAboveFloor * s);
    d.PointAt(T51, T50, F, TableTowardF);
    d.PointAt(T52, T50, Back, TableTowardBack);
    d.Meet(T53, Back, d.Slope(Back, T51), F, d.Slope(F, T52));
    const double heightT = TableHeight * s;
    d.Set(T54, P[T50].x, P[T50].y - heightT);
    d.PointAtX(T55, F, d.Slope(F, T54), P[T51].x);
    d.PointAtX(T56, Back, d.Slope(Back, T54), P[T52].x);
    d.PointAtX(T57, F, d.Slope(F, T56), P[T53].x);
    d.Meet(Top, T54, d.Slope(T54, T57), T56, d.Slope(T56, T55));
    d.Meet(Foot, T50, d.Slope(T50, T53), T51, d.Slope(T51, T52));
    d.Meet(Leg60, L1, d.Slope(L1, Foot), WallBL, d.Slope(WallBL, Back));
    d.PointAtX(Leg61, Back, d.Slope(Back, T54), P[Leg60].x);
    WallShadow(W62, S64, T50, T54);
    WallShadow(W63, S65, T52, T56);
    WallShadow(W66, S67, T51, T55);
    WallShadow(W68, S69, T53, T57);
    d.Meet(S70, S65, d.Slope(S65, S69), Back, d.Slope(Back, T54));
    d.Meet(S71, S67, d.Slope(S67, S69), F, d.Slope(F, T54));
}

// ------------------------------------------------------------ marks, labels
// A mark of the rod's ends: radius 3, a design unit to the right.
void RodMark(int i) {
    Select(BuildPen);
    Select(OpenDot);
    d.Dot({i, 1, 0}, 3);
}
// A mark put out: the same disc in white.
void WhiteMarks(std::initializer_list<int> slots) {
    Select(ErasePen);
    Select(OpenDot);
    for (int i : slots) d.Dot(i, MarkRadius);
}

// A vertical stub of design length len from entry i (negative: upwards).
void Stub(int i, double len) { d.Tick(i, 0, 0, 0, len); }

// ----------------------------------------------------------- the room drawn
// The room's lines to F, the back wall (filled white) and F.
void RoomLines() {
    Select(BuildPen);
    d.Line(FrameTL, F);
    d.Line(FrameBL, F);
    d.Line(FrameBR, F);
    d.Line(FrameTR, F);
    d.Line(WallTL, WallBL);
    d.Line(WallBR, WallTR);
    Select(OpenDot);
    d.Polygon({WallTL, WallBL, WallBR, WallTR});
    Select(VanishingDot);
    d.Dot(F, MarkRadius);
}

// The lamp: green stubs from (L1) down and from (L) up, red marks, and the
// horizon from the left edge to x1 + 50.
void LampMarks() {
    Select(RayPen);
    Select(SourceBrush);
    d.Dot(L1, MarkRadius);
    d.Dot(L, MarkRadius);
}

void Lamp() {
    Select(LinkPen);
    Stub(L1, 30);
    Stub(L, -30);
    LampMarks();
    d.Line(HorizonPen, Pt{0, P[F].y}, Pt{P[FrameBR].x + 50, P[F].y});
}

// The names of the horizon, F and the lamp; (L1) written dy1 lower and its
// index dy2 lower than its place.
void LampLabels(double dy1, double dy2) {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{P[FrameBR].x + 35, P[F].y}, 0, 4, "h"}, {d.Stored(F), -3, -20, "F"}, {d.Stored(L), 10, -8, "(L)"}});
    d.IndexedNames(18, 14, d.Stored(L1), 10, dy1, {{"(L", "1"}, {")", ""}}, dy2 - dy1, 1);
}

// The rod as two lines two design units apart.
void DrawRod(int top, int bottom) {
    Select(Rod);
    d.Line(top, bottom);
    d.Line({top, 2, 0}, {bottom, 2, 0});
}

void RodShadow() { d.Path(ShadowLinePen, {BStar, P3, A}); }
void PictureOutline() { d.Path(OutlinePen, {PA, PB, PM, PN, PA}); }
void PictureShadow() {
    Select(ShadowEdgePen);
    Select(CharcoalBrush);
    d.Polygon({P4, ShadowEnd, PB});
}

// The frame as a white rectangle, then the room and the lamp.
void RedrawRoom() {
    ClearScreen();
    Select(BuildPen);
    Select(OpenDot);
    d.Rectangle(d.Stored(FrameTL), d.Stored(FrameBR));
    RoomLines();
    Lamp();
}

// ------------------------------------------------------------------- steps
void RoomAndLamp() {
    SetCaption("    16.27   Искусственное  освещение");
    ComputeRoom();
    Select(BuildPen);
    d.Path({FrameTL, FrameBL, FrameBR, FrameTR, FrameTL});
    RoomLines();
    Lamp();
    LampLabels(-3, 5);
    d.Labels(18, Times, Italic, {FreeLabel{Pt{40, P[FrameBR].y}, 0, 4, "k"}});
    Text16_27Page1();
}

void RodGiven() {
    DrawRod(A, B);
    RodMark(A);
    RodMark(B);
    d.Labels(18, Times, Italic, {{A, -18, -8, "A"}, {B, -18, -8, "B"}});
}

void CeilingLine12() {
    d.Line(BuildPen, P1, P2);
    RodMark(A);
    d.Dots(BuildPen, OpenDot, {P1, P2}, MarkRadius);
    d.Labels(16, Times, Regular, {{P1, -4, -20, "1"}, {P2, -6, -20, "2"}});
}

void FloorLine12() {
    Select(LinkPen);
    d.Line(P1, P1f);
    d.Line(P2, P2f);
    d.Line(BuildPen, P1f, P2f);
    d.Dots(BuildPen, OpenDot, {P1, P2, P1f, P2f}, MarkRadius);
    d.Labels(16, Times, Regular, {{P1f, 6, -22, "1"}, {P2f, 6, -22, "2"}});
    d.Labels(13, Times, Regular, {{P1f, 13, -15, "1"}, {P2f, 13, -15, "1"}});
}

void RodFloorPoint() {
    d.Line(LinkPen, B, A1);
    RodMark(B);
    d.Dots(BuildPen, OpenDot, {A1}, MarkRadius);
    d.Labels(18, Times, Italic, {{A1, -58, -8, "A  = B"}});
    d.Labels(14, Times, Regular, {{A1, -47, 0, "1"}, {A1, -15, 0, "1"}});
}

void RodConstructionPutOut() {
    Select(ErasePen);
    d.Line(P1, P1f);
    d.Line(P2, P2f);
    d.Line(P1f, P2f);
    d.Line(P1, P2);
    // The labels of the four points.
    d.WhiteBox(P1, {-7, -20, 7, 10});
    d.WhiteBox(P2, {-7, -20, 7, 10});
    d.WhiteBox(P1f, {-7, -22, 20, 10});
    d.WhiteBox(P2f, {-7, -22, 20, 10});
    Select(BuildPen);
    d.Line(WallTL, WallTR);
    d.Line(FrameTL, FrameTR);
    d.Line(WallBL, WallBR);
    d.Line(FrameBL, FrameBR);
}

void RodTraceToWall() {
    d.Line(RayPen, A1, L1);
    d.Dots(BuildPen, OpenDot, {P3f, A1}, MarkRadius);
    d.Labels(16, Times, Regular, {{P3f, 4, 4, "3"}});
    d.Labels(14, Times, Regular, {{P3f, 11, 11, "1"}});
}

void WallVertical3() {
    d.Line(RayPen, P3f, P3);
    d.Dots(BuildPen, OpenDot, {P3f, P3}, MarkRadius);
    d.Labels(16, Times, Regular, {{P3, 6, -20, "3"}});
}

void RayThroughB() {
    d.Line(RayPen, L, B);
    d.Dots(BuildPen, OpenDot, {BStar}, MarkRadius);
    RodMark(B);
    d.Dots(BuildPen, OpenDot, {P3}, MarkRadius);
    d.Labels(18, Times, Italic, {{BStar, 8, -8, "B*"}});
}

void RodShadowOnWall() {
    RodShadow();
    RodMark(A);
    d.Dots(BuildPen, OpenDot, {BStar}, MarkRadius);
}

void RodFinished() {
    RedrawRoom();
    RodShadow();
    DrawRod(A, B);
    LampLabels(-3, 5);
}

void PictureFloorPoints() {
    ComputePicture();
    Select(BuildPen);
    d.Line(PN1, Back);
    d.Line(PM1, Back);
    d.Line(PN1, F);
    d.Dots(BuildPen, OpenDot, {PA1, PB1, PN1, PM1}, MarkRadius);
    d.Labels(17, Times, Italic, {{PA1, -18, -22, "A"}, {PB1, -18, -22, "B"}, {PN1, 9, -5, "N"}, {PM1, 6, -2, "M"}});
    d.Labels(13, Times, Regular, {{PA1, -8, -15, "1"}, {PB1, -8, -15, "1"}, {PN1, 20, 2, "1"}, {PM1, 18, 4, "1"}});
    Text16_27Page2();
}

void PictureCornerA() {
    d.Line(PA1, PA);
    d.Dots(BuildPen, OpenDot, {PA, PA1}, MarkRadius);
    d.Labels(17, Times, Italic, {{PA, 7, 2, "A"}});
}

void PictureCornerB() {
    d.Line(PA, F);
    d.Line(PB1, PB);
    d.Dots(BuildPen, OpenDot, {PA, PB, PB1}, MarkRadius);
    d.Labels(17, Times, Italic, {{PB, -14, 4, "B"}});
}

void PictureCornerN() {
    d.Line(PN1, PN);
    d.Dots(BuildPen, OpenDot, {PN, PN1}, MarkRadius);
    d.Labels(17, Times, Italic, {{PN, -2, -22, "N"}});
}

void PictureCornerM() {
    d.Line(PN, F);
    d.Line(PM1, PM);
    d.Dots(BuildPen, OpenDot, {PM, PM1, PN}, MarkRadius);
    d.Labels(17, Times, Italic, {{PM, -7, -22, "M"}});
}

void PictureDrawn() {
    PictureOutline();
    d.Dots(BuildPen, OpenDot, {PA, PB, PN, PM}, MarkRadius);
}

void PictureConstructionPutOut() {
    Select(ErasePen);
    d.Line(PN, F);
    d.Line(PN1, PN);
    d.Line(PA, F);
    d.Line(PB1, PB);
    d.Line(PA1, PA);
    d.Line(PM1, PM);
    PictureOutline();
    Select(BuildPen);
    Stub(PA1, -20);
    Stub(PB1, -20);
    d.Dots(BuildPen, OpenDot, {PA1, PB1, PA, PB, PN, PM}, MarkRadius);
}

void TraceThroughM() {
    d.Line(RayPen, PM1, L1);
    Select(BuildPen);
    Select(OpenDot);
    d.Dot({P4f, 0, 1}, MarkRadius);
    d.Dots(BuildPen, OpenDot, {PM1}, MarkRadius);
    d.Labels(16, Times, Regular, {{P4f, -18, -20, "4"}});
    d.Labels(13, Times, Regular, {{P4f, -12, -12, "1"}});
}

void RayThroughM() {
    d.Line(RayPen, L, PM);
    d.Dots(BuildPen, OpenDot, {PM}, MarkRadius);
}

void WallVertical4() {
    d.Line(LinkPen, P4f, P4);
    Select(BuildPen);
    Select(OpenDot);
    d.Dot({P4f, 0, 1}, MarkRadius);
    d.Dots(BuildPen, OpenDot, {P4}, MarkRadius);
    d.Labels(16, Times, Regular, {{P4, -3, -20, "4"}});
}

void PictureShadowOutline() {
    d.Path({ShadowEnd, P4, F});
    d.Dots(BuildPen, OpenDot, {P4}, MarkRadius);
}

void PictureShadowFilled() {
    PictureShadow();
    d.Dots(BuildPen, OpenDot, {P4, PB}, MarkRadius);
}

// The picture's floor plan and the verticals up to its lower corners.
void PicturePlan() {
    Select(BuildPen);
    d.Path({PA1, PN1, PM1, PB1});
    d.Line(d.Stored(PA1), Pt{P[PA1].x, P[PA].y});
    d.Line(d.Stored(PB1), Pt{P[PB1].x, P[PB].y});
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
    Select(BuildPen);
    Select(OpenDot);
    d.Line(T50, Back);
    d.Line(T50, F);
    d.Line(T51, Back);
    d.Line(T52, F);
    d.Dots(BuildPen, OpenDot, {T50, T51, T52, T53}, MarkRadius);
}

void TablePlanPutOut() {
    Select(ErasePen);
    d.Line(T50, Back);
    d.Line(T50, F);
    d.Line(T51, Back);
    d.Line(T52, F);
    d.Dots(BuildPen, OpenDot, {T50, T51, T52, T53}, MarkRadius);
}

// The construction of the top: the vertical at the near corner, the edges
// to F and to the back wall's vanishing point, the verticals at the other
// corners.
void TopConstruction(bool corners) {
    d.Line(T50, T54);
    if (!corners) return;
    d.Line(T54, F);
    d.Line(T51, T55);
    d.Line(T54, Back);
    d.Line(T52, T56);
    d.Line(T56, F);
    d.Line(T53, T57);
}

void TableNearVertical() {
    TopConstruction(false);
    d.Dots(BuildPen, OpenDot, {T54, T50}, MarkRadius);
}

void TableTopConstruction() {
    TopConstruction(true);
    d.Dots(BuildPen, OpenDot, {T54, T55, T56, T57, T51, T52, T53}, MarkRadius);
}

void TablePolygon(Brush brush, double lift) {
    Select(BuildPen);
    Select(brush);
    d.Polygon({{T54, 0, 0}, {T55, 0, -lift}, {T57, 0, -lift}, {T56, 0, 0}});
}

void TableTop() {
    Select(ErasePen);
    TopConstruction(true);
    WhiteMarks({T54, T55, T56, T57});
    TablePolygon(OpenDot, 0);
    d.Dots(BuildPen, OpenDot, {T50, T51, T52, T53}, MarkRadius);
}

// The leg, vertical under the centre of the top.
void Leg() {
    Select(Rod);
    const Pt underTop = {P[Top].x, P[Foot].y};
    d.Line(d.Stored(Top), underTop);
    d.Line({d.Stored(Top), 2, 0}, {underTop, 2, 0});
}

void TableLeg() {
    Leg();
    Select(BuildPen);
    d.Line(T54, T57);
    d.Line(T56, T55);
    d.Line(T50, T53);
    d.Line(T51, T52);
    for (int i : {T50, T51, T52, T53}) Stub(i, -8);
    d.Dots(BuildPen, OpenDot, {T50, T51, T52, T53}, MarkRadius);
}

void TableTopColoured() {
    TablePolygon(DustyRoseBrush, 0);
    Text16_27Page4();
}

void LegShadow() {
    Select(OpenDot);
    d.Path(ShadowLinePen, {Foot, Leg60, Leg61});
    d.Line(RayPen, Leg60, L1);
}

// A ray put out in white ends in the lamp's marks: they are given back.
void LegRayPutOut() {
    d.Line(ErasePen, Leg60, L1);
    LampMarks();
}

// The ray plane of a corner of the top: the trace from (L1) through its
// floor point, the vertical on the back wall and the ray from (L).
void CornerRay(Pen pen, int floor, int wall, int shadow, int corner) {
    Select(pen);
    d.Line(floor, L1);
    d.Line(wall, shadow);
    d.Line(L, corner);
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
        CornerRay(ErasePen, p.floor, p.wall, p.shadow, p.corner);
        LampMarks();
    }
    const CornerPlane& p = Planes[n];
    CornerRay(RayPen, p.floor, p.wall, p.shadow, p.corner);
    d.Dots(BuildPen, OpenDot, {p.floor, p.shadow}, MarkRadius);
}

void PlaneOfFirstCorner() { CornerStep(0); }
void PlaneOfSecondCorner() { CornerStep(1); }
void PlaneOfThirdCorner() { CornerStep(2); }
void PlaneOfFourthCorner() { CornerStep(3); }

void ShadowOutline() {
    d.Path({S64, S65, S70});
    d.Path({S71, S67, S64});
}

void TableShadowOutline() {
    const CornerPlane& p = Planes[3];
    CornerRay(ErasePen, p.floor, p.wall, p.shadow, p.corner);
    LampMarks();
    Select(BuildPen);
    ShadowOutline();
    d.Dots(BuildPen, OpenDot, {S67, S65, S64}, MarkRadius);
}

void TableShadowFilled() {
    Select(ErasePen);
    ShadowOutline();
    WhiteMarks({S67, S65, S64});
    Select(GreyShadowEdgePen);
    Select(CharcoalBrush);
    d.Polygon({{S64, 0, 0}, {S65, 0, 0}, {S70, 0, 0}, {T54, 0, 0}, {S71, 0, 1}, {S67, 0, 0}});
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
