// Illustration 11.5: the approximate development of an oblique cylinder by
// its normal section.  The cylinder is replaced by an inscribed prism of
// twelve generators; a plane perpendicular to the generators cuts the
// normal section, which is rotated about its horizontal trace into the
// horizontal plane and rolled out along a straight line; every generator's
// parts above and below the section are laid off from that line.  The
// steps from GeneratorLinks to NextGenerator run once a generator.  The final picture is computed again from
// forty generators.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Both views of the cylinder, with the ground line or without.
void DrawCylinderViews(bool withGround);

// Both views and the development are drawn in design units through d.
const View d(DesignUnits);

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

// ---------------------------------------------------------- construction
// The plane of the normal section: the top end of its front trace and the
// foot of its horizontal trace on the ground line; for a division into n
// generators, by generator: the base points, the section points, the
// rotated sections' x, and the developed generators' upper and lower ends
// (the closing one, n, the first again).
struct Division {
    Pt t1;
    double traceFootX;
    Pt basePlan[MaxPoints], sectionFront[MaxPoints];
    double rotatedSectionX[MaxPoints];
    Pt developedUpper[MaxPoints], developedLower[MaxPoints];
};

// The division into n generators; the closing one, n, a first chord
// beyond generator n - 1.
Division Divide(int n) {
    Division f{};
    const Pt p = {0.7 * (BaseCentreX + HalfWidthOfBase) + 0.3 * (TopCentreX + HalfWidthOfBase),
                  0.7 * BaseFrontY + 0.3 * TopFrontY};
    f.t1 = {p.x - (TopFrontY - 20 - p.y) * SlopeOfGenerators, TopFrontY - 20};
    f.traceFootX = p.x - (BaseFrontY - p.y) * SlopeOfGenerators;
    for (int i = 0; i < n; ++i) {
        const double phi = Pi + i * 2 * Pi / n;
        f.basePlan[i] = {BaseCentreX + HalfWidthOfBase * std::cos(phi),
                         i == 0 ? PlanCentreY : PlanCentreY - HalfDepthOfBase * std::sin(phi)};
        f.sectionFront[i] = Meet({f.basePlan[i].x, BaseFrontY}, SlopeOfGenerators, f.t1, -1 / SlopeOfGenerators);
        f.rotatedSectionX[i] = f.traceFootX -
                               std::hypot(f.sectionFront[i].x - f.traceFootX, f.sectionFront[i].y - BaseFrontY);
        const double share = (BaseFrontY - f.sectionFront[i].y) / HeightOfCylinder;
        const double x = i == 0
                             ? DevelopmentStartX
                             : f.developedUpper[i - 1].x + std::hypot(f.rotatedSectionX[i] - f.rotatedSectionX[i - 1],
                                                                      f.basePlan[i].y - f.basePlan[i - 1].y);
        f.developedUpper[i] = {x, DevelopmentLineY - share * LengthOfGenerator};
        f.developedLower[i] = {x, DevelopmentLineY + (1 - share) * LengthOfGenerator};
    }
    const double x = f.developedUpper[n - 1].x + (f.developedUpper[1].x - f.developedUpper[0].x);
    f.developedUpper[n] = {x, f.developedUpper[0].y};
    f.developedLower[n] = {x, f.developedLower[0].y};
    return f;
}
const Division Prism = Divide(PrismGenerators);

// ------------------------------------------------------------- the steps
// The generator the presses have reached.
struct State {
    int generator;
};
State S;

const Pt& T1 = Prism.t1;
const double& TraceFootX = Prism.traceFootX;
const auto& BasePlan = Prism.basePlan;
const auto& SectionFront = Prism.sectionFront;
const auto& RotatedSectionX = Prism.rotatedSectionX;
const auto& DevelopedUpper = Prism.developedUpper;
const auto& DevelopedLower = Prism.developedLower;

Pt RotatedPoint(int i) { return {RotatedSectionX[i], BasePlan[i].y}; }
Pt OnGround(int i) { return {BasePlan[i].x, BaseFrontY}; }
Pt DevelopmentPoint(int i) { return {DevelopedUpper[i].x, DevelopmentLineY}; }

void TraceOfPlane() { d.Path(ThickPen(Red), {T1, {TraceFootX, BaseFrontY}, {TraceFootX, BaseFrontY + 30}}); }
void TraceLetterLabel() {
    const Pt at = {T1.x, TopFrontY};
    d.Labels(22, Symbol, Regular, {{at, 10, -34, "S"}});
    d.Labels(22, Times, Italic, {{at, 22, -34, "''"}});
}

void TopViewGenerators() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < PrismGenerators; ++i) d.Line(BasePlan[i], BasePlan[i] + Pt{GeneratorShiftX, 0});
}

// Generator j in both views (GeneratorLinks, LastGeneratorLinks).
void GeneratorAndLinks(int j) {
    Select(ThickPen(DarkGreen));
    d.Line(BasePlan[j], BasePlan[j] + Pt{GeneratorShiftX, 0});
    d.Line(Pt{BasePlan[j].x, BaseFrontY}, Pt{BasePlan[j].x + GeneratorShiftX, TopFrontY});
    d.Line(EmeraldPen, BasePlan[j], OnGround(j));
    d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[j], OnGround(j)});
}

// The rotation of section point j into the horizontal plane
// (GeneratorRotated, LastGeneratorRotated).
void RotationOfGenerator(int j) {
    Select(EmeraldPen);
    d.Arc(Pt{TraceFootX, BaseFrontY}, std::hypot(SectionFront[j].x - TraceFootX, SectionFront[j].y - BaseFrontY),
          -1 / SlopeOfGenerators, 0, SecondToSecond);
    d.Line(Pt{RotatedSectionX[j], BaseFrontY}, Pt{RotatedSectionX[j], BasePlan[j].y});
    Select(ColorBrush(White));
    d.Dots({Pt{RotatedSectionX[j], BaseFrontY}}, 2);
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[j], RotatedPoint(j)});
}

// Generator j laid off on the development as developed generator `at`.
void Laid(int j, int at) {
    Select(ThickPen(Magenta));
    d.Line(SectionFront[j], OnGround(j));
    d.Line(DevelopmentPoint(at), DevelopedUpper[at]);
    d.Line(ThickPen(DarkGreen), DevelopmentPoint(at), DevelopedLower[at]);
}

void Pass6() {
    Laid(S.generator, S.generator);
    if (S.generator > 0) {
        Select(ThickPen(Red));
        d.Line(DevelopmentPoint(S.generator - 1), DevelopmentPoint(S.generator));
        d.Line(RotatedPoint(S.generator - 1), RotatedPoint(S.generator));
        d.Dots(ThinPen(Red), ColorBrush(White),
               {SectionFront[S.generator], DevelopmentPoint(S.generator), DevelopmentPoint(S.generator - 1),
                RotatedPoint(S.generator - 1), RotatedPoint(S.generator)});
    } else {
        d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[S.generator], DevelopmentPoint(S.generator)});
    }
    d.Dots(ThinPen(Red), ColorBrush(Red), {OnGround(S.generator)});
}

void Pass7() {
    WhiteToBottomEdge(0, 0, 400);
    DrawCylinderViews(true);
    TraceOfPlane();
    if (S.generator > 0) {
        Select(ThickPen(Red));
        d.Line(RotatedPoint(0), RotatedPoint(1));
        for (int i = 2; i <= S.generator; ++i) d.PathTo(RotatedPoint(i));
    }
    for (int i = 0; i < PrismGenerators; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]});
    TopViewGenerators();
    for (int i = 0; i <= S.generator; ++i) d.Dots(ThinPen(Red), ColorBrush(White), {RotatedPoint(i)});
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[S.generator], DevelopmentPoint(S.generator)});
    SelectTextColour(BlackText);
    TraceLetterLabel();
}

void Closing() {
    constexpr int last = PrismGenerators - 1, closing = PrismGenerators;
    Laid(0, closing);
    Select(ThickPen(Red));
    d.Line(DevelopmentPoint(last), DevelopmentPoint(closing));
    d.Line(RotatedPoint(last), RotatedPoint(0));
    d.Dots(ThinPen(Red), ColorBrush(White),
           {SectionFront[0], DevelopmentPoint(closing), RotatedPoint(last), RotatedPoint(0)});
}

// The developed upper and lower bases, through the twelve generators and
// the closing one.
void Bases() {
    Select(ThickPen(DarkBlue));
    d.PointPath(DevelopedUpper, PrismGenerators + 1);
    d.PointPath(DevelopedLower, PrismGenerators + 1);
}

void FinishedCylinderDevelopment() {
    const Division fine = Divide(FineGenerators);
    // The development's outline: the upper base left to right over 40
    // generators, the lower one back, closed.
    constexpr int n = FineGenerators;
    Pt outline[2 * (n + 1) + 1];
    for (int i = 0; i <= n; ++i) {
        outline[i] = fine.developedUpper[i];
        outline[n + 1 + i] = fine.developedLower[n - i];
    }
    outline[2 * (n + 1)] = outline[0];
    ClearScreen();
    DrawCylinderViews(false);
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    d.Polygon(outline, PolygonOutline::NotDrawn);
    d.PointPath(outline);
    d.Line(AxisPen, fine.developedUpper[n / 2] + Pt{0, -20}, fine.developedLower[n / 2] + Pt{0, 10});
}


void DrawCylinderViews(bool withGround) {
    if (withGround) {
        Select(ThinPen(Black));
        d.Line(Pt{0, BaseFrontY}, Pt{350, BaseFrontY});
    }
    Select(DashedPen(Blue));
    d.Arc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, 100, -100, SecondToFirst);
    Select(ThickPen(DarkBlue));
    d.Arc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, 100, -100, FirstToSecond);
    d.Ellipse(Pt{TopCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase);
    d.Line(Pt{BaseCentreX, PlanCentreY - HalfDepthOfBase}, Pt{TopCentreX, PlanCentreY - HalfDepthOfBase});
    d.Line(Pt{BaseCentreX, PlanCentreY + HalfDepthOfBase}, Pt{TopCentreX, PlanCentreY + HalfDepthOfBase});
    d.Path({{BaseCentreX - HalfWidthOfBase, BaseFrontY},
            {BaseCentreX + HalfWidthOfBase, BaseFrontY},
            {TopCentreX + HalfWidthOfBase, TopFrontY},
            {TopCentreX - HalfWidthOfBase, TopFrontY},
            {BaseCentreX - HalfWidthOfBase, BaseFrontY}});
    Select(AxisPen);
    d.Line(Pt{BaseCentreX - HalfWidthOfBase - 10, PlanCentreY}, Pt{TopCentreX + HalfWidthOfBase + 20, PlanCentreY});
    d.Line(Pt{BaseCentreX, PlanCentreY - HalfDepthOfBase - 10}, Pt{BaseCentreX, PlanCentreY + HalfDepthOfBase + 10});
    d.Line(Pt{TopCentreX, PlanCentreY - HalfDepthOfBase - 10}, Pt{TopCentreX, PlanCentreY + HalfDepthOfBase + 10});
    d.Line(Pt{1.1 * BaseCentreX - 0.1 * TopCentreX, 1.1 * BaseFrontY - 0.1 * TopFrontY},
           Pt{1.1 * TopCentreX - 0.1 * BaseCentreX, 1.1 * TopFrontY - 0.1 * BaseFrontY});
}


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
    for (int i = 0; i < PrismGenerators; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]});
    TopViewGenerators();
    S = State{};
    Text11_5Page2();
}

void GeneratorLinks() { GeneratorAndLinks(S.generator); }

void SectionPoint() { d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[S.generator]}); }

void GeneratorRotated() { RotationOfGenerator(S.generator); }

void NextGenerator() {
    Pass7();
    Text11_5Page1();
    if (S.generator < PrismGenerators - 1) {
        ++S.generator;
        GoToStep(GeneratorLinks);
    }
}

void LastGeneratorLinks() { GeneratorAndLinks(0); }

void LastSectionPoint() { d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[0]}); }

void LastGeneratorRotated() { RotationOfGenerator(0); }

void Development() {
    FinishedCylinderDevelopment();
    Text11_5Page1();
    Text11_5Page2();
}

const StepRoutine Steps[] = {
    Given, NormalSectionPlane, GeneratorsInPlan,   GeneratorLinks,   SectionPoint,         GeneratorRotated,
    Pass6, NextGenerator,      LastGeneratorLinks, LastSectionPoint, LastGeneratorRotated, Closing,
    Bases, Development,
};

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
