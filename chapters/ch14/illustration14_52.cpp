// 14.52: the frontal projection of the line a of the plane Sigma(A, a),
// which meets the plane Gamma(b, c) at 30 degrees along parallel frontals.
// On Pi4 perpendicular to the frontals both planes are lines and their
// angle is true: Gamma on Pi4 through f and the point 1, Sigma on Pi4 at 30
// degrees to it through A; a second point 3 of a is carried back.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "kit/space.h"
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

PointTable<PointCount> P;
const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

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
    H.Set(LineAEnd, P[LineAStart].x + 50 * u, P[LineAStart].y - 70 * u);
    P[A].x = LeftX + 70 * u;
    P[A].y = GroundY + 42 * u;
    P[A].z = GroundY - 60 * u;
    P[CBStart].x = LeftX + 90 * u;
    P[CBStart].y = GroundY + 35 * u;
    P[CBStart].z = GroundY;
    P[CBEnd].x = P[CBStart].x + 50 * u;
    P[CBEnd].y = P[CBStart].y + 55 * u;
    P[CBEnd].z = P[CBStart].z - 50 * u;
    P[One] = 0.5 * (Pt3(P[CBStart]) + Pt3(P[CBEnd]));  // halving is exact
    P[BCStart].x = P[CBStart].x - 5 * u;
    P[BCStart].y = P[CBEnd].y + 2 * u;
    P[BCStart].z = P[CBEnd].z + 5 * u;
    P[BCEnd] = 2.1 * Pt3(P[One]) - 1.1 * Pt3(P[BCStart]);
    Select(ThickPen(DarkBlue));
    H.Line(LineAStart, LineAEnd);
    H.Line(CBStart, CBEnd);
    F.Line(BCStart, BCEnd);
    F.Line(CBStart, CBEnd);
    H.Line(BCStart, BCEnd);
    Select(EmeraldPen);
    TwoViewLink(F, H, A);
    TwoViewLink(H, F, One);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A});
    F.Dots({A});
    H.Dots({One});
    F.Dots({One});
    SelectTextColour(BlackText);
    H.Labels(20, Times, Italic, {{LineAStart, 15, -60, "a'"}});
    F.Labels(20, Times, Italic, {{One, -70, 35, "b''"}});
    H.Labels(20, Times, Italic, {{One, -50, 53, "b'"}});
    F.Labels(20, Times, Italic, {{One, 65, 21, "c''"}});
    H.Labels(20, Times, Italic, {{One, 55, 58, "c'"}});
    F.Labels(20, Times, Italic, {{A, -6, -25, "A''"}});
    H.Labels(20, Times, Italic, {{A, -6, 5, "A'"}});
    H.Labels(16, Times, Regular, {{One, -6, 7, "1'"}});
    F.Labels(16, Times, Regular, {{One, -6, -21, "1''"}});
    Text14_52Page1();
}

void FrontalPlan() {
    H.Line(ThinPen(Black), Pt{10, AxisY}, Pt{P[BCEnd].x + 10, AxisY});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Labels(20, Times, Regular, {{Pt{15, AxisY}, 0, -22, "X"}});
    H.Labels(20, Times, Italic, {{Pt{P[BCEnd].x, AxisY}, -5, 4, "f'"}});
    Text14_52Page2();
}

void FrontalFront() {
    PlanSlopeC = H.Slope(CBStart, CBEnd);
    FrontSlopeC = F.Slope(BCStart, BCEnd);
    PlanSlopeB = H.Slope(BCStart, BCEnd);
    FrontSlopeB = F.Slope(CBStart, CBEnd);
    P[FOnC].y = P[FOnB].y = AxisY;
    P[FOnC].x = P[CBStart].x + (AxisY - P[CBStart].y) / PlanSlopeC;
    PointAtX(F, FOnC, BCStart, FrontSlopeC, P[FOnC].x);
    P[FOnB].x = P[BCStart].x + (AxisY - P[BCStart].y) / PlanSlopeB;
    PointAtX(F, FOnB, CBStart, FrontSlopeB, P[FOnB].x);
    Select(EmeraldPen);
    TwoViewLink(H, F, FOnC);
    TwoViewLink(H, F, FOnB);
    F.Line(ThickPen(Purple), FOnC, FOnB);
    F.Labels(20, Times, Italic, {{FOnB, -45, -16, "f''"}});
}

void NewAxisX1() {
    FrontSlopeF = F.Slope(FOnC, FOnB);
    H.Set(FNew, PointAlong(F.Stored(FOnB), FrontSlopeF, 50, LargerX));
    PointAlong(H, X1Start, FNew, -1 / FrontSlopeF, 110, SmallerX);
    PointAlong(H, X1End, FNew, -1 / FrontSlopeF, 110, LargerX);
    H.Line(ThinPen(Black), X1Start, X1End);
    H.RightAngleSign(SignOnRoots{H.Stored(FNew), -1 / FrontSlopeF, FrontSlopeF, 11, {LargerX, SmallerX, SmallerX}}, 2);
    LineAcross(ThinPen(Green), F, FOnB, H, FNew);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {FNew});
    H.Labels(20, Times, Regular, {{X1Start, -5, -25, "X"}});
    H.Labels(15, Times, Regular, {{X1Start, 8, -15, "1"}});
}

void PlaneGammaOnPi4() {
    H.Set(OneLinkOnX1, Meet({P[One].x, P[One].z}, FrontSlopeF, {P[FNew].x, P[FNew].y}, -1 / FrontSlopeF));
    PointAlong(H, OneNew, OneLinkOnX1, FrontSlopeF, P[One].y - AxisY, LargerX);
    H.Set(GammaNewEnd, 2.3 * P[OneNew].x - 1.3 * P[FNew].x, 2.3 * P[OneNew].y - 1.3 * P[FNew].y);
    LineAcross(ThinPen(Green), F, One, H, OneLinkOnX1);
    Select(ThickPen(Green));
    H.Line(OneLinkOnX1, OneNew);
    H.Line(H.Stored(One), Pt{P[One].x, AxisY});
    H.Line(ThickPen(DarkBlue), FNew, GammaNewEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {FNew, OneNew, One});
    F.Dots({One});
    H.LabelBar(OneNew, -5, 6, -21);
    H.LabelBar(GammaNewEnd, -16, 2, 7);
    H.Labels(16, Times, Regular, {{OneNew, -4, -21, "1'"}});
    H.Labels(20, Symbol, Regular, {{GammaNewEnd, -15, 6, "G"}});
    H.Labels(20, Times, Italic, {{GammaNewEnd, -4, 6, "'"}});
}

void FrontalF1() {
    H.Set(ANew, Meet({P[A].x, P[A].z}, FrontSlopeF, {P[FNew].x, P[FNew].y}, -1 / FrontSlopeF));
    P[F1FrontEnd].x = (P[A].x + P[ANew].x) / 2;
    P[F1FrontEnd].z = (P[A].z + P[ANew].y) / 2;
    F.Line(ThickPen(Purple), A, F1FrontEnd);
    LineAcross(EmeraldPen, F, F1FrontEnd, H, ANew);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({ANew});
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
    H.Set(AngleVertex, Meet({P[FNew].x, P[FNew].y}, NewSlopeGamma, {P[ANew].x, P[ANew].y}, NewSlopeSigma));
    MarkLength = 35;
    PointAlong(H, ArcOnGamma, AngleVertex, NewSlopeGamma, MarkLength, LargerX);
    PointAlong(H, ArcOnSigma, AngleVertex, NewSlopeSigma, MarkLength, LargerX);
    H.Set(ArcMiddle, (P[ArcOnGamma].x + P[ArcOnSigma].x) / 2, (P[ArcOnGamma].y + P[ArcOnSigma].y) / 2);
    BisectorSlope = H.Slope(AngleVertex, ArcMiddle);
    PointAlong(H, LeaderFoot, AngleVertex, BisectorSlope, 34, LargerX);
    H.Line(ThickPen(DarkBlue), ANew, SigmaNewEnd);
    H.Path(DashedPen(Blue), {ANew, AngleVertex, FNew});
    H.Dots(ThinPen(DarkBlue), NoBrush, {FNew, ANew});
    Select(ThinPen(Black));
    H.LabelBar(SigmaNewEnd, -26, -9, -20);
    H.ArcInDesignBox(H.Stored(AngleVertex), MarkLength, H.Stored(ArcOnGamma), H.Stored(ArcOnSigma));
    // The leader from the bisector to its shelf, each bend at design offsets
    // from its foot as it lies on the device; the degree sign over the shelf.
    H.Tick(LeaderFoot, 0, 0, -30, -40);
    H.Tick(LeaderFoot, -30, -40, -60, -40);
    H.Dot(Pt{P[LeaderFoot].x - 33, P[LeaderFoot].y - 55});
    H.Labels(20, Symbol, Regular, {{SigmaNewEnd, -25, -21, "S"}});
    H.Labels(20, Times, Italic, {{SigmaNewEnd, -14, -21, "'"}});
    H.Labels(20, Times, Regular, {{LeaderFoot, -55, -61, "30"}});
}

void PointsTwoThree() {
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    P[Two].x = P[LineAStart].x + (AxisY - P[LineAStart].y) / PlanSlopeA;
    PointAtX(F, Two, A, FrontSlopeF, P[Two].x);
    const Pt twoPlan = {P[Two].x, AxisY};  // 2', on the axis X
    F.Path(EmeraldPen, {F.Stored(A), F.Stored(Two), twoPlan});
    H.LabelBar(ANew, 5, 16, -19);
    F.Dots(ThinPen(DarkBlue), NoBrush, {F.Stored(A), F.Stored(Two), twoPlan});
    F.Labels(16, Times, Regular,
             {{F.Stored(Two), -8, -21, "2''"}, {twoPlan, 3, 3, "2'"}, {H.Stored(ANew), 5, -19, "2'"}});
}

void DimensionOnPi4() {
    P[Three].y = AxisY + 40;
    P[Three].x = P[LineAStart].x + (P[Three].y - P[LineAStart].y) / PlanSlopeA;
    PointAlong(H, NewDepthStart, FNew, FrontSlopeF, 40, LargerX);
    PointAlong(H, NewDepthEnd, NewDepthStart, -1 / FrontSlopeF, 80, SmallerX);
    PointAlong(H, NewDimensionStart, NewDepthStart, -1 / FrontSlopeF, 15, SmallerX);
    H.Set(NewDimensionEnd, Meet({P[NewDimensionStart].x, P[NewDimensionStart].y}, FrontSlopeF, {P[FNew].x, P[FNew].y},
                                -1 / FrontSlopeF));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    // The level line through 3' and the depth of 3 from the axis X beside it.
    H.Tick(Three, -30, 0, 70, 0);
    H.Line(NewDepthStart, NewDepthEnd);
    const Pt low = {P[Three].x + 63, P[Three].y}, high = {P[Three].x + 63, AxisY};
    H.Line(low, high);
    H.ArrowHead(low, 200, 7, 0, 2);
    H.ArrowHead(high, 200, 7, 1, 2);
    H.Line(NewDimensionStart, NewDimensionEnd);
    H.ArrowHead(H.Stored(NewDimensionStart), FrontSlopeF, 7, 0, 2);
    H.ArrowHead(H.Stored(NewDimensionEnd), FrontSlopeF, 7, 1, 2);
}

void PointThreePlan() {
    H.Set(ThreeNew,
          Meet({P[NewDepthStart].x, P[NewDepthStart].y}, -1 / FrontSlopeF, {P[ANew].x, P[ANew].y}, NewSlopeSigma));
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {ThreeNew, Three});
    H.LabelBar(ThreeNew, 8, 19, 5);
    H.Labels(16, Times, Regular, {{ThreeNew, 8, 5, "3'"}, {Three, 3, 3, "3'"}});
}

void PointThreeFront() {
    P[Three].z = P[ThreeNew].y + (P[Three].x - P[ThreeNew].x) * FrontSlopeF;
    H.Path(EmeraldPen, {H.Stored(ThreeNew), F.Stored(Three), H.Stored(Three)});
    F.Dots(ThinPen(DarkBlue), NoBrush, {Three});
    H.Dots({ThreeNew, Three});
    F.Labels(16, Times, Regular, {{Three, -8, -21, "3''"}});
}

void FrontOfA() {
    P[LineAFrontStart].x = 2 * P[Two].x - P[Three].x;
    P[LineAFrontStart].z = 2 * P[Two].z - P[Three].z;
    P[LineAFrontEnd].x = 3 * P[Three].x - 2 * P[Two].x;
    P[LineAFrontEnd].z = 3 * P[Three].z - 2 * P[Two].z;
    F.Line(ThickPen(DarkBlue), LineAFrontStart, LineAFrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {Three, Two});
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
