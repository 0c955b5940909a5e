// Illustration 14.35: the frontal projection of the angle ABC from its
// horizontal projection and its bisector BD, whose projection halves the
// projected angle.  Then BD is the plane's line of slope: the horizontal h
// through a point E of BD has h' ⊥ B'D', and its points 1 and 2 on the
// sides give the directions B''A'' and B''C''.  Points in design units,
// scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace angle_front14_35 {
PointTable<PointCount> P;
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


const View h(DesignUnits, P, Projection::Plan);   // X, Y: the horizontal view
const View f(DesignUnits, P, Projection::Front);  // X, Z: the frontal view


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

Pt DFront() { return Pt{P[A].x, P[D].z}; }  // D''

void Given() {
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    const double s = 2.55;  // design units per unit of the construction
    P[B].x = LeftX;
    P[B].z = GroundY;
    P[B].y = GroundY + 130 * s;
    P[D].x = P[B].x + 90 * s;
    P[C].x = P[D].x;
    P[A].x = P[D].x;
    P[A].y = P[B].y - 130 * s;
    P[C].y = P[B].y;
    P[D].z = GroundY - 50 * s;
    PlanSlopeBA = h.Slope(B, A);
    Bisector = std::tan(0.5 * std::atan(PlanSlopeBA));
    P[D].y = P[B].y + Bisector * (P[D].x - P[B].x);
    MarkRadius = 20 * s;
    h.Set(ArcOnBA, PointAlong({P[B].x, P[B].y}, PlanSlopeBA, MarkRadius, LargerX));
    h.Set(ArcOnBC, P[B].x + MarkRadius, P[B].y);
    Select(ThinPen(Black));
    h.ArcInDesignBox(Pt{P[B].x, P[B].y}, MarkRadius, Pt{P[ArcOnBC].x, P[ArcOnBC].y}, Pt{P[ArcOnBA].x, P[ArcOnBA].y});
    h.Line(Pt{P[ArcOnBA].x + 4, P[ArcOnBA].y + 10}, Pt{P[ArcOnBA].x + 18, P[ArcOnBA].y + 10});
    h.Line(Pt{P[ArcOnBC].x - 9, P[ArcOnBC].y - 10}, Pt{P[ArcOnBC].x + 5, P[ArcOnBC].y - 10});
    Select(GivenPen);
    h.Line(B, A);
    h.Line(B, D);
    h.Line(h.Stored(B), Pt{P[A].x, P[C].y});
    f.Line(f.Stored(B), DFront());
    Select(LinkPen);
    TwoViewLink(h, f, B);
    h.Line(Pt{P[A].x, P[B].y}, DFront());
    f.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {f.Stored(B), h.Stored(B), Pt{P[A].x, P[C].y}, h.Stored(A), h.Stored(D), DFront()}, 3);
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic,
             {{Pt{P[B].x - 25, P[B].z - 12}, 0, 0, "B''"}, {Pt{P[A].x + 9, P[D].z - 12}, 0, 0, "D''"}});
    h.Labels(20, Times, Italic,
             {{Pt{P[B].x - 22, P[B].y - 12}, 0, 0, "B'"},
              {Pt{P[A].x + 9, P[D].y - 12}, 0, 0, "D'"},
              {Pt{P[A].x + 9, P[A].y - 12}, 0, 0, "A'"},
              {Pt{P[A].x + 9, P[C].y - 12}, 0, 0, "C'"}});
    Text14_35Page1();
}

void PointE() {
    P[E].x = 0.3 * P[B].x + 0.7 * P[D].x;
    P[E].y = 0.3 * P[B].y + 0.7 * P[D].y;
    P[E].z = 0.3 * P[B].z + 0.7 * P[D].z;
    TwoViewLink(ThickLinkPen, h, f, E);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(E), h.Stored(E)});
    f.Labels(20, Times, Italic, {{Pt{P[E].x - 13, P[E].z - 22}, 0, 0, "E''"}});
    h.Labels(20, Times, Italic, {{Pt{P[E].x + 10, P[E].y - 6}, 0, 0, "E'"}});
    Text14_35Page2();
}

void HorizontalPlan() {
    h.Meet(One, E, -1 / Bisector, B, PlanSlopeBA);  // 1'
    P[Two].z = P[E].z;
    P[One].z = P[Two].z;
    P[Two].x = P[E].x - (P[B].y - P[E].y) * Bisector;
    P[Two].y = P[B].y;  // 2'
    h.Line(LevelPen, One, Two);
    h.RightAngleSign(CornersIntoTable(h, E, {-1 / Bisector, SmallerX}, {Bisector, SmallerX}, SignAtE, 13), 2);
    h.Dots(ThinPen(Red), ColorBrush(Red), {E});
    h.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    h.Labels(20, Times, Italic, {{Pt{P[E].x + 2, P[E].y + 35}, 0, 0, "h'"}});
    h.Labels(17, Times, Regular,
             {{Pt{P[One].x - 16, P[One].y - 12}, 0, 0, "1'"}, {Pt{P[Two].x - 3, P[Two].y + 4}, 0, 0, "2'"}});
    Text14_35Page3();
}

void HorizontalFront() {
    f.Line(LevelPen, Pt{P[B].x + 10, P[E].z}, Pt{P[A].x + 20, P[E].z});
    f.Dots(ThinPen(Red), ColorBrush(Red), {E});
    f.Labels(20, Times, Italic, {{Pt{P[B].x + 30, P[E].z - 22}, 0, 0, "h''"}});
    Text14_35Page4();
}

void PointsOneTwo() {
    Select(ThickLinkPen);
    h.Line(h.Stored(One), Pt{P[One].x, P[E].z});
    h.Line(h.Stored(Two), Pt{P[Two].x, P[E].z});
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(One), h.Stored(Two), Pt{P[One].x, P[E].z}, Pt{P[Two].x, P[E].z}},
           3);
    f.Labels(17, Times, Regular,
             {{Pt{P[One].x - 10, P[E].z - 18}, 0, 0, "1''"}, {Pt{P[Two].x + 5, P[E].z + 3}, 0, 0, "2''"}});
}

void SidesFront() {
    FrontSlopeBA = (P[E].z - P[B].z) / (P[One].x - P[B].x);
    FrontSlopeBC = (P[E].z - P[B].z) / (P[Two].x - P[B].x);
    P[A].z = P[B].z + FrontSlopeBA * (P[A].x - P[B].x);  // A''
    P[C].z = P[B].z + FrontSlopeBC * (P[A].x - P[B].x);  // C''
    const Pt a2 = Pt{P[A].x, P[A].z}, c2 = Pt{P[A].x, P[C].z};
    h.Line(LinkPen, DFront(), a2);
    Select(GivenPen);
    f.Line(f.Stored(B), a2);
    f.Line(f.Stored(B), c2);
    h.Dots(ThinPen(Red), ColorBrush(White), {Pt{P[One].x, P[E].z}, Pt{P[Two].x, P[E].z}});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {a2, c2, f.Stored(B), DFront()});
}

// Step 6 is an idle press.
const StepRoutine Steps[] = {Given, PointE, HorizontalPlan, HorizontalFront, PointsOneTwo, SidesFront, nullptr};

}  // namespace

void Text14_35Page1() { PrintPage(Page1); }
void Text14_35Page2() { PrintPage(Page2); }
void Text14_35Page3() { PrintPage(Page3); }
void Text14_35Page4() { PrintPage(Page4); }

void Illustration14_35() { RunStep(Steps); }
