// 14.54: C'' of the triangle ABC whose plane is perpendicular to the plane
// Gamma of the parallel frontals a and b.  A line n through C perpendicular
// to Gamma lies in Sigma: n' is perpendicular to the horizontal h' of Gamma,
// meets A'B' in 1'; n'' through 1'' is perpendicular to a'' and carries C''.
#include "chapters/ch14/ch14_38.h"

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 315, LeftX = 60;

double FrontSlopeA;   // a'' (and b'', parallel to it)
double PlanSlopeH;    // h', through the plans of a's and b's starts
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''

constexpr int StepCount = 9;


// The frontals a and b (GivenLinesAB's entries), A, B and C of the triangle
// (C given by its plan); the ends of the horizontal h of their plane; the foot
// of n' on h' and its end; 1 on AB, where n' meets A'B'; the foot of n'' on
// b'' and its ends.
// clang-format off
enum : int { LineAStart, LineAEnd, LineBStart, LineBEnd, A, B, C, HStart, HEnd, NPlanFoot, NPlanEnd,
             One, NFrontFoot, NFrontStart, NFrontEnd, PointCount };
// clang-format on

PointTable<PointCount> P;
const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// clang-format off
const SetLine Page1[] = {
    {420, 420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, WithinBlanks(RunFont::Body, " Найти  "),
                               WithinBlanks(RunFont::Italic, "C''", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если  плоскость  "},
                               WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                               {RunFont::Italic, 1, "ABC", 0, GivenBlue}, {RunFont::Symbol, 1, "),", -2, GivenBlue}}},
    {430, 430, 32, BlackText, {{RunFont::Body, 0, "перпендикулярна  плоскости  "},
                               WithinBlanks(RunFont::Symbol, "G (", -2, GivenBlue),
                               {RunFont::Italic, 1, "a || b", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {510, 510, 60, BlackText, {{RunFont::Body, 0, "Так  как  "}, WithinBlanks(RunFont::Symbol, "S ^ G", -2),
                               {RunFont::Body, 1, ",  то  через  любую"}}},
    {485, 485, 80, BlackText, {{RunFont::Body, 0, "точку  плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                               WithinBlanks(RunFont::Body, "  можно  провести")}},
    {485, 485, 100, BlackText, {{RunFont::Body, 0, "в  ней  прямую  "}, WithinBlanks(RunFont::Italic, "n"),
                                WithinBlanks(RunFont::Symbol, " ^ G.", -2)}},
    {490, 490, 125, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "h"),
                                WithinBlanks(RunFont::Symbol, " М G", -2)}},
    {490, 490, 150, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Italic, "n'"),
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " C',  n'"),
                                WithinBlanks(RunFont::Symbol, " ^ ", -2), WithinBlanks(RunFont::Italic, " h'")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 490, 175, BlackText, {{RunFont::Body, 0, "3)  1'"}, WithinBlanks(RunFont::Italic, "  =  n'"),
                                WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " A'B'  =>"),
                                WithinBlanks(RunFont::Body, "  1''"), WithinBlanks(RunFont::Symbol, " О ", -2),
                                WithinBlanks(RunFont::Italic, " A''B''")}},
    {490, 490, 200, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "n''"),
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Body, " 1''"),
                                {RunFont::Italic, 1, ",  n''"}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, " a''  =>  C''"),
                                WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " n''")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(420, 57),
                                   .setLines = Page1};
MORLIN_PAGE("14.54", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.54", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.54", Page3Text);

void LabelsOfABCab(double cDx, double cDy) {
    F.Labels(20, Times, Italic, {{A, -26, -12, "A''"}, {B, -5, -26, "B''"}});
    H.Labels(20, Times, Italic, {{A, -24, -12, "A'"}, {B, -5, 4, "B'"}, {C, cDx, cDy, "C'"}});
    F.Labels(20, Times, Italic, {{LineAEnd, -40, 0, "a''"}});
    H.Labels(20, Times, Italic, {{LineAEnd, -70, -21, "a'"}});
    F.Labels(20, Times, Italic, {{LineBEnd, -60, 15, "b''"}});
    H.Labels(20, Times, Italic, {{LineBEnd, -40, -21, "b'"}});
}

void Given() {
    SetCaption("    14.54  Доопределить  плоскость");
    const double u = 3.35;  // design units per unit of the construction
    P[LineAStart].x = LeftX;
    P[LineAStart].y = GroundY + 10 * u;
    P[LineAStart].z = GroundY - 50 * u;
    P[LineAEnd].x = P[LineAStart].x + 40 * u;
    P[LineAEnd].y = P[LineAStart].y;
    P[LineAEnd].z = P[LineAStart].z - 30 * u;
    P[LineBStart].x = LeftX + 30 * u;
    P[LineBStart].y = GroundY + 40 * u;
    P[LineBStart].z = P[LineAStart].z;
    P[LineBEnd].x = P[LineBStart].x + 40 * u;
    P[LineBEnd].y = P[LineBStart].y;
    P[LineBEnd].z = P[LineAEnd].z;
    P[A].x = LeftX + 60 * u;
    P[A].y = GroundY;
    P[A].z = GroundY - 15 * u;
    P[B].x = P[A].x + 30 * u;
    P[B].y = P[LineBStart].y + 10 * u;
    P[B].z = P[LineAEnd].z;
    P[C].x = P[B].x + 15 * u;
    P[C].y = GroundY + 10 * u;
    GivenLinesAB(F, H);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBStart, A, B}) TwoViewLink(F, H, i);
    H.Line(H.Stored(C), Pt{P[C].x, P[C].y - 30});
    F.Dots(ThinPen(DarkBlue), NoBrush, {LineAStart, LineBStart, A, B}, 3);
    H.Dots({LineAStart, LineBStart, A, B, C}, 3);
    SelectTextColour(BlackText);
    LabelsOfABCab(-4, 4);
    Text14_54Page1();
}

void HorizontalH() {
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeH = H.Slope(LineAStart, LineBStart);
    H.Set(HStart, P[LineAStart].x - 40, P[LineAStart].y - 40 * PlanSlopeH);
    H.Set(HEnd, P[LineBStart].x + 85, P[LineAStart].y + (P[LineBStart].x + 85 - P[LineAStart].x) * PlanSlopeH);
    Select(ThickPen(Teal));
    F.Line(Pt{P[HStart].x, P[LineAStart].z}, Pt{P[HEnd].x, P[LineAStart].z});
    H.Line(HStart, HEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {LineAStart, LineBStart}, 3);
    H.Dots({LineAStart, LineBStart}, 3);
    F.Labels(20, Times, Italic, {{Pt{P[HStart].x, P[LineAStart].z}, 5, -21, "h''"}});
    H.Labels(20, Times, Italic, {{HStart, 5, 20, "h'"}});
    Text14_54Page2();
}

void PerpendicularPlan() {
    H.Meet(NPlanFoot, LineAStart, PlanSlopeH, C, -1 / PlanSlopeH);
    H.Set(NPlanEnd, 1.1 * P[NPlanFoot].x - 0.1 * P[C].x, 1.1 * P[NPlanFoot].y - 0.1 * P[C].y);
    H.Line(ThickPen(Purple), C, NPlanEnd);
    H.RightAngleSign(SignOnRoots{H.Stored(NPlanFoot), PlanSlopeH, -1 / PlanSlopeH, 13, {SmallerX, LargerX, LargerX}},
                     2);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    H.Labels(20, Times, Italic, {{NPlanFoot, 40, -40, "n'"}});
}

void LineAB() {
    Select(ThickPen(DarkBlue));
    H.Line(A, B);
    F.Line(A, B);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    H.Dots({A, B});
}

void PointOnePlan() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    H.Meet(One, C, -1 / PlanSlopeH, B, PlanSlopeAB);
    PointAtX(F, One, B, FrontSlopeAB, P[One].x);
    H.Dots(ThinPen(Red), ColorBrush(Red), {One});
    H.Labels(16, Times, Regular, {{One, 9, -6, "1'"}});
    Text14_54Page3();
}

void PointOneFront() {
    TwoViewLink(EmeraldPen, H, F, One);
    H.Dots(ThinPen(Red), ColorBrush(Red), {One});
    F.Dots({One});
    F.Labels(16, Times, Regular, {{One, 8, -8, "1''"}});
}

void PerpendicularFront() {
    F.Meet(NFrontFoot, One, -1 / FrontSlopeA, LineBStart, FrontSlopeA);
    F.Set(NFrontStart, 1.3 * P[NFrontFoot].x - 0.3 * P[One].x, 1.3 * P[NFrontFoot].z - 0.3 * P[One].z);
    P[NFrontEnd].x = P[C].x + 15;
    P[NFrontEnd].z = P[One].z - (P[NFrontEnd].x - P[One].x) / FrontSlopeA;
    P[C].z = P[One].z - (P[C].x - P[One].x) / FrontSlopeA;
    F.Line(ThickPen(Purple), NFrontStart, NFrontEnd);
    F.RightAngleSign(SignOnRoots{F.Stored(NFrontFoot), FrontSlopeA, -1 / FrontSlopeA, 13, {SmallerX, LargerX, LargerX}},
                     2);
    F.Dots(ThinPen(Red), ColorBrush(Red), {One});
    F.Labels(20, Times, Italic, {{NFrontEnd, -40, -80, "n''"}});
}

void FrontOfC() {
    TwoViewLink(EmeraldPen, H, F, C);
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    H.Dots({C});
    F.Labels(20, Times, Italic, {{C, -3, -24, "C''"}});
}

void Result() {
    ClearScreen();
    Select(PaleLavenderBrush);
    GivenLinesAB(F, H);
    // The triangle's plan and frontal view.
    H.Polygon({A, B, C});
    F.Polygon({A, B, C});
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBStart}) {
        F.Line(F.Stored(i), Pt{P[i].x, P[i].z + 30});
        H.Line(H.Stored(i), Pt{P[i].x, P[i].y - 30});
    }
    F.Dots(ThinPen(DarkBlue), NoBrush, {LineAStart, LineBStart, A, B, C}, 3);
    H.Dots({LineAStart, LineBStart, A, B, C}, 3);
    LabelsOfABCab(8, -12);
    F.Labels(20, Times, Italic, {{C, 8, -12, "C''"}});
    Text14_54Page1();
    Text14_54Page2();
    Text14_54Page3();
}

const StepRoutine Steps[] = {Given,         HorizontalH,        PerpendicularPlan, LineAB, PointOnePlan,
                             PointOneFront, PerpendicularFront, FrontOfC,          Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_54Page1() { PrintPage(Page1Text); }
void Text14_54Page2() { PrintPage(Page2Text); }
void Text14_54Page3() { PrintPage(Page3Text); }

void Illustration14_54() { RunStep(Steps); }
