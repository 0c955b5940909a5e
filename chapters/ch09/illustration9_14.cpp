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

// The point table, device pixels (tx the frontal view's x, tz the upper
// point and ty the lower one of a pair): the junctions 2'' and 3'' where
// the cone's contact circle meets the cut circle; the slots 3 to 7 of the
// five parallels' points; the point being traced along the hyperbola.
enum : int { Junction = 0, Slot3 = 3, Slot7 = 7, Traced = 10 };

// The solid, device pixels, on the axis OriginY: the sphere about SphereX;
// the cylinder from CylinderLeftX to CylinderRightX between CylinderTopY and
// CylinderBottomY, its radius also the cutting plane's distance from the
// axis; the cone from the cylinder's end to the circle where it touches the
// sphere (x ContactX, between ContactTopY and ContactBottomY, at slope
// ContactSlope from the sphere's centre), its upper outline's slope.  The
// plane cuts the sphere in the circle of CutRadius (from CutTopY to
// CutBottomY in the profile view, whose axis is at ProfileAxisX).
double SphereX, SphereRadius, CylinderRadius, CylinderLeftX, CylinderRightX, CylinderTopY, CylinderBottomY;
double ContactX, ContactTopY, ContactBottomY, ContactSlope, ConeOutlineSlope;
double CutRadius, CutTopY, CutBottomY, ProfileAxisX;
// The slopes that end the profile view's sphere arc and the cut circle's
// arc in the front view.
double ProfileArcSlope, CutArcSlope;

// The radius of the parallel of each table slot 3-7.
double Rho[8];
const double Fractions[5] = {0.08, 0.25, 0.5, 0.75, 1.1};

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
void CutArc() { DrawCircleArcBetweenSlopes(SphereX, OriginY, CutRadius, -CutArcSlope, CutArcSlope, SecondToSecond); }
// The hyperbola's branches above and below the axis, from 1'' to 2'' and to
// 3'', whole device pixels.
POINT UpperBranch[202], LowerBranch[202];
void Branches() {
    DrawPointPath(UpperBranch);
    DrawPointPath(LowerBranch);
}

void CutLeaders() {
    Select(ThinPen(Black));
    Path({{tx[Junction], tz[Junction]},
          {ContactX - 25 * ScaleX, tz[Junction] - 30 * ScaleY},
          {ContactX - 40 * ScaleX, tz[Junction] - 30 * ScaleY}});
    Path({{tx[Junction], ty[Junction]},
          {ContactX - 25 * ScaleX, ty[Junction] + 35 * ScaleY},
          {ContactX - 40 * ScaleX, ty[Junction] + 35 * ScaleY}});
}
void ContactLine() {
    Line(ThinPen(DarkBlue), ContactX, ContactTopY, ContactX, ContactBottomY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{ContactX, ContactTopY}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{ContactX, ContactBottomY}}, FloatScaled{3});
}

void PointLabel14(double x, double y, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {{x, y, dx, dy, text}});
}
void FixedLabels() {
    PointLabel14(CylinderRightX, OriginY, -18, 2, "1''");
    PointLabel14(ContactX, tz[Junction], -37, -47, "2''");
    PointLabel14(ContactX, ty[Junction], -37, 18, "3''");
}

// The labels of the points of slot k (3-7): front-view labels where they
// stand when the slot is new or at later steps, and the profile labels.
struct SlotLabels {
    double newUp[2], newLow[2], oldUp[2], oldLow[2], profUp, profLow;
};
// clang-format off
const SlotLabels Labels[5] = {
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 3}, {-8, -18}, {-8, 4}, -9, -9},
    {{5, -17}, {5, 2}, {-8, -18}, {-8, 3}, -9, -9},
    {{5, -16}, {5, 1}, {-8, 3}, {-8, -18}, -9, -7},
    {{5, 3}, {5, -17}, {-8, 3}, {-8, -18}, -10, -5},
};
// clang-format on
void SlotFrontLabels(int k, bool isNew) {
    const SlotLabels& l = Labels[k - Slot3];
    char up[8], low[8];
    FormatText(up, "%i''", 2 * k - 2);
    FormatText(low, "%i''", 2 * k - 1);
    const double* u = isNew ? l.newUp : l.oldUp;
    const double* w = isNew ? l.newLow : l.oldLow;
    PointLabel14(tx[k], tz[k], u[0], u[1], up);
    PointLabel14(tx[k], ty[k], w[0], w[1], low);
}
void SlotProfileLabels(int k) {
    const SlotLabels& l = Labels[k - Slot3];
    char up[8], low[8];
    FormatText(up, "%i'''", 2 * k - 2);
    FormatText(low, "%i'''", 2 * k - 1);
    PointLabel14(ProfileX() + 7 * ScaleX, tz[k], 0, l.profUp, up);
    PointLabel14(ProfileX() + 7 * ScaleX, ty[k], 0, l.profLow, low);
}

// The parallel of radius rho: its point on the cone's upper outline, and
// the half-chord the plane cuts from it, into slot k.
void ParallelPoints(int k, double rho) {
    const Pt onUpperOutline = IntersectLines({CylinderRightX, CylinderTopY}, ConeOutlineSlope,
                                             {ProfileAxisX, OriginY - rho}, 0);
    const double eta = ClampedRoot(rho * rho - CylinderRadius * CylinderRadius);
    tx[k] = onUpperOutline.x;
    tz[k] = OriginY - eta;
    ty[k] = OriginY + eta;
}

// The construction of the parallel of slot k: links, the parallel edge-on
// and in the profile view, its hollow ends.
void ParallelConstruction(int k, Pen circlePen) {
    const double rho = Rho[k];
    Select(EmeraldPen);
    DrawLine(ProfileX(), tz[k], tx[k], tz[k]);
    DrawLine(ProfileX(), ty[k], tx[k], ty[k]);
    DrawLine(ProfileAxisX, OriginY - rho, tx[k], OriginY - rho);
    DrawLine(ProfileAxisX, OriginY + rho, tx[k], OriginY + rho);
    Line(ThickPen(Purple), tx[k], OriginY - rho, tx[k], OriginY + rho);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], OriginY - rho}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], OriginY + rho}}, FloatScaled{3});
    Select(circlePen);
    EllipseOutline({ProfileAxisX, OriginY}, rho);
}
void SlotDots(int k, bool profile) {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[k], tz[k]}, {tx[k], ty[k]}}, FloatScaled{3});
    if (profile) {
        Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), tz[k]}, {ProfileX(), ty[k]}}, FloatScaled{3});
    }
}
void JunctionDots() {
    Dots(ThinPen(Red), ColorBrush(Red),
         {{CylinderRightX, OriginY}, {tx[Junction], tz[Junction]}, {tx[Junction], ty[Junction]}}, FloatScaled{3});
}

void AllPages(int last) {
    Text9_14Page1();
    Text9_14Page2();
    Text9_14Page3();
    if (last >= 4) Text9_14Page4();
}

void DrawGivenSolid() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(SphereX, OriginY, SphereRadius, ContactSlope, -ContactSlope, SecondToSecond);
    DrawRectangle(Trunc(CylinderLeftX), Trunc(CylinderTopY), Trunc(CylinderRightX), Trunc(CylinderBottomY));
    DrawLine(CylinderRightX, CylinderBottomY, ContactX, ContactTopY);
    DrawLine(CylinderRightX, CylinderTopY, ContactX, ContactBottomY);
    EllipseOutline({ProfileAxisX, OriginY}, CylinderRadius);
    DrawCircleArcBetweenSlopes(ProfileAxisX, OriginY, SphereRadius, ProfileArcSlope, -ProfileArcSlope, FirstToFirst);
    DrawLine(ProfileX(), CutTopY, ProfileX(), CutBottomY);
    Select(DashDotPen(Black));
    DrawLine(CylinderLeftX - 10 * ScaleX, OriginY, SphereX + SphereRadius + 10 * ScaleX, OriginY);
    DrawLine(SphereX, OriginY - SphereRadius - 10 * ScaleY, SphereX, OriginY + SphereRadius + 10 * ScaleY);
    DrawLine(ProfileAxisX - SphereRadius - 10 * ScaleX, OriginY, ProfileAxisX + CylinderRadius + 10 * ScaleX, OriginY);
    DrawLine(ProfileAxisX, OriginY - SphereRadius - 10 * ScaleY, ProfileAxisX, OriginY + SphereRadius + 10 * ScaleY);
}


constexpr HeightRule Body = FixedHeight(22);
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
    Line(ThinPen(DarkBlue), 40 * ScaleX, 370 * ScaleY, 510 * ScaleX, 370 * ScaleY);
}
void Text9_14Page3() { PrintPage(Page3); }
void Text9_14Page4() { PrintPage(Page4); }

namespace {

void Given() {
    SetCaption("    9.14  Построить  фронтальную  проекцию  среза");
    OriginY = 180 * ScaleY;
    SphereX = 400 * ScaleX;
    SphereRadius = 95 * ScaleY;
    CylinderRadius = SphereRadius * 0.5;
    CylinderLeftX = SphereX - 3.6 * SphereRadius;
    CylinderRightX = CylinderLeftX + CylinderRadius;
    CylinderTopY = OriginY - CylinderRadius;
    CylinderBottomY = OriginY + CylinderRadius;
    const Crossings tangents = EllipseTangentsFromPoint(SphereX, OriginY, SphereRadius, SphereRadius, CylinderRightX,
                                                        CylinderBottomY);
    ContactX = tangents.a.x;
    ContactTopY = tangents.a.y;
    ContactBottomY = 2 * OriginY - ContactTopY;
    ContactSlope = (ContactTopY - OriginY) / (ContactX - SphereX);
    ProfileAxisX = SphereX + 2.8 * SphereRadius;
    CutRadius = std::sqrt(SphereRadius * SphereRadius - CylinderRadius * CylinderRadius);
    CutTopY = OriginY - CutRadius;
    CutBottomY = OriginY + CutRadius;
    ProfileArcSlope = (CutTopY - OriginY) / CylinderRadius;
    DrawGivenSolid();
    Text9_14Page1();
}

void PointOne() {
    Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), OriginY}, {CylinderRightX, OriginY}}, FloatScaled{3});
    PointLabel14(ProfileX(), OriginY, 12, -9, "1'''");
    PointLabel14(CylinderRightX, OriginY, -18, 2, "1''");
    Text9_14Page2();
}

void CutCircle() {
    Select(EmeraldPen);
    DrawLine(ProfileX(), CutTopY, SphereX, CutTopY);
    DrawLine(ProfileX(), CutBottomY, SphereX, CutBottomY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({SphereX, OriginY}, CutRadius);
    Text9_14Page3();
}

void ContactArcAndJunctions() {
    tx[Junction] = ContactX;
    tz[Junction] = OriginY - ClampedRoot(CutRadius * CutRadius - (SphereX - ContactX) * (SphereX - ContactX));
    ty[Junction] = 2 * OriginY - tz[Junction];
    CutArcSlope = (tz[Junction] - OriginY) / (tx[Junction] - SphereX);
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ContactLine();
    CutLeaders();
    Dots(ThinPen(Red), ColorBrush(Red), {{ProfileX(), OriginY}}, FloatScaled{3});
    JunctionDots();
    FixedLabels();
    PointLabel14(ProfileX(), OriginY, 12, -9, "1'''");
    AllPages(3);
}

void FirstParallel() {
    ConeOutlineSlope = (ContactBottomY - CylinderTopY) / (ContactX - CylinderRightX);
    Rho[Slot3] = CylinderRadius + Fractions[0] * (CutRadius - CylinderRadius);
    ParallelPoints(Slot3, Rho[Slot3]);
    ParallelConstruction(Slot3, ThinPen(Purple));
    SlotDots(Slot3, true);
    SlotFrontLabels(Slot3, true);
    SlotProfileLabels(Slot3);
    Text9_14Page4();
}

// Steps 5 to 8: the parallel k = step - 1, the construction drawn again.
void NextParallel() {
    const int s = StepIndex;
    const int k = s - 1;
    Rho[k] = CylinderRadius + Fractions[k - Slot3] * (CutRadius - CylinderRadius);
    ParallelPoints(k, Rho[k]);
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    ParallelConstruction(k, ThickPen(Purple));
    CutLeaders();
    ContactLine();
    SlotDots(k, true);
    for (int j = k - 1; j >= Slot3; --j) SlotDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = Slot3; j < k; ++j) SlotFrontLabels(j, false);
    SlotFrontLabels(k, true);
    SlotProfileLabels(k);
    AllPages(4);
}

void SectionBranches() {
    const double rhoStep = 0.005 * (CutRadius - CylinderRadius);
    double rho = CylinderRadius + rhoStep;
    for (int i = 0; i <= 200; ++i) {
        ParallelPoints(Traced, rho);
        UpperBranch[i + 1] = {Trunc(tx[Traced]), Trunc(tz[Traced])};
        LowerBranch[i + 1] = {Trunc(tx[Traced]), Trunc(ty[Traced])};
        rho += rhoStep;
    }
    UpperBranch[0] = LowerBranch[0] = {Trunc(CylinderRightX), Trunc(OriginY)};
    UpperBranch[201] = {Trunc(tx[Junction]), Trunc(tz[Junction])};
    LowerBranch[201] = {Trunc(tx[Junction]), Trunc(ty[Junction])};
    ClearScreen();
    DrawGivenSolid();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    CutLeaders();
    ContactLine();
    for (int j = Slot7; j >= Slot3; --j) SlotDots(j, false);
    JunctionDots();
    FixedLabels();
    for (int j = Slot3; j <= Slot7; ++j) SlotFrontLabels(j, false);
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
    DrawPointPath(UpperBranch);
    const double a0 = std::atan2(tz[Junction] - OriginY, tx[Junction] - SphereX);
    const double a1 = std::atan2(ty[Junction] - OriginY, tx[Junction] - SphereX);
    for (int i = 1; i < 60; ++i) {
        const double a = a0 + (a1 - a0) * i / 60;
        PathTo({SphereX + CutRadius * std::cos(a), OriginY + CutRadius * std::sin(a)});
    }
    for (int e = 201; e >= 0; --e) PathTo(PixelPt(LowerBranch[e].x, LowerBranch[e].y));
    CloseClipFigure();
    ClipToPath();
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    for (int i = 0; i <= 99; ++i) DrawLine(13 * i * ScaleX, 0, 13 * i * ScaleX - 200 * ScaleX, ScreenHeight);
    RemoveClip();
    Select(ThickPen(DarkBlue));
    CutArc();
    Branches();
    Select(DashDotPen(Black));
    DrawLine(CylinderLeftX - 10 * ScaleX, OriginY, SphereX + SphereRadius + 10 * ScaleX, OriginY);
    DrawLine(SphereX, OriginY - SphereRadius - 10 * ScaleY, SphereX, OriginY + SphereRadius + 10 * ScaleY);
    DrawLine(ProfileAxisX - SphereRadius - 10 * ScaleX, OriginY, ProfileAxisX + CylinderRadius + 10 * ScaleX, OriginY);
    DrawLine(ProfileAxisX, OriginY - SphereRadius - 10 * ScaleY, ProfileAxisX, OriginY + SphereRadius + 10 * ScaleY);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PointOne, CutCircle, ContactArcAndJunctions, FirstParallel, NextParallel, NextParallel,
    NextParallel, NextParallel, SectionBranches, Section, HatchedSection,
};
// clang-format on

}  // namespace

void Illustration9_14() { RunStep(Steps); }
