// Illustration 11.5: the approximate development of an oblique cylinder by
// its normal section.  The cylinder is replaced by an inscribed prism of
// twelve generators; a plane perpendicular to the generators cuts the
// normal section, which is rotated about its horizontal trace into the
// horizontal plane and rolled out along a straight line; every generator's
// parts above and below the section are laid off from that line.  Steps 3
// to 7 run once a generator.  The final picture is computed again from
// forty generators.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// Both views of the cylinder; 0 with the ground line, 1 without.
void DrawCylinderViews(int withoutGround);

constexpr int MaxPoints = 41;

// The given data, device pixels.
double BaseFrontY, TopFrontY, HeightOfCylinder, BaseCentreX, TopCentreX, PlanCentreY, HalfWidthOfBase, HalfDepthOfBase,
    SlopeOfGenerators, GeneratorShiftX, LengthOfGenerator, DevelopmentStartX, DevelopmentLineY;
// The plane of the normal section: the top end of its front trace and the
// foot of its horizontal trace on the ground line.
Pt T1;
double TraceFootX;
// The division: base points, section points, rotated x, development
// generators (x, upper end, lower end).
Pt BasePlan[MaxPoints], SectionFront[MaxPoints];
double RotatedSectionX[MaxPoints], DevelopedX[MaxPoints], DevelopedUpperY[MaxPoints], DevelopedLowerY[MaxPoints];
int CurrentGenerator;  // the generator the current pass draws

Pt RotatedPoint(int i) { return {RotatedSectionX[i], BasePlan[i].y}; }
Pt OnGround(int i) { return {BasePlan[i].x, BaseFrontY}; }
Pt DevelopmentPoint(int i) { return {DevelopedX[i], DevelopmentLineY}; }

void GivenCylinder() {
    BaseFrontY = Sy(190);
    TopFrontY = Sy(40);
    HeightOfCylinder = BaseFrontY - TopFrontY;
    BaseCentreX = Sx(120);
    TopCentreX = Sx(280);
    PlanCentreY = Sy(320);
    HalfWidthOfBase = Sx(55);
    HalfDepthOfBase = Sy(70);
    SlopeOfGenerators = (TopFrontY - BaseFrontY) / (TopCentreX - BaseCentreX);
    GeneratorShiftX = TopCentreX - BaseCentreX;
    LengthOfGenerator = std::sqrt(GeneratorShiftX * GeneratorShiftX + HeightOfCylinder * HeightOfCylinder);
    DevelopmentStartX = Sx(420);
    DevelopmentLineY = Sy(170);
}

// The division into n generators; the closing one, n, a first chord
// beyond generator n - 1.
void Divide(int n) {
    const Pt p = {0.7 * (BaseCentreX + HalfWidthOfBase) + 0.3 * (TopCentreX + HalfWidthOfBase),
                  0.7 * BaseFrontY + 0.3 * TopFrontY};
    T1 = {p.x - (TopFrontY - Sy(20) - p.y) * SlopeOfGenerators, TopFrontY - Sy(20)};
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
        DevelopedX[i] = i == 0 ? DevelopmentStartX
                               : DevelopedX[i - 1] + std::hypot(RotatedSectionX[i] - RotatedSectionX[i - 1],
                                                                BasePlan[i].y - BasePlan[i - 1].y);
        DevelopedUpperY[i] = DevelopmentLineY - f * LengthOfGenerator;
        DevelopedLowerY[i] = DevelopmentLineY + (1 - f) * LengthOfGenerator;
    }
    DevelopedX[n] = DevelopedX[n - 1] + (DevelopedX[1] - DevelopedX[0]);
    DevelopedUpperY[n] = DevelopedUpperY[0];
    DevelopedLowerY[n] = DevelopedLowerY[0];
}

void TraceOfPlane() {
    Select(ThickPen(Red));
    Path({{T1.x, T1.y}, {TraceFootX, BaseFrontY}, {TraceFootX, BaseFrontY + Sy(30)}});
}
void TraceLetterLabel() {
    SelectFont(0, Trunc(22 * ScaleY), Symbol, Regular);
    TextAt(Trunc(T1.x + Sx(10)), Trunc(TopFrontY - Sy(34)), "S");
    ReleaseFont();
    SelectFont(0, Trunc(22 * ScaleY), Times, Italic);
    TextAt(Trunc(T1.x + Sx(22)), Trunc(TopFrontY - Sy(34)), "''");
    ReleaseFont();
}

void TopViewGenerators() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 12; ++i) DrawLine(BasePlan[i].x, BasePlan[i].y, BasePlan[i].x + GeneratorShiftX, BasePlan[i].y);
}

// Generator j in both views (steps 3 and 8).
void GeneratorAndLinks(int j) {
    Select(ThickPen(DarkGreen));
    DrawLine(BasePlan[j].x, BasePlan[j].y, BasePlan[j].x + GeneratorShiftX, BasePlan[j].y);
    DrawLine(BasePlan[j].x, BaseFrontY, BasePlan[j].x + GeneratorShiftX, TopFrontY);
    Select(EmeraldPen);
    Line(BasePlan[j], OnGround(j));
    Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[j], OnGround(j)}, FloatScaled{3});
}

// The rotation of section point j into the horizontal plane (steps 5, 10).
void RotationOfGenerator(int j) {
    Select(EmeraldPen);
    DrawCircleArcBetweenSlopes(TraceFootX, BaseFrontY,
                               std::hypot(SectionFront[j].x - TraceFootX, SectionFront[j].y - BaseFrontY),
                               -1 / SlopeOfGenerators, 0, SecondToSecond);
    DrawLine(RotatedSectionX[j], BaseFrontY, RotatedSectionX[j], BasePlan[j].y);
    Select(ColorBrush(White));
    DrawCircle(RotatedSectionX[j], BaseFrontY, 2 * ScaleY);
    Dots(ThinPen(Red), ColorBrush(White), {SectionFront[j], RotatedPoint(j)}, FloatScaled{3});
}

// Generator j laid off on the development at x DevelopedX[at].
void Laid(int j, int at) {
    Select(ThickPen(Magenta));
    Line(SectionFront[j], OnGround(j));
    DrawLine(DevelopedX[at], DevelopmentLineY, DevelopedX[at], DevelopedUpperY[at]);
    Select(ThickPen(DarkGreen));
    DrawLine(DevelopedX[at], DevelopmentLineY, DevelopedX[at], DevelopedLowerY[at]);
}

void Pass6() {
    Laid(CurrentGenerator, CurrentGenerator);
    if (CurrentGenerator > 0) {
        Select(ThickPen(Red));
        Line(DevelopmentPoint(CurrentGenerator - 1), DevelopmentPoint(CurrentGenerator));
        Line(RotatedPoint(CurrentGenerator - 1), RotatedPoint(CurrentGenerator));
        Dots(
            ThinPen(Red), ColorBrush(White),
            {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator), DevelopmentPoint(CurrentGenerator - 1),
             RotatedPoint(CurrentGenerator - 1), RotatedPoint(CurrentGenerator)},
            FloatScaled{3});
    } else {
        Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator)},
             FloatScaled{3});
    }
    Dots(ThinPen(Red), ColorBrush(Red), {OnGround(CurrentGenerator)}, FloatScaled{3});
}

void Pass7() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(400)), ScreenHeight);
    DrawCylinderViews(0);
    TraceOfPlane();
    if (CurrentGenerator > 0) {
        Select(ThickPen(Red));
        Line(RotatedPoint(0), RotatedPoint(1));
        for (int i = 2; i <= CurrentGenerator; ++i) PathTo({RotatedSectionX[i], BasePlan[i].y});
    }
    for (int i = 0; i < 12; ++i) Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]}, FloatScaled{3});
    TopViewGenerators();
    for (int i = 0; i <= CurrentGenerator; ++i)
        Dots(ThinPen(Red), ColorBrush(White), {RotatedPoint(i)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator], DevelopmentPoint(CurrentGenerator)},
         FloatScaled{3});
    SelectTextColour(BlackText);
    TraceLetterLabel();
}

void Closing() {
    DevelopedX[12] = DevelopedX[11] + (DevelopedX[1] - DevelopedX[0]);
    DevelopedUpperY[12] = DevelopedUpperY[0];
    DevelopedLowerY[12] = DevelopedLowerY[0];
    Laid(0, 12);
    Select(ThickPen(Red));
    Line(DevelopmentPoint(11), DevelopmentPoint(12));
    Line(RotatedPoint(11), RotatedPoint(0));
    Dots(ThinPen(Red), ColorBrush(White), {SectionFront[0], DevelopmentPoint(12), RotatedPoint(11), RotatedPoint(0)},
         FloatScaled{3});
}

// The developed upper and lower bases, through the twelve generators and
// the closing one, whole device pixels.
void Bases() {
    POINT upper[13], lower[13];
    for (int i = 0; i <= 12; ++i) {
        upper[i] = {Trunc(DevelopedX[i]), Trunc(DevelopedUpperY[i])};
        lower[i] = {Trunc(DevelopedX[i]), Trunc(DevelopedLowerY[i])};
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(upper, 13);
    DrawPointPath(lower, 13);
}

void FinishedCylinderDevelopment() {
    Divide(40);
    // The development's outline, whole device pixels: the upper base left
    // to right over 40 generators, the lower one back, closed.
    POINT outline[83];
    for (int i = 0; i <= 40; ++i) {
        outline[i] = {Trunc(DevelopedX[i]), Trunc(DevelopedUpperY[i])};
        outline[41 + i] = {Trunc(DevelopedX[40 - i]), Trunc(DevelopedLowerY[40 - i])};
    }
    outline[82] = outline[0];
    ClearScreen();
    DrawCylinderViews(1);
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    FillPointPath(outline, 83);
    DrawPointPath(outline, 83);
    Select(AxisPen);
    DrawLine(DevelopedX[20], DevelopedUpperY[20] - Sy(20), DevelopedX[20], DevelopedLowerY[20] + Sy(10));
}


void DrawCylinderViews(int withoutGround) {
    if (withoutGround == 0) {
        Select(ThinPen(Black));
        DrawLine(0, BaseFrontY, Sx(350), BaseFrontY);
    }
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, HalfWidthOfBase, HalfDepthOfBase, 100, -100, SecondToFirst);
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, HalfWidthOfBase, HalfDepthOfBase, 100, -100, FirstToSecond);
    EllipseOutline({TopCentreX, PlanCentreY}, HalfWidthOfBase, HalfDepthOfBase);
    DrawLine(BaseCentreX, PlanCentreY - HalfDepthOfBase, TopCentreX, PlanCentreY - HalfDepthOfBase);
    DrawLine(BaseCentreX, PlanCentreY + HalfDepthOfBase, TopCentreX, PlanCentreY + HalfDepthOfBase);
    Path({{BaseCentreX - HalfWidthOfBase, BaseFrontY},
          {BaseCentreX + HalfWidthOfBase, BaseFrontY},
          {TopCentreX + HalfWidthOfBase, TopFrontY},
          {TopCentreX - HalfWidthOfBase, TopFrontY},
          {BaseCentreX - HalfWidthOfBase, BaseFrontY}});
    Select(AxisPen);
    DrawLine(BaseCentreX - HalfWidthOfBase - Sx(10), PlanCentreY, TopCentreX + HalfWidthOfBase + Sx(20), PlanCentreY);
    DrawLine(BaseCentreX, PlanCentreY - HalfDepthOfBase - Sy(10), BaseCentreX, PlanCentreY + HalfDepthOfBase + Sy(10));
    DrawLine(TopCentreX, PlanCentreY - HalfDepthOfBase - Sy(10), TopCentreX, PlanCentreY + HalfDepthOfBase + Sy(10));
    DrawLine(1.1 * BaseCentreX - 0.1 * TopCentreX, 1.1 * BaseFrontY - 0.1 * TopFrontY,
             1.1 * TopCentreX - 0.1 * BaseCentreX, 1.1 * TopFrontY - 0.1 * BaseFrontY);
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
    for (int i = 0; i < 12; ++i) Dots(ThinPen(Red), ColorBrush(Red), {BasePlan[i]}, FloatScaled{3});
    TopViewGenerators();
    CurrentGenerator = 0;
    Text11_5Page2();
}

void GeneratorLinks() { GeneratorAndLinks(CurrentGenerator); }

void SectionPoint() { Dots(ThinPen(Red), ColorBrush(White), {SectionFront[CurrentGenerator]}, FloatScaled{3}); }

void GeneratorRotated() { RotationOfGenerator(CurrentGenerator); }

void NextGenerator() {
    Pass7();
    Text11_5Page1();
    if (CurrentGenerator < 11) {
        ++CurrentGenerator;
        GoToStep(3);
    }
}

void LastGeneratorLinks() { GeneratorAndLinks(0); }

void LastSectionPoint() { Dots(ThinPen(Red), ColorBrush(White), {SectionFront[0]}, FloatScaled{3}); }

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
