// 14.41: the line through A at 30 degrees to the lines a and b: a common
// generator of the two cones of revolution with apex A whose axes i, j run
// through A parallel to a, b.  Two changes of plane (Pi4 perpendicular to a
// horizontal h of the plane of i and j, then Pi5 parallel to that plane)
// show i and j in true size; there the two cones meet along k and l, which
// are carried back to the horizontal and frontal projections.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span11To4;
double Span8To6;
double Span8To7;
double Span31To24;
double Span32To40;
double Span41To46;
double Span43To45;
double Span44To54;
double OutlineDown;     // the one at 30 degrees below it
double FrontSlope0To1;
double PlanSlope0To1;
double FrontSlope2To3;
double PlanSlope2To3;
double PlanSlope6To7;
double PlanSlope12To8;
double PlanSlope20To22;
double PlanSlope21To22;
double OutlineUp;       // the outline generator at 30 degrees above the axis (GeneratorSlopes)
double PlanSlope24To26;
double PlanSlope27To30;
double Unit;            // design units per unit of the construction

constexpr int StepCount = 21;

// F(n) = (tx, tz), the frontal projection; H(n) = (tx, ty), the horizontal
// projection or the place of the point on Pi4 or Pi5.
const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {470, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {538, 10, BlackText, {{RunFont::Body, "Через  точку  "}, {RunFont::Italic, "A", GivenBlue},
                          {RunFont::Body, "  провести"}}},
    {480, 30, BlackText, {{RunFont::Body, "прямую  "}, {RunFont::Italic, "k", GivenBlue},
                          {RunFont::Body, ",  наклонённую  к  прямым"}}},
    {480, 50, GivenBlue, {{RunFont::Italic, "a"}, {RunFont::Body, "  и  ", BlackText}, {RunFont::Italic, "b"}, {RunFont::Body, "  под  углом  ", BlackText}, {RunFont::Body, "30"},
                          {RunFont::Degree}, {RunFont::Body, "."}}},
};

const RunLine Page2[] = {
    {490, 85, BlackText, {{RunFont::Body, "Искомая  прямая  является  общей"}}},
    {468, 105, BlackText, {{RunFont::Body, "образующей  двух  конусов  вращения"}}},
    {468, 125, BlackText, {{RunFont::Body, "с  общей  вершиной  в  точке  "}, {RunFont::Italic, "A"},
                           {RunFont::Body, "  и  осями,"}}},
    {468, 145, BlackText, {{RunFont::Body, "параллельными  данным  прямым."}}},
};

const RunLine Page3[] = {
    {490, 170, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "A"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " i || a"}, {RunFont::Italic, ",  A"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " j || b"}}},
};

const RunLine Page4[] = {
    {490, 195, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " ^ S ("}, {RunFont::Italic, "i,  j"}, {RunFont::Symbol, ")"},
                           {RunFont::Italic, "  =>  i"}, {RunFont::Index, "4"}, {RunFont::Italic, " = j"}, {RunFont::Index, "4"}}},
};

const RunLine Page5[] = {
    {490, 220, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "5"}, {RunFont::Italic, " || "}, {RunFont::Symbol, "S"}, {RunFont::Italic, "  =>  i"},
                           {RunFont::Index, "5"}, {RunFont::SymbolOn, " З "}, {RunFont::Italic, " j"}, {RunFont::Index, "5"}, {RunFont::Italic, " =  A"}, {RunFont::Index, "5"}}},
};

const RunLine Page6[] = {
    {490, 245, BlackText, {{RunFont::Body, "4)  строим  проекции  конусов  "}, {RunFont::Symbol, "F,  Q"}}},
    {512, 265, BlackText, {{RunFont::Body, "с  углами  при  вершинах  60"}, {RunFont::Degree}, {RunFont::Body, ";"}}},
    {490, 290, BlackText, {{RunFont::Body, "5)  "}, {RunFont::Symbol, "F З Q"}, {RunFont::Italic, "  =  k, l"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(458, 77), .flow = Page1};
MORLIN_PAGE("14.41", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.41", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.41", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.41", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page5};
MORLIN_PAGE("14.41", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page6};
MORLIN_PAGE("14.41", Page6Text);

void LabelsOfLinesABAndA() {
    Labels(20, 0, 3, {{F.X(0), F.Y(0), 5, -38, "a''"}, {F.X(2), F.Y(2), 5, -28, "b''"},
                      {H.X(0), H.Y(0), 5, 16, "a'"}, {H.X(2), H.Y(2), 5, 3, "b'"},
                      {F.X(4), F.Y(4), 8, -12, "A''"}, {H.X(4), H.Y(4), 8, -12, "A'"}});
}

void SolutionFrontalLabels() {
    Labels(20, 0, 3, {{F.X(54), F.Y(54), 5, 10, "k''"}, {F.X(55), F.Y(55), -15, -50, "l''"}});
}
void SolutionHorizontalLabels() {
    H.Labels(20, 0, 3, {{52, 2, 8, "k'"}, {53, 12, -35, "l'"}});
}

void Step0() {
    SetCaption("    14.41  Равнонаклонённая к данным прямым прямая");
    OriginX = 50;
    OriginY = 190;
    Unit = 2.55;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY - 20 * s;
    ty[0] = OriginY + 15 * s;
    tx[1] = tx[0] + 60 * s;
    tz[1] = tz[0] - 55 * s;
    ty[1] = ty[0] + 30 * s;
    tx[2] = OriginX + 15 * s;
    tz[2] = OriginY - 15 * s;
    ty[2] = OriginY + 60 * s;
    tx[3] = tx[2] + 60 * s;
    tz[3] = tz[2] - 20 * s;
    ty[3] = ty[2] - 30 * s;
    tx[4] = OriginX + 85 * s;
    tz[4] = OriginY - 20 * s;
    ty[4] = OriginY + 62 * s;
    GivenLinesAB(F, H);
    Line(ThinPen(10), F.At(4), H.At(4));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    Text14_41Page1();
}

void Step1() { Text14_41Page2(); }

void Step2() {
    FrontSlope0To1 = F.Slope(0, 1);
    PlanSlope0To1 = H.Slope(0, 1);
    FrontSlope2To3 = F.Slope(2, 3);
    PlanSlope2To3 = H.Slope(2, 3);
    F.Set(5, IntersectLineCircle(tx[4], tz[4], 60 * Unit, tx[4], tz[4], FrontSlope0To1).a);
    ty[5] = ty[4] + (tx[5] - tx[4]) * PlanSlope0To1;
    Select(ThickPen(6));
    F.Line(4, 5);
    H.Line(4, 5);
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(5), F.Y(5), -2, -25, "i''"}, {H.X(4), H.Y(4), -25, -34, "i'"}});
    Text14_41Page3();
}

void Step3() {
    F.Set(6, IntersectLineCircle(tx[4], tz[4], 60 * Unit, tx[4], tz[4], FrontSlope2To3).a);
    ty[6] = ty[4] + (tx[6] - tx[4]) * PlanSlope2To3;
    Select(ThickPen(5));
    F.Line(4, 6);
    H.Line(4, 6);
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(4), F.Y(4), -50, -7, "j ''"}, {H.X(4), H.Y(4), -50, 2, "j '"}});
}

void Step4() {
    tx[7] = tx[4] + (tz[6] - tz[4]) / FrontSlope0To1;
    Line(ThickPen(5), Dev(tx[6] - 20, tz[6]), Dev(tx[7] + 20, tz[6]));
    Dots(ThinPen(4), NoBrush, {Dev(tx[7], tz[6]), F.At(6)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(6), F.Y(6), 20, 3, "h''"}});
    Text14_41Page4();
}

void Step5() {
    ty[7] = ty[4] + (tx[7] - tx[4]) * PlanSlope0To1;
    Select(ThinPen(10));
    Line(Dev(tx[7], tz[6]), H.At(7));
    Line(F.At(6), H.At(6));
    H.Line(ThickPen(5), 6, 7);
    Dots(ThinPen(4), NoBrush, {Dev(tx[7], tz[6]), H.At(7), F.At(6), H.At(6)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{6, 20, -50, "h'"}});
}

void Step6() {
    PlanSlope6To7 = H.Slope(6, 7);
    PointAlong(H, 8, 6, PlanSlope6To7, 20, SmallerX);
    const Crossings onCircle = IntersectLineCircle(tx[8], ty[8], 120, tx[8], ty[8], -1 / PlanSlope6To7);
    H.Set(9, onCircle.a);
    H.Set(10, onCircle.b);
    Select(ThinPen(0));
    H.Line(9, 10);
    Line(Dev(tx[6] - 20, tz[6]), Dev(tx[0] - 35, tz[6]));
    Line(Dev(tx[7] + 20, tz[6]), Dev(tx[4] + 40, tz[6]));
    Dots(ThinPen(4), NoBrush, {Dev(tx[7], tz[6]), F.At(6)}, FloatScaled{3});
    Labels(20, 0, 0, {{Sx(tx[0]), F.Y(6), -30, -22, "X"}, {H.X(9), H.Y(9), 5, -19, "X"}});
    H.Labels(15, 0, 0, {{9, 19, -9, "1"}});
}

void Step7() {
    H.Meet(11, 4, PlanSlope6To7, 8, -1 / PlanSlope6To7);
    H.Set(12, IntersectLineCircle(tx[11], ty[11], tz[6] - tz[4], tx[11], ty[11], PlanSlope6To7).a);
    Select(ThinPen(10));
    H.Line(6, 8);
    Path({Dev(tx[4], tz[6]), H.At(4), H.At(11)});
    Select(EmeraldPen);
    H.Line(11, 12);
    Line(F.At(4), Dev(tx[4], tz[6]));
    H.Line(ThickPen(6), 12, 8);
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4), H.At(12), H.At(6), H.At(8), H.At(7)}, FloatScaled{3});
    LabelBar(H.At(12), -8, 10, 6);
    H.Labels(20, 0, 3, {{12, -8, 6, "A''"}});
}

void Step8() {
    PlanSlope12To8 = H.Slope(12, 8);
    PointAlong(H, 13, 8, -1 / PlanSlope12To8, 280, LargerX);
    const Crossings onCircle = IntersectLineCircle(tx[13], ty[13], 100, tx[13], ty[13], PlanSlope12To8);
    H.Set(14, onCircle.a);
    H.Set(15, onCircle.b);
    H.Line(ThinPen(0), 14, 15);
    H.Labels(20, 0, 0, {{14, 8, 0, "X"}});
    H.Labels(15, 0, 0, {{14, 23, 10, "2"}});
    Text14_41Page5();
}

void Step9() {
    H.Meet(16, 12, -1 / PlanSlope12To8, 13, PlanSlope12To8);
    Span11To4 = Distance(H, 11, 4);
    Span8To6 = Distance(H, 8, 6);
    Span8To7 = Distance(H, 8, 7);
    PointAlong(H, 20, 13, -1 / PlanSlope12To8, Span8To6, LargerX);
    PointAlong(H, 21, 13, -1 / PlanSlope12To8, Span8To7, LargerX);
    PointAlong(H, 22, 16, -1 / PlanSlope12To8, Span11To4, LargerX);
    Select(ThinPen(10));
    H.Line(8, 13);
    H.Line(12, 16);
    Select(EmeraldPen);
    H.Line(21, 13);
    H.Line(22, 16);
    H.Line(ThickPen(6), 22, 21);
    H.Line(ThickPen(5), 22, 20);
    Dots(ThinPen(4), NoBrush, {H.At(8), H.At(12), H.At(22), H.At(21), H.At(20)}, FloatScaled{3});
    Tick(H.At(21), 14, 3, 26, 3);
    Tick(H.At(20), 0, 9, 12, 9);
    Tick(H.At(22), 0, -27, 15, -27);
    H.Labels(20, 0, 3, {{21, 14, 3, "i'"}, {20, 0, 8, "j '"}, {22, 0, -27, "A'"}});
}

// The two outline generators at 30 degrees to an axis of slope m.
void GeneratorSlopes(double m) {
    const double t = 1 / std::sqrt(3.0);
    OutlineUp = (m + t) / (1 - m * t);
    OutlineDown = (m - t) / (1 + m * t);
}

void Step10() {
    PlanSlope20To22 = H.Slope(20, 22);
    PlanSlope21To22 = H.Slope(21, 22);
    GeneratorSlopes(PlanSlope20To22);
    PointAlong(H, 24, 22, OutlineUp, 90, LargerX);
    PointAlong(H, 26, 22, OutlineDown, 90, LargerX);
    GeneratorSlopes(PlanSlope21To22);
    PointAlong(H, 27, 22, OutlineUp, 90, SmallerX);
    PointAlong(H, 30, 22, OutlineDown, 90, LargerX);
    Select(ThickPen(5));
    H.Line(22, 26);
    H.Line(22, 24);
    H.Line(ThinPen(5), 26, 24);
    Select(ThickPen(6));
    H.Line(22, 30);
    H.Line(22, 27);
    H.Line(ThinPen(6), 27, 30);
    Dots(ThinPen(4), NoBrush, {H.At(22)}, FloatScaled{3});
    H.Labels(20, 1, 0, {{26, -30, -6, "F"}, {27, -5, -30, "Q"}});
    Text14_41Page6();
}

void Step11() {
    PlanSlope24To26 = H.Slope(24, 26);
    PlanSlope27To30 = H.Slope(27, 30);
    H.Meet(40, 24, PlanSlope24To26, 27, PlanSlope27To30);
    H.Line(ThickPen(3), 22, 40);
    Dots(ThinPen(4), NoBrush, {H.At(22), H.At(40)}, FloatScaled{3});
}

void Step12() {
    Lerp(H, 31, 26, 24, 0.5);
    Span31To24 = Distance(H, 31, 24);
    Select(ThinPen(3));
    DrawArc(CurveBox::AboutDesign({tx[31], ty[31]}, Span31To24, Span31To24), H.At(24), H.At(26));
}

void Step13() {
    H.Set(32, IntersectLineCircle(tx[31], ty[31], Span31To24, tx[40], ty[40], -1 / PlanSlope24To26).b);
    PointAlong(H, 50, 40, PlanSlope24To26, 11, SmallerX);
    PointAlong(H, 51, 40, -1 / PlanSlope24To26, 11, LargerX);
    PointAlong(H, 52, 51, PlanSlope24To26, 11, SmallerX);
    Lerp(H, 53, 40, 52, 0.51);
    H.Line(ThickPen(9), 40, 32);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    H.Path({50, 52, 51});
    H.Dot(53, 2);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {H.At(40)}, FloatScaled{3});
    LabelsIn(RedText, 20, 1, 0, {{H.X(32), H.Y(32), -30, -6, "D"}});
}

void Step14() {
    H.Set(41, 2 * tx[22] - tx[40], 2 * ty[22] - ty[40]);
    Lerp(H, 60, 40, 22, 0.5);
    Lerp(H, 61, 22, 41, 0.5);
    Lerp(H, 62, 22, 41, 0.6);
    H.Line(ThickPen(3), 22, 41);
    Select(ThinPen(0));
    Tick(H.At(60), -5, 0, 5, 0);
    Tick(H.At(61), -5, 0, 5, 0);
    const Pt p = H.At(62);
    Path({p, {p.x + Sx(60), p.y - Sy(70)}, {p.x + Sx(110), p.y - Sy(70)}});
    Tick(p, 65, -90, 77, -90);
    Tick(p, 97, -90, 109, -90);
    Dots(ThinPen(4), NoBrush, {H.At(22), H.At(41)}, FloatScaled{3});
    LabelsIn(BlackText, 20, 0, 3, {{p.x, p.y, 65, -90, "k' = l'"}});
}

void Step15() {
    H.Meet(42, 41, -1 / PlanSlope12To8, 8, PlanSlope12To8);
    Span32To40 = Distance(H, 32, 40);
    const Crossings onCircle = IntersectLineCircle(tx[42], ty[42], Span32To40, tx[42], ty[42], -1 / PlanSlope12To8);
    H.Set(43, onCircle.a);
    H.Set(44, onCircle.b);
    Lerp(H, 70, 43, 44, 0.4);
    Lerp(H, 71, 43, 44, 0.57);
    Lerp(H, 72, 40, 32, 0.5);
    H.Line(ThinPen(10), 41, 44);
    H.Line(ThickPen(9), 43, 44);
    Select(ThickPen(3));
    H.Line(43, 12);
    H.Line(44, 12);
    Dots(ThinPen(4), NoBrush, {H.At(43), H.At(44), H.At(41)}, FloatScaled{3});
    Select(ThinPen(9));
    Tick(H.At(70), -2, 7, 2, -7);
    Tick(H.At(70), -7, 8, -3, -6);
    Tick(H.At(71), -2, 7, 2, -7);
    Tick(H.At(71), 3, 6, 7, -8);
    Tick(H.At(72), -2, 7, 2, -7);
    Tick(H.At(72), -6, 5, -2, -9);
    LabelBar(H.At(43), 12, 27, 15);
    LabelBar(H.At(44), -5, 10, 10);
    H.Labels(20, 0, 3, {{43, 12, 15, "k''"}, {44, -5, 10, "l''"}});
}

void Step16() {
    H.Meet(45, 43, PlanSlope6To7, 8, -1 / PlanSlope6To7);
    H.Meet(46, 41, -1 / PlanSlope12To8, 13, PlanSlope12To8);
    Span41To46 = Distance(H, 41, 46);
    PointAlong(H, 50, 45, PlanSlope6To7, Span41To46, LargerX);
    H.Meet(51, 44, PlanSlope6To7, 50, -1 / PlanSlope6To7);
    Select(ThinPen(10));
    H.Line(43, 45);
    H.Line(44, 51);
    H.Line(EmeraldPen, 50, 45);
    Dots(ThinPen(4), NoBrush, {H.At(43), H.At(50), H.At(44), H.At(51)}, FloatScaled{3});
}

void Step17() {
    Lerp(H, 52, 4, 50, 2.2);
    Lerp(H, 53, 4, 51, 3.3);
    Select(ThickPen(3));
    H.Line(4, 52);
    H.Line(4, 53);
    Dots(ThinPen(4), NoBrush, {H.At(4), H.At(50), H.At(51)}, FloatScaled{3});
    SolutionHorizontalLabels();
}

void Step18() {
    Span43To45 = Distance(H, 43, 45);
    tz[50] = tz[6] - Span43To45;
    H.Meet(54, 44, PlanSlope6To7, 8, -1 / PlanSlope6To7);
    Span44To54 = Distance(H, 44, 54);
    tz[51] = tz[6] + Span44To54;
    Select(ThinPen(10));
    Line(H.At(50), F.At(50));
    Line(H.At(51), F.At(51));
    Dots(ThinPen(4), NoBrush, {H.At(50), F.At(50), H.At(51), F.At(51)}, FloatScaled{3});
}

void Step19() {
    const double x54 = tx[4] + 1.8 * (tx[50] - tx[4]);
    F.Set(54, x54, tz[4] + 1.8 * (tz[50] - tz[4]));
    F.Set(55, tx[4] + 1.3 * (tx[51] - tx[4]), tz[4] + 1.3 * (tz[51] - tz[4]));
    Select(ThickPen(3));
    F.Line(4, 54);
    F.Line(4, 55);
    Dots(ThinPen(4), NoBrush, {F.At(4), F.At(50), F.At(51)}, FloatScaled{3});
    SolutionFrontalLabels();
}

void Step20() {
    ClearScreen();
    GivenLinesAB(F, H);
    Select(ThickPen(3));
    F.Line(4, 54);
    F.Line(4, 55);
    H.Line(4, 52);
    H.Line(4, 53);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(4), H.At(4)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    SolutionFrontalLabels();
    SolutionHorizontalLabels();
    Text14_41Page1();
    Text14_41Page2();
    Text14_41Page3();
    Text14_41Page4();
    Text14_41Page5();
    Text14_41Page6();
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                             Step14, Step15, Step16, Step17, Step18, Step19, Step20};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_41Page1() { PrintPage(Page1Text); }
void Text14_41Page2() { PrintPage(Page2Text); }
void Text14_41Page3() { PrintPage(Page3Text); }
void Text14_41Page4() { PrintPage(Page4Text); }
void Text14_41Page5() { PrintPage(Page5Text); }
void Text14_41Page6() { PrintPage(Page6Text); }

void Illustration14_41() { RunStep(Steps); }
