// Illustration 16.11: the shadow that a cone casts on a pyramid, found by
// reverse rays.  A right cone stands on the horizontal plane; beside it a
// hexagonal pyramid rests on its lateral face PFA.  The steps from
// GivenSolids to BreakOfPD build the cone's own shadow and the shadows of
// both solids on the planes of projection, ShadowsRedrawn redraws them
// clean, the steps from EdgeShadowsFromP to ShadowInFrontView find where
// the cone's shadow meets the pyramid's edges and carry those points back
// and up to the frontal view, CastAndOwnFilled and OwnHexagonsFilled fill
// the shadows and FinalPicture shows the final picture.
#include "chapters/ch16/ch16_11.h"
#include "kit/fixed_on_screen.h"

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
    K1,        // K', centre of the cone's base; its z the height of K''
    BaseLeft,  // the ends of the base in the frontal view, on the axis
    BaseRight,
    P1,  // P'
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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

constexpr const char* Title = "    16.11   Тень  конуса  на  пирамиде";
// The height of the axis X.
constexpr double AxisY = 230;
constexpr double R = 77;  // the cone's base radius, 70 times the scale 1.1

// The feet of entries on the axis and the frontal projections.
Pt AxisFoot(int k) { return {P[k].x, P[AxisStart].y}; }
Pt K2() { return {P[K1].x, P[K1].z}; }
Pt P2() { return AxisFoot(P1); }
Pt F2() { return AxisFoot(F1); }
Pt A2() { return AxisFoot(A1); }
Pt E2() { return {P[E1].x, P[B2].y}; }
Pt D2() { return {P[D1].x, P[C2].y}; }
Pt D2Star() { return {P[DStar2].x, P[DImag].y}; }

// Where the frontal ray (slope +1) through the design point f meets the
// axis; the shadow on the horizontal plane of the point of plan h.
void ShadowOnPlan(int into, Pt f, Pt h) {
    const Pt x = Meet(f, 1, AxisFoot(AxisStart), 0);
    d.Set(into, x.x, h.y - (x.x - h.x));
}

// The givens (design units; the figure's measures at the scale
// FigureScale): the axis X from its start; the light's sign; the cone's
// base clear of the sign by this much to the right and of the axis by this
// much in plan, the apex this high.  The pyramid: its apex P left of the
// base's centre by this share of the radius, and in plan between the axis
// and the centre with these weights; E' this many radii right of the
// centre; B' this many radii from E' at this angle (the figure takes both
// of B''s coordinates from the x of E'); the corners F', A', C', D' as the
// figure places them, the heights of B'' and C''.  The figure places the
// first tangency of the shadow a unit left of the computed point.
constexpr double FigureScale = 1.1;
constexpr double AxisStartX = 20;
constexpr Pt SignHigh = {60, 190}, SignLow = {20, 270};
constexpr double ConeRightOfSign = 30, BaseClearOfAxis = 140 * FigureScale, ApexHeight = 190 * FigureScale;
constexpr double PyramidApexLeft = 0.4, AxisWeight = 0.66, CentreWeight = 0.34;
constexpr double ERightOfCentre = 2.4, BFromE = 1.5, BAngleDegrees = 120;
constexpr Pt CornerF = {365, 368}, CornerA = {338, 430}, CornerC = {279, 409}, CornerD = {309, 340};
constexpr double BHeight = 89.6, CHeight = 147.2;
constexpr double FirstTouchLeft = 1;

void ComputePoints() {
    d.Set(AxisStart, AxisStartX, AxisY);
    d.Set(Sign1, SignHigh);
    d.Set(Sign2, SignLow);
    d.Set(K1, P[Sign1].x + R + ConeRightOfSign, AxisY + R + BaseClearOfAxis);
    d.Set(BaseLeft, P[K1].x - R, AxisY);
    P[K1].z = AxisY - ApexHeight;
    d.Set(BaseRight, P[K1].x + R, AxisY);
    d.Set(P1, P[K1].x - PyramidApexLeft * R, AxisWeight * AxisY + CentreWeight * P[K1].y);
    d.Set(E1, P[K1].x + ERightOfCentre * R, P[P1].y);
    d.Set(B1, P[E1].x + BFromE * R * std::cos(Radians(BAngleDegrees)),
          P[E1].x + BFromE * R * std::sin(Radians(BAngleDegrees)));
    d.Set(F1, CornerF);
    d.Set(A1, CornerA);
    d.Set(C1, CornerC);
    d.Set(D1, CornerD);
    d.Set(B2, P[B1].x, AxisY - BHeight);
    d.Set(C2, P[C1].x, AxisY - CHeight);

    const Pt k2 = K2(), p2 = AxisFoot(P1), c2 = d.Stored(C2), b2 = d.Stored(B2), d2 = {P[D1].x, P[C2].y};
    const double outline = Slope(k2, AxisFoot(BaseRight));
    d.Set(OutlineC, Meet(p2, Slope(p2, c2), k2, outline));
    d.Set(OutlineB, Meet(p2, Slope(p2, b2), k2, outline));
    ShadowOnPlan(KStar, k2, d.Stored(K1));
    const Crossings shadowTouches = CircleTangentsFromPoint(d.Stored(K1), R, d.Stored(KStar));
    d.Set(Touch1, shadowTouches.a.x - FirstTouchLeft, shadowTouches.a.y);
    d.Set(Touch2, shadowTouches.b);
    ShadowOnPlan(DImag, d2, d.Stored(D1));
    d.Set(DStar2, P[DImag].x - (AxisY - P[DImag].y), P[DImag].y);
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
    d.Set(FrontPB1, P[EdgePB1].x, AxisY + fpb * (P[EdgePB1].x - p2.x));
    d.Set(FrontPB2, P[EdgePB2].x, AxisY + fpb * (P[EdgePB2].x - p2.x));
    d.Set(FrontPC1, P[EdgePC1].x, AxisY + fpc * (P[EdgePC1].x - p2.x));
    d.Set(FrontPC2, P[EdgePC2].x, AxisY + fpc * (P[EdgePC2].x - p2.x));
    d.Set(OutlineHid, Meet(d.Stored(FrontPC2), d.Slope(FrontPC2, FrontPB2), k2, outline));
    const Pt f2 = AxisFoot(F1), e2 = {P[E1].x, P[B2].y}, d2s = {P[DStar2].x, P[DImag].y};
    d.Set(FrontBreak, Meet(f2, Slope(f2, e2), AxisFoot(BreakPD), Slope(AxisFoot(BreakPD), d2s)));
}

// ------------------------------------------------------ recurring figures
void ConeBaseCircle() { d.Circle(K1, R); }

void OwnShadowPie() { d.Pie(d.Stored(K1), R, d.Stored(Touch1), d.Stored(Touch2), BoxCut::AtDesignSums); }

void LightRaySign() {
    d.Line(ThickPen(Red), Pt{60, AxisY}, Pt{20, 190});
    d.Line(Pt{60, AxisY}, d.Stored(Sign2));
}

// The vertical and horizontal centre lines through K' (the third is the
// cone's axis in the frontal view).
void CentreLinesThroughK1() {
    d.Line(CentrePen, Pt{P[K1].x, P[K1].y + R + 5}, Pt{P[K1].x, P[K1].y - R - 5});
    d.Line(Pt{P[K1].x + R + 5, P[K1].y}, Pt{P[K1].x - R - 5, P[K1].y});
}

void ConeCentreLines() {
    CentreLinesThroughK1();
    d.Line({AxisFoot(K1), 0, 5}, {K2(), 0, 0});
}

void Hexagons() {
    d.Path({E1, F1, A1, B1, C1, D1, E1});
    d.Path({F2(), A2(), d.Stored(B2), d.Stored(C2), D2(), E2(), F2()});
}

// The pyramid's frontal view in the thick blue pen, its hidden edges dashed.
void FrontalPyramid() {
    d.Path(OutlinePen, {F2(), A2(), d.Stored(B2), d.Stored(C2), D2(), E2(), F2()});
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
    d.Line(HiddenPen, P2(), E2());
    d.Line(P2(), D2());
    d.Line(P2(), d.Stored(OutlineC));
    d.Line(P2(), d.Stored(OutlineB));
}

// The labels of the drawing, as the first step writes them; the clean redraw moves
// two of them (P' and F'').
void DrawingLabels(double pdx, double f2dx) {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Pt{P[Sign2].x, P[Sign1].y}, 2, -17, "s''"}, {d.Stored(Sign2), 2, -2, "s'"}});
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic,
             {{d.Stored(K1), -20, 4, "K'"},
              {K2(), -27, -8, "K''"},
              {d.Stored(P1), pdx, -8, "P'"},
              {P2(), -12, 4, "P''"},
              {d.Stored(A1), 5, -4, "A'"},
              {d.Stored(B1), -6, 4, "B'"},
              {d.Stored(C1), 7, -1, "C'"},
              {d.Stored(D1), -5, -18, "D'"},
              {d.Stored(E1), 2, -17, "E'"},
              {d.Stored(F1), -20, 2, "F'"},
              {A2(), -27, -16, "A''"},
              {d.Stored(B2), -21, -11, "B''"},
              {d.Stored(C2), -10, -18, "C''"},
              {D2(), -8, -19, "D''"},
              {E2(), 4, -7, "E''"},
              {F2(), f2dx, 4, "F''"}});
}

// The cone and the pyramid in both views, in the pen in force, the hidden
// edge P1-F1 in HiddenPen (which the edges after it keep).
void ConeAndPyramid() {
    ConeBaseCircle();
    d.Path({AxisFoot(BaseLeft), K2(), AxisFoot(BaseRight), AxisFoot(BaseLeft)});
    d.Line(P1, E1);
    d.Line(P1, B1);
    Hexagons();
    d.Line(P1, C1);
    d.Line(P1, D1);
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
    d.Line(AxisFoot(BaseRight), A2());
    d.Line(HiddenPen, P1, F1);
    d.Line(P1, A1);
    d.Line(P2(), E2());
    d.Line(P2(), D2());
    d.Line(P2(), d.Stored(OutlineC));
    d.Line(P2(), d.Stored(OutlineB));
}

// ------------------------------------------------------------------ steps
// The cone and the pyramid in two views, the axis and the light.
void GivenSolids() {
    SetCaption(Title);
    ComputePoints();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{490, AxisY});
    LightRaySign();
    Select(OutlinePen);
    ConeAndPyramid();
    ConeCentreLines();
    d.Dots(BuildPen, ColorBrush(White),
           {d.Stored(F1), d.Stored(A1), d.Stored(C1), d.Stored(D1), d.Stored(E1), d.Stored(B1), d.Stored(P1),
            d.Stored(K1), K2(), P2(), F2(), A2(), d.Stored(B2), d.Stored(C2), D2(), E2()},
           2.5);
    SelectTextColour(BlackText);
    DrawingLabels(-21, -12);
    Text16_11Page1();
}

// The apex's shadow (K*)1 on the horizontal plane.
void ShadowOfApex() {
    d.Line(RayPen, K2(), AxisFoot(KStar));
    d.Line(K1, KStar);
    d.Line(LinkPen, d.Stored(KStar), AxisFoot(KStar));
    d.Dots(BuildPen, ColorBrush(White), {d.Stored(K1), K2(), AxisFoot(KStar), d.Stored(KStar)}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(KStar), -2, 4, "(K*)"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular, {{d.Stored(KStar), 14, 13, "1"}});
}

// The contour of the cone's shadow on the horizontal plane.
void TangentsToBase() {
    d.Line(BuildPen, KStar, Touch1);
    d.Line(KStar, Touch2);
    d.Dots(BuildPen, ColorBrush(White), {KStar, Touch1, Touch2}, 2.5);
}

// The generators that bound the own shadow, in the plan.
void ShadowContourOfCone() {
    d.Line(BuildPen, Touch1, K1);
    d.Line(Touch2, K1);
    d.Dots(BuildPen, ColorBrush(White), {Touch1, Touch2, K1}, 2.5);
}

// The same generators in the frontal view.
void OwnShadowGenerators() {
    d.Line(LinkPen, d.Stored(Touch1), AxisFoot(Touch1));
    d.Line(HiddenPen, K2(), AxisFoot(Touch2));
    d.Line(BuildPen, AxisFoot(Touch1), K2());
    d.Dots(BuildPen, ColorBrush(White), {d.Stored(Touch1), AxisFoot(Touch1), K2()}, 2.5);
}

// The cone's own shadow; the rays and links of ShadowOfApex and
// OwnShadowGenerators and the label of ShadowOfApex are wiped, what they crossed is drawn again.
void ApexLabelCleared() {
    d.WhiteBox({KStar, -2, 4}, {KStar, 28, 24});
    d.Line(d.Stored(Touch1), AxisFoot(Touch1));
    d.Line(K2(), AxisFoot(KStar));
    d.Line(K1, KStar);
    d.Line(d.Stored(KStar), AxisFoot(KStar));
    d.Dots({d.Stored(Touch1), AxisFoot(Touch1), d.Stored(Touch2), AxisFoot(KStar)}, 2.5);
    d.Polygon(AxisPen, OwnBrush, {K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnShadowPie();
    Select(OutlinePen);
    ConeBaseCircle();
    d.Path({K2(), AxisFoot(BaseRight), AxisFoot(BaseLeft)});
    // The axis again from just right of F'', clear of its mark.
    Select(AxisPen);
    LineBetweenViews(MovedOnScreen(d, {2, 0}), F2(), d, Pt{490, AxisY});
    CentreLinesThroughK1();
    d.Line(OutlinePen, P1, D1);  // crossed by the wiped ray, and under the ray K'K*
    d.Line(RayPen, K1, KStar);
    d.Dots(BuildPen, ColorBrush(White), {d.Stored(KStar), K2(), d.Stored(K1)}, 2.5);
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
    d.Dots(BuildPen, ColorBrush(White),
           {d.Stored(P1), d.Stored(E1), d.Stored(B1), d.Stored(C1), d.Stored(D1), d.Stored(F1), d.Stored(A1), F2(),
            A2(), d.Stored(B2), d.Stored(C2), D2(), E2(), P2(), d.Stored(KStar)},
           2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(B2), -21, -11, "B''"}});
}

// The shadow of D, imaginary on the horizontal plane, real on the
// frontal one; the caption shows the numbers of the construction.
void ImaginaryShadowOfD() {
    d.Line(RayPen, D2(), AxisFoot(DImag));
    d.Line(D1, DImag);
    d.Line(LinkPen, d.Stored(DImag), AxisFoot(DImag));
    d.Line(d.Stored(DImag), D2Star());
    d.Dots(BuildPen, ColorBrush(White), {d.Stored(DImag), AxisFoot(DImag), D2(), D2Star()}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(DImag), -2, -23, "(D*)"}, {D2Star(), -3, -22, "D*"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular, {{d.Stored(DImag), 14.5, -13, "1"}, {D2Star(), 10, -13, "2"}});
    SetCaption(FormatString("%s   %s", Title, cone_shadow_on_pyramid::FormatCaption().c_str()).c_str());
}

// ShadowOfC and ShadowOfB: the shadows of C and B on the horizontal plane.
void ShadowOfC() {
    d.Line(RayPen, d.Stored(C2), AxisFoot(CStar));
    d.Line(C1, CStar);
    d.Line(LinkPen, d.Stored(CStar), AxisFoot(CStar));
    d.Dots(BuildPen, ColorBrush(White), {CStar, C2, C1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(CStar), 8, -7, "C*"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular, {{d.Stored(CStar), 18, 3, "1"}});
}

void ShadowOfB() {
    d.Line(RayPen, d.Stored(B2), AxisFoot(BStar));
    d.Line(B1, BStar);
    d.Line(LinkPen, d.Stored(BStar), AxisFoot(BStar));
    d.Dots(BuildPen, ColorBrush(White), {BStar, B2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(BStar), 8, -7, "B*"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular, {{d.Stored(BStar), 18, 3, "1"}});
}

// The steps from PyramidShadowOnP1 to BreakOfPD: the shadows of the
// pyramid's edges on both planes.
void PyramidShadowOnP1() {
    d.Path(EdgeShadowPen, {{A1, 0, 0}, {BStar, -1, 0}, {CStar, -1, 0}, {DImag, 0, 0}});
    d.Dots(BuildPen, ColorBrush(White), {A1, BStar, CStar, DImag}, 2.5);
}

void BreakOfCD() {
    d.Line(EdgeShadowPen, AxisFoot(BreakCD), D2Star());
    d.Dots(BuildPen, ColorBrush(White), {D2Star(), AxisFoot(BreakCD)}, 2.5);
}

void ShadowOfPD() {
    d.Line(EdgeShadowPen, P1, DImag);
    d.Dots(BuildPen, ColorBrush(White), {P1, DImag}, 2.5);
}

void BreakOfPD() {
    d.Line(EdgeShadowPen, AxisFoot(BreakPD), D2Star());
    d.Dots(BuildPen, ColorBrush(White), {AxisFoot(BreakPD), D2Star()}, 2.5);
}

// The drawing again with the shadows on the planes.
void ShadowsRedrawn() {
    ClearScreen();
    d.Polygon(AxisPen, OwnBrush, {K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnShadowPie();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{490, AxisY});
    LightRaySign();
    Select(OutlinePen);
    Select(ColorBrush(White));
    ConeAndPyramid();
    d.Line(K2(), AxisFoot(Touch2));
    ConeCentreLines();
    d.Line(RayPen, K1, KStar);
    d.Path(
        EdgeShadowPen,
        {{A1, 0, 0}, {BStar, -1, 0}, {CStar, -1, 0}, {AxisFoot(BreakCD), 0, 0}, {D2Star(), 0, 0}, {FrontBreak, 0, 0}});
    d.Line(AxisFoot(BreakPD), d.Stored(P1));
    d.Line(BuildPen, KStar, Touch1);
    d.Line(KStar, Touch2);
    d.Dots(BuildPen, ColorBrush(White), {BStar, CStar, P1}, 2.5);
    DrawingLabels(-20, -8);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic,
             {{d.Stored(BStar), 8, -7, "B*"},
              {d.Stored(CStar), 8, -7, "C*"},
              {D2Star(), -3, -21, "D*"},
              {d.Stored(KStar), 4, -4, "(K*)"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular,
             {{d.Stored(BStar), 18, 3, "1"},
              {d.Stored(CStar), 18, 3, "1"},
              {D2Star(), 10, -12, "2"},
              {d.Stored(KStar), 20, 5, "1"}});
    Text16_11Page1();
}

// The shadows of the edges PC and PB.
void EdgeShadowsFromP() {
    d.Line(EdgeShadowPen, P1, CStar);
    d.Line(P1, BStar);
    d.Dots(BuildPen, ColorBrush(White), {BStar, CStar, P1}, 2.5);
}

// The points 1 and 2 where the cone's shadow crosses the edge PA.
void Points1And2() {
    d.Line(AxisPen, {Two1, 0, 0}, {Two1, -65, 0});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{One1, 1, 0}, {Two1, 1, 0}}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{d.Stored(One1), 8, -12, "1'"}, {d.Stored(Two1), -60, -17, "2'"}});
    Text16_11Page2();
}

// Where the shadow's contour crosses the shadows of PC and PB, in the thin
// red pen on the red brush Points1And2 left.
void ReverseRayPoints() { d.Dots(RayPen, NoBrush, {{OnPC1, 1, 0}, {OnPC2, 1, 0}, {OnPB1, 1, 0}, {OnPB2, 1, 0}}, 2); }

// ReverseRaysToPB and ReverseRaysToPC: the reverse rays to the edges PB and
// PC; ReverseRaysToPB draws in the thin red pen of ReverseRayPoints.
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

// The steps from ShadowMeetsCD to ShadowOnFace: the shadow of the apex on
// the face PCD; CarriedOntoCD draws in the pen and brush of ShadowMeetsCD.
void ShadowMeetsCD() {
    d.Line(EdgeShadowPen, P1, OnCD);
    d.Dots(ThinPen(Red), ColorBrush(Red), {KStar, OnCD}, 2);
}

void CarriedOntoCD() {
    d.Line(OnCD, EdgeCD);
    d.Dot({EdgeCD, 1, 0}, 2);
}

void ShadowOnFace() {
    d.Line(BuildPen, EdgeCD, P1);
    d.Dots(BuildPen, ColorBrush(White), {{KOnFace, 1, 0}}, 2.5);
}

// The contour of the cone's shadow on the pyramid in the plan;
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

// Link lines up to the frontal view.
void LinksToFrontView() {
    Select(LinkPen);
    d.Line({AxisFoot(One1), 0, 0}, {AxisFoot(One1), 0, 15});
    d.Line({AxisFoot(Two1), 0, 0}, {AxisFoot(Two1), 0, 15});
    d.Line({FrontPB1, 0, 0}, {FrontPB1, 0, 25});
    d.Line({FrontPC1, 0, 0}, {FrontPC1, 0, 30});
    d.Line({FrontPC2, 0, 0}, {FrontPC2, 0, 25});
    d.Line({FrontPB2, 0, 0}, {FrontPB2, 0, 25});
    d.Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    d.Dots(BuildPen, ColorBrush(White), {{FrontPB1, 1, 0}, {FrontPC1, 0, 0}, {FrontPC2, 0, 0}, {FrontPB2, 1, 0}}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisFoot(One1), -15, 3, "1''"}, {AxisFoot(Two1), -15, 3, "2''"}});
}

// The contour in the frontal view, in the thin blue pen of the marks of
// LinksToFrontView; behind the cone it is hidden.
void ShadowInFrontView() {
    d.Path({AxisFoot(One1), d.Stored(FrontPB1), d.Stored(FrontPC1)});
    d.Line(FrontPC2, OutlineHid);
    d.Path(DottedPen(Blue), {d.Stored(OutlineHid), d.Stored(FrontPB2), AxisFoot(Two1)});
    d.Dots(ThinPen(Red), ColorBrush(Red), {AxisFoot(One1), AxisFoot(Two1)}, 2.5);
    d.Dots(BuildPen, ColorBrush(White), {{FrontPB1, 1, 0}, {FrontPC1, 0, 0}, {FrontPC2, 0, 0}, {FrontPB2, 1, 0}}, 2.5);
}

// The three cast shadows: the cone's on the pyramid (frontal view), the
// pyramid's on both planes, the cone's in the plan.
void CastShadows() {
    d.Polygon(AxisPen, CastBrush,
              {AxisFoot(One1), d.Stored(FrontPB1), d.Stored(FrontPC1), d.Stored(FrontPC2), d.Stored(OutlineHid),
               AxisFoot(BaseRight)});
    d.Polygon({d.Stored(P1), AxisFoot(BreakPD), F2(), d.Stored(FrontBreak), D2Star(), AxisFoot(BreakCD),
               d.Stored(CStar), d.Stored(BStar), d.Stored(A1), d.Stored(F1), d.Stored(E1)});
    d.Polygon({Touch2, Touch1, OnPBT1, EdgePB1, EdgePC1, KOnFace, EdgePC2, EdgePB2, OnPBT2});
}

// The red marks of the construction on the pyramid, in CastAndOwnFilled
// and OwnHexagonsFilled, in
// the thin red pen and the red brush.
void FoundPoints() {
    d.Dots(RayPen, ColorBrush(Red), {{AxisFoot(One1), 0, 0}, {KStar, 0, 0}, {OnCD, 0, 0}, {EdgeCD, 1, 0}}, 2);
    d.Dots({One1, Two1}, 2.5);
    d.Dots(RayPen, NoBrush, {{OnPC1, 1, 0}, {OnPC2, 1, 0}, {OnPB1, 1, 0}, {OnPB2, 1, 0}}, 2);
    d.Dots({AxisFoot(One1), AxisFoot(Two1)}, 2.5);
}

// The cast shadows filled over the construction.
void CastAndOwnFilled() {
    CastShadows();
    Select(OwnBrush);
    OwnShadowPie();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{500, AxisY});
    Select(OutlinePen);
    d.Arc(d.Stored(K1), R, R, d.Stored(Touch1), d.Stored(Touch2), BoxCut::AtDesignSums);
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
    d.Line(HiddenPen, P2(), D2());
    d.Line(P2(), E2());
    Select(LinkPen);
    d.Line({FrontPB1, 0, 0}, {FrontPB1, 0, 25});
    d.Line({FrontPC1, 0, 0}, {FrontPC1, 0, 30});
    d.Line({FrontPC2, 0, 0}, {FrontPC2, 0, 25});
    d.Line(RayPen, EdgeCD, OnCD);
    d.Line(K1, KStar);
    d.Line(OnPC1, EdgePC1);
    d.Line(OnPC2, EdgePC2);
    FoundPoints();
    CentreLinesThroughK1();
    d.Dots(BuildPen, ColorBrush(White),
           {{FrontPB1, 1, 0},
            {FrontPC1, 0, 0},
            {FrontPC2, 0, 0},
            {BStar, 0, 0},
            {CStar, 0, 0},
            {EdgePB1, 0, 0},
            {EdgePB2, 0, 0},
            {EdgePC1, 0, 0},
            {EdgePC2, 0, 0},
            {KOnFace, 1, 0},
            {D2Star(), 0, 0}},
           2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(E1), 2, -17, "E'"}, {F2(), -8, 4, "F''"}, {d.Stored(KStar), 4, -4, "(K*)"}});
    SelectTextColour(BlackText);
    d.Labels(12, Times, Regular, {{d.Stored(KStar), 20, 5, "1"}});
}

// The pyramid's own shadow: both hexagons in the grey brush.
void OwnHexagons() {
    d.Polygon(OutlinePen, OwnBrush,
              {d.Stored(E1), d.Stored(F1), d.Stored(A1), d.Stored(B1), d.Stored(C1), d.Stored(D1)});
    d.Polygon({E2(), F2(), A2(), d.Stored(B2), d.Stored(C2), D2()});
}

// The pyramid's own shadow.
void OwnHexagonsFilled() {
    OwnHexagons();
    d.Line(HiddenPen, P1, F1);
    d.Line(P1, A1);
    d.Line(P2(), E2());
    d.Line(P2(), D2());
    d.Line(BuildPen, Touch1, KStar);
    d.Line(EdgeShadowPen, P1, BStar);
    d.Line(RayPen, OnCD, EdgeCD);
    d.Line(EdgePB1, OnPB1);
    FoundPoints();
    d.Dots(BuildPen, ColorBrush(White), {BStar, P1, EdgePB1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(F1), -20, 2, "F'"}, {d.Stored(C1), 7, -1, "C'"}});
}

// The final picture, every shadow filled, with the three pages.
void FinalPicture() {
    ClearScreen();
    CastShadows();
    d.Line(AxisPen, d.Stored(AxisStart), Pt{500, AxisY});
    Select(OwnBrush);
    OwnShadowPie();
    d.Polygon({K2(), AxisFoot(BaseRight), AxisFoot(Touch1)});
    OwnHexagons();
    d.Line(P1, B1);
    d.Line(P1, E1);
    d.Line(P1, C1);
    d.Line(P1, D1);
    d.Line(OutlineC, C2);
    d.Line(OutlineB, B2);
    d.Line(AxisFoot(BaseLeft), A2());
    d.Path({AxisFoot(BaseLeft), K2(), AxisFoot(BaseRight)});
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

std::string cone_shadow_on_pyramid::FormatCaption() {
    return FormatString("x24=%f y24=%f x17=%f y0=%f", P[DImag].x, P[DImag].y, P[DStar2].x, P[AxisStart].y);
}

void Illustration16_11() { RunStep(Steps); }
