// Illustration 8.15: the nearest points of a sphere and a line.  They lie
// on the perpendicular from the centre to the line: two changes of the
// projection planes make the line first parallel to a new plane and then
// projecting; the points found there are carried back into the given
// views, and the last step redraws the given views with the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


double RadiusOfSphere, SlopeOfLineANewFront, SlopeOfLineAPlan, SlopeOfLineAFront, Ground;
Pt OFront, OPlan, MFront, MPlan, NFront, NPlan, LineAFrontStart, LineAFrontEnd, LineAPlanStart, LineAPlanEnd;
Pt FootOfOPlanOnLineA, X1Point, X1Start, X1End, ONewFront, MNewFront, NNewFront, X2Point, X2Start, X2End, ONewPlan,
    ANewPlan, ArcStartNewPlan, ArcEndNewPlan, BNewPlan, ANewFront, BNewFront, APlan, BPlan, AFront, BFront;
Pt RightAngleMarkStart, RightAngleMarkEnd, RightAngleMarkCorner;

// The projection of a point on the new frontal plane: the foot on x1 of
// the perpendicular from its horizontal projection, and its height set off
// from there.
Pt NewFrontal(Pt h, Pt f) {
    const Pt foot = Meet(h, -1 / SlopeOfLineAPlan, X1Point, SlopeOfLineAPlan);
    return PointAlong(foot, -1 / SlopeOfLineAPlan, Ground - f.y, LargerX);
}


void CentreLinesAbout(Pt centre) {
    Select(DashDotPen(Black));
    const double h = RadiusOfSphere + Sy(5);
    DrawLine(centre.x - h, centre.y, centre.x + h, centre.y);
    DrawLine(centre.x, centre.y - h, centre.x, centre.y + h);
}

void GivenViews(double groundTo) {
    Select(ThickPen(DarkBlue));
    EllipseOutline({OFront.x, OFront.y}, RadiusOfSphere);
    EllipseOutline({OPlan.x, OPlan.y}, RadiusOfSphere);
    Line(LineAFrontStart, LineAFrontEnd);
    Line(LineAPlanStart, LineAPlanEnd);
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

void GivenSphereAndLine() {
    SetCaption("    8.15  На  сфере  и  прямой  найти  наиболее  близкие  точки");
    Ground = Sy(250);
    RadiusOfSphere = 90 * ScaleY;
    OFront = {Sx(140), Sy(95)};
    OPlan = {Sx(140), Sy(360)};
    LineAFrontStart = {Sx(110), Sy(240)};
    LineAFrontEnd = {Sx(140) + RadiusOfSphere + Sx(70), Sy(120)};
    LineAPlanStart = {Sx(140), OPlan.y + RadiusOfSphere + Sy(75)};
    LineAPlanEnd = {Sx(140) + RadiusOfSphere + Sx(70), Sy(340)};
    SlopeOfLineAFront = Slope(LineAFrontStart, LineAFrontEnd);
    SlopeOfLineAPlan = Slope(LineAPlanStart, LineAPlanEnd);
    MPlan = LineAPlanStart;
    MFront = {MPlan.x, LineAFrontStart.y + SlopeOfLineAFront * (MPlan.x - LineAFrontStart.x)};
    NPlan = LineAPlanEnd;
    NFront = LineAFrontEnd;
    GivenViews(10);
    Text8_15Page1();
}

void NewAxisX1() {
    FootOfOPlanOnLineA = Meet(OPlan, -1 / SlopeOfLineAPlan, LineAPlanStart, SlopeOfLineAPlan);
    X1Point = PointAlong(FootOfOPlanOnLineA, -1 / SlopeOfLineAPlan, Sy(20), LargerX);
    X1Start = PointAlong(X1Point, SlopeOfLineAPlan, Sy(140), SmallerX);
    X1End = PointAlong(X1Point, SlopeOfLineAPlan, Sy(140), LargerX);
    Select(ThinPen(Black));
    Line(X1Start, X1End);
    Text8_15Page2();
}

void LineParallelToNewPlane() {
    ONewFront = NewFrontal(OPlan, OFront);
    MNewFront = NewFrontal(MPlan, MFront);
    NNewFront = NewFrontal(NPlan, NFront);
    SlopeOfLineANewFront = Slope(MNewFront, NNewFront);
    Select(ThinPen(DarkGreen));
    Path({OFront, OPlan, ONewFront});
    Path({OPlan, MPlan, MNewFront});
    Path({NFront, NPlan, NNewFront});
    Select(ThinPen(DarkBlue));
    Dot(ONewFront, 2);
    Select(ThickPen(DarkBlue));
    Line(MNewFront, NNewFront);
    EllipseOutline({ONewFront.x, ONewFront.y}, RadiusOfSphere);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (Pt p : {NFront, NPlan, MFront, MPlan, MNewFront, NNewFront}) Dot(p, FloatScaled{3});
    Labels(19, Times, Italic, {{ONewFront.x, ONewFront.y, -36, -10, "O''"}});
    Labels(14, Times, Regular, {{ONewFront.x, ONewFront.y, -24, 0, "1"}});
    Labels(19, Times, Italic, {{MNewFront.x, MNewFront.y, 40, -53, "a''"}});
    Labels(14, Times, Regular, {{MNewFront.x, MNewFront.y, 51, -43, "1"}});
}

void NewAxisX2() {
    X2Point = PointAlong(NNewFront, SlopeOfLineANewFront, Sy(20), LargerX);
    X2Start = PointAlong(X2Point, -1 / SlopeOfLineANewFront, Sy(100), SmallerX);
    X2End = PointAlong(X2Point, -1 / SlopeOfLineANewFront, Sy(100), LargerX);
    Select(ThinPen(Black));
    Line(X2Start, X2End);
}

void LineProjecting() {
    const Pt foot = Meet(ONewFront, SlopeOfLineANewFront, X2Point, -1 / SlopeOfLineANewFront);
    ONewPlan = PointAlong(foot, SlopeOfLineANewFront,
                          std::hypot(OPlan.x - FootOfOPlanOnLineA.x, OPlan.y - FootOfOPlanOnLineA.y) + Sy(20), LargerX);
    ANewPlan = PointAlong(X2Point, SlopeOfLineANewFront, Sy(20), LargerX);
    const Crossings arcStartCrossings = IntersectLineCircle(ONewPlan, RadiusOfSphere, {ONewPlan.x, ONewPlan.y - Sy(25)},
                                                            -1 / SlopeOfLineANewFront);
    ArcStartNewPlan = {arcStartCrossings.a.x, arcStartCrossings.a.y};
    const Crossings arcEndCrossings = IntersectLineCircle(ONewPlan, RadiusOfSphere, {ONewPlan.x, ONewPlan.y + Sy(20)},
                                                          SlopeOfLineANewFront);
    ArcEndNewPlan = {arcEndCrossings.a.x, arcEndCrossings.a.y};
    Select(ThinPen(DarkGreen));
    Line(ONewFront, ONewPlan);
    Line(NNewFront, ANewPlan);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(ONewFront, 2);
    Dot(ONewPlan, 2);
    Dot(ANewPlan, FloatScaled{3});
    Select(ColorBrush(White));
    Dot(NNewFront, FloatScaled{3});
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDevice(ONewPlan, RadiusOfSphere, RadiusOfSphere), ArcStartNewPlan, ArcEndNewPlan);
    Labels(19, Times, Italic, {{ONewPlan.x, ONewPlan.y, -11, 7, "O'"}});
    Labels(14, Times, Regular, {{ONewPlan.x, ONewPlan.y, 1, 17, "2"}});
    Labels(19, Times, Italic, {{ANewPlan.x, ANewPlan.y, -18, -28, "a'"}});
    Labels(14, Times, Regular, {{ANewPlan.x, ANewPlan.y, -7, -18, "2"}});
}

void NearestPointB2() {
    const Crossings bNewPlanCrossings = PointsAlong(ONewPlan, Slope(ONewPlan, ANewPlan), RadiusOfSphere);
    BNewPlan = {bNewPlanCrossings.a.x, bNewPlanCrossings.a.y};
    Select(ThickPen(Teal));
    Line(ONewPlan, ANewPlan);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(ONewPlan, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BNewPlan, FloatScaled{3});
    Dot(ANewPlan, FloatScaled{3});
    Labels(19, Times, Italic, {{BNewPlan.x, BNewPlan.y, 7, -21, "B'"}});
    Labels(14, Times, Regular, {{BNewPlan.x, BNewPlan.y, 17, -11, "2"}});
    Labels(19, Times, Italic, {{ANewPlan.x, ANewPlan.y, 2, -28, "= A'"}});
    Labels(14, Times, Regular, {{ANewPlan.x, ANewPlan.y, 28, -18, "2"}});
}

void PerpendicularFromCentre() {
    ANewFront = Meet(ONewFront, -1 / SlopeOfLineANewFront, MNewFront, SlopeOfLineANewFront);
    RightAngleMarkStart = PointAlong(ANewFront, SlopeOfLineANewFront, Sy(10), LargerX);
    RightAngleMarkEnd = PointAlong(ANewFront, -1 / SlopeOfLineANewFront, Sy(10), LargerX);
    RightAngleMarkCorner = Meet(RightAngleMarkEnd, SlopeOfLineANewFront, RightAngleMarkStart,
                                -1 / SlopeOfLineANewFront);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({RightAngleMarkStart, RightAngleMarkCorner, RightAngleMarkEnd});
    Path({ANewFront, {ANewFront.x - Sx(10), ANewFront.y - Sy(50)}, {ANewFront.x + Sx(20), ANewFront.y - Sy(50)}});
    DrawCircle((RightAngleMarkStart.x + RightAngleMarkEnd.x) / 2, (RightAngleMarkStart.y + RightAngleMarkEnd.y) / 2,
               ScaleY);
    Select(ThickPen(Teal));
    Line(ONewFront, ANewFront);
    Select(ColorBrush(DarkBlue));
    Dot(ONewFront, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(ANewFront, FloatScaled{3});
    Labels(19, Times, Italic, {{ANewFront.x, ANewFront.y, -2, -74, "A''"}});
    Labels(14, Times, Regular, {{ANewFront.x, ANewFront.y, 9, -64, "1"}});
}

void PointB1() {
    BNewFront = Meet(BNewPlan, SlopeOfLineANewFront, ANewFront, -1 / SlopeOfLineANewFront);
    Select(ThinPen(DarkGreen));
    Line(BNewPlan, BNewFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BNewPlan, FloatScaled{3});
    Dot(BNewFront, FloatScaled{3});
    Labels(19, Times, Italic, {{BNewFront.x, BNewFront.y, 10, -6, "B''"}});
    Labels(14, Times, Regular, {{BNewFront.x, BNewFront.y, 21, 4, "1"}});
}

void PointAPlan() {
    APlan = Meet(ANewFront, -1 / SlopeOfLineAPlan, MPlan, SlopeOfLineAPlan);
    Select(ThinPen(DarkGreen));
    Line(ANewFront, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(ANewFront, FloatScaled{3});
    Dot(APlan, FloatScaled{3});
    Labels(19, Times, Italic, {{APlan.x, APlan.y, 10, -13, "A'"}});
}

void PerpendicularPlan() {
    Select(ThickPen(Teal));
    Line(OPlan, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(APlan, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(OPlan, 2);
}

void PointBPlan() {
    BPlan = Meet(BNewFront, -1 / SlopeOfLineAPlan, OPlan, Slope(OPlan, APlan));
    Select(ThinPen(DarkGreen));
    Line(BNewFront, BPlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BPlan, FloatScaled{3});
    Dot(BNewFront, FloatScaled{3});
    Labels(19, Times, Italic, {{BPlan.x, BPlan.y, -18, -26, "B'"}});
}

void PointAFront() {
    AFront = {APlan.x, LineAFrontStart.y + SlopeOfLineAFront * (APlan.x - LineAFrontStart.x)};
    Select(ThinPen(DarkGreen));
    Line(APlan, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(AFront, FloatScaled{3});
    Dot(APlan, FloatScaled{3});
    Labels(19, Times, Italic, {{AFront.x, AFront.y, 10, -8, "A''"}});
}

void PerpendicularFront() {
    Select(ThickPen(Teal));
    Line(OFront, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(AFront, FloatScaled{3});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(OFront, 2);
}

void PointBFront() {
    BFront = {BPlan.x, OFront.y + Slope(OFront, AFront) * (BPlan.x - OFront.x)};
    Select(ThinPen(DarkGreen));
    Line(BPlan, BFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(BFront, FloatScaled{3});
    Dot(BPlan, FloatScaled{3});
    Labels(19, Times, Italic, {{BFront.x, BFront.y, -8, -24, "B''"}});
}

void Answer() {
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
    GivenSphereAndLine,
    NewAxisX1,
    LineParallelToNewPlane,
    NewAxisX2,
    LineProjecting,
    NearestPointB2,
    PerpendicularFromCentre,
    PointB1,
    PointAPlan,
    PerpendicularPlan,
    PointBPlan,
    PointAFront,
    PerpendicularFront,
    PointBFront,
    Answer,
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
