// Illustration 8.15: the nearest points of a sphere and a line.  They lie
// on the perpendicular from the centre to the line: two changes of the
// projection planes make the line first parallel to a new plane and then
// projecting; the points found there are carried back into the given
// views, and the last step redraws the given views with the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


double R, S1, Sh, Sf, Ground;
Pt OFront, OPlan, MFront, MPlan, NFront, NPlan, Af0, Af1, Ah0, Ah1;
Pt F1, P1, X1a, X1b, O1, M1, N1, P2, X2a, X2b, O2, A2, Sa, Ea, B2, A1, B1, APlan, BPlan, AFront, BFront;
Pt Q1, Q2, K;

// The projection of a point on the new frontal plane: the foot on x1 of
// the perpendicular from its horizontal projection, and its height set off
// from there.
Pt NewFrontal(Pt h, Pt f) {
    const Pt foot = Meet(h, -1 / Sh, P1, Sh);
    return PointAlong(foot, -1 / Sh, Ground - f.y, LargerX);
}


void CentreLinesAbout(Pt centre) {
    Select(DashDotPen(Black));
    const double h = R + Sy(5);
    DrawLine(centre.x - h, centre.y, centre.x + h, centre.y);
    DrawLine(centre.x, centre.y - h, centre.x, centre.y + h);
}

void GivenViews(double groundTo) {
    Select(ThickPen(DarkBlue));
    EllipseOutline({OFront.x, OFront.y}, R);
    EllipseOutline({OPlan.x, OPlan.y}, R);
    Line(Af0, Af1);
    Line(Ah0, Ah1);
    Select(ColorBrush(DarkBlue));
    Dot(OPlan, 2);
    Dot(OFront, 2);
    CentreLinesAbout(OFront);
    CentreLinesAbout(OPlan);
    Select(ThinPen(Black));
    DrawLine(0, Ground, NPlan.x + Sx(groundTo), Ground);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{OFront.x, OFront.y, -26, -18, "O''"}});
    Labels(19, Times, Italic, {{OPlan.x, OPlan.y, -20, -18, "O'"}});
    Labels(19, Times, Italic, {{Sx(110), Sy(240), 55, -33, "a''"}});
    Labels(19, Times, Italic, {{Sx(110), Sy(525), 50, -58, "a'"}});
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.15  На  сфере  и  прямой  найти  наиболее  близкие  точки");
    Ground = Sy(250);
    R = 90 * ScaleY;
    OFront = {Sx(140), Sy(95)};
    OPlan = {Sx(140), Sy(360)};
    Af0 = {Sx(110), Sy(240)};
    Af1 = {Sx(140) + R + Sx(70), Sy(120)};
    Ah0 = {Sx(140), OPlan.y + R + Sy(75)};
    Ah1 = {Sx(140) + R + Sx(70), Sy(340)};
    Sf = Slope(Af0, Af1);
    Sh = Slope(Ah0, Ah1);
    MPlan = Ah0;
    MFront = {MPlan.x, Af0.y + Sf * (MPlan.x - Af0.x)};
    NPlan = Ah1;
    NFront = Af1;
    GivenViews(10);
    Text8_15Page1();
}

void Step1() {
    F1 = Meet(OPlan, -1 / Sh, Ah0, Sh);
    P1 = PointAlong(F1, -1 / Sh, Sy(20), LargerX);
    X1a = PointAlong(P1, Sh, Sy(140), SmallerX);
    X1b = PointAlong(P1, Sh, Sy(140), LargerX);
    Select(ThinPen(Black));
    Line(X1a, X1b);
    Text8_15Page2();
}

void Step2() {
    O1 = NewFrontal(OPlan, OFront);
    M1 = NewFrontal(MPlan, MFront);
    N1 = NewFrontal(NPlan, NFront);
    S1 = Slope(M1, N1);
    Select(ThinPen(DarkGreen));
    Path({OFront, OPlan, O1});
    Path({OPlan, MPlan, M1});
    Path({NFront, NPlan, N1});
    Select(ThinPen(DarkBlue));
    Dot(O1, 2);
    Select(ThickPen(DarkBlue));
    Line(M1, N1);
    EllipseOutline({O1.x, O1.y}, R);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (Pt p : {NFront, NPlan, MFront, MPlan, M1, N1}) Dot(p, FloatScaled{3});
    Labels(19, Times, Italic, {{O1.x, O1.y, -36, -10, "O''"}});
    Labels(14, Times, Regular, {{O1.x, O1.y, -24, 0, "1"}});
    Labels(19, Times, Italic, {{M1.x, M1.y, 40, -53, "a''"}});
    Labels(14, Times, Regular, {{M1.x, M1.y, 51, -43, "1"}});
}

void Step3() {
    P2 = PointAlong(N1, S1, Sy(20), LargerX);
    X2a = PointAlong(P2, -1 / S1, Sy(100), SmallerX);
    X2b = PointAlong(P2, -1 / S1, Sy(100), LargerX);
    Select(ThinPen(Black));
    Line(X2a, X2b);
}

void Step4() {
    const Pt foot = Meet(O1, S1, P2, -1 / S1);
    O2 = PointAlong(foot, S1, std::hypot(OPlan.x - F1.x, OPlan.y - F1.y) + Sy(20), LargerX);
    A2 = PointAlong(P2, S1, Sy(20), LargerX);
    const Crossings saCrossings = IntersectLineCircle(O2, R, {O2.x, O2.y - Sy(25)}, -1 / S1);
    Sa = {saCrossings.a.x, saCrossings.a.y};
    const Crossings eaCrossings = IntersectLineCircle(O2, R, {O2.x, O2.y + Sy(20)}, S1);
    Ea = {eaCrossings.a.x, eaCrossings.a.y};
    Select(ThinPen(DarkGreen));
    Line(O1, O2);
    Line(N1, A2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(O1, 2);
    Dot(O2, 2);
    Dot(A2, FloatScaled{3});
    Select(ColorBrush(White));
    Dot(N1, FloatScaled{3});
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDevice(O2, R, R), Sa, Ea);
    Labels(19, Times, Italic, {{O2.x, O2.y, -11, 7, "O'"}});
    Labels(14, Times, Regular, {{O2.x, O2.y, 1, 17, "2"}});
    Labels(19, Times, Italic, {{A2.x, A2.y, -18, -28, "a'"}});
    Labels(14, Times, Regular, {{A2.x, A2.y, -7, -18, "2"}});
}

void Step5() {
    const Crossings b2Crossings = PointsAlong(O2, Slope(O2, A2), R);
    B2 = {b2Crossings.a.x, b2Crossings.a.y};
    Select(ThickPen(Teal));
    Line(O2, A2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(O2, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(B2, FloatScaled{3});
    Dot(A2, FloatScaled{3});
    Labels(19, Times, Italic, {{B2.x, B2.y, 7, -21, "B'"}});
    Labels(14, Times, Regular, {{B2.x, B2.y, 17, -11, "2"}});
    Labels(19, Times, Italic, {{A2.x, A2.y, 2, -28, "= A'"}});
    Labels(14, Times, Regular, {{A2.x, A2.y, 28, -18, "2"}});
}

void Step6() {
    A1 = Meet(O1, -1 / S1, M1, S1);
    Q1 = PointAlong(A1, S1, Sy(10), LargerX);
    Q2 = PointAlong(A1, -1 / S1, Sy(10), LargerX);
    K = Meet(Q2, S1, Q1, -1 / S1);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({Q1, K, Q2});
    Path({A1, {A1.x - Sx(10), A1.y - Sy(50)}, {A1.x + Sx(20), A1.y - Sy(50)}});
    DrawCircle((Q1.x + Q2.x) / 2, (Q1.y + Q2.y) / 2, ScaleY);
    Select(ThickPen(Teal));
    Line(O1, A1);
    Select(ColorBrush(DarkBlue));
    Dot(O1, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(A1, FloatScaled{3});
    Labels(19, Times, Italic, {{A1.x, A1.y, -2, -74, "A''"}});
    Labels(14, Times, Regular, {{A1.x, A1.y, 9, -64, "1"}});
}

void Step7() {
    B1 = Meet(B2, S1, A1, -1 / S1);
    Select(ThinPen(DarkGreen));
    Line(B2, B1);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(B2, FloatScaled{3});
    Dot(B1, FloatScaled{3});
    Labels(19, Times, Italic, {{B1.x, B1.y, 10, -6, "B''"}});
    Labels(14, Times, Regular, {{B1.x, B1.y, 21, 4, "1"}});
}

void Step8() {
    APlan = Meet(A1, -1 / Sh, MPlan, Sh);
    Select(ThinPen(DarkGreen));
    Line(A1, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(A1, FloatScaled{3});
    Dot(APlan, FloatScaled{3});
    Labels(19, Times, Italic, {{APlan.x, APlan.y, 10, -13, "A'"}});
}

void Step9() {
    Select(ThickPen(Teal));
    Line(OPlan, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(APlan, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(OPlan, 2);
}

void Step10() {
    BPlan = Meet(B1, -1 / Sh, OPlan, Slope(OPlan, APlan));
    Select(ThinPen(DarkGreen));
    Line(B1, BPlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BPlan, FloatScaled{3});
    Dot(B1, FloatScaled{3});
    Labels(19, Times, Italic, {{BPlan.x, BPlan.y, -18, -26, "B'"}});
}

void Step11() {
    AFront = {APlan.x, Af0.y + Sf * (APlan.x - Af0.x)};
    Select(ThinPen(DarkGreen));
    Line(APlan, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(AFront, FloatScaled{3});
    Dot(APlan, FloatScaled{3});
    Labels(19, Times, Italic, {{AFront.x, AFront.y, 10, -8, "A''"}});
}

void Step12() {
    Select(ThickPen(Teal));
    Line(OFront, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(AFront, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(OFront, 2);
}

void Step13() {
    BFront = {BPlan.x, OFront.y + Slope(OFront, AFront) * (BPlan.x - OFront.x)};
    Select(ThinPen(DarkGreen));
    Line(BPlan, BFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BFront, FloatScaled{3});
    Dot(BPlan, FloatScaled{3});
    Labels(19, Times, Italic, {{BFront.x, BFront.y, -8, -24, "B''"}});
}

void Step14() {
    ClearScreen();
    GivenViews(20);
    Select(ThinPen(Teal));
    Line(OFront, AFront);
    Line(OPlan, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (Pt p : {BFront, BPlan, AFront, APlan}) Dot(p, FloatScaled{3});
    Labels(19, Times, Italic, {{APlan.x, APlan.y, 10, -13, "A'"}});
    Labels(19, Times, Italic, {{BPlan.x, BPlan.y, -8, -23, "B'"}});
    Labels(19, Times, Italic, {{AFront.x, AFront.y, 10, -8, "A''"}});
    Labels(19, Times, Italic, {{BFront.x, BFront.y, -8, -24, "B''"}});
    Text8_15Page1();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
};

}  // namespace

void Illustration8_15() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Title[] = {{330, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {395, 20, "даны  сфера  и  прямая.  Найти  на  сфере  и"},
    {335, 40, "на  прямой  две  ближайшие  друг  к  другу  точки."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.15", Page1);

const TextLine Page2Title[] = {{360, 70, "Решение:"}};
// clang-format off
const TextLine Page2Lines[] = {
    {445, 70, "искомые  точки  лежат  на  перпендикуляре,"},
    {365, 90, "опущенном  из  центра  сферы  на  прямую."},
    {380, 110, "Заменой  плоскостей  проекций  прямую"},
    {365, 130, "переводят  в  проецирующее  положение."},
    {380, 150, "Остальное  ясно  из  построения."},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.15", Page2);

}  // namespace

void Text8_15Page1() { PrintPage(Page1); }

void Text8_15Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(330 * ScaleX, 65 * ScaleY, ScreenWidth, 65 * ScaleY);
}
