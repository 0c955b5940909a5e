// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double DepthDifference;  // the depth difference of A and B, a leg of the right triangle
double HalfAB;           // |AB| / 2, the other leg
double TrueCD;           // |CD|
double FrontSlopeAB;     // A''B''
double PlanSlopeAB;      // A'B'

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// The x of the ends of h'' (on it D'', and C'' at the x of C'), D, A, B; E,
// the end of the leg turned from B'', the midpoint O of A''E and K on the
// circle about it, the ends of the arc about E; the corners of the
// right-angle signs at B'' and at D' (.. + 3), the tick on B''E, and the two
// pairs of ticks on C'D' and on the true |CD|.
// clang-format off
enum : int { HStart, HEnd, D, A, B, E = 6, O, K, C, ArcStart = 12, ArcEnd, SignAtB = 20, TickE = 25,
             TicksPlanCD = 30, TicksTrueCD = 32, SignAtD = 34 };
// clang-format on

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AltitudePen = ThickPen(Teal);  // h'' and the lines |CD|
constexpr Pen ExtensionPen = ThinPen(Purple);
constexpr Pen DimensionPen = ThickPen(Purple);

// clang-format off
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить равносторонний тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с высотой"}, {RunFont::Italic, " CD", GivenBlue},
                          {RunFont::Body, " на гори-"}}},
    {470, 50, BlackText, {{RunFont::Body, "зонтали"}, {RunFont::Italic, " h .", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page1);

const RunLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, "1) способом  прямоугольного  треуголь-"}}},
    {480, 105, BlackText, {{RunFont::Body, "ника определим длину  стороны  тре-"}}},
    {480, 125, BlackText, {{RunFont::Body, "угольника"}, {RunFont::Italic, " ABC"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, "2) найдем величину"}, {RunFont::Italic, " |CD|"},
                           {RunFont::Body, " как катет пря-"}}},
    {480, 170, BlackText, {{RunFont::Body, "моугольного треугольника  с  гипоте-"}}},
    {480, 190, BlackText, {{RunFont::Body, "нузой"}, {RunFont::Italic, " | AB|"}, {RunFont::Body, " и  катетом"},
                           {RunFont::Italic, " 0.5| AB|"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "3) так как высота"}, {RunFont::Italic, " CD"},
                           {RunFont::Body, " лежит на горизон-"}}},
    {480, 235, BlackText, {{RunFont::Body, "тали,  то"}, {RunFont::Italic, " C'D'"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " A'B'"}, {RunFont::Body, " и"}, {RunFont::Italic, " |C'D'| = |CD|"}}},
    {600, 260, BlackText, {{RunFont::Italic, "=>  C'  =>  C''."}}},
    {585, 280, BlackText, {{RunFont::Body, "Решений - два варианта."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = {.sign = 23, .signRaise = 1, .space = RunSpace::OneBlank, .touchGap = 0.5}};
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
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignAtD + 3}, FloatScaled{2});
}

void Given() {
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    OriginX = 120;
    OriginY = 75;
    const double q = 2.4;  // design units per unit of the construction
    tx[A] = OriginX;
    tz[A] = OriginY + 30 * q;
    ty[A] = tz[A] + 155 * q;
    tx[B] = OriginX + 90 * q;
    tz[B] = OriginY - 15 * q;
    ty[B] = tz[B] + 140 * q;
    tx[D] = (tx[A] + tx[B]) / 2;
    tz[D] = (tz[A] + tz[B]) / 2;
    ty[D] = (ty[A] + ty[B]) / 2;
    // The start of h'' is 5 times ScaleX further right: a design x plus a
    // device length, so it moves with the window's width.
    tx[HStart] = tx[A] + 5 * Sx();
    tx[HEnd] = tx[B] - 5 * q;
    FrontSlopeAB = f.Slope(A, B);
    PlanSlopeAB = h.Slope(A, B);
    Line(AltitudePen, Dev(tx[HStart], tz[D]), Dev(tx[HEnd], tz[D]));
    f.Line(SidePen, A, B);
    h.Line(A, B);
    Dots(PointPen, ColorBrush(White), {f.At(D), h.At(D), h.At(A), h.At(B), f.At(A), f.At(B)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 2, -27, "A''"}, {B, 10, -12, "B''"}, {D, 2, 3, "D''"}});
    h.Labels(20, Times, Italic, {{A, -8, 4, "A'"}, {B, 10, -20, "B'"}, {D, 2, 3, "D'"}});
    Labels(20, Times, Italic, {{Sx(tx[HEnd]), f.Y(D), -10, 3, "h''"}});
    Text14_24Page1();
}

void DifferenceOfDepths() {
    DepthDifference = ty[A] - ty[B];
    const double x = tx[B] + 35;
    Line(ExtensionPen, h.At(A), Dev(tx[B] + 40, ty[A]));
    Line(h.At(B), Dev(tx[B] + 40, ty[B]));
    Line(DimensionPen, Dev(x, ty[A]), Dev(x, ty[B]));
    h.Dots(PointPen, ColorBrush(White), {A, B}, FloatScaled{3});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawArrowHead(Sx(x), Sy(ty[A]), 200, 12 * Sy(), 0, 2);
    DrawArrowHead(Sx(x), Sy(ty[B]), 200, 12 * Sy(), 1, 2);
    const Pt at = Dev(tx[B] - 30, ty[D] + 4);
    Labels(20, Times, Italic, {{at.x, at.y, 0, 0, "y   -  y"}});
    Labels(15, Times, Italic, {{at.x, at.y, 7, 10, "A"}, {at.x, at.y, 45, 10, "B"}});
    Text14_24Page2();
}

void PointE() {
    f.Set(E, PointAlong({tx[B], tz[B]}, -1 / FrontSlopeAB, DepthDifference, LargerX));  // E
    f.Set(TickE, (tx[B] + tx[E]) / 2, (tz[B] + tz[E]) / 2);
    f.Line(DimensionPen, B, E);
    f.Dots(PointPen, ColorBrush(White), {B}, FloatScaled{3});
    Select(TickPen);
    Tick(f.At(TickE), -7, 0, 7, 0);
    const double x = tx[B] + 35;
    Line(Dev(x - 7, ty[D] - 2), Dev(x + 7, ty[D] + 2));
    RightAngleSign(CornersIntoTable(f, B, {FrontSlopeAB, SmallerX}, {-1 / FrontSlopeAB, LargerX}, SignAtB, 13),
                   2 * ScaleY);
}

void TrueLengthAB() {
    HalfAB = 0.5 *
             std::sqrt(DepthDifference * DepthDifference + std::pow(tx[A] - tx[B], 2) + std::pow(tz[A] - tz[B], 2));
    f.Line(ThickPen(Red), A, E);
    f.Dots(PointPen, ColorBrush(White), {A}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{A, 120, -15, "| AB|"}});
}

void ApexK() {
    f.Set(O, (tx[A] + tx[E]) / 2, (tz[A] + tz[E]) / 2);                            // O
    f.Set(K, IntersectCircles({tx[O], tz[O]}, HalfAB, {tx[E], tz[E]}, HalfAB).a);  // K
    const Crossings common = IntersectCircles({tx[K], tz[K]}, 40, {tx[E], tz[E]}, HalfAB);
    f.Set(ArcStart, common.a);
    f.Set(ArcEnd, common.b);
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign({tx[O], tz[O]}, HalfAB, HalfAB), Dev(tx[A], tz[A]), Dev(tx[E], tz[E]));
    DrawArc(CurveBox::AboutDesign({tx[E], tz[E]}, HalfAB, HalfAB), Dev(tx[ArcStart], tz[ArcStart]),
            Dev(tx[ArcEnd], tz[ArcEnd]));
    f.Dots(ThinPen(Red), ColorBrush(White), {O}, FloatScaled{2});
    f.Line(ThickPen(Red), E, K);
    Labels(20, Times, Italic, {{Sx(tx[A] + 160), Sy(tz[K] - 70), 0, 0, "0.5 | AB|"}});
    Text14_24Page3();
}

void TrueHeightCD() {
    TrueCD = std::hypot(tx[A] - tx[K], tz[A] - tz[K]);  // |CD|
    f.Line(AltitudePen, A, K);
    f.Dots(PointPen, ColorBrush(White), {A}, FloatScaled{3});
}

void PlanOfC() {
    h.Set(C, PointAlong({tx[D], ty[D]}, -1 / PlanSlopeAB, TrueCD, SmallerX));  // C'
    h.Line(AltitudePen, D, C);
    DoubleTick(h, D, C, TicksPlanCD);
    DoubleTick(f, A, K, TicksTrueCD);
    RightAngleSign(CornersIntoTable(h, D, {PlanSlopeAB, SmallerX}, {-1 / PlanSlopeAB, SmallerX}, SignAtD, 13),
                   2 * ScaleY);
    h.Dots(PointPen, ColorBrush(White), {D, C}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{C, -23, -12, "C'"}});
    LabelCD();
    Text14_24Page4();
}

void TrianglePlan() {
    h.Path(SidePen, {A, C, B});
    h.Dots(PointPen, ColorBrush(White), {A, C, B}, FloatScaled{3});
}

void FrontOfC() {
    Line(ThickLinkPen, h.At(C), Dev(tx[C], tz[D]));
    Line(AltitudePen, Dev(tx[HStart], tz[D]), Dev(tx[C], tz[D]));
    Dots(PointPen, ColorBrush(White), {Dev(tx[C], tz[D]), h.At(C)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Dev(tx[C], tz[D]).x, Dev(tx[C], tz[D]).y, -23, -12, "C''"}});
}

void TriangleFront() {
    Path(SidePen, {f.At(A), Dev(tx[C], tz[D]), f.At(B)});
    Dots(PointPen, ColorBrush(White), {Dev(tx[C], tz[D]), f.At(A), f.At(B)}, FloatScaled{3});
}

void Triangle() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(A), f.At(B), Dev(tx[C], tz[D]), h.At(A), h.At(B), h.At(C)};
    for (int k = 0; k < 6; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(AltitudePen, f.At(D), Dev(tx[C], tz[D]));
    h.Line(D, C);
    Select(TickPen);
    Tick(h.At(TicksPlanCD), -4, 7, 4, -7);
    Tick(h.At(TicksPlanCD + 1), -4, 7, 4, -7);
    MarkAtD();
    Dots(PointPen, ColorBrush(White),
         {Dev(tx[C], tz[D]), f.At(A), f.At(B), f.At(D), h.At(C), h.At(A), h.At(B), h.At(D)}, FloatScaled{3});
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
