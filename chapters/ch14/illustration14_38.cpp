// 14.38: the frontal projection of a line b at the distance 20 from the
// point A.  A'B' runs parallel to the axis, so the perpendicular AB is a
// frontal line: the circle about A'' meets the link line of B' in B''1 and
// B''2, and the tangents there are the two solutions b''1, b''2.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace line_at_distance14_38 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace line_at_distance14_38
using namespace line_at_distance14_38;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 210, LeftX = 150;

double PlanSlopeB;    // b'
double FrontSlopeAB;  // A''B'', to which b'' is perpendicular
double RadiusExtra;   // what the radius drawn adds to |A'B'|
double Radius;        // the circle of the points B at the distance 20 from A
double LeaderSlope;   // the radius R = 20 with its arrow

constexpr int StepCount = 4;

// The table in design units: X, Y the horizontal view, X, Z the frontal.

const Drawing h(DesignUnits, X, Y);
const Drawing f(DesignUnits, X, Z);


// clang-format off
const SetLine Page1[] = {
    {458, 458, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  фронтальную  проекцию")}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "прямой  "}, WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если  расстояние  от"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "точки  "}, WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  до  прямой  "),
                               WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  равно  "),
                               WithinBlanks(RunFont::Italic, "|AB| =", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " 20.", 0, GivenBlue)}},
    {480, 480, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений ?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {483, 483, 105, BlackText, {{RunFont::Body, 0, "Расстояние  от  точки  до  прямой"}}},
    {460, 460, 125, BlackText, {{RunFont::Body, 0, "равно  длине  перпендикуляра,  опу-"}}},
    {460, 460, 145, BlackText, {{RunFont::Body, 0, "щенного  из  точки  на  прямую.  Здесь"}}},
    {460, 460, 165, BlackText, {{RunFont::Body, 0, "этот  перпендикуляр  –  фронталь  (его"}}},
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "горизонтальная  проекция  параллель-"}}},
    {460, 460, 205, BlackText, {{RunFont::Body, 0, "на  оси),  и  на  фронтальной  проекции"}}},
    {460, 460, 225, BlackText, {{RunFont::Body, 0, "он  виден  в  натуральную  величину."}}},
    {460, 460, 250, BlackText, {{RunFont::Body, 0, "1)  Из  центра  "}, WithinBlanks(RunFont::Italic, "A''"),
                                WithinBlanks(RunFont::Body, "  проводим  окруж-")}},
    {460, 460, 270, BlackText, {{RunFont::Body, 0, "ность  радиуса  "}, WithinBlanks(RunFont::Italic, "R"),
                                WithinBlanks(RunFont::Body, " = 20;")}},
    {460, 460, 295, BlackText, {{RunFont::Body, 0, "2)  линия  связи  из  точки  "},
                                WithinBlanks(RunFont::Italic, "B'"), WithinBlanks(RunFont::Body, "  пере-")}},
    {460, 460, 315, BlackText, {{RunFont::Body, 0, "секает  окружность  в  точках  "},
                                WithinBlanks(RunFont::Italic, "B''"), {RunFont::Index, 1, "1", 10},
                                {RunFont::Body, 1, ","}, WithinBlanks(RunFont::Italic, "  B''"),
                                {RunFont::Index, 1, "2", 10}, {RunFont::Body, 1, ";"}}},
    {460, 460, 340, BlackText, {{RunFont::Body, 0, "3)  касательные  "}, WithinBlanks(RunFont::Italic, "b''"),
                                {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  b''"},
                                {RunFont::Index, 1, "2", 10}, WithinBlanks(RunFont::Body, "  к  окружности  в")}},
    {460, 460, 360, BlackText, {{RunFont::Body, 0, "этих  точках  –  два  решения."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(458, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.38", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.38", Page2Text);

void Given() {
    SetCaption("    14.38  Найти  фронтальную  проекцию  прямой");
    const double s = 1.7;  // design units per unit of the construction
    X[A] = LeftX;
    Z[A] = GroundY;
    Y[A] = GroundY + 160 * s;
    X[BStart] = X[A] + 50 * s;
    Y[BStart] = Y[A] + 30 * s;
    X[BEnd] = X[BStart] + 100 * s;
    Y[BEnd] = Y[A] - 40 * s;
    PlanSlopeB = (Y[BStart] - Y[BEnd]) / (X[BStart] - X[BEnd]);
    X[B] = X[BStart] + (Y[A] - Y[BStart]) / PlanSlopeB;
    Y[B] = Y[A];
    h.Line(ThickPen(DarkBlue), BStart, BEnd);  // b'
    Line(ThickPen(Green), f.At(A), h.At(A));   // the link line of A
    h.Line(ThinPen(Red), A, B);                // A'B'
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({f.At(A), h.At(A), h.At(B)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{f.X(A), f.Y(A), -25, -12, "A''"},
            {h.X(A), h.Y(A), -22, -12, "A'"},
            {h.X(B), h.Y(B), 9, -5, "B'"},
            {h.X(BEnd), h.Y(BEnd), -48, 5, "b'"}});
    Text14_38Page1();
}

void SphereOfRadius20() {
    RadiusExtra = 30;
    Radius = X[B] - X[A] + RadiusExtra;
    const double arcStartAngle = Radians(120), radiusAngle = Radians(105);
    X[ArcStart] = X[A] + Radius * std::cos(arcStartAngle);
    Z[ArcStart] = Z[A] + Radius * std::sin(arcStartAngle);
    X[ArcEnd] = X[ArcStart];
    Z[ArcEnd] = 2 * Z[A] - Z[ArcStart];
    X[RArrowTip] = X[A] + Radius * std::cos(radiusAngle);
    Z[RArrowTip] = Z[A] + Radius * std::sin(radiusAngle);
    X[RLeaderBend] = X[A] + (Radius + 35) * std::cos(radiusAngle);
    Z[RLeaderBend] = Z[A] + (Radius + 35) * std::sin(radiusAngle);
    LeaderSlope = (Z[RArrowTip] - Z[A]) / (X[RArrowTip] - X[A]);
    Select(ThickPen(Red));
    f.Arc(f.Stored(A), Radius, Radius, f.Stored(ArcStart), f.Stored(ArcEnd));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({f.At(A), f.At(RLeaderBend), f.At(Pt{X[RLeaderBend] - 65, Z[RLeaderBend]})});  // the radius and its shelf
    DrawArrowHead(f.X(RArrowTip), f.Y(RArrowTip), LeaderSlope, h.Length(10), 1, 2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({f.At(A)});
    Labels(20, Times, Italic, {{f.X(RLeaderBend), f.Y(RLeaderBend), -55, -22, "R = 20"}});
    Text14_38Page2();
}

void PointsB1B2() {
    Z[B1] = Z[A] + ClampedRoot(Radius * Radius - (X[B] - X[A]) * (X[B] - X[A]));
    Z[B2] = 2 * Z[A] - Z[B1];
    X[B1] = X[B2] = X[B];
    Line(ThickPen(Green), h.At(B), f.At(B2));
    Select(ThinPen(DarkBlue));
    Dots({h.At(B), f.At(B1), f.At(B2)});
    Labels(20, Times, Italic, {{f.X(B1), f.Y(B1), 5, -3, "B''"}, {f.X(B2), f.Y(B2), 5, -20, "B''"}});
    Labels(15, Times, Regular, {{f.X(B1), f.Y(B1), 17, 7, "1"}, {f.X(B2), f.Y(B2), 17, -10, "2"}});
}

void FrontsOfB() {
    FrontSlopeAB = (Z[B1] - Z[A]) / (X[B] - X[A]);
    Z[BStart] = Z[B1] - (X[BStart] - X[B]) / FrontSlopeAB;
    X[B2End] = X[BEnd] - 40;
    Z[BEnd] = Z[B1] - (X[B2End] - X[B]) / FrontSlopeAB;
    X[B2Start] = X[BStart] + 10;
    Z[B2Start] = Z[B2] + (X[B2Start] - X[B]) / FrontSlopeAB;
    Z[B2End] = Z[B2] + (X[B2End] - X[B]) / FrontSlopeAB;
    f.Line(ThinPen(Red), A, B1);
    f.Line(A, B2);
    Select(ThickPen(DarkBlue));
    Line(f.At(BStart), f.XOfYOf(B2End, BEnd));  // b''1
    f.Line(B2Start, B2End);                     // b''2
    Select(ThinPen(DarkBlue));
    Dots({f.At(B1), f.At(B2), f.At(A)});
    RightAngleSign(CornersOnRoots(f.At(B1), FrontSlopeAB, -1 / FrontSlopeAB, 13, {SmallerX, SmallerX, SmallerX}),
                   h.Length(2));
    RightAngleSign(CornersOnRoots(f.At(B2), -FrontSlopeAB, 1 / FrontSlopeAB, 13, {SmallerX, SmallerX, SmallerX}),
                   h.Length(2));
    f.Labels(20, Times, Italic, {{Pt{X[B2End], Z[BEnd]}, 0, 7, "b''"}, {f.Stored(B2End), -2, -30, "b''"}});
    f.Labels(15, Times, Regular, {{Pt{X[B2End], Z[BEnd]}, 9, 17, "1"}, {f.Stored(B2End), 7, -20, "2"}});
}

const StepRoutine Steps[] = {Given, SphereOfRadius20, PointsB1B2, FrontsOfB};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_38Page1() { PrintPage(Page1Text); }
void Text14_38Page2() { PrintPage(Page2Text); }

void Illustration14_38() { RunStep(Steps); }
