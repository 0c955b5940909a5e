// Illustration 9.5: a curve k meets a cylindroid given by two directing
// curves m and n and a horizontal plane of parallelism, so that its
// generators are horizontal lines.  k is enclosed in its frontal-projecting
// cylinder, whose line of intersection with the cylindroid is built point
// by point on the generators; its crossings with k' give A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): the eleven generators' ends on n (N0..N10) and on m
// (M0..M10); the points Cut0..Cut10 where the cylinder through k meets them;
// A and B; the point of k' below Cut0 and the point of k found on
// generator 4.
// The curve where the cylinder through k meets the cylindroid, in the
// horizontal view: the points Cut0..Cut10, whole device pixels.
POINT CutCurve[11];
enum : int {
    N0 = 0,
    N10 = 10,
    M0 = 11,
    M10 = 21,
    Cut0 = 25,
    Cut10 = 35,
    A = 40,
    B = 41,
    KAtCut0 = 42,
    KOnGenerator4 = 43
};

// The directing curves, device pixels: n and m are arcs of ellipses whose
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
    PrintPiece({PageBody.Pixels(), Times, Regular}, 528 * ScaleX, y * ScaleY, text);
}

// --------------------------------------------------------------- curves
void ArcN2() { DrawEllipseArcBetweenSlopes(NCentreX, CurvesFrontY, NFrontA, NFrontB, -100, 0.12, FirstToFirst); }
void ArcN1() { DrawEllipseArcBetweenSlopes(NCentreX, CurvesPlanY, NPlanA, NPlanB, -0.45, -19, SecondToSecond); }
void ArcM2() {
    DrawEllipseArcBetweenSlopes(MCentreX - 20 * ScaleX, CurvesFrontY + 20 * ScaleY, MFrontA, MFrontB, -0.38, -7.5,
                                FirstToFirst);
}
void ArcM1() { DrawEllipseArcBetweenSlopes(MCentreX, CurvesPlanY, MPlanA, MPlanB, 20, 0.5, SecondToSecond); }
void ArcK2(double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(KFrontX, KFrontY, KFrontA, KFrontB, k1, k2, which);
}
void ArcK1(double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(KPlanX, KPlanY, KPlanA, 93 * ScaleY, k1, k2, which);
}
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
        if (frontal) DrawLine(tx[N0 + i], tz[N0 + i], tx[M0 + i], tz[M0 + i]);
        if (horizontal) DrawLine(tx[N0 + i], ty[N0 + i], tx[M0 + i], ty[M0 + i]);
    }
}
// Dots at the generators' ends in both views, in the pen in force.
void CylindroidGeneratorEnds() {
    Select(ColorBrush(White));
    for (int i = N0; i <= M10; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
}

// The given figure after a white line crossed it: axis, curves, generators.
void RedrawBase(Pen kPen2, Pen kPen1) {
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(kPen1);
    ArcK1(10, 0, 0);
    Select(kPen2);
    ArcK2(6.75, 0, 1);
}

void LabelsOfCurves() {
    SelectTextColour(BlackText);
    Labels(24, Times, Italic,
           {{0, 0, 85, 40, "n''"}, {0, 0, 75, 460, "n'"}, {0, 0, 428, 40, "m''"}, {0, 0, 430, 500, "m'"}});
}
void LabelsOfCurveK() {
    SelectTextColour(BlackText);
    Labels(24, Times, Italic, {{0, 0, 310, 0, "k''"}, {0, 0, 223, 285, "k'"}});
}
void MeetingLabels() {
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[A], ty[A], -15, 3, "A'"},
              {tx[B], ty[B], 7, -10, "B'"},
              {tx[A], tz[A], 5, -3, "A''"},
              {tx[B], tz[B], 7, -6, "B''"}});
}
// The meeting points, A'' one unit lower when shifted.
void MeetingDots(bool shifted) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[B], ty[B], FloatScaled{3});
    Dot(tx[A], tz[A] + (shifted ? ScaleY : 0), FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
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
    OriginY = 275 * ScaleY;
    OriginX = 480 * ScaleX;
    NCentreX = 201 * ScaleX;
    CurvesFrontY = 298 * ScaleY;
    NFrontA = 175 * ScaleY;
    NFrontB = 275 * ScaleY;
    CurvesPlanY = 221 * ScaleY;
    NPlanA = 185 * ScaleY;
    NPlanB = 285 * ScaleY;
    MCentreX = 352 * ScaleX;
    MFrontA = 145 * ScaleY;
    MFrontB = 312 * ScaleY;
    MPlanA = 125 * ScaleY;
    MPlanB = 332 * ScaleY;
    KFrontX = 390 * ScaleX;
    KFrontY = 270 * ScaleY;
    KFrontA = 270 * ScaleY;
    KFrontB = 258 * ScaleY;
    KPlanY = 401 * ScaleY;
    const double kLeftX = KFrontX - KFrontA;
    KPlanA = 0.5 * (KFrontX + std::cos(102 * deg) * KFrontA - kLeftX) + 15 * ScaleY;
    KPlanX = kLeftX + KPlanA;
    // Eleven horizontal generators, evenly spaced between two points of n''.
    const double firstY = CurvesFrontY - std::sin(96 * deg) * NFrontB;
    const double lastY = CurvesFrontY - std::sin(170 * deg) * NFrontB;
    const double spacing = 0.1 * (lastY - firstY);
    for (int i = 0; i <= 10; ++i) {
        const double y = firstY + i * spacing;
        const Crossings nAtLevel = IntersectLineEllipse(NCentreX, CurvesFrontY, NFrontA, NFrontB, 0, y, 0);
        tx[N0 + i] = nAtLevel.b.x;
        tz[N0 + i] = y;
        const Crossings mAtLevel = IntersectLineEllipse(MCentreX - 20 * ScaleX, CurvesFrontY + 20 * ScaleY, MFrontA,
                                                        MFrontB, 0, y, 0);
        tx[M0 + i] = mAtLevel.a.x;
        tz[M0 + i] = y;
        ty[N0 + i] = CurvesPlanY + (NPlanB / NPlanA) * HalfChordAt(NPlanA, tx[N0 + i] - NCentreX);
        ty[M0 + i] = CurvesPlanY + (MPlanB / MPlanA) * HalfChordAt(MPlanA, tx[M0 + i] - MCentreX);
    }
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (int i = N0; i <= M10; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    for (int i = N0; i <= M10; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
    LabelsOfCurves();
    Text9_5Page1();
}

void GeneratorLinksErased() {
    Select(ThinPen(White));
    for (int i = N0; i <= M10; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    for (int i = N0; i <= M10; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
    // The white lines cut the axis and the generators: both are drawn again.
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (int i = N0; i <= M10; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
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
        const Crossings kAtLevel = IntersectLineEllipse(KFrontX, KFrontY, KFrontA, KFrontB, 0, tz[N0 + i], 0);
        tx[j] = kAtLevel.b.x + ScaleX;
        tz[j] = kAtLevel.b.y;
        const double generatorSlope = (ty[N0 + i] - ty[M0 + i]) / (tx[N0 + i] - tx[M0 + i]);
        ty[j] = ty[N0 + i] + generatorSlope * (tx[j] - tx[N0 + i]);
        CutCurve[i] = {Trunc(tx[j]), Trunc(ty[j])};
    }
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) Dot(tx[j], tz[j], FloatScaled{3});
}

void CutPointLinks() {
    for (int j = Cut0; j <= Cut10; ++j) {
        Line(ThinPen(DarkGreen), tx[j], tz[j], tx[j], ty[j]);
        Select(ThinPen(Red));
        Dot(tx[j], tz[j], FloatScaled{3});
        Dot(tx[j], ty[j], FloatScaled{3});
    }
}

void CutCurvePlan() {
    Select(ThickPen(DarkRed));
    DrawPointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) Dot(tx[j], ty[j], FloatScaled{3});
}

// What a wiped link crossed, drawn again: the base, the curve CutCurve
// (ThickPen(DarkRed)) and the points 25 to 35 in both views (ThinPen(Red)).
void RedrawAfterWipe() {
    RedrawBase(ThickPen(DarkRed), ThickPen(Violet));
    Select(ThickPen(DarkRed));
    DrawPointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j = Cut0; j <= Cut10; ++j) {
        Dot(tx[j], tz[j], FloatScaled{3});
        Dot(tx[j], ty[j], FloatScaled{3});
    }
}

void CutLinksErased() {
    Select(ThinPen(White));
    for (int j = Cut0; j <= Cut10; ++j) DrawLine(tx[j], tz[j], tx[j], ty[j]);
    RedrawAfterWipe();
    Text9_5Page3();
}

void PointsAAndBPlan() {
    const double chordA = (ty[Cut0 + 2] - ty[Cut0 + 1]) / (tx[Cut0 + 2] - tx[Cut0 + 1]);
    const double chordB = (ty[Cut0 + 7] - ty[Cut0 + 8]) / (tx[Cut0 + 7] - tx[Cut0 + 8]);
    const Crossings aOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93 * ScaleY, tx[Cut0 + 2], ty[Cut0 + 2],
                                                   chordA);
    tx[A] = aOnBase.b.x;
    ty[A] = aOnBase.b.y;
    const Crossings bOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93 * ScaleY, tx[Cut0 + 7], ty[Cut0 + 7],
                                                   chordB);
    tx[B] = bOnBase.a.x;
    ty[B] = bOnBase.a.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[B], ty[B], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], ty[A], -15, 3, "A'"}, {tx[B], ty[B], 7, -10, "B'"}});
}

void PointsAAndBFront() {
    tz[A] = K2At(tx[A]);
    tz[B] = K2At(tx[B]);
    Select(ThinPen(DarkGreen));
    TwoViewLink(40);
    TwoViewLink(41);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], tz[A] + ScaleY, FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], tz[A], 5, -3, "A''"}, {tx[B], tz[B], 7, -6, "B''"}});
}

void MeetingPointsShown() {
    Select(ThinPen(White));
    TwoViewLink(40);
    TwoViewLink(41);
    RedrawAfterWipe();
    MeetingDots(false);
    MeetingLabels();
    Text9_5Page4();
}

void CleanDrawing() {
    WhiteRectPx(0, 0, 500 * ScaleX, ScreenHeight);
    ProjectionAxis(OriginX);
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
    ty[KAtCut0] = KPlanY + (93 * ScaleY / KPlanA) * HalfChordAt(KPlanA, tx[Cut0] - KPlanX);
    Line(ThinPen(Green), tx[Cut0], tz[Cut0], tx[Cut0], ty[Cut0]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[Cut0], tz[Cut0], FloatScaled{3});
    Dot(tx[Cut0], ty[Cut0], FloatScaled{3});
    Dot(tx[Cut0], ty[KAtCut0], FloatScaled{3});
}

void VisibilityFront() {
    KFrontToA = (tz[A] - KFrontY) / (tx[A] - KFrontX);
    KFrontToB = (tz[B] - KFrontY) / (tx[B] - KFrontX);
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
    Dot(tx[Cut0], tz[Cut0], FloatScaled{3});
    Select(ColorBrush(Red));
    Dot(tx[A], tz[A], FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
    MeetingLabels();
}

// The axis and the directing curves n and m in both views (ThickPen(Violet)),
// drawn again where a wipe crossed them.
void AxisAndDirectingCurves() {
    ProjectionAxis(OriginX);
    Select(ThickPen(Violet));
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

void FrontRedrawn() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(tx[Cut0], tz[Cut0], FloatScaled{3});
    Dot(tx[Cut0], ty[Cut0], FloatScaled{3});
    Dot(tx[Cut0], ty[KAtCut0], FloatScaled{3});
    DrawLine(tx[Cut0], tz[Cut0], tx[Cut0], ty[Cut0]);
    AxisAndDirectingCurves();
    KFrontalParts();
    Select(ThickPen(DarkBlue));
    ArcK1(10, 0, 0);
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[B], ty[B], FloatScaled{3});
    Dot(tx[A], tz[A], FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
}

void VisibilityOnGenerator4() {
    const double generatorSlope = (ty[N0 + 4] - ty[M0 + 4]) / (tx[N0 + 4] - tx[M0 + 4]);
    const Crossings kOnGenerator4Crossings = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93 * ScaleY, tx[N0 + 4],
                                                                  ty[N0 + 4], generatorSlope);
    tx[KOnGenerator4] = kOnGenerator4Crossings.b.x;
    ty[KOnGenerator4] = kOnGenerator4Crossings.b.y;
    tz[KOnGenerator4] = K2At(tx[KOnGenerator4]);
    Line(ThinPen(Green), tx[KOnGenerator4], tz[KOnGenerator4], tx[KOnGenerator4], ty[KOnGenerator4]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[KOnGenerator4], tz[KOnGenerator4], FloatScaled{3});
    Dot(tx[KOnGenerator4], ty[KOnGenerator4], FloatScaled{3});
    Dot(tx[KOnGenerator4], tz[N0 + 4], FloatScaled{3});
}

void VisibilityPlan() {
    KPlanToA = (ty[A] - KPlanY) / (tx[A] - KPlanX);
    KPlanToB = (ty[B] - KPlanY) / (tx[B] - KPlanX);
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
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[B], ty[B], FloatScaled{3});
    Select(ColorBrush(White));
    Dot(tx[KOnGenerator4], ty[KOnGenerator4], FloatScaled{3});
    MeetingLabels();
}

void Result() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(tx[KOnGenerator4], tz[KOnGenerator4], FloatScaled{3});
    Dot(tx[KOnGenerator4], ty[KOnGenerator4], FloatScaled{3});
    Dot(tx[KOnGenerator4], tz[N0 + 4], FloatScaled{3});
    DrawLine(tx[KOnGenerator4], tz[KOnGenerator4], tx[KOnGenerator4], ty[KOnGenerator4]);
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
