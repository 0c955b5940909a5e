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

namespace sources_in_perspective {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace sources_in_perspective
using namespace sources_in_perspective;

namespace {

constexpr Pen LampPen = ThickPen(DarkBlue);
constexpr Brush ShadowBrush = ColorBrush(DarkBlue);

const Drawing d(DesignUnitsOnPixels, X, Y);

// The shadow of the point (x of p, y of p) with the secondary projection
// (x of p, y of foot), lit from (x of l, y of l) with the secondary
// projection (x of l, y of l1): the ray l-p meets the line l1-foot.
void ShadowOnObjectPlane(int into, int l, int lFoot, int p, int pFoot) {
    const double dx = X[l] - X[p];
    const double lightSlope = (Y[l] - Y[p]) / dx;
    const double footSlope = (Y[lFoot] - Y[pFoot]) / dx;
    const Pt m = Meet({X[l], Y[l]}, lightSlope, {X[l], Y[lFoot]}, footSlope);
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
    d.Set(A1Pt, X[L1Sun] - 120 * s, 380 + 40 * s);
    d.Set(A1Foot, X[A1Pt], Y[A1Pt] + 50 * s);
    ShadowOnObjectPlane(A1Shadow, L1Sun, Horizon, A1Pt, A1Foot);

    s = 1;
    d.Set(L2Sun, 470, 380 + 120 * s);
    d.Set(A2Pt, 470 - 155 * s, 380 - 40 * s);
    d.Set(A2Foot, X[A2Pt], 380 + 130 * s);
    ShadowOnObjectPlane(A2Shadow, L2Sun, Horizon, A2Pt, A2Foot);

    // Rays parallel to the picture plane at 45 degrees: the ray through A
    // of slope 1 meets the horizontal through A1.
    d.Set(A3Pt, 620, 380 - 60);
    d.Set(A3Foot, 620, 380 + 80);
    d.Meet(A3Shadow, A3Pt, 1, A3Foot, 0);
    d.Set(RayStart, 1.3 * X[A3Pt] - 0.3 * X[A3Shadow], 1.3 * Y[A3Pt] - 0.3 * Y[A3Shadow]);
    AngleArcRadius = 30;
    const double a = Radians(45);
    d.Set(ArcStart, X[A3Shadow] - AngleArcRadius * std::cos(a), Y[A3Shadow] - AngleArcRadius * std::sin(a));
}

// Scene 1: the sun in front of the viewer, above the horizon.
void SunInFront() {
    SetCaption("    16.18   Источник  света  в  перспективе");
    SelectTextColour(BlackText);
    ComputeSuns();
    d.Line(ThinPen(Black), Pt{15, 380}, Pt{250, 380});
    Line(ThinPen(DarkGreen), d.At(L1Sun), d.XOfYOf(L1Sun, Horizon));
    Line(d.At(A1Pt), d.XOfYOf(A1Pt, A1Foot));
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(L1Sun), d.XOfYOf(L1Sun, Horizon)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(d.At(A1Pt), 0, 1), MovedBy(d.XOfYOf(A1Pt, A1Foot), 0, 1)}, 3);
    const Pt l = d.At(L1Sun), a = d.At(A1Pt);
    const double hy = d.Y(Horizon), ay = d.Y(A1Foot);
    Labels(18, Italic,
           {{d.X(Horizon), hy, 5, 3, "h"},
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
    d.Line(ThinPen(Red), L1Sun, A1Shadow);
    Line(d.XOfYOf(L1Sun, Horizon), d.At(A1Shadow));
    Dots(ThinPen(DarkBlue), ShadowBrush, {MovedBy(d.At(A1Shadow), 0, 1)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(d.At(A1Pt), 0, 1), MovedBy(d.XOfYOf(A1Pt, A1Foot), 0, 1)}, 3);
    const Pt s = d.At(A1Shadow);
    Labels(18, Italic, {LabelNear(s, 0, 2, "A*")});
}

// Scene 2: the sun behind the viewer, below the horizon; the band of the
// first page's second paragraph is wiped, to be printed again lower.
void SunBehind() {
    d.Line(ThinPen(Black), Pt{270, 380}, Pt{510, 380});
    Line(ThinPen(DarkGreen), d.At(L2Sun), d.XOfYOf(L2Sun, Horizon));
    Line(d.At(A2Pt), d.XOfYOf(A2Pt, A2Foot));
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(L2Sun), d.XOfYOf(L2Sun, Horizon)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A2Pt), d.XOfYOf(A2Pt, A2Foot)}, 3);
    const Pt l = d.At(L2Sun), a = d.At(A2Pt);
    const double hy = d.Y(Horizon), ay = d.Y(A2Foot);
    Labels(18, Italic,
           {{0, 0, 275, 383, "h"},
            LabelNear(l, 8, -7, "L"),
            {l.x, hy, 6, -23, "L"},
            LabelNear(a, -18, -7, "A"),
            {a.x, ay, -20, -7, "A"}});
    Labels(13, Regular, {{l.x, hy, 16, -14, "1"}, {a.x, ay, -10, 2, "1"}});
    WhiteToRightEdge(0, 90, 200);
    Text16_18Page3();
    // Lower by the whole pixels of 40 units, as the first print's lines
    // stand on whole pixels.
    Text16_18Page2(WholePixelsY(40));
}

// The shadow of scene 2 lies between the point and the source.
void ShadowBySunBehind() {
    d.Line(ThinPen(Red), L2Sun, A2Pt);
    Line(d.XOfYOf(L2Sun, Horizon), d.XOfYOf(A2Pt, A2Foot));
    d.Dots(ThinPen(DarkBlue), ShadowBrush, {A2Shadow}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A2Pt), d.XOfYOf(A2Pt, A2Foot)}, 2.5);
    const Pt s = d.At(A2Shadow);
    Labels(18, Italic, {LabelNear(s, -5, -25, "A*")});
    Text16_18Page4();
}

// Scene 3: rays parallel to the picture plane; the marks keep the green
// pen of the pole.
void HorizonName3() { Labels(18, Italic, {{0, 0, 535, 383, "h"}}); }

void RaysParallelToPicture() {
    d.Line(ThinPen(Black), Pt{530, 380}, Pt{790, 380});
    Line(ThinPen(DarkGreen), d.At(A3Pt), d.XOfYOf(A3Pt, A3Foot));
    Dots(ThinPen(DarkGreen), ColorBrush(White), {d.At(A3Pt), d.XOfYOf(A3Pt, A3Foot)});
    const Pt a = d.At(A3Pt);
    const double ay = d.Y(A3Foot);
    HorizonName3();
    Labels(18, Italic, {LabelNear(a, -18, -3, "A"), {a.x, ay, -6, 4, "A"}});
    Labels(13, Regular, {{a.x, ay, 4, 13, "1"}});
    Text16_18Page5();
}

// The ray through A at 45 degrees, its secondary projection along the
// horizontal through A1, and the angle between them.
void ShadowByParallelRays() {
    const Pt s = d.At(RayStart), sh = d.At(A3Shadow);
    Line(ThinPen(Red), s, sh);
    Line(Pt{s.x, sh.y}, sh);
    Dots(ThinPen(DarkBlue), ShadowBrush, {sh}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A3Pt), d.XOfYOf(A3Pt, A3Foot)}, 3);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[A3Shadow], Y[A3Shadow]}, AngleArcRadius, AngleArcRadius), d.At(ArcStart),
            MovedBy(sh, -30, 0));
    HorizonName3();
    Labels(18, Italic, {LabelNear(s, 20, 0, "l"), {s.x, sh.y, 10, -25, "l"}, LabelNear(sh, -6, 4, "A*")});
    Labels(13, Regular, {{s.x, sh.y, 16, -16, "1"}});
    Labels(18, Symbol, Regular, {LabelNear(sh, -43, -25, "a")});
}

// ----------------------------------------------------- scenes 4 and 5
void ComputeLamps() {
    const double s = 2;
    d.Set(Horizon4, 15, 270);
    d.Set(Lamp, 15 + 310, 270 - 40 * s);
    d.Set(LampFoot, X[Lamp], 270 + 100 * s);
    d.Set(APt, 325 - 70 * s, 270 + 60 * s);
    d.Set(AFoot, X[APt], Y[LampFoot] + 15 * s);
    d.Set(CPt, 325 - 30 * s, 270 + 20 * s);
    d.Set(CFoot, X[CPt], Y[LampFoot] - 30 * s);
    d.Set(BPt, 325 - 120 * s, Y[LampFoot] - 20 * s);
    d.Set(BFoot, X[BPt], Y[LampFoot]);
    ShadowOnObjectPlane(AShadow, Lamp, LampFoot, APt, AFoot);
    ShadowOnObjectPlane(CShadow, Lamp, LampFoot, CPt, CFoot);
    // B1 lies level with L1: the ray's secondary projection is the
    // horizontal through L1.
    double raySlope = Slope(X[Lamp], Y[Lamp], X[BPt], Y[BPt]);
    d.Set(BShadow, Meet({X[Lamp], Y[Lamp]}, raySlope, {0, Y[LampFoot]}, 0));
    LampRadius = 10 * s;
    d.Set(LampCentre, X[Lamp] + LampRadius, Y[Lamp] - 3 * s);
    Y[StandFoot] = Y[LampFoot] + 5 * s;

    // The lamp behind the viewer: its imaginary perspective (L) lies below
    // the base line, its secondary projection (L1) above the horizon; the
    // horizon lies 30 units below its height in the views before.
    Y[BaseLine5] = 480;
    Y[Horizon5] = 270 + 30;
    d.Set(ImagFoot, 700, Y[Horizon5] - 30 * s);
    d.Set(ImagLamp, 700, 480 + 20 * s);
    d.Set(A5Pt, 520, Y[Horizon5] + 10 * s);
    d.Set(A5Foot, 520, 480 - 30 * s);
    raySlope = d.Slope(ImagFoot, A5Foot);
    const double imageRaySlope = d.Slope(ImagLamp, A5Pt);
    d.Meet(A5Shadow, ImagFoot, raySlope, ImagLamp, imageRaySlope);
}

// Scene 4: a lamp in front of the viewer and three lit points.
void LampInFront() {
    ComputeLamps();
    ClearScreen();
    d.Line(ThinPen(Black), Pt{15, 270}, Pt{380, 270});
    d.Dots(ThinPen(Red), ColorBrush(Red), {Lamp, LampFoot});
    Select(LampPen);
    const double cx = X[LampCentre], cy = Y[LampCentre];
    DrawArc(CurveBox::AboutDesign({cx, cy}, LampRadius, LampRadius), d.At(Pt{cx + LampRadius, cy}),
            d.At(Pt{cx - LampRadius, cy}));
    d.Line(Pt{cx + LampRadius, cy}, Pt{cx + LampRadius, Y[StandFoot]});
    d.Line(Pt{320, cy}, Pt{330, cy});
    Line(ThinPen(DarkGreen), d.At(Lamp), MovedBy(d.At(Lamp), 0, 20));
    Line(d.At(LampFoot), MovedBy(d.At(LampFoot), 0, -20));
    for (int p : {APt, CPt, BPt}) d.Line(p, p + 1);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {MovedBy(d.At(APt), 0, 1), MovedBy(d.At(AFoot), 0, 1), MovedBy(d.At(CPt), 0, 1), MovedBy(d.At(CFoot), 0, 1),
          MovedBy(d.At(BPt), 0, 1), MovedBy(d.At(BFoot), 0, 1)},
         3);
    const Pt l = d.At(Lamp), l1 = d.At(LampFoot), a = d.At(APt), a1 = d.At(AFoot), b = d.At(BPt), b1 = d.At(BFoot),
             c = d.At(CPt), c1 = d.At(CFoot), h = d.At(Horizon4);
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
    d.Line(ThinPen(Red), Lamp, shadow);
    d.Line(LampFoot, shadow);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(d.At(p), 0, 1), MovedBy(d.At(p + 1), 0, 1)}, 3);
    d.Dots(ThinPen(DarkBlue), ShadowBrush, {shadow}, 3);
    const Pt s = d.At(shadow);
    Labels(18, Italic, {{s.x, s.y, dx, dy, name}});
}
void LampShadowOfA() { LampShadow(APt, AShadow, -25, -8, "A*"); }
void LampShadowOfC() { LampShadow(CPt, CShadow, -18, 4, "C*"); }
void LampShadowOfB() { LampShadow(BPt, BShadow, -18, 4, "B*"); }

// Scene 5: a lamp behind the viewer, given by its imaginary perspective
// and secondary projection.  The name "h" keeps its place four units under
// scene 4's horizon.
void LampBehind() {
    const double hy = Y[Horizon5];
    d.Line(ThinPen(Black), Pt{420, hy}, Pt{790, hy});
    d.Line(Pt{420, 480}, Pt{790, 480});
    d.Line(ThinPen(DarkGreen), A5Pt, A5Foot);
    Line(d.At(ImagFoot), MovedBy(d.At(ImagFoot), 0, 15));
    Line(d.At(ImagLamp), MovedBy(d.At(ImagLamp), 0, -15));
    d.Dots(ThinPen(Red), ColorBrush(Red), {ImagFoot, ImagLamp});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A5Pt, A5Foot}, 3);
    const Pt l = d.At(ImagLamp), l1 = d.At(ImagFoot), a = d.At(A5Pt), a1 = d.At(A5Foot);
    Labels(18, Italic,
           {{0, 0, 775, 274, "h"},
            {0, 0, 775, 484, "k"},
            LabelNear(l, 10, -8, "(L)"),
            LabelNear(l1, 10, -8, "(L  )"),
            LabelNear(a, -18, -8, "A"),
            LabelNear(a1, -20, -8, "A")});
    Labels(13, Regular, {LabelNear(l1, 25, 1, "1"), LabelNear(a1, -10, 1, "1")});
    Text16_18Page7();
}

// Its shadow: the point where (L1)-A1 and (L)-A cross.
void ShadowByLampBehind() {
    d.Line(ThinPen(Red), ImagFoot, A5Foot);
    d.Line(ImagLamp, A5Pt);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A5Pt, A5Foot}, 3);
    d.Dots(ThinPen(DarkBlue), ShadowBrush, {A5Shadow}, 3);
    const Pt s = d.At(A5Shadow);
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
