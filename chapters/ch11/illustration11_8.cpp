// Illustration 11.8: the development of a cylindroid by triangulation.  Two
// guiding circles of equal diameter, one horizontal and one in a frontal-
// projecting plane, and the frontal plane as the plane of parallelism give
// the surface; its generators are frontal lines.  Nine generators cut the
// front half into eight patches; a diagonal splits each into two triangles,
// whose true sides are laid off one triangle a press.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Both views and the development are drawn in design units through d.
const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The figure's unit (design units a unit of the form); the level circle's
// front y, the circles' radius and the half width of the tilted circle's
// plan; the plan's centre line; the tilted and the level circle's centres
// (x) and the tilted circle's left end in the front view; the
// development's first generator starts at DevelopedStart.
constexpr double Unit = 1.65;
constexpr double LevelCircleFrontY = 250, RadiusOfCircles = 50 * Unit, HalfWidthOfTiltedPlan = 30 * Unit;
constexpr double PlanCentreY = LevelCircleFrontY + RadiusOfCircles + 40, TiltedCentreX = 75;
constexpr double LevelCentreX = TiltedCentreX + HalfWidthOfTiltedPlan + RadiusOfCircles + 40 * Unit;
constexpr double TiltedLeftFrontY = LevelCircleFrontY - 40 * Unit;
constexpr Pt DevelopedStart = {420, 248};
// Nine generators C_i E_i, i = 0 to 8, a sixteenth of the circle apart.
constexpr int Generators = 9;
constexpr double DivisionArc = Pi * RadiusOfCircles / 8;
// The tilted circle's right end in the front view, and its slope there.
const double TiltedRightFrontY = TiltedLeftFrontY - 2 * ClampedRoot(RadiusOfCircles * RadiusOfCircles -
                                                                    HalfWidthOfTiltedPlan * HalfWidthOfTiltedPlan);
const double SlopeOfTiltedCircle = (TiltedRightFrontY - TiltedLeftFrontY) / (2 * HalfWidthOfTiltedPlan);

double Dist3(double dx, double dy, double dz) { return std::sqrt(dx * dx + dy * dy + dz * dz); }

// ---------------------------------------------------------- construction
// C_i and E_i in the top and the front view, the true lengths of the
// generators, and their developed points, triangle by triangle.
struct Cylindroid {
    Pt cPlan[Generators], ePlan[Generators], cFront[Generators], eFront[Generators];
    double trueLength[Generators];
    Pt cDeveloped[Generators], eDeveloped[Generators];
};
Cylindroid Develop();
const Cylindroid Built = Develop();
const auto &CPlan = Built.cPlan, &EPlan = Built.ePlan, &CFront = Built.cFront, &EFront = Built.eFront;
const auto &CDeveloped = Built.cDeveloped, &EDeveloped = Built.eDeveloped;

// The label offsets of generator i: top view C, E; front view C, E;
// development C, E.
struct Offsets {
    double tc[2], te[2], fc[2], fe[2], dc[2], de[2];
};
const Offsets LabelOffsets[9] = {
    {{5, -15}, {-15, -15}, {5, 2}, {-5, -18}, {-15, -9}, {-15, -7}},
    {{6, -8}, {-16, -8}, {-13, 2}, {-17, -11}, {-11, -15}, {-12, 1}},
    {{8, -8}, {-16, -9}, {-16, 2}, {-17, -10}, {-11, -13}, {-12, 1}},
    {{-3, 2}, {-14, -12}, {-16, 2}, {-14, -12}, {-12, -12}, {-11, 1}},
    {{-13, 2}, {3, 2}, {-16, 2}, {-21, -13}, {-11, -9}, {-18, 1}},
    {{-5, -18}, {-13, 3}, {-5, 2}, {-21, -13}, {0, 3}, {-18, 1}},
    {{-2, -18}, {-16, 3}, {-5, 2}, {-21, -13}, {-1, 3}, {-19, 1}},
    {{5, -8}, {-22, -8}, {-10, 2}, {-22, -13}, {-5, 3}, {-19, 1}},
    {{5, -18}, {5, -18}, {-11, 3}, {-12, 3}, {-7, 3}, {-19, -1}},
};

void NumberedLabel(const Pt& p, const double* off, int number, const char* primes) {
    char text[16];
    FormatText(text, "%d%s", number, primes);
    d.Label(p, off[0], off[1], text);
}
void LabelFont16() { LabelFont(16, Times, Regular); }

// The four view labels of generator i; a front-view offset may be given
// in place of the table's.
void CylindroidGeneratorLabels(int i, const double* fc = nullptr, const double* fe = nullptr) {
    LabelFont16();
    NumberedLabel(CPlan[i], LabelOffsets[i].tc, 2 * i + 1, "'");
    NumberedLabel(EPlan[i], LabelOffsets[i].te, 2 * i + 2, "'");
    NumberedLabel(CFront[i], fc ? fc : LabelOffsets[i].fc, 2 * i + 1, "''");
    NumberedLabel(EFront[i], fe ? fe : LabelOffsets[i].fe, 2 * i + 2, "''");
    ReleaseFont();
}

void CylindroidOutlines() {
    Select(ThickPen(DarkBlue));
    d.Ellipse(Pt{TiltedCentreX, PlanCentreY}, HalfWidthOfTiltedPlan, RadiusOfCircles);
    d.Arc(Pt{LevelCentreX, PlanCentreY}, RadiusOfCircles, -UprightSlope, UprightSlope, SecondToSecond);
    d.Line(Pt{TiltedCentreX, PlanCentreY - RadiusOfCircles}, Pt{LevelCentreX, PlanCentreY - RadiusOfCircles});
    d.Line(Pt{TiltedCentreX, PlanCentreY + RadiusOfCircles}, Pt{LevelCentreX, PlanCentreY + RadiusOfCircles});
    d.Path({{TiltedCentreX - HalfWidthOfTiltedPlan, TiltedLeftFrontY},
            {TiltedCentreX + HalfWidthOfTiltedPlan, TiltedRightFrontY},
            {LevelCentreX + RadiusOfCircles, LevelCircleFrontY},
            {LevelCentreX - RadiusOfCircles, LevelCircleFrontY},
            {TiltedCentreX - HalfWidthOfTiltedPlan, TiltedLeftFrontY}});
    Select(DashedPen(Blue));
    d.Arc(Pt{LevelCentreX, PlanCentreY}, RadiusOfCircles, -UprightSlope, UprightSlope, FirstToFirst);
    Select(AxisPen);
    d.Line(Pt{TiltedCentreX - HalfWidthOfTiltedPlan - 10, PlanCentreY},
           Pt{LevelCentreX + RadiusOfCircles + 10, PlanCentreY});
    d.Line(Pt{TiltedCentreX, PlanCentreY + RadiusOfCircles + 10},
           Pt{TiltedCentreX, PlanCentreY - RadiusOfCircles - 10});
    d.Line(Pt{LevelCentreX, PlanCentreY + RadiusOfCircles + 10}, Pt{LevelCentreX, PlanCentreY - RadiusOfCircles - 10});
}
// Clears the views: a white rectangle up to x 398, short of the text
// pages, whose lines start at x 399 and 400.
void ClearViews() {
    WhiteToBottomEdge(0, 0, 398);
    CylindroidOutlines();
}


// The top view of generator i from C_i' to E_i': dashed behind the inclined
// end (from the circle to the ellipse's near side) for i above 4.
void TopGenerator(int i, Pen pen) {
    if (i <= 4) {
        Select(pen);
        d.Line(CPlan[i], EPlan[i]);
        return;
    }
    const Pt n = {2 * TiltedCentreX - EPlan[i].x, CPlan[i].y};
    d.Line(DashedPen(Red), CPlan[i], n);
    Select(pen);
    d.Line(n, EPlan[i]);
}
void FrontAndTopGenerator(int i, Pen pen) {
    TopGenerator(i, pen);
    Select(pen);
    d.Line(CFront[i], EFront[i]);
}
// The diagonal E_(i-1) C_i; its top view split where it passes behind the
// inclined end.
void Diagonal(int i) {
    Select(ThickPen(Teal));
    d.Line(EFront[i - 1], CFront[i]);
    if (i <= 4) {
        d.Line(EPlan[i - 1], CPlan[i]);
    } else if (i == 5) {
        Select(DashedPen(Teal));
        d.Line(EPlan[i - 1], CPlan[i]);
    } else {
        const double k = (CPlan[i].y - CPlan[i - 1].y) / (CPlan[i].x - EPlan[i - 1].x);
        Pt x = EPlan[i - 1];
        const Crossings onBase = LineMeetsEllipse({TiltedCentreX, PlanCentreY}, HalfWidthOfTiltedPlan, RadiusOfCircles,
                                                  {CPlan[i].x, CPlan[i].y}, k);
        if (onBase.count > 0) x = onBase.a;
        d.Line(EPlan[i - 1], x);
        Select(DashedPen(Teal));
        d.Line(x, CPlan[i]);
    }
}
void BothViewDots(int i) { d.Dots(ThinPen(Red), ColorBrush(White), {CPlan[i], EPlan[i], CFront[i], EFront[i]}, 2); }

void DevelopedLabel(const Pt& p, const double* off, int number) {
    LabelFont16();
    NumberedLabel(p, off, number, "");
    ReleaseFont();
}

// The crossing of larger x of the circles (c1, r1) and (c2, r2), or the
// fallback where they miss.
Pt Farther(Pt c1, double r1, Pt c2, double r2, const Pt& fallback) {
    const Crossings circleCrossings = CircleMeetsCircle(c1, r1, c2, r2);
    if (circleCrossings.count == 0) return fallback;
    return circleCrossings.a.x > circleCrossings.b.x ? Pt{circleCrossings.a.x, circleCrossings.a.y}
                                                     : Pt{circleCrossings.b.x, circleCrossings.b.y};
}

// The division of the circles into the generators, then the development:
// the first generator at its true length, then for each patch C_i from the
// diagonal E_(i-1) C_i and the division's arc, E_i from the generator's true
// length and the tilted circle's chord.
Cylindroid Develop() {
    Cylindroid f{};
    for (int i = 0; i < Generators; ++i) {
        f.cPlan[i] = {LevelCentreX + RadiusOfCircles * std::cos(i * Pi / 8),
                      PlanCentreY + RadiusOfCircles * std::sin(i * Pi / 8)};
        f.cFront[i] = {f.cPlan[i].x, LevelCircleFrontY};
        const double t = (f.cPlan[i].y - PlanCentreY) / RadiusOfCircles;
        const double w = HalfWidthOfTiltedPlan * ClampedRoot(1 - t * t);
        const double e = i < 4 ? TiltedCentreX + w : i == 4 ? TiltedCentreX : TiltedCentreX - w;
        f.ePlan[i] = {e, i == 4 ? PlanCentreY + RadiusOfCircles : f.cPlan[i].y};
        f.eFront[i] = {e, TiltedLeftFrontY + SlopeOfTiltedCircle * (e - (TiltedCentreX - HalfWidthOfTiltedPlan))};
        f.trueLength[i] = std::hypot(f.eFront[i].y - LevelCircleFrontY, f.ePlan[i].x - f.cPlan[i].x);
    }
    f.eDeveloped[0] = DevelopedStart;
    f.cDeveloped[0] = {DevelopedStart.x, DevelopedStart.y + f.trueLength[0]};
    for (int i = 1; i < Generators; ++i) {
        const double diagonal = Dist3(f.eFront[i - 1].y - LevelCircleFrontY, f.ePlan[i - 1].x - f.cPlan[i].x,
                                      f.cPlan[i - 1].y - f.cPlan[i].y);
        f.cDeveloped[i] = Farther(f.eDeveloped[i - 1], diagonal, f.cDeveloped[i - 1], DivisionArc, f.cDeveloped[i - 1]);
        const double chordLength = Dist3(f.eFront[i - 1].y - f.eFront[i].y, f.ePlan[i - 1].x - f.ePlan[i].x,
                                         f.cPlan[i - 1].y - f.cPlan[i].y);
        f.eDeveloped[i] = Farther(f.cDeveloped[i], f.trueLength[i], f.eDeveloped[i - 1], chordLength,
                                  f.eDeveloped[i - 1]);
    }
    return f;
}

void DevelopC(int i) {
    d.Line(ThickPen(Teal), EDeveloped[i - 1], CDeveloped[i]);
    d.Line(ThickPen(Red), CDeveloped[i - 1], CDeveloped[i]);
    d.Dots(ThinPen(Red), ColorBrush(White), {CDeveloped[i - 1], EDeveloped[i - 1], CDeveloped[i]}, 2);
    DevelopedLabel(CDeveloped[i], LabelOffsets[i].dc, 2 * i + 1);
}
void DevelopE(int i) {
    Select(ThickPen(Red));
    d.Line(CDeveloped[i], EDeveloped[i]);
    d.Line(EDeveloped[i - 1], EDeveloped[i]);
    d.Dots(ThinPen(Red), ColorBrush(White), {EDeveloped[i - 1], CDeveloped[i], EDeveloped[i]}, 2);
    DevelopedLabel(EDeveloped[i], LabelOffsets[i].de, 2 * i + 2);
}

void PatchView(int i) {
    FrontAndTopGenerator(i, i == 4 ? ThickPen(Red) : ThinPen(Red));
    Diagonal(i);
    d.Dots(ThinPen(Red), ColorBrush(White), {EPlan[i - 1], CPlan[i], EPlan[i], EFront[i - 1], CFront[i], EFront[i]}, 2);
    CylindroidGeneratorLabels(i);
}

// The views of patch i = 5 to 8 after a clearing.
void BackPatchView(int i) {
    ClearViews();
    if (i == 5) {
        FrontAndTopGenerator(4, ThickPen(Red));
    } else {
        FrontAndTopGenerator(i - 1, ThinPen(Red));
    }
    Diagonal(i);
    FrontAndTopGenerator(i, i == 8 ? ThickPen(Red) : ThinPen(Red));
    BothViewDots(i - 1);
    BothViewDots(i);
    static const double nine[] = {-5, 2}, thirteen[] = {-3, 2}, fourteen[] = {-21, -14}, fifteen[] = {-1, -18},
                        sixteen[] = {-22, -14};
    switch (i) {
    case 5: CylindroidGeneratorLabels(4, nine); break;
    case 7: CylindroidGeneratorLabels(6, thirteen, fourteen); break;
    case 8: CylindroidGeneratorLabels(7, fifteen, sixteen); break;
    default: CylindroidGeneratorLabels(i - 1); break;
    }
    CylindroidGeneratorLabels(i);
}

void FinishedCylindroidDevelopment() {
    ClearScreen();
    CylindroidOutlines();
    Pt outline[18];
    for (int i = 0; i <= 8; ++i) {
        outline[i] = EDeveloped[i];
        outline[9 + i] = CDeveloped[8 - i];
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon(outline, 18);
    Select(DashDotDotPen(Black));
    d.Path({EDeveloped[0], CDeveloped[1], EDeveloped[1]});
    for (int i = 2; i <= 8; ++i) {
        d.PathTo(CDeveloped[i]);
        d.PathTo(EDeveloped[i]);
    }
}

void Given() {
    SetCaption("    11.8  Развёртка  цилиндроида");
    CylindroidOutlines();
    Text11_8Page1();
}

void GeneratorsInPlan() {
    Select(ThickPen(Red));
    d.Line(CPlan[0], EPlan[0]);
    d.Line(CPlan[4], EPlan[4]);
    Select(ThinPen(Red));
    for (int i = 0; i <= 4; ++i) d.Line(CPlan[i], EPlan[i]);
    for (int i = 0; i <= 4; ++i) d.Dots(ThinPen(Red), ColorBrush(White), {CPlan[i], EPlan[i]}, 2);
    SelectTextColour(BlackText);
    LabelFont16();
    for (int i = 0; i <= 4; ++i) {
        NumberedLabel(CPlan[i], LabelOffsets[i].tc, 2 * i + 1, "'");
        NumberedLabel(EPlan[i], LabelOffsets[i].te, 2 * i + 2, "'");
    }
    ReleaseFont();
    Text11_8Page2();
}

void GeneratorsInFront() {
    Select(EmeraldPen);
    for (int i = 0; i <= 4; ++i) {
        d.Line(Pt{CFront[i].x, CFront[i].y}, Pt{CFront[i].x, CFront[i].y + 25});
        d.Line(Pt{EFront[i].x, EFront[i].y}, Pt{EFront[i].x, EFront[i].y + 25});
    }
    Select(ThickPen(Red));
    d.Line(CFront[0], EFront[0]);
    d.Line(CFront[4], EFront[4]);
    Select(ThinPen(Red));
    for (int i = 0; i <= 4; ++i) d.Line(CFront[i], EFront[i]);
    for (int i = 0; i <= 4; ++i) BothViewDots(i);
    LabelFont16();
    for (int i = 0; i <= 4; ++i) {
        NumberedLabel(CFront[i], LabelOffsets[i].fc, 2 * i + 1, "''");
        NumberedLabel(EFront[i], LabelOffsets[i].fe, 2 * i + 2, "''");
    }
    ReleaseFont();
}

void Diagonals() {
    for (int i = 1; i <= 4; ++i) Diagonal(i);
    for (int i = 0; i <= 4; ++i) BothViewDots(i);
}

void FirstTrueLength() {
    ClearViews();
    FrontAndTopGenerator(0, ThickPen(Red));
    Select(ThickPen(Red));
    d.Line(EDeveloped[0], CDeveloped[0]);
    BothViewDots(0);
    d.Dots(ThinPen(Red), ColorBrush(White), {EDeveloped[0], CDeveloped[0]}, 2);
    CylindroidGeneratorLabels(0);
    DevelopedLabel(EDeveloped[0], LabelOffsets[0].de, 2);
    DevelopedLabel(CDeveloped[0], LabelOffsets[0].dc, 1);
}

void Development() {
    FinishedCylindroidDevelopment();
    Text11_8Page1();
    Text11_8Page2();
}

void PatchStep() {
    // Three presses a patch: its view, then its points C and E developed.
    const int press = StepRepeat(), patch = press / 3 + 1;
    if (press % 3 == 0) {
        if (patch <= 4) PatchView(patch);
        else BackPatchView(patch);
    } else if (press % 3 == 1) {
        DevelopC(patch);
    } else {
        DevelopE(patch);
    }
}

// clang-format off
const StepRoutine Steps[] = {
    Given, GeneratorsInPlan, GeneratorsInFront, Diagonals, FirstTrueLength, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, Development
};
// clang-format on

}  // namespace

void Illustration11_8() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {415, 5, "Требуется изготовить из листового"},      {400, 24, "материала цилиндроид — переход между"},
    {399, 43, "двумя трубами равного диаметра, т. е."}, {400, 62, "построить его развёртку. Образующие"},
    {400, 81, "параллельны фронтальной плоскости."},
};
const PageDescription Page1 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page1);

const TextLine Page2Lines[] = {
    {415, 105, "Проведя ряд образующих, разобьём"},    {400, 124, "поверхность на неплоские отсеки."},
    {417, 143, "Каждый отсек заменяем двумя тре-"},    {400, 162, "угольниками, проведя диагональ. Длины"},
    {401, 181, "диагоналей и дуг находим по их двум"}, {401, 200, "проекциям."},
};
const PageDescription Page2 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page2);

}  // namespace

void Text11_8Page1() { PrintPage(Page1); }

void Text11_8Page2() { PrintPage(Page2); }
