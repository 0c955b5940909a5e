// 14.43: the horizontal line meeting the lines a and f with its segment AB
// of the given length.  A lies on the cylinder about f whose horizontal
// sections are circles of that radius; the plane through a parallel to f
// cuts the cylinder in two generators, which meet a in A and A1.  The
// horizontals through A and A1 meet f in B and B1: two solutions.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 200, LeftX = 90;

double Radius;       // the cylinder about f whose sections have the radius |AB|
double RadiusSlope;  // the radius leader at 50 degrees
double FrontSlopeF;  // f''
double PlanSlope23;  // the line 2'-3' cut by the section circle
double PlanSlopeA;   // a' through 3 and 2
double FrontSlopeA;  // a''
double Unit;         // design units per unit of the construction

constexpr int StepCount = 14;


// The given f (FStart to FEnd) and a (AStart to its point 3), GivenLinesAB's
// entries; of f's horizontal trace and of 2, the trace of b, only the x is
// kept (their plans lie at the heights of FStart' and 1'); the tip and elbow
// of the radius leader; 1 on a, where b parallel to f starts; 5 and 4 on the
// section circle; A1 and A on a, and of B1 and B on f only the x (their
// fronts lie at the heights of A1'' and A''); the ends of h' through A and of
// h1' through A1.
// clang-format off
enum : int { FStart, FEnd, AStart, Three, FTrace, One, Two, Five, Four, A1, A, B1, B, HStart, HEnd, H1Start,
             H1End, RadiusTip, RadiusElbow, PointCount };
// clang-format on

CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// clang-format off
const SetLine Page1[] = {
    {450, 450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  горизонталь,  пересекаю-")}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "щую  прямые  "},
                               WithinBlanks(RunFont::Italic, "a,  f", 0, GivenBlue), {RunFont::Body, 1, ",  если  "},
                               WithinBlanks(RunFont::Italic, "|AB| =", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " 20.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {470, 470, 65, BlackText, {{RunFont::Body, 0, "Точка  "}, WithinBlanks(RunFont::Italic, "A"),
                               WithinBlanks(RunFont::Body, "  лежит  на  эллиптическом")}},
    {450, 450, 85, BlackText, {{RunFont::Body, 0, "цилиндре  Ф  с  осью  "}, WithinBlanks(RunFont::Italic, "f"),
                               {RunFont::Body, 1, ",  основание"}}},
    {450, 450, 105, BlackText, {{RunFont::Body, 0, "которого  –  окружность  радиуса  "},
                                WithinBlanks(RunFont::Italic, "R ="), WithinBlanks(RunFont::Body, " 20.")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 490, 130, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Symbol, "S (", -2),
                                {RunFont::Italic, 1, "a"}, WithinBlanks(RunFont::Symbol, " З ", -2),
                                WithinBlanks(RunFont::Italic, " b"), {RunFont::Symbol, 1, ")", -2},
                                {RunFont::Italic, 1, ",  b ||  f"}}},
    {490, 490, 155, BlackText, {{RunFont::Body, 0, "2)  с  помощью  горизонтального"}}},
    {512, 512, 175, BlackText, {{RunFont::Body, 0, "следа  плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                                WithinBlanks(RunFont::Body, "  находим  обра-")}},
    {512, 512, 195, BlackText, {{RunFont::Body, 0, "зующие,  которые  пересекает  "},
                                WithinBlanks(RunFont::Italic, "a"), {RunFont::Body, 1, ";"}}},
    {490, 490, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "a"),
                                WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Body, " Ф"),
                                WithinBlanks(RunFont::Italic, "  =  A,  A"), {RunFont::Index, 1, "1", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {490, 490, 245, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "h"),
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A  =>  B"),
                                WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " f")}},
    {558, 558, 265, BlackText, {{RunFont::Italic, 0, "h"}, {RunFont::Index, 1, "1", 10},
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, "  =>  B"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " О ", -2),
                                WithinBlanks(RunFont::Italic, " f")}},
    {650, 650, 285, BlackText, {{RunFont::Body, 0, "–  два  решения"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(450, 55),
                                   .setLines = Page1};
MORLIN_PAGE("14.43", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.43", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.43", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.43", Page4Text);

void LabelsOfA1() {
    Labels(19, Times, Italic, {{F.X(A1), F.Y(A1), -9, -26, "A''"}, {F.X(A), F.Y(A), -5, -22, "A''"}});
    Labels(14, Times, Regular, {{F.X(A1), F.Y(A1), 2, -17, "1"}});
}

void Given() {
    SetCaption("    14.43  Соединяющая  прямые  горизонталь");
    Unit = 2.05;
    const double s = Unit;
    X[FStart] = LeftX;
    Z[FStart] = AxisY - 85 * s;
    Y[FStart] = AxisY + 120 * s;
    X[FEnd] = X[FStart] + 110 * s;
    Z[FEnd] = Z[FStart] + 80 * s;
    Y[FEnd] = Y[FStart];
    X[AStart] = X[FEnd];
    Z[AStart] = AxisY - 60 * s;
    Y[AStart] = AxisY + 60 * s;
    X[Three] = X[FStart];
    Z[Three] = Z[AStart] + 60 * s;
    Y[Three] = Y[AStart] + 80 * s;
    GivenLinesAB(F, H);
    Select(ThinPen(Green));
    Line(F.At(FStart), H.At(FStart));
    Line(F.At(AStart), H.At(AStart));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {F.At(FStart), H.At(FStart), F.At(AStart), H.At(AStart)}, 2);
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(AStart), F.Y(AStart), 10, -12, "a''"},
            {H.X(AStart), H.Y(AStart), 10, -12, "a'"},
            {F.X(FStart), F.Y(FStart), 43, 4, "f''"},
            {H.X(FStart), H.Y(FStart), 22, -25, "f'"}});
    Text14_43Page1();
}

void Idea() {
    Line(ThinPen(Black), H.At(Pt{X[FStart] - 40, AxisY}), H.At(Pt{X[AStart] + 140, AxisY}));
    Text14_43Page2();
}

void CylinderAboutF() {
    Radius = 38 * Unit;
    FrontSlopeF = F.Slope(FStart, FEnd);
    X[FTrace] = X[FStart] + (AxisY - Z[FStart]) / FrontSlopeF;
    const double radiusAngle = Radians(50);
    H.Set(RadiusTip, X[FTrace] + Radius * std::cos(radiusAngle), Y[FStart] + Radius * std::sin(radiusAngle));
    H.Set(RadiusElbow, X[FTrace] + (Radius + 40) * std::cos(radiusAngle),
          Y[FStart] + (Radius + 40) * std::sin(radiusAngle));
    RadiusSlope = std::tan(radiusAngle);
    const double r = Radius;
    Select(ThickPen(DarkBlue));
    Line(F.At(FEnd), H.At(Pt{X[FTrace], AxisY}));
    Line(H.At(FEnd), H.XOfYOf(FTrace, FStart));
    Path(ThickPen(Purple),
         {F.At(Pt{X[FStart] - r, Z[FStart]}), F.At(Pt{X[FStart] + r, Z[FStart]}), H.At(Pt{X[FTrace] + r, AxisY}),
          H.At(Pt{X[FTrace] - r, AxisY}), F.At(Pt{X[FStart] - r, Z[FStart]})});
    const Pt trace = {X[FTrace], Y[FStart]}, low = {X[FTrace], Y[FStart] + r}, high = {X[FTrace], Y[FStart] - r};
    const Pt start = H.At(Pt{X[FStart], Y[FStart] + r});
    DrawArc(CurveBox::AboutDesign({X[FStart], Y[FStart]}, r, r), start, start);
    const CurveBox traceBox = CurveBox::AboutDesign(trace, r, r);
    DrawArc(traceBox, H.At(low), H.At(high));
    Line(H.At(Pt{X[FStart], Y[FStart] - r}), H.At(Pt{X[FTrace], Y[FStart] - r}));
    Line(H.At(Pt{X[FStart], Y[FStart] + r}), H.At(Pt{X[FTrace], Y[FStart] + r}));
    Select(DashedPen(Purple));
    DrawArc(traceBox, H.At(high), H.At(low));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {F.At(FStart)}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt elbow = H.At(RadiusElbow);
    Path({H.At(trace), elbow, MovedBy(elbow, 50, 0)});
    DrawArrowHead(H.X(RadiusTip), H.Y(RadiusTip), RadiusSlope, H.Length(12), 0, 2);
    F.Labels(20, Times, Regular, {{Pt{X[FStart] + r, Z[FStart]}, 45, 12, "Ф''"}});
    H.Labels(20, Times, Regular, {{Pt{X[FStart] + r, Y[FStart] + r}, 40, 3, "Ф'"}});
    Labels(20, Times, Regular, {{elbow.x, elbow.y, 30, -22, "20"}});
    Labels(20, Times, Italic, {{elbow.x, elbow.y, 5, -22, "R ="}});
}

void LineB() {
    for (auto* t : {&X, &Y, &Z}) (*t)[One] = 0.9 * (*t)[AStart] + 0.1 * (*t)[Three];
    X[Two] = X[One] + (AxisY - Z[One]) / FrontSlopeF;
    Select(ThickPen(DarkBlue));
    Line(F.At(One), H.At(Pt{X[Two], AxisY}));
    Line(H.At(Pt{X[FStart] - 10, Y[One]}), H.At(Pt{X[Two] + 10, Y[One]}));
    Line(ThinPen(Green), F.At(One), H.At(One));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(One), H.At(One)});
    Labels(20, Times, Italic, {{F.X(One), F.Y(One), 73, 30, "b''"}, {H.X(One), H.Y(One), -70, -22, "b'"}});
    Labels(16, Times, Regular, {{F.X(One), F.Y(One), -4, -21, "1''"}, {H.X(One), H.Y(One), -15, -18, "1'"}});
    Text14_43Page3();
}

void PointsTwoThreeFront() {
    Select(ColorBrush(White));
    Dots(ThinPen(Red), NoBrush, {H.At(Pt{X[Two], AxisY}), F.At(Three)});
    F.Labels(16, Times, Regular, {{Pt{X[Two], AxisY}, 0, -20, "2''"}, {Pt{X[Three], AxisY}, -18, -19, "3''"}});
}

void PointsTwoThreePlan() {
    Select(ThinPen(Green));
    Line(H.At(Pt{X[Two], AxisY}), H.XOfYOf(Two, One));
    Line(H.At(FStart), H.At(Three));
    Line(ThickPen(Red), H.XOfYOf(Two, One), H.At(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {H.At(FStart)}, 2);
    Select(ColorBrush(White));
    Dots(ThinPen(Red), NoBrush, {H.At(Pt{X[Two], AxisY}), H.At(Three), H.XOfYOf(Two, One)});
    H.Labels(16, Times, Regular, {{Pt{X[Two], Y[One]}, -1, 3, "2'"}, {Pt{X[FStart], Y[Three]}, -1, 3, "3'"}});
}

void GeneratorsFourFive() {
    PlanSlope23 = (Y[One] - Y[Three]) / (X[Two] - X[Three]);
    const Crossings fiveAndFour = IntersectLineCircle({X[FTrace], Y[FStart]}, Radius, {X[Two], Y[One]}, PlanSlope23);
    H.Set(Five, fiveAndFour.a);
    H.Set(Four, fiveAndFour.b);
    Dots(ThinPen(Red), NoBrush, {H.At(Five), H.At(Four)});
    Labels(16, Times, Regular, {{H.X(Five), H.Y(Five), 3, 2, "5'"}, {H.X(Four), H.Y(Four), -5, 3, "4'"}});
}

void PointsAA1Plan() {
    PlanSlopeA = H.Slope(Three, AStart);
    FrontSlopeA = F.Slope(Three, AStart);
    X[A1] = X[AStart] + (Y[Five] - Y[AStart]) / PlanSlopeA;
    Y[A1] = Y[Five];
    PointAtX(F, A1, AStart, FrontSlopeA, X[A1]);
    X[A] = X[AStart] + (Y[Four] - Y[AStart]) / PlanSlopeA;
    Y[A] = Y[Four];
    PointAtX(F, A, AStart, FrontSlopeA, X[A]);
    H.Line(DashedPen(Purple), Five, A1);
    H.Line(ThickPen(Purple), Four, A);
    Dots(ThinPen(Red), NoBrush, {H.At(Five), H.At(Four)});
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(A1), H.At(A)});
    H.Labels(19, Times, Italic, {{A1, -4, 2, "A'"}, {A, -6, 3, "A'"}});
    H.Labels(14, Times, Regular, {{A1, 6, 11, "1"}});
}

void PointsAA1Front() {
    Select(ThinPen(Green));
    Line(H.At(A1), F.At(A1));
    Line(H.At(A), F.At(A));
    Dots(ThinPen(Red), NoBrush, {H.At(A1), H.At(A), F.At(A1), F.At(A)});
    LabelsOfA1();
}

void PointsAA1() {
    ClearScreen();
    GivenLinesAB(F, H);
    Dots(ThinPen(Red), ColorBrush(Red), {H.At(A1), H.At(A), F.At(A1), F.At(A)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(AStart), F.Y(AStart), 10, -12, "a''"},
            {H.X(AStart), H.Y(AStart), 10, -12, "a'"},
            {F.X(FStart), F.Y(FStart), 28, -14, "f''"},
            {H.X(FStart), H.Y(FStart), 22, -25, "f'"}});
    Labels(19, Times, Italic,
           {{F.X(A1), F.Y(A1), -9, -26, "A''"},
            {F.X(A), F.Y(A), -5, -22, "A''"},
            {H.X(A1), H.Y(A1), -6, 4, "A'"},
            {H.X(A), H.Y(A), -15, -18, "A'"}});
    Labels(14, Times, Regular, {{F.X(A1), F.Y(A1), 2, -17, "1"}, {H.X(A1), H.Y(A1), 5, 13, "1"}});
    Text14_43Page1();
    Text14_43Page2();
    Text14_43Page3();
    Text14_43Page4();
}

void HorizontalFront() {
    X[B1] = X[FStart] + (Z[A1] - Z[FStart]) / FrontSlopeF;
    X[B] = X[FStart] + (Z[A] - Z[FStart]) / FrontSlopeF;
    Line(ThickPen(Teal), F.At(Pt{X[B] - 100, Z[A]}), F.At(Pt{X[A] + 100, Z[A]}));
    Dots(ThinPen(Red), NoBrush, {F.At(A), F.XOfYOf(B, A)});
    F.Labels(20, Times, Italic, {{A, 82, -22, "h''"}});
    F.Labels(19, Times, Italic, {{Pt{X[B], Z[A]}, -3, -22, "B''"}});
}

void HorizontalPlan() {
    H.Set(HStart, 2 * X[A] - X[B], 2 * Y[A] - Y[FStart]);
    H.Set(HEnd, 2 * X[B] - X[A], 2 * Y[FStart] - Y[A]);
    const Pt b = H.XOfYOf(B, FStart);
    Line(ThinPen(Green), F.XOfYOf(B, A), b);
    H.Line(ThickPen(Teal), HStart, HEnd);
    Dots(ThinPen(Red), NoBrush, {b, H.At(A), F.XOfYOf(B, A)});
    H.Labels(20, Times, Italic, {{HStart, 5, -2, "h'"}});
    Labels(19, Times, Italic, {{b.x, b.y, -1, 3, "B'"}});
}

void SecondHorizontalFront() {
    Line(ThickPen(Olive), F.At(Pt{X[B1] + 100, Z[A1]}), F.At(Pt{X[A1] - 100, Z[A1]}));
    Dots(ThinPen(Red), NoBrush, {F.At(A1), F.XOfYOf(B1, A1)});
    const Pt a = F.At(A1), b = F.XOfYOf(B1, A1);
    Labels(20, Times, Italic, {{a.x, a.y, -90, 3, "h''"}});
    Labels(14, Times, Regular, {{a.x, a.y, -80, 13, "1"}, {b.x, b.y, 12, -17, "1"}});
    Labels(19, Times, Italic, {{b.x, b.y, 1, -26, "B''"}});
}

void SecondHorizontalPlan() {
    H.Set(H1Start, 2 * X[A1] - X[B1], 2 * Y[A1] - Y[FStart]);
    H.Set(H1End, 2 * X[B1] - X[A1], 2 * Y[FStart] - Y[A1]);
    const Pt b = H.XOfYOf(B1, FStart);
    Line(ThinPen(Green), F.XOfYOf(B1, A1), b);
    H.Line(ThickPen(Olive), H1Start, H1End);
    Dots(ThinPen(Red), NoBrush, {b, H.At(A1), F.XOfYOf(B1, A1)});
    H.Labels(20, Times, Italic, {{H1Start, 10, -20, "h'"}});
    Labels(14, Times, Regular, {{H.X(H1Start), H.Y(H1Start), 20, -10, "1"}, {b.x, b.y, 3, 12, "1"}});
    Labels(19, Times, Italic, {{b.x, b.y, -8, 3, "B'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, CylinderAboutF,  LineB,  PointsTwoThreeFront,  PointsTwoThreePlan,  GeneratorsFourFive,
                             PointsAA1Plan, PointsAA1Front, PointsAA1, HorizontalFront, HorizontalPlan, SecondHorizontalFront, SecondHorizontalPlan};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_43Page1() { PrintPage(Page1Text); }
void Text14_43Page2() { PrintPage(Page2Text); }
void Text14_43Page3() { PrintPage(Page3Text); }
void Text14_43Page4() { PrintPage(Page4Text); }

void Illustration14_43() { RunStep(Steps); }
