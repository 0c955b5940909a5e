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

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------------- givens
// The projection axis's height and its right end.
constexpr double AxisY = 275, AxisRight = 480;
// The directing curves, design units: n and m are arcs of ellipses whose
// frontal views are centred at height CurvesFrontY and horizontal ones at
// CurvesPlanY; n about x NCentreX, m about MCentreX (its frontal view
// MFrontShift further left and lower), each view with its own semi-axes.
constexpr double CurvesFrontY = 298, CurvesPlanY = 221, NCentreX = 201, MCentreX = 352, MFrontShift = 20;
constexpr double NFrontA = 175, NFrontB = 275, NPlanA = 185, NPlanB = 285;
constexpr double MFrontA = 145, MFrontB = 312, MPlanA = 125, MPlanB = 332;
// The curve k: k'' an arc of the ellipse about (KFrontX, KFrontY), k' one
// about (KPlanX, KPlanY) of semi-axes KPlanA and KPlanB, KPlanA half the
// run from the left end of k'' to its point at 102 degrees, and
// KPlanWidening more.
constexpr double KFrontX = 390, KFrontY = 270, KFrontA = 270, KFrontB = 258, KPlanY = 401, KPlanB = 93;
constexpr double KLeftX = KFrontX - KFrontA, KPlanWidening = 15;
constexpr double Degree = Pi / 180;
const double KPlanA = 0.5 * (KFrontX + std::cos(102 * Degree) * KFrontA - KLeftX) + KPlanWidening;
const double KPlanX = KLeftX + KPlanA;
// The eleven horizontal generators, evenly spaced in the frontal view
// between the points of n'' at 96 and at 170 degrees.
constexpr int GeneratorCount = 11;
constexpr double FirstGeneratorAngle = 96, LastGeneratorAngle = 170;
// As the figure draws them: each cut point a unit right of k'' at its
// generator's level, the dot of A'' a unit below it on the clean drawings.
constexpr double CutShift = 1, ADotDrop = 1;
// A' lies on the chord of the cut points 1 and 2, B' on that of 8 and 7;
// the point of k shown on a generator is found on generator 4.
constexpr int ACutFrom = 1, ACutTo = 2;
constexpr int BCutFrom = 8, BCutTo = 7;
constexpr int GeneratorOfK = 4;

// ---------------------------------------------------------- construction
// The point table, design units (X in both views, Y in the horizontal view,
// Z in the frontal one): A and B; the point of k' below the first cut point
// and the point of k found on generator 4; the eleven generators' ends on n
// and on m (EndOnN(i), EndOnM(i) of generator i); the points Cut(i) where
// the cylinder through k meets them.
enum : int { A, B, KAtCut0, KOnGenerator4, SingleCount };
constexpr PointFamily EndOnN{SingleCount, GeneratorCount}, EndOnM{EndOnN.End(), GeneratorCount},
    Cut{EndOnM.End(), GeneratorCount};
// The generators' ends, those on n first.
constexpr PointFamily GeneratorEnds[] = {EndOnN, EndOnM};
PointTable<Cut.End()> P;
// Both views share one scale: free points are drawn through the plan.
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// k'' above its centre at x.
double K2At(double x) { return KFrontY - (KFrontB / KFrontA) * HalfChordAt(KFrontA, x - KFrontX); }
// The slope of generator i in the horizontal view.
double GeneratorPlanSlope(int i) { return (P[EndOnN(i)].y - P[EndOnM(i)].y) / (P[EndOnN(i)].x - P[EndOnM(i)].x); }
// Where A'' and B'' divide k'' into its visible and hidden parts (the
// slopes from its centre to them), and likewise A' and B' on k'.
double KFrontToA() { return (P[A].z - KFrontY) / (P[A].x - KFrontX); }
double KFrontToB() { return (P[B].z - KFrontY) / (P[B].x - KFrontX); }
double KPlanToA() { return (P[A].y - KPlanY) / (P[A].x - KPlanX); }
double KPlanToB() { return (P[B].y - KPlanY) / (P[B].x - KPlanX); }

// The generators between n and m at their evenly spaced levels; the
// projecting cylinder of k meets each in a cut point; the cut curve's
// chords between the cut points 1-2 and 7-8 meet k' in A' and B'; for
// the visibility, k' under the first cut point and k on generator 4.
void Construct() {
    const double firstY = CurvesFrontY - std::sin(FirstGeneratorAngle * Degree) * NFrontB;
    const double lastY = CurvesFrontY - std::sin(LastGeneratorAngle * Degree) * NFrontB;
    const double spacing = (1.0 / (GeneratorCount - 1)) * (lastY - firstY);
    for (int i = 0; i < GeneratorCount; ++i) {
        const double y = firstY + i * spacing;
        const Crossings nAtLevel = LineMeetsEllipse({NCentreX, CurvesFrontY}, NFrontA, NFrontB, {0, y}, 0);
        P[EndOnN(i)].x = nAtLevel.b.x;
        P[EndOnN(i)].z = y;
        const Crossings mAtLevel = LineMeetsEllipse({MCentreX - MFrontShift, CurvesFrontY + MFrontShift}, MFrontA,
                                                    MFrontB, {0, y}, 0);
        P[EndOnM(i)].x = mAtLevel.a.x;
        P[EndOnM(i)].z = y;
        P[EndOnN(i)].y = CurvesPlanY + (NPlanB / NPlanA) * HalfChordAt(NPlanA, P[EndOnN(i)].x - NCentreX);
        P[EndOnM(i)].y = CurvesPlanY + (MPlanB / MPlanA) * HalfChordAt(MPlanA, P[EndOnM(i)].x - MCentreX);
    }
    for (int i = 0; i < GeneratorCount; ++i) {
        const int j = Cut(i);
        const Crossings kAtLevel = LineMeetsEllipse({KFrontX, KFrontY}, KFrontA, KFrontB, {0, P[EndOnN(i)].z}, 0);
        P[j].x = kAtLevel.b.x + CutShift;
        P[j].z = kAtLevel.b.y;
        P[j].y = PointAtX(d.Stored(EndOnN(i)), GeneratorPlanSlope(i), P[j].x).y;
    }
    const double chordA = (P[Cut(ACutTo)].y - P[Cut(ACutFrom)].y) / (P[Cut(ACutTo)].x - P[Cut(ACutFrom)].x);
    const double chordB = (P[Cut(BCutTo)].y - P[Cut(BCutFrom)].y) / (P[Cut(BCutTo)].x - P[Cut(BCutFrom)].x);
    const Crossings aOnBase = LineMeetsEllipse({KPlanX, KPlanY}, KPlanA, KPlanB, {P[Cut(ACutTo)].x, P[Cut(ACutTo)].y},
                                               chordA);
    d.Set(A, aOnBase.b);
    const Crossings bOnBase = LineMeetsEllipse({KPlanX, KPlanY}, KPlanA, KPlanB, {P[Cut(BCutTo)].x, P[Cut(BCutTo)].y},
                                               chordB);
    d.Set(B, bOnBase.a);
    P[A].z = K2At(P[A].x);
    P[B].z = K2At(P[B].x);
    P[KAtCut0].y = KPlanY + (KPlanB / KPlanA) * HalfChordAt(KPlanA, P[Cut(0)].x - KPlanX);
    const Crossings kOnGenerator4Crossings = LineMeetsEllipse({KPlanX, KPlanY}, KPlanA, KPlanB,
                                                              {P[EndOnN(GeneratorOfK)].x, P[EndOnN(GeneratorOfK)].y},
                                                              GeneratorPlanSlope(GeneratorOfK));
    d.Set(KOnGenerator4, kOnGenerator4Crossings.b);
    P[KOnGenerator4].z = K2At(P[KOnGenerator4].x);
}

// The curve where the cylinder through k meets the cylindroid, in the
// horizontal view: the points Cut(0) to Cut(10).
void CutCurvePath() {
    Pt curve[GeneratorCount];
    for (int i = 0; i < GeneratorCount; ++i) curve[i] = d.Stored(Cut(i));
    d.Path(curve);
}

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
    {530, 20, BlackText, {{RunFont::Body, 0, "Найти  точки  встречи  кривой"},
                          {CurveLetter, 8, "k", -2, BlueText}}},
    {513, 80, BlackText, {{RunFont::Body, 0, "ниями"},
                          {CurveLetter, 8, "m", -2, BlueText},
                          {RunFont::Body, 8, "и"},
                          {CurveLetter, 8, "n", -2, BlueText},
                          {RunFont::Body, 8, "и плоскостью парал-"}}},
    {513, 100, BlackText, {{RunFont::Body, 0, "лелизма"},
                           {PlaneLetter, 8, "P", -4, BlueText},
                           {PlaneIndex, 0.5, "1", 7, BlueText},
                           {RunFont::Body, 1, ".  Его  образую-"}}},
};
const SetLine Page2Named[] = {
    {550, 145, BlackText, {{RunFont::Body, 0, "заключим  кривую"},
                           {CurveLetter, 8, "k", -2, BlueText},
                           {RunFont::Body, 8, "в  про-"}}},
};
const SetLine Page3Named[] = {
    {546, 267, BlackText, {{RunFont::Body, 0, "сечёт  кривую"},
                           {CurveLetter, 8, "k", -2, BlueText},
                           {RunFont::Body, 1, ",  и  есть"}}},
    {546, 287, BlackText, {{RunFont::Body, 0, "точки  встречи  кривой"},
                           {CurveLetter, 8, "k", -2, BlueText},
                           {RunFont::Body, 8, "с"}}},
};
const SetLine Page4Named[] = {
    {550, 329, BlackText, {{RunFont::Body, 0, "видимость  кривой"},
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
void ArcN2() { d.Arc(Pt{NCentreX, CurvesFrontY}, NFrontA, NFrontB, -100, 0.12, FirstToFirst); }
void ArcN1() { d.Arc(Pt{NCentreX, CurvesPlanY}, NPlanA, NPlanB, -0.45, -19, SecondToSecond); }
void ArcM2() {
    d.Arc(Pt{MCentreX - MFrontShift, CurvesFrontY + MFrontShift}, MFrontA, MFrontB, -0.38, -7.5, FirstToFirst);
}
void ArcM1() { d.Arc(Pt{MCentreX, CurvesPlanY}, MPlanA, MPlanB, 20, 0.5, SecondToSecond); }
void ArcK2(double k1, double k2, ArcEnds which) { d.Arc(Pt{KFrontX, KFrontY}, KFrontA, KFrontB, k1, k2, which); }
void ArcK1(double k1, double k2, ArcEnds which) { d.Arc(Pt{KPlanX, KPlanY}, KPlanA, KPlanB, k1, k2, which); }
void DirectingCurves(Pen pen) {
    Select(pen);
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

// The views the eleven generators are drawn in.
enum class GeneratorViews { Front, Plan, Both };
// The eleven generators in the views named (pen 185).
void CylindroidGenerators(GeneratorViews views) {
    const bool frontal = views != GeneratorViews::Plan, horizontal = views != GeneratorViews::Front;
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < GeneratorCount; ++i) {
        if (frontal) d.Line(front.Stored(EndOnN(i)), front.Stored(EndOnM(i)));
        if (horizontal) d.Line(d.Stored(EndOnN(i)), d.Stored(EndOnM(i)));
    }
}
// Dots at the generators' ends in both views, in the pen in force.
void CylindroidGeneratorEnds() {
    Select(ColorBrush(White));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({front.Stored(i)}, 3);
            d.Dots({d.Stored(i)}, 3);
        }
}

// The given figure after a white line crossed it: axis, curves, generators.
void RedrawBase(Pen kPen2, Pen kPen1) {
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(kPen1);
    ArcK1(10, 0, FirstToFirst);
    Select(kPen2);
    ArcK2(6.75, 0, FirstToSecond);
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
             {FreeLabel{d.Stored(A), -15, 3, "A'"},
              {d.Stored(B), 7, -10, "B'"},
              {front.Stored(A), 5, -3, "A''"},
              {front.Stored(B), 7, -6, "B''"}});
}
// The meeting points, the dot of A'' ADotDrop below it when shifted.
void MeetingDots(bool shifted) {
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(A)}, 3);
    d.Dots({d.Stored(B)}, 3);
    d.Dots({Pt{P[A].x, P[A].z + (shifted ? ADotDrop : 0)}}, 3);
    d.Dots({front.Stored(B)}, 3);
}

// The visible and hidden parts of k'' and of k' once visibility is found.
void KFrontalParts() {
    Select(ThickPen(DarkBlue));
    ArcK2(KFrontToA(), KFrontToB(), FirstToFirst);
    Select(DashedPen(Blue));
    ArcK2(KFrontToB(), 0, FirstToSecond);
    ArcK2(6.75, KFrontToA(), FirstToFirst);
}
void KHorizontalParts() {
    Select(ThickPen(DarkBlue));
    ArcK1(KPlanToA(), 0, SecondToFirst);
    ArcK1(10, KPlanToB(), FirstToFirst);
    Select(DashedPen(Blue));
    ArcK1(KPlanToB(), KPlanToA(), FirstToSecond);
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
    Construct();
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) d.Line(front.Stored(i), d.Stored(i));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({front.Stored(i)}, 3);
            d.Dots({d.Stored(i)}, 3);
        }
    LabelsOfCurves();
    Text9_5Page1();
}

void GeneratorLinksErased() {
    Select(ErasingPen);
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) d.Line(front.Stored(i), d.Stored(i));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({front.Stored(i)}, 3);
            d.Dots({d.Stored(i)}, 3);
        }
    // The white lines cut the axis and the generators: both are drawn again.
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(DarkBlue));
    CylindroidGenerators(GeneratorViews::Both);
    Select(ThinPen(DarkGreen));
    for (PointFamily ends : GeneratorEnds)
        for (int i : ends) {
            d.Dots({front.Stored(i)}, 3);
            d.Dots({d.Stored(i)}, 3);
        }
    LabelsOfCurves();
}

void CurveK() {
    Select(ThickPen(Violet));
    ArcK2(6.75, 0, FirstToSecond);
    ArcK1(10, 0, FirstToFirst);
    LabelsOfCurveK();
}

void ProjectingCylinderOfK() {
    Select(ThickPen(DarkRed));
    ArcK2(6.75, 0, FirstToSecond);
    Text9_5Page2();
}

void CylinderMeetsGenerators() {
    Select(ThinPen(Red));
    for (int j : Cut) d.Dots({front.Stored(j)}, 3);
}

void CutPointLinks() {
    for (int j : Cut) {
        d.Line(ThinPen(DarkGreen), front.Stored(j), d.Stored(j));
        Select(ThinPen(Red));
        d.Dots({front.Stored(j)}, 3);
        d.Dots({d.Stored(j)}, 3);
    }
}

void CutCurvePlan() {
    Select(ThickPen(DarkRed));
    CutCurvePath();
    Select(ThinPen(Red));
    for (int j : Cut) d.Dots({d.Stored(j)}, 3);
}

// What a wiped link crossed, drawn again: the base, the cut curve
// (ThickPen(DarkRed)) and the points 25 to 35 in both views (ThinPen(Red)).
void RedrawAfterWipe() {
    RedrawBase(ThickPen(DarkRed), ThickPen(Violet));
    Select(ThickPen(DarkRed));
    CutCurvePath();
    Select(ThinPen(Red));
    for (int j : Cut) {
        d.Dots({front.Stored(j)}, 3);
        d.Dots({d.Stored(j)}, 3);
    }
}

void CutLinksErased() {
    Select(ErasingPen);
    for (int j : Cut) d.Line(front.Stored(j), d.Stored(j));
    RedrawAfterWipe();
    Text9_5Page3();
}

void PointsAAndBPlan() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(A)}, 3);
    d.Dots({d.Stored(B)}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{d.Stored(A), -15, 3, "A'"}, {d.Stored(B), 7, -10, "B'"}});
}

void PointsAAndBFront() {
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(A), d.Stored(A));
    d.Line(front.Stored(B), d.Stored(B));
    d.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[A].x, P[A].z + ADotDrop}}, 3);
    d.Dots({front.Stored(B)}, 3);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{front.Stored(A), 5, -3, "A''"}, {front.Stored(B), 7, -6, "B''"}});
}

void MeetingPointsShown() {
    Select(ErasingPen);
    d.Line(front.Stored(A), d.Stored(A));
    d.Line(front.Stored(B), d.Stored(B));
    RedrawAfterWipe();
    MeetingDots(false);
    MeetingLabels();
    Text9_5Page4();
}

void CleanDrawing() {
    ClearUpToPage(500, 0);
    d.ProjectionAxis(AxisY, AxisRight);
    DirectingCurves(ThickPen(Violet));
    ArcK2(6.75, 0, FirstToSecond);
    ArcK1(10, 0, FirstToFirst);
    CylindroidGenerators(GeneratorViews::Both);
    CylindroidGeneratorEnds();
    MeetingDots(true);
    MeetingLabels();
    LabelsOfCurves();
    LabelsOfCurveK();
}

void VisibilityPointPlan() {
    d.Line(ThinPen(Green), front.Stored(Cut(0)), d.Stored(Cut(0)));
    d.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(Cut(0))}, 3);
    d.Dots({d.Stored(Cut(0))}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[KAtCut0].y}}, 3);
}

void VisibilityFront() {
    Select(ThickPen(White));
    ArcK2(6.75, 0, FirstToSecond);
    // The white arc cut the frontal generators and the directing curves.
    CylindroidGenerators(GeneratorViews::Front);
    Select(ThickPen(Violet));
    ArcN2();
    ArcM2();
    KFrontalParts();
    d.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(Cut(0))}, 3);
    Select(ColorBrush(Red));
    d.Dots({front.Stored(A)}, 3);
    d.Dots({front.Stored(B)}, 3);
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
    d.Dots(ErasingPen, ColorBrush(White), {front.Stored(Cut(0))}, 3);
    d.Dots({d.Stored(Cut(0))}, 3);
    d.Dots({Pt{P[Cut(0)].x, P[KAtCut0].y}}, 3);
    d.Line(front.Stored(Cut(0)), d.Stored(Cut(0)));
    AxisAndDirectingCurves();
    KFrontalParts();
    Select(ThickPen(DarkBlue));
    ArcK1(10, 0, FirstToFirst);
    CylindroidGenerators(GeneratorViews::Both);
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(A)}, 3);
    d.Dots({d.Stored(B)}, 3);
    d.Dots({front.Stored(A)}, 3);
    d.Dots({front.Stored(B)}, 3);
}

void VisibilityOnGenerator4() {
    d.Line(ThinPen(Green), front.Stored(KOnGenerator4), d.Stored(KOnGenerator4));
    d.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(KOnGenerator4)}, 3);
    d.Dots({d.Stored(KOnGenerator4)}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[EndOnN(4)].z}}, 3);
}

void VisibilityPlan() {
    Select(ThickPen(White));
    ArcK1(10, 0, FirstToFirst);
    // The white arc cut the horizontal generators and the directing curves.
    CylindroidGenerators(GeneratorViews::Plan);
    Select(ThickPen(Violet));
    ArcN1();
    ArcM1();
    KHorizontalParts();
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(A)}, 3);
    d.Dots({d.Stored(B)}, 3);
    Select(ColorBrush(White));
    d.Dots({d.Stored(KOnGenerator4)}, 3);
    MeetingLabels();
}

void Result() {
    d.Dots(ErasingPen, ColorBrush(White), {front.Stored(KOnGenerator4)}, 3);
    d.Dots({d.Stored(KOnGenerator4)}, 3);
    d.Dots({Pt{P[KOnGenerator4].x, P[EndOnN(4)].z}}, 3);
    d.Line(front.Stored(KOnGenerator4), d.Stored(KOnGenerator4));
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
