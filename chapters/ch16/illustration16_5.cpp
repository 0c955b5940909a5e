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

constexpr double CircleRadius = 50, Axis = 350;

// clang-format off
enum Point {
    AxisLeft, AxisRight, Cf, Ch, ALeft, ARight, Cs2, Cs1, Of, Oh, BLeft, BRight, Os2, Os1, SignTip, SignUpper,
    SignLower, Sf, Sh, MLeft, MRight, Ss1, Ss2, Star1, Star2, P1f, P2f, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
// The passes' dots about their scaled points, not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

void BuildFigures12() {
    d.Set(AxisLeft, 20, Axis);
    d.Set(AxisRight, 790, Axis);
    d.Set(Cf, 20 + 90, Axis - 140);
    d.Set(Ch, P[Cf].x, Axis + 75);
    d.Set(ALeft, P[Ch].x - CircleRadius, P[Ch].y);
    d.Set(ARight, P[Ch].x + CircleRadius, P[Ch].y);
    d.Set(Cs2, P[Cf].x + 75, P[Cf].y + 75);
    d.Set(Cs1, P[Cs2].x, Axis);
    d.Set(Of, 20 + 320, P[Cf].y + 30);
    d.Set(Oh, P[Of].x, Axis + 175);
    d.Set(BLeft, P[Oh].x - CircleRadius, P[Oh].y);
    d.Set(BRight, P[Oh].x + CircleRadius, P[Oh].y);
    d.Meet(Os2, Of, 1, AxisLeft, 0);
    d.Set(Os1, P[Os2].x, P[Oh].y - (P[Os2].x - P[Oh].x));
    d.Set(SignTip, 60, Axis);
    d.Set(SignUpper, 30, Axis - 30);
    d.Set(SignLower, 30, Axis + 30);
}

void BuildFigure3() {
    d.Set(Sf, 20 + 580, P[Of].y);
    d.Set(Sh, P[Sf].x, Axis + 95);
    d.Set(MLeft, P[Sh].x - CircleRadius, P[Sh].y);
    d.Set(MRight, P[Sh].x + CircleRadius, P[Sh].y);
    d.Meet(Ss1, Sh, -1, AxisLeft, 0);
    d.Set(Ss2, P[Ss1].x, P[Sf].y + (P[Ss1].x - P[Sf].x));
    const Crossings star1And2 = LineMeetsCircle({P[Ss2].x, P[Ss2].y}, CircleRadius, {0, Axis}, 0);
    d.Set(Star1, star1And2.a);
    d.Set(Star2, star1And2.b);
    const Crossings p1fAnd2f = LineMeetsCircle({P[Sf].x, P[Sf].y}, CircleRadius, {0, P[Sf].y + (Axis - P[Ss2].y)}, 0);
    d.Set(P1f, p1fAnd2f.a);
    d.Set(P2f, p1fAnd2f.b);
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

// The pass the next press draws (its shadow point is ShadowDots[pass], the
// earlier passes' before it).
struct State {
    int pass;
};
State S;

// One pass drawn: the links (green), the rays (red) and red dots at P'',
// P' and P*1; P*1 kept in ShadowDots beside the earlier ones.
void DrawPass(Pt centre, double planY, double theta) {
    const RayPass p = PassAt(centre, planY, theta);
    plane_figure_shadow::ShadowDots[S.pass] = WholeDesignUnits(p.shadow);
    Select(ThinPen(DarkGreen));
    d.Line(p.front, p.plan);
    d.Line(p.foot, p.shadow);
    Select(ThinPen(Red));
    d.Line(p.front, p.foot);
    d.Line(p.plan, p.shadow);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {p.front, p.plan, p.shadow}, 2);
}

// The pass erased in white, the dots of P*1 of every pass so far kept.
void ErasePass(Pt centre, double planY, double theta) {
    const RayPass p = PassAt(centre, planY, theta);
    const Pt front = p.front, foot = p.foot, plan = p.plan, shadow = p.shadow;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Line(front, foot);
    d.Line(plan, shadow);
    d.Line(front, plan);
    d.Line(foot, shadow);
    scaled.Dots({front, plan}, 2);
}

// What the white lines of a pass cut is drawn again: the axis with the
// light sign and the marks on it, and the red dots of the shadow points
// found so far (kept from pass `first` on).
void MendAfterErase(int first) {
    d.Line(ThinPen(Black), AxisLeft, AxisRight);
    Select(ThickPen(Red));
    d.Line(SignTip, SignUpper);
    d.Line(SignTip, SignLower);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Cs1, Os2}, 2.5);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = first; i <= S.pass; ++i) scaled.Dots({plane_figure_shadow::ShadowDots[i]}, 2);
}

void FirstCircleAndItsShadow() {
    SetCaption("    16.5   Тень  плоской  фигуры");
    BuildFigures12();
    d.Line(ThinPen(Black), AxisLeft, AxisRight);
    Select(ThickPen(DarkBlue));
    d.Circle(Cf, CircleRadius);
    d.Line(ALeft, ARight);
    Select(ThickPen(Red));
    d.Line(SignTip, SignUpper);
    d.Line(SignTip, SignLower);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Cf, Ch}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{20, 305}, 0, 0, "s''"},
              {Pt{20, 383}, 0, 0, "s'"},
              {d.Stored(Cf), -4, -21, "C''"},
              {d.Stored(Ch), -6, 3, "C'"},
              {Pt{52, 165}, 0, 0, "a''"},
              {Pt{64, 428}, 0, 0, "a'"}});
    Text16_5Page1();
}

void RaysOfFirstCentre() {
    Select(ThinPen(Red));
    d.Line(Ch, Cs1);
    d.Line(Cf, Cs2);
    d.Line(ThinPen(DarkGreen), Cs2, Cs1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Cf, Ch, Cs1, Cs2}, 2.5);
    d.IndexedNames(18, 13, {{d.Stored(Cs1), -4, 4, "C*", "1", 6, 14}, {d.Stored(Cs2), -4, -24, "C*", "2", 6, -14}});
}

// The shadow of circle a on П2: an equal circle about C*2.
void EqualCircleOnP2() {
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    d.FilledEllipse(d.Stored(Cs2), CircleRadius, CircleRadius);
    d.Line(ThinPen(Red), Cf, Cs2);
    d.Line(ThinPen(DarkGreen), Cs2, Cs1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Cs1, Cs2, Cf}, 2.5);
    d.IndexedNames(18, 13, {{d.Stored(Cs2), -4, -24, "C*", "2", 6, -14}});
}

void CircleB() {
    Select(ThickPen(DarkBlue));
    d.Circle(Of, CircleRadius);
    d.Line(BLeft, BRight);
}

void SecondCircle() {
    CircleB();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Of, Oh}, 2.5);
    d.Labels(18, Times, Italic,
             {{d.Stored(Of), -4, -21, "O''"},
              {d.Stored(Oh), -6, 3, "O'"},
              {Pt{282, 195}, 0, 0, "b''"},
              {Pt{294, 528}, 0, 0, "b'"}});
    Text16_5Page2();
}

// The rays and the link of the centre O with their marks and names.
void CentreRaysO() {
    Select(ThinPen(Red));
    d.Line(Of, Os2);
    d.Line(Oh, Os1);
    d.Line(ThinPen(DarkGreen), Os1, Os2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Of, Oh, Os2, Os1}, 2.5);
    d.IndexedNames(18, 13, {{d.Stored(Os2), -4, -24, "O*", "2", 7, -14}, {d.Stored(Os1), -5, 4, "O*", "1", 6, 14}});
}

void RaysOfSecondCentre() {
    CentreRaysO();
    S.pass = 0;
}

void RayPassOfSecondCircle() { DrawPass(d.Stored(Of), P[Oh].y, SecondCircleAngle(S.pass)); }

// The pass erased; besides circle b, its plan and the mark at O', the
// rays of the centre and their names, which the white lines cross, are
// drawn again.
void RayPassErased() {
    ErasePass(d.Stored(Of), P[Oh].y, SecondCircleAngle(S.pass));
    CircleB();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Oh}, 2.5);
    MendAfterErase(0);
    CentreRaysO();
    if (S.pass < LastPass) {
        GoToStep(RayPassOfSecondCircle);
        ++S.pass;
    }
}

// The shadow of circle b on П1, the ellipse, from the shadows of 577 of
// its points 0.625 degrees apart (design units, truncated).
constexpr int EllipsePoints = 577;
constexpr double EllipseStep = 0.625;
std::array<Pt, EllipsePoints> EllipseShadow() {
    std::array<Pt, EllipsePoints> shadow;
    for (int i = 0; i < EllipsePoints; ++i) {
        const RayPass p = PassAt(d.Stored(Of), P[Oh].y, i * EllipseStep);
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
    shadow[0] = WholeDesignUnits(d.Stored(Star2));
    for (int j = 1; j <= ArcPoints; ++j) {
        const RayPass p = PassAt(d.Stored(Sf), P[Sh].y, ArcStart + (j - 1));
        shadow[j] = WholeDesignUnits(p.shadow);
    }
    return shadow;
}

void EllipseOnP1() {
    Select(ThinPen(Red));
    d.PointPath(EllipseShadow());
}

void EllipseFilled() {
    WhiteRect(385, 355, 535, 485);
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    const std::array<Pt, EllipsePoints> shadow = EllipseShadow();
    d.Polygon(shadow, PolygonOutline::NotDrawn);
    d.PointPath(shadow);
    CentreRaysO();
}

void CircleM() {
    Select(ThickPen(DarkBlue));
    d.Circle(Sf, CircleRadius);
}

// The part of the shadow on П2: the arc of the circle about S*2 from 2*
// counterclockwise over the top to 1*, in ThickPen(DarkBlue).
void ShadowArc() {
    Select(ThickPen(DarkBlue));
    d.Arc(d.Stored(Ss2), CircleRadius, CircleRadius, d.Stored(Star2), d.Stored(Star1));
}

void BreakNames() { d.Labels(15, Times, Regular, {{Star1, -18, -17, "1*"}, {Star2, 7, -17, "2*"}}); }

void ThirdCircle() {
    BuildFigure3();
    CircleM();
    d.Line(MLeft, MRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sf, Sh}, 2.5);
    d.Labels(18, Times, Italic,
             {{d.Stored(Sf), -4, -21, "S''"},
              {d.Stored(Sh), -6, 3, "S'"},
              {Pt{542, 195}, 0, 0, "m''"},
              {Pt{554, 448}, 0, 0, "m'"}});
    Text16_5Page3();
}

void CentreRaysS() {
    Select(ThinPen(Red));
    d.Line(Sh, Ss1);
    d.Line(Sf, Ss2);
    d.Line(ThinPen(DarkGreen), Ss2, Ss1);
}

void CentreNamesS() {
    d.IndexedNames(17, 12, {{d.Stored(Ss1), -4, 3, "S*", "1", 4, 12}, {d.Stored(Ss2), -5, -24, "S*", "2", 5, -15}});
}

void RaysOfThirdCentre() {
    CentreRaysS();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sf, Sh, Ss1, Ss2}, 2.5);
    CentreNamesS();
}

void ShadowArcOnP2() {
    ShadowArc();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Star1, Star2}, 2.5);
    BreakNames();
}

// The chord 1''-2'' whose ends cast their shadows on the axis, in ThinPen(DarkBlue).
void Chord12() { d.Line(ThinPen(DarkBlue), P1f, P2f); }

void ChordOfBreakPoints() {
    Chord12();
    Select(ThinPen(Red));
    d.Line(Star1, P1f);
    d.Line(Star2, P2f);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, P2f, Star1, Star2}, 2.5);
    d.Labels(15, Times, Regular, {{P1f, -22, -17, "1''"}, {P2f, 7, -17, "2''"}});
}

// The reverse rays erased; what the white lines cut (circle m'', the arc
// of the shadow, the chord and the marks at the rays' ends) is drawn again.
void ChordRaysWiped() {
    Select(ThinPen(White));
    d.Line(Star1, P1f);
    d.Line(Star2, P2f);
    CircleM();
    ShadowArc();
    Chord12();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1f, P2f, Star1, Star2}, 2.5);
    BreakNames();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    S.pass = 1;
}

void RayPassOfThirdCircle() { DrawPass(d.Stored(Sf), P[Sh].y, ThirdCircleAngle(S.pass)); }

// The pass erased; circle m'', the arc of the shadow and m' are drawn
// again, and with them what else the white lines cross: the axis, the rays
// of the centre, the chord, the marks and the names of the break points.
void ThirdPassErased() {
    ErasePass(d.Stored(Sf), P[Sh].y, ThirdCircleAngle(S.pass));
    MendAfterErase(1);
    CentreRaysS();
    CentreNamesS();
    CircleM();
    ShadowArc();
    d.Line(MLeft, MRight);
    Chord12();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sh, P2f, P1f, Star1, Star2, Sf, Ss1, Ss2}, 2.5);
    BreakNames();
    if (S.pass < LastPass) {
        GoToStep(RayPassOfThirdCircle);
        ++S.pass;
    }
}

// The part of the shadow on П1, from 2* along the shadows of the lower arc
// of m'' (20 to 163 degrees).
void CurveOnP1() {
    ShadowArc();
    d.PointPath(CurveShadow());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Star1, Star2, P1f, P2f}, 2.5);
    BreakNames();
}

void BrokenShadowFilled() {
    WhiteRect(P[Star1].x - 12, P[Ss2].y - CircleRadius - 2, P[Star2].x + 5, Axis + CircleRadius - 5);
    d.Line(P1f, P2f);
    d.Dot(P1f, 2.5);
    d.Dot(P2f, 2.5);
    CircleM();
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    d.Chord(d.Stored(Ss2), CircleRadius, CircleRadius, d.Stored(Star2), d.Stored(Star1));
    const std::array<Pt, ArcPoints + 1> shadow = CurveShadow();
    d.Polygon(shadow, PolygonOutline::NotDrawn);
    d.PointPath(shadow);
    d.Line(AxisLeft, Star1);
    d.Line(AxisRight, Star2);
    CentreRaysS();
    d.Line(ThickPen(LightGrey), Star1, Star2);
    d.Line(ThinPen(Black), AxisLeft, AxisRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sf, Sh, Ss2, Ss1, Star1, Star2, P1f, P2f, Cs1, Os2}, 2.5);
    CentreNamesS();
    BreakNames();
}

const StepRoutine Steps[] = {
    FirstCircleAndItsShadow, RaysOfFirstCentre, EqualCircleOnP2,    SecondCircle,   RaysOfSecondCentre,
    RayPassOfSecondCircle,   RayPassErased,     EllipseOnP1,        EllipseFilled,  ThirdCircle,
    RaysOfThirdCentre,       ShadowArcOnP2,     ChordOfBreakPoints, ChordRaysWiped, RayPassOfThirdCircle,
    ThirdPassErased,         CurveOnP1,         BrokenShadowFilled,
};

}  // namespace

std::array<Pt, 11> plane_figure_shadow::ShadowDots;

void Illustration16_5() { RunStep(Steps); }
