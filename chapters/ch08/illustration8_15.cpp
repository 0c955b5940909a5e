// Illustration 8.15: the nearest points of a sphere and a line.  They lie
// on the perpendicular from the centre to the line: two changes of the
// projection planes make the line first parallel to a new plane and then
// projecting; the points found there are carried back into the given
// views, and the last step redraws the given views with the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction's points and lengths are design units, drawn through this
// drawing: the sphere's radius, the slopes of the line a in its views, the
// height of the axis x.
const View d(DesignUnits);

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
    const double h = RadiusOfSphere + 5;
    d.Line(Pt{centre.x - h, centre.y}, Pt{centre.x + h, centre.y});
    d.Line(Pt{centre.x, centre.y - h}, Pt{centre.x, centre.y + h});
}

void GivenViews(double groundTo) {
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(OFront, RadiusOfSphere);
    d.EllipseOutline(OPlan, RadiusOfSphere);
    d.Line(LineAFrontStart, LineAFrontEnd);
    d.Line(LineAPlanStart, LineAPlanEnd);
    Select(ColorBrush(DarkBlue));
    d.Dots({OPlan}, 2);
    d.Dots({OFront}, 2);
    CentreLinesAbout(OFront);
    CentreLinesAbout(OPlan);
    Select(ThinPen(Black));
    d.Line(Pt{0, Ground}, Pt{NPlan.x + groundTo, Ground});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {FreeLabel{OFront, -26, -18, "O''"}});
    d.Labels(19, Times, Italic, {FreeLabel{OPlan, -20, -18, "O'"}});
    d.Labels(19, Times, Italic, {FreeLabel{{110, 240}, 55, -33, "a''"}});
    d.Labels(19, Times, Italic, {FreeLabel{{110, 525}, 50, -58, "a'"}});
}

}  // namespace

namespace {

void GivenSphereAndLine() {
    SetCaption("    8.15  На  сфере  и  прямой  найти  наиболее  близкие  точки");
    Ground = 250;
    RadiusOfSphere = 90;
    OFront = {140, 95};
    OPlan = {140, 360};
    LineAFrontStart = {110, 240};
    LineAFrontEnd = {140 + RadiusOfSphere + 70, 120};
    LineAPlanStart = {140, OPlan.y + RadiusOfSphere + 75};
    LineAPlanEnd = {140 + RadiusOfSphere + 70, 340};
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
    X1Point = PointAlong(FootOfOPlanOnLineA, -1 / SlopeOfLineAPlan, 20, LargerX);
    X1Start = PointAlong(X1Point, SlopeOfLineAPlan, 140, SmallerX);
    X1End = PointAlong(X1Point, SlopeOfLineAPlan, 140, LargerX);
    Select(ThinPen(Black));
    d.Line(X1Start, X1End);
    Text8_15Page2();
}

void LineParallelToNewPlane() {
    ONewFront = NewFrontal(OPlan, OFront);
    MNewFront = NewFrontal(MPlan, MFront);
    NNewFront = NewFrontal(NPlan, NFront);
    SlopeOfLineANewFront = Slope(MNewFront, NNewFront);
    Select(ThinPen(DarkGreen));
    d.Path({OFront, OPlan, ONewFront});
    d.Path({OPlan, MPlan, MNewFront});
    d.Path({NFront, NPlan, NNewFront});
    Select(ThinPen(DarkBlue));
    d.Dots({ONewFront}, 2);
    Select(ThickPen(DarkBlue));
    d.Line(MNewFront, NNewFront);
    d.EllipseOutline(ONewFront, RadiusOfSphere);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dots({NFront, NPlan, MFront, MPlan, MNewFront, NNewFront}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{ONewFront, -36, -10, "O''"}});
    d.Labels(14, Times, Regular, {FreeLabel{ONewFront, -24, 0, "1"}});
    d.Labels(19, Times, Italic, {FreeLabel{MNewFront, 40, -53, "a''"}});
    d.Labels(14, Times, Regular, {FreeLabel{MNewFront, 51, -43, "1"}});
}

void NewAxisX2() {
    X2Point = PointAlong(NNewFront, SlopeOfLineANewFront, 20, LargerX);
    X2Start = PointAlong(X2Point, -1 / SlopeOfLineANewFront, 100, SmallerX);
    X2End = PointAlong(X2Point, -1 / SlopeOfLineANewFront, 100, LargerX);
    Select(ThinPen(Black));
    d.Line(X2Start, X2End);
}

void LineProjecting() {
    const Pt foot = Meet(ONewFront, SlopeOfLineANewFront, X2Point, -1 / SlopeOfLineANewFront);
    ONewPlan = PointAlong(foot, SlopeOfLineANewFront,
                          std::hypot(OPlan.x - FootOfOPlanOnLineA.x, OPlan.y - FootOfOPlanOnLineA.y) + 20, LargerX);
    ANewPlan = PointAlong(X2Point, SlopeOfLineANewFront, 20, LargerX);
    const Crossings arcStartCrossings = IntersectLineCircle(ONewPlan, RadiusOfSphere, {ONewPlan.x, ONewPlan.y - 25},
                                                            -1 / SlopeOfLineANewFront);
    ArcStartNewPlan = {arcStartCrossings.a.x, arcStartCrossings.a.y};
    const Crossings arcEndCrossings = IntersectLineCircle(ONewPlan, RadiusOfSphere, {ONewPlan.x, ONewPlan.y + 20},
                                                          SlopeOfLineANewFront);
    ArcEndNewPlan = {arcEndCrossings.a.x, arcEndCrossings.a.y};
    Select(ThinPen(DarkGreen));
    d.Line(ONewFront, ONewPlan);
    d.Line(NNewFront, ANewPlan);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({ONewFront}, 2);
    d.Dots({ONewPlan}, 2);
    d.Dots({ANewPlan}, 3);
    Select(ColorBrush(White));
    d.Dots({NNewFront}, 3);
    Select(ThickPen(DarkBlue));
    d.Arc(ONewPlan, RadiusOfSphere, RadiusOfSphere, ArcStartNewPlan, ArcEndNewPlan);
    d.Labels(19, Times, Italic, {FreeLabel{ONewPlan, -11, 7, "O'"}});
    d.Labels(14, Times, Regular, {FreeLabel{ONewPlan, 1, 17, "2"}});
    d.Labels(19, Times, Italic, {FreeLabel{ANewPlan, -18, -28, "a'"}});
    d.Labels(14, Times, Regular, {FreeLabel{ANewPlan, -7, -18, "2"}});
}

void NearestPointB2() {
    const Crossings bNewPlanCrossings = PointsAlong(ONewPlan, Slope(ONewPlan, ANewPlan), RadiusOfSphere);
    BNewPlan = {bNewPlanCrossings.a.x, bNewPlanCrossings.a.y};
    Select(ThickPen(Teal));
    d.Line(ONewPlan, ANewPlan);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({ONewPlan}, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({BNewPlan}, 3);
    d.Dots({ANewPlan}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{BNewPlan, 7, -21, "B'"}});
    d.Labels(14, Times, Regular, {FreeLabel{BNewPlan, 17, -11, "2"}});
    d.Labels(19, Times, Italic, {FreeLabel{ANewPlan, 2, -28, "= A'"}});
    d.Labels(14, Times, Regular, {FreeLabel{ANewPlan, 28, -18, "2"}});
}

void PerpendicularFromCentre() {
    ANewFront = Meet(ONewFront, -1 / SlopeOfLineANewFront, MNewFront, SlopeOfLineANewFront);
    RightAngleMarkStart = PointAlong(ANewFront, SlopeOfLineANewFront, 10, LargerX);
    RightAngleMarkEnd = PointAlong(ANewFront, -1 / SlopeOfLineANewFront, 10, LargerX);
    RightAngleMarkCorner = Meet(RightAngleMarkEnd, SlopeOfLineANewFront, RightAngleMarkStart,
                                -1 / SlopeOfLineANewFront);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Path({RightAngleMarkStart, RightAngleMarkCorner, RightAngleMarkEnd});
    d.Path({ANewFront, ANewFront + Pt{-10, -50}, ANewFront + Pt{20, -50}});
    d.Dots({Midpoint(RightAngleMarkStart, RightAngleMarkEnd)}, 1);
    Select(ThickPen(Teal));
    d.Line(ONewFront, ANewFront);
    Select(ColorBrush(DarkBlue));
    d.Dots({ONewFront}, 2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({ANewFront}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{ANewFront, -2, -74, "A''"}});
    d.Labels(14, Times, Regular, {FreeLabel{ANewFront, 9, -64, "1"}});
}

void PointB1() {
    BNewFront = Meet(BNewPlan, SlopeOfLineANewFront, ANewFront, -1 / SlopeOfLineANewFront);
    Select(ThinPen(DarkGreen));
    d.Line(BNewPlan, BNewFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({BNewPlan}, 3);
    d.Dots({BNewFront}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{BNewFront, 10, -6, "B''"}});
    d.Labels(14, Times, Regular, {FreeLabel{BNewFront, 21, 4, "1"}});
}

void PointAPlan() {
    APlan = Meet(ANewFront, -1 / SlopeOfLineAPlan, MPlan, SlopeOfLineAPlan);
    Select(ThinPen(DarkGreen));
    d.Line(ANewFront, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({ANewFront}, 3);
    d.Dots({APlan}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{APlan, 10, -13, "A'"}});
}

void PerpendicularPlan() {
    Select(ThickPen(Teal));
    d.Line(OPlan, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({APlan}, 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({OPlan}, 2);
}

void PointBPlan() {
    BPlan = Meet(BNewFront, -1 / SlopeOfLineAPlan, OPlan, Slope(OPlan, APlan));
    Select(ThinPen(DarkGreen));
    d.Line(BNewFront, BPlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({BPlan}, 3);
    d.Dots({BNewFront}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{BPlan, -18, -26, "B'"}});
}

void PointAFront() {
    AFront = {APlan.x, LineAFrontStart.y + SlopeOfLineAFront * (APlan.x - LineAFrontStart.x)};
    Select(ThinPen(DarkGreen));
    d.Line(APlan, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({AFront}, 3);
    d.Dots({APlan}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{AFront, 10, -8, "A''"}});
}

void PerpendicularFront() {
    Select(ThickPen(Teal));
    d.Line(OFront, AFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({AFront}, 3);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({OFront}, 2);
}

void PointBFront() {
    BFront = {BPlan.x, OFront.y + Slope(OFront, AFront) * (BPlan.x - OFront.x)};
    Select(ThinPen(DarkGreen));
    d.Line(BPlan, BFront);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({BFront}, 3);
    d.Dots({BPlan}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{BFront, -8, -24, "B''"}});
}

void Answer() {
    ClearScreen();
    GivenViews(20);
    Select(ThinPen(Teal));
    d.Line(OFront, AFront);
    d.Line(OPlan, APlan);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({BFront, BPlan, AFront, APlan}, 3);
    d.Labels(19, Times, Italic, {FreeLabel{APlan, 10, -13, "A'"}});
    d.Labels(19, Times, Italic, {FreeLabel{BPlan, -8, -23, "B'"}});
    d.Labels(19, Times, Italic, {FreeLabel{AFront, 10, -8, "A''"}});
    d.Labels(19, Times, Italic, {FreeLabel{BFront, -8, -24, "B''"}});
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
    d.LineToRightEdge(Pt{330, 65});
}
