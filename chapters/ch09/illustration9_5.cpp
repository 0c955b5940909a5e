// Illustration 9.5: a curve k meets a cylindroid given by two directing
// curves m and n and a horizontal plane of parallelism, so that its
// generators are horizontal lines.  k is enclosed in its frontal-projecting
// cylinder, whose line of intersection with the cylindroid is built point
// by point on the generators; its crossings with k' give A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The point table, design units (X in both views, Y in the horizontal view,
// Z in the frontal one): A and B; the point of k' below the first cut point
// and the point of k found on generator 4; the eleven generators' ends on n
// and on m (EndOnN(i), EndOnM(i) of generator i); the points Cut(i) where
// the cylinder through k meets them.
// The curve where the cylinder through k meets the cylindroid, in the
// horizontal view: the points Cut(0) to Cut(10), drawn at their whole device
// pixels.
Pt CutCurve[11];
enum : int {
    A,
    B,
    KAtCut0,
    KOnGenerator4,
    SingleCount,
};
constexpr PointFamily EndOnN{SingleCount, 11}, EndOnM{EndOnN.End(), 11}, Cut{EndOnM.End(), 11};
// The generators' ends, those on n first.
constexpr PointFamily GeneratorEnds[] = {EndOnN, EndOnM};
PointTable<Cut.End()> P;
// Both views share one scale: the entries and the curves are drawn through
// this drawing, the frontal view's points as free design points (X, Z).
const View d(DesignUnits, P, Projection::Plan);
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
    d.PrintText({PageBody.Height(), Times, Regular}, Pt{528, y}, text);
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
        if (frontal) d.Line(Pt{P[EndOnN(i)].x, P[EndOnN(i)].z}, Pt{P[EndOnM(i)].x, P[EndOnM(i)].z});
        if (horizontal) d.Line(Pt{P[EndOnN(i)].x, P[EndOnN(i)].y}, Pt{P[EndOnM(i)].x, P[EndOnM(i)].y});
    }
}
// Dots at the generators' ends in both views, in the pen in force.
void CylindroidGeneratorEnds() {
    Select(ColorBrush(White));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({Pt{P[i].x, P[i].z}}, 3);
            d.Dots({Pt{P[i].x, P[i].y}}, 3);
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
             {FreeLabel{{P[A].x, P[A].y}, -15, 3, "A'"},
              {{P[B].x, P[B].y}, 7, -10, "B'"},
              {{P[A].x, P[A].z}, 5, -3, "A''"},
              {{P[B].x, P[B].z}, 7, -6, "B''"}});
}
// The meeting points, A'' one unit lower when shifted.
void MeetingDots(bool shifted) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{P[A].x, P[A].y}}, 3);
    d.Dots({Pt{P[B].x, P[B].y}}, 3);
    d.Dots({Pt{P[A].x, P[A].z + (shifted ? 1 : 0)}}, 3);
    d.Dots({Pt{P[B].x, P[B].z}}, 3);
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
        P[EndOnN(i)].x = nAtLevel.b.x;
        P[EndOnN(i)].z = y;
        const Crossings mAtLevel = IntersectLineEllipse(MCentreX - 20, CurvesFrontY + 20, MFrontA, MFrontB, 0, y, 0);
        P[EndOnM(i)].x = mAtLevel.a.x;
        P[EndOnM(i)].z = y;
        P[EndOnN(i)].y = CurvesPlanY + (NPlanB / NPlanA) * HalfChordAt(NPlanA, P[EndOnN(i)].x - NCentreX);
        P[EndOnM(i)].y = CurvesPlanY + (MPlanB / MPlanA) * HalfChordAt(MPlanA, P[EndOnM(i)].x - MCentreX);
    }
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) d.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, P[i].y});
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({Pt{P[i].x, P[i].z}}, 3);
            d.Dots({Pt{P[i].x, P[i].y}}, 3);
        }
    LabelsOfCurves();
    Text9_5Page1();
}

void GeneratorLinksErased() {
    Select(ThinPen(White));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) d.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, P[i].y});
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({Pt{P[i].x, P[i].z}}, 3);
            d.Dots({Pt{P[i].x, P[i].y}}, 3);
        }
    // The white lines cut the axis and the generators: both are drawn again.
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({Pt{P[i].x, P[i].z}}, 3);
            d.Dots({Pt{P[i].x, P[i].y}}, 3);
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
        const int j = Cut(i);
        const Crossings kAtLevel = IntersectLineEllipse(KFrontX, KFrontY, KFrontA, KFrontB, 0, P[EndOnN(i)].z, 0);
        P[j].x = kAtLevel.b.x + 1;
        P[j].z = kAtLevel.b.y;
        const double generatorSlope = (P[EndOnN(i)].y - P[EndOnM(i)].y) / (P[EndOnN(i)].x - P[EndOnM(i)].x);
        P[j].y = P[EndOnN(i)].y + generatorSlope * (P[j].x - P[EndOnN(i)].x);
        CutCurve[i] = {P[j].x, P[j].y};
    }
    Select(ThinPen(Red));
    for (int j : Cut) d.Dots({Pt{P[j].x, P[j].z}}, 3);
}

void CutPointLinks() {
    for (int j : Cut) {
        d.Line(ThinPen(DarkGreen), Pt{P[j].x, P[j].z}, Pt{P[j].x, P[j].y});
        Select(ThinPen(Red));
        d.Dots({Pt{P[j].x, P[j].z}}, 3);
        d.Dots({Pt{P[j].x, P[j].y}}, 3);
    }
}

void CutCurvePlan() {
    Select(ThickPen(DarkRed));
    d.PointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j : Cut) d.Dots({Pt{P[j].x, P[j].y}}, 3);
}

// What a wiped link crossed, drawn again: the base, the curve CutCurve
// (ThickPen(DarkRed)) and the points 25 to 35 in both views (ThinPen(Red)).
void RedrawAfterWipe() {
    RedrawBase(ThickPen(DarkRed), ThickPen(Violet));
    Select(ThickPen(DarkRed));
    d.PointPath(CutCurve);
    Select(ThinPen(Red));
    for (int j : Cut) {
        d.Dots({Pt{P[j].x, P[j].z}}, 3);
        d.Dots({Pt{P[j].x, P[j].y}}, 3);
    }
}

void CutLinksErased() {
    Select(ThinPen(White));
    for (int j : Cut) d.Line(Pt{P[j].x, P[j].z}, Pt{P[j].x, P[j].y});
    RedrawAfterWipe();
    Text9_5Page3();
}

void PointsAAndBPlan() {
    const double chordA = (P[Cut(2)].y - P[Cut(1)].y) / (P[Cut(2)].x - P[Cut(1)].x);
    const double chordB = (P[Cut(7)].y - P[Cut(8)].y) / (P[Cut(7)].x - P[Cut(8)].x);
    const Crossings aOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, P[Cut(2)].x, P[Cut(2)].y, chordA);
    P[A].x = aOnBase.b.x;
    P[A].y = aOnBase.b.y;
    const Crossings bOnBase = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, P[Cut(7)].x, P[Cut(7)].y, chordB);
    P[B].x = bOnBase.a.x;
    P[B].y = bOnBase.a.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{P[A].x, P[A].y}}, 3);
    d.Dots({Pt{P[B].x, P[B].y}}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{{P[A].x, P[A].y}, -15, 3, "A'"}, {{P[B].x, P[B].y}, 7, -10, "B'"}});
}

void PointsAAndBFront() {
    P[A].z = K2At(P[A].x);
    P[B].z = K2At(P[B].x);
    Select(ThinPen(DarkGreen));
    d.Line(Pt{P[A].x, P[A].z}, Pt{P[A].x, P[A].y});
    d.Line(Pt{P[B].x, P[B].z}, Pt{P[B].x, P[B].y});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{P[A].x, P[A].z + 1}}, 3);
    d.Dots({Pt{P[B].x, P[B].z}}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{{P[A].x, P[A].z}, 5, -3, "A''"}, {{P[B].x, P[B].z}, 7, -6, "B''"}});
}

void MeetingPointsShown() {
    Select(ThinPen(White));
    d.Line(Pt{P[A].x, P[A].z}, Pt{P[A].x, P[A].y});
    d.Line(Pt{P[B].x, P[B].z}, Pt{P[B].x, P[B].y});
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
    P[KAtCut0].y = KPlanY + (93 / KPlanA) * HalfChordAt(KPlanA, P[Cut(0)].x - KPlanX);
    d.Line(ThinPen(Green), Pt{P[Cut(0)].x, P[Cut(0)].z}, Pt{P[Cut(0)].x, P[Cut(0)].y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{P[Cut(0)].x, P[Cut(0)].z}}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[Cut(0)].y}}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[KAtCut0].y}}, 3);
}

void VisibilityFront() {
    KFrontToA = (P[A].z - KFrontY) / (P[A].x - KFrontX);
    KFrontToB = (P[B].z - KFrontY) / (P[B].x - KFrontX);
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
    d.Dots({Pt{P[Cut(0)].x, P[Cut(0)].z}}, 3);
    Select(ColorBrush(Red));
    d.Dots({Pt{P[A].x, P[A].z}}, 3);
    d.Dots({Pt{P[B].x, P[B].z}}, 3);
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
    d.Dots({Pt{P[Cut(0)].x, P[Cut(0)].z}}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[Cut(0)].y}}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[KAtCut0].y}}, 3);
    d.Line(Pt{P[Cut(0)].x, P[Cut(0)].z}, Pt{P[Cut(0)].x, P[Cut(0)].y});
    AxisAndDirectingCurves();
    KFrontalParts();
    Select(ThickPen(DarkBlue));
    ArcK1(10, 0, 0);
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Pt{P[A].x, P[A].y}}, 3);
    d.Dots({Pt{P[B].x, P[B].y}}, 3);
    d.Dots({Pt{P[A].x, P[A].z}}, 3);
    d.Dots({Pt{P[B].x, P[B].z}}, 3);
}

void VisibilityOnGenerator4() {
    const double generatorSlope = (P[EndOnN(4)].y - P[EndOnM(4)].y) / (P[EndOnN(4)].x - P[EndOnM(4)].x);
    const Crossings kOnGenerator4Crossings = IntersectLineEllipse(KPlanX, KPlanY, KPlanA, 93, P[EndOnN(4)].x,
                                                                  P[EndOnN(4)].y, generatorSlope);
    P[KOnGenerator4].x = kOnGenerator4Crossings.b.x;
    P[KOnGenerator4].y = kOnGenerator4Crossings.b.y;
    P[KOnGenerator4].z = K2At(P[KOnGenerator4].x);
    d.Line(ThinPen(Green), Pt{P[KOnGenerator4].x, P[KOnGenerator4].z}, Pt{P[KOnGenerator4].x, P[KOnGenerator4].y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{P[KOnGenerator4].x, P[KOnGenerator4].z}}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[KOnGenerator4].y}}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[EndOnN(4)].z}}, 3);
}

void VisibilityPlan() {
    KPlanToA = (P[A].y - KPlanY) / (P[A].x - KPlanX);
    KPlanToB = (P[B].y - KPlanY) / (P[B].x - KPlanX);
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
    d.Dots({Pt{P[A].x, P[A].y}}, 3);
    d.Dots({Pt{P[B].x, P[B].y}}, 3);
    Select(ColorBrush(White));
    d.Dots({Pt{P[KOnGenerator4].x, P[KOnGenerator4].y}}, 3);
    MeetingLabels();
}

void Result() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Dots({Pt{P[KOnGenerator4].x, P[KOnGenerator4].z}}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[KOnGenerator4].y}}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[EndOnN(4)].z}}, 3);
    d.Line(Pt{P[KOnGenerator4].x, P[KOnGenerator4].z}, Pt{P[KOnGenerator4].x, P[KOnGenerator4].y});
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
