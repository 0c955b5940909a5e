// Illustration 14.37: the line b through the point A that crosses the line
// a and is equally inclined to both projection planes.  It lies in the
// bisector plane Γ(q, p) through A (the axis drawn midway between A'' and
// A'); a pierces Γ in B, found with the frontally projecting plane Σ ⊃ a,
// which cuts Γ along the line 12.  Points in design units, scaled when
// drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double MarkRadius;       // the arc 25 units about V
double PlanSlopeQ;       // q' = V'A' (q'' is its mirror in the axis)
double FrontSlopeA;      // a''
double PlanSlopeA;       // a'
double PlanSlopeOneTwo;  // 1'2'

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// a by its start and its ends in the two views, A; V where q meets the axis
// (its ty is the axis's), points 1 and 2 of the line 12, B and the ends of
// b; the ends of the arcs that mark the equal angles of q' and q'' with the
// axis (ArcOnQ keeps the point of q' in ty, that of q'' in tz).
enum : int { LineAStart, LineAFrontEnd, LineAPlanEnd, A, V = 5, One, Two, B, BEnd, BStart, ArcOnQ = 20, ArcOnAxis };


// clang-format off
const RunLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Через точку", BlackText},
                          {RunFont::Italic, " A"}, {RunFont::Body, " провести прямую", BlackText}}},
    {460, 30, GivenBlue, {{RunFont::Italic, "b"}, {RunFont::Body, ",  пересекающую  прямую", BlackText},
                          {RunFont::Italic, " a"}, {RunFont::Body, " и  равно-", BlackText}}},
    {460, 50, BlackText, {{RunFont::Body, "наклонённую  к  плоскостям  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.37", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, "Искомая  прямая"}, {RunFont::Italic, " b"},
                          {RunFont::Body, " лежит  в  биссект-"}}},
    {460, 105, BlackText, {{RunFont::Body, "ральной  плоскости   (или  перпендику-"}}},
    {460, 125, BlackText, {{RunFont::Body, "лярной  биссектральной),   проходящей"}}},
    {460, 145, BlackText, {{RunFont::Body, "через  точку"}, {RunFont::Italic, " A ."}}},
    {460, 170, BlackText, {{RunFont::Body, "1)"}, {RunFont::Symbol, " G ("}, {RunFont::Italic, "q, p"},
                           {RunFont::Symbol, ")"}, {RunFont::Italic, ",  A"}, {RunFont::Symbol, " О G"},
                           {RunFont::Body, " ( где"}, {RunFont::Italic, " q"}, {RunFont::Body, " - любая  рав-"}}},
    {460, 190, BlackText, {{RunFont::Body, "нонаклонённая к плоскостям проекций"}}},
    {460, 210, BlackText, {{RunFont::Body, "прямая,  а"}, {RunFont::Italic, " p"},
                           {RunFont::Body, " - профильно  проецирую-"}}},
    {460, 230, BlackText, {{RunFont::Body, "щая  прямая )."}}},
    {460, 255, BlackText, {{RunFont::Body, "2)"}, {RunFont::Symbol, " G З"}, {RunFont::Italic, " a = B"},
                           {RunFont::Symbol, " ( S Й"}, {RunFont::Italic, " a ,"}, {RunFont::Symbol, " S ^ P"},
                           {RunFont::Index2, "2"}}},
    {584, 275, BlackText, {{RunFont::Symbol, "S З G"}, {RunFont::Body, " = 12,  12"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " a = B"}, {RunFont::Symbol, ")"}}},
    {460, 300, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " AB  =  b"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.37", Page2);

void Given() {
    SetCaption("    14.37  Равнонаклонённая  прямая,  пересекающая  данную");
    OriginX = 100;
    OriginY = 200;
    const double s = 1.7;  // design units per unit of the construction
    tx[LineAStart] = OriginX;
    tz[LineAStart] = OriginY - 30 * s;
    ty[LineAStart] = OriginY + 100 * s;
    tx[LineAFrontEnd] = tx[LineAStart] + 120 * s;
    tz[LineAFrontEnd] = tz[LineAStart] - 70 * s;
    tx[LineAPlanEnd] = tx[LineAStart] + 70 * s;
    ty[LineAPlanEnd] = ty[LineAStart] + 90 * s;
    tx[A] = tx[LineAFrontEnd] + 5 * s;
    tz[A] = tz[LineAStart] - 5 * s;
    ty[A] = ty[LineAStart] + 45 * s;
    Select(GivenPen);
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Select(ThinLink);
    Line(f.At(LineAStart), h.At(LineAStart));
    Line(f.At(A), h.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(LineAStart), h.At(LineAStart), f.At(A), h.At(A)}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{A, 6, 3, "A'"}, {LineAPlanEnd, -20, -2, "a'"}});
    f.Labels(20, Times, Italic, {{A, 8, -22, "A''"}, {LineAFrontEnd, 10, -15, "a''"}});
    Text14_37Page1();
}

void AuxiliaryLineQ() {
    h.Set(V, tx[A] + 50, (tz[A] + ty[A]) / 2);  // V: q meets the axis
    Line(ThinPen(Black), Dev(tx[LineAStart] - 55, ty[V]), Dev(tx[V] + 30, ty[V]));
    Labels(22, Symbol, Regular,
           {{Sx(tx[LineAStart] - 50), Sy(ty[V] + 3), 0, 0, "P"}, {Sx(tx[LineAStart] - 50), Sy(ty[V] - 25), 0, 0, "P"}});
    Labels(
        15, Times, Regular,
        {{Sx(tx[LineAStart] - 35), Sy(ty[V] + 13), 0, 0, "1"}, {Sx(tx[LineAStart] - 35), Sy(ty[V] - 15), 0, 0, "2"}});
    Text14_37Page2();
}

void AnglePlan() {
    PlanSlopeQ = h.Slope(V, A);
    MarkRadius = 25;
    h.Set(ArcOnQ, PointAlong({tx[V], ty[V]}, PlanSlopeQ, MarkRadius, SmallerX));
    tz[ArcOnQ] = 2 * ty[V] - ty[ArcOnQ];
    h.Set(ArcOnAxis, tx[V] - MarkRadius, ty[V]);
    Line(ThickPen(Teal), h.At(V), h.At(A));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), h.At(V)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({tx[V], ty[V]}, MarkRadius, MarkRadius), Dev(tx[ArcOnAxis], ty[ArcOnAxis]),
            Dev(tx[ArcOnQ], ty[ArcOnQ]));
    Labels(22, Symbol, Regular, {{Sx(tx[V] - 36), Sy(ty[V] + 7), 0, 0, "a"}});
    Labels(20, Times, Italic, {{Sx(tx[V] - 22), Sy(ty[V] + 80), 0, 0, "q'"}});
}

void AngleFront() {
    Line(ThickPen(Teal), f.At(A), h.At(V));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(V)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({tx[V], ty[V]}, MarkRadius, MarkRadius), Dev(tx[ArcOnQ], tz[ArcOnQ]),
            Dev(tx[ArcOnAxis], ty[ArcOnAxis]));
    Labels(22, Symbol, Regular, {{Sx(tx[V] - 36), Sy(ty[V] - 33), 0, 0, "a"}});
    Labels(20, Times, Italic, {{Sx(tx[V] - 17), Sy(ty[V] - 90), 0, 0, "q''"}});
}

void LevelLinesThroughA() {
    Select(ThickPen(Teal));
    Line(Dev(tx[A] - 50, tz[A]), Dev(tx[V] + 30, tz[A]));
    Line(Dev(tx[A] - 50, ty[A]), Dev(tx[V] + 30, ty[A]));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{Sx(tx[V] + 15), Sy(tz[A] - 25), 0, 0, "p''"}, {Sx(tx[V] + 13), Sy(ty[A] + 2), 0, 0, "p'"}});
}

void PointsOneTwoFront() {
    FrontSlopeA = f.Slope(LineAStart, LineAFrontEnd);
    const Pt one = IntersectLines({tx[LineAStart], tz[LineAStart]}, FrontSlopeA, {0, tz[A]}, 0);
    tx[One] = one.x;
    tz[One] = one.y;  // 1''
    ty[One] = ty[A];  // 1'
    const Pt two = IntersectLines({tx[LineAStart], tz[LineAStart]}, FrontSlopeA, {tx[A], tz[A]}, -PlanSlopeQ);
    tx[Two] = two.x;
    tz[Two] = two.y;                                   // 2''
    ty[Two] = ty[A] + PlanSlopeQ * (tx[Two] - tx[A]);  // 2'
    Select(ThickPen(Teal));
    f.Line(A, One);
    f.Line(A, Two);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), f.At(One), f.At(Two)}, FloatScaled{3});
    f.Labels(18, Times, Regular, {{One, -10, -20, "1''"}, {Two, -13, -18, "2''"}});
}

void PointsOneTwoPlan() {
    Select(ThickPen(Teal));
    h.Line(A, One);
    h.Line(A, Two);
    Select(ThickLinkPen);
    Line(h.At(One), f.At(One));
    Line(h.At(Two), f.At(Two));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(A), f.At(One), f.At(Two), h.At(One), h.At(Two)}, FloatScaled{3});
    h.Labels(18, Times, Regular, {{One, -18, -10, "1'"}, {Two, 10, -10, "2'"}});
}

void CrossingBPlan() {
    PlanSlopeA = h.Slope(LineAStart, LineAPlanEnd);
    PlanSlopeOneTwo = h.Slope(One, Two);
    h.Meet(B, LineAStart, PlanSlopeA, One, PlanSlopeOneTwo);          // B'
    tz[B] = tz[LineAStart] + FrontSlopeA * (tx[B] - tx[LineAStart]);  // B''
    h.Line(ThickPen(Red), One, Two);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(One), h.At(Two), h.At(B)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{B, 6, -24, "B'"}});
}

void CrossingBFront() {
    Line(ThickLinkPen, h.At(B), f.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(B), h.At(B)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{B, -3, -25, "B''"}});
}

void LineB() {
    tx[BEnd] = 1.8 * tx[B] - 0.8 * tx[A];
    ty[BEnd] = 1.8 * ty[B] - 0.8 * ty[A];
    tz[BEnd] = 1.8 * tz[B] - 0.8 * tz[A];
    tx[BStart] = 1.2 * tx[A] - 0.2 * tx[B];
    ty[BStart] = 1.2 * ty[A] - 0.2 * ty[B];
    tz[BStart] = 1.2 * tz[A] - 0.2 * tz[B];
    Select(GivenPen);
    f.Line(BStart, BEnd);
    h.Line(BStart, BEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(B), h.At(B), f.At(A), h.At(A)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{BEnd, 12, -19, "b''"}});
    h.Labels(20, Times, Italic, {{BEnd, 10, -28, "b'"}});
}

const StepRoutine Steps[] = {
    Given,         AuxiliaryLineQ, AnglePlan, AngleFront, LevelLinesThroughA, PointsOneTwoFront, PointsOneTwoPlan,
    CrossingBPlan, CrossingBFront, LineB};

}  // namespace

const double& PlanA14_37 = PlanSlopeA;

void Text14_37Page1() { PrintPage(Page1); }
void Text14_37Page2() { PrintPage(Page2); }

void Illustration14_37() { RunStep(Steps); }
