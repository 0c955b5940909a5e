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

const Drawing d(DesignUnits);

constexpr double CircleRadius = 50, Axis = 350;

// clang-format off
enum Point {
    AxisLeft, AxisRight, Cf, Ch, ALeft, ARight, Cs2, Cs1, Of, Oh, BLeft, BRight, Os2, Os1, SignTip, SignUpper,
    SignLower, Sf = 20, Sh, MLeft, MRight, Ss1, Ss2, Star1, Star2, P1f, P2f,
};
// clang-format on

void BuildFigures12() {
    d.Set(AxisLeft, 20, Axis);
    d.Set(AxisRight, 790, Axis);
    d.Set(Cf, 20 + 90, Axis - 140);
    d.Set(Ch, tx[Cf], Axis + 75);
    d.Set(ALeft, tx[Ch] - CircleRadius, ty[Ch]);
    d.Set(ARight, tx[Ch] + CircleRadius, ty[Ch]);
    d.Set(Cs2, tx[Cf] + 75, ty[Cf] + 75);
    d.Set(Cs1, tx[Cs2], Axis);
    d.Set(Of, 20 + 320, ty[Cf] + 30);
    d.Set(Oh, tx[Of], Axis + 175);
    d.Set(BLeft, tx[Oh] - CircleRadius, ty[Oh]);
    d.Set(BRight, tx[Oh] + CircleRadius, ty[Oh]);
    d.Meet(Os2, Of, 1, AxisLeft, 0);
    d.Set(Os1, tx[Os2], ty[Oh] - (tx[Os2] - tx[Oh]));
    d.Set(SignTip, 60, Axis);
    d.Set(SignUpper, 30, Axis - 30);
    d.Set(SignLower, 30, Axis + 30);
}

void BuildFigure3() {
    d.Set(Sf, 20 + 580, ty[Of]);
    d.Set(Sh, tx[Sf], Axis + 95);
    d.Set(MLeft, tx[Sh] - CircleRadius, ty[Sh]);
    d.Set(MRight, tx[Sh] + CircleRadius, ty[Sh]);
    d.Meet(Ss1, Sh, -1, AxisLeft, 0);
    d.Set(Ss2, tx[Ss1], ty[Sf] + (tx[Ss1] - tx[Sf]));
    const Crossings star1And2 = IntersectLineCircle({tx[Ss2], ty[Ss2]}, CircleRadius, {0, Axis}, 0);
    d.Set(Star1, star1And2.a);
    d.Set(Star2, star1And2.b);
    const Crossings p1fAnd2f = IntersectLineCircle({tx[Sf], ty[Sf]}, CircleRadius, {0, ty[Sf] + (Axis - ty[Ss2])}, 0);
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

// The passes of the rays: the number of the current pass (its shadow point
// is ShadowDots16_5[Pass], the earlier passes' before it), the angle of the
// pass and the step between passes, in degrees; the current pass's P'', the
// x of its foot on the axis and the y of P*1, kept for the erasing pass.
int Pass;
double PassAngle, AngleStep;
Pt PassFront;
double PassFootX, PassShadowY;

// One pass drawn: the links (green), the rays (red) and red dots at P'',
// P' and P*1; P'' and (Q.x, P*1.y) kept for the erasing pass, P*1 kept in
// ShadowDots16_5 beside the earlier ones.
void DrawPass(Pt centre, double planY, double theta) {
    const RayPass p = PassAt(centre, planY, theta);
    PassFront = p.front;
    PassFootX = p.foot.x;
    PassShadowY = p.shadow.y;
    ShadowDots16_5[Pass] = PixelPoint(p.shadow);
    Select(ThinPen(DarkGreen));
    Line(Dev(p.front), Dev(p.plan));
    Line(Dev(p.foot), Dev(p.shadow));
    Select(ThinPen(Red));
    Line(Dev(p.front), Dev(p.foot));
    Line(Dev(p.plan), Dev(p.shadow));
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(p.front), Dev(p.plan), Dev(p.shadow)}, 2);
}

// The pass erased in white, the dots of P*1 of every pass so far kept.
void ErasePass(double planY) {
    const Pt front = PassFront, foot = {PassFootX, Axis}, plan = {PassFront.x, planY},
             shadow = {PassFootX, PassShadowY};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(Dev(front), Dev(foot));
    Line(Dev(plan), Dev(shadow));
    Line(Dev(front), Dev(plan));
    Line(Dev(foot), Dev(shadow));
    Dot(Dev(front), 2);
    Dot(Dev(plan), 2);
}

// What the white lines of a pass cut is drawn again: the axis with the
// light sign and the marks on it, and the red dots of the shadow points
// found so far (kept from pass `first` on).
void MendAfterErase(int first) {
    Line(ThinPen(Black), DevicePt(AxisLeft), DevicePt(AxisRight));
    Select(ThickPen(Red));
    Line(DevicePt(SignTip), DevicePt(SignUpper));
    Line(DevicePt(SignTip), DevicePt(SignLower));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Cs1), DevicePt(Os2)}, 2.5);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = first; i <= Pass; ++i) Dot(Dev(ShadowDots16_5[i].x, ShadowDots16_5[i].y), 2);
}

void FirstCircleAndItsShadow() {
    SetCaption("    16.5   Тень  плоской  фигуры");
    BuildFigures12();
    CopyTableToDevice(0, 99);
    Line(ThinPen(Black), DevicePt(AxisLeft), DevicePt(AxisRight));
    Select(ThickPen(DarkBlue));
    EllipseOutline(DevicePt(Cf), Sx(CircleRadius), Sy(CircleRadius));
    Line(DevicePt(ALeft), DevicePt(ARight));
    Select(ThickPen(Red));
    Line(DevicePt(SignTip), DevicePt(SignUpper));
    Line(DevicePt(SignTip), DevicePt(SignLower));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Cf), DevicePt(Ch)}, 2.5);
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(Dev(20, 305), 0, 0, "s''"), LabelNear(Dev(20, 383), 0, 0, "s'"),
            LabelNear(DevicePt(Cf), -4, -21, "C ''"), LabelNear(DevicePt(Ch), -6, 3, "C '"),
            LabelNear(Dev(52, 165), 0, 0, "a''"), LabelNear(Dev(64, 428), 0, 0, "a'")});
    Text16_5Page1();
}

void RaysOfFirstCentre() {
    Select(ThinPen(Red));
    Line(DevicePt(Ch), DevicePt(Cs1));
    Line(DevicePt(Cf), DevicePt(Cs2));
    Line(ThinPen(DarkGreen), DevicePt(Cs2), DevicePt(Cs1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Cf), DevicePt(Ch), DevicePt(Cs1), DevicePt(Cs2)}, 2.5);
    ShadowNames(18, 13, {{DevicePt(Cs1), -4, 4, "C*", "1", 6, 14}, {DevicePt(Cs2), -4, -24, "C*", "2", 6, -14}});
}

// The shadow of circle a on П2: an equal circle about C*2.
void EqualCircleOnP2() {
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    DrawEllipse(CurveBox::AboutDevice(DevicePt(Cs2), Sx(CircleRadius), Sy(CircleRadius)));
    Line(ThinPen(Red), DevicePt(Cf), DevicePt(Cs2));
    Line(ThinPen(DarkGreen), DevicePt(Cs2), DevicePt(Cs1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Cs1), DevicePt(Cs2), DevicePt(Cf)}, 2.5);
    ShadowNames(18, 13, {{DevicePt(Cs2), -4, -24, "C*", "2", 6, -14}});
}

void CircleB() {
    Select(ThickPen(DarkBlue));
    EllipseOutline(DevicePt(Of), Sx(CircleRadius), Sy(CircleRadius));
    Line(DevicePt(BLeft), DevicePt(BRight));
}

void SecondCircle() {
    CircleB();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Of), DevicePt(Oh)}, 2.5);
    Labels(18, Italic,
           {LabelNear(DevicePt(Of), -4, -21, "O ''"), LabelNear(DevicePt(Oh), -6, 3, "O '"),
            LabelNear(Dev(282, 195), 0, 0, "b''"), LabelNear(Dev(294, 528), 0, 0, "b'")});
    Text16_5Page2();
}

// The rays and the link of the centre O with their marks and names.
void CentreRaysO() {
    Select(ThinPen(Red));
    Line(DevicePt(Of), DevicePt(Os2));
    Line(DevicePt(Oh), DevicePt(Os1));
    Line(ThinPen(DarkGreen), DevicePt(Os1), DevicePt(Os2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Of), DevicePt(Oh), DevicePt(Os2), DevicePt(Os1)}, 2.5);
    ShadowNames(18, 13, {{DevicePt(Os2), -4, -24, "O*", "2", 7, -14}, {DevicePt(Os1), -5, 4, "O*", "1", 6, 14}});
}

void RaysOfSecondCentre() {
    CentreRaysO();
    AngleStep = 32;
    Pass = 0;
}

void RayPassOfSecondCircle() { DrawPass(d.Stored(Of), ty[Oh], Pass * AngleStep); }

// The pass erased; besides circle b, its plan and the mark at O', the
// rays of the centre and their names, which the white lines cross, are
// drawn again.
void RayPassErased() {
    ErasePass(ty[Oh]);
    CircleB();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Oh)}, 2.5);
    MendAfterErase(0);
    CentreRaysO();
    if (Pass < 10) {
        GoToStep(StepIndex - 1);
        ++Pass;
    }
}

// The shadow of circle b on П1, the ellipse, from 577 of its points, and
// the shadow of circle m on П1, from 2* along the shadows of 144 points of
// the lower arc of m'' (design units, truncated).
std::array<POINT, 577> EllipseShadow;
std::array<POINT, 145> CurveShadow;

void EllipseOnP1() {
    AngleStep = 0.625;
    for (Pass = 0; Pass <= 576; ++Pass) {
        const RayPass p = PassAt(d.Stored(Of), ty[Oh], Pass * AngleStep);
        EllipseShadow[Pass] = PixelPoint(p.shadow);
    }
    Select(ThinPen(Red));
    DrawPointPathScaled(EllipseShadow);
}

void EllipseFilled() {
    WhiteRect(385, 355, 535, 485);
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    FillPointPathScaled(EllipseShadow);
    DrawPointPathScaled(EllipseShadow);
    CentreRaysO();
}

void CircleM() {
    Select(ThickPen(DarkBlue));
    EllipseOutline(DevicePt(Sf), Sx(CircleRadius), Sy(CircleRadius));
}

// The part of the shadow on П2: the arc of the circle about S*2 from 2*
// counterclockwise over the top to 1*, in ThickPen(DarkBlue).
void ShadowArc() {
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDevice({DevicePt(Ss2).x, DevicePt(Ss2).y}, Sx(CircleRadius), Sy(CircleRadius)),
            {DevicePt(Star2).x, DevicePt(Star2).y}, {DevicePt(Star1).x, DevicePt(Star1).y});
}

void BreakNames() {
    Labels(15, Regular, {LabelNear(DevicePt(Star1), -18, -17, "1*"), LabelNear(DevicePt(Star2), 7, -17, "2*")});
}

void ThirdCircle() {
    BuildFigure3();
    CopyTableToDevice(0, 99);
    CircleM();
    Line(DevicePt(MLeft), DevicePt(MRight));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Sf), DevicePt(Sh)}, 2.5);
    Labels(18, Italic,
           {LabelNear(DevicePt(Sf), -4, -21, "S ''"), LabelNear(DevicePt(Sh), -6, 3, "S '"),
            LabelNear(Dev(542, 195), 0, 0, "m''"), LabelNear(Dev(554, 448), 0, 0, "m'")});
    Text16_5Page3();
}

void CentreRaysS() {
    Select(ThinPen(Red));
    Line(DevicePt(Sh), DevicePt(Ss1));
    Line(DevicePt(Sf), DevicePt(Ss2));
    Line(ThinPen(DarkGreen), DevicePt(Ss2), DevicePt(Ss1));
}

void CentreNamesS() {
    ShadowNames(17, 12, {{DevicePt(Ss1), -4, 3, "S*", "1", 4, 12}, {DevicePt(Ss2), -5, -24, "S*", "2", 5, -15}});
}

void RaysOfThirdCentre() {
    CentreRaysS();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Sf), DevicePt(Sh), DevicePt(Ss1), DevicePt(Ss2)}, 2.5);
    CentreNamesS();
}

void ShadowArcOnP2() {
    ShadowArc();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Star1), DevicePt(Star2)}, 2.5);
    BreakNames();
}

// The chord 1''-2'' whose ends cast their shadows on the axis, in ThinPen(DarkBlue).
void Chord12() { Line(ThinPen(DarkBlue), DevicePt(P1f), DevicePt(P2f)); }

void ChordOfBreakPoints() {
    Chord12();
    Select(ThinPen(Red));
    Line(DevicePt(Star1), DevicePt(P1f));
    Line(DevicePt(Star2), DevicePt(P2f));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(P2f), DevicePt(Star1), DevicePt(Star2)}, 2.5);
    Labels(15, Regular, {LabelNear(DevicePt(P1f), -22, -17, "1 ' '"), LabelNear(DevicePt(P2f), 7, -17, "2 ' '")});
}

// The reverse rays erased; what the white lines cut (circle m'', the arc
// of the shadow, the chord and the marks at the rays' ends) is drawn again.
void ChordRaysWiped() {
    Select(ThinPen(White));
    Line(DevicePt(Star1), DevicePt(P1f));
    Line(DevicePt(Star2), DevicePt(P2f));
    CircleM();
    ShadowArc();
    Chord12();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1f), DevicePt(P2f), DevicePt(Star1), DevicePt(Star2)}, 2.5);
    BreakNames();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    AngleStep = 14;
    PassAngle = 27;
    Pass = 1;
}

void RayPassOfThirdCircle() { DrawPass(d.Stored(Sf), ty[Sh], PassAngle); }

// The pass erased; circle m'', the arc of the shadow and m' are drawn
// again, and with them what else the white lines cross: the axis, the rays
// of the centre, the chord, the marks and the names of the break points.
void ThirdPassErased() {
    ErasePass(ty[Sh]);
    MendAfterErase(1);
    CentreRaysS();
    CentreNamesS();
    CircleM();
    ShadowArc();
    Line(DevicePt(MLeft), DevicePt(MRight));
    Chord12();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Sh), DevicePt(P2f), DevicePt(P1f), DevicePt(Star1), DevicePt(Star2), DevicePt(Sf), DevicePt(Ss1),
          DevicePt(Ss2)},
         2.5);
    BreakNames();
    if (Pass < 10) {
        GoToStep(StepIndex - 1);
        ++Pass;
        PassAngle += AngleStep;
    }
}

// The part of the shadow on П1, from 2* along the shadows of the lower arc
// of m'' (20 to 163 degrees).
void CurveOnP1() {
    CurveShadow[0] = PixelPoint(d.Stored(Star2));
    for (int j = 1; j <= 144; ++j) {
        const RayPass p = PassAt(d.Stored(Sf), ty[Sh], 20 + (j - 1));
        CurveShadow[j] = PixelPoint(p.shadow);
    }
    ShadowArc();
    DrawPointPathScaled(CurveShadow);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Star1), DevicePt(Star2), DevicePt(P1f), DevicePt(P2f)}, 2.5);
    BreakNames();
}

void BrokenShadowFilled() {
    WhiteRect(tx[Star1] - 12, ty[Ss2] - CircleRadius - 2, tx[Star2] + 5, Axis + CircleRadius - 5);
    Line(DevicePt(P1f), DevicePt(P2f));
    Dot(DevicePt(P1f), 2.5);
    Dot(DevicePt(P2f), 2.5);
    CircleM();
    Select(ThinPen(Black));
    Select(ColorBrush(LightGrey));
    DrawChord(CurveBox::AboutDevice(DevicePt(Ss2), Sx(CircleRadius), Sy(CircleRadius)), DevicePt(Star2),
              DevicePt(Star1));
    FillPointPathScaled(CurveShadow);
    DrawPointPathScaled(CurveShadow);
    Line(DevicePt(AxisLeft), DevicePt(Star1));
    Line(DevicePt(AxisRight), DevicePt(Star2));
    CentreRaysS();
    Line(ThickPen(LightGrey), DevicePt(Star1), DevicePt(Star2));
    Line(ThinPen(Black), DevicePt(AxisLeft), DevicePt(AxisRight));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Sf), DevicePt(Sh), DevicePt(Ss2), DevicePt(Ss1), DevicePt(Star1), DevicePt(Star2), DevicePt(P1f),
          DevicePt(P2f), DevicePt(Cs1), DevicePt(Os2)},
         2.5);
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

std::array<POINT, 11> ShadowDots16_5;

void Illustration16_5() { RunStep(Steps); }
