// Illustration 14.22: the equilateral triangle ABC whose bisector n from A
// is the plane's line of greatest slope to the frontal plane.  Then BC ⊥ n
// is a frontal line: B''C'' ⊥ n'' shows the side R undistorted, and the
// right triangle on R and A''B'' gives the depth y_B − y_A of B' and C'.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace equilateral_bisector14_22 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equilateral_bisector14_22
using namespace equilateral_bisector14_22;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 380, LeftX = 130;

double R;             // R, the side of the triangle, true on B''C''
double DepthOfM;      // the depth of M (and of B, C) below A, |A''K|
double LeaderSlope;   // the leader of R at 80 degrees
double FrontSlopeN;   // n''
double FrontSlopeAB;  // A''B''


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

constexpr Pen FirstLink = EmeraldPen;
constexpr Pen ThickArcPen = ThickPen(Olive);  // the arc R and B''K
constexpr Pen RedDepthPen = ThickPen(Red);    // A''K and the depth at A'
constexpr Brush FaceBrush = PaleLavenderBrush;

// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить равносторонний тре-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " n", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " – биссектриса")}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "угла"}, WithinBlanks(RunFont::Italic, " A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " является линией  наибольшего")}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "наклона плоскости треугольника"},
                               WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue)}},
    {470, 470, 90, BlackText, {{RunFont::Body, 0, "к фронтальной плоскости  проекций  и"}}},
    {470, 470, 110, GivenBlue, {{RunFont::Italic, 0, "y"}, {RunFont::IndexItalic, 1, "B", 10},
                                WithinBlanks(RunFont::Italic, " > y"), {RunFont::IndexItalic, 1, "A", 10},
                                {RunFont::Body, 1, ".", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 135),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.22", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "Так  как"}, WithinBlanks(RunFont::Italic, " n"),
                                WithinBlanks(RunFont::Body, " –  биссектриса  угла"),
                                WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ",  то"}}},
    {460, 460, 160, BlackText, {{RunFont::Italic, 0, "BC"}, WithinBlanks(RunFont::SymbolBody, " ^"),
                                WithinBlanks(RunFont::Italic, " n"), {RunFont::Body, 1, ",  а  так как"},
                                WithinBlanks(RunFont::Italic, " n"),
                                WithinBlanks(RunFont::Body, " –  линия  наиболь-")}},
    {460, 460, 180, BlackText, {{RunFont::Body, 0, "шего наклона треугольника к плоскости"}}},
    {460, 460, 200, BlackText, {{RunFont::Body, 0, "проекций  П"}, {RunFont::Index2, 1, "2", 10},
                                {RunFont::Body, 1, ",  то"}, WithinBlanks(RunFont::Italic, " BC"),
                                WithinBlanks(RunFont::Body, " –  фронталь.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.22", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 230, GivenBlue, {{RunFont::Body, 0, "1) "}, WithinBlanks(RunFont::Italic, "B'' M''", 0, BlackText),
                                WithinBlanks(RunFont::SymbolBody, " ^", 0, BlackText),
                                WithinBlanks(RunFont::Italic, " n'',  |M'' C''| = |B'' M''|  =>", 0, BlackText)}},
    {630, 630, 255, BlackText, {{RunFont::Italic, 0, "=>  |B''C''| = |BC|,"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.22", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 280, GivenBlue, {{RunFont::Body, 0, "2)"},
                                WithinBlanks(RunFont::Body, " в прямоугольном треугольнике  с  ги-", 0, BlackText)}},
    {480, 480, 305, BlackText, {{RunFont::Body, 0, "потенузой"}, WithinBlanks(RunFont::Italic, " R = |BC| = |AB|"),
                                WithinBlanks(RunFont::Body, " и  катетом")}},
    {480, 480, 330, BlackText, {{RunFont::Italic, 0, "A''B''"}, WithinBlanks(RunFont::Body, " второй катет равен"),
                                WithinBlanks(RunFont::Italic, " y"), {RunFont::IndexItalic, 1, "B", 10},
                                WithinBlanks(RunFont::Italic, " -  y"), {RunFont::IndexItalic, 1, "A", 10},
                                WithinBlanks(RunFont::Italic, " =>")}},
    {660, 660, 357, BlackText, {{RunFont::Italic, 0, "=>  B'  =>  C'."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.22", Page4);

// "y   - y" with the indices B and A, at a device point plus an offset.
void DepthLabel(Pt p, double dx, double dy) {
    Labels(20, Times, Italic, {{p.x, p.y, dx, dy, "y   - y"}});
    Labels(15, Times, Italic, {{p.x, p.y, dx + 8, dy + 10, "B"}, {p.x, p.y, dx + 38, dy + 10, "A"}});
}

Pt DepthEnd() { return h.XOfYOf(A, M); }

void TicksOnFront() {
    Select(TickPen);
    Tick(f.At(TickBM), -6, 6, 6, -6);
    Tick(f.At(TickMC), -6, 6, 6, -6);
}

void NLabel() { h.Labels(22, Times, Italic, {{Pt{X[NEnd] - 40, Y[M] - 30}, 0, 0, "n'"}}); }

void Given() {
    SetCaption("    14.22  Равносторонний  треугольник");
    const double q = 1.4;  // design units per unit of the construction
    X[A] = LeftX;
    Y[A] = GroundY;
    Z[A] = GroundY - 100 * q;
    X[B] = LeftX + 130 * q;
    Z[B] = GroundY - 180 * q;
    X[NEnd] = LeftX + 50 * q;
    Z[NEnd] = GroundY - 230 * q;
    f.Line(SidePen, A, B);
    f.Line(BisectorPen, A, NEnd);
    Line(FirstLink, f.At(A), h.At(A));
    Select(PointPen);
    Select(ColorBrush(White));
    Dots({f.At(A), h.At(A), f.At(B)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {B, 8, -10, "B''"}});
    h.Labels(20, Times, Italic, {{A, -23, -10, "A'"}});
    f.Labels(22, Times, Italic, {{NEnd, -3, -22, "n''"}});
    Text14_22Page1();
}

void FrontalBC() {
    FrontSlopeN = f.Slope(A, NEnd);
    f.Meet(M, B, -1 / FrontSlopeN, A, FrontSlopeN);  // M''
    f.Set(C, 2 * X[M] - X[B], 2 * Z[M] - Z[B]);      // C''
    f.Line(SidePen, B, M);
    f.Dots(PointPen, ColorBrush(White), {B, M});
    RightAngleSign(CornersIntoTable(f, M, {-1 / FrontSlopeN, LargerX}, {FrontSlopeN, SmallerX}, SignAtM, 13),
                   h.Length(2));
    f.Labels(20, Times, Italic, {{M, 10, -19, "M''"}});
    Text14_22Page2();
    Text14_22Page3();
}

void FrontOfC() {
    f.Set(TickBM, (X[B] + X[M]) / 2, (Z[B] + Z[M]) / 2);
    f.Set(TickMC, (X[M] + X[C]) / 2, (Z[M] + Z[C]) / 2);
    f.Line(SidePen, M, C);
    f.Dots(PointPen, ColorBrush(White), {C, M});
    TicksOnFront();
    f.Labels(20, Times, Italic, {{C, -29, -13, "C''"}});
}

void SideAC() {
    f.Line(SidePen, A, C);
    f.Dots(PointPen, ColorBrush(White), {C, A});
}

void TrueSide() {
    R = std::hypot(X[C] - X[B], Z[C] - Z[B]);  // R
    const double a = Radians(80);
    f.Set(RArrowTip, X[B] + R * std::cos(a), Z[B] + R * std::sin(a));
    LeaderSlope = std::tan(a);
    f.Set(RLeaderFoot, 0.8 * X[B] + 0.2 * X[RArrowTip], 0.8 * Z[B] + 0.2 * Z[RArrowTip]);
    Select(ThickArcPen);
    DrawArc(CurveBox::AboutDesign({X[B], Z[B]}, R, R), f.XOfYOf(C, C), f.XOfYOf(RArrowTip, RArrowTip));
    f.Line(ThinPen(Black), B, RArrowTip);
    Select(ColorBrush(Black));
    DrawArrowHead(f.X(RArrowTip), f.Y(RArrowTip), LeaderSlope, h.Length(12), 0, 2);
    const Pt foot = f.At(RLeaderFoot);
    Path(ThinPen(Black), {foot, f.At(Pt{X[RLeaderFoot] + 70, Z[RLeaderFoot] - 110}),
                          f.At(Pt{X[RLeaderFoot] - 70, Z[RLeaderFoot] - 110})});
    f.Dots(PointPen, ColorBrush(White), {C});
    f.Labels(20, Times, Italic, {{RLeaderFoot, -65, -133, "R = |B''C''| = |BC|"}});
    Text14_22Page4();
}

void RightTriangle() {
    FrontSlopeAB = f.Slope(A, B);
    f.Set(K, IntersectLineCircle({X[B], Z[B]}, R, {X[A], Z[A]}, -1 / FrontSlopeAB).b);  // K
    RightAngleSign(CornersIntoTable(f, A, {-1 / FrontSlopeAB, LargerX}, {FrontSlopeAB, LargerX}, SignAtA, 13),
                   h.Length(2));
    f.Line(ThickArcPen, B, K);
    f.Line(RedDepthPen, A, K);
    f.Dots(PointPen, ColorBrush(White), {B, A});
    DepthLabel(f.At(A), 40, 30);
}

void DepthOfMidpoint() {
    DepthOfM = std::hypot(Z[K] - Z[A], X[K] - X[A]);
    Y[M] = Y[A] + DepthOfM;
    Line(RedDepthPen, h.At(A), DepthEnd());
    h.Dots(PointPen, ColorBrush(White), {A});
    DepthLabel(h.At(A), 8, 60);
}

void PlansOfBC() {
    Line(ThickLinkPen, f.At(C), h.XOfYOf(C, M));
    Line(f.At(B), h.XOfYOf(B, M));
    Line(SidePen, h.XOfYOf(C, M), h.XOfYOf(B, M));
    Dots(PointPen, ColorBrush(White), {h.XOfYOf(C, M), h.XOfYOf(B, M), f.At(B), f.At(C)});
    Labels(20, Times, Italic,
           {{h.XOfYOf(B, M).x, h.XOfYOf(B, M).y, -4, 4, "B'"}, {h.XOfYOf(C, M).x, h.XOfYOf(C, M).y, -7, 4, "C'"}});
}

void TrianglePlan() {
    Path(SidePen, {h.XOfYOf(C, M), h.At(A), h.XOfYOf(B, M)});
    Dots(PointPen, ColorBrush(White), {h.XOfYOf(C, M), h.XOfYOf(B, M), h.At(A)});
}

void PlanOfM() {
    Line(ThickLinkPen, f.At(Pt{X[M], Z[M] + 20}), h.XOfYOf(M, M));
    Line(BisectorPen, h.At(A), h.XOfYOf(M, M));
    Dots(PointPen, ColorBrush(White), {h.XOfYOf(M, M), f.At(M)});
    Labels(20, Times, Italic, {{h.XOfYOf(M, M).x, h.XOfYOf(M, M).y, -4, 4, "M'"}});
    NLabel();
}

void Triangle() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(A), f.At(B), f.At(C), h.At(A), h.XOfYOf(B, M), h.XOfYOf(C, M)};
    for (int k = 0; k < 6; ++k) faces[k] = PixelPoint(corners[k]);
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(BisectorPen, h.At(A), h.XOfYOf(M, M));
    f.Line(A, M);
    Line(RedDepthPen, h.At(A), DepthEnd());
    Line(ThickLinkPen, f.At(M), h.XOfYOf(M, M));
    Dots(PointPen, ColorBrush(White),
         {h.XOfYOf(C, M), h.XOfYOf(B, M), h.At(A), f.At(C), f.At(B), f.At(A), h.XOfYOf(M, M), f.At(M)}, 3);
    RightAngleSign(CornersIntoTable(f, M, {-1 / FrontSlopeN, SmallerX}, {FrontSlopeN, SmallerX}, SignAtM, 13),
                   h.Length(2));
    TicksOnFront();
    DepthLabel(h.At(A), 8, 60);
    NLabel();
}

const StepRoutine Steps[] = {Given,           FrontalBC, FrontOfC,     SideAC,  TrueSide, RightTriangle,
                             DepthOfMidpoint, PlansOfBC, TrianglePlan, PlanOfM, Triangle};

}  // namespace

equilateral_bisector14_22::Findings equilateral_bisector14_22::Found() { return {R}; }

void Text14_22Page1() { PrintPage(Page1); }
void Text14_22Page2() { PrintPage(Page2); }
void Text14_22Page3() { PrintPage(Page3); }
void Text14_22Page4() { PrintPage(Page4); }

void Illustration14_22() { RunStep(Steps); }
