// Illustration 14.27: the square ABCD with the diagonal AC on the line a
// and the diagonal BD in the plane Σ(h, f).  The centre O is where a
// pierces Σ (through the auxiliary plane Λ ⊃ a, Λ ⊥ П2); |AO| comes from a
// right triangle; since a' ⊥ h', BD is the horizontal of Σ through O; C
// and D follow by symmetry.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double DeltaZ;         // Δz
double TrueAO;         // |AO|
double FrontSlope0To1;
double PlanSlope0To2;
double PlanSlope5To7;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " с диа-", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "гональю"}, {RunFont::Italic, " AC", GivenBlue},
                          {RunFont::Body, " на прямой"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, " и диагональю"}}},
    {460, 50, GivenBlue, {{RunFont::Italic, "BD"}, {RunFont::Body, ",  лежащей в плоскости", BlackText},
                          {RunFont::Symbol, " S ("}, {RunFont::Italic, "h, f"}, {RunFont::Symbol, ")"}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 76),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page1);

const RunLine Page2Runs[] = {
    {440, 85, BlackText, {{RunFont::Body, "1) общая точка"}, {RunFont::Italic, " O"},
                          {RunFont::Body, " диагоналей является пе-"}}},
    {453, 105, BlackText, {{RunFont::Body, "ресечением прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, " с плоскостью"}, {RunFont::Symbol, " S"}, {RunFont::Body, ":"}}},
    {460, 125, BlackText, {{RunFont::Symbol, "L Й"}, {RunFont::Italic, " a"}, {RunFont::Symbol, ", L ^ Х"},
                           {RunFont::Index2, "2"}, {RunFont::Body, " =>"}, {RunFont::Italic, " O = a"},
                           {RunFont::Symbol, " З (S З L)"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page2);

const RunLine Page3Runs[] = {
    {440, 160, BlackText, {{RunFont::Body, "2) находим  длину полудиагонали  квадра-"}}},
    {460, 180, BlackText, {{RunFont::Body, "та  способом прямоугольного  треуголь-"}}},
    {460, 200, BlackText, {{RunFont::Body, "ника"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page3);

const RunLine Page4Runs[] = {
    {440, 230, BlackText, {{RunFont::Body, "3)  по  условиям  задачи,  представленным"}}},
    {460, 250, BlackText, {{RunFont::Body, "на  чертеже,  вторая  диагональ  квадра-"}}},
    {460, 270, BlackText, {{RunFont::Body, "та  -  горизонталь  плоскости"}, {RunFont::Symbol, " S"},
                           {RunFont::Body, ",  прохо-"}}},
    {460, 290, BlackText, {{RunFont::Body, "дящая  через  точку"}, {RunFont::Italic, " O"}, {RunFont::Body, ":"}}},
    {460, 315, BlackText, {{RunFont::Italic, "O'B' || h',  | O'B' | = | AO |,  O''B'' || h''"}}},
    {660, 338, BlackText, {{RunFont::Italic, "=>  B (B', B'')"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page4);

const RunLine Page5Runs[] = {
    {440, 365, BlackText, {{RunFont::Body, "4)  вершины"}, {RunFont::Italic, " C"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " D"}, {RunFont::Body, " квадрата находим из"}}},
    {460, 385, BlackText, {{RunFont::Body, "соображений симметрии  относительно"}}},
    {460, 405, BlackText, {{RunFont::Body, "точки"}, {RunFont::Italic, " O"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page5);

Pt One1() { return Dev(tx[10], ty[11]); }      // 1'
Pt Above() { return Dev(tx[11], tz[10]); }     // O's link at the level of A

void Step0() {
    SetCaption("    14.27  Построить  квадрат");
    OriginX = 80;
    OriginY = 190;
    const double s = 0.97;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 110 * s;
    tx[1] = tx[0] + 170 * s;
    tz[1] = tz[0] - 145 * s;
    tx[2] = tx[0] + 110 * s;
    ty[2] = ty[0] + 175 * s;
    tx[3] = tx[0] + 200 * s;
    tx[4] = tx[0] + 210 * s;
    tx[5] = tx[0] + 40 * s;
    tz[5] = tz[0] + 20 * s;
    ty[5] = ty[2] + 5 * s;
    FrontSlope0To1 = (tz[0] - tz[1]) / (tx[0] - tx[1]);
    PlanSlope0To2 = (ty[0] - ty[2]) / (tx[0] - tx[2]);
    tx[6] = tx[1] + 20 * s;
    tz[6] = tz[5] + (tx[6] - tx[5]) * FrontSlope0To1;
    tx[7] = tx[3] + 20 * s;
    ty[7] = ty[5] - (tx[7] - tx[5]) / PlanSlope0To2;
    PlanSlope5To7 = (ty[5] - ty[7]) / (tx[5] - tx[7]);
    tx[10] = tx[5] + (tz[0] - tz[5]) / FrontSlope0To1;
    tz[10] = tz[0];
    ty[10] = ty[5] + (tx[10] - tx[5]) * PlanSlope5To7;
    Select(GivenPen);
    Path({f.At(1), f.At(0), Dev(tx[3], tz[0])});
    Path({h.At(2), h.At(0), Dev(tx[4], ty[0])});
    f.Line(5, 6);
    h.Line(5, 7);
    Line(ThickLinkPen, h.At(0), f.At(0));
    Line(h.At(10), f.At(10));
    Dots(ThinPen(4), ColorBrush(14), {h.At(0), f.At(0), f.At(10), h.At(10)}, FloatScaled{3});
    // The right-angle sign between a' and h'.
    h.Meet(100, 0, PlanSlope0To2, 5, -1 / PlanSlope0To2);
    RightAngleSign(CornersIntoTable(h, 100, PlanSlope0To2, true, -1 / PlanSlope0To2, false, 101, 13), 2 * ScaleY);
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{1, -20, -15, "f ''"}, {6, -70, 28, "a''"}, {10, 9, 4, "A''"}});
    Labels(20, 0, 3, {{Sx(tx[4]), h.Y(0), -10, -25, "f '"}, {Sx(tx[3]), f.Y(0), -5, -22, "h''"}});
    h.Labels(20, 0, 3, {{2, 7, -18, "h'"}, {7, -100, 60, "a'"}, {10, -23, -14, "A'"}});
    Text14_27Page1();
}

void Step1() {
    ty[11] = ty[0] + (tx[10] - tx[0]) * PlanSlope0To2;   // 1', on h' below A''
    Select(ThickPen(6));
    Line(One1(), Dev(tx[4], ty[11]));
    f.Line(5, 6);
    Dots(ThinPen(4), ColorBrush(14), {One1(), f.At(10)}, FloatScaled{3});
    Labels(16, 0, 0, {{One1().x, One1().y, -20, -8, "1'"}});
    Text14_27Page2();
}

void Step2() {
    tx[11] = tx[5] - (ty[11] - ty[5]) * PlanSlope0To2;   // O'
    Dots(ThinPen(9), ColorBrush(9), {h.At(11)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{11, 3, -24, "O'"}});
}

void Step3() {
    tz[11] = tz[5] + (tx[11] - tx[5]) * FrontSlope0To1;   // O''
    Line(ThickLinkPen, h.At(11), f.At(11));
    Dots(ThinPen(9), ColorBrush(9), {f.At(11), h.At(11)}, FloatScaled{3});
    f.Labels(19, 0, 3, {{11, 5, 2, "O''"}});
    Text14_27Page3();
}

void Step4() {
    DeltaZ = tz[10] - tz[11];   // Δz
    h.Set(12, IntersectLineCircle(tx[10], ty[10], DeltaZ, tx[10], ty[10], PlanSlope0To2).b);   // T
    Line(ThickPen(14), Above(), f.At(11));
    Line(ThickPen(3), Above(), f.At(11));
    Dots(ThinPen(9), ColorBrush(9), {f.At(11)}, FloatScaled{3});
    f.Labels(19, 1, 0, {{11, 5, 40, "D"}});
    f.Labels(20, 0, 3, {{11, 20, 40, "z"}});
}

void Step5() {
    h.Line(ThickPen(3), 10, 12);
    h.Line(ThickPen(5), 11, 12);
    Dots(ThinPen(9), ColorBrush(9), {h.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(10)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{12, 15, -25, "| AO |"}});
}

void Step6() {
    TrueAO = std::hypot(ty[12] - ty[11], tx[12] - tx[11]);   // |AO|
    const Crossings onCircle = IntersectLineCircle(tx[11], ty[11], TrueAO, tx[11], ty[11], PlanSlope0To2);
    h.Set(13, onCircle.b);
    h.Set(14, onCircle.a);
    Select(ThinPen(5));
    DrawArc(CurveBox::AboutDesign({tx[11], ty[11]}, TrueAO, TrueAO), Dev(tx[12], ty[12]), Dev(tx[13], ty[13]));
    h.Line(GivenPen, 11, 13);
    Dots(ThinPen(4), ColorBrush(14), {h.At(13)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(11)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{13, 8, -10, "B'"}});
    Text14_27Page4();
}

void Step7() {
    tz[13] = tz[11];
    tz[14] = tz[11];
    Line(ThickLinkPen, h.At(13), f.At(13));
    f.Line(GivenPen, 11, 13);
    Dots(ThinPen(9), ColorBrush(9), {f.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(13), f.At(13)}, FloatScaled{3});
    f.Labels(19, 0, 3, {{13, 8, -10, "B''"}});
    Text14_27Page5();
}

void Step8() {
    f.Line(GivenPen, 11, 14);
    h.Line(11, 14);
    Dots(ThinPen(4), ColorBrush(14), {h.At(14), f.At(14)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(11), h.At(11)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{14, -28, -12, "D''"}});
    h.Labels(20, 0, 3, {{14, -11, -22, "D'"}});
}

void Step9() {
    tx[15] = 2 * tx[11] - tx[10];
    tz[15] = 2 * tz[11] - tz[10];
    ty[15] = 2 * ty[11] - ty[10];
    Select(ThickPen(14));
    f.Line(5, 6);
    h.Line(5, 7);
    Select(GivenPen);
    f.Line(5, 15);
    h.Line(5, 15);
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), f.At(10), h.At(15), f.At(15)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(11), h.At(11)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{15, 8, -12, "C''"}});
    h.Labels(20, 0, 3, {{15, 8, -12, "C'"}});
}

void Step10() {
    f.Path(SquarePen, {10, 13, 15, 14, 10});
    h.Path({10, 13, 15, 14, 10});
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), f.At(10), h.At(15), f.At(15), h.At(13), f.At(13), h.At(14), f.At(14)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Text14_27Page1() { PrintPage(Page1); }
void Text14_27Page2() { PrintPage(Page2); }
void Text14_27Page3() { PrintPage(Page3); }
void Text14_27Page4() { PrintPage(Page4); }
void Text14_27Page5() { PrintPage(Page5); }

void Illustration14_27() { RunStep(Steps); }
