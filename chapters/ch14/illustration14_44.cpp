// 14.44: the horizontal through A inclined at 60 degrees to the plane given
// by its line of slope g.  It is a generator of the cone with apex A, axis
// perpendicular to the plane and apex angle 60 degrees, lying in the level
// plane of A.  Pi4 (parallel to g) shows the plane as a line and the cone as
// a triangle; Pi5 (parallel to the plane) shows the base circle in true
// size, where the level line of A cuts it in 3 and 4.
//
// The axis X lies 60 design units above OriginY at every window size: the
// heights carried to Pi4 are design lengths and may not follow the window.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double AxisXLevel;     // the y of the axis X (design units), set by the step that draws it
double Span15To11;       // |15-11|, the cone's height
double BaseRadius;      // the cone's base radius for 60 degrees, drawn 1.27 times
double MarkLength;      // the marks laid off from 16 on both lines
double ShortSpan3To10;   // |3-10| less 3
double Span25To43;
double Span26To43;
double PlanSlope0To2;
double PlanSlope12To14;
double PlanSlope11To16;

constexpr int StepCount = 18;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "Через  точку  "}, {RunFont::Italic, "A", GivenBlue},
                          {RunFont::Body, "  провести"}}},
    {450, 30, BlackText, {{RunFont::Body, "горизонталь  под  углом  "}, {RunFont::Body, "60", GivenBlue}, {RunFont::Degree, nullptr, GivenBlue},
                          {RunFont::Body, "  к"}}},
    {450, 50, BlackText, {{RunFont::Body, "плоскости  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "g", GivenBlue}, {RunFont::Symbol, ")", GivenBlue},
                          {RunFont::Body, ",  где  "}, {RunFont::Italic, "g", GivenBlue}, {RunFont::Body, "  -  линия  ската"}}},
    {450, 70, BlackText, {{RunFont::Body, "плоскости  "}, {RunFont::Symbol, "S.", GivenBlue}}},
};

const RunLine Page2[] = {
    {480, 100, BlackText, {{RunFont::Body, "Искомая  горизонталь  -  образующая"}}},
    {450, 120, BlackText, {{RunFont::Body, "конуса  с  углом  при  вершине  60"}, {RunFont::Degree},
                           {RunFont::Body, ","}}},
    {450, 140, BlackText, {{RunFont::Body, "ось  которого  проходит  через  "}, {RunFont::Italic, "A"}}},
    {450, 160, BlackText, {{RunFont::Body, "перпендикулярно  к  плоскости  "}, {RunFont::Symbol, "S."}}},
};

const RunLine Page3[] = {
    {460, 185, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " ^ P"}, {RunFont::Index2, "1"}, {RunFont::Symbol, ",  P"}, {RunFont::Index2, "4"},
                           {RunFont::Italic, " || g  =>  "}, {RunFont::Symbol, "S"}, {RunFont::Italic, "''"}, {RunFont::Bar2}, {RunFont::Italic, " = "}, {RunFont::Italic, "g''"}, {RunFont::Bar},
                           {RunFont::Italic, " ,  "}, {RunFont::Italic, "A''"}, {RunFont::Bar}}},
};

const RunLine Page4[] = {
    {460, 210, BlackText, {{RunFont::Body, "2)  находим  проекцию  конуса:"}}},
    {510, 232, BlackText, {{RunFont::Italic, "A''"}, {RunFont::Bar}, {RunFont::Body, "  -  вершина,"}, {RunFont::Italic, "  i''"}, {RunFont::Bar}, {RunFont::Symbol, " ^ "}, {RunFont::Symbol, " S"},
                           {RunFont::Italic, "''"}, {RunFont::Bar2}, {RunFont::Body, "  -  ось"}}},
};

const RunLine Page5[] = {
    {460, 260, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "5"}, {RunFont::Italic, " || "}, {RunFont::Symbol, "S"}, {RunFont::Italic, "  =>  "}, {RunFont::Italic, "A'"}, {RunFont::Bar},
                           {RunFont::Body, ",  "}, {RunFont::Body, "3'"}, {RunFont::Bar}, {RunFont::Body, ",  "}, {RunFont::Body, "4'"}, {RunFont::Bar}}},
    {460, 290, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "h'"}, {RunFont::Index2, "1"},
                           {RunFont::Italic, "  ,  h'"}, {RunFont::Index2, "2"}}},
};

const RunLine Page6[] = {
    {500, 185, BlackText, {{RunFont::Body, "Решений  -  два варианта."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 97), .flow = Page1};
MORLIN_PAGE("14.44", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.44", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.44", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.44", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page5};
MORLIN_PAGE("14.44", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page6};
MORLIN_PAGE("14.44", Page6Text);

void GivenLinesOfPlane() {
    Select(ThickPen(4));
    Line(F.At(0), F.At(1));
    Line(H.At(0), H.At(2));
    Select(ThinPen(10));
    Line(F.At(0), H.At(0));
    Line(F.At(3), H.At(3));
}

void Step0() {
    SetCaption("    14.44  Наклонённая  к  плоскости  горизонталь");
    OriginX = 60;
    OriginY = 250;
    const double s = 3.7;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 20 * s;
    tx[1] = tx[0] + 20 * s;
    tz[1] = OriginY - 60 * s;
    tx[2] = tx[0] + 25 * s;
    ty[2] = ty[0] - 35 * s;
    tx[3] = tx[2] + 12 * s;
    tz[3] = tz[1] + 10 * s;
    ty[3] = OriginY + 50 * s;
    GivenLinesOfPlane();
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(3), H.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(3), F.Y(3), -5, -22, "A''"}, {H.X(3), H.Y(3), -10, 5, "A'"},
                      {F.X(1), F.Y(1), -22, -12, "g''"}, {H.X(2), H.Y(2), 3, -5, "g'"}});
    Text14_44Page1();
}

void Step1() {
    Line(ThickPen(6), Dev(tx[3] + 80, tz[3]), Dev(tx[0], tz[3]));
    Dots(ThinPen(4), NoBrush, {F.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(3), F.Y(3), 40, -22, "h''"}});
    Text14_44Page2();
}

void Step2() {
    AxisXLevel = OriginY - 60;
    PlanSlope0To2 = H.Slope(0, 2);
    PointAlong(H, 5, 0, -1 / PlanSlope0To2, 220, LargerX);
    PointAlong(H, 6, 5, PlanSlope0To2, 100, SmallerX);
    PointAlong(H, 7, 5, PlanSlope0To2, 150, LargerX);
    Select(ThinPen(0));
    Line(Dev(10, AxisXLevel), Dev(tx[3] + 80, AxisXLevel));
    H.Line(6, 7);
    Labels(20, 0, 0, {{Sx(15), Sy(AxisXLevel), 0, 3, "X"}, {H.X(6), H.Y(6), 0, 0, "X"}});
    H.Labels(15, 0, 0, {{6, 13, 10, "1"}});
    Text14_44Page3();
}

void Step3() {
    const double kn = -1 / PlanSlope0To2;
    H.Set(10, Meet({tx[3], ty[3]}, kn, {tx[5], ty[5]}, PlanSlope0To2));
    PointAlong(H, 11, 10, kn, AxisXLevel - tz[3], LargerX);
    PointAlong(H, 12, 5, kn, tz[0] - AxisXLevel, SmallerX);
    tx[4] = 0.05 * tx[0] + 0.95 * tx[1];
    tz[4] = 0.05 * tz[0] + 0.95 * tz[1];
    ty[4] = (tx[4] - tx[0]) * PlanSlope0To2 + ty[0];
    H.Set(13, Meet({tx[4], ty[4]}, kn, {tx[5], ty[5]}, PlanSlope0To2));
    PointAlong(H, 14, 13, kn, AxisXLevel - tz[4], LargerX);
    Lerp(H, 30, 12, 14, 0.7);
    Select(ThinPen(10));
    H.Line(3, 11);
    H.Line(0, 12);
    Path({F.At(4), H.At(4), H.At(14)});
    Select(ThickPen(10));
    Line(H.At(0), Dev(tx[0], AxisXLevel));
    H.Line(5, 12);
    H.Line(ThickPen(4), 12, 14);
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(0), H.At(12), H.At(14), H.At(4), F.At(4), H.At(11), F.At(0)}, FloatScaled{3});
    LabelBar(H.At(11), -6, 12, 8);
    LabelBar(H.At(12), -10, 3, 8);
    LabelBar(H.At(14), -5, 8, 8);
    const Pt p = H.At(30);
    Path({p, {p.x + Sx(30), p.y + Sy(100)}, {p.x + Sx(90), p.y + Sy(100)}});
    LabelBar(p, 35, 55, 78);
    LabelBar(p, 75, 93, 78);
    H.Labels(20, 0, 3, {{11, -6, 8, "A''"}});
    Labels(16, 0, 0, {{F.X(4), F.Y(4), 7, -8, "2''"}, {F.X(0), F.Y(0), 7, -8, "1''"},
                      {H.X(0), H.Y(0), -18, -8, "1'"}, {H.X(4), H.Y(4), -18, -8, "2'"},
                      {H.X(12), H.Y(12), -10, 8, "1''"}, {H.X(14), H.Y(14), -5, 8, "2''"}});
    Labels(20, 0, 3, {{p.x, p.y, 46, 78, "'' = g''"}});
    Labels(20, 1, 0, {{p.x, p.y, 35, 78, "S"}});
    Text14_44Page4();
}

void Step4() {
    PlanSlope12To14 = H.Slope(12, 14);
    H.Set(15, Meet({tx[11], ty[11]}, -1 / PlanSlope12To14, {tx[12], ty[12]}, PlanSlope12To14));
    Span15To11 = Distance(H, 15, 11);
    BaseRadius = Span15To11 / std::sqrt(3.0) * 1.27;
    const Crossings onCircle = IntersectLineCircle(tx[15], ty[15], BaseRadius, tx[15], ty[15], PlanSlope12To14);
    H.Set(16, onCircle.a);
    H.Set(17, onCircle.b);
    MarkLength = 30;
    PointAlong(H, 31, 16, PlanSlope12To14, MarkLength, LargerX);
    PlanSlope11To16 = H.Slope(11, 16);
    PointAlong(H, 32, 16, PlanSlope11To16, MarkLength, LargerX);
    H.Path(ThickPen(9), {16, 11, 17});
    H.Line(DashDotPen(9), 11, 15);
    Dots(ThinPen(4), NoBrush, {H.At(11)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDevice(Dev({tx[16], ty[16]}), Sx(MarkLength), Sy(MarkLength)), Dev(H.Stored(32)), Dev(H.Stored(31)));
    Select(ColorBrush(14));
    Dot(Dev(tx[16] + 50, ty[16] + 17), 3);
    H.Labels(18, 0, 0, {{16, 28, 12, "60"}});
}

void Step5() {
    H.Set(20, Meet({tx[11], ty[11]}, PlanSlope0To2, {tx[12], ty[12]}, PlanSlope12To14));
    H.Line(ThickPen(6), 11, 20);
    Select(ThinPen(0));
    const Pt p = H.At(20);
    Path({p, {p.x + Sx(10), p.y + Sy(60)}, {p.x + Sx(55), p.y + Sy(60)}});
    LabelBar(p, 15, 28, 44);
    LabelBar(p, 43, 56, 44);
    Dots(ThinPen(4), NoBrush, {H.At(11), H.At(20)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{20, 15, 44, "3'' = 4''"}});
}

void Step6() {
    PointAlong(H, 40, 15, -1 / PlanSlope12To14, 100, LargerX);
    PointAlong(H, 41, 40, PlanSlope12To14, 70, SmallerX);
    PointAlong(H, 42, 40, PlanSlope12To14, 90, LargerX);
    H.Line(ThinPen(0), 41, 42);
    H.Labels(20, 0, 0, {{41, 5, -25, "X"}});
    H.Labels(15, 0, 0, {{41, 19, -16, "2"}});
    Text14_44Page5();
}

void Step7() {
    ShortSpan3To10 = Distance(H, 3, 10) - 3;
    PointAlong(H, 21, 40, -1 / PlanSlope12To14, ShortSpan3To10, LargerX);
    H.Line(ThinPen(10), 15, 40);
    Select(ThickPen(10));
    H.Line(40, 21);
    H.Line(3, 10);
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(21)}, FloatScaled{3});
    LabelBar(H.At(21), -25, -7, -12);
    H.Labels(20, 0, 0, {{21, -25, -12, "A'"}});
}

void Step8() {
    const Crossings onCircle = IntersectLineCircle(tx[21], ty[21], BaseRadius, tx[21], ty[21], -1 / PlanSlope12To14);
    H.Set(22, onCircle.a);
    H.Set(23, onCircle.b);
    PointAlong(H, 24, 21, PlanSlope12To14, BaseRadius, LargerX);
    const Crossings onCircle2 = IntersectLineCircle(tx[21], ty[21], BaseRadius, tx[20], ty[20], -1 / PlanSlope12To14);
    H.Set(25, onCircle2.a);
    H.Set(26, onCircle2.b);
    Select(ThickPen(9));
    DrawArc(CurveBox::AboutDevice(Dev({tx[21], ty[21]}), Sx(BaseRadius), Sy(BaseRadius)), Dev(H.Stored(22)), Dev(H.Stored(23)));
    Select(DashDotPen(9));
    H.Line(15, 23);
    H.Line(21, 24);
    Select(ThickPen(6));
    H.Line(21, 25);
    H.Line(21, 26);
    Dots(ThinPen(4), NoBrush, {H.At(25), H.At(26), H.At(21)}, FloatScaled{3});
    LabelBar(H.At(26), -1, 10, -20);
    LabelBar(H.At(25), 3, 14, 7);
    H.Labels(16, 0, 0, {{25, 3, 7, "4'"}, {26, -1, -20, "3'"}});
}

void Step9() {
    H.Set(43, Meet({tx[25], ty[25]}, -1 / PlanSlope12To14, {tx[40], ty[40]}, PlanSlope12To14));
    H.Set(44, Meet({tx[20], ty[20]}, -1 / PlanSlope0To2, {tx[10], ty[10]}, PlanSlope0To2));
    Span25To43 = Distance(H, 25, 43);
    Span26To43 = Distance(H, 26, 43);
    PointAlong(H, 45, 44, -1 / PlanSlope0To2, Span26To43, SmallerX);
    PointAlong(H, 46, 44, -1 / PlanSlope0To2, Span25To43, LargerX);
    H.Path(EmeraldPen, {26, 20, 45});
    Dots(ThinPen(4), NoBrush, {H.At(25), H.At(26), H.At(20), H.At(45), H.At(46)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{46, -2, 6, "4'"}, {45, -15, -12, "3'"}});
}

void LabelsOfH1H2() {
    H.Labels(20, 0, 3, {{47, -25, 2, "h'"}, {48, -80, 15, "h'"}});
    H.Labels(14, 0, 0, {{47, -15, 12, "1"}, {48, -70, 25, "2"}});
}

void Step10() {
    Lerp(H, 47, 3, 45, 1.5);
    Lerp(H, 48, 3, 46, 1.2);
    Select(ThickPen(6));
    H.Line(3, 47);
    H.Line(3, 48);
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(45), H.At(46)}, FloatScaled{3});
    LabelsOfH1H2();
}

void Step11() {
    Lerp(H, 49, 45, 3, 1.6);
    Lerp(H, 50, 46, 3, 1.6);
    ClearScreen();
    GivenLinesOfPlane();
    Select(ThickPen(6));
    H.Line(49, 47);
    H.Line(50, 48);
    Line(Dev(tx[3] + 150, tz[3]), Dev(tx[0], tz[3]));
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(45), H.At(46), F.At(0), H.At(0), F.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(3), F.Y(3), -5, -23, "A''"}, {H.X(3), H.Y(3), 7, -5, "A'"},
                      {F.X(1), F.Y(1), -22, -12, "g''"}, {H.X(2), H.Y(2), 3, -5, "g'"},
                      {H.X(47), H.Y(47), -25, 2, "h'"}, {H.X(48), H.Y(48), -80, 15, "h'"},
                      {F.X(3), F.Y(3), 40, -25, "h''  =  h''"}});
    Labels(14, 0, 0, {{H.X(47), H.Y(47), -15, 12, "1"}, {H.X(48), H.Y(48), -70, 25, "2"},
                      {F.X(3), F.Y(3), 50, -15, "1"}, {F.X(3), F.Y(3), 99, -15, "2"}});
    Text14_44Page1();
    Text14_44Page2();
    Text14_44Page6();
}

// Steps 12 to 17 draw nothing: the presses only count up to the step count.
const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,   Step5,   Step6,   Step7,   Step8,
                             Step9, Step10, Step11, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& AxisX14_44 = AxisXLevel;

void Text14_44Page1() { PrintPage(Page1Text); }
void Text14_44Page2() { PrintPage(Page2Text); }
void Text14_44Page3() { PrintPage(Page3Text); }
void Text14_44Page4() { PrintPage(Page4Text); }
void Text14_44Page5() { PrintPage(Page5Text); }
void Text14_44Page6() { PrintPage(Page6Text); }

void Illustration14_44() { RunStep(Steps); }
