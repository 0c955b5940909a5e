// Illustration 14.18: the cone of revolution from its outline generators.
// A sphere inscribed in the cone touches a' and c' in the horizontal view
// (its centre O' on the bisector of their angle, b' = K'O') and b'' in the
// frontal one (O'' lies R above b''); the second tangent from K'' to its
// frontal outline is d'', and the tangency points on the sphere's great
// circles give d', c'' and a''.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;              // R, the inscribed sphere
double LeaderLength;   // R plus 35, the radius's leader
double PlanSlope0To2;
double PlanSlope0To3;
double PlanSlope0To10;
double FrontC;         // c'' (SecondView)
double FrontA;         // a'' (SecondView)

// tx, ty: the horizontal view; tx, tz: the frontal view.
const Drawing h(DesignUnits);
const Drawing f(DesignUnits, tx, tz);

constexpr Pen DarkBlueLinePen = ThickPen(4);  // the lines of the cone
constexpr Pen OutlinePen = ThickPen(6);  // the sphere's outlines

const RunLine Page1Runs[] = {
    {445, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти недостающие проекции пря-", BlackText}}},
    {450, 30, BlackText, {{RunFont::Body, "мых"}, {RunFont::Italic, " a,  b,  c", GivenBlue},
                          {RunFont::Body, " и проекции прямой"}, {RunFont::Italic, " d", GivenBlue},
                          {RunFont::Body, ",  если"}}},
    {450, 50, BlackText, {{RunFont::Body, "это очерковые образующие  конуса враще-"}}},
    {450, 70, BlackText, {{RunFont::Body, "ния,  причём"}, {RunFont::Italic, " d", GivenBlue},
                          {RunFont::Body, " - верхняя  из  них."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(445, 95),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.18", Page1);

const RunLine Page2Runs[] = {
    {470, 105, BlackText, {{RunFont::Body, "В построении используем произвольную"}}},
    {450, 125, BlackText, {{RunFont::Body, "сферу, вписанную в искомый конус."}}},
    {470, 145, BlackText, {{RunFont::Body, "За горизонтальную проекцию  её центра"}}},
    {450, 165, BlackText, {{RunFont::Body, "можно взять любую точку биссектрисы уг-"}}},
    {450, 185, BlackText, {{RunFont::Body, "ла между"}, {RunFont::Italic2, " a'"}, {RunFont::Body, " и"},
                           {RunFont::Italic2, " c'"}, {RunFont::Body, " (т.к. это горизонтальные"}}},
    {450, 205, BlackText, {{RunFont::Body, "очерковые  образующие  конуса)."}}},
    {470, 225, BlackText, {{RunFont::Body, "Так как прямая"}, {RunFont::Italic2, " b"},
                           {RunFont::Body, " - горизонталь,  её го-"}}},
    {450, 245, BlackText, {{RunFont::Body, "ризонтальная проекция,  как проекция ни-"}}},
    {451, 265, BlackText, {{RunFont::Body, "жней  образующей  конуса,  является бис-"}}},
    {450, 285, BlackText, {{RunFont::Body, "сектрисой  указанного  угла."}}},
    {470, 305, BlackText, {{RunFont::Body, "Верхнюю  очерковую  образующую  ко-"}}},
    {450, 325, BlackText, {{RunFont::Body, "нуса"}, {RunFont::Italic2, ", d (d', d'') ,"},
                           {RunFont::Body, " строим,  определив ради-"}}},
    {450, 345, BlackText, {{RunFont::Body, "ус  вписанной  сферы."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.18", Page2);

// A point on the circle of radius r about entry c of a view, at angle a
// (degrees, a positive sine pointing down the screen).
Pt AtAngle(const Drawing& v, int c, double r, double a) {
    const double t = Radians(a);
    return {v.Stored(c).x + r * std::cos(t), v.Stored(c).y + r * std::sin(t)};
}

// The radius leader from the circle at the angle a (degrees) with its arrow
// head on the circle, its shelf 20 units long, and the circle itself; the
// leader's ends go to entries near and far of the view.
void RadiusAndOutline(const Drawing& v, int near, int far, double a) {
    v.Set(near, AtAngle(v, 10, R, a));
    v.Set(far, AtAngle(v, 10, LeaderLength, a));
    const Pt shelf = Dev(v.Stored(far).x + 20, v.Stored(far).y);
    Path(ThinPen(0), {v.At(near), v.At(far), shelf});
    Select(ColorBrush(0));
    DrawArrowHead(v.X(near), v.Y(near), std::tan(Radians(a)), 9 * Sy(), 1, 2);
    Select(OutlinePen);
    EllipseOutline({v.X(10), v.Y(10)}, R * Sy());
}

// The dash-dot centre line through the centre of a view: half-length R + 5
// to either side, taken across.
void CentreLineThrough(const Drawing& v) {
    const double y = v.Y(10);
    Line(CentreLine, {Sx(v.Stored(10).x) - Sx(R) - Sx(5), y},
         {Sx(v.Stored(10).x) + Sx(R) + Sx(5), y});
}

void Step0() {
    SetCaption("    14.18   Построить  конус  по  образующим");
    OriginY = 230;
    const double u = 2.5;    // design units per unit of the construction
    tx[0] = 40;
    tz[0] = OriginY;
    ty[0] = OriginY + 120 * u;
    tx[1] = tx[0] + 150 * u;
    tx[2] = tx[1] - 35 * u;
    ty[2] = ty[0] - 25 * u;
    tx[3] = tx[1] - 20 * u;
    ty[3] = ty[0] - 105 * u;
    Line(DarkBlueLinePen, f.At(0), Dev(tx[1], tz[0]));   // b''
    h.Line(0, 2);                                // c'
    h.Line(0, 3);                                // a'
    Line(ThinLink, f.At(0), h.At(0));
    f.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    h.Dots({0}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(22, 0, 3, {{Sx(tx[1]), f.Y(0), -20, -22, "b''"}});
    h.Labels(22, 0, 3, {{2, -20, 5, "c'"}, {3, -25, -13, "a'"}});
    Text14_18Page1();
}

void Step1() {
    PlanSlope0To2 = h.Slope(0, 2);
    PlanSlope0To3 = h.Slope(0, 3);
    h.Set(5, IntersectLineCircle(tx[0], ty[0], 220, tx[0], ty[0], PlanSlope0To2).b);
    h.Set(6, IntersectLineCircle(tx[0], ty[0], 220, tx[0], ty[0], PlanSlope0To3).b);
    h.Set(7, (tx[0] + tx[5]) / 2, (ty[0] + ty[5]) / 2);
    h.Set(8, (tx[0] + tx[6]) / 2, (ty[0] + ty[6]) / 2);
    h.Dots(PointPen, ColorBrush(14), {5, 6}, FloatScaled{3});
    Select(TickPen);
    Tick(h.At(7), -8, -4, 8, 4);
    Tick(h.At(8), -8, -4, 8, 4);
    h.Labels(16, 0, 0, {{5, -2, 5, "1'"}, {6, -20, -12, "2'"}});
    Text14_18Page2();
}

void Step2() {
    h.Meet(10, 5, -1 / PlanSlope0To2, 6, -1 / PlanSlope0To3);   // O'
    RightAngleSign(CornersIntoTable(h, 5, PlanSlope0To2, true, -1 / PlanSlope0To2, true, 60, 11), 2 * ScaleY);
    RightAngleSign(CornersIntoTable(h, 6, PlanSlope0To3, true, -1 / PlanSlope0To3, false, 64, 11), 2 * ScaleY);
    h.Line(ThinPen(9), 5, 10);
    h.Line(6, 10);
    h.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3});
    h.Dots(PointPen, ColorBrush(14), {5, 6}, FloatScaled{3});
}

void Step3() {
    PlanSlope0To10 = h.Slope(0, 10);
    ty[1] = ty[0] + (tx[1] - tx[0]) * PlanSlope0To10;
    h.Line(DarkBlueLinePen, 0, 1);   // b'
    h.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    h.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3});
    h.Labels(22, 0, 3, {{1, -20, 12, "b'"}});
}

void Step4() {
    R = std::hypot(tx[10] - tx[5], ty[10] - ty[5]);   // R
    LeaderLength = R + 35;
    RadiusAndOutline(h, 68, 69, 18);
    h.Dots(PointPen, ColorBrush(14), {5, 6}, FloatScaled{3});
    LabelsIn(RedText, 19, 0, 3, {{h.X(10), h.Y(10), -20, 8, "O '"}});
    SelectTextColour(BlackText);
    h.Labels(19, 0, 3, {{69, 5, -20, "R"}});
}

void Step5() {
    tz[10] = tz[0] - R;   // O''
    Line(ThinLink, h.At(10), f.At(10));
    h.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3});
    f.Dots({10}, FloatScaled{3});
    const Pt p3 = Dev(tx[10], tz[0]);   // 3'', where b'' touches the outline
    Dots(PointPen, ColorBrush(14), {p3}, FloatScaled{3});
    LabelsIn(RedText, 19, 0, 3, {{f.X(10), f.Y(10), -22, 5, "O''"}});
    SelectTextColour(BlackText);
    Labels(16, 0, 0, {{p3.x, p3.y, -17, 4, "3''"}});
}

void Step6() {
    RadiusAndOutline(f, 70, 71, 25);
    Dots(PointPen, ColorBrush(14), {Dev(tx[10], tz[0])}, FloatScaled{3});
    f.Labels(19, 0, 3, {{71, 5, -20, "R"}});
}

void Step7() {
    f.Set(12, EllipseTangentsFromPoint(tx[10], tz[10], R, R, tx[0], tz[0]).b);   // 4'': the tangent point with the smaller x
    tx[13] = 2 * tx[12] - tx[0];
    tz[13] = 2 * tz[12] - tz[0];
    ty[13] = 2 * ty[10] - ty[0];
    f.Line(DarkBlueLinePen, 0, 13);   // d''
    f.Dots(PointPen, ColorBrush(14), {0, 12}, FloatScaled{3});
    f.Labels(22, 0, 3, {{13, -20, 10, "d''"}});
    f.Labels(16, 0, 0, {{12, -10, -21, "4''"}});
    f.Labels(19, 0, 3, {{0, -10, -22, "K''"}});
    h.Labels(19, 0, 3, {{0, -10, 5, "K'"}});
}

void Step8() {
    const Pt p4 = Dev(tx[12], ty[10]);   // 4'
    Line(ThinLink, f.At(12), p4);
    CentreLineThrough(h);
    Dots(PointPen, ColorBrush(14), {p4, f.At(12)}, FloatScaled{3});
    h.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3});
    Labels(16, 0, 0, {{p4.x, p4.y, -14, -20, "4'"}});
}

void Step9() {
    h.Line(DarkBlueLinePen, 0, 13);   // d'
    h.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    Dots({Dev(tx[12], ty[10])}, FloatScaled{3});
    h.Labels(22, 0, 3, {{13, -20, -15, "d'"}});
}

// c'' (a'') through K'' and 1'' (2''), which lie on the horizontal great
// circle through O''; its far end at the x of the given end of c' (a').
void SecondView(int end, int touch, double& slope, const char* line, const char* point, double pdx,
                double pdy) {
    const Pt t = Dev(tx[touch], tz[10]);
    slope = (tz[10] - tz[0]) / (tx[touch] - tx[0]);
    tz[end] = tz[0] + (tx[end] - tx[0]) * slope;
    f.Line(DarkBlueLinePen, 0, end);
    if (end == 2) CentreLineThrough(f);
    Line(ThinLink, h.At(touch), t);
    h.Dots(PointPen, ColorBrush(14), {touch}, FloatScaled{3});
    Dots({t}, FloatScaled{3});
    f.Dots({0}, FloatScaled{3});
    f.Labels(22, 0, 3, {{end, 5, -15, line}});
    Labels(16, 0, 0, {{t.x, t.y, pdx, pdy, point}});
}

void Step10() { SecondView(2, 5, FrontC, "c''", "1''", 6, 3); }
void Step11() { SecondView(3, 6, FrontA, "a''", "2''", -12, -20); }

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5,
                             Step6, Step7, Step8, Step9, Step10, Step11};

}  // namespace

const double& SphereRadius14_18 = R;

void Text14_18Page1() { PrintPage(Page1); }
void Text14_18Page2() { PrintPage(Page2); }

void Illustration14_18() { RunStep(Steps); }
