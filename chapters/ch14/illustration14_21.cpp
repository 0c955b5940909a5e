// Illustration 14.21: two points A and B that start together at equal
// speeds meet at C, so ABC is isosceles on the base AB and C lies in the
// plane S through the midpoint M perpendicular to AB, given by its frontal
// f and horizontal h.  C is where the path s1 pierces S, found through the
// horizontally projecting plane of s1 (the line 1-2); arrowheads show the
// motion.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To1;
double PlanSlope0To1;
double PlanSlope0To2;
double FrontSlope5To11;  // the line 5''11'' (over the x of 10)
double FrontSlope3To1;
double PlanSlope1To12;
double FrontSlope0To12;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen OliveLevelPen = ThickPen(3);  // h

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Точки", BlackText}, {RunFont::Italic, " A"},
                          {RunFont::Body, " и", BlackText}, {RunFont::Italic, " B"},
                          {RunFont::Body, ",  начав движение", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "одновременно  с  равными скоростями,"}}},
    {470, 50, BlackText, {{RunFont::Body, "встречаются в точке"}, {RunFont::Italic, " C.", GivenBlue},
                          {RunFont::Body, " По одной про-"}}},
    {470, 70, BlackText, {{RunFont::Body, "екции направленного  движения  точек"}}},
    {470, 90, BlackText, {{RunFont::Body, "найти  точку  встречи."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 115),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.21", Page1);

const RunLine Page2Runs[] = {
    {480, 125, BlackText, {{RunFont::Body, "Направленное  движение  точек"}, {RunFont::Italic, " A, B"}}},
    {460, 145, BlackText, {{RunFont::Body, "можно представить  боковыми  сторона-"}}},
    {460, 165, BlackText, {{RunFont::Body, "ми равнобедренного треугольника"}, {RunFont::Italic, " ABC"}}},
    {460, 185, BlackText, {{RunFont::Body, "с основанием"}, {RunFont::Italic, " AB."}}},
    {480, 205, BlackText, {{RunFont::Body, "Точка встречи"}, {RunFont::Italic, " C"},
                           {RunFont::Body, " как вершина равно-"}}},
    {460, 225, BlackText, {{RunFont::Body, "бедренного треугольника"}, {RunFont::Italic, " ABC"},
                           {RunFont::Body, " находит-"}}},
    {460, 245, BlackText, {{RunFont::Body, "ся  в  срединной  плоскости"}, {RunFont::Symbol, " S"},
                           {RunFont::Body, ",  перпен-"}}},
    {460, 265, BlackText, {{RunFont::Body, "дикулярной  основанию"}, {RunFont::Italic, " AB."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.21", Page2);

const RunLine Page3Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, "1) "}, {RunFont::Italic, "M"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " AB , | AM | = | MB |"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.21", Page3);

const RunLine Page4Runs[] = {
    {460, 315, BlackText, {{RunFont::Body, "2) "}, {RunFont::Symbol, "S"}, {RunFont::Italic, "( h,  f )"},
                           {RunFont::Symbol, ":  S ^"}, {RunFont::Italic, " AB ,  M"}, {RunFont::Symbol, " О S"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = {.sign = 23, .signRaise = 1, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.21", Page4);

const RunLine Page5Runs[] = {
    {460, 340, BlackText, {{RunFont::Body, "3) "}, {RunFont::Italic, "C = s"}, {RunFont::Index2, "1"},
                           {RunFont::SymbolOn, " З S"}}},
    {500, 365, BlackText, {{RunFont::Body, "("}, {RunFont::SymbolOn, "G ^ P"}, {RunFont::Index2, "1"},
                           {RunFont::SymbolOn, ",  G Й"}, {RunFont::Italic, " s"}, {RunFont::Index2, "1"},
                           {RunFont::Italic, " =>"}}},
    {550, 395, BlackText, {{RunFont::Body, "=>  1', 2' => 1'', 2'' => C '', C ' )"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = {.sign = 23, .signRaise = 1, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.21", Page5);

// The path letter with its index digit 10 right of and 12 below it.
void PathName(Pt p, double dx, double dy, const char* letter, const char* index) {
    Labels(25, 0, 3, {{p.x, p.y, dx, dy, letter}});
    Labels(14, 0, 0, {{p.x, p.y, dx + 10, dy + 12, index}});
}

void RedMidpoints() {
    f.Dots(ThinPen(9), ColorBrush(9), {5}, FloatScaled{3});
    h.Dots({5}, FloatScaled{3});
}

// The arrowhead on a path from entry s towards entry c of a view: base at
// the share t, wings 4 off the path, tip 14 along it.
void ArrowHeadOnLine(const Drawing& v, int s, int c, double t, double k, bool tipA, int into) {
    v.Set(into, v.Stored(s).x + t * (v.Stored(c).x - v.Stored(s).x),
          v.Stored(s).y + t * (v.Stored(c).y - v.Stored(s).y));
    PointAlong(v, into + 1, into, -1 / k, 4, SmallerX);
    PointAlong(v, into + 2, into, -1 / k, 4, LargerX);
    PointAlong(v, into + 3, into, k, 14, !tipA);
    v.Path(ThinPen(0), {into + 1, into + 3, into + 2});
}

void Step0() {
    SetCaption("    14.21  Подвижные  точки");
    OriginX = 155;
    OriginY = 440;
    const double q = 1.75;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY;
    tz[0] = OriginY - 40 * q;
    tx[1] = tx[0] + 140 * q;
    ty[1] = ty[0] + 55 * q;
    tz[1] = ty[1] - 240 * q;
    tx[2] = tx[0] + 100 * q;
    ty[2] = ty[0] - 45 * q;
    tx[3] = tx[1] - 140 * q;
    tz[3] = tz[1] + 20 * q;
    Line(ThickLinkPen, h.At(0), f.At(0));
    Line(h.At(1), f.At(1));
    h.Line(GivenPen, 0, 2);   // s1'
    f.Line(1, 3);             // s2''
    h.Dots(PointPen, ColorBrush(14), {0, 1}, FloatScaled{3});
    f.Dots({0, 1}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{1, 8, -10, "B'"}, {0, -7, 4, "A'"}});
    f.Labels(20, 0, 3, {{1, -2, -26, "B''"}, {0, -25, 0, "A''"}});
    PathName(h.At(0), 90, -75, "s'", "1");
    PathName(f.At(1), -120, -14, "s''", "2");
    Text14_21Page1();
}

void Step1() {
    h.Line(GivenPen, 0, 1);
    f.Line(0, 1);
    h.Dots(PointPen, ColorBrush(14), {0, 1}, FloatScaled{3});
    f.Dots({0, 1}, FloatScaled{3});
    Text14_21Page2();
}

void Step2() {
    tx[5] = (tx[0] + tx[1]) / 2;
    ty[5] = (ty[0] + ty[1]) / 2;
    tz[5] = (tz[0] + tz[1]) / 2;
    RedMidpoints();
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{5, -14, 5, "M '"}});
    f.Labels(20, 0, 3, {{5, -35, -6, "M ''"}});
    Text14_21Page3();
}

void Step3() {
    FrontSlope0To1 = f.Slope(0, 1);
    h.Set(6, tx[5] + 100, ty[5]);
    PointAlong(f, 7, 5, -1 / FrontSlope0To1, 100, LargerX);
    h.Line(TealFrontalPen, 5, 6);
    f.Line(5, 7);
    RedMidpoints();
    RightAngleSign(CornersIntoTable(f, 5, -1 / FrontSlope0To1, false, FrontSlope0To1, true, 20, 13), 2 * ScaleY);
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{6, -4, -25, "f '"}});
    f.Labels(20, 0, 3, {{7, 8, -6, "f ''"}});
    Text14_21Page4();
}

void Step4() {
    PlanSlope0To1 = h.Slope(0, 1);
    f.Set(8, tx[5] + 100, tz[5]);
    PointAlong(h, 9, 5, -1 / PlanSlope0To1, 100, LargerX);
    f.Line(OliveLevelPen, 5, 8);
    h.Line(5, 9);
    RedMidpoints();
    RightAngleSign(CornersIntoTable(h, 5, -1 / PlanSlope0To1, false, PlanSlope0To1, true, 25, 13), 2 * ScaleY);
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{8, -4, -22, "h''"}});
    h.Labels(20, 0, 3, {{9, 8, -6, "h'"}});
}

Pt Two1() { return Dev(tx[11], ty[5]); }

void Step5() {
    PlanSlope0To2 = h.Slope(0, 2);
    h.Meet(10, 0, PlanSlope0To2, 5, -1 / PlanSlope0To1);   // 1'
    tx[11] = tx[0] + (ty[5] - ty[0]) / PlanSlope0To2;
    h.Line(OliveLevelPen, 5, 10);
    Line(TealFrontalPen, h.At(5), Two1());
    Line(GivenPen, Two1(), h.At(10));
    h.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(10), h.At(5), Two1()}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(16, 0, 0, {{10, 8, -10, "1'"}});
    Labels(16, 0, 0, {{Two1().x, Two1().y, -5, 4, "2'"}});
    Text14_21Page5();
}

void Step6() {
    Line(ThickLinkPen, h.At(10), Dev(tx[10], tz[5]));
    Dots(ThinPen(9), ColorBrush(9), {h.At(10), Dev(tx[10], tz[5])}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(16, 0, 0, {{Dev(tx[10], tz[5]).x, Dev(tx[10], tz[5]).y, 7, 3, "1''"}});
}

void Step7() {
    tz[11] = tz[5] - (tx[11] - tx[5]) / FrontSlope0To1;
    Line(ThickLinkPen, Two1(), Dev(tx[11], tz[11]));
    Line(TealFrontalPen, f.At(5), Dev(tx[11], tz[11]));
    Dots(ThinPen(9), ColorBrush(9), {Dev(tx[11], tz[11]), f.At(5), Two1()}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(16, 0, 0, {{Dev(tx[11], tz[11]).x, Dev(tx[11], tz[11]).y, -18, -10, "2''"}});
}

void Step8() { Line(ThickPen(9), Dev(tx[11], tz[11]), Dev(tx[10], tz[5])); }

void Step9() {
    FrontSlope5To11 = (tz[11] - tz[5]) / (tx[11] - tx[10]);
    FrontSlope3To1 = (tz[3] - tz[1]) / (tx[3] - tx[1]);
    f.Meet(12, 11, FrontSlope5To11, 1, FrontSlope3To1);   // C''
    f.Dots(PointPen, ColorBrush(14), {12}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{12, 0, -23, "C''"}});
}

void Step10() {
    ty[12] = ty[0] + (tx[12] - tx[0]) * PlanSlope0To2;   // C'
    Line(ThickLinkPen, f.At(12), h.At(12));
    Select(PointPen);
    f.Dots({12}, FloatScaled{3});
    h.Dots({12}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{12, -22, -16, "C'"}});
}

void Step11() {
    f.Line(GivenPen, 12, 0);
    h.Line(12, 1);
    Select(PointPen);
    f.Dots({12}, FloatScaled{3});
    h.Dots({12, 1}, FloatScaled{3});
    f.Dots({0}, FloatScaled{3});
}

void Step12() {
    PlanSlope1To12 = h.Slope(1, 12);
    FrontSlope0To12 = f.Slope(0, 12);
    ArrowHeadOnLine(h, 0, 12, 0.45, PlanSlope0To2, false, 30);
    ArrowHeadOnLine(h, 1, 12, 0.65, PlanSlope1To12, true, 35);
    ArrowHeadOnLine(f, 0, 12, 0.45, FrontSlope0To12, false, 40);
    ArrowHeadOnLine(f, 1, 12, 0.35, FrontSlope3To1, true, 45);
    SelectTextColour(BlackText);
    PathName(f.At(0), -14, -75, "s''", "1");
    PathName(h.At(38), -15, -34, "s'", "2");
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3,  Step4,  Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};

}  // namespace

void Text14_21Page1() { PrintPage(Page1); }
void Text14_21Page2() { PrintPage(Page2); }
void Text14_21Page3() { PrintPage(Page3); }
void Text14_21Page4() { PrintPage(Page4); }
void Text14_21Page5() { PrintPage(Page5); }

void Illustration14_21() { RunStep(Steps); }
