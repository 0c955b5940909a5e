// 14.54: C'' of the triangle ABC whose plane is perpendicular to the plane
// Gamma of the parallel frontals a and b.  A line n through C perpendicular
// to Gamma lies in Sigma: n' is perpendicular to the horizontal h' of Gamma,
// meets A'B' in 1'; n'' through 1'' is perpendicular to a'' and carries C''.
#include "chapters/ch14/ch14_38.h"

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

CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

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
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -26, -12, "A''"},
            {F.X(B), F.Y(B), -5, -26, "B''"},
            {H.X(A), H.Y(A), -24, -12, "A'"},
            {H.X(B), H.Y(B), -5, 4, "B'"},
            {H.X(C), H.Y(C), cDx, cDy, "C'"},
            {F.X(LineAEnd), F.Y(LineAEnd), -40, 0, "a''"},
            {H.X(LineAEnd), H.Y(LineAEnd), -70, -21, "a'"},
            {F.X(LineBEnd), F.Y(LineBEnd), -60, 15, "b''"},
            {H.X(LineBEnd), H.Y(LineBEnd), -40, -21, "b'"}});
}

void Given() {
    SetCaption("    14.54  Доопределить  плоскость");
    const double u = 3.35;  // design units per unit of the construction
    X[LineAStart] = LeftX;
    Y[LineAStart] = GroundY + 10 * u;
    Z[LineAStart] = GroundY - 50 * u;
    X[LineAEnd] = X[LineAStart] + 40 * u;
    Y[LineAEnd] = Y[LineAStart];
    Z[LineAEnd] = Z[LineAStart] - 30 * u;
    X[LineBStart] = LeftX + 30 * u;
    Y[LineBStart] = GroundY + 40 * u;
    Z[LineBStart] = Z[LineAStart];
    X[LineBEnd] = X[LineBStart] + 40 * u;
    Y[LineBEnd] = Y[LineBStart];
    Z[LineBEnd] = Z[LineAEnd];
    X[A] = LeftX + 60 * u;
    Y[A] = GroundY;
    Z[A] = GroundY - 15 * u;
    X[B] = X[A] + 30 * u;
    Y[B] = Y[LineBStart] + 10 * u;
    Z[B] = Z[LineAEnd];
    X[C] = X[B] + 15 * u;
    Y[C] = GroundY + 10 * u;
    GivenLinesAB(F, H);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBStart, A, B}) Line(F.At(i), H.At(i));
    Line(H.At(C), H.At(Pt{X[C], Y[C] - 30}));
    Dots(ThinPen(DarkBlue), NoBrush,
         {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart), F.At(A), H.At(A), F.At(B), H.At(B),
          H.At(C)},
         3);
    SelectTextColour(BlackText);
    LabelsOfABCab(-4, 4);
    Text14_54Page1();
}

void HorizontalH() {
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeH = H.Slope(LineAStart, LineBStart);
    H.Set(HStart, X[LineAStart] - 40, Y[LineAStart] - 40 * PlanSlopeH);
    H.Set(HEnd, X[LineBStart] + 85, Y[LineAStart] + (X[LineBStart] + 85 - X[LineAStart]) * PlanSlopeH);
    Select(ThickPen(Teal));
    Line(F.XOfYOf(HStart, LineAStart), F.XOfYOf(HEnd, LineAStart));
    H.Line(HStart, HEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart)}, 3);
    F.Labels(20, Times, Italic, {{Pt{X[HStart], Z[LineAStart]}, 5, -21, "h''"}});
    H.Labels(20, Times, Italic, {{HStart, 5, 20, "h'"}});
    Text14_54Page2();
}

void PerpendicularPlan() {
    H.Meet(NPlanFoot, LineAStart, PlanSlopeH, C, -1 / PlanSlopeH);
    H.Set(NPlanEnd, 1.1 * X[NPlanFoot] - 0.1 * X[C], 1.1 * Y[NPlanFoot] - 0.1 * Y[C]);
    H.Line(ThickPen(Purple), C, NPlanEnd);
    RightAngleSign(CornersOnRoots(H.At(NPlanFoot), PlanSlopeH, -1 / PlanSlopeH, 13, {SmallerX, LargerX, LargerX}),
                   H.Length(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(C)});
    H.Labels(20, Times, Italic, {{NPlanFoot, 40, -40, "n'"}});
}

void LineAB() {
    Select(ThickPen(DarkBlue));
    H.Line(A, B);
    F.Line(A, B);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A), F.At(B), H.At(B)});
}

void PointOnePlan() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    H.Meet(One, C, -1 / PlanSlopeH, B, PlanSlopeAB);
    PointAtX(F, One, B, FrontSlopeAB, X[One]);
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(One)});
    H.Labels(16, Times, Regular, {{One, 9, -6, "1'"}});
    Text14_54Page3();
}

void PointOneFront() {
    Line(EmeraldPen, H.At(One), F.At(One));
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(One), F.At(One)});
    F.Labels(16, Times, Regular, {{One, 8, -8, "1''"}});
}

void PerpendicularFront() {
    F.Meet(NFrontFoot, One, -1 / FrontSlopeA, LineBStart, FrontSlopeA);
    F.Set(NFrontStart, 1.3 * X[NFrontFoot] - 0.3 * X[One], 1.3 * Z[NFrontFoot] - 0.3 * Z[One]);
    X[NFrontEnd] = X[C] + 15;
    Z[NFrontEnd] = Z[One] - (X[NFrontEnd] - X[One]) / FrontSlopeA;
    Z[C] = Z[One] - (X[C] - X[One]) / FrontSlopeA;
    F.Line(ThickPen(Purple), NFrontStart, NFrontEnd);
    RightAngleSign(CornersOnRoots(F.At(NFrontFoot), FrontSlopeA, -1 / FrontSlopeA, 13, {SmallerX, LargerX, LargerX}),
                   H.Length(2));
    Dots(ThinPen(Red), ColorBrush(Red), {F.At(One)});
    F.Labels(20, Times, Italic, {{NFrontEnd, -40, -80, "n''"}});
}

void FrontOfC() {
    Line(EmeraldPen, H.At(C), F.At(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(C), H.At(C)});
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
        Line(F.At(i), F.At(Pt{X[i], Z[i] + 30}));
        Line(H.At(i), H.At(Pt{X[i], Y[i] - 30}));
    }
    Dots(ThinPen(DarkBlue), NoBrush,
         {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart), F.At(A), H.At(A), F.At(B), H.At(B),
          H.At(C), F.At(C)},
         3);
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
