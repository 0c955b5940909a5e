// Illustration 14.19: completing the isosceles triangle ABC on the base AC.
// The apex lies in the plane perpendicular to AC through its midpoint N,
// given by its frontal f and horizontal h; the line 1-2 of that plane meets
// B''N'' in 3'', and N'3' carries B' on the link line of B''.  Points in
// design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace isosceles_on_base {
PointTable<PointCount> P;
}  // namespace isosceles_on_base
using namespace isosceles_on_base;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, the design units of a unit of
// the construction and how far below its heights the plan's depths are laid
// off; A and C in units of the construction (x, depth, height), B'' by its x,
// at the height of C.
constexpr double GroundY = 410, LeftX = -115, Unit = 2.8, PlanBelow = 120;
constexpr Pt3 GivenA = {60, 5, 80}, GivenC = {190, 60, 120};
constexpr double BX = 100;
// How far f and h are drawn each side of N (along f'' and h', level in f' and
// h''); how far the median N'B' is drawn to its end; the stubs of the link
// lines in the result.
constexpr double LineReach = 80, MedianReach = 160, StubLength = 30;
// The right-angle signs at N'' and N': their sides and dots.
constexpr double SignSide = 13, SignDot = 2;
// The ticks on the equal halves of A'C'.
constexpr TickStroke HalfTick = {0, -7, 0, 7};

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view
const View front(DesignUnits, P, Projection::Front);  // the frontal view

double PlanSlopeAC() { return plan.Slope(A, C); }
double FrontSlopeAC() { return front.Slope(A, C); }

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen DarkGreenLinkPen = ThinPen(DarkGreen);
constexpr Pen MedianPen = DashDotPen(Black);  // in the result picture

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Достроить равнобедренный тре-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " с основанием"),
                          WithinBlanks(RunFont::Italic, " AC.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 55), .runStyle = Ch14Runs});
MORLIN_PAGE("14.19", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 70, BlackText, {{RunFont::Body, 0, "Вершина равнобедренного"},
                          WithinBlanks(RunFont::Symbol, " D", -2, GivenBlue),
                          {RunFont::Italic, 1, "ABC", 0, GivenBlue}, WithinBlanks(RunFont::Body, " лежит")}},
    {470, 90, BlackText, {{RunFont::Body, 0, "в плоскости, перпендикулярной отрезку"}}},
    {470, 110, GivenBlue, {{RunFont::Italic, 0, "AC"},
                           WithinBlanks(RunFont::Body, " и проходящей через его середину.", 0, BlackText)}},
    {470, 130, BlackText, {{RunFont::Body, 0, "Определив эту плоскость фронталью"},
                           WithinBlanks(RunFont::Italic, " f", 0, GivenBlue)}},
    {470, 150, BlackText, {{RunFont::Body, 0, "и горизонталью"}, WithinBlanks(RunFont::Italic, " h", 0, GivenBlue),
                           {RunFont::Body, 1, ",  находим проекцию"}}},
    {470, 170, BlackText, {{RunFont::Body, 0, "вершины"}, WithinBlanks(RunFont::Italic, " B'", 0, GivenBlue),
                           WithinBlanks(RunFont::Body, " по принадлежности.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.19", Page2);

// -------------------------------------------------------------- construction
// A given point: (x, y, z) in units of the construction from the origin.
void GivenPoint(int i, Pt3 p) {
    P[i] = Pt3{LeftX + p.x * Unit, (GroundY - p.y * Unit) + PlanBelow, GroundY - p.z * Unit};
}

// N the midpoint of AC; f through N perpendicular to A''C'' (1 one end of
// f'', its plan on f' at N's depth), h through N perpendicular to A'C' (2
// on h' under the left end of h'', at N's height); 3'' where 1''2'' meets
// N''B'', 3' on 1'2'; B' on N'3' under B''.
void Construct() {
    GivenPoint(A, GivenA);
    GivenPoint(C, GivenC);
    P[B].x = LeftX + BX * Unit;
    P[B].z = P[C].z;
    front.Midpoint(N, A, C);
    plan.Midpoint(N, A, C);
    plan.Midpoint(TickAN, A, N);
    plan.Midpoint(TickNC, C, N);
    const Crossings oneAndFEnd = PointsAlong(front.Stored(N), -1 / FrontSlopeAC(), LineReach);
    front.Set(One, oneAndFEnd.a);
    front.Set(FEnd, oneAndFEnd.b);
    P[One].y = P[N].y;
    const Crossings hEnds = PointsAlong(plan.Stored(N), -1 / PlanSlopeAC(), LineReach);
    plan.Set(HStart, hEnds.a);
    plan.Set(HEnd, hEnds.b);
    P[Two].x = P[N].x - LineReach;
    P[Two].z = P[N].z;
    plan.PointAtX(Two, N, -1 / PlanSlopeAC(), P[Two].x);  // on h', perpendicular to A'C'
    front.Meet(Three, B, front.Slope(N, B), One, front.Slope(Two, One));
    plan.PointAtX(Three, One, plan.Slope(One, Two), P[Three].x);
    plan.Set(MedianEnd, PointAlong(plan.Stored(N), plan.Slope(N, Three), MedianReach, SmallerX));
    plan.PointAtX(B, N, plan.Slope(N, MedianEnd), P[B].x);
}

// The right-angle signs at N'' (f'' and A''C'') and at N' (h' and A'C').
RightAngleCorners FrontSignAtN() {
    const double k = FrontSlopeAC();
    return SignCornersAt(front, N, {k, LargerX}, {-1 / k, SmallerX}, SignSide);
}
RightAngleCorners PlanSignAtN() {
    const double k = PlanSlopeAC();
    return SignCornersAt(plan, N, {k, SmallerX}, {-1 / k, LargerX}, SignSide);
}
// A sign drawn again as a path and a dot, in ThinPen(Black) and ColorBrush(Black).
void SignAsPath(const View& v, const RightAngleCorners& sign) {
    v.Path(ThinPen(Black), {sign.from, sign.corner, sign.to});
    v.Dots(ThinPen(Black), ColorBrush(Black), {sign.dot}, SignDot);
}

// -------------------------------------------------------------------- steps

// The triangles A''C''B'' (and A'C'B' with both) filled in FaceBrush.
void Faces(bool both) {
    Select(FigurePen);
    Select(FaceBrush);
    front.Polygon({A, C, B});
    if (both) plan.Polygon({A, C, B});
}

void TicksOnPlan() {
    Select(TickPen);
    plan.Tick(TickAN, HalfTick);
    plan.Tick(TickNC, HalfTick);
}

// The labels of the points, in the order the steps set them.
const LabelInView ABCNames[] = {{&front, {A, -22, -15, "A''"}},
                                {&front, {C, -8, -22, "C''"}},
                                {&front, {B, -8, -22, "B''"}},
                                {&plan, {A, -22, -15, "A'"}},
                                {&plan, {C, 8, -15, "C'"}}};
const LabelInView MidpointLabelsNames[] = {{&front, {N, 10, 0, "N''"}}, {&plan, {N, 10, 0, "N'"}}};
const LabelInView PlaneFNames[] = {{&front, {FEnd, 4, 3, "f''"}}};
const LabelInView PlanOfBNames[] = {{&plan, {B, -24, -6, "B'"}}};

void LabelsOfABC() { LabelsInViews(20, Times, Italic, ABCNames); }
void MidpointLabels() { LabelsInViews(20, Times, Italic, MidpointLabelsNames); }
void LabelsOfPlaneF() {
    plan.Labels(21, Times, Italic, {{Pt{P[N].x + LineReach, P[N].y}, 8, -10, "f'"}});
    LabelsInViews(21, Times, Italic, PlaneFNames);
}
void HorizontalLabels() {
    front.Labels(21, Times, Italic, {{Pt{P[N].x + LineReach, P[N].z}, 8, -10, "h''"}});
    plan.Labels(21, Times, Italic, {{Pt{P[FEnd].x, P[HEnd].y}, 5, 4, "h'"}});
}
void FrontNamesOf1And2() { front.Labels(16, Times, Regular, {{One, 8, -10, "1''"}, {Two, -20, -10, "2''"}}); }
void PlanNamesOf1And2() { plan.Labels(16, Times, Regular, {{One, -20, -18, "1'"}, {Two, -18, -10, "2'"}}); }
void FrontNameOf3() { front.Labels(16, Times, Regular, {{Three, 9, -10, "3''"}}); }
void PlanNameOf3() { plan.Labels(16, Times, Regular, {{Three, -17, -2, "3'"}}); }
void RedRings() {
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
}

void Given() {
    Construct();
    SetCaption("    14.19  Достроить  равнобедренный  треугольник");
    Faces(false);
    plan.Line(FigurePen, A, C);
    TwoViewLink(DarkGreenLinkPen, front, plan, A);
    TwoViewLink(DarkGreenLinkPen, front, plan, C);
    front.Dots(PointPen, ColorBrush(White), {A, C, B});
    plan.Dots(PointPen, ColorBrush(White), {A, C});
    SelectTextColour(BlackText);
    LabelsOfABC();
    Text14_19Page1();
}

void MidpointN() {
    TwoViewLink(DarkGreenLinkPen, front, plan, N);
    front.Dot(N, Red);
    plan.Dot(N, Red);
    TicksOnPlan();
    SelectTextColour(BlackText);
    MidpointLabels();
    Text14_19Page2();
}

void FrontalThroughN() {
    plan.Line(TealPlanePen, Pt{P[N].x - LineReach, P[N].y}, Pt{P[N].x + LineReach, P[N].y});  // f'
    front.Line(TealPlanePen, One, FEnd);                                                      // f''
    front.Dot(N, Red);
    plan.Dot(N, Red);
    front.RightAngleSign(FrontSignAtN(), SignDot);
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
}

void HorizontalThroughN() {
    front.Line(TealPlanePen, Pt{P[N].x - LineReach, P[N].z}, Pt{P[N].x + LineReach, P[N].z});  // h''
    plan.Line(TealPlanePen, HStart, HEnd);                                                     // h'
    front.Dot(N, Red);
    plan.Dot(N, Red);
    plan.RightAngleSign(PlanSignAtN(), SignDot);
    HorizontalLabels();
}

void PointsOneTwoFront() {
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    FrontNamesOf1And2();
}

void PointsOneTwoPlan() {
    plan.Line(TealPlanePen, Two, HEnd);
    LineBetweenViews(DarkGreenLinkPen, front, front.Stored(Two), plan, plan.Stored(Two));
    TwoViewLink(DarkGreenLinkPen, front, plan, One);
    RedRings();
    front.Dot(N, Red);
    plan.Dot(N, Red);
    PlanNamesOf1And2();
}

void LineOneTwo() {
    front.Line(TealPlanePen, front.Stored(One), front.Stored(Two));
    plan.Line(TealPlanePen, One, Two);
    RedRings();
}

void MedianFront() {
    front.Line(FigurePen, B, N);
    front.Dots(PointPen, ColorBrush(White), {B});
    front.Dot(N, Red);
}

void PointThreeFront() {
    front.Dot(Three, Red);
    FrontNameOf3();
}

void PointThreePlan() {
    TwoViewLink(DarkGreenLinkPen, front, plan, Three);
    front.Dot(Three, Red);
    plan.Dot(Three, Red);
    PlanNameOf3();
}

void MedianPlan() {
    plan.Line(FigurePen, MedianEnd, N);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {N, Three});
}

void PlanOfB() {
    TwoViewLink(DarkGreenLinkPen, front, plan, B);
    front.Dots(PointPen, ColorBrush(White), {B});
    plan.Dots(PointPen, ColorBrush(White), {B});
    LabelsInViews(20, Times, Italic, PlanOfBNames);
}

void TrianglePlan() {
    plan.Path(FigurePen, {A, B, C});
    Select(PointPen);
    plan.Dots({A, C, B});
}

// The whole construction again, on a cleared screen.
void Construction() {
    ClearScreen();
    Faces(true);
    front.Line(FigurePen, B, N);
    plan.Line(FigurePen, B, N);
    TwoViewLink(DarkGreenLinkPen, front, plan, A);
    TwoViewLink(DarkGreenLinkPen, front, plan, C);
    TwoViewLink(DarkGreenLinkPen, front, plan, B);
    TwoViewLink(DarkGreenLinkPen, front, plan, Three);
    LineBetweenViews(DarkGreenLinkPen, front, front.Stored(Two), plan, plan.Stored(Two));
    TwoViewLink(DarkGreenLinkPen, front, plan, One);
    TwoViewLink(DarkGreenLinkPen, front, plan, N);
    TicksOnPlan();
    front.Line(TealPlanePen, front.Stored(Two), Pt{P[N].x + LineReach, P[N].z});
    plan.Line(TealPlanePen, Two, HEnd);
    plan.Line(TealPlanePen, Pt{P[Two].x, P[N].y}, Pt{P[N].x + LineReach, P[N].y});
    front.Line(TealPlanePen, One, FEnd);
    front.Line(TealPlanePen, front.Stored(One), front.Stored(Two));
    plan.Line(TealPlanePen, One, Two);
    front.Dot(N, Red);
    plan.Dot(N, Red);
    front.Dots({Three});
    plan.Dots({Three});
    RedRings();
    front.Dots(PointPen, ColorBrush(White), {A, C, B});
    plan.Dots(PointPen, ColorBrush(White), {A, C, B});
    SignAsPath(front, FrontSignAtN());
    SignAsPath(plan, PlanSignAtN());
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
    HorizontalLabels();
    MidpointLabels();
    LabelsOfABC();
    LabelsInViews(20, Times, Italic, PlanOfBNames);
    FrontNamesOf1And2();
    PlanNamesOf1And2();
    FrontNameOf3();
    PlanNameOf3();
    Text14_19Page1();
    Text14_19Page2();
}

// The result alone: the two triangles with their medians.
void Result() {
    ClearScreen();
    Faces(true);
    Select(DarkGreenLinkPen);
    for (int i : {A, C, B, N}) {
        front.Tick(i, 0, 0, 0, StubLength);
        plan.Tick(i, 0, -StubLength, 0, 0);
    }
    front.Line(MedianPen, B, N);
    plan.Line(MedianPen, B, N);
    front.Dots(PointPen, ColorBrush(White), {A, C, B, N});
    plan.Dots(PointPen, ColorBrush(White), {A, C, B, N});
    SelectTextColour(BlackText);
    MidpointLabels();
    LabelsOfABC();
    LabelsInViews(20, Times, Italic, PlanOfBNames);
    Text14_19Page1();
    Text14_19Page2();
}

const StepRoutine Steps[] = {
    Given,        MidpointN,    FrontalThroughN, HorizontalThroughN, PointsOneTwoFront, PointsOneTwoPlan,
    LineOneTwo,   MedianFront,  PointThreeFront, PointThreePlan,     MedianPlan,        PlanOfB,
    TrianglePlan, Construction, Result};

}  // namespace

void Text14_19Page1() { PrintPage(Page1); }
void Text14_19Page2() { PrintPage(Page2); }

void Illustration14_19() { RunStep(Steps); }
