// 14.46: a plane through M equally inclined to the lines a, f and h.  It is
// parallel to the base of a circular cone whose generators are parallel to
// the three lines: from a point F of f the segments FA (along f), FB
// (parallel to h) and FC (parallel to a) of one true length d end in the
// points A, B, C of such a base.  Through M, m || AB and n || BC span the
// plane.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span10To1;         // |10-1| in the frontal view
double FrontSlope1To2;
double FrontSlope6To5;
double PlanSlope3To4;     // the line 3'-4' (over the x of 7)
double PlanSlope11To13;
double FrontSlope11To13;
double PlanSlope13To14;
double FrontSlope13To14;

constexpr int StepCount = 10;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "Через  точку  "}, {RunFont::Italic, "M", GivenBlue},
                          {RunFont::Body, "  провести  одну"}}},
    {440, 30, BlackText, {{RunFont::Body, "из  плоскостей,  равнонаклонённых  к"}}},
    {440, 50, BlackText, {{RunFont::Body, "прямым  "}, {RunFont::Italic, "a,  f", GivenBlue}, {RunFont::Body, "  и  "},
                          {RunFont::Italic, "h.", GivenBlue}}},
    {475, 70, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};

const RunLine Page2[] = {
    {475, 100, BlackText, {{RunFont::Body, "Искомая  плоскость  параллельна"}}},
    {460, 120, BlackText, {{RunFont::Body, "основанию  конуса  вращения,  образую-"}}},
    {460, 140, BlackText, {{RunFont::Body, "щие  которого  параллельны  прямым."}}},
};

const RunLine Page3[] = {
    {460, 165, BlackText, {{RunFont::Body, "1)  На  прямой  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, "  берём  отрезок  "}, {RunFont::Italic, "KL"}}},
    {460, 185, BlackText, {{RunFont::Body, "и  находим  его  длину  "}, {RunFont::Italic, "d"}, {RunFont::Body, "."}}},
};

const RunLine Page4[] = {
    {460, 210, BlackText, {{RunFont::Body, "2)  Отложив  на  фронтали  "}, {RunFont::Italic, "f"},
                           {RunFont::Body, "  отрезок"}}},
    {460, 232, BlackText, {{RunFont::Italic, "FA"}, {RunFont::Body, "  длины  "}, {RunFont::Italic, "d"},
                           {RunFont::Body, ",  проводим  отрезки"}}},
    {460, 254, BlackText, {{RunFont::Italic, "FB || h ,"}, {RunFont::Italic, "  FC || a "}, {RunFont::Body, "  ("},
                           {RunFont::Italic, "| FB |  =  | FC |  =  d"}, {RunFont::Body, ")."}}},
    {465, 275, BlackText, {{RunFont::Body, "Возможны  восемь  вариантов  взаим-"}}},
    {465, 295, BlackText, {{RunFont::Body, "ного  расположения  отрезков."}}},
};

const RunLine Page5[] = {
    {460, 320, BlackText, {{RunFont::Body, "3)  Соединив  концы  отрезков,  полу-"}}},
    {460, 340, BlackText, {{RunFont::Body, "чим  треугольник  "}, {RunFont::Italic, "ABC"},
                           {RunFont::Body, ",  плоскость"}}},
    {460, 360, BlackText, {{RunFont::Body, "которого  равнонаклонена  к  прямым."}}},
};

const RunLine Page6[] = {
    {460, 385, BlackText, {{RunFont::Body, "4)  Через  точку  "}, {RunFont::Italic, "M"},
                           {RunFont::Body, "  проводим  прямые"}}},
    {460, 405, BlackText, {{RunFont::Italic, "m"}, {RunFont::Body, "  и  "}, {RunFont::Italic, "n"},
                           {RunFont::Body, ",  параллельные  отрезкам"}}},
    {460, 425, BlackText, {{RunFont::Italic, "AB ,  BC."}, {RunFont::Body, "  Плоскость  "}, {RunFont::Symbol, "S ("}, {RunFont::Italic, "m"}, {RunFont::Symbol, " З "}, {RunFont::Italic, " n"},
                           {RunFont::Symbol, ")"}}},
    {460, 445, BlackText, {{RunFont::Body, "равнонаклонена  к  данным  прямым."}}},
    {482, 475, BlackText, {{RunFont::Body, "Всего  существует  четыре  различных"}}},
    {460, 495, BlackText, {{RunFont::Body, "положения  искомой  плоскости."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 97), .flow = Page1};
MORLIN_PAGE("14.46", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.46", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.46", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.46", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page5};
MORLIN_PAGE("14.46", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page6};
MORLIN_PAGE("14.46", Page6Text);

// The link-line stubs of point i: down from its frontal projection, up
// from its horizontal one, each of its own length.
void LinkStubs(int i, double down, double up) {
    Select(EmeraldPen);
    Line(F.At(i), Dev(tx[i], tz[i] + down));
    Line(H.At(i), Dev(tx[i], ty[i] - up));
}

void Step0() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    OriginX = 50;
    OriginY = 290;
    const double s = 2.3;    // design units per unit of the construction
    tx[0] = OriginX + 25;
    tz[0] = OriginY - 30 * s;
    ty[0] = OriginY + 90 * s;
    tx[1] = OriginX + 20 * s;
    tz[1] = OriginY - 70 * s;
    ty[1] = OriginY + 25 * s;
    tx[2] = tx[1] + 60 * s;
    tz[2] = tz[1] - 30 * s;
    ty[2] = ty[1] + 55 * s;
    tx[3] = OriginX + 50 * s;
    tz[3] = OriginY - 75 * s;
    ty[3] = OriginY - 20 * s;
    tx[4] = tx[3] + 90 * s;
    tz[4] = tz[3];
    tx[7] = tx[4] - 50 * s;
    ty[4] = ty[3] + 100 * s;
    tx[5] = OriginX + 90 * s;
    tz[5] = OriginY - 50 * s;
    ty[5] = OriginY + 47 * s;
    tx[6] = tx[5] + 60 * s;
    tz[6] = tz[5] - 50 * s;
    ty[6] = ty[5];
    Select(ThickPen(4));
    F.Line(1, 2);
    H.Line(1, 2);
    F.Line(3, 4);
    Line(H.At(3), Dev(tx[7], ty[4]));
    F.Line(5, 6);
    H.Line(5, 6);
    LinkStubs(0, 30, 30);
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(0), F.Y(0), -30, -15, "M ''"}, {H.X(0), H.Y(0), -28, -15, "M '"},
                      {F.X(2), F.Y(2), 7, -15, "a''"}, {H.X(2), H.Y(2), -20, -2, "a'"},
                      {F.X(4), F.Y(4), -100, -22, "h''"}, {Sx(tx[7]), Sy(ty[4]), -40, -55, "h'"},
                      {F.X(6), F.Y(6), -2, 3, "f ''"}, {H.X(6), H.Y(6), -15, -24, "f '"}});
    Text14_46Page1();
}

void Step1() { Text14_46Page2(); }

void Step2() {
    for (auto* t : {&tx, &ty, &tz}) (*t)[8] = 0.35 * (*t)[1] + 0.65 * (*t)[2];
    FrontSlope1To2 = F.Slope(1, 2);
    Select(ThickPen(14));
    H.Line(1, 8);
    F.Line(1, 8);
    Select(ThickPen(5));
    H.Line(1, 8);
    F.Line(1, 8);
    Select(ThickPen(4));
    H.Line(2, 8);
    F.Line(2, 8);
    LinkStubs(8, 25, 30);
    LinkStubs(1, 30, 30);
    Dots(ThinPen(4), NoBrush, {F.At(8), H.At(8), F.At(1), H.At(1)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(1), F.Y(1), -30, -15, "K ''"}, {F.X(8), F.Y(8), 2, -25, "L''"},
                      {H.X(1), H.Y(1), -28, -13, "K '"}, {H.X(8), H.Y(8), -15, 5, "L'"}});
    Text14_46Page3();
}

void Step3() {
    const Pt corner = Dev(tx[1], ty[8]);
    Line(ThinPen(5), H.At(8), corner);
    Line(ThickPen(2), H.At(1), corner);
    Dots(ThinPen(4), NoBrush, {H.At(8), H.At(1)}, FloatScaled{3});
    H.Labels(20, 1, 0, {{1, -35, 30, "D"}});
    H.Labels(20, 0, 3, {{1, -20, 30, "y"}});
}

void Step4() {
    // The radius is the signed depth difference: a negative one acts as its
    // length, and the point of smaller x is the leg's end.
    F.Set(10, IntersectLineCircle(tx[8], tz[8], ty[1] - ty[8], tx[8], tz[8], -1 / FrontSlope1To2).a);
    Span10To1 = std::hypot(tx[10] - tx[1], tz[10] - tz[1]);
    F.Line(ThickPen(2), 8, 10);
    F.Line(ThickPen(9), 1, 10);
    RightAngleSign(CornersOnRoots(F.At(8), FrontSlope1To2, -1 / FrontSlope1To2, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(8), F.At(1)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(1), F.Y(1), 10, -70, "d"}});
    Text14_46Page4();
}

void Step5() {
    FrontSlope6To5 = F.Slope(6, 5);
    PlanSlope3To4 = (ty[4] - ty[3]) / (tx[7] - tx[3]);
    F.Set(11, IntersectLineCircle(tx[5], tz[5], Span10To1, tx[5], tz[5], FrontSlope6To5).b);
    ty[11] = ty[5];
    H.Set(12, IntersectLineCircle(tx[3], ty[3], Span10To1, tx[3], ty[3], PlanSlope3To4).b);
    Select(ThickPen(14));
    F.Line(5, 6);
    H.Line(5, 6);
    Select(ThickPen(4));
    F.Line(3, 4);   // h'' again, where the white f'' crossed it
    F.Line(6, 11);
    H.Line(6, 11);
    Select(ThickPen(9));
    F.Line(5, 11);
    H.Line(5, 11);
    LinkStubs(11, 15, 30);
    LinkStubs(5, 30, 30);
    Dots(ThinPen(4), NoBrush, {F.At(5), F.At(11), H.At(5), H.At(11)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(5), F.Y(5), -23, -15, "F''"}, {F.X(11), F.Y(11), -8, -25, "A''"},
                      {H.X(5), H.Y(5), -22, -13, "F'"}, {H.X(11), H.Y(11), 6, 3, "A'"},
                      {F.X(5), F.Y(5), 20, -45, "d"}});
}

void Step6() {
    tx[13] = tx[12] - tx[3] + tx[5];
    ty[13] = ty[12] - ty[3] + ty[5];
    tz[13] = tz[5];
    LinkStubs(13, 30, 30);
    Select(ThickPen(9));
    H.Line(5, 13);
    F.Line(5, 13);
    Dots(ThinPen(4), NoBrush, {F.At(5), F.At(13), H.At(5), H.At(13)}, FloatScaled{3});
    Labels(20, 0, 3, {{H.X(5), H.Y(5), 20, 83, "d"}, {F.X(13), F.Y(13), 8, 0, "B''"},
                      {H.X(13), H.Y(13), -3, 5, "B'"}});
}

void Step7() {
    tx[14] = tx[8] - tx[1] + tx[5];
    ty[14] = ty[8] - ty[1] + ty[5];
    tz[14] = tz[8] - tz[1] + tz[5];
    Select(ThickPen(5));
    H.Line(5, 14);
    F.Line(5, 14);
    LinkStubs(14, 30, 30);
    Dots(ThinPen(4), NoBrush, {H.At(5), F.At(5), F.At(14), H.At(14)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(14), F.Y(14), 6, 0, "C ''"}, {H.X(14), H.Y(14), -3, 5, "C '"}});
    Text14_46Page5();
}

void Step8() {
    Select(ThickPen(6));
    H.Path({11, 14, 13, 11});
    F.Path({11, 14, 13, 11});
    Dots(ThinPen(4), NoBrush, {H.At(11), H.At(13), H.At(14), F.At(11), F.At(13), F.At(14)}, FloatScaled{3});
}

void Step9() {
    PlanSlope11To13 = H.Slope(11, 13);
    FrontSlope11To13 = F.Slope(11, 13);
    PlanSlope13To14 = H.Slope(13, 14);
    FrontSlope13To14 = F.Slope(13, 14);
    const Crossings onCircle = IntersectLineCircle(tx[0], ty[0], 65, tx[0], ty[0], PlanSlope11To13);
    H.Set(15, onCircle.a);
    H.Set(16, onCircle.b);
    tz[15] = tz[0] + (tx[15] - tx[0]) * FrontSlope11To13;
    tz[16] = tz[0] + (tx[16] - tx[0]) * FrontSlope11To13;
    const Crossings onCircle2 = IntersectLineCircle(tx[0], ty[0], 65, tx[0], ty[0], PlanSlope13To14);
    H.Set(17, onCircle2.a);
    H.Set(18, onCircle2.b);
    tz[17] = tz[0] + (tx[17] - tx[0]) * FrontSlope13To14;
    tz[18] = tz[0] + (tx[18] - tx[0]) * FrontSlope13To14;
    Select(ThickPen(6));
    H.Line(15, 16);
    H.Line(17, 18);
    F.Line(15, 16);
    F.Line(17, 18);
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(18), F.Y(18), 2, 0, "n''"}, {H.X(18), H.Y(18), -4, 5, "n'"},
                      {F.X(15), F.Y(15), -35, -15, "m''"}, {H.X(15), H.Y(15), 12, -20, "m'"}});
    Text14_46Page6();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_46Page1() { PrintPage(Page1Text); }
void Text14_46Page2() { PrintPage(Page2Text); }
void Text14_46Page3() { PrintPage(Page3Text); }
void Text14_46Page4() { PrintPage(Page4Text); }
void Text14_46Page5() { PrintPage(Page5Text); }
void Text14_46Page6() { PrintPage(Page6Text); }

void Illustration14_46() { RunStep(Steps); }
