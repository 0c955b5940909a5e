// 14.112: the rhombus with the largest ratio of its diagonals whose plane
// is parallel to Σ(ABC), passes through the point P of the axis of an
// oblique circular cylinder, and whose vertices lie on the cylinder.  Its
// diagonals are the axes of the ellipse in which such a plane cuts the
// cylinder: the cylinder is turned about the vertical axis i through O1
// until its axis is frontal, the triangle ABC about the vertical axis
// through C by the same angle φ, and the two families of circular sections
// (parallel to the base Γ and to Ω) are shown.  The construction ends at
// the first line of the section through C.  The point table is in design
// units: x, the frontal projection's y as z, the horizontal one's as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


using namespace rhombus_in_cylinder;
constexpr double AxisY = 220;  // the projection axis's design y
constexpr double LeftX = 80;   // the x the drawing starts from
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// ------------------------------------------------------------- givens
// The cylinder: its base circle about O1 on the axis x, R 30 units of Unit
// design units, its top about O2; the triangle ABC in units of
// TriangleUnit from the corner (TriangleX, TriangleAxisY) of its own
// axis line.  The sign of the sections' angle stands SignRun right of O2''
// on the turned axis, its arm SignArm long, its arc SignArc.
constexpr double Unit = 2, R = 30 * Unit, TriangleUnit = 2.6, TriangleX = 320, TriangleAxisY = 120;
constexpr double SignRun = 75, SignArm = 42, SignArc = 25;
// The given points (x, depth below the axis, height above it as a smaller
// z), in units: the base's centre O1 on the axis O1Depth deep; the top's
// centre O2 from O1; the triangle's A from the corner of its axis line, C
// across from A, B across from C, each of them in depth and height from
// that corner.
constexpr double O1Depth = 8;
constexpr Pt3 O2FromO1 = {60, 80, -70};
constexpr Pt3 AFromCorner = {20, 50, 0}, CPlace = {20, 5, -10}, BPlace = {7, 13, -35};
constexpr Pt3 TriangleCorner = {TriangleX, TriangleAxisY, TriangleAxisY};
// A triangle's corner across by place.x from the one before (at x) and at
// the depth and height place.y, place.z from the corner of its axis line.
constexpr Pt3 TrianglePoint(double x, Pt3 place) {
    return {x + place.x * TriangleUnit, TriangleCorner.y + place.y * TriangleUnit,
            TriangleCorner.z + place.z * TriangleUnit};
}
constexpr Pt3 O10 = {LeftX, AxisY + R + O1Depth* Unit, AxisY};
constexpr Pt3 O20 = {O10.x + O2FromO1.x * Unit, O10.y + O2FromO1.y* Unit, O10.z + O2FromO1.z* Unit};
constexpr Pt3 A0 = TrianglePoint(TriangleX, AFromCorner);
constexpr Pt3 C0 = TrianglePoint(A0.x, CPlace);
constexpr Pt3 B0 = TrianglePoint(C0.x, BPlace);
// How far lines reach: the axis x from AxisFromX to past the top's
// circle, the triangle's axis line TriangleAxisPast B, the centre lines
// CentreLinePast the circles, i'' ITopAboveO2 above O2'', the level arm of
// the sections' sign SignLevelArm, the section's line through C
// SectionLineRun.
constexpr double AxisFromX = 10, TriangleAxisPast = 20, CentreLinePast = 5, ITopAboveO2 = 30;
constexpr double SignLevelArm = 50, SectionLineRun = 50;
// The bars over the turned O2's names, from and to these offsets of O2r.
constexpr Pt FrontBarFrom = {-15, -24}, FrontBarTo = {5, -24}, PlanBarFrom = {8, -24}, PlanBarTo = {26, -24};

// The cylinder's axis O1'O2' in the plan, its length |O1'O2'|, the chord
// of φ on a circle of radius R, the turned axis O1''O2'' in the frontal
// view.
double AxisSlope() { return h.Slope(O1, O2); }
double Arm() { return Distance(h.Stored(O2), h.Stored(O1)); }
double Chord() { return Distance(h.Stored(ChordOnAxis), h.Stored(ChordOnX)); }
double TurnedRise() { return v.Slope(O1, O2r); }

constexpr Pen RedCentre = DashDotPen(Red);
constexpr Pen AxesPen = ThinPen(Black);             // the axes x
constexpr Pen TurnedPen = ThickPen(Teal);           // the cylinder and the triangle turned
constexpr Pen CircularSectionPen = ThickPen(Teal);  // the planes of the circular sections

// The triangle turned about the vertical axis through C by the angle of
// the chord: the turned horizontal projection of corner i into `into`.
void TurnAboutC(int i, int into, int u, int x, bool largerX) {
    const double k = h.Slope(C, i);
    h.Set(u, PointAlong(h.Stored(C), k, R, largerX));
    h.Set(x, CircleMeetsCircle({P[C].x, P[C].y}, R, {P[u].x, P[u].y}, Chord()).b);
    const double length = Distance(h.Stored(i), h.Stored(C));
    h.Set(into, PointAlong(h.Stored(C), h.Slope(C, x), length, LargerX));
    P[into].z = P[i].z;
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[O1] = O10;
    P[O2] = O20;
    P[A] = A0;
    P[C] = C0;
    P[B] = B0;
    const double axisSlope = AxisSlope();
    const Crossings pointsT2And3 = PointsAlong({P[O1].x, P[O1].y}, -1 / axisSlope, R);
    h.Set(T2, pointsT2And3.a);
    h.Set(T3, pointsT2And3.b);
    const Crossings pointsT4And5 = PointsAlong({P[O2].x, P[O2].y}, -1 / axisSlope, R);
    h.Set(T4, pointsT4And5.a);
    h.Set(T5, pointsT4And5.b);
    P[PointP] = 0.5 * (Pt3(P[O1]) + Pt3(P[O2]));

    // The cylinder turned about i through O1 until its axis is frontal;
    // the triangle turned about the vertical through C by the same angle.
    P[O2r] = {P[O1].x + Arm(), P[O1].y, P[O2].z};
    P[ITop] = {P[O1].x, P[O1].y, P[O2].z - ITopAboveO2};
    h.Set(ChordOnAxis, PointAlong(h.Stored(O1), axisSlope, R, LargerX));
    h.Set(ChordOnX, P[O1].x + R, P[O1].y);
    TurnAboutC(A, Ar, AOnCircle, ATurnedOnCircle, SmallerX);
    TurnAboutC(B, Br, BOnCircle, BTurnedOnCircle, LargerX);

    // The sign of the angle α of the two families of circular sections.
    P[SignVertex].x = P[O2r].x + SignRun;
    P[SignVertex].z = P[O2].z + SignRun * TurnedRise();
    const double toAxis = Distance(v.Stored(SignVertex), v.Stored(O2r));
    const Pt level{P[SignVertex].x - toAxis, P[SignVertex].z};
    const double toLevel = Distance(level, v.Stored(O2r));
    const Crossings common = CircleMeetsCircle(v.Stored(SignVertex), toAxis, v.Stored(O2r), toLevel);
    v.Set(M, common.b);
    const double armSlope = v.Slope(SignVertex, M);
    v.Set(SignArmEnd, PointsAlong({P[SignVertex].x, P[SignVertex].z}, armSlope, SignArm).a);
    v.Set(SignArcEnd, PointsAlong({P[SignVertex].x, P[SignVertex].z}, armSlope, SignArc).a);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{O1, -23, -24, "O''"}, {O2, -5, -25, "O''"}, {PointP, -23, -10, "P''"},
                                      {A, -15, -19, "A''"},  {C, -5, 2, "C''"},    {B, -5, -19, "B''"}};
constexpr TableLabel GivenHNames[] = {{O1, -22, -24, "O'"}, {O2, -22, 2, "O'"}, {PointP, -23, -8, "P'"},
                                      {A, 7, -8, "A'"},     {C, -23, -8, "C'"}, {B, -2, 2, "B'"}};
constexpr TableLabel GivenVIndices[] = {{O1, -11, -15, "1"}, {O2, 7, -16, "2"}};
constexpr TableLabel GivenHIndices[] = {{O1, -10, -15, "1"}, {O2, -10, 11, "2"}};
constexpr TableLabel CylinderTurnedVNames[] = {{O2r, -15, -25, "O''"}};
constexpr TableLabel CylinderTurnedHNames[] = {{O2r, 8, -24, "O'"}};
constexpr TableLabel CylinderTurnedVNames2[] = {{ITop, -21, 10, "i''"}};
constexpr TableLabel CylinderTurnedVIndices[] = {{O2r, -3, -16, "2"}};
constexpr TableLabel CylinderTurnedHIndices[] = {{O2r, 20, -15, "2"}};
constexpr TableLabel CylinderTurnedHSigns[] = {{O2, 65, -80, "j"}};
constexpr TableLabel CircularSectionsSigns[] = {{SignVertex, -38, -2, "a"},
                                                {SignVertex, -25, 16, "a"},
                                                {SignVertex, -45, -20, "G"},
                                                {SignVertex, -8, 25, "W"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.112  Построить  ромб  на  цилиндре");
    h.Line(AxesPen, Pt{AxisFromX, AxisY}, Pt{P[O2].x + R, AxisY});
    h.Line(AxesPen, Pt{TriangleX, TriangleAxisY}, Pt{P[B].x + TriangleAxisPast, TriangleAxisY});
    v.Path(FigurePen, {Pt{P[O1].x - R, P[O1].z}, Pt{P[O1].x + R, P[O1].z}, Pt{P[O2].x + R, P[O2].z},
                       Pt{P[O2].x - R, P[O2].z}, Pt{P[O1].x - R, P[O1].z}});
    h.Arc(FigurePen, h.Stored(O1), R, R, h.Stored(T3), h.Stored(T2));
    h.Circle(FigurePen, h.Stored(O2), R);
    h.Line(FigurePen, T2, T4);
    h.Line(FigurePen, T3, T5);
    v.Path(FigurePen, {A, C, B, A});
    h.Path(FigurePen, {A, C, B, A});
    h.Arc(HiddenPen, h.Stored(O1), R, R, h.Stored(T2), h.Stored(T3));
    v.Line(CentreLine, O1, O2);
    h.Line(CentreLine, O1, O2);
    for (int o : {O1, O2}) {
        h.CentreLines(h.Stored(o), R + CentreLinePast, R + CentreLinePast);
    }
    v.Dots(DotPen, ColorBrush(White), {O1, O2}, 3);
    h.Dots(DotPen, ColorBrush(White), {O1, O2}, 3);
    v.Dots(DotPen, ColorBrush(White), {PointP}, 3);
    h.Dots(DotPen, ColorBrush(White), {PointP}, 3);
    v.Dots(DotPen, ColorBrush(White), {A, C, B}, 2);
    h.Dots(DotPen, ColorBrush(White), {A, C, B}, 2);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(14, Times, Regular, GivenVIndices);
    h.Labels(14, Times, Regular, GivenHIndices);
    Text14_112Page1();
}

void CylinderTurned() {
    h.Circle(TurnedPen, h.Stored(O2r), R);
    h.Line(TurnedPen, Pt{P[O1].x, P[O1].y - R}, Pt{P[O2r].x, P[O1].y - R});
    h.Line(TurnedPen, Pt{P[O1].x, P[O1].y + R}, Pt{P[O2r].x, P[O1].y + R});
    v.Path(TurnedPen,
           {Pt{P[O1].x - R, P[O1].z}, Pt{P[O2r].x - R, P[O2].z}, Pt{P[O2r].x + R, P[O2].z}, Pt{P[O1].x + R, P[O1].z}});
    v.Line(RedCentre, O1, ITop);
    v.Line(CentreLine, O1, O2r);
    const double reach = R + CentreLinePast;
    h.Line(CentreLine, Pt{P[O1].x - reach, P[O1].y}, Pt{P[O2r].x + reach, P[O1].y});
    h.Line(CentreLine, Pt{P[O2r].x, P[O1].y - reach}, Pt{P[O2r].x, P[O1].y + reach});
    const double arm = Arm();
    h.Arc(ArcPen, h.Stored(O1), arm, arm, h.Stored(O2), h.Stored(O2r));
    v.Dots(DotPen, NoBrush, {O1, O2r}, 3);
    h.Dots(DotPen, NoBrush, {O1, O2r, O2}, 3);
    v.Line(SignPen, v.Stored(O2r) + FrontBarFrom, v.Stored(O2r) + FrontBarTo);
    h.Line(SignPen, h.Stored(O2r) + PlanBarFrom, h.Stored(O2r) + PlanBarTo);
    v.Labels(19, Times, Italic, CylinderTurnedVNames);
    h.Labels(19, Times, Italic, CylinderTurnedHNames);
    v.Labels(19, Times, Italic, CylinderTurnedVNames2);
    v.Labels(14, Times, Regular, CylinderTurnedVIndices);
    h.Labels(14, Times, Regular, CylinderTurnedHIndices);
    h.Labels(20, Symbol, Regular, CylinderTurnedHSigns);
    Text14_112Page2();
}

void TriangleTurned() {
    for (const auto& [corner, turned] : {std::pair{A, Ar}, {B, Br}}) {
        const double r = Distance(h.Stored(corner), h.Stored(C));
        h.Arc(ArcPen, h.Stored(C), r, r, h.Stored(corner), h.Stored(turned));
    }
    h.Path(TurnedPen, {C, Ar, Br, C});
    v.Path(TurnedPen, {C, Ar, Br, C});
    h.Dots(DotPen, NoBrush, {A, B, Ar, Br}, 2);
    v.Dots(DotPen, NoBrush, {Ar, Br}, 2);
    h.Dots(DotPen, NoBrush, {C}, 2);
    v.Dots(DotPen, NoBrush, {C}, 2);
}

void CircularSections() {
    v.Line(CentreLine, O1, SignVertex);
    v.Arc(SignPen, v.Stored(SignVertex), SignArc, SignArc, Pt{P[SignVertex].x - SignArc, P[SignVertex].z},
          v.Stored(SignArcEnd));
    v.Line(CircularSectionPen, v.Stored(SignVertex), v.Stored(SignVertex) - Pt{SignLevelArm, 0});
    v.Line(CircularSectionPen, SignVertex, SignArmEnd);
    v.Dots(DotPen, NoBrush, {O2r}, 3);
    v.Labels(20, Symbol, Regular, CircularSectionsSigns);
    Text14_112Page3();
}

void SectionLineThroughC() { v.Line(CircularSectionPen, v.Stored(C), v.Stored(C) + Pt{SectionLineRun, 0}); }

// clang-format off
constexpr StepRoutine Drawn[] = {Given, CylinderTurned, TriangleTurned, CircularSections, SectionLineThroughC,
};
// clang-format on
// The drawing stands for 13 presses more.
constexpr auto Steps = StepsThenIdlePresses<13>(Drawn);

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.48"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
// The line of y 105 starts at 496, right of the turned triangle's side in
// the frontal view, which passes its first letter.
const SetLine Page1Lines[] = {
    {470, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Даны круговой наклонный ци-"}}},
    {480, 45, GivenBlue, {{RunFont::Body, 0, "линдр  с  центрами  оснований", 0, BlackText},
                          {RunFont::Italic, 5, "O"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Body, 4, "и", 0, BlackText},
                          {RunFont::Italic, 4, "O"},
                          {RunFont::Index, 0, "2", 10}}},
    {480, 65, GivenBlue, {{RunFont::Body, 0, "и  точка", 0, BlackText},
                          {RunFont::Italic, 5, "P"},
                          {RunFont::Symbol, 5, "О", -2},
                          {RunFont::Italic, 5, "O"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Italic, 1, "O"},
                          {RunFont::Index, 0, "2", 10},
                          {RunFont::Body, 1, ".  Построить  ромб", 0, BlackText}}},
    {484, 85, BlackText, {{RunFont::Body, 0, "с  наибольшим  отношением  диаго-"}}},
    {{480, 496}, 105, BlackText, {{RunFont::Body, 0, "налей  при  условиях,  что"}}},
    {{480, 493}, 125, BlackText, {{RunFont::Body, 0, "плоскость  ромба  параллельна"}}},
    {480, 145, GivenBlue, {{RunFont::Body, 0, "пл.", 0, BlackText},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 2, "ABC"},
                           {RunFont::Symbol, 2, ")", -2},
                           {RunFont::Body, 5, "и  проходит  через", 0, BlackText}}},
    {480, 165, BlackText, {{RunFont::Body, 0, "точку"},
                           {RunFont::Italic, 5, "P", 0, GivenBlue},
                           {RunFont::Body, 1, ",  а  вершины  ромба  лежат"}}},
    {480, 185, BlackText, {{RunFont::Body, 0, "на  поверхности  цилиндра."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(470, 212),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.112", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {503, 223, BlackText, {{RunFont::Body, 0, "Диагонали ромба совпадают с ося-"}}},
    {480, 243, BlackText, {{RunFont::Body, 0, "ми  эллипса  –  сечения  цилиндра"}}},
    {480, 263, BlackText, {{RunFont::Body, 0, "плоскостью,  параллельной"}}},
    {480, 283, BlackText, {{RunFont::Symbol, 0, "S", -2},
                           {RunFont::Body, 4, "и  проходящей  через  точку"},
                           {RunFont::Italic, 5, "P."}}},
    {480, 308, BlackText, {{RunFont::Body, 0, "1)  вращаем цилиндр вокруг"},
                           {RunFont::Italic, 5, "i"},
                           {RunFont::Symbol, 5, "^ P", -2},
                           {RunFont::Index, 0, "1", 10}}},
    {480, 328, BlackText, {{RunFont::Body, 0, "до  положения"},
                           {RunFont::Italic, 5, "O"},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Italic, 1, "O"},
                           {RunFont::Index, 0, "2", 10},
                           {RunFont::Symbol, 4, "|| P", -2},
                           {RunFont::Index, 0, "2", 10},
                           {RunFont::Body, 4, "(угол"},
                           {RunFont::Symbol, 4, "j", -2},
                           {RunFont::Body, 2, ")"}}},
    {480, 353, BlackText, {{RunFont::Body, 0, "2)  поворачиваем  также  пл."}, {RunFont::Symbol, 5, "S", -2}}},
    {480, 373, BlackText, {{RunFont::Body, 0, "вокруг  проецирующей  оси"},
                           {RunFont::Italic, 5, "i"},
                           {RunFont::Index, 0, "1", 10}}},
    {480, 393, BlackText, {{RunFont::Body, 0, "на  тот  же  угол."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.112", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {503, 415, BlackText, {{RunFont::Body, 0, "Плоскости,  параллельные"},
                           {RunFont::Symbol, 5, "G", -2},
                           {RunFont::Body, 4, "и"},
                           {RunFont::Symbol, 4, "W,", -2}}},
    {480, 435, BlackText, {{RunFont::Body, 0, "рассекают цилиндр по окружностям."}}},
    // Item 3: the barred letters carry their bars over their own ink.
    {480, 455, BlackText, {{RunFont::Body, 0, "3)"},
                           {RunFont::Symbol, 6, "G", -2},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Symbol, 3, "|| G", -2},
                           {RunFont::Italic, 1, ", C"},
                           {RunFont::Symbol, 5, "О G", -2},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Italic, 5, "=>  CD = CAB"},
                           BarOverLetters(5, 1),
                           BarOverLetters(10, 1),
                           BarOverLetters(11, 1),
                           {RunFont::Italic, 0, ""},
                           {RunFont::Symbol, 4, "З G", -2},
                           {RunFont::Index, 0, "1", 10}}},
    {{480, 500}, 480, BlackText, {{RunFont::Symbol, 0, "W", -2},
                                  {RunFont::Index, 0, "1", 10},
                                  {RunFont::Symbol, 3, "|| W", -2},
                                  {RunFont::Italic, 1, ", B"},
                                  BarOverLetters(2, 1),
                                  {RunFont::Italic, 0, ""},
                                  {RunFont::Symbol, 5, "О W", -2},
                                  {RunFont::Index, 0, "1", 10},
                                  {RunFont::Italic, 5, "=>  DE = CAB"},
                                  BarOverLetters(4, 1),
                                  BarOverLetters(5, 1),
                                  BarOverLetters(10, 1),
                                  BarOverLetters(11, 1),
                                  {RunFont::Italic, 0, ""},
                                  {RunFont::Symbol, 4, "З W", -2},
                                  {RunFont::Index, 0, "1", 10}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Lines);
MORLIN_PAGE("14.112", Page3);

}  // namespace

void Illustration14_112() { RunStep(Steps); }

// The statement, under its source box: the cylinder, the point P on its
// axis and the plane Σ(ABC) given.
void Text14_112Page1() { PrintPage(Page1); }

// The plan: the diagonals are the axes of the section's ellipse; turn the
// cylinder and the plane about vertical axes.
void Text14_112Page2() { PrintPage(Page2); }

// The circular sections: planes parallel to Γ and Ω; item 3.
void Text14_112Page3() { PrintPage(Page3); }

ProblemPoints rhombus_in_cylinder::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
