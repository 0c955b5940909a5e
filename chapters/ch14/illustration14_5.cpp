// Problem 14.5: the parallelogram ABCD on the given side AB whose plane is
// perpendicular to the plane Σ(h, f), whose side AD is parallel to the plane
// Ω(a, b) and whose vertex D lies in Σ.  The perpendicular p from A to Σ and
// AB span the parallelogram's plane Γ; m = Σ ∩ Γ by the two level planes
// through B; the plane Θ through A parallel to Ω (a1 ∥ a, b1 ∥ b) meets m
// in D; C follows from the parallel sides.  Device pixels: H(k) = (tx, ty),
// F(k) = (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

namespace {

// The slopes of the lines drawn, in the plan (Plan*) and in the frontal view
// (Front*): h and f of Σ, a and b of Ω, the side AB, the frontal and the
// horizontal of Γ through B, m, the line 3'4' and the side AD.
double PlanSlopeM;
double PlanSlopeAD;
double PlanSlopeH;
double FrontSlopeF;
double FrontSlopeLineA;
double FrontSlopeLineB;
double PlanSlopeLineB;
double PlanSlopeThreeFour;
double PlanSlopeAB;
double FrontSlopeAB;
double FrontSlopeGammaFrontal;
double PlanSlopeGammaHorizontal;
double FrontSlopeM;
double FrontSlopeAD;
double MFrontOnAxis;  // where m'' meets the axis
double MPlanOnAxis;   // where m' meets the axis
double A1X;           // the x where a1'' meets the axis
double B1X;           // the x where b1'' meets the axis
double B1PlanY;       // the y of b1' there

// The table: the point where h and f of Σ meet and their ends drawn, the
// point where a and b of Ω meet and their ends, the side AB; the feet of
// p' and p'' on the axis (p'' kept in tx, tz); the points of p on the
// frontal and on the horizontal of Γ through B, and the points 1 and 2 where
// these meet f and h; 3 and 4 on a1 and b1; D, then C.
// clang-format off
enum : int { SigmaCorner, LineHEnd, LineFEnd, OmegaCorner, LineBEnd, LineAEnd, A, B,
             PPlanOnAxis = 10, PFrontOnAxis, FrontalOnP = 15, One, HorizontalOnP, Two,
             Three = 20, Four, D, C };
// clang-format on

constexpr int StepCount = 22;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{430, 50, "Задача:"}};
// clang-format off
const RunLine Page1Lines[] = {
    {497, 50, BlackText, {{RunFont::Body, "Построить  параллелограмм"}, {RunFont::Italic, " ABCD,", GivenBlue}}},
    {435, 73, BlackText, {{RunFont::Body, "плоскость которого перпендикулярна плос-"}}},
    {435, 96, BlackText, {{RunFont::Body, "кости"}, {RunFont::SymbolOn, " S (", GivenBlue, -4},
                          {RunFont::Italic, "h , f", GivenBlue, -1}, {RunFont::Body, ")", GivenBlue},
                          {RunFont::Body, ", сторона"}, {RunFont::Italic, " AD", GivenBlue},
                          {RunFont::Body, " параллельна"}}},
    {435, 119, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::SymbolOn, " W (", GivenBlue, -3},
                           {RunFont::Italic, "a , b", GivenBlue, -1}, {RunFont::Body, ")", GivenBlue},
                           {RunFont::Body, ", а"}, {RunFont::Italic, " D", GivenBlue},
                           {RunFont::SymbolOn, " О S .", GivenBlue, -3}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(432, 144),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.5", Page1);

// clang-format off
const RunLine Page2Lines[] = {
    {455, 151, BlackText, {{RunFont::Body, "Опустив перпендикуляр"}, {RunFont::Italic, " p", LineColour, -1},
                           {RunFont::Body, " из точки A на"}}},
    {435, 174, BlackText, {{RunFont::Body, "плоскость"}, {RunFont::SymbolOn, " S", LineColour, -3},
                           {RunFont::Body, ", получим плоскость параллело-"}}},
    {435, 197, BlackText, {{RunFont::Body, "грамма"}, {RunFont::SymbolOn, " G", LineColour, -3}, {RunFont::Body, "("},
                           {RunFont::Italic, "p", LineColour, -1}, {RunFont::Body, ", AB ) ."}}},
    {455, 220, BlackText, {{RunFont::Body, "Найдём линию пересечения"}, {RunFont::Italic, " m =", LineColour, -1},
                           {RunFont::SymbolOn, " S З G", LineColour, -3}}},
    {435, 246, BlackText, {{RunFont::Body, "(с помощью двух вспомогательных плос-"}}},
    {435, 269, BlackText, {{RunFont::Body, "костей уровня — фронтальной и горизон-"}}},
    {435, 292, BlackText, {{RunFont::Body, "тальной, проходящих через точку B)."}}},
    {455, 315, BlackText, {{RunFont::Body, "Построим плоскость"}, {RunFont::SymbolOn, " Q :  Q | | W", LineColour, -3},
                           {RunFont::Body, ", A"}, {RunFont::SymbolOn, " О Q ,", LineColour, -3}}},
    {435, 338, BlackText, {{RunFont::Body, "тогда получим искомую точку D ="}, {RunFont::Italic, " m"},
                           {RunFont::SymbolOn, " З Q .", LineColour, -3}}},
    {455, 361, BlackText, {{RunFont::Body, "Вершину C найдём из параллельности"}}},
    {435, 384, BlackText, {{RunFont::Body, "сторон параллелограмма."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.sign = 23, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.5", Page2);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

Pt TraceEnd() { return {tx[LineFEnd] - 30, ty[LineFEnd]}; }

// p' perpendicular to h', p'' perpendicular to f''.
void LinesP() {
    h.Line(A, PPlanOnAxis);
    Line(f.At(A), {tx[PFrontOnAxis], tz[PFrontOnAxis]});
}
void LabelsOfPlaneAndPointA(const char* b1, const char* b2) {
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {{tx[A], ty[A], 10, -8, "A'"},
            {tx[A], tz[A], 10, -15, "A''"},
            {tx[B], ty[B], 2, -25, b1},
            {tx[B], tz[B], -2, 4, b2},
            {tx[LineFEnd], ty[LineFEnd], -12, -25, "f '"},
            {tx[LineFEnd], tz[LineFEnd], 13, -13, "f ''"},
            {tx[LineHEnd], ty[LineHEnd], 0, 3, "h'"},
            {tx[LineHEnd], tz[LineHEnd], 0, 3, "h''"},
            {tx[LineAEnd], ty[LineAEnd], -15, 3, "a'"},
            {tx[LineAEnd], tz[LineAEnd], -30, -3, "a''"},
            {tx[LineBEnd], ty[LineBEnd], 15, 0, "b'"},
            {tx[LineBEnd], tz[LineBEnd], 12, -5, "b''"}});
}
// The given data: the axis, h, f, a, b and the side AB; it leaves ThickPen(DarkBlue)
// selected.
void GivenLinesAndSideAB() {
    ProjectionAxis(Sy(400));
    Select(ThinPen(DarkBlue));
    f.Path({LineHEnd, SigmaCorner, LineFEnd});
    h.Path({LineHEnd, SigmaCorner, LineFEnd});
    f.Path({LineBEnd, OmegaCorner, LineAEnd});
    h.Path({LineBEnd, OmegaCorner, LineAEnd});
    Select(ThickPen(DarkBlue));
    f.Line(A, B);
    h.Line(A, B);
}

void Given() {
    SetCaption("    14.5  Построить  параллелограмм");
    OriginY = Sy(220);
    StoreAxisPoint(SigmaCorner, 117, 85, 110);
    StoreAxisPoint(LineHEnd, 22, 85, 170);
    StoreAxisPoint(LineFEnd, 47, 180, 110);
    StoreAxisPoint(OmegaCorner, 310, 95, 180);
    StoreAxisPoint(LineBEnd, 295, 155, 130);
    StoreAxisPoint(LineAEnd, 390, 168, 180);
    StoreAxisPoint(A, 240, 155, 190);
    StoreAxisPoint(B, 290, 85, 110);
    PlanSlopeH = h.Slope(SigmaCorner, LineHEnd);
    FrontSlopeF = f.Slope(SigmaCorner, LineFEnd);
    FrontSlopeLineA = f.Slope(OmegaCorner, LineAEnd);
    FrontSlopeLineB = f.Slope(OmegaCorner, LineBEnd);
    PlanSlopeLineB = h.Slope(OmegaCorner, LineBEnd);
    PlanSlopeAB = h.Slope(A, B);
    FrontSlopeAB = f.Slope(A, B);
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B '", "B ''");
    Text14_5Page1();
}

// The perpendicular p from A to Σ.
void PerpendicularP() {
    h.Set(PPlanOnAxis, Meet(h.At(A), -1 / PlanSlopeH, {0, OriginY}, 0));
    const Pt p = Meet(f.At(A), -1 / FrontSlopeF, {0, OriginY}, 0);
    tx[PFrontOnAxis] = p.x;
    tz[PFrontOnAxis] = p.y;
    Select(ThinPen(Red));
    LinesP();
    SelectTextColour(RedText);
    Labels(FloatScaled{21}, Italic, {{tx[A], ty[A], -10, -45, "p'"}, {tx[A], tz[A], -45, 5, "p''"}});
    Text14_5Page2();
}

// The frontal level plane through B: its trace through B' meets p' in the
// plan of the point of p on Γ's frontal through B.
void FrontalLevelPlane() {
    h.Set(FrontalOnP, Meet(h.At(A), -1 / PlanSlopeH, h.At(B), 0));
    tz[FrontalOnP] = tz[A] - (tx[FrontalOnP] - tx[A]) / FrontSlopeF;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(h.At(B), TraceEnd());
    f.Line(SigmaCorner, LineFEnd);
    Dots({h.At(FrontalOnP), h.At(B)}, FloatScaled{3});
}

void LinkOfFrontalPoint() {
    Line(ThinPen(Green), h.At(FrontalOnP), f.At(FrontalOnP));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(FrontalOnP), f.At(B)}, FloatScaled{3});
}

// Point 1: where that frontal of Γ, from B'' through p's point, meets f''.
void PointOneFront() {
    FrontSlopeGammaFrontal = f.Slope(B, FrontalOnP);
    f.Set(One, Meet(f.At(B), FrontSlopeGammaFrontal, f.At(SigmaCorner), FrontSlopeF));
    ty[One] = ty[SigmaCorner];
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    f.Line(B, One);
    f.Dots({One}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, Regular, {{tx[One], tz[One], -25, -5, "1''"}});
}

void PointOnePlan() {
    Line(ThinPen(Green), f.At(One), h.At(One));
    h.Dots(ThinPen(Red), ColorBrush(Red), {One}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, Regular, {{tx[One], ty[One], -5, 5, "1'"}});
}

void FrontalLinkWiped() {
    Dots(ThinPen(White), ColorBrush(White), {h.At(FrontalOnP), f.At(FrontalOnP), h.At(B), f.At(B)}, FloatScaled{3});
    Line(h.At(FrontalOnP), f.At(FrontalOnP));
    f.Line(B, One);
    Line(f.At(One), h.At(One));
    Line(h.At(B), TraceEnd());
    f.Line(SigmaCorner, LineFEnd);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    Dots({f.At(One), h.At(One)}, FloatScaled{3});
}

// The horizontal level plane through B: its trace through B'' meets p'' in
// the frontal view of the point of p on Γ's horizontal through B.
void HorizontalLevelPlane() {
    f.Set(HorizontalOnP, Meet(f.At(A), -1 / FrontSlopeF, f.At(B), 0));
    ty[HorizontalOnP] = ty[A] - (tx[HorizontalOnP] - tx[A]) / PlanSlopeH;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    f.Line(B, LineHEnd);
    Dots({f.At(HorizontalOnP), f.At(B)}, FloatScaled{3});
}

void LinkOfHorizontalPoint() {
    h.Line(ThinPen(Red), SigmaCorner, LineHEnd);
    Line(ThinPen(Green), h.At(HorizontalOnP), f.At(HorizontalOnP));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(HorizontalOnP), h.At(B)}, FloatScaled{3});
}

// Point 2: where that horizontal of Γ, from B' through p's point, meets h'.
void PointTwoPlan() {
    PlanSlopeGammaHorizontal = h.Slope(B, HorizontalOnP);
    h.Set(Two, Meet(h.At(B), PlanSlopeGammaHorizontal, h.At(SigmaCorner), PlanSlopeH));
    tz[Two] = tz[SigmaCorner];
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    h.Line(SigmaCorner, Two);
    h.Line(B, HorizontalOnP);
    Dot(tx[Two], ty[Two] + Sy(1), FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, Regular, {{tx[Two], ty[Two], 0, 7, "2'"}});
}

void PointTwoFront() {
    Line(ThinPen(Green), h.At(Two), f.At(Two));
    f.Dots(ThinPen(Red), ColorBrush(Red), {Two}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, Regular, {{tx[Two], tz[Two], 10, -17, "2''"}});
}

void HorizontalLinkWiped() {
    Dots(ThinPen(White), ColorBrush(White), {h.At(HorizontalOnP), f.At(HorizontalOnP), h.At(B), f.At(B)},
         FloatScaled{3});
    f.Line(B, SigmaCorner);
    Line(h.At(HorizontalOnP), f.At(HorizontalOnP));
    Line(h.At(Two), f.At(Two));
    h.Line(SigmaCorner, Two);
    h.Line(B, HorizontalOnP);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    Dots({h.At(Two), f.At(Two)}, FloatScaled{3});
}

// m through 1 and 2, up to the axis.
void LineM() {
    FrontSlopeM = f.Slope(One, Two);
    PlanSlopeM = h.Slope(One, Two);
    MFrontOnAxis = Meet(f.At(One), FrontSlopeM, {0, OriginY}, 0).x;
    MPlanOnAxis = Meet(h.At(One), PlanSlopeM, {0, OriginY}, 0).x;
    Select(ThinPen(Red));
    Line(f.At(One), Pt{MFrontOnAxis, OriginY});
    Line(h.At(One), Pt{MPlanOnAxis, OriginY});
    SelectTextColour(RedText);
    Labels(FloatScaled{21}, Italic, {{tx[One], ty[One], 60, -25, "m'"}, {tx[One], tz[One], 65, 15, "m''"}});
}

// Θ through A: a1 parallel to a, b1 parallel to b.
void PlaneTheta() {
    A1X = Meet(f.At(A), FrontSlopeLineA, {0, OriginY}, 0).x;
    B1X = Meet(f.At(A), FrontSlopeLineB, {0, OriginY}, 0).x;
    B1PlanY = (B1X - tx[A]) * PlanSlopeLineB + ty[A];
    Select(ThinPen(Magenta));
    Line(f.At(A), Pt{A1X, OriginY});
    Line(f.At(A), Pt{B1X, OriginY});
    Line(h.At(A), {A1X, ty[A]});
    Line(h.At(A), {B1X, B1PlanY});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{21}, Italic,
           {{A1X, OriginY, 28, -30, "a''"},
            {A1X, ty[A], 5, 1, "a'"},
            {B1X, OriginY, 5, -25, "b''"},
            {B1X, B1PlanY, 5, -10, "b'"}});
    Labels(FloatScaled{14}, Regular,
           {{A1X, OriginY, 38, -20, "1"},
            {A1X, ty[A], 15, 11, "1"},
            {B1X, OriginY, 15, -15, "1"},
            {B1X, B1PlanY, 15, 0, "1"}});
}

// Points 3 and 4: the frontally projecting plane through m cuts a1 and b1.
void PointsThreeFourFront() {
    f.Set(Three, Meet(f.At(A), FrontSlopeLineA, f.At(One), FrontSlopeM));
    f.Set(Four, Meet(f.At(A), FrontSlopeLineB, f.At(One), FrontSlopeM));
    Select(ThinPen(Magenta));
    Select(ColorBrush(Magenta));
    Dot(tx[Three] + Sx(1), tz[Three] + Sy(1), FloatScaled{3});
    f.Dots({Four}, FloatScaled{3});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{16}, Regular, {{tx[Three], tz[Three], -4, -20, "3''"}, {tx[Four], tz[Four], 5, -17, "4''"}});
}

void PointsThreeFourPlan() {
    ty[Three] = ty[A];
    ty[Four] = (tx[Four] - tx[A]) * PlanSlopeLineB + ty[A];
    Line(ThinPen(Green), f.At(Three), h.At(Three));
    Line(f.At(Four), h.At(Four));
    h.Dots(ThinPen(Magenta), ColorBrush(Magenta), {Three, Four}, FloatScaled{3});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{16}, Regular, {{tx[Three], ty[Three], -8, 5, "3'"}, {tx[Four], ty[Four], 5, -17, "4'"}});
}

// D = m ∩ Θ: where 3'4' meets m'.
void PointDPlan() {
    PlanSlopeThreeFour = h.Slope(Three, Four);
    h.Set(D, Meet(h.At(Four), PlanSlopeThreeFour, h.At(One), PlanSlopeM));
    tz[D] = (tx[D] - tx[One]) * FrontSlopeM + tz[One];
    h.Line(ThinPen(Magenta), Four, D);
    h.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic, {{tx[D], ty[D], -25, -18, "D '"}});
}

void SideADPlan() { h.Line(ThickPen(DarkBlue), A, D); }

void SideADFront() {
    Line(ThinPen(Green), h.At(D), f.At(D));
    f.Line(ThickPen(DarkBlue), A, D);
    Select(ColorBrush(DarkBlue));
    f.Dots({D}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic, {{tx[D], tz[D], 0, -23, "D ''"}});
}

void LinksWiped() {
    Select(ThinPen(White));
    Line(f.At(Three), h.At(Three));
    Line(f.At(Four), h.At(Four));
    Line(h.At(D), f.At(D));
    GivenLinesAndSideAB();
}

// C: the parallels to AB through D and to AD through B.
void VertexC() {
    PlanSlopeAD = h.Slope(A, D);
    FrontSlopeAD = f.Slope(A, D);
    h.Set(C, Meet(h.At(D), PlanSlopeAB, h.At(B), PlanSlopeAD));
    tz[C] = Meet(f.At(D), FrontSlopeAB, f.At(B), FrontSlopeAD).y;
    Select(ThickPen(DarkBlue));
    h.Line(B, C);
    h.Line(D, C);
    f.Line(B, C);
    f.Line(D, C);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic, {{tx[C], ty[C], -5, -20, "C '"}, {tx[C], tz[C], -25, 0, "C ''"}});
}

// The result: both projections of ABCD filled.
void Result() {
    // ABCD in the plan (0-3) and in the frontal view (4-7).
    POINT faces[8];
    const int corners[] = {A, D, C, B};
    for (int k = 0; k < 4; ++k) {
        faces[k] = {Trunc(tx[corners[k]]), Trunc(ty[corners[k]])};
        faces[k + 4] = {Trunc(tx[corners[k]]), Trunc(tz[corners[k]])};
    }
    WhiteRectPx(0, 0, Trunc(Sx(400)), ScreenHeight);
    Select(ThickPen(DarkBlue));
    Select(CreamBrush);
    DrawPolygon(&faces[0], 4);
    DrawPolygon(&faces[4], 4);
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B'", "B''");
    Labels(FloatScaled{20}, Italic,
           {{tx[C], ty[C], -5, -20, "C '"},
            {tx[C], tz[C], -25, 0, "C ''"},
            {tx[D], ty[D], -25, -18, "D '"},
            {tx[D], tz[D], 0, -23, "D ''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  PerpendicularP,  FrontalLevelPlane,  LinkOfFrontalPoint,  PointOneFront,  PointOnePlan,  FrontalLinkWiped,  HorizontalLevelPlane,
                             LinkOfHorizontalPoint,  PointTwoPlan,  PointTwoFront, HorizontalLinkWiped, LineM, PlaneTheta, PointsThreeFourFront, PointsThreeFourPlan,
                             PointDPlan, SideADPlan, SideADFront, LinksWiped, VertexC, Result};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& MFrontOnAxis14_5 = MFrontOnAxis;
const double& MPlanOnAxis14_5 = MPlanOnAxis;

void Text14_5Page1() { PrintPage(Page1); }

// Black although the step before drew its labels in red.
void Text14_5Page2() {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintPage(Page2);
}

void Illustration14_5() { RunStep(Steps); }
