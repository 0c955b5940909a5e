// 14.100: the point A at the distance d from the sphere Ф, and through it the
// line k tangent to the sphere and perpendicular to the frontal f.  A lies
// on the concentric sphere of radius R + d, cut by the horizontal plane
// through A in a circle that gives A'.  The plane through A perpendicular
// to f cuts the sphere in the circle m; on a plane П4 perpendicular to f it
// is seen in true size, the tangent from A to it gives K and the point 1 of
// k on the new axis, which are carried back.  Answer clears the screen and
// draws the answer with the given data.  The point table is in design
// units: x, the horizontal projection's y as y, the frontal one's as z; the
// points of П4 are points of the sheet, set through the plan.  The drawing names two
// points 1: the start of f, and the point of k on the new axis.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include <span>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace tangent_square_to_frontal;

// ------------------------------------------------------------- givens
// The sphere Ф(O, R), R 20 units of Unit design units, O on the line OX,
// OGap units above and below the axis x at AxisY (not drawn); the frontal
// f from 1 (FStartRight past the outline, FStartDrop below the axis) to 2,
// two radii on; A'' AOff units right of O'' and ARise above its outline.
// The concentric sphere's radius R + d is 1.6 R.
constexpr double Unit = 4.2, OX = 150, AxisY = 343;
constexpr double RadiusOfSphere = 20 * Unit, OGap = 30 * Unit;
constexpr double FStartRight = 5 * Unit, FStartDrop = 5 * Unit, FEndRise = 5 * Unit;
constexpr double AOff = 5.55 * Unit, ARise = 6 * Unit;
constexpr double RadiusRPlusD = 1.6 * RadiusOfSphere;
// How far the drawing carries its lines: k'' from A'', the new axis x1
// back and on from 2'', the callout of R + d at its angle.
constexpr double KFrontReach = 265, X1Back = 250, X1On = 60, CalloutAngle = 65, CalloutReach = 30;

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the points of П4
const View v(DesignUnits, P, Projection::Front);  // frontal view

// f'' and k'', square to it.
double FrontSlopeF() { return v.Slope(F1, F2); }
double FrontSlopeK() { return -1 / FrontSlopeF(); }
// The radii of the horizontal circle through A on the concentric sphere
// and of the circle m that the plane through A square to f cuts.
double RadiusOfLevelCircleA() { return P[LevelHi].x - P[O].x; }
double RadiusOfM() { return 0.5 * Distance(v.Stored(MFrontHi), v.Stored(MFrontLo)); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    h.Set(O, OX, AxisY + OGap);
    P[O].z = AxisY - OGap;
    h.Set(F1, P[O].x + RadiusOfSphere + FStartRight, P[O].y);
    P[F1].z = AxisY - FStartDrop;
    h.Set(F2, P[F1].x + 2 * RadiusOfSphere, P[F1].y);
    P[F2].z = P[O].z + FEndRise;
    P[A].x = P[O].x + AOff;
    P[A].z = P[O].z - RadiusOfSphere - ARise;

    // The callout of R + d; the horizontal plane through A cuts the
    // concentric sphere in the circle that gives A'.
    const double alpha = Radians(CalloutAngle);
    v.Set(CalloutOn, P[O].x - std::cos(alpha) * RadiusRPlusD, P[O].z - std::sin(alpha) * RadiusRPlusD);
    v.Set(CalloutOut, P[O].x - std::cos(alpha) * (RadiusRPlusD + CalloutReach),
          P[O].z - std::sin(alpha) * (RadiusRPlusD + CalloutReach));
    const Crossings levelACrossings = LineMeetsCircle({P[O].x, P[O].z}, RadiusRPlusD, {0, P[A].z}, 0);
    v.Set(LevelLo, levelACrossings.a.x, P[A].z);
    v.Set(LevelHi, levelACrossings.b.x, P[A].z);
    const double level = RadiusOfLevelCircleA();
    P[A].y = P[O].y - HalfChordAt(level, P[A].x - P[O].x);

    // k'' square to f'' through A''; the new axis x1 square to f'' through
    // 2'' and A on П4.
    const double frontSlopeF = FrontSlopeF(), frontSlopeK = FrontSlopeK();
    v.Set(KFrontEnd, PointAlong(v.Stored(A), frontSlopeK, KFrontReach, LargerX));
    v.Set(KFootOnF, Meet({P[A].x, P[A].z}, frontSlopeK, {P[F2].x, P[F2].z}, frontSlopeF));
    h.Set(X1Start, PointAlong(v.Stored(F2), frontSlopeK, X1Back, SmallerX));
    h.Set(X1End, PointAlong(v.Stored(F2), frontSlopeK, X1On, LargerX));
    h.Set(AFootOnX1, Meet({P[A].x, P[A].z}, frontSlopeF, {P[F2].x, P[F2].z}, frontSlopeK));
    h.Set(A4, PointAlong(h.Stored(AFootOnX1), frontSlopeF, P[O].y - P[A].y, SmallerX));

    // The circle m: m'' on k'', its centre on it, and m on П4 about Ō.
    const Crossings mFront = LineMeetsCircle({P[O].x, P[O].z}, RadiusOfSphere, {P[A].x, P[A].z}, frontSlopeK);
    v.Set(MFrontLo, mFront.a);
    v.Set(MFrontHi, mFront.b);
    h.Set(O4, Meet({P[O].x, P[O].z}, frontSlopeF, {P[F2].x, P[F2].z}, frontSlopeK));
    const Crossings mNew = PointsAlong({P[O4].x, P[O4].y}, frontSlopeK, RadiusOfM());
    h.Set(MNewLo, mNew.a);
    h.Set(MNewHi, mNew.b);
    v.Set(CentreOfM, Meet({P[O].x, P[O].z}, frontSlopeF, {P[A].x, P[A].z}, frontSlopeK));

    // The tangent from Ā to m̄ touches it at K̄ and meets x1 at 1̄; 1 and K
    // carried back, and k' through A' and 1'.
    const double m = RadiusOfM();
    h.Set(K4, EllipseTangentsFromPoint({P[O4].x, P[O4].y}, m, m, {P[A4].x, P[A4].y}).b);
    h.Set(One4, Meet({P[A4].x, P[A4].y}, h.Slope(A4, K4), {P[F2].x, P[F2].z}, frontSlopeK));
    const Pt oneFront = Meet({P[One4].x, P[One4].y}, frontSlopeF, {P[A].x, P[A].z}, frontSlopeK);
    h.Set(One, oneFront.x, P[O].y);
    P[One].z = oneFront.y;
    h.Set(KPlanEnd, 1.5 * P[One].x - 0.5 * P[A].x, 1.5 * P[O].y - 0.5 * P[A].y);
    v.Set(K, Meet({P[K4].x, P[K4].y}, frontSlopeF, {P[A].x, P[A].z}, frontSlopeK));
    const double planSlopeK = (P[A].y - P[O].y) / (P[A].x - P[One].x);
    h.PointAtX(K, A, planSlopeK, P[K].x);
}

// ------------------------------------------------------------- steps
// The sphere in both views with its centre lines, and the frontal f.
void GivenSphereAndLineF() {
    Select(ThickPen(DarkBlue));
    h.Circle(O, RadiusOfSphere);
    v.Circle(O, RadiusOfSphere);
    h.Line(F1, F2);
    v.Line(F1, F2);
    SphereCentreLines(v, h, O, RadiusOfSphere, CentreLine);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel LabelsOfSphereAndFVNames[] = {{O, -24, -19, "O''"}};
constexpr TableLabel LabelsOfSphereAndFHNames[] = {{O, -22, -19, "O'"}};
constexpr TableLabel LabelsOfSphereAndFVNames2[] = {{A, -9, -21, "A''"}, {F2, -50, 0, "f''"}};
constexpr TableLabel ConcentricSphereNames[] = {{CalloutOut, -45, -20, "R + d"}};
constexpr TableLabel PlanOfANames[] = {{A, -17, 2, "A'"}};
constexpr TableLabel PerpendicularKNames[] = {{KFootOnF, -42, -40, "k''"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Start, -10, 0, "1"}};
constexpr TableLabel PointAOnPi4Names[] = {{A4, -20, -12, "A'"}};
constexpr TableLabel SectionMFrontNames[] = {{MFrontLo, -12, 23, "m''"}};
constexpr TableLabel SectionMOnPi4Names[] = {{O4, 9, -10, "O'"}, {O4, 40, -48, "m'"}};
constexpr TableLabel TangentOnPi4Names[] = {{K4, 10, -12, "K'"}, {K4, 26, 50, "k'"}};
constexpr TableLabel TangentOnPi4Numbers[] = {{One4, 8, -12, "1'"}};
constexpr TableLabel PointOneVNumbers[] = {{One, 9, -5, "1''"}};
constexpr TableLabel PointOneHNumbers[] = {{One, 6, -18, "1'"}};
constexpr TableLabel LineKPlanNames[] = {{KPlanEnd, 10, -12, "k'"}};
constexpr TableLabel PointKVNames[] = {{K, -25, -1, "K''"}};
constexpr TableLabel PointKHNames[] = {{K, 7, -14, "K'"}};

void LabelsOfSphereAndF() {
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, LabelsOfSphereAndFVNames);
    h.Labels(19, Times, Italic, LabelsOfSphereAndFHNames);
    v.Labels(19, Times, Italic, LabelsOfSphereAndFVNames2);
    h.Labels(19, Times, Italic, {{{P[F2].x - 15, P[O].y - 23}, 0, 0, "f'"}});
    v.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere + 20, P[O].z - RadiusOfSphere - 5}, 0, 0, "Ф''"}});
    h.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere + 5, P[O].y + RadiusOfSphere - 22}, 0, 0, "Ф'"}});
}

void Given() {
    Construct();
    SetCaption("    14.100  Касательная  к  сфере");
    GivenSphereAndLineF();
    TwoViewLink(LinkPen, h, v, F1);
    v.Line(LinkPen, v.Stored(A), Pt{P[A].x, P[A].z + 20});
    h.Dots(DotPen, NoBrush, {F1}, 3);
    v.Dots(DotPen, NoBrush, {F1, A}, 3);
    LabelsOfSphereAndF();
    Text14_100Page1();
}

void ConcentricSphere() {
    Select(ThickPen(Teal));
    v.Circle(O, RadiusRPlusD);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    v.Path(ThinPen(Black), {v.Stored(CalloutOn), v.Stored(CalloutOut), Pt{P[CalloutOut].x - 50, P[CalloutOut].z}});
    v.ArrowHead(v.Stored(CalloutOn), std::tan(Radians(CalloutAngle)), 9, View::BackTowardsSmallerX, View::WholeHead);
    v.Labels(19, Times, Italic, ConcentricSphereNames);
    Text14_100Page2();
}

void LevelPlaneOfA() {
    v.Line(ThickPen(Teal), LevelLo, LevelHi);
    Select(ColorBrush(White));
    v.Dots(DotPen, NoBrush, {A}, 3);
}

void LevelCircle() {
    h.Line(LinkPen, v.Stored(LevelLo), Pt{P[LevelLo].x, P[O].y});
    Select(ThickPen(Teal));
    h.Circle(O, RadiusOfLevelCircleA());
}

void PlanOfA() {
    LineBetweenViews(LinkPen, v, Pt{P[A].x, P[A].z + 20}, h, h.Stored(A));
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {A}, 3);
    h.Labels(19, Times, Italic, PlanOfANames);
}

void PerpendicularK() {
    const double slopeF = FrontSlopeF(), slopeK = FrontSlopeK();
    v.RightAngleSign(SignOnRoots{v.Stored(KFootOnF), slopeF, slopeK, 11, {LargerX, LargerX, LargerX}}, 2);
    v.Line(ThickPen(DarkBlue), A, KFrontEnd);
    Select(ColorBrush(White));
    v.Dots(DotPen, NoBrush, {A}, 3);
    v.Labels(19, Times, Italic, PerpendicularKNames);
}

void NewAxisX1() {
    h.Line(ThinPen(Black), X1Start, X1End);
    h.Line(ThinPen(Black), Pt{10, P[O].y}, h.Stored(F1));
    Select(ColorBrush(White));
    h.Dots(DotPen, NoBrush, {F1}, 3);
    h.Labels(20, Times, Regular, {{{15, P[O].y + 3}, 0, 0, "X"}, {{P[X1Start].x, P[X1Start].y}, -23, -10, "X"}});
    h.Labels(15, Times, Regular, NewAxisX1Indices);
}

void PointAOnPi4() {
    LineBetweenViews(LinkPen, v, A, h, A4);
    h.Line(ThickPen(Green), AFootOnX1, A4);
    h.Line(ThickPen(Green), Pt{P[A].x, P[O].y}, h.Stored(A));
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {A, A4}, 3);
    h.LabelBar(A4, -20, -4, -12);
    h.Labels(19, Times, Italic, PointAOnPi4Names);
}

void SectionMFront() {
    v.Line(ThickPen(White), A, KFrontEnd);
    v.Line(ThickPen(DarkBlue), A, MFrontLo);
    v.Line(ThickPen(DarkBlue), MFrontHi, KFrontEnd);
    v.Line(DashedPen(Blue), MFrontLo, MFrontHi);
    v.Dots(DotPen, NoBrush, {A}, 3);
    v.Labels(19, Times, Italic, SectionMFrontNames);
}

void SectionMOnPi4() {
    const double slopeF = FrontSlopeF(), slopeK = FrontSlopeK();
    v.RightAngleSign(SignOnRoots{v.Stored(CentreOfM), slopeF, slopeK, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    h.LabelBar(O4, 9, 25, -10);
    h.LabelBar(O4, 40, 56, -48);
    LineBetweenViews(LinkPen, v, O, h, O4);
    LineBetweenViews(LinkPen, v, MFrontLo, h, MNewLo);
    LineBetweenViews(LinkPen, v, MFrontHi, h, MNewHi);
    Select(ThickPen(DarkBlue));
    h.Circle(O4, RadiusOfM());
    Select(ColorBrush(White));
    h.Dots(DotPen, NoBrush, {O4}, 3);
    h.Labels(19, Times, Italic, SectionMOnPi4Names);
}

void TangentOnPi4() {
    h.Line(ThickPen(DarkBlue), A4, One4);
    h.LabelBar(K4, 10, 26, -12);
    h.LabelBar(K4, 26, 40, 50);
    h.LabelBar(One4, 8, 19, -12);
    h.Dots(DotPen, NoBrush, {A4, K4, One4}, 3);
    h.Labels(19, Times, Italic, TangentOnPi4Names);
    h.Labels(16, Times, Regular, TangentOnPi4Numbers);
}

// A point of the new view carried back: the link from its image on Π4 to
// its front and on to its plan, the three marked, its names in the font of
// the size and style given.
void CarriedBack(int onPi4, int point, double height, FontStyle style, std::span<const TableLabel> frontNames,
                 std::span<const TableLabel> planNames) {
    LineBetweenViews(LinkPen, h, h.Stored(onPi4), v, v.Stored(point));
    h.PathTo(point);
    h.Dots(DotPen, NoBrush, {onPi4}, 3);
    v.Dots(DotPen, NoBrush, {point}, 3);
    h.Dots(DotPen, NoBrush, {point}, 3);
    v.Labels(height, Times, style, frontNames);
    h.Labels(height, Times, style, planNames);
}

void PointOne() { CarriedBack(One4, One, 16, Regular, PointOneVNumbers, PointOneHNumbers); }

void LineKPlan() {
    h.Line(ThickPen(DarkBlue), A, KPlanEnd);
    h.Dots(DotPen, NoBrush, {A, One}, 3);
    h.Labels(19, Times, Italic, LineKPlanNames);
}

void PointK() { CarriedBack(K4, K, 19, Italic, PointKVNames, PointKHNames); }

// The answer on a cleared screen: the given data, k and K, both pages.
void Answer() {
    ClearScreen();
    GivenSphereAndLineF();
    h.Line(ThickPen(DarkBlue), A, KPlanEnd);
    v.Line(ThickPen(DarkBlue), A, One);
    TwoViewLink(LinkPen, h, v, F1);
    TwoViewLink(LinkPen, v, h, A);
    TwoViewLink(LinkPen, h, v, K);
    h.Dots(DotPen, NoBrush, {F1}, 3);
    v.Dots(DotPen, NoBrush, {F1, A}, 3);
    h.Dots(DotPen, NoBrush, {A, K}, 3);
    v.Dots(DotPen, NoBrush, {K}, 3);
    LabelsOfSphereAndF();
    h.Labels(19, Times, Italic, PlanOfANames);
    v.Labels(19, Times, Italic, PerpendicularKNames);
    h.Labels(19, Times, Italic, LineKPlanNames);
    v.Labels(19, Times, Italic, PointKVNames);
    h.Labels(19, Times, Italic, PointKHNames);
    Text14_100Page1();
    Text14_100Page2();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, ConcentricSphere,  LevelPlaneOfA,  LevelCircle,  PlanOfA,  PerpendicularK,  NewAxisX1, PointAOnPi4, SectionMFront,
                             SectionMOnPi4, TangentOnPi4, PointOne, LineKPlan, PointK, Answer,
};
// clang-format on
// The drawing stands for three presses more.
constexpr auto Steps = StepsThenIdlePresses<3>(Drawn);

// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Найти точку"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 1, ",  удалённую  на"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "расстояние"},
                          {RunFont::Italic, 5, "d", 0, GivenBlue},
                          {RunFont::Body, 5, "от  сферы"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 1, ",  и  провести"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "через  точку"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "прямую,  касательную"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "к  сфере"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 5, "и  перпендикулярную"}}},
    {470, 90, BlackText, {{RunFont::Body, 0, "фронтали"}, {RunFont::Italic, 5, "f.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 117), .colourAfter = BlackText});
MORLIN_PAGE("14.100", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {485, 120, BlackText, {{RunFont::Body, 0, "Вторую проекцию точки"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Body, 5, "найдём"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "из  условия"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Symbol, 3, "О", -2},
                           WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Index, 1, "1", 10},
                           {RunFont::Symbol, 1, "(", -2},
                           {RunFont::Italic, 2, "O, R+d"},
                           {RunFont::Symbol, 2, ").", -2}}},
    {485, 160, BlackText, {{RunFont::Body, 0, "Преобразуя  чертёж,  определим"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "положение  искомой  касательной"}, {RunFont::Italic, 5, "k."}}},
    {480, 205, BlackText, {{RunFont::Body, 0, "1)"},
                           {RunFont::Italic, 10, "A"},
                           {RunFont::Symbol, 3, "О", -2},
                           WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Index, 1, "1", 10},
                           {RunFont::Italic, 5, "=>  A'"}}},
    {480, 230, BlackText, {{RunFont::Body, 0, "2)"},
                           {RunFont::Italic, 10, "k"},
                           {RunFont::Symbol, 4, "^", -2},
                           {RunFont::Italic, 4, "f  =>  k'',  m''"}}},
    // Items 3 and 4: the projections on П4 carry bars over their letters.
    {480, 255, BlackText, {{RunFont::Body, 0, "3)"},
                           {RunFont::Symbol, 10, "P", -2},
                           {RunFont::Index, 1, "4", 10},
                           {RunFont::Symbol, 4, "^", -2},
                           {RunFont::Italic, 4, "f  =>  A',  O',  m'"},
                           BarOverLetters(7, 2),
                           BarOverLetters(12, 2),
                           BarOverLetters(17, 2)}},
    {480, 280, BlackText, {{RunFont::Body, 0, "4)"},
                           {RunFont::Italic, 10, "K',  k'  =>  k',  K'',  K'"},
                           BarOverLetters(0, 2),
                           BarOverLetters(5, 2)}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.100", Page2);

}  // namespace

tangent_square_to_frontal::Findings tangent_square_to_frontal::Found() { return {RadiusOfSphere}; }

void Illustration14_100() { RunStep(Steps); }

// The statement: the point, the distance, the sphere and the frontal given.
void Text14_100Page1() { PrintPage(Page1); }

// The plan: A from the sphere of radius R + d, k from the view on П4.
void Text14_100Page2() { PrintPage(Page2); }

ProblemPoints tangent_square_to_frontal::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
