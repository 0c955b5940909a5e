// Illustration 14.18: the cone of revolution from its outline generators.
// A sphere inscribed in the cone touches a' and c' in the horizontal view
// (its centre O' on the bisector of their angle, b' = K'O') and b'' in the
// frontal one (O'' lies R above b''); the second tangent from K'' to its
// frontal outline is d'', and the tangency points on the sphere's great
// circles give d', c'' and a''.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace cone14_18 {
PointTable<PointCount> P;
}  // namespace cone14_18
using namespace cone14_18;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 230;

double R;             // R, the inscribed sphere
double LeaderLength;  // R plus 35, the radius's leader
double PlanSlopeC;    // c'
double PlanSlopeA;    // a'
double PlanSlopeB;    // b' = K'O'
double FrontSlopeC;   // c'' (SecondView)
double FrontSlopeA;   // a'' (SecondView)

// X, Y: the horizontal view; X, Z: the frontal view.

const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);

constexpr Pen DarkBlueLinePen = ThickPen(DarkBlue);  // the lines of the cone
constexpr Pen OutlinePen = ThickPen(Teal);           // the sphere's outlines

// clang-format off
const SetLine Page1Runs[] = {
    {445, 445, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти недостающие проекции пря-", 0, BlackText)}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "мых"}, WithinBlanks(RunFont::Italic, " a,  b,  c", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и проекции прямой"),
                               WithinBlanks(RunFont::Italic, " d", 0, GivenBlue), {RunFont::Body, 1, ",  если"}}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "это очерковые образующие  конуса враще-"}}},
    {450, 450, 70, BlackText, {{RunFont::Body, 0, "ния,  причём"}, WithinBlanks(RunFont::Italic, " d", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " – верхняя  из  них.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(445, 95),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.18", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 470, 105, BlackText, {{RunFont::Body, 0, "В построении используем произвольную"}}},
    {450, 450, 125, BlackText, {{RunFont::Body, 0, "сферу, вписанную в искомый конус."}}},
    {470, 470, 145, BlackText, {{RunFont::Body, 0, "За горизонтальную проекцию  её центра"}}},
    {450, 450, 165, BlackText, {{RunFont::Body, 0, "можно взять любую точку биссектрисы уг-"}}},
    {450, 450, 185, BlackText, {{RunFont::Body, 0, "ла между"}, WithinBlanks(RunFont::Italic2, " a'"),
                                WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic2, " c'"),
                                WithinBlanks(RunFont::Body, " (т.к. это горизонтальные")}},
    {450, 450, 205, BlackText, {{RunFont::Body, 0, "очерковые  образующие  конуса)."}}},
    {470, 470, 225, BlackText, {{RunFont::Body, 0, "Так как прямая"}, WithinBlanks(RunFont::Italic2, " b"),
                                WithinBlanks(RunFont::Body, " – горизонталь,  её го-")}},
    {450, 450, 245, BlackText, {{RunFont::Body, 0, "ризонтальная проекция,  как проекция ни-"}}},
    {451, 451, 265, BlackText, {{RunFont::Body, 0, "жней  образующей  конуса,  является бис-"}}},
    {450, 450, 285, BlackText, {{RunFont::Body, 0, "сектрисой  указанного  угла."}}},
    {470, 470, 305, BlackText, {{RunFont::Body, 0, "Верхнюю  очерковую  образующую  ко-"}}},
    {450, 450, 325, BlackText, {{RunFont::Body, 0, "нуса"}, {RunFont::Italic2, 1, ", d (d', d''),"},
                                WithinBlanks(RunFont::Body, " строим,  определив ради-")}},
    {450, 450, 345, BlackText, {{RunFont::Body, 0, "ус  вписанной  сферы."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.18", Page2);

// A point on the circle of radius r about entry c of a view, at angle a
// (degrees, a positive sine pointing down the screen).
Pt AtAngle(const View& v, int c, double r, double a) {
    const double t = Radians(a);
    return {v.Stored(c).x + r * std::cos(t), v.Stored(c).y + r * std::sin(t)};
}

// The radius leader from the circle at the angle a (degrees) with its arrow
// head on the circle, its shelf 20 units long, and the circle itself; the
// leader's ends go to entries near and far of the view.
void RadiusAndOutline(const View& v, int near, int far, double a) {
    v.Set(near, AtAngle(v, O, R, a));
    v.Set(far, AtAngle(v, O, LeaderLength, a));
    const Pt shelf = {v.Stored(far).x + 20, v.Stored(far).y};
    v.Path(ThinPen(Black), {v.Stored(near), v.Stored(far), shelf});
    Select(ColorBrush(Black));
    v.ArrowHead(v.Stored(near), std::tan(Radians(a)), 9, 1, 2);
    Select(OutlinePen);
    v.EllipseOutline(v.Stored(O), R);
}

// The dash-dot centre line through the centre of a view: half-length R + 5
// to either side, taken across.
void CentreLineThrough(const View& v) {
    Select(CentreLine);
    v.Tick(O, -(R + 5), 0, R + 5, 0);
}

void Given() {
    SetCaption("    14.18   Построить  конус  по  образующим");
    const double u = 2.5;  // design units per unit of the construction
    P[K].x = 40;
    P[K].z = GroundY;
    P[K].y = GroundY + 120 * u;
    P[BEnd].x = P[K].x + 150 * u;
    P[CEnd].x = P[BEnd].x - 35 * u;
    P[CEnd].y = P[K].y - 25 * u;
    P[AEnd].x = P[BEnd].x - 20 * u;
    P[AEnd].y = P[K].y - 105 * u;
    f.Line(DarkBlueLinePen, f.Stored(K), Pt{P[BEnd].x, P[K].z});  // b''
    h.Line(K, CEnd);                                              // c'
    h.Line(K, AEnd);                                              // a'
    TwoViewLink(ThinLink, f, h, K);
    f.Dots(PointPen, ColorBrush(White), {K});
    h.Dots({K});
    SelectTextColour(BlackText);
    f.Labels(22, Times, Italic, {{Pt{P[BEnd].x, P[K].z}, -20, -22, "b''"}});
    h.Labels(22, Times, Italic, {{CEnd, -20, 5, "c'"}, {AEnd, -25, -13, "a'"}});
    Text14_18Page1();
}

void PointsOneTwo() {
    PlanSlopeC = h.Slope(K, CEnd);
    PlanSlopeA = h.Slope(K, AEnd);
    h.Set(One, PointAlong({P[K].x, P[K].y}, PlanSlopeC, 220, LargerX));
    h.Set(Two, PointAlong({P[K].x, P[K].y}, PlanSlopeA, 220, LargerX));
    h.Set(TickKOne, (P[K].x + P[One].x) / 2, (P[K].y + P[One].y) / 2);
    h.Set(TickKTwo, (P[K].x + P[Two].x) / 2, (P[K].y + P[Two].y) / 2);
    h.Dots(PointPen, ColorBrush(White), {One, Two});
    Select(TickPen);
    h.Tick(TickKOne, -8, -4, 8, 4);
    h.Tick(TickKTwo, -8, -4, 8, 4);
    h.Labels(16, Times, Regular, {{One, -2, 5, "1'"}, {Two, -20, -12, "2'"}});
    Text14_18Page2();
}

void CentrePlan() {
    h.Meet(O, One, -1 / PlanSlopeC, Two, -1 / PlanSlopeA);  // O'
    h.RightAngleSign(CornersIntoTable(h, One, {PlanSlopeC, SmallerX}, {-1 / PlanSlopeC, SmallerX}, SignAtOne, 11), 2);
    h.RightAngleSign(CornersIntoTable(h, Two, {PlanSlopeA, SmallerX}, {-1 / PlanSlopeA, LargerX}, SignAtTwo, 11), 2);
    h.Line(ThinPen(Red), One, O);
    h.Line(Two, O);
    h.Dots(ThinPen(Red), ColorBrush(White), {O});
    h.Dots(PointPen, ColorBrush(White), {One, Two});
}

void PlanOfB() {
    PlanSlopeB = h.Slope(K, O);
    PointAtX(h, BEnd, K, PlanSlopeB, P[BEnd].x);
    h.Line(DarkBlueLinePen, K, BEnd);  // b'
    h.Dots(PointPen, ColorBrush(White), {K});
    h.Dots(ThinPen(Red), ColorBrush(White), {O});
    h.Labels(22, Times, Italic, {{BEnd, -20, 12, "b'"}});
}

void RadiusPlan() {
    R = std::hypot(P[O].x - P[One].x, P[O].y - P[One].y);  // R
    LeaderLength = R + 35;
    RadiusAndOutline(h, RPlanArrowTip, RPlanLeaderEnd, 18);
    h.Dots(PointPen, ColorBrush(White), {One, Two});
    SelectTextColour(RedText);
    h.Labels(19, Times, Italic, {{O, -20, 8, "O'"}});
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic, {{RPlanLeaderEnd, 5, -20, "R"}});
}

void CentreFront() {
    P[O].z = P[K].z - R;  // O''
    TwoViewLink(ThinLink, h, f, O);
    h.Dots(ThinPen(Red), ColorBrush(White), {O});
    f.Dots({O});
    const Pt p3 = {P[O].x, P[K].z};  // 3'', where b'' touches the outline
    f.Dots(PointPen, ColorBrush(White), {p3});
    SelectTextColour(RedText);
    f.Labels(19, Times, Italic, {{O, -22, 5, "O''"}});
    SelectTextColour(BlackText);
    f.Labels(16, Times, Regular, {{p3, -17, 4, "3''"}});
}

void RadiusFront() {
    RadiusAndOutline(f, RFrontArrowTip, RFrontLeaderEnd, 25);
    f.Dots(PointPen, ColorBrush(White), {Pt{P[O].x, P[K].z}});
    f.Labels(19, Times, Italic, {{RFrontLeaderEnd, 5, -20, "R"}});
}

void GeneratorDFront() {
    f.Set(
        Four,
        EllipseTangentsFromPoint(P[O].x, P[O].z, R, R, P[K].x, P[K].z).b);  // 4'': the tangent point with the smaller x
    P[DEnd].x = 2 * P[Four].x - P[K].x;
    P[DEnd].z = 2 * P[Four].z - P[K].z;
    P[DEnd].y = 2 * P[O].y - P[K].y;
    f.Line(DarkBlueLinePen, K, DEnd);  // d''
    f.Dots(PointPen, ColorBrush(White), {K, Four});
    f.Labels(22, Times, Italic, {{DEnd, -20, 10, "d''"}});
    f.Labels(16, Times, Regular, {{Four, -10, -21, "4''"}});
    f.Labels(19, Times, Italic, {{K, -10, -22, "K''"}});
    h.Labels(19, Times, Italic, {{K, -10, 5, "K'"}});
}

void PointFourPlan() {
    const Pt p4 = {P[Four].x, P[O].y};  // 4'
    f.Line(ThinLink, f.Stored(Four), p4);
    CentreLineThrough(h);
    f.Dots(PointPen, ColorBrush(White), {p4, f.Stored(Four)});
    h.Dots(ThinPen(Red), ColorBrush(White), {O});
    h.Labels(16, Times, Regular, {{p4, -14, -20, "4'"}});
}

void GeneratorDPlan() {
    h.Line(DarkBlueLinePen, K, DEnd);  // d'
    h.Dots(PointPen, ColorBrush(White), {K});
    h.Dots({Pt{P[Four].x, P[O].y}});
    h.Labels(22, Times, Italic, {{DEnd, -20, -15, "d'"}});
}

// c'' (a'') through K'' and 1'' (2''), which lie on the horizontal great
// circle through O''; its far end at the x of the given end of c' (a').
void SecondView(int end, int touch, double& slope, const char* line, const PointLabel& point) {
    const Pt t = {P[touch].x, P[O].z};
    slope = (P[O].z - P[K].z) / (P[touch].x - P[K].x);
    PointAtX(f, end, K, slope, P[end].x);
    f.Line(DarkBlueLinePen, K, end);
    if (end == CEnd) CentreLineThrough(f);
    h.Line(ThinLink, h.Stored(touch), t);
    h.Dots(PointPen, ColorBrush(White), {touch});
    f.Dots({t});
    f.Dots({K});
    f.Labels(22, Times, Italic, {{end, 5, -15, line}});
    f.Labels(16, Times, Regular, {{t, point.dx, point.dy, point.text}});
}

void FrontOfC() { SecondView(CEnd, One, FrontSlopeC, "c''", {6, 3, "1''"}); }
void FrontOfA() { SecondView(AEnd, Two, FrontSlopeA, "a''", {-12, -20, "2''"}); }

// clang-format off
const StepRoutine Steps[] = {Given, PointsOneTwo, CentrePlan, PlanOfB, RadiusPlan, CentreFront,
                             RadiusFront, GeneratorDFront, PointFourPlan, GeneratorDPlan, FrontOfC, FrontOfA};
// clang-format on

}  // namespace

cone14_18::Findings cone14_18::Found() { return {R}; }

void Text14_18Page1() { PrintPage(Page1); }
void Text14_18Page2() { PrintPage(Page2); }

void Illustration14_18() { RunStep(Steps); }
