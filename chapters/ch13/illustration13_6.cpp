// Illustration 13.6: the plane section of a cone.  The plane is given by two
// parallel lines a and b; the axis of affinity of its two projections runs
// through the points where a' meets a'' and b' meets b''.  The point K
// corresponds to the apex's frontal projection S''; each generator's image
// through K meets the generator's horizontal projection in a point of the
// section.  Twelve generators, eleven of them in cycles that repaint the
// figure; points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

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
// 3 of a (S''3'' passes through m's middle); K, whose y is kept in Y (its
// x is S's); the crossing with m of the generator through BaseRight; the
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

// The points' x, their y in the plan and their y in the front view, design
// units; the horizontal and the frontal projection of a point; K's plan is
// (X[S], Y[K]).
CheckedArray<double, PointCount> X, Y, Z;
const Drawing plan(DesignUnits, X, Y), front(DesignUnits, X, Z);
Pt KPlan() { return plan.At(Pt{X[S], Y[K]}); }

struct Name {
    Pt at;
    double dx, dy;
    const char* text;
};
void LabelGroup(double h, FontStyle style, std::initializer_list<Name> names) {
    LabelFont(h, Times, style);
    for (const Name& n : names) Label(n.at.x, n.at.y, n.dx, n.dy, n.text);
    ReleaseFont();
}
// The labels of the given figure, at step 0 (21) and at the end (20).
void GivenNames(double h) {
    LabelGroup(h, Italic,
               {{front.At(S), -27, -14, "S''"},
                {plan.At(S), 10, -10, "S'"},
                {front.At(AEnd), -30, 0, "a''"},
                {front.At(BEnd), -30, 0, "b''"},
                {plan.At(AEnd), -30, -15, "a'"},
                {plan.At(BEnd), -30, -15, "b'"}});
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
    Path({plan.At(S), plan.At(Pt{X[S] + 40, Y[S] + 35}), plan.At(Pt{X[S] + 65, Y[S] + 35})});
}
void SectionPolylines() {
    Select(ThickPen(DarkBlue));
    Line(plan.At(SectionAtBaseRight), plan.At(Section1));
    for (int k = Section1 + 1; k <= Section11; ++k) PathTo(plan.At(k));
    Line(front.At(SectionAtBaseRight), front.At(Section1));
    for (int k = Section1 + 1; k <= Section11; ++k) PathTo(front.At(k));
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
    X[S] = FrontBaseX + 115 * Scale;
    Z[S] = ViewsAxisY - 200 * Scale;
    Y[S] = ViewsAxisY + 190 * Scale;
    double angle = Radians(150);
    X[BaseLeft] = FrontBaseX + FrontBaseA * std::cos(angle);
    Z[BaseLeft] = FrontBaseY + FrontBaseB * std::sin(angle);
    angle = Radians(310);
    X[BaseRight] = FrontBaseX + FrontBaseA * std::cos(angle);
    Z[BaseRight] = FrontBaseY - FrontBaseB * std::sin(angle);
    Y[BaseLeft] = UpperBaseY(X[BaseLeft]);
    Y[BaseRight] = UpperBaseY(X[BaseRight]);
    X[AStart] = X[S] + 90 * Scale;
    Z[AStart] = ViewsAxisY - 70 * Scale;
    Y[AStart] = ViewsAxisY + 50 * Scale;
    X[AEnd] = X[AStart] + 60 * Scale;
    Z[AEnd] = Z[AStart] - 70 * Scale;
    Y[AEnd] = Y[AStart] + 70 * Scale;
    for (int k = 0; k < 2; ++k) {
        X[BStart + k] = X[AStart + k] + 40 * Scale;
        Z[BStart + k] = Z[AStart + k] + 10 * Scale;
        Y[BStart + k] = Y[AStart + k] - 25 * Scale;
    }
    BaseRedrawn = false;
    DrawConeBase();
    SelectTextColour(BlackText);
    GivenNames(21);
    Text13_6Page1();
}

// The first step of a generator cycle: the section point of entry k on the
// generator through the chord point at w of the way from front.At(BaseRight)
// to front.At(BaseLeft).
void CycleStart(double w, double rest, int k, bool markFirst) {
    X[GeneratorFoot] = w * X[BaseLeft] + rest * X[BaseRight];
    Z[GeneratorFoot] = w * Z[BaseLeft] + rest * Z[BaseRight];
    FindSectionPoint(k);
    ClearScreen();
    DrawConstructionLabels();
    DrawConeBase();
    DrawAffinity();
    if (markFirst) {
        Dot(plan.At(SectionAtBaseRight));
        Dot(front.At(SectionAtBaseRight));
    }
    for (int j = Section1; j < k; ++j) {
        Dot(plan.At(j));
        Dot(front.At(j));
    }
    AllPages();
}

// Steps s + 1 to s + 4 of a cycle.
void CycleStep(int offset, int k) {
    switch (offset) {
    case 1:
        Select(ThickPen(Purple));
        Path({front.At(S), front.At(GeneratorOnAxis), KPlan()});
        Dots(ThinPen(DarkBlue), NoBrush, {front.At(S)});
        Dots(ThinPen(Red), NoBrush, {KPlan()});
        break;
    case 2:
        Line(ThickPen(Green), front.At(GeneratorFoot), plan.At(GeneratorFoot));
        Line(ThickPen(DarkBlue), plan.At(S), plan.At(GeneratorFoot));
        Select(ThinPen(DarkBlue));
        Dot(front.At(GeneratorFoot), 2.5);
        Dot(plan.At(GeneratorFoot), 2.5);
        Dot(plan.At(S));
        break;
    case 3: Dot(plan.At(k)); break;
    case 4:
        Line(ThickPen(Green), front.At(k), plan.At(k));
        Dots(ThinPen(DarkBlue), NoBrush, {plan.At(k), front.At(k)});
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
    Line(ThinPen(Black), plan.At(Pt{0, ViewsAxisY}), plan.At(Pt{500, ViewsAxisY}));
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDesign({FrontBaseX, FrontBaseY}, FrontBaseA, FrontBaseB),
            plan.At(Pt{X[BaseLeft], Z[BaseLeft]}), plan.At(Pt{X[BaseRight], Z[BaseRight]}));
    DrawArc(CurveBox::AboutDesign({PlanBaseX, PlanBaseY}, PlanBaseA, PlanBaseB),
            plan.At(Pt{X[BaseRight], Y[BaseRight]}), plan.At(Pt{X[BaseLeft], Y[BaseLeft]}));
    Line(front.At(S), front.At(BaseLeft));
    Line(front.At(S), front.At(BaseRight));
    Line(plan.At(S), plan.At(BaseLeft));
    Line(plan.At(S), plan.At(BaseRight));
    Line(plan.At(AStart), plan.At(AEnd));
    Line(front.At(AStart), front.At(AEnd));
    Line(plan.At(BStart), plan.At(BEnd));
    Line(front.At(BStart), front.At(BEnd));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (!BaseRedrawn) {
        Dot(front.At(S));
        Dot(plan.At(S));
    }
}

void FindSectionPoint(int k) {
    GeneratorFrontSlope = (Z[S] - Z[GeneratorFoot]) / (X[S] - X[GeneratorFoot]);
    const Crossings generatorFootCrossings = IntersectLineEllipse(FrontBaseX, FrontBaseY, FrontBaseA, FrontBaseB, X[S],
                                                                  Z[S], GeneratorFrontSlope);
    X[GeneratorFoot] = generatorFootCrossings.b.x;
    Z[GeneratorFoot] = generatorFootCrossings.b.y;
    Y[GeneratorFoot] = UpperBaseY(X[GeneratorFoot]);
    const Pt generatorOnAxis = IntersectLines({X[S], Z[S]}, GeneratorFrontSlope, {X[Point1], Y[Point1]},
                                              AffinityAxisSlope);
    X[GeneratorOnAxis] = generatorOnAxis.x;
    Z[GeneratorOnAxis] = generatorOnAxis.y;
    const double imageRaySlope = (Y[K] - Z[GeneratorOnAxis]) / (X[S] - X[GeneratorOnAxis]);
    const double generatorPlanSlope = (Y[S] - Y[GeneratorFoot]) / (X[S] - X[GeneratorFoot]);
    const Pt sectionPointPlan = IntersectLines({X[S], Y[S]}, generatorPlanSlope, {X[S], Y[K]}, imageRaySlope);
    X[k] = sectionPointPlan.x;
    Y[k] = sectionPointPlan.y;
    PointAtX(front, k, S, GeneratorFrontSlope, X[k]);
}

// The rays of the affinity from the front views of AStart and BStart to the
// points 1 and 2 of the axis and on to their plans, with 1 and 2 marked
// (ThinPen(Red), left selected).
void AffinityRays() {
    Select(ThinPen(Red));
    Path({front.At(AStart), plan.At(Point1), plan.At(AStart)});
    Path({front.At(BStart), plan.At(Point2), plan.At(BStart)});
    Dot(plan.At(Point1));
    Dot(plan.At(Point2));
}

void DrawAffinity() {
    Line(ThickPen(Purple), plan.At(AxisStart), plan.At(AxisEnd));
    AffinityRays();
    Select(ThinPen(DarkBlue));
    Path({front.At(S), plan.At(AxisMiddle), KPlan()});
    Select(ThinPen(DarkGreen));
    Line(front.At(Point3), plan.At(Point3));
    Line(front.At(S), KPlan());
    Dots(ThinPen(Red), NoBrush, {front.At(Point3), plan.At(Point3), KPlan()});
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(S), front.At(S)});
}

void DrawConstructionLabels() {
    LeaderOfS();
    LabelGroup(20, Italic,
               {{front.At(S), -27, -14, "S''"},
                {front.At(AEnd), -30, 0, "a''"},
                {front.At(BEnd), -30, 0, "b''"},
                {plan.At(AEnd), -30, -15, "a'"},
                {plan.At(BEnd), -30, -15, "b'"},
                {plan.At(Point2), 45, -28, "m"},
                {KPlan(), 10, -10, "K"},
                {plan.At(S), 48, 15, "S'"}});
    LabelGroup(16, Regular,
               {{plan.At(Point1), -12, -16, "1"},
                {plan.At(Point2), -12, -16, "2"},
                {front.At(Point3), -20, -8, "3''"},
                {plan.At(Point3), -18, -5, "3'"}});
}

}  // namespace

void Text13_6Page1() { PrintPage(Page1); }

void Text13_6Page2() { PrintPage(Page2); }

void Text13_6Page3() { PrintPage(Page3); }

namespace {

void Points1And2() {
    LineAFrontSlope = (Z[AEnd] - Z[AStart]) / (X[AEnd] - X[AStart]);
    LineAPlanSlope = (Y[AEnd] - Y[AStart]) / (X[AEnd] - X[AStart]);
    const Pt point1 = IntersectLines({X[AStart], Z[AStart]}, LineAFrontSlope, {X[AStart], Y[AStart]}, LineAPlanSlope);
    X[Point1] = point1.x;
    Y[Point1] = point1.y;
    const Pt point2 = IntersectLines({X[BStart], Z[BStart]}, LineAFrontSlope, {X[BStart], Y[BStart]}, LineAPlanSlope);
    X[Point2] = point2.x;
    Y[Point2] = point2.y;
    AffinityAxisSlope = (Y[Point2] - Y[Point1]) / (X[Point2] - X[Point1]);
    X[AxisStart] = 0;
    X[AxisEnd] = X[BEnd] - 10 * Scale;
    PointAtX(plan, AxisStart, Point2, AffinityAxisSlope, X[AxisStart]);
    PointAtX(plan, AxisEnd, Point2, AffinityAxisSlope, X[AxisEnd]);
    AffinityRays();
    LabelGroup(16, Regular, {{plan.At(Point1), -12, -16, "1"}, {plan.At(Point2), -12, -16, "2"}});
}

void AxisOfAffinity() {
    Line(ThickPen(Purple), plan.At(AxisStart), plan.At(AxisEnd));
    Dots(ThinPen(Red), NoBrush, {plan.At(Point1), plan.At(Point2)});
    LabelGroup(21, Italic, {{plan.At(Point2), 45, -28, "m"}});
}

void ApexRayPoint3() {
    X[AxisMiddle] = 0.5 * X[Point1] + 0.5 * X[Point2];
    Y[AxisMiddle] = 0.5 * Y[Point1] + 0.5 * Y[Point2];
    const double apexToMidSlope = (Z[S] - Y[AxisMiddle]) / (X[S] - X[AxisMiddle]);
    const Pt point3 = IntersectLines({X[S], Z[S]}, apexToMidSlope, {X[Point1], Y[Point1]}, LineAFrontSlope);
    X[Point3] = point3.x;
    Z[Point3] = point3.y;
    PointAtX(plan, Point3, Point1, LineAPlanSlope, X[Point3]);
    Line(ThickPen(Teal), front.At(S), plan.At(AxisMiddle));
    Dots(ThinPen(Red), NoBrush, {front.At(Point3)});
    LabelGroup(16, Regular, {{front.At(Point3), -20, -8, "3''"}});
    Text13_6Page2();
}

void Point3InBothViews() {
    Line(ThickPen(Green), front.At(Point3), plan.At(Point3));
    Dots(ThinPen(Red), NoBrush, {front.At(Point3), plan.At(Point3)});
    LabelGroup(16, Regular, {{plan.At(Point3), -18, -5, "3'"}});
}

void PointK() {
    const double kSlope = (Y[Point3] - Y[AxisMiddle]) / (X[Point3] - X[AxisMiddle]);
    Y[K] = Y[AxisMiddle] + (X[S] - X[AxisMiddle]) * kSlope;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.RectangleAbout(plan.Stored(S), 9, -11, 30, 10);
    Line(ThickPen(Green), front.At(S), KPlan());
    Line(ThickPen(Teal), plan.At(AxisMiddle), KPlan());
    LeaderOfS();
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(S), front.At(S)});
    Dots(ThinPen(Red), NoBrush, {KPlan(), plan.At(Point3)});
    LabelGroup(20, Italic, {{KPlan(), 10, -10, "K"}, {plan.At(S), 48, 15, "S'"}});
    Text13_6Page3();
}

void GeneratorMeetsAxis() {
    GeneratorFrontSlope = (Z[S] - Z[BaseRight]) / (X[S] - X[BaseRight]);
    const Pt firstGeneratorOnAxis = IntersectLines({X[S], Z[S]}, GeneratorFrontSlope, {X[Point1], Y[Point1]},
                                                   AffinityAxisSlope);
    X[FirstGeneratorOnAxis] = firstGeneratorOnAxis.x;
    Y[FirstGeneratorOnAxis] = firstGeneratorOnAxis.y;
    Select(ThickPen(Purple));
    Path({front.At(BaseRight), plan.At(FirstGeneratorOnAxis), KPlan()});
    Dots(ThinPen(Red), NoBrush, {KPlan()});
}

void ImageRay() {
    const double generatorPlanSlope = (Y[S] - Y[BaseRight]) / (X[S] - X[BaseRight]);
    const double imageRaySlope = (Y[K] - Y[FirstGeneratorOnAxis]) / (X[S] - X[FirstGeneratorOnAxis]);
    const Pt sectionAtBaseRight = IntersectLines({X[S], Y[S]}, generatorPlanSlope, {X[S], Y[K]}, imageRaySlope);
    X[SectionAtBaseRight] = sectionAtBaseRight.x;
    Y[SectionAtBaseRight] = sectionAtBaseRight.y;
    PointAtX(front, SectionAtBaseRight, S, GeneratorFrontSlope, X[SectionAtBaseRight]);
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(SectionAtBaseRight)});
}

void FirstSectionPoint() {
    Line(ThickPen(Green), plan.At(SectionAtBaseRight), front.At(SectionAtBaseRight));
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(SectionAtBaseRight), front.At(SectionAtBaseRight)});
}

void LastCycleStart() { CycleStart(0.55, 0.45, Section11, false); }

void LastSectionPoint() {
    Line(ThickPen(Green), front.At(Section11), plan.At(Section11));
    Select(ThickPen(Purple));
    Path({front.At(S), front.At(GeneratorOnAxis), KPlan()});
    Line(ThickPen(DarkBlue), plan.At(S), plan.At(GeneratorFoot));
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(S), front.At(S), plan.At(Section11), front.At(Section11)});
    Dots(ThinPen(Red), NoBrush, {KPlan()});
}

void SectionOutline() {
    SectionPolylines();
    Select(ThinPen(DarkBlue));
    Dot(plan.At(SectionAtBaseRight));
    Dot(front.At(SectionAtBaseRight));
    for (int k = Section1; k <= Section11; ++k) {
        Dot(plan.At(k));
        Dot(front.At(k));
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
