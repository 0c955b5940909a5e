// 14.39: the frontal line f equidistant from the points A, B and C.  f is
// the axis of a circular cylinder through the three points: on a plane
// perpendicular to f (axis X1 perpendicular to f'') it shows as the centre
// of the circle through the new projections of A and B, and the circle gives
// the two positions of C.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double CircleRadius;  // the circle through Ā' and B̄' about the centre 18
double OffsetF;       // |10-18|, f' carried back from the new view
double FrontF;        // f''
double NewAB;         // Ā'B̄'

constexpr int StepCount = 9;

const Drawing h(DesignUnits);
const Drawing f(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {458, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {526, 10, BlackText, {{RunFont::Body, "Точки  "}, {RunFont::Italic, "A, B", GivenBlue}, {RunFont::Body, "  и  "},
                          {RunFont::Italic, "С", GivenBlue}, {RunFont::Body, "  равно-"}}},
    {470, 30, BlackText, {{RunFont::Body, "удалены  от  фронтали  "}, {RunFont::Italic, "f", GivenBlue},
                          {RunFont::Body, ".  Найти  недо-"}}},
    {470, 50, BlackText, {{RunFont::Body, "стающие  проекции  "}, {RunFont::Italic, "C", GivenBlue},
                          {RunFont::Body, "  и  фронтали."}}},
};

const RunLine Page2[] = {
    {495, 85, BlackText, {{RunFont::Body, "Искомая  фронталь  является  осью"}}},
    {467, 105, BlackText, {{RunFont::Body, "кругового  цилиндра,  на  поверхно-"}}},
    {467, 125, BlackText, {{RunFont::Body, "сти  которого  лежат  данные  точки."}}},
    {495, 145, BlackText, {{RunFont::Body, "На  плоскость  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " ^ "}, {RunFont::Italic, "f"},
                           {RunFont::Body, "  этот  цилиндр"}}},
    {466, 165, BlackText, {{RunFont::Body, "проецируется  в  окружность,  центр"}}},
    {467, 185, BlackText, {{RunFont::Body, "которой  -  проекция  фронтали."}}},
};

const RunLine Page3[] = {
    {510, 210, BlackText, {{RunFont::Body, "1)  X"}, {RunFont::Index2, "1"}, {RunFont::SymbolOn, " ^ "}, {RunFont::Italic, "f ''  =>  "}, {RunFont::Italic, "A'"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, " B'"}, {RunFont::Bar}, {RunFont::Italic, "  =>  "}, {RunFont::Italic, "f '"}, {RunFont::Bar}}},
};

const RunLine Page4[] = {
    {510, 240, BlackText, {{RunFont::Body, "2)  цилиндр  "}, {RunFont::Body, "Ф'"}, {RunFont::Bar}, {RunFont::Body, "   =>"}, {RunFont::Italic, "  C'"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, "  C'"}, {RunFont::Bar}, {RunFont::Index2, "1"}}},
    {675, 265, BlackText, {{RunFont::Italic, "=>  C''"}, {RunFont::Italic, ","}, {RunFont::Italic, "  C''"},
                           {RunFont::Index2, "1"}}},
    {510, 285, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "f '"}, {RunFont::Bar},
                           {RunFont::Italic, "  =>  f '"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(458, 77), .flow = Page1};
MORLIN_PAGE("14.39", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.39", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.39", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.39", Page4Text);

// The label "X" and its index "1" turned along the new axis (77 degrees).
void TurnedAxisName() {
    SelectFont(770, Trunc(20 * Sy()), 0, 0);
    TextAt(Trunc(Sx(tx[12] - 30)), Trunc(Sy(ty[12] + 5)), "X");
    ReleaseFont();
    SelectFont(770, Trunc(16 * Sy()), 0, 0);
    TextAt(Trunc(Sx(tx[12] - 18)), Trunc(Sy(ty[12] - 5)), "1");
    ReleaseFont();
}

void Step0() {
    SetCaption("    14.39  Равноудалённая  от  трёх  точек  фронталь");
    OriginX = 45;
    OriginY = 405;
    const double s = 2.2;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 20 * s;
    tz[0] = OriginY - 75 * s;
    tx[1] = OriginX + 50 * s;
    ty[1] = OriginY + 65 * s;
    tx[2] = OriginX + 80 * s;
    ty[2] = OriginY + 55 * s;
    tz[2] = OriginY - 45 * s;
    tx[3] = tx[0] - 5 * s;
    tz[3] = tz[0] - 20 * s;
    tx[4] = tx[2] + 5 * s;
    tz[4] = tz[0];
    FrontF = f.Slope(3, 4);
    f.Line(ThickPen(4), 3, 4);
    Select(ThinPen(10));
    Line(f.At(0), h.At(0));
    Line(h.At(1), Dev(tx[1], ty[1] - 70));
    Line(f.At(2), h.At(2));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {f.At(0), h.At(0), h.At(1), f.At(2), h.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{f.X(3), f.Y(3), 20, -22, "f ''"}, {f.X(0), f.Y(0), -24, -12, "A''"},
                      {h.X(0), h.Y(0), -24, -12, "A'"}, {f.X(2), f.Y(2), -24, -12, "B''"},
                      {h.X(2), h.Y(2), -24, -12, "B'"}, {h.X(1), h.Y(1), -24, -12, "C'"}});
    Text14_39Page1();
}

void Step1() {
    tz[5] = tz[2] + 85;
    Line(ThinPen(0), Dev(tx[3] - 30, tz[5]), Dev(tx[4] + 20, tz[5]));
    Labels(20, 0, 0, {{Sx(tx[3]), Sy(tz[5]), -25, -20, "X"}});
    Text14_39Page2();
}

void Step2() {
    const double kn = -1 / FrontF;
    h.Set(6, tx[2] + 20, tz[5] - 10);
    h.Set(10, IntersectLines(tx[4], tz[4], FrontF, tx[6], ty[6], kn));
    h.Set(11, IntersectLineCircle(tx[10], ty[10], 100, tx[10], ty[10], kn).a);
    h.Set(12, IntersectLineCircle(tx[10], ty[10], 120, tx[10], ty[10], kn).b);
    h.Line(ThinPen(0), 11, 12);
    TurnedAxisName();
    Text14_39Page3();
}

void Step3() {
    const double kn = -1 / FrontF;
    h.Set(13, IntersectLines(tx[10], ty[10], kn, tx[0], tz[0], FrontF));
    h.Set(14, IntersectLineCircle(tx[13], ty[13], ty[0] - tz[5], tx[13], ty[13], FrontF).b);
    h.Set(15, IntersectLines(tx[10], ty[10], kn, tx[2], tz[2], FrontF));
    h.Set(16, IntersectLineCircle(tx[15], ty[15], ty[2] - tz[5], tx[15], ty[15], FrontF).b);
    Select(ThickPen(10));
    Line(h.At(13), f.At(0));
    Line(h.At(15), f.At(2));
    Select(ThickPen(2));
    h.Line(13, 14);
    h.Line(15, 16);
    Line(h.At(0), Dev(tx[0], tz[5]));
    Line(h.At(2), Dev(tx[2], tz[5]));
    Dots(ThinPen(4), NoBrush, {f.At(0), h.At(0), f.At(2), h.At(2), h.At(14), h.At(16)}, FloatScaled{3});
    LabelBar(h.At(14), 6, 21, -20);
    LabelBar(h.At(16), -4, 11, 7);
    h.Labels(20, 0, 3, {{14, 6, -21, "A'"}, {16, -4, 7, "B'"}});
}

void Step4() {
    NewAB = h.Slope(14, 16);
    Lerp(h, 17, 14, 16, 0.5);
    h.Set(18, IntersectLines(tx[10], ty[10], FrontF, tx[17], ty[17], -1 / NewAB));
    h.Set(30, IntersectLineCircle(tx[17], ty[17], 9, tx[17], ty[17], NewAB).a);
    h.Set(31, IntersectLineCircle(tx[17], ty[17], 9, tx[17], ty[17], -1 / NewAB).b);
    h.Set(32, IntersectLineCircle(tx[30], ty[30], 9, tx[30], ty[30], -1 / NewAB).b);
    Lerp(h, 33, 30, 31, 0.5);
    Lerp(h, 34, 17, 14, 0.5);
    Lerp(h, 35, 17, 16, 0.4);
    h.Line(ThickPen(9), 14, 16);
    h.Line(ThinPen(9), 17, 18);
    Line(EmeraldPen, f.At(4), h.At(18));
    Dots(ThinPen(4), NoBrush, {h.At(18), h.At(14), h.At(16)}, FloatScaled{3});
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Tick(h.At(34), FloatScaled{-3}, FloatScaled{4}, FloatScaled{3}, FloatScaled{-4});
    Tick(h.At(35), FloatScaled{-3}, FloatScaled{4}, FloatScaled{3}, FloatScaled{-4});
    LabelBar(h.At(18), -10, 5, -26);
    h.Path({30, 32, 31});
    Dot(h.At(33), 1.5);
    h.Labels(20, 0, 3, {{18, -10, -26, "f '"}});
}

void Step5() {
    CircleRadius = std::hypot(tx[14] - tx[18], ty[14] - ty[18]);
    Select(ThickPen(9));
    const double cx = tx[18], cy = ty[18];
    DrawArc(CurveBox::AboutDesign({cx, cy}, CircleRadius, CircleRadius), h.At(14), h.At(14));
    h.Line(ThickPen(2), 15, 16);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {h.At(14), h.At(16)}, FloatScaled{3});
    Text14_39Page4();
}

void Step6() {
    const double kn = -1 / FrontF;
    h.Set(19, IntersectLineCircle(tx[10], ty[10], ty[1] - tz[5], tx[10], ty[10], FrontF).b);
    const Crossings onCircle = IntersectLineCircle(tx[19], ty[19], 90, tx[19], ty[19], kn);
    h.Set(20, onCircle.a);
    h.Set(21, onCircle.b);
    const Crossings onCircle2 = IntersectLineCircle(tx[18], ty[18], CircleRadius, tx[19], ty[19], kn);
    h.Set(22, onCircle2.a);
    h.Set(23, onCircle2.b);
    Lerp(h, 40, 21, 20, 0.05);
    h.Set(41, IntersectLines(tx[10], ty[10], kn, tx[40], ty[40], FrontF));
    Lerp(h, 42, 40, 41, 0.5);
    Select(ThickPen(2));
    h.Line(40, 41);
    Line(h.At(1), Dev(tx[1], tz[5]));
    Select(ThinPen(0));
    h.Line(20, 21);
    Tick(h.At(42), 7, -5, -7, 5);
    Tick(h.At(42), 15, -3, 1, 7);
    Tick(h.At(1), -7, -67, 7, -63);
    Tick(h.At(1), -7, -75, 7, -71);
    LabelBar(h.At(22), -17, -2, -23);
    LabelBar(h.At(23), -23, -8, 3);
    Dots(ThinPen(4), NoBrush, {h.At(22), h.At(23), h.At(1)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{22, -17, -23, "C'"}, {23, -23, 3, "C'"}});
    h.Labels(14, 0, 0, {{23, -13, 13, "1"}});
}

void Step7() {
    tz[22] = ty[22] + FrontF * (tx[1] - tx[22]);
    tz[23] = ty[23] + FrontF * (tx[1] - tx[23]);
    Select(ThinPen(10));
    Path({h.At(23), Dev(tx[1], tz[23]), h.At(1)});
    Line(h.At(22), Dev(tx[1], tz[22]));
    Dots(ThinPen(4), NoBrush, {h.At(22), h.At(23), Dev(tx[1], tz[22]), Dev(tx[1], tz[23])}, FloatScaled{3});
    const Pt c1 = Dev(tx[1], tz[22]), c2 = Dev(tx[1], tz[23]);
    Labels(20, 0, 3, {{c1.x, c1.y, -27, -12, "C''"}, {c2.x, c2.y, -26, -12, "C''"}});
    Labels(14, 0, 0, {{c2.x, c2.y, -15, 1, "1"}});
}

void Step8() {
    OffsetF = std::hypot(tx[10] - tx[18], ty[10] - ty[18]);
    ty[3] = tz[5] + OffsetF;
    Line(ThickPen(4), Dev(tx[3], ty[3]), Dev(tx[4], ty[3]));
    h.Line(ThickPen(2), 18, 10);
    Dots(ThinPen(4), NoBrush, {h.At(18)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[3]), Sy(ty[3]), 20, 3, "f '"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_39Page1() { PrintPage(Page1Text); }
void Text14_39Page2() { PrintPage(Page2Text); }
void Text14_39Page3() { PrintPage(Page3Text); }
void Text14_39Page4() { PrintPage(Page4Text); }

void Illustration14_39() { RunStep(Steps); }
