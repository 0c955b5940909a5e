// 14.48: the line b of the plane Sigma(h, f) that crosses the line a at a
// right angle.  K = a x Sigma is found with the plane through a that
// projects horizontally (points 1 and 2); the plane Gamma through K
// perpendicular to a (its horizontal h1 and frontal f1) meets Sigma in b,
// whose second point 5 is found with the frontally projecting plane
// through f.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To2;
double PlanSlope0To1;
double FrontSlope4To3;
double PlanSlope4To3;
double FrontSlope6To5;
double PlanSlope12To13;

constexpr int StepCount = 14;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "В  плоскости  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "h", GivenBlue}, {RunFont::Symbol, " З ", GivenBlue},
                          {RunFont::Italic, " f", GivenBlue}, {RunFont::Symbol, ")", GivenBlue}, {RunFont::Body, "  провести"}}},
    {450, 30, BlackText, {{RunFont::Body, "прямую  "}, {RunFont::Italic, "b", GivenBlue},
                          {RunFont::Body, ",  пересекающую  прямую  "}, {RunFont::Italic, "a", GivenBlue}}},
    {450, 50, BlackText, {{RunFont::Body, "под  прямым  углом."}}},
};

const RunLine Page2[] = {
    {482, 80, BlackText, {{RunFont::Body, "Прямая  "}, {RunFont::Italic, "b"},
                          {RunFont::Body, "  -  линия  пересечения"}}},
    {450, 100, BlackText, {{RunFont::Body, "плоскости  "}, {RunFont::Symbol, "G"},
                           {RunFont::Body, ",  проходящей  через  точку"}}},
    {450, 120, BlackText, {{RunFont::Italic, "K = a"}, {RunFont::Symbol, " З S"},
                           {RunFont::Body, "  перпендикулярно  прямой"}}},
    {450, 140, BlackText, {{RunFont::Italic, "a"}, {RunFont::Body, ",  с  плоскостью  "}, {RunFont::Symbol, "S."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 75), .flow = Page1};
MORLIN_PAGE("14.48", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.48", Page2Text);

// Stubs 20 long from both projections of point i toward the axis.
void EmeraldStubs(int i) {
    Select(EmeraldPen);
    Line(F.At(i), Dev(tx[i], tz[i] + 20));
    Line(H.At(i), Dev(tx[i], ty[i] - 20));
}

void GivenLinesAFH() {
    Select(ThickPen(4));
    Line(F.At(0), Dev(tx[1], tz[0]));
    F.Line(0, 2);
    H.Line(0, 1);
    Line(H.At(0), Dev(tx[2], ty[0]));
    F.Line(3, 4);
    H.Line(3, 4);
    EmeraldStubs(0);
    EmeraldStubs(3);
}

void GivenDotsA(bool whiteBrush) {
    if (whiteBrush) Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(3), H.At(3)}, FloatScaled{3});
}

void LabelsOfLinesAFH() {
    Labels(20, 0, 3, {{F.X(3), F.Y(3), 50, 0, "a''"}, {H.X(3), H.Y(3), 50, -55, "a'"},
                      {F.X(2), F.Y(2), -15, 15, "f ''"}, {H.X(2), H.Y(0), -15, -25, "f '"},
                      {H.X(1), F.Y(0), 9, -12, "h''"}, {H.X(1), H.Y(1), -13, -40, "h'"}});
}

void Step0() {
    SetCaption("    14.48  Перпендикулярная  заданной  прямой  прямая  плоскости");
    OriginX = 120;
    OriginY = 200;
    const double s = 2.15;    // design units per unit of the construction
    F.Set(0, OriginX, OriginY);
    ty[0] = OriginY + 50 * s;
    F.Set(1, tx[0] + 95 * s, tz[0]);
    ty[1] = ty[0] + 115 * s;
    F.Set(2, tx[0] + 105 * s, tz[0] - 85 * s);
    ty[2] = ty[0];
    F.Set(3, OriginX - 20 * s, OriginY - 50 * s);
    ty[3] = OriginY + 160 * s;
    F.Set(4, tx[3] + 100 * s, tz[3] + 45 * s);
    ty[4] = ty[3] - 120 * s;
    GivenLinesAFH();
    GivenDotsA(true);
    SelectTextColour(BlackText);
    LabelsOfLinesAFH();
    Text14_48Page1();
}

void Step1() {
    FrontSlope0To2 = F.Slope(0, 2);
    PlanSlope0To1 = H.Slope(0, 1);
    FrontSlope4To3 = F.Slope(4, 3);
    PlanSlope4To3 = H.Slope(4, 3);
    H.Meet(5, 0, PlanSlope0To1, 3, PlanSlope4To3);
    tz[5] = tz[0];
    ty[6] = ty[0];
    tx[6] = tx[3] + (ty[6] - ty[3]) / PlanSlope4To3;
    tz[6] = tz[0] + (tx[6] - tx[0]) * FrontSlope0To2;
    Dots(ThinPen(9), NoBrush, {H.At(5), H.At(6)}, FloatScaled{3});
    Labels(16, 0, 0, {{H.X(5), H.Y(5), -18, -5, "1'"}, {H.X(6), H.Y(6), 3, 4, "2'"}});
    Text14_48Page2();
}

void Step2() {
    Line(EmeraldPen, F.At(5), H.At(5));
    Line(EmeraldPen, F.At(6), H.At(6));
    Dots(ThinPen(9), NoBrush, {H.At(5), H.At(6), F.At(5), F.At(6)}, FloatScaled{3});
    Labels(16, 0, 0, {{F.X(5), F.Y(5), -18, 3, "1''"}, {F.X(6), F.Y(6), 6, 0, "2''"}});
}

void Step3() {
    FrontSlope6To5 = F.Slope(6, 5);
    F.Meet(7, 5, FrontSlope6To5, 3, FrontSlope4To3);
    ty[7] = ty[3] + (tx[7] - tx[3]) * PlanSlope4To3;
    F.Line(ThickPen(3), 5, 6);
    Dots(ThinPen(9), NoBrush, {F.At(5), F.At(6), F.At(7)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(7), F.Y(7), 7, -18, "K''"}});
}

void Step4() {
    Line(EmeraldPen, F.At(7), H.At(7));
    Dots(ThinPen(9), NoBrush, {F.At(7), H.At(7)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{7, -6, 7, "K'"}});
}

void Step5() {
    ClearScreen();
    GivenLinesAFH();
    GivenDotsA(true);
    Dots(ThinPen(9), NoBrush, {F.At(7), H.At(7)}, FloatScaled{3});
    LabelsOfLinesAFH();
    Labels(20, 0, 3, {{F.X(7), F.Y(7), 7, -20, "K''"}, {H.X(7), H.Y(7), -6, 7, "K'"}});
    Text14_48Page1();
    Text14_48Page2();
}

void Step6() {
    const Crossings onCircle = IntersectLineCircle(tx[7], ty[7], 110, tx[7], ty[7], -1 / PlanSlope4To3);
    H.Set(8, onCircle.a);
    H.Set(9, onCircle.b);
    const Crossings onCircle2 = IntersectLineCircle(tx[7], tz[7], 110, tx[7], tz[7], -1 / FrontSlope4To3);
    F.Set(10, onCircle2.a);
    F.Set(11, onCircle2.b);
    RightAngleSign(CornersOnRoots(H.At(7), -1 / PlanSlope4To3, PlanSlope4To3, 13, SmallerX, LargerX, LargerX), Sy(2));
    RightAngleSign(CornersOnRoots(F.At(7), -1 / FrontSlope4To3, FrontSlope4To3, 13, SmallerX, LargerX, LargerX), Sy(2));
    Select(ThickPen(5));
    H.Line(8, 9);
    Line(Dev(tx[8], tz[7]), Dev(tx[9] + 10, tz[7]));
    Select(ThickPen(3));
    F.Line(10, 11);
    Line(Dev(tx[10] - 30, ty[7]), Dev(tx[11] + 30, ty[7]));
    Select(ColorBrush(14));
    Dots(ThinPen(9), NoBrush, {F.At(7), H.At(7)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(11), F.Y(11), -8, -27, "f ''"}, {Sx(tx[11]), H.Y(7), 38, -12, "f '"},
                      {Sx(tx[9]), F.Y(7), 19, -12, "h''"}, {H.X(9), H.Y(9), -13, 4, "h'"}});
    Labels(15, 0, 0, {{F.X(11), F.Y(11), 0, -17, "1"}, {Sx(tx[11]), H.Y(7), 46, -2, "1"},
                      {Sx(tx[9]), F.Y(7), 28, -2, "1"}, {H.X(9), H.Y(9), -3, 14, "1"}});
}

void Step7() {
    F.Set(12, IntersectLines(tx[0], tz[0], FrontSlope0To2, tx[7], tz[7], -1 / FrontSlope4To3));
    tz[13] = tz[7];
    tx[13] = tx[0] + (tz[13] - tz[0]) / FrontSlope0To2;
    Dots(ThinPen(9), NoBrush, {F.At(12), F.At(13)}, FloatScaled{3});
    Labels(16, 0, 0, {{F.X(12), F.Y(12), -14, -15, "3''"}, {F.X(13), F.Y(13), -8, -18, "4''"}});
}

void Step8() {
    ty[12] = ty[7];
    ty[13] = ty[7] - (tx[13] - tx[7]) / PlanSlope4To3;
    Line(EmeraldPen, F.At(12), H.At(12));
    Line(EmeraldPen, F.At(13), H.At(13));
    Dots(ThinPen(9), NoBrush, {F.At(12), F.At(13), H.At(12), H.At(13)}, FloatScaled{3});
    Labels(16, 0, 0, {{H.X(12), H.Y(12), 7, -18, "3'"}, {H.X(13), H.Y(13), 7, -15, "4'"}});
}

void Step9() {
    PlanSlope12To13 = H.Slope(12, 13);
    ty[15] = ty[0];
    tx[15] = tx[12] + (ty[0] - ty[12]) / PlanSlope12To13;
    tz[15] = tz[0] + (tx[15] - tx[0]) * FrontSlope0To2;
    H.Line(ThickPen(2), 12, 15);
    Path(ThinPen(0), {H.At(15), Dev(tx[15] - 20, ty[0] + 30), Dev(tx[15] - 40, ty[0] + 30)});
    Dots(ThinPen(9), NoBrush, {H.At(12), H.At(13), H.At(15)}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[15]), H.Y(0), -33, 13, "5'"}});
}

void Step10() {
    for (auto* v : {&tx, &ty, &tz}) (*v)[16] = 2.5 * (*v)[7] - 1.5 * (*v)[15];
    H.Line(ThickPen(9), 16, 15);
    Dots(ThinPen(9), NoBrush, {H.At(7), H.At(15)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{16, 8, -12, "b'"}});
}

void Step11() {
    Line(EmeraldPen, F.At(15), H.At(15));
    Dots(ThinPen(9), NoBrush, {H.At(15), F.At(15)}, FloatScaled{3});
    Labels(16, 0, 0, {{F.X(15), F.Y(15), -18, -13, "5''"}});
}

void Step12() {
    F.Line(ThickPen(9), 16, 15);
    Dots(ThinPen(9), NoBrush, {H.At(15), F.At(15), F.At(7)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(16), F.Y(16), 8, -12, "b''"}});
}

void Step13() {
    ClearScreen();
    GivenLinesAFH();
    EmeraldStubs(15);
    EmeraldStubs(7);
    GivenDotsA(false);
    Select(ThickPen(9));
    F.Line(16, 15);
    H.Line(16, 15);
    Dots(ThinPen(9), NoBrush, {H.At(15), F.At(15), F.At(7), H.At(7)}, FloatScaled{3});
    LabelsOfLinesAFH();
    Labels(20, 0, 3, {{F.X(7), F.Y(7), -2, -23, "K''"}, {H.X(7), H.Y(7), -6, 7, "K'"},
                      {F.X(16), F.Y(16), 8, -12, "b''"}, {H.X(16), H.Y(16), 8, -12, "b'"}});
    Text14_48Page1();
    Text14_48Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_48Page1() { PrintPage(Page1Text); }
void Text14_48Page2() { PrintPage(Page2Text); }

void Illustration14_48() { RunStep(Steps); }
