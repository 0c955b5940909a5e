// Problem 14.16: a plane through the line a that cuts a vertical cylinder
// in an ellipse with axes in the ratio 2 : 3.  The section drawn edge-on
// from B on the left outline to C on the right gives the plane's
// inclination θ; the cone with apex A on a, a vertical axis and generators
// at θ is touched by the sought plane, which holds the horizontal b through
// the point 1 where a meets the cone's base plane, tangent to the base at 2.
// Design units: X the x, Z the frontal y, Y the horizontal y; no axis.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace cylinder_section14_16 {
PointTable<PointCount> P;
}  // namespace cylinder_section14_16
using namespace cylinder_section14_16;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 200;

double Radius;       // the cylinder's radius
double BaseHalf;     // half the cone's base at the height 160
double Generator;    // the cone's generator B''C'' at θ
double FrontSlopeA;  // a''
double PlanSlopeA;   // a'

constexpr int StepCount = 8;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{437, 10, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {499, 499, 10, BlackText, {{RunFont::Body, 0, "Через прямую"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " провести")}},
    {437, 437, 30, BlackText, {{RunFont::Body, 0, "плоскость, пересекающую цилиндр по"}}},
    {437, 437, 50, BlackText, {{RunFont::Body, 0, "эллипсу с отношением осей"},
                               WithinBlanks(RunFont::Body, " 2 : 3.", 0, GivenBlue)}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(437, 75),
                               .flowFonts = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.16", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {458, 80, "Чтобы найти наклон секущей плоско-"},
    {440, 100, "сти, построим преобразованное положе-"},
    {440, 120, "ние цилиндра, при котором эллипс"},
    {440, 140, "станет проецирующей фигурой: выбе-"},
    {440, 160, "рем произвольно точку B на очерковой"},
    {440, 180, "образующей цилиндра и проведём се-"},
    {440, 200, "чение с сохранением пропорции осей."},
    {440, 220, "Так найдём угол наклона секущей"},
    {440, 240, "плоскости к горизонтальной плоскости"},
    {440, 260, "проекций."},
};
// clang-format on
const PageDescription Page2 = {Ch14Body, BlackText, Page2Lines};
MORLIN_PAGE("14.16", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {458, 458, 280, BlackText, {{RunFont::Body, 0, "Найдя угол наклона"}, WithinBlanks(RunFont::SymbolOn, " q"),
                                WithinBlanks(RunFont::Body, " плоскости")}},
    {440, 440, 300, BlackText, {{RunFont::Body, 0, "эллипса к плоскости"}, WithinBlanks(RunFont::SymbolOn, " P"),
                                {RunFont::Index, 0.5, "1", 10}, {RunFont::Body, 0.5, ", проведём"}}},
    {440, 440, 320, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Italic, " a"),
                                WithinBlanks(RunFont::Body, " искомую плоскость, касательную")}},
    {440, 440, 340, BlackText, {{RunFont::Body, 0, "к конусу, образующие которого наклонены"}}},
    {440, 440, 360, BlackText, {{RunFont::Body, 0, "к плоскости"}, WithinBlanks(RunFont::SymbolOn, " P"),
                                {RunFont::Index, 0.5, "1", PlaneIndexDrop}, WithinBlanks(RunFont::Body, " под углом"),
                                WithinBlanks(RunFont::SymbolOn, " q,")}},
    {440, 440, 380, BlackText, {{RunFont::Body, 0, "а вершина лежит на прямой"}, WithinBlanks(RunFont::Italic, " a,")}},
    {440, 440, 400, BlackText, {{RunFont::Body, 0, "например, в точке A."}}},
};
// clang-format on
constexpr RunFonts Page3Runs =
    {.sign = 21, .index = 14, .indexDrop = 10, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.16", Page3);

const TextLine Page4Lines[] = {
    {458, 440, "Искомую плоскость можно провести"},
    {440, 460, "двумя способами, так как точку 2 можно"},
    {440, 480, "выбрать двумя способами."},
};
const PageDescription Page4 = {Ch14Body, BlackText, Page4Lines};
MORLIN_PAGE("14.16", Page4);

// ---------------------------------------------------------------- drawing

const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);

Pt BSecond() { return {275, P[B].z}; }
Pt CSecond() { return {395, P[C].z}; }
// The angle θ, drawn for 30 degrees at a point, and its letter.
void Theta(Pt at) {
    Select(ThinPen(Black));
    h.CircleArc(at, 30, 0, -std::tan(Radians(30)), FirstToFirst);
}
void ThetaLetter(Pt at) {
    SelectTextColour(BlackText);
    h.Labels(19, Symbol, Regular, {{at, 33, -20, "q"}});
}

void Given() {
    SetCaption("    14.16  Сечение  цилиндра");
    const double u = 2;  // design units per unit of the construction
    Radius = 30 * u;
    P[OutlineTop].x = 275;
    P[OutlineTop].z = GroundY - 180;
    P[OutlineTop].y = GroundY + Radius + 40 * u;
    P[OutlineBottom].x = 275 + 2 * Radius;
    P[OutlineBottom].z = GroundY;
    P[Axis].x = 275 + Radius;
    P[A].x = 145;
    P[A].z = 20 + 50 * u;
    P[A].y = P[OutlineTop].y - 10 * u;
    P[LineAEnd].x = 145 + 60 * u;
    P[LineAEnd].z = P[A].z - 20 * u;
    P[LineAEnd].y = P[OutlineTop].y + Radius;
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    h.Rectangle(Pt{275, 20}, Pt{395, 200});
    h.Dot(Pt{P[Axis].x, P[OutlineTop].y}, Radius);
    f.Line(A, LineAEnd);
    h.Line(A, LineAEnd);
    TwoViewLink(ThinPen(DarkGreen), h, f, A);
    Select(ColorBrush(White));
    f.Dots(ThinPen(DarkBlue), NoBrush, {f.Stored(A), h.Stored(A)});
    Select(DashDotPen(Black));
    h.Line(Pt{335, 10}, Pt{335, 410});
    h.Line(Pt{265, 340}, Pt{405, 340});
    SelectTextColour(BlackText);
    f.Labels(19, Times, Italic,
             {{f.Stored(A), 80, -53, "a''"},
              {h.Stored(A), 80, 73, "a'"},
              {f.Stored(A), -5, -25, "A''"},
              {h.Stored(A), -7, 8, "A'"}});
    Text14_16Page1();
}

// B on the left outline generator, at 0.6 of its height.
void PointB() {
    P[B].z = 0.4 * 20 + 0.6 * 200;
    h.Dots(ThinPen(Red), NoBrush, {BSecond()});
    h.Labels(19, Times, Italic, {{BSecond(), 5, 3, "B''"}});
    Text14_16Page2();
}

// The section edge-on: the rise across the width 2R is R·√5/2.
void SectionEdgeOn() {
    P[B].z = 0.4 * 20 + 0.6 * 200;
    P[C].z = P[B].z - Radius * std::sqrt(5.0) / 2;
    h.Line(ThickPen(Red), BSecond(), CSecond());
    h.Dots(ThinPen(Red), NoBrush, {BSecond(), CSecond()});
    h.Labels(19, Times, Italic, {{CSecond(), 5, 3, "C''"}});
    SelectTextColour(GivenBlue);
    h.Labels(16, Times, Regular, {{Pt{345, 182}, 0, 0, "2"}});
    SelectTextColour(RedText);
    h.Labels(16, Times, Regular, {{Pt{345, 91}, 0, 0, "3"}});
}

void AngleTheta() {
    h.Line(ThinPen(Black), BSecond(), Pt{275 + 52, P[B].z});
    Theta(BSecond());
    h.Dots(ThinPen(Red), NoBrush, {BSecond()});
    ThetaLetter(BSecond());
}

// The cone with apex A and generators at θ.
void ConeAboutA() {
    Generator = Slope(BSecond(), CSecond());
    f.Set(BaseLeft, Meet(f.Stored(A), Generator, {0, 160}, 0));
    BaseHalf = 145 - P[BaseLeft].x;
    f.Set(BaseRight, 145 + BaseHalf, 160);
    Select(ThickPen(DarkBlue));
    f.Line(A, BaseLeft);
    f.Line(A, BaseRight);
    h.EllipseOutline(h.Stored(A), BaseHalf);
    f.Line(BaseLeft, BaseRight);
    f.Dots(ThinPen(DarkBlue), NoBrush, {A});
    Theta(f.Stored(BaseLeft));
    ThetaLetter(f.Stored(BaseLeft));
    Text14_16Page3();
}

// 1, where a meets the cone's base plane.
void PointOne() {
    FrontSlopeA = f.Slope(A, LineAEnd);
    PlanSlopeA = h.Slope(A, LineAEnd);
    f.Set(One, Meet(f.Stored(A), FrontSlopeA, f.Stored(BaseLeft), 0));
    PointAtX(h, One, A, PlanSlopeA, P[One].x);
    Select(ThickPen(DarkBlue));
    f.Line(A, One);
    h.Line(A, One);
    TwoViewLink(ThinPen(DarkGreen), h, f, One);
    f.Dots(ThinPen(DarkBlue), NoBrush, {f.Stored(One), h.Stored(One), f.Stored(A), h.Stored(A)}, 3);
    f.Labels(16, Times, Regular, {{f.Stored(One), 0, -20, "1''"}, {h.Stored(One), 5, -18, "1'"}});
}

// b: through 1, tangent to the base circle at 2 (the larger-x tangent).
void LineB() {
    const Crossings contact = EllipseTangentsFromPoint(P[A].x, P[A].y, BaseHalf, BaseHalf, P[One].x, P[One].y);
    P[Two].x = contact.a.x;
    P[Two].y = contact.a.y;
    P[Two].z = 160;
    P[LineBEnd].x = P[One].x + 1.8 * (P[Two].x - P[One].x);
    P[LineBEnd].y = P[One].y + 1.8 * (P[Two].y - P[One].y);
    P[LineBEnd].z = 160;
    Select(ThickPen(Teal));
    h.Line(One, LineBEnd);
    f.Line(One, LineBEnd);
    TwoViewLink(ThinPen(DarkGreen), h, f, Two);
    f.Dots(ThinPen(DarkBlue), NoBrush, {f.Stored(One), h.Stored(One)});
    h.Dots(ThinPen(Teal), NoBrush, {h.Stored(Two), f.Stored(Two)});
    f.Labels(16, Times, Regular, {{f.Stored(Two), 0, -20, "2''"}, {h.Stored(Two), 5, -18, "2'"}});
}

void Result() {
    h.Labels(19, Times, Italic,
             {{Pt{P[LineBEnd].x - 10, 160 - 22}, 0, 0, "b''"}, {h.Stored(LineBEnd), -10, -23, "b'"}});
    Text14_16Page4();
}

const StepRoutine Steps[] = {Given, PointB, SectionEdgeOn, AngleTheta, ConeAboutA, PointOne, LineB, Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_16Page1() { PrintPage(Page1); }

void Text14_16Page2() { PrintPage(Page2); }

void Text14_16Page3() { PrintPage(Page3); }

void Text14_16Page4() { PrintPage(Page4); }

void Illustration14_16() { RunStep(Steps); }
