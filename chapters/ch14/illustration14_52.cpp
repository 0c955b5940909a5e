// 14.52: the frontal projection of the line a of the plane Sigma(A, a),
// which meets the plane Gamma(b, c) at 30 degrees along parallel frontals.
// On Pi4 perpendicular to the frontals both planes are lines and their
// angle is true: Gamma on Pi4 through f and the point 1, Sigma on Pi4 at 30
// degrees to it through A; a second point 3 of a is carried back.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double MarkLength;       // the marks laid off from 22 on both lines
double PlanSlope22To60;
double PlanSlope3To4;
double FrontSlope6To7;
double PlanSlope6To7;
double FrontSlope3To4;
double FrontSlope10To11;
double PlanSlope12To16;
double Turned30;         // the line through 20 at 30 degrees to 12-16
double PlanSlope0To1;

constexpr int StepCount = 12;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

// The point numbers inside the formulas, upright on the line.

const RunLine Page1[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {528, 10, BlackText, {{RunFont::Body, "Плоскости  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "A, a", GivenBlue}, {RunFont::Symbol, ")", GivenBlue},
                          {RunFont::Body, "  и  "}, {RunFont::Symbol, "G (", GivenBlue}, {RunFont::Italic, "b, c", GivenBlue}, {RunFont::Symbol, ") ,", GivenBlue}}},
    {470, 30, BlackText, {{RunFont::Body, "фронтали  которых  параллельны,"}}},
    {470, 50, BlackText, {{RunFont::Body, "пересекаются  под  углом  "}, {RunFont::Body, "30", GivenBlue},
                          {RunFont::Degree, nullptr, GivenBlue}, {RunFont::Body, "."}}},
    {470, 70, BlackText, {{RunFont::Body, "Найти  вторую  проекцию  прямой  "}, {RunFont::Italic, "a .", GivenBlue}}},
};

const RunLine Page2[] = {
    {527, 105, BlackText, {{RunFont::Body, "На  "}, {RunFont::Symbol, "P"}, {RunFont::Index, "4"},
                           {RunFont::Symbol, " ^ "}, {RunFont::Italic, " f"}, {RunFont::Symbol, "( G )"},
                           {RunFont::Body, "  угол  между"}}},
    {495, 125, BlackText, {{RunFont::Body, "плоскостями  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "  и  "},
                           {RunFont::Symbol, "G"}, {RunFont::Body, "  виден  в  нату-"}}},
    {495, 145, BlackText, {{RunFont::Body, "ральную  величину:"}}},
    {560, 170, BlackText, {{RunFont::Body, "1)  X"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " A'  =>  f ''  =>  X"}, {RunFont::Index, "1"}}},
    {560, 195, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Body, "1"}, {RunFont::Italic, " = c"}, {RunFont::Symbol, " З "}, {RunFont::Italic, " b ,  f  =>"}, {RunFont::Symbol, "  G"},
                           {RunFont::Italic, "'"}, {RunFont::Bar2}}},
};

const RunLine Page3[] = {
    {560, 220, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "f"}, {RunFont::Index, "1"}, {RunFont::Italic, " ||  f ,"}, {RunFont::Italic, "  f"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " A  =>"}, {RunFont::Symbol, "  S"}, {RunFont::Italic, "'"}, {RunFont::Bar2}}},
    {560, 245, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Body, "2 ,  3"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " a  =>  a''"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(460, 97), .flow = Page1};
MORLIN_PAGE("14.52", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.52", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.52", Page3Text);

constexpr double AxisY = 404.5;   // the axis X through A'

void Step0() {
    SetCaption("    14.52  Доопределить  плоскость");
    OriginX = 30;
    OriginY = 310;
    const double u = 2.25;    // design units per unit of the construction
    H.Set(0, OriginX, OriginY + 100 * u);
    H.Set(1, tx[0] + 50 * u, ty[0] - 70 * u);
    tx[2] = OriginX + 70 * u;
    ty[2] = OriginY + 42 * u;
    tz[2] = OriginY - 60 * u;
    tx[3] = OriginX + 90 * u;
    ty[3] = OriginY + 35 * u;
    tz[3] = OriginY;
    tx[4] = tx[3] + 50 * u;
    ty[4] = ty[3] + 55 * u;
    tz[4] = tz[3] - 50 * u;
    for (auto* v : {&tx, &ty, &tz}) (*v)[5] = ((*v)[3] + (*v)[4]) / 2;
    tx[6] = tx[3] - 5 * u;
    ty[6] = ty[4] + 2 * u;
    tz[6] = tz[4] + 5 * u;
    for (auto* v : {&tx, &ty, &tz}) (*v)[7] = 2.1 * (*v)[5] - 1.1 * (*v)[6];
    Select(ThickPen(4));
    H.Line(0, 1);
    H.Line(3, 4);
    F.Line(6, 7);
    F.Line(3, 4);
    H.Line(6, 7);
    Select(EmeraldPen);
    Line(F.At(2), H.At(2));
    Line(H.At(5), F.At(5));
    Dots(ThinPen(4), NoBrush, {H.At(2), F.At(2), H.At(5), F.At(5)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{H.X(0), H.Y(0), 15, -60, "a'"}, {F.X(5), F.Y(5), -70, 35, "b''"},
                      {H.X(5), H.Y(5), -50, 53, "b'"}, {F.X(5), F.Y(5), 65, 21, "с''"},
                      {H.X(5), H.Y(5), 55, 58, "с'"}, {F.X(2), F.Y(2), -6, -25, "A''"},
                      {H.X(2), H.Y(2), -6, 5, "A'"}});
    Labels(16, 0, 0, {{H.X(5), H.Y(5), -6, 7, "1'"}, {F.X(5), F.Y(5), -6, -21, "1''"}});
    Text14_52Page1();
}

void Step1() {
    Line(ThinPen(0), Dev(10, AxisY), Dev(tx[7] + 10, AxisY));
    Dots(ThinPen(4), NoBrush, {H.At(2)}, FloatScaled{3});
    Labels(20, 0, 0, {{Sx(15), Sy(AxisY), 0, -22, "X"}});
    Labels(20, 0, 3, {{Sx(tx[7]), Sy(AxisY), -5, 4, "f '"}});
    Text14_52Page2();
}

void Step2() {
    PlanSlope3To4 = H.Slope(3, 4);
    FrontSlope6To7 = F.Slope(6, 7);
    PlanSlope6To7 = H.Slope(6, 7);
    FrontSlope3To4 = F.Slope(3, 4);
    ty[10] = ty[11] = AxisY;
    tx[10] = tx[3] + (AxisY - ty[3]) / PlanSlope3To4;
    tz[10] = tz[6] + (tx[10] - tx[6]) * FrontSlope6To7;
    tx[11] = tx[6] + (AxisY - ty[6]) / PlanSlope6To7;
    tz[11] = tz[3] + (tx[11] - tx[3]) * FrontSlope3To4;
    Select(EmeraldPen);
    Line(H.At(10), F.At(10));
    Line(H.At(11), F.At(11));
    F.Line(ThickPen(5), 10, 11);
    F.Labels(20, 0, 3, {{11, -45, -16, "f ''"}});
}

void Step3() {
    FrontSlope10To11 = F.Slope(10, 11);
    H.Set(12, PointAlong(F.Stored(11), FrontSlope10To11, 50, LargerX));
    PointAlong(H, 13, 12, -1 / FrontSlope10To11, 110, SmallerX);
    PointAlong(H, 14, 12, -1 / FrontSlope10To11, 110, LargerX);
    H.Line(ThinPen(0), 13, 14);
    RightAngleSign(CornersOnRoots(H.At(12), -1 / FrontSlope10To11, FrontSlope10To11, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Line(ThinPen(10), F.At(11), H.At(12));
    Dots(ThinPen(4), ColorBrush(14), {H.At(12)}, FloatScaled{3});
    H.Labels(20, 0, 0, {{13, -5, -25, "X"}});
    H.Labels(15, 0, 0, {{13, 8, -15, "1"}});
}

void Step4() {
    H.Set(15, Meet({tx[5], tz[5]}, FrontSlope10To11, {tx[12], ty[12]}, -1 / FrontSlope10To11));
    PointAlong(H, 16, 15, FrontSlope10To11, ty[5] - AxisY, LargerX);
    H.Set(17, 2.3 * tx[16] - 1.3 * tx[12], 2.3 * ty[16] - 1.3 * ty[12]);
    Line(ThinPen(10), F.At(5), H.At(15));
    Select(ThickPen(10));
    H.Line(15, 16);
    Line(H.At(5), Dev(tx[5], AxisY));
    H.Line(ThickPen(4), 12, 17);
    Dots(ThinPen(4), NoBrush, {H.At(12), H.At(16), H.At(5), F.At(5)}, FloatScaled{3});
    LabelBar(H.At(16), -5, 6, -21);
    LabelBar(H.At(17), -16, 2, 7);
    H.Labels(16, 0, 0, {{16, -4, -21, "1'"}});
    H.Labels(20, 1, 0, {{17, -15, 6, "G"}});
    H.Labels(20, 0, 3, {{17, -4, 6, "'"}});
}

void Step5() {
    H.Set(20, Meet({tx[2], tz[2]}, FrontSlope10To11, {tx[12], ty[12]}, -1 / FrontSlope10To11));
    tx[40] = (tx[2] + tx[20]) / 2;
    tz[40] = (tz[2] + ty[20]) / 2;
    F.Line(ThickPen(5), 2, 40);
    Line(EmeraldPen, F.At(40), H.At(20));
    Dots(ThinPen(4), NoBrush, {F.At(2), H.At(20)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{40, -45, -21, "f ''"}});
    Labels(20, 0, 3, {{Sx(50), Sy(AxisY), 0, 4, "f '"}});
    F.Labels(15, 0, 0, {{40, -36, -11, "1"}});
    Labels(15, 0, 0, {{Sx(59), Sy(AxisY), 0, 14, "1"}});
    Text14_52Page3();
}

void Step6() {
    PlanSlope12To16 = H.Slope(12, 16);
    const double r3 = std::sqrt(3.0);
    Turned30 = (r3 * PlanSlope12To16 - 1) / (r3 + PlanSlope12To16);
    PointAlong(H, 21, 20, Turned30, 90, LargerX);
    H.Set(22, Meet({tx[12], ty[12]}, PlanSlope12To16, {tx[20], ty[20]}, Turned30));
    MarkLength = 35;
    PointAlong(H, 50, 22, PlanSlope12To16, MarkLength, LargerX);
    PointAlong(H, 51, 22, Turned30, MarkLength, LargerX);
    H.Set(60, (tx[50] + tx[51]) / 2, (ty[50] + ty[51]) / 2);
    PlanSlope22To60 = H.Slope(22, 60);
    PointAlong(H, 62, 22, PlanSlope22To60, 34, LargerX);
    H.Line(ThickPen(4), 20, 21);
    H.Path(DashedPen(12), {20, 22, 12});
    Dots(ThinPen(4), NoBrush, {H.At(12), H.At(20)}, FloatScaled{3});
    Select(ThinPen(0));
    LabelBar(H.At(21), -26, -9, -20);
    DrawArc(CurveBox::AboutDesign({tx[22], ty[22]}, MarkLength, MarkLength), H.At(50), H.At(51));
    const Pt p = H.At(62);
    Path({p, {p.x - Sx(30), p.y - Sy(40)}, {p.x - Sx(60), p.y - Sy(40)}});
    Dot(p.x - Sx(33), p.y - Sy(55), 3);
    H.Labels(20, 1, 0, {{21, -25, -21, "S"}});
    H.Labels(20, 0, 3, {{21, -14, -21, "'"}});
    H.Labels(20, 0, 0, {{62, -55, -61, "30"}});
}

void Step7() {
    PlanSlope0To1 = H.Slope(0, 1);
    tx[23] = tx[0] + (AxisY - ty[0]) / PlanSlope0To1;
    tz[23] = tz[2] + (tx[23] - tx[2]) * FrontSlope10To11;
    const Pt two = Dev(tx[23], AxisY);
    Path(EmeraldPen, {F.At(2), F.At(23), two});
    LabelBar(H.At(20), 5, 16, -19);
    Dots(ThinPen(4), NoBrush, {F.At(2), F.At(23), two}, FloatScaled{3});
    Labels(16, 0, 0, {{F.X(23), F.Y(23), -8, -21, "2''"}, {two.x, two.y, 3, 3, "2'"}, {H.X(20), H.Y(20), 5, -19, "2'"}});
}

void Step8() {
    ty[25] = AxisY + 40;
    tx[25] = tx[0] + (ty[25] - ty[0]) / PlanSlope0To1;
    PointAlong(H, 24, 12, FrontSlope10To11, 40, LargerX);
    PointAlong(H, 26, 24, -1 / FrontSlope10To11, 80, SmallerX);
    PointAlong(H, 70, 24, -1 / FrontSlope10To11, 15, SmallerX);
    H.Set(71, Meet({tx[70], ty[70]}, FrontSlope10To11, {tx[12], ty[12]}, -1 / FrontSlope10To11));
    Select(ThinPen(9));
    Select(ColorBrush(9));
    const Pt three = H.At(25);
    Line({three.x - Sx(30), three.y}, {three.x + Sx(70), three.y});
    H.Line(24, 26);
    const Pt low = {three.x + Sx(63), three.y}, high = Dev(tx[25] + 63, AxisY);
    Line(low, high);
    DrawArrowHead(low.x, low.y, 200, 7 * Sy(), 0, 2);
    DrawArrowHead(high.x, high.y, 200, 7 * Sy(), 1, 2);
    H.Line(70, 71);
    DrawArrowHead(H.X(70), H.Y(70), FrontSlope10To11, 7 * Sy(), 0, 2);
    DrawArrowHead(H.X(71), H.Y(71), FrontSlope10To11, 7 * Sy(), 1, 2);
}

void Step9() {
    H.Set(27, Meet({tx[24], ty[24]}, -1 / FrontSlope10To11, {tx[20], ty[20]}, Turned30));
    Dots(ThinPen(4), ColorBrush(14), {H.At(27), H.At(25)}, FloatScaled{3});
    LabelBar(H.At(27), 8, 19, 5);
    H.Labels(16, 0, 0, {{27, 8, 5, "3'"}, {25, 3, 3, "3'"}});
}

void Step10() {
    tz[25] = ty[27] + (tx[25] - tx[27]) * FrontSlope10To11;
    Path(EmeraldPen, {H.At(27), F.At(25), H.At(25)});
    Dots(ThinPen(4), NoBrush, {F.At(25), H.At(27), H.At(25)}, FloatScaled{3});
    F.Labels(16, 0, 0, {{25, -8, -21, "3''"}});
}

void Step11() {
    tx[30] = 2 * tx[23] - tx[25];
    tz[30] = 2 * tz[23] - tz[25];
    tx[31] = 3 * tx[25] - 2 * tx[23];
    tz[31] = 3 * tz[25] - 2 * tz[23];
    F.Line(ThickPen(4), 30, 31);
    Dots(ThinPen(4), NoBrush, {F.At(25), F.At(23)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{31, 3, -28, "a''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4,  Step5,
                             Step6, Step7, Step8, Step9, Step10, Step11};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_52Page1() { PrintPage(Page1Text); }
void Text14_52Page2() { PrintPage(Page2Text); }
void Text14_52Page3() { PrintPage(Page3Text); }

void Illustration14_52() { RunStep(Steps); }
