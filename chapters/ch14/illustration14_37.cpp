// Illustration 14.37: the line b through the point A that crosses the line
// a and is equally inclined to both projection planes.  It lies in the
// bisector plane Γ(q, p) through A (the axis drawn midway between A'' and
// A'); a pierces Γ in B, found with the frontally projecting plane Σ ⊃ a,
// which cuts Γ along the line 12.  Points in design units, scaled when
// drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace equally_inclined14_37 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equally_inclined14_37
using namespace equally_inclined14_37;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 200, LeftX = 100;

double MarkRadius;       // the arc 25 units about V
double PlanSlopeQ;       // q' = V'A' (q'' is its mirror in the axis)
double FrontSlopeA;      // a''
double PlanSlopeA;       // a'
double PlanSlopeOneTwo;  // 1'2'


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {450, 450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Body, " Через точку", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " A"),
                               WithinBlanks(RunFont::Body, " провести прямую", 0, BlackText)}},
    {460, 460, 30, GivenBlue, {{RunFont::Italic, 0, "b"}, {RunFont::Body, 1, ",  пересекающую  прямую", 0, BlackText},
                               WithinBlanks(RunFont::Italic, " a"),
                               WithinBlanks(RunFont::Body, " и  равно-", 0, BlackText)}},
    {460, 460, 50, BlackText, {{RunFont::Body, 0, "наклонённую  к  плоскостям  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(450, 77),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.37", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 470, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая"}, WithinBlanks(RunFont::Italic, " b"),
                               WithinBlanks(RunFont::Body, " лежит  в  биссект-")}},
    {460, 460, 105, BlackText, {{RunFont::Body, 0, "ральной  плоскости   (или  перпендику-"}}},
    {460, 460, 125, BlackText, {{RunFont::Body, 0, "лярной  биссектральной),   проходящей"}}},
    {460, 460, 145, BlackText, {{RunFont::Body, 0, "через  точку"}, WithinBlanks(RunFont::Italic, " A.")}},
    {460, 460, 170, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " G (", -2),
                                {RunFont::Italic, 1, "q, p"}, {RunFont::Symbol, 1, ")", -2},
                                {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О G", -2),
                                WithinBlanks(RunFont::Body, " (где"), WithinBlanks(RunFont::Italic, " q"),
                                WithinBlanks(RunFont::Body, " – любая  рав-")}},
    {460, 460, 190, BlackText, {{RunFont::Body, 0, "нонаклонённая к плоскостям проекций"}}},
    {460, 460, 210, BlackText, {{RunFont::Body, 0, "прямая,  а"}, WithinBlanks(RunFont::Italic, " p"),
                                WithinBlanks(RunFont::Body, " – профильно  проецирую-")}},
    {460, 460, 230, BlackText, {{RunFont::Body, 0, "щая  прямая)."}}},
    {460, 460, 255, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Symbol, " G З", -2),
                                WithinBlanks(RunFont::Italic, " a = B"), WithinBlanks(RunFont::Symbol, " (S Й", -2),
                                WithinBlanks(RunFont::Italic, " a,"), WithinBlanks(RunFont::Symbol, " S ^ P", -2),
                                {RunFont::Index2, 1, "2", 10}}},
    {584, 584, 275, BlackText, {{RunFont::Symbol, 0, "S З G", -2}, WithinBlanks(RunFont::Body, " = 12,  12"),
                                WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a = B"),
                                {RunFont::Symbol, 1, ")", -2}}},
    {460, 460, 300, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " AB  =  b")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.37", Page2);

void Given() {
    SetCaption("    14.37  Равнонаклонённая  прямая,  пересекающая  данную");
    const double s = 1.7;  // design units per unit of the construction
    X[LineAStart] = LeftX;
    Z[LineAStart] = GroundY - 30 * s;
    Y[LineAStart] = GroundY + 100 * s;
    X[LineAFrontEnd] = X[LineAStart] + 120 * s;
    Z[LineAFrontEnd] = Z[LineAStart] - 70 * s;
    X[LineAPlanEnd] = X[LineAStart] + 70 * s;
    Y[LineAPlanEnd] = Y[LineAStart] + 90 * s;
    X[A] = X[LineAFrontEnd] + 5 * s;
    Z[A] = Z[LineAStart] - 5 * s;
    Y[A] = Y[LineAStart] + 45 * s;
    Select(GivenPen);
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Select(ThinLink);
    Line(f.At(LineAStart), h.At(LineAStart));
    Line(f.At(A), h.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(LineAStart), h.At(LineAStart), f.At(A), h.At(A)});
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{A, 6, 3, "A'"}, {LineAPlanEnd, -20, -2, "a'"}});
    f.Labels(20, Times, Italic, {{A, 8, -22, "A''"}, {LineAFrontEnd, 10, -15, "a''"}});
    Text14_37Page1();
}

void AuxiliaryLineQ() {
    h.Set(V, X[A] + 50, (Z[A] + Y[A]) / 2);  // V: q meets the axis
    Line(ThinPen(Black), h.At(Pt{X[LineAStart] - 55, Y[V]}), h.At(Pt{X[V] + 30, Y[V]}));
    h.Labels(22, Symbol, Regular,
             {{Pt{X[LineAStart] - 50, Y[V] + 3}, 0, 0, "P"}, {Pt{X[LineAStart] - 50, Y[V] - 25}, 0, 0, "P"}});
    h.Labels(15, Times, Regular,
             {{Pt{X[LineAStart] - 35, Y[V] + 13}, 0, 0, "1"}, {Pt{X[LineAStart] - 35, Y[V] - 15}, 0, 0, "2"}});
    Text14_37Page2();
}

void AnglePlan() {
    PlanSlopeQ = h.Slope(V, A);
    MarkRadius = 25;
    h.Set(ArcOnQ, PointAlong({X[V], Y[V]}, PlanSlopeQ, MarkRadius, SmallerX));
    Z[ArcOnQ] = 2 * Y[V] - Y[ArcOnQ];
    h.Set(ArcOnAxis, X[V] - MarkRadius, Y[V]);
    Line(ThickPen(Teal), h.At(V), h.At(A));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), h.At(V)});
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[V], Y[V]}, MarkRadius, MarkRadius), h.XOfYOf(ArcOnAxis, ArcOnAxis),
            h.XOfYOf(ArcOnQ, ArcOnQ));
    h.Labels(22, Symbol, Regular, {{Pt{X[V] - 36, Y[V] + 7}, 0, 0, "a"}});
    h.Labels(20, Times, Italic, {{Pt{X[V] - 22, Y[V] + 80}, 0, 0, "q'"}});
}

void AngleFront() {
    Line(ThickPen(Teal), f.At(A), h.At(V));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(V)});
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[V], Y[V]}, MarkRadius, MarkRadius), f.XOfYOf(ArcOnQ, ArcOnQ),
            h.XOfYOf(ArcOnAxis, ArcOnAxis));
    h.Labels(22, Symbol, Regular, {{Pt{X[V] - 36, Y[V] - 33}, 0, 0, "a"}});
    h.Labels(20, Times, Italic, {{Pt{X[V] - 17, Y[V] - 90}, 0, 0, "q''"}});
}

void LevelLinesThroughA() {
    Select(ThickPen(Teal));
    Line(f.At(Pt{X[A] - 50, Z[A]}), f.At(Pt{X[V] + 30, Z[A]}));
    Line(h.At(Pt{X[A] - 50, Y[A]}), h.At(Pt{X[V] + 30, Y[A]}));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(A)});
    f.Labels(20, Times, Italic, {{Pt{X[V] + 15, Z[A] - 25}, 0, 0, "p''"}});
    h.Labels(20, Times, Italic, {{Pt{X[V] + 13, Y[A] + 2}, 0, 0, "p'"}});
}

void PointsOneTwoFront() {
    FrontSlopeA = f.Slope(LineAStart, LineAFrontEnd);
    const Pt one = IntersectLines({X[LineAStart], Z[LineAStart]}, FrontSlopeA, {0, Z[A]}, 0);
    X[One] = one.x;
    Z[One] = one.y;  // 1''
    Y[One] = Y[A];   // 1'
    const Pt two = IntersectLines({X[LineAStart], Z[LineAStart]}, FrontSlopeA, {X[A], Z[A]}, -PlanSlopeQ);
    X[Two] = two.x;
    Z[Two] = two.y;                                // 2''
    Y[Two] = Y[A] + PlanSlopeQ * (X[Two] - X[A]);  // 2'
    Select(ThickPen(Teal));
    f.Line(A, One);
    f.Line(A, Two);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), f.At(One), f.At(Two)});
    f.Labels(18, Times, Regular, {{One, -10, -20, "1''"}, {Two, -13, -18, "2''"}});
}

void PointsOneTwoPlan() {
    Select(ThickPen(Teal));
    h.Line(A, One);
    h.Line(A, Two);
    Select(ThickLinkPen);
    Line(h.At(One), f.At(One));
    Line(h.At(Two), f.At(Two));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), f.At(One), f.At(Two), h.At(One), h.At(Two)});
    h.Labels(18, Times, Regular, {{One, -18, -10, "1'"}, {Two, 10, -10, "2'"}});
}

void CrossingBPlan() {
    PlanSlopeA = h.Slope(LineAStart, LineAPlanEnd);
    PlanSlopeOneTwo = h.Slope(One, Two);
    h.Meet(B, LineAStart, PlanSlopeA, One, PlanSlopeOneTwo);      // B'
    Z[B] = Z[LineAStart] + FrontSlopeA * (X[B] - X[LineAStart]);  // B''
    h.Line(ThickPen(Red), One, Two);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(One), h.At(Two), h.At(B)});
    h.Labels(20, Times, Italic, {{B, 6, -24, "B'"}});
}

void CrossingBFront() {
    Line(ThickLinkPen, h.At(B), f.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(B), h.At(B)});
    f.Labels(20, Times, Italic, {{B, -3, -25, "B''"}});
}

void LineB() {
    X[BEnd] = 1.8 * X[B] - 0.8 * X[A];
    Y[BEnd] = 1.8 * Y[B] - 0.8 * Y[A];
    Z[BEnd] = 1.8 * Z[B] - 0.8 * Z[A];
    X[BStart] = 1.2 * X[A] - 0.2 * X[B];
    Y[BStart] = 1.2 * Y[A] - 0.2 * Y[B];
    Z[BStart] = 1.2 * Z[A] - 0.2 * Z[B];
    Select(GivenPen);
    f.Line(BStart, BEnd);
    h.Line(BStart, BEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(B), h.At(B), f.At(A), h.At(A)});
    f.Labels(20, Times, Italic, {{BEnd, 12, -19, "b''"}});
    h.Labels(20, Times, Italic, {{BEnd, 10, -28, "b'"}});
}

const StepRoutine Steps[] = {
    Given,         AuxiliaryLineQ, AnglePlan, AngleFront, LevelLinesThroughA, PointsOneTwoFront, PointsOneTwoPlan,
    CrossingBPlan, CrossingBFront, LineB};

}  // namespace

equally_inclined14_37::Findings equally_inclined14_37::Found() { return {PlanSlopeA}; }

void Text14_37Page1() { PrintPage(Page1); }
void Text14_37Page2() { PrintPage(Page2); }

void Illustration14_37() { RunStep(Steps); }
