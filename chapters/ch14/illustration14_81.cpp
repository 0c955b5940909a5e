// 14.81: the plane through A and B of two lateral edges that cuts the
// pyramid in an isosceles triangle ABC with base AC.  The sphere Φ of radius
// R = |AB| about B meets the third edge S1 in C; the edge and the sphere are
// seen in a new view on a plane parallel to the edge (axis X1), where the
// plane through the edge parallel to that plane cuts Φ in a circle.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.  Points of X1, of the new view and of the
// copy of X1 (drawn at y 300 to the right of the plan) use x and y only.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double TrueAB;          // R = |AB|, the sphere Φ about B
double FootOne;         // the feet carried to the copy of X1: 1
double FootTwo;         // ... 2
double FootThree;       // ... 3
double FootFour;        // ... 4
double SectionRadius;   // the circle in which the plane cuts the sphere
double SolutionOffset;  // the first solution carried back to X1
double FrontSlopeEdge;  // the edge S''1''
double PlanSlopeAB;     // A'B', the right triangle's leg
double PlanSlopeEdge;   // S'1', to which X1 is parallel
double NewSlopeEdge;    // the edge's new view


using namespace isosceles_section_on_edges;
constexpr double AxisY = 200;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 140;  // the x the drawing starts from
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen TealSectionPen = ThickPen(Teal);
constexpr Pen CentrePen = DashDotPen(Black);

// The copy of X1.
constexpr double CopyY = 300;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить плоскость, пересека-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "ющую пирамиду  по  равнобедренному"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "треугольнику"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " с основанием"),
                               WithinBlanks(RunFont::Italic, " AC.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.81", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {500, 500, 80, BlackText, {{RunFont::Body, 0, "Сфера  Ф  радиуса"}, WithinBlanks(RunFont::Italic, " R"),
                               WithinBlanks(RunFont::Body, " с  центром  в")}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "точке"}, WithinBlanks(RunFont::Italic, " B"),
                                WithinBlanks(RunFont::Body, " пересекает рёбра пирамиды в")}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "точках"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Body, " и"),
                                WithinBlanks(RunFont::Italic, " C,  |AB|  =  |BC|.")}},
    {500, 500, 140, BlackText, {{RunFont::Body, 0, "Решений – два."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.81", Page2);

// ------------------------------------------------------------- figures
// The foot of a point of the new view on the copy of X1.
Pt OnCopy(int i) { return {P[i].x, CopyY}; }

void Given() {
    SetCaption("    14.81  Построить  сечение  пирамиды");
    const double k = 2.88;  // design units per unit of the construction
    P[BaseLeft].x = LeftX;
    P[BaseLeft].y = AxisY + 25 * k;
    P[BaseLeft].z = AxisY;
    P[BaseRight].x = P[BaseLeft].x + 80 * k;
    P[BaseRight].y = P[BaseLeft].y + 20 * k;
    P[BaseRight].z = P[BaseLeft].z - 5 * k;
    P[BaseFront].x = P[BaseLeft].x + 30 * k;
    P[BaseFront].y = P[BaseLeft].y + 70 * k;
    P[BaseFront].z = P[BaseLeft].z + 20 * k;
    P[S].x = P[BaseLeft].x + 45 * k;
    P[S].y = P[BaseRight].y + 4 * k;
    P[S].z = P[BaseLeft].z - 60 * k;
    P[A].x = 0.35 * P[BaseLeft].x + 0.65 * P[S].x;
    P[A].y = 0.35 * P[BaseLeft].y + 0.65 * P[S].y;
    P[A].z = 0.35 * P[BaseLeft].z + 0.65 * P[S].z;
    P[B].x = 0.55 * P[BaseFront].x + 0.45 * P[S].x;
    P[B].y = 0.55 * P[BaseFront].y + 0.45 * P[S].y;
    P[B].z = 0.55 * P[BaseFront].z + 0.45 * P[S].z;
    front.Path(EdgePen, {BaseLeft, BaseFront, BaseRight, S, BaseLeft});
    front.Line(S, BaseFront);
    plan.Path({BaseLeft, BaseFront, BaseRight, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(S, i);
    front.Line(DashedPen(Blue), BaseLeft, BaseRight);
    TwoViewLink(LinkPen, plan, front, S);
    front.Dots(MarkPen, NoBrush, {S});
    plan.Dots(MarkPen, NoBrush, {S});
    front.Dots(MarkPen, NoBrush, {A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{S, -5, -24, "S''"}, {A, -20, -15, "A''"}, {B, 3, -3, "B''"}});
    plan.Labels(20, Times, Italic, {{S, -20, -2, "S'"}});
    Text14_81Page1();
}

void PlansOfAB() {
    TwoViewLink(LinkPen, plan, front, A);
    TwoViewLink(LinkPen, plan, front, B);
    front.Line(TealSectionPen, A, B);
    plan.Line(A, B);
    front.Dots(MarkPen, NoBrush, {A, B});
    plan.Dots(MarkPen, NoBrush, {A, B});
    plan.Labels(20, Times, Italic, {{A, 6, -18, "A'"}, {B, 6, -4, "B'"}});
    Text14_81Page2();
}

// The difference of the heights of A and B in the frontal view.
void HeightDifference() {
    front.Line(ThickPen(Olive), front.Stored(B), Pt{P[A].x, P[B].z});
    front.Line(ThickPen(Purple), Pt{P[A].x, P[B].z}, front.Stored(A));
    front.Dots(MarkPen, NoBrush, {A, B});
}

// The true length R of AB by the right triangle on A'B'.
void TrueLengthAB() {
    PlanSlopeAB = (P[B].y - P[A].y) / (P[B].x - P[A].x);
    plan.Set(LegEnd, PointAlong({P[A].x, P[A].y}, -1 / PlanSlopeAB, P[B].z - P[A].z, SmallerX));
    const Pt leader = {(P[LegEnd].x + P[B].x) / 2, (P[LegEnd].y + P[B].y) / 2};
    plan.Line(ThickPen(Purple), A, LegEnd);
    plan.Line(ThickPen(Red), LegEnd, B);
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Tick(Pt{P[A].x, (P[A].z + P[B].z) / 2}, -5, -2, 5, 2);
    plan.Tick(Pt{(P[A].x + P[LegEnd].x) / 2, (P[A].y + P[LegEnd].y) / 2}, -3, -5, 3, 5);
    plan.RightAngleSign(SignOnRoots{plan.Stored(A), -1 / PlanSlopeAB, PlanSlopeAB, 11, {SmallerX, LargerX, LargerX}},
                        2);
    Select(SignPen);
    plan.PathAbout(leader, {{0, 0}, {-30, 30}, {-50, 30}});
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    plan.Labels(20, Times, Italic, {{leader, -45, 11, "R"}});
}

// The sphere Φ about B, in the plan and in the frontal view.
void SpherePlan() {
    TrueAB = std::hypot(P[B].x - P[LegEnd].x, P[B].y - P[LegEnd].y);
    Select(ThickPen(Red));
    plan.Circle(B, TrueAB);
    plan.Labels(20, Times, Regular, {{B, -TrueAB - 5, TrueAB - 52, "Ф'"}});
}

void SphereFront() {
    Select(ThickPen(Red));
    front.Circle(B, TrueAB);
    front.Labels(20, Times, Regular, {{B, -TrueAB - 5, TrueAB - 52, "Ф''"}});
}

// The axis X and the new axis X1 parallel to the edge's plan S'1'.
void NewAxisX1() {
    PlanSlopeEdge = (P[BaseRight].y - P[S].y) / (P[BaseRight].x - P[S].x);
    plan.Set(One, PointAlong({P[B].x, P[B].y}, -1 / PlanSlopeEdge, 125, LargerX));
    const Crossings x1StartAndEnd = PointsAlong({P[One].x, P[One].y}, PlanSlopeEdge, 150);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    front.Line(SignPen, Pt{10, P[BaseRight].z}, Pt{P[BaseRight].x + 50, P[BaseRight].z});
    plan.Line(X1Start, X1End);
    front.Labels(20, Times, Regular, {{{15, P[BaseRight].z - 21}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{{P[X1Start].x, P[X1Start].y}, 0, -26, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 13, -17, "1"}});
}

// The feet on X1 of B, of the edge's ends and of the sphere's point on it.
void FeetOnX1() {
    plan.Meet(Four, BaseRight, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Meet(Two, S, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Set(SphereOnEdge,
             IntersectLineCircle({P[B].x, P[B].y}, TrueAB, {P[BaseRight].x, P[BaseRight].y}, PlanSlopeEdge).b);
    plan.Meet(Three, SphereOnEdge, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    Select(LinkPen);
    plan.Line(B, One);
    plan.Line(BaseRight, Four);
    plan.Line(S, Two);
    plan.Line(SphereOnEdge, Three);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, Four, Two, Three}, 2);
    plan.Labels(16, Times, Regular, {{One, -3, 4, "1"}, {Two, -3, 4, "2"}, {Three, -3, 4, "3"}, {Four, -3, 4, "4"}});
}

// The four feet carried to the copy of X1; point 3 lands one unit further.
void FeetOnCopy() {
    plan.Set(CopyStart, 500, CopyY);
    FootOne = std::hypot(P[One].x - P[X1Start].x, P[One].y - P[X1Start].y);
    FootTwo = std::hypot(P[Two].x - P[X1Start].x, P[Two].y - P[X1Start].y);
    FootThree = std::hypot(P[Three].x - P[X1Start].x, P[Three].y - P[X1Start].y);
    FootFour = std::hypot(P[Four].x - P[X1Start].x, P[Four].y - P[X1Start].y);
    P[BNew].x = P[CopyStart].x + FootOne - 20;
    P[SNew].x = P[CopyStart].x + FootTwo - 20;
    P[ThreeNew].x = P[CopyStart].x + FootThree - 20 + 1;
    P[FourCopy].x = P[CopyStart].x + FootFour - 20;
    plan.LineToRightEdge(SignPen, Pt{460, CopyY});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(BNew), OnCopy(SNew), OnCopy(ThreeNew), OnCopy(FourCopy)}, 2);
    plan.Labels(16, Times, Regular,
                {{{P[BNew].x - 3, 282}, 0, 0, "1"},
                 {{P[SNew].x - 3, 282}, 0, 0, "2"},
                 {{P[ThreeNew].x - 3, 282}, 0, 0, "3"},
                 {{P[FourCopy].x - 3, 282}, 0, 0, "4"}});
    plan.Labels(20, Times, Regular, {{{470, 278}, 0, 0, "X"}});
    plan.Labels(15, Times, Regular, {{{483, 287}, 0, 0, "1"}});
}

// B̄ at B's height above X, and the sphere in the new view.
void SphereOnNewView() {
    P[BNew].y = P[ThreeNew].y = CopyY + (P[BaseRight].z - P[B].z);
    plan.Line(HeightPen, OnCopy(BNew), plan.Stored(BNew));
    front.Line(Pt{P[B].x, P[BaseRight].z}, front.Stored(B));
    Select(ThickPen(Red));
    plan.Circle(BNew, TrueAB);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(BNew)}, 2);
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, NoBrush, {BNew});
    plan.Labels(20, Times, Italic, {{BNew, -5, 6, "B''"}});
    plan.Labels(20, Times, Regular, {{BNew, -TrueAB - 5, TrueAB - 52, "Ф''"}});
    plan.LabelBar(BNew, -5, 14, 6);
    plan.LabelBar(BNew, -TrueAB - 5, -TrueAB + 14, TrueAB - 52);
}

// The circle in which the plane through the edge parallel to the new plane
// cuts the sphere.
void SectionCircle() {
    SectionRadius = (P[ThreeNew].x - P[BNew].x) + 1;
    Select(ThickPen(Red));
    plan.Circle(BNew, SectionRadius);
    plan.Line(CentrePen, Pt{P[BNew].x - TrueAB - 10, P[BNew].y}, Pt{P[BNew].x + TrueAB + 10, P[BNew].y});
    plan.Line(LinkPen, OnCopy(ThreeNew), plan.Stored(ThreeNew));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(ThreeNew)}, 2);
}

// S̄ and the edge's new view.
void EdgeOnNewView() {
    P[SNew].y = CopyY + (P[BaseRight].z - P[S].z);
    plan.Line(HeightPen, OnCopy(SNew), plan.Stored(SNew));
    front.Line(front.Stored(S), Pt{P[S].x, P[BaseRight].z});
    plan.Line(EdgePen, OnCopy(FourCopy), plan.Stored(SNew));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(SNew), OnCopy(FourCopy)}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {SNew});
    front.Dots(MarkPen, NoBrush, {S});
    plan.Labels(20, Times, Italic, {{SNew, -5, 6, "S''"}});
    plan.LabelBar(SNew, -5, 14, 6);
}

// C̄ where the edge's new view meets the circle: two solutions.
void VertexOnNewView() {
    NewSlopeEdge = (P[SNew].y - CopyY) / (P[SNew].x - P[FourCopy].x);
    const Crossings cNewAndNewSecond = IntersectLineCircle({P[BNew].x, P[BNew].y}, SectionRadius,
                                                           {P[FourCopy].x, CopyY}, NewSlopeEdge);
    plan.Set(CNew, cNewAndNewSecond.a);
    plan.Set(CNewSecond, cNewAndNewSecond.b);
    Select(SignPen);
    plan.PathAbout(plan.Stored(CNew), {{0, 0}, {30, 30}, {55, 30}});
    plan.LabelBar(CNew, 35, 54, 10);
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew, CNewSecond});
    plan.Labels(20, Times, Italic, {{CNew, 35, 10, "C''"}});
}

// The first solution carried back to X1 (point 5) ...
void PointFiveOnCopy() {
    SolutionOffset = (P[CNew].x - 500) + 20;
    plan.Line(LinkPen, plan.Stored(CNew), OnCopy(CNew));
    plan.Dots(ThinPen(Red), NoBrush, {CNew});
    plan.Dots(ThinPen(Red), NoBrush, {OnCopy(CNew)});
    plan.Labels(16, Times, Regular, {{{P[CNew].x - 3, 282}, 0, 0, "5"}});
}

void PointFiveOnX1() {
    plan.Set(Five,
             IntersectLineCircle({P[X1Start].x, P[X1Start].y}, SolutionOffset, {P[One].x, P[One].y}, PlanSlopeEdge).b);
    plan.Dots(ThinPen(Red), NoBrush, {Five});
    plan.Labels(16, Times, Regular, {{Five, -3, 4, "5"}});
}

// ... to the plan and to the frontal view of the edge.
void PlanOfC() {
    plan.Meet(C, BaseRight, PlanSlopeEdge, Five, -1 / PlanSlopeEdge);
    plan.Line(LinkPen, Five, C);
    plan.Dots(ThinPen(Red), NoBrush, {Five});
    plan.Dots(MarkPen, NoBrush, {C});
    plan.Labels(20, Times, Italic, {{C, 7, 1, "C'"}});
}

void FrontOfC() {
    FrontSlopeEdge = (P[BaseRight].z - P[S].z) / (P[BaseRight].x - P[S].x);
    PointAtX(front, C, S, FrontSlopeEdge, P[C].x);
    TwoViewLink(LinkPen, plan, front, C);
    plan.Dots(MarkPen, NoBrush, {C});
    front.Dots(MarkPen, NoBrush, {C});
    front.Labels(20, Times, Italic, {{C, 6, -11, "C''"}});
}

// The section ABC.
void Section() {
    front.Path(TealSectionPen, {A, C, B});
    plan.Path({A, C, B});
    for (int i : {C, A, B}) {
        plan.Dots(MarkPen, NoBrush, {i});
        front.Dots(MarkPen, NoBrush, {i});
    }
}

// clang-format off
const StepRoutine Steps[] = {Given,  PlansOfAB,  HeightDifference,  TrueLengthAB,  SpherePlan,  SphereFront,  NewAxisX1,  FeetOnX1,  FeetOnCopy,
                             SphereOnNewView,  SectionCircle, EdgeOnNewView, VertexOnNewView, PointFiveOnCopy, PointFiveOnX1, PlanOfC, FrontOfC, Section};
// clang-format on

}  // namespace

void Text14_81Page1() { PrintPage(Page1); }

void Text14_81Page2() { PrintPage(Page2); }

void Illustration14_81() { RunStep(Steps); }

ProblemPoints isosceles_section_on_edges::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
