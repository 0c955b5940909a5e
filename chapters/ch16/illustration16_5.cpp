// Illustration 16.5: the shadow of a plane figure.  Three equal circles in
// frontal planes at three depths: the first casts an equal circle on П2,
// the second an ellipse on П1, built point by point by rays, and the third
// a shadow broken on the axis at 1* and 2*: an arc on П2 and a curve on
// П1.  The curves are traced one ray per press (two repeated pairs of
// steps), then computed whole and filled.
#include "chapters/ch16/ch16_1.h"

#include <array>
#include <cmath>

namespace {

// ------------------------------------------------------------------ givens
// The axis X at height Axis from AxisLeftX to AxisRightX, the light sign
// about SignAt (its strokes SignSize back and up, back and down); three
// circles of radius CircleRadius in frontal planes, their centres C, O and
// S (plan (x, y), front (x, z)).
constexpr double CircleRadius = 50, Axis = 350;
constexpr double AxisLeftX = 20, AxisRightX = 790;
constexpr Pt SignAt = {60, Axis};
constexpr double SignSize = 30;
constexpr Pt3 CGiven = {AxisLeftX + 90, Axis + 75, Axis - 140};
constexpr Pt3 OGiven = {AxisLeftX + 320, Axis + 175, CGiven.z + 30};
constexpr Pt3 SGiven = {AxisLeftX + 580, Axis + 95, OGiven.z};

// ------------------------------------------------------------------ points
// The axis's ends; circle a about C (its plan ALeft ARight) and C's shadow
// on П2; circle b about O and O's shadow on П1; the light sign; circle m
// about S, S's shadow on П2, the breaks 1* and 2* of m's shadow on the
// axis and the points 1'', 2'' of m'' whose rays reach them.
// clang-format off
enum Point {
    AxisLeft, AxisRight, C, ALeft, ARight, CStar, O, BLeft, BRight, OStar, SignTip, SignUpper, SignLower, S,
    MLeft, MRight, SStar, Star1, Star2, P1f, P2f, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The passes' dots about their scaled points, not truncated.
const View scaled(DesignUnits, P, Projection::Plan);
Pt InPlan(int i) { return ProjectionOf(P[i], Projection::Plan); }
Pt InFront(int i) { return ProjectionOf(P[i], Projection::Front); }

// The pens and brushes of this figure's own lines (the chapter's roles in
// frame.h): the red dots of a ray pass and the shadow curve traced through
// them, white to erase a pass, the grey of a cast shadow, the arc of m's
// shadow on П2, and the axis where it runs under a filled shadow.
constexpr Brush PassDotBrush = ColorBrush(Red), EraseBrush = ColorBrush(White), CastBrush = ColorBrush(LightGrey);
constexpr Brush MarkBrush = ColorBrush(White);
constexpr Pen TracePen = ThinPen(Red), ShadowArcPen = ThickPen(DarkBlue), AxisUnderShadowPen = ThickPen(LightGrey);
// A point's mark: a white dot of radius MarkRadius ringed in the
// construction pen.
constexpr double MarkRadius = 2.5;
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(BuildPen, MarkBrush, points, MarkRadius); }

// ------------------------------------------------------------------ labels
// The centres' names, and where the names of the light sign's strokes and
// of the circles' views stand (free places on the sheet), all of height
// NameHeight; the breaks' and the chord ends' numbers of height
// NumberHeight.
constexpr double NameHeight = 18, NumberHeight = 15;
constexpr LabelInView CNames[] = {{&front, {C, -4, -21, "C''"}}, {&plan, {C, -6, 3, "C'"}}};
constexpr LabelInView ONames[] = {{&front, {O, -4, -21, "O''"}}, {&plan, {O, -6, 3, "O'"}}};
constexpr LabelInView SNames[] = {{&front, {S, -4, -21, "S''"}}, {&plan, {S, -6, 3, "S'"}}};
constexpr Pt SignFrontNameAt = {20, 305}, SignPlanNameAt = {20, 383};
constexpr Pt AFrontNameAt = {52, 165}, APlanNameAt = {64, 428};
constexpr Pt BFrontNameAt = {282, 195}, BPlanNameAt = {294, 528};
constexpr Pt MFrontNameAt = {542, 195}, MPlanNameAt = {554, 448};
constexpr TableLabel BreakNames[] = {{Star1, -18, -17, "1*"}, {Star2, 7, -17, "2*"}};
constexpr TableLabel ChordEndNames[] = {{P1f, -22, -17, "1''"}, {P2f, 7, -17, "2''"}};

// ------------------------------------------------------------ construction
void ConstructFigures12() {
    P[AxisLeft] = {AxisLeftX, Axis, Axis};
    P[AxisRight] = {AxisRightX, Axis, Axis};
    P[C] = CGiven;
    plan.Set(ALeft, P[C].x - CircleRadius, P[C].y);
    plan.Set(ARight, P[C].x + CircleRadius, P[C].y);
    P[CStar] = ShadowOnFrontal(P[C], Axis);
    P[O] = OGiven;
    plan.Set(BLeft, P[O].x - CircleRadius, P[O].y);
    plan.Set(BRight, P[O].x + CircleRadius, P[O].y);
    P[OStar] = ShadowOnHorizontal(P[O], Axis);
    plan.Set(SignTip, SignAt);
    plan.Set(SignUpper, SignAt.x - SignSize, Axis - SignSize);
    plan.Set(SignLower, SignAt.x - SignSize, Axis + SignSize);
}

void ConstructFigure3() {
    P[S] = SGiven;
    plan.Set(MLeft, P[S].x - CircleRadius, P[S].y);
    plan.Set(MRight, P[S].x + CircleRadius, P[S].y);
    P[SStar] = ShadowOnFrontal(P[S], Axis);
    // m's shadow on П2, the circle about S*'' of m's radius, breaks where
    // it reaches the axis; the rays reaching 1* and 2* leave m'' as high
    // above S'' as the axis is above S*''.
    const Crossings breaks = LineMeetsCircle(InFront(SStar), CircleRadius, {0, Axis}, 0);
    P[Star1] = {breaks.a.x, Axis, Axis};
    P[Star2] = {breaks.b.x, Axis, Axis};
    const Crossings onM = LineMeetsCircle(InFront(S), CircleRadius, {0, P[S].z + (Axis - P[SStar].z)}, 0);
    front.Set(P1f, onM.a);
    front.Set(P2f, onM.b);
}

// The shadow on П1 of the point of a circle about the frontal projection
// `centre` (design units), its plan on the level planY, at the angle theta
// (degrees, turning towards +y): the point P'', the foot Q of its frontal
// ray on the axis, the plan P' and the shadow P*1.
struct RayPass {
    Pt front, foot, plan, shadow;
};
RayPass PassAt(Pt centre, double planY, double theta) {
    const double t = Radians(theta);
    const Pt p = {centre.x + CircleRadius * std::cos(t), centre.y + CircleRadius * std::sin(t)};
    // The foot lies on the axis itself (the solver's y may stray from it by
    // a rounding), so that the erasing pass draws the very same line.
    const Pt q = {Meet(p, 1, {0, Axis}, 0).x, Axis};
    return {p, q, {p.x, planY}, {q.x, planY - (q.x - p.x)}};
}

// The passes of the rays, ten a circle: the second circle's at 0 to 320
// degrees, 32 apart; the third's at 27 to 153 degrees, 14 apart.
constexpr int LastPass = 10;
constexpr double SecondCircleStep = 32, ThirdCircleStart = 27, ThirdCircleStep = 14;
double SecondCircleAngle(int pass) { return pass * SecondCircleStep; }
double ThirdCircleAngle(int pass) { return ThirdCircleStart + (pass - 1) * ThirdCircleStep; }

// The pass a step of a loop draws is its StepRepeat: from 0 on circle b,
// from 1 on circle m.
constexpr int SecondCirclePasses = LastPass + 1, ThirdCirclePasses = LastPass;
using plane_figure_shadow::PassCircle;
int PassOf(PassCircle circle) { return circle == PassCircle::B ? StepRepeat() : StepRepeat() + 1; }

// One pass drawn: the links (green), the rays (red) and red dots at P'',
// P' and P*1.
void DrawPass(Pt centre, double planY, double theta) {
    const RayPass p = PassAt(centre, planY, theta);
    plan.Line(LinkPen, p.front, p.plan);
    plan.Line(LinkPen, p.foot, p.shadow);
    plan.Line(RayPen, p.front, p.foot);
    plan.Line(RayPen, p.plan, p.shadow);
    scaled.Dots(RayPen, PassDotBrush, {p.front, p.plan, p.shadow}, 2);
}

// The pass erased in white, the dots of P*1 of every pass so far kept.
void ErasePass(Pt centre, double planY, double theta) {
    const RayPass p = PassAt(centre, planY, theta);
    plan.WhiteLine(p.front, p.foot);
    plan.WhiteLine(p.plan, p.shadow);
    plan.WhiteLine(p.front, p.plan);
    plan.WhiteLine(p.foot, p.shadow);
    scaled.Dots(ErasePen, EraseBrush, {p.front, p.plan}, 2);
}

// The light sign: its two strokes back from the tip.
void LightSign() {
    plan.Line(SignPen, SignTip, SignUpper);
    plan.Line(SignPen, SignTip, SignLower);
}

// The front name of C's shadow on П2 and its index.
IndexedNameAt CStarFrontName() { return {InFront(CStar), -4, -24, "C*", "2", 6, -14}; }

// What the white lines of a pass cut is drawn again: the axis with the
// light sign and the marks on it, and the red dots of the shadow points of
// the circle's passes so far.
void MendAfterErase(PassCircle circle) {
    plan.Line(AxisPen, AxisLeft, AxisRight);
    LightSign();
    Marks(plan, {CStar});
    Marks(front, {OStar});
    const int first = circle == PassCircle::B ? 0 : 1;
    for (int i = first; i <= PassOf(circle); ++i)
        scaled.Dots(RayPen, PassDotBrush, {plane_figure_shadow::PassShadowDot(circle, i)}, 2);
}

void FirstCircleAndItsShadow() {
    SetCaption("    16.5   Тень  плоской  фигуры");
    ConstructFigures12();
    plan.Line(AxisPen, AxisLeft, AxisRight);
    front.Circle(OutlinePen, InFront(C), CircleRadius);
    plan.Line(OutlinePen, ALeft, ARight);
    LightSign();
    Marks(front, {C});
    Marks(plan, {C});
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, {{SignFrontNameAt, 0, 0, "s''"}, {SignPlanNameAt, 0, 0, "s'"}});
    LabelsInViews(NameHeight, Times, Italic, CNames);
    plan.Labels(NameHeight, Times, Italic, {{AFrontNameAt, 0, 0, "a''"}, {APlanNameAt, 0, 0, "a'"}});
    Text16_5Page1();
}

void RaysOfFirstCentre() {
    plan.Line(RayPen, C, CStar);
    front.Line(RayPen, C, CStar);
    LineBetweenViews(LinkPen, front, CStar, plan, CStar);
    Marks(front, {C});
    Marks(plan, {C, CStar});
    Marks(front, {CStar});
    plan.IndexedNames(18, 13, {{InPlan(CStar), -4, 4, "C*", "1", 6, 14}, CStarFrontName()});
}

// The shadow of circle a on П2: an equal circle about C*2.
void EqualCircleOnP2() {
    Select(AxisPen);
    Select(CastBrush);
    front.FilledEllipse(InFront(CStar), CircleRadius, CircleRadius);
    front.Line(RayPen, C, CStar);
    LineBetweenViews(LinkPen, front, CStar, plan, CStar);
    Marks(plan, {CStar});
    Marks(front, {CStar, C});
    front.IndexedNames(18, 13, {CStarFrontName()});
}

void CircleB() {
    front.Circle(OutlinePen, InFront(O), CircleRadius);
    plan.Line(OutlinePen, BLeft, BRight);
}

void SecondCircle() {
    CircleB();
    Marks(front, {O});
    Marks(plan, {O});
    LabelsInViews(NameHeight, Times, Italic, ONames);
    plan.Labels(NameHeight, Times, Italic, {{BFrontNameAt, 0, 0, "b''"}, {BPlanNameAt, 0, 0, "b'"}});
    Text16_5Page2();
}

// The rays and the link of the centre O with their marks and names.
void CentreRaysO() {
    front.Line(RayPen, O, OStar);
    plan.Line(RayPen, O, OStar);
    LineBetweenViews(LinkPen, plan, OStar, front, OStar);
    Marks(front, {O});
    Marks(plan, {O});
    Marks(front, {OStar});
    Marks(plan, {OStar});
    plan.IndexedNames(18, 13, {{InFront(OStar), -4, -24, "O*", "2", 7, -14}, {InPlan(OStar), -5, 4, "O*", "1", 6, 14}});
}

void RaysOfSecondCentre() { CentreRaysO(); }

void RayPassOfSecondCircle() { DrawPass(InFront(O), P[O].y, SecondCircleAngle(PassOf(PassCircle::B))); }

// The pass erased; besides circle b, its plan and the mark at O', the
// rays of the centre and their names, which the white lines cross, are
// drawn again.
void RayPassErased() {
    ErasePass(InFront(O), P[O].y, SecondCircleAngle(PassOf(PassCircle::B)));
    CircleB();
    Marks(plan, {O});
    MendAfterErase(PassCircle::B);
    CentreRaysO();
}

// The shadow of circle b on П1, the ellipse, from the shadows of 577 of
// its points 0.625 degrees apart (design units, truncated).
constexpr int EllipsePoints = 577;
constexpr double EllipseStep = 0.625;
std::array<Pt, EllipsePoints> EllipseShadow() {
    std::array<Pt, EllipsePoints> shadow;
    for (int i = 0; i < EllipsePoints; ++i) {
        const RayPass p = PassAt(InFront(O), P[O].y, i * EllipseStep);
        shadow[i] = WholeDesignUnits(p.shadow);
    }
    return shadow;
}
// The shadow of circle m on П1, from 2* along the shadows of 144 points of
// the lower arc of m'', a degree apart from 20 degrees (design units,
// truncated).
constexpr int ArcPoints = 144;
constexpr double ArcStart = 20;
std::array<Pt, ArcPoints + 1> CurveShadow() {
    std::array<Pt, ArcPoints + 1> shadow;
    shadow[0] = WholeDesignUnits(InPlan(Star2));
    for (int j = 1; j <= ArcPoints; ++j) {
        const RayPass p = PassAt(InFront(S), P[S].y, ArcStart + (j - 1));
        shadow[j] = WholeDesignUnits(p.shadow);
    }
    return shadow;
}

void EllipseOnP1() {
    Select(TracePen);
    plan.Path(EllipseShadow());
}

void EllipseFilled() {
    WhiteRect(385, 355, 535, 485);
    Select(AxisPen);
    Select(CastBrush);
    const std::array<Pt, EllipsePoints> shadow = EllipseShadow();
    plan.Polygon(shadow, PolygonOutline::NotDrawn);
    plan.Path(shadow);
    CentreRaysO();
}

void CircleM() { front.Circle(OutlinePen, InFront(S), CircleRadius); }

// The part of the shadow on П2: the arc of the circle about S*2 from 2*
// counterclockwise over the top to 1*, in ShadowArcPen.
void ShadowArc() {
    Select(ShadowArcPen);
    front.Arc(InFront(SStar), CircleRadius, CircleRadius, InFront(Star2), InFront(Star1));
}

void BreakNumbers() { plan.Labels(NumberHeight, Times, Regular, BreakNames); }

void ThirdCircle() {
    ConstructFigure3();
    CircleM();
    plan.Line(OutlinePen, MLeft, MRight);
    Marks(front, {S});
    Marks(plan, {S});
    LabelsInViews(NameHeight, Times, Italic, SNames);
    plan.Labels(NameHeight, Times, Italic, {{MFrontNameAt, 0, 0, "m''"}, {MPlanNameAt, 0, 0, "m'"}});
    Text16_5Page3();
}

void CentreRaysS() {
    plan.Line(RayPen, S, SStar);
    front.Line(RayPen, S, SStar);
    LineBetweenViews(LinkPen, front, SStar, plan, SStar);
}

void CentreNamesS() {
    plan.IndexedNames(17, 12, {{InPlan(SStar), -4, 3, "S*", "1", 4, 12}, {InFront(SStar), -5, -24, "S*", "2", 5, -15}});
}

void RaysOfThirdCentre() {
    CentreRaysS();
    Marks(front, {S});
    Marks(plan, {S, SStar});
    Marks(front, {SStar});
    CentreNamesS();
}

void ShadowArcOnP2() {
    ShadowArc();
    Marks(plan, {Star1, Star2});
    BreakNumbers();
}

// The chord 1''-2'' whose ends cast their shadows on the axis, in the construction pen.
void Chord12() { front.Line(BuildPen, P1f, P2f); }

void ChordOfBreakPoints() {
    Chord12();
    front.Line(RayPen, Star1, P1f);
    front.Line(RayPen, Star2, P2f);
    Marks(front, {P1f, P2f, Star1, Star2});
    front.Labels(NumberHeight, Times, Regular, ChordEndNames);
}

// The reverse rays erased; what the white lines cut (circle m'', the arc
// of the shadow, the chord and the marks at the rays' ends) is drawn again.
void ChordRaysWiped() {
    front.WhiteLine(InFront(Star1), InFront(P1f));
    front.WhiteLine(InFront(Star2), InFront(P2f));
    CircleM();
    ShadowArc();
    Chord12();
    Marks(front, {P1f, P2f, Star1, Star2});
    BreakNumbers();
    Select(RayPen);
    Select(PassDotBrush);
}

void RayPassOfThirdCircle() { DrawPass(InFront(S), P[S].y, ThirdCircleAngle(PassOf(PassCircle::M))); }

// The pass erased; circle m'', the arc of the shadow and m' are drawn
// again, and with them what else the white lines cross: the axis, the rays
// of the centre, the chord, the marks and the names of the break points.
void ThirdPassErased() {
    ErasePass(InFront(S), P[S].y, ThirdCircleAngle(PassOf(PassCircle::M)));
    MendAfterErase(PassCircle::M);
    CentreRaysS();
    CentreNamesS();
    CircleM();
    ShadowArc();
    plan.Line(OutlinePen, MLeft, MRight);
    Chord12();
    Marks(plan, {S});
    Marks(front, {P2f, P1f, Star1, Star2, S});
    Marks(plan, {SStar});
    Marks(front, {SStar});
    BreakNumbers();
}

// The part of the shadow on П1, from 2* along the shadows of the lower arc
// of m'' (20 to 163 degrees).
void CurveOnP1() {
    ShadowArc();
    plan.Path(CurveShadow());
    Marks(front, {Star1, Star2, P1f, P2f});
    BreakNumbers();
}

void BrokenShadowFilled() {
    WhiteRect(P[Star1].x - 12, P[SStar].z - CircleRadius - 2, P[Star2].x + 5, Axis + CircleRadius - 5);
    front.Line(ErasePen, P1f, P2f);
    front.Dots(ErasePen, EraseBrush, {P1f, P2f}, MarkRadius);
    CircleM();
    Select(AxisPen);
    Select(CastBrush);
    front.Chord(InFront(SStar), CircleRadius, CircleRadius, InFront(Star2), InFront(Star1));
    const std::array<Pt, ArcPoints + 1> shadow = CurveShadow();
    plan.Polygon(shadow, PolygonOutline::NotDrawn);
    plan.Path(shadow);
    plan.Line(AxisLeft, Star1);
    plan.Line(AxisRight, Star2);
    CentreRaysS();
    plan.Line(AxisUnderShadowPen, Star1, Star2);
    plan.Line(AxisPen, AxisLeft, AxisRight);
    Marks(front, {S});
    Marks(plan, {S});
    Marks(front, {SStar});
    Marks(plan, {SStar, Star1, Star2});
    Marks(front, {P1f, P2f});
    Marks(plan, {CStar});
    Marks(front, {OStar});
    CentreNamesS();
    BreakNumbers();
}

// The first circle and the second's centre; a ray pass of the second
// circle, drawn and erased, SecondCirclePasses times; the shadow on P1 and
// the third circle up to the chord of its break points; a ray pass of the
// third circle, ThirdCirclePasses times; the broken shadow.
constexpr StepRoutine UpToSecondPasses[] = {
    FirstCircleAndItsShadow, RaysOfFirstCentre, EqualCircleOnP2, SecondCircle, RaysOfSecondCentre,
};
constexpr StepRoutine EachSecondPass[] = {RayPassOfSecondCircle, RayPassErased};
constexpr StepRoutine UpToThirdPasses[] = {
    EllipseOnP1, EllipseFilled, ThirdCircle, RaysOfThirdCentre, ShadowArcOnP2, ChordOfBreakPoints, ChordRaysWiped,
};
constexpr StepRoutine EachThirdPass[] = {RayPassOfThirdCircle, ThirdPassErased};
constexpr StepRoutine BrokenShadow[] = {CurveOnP1, BrokenShadowFilled};
constexpr auto Steps = StepsWithRepeatedGroup<ThirdCirclePasses>(
    StepsWithRepeatedGroup<SecondCirclePasses>(UpToSecondPasses, EachSecondPass, UpToThirdPasses), EachThirdPass,
    BrokenShadow);

}  // namespace

Pt plane_figure_shadow::PassShadowDot(PassCircle circle, int pass) {
    const bool b = circle == PassCircle::B;
    const double angle = b ? SecondCircleAngle(pass) : ThirdCircleAngle(pass);
    return WholeDesignUnits(PassAt(InFront(b ? O : S), P[b ? O : S].y, angle).shadow);
}

void Illustration16_5() { RunStep(Steps); }
