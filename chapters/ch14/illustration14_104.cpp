// 14.104: the centre O of the sphere whose top point is M and which touches
// the plane Σ through A inclined at 60 degrees to both planes of
// projection.  A segment CD at 30 degrees to both planes gives the
// direction of Σ's normal n through A; Σ is drawn by its frontal and
// horizontal through A.  On a plane П4 perpendicular to h, Σ and the
// horizontal plane Γ through M are edges; the centre lies on the bisector
// Λ of their angle and on the vertical m through M.  The point table is in
// design units: x, the horizontal projection's y as y, the frontal one's as z;
// the points of П4 are points of the sheet, set through the plan.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>

namespace {

using namespace sphere_centre_from_top_point;

// ------------------------------------------------------------- givens
// A on the axis x at AxisY (A'' on it, A' ADepth units of Unit design
// units below), M MRight units right of A at its depth and MHeight above.
// The segment CD at 30 degrees to both planes starts CLeft left of A'',
// its plan CDepth below the axis, its frontal run CDRun long.
constexpr double Unit = 2.6, AxisY = 180, AX = 260;
constexpr double ADepth = 40 * Unit, MRight = 50 * Unit, MHeight = 55 * Unit;
constexpr double CLeft = 235, CDepth = 30, CDRun = 95, ThirtyArc = 35;
// How far the drawing carries its lines: n'' and n' from A, f'' back from
// A'' (and on by FOn of that), h' likewise, the new axis x1 back and on
// from h's start, the arcs of the angle of Σ and Γ on П4, Λ past Ō.
constexpr double NFrontReach = 100, NPlanReach = 95, FBack = 200, HBack = 100, FOn = 0.3;
constexpr double X1Back = 120, X1On = 140, AngleArc = 50, LambdaPast = 0.1;

// The pens of the figure's roles.
constexpr Pen AxesPen = ThinPen(Black);             // the axes x and x1
constexpr Pen CDPen = ThickPen(Teal);               // CD, its frontal run and the normal n along it
constexpr Pen ThirtyTrianglePen = ThickPen(Olive);  // the triangle that sets CD at 30 degrees
constexpr Pen PlaneLinePen = ThickPen(DarkBlue);    // Σ's f and h, Γ, and Σ, Γ, Λ as edges on П4
constexpr Pen FoundDotPen = ThinPen(Red);           // Ō and O, the centre found

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the points of П4
const View v(DesignUnits, P, Projection::Front);  // frontal view

// n'' (C''D'') and n' (C'D'); Σ and Λ on П4.
double FrontSlopeN() { return v.Slope(C, D); }
double PlanSlopeN() { return h.Slope(C, D); }

// A plane's name in a view: its Greek letter (Symbol face) at (dx, dy)
// from entry i, its two strokes PlaneStrokesRight further on; on П4 under
// a bar over both.
constexpr double PlaneStrokesRight = 11, PlaneBarLength = 19;
void PlaneName(const View& view, int i, double dx, double dy, const char* letter) {
    view.Labels(20, Symbol, Regular, {{i, dx, dy, letter}});
    view.Labels(20, Times, Italic, {{i, dx + PlaneStrokesRight, dy, "''"}});
}
void PlaneNameOnPi4(int i, double dx, double dy, const char* letter) {
    h.LabelBar(i, dx, dx + PlaneBarLength, dy);
    PlaneName(h, i, dx, dy, letter);
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    h.Set(A, AX, AxisY + ADepth);
    P[A].z = AxisY;
    h.Set(M, AX + MRight, AxisY + ADepth);
    P[M].z = AxisY - MHeight;

    // CD at 30 degrees to both planes: its frontal run at 30 degrees from
    // C'', its length |C'D'| swung down onto D's level.
    h.Set(C, P[A].x - CLeft, P[A].z + CDepth);
    P[C].z = P[A].z;
    const double tan30 = std::tan(Radians(30));
    v.Set(ThirtyDegreeEnd, P[C].x + CDRun, P[A].z - CDRun * tan30);
    v.Set(ThirtyDegreeArcEnd, PointAlong({P[C].x, P[C].z}, -tan30, ThirtyArc, LargerX));
    const Crossings pointsToD = LineMeetsCircle({P[C].x, P[C].z}, CDRun, {0, P[ThirtyDegreeEnd].z}, 0);
    v.Set(D, pointsToD.b);
    P[D].y = P[C].y + (P[C].z - P[ThirtyDegreeEnd].z);

    // The normal n through A parallel to CD; Σ by its frontal f and
    // horizontal h through A; Γ, the level plane through M, meets f in 1.
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    v.Set(NFrontEnd, PointsAlong({P[A].x, P[A].z}, frontSlopeN, NFrontReach).b);
    h.Set(NPlanEnd, PointAlong({P[A].x, P[A].y}, planSlopeN, NPlanReach, LargerX));
    v.Set(FStart, PointAlong(v.Stored(A), -1 / frontSlopeN, FBack, SmallerX));
    v.PointAt(FEnd, FStart, A, 1 + FOn);
    h.Set(HStart, PointAlong(h.Stored(A), -1 / planSlopeN, HBack, SmallerX));
    h.PointAt(HEnd, HStart, A, 1 + FOn);
    P[One].x = P[A].x - (P[M].z - P[A].z) * frontSlopeN;
    P[One].z = P[M].z;
    P[One].y = P[A].y;

    // П4 square to h: x1 along h', Σ and Γ seen as edges, the bisector Λ
    // of their angle meets the vertical m through M in Ō.
    h.Set(X1Start, PointAlong(h.Stored(HStart), planSlopeN, X1Back, SmallerX));
    h.Set(X1End, PointAlong(h.Stored(HStart), planSlopeN, X1On, LargerX));
    h.Meet(OneFootOnX1, One, -1 / planSlopeN, HStart, planSlopeN);
    h.Set(One4, PointAlong(h.Stored(OneFootOnX1), -1 / planSlopeN, P[A].z - P[M].z, SmallerX));
    h.Meet(M4, M, -1 / planSlopeN, One4, planSlopeN);
    h.Set(SigmaArcEnd, PointAlong(h.Stored(One4), h.Slope(HStart, One4), AngleArc, LargerX));
    h.Set(GammaArcEnd, PointAlong(h.Stored(One4), planSlopeN, AngleArc, LargerX));
    h.Midpoint(BisectorMark, SigmaArcEnd, GammaArcEnd);
    h.Meet(O4, One4, h.Slope(BisectorMark, One4), M, -1 / planSlopeN);
    h.PointAt(LambdaEnd, One4, O4, 1 + LambdaPast);

    // O under M at Ō's height above x1.
    h.Meet(O4FootOnX1, O4, -1 / planSlopeN, HStart, planSlopeN);
    h.Set(O, P[M].x, P[M].y);
    P[O].z = P[A].z - Distance(h, O4FootOnX1, O4);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{A, -24, 3, "A''"}, {M, -5, -20, "M''"}};
constexpr TableLabel GivenHNames[] = {{A, -20, -20, "A'"}, {M, -26, -12, "M'"}};
constexpr TableLabel FrontalOfCDNames[] = {{C, -8, -22, "C''"}, {D, -7, -20, "D''"}};
constexpr TableLabel PlanOfCDNames[] = {{C, -10, 6, "C'"}, {D, -6, 4, "D'"}};
constexpr TableLabel NormalNVNames[] = {{NFrontEnd, -10, -20, "n''"}};
constexpr TableLabel NormalNHNames[] = {{NPlanEnd, -30, -6, "n'"}};
constexpr TableLabel FrontalAndHorizontalOfSigmaVNames[] = {{FStart, 60, 50, "f''"}};
constexpr TableLabel FrontalAndHorizontalOfSigmaHNames[] = {{HStart, 34, -40, "h'"}};
constexpr TableLabel PlaneGammaThroughMNumbers[] = {{One, 4, -19, "1''"}};
constexpr TableLabel PlanOfPoint1Numbers[] = {{One, 6, -19, "1'"}};
constexpr TableLabel NewAxisAcrossHNames[] = {{X1End, 6, -19, "X"}};
constexpr TableLabel NewAxisAcrossHIndices[] = {{X1End, 19, -9, "1"}};
constexpr TableLabel Point1OnNewPlaneNumbers[] = {{One4, -20, -12, "1''"}};
constexpr TableLabel GammaAndMOnNewPlaneHNames[] = {{M4, 12, -10, "M''"}, {M4, 12, -60, "m''"}};
constexpr TableLabel GammaAndMOnNewPlaneVNames[] = {{M, -25, 40, "m''"}};
constexpr TableLabel BisectorLambdaNames[] = {{O4, 0, 8, "O''"}};
constexpr TableLabel CentreOHNames[] = {{M, -64, -12, "O' ="}};
constexpr TableLabel CentreOVNames[] = {{O, -25, -12, "O''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.104  Найти  центр  сферы,  касательной  к  плоскости");
    TwoViewLink(LinkPen, v, h, A);
    TwoViewLink(LinkPen, v, h, M);
    h.Dots(DotPen, NoBrush, {A}, 3);
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {M}, 3);
    v.Dots(DotPen, NoBrush, {M}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    Text14_104Page1();
}

void ThirtyDegreesAtC() {
    h.Line(AxesPen, Pt{P[ThirtyDegreeEnd].x + 10, AxisY}, Pt{P[M].x + 20, AxisY});
    v.Arc(SignPen, v.Stored(C), ThirtyArc, ThirtyArc, Pt{P[C].x + ThirtyArc, P[C].z}, v.Stored(ThirtyDegreeArcEnd));
    DegreeSign(P[ThirtyDegreeArcEnd].x + 28, P[C].z - 17, 2.5, SignPen);
    v.Line(CDPen, v.Stored(C), Pt{P[ThirtyDegreeEnd].x, P[C].z});
    Select(ThirtyTrianglePen);
    v.PathTo(ThirtyDegreeEnd);
    v.PathTo(C);
    v.Dots(DotPen, NoBrush, {A}, 3);
    v.Labels(16, Times, Regular, {{{P[ThirtyDegreeArcEnd].x + 10, P[C].z - 20}, 0, 0, "30"}});
    v.Labels(18, Times, Italic, {{{P[C].x + 30, P[A].z + 3}, 0, 0, "|C'D'|"}});
    Text14_104Page2();
}

void FrontalOfCD() {
    v.Line(LinkPen, ThirtyDegreeEnd, D);
    v.Arc(v.Stored(C), CDRun, CDRun, Pt{P[C].x + CDRun, P[C].z}, v.Stored(D));
    v.Line(CDPen, C, D);
    v.Dots(DotPen, NoBrush, {C, D}, 3);
    v.Labels(18, Times, Italic, FrontalOfCDNames);
}

void PlanOfCD() {
    TwoViewLink(LinkPen, v, h, D);
    TwoViewLink(LinkPen, v, h, C);
    v.Line(CDPen, C, D);
    h.Line(CDPen, C, D);
    v.Dots(DotPen, NoBrush, {C, D}, 3);
    h.Dots(DotPen, NoBrush, {C, D}, 3);
    h.Labels(18, Times, Italic, PlanOfCDNames);
}

void NormalN() {
    v.Line(CDPen, A, NFrontEnd);
    h.Line(CDPen, A, NPlanEnd);
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {A}, 3);
    v.Labels(19, Times, Italic, NormalNVNames);
    h.Labels(19, Times, Italic, NormalNHNames);
}

void FrontalAndHorizontalOfSigma() {
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    v.RightAngleSign(SignOnRoots{v.Stored(A), frontSlopeN, -1 / frontSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    h.RightAngleSign(SignOnRoots{h.Stored(A), planSlopeN, -1 / planSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    v.Line(PlaneLinePen, FStart, FEnd);
    v.Line(PlaneLinePen, Pt{P[FEnd].x, P[A].z}, Pt{P[HStart].x, P[A].z});
    h.Line(PlaneLinePen, HStart, HEnd);
    h.Line(PlaneLinePen, Pt{P[FEnd].x, P[A].y}, Pt{P[FStart].x, P[A].y});
    Select(ColorBrush(White));
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {A}, 3);
    v.Labels(19, Times, Italic, FrontalAndHorizontalOfSigmaVNames);
    h.Labels(19, Times, Italic, {{{P[FStart].x + 45, P[A].y + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{P[FStart].x + 60, P[A].z - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, FrontalAndHorizontalOfSigmaHNames);
}

void PlaneGammaThroughM() {
    v.Line(PlaneLinePen, v.Stored(M), Pt{P[FStart].x, P[M].z});
    v.Dots(DotPen, NoBrush, {One, M}, 3);
    v.Labels(16, Times, Regular, PlaneGammaThroughMNumbers);
    PlaneName(v, M, -80, -21, "G");
    Text14_104Page3();
}

void PlanOfPoint1() {
    TwoViewLink(LinkPen, v, h, One);
    v.Dots(DotPen, NoBrush, {One}, 3);
    h.Dots(DotPen, NoBrush, {One}, 3);
    h.Labels(16, Times, Regular, PlanOfPoint1Numbers);
}

void NewAxisAcrossH() {
    h.Line(AxesPen, X1Start, X1End);
    v.Labels(20, Times, Regular, {{{P[M].x - 30, P[A].z - 20}, 0, 0, "X"}});
    h.Labels(20, Times, Regular, NewAxisAcrossHNames);
    h.Labels(15, Times, Regular, NewAxisAcrossHIndices);
}

void Point1OnNewPlane() {
    h.Line(LinkPen, One, OneFootOnX1);
    h.Line(ThickLinkPen, OneFootOnX1, One4);
    v.Line(ThickLinkPen, Pt{P[One].x, P[A].z}, Pt{P[One].x, P[M].z});
    h.Dots(DotPen, NoBrush, {One, One4}, 3);
    v.Dots(DotPen, NoBrush, {One}, 3);
    h.LabelBar(One4, -20, -6, -12);
    h.Labels(16, Times, Regular, Point1OnNewPlaneNumbers);
}

void SigmaOnNewPlane() {
    h.Line(PlaneLinePen, One4, HStart);
    h.Dots(DotPen, NoBrush, {HStart, One4}, 3);
    PlaneNameOnPi4(One4, 70, -60, "S");
}

void GammaAndMOnNewPlane() {
    h.Line(LinkPen, M, M4);
    h.Line(PlaneLinePen, One4, M4);
    h.Dots(DotPen, NoBrush, {M, One4, M4}, 3);
    PlaneNameOnPi4(One4, 65, 65, "G");
    h.LabelBar(M4, 12, 38, -10);
    h.LabelBar(M4, 12, 33, -60);
    h.Labels(19, Times, Italic, GammaAndMOnNewPlaneHNames);
    v.Labels(19, Times, Italic, GammaAndMOnNewPlaneVNames);
}

void AngleOfSigmaAndGamma() {
    h.Arc(SignPen, h.Stored(One4), AngleArc, AngleArc, h.Stored(GammaArcEnd), h.Stored(SigmaArcEnd));
}

void BisectorLambda() {
    h.Line(PlaneLinePen, One4, LambdaEnd);
    h.Dots(DotPen, NoBrush, {One4}, 3);
    Select(ColorBrush(Red));
    h.Dots(FoundDotPen, NoBrush, {O4}, 3);
    PlaneNameOnPi4(One4, 100, -13, "L");
    h.LabelBar(O4, 0, 19, 8);
    h.Labels(19, Times, Italic, BisectorLambdaNames);
}

void CentreO() {
    h.Line(ThickLinkPen, O4, O4FootOnX1);
    v.Line(ThickLinkPen, Pt{P[M].x, P[A].z}, v.Stored(O));
    v.Dots(FoundDotPen, NoBrush, {O}, 3);
    h.Dots(FoundDotPen, NoBrush, {O4, O}, 3);
    h.Labels(19, Times, Italic, CentreOHNames);
    v.Labels(19, Times, Italic, CentreOVNames);
}

const StepRoutine Steps[] = {Given,
                             ThirtyDegreesAtC,
                             FrontalOfCD,
                             PlanOfCD,
                             NormalN,
                             FrontalAndHorizontalOfSigma,
                             PlaneGammaThroughM,
                             PlanOfPoint1,
                             NewAxisAcrossH,
                             Point1OnNewPlane,
                             SigmaOnNewPlane,
                             GammaAndMOnNewPlane,
                             AngleOfSigmaAndGamma,
                             BisectorLambda,
                             CentreO};

// clang-format off
const SetLine Page1Lines[] = {
    {447, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Точка"},
                          {RunFont::Italic, 5, "M", 0, GivenBlue},
                          {RunFont::Body, 5, "–  верхняя  точка  сферы,"}}},
    {457, 30, BlackText, {{RunFont::Body, 0, "касательной  к  плоскости"},
                          {RunFont::Symbol, 5, "S", -2, GivenBlue},
                          {RunFont::Body, 1, ",  которая"}}},
    {457, 50, BlackText, {{RunFont::Body, 0, "проходит  через  точку"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "и  наклонена"}}},
    {457, 70, BlackText, {{RunFont::Body, 0, "к"},
                          {RunFont::Symbol, 5, "P", -2, GivenBlue},
                          {RunFont::Index, 0, "1", 10, GivenBlue},
                          {RunFont::Body, 1, ","},
                          {RunFont::Symbol, 5, "P", -2, GivenBlue},
                          {RunFont::Index, 0, "2", 10, GivenBlue},
                          {RunFont::Body, 5, "под  равными  углами"},
                          {RunFont::Body, 5, "60", 0, GivenBlue},
                          RingAfterNumber(RingFill::White, 5, 6),
                          CellAfter(RunFont::Body, 9, ".")}},
    {457, 90, BlackText, {{RunFont::Body, 0, "Найти  центр  сферы."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(447, 117)});
MORLIN_PAGE("14.104", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {481, 120, BlackText, {{RunFont::Body, 0, "Положение  плоскости"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Body, 4, "определяется"}}},
    {457, 140, BlackText, {{RunFont::Body, 0, "её  нормалью"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Symbol, 5, "(a = b = 30", -2},
                           RingAfterNumber(RingFill::White, 5, 4),
                           CellAfter(RunFont::Symbol, 9, ").", -2)}},
    {481, 160, BlackText, {{RunFont::Body, 0, "Центр сферы – точка пересечения"}}},
    {457, 180, BlackText, {{RunFont::Body, 0, "биссекторной плоскости"},
                           {RunFont::Symbol, 5, "L", -2},
                           {RunFont::Body, 4, "двугранного"}}},
    {457, 200, BlackText, {{RunFont::Body, 0, "угла между"},
                           {RunFont::Symbol, 4, "S", -2},
                           {RunFont::Body, 4, "и горизонтальной плоско-"}}},
    {457, 220, BlackText, {{RunFont::Body, 0, "стью"},
                           {RunFont::Symbol, 5, "G", -2},
                           {RunFont::Body, 1, ", проходящей через точку"},
                           {RunFont::Italic, 5, "M"},
                           {RunFont::Body, 1, ","}}},
    {457, 240, BlackText, {{RunFont::Body, 0, "с  горизонтально  проецирующей"}}},
    {457, 260, BlackText, {{RunFont::Body, 0, "прямой"},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Body, 5, "через  точку"},
                           {RunFont::Italic, 5, "M."}}},
    {457, 285, BlackText, {{RunFont::Body, 0, "1)  строим  отрезок"},
                           {RunFont::Italic, 5, "CD"},
                           {RunFont::Body, 1, ",  наклонённый"}}},
    {{457, 480}, 305, BlackText, {{RunFont::Body, 0, "к плоскостям проекций под углом  30"},
                                  RingAfterNumber(RingFill::White, 5, 5),
                                  CellAfter(RunFont::Body, 9, ";")}},
    {457, 330, BlackText, {{RunFont::Body, 0, "2)"},
                           {RunFont::Italic, 8, "A"},
                           {RunFont::Symbol, 5, "О", -2},
                           {RunFont::Italic, 5, "n,  n || CD  =>"},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 2, "h,  f"},
                           {RunFont::Symbol, 2, ") ^", -2},
                           {RunFont::Italic, 5, "n"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.104", Page2);

// Items 3 to 5.  The projections on П4 carry bars: each barred name follows
// an empty run (the page writes one before every name, and before every
// sign between them), and its bar spans from its ink to the end of its
// primes.
// clang-format off
const SetLine Page3Lines[] = {
    {457, 355, BlackText, {{RunFont::Body, 0, "3)"},
                           {RunFont::Italic, 8, "M"},
                           {RunFont::Symbol, 5, "О G,  G || P", -2},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Body, 5, "=>  1 ="},
                           {RunFont::Italic, 4, "f"},
                           {RunFont::Symbol, 3, "З G", -2}}},
    {457, 380, BlackText, {{RunFont::Body, 0, "4)"},
                           {RunFont::Symbol, 8, "P", -2},
                           {RunFont::Index, 0, "4", 10},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "h  =>"},
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, "''"},
                           BarOverRuns(3, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 1, ",", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 5, "G", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, "''"},
                           BarOverRuns(3, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, ","},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 5, "M''"},
                           BarOverRuns(1, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, ","},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 5, "m''"},
                           BarOverRuns(1, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 5, "L", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, "''"},
                           BarOverRuns(3, -1)}},
    {457, 405, BlackText, {{RunFont::Body, 0, "5)"},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 8, "O''"},
                           BarOverRuns(1, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 4, "="},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 4, "m''"},
                           BarOverRuns(1, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 4, "З", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Symbol, 4, "L", -2},
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 1, "''"},
                           BarOverRuns(3, -1),
                           {RunFont::Body, 0, ""},
                           {RunFont::Italic, 5, "=>  O',  O''"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Lines);
MORLIN_PAGE("14.104", Page3);

}  // namespace

void Illustration14_104() { RunStep(Steps); }

// The statement: the top point M, the plane through A at 60 degrees to
// both planes of projection.
void Text14_104Page1() { PrintPage(Page1); }

// The idea: the normal n at 30 degrees, the bisecting plane Λ and the
// vertical m through M; items 1 and 2.
void Text14_104Page2() { PrintPage(Page2); }

// Items 3 to 5: the point 1, the view on П4 and the centre.
void Text14_104Page3() { PrintPage(Page3); }

ProblemPoints sphere_centre_from_top_point::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
