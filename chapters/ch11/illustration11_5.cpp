// Illustration 11.5: the approximate development of an oblique cylinder by
// its normal section.  The cylinder is replaced by an inscribed prism of
// twelve generators; a plane perpendicular to the generators cuts the
// normal section, which is rotated about its horizontal trace into the
// horizontal plane and rolled out along a straight line; every generator's
// parts above and below the section are laid off from that line.  The
// steps from GeneratorLinks to NextGenerator run once a generator
// (EachGenerator); the final picture is computed again from forty
// generators.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The cylinder: its base and top in the front view, the centres of its
// base and top ellipses (x) on the plan's axis, their half width and half
// depth; the development's first generator and the line it is rolled out
// along.
constexpr double BaseFrontY = 190, TopFrontY = 40, HeightOfCylinder = BaseFrontY - TopFrontY;
constexpr double BaseCentreX = 120, TopCentreX = 280, PlanCentreY = 320, HalfWidthOfBase = 55, HalfDepthOfBase = 70;
constexpr double SlopeOfGenerators = (TopFrontY - BaseFrontY) / (TopCentreX - BaseCentreX);
constexpr double GeneratorShiftX = TopCentreX - BaseCentreX;
const double LengthOfGenerator = std::sqrt(GeneratorShiftX * GeneratorShiftX + HeightOfCylinder * HeightOfCylinder);
constexpr double DevelopmentStartX = 420, DevelopmentLineY = 170;
// The prism of the steps has twelve generators, the final picture forty.
constexpr int PrismGenerators = 12, FineGenerators = 40, MaxPoints = FineGenerators + 1;
// The section plane passes through the point of the right contour
// generator SectionShare of the way up it; its front trace ends
// TraceAboveTop above the top, its horizontal trace runs TraceBelowGround
// into the plan.
constexpr double SectionShare = 0.3, TraceAboveTop = 20, TraceBelowGround = 30;
// The ground line runs to GroundRight; the plan's centre lines run past the
// ellipses by CentreLinePast (the level one to AxisPastTop past the top's);
// the front's axis runs AxisBeyondShare of the generator past both ends;
// the finished development's axis runs DevelopedAxisAbove above the upper
// base and DevelopedAxisBelow below the lower one.  A pass clears the
// picture up to PictureRight.
constexpr double GroundRight = 350, CentreLinePast = 10, AxisPastTop = 20, AxisBeyondShare = 0.1;
constexpr double DevelopedAxisAbove = 20, DevelopedAxisBelow = 10, PictureRight = 400;
// The base's seen and hidden halves part at the slope SeenSlope of the
// plan's outline.
constexpr double SeenSlope = 100;

// ------------------------------------------------------------------ points
// The end T1 of the section plane's front trace and the foot of its
// horizontal trace on the ground line; by generator: its base point and
// its top, its section point, the section point turned into the
// horizontal plane (its plan; its front the arc's end on the ground line),
// and the developed generator's point on the line and its upper and lower
// ends (the closing one, n, the first again).
enum : int { T1, TraceFoot, SingleCount };
constexpr PointFamily BasePoint{SingleCount, MaxPoints}, TopPoint{BasePoint.End(), MaxPoints},
    Section{TopPoint.End(), MaxPoints}, Rotated{Section.End(), MaxPoints}, OnLine{Rotated.End(), MaxPoints},
    Upper{OnLine.End(), MaxPoints}, Lower{Upper.End(), MaxPoints};
using Table = PointTable<Lower.End()>;

// ---------------------------------------------------------- construction
// The division into n generators: the section plane square to them, each
// generator's section point and its turn about the horizontal trace into
// the horizontal plane; the development, each generator a chord of the
// turned section from the one before, its parts above and below the
// section laid off; the closing one, n, a first chord beyond generator
// n - 1.
Table Construct(int n) {
    Table t;
    const View plan(DesignUnits, t, Projection::Plan), front(DesignUnits, t, Projection::Front);
    const View sheet(DesignUnits, t, Projection::Plan);
    const Pt p = PointAt(Pt{BaseCentreX + HalfWidthOfBase, BaseFrontY}, Pt{TopCentreX + HalfWidthOfBase, TopFrontY},
                         SectionShare);
    const double traceSlope = -1 / SlopeOfGenerators;
    front.Set(T1, PointAtY(p, traceSlope, TopFrontY - TraceAboveTop));
    front.Set(TraceFoot, PointAtY(p, traceSlope, BaseFrontY));
    const double footX = t[TraceFoot].x;
    for (int i = 0; i < n; ++i) {
        const double phi = Pi + i * 2 * Pi / n;
        const double x = BaseCentreX + HalfWidthOfBase * std::cos(phi);
        const double depth = i == 0 ? PlanCentreY : PlanCentreY - HalfDepthOfBase * std::sin(phi);
        t[BasePoint(i)] = {x, depth, BaseFrontY};
        t[TopPoint(i)] = {x + GeneratorShiftX, depth, TopFrontY};
        front.Set(Section(i), Meet(front.Stored(BasePoint(i)), SlopeOfGenerators, front.Stored(T1), traceSlope));
        t[Section(i)].y = depth;
        const Pt s = front.Stored(Section(i));
        t[Rotated(i)] = {footX - std::hypot(s.x - footX, s.y - BaseFrontY), depth, BaseFrontY};
        const double share = (BaseFrontY - s.y) / HeightOfCylinder;
        const double along = i == 0 ? DevelopmentStartX
                                    : t[OnLine(i - 1)].x + std::hypot(t[Rotated(i)].x - t[Rotated(i - 1)].x,
                                                                      depth - t[BasePoint(i - 1)].y);
        sheet.Set(OnLine(i), Pt{along, DevelopmentLineY});
        sheet.Set(Upper(i), Pt{along, DevelopmentLineY - share * LengthOfGenerator});
        sheet.Set(Lower(i), Pt{along, DevelopmentLineY + (1 - share) * LengthOfGenerator});
    }
    const double along = t[OnLine(n - 1)].x + (t[OnLine(1)].x - t[OnLine(0)].x);
    sheet.Set(OnLine(n), Pt{along, DevelopmentLineY});
    sheet.Set(Upper(n), Pt{along, t[Upper(0)].y});
    sheet.Set(Lower(n), Pt{along, t[Lower(0)].y});
    return t;
}
PointTable<Lower.End()> P = Construct(PrismGenerators);
PointTable<Lower.End()> Fine = Construct(FineGenerators);
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan), fineSheet(DesignUnits, Fine, Projection::Plan);

// ------------------------------------------------------------------ figure
void DrawCylinderViews(bool withGround) {
    if (withGround) {
        Select(ThinPen(Black));
        front.Line(Pt{0, BaseFrontY}, Pt{GroundRight, BaseFrontY});
    }
    Select(DashedPen(Blue));
    plan.Arc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, SeenSlope, -SeenSlope, SecondToFirst);
    Select(ThickPen(DarkBlue));
    plan.Arc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, SeenSlope, -SeenSlope, FirstToSecond);
    plan.Ellipse(Pt{TopCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase);
    plan.Line(Pt{BaseCentreX, PlanCentreY - HalfDepthOfBase}, Pt{TopCentreX, PlanCentreY - HalfDepthOfBase});
    plan.Line(Pt{BaseCentreX, PlanCentreY + HalfDepthOfBase}, Pt{TopCentreX, PlanCentreY + HalfDepthOfBase});
    front.Path({Pt{BaseCentreX - HalfWidthOfBase, BaseFrontY},
                {BaseCentreX + HalfWidthOfBase, BaseFrontY},
                {TopCentreX + HalfWidthOfBase, TopFrontY},
                {TopCentreX - HalfWidthOfBase, TopFrontY},
                {BaseCentreX - HalfWidthOfBase, BaseFrontY}});
    Select(AxisPen);
    plan.Line(Pt{BaseCentreX - HalfWidthOfBase - CentreLinePast, PlanCentreY},
              Pt{TopCentreX + HalfWidthOfBase + AxisPastTop, PlanCentreY});
    plan.Line(Pt{BaseCentreX, PlanCentreY - HalfDepthOfBase - CentreLinePast},
              Pt{BaseCentreX, PlanCentreY + HalfDepthOfBase + CentreLinePast});
    plan.Line(Pt{TopCentreX, PlanCentreY - HalfDepthOfBase - CentreLinePast},
              Pt{TopCentreX, PlanCentreY + HalfDepthOfBase + CentreLinePast});
    const Pt baseCentre{BaseCentreX, BaseFrontY}, topCentre{TopCentreX, TopFrontY};
    front.Line(PointAt(baseCentre, topCentre, -AxisBeyondShare), PointAt(topCentre, baseCentre, -AxisBeyondShare));
}

void TraceOfPlane() {
    const Pt foot = front.Stored(TraceFoot);
    front.Path(ThickPen(Red), {front.Stored(T1), foot, foot + Pt{0, TraceBelowGround}});
}
void TraceLetterLabel() {
    const Pt at = {P[T1].x, TopFrontY};
    front.Labels(22, Symbol, Regular, {{at, 10, -34, "S"}});
    front.Labels(22, Times, Italic, {{at, 22, -34, "''"}});
}

void TopViewGenerators() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < PrismGenerators; ++i) plan.Line(BasePoint(i), TopPoint(i));
}

// Generator j in both views and the link of its base point.
void GeneratorAndLinks(int j) {
    Select(ThickPen(DarkGreen));
    plan.Line(BasePoint(j), TopPoint(j));
    front.Line(BasePoint(j), TopPoint(j));
    LineBetweenViews(EmeraldPen, plan, BasePoint(j), front, BasePoint(j));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {BasePoint(j)});
    front.Dots({BasePoint(j)});
}

// The rotation of section point j into the horizontal plane.
void RotationOfGenerator(int j) {
    Select(EmeraldPen);
    front.Arc(front.Stored(TraceFoot), Distance(front, Section(j), TraceFoot), -1 / SlopeOfGenerators, 0,
              SecondToSecond);
    LineBetweenViews(front, Rotated(j), plan, Rotated(j));
    Select(ColorBrush(White));
    front.Dots({Rotated(j)}, 2);
    front.Dots(ThinPen(Red), ColorBrush(White), {Section(j)});
    plan.Dots({Rotated(j)});
}

// Generator j laid off on the development as developed generator `at`.
void Laid(int j, int at) {
    Select(ThickPen(Magenta));
    front.Line(Section(j), BasePoint(j));
    sheet.Line(OnLine(at), Upper(at));
    sheet.Line(ThickPen(DarkGreen), OnLine(at), Lower(at));
}

// The picture cleared up to the page and drawn again with the turned
// section as far as generator g.
void Redrawn(int g) {
    WhiteToBottomEdge(0, 0, PictureRight);
    DrawCylinderViews(true);
    TraceOfPlane();
    if (g > 0) {
        Select(ThickPen(Red));
        plan.Line(Rotated(0), Rotated(1));
        for (int i = 2; i <= g; ++i) plan.PathTo(Rotated(i));
    }
    for (int i = 0; i < PrismGenerators; ++i) plan.Dots(ThinPen(Red), ColorBrush(Red), {BasePoint(i)});
    TopViewGenerators();
    for (int i = 0; i <= g; ++i) plan.Dots(ThinPen(Red), ColorBrush(White), {Rotated(i)});
    front.Dots(ThinPen(Red), ColorBrush(White), {Section(g)});
    sheet.Dots({OnLine(g)});
    SelectTextColour(BlackText);
    TraceLetterLabel();
}

// -------------------------------------------------------------------- steps
void Given() {
    SetCaption("    11.5  Приближённая  развёртка  цилиндра  способом нормального  сечения");
    DrawCylinderViews(true);
    Text11_5Page1();
}

void NormalSectionPlane() {
    SelectTextColour(BlackText);
    TraceOfPlane();
    TraceLetterLabel();
}

void GeneratorsInPlan() {
    for (int i = 0; i < PrismGenerators; ++i) plan.Dots(ThinPen(Red), ColorBrush(Red), {BasePoint(i)});
    TopViewGenerators();
    Text11_5Page2();
}

// The generator whose presses the repeated group draws, 0 to
// PrismGenerators - 1.
int GeneratorInHand() { return StepRepeat(); }

void GeneratorLinks() { GeneratorAndLinks(GeneratorInHand()); }

void SectionPoint() { front.Dots(ThinPen(Red), ColorBrush(White), {Section(GeneratorInHand())}); }

void GeneratorRotated() { RotationOfGenerator(GeneratorInHand()); }

void GeneratorLaidOff() {
    const int g = GeneratorInHand();
    Laid(g, g);
    if (g > 0) {
        Select(ThickPen(Red));
        sheet.Line(OnLine(g - 1), OnLine(g));
        plan.Line(Rotated(g - 1), Rotated(g));
        front.Dots(ThinPen(Red), ColorBrush(White), {Section(g)});
        sheet.Dots({OnLine(g), OnLine(g - 1)});
        plan.Dots({Rotated(g - 1), Rotated(g)});
    } else {
        front.Dots(ThinPen(Red), ColorBrush(White), {Section(g)});
        sheet.Dots({OnLine(g)});
    }
    plan.Dots(ThinPen(Red), ColorBrush(Red), {BasePoint(g)});
    front.Dots({BasePoint(g)});
}

void NextGenerator() {
    Redrawn(GeneratorInHand());
    Text11_5Page1();
}

void LastGeneratorLinks() { GeneratorAndLinks(0); }

void LastSectionPoint() { front.Dots(ThinPen(Red), ColorBrush(White), {Section(0)}); }

void LastGeneratorRotated() { RotationOfGenerator(0); }

void ClosingGenerator() {
    constexpr int last = PrismGenerators - 1, closing = PrismGenerators;
    Laid(0, closing);
    Select(ThickPen(Red));
    sheet.Line(OnLine(last), OnLine(closing));
    plan.Line(Rotated(last), Rotated(0));
    front.Dots(ThinPen(Red), ColorBrush(White), {Section(0)});
    sheet.Dots({OnLine(closing)});
    plan.Dots({Rotated(last), Rotated(0)});
}

// The developed upper and lower bases, through the twelve generators and
// the closing one.
void Bases() {
    Pt upper[PrismGenerators + 1], lower[PrismGenerators + 1];
    for (int i = 0; i <= PrismGenerators; ++i) {
        upper[i] = sheet.Stored(Upper(i));
        lower[i] = sheet.Stored(Lower(i));
    }
    Select(ThickPen(DarkBlue));
    sheet.Path(upper, PrismGenerators + 1);
    sheet.Path(lower, PrismGenerators + 1);
}

// The development of forty generators: its outline, the upper base left
// to right, the lower one back, closed; and its middle generator's axis.
void Development() {
    constexpr int n = FineGenerators;
    Pt outline[2 * (n + 1) + 1];
    for (int i = 0; i <= n; ++i) {
        outline[i] = fineSheet.Stored(Upper(i));
        outline[n + 1 + i] = fineSheet.Stored(Lower(n - i));
    }
    outline[2 * (n + 1)] = outline[0];
    ClearScreen();
    DrawCylinderViews(false);
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    fineSheet.Polygon(outline, PolygonOutline::NotDrawn);
    fineSheet.Path(outline);
    fineSheet.Line(AxisPen, fineSheet.Stored(Upper(n / 2)) + Pt{0, -DevelopedAxisAbove},
                   fineSheet.Stored(Lower(n / 2)) + Pt{0, DevelopedAxisBelow});
    Text11_5Page1();
    Text11_5Page2();
}

constexpr StepRoutine Opening[] = {Given, NormalSectionPlane, GeneratorsInPlan};
constexpr StepRoutine EachGenerator[] = {GeneratorLinks, SectionPoint, GeneratorRotated, GeneratorLaidOff,
                                         NextGenerator};
constexpr StepRoutine Closing[] = {LastGeneratorLinks, LastSectionPoint, LastGeneratorRotated, ClosingGenerator, Bases,
                                   Development};
constexpr auto Steps = StepsWithRepeatedGroup<PrismGenerators>(Opening, EachGenerator, Closing);

}  // namespace

void Illustration11_5() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {35, 430, "Чтобы построить развёртку, цилиндр"},      {15, 450, "располагают так, чтобы его образующие"},
    {15, 470, "стали линиями уровня, приближённо"},       {15, 490, "заменяют вписанной призмой и развёр-"},
    {15, 510, "тывают её способом нормального сечения."},
};
const PageDescription Page1 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.5", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {440, 430, "Натуральный  вид сечения  находят"},
    {420, 450, "вращением вокруг следа секущей плоско-"},
    {420, 470, "сти, затем на линии развёртки отклады-"},
    {420, 490, "вают натуральные длины хорд сечения."},
    {440, 510, "Остальное ясно из построения."},
};
// clang-format on
const PageDescription Page2 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.5", Page2);

}  // namespace

void Text11_5Page1() { PrintPage(Page1); }

void Text11_5Page2() { PrintPage(Page2); }
