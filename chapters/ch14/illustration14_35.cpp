// Illustration 14.35: the frontal projection of the angle ABC from its
// horizontal projection and its bisector BD, whose projection halves the
// projected angle.  Then BD is the plane's line of slope: the horizontal h
// through a point E of BD has h' ⊥ B'D', and its points 1 and 2 on the
// sides give the directions B''A'' and B''C''.  Points in design units,
// scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace angle_front14_35 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace angle_front14_35
using namespace angle_front14_35;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 200, LeftX = 100;

double MarkRadius;    // the arc 20 units about B
double PlanSlopeBA;   // B'A'
double Bisector;      // the bisector of the plan's angle at B
double FrontSlopeBA;  // B''A'' (over the x of 1)
double FrontSlopeBC;  // B''C'' (over the x of 2)


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {420, 420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Italic, " BD"),
                               WithinBlanks(RunFont::Body, " – биссектриса угла", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABC"), {RunFont::Body, 1, ".  Пост-", 0, BlackText}}},
    {430, 430, 30, BlackText, {{RunFont::Body, 0, "роить  вторую  проекцию  угла"},
                               WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue), {RunFont::Body, 1, ",  если"}}},
    {430, 430, 51, GivenBlue, {{RunFont::Symbol, 0, "Р", -2}, {RunFont::Italic, 1, "A'B'D'  ="},
                               WithinBlanks(RunFont::Symbol, " Р", -2), {RunFont::Italic, 1, "D'B'C'."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(420, 77),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.35", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 460, 85, BlackText, {{RunFont::Body, 0, "Так как"}, WithinBlanks(RunFont::Symbol, " Р", -2),
                               {RunFont::Italic, 1, "A'B'D'  ="}, WithinBlanks(RunFont::Symbol, " Р", -2),
                               {RunFont::Italic, 1, "D'B'C'"}, {RunFont::Body, 1, ",  то  бис-"}}},
    {430, 430, 105, BlackText, {{RunFont::Body, 0, "сектриса"}, WithinBlanks(RunFont::Italic, " BD"),
                                WithinBlanks(RunFont::Body, " является линией ската  плос-")}},
    {430, 430, 125, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                                {RunFont::Italic, 1, "A, B, C"}, {RunFont::Symbol, 1, ").", -2}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.35", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 150, BlackText, {{RunFont::Body, 0, "1)  через  произвольную  точку"},
                                WithinBlanks(RunFont::Italic, " E"), WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " BD")}},
    {460, 460, 170, BlackText, {{RunFont::Body, 0, "проводим горизонталь"}, WithinBlanks(RunFont::Italic, " h"),
                                WithinBlanks(RunFont::Symbol, " М", -2), WithinBlanks(RunFont::Symbol, " S (", -2),
                                {RunFont::Italic, 1, "A, B, C"}, {RunFont::Symbol, 1, "):", -2}}},
    {460, 460, 190, BlackText, {{RunFont::Italic, 0, "h"}, WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " BD  =>  h'"), WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " B'D'  =>"), WithinBlanks(RunFont::Body, " 1',  2'")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.35", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 215, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " h''  =>"),
                                WithinBlanks(RunFont::Body, " 1'',  2''"),
                                WithinBlanks(RunFont::Italic, " =>  B''A'',  B''C''")}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.35", Page4);

Pt DFront() { return f.XOfYOf(A, D); }  // D''

void Given() {
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    const double s = 2.55;  // design units per unit of the construction
    X[B] = LeftX;
    Z[B] = GroundY;
    Y[B] = GroundY + 130 * s;
    X[D] = X[B] + 90 * s;
    X[C] = X[D];
    X[A] = X[D];
    Y[A] = Y[B] - 130 * s;
    Y[C] = Y[B];
    Z[D] = GroundY - 50 * s;
    PlanSlopeBA = h.Slope(B, A);
    Bisector = std::tan(0.5 * std::atan(PlanSlopeBA));
    Y[D] = Y[B] + Bisector * (X[D] - X[B]);
    MarkRadius = 20 * s;
    h.Set(ArcOnBA, PointAlong({X[B], Y[B]}, PlanSlopeBA, MarkRadius, LargerX));
    h.Set(ArcOnBC, X[B] + MarkRadius, Y[B]);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[B], Y[B]}, MarkRadius, MarkRadius), h.XOfYOf(ArcOnBC, ArcOnBC),
            h.XOfYOf(ArcOnBA, ArcOnBA));
    Line(h.At(Pt{X[ArcOnBA] + 4, Y[ArcOnBA] + 10}), h.At(Pt{X[ArcOnBA] + 18, Y[ArcOnBA] + 10}));
    Line(h.At(Pt{X[ArcOnBC] - 9, Y[ArcOnBC] - 10}), h.At(Pt{X[ArcOnBC] + 5, Y[ArcOnBC] - 10}));
    Select(GivenPen);
    h.Line(B, A);
    h.Line(B, D);
    Line(h.At(B), h.XOfYOf(A, C));
    Line(f.At(B), DFront());
    Select(LinkPen);
    Line(h.At(B), f.At(B));
    Line(h.XOfYOf(A, B), DFront());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), h.XOfYOf(A, C), h.At(A), h.At(D), DFront()}, 3);
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{Pt{X[B] - 25, Z[B] - 12}, 0, 0, "B''"}, {Pt{X[A] + 9, Z[D] - 12}, 0, 0, "D''"}});
    h.Labels(20, Times, Italic,
             {{Pt{X[B] - 22, Y[B] - 12}, 0, 0, "B'"},
              {Pt{X[A] + 9, Y[D] - 12}, 0, 0, "D'"},
              {Pt{X[A] + 9, Y[A] - 12}, 0, 0, "A'"},
              {Pt{X[A] + 9, Y[C] - 12}, 0, 0, "C'"}});
    Text14_35Page1();
}

void PointE() {
    X[E] = 0.3 * X[B] + 0.7 * X[D];
    Y[E] = 0.3 * Y[B] + 0.7 * Y[D];
    Z[E] = 0.3 * Z[B] + 0.7 * Z[D];
    Line(ThickLinkPen, h.At(E), f.At(E));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(E), h.At(E)});
    f.Labels(20, Times, Italic, {{Pt{X[E] - 13, Z[E] - 22}, 0, 0, "E''"}});
    h.Labels(20, Times, Italic, {{Pt{X[E] + 10, Y[E] - 6}, 0, 0, "E'"}});
    Text14_35Page2();
}

void HorizontalPlan() {
    h.Meet(One, E, -1 / Bisector, B, PlanSlopeBA);  // 1'
    Z[Two] = Z[E];
    Z[One] = Z[Two];
    X[Two] = X[E] - (Y[B] - Y[E]) * Bisector;
    Y[Two] = Y[B];  // 2'
    h.Line(LevelPen, One, Two);
    RightAngleSign(CornersIntoTable(h, E, {-1 / Bisector, SmallerX}, {Bisector, SmallerX}, SignAtE, 13), h.Length(2));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(E)});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(One), h.At(Two)});
    h.Labels(20, Times, Italic, {{Pt{X[E] + 2, Y[E] + 35}, 0, 0, "h'"}});
    h.Labels(17, Times, Regular,
             {{Pt{X[One] - 16, Y[One] - 12}, 0, 0, "1'"}, {Pt{X[Two] - 3, Y[Two] + 4}, 0, 0, "2'"}});
    Text14_35Page3();
}

void HorizontalFront() {
    Line(LevelPen, f.At(Pt{X[B] + 10, Z[E]}), f.At(Pt{X[A] + 20, Z[E]}));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(E)});
    f.Labels(20, Times, Italic, {{Pt{X[B] + 30, Z[E] - 22}, 0, 0, "h''"}});
    Text14_35Page4();
}

void PointsOneTwo() {
    Select(ThickLinkPen);
    Line(h.At(One), f.XOfYOf(One, E));
    Line(h.At(Two), f.XOfYOf(Two, E));
    Dots(ThinPen(Red), ColorBrush(White), {h.At(One), h.At(Two), f.XOfYOf(One, E), f.XOfYOf(Two, E)}, 3);
    f.Labels(17, Times, Regular, {{Pt{X[One] - 10, Z[E] - 18}, 0, 0, "1''"}, {Pt{X[Two] + 5, Z[E] + 3}, 0, 0, "2''"}});
}

void SidesFront() {
    FrontSlopeBA = (Z[E] - Z[B]) / (X[One] - X[B]);
    FrontSlopeBC = (Z[E] - Z[B]) / (X[Two] - X[B]);
    Z[A] = Z[B] + FrontSlopeBA * (X[A] - X[B]);  // A''
    Z[C] = Z[B] + FrontSlopeBC * (X[A] - X[B]);  // C''
    const Pt a2 = f.XOfYOf(A, A), c2 = f.XOfYOf(A, C);
    Line(LinkPen, DFront(), a2);
    Select(GivenPen);
    Line(f.At(B), a2);
    Line(f.At(B), c2);
    Dots(ThinPen(Red), ColorBrush(White), {f.XOfYOf(One, E), f.XOfYOf(Two, E)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a2, c2, f.At(B), DFront()});
}

// Step 6 is an idle press.
const StepRoutine Steps[] = {Given, PointE, HorizontalPlan, HorizontalFront, PointsOneTwo, SidesFront, nullptr};

}  // namespace

void Text14_35Page1() { PrintPage(Page1); }
void Text14_35Page2() { PrintPage(Page2); }
void Text14_35Page3() { PrintPage(Page3); }
void Text14_35Page4() { PrintPage(Page4); }

void Illustration14_35() { RunStep(Steps); }
