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
#include <span>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
// A point's mark: a white dot ringed in BuildPen, of radius MarkRadius.
constexpr double MarkRadius = 2.5;
constexpr Brush MarkBrush = ColorBrush(White);
// The red dot of a point found on a ray.
constexpr Brush RayDotBrush = ColorBrush(Red);

// The givens (design units; the figure's measures at the scale
// FigureScale): the axis X at the height AxisY from its start; the light's
// sign; the cone's base radius, its base clear of the sign by this much to
// the right and of the axis by this much in plan, the apex this high.  The
// pyramid: its apex P left of the base's centre by this share of the
// radius, and in plan between the axis and the centre with these weights;
// E' this many radii right of the centre; B' this many radii from E' at
// this angle (the figure takes both of B''s coordinates from the x of E');
// the corners F', A', C', D' as the figure places them, the heights of B
// and C (E stands as high as B, D as high as C).  The figure places the
// first tangency of the shadow a unit left of the computed point.
constexpr double FigureScale = 1.1;
constexpr double AxisY = 230, AxisStartX = 20;
// The axis's end as the construction draws it, and as the filled pictures do.
constexpr double AxisEndX = 490, FilledAxisEndX = 500;
constexpr double SignTipX = 60, SignEndX = 20, SignEndOff = 40;
constexpr double R = 77;  // the cone's base radius, 70 at the scale
constexpr double ConeRightOfSign = 30, BaseClearOfAxis = 140 * FigureScale, ApexHeight = 190 * FigureScale;
constexpr double PyramidApexLeft = 0.4, AxisWeight = 0.66, CentreWeight = 0.34;
constexpr double ERightOfCentre = 2.4, BFromE = 1.5, BAngleDegrees = 120;
constexpr Pt CornerF = {365, 368}, CornerA = {338, 430}, CornerC = {279, 409}, CornerD = {309, 340};
constexpr double BHeight = 89.6, CHeight = 147.2;
constexpr double FirstTouchLeft = 1;

// The drawing's points, each one entry seen in the plan (x, y) and the
// front (x, z), the axis X at AxisY in both; a point on the horizontal
// plane stands on the axis in the front view.  The axis's start and the
// light's sign; the cone: K, its apex over the base's centre, the
// centre and the base's ends; the pyramid resting on its face PFA: its apex P (PApex, P being
// the table) and the hexagon's corners; where the edges P''C'' and P''B'' meet the cone's
// right outline; the apex's shadow (K*)1 and the points where the
// shadow's contour touches the base circle; D* on the frontal plane and
// the shadows (D*)1, C*, B* on the horizontal one; the breaks of the
// shadows of CD and PD on the axis; 1 and 2 on the edge PA; where the
// cone's shadow contour crosses the shadows of PC and PB, and those points
// carried back onto PB and PC; the shadow across CD carried back onto CD,
// the apex's shadow on the face PCD; where the contour behind the cone
// meets its outline, the break of the pyramid's shadow on the frontal
// plane; where the cone's shadow contour crosses the edge PB in plan.
// clang-format off
enum : int {
    AxisStart, SignTip, SignEnd,
    K, BaseCentre, BaseLeft, BaseRight,
    PApex, E, B, F, A, C, D,
    OutlineC, OutlineB,
    KStar, Touch1, Touch2,
    DStar, DImag, CStar, BStar,
    BreakCD, BreakPD,
    One1, Two1,
    OnPC1, OnPC2, OnPB1, OnPB2,
    EdgePB1, EdgePB2, EdgePC1, EdgePC2,
    OnCD, EdgeCD, KOnFace,
    OutlineHid, FrontBreak,
    OnPBT1, OnPBT2,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);

constexpr const char* Title = "    16.11   Тень  конуса  на  пирамиде";

// Entry `into` the shadow on the horizontal plane of entry `of`: the
// frontal ray (slope +1) meets the axis, the plan's ray (slope -1) runs to
// the same x.
void ShadowOnGround(int into, int of) {
    const Pt foot = Meet(front.Stored(of), 1, front.Stored(AxisStart), 0);
    plan.PointAtX(into, of, -1, foot.x);
}

void ComputePoints() {
    for (int i = 0; i < PointCount; ++i) P[i].z = AxisY;
    plan.Set(AxisStart, AxisStartX, AxisY);
    P[SignTip] = {SignTipX, AxisY, AxisY};
    P[SignEnd] = {SignEndX, AxisY + SignEndOff, AxisY - SignEndOff};
    plan.Set(K, P[SignTip].x + R + ConeRightOfSign, AxisY + R + BaseClearOfAxis);
    P[K].z = AxisY - ApexHeight;
    plan.Set(BaseCentre, plan.Stored(K));
    plan.Set(BaseLeft, P[K].x - R, AxisY);
    plan.Set(BaseRight, P[K].x + R, AxisY);
    plan.Set(PApex, P[K].x - PyramidApexLeft * R, AxisWeight * AxisY + CentreWeight * P[K].y);
    plan.Set(E, P[K].x + ERightOfCentre * R, P[PApex].y);
    plan.Set(B, P[E].x + BFromE * R * std::cos(Radians(BAngleDegrees)),
             P[E].x + BFromE * R * std::sin(Radians(BAngleDegrees)));
    plan.Set(F, CornerF);
    plan.Set(A, CornerA);
    plan.Set(C, CornerC);
    plan.Set(D, CornerD);
    P[B].z = P[E].z = AxisY - BHeight;
    P[C].z = P[D].z = AxisY - CHeight;

    const double outline = front.Slope(K, BaseRight), fpb = front.Slope(PApex, B), fpc = front.Slope(PApex, C);
    front.Meet(OutlineC, PApex, fpc, K, outline);
    front.Meet(OutlineB, PApex, fpb, K, outline);
    ShadowOnGround(KStar, K);
    const Crossings shadowTouches = CircleTangentsFromPoint(plan.Stored(K), R, plan.Stored(KStar));
    plan.Set(Touch1, shadowTouches.a.x - FirstTouchLeft, shadowTouches.a.y);
    plan.Set(Touch2, shadowTouches.b);
    ShadowOnGround(DImag, D);
    front.Set(DStar, P[DImag].x - (AxisY - P[DImag].y), P[DImag].y);
    ShadowOnGround(CStar, C);
    ShadowOnGround(BStar, B);
    const double cd = plan.Slope(DImag, CStar);
    plan.Meet(BreakCD, CStar, cd, AxisStart, 0);
    plan.Meet(BreakPD, PApex, plan.Slope(PApex, DImag), AxisStart, 0);

    const double t1 = plan.Slope(KStar, Touch1), t2 = plan.Slope(KStar, Touch2);
    const double pa = plan.Slope(PApex, A), pb = plan.Slope(PApex, B), pc = plan.Slope(PApex, C);
    plan.Meet(One1, PApex, pa, KStar, t1);
    plan.Meet(Two1, PApex, pa, KStar, t2);
    plan.Meet(OnPBT1, PApex, pb, KStar, t1);
    plan.Meet(OnPBT2, PApex, pb, KStar, t2);
    const double pcs = plan.Slope(PApex, CStar), pbs = plan.Slope(PApex, BStar);
    plan.Meet(OnPC1, PApex, pcs, KStar, t1);
    plan.Meet(OnPC2, PApex, pcs, KStar, t2);
    plan.Meet(OnPB1, PApex, pbs, KStar, t1);
    plan.Meet(OnPB2, PApex, pbs, KStar, t2);
    // The reverse rays carry the points back onto the edges in plan; the
    // front view finds them on the edges' frontal projections.
    const auto carriedBack = [&](int into, int from, double planEdge, double frontEdge) {
        plan.Meet(into, from, -1, PApex, planEdge);
        front.PointAtX(into, PApex, frontEdge, P[into].x);
    };
    carriedBack(EdgePB1, OnPB1, pb, fpb);
    carriedBack(EdgePB2, OnPB2, pb, fpb);
    carriedBack(EdgePC1, OnPC1, pc, fpc);
    carriedBack(EdgePC2, OnPC2, pc, fpc);
    plan.Meet(OnCD, PApex, plan.Slope(PApex, KStar), CStar, cd);
    plan.Meet(EdgeCD, OnCD, -1, C, plan.Slope(C, D));
    plan.Meet(KOnFace, PApex, plan.Slope(PApex, EdgeCD), KStar, -1);
    front.Meet(OutlineHid, EdgePC2, front.Slope(EdgePC2, EdgePB2), K, outline);
    front.Meet(FrontBreak, F, front.Slope(F, E), BreakPD, front.Slope(BreakPD, DStar));
}

// ------------------------------------------------------ recurring figures
// The axis X from its start to endX.
void AxisX(double endX) { plan.Line(AxisPen, plan.Stored(AxisStart), Pt{endX, AxisY}); }

void ConeBaseCircle() { plan.Circle(K, R); }

void OwnShadowPie() { plan.Pie(plan.Stored(K), R, plan.Stored(Touch1), plan.Stored(Touch2), BoxCut::AtDesignSums); }

void LightRaySign() {
    front.Line(SignPen, SignTip, SignEnd);
    plan.Line(SignTip, SignEnd);
}
// The vertical and horizontal centre lines through K' (the third is the
// cone's axis in the frontal view).
void CentreLinesThroughK() {
    plan.Line(CentrePen, Pt{P[K].x, P[K].y + R + 5}, Pt{P[K].x, P[K].y - R - 5});
    plan.Line(Pt{P[K].x + R + 5, P[K].y}, Pt{P[K].x - R - 5, P[K].y});
}

void ConeCentreLines() {
    CentreLinesThroughK();
    front.Line({BaseCentre, 0, 5}, {K, 0, 0});
}

void Hexagons() {
    plan.Path({E, F, A, B, C, D, E});
    front.Path({F, A, B, C, D, E, F});
}

// The pyramid's frontal view in the thick blue pen, its hidden edges dashed.
void FrontalPyramid() {
    front.Path(OutlinePen, {F, A, B, C, D, E, F});
    front.Line(OutlineC, C);
    front.Line(OutlineB, B);
    front.Line(HiddenPen, PApex, E);
    front.Line(PApex, D);
    front.Line(PApex, OutlineC);
    front.Line(PApex, OutlineB);
}

// The labels of the drawing (Times italic), as the first step writes them;
// the clean redraw moves two of them (P' and F'').
constexpr double SignHeight = 18, NameHeight = 17;
const LabelInView SignNames[] = {{&front, {SignEnd, 2, -17, "s''"}}, {&plan, {SignEnd, 2, -2, "s'"}}};
const LabelInView ConeNames[] = {{&plan, {K, -20, 4, "K'"}}, {&front, {K, -27, -8, "K''"}}};
const LabelInView PyramidNames[] = {
    {&front, {PApex, -12, 4, "P''"}}, {&plan, {A, 5, -4, "A'"}},      {&plan, {B, -6, 4, "B'"}},
    {&plan, {C, 7, -1, "C'"}},        {&plan, {D, -5, -18, "D'"}},    {&plan, {E, 2, -17, "E'"}},
    {&plan, {F, -20, 2, "F'"}},       {&front, {A, -27, -16, "A''"}}, {&front, {B, -21, -11, "B''"}},
    {&front, {C, -10, -18, "C''"}},   {&front, {D, -8, -19, "D''"}},  {&front, {E, 4, -7, "E''"}},
};
// P' and F'' as the first step and as the clean redraw write them.
struct ApexAndF {
    LabelInView p, f;
};
const ApexAndF GivenPAndF = {{&plan, {PApex, -21, -8, "P'"}}, {&front, {F, -12, 4, "F''"}}};
const ApexAndF RedrawnPAndF = {{&plan, {PApex, -20, -8, "P'"}}, {&front, {F, -8, 4, "F''"}}};

void DrawingLabels(const ApexAndF& moved) {
    SelectTextColour(BlackText);
    LabelsInViews(SignHeight, Times, Italic, SignNames);
    LabelsInViews(NameHeight, Times, Italic, ConeNames);
    LabelsInViews(NameHeight, Times, Italic, {&moved.p, 1});
    LabelsInViews(NameHeight, Times, Italic, PyramidNames);
    LabelsInViews(NameHeight, Times, Italic, {&moved.f, 1});
}

// The cone and the pyramid in both views, in the pen in force, the hidden
// edge P-F in HiddenPen (which the edges after it keep).
void ConeAndPyramid() {
    ConeBaseCircle();
    front.Path({BaseLeft, K, BaseRight, BaseLeft});
    plan.Line(PApex, E);
    plan.Line(PApex, B);
    Hexagons();
    plan.Line(PApex, C);
    plan.Line(PApex, D);
    front.Line(OutlineC, C);
    front.Line(OutlineB, B);
    front.Line(BaseRight, A);
    plan.Line(HiddenPen, PApex, F);
    plan.Line(PApex, A);
    front.Line(PApex, E);
    front.Line(PApex, D);
    front.Line(PApex, OutlineC);
    front.Line(PApex, OutlineB);
}

// ------------------------------------------------------------------ steps
// The cone and the pyramid in two views, the axis and the light.
void GivenSolids() {
    SetCaption(Title);
    ComputePoints();
    AxisX(AxisEndX);
    LightRaySign();
    Select(OutlinePen);
    ConeAndPyramid();
    ConeCentreLines();
    plan.Dots(BuildPen, MarkBrush,
              {plan.Stored(F), plan.Stored(A), plan.Stored(C), plan.Stored(D), plan.Stored(E), plan.Stored(B),
               plan.Stored(PApex), plan.Stored(K), front.Stored(K), front.Stored(PApex), front.Stored(F),
               front.Stored(A), front.Stored(B), front.Stored(C), front.Stored(D), front.Stored(E)},
              MarkRadius);
    DrawingLabels(GivenPAndF);
    Text16_11Page1();
}

// The apex's shadow (K*)1 on the horizontal plane.
void ShadowOfApex() {
    front.Line(RayPen, K, KStar);
    plan.Line(K, KStar);
    plan.Line(LinkPen, plan.Stored(KStar), front.Stored(KStar));
    plan.Dots(BuildPen, MarkBrush, {plan.Stored(K), front.Stored(K), front.Stored(KStar), plan.Stored(KStar)},
              MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{plan.Stored(KStar), -2, 4, "(K*)"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular, {{plan.Stored(KStar), 14, 13, "1"}});
}

// The contour of the cone's shadow on the horizontal plane.
void TangentsToBase() {
    plan.Line(BuildPen, KStar, Touch1);
    plan.Line(KStar, Touch2);
    plan.Dots(BuildPen, MarkBrush, {KStar, Touch1, Touch2}, MarkRadius);
}

// The generators that bound the own shadow, in the plan.
void ShadowContourOfCone() {
    plan.Line(BuildPen, Touch1, K);
    plan.Line(Touch2, K);
    plan.Dots(BuildPen, MarkBrush, {Touch1, Touch2, K}, MarkRadius);
}

// The same generators in the frontal view.
void OwnShadowGenerators() {
    plan.Line(LinkPen, plan.Stored(Touch1), front.Stored(Touch1));
    front.Line(HiddenPen, K, Touch2);
    front.Line(BuildPen, Touch1, K);
    plan.Dots(BuildPen, MarkBrush, {plan.Stored(Touch1), front.Stored(Touch1), front.Stored(K)}, MarkRadius);
}

// The cone's own shadow; the rays and links of ShadowOfApex and
// OwnShadowGenerators and the label of ShadowOfApex are wiped, what they crossed is drawn again.
void ApexLabelCleared() {
    plan.WhiteBox({KStar, -2, 4}, {KStar, 28, 24});
    plan.Line(plan.Stored(Touch1), front.Stored(Touch1));
    front.Line(K, KStar);
    plan.Line(K, KStar);
    plan.Line(plan.Stored(KStar), front.Stored(KStar));
    plan.Dots({plan.Stored(Touch1), front.Stored(Touch1), plan.Stored(Touch2), front.Stored(KStar)}, MarkRadius);
    front.Polygon(AxisPen, OwnBrush, {front.Stored(K), front.Stored(BaseRight), front.Stored(Touch1)});
    OwnShadowPie();
    Select(OutlinePen);
    ConeBaseCircle();
    front.Path({K, BaseRight, BaseLeft});
    // The axis again from just right of F'', clear of its mark.
    Select(AxisPen);
    LineBetweenViews(MovedOnScreen(front, {2, 0}), front.Stored(F), front, Pt{AxisEndX, AxisY});
    CentreLinesThroughK();
    plan.Line(OutlinePen, PApex, D);  // crossed by the wiped ray, and under the ray K'K*
    plan.Line(RayPen, K, KStar);
    plan.Dots(BuildPen, MarkBrush, {plan.Stored(KStar), front.Stored(K), plan.Stored(K)}, MarkRadius);
    // What the wiped ray and link crossed: the pyramid's frontal view and
    // the label of B'', the edges from P' and the tangents in the plan.
    FrontalPyramid();
    plan.Line(OutlinePen, PApex, E);
    plan.Line(PApex, B);
    plan.Line(PApex, C);
    plan.Line(HiddenPen, PApex, F);
    plan.Line(PApex, A);
    plan.Line(BuildPen, KStar, Touch2);
    plan.Line(KStar, Touch1);
    plan.Dots(BuildPen, MarkBrush,
              {plan.Stored(PApex), plan.Stored(E), plan.Stored(B), plan.Stored(C), plan.Stored(D), plan.Stored(F),
               plan.Stored(A), front.Stored(F), front.Stored(A), front.Stored(B), front.Stored(C), front.Stored(D),
               front.Stored(E), front.Stored(PApex), plan.Stored(KStar)},
              MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{front.Stored(B), -21, -11, "B''"}});
}

// The shadow of D, imaginary on the horizontal plane, real on the
// frontal one; the caption shows the numbers of the construction.
void ImaginaryShadowOfD() {
    front.Line(RayPen, D, DImag);
    plan.Line(D, DImag);
    plan.Line(LinkPen, plan.Stored(DImag), front.Stored(DImag));
    plan.Line(plan.Stored(DImag), front.Stored(DStar));
    plan.Dots(BuildPen, MarkBrush, {plan.Stored(DImag), front.Stored(DImag), front.Stored(D), front.Stored(DStar)},
              MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{plan.Stored(DImag), -2, -23, "(D*)"}, {front.Stored(DStar), -3, -22, "D*"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular, {{plan.Stored(DImag), 14.5, -13, "1"}, {front.Stored(DStar), 10, -13, "2"}});
    SetCaption(FormatString("%s   %s", Title, cone_shadow_on_pyramid::FormatCaption().c_str()).c_str());
}

// ShadowOfC and ShadowOfB: the shadows of C and B on the horizontal plane.
void ShadowOfC() {
    front.Line(RayPen, C, CStar);
    plan.Line(C, CStar);
    plan.Line(LinkPen, plan.Stored(CStar), front.Stored(CStar));
    plan.Dots(BuildPen, MarkBrush, {CStar, C}, MarkRadius);
    front.Dots({C}, MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{plan.Stored(CStar), 8, -7, "C*"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular, {{plan.Stored(CStar), 18, 3, "1"}});
}

void ShadowOfB() {
    front.Line(RayPen, B, BStar);
    plan.Line(B, BStar);
    plan.Line(LinkPen, plan.Stored(BStar), front.Stored(BStar));
    plan.Dots(BuildPen, MarkBrush, {BStar}, MarkRadius);
    front.Dots({B}, MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{plan.Stored(BStar), 8, -7, "B*"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular, {{plan.Stored(BStar), 18, 3, "1"}});
}

// The steps from PyramidShadowOnP1 to BreakOfPD: the shadows of the
// pyramid's edges on both planes.
void PyramidShadowOnP1() {
    plan.Path(EdgeShadowPen, {{A, 0, 0}, {BStar, -1, 0}, {CStar, -1, 0}, {DImag, 0, 0}});
    plan.Dots(BuildPen, MarkBrush, {A, BStar, CStar, DImag}, MarkRadius);
}

void BreakOfCD() {
    front.Line(EdgeShadowPen, BreakCD, DStar);
    front.Dots(BuildPen, MarkBrush, {DStar, BreakCD}, MarkRadius);
}

void ShadowOfPD() {
    plan.Line(EdgeShadowPen, PApex, DImag);
    plan.Dots(BuildPen, MarkBrush, {PApex, DImag}, MarkRadius);
}

void BreakOfPD() {
    front.Line(EdgeShadowPen, BreakPD, DStar);
    front.Dots(BuildPen, MarkBrush, {BreakPD, DStar}, MarkRadius);
}

// The drawing again with the shadows on the planes.
void ShadowsRedrawn() {
    ClearScreen();
    front.Polygon(AxisPen, OwnBrush, {front.Stored(K), front.Stored(BaseRight), front.Stored(Touch1)});
    OwnShadowPie();
    AxisX(AxisEndX);
    LightRaySign();
    Select(OutlinePen);
    Select(MarkBrush);
    ConeAndPyramid();
    front.Line(K, Touch2);
    ConeCentreLines();
    plan.Line(RayPen, K, KStar);
    plan.Path(EdgeShadowPen, {{A, 0, 0},
                              {BStar, -1, 0},
                              {CStar, -1, 0},
                              {front.Stored(BreakCD), 0, 0},
                              {front.Stored(DStar), 0, 0},
                              {front.Stored(FrontBreak), 0, 0}});
    plan.Line(front.Stored(BreakPD), plan.Stored(PApex));
    plan.Line(BuildPen, KStar, Touch1);
    plan.Line(KStar, Touch2);
    plan.Dots(BuildPen, MarkBrush, {BStar, CStar, PApex}, MarkRadius);
    DrawingLabels(RedrawnPAndF);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic,
                {{plan.Stored(BStar), 8, -7, "B*"},
                 {plan.Stored(CStar), 8, -7, "C*"},
                 {front.Stored(DStar), -3, -21, "D*"},
                 {plan.Stored(KStar), 4, -4, "(K*)"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular,
                {{plan.Stored(BStar), 18, 3, "1"},
                 {plan.Stored(CStar), 18, 3, "1"},
                 {front.Stored(DStar), 10, -12, "2"},
                 {plan.Stored(KStar), 20, 5, "1"}});
    Text16_11Page1();
}

// The shadows of the edges PC and PB.
void EdgeShadowsFromP() {
    plan.Line(EdgeShadowPen, PApex, CStar);
    plan.Line(PApex, BStar);
    plan.Dots(BuildPen, MarkBrush, {BStar, CStar, PApex}, MarkRadius);
}

// The points 1 and 2 where the cone's shadow crosses the edge PA.
void Points1And2() {
    plan.Line(AxisPen, {Two1, 0, 0}, {Two1, -65, 0});
    plan.Dots(RayPen, RayDotBrush, {{One1, 1, 0}, {Two1, 1, 0}}, MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{plan.Stored(One1), 8, -12, "1'"}, {plan.Stored(Two1), -60, -17, "2'"}});
    Text16_11Page2();
}

// Where the shadow's contour crosses the shadows of PC and PB, in the thin
// red pen on the red brush Points1And2 left.
void ReverseRayPoints() { plan.Dots(RayPen, NoBrush, {{OnPC1, 1, 0}, {OnPC2, 1, 0}, {OnPB1, 1, 0}, {OnPB2, 1, 0}}, 2); }

// ReverseRaysToPB and ReverseRaysToPC: the reverse rays to the edges PB and
// PC; ReverseRaysToPB draws in the thin red pen of ReverseRayPoints.
void ReverseRaysToPB() {
    plan.Line(OnPB1, EdgePB1);
    plan.Line(OnPB2, EdgePB2);
    plan.Dots(BuildPen, MarkBrush, {EdgePB1, EdgePB2}, MarkRadius);
}

void ReverseRaysToPC() {
    plan.Line(RayPen, OnPC1, EdgePC1);
    plan.Line(OnPC2, EdgePC2);
    plan.Dots(BuildPen, MarkBrush, {EdgePC1, EdgePC2}, MarkRadius);
}

// The steps from ShadowMeetsCD to ShadowOnFace: the shadow of the apex on
// the face PCD; CarriedOntoCD draws in the pen and brush of ShadowMeetsCD.
void ShadowMeetsCD() {
    plan.Line(EdgeShadowPen, PApex, OnCD);
    plan.Dots(RayPen, RayDotBrush, {KStar, OnCD}, 2);
}

void CarriedOntoCD() {
    plan.Line(OnCD, EdgeCD);
    plan.Dot({EdgeCD, 1, 0}, 2);
}

void ShadowOnFace() {
    plan.Line(BuildPen, EdgeCD, PApex);
    plan.Dots(BuildPen, MarkBrush, {{KOnFace, 1, 0}}, MarkRadius);
}

// The contour of the cone's shadow on the pyramid in the plan;
// the face PAB is not seen from above.
void PointsOnPB() {
    plan.Line(DottedPen(Blue), One1, EdgePB1);
    plan.Line(Two1, EdgePB2);
    plan.Line(BuildPen, EdgePC1, EdgePB1);
    plan.Line(EdgePC2, EdgePB2);
    plan.Line(EdgePC1, KOnFace);
    plan.Line(EdgePC2, KOnFace);
    Text16_11Page3();
}

// Link lines up to the frontal view.
void LinksToFrontView() {
    Select(LinkPen);
    front.Line({One1, 0, 0}, {One1, 0, 15});
    front.Line({Two1, 0, 0}, {Two1, 0, 15});
    front.Line({EdgePB1, 0, 0}, {EdgePB1, 0, 25});
    front.Line({EdgePC1, 0, 0}, {EdgePC1, 0, 30});
    front.Line({EdgePC2, 0, 0}, {EdgePC2, 0, 25});
    front.Line({EdgePB2, 0, 0}, {EdgePB2, 0, 25});
    front.Dots(RayPen, RayDotBrush, {One1, Two1}, MarkRadius);
    front.Dots(BuildPen, MarkBrush, {{EdgePB1, 1, 0}, {EdgePC1, 0, 0}, {EdgePC2, 0, 0}, {EdgePB2, 1, 0}}, MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{front.Stored(One1), -15, 3, "1''"}, {front.Stored(Two1), -15, 3, "2''"}});
}

// The contour in the frontal view, in the thin blue pen of the marks of
// LinksToFrontView; behind the cone it is hidden.
void ShadowInFrontView() {
    front.Path({One1, EdgePB1, EdgePC1});
    front.Line(EdgePC2, OutlineHid);
    front.Path(DottedPen(Blue), {OutlineHid, EdgePB2, Two1});
    front.Dots(RayPen, RayDotBrush, {One1, Two1}, MarkRadius);
    front.Dots(BuildPen, MarkBrush, {{EdgePB1, 1, 0}, {EdgePC1, 0, 0}, {EdgePC2, 0, 0}, {EdgePB2, 1, 0}}, MarkRadius);
}

// The three cast shadows: the cone's on the pyramid (frontal view), the
// pyramid's on both planes, the cone's in the plan.
void CastShadows() {
    plan.Polygon(AxisPen, CastBrush,
                 {front.Stored(One1), front.Stored(EdgePB1), front.Stored(EdgePC1), front.Stored(EdgePC2),
                  front.Stored(OutlineHid), front.Stored(BaseRight)});
    plan.Polygon({plan.Stored(PApex), front.Stored(BreakPD), front.Stored(F), front.Stored(FrontBreak),
                  front.Stored(DStar), front.Stored(BreakCD), plan.Stored(CStar), plan.Stored(BStar), plan.Stored(A),
                  plan.Stored(F), plan.Stored(E)});
    plan.Polygon({Touch2, Touch1, OnPBT1, EdgePB1, EdgePC1, KOnFace, EdgePC2, EdgePB2, OnPBT2});
}

// The red marks of the construction on the pyramid, in CastAndOwnFilled
// and OwnHexagonsFilled, in
// the thin red pen and the red brush.
void FoundPoints() {
    plan.Dots(RayPen, RayDotBrush, {{front.Stored(One1), 0, 0}, {KStar, 0, 0}, {OnCD, 0, 0}, {EdgeCD, 1, 0}}, 2);
    plan.Dots({One1, Two1}, MarkRadius);
    plan.Dots(RayPen, NoBrush, {{OnPC1, 1, 0}, {OnPC2, 1, 0}, {OnPB1, 1, 0}, {OnPB2, 1, 0}}, 2);
    front.Dots({One1, Two1}, MarkRadius);
}

// The cast shadows filled over the construction.
void CastAndOwnFilled() {
    CastShadows();
    Select(OwnBrush);
    OwnShadowPie();
    AxisX(FilledAxisEndX);
    Select(OutlinePen);
    plan.Arc(plan.Stored(K), R, R, plan.Stored(Touch1), plan.Stored(Touch2), BoxCut::AtDesignSums);
    plan.Line(B, PApex);
    plan.Line(C, PApex);
    front.Line(B, OutlineB);
    front.Line(C, OutlineC);
    plan.Line(E, PApex);
    plan.Path({E, F, A});
    plan.Line(EdgeShadowPen, PApex, BStar);
    plan.Line(PApex, CStar);
    plan.Line(PApex, OnCD);
    plan.Line(BuildPen, Touch1, KStar);
    plan.Line(Touch2, KStar);
    front.Line(HiddenPen, PApex, D);
    front.Line(PApex, E);
    Select(LinkPen);
    front.Line({EdgePB1, 0, 0}, {EdgePB1, 0, 25});
    front.Line({EdgePC1, 0, 0}, {EdgePC1, 0, 30});
    front.Line({EdgePC2, 0, 0}, {EdgePC2, 0, 25});
    plan.Line(RayPen, EdgeCD, OnCD);
    plan.Line(K, KStar);
    plan.Line(OnPC1, EdgePC1);
    plan.Line(OnPC2, EdgePC2);
    FoundPoints();
    CentreLinesThroughK();
    plan.Dots(BuildPen, MarkBrush,
              {{front.Stored(EdgePB1), 1, 0},
               {front.Stored(EdgePC1), 0, 0},
               {front.Stored(EdgePC2), 0, 0},
               {BStar, 0, 0},
               {CStar, 0, 0},
               {EdgePB1, 0, 0},
               {EdgePB2, 0, 0},
               {EdgePC1, 0, 0},
               {EdgePC2, 0, 0},
               {KOnFace, 1, 0},
               {front.Stored(DStar), 0, 0}},
              MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic,
                {{plan.Stored(E), 2, -17, "E'"}, {front.Stored(F), -8, 4, "F''"}, {plan.Stored(KStar), 4, -4, "(K*)"}});
    SelectTextColour(BlackText);
    plan.Labels(12, Times, Regular, {{plan.Stored(KStar), 20, 5, "1"}});
}

// The pyramid's own shadow: both hexagons in the grey brush.
void OwnHexagons() {
    plan.Polygon(OutlinePen, OwnBrush,
                 {plan.Stored(E), plan.Stored(F), plan.Stored(A), plan.Stored(B), plan.Stored(C), plan.Stored(D)});
    front.Polygon({E, F, A, B, C, D});
}

// The pyramid's own shadow.
void OwnHexagonsFilled() {
    OwnHexagons();
    plan.Line(HiddenPen, PApex, F);
    plan.Line(PApex, A);
    front.Line(PApex, E);
    front.Line(PApex, D);
    plan.Line(BuildPen, Touch1, KStar);
    plan.Line(EdgeShadowPen, PApex, BStar);
    plan.Line(RayPen, OnCD, EdgeCD);
    plan.Line(EdgePB1, OnPB1);
    FoundPoints();
    plan.Dots(BuildPen, MarkBrush, {BStar, PApex, EdgePB1}, MarkRadius);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{plan.Stored(F), -20, 2, "F'"}, {plan.Stored(C), 7, -1, "C'"}});
}

// The final picture, every shadow filled, with the three pages.
void FinalPicture() {
    ClearScreen();
    CastShadows();
    AxisX(FilledAxisEndX);
    Select(OwnBrush);
    OwnShadowPie();
    front.Polygon({K, BaseRight, Touch1});
    OwnHexagons();
    plan.Line(PApex, B);
    plan.Line(PApex, E);
    plan.Line(PApex, C);
    plan.Line(PApex, D);
    front.Line(OutlineC, C);
    front.Line(OutlineB, B);
    front.Line(BaseLeft, A);
    front.Path({BaseLeft, K, BaseRight});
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
    return FormatString("x24=%f y24=%f x17=%f y0=%f", P[DImag].x, P[DImag].y, P[DStar].x, P[AxisStart].y);
}

void Illustration16_11() { RunStep(Steps); }
