// 14.43: the horizontal line meeting the lines a and f with its segment AB
// of the given length.  A lies on the cylinder about f whose horizontal
// sections are circles of that radius; the plane through a parallel to f
// cuts the cylinder in two generators, which meet a in A and A1.  The
// horizontals through A and A1 meet f in B and B1: two solutions.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "kit/space.h"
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

PointTable<PointCount> P;
const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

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
    F.Labels(19, Times, Italic, {{A1, -9, -26, "A''"}, {A, -5, -22, "A''"}});
    F.Labels(14, Times, Regular, {{A1, 2, -17, "1"}});
}

void Given() {
    SetCaption("    14.43  Соединяющая  прямые  горизонталь");
    Unit = 2.05;
    const double s = Unit;
    P[FStart].x = LeftX;
    P[FStart].z = AxisY - 85 * s;
    P[FStart].y = AxisY + 120 * s;
    P[FEnd].x = P[FStart].x + 110 * s;
    P[FEnd].z = P[FStart].z + 80 * s;
    P[FEnd].y = P[FStart].y;
    P[AStart].x = P[FEnd].x;
    P[AStart].z = AxisY - 60 * s;
    P[AStart].y = AxisY + 60 * s;
    P[Three].x = P[FStart].x;
    P[Three].z = P[AStart].z + 60 * s;
    P[Three].y = P[AStart].y + 80 * s;
    GivenLinesAB(F, H);
    Select(ThinPen(Green));
    TwoViewLink(F, H, FStart);
    TwoViewLink(F, H, AStart);
    F.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart}, 2);
    H.Dots({FStart}, 2);
    F.Dots({AStart}, 2);
    H.Dots({AStart}, 2);
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{AStart, 10, -12, "a''"}});
    H.Labels(20, Times, Italic, {{AStart, 10, -12, "a'"}});
    F.Labels(20, Times, Italic, {{FStart, 43, 4, "f''"}});
    H.Labels(20, Times, Italic, {{FStart, 22, -25, "f'"}});
    Text14_43Page1();
}

void Idea() {
    H.Line(ThinPen(Black), Pt{P[FStart].x - 40, AxisY}, Pt{P[AStart].x + 140, AxisY});
    Text14_43Page2();
}

void CylinderAboutF() {
    Radius = 38 * Unit;
    FrontSlopeF = F.Slope(FStart, FEnd);
    P[FTrace].x = P[FStart].x + (AxisY - P[FStart].z) / FrontSlopeF;
    const double radiusAngle = Radians(50);
    H.Set(RadiusTip, P[FTrace].x + Radius * std::cos(radiusAngle), P[FStart].y + Radius * std::sin(radiusAngle));
    H.Set(RadiusElbow, P[FTrace].x + (Radius + 40) * std::cos(radiusAngle),
          P[FStart].y + (Radius + 40) * std::sin(radiusAngle));
    RadiusSlope = std::tan(radiusAngle);
    const double r = Radius;
    Select(ThickPen(DarkBlue));
    // f'' down to its trace on the axis, f' on to the trace's plan; the
    // cylinder's frontal outline (the axis is a line of both views).
    F.Line(F.Stored(FEnd), Pt{P[FTrace].x, AxisY});
    H.Line(H.Stored(FEnd), Pt{P[FTrace].x, P[FStart].y});
    F.Path(ThickPen(Purple),
           {Pt{P[FStart].x - r, P[FStart].z}, Pt{P[FStart].x + r, P[FStart].z}, Pt{P[FTrace].x + r, AxisY},
            Pt{P[FTrace].x - r, AxisY}, Pt{P[FStart].x - r, P[FStart].z}});
    const Pt trace = {P[FTrace].x, P[FStart].y}, low = {P[FTrace].x, P[FStart].y + r},
             high = {P[FTrace].x, P[FStart].y - r};
    const Pt start = {P[FStart].x, P[FStart].y + r};
    H.ArcInDesignBox(H.Stored(FStart), r, start, start);
    H.ArcInDesignBox(trace, r, low, high);
    H.Line(Pt{P[FStart].x, P[FStart].y - r}, Pt{P[FTrace].x, P[FStart].y - r});
    H.Line(Pt{P[FStart].x, P[FStart].y + r}, Pt{P[FTrace].x, P[FStart].y + r});
    Select(DashedPen(Purple));
    H.ArcInDesignBox(trace, r, high, low);
    F.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // The leader from the trace to its elbow, its shelf 50 units on from
    // the elbow as it lies on the device.
    H.Line(trace, H.Stored(RadiusElbow));
    H.Tick(RadiusElbow, 0, 0, 50, 0);
    H.ArrowHead(H.Stored(RadiusTip), RadiusSlope, 12, 0, 2);
    F.Labels(20, Times, Regular, {{Pt{P[FStart].x + r, P[FStart].z}, 45, 12, "Ф''"}});
    H.Labels(20, Times, Regular, {{Pt{P[FStart].x + r, P[FStart].y + r}, 40, 3, "Ф'"}});
    H.Labels(20, Times, Regular, {{RadiusElbow, 30, -22, "20"}});
    H.Labels(20, Times, Italic, {{RadiusElbow, 5, -22, "R ="}});
}

void LineB() {
    P[One] = 0.9 * Pt3(P[AStart]) + 0.1 * Pt3(P[Three]);
    P[Two].x = P[One].x + (AxisY - P[One].z) / FrontSlopeF;
    Select(ThickPen(DarkBlue));
    F.Line(F.Stored(One), Pt{P[Two].x, AxisY});
    H.Line(Pt{P[FStart].x - 10, P[One].y}, Pt{P[Two].x + 10, P[One].y});
    TwoViewLink(ThinPen(Green), F, H, One);
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {One});
    H.Dots({One});
    F.Labels(20, Times, Italic, {{One, 73, 30, "b''"}});
    H.Labels(20, Times, Italic, {{One, -70, -22, "b'"}});
    F.Labels(16, Times, Regular, {{One, -4, -21, "1''"}});
    H.Labels(16, Times, Regular, {{One, -15, -18, "1'"}});
    Text14_43Page3();
}

void PointsTwoThreeFront() {
    Select(ColorBrush(White));
    H.Dots(ThinPen(Red), NoBrush, {Pt{P[Two].x, AxisY}});
    F.Dots({Three});
    F.Labels(16, Times, Regular, {{Pt{P[Two].x, AxisY}, 0, -20, "2''"}, {Pt{P[Three].x, AxisY}, -18, -19, "3''"}});
}

void PointsTwoThreePlan() {
    Select(ThinPen(Green));
    const Pt twoPlan = {P[Two].x, P[One].y};  // 2' on b'
    H.Line(Pt{P[Two].x, AxisY}, twoPlan);
    H.Line(FStart, Three);
    H.Line(ThickPen(Red), twoPlan, H.Stored(Three));
    H.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart}, 2);
    Select(ColorBrush(White));
    H.Dots(ThinPen(Red), NoBrush, {Pt{P[Two].x, AxisY}, H.Stored(Three), twoPlan});
    H.Labels(16, Times, Regular, {{Pt{P[Two].x, P[One].y}, -1, 3, "2'"}, {Pt{P[FStart].x, P[Three].y}, -1, 3, "3'"}});
}

void GeneratorsFourFive() {
    PlanSlope23 = (P[One].y - P[Three].y) / (P[Two].x - P[Three].x);
    const Crossings fiveAndFour = IntersectLineCircle({P[FTrace].x, P[FStart].y}, Radius, {P[Two].x, P[One].y},
                                                      PlanSlope23);
    H.Set(Five, fiveAndFour.a);
    H.Set(Four, fiveAndFour.b);
    H.Dots(ThinPen(Red), NoBrush, {Five, Four});
    H.Labels(16, Times, Regular, {{Five, 3, 2, "5'"}, {Four, -5, 3, "4'"}});
}

void PointsAA1Plan() {
    PlanSlopeA = H.Slope(Three, AStart);
    FrontSlopeA = F.Slope(Three, AStart);
    P[A1].x = P[AStart].x + (P[Five].y - P[AStart].y) / PlanSlopeA;
    P[A1].y = P[Five].y;
    PointAtX(F, A1, AStart, FrontSlopeA, P[A1].x);
    P[A].x = P[AStart].x + (P[Four].y - P[AStart].y) / PlanSlopeA;
    P[A].y = P[Four].y;
    PointAtX(F, A, AStart, FrontSlopeA, P[A].x);
    H.Line(DashedPen(Purple), Five, A1);
    H.Line(ThickPen(Purple), Four, A);
    H.Dots(ThinPen(Red), NoBrush, {Five, Four});
    H.Dots(ThinPen(Red), ColorBrush(Red), {A1, A});
    H.Labels(19, Times, Italic, {{A1, -4, 2, "A'"}, {A, -6, 3, "A'"}});
    H.Labels(14, Times, Regular, {{A1, 6, 11, "1"}});
}

void PointsAA1Front() {
    Select(ThinPen(Green));
    TwoViewLink(H, F, A1);
    TwoViewLink(H, F, A);
    H.Dots(ThinPen(Red), NoBrush, {A1, A});
    F.Dots({A1, A});
    LabelsOfA1();
}

void PointsAA1() {
    ClearScreen();
    GivenLinesAB(F, H);
    H.Dots(ThinPen(Red), ColorBrush(Red), {A1, A});
    F.Dots({A1, A});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{AStart, 10, -12, "a''"}});
    H.Labels(20, Times, Italic, {{AStart, 10, -12, "a'"}});
    F.Labels(20, Times, Italic, {{FStart, 28, -14, "f''"}});
    H.Labels(20, Times, Italic, {{FStart, 22, -25, "f'"}});
    F.Labels(19, Times, Italic, {{A1, -9, -26, "A''"}, {A, -5, -22, "A''"}});
    H.Labels(19, Times, Italic, {{A1, -6, 4, "A'"}, {A, -15, -18, "A'"}});
    F.Labels(14, Times, Regular, {{A1, 2, -17, "1"}});
    H.Labels(14, Times, Regular, {{A1, 5, 13, "1"}});
    Text14_43Page1();
    Text14_43Page2();
    Text14_43Page3();
    Text14_43Page4();
}

void HorizontalFront() {
    P[B1].x = P[FStart].x + (P[A1].z - P[FStart].z) / FrontSlopeF;
    P[B].x = P[FStart].x + (P[A].z - P[FStart].z) / FrontSlopeF;
    F.Line(ThickPen(Teal), Pt{P[B].x - 100, P[A].z}, Pt{P[A].x + 100, P[A].z});
    F.Dots(ThinPen(Red), NoBrush, {F.Stored(A), Pt{P[B].x, P[A].z}});
    F.Labels(20, Times, Italic, {{A, 82, -22, "h''"}});
    F.Labels(19, Times, Italic, {{Pt{P[B].x, P[A].z}, -3, -22, "B''"}});
}

void HorizontalPlan() {
    H.Set(HStart, 2 * P[A].x - P[B].x, 2 * P[A].y - P[FStart].y);
    H.Set(HEnd, 2 * P[B].x - P[A].x, 2 * P[FStart].y - P[A].y);
    const Pt bPlan = {P[B].x, P[FStart].y}, bFront = {P[B].x, P[A].z};  // B' on f', B'' on h''
    H.Line(ThinPen(Green), bFront, bPlan);
    H.Line(ThickPen(Teal), HStart, HEnd);
    H.Dots(ThinPen(Red), NoBrush, {bPlan, H.Stored(A), bFront});
    H.Labels(20, Times, Italic, {{HStart, 5, -2, "h'"}});
    H.Labels(19, Times, Italic, {{bPlan, -1, 3, "B'"}});
}

void SecondHorizontalFront() {
    F.Line(ThickPen(Olive), Pt{P[B1].x + 100, P[A1].z}, Pt{P[A1].x - 100, P[A1].z});
    const Pt b1 = {P[B1].x, P[A1].z};  // B1'' on h1''
    F.Dots(ThinPen(Red), NoBrush, {F.Stored(A1), b1});
    F.Labels(20, Times, Italic, {{A1, -90, 3, "h''"}});
    F.Labels(14, Times, Regular, {{F.Stored(A1), -80, 13, "1"}, {b1, 12, -17, "1"}});
    F.Labels(19, Times, Italic, {{b1, 1, -26, "B''"}});
}

void SecondHorizontalPlan() {
    H.Set(H1Start, 2 * P[A1].x - P[B1].x, 2 * P[A1].y - P[FStart].y);
    H.Set(H1End, 2 * P[B1].x - P[A1].x, 2 * P[FStart].y - P[A1].y);
    const Pt b1Plan = {P[B1].x, P[FStart].y}, b1Front = {P[B1].x, P[A1].z};  // B1' on f', B1'' on h1''
    H.Line(ThinPen(Green), b1Front, b1Plan);
    H.Line(ThickPen(Olive), H1Start, H1End);
    H.Dots(ThinPen(Red), NoBrush, {b1Plan, H.Stored(A1), b1Front});
    H.Labels(20, Times, Italic, {{H1Start, 10, -20, "h'"}});
    H.Labels(14, Times, Regular, {{H.Stored(H1Start), 20, -10, "1"}, {b1Plan, 3, 12, "1"}});
    H.Labels(19, Times, Italic, {{b1Plan, -8, 3, "B'"}});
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
