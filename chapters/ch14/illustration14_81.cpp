// 14.81: the plane through A and B of two lateral edges that cuts the
// pyramid in an isosceles triangle ABC with base AC.  The sphere Φ of radius
// R = |AB| about B meets the third edge S1 in C; the edge and the sphere are
// seen in a new view on a plane parallel to the edge (axis X1), where the
// plane through the edge parallel to that plane cuts Φ in a circle.
//
// Each point of the table: tx its x, ty the y of its plan, tz that of its
// frontal view, in design units.  Points of X1, of the new view and of the
// copy of X1 (drawn at y 300 to the right of the plan) use tx and ty only.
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

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

// The base (the third edge runs from S to BaseRight), the apex S, A and B on
// two edges, the end of the leg Δz of the right triangle on A'B'; point 1
// and the ends of X1, points 4 and 2 (the feet of BaseRight and S), the
// sphere's plan on S'BaseRight' and point 3; on the copy of X1: its start,
// B̄ and S̄ (their feet 1 and 2 below them), point 3 at B̄'s height, the copy
// of point 4, the two C̄; point 5 and C.
// clang-format off
enum : int { BaseLeft, BaseRight, BaseFront, S, A, B, LegEnd, One, X1Start, X1End, Four, Two, SphereOnEdge = 15,
             Three, CopyStart = 30, BNew, SNew, ThreeNew, FourCopy, CNew, CNewSecond, Five, C = 40 };
// clang-format on

constexpr Pen TealSectionPen = ThickPen(Teal);
constexpr Pen CentrePen = DashDotPen(Black);

// The copy of X1.
constexpr double CopyY = 300;

// --------------------------------------------------------------- pages
// clang-format off
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить плоскость, пересека-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "ющую пирамиду  по  равнобедренному"}}},
    {470, 50, BlackText, {{RunFont::Body, "треугольнику"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с основанием"}, {RunFont::Italic, " AC.", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.81", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {500, 80, BlackText, {{RunFont::Body, "Сфера  Ф  радиуса"}, {RunFont::Italic, " R"},
                          {RunFont::Body, " с  центром  в"}}},
    {470, 100, BlackText, {{RunFont::Body, "точке"}, {RunFont::Italic, " B"},
                           {RunFont::Body, " пересекает рёбра пирамиды в"}}},
    {470, 120, BlackText, {{RunFont::Body, "точках"}, {RunFont::Italic, " A"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " C ,  | AB |  =  | BC | ."}}},
    {500, 140, BlackText, {{RunFont::Body, "Решений - два."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.81", Page2);

// ------------------------------------------------------------- figures
// The foot of a point of the new view on the copy of X1.
Pt OnCopy(int i) { return Dev(tx[i], CopyY); }

void Given() {
    SetCaption("    14.81  Построить  сечение  пирамиды");
    OriginX = 140;
    OriginY = 200;
    const double k = 2.88;  // design units per unit of the construction
    tx[BaseLeft] = OriginX;
    ty[BaseLeft] = OriginY + 25 * k;
    tz[BaseLeft] = OriginY;
    tx[BaseRight] = tx[BaseLeft] + 80 * k;
    ty[BaseRight] = ty[BaseLeft] + 20 * k;
    tz[BaseRight] = tz[BaseLeft] - 5 * k;
    tx[BaseFront] = tx[BaseLeft] + 30 * k;
    ty[BaseFront] = ty[BaseLeft] + 70 * k;
    tz[BaseFront] = tz[BaseLeft] + 20 * k;
    tx[S] = tx[BaseLeft] + 45 * k;
    ty[S] = ty[BaseRight] + 4 * k;
    tz[S] = tz[BaseLeft] - 60 * k;
    tx[A] = 0.35 * tx[BaseLeft] + 0.65 * tx[S];
    ty[A] = 0.35 * ty[BaseLeft] + 0.65 * ty[S];
    tz[A] = 0.35 * tz[BaseLeft] + 0.65 * tz[S];
    tx[B] = 0.55 * tx[BaseFront] + 0.45 * tx[S];
    ty[B] = 0.55 * ty[BaseFront] + 0.45 * ty[S];
    tz[B] = 0.55 * tz[BaseFront] + 0.45 * tz[S];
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
    Line(ThickPen(Olive), front.At(B), Dev(tx[A], tz[B]));
    Line(ThickPen(Purple), Dev(tx[A], tz[B]), front.At(A));
    front.Dots(MarkPen, NoBrush, {A, B});
}

// The true length R of AB by the right triangle on A'B'.
void TrueLengthAB() {
    PlanSlopeAB = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    plan.Set(LegEnd, PointAlong({tx[A], ty[A]}, -1 / PlanSlopeAB, tz[B] - tz[A], SmallerX));
    const Pt leader = Dev((tx[LegEnd] + tx[B]) / 2, (ty[LegEnd] + ty[B]) / 2);
    plan.Line(ThickPen(Purple), A, LegEnd);
    plan.Line(ThickPen(Red), LegEnd, B);
    Select(SignPen);
    Select(ColorBrush(Black));
    Tick(Dev(tx[A], (tz[A] + tz[B]) / 2), -5, -2, 5, 2);
    Tick(Dev((tx[A] + tx[LegEnd]) / 2, (ty[A] + ty[LegEnd]) / 2), -3, -5, 3, 5);
    RightAngleSign(CornersOnRoots(plan.At(A), -1 / PlanSlopeAB, PlanSlopeAB, 11, {SmallerX, LargerX, LargerX}), Sy(2));
    Path(SignPen, {leader, {leader.x - Sx(30), leader.y + Sy(30)}, {leader.x - Sx(50), leader.y + Sy(30)}});
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    Labels(20, Italic, {{leader.x, leader.y, -45, 11, "R"}});
}

// The sphere Φ about B, in the plan and in the frontal view.
void SpherePlan() {
    TrueAB = std::hypot(tx[B] - tx[LegEnd], ty[B] - ty[LegEnd]);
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
    PlanSlopeEdge = (ty[BaseRight] - ty[S]) / (tx[BaseRight] - tx[S]);
    plan.Set(One, PointAlong({tx[B], ty[B]}, -1 / PlanSlopeEdge, 125, LargerX));
    const Crossings x1StartAndEnd = PointsAlong({tx[One], ty[One]}, PlanSlopeEdge, 150);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    Line(SignPen, Dev(10, tz[BaseRight]), Dev(tx[BaseRight] + 50, tz[BaseRight]));
    plan.Line(X1Start, X1End);
    Labels(20, Regular, {{Sx(15), Sy(tz[BaseRight] - 21), 0, 0, "X"}, {plan.X(X1Start), plan.Y(X1Start), 0, -26, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 13, -17, "1"}});
}

// The feet on X1 of B, of the edge's ends and of the sphere's point on it.
void FeetOnX1() {
    plan.Meet(Four, BaseRight, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Meet(Two, S, -1 / PlanSlopeEdge, One, PlanSlopeEdge);
    plan.Set(SphereOnEdge,
             IntersectLineCircle({tx[B], ty[B]}, TrueAB, {tx[BaseRight], ty[BaseRight]}, PlanSlopeEdge).b);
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
    FootOne = std::hypot(tx[One] - tx[X1Start], ty[One] - ty[X1Start]);
    FootTwo = std::hypot(tx[Two] - tx[X1Start], ty[Two] - ty[X1Start]);
    FootThree = std::hypot(tx[Three] - tx[X1Start], ty[Three] - ty[X1Start]);
    FootFour = std::hypot(tx[Four] - tx[X1Start], ty[Four] - ty[X1Start]);
    tx[BNew] = tx[CopyStart] + FootOne - 20;
    tx[SNew] = tx[CopyStart] + FootTwo - 20;
    tx[ThreeNew] = tx[CopyStart] + FootThree - 20 + 1;
    tx[FourCopy] = tx[CopyStart] + FootFour - 20;
    Line(SignPen, Dev(460, CopyY), {static_cast<double>(ScreenWidth), Sy(CopyY)});
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(BNew), OnCopy(SNew), OnCopy(ThreeNew), OnCopy(FourCopy)}, 2);
    Labels(16, Regular,
           {{Sx(tx[BNew] - 3), Sy(282), 0, 0, "1"},
            {Sx(tx[SNew] - 3), Sy(282), 0, 0, "2"},
            {Sx(tx[ThreeNew] - 3), Sy(282), 0, 0, "3"},
            {Sx(tx[FourCopy] - 3), Sy(282), 0, 0, "4"}});
    Labels(20, Regular, {{Sx(470), Sy(278), 0, 0, "X"}});
    Labels(15, Regular, {{Sx(483), Sy(287), 0, 0, "1"}});
}

// B̄ at B's height above X, and the sphere in the new view.
void SphereOnNewView() {
    ty[BNew] = ty[ThreeNew] = CopyY + (tz[BaseRight] - tz[B]);
    Line(HeightPen, OnCopy(BNew), plan.At(BNew));
    Line(Dev(tx[B], tz[BaseRight]), front.At(B));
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
    SectionRadius = (tx[ThreeNew] - tx[BNew]) + 1;
    Select(ThickPen(Red));
    plan.Circle(BNew, SectionRadius);
    Line(CentrePen, Dev(tx[BNew] - TrueAB - 10, ty[BNew]), Dev(tx[BNew] + TrueAB + 10, ty[BNew]));
    Line(LinkPen, OnCopy(ThreeNew), plan.At(ThreeNew));
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(ThreeNew)}, 2);
}

// S̄ and the edge's new view.
void EdgeOnNewView() {
    ty[SNew] = CopyY + (tz[BaseRight] - tz[S]);
    Line(HeightPen, OnCopy(SNew), plan.At(SNew));
    Line(front.At(S), Dev(tx[S], tz[BaseRight]));
    Line(EdgePen, OnCopy(FourCopy), plan.At(SNew));
    Dots(ThinPen(Red), ColorBrush(Red), {OnCopy(SNew), OnCopy(FourCopy)}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {SNew});
    front.Dots(MarkPen, NoBrush, {S});
    plan.Labels(20, Times, Italic, {{SNew, -5, 6, "S''"}});
    LabelBar(plan.At(SNew), -5, 14, 6);
}

// C̄ where the edge's new view meets the circle: two solutions.
void VertexOnNewView() {
    NewSlopeEdge = (ty[SNew] - CopyY) / (tx[SNew] - tx[FourCopy]);
    const Crossings cNewAndNewSecond = IntersectLineCircle({tx[BNew], ty[BNew]}, SectionRadius, {tx[FourCopy], CopyY},
                                                           NewSlopeEdge);
    plan.Set(CNew, cNewAndNewSecond.a);
    plan.Set(CNewSecond, cNewAndNewSecond.b);
    const Pt cNew = plan.At(CNew);
    Path(SignPen, {cNew, {cNew.x + Sx(30), cNew.y + Sy(30)}, {cNew.x + Sx(55), cNew.y + Sy(30)}});
    LabelBar(cNew, 35, 54, 10);
    plan.Dots(ThinPen(Red), ColorBrush(White), {CNew, CNewSecond});
    plan.Labels(20, Times, Italic, {{CNew, 35, 10, "C''"}});
}

// The first solution carried back to X1 (point 5) ...
void PointFiveOnCopy() {
    SolutionOffset = (tx[CNew] - 500) + 20;
    Line(LinkPen, plan.At(CNew), OnCopy(CNew));
    plan.Dots(ThinPen(Red), NoBrush, {CNew});
    Dots(ThinPen(Red), NoBrush, {OnCopy(CNew)});
    Labels(16, Regular, {{Sx(tx[CNew] - 3), Sy(282), 0, 0, "5"}});
}

void PointFiveOnX1() {
    plan.Set(Five,
             IntersectLineCircle({tx[X1Start], ty[X1Start]}, SolutionOffset, {tx[One], ty[One]}, PlanSlopeEdge).b);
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
    FrontSlopeEdge = (tz[BaseRight] - tz[S]) / (tx[BaseRight] - tx[S]);
    PointAtX(front, C, S, FrontSlopeEdge, tx[C]);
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
