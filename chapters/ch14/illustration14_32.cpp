// Illustration 14.32: the horizontal projection of the frontal f that is
// equidistant from the lines a and b.  On the plane П4 ⊥ f the frontal
// projects to a point, which lies on a bisector of the angle between the
// new projections of a and b, where it meets the line of f''; its distance
// from the new axis places f'.  Points in design units, scaled when drawn;
// the new view shares tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Depth1;          // the depth of 1 over 0
double Depth2;          // the depth of 2 over 0
double Depth3;          // the depth of 3 over 0
double Span25To6;
double FrontSlope0To4;
double PlanSlope6To10;
double PlanSlope12To14;
double PlanSlope20To21;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"},
                          {RunFont::Body, " Фронталь  равноудалена  от  прямых", BlackText}}},
    {430, 30, GivenBlue, {{RunFont::Italic, "a"}, {RunFont::Body, " и", BlackText}, {RunFont::Italic, " b"},
                          {RunFont::Body, ".  Найти  горизонтальную  проекцию", BlackText}}},
    {430, 50, BlackText, {{RunFont::Body, "фронтали."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.32", Page1);

const RunLine Page2Runs[] = {
    {450, 85, BlackText, {{RunFont::Body, "На  плоскости  проекций"}, {RunFont::Symbol, " P"}, {RunFont::Index2, "4"},
                          {RunFont::Symbol, " ^"}, {RunFont::Italic, " f"}, {RunFont::Body, " проек-"}}},
    {430, 105, BlackText, {{RunFont::Body, "ция фронтали будет лежать  на биссектрисе"}}},
    {430, 125, BlackText, {{RunFont::Body, "угла между проекциями заданных прямых."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.32", Page2);

// Every name under a bar is a run of its own, the bar after it.
const RunLine Page3Runs[] = {
    {450, 155, BlackText, {{RunFont::Body, "1)  X"}, {RunFont::Index2, "1"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " f ''  =>"}, {RunFont::Italic, " a'"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, " b'"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " K'"}, {RunFont::Bar}}},
    {660, 180, BlackText, {{RunFont::Italic, "=>"}, {RunFont::Italic, " k'"}, {RunFont::Bar}, {RunFont::Index2, "1"},
                           {RunFont::Italic, " ,"}, {RunFont::Italic, " k'"}, {RunFont::Bar}, {RunFont::Index2, "2"}}},
    {450, 210, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " f '"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Body, " 1'"}, {RunFont::Bar}, {RunFont::Index2, "1"}, {RunFont::Body, " =>  1'"},
                           {RunFont::Italic, " =>  f '"}}},
    {480, 240, BlackText, {{RunFont::Body, "В общем случае решений  -  два,  так"}}},
    {450, 260, BlackText, {{RunFont::Body, " как  биссектрисы  две."}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.32", Page3);

// A label of П4 under its bar, both at offsets from the device point p.
void BarredLabelAt(Pt p, double dx, double dy, double b0, double b1, int style, double height, const char* text) {
    Line(ThinPen(0), {p.x + Sx(b0), p.y + Sy(dy)}, {p.x + Sx(b1), p.y + Sy(dy)});
    Labels(height, 0, style, {{p.x, p.y, dx, dy, text}});
}

// The new projection of the point i: the foot on X1 of the link line from
// its frontal projection into entry foot, the projection (its depth below
// X laid off from X1) into entry into.
void NewProjection(int i, int foot, int into) {
    h.Set(foot, IntersectLines(tx[7], ty[7], -1 / FrontSlope0To4, tx[i], tz[i], FrontSlope0To4));
    const double d = ty[i] - ty[0];
    h.Set(into, IntersectLineCircle(tx[foot], ty[foot], d, tx[foot], ty[foot], FrontSlope0To4).a);
}

void Step0() {
    SetCaption("    14.32  Достроить  недостающую  проекцию  фронтали");
    OriginX = 160;
    OriginY = 340;
    const double s = 2.4;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY - 30 * s;
    ty[0] = OriginY + 40 * s;
    tx[1] = tx[0] + 45 * s;
    tz[1] = tz[0] - 45 * s;
    ty[1] = ty[0] + 10 * s;
    tx[2] = tx[0] + 30 * s;
    tz[2] = tz[0] - 15 * s;
    ty[2] = ty[0] + 40 * s;
    tx[3] = tx[2] + 60 * s;
    tz[3] = tz[2] - 15 * s;
    ty[3] = ty[2] - 35 * s;
    tx[4] = tx[1] - 5 * s;
    tz[4] = OriginY;
    FrontSlope0To4 = f.Slope(0, 4);
    tx[5] = tx[0] - 10 * s;
    tz[5] = tz[4] + (tx[5] - tx[4]) * FrontSlope0To4;
    Select(GivenPen);
    f.Line(0, 1);
    h.Line(0, 1);
    f.Line(2, 3);
    h.Line(2, 3);
    f.Line(4, 5);
    Select(ThinLink);
    Line(f.At(0), h.At(0));
    Line(f.At(2), h.At(2));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), h.At(0), f.At(2), h.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{1, -45, 10, "a''"}, {3, -50, -12, "b''"}, {4, -60, -25, "f ''"}});
    h.Labels(20, 0, 3, {{1, -65, -8, "a'"}, {3, -50, 2, "b'"}});
    f.Labels(17, 0, 0, {{0, -20, -2, "1''"}, {2, -20, -2, "2''"}});
    h.Labels(17, 0, 0, {{0, -19, 2, "1'"}, {2, -19, -4, "2'"}});
    Text14_32Page1();
}

void Step1() {
    Line(ThinPen(0), Dev(tx[5] - 30, ty[0]), Dev(tx[3] + 20, ty[0]));
    Select(ThinPen(4));
    h.Dots({0}, FloatScaled{3});
    Labels(20, 0, 0, {{Sx(tx[5] - 25), Sy(ty[0] + 3), 0, 0, "X"}});
    Text14_32Page2();
}

void Step2() {
    tx[6] = tx[5] - 15;
    ty[6] = tz[4] + (tx[6] - tx[4]) * FrontSlope0To4;   // Q
    h.Set(7, IntersectLineCircle(tx[6], ty[6], 90, tx[6], ty[6], -1 / FrontSlope0To4).a);
    h.Set(8, IntersectLineCircle(tx[6], ty[6], 220, tx[6], ty[6], -1 / FrontSlope0To4).b);
    h.Line(ThinPen(0), 7, 8);
    TurnedLabel(20, 0, 0, 600, h.At(7), -25, -15, "X");
    TurnedLabel(15, 0, 0, 600, h.At(7), -8, -22, "1");
    Text14_32Page3();
}

void Step3() {
    NewProjection(1, 9, 10);
    Depth1 = ty[1] - ty[0];
    Select(ThinLink);
    Path({Dev(tx[1], ty[0]), f.At(1), h.At(9)});
    Line(f.At(5), h.At(6));
    Select(ThickLinkPen);
    h.Line(9, 10);
    Line(h.At(1), Dev(tx[1], ty[0]));
    h.Line(GivenPen, 6, 10);
    Dots(ThinPen(4), ColorBrush(14), {h.At(6)}, FloatScaled{3});
    BarredLabelAt(h.At(6), -3, -45, -3, 14, 3, 20, "a'");
    BarredLabelAt(h.At(6), -20, 0, -21, -8, 0, 17, "1'");
}

void Step4() {
    NewProjection(2, 11, 12);
    NewProjection(3, 13, 14);
    Depth2 = ty[2] - ty[0];
    Depth3 = ty[3] - ty[0];
    Select(ThinLink);
    Path({Dev(tx[2], ty[0]), f.At(2), h.At(11)});
    Path({Dev(tx[3], ty[0]), f.At(3), h.At(13)});
    Select(ThickLinkPen);
    h.Line(11, 12);
    Line(h.At(2), Dev(tx[2], ty[0]));
    h.Line(13, 14);
    Line(h.At(3), Dev(tx[3], ty[0]));
    h.Line(GivenPen, 12, 14);
    Dots(ThinPen(4), ColorBrush(14), {f.At(2), h.At(2), h.At(12)}, FloatScaled{3});
    BarredLabelAt(h.At(12), 20, -30, 20, 37, 3, 20, "b'");
    Line(ThinPen(0), Dev(tx[12] - 20, ty[12] - 4), Dev(tx[12] - 7, ty[12] - 4));
    h.Labels(17, 0, 0, {{12, -19, -4, "2'"}});
}

void Step5() {
    PlanSlope6To10 = h.Slope(6, 10);
    PlanSlope12To14 = h.Slope(12, 14);
    h.Meet(15, 6, PlanSlope6To10, 12, PlanSlope12To14);   // K4
    h.Line(GivenPen, 10, 15);
    Select(ThinPen(9));
    h.Dots({15}, FloatScaled{3});
    BarredLabelAt(h.At(15), -5, -28, -5, 13, 3, 20, "K'");
}

void Step6() {
    h.Set(16, IntersectLineCircle(tx[15], ty[15], 30, tx[15], ty[15], PlanSlope6To10).a);   // U
    h.Set(17, IntersectLineCircle(tx[15], ty[15], 30, tx[15], ty[15], PlanSlope12To14).a);   // V
    h.Meet(18, 16, -1 / PlanSlope6To10, 17, -1 / PlanSlope12To14);   // W, on the bisector
    h.Set(20, 7 * tx[18] - 6 * tx[15], 7 * ty[18] - 6 * ty[15]);   // E
    h.Set(21, 2 * tx[15] - tx[18], 2 * ty[15] - ty[18]);
    PlanSlope20To21 = (ty[20] - ty[21]) / (tx[20] - tx[21]);
    h.Set(22, IntersectLineCircle(tx[15], ty[15], 100, tx[15], ty[15], -1 / PlanSlope20To21).a);   // G
    h.Set(23, IntersectLineCircle(tx[15], ty[15], 40, tx[15], ty[15], -1 / PlanSlope20To21).b);
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDesign({tx[15], ty[15]}, 30, 30), Dev(tx[17], ty[17]), Dev(tx[16], ty[16]));
    Line(Dev(tx[20] + 5, ty[20] + 2), Dev(tx[20] + 22, ty[20] + 2));
    Line(Dev(tx[22] + 25, ty[22] + 4), Dev(tx[22] + 41, ty[22] + 4));
    h.Line(ThickPen(9), 21, 20);
    h.Line(22, 23);
    Select(ThinPen(9));
    h.Dots({15}, FloatScaled{3});
    h.Labels(20, 0, 3, {{20, 5, 3, "k'"}, {22, 25, 5, "k'"}});
    h.Labels(14, 0, 0, {{20, 15, 13, "1"}, {22, 35, 15, "2"}});
}

void Step7() {
    h.Meet(25, 6, FrontSlope0To4, 20, PlanSlope20To21);   // f on П4
    Line(ThinLink, f.At(5), h.At(6));
    h.Line(ThickLinkPen, 6, 25);
    Dots(ThinPen(4), ColorBrush(4), {h.At(25)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(6)}, FloatScaled{3});
    BarredLabelAt(h.At(25), -20, -12, -20, -3, 3, 20, "f '");
}

void Step8() {
    Span25To6 = std::hypot(tx[25] - tx[6], ty[25] - ty[6]);
    ty[5] = ty[0] + Span25To6;   // 1₁'
    const Pt p = Dev(tx[0], ty[5]);
    Line(ThickLinkPen, h.At(0), p);
    Dots(ThinPen(4), ColorBrush(14), {p, h.At(0)}, FloatScaled{3});
    Line(ThinPen(0), Dev(tx[25] - 53, ty[25] - 11), Dev(tx[25] - 38, ty[25] - 11));
    Labels(17, 0, 0, {{p.x, p.y, -5, 5, "1'"}});
    h.Labels(17, 0, 0, {{25, -52, -11, "1'  ="}});
    Labels(14, 0, 0, {{p.x, p.y, 2, 14, "1"}});
    h.Labels(14, 0, 0, {{25, -45, -2, "1"}});
}

void Step9() {
    Line(GivenPen, Dev(tx[0] - 30, ty[5]), Dev(tx[3] - 20, ty[5]));
    Dots(ThinPen(4), ColorBrush(14), {Dev(tx[0], ty[5])}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[0]), Sy(ty[5]), 30, 4, "f '"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

const double& FrontF14_32 = FrontSlope0To4;

void Text14_32Page1() { PrintPage(Page1); }
void Text14_32Page2() { PrintPage(Page2); }
void Text14_32Page3() { PrintPage(Page3); }

void Illustration14_32() { RunStep(Steps); }
