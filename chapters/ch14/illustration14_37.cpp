// Illustration 14.37: the line b through the point A that crosses the line
// a and is equally inclined to both projection planes.  It lies in the
// bisector plane Γ(q, p) through A (the axis drawn midway between A'' and
// A'); a pierces Γ in B, found with the frontally projecting plane Σ ⊃ a,
// which cuts Γ along the line 12.  Points in design units, scaled when
// drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double MarkRadius;     // the arc 25 units about 5
double PlanSlope5To3;
double FrontSlope0To1;
double PlanSlope0To2;
double PlanSlope6To7;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Через точку", BlackText},
                          {RunFont::Italic, " A"}, {RunFont::Body, " провести прямую", BlackText}}},
    {460, 30, GivenBlue, {{RunFont::Italic, "b"}, {RunFont::Body, ",  пересекающуя  прямую", BlackText},
                          {RunFont::Italic, " a"}, {RunFont::Body, " и  равно-", BlackText}}},
    {460, 50, BlackText, {{RunFont::Body, "наклонённую  к  плоскостям  проекций."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.37", Page1);

const RunLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, "Искомая  прямая"}, {RunFont::Italic, " b"},
                          {RunFont::Body, " лежит  в  биссект-"}}},
    {460, 105, BlackText, {{RunFont::Body, "ральной  плоскости   (или  перпендику-"}}},
    {460, 125, BlackText, {{RunFont::Body, "лярной  биссектральной),   проходящей"}}},
    {460, 145, BlackText, {{RunFont::Body, "через  точку"}, {RunFont::Italic, " A ."}}},
    {460, 170, BlackText, {{RunFont::Body, "1)"}, {RunFont::Symbol, " G ("}, {RunFont::Italic, "q, p"},
                           {RunFont::Symbol, ")"}, {RunFont::Italic, ",  A"}, {RunFont::Symbol, " О G"},
                           {RunFont::Body, " ( где"}, {RunFont::Italic, " q"}, {RunFont::Body, " - любая  рав-"}}},
    {460, 190, BlackText, {{RunFont::Body, "нонаклонённая к плоскостям проекций"}}},
    {460, 210, BlackText, {{RunFont::Body, "прямая,  а"}, {RunFont::Italic, " p"},
                           {RunFont::Body, " - профильно  проецирую-"}}},
    {460, 230, BlackText, {{RunFont::Body, "щая  прямая )."}}},
    {460, 255, BlackText, {{RunFont::Body, "2)"}, {RunFont::Symbol, " G З"}, {RunFont::Italic, " a = B"},
                           {RunFont::Symbol, " ( S Й"}, {RunFont::Italic, " a ,"}, {RunFont::Symbol, " S ^ P"},
                           {RunFont::Index2, "2"}}},
    {584, 275, BlackText, {{RunFont::Symbol, "S З G"}, {RunFont::Body, " = 12,  12"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " a = B"}, {RunFont::Symbol, ")"}}},
    {460, 300, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " AB  =  b"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.37", Page2);

void Step0() {
    SetCaption("    14.37  Равнонаклонённая  прямая,  пересекающая  данную");
    OriginX = 100;
    OriginY = 200;
    const double s = 1.7;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY - 30 * s;
    ty[0] = OriginY + 100 * s;
    tx[1] = tx[0] + 120 * s;
    tz[1] = tz[0] - 70 * s;
    tx[2] = tx[0] + 70 * s;
    ty[2] = ty[0] + 90 * s;
    tx[3] = tx[1] + 5 * s;
    tz[3] = tz[0] - 5 * s;
    ty[3] = ty[0] + 45 * s;
    Select(GivenPen);
    f.Line(0, 1);
    h.Line(0, 2);
    Select(ThinLink);
    Line(f.At(0), h.At(0));
    Line(f.At(3), h.At(3));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), h.At(0), f.At(3), h.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{3, 6, 3, "A'"}, {2, -20, -2, "a'"}});
    f.Labels(20, 0, 3, {{3, 8, -22, "A''"}, {1, 10, -15, "a''"}});
    Text14_37Page1();
}

void Step1() {
    h.Set(5, tx[3] + 50, (tz[3] + ty[3]) / 2);   // V: q meets the axis
    Line(ThinPen(0), Dev(tx[0] - 55, ty[5]), Dev(tx[5] + 30, ty[5]));
    Labels(22, 1, 0, {{Sx(tx[0] - 50), Sy(ty[5] + 3), 0, 0, "P"}, {Sx(tx[0] - 50), Sy(ty[5] - 25), 0, 0, "P"}});
    Labels(15, 0, 0, {{Sx(tx[0] - 35), Sy(ty[5] + 13), 0, 0, "1"}, {Sx(tx[0] - 35), Sy(ty[5] - 15), 0, 0, "2"}});
    Text14_37Page2();
}

void Step2() {
    PlanSlope5To3 = h.Slope(5, 3);
    MarkRadius = 25;
    h.Set(20, IntersectLineCircle(tx[5], ty[5], MarkRadius, tx[5], ty[5], PlanSlope5To3).a);
    tz[20] = 2 * ty[5] - ty[20];
    h.Set(21, tx[5] - MarkRadius, ty[5]);
    Line(ThickPen(6), h.At(5), h.At(3));
    Dots(ThinPen(4), NoBrush, {h.At(3), h.At(5)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDesign({tx[5], ty[5]}, MarkRadius, MarkRadius), Dev(tx[21], ty[21]), Dev(tx[20], ty[20]));
    Labels(22, 1, 0, {{Sx(tx[5] - 36), Sy(ty[5] + 7), 0, 0, "a"}});
    Labels(20, 0, 3, {{Sx(tx[5] - 22), Sy(ty[5] + 80), 0, 0, "q'"}});
}

void Step3() {
    Line(ThickPen(6), f.At(3), h.At(5));
    Dots(ThinPen(4), NoBrush, {f.At(3), h.At(5)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDesign({tx[5], ty[5]}, MarkRadius, MarkRadius), Dev(tx[20], tz[20]), Dev(tx[21], ty[21]));
    Labels(22, 1, 0, {{Sx(tx[5] - 36), Sy(ty[5] - 33), 0, 0, "a"}});
    Labels(20, 0, 3, {{Sx(tx[5] - 17), Sy(ty[5] - 90), 0, 0, "q''"}});
}

void Step4() {
    Select(ThickPen(6));
    Line(Dev(tx[3] - 50, tz[3]), Dev(tx[5] + 30, tz[3]));
    Line(Dev(tx[3] - 50, ty[3]), Dev(tx[5] + 30, ty[3]));
    Dots(ThinPen(4), NoBrush, {f.At(3), h.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[5] + 15), Sy(tz[3] - 25), 0, 0, "p''"}, {Sx(tx[5] + 13), Sy(ty[3] + 2), 0, 0, "p'"}});
}

void Step5() {
    FrontSlope0To1 = f.Slope(0, 1);
    const Pt meet = IntersectLines(tx[0], tz[0], FrontSlope0To1, 0, tz[3], 0);
    tx[6] = meet.x;
    tz[6] = meet.y;   // 1''
    ty[6] = ty[3];        // 1'
    const Pt meet2 = IntersectLines(tx[0], tz[0], FrontSlope0To1, tx[3], tz[3], -PlanSlope5To3);
    tx[7] = meet2.x;
    tz[7] = meet2.y;                           // 2''
    ty[7] = ty[3] + PlanSlope5To3 * (tx[7] - tx[3]);     // 2'
    Select(ThickPen(6));
    f.Line(3, 6);
    f.Line(3, 7);
    Dots(ThinPen(4), NoBrush, {f.At(3), f.At(6), f.At(7)}, FloatScaled{3});
    f.Labels(18, 0, 0, {{6, -10, -20, "1''"}, {7, -13, -18, "2''"}});
}

void Step6() {
    Select(ThickPen(6));
    h.Line(3, 6);
    h.Line(3, 7);
    Select(ThickLinkPen);
    Line(h.At(6), f.At(6));
    Line(h.At(7), f.At(7));
    Dots(ThinPen(4), NoBrush, {h.At(3), f.At(6), f.At(7), h.At(6), h.At(7)}, FloatScaled{3});
    h.Labels(18, 0, 0, {{6, -18, -10, "1'"}, {7, 10, -10, "2'"}});
}

void Step7() {
    PlanSlope0To2 = h.Slope(0, 2);
    PlanSlope6To7 = h.Slope(6, 7);
    h.Meet(8, 0, PlanSlope0To2, 6, PlanSlope6To7);                // B'
    tz[8] = tz[0] + FrontSlope0To1 * (tx[8] - tx[0]);       // B''
    h.Line(ThickPen(9), 6, 7);
    Dots(ThinPen(4), NoBrush, {h.At(6), h.At(7), h.At(8)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{8, 6, -24, "B'"}});
}

void Step8() {
    Line(ThickLinkPen, h.At(8), f.At(8));
    Dots(ThinPen(4), NoBrush, {f.At(8), h.At(8)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{8, -3, -25, "B''"}});
}

void Step9() {
    tx[9] = 1.8 * tx[8] - 0.8 * tx[3];
    ty[9] = 1.8 * ty[8] - 0.8 * ty[3];
    tz[9] = 1.8 * tz[8] - 0.8 * tz[3];
    tx[10] = 1.2 * tx[3] - 0.2 * tx[8];
    ty[10] = 1.2 * ty[3] - 0.2 * ty[8];
    tz[10] = 1.2 * tz[3] - 0.2 * tz[8];
    Select(GivenPen);
    f.Line(10, 9);
    h.Line(10, 9);
    Dots(ThinPen(4), NoBrush, {f.At(8), h.At(8), f.At(3), h.At(3)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{9, 12, -19, "b''"}});
    h.Labels(20, 0, 3, {{9, 10, -28, "b'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

const double& PlanA14_37 = PlanSlope0To2;

void Text14_37Page1() { PrintPage(Page1); }
void Text14_37Page2() { PrintPage(Page2); }

void Illustration14_37() { RunStep(Steps); }
