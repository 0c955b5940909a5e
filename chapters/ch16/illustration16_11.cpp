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

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The drawing's points (design units); the frontal projections that are not points
// of their own are made of two entries' coordinates (see below).
enum : int {
    AxisStart,  // the axis X is y = 230
    Sign1,
    Sign2,
    K1,         // K', centre of the cone's base
    Apex,       // x: left end of the base (frontal view); y: height of K
    BaseRight,  // x: right end of the base
    P1,         // P'
    E1,
    B1,
    B2,
    C2,
    OutlineC,  // the edges P''C'' and P''B'' meet the cone's right outline
    OutlineB,
    KStar,   // (K*)1, the apex's shadow on the horizontal plane
    Touch1,  // where the shadow's contour touches the base circle
    Touch2,
    DStar2,  // D* on the frontal plane (y of DImag)
    F1,
    A1,
    C1,
    D1,
    DImag,  // (D*)1
    CStar,
    BStar,
    BreakCD,  // breaks of the shadows of CD and PD on the axis
    BreakPD,
    One1,  // 1' and 2' on the edge PA
    Two1,
    OnPC1,  // the cone's shadow contour across the shadows of PC, PB
    OnPC2,
    OnPB1,
    OnPB2,
    EdgePB1,  // carried back onto PB and PC
    EdgePB2,
    EdgePC1,
    EdgePC2,
    OnCD,
    EdgeCD,
    KOnFace,  // the apex's shadow on the face PCD
    FrontPB1,
    FrontPC1,
    FrontPC2,
    FrontPB2,
    OutlineHid,
    FrontBreak,
    OnPBT1,
    OnPBT2,
    PointCount,
};
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr const char* Title = "    16.11   Тень  конуса  на  пирамиде";
constexpr double R = 77;  // the cone's base radius, 70 times the scale 1.1

// The feet of entries on the axis and the frontal projections.
Pt AxisFoot(int k) { return d.XOfYOf(k, AxisStart); }
Pt K2() { return d.XOfYOf(K1, Apex); }
Pt P2() { return AxisFoot(P1); }
Pt F2() { return AxisFoot(F1); }
Pt A2() { return AxisFoot(A1); }
Pt E2() { return d.XOfYOf(E1, B2); }
Pt D2() { return d.XOfYOf(D1, C2); }
Pt D2Star() { return d.XOfYOf(DStar2, DImag); }

// The same points in design units, for the construction.
Pt AxisFootInDesign(int k) { return {X[k], 230}; }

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
    d.Set(K1, X[Sign1] + R + 30, 230 + R + 140 * s);
    d.Set(Apex, X[K1] - R, 230 - 190 * s);
    d.Set(BaseRight, X[K1] + R, 230);
    d.Set(P1, X[K1] - 0.4 * R, 0.66 * 230 + 0.34 * Y[K1]);
    d.Set(E1, X[K1] + 2.4 * R, Y[P1]);
    // Both coordinates of B' are taken from the x of E'.
    d.Set(B1, X[E1] + 1.5 * R * std::cos(Radians(120)), X[E1] + 1.5 * R * std::sin(Radians(120)));
    d.Set(F1, 365, 368);
    d.Set(A1, 338, 430);
    d.Set(C1, 279, 409);
    d.Set(D1, 309, 340);
    d.Set(B2, X[B1], 230 - 89.6);
    d.Set(C2, X[C1], 230 - 147.2);

    const Pt k2 = {X[K1], Y[Apex]}, p2 = AxisFootInDesign(P1), c2 = d.Stored(C2), b2 = d.Stored(B2),
             d2 = {X[D1], Y[C2]};
    const double outline = Slope(k2, AxisFootInDesign(BaseRight));
    d.Set(OutlineC, Meet(p2, Slope(p2, c2), k2, outline));
    d.Set(OutlineB, Meet(p2, Slope(p2, b2), k2, outline));
    ShadowOnPlan(KStar, k2, d.Stored(K1));
    const Crossings shadowTouches = TangentPointsFromPoint({X[K1], Y[K1]}, R, {X[KStar], Y[KStar]});
    d.Set(Touch1, shadowTouches.a.x - 1, shadowTouches.a.y);
    d.Set(Touch2, shadowTouches.b);
    ShadowOnPlan(DImag, d2, d.Stored(D1));
    d.Set(DStar2, X[DImag] - (230 - Y[DImag]), Y[DImag]);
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
    d.Set(FrontPB1, X[EdgePB1], 230 + fpb * (X[EdgePB1] - p2.x));
    d.Set(FrontPB2, X[EdgePB2], 230 + fpb * (X[EdgePB2] - p2.x));
    d.Set(FrontPC1, X[EdgePC1], 230 + fpc * (X[EdgePC1] - p2.x));
    d.Set(FrontPC2, X[EdgePC2], 230 + fpc * (X[EdgePC2] - p2.x));
    d.Set(OutlineHid, Meet(d.Stored(FrontPC2), d.Slope(FrontPC2, FrontPB2), k2, outline));
    const Pt f2 = AxisFootInDesign(F1), e2 = {X[E1], Y[B2]}, d2s = {X[DStar2], Y[DImag]};
    d.Set(FrontBreak, Meet(f2, Slope(f2, e2), AxisFootInDesign(BreakPD), Slope(AxisFootInDesign(BreakPD), d2s)));
}

// ------------------------------------------------------ recurring figures
void ConeBaseCircle() { d.Circle(K1, R); }

void OwnShadowPie() { DrawPie(CurveBox::AboutDesign({X[K1], Y[K1]}, R, R), d.At(Touch1), d.At(Touch2)); }

void LightRaySign() {
    d.Line(ThickPen(Red), Pt{60, 230}, Pt{20, 190});
    d.Line(Pt{60, 230}, d.Stored(Sign2));
}

// The vertical and horizontal centre lines through K' (the third is the
// cone's axis in the frontal view).
void CentreLinesThroughK1() {
    d.Line(CentrePen, Pt{X[K1], Y[K1] + R + 5}, Pt{X[K1], Y[K1] - R - 5});
    d.Line(Pt{X[K1] + R + 5, Y[K1]}, Pt{X[K1] - R - 5, Y[K1]});
}

void ConeCentreLines() {
    CentreLinesThroughK1();
    Line(MovedBy(AxisFoot(K1), 0, 5), K2());
}

void Hexagons() {
    d.Path({E1, F1, A1, B1, C1, D1, E1});
    Path({F2(), A2(), d.At(B2), d.At(C2), D2(), E2(), F2()});
}

// The pyramid's frontal view in the thick blue pen, its hidden edges dashed.
void FrontalPyramid() {
    Path(OutlinePen, {F2(), A2(), d.At(B2), d.At(C2), D2(), E2(), F2()});
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
    Line(HiddenPen, P2(), E2());
    Line(P2(), D2());
    Line(P2(), d.At(OutlineC));
    Line(P2(), d.At(OutlineB));
}

// The labels of the drawing, as step 0 writes them; the clean redraw moves
// two of them (P' and F'').
void DrawingLabels(double pdx, double f2dx) {
    LabelsIn(BlackText, 18, Times, Italic,
             {{d.X(Sign2), d.Y(Sign1), 2, -17, "s''"}, LabelNear(d.At(Sign2), 2, -2, "s'")});
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(K1), -20, 4, "K'"), LabelNear(K2(), -27, -8, "K''"), LabelNear(d.At(P1), pdx, -8, "P'"),
              LabelNear(P2(), -12, 4, "P''"), LabelNear(d.At(A1), 5, -4, "A'"), LabelNear(d.At(B1), -6, 4, "B'"),
              LabelNear(d.At(C1), 7, -1, "C'"), LabelNear(d.At(D1), -5, -18, "D'"), LabelNear(d.At(E1), 2, -17, "E'"),
              LabelNear(d.At(F1), -20, 2, "F'"), LabelNear(A2(), -27, -16, "A''"), LabelNear(d.At(B2), -21, -11, "B''"),
              LabelNear(d.At(C2), -10, -18, "C''"), LabelNear(D2(), -8, -19, "D''"), LabelNear(E2(), 4, -7, "E''"),
              LabelNear(F2(), f2dx, 4, "F''")});
}

// The cone and the pyramid in both views, in the pen in force, the hidden
// edge P1-F1 in HiddenPen (which the edges after it keep).
void ConeAndPyramid() {
    ConeBaseCircle();
    Path({AxisFoot(Apex), K2(), AxisFoot(BaseRight), AxisFoot(Apex)});
    d.Line(P1, E1);
    d.Line(P1, B1);
    Hexagons();
    d.Line(P1, C1);
    d.Line(P1, D1);
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
    Line(AxisFoot(BaseRight), A2());
    d.Line(HiddenPen, P1, F1);
    d.Line(P1, A1);
    Line(P2(), E2());
    Line(P2(), D2());
    Line(P2(), d.At(OutlineC));
    Line(P2(), d.At(OutlineB));
}

// ------------------------------------------------------------------ steps
// Step 0: the cone and the pyramid in two views, the axis and the light.
void GivenSolids() {
    SetCaption(Title);
    ComputePoints();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{490, 230});
    LightRaySign();
    Select(OutlinePen);
    ConeAndPyramid();
    ConeCentreLines();
    Dots(BuildPen, ColorBrush(White),
         {d.At(F1), d.At(A1), d.At(C1), d.At(D1), d.At(E1), d.At(B1), d.At(P1), d.At(K1), K2(), P2(), F2(), A2(),
          d.At(B2), d.At(C2), D2(), E2()},
         2.5);
    SelectTextColour(BlackText);
    DrawingLabels(-21, -12);
    Text16_11Page1();
}

// Step 1: the apex's shadow (K*)1 on the horizontal plane.
void ShadowOfApex() {
    Line(RayPen, K2(), AxisFoot(KStar));
    d.Line(K1, KStar);
    Line(LinkPen, d.At(KStar), AxisFoot(KStar));
    Dots(BuildPen, ColorBrush(White), {d.At(K1), K2(), AxisFoot(KStar), d.At(KStar)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(KStar), -2, 4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(d.At(KStar), 14, 13, "1")});
}

// Step 2: the contour of the cone's shadow on the horizontal plane.
void TangentsToBase() {
    d.Line(BuildPen, KStar, Touch1);
    d.Line(KStar, Touch2);
    d.Dots(BuildPen, ColorBrush(White), {KStar, Touch1, Touch2}, 2.5);
}

// Step 3: the generators that bound the own shadow, in the plan.
void ShadowContourOfCone() {
    d.Line(BuildPen, Touch1, K1);
    d.Line(Touch2, K1);
    d.Dots(BuildPen, ColorBrush(White), {Touch1, Touch2, K1}, 2.5);
}

// Step 4: the same generators in the frontal view.
void OwnShadowGenerators() {
    Line(LinkPen, d.At(Touch1), AxisFoot(Touch1));
    Line(HiddenPen, K2(), AxisFoot(Touch2));
    Line(BuildPen, AxisFoot(Touch1), K2());
    Dots(BuildPen, ColorBrush(White), {d.At(Touch1), AxisFoot(Touch1), K2()}, 2.5);
}

// Step 5: the cone's own shadow; the rays and links of steps 1 and 4 and
// the label of step 1 are wiped, what they crossed is drawn again.
void ApexLabelCleared() {
    WhiteRectPx(MovedBy(d.At(KStar), -2, 4), MovedBy(d.At(KStar), 28, 24));
    Line(d.At(Touch1), AxisFoot(Touch1));
    Line(K2(), AxisFoot(KStar));
    d.Line(K1, KStar);
    Line(d.At(KStar), AxisFoot(KStar));
    Dots({d.At(Touch1), AxisFoot(Touch1), d.At(Touch2), AxisFoot(KStar)}, 2.5);
    PolygonOf(AxisPen, OwnBrush, {K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnShadowPie();
    Select(OutlinePen);
    ConeBaseCircle();
    Path({K2(), AxisFoot(BaseRight), AxisFoot(Apex)});
    Line(AxisPen, MovedByPixels(F2(), 2, 0), d.At(Pt{490, 230}));
    CentreLinesThroughK1();
    d.Line(OutlinePen, P1, D1);  // crossed by the wiped ray, and under the ray K'K*
    d.Line(RayPen, K1, KStar);
    Dots(BuildPen, ColorBrush(White), {d.At(KStar), K2(), d.At(K1)}, 2.5);
    // What the wiped ray and link crossed: the pyramid's frontal view and
    // the label of B'', the edges from P' and the tangents in the plan.
    FrontalPyramid();
    d.Line(OutlinePen, P1, E1);
    d.Line(P1, B1);
    d.Line(P1, C1);
    d.Line(HiddenPen, P1, F1);
    d.Line(P1, A1);
    d.Line(BuildPen, KStar, Touch2);
    d.Line(KStar, Touch1);
    Dots(BuildPen, ColorBrush(White),
         {d.At(P1), d.At(E1), d.At(B1), d.At(C1), d.At(D1), d.At(F1), d.At(A1), F2(), A2(), d.At(B2), d.At(C2), D2(),
          E2(), P2(), d.At(KStar)},
         2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(B2), -21, -11, "B''")});
}

// Step 6: the shadow of D, imaginary on the horizontal plane, real on the
// frontal one; the caption shows the numbers of the construction.
void ImaginaryShadowOfD() {
    Line(RayPen, D2(), AxisFoot(DImag));
    d.Line(D1, DImag);
    Line(LinkPen, d.At(DImag), AxisFoot(DImag));
    Line(d.At(DImag), D2Star());
    Dots(BuildPen, ColorBrush(White), {d.At(DImag), AxisFoot(DImag), D2(), D2Star()}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(DImag), -2, -23, "(D*)"), LabelNear(D2Star(), -3, -22, "D*")});
    LabelsIn(BlackText, 12, Times, Regular,
             {LabelNear(d.At(DImag), 14.5, -13, "1"), LabelNear(D2Star(), 10, -13, "2")});
    SetCaption(FormatString("%s   %s", Title, ill16_11::FormatCaption().c_str()).c_str());
}

// Steps 7 and 8: the shadows of C and B on the horizontal plane.
void ShadowOfC() {
    Line(RayPen, d.At(C2), AxisFoot(CStar));
    d.Line(C1, CStar);
    Line(LinkPen, d.At(CStar), AxisFoot(CStar));
    d.Dots(BuildPen, ColorBrush(White), {CStar, C2, C1}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(CStar), 8, -7, "C*")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(d.At(CStar), 18, 3, "1")});
}

void ShadowOfB() {
    Line(RayPen, d.At(B2), AxisFoot(BStar));
    d.Line(B1, BStar);
    Line(LinkPen, d.At(BStar), AxisFoot(BStar));
    d.Dots(BuildPen, ColorBrush(White), {BStar, B2}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(BStar), 8, -7, "B*")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(d.At(BStar), 18, 3, "1")});
}

// Steps 9-12: the shadows of the pyramid's edges on both planes.
void PyramidShadowOnP1() {
    Path(EdgeShadowPen, {d.At(A1), MovedBy(d.At(BStar), -1, 0), MovedBy(d.At(CStar), -1, 0), d.At(DImag)});
    d.Dots(BuildPen, ColorBrush(White), {A1, BStar, CStar, DImag}, 2.5);
}

void BreakOfCD() {
    Line(EdgeShadowPen, AxisFoot(BreakCD), D2Star());
    Dots(BuildPen, ColorBrush(White), {D2Star(), AxisFoot(BreakCD)}, 2.5);
}

void ShadowOfPD() {
    d.Line(EdgeShadowPen, P1, DImag);
    d.Dots(BuildPen, ColorBrush(White), {P1, DImag}, 2.5);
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
    d.Line(AxisPen, d.Stored(AxisStart), Pt{490, 230});
    LightRaySign();
    Select(OutlinePen);
    Select(ColorBrush(White));
    ConeAndPyramid();
    Line(K2(), AxisFoot(Touch2));
    ConeCentreLines();
    d.Line(RayPen, K1, KStar);
    Path(EdgeShadowPen, {d.At(A1), MovedBy(d.At(BStar), -1, 0), MovedBy(d.At(CStar), -1, 0), AxisFoot(BreakCD),
                         D2Star(), d.At(FrontBreak)});
    Line(AxisFoot(BreakPD), d.At(P1));
    d.Line(BuildPen, KStar, Touch1);
    d.Line(KStar, Touch2);
    d.Dots(BuildPen, ColorBrush(White), {BStar, CStar, P1}, 2.5);
    DrawingLabels(-20, -8);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(BStar), 8, -7, "B*"), LabelNear(d.At(CStar), 8, -7, "C*"),
              LabelNear(D2Star(), -3, -21, "D*"), LabelNear(d.At(KStar), 4, -4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular,
             {LabelNear(d.At(BStar), 18, 3, "1"), LabelNear(d.At(CStar), 18, 3, "1"), LabelNear(D2Star(), 10, -12, "2"),
              LabelNear(d.At(KStar), 20, 5, "1")});
    Text16_11Page1();
}

// Step 14: the shadows of the edges PC and PB.
void EdgeShadowsFromP() {
    d.Line(EdgeShadowPen, P1, CStar);
    d.Line(P1, BStar);
    d.Dots(BuildPen, ColorBrush(White), {BStar, CStar, P1}, 2.5);
}

// Step 15: the points 1 and 2 where the cone's shadow crosses the edge PA.
void Points1And2() {
    Line(AxisPen, d.At(Two1), MovedBy(d.At(Two1), -65, 0));
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(d.At(One1), 1, 0), MovedBy(d.At(Two1), 1, 0)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(d.At(One1), 8, -12, "1'"), LabelNear(d.At(Two1), -60, -17, "2'")});
    Text16_11Page2();
}

// Step 16: where the shadow's contour crosses the shadows of PC and PB, in
// the thin red pen on the red brush step 15 left.
void ReverseRayPoints() {
    Select(RayPen);
    Dots({MovedBy(d.At(OnPC1), 1, 0), MovedBy(d.At(OnPC2), 1, 0), MovedBy(d.At(OnPB1), 1, 0),
          MovedBy(d.At(OnPB2), 1, 0)},
         2);
}

// Steps 17 and 18: the reverse rays to the edges PB and PC; step 17 draws
// in the thin red pen of step 16.
void ReverseRaysToPB() {
    d.Line(OnPB1, EdgePB1);
    d.Line(OnPB2, EdgePB2);
    d.Dots(BuildPen, ColorBrush(White), {EdgePB1, EdgePB2}, 2.5);
}

void ReverseRaysToPC() {
    d.Line(RayPen, OnPC1, EdgePC1);
    d.Line(OnPC2, EdgePC2);
    d.Dots(BuildPen, ColorBrush(White), {EdgePC1, EdgePC2}, 2.5);
}

// Steps 19-21: the shadow of the apex on the face PCD; step 20 draws in the
// pen and brush of step 19.
void ShadowMeetsCD() {
    d.Line(EdgeShadowPen, P1, OnCD);
    d.Dots(ThinPen(Red), ColorBrush(Red), {KStar, OnCD}, 2);
}

void CarriedOntoCD() {
    d.Line(OnCD, EdgeCD);
    Dot(MovedBy(d.At(EdgeCD), 1, 0), 2);
}

void ShadowOnFace() {
    d.Line(BuildPen, EdgeCD, P1);
    Dots(BuildPen, ColorBrush(White), {MovedBy(d.At(KOnFace), 1, 0)}, 2.5);
}

// Step 22: the contour of the cone's shadow on the pyramid in the plan;
// the face PAB is not seen from above.
void PointsOnPB() {
    d.Line(DottedPen(Blue), One1, EdgePB1);
    d.Line(Two1, EdgePB2);
    d.Line(BuildPen, EdgePC1, EdgePB1);
    d.Line(EdgePC2, EdgePB2);
    d.Line(EdgePC1, KOnFace);
    d.Line(EdgePC2, KOnFace);
    Text16_11Page3();
}

// Step 23: link lines up to the frontal view.
void LinksToFrontView() {
    Select(LinkPen);
    Line(AxisFoot(One1), MovedBy(AxisFoot(One1), 0, 15));
    Line(AxisFoot(Two1), MovedBy(AxisFoot(Two1), 0, 15));
    Line(d.At(FrontPB1), MovedBy(d.At(FrontPB1), 0, 25));
    Line(d.At(FrontPC1), MovedBy(d.At(FrontPC1), 0, 30));
    Line(d.At(FrontPC2), MovedBy(d.At(FrontPC2), 0, 25));
    Line(d.At(FrontPB2), MovedBy(d.At(FrontPB2), 0, 25));
    Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    Dots(BuildPen, ColorBrush(White),
         {MovedBy(d.At(FrontPB1), 1, 0), d.At(FrontPC1), d.At(FrontPC2), MovedBy(d.At(FrontPB2), 1, 0)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(AxisFoot(One1), -15, 3, "1''"), LabelNear(AxisFoot(Two1), -15, 3, "2''")});
}

// Step 24: the contour in the frontal view, in the thin blue pen of the
// marks of step 23; behind the cone it is hidden.
void ShadowInFrontView() {
    Path({AxisFoot(One1), d.At(FrontPB1), d.At(FrontPC1)});
    d.Line(FrontPC2, OutlineHid);
    Path(DottedPen(Blue), {d.At(OutlineHid), d.At(FrontPB2), AxisFoot(Two1)});
    Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    Dots(BuildPen, ColorBrush(White),
         {MovedBy(d.At(FrontPB1), 1, 0), d.At(FrontPC1), d.At(FrontPC2), MovedBy(d.At(FrontPB2), 1, 0)}, 2.5);
}

// The three cast shadows: the cone's on the pyramid (frontal view), the
// pyramid's on both planes, the cone's in the plan.
void CastShadows() {
    PolygonOf(AxisPen, CastBrush,
              {AxisFoot(One1), d.At(FrontPB1), d.At(FrontPC1), d.At(FrontPC2), d.At(OutlineHid), AxisFoot(BaseRight)});
    PolygonOf({d.At(P1), AxisFoot(BreakPD), F2(), d.At(FrontBreak), D2Star(), AxisFoot(BreakCD), d.At(CStar),
               d.At(BStar), d.At(A1), d.At(F1), d.At(E1)});
    d.Polygon({Touch2, Touch1, OnPBT1, EdgePB1, EdgePC1, KOnFace, EdgePC2, EdgePB2, OnPBT2});
}

// The red marks of the construction on the pyramid, steps 25 and 26, in
// the thin red pen and the red brush.
void FoundPoints() {
    Select(ColorBrush(Red));
    Dots({AxisFoot(One1), d.At(KStar), d.At(OnCD), MovedBy(d.At(EdgeCD), 1, 0)}, 2);
    d.Dots({One1, Two1}, 2.5);
    Dots({MovedBy(d.At(OnPC1), 1, 0), MovedBy(d.At(OnPC2), 1, 0), MovedBy(d.At(OnPB1), 1, 0),
          MovedBy(d.At(OnPB2), 1, 0)},
         2);
    Dots({AxisFoot(One1), AxisFoot(Two1)}, 2.5);
}

// Step 25: the cast shadows filled over the construction.
void CastAndOwnFilled() {
    CastShadows();
    Select(OwnBrush);
    OwnShadowPie();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{500, 230});
    Select(OutlinePen);
    DrawArc(CurveBox::AboutDesign({X[K1], Y[K1]}, R, R), d.At(Touch1), d.At(Touch2));
    d.Line(B1, P1);
    d.Line(C1, P1);
    d.Line(B2, OutlineB);
    d.Line(C2, OutlineC);
    d.Line(E1, P1);
    d.Path({E1, F1, A1});
    d.Line(EdgeShadowPen, P1, BStar);
    d.Line(P1, CStar);
    d.Line(P1, OnCD);
    d.Line(BuildPen, Touch1, KStar);
    d.Line(Touch2, KStar);
    Line(HiddenPen, P2(), D2());
    Line(P2(), E2());
    Select(LinkPen);
    Line(d.At(FrontPB1), MovedBy(d.At(FrontPB1), 0, 25));
    Line(d.At(FrontPC1), MovedBy(d.At(FrontPC1), 0, 30));
    Line(d.At(FrontPC2), MovedBy(d.At(FrontPC2), 0, 25));
    d.Line(RayPen, EdgeCD, OnCD);
    d.Line(K1, KStar);
    d.Line(OnPC1, EdgePC1);
    d.Line(OnPC2, EdgePC2);
    FoundPoints();
    CentreLinesThroughK1();
    Dots(BuildPen, ColorBrush(White),
         {MovedBy(d.At(FrontPB1), 1, 0), d.At(FrontPC1), d.At(FrontPC2), d.At(BStar), d.At(CStar), d.At(EdgePB1),
          d.At(EdgePB2), d.At(EdgePC1), d.At(EdgePC2), MovedBy(d.At(KOnFace), 1, 0), D2Star()},
         2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(E1), 2, -17, "E'"), LabelNear(F2(), -8, 4, "F''"), LabelNear(d.At(KStar), 4, -4, "(K*)")});
    LabelsIn(BlackText, 12, Times, Regular, {LabelNear(d.At(KStar), 20, 5, "1")});
}

// The pyramid's own shadow: both hexagons in the grey brush.
void OwnHexagons() {
    PolygonOf(OutlinePen, OwnBrush, {d.At(E1), d.At(F1), d.At(A1), d.At(B1), d.At(C1), d.At(D1)});
    PolygonOf({E2(), F2(), A2(), d.At(B2), d.At(C2), D2()});
}

// Step 26: the pyramid's own shadow.
void OwnHexagonsFilled() {
    OwnHexagons();
    d.Line(HiddenPen, P1, F1);
    d.Line(P1, A1);
    Line(P2(), E2());
    Line(P2(), D2());
    d.Line(BuildPen, Touch1, KStar);
    d.Line(EdgeShadowPen, P1, BStar);
    d.Line(RayPen, OnCD, EdgeCD);
    d.Line(EdgePB1, OnPB1);
    FoundPoints();
    d.Dots(BuildPen, ColorBrush(White), {BStar, P1, EdgePB1}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(F1), -20, 2, "F'"), LabelNear(d.At(C1), 7, -1, "C'")});
}

// Step 27: the final picture, every shadow filled, with the three pages.
void FinalPicture() {
    ClearScreen();
    CastShadows();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{500, 230});
    Select(OwnBrush);
    OwnShadowPie();
    PolygonOf({K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnHexagons();
    d.Line(P1, B1);
    d.Line(P1, E1);
    d.Line(P1, C1);
    d.Line(P1, D1);
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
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

std::string ill16_11::FormatCaption() {
    return FormatString("x24=%f y24=%f x17=%f y0=%f", X[DImag], Y[DImag], X[DStar2], Y[AxisStart]);
}

void Illustration16_11() { RunStep(Steps); }
