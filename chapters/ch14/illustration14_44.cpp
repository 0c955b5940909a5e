// 14.44: the horizontal through A inclined at 60 degrees to the plane given
// by its line of slope g.  It is a generator of the cone with apex A, axis
// perpendicular to the plane and apex angle 60 degrees, lying in the level
// plane of A.  Pi4 (parallel to g) shows the plane as a line and the cone as
// a triangle; Pi5 (parallel to the plane) shows the base circle in true
// size, where the level line of A cuts it in 3 and 4.
//
// The axis X lies 60 design units above GroundY at every window size: the
// heights carried to Pi4 are design lengths and may not follow the window.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sixty_degrees14_44 {
PointTable<PointCount> P;
}  // namespace sixty_degrees14_44
using namespace sixty_degrees14_44;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 60;

double AxisXLevel;      // the y of the axis X (design units), set by the step that draws it
double ConeHeight;      // from the new A'' to the base's centre on Pi4
double BaseRadius;      // the cone's base radius for 60 degrees, drawn 1.27 times
double MarkLength;      // the radius of the 60 degrees' arc about the base's end
double ADepthDrawn;     // A's distance from X1, less 3, laid off from X2
double FourDepth;       // the new 4' from X2
double ThreeDepth;      // the new 3' from X2
double PlanSlopeG;      // the slope of g', to which X1 is parallel
double SigmaOnPi4;      // the slope of the plane's line on Pi4, to which X2 is parallel
double GeneratorOnPi4;  // the slope of the cone's generator from A to the base's end

constexpr int StepCount = 18;

// The table in design units: X, Y the plan and both new views (on Pi4 and
// Pi5), X, Z the frontal view.

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// clang-format off
const SetLine Page1[] = {
    {440, 440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Через  точку  "),
                               WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  провести")}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "горизонталь  под  углом  "},
                               WithinBlanks(RunFont::Body, "60", 0, GivenBlue), FilledRingRun(1, 4, GivenBlue),
                               WithinBlanks(RunFont::Body, "  к")}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                               {RunFont::Italic, 1, "g", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                               {RunFont::Body, 1, ",  где  "}, WithinBlanks(RunFont::Italic, "g", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  –  линия  ската")}},
    {450, 450, 70, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S.", -2, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {480, 480, 100, BlackText, {{RunFont::Body, 0, "Искомая  горизонталь  –  образующая"}}},
    {450, 450, 120, BlackText, {{RunFont::Body, 0, "конуса  с  углом  при  вершине  60"}, FilledRingRun(1, 4),
                                {RunFont::Body, 1, ","}}},
    {450, 450, 140, BlackText, {{RunFont::Body, 0, "ось  которого  проходит  через  "},
                                WithinBlanks(RunFont::Italic, "A")}},
    {450, 450, 160, BlackText, {{RunFont::Body, 0, "перпендикулярно  к  плоскости  "},
                                WithinBlanks(RunFont::Symbol, "S.", -2)}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ P", -2),
                                {RunFont::Index2, 1, "1", 10}, {RunFont::Symbol, 1, ",  P", -2},
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Italic, " || g  =>  "),
                                WithinBlanks(RunFont::Symbol, "S", -2), {RunFont::Italic, 1, "''"},
                                BarOverRuns(2, 0, 0), WithinBlanks(RunFont::Italic, " = "),
                                WithinBlanks(RunFont::Italic, "g''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ",  "},
                                WithinBlanks(RunFont::Italic, "A''"), BarOverRuns(1, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {460, 460, 210, BlackText, {{RunFont::Body, 0, "2)  находим  проекцию  конуса:"}}},
    {510, 510, 232, BlackText, {{RunFont::Italic, 0, "A''"}, BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Body, "  –  вершина,"), WithinBlanks(RunFont::Italic, "  i''"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Italic, 1, "''"},
                                BarOverRuns(2, 0, 0), WithinBlanks(RunFont::Body, "  –  ось")}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {460, 460, 260, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index2, 1, "5", 10}, WithinBlanks(RunFont::Italic, " || "),
                                WithinBlanks(RunFont::Symbol, "S", -2), WithinBlanks(RunFont::Italic, "  =>  "),
                                WithinBlanks(RunFont::Italic, "A'"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, ",  "},
                                WithinBlanks(RunFont::Body, "3'"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, ",  "},
                                WithinBlanks(RunFont::Body, "4'"), BarOverRuns(1, 0, 0)}},
    {460, 460, 290, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "h'"),
                                {RunFont::Index2, 1, "1", 10}, {RunFont::Italic, 1, ",  h'"},
                                {RunFont::Index2, 1, "2", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {500, 500, 185, BlackText, {{RunFont::Body, 0, "Решений  –  два варианта."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(440, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.44", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.44", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.44", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.44", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page5};
MORLIN_PAGE("14.44", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page6};
MORLIN_PAGE("14.44", Page6Text);

void GivenLinesOfPlane() {
    Select(ThickPen(DarkBlue));
    F.Line(One, GFrontEnd);
    H.Line(One, GPlanEnd);
    Select(ThinPen(Green));
    TwoViewLink(F, H, One);
    TwoViewLink(F, H, A);
}

void Given() {
    SetCaption("    14.44  Наклонённая  к  плоскости  горизонталь");
    const double s = 3.7;  // design units per unit of the construction
    P[One].x = LeftX;
    P[One].z = GroundY;
    P[One].y = GroundY + 20 * s;
    P[GFrontEnd].x = P[One].x + 20 * s;
    P[GFrontEnd].z = GroundY - 60 * s;
    P[GPlanEnd].x = P[One].x + 25 * s;
    P[GPlanEnd].y = P[One].y - 35 * s;
    P[A].x = P[GPlanEnd].x + 12 * s;
    P[A].z = P[GFrontEnd].z + 10 * s;
    P[A].y = GroundY + 50 * s;
    GivenLinesOfPlane();
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {One, A});
    H.Dots({One, A});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{A, -5, -22, "A''"}});
    H.Labels(20, Times, Italic, {{A, -10, 5, "A'"}});
    F.Labels(20, Times, Italic, {{GFrontEnd, -22, -12, "g''"}});
    H.Labels(20, Times, Italic, {{GPlanEnd, 3, -5, "g'"}});
    Text14_44Page1();
}

void HorizontalFront() {
    F.Line(ThickPen(Teal), Pt{P[A].x + 80, P[A].z}, Pt{P[One].x, P[A].z});
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    F.Labels(20, Times, Italic, {{A, 40, -22, "h''"}});
    Text14_44Page2();
}

void NewAxisX1() {
    AxisXLevel = GroundY - 60;
    PlanSlopeG = H.Slope(One, GPlanEnd);
    PointAlong(H, OneLinkOnX1, One, -1 / PlanSlopeG, 220, LargerX);
    PointAlong(H, X1Start, OneLinkOnX1, PlanSlopeG, 100, SmallerX);
    PointAlong(H, X1End, OneLinkOnX1, PlanSlopeG, 150, LargerX);
    Select(ThinPen(Black));
    H.Line(Pt{10, AxisXLevel}, Pt{P[A].x + 80, AxisXLevel});
    H.Line(X1Start, X1End);
    H.Labels(20, Times, Regular, {{Pt{15, AxisXLevel}, 0, 3, "X"}, {H.Stored(X1Start), 0, 0, "X"}});
    H.Labels(15, Times, Regular, {{X1Start, 13, 10, "1"}});
    Text14_44Page3();
}

void ImagesOnPi4() {
    const double kn = -1 / PlanSlopeG;
    H.Set(ALinkOnX1, Meet({P[A].x, P[A].y}, kn, {P[OneLinkOnX1].x, P[OneLinkOnX1].y}, PlanSlopeG));
    PointAlong(H, AOnPi4, ALinkOnX1, kn, AxisXLevel - P[A].z, LargerX);
    PointAlong(H, OneOnPi4, OneLinkOnX1, kn, P[One].z - AxisXLevel, SmallerX);
    P[Two].x = 0.05 * P[One].x + 0.95 * P[GFrontEnd].x;
    P[Two].z = 0.05 * P[One].z + 0.95 * P[GFrontEnd].z;
    P[Two].y = (P[Two].x - P[One].x) * PlanSlopeG + P[One].y;
    H.Set(TwoLinkOnX1, Meet({P[Two].x, P[Two].y}, kn, {P[OneLinkOnX1].x, P[OneLinkOnX1].y}, PlanSlopeG));
    PointAlong(H, TwoOnPi4, TwoLinkOnX1, kn, AxisXLevel - P[Two].z, LargerX);
    Lerp(H, SigmaLeaderFoot, OneOnPi4, TwoOnPi4, 0.7);
    Select(ThinPen(Green));
    H.Line(A, AOnPi4);
    H.Line(One, OneOnPi4);
    H.Path({F.Stored(Two), H.Stored(Two), H.Stored(TwoOnPi4)});
    Select(ThickPen(Green));
    H.Line(H.Stored(One), Pt{P[One].x, AxisXLevel});
    H.Line(OneLinkOnX1, OneOnPi4);
    H.Line(ThickPen(DarkBlue), OneOnPi4, TwoOnPi4);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, One, OneOnPi4, TwoOnPi4, Two, AOnPi4}, 3);
    F.Dots({Two, One}, 3);
    H.LabelBar(AOnPi4, -6, 12, 8);
    H.LabelBar(OneOnPi4, -10, 3, 8);
    H.LabelBar(TwoOnPi4, -5, 8, 8);
    // The leader to the name, its bends at design offsets from its foot as
    // it lies on the device, and the bars over the name's letters.
    H.Tick(SigmaLeaderFoot, 0, 0, 30, 100);
    H.Tick(SigmaLeaderFoot, 30, 100, 90, 100);
    H.LabelBar(SigmaLeaderFoot, 35, 55, 78);
    H.LabelBar(SigmaLeaderFoot, 75, 93, 78);
    H.Labels(20, Times, Italic, {{AOnPi4, -6, 8, "A''"}});
    F.Labels(16, Times, Regular, {{Two, 7, -8, "2''"}, {One, 7, -8, "1''"}});
    H.Labels(16, Times, Regular,
             {{One, -18, -8, "1'"}, {Two, -18, -8, "2'"}, {OneOnPi4, -10, 8, "1''"}, {TwoOnPi4, -5, 8, "2''"}});
    H.Labels(20, Times, Italic, {{SigmaLeaderFoot, 46, 78, "'' = g''"}});
    H.Labels(20, Symbol, Regular, {{SigmaLeaderFoot, 35, 78, "S"}});
    Text14_44Page4();
}

void ConeOnPi4() {
    SigmaOnPi4 = H.Slope(OneOnPi4, TwoOnPi4);
    H.Set(BaseCentre, Meet({P[AOnPi4].x, P[AOnPi4].y}, -1 / SigmaOnPi4, {P[OneOnPi4].x, P[OneOnPi4].y}, SigmaOnPi4));
    ConeHeight = Distance(H, BaseCentre, AOnPi4);
    BaseRadius = ConeHeight / std::sqrt(3.0) * 1.27;
    const Crossings baseStartAndEnd = PointsAlong({P[BaseCentre].x, P[BaseCentre].y}, SigmaOnPi4, BaseRadius);
    H.Set(BaseStart, baseStartAndEnd.a);
    H.Set(BaseEnd, baseStartAndEnd.b);
    MarkLength = 30;
    PointAlong(H, ArcOnSigma, BaseStart, SigmaOnPi4, MarkLength, LargerX);
    GeneratorOnPi4 = H.Slope(AOnPi4, BaseStart);
    PointAlong(H, ArcOnGenerator, BaseStart, GeneratorOnPi4, MarkLength, LargerX);
    H.Path(ThickPen(Red), {BaseStart, AOnPi4, BaseEnd});
    H.Line(DashDotPen(Red), AOnPi4, BaseCentre);
    H.Dots(ThinPen(DarkBlue), NoBrush, {AOnPi4});
    Select(ThinPen(Black));
    H.Arc(Pt{P[BaseStart].x, P[BaseStart].y}, MarkLength, MarkLength, H.Stored(ArcOnGenerator), H.Stored(ArcOnSigma));
    Select(ColorBrush(White));
    H.Dot(Pt{P[BaseStart].x + 50, P[BaseStart].y + 17}, 3);
    H.Labels(18, Times, Regular, {{BaseStart, 28, 12, "60"}});
}

void PointsThreeFourOnPi4() {
    H.Set(ThreeFourOnPi4, Meet({P[AOnPi4].x, P[AOnPi4].y}, PlanSlopeG, {P[OneOnPi4].x, P[OneOnPi4].y}, SigmaOnPi4));
    H.Line(ThickPen(Teal), AOnPi4, ThreeFourOnPi4);
    Select(ThinPen(Black));
    H.Tick(ThreeFourOnPi4, 0, 0, 10, 60);
    H.Tick(ThreeFourOnPi4, 10, 60, 55, 60);
    H.LabelBar(ThreeFourOnPi4, 15, 28, 44);
    H.LabelBar(ThreeFourOnPi4, 43, 56, 44);
    H.Dots(ThinPen(DarkBlue), NoBrush, {AOnPi4, ThreeFourOnPi4});
    H.Labels(16, Times, Regular, {{ThreeFourOnPi4, 15, 44, "3'' = 4''"}});
}

void NewAxisX2() {
    PointAlong(H, CentreLinkOnX2, BaseCentre, -1 / SigmaOnPi4, 100, LargerX);
    PointAlong(H, X2Start, CentreLinkOnX2, SigmaOnPi4, 70, SmallerX);
    PointAlong(H, X2End, CentreLinkOnX2, SigmaOnPi4, 90, LargerX);
    H.Line(ThinPen(Black), X2Start, X2End);
    H.Labels(20, Times, Regular, {{X2Start, 5, -25, "X"}});
    H.Labels(15, Times, Regular, {{X2Start, 19, -16, "2"}});
    Text14_44Page5();
}

void PointAOnPi5() {
    ADepthDrawn = Distance(H, A, ALinkOnX1) - 3;
    PointAlong(H, AOnPi5, CentreLinkOnX2, -1 / SigmaOnPi4, ADepthDrawn, LargerX);
    H.Line(ThinPen(Green), BaseCentre, CentreLinkOnX2);
    Select(ThickPen(Green));
    H.Line(CentreLinkOnX2, AOnPi5);
    H.Line(A, ALinkOnX1);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, AOnPi5});
    H.LabelBar(AOnPi5, -25, -7, -12);
    H.Labels(20, Times, Regular, {{AOnPi5, -25, -12, "A'"}});
}

void BaseCircleOnPi5() {
    const Crossings circleStartAndEnd = PointsAlong({P[AOnPi5].x, P[AOnPi5].y}, -1 / SigmaOnPi4, BaseRadius);
    H.Set(CircleStart, circleStartAndEnd.a);
    H.Set(CircleEnd, circleStartAndEnd.b);
    PointAlong(H, CentreLineEnd, AOnPi5, SigmaOnPi4, BaseRadius, LargerX);
    const Crossings fourOnPi5AndThreeOnPi5 = IntersectLineCircle(
        {P[AOnPi5].x, P[AOnPi5].y}, BaseRadius, {P[ThreeFourOnPi4].x, P[ThreeFourOnPi4].y}, -1 / SigmaOnPi4);
    H.Set(FourOnPi5, fourOnPi5AndThreeOnPi5.a);
    H.Set(ThreeOnPi5, fourOnPi5AndThreeOnPi5.b);
    Select(ThickPen(Red));
    H.Arc(Pt{P[AOnPi5].x, P[AOnPi5].y}, BaseRadius, BaseRadius, H.Stored(CircleStart), H.Stored(CircleEnd));
    Select(DashDotPen(Red));
    H.Line(BaseCentre, CircleEnd);
    H.Line(AOnPi5, CentreLineEnd);
    Select(ThickPen(Teal));
    H.Line(AOnPi5, FourOnPi5);
    H.Line(AOnPi5, ThreeOnPi5);
    H.Dots(ThinPen(DarkBlue), NoBrush, {FourOnPi5, ThreeOnPi5, AOnPi5});
    H.LabelBar(ThreeOnPi5, -1, 10, -20);
    H.LabelBar(FourOnPi5, 3, 14, 7);
    H.Labels(16, Times, Regular, {{FourOnPi5, 3, 7, "4'"}, {ThreeOnPi5, -1, -20, "3'"}});
}

void PointsThreeFourPlan() {
    H.Set(ThreeFourLinkOnX2, Meet({P[FourOnPi5].x, P[FourOnPi5].y}, -1 / SigmaOnPi4,
                                  {P[CentreLinkOnX2].x, P[CentreLinkOnX2].y}, SigmaOnPi4));
    H.Set(ThreeFourLinkOnX1, Meet({P[ThreeFourOnPi4].x, P[ThreeFourOnPi4].y}, -1 / PlanSlopeG,
                                  {P[ALinkOnX1].x, P[ALinkOnX1].y}, PlanSlopeG));
    FourDepth = Distance(H, FourOnPi5, ThreeFourLinkOnX2);
    ThreeDepth = Distance(H, ThreeOnPi5, ThreeFourLinkOnX2);
    PointAlong(H, Three, ThreeFourLinkOnX1, -1 / PlanSlopeG, ThreeDepth, SmallerX);
    PointAlong(H, Four, ThreeFourLinkOnX1, -1 / PlanSlopeG, FourDepth, LargerX);
    H.Path(EmeraldPen, {ThreeOnPi5, ThreeFourOnPi4, Three});
    H.Dots(ThinPen(DarkBlue), NoBrush, {FourOnPi5, ThreeOnPi5, ThreeFourOnPi4, Three, Four}, 3);
    H.Labels(16, Times, Regular, {{Four, -2, 6, "4'"}, {Three, -15, -12, "3'"}});
}

void LabelsOfH1H2() {
    H.Labels(20, Times, Italic, {{H1End, -25, 2, "h'"}, {H2End, -80, 15, "h'"}});
    H.Labels(14, Times, Regular, {{H1End, -15, 12, "1"}, {H2End, -70, 25, "2"}});
}

void HorizontalsPlan() {
    Lerp(H, H1End, A, Three, 1.5);
    Lerp(H, H2End, A, Four, 1.2);
    Select(ThickPen(Teal));
    H.Line(A, H1End);
    H.Line(A, H2End);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, Three, Four});
    LabelsOfH1H2();
}

void HorizontalsFront() {
    Lerp(H, H1Start, Three, A, 1.6);
    Lerp(H, H2Start, Four, A, 1.6);
    ClearScreen();
    GivenLinesOfPlane();
    Select(ThickPen(Teal));
    H.Line(H1Start, H1End);
    H.Line(H2Start, H2End);
    F.Line(Pt{P[A].x + 150, P[A].z}, Pt{P[One].x, P[A].z});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, Three, Four, One});
    F.Dots({One, A});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{A, -5, -23, "A''"}});
    H.Labels(20, Times, Italic, {{A, 7, -5, "A'"}});
    F.Labels(20, Times, Italic, {{GFrontEnd, -22, -12, "g''"}});
    H.Labels(20, Times, Italic, {{GPlanEnd, 3, -5, "g'"}, {H1End, -25, 2, "h'"}, {H2End, -80, 15, "h'"}});
    F.Labels(20, Times, Italic, {{A, 40, -25, "h''  =  h''"}});
    H.Labels(14, Times, Regular, {{H1End, -15, 12, "1"}, {H2End, -70, 25, "2"}});
    F.Labels(14, Times, Regular, {{A, 50, -15, "1"}, {A, 99, -15, "2"}});
    Text14_44Page1();
    Text14_44Page2();
    Text14_44Page6();
}

// Steps 12 to 17 draw nothing: the presses only count up to the step count.
// clang-format off
const StepRoutine Steps[] = {Given, HorizontalFront, NewAxisX1,  ImagesOnPi4,  ConeOnPi4,   PointsThreeFourOnPi4,   NewAxisX2,   PointAOnPi5,   BaseCircleOnPi5,
                             PointsThreeFourPlan, HorizontalsPlan, HorizontalsFront, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

sixty_degrees14_44::Findings sixty_degrees14_44::Found() { return {AxisXLevel}; }

void Text14_44Page1() { PrintPage(Page1Text); }
void Text14_44Page2() { PrintPage(Page2Text); }
void Text14_44Page3() { PrintPage(Page3Text); }
void Text14_44Page4() { PrintPage(Page4Text); }
void Text14_44Page5() { PrintPage(Page5Text); }
void Text14_44Page6() { PrintPage(Page6Text); }

void Illustration14_44() { RunStep(Steps); }
