// Problem 14.15: a ball of radius R rolls down the plane Σ(A, B, C),
// touching it at B; find its centre O when it touches the plane Γ(a ∥ b).
// The centre moves parallel to the line of slope n through B at R from Σ;
// touching Γ it lies in the plane Λ bisecting the dihedral angle of Σ and
// Γ.  m = Σ ∩ Γ is made projecting by two changes of plane (X1 ∥ m', X2
// perpendicular to m̅''); there Σ, Γ, Λ are lines through the point m, the
// centre's path k meets Λ in O, which goes back to the base views.  The
// pages stand in the top left corner.  Design units: X the x, Z the y of
// the frontal view, Y that of the horizontal or of an auxiliary view.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace rolling_ball14_15 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace rolling_ball14_15
using namespace rolling_ball14_15;

namespace {

double R;  // R, the ball's radius
// Distances carried from view to view: of 7', B' and 8' from X1 (laid off
// from X2 in the second auxiliary view), of O̅'' from X1 (O's height) and of
// O̿' from X2 (laid off from X1 to O').
double SevenFromX1;
double BFromX1;
double EightFromX1;
double OFromX1;
double OFromX2;
// Slopes: of A'C' (the level line of Σ), of B'C' and B''C'', of 2''3''; of m'
// (X1 is parallel to it), of m̅'' (perpendicular to X2), of n̅''; and of the
// traces of Σ, Γ and Λ in the second auxiliary view.
double PlanSlopeAC;
double PlanSlopeBC;
double FrontSlopeBC;
double FrontSlope23;
double SlopeM;
double SlopeMView1;
double SlopeNView1;
double SlopeSigmaTrace;
double SlopeGammaTrace;
double SlopeLambdaTrace;

const Drawing h(DesignUnits, X, Y);  // horizontal and auxiliary views
const Drawing f(DesignUnits, X, Z);  // frontal view

constexpr int StepCount = 31;

// ------------------------------------------------------------------ pages
constexpr Banded Body = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5);

const TextLine Page1Heading[] = {{20, 10, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {84, 84, 10, BlackText, {{RunFont::Body, 0, "Шар скатывается по плоскости"},
                             WithinBlanks(RunFont::SymbolOn, " S", -1, GivenBlue),
                             {RunFont::Italic, 1, "(A, B, C)", 0, GivenBlue}}},
    {20, 20, 30, BlackText, {{RunFont::Body, 0, "и проходит через точку"},
                             WithinBlanks(RunFont::Italic, " B.", 0, GivenBlue),
                             WithinBlanks(RunFont::Body, " Найти  центр  шара  в")}},
    {20, 20, 50, BlackText, {{RunFont::Body, 0, "момент касания плоскости"},
                             WithinBlanks(RunFont::SymbolOn, " G", -1, GivenBlue),
                             {RunFont::Italic, 1, "(a || b).", 0, GivenBlue}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .flowFonts = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.15", Page1);

const TextLine Page2Number[] = {{20, 80, "1)"}};
// clang-format off
const SetLine Page2Lines[] = {
    {40, 40, 80, BlackText, {{RunFont::Body, 0, "Центр шара движется параллельно"}}},
    {40, 40, 100, BlackText, {{RunFont::Body, 0, "линии ската"}, WithinBlanks(RunFont::Italic, " n,"),
                              WithinBlanks(RunFont::Body, " проходящей через точку"),
                              WithinBlanks(RunFont::Italic, " B"), {RunFont::Body, 0.5, "."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page2Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page2Runs,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.15", Page2);

const TextLine Page3Number[] = {{20, 125, "2)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {40, 40, 125, BlackText, {{RunFont::Body, 0, "В момент касания плоскости Г центр"}}},
    {40, 40, 145, BlackText, {{RunFont::Body, 0, "шара лежит в биссекторной плоскости"},
                              WithinBlanks(RunFont::SymbolOn, " L,", -2)}},
    {40, 40, 163, BlackText, {{RunFont::SymbolOn, 0, "Р(L, S) = Р(L, G)"},
                              {RunFont::Body, 2, ". Для её построения", 2}}},
    {40, 40, 185, BlackText, {{RunFont::Body, 0, "найдём линию пересечения"}, WithinBlanks(RunFont::Italic, " m ="),
                              WithinBlanks(RunFont::SymbolOn, " S З G", -2), WithinBlanks(RunFont::Body, " и")}},
    {40, 40, 205, BlackText, {{RunFont::Body, 0, "сделаем её проецирующей прямой."}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.15", Page3);

// ---------------------------------------------------------------- drawing

Pt FootX1(Pt p) { return ::Meet(p, -1 / SlopeM, h.Stored(X1Start), SlopeM); }
Pt Plus(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
void TickStroke(Pt base, double dx1, double dy1, double dx2, double dy2) {
    Line(h.At(Plus(base, dx1, dy1)), h.At(Plus(base, dx2, dy2)));
}
void PlaneLetter(Pt design, double dx, double dy, const char* letter, double primeDx, double primeDy) {
    h.Labels(22, Symbol, Regular, {{design, dx, dy, letter}});
    Labels(19, Italic, {LabelNear(h.At(design), primeDx, primeDy, "'")});
}

// The whole construction from the given data; the steps draw it.
void Construct() {
    PlanSlopeAC = h.Slope(A, C);
    h.Set(One, ::Meet(h.Stored(B), -1 / PlanSlopeAC, h.Stored(A), PlanSlopeAC));
    Z[One] = Z[A];
    h.Set(NEnd, X[One] - 20, Y[One] + 20 / PlanSlopeAC);
    PlanSlopeBC = h.Slope(B, C);
    FrontSlopeBC = f.Slope(B, C);
    h.Set(Two, ::Meet(h.Stored(A), PlanSlopeAC, {0, 355}, 0));
    h.Set(Three, ::Meet(h.Stored(B), PlanSlopeBC, {0, 355}, 0));
    Z[Two] = 155;
    PointAtX(f, Three, B, FrontSlopeBC, X[Three]);
    FrontSlope23 = f.Slope(Two, Three);
    X[Four] = ::Meet(f.Stored(Two), FrontSlope23, {0, 80}, 0).x;
    Z[Four] = 80;
    Y[Four] = 355;
    h.Set(Five, ::Meet(h.Stored(A), PlanSlopeAC, {0, 297.5}, 0));
    h.Set(Six, ::Meet(h.Stored(B), PlanSlopeBC, {0, 297.5}, 0));
    Z[Five] = 155;
    PointAtX(f, Six, B, FrontSlopeBC, X[Six]);
    X[Seven] = ::Meet(f.Stored(Five), FrontSlope23, {0, 180}, 0).x;
    Z[Seven] = 180;
    Y[Seven] = 297.5;
    // X1 parallel to m'; the first auxiliary view.
    SlopeM = h.Slope(Seven, Four);
    h.Set(X1Start, PointAlong(h.Stored(A), -1 / SlopeM, 120, SmallerX));
    h.Set(X1End, PointAlong(h.Stored(X1Start), SlopeM, 310, LargerX));
    for (int k = 0; k < 3; ++k) {
        h.Set(AOnX1 + k, FootX1(h.Stored(A + k)));
        h.Set(AView1 + k, PointAlong(h.Stored(AOnX1 + k), -1 / SlopeM, 180 - Z[A + k], SmallerX));
    }
    h.Set(SevenView1, FootX1(h.Stored(Seven)));
    h.Set(SixOnX1, FootX1(h.Stored(Six)));
    h.Set(FourOnX1, FootX1(h.Stored(Four)));
    h.Set(FourView1, PointAlong(h.Stored(FourOnX1), -1 / SlopeM, 100, SmallerX));
    h.Set(LineAView1End, PointAlong(h.Stored(FourView1), SlopeM, 100, SmallerX));
    h.Set(OneView1, ::Meet(h.Stored(One), -1 / SlopeM, h.Stored(AView1), SlopeM));
    // X2 perpendicular to m̅''; the second auxiliary view.
    SlopeMView1 = h.Slope(SevenView1, FourView1);
    h.Set(X2OnM, PointAlong(h.Stored(SevenView1), SlopeMView1, 100, SmallerX));
    h.Set(X2Start, PointAlong(h.Stored(X2OnM), -1 / SlopeMView1, 180, SmallerX));
    h.Set(X2End, PointAlong(h.Stored(X2OnM), -1 / SlopeMView1, 80, LargerX));
    SevenFromX1 = Distance(h.Stored(Seven), h.Stored(SevenView1));
    h.Set(MView2, PointAlong(h.Stored(X2OnM), SlopeMView1, SevenFromX1, SmallerX));
    h.Set(BOnX2, ::Meet(h.Stored(X2OnM), -1 / SlopeMView1, h.Stored(BView1), SlopeMView1));
    BFromX1 = Distance(h.Stored(B), h.Stored(BOnX1));
    h.Set(BView2, PointAlong(h.Stored(BOnX2), SlopeMView1, BFromX1, SmallerX));
    h.Set(Eight, X[LineARight] - 85, 355);
    h.Set(EightOnX1, FootX1(h.Stored(Eight)));
    h.Set(EightView1, ::Meet(h.Stored(Eight), -1 / SlopeM, h.Stored(FourView1), SlopeM));
    h.Set(EightOnX2, ::Meet(h.Stored(EightView1), SlopeMView1, h.Stored(X2OnM), -1 / SlopeMView1));
    EightFromX1 = Distance(h.Stored(Eight), h.Stored(EightOnX1));
    h.Set(EightView2, PointAlong(h.Stored(EightOnX2), SlopeMView1, EightFromX1, SmallerX));
    // The traces of Σ, Γ and the bisector Λ; the centre.
    SlopeSigmaTrace = h.Slope(MView2, BView2);
    SlopeGammaTrace = h.Slope(MView2, EightView2);
    h.Set(SigmaTraceEnd, PointAlong(h.Stored(MView2), SlopeSigmaTrace, 140, SmallerX));
    h.Set(GammaTraceEnd, PointAlong(h.Stored(MView2), SlopeGammaTrace, 140, SmallerX));
    h.Set(TraceEndsMiddle, PointBetween(h.Stored(SigmaTraceEnd), h.Stored(GammaTraceEnd), 0.5));
    SlopeLambdaTrace = h.Slope(MView2, TraceEndsMiddle);
    h.Set(LambdaTraceEnd, X[TraceEndsMiddle] - 70, Y[TraceEndsMiddle] - 70 * SlopeLambdaTrace);
    h.Set(OBView2, PointAlong(h.Stored(BView2), -1 / SlopeSigmaTrace, R, LargerX));
    h.Set(OView2, ::Meet(h.Stored(OBView2), SlopeSigmaTrace, h.Stored(MView2), SlopeLambdaTrace));
    h.Set(OBView1, ::Meet(h.Stored(OBView2), SlopeMView1, h.Stored(BView1), -1 / SlopeMView1));
    SlopeNView1 = h.Slope(OneView1, BView1);
    h.Set(OView1, ::Meet(h.Stored(OView2), SlopeMView1, h.Stored(OBView1), SlopeNView1));
    h.Set(OOnX1, ::Meet(h.Stored(OView1), -1 / SlopeM, h.Stored(SevenView1), SlopeM));
    h.Set(OOnX2, ::Meet(h.Stored(OView2), SlopeMView1, h.Stored(X2OnM), -1 / SlopeMView1));
    OFromX2 = Distance(h.Stored(OView2), h.Stored(OOnX2));
    h.Set(O, PointAlong(h.Stored(OOnX1), -1 / SlopeM, OFromX2, LargerX));
    OFromX1 = Distance(h.Stored(OView1), h.Stored(OOnX1));
    Z[O] = 180 - OFromX1;
}

// The first auxiliary view names b̅'' on X1 (b lies in the horizontal
// plane) by the label beside X1, and a̅'' by the one beside 4̅''.

// The given data: the triangle, a and b, Γ's outline.
void TriangleABC() {
    f.Path({A, B, C, A});
    h.Path({A, B, C, A});
}
void LinesAB() {
    Line(f.XOfYOf(LineALeft, LineALeft), f.XOfYOf(LineARight, LineALeft));
    Line(h.XOfYOf(LineALeft, LineALeft), h.XOfYOf(LineARight, LineALeft));
    Line(f.XOfYOf(LineBLeft, LineBLevel), f.XOfYOf(LineBRight, LineBLevel));
    Line(h.XOfYOf(LineBLeft, LineBLevel), h.XOfYOf(LineBRight, LineBLevel));
}
void OutlineOfGamma() {
    Select(ThinPen(DarkBlue));
    Line(h.At(Pt{480, 80}), h.At(Pt{455, 180}));
    Line(h.At(Pt{772.5, 80}), h.At(Pt{747.5, 180}));
    Line(h.At(Pt{480, 355}), h.At(Pt{455, 297.5}));
    Line(h.At(Pt{772.5, 355}), h.At(Pt{747.5, 297.5}));
}
void LinesN() {
    Path({h.At(B), h.At(One), h.At(NEnd)});
    Line(f.At(B), f.At(One));
}
void LinesM() {
    f.Line(Four, Seven);
    h.Line(Four, Seven);
}
void AxisStubsX() {
    Select(ThinPen(Black));
    Line(h.At(Pt{415, 180}), h.At(Pt{455, 180}));
    Line(h.At(Pt{787.5, 180}), h.At(Pt{747.5, 180}));
}
void GivenDots() {
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), f.At(B), f.At(C), h.At(A), h.At(B), h.At(C)});
}
void LabelsOfTriangleABC() {
    Labels(19, Italic,
           {LabelNear(f.At(A), -12, 3, "A''"), LabelNear(f.At(B), 6, -18, "B''"), LabelNear(f.At(C), 6, -10, "C''"),
            LabelNear(h.At(A), -20, -12, "A'"), LabelNear(h.At(B), 6, -18, "B'"), LabelNear(h.At(C), 7, -10, "C'"),
            LabelNear(h.At(Pt{692.5, 60}), 0, 0, "a''"), LabelNear(h.At(Pt{582.5, 358}), 0, 0, "a'"),
            LabelNear(h.At(Pt{702.5, 183}), 0, 0, "b''"), LabelNear(h.At(Pt{702.5, 277.5}), 0, 0, "b'")});
}
void LabelsNM() {
    Labels(19, Italic,
           {LabelNear(h.At(One), 3, -38, "n'"), LabelNear(f.At(One), 26, -45, "n''"),
            LabelNear(f.At(Seven), 165, -85, "m''"), LabelNear(h.At(Four), -50, -30, "m'")});
}
void ViewOne() {
    h.Path({AView1, BView1, CView1, AView1});
    h.Line(SevenView1, SixOnX1);
    h.Line(FourView1, LineAView1End);
}
void ViewOneBars() {
    LabelBar(h.At(AView1), -25, -5, -10);
    LabelBar(h.At(BView1), 8, 28, 3);
    LabelBar(h.At(CView1), 8, 28, -8);
    LabelBar(h.At(Pt{582.5, 384}), 0, 20, 0);
    LabelBar(h.At(FourView1), -50, -30, 3);
    LabelBar(h.At(FourView1), -40, -20, -46);
}
void ViewOneLabels() {
    Labels(19, Italic,
           {LabelNear(h.At(AView1), -25, -10, "A''"), LabelNear(h.At(BView1), 8, 3, "B''"),
            LabelNear(h.At(CView1), 8, -8, "C''"), LabelNear(h.At(Pt{582.5, 384}), 0, 0, "b''"),
            LabelNear(h.At(FourView1), -50, 3, "a''"), LabelNear(h.At(FourView1), -40, -46, "m''")});
}
void NameX1() {
    Labels(19, Regular, {LabelNear(h.At(X1End), -10, -20, "X")});
    Labels(14, Regular, {LabelNear(h.At(X1End), 3, -12, "1")});
}
void NameOfAxisX2() {
    TurnedLabel(19, Times, Regular, 550, h.At(X2Start), -15, -20, "X");
    TurnedLabel(14, Times, Regular, 550, h.At(X2Start), 0, -27, "2");
}
void TracesSG() {
    h.Line(MView2, BView2);
    h.Line(MView2, GammaTraceEnd);
}
void SigmaGammaNames() {
    DoubleLabelBar(h.Stored(MView2), -70, -54, 20, 17);
    DoubleLabelBar(h.Stored(MView2), 6, 23, 61, 58);
    PlaneLetter(h.Stored(MView2), -70, 20, "S", -59, 20);
    PlaneLetter(h.Stored(MView2), 6, 60, "G", 19, 61);
}

void Given() {
    SetCaption("    14.15   Шар  на  линии  ската");
    const double u = 2.5;  // design units per unit of the construction
    R = 20 * u;
    X[A] = 480;
    Z[A] = 180 - 10 * u;
    Y[A] = 180 + 30 * u;
    X[B] = 480 + 40 * u;
    Z[B] = 180 - 50 * u;
    Y[B] = 180 + 10 * u;
    X[C] = 480 + 87 * u;
    Z[C] = 180 - 10 * u;
    Y[C] = 180 + 90 * u;
    X[LineALeft] = 480;
    Z[LineALeft] = 180 - 40 * u;
    Y[LineALeft] = 180 + 70 * u;
    X[LineARight] = X[C] + 30 * u;
    Z[LineBLevel] = 180;
    Y[LineBLevel] = 180 + 47 * u;
    X[LineBLeft] = 480 - 10 * u;
    X[LineBRight] = X[LineARight] - 10 * u;
    Construct();
    Select(ThickPen(DarkBlue));
    TriangleABC();
    LinesAB();
    OutlineOfGamma();
    GivenDots();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC();
    Text14_15Page1();
}

// n', the line of slope: perpendicular to the level line's A'C'.
void SlopeLineNInPlan() {
    Select(ThickPen(DarkBlue));
    Path({h.At(B), h.At(One), h.At(NEnd)});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(One), h.At(B)});
    Labels(19, Italic, {LabelNear(h.At(One), 3, -38, "n'")});
    Labels(16, Regular, {LabelNear(h.At(One), -20, -6, "1'")});
    Text14_15Page2();
}

void FrontOfN() {
    Line(ThinPen(Green), h.At(One), f.At(One));
    f.Line(ThickPen(DarkBlue), B, One);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(One), f.At(One), f.At(B)});
    Labels(19, Italic, {LabelNear(f.At(One), 26, -45, "n''")});
    Labels(16, Regular, {LabelNear(f.At(One), -10, -18, "1''")});
}

// The link 1'-1'' wiped by drawing it in white; b'' and A'B', which it
// crossed, and the dots at its ends are drawn again.
void LinkOneWiped() {
    Line(ThinPen(White), h.At(One), f.At(One));
    Select(ThickPen(DarkBlue));
    Line(f.XOfYOf(LineBLeft, LineBLevel), f.XOfYOf(LineBRight, LineBLevel));
    h.Line(A, B);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), h.At(B), h.At(One), f.At(One)});
}

// The frontal plane through a cuts AC in 2 and BC in 3.
void PointsTwoAndThree() {
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Two), h.At(Three)});
    Labels(16, Regular, {LabelNear(h.At(Two), -10, 3, "2'"), LabelNear(h.At(Three), -10, 3, "3'")});
    Text14_15Page3();
}

void FrontOfTwoAndThree() {
    Select(ThinPen(Green));
    Line(h.At(Two), f.At(Two));
    Line(h.At(Three), f.At(Three));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Two), h.At(Three), f.At(Two), f.At(Three)});
    Labels(16, Regular, {LabelNear(f.At(Two), -16, 3, "2''"), LabelNear(f.At(Three), 12, -8, "3''")});
}

// 4 = a ∩ Σ.
void PointFour() {
    f.Line(ThickPen(Teal), Two, Four);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(Two), f.At(Three)});
    Dots(ThinPen(Red), NoBrush, {f.At(Four)});
    Labels(16, Regular, {LabelNear(f.At(Four), -5, -20, "4''")});
}

// The frontal plane through b: 5 and 6.
void PointsFiveAndSix() {
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Five), h.At(Six)});
    Labels(16, Regular, {LabelNear(h.At(Five), 4, -18, "5'"), LabelNear(h.At(Six), 5, -18, "6'")});
}

void FrontOfFiveAndSix() {
    Select(ThinPen(Green));
    Line(h.At(Five), f.At(Five));
    Line(h.At(Six), f.At(Six));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Five), h.At(Six), f.At(Five), f.At(Six)});
    Labels(16, Regular, {LabelNear(f.At(Five), -2, -18, "5''"), LabelNear(f.At(Six), 0, -18, "6''")});
}

// 7 = b ∩ Σ, on the parallel to 2''3'' through 5''.
void PointSeven() {
    f.Line(ThickPen(Teal), Six, Seven);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(Five), f.At(Six)});
    Dots(ThinPen(Red), NoBrush, {f.At(Seven)});
    Labels(16, Regular, {LabelNear(f.At(Seven), -16, 3, "7''")});
}

void FrontOfM() {
    f.Line(ThickPen(Red), Four, Seven);
    Dots(ThinPen(Red), NoBrush, {f.At(Four), f.At(Seven)});
    Labels(19, Italic, {LabelNear(f.At(Seven), 165, -85, "m''")});
}

void PlanOfM() {
    Select(ThinPen(Green));
    Line(f.At(Four), h.At(Four));
    Line(f.At(Seven), h.At(Seven));
    h.Line(ThickPen(Red), Four, Seven);
    Dots(ThinPen(Red), NoBrush, {f.At(Four), f.At(Seven), h.At(Four), h.At(Seven)});
    Labels(16, Regular, {LabelNear(h.At(Seven), -15, 3, "7'"), LabelNear(h.At(Four), 2, 3, "4'")});
    Labels(19, Italic, {LabelNear(h.At(Four), -50, -30, "m'")});
}

// The given data, n and m alone, with the pages.
void GivenWithNAndM() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    TriangleABC();
    LinesAB();
    LinesN();
    Select(ThickPen(Red));
    LinesM();
    AxisStubsX();
    Dots(ThinPen(Red), NoBrush, {f.At(Four), f.At(Seven), h.At(Four), h.At(Seven)});
    OutlineOfGamma();
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), f.At(B), f.At(C), h.At(A), h.At(B), h.At(C), h.At(One), f.At(One)}, 3);
    LabelsOfTriangleABC();
    LabelsNM();
    Labels(19, Regular, {LabelNear(h.At(Pt{420, 160}), 0, 0, "X")});
    Labels(16, Regular,
           {LabelNear(f.At(One), -10, -18, "1''"), LabelNear(h.At(One), -20, -6, "1'"),
            LabelNear(h.At(Seven), -15, 3, "7'"), LabelNear(h.At(Four), 2, 3, "4'"),
            LabelNear(f.At(Seven), -16, 3, "7''"), LabelNear(f.At(Four), -5, -20, "4''")});
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

void AxisX1() {
    h.Line(ThinPen(Black), X1Start, X1End);
    NameX1();
}

void LinksToX1() {
    Select(ThinPen(Green));
    for (int k = 0; k < 3; ++k) h.Line(A + k, AOnX1 + k);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), h.At(B), h.At(C)});
}

// The first auxiliary view of the triangle: each point keeps its height.
void TriangleOnFirstView() {
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 3; ++k) h.Line(AOnX1 + k, AView1 + k);
    Line(f.At(C), h.At(Pt{X[C], 180}));
    Line(f.At(B), h.At(Pt{X[B], 180}));
    h.Path(ThickPen(DarkBlue), {AView1, BView1, CView1, AView1});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(AView1), h.At(BView1), h.At(CView1), f.At(C), f.At(B)});
    LabelBar(h.At(AView1), -25, -5, -10);
    LabelBar(h.At(BView1), 8, 28, 3);
    LabelBar(h.At(CView1), 8, 28, -8);
    Labels(19, Italic,
           {LabelNear(h.At(AView1), -25, -10, "A''"), LabelNear(h.At(BView1), 8, 3, "B''"),
            LabelNear(h.At(CView1), 8, -8, "C''")});
}

void MAndAOnFirstView() {
    Select(ThinPen(Green));
    h.Line(Seven, SevenView1);
    h.Line(Four, FourOnX1);
    Select(ThinPen(DarkGreen));
    h.Line(FourOnX1, FourView1);
    Line(f.At(Four), h.At(Pt{X[Four], 180}));
    Select(ThickPen(DarkBlue));
    h.Line(SevenView1, SixOnX1);
    h.Line(FourView1, LineAView1End);
    h.Line(ThickPen(Red), SevenView1, FourView1);
    Dots(ThinPen(Red), NoBrush, {h.At(SevenView1), h.At(FourView1), h.At(Seven), h.At(Four), f.At(Four)}, 3);
    LabelBar(h.At(Pt{582.5, 384}), 0, 20, 0);
    LabelBar(h.At(FourView1), -50, -30, 3);
    LabelBar(h.At(FourView1), -40, -20, -46);
    LabelBar(h.At(SevenView1), -10, 3, 6);
    LabelBar(h.At(FourView1), 8, 21, -10);
    Labels(19, Italic,
           {LabelNear(h.At(Pt{582.5, 384}), 0, 0, "b''"), LabelNear(h.At(FourView1), -50, 3, "a''"),
            LabelNear(h.At(FourView1), -40, -46, "m''")});
    Labels(16, Regular, {LabelNear(h.At(SevenView1), -10, 6, "7''"), LabelNear(h.At(FourView1), 8, -10, "4''")});
}

void NOnFirstView() {
    Select(ThinPen(Green));
    Path({f.At(One), h.At(One), h.At(OneView1)});
    h.Line(ThickPen(DarkBlue), OneView1, BView1);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(One), h.At(One), h.At(OneView1), h.At(BView1)});
    LabelBar(h.At(OneView1), -20, -8, 5);
    LabelBar(h.At(OneView1), 8, 26, 20);
    Labels(16, Regular, {LabelNear(h.At(OneView1), -20, 5, "1''")});
    Labels(19, Italic, {LabelNear(h.At(OneView1), 8, 20, "n''")});
}

// The links of the first change wiped by drawing them in white.
void FirstViewLinksWiped() {
    Select(ThinPen(White));
    Path({f.At(One), h.At(One), h.At(OneView1)});
    h.Line(Seven, SevenView1);
    h.Line(Four, FourOnX1);
    h.Line(FourOnX1, FourView1);
    for (int k = 0; k < 3; ++k) h.Line(AOnX1 + k, AView1 + k);
    for (int k = 0; k < 3; ++k) h.Line(A + k, AOnX1 + k);
    Line(f.At(Four), h.At(Pt{X[Four], 180}));
    Line(f.At(C), h.At(Pt{X[C], 180}));
    Line(f.At(B), h.At(Pt{X[B], 180}));
    // What the links crossed, in the order first drawn, and the dots on it.
    h.Line(ThinPen(Black), X1Start, X1End);
    Select(ThickPen(DarkBlue));
    TriangleABC();
    LinesAB();
    ViewOne();
    h.Line(OneView1, BView1);
    Select(ThickPen(Red));
    LinesM();
    h.Line(SevenView1, FourView1);
    AxisStubsX();
    OutlineOfGamma();
    Dots(ThinPen(DarkBlue), NoBrush,
         {f.At(A), f.At(B), f.At(C), h.At(A), h.At(B), h.At(C), h.At(One), f.At(One), h.At(AView1), h.At(BView1),
          h.At(CView1), h.At(OneView1)},
         3);
    Dots(ThinPen(Red), NoBrush, {f.At(Four), f.At(Seven), h.At(Four), h.At(Seven), h.At(SevenView1), h.At(FourView1)},
         3);
}

// X2 perpendicular to m̅''; m becomes the point m̿'.
void AxisX2() {
    Select(ThinPen(DarkGreen));
    h.Line(X2OnM, MView2);
    h.Line(Four, FourOnX1);
    Select(ThinPen(Green));
    h.Line(FourOnX1, FourView1);
    h.Line(SevenView1, X2OnM);
    h.Line(ThinPen(Black), X2Start, X2End);
    Select(ColorBrush(White));
    Dots(ThinPen(Red), NoBrush, {h.At(SevenView1), h.At(FourView1), h.At(Four)});
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {h.At(MView2)});
    DoubleLabelBar(h.Stored(MView2), 11, 27, -11, -15);
    Labels(19, Italic, {LabelNear(h.At(MView2), 11, -11, "m'")});
    Select(ThickPen(Black));
    const Pt p = PointBetween(h.Stored(Four), h.Stored(FourOnX1), 0.5),
             q = PointBetween(h.Stored(X2OnM), h.Stored(MView2), 0.5);
    TickStroke(p, -7, -2, 7, 2);
    TickStroke(q, 2, -7, -2, 7);
    NameOfAxisX2();
}

void BOnSecondView() {
    Select(ThinPen(Green));
    Path({h.At(BOnX1), h.At(BView1), h.At(BOnX2)});
    Select(ThinPen(DarkGreen));
    h.Line(BOnX2, BView2);
    h.Line(B, BOnX1);
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(BView2), h.At(BView1)});
    DoubleLabelBar(h.Stored(BView2), -22, -7, 6, 3);
    Labels(19, Italic, {LabelNear(h.At(BView2), -22, 6, "B'")});
    Select(ThickPen(Black));
    const Pt p = PointBetween(h.Stored(B), h.Stored(BOnX1), 0.65),
             q = PointBetween(h.Stored(BOnX2), h.Stored(BView2), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -7, 5, 7, 5);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
}

// 8, a point of a, gives Γ's trace.
void PointEightOfA() {
    Select(ThinPen(Green));
    Path({h.At(EightOnX1), h.At(EightView1), h.At(EightOnX2)});
    Select(ThinPen(DarkGreen));
    h.Line(Eight, EightOnX1);
    h.Line(EightOnX2, EightView2);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Eight), h.At(EightView1), h.At(EightView2)});
    DoubleLabelBar(h.Stored(EightView2), -19, -8, 6, 2.5);
    Labels(16, Regular, {LabelNear(h.At(Eight), 2, 2, "8'"), LabelNear(h.At(EightView2), -18, 6, "8'")});
    Select(ThickPen(Black));
    const Pt p = PointBetween(h.Stored(Eight), h.Stored(EightOnX1), 0.65),
             q = PointBetween(h.Stored(EightOnX2), h.Stored(EightView2), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -8, 4, 6, 4);
    TickStroke(p, -9, 8, 5, 8);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
    TickStroke(q, 12, -1, 8, 13);
}

void TracesOfSigmaAndGamma() {
    Select(ThickPen(DarkBlue));
    TracesSG();
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(BView2), h.At(EightView2)});
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {h.At(MView2)});
    SigmaGammaNames();
}

// Both auxiliary views without their construction, with the pages.
void BothViewsAlone() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    TriangleABC();
    LinesAB();
    LinesN();
    ViewOne();
    TracesSG();
    h.Line(OneView1, BView1);
    Select(ThickPen(Red));
    LinesM();
    h.Line(SevenView1, FourView1);
    AxisStubsX();
    h.Line(X1Start, X1End);
    ViewOneBars();
    h.Line(X2Start, X2End);
    DoubleLabelBar(h.Stored(MView2), 11, 27, -11, -15);
    DoubleLabelBar(h.Stored(BView2), -22, -7, 6, 3);
    DoubleLabelBar(h.Stored(MView2), -70, -54, 20, 17);
    DoubleLabelBar(h.Stored(MView2), 6, 23, 61, 58);
    LabelBar(h.At(OneView1), 8, 26, 20);
    OutlineOfGamma();
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush,
         {f.At(A), f.At(B), f.At(C), h.At(A), h.At(B), h.At(C), h.At(One), f.At(One), h.At(AView1), h.At(BView1),
          h.At(CView1), h.At(BView2), h.At(OneView1)},
         3);
    Dots(ThinPen(Red), NoBrush, {f.At(Four), f.At(Seven), h.At(Four), h.At(Seven), h.At(SevenView1), h.At(FourView1)},
         3);
    Select(ColorBrush(Red));
    Dots({h.At(MView2)});
    LabelsOfTriangleABC();
    LabelsNM();
    ViewOneLabels();
    Labels(19, Italic,
           {LabelNear(h.At(MView2), 11, -11, "m'"), LabelNear(h.At(BView2), -22, 6, "B'"),
            LabelNear(h.At(OneView1), 8, 20, "n''")});
    NameX1();
    NameOfAxisX2();
    PlaneLetter(h.Stored(MView2), -70, 20, "S", -59, 20);
    PlaneLetter(h.Stored(MView2), 6, 60, "G", 19, 61);
    Labels(19, Regular, {LabelNear(h.At(Pt{420, 160}), 0, 0, "X")});
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

// Λ bisects the angle of Σ and Γ.
void BisectorLambda() {
    h.Line(ThickPen(DarkBlue), MView2, LambdaTraceEnd);
    Dots(ThinPen(Red), NoBrush, {h.At(MView2)});
    Select(ThinPen(Black));
    h.CircleArc(h.Stored(MView2), 18, SlopeSigmaTrace, SlopeGammaTrace, SecondToSecond);
    DoubleLabelBar(h.Stored(LambdaTraceEnd), 8, 24, 3, 0);
    PlaneLetter(h.Stored(LambdaTraceEnd), 8, 3, "L", 19, 3);
}

// O_B: R from B̿' on the normal of Σ.
void CentreOnNormalAtB() {
    Select(ColorBrush(White));
    h.Line(ThinPen(Purple), BView2, OBView2);
    Dots(ThinPen(Purple), NoBrush, {h.At(OBView2)});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(BView2)});
    Select(ThinPen(Black));
    h.CircleArc(h.Stored(BView2), 12, -1 / SlopeSigmaTrace, SlopeSigmaTrace, FirstToFirst);
    DoubleLabelBar(h.Stored(OBView2), -22, -7, 3, 0);
    const Pt m = PointBetween(h.Stored(BView2), h.Stored(OBView2), 0.5);
    Path(ThinPen(Black), {h.At(m), h.At(Plus(m, -40, 30)), h.At(Plus(m, -60, 30))});
    Labels(19, Italic, {LabelNear(h.At(OBView2), -22, 3, "O'"), LabelNear(h.At(m), -55, 12, "R")});
    Labels(14, Regular, {LabelNear(h.At(OBView2), -11, 13, "B")});
}

// The path k parallel to Σ meets Λ in O̿'.
void PathKMeetsLambda() {
    h.Line(ThickPen(Purple), OBView2, OView2);
    Dots(ThinPen(Purple), NoBrush, {h.At(OBView2), h.At(OView2)});
    DoubleLabelBar(h.Stored(OView2), 16, 29, -9, -12);
    DoubleLabelBar(h.Stored(OBView2), 15, 27, -20, -23);
    Labels(19, Italic, {LabelNear(h.At(OView2), 14, -9, "O'"), LabelNear(h.At(OBView2), 15, -20, "k'")});
}

void CentreOBOnFirstView() {
    Select(ThinPen(Green));
    h.Line(OBView2, OBView1);
    h.Line(ThinPen(Purple), BView1, OBView1);
    Dots(ThinPen(Purple), NoBrush, {h.At(OBView2), h.At(OBView1)});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(BView1)});
    LabelBar(h.At(OBView1), 10, 28, -10);
    Labels(19, Italic, {LabelNear(h.At(OBView1), 8, -10, "O''")});
    Labels(14, Regular, {LabelNear(h.At(OBView1), 19, 0, "B")});
}

void PathKOnFirstView() {
    h.Line(ThinPen(Green), OView2, OView1);
    h.Line(ThickPen(Purple), OBView1, OView1);
    Dots(ThinPen(Purple), NoBrush, {h.At(OView2), h.At(OBView1), h.At(OView1)});
    LabelBar(h.At(OView1), -28, -8, -2);
    LabelBar(h.At(OView1), -19, -3, 25);
    Labels(19, Italic, {LabelNear(h.At(OView1), -28, -2, "O''"), LabelNear(h.At(OView1), -19, 25, "k''")});
}

// O' at O̿''s distance from X2, beyond X1.
void PlanOfO() {
    h.Line(ThinPen(Green), OView1, OOnX1);
    Select(ThinPen(DarkGreen));
    h.Line(OOnX1, O);
    h.Line(OView2, OOnX2);
    Dots(ThinPen(Purple), NoBrush, {h.At(OView1), h.At(OView2)});
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {h.At(O)});
    Labels(18, Italic, {LabelNear(h.At(O), -22, -12, "O'")});
}

// O'' at O's height.
void FrontOfO() {
    Select(ThinPen(DarkGreen));
    Line(h.At(O), h.At(Pt{X[O], 180}));
    Line(h.At(Pt{X[O], 180}), f.At(O));
    Dots(ThinPen(Red), NoBrush, {f.At(O), h.At(O)});
    Labels(19, Italic, {LabelNear(f.At(O), -27, -2, "O''")});
}

const StepRoutine Steps[] = {Given,
                             SlopeLineNInPlan,
                             FrontOfN,
                             LinkOneWiped,
                             PointsTwoAndThree,
                             FrontOfTwoAndThree,
                             PointFour,
                             PointsFiveAndSix,
                             FrontOfFiveAndSix,
                             PointSeven,
                             FrontOfM,
                             PlanOfM,
                             GivenWithNAndM,
                             AxisX1,
                             LinksToX1,
                             TriangleOnFirstView,
                             MAndAOnFirstView,
                             NOnFirstView,
                             FirstViewLinksWiped,
                             AxisX2,
                             BOnSecondView,
                             PointEightOfA,
                             TracesOfSigmaAndGamma,
                             BothViewsAlone,
                             BisectorLambda,
                             CentreOnNormalAtB,
                             PathKMeetsLambda,
                             CentreOBOnFirstView,
                             PathKOnFirstView,
                             PlanOfO,
                             FrontOfO};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_15Page1() {
    if (!PrintPage(Page1)) return;
    h.Line(ThinPen(DarkBlue), Pt{20, 75}, Pt{350, 75});
}

void Text14_15Page2() {
    if (!PrintPage(Page2)) return;
}

void Text14_15Page3() { PrintPage(Page3); }

void Illustration14_15() { RunStep(Steps); }
