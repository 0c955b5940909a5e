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

namespace {

constexpr int StepCount = 8;

using namespace rhombus_section;
constexpr double AxisY = 240;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

constexpr Pen DiagonalPen = ThickPen(Olive);
constexpr Pen OliveHiddenPen = DashedPen(Olive);
constexpr Pen OutsidePen = DashedPen(Red);
constexpr Pen RedSectionPen = ThickPen(Red);

void Given() {
    SetCaption("    14.73  Сечение  –  ромб");
    const double u = 4.1;        // design units per unit of the construction
    const double edge = 35 * u;  // the trihedral angle's edges from BackLeft
    PointX[BackLeft] = LeftX, PointX[BackRight] = LeftX + edge, PointX[FrontTop] = PointX[BackLeft];
    PointY[BackLeft] = PointY[BackRight] = AxisY + 25 * u, PointY[FrontTop] = PointY[BackLeft] + edge;
    PointZ[BackLeft] = PointZ[BackRight] = AxisY, PointZ[FrontTop] = AxisY - 1.5 * edge;
    PointX[F] = LeftX - 25 * u, PointY[F] = PointY[FrontTop] + 10 * u, PointZ[F] = PointZ[BackLeft];
    PointX[Q] = PointX[BackRight] + 15 * u, PointY[Q] = PointY[F], PointZ[Q] = PointZ[BackLeft] - 50 * u;
    const double x0 = PointX[BackLeft], x1 = PointX[BackRight], yb = PointY[BackLeft], yf = PointY[FrontTop],
                 zb = PointZ[BackLeft], top = PointZ[FrontTop];
    front.Path(GivenPen, {Pt{x0, zb}, Pt{x1, zb}, Pt{x1, top}, Pt{x0, top}, Pt{x0, zb}});
    front.Path({Pt{x0, yb}, Pt{x1, yb}, Pt{x1, yf}, Pt{x0, yf}, Pt{x0, yb}});
    front.Line(F, Q);
    plan.Line(F, Q);
    Select(LinkPen);
    front.Line(Pt{x0, zb}, Pt{x0, yb});
    front.Line(Pt{x1, zb}, Pt{x1, yb});
    Line(front.At(F), plan.At(F));
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots({F});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{Q, 10, -12, "f''"}});
    plan.Labels(20, Times, Italic, {{Q, 10, -12, "f'"}});
    Text14_73Page1();
}

// The horizontal h parallel to a diagonal of the square.
void HorizontalH() {
    const double x0 = PointX[BackLeft], x1 = PointX[BackRight], yb = PointY[BackLeft], yf = PointY[FrontTop];
    const double slope2 = (yb - yf) / (x1 - x0);
    PointX[H] = x1 + 30;
    PointAtX(plan, H, F, slope2, PointX[H]);
    Select(DiagonalPen);
    front.Line(Pt{x0, yf}, Pt{x1, yb});
    front.Line(Pt{x0, yb}, Pt{x1, yf});
    Select(PurpleLevelPen);
    front.Line(front.Stored(F), Pt{PointX[Q], PointZ[BackLeft]});
    plan.Line(F, H);
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots({F});
    front.Labels(20, Times, Italic, {{{PointX[Q], PointZ[BackLeft]}, -15, -20, "h''"}});
    plan.Labels(20, Times, Italic, {{H, -8, 10, "h'"}});
    Text14_73Page2();
}

// The frontal plane Γ of the front face and f1 = Σ ∩ Γ: 2'' and 3''.
void FrontFaceSection() {
    const double x0 = PointX[BackLeft], x1 = PointX[BackRight], yb = PointY[BackLeft], yf = PointY[FrontTop],
                 zb = PointZ[BackLeft];
    const double slope2 = plan.Slope(F, H);
    plan.Set(Ten, Meet(plan.Stored(F), slope2, {0, yb}, 0));
    PointZ[Ten] = zb;
    plan.Set(One, Meet(plan.Stored(F), slope2, {0, yf}, 0));
    PointZ[One] = zb;
    const double slope3 = front.Slope(F, Q);
    front.Set(F1End, PointAlong(front.Stored(One), slope3, 280, LargerX));
    PointX[Two] = x0, PointZ[Two] = zb + (x0 - PointX[One]) * slope3, PointY[Two] = yf;
    PointX[Three] = x1, PointZ[Three] = zb + (x1 - PointX[One]) * slope3, PointY[Three] = yf;
    Line(LinkPen, plan.At(One), front.At(One));
    Select(TealPlanePen);
    front.Line(Pt{x1, yf}, Pt{x1 + 60, yf});
    Line(front.At(Pt{x0, yf}), plan.At(One));
    front.Line(One, F1End);
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    plan.Dots(ThinPen(Red), NoBrush, {Three, Two});
    const Pt gamma = front.At(Pt{x1, yf});
    Labels(20, Italic, {{gamma.x, gamma.y, 82, -12, "'"}});
    front.Labels(20, Times, Italic, {{F1End, 10, -12, "f''"}});
    Labels(22, Symbol, Regular, {{gamma.x, gamma.y, 70, -12, "G"}});
    plan.Labels(16, Times, Regular, {{One, 1, 3, "1'"}, {Two, -2, 3, "2'"}, {Three, -2, 3, "3'"}});
    front.Labels(16, Times, Regular, {{One, 9, 3, "1''"}});
    front.Labels(15, Times, Regular, {{F1End, 20, -2, "1"}});
}

void PointsTwoThree() {
    front.Dots(ThinPen(Red), NoBrush, {Two, Three});
    front.Labels(16, Times, Regular, {{Two, -19, -10, "2''"}, {Three, -19, -10, "3''"}});
}

// The horizontal diagonal 2-4.
void HorizontalDiagonal() {
    const Pt four = front.At(Pt{PointX[BackRight], PointZ[Two]}),
             fourPlan = plan.At(Pt{PointX[BackRight], PointY[BackLeft]});
    Line(DiagonalPen, front.At(Two), four);
    Dots(ThinPen(Red), NoBrush, {front.At(Two), four, fourPlan});
    Labels(16, Regular, {{four.x, four.y, 8, -10, "4''"}, {fourPlan.x, fourPlan.y, 8, -10, "4'"}});
}

// The centre 5, and the axis.
void CentreAndAxis() {
    PointX[Five] = (PointX[BackLeft] + PointX[BackRight]) / 2, PointY[Five] = (PointY[BackLeft] + PointY[FrontTop]) / 2,
    PointZ[Five] = PointZ[Two];
    Select(SignPen);
    front.Line(Pt{10, PointZ[BackLeft]}, Pt{PointX[BackLeft], PointZ[BackLeft]});
    front.Line(Pt{PointX[Q], PointZ[BackLeft]}, Pt{PointX[Q] + 40, PointZ[BackLeft]});
    Line(LinkPen, plan.At(Five), front.At(Five));
    plan.Dots(ThinPen(Red), NoBrush, {Five});
    front.Dots({Five});
    front.Labels(16, Times, Regular, {{Five, 7, 2, "5''"}});
    plan.Labels(16, Times, Regular, {{Five, 9, -10, "5'"}});
    front.Labels(20, Times, Regular, {{{15, PointZ[BackLeft]}, 0, -20, "X"}});
}

// The second diagonal 3-6: 6 lies below the base, the part beyond dashed.
void SecondDiagonal() {
    const double slope4 = front.Slope(Three, Five);
    front.Set(OnAxis, Meet(front.Stored(Three), slope4, {0, PointZ[BackLeft]}, 0));
    PointX[Six] = PointX[BackLeft];
    PointZ[Six] = PointZ[Three] + (PointX[BackLeft] - PointX[BackRight]) * slope4;
    PointY[Six] = PointY[BackLeft];
    front.Line(DiagonalPen, Three, OnAxis);
    front.Line(OliveHiddenPen, OnAxis, Six);
    front.Dots(DotPen, NoBrush, {F});
    front.Dots(ThinPen(Red), NoBrush, {Five, Three, Six});
    plan.Dots({Six});
    front.Labels(16, Times, Regular, {{Six, -20, -10, "6''"}});
    plan.Labels(16, Times, Regular, {{Six, -17, -10, "6'"}});
}

// The section: the pentagon 2-3-4-10-M, the rest of the rhombus dashed.
void Section() {
    const Pt m = front.At(Pt{PointX[BackLeft], PointZ[BackLeft]}), four = front.At(Pt{PointX[BackRight], PointZ[Two]});
    Line(ErasePen, m, plan.At(Pt{PointX[BackLeft], PointY[BackLeft]}));
    Line(LinkPen, plan.At(Six), front.At(Six));
    Select(OutsidePen);
    Line(front.At(Six), front.At(Ten));
    Line(front.At(Six), m);
    Path(RedSectionPen, {front.At(Ten), four, front.At(Three), front.At(Two), m, front.At(Ten)});
    Dots(ThinPen(Red), NoBrush,
         {front.At(Five), front.At(Three), front.At(Six), front.At(Two), front.At(Ten), m, plan.At(Six), four});
}

const StepRoutine Steps[] = {Given,         HorizontalH,    FrontFaceSection, PointsTwoThree, HorizontalDiagonal,
                             CentreAndAxis, SecondDiagonal, Section};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_73() { RunStep(Steps); }

ProblemPoints rhombus_section::Points() { return {PointX, PointY, PointZ}; }
