// Illustration 9.5: a curve k meets a cylindroid given by two directing
// curves m and n and a horizontal plane of parallelism, so that its
// generators are horizontal lines.  k is enclosed in its frontal-projecting
// cylinder, whose line of intersection with the cylindroid is built point
// by point on the generators; its crossings with k' give A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The point table, design units (X in both views, Y in the horizontal view,
// Z in the frontal one): the eleven generators' ends on n (N0..N10) and on m
// (M0..M10); the points Cut0..Cut10 where the cylinder through k meets them;
// A and B; the point of k' below Cut0 and the point of k found on
// generator 4.
// The curve where the cylinder through k meets the cylindroid, in the
// horizontal view: the points Cut0..Cut10 at their whole device pixels.
POINT CutCurve[11];
enum : int {
    N0,
    N10 = N0 + 10,
    M0,
    M10 = M0 + 10,
    Cut0,
    Cut10 = Cut0 + 10,
    A,
    B,
    KAtCut0,
    KOnGenerator4,
    PointCount,
};
CheckedArray<double, PointCount> X{}, Y{}, Z{};
// Both views share one scale: the entries and the curves are drawn through
// this drawing, the frontal view's points as free design points (X, Z).
const Drawing d(DesignUnits, X, Y);
// The projection axis's height and its right end.
constexpr double AxisY = 275, AxisRight = 480;

// The directing curves, design units: n and m are arcs of ellipses whose
// frontal views are centred at height CurvesFrontY and horizontal ones at
// CurvesPlanY; n about x NCentreX, m about MCentreX (its frontal view
// 20 units further left and lower), each view with its own semi-axes.
double CurvesFrontY, CurvesPlanY, NCentreX, MCentreX;
double NFrontA, NFrontB, NPlanA, NPlanB, MFrontA, MFrontB, MPlanA, MPlanB;
// The curve k: k'' an arc of the ellipse about (KFrontX, KFrontY), k' one
// about (KPlanX, KPlanY) of horizontal semi-axis KPlanA.  Where A'' and B''
// divide k'' into its visible and hidden parts (the slopes from its centre
// to them), and likewise A' and B' on k'.
double KFrontX, KFrontY, KFrontA, KFrontB, KPlanX, KPlanY, KPlanA;
double KFrontToA, KFrontToB, KPlanToA, KPlanToB;

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {513, 40, "с  цилиндроидом,  заданным"},
    {513, 60, "направляющими  кривыми  ли-"},
    {513, 120, "щие  –  горизонтальные  прямые."},
};
const TextLine Page2Lines[] = {
    {546, 165, "ецирующий  цилиндр.  Линию"},
    {546, 185, "его  пересечения  с  цилиндро-"},
    {546, 205, "идом  строят  по  образующим"},
    {546, 225, "цилиндроида."},
};
const TextLine Page3Lines[] = {
    {550, 247, "Точки,  в  которых  эта  линия"},
    {546, 307, "цилиндроидом."},
};
const TextLine Page4Lines[] = {
    {546, 349, "плоскостях  проекций  нахо-"},
    {546, 369, "дят  по  конкурирующим  точ-"},
    {546, 389, "кам  в  местах  пересечения."},
};

// The lines that name the curves: each blue letter two blanks after the
// ink of the words before it, the words after it two blanks after its ink,
// as the pages space their words; the index of the plane close after its
// letter.
constexpr SetFont CurveLetter = {FixedHeight(23), Times, Italic};
constexpr SetFont PlaneLetter = {FixedHeight(24), Symbol, Regular};
constexpr SetFont PlaneIndex = {FixedHeight(18), Times, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {530, 530, 20, BlackText, {{RunFont::Body, 0, "Найти  точки  встречи  кривой"},
                               {CurveLetter, 8, "k", -2, BlueText}}},
    {513, 513, 80, BlackText, {{RunFont::Body, 0, "ниями"},
                               {CurveLetter, 8, "m", -2, BlueText},
                               {RunFont::Body, 8, "и"},
                               {CurveLetter, 8, "n", -2, BlueText},
                               {RunFont::Body, 8, "и плоскостью парал-"}}},
    {513, 513, 100, BlackText, {{RunFont::Body, 0, "лелизма"},
                                {PlaneLetter, 8, "P", -4, BlueText},
                                {PlaneIndex, 0.5, "1", 7, BlueText},
                                {RunFont::Body, 1, ".  Его  образую-"}}},
};
const SetLine Page2Named[] = {
    {550, 550, 145, BlackText, {{RunFont::Body, 0, "заключим  кривую"},
                                {CurveLetter, 8, "k", -2, BlueText},
                                {RunFont::Body, 8, "в  про-"}}},
};
const SetLine Page3Named[] = {
    {546, 546, 267, BlackText, {{RunFont::Body, 0, "сечёт  кривую"},
                                {CurveLetter, 8, "k", -2, BlueText},
                                {RunFont::Body, 1, ",  и  есть"}}},
    {546, 546, 287, BlackText, {{RunFont::Body, 0, "точки  встречи  кривой"},
                                {CurveLetter, 8, "k", -2, BlueText},
                                {RunFont::Body, 8, "с"}}},
};
const SetLine Page4Named[] = {
    {550, 550, 329, BlackText, {{RunFont::Body, 0, "видимость  кривой"},
                                {CurveLetter, 8, "k", -2, BlueText},
                                {RunFont::Body, 8, "на"}}},
};
// clang-format on

// Each page's body and its lines that name the curves; the blue item
// numbers stand before the pages at the float product of the scale.  Each
// page leaves blue selected, the colour of the labels drawn after it.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1Named};
MORLIN_PAGE("9.5", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page2Named};
MORLIN_PAGE("9.5", Page2);
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page3Named};
MORLIN_PAGE("9.5", Page3);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page4Named};
MORLIN_PAGE("9.5", Page4);

void ItemNumber(double y, const char* text) {
    SelectTextColour(BlueText);
    const Pt at = d.At(Pt{528, y});
    PrintPiece({PageBody.Height(), Times, Regular}, at.x, at.y, text);
}

// --------------------------------------------------------------- curves
void ArcN2() { d.EllipseArc(Pt{NCentreX, CurvesFrontY}, NFrontA, NFrontB, -100, 0.12, FirstToFirst); }
void ArcN1() { d.EllipseArc(Pt{NCentreX, CurvesPlanY}, NPlanA, NPlanB, -0.45, -19, SecondToSecond); }
void ArcM2() { d.EllipseArc(Pt{MCentreX - 20, CurvesFrontY + 20}, MFrontA, MFrontB, -0.38, -7.5, FirstToFirst); }
void ArcM1() { d.EllipseArc(Pt{MCentreX, CurvesPlanY}, MPlanA, MPlanB, 20, 0.5, SecondToSecond); }
void ArcK2(double k1, double k2, int which) { d.EllipseArc(Pt{KFrontX, KFrontY}, KFrontA, KFrontB, k1, k2, which); }
void ArcK1(double k1, double k2, int which) { d.EllipseArc(Pt{KPlanX, KPlanY}, KPlanA, 93, k1, k2, which); }
void DirectingCurves(Pen pen) {
    Select(pen);
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

// A half-chord, nought where rounding leaves the radicand below zero.
// k'' above its centre at x.
double K2At(double x) { return KFrontY - (KFrontB / KFrontA) * HalfChordAt(KFrontA, x - KFrontX); }

// The views the eleven generators are drawn in.
enum class GeneratorViews { Front, Plan, Both };
// The eleven generators in the views named (pen 185).
void CylindroidGenerators(GeneratorViews views) {
    const bool frontal = views != GeneratorViews::Plan, horizontal = views != GeneratorViews::Front;
    Select(ThinPen(DarkBlue));
    for (int i = 0; i <= 10; ++i) {
        if (frontal) d.Line(Pt{X[N0 + i], Z[N0 + i]}, Pt{X[M0 + i], Z[M0 + i]});
        if (horizontal) d.Line(Pt{X[N0 + i], Y[N0 + i]}, Pt{X[M0 + i], Y[M0 + i]});
    }
}
// Dots at the generators' ends in both views, in the pen in force.
void CylindroidGeneratorEnds() {
    Select(ColorBrush(White));
    for (int i = N0; i <= M10; ++i) {
        d.Dots({Pt{X[i], Z[i]}}, 3);
        d.Dots({Pt{X[i], Y[i]}}, 3);
    }
}

// The given figure after a white line crossed it: axis, curves, generators.
void RedrawBase(Pen kPen2, Pen kPen1) {
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(kPen1);
    ArcK1(10, 0, 0);
    Select(kPen2);
    ArcK2(6.75, 0, 1);
}

void LabelsOfCurves() {
    SelectTextColour(BlackText);
    d.Labels(24, Times, Italic,
             {FreeLabel{{0, 0}, 85, 40, "n''"},
              {{0, 0}, 75, 460, "n'"},
              {{0, 0}, 428, 40, "m''"},
              {{0, 0}, 430, 500, "m'"}});
}
void LabelsOfCurveK() {
    SelectTextColour(BlackText);
    d.Labels(24, Times, Italic, {FreeLabel{{0, 0}, 310, 0, "k''"}, {{0, 0}, 223, 285, "k'"}});
}
void MeetingLabels() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {FreeLabel{{X[A], Y[A]}, -15, 3, "A'"},
              {{X[B], Y[B]}, 7, -10, "B'"},
              {{X[A], Z[A]}, 5, -3, "A''"},
              {{X[B], Z[B]}, 7, -6, "B''"}});
}
// The meeting points, A'' one unit lower when shifted.
void MeetingDots(bool shifted) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Y[A]}}, 3);
    d.Dots({Pt{X[B], Y[B]}}, 3);
    d.Dots({Pt{X[A], Z[A] + (shifted ? 1 : 0)}}, 3);
    d.Dots({Pt{X[B], Z[B]}}, 3);
}

// The visible and hidden parts of k'' and of k' once visibility is found.
void KFrontalParts() {
    Select(ThickPen(DarkBlue));
    ArcK2(KFrontToA, KFrontToB, 0);
    Select(DashedPen(Blue));
    ArcK2(KFrontToB, 0, 1);
    ArcK2(6.75, KFrontToA, 0);
}
void KHorizontalParts() {
    Select(ThickPen(DarkBlue));
    ArcK1(KPlanToA, 0, 2);
    ArcK1(10, KPlanToB, 0);
    Select(DashedPen(Blue));
    ArcK1(KPlanToB, KPlanToA, 1);
}

}  // namespace

void Text9_5Page1() { PrintPage(Page1); }

void Text9_5Page2() {
    if (TextHidden) return;
    ItemNumber(145, "1)");
    PrintPage(Page2);
}

void Text9_5Page3() {
    if (TextHidden) return;
    ItemNumber(247, "2)");
    PrintPage(Page3);
}

void Text9_5Page4() {
    if (TextHidden) return;
    ItemNumber(329, "3)");
    PrintPage(Page4);
}

namespace {

void GivenCylindroidAndCurve() {
    SetCaption("    9.5  Кривая  и  цилиндроид");
    const double deg = Pi / 180;
    NCentreX = 201;
    CurvesFrontY = 298;
    NFrontA = 175;
    NFrontB = 275;
    CurvesPlanY = 221;
    NPlanA = 185;
    NPlanB = 285;
    MCentreX = 352;
    MFrontA = 145;
    MFrontB = 312;
    MPlanA = 125;
    MPlanB = 332;
    KFrontX = 390;
    KFrontY = 270;
    KFrontA = 270;
    KFrontB = 258;
    KPlanY = 401;
    const double kLeftX = KFrontX - KFrontA;
    KPlanA = 0.5 * (KFrontX + std::cos(102 * deg) * KFrontA - kLeftX) + 15;
    KPlanX = kLeftX + KPlanA;
    // Eleven horizontal generators, evenly spaced between two points of n''.
    const double firstY = CurvesFrontY - std::sin(96 * deg) * NFrontB;
    const double lastY = CurvesFrontY - std::sin(170 * deg) * NFrontB;
    const double spacing = 0.1 * (lastY - firstY);
    for (int i = 0; i <= 10; ++i) {
        const double y = firstY + i * spacing;
        const Crossings nAtLevel = IntersectLineEllipse(NCentreX, CurvesFrontY, NFrontA, NFrontB, 0, y, 0);
        X[N0 + i] = nAtLevel.b.x;
        Z[N0 + i] = y;
        const Crossings mAtLevel = IntersectLineEllipse(MCentreX - 20, CurvesFrontY + 20, MFrontA, MFrontB, 0, y, 0);
        X[M0 + i] = mAtLevel.a.x;
        Z[M0 + i] = y;
        Y[N0 + i] = CurvesPlanY + (NPlanB / NPlanA) * HalfChordAt(NPlanA, X[N0 + i] - NCentreX);
        Y[M0 + i] = CurvesPlanY + (MPlanB / MPlanA) * HalfChordAt(MPlanA, X[M0 + i] - MCentreX);
    }
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (int i = N0; i <= M10; ++i) d.Line(Pt{X[i], Z[i]}, Pt{X[i], Y[i]});
    for (int i = N0; i <= M10; ++i) {
        d.Dots({Pt{X[i], Z[i]}}, 3);
        d.Dots({Pt{X[i], Y[i]}}, 3);
    }
    LabelsOfCurves();
    Text9_5Page1();
}

void GeneratorLinksErased() {
    Select(ThinPen(White));
    for (int i = N0; i <= M10; ++i) d.Line(Pt{X[i], Z[i]}, Pt{X[i], Y[i]});
    for (int i = N0; i <= M10; ++i) {
        d.Dots({Pt{X[i], Z[i]}}, 3);
        d.Dots({Pt{X[i], Y[i]}}, 3);
    }
    // The white lines cut the axis and the generators: both are drawn again.
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (int i = N0; i <= M10; ++i) {
        d.Dots({Pt{X[i], Z[i]}}, 3);
        d.Dots({Pt{X[i], Y[i]}}, 3);
    }
    LabelsOfCurves();
}

void CurveK() {
    Select(ThickPen(Violet));
    ArcK2(6.75, 0, 1);
    ArcK1(10, 0, 0);
    LabelsOfCurveK();
}

void ProjectingCylinderOfK() {
    Select(ThickPen(DarkRed));
    ArcK2(6.75, 0, 1);
    Text9_5Page2();
}

void CylinderMeetsGenerators() {
    for (int i = 0; i <= 10; ++i) {
        const int j = Cut0 + i;
        const Crossings kAtLevel = IntersectLineEllipse(KFrontX, KFrontY, KFrontA, KFrontB, 0, Z[N0 + i], 0);
        X[j] = kAtLevel.b.x + 1;
        Z[j] = kAtLevel.b.y;
        const double generatorSlope = (Y[N0 + i] - Y[M0 + i]) / (X[N0 + i] - X[M0 + i]);
        Y[j] = Y[N0 + i] + generatorSlope * (X[j] - X[N0 + i]);
        CutCurve[i] = d.PixelPoint({X[j], Y[j]});
    }
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) d.Dots({Pt{X[j], Z[j]}}, 3);
}

void CutPointLinks() {
    for (int j = Cut0; j <= Cut10; ++j) {
        d.Line(ThinPen(DarkGreen), Pt{X[j], Z[j]}, Pt{X[j], Y[j]});
        Select(ThinPen(Red));
        d.Dots({Pt{X[j], Z[j]}}, 3);
        d.Dots({Pt{X[j], Y[j]}}, 3);
    }
}

void CutCurvePlan() {
    Select(ThickPen(DarkRed));
    DrawPointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) d.Dots({Pt{X[j], Y[j]}}, 3);
}

// What a wiped link crossed, drawn again: the base, the curve CutCurve
// (ThickPen(DarkRed)) and the points 25 to 35 in both views (ThinPen(Red)).
void RedrawAfterWipe() {
    RedrawBase(ThickPen(DarkRed), ThickPen(Violet));
    Select(ThickPen(DarkRed));
    DrawPointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) {
        d.Dots({Pt{X[j], Z[j]}}, 3);
        d.Dots({Pt{X[j], Y[j]}}, 3);
    }
}

void CutLinksErased() {
    Select(ThinPen(White));
    for (int j = Cut0; j <= Cut10; ++j) d.Line(Pt{X[j], Z[j]}, Pt{X[j], Y[j]});
    RedrawAfterWipe();
    Text9_5Page3();
}

void PointsAAndBPlan() {
    const double chordA = (Y[Cut0 + 2] - Y[Cut0 + 1]) / (X[Cut0 + 2] - X[Cut0 + 1]);
    const double chordB = (Y[Cut0 + 7] - Y[Cut0 + 8]) / (X[Cut0 + 7] - X[Cut0 + 8]);
    const Crossings aOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, X[Cut0 + 2], Y[Cut0 + 2], chordA);
    X[A] = aOnBase.b.x;
    Y[A] = aOnBase.b.y;
    const Crossings bOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, X[Cut0 + 7], Y[Cut0 + 7], chordB);
    X[B] = bOnBase.a.x;
    Y[B] = bOnBase.a.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Y[A]}}, 3);
    d.Dots({Pt{X[B], Y[B]}}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{{X[A], Y[A]}, -15, 3, "A'"}, {{X[B], Y[B]}, 7, -10, "B'"}});
}

void PointsAAndBFront() {
    Z[A] = K2At(X[A]);
    Z[B] = K2At(X[B]);
    Select(ThinPen(DarkGreen));
    d.Line(Pt{X[A], Z[A]}, Pt{X[A], Y[A]});
    d.Line(Pt{X[B], Z[B]}, Pt{X[B], Y[B]});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Z[A] + 1}}, 3);
    d.Dots({Pt{X[B], Z[B]}}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{{X[A], Z[A]}, 5, -3, "A''"}, {{X[B], Z[B]}, 7, -6, "B''"}});
}

void MeetingPointsShown() {
    Select(ThinPen(White));
    d.Line(Pt{X[A], Z[A]}, Pt{X[A], Y[A]});
    d.Line(Pt{X[B], Z[B]}, Pt{X[B], Y[B]});
    RedrawAfterWipe();
    MeetingDots(false);
    MeetingLabels();
    Text9_5Page4();
}

void CleanDrawing() {
    ClearUpToPage(500, 0);
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(Violet));
    ArcK2(6.75, 0, 1);
    ArcK1(10, 0, 0);
    CylindroidGenerators(GeneratorViews::Both);
    CylindroidGeneratorEnds();
    MeetingDots(true);
    MeetingLabels();
    LabelsOfCurves();
    LabelsOfCurveK();
}

void VisibilityPointPlan() {
    Y[KAtCut0] = KPlanY + (93 / KPlanA) * HalfChordAt(KPlanA, X[Cut0] - KPlanX);
    d.Line(ThinPen(Green), Pt{X[Cut0], Z[Cut0]}, Pt{X[Cut0], Y[Cut0]});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{X[Cut0], Z[Cut0]}}, 3);
    d.Dots({Pt{X[Cut0], Y[Cut0]}}, 3);
    d.Dots({Pt{X[Cut0], Y[KAtCut0]}}, 3);
}

void VisibilityFront() {
    KFrontToA = (Z[A] - KFrontY) / (X[A] - KFrontX);
    KFrontToB = (Z[B] - KFrontY) / (X[B] - KFrontX);
    Select(ThickPen(White));
    ArcK2(6.75, 0, 1);
    // The white arc cut the frontal generators and the directing curves.
    CylindroidGenerators(GeneratorViews::Front);
    Select(ThickPen(Violet));
    ArcN2();
    ArcM2();
    KFrontalParts();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{X[Cut0], Z[Cut0]}}, 3);
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Z[A]}}, 3);
    d.Dots({Pt{X[B], Z[B]}}, 3);
    MeetingLabels();
}

// The axis and the directing curves n and m in both views (ThickPen(Violet)),
// drawn again where a wipe crossed them.
void AxisAndDirectingCurves() {
    d.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(Violet));
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

void FrontRedrawn() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dots({Pt{X[Cut0], Z[Cut0]}}, 3);
    d.Dots({Pt{X[Cut0], Y[Cut0]}}, 3);
    d.Dots({Pt{X[Cut0], Y[KAtCut0]}}, 3);
    d.Line(Pt{X[Cut0], Z[Cut0]}, Pt{X[Cut0], Y[Cut0]});
    AxisAndDirectingCurves();
    KFrontalParts();
    Select(ThickPen(DarkBlue));
    ArcK1(10, 0, 0);
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Y[A]}}, 3);
    d.Dots({Pt{X[B], Y[B]}}, 3);
    d.Dots({Pt{X[A], Z[A]}}, 3);
    d.Dots({Pt{X[B], Z[B]}}, 3);
}

void VisibilityOnGenerator4() {
    const double generatorSlope = (Y[N0 + 4] - Y[M0 + 4]) / (X[N0 + 4] - X[M0 + 4]);
    const Crossings kOnGenerator4Crossings = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, X[N0 + 4], Y[N0 + 4],
                                                                  generatorSlope);
    X[KOnGenerator4] = kOnGenerator4Crossings.b.x;
    Y[KOnGenerator4] = kOnGenerator4Crossings.b.y;
    Z[KOnGenerator4] = K2At(X[KOnGenerator4]);
    d.Line(ThinPen(Green), Pt{X[KOnGenerator4], Z[KOnGenerator4]}, Pt{X[KOnGenerator4], Y[KOnGenerator4]});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{X[KOnGenerator4], Z[KOnGenerator4]}}, 3);
    d.Dots({Pt{X[KOnGenerator4], Y[KOnGenerator4]}}, 3);
    d.Dots({Pt{X[KOnGenerator4], Z[N0 + 4]}}, 3);
}

void VisibilityPlan() {
    KPlanToA = (Y[A] - KPlanY) / (X[A] - KPlanX);
    KPlanToB = (Y[B] - KPlanY) / (X[B] - KPlanX);
    Select(ThickPen(White));
    ArcK1(10, 0, 0);
    // The white arc cut the horizontal generators and the directing curves.
    CylindroidGenerators(GeneratorViews::Plan);
    Select(ThickPen(Violet));
    ArcN1();
    ArcM1();
    KHorizontalParts();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{X[A], Y[A]}}, 3);
    d.Dots({Pt{X[B], Y[B]}}, 3);
    Select(ColorBrush(White));
    d.Dots({Pt{X[KOnGenerator4], Y[KOnGenerator4]}}, 3);
    MeetingLabels();
}

void Result() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dots({Pt{X[KOnGenerator4], Z[KOnGenerator4]}}, 3);
    d.Dots({Pt{X[KOnGenerator4], Y[KOnGenerator4]}}, 3);
    d.Dots({Pt{X[KOnGenerator4], Z[N0 + 4]}}, 3);
    d.Line(Pt{X[KOnGenerator4], Z[KOnGenerator4]}, Pt{X[KOnGenerator4], Y[KOnGenerator4]});
    AxisAndDirectingCurves();
    CylindroidGenerators(GeneratorViews::Both);
    KFrontalParts();
    KHorizontalParts();
    MeetingDots(true);
    MeetingLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCylindroidAndCurve, GeneratorLinksErased, CurveK, ProjectingCylinderOfK, CylinderMeetsGenerators, CutPointLinks, CutCurvePlan, CutLinksErased, PointsAAndBPlan, PointsAAndBFront, MeetingPointsShown, CleanDrawing, VisibilityPointPlan, VisibilityFront, FrontRedrawn,
    VisibilityOnGenerator4, VisibilityPlan, Result,
};
// clang-format on

}  // namespace

void Illustration9_5() { RunStep(Steps); }
