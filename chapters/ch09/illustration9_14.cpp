// Illustration 9.14: the front view of the section of a compound solid of
// revolution (a cylinder, a cone touching a sphere, the sphere) by a frontal
// plane at the cylinder's radius from the axis.  The plane only touches the
// cylinder, cuts the sphere in a circle that the cone interrupts, and cuts
// the cone in a hyperbola, built point by point from the cone's parallels.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>
#include <cstdio>

namespace {

// ---------------------------------------------------------------- givens
// The solid, design units, on the axis AxisY: the sphere about SphereX;
// the cylinder of half the sphere's radius, its radius also the cutting
// plane's distance from the axis, from CylinderLeftX to CylinderRightX
// between CylinderTopY and CylinderBottomY; the cone from the cylinder's
// end to the circle where it touches the sphere.  The profile view's axis
// at ProfileAxisX.
constexpr double AxisY = 180;
constexpr double SphereX = 400, SphereRadius = 95, CylinderRadius = SphereRadius * 0.5;
constexpr double CylinderLeftX = SphereX - 3.6 * SphereRadius, CylinderRightX = CylinderLeftX + CylinderRadius;
constexpr double CylinderTopY = AxisY - CylinderRadius, CylinderBottomY = AxisY + CylinderRadius;
constexpr double ProfileAxisX = SphereX + 2.8 * SphereRadius;
// Where each of the five parallels' radius lies between the cylinder's
// radius and the cut circle's.
constexpr int ParallelCount = 5;
constexpr double Fractions[ParallelCount] = {0.08, 0.25, 0.5, 0.75, 1.1};
// The hyperbola's branches are traced through parallels this share of the
// way from the cylinder's radius to the cut circle's apart; the hatched
// section's arc of the cut circle in these steps.
constexpr int BranchSamples = 200, CutArcSteps = 60;
constexpr double BranchShare = 0.005;
// The hatching: lines this far apart across the window, each falling this
// far left from top to bottom.
constexpr int HatchLines = 100;
constexpr double HatchSpacing = 13, HatchLean = 200;
// The centre lines run out past the outlines by this length.
constexpr double CentreLineRunOut = 10;

// The plane cuts the sphere in the circle of CutRadius (from CutTopY to
// CutBottomY in the profile view); the slope that ends the profile view's
// sphere arc.
const double CutRadius = std::sqrt(SphereRadius * SphereRadius - CylinderRadius * CylinderRadius);
const double CutTopY = AxisY - CutRadius, CutBottomY = AxisY + CutRadius;
const double ProfileArcSlope = (CutTopY - AxisY) / CylinderRadius;

// ---------------------------------------------------------- construction
// The frontal view, design units: each entry a pair of points on one
// upright, symmetric about the axis (upper above it, lower below): the
// circle where the cone touches the sphere, the junctions 2'' and 3''
// where it meets the cut circle, and the points of the five parallels.
enum : int { Contact, Junction, SingleCount };
constexpr PointFamily Parallel{SingleCount, ParallelCount};
constexpr int PointCount = Parallel.End();

// The radius of parallel n.
double ParallelRadius(int n) { return CylinderRadius + Fractions[n] * (CutRadius - CylinderRadius); }

// The parallel of radius rho: its point on the cone's upper outline, and
// the half-chord the plane cuts from it, as a pair.
Pt3 ParallelPair(const PointTable<PointCount>& t, double rho) {
    const double coneOutlineSlope = (t[Contact].z - CylinderTopY) / (t[Contact].x - CylinderRightX);
    const Pt onUpperOutline = Meet({CylinderRightX, CylinderTopY}, coneOutlineSlope, {ProfileAxisX, AxisY - rho}, 0);
    const double eta = ClampedRoot(rho * rho - CylinderRadius * CylinderRadius);
    return {onUpperOutline.x, AxisY - eta, AxisY + eta};
}

// The cone touches the sphere along the circle of the tangent from the
// cylinder's lower corner; the junctions on that circle and the cut
// circle; the pairs of the parallels.  It runs once, as the program starts.
[[gnu::cold]] PointTable<PointCount> Construct() {
    PointTable<PointCount> t;
    const Crossings tangents = EllipseTangentsFromPoint({SphereX, AxisY}, SphereRadius, SphereRadius,
                                                        {CylinderRightX, CylinderBottomY});
    t[Contact] = Pt3{tangents.a.x, tangents.a.y, 2 * AxisY - tangents.a.y};
    const double junctionY = AxisY - HalfChordAt(CutRadius, SphereX - t[Contact].x);
    t[Junction] = Pt3{t[Contact].x, junctionY, 2 * AxisY - junctionY};
    for (int n = 0; n < ParallelCount; ++n) t[Parallel(n)] = ParallelPair(t, ParallelRadius(n));
    return t;
}
// Each entry holds its pair as (x, y above the axis, z: the y below it),
// seen as the upper point through `upper` and as the lower through `lower`.
PointTable<PointCount> P = Construct();
const View upper(DesignUnits, P, Projection::Plan), lower(DesignUnits, P, Projection::Front);
// Free points of the drawing (either view), through the same scale.
const View& d = upper;

// The hyperbola's branches above and below the axis, from 1'' to 2'' and to
// 3'', design units.
struct Hyperbola {
    Pt upper[BranchSamples + 2], lower[BranchSamples + 2];
};
[[gnu::cold]] Hyperbola TraceHyperbola() {
    Hyperbola h{};
    const double rhoStep = BranchShare * (CutRadius - CylinderRadius);
    double rho = CylinderRadius + rhoStep;
    for (int i = 1; i <= BranchSamples; ++i) {
        const Pt3 pair = ParallelPair(P, rho);
        h.upper[i] = {pair.x, pair.y};
        h.lower[i] = {pair.x, pair.z};
        rho += rhoStep;
    }
    h.upper[0] = h.lower[0] = {CylinderRightX, AxisY};
    h.upper[BranchSamples + 1] = upper.Stored(Junction);
    h.lower[BranchSamples + 1] = lower.Stored(Junction);
    return h;
}
const Hyperbola Branch = TraceHyperbola();

// The slopes from the sphere's centre to the contact circle and to the
// junctions.
double ContactSlope() { return (P[Contact].y - AxisY) / (P[Contact].x - SphereX); }
double CutArcSlope() { return (P[Junction].y - AxisY) / (P[Junction].x - SphereX); }

const TextLine Page1Lines[] = {
    {60, 320, "Срез  комплексного  тела  строят  с  помощью  фронтальной"},
    {40, 340, "плоскости  уровня."},
};
const TextLine Page2Lines[] = {
    {60, 380, "Цилиндрическую  часть  тела  можно  считать  не  пересечённой"},
    {40, 400, "плоскостью:  плоскость  лишь  касается  цилиндра."},
};
const TextLine Page3Lines[] = {
    {60, 420, "Сферическая  часть  плавно  сопряжена  с  конической  и  потому"},
    {40, 440, "пересекается  плоскостью  по  неполной  окружности."},
};
const TextLine Page4Lines[] = {
    {60, 460, "Коническую  часть  плоскость  пересекает  по  гиперболе,"},
    {40, 480, "которую  строят  по  точкам."},
};

double ProfileX() { return ProfileAxisX + CylinderRadius; }

// The cut circle's arc on the sphere, from 3'' over the right side to 2''.
void CutArc() { d.Arc({SphereX, AxisY}, CutRadius, -CutArcSlope(), CutArcSlope(), SecondToSecond); }
void Branches() {
    d.PointPath(Branch.upper);
    d.PointPath(Branch.lower);
}

void CutLeaders() {
    d.Path(ThinPen(Black),
           {upper.Stored(Junction), {P[Contact].x - 25, P[Junction].y - 30}, {P[Contact].x - 40, P[Junction].y - 30}});
    d.Path({lower.Stored(Junction), {P[Contact].x - 25, P[Junction].z + 35}, {P[Contact].x - 40, P[Junction].z + 35}});
}
void ContactLine() {
    d.Line(ThinPen(DarkBlue), Pt{P[Contact].x, P[Contact].y}, Pt{P[Contact].x, P[Contact].z});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[Contact].x, P[Contact].y}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[Contact].x, P[Contact].z}});
}

void PointLabel14(Pt p, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{p, dx, dy, text}});
}
void FixedLabels() {
    PointLabel14({CylinderRightX, AxisY}, -18, 2, "1''");
    PointLabel14({P[Contact].x, P[Junction].y}, -37, -47, "2''");
    PointLabel14({P[Contact].x, P[Junction].z}, -37, 18, "3''");
}

// The labels of the points of parallel k: front-view labels where they
// stand when the parallel is new or at later steps, and the profile labels.
struct ParallelLabelPlaces {
    double newUp[2], newLow[2], oldUp[2], oldLow[2], profUp, profLow;
};
// clang-format off
const ParallelLabelPlaces ParallelLabels[ParallelCount] = {
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 2}, {-8, -18}, {-8, 3}, -9, -9},
    {{5, -16}, {5, 1}, {-8, 3}, {-8, -18}, -9, -7},
    {{5, 3}, {5, -17}, {-8, 3}, {-8, -18}, -10, -5},
};
// clang-format on
// The number of the upper point of parallel n (the lower one's is the next):
// 4 for the first parallel.
int UpperNumber(int n) { return 2 * n + 4; }
void ParallelFrontLabels(int n, bool isNew) {
    const int k = Parallel(n);
    const ParallelLabelPlaces& l = ParallelLabels[n];
    char up[8], low[8];
    FormatText(up, "%i''", UpperNumber(n));
    FormatText(low, "%i''", UpperNumber(n) + 1);
    const double* u = isNew ? l.newUp : l.oldUp;
    const double* w = isNew ? l.newLow : l.oldLow;
    PointLabel14(upper.Stored(k), u[0], u[1], up);
    PointLabel14(lower.Stored(k), w[0], w[1], low);
}
void ParallelProfileLabels(int n) {
    const int k = Parallel(n);
    const ParallelLabelPlaces& l = ParallelLabels[n];
    char up[8], low[8];
    FormatText(up, "%i'''", UpperNumber(n));
    FormatText(low, "%i'''", UpperNumber(n) + 1);
    PointLabel14({ProfileX(), P[k].y}, 7, l.profUp, up);
    PointLabel14({ProfileX(), P[k].z}, 7, l.profLow, low);
}

// The construction of parallel n: links, the parallel edge-on and in the
// profile view, its hollow ends.
void ParallelConstruction(int n, Pen circlePen) {
    const int k = Parallel(n);
    const double rho = ParallelRadius(n);
    Select(EmeraldPen);
    d.Line(Pt{ProfileX(), P[k].y}, upper.Stored(k));
    d.Line(Pt{ProfileX(), P[k].z}, lower.Stored(k));
    d.Line(Pt{ProfileAxisX, AxisY - rho}, Pt{P[k].x, AxisY - rho});
    d.Line(Pt{ProfileAxisX, AxisY + rho}, Pt{P[k].x, AxisY + rho});
    d.Line(ThickPen(Purple), Pt{P[k].x, AxisY - rho}, Pt{P[k].x, AxisY + rho});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[k].x, AxisY - rho}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[k].x, AxisY + rho}});
    Select(circlePen);
    d.Circle({ProfileAxisX, AxisY}, rho);
}
void ParallelDots(int n, bool profile) {
    const int k = Parallel(n);
    d.Dots(ThinPen(Red), ColorBrush(Red), {upper.Stored(k), lower.Stored(k)});
    if (profile) d.Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), P[k].y}, {ProfileX(), P[k].z}});
}
void JunctionDots() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {{CylinderRightX, AxisY}, upper.Stored(Junction), lower.Stored(Junction)});
}

void AllPages(int last) {
    Text9_14Page1();
    Text9_14Page2();
    Text9_14Page3();
    if (last >= 4) Text9_14Page4();
}

void CentreLines() {
    Select(DashDotPen(Black));
    d.Line(Pt{CylinderLeftX - CentreLineRunOut, AxisY}, Pt{SphereX + SphereRadius + CentreLineRunOut, AxisY});
    d.Line(Pt{SphereX, AxisY - SphereRadius - CentreLineRunOut}, Pt{SphereX, AxisY + SphereRadius + CentreLineRunOut});
    d.Line(Pt{ProfileAxisX - SphereRadius - CentreLineRunOut, AxisY},
           Pt{ProfileAxisX + CylinderRadius + CentreLineRunOut, AxisY});
    d.Line(Pt{ProfileAxisX, AxisY - SphereRadius - CentreLineRunOut},
           Pt{ProfileAxisX, AxisY + SphereRadius + CentreLineRunOut});
}

void DrawGivenSolid() {
    Select(ThickPen(DarkBlue));
    d.Arc({SphereX, AxisY}, SphereRadius, ContactSlope(), -ContactSlope(), SecondToSecond);
    d.Rectangle({CylinderLeftX, CylinderTopY}, {CylinderRightX, CylinderBottomY});
    d.Line(Pt{CylinderRightX, CylinderBottomY}, Pt{P[Contact].x, P[Contact].y});
    d.Line(Pt{CylinderRightX, CylinderTopY}, Pt{P[Contact].x, P[Contact].z});
    d.Circle({ProfileAxisX, AxisY}, CylinderRadius);
    d.Arc({ProfileAxisX, AxisY}, SphereRadius, ProfileArcSlope, -ProfileArcSlope, FirstToFirst);
    d.Line(Pt{ProfileX(), CutTopY}, Pt{ProfileX(), CutBottomY});
    CentreLines();
}


constexpr Banded Body = FixedHeight(22);
const PageDescription Page1 = {.height = Body, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("9.14", Page1);
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("9.14", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("9.14", Page3);
const PageDescription Page4 = {.height = Body, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("9.14", Page4);

}  // namespace

void Text9_14Page1() { PrintPage(Page1); }
void Text9_14Page2() {
    if (!PrintPage(Page2)) return;
    d.Line(ThinPen(DarkBlue), Pt{40, 370}, Pt{510, 370});
}
void Text9_14Page3() { PrintPage(Page3); }
void Text9_14Page4() { PrintPage(Page4); }

namespace {

void Given() {
    SetCaption("    9.14  Построить  фронтальную  проекцию  среза");
    DrawGivenSolid();
    Text9_14Page1();
}

void PointOne() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), AxisY}, {CylinderRightX, AxisY}});
    PointLabel14({ProfileX(), AxisY}, 12, -9, "1'''");
    PointLabel14({CylinderRightX, AxisY}, -18, 2, "1''");
    Text9_14Page2();
}

void CutCircle() {
    Select(EmeraldPen);
    d.Line(Pt{ProfileX(), CutTopY}, Pt{SphereX, CutTopY});
    d.Line(Pt{ProfileX(), CutBottomY}, Pt{SphereX, CutBottomY});
    Select(ThickPen(DarkBlue));
    d.Circle({SphereX, AxisY}, CutRadius);
    Text9_14Page3();
}

void ContactArcAndJunctions() {
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ContactLine();
    CutLeaders();
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), AxisY}});
    JunctionDots();
    FixedLabels();
    PointLabel14({ProfileX(), AxisY}, 12, -9, "1'''");
    AllPages(3);
}

void FirstParallel() {
    ParallelConstruction(0, ThinPen(Purple));
    ParallelDots(0, true);
    ParallelFrontLabels(0, true);
    ParallelProfileLabels(0);
    Text9_14Page4();
}

// A press a NextParallel: the second to fifth parallel, the construction
// drawn again.
void NextParallel() {
    const int k = 1 + StepRepeat();
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ParallelConstruction(k, ThickPen(Purple));
    CutLeaders();
    ContactLine();
    ParallelDots(k, true);
    for (int j = k - 1; j >= 0; --j) ParallelDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = 0; j < k; ++j) ParallelFrontLabels(j, false);
    ParallelFrontLabels(k, true);
    ParallelProfileLabels(k);
    AllPages(4);
}

void SectionBranches() {
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    CutLeaders();
    ContactLine();
    for (int j = ParallelCount - 1; j >= 0; --j) ParallelDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = 0; j < ParallelCount; ++j) ParallelFrontLabels(j, false);
    AllPages(4);
}

void Section() {
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    AllPages(4);
}

void HatchedSection() {
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    // One figure: the upper branch to 2'', the cut arc over the right
    // side to 3'', the lower branch back to 1''.
    BeginClipPath();
    d.PointPath(Branch.upper);
    const double a0 = std::atan2(P[Junction].y - AxisY, P[Junction].x - SphereX);
    const double a1 = std::atan2(P[Junction].z - AxisY, P[Junction].x - SphereX);
    for (int i = 1; i < CutArcSteps; ++i) {
        const double a = a0 + (a1 - a0) * i / CutArcSteps;
        d.PathTo(Pt{SphereX + CutRadius * std::cos(a), AxisY + CutRadius * std::sin(a)});
    }
    for (int e = BranchSamples + 1; e >= 0; --e) d.PathTo(Branch.lower[e]);
    CloseClipFigure();
    ClipToPath();
    FillClipRegion();
    for (int i = 0; i < HatchLines; ++i) d.Line(Pt{HatchSpacing * i, 0}, Pt{HatchSpacing * i - HatchLean, 600});
    RemoveClip();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    CentreLines();
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PointOne, CutCircle, ContactArcAndJunctions, FirstParallel, NextParallel, NextParallel,
    NextParallel, NextParallel, SectionBranches, Section, HatchedSection,
};
// clang-format on

}  // namespace

void Illustration9_14() { RunStep(Steps); }
