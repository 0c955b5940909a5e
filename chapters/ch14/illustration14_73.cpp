// 14.73: through the frontal f the plane that cuts the parallelepiped (a
// right prism on a square base) in a rhombus, and the rhombus's frontal
// projection.  The rhombus projects onto the plan as the square of the
// base, so its diagonals project at a right angle and one is a horizontal:
// the plane is Σ(h, f) with h parallel to a diagonal of the square.  The
// vertices 2 and 3 come from the frontal f1 = Σ ∩ Γ of the front face, 4 at
// the height of 2, 6 on the line from 3 through the centre 5; 6 lies below
// the base, so the section is the pentagon 2-3-4-10-M.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace rhombus_section;
constexpr double AxisY = 240;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // the x the drawing starts from
// The givens in units of the construction, Unit design units each: the
// base square's side, the back face's depth below the axis, the prism's
// height; the ends of the frontal f: F on the axis left of and in front of
// the base, Q right of it and up.
constexpr double Unit = 4.1;
constexpr double Edge = 35 * Unit, BackDepth = 25 * Unit, PrismHeight = 1.5 * Edge;
constexpr Pt3 F0 = {LeftX - 25 * Unit, AxisY + BackDepth + Edge + 10 * Unit, AxisY};
constexpr Pt3 Q0 = {LeftX + Edge + 15 * Unit, F0.y, AxisY - 50 * Unit};
// How far h' is drawn past the base's right side, and f1'' from 1''.
constexpr double HBeyondBase = 30, F1Length = 280;
// Γ' drawn this far past the base's right side; the axis x drawn from
// AxisStartX to the base and from h'' to this far past it, its name X at
// XNameX.
constexpr double GammaPastBase = 60, AxisStartX = 10, AxisPastH = 40, XNameX = 15;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// The base's back corners and the front top corner; h through F parallel
// to the square's diagonal; 1 and 10 where h' meets the front and back
// faces, f1 = Σ ∩ Γ from 1 parallel to f, 2 and 3 on it at the front
// face's edges; the centre 5 at 2's height; 6 on the line from 3 through 5
// at the left edge, below the base, where it crosses the axis.
void Construct() {
    P[BackLeft] = {LeftX, AxisY + BackDepth, AxisY};
    P[BackRight] = {LeftX + Edge, AxisY + BackDepth, AxisY};
    P[FrontTop] = {LeftX, AxisY + BackDepth + Edge, AxisY - PrismHeight};
    P[F] = F0;
    P[Q] = Q0;
    const double x0 = P[BackLeft].x, x1 = P[BackRight].x, yb = P[BackLeft].y, yf = P[FrontTop].y, zb = P[BackLeft].z;
    plan.PointAtX(H, F, (yb - yf) / (x1 - x0), x1 + HBeyondBase);
    const double slopeH = plan.Slope(F, H);
    P[Ten] = FromProjection(Meet(plan.Stored(F), slopeH, {0, yb}, 0), Projection::Plan, zb);
    P[One] = FromProjection(Meet(plan.Stored(F), slopeH, {0, yf}, 0), Projection::Plan, zb);
    const double slopeF = front.Slope(F, Q);
    front.Set(F1End, PointAlong(front.Stored(One), slopeF, F1Length, LargerX));
    P[Two] = FromProjection(PointAtX(front.Stored(One), slopeF, x0), Projection::Front, yf);
    P[Three] = FromProjection(PointAtX(front.Stored(One), slopeF, x1), Projection::Front, yf);
    P[Five] = FromProjection(Midpoint(Pt{x0, yb}, Pt{x1, yf}), Projection::Plan, P[Two].z);
    const double slopeDiagonal = front.Slope(Three, Five);
    front.Set(OnAxis, Meet(front.Stored(Three), slopeDiagonal, {0, zb}, 0));
    P[Six] = FromProjection(PointAtX(front.Stored(Three), slopeDiagonal, x0), Projection::Front, yb);
}

constexpr Pen DiagonalPen = ThickPen(Olive);
constexpr Pen OliveHiddenPen = DashedPen(Olive);
constexpr Pen OutsidePen = DashedPen(Red);
constexpr Pen RedSectionPen = ThickPen(Red);
constexpr Pen FoundDotPen = ThinPen(Red);  // the points the construction finds

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{Q, 10, -12, "f''"}};
constexpr TableLabel GivenPlanNames[] = {{Q, 10, -12, "f'"}};
constexpr TableLabel HorizontalHNames[] = {{H, -8, 10, "h'"}};
constexpr TableLabel FrontFaceSectionFrontNames[] = {{F1End, 10, -12, "f''"}};
constexpr TableLabel FrontFaceSectionPlanNumbers[] = {{One, 1, 3, "1'"}, {Two, -2, 3, "2'"}, {Three, -2, 3, "3'"}};
constexpr TableLabel FrontFaceSectionFrontNumbers[] = {{One, 9, 3, "1''"}};
constexpr TableLabel FrontFaceSectionFrontIndices[] = {{F1End, 20, -2, "1"}};
constexpr TableLabel PointsTwoThreeNumbers[] = {{Two, -19, -10, "2''"}, {Three, -19, -10, "3''"}};
constexpr TableLabel CentreAndAxisFrontNumbers[] = {{Five, 7, 2, "5''"}};
constexpr TableLabel CentreAndAxisPlanNumbers[] = {{Five, 9, -10, "5'"}};
constexpr TableLabel SecondDiagonalFrontNumbers[] = {{Six, -20, -10, "6''"}};
constexpr TableLabel SecondDiagonalPlanNumbers[] = {{Six, -17, -10, "6'"}};

void Given() {
    Construct();
    SetCaption("    14.73  Сечение  –  ромб");
    const double x0 = P[BackLeft].x, x1 = P[BackRight].x, yb = P[BackLeft].y, yf = P[FrontTop].y, zb = P[BackLeft].z,
                 top = P[FrontTop].z;
    front.Path(GivenPen, {Pt{x0, zb}, Pt{x1, zb}, Pt{x1, top}, Pt{x0, top}, Pt{x0, zb}});
    plan.Path(GivenPen, {Pt{x0, yb}, Pt{x1, yb}, Pt{x1, yf}, Pt{x0, yf}, Pt{x0, yb}});
    front.Line(GivenPen, F, Q);
    plan.Line(GivenPen, F, Q);
    front.Line(LinkPen, Pt{x0, zb}, Pt{x0, yb});
    front.Line(LinkPen, Pt{x1, zb}, Pt{x1, yb});
    TwoViewLink(LinkPen, front, plan, F);
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots(DotPen, NoBrush, {F});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_73Page1();
}

// The horizontal h parallel to a diagonal of the square.
void HorizontalH() {
    const double x0 = P[BackLeft].x, x1 = P[BackRight].x, yb = P[BackLeft].y, yf = P[FrontTop].y;
    plan.Line(DiagonalPen, Pt{x0, yf}, Pt{x1, yb});
    plan.Line(DiagonalPen, Pt{x0, yb}, Pt{x1, yf});
    front.Line(PurpleLevelPen, front.Stored(F), Pt{P[Q].x, P[BackLeft].z});
    plan.Line(PurpleLevelPen, F, H);
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots(DotPen, NoBrush, {F});
    front.Labels(20, Times, Italic, {{{P[Q].x, P[BackLeft].z}, -15, -20, "h''"}});
    plan.Labels(20, Times, Italic, HorizontalHNames);
    Text14_73Page2();
}

// The frontal plane Γ of the front face and f1 = Σ ∩ Γ: 2'' and 3''.
void FrontFaceSection() {
    const double x0 = P[BackLeft].x, x1 = P[BackRight].x, yf = P[FrontTop].y;
    TwoViewLink(LinkPen, plan, front, One);
    plan.Line(TealPlanePen, Pt{x1, yf}, Pt{x1 + GammaPastBase, yf});
    LineBetweenViews(TealPlanePen, front, Pt{x0, yf}, plan, plan.Stored(One));
    front.Line(TealPlanePen, One, F1End);
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots(DotPen, NoBrush, {One});
    plan.Dots(FoundDotPen, NoBrush, {Three, Two});
    const Pt gamma = Pt{x1, yf};
    plan.Labels(20, Times, Italic, {{gamma, 82, -12, "'"}});
    front.Labels(20, Times, Italic, FrontFaceSectionFrontNames);
    plan.Labels(22, Symbol, Regular, {{gamma, 70, -12, "G"}});
    plan.Labels(16, Times, Regular, FrontFaceSectionPlanNumbers);
    front.Labels(16, Times, Regular, FrontFaceSectionFrontNumbers);
    front.Labels(15, Times, Regular, FrontFaceSectionFrontIndices);
}

void PointsTwoThree() {
    front.Dots(FoundDotPen, NoBrush, {Two, Three});
    front.Labels(16, Times, Regular, PointsTwoThreeNumbers);
}

// The horizontal diagonal 2-4.
void HorizontalDiagonal() {
    const Pt four = Pt{P[BackRight].x, P[Two].z}, fourPlan = Pt{P[BackRight].x, P[BackLeft].y};
    front.Line(DiagonalPen, front.Stored(Two), four);
    front.Dots(FoundDotPen, NoBrush, {front.Stored(Two), four});
    plan.Dots(FoundDotPen, NoBrush, {fourPlan});
    front.Labels(16, Times, Regular, {{four, 8, -10, "4''"}});
    plan.Labels(16, Times, Regular, {{fourPlan, 8, -10, "4'"}});
}

// The centre 5, and the axis.
void CentreAndAxis() {
    front.Line(SignPen, Pt{AxisStartX, P[BackLeft].z}, Pt{P[BackLeft].x, P[BackLeft].z});
    front.Line(SignPen, Pt{P[Q].x, P[BackLeft].z}, Pt{P[Q].x + AxisPastH, P[BackLeft].z});
    TwoViewLink(LinkPen, plan, front, Five);
    plan.Dots(FoundDotPen, NoBrush, {Five});
    front.Dots(FoundDotPen, NoBrush, {Five});
    front.Labels(16, Times, Regular, CentreAndAxisFrontNumbers);
    plan.Labels(16, Times, Regular, CentreAndAxisPlanNumbers);
    front.Labels(20, Times, Regular, {{{XNameX, P[BackLeft].z}, 0, -20, "X"}});
}

// The second diagonal 3-6: 6 lies below the base, the part beyond dashed.
void SecondDiagonal() {
    front.Line(DiagonalPen, Three, OnAxis);
    front.Line(OliveHiddenPen, OnAxis, Six);
    front.Dots(DotPen, NoBrush, {F});
    front.Dots(FoundDotPen, NoBrush, {Five, Three, Six});
    plan.Dots(FoundDotPen, NoBrush, {Six});
    front.Labels(16, Times, Regular, SecondDiagonalFrontNumbers);
    plan.Labels(16, Times, Regular, SecondDiagonalPlanNumbers);
}

// The section: the pentagon 2-3-4-10-M, the rest of the rhombus dashed.
void Section() {
    const Pt m = Pt{P[BackLeft].x, P[BackLeft].z}, four = Pt{P[BackRight].x, P[Two].z};
    LineBetweenViews(ErasePen, front, m, plan, plan.Stored(BackLeft));
    TwoViewLink(LinkPen, plan, front, Six);
    front.Line(OutsidePen, Six, Ten);
    front.Line(OutsidePen, front.Stored(Six), m);
    front.Path(RedSectionPen, {front.Stored(Ten), four, front.Stored(Three), front.Stored(Two), m, front.Stored(Ten)});
    front.Dots(FoundDotPen, NoBrush,
               {front.Stored(Five), front.Stored(Three), front.Stored(Six), front.Stored(Two), front.Stored(Ten), m,
                plan.Stored(Six), four});
}

const StepRoutine Steps[] = {Given,         HorizontalH,    FrontFaceSection, PointsTwoThree, HorizontalDiagonal,
                             CentreAndAxis, SecondDiagonal, Section};

}  // namespace

void Illustration14_73() { RunStep(Steps); }

ProblemPoints rhombus_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
