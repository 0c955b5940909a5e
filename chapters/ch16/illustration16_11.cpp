// Illustration 16.11: the shadow that a cone casts on a pyramid, found by
// reverse rays.  A right cone stands on the horizontal plane; beside it a
// hexagonal pyramid rests on its lateral face PFA.  Steps 0-12 build the
// cone's own shadow and the shadows of both solids on the planes of
// projection, step 13 redraws them clean, steps 14-24 find where the cone's
// shadow meets the pyramid's edges and carry those points back and up to the
// frontal view, steps 25-26 fill the shadows and step 27 shows the final
// picture.
#include "chapters/ch16/ch16_11.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries of the point table; the frontal projections that are not entries
// of their own are made of two entries' coordinates (see below).
enum : int {
    AxisStart = 0,  // the axis X is y = 230
    Sign1 = 1,
    Sign2 = 2,
    K1 = 3,         // K', centre of the cone's base
    Apex = 4,       // x: left end of the base (frontal view); y: height of K
    BaseRight = 5,  // x: right end of the base
    P1 = 6,         // P'
    E1 = 7,
    B1 = 8,
    B2 = 10,
    C2 = 11,
    OutlineC = 12,  // the edges P''C'' and P''B'' meet the cone's right outline
    OutlineB = 13,
    KStar = 14,   // (K*)1, the apex's shadow on the horizontal plane
    Touch1 = 15,  // where the shadow's contour touches the base circle
    Touch2 = 16,
    DStar2 = 17,  // D* on the frontal plane (y of entry 24)
    F1 = 20,
    A1 = 21,
    C1 = 22,
    D1 = 23,
    DImag = 24,  // (D*)1
    CStar = 25,
    BStar = 26,
    BreakCD = 27,  // breaks of the shadows of CD and PD on the axis
    BreakPD = 28,
    One1 = 30,  // 1' and 2' on the edge PA
    Two1 = 31,
    OnPC1 = 32,  // the cone's shadow contour across the shadows of PC, PB
    OnPC2 = 33,
    OnPB1 = 34,
    OnPB2 = 35,
    EdgePB1 = 40,  // carried back onto PB and PC
    EdgePB2 = 41,
    EdgePC1 = 42,
    EdgePC2 = 43,
    OnCD = 44,
    EdgeCD = 45,
    KOnFace = 46,  // the apex's shadow on the face PCD
    FrontPB1 = 47,
    FrontPC1 = 48,
    FrontPC2 = 49,
    FrontPB2 = 50,
    OutlineHid = 51,
    FrontBreak = 52,
    OnPBT1 = 53,
    OnPBT2 = 54,
};

constexpr const char* Title = "    16.11   Тень  конуса  на  пирамиде";
constexpr double R = 77;  // the cone's base radius, 70 times the scale 1.1

// The feet of entries on the axis and the frontal projections.
Pt AxisFoot(int k) { return DeviceXY(k, AxisStart); }
Pt K2() { return DeviceXY(K1, Apex); }
Pt P2() { return AxisFoot(P1); }
Pt F2() { return AxisFoot(F1); }
Pt A2() { return AxisFoot(A1); }
Pt E2() { return DeviceXY(E1, B2); }
Pt D2() { return DeviceXY(D1, C2); }
Pt D2Star() { return DeviceXY(DStar2, DImag); }

// The same points in design units, for the construction.
Pt AxisFootInDesign(int k) { return {tx[k], 230}; }

// Where the frontal ray (slope +1) through the design point f meets the
// axis; the shadow on the horizontal plane of the point of plan h.
void ShadowOnPlan(int into, Pt f, Pt h) {
    const Pt x = Meet(f, 1, AxisFootInDesign(AxisStart), 0);
    d.Set(into, x.x, h.y - (x.x - h.x));
}

void ComputePoints() {
    const double s = 1.1;
    d.Set(AxisStart, 20, 230);
    d.Set(Sign1, 60, 190);
    d.Set(Sign2, 20, 270);
    d.Set(K1, tx[Sign1] + R + 30, 230 + R + 140 * s);
    d.Set(Apex, tx[K1] - R, 230 - 190 * s);
    d.Set(BaseRight, tx[K1] + R, 230);
    d.Set(P1, tx[K1] - 0.4 * R, 0.66 * 230 + 0.34 * ty[K1]);
    d.Set(E1, tx[K1] + 2.4 * R, ty[P1]);
    // Both coordinates of B' are taken from the x of E'.
    d.Set(B1, tx[E1] + 1.5 * R * std::cos(Radians(120)), tx[E1] + 1.5 * R * std::sin(Radians(120)));
    d.Set(F1, 365, 368);
    d.Set(A1, 338, 430);
    d.Set(C1, 279, 409);
    d.Set(D1, 309, 340);
    d.Set(B2, tx[B1], 230 - 89.6);
    d.Set(C2, tx[C1], 230 - 147.2);

    const Pt k2 = {tx[K1], ty[Apex]}, p2 = AxisFootInDesign(P1), c2 = d.Stored(C2), b2 = d.Stored(B2),
             d2 = {tx[D1], ty[C2]};
    const double outline = Slope(k2, AxisFootInDesign(BaseRight));
    d.Set(OutlineC, Meet(p2, Slope(p2, c2), k2, outline));
    d.Set(OutlineB, Meet(p2, Slope(p2, b2), k2, outline));
    ShadowOnPlan(KStar, k2, d.Stored(K1));
    const Crossings shadowTouches = TangentPointsFromPoint({tx[K1], ty[K1]}, R, {tx[KStar], ty[KStar]});
    d.Set(Touch1, shadowTouches.a.x - 1, shadowTouches.a.y);
    d.Set(Touch2, shadowTouches.b);
    ShadowOnPlan(DImag, d2, d.Stored(D1));
    d.Set(DStar2, tx[DImag] - (230 - ty[DImag]), ty[DImag]);
    ShadowOnPlan(CStar, c2, d.Stored(C1));
    ShadowOnPlan(BStar, b2, d.Stored(B1));
    const double cd = d.Slope(DImag, CStar);
    d.Meet(BreakCD, CStar, cd, AxisStart, 0);
    d.Meet(BreakPD, P1, d.Slope(P1, DImag), AxisStart, 0);

    const double t1 = d.Slope(KStar, Touch1), t2 = d.Slope(KStar, Touch2);
    const double pa = d.Slope(P1, A1), pb = d.Slope(P1, B1), pc = d.Slope(P1, C1);
    d.Meet(One1, P1, pa, KStar, t1);
    d.Meet(Two1, P1, pa, KStar, t2);
    d.Meet(OnPBT1, P1, pb, KStar, t1);
    d.Meet(OnPBT2, P1, pb, KStar, t2);
    const double pcs = d.Slope(P1, CStar), pbs = d.Slope(P1, BStar);
    d.Meet(OnPC1, P1, pcs, KStar, t1);
    d.Meet(OnPC2, P1, pcs, KStar, t2);
    d.Meet(OnPB1, P1, pbs, KStar, t1);
    d.Meet(OnPB2, P1, pbs, KStar, t2);
    d.Meet(EdgePB1, OnPB1, -1, P1, pb);
    d.Meet(EdgePB2, OnPB2, -1, P1, pb);
    d.Meet(EdgePC1, OnPC1, -1, P1, pc);
    d.Meet(EdgePC2, OnPC2, -1, P1, pc);
    d.Meet(OnCD, P1, d.Slope(P1, KStar), CStar, cd);
    d.Meet(EdgeCD, OnCD, -1, C1, d.Slope(C1, D1));
    d.Meet(KOnFace, P1, d.Slope(P1, EdgeCD), KStar, -1);
    const double fpb = Slope(p2, b2), fpc = Slope(p2, c2);
    d.Set(FrontPB1, tx[EdgePB1], 230 + fpb * (tx[EdgePB1] - p2.x));
    d.Set(FrontPB2, tx[EdgePB2], 230 + fpb * (tx[EdgePB2] - p2.x));
    d.Set(FrontPC1, tx[EdgePC1], 230 + fpc * (tx[EdgePC1] - p2.x));
    d.Set(FrontPC2, tx[EdgePC2], 230 + fpc * (tx[EdgePC2] - p2.x));
    d.Set(OutlineHid, Meet(d.Stored(FrontPC2), d.Slope(FrontPC2, FrontPB2), k2, outline));
    const Pt f2 = AxisFootInDesign(F1), e2 = {tx[E1], ty[B2]}, d2s = {tx[DStar2], ty[DImag]};
    d.Set(FrontBreak, Meet(f2, Slope(f2, e2), AxisFootInDesign(BreakPD), Slope(AxisFootInDesign(BreakPD), d2s)));
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------ recurring figures
void ConeBaseCircle() { EllipseOutline(DevicePt(K1), Sx(R), Sy(R)); }

void OwnShadowPie() { DrawPie(CurveBox::AboutDesign({tx[K1], ty[K1]}, R, R), DevicePt(Touch1), DevicePt(Touch2)); }

void LightRaySign() {
    Line(ThickPen(Red), Dev(60, 230), Dev(20, 190));
    Line(Dev(60, 230), DevicePt(Sign2));
}

// The vertical and horizontal centre lines through K' (the third is the
// cone's axis in the frontal view).
void CentreLinesThroughK1() {
    Line(CentrePen, Dev(tx[K1], ty[K1] + R + 5), Dev(tx[K1], ty[K1] - R - 5));
    Line(Dev(tx[K1] + R + 5, ty[K1]), Dev(tx[K1] - R - 5, ty[K1]));
}

void ConeCentreLines() {
    CentreLinesThroughK1();
    Line(Pt{AxisFoot(K1).x, AxisFoot(K1).y + Sy(5)}, K2());
}

void Hexagons() {
    Path({DevicePt(E1), DevicePt(F1), DevicePt(A1), DevicePt(B1), DevicePt(C1), DevicePt(D1), DevicePt(E1)});
    Path({F2(), A2(), DevicePt(B2), DevicePt(C2), D2(), E2(), F2()});
}

// The pyramid's frontal view in the thick blue pen, its hidden edges dashed.
void FrontalPyramid() {
    Path(OutlinePen, {F2(), A2(), DevicePt(B2), DevicePt(C2), D2(), E2(), F2()});
    Line(DevicePt(OutlineC), DevicePt(C2));
    Line(DevicePt(OutlineB), DevicePt(B2));
    Line(HiddenPen, P2(), E2());
    Line(P2(), D2());
    Line(P2(), DevicePt(OutlineC));
    Line(P2(), DevicePt(OutlineB));
}

// The labels of the drawing, as step 0 writes them; the clean redraw moves
// two of them (P' and F'').
void DrawingLabels(double pdx, double f2dx) {
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(Sign2).x, DevicePt(Sign1).y, 2, -17, "s''"}, LabelNear(DevicePt(Sign2), 2, -2, "s'")});
    LabelsIn(
        BlackText, 17, Times, Italic,
        {LabelNear(DevicePt(K1), -20, 4, "K'"), LabelNear(K2(), -27, -8, "K''"), LabelNear(DevicePt(P1), pdx, -8, "P'"),
         LabelNear(P2(), -12, 4, "P''"), LabelNear(DevicePt(A1), 5, -4, "A'"), LabelNear(DevicePt(B1), -6, 4, "B'"),
         LabelNear(DevicePt(C1), 7, -1, "C'"), LabelNear(DevicePt(D1), -5, -18, "D'"),
         LabelNear(DevicePt(E1), 2, -17, "E'"), LabelNear(DevicePt(F1), -20, 2, "F'"), LabelNear(A2(), -27, -16, "A''"),
         LabelNear(DevicePt(B2), -21, -11, "B''"), LabelNear(DevicePt(C2), -10, -18, "C''"),
         LabelNear(D2(), -8, -19, "D''"), LabelNear(E2(), 4, -7, "E''"), LabelNear(F2(), f2dx, 4, "F''")});
}

// The cone and the pyramid in both views, in the pen in force, the hidden
// edge P1-F1 in HiddenPen (which the edges after it keep).
void ConeAndPyramid() {
    ConeBaseCircle();
    Path({AxisFoot(Apex), K2(), AxisFoot(BaseRight), AxisFoot(Apex)});
    Line(DevicePt(P1), DevicePt(E1));
    Line(DevicePt(P1), DevicePt(B1));
    Hexagons();
    Line(DevicePt(P1), DevicePt(C1));
    Line(DevicePt(P1), DevicePt(D1));
    Line(DevicePt(OutlineC), DevicePt(C2));
    Line(DevicePt(OutlineB), DevicePt(B2));
    Line(AxisFoot(BaseRight), A2());
    Line(HiddenPen, DevicePt(P1), DevicePt(F1));
    Line(DevicePt(P1), DevicePt(A1));
    Line(P2(), E2());
    Line(P2(), D2());
    Line(P2(), DevicePt(OutlineC));
    Line(P2(), DevicePt(OutlineB));
}

// ------------------------------------------------------------------ steps
// Step 0: the cone and the pyramid in two views, the axis and the light.
void GivenSolids() {
    SetCaption(Title);
    ComputePoints();
    Line(AxisPen, DevicePt(AxisStart), Dev(490, 230));
    LightRaySign();
    Select(OutlinePen);
    ConeAndPyramid();
    ConeCentreLines();
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(F1), DevicePt(A1), DevicePt(C1), DevicePt(D1), DevicePt(E1), DevicePt(B1), DevicePt(P1),
          DevicePt(K1), K2(), P2(), F2(), A2(), DevicePt(B2), DevicePt(C2), D2(), E2()},
         2.5);
    SelectTextColour(BlackText);
    DrawingLabels(-21, -12);
    Text16_11Page1();
}

// Step 1: the apex's shadow (K*)1 on the horizontal plane.
void ShadowOfApex() {
    Line(RayPen, K2(), AxisFoot(KStar));
    Line(DevicePt(K1), DevicePt(KStar));
    Line(LinkPen, DevicePt(KStar), AxisFoot(KStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(K1), K2(), AxisFoot(KStar), DevicePt(KStar)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(KStar), -2, 4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(DevicePt(KStar), 14, 13, "1")});
}

// Step 2: the contour of the cone's shadow on the horizontal plane.
void TangentsToBase() {
    Line(BuildPen, DevicePt(KStar), DevicePt(Touch1));
    Line(DevicePt(KStar), DevicePt(Touch2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(KStar), DevicePt(Touch1), DevicePt(Touch2)}, 2.5);
}

// Step 3: the generators that bound the own shadow, in the plan.
void ShadowContourOfCone() {
    Line(BuildPen, DevicePt(Touch1), DevicePt(K1));
    Line(DevicePt(Touch2), DevicePt(K1));
    Dots(BuildPen, ColorBrush(White), {DevicePt(Touch1), DevicePt(Touch2), DevicePt(K1)}, 2.5);
}

// Step 4: the same generators in the frontal view.
void OwnShadowGenerators() {
    Line(LinkPen, DevicePt(Touch1), AxisFoot(Touch1));
    Line(HiddenPen, K2(), AxisFoot(Touch2));
    Line(BuildPen, AxisFoot(Touch1), K2());
    Dots(BuildPen, ColorBrush(White), {DevicePt(Touch1), AxisFoot(Touch1), K2()}, 2.5);
}

// Step 5: the cone's own shadow; the rays and links of steps 1 and 4 and
// the label of step 1 are wiped, what they crossed is drawn again.
void ApexLabelCleared() {
    WhiteRectPx(DevicePt(KStar, -2, 4), DevicePt(KStar, 28, 24));
    Line(DevicePt(Touch1), AxisFoot(Touch1));
    Line(K2(), AxisFoot(KStar));
    Line(DevicePt(K1), DevicePt(KStar));
    Line(DevicePt(KStar), AxisFoot(KStar));
    Dots({DevicePt(Touch1), AxisFoot(Touch1), DevicePt(Touch2), AxisFoot(KStar)}, 2.5);
    PolygonOf(AxisPen, OwnBrush, {K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnShadowPie();
    Select(OutlinePen);
    ConeBaseCircle();
    Path({K2(), AxisFoot(BaseRight), AxisFoot(Apex)});
    Line(AxisPen, Pt{F2().x + 2, F2().y}, Dev(490, 230));
    CentreLinesThroughK1();
    Line(OutlinePen, DevicePt(P1), DevicePt(D1));  // crossed by the wiped ray, and under the ray K'K*
    Line(RayPen, DevicePt(K1), DevicePt(KStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(KStar), K2(), DevicePt(K1)}, 2.5);
    // What the wiped ray and link crossed: the pyramid's frontal view and
    // the label of B'', the edges from P' and the tangents in the plan.
    FrontalPyramid();
    Line(OutlinePen, DevicePt(P1), DevicePt(E1));
    Line(DevicePt(P1), DevicePt(B1));
    Line(DevicePt(P1), DevicePt(C1));
    Line(HiddenPen, DevicePt(P1), DevicePt(F1));
    Line(DevicePt(P1), DevicePt(A1));
    Line(BuildPen, DevicePt(KStar), DevicePt(Touch2));
    Line(DevicePt(KStar), DevicePt(Touch1));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P1), DevicePt(E1), DevicePt(B1), DevicePt(C1), DevicePt(D1), DevicePt(F1), DevicePt(A1), F2(), A2(),
          DevicePt(B2), DevicePt(C2), D2(), E2(), P2(), DevicePt(KStar)},
         2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(B2), -21, -11, "B''")});
}

// Step 6: the shadow of D, imaginary on the horizontal plane, real on the
// frontal one; the caption shows the numbers of the construction.
void ImaginaryShadowOfD() {
    Line(RayPen, D2(), AxisFoot(DImag));
    Line(DevicePt(D1), DevicePt(DImag));
    Line(LinkPen, DevicePt(DImag), AxisFoot(DImag));
    Line(DevicePt(DImag), D2Star());
    Dots(BuildPen, ColorBrush(White), {DevicePt(DImag), AxisFoot(DImag), D2(), D2Star()}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(DImag), -2, -23, "(D*)"), LabelNear(D2Star(), -3, -22, "D*")});
    LabelsIn(BlackText, 12, Times, Regular,
             {LabelNear(DevicePt(DImag), 14.5, -13, "1"), LabelNear(D2Star(), 10, -13, "2")});
    SetCaption(FormatString("%s   %s", Title, FormatCaption16_11().c_str()).c_str());
}

// Steps 7 and 8: the shadows of C and B on the horizontal plane.
void ShadowOfC() {
    Line(RayPen, DevicePt(C2), AxisFoot(CStar));
    Line(DevicePt(C1), DevicePt(CStar));
    Line(LinkPen, DevicePt(CStar), AxisFoot(CStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(CStar), DevicePt(C2), DevicePt(C1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(CStar), 8, -7, "C*")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(DevicePt(CStar), 18, 3, "1")});
}

void ShadowOfB() {
    Line(RayPen, DevicePt(B2), AxisFoot(BStar));
    Line(DevicePt(B1), DevicePt(BStar));
    Line(LinkPen, DevicePt(BStar), AxisFoot(BStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(BStar), DevicePt(B2)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(BStar), 8, -7, "B*")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(DevicePt(BStar), 18, 3, "1")});
}

// Steps 9-12: the shadows of the pyramid's edges on both planes.
void PyramidShadowOnP1() {
    Path(EdgeShadowPen, {DevicePt(A1), DevicePt(BStar, -1, 0), DevicePt(CStar, -1, 0), DevicePt(DImag)});
    Dots(BuildPen, ColorBrush(White), {DevicePt(A1), DevicePt(BStar), DevicePt(CStar), DevicePt(DImag)}, 2.5);
}

void BreakOfCD() {
    Line(EdgeShadowPen, AxisFoot(BreakCD), D2Star());
    Dots(BuildPen, ColorBrush(White), {D2Star(), AxisFoot(BreakCD)}, 2.5);
}

void ShadowOfPD() {
    Line(EdgeShadowPen, DevicePt(P1), DevicePt(DImag));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P1), DevicePt(DImag)}, 2.5);
}

void BreakOfPD() {
    Line(EdgeShadowPen, AxisFoot(BreakPD), D2Star());
    Dots(BuildPen, ColorBrush(White), {AxisFoot(BreakPD), D2Star()}, 2.5);
}

// Step 13: the drawing again with the shadows on the planes.
void ShadowsRedrawn() {
    ClearScreen();
    PolygonOf(AxisPen, OwnBrush, {K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnShadowPie();
    Line(AxisPen, DevicePt(AxisStart), Dev(490, 230));
    LightRaySign();
    Select(OutlinePen);
    Select(ColorBrush(White));
    ConeAndPyramid();
    Line(K2(), AxisFoot(Touch2));
    ConeCentreLines();
    Line(RayPen, DevicePt(K1), DevicePt(KStar));
    Path(EdgeShadowPen, {DevicePt(A1), DevicePt(BStar, -1, 0), DevicePt(CStar, -1, 0), AxisFoot(BreakCD), D2Star(),
                         DevicePt(FrontBreak)});
    Line(AxisFoot(BreakPD), DevicePt(P1));
    Line(BuildPen, DevicePt(KStar), DevicePt(Touch1));
    Line(DevicePt(KStar), DevicePt(Touch2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(BStar), DevicePt(CStar), DevicePt(P1)}, 2.5);
    DrawingLabels(-20, -8);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(BStar), 8, -7, "B*"), LabelNear(DevicePt(CStar), 8, -7, "C*"),
              LabelNear(D2Star(), -3, -21, "D*"), LabelNear(DevicePt(KStar), 4, -4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular,
             {LabelNear(DevicePt(BStar), 18, 3, "1"), LabelNear(DevicePt(CStar), 18, 3, "1"),
              LabelNear(D2Star(), 10, -12, "2"), LabelNear(DevicePt(KStar), 20, 5, "1")});
    Text16_11Page1();
}

// Step 14: the shadows of the edges PC and PB.
void EdgeShadowsFromP() {
    Line(EdgeShadowPen, DevicePt(P1), DevicePt(CStar));
    Line(DevicePt(P1), DevicePt(BStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(BStar), DevicePt(CStar), DevicePt(P1)}, 2.5);
}

// Step 15: the points 1 and 2 where the cone's shadow crosses the edge PA.
void Points1And2() {
    Line(AxisPen, DevicePt(Two1), DevicePt(Two1, -65, 0));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(One1, 1, 0), DevicePt(Two1, 1, 0)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(One1), 8, -12, "1'"), LabelNear(DevicePt(Two1), -60, -17, "2'")});
    Text16_11Page2();
}

// Step 16: where the shadow's contour crosses the shadows of PC and PB, in
// the thin red pen on the red brush step 15 left.
void ReverseRayPoints() {
    Select(RayPen);
    Dots({DevicePt(OnPC1, 1, 0), DevicePt(OnPC2, 1, 0), DevicePt(OnPB1, 1, 0), DevicePt(OnPB2, 1, 0)}, 2);
}

// Steps 17 and 18: the reverse rays to the edges PB and PC; step 17 draws
// in the thin red pen of step 16.
void ReverseRaysToPB() {
    Line(DevicePt(OnPB1), DevicePt(EdgePB1));
    Line(DevicePt(OnPB2), DevicePt(EdgePB2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(EdgePB1), DevicePt(EdgePB2)}, 2.5);
}

void ReverseRaysToPC() {
    Line(RayPen, DevicePt(OnPC1), DevicePt(EdgePC1));
    Line(DevicePt(OnPC2), DevicePt(EdgePC2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(EdgePC1), DevicePt(EdgePC2)}, 2.5);
}

// Steps 19-21: the shadow of the apex on the face PCD; step 20 draws in the
// pen and brush of step 19.
void ShadowMeetsCD() {
    Line(EdgeShadowPen, DevicePt(P1), DevicePt(OnCD));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(KStar), DevicePt(OnCD)}, 2);
}

void CarriedOntoCD() {
    Line(DevicePt(OnCD), DevicePt(EdgeCD));
    Dot(DevicePt(EdgeCD, 1, 0), 2);
}

void ShadowOnFace() {
    Line(BuildPen, DevicePt(EdgeCD), DevicePt(P1));
    Dots(BuildPen, ColorBrush(White), {DevicePt(KOnFace, 1, 0)}, 2.5);
}

// Step 22: the contour of the cone's shadow on the pyramid in the plan;
// the face PAB is not seen from above.
void PointsOnPB() {
    Line(DottedPen(Blue), DevicePt(One1), DevicePt(EdgePB1));
    Line(DevicePt(Two1), DevicePt(EdgePB2));
    Line(BuildPen, DevicePt(EdgePC1), DevicePt(EdgePB1));
    Line(DevicePt(EdgePC2), DevicePt(EdgePB2));
    Line(DevicePt(EdgePC1), DevicePt(KOnFace));
    Line(DevicePt(EdgePC2), DevicePt(KOnFace));
    Text16_11Page3();
}

// Step 23: link lines up to the frontal view.
void LinksToFrontView() {
    Select(LinkPen);
    Line(AxisFoot(One1), Pt{AxisFoot(One1).x, AxisFoot(One1).y + Sy(15)});
    Line(AxisFoot(Two1), Pt{AxisFoot(Two1).x, AxisFoot(Two1).y + Sy(15)});
    Line(DevicePt(FrontPB1), DevicePt(FrontPB1, 0, 25));
    Line(DevicePt(FrontPC1), DevicePt(FrontPC1, 0, 30));
    Line(DevicePt(FrontPC2), DevicePt(FrontPC2, 0, 25));
    Line(DevicePt(FrontPB2), DevicePt(FrontPB2, 0, 25));
    Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(FrontPB1, 1, 0), DevicePt(FrontPC1), DevicePt(FrontPC2), DevicePt(FrontPB2, 1, 0)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(AxisFoot(One1), -15, 3, "1''"), LabelNear(AxisFoot(Two1), -15, 3, "2''")});
}

// Step 24: the contour in the frontal view, in the thin blue pen of the
// marks of step 23; behind the cone it is hidden.
void ShadowInFrontView() {
    Path({AxisFoot(One1), DevicePt(FrontPB1), DevicePt(FrontPC1)});
    Line(DevicePt(FrontPC2), DevicePt(OutlineHid));
    Path(DottedPen(Blue), {DevicePt(OutlineHid), DevicePt(FrontPB2), AxisFoot(Two1)});
    Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(FrontPB1, 1, 0), DevicePt(FrontPC1), DevicePt(FrontPC2), DevicePt(FrontPB2, 1, 0)}, 2.5);
}

// The three cast shadows: the cone's on the pyramid (frontal view), the
// pyramid's on both planes, the cone's in the plan.
void CastShadows() {
    PolygonOf(AxisPen, CastBrush,
              {AxisFoot(One1), DevicePt(FrontPB1), DevicePt(FrontPC1), DevicePt(FrontPC2), DevicePt(OutlineHid),
               AxisFoot(BaseRight)});
    PolygonOf({DevicePt(P1), AxisFoot(BreakPD), F2(), DevicePt(FrontBreak), D2Star(), AxisFoot(BreakCD),
               DevicePt(CStar), DevicePt(BStar), DevicePt(A1), DevicePt(F1), DevicePt(E1)});
    PolygonOf({DevicePt(Touch2), DevicePt(Touch1), DevicePt(OnPBT1), DevicePt(EdgePB1), DevicePt(EdgePC1),
               DevicePt(KOnFace), DevicePt(EdgePC2), DevicePt(EdgePB2), DevicePt(OnPBT2)});
}

// The red marks of the construction on the pyramid, steps 25 and 26, in
// the thin red pen and the red brush.
void FoundPoints() {
    Select(ColorBrush(Red));
    Dots({AxisFoot(One1), DevicePt(KStar), DevicePt(OnCD), DevicePt(EdgeCD, 1, 0)}, 2);
    Dots({DevicePt(One1), DevicePt(Two1)}, 2.5);
    Dots({DevicePt(OnPC1, 1, 0), DevicePt(OnPC2, 1, 0), DevicePt(OnPB1, 1, 0), DevicePt(OnPB2, 1, 0)}, 2);
    Dots({AxisFoot(One1), AxisFoot(Two1)}, 2.5);
}

// Step 25: the cast shadows filled over the construction.
void CastAndOwnFilled() {
    CastShadows();
    Select(OwnBrush);
    OwnShadowPie();
    Line(AxisPen, DevicePt(AxisStart), Dev(500, 230));
    Select(OutlinePen);
    DrawArc(CurveBox::AboutDesign({tx[K1], ty[K1]}, R, R), DevicePt(Touch1), DevicePt(Touch2));
    Line(DevicePt(B1), DevicePt(P1));
    Line(DevicePt(C1), DevicePt(P1));
    Line(DevicePt(B2), DevicePt(OutlineB));
    Line(DevicePt(C2), DevicePt(OutlineC));
    Line(DevicePt(E1), DevicePt(P1));
    Path({DevicePt(E1), DevicePt(F1), DevicePt(A1)});
    Line(EdgeShadowPen, DevicePt(P1), DevicePt(BStar));
    Line(DevicePt(P1), DevicePt(CStar));
    Line(DevicePt(P1), DevicePt(OnCD));
    Line(BuildPen, DevicePt(Touch1), DevicePt(KStar));
    Line(DevicePt(Touch2), DevicePt(KStar));
    Line(HiddenPen, P2(), D2());
    Line(P2(), E2());
    Select(LinkPen);
    Line(DevicePt(FrontPB1), DevicePt(FrontPB1, 0, 25));
    Line(DevicePt(FrontPC1), DevicePt(FrontPC1, 0, 30));
    Line(DevicePt(FrontPC2), DevicePt(FrontPC2, 0, 25));
    Line(RayPen, DevicePt(EdgeCD), DevicePt(OnCD));
    Line(DevicePt(K1), DevicePt(KStar));
    Line(DevicePt(OnPC1), DevicePt(EdgePC1));
    Line(DevicePt(OnPC2), DevicePt(EdgePC2));
    FoundPoints();
    CentreLinesThroughK1();
    Dots(
        BuildPen, ColorBrush(White),
        {DevicePt(FrontPB1, 1, 0), DevicePt(FrontPC1), DevicePt(FrontPC2), DevicePt(BStar), DevicePt(CStar),
         DevicePt(EdgePB1), DevicePt(EdgePB2), DevicePt(EdgePC1), DevicePt(EdgePC2), DevicePt(KOnFace, 1, 0), D2Star()},
        2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(E1), 2, -17, "E'"), LabelNear(F2(), -8, 4, "F''"),
              LabelNear(DevicePt(KStar), 4, -4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(DevicePt(KStar), 20, 5, "1")});
}

// The pyramid's own shadow: both hexagons in the grey brush.
void OwnHexagons() {
    PolygonOf(OutlinePen, OwnBrush,
              {DevicePt(E1), DevicePt(F1), DevicePt(A1), DevicePt(B1), DevicePt(C1), DevicePt(D1)});
    PolygonOf({E2(), F2(), A2(), DevicePt(B2), DevicePt(C2), D2()});
}

// Step 26: the pyramid's own shadow.
void OwnHexagonsFilled() {
    OwnHexagons();
    Line(HiddenPen, DevicePt(P1), DevicePt(F1));
    Line(DevicePt(P1), DevicePt(A1));
    Line(P2(), E2());
    Line(P2(), D2());
    Line(BuildPen, DevicePt(Touch1), DevicePt(KStar));
    Line(EdgeShadowPen, DevicePt(P1), DevicePt(BStar));
    Line(RayPen, DevicePt(OnCD), DevicePt(EdgeCD));
    Line(DevicePt(EdgePB1), DevicePt(OnPB1));
    FoundPoints();
    Dots(BuildPen, ColorBrush(White), {DevicePt(BStar), DevicePt(P1), DevicePt(EdgePB1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(F1), -20, 2, "F'"), LabelNear(DevicePt(C1), 7, -1, "C'")});
}

// Step 27: the final picture, every shadow filled, with the three pages.
void FinalPicture() {
    ClearScreen();
    CastShadows();
    Line(AxisPen, DevicePt(AxisStart), Dev(500, 230));
    Select(OwnBrush);
    OwnShadowPie();
    PolygonOf({K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnHexagons();
    Line(DevicePt(P1), DevicePt(B1));
    Line(DevicePt(P1), DevicePt(E1));
    Line(DevicePt(P1), DevicePt(C1));
    Line(DevicePt(P1), DevicePt(D1));
    Line(DevicePt(OutlineC), DevicePt(C2));
    Line(DevicePt(OutlineB), DevicePt(B2));
    Line(AxisFoot(Apex), A2());
    Path({AxisFoot(Apex), K2(), AxisFoot(BaseRight)});
    ConeBaseCircle();
    ConeCentreLines();
    Text16_11Page1();
    Text16_11Page2();
    Text16_11Page3();
}

const StepRoutine Steps[] = {
    GivenSolids,        ShadowOfApex,     TangentsToBase,    ShadowContourOfCone, OwnShadowGenerators, ApexLabelCleared,
    ImaginaryShadowOfD, ShadowOfC,        ShadowOfB,         PyramidShadowOnP1,   BreakOfCD,           ShadowOfPD,
    BreakOfPD,          ShadowsRedrawn,   EdgeShadowsFromP,  Points1And2,         ReverseRayPoints,    ReverseRaysToPB,
    ReverseRaysToPC,    ShadowMeetsCD,    CarriedOntoCD,     ShadowOnFace,        PointsOnPB,          LinksToFrontView,
    ShadowInFrontView,  CastAndOwnFilled, OwnHexagonsFilled, FinalPicture,
};

}  // namespace

std::string FormatCaption16_11() {
    return FormatString("x24=%f y24=%f x17=%f y0=%f", tx[DImag], ty[DImag], tx[DStar2], ty[AxisStart]);
}

void Illustration16_11() { RunStep(Steps); }
