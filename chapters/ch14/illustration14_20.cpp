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

namespace cone_lay_off14_20 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace cone_lay_off14_20
using namespace cone_lay_off14_20;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 377, LeftX = -470;

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and П4
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

double ConeBaseRadius;   // |ConeBaseRim1 ConeBaseCentre|
double GeneratorLength;  // |B ConeBaseRim1|, the true length of AB and of BC
double HeightOfA;        // the height of A'' laid off from П4 (LayOffHeight)
double HeightOfC;        // the height of C''
double PlanSlopeSigma;
double Turned45;           // the line at 45° to Σ'
double PlanSlopeBarredBA;  // B̄''Ā'' on П4


constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AxisOfCone = DashDotPen(Black);  // i'
constexpr Pen RedHeightPen = ThickPen(Red);    // the heights carried over

// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить равнобедренный тре-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic2, " ABC", 0, GivenBlue),
                               {RunFont::Body, 0.5, ",  у которого сторона"},
                               WithinBlanks(RunFont::Italic2, " AB", 0, GivenBlue)}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "наклонена к плоскости"},
                               WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue), WithinBlanks(RunFont::Body, " под"),
                               WithinBlanks(RunFont::Symbol, " 45", -2, GivenBlue), FilledRingRun(1, 4, GivenBlue),
                               {RunFont::Body, 0.5, ", сто-"}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "рона"}, WithinBlanks(RunFont::Italic2, " BC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " принадлежит плоскости"),
                               WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue), {RunFont::Body, 0.5, ", а"}}},
    {470, 470, 90, BlackText, {{RunFont::Body, 0, "угол при вершине"},
                               WithinBlanks(RunFont::Italic2, " B", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " – прямой.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 115),
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5},
                               .setLines = Page1Runs};
MORLIN_PAGE("14.20", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {465, 465, 130, BlackText, {{RunFont::Body, 0, "Множеством всех прямых, наклонённых"}}},
    {450, 450, 150, BlackText, {{RunFont::Body, 0, "под углом 45"}, FilledRingRun(1, 4),
                                WithinBlanks(RunFont::Body, " к плоскости"), WithinBlanks(RunFont::Symbol, " S", -2),
                                WithinBlanks(RunFont::Body, " является кру-")}},
    {450, 450, 170, BlackText, {{RunFont::Body, 0, "говой конус с осью"}, WithinBlanks(RunFont::Italic, " i"),
                                WithinBlanks(RunFont::Symbol, " Й", -2), WithinBlanks(RunFont::Italic, " B, i"),
                                WithinBlanks(RunFont::Symbol, " ^ S", -2), WithinBlanks(RunFont::Body, " и  привер-")}},
    {450, 450, 190, BlackText, {{RunFont::Body, 0, "шинным углом 90"}, FilledRingRun(1, 4), {RunFont::Body, 0.5, "."}}},
    {449, 449, 215, BlackText, {{RunFont::Body, 0, "1) строим горизонтальную проекцию кону-"}}},
    {450, 450, 235, BlackText, {{RunFont::Body, 0, "са с основанием, инцидентным точке"},
                                WithinBlanks(RunFont::Italic, " A")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5},
                               .setLines = Page2Runs};
MORLIN_PAGE("14.20", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {450, 450, 260, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Symbol, " Х", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " || S =>", -2),
                                WithinBlanks(RunFont::Italic, " B''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " ="), WithinBlanks(RunFont::Italic, " i''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " A''"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.20", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {450, 450, 285, BlackText, {{RunFont::Body, 0, "3) так как"}, WithinBlanks(RunFont::Italic, " BC"),
                                WithinBlanks(RunFont::Symbol, " М S", -2), WithinBlanks(RunFont::Body, " и"),
                                WithinBlanks(RunFont::Italic, " BC"), WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " AB"), {RunFont::Body, 1, ",  то"}}},
    {650, 650, 310, BlackText, {{RunFont::Italic, 0, "B''"}, BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " C''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " A''"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " B''"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, "."}}},
    {470, 470, 335, BlackText, {{RunFont::Body, 0, "Кроме того,"}, WithinBlanks(RunFont::Italic, " |"),
                                {RunFont::Italic, 1, "B''"}, BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " C''"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, "| = |BC| = |AB|,"}}},
    {530, 530, 357, BlackText, {{RunFont::Body, 0, "т.е. равно образующей конуса."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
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
    DrawArc(CurveBox::AboutDesign({X[BBarred], Y[BBarred]}, ConeBaseRadius, ConeBaseRadius),
            h.At(Pt{X[BBarred], Y[BBarred] - ConeBaseRadius}), h.At(Pt{X[BBarred], Y[BBarred] - ConeBaseRadius}));
}

void Given() {
    SetCaption("    14.20  Построить  равнобедренный  треугольник");
    const double u = 1.51;  // design units per unit of the construction
    h.Set(SigmaStart, LeftX + 350 * u, GroundY + 10 * u);
    h.Set(SigmaEnd, LeftX + 530 * u, GroundY - 95 * u);
    h.Set(A, LeftX + 380 * u, GroundY - 90 * u);
    h.Set(B, (X[SigmaStart] + X[SigmaEnd]) * 0.5, (Y[SigmaStart] + Y[SigmaEnd]) * 0.5);
    Z[B] = GroundY - 170 * u;
    h.Line(FigurePen, SigmaStart, SigmaEnd);  // Σ'
    h.Line(A, B);                             // A'B'
    Line(ThickLinkPen, h.At(B), f.At(B));
    Select(PointPen);
    Select(ColorBrush(White));
    Dots({h.At(A), h.At(B), f.At(B)});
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
    h.Dots(PointPen, ColorBrush(White), {A, B});
    h.Set(TickToRim2, 0.6 * X[ConeBaseRim2] + 0.4 * X[B], 0.6 * Y[ConeBaseRim2] + 0.4 * Y[B]);
    h.Set(TickToRim1, 0.6 * X[ConeBaseRim1] + 0.4 * X[B], 0.6 * Y[ConeBaseRim1] + 0.4 * Y[B]);
    Select(TickPen);
    Tick(h.At(TickToRim2), -3, 10, 3, -10);
    Tick(h.At(TickToRim1), -7, -7, 7, 7);
    h.Set(AngleArcStart, PointAlong({X[ConeBaseRim2], Y[ConeBaseRim2]}, PlanSlopeSigma, 20, LargerX));
    h.Set(AngleArcEnd, PointAlong({X[ConeBaseRim2], Y[ConeBaseRim2]}, Turned45, 20, LargerX));
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[ConeBaseRim2], Y[ConeBaseRim2]}, 20, 20), h.XOfYOf(AngleArcEnd, AngleArcEnd),
            h.XOfYOf(AngleArcStart, AngleArcStart));
    SelectTextColour(BlackText);
    h.Labels(16, Times, Regular, {{AngleArcStart, 8, -1, "45"}});
    Dot(MovedBy(h.At(AngleArcStart), 26, 1), 2.8);
    Text14_20Page2();
}

void TurnedB() {
    ConeBaseRadius = std::hypot(X[ConeBaseRim1] - X[ConeBaseCentre], Y[ConeBaseRim1] - Y[ConeBaseCentre]);
    h.Set(BBarred, PointAlong({X[B], Y[B]}, -1 / PlanSlopeSigma, ConeBaseRadius + 25, LargerX));  // B̄''
    const Crossings newAxisStartAndEnd = PointsAlong({X[BBarred], Y[BBarred]}, PlanSlopeSigma, 160);
    h.Set(NewAxisStart, newAxisStartAndEnd.a);
    h.Set(NewAxisEnd, newAxisStartAndEnd.b);
    h.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    NameOfPlanePi(h.At(NewAxisStart), 8, -2, 23, 7, "4");
    NameOfPlanePi(h.At(NewAxisStart), -12, -32, 3, -23, "2");
    Text14_20Page3();
}

void ConeAxisOnPi4() {
    h.Set(Rim2OnPi4, PointAlong({X[BBarred], Y[BBarred]}, PlanSlopeSigma, ConeBaseRadius, SmallerX));
    h.Line(AxisOfCone, BBarred, ConeBaseCentre);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(B)});
    h.Line(ThickLinkPen, ConeBaseRim2, Rim2OnPi4);
    ConeBase();
    BarredViewLabel(BBarred, 0, -25, 0, 19, "B''");
}

void TurnedA() {
    h.Set(ABarred,
          IntersectLineCircle({X[BBarred], Y[BBarred]}, ConeBaseRadius, {X[A], Y[A]}, -1 / PlanSlopeSigma).b);  // Ā''
    h.Line(ThickLinkPen, A, ABarred);
    h.Line(FigurePen, BBarred, ABarred);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(A), h.At(ABarred)});
    BarredViewLabel(ABarred, 6, 2, 7, 24, "A''");
}

void TurnedC() {
    PlanSlopeBarredBA = h.Slope(BBarred, ABarred);
    GeneratorLength = std::hypot(X[ConeBaseRim1] - X[B], Y[ConeBaseRim1] - Y[B]);
    h.Set(CBarred, PointAlong({X[BBarred], Y[BBarred]}, -1 / PlanSlopeBarredBA, GeneratorLength, LargerX));  // C̄''
    h.Set(TickOnBarredBC, (X[BBarred] + X[CBarred]) * 0.5, (Y[BBarred] + Y[CBarred]) * 0.5);
    h.Line(FigurePen, BBarred, CBarred);
    Select(PointPen);
    Dots({h.At(BBarred), h.At(CBarred)});
    TickBarredBC();
    RightAngleSign(
        CornersIntoTable(h, BBarred, {PlanSlopeBarredBA, LargerX}, {-1 / PlanSlopeBarredBA, LargerX}, SignOnBA, 13, 14),
        h.Length(2));
    BarredViewLabel(CBarred, 3, 7, 3, 21, "C''");
    Text14_20Page4();
}

void TurnedSideAC() {
    h.Line(FigurePen, ABarred, CBarred);
    h.Dots(PointPen, ColorBrush(White), {ABarred, CBarred});
}

void PlanOfC() {
    h.Meet(C, SigmaStart, PlanSlopeSigma, CBarred, -1 / PlanSlopeSigma);  // C'
    h.Line(ThickLinkPen, CBarred, C);
    Select(PointPen);
    Dots({h.At(C), h.At(CBarred)});
    h.Labels(20, Times, Italic, {{C, 10, -6, "C'"}});
}

void SideCAPlan() {
    h.Line(FigurePen, C, A);
    Select(PointPen);
    Dots({h.At(C), h.At(A)});
}

void FrontalTrace() {
    const Pt end = f.At(Pt{X[B] - 150, Z[B]});
    Line(ThinPen(Black), end, f.At(Pt{X[B] + 150, Z[B]}));
    Select(PointPen);
    Dots({f.At(B)});
    NameOfPlanePi(end, 0, -25, 13, -16, "1");
    NameOfPlanePi(end, 0, 3, 13, 12, "2");
}

// A'' (C''): the distance of Ā'' (C̄'') from the new axis laid off above
// the height of B''; foot into entry foot, the height into Z[into].
void LayOffHeight(int onP4, int foot, int at, int into, double& length) {
    h.Meet(foot, BBarred, PlanSlopeSigma, onP4, -1 / PlanSlopeSigma);
    length = std::hypot(X[onP4] - X[foot], Y[onP4] - Y[foot]);
    Z[into] = Z[B] - length;
    const Pt top = f.XOfYOf(at, into);
    Line(ThickLinkPen, h.At(at), top);
    Line(RedHeightPen, f.XOfYOf(at, B), top);
    h.Line(onP4, foot);
    Select(PointPen);
    Dots({h.At(onP4), h.At(at), top});
}

void FrontOfA() {
    LayOffHeight(ABarred, ABarredFoot, A, A, HeightOfA);
    f.Labels(20, Times, Italic, {{A, -26, -10, "A''"}});
}

void FrontOfC() {
    LayOffHeight(CBarred, CBarredFoot, C, CHeight, HeightOfC);
    f.Labels(20, Times, Italic, {{Pt{X[C], Z[CHeight]}, 8, -10, "C''"}});
}

Pt TopC() { return f.XOfYOf(C, CHeight); }

void TriangleFront() {
    Path(FigurePen, {f.At(B), f.At(A), TopC(), f.At(B)});
    Select(PointPen);
    Dots({f.At(B), f.At(A), TopC()});
}

void Result() {
    // The three triangles' corners, three each.
    POINT faces[9];
    const Pt corners[] = {h.At(BBarred), h.At(ABarred), h.At(CBarred), h.At(A), h.At(B),
                          h.At(C),       f.At(A),       f.At(B),       TopC()};
    for (int k = 0; k < 9; ++k) faces[k] = PixelPoint(corners[k]);
    Select(FigurePen);
    Select(FaceBrush);
    for (int first : {0, 3, 6}) DrawPolygon(&faces[first], 3);
    Line(ThickLinkPen, h.At(B), f.At(B));
    h.Line(ConePen, B, ConeBaseRim1);
    ConeBase();
    h.Line(AxisOfCone, B, ConeBaseCentre);
    TickBarredBC();
    h.Path(ThinPen(Black), {SignOnBA, SignCorner, SignOnBC});
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignDot}, 2);
    Select(PointPen);
    Select(ColorBrush(White));
    for (int i = 0; i < 9; ++i) DrawCircle(faces[i].x, faces[i].y, h.Length(3));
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
