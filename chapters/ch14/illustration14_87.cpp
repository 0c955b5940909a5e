// 14.87: the point A of the line a at distance 10 from the cone Ф(i, k),
// and through it the line b perpendicular to k at 30 degrees to the
// horizontal plane.  A is where a meets the coaxial cone Ф1 whose generators
// lie 10 inside those of Ф (by the plane through its apex and a); b lies in
// the plane Σ(h, f) through A perpendicular to k and is found by turning a
// frontal line at 30 degrees about the vertical j through A into Σ.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double BaseRadius;      // the base of Ф
double Offset30;        // the foot of the 30 degree frontal b̄ from A, plus one
double InnerDistance;   // the generators of Ф1, 50 (drawn 10) inside those of Ф
double InnerRadius;     // the base of Ф1
double Reach30;         // the frontal b̄ drawn to 220
double CircleJ;         // 5̄ turned about j
double Frontal30;       // b̄ at 30 degrees
double Generator;       // Ф's generator in the frontal view
double FrontSlopeA;     // a''
double PlanSlopeA;      // a'
double PlanSlopeTrace;  // the trace of the plane (S1, a)
double Generator3;      // the generator S1-3
double FrontSlopeK;     // k''
double PlanSlopeK;      // k'
double FrontSlopeB;     // b̄ through A and BBarEnd


using namespace cone_line_distance;
constexpr double AxisY = 220;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 190;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);


// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Через  точку", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ",  находящуюся", 0, BlackText}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "на прямой"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и удалённую от поверх-")}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "ности конуса"}, WithinBlanks(RunFont::Body, " Ф (", 0, GivenBlue),
                               {RunFont::Italic, 1, "i,  k", 0, GivenBlue}, {RunFont::Body, 1, ")", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " на"), WithinBlanks(RunFont::Body, " 10,", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " провес-")}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "ти прямую"}, WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                               WithinBlanks(RunFont::Symbol, " ^", -2, GivenBlue),
                               WithinBlanks(RunFont::Italic, " k", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и наклоне-")}},
    {470, 470, 90, BlackText, {{RunFont::Body, 0, "на к горизонтальной плоскости  проек-"}}},
    {470, 470, 110, BlackText, {{RunFont::Body, 0, "ций  под  углом"}, WithinBlanks(RunFont::Body, " 30", 0, GivenBlue),
                                FilledRingRun(1, 4, GivenBlue), {RunFont::Body, 1, ".", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 135),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.87", Page1);

// Σ, ⊥, ∩ and Π in the Symbol face; Ф1 and Π1 with their indices.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 495, 140, BlackText, {{RunFont::Body, 0, "Для  нахождения  точки"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Body, " строим")}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "вспомогательный  конус,  образующие"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "которого удалены от  заданного  кону-"}}},
    {470, 470, 200, BlackText, {{RunFont::Body, 0, "са  на  10.   Через  точку"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Body, " проводим")}},
    {470, 470, 220, BlackText, {{RunFont::Body, 0, "плоскость"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                                {RunFont::Italic, 1, "h,  f"}, {RunFont::Symbol, 1, ") ^", -2},
                                WithinBlanks(RunFont::Italic, " k"), {RunFont::Body, 1, ".  В плоскости"}}},
    {470, 470, 240, BlackText, {{RunFont::Symbol, 0, "S", -2}, WithinBlanks(RunFont::Body, " находится прямая"),
                                WithinBlanks(RunFont::Italic, " b"), {RunFont::Body, 1, ",  наклонённая"}}},
    {470, 470, 260, BlackText, {{RunFont::Body, 0, "под углом  30"}, FilledRingRun(1, 4),
                                WithinBlanks(RunFont::Body, " к плоскости"), WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index, 1, "1", 10}, {RunFont::Symbol, 1, ".", -2}}},
    {470, 470, 285, BlackText, {{RunFont::Body, 0, "1)  Ф ("}, {RunFont::Italic, 1, "i,  k"},
                                {RunFont::Body, 1, ")  =>  Ф"}, {RunFont::Index, 1, "1", 10},
                                WithinBlanks(RunFont::Italic, " =>  A = a"), WithinBlanks(RunFont::Symbol, " З", -2),
                                WithinBlanks(RunFont::Body, " Ф"), {RunFont::Index, 1, "1", 10}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.87", Page2);

// ∈, ⊥, ∠ and Π in the Symbol face; the bars mark the turned line b̄.
// clang-format off
const SetLine Page3Runs[] = {
    {470, 470, 310, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Symbol, " О S (", -2), {RunFont::Italic, 1, "h,  f"},
                                {RunFont::Symbol, 1, ") ^", -2}, WithinBlanks(RunFont::Italic, " k,")}},
    {495, 495, 335, BlackText, {{RunFont::Italic, 0, "A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                                {RunFont::Symbol, 1, ",  Р (P", -2}, {RunFont::Index, 1, "1", 10},
                                {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                                {RunFont::Symbol, 1, ") = 30", -2}, FilledRingRun(1, 4), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " b"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, "' = f'"}}},
    {470, 470, 360, BlackText, {{RunFont::Body, 0, "3)  поворачиваем  прямую"}, WithinBlanks(RunFont::Italic, " b"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " вокруг")}},
    {495, 495, 385, BlackText, {{RunFont::Body, 0, "оси"}, WithinBlanks(RunFont::Italic, " j"),
                                WithinBlanks(RunFont::Symbol, " ^ P", -2), {RunFont::Index, 1, "1", 10},
                                {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " j"), WithinBlanks(RunFont::Body, " до совмещения")}},
    {495, 495, 410, BlackText, {{RunFont::Body, 0, "с плоскостью"}, WithinBlanks(RunFont::Symbol, " S", -2),
                                WithinBlanks(RunFont::Body, " (используем  про-")}},
    {495, 495, 435, BlackText, {{RunFont::Body, 0, "извольную горизонталь плоскости)"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.87", Page3);

// ------------------------------------------------------------- figures

// An arrowhead of a dimension in ThinPen(Black) with the black brush: its tip at
// the design point, on the line of slope k, its length l design units.
void SignArrowHead(Pt tip, double k, double l, int side) {
    Select(SignPen);
    Select(ColorBrush(Black));
    plan.ArrowHead(tip, k, l, side, 2);
}

// The given k and a, the axis i'' and the short centre line through S'.
void GivenLinesIKA() {
    Select(EdgePen);
    front.Line(S, K);
    plan.Line(S, K);
    front.Line(LineAStart, LineAEnd);
    plan.Line(LineAStart, LineAEnd);
    Line(AxisPen, front.At(Pt{PointX[S], PointZ[S] - 5}), plan.At(Pt{PointX[S], PointY[LineAEnd] - 5}));
    plan.Line(Pt{PointX[S] - 20, PointY[S]}, Pt{PointX[S] + 20, PointY[S]});
}
void LabelsOfLinesIKA(double aDx, double aDy) {
    front.Labels(20, Times, Italic, {{S, -21, -12, "i''"}, {K, 0, -27, "k''"}, {LineAEnd, aDx, aDy, "a''"}});
    plan.Labels(20, Times, Italic, {{S, -17, -22, "i'"}, {K, -2, 7, "k'"}, {LineAEnd, 10, -12, "a'"}});
}

void Given() {
    SetCaption("    14.87  Конус  и  прямая");
    const double u = 3.7;  // design units per unit of the construction
    PointX[S] = LeftX;
    PointY[S] = AxisY + 45 * u;
    PointZ[S] = AxisY - 50 * u;
    PointX[K] = PointX[S] + 40 * u;
    PointY[K] = PointY[S] - 40 * u;
    PointZ[K] = PointZ[S] + 50 * u;
    PointX[LineAStart] = PointX[S] - 10 * u;
    PointY[LineAStart] = PointY[S] + 5 * u;
    PointZ[LineAStart] = PointZ[S] + 35 * u;
    PointX[LineAEnd] = PointX[K] + 5 * u;
    PointY[LineAEnd] = PointY[LineAStart] + 30 * u;
    PointZ[LineAEnd] = PointZ[LineAStart] - 25 * u;
    GivenLinesIKA();
    SelectTextColour(BlackText);
    LabelsOfLinesIKA(10, -12);
    Text14_87Page1();
}

// The point E of k in the base plane of Ф.
void PointE() {
    for (auto* t : {&PointX, &PointY, &PointZ}) (*t)[E] = 0.2 * (*t)[S] + 0.8 * (*t)[K];
    Line(LinkPen, plan.At(E), front.At(E));
    plan.Dots(MarkPen, ColorBrush(White), {E});
    front.Dots(MarkPen, ColorBrush(White), {E});
    Text14_87Page2();
}

// The outline of Ф: E turned about i into the frontal position.
void OutlineOfCone() {
    BaseRadius = std::hypot(PointX[E] - PointX[S], PointY[E] - PointY[S]);
    PointX[ContourRight] = PointX[S] + BaseRadius;
    const Pt s = plan.Stored(S), right = {PointX[ContourRight], PointY[S]};
    plan.Line(ThinPen(White), Pt{s.x - 20, s.y}, Pt{s.x + 20, s.y});
    plan.Line(AxisPen, Pt{s.x - BaseRadius - 5, s.y}, Pt{s.x + BaseRadius + 5, s.y});
    front.Line(SignPen, Pt{10, PointZ[E]}, Pt{PointX[ContourRight] + 30, PointZ[E]});
    Line(LinkPen, plan.At(right), front.At(Pt{PointX[ContourRight], PointZ[E]}));
    Select(AuxPen);
    plan.Arc(s, BaseRadius, BaseRadius, right, plan.Stored(E));
    front.Line(front.Stored(S), Pt{PointX[ContourRight], PointZ[E]});
    plan.Dots(MarkPen, ColorBrush(White), {E});
    front.Dots(MarkPen, ColorBrush(White), {E});
}

void BaseCirclePlan() {
    PointX[ContourLeft] = PointX[S] - BaseRadius;
    Select(AuxPen);
    plan.Arc(plan.Stored(S), BaseRadius, BaseRadius, plan.Stored(E), Pt{PointX[ContourRight], PointY[S]});
    front.Line(front.Stored(S), Pt{PointX[ContourLeft], PointZ[E]});
    plan.Dots(MarkPen, ColorBrush(White), {E});
    front.Labels(20, Times, Regular, {{{PointX[ContourLeft] + 28, PointZ[E] - 60}, 0, 0, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{PointX[S], PointY[S]}, -110, 142, "Ф'"}});
}

// The auxiliary cone Ф1, its generators 10 inside those of Ф.
void AuxiliaryCone() {
    Generator = (PointZ[S] - PointZ[E]) / (PointX[S] - PointX[ContourLeft]);
    InnerDistance = 50;
    front.Set(InsideLeft, PointAlong(front.Stored(S), -1 / Generator, InnerDistance, LargerX));
    PointX[S1] = PointX[S];
    PointY[S1] = PointY[S];
    PointZ[S1] = PointZ[InsideLeft] + Generator * (PointX[S] - PointX[InsideLeft]);
    PointZ[InnerLeft] = PointZ[E];
    PointX[InnerLeft] = PointX[S1] + (PointZ[InnerLeft] - PointZ[S1]) / Generator;
    InnerRadius = PointX[S1] - PointX[InnerLeft];
    PointX[InnerRight] = PointX[S1] + InnerRadius;
    front.Line(AuxPen, S1, InnerLeft);
    front.Line(front.Stored(S1), Pt{PointX[InnerRight], PointZ[InnerLeft]});
    plan.Circle(S1, InnerRadius);
    front.Set(DimStart, (PointX[S1] + PointX[InnerLeft]) / 2, (PointZ[S1] + PointZ[InnerLeft]) / 2);
    front.Meet(DimEnd, DimStart, -1 / Generator, S, Generator);
    front.Line(SignPen, DimStart, DimEnd);
    SignArrowHead(front.Stored(DimStart), -1 / Generator, 9, 0);
    SignArrowHead(front.Stored(DimEnd), -1 / Generator, 9, 1);
    front.Labels(18, Times, Regular, {{DimStart, -10, -35, "10"}});
    front.Labels(20, Times, Regular, {{InnerLeft, -18, -30, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{PointX[InnerLeft] + 15, PointY[S] + 70}, 0, 0, "Ф'"}});
    front.Labels(14, Times, Regular, {{InnerLeft, -4, -20, "1"}});
    plan.Labels(14, Times, Regular, {{{PointX[InnerLeft] + 29, PointY[S] + 80}, 0, 0, "1"}});
}

// Point 1, where a meets the base plane of Ф1.
void PointOneFront() {
    FrontSlopeA = front.Slope(LineAStart, LineAEnd);
    PointZ[One] = PointZ[InnerLeft];
    PointX[One] = PointX[LineAEnd] + (PointZ[One] - PointZ[LineAEnd]) / FrontSlopeA;
    front.Line(ThinPen(Red), LineAStart, One);
    front.Dots(MarkPen, ColorBrush(White), {One});
    front.Labels(16, Times, Regular, {{One, 5, 2, "1''"}});
}

void PointOnePlan() {
    PlanSlopeA = plan.Slope(LineAStart, LineAEnd);
    PointY[One] = PointY[LineAStart] + PlanSlopeA * (PointX[One] - PointX[LineAStart]);
    Line(LinkPen, plan.At(One), front.At(One));
    plan.Line(ThinPen(Red), LineAStart, One);
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {One});
    plan.Labels(16, Times, Regular, {{One, 5, -16, "1'"}});
}

// Point 2, where a meets the horizontal plane through S1.
void PointTwoFront() {
    PointZ[Two] = PointZ[S1];
    PointX[Two] = PointX[LineAEnd] + (PointZ[Two] - PointZ[LineAEnd]) / FrontSlopeA;
    front.Line(ThinPen(Red), S1, Two);
    front.Dots(MarkPen, ColorBrush(White), {Two});
    front.Labels(16, Times, Regular, {{Two, 5, 2, "2''"}});
}

void PointTwoPlan() {
    PointY[Two] = PointY[LineAStart] + PlanSlopeA * (PointX[Two] - PointX[LineAStart]);
    Line(LinkPen, plan.At(Two), front.At(Two));
    plan.Line(ThinPen(Red), S1, Two);
    front.Dots(MarkPen, ColorBrush(White), {Two});
    plan.Dots(MarkPen, ColorBrush(White), {Two});
    plan.Labels(16, Times, Regular, {{Two, -9, 3, "2'"}});
}

// Point 3: the trace of the plane (S1, a) meets the base circle of Ф1.
void PointThree() {
    PlanSlopeTrace = plan.Slope(S1, Two);
    plan.Set(Three,
             IntersectLineCircle({PointX[S1], PointY[S1]}, InnerRadius, {PointX[One], PointY[One]}, PlanSlopeTrace).b);
    plan.Line(ThickPen(Red), One, Three);
    plan.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(ThinPen(Teal), ColorBrush(White), {Three});
    plan.Labels(16, Times, Regular, {{Three, -7, 3, "3'"}});
}

// A: the generator S1-3 meets a.
void PointAFront() {
    Generator3 = plan.Slope(S1, Three);
    plan.Meet(A, S1, Generator3, LineAEnd, PlanSlopeA);
    PointZ[A] = PointZ[LineAEnd] + FrontSlopeA * (PointX[A] - PointX[LineAEnd]);
    plan.Line(AuxPen, Three, S1);
    plan.Dots(ThinPen(Teal), ColorBrush(White), {Three});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    plan.Labels(19, Times, Italic, {{A, -14, 1, "A'"}});
}

void PointAPlan() {
    Line(LinkPen, plan.At(A), front.At(A));
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{A, 6, 2, "A''"}});
}

void PrintPages1To3() {
    Text14_87Page1();
    Text14_87Page2();
    Text14_87Page3();
}

void ConeAndPointA() {
    ClearScreen();
    GivenLinesIKA();
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    LabelsOfLinesIKA(-15, 5);
    front.Labels(20, Times, Italic, {{A, 6, 2, "A''"}});
    plan.Labels(20, Times, Italic, {{A, 5, -22, "A'"}});
    PrintPages1To3();
}

// The plane Σ(h, f) through A perpendicular to k.
void PlaneSigma() {
    FrontSlopeK = front.Slope(S, K);
    PlanSlopeK = plan.Slope(S, K);
    PointX[HEnd] = PointX[S] + 140;
    PointY[HEnd] = PointY[A] - (PointX[HEnd] - PointX[A]) / PlanSlopeK;
    PointX[FEnd] = PointX[S] + 150;
    PointZ[FEnd] = PointZ[A] - (PointX[FEnd] - PointX[A]) / FrontSlopeK;
    front.Meet(FootFront, A, -1 / FrontSlopeK, S, FrontSlopeK);
    plan.Meet(FootPlan, A, -1 / PlanSlopeK, S, PlanSlopeK);
    plan.Set(PerpendicularEnd, PointAlong(plan.Stored(FootPlan), -1 / PlanSlopeK, 25, SmallerX));
    plan.Set(KExtension, PointAlong(plan.Stored(FootPlan), PlanSlopeK, 25, SmallerX));
    RightAngleSign(
        CornersOnRoots(front.At(FootFront), -1 / FrontSlopeK, FrontSlopeK, 11, {LargerX, SmallerX, SmallerX}),
        front.Length(2));
    RightAngleSign(CornersOnRoots(plan.At(FootPlan), -1 / PlanSlopeK, PlanSlopeK, 11, {SmallerX, SmallerX, SmallerX}),
                   plan.Length(2));
    front.Line(AuxPen, front.Stored(A), Pt{PointX[HEnd] + 70, PointZ[A]});
    plan.Line(A, HEnd);
    plan.Line(FrontalPen, plan.Stored(A), Pt{PointX[FEnd], PointY[A]});
    front.Line(A, FEnd);
    plan.Line(ThinPen(Teal), A, PerpendicularEnd);
    plan.Line(MarkPen, S, KExtension);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{{PointX[HEnd] + 80, PointZ[A] - 12}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic, {{{PointX[HEnd], PointY[HEnd]}, -5, -30, "h'"}});
    front.Labels(20, Times, Italic, {{{PointX[A] + 73, PointZ[FEnd] + 20}, 0, 0, "f''"}});
    plan.Labels(20, Times, Italic, {{{PointX[A], PointY[A]}, 60, -25, "f'"}});
}

// The frontal b̄ through A at 30 degrees to the horizontal plane.
void FrontalAt30() {
    Reach30 = 220;
    Offset30 = 95;
    const double a = Radians(30);
    front.Set(BBarEnd, PointX[A] + Reach30 * std::cos(a), PointZ[A] - Reach30 * std::sin(a));
    front.Set(ArcEnd30, PointX[A] + Offset30 * std::cos(a), PointZ[A] - Offset30 * std::sin(a));
    Frontal30 = -std::tan(a);
    Offset30 = Offset30 + 1;
    const Pt aFront = front.Stored(A);
    front.Line(ThickPen(Red), A, BBarEnd);
    plan.Line(Pt{PointX[FEnd], PointY[A]}, Pt{PointX[BBarEnd], PointY[A]});
    front.Dots(MarkPen, ColorBrush(White), {A});
    Select(SignPen);
    Select(ColorBrush(Black));
    plan.Arc(aFront, Offset30, Offset30, Pt{aFront.x + Offset30, aFront.y}, front.Stored(ArcEnd30));
    SignArrowHead(front.Stored(ArcEnd30), -1 / Frontal30, 7, 1);
    SignArrowHead({aFront.x + 95, aFront.y}, 200, 7, 0);
    DegreeSign(aFront.x + 119, aFront.y - 24, 2.5);
    const Pt b1 = front.At(BBarEnd), b2 = plan.At(Pt{PointX[BBarEnd], PointY[A]});
    LabelBar(b1, 10, 28, -15);
    LabelBar(b2, 8, 26, -22);
    plan.Labels(16, Times, Regular, {{{aFront.x + 101, aFront.y - 28}, 0, 0, "30"}});
    Labels(20, Italic, {{b1.x, b1.y, 10, -15, "b''"}, {b2.x, b2.y, 8, -22, "b'"}});
}

// The second horizontal h1 of Σ through point 4 of f, and the axis j.
void HorizontalH1AndAxisJ() {
    PointX[Four] = PointX[A] + 0.9 * (PointX[FEnd] - PointX[A]);
    PointZ[Four] = PointZ[A] + 0.9 * (PointZ[FEnd] - PointZ[A]);
    PointY[Four] = PointY[A];
    PointX[H1End] = PointX[Four] + 90;
    PointY[H1End] = PointY[Four] - 90 / PlanSlopeK;
    Line(LinkPen, plan.At(Four), front.At(Four));
    front.Line(AuxPen, front.Stored(Four), Pt{PointX[H1End], PointZ[Four]});
    plan.Line(Four, H1End);
    front.Line(AxisPen, Pt{PointX[A], PointZ[S] - 5}, Pt{PointX[A], PointZ[E]});
    plan.Dots(MarkPen, ColorBrush(White), {Four});
    front.Dots(MarkPen, ColorBrush(White), {Four, A});
    front.Labels(20, Times, Italic, {{{PointX[H1End] - 10, PointZ[Four] + 3}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic, {{{PointX[H1End], PointY[H1End]}, -10, 1, "h'"}});
    front.Labels(20, Times, Italic, {{{PointX[A] + 8, PointZ[S] - 5}, 0, 0, "j''"}});
    front.Labels(14, Times, Regular, {{{PointX[H1End], PointZ[Four] + 14}, 0, 0, "1"}});
    plan.Labels(14, Times, Regular, {{{PointX[H1End], PointY[H1End]}, 0, 12, "1"}});
    front.Labels(16, Times, Regular, {{Four, -5, -19, "4''"}});
    plan.Labels(16, Times, Regular, {{Four, 5, -19, "4'"}});
}

// The point 5̄ of b̄ at the height of h1.
void PointFiveFront() {
    FrontSlopeB = front.Slope(A, BBarEnd);
    PointZ[FiveBar] = PointZ[Four];
    PointX[FiveBar] = PointX[A] + (PointZ[FiveBar] - PointZ[A]) / FrontSlopeB;
    PointY[FiveBar] = PointY[A];
    front.Dots(MarkPen, ColorBrush(White), {FiveBar});
    LabelBar(front.At(FiveBar), 5, 18, 5);
    front.Labels(16, Times, Regular, {{FiveBar, 5, 5, "5''"}});
}

void PointFivePlan() {
    Line(LinkPen, plan.At(FiveBar), front.At(FiveBar));
    front.Dots(MarkPen, ColorBrush(White), {FiveBar});
    plan.Dots(MarkPen, ColorBrush(White), {FiveBar});
    const Pt p = plan.At(Pt{PointX[FiveBar], PointY[Four]});
    LabelBar(p, 5, 17, -19);
    Labels(16, Regular, {{p.x, p.y, 5, -19, "5'"}});
}

// 5̄ turned about j on its horizontal circle onto h1' at 5.
void PointFiveTurned() {
    CircleJ = PointX[FiveBar] - PointX[A];
    plan.Set(Five,
             IntersectLineCircle({PointX[A], PointY[A]}, CircleJ, {PointX[Four], PointY[Four]}, -1 / PlanSlopeK).b);
    Select(ThinPen(Red));
    plan.Arc(plan.Stored(A), CircleJ, CircleJ, plan.Stored(Five), plan.Stored(FiveBar));
    plan.Dots(MarkPen, ColorBrush(White), {Five, FiveBar});
    plan.Labels(16, Times, Regular, {{Five, 6, -15, "5'"}});
}

void PointFiveOnH1() {
    PointZ[Five] = PointZ[Four];
    Line(LinkPen, plan.At(Five), front.At(Five));
    plan.Dots(MarkPen, ColorBrush(White), {Five});
    front.Dots(MarkPen, ColorBrush(White), {Five});
    front.Labels(16, Times, Regular, {{Five, -13, -17, "5''"}});
}

// b = A5.
void LineB() {
    front.Set(BFrontEnd, PointX[A] + 1.15 * (PointX[Five] - PointX[A]), PointZ[A] + 1.15 * (PointZ[Five] - PointZ[A]));
    plan.Set(BPlanEnd, PointX[A] + 1.3 * (PointX[Five] - PointX[A]), PointY[A] + 1.3 * (PointY[Five] - PointY[A]));
    plan.Line(EdgePen, A, BPlanEnd);
    front.Line(A, BFrontEnd);
    plan.Dots(MarkPen, ColorBrush(White), {Five});
    front.Dots(MarkPen, ColorBrush(White), {Five});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{BFrontEnd, -17, -15, "b''"}});
    plan.Labels(20, Times, Italic, {{BPlanEnd, -15, -25, "b'"}});
}

void Result() {
    for (auto* t : {&PointX, &PointY, &PointZ}) (*t)[BStart] = (*t)[A] - 0.3 * ((*t)[Five] - (*t)[A]);
    ClearScreen();
    GivenLinesIKA();
    Select(EdgePen);
    plan.Line(BStart, BPlanEnd);
    front.Line(BStart, BFrontEnd);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    LabelsOfLinesIKA(-15, 5);
    front.Labels(20, Times, Italic, {{A, 5, -1, "A''"}, {BFrontEnd, -17, -15, "b''"}});
    plan.Labels(20, Times, Italic, {{A, 5, -22, "A'"}, {BPlanEnd, -15, -25, "b'"}});
    PrintPages1To3();
}

// clang-format off
const StepRoutine Steps[] = {Given,  PointE,  OutlineOfCone,  BaseCirclePlan,  AuxiliaryCone,  PointOneFront,  PointOnePlan,  PointTwoFront,
                             PointTwoPlan,  PointThree,  PointAFront, PointAPlan, ConeAndPointA, PlaneSigma, FrontalAt30, HorizontalH1AndAxisJ,
                             PointFiveFront, PointFivePlan, PointFiveTurned, PointFiveOnH1, LineB, Result};
// clang-format on

}  // namespace

void Text14_87Page1() { PrintPage(Page1); }
void Text14_87Page2() { PrintPage(Page2); }
void Text14_87Page3() { PrintPage(Page3); }

void Illustration14_87() { RunStep(Steps); }

ProblemPoints cone_line_distance::Points() { return {PointX, PointY, PointZ}; }
