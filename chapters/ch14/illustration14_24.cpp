// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace equilateral_altitude14_24 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equilateral_altitude14_24
using namespace equilateral_altitude14_24;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 75, LeftX = 120;

double DepthDifference;  // the depth difference of A and B, a leg of the right triangle
double HalfAB;           // |AB| / 2, the other leg
double TrueCD;           // |CD|
double FrontSlopeAB;     // A''B''
double PlanSlopeAB;      // A'B'


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AltitudePen = ThickPen(Teal);  // h'' and the lines |CD|
constexpr Pen ExtensionPen = ThinPen(Purple);
constexpr Pen DimensionPen = ThickPen(Purple);

// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Достроить равносторонний тре-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " с высотой"),
                               WithinBlanks(RunFont::Italic, " CD", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " на гори-")}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "зонтали"}, WithinBlanks(RunFont::Italic, " h.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 75),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.24", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 460, 85, BlackText, {{RunFont::Body, 0, "1) способом  прямоугольного  треуголь-"}}},
    {480, 480, 105, BlackText, {{RunFont::Body, 0, "ника определим длину  стороны  тре-"}}},
    {480, 480, 125, BlackText, {{RunFont::Body, 0, "угольника"}, WithinBlanks(RunFont::Italic, " ABC")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.24", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 150, BlackText, {{RunFont::Body, 0, "2) найдем величину"}, WithinBlanks(RunFont::Italic, " |CD|"),
                                WithinBlanks(RunFont::Body, " как катет пря-")}},
    {480, 480, 170, BlackText, {{RunFont::Body, 0, "моугольного треугольника  с  гипоте-"}}},
    {480, 480, 190, BlackText, {{RunFont::Body, 0, "нузой"}, WithinBlanks(RunFont::Italic, " |AB|"),
                                WithinBlanks(RunFont::Body, " и  катетом"), WithinBlanks(RunFont::Italic, " 0.5|AB|")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.24", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 215, BlackText, {{RunFont::Body, 0, "3) так как высота"}, WithinBlanks(RunFont::Italic, " CD"),
                                WithinBlanks(RunFont::Body, " лежит на горизон-")}},
    {480, 480, 235, BlackText, {{RunFont::Body, 0, "тали,  то"}, WithinBlanks(RunFont::Italic, " C'D'"),
                                WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Italic, " A'B'"),
                                WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " |C'D'| = |CD|")}},
    {600, 600, 260, BlackText, {{RunFont::Italic, 0, "=>  C'  =>  C''."}}},
    {585, 585, 280, BlackText, {{RunFont::Body, 0, "Решений – два варианта."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {.sign = 23, .signRaise = 1, .space = RunSpace::OneBlank, .touchGap = 0.5},
                               .setLines = Page4Runs};
MORLIN_PAGE("14.24", Page4);

// Two ticks at the shares 0.5 and 0.47 of the way from a to b, into the
// entries into and into + 1.
void DoubleTick(const Drawing& v, int a, int b, int into) {
    for (int k = 0; k < 2; ++k) {
        const double t = k == 0 ? 0.5 : 0.47;
        v.Set(into + k, v.Stored(a).x + t * (v.Stored(b).x - v.Stored(a).x),
              v.Stored(a).y + t * (v.Stored(b).y - v.Stored(a).y));
        Select(TickPen);
        Tick(v.At(into + k), -4, 7, 4, -7);
    }
}

void LabelCD() { h.Labels(20, Times, Italic, {{D, -40, -88, "|CD|"}}); }

void MarkAtD() {
    h.Path(ThinPen(Black), {SignAtD, SignAtD + 2, SignAtD + 1});
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignAtD + 3}, 2);
}

void Given() {
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    const double q = 2.4;  // design units per unit of the construction
    X[A] = LeftX;
    Z[A] = GroundY + 30 * q;
    Y[A] = Z[A] + 155 * q;
    X[B] = LeftX + 90 * q;
    Z[B] = GroundY - 15 * q;
    Y[B] = Z[B] + 140 * q;
    X[D] = (X[A] + X[B]) / 2;
    Z[D] = (Z[A] + Z[B]) / 2;
    Y[D] = (Y[A] + Y[B]) / 2;
    // h'' starts 5 units right of A.
    X[HStart] = X[A] + 5;
    X[HEnd] = X[B] - 5 * q;
    FrontSlopeAB = f.Slope(A, B);
    PlanSlopeAB = h.Slope(A, B);
    Line(AltitudePen, f.XOfYOf(HStart, D), f.XOfYOf(HEnd, D));
    f.Line(SidePen, A, B);
    h.Line(A, B);
    Dots(PointPen, ColorBrush(White), {f.At(D), h.At(D), h.At(A), h.At(B), f.At(A), f.At(B)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 2, -27, "A''"}, {B, 10, -12, "B''"}, {D, 2, 3, "D''"}});
    h.Labels(20, Times, Italic, {{A, -8, 4, "A'"}, {B, 10, -20, "B'"}, {D, 2, 3, "D'"}});
    f.Labels(20, Times, Italic, {{Pt{X[HEnd], Z[D]}, -10, 3, "h''"}});
    Text14_24Page1();
}

void DifferenceOfDepths() {
    DepthDifference = Y[A] - Y[B];
    const double x = X[B] + 35;
    Line(ExtensionPen, h.At(A), h.At(Pt{X[B] + 40, Y[A]}));
    Line(h.At(B), h.At(Pt{X[B] + 40, Y[B]}));
    Line(DimensionPen, h.At(Pt{x, Y[A]}), h.At(Pt{x, Y[B]}));
    h.Dots(PointPen, ColorBrush(White), {A, B});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt atA = h.At(Pt{x, Y[A]}), atB = h.At(Pt{x, Y[B]});
    DrawArrowHead(atA.x, atA.y, 200, h.Length(12), 0, 2);
    DrawArrowHead(atB.x, atB.y, 200, h.Length(12), 1, 2);
    const Pt at = h.At(Pt{X[B] - 30, Y[D] + 4});
    Labels(20, Times, Italic, {{at.x, at.y, 0, 0, "y   -  y"}});
    Labels(15, Times, Italic, {{at.x, at.y, 7, 10, "A"}, {at.x, at.y, 45, 10, "B"}});
    Text14_24Page2();
}

void PointE() {
    f.Set(E, PointAlong({X[B], Z[B]}, -1 / FrontSlopeAB, DepthDifference, LargerX));  // E
    f.Set(TickE, (X[B] + X[E]) / 2, (Z[B] + Z[E]) / 2);
    f.Line(DimensionPen, B, E);
    f.Dots(PointPen, ColorBrush(White), {B});
    Select(TickPen);
    Tick(f.At(TickE), -7, 0, 7, 0);
    const double x = X[B] + 35;
    Line(h.At(Pt{x - 7, Y[D] - 2}), h.At(Pt{x + 7, Y[D] + 2}));
    RightAngleSign(CornersIntoTable(f, B, {FrontSlopeAB, SmallerX}, {-1 / FrontSlopeAB, LargerX}, SignAtB, 13),
                   h.Length(2));
}

void TrueLengthAB() {
    HalfAB = 0.5 * std::sqrt(DepthDifference * DepthDifference + std::pow(X[A] - X[B], 2) + std::pow(Z[A] - Z[B], 2));
    f.Line(ThickPen(Red), A, E);
    f.Dots(PointPen, ColorBrush(White), {A});
    f.Labels(20, Times, Italic, {{A, 120, -15, "|AB|"}});
}

void ApexK() {
    f.Set(O, (X[A] + X[E]) / 2, (Z[A] + Z[E]) / 2);                            // O
    f.Set(K, IntersectCircles({X[O], Z[O]}, HalfAB, {X[E], Z[E]}, HalfAB).a);  // K
    const Crossings common = IntersectCircles({X[K], Z[K]}, 40, {X[E], Z[E]}, HalfAB);
    f.Set(ArcStart, common.a);
    f.Set(ArcEnd, common.b);
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign({X[O], Z[O]}, HalfAB, HalfAB), f.XOfYOf(A, A), f.XOfYOf(E, E));
    DrawArc(CurveBox::AboutDesign({X[E], Z[E]}, HalfAB, HalfAB), f.XOfYOf(ArcStart, ArcStart),
            f.XOfYOf(ArcEnd, ArcEnd));
    f.Dots(ThinPen(Red), ColorBrush(White), {O}, 2);
    f.Line(ThickPen(Red), E, K);
    f.Labels(20, Times, Italic, {{Pt{X[A] + 160, Z[K] - 70}, 0, 0, "0.5 |AB|"}});
    Text14_24Page3();
}

void TrueHeightCD() {
    TrueCD = std::hypot(X[A] - X[K], Z[A] - Z[K]);  // |CD|
    f.Line(AltitudePen, A, K);
    f.Dots(PointPen, ColorBrush(White), {A});
}

void PlanOfC() {
    h.Set(C, PointAlong({X[D], Y[D]}, -1 / PlanSlopeAB, TrueCD, SmallerX));  // C'
    h.Line(AltitudePen, D, C);
    DoubleTick(h, D, C, TicksPlanCD);
    DoubleTick(f, A, K, TicksTrueCD);
    RightAngleSign(CornersIntoTable(h, D, {PlanSlopeAB, SmallerX}, {-1 / PlanSlopeAB, SmallerX}, SignAtD, 13),
                   h.Length(2));
    h.Dots(PointPen, ColorBrush(White), {D, C});
    h.Labels(20, Times, Italic, {{C, -23, -12, "C'"}});
    LabelCD();
    Text14_24Page4();
}

void TrianglePlan() {
    h.Path(SidePen, {A, C, B});
    h.Dots(PointPen, ColorBrush(White), {A, C, B});
}

void FrontOfC() {
    Line(ThickLinkPen, h.At(C), f.XOfYOf(C, D));
    Line(AltitudePen, f.XOfYOf(HStart, D), f.XOfYOf(C, D));
    Dots(PointPen, ColorBrush(White), {f.XOfYOf(C, D), h.At(C)});
    Labels(20, Times, Italic, {{f.XOfYOf(C, D).x, f.XOfYOf(C, D).y, -23, -12, "C''"}});
}

void TriangleFront() {
    Path(SidePen, {f.At(A), f.XOfYOf(C, D), f.At(B)});
    Dots(PointPen, ColorBrush(White), {f.XOfYOf(C, D), f.At(A), f.At(B)});
}

void Triangle() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(A), f.At(B), f.XOfYOf(C, D), h.At(A), h.At(B), h.At(C)};
    for (int k = 0; k < 6; ++k) faces[k] = PixelPoint(corners[k]);
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(AltitudePen, f.At(D), f.XOfYOf(C, D));
    h.Line(D, C);
    Select(TickPen);
    Tick(h.At(TicksPlanCD), -4, 7, 4, -7);
    Tick(h.At(TicksPlanCD + 1), -4, 7, 4, -7);
    MarkAtD();
    Dots(PointPen, ColorBrush(White), {f.XOfYOf(C, D), f.At(A), f.At(B), f.At(D), h.At(C), h.At(A), h.At(B), h.At(D)});
    LabelCD();
    // The label of A'' stands inside the frontal triangle: the fill would
    // leave the vertex unnamed.
    f.Labels(20, Times, Italic, {{A, 2, -27, "A''"}});
}

const StepRoutine Steps[] = {Given,   DifferenceOfDepths, PointE,   TrueLengthAB,  ApexK,   TrueHeightCD,
                             PlanOfC, TrianglePlan,       FrontOfC, TriangleFront, Triangle};

}  // namespace

void Text14_24Page1() { PrintPage(Page1); }
void Text14_24Page2() { PrintPage(Page2); }
void Text14_24Page3() { PrintPage(Page3); }
void Text14_24Page4() { PrintPage(Page4); }

void Illustration14_24() { RunStep(Steps); }
