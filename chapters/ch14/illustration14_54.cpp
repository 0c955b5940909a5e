// 14.54: C'' of the triangle ABC whose plane is perpendicular to the plane
// Gamma of the parallel frontals a and b.  A line n through C perpendicular
// to Gamma lies in Sigma: n' is perpendicular to the horizontal h' of Gamma,
// meets A'B' in 1'; n'' through 1'' is perpendicular to a'' and carries C''.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double FrontSlopeA;   // a'' (and b'', parallel to it)
double PlanSlopeH;    // h', through the plans of a's and b's starts
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''

constexpr int StepCount = 9;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

// The frontals a and b (GivenLinesAB's entries), A, B and C of the triangle
// (C given by its plan); the ends of the horizontal h of their plane; the foot
// of n' on h' and its end; 1 on AB, where n' meets A'B'; the foot of n'' on
// b'' and its ends.
// clang-format off
enum : int { LineAStart, LineAEnd, LineBStart, LineBEnd, A, B, C, HStart = 10, HEnd, NPlanFoot, NPlanEnd,
             One = 15, NFrontFoot, NFrontStart, NFrontEnd };
// clang-format on

// clang-format off
const RunLine Page1[] = {
    {420, 10, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Найти  "}, {RunFont::Italic, "C''", GivenBlue}, {RunFont::Body, ",  если  плоскость  "}, {RunFont::Symbol, "S (", GivenBlue},
                          {RunFont::Italic, "ABC", GivenBlue}, {RunFont::Symbol, "),", GivenBlue}}},
    {430, 32, BlackText, {{RunFont::Body, "перпендикулярна  плоскости  "}, {RunFont::Symbol, "G (", GivenBlue}, {RunFont::Italic, "a || b", GivenBlue},
                          {RunFont::Symbol, ").", GivenBlue}}},
};
// clang-format on

// clang-format off
const RunLine Page2[] = {
    {510, 60, BlackText, {{RunFont::Body, "Так  как  "}, {RunFont::Symbol, "S ^ G"},
                          {RunFont::Body, ",  то  через  любую"}}},
    {485, 80, BlackText, {{RunFont::Body, "точку  плоскости  "}, {RunFont::Symbol, "S"},
                          {RunFont::Body, "  можно  провести"}}},
    {485, 100, BlackText, {{RunFont::Body, "в  ней  прямую  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " ^ G."}}},
    {490, 125, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "h"}, {RunFont::Symbol, " М G"}}},
    {490, 150, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Italic, "n'"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " C',  n'"}, {RunFont::Symbol, " ^ "}, {RunFont::Italic, " h'"}}},
};
// clang-format on

// clang-format off
const RunLine Page3[] = {
    {490, 175, BlackText, {{RunFont::Body, "3)  1'"}, {RunFont::Italic, "  =  n'"}, {RunFont::Symbol, " З "}, {RunFont::Italic, " A'B'  =>"}, {RunFont::Body, "  1''"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " A''B''"}}},
    {490, 200, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "n''"}, {RunFont::Symbol, " ' "}, {RunFont::Body, " 1''"}, {RunFont::Italic, ",  n''"}, {RunFont::Symbol, " ^ "},
                           {RunFont::Italic, " a''  =>  C''"}, {RunFont::Symbol, " О "}, {RunFont::Italic, " n''"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .rule = StatementRule(420, 57),
                                   .flow = Page1};
MORLIN_PAGE("14.54", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.54", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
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
    OriginX = 60;
    OriginY = 315;
    const double u = 3.35;  // design units per unit of the construction
    tx[LineAStart] = OriginX;
    ty[LineAStart] = OriginY + 10 * u;
    tz[LineAStart] = OriginY - 50 * u;
    tx[LineAEnd] = tx[LineAStart] + 40 * u;
    ty[LineAEnd] = ty[LineAStart];
    tz[LineAEnd] = tz[LineAStart] - 30 * u;
    tx[LineBStart] = OriginX + 30 * u;
    ty[LineBStart] = OriginY + 40 * u;
    tz[LineBStart] = tz[LineAStart];
    tx[LineBEnd] = tx[LineBStart] + 40 * u;
    ty[LineBEnd] = ty[LineBStart];
    tz[LineBEnd] = tz[LineAEnd];
    tx[A] = OriginX + 60 * u;
    ty[A] = OriginY;
    tz[A] = OriginY - 15 * u;
    tx[B] = tx[A] + 30 * u;
    ty[B] = ty[LineBStart] + 10 * u;
    tz[B] = tz[LineAEnd];
    tx[C] = tx[B] + 15 * u;
    ty[C] = OriginY + 10 * u;
    GivenLinesAB(F, H);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBStart, A, B}) Line(F.At(i), H.At(i));
    Line(H.At(C), Dev(tx[C], ty[C] - 30));
    Dots(ThinPen(DarkBlue), NoBrush,
         {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart), F.At(A), H.At(A), F.At(B), H.At(B),
          H.At(C)},
         FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABCab(-4, 4);
    Text14_54Page1();
}

void HorizontalH() {
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    PlanSlopeH = H.Slope(LineAStart, LineBStart);
    H.Set(HStart, tx[LineAStart] - 40, ty[LineAStart] - 40 * PlanSlopeH);
    H.Set(HEnd, tx[LineBStart] + 85, ty[LineAStart] + (tx[LineBStart] + 85 - tx[LineAStart]) * PlanSlopeH);
    Select(ThickPen(Teal));
    Line(Dev(tx[HStart], tz[LineAStart]), Dev(tx[HEnd], tz[LineAStart]));
    H.Line(HStart, HEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart)},
         FloatScaled{3});
    Labels(20, Times, Italic,
           {{Sx(tx[HStart]), F.Y(LineAStart), 5, -21, "h''"}, {H.X(HStart), H.Y(HStart), 5, 20, "h'"}});
    Text14_54Page2();
}

void PerpendicularPlan() {
    H.Meet(NPlanFoot, LineAStart, PlanSlopeH, C, -1 / PlanSlopeH);
    H.Set(NPlanEnd, 1.1 * tx[NPlanFoot] - 0.1 * tx[C], 1.1 * ty[NPlanFoot] - 0.1 * ty[C]);
    H.Line(ThickPen(Purple), C, NPlanEnd);
    RightAngleSign(CornersOnRoots(H.At(NPlanFoot), PlanSlopeH, -1 / PlanSlopeH, 13, {SmallerX, LargerX, LargerX}),
                   Sy(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(C)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{NPlanFoot, 40, -40, "n'"}});
}

void LineAB() {
    Select(ThickPen(DarkBlue));
    H.Line(A, B);
    F.Line(A, B);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A), F.At(B), H.At(B)}, FloatScaled{3});
}

void PointOnePlan() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    H.Meet(One, C, -1 / PlanSlopeH, B, PlanSlopeAB);
    PointAtX(F, One, B, FrontSlopeAB, tx[One]);
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(One)}, FloatScaled{3});
    H.Labels(16, Times, Regular, {{One, 9, -6, "1'"}});
    Text14_54Page3();
}

void PointOneFront() {
    Line(EmeraldPen, H.At(One), F.At(One));
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(One), F.At(One)}, FloatScaled{3});
    F.Labels(16, Times, Regular, {{One, 8, -8, "1''"}});
}

void PerpendicularFront() {
    F.Meet(NFrontFoot, One, -1 / FrontSlopeA, LineBStart, FrontSlopeA);
    F.Set(NFrontStart, 1.3 * tx[NFrontFoot] - 0.3 * tx[One], 1.3 * tz[NFrontFoot] - 0.3 * tz[One]);
    tx[NFrontEnd] = tx[C] + 15;
    tz[NFrontEnd] = tz[One] - (tx[NFrontEnd] - tx[One]) / FrontSlopeA;
    tz[C] = tz[One] - (tx[C] - tx[One]) / FrontSlopeA;
    F.Line(ThickPen(Purple), NFrontStart, NFrontEnd);
    RightAngleSign(CornersOnRoots(F.At(NFrontFoot), FrontSlopeA, -1 / FrontSlopeA, 13, {SmallerX, LargerX, LargerX}),
                   Sy(2));
    Dots(ThinPen(Red), ColorBrush(Red), {F.At(One)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{NFrontEnd, -40, -80, "n''"}});
}

void FrontOfC() {
    Line(EmeraldPen, H.At(C), F.At(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(C), H.At(C)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{C, -3, -24, "C''"}});
}

void Result() {
    // The triangle's plan (0-2) and frontal view (3-5).
    POINT faces[6];
    faces[0] = {Trunc(H.X(A)), Trunc(H.Y(A))};
    faces[1] = {Trunc(H.X(B)), Trunc(H.Y(B))};
    faces[2] = {Trunc(H.X(C)), Trunc(H.Y(C))};
    faces[3] = {Trunc(F.X(A)), Trunc(F.Y(A))};
    faces[4] = {Trunc(F.X(B)), Trunc(F.Y(B))};
    faces[5] = {Trunc(F.X(C)), Trunc(F.Y(C))};
    ClearScreen();
    Select(PaleLavenderBrush);
    GivenLinesAB(F, H);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBStart}) {
        Line(F.At(i), Dev(tx[i], tz[i] + 30));
        Line(H.At(i), Dev(tx[i], ty[i] - 30));
    }
    Dots(ThinPen(DarkBlue), NoBrush,
         {F.At(LineAStart), H.At(LineAStart), F.At(LineBStart), H.At(LineBStart), F.At(A), H.At(A), F.At(B), H.At(B),
          H.At(C), F.At(C)},
         FloatScaled{3});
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
