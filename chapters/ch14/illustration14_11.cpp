// Problem 14.11: the sphere tangent to the plane Σ(a, h) whose top point
// is M.  It touches the level plane Γ through M at M, so its centre O lies
// on the vertical through M and in the bisector plane of the dihedral angle
// of Σ and Γ.  A new frontal plane (X1 perpendicular to h') makes Σ
// projecting: Σ and Γ show as lines meeting in k, the bisector as a line,
// and O where it meets the perpendicular to Γ at M.  Design units: an
// entry keeps x in X, the horizontal view's y in Y, the frontal view's in
// Z; the auxiliary view's points are (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

double SphereRadius;      // |ŌM̄|, the sphere's radius
double HeightO;           // Ō from X1: O's height above h
double PlanSlopeA;        // a' (h' is perpendicular to it, X1 parallel)
double NewSlopeSigma;     // Σ̄, projecting in the new view
double NewSlopeBisector;  // the bisector of Σ̄ and Γ̄

constexpr int StepCount = 11;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {471, 471, 20, BlackText, {{RunFont::Body, 0, "Построить сферу, касательную плос-"}}},
    {405, 405, 40, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::SymbolOn, " S (", -1, GivenBlue),
                               {RunFont::Italic, 1, "a, h", -0.5, GivenBlue},
                               {RunFont::SymbolOn, 1, ")", -1, GivenBlue}, {RunFont::Body, 1, ", если"},
                               WithinBlanks(RunFont::Italic, " M", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " — верхняя точка сферы.")}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 65),
                               .flowFonts = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.11", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {415, 415, 70, BlackText, {{RunFont::Body, 0, "Центр сферы лежит в биссекторной плос-"}}},
    {405, 405, 90, BlackText, {{RunFont::Body, 0, "кости угла между плоскостью"},
                               WithinBlanks(RunFont::SymbolOn, " S", -1), WithinBlanks(RunFont::Body, " и")}},
    {405, 405, 110, BlackText, {{RunFont::Body, 0, "плоскостью"}, WithinBlanks(RunFont::SymbolOn, " G", -1),
                                {RunFont::Body, 0.5, ", касающейся сферы в точке"},
                                WithinBlanks(RunFont::Italic, " M.")}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Page2Runs,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.11", Page2);

const TextLine Page3Number[] = {{405, 140, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {428, 428, 140, BlackText, {{RunFont::Body, 0, "Переведём плоскость"}, WithinBlanks(RunFont::SymbolOn, " S", -1),
                                WithinBlanks(RunFont::Body, " в проецирую-")}},
    {428, 428, 160, BlackText, {{RunFont::Body, 0, "щее положение, а плоскость"},
                                WithinBlanks(RunFont::SymbolOn, " G", -1), WithinBlanks(RunFont::Body, " — в поло-")}},
    {428, 428, 180, BlackText, {{RunFont::Body, 0, "жение плоскости уровня."}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.11", Page3);

const TextLine Page4Number[] = {{405, 200, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {428, 428, 200, BlackText, {{RunFont::Body, 0, "Найдя линию пересечения"}, WithinBlanks(RunFont::Italic, " k ="),
                                WithinBlanks(RunFont::SymbolOn, " S З G", -1)}},
    {428, 428, 220, BlackText, {{RunFont::Body, 0, "(прямая"}, WithinBlanks(RunFont::Italic, " k"),
                                WithinBlanks(RunFont::Body, " — проецирующая), про-")}},
    {428, 428, 240, BlackText, {{RunFont::Body, 0, "ведём биссекторную плоскость двугран-"}}},
    {428, 428, 260, BlackText, {{RunFont::Body, 0, "ного угла между"}, WithinBlanks(RunFont::SymbolOn, " S", -1),
                                WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::SymbolOn, " G", -1),
                                {RunFont::Body, 2, "."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page4Runs,
                               .setLines = Page4Lines};
MORLIN_PAGE("14.11", Page4);

const TextLine Page5Number[] = {{405, 280, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {428, 428, 280, BlackText, {{RunFont::Body, 0, "Восставив перпендикуляр к плоскости"},
                                WithinBlanks(RunFont::SymbolOn, " G", -1)}},
    {428, 428, 300, BlackText, {{RunFont::Body, 0, "в точке"}, WithinBlanks(RunFont::Italic, " M"),
                                {RunFont::Body, 0.5, ", найдём центр сферы в точке"}}},
    {428, 428, 320, BlackText, {{RunFont::Body, 0, "его пересечения с биссекторной плос-"}}},
    {428, 428, 340, BlackText, {{RunFont::Body, 0, "костью, а также радиус сферы."}}},
};
// clang-format on
constexpr RunFonts Page5Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page5Runs,
                               .setLines = Page5Lines};
MORLIN_PAGE("14.11", Page5);

// ---------------------------------------------------------------- drawing
// a (LineAStart-Two in front, LineAPlanStart-Two in plan) with its points 1
// and 2 (h passes through 1, h'' at its height), the ends of h', M; in the
// new view 1̄ (X1 runs through it) and the ends of X1, the feet and new
// views of M and 2, the ends of Σ̄ and Γ̄, k̄'' where they meet, the points
// that build the bisector and its end, the sphere's point of contact with
// Σ̄, Ō and its foot; the anchors of the planes' leaders, the tick on Ō's height.
// clang-format off
enum : int { LineAStart, Two, One, LineAPlanStart, HStart, HEnd, M, OneNew, X1Start, X1End, MFoot, MNew, TwoFoot,
             TwoNew, SigmaStart, SigmaEnd, GammaEnd, GammaStart, K, OnGamma, OnSigma, BisectorEnd, Touch, O,
             OFoot, SigmaLeader, GammaLeader, TickHeightO, PointCount };
// clang-format on
PointTable<PointCount> P;

const View h(DesignUnits, P, Projection::Plan);   // horizontal and auxiliary views
const View f(DesignUnits, P, Projection::Front);  // frontal view

constexpr double AxisY = 215;  // the axis X of the two given views

double HPrimeY(double x) { return P[One].y - (x - P[One].x) / PlanSlopeA; }
// The foot on X1 of the link from p, and the point beyond it at distance d.
void ToAuxiliary(int foot, int into, Pt p, double d) {
    h.Set(foot, Meet(p, -1 / PlanSlopeA, h.Stored(OneNew), PlanSlopeA));
    h.Set(into, PointAlong(h.Stored(foot), -1 / PlanSlopeA, d, LargerX));
}
// A plane's name with its primes and bar, with a leader from entry `from`
// of the new view.
void NameOfPlaneWithLeader(int from, double leadDy, double nameDy, const char* letter) {
    const Pt start = h.Stored(from);
    h.Path(ThinPen(Black), {start, Pt{start.x + 80, start.y + leadDy}, Pt{start.x + 105, start.y + leadDy}});
    h.LabelBar(from, 85, 105, nameDy);
    h.Labels(20, Symbol, Regular, {{from, 85, nameDy, letter}});
    h.Labels(20, Times, Regular, {{from, 97, nameDy, "''"}});
}

void Given() {
    SetCaption("    14.11  Сфера,  касательная  заданной  плоскости");
    P[LineAStart].x = 100;
    P[LineAStart].z = AxisY - 10;
    P[Two].x = P[LineAStart].x + 110;
    P[Two].y = AxisY + 10;
    P[Two].z = P[LineAStart].z - 100;
    P[One].x = 0.7 * P[LineAStart].x + 0.3 * P[Two].x;
    P[One].y = AxisY + 70;
    P[One].z = 0.7 * P[LineAStart].z + 0.3 * P[Two].z;
    P[LineAPlanStart].x = -0.2 * P[Two].x + 1.2 * P[One].x;
    P[LineAPlanStart].y = -0.2 * P[Two].y + 1.2 * P[One].y;
    PlanSlopeA = h.Slope(One, Two);
    P[HStart].x = P[LineAPlanStart].x - 15;
    P[HStart].y = HPrimeY(P[HStart].x);
    P[HEnd].x = P[Two].x - 50;
    P[HEnd].y = HPrimeY(P[HEnd].x);
    P[M].x = P[LineAStart].x + 20;
    P[M].y = P[HEnd].y - 5;
    P[M].z = P[Two].z - 65;
    Select(ThickPen(DarkBlue));
    f.Line(LineAStart, Two);
    f.Line(Pt{P[LineAStart].x, P[One].z}, Pt{P[Two].x, P[One].z});
    h.Line(LineAPlanStart, Two);
    h.Line(HStart, HEnd);
    Select(ThinPen(DarkGreen));
    TwoViewLink(f, h, M);
    TwoViewLink(f, h, One);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    f.Dot(One);
    h.Dot(One);
    f.Dot(M);
    h.Dot(M);
    SelectTextColour(BlackText);
    // One font for the six names, in the order they are written.
    LabelFont(20, Times, Italic);
    f.Label(f.Stored(One), 20, -50, "a''");
    h.Label(h.Stored(Two), -31, -7, "a'");
    f.Label(Pt{P[Two].x - 30, P[One].z - 20}, 0, 0, "h''");
    h.Label(h.Stored(HEnd), 0, -25, "h'");
    f.Label(f.Stored(M), -10, -25, "M''");
    h.Label(h.Stored(M), -25, 4, "M'");
    ReleaseFont();
    f.Labels(16, Times, Regular, {{One, -6, -21, "1''"}});
    h.Labels(16, Times, Regular, {{One, -6, 6, "1'"}});
    Text14_11Page1();
}

// X1 perpendicular to h', through 1̄ on h' extended.
void NewAxisX1() {
    h.Set(OneNew, -2.2 * P[One].x + 3.2 * P[HEnd].x, -2.2 * P[One].y + 3.2 * P[HEnd].y);
    const Crossings x1StartAndEnd = PointsAlong(h.Stored(OneNew), PlanSlopeA, 130);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Line(ThinPen(DarkGreen), HEnd, OneNew);
    Select(ThinPen(Black));
    f.Line(Pt{P[LineAStart].x - 80, P[One].z}, Pt{P[LineAStart].x, P[One].z});
    f.Line(Pt{P[Two].x, P[One].z}, Pt{P[Two].x + 80, P[One].z});
    h.Line(X1Start, X1End);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {OneNew});
    f.Labels(20, Times, Regular, {FreeLabel{Pt{P[LineAStart].x - 70, P[One].z - 21}, 0, 0, "X"}});
    // X1's name turned along it.
    h.TurnedLabel(20, Times, Regular, 400, h.Stored(X1Start), -10, -30, "X");
    h.TurnedLabel(14, Times, Regular, 450, h.Stored(X1Start), 8, -28, "1");
    h.Labels(16, Times, Regular, {{OneNew, -3, -23, "1''"}});
    h.LabelBar(OneNew, -3, 9, -23);
    Text14_11Page2();
}

// M and 2 carried to the auxiliary view at their heights above h.
void PointsOnNewView() {
    ToAuxiliary(MFoot, MNew, h.Stored(M), P[One].z - P[M].z);
    ToAuxiliary(TwoFoot, TwoNew, h.Stored(Two), P[One].z - P[Two].z);
    Select(ThinPen(DarkGreen));
    h.Line(M, MNew);
    TwoViewLink(f, h, Two);
    h.Line(Two, TwoNew);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    h.Dots({M, MNew});
    f.Dot(Two);
    h.Dots({Two, TwoNew});
    f.Labels(16, Times, Regular, {{Two, -3, -21, "2''"}});
    h.Labels(16, Times, Regular, {{Two, 6, -15, "2'"}, {TwoNew, -3, -23, "2''"}});
    h.Labels(20, Times, Italic, {{MNew, -3, 8, "M''"}});
    h.LabelBar(TwoNew, -3, 9, -23);
    h.LabelBar(MNew, -2, 23, 8);
    Text14_11Page3();
}

// Σ projecting: the line through 1̄ and 2̄.
void PlaneSigmaEdgeOn() {
    NewSlopeSigma = h.Slope(OneNew, TwoNew);
    P[SigmaStart].x = P[OneNew].x - 40;
    P[SigmaStart].y = LineYAt(P[OneNew].x, P[OneNew].y, NewSlopeSigma, P[SigmaStart].x);
    P[SigmaEnd].x = P[TwoNew].x + 20;
    P[SigmaEnd].y = LineYAt(P[OneNew].x, P[OneNew].y, NewSlopeSigma, P[SigmaEnd].x);
    h.Line(ThickPen(DarkBlue), SigmaStart, SigmaEnd);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {OneNew, TwoNew});
    h.Set(SigmaLeader, Midpoint(h.Stored(SigmaStart), h.Stored(SigmaEnd)));
    NameOfPlaneWithLeader(SigmaLeader, -90, -110, "S");
}

// Γ, the level plane through M, parallel to X1.
void LevelPlaneGamma() {
    P[GammaStart].x = P[MNew].x - 30;
    P[GammaStart].y = LineYAt(P[MNew].x, P[MNew].y, PlanSlopeA, P[GammaStart].x);
    P[GammaEnd].x = P[MNew].x + 150;
    P[GammaEnd].y = LineYAt(P[MNew].x, P[MNew].y, PlanSlopeA, P[GammaEnd].x);
    h.Line(ThickPen(DarkBlue), GammaStart, GammaEnd);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew});
    h.Set(GammaLeader, Midpoint(h.Stored(GammaEnd), h.Stored(GammaStart)));
    NameOfPlaneWithLeader(GammaLeader, 60, 40, "G");
}

void CrossingK() {
    h.Set(K, Meet(h.Stored(MNew), PlanSlopeA, h.Stored(OneNew), NewSlopeSigma));
    Select(ThickPen(DarkBlue));
    h.Line(SigmaEnd, K);
    h.Line(GammaEnd, K);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    h.Labels(20, Times, Italic, {{K, 6, -8, "k''"}});
    h.LabelBar(K, 8, 29, -8);
    Text14_11Page4();
}

// The bisector of the angle that opens towards smaller x.
void Bisector() {
    h.Set(OnGamma, PointAlong(h.Stored(K), PlanSlopeA, 280, SmallerX));
    h.Set(OnSigma, PointAlong(h.Stored(K), NewSlopeSigma, 280, SmallerX));
    h.Set(BisectorEnd, Midpoint(h.Stored(OnGamma), h.Stored(OnSigma)));
    h.Line(ThickPen(DarkBlue), K, BisectorEnd);
}

// O on the bisector and on the perpendicular to Γ at M.
void CentreO() {
    NewSlopeBisector = h.Slope(K, BisectorEnd);
    h.Set(O, Meet(h.Stored(K), NewSlopeBisector, h.Stored(MNew), -1 / PlanSlopeA));
    h.Set(Touch, Meet(h.Stored(K), NewSlopeSigma, h.Stored(O), -1 / NewSlopeSigma));
    SphereRadius = Distance(h.Stored(O), h.Stored(MNew));
    h.Line(ThickPen(Red), MNew, O);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew, O});
    h.RightAngleSign(SignOnRoots{h.Stored(MNew), -1 / PlanSlopeA, PlanSlopeA, 13, {SmallerX, LargerX, LargerX}}, 2);
    h.Labels(20, Times, Italic, {{O, -17, 10, "O''"}});
    h.LabelBar(O, -16, 4, 10);
    Text14_11Page5();
}

void SphereOnNewView() {
    Select(ThickPen(Red));
    h.EllipseOutline(h.Stored(O), SphereRadius);
    h.Line(O, Touch);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew, Touch, O});
    SelectTextColour(RedText);
    h.Labels(20, Times, Italic, {{O, 27, 10, "R"}});
}

// O' = M'.
void SpherePlan() {
    Select(ThickPen(Red));
    h.EllipseOutline(h.Stored(M), SphereRadius);
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{M, -61, 4, "O' ="}});
}

// O'' at O's height above h, carried from the auxiliary view.
void SphereFront() {
    h.Set(OFoot, Meet(h.Stored(O), -1 / PlanSlopeA, h.Stored(OneNew), PlanSlopeA));
    HeightO = Distance(h.Stored(OFoot), h.Stored(O));
    P[O].z = P[One].z - HeightO;
    const Pt o = {P[M].x, P[O].z};
    h.Set(TickHeightO, Midpoint(h.Stored(MFoot), h.Stored(O)));
    P[TickHeightO].z = P[One].z - HeightO / 2;
    Select(ThickPen(Red));
    f.EllipseOutline(o, SphereRadius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    f.Dots({o});
    f.Dot(M);
    // The ticks that carry Ō's height: across the new view's link at its
    // middle, and slanted across the link of O'' at half the height.
    Select(ThinPen(Black));
    const Pt tick = h.Stored(TickHeightO);
    h.Line(Pt{tick.x - 8, tick.y}, Pt{tick.x + 8, tick.y});
    f.Line(Pt{P[M].x - 8, P[TickHeightO].z + 2}, Pt{P[M].x + 8, P[TickHeightO].z - 2});
    f.Labels(20, Times, Italic, {FreeLabel{o, -28, -11, "O''"}});
}

const StepRoutine Steps[] = {Given,    NewAxisX1, PointsOnNewView, PlaneSigmaEdgeOn, LevelPlaneGamma, CrossingK,
                             Bisector, CentreO,   SphereOnNewView, SpherePlan,       SphereFront};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_11Page1() { PrintPage(Page1); }

void Text14_11Page2() { PrintPage(Page2); }

void Text14_11Page3() { PrintPage(Page3); }

void Text14_11Page4() { PrintPage(Page4); }

void Text14_11Page5() { PrintPage(Page5); }

void Illustration14_11() { RunStep(Steps); }
