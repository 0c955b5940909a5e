// Problem 14.11: the sphere tangent to the plane Σ(a, h) whose top point
// is M.  It touches the level plane Γ through M at M, so its centre O lies
// on the vertical through M and in the bisector plane of the dihedral angle
// of Σ and Γ.  A new frontal plane (X1 perpendicular to h') makes Σ
// projecting: Σ and Γ show as lines meeting in k, the bisector as a line,
// and O where it meets the perpendicular to Γ at M.  Device pixels: an
// entry keeps x in tx, the horizontal view's y in ty, the frontal view's in
// tz; the auxiliary view's points are (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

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
const RunLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, "Построить сферу, касательную плос-"}}},
    {405, 40, BlackText, {{RunFont::Body, "кости"}, {RunFont::SymbolOn, " S (", GivenBlue, -1},
                          {RunFont::Italic, "a, h", GivenBlue, -0.5}, {RunFont::SymbolOn, ")", GivenBlue, -1},
                          {RunFont::Body, ", если"}, {RunFont::Italic, " M", GivenBlue},
                          {RunFont::Body, " — верхняя точка сферы."}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 65),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.11", Page1);

// clang-format off
const RunLine Page2Lines[] = {
    {415, 70, BlackText, {{RunFont::Body, "Центр сферы лежит в биссекторной плос-"}}},
    {405, 90, BlackText, {{RunFont::Body, "кости угла между плоскостью"}, {RunFont::SymbolOn, " S", LineColour, -1},
                          {RunFont::Body, " и"}}},
    {405, 110, BlackText, {{RunFont::Body, "плоскостью"}, {RunFont::SymbolOn, " G", LineColour, -1},
                           {RunFont::Body, ", касающейся сферы в точке"}, {RunFont::Italic, " M."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.11", Page2);

const TextLine Page3Number[] = {{405, 140, "1)"}};
// clang-format off
const RunLine Page3Lines[] = {
    {428, 140, BlackText, {{RunFont::Body, "Переведём плоскость"}, {RunFont::SymbolOn, " S", LineColour, -1},
                           {RunFont::Body, " в проецирую-"}}},
    {428, 160, BlackText, {{RunFont::Body, "щее положение, а плоскость"}, {RunFont::SymbolOn, " G", LineColour, -1},
                           {RunFont::Body, " — в поло-"}}},
    {428, 180, BlackText, {{RunFont::Body, "жение плоскости уровня."}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.11", Page3);

const TextLine Page4Number[] = {{405, 200, "2)"}};
// clang-format off
const RunLine Page4Lines[] = {
    {428, 200, BlackText, {{RunFont::Body, "Найдя линию пересечения"}, {RunFont::Italic, " k ="},
                           {RunFont::SymbolOn, " S З G", LineColour, -1}}},
    {428, 220, BlackText, {{RunFont::Body, "(прямая"}, {RunFont::Italic, " k"},
                           {RunFont::Body, " — проецирующая), про-"}}},
    {428, 240, BlackText, {{RunFont::Body, "ведём биссекторную плоскость двугран-"}}},
    {428, 260, BlackText, {{RunFont::Body, "ного угла между"}, {RunFont::SymbolOn, " S", LineColour, -1},
                           {RunFont::Body, " и"}, {RunFont::SymbolOn, " G", LineColour, -1}, {RunFont::Body, "."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.11", Page4);

const TextLine Page5Number[] = {{405, 280, "3)"}};
// clang-format off
const RunLine Page5Lines[] = {
    {428, 280, BlackText, {{RunFont::Body, "Восставив перпендикуляр к плоскости"},
                           {RunFont::SymbolOn, " G", LineColour, -1}}},
    {428, 300, BlackText, {{RunFont::Body, "в точке"}, {RunFont::Italic, " M"},
                           {RunFont::Body, ", найдём центр сферы в точке"}}},
    {428, 320, BlackText, {{RunFont::Body, "его пересечения с биссекторной плос-"}}},
    {428, 340, BlackText, {{RunFont::Body, "костью, а также радиус сферы."}}},
};
// clang-format on
constexpr RunFonts Page5Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.11", Page5);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);          // horizontal and auxiliary views
const Drawing f(DevicePixels, tx, tz);  // frontal view

// a (LineAStart-Two in front, LineAPlanStart-Two in plan) with its points 1
// and 2 (h passes through 1, h'' at its height), the ends of h', M; in the
// new view 1̄ (X1 runs through it) and the ends of X1, the feet and new
// views of M and 2, the ends of Σ̄ and Γ̄, k̄'' where they meet, the points
// that build the bisector and its end, the sphere's point of contact with
// Σ̄, Ō and its foot; the anchors of the planes' leaders, the tick on Ō's height.
// clang-format off
enum : int { LineAStart, Two, One, LineAPlanStart, HStart, HEnd, M, OneNew, X1Start, X1End, MFoot, MNew, TwoFoot,
             TwoNew, SigmaStart, SigmaEnd, GammaEnd, GammaStart, K = 20, OnGamma, OnSigma, BisectorEnd, Touch, O,
             OFoot, SigmaLeader = 30, GammaLeader, TickHeightO = 35 };
// clang-format on

double HPrimeY(double x) { return ty[One] - (x - tx[One]) / PlanSlopeA; }
// The foot on X1 of the link from p, and the point beyond it at distance d.
void ToAuxiliary(int foot, int into, Pt p, double d) {
    h.Set(foot, Meet(p, -1 / PlanSlopeA, h.At(OneNew), PlanSlopeA));
    h.Set(into, PointAlong(h.At(foot), -1 / PlanSlopeA, d, LargerX));
}
// A plane's name with its primes and bar, with a leader from leaderStart.
void NameOfPlaneWithLeader(Pt leaderStart, double leadDy, double nameDy, const char* letter) {
    Path(ThinPen(Black), {leaderStart, MovedBy(leaderStart, 80, leadDy), MovedBy(leaderStart, 105, leadDy)});
    LabelBar(leaderStart, 85, 105, nameDy);
    SelectFont(0, Trunc(20 * ScaleY), Symbol, Regular);
    Label(leaderStart.x, leaderStart.y, 85, nameDy, letter);
    ReleaseFont();
    Labels(FloatScaled{20}, Regular, {LabelNear(leaderStart, 97, nameDy, "''")});
}

void Given() {
    SetCaption("    14.11  Сфера,  касательная  заданной  плоскости");
    OriginY = Sy(215);
    tx[LineAStart] = Sx(100);
    tz[LineAStart] = OriginY - Sy(10);
    tx[Two] = tx[LineAStart] + Sx(110);
    ty[Two] = OriginY + Sy(10);
    tz[Two] = tz[LineAStart] - Sy(100);
    tx[One] = 0.7 * tx[LineAStart] + 0.3 * tx[Two];
    ty[One] = OriginY + Sy(70);
    tz[One] = 0.7 * tz[LineAStart] + 0.3 * tz[Two];
    tx[LineAPlanStart] = -0.2 * tx[Two] + 1.2 * tx[One];
    ty[LineAPlanStart] = -0.2 * ty[Two] + 1.2 * ty[One];
    PlanSlopeA = h.Slope(One, Two);
    tx[HStart] = tx[LineAPlanStart] - Sx(15);
    ty[HStart] = HPrimeY(tx[HStart]);
    tx[HEnd] = tx[Two] - Sx(50);
    ty[HEnd] = HPrimeY(tx[HEnd]);
    tx[M] = tx[LineAStart] + Sx(20);
    ty[M] = ty[HEnd] - Sy(5);
    tz[M] = tz[Two] - Sy(65);
    Select(ThickPen(DarkBlue));
    f.Line(LineAStart, Two);
    Line({tx[LineAStart], tz[One]}, {tx[Two], tz[One]});
    h.Line(LineAPlanStart, Two);
    h.Line(HStart, HEnd);
    Select(ThinPen(DarkGreen));
    Line(f.At(M), h.At(M));
    Line(f.At(One), h.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(One), h.At(One), f.At(M), h.At(M)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {LabelNear(f.At(One), 20, -50, "a''"),
            LabelNear(h.At(Two), -31, -7, "a'"),
            {tx[Two] - Sx(30), tz[One] - Sy(20), 0, 0, "h''"},
            LabelNear(h.At(HEnd), 0, -25, "h'"),
            LabelNear(f.At(M), -10, -25, "M ''"),
            LabelNear(h.At(M), -25, 4, "M '")});
    Labels(FloatScaled{16}, Regular, {LabelNear(f.At(One), -6, -21, "1''"), LabelNear(h.At(One), -6, 6, "1'")});
    Text14_11Page1();
}

// X1 perpendicular to h', through 1̄ on h' extended.
void NewAxisX1() {
    h.Set(OneNew, -2.2 * tx[One] + 3.2 * tx[HEnd], -2.2 * ty[One] + 3.2 * ty[HEnd]);
    const Crossings x1StartAndEnd = PointsAlong({tx[OneNew], ty[OneNew]}, PlanSlopeA, Sy(130));
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Line(ThinPen(DarkGreen), HEnd, OneNew);
    Select(ThinPen(Black));
    Line({tx[LineAStart] - Sx(80), tz[One]}, {tx[LineAStart], tz[One]});
    Line({tx[Two], tz[One]}, {tx[Two] + Sx(80), tz[One]});
    h.Line(X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(OneNew)}, FloatScaled{3});
    Labels(FloatScaled{20}, Regular, {{tx[LineAStart] - Sx(70), tz[One] - Sy(21), 0, 0, "X"}});
    SelectFont(400, Trunc(20 * ScaleY), Times, Regular);
    Label(tx[X1Start], ty[X1Start], -10, -30, "X");
    ReleaseFont();
    SelectFont(450, Trunc(14 * ScaleY), Times, Regular);
    Label(tx[X1Start], ty[X1Start], 8, -28, "1");
    ReleaseFont();
    Labels(FloatScaled{16}, Regular, {LabelNear(h.At(OneNew), -3, -23, "1''")});
    LabelBar(h.At(OneNew), -3, 9, -23);
    Text14_11Page2();
}

// M and 2 carried to the auxiliary view at their heights above h.
void PointsOnNewView() {
    ToAuxiliary(MFoot, MNew, h.At(M), tz[One] - tz[M]);
    ToAuxiliary(TwoFoot, TwoNew, h.At(Two), tz[One] - tz[Two]);
    Select(ThinPen(DarkGreen));
    Line(h.At(M), h.At(MNew));
    Line(f.At(Two), h.At(Two));
    Line(h.At(Two), h.At(TwoNew));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(M), h.At(MNew), f.At(Two), h.At(Two), h.At(TwoNew)},
         FloatScaled{3});
    Labels(FloatScaled{16}, Regular,
           {LabelNear(f.At(Two), -3, -21, "2''"), LabelNear(h.At(Two), 6, -15, "2'"),
            LabelNear(h.At(TwoNew), -3, -23, "2''")});
    Labels(FloatScaled{20}, Italic, {LabelNear(h.At(MNew), -3, 8, "M ''")});
    LabelBar(h.At(TwoNew), -3, 9, -23);
    LabelBar(h.At(MNew), -2, 23, 8);
    Text14_11Page3();
}

// Σ projecting: the line through 1̄ and 2̄.
void PlaneSigmaEdgeOn() {
    NewSlopeSigma = h.Slope(OneNew, TwoNew);
    tx[SigmaStart] = tx[OneNew] - Sx(40);
    ty[SigmaStart] = LineYAt(tx[OneNew], ty[OneNew], NewSlopeSigma, tx[SigmaStart]);
    tx[SigmaEnd] = tx[TwoNew] + Sx(20);
    ty[SigmaEnd] = LineYAt(tx[OneNew], ty[OneNew], NewSlopeSigma, tx[SigmaEnd]);
    h.Line(ThickPen(DarkBlue), SigmaStart, SigmaEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(OneNew), h.At(TwoNew)}, FloatScaled{3});
    h.Set(SigmaLeader, Midpoint(h.At(SigmaStart), h.At(SigmaEnd)));
    NameOfPlaneWithLeader(h.At(SigmaLeader), -90, -110, "S");
}

// Γ, the level plane through M, parallel to X1.
void LevelPlaneGamma() {
    tx[GammaStart] = tx[MNew] - Sx(30);
    ty[GammaStart] = LineYAt(tx[MNew], ty[MNew], PlanSlopeA, tx[GammaStart]);
    tx[GammaEnd] = tx[MNew] + Sx(150);
    ty[GammaEnd] = LineYAt(tx[MNew], ty[MNew], PlanSlopeA, tx[GammaEnd]);
    h.Line(ThickPen(DarkBlue), GammaStart, GammaEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(MNew)}, FloatScaled{3});
    h.Set(GammaLeader, Midpoint(h.At(GammaEnd), h.At(GammaStart)));
    NameOfPlaneWithLeader(h.At(GammaLeader), 60, 40, "G");
}

void CrossingK() {
    h.Set(K, Meet(h.At(MNew), PlanSlopeA, h.At(OneNew), NewSlopeSigma));
    Select(ThickPen(DarkBlue));
    h.Line(SigmaEnd, K);
    h.Line(GammaEnd, K);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(K)}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {LabelNear(h.At(K), 6, -8, "k ''")});
    LabelBar(h.At(K), 8, 29, -8);
    Text14_11Page4();
}

// The bisector of the angle that opens towards smaller x.
void Bisector() {
    h.Set(OnGamma, PointAlong(h.At(K), PlanSlopeA, Sy(280), SmallerX));
    h.Set(OnSigma, PointAlong(h.At(K), NewSlopeSigma, Sy(280), SmallerX));
    h.Set(BisectorEnd, Midpoint(h.At(OnGamma), h.At(OnSigma)));
    h.Line(ThickPen(DarkBlue), K, BisectorEnd);
}

// O on the bisector and on the perpendicular to Γ at M.
void CentreO() {
    NewSlopeBisector = h.Slope(K, BisectorEnd);
    h.Set(O, Meet(h.At(K), NewSlopeBisector, h.At(MNew), -1 / PlanSlopeA));
    h.Set(Touch, Meet(h.At(K), NewSlopeSigma, h.At(O), -1 / NewSlopeSigma));
    SphereRadius = std::hypot(tx[O] - tx[MNew], ty[O] - ty[MNew]);
    h.Line(ThickPen(Red), MNew, O);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(MNew), h.At(O)}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(h.At(MNew), -1 / PlanSlopeA, PlanSlopeA, 13, {SmallerX, LargerX, LargerX}), Sy(2));
    Labels(FloatScaled{20}, Italic, {LabelNear(h.At(O), -17, 10, "O''")});
    LabelBar(h.At(O), -16, 4, 10);
    Text14_11Page5();
}

void SphereOnNewView() {
    Select(ThickPen(Red));
    EllipseOutline({tx[O], ty[O]}, SphereRadius);
    h.Line(O, Touch);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(MNew), h.At(Touch), h.At(O)}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{20}, Italic, {LabelNear(h.At(O), 27, 10, "R")});
}

// O' = M'.
void SpherePlan() {
    Select(ThickPen(Red));
    EllipseOutline({tx[M], ty[M]}, SphereRadius);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic, {LabelNear(h.At(M), -61, 4, "O' =")});
}

// O'' at O's height above h, carried from the auxiliary view.
void SphereFront() {
    h.Set(OFoot, Meet(h.At(O), -1 / PlanSlopeA, h.At(OneNew), PlanSlopeA));
    HeightO = std::hypot(tx[OFoot] - tx[O], ty[OFoot] - ty[O]);
    tz[O] = tz[One] - HeightO;
    const Pt o = {tx[M], tz[O]};
    h.Set(TickHeightO, Midpoint(h.At(MFoot), h.At(O)));
    tz[TickHeightO] = tz[One] - HeightO / 2;
    Select(ThickPen(Red));
    EllipseOutline({o.x, o.y}, SphereRadius);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {o, f.At(M)}, FloatScaled{3});
    Select(ThinPen(Black));
    Line(MovedBy(h.At(TickHeightO), -8, 0), MovedBy(h.At(TickHeightO), 8, 0));
    Line({tx[M] - Sx(8), tz[TickHeightO] + Sy(2)}, {tx[M] + Sx(8), tz[TickHeightO] - Sy(2)});
    Labels(FloatScaled{20}, Italic, {LabelNear(o, -28, -11, "O''")});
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
