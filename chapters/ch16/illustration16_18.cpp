// Illustration 16.18: how a light source is given in linear perspective and
// how the shadow of a point on the object plane follows from it.  The first
// screen holds three scenes side by side: the sun in front of the viewer
// (steps 0-1), the sun behind the viewer (steps 2-3) and rays parallel to
// the picture plane at 45 degrees (steps 4-5).  Steps 6 and 7 draw nothing;
// step 8 clears the screen for a lamp in front of the viewer lighting three
// points (steps 8-11) and a lamp behind the viewer given by its imaginary
// perspective (steps 12-13).
//
// A point is given by its perspective A and its secondary projection A1 on
// the vertical through A, the source by L and L1; the shadow A* is where the
// ray L-A meets its secondary projection L1-A1.
#include "chapters/ch16/ch16_18.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Pen LampPen = ThickPen(DarkBlue);
constexpr Brush ShadowBrush = ColorBrush(DarkBlue);

// The table entries of the scenes.  Scene 1 keeps the horizon in entry 0;
// the secondary projections of L (and of scene 2's L) take the horizon's y,
// those of the lit points only a y of their own under the x of the point.
// clang-format off
enum : int {
    Horizon = 0,
    L1Sun = 1, A1Pt = 2, A1Foot = 3, A1Shadow = 4,                       // scene 1
    L2Sun = 5, A2Pt = 6, A2Foot = 7, A2Shadow = 8,                       // scene 2
    A3Pt = 9, A3Foot = 10, A3Shadow = 11, RayStart = 12, ArcStart = 13,  // scene 3
};
// clang-format on
// Scenes 4 and 5 (computed at step 8; entry 0 is then scene 4's horizon,
// entries 1 and 2 hold the y of scene 5's base line and horizon).
// clang-format off
enum : int {
    BaseLine5 = 1, Horizon5 = 2,
    Lamp = 15, LampFoot = 16, APt = 17, AFoot = 18, CPt = 19, CFoot = 20, BPt = 21, BFoot = 22,
    AShadow = 25, CShadow = 26, BShadow = 27, LampCentre = 30, StandFoot = 31,
    ImagFoot = 35, ImagLamp = 36, A5Pt = 37, A5Foot = 38, A5Shadow = 40,
};
// clang-format on

// The shadow of the point (x of p, y of p) with the secondary projection
// (x of p, y of foot), lit from (x of l, y of l) with the secondary
// projection (x of l, y of l1): the ray l-p meets the line l1-foot.
void ShadowOnObjectPlane(int into, int l, int lFoot, int p, int pFoot) {
    const double dx = tx[l] - tx[p];
    const double lightSlope = (ty[l] - ty[p]) / dx;
    const double footSlope = (ty[lFoot] - ty[pFoot]) / dx;
    const Pt m = Meet({tx[l], ty[l]}, lightSlope, {tx[l], ty[lFoot]}, footSlope);
    d.Set(into, m);
}

// ----------------------------------------------------- scenes 1 to 3
// The radius of the arc that marks the sun's angle, and the lamp's radius
// (design units).
double AngleArcRadius, LampRadius;

void ComputeSuns() {
    double s = 0.8;
    d.Set(Horizon, 15, 380);
    d.Set(L1Sun, 15 + 240 * s, 380 - 110 * s);
    d.Set(A1Pt, tx[L1Sun] - 120 * s, 380 + 40 * s);
    d.Set(A1Foot, tx[A1Pt], ty[A1Pt] + 50 * s);
    ShadowOnObjectPlane(A1Shadow, L1Sun, Horizon, A1Pt, A1Foot);

    s = 1;
    d.Set(L2Sun, 470, 380 + 120 * s);
    d.Set(A2Pt, 470 - 155 * s, 380 - 40 * s);
    d.Set(A2Foot, tx[A2Pt], 380 + 130 * s);
    ShadowOnObjectPlane(A2Shadow, L2Sun, Horizon, A2Pt, A2Foot);

    // Rays parallel to the picture plane at 45 degrees: the ray through A
    // of slope 1 meets the horizontal through A1.
    d.Set(A3Pt, 620, 380 - 60);
    d.Set(A3Foot, 620, 380 + 80);
    d.Meet(A3Shadow, A3Pt, 1, A3Foot, 0);
    d.Set(RayStart, 1.3 * tx[A3Pt] - 0.3 * tx[A3Shadow], 1.3 * ty[A3Pt] - 0.3 * ty[A3Shadow]);
    AngleArcRadius = 30;
    const double a = Radians(45);
    d.Set(ArcStart, tx[A3Shadow] - AngleArcRadius * std::cos(a), ty[A3Shadow] - AngleArcRadius * std::sin(a));
    CopyTableToDevice(0, 14);
}

// Scene 1: the sun in front of the viewer, above the horizon.
void SunInFront() {
    SetCaption("    16.18   Источник  света  в  перспективе");
    SelectTextColour(BlackText);
    ComputeSuns();
    Line(ThinPen(Black), Dev(15, 380), Dev(250, 380));
    Line(ThinPen(DarkGreen), DevicePt(L1Sun), DeviceXY(L1Sun, Horizon));
    Line(DevicePt(A1Pt), DeviceXY(A1Pt, A1Foot));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L1Sun), DeviceXY(L1Sun, Horizon)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1Pt, 0, 1), Pt{DevicePt(A1Pt).x, DevicePt(A1Foot).y + Sy(1)}},
         3);
    const Pt l = DevicePt(L1Sun), a = DevicePt(A1Pt);
    const double hy = DevicePt(Horizon).y, ay = DevicePt(A1Foot).y;
    Labels(18, Italic,
           {{DevicePt(Horizon).x, hy, 5, 3, "h"},
            LabelNear(l, 6, -7, "L"),
            {l.x, hy, 6, -23, "L"},
            LabelNear(a, 8, -7, "A"),
            {a.x, ay, 3, 2, "A"}});
    Labels(13, Regular, {{l.x, hy, 16, -14, "1"}, {a.x, ay, 13, 11, "1"}});
    Text16_18Page1();
    Text16_18Page2(0);
}

// The shadow A* of scene 1: the ray and its secondary projection.
void ShadowBySunInFront() {
    Line(ThinPen(Red), DevicePt(L1Sun), DevicePt(A1Shadow));
    Line(DeviceXY(L1Sun, Horizon), DevicePt(A1Shadow));
    Dots(ThinPen(DarkBlue), ShadowBrush, {DevicePt(A1Shadow, 0, 1)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1Pt, 0, 1), Pt{DevicePt(A1Pt).x, DevicePt(A1Foot).y + Sy(1)}},
         3);
    const Pt s = DevicePt(A1Shadow);
    Labels(18, Italic, {LabelNear(s, 0, 2, "A*")});
}

// Scene 2: the sun behind the viewer, below the horizon; the band of the
// first page's second paragraph is wiped, to be printed again lower.
void SunBehind() {
    Line(ThinPen(Black), Dev(270, 380), Dev(510, 380));
    Line(ThinPen(DarkGreen), DevicePt(L2Sun), DeviceXY(L2Sun, Horizon));
    Line(DevicePt(A2Pt), DeviceXY(A2Pt, A2Foot));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L2Sun), DeviceXY(L2Sun, Horizon)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A2Pt), DeviceXY(A2Pt, A2Foot)}, 3);
    const Pt l = DevicePt(L2Sun), a = DevicePt(A2Pt);
    const double hy = DevicePt(Horizon).y, ay = DevicePt(A2Foot).y;
    Labels(18, Italic,
           {{0, 0, 275, 383, "h"},
            LabelNear(l, 8, -7, "L"),
            {l.x, hy, 6, -23, "L"},
            LabelNear(a, -18, -7, "A"),
            {a.x, ay, -20, -7, "A"}});
    Labels(13, Regular, {{l.x, hy, 16, -14, "1"}, {a.x, ay, -10, 2, "1"}});
    WhiteRectPx(0, Trunc(90 * Sy()), ScreenWidth, Trunc(200 * Sy()));
    Text16_18Page3();
    Text16_18Page2(Trunc(40 * Sy()));
}

// The shadow of scene 2 lies between the point and the source.
void ShadowBySunBehind() {
    Line(ThinPen(Red), DevicePt(L2Sun), DevicePt(A2Pt));
    Line(DeviceXY(L2Sun, Horizon), DeviceXY(A2Pt, A2Foot));
    Dots(ThinPen(DarkBlue), ShadowBrush, {DevicePt(A2Shadow)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A2Pt), DeviceXY(A2Pt, A2Foot)}, 2.5);
    const Pt s = DevicePt(A2Shadow);
    Labels(18, Italic, {LabelNear(s, -5, -25, "A*")});
    Text16_18Page4();
}

// Scene 3: rays parallel to the picture plane; the marks keep the green
// pen of the pole.
void HorizonName3() { Labels(18, Italic, {{0, 0, 535, 383, "h"}}); }

void RaysParallelToPicture() {
    Line(ThinPen(Black), Dev(530, 380), Dev(790, 380));
    Line(ThinPen(DarkGreen), DevicePt(A3Pt), DeviceXY(A3Pt, A3Foot));
    Dots(ThinPen(DarkGreen), ColorBrush(White), {DevicePt(A3Pt), DeviceXY(A3Pt, A3Foot)});
    const Pt a = DevicePt(A3Pt);
    const double ay = DevicePt(A3Foot).y;
    HorizonName3();
    Labels(18, Italic, {LabelNear(a, -18, -3, "A"), {a.x, ay, -6, 4, "A"}});
    Labels(13, Regular, {{a.x, ay, 4, 13, "1"}});
    Text16_18Page5();
}

// The ray through A at 45 degrees, its secondary projection along the
// horizontal through A1, and the angle between them.
void ShadowByParallelRays() {
    const Pt s = DevicePt(RayStart), sh = DevicePt(A3Shadow);
    Line(ThinPen(Red), s, sh);
    Line(Pt{s.x, sh.y}, sh);
    Dots(ThinPen(DarkBlue), ShadowBrush, {sh}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A3Pt), DeviceXY(A3Pt, A3Foot)}, 3);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({tx[A3Shadow], ty[A3Shadow]}, AngleArcRadius, AngleArcRadius), DevicePt(ArcStart),
            Pt{sh.x - Sx(30), sh.y});
    HorizonName3();
    Labels(18, Italic, {LabelNear(s, 20, 0, "l"), {s.x, sh.y, 10, -25, "l"}, LabelNear(sh, -6, 4, "A*")});
    Labels(13, Regular, {{s.x, sh.y, 16, -16, "1"}});
    Labels(18, Symbol, Regular, {LabelNear(sh, -43, -25, "a")});
}

// ----------------------------------------------------- scenes 4 and 5
void ComputeLamps() {
    const double s = 2;
    d.Set(Horizon, 15, 270);
    d.Set(Lamp, 15 + 310, 270 - 40 * s);
    d.Set(LampFoot, tx[Lamp], 270 + 100 * s);
    d.Set(APt, 325 - 70 * s, 270 + 60 * s);
    d.Set(AFoot, tx[APt], ty[LampFoot] + 15 * s);
    d.Set(CPt, 325 - 30 * s, 270 + 20 * s);
    d.Set(CFoot, tx[CPt], ty[LampFoot] - 30 * s);
    d.Set(BPt, 325 - 120 * s, ty[LampFoot] - 20 * s);
    d.Set(BFoot, tx[BPt], ty[LampFoot]);
    ShadowOnObjectPlane(AShadow, Lamp, LampFoot, APt, AFoot);
    ShadowOnObjectPlane(CShadow, Lamp, LampFoot, CPt, CFoot);
    // B1 lies level with L1: the ray's secondary projection is the
    // horizontal through L1.
    double raySlope = Slope(tx[Lamp], ty[Lamp], tx[BPt], ty[BPt]);
    d.Set(BShadow, Meet({tx[Lamp], ty[Lamp]}, raySlope, {0, ty[LampFoot]}, 0));
    LampRadius = 10 * s;
    d.Set(LampCentre, tx[Lamp] + LampRadius, ty[Lamp] - 3 * s);
    ty[StandFoot] = ty[LampFoot] + 5 * s;

    // The lamp behind the viewer: its imaginary perspective (L) lies below
    // the base line, its secondary projection (L1) above the horizon; the
    // horizon's y grows with the screen.
    ty[BaseLine5] = 480;
    ty[Horizon5] = 270 + 30 * Sy();
    d.Set(ImagFoot, 700, ty[Horizon5] - 30 * s);
    d.Set(ImagLamp, 700, 480 + 20 * s);
    d.Set(A5Pt, 520, ty[Horizon5] + 10 * s);
    d.Set(A5Foot, 520, 480 - 30 * s);
    raySlope = d.Slope(ImagFoot, A5Foot);
    const double imageRaySlope = d.Slope(ImagLamp, A5Pt);
    d.Meet(A5Shadow, ImagFoot, raySlope, ImagLamp, imageRaySlope);
    CopyTableToDevice(0, 99);
}

// Scene 4: a lamp in front of the viewer and three lit points.
void LampInFront() {
    ComputeLamps();
    ClearScreen();
    Line(ThinPen(Black), Dev(15, 270), Dev(380, 270));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Lamp), DevicePt(LampFoot)});
    Select(LampPen);
    const double cx = tx[LampCentre], cy = ty[LampCentre];
    DrawArc(CurveBox::AboutDesign({cx, cy}, LampRadius, LampRadius), Dev(cx + LampRadius, cy),
            Dev(cx - LampRadius, cy));
    Line(Dev(cx + LampRadius, cy), Dev(cx + LampRadius, ty[StandFoot]));
    Line(Dev(320, cy), Dev(330, cy));
    Line(ThinPen(DarkGreen), DevicePt(Lamp), DevicePt(Lamp, 0, 20));
    Line(DevicePt(LampFoot), DevicePt(LampFoot, 0, -20));
    for (int p : {APt, CPt, BPt}) Line(DevicePt(p), DevicePt(p + 1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(APt, 0, 1), DevicePt(AFoot, 0, 1), DevicePt(CPt, 0, 1), DevicePt(CFoot, 0, 1), DevicePt(BPt, 0, 1),
          DevicePt(BFoot, 0, 1)},
         3);
    const Pt l = DevicePt(Lamp), l1 = DevicePt(LampFoot), a = DevicePt(APt), a1 = DevicePt(AFoot), b = DevicePt(BPt),
             b1 = DevicePt(BFoot), c = DevicePt(CPt), c1 = DevicePt(CFoot), h = DevicePt(Horizon);
    Labels(18, Italic,
           {LabelNear(h, 5, 3, "h"),
            LabelNear(l, 8, -5, "L"),
            {l.x, l1.y, 8, -5, "L"},
            LabelNear(a, -18, -12, "A"),
            {a.x, a1.y, -6, 4, "A"},
            LabelNear(b, -6, -20, "B"),
            {b.x, b1.y, -6, 4, "B"},
            LabelNear(c, 8, -7, "C"),
            {c.x, c1.y, 9, -9, "C"}});
    Labels(13, Regular,
           {{l.x, l1.y, 18, 4, "1"}, {a.x, a1.y, 4, 13, "1"}, {b.x, b1.y, 4, 13, "1"}, {c.x, c1.y, 19, 0, "1"}});
    Text16_18Page6();
}

// The shadow of one lit point of scene 4.
void LampShadow(int p, int shadow, double dx, double dy, const char* name) {
    Line(ThinPen(Red), DevicePt(Lamp), DevicePt(shadow));
    Line(DevicePt(LampFoot), DevicePt(shadow));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(p, 0, 1), DevicePt(p + 1, 0, 1)}, 3);
    Dots(ThinPen(DarkBlue), ShadowBrush, {DevicePt(shadow)}, 3);
    const Pt s = DevicePt(shadow);
    Labels(18, Italic, {{s.x, s.y, dx, dy, name}});
}
void LampShadowOfA() { LampShadow(APt, AShadow, -25, -8, "A*"); }
void LampShadowOfC() { LampShadow(CPt, CShadow, -18, 4, "C*"); }
void LampShadowOfB() { LampShadow(BPt, BShadow, -18, 4, "B*"); }

// Scene 5: a lamp behind the viewer, given by its imaginary perspective
// and secondary projection.  The name "h" keeps its place four units under
// scene 4's horizon.
void LampBehind() {
    const double hy = ty[Horizon5];
    Line(ThinPen(Black), Dev(420, hy), Dev(790, hy));
    Line(Dev(420, 480), Dev(790, 480));
    Line(ThinPen(DarkGreen), DevicePt(A5Pt), DevicePt(A5Foot));
    Line(DevicePt(ImagFoot), DevicePt(ImagFoot, 0, 15));
    Line(DevicePt(ImagLamp), DevicePt(ImagLamp, 0, -15));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(ImagFoot), DevicePt(ImagLamp)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A5Pt), DevicePt(A5Foot)}, 3);
    const Pt l = DevicePt(ImagLamp), l1 = DevicePt(ImagFoot), a = DevicePt(A5Pt), a1 = DevicePt(A5Foot);
    Labels(18, Italic,
           {{0, 0, 775, 274, "h"},
            {0, 0, 775, 484, "k"},
            LabelNear(l, 10, -8, "(L )"),
            LabelNear(l1, 10, -8, "(L  )"),
            LabelNear(a, -18, -8, "A"),
            LabelNear(a1, -20, -8, "A")});
    Labels(13, Regular, {LabelNear(l1, 25, 1, "1"), LabelNear(a1, -10, 1, "1")});
    Text16_18Page7();
}

// Its shadow: the point where (L1)-A1 and (L)-A cross.
void ShadowByLampBehind() {
    Line(ThinPen(Red), DevicePt(ImagFoot), DevicePt(A5Foot));
    Line(DevicePt(ImagLamp), DevicePt(A5Pt));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A5Pt), DevicePt(A5Foot)}, 3);
    Dots(ThinPen(DarkBlue), ShadowBrush, {DevicePt(A5Shadow)}, 3);
    const Pt s = DevicePt(A5Shadow);
    Labels(18, Italic, {LabelNear(s, 8, -8, "A*")});
}

const StepRoutine Steps[] = {
    SunInFront,
    ShadowBySunInFront,
    SunBehind,
    ShadowBySunBehind,
    RaysParallelToPicture,
    ShadowByParallelRays,
    nullptr,
    nullptr,
    LampInFront,
    LampShadowOfA,
    LampShadowOfC,
    LampShadowOfB,
    LampBehind,
    ShadowByLampBehind,
};

}  // namespace

void Illustration16_18() { RunStep(Steps); }
