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

namespace {

// The drawing's scale; the cone's base, an ellipse in the front view (centre
// and semi-axes) and in the plan; the slopes of a'' and a', of the axis of
// affinity m and of the generator whose section point is being found (in the
// front view); design units.
double Scale;
// The y of the projection axis between the views.
constexpr double ViewsAxisY = 258;
double FrontBaseX, FrontBaseY, FrontBaseA, FrontBaseB;
double PlanBaseX, PlanBaseY, PlanBaseA, PlanBaseB;
double LineAFrontSlope, LineAPlanSlope, AffinityAxisSlope, GeneratorFrontSlope;
// Set by the last step, which draws the base again without the apex's marks.
bool BaseRedrawn;

// The given cone, its base and lines a and b; the section point of entry k
// on the generator through GeneratorFoot; the axis of affinity with its rays and
// the construction of K; the construction's names.
void DrawConeBase();
void FindSectionPoint(int k);
void DrawAffinity();
void DrawConstructionLabels();

// Each page's line that names a point or lines: the italic names a word
// space after the words before them, the words after them a word space (or,
// for a comma, close) after their ink.
const TextLine Page1Lines[] = {
    {535, 10, "Найдём сечение конуса плоскостью,"},
    {528, 30, "используя родство проекций."},
    {535, 50, "Ось родства строим по прямым"},
};
const SetLine Page1Named[] = {
    {528, 528, 70, BlackText, {{RunFont::Body, 0, "плоскости"}, {RunFont::Italic, 5, "a',  a'',   b',  b''."}}},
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
    {540, 540, 100, BlackText, {{RunFont::Body, 0, "Определим точку"},
                                {RunFont::Italic, 5, "K"},
                                {RunFont::Body, 1, ", родственную"}}},
    {535, 535, 120, BlackText, {{RunFont::Body, 0, "фронтальной проекции"},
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
    {535, 535, 230, BlackText, {{RunFont::Body, 0, "через"},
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
// S'; the crossing with m of the generator through BaseRight; the
// first section point, on that generator; the foot of the generator in
// work and its crossing with m (Z holding the y); the section points
// Section1 to Section11 of the cycles.
// clang-format off
enum : int {
    S, BaseLeft, BaseRight, AStart, AEnd, BStart, BEnd, Point1, Point2, AxisStart, AxisEnd, AxisMiddle, Point3,
    K, FirstGeneratorOnAxis, SectionAtBaseRight, GeneratorFoot, GeneratorOnAxis, Section1, Section11 = Section1 + 10,
    PointCount,
};
// clang-format on

// The points in space, design units: the plan shows (x, y), the front view
// (x, z).
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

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
// The labels of the given figure, at step 0 (21) and at the end (20).
void GivenNames(double h) {
    LabelGroup(h, Italic,
               {{front, S, -27, -14, "S''"},
                {plan, S, 10, -10, "S'"},
                {front, AEnd, -30, 0, "a''"},
                {front, BEnd, -30, 0, "b''"},
                {plan, AEnd, -30, -15, "a'"},
                {plan, BEnd, -30, -15, "b'"}});
}
// The y of the upper half of the horizontal base ellipse at x.
double UpperBaseY(double x) {
    const double d = PlanBaseA * PlanBaseA - (x - PlanBaseX) * (x - PlanBaseX);
    return PlanBaseY - (PlanBaseB / PlanBaseA) * std::sqrt(d > 0 ? d : 0);
}
void AllPages() {
    Text13_6Page1();
    Text13_6Page2();
    Text13_6Page3();
}
void LeaderOfS() {
    Select(ThinPen(Black));
    plan.Path({plan.Stored(S), Pt{P[S].x + 40, P[S].y + 35}, Pt{P[S].x + 65, P[S].y + 35}});
}
void SectionPolylines() {
    Select(ThickPen(DarkBlue));
    plan.Line(SectionAtBaseRight, Section1);
    for (int k = Section1 + 1; k <= Section11; ++k) plan.PathTo(k);
    front.Line(SectionAtBaseRight, Section1);
    for (int k = Section1 + 1; k <= Section11; ++k) front.PathTo(k);
}

void Given() {
    SetCaption("    13.6  Плоский  срез  конуса");
    Scale = 1.2;
    FrontBaseX = 140;
    FrontBaseY = ViewsAxisY - 150 * Scale;
    FrontBaseA = 110 * Scale;
    FrontBaseB = 120 * Scale;
    PlanBaseX = FrontBaseX + 10 * Scale;
    PlanBaseY = ViewsAxisY + 175 * Scale;
    PlanBaseA = 120 * Scale;
    PlanBaseB = 90 * Scale;
    P[S].x = FrontBaseX + 115 * Scale;
    P[S].z = ViewsAxisY - 200 * Scale;
    P[S].y = ViewsAxisY + 190 * Scale;
    double angle = Radians(150);
    P[BaseLeft].x = FrontBaseX + FrontBaseA * std::cos(angle);
    P[BaseLeft].z = FrontBaseY + FrontBaseB * std::sin(angle);
    angle = Radians(310);
    P[BaseRight].x = FrontBaseX + FrontBaseA * std::cos(angle);
    P[BaseRight].z = FrontBaseY - FrontBaseB * std::sin(angle);
    P[BaseLeft].y = UpperBaseY(P[BaseLeft].x);
    P[BaseRight].y = UpperBaseY(P[BaseRight].x);
    P[AStart].x = P[S].x + 90 * Scale;
    P[AStart].z = ViewsAxisY - 70 * Scale;
    P[AStart].y = ViewsAxisY + 50 * Scale;
    P[AEnd].x = P[AStart].x + 60 * Scale;
    P[AEnd].z = P[AStart].z - 70 * Scale;
    P[AEnd].y = P[AStart].y + 70 * Scale;
    for (int k = 0; k < 2; ++k) {
        P[BStart + k].x = P[AStart + k].x + 40 * Scale;
        P[BStart + k].z = P[AStart + k].z + 10 * Scale;
        P[BStart + k].y = P[AStart + k].y - 25 * Scale;
    }
    BaseRedrawn = false;
    DrawConeBase();
    SelectTextColour(BlackText);
    GivenNames(21);
    Text13_6Page1();
}

// The first step of a generator cycle: the section point of entry k on the
// generator through the chord point at w of the way from BaseRight
// to BaseLeft in the front view.
void CycleStart(double w, double rest, int k, bool markFirst) {
    P[GeneratorFoot].x = w * P[BaseLeft].x + rest * P[BaseRight].x;
    P[GeneratorFoot].z = w * P[BaseLeft].z + rest * P[BaseRight].z;
    FindSectionPoint(k);
    ClearScreen();
    DrawConstructionLabels();
    DrawConeBase();
    DrawAffinity();
    if (markFirst) {
        plan.Dot(SectionAtBaseRight);
        front.Dot(SectionAtBaseRight);
    }
    for (int j = Section1; j < k; ++j) {
        plan.Dot(j);
        front.Dot(j);
    }
    AllPages();
}

// Steps s + 1 to s + 4 of a cycle.
void CycleStep(int offset, int k) {
    switch (offset) {
    case 1:
        Select(ThickPen(Purple));
        plan.Path({front.Stored(S), front.Stored(GeneratorOnAxis), plan.Stored(K)});
        front.Dots(ThinPen(DarkBlue), NoBrush, {S});
        plan.Dots(ThinPen(Red), NoBrush, {K});
        break;
    case 2:
        TwoViewLink(ThickPen(Green), front, plan, GeneratorFoot);
        plan.Line(ThickPen(DarkBlue), S, GeneratorFoot);
        Select(ThinPen(DarkBlue));
        front.Dot(GeneratorFoot, 2.5);
        plan.Dot(GeneratorFoot, 2.5);
        plan.Dot(S);
        break;
    case 3: plan.Dot(k); break;
    case 4:
        TwoViewLink(ThickPen(Green), front, plan, k);
        plan.Dots(ThinPen(DarkBlue), NoBrush, {k});
        front.Dots({k});
        break;
    default: break;
    }
}

void Finished() {
    BaseRedrawn = true;
    ClearScreen();
    DrawConeBase();
    SectionPolylines();
    GivenNames(20);
    AllPages();
}

void DrawConeBase() {
    plan.Line(ThinPen(Black), Pt{0, ViewsAxisY}, Pt{500, ViewsAxisY});
    Select(ThickPen(DarkBlue));
    front.ArcInDesignBox({FrontBaseX, FrontBaseY}, FrontBaseA, FrontBaseB, front.Stored(BaseLeft),
                         front.Stored(BaseRight));
    plan.ArcInDesignBox({PlanBaseX, PlanBaseY}, PlanBaseA, PlanBaseB, plan.Stored(BaseRight), plan.Stored(BaseLeft));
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
    if (!BaseRedrawn) {
        front.Dot(S);
        plan.Dot(S);
    }
}

void FindSectionPoint(int k) {
    GeneratorFrontSlope = (P[S].z - P[GeneratorFoot].z) / (P[S].x - P[GeneratorFoot].x);
    const Crossings generatorFootCrossings = IntersectLineEllipse(FrontBaseX, FrontBaseY, FrontBaseA, FrontBaseB,
                                                                  P[S].x, P[S].z, GeneratorFrontSlope);
    P[GeneratorFoot].x = generatorFootCrossings.b.x;
    P[GeneratorFoot].z = generatorFootCrossings.b.y;
    P[GeneratorFoot].y = UpperBaseY(P[GeneratorFoot].x);
    const Pt generatorOnAxis = IntersectLines({P[S].x, P[S].z}, GeneratorFrontSlope, {P[Point1].x, P[Point1].y},
                                              AffinityAxisSlope);
    P[GeneratorOnAxis].x = generatorOnAxis.x;
    P[GeneratorOnAxis].z = generatorOnAxis.y;
    const double imageRaySlope = (P[K].y - P[GeneratorOnAxis].z) / (P[S].x - P[GeneratorOnAxis].x);
    const double generatorPlanSlope = (P[S].y - P[GeneratorFoot].y) / (P[S].x - P[GeneratorFoot].x);
    const Pt sectionPointPlan = IntersectLines({P[S].x, P[S].y}, generatorPlanSlope, {P[S].x, P[K].y}, imageRaySlope);
    P[k].x = sectionPointPlan.x;
    P[k].y = sectionPointPlan.y;
    PointAtX(front, k, S, GeneratorFrontSlope, P[k].x);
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
    Select(ThinPen(DarkBlue));
    plan.Path({front.Stored(S), plan.Stored(AxisMiddle), plan.Stored(K)});
    Select(ThinPen(DarkGreen));
    TwoViewLink(front, plan, Point3);
    plan.Line(front.Stored(S), plan.Stored(K));
    front.Dots(ThinPen(Red), NoBrush, {Point3});
    plan.Dots({Point3, K});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {S});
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

}  // namespace

void Text13_6Page1() { PrintPage(Page1); }

void Text13_6Page2() { PrintPage(Page2); }

void Text13_6Page3() { PrintPage(Page3); }

namespace {

void Points1And2() {
    LineAFrontSlope = (P[AEnd].z - P[AStart].z) / (P[AEnd].x - P[AStart].x);
    LineAPlanSlope = (P[AEnd].y - P[AStart].y) / (P[AEnd].x - P[AStart].x);
    const Pt point1 = IntersectLines({P[AStart].x, P[AStart].z}, LineAFrontSlope, {P[AStart].x, P[AStart].y},
                                     LineAPlanSlope);
    P[Point1].x = point1.x;
    P[Point1].y = point1.y;
    const Pt point2 = IntersectLines({P[BStart].x, P[BStart].z}, LineAFrontSlope, {P[BStart].x, P[BStart].y},
                                     LineAPlanSlope);
    P[Point2].x = point2.x;
    P[Point2].y = point2.y;
    AffinityAxisSlope = (P[Point2].y - P[Point1].y) / (P[Point2].x - P[Point1].x);
    P[AxisStart].x = 0;
    P[AxisEnd].x = P[BEnd].x - 10 * Scale;
    PointAtX(plan, AxisStart, Point2, AffinityAxisSlope, P[AxisStart].x);
    PointAtX(plan, AxisEnd, Point2, AffinityAxisSlope, P[AxisEnd].x);
    AffinityRays();
    LabelGroup(16, Regular, {{plan, Point1, -12, -16, "1"}, {plan, Point2, -12, -16, "2"}});
}

void AxisOfAffinity() {
    plan.Line(ThickPen(Purple), AxisStart, AxisEnd);
    plan.Dots(ThinPen(Red), NoBrush, {Point1, Point2});
    LabelGroup(21, Italic, {{plan, Point2, 45, -28, "m"}});
}

void ApexRayPoint3() {
    P[AxisMiddle].x = 0.5 * P[Point1].x + 0.5 * P[Point2].x;
    P[AxisMiddle].y = 0.5 * P[Point1].y + 0.5 * P[Point2].y;
    const double apexToMidSlope = (P[S].z - P[AxisMiddle].y) / (P[S].x - P[AxisMiddle].x);
    const Pt point3 = IntersectLines({P[S].x, P[S].z}, apexToMidSlope, {P[Point1].x, P[Point1].y}, LineAFrontSlope);
    P[Point3].x = point3.x;
    P[Point3].z = point3.y;
    PointAtX(plan, Point3, Point1, LineAPlanSlope, P[Point3].x);
    plan.Line(ThickPen(Teal), front.Stored(S), plan.Stored(AxisMiddle));
    front.Dots(ThinPen(Red), NoBrush, {Point3});
    LabelGroup(16, Regular, {{front, Point3, -20, -8, "3''"}});
    Text13_6Page2();
}

void Point3InBothViews() {
    TwoViewLink(ThickPen(Green), front, plan, Point3);
    front.Dots(ThinPen(Red), NoBrush, {Point3});
    plan.Dots({Point3});
    LabelGroup(16, Regular, {{plan, Point3, -18, -5, "3'"}});
}

void PointK() {
    const double kSlope = (P[Point3].y - P[AxisMiddle].y) / (P[Point3].x - P[AxisMiddle].x);
    P[K].x = P[S].x;
    P[K].y = P[AxisMiddle].y + (P[S].x - P[AxisMiddle].x) * kSlope;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.RectangleAbout(plan.Stored(S), 9, -11, 30, 10);
    plan.Line(ThickPen(Green), front.Stored(S), plan.Stored(K));
    plan.Line(ThickPen(Teal), AxisMiddle, K);
    LeaderOfS();
    plan.Dots(ThinPen(DarkBlue), NoBrush, {S});
    front.Dots({S});
    plan.Dots(ThinPen(Red), NoBrush, {K, Point3});
    LabelGroup(20, Italic, {{plan, K, 10, -10, "K"}, {plan, S, 48, 15, "S'"}});
    Text13_6Page3();
}

void GeneratorMeetsAxis() {
    GeneratorFrontSlope = (P[S].z - P[BaseRight].z) / (P[S].x - P[BaseRight].x);
    const Pt firstGeneratorOnAxis = IntersectLines({P[S].x, P[S].z}, GeneratorFrontSlope, {P[Point1].x, P[Point1].y},
                                                   AffinityAxisSlope);
    P[FirstGeneratorOnAxis].x = firstGeneratorOnAxis.x;
    P[FirstGeneratorOnAxis].y = firstGeneratorOnAxis.y;
    Select(ThickPen(Purple));
    plan.Path({front.Stored(BaseRight), plan.Stored(FirstGeneratorOnAxis), plan.Stored(K)});
    plan.Dots(ThinPen(Red), NoBrush, {K});
}

void ImageRay() {
    const double generatorPlanSlope = (P[S].y - P[BaseRight].y) / (P[S].x - P[BaseRight].x);
    const double imageRaySlope = (P[K].y - P[FirstGeneratorOnAxis].y) / (P[S].x - P[FirstGeneratorOnAxis].x);
    const Pt sectionAtBaseRight = IntersectLines({P[S].x, P[S].y}, generatorPlanSlope, {P[S].x, P[K].y}, imageRaySlope);
    P[SectionAtBaseRight].x = sectionAtBaseRight.x;
    P[SectionAtBaseRight].y = sectionAtBaseRight.y;
    PointAtX(front, SectionAtBaseRight, S, GeneratorFrontSlope, P[SectionAtBaseRight].x);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {SectionAtBaseRight});
}

void FirstSectionPoint() {
    TwoViewLink(ThickPen(Green), plan, front, SectionAtBaseRight);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {SectionAtBaseRight});
    front.Dots({SectionAtBaseRight});
}

void LastCycleStart() { CycleStart(0.55, 0.45, Section11, false); }

void LastSectionPoint() {
    TwoViewLink(ThickPen(Green), front, plan, Section11);
    Select(ThickPen(Purple));
    plan.Path({front.Stored(S), front.Stored(GeneratorOnAxis), plan.Stored(K)});
    plan.Line(ThickPen(DarkBlue), S, GeneratorFoot);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {S});
    front.Dots({S});
    plan.Dots({Section11});
    front.Dots({Section11});
    plan.Dots(ThinPen(Red), NoBrush, {K});
}

void SectionOutline() {
    SectionPolylines();
    Select(ThinPen(DarkBlue));
    plan.Dot(SectionAtBaseRight);
    front.Dot(SectionAtBaseRight);
    for (int k = Section1; k <= Section11; ++k) {
        plan.Dot(k);
        front.Dot(k);
    }
}

void AffinityCycleStep() {
    // Five presses a section point c: its cycle's start, then four steps.
    const int press = StepRepeat();
    const int c = press / 5, offset = press % 5;
    // clang-format off
    static const double weights[10][2] = {{0.07, 0.93}, {0.12, 0.88}, {0.17, 0.83}, {0.22, 0.78},
                                          {0.27, 0.73}, {0.32, 0.68}, {0.37, 0.63}, {0.42, 0.58},
                                          {0.47, 0.53}, {0.52, 0.48}};
    // clang-format on
    if (offset == 0) CycleStart(weights[c][0], weights[c][1], Section1 + c, true);
    else CycleStep(offset, Section1 + c);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, Points1And2, AxisOfAffinity, ApexRayPoint3, Point3InBothViews, PointK,
    GeneratorMeetsAxis, ImageRay, FirstSectionPoint, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, LastCycleStart,
    LastSectionPoint, SectionOutline, Finished
};
// clang-format on

}  // namespace

void Illustration13_6() { RunStep(Steps); }
