// Illustration 16.18: how a light source is given in linear perspective and
// how the shadow of a point on the object plane follows from it.  The first
// screen holds three scenes side by side: the sun in front of the viewer
// (SunInFront, ShadowBySunInFront), the sun behind the viewer (SunBehind,
// ShadowBySunBehind) and rays parallel to the picture plane at 45 degrees
// (RaysParallelToPicture, ShadowByParallelRays).  The two empty steps after
// them draw nothing; LampInFront clears the screen for a lamp in front of
// the viewer lighting three points (LampInFront to LampShadowOfB) and a
// lamp behind the viewer given by its imaginary perspective (LampBehind,
// ShadowByLampBehind).
//
// A point is given by its perspective A and its secondary projection A1 on
// the vertical through A, the source by L and L1; the shadow A* is where the
// ray L-A meets its secondary projection L1-A1.
#include "chapters/ch16/ch16_18.h"

#include <cmath>
#include <span>

namespace sources_in_perspective {
PointTable<PointCount> P;
}  // namespace sources_in_perspective
using namespace sources_in_perspective;

namespace {

constexpr Pen LampPen = ThickPen(DarkBlue);
constexpr Brush ShadowBrush = ColorBrush(DarkBlue);
// The horizons and base line; the marks of the light sources.
constexpr Pen HorizonPen = ThinPen(Black), SourcePen = ThinPen(Red);
constexpr Brush SourceBrush = ColorBrush(Red);

const View d(CentredMarks, P, Projection::Plan);

// The marks of the lit points and their feet stand MarkDrop design units
// lower than their points, in blue over white.
constexpr double MarkDrop = 1;
void MarksBelow(std::initializer_list<int> points) {
    Select(BuildPen);
    Select(ColorBrush(White));
    for (int i : points) d.Dot({i, 0, MarkDrop}, 3);
}

// The shadow of the point (x of p, y of p) with the secondary projection
// (x of p, y of foot), lit from (x of l, y of l) with the secondary
// projection (x of l, y of l1): the ray l-p meets the line l1-foot.
void ShadowOnObjectPlane(int into, int l, int lFoot, int p, int pFoot) {
    const Pt light = d.Stored(l), lightFoot = {P[l].x, P[lFoot].y}, pointFoot = {P[p].x, P[pFoot].y};
    d.Set(into, Meet(light, Slope(light, d.Stored(p)), lightFoot, Slope(lightFoot, pointFoot)));
}

// ----------------------------------------------------- scenes 1 to 3
// The givens.  Scenes 1 to 3 stand on one horizon at HorizonY; each draws
// its stretch of it from its start to its end x.  Lengths are in units of
// the scene's scale: the points' heights above or below the horizon, the
// feet's depths below their points.
constexpr double HorizonY = 380;
// Scene 1, the sun in front of the viewer: its secondary projection L1
// SunFromStart.x right of the horizon's start and SunFromStart.y above it; A
// AFromSun.x left of L1 and AFromSun.y below the horizon, its foot A1
// AFootBelowA below A.
constexpr double Scene1Scale = 0.8, Horizon1StartX = 15, Horizon1EndX = 250;
constexpr Pt SunFromStart = {240, 110}, AFromSun = {120, 40};
constexpr double AFootBelowA = 50;
// Scene 2, the sun behind the viewer: L at SunBehindX, SunBehindBelow
// below the horizon; A ABehind.x left of it and ABehind.y above the
// horizon, its foot A1 A2FootBelow below the horizon.
constexpr double Scene2Scale = 1, Horizon2StartX = 270, Horizon2EndX = 510;
constexpr double SunBehindX = 470, SunBehindBelow = 120, A2FootBelow = 130;
constexpr Pt ABehind = {155, 40};
// Scene 3, rays parallel to the picture plane at 45 degrees (of slope
// RaySlope, down to the right): A at A3X,
// A3Above the horizon, its foot A3FootBelow below it; the ray is drawn on
// RayBeforeA of A*A before A.
constexpr double Horizon3StartX = 530, Horizon3EndX = 790;
constexpr double A3X = 620, A3Above = 60, A3FootBelow = 80, RayBeforeA = 0.3, RaySlope = 1;
// The radius of the arc that marks the sun's angle; the scale of scenes 4
// and 5 and the lamp's radius; the half length of the lamp's short bar
// across L at the shade's height (design units).
constexpr double AngleArcRadius = 30;
constexpr double LampScale = 2, LampRadius = 10 * LampScale, LampBarHalf = 5;

void ComputeSuns() {
    double s = Scene1Scale;
    d.Set(Horizon, Horizon1StartX, HorizonY);
    d.Set(L1Sun, Horizon1StartX + SunFromStart.x * s, HorizonY - SunFromStart.y * s);
    d.Set(A1Pt, P[L1Sun].x - AFromSun.x * s, HorizonY + AFromSun.y * s);
    d.Set(A1Foot, P[A1Pt].x, P[A1Pt].y + AFootBelowA * s);
    d.Set(L1SunOnHorizon, P[L1Sun].x, HorizonY);
    ShadowOnObjectPlane(A1Shadow, L1Sun, Horizon, A1Pt, A1Foot);

    s = Scene2Scale;
    d.Set(L2Sun, SunBehindX, HorizonY + SunBehindBelow * s);
    d.Set(A2Pt, SunBehindX - ABehind.x * s, HorizonY - ABehind.y * s);
    d.Set(A2Foot, P[A2Pt].x, HorizonY + A2FootBelow * s);
    d.Set(L2SunOnHorizon, P[L2Sun].x, HorizonY);
    ShadowOnObjectPlane(A2Shadow, L2Sun, Horizon, A2Pt, A2Foot);

    // Rays parallel to the picture plane at 45 degrees: the ray through A
    // of slope 1 meets the horizontal through A1.
    d.Set(A3Pt, A3X, HorizonY - A3Above);
    d.Set(A3Foot, A3X, HorizonY + A3FootBelow);
    d.Meet(A3Shadow, A3Pt, RaySlope, A3Foot, 0);
    d.Set(RayStart, PointAt(d.Stored(A3Pt), d.Stored(A3Shadow), -RayBeforeA));
    d.Set(RayUnderStart, P[RayStart].x, P[A3Shadow].y);
    d.PointAlong(ArcStart, A3Shadow, RaySlope, AngleArcRadius, false);
}

// The names of the points in italic and their indices 1 in upright type,
// each where it stands from its point; the horizons' names of scenes 2
// and 3 stand at design places of their own (an offset from a horizon's
// start would round to another pixel at some sizes).
constexpr double NameHeight = 18, IndexHeight = 13, MarkRadius = 3;
constexpr Pt Horizon2NameAt = {275, 383}, Horizon3NameAt = {535, 383};
const TableLabel SunInFrontNames[] = {
    {Horizon, 5, 3, "h"}, {L1Sun, 6, -7, "L"}, {L1SunOnHorizon, 6, -23, "L"}, {A1Pt, 8, -7, "A"}, {A1Foot, 3, 2, "A"},
};
const TableLabel SunInFrontIndices[] = {{L1SunOnHorizon, 16, -14, "1"}, {A1Foot, 13, 11, "1"}};
const TableLabel SunBehindNames[] = {
    {L2Sun, 8, -7, "L"},
    {L2SunOnHorizon, 6, -23, "L"},
    {A2Pt, -18, -7, "A"},
    {A2Foot, -20, -7, "A"},
};
const TableLabel SunBehindIndices[] = {{L2SunOnHorizon, 16, -14, "1"}, {A2Foot, -10, 2, "1"}};
const TableLabel ParallelRaysNames[] = {{A3Pt, -18, -3, "A"}, {A3Foot, -6, 4, "A"}};
const TableLabel ParallelRaysIndices[] = {{A3Foot, 4, 13, "1"}};
const TableLabel ParallelShadowNames[] = {{RayStart, 20, 0, "l"},
                                          {RayUnderStart, 10, -25, "l"},
                                          {A3Shadow, -6, 4, "A*"}};

void Names(std::span<const TableLabel> names) { d.Labels(NameHeight, Times, Italic, names); }
void Indices(std::span<const TableLabel> indices) { d.Labels(IndexHeight, Times, Regular, indices); }
void ShadowMark(int shadow, double r = MarkRadius) { d.Dots(BuildPen, ShadowBrush, {shadow}, r); }

// Scene 1: the sun in front of the viewer, above the horizon.
void SunInFront() {
    SetCaption("    16.18   Источник  света  в  перспективе");
    SelectTextColour(BlackText);
    ComputeSuns();
    d.Line(HorizonPen, Pt{Horizon1StartX, HorizonY}, Pt{Horizon1EndX, HorizonY});
    d.Line(LinkPen, L1Sun, L1SunOnHorizon);
    d.Line(LinkPen, A1Pt, A1Foot);
    d.Dots(SourcePen, SourceBrush, {L1Sun, L1SunOnHorizon});
    MarksBelow({A1Pt, A1Foot});
    Names(SunInFrontNames);
    Indices(SunInFrontIndices);
    Text16_18Page1();
    Text16_18Page2(0);
}

// The shadow A* of scene 1: the ray and its secondary projection.
void ShadowBySunInFront() {
    d.Line(RayPen, L1Sun, A1Shadow);
    d.Line(RayPen, L1SunOnHorizon, A1Shadow);
    Select(BuildPen);
    Select(ShadowBrush);
    d.Dot({A1Shadow, 0, MarkDrop}, MarkRadius);
    MarksBelow({A1Pt, A1Foot});
    Names({{{A1Shadow, 0, 2, "A*"}}});
}

// Scene 2: the sun behind the viewer, below the horizon; the band of the
// first page's second paragraph is wiped, to be printed again lower.
void SunBehind() {
    d.Line(HorizonPen, Pt{Horizon2StartX, HorizonY}, Pt{Horizon2EndX, HorizonY});
    d.Line(LinkPen, L2Sun, L2SunOnHorizon);
    d.Line(LinkPen, A2Pt, A2Foot);
    d.Dots(SourcePen, SourceBrush, {L2Sun, L2SunOnHorizon});
    d.Dots(BuildPen, ColorBrush(White), {A2Pt, A2Foot}, MarkRadius);
    d.Labels(NameHeight, Times, Italic, {FreeLabel{Horizon2NameAt, 0, 0, "h"}});
    Names(SunBehindNames);
    Indices(SunBehindIndices);
    WhiteToRightEdge(0, 90, 200);
    Text16_18Page3();
    // The second page 40 units lower, rounded as the first page's lines
    // are (WholePixelsY).
    Text16_18Page2(WholePixelsY(40));
}

// The shadow of scene 2 lies between the point and the source.
void ShadowBySunBehind() {
    d.Line(RayPen, L2Sun, A2Pt);
    d.Line(RayPen, L2SunOnHorizon, A2Foot);
    ShadowMark(A2Shadow, 2.5);
    d.Dots(BuildPen, ColorBrush(White), {A2Pt, A2Foot}, 2.5);
    Names({{{A2Shadow, -5, -25, "A*"}}});
    Text16_18Page4();
}

// Scene 3: rays parallel to the picture plane; the marks keep the green
// pen of the pole.
void HorizonName3() { d.Labels(NameHeight, Times, Italic, {FreeLabel{Horizon3NameAt, 0, 0, "h"}}); }

void RaysParallelToPicture() {
    d.Line(HorizonPen, Pt{Horizon3StartX, HorizonY}, Pt{Horizon3EndX, HorizonY});
    d.Line(LinkPen, A3Pt, A3Foot);
    d.Dots(LinkPen, ColorBrush(White), {A3Pt, A3Foot});
    HorizonName3();
    Names(ParallelRaysNames);
    Indices(ParallelRaysIndices);
    Text16_18Page5();
}

// The ray through A at 45 degrees, its secondary projection along the
// horizontal through A1 from under the ray's start, and the angle between
// them: the arc from the ray to the secondary projection, its radius left
// of A*, and the angle's name.
void ShadowByParallelRays() {
    d.Line(RayPen, RayStart, A3Shadow);
    d.Line(RayPen, RayUnderStart, A3Shadow);
    ShadowMark(A3Shadow);
    d.Dots(BuildPen, ColorBrush(White), {A3Pt, A3Foot}, MarkRadius);
    Select(HorizonPen);
    d.Arc(d.Stored(A3Shadow), AngleArcRadius, AngleArcRadius, OffsetPoint(d.Stored(ArcStart), 0, 0),
          LabelPlace(A3Shadow, -AngleArcRadius, 0), BoxCut::AtDesignSums);
    HorizonName3();
    Names(ParallelShadowNames);
    Indices({{{RayUnderStart, 16, -16, "1"}}});
    d.Labels(NameHeight, Symbol, Regular, {{A3Shadow, -43, -25, "a"}});
}

// ----------------------------------------------------- scenes 4 and 5
// The givens, in units of LampScale.  Scene 4 stands on the horizon at
// Horizon4Y from Horizon4StartX to Horizon4EndX: the lamp L LampAcross
// right of its start and LampAbove above it, its foot L1 LampFootBelow
// below the horizon; each lit point a distance left of L and above or
// below the horizon, its foot above or below L1.  The lamp's shade is
// drawn LampShadeAbove over L, its stand down to StandBelowFoot under L1.
constexpr double Horizon4Y = 270, Horizon4StartX = 15, Horizon4EndX = 380;
constexpr double LampAcross = 310, LampAbove = 40, LampFootBelow = 100, LampShadeAbove = 3, StandBelowFoot = 5;
constexpr Pt AFromLamp = {70, 60}, CFromLamp = {30, 20};  // left of L, below the horizon
constexpr double AFootBelowL1 = 15, CFootAboveL1 = 30;
constexpr double BLeftOfLamp = 120, BAboveL1 = 20;  // B's foot lies level with L1
// Scene 5 stands on its horizon, Horizon5Lower under scene 4's, and its
// base line k at BaseLine5Y, from Horizon5StartX to Horizon5EndX: the
// lamp's imaginary perspective (L) at ImaginaryLampX, ImaginaryLampBelow
// under k, its secondary projection (L1) ImaginaryFootAbove over the
// horizon; A at A5X, A5Below under the horizon, its foot A1 A5FootAbove
// over k.
constexpr double Horizon5Lower = 30, BaseLine5Y = 480, Horizon5StartX = 420, Horizon5EndX = 790;
constexpr double Horizon5Y = Horizon4Y + Horizon5Lower;
constexpr double ImaginaryLampX = 700, ImaginaryLampBelow = 20, ImaginaryFootAbove = 30;
constexpr double A5X = 520, A5Below = 10, A5FootAbove = 30;

// The three lit points of scene 4, each with its foot (its secondary
// projection) and its shadow.
struct LitPoint {
    int point, foot, shadow;
};
constexpr LitPoint LitA = {APt, AFoot, AShadow}, LitC = {CPt, CFoot, CShadow}, LitB = {BPt, BFoot, BShadow};

void ComputeLamps() {
    const double s = LampScale;
    d.Set(Horizon4, Horizon4StartX, Horizon4Y);
    d.Set(Lamp, Horizon4StartX + LampAcross, Horizon4Y - LampAbove * s);
    d.Set(LampFoot, P[Lamp].x, Horizon4Y + LampFootBelow * s);
    d.Set(APt, P[Lamp].x - AFromLamp.x * s, Horizon4Y + AFromLamp.y * s);
    d.Set(AFoot, P[APt].x, P[LampFoot].y + AFootBelowL1 * s);
    d.Set(CPt, P[Lamp].x - CFromLamp.x * s, Horizon4Y + CFromLamp.y * s);
    d.Set(CFoot, P[CPt].x, P[LampFoot].y - CFootAboveL1 * s);
    d.Set(BPt, P[Lamp].x - BLeftOfLamp * s, P[LampFoot].y - BAboveL1 * s);
    d.Set(BFoot, P[BPt].x, P[LampFoot].y);
    ShadowOnObjectPlane(AShadow, Lamp, LampFoot, APt, AFoot);
    ShadowOnObjectPlane(CShadow, Lamp, LampFoot, CPt, CFoot);
    // B1 lies level with L1: the ray's secondary projection is the
    // horizontal through L1.
    d.Meet(BShadow, Lamp, d.Slope(Lamp, BPt), LampFoot, 0);
    // The lamp: its shade, a half circle about LampCentre from its right
    // end to its left, the stand down from the shade's right end, and the
    // short bar across L at the shade's height.
    d.Set(LampCentre, P[Lamp].x + LampRadius, P[Lamp].y - LampShadeAbove * s);
    d.Set(ShadeRight, P[LampCentre].x + LampRadius, P[LampCentre].y);
    d.Set(ShadeLeft, P[LampCentre].x - LampRadius, P[LampCentre].y);
    d.Set(StandFoot, P[ShadeRight].x, P[LampFoot].y + StandBelowFoot * s);
    d.Set(BarLeft, P[Lamp].x - LampBarHalf, P[LampCentre].y);
    d.Set(BarRight, P[Lamp].x + LampBarHalf, P[LampCentre].y);

    // The lamp behind the viewer: its imaginary perspective (L) lies below
    // the base line, its secondary projection (L1) above the horizon.
    d.Set(ImagFoot, ImaginaryLampX, Horizon5Y - ImaginaryFootAbove * s);
    d.Set(ImagLamp, ImaginaryLampX, BaseLine5Y + ImaginaryLampBelow * s);
    d.Set(A5Pt, A5X, Horizon5Y + A5Below * s);
    d.Set(A5Foot, A5X, BaseLine5Y - A5FootAbove * s);
    const double raySlope = d.Slope(ImagFoot, A5Foot);
    const double imageRaySlope = d.Slope(ImagLamp, A5Pt);
    d.Meet(A5Shadow, ImagFoot, raySlope, ImagLamp, imageRaySlope);
}

// Scene 4's names and indices; scene 5's, its horizon's and base line's
// names at design places of their own.
const TableLabel LampInFrontNames[] = {
    {Horizon4, 5, 3, "h"}, {Lamp, 8, -5, "L"},  {LampFoot, 8, -5, "L"}, {APt, -18, -12, "A"}, {AFoot, -6, 4, "A"},
    {BPt, -6, -20, "B"},   {BFoot, -6, 4, "B"}, {CPt, 8, -7, "C"},      {CFoot, 9, -9, "C"},
};
const TableLabel LampInFrontIndices[] = {{LampFoot, 18, 4, "1"},
                                         {AFoot, 4, 13, "1"},
                                         {BFoot, 4, 13, "1"},
                                         {CFoot, 19, 0, "1"}};
constexpr Pt Horizon5NameAt = {775, 274}, BaseLine5NameAt = {775, 484};
const TableLabel LampBehindNames[] = {{ImagLamp, 10, -8, "(L)"}, {A5Pt, -18, -8, "A"}, {A5Foot, -20, -8, "A"}};

// Scene 4: a lamp in front of the viewer and three lit points.
void LampInFront() {
    ComputeLamps();
    ClearScreen();
    d.Line(HorizonPen, Pt{Horizon4StartX, Horizon4Y}, Pt{Horizon4EndX, Horizon4Y});
    d.Dots(SourcePen, SourceBrush, {Lamp, LampFoot});
    Select(LampPen);
    d.Arc(d.Stored(LampCentre), LampRadius, LampRadius, d.Stored(ShadeRight), d.Stored(ShadeLeft),
          BoxCut::AtDesignSums);
    d.Line(LampPen, ShadeRight, StandFoot);
    d.Line(LampPen, BarLeft, BarRight);
    Select(LinkPen);
    d.Tick(Lamp, 0, 0, 0, 20);
    d.Tick(LampFoot, 0, 0, 0, -20);
    for (const LitPoint& lit : {LitA, LitC, LitB}) d.Line(LinkPen, lit.point, lit.foot);
    MarksBelow({APt, AFoot, CPt, CFoot, BPt, BFoot});
    Names(LampInFrontNames);
    Indices(LampInFrontIndices);
    Text16_18Page6();
}

// The shadow of one lit point of scene 4, its name at (dx, dy) from it.
void LampShadow(const LitPoint& lit, double dx, double dy, const char* name) {
    d.Line(RayPen, Lamp, lit.shadow);
    d.Line(RayPen, LampFoot, lit.shadow);
    MarksBelow({lit.point, lit.foot});
    ShadowMark(lit.shadow);
    Names({{{lit.shadow, dx, dy, name}}});
}
void LampShadowOfA() { LampShadow(LitA, -25, -8, "A*"); }
void LampShadowOfC() { LampShadow(LitC, -18, 4, "C*"); }
void LampShadowOfB() { LampShadow(LitB, -18, 4, "B*"); }

// Scene 5: a lamp behind the viewer, given by its imaginary perspective
// and secondary projection.  The name "h" keeps its place four units under
// scene 4's horizon.
void LampBehind() {
    d.Line(HorizonPen, Pt{Horizon5StartX, Horizon5Y}, Pt{Horizon5EndX, Horizon5Y});
    d.Line(HorizonPen, Pt{Horizon5StartX, BaseLine5Y}, Pt{Horizon5EndX, BaseLine5Y});
    d.Line(LinkPen, A5Pt, A5Foot);
    d.Tick(ImagFoot, 0, 0, 0, 15);
    d.Tick(ImagLamp, 0, 0, 0, -15);
    d.Dots(SourcePen, SourceBrush, {ImagFoot, ImagLamp});
    d.Dots(BuildPen, ColorBrush(White), {A5Pt, A5Foot}, MarkRadius);
    d.Labels(NameHeight, Times, Italic, {FreeLabel{Horizon5NameAt, 0, 0, "h"}, FreeLabel{BaseLine5NameAt, 0, 0, "k"}});
    Names(LampBehindNames);
    d.IndexedNames(NameHeight, IndexHeight, d.Stored(ImagFoot), 10, -8, {{"(L", "1"}, {")", ""}}, 9, 1);
    Indices({{{A5Foot, -10, 1, "1"}}});
    Text16_18Page7();
}

// Its shadow: the point where (L1)-A1 and (L)-A cross.
void ShadowByLampBehind() {
    d.Line(RayPen, ImagFoot, A5Foot);
    d.Line(RayPen, ImagLamp, A5Pt);
    d.Dots(BuildPen, ColorBrush(White), {A5Pt, A5Foot}, MarkRadius);
    ShadowMark(A5Shadow);
    Names({{{A5Shadow, 8, -8, "A*"}}});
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
