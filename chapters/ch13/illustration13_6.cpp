// Illustration 13.6: the plane section of a cone.  The plane is given by two
// parallel lines a and b; the axis of affinity of its two projections runs
// through the points where a' meets a'' and b' meets b''.  The point K
// corresponds to the apex's frontal projection S''; each generator's image
// through K meets the generator's horizontal projection in a point of the
// section.  Twelve generators, eleven of them in cycles that repaint the
// figure; points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>

namespace {

// ------------------------------------------------------------------ givens
// The drawing's scale: every length below is given unscaled and drawn
// Scale times larger; the y of the projection axis between the views.
constexpr double Scale = 1.2;
constexpr double ViewsAxisY = 258;
// The cone's base, an ellipse in each view: its centre and semi-axes.
struct BaseOutline {
    double x, y, a, b;
};
constexpr double FrontBaseX = 140;
constexpr BaseOutline FrontBase = {FrontBaseX, ViewsAxisY - 150 * Scale, 110 * Scale, 120 * Scale};
constexpr BaseOutline PlanBase = {FrontBaseX + 10 * Scale, ViewsAxisY + 175 * Scale, 120 * Scale, 90 * Scale};
// The apex S: x from the front base's centre, its height above and depth
// below the projection axis.
constexpr double ApexX = 115 * Scale, ApexHeight = 200 * Scale, ApexDepth = 190 * Scale;
// The contour generators' feet on the front base outline, at these angles.
constexpr double BaseLeftDegrees = 150, BaseRightDegrees = 310;
// The line a: its start from S in x, its height and depth; its end from its
// start.  The line b: a moved by BFromA (x, height down, depth up).
constexpr double AStartFromApexX = 90 * Scale, AStartHeight = 70 * Scale, AStartDepth = 50 * Scale;
constexpr Pt3 AEndFromAStart = {60 * Scale, 70 * Scale, -70 * Scale};
constexpr Pt3 BFromA = {40 * Scale, -25 * Scale, 10 * Scale};
// The axis of affinity m runs from x = 0 to this far short of b's end.
constexpr double AxisEndShortOfB = 10 * Scale;
// The generators of the cycles: each through the point of the front base's
// chord from BaseRight to BaseLeft at these shares of BaseLeft and
// BaseRight; the last cycle's generator draws the section's last point.
struct ChordShares {
    double left, right;
};
constexpr ChordShares CycleGenerators[] = {{0.07, 0.93}, {0.12, 0.88}, {0.17, 0.83}, {0.22, 0.78},
                                           {0.27, 0.73}, {0.32, 0.68}, {0.37, 0.63}, {0.42, 0.58},
                                           {0.47, 0.53}, {0.52, 0.48}, {0.55, 0.45}};
constexpr int CycleCount = int(std::size(CycleGenerators));
// The presses of one cycle: its start, then four steps.
constexpr int PressesPerCycle = 5;

// Each page's line that names a point or lines: the italic names a word
// space after the words before them, the words after them a word space (or,
// for a comma, close) after their ink.
const TextLine Page1Lines[] = {
    {535, 10, "Найдём сечение конуса плоскостью,"},
    {528, 30, "используя родство проекций."},
    {535, 50, "Ось родства строим по прямым"},
};
const SetLine Page1Named[] = {
    {528, 70, BlackText, {{RunFont::Body, 0, "плоскости"}, {RunFont::Italic, 5, "a',  a'',   b',  b''."}}},
};
const PageDescription Page1 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Named};
MORLIN_PAGE("13.6", Page1);

const TextLine Page2Lines[] = {
    {535, 140, "шины конуса, относительно"},
    {535, 160, "построенной оси родства."},
};
// clang-format off
const SetLine Page2Named[] = {
    {540, 100, BlackText, {{RunFont::Body, 0, "Определим точку"},
                           {RunFont::Italic, 5, "K"},
                           {RunFont::Body, 1, ", родственную"}}},
    {535, 120, BlackText, {{RunFont::Body, 0, "фронтальной проекции"},
                           {RunFont::Italic, 5, "S''"},
                           {RunFont::Body, 5, "вер-"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Named};
MORLIN_PAGE("13.6", Page2);

const TextLine Page3Lines[] = {
    {540, 190, "Каждой образующей  конуса  отве-"},
    {535, 210, "чает родственная ей прямая,"},
    {535, 250, "чения этой прямой с горизон-"},
    {535, 270, "тальной проекцией образующей"},
    {535, 290, "принадлежит сечению."},
    {540, 310, "Остальное ясно из построения."},
};
// clang-format off
const SetLine Page3Named[] = {
    {535, 230, BlackText, {{RunFont::Body, 0, "через"},
                           {RunFont::Italic, 5, "K."},
                           {RunFont::Body, 5, "Точка пересе-"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3Named};
MORLIN_PAGE("13.6", Page3);

// The points, design units (X, Y the plan, X, Z the front view):
// the apex S; the ends on the base's outline of the contour generators; the
// ends of the lines a and b; the points 1 and 2 where a' meets a'' and b'
// meets b'', the ends of the axis m through them and its middle; the point
// 3 of a (S''3'' passes through m's middle); K, in the plan, plumb under
// S'; the crossing with m of the generator through BaseRight and the first
// section point, on that generator.  Each cycle's generator: its foot on
// the base, its crossing with m (in the plan's frame, where the affinity
// is built) and its section point.
// clang-format off
enum : int {
    S, BaseLeft, BaseRight, AStart, AEnd, BStart, BEnd, Point1, Point2, AxisStart, AxisEnd, AxisMiddle, Point3,
    K, FirstGeneratorOnAxis, SectionAtBaseRight, SingleCount
};
// clang-format on
constexpr PointFamily GeneratorFoot{SingleCount, CycleCount}, GeneratorOnAxis{GeneratorFoot.End(), CycleCount},
    Section{GeneratorOnAxis.End(), CycleCount};

// The points in space, design units: the plan shows (x, y), the front view
// (x, z).
PointTable<Section.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of a'' and a' (b'' and b' are parallel to them), and of the
// axis of affinity m in the plan.
double LineAFrontSlope() { return (P[AEnd].z - P[AStart].z) / (P[AEnd].x - P[AStart].x); }
double LineAPlanSlope() { return (P[AEnd].y - P[AStart].y) / (P[AEnd].x - P[AStart].x); }
double AffinityAxisSlope() { return (P[Point2].y - P[Point1].y) / (P[Point2].x - P[Point1].x); }

// The y of the upper half of the horizontal base ellipse at x.
double UpperBaseY(double x) {
    const double d = PlanBase.a * PlanBase.a - (x - PlanBase.x) * (x - PlanBase.x);
    return PlanBase.y - (PlanBase.b / PlanBase.a) * std::sqrt(d > 0 ? d : 0);
}

// -------------------------------------------------------------- construction
// The section point of the generator from S through `foot`, whose front
// view has slope frontSlope: that front view meets m at the generator's
// point of the affinity (onAxis, in the plan); the image ray from there
// through K meets the generator's plan at the section point's plan, and its
// front view lies on the generator's front view.
void SectionOnGenerator(int foot, double frontSlope, int onAxis, int section) {
    plan.Set(onAxis, Meet({P[S].x, P[S].z}, frontSlope, {P[Point1].x, P[Point1].y}, AffinityAxisSlope()));
    const double imageRaySlope = (P[K].y - P[onAxis].y) / (P[S].x - P[onAxis].x);
    const double generatorPlanSlope = (P[S].y - P[foot].y) / (P[S].x - P[foot].x);
    plan.Set(section, Meet({P[S].x, P[S].y}, generatorPlanSlope, {P[S].x, P[K].y}, imageRaySlope));
    front.PointAtX(section, S, frontSlope, P[section].x);
}

// The cone and the lines a, b from the givens; 1 and 2 where a'' meets a'
// and b'' meets b'', m through them; 3 on a where S''M meets a'' (M the
// middle of m); K where M3' meets the plumb line under S'.  Then the
// section point on the contour generator through BaseRight, and on each
// cycle's generator, whose foot is where the line from S'' through its
// chord point meets the front base outline.
void Construct() {
    P[S] = {FrontBase.x + ApexX, ViewsAxisY + ApexDepth, ViewsAxisY - ApexHeight};
    double angle = Radians(BaseLeftDegrees);
    P[BaseLeft].x = FrontBase.x + FrontBase.a * std::cos(angle);
    P[BaseLeft].z = FrontBase.y + FrontBase.b * std::sin(angle);
    angle = Radians(BaseRightDegrees);
    P[BaseRight].x = FrontBase.x + FrontBase.a * std::cos(angle);
    P[BaseRight].z = FrontBase.y - FrontBase.b * std::sin(angle);
    P[BaseLeft].y = UpperBaseY(P[BaseLeft].x);
    P[BaseRight].y = UpperBaseY(P[BaseRight].x);
    P[AStart] = {P[S].x + AStartFromApexX, ViewsAxisY + AStartDepth, ViewsAxisY - AStartHeight};
    P[AEnd] = {P[AStart].x + AEndFromAStart.x, P[AStart].y + AEndFromAStart.y, P[AStart].z + AEndFromAStart.z};
    for (int k = 0; k < 2; ++k) {
        P[BStart + k] = {P[AStart + k].x + BFromA.x, P[AStart + k].y + BFromA.y, P[AStart + k].z + BFromA.z};
    }

    plan.Set(Point1, Meet({P[AStart].x, P[AStart].z}, LineAFrontSlope(), {P[AStart].x, P[AStart].y}, LineAPlanSlope()));
    plan.Set(Point2, Meet({P[BStart].x, P[BStart].z}, LineAFrontSlope(), {P[BStart].x, P[BStart].y}, LineAPlanSlope()));
    plan.PointAtX(AxisStart, Point2, AffinityAxisSlope(), 0);
    plan.PointAtX(AxisEnd, Point2, AffinityAxisSlope(), P[BEnd].x - AxisEndShortOfB);

    plan.Set(AxisMiddle, 0.5 * plan.Stored(Point1) + 0.5 * plan.Stored(Point2));
    const double apexToMidSlope = (P[S].z - P[AxisMiddle].y) / (P[S].x - P[AxisMiddle].x);
    front.Set(Point3, Meet({P[S].x, P[S].z}, apexToMidSlope, {P[Point1].x, P[Point1].y}, LineAFrontSlope()));
    plan.PointAtX(Point3, Point1, LineAPlanSlope(), P[Point3].x);
    const double kSlope = (P[Point3].y - P[AxisMiddle].y) / (P[Point3].x - P[AxisMiddle].x);
    plan.PointAtX(K, AxisMiddle, kSlope, P[S].x);

    SectionOnGenerator(BaseRight, (P[S].z - P[BaseRight].z) / (P[S].x - P[BaseRight].x), FirstGeneratorOnAxis,
                       SectionAtBaseRight);
    for (int c = 0; c < CycleCount; ++c) {
        const ChordShares share = CycleGenerators[c];
        const int foot = GeneratorFoot(c);
        front.Set(foot, share.left * P[BaseLeft].x + share.right * P[BaseRight].x,
                  share.left * P[BaseLeft].z + share.right * P[BaseRight].z);
        const double frontSlope = (P[S].z - P[foot].z) / (P[S].x - P[foot].x);
        front.Set(
            foot,
            LineMeetsEllipse({FrontBase.x, FrontBase.y}, FrontBase.a, FrontBase.b, {P[S].x, P[S].z}, frontSlope).b);
        P[foot].y = UpperBaseY(P[foot].x);
        SectionOnGenerator(foot, frontSlope, GeneratorOnAxis(c), Section(c));
    }
}

// ------------------------------------------------------------------- steps
// A name at entry i of a view plus a design offset.
struct Name {
    const View& view;
    int i;
    double dx, dy;
    const char* text;
};
void LabelGroup(double h, FontStyle style, std::initializer_list<Name> names) {
    LabelFont(h, Times, style);
    for (const Name& n : names) n.view.Label(n.view.Stored(n.i), n.dx, n.dy, n.text);
    ReleaseFont();
}
// The labels of the given figure, when the item opens (21) and in the
// finished section (20).
void GivenNames(double h) {
    LabelGroup(h, Italic,
               {{front, S, -27, -14, "S''"},
                {plan, S, 10, -10, "S'"},
                {front, AEnd, -30, 0, "a''"},
                {front, BEnd, -30, 0, "b''"},
                {plan, AEnd, -30, -15, "a'"},
                {plan, BEnd, -30, -15, "b'"}});
}
void AllPages() {
    Text13_6Page1();
    Text13_6Page2();
    Text13_6Page3();
}
void LeaderOfS() {
    plan.Path(ThinPen(Black), {plan.Stored(S), Pt{P[S].x + 40, P[S].y + 35}, Pt{P[S].x + 65, P[S].y + 35}});
}
// The points' rings: the given ones dark blue, the found ones red, on white.
constexpr Pen RingPen = ThinPen(DarkBlue), FoundPen = ThinPen(Red);
constexpr Brush RingBrush = ColorBrush(White);

void SectionPolylines() {
    Select(ThickPen(DarkBlue));
    plan.Line(SectionAtBaseRight, Section(0));
    for (int c = 1; c < CycleCount; ++c) plan.PathTo(Section(c));
    front.Line(SectionAtBaseRight, Section(0));
    for (int c = 1; c < CycleCount; ++c) front.PathTo(Section(c));
}

// The projection axis, the cone (its base's seen arcs and its contour
// generators) and the lines a and b; the apex's marks while the
// construction runs (markApex).
void DrawConeBase(bool markApex) {
    plan.Line(ThinPen(Black), Pt{0, ViewsAxisY}, Pt{500, ViewsAxisY});
    Select(ThickPen(DarkBlue));
    front.Arc({FrontBase.x, FrontBase.y}, FrontBase.a, FrontBase.b, front.Stored(BaseLeft), front.Stored(BaseRight),
              BoxCut::AtDesignSums);
    plan.Arc({PlanBase.x, PlanBase.y}, PlanBase.a, PlanBase.b, plan.Stored(BaseRight), plan.Stored(BaseLeft),
             BoxCut::AtDesignSums);
    front.Line(S, BaseLeft);
    front.Line(S, BaseRight);
    plan.Line(S, BaseLeft);
    plan.Line(S, BaseRight);
    plan.Line(AStart, AEnd);
    front.Line(AStart, AEnd);
    plan.Line(BStart, BEnd);
    front.Line(BStart, BEnd);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (markApex) {
        front.Dot(S);
        plan.Dot(S);
    }
}

// The rays of the affinity from the front views of AStart and BStart to the
// points 1 and 2 of the axis and on to their plans, with 1 and 2 marked
// (ThinPen(Red), left selected).
void AffinityRays() {
    Select(ThinPen(Red));
    plan.Path({front.Stored(AStart), plan.Stored(Point1), plan.Stored(AStart)});
    plan.Path({front.Stored(BStart), plan.Stored(Point2), plan.Stored(BStart)});
    plan.Dot(Point1);
    plan.Dot(Point2);
}

void DrawAffinity() {
    plan.Line(ThickPen(Purple), AxisStart, AxisEnd);
    AffinityRays();
    plan.Path(ThinPen(DarkBlue), {front.Stored(S), plan.Stored(AxisMiddle), plan.Stored(K)});
    Select(ThinPen(DarkGreen));
    TwoViewLink(front, plan, Point3);
    plan.Line(front.Stored(S), plan.Stored(K));
    front.Dots(FoundPen, RingBrush, {Point3});
    plan.Dots({Point3, K});
    plan.Dots(RingPen, RingBrush, {S});
    front.Dots({S});
}

void DrawConstructionLabels() {
    LeaderOfS();
    LabelGroup(20, Italic,
               {{front, S, -27, -14, "S''"},
                {front, AEnd, -30, 0, "a''"},
                {front, BEnd, -30, 0, "b''"},
                {plan, AEnd, -30, -15, "a'"},
                {plan, BEnd, -30, -15, "b'"},
                {plan, Point2, 45, -28, "m"},
                {plan, K, 10, -10, "K"},
                {plan, S, 48, 15, "S'"}});
    LabelGroup(16, Regular,
               {{plan, Point1, -12, -16, "1"},
                {plan, Point2, -12, -16, "2"},
                {front, Point3, -20, -8, "3''"},
                {plan, Point3, -18, -5, "3'"}});
}

void Given() {
    SetCaption("    13.6  Плоский  срез  конуса");
    Construct();
    DrawConeBase(true);
    SelectTextColour(BlackText);
    GivenNames(21);
    Text13_6Page1();
}

// The first step of cycle c: the figure drawn again with the section
// points found before (the first, on the contour generator, when markFirst).
void CycleStart(int c, bool markFirst) {
    ClearScreen();
    DrawConstructionLabels();
    DrawConeBase(true);
    DrawAffinity();
    if (markFirst) {
        plan.Dot(SectionAtBaseRight);
        front.Dot(SectionAtBaseRight);
    }
    for (int j = 0; j < c; ++j) {
        plan.Dot(Section(j));
        front.Dot(Section(j));
    }
    AllPages();
}

// The generator of cycle c from S'' to its point of m, and the image ray
// on to K.
void GeneratorToAxisAndImageRay(int c) {
    plan.Path(ThickPen(Purple), {front.Stored(S), plan.Stored(GeneratorOnAxis(c)), plan.Stored(K)});
}

// The steps after the start of cycle c: its generator and image ray; the
// link of its foot and its plan; its section point's plan; that point's
// link to its front view.
void CycleStep(int pressInCycle, int c) {
    const int foot = GeneratorFoot(c), k = Section(c);
    switch (pressInCycle) {
    case 1:
        GeneratorToAxisAndImageRay(c);
        front.Dots(RingPen, RingBrush, {S});
        plan.Dots(FoundPen, RingBrush, {K});
        break;
    case 2:
        TwoViewLink(ThickPen(Green), front, plan, foot);
        plan.Line(ThickPen(DarkBlue), S, foot);
        Select(ThinPen(DarkBlue));
        front.Dot(foot, 2.5);
        plan.Dot(foot, 2.5);
        plan.Dot(S);
        break;
    case 3: plan.Dot(k); break;
    case 4:
        TwoViewLink(ThickPen(Green), front, plan, k);
        plan.Dots(RingPen, RingBrush, {k});
        front.Dots({k});
        break;
    default: break;
    }
}

void Finished() {
    ClearScreen();
    DrawConeBase(false);
    SectionPolylines();
    GivenNames(20);
    AllPages();
}

}  // namespace

void Text13_6Page1() { PrintPage(Page1); }

void Text13_6Page2() { PrintPage(Page2); }

void Text13_6Page3() { PrintPage(Page3); }

namespace {

void Points1And2() {
    AffinityRays();
    LabelGroup(16, Regular, {{plan, Point1, -12, -16, "1"}, {plan, Point2, -12, -16, "2"}});
}

void AxisOfAffinity() {
    plan.Line(ThickPen(Purple), AxisStart, AxisEnd);
    plan.Dots(FoundPen, RingBrush, {Point1, Point2});
    LabelGroup(21, Italic, {{plan, Point2, 45, -28, "m"}});
}

void ApexRayPoint3() {
    plan.Line(ThickPen(Teal), front.Stored(S), plan.Stored(AxisMiddle));
    front.Dots(FoundPen, RingBrush, {Point3});
    LabelGroup(16, Regular, {{front, Point3, -20, -8, "3''"}});
    Text13_6Page2();
}

void Point3InBothViews() {
    TwoViewLink(ThickPen(Green), front, plan, Point3);
    front.Dots(FoundPen, RingBrush, {Point3});
    plan.Dots({Point3});
    LabelGroup(16, Regular, {{plan, Point3, -18, -5, "3'"}});
}

void PointK() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.RectangleAbout(plan.Stored(S), 9, -11, 30, 10);
    plan.Line(ThickPen(Green), front.Stored(S), plan.Stored(K));
    plan.Line(ThickPen(Teal), AxisMiddle, K);
    LeaderOfS();
    plan.Dots(RingPen, RingBrush, {S});
    front.Dots({S});
    plan.Dots(FoundPen, RingBrush, {K, Point3});
    LabelGroup(20, Italic, {{plan, K, 10, -10, "K"}, {plan, S, 48, 15, "S'"}});
    Text13_6Page3();
}

void GeneratorMeetsAxis() {
    plan.Path(ThickPen(Purple), {front.Stored(BaseRight), plan.Stored(FirstGeneratorOnAxis), plan.Stored(K)});
    plan.Dots(FoundPen, RingBrush, {K});
}

void ImageRay() { plan.Dots(RingPen, RingBrush, {SectionAtBaseRight}); }

void FirstSectionPoint() {
    TwoViewLink(ThickPen(Green), plan, front, SectionAtBaseRight);
    plan.Dots(RingPen, RingBrush, {SectionAtBaseRight});
    front.Dots({SectionAtBaseRight});
}

constexpr int LastCycle = CycleCount - 1;

void LastCycleStart() { CycleStart(LastCycle, false); }

void LastSectionPoint() {
    TwoViewLink(ThickPen(Green), front, plan, Section(LastCycle));
    GeneratorToAxisAndImageRay(LastCycle);
    plan.Line(ThickPen(DarkBlue), S, GeneratorFoot(LastCycle));
    plan.Dots(RingPen, RingBrush, {S});
    front.Dots({S});
    plan.Dots({Section(LastCycle)});
    front.Dots({Section(LastCycle)});
    plan.Dots(FoundPen, RingBrush, {K});
}

void SectionOutline() {
    SectionPolylines();
    Select(ThinPen(DarkBlue));
    plan.Dot(SectionAtBaseRight);
    front.Dot(SectionAtBaseRight);
    for (int k : Section) {
        plan.Dot(k);
        front.Dot(k);
    }
}

// The cycles before the last, PressesPerCycle presses each: the cycle's
// start, then its steps.
void AffinityCycleStep() {
    const int press = StepRepeat();
    const int c = press / PressesPerCycle, pressInCycle = press % PressesPerCycle;
    if (pressInCycle == 0) CycleStart(c, true);
    else CycleStep(pressInCycle, c);
}

constexpr StepRoutine Opening[] = {Given,  Points1And2,        AxisOfAffinity, ApexRayPoint3,    Point3InBothViews,
                                   PointK, GeneratorMeetsAxis, ImageRay,       FirstSectionPoint};
constexpr StepRoutine EachCyclePress[] = {AffinityCycleStep};
constexpr StepRoutine Closing[] = {LastCycleStart, LastSectionPoint, SectionOutline, Finished};
constexpr auto Steps = StepsWithRepeatedGroup<(CycleCount - 1) * PressesPerCycle>(Opening, EachCyclePress, Closing);

}  // namespace

void Illustration13_6() { RunStep(Steps); }
