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

// Entries of the point table: x in tx, the plan y in ty, the frontal y in tz.
// The prism by three corners: the back left foot (x0, the back of the base
// and the base's height), the back right foot (x1) and the front left top
// (the front of the base and the top).
// clang-format off
enum : int {
    BackLeft = 0, BackRight = 1, FrontTop = 2,
    F = 3, Q = 4,                 // f
    H = 6,                        // the end of h'
    Ten = 10, One = 11, F1End = 12, Two = 15, Three = 16, Five = 17, OnAxis = 18, Six = 19,
};
// clang-format on

const Drawing front(DesignUnits, tx, tz);
const Drawing plan(DesignUnits, tx, ty);

constexpr Pen DiagonalPen = ThickPen(Olive);
constexpr Pen OliveHiddenPen = DashedPen(Olive);
constexpr Pen OutsidePen = DashedPen(Red);
constexpr Pen RedSectionPen = ThickPen(Red);

void Given() {
    SetCaption("    14.73  Сечение  -  ромб");
    OriginX = 200;
    OriginY = 240;
    const double u = 4.1;        // design units per unit of the construction
    const double edge = 35 * u;  // the trihedral angle's edges from BackLeft
    tx[BackLeft] = OriginX, tx[BackRight] = OriginX + edge, tx[FrontTop] = tx[BackLeft];
    ty[BackLeft] = ty[BackRight] = OriginY + 25 * u, ty[FrontTop] = ty[BackLeft] + edge;
    tz[BackLeft] = tz[BackRight] = OriginY, tz[FrontTop] = OriginY - 1.5 * edge;
    tx[F] = OriginX - 25 * u, ty[F] = ty[FrontTop] + 10 * u, tz[F] = tz[BackLeft];
    tx[Q] = tx[BackRight] + 15 * u, ty[Q] = ty[F], tz[Q] = tz[BackLeft] - 50 * u;
    const double x0 = tx[BackLeft], x1 = tx[BackRight], yb = ty[BackLeft], yf = ty[FrontTop], zb = tz[BackLeft],
                 top = tz[FrontTop];
    Path(GivenPen, {Dev(x0, zb), Dev(x1, zb), Dev(x1, top), Dev(x0, top), Dev(x0, zb)});
    Path({Dev(x0, yb), Dev(x1, yb), Dev(x1, yf), Dev(x0, yf), Dev(x0, yb)});
    front.Line(F, Q);
    plan.Line(F, Q);
    Select(LinkPen);
    Line(Dev(x0, zb), Dev(x0, yb));
    Line(Dev(x1, zb), Dev(x1, yb));
    Line(front.At(F), plan.At(F));
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots({F});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{Q, 10, -12, "f ''"}});
    plan.Labels(20, Times, Italic, {{Q, 10, -12, "f '"}});
    Text14_73Page1();
}

// The horizontal h parallel to a diagonal of the square.
void HorizontalH() {
    const double x0 = tx[BackLeft], x1 = tx[BackRight], yb = ty[BackLeft], yf = ty[FrontTop];
    const double slope2 = (yb - yf) / (x1 - x0);
    tx[H] = x1 + 30;
    PointAtX(plan, H, F, slope2, tx[H]);
    Select(DiagonalPen);
    Line(Dev(x0, yf), Dev(x1, yb));
    Line(Dev(x0, yb), Dev(x1, yf));
    Select(PurpleLevelPen);
    Line(front.At(F), Dev(tx[Q], tz[BackLeft]));
    plan.Line(F, H);
    front.Dots(DotPen, NoBrush, {F});
    plan.Dots({F});
    Labels(20, Italic, {{Sx(tx[Q]), Sy(tz[BackLeft]), -15, -20, "h''"}});
    plan.Labels(20, Times, Italic, {{H, -8, 10, "h'"}});
    Text14_73Page2();
}

// The frontal plane Γ of the front face and f1 = Σ ∩ Γ: 2'' and 3''.
void FrontFaceSection() {
    const double x0 = tx[BackLeft], x1 = tx[BackRight], yb = ty[BackLeft], yf = ty[FrontTop], zb = tz[BackLeft];
    const double slope2 = plan.Slope(F, H);
    plan.Set(Ten, Meet(plan.Stored(F), slope2, {0, yb}, 0));
    tz[Ten] = zb;
    plan.Set(One, Meet(plan.Stored(F), slope2, {0, yf}, 0));
    tz[One] = zb;
    const double slope3 = front.Slope(F, Q);
    front.Set(F1End, PointAlong(front.Stored(One), slope3, 280, LargerX));
    tx[Two] = x0, tz[Two] = zb + (x0 - tx[One]) * slope3, ty[Two] = yf;
    tx[Three] = x1, tz[Three] = zb + (x1 - tx[One]) * slope3, ty[Three] = yf;
    Line(LinkPen, plan.At(One), front.At(One));
    Select(TealPlanePen);
    Line(Dev(x1, yf), Dev(x1 + 60, yf));
    Line(Dev(x0, yf), plan.At(One));
    front.Line(One, F1End);
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    plan.Dots(ThinPen(Red), NoBrush, {Three, Two});
    const Pt gamma = Dev(x1, yf);
    Labels(20, Italic, {{gamma.x, gamma.y, 82, -12, "'"}});
    front.Labels(20, Times, Italic, {{F1End, 10, -12, "f ''"}});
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
    const Pt four = Dev(tx[BackRight], tz[Two]), fourPlan = Dev(tx[BackRight], ty[BackLeft]);
    Line(DiagonalPen, front.At(Two), four);
    Dots(ThinPen(Red), NoBrush, {front.At(Two), four, fourPlan});
    Labels(16, Regular, {{four.x, four.y, 8, -10, "4''"}, {fourPlan.x, fourPlan.y, 8, -10, "4'"}});
}

// The centre 5, and the axis.
void CentreAndAxis() {
    tx[Five] = (tx[BackLeft] + tx[BackRight]) / 2, ty[Five] = (ty[BackLeft] + ty[FrontTop]) / 2, tz[Five] = tz[Two];
    Select(SignPen);
    Line(Dev(10, tz[BackLeft]), Dev(tx[BackLeft], tz[BackLeft]));
    Line(Dev(tx[Q], tz[BackLeft]), Dev(tx[Q] + 40, tz[BackLeft]));
    Line(LinkPen, plan.At(Five), front.At(Five));
    plan.Dots(ThinPen(Red), NoBrush, {Five});
    front.Dots({Five});
    front.Labels(16, Times, Regular, {{Five, 7, 2, "5''"}});
    plan.Labels(16, Times, Regular, {{Five, 9, -10, "5'"}});
    Labels(20, Regular, {{Sx(15), Sy(tz[BackLeft]), 0, -20, "X"}});
}

// The second diagonal 3-6: 6 lies below the base, the part beyond dashed.
void SecondDiagonal() {
    const double slope4 = front.Slope(Three, Five);
    front.Set(OnAxis, Meet(front.Stored(Three), slope4, {0, tz[BackLeft]}, 0));
    tx[Six] = tx[BackLeft];
    tz[Six] = tz[Three] + (tx[BackLeft] - tx[BackRight]) * slope4;
    ty[Six] = ty[BackLeft];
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
    const Pt m = Dev(tx[BackLeft], tz[BackLeft]), four = Dev(tx[BackRight], tz[Two]);
    Line(ErasePen, m, Dev(tx[BackLeft], ty[BackLeft]));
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
