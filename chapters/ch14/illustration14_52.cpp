// 14.52: the frontal projection of the line a of the plane Sigma(A, a),
// which meets the plane Gamma(b, c) at 30 degrees along parallel frontals.
// On Pi4 perpendicular to the frontals both planes are lines and their
// angle is true: Gamma on Pi4 through f and the point 1, Sigma on Pi4 at 30
// degrees to it through A; a second point 3 of a is carried back.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 310, LeftX = 30;

double MarkLength;  // the radius of the angle's arc, laid off on both lines
// Slopes in design units, (y difference)/(x difference) of the lines drawn.
double BisectorSlope;  // the bisector of the 30-degree angle, where its leader starts
double PlanSlopeC;     // c'
double FrontSlopeC;    // c''
double PlanSlopeB;     // b'
double FrontSlopeB;    // b''
double FrontSlopeF;    // f'', also the link lines to the new view (X1 is perpendicular)
double NewSlopeGamma;  // the new view of Gamma
double NewSlopeSigma;  // the new view of Sigma, turned 30 degrees from Gamma's
double PlanSlopeA;     // a'

constexpr int StepCount = 12;

// The table in design units: X, Y the plan and the new view (on Pi4), X, Z
// the frontal view.

// The ends of a' and A; the ends of the lines b and c (CB: of c' and of b'',
// BC: of b' and of c''), their common point 1; f meeting c and b on the
// axis X.  The new view: the point of f on X1 and the ends of X1, the foot on
// X1 of the link line of 1'' and the new 1, the end drawn of Gamma's line;
// the new A (also of f1 and of 2), the end of Sigma's line, the vertex of
// their angle; the points 2 and 3 of a, the ends of the depth 40 laid off in
// the new view (the parallel to X1 and the dimension line); the ends drawn
// of a'' and of f1''; the ends of the angle's arc on both lines, their
// midpoint and the foot of the 30's leader on the bisector.
// clang-format off
enum : int { LineAStart, LineAEnd, A, CBStart, CBEnd, One, BCStart, BCEnd,
             FOnC, FOnB, FNew, X1Start, X1End, OneLinkOnX1, OneNew, GammaNewEnd,
             ANew, SigmaNewEnd, AngleVertex, Two, NewDepthStart, Three, NewDepthEnd, ThreeNew,
             LineAFrontStart, LineAFrontEnd, F1FrontEnd, ArcOnGamma, ArcOnSigma, ArcMiddle,
             LeaderFoot, NewDimensionStart, NewDimensionEnd, PointCount };
// clang-format on

CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// The point numbers inside the formulas, upright on the line.

// The statement's first row continues its heading a word space after its
// ink; the planes' signs and names follow as the runs below do: a word
// space after a blank, touching the ink before otherwise, the signs raised.
constexpr double WordGap = 8, TouchGap = 1, SignRaise = -2;
// clang-format off
const SetLine Page1[] = {
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "фронтали  которых  параллельны,"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "пересекаются  под  углом  "},
                               WithinBlanks(RunFont::Body, "30", 0, GivenBlue), FilledRingRun(1, 4, GivenBlue),
                               {RunFont::Body, 1, "."}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "Найти  вторую  проекцию  прямой  "},
                               WithinBlanks(RunFont::Italic, "a.", 0, GivenBlue)}},
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, {RunFont::Body, WordGap, "Плоскости  "},
                               {RunFont::Symbol, WordGap, "S (", SignRaise, GivenBlue},
                               {RunFont::Italic, TouchGap, "A, a", 0, GivenBlue},
                               {RunFont::Symbol, TouchGap, ")", SignRaise, GivenBlue},
                               {RunFont::Body, WordGap, "  и  "},
                               {RunFont::Symbol, WordGap, "G (", SignRaise, GivenBlue},
                               {RunFont::Italic, TouchGap, "b, c", 0, GivenBlue},
                               {RunFont::Symbol, TouchGap, "),", SignRaise, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {527, 527, 105, BlackText, {{RunFont::Body, 0, "На  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, " f"), {RunFont::Symbol, 1, "(G)", -2},
                                WithinBlanks(RunFont::Body, "  угол  между")}},
    {495, 495, 125, BlackText, {{RunFont::Body, 0, "плоскостями  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                                WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Symbol, "G", -2),
                                WithinBlanks(RunFont::Body, "  виден  в  нату-")}},
    {495, 495, 145, BlackText, {{RunFont::Body, 0, "ральную  величину:"}}},
    {560, 560, 170, BlackText, {{RunFont::Body, 0, "1)  X"}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                                WithinBlanks(RunFont::Italic, " A'  =>  f''  =>  X"), {RunFont::Index, 1, "1", 10}}},
    {560, 560, 195, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Body, "1"),
                                WithinBlanks(RunFont::Italic, " = c"), WithinBlanks(RunFont::Symbol, " З ", -2),
                                WithinBlanks(RunFont::Italic, " b,  f  =>"), WithinBlanks(RunFont::Symbol, "  G", -2),
                                {RunFont::Italic, 1, "'"}, BarOverRuns(2, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {560, 560, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "f"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " ||  f,"),
                                WithinBlanks(RunFont::Italic, "  f"), {RunFont::Index, 1, "1", 10},
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A  =>"),
                                WithinBlanks(RunFont::Symbol, "  S", -2), {RunFont::Italic, 1, "'"},
                                BarOverRuns(2, 0, 0)}},
    {560, 560, 245, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Body, "2,  3"),
                                WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " a  =>  a''")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(460, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.52", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.52", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.52", Page3Text);

constexpr double AxisY = 404.5;  // the axis X through A'

void Given() {
    SetCaption("    14.52  Доопределить  плоскость");
    const double u = 2.25;  // design units per unit of the construction
    H.Set(LineAStart, LeftX, GroundY + 100 * u);
    H.Set(LineAEnd, X[LineAStart] + 50 * u, Y[LineAStart] - 70 * u);
    X[A] = LeftX + 70 * u;
    Y[A] = GroundY + 42 * u;
    Z[A] = GroundY - 60 * u;
    X[CBStart] = LeftX + 90 * u;
    Y[CBStart] = GroundY + 35 * u;
    Z[CBStart] = GroundY;
    X[CBEnd] = X[CBStart] + 50 * u;
    Y[CBEnd] = Y[CBStart] + 55 * u;
    Z[CBEnd] = Z[CBStart] - 50 * u;
    for (auto* v : {&X, &Y, &Z}) (*v)[One] = ((*v)[CBStart] + (*v)[CBEnd]) / 2;
    X[BCStart] = X[CBStart] - 5 * u;
    Y[BCStart] = Y[CBEnd] + 2 * u;
    Z[BCStart] = Z[CBEnd] + 5 * u;
    for (auto* v : {&X, &Y, &Z}) (*v)[BCEnd] = 2.1 * (*v)[One] - 1.1 * (*v)[BCStart];
    Select(ThickPen(DarkBlue));
    H.Line(LineAStart, LineAEnd);
    H.Line(CBStart, CBEnd);
    F.Line(BCStart, BCEnd);
    F.Line(CBStart, CBEnd);
    H.Line(BCStart, BCEnd);
    Select(EmeraldPen);
    Line(F.At(A), H.At(A));
    Line(H.At(One), F.At(One));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), F.At(A), H.At(One), F.At(One)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{H.X(LineAStart), H.Y(LineAStart), 15, -60, "a'"},
            {F.X(One), F.Y(One), -70, 35, "b''"},
            {H.X(One), H.Y(One), -50, 53, "b'"},
            {F.X(One), F.Y(One), 65, 21, "c''"},
            {H.X(One), H.Y(One), 55, 58, "c'"},
            {F.X(A), F.Y(A), -6, -25, "A''"},
            {H.X(A), H.Y(A), -6, 5, "A'"}});
    Labels(16, Times, Regular, {{H.X(One), H.Y(One), -6, 7, "1'"}, {F.X(One), F.Y(One), -6, -21, "1''"}});
    Text14_52Page1();
}

void FrontalPlan() {
    H.Line(ThinPen(Black), Pt{10, AxisY}, Pt{X[BCEnd] + 10, AxisY});
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A)});
    H.Labels(20, Times, Regular, {{Pt{15, AxisY}, 0, -22, "X"}});
    H.Labels(20, Times, Italic, {{Pt{X[BCEnd], AxisY}, -5, 4, "f'"}});
    Text14_52Page2();
}

void FrontalFront() {
    PlanSlopeC = H.Slope(CBStart, CBEnd);
    FrontSlopeC = F.Slope(BCStart, BCEnd);
    PlanSlopeB = H.Slope(BCStart, BCEnd);
    FrontSlopeB = F.Slope(CBStart, CBEnd);
    Y[FOnC] = Y[FOnB] = AxisY;
    X[FOnC] = X[CBStart] + (AxisY - Y[CBStart]) / PlanSlopeC;
    PointAtX(F, FOnC, BCStart, FrontSlopeC, X[FOnC]);
    X[FOnB] = X[BCStart] + (AxisY - Y[BCStart]) / PlanSlopeB;
    PointAtX(F, FOnB, CBStart, FrontSlopeB, X[FOnB]);
    Select(EmeraldPen);
    Line(H.At(FOnC), F.At(FOnC));
    Line(H.At(FOnB), F.At(FOnB));
    F.Line(ThickPen(Purple), FOnC, FOnB);
    F.Labels(20, Times, Italic, {{FOnB, -45, -16, "f''"}});
}

void NewAxisX1() {
    FrontSlopeF = F.Slope(FOnC, FOnB);
    H.Set(FNew, PointAlong(F.Stored(FOnB), FrontSlopeF, 50, LargerX));
    PointAlong(H, X1Start, FNew, -1 / FrontSlopeF, 110, SmallerX);
    PointAlong(H, X1End, FNew, -1 / FrontSlopeF, 110, LargerX);
    H.Line(ThinPen(Black), X1Start, X1End);
    RightAngleSign(CornersOnRoots(H.At(FNew), -1 / FrontSlopeF, FrontSlopeF, 11, {LargerX, SmallerX, SmallerX}),
                   H.Length(2));
    Line(ThinPen(Green), F.At(FOnB), H.At(FNew));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(FNew)});
    H.Labels(20, Times, Regular, {{X1Start, -5, -25, "X"}});
    H.Labels(15, Times, Regular, {{X1Start, 8, -15, "1"}});
}

void PlaneGammaOnPi4() {
    H.Set(OneLinkOnX1, Meet({X[One], Z[One]}, FrontSlopeF, {X[FNew], Y[FNew]}, -1 / FrontSlopeF));
    PointAlong(H, OneNew, OneLinkOnX1, FrontSlopeF, Y[One] - AxisY, LargerX);
    H.Set(GammaNewEnd, 2.3 * X[OneNew] - 1.3 * X[FNew], 2.3 * Y[OneNew] - 1.3 * Y[FNew]);
    Line(ThinPen(Green), F.At(One), H.At(OneLinkOnX1));
    Select(ThickPen(Green));
    H.Line(OneLinkOnX1, OneNew);
    Line(H.At(One), H.At(Pt{X[One], AxisY}));
    H.Line(ThickPen(DarkBlue), FNew, GammaNewEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(FNew), H.At(OneNew), H.At(One), F.At(One)});
    LabelBar(H.At(OneNew), -5, 6, -21);
    LabelBar(H.At(GammaNewEnd), -16, 2, 7);
    H.Labels(16, Times, Regular, {{OneNew, -4, -21, "1'"}});
    H.Labels(20, Symbol, Regular, {{GammaNewEnd, -15, 6, "G"}});
    H.Labels(20, Times, Italic, {{GammaNewEnd, -4, 6, "'"}});
}

void FrontalF1() {
    H.Set(ANew, Meet({X[A], Z[A]}, FrontSlopeF, {X[FNew], Y[FNew]}, -1 / FrontSlopeF));
    X[F1FrontEnd] = (X[A] + X[ANew]) / 2;
    Z[F1FrontEnd] = (Z[A] + Y[ANew]) / 2;
    F.Line(ThickPen(Purple), A, F1FrontEnd);
    Line(EmeraldPen, F.At(F1FrontEnd), H.At(ANew));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(ANew)});
    F.Labels(20, Times, Italic, {{F1FrontEnd, -45, -21, "f''"}});
    H.Labels(20, Times, Italic, {{Pt{50, AxisY}, 0, 4, "f'"}});
    F.Labels(15, Times, Regular, {{F1FrontEnd, -36, -11, "1"}});
    H.Labels(15, Times, Regular, {{Pt{59, AxisY}, 0, 14, "1"}});
    Text14_52Page3();
}

void PlaneSigmaOnPi4() {
    NewSlopeGamma = H.Slope(FNew, OneNew);
    const double r3 = std::sqrt(3.0);
    NewSlopeSigma = (r3 * NewSlopeGamma - 1) / (r3 + NewSlopeGamma);
    PointAlong(H, SigmaNewEnd, ANew, NewSlopeSigma, 90, LargerX);
    H.Set(AngleVertex, Meet({X[FNew], Y[FNew]}, NewSlopeGamma, {X[ANew], Y[ANew]}, NewSlopeSigma));
    MarkLength = 35;
    PointAlong(H, ArcOnGamma, AngleVertex, NewSlopeGamma, MarkLength, LargerX);
    PointAlong(H, ArcOnSigma, AngleVertex, NewSlopeSigma, MarkLength, LargerX);
    H.Set(ArcMiddle, (X[ArcOnGamma] + X[ArcOnSigma]) / 2, (Y[ArcOnGamma] + Y[ArcOnSigma]) / 2);
    BisectorSlope = H.Slope(AngleVertex, ArcMiddle);
    PointAlong(H, LeaderFoot, AngleVertex, BisectorSlope, 34, LargerX);
    H.Line(ThickPen(DarkBlue), ANew, SigmaNewEnd);
    H.Path(DashedPen(Blue), {ANew, AngleVertex, FNew});
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(FNew), H.At(ANew)});
    Select(ThinPen(Black));
    LabelBar(H.At(SigmaNewEnd), -26, -9, -20);
    DrawArc(CurveBox::AboutDesign({X[AngleVertex], Y[AngleVertex]}, MarkLength, MarkLength), H.At(ArcOnGamma),
            H.At(ArcOnSigma));
    const Pt p = H.At(LeaderFoot);
    Path({p, MovedBy(p, -30, -40), MovedBy(p, -60, -40)});
    Dot(MovedBy(p, -33, -55));
    H.Labels(20, Symbol, Regular, {{SigmaNewEnd, -25, -21, "S"}});
    H.Labels(20, Times, Italic, {{SigmaNewEnd, -14, -21, "'"}});
    H.Labels(20, Times, Regular, {{LeaderFoot, -55, -61, "30"}});
}

void PointsTwoThree() {
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    X[Two] = X[LineAStart] + (AxisY - Y[LineAStart]) / PlanSlopeA;
    PointAtX(F, Two, A, FrontSlopeF, X[Two]);
    const Pt two = H.At(Pt{X[Two], AxisY});
    Path(EmeraldPen, {F.At(A), F.At(Two), two});
    LabelBar(H.At(ANew), 5, 16, -19);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(Two), two});
    Labels(16, Times, Regular,
           {{F.X(Two), F.Y(Two), -8, -21, "2''"}, {two.x, two.y, 3, 3, "2'"}, {H.X(ANew), H.Y(ANew), 5, -19, "2'"}});
}

void DimensionOnPi4() {
    Y[Three] = AxisY + 40;
    X[Three] = X[LineAStart] + (Y[Three] - Y[LineAStart]) / PlanSlopeA;
    PointAlong(H, NewDepthStart, FNew, FrontSlopeF, 40, LargerX);
    PointAlong(H, NewDepthEnd, NewDepthStart, -1 / FrontSlopeF, 80, SmallerX);
    PointAlong(H, NewDimensionStart, NewDepthStart, -1 / FrontSlopeF, 15, SmallerX);
    H.Set(NewDimensionEnd,
          Meet({X[NewDimensionStart], Y[NewDimensionStart]}, FrontSlopeF, {X[FNew], Y[FNew]}, -1 / FrontSlopeF));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const Pt three = H.At(Three);
    Line(MovedBy(three, -30, 0), MovedBy(three, 70, 0));
    H.Line(NewDepthStart, NewDepthEnd);
    const Pt low = MovedBy(three, 63, 0), high = H.At(Pt{X[Three] + 63, AxisY});
    Line(low, high);
    DrawArrowHead(low.x, low.y, 200, H.Length(7), 0, 2);
    DrawArrowHead(high.x, high.y, 200, H.Length(7), 1, 2);
    H.Line(NewDimensionStart, NewDimensionEnd);
    DrawArrowHead(H.X(NewDimensionStart), H.Y(NewDimensionStart), FrontSlopeF, H.Length(7), 0, 2);
    DrawArrowHead(H.X(NewDimensionEnd), H.Y(NewDimensionEnd), FrontSlopeF, H.Length(7), 1, 2);
}

void PointThreePlan() {
    H.Set(ThreeNew, Meet({X[NewDepthStart], Y[NewDepthStart]}, -1 / FrontSlopeF, {X[ANew], Y[ANew]}, NewSlopeSigma));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(ThreeNew), H.At(Three)});
    LabelBar(H.At(ThreeNew), 8, 19, 5);
    H.Labels(16, Times, Regular, {{ThreeNew, 8, 5, "3'"}, {Three, 3, 3, "3'"}});
}

void PointThreeFront() {
    Z[Three] = Y[ThreeNew] + (X[Three] - X[ThreeNew]) * FrontSlopeF;
    Path(EmeraldPen, {H.At(ThreeNew), F.At(Three), H.At(Three)});
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(Three), H.At(ThreeNew), H.At(Three)});
    F.Labels(16, Times, Regular, {{Three, -8, -21, "3''"}});
}

void FrontOfA() {
    X[LineAFrontStart] = 2 * X[Two] - X[Three];
    Z[LineAFrontStart] = 2 * Z[Two] - Z[Three];
    X[LineAFrontEnd] = 3 * X[Three] - 2 * X[Two];
    Z[LineAFrontEnd] = 3 * Z[Three] - 2 * Z[Two];
    F.Line(ThickPen(DarkBlue), LineAFrontStart, LineAFrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(Three), F.At(Two)});
    F.Labels(20, Times, Italic, {{LineAFrontEnd, 3, -28, "a''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, FrontalPlan, FrontalFront, NewAxisX1, PlaneGammaOnPi4,  FrontalF1,
                             PlaneSigmaOnPi4, PointsTwoThree, DimensionOnPi4, PointThreePlan, PointThreeFront, FrontOfA};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_52Page1() { PrintPage(Page1Text); }
void Text14_52Page2() { PrintPage(Page2Text); }
void Text14_52Page3() { PrintPage(Page3Text); }

void Illustration14_52() { RunStep(Steps); }
