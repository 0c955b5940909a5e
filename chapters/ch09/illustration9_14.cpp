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

// The frontal view, design units: each entry a pair of points on one
// upright, symmetric about the axis (Upper above it, Lower below): the
// junctions 2'' and 3'' where the cone's contact circle meets the cut
// circle; the points of the five parallels; the point being traced along
// the hyperbola.
enum : int { Junction, Parallel1, Parallel2, Parallel3, Parallel4, Parallel5, Traced, PointCount };
// Each entry holds its pair as (x, y above the axis, z: the y below it),
// seen as the upper point through `upper` and as the lower through `lower`.
PointTable<PointCount> P;
const View upper(DesignUnits, P, Projection::Plan), lower(DesignUnits, P, Projection::Front);
// Free points of the drawing (either view), through the same scale.
const View& d = upper;

// The solid, design units, on the axis AxisY: the sphere about SphereX;
// the cylinder from CylinderLeftX to CylinderRightX between CylinderTopY and
// CylinderBottomY, its radius also the cutting plane's distance from the
// axis; the cone from the cylinder's end to the circle where it touches the
// sphere (x ContactX, between ContactTopY and ContactBottomY, at slope
// ContactSlope from the sphere's centre), its upper outline's slope.  The
// plane cuts the sphere in the circle of CutRadius (from CutTopY to
// CutBottomY in the profile view, whose axis is at ProfileAxisX).
constexpr double AxisY = 180;
double SphereX, SphereRadius, CylinderRadius, CylinderLeftX, CylinderRightX, CylinderTopY, CylinderBottomY;
double ContactX, ContactTopY, ContactBottomY, ContactSlope, ConeOutlineSlope;
double CutRadius, CutTopY, CutBottomY, ProfileAxisX;
// The slopes that end the profile view's sphere arc and the cut circle's
// arc in the front view.
double ProfileArcSlope, CutArcSlope;

// Where each parallel's radius lies between the cylinder's radius and the
// cut circle's, and the radius of parallel k.
const double Fractions[5] = {0.08, 0.25, 0.5, 0.75, 1.1};
double ParallelRadius(int k) { return CylinderRadius + Fractions[k - Parallel1] * (CutRadius - CylinderRadius); }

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
void CutArc() { d.CircleArc({SphereX, AxisY}, CutRadius, -CutArcSlope, CutArcSlope, SecondToSecond); }
// The hyperbola's branches above and below the axis, from 1'' to 2'' and to
// 3'', design units, drawn through their whole device pixels.
Pt UpperBranch[202], LowerBranch[202];
void Branches() {
    d.PointPath(UpperBranch);
    d.PointPath(LowerBranch);
}

void CutLeaders() {
    d.Path(ThinPen(Black),
           {upper.Stored(Junction), {ContactX - 25, P[Junction].y - 30}, {ContactX - 40, P[Junction].y - 30}});
    d.Path({lower.Stored(Junction), {ContactX - 25, P[Junction].z + 35}, {ContactX - 40, P[Junction].z + 35}});
}
void ContactLine() {
    d.Line(ThinPen(DarkBlue), Pt{ContactX, ContactTopY}, Pt{ContactX, ContactBottomY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{ContactX, ContactTopY}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{ContactX, ContactBottomY}});
}

void PointLabel14(Pt p, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {FreeLabel{p, dx, dy, text}});
}
void FixedLabels() {
    PointLabel14({CylinderRightX, AxisY}, -18, 2, "1''");
    PointLabel14({ContactX, P[Junction].y}, -37, -47, "2''");
    PointLabel14({ContactX, P[Junction].z}, -37, 18, "3''");
}

// The labels of the points of parallel k: front-view labels where they
// stand when the parallel is new or at later steps, and the profile labels.
struct ParallelLabelPlaces {
    double newUp[2], newLow[2], oldUp[2], oldLow[2], profUp, profLow;
};
// clang-format off
const ParallelLabelPlaces ParallelLabels[5] = {
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 2}, {-8, -18}, {-8, 3}, -9, -9},
    {{5, -16}, {5, 1}, {-8, 3}, {-8, -18}, -9, -7},
    {{5, 3}, {5, -17}, {-8, 3}, {-8, -18}, -10, -5},
};
// clang-format on
// The number of the upper point of parallel k (the lower one's is the next):
// 4 for the first parallel.
int UpperNumber(int k) { return 2 * (k - Parallel1) + 4; }
void ParallelFrontLabels(int k, bool isNew) {
    const ParallelLabelPlaces& l = ParallelLabels[k - Parallel1];
    char up[8], low[8];
    FormatText(up, "%i''", UpperNumber(k));
    FormatText(low, "%i''", UpperNumber(k) + 1);
    const double* u = isNew ? l.newUp : l.oldUp;
    const double* w = isNew ? l.newLow : l.oldLow;
    PointLabel14(upper.Stored(k), u[0], u[1], up);
    PointLabel14(lower.Stored(k), w[0], w[1], low);
}
void ParallelProfileLabels(int k) {
    const ParallelLabelPlaces& l = ParallelLabels[k - Parallel1];
    char up[8], low[8];
    FormatText(up, "%i'''", UpperNumber(k));
    FormatText(low, "%i'''", UpperNumber(k) + 1);
    PointLabel14({ProfileX(), P[k].y}, 7, l.profUp, up);
    PointLabel14({ProfileX(), P[k].z}, 7, l.profLow, low);
}

// The parallel of radius rho: its point on the cone's upper outline, and
// the half-chord the plane cuts from it, into entry k.
void ParallelPoints(int k, double rho) {
    const Pt onUpperOutline = IntersectLines({CylinderRightX, CylinderTopY}, ConeOutlineSlope,
                                             {ProfileAxisX, AxisY - rho}, 0);
    const double eta = ClampedRoot(rho * rho - CylinderRadius * CylinderRadius);
    P[k] = {onUpperOutline.x, AxisY - eta, AxisY + eta};
}

// The construction of parallel k: links, the parallel edge-on and in the
// profile view, its hollow ends.
void ParallelConstruction(int k, Pen circlePen) {
    const double rho = ParallelRadius(k);
    Select(EmeraldPen);
    d.Line(Pt{ProfileX(), P[k].y}, upper.Stored(k));
    d.Line(Pt{ProfileX(), P[k].z}, lower.Stored(k));
    d.Line(Pt{ProfileAxisX, AxisY - rho}, Pt{P[k].x, AxisY - rho});
    d.Line(Pt{ProfileAxisX, AxisY + rho}, Pt{P[k].x, AxisY + rho});
    d.Line(ThickPen(Purple), Pt{P[k].x, AxisY - rho}, Pt{P[k].x, AxisY + rho});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[k].x, AxisY - rho}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{P[k].x, AxisY + rho}});
    Select(circlePen);
    d.EllipseOutline({ProfileAxisX, AxisY}, rho);
}
void ParallelDots(int k, bool profile) {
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
    d.Line(Pt{CylinderLeftX - 10, AxisY}, Pt{SphereX + SphereRadius + 10, AxisY});
    d.Line(Pt{SphereX, AxisY - SphereRadius - 10}, Pt{SphereX, AxisY + SphereRadius + 10});
    d.Line(Pt{ProfileAxisX - SphereRadius - 10, AxisY}, Pt{ProfileAxisX + CylinderRadius + 10, AxisY});
    d.Line(Pt{ProfileAxisX, AxisY - SphereRadius - 10}, Pt{ProfileAxisX, AxisY + SphereRadius + 10});
}

void DrawGivenSolid() {
    Select(ThickPen(DarkBlue));
    d.CircleArc({SphereX, AxisY}, SphereRadius, ContactSlope, -ContactSlope, SecondToSecond);
    d.Rectangle({CylinderLeftX, CylinderTopY}, {CylinderRightX, CylinderBottomY});
    d.Line(Pt{CylinderRightX, CylinderBottomY}, Pt{ContactX, ContactTopY});
    d.Line(Pt{CylinderRightX, CylinderTopY}, Pt{ContactX, ContactBottomY});
    d.EllipseOutline({ProfileAxisX, AxisY}, CylinderRadius);
    d.CircleArc({ProfileAxisX, AxisY}, SphereRadius, ProfileArcSlope, -ProfileArcSlope, FirstToFirst);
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
    SphereX = 400;
    SphereRadius = 95;
    CylinderRadius = SphereRadius * 0.5;
    CylinderLeftX = SphereX - 3.6 * SphereRadius;
    CylinderRightX = CylinderLeftX + CylinderRadius;
    CylinderTopY = AxisY - CylinderRadius;
    CylinderBottomY = AxisY + CylinderRadius;
    const Crossings tangents = EllipseTangentsFromPoint(SphereX, AxisY, SphereRadius, SphereRadius, CylinderRightX,
                                                        CylinderBottomY);
    ContactX = tangents.a.x;
    ContactTopY = tangents.a.y;
    ContactBottomY = 2 * AxisY - ContactTopY;
    ContactSlope = (ContactTopY - AxisY) / (ContactX - SphereX);
    ProfileAxisX = SphereX + 2.8 * SphereRadius;
    CutRadius = std::sqrt(SphereRadius * SphereRadius - CylinderRadius * CylinderRadius);
    CutTopY = AxisY - CutRadius;
    CutBottomY = AxisY + CutRadius;
    ProfileArcSlope = (CutTopY - AxisY) / CylinderRadius;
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
    d.EllipseOutline({SphereX, AxisY}, CutRadius);
    Text9_14Page3();
}

void ContactArcAndJunctions() {
    P[Junction].x = ContactX;
    P[Junction].y = AxisY - HalfChordAt(CutRadius, SphereX - ContactX);
    P[Junction].z = 2 * AxisY - P[Junction].y;
    CutArcSlope = (P[Junction].y - AxisY) / (P[Junction].x - SphereX);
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
    ConeOutlineSlope = (ContactBottomY - CylinderTopY) / (ContactX - CylinderRightX);
    ParallelPoints(Parallel1, ParallelRadius(Parallel1));
    ParallelConstruction(Parallel1, ThinPen(Purple));
    ParallelDots(Parallel1, true);
    ParallelFrontLabels(Parallel1, true);
    ParallelProfileLabels(Parallel1);
    Text9_14Page4();
}

// A press a NextParallel: the second to fifth parallel, the construction
// drawn again.
void NextParallel() {
    const int k = Parallel2 + StepRepeat();
    ParallelPoints(k, ParallelRadius(k));
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ParallelConstruction(k, ThickPen(Purple));
    CutLeaders();
    ContactLine();
    ParallelDots(k, true);
    for (int j = k - 1; j >= Parallel1; --j) ParallelDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = Parallel1; j < k; ++j) ParallelFrontLabels(j, false);
    ParallelFrontLabels(k, true);
    ParallelProfileLabels(k);
    AllPages(4);
}

void SectionBranches() {
    const double rhoStep = 0.005 * (CutRadius - CylinderRadius);
    double rho = CylinderRadius + rhoStep;
    for (int i = 0; i <= 200; ++i) {
        ParallelPoints(Traced, rho);
        UpperBranch[i + 1] = upper.Stored(Traced);
        LowerBranch[i + 1] = lower.Stored(Traced);
        rho += rhoStep;
    }
    UpperBranch[0] = LowerBranch[0] = {CylinderRightX, AxisY};
    UpperBranch[201] = upper.Stored(Junction);
    LowerBranch[201] = lower.Stored(Junction);
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    CutLeaders();
    ContactLine();
    for (int j = Parallel5; j >= Parallel1; --j) ParallelDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = Parallel1; j <= Parallel5; ++j) ParallelFrontLabels(j, false);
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
    d.PointPath(UpperBranch);
    const double a0 = std::atan2(P[Junction].y - AxisY, P[Junction].x - SphereX);
    const double a1 = std::atan2(P[Junction].z - AxisY, P[Junction].x - SphereX);
    for (int i = 1; i < 60; ++i) {
        const double a = a0 + (a1 - a0) * i / 60;
        d.PathTo(Pt{SphereX + CutRadius * std::cos(a), AxisY + CutRadius * std::sin(a)});
    }
    for (int e = 201; e >= 0; --e) d.PathTo(LowerBranch[e]);
    CloseClipFigure();
    ClipToPath();
    FillClipRegion();
    for (int i = 0; i <= 99; ++i) d.Line(Pt{13.0 * i, 0}, Pt{13.0 * i - 200, 600});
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
