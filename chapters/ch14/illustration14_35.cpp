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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double MarkRadius;    // the arc 20 units about B
double PlanSlope0To1;
double Bisector;      // the bisector of the plan's angle at B
double FrontBA;       // B''A'' (over the x of 6)
double FrontBC;       // B''C'' (over the x of 7)

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Italic, " BD"},
                          {RunFont::Body, " - биссектриса угла", BlackText}, {RunFont::Italic, " ABC"},
                          {RunFont::Body, ".  Пост-", BlackText}}},
    {430, 30, BlackText, {{RunFont::Body, "роить  вторую  проекцию  угла"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, ",  если"}}},
    {430, 51, GivenBlue, {{RunFont::Symbol, "Р"}, {RunFont::Italic, "A'B'D'  ="}, {RunFont::Symbol, " Р"},
                          {RunFont::Italic, "D'B'C'."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page1);

const RunLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, "Так как"}, {RunFont::Symbol, " Р"}, {RunFont::Italic, "A'B'D'  ="},
                          {RunFont::Symbol, " Р"}, {RunFont::Italic, "D'B'C'"}, {RunFont::Body, ",  то  бис-"}}},
    {430, 105, BlackText, {{RunFont::Body, "сектриса"}, {RunFont::Italic, " BD"},
                           {RunFont::Body, " является линией ската  плос-"}}},
    {430, 125, BlackText, {{RunFont::Body, "кости"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "A, B, C"},
                           {RunFont::Symbol, ")."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page2);

const RunLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, "1)  через  произвольную  точку"}, {RunFont::Italic, " E"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " BD"}}},
    {460, 170, BlackText, {{RunFont::Body, "проводим горизонталь"}, {RunFont::Italic, " h"}, {RunFont::Symbol, " М"},
                           {RunFont::Symbol, " S ("}, {RunFont::Italic, "A, B, C"}, {RunFont::Symbol, "):"}}},
    {460, 190, BlackText, {{RunFont::Italic, "h"}, {RunFont::Symbol, " ^"}, {RunFont::Italic, " BD  =>  h'"},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " B'D'  =>"}, {RunFont::Body, " 1',  2'"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page3);

const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " h''  =>"}, {RunFont::Body, " 1'',  2''"},
                           {RunFont::Italic, " =>  B''A'',  B''C''"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.35", Page4);

Pt D2() { return Dev(tx[1], tz[3]); }         // D''

void Step0() {
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    OriginX = 100;
    OriginY = 200;
    const double s = 2.55;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 130 * s;
    tx[3] = tx[0] + 90 * s;
    tx[2] = tx[3];
    tx[1] = tx[3];
    ty[1] = ty[0] - 130 * s;
    ty[2] = ty[0];
    tz[3] = OriginY - 50 * s;
    PlanSlope0To1 = h.Slope(0, 1);
    Bisector = std::tan(0.5 * std::atan(PlanSlope0To1));
    ty[3] = ty[0] + Bisector * (tx[3] - tx[0]);
    MarkRadius = 20 * s;
    h.Set(20, IntersectLineCircle(tx[0], ty[0], MarkRadius, tx[0], ty[0], PlanSlope0To1).b);
    h.Set(21, tx[0] + MarkRadius, ty[0]);
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDesign({tx[0], ty[0]}, MarkRadius, MarkRadius), Dev(tx[21], ty[21]), Dev(tx[20], ty[20]));
    Line(Dev(tx[20] + 4, ty[20] + 10), Dev(tx[20] + 18, ty[20] + 10));
    Line(Dev(tx[21] - 9, ty[21] - 10), Dev(tx[21] + 5, ty[21] - 10));
    Select(GivenPen);
    h.Line(0, 1);
    h.Line(0, 3);
    Line(h.At(0), Dev(tx[1], ty[2]));
    Line(f.At(0), D2());
    Select(LinkPen);
    Line(h.At(0), f.At(0));
    Line(Dev(tx[1], ty[0]), D2());
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), h.At(0), Dev(tx[1], ty[2]), h.At(1), h.At(3), D2()}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{Sx(tx[0] - 25), Sy(tz[0] - 12), 0, 0, "B''"},
                      {Sx(tx[1] + 9), Sy(tz[3] - 12), 0, 0, "D''"},
                      {Sx(tx[0] - 22), Sy(ty[0] - 12), 0, 0, "B'"},
                      {Sx(tx[1] + 9), Sy(ty[3] - 12), 0, 0, "D'"},
                      {Sx(tx[1] + 9), Sy(ty[1] - 12), 0, 0, "A'"},
                      {Sx(tx[1] + 9), Sy(ty[2] - 12), 0, 0, "C'"}});
    Text14_35Page1();
}

void Step1() {
    tx[5] = 0.3 * tx[0] + 0.7 * tx[3];
    ty[5] = 0.3 * ty[0] + 0.7 * ty[3];
    tz[5] = 0.3 * tz[0] + 0.7 * tz[3];
    Line(ThickLinkPen, h.At(5), f.At(5));
    Dots(ThinPen(9), ColorBrush(9), {f.At(5), h.At(5)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[5] - 13), Sy(tz[5] - 22), 0, 0, "E''"}, {Sx(tx[5] + 10), Sy(ty[5] - 6), 0, 0, "E'"}});
    Text14_35Page2();
}

void Step2() {
    h.Meet(6, 5, -1 / Bisector, 0, PlanSlope0To1);   // 1'
    tz[7] = tz[5];
    tz[6] = tz[7];
    tx[7] = tx[5] - (ty[0] - ty[5]) * Bisector;
    ty[7] = ty[0];   // 2'
    h.Line(LevelPen, 6, 7);
    RightAngleSign(CornersIntoTable(h, 5, -1 / Bisector, true, Bisector, true, 10, 13), 2 * ScaleY);
    Dots(ThinPen(9), ColorBrush(9), {h.At(5)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {h.At(6), h.At(7)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[5] + 2), Sy(ty[5] + 35), 0, 0, "h'"}});
    Labels(17, 0, 0, {{Sx(tx[6] - 16), Sy(ty[6] - 12), 0, 0, "1'"}, {Sx(tx[7] - 3), Sy(ty[7] + 4), 0, 0, "2'"}});
    Text14_35Page3();
}

void Step3() {
    Line(LevelPen, Dev(tx[0] + 10, tz[5]), Dev(tx[1] + 20, tz[5]));
    Dots(ThinPen(9), ColorBrush(9), {f.At(5)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[0] + 30), Sy(tz[5] - 22), 0, 0, "h''"}});
    Text14_35Page4();
}

void Step4() {
    Select(ThickLinkPen);
    Line(h.At(6), Dev(tx[6], tz[5]));
    Line(h.At(7), Dev(tx[7], tz[5]));
    Dots(ThinPen(9), ColorBrush(14), {h.At(6), h.At(7), Dev(tx[6], tz[5]), Dev(tx[7], tz[5])}, FloatScaled{3});
    Labels(17, 0, 0, {{Sx(tx[6] - 10), Sy(tz[5] - 18), 0, 0, "1''"}, {Sx(tx[7] + 5), Sy(tz[5] + 3), 0, 0, "2''"}});
}

void Step5() {
    FrontBA = (tz[5] - tz[0]) / (tx[6] - tx[0]);
    FrontBC = (tz[5] - tz[0]) / (tx[7] - tx[0]);
    tz[1] = tz[0] + FrontBA * (tx[1] - tx[0]);   // A''
    tz[2] = tz[0] + FrontBC * (tx[1] - tx[0]);   // C''
    const Pt a2 = Dev(tx[1], tz[1]), c2 = Dev(tx[1], tz[2]);
    Line(LinkPen, D2(), a2);
    Select(GivenPen);
    Line(f.At(0), a2);
    Line(f.At(0), c2);
    Dots(ThinPen(9), ColorBrush(14), {Dev(tx[6], tz[5]), Dev(tx[7], tz[5])}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {a2, c2, f.At(0), D2()}, FloatScaled{3});
}

// Step 6 is an idle press.
const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, nullptr};

}  // namespace

void Text14_35Page1() { PrintPage(Page1); }
void Text14_35Page2() { PrintPage(Page2); }
void Text14_35Page3() { PrintPage(Page3); }
void Text14_35Page4() { PrintPage(Page4); }

void Illustration14_35() { RunStep(Steps); }
