// 14.41: the line through A at 30 degrees to the lines a and b: a common
// generator of the two cones of revolution with apex A whose axes i, j run
// through A parallel to a, b.  Two changes of plane (Pi4 perpendicular to a
// horizontal h of the plane of i and j, then Pi5 parallel to that plane)
// show i and j in true size; there the two cones meet along k and l, which
// are carried back to the horizontal and frontal projections.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace thirty_degrees14_41 {
PointTable<PointCount> P;
}  // namespace thirty_degrees14_41
using namespace thirty_degrees14_41;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 190, LeftX = 50;

// The slopes of the lines of the construction (Front* in the frontal view,
// Plan* in the plan, Slope* on Pi4 or Pi5) and the lengths carried from one
// view to the next.
double FrontSlopeA;     // a''
double PlanSlopeA;      // a'
double FrontSlopeB;     // b''
double PlanSlopeB;      // b'
double PlanSlopeH;      // h'
double SlopeI4;         // i4 = j4
double SlopeJ5;         // j5
double SlopeI5;         // i5
double OutlineUp;       // the outline generator at 30 degrees above the axis (GeneratorSlopes)
double OutlineDown;     // the one at 30 degrees below it
double SlopePhiBase;    // the base of the cone Phi on Pi5, seen edge-on
double SlopeThetaBase;  // the base of the cone Theta on Pi5
double AToX1;           // A' from the axis X1: A5 from X2
double JEndToX1;        // the end of j, likewise
double HOnIToX1;        // the point of h on i, likewise
double PhiBaseRadius;   // the radius of the base of Phi, turned into the plane of Pi5
double DepthOfD;        // D from the line of the two bases: K4 and L4 from i4
double KL5ToX2;         // K5 = L5 from X2: K' from X1
double K4ToX1;          // K4 from X1: the height of K over h
double L4ToX1;          // L4 from X1: the depth of L under h
double Unit;            // design units per unit of the construction

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

constexpr int StepCount = 21;

// F(n) = (X, Z), the frontal projection; H(n) = (X, Y), the horizontal
// projection or the place of the point on Pi4 or Pi5.

// clang-format off
const SetLine Page1[] = {
    {470, 470, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Через  точку  "),
                               WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  провести")}},
    {480, 480, 30, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "k", 0, GivenBlue),
                               {RunFont::Body, 1, ",  наклонённую  к  прямым"}}},
    {480, 480, 50, GivenBlue, {{RunFont::Italic, 0, "a"}, WithinBlanks(RunFont::Body, "  и  ", 0, BlackText),
                               WithinBlanks(RunFont::Italic, "b"),
                               WithinBlanks(RunFont::Body, "  под  углом  ", 0, BlackText),
                               WithinBlanks(RunFont::Body, "30"), FilledRingRun(1, 4), {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {490, 490, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая  является  общей"}}},
    {468, 468, 105, BlackText, {{RunFont::Body, 0, "образующей  двух  конусов  вращения"}}},
    {468, 468, 125, BlackText, {{RunFont::Body, 0, "с  общей  вершиной  в  точке  "},
                                WithinBlanks(RunFont::Italic, "A"), WithinBlanks(RunFont::Body, "  и  осями,")}},
    {468, 468, 145, BlackText, {{RunFont::Body, 0, "параллельными  данным  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 490, 170, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "A"),
                                WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " i || a"),
                                {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О ", -2),
                                WithinBlanks(RunFont::Italic, " j || b")}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {490, 490, 195, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ S (", -2),
                                {RunFont::Italic, 1, "i,  j"}, {RunFont::Symbol, 1, ")", -2},
                                WithinBlanks(RunFont::Italic, "  =>  i"), {RunFont::Index, 1, "4", 10},
                                WithinBlanks(RunFont::Italic, " = j"), {RunFont::Index, 1, "4", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {490, 490, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index2, 1, "5", 10}, WithinBlanks(RunFont::Italic, " || "),
                                WithinBlanks(RunFont::Symbol, "S", -2), WithinBlanks(RunFont::Italic, "  =>  i"),
                                {RunFont::Index, 1, "5", 10}, WithinBlanks(RunFont::SymbolOn, " З "),
                                WithinBlanks(RunFont::Italic, " j"), {RunFont::Index, 1, "5", 10},
                                WithinBlanks(RunFont::Italic, " =  A"), {RunFont::Index, 1, "5", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {490, 490, 245, BlackText, {{RunFont::Body, 0, "4)  строим  проекции  конусов  "},
                                WithinBlanks(RunFont::Symbol, "F,  Q", -2)}},
    {512, 512, 265, BlackText, {{RunFont::Body, 0, "с  углами  при  вершинах  60"}, FilledRingRun(1, 4),
                                {RunFont::Body, 1, ";"}}},
    {490, 490, 290, BlackText, {{RunFont::Body, 0, "5)  "}, WithinBlanks(RunFont::Symbol, "F З Q", -2),
                                WithinBlanks(RunFont::Italic, "  =  k, l")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(458, 77),
                                   .setLines = Page1};
MORLIN_PAGE("14.41", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.41", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.41", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.41", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page5};
MORLIN_PAGE("14.41", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page6};
MORLIN_PAGE("14.41", Page6Text);

void LabelsOfLinesABAndA() {
    F.Labels(20, Times, Italic, {{LineAStart, 5, -38, "a''"}, {LineBStart, 5, -28, "b''"}});
    H.Labels(20, Times, Italic, {{LineAStart, 5, 16, "a'"}, {LineBStart, 5, 3, "b'"}});
    F.Labels(20, Times, Italic, {{A, 8, -12, "A''"}});
    H.Labels(20, Times, Italic, {{A, 8, -12, "A'"}});
}

void SolutionFrontalLabels() { F.Labels(20, Times, Italic, {{KFrontEnd, 5, 10, "k''"}, {LFrontEnd, -15, -50, "l''"}}); }
void SolutionHorizontalLabels() { H.Labels(20, Times, Italic, {{KPlanEnd, 2, 8, "k'"}, {LPlanEnd, 12, -35, "l'"}}); }

void Given() {
    SetCaption("    14.41  Равнонаклонённая к данным прямым прямая");
    Unit = 2.55;
    const double s = Unit;
    P[LineAStart].x = LeftX;
    P[LineAStart].z = GroundY - 20 * s;
    P[LineAStart].y = GroundY + 15 * s;
    P[LineAEnd].x = P[LineAStart].x + 60 * s;
    P[LineAEnd].z = P[LineAStart].z - 55 * s;
    P[LineAEnd].y = P[LineAStart].y + 30 * s;
    P[LineBStart].x = LeftX + 15 * s;
    P[LineBStart].z = GroundY - 15 * s;
    P[LineBStart].y = GroundY + 60 * s;
    P[LineBEnd].x = P[LineBStart].x + 60 * s;
    P[LineBEnd].z = P[LineBStart].z - 20 * s;
    P[LineBEnd].y = P[LineBStart].y - 30 * s;
    P[A].x = LeftX + 85 * s;
    P[A].z = GroundY - 20 * s;
    P[A].y = GroundY + 62 * s;
    GivenLinesAB(F, H);
    TwoViewLink(ThinPen(Green), F, H, A);
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    Text14_41Page1();
}

void IdeaOfTwoCones() { Text14_41Page2(); }

void AxisIParallelToA() {
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    FrontSlopeB = F.Slope(LineBStart, LineBEnd);
    PlanSlopeB = H.Slope(LineBStart, LineBEnd);
    F.Set(IEnd, PointAlong({P[A].x, P[A].z}, FrontSlopeA, 60 * Unit, SmallerX));
    PointAtX(H, IEnd, A, PlanSlopeA, P[IEnd].x);
    Select(ThickPen(Teal));
    F.Line(A, IEnd);
    H.Line(A, IEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A});
    F.Labels(20, Times, Italic, {{IEnd, -2, -25, "i''"}});
    H.Labels(20, Times, Italic, {{A, -25, -34, "i'"}});
    Text14_41Page3();
}

void AxisJParallelToB() {
    F.Set(JEnd, PointAlong({P[A].x, P[A].z}, FrontSlopeB, 60 * Unit, SmallerX));
    PointAtX(H, JEnd, A, PlanSlopeB, P[JEnd].x);
    Select(ThickPen(Purple));
    F.Line(A, JEnd);
    H.Line(A, JEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A});
    F.Labels(20, Times, Italic, {{A, -50, -7, "j''"}});
    H.Labels(20, Times, Italic, {{A, -50, 2, "j'"}});
}

void FrontalOfHorizontalH() {
    P[HOnI].x = P[A].x + (P[JEnd].z - P[A].z) / FrontSlopeA;
    F.Line(ThickPen(Purple), Pt{P[JEnd].x - 20, P[JEnd].z}, Pt{P[HOnI].x + 20, P[JEnd].z});
    F.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[HOnI].x, P[JEnd].z}, F.Stored(JEnd)});
    F.Labels(20, Times, Italic, {{JEnd, 20, 3, "h''"}});
    Text14_41Page4();
}

void PlanOfHorizontalH() {
    PointAtX(H, HOnI, A, PlanSlopeA, P[HOnI].x);
    Select(ThinPen(Green));
    F.Line(Pt{P[HOnI].x, P[JEnd].z}, H.Stored(HOnI));
    TwoViewLink(F, H, JEnd);
    H.Line(ThickPen(Purple), JEnd, HOnI);
    F.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[HOnI].x, P[JEnd].z}, H.Stored(HOnI), F.Stored(JEnd), H.Stored(JEnd)});
    H.Labels(20, Times, Italic, {{JEnd, 20, -50, "h'"}});
}

void AxisX1AcrossH() {
    PlanSlopeH = H.Slope(JEnd, HOnI);
    PointAlong(H, HOnX1, JEnd, PlanSlopeH, 20, SmallerX);
    const Crossings x1StartAndEnd = PointsAlong({P[HOnX1].x, P[HOnX1].y}, -1 / PlanSlopeH, 120);
    H.Set(X1Start, x1StartAndEnd.a);
    H.Set(X1End, x1StartAndEnd.b);
    Select(ThinPen(Black));
    H.Line(X1Start, X1End);
    F.Line(Pt{P[JEnd].x - 20, P[JEnd].z}, Pt{P[LineAStart].x - 35, P[JEnd].z});
    F.Line(Pt{P[HOnI].x + 20, P[JEnd].z}, Pt{P[A].x + 40, P[JEnd].z});
    F.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[HOnI].x, P[JEnd].z}, F.Stored(JEnd)});
    F.Labels(20, Times, Regular, {{Pt{P[LineAStart].x, P[JEnd].z}, -30, -22, "X"}});
    H.Labels(20, Times, Regular, {{X1Start, 5, -19, "X"}});
    H.Labels(15, Times, Regular, {{X1Start, 19, -9, "1"}});
}

void PlaneOfAxesAsEdge() {
    H.Meet(AOnX1, A, PlanSlopeH, HOnX1, -1 / PlanSlopeH);
    H.Set(A4, PointAlong({P[AOnX1].x, P[AOnX1].y}, PlanSlopeH, P[JEnd].z - P[A].z, SmallerX));
    Select(ThinPen(Green));
    H.Line(JEnd, HOnX1);
    H.Path({Pt{P[A].x, P[JEnd].z}, H.Stored(A), H.Stored(AOnX1)});
    Select(EmeraldPen);
    H.Line(AOnX1, A4);
    F.Line(F.Stored(A), Pt{P[A].x, P[JEnd].z});
    H.Line(ThickPen(Teal), A4, HOnX1);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A, A4, JEnd, HOnX1, HOnI});
    H.LabelBar(A4, -8, 10, 6);
    H.Labels(20, Times, Italic, {{A4, -8, 6, "A''"}});
}

void AxisX2() {
    SlopeI4 = H.Slope(A4, HOnX1);
    PointAlong(H, HOnX2, HOnX1, -1 / SlopeI4, 280, LargerX);
    const Crossings x2StartAndEnd = PointsAlong({P[HOnX2].x, P[HOnX2].y}, SlopeI4, 100);
    H.Set(X2Start, x2StartAndEnd.a);
    H.Set(X2End, x2StartAndEnd.b);
    H.Line(ThinPen(Black), X2Start, X2End);
    H.Labels(20, Times, Regular, {{X2Start, 8, 0, "X"}});
    H.Labels(15, Times, Regular, {{X2Start, 23, 10, "2"}});
    Text14_41Page5();
}

void AxesInTrueSize() {
    H.Meet(AOnX2, A4, -1 / SlopeI4, HOnX2, SlopeI4);
    AToX1 = Distance(H, AOnX1, A);
    JEndToX1 = Distance(H, HOnX1, JEnd);
    HOnIToX1 = Distance(H, HOnX1, HOnI);
    PointAlong(H, JEnd5, HOnX2, -1 / SlopeI4, JEndToX1, LargerX);
    PointAlong(H, HOnI5, HOnX2, -1 / SlopeI4, HOnIToX1, LargerX);
    PointAlong(H, A5, AOnX2, -1 / SlopeI4, AToX1, LargerX);
    Select(ThinPen(Green));
    H.Line(HOnX1, HOnX2);
    H.Line(A4, AOnX2);
    Select(EmeraldPen);
    H.Line(HOnI5, HOnX2);
    H.Line(A5, AOnX2);
    H.Line(ThickPen(Teal), A5, HOnI5);
    H.Line(ThickPen(Purple), A5, JEnd5);
    H.Dots(ThinPen(DarkBlue), NoBrush, {HOnX1, A4, A5, HOnI5, JEnd5});
    H.Tick(HOnI5, 14, 3, 26, 3);
    H.Tick(JEnd5, 0, 9, 12, 9);
    H.Tick(A5, 0, -27, 15, -27);
    H.Labels(20, Times, Italic, {{HOnI5, 14, 3, "i'"}, {JEnd5, 0, 8, "j'"}, {A5, 0, -27, "A'"}});
}

// The two outline generators at 30 degrees to an axis of slope m.
void GeneratorSlopes(double m) {
    const double t = 1 / std::sqrt(3.0);
    OutlineUp = (m + t) / (1 - m * t);
    OutlineDown = (m - t) / (1 + m * t);
}

void ConesAboutIAndJ() {
    SlopeJ5 = H.Slope(JEnd5, A5);
    SlopeI5 = H.Slope(HOnI5, A5);
    GeneratorSlopes(SlopeJ5);
    PointAlong(H, PhiUp, A5, OutlineUp, 90, LargerX);
    PointAlong(H, PhiDown, A5, OutlineDown, 90, LargerX);
    GeneratorSlopes(SlopeI5);
    PointAlong(H, ThetaUp, A5, OutlineUp, 90, SmallerX);
    PointAlong(H, ThetaDown, A5, OutlineDown, 90, LargerX);
    Select(ThickPen(Purple));
    H.Line(A5, PhiDown);
    H.Line(A5, PhiUp);
    H.Line(ThinPen(Purple), PhiDown, PhiUp);
    Select(ThickPen(Teal));
    H.Line(A5, ThetaDown);
    H.Line(A5, ThetaUp);
    H.Line(ThinPen(Teal), ThetaUp, ThetaDown);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A5});
    H.Labels(20, Symbol, Regular, {{PhiDown, -30, -6, "F"}, {ThetaUp, -5, -30, "Q"}});
    Text14_41Page6();
}

void CommonChordOfBases() {
    SlopePhiBase = H.Slope(PhiUp, PhiDown);
    SlopeThetaBase = H.Slope(ThetaUp, ThetaDown);
    H.Meet(BasesMeet, PhiUp, SlopePhiBase, ThetaUp, SlopeThetaBase);
    H.Line(ThickPen(Olive), A5, BasesMeet);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A5, BasesMeet});
}

void BaseOfConePhi() {
    Lerp(H, PhiBaseCentre, PhiDown, PhiUp, 0.5);
    PhiBaseRadius = Distance(H, PhiBaseCentre, PhiUp);
    Select(ThinPen(Olive));
    H.ArcInDesignBox(H.Stored(PhiBaseCentre), PhiBaseRadius, H.Stored(PhiUp), H.Stored(PhiDown));
}

void HalfChordToD() {
    H.Set(D, IntersectLineCircle({P[PhiBaseCentre].x, P[PhiBaseCentre].y}, PhiBaseRadius,
                                 {P[BasesMeet].x, P[BasesMeet].y}, -1 / SlopePhiBase)
                 .b);
    PointAlong(H, SignOnBase, BasesMeet, SlopePhiBase, 11, SmallerX);
    PointAlong(H, SignOnD, BasesMeet, -1 / SlopePhiBase, 11, LargerX);
    PointAlong(H, SignCorner, SignOnD, SlopePhiBase, 11, SmallerX);
    Lerp(H, SignDot, BasesMeet, SignCorner, 0.51);
    H.Line(ThickPen(Red), BasesMeet, D);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    H.Path({SignOnBase, SignCorner, SignOnD});
    H.Dot(SignDot, 2);
    Select(ColorBrush(White));
    H.Dots(ThinPen(DarkBlue), NoBrush, {BasesMeet});
    SelectTextColour(RedText);
    H.Labels(20, Symbol, Regular, {{D, -30, -6, "D"}});
}

void GeneratorsKLOnPi5() {
    H.Set(KL5, 2 * P[A5].x - P[BasesMeet].x, 2 * P[A5].y - P[BasesMeet].y);
    Lerp(H, MarkA5ToBases, BasesMeet, A5, 0.5);
    Lerp(H, MarkA5ToKL5, A5, KL5, 0.5);
    Lerp(H, LeaderFoot, A5, KL5, 0.6);
    H.Line(ThickPen(Olive), A5, KL5);
    Select(ThinPen(Black));
    H.Tick(MarkA5ToBases, -5, 0, 5, 0);
    H.Tick(MarkA5ToKL5, -5, 0, 5, 0);
    // The leader to the name, bent at design offsets from its foot as it
    // lies on the device, and the bars over the name's letters.
    H.Tick(LeaderFoot, 0, 0, 60, -70);
    H.Tick(LeaderFoot, 60, -70, 110, -70);
    H.Tick(LeaderFoot, 65, -90, 77, -90);
    H.Tick(LeaderFoot, 97, -90, 109, -90);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A5, KL5});
    SelectTextColour(BlackText);
    H.Labels(20, Times, Italic, {{LeaderFoot, 65, -90, "k' = l'"}});
}

void GeneratorsKLOnPi4() {
    H.Meet(KL4Mid, KL5, -1 / SlopeI4, HOnX1, SlopeI4);
    DepthOfD = Distance(H, D, BasesMeet);
    const Crossings pointsK4AndL4 = PointsAlong({P[KL4Mid].x, P[KL4Mid].y}, -1 / SlopeI4, DepthOfD);
    H.Set(K4, pointsK4AndL4.a);
    H.Set(L4, pointsK4AndL4.b);
    Lerp(H, MarkK4Half, K4, L4, 0.4);
    Lerp(H, MarkL4Half, K4, L4, 0.57);
    Lerp(H, MarkD, BasesMeet, D, 0.5);
    H.Line(ThinPen(Green), KL5, L4);
    H.Line(ThickPen(Red), K4, L4);
    Select(ThickPen(Olive));
    H.Line(K4, A4);
    H.Line(L4, A4);
    H.Dots(ThinPen(DarkBlue), NoBrush, {K4, L4, KL5});
    Select(ThinPen(Red));
    H.Tick(MarkK4Half, -2, 7, 2, -7);
    H.Tick(MarkK4Half, -7, 8, -3, -6);
    H.Tick(MarkL4Half, -2, 7, 2, -7);
    H.Tick(MarkL4Half, 3, 6, 7, -8);
    H.Tick(MarkD, -2, 7, 2, -7);
    H.Tick(MarkD, -6, 5, -2, -9);
    H.LabelBar(K4, 12, 27, 15);
    H.LabelBar(L4, -5, 10, 10);
    H.Labels(20, Times, Italic, {{K4, 12, 15, "k''"}, {L4, -5, 10, "l''"}});
}

void PointsKLInPlan() {
    H.Meet(K4OnX1, K4, PlanSlopeH, HOnX1, -1 / PlanSlopeH);
    H.Meet(KL5OnX2, KL5, -1 / SlopeI4, HOnX2, SlopeI4);
    KL5ToX2 = Distance(H, KL5, KL5OnX2);
    PointAlong(H, K, K4OnX1, PlanSlopeH, KL5ToX2, LargerX);
    H.Meet(L, L4, PlanSlopeH, K, -1 / PlanSlopeH);
    Select(ThinPen(Green));
    H.Line(K4, K4OnX1);
    H.Line(L4, L);
    H.Line(EmeraldPen, K, K4OnX1);
    H.Dots(ThinPen(DarkBlue), NoBrush, {K4, K, L4, L});
}

void PlanOfGeneratorsKL() {
    Lerp(H, KPlanEnd, A, K, 2.2);
    Lerp(H, LPlanEnd, A, L, 3.3);
    Select(ThickPen(Olive));
    H.Line(A, KPlanEnd);
    H.Line(A, LPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, K, L});
    SolutionHorizontalLabels();
}

void PointsKLInFrontal() {
    K4ToX1 = Distance(H, K4, K4OnX1);
    P[K].z = P[JEnd].z - K4ToX1;
    H.Meet(L4OnX1, L4, PlanSlopeH, HOnX1, -1 / PlanSlopeH);
    L4ToX1 = Distance(H, L4, L4OnX1);
    P[L].z = P[JEnd].z + L4ToX1;
    Select(ThinPen(Green));
    TwoViewLink(H, F, K);
    TwoViewLink(H, F, L);
    H.Dots(ThinPen(DarkBlue), NoBrush, {K, L});
    F.Dots({K, L});
}

void FrontalOfGeneratorsKL() {
    const double xKFrontEnd = P[A].x + 1.8 * (P[K].x - P[A].x);
    F.Set(KFrontEnd, xKFrontEnd, P[A].z + 1.8 * (P[K].z - P[A].z));
    F.Set(LFrontEnd, P[A].x + 1.3 * (P[L].x - P[A].x), P[A].z + 1.3 * (P[L].z - P[A].z));
    Select(ThickPen(Olive));
    F.Line(A, KFrontEnd);
    F.Line(A, LFrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, K, L});
    SolutionFrontalLabels();
}

void GivenWithGeneratorsKL() {
    ClearScreen();
    GivenLinesAB(F, H);
    Select(ThickPen(Olive));
    F.Line(A, KFrontEnd);
    F.Line(A, LFrontEnd);
    H.Line(A, KPlanEnd);
    H.Line(A, LPlanEnd);
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    SolutionFrontalLabels();
    SolutionHorizontalLabels();
    Text14_41Page1();
    Text14_41Page2();
    Text14_41Page3();
    Text14_41Page4();
    Text14_41Page5();
    Text14_41Page6();
}

const StepRoutine Steps[] = {Given,
                             IdeaOfTwoCones,
                             AxisIParallelToA,
                             AxisJParallelToB,
                             FrontalOfHorizontalH,
                             PlanOfHorizontalH,
                             AxisX1AcrossH,
                             PlaneOfAxesAsEdge,
                             AxisX2,
                             AxesInTrueSize,
                             ConesAboutIAndJ,
                             CommonChordOfBases,
                             BaseOfConePhi,
                             HalfChordToD,
                             GeneratorsKLOnPi5,
                             GeneratorsKLOnPi4,
                             PointsKLInPlan,
                             PlanOfGeneratorsKL,
                             PointsKLInFrontal,
                             FrontalOfGeneratorsKL,
                             GivenWithGeneratorsKL};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_41Page1() { PrintPage(Page1Text); }
void Text14_41Page2() { PrintPage(Page2Text); }
void Text14_41Page3() { PrintPage(Page3Text); }
void Text14_41Page4() { PrintPage(Page4Text); }
void Text14_41Page5() { PrintPage(Page5Text); }
void Text14_41Page6() { PrintPage(Page6Text); }

void Illustration14_41() { RunStep(Steps); }
