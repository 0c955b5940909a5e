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

namespace {

double MarkRadius;    // the arc 20 units about B
double PlanSlopeBA;   // B'A'
double Bisector;      // the bisector of the plan's angle at B
double FrontSlopeBA;  // B''A'' (over the x of 1)
double FrontSlopeBC;  // B''C'' (over the x of 2)

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// The vertex B, A and C (their frontal views found last; A', C' and D' share
// an x), D on the bisector and E on BD, points 1 and 2 of h, the corners of
// the right-angle sign at E' (SignAtE .. + 3), the ends of the arc that marks
// the equal halves of the angle at B'.
enum : int { B, A, C, D, E = 5, One, Two, SignAtE = 10, ArcOnBA = 20, ArcOnBC };


// clang-format off
const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Italic, " BD"},
                          {RunFont::Body, " - биссектриса угла", BlackText}, {RunFont::Italic, " ABC"},
                          {RunFont::Body, ".  Пост-", BlackText}}},
    {430, 30, BlackText, {{RunFont::Body, "роить  вторую  проекцию  угла"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, ",  если"}}},
    {430, 51, GivenBlue, {{RunFont::Symbol, "Р"}, {RunFont::Italic, "A'B'D'  ="}, {RunFont::Symbol, " Р"},
                          {RunFont::Italic, "D'B'C'."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, "Так как"}, {RunFont::Symbol, " Р"}, {RunFont::Italic, "A'B'D'  ="},
                          {RunFont::Symbol, " Р"}, {RunFont::Italic, "D'B'C'"}, {RunFont::Body, ",  то  бис-"}}},
    {430, 105, BlackText, {{RunFont::Body, "сектриса"}, {RunFont::Italic, " BD"},
                           {RunFont::Body, " является линией ската  плос-"}}},
    {430, 125, BlackText, {{RunFont::Body, "кости"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "A, B, C"},
                           {RunFont::Symbol, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, "1)  через  произвольную  точку"}, {RunFont::Italic, " E"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " BD"}}},
    {460, 170, BlackText, {{RunFont::Body, "проводим горизонталь"}, {RunFont::Italic, " h"}, {RunFont::Symbol, " М"},
                           {RunFont::Symbol, " S ("}, {RunFont::Italic, "A, B, C"}, {RunFont::Symbol, "):"}}},
    {460, 190, BlackText, {{RunFont::Italic, "h"}, {RunFont::Symbol, " ^"}, {RunFont::Italic, " BD  =>  h'"},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " B'D'  =>"}, {RunFont::Body, " 1',  2'"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " h''  =>"}, {RunFont::Body, " 1'',  2''"},
                           {RunFont::Italic, " =>  B''A'',  B''C''"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page4);

Pt DFront() { return Dev(tx[A], tz[D]); }  // D''

void Given() {
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    OriginX = 100;
    OriginY = 200;
    const double s = 2.55;  // design units per unit of the construction
    tx[B] = OriginX;
    tz[B] = OriginY;
    ty[B] = OriginY + 130 * s;
    tx[D] = tx[B] + 90 * s;
    tx[C] = tx[D];
    tx[A] = tx[D];
    ty[A] = ty[B] - 130 * s;
    ty[C] = ty[B];
    tz[D] = OriginY - 50 * s;
    PlanSlopeBA = h.Slope(B, A);
    Bisector = std::tan(0.5 * std::atan(PlanSlopeBA));
    ty[D] = ty[B] + Bisector * (tx[D] - tx[B]);
    MarkRadius = 20 * s;
    h.Set(ArcOnBA, PointAlong({tx[B], ty[B]}, PlanSlopeBA, MarkRadius, LargerX));
    h.Set(ArcOnBC, tx[B] + MarkRadius, ty[B]);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({tx[B], ty[B]}, MarkRadius, MarkRadius), Dev(tx[ArcOnBC], ty[ArcOnBC]),
            Dev(tx[ArcOnBA], ty[ArcOnBA]));
    Line(Dev(tx[ArcOnBA] + 4, ty[ArcOnBA] + 10), Dev(tx[ArcOnBA] + 18, ty[ArcOnBA] + 10));
    Line(Dev(tx[ArcOnBC] - 9, ty[ArcOnBC] - 10), Dev(tx[ArcOnBC] + 5, ty[ArcOnBC] - 10));
    Select(GivenPen);
    h.Line(B, A);
    h.Line(B, D);
    Line(h.At(B), Dev(tx[A], ty[C]));
    Line(f.At(B), DFront());
    Select(LinkPen);
    Line(h.At(B), f.At(B));
    Line(Dev(tx[A], ty[B]), DFront());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), Dev(tx[A], ty[C]), h.At(A), h.At(D), DFront()},
         FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{Sx(tx[B] - 25), Sy(tz[B] - 12), 0, 0, "B''"},
            {Sx(tx[A] + 9), Sy(tz[D] - 12), 0, 0, "D''"},
            {Sx(tx[B] - 22), Sy(ty[B] - 12), 0, 0, "B'"},
            {Sx(tx[A] + 9), Sy(ty[D] - 12), 0, 0, "D'"},
            {Sx(tx[A] + 9), Sy(ty[A] - 12), 0, 0, "A'"},
            {Sx(tx[A] + 9), Sy(ty[C] - 12), 0, 0, "C'"}});
    Text14_35Page1();
}

void PointE() {
    tx[E] = 0.3 * tx[B] + 0.7 * tx[D];
    ty[E] = 0.3 * ty[B] + 0.7 * ty[D];
    tz[E] = 0.3 * tz[B] + 0.7 * tz[D];
    Line(ThickLinkPen, h.At(E), f.At(E));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(E), h.At(E)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{Sx(tx[E] - 13), Sy(tz[E] - 22), 0, 0, "E''"}, {Sx(tx[E] + 10), Sy(ty[E] - 6), 0, 0, "E'"}});
    Text14_35Page2();
}

void HorizontalPlan() {
    h.Meet(One, E, -1 / Bisector, B, PlanSlopeBA);  // 1'
    tz[Two] = tz[E];
    tz[One] = tz[Two];
    tx[Two] = tx[E] - (ty[B] - ty[E]) * Bisector;
    ty[Two] = ty[B];  // 2'
    h.Line(LevelPen, One, Two);
    RightAngleSign(CornersIntoTable(h, E, {-1 / Bisector, SmallerX}, {Bisector, SmallerX}, SignAtE, 13), 2 * ScaleY);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(E)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(One), h.At(Two)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[E] + 2), Sy(ty[E] + 35), 0, 0, "h'"}});
    Labels(17, Times, Regular,
           {{Sx(tx[One] - 16), Sy(ty[One] - 12), 0, 0, "1'"}, {Sx(tx[Two] - 3), Sy(ty[Two] + 4), 0, 0, "2'"}});
    Text14_35Page3();
}

void HorizontalFront() {
    Line(LevelPen, Dev(tx[B] + 10, tz[E]), Dev(tx[A] + 20, tz[E]));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(E)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[B] + 30), Sy(tz[E] - 22), 0, 0, "h''"}});
    Text14_35Page4();
}

void PointsOneTwo() {
    Select(ThickLinkPen);
    Line(h.At(One), Dev(tx[One], tz[E]));
    Line(h.At(Two), Dev(tx[Two], tz[E]));
    Dots(ThinPen(Red), ColorBrush(White), {h.At(One), h.At(Two), Dev(tx[One], tz[E]), Dev(tx[Two], tz[E])},
         FloatScaled{3});
    Labels(17, Times, Regular,
           {{Sx(tx[One] - 10), Sy(tz[E] - 18), 0, 0, "1''"}, {Sx(tx[Two] + 5), Sy(tz[E] + 3), 0, 0, "2''"}});
}

void SidesFront() {
    FrontSlopeBA = (tz[E] - tz[B]) / (tx[One] - tx[B]);
    FrontSlopeBC = (tz[E] - tz[B]) / (tx[Two] - tx[B]);
    tz[A] = tz[B] + FrontSlopeBA * (tx[A] - tx[B]);  // A''
    tz[C] = tz[B] + FrontSlopeBC * (tx[A] - tx[B]);  // C''
    const Pt a2 = Dev(tx[A], tz[A]), c2 = Dev(tx[A], tz[C]);
    Line(LinkPen, DFront(), a2);
    Select(GivenPen);
    Line(f.At(B), a2);
    Line(f.At(B), c2);
    Dots(ThinPen(Red), ColorBrush(White), {Dev(tx[One], tz[E]), Dev(tx[Two], tz[E])}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a2, c2, f.At(B), DFront()}, FloatScaled{3});
}

// Step 6 is an idle press.
const StepRoutine Steps[] = {Given, PointE, HorizontalPlan, HorizontalFront, PointsOneTwo, SidesFront, nullptr};

}  // namespace

void Text14_35Page1() { PrintPage(Page1); }
void Text14_35Page2() { PrintPage(Page2); }
void Text14_35Page3() { PrintPage(Page3); }
void Text14_35Page4() { PrintPage(Page4); }

void Illustration14_35() { RunStep(Steps); }
