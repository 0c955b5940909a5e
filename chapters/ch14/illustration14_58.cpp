// 14.58: the horizontal a at the level of C, equidistant from A and B and
// parallel to the plane ABC.  a is parallel to the horizontals of the
// plane, so on Pi4 perpendicular to them it is a point; there the plane is
// a line, the mid-plane of AB the perpendicular bisector of the new AB, and
// the point of a lies on it at the level of C.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To2;
double PlanSlope0To2;
double PlanSlope1To10;
double PlanSlope15To17;

constexpr int StepCount = 7;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {515, 10, BlackText, {{RunFont::Body, "Найти  горизонтальную  проек-"}}},
    {460, 30, BlackText, {{RunFont::Body, "цию  прямой  "}, {RunFont::Italic, "a", GivenBlue},
                          {RunFont::Body, ",  равноудалённой"}}},
    {460, 50, BlackText, {{RunFont::Body, "от  точек  "}, {RunFont::Italic, "A", GivenBlue}, {RunFont::Body, "  и  "}, {RunFont::Italic, "B", GivenBlue},
                          {RunFont::Body, "  и  параллельной"}}},
    {460, 70, BlackText, {{RunFont::Body, "плоскости  "}, {RunFont::Symbol, "S (", GivenBlue},
                          {RunFont::Italic, "ABC", GivenBlue}, {RunFont::Symbol, ").", GivenBlue}}},
};

const RunLine Page2[] = {
    {480, 100, BlackText, {{RunFont::Body, "Так  как  прямая  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, "  -  горизон-"}}},
    {460, 120, BlackText, {{RunFont::Body, "таль,  она  параллельна  горизонталям"}}},
    {460, 140, BlackText, {{RunFont::Body, "плоскости  "}, {RunFont::Symbol, "S"},
                           {RunFont::Body, "  и  потому  проецируется"}}},
    {460, 160, BlackText, {{RunFont::Body, "в  точку  на  плоскость,  перпендику-"}}},
    {460, 180, BlackText, {{RunFont::Body, "лярную  горизонталям  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "."}}},
    {460, 205, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "h"}, {RunFont::Symbol, " М S"},
                           {RunFont::Italic, ",  h''  = a''"}}},
    {460, 230, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "P"}, {RunFont::Index, "4"}, {RunFont::Symbol, " ^ S , P"}, {RunFont::Index, "1"}, {RunFont::Body, " (X"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ^ "},
                           {RunFont::Italic, " h'"}, {RunFont::Body, ")"}, {RunFont::Italic, " => "}, {RunFont::Italic, "A''"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, "  B''"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, "  C''"}, {RunFont::Bar}}},
    {460, 255, BlackText, {{RunFont::Body, "3) "}, {RunFont::Symbol, "L"},
                           {RunFont::Body, " - срединная плоскость отрезка"}, {RunFont::Italic, " AB,"}}},
    {484, 278, BlackText, {{RunFont::SymbolOn, "L"}, {RunFont::Italic, "''"}, {RunFont::Bar2}, {RunFont::SymbolOn, " ^ "},
                           {RunFont::SymbolOn, " S"}, {RunFont::Italic, "''"}, {RunFont::Bar2}, {RunFont::Italic, "  =>  "}, {RunFont::Italic, "a''"}, {RunFont::Bar},
                           {RunFont::Italic, "  =>  a'"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(450, 97), .flow = Page1};
MORLIN_PAGE("14.58", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.58", Page2Text);

void Step0() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    SetCaption("    14.58  Эквидастантная  горизонталь,  параллельная  плоскости");
    OriginX = 180;
    OriginY = 180;
    const double u = 3.4;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 30 * u;
    tz[0] = OriginY;
    tx[1] = tx[0] + 60 * u;
    ty[1] = ty[0];
    tz[1] = tz[0] - 20 * u;
    tx[2] = tx[1];
    ty[2] = ty[1] + 30 * u;
    tz[2] = tz[1] - 25 * u;
    F.Set(3, tx[1] + 10 * u, tz[1]);
    F.Set(4, tx[0] - 5 * u, tz[1]);
    const int corners[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        faces[i] = {Trunc(F.X(corners[i])), Trunc(F.Y(corners[i]))};
        faces[3 + i] = {Trunc(H.X(corners[i])), Trunc(H.Y(corners[i]))};
    }
    Select(ThickPen(4));
    Select(PaleLavenderBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    F.Line(ThickPen(6), 3, 4);
    Dots(ThinPen(4), ColorBrush(14), {H.At(0), F.At(0), H.At(2), F.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(0), F.Y(0), -18, -22, "A''"}, {F.X(1), F.Y(1), 5, 2, "C''"},
                      {F.X(2), F.Y(2), 9, -11, "B''"}, {F.X(4), F.Y(4), 5, -22, "a''"},
                      {H.X(0), H.Y(0), -15, -22, "A'"}, {H.X(1), H.Y(1), 5, -17, "C'"},
                      {H.X(2), H.Y(2), 9, -10, "B'"}});
    Text14_58Page1();
}

void Step1() {
    FrontSlope0To2 = F.Slope(0, 2);
    PlanSlope0To2 = H.Slope(0, 2);
    tz[10] = tz[1];
    tx[10] = (tz[10] - tz[0]) / FrontSlope0To2 + tx[0];
    ty[10] = (tx[10] - tx[0]) * PlanSlope0To2 + ty[0];
    Lerp(H, 11, 1, 10, 1.4);
    Line(EmeraldPen, F.At(10), H.At(10));
    H.Line(ThickPen(4), 1, 11);
    H.Labels(20, 0, 3, {{1, -75, 5, "h'"}});
    F.Labels(20, 0, 3, {{4, 29, -22, "=  h''"}});
    Text14_58Page2();
}

void Step2() {
    PlanSlope1To10 = H.Slope(1, 10);
    PointAlong(H, 12, 11, PlanSlope1To10, 50, SmallerX);
    const Crossings onCircle = IntersectLineCircle(tx[12], ty[12], 130, tx[12], ty[12], -1 / PlanSlope1To10);
    H.Set(13, onCircle.a);
    H.Set(14, onCircle.b);
    Select(ThinPen(0));
    Line(Dev(tx[0] - 100, tz[0]), Dev(tx[1] + 30, tz[0]));
    H.Line(13, 14);
    Dots(ThinPen(4), ColorBrush(14), {F.At(0)}, FloatScaled{3});
    Labels(20, 0, 0, {{F.X(0), F.Y(0), -95, -22, "X"}, {H.X(14), H.Y(14), -5, 5, "X"}});
    H.Labels(15, 0, 0, {{14, 9, 15, "1"}});
}

void Step3() {
    H.Meet(15, 0, PlanSlope1To10, 12, -1 / PlanSlope1To10);
    H.Meet(16, 2, PlanSlope1To10, 12, -1 / PlanSlope1To10);
    PointAlong(H, 17, 16, PlanSlope1To10, tz[0] - tz[2], SmallerX);
    PointAlong(H, 18, 12, PlanSlope1To10, tz[0] - tz[1], SmallerX);
    Select(EmeraldPen);
    H.Line(0, 15);
    H.Line(2, 16);
    H.Line(11, 12);
    Line(F.At(1), H.At(1));
    Select(ThickPen(10));
    H.Line(17, 16);
    H.Line(12, 18);
    Line(F.At(10), Dev(tx[10], tz[0]));
    H.Line(ThickPen(4), 15, 17);
    Dots(ThinPen(4), ColorBrush(14), {H.At(0), H.At(15), H.At(17), H.At(2), H.At(18)}, FloatScaled{3});
    LabelBar(H.At(15), -26, -8, -10);
    LabelBar(H.At(17), -3, 15, 8);
    H.Labels(20, 0, 3, {{15, -26, -10, "A''"}, {17, -3, 8, "B''"}});
}

void Step4() {
    PlanSlope15To17 = H.Slope(15, 17);
    Lerp(H, 19, 15, 17, 0.5);
    Lerp(H, 30, 17, 19, 0.5);
    Lerp(H, 31, 19, 15, 0.5);
    const Crossings onCircle = IntersectLineCircle(tx[19], ty[19], 60, tx[19], ty[19], -1 / PlanSlope15To17);
    H.Set(32, onCircle.a);
    H.Set(33, onCircle.b);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Tick(H.At(30), -7, 0, 7, 0);
    Tick(H.At(31), -7, 0, 7, 0);
    RightAngleSign(CornersOnRoots(H.At(19), -1 / PlanSlope15To17, PlanSlope15To17, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    LabelBar(H.At(32), -25, -5, -12);
    H.Line(ThickPen(9), 32, 33);
    Dots(ThinPen(9), ColorBrush(14), {H.At(19)}, FloatScaled{3});
    H.Labels(22, 1, 0, {{32, -25, -12, "L"}});
    H.Labels(20, 0, 3, {{32, -13, -12, "''"}});
}

void Step5() {
    H.Meet(20, 18, -1 / PlanSlope1To10, 19, -1 / PlanSlope15To17);
    Lerp(H, 44, 18, 20, 3.7);
    H.Path(ThickPen(9), {18, 20, 44});
    Select(ThinPen(0));
    const Pt p = H.At(20);
    Path({p, {p.x - Sx(50), p.y + Sy(45)}, {p.x - Sx(75), p.y + Sy(45)}});
    LabelBar(p, -65, -46, 24);
    Dots(ThinPen(6), ColorBrush(6), {p}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {H.At(18)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{20, -65, 24, "a''"}});
}

void Step6() {
    H.Meet(21, 20, PlanSlope1To10, 12, -1 / PlanSlope1To10);
    Lerp(H, 22, 20, 21, 1.4);
    Lerp(H, 23, 20, 21, 4.6);
    H.Line(EmeraldPen, 20, 22);
    H.Line(ThickPen(6), 22, 23);
    Dots(ThinPen(6), ColorBrush(6), {H.At(20)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{22, 20, -10, "a'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_58Page1() { PrintPage(Page1Text); }
void Text14_58Page2() { PrintPage(Page2Text); }

void Illustration14_58() { RunStep(Steps); }
