// 14.54: C'' of the triangle ABC whose plane is perpendicular to the plane
// Gamma of the parallel frontals a and b.  A line n through C perpendicular
// to Gamma lies in Sigma: n' is perpendicular to the horizontal h' of Gamma,
// meets A'B' in 1'; n'' through 1'' is perpendicular to a'' and carries C''.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To1;
double PlanSlope0To2;
double PlanSlope4To5;
double FrontSlope4To5;

constexpr int StepCount = 9;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {488, 10, BlackText, {{RunFont::Body, "Найти  "}, {RunFont::Italic, "C''", GivenBlue}, {RunFont::Body, ",  если  плоскость  "}, {RunFont::Symbol, "S (", GivenBlue},
                          {RunFont::Italic, "ABC", GivenBlue}, {RunFont::Symbol, "),", GivenBlue}}},
    {430, 32, BlackText, {{RunFont::Body, "перпендикулярна  плоскости  "}, {RunFont::Symbol, "G (", GivenBlue}, {RunFont::Italic, "a || b", GivenBlue},
                          {RunFont::Symbol, ").", GivenBlue}}},
};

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

const RunLine Page3[] = {
    {490, 175, BlackText, {{RunFont::Body, "3)  1'"}, {RunFont::Italic, "  =  n'"}, {RunFont::Symbol, " З "}, {RunFont::Italic, " A'B'  =>"}, {RunFont::Body, "  1''"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " A''B''"}}},
    {490, 200, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "n''"}, {RunFont::Symbol, " ' "}, {RunFont::Body, " 1''"}, {RunFont::Italic, ",  n''"}, {RunFont::Symbol, " ^ "},
                           {RunFont::Italic, " a''  =>  C''"}, {RunFont::Symbol, " О "}, {RunFont::Italic, " n''"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(420, 57), .flow = Page1};
MORLIN_PAGE("14.54", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.54", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.54", Page3Text);

void LabelsOfABCab(double cDx, double cDy) {
    Labels(20, 0, 3, {{F.X(4), F.Y(4), -26, -12, "A''"}, {F.X(5), F.Y(5), -5, -26, "B''"},
                      {H.X(4), H.Y(4), -24, -12, "A'"}, {H.X(5), H.Y(5), -5, 4, "B'"},
                      {H.X(6), H.Y(6), cDx, cDy, "C'"}, {F.X(1), F.Y(1), -40, 0, "a''"},
                      {H.X(1), H.Y(1), -70, -21, "a'"}, {F.X(3), F.Y(3), -60, 15, "b''"},
                      {H.X(3), H.Y(3), -40, -21, "b'"}});
}

void Step0() {
    SetCaption("    14.54  Доопределить  плоскость");
    OriginX = 60;
    OriginY = 315;
    const double u = 3.35;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 10 * u;
    tz[0] = OriginY - 50 * u;
    tx[1] = tx[0] + 40 * u;
    ty[1] = ty[0];
    tz[1] = tz[0] - 30 * u;
    tx[2] = OriginX + 30 * u;
    ty[2] = OriginY + 40 * u;
    tz[2] = tz[0];
    tx[3] = tx[2] + 40 * u;
    ty[3] = ty[2];
    tz[3] = tz[1];
    tx[4] = OriginX + 60 * u;
    ty[4] = OriginY;
    tz[4] = OriginY - 15 * u;
    tx[5] = tx[4] + 30 * u;
    ty[5] = ty[2] + 10 * u;
    tz[5] = tz[1];
    tx[6] = tx[5] + 15 * u;
    ty[6] = OriginY + 10 * u;
    GivenLinesAB(F, H);
    Select(EmeraldPen);
    for (int i : {0, 2, 4, 5}) Line(F.At(i), H.At(i));
    Line(H.At(6), Dev(tx[6], ty[6] - 30));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(2), H.At(2), F.At(4), H.At(4), F.At(5), H.At(5), H.At(6)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABCab(-4, 4);
    Text14_54Page1();
}

void Step1() {
    FrontSlope0To1 = F.Slope(0, 1);
    PlanSlope0To2 = H.Slope(0, 2);
    H.Set(10, tx[0] - 40, ty[0] - 40 * PlanSlope0To2);
    H.Set(11, tx[2] + 85, ty[0] + (tx[2] + 85 - tx[0]) * PlanSlope0To2);
    Select(ThickPen(6));
    Line(Dev(tx[10], tz[0]), Dev(tx[11], tz[0]));
    H.Line(10, 11);
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(2), H.At(2)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[10]), F.Y(0), 5, -21, "h''"}, {H.X(10), H.Y(10), 5, 20, "h'"}});
    Text14_54Page2();
}

void Step2() {
    H.Meet(12, 0, PlanSlope0To2, 6, -1 / PlanSlope0To2);
    H.Set(13, 1.1 * tx[12] - 0.1 * tx[6], 1.1 * ty[12] - 0.1 * ty[6]);
    H.Line(ThickPen(5), 6, 13);
    RightAngleSign(CornersOnRoots(H.At(12), PlanSlope0To2, -1 / PlanSlope0To2, 13, SmallerX, LargerX, LargerX), Sy(2));
    Dots(ThinPen(4), ColorBrush(14), {H.At(6)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{12, 40, -40, "n'"}});
}

void Step3() {
    Select(ThickPen(4));
    H.Line(4, 5);
    F.Line(4, 5);
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4), F.At(5), H.At(5)}, FloatScaled{3});
}

void Step4() {
    PlanSlope4To5 = H.Slope(4, 5);
    FrontSlope4To5 = F.Slope(4, 5);
    H.Meet(15, 6, -1 / PlanSlope0To2, 5, PlanSlope4To5);
    tz[15] = tz[5] + (tx[15] - tx[5]) * FrontSlope4To5;
    Dots(ThinPen(9), ColorBrush(9), {H.At(15)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{15, 9, -6, "1'"}});
    Text14_54Page3();
}

void Step5() {
    Line(EmeraldPen, H.At(15), F.At(15));
    Dots(ThinPen(9), ColorBrush(9), {H.At(15), F.At(15)}, FloatScaled{3});
    F.Labels(16, 0, 0, {{15, 8, -8, "1''"}});
}

void Step6() {
    F.Meet(16, 15, -1 / FrontSlope0To1, 2, FrontSlope0To1);
    F.Set(17, 1.3 * tx[16] - 0.3 * tx[15], 1.3 * tz[16] - 0.3 * tz[15]);
    tx[18] = tx[6] + 15;
    tz[18] = tz[15] - (tx[18] - tx[15]) / FrontSlope0To1;
    tz[6] = tz[15] - (tx[6] - tx[15]) / FrontSlope0To1;
    F.Line(ThickPen(5), 17, 18);
    RightAngleSign(CornersOnRoots(F.At(16), FrontSlope0To1, -1 / FrontSlope0To1, 13, SmallerX, LargerX, LargerX), Sy(2));
    Dots(ThinPen(9), ColorBrush(9), {F.At(15)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{18, -40, -80, "n''"}});
}

void Step7() {
    Line(EmeraldPen, H.At(6), F.At(6));
    Dots(ThinPen(4), ColorBrush(14), {F.At(6), H.At(6)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{6, -3, -24, "C''"}});
}

void Step8() {
    // The triangle's plan (0-2) and frontal view (3-5).
    POINT faces[6];
    faces[0] = {Trunc(H.X(4)), Trunc(H.Y(4))};
    faces[1] = {Trunc(H.X(5)), Trunc(H.Y(5))};
    faces[2] = {Trunc(H.X(6)), Trunc(H.Y(6))};
    faces[3] = {Trunc(F.X(4)), Trunc(F.Y(4))};
    faces[4] = {Trunc(F.X(5)), Trunc(F.Y(5))};
    faces[5] = {Trunc(F.X(6)), Trunc(F.Y(6))};
    ClearScreen();
    Select(PaleLavenderBrush);
    GivenLinesAB(F, H);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Select(EmeraldPen);
    for (int i : {0, 2}) {
        Line(F.At(i), Dev(tx[i], tz[i] + 30));
        Line(H.At(i), Dev(tx[i], ty[i] - 30));
    }
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(2), H.At(2), F.At(4), H.At(4), F.At(5), H.At(5), H.At(6), F.At(6)}, FloatScaled{3});
    LabelsOfABCab(8, -12);
    F.Labels(20, 0, 3, {{6, 8, -12, "C''"}});
    Text14_54Page1();
    Text14_54Page2();
    Text14_54Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_54Page1() { PrintPage(Page1Text); }
void Text14_54Page2() { PrintPage(Page2Text); }
void Text14_54Page3() { PrintPage(Page3Text); }

void Illustration14_54() { RunStep(Steps); }
