// 14.81: the plane through A and B of two lateral edges that cuts the
// pyramid in an isosceles triangle ABC with base AC.  The sphere Φ of radius
// R = |AB| about B meets the third edge S1 in C; the edge and the sphere are
// seen in a new view on a plane parallel to the edge (axis X1), where the
// plane through the edge parallel to that plane cuts Φ in a circle.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units.  Points of X1, of the new view and of the
// copy of X1 (drawn at y 300 to the right of the plan) use PointX and PointY only.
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
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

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
Pt OnCopy(int i) { return plan.At(Pt{PointX[i], CopyY}); }

void Given() {
    SetCaption("    14.81  Построить  сечение  пирамиды");
    const double k = 2.88;  // design units per unit of the construction
    PointX[BaseLeft] = LeftX;
    PointY[BaseLeft] = AxisY + 25 * k;
    PointZ[BaseLeft] = AxisY;
    PointX[BaseRight] = PointX[BaseLeft] + 80 * k;
    PointY[BaseRight] = PointY[BaseLeft] + 20 * k;
    PointZ[BaseRight] = PointZ[BaseLeft] - 5 * k;
    PointX[BaseFront] = PointX[BaseLeft] + 30 * k;
    PointY[BaseFront] = PointY[BaseLeft] + 70 * k;
    PointZ[BaseFront] = PointZ[BaseLeft] + 20 * k;
    PointX[S] = PointX[BaseLeft] + 45 * k;
    PointY[S] = PointY[BaseRight] + 4 * k;
    PointZ[S] = PointZ[BaseLeft] - 60 * k;
    PointX[A] = 0.35 * PointX[BaseLeft] + 0.65 * PointX[S];
    PointY[A] = 0.35 * PointY[BaseLeft] + 0.65 * PointY[S];
    PointZ[A] = 0.35 * PointZ[BaseLeft] + 0.65 * PointZ[S];
    PointX[B] = 0.55 * PointX[BaseFront] + 0.45 * PointX[S];
    PointY[B] = 0.55 * PointY[BaseFront] + 0.45 * PointY[S];
    PointZ[B] = 0.55 * PointZ[BaseFront] + 0.45 * PointZ[S];
    front.Path(EdgePen, {BaseLeft, BaseFront, BaseRight, S, BaseLeft});
    front.Line(S, BaseFront);
    plan.Path({BaseLeft, BaseFront, BaseRight, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(S, i);
    front.Line(DashedPen(Blue), BaseLeft, BaseRight);
    Line(LinkPen, plan.At(S), front.At(S));
    front.Dots(MarkPen, NoBrush, {S});
    plan.Dots(MarkPen, NoBrush, {S});
    front.Dots(MarkPen, NoBrush, {A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{S, -5, -24, "S''"}, {A, -20, -15, "A''"}, {B, 3, -3, "B''"}});
    plan.Labels(20, Times, Italic, {{S, -20, -2, "S'"}});
    Text14_81Page1();
}

void PlansOfAB() {
    Line(LinkPen, plan.At(A), front.At(A));
    Line(LinkPen, plan.At(B), front.At(B));
    front.Line(TealSectionPen, A, B);
    plan.Line(A, B);
    front.Dots(MarkPen, NoBrush, {A, B});
    plan.Dots(MarkPen, NoBrush, {A, B});
    plan.Labels(20, Times, Italic, {{A, 6, -18, "A'"}, {B, 6, -4, "B'"}});
    Text14_81Page2();
}

// The difference of the heights of A and B in the frontal view.
void HeightDifference() {
    front.Line(ThickPen(Olive), front.Stored(B), Pt{PointX[A], PointZ[B]});
    front.Line(ThickPen(Purple), Pt{PointX[A], PointZ[B]}, front.Stored(A));
    front.Dots(MarkPen, NoBrush, {A, B});
}

// The true length R of AB by the right triangle on A'B'.
void TrueLengthAB() {
    PlanSlopeAB = (PointY[B] - PointY[A]) / (PointX[B] - PointX[A]);
    plan.Set(LegEnd, PointAlong({PointX[A], PointY[A]}, -1 / PlanSlopeAB, PointZ[B] - PointZ[A], SmallerX));
    const Pt leader = plan.At(Pt{(PointX[LegEnd] + PointX[B]) / 2, (PointY[LegEnd] + PointY[B]) / 2});
    plan.Line(ThickPen(Purple), A, LegEnd);
    plan.Line(ThickPen(Red), LegEnd, B);
    Select(SignPen);
    Select(ColorBrush(Black));
    Tick(front.At(Pt{PointX[A], (PointZ[A] + PointZ[B]) / 2}), -5, -2, 5, 2);
    Tick(plan.At(Pt{(PointX[A] + PointX[LegEnd]) / 2, (PointY[A] + PointY[LegEnd]) / 2}), -3, -5, 3, 5);
    RightAngleSign(CornersOnRoots(plan.At(A), -1 / PlanSlopeAB, PlanSlopeAB, 11, {SmallerX, LargerX, LargerX}),
                   plan.Length(2));
    Path(SignPen, {leader,
                   {leader.x - plan.Length(30), leader.y + plan.Length(30)},
                   {leader.x - plan.Length(50), leader.y + plan.Length(30)}});
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    Labels(20, Italic, {{leader.x, leader.y, -45, 11, "R"}});
}

// The sphere Φ about B, in the plan and in the frontal view.
void SpherePlan() {
    TrueAB = std::hypot(PointX[B] - PointX[LegEnd], PointY[B] - PointY[LegEnd]);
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
    PlanSlopeEdge = (PointY[BaseRight] - PointY[S]) / (PointX[BaseRight] - PointX[S]);
    plan.Set(One, PointAlong({PointX[B], PointY[B]}, -1 / PlanSlopeEdge, 125, LargerX));
    const Crossings x1StartAndEnd = PointsAlong({PointX[One], PointY[One]}, PlanSlopeEdge, 150);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    front.Line(SignPen, Pt{10, PointZ[BaseRight]}, Pt{PointX[BaseRight] + 50, PointZ[BaseRight]});
    plan.Line(X1Start, X1End);
    front.Labels(20, Times, Regular, {{{15, PointZ[BaseRight] - 21}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{{PointX[X1Start], PointY[X1Start]}, 0, -26, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 13, -17, "1"}});
}

// The feet on X1 of B, of the edge's ends and of the sphere's point on it.
void FeetOnX1() {
    plan.Meet(Four, BaseRight, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Meet(Two, S, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Set(
        SphereOnEdge,
        IntersectLineCircle({PointX[B], PointY[B]}, TrueAB, {PointX[BaseRight], PointY[BaseRight]}, PlanSlopeEdge).b);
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
    FootOne = std::hypot(PointX[One] - PointX[X1Start], PointY[One] - PointY[X1Start]);
    FootTwo = std::hypot(PointX[Two] - PointX[X1Start], PointY[Two] - PointY[X1Start]);
    FootThree = std::hypot(PointX[Three] - PointX[X1Start], PointY[Three] - PointY[X1Start]);
    FootFour = std::hypot(PointX[Four] - PointX[X1Start], PointY[Four] - PointY[X1Start]);
    PointX[BNew] = PointX[CopyStart] + FootOne - 20;
    PointX[SNew] = PointX[CopyStart] + FootTwo - 20;
    PointX[ThreeNew] = PointX[CopyStart] + FootThree - 20 + 1;
    PointX[FourCopy] = PointX[CopyStart] + FootFour - 20;
    LineToRightEdge(SignPen, plan.At(Pt{460, CopyY}));
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(BNew), OnCopy(SNew), OnCopy(ThreeNew), OnCopy(FourCopy)}, 2);
    plan.Labels(16, Times, Regular,
                {{{PointX[BNew] - 3, 282}, 0, 0, "1"},
                 {{PointX[SNew] - 3, 282}, 0, 0, "2"},
                 {{PointX[ThreeNew] - 3, 282}, 0, 0, "3"},
                 {{PointX[FourCopy] - 3, 282}, 0, 0, "4"}});
    plan.Labels(20, Times, Regular, {{{470, 278}, 0, 0, "X"}});
    plan.Labels(15, Times, Regular, {{{483, 287}, 0, 0, "1"}});
}

// B̄ at B's height above X, and the sphere in the new view.
void SphereOnNewView() {
    PointY[BNew] = PointY[ThreeNew] = CopyY + (PointZ[BaseRight] - PointZ[B]);
    Line(HeightPen, OnCopy(BNew), plan.At(BNew));
    front.Line(Pt{PointX[B], PointZ[BaseRight]}, front.Stored(B));
    Select(ThickPen(Red));
    plan.Circle(BNew, TrueAB);
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(BNew)}, 2);
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, NoBrush, {BNew});
    plan.Labels(20, Times, Italic, {{BNew, -5, 6, "B''"}});
    plan.Labels(20, Times, Regular, {{BNew, -TrueAB - 5, TrueAB - 52, "Ф''"}});
    const Pt b = plan.At(BNew);
    LabelBar(b, -5, 14, 6);
    LabelBar(b, -TrueAB - 5, -TrueAB + 14, TrueAB - 52);
}

// The circle in which the plane through the edge parallel to the new plane
// cuts the sphere.
void SectionCircle() {
    SectionRadius = (PointX[ThreeNew] - PointX[BNew]) + 1;
    Select(ThickPen(Red));
    plan.Circle(BNew, SectionRadius);
    plan.Line(CentrePen, Pt{PointX[BNew] - TrueAB - 10, PointY[BNew]}, Pt{PointX[BNew] + TrueAB + 10, PointY[BNew]});
    Line(LinkPen, OnCopy(ThreeNew), plan.At(ThreeNew));
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(ThreeNew)}, 2);
}

// S̄ and the edge's new view.
void EdgeOnNewView() {
    PointY[SNew] = CopyY + (PointZ[BaseRight] - PointZ[S]);
    Line(HeightPen, OnCopy(SNew), plan.At(SNew));
    front.Line(front.Stored(S), Pt{PointX[S], PointZ[BaseRight]});
    Line(EdgePen, OnCopy(FourCopy), plan.At(SNew));
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(SNew), OnCopy(FourCopy)}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {SNew});
    front.Dots(MarkPen, NoBrush, {S});
    plan.Labels(20, Times, Italic, {{SNew, -5, 6, "S''"}});
    LabelBar(plan.At(SNew), -5, 14, 6);
}

// C̄ where the edge's new view meets the circle: two solutions.
void VertexOnNewView() {
    NewSlopeEdge = (PointY[SNew] - CopyY) / (PointX[SNew] - PointX[FourCopy]);
    const Crossings cNewAndNewSecond = IntersectLineCircle({PointX[BNew], PointY[BNew]}, SectionRadius,
                                                           {PointX[FourCopy], CopyY}, NewSlopeEdge);
    plan.Set(CNew, cNewAndNewSecond.a);
    plan.Set(CNewSecond, cNewAndNewSecond.b);
    const Pt cNew = plan.At(CNew);
    Path(SignPen, {cNew,
                   {cNew.x + plan.Length(30), cNew.y + plan.Length(30)},
                   {cNew.x + plan.Length(55), cNew.y + plan.Length(30)}});
    LabelBar(cNew, 35, 54, 10);
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew, CNewSecond});
    plan.Labels(20, Times, Italic, {{CNew, 35, 10, "C''"}});
}

// The first solution carried back to X1 (point 5) ...
void PointFiveOnCopy() {
    SolutionOffset = (PointX[CNew] - 500) + 20;
    Line(LinkPen, plan.At(CNew), OnCopy(CNew));
    plan.Dots(ThinPen(Red), NoBrush, {CNew});
    Dots(ThinPen(Red), NoBrush, {OnCopy(CNew)});
    plan.Labels(16, Times, Regular, {{{PointX[CNew] - 3, 282}, 0, 0, "5"}});
}

void PointFiveOnX1() {
    plan.Set(Five, IntersectLineCircle({PointX[X1Start], PointY[X1Start]}, SolutionOffset, {PointX[One], PointY[One]},
                                       PlanSlopeEdge)
                       .b);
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
    FrontSlopeEdge = (PointZ[BaseRight] - PointZ[S]) / (PointX[BaseRight] - PointX[S]);
    PointAtX(front, C, S, FrontSlopeEdge, PointX[C]);
    Line(LinkPen, plan.At(C), front.At(C));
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

ProblemPoints isosceles_section_on_edges::Points() { return {PointX, PointY, PointZ}; }
