// 14.51: the line of intersection of the plane through a and the plane
// through b, both through the point A.  The level plane Gamma1 through A
// gives the horizontals A1 and A2 of the two planes; a second level plane
// Gamma2 gives their parallels h3 and h4, which meet in the second point B.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <span>

namespace planes_through_a_meeting {
PointTable<PointCount> P;
}  // namespace planes_through_a_meeting
using namespace planes_through_a_meeting;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 290, LeftX = 50, Unit = 2.25;
// The ends of a and b and the point A, in units: x from LeftX, depth below
// and height above the ground.
struct GivenPoint {
    int point;
    double x, depth, height;
};
constexpr GivenPoint GivenPoints[] = {{LineAStart, 0, 100, 50},
                                      {LineAEnd, 50, 30, 120},
                                      {A, 65, 45, 95},
                                      {LineBStart, 100, 110, 105},
                                      {LineBEnd, 150, 50, 40}};
// The second level plane Gamma2 this far below Gamma1 (through A), in
// design units.
constexpr double Gamma2BelowA = 50;
// The horizontals drawn from 1, 2, 3 and 4 through A or B, as shares of
// the way there; the line of intersection drawn half of AB beyond A and B.
constexpr double H1Share = 1.6, H2Share = 1.1, H34Share = 1.1, ABOverhang = 0.5;
constexpr double LinkStub = 30;  // the stubs of the link lines of a's start and b's end

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The height of Gamma2 (its frontal trace).
double Gamma2Z() { return P[A].z + Gamma2BelowA; }


// clang-format off
const SetLine Page1[] = {
    {420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  линию  пересечения  плоско-")}},
    {430, 30, BlackText, {{RunFont::Body, 0, "стей,  заданных  прямыми  "},
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                          WithinBlanks(RunFont::Italic, "b,", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  если")}},
    {430, 50, BlackText, {{RunFont::Body, 0, "известно,  что  ей  принадлежит  точка  "},
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue), {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {461, 80, BlackText, {{RunFont::Body, 0, "Вторую  точку  линии  пересечения"}}},
    {430, 100, BlackText, {{RunFont::Body, 0, "находим  с  помощью  любой  пары  гори-"}}},
    {430, 120, BlackText, {{RunFont::Body, 0, "зонталей  обеих  плоскостей  с  общей"}}},
    {430, 140, BlackText, {{RunFont::Body, 0, "фронтальной  проекцией:  все  они  парал-"}}},
    {430, 160, BlackText, {{RunFont::Body, 0, "лельны  горизонталям  через  точку  "},
                           WithinBlanks(RunFont::Italic, "A.")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(420, 77)});
MORLIN_PAGE("14.51", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.51", Page2Text);

// --------------------------------------------------------- construction
// Entries onA and onB := the points of a and b in the level plane at
// frontal y, in both projections.
void OnLevel(int onA, int onB, double y) {
    P[onA].z = P[onB].z = y;
    P[onA].x = PointAtY(front.Stored(LineAStart), front.Slope(LineAStart, LineAEnd), y).x;
    plan.PointAtX(onA, LineAStart, plan.Slope(LineAStart, LineAEnd), P[onA].x);
    P[onB].x = PointAtY(front.Stored(LineBStart), front.Slope(LineBStart, LineBEnd), y).x;
    plan.PointAtX(onB, LineBStart, plan.Slope(LineBStart, LineBEnd), P[onB].x);
}

// Every point from the givens, in the order the steps show them.
void Construct() {
    for (const GivenPoint& g : GivenPoints)
        P[g.point] = {LeftX + g.x * Unit, GroundY + g.depth * Unit, GroundY - g.height * Unit};
    // Gamma1 through A cuts a in 1 and b in 2: the horizontals 1A and 2A of
    // the two planes.
    OnLevel(OneOnA, TwoOnB, P[A].z);
    plan.PointAt(H1End, OneOnA, A, H1Share);
    plan.PointAt(H2End, TwoOnB, A, H2Share);
    // Gamma2 cuts a in 3 and b in 4; the parallels to them through 3 and 4
    // meet in B.
    OnLevel(ThreeOnA, FourOnB, Gamma2Z());
    plan.Meet(B, ThreeOnA, plan.Slope(OneOnA, A), FourOnB, plan.Slope(TwoOnB, A));
    P[B].z = Gamma2Z();
    plan.PointAt(H3End, ThreeOnA, B, H34Share);
    plan.PointAt(H4End, FourOnB, B, H34Share);
    P[LineABStart] = PointAt(P[A], P[B], -ABOverhang);
    P[LineABEnd] = PointAt(P[B], P[A], -ABOverhang);
}

// ---------------------------------------------------------------- steps
// The frontal trace of a level plane at the height y, its name Gamma''k at
// (x, y).  The level planes' traces and their horizontals are drawn in
// LevelPen.
void LevelTrace(double y, double from, double to, double nameX, const char* index) {
    front.Line(LevelPen, Pt{from, y}, Pt{to, y});
    const Pt name = {nameX, y};
    front.Labels(22, Symbol, Regular, {{name, 0, -27, "G"}});
    front.Labels(15, Times, Regular, {{name, 12, -17, index}});
    front.Labels(20, Times, Italic, {{name, 12, -27, "''"}});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {LineAEnd, -32, 0, "a''"}},   {&plan, {LineAStart, 20, -25, "a'"}},
                                  {&front, {LineBStart, 7, -20, "b''"}}, {&plan, {LineBEnd, -12, 20, "b'"}},
                                  {&front, {A, -3, -25, "A''"}},         {&plan, {A, -13, 5, "A'"}}};
const LabelInView PointsOneTwoFrontNames[] = {{&front, {OneOnA, -10, -18, "1''"}}, {&front, {TwoOnB, 5, -18, "2''"}}};
const LabelInView PointsOneTwoPlanNames[] = {{&plan, {OneOnA, -16, -15, "1'"}}, {&plan, {TwoOnB, 8, -4, "2'"}}};
const LabelInView FirstHorizontalsNames[] = {{&plan, {H1End, -16, -24, "h'"}}, {&plan, {A, 40, 73, "h'"}}};
const LabelInView FirstHorizontalsIndices[] = {{&plan, {H1End, -6, -14, "1"}}, {&plan, {A, 50, 83, "2"}}};
const LabelInView PointsThreeFourFrontNames[] = {{&front, {ThreeOnA, -11, -18, "3''"}},
                                                 {&front, {FourOnB, 3, -18, "4''"}}};
const LabelInView PointsThreeFourPlanNames[] = {{&plan, {ThreeOnA, -16, -15, "3'"}}, {&plan, {FourOnB, 8, -4, "4'"}}};
const LabelInView SecondHorizontalsNames[] = {{&plan, {ThreeOnA, 60, -18, "h'"}},
                                              {&plan, {FourOnB, -30, -20, "h'"}},
                                              {&plan, {B, -13, 5, "B'"}}};
const LabelInView SecondHorizontalsIndices[] = {{&plan, {ThreeOnA, 70, -8, "3"}}, {&plan, {FourOnB, -20, -10, "4"}}};
const LabelInView FrontOfBNames[] = {{&front, {B, -25, 3, "B''"}}};

void Given() {
    SetCaption("    14.51  Пересечение  плоскостей");
    Construct();
    plan.Line(GivenPen, LineAStart, LineAEnd);
    front.Line(GivenPen, LineAStart, LineAEnd);
    plan.Line(GivenPen, LineBStart, LineBEnd);
    front.Line(GivenPen, LineBStart, LineBEnd);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBEnd}) {
        plan.Line(EmeraldPen, plan.Stored(i), Pt{P[i].x, P[i].y - LinkStub});
        front.Line(EmeraldPen, front.Stored(i), Pt{P[i].x, P[i].z + LinkStub});
    }
    TwoViewLink(EmeraldPen, front, plan, A);
    plan.Dots(DotPen, NoBrush, {LineAStart, LineBEnd, A});
    front.Dots(DotPen, NoBrush, {LineAStart, LineBEnd, A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_51Page1();
}

void FirstLevelPlane() {
    LevelTrace(P[A].z, P[LineAStart].x - 10, P[LineBEnd].x - 10, P[LineAStart].x - 5, "1");
    front.Dots(DotPen, NoBrush, {A});
    Text14_51Page2();
}

void PointsOneTwoFront() {
    front.Dots(DotPen, NoBrush, {OneOnA, TwoOnB});
    LabelsInViews(17, Times, Regular, PointsOneTwoFrontNames);
}

// The points of a level plane on a and on b carried down to the plan.
void PointsInPlan(int onA, int onB, std::span<const LabelInView> names) {
    TwoViewLink(EmeraldPen, front, plan, onA);
    TwoViewLink(EmeraldPen, front, plan, onB);
    front.Dots(DotPen, NoBrush, {onA, onB});
    plan.Dots(DotPen, NoBrush, {onA, onB});
    LabelsInViews(17, Times, Regular, names);
}
void PointsOneTwoPlan() { PointsInPlan(OneOnA, TwoOnB, PointsOneTwoPlanNames); }

// The horizontals of a level plane in the plan, from its points on a and on b
// to their ends, meeting in the point `meet` (A or B).
void Horizontals(int onA, int endA, int onB, int endB, int meet, std::span<const LabelInView> names,
                 std::span<const LabelInView> indices) {
    plan.Line(LevelPen, onA, endA);
    plan.Line(LevelPen, onB, endB);
    plan.Dots(DotPen, NoBrush, {onA, onB, meet});
    LabelsInViews(20, Times, Italic, names);
    LabelsInViews(14, Times, Regular, indices);
}
void FirstHorizontals() {
    Horizontals(OneOnA, H1End, TwoOnB, H2End, A, FirstHorizontalsNames, FirstHorizontalsIndices);
}

void PointsThreeFourFront() {
    LevelTrace(Gamma2Z(), P[LineAStart].x - 15, P[LineBEnd].x - 10, P[LineAStart].x - 10, "2");
    front.Dots(DotPen, NoBrush, {ThreeOnA, FourOnB});
    LabelsInViews(17, Times, Regular, PointsThreeFourFrontNames);
}

void PointsThreeFourPlan() { PointsInPlan(ThreeOnA, FourOnB, PointsThreeFourPlanNames); }
void SecondHorizontals() {
    Horizontals(ThreeOnA, H3End, FourOnB, H4End, B, SecondHorizontalsNames, SecondHorizontalsIndices);
}

void FrontOfB() {
    TwoViewLink(EmeraldPen, plan, front, B);
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(DotPen, NoBrush, {B});
    LabelsInViews(20, Times, Italic, FrontOfBNames);
}

void LineAB() {
    plan.Line(RedSoughtPen, LineABStart, LineABEnd);
    front.Line(RedSoughtPen, LineABStart, LineABEnd);
    plan.Dots(DotPen, NoBrush, {B, A});
    front.Dots(DotPen, NoBrush, {B, A});
}

const StepRoutine Steps[] = {Given,
                             FirstLevelPlane,
                             PointsOneTwoFront,
                             PointsOneTwoPlan,
                             FirstHorizontals,
                             PointsThreeFourFront,
                             PointsThreeFourPlan,
                             SecondHorizontals,
                             FrontOfB,
                             LineAB};

}  // namespace

void Text14_51Page1() { PrintPage(Page1Text); }
void Text14_51Page2() { PrintPage(Page2Text); }

void Illustration14_51() { RunStep(Steps); }
