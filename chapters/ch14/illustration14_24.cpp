// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace equilateral_altitude14_24 {
PointTable<PointCount> P;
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


const View h(DesignUnits, P, Projection::Plan);   // X, Y: the horizontal view
const View f(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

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
// two entries of `into`.
void DoubleTick(const View& v, int a, int b, PointFamily into) {
    for (int k = 0; k < 2; ++k) {
        const double t = k == 0 ? 0.5 : 0.47;
        v.Set(into(k), v.Stored(a).x + t * (v.Stored(b).x - v.Stored(a).x),
              v.Stored(a).y + t * (v.Stored(b).y - v.Stored(a).y));
        Select(TickPen);
        v.Tick(into(k), -4, 7, 4, -7);
    }
}

void LabelCD() { h.Labels(20, Times, Italic, {{D, -40, -88, "|CD|"}}); }

void MarkAtD() {
    h.Path(ThinPen(Black), {SignAtD, SignAtDCorner, SignAtDEnd});
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignAtDDot}, 2);
}

void Given() {
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    const double q = 2.4;  // design units per unit of the construction
    P[A].x = LeftX;
    P[A].z = GroundY + 30 * q;
    P[A].y = P[A].z + 155 * q;
    P[B].x = LeftX + 90 * q;
    P[B].z = GroundY - 15 * q;
    P[B].y = P[B].z + 140 * q;
    P[D].x = (P[A].x + P[B].x) / 2;
    P[D].z = (P[A].z + P[B].z) / 2;
    P[D].y = (P[A].y + P[B].y) / 2;
    // h'' starts 5 units right of A.
    P[HStart].x = P[A].x + 5;
    P[HEnd].x = P[B].x - 5 * q;
    FrontSlopeAB = f.Slope(A, B);
    PlanSlopeAB = h.Slope(A, B);
    h.Line(AltitudePen, Pt{P[HStart].x, P[D].z}, Pt{P[HEnd].x, P[D].z});
    f.Line(SidePen, A, B);
    h.Line(A, B);
    f.Dots(PointPen, ColorBrush(White), {f.Stored(D), h.Stored(D), h.Stored(A), h.Stored(B), f.Stored(A), f.Stored(B)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 2, -27, "A''"}, {B, 10, -12, "B''"}, {D, 2, 3, "D''"}});
    h.Labels(20, Times, Italic, {{A, -8, 4, "A'"}, {B, 10, -20, "B'"}, {D, 2, 3, "D'"}});
    f.Labels(20, Times, Italic, {{Pt{P[HEnd].x, P[D].z}, -10, 3, "h''"}});
    Text14_24Page1();
}

void DifferenceOfDepths() {
    DepthDifference = P[A].y - P[B].y;
    const double x = P[B].x + 35;
    h.Line(ExtensionPen, h.Stored(A), Pt{P[B].x + 40, P[A].y});
    h.Line(h.Stored(B), Pt{P[B].x + 40, P[B].y});
    h.Line(DimensionPen, Pt{x, P[A].y}, Pt{x, P[B].y});
    h.Dots(PointPen, ColorBrush(White), {A, B});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.ArrowHead(Pt{x, P[A].y}, 200, 12, 0, 2);
    h.ArrowHead(Pt{x, P[B].y}, 200, 12, 1, 2);
    const Pt at = {P[B].x - 30, P[D].y + 4};
    h.Labels(20, Times, Italic, {{at, 0, 0, "y   −  y"}});
    h.Labels(15, Times, Italic, {{at, 7, 10, "A"}, {at, 51, 10, "B"}});
    Text14_24Page2();
}

void PointE() {
    f.Set(E, PointAlong({P[B].x, P[B].z}, -1 / FrontSlopeAB, DepthDifference, LargerX));  // E
    f.Set(TickE, (P[B].x + P[E].x) / 2, (P[B].z + P[E].z) / 2);
    f.Line(DimensionPen, B, E);
    f.Dots(PointPen, ColorBrush(White), {B});
    Select(TickPen);
    f.Tick(TickE, -7, 0, 7, 0);
    const double x = P[B].x + 35;
    h.Line(Pt{x - 7, P[D].y - 2}, Pt{x + 7, P[D].y + 2});
    f.RightAngleSign(CornersIntoTable(f, B, {FrontSlopeAB, SmallerX}, {-1 / FrontSlopeAB, LargerX}, SignAtB, 13), 2);
}

void TrueLengthAB() {
    HalfAB = 0.5 *
             std::sqrt(DepthDifference * DepthDifference + std::pow(P[A].x - P[B].x, 2) + std::pow(P[A].z - P[B].z, 2));
    f.Line(ThickPen(Red), A, E);
    f.Dots(PointPen, ColorBrush(White), {A});
    f.Labels(20, Times, Italic, {{A, 120, -15, "|AB|"}});
}

void ApexK() {
    f.Set(O, (P[A].x + P[E].x) / 2, (P[A].z + P[E].z) / 2);                            // O
    f.Set(K, IntersectCircles({P[O].x, P[O].z}, HalfAB, {P[E].x, P[E].z}, HalfAB).a);  // K
    const Crossings common = IntersectCircles({P[K].x, P[K].z}, 40, {P[E].x, P[E].z}, HalfAB);
    f.Set(ArcStart, common.a);
    f.Set(ArcEnd, common.b);
    Select(ThinPen(Red));
    f.ArcInDesignBox(Pt{P[O].x, P[O].z}, HalfAB, Pt{P[A].x, P[A].z}, Pt{P[E].x, P[E].z});
    f.ArcInDesignBox(Pt{P[E].x, P[E].z}, HalfAB, Pt{P[ArcStart].x, P[ArcStart].z}, Pt{P[ArcEnd].x, P[ArcEnd].z});
    f.Dots(ThinPen(Red), ColorBrush(White), {O}, 2);
    f.Line(ThickPen(Red), E, K);
    f.Labels(20, Times, Italic, {{Pt{P[A].x + 160, P[K].z - 70}, 0, 0, "0.5 |AB|"}});
    Text14_24Page3();
}

void TrueHeightCD() {
    TrueCD = std::hypot(P[A].x - P[K].x, P[A].z - P[K].z);  // |CD|
    f.Line(AltitudePen, A, K);
    f.Dots(PointPen, ColorBrush(White), {A});
}

void PlanOfC() {
    h.Set(C, PointAlong({P[D].x, P[D].y}, -1 / PlanSlopeAB, TrueCD, SmallerX));  // C'
    h.Line(AltitudePen, D, C);
    DoubleTick(h, D, C, TicksPlanCD);
    DoubleTick(f, A, K, TicksTrueCD);
    h.RightAngleSign(CornersIntoTable(h, D, {PlanSlopeAB, SmallerX}, {-1 / PlanSlopeAB, SmallerX}, SignAtD, 13), 2);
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
    h.Line(ThickLinkPen, h.Stored(C), Pt{P[C].x, P[D].z});
    h.Line(AltitudePen, Pt{P[HStart].x, P[D].z}, Pt{P[C].x, P[D].z});
    h.Dots(PointPen, ColorBrush(White), {Pt{P[C].x, P[D].z}, h.Stored(C)});
    h.Labels(20, Times, Italic, {{Pt{P[C].x, P[D].z}, -23, -12, "C''"}});
}

void TriangleFront() {
    f.Path(SidePen, {f.Stored(A), Pt{P[C].x, P[D].z}, f.Stored(B)});
    f.Dots(PointPen, ColorBrush(White), {Pt{P[C].x, P[D].z}, f.Stored(A), f.Stored(B)});
}

void Triangle() {
    // The triangle's frontal view (0-2) and plan (3-5).
    const Pt corners[] = {f.Stored(A), f.Stored(B), Pt{P[C].x, P[D].z}, h.Stored(A), h.Stored(B), h.Stored(C)};
    Select(SidePen);
    Select(FaceBrush);
    f.Polygon(&corners[0], 3);
    h.Polygon(&corners[3], 3);
    f.Line(AltitudePen, f.Stored(D), Pt{P[C].x, P[D].z});
    h.Line(D, C);
    Select(TickPen);
    h.Tick(TicksPlanCD(0), -4, 7, 4, -7);
    h.Tick(TicksPlanCD(1), -4, 7, 4, -7);
    MarkAtD();
    f.Dots(PointPen, ColorBrush(White),
           {Pt{P[C].x, P[D].z}, f.Stored(A), f.Stored(B), f.Stored(D), h.Stored(C), h.Stored(A), h.Stored(B),
            h.Stored(D)});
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
