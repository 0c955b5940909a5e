// Illustration 14.20: the isosceles right triangle ABC with AB at 45° to the
// horizontally projecting plane Σ and BC in Σ.  The lines through B at 45°
// to Σ form a cone about the axis i ⊥ Σ; on the plane П4 ∥ Σ its base is a
// circle that gives Ā'', and there the right angle and |BC| = |AB| show
// undistorted, which gives C̄'', then C', A'' and C''.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The trace Σ' from SigmaStart to SigmaEnd; A and B (A'' and B'' above
// them); the cone of the lines through B at 45° to Σ: its base's centre on
// the axis i and the base's ends in the plan, with the ticks on its outline
// and the ends of the 45° arc at the second end; on П4 (drawn in the plan)
// the ends of the new axis, B̄'', the base's end carried over, Ā'' and C̄''
// with the feet of their links on the new axis, the tick on B̄''C̄'' and the
// right-angle sign at B̄'' (the ends of its sides, its corner and its dot);
// C' on Σ'.  The heights laid off for the frontal view go to tz: that of A''
// to A's, that of C'' to the base centre's (CHeight), C' keeping its own.
// clang-format off
enum : int { SigmaStart, SigmaEnd, A, B, ConeBaseCentre, ConeBaseRim1, ConeBaseRim2, BBarred = 10, NewAxisStart,
             NewAxisEnd, ABarred = 20, CBarred, C, ABarredFoot, CBarredFoot, AngleArcStart = 50, AngleArcEnd,
             TickToRim2, TickToRim1, Rim2OnPi4, TickOnBarredBC, SignOnBA, SignOnBC, SignCorner, SignDot,
             CHeight = ConeBaseCentre };
// clang-format on

double ConeBaseRadius;   // |ConeBaseRim1 ConeBaseCentre|
double GeneratorLength;  // |B ConeBaseRim1|, the true length of AB and of BC
double HeightOfA;        // the height of A'' laid off from П4 (LayOffHeight)
double HeightOfC;        // the height of C''
double PlanSlopeSigma;
double Turned45;           // the line at 45° to Σ'
double PlanSlopeBarredBA;  // B̄''Ā'' on П4

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AxisOfCone = DashDotPen(Black);  // i'
constexpr Pen RedHeightPen = ThickPen(Red);    // the heights carried over

// clang-format off
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить равнобедренный тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic2, " ABC", GivenBlue},
                          {RunFont::Body, ",  у которого сторона"}, {RunFont::Italic2, " AB", GivenBlue}}},
    {470, 50, BlackText, {{RunFont::Body, "наклонена к плоскости"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, " под"}, {RunFont::Symbol, " 45", GivenBlue},
                          {RunFont::Degree, nullptr, GivenBlue}, {RunFont::Body, ", сто-"}}},
    {470, 70, BlackText, {{RunFont::Body, "рона"}, {RunFont::Italic2, " BC", GivenBlue},
                          {RunFont::Body, " принадлежит плоскости"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, ", а"}}},
    {470, 90, BlackText, {{RunFont::Body, "угол при вершине"}, {RunFont::Italic2, " B", GivenBlue},
                          {RunFont::Body, " - прямой."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 115),
                               .flow = Page1Runs,
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.20", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {465, 130, BlackText, {{RunFont::Body, "Множеством всех прямых, наклонённых"}}},
    {450, 150, BlackText, {{RunFont::Body, "под углом 45"}, {RunFont::Degree}, {RunFont::Body, " к плоскости"},
                           {RunFont::Symbol, " S"}, {RunFont::Body, " является кру-"}}},
    {450, 170, BlackText, {{RunFont::Body, "говой конус с осью"}, {RunFont::Italic, " i"}, {RunFont::Symbol, " Й"},
                           {RunFont::Italic, " B, i"}, {RunFont::Symbol, " ^ S"}, {RunFont::Body, " и  привер-"}}},
    {450, 190, BlackText, {{RunFont::Body, "шинным углом 90"}, {RunFont::Degree}, {RunFont::Body, "."}}},
    {449, 215, BlackText, {{RunFont::Body, "1) строим горизонтальную проекцию кону-"}}},
    {450, 235, BlackText, {{RunFont::Body, "са с основанием, инцидентным точке"}, {RunFont::Italic, " A"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.20", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const RunLine Page3Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, "2)"}, {RunFont::Symbol, " Х"}, {RunFont::Index2, "4"},
                           {RunFont::Symbol, " | | S =>"}, {RunFont::Italic, " B''"}, {RunFont::Bar},
                           {RunFont::Italic, " ="}, {RunFont::Italic, " i''"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, " A''"}, {RunFont::Bar}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.20", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {450, 285, BlackText, {{RunFont::Body, "3) так как"}, {RunFont::Italic, " BC"}, {RunFont::Symbol, " М S"},
                           {RunFont::Body, " и"}, {RunFont::Italic, " BC"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " AB"}, {RunFont::Body, ",  то"}}},
    {650, 310, BlackText, {{RunFont::Italic, "B''"}, {RunFont::Bar}, {RunFont::Italic, " C''"}, {RunFont::Bar},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, " B''"}, {RunFont::Bar}, {RunFont::Italic, "."}}},
    {470, 335, BlackText, {{RunFont::Body, "Кроме того,"}, {RunFont::Italic, " |"}, {RunFont::Italic, " B''"},
                           {RunFont::Bar}, {RunFont::Italic, " C''"}, {RunFont::Bar},
                           {RunFont::Italic, " | = | BC | = | AB | ,"}}},
    {530, 357, BlackText, {{RunFont::Body, "т.е. равно образующей конуса."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.20", Page4);

// A label of a projection on П4: the letters and the bar over them.
void BarredViewLabel(int i, double dx, double dy, double bar0, double bar1, const char* text) {
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
    Select(ThinPen(Black));
    LabelBar(h.At(i), bar0, bar1, dy);
}

// "П" with its index at a point plus the offsets of each.
void NameOfPlanePi(Pt p, double dx, double dy, double idx, double idy, const char* index) {
    Labels(20, Times, Regular, {{p.x, p.y, dx, dy, "П"}});
    Labels(15, Times, Regular, {{p.x, p.y, idx, idy, index}});
}

void TickBarredBC() {
    Select(TickPen);
    Tick(h.At(TickOnBarredBC), -4, 9, 4, -9);
}

void ConeBase() {
    Select(ConePen);
    DrawArc(CurveBox::AboutDesign({tx[BBarred], ty[BBarred]}, ConeBaseRadius, ConeBaseRadius),
            Dev(tx[BBarred], ty[BBarred] - ConeBaseRadius), Dev(tx[BBarred], ty[BBarred] - ConeBaseRadius));
}

void Given() {
    SetCaption("    14.20  Построить  равнобедренный  треугольник");
    OriginX = -470;
    OriginY = 377;
    const double u = 1.51;  // design units per unit of the construction
    h.Set(SigmaStart, OriginX + 350 * u, OriginY + 10 * u);
    h.Set(SigmaEnd, OriginX + 530 * u, OriginY - 95 * u);
    h.Set(A, OriginX + 380 * u, OriginY - 90 * u);
    h.Set(B, (tx[SigmaStart] + tx[SigmaEnd]) * 0.5, (ty[SigmaStart] + ty[SigmaEnd]) * 0.5);
    tz[B] = OriginY - 170 * u;
    h.Line(FigurePen, SigmaStart, SigmaEnd);  // Σ'
    h.Line(A, B);                             // A'B'
    Line(ThickLinkPen, h.At(B), f.At(B));
    Select(PointPen);
    Select(ColorBrush(White));
    Dots({h.At(A), h.At(B), f.At(B)}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{A, -22, -15, "A'"}, {B, 11, -7, "B'"}});
    f.Labels(20, Times, Italic, {{B, -2, -26, "B''"}});
    h.Labels(22, Symbol, Regular, {{SigmaStart, -8, -25, "S"}});
    h.Labels(20, Times, Italic, {{SigmaStart, 4, -25, "'"}});
    Text14_20Page1();
}

void ConeAt45() {
    PlanSlopeSigma = h.Slope(SigmaStart, SigmaEnd);
    Turned45 = (1 + PlanSlopeSigma) / (1 - PlanSlopeSigma);
    h.Meet(ConeBaseCentre, A, PlanSlopeSigma, B, -1 / PlanSlopeSigma);
    h.Meet(ConeBaseRim1, A, PlanSlopeSigma, B, -1 / Turned45);
    h.Meet(ConeBaseRim2, A, PlanSlopeSigma, B, Turned45);
    h.Line(AxisOfCone, B, ConeBaseCentre);
    h.Path(ConePen, {B, ConeBaseRim1, ConeBaseRim2, B});
    h.Dots(PointPen, ColorBrush(White), {A, B}, FloatScaled{3});
    h.Set(TickToRim2, 0.6 * tx[ConeBaseRim2] + 0.4 * tx[B], 0.6 * ty[ConeBaseRim2] + 0.4 * ty[B]);
    h.Set(TickToRim1, 0.6 * tx[ConeBaseRim1] + 0.4 * tx[B], 0.6 * ty[ConeBaseRim1] + 0.4 * ty[B]);
    Select(TickPen);
    Tick(h.At(TickToRim2), -3, 10, 3, -10);
    Tick(h.At(TickToRim1), -7, -7, 7, 7);
    h.Set(AngleArcStart, PointAlong({tx[ConeBaseRim2], ty[ConeBaseRim2]}, PlanSlopeSigma, 20, LargerX));
    h.Set(AngleArcEnd, PointAlong({tx[ConeBaseRim2], ty[ConeBaseRim2]}, Turned45, 20, LargerX));
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({tx[ConeBaseRim2], ty[ConeBaseRim2]}, 20, 20), Dev(tx[AngleArcEnd], ty[AngleArcEnd]),
            Dev(tx[AngleArcStart], ty[AngleArcStart]));
    SelectTextColour(BlackText);
    h.Labels(16, Times, Regular, {{AngleArcStart, 8, -1, "45"}});
    DrawCircle(h.X(AngleArcStart) + Sx(26), h.Y(AngleArcStart) + Sy(1), 2.8 * ScaleY);
    Text14_20Page2();
}

void TurnedB() {
    ConeBaseRadius = std::hypot(tx[ConeBaseRim1] - tx[ConeBaseCentre], ty[ConeBaseRim1] - ty[ConeBaseCentre]);
    h.Set(BBarred, PointAlong({tx[B], ty[B]}, -1 / PlanSlopeSigma, ConeBaseRadius + 25, LargerX));  // B̄''
    const Crossings newAxisStartAndEnd = PointsAlong({tx[BBarred], ty[BBarred]}, PlanSlopeSigma, 160);
    h.Set(NewAxisStart, newAxisStartAndEnd.a);
    h.Set(NewAxisEnd, newAxisStartAndEnd.b);
    h.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    NameOfPlanePi(h.At(NewAxisStart), 8, -2, 23, 7, "4");
    NameOfPlanePi(h.At(NewAxisStart), -12, -32, 3, -23, "2");
    Text14_20Page3();
}

void ConeAxisOnPi4() {
    h.Set(Rim2OnPi4, PointAlong({tx[BBarred], ty[BBarred]}, PlanSlopeSigma, ConeBaseRadius, SmallerX));
    h.Line(AxisOfCone, BBarred, ConeBaseCentre);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(B)}, FloatScaled{3});
    h.Line(ThickLinkPen, ConeBaseRim2, Rim2OnPi4);
    ConeBase();
    BarredViewLabel(BBarred, 0, -25, 0, 19, "B''");
}

void TurnedA() {
    h.Set(
        ABarred,
        IntersectLineCircle({tx[BBarred], ty[BBarred]}, ConeBaseRadius, {tx[A], ty[A]}, -1 / PlanSlopeSigma).b);  // Ā''
    h.Line(ThickLinkPen, A, ABarred);
    h.Line(FigurePen, BBarred, ABarred);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(A), h.At(ABarred)}, FloatScaled{3});
    BarredViewLabel(ABarred, 6, 2, 7, 24, "A''");
}

void TurnedC() {
    PlanSlopeBarredBA = h.Slope(BBarred, ABarred);
    GeneratorLength = std::hypot(tx[ConeBaseRim1] - tx[B], ty[ConeBaseRim1] - ty[B]);
    h.Set(CBarred, PointAlong({tx[BBarred], ty[BBarred]}, -1 / PlanSlopeBarredBA, GeneratorLength, LargerX));  // C̄''
    h.Set(TickOnBarredBC, (tx[BBarred] + tx[CBarred]) * 0.5, (ty[BBarred] + ty[CBarred]) * 0.5);
    h.Line(FigurePen, BBarred, CBarred);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(CBarred)}, FloatScaled{3});
    TickBarredBC();
    RightAngleSign(
        CornersIntoTable(h, BBarred, {PlanSlopeBarredBA, LargerX}, {-1 / PlanSlopeBarredBA, LargerX}, SignOnBA, 13, 14),
        2 * ScaleY);
    BarredViewLabel(CBarred, 3, 7, 3, 21, "C''");
    Text14_20Page4();
}

void TurnedSideAC() {
    h.Line(FigurePen, ABarred, CBarred);
    h.Dots(PointPen, ColorBrush(White), {ABarred, CBarred}, FloatScaled{3});
}

void PlanOfC() {
    h.Meet(C, SigmaStart, PlanSlopeSigma, CBarred, -1 / PlanSlopeSigma);  // C'
    h.Line(ThickLinkPen, CBarred, C);
    Select(PointPen);
    Dots({h.At(C), h.At(CBarred)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{C, 10, -6, "C'"}});
}

void SideCAPlan() {
    h.Line(FigurePen, C, A);
    Select(PointPen);
    Dots({h.At(C), h.At(A)}, FloatScaled{3});
}

void FrontalTrace() {
    const Pt end = Dev(tx[B] - 150, tz[B]);
    Line(ThinPen(Black), end, Dev(tx[B] + 150, tz[B]));
    Select(PointPen);
    Dots({f.At(B)}, FloatScaled{3});
    NameOfPlanePi(end, 0, -25, 13, -16, "1");
    NameOfPlanePi(end, 0, 3, 13, 12, "2");
}

// A'' (C''): the distance of Ā'' (C̄'') from the new axis laid off above
// the height of B''; foot into entry foot, the height into tz[into].
void LayOffHeight(int onP4, int foot, int at, int into, double& length) {
    h.Meet(foot, BBarred, PlanSlopeSigma, onP4, -1 / PlanSlopeSigma);
    length = std::hypot(tx[onP4] - tx[foot], ty[onP4] - ty[foot]);
    tz[into] = tz[B] - length;
    const Pt top = Dev(tx[at], tz[into]);
    Line(ThickLinkPen, h.At(at), top);
    Line(RedHeightPen, Dev(tx[at], tz[B]), top);
    h.Line(onP4, foot);
    Select(PointPen);
    Dots({h.At(onP4), h.At(at), top}, FloatScaled{3});
}

void FrontOfA() {
    LayOffHeight(ABarred, ABarredFoot, A, A, HeightOfA);
    f.Labels(20, Times, Italic, {{A, -26, -10, "A''"}});
}

void FrontOfC() {
    LayOffHeight(CBarred, CBarredFoot, C, CHeight, HeightOfC);
    Labels(20, Times, Italic, {{Sx(tx[C]), Sy(tz[CHeight]), 8, -10, "C''"}});
}

Pt TopC() { return Dev(tx[C], tz[CHeight]); }

void TriangleFront() {
    Path(FigurePen, {f.At(B), f.At(A), TopC(), f.At(B)});
    Select(PointPen);
    Dots({f.At(B), f.At(A), TopC()}, FloatScaled{3});
}

void Result() {
    // The three triangles' corners, three each.
    POINT faces[9];
    const Pt corners[] = {h.At(BBarred), h.At(ABarred), h.At(CBarred), h.At(A), h.At(B),
                          h.At(C),       f.At(A),       f.At(B),       TopC()};
    for (int k = 0; k < 9; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(FigurePen);
    Select(FaceBrush);
    for (int first : {0, 3, 6}) DrawPolygon(&faces[first], 3);
    Line(ThickLinkPen, h.At(B), f.At(B));
    h.Line(ConePen, B, ConeBaseRim1);
    ConeBase();
    h.Line(AxisOfCone, B, ConeBaseCentre);
    TickBarredBC();
    h.Path(ThinPen(Black), {SignOnBA, SignCorner, SignOnBC});
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignDot}, FloatScaled{2});
    Select(PointPen);
    Select(ColorBrush(White));
    for (int i = 0; i < 9; ++i) DrawCircle(faces[i].x, faces[i].y, 3 * ScaleY);
    f.Labels(20, Times, Italic, {{B, -2, -26, "B''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, ConeAt45, TurnedB,  ConeAxisOnPi4,  TurnedA,  TurnedC,  TurnedSideAC,
                             PlanOfC, SideCAPlan, FrontalTrace, FrontOfA, FrontOfC, TriangleFront, Result};
// clang-format on

}  // namespace

void Text14_20Page1() { PrintPage(Page1); }
void Text14_20Page2() { PrintPage(Page2); }
void Text14_20Page3() { PrintPage(Page3); }
void Text14_20Page4() { PrintPage(Page4); }

void Illustration14_20() { RunStep(Steps); }
