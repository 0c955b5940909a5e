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

// Both views of the cylinder; 0 with the ground line, 1 without.
void DrawCylinderViews(int withoutGround);

constexpr int MaxPoints = 41;

// Both views and the development are drawn in design units through d.
const View d(DesignUnits);

// The given data, design units.
double BaseFrontY, TopFrontY, HeightOfCylinder, BaseCentreX, TopCentreX, PlanCentreY, HalfWidthOfBase, HalfDepthOfBase,
    SlopeOfGenerators, GeneratorShiftX, LengthOfGenerator, DevelopmentStartX, DevelopmentLineY;
// The plane of the normal section: the top end of its front trace and the
// foot of its horizontal trace on the ground line.
Pt T1;
double TraceFootX;
// The division: base points, section points, rotated x, and the developed
// generators' upper and lower ends.
Pt BasePlan[MaxPoints], SectionFront[MaxPoints];
double RotatedSectionX[MaxPoints];
Pt DevelopedUpper[MaxPoints], DevelopedLower[MaxPoints];
int CurrentGenerator;  // the generator the current pass draws

Pt RotatedPoint(int i) { return {RotatedSectionX[i], BasePlan[i].y}; }
Pt OnGround(int i) { return {BasePlan[i].x, BaseFrontY}; }
Pt DevelopmentPoint(int i) { return {DevelopedUpper[i].x, DevelopmentLineY}; }

// The closing generator n of the development: the first one again, a
// division's width after generator n - 1.
void ClosingGenerator(int n) {
    const double x = DevelopedUpper[n - 1].x + (DevelopedUpper[1].x - DevelopedUpper[0].x);
    DevelopedUpper[n] = {x, DevelopedUpper[0].y};
    DevelopedLower[n] = {x, DevelopedLower[0].y};
}

void GivenCylinder() {
    BaseFrontY = 190;
    TopFrontY = 40;
    HeightOfCylinder = BaseFrontY - TopFrontY;
    BaseCentreX = 120;
    TopCentreX = 280;
    PlanCentreY = 320;
    HalfWidthOfBase = 55;
    HalfDepthOfBase = 70;
    SlopeOfGenerators = (TopFrontY - BaseFrontY) / (TopCentreX - BaseCentreX);
    GeneratorShiftX = TopCentreX - BaseCentreX;
    LengthOfGenerator = std::sqrt(GeneratorShiftX * GeneratorShiftX + HeightOfCylinder * HeightOfCylinder);
    DevelopmentStartX = 420;
    DevelopmentLineY = 170;
}

// The division into n generators; the closing one, n, a first chord
// beyond generator n - 1.
void Divide(int n) {
    const Pt p = {0.7 * (BaseCentreX + HalfWidthOfBase) + 0.3 * (TopCentreX + HalfWidthOfBase),
                  0.7 * BaseFrontY + 0.3 * TopFrontY};
    T1 = {p.x - (TopFrontY - 20 - p.y) * SlopeOfGenerators, TopFrontY - 20};
    TraceFootX = p.x - (BaseFrontY - p.y) * SlopeOfGenerators;
    for (int i = 0; i < n; ++i) {
        const double phi = Pi + i * 2 * Pi / n;
        BasePlan[i] = {BaseCentreX + HalfWidthOfBase * std::cos(phi),
                       i == 0 ? PlanCentreY : PlanCentreY - HalfDepthOfBase * std::sin(phi)};
        const Pt sectionPoint = IntersectLines({BasePlan[i].x, BaseFrontY}, SlopeOfGenerators, T1,
                                               -1 / SlopeOfGenerators);
        SectionFront[i] = {sectionPoint.x, sectionPoint.y};
        RotatedSectionX[i] = TraceFootX - std::hypot(SectionFront[i].x - TraceFootX, SectionFront[i].y - BaseFrontY);
        const double f = (BaseFrontY - SectionFront[i].y) / HeightOfCylinder;
        const double x = i == 0 ? DevelopmentStartX
                                : DevelopedUpper[i - 1].x + std::hypot(RotatedSectionX[i] - RotatedSectionX[i - 1],
                                                                       BasePlan[i].y - BasePlan[i - 1].y);
        DevelopedUpper[i] = {x, DevelopmentLineY - f * LengthOfGenerator};
        DevelopedLower[i] = {x, DevelopmentLineY + (1 - f) * LengthOfGenerator};
    }
    ClosingGenerator(n);
}

void TraceOfPlane() {
    Select(ThickPen(Red));
    d.Path({T1, {TraceFootX, BaseFrontY}, {TraceFootX, BaseFrontY + 30}});
}
void TraceLetterLabel() {
    const Pt at = {T1.x, TopFrontY};
    d.Labels(22, Symbol, Regular, {{at, 10, -34, "S"}});
    d.Labels(22, Times, Italic, {{at, 22, -34, "''"}});
}

void TopViewGenerators() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 12; ++i) d.Line(BasePlan[i], BasePlan[i] + Pt{GeneratorShiftX, 0});
}

// Generator j in both views (steps 3 and 8).
void GeneratorAndLinks(int j) {
    Select(ThickPen(DarkGreen));
    d.Line(BasePlan[j], BasePlan[j] + Pt{GeneratorShiftX, 0});
    d.Line(Pt{BasePlan[j].x, BaseFrontY}, Pt{BasePlan[j].x + GeneratorShiftX, TopFrontY});
    Select(EmeraldPen);
    d.Line(BasePlan[j], OnGround(j));
    d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[j], OnGround(j)});
}

// The rotation of section point j into the horizontal plane (steps 5, 10).
void RotationOfGenerator(int j) {
    Select(EmeraldPen);
    d.CircleArc(Pt{TraceFootX, BaseFrontY}, std::hypot(SectionFront[j].x - TraceFootX, SectionFront[j].y - BaseFrontY),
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
    Select(ThickPen(DarkGreen));
    d.Line(DevelopmentPoint(at), DevelopedLower[at]);
}

void Pass6() {
    Laid(CurrentGenerator, CurrentGenerator);
    if (CurrentGenerator > 0) {
        Select(ThickPen(Red));
        d.Line(DevelopmentPoint(CurrentGenerator - 1), DevelopmentPoint(CurrentGenerator));
        d.Line(RotatedPoint(CurrentGenerator - 1), RotatedPoint(CurrentGenerator));
        d.Dots(
            ThinPen(Red), ColorBrush(White),
            {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator), DevelopmentPoint(CurrentGenerator - 1),
             RotatedPoint(CurrentGenerator - 1), RotatedPoint(CurrentGenerator)});
    } else {
        d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator)});
    }
    d.Dots(ThinPen(Red), ColorBrush(Red), {OnGround(CurrentGenerator)});
}

void Pass7() {
    WhiteToBottomEdge(0, 0, 400);
    DrawCylinderViews(0);
    TraceOfPlane();
    if (CurrentGenerator > 0) {
        Select(ThickPen(Red));
        d.Line(RotatedPoint(0), RotatedPoint(1));
        for (int i = 2; i <= CurrentGenerator; ++i) d.PathTo(RotatedPoint(i));
    }
    for (int i = 0; i < 12; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]});
    TopViewGenerators();
    for (int i = 0; i <= CurrentGenerator; ++i) d.Dots(ThinPen(Red), ColorBrush(White), {RotatedPoint(i)});
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator)});
    SelectTextColour(BlackText);
    TraceLetterLabel();
}

void Closing() {
    ClosingGenerator(12);
    Laid(0, 12);
    Select(ThickPen(Red));
    d.Line(DevelopmentPoint(11), DevelopmentPoint(12));
    d.Line(RotatedPoint(11), RotatedPoint(0));
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[0], DevelopmentPoint(12), RotatedPoint(11), RotatedPoint(0)});
}

// The developed upper and lower bases, through the twelve generators and
// the closing one.
void Bases() {
    Select(ThickPen(DarkBlue));
    d.PointPath(DevelopedUpper, 13);
    d.PointPath(DevelopedLower, 13);
}

void FinishedCylinderDevelopment() {
    Divide(40);
    // The development's outline: the upper base left to right over 40
    // generators, the lower one back, closed.
    Pt outline[83];
    for (int i = 0; i <= 40; ++i) {
        outline[i] = DevelopedUpper[i];
        outline[41 + i] = DevelopedLower[40 - i];
    }
    outline[82] = outline[0];
    ClearScreen();
    DrawCylinderViews(1);
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    d.FilledPointPath(outline);
    d.PointPath(outline);
    Select(AxisPen);
    d.Line(DevelopedUpper[20] + Pt{0, -20}, DevelopedLower[20] + Pt{0, 10});
}


void DrawCylinderViews(int withoutGround) {
    if (withoutGround == 0) {
        Select(ThinPen(Black));
        d.Line(Pt{0, BaseFrontY}, Pt{350, BaseFrontY});
    }
    Select(DashedPen(Blue));
    d.EllipseArc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, 100, -100, SecondToFirst);
    Select(ThickPen(DarkBlue));
    d.EllipseArc(Pt{BaseCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase, 100, -100, FirstToSecond);
    d.EllipseOutline(Pt{TopCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase);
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
    GivenCylinder();
    DrawCylinderViews(0);
    Text11_5Page1();
}

void NormalSectionPlane() {
    Divide(12);
    SelectTextColour(BlackText);
    TraceOfPlane();
    TraceLetterLabel();
}

void GeneratorsInPlan() {
    Divide(12);
    for (int i = 0; i < 12; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]});
    TopViewGenerators();
    CurrentGenerator = 0;
    Text11_5Page2();
}

void GeneratorLinks() { GeneratorAndLinks(CurrentGenerator); }

void SectionPoint() { d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator]}); }

void GeneratorRotated() { RotationOfGenerator(CurrentGenerator); }

void NextGenerator() {
    Pass7();
    Text11_5Page1();
    if (CurrentGenerator < 11) {
        ++CurrentGenerator;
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
