// Illustration 9.14: the front view of the section of a compound solid of
// revolution (a cylinder, a cone touching a sphere, the sphere) by a frontal
// plane at the cylinder's radius from the axis.  The plane only touches the
// cylinder, cuts the sphere in a circle that the cone interrupts, and cuts
// the cone in a hyperbola, built point by point from the cone's parallels.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/view_links.h"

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
const double CutRadius = HalfChordAt(SphereRadius, CylinderRadius);
const double CutTopY = AxisY - CutRadius, CutBottomY = AxisY + CutRadius;
const double ProfileArcSlope = (CutTopY - AxisY) / CylinderRadius;

// ---------------------------------------------------------- construction
// The points in space: x along the axis, y the depth before the axis, z the
// height (down, as the front draws it).  The front view shows (x, z); the
// profile (y, z) with its axis at ProfileAxisX.  On the cutting plane
// (depth CylinderRadius): 1, where the plane touches the cylinder, the
// junctions 2 and 3 where the cut circle meets the circle along which the
// cone touches the sphere, the points of the five parallels above the axis
// (4, 6, ...) and below it (5, 7, ...), and the samples of the hyperbola's
// branches from 1 to 2 and from 1 to 3.  The ends of that contact circle in
// the front (not on the plane).
enum : int { Point1, ContactUp, ContactDown, Junction2, Junction3, SingleCount };
constexpr PointFamily UpperPoint{SingleCount, ParallelCount}, LowerPoint{UpperPoint.End(), ParallelCount};
constexpr PointFamily UpperBranch{LowerPoint.End(), BranchSamples + 2},
    LowerBranch{UpperBranch.End(), BranchSamples + 2};
constexpr int PointCount = LowerBranch.End();

// The radius of parallel n.
double ParallelRadius(int n) { return CylinderRadius + Fractions[n] * (CutRadius - CylinderRadius); }

// The parallel of radius rho meets the cutting plane in two points on one
// upright of the front: at the cone's outline, the half-chord the plane cuts
// from the parallel above and below the axis.
void ParallelPoints(PointTable<PointCount>& t, double rho, int upper, int lower) {
    const double coneOutlineSlope = (t[ContactUp].z - CylinderTopY) / (t[ContactUp].x - CylinderRightX);
    const Pt onUpperOutline = Meet({CylinderRightX, CylinderTopY}, coneOutlineSlope, {ProfileAxisX, AxisY - rho}, 0);
    const double eta = HalfChordAt(rho, CylinderRadius);
    t[upper] = {onUpperOutline.x, CylinderRadius, AxisY - eta};
    t[lower] = {onUpperOutline.x, CylinderRadius, AxisY + eta};
}

// The cone touches the sphere along the circle of the tangent from the
// cylinder's lower corner (its lower end in the front, the upper its
// mirror image in the axis); the junctions on that circle and the cut
// circle; the points of the parallels; the branches sampled through
// parallels BranchShare of the way apart.  It runs once, as the program
// starts.
[[gnu::cold]] PointTable<PointCount> Construct() {
    PointTable<PointCount> t;
    t[Point1] = {CylinderRightX, CylinderRadius, AxisY};
    const Crossings tangents = CircleTangentsFromPoint({SphereX, AxisY}, SphereRadius,
                                                       {CylinderRightX, CylinderBottomY});
    t[ContactDown] = FromProjection(tangents.a, Projection::Front, 0);
    t[ContactUp] = FromProjection(MirrorInLevel(tangents.a, AxisY), Projection::Front, 0);
    const double junctionZ = AxisY - HalfChordAt(CutRadius, SphereX - t[ContactUp].x);
    t[Junction2] = {t[ContactUp].x, CylinderRadius, junctionZ};
    t[Junction3] = {t[ContactUp].x, CylinderRadius, 2 * AxisY - junctionZ};
    for (int n = 0; n < ParallelCount; ++n) ParallelPoints(t, ParallelRadius(n), UpperPoint(n), LowerPoint(n));
    const double rhoStep = BranchShare * (CutRadius - CylinderRadius);
    double rho = CylinderRadius + rhoStep;
    for (int i = 1; i <= BranchSamples; ++i) {
        ParallelPoints(t, rho, UpperBranch(i), LowerBranch(i));
        rho += rhoStep;
    }
    t[UpperBranch(0)] = t[LowerBranch(0)] = t[Point1];
    t[UpperBranch(BranchSamples + 1)] = t[Junction2];
    t[LowerBranch(BranchSamples + 1)] = t[Junction3];
    return t;
}
PointTable<PointCount> P = Construct();
const View front(DesignUnits, P, Projection::Front), profile(DesignUnits, P, Projection::Profile, ProfileAxisX);
// The solid's outlines and centre lines: free points of the sheet.
const View sheet(DesignUnits);

// The slopes from the sphere's centre to the contact circle's lower end and
// to the junction 2.
double ContactSlope() { return (P[ContactDown].z - AxisY) / (P[ContactDown].x - SphereX); }
double CutArcSlope() { return (P[Junction2].z - AxisY) / (P[Junction2].x - SphereX); }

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

// The cut circle's arc on the sphere, from 3'' over the right side to 2''.
void CutArc() { sheet.Arc({SphereX, AxisY}, CutRadius, -CutArcSlope(), CutArcSlope(), SecondToSecond); }
void Branches() {
    front.Path(UpperBranch);
    front.Path(LowerBranch);
}

// The leaders the names 2'' and 3'' stand on: from the junction to a bend
// LeaderBend left of the contact circle and LeaderRise beyond the junction
// (up for 2'', LeaderFall down for 3''), then on to LeaderEnd left of it.
constexpr double LeaderBend = 25, LeaderEnd = 40, LeaderRise = 30, LeaderFall = 35;
void CutLeaders() {
    const double x = P[ContactUp].x;
    sheet.Path(ThinPen(Black), {front.Stored(Junction2),
                                {x - LeaderBend, P[Junction2].z - LeaderRise},
                                {x - LeaderEnd, P[Junction2].z - LeaderRise}});
    sheet.Path({front.Stored(Junction3),
                {x - LeaderBend, P[Junction3].z + LeaderFall},
                {x - LeaderEnd, P[Junction3].z + LeaderFall}});
}
void ContactLine() {
    front.Line(ThinPen(DarkBlue), ContactUp, ContactDown);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ContactUp}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ContactDown}, 3);
}

// A point's name in a view, at 16.
void PointName(const View& v, int i, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    v.Labels(16, Times, Regular, {TableLabel{i, dx, dy, text}});
}
// The names 2'' and 3'' at the ends of their leaders, 1'' and 1'''.
void JunctionNames() {
    PointName(front, Point1, -18, 2, "1''");
    PointName(front, Junction2, -37, -47, "2''");
    PointName(front, Junction3, -37, 18, "3''");
}
void ProfileNameOf1() { PointName(profile, Point1, 12, -9, "1'''"); }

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
// The profile's names stand ProfileNameAcross right of their points.
constexpr double ProfileNameAcross = 7;
// The number of the upper point of parallel n (the lower one's is the next):
// 4 for the first parallel.
int UpperNumber(int n) { return 2 * n + 4; }
void ParallelFrontLabels(int n, bool isNew) {
    const ParallelLabelPlaces& l = ParallelLabels[n];
    char up[8], low[8];
    FormatText(up, "%i''", UpperNumber(n));
    FormatText(low, "%i''", UpperNumber(n) + 1);
    const double* u = isNew ? l.newUp : l.oldUp;
    const double* w = isNew ? l.newLow : l.oldLow;
    PointName(front, UpperPoint(n), u[0], u[1], up);
    PointName(front, LowerPoint(n), w[0], w[1], low);
}
void ParallelProfileLabels(int n) {
    const ParallelLabelPlaces& l = ParallelLabels[n];
    char up[8], low[8];
    FormatText(up, "%i'''", UpperNumber(n));
    FormatText(low, "%i'''", UpperNumber(n) + 1);
    PointName(profile, UpperPoint(n), ProfileNameAcross, l.profUp, up);
    PointName(profile, LowerPoint(n), ProfileNameAcross, l.profLow, low);
}

// The construction of parallel n: links, the parallel edge-on and in the
// profile view, its hollow ends.
void ParallelConstruction(int n, Pen circlePen) {
    const int up = UpperPoint(n), low = LowerPoint(n);
    const double rho = ParallelRadius(n), x = P[up].x;
    Select(EmeraldPen);
    LineBetweenViews(profile, up, front, up);
    LineBetweenViews(profile, low, front, low);
    sheet.Line(Pt{ProfileAxisX, AxisY - rho}, Pt{x, AxisY - rho});
    sheet.Line(Pt{ProfileAxisX, AxisY + rho}, Pt{x, AxisY + rho});
    sheet.Line(ThickPen(Purple), Pt{x, AxisY - rho}, Pt{x, AxisY + rho});
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {{x, AxisY - rho}});
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {{x, AxisY + rho}});
    sheet.Circle(circlePen, {ProfileAxisX, AxisY}, rho);
}
void ParallelDots(int n, bool inProfile) {
    front.Dots(ThinPen(Red), ColorBrush(Red), {UpperPoint(n), LowerPoint(n)}, 3);
    if (inProfile) profile.Dots(ThinPen(Red), ColorBrush(Red), {UpperPoint(n), LowerPoint(n)}, 3);
}
void JunctionDots() { front.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Junction2, Junction3}, 3); }

void AllPages(int last) {
    Text9_14Page1();
    Text9_14Page2();
    Text9_14Page3();
    if (last >= 4) Text9_14Page4();
}

void CentreLines() {
    Select(DashDotPen(Black));
    sheet.Line(Pt{CylinderLeftX - CentreLineRunOut, AxisY}, Pt{SphereX + SphereRadius + CentreLineRunOut, AxisY});
    sheet.Line(Pt{SphereX, AxisY - SphereRadius - CentreLineRunOut},
               Pt{SphereX, AxisY + SphereRadius + CentreLineRunOut});
    sheet.Line(Pt{ProfileAxisX - SphereRadius - CentreLineRunOut, AxisY},
               Pt{ProfileAxisX + CylinderRadius + CentreLineRunOut, AxisY});
    sheet.Line(Pt{ProfileAxisX, AxisY - SphereRadius - CentreLineRunOut},
               Pt{ProfileAxisX, AxisY + SphereRadius + CentreLineRunOut});
}

void DrawGivenSolid() {
    Select(ThickPen(DarkBlue));
    sheet.Arc({SphereX, AxisY}, SphereRadius, ContactSlope(), -ContactSlope(), SecondToSecond);
    sheet.Rectangle({CylinderLeftX, CylinderTopY}, {CylinderRightX, CylinderBottomY});
    sheet.Line(Pt{CylinderRightX, CylinderBottomY}, front.Stored(ContactDown));
    sheet.Line(Pt{CylinderRightX, CylinderTopY}, front.Stored(ContactUp));
    sheet.Circle({ProfileAxisX, AxisY}, CylinderRadius);
    sheet.Arc({ProfileAxisX, AxisY}, SphereRadius, ProfileArcSlope, -ProfileArcSlope, FirstToFirst);
    sheet.Line(Pt{ProfileAxisX + CylinderRadius, CutTopY}, Pt{ProfileAxisX + CylinderRadius, CutBottomY});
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
    sheet.Line(ThinPen(DarkBlue), Pt{40, 370}, Pt{510, 370});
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
    profile.Dots(ThinPen(Red), ColorBrush(Red), {Point1}, 3);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1}, 3);
    ProfileNameOf1();
    PointName(front, Point1, -18, 2, "1''");
    Text9_14Page2();
}

void CutCircle() {
    Select(EmeraldPen);
    const double profileX = ProfileAxisX + CylinderRadius;
    sheet.Line(Pt{profileX, CutTopY}, Pt{SphereX, CutTopY});
    sheet.Line(Pt{profileX, CutBottomY}, Pt{SphereX, CutBottomY});
    sheet.Circle(ThickPen(DarkBlue), {SphereX, AxisY}, CutRadius);
    Text9_14Page3();
}

void ContactArcAndJunctions() {
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ContactLine();
    CutLeaders();
    profile.Dots(ThinPen(Red), ColorBrush(Red), {Point1}, 3);
    JunctionDots();
    JunctionNames();
    ProfileNameOf1();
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
    JunctionNames();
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
    JunctionNames();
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
    front.Path(UpperBranch);
    const double a0 = std::atan2(P[Junction2].z - AxisY, P[Junction2].x - SphereX);
    const double a1 = std::atan2(P[Junction3].z - AxisY, P[Junction3].x - SphereX);
    for (int i = 1; i < CutArcSteps; ++i) {
        const double a = a0 + (a1 - a0) * i / CutArcSteps;
        sheet.PathTo(Pt{SphereX + CutRadius * std::cos(a), AxisY + CutRadius * std::sin(a)});
    }
    for (int e = BranchSamples + 1; e >= 0; --e) front.PathTo(LowerBranch(e));
    CloseClipFigure();
    ClipToPath();
    FillClipRegion();
    for (int i = 0; i < HatchLines; ++i) sheet.Line(Pt{HatchSpacing * i, 0}, Pt{HatchSpacing * i - HatchLean, 600});
    RemoveClip();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    CentreLines();
}

// clang-format off
constexpr StepRoutine Opening[] = {Given, PointOne, CutCircle, ContactArcAndJunctions, FirstParallel};
constexpr StepRoutine EachLaterParallel[] = {NextParallel};
constexpr StepRoutine Closing[] = {SectionBranches, Section, HatchedSection};
constexpr auto Steps = StepsWithRepeatedGroup<ParallelCount - 1>(Opening, EachLaterParallel, Closing);
// clang-format on

}  // namespace

void Illustration9_14() { RunStep(Steps); }
